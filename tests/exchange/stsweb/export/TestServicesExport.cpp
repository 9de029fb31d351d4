// The services sent back to STS-Web from the courses of a small base: the
// services they share, the teachers' hours, the placed courses' rows and
// the hours written once the minutes are gathered.

#include <gtest/gtest.h>

#include "exchange/stsweb/ArticleCours.h"
#include "exchange/stsweb/ArticleEnseignant.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/stsweb/ArticleService.h"
#include "exchange/stsweb/FichierSTS.h"
#include "exchange/stsweb/export/ExportServices.h"
#include "exchange/stsweb/export/ExportSTSWeb.h"
#include "framework/Format.h"

#include <set>
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace RCR = WinRelationCoursRessource;

class ServicesExport : public FichierSTS {
 protected:
  void SetUp() override {
    FichierSTS::SetUp();
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.PlacesParHeure = 2;
    auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    donnees.Horaires1.assign(static_cast<std::size_t>(infos.PlacesParJour) + 1, THorairePlace{});
    donnees.Horaires1[0].Heure = "8h00";
    donnees.Horaires1[2].Heure = "9h00";
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    classe_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MATHS", "Mathématiques"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    // The default modality is the general course's.
    ASSERT_TRUE(WinModalite::AllerALaModaliteDeCode(WinModalite::CodeParDefaut()));
    cg_ = WinModalite::Unite().NumeroCourant();
    ASSERT_TRUE(WinModalite::CreerModalite(0, "TP", "Travaux pratiques"));
    tp_ = WinModalite::Unite().NumeroCourant();
    for (const char* nom : {"DURAND", "MARTIN"}) {
      ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, "Anne"));
      professeurs_.push_back(WinProfesseur::Unite().NumeroCourant());
    }
    ie_ = std::make_unique<TImportExport>();
    ie_->Mode = 9;
    ie_->Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
    ie_->OuvrirTables();
  }

  std::uint32_t Ligne(int table, int champ, const std::string& code, std::uint32_t base) {
    auto* t = dynamic_cast<TTableImportExportSTS*>(ie_->Table(table));
    PErreurStatut s;
    const std::uint32_t n = t->AjouterLigne([&](TArticle& a) { a.EcrireChaine(champ, code); }, s);
    EXPECT_EQ(s, nullptr);
    t->AssocierNumero(base, n);
    return n;
  }

  // A course of the class and subject, of that many places, mode and
  // teachers, placed on the first place of the week or not.
  std::uint32_t Cours(std::int32_t places, std::uint32_t modalite,
                      const std::vector<std::uint32_t>& professeurs, bool place, std::int32_t sur = 0) {
    EXPECT_TRUE(WinCours::CreerCours(0, matiere_, WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    TCours& c = *WinCours::Unite().Tampon();
    c.Duree = places;
    c.Modalite = modalite;
    c.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 52);
    c.DomaineCours = c.DomainePotentiel;
    c.Periode = WinFrequence::SemaineAB;
    c.Etat = place ? 1 : 4;
    c.Place = place ? sur : WinCours::PlaceNonPlace();
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    EXPECT_TRUE(RCR::CreerRelation(cours, classe_, RCR::Classe, annee));
    for (const std::uint32_t p : professeurs)
      EXPECT_TRUE(RCR::CreerRelation(cours, p, RCR::Professeur, annee));
    WinCours::AllerAuCours(cours);
    return cours;
  }

  void Preparer() {
    matiereLigne_ = Ligne(10, 0, "030201", matiere_);
    Ligne(8, 0, "CG", cg_);
    Ligne(8, 0, "TP", tp_);
    Ligne(15, 0, "6A", classe_);
    for (std::size_t i = 0; i < professeurs_.size(); ++i) {
      auto* t = dynamic_cast<TTableImportExportSTS*>(ie_->Table(13));
      PErreurStatut s;
      const std::uint32_t n = t->AjouterLigne(
          [&](TArticle& a) {
            a.EcrireChaine(TArticleIndividu::ChampTypeRessource, "EPP");
            a.EcrireEntier(TArticleIndividu::ChampId, static_cast<std::int32_t>(100 + i));
          },
          s);
      ASSERT_EQ(s, nullptr);
      t->AssocierNumero(professeurs_[i], n);
    }
    std::set<std::uint32_t> alternances;
    WinCours::ParcourirCours(0, [&] {
      alternances.insert(WinCours::Unite().Tampon()->Alternance);
      return false;
    });
    for (const std::uint32_t a : alternances) Ligne(27, 0, "H" + std::to_string(a), a);
    TTableImportExport* services = ie_->Table(17);
    ASSERT_EQ(services->PreparerExport(*ie_), nullptr);
    ASSERT_EQ(services->CompleterExport(*ie_), nullptr);
    ASSERT_EQ(ie_->Table(22)->CompleterExport(*ie_), nullptr);
  }

  // "mode row:hours[ coens]" of every service; "service/individual:hours"
  // of every teaching row; "teaching row:day start duration" of every course.
  std::vector<std::string> Lignes(int table) {
    std::vector<std::string> r;
    TTableImportExport* t = ie_->Table(table);
    for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(t->NombreArticles); ++n) {
      TArticle* a = t->Article(n);
      std::string texte;
      if (table == 17)
        texte = std::to_string(a->LireCardinal(TArticleService::ChampNumeroModCours)) + ":" +
                Format("%g", a->LireReel(TArticleService::ChampHeure)) +
                (a->LireBooleen(TArticleService::ChampCoEnseignement) ? " coens" : "");
      else if (table == 22)
        texte = std::to_string(a->LireCardinal(TArticleEnseignant::ChampNumeroService)) + "/" +
                std::to_string(a->LireCardinal(TArticleEnseignant::ChampNumeroIndividu)) + ":" +
                Format("%g", a->LireReel(TArticleEnseignant::ChampHeuresAgent));
      else
        texte = std::to_string(a->LireCardinal(TArticleCours::ChampNumeroEnseignant)) + ":" +
                std::to_string(a->LireCardinal(TArticleCours::ChampJourSemaine)) + " " +
                a->LireChaine(TArticleCours::ChampHeureDebut) + " " +
                a->LireChaine(TArticleCours::ChampDuree);
      r.push_back(texte);
    }
    return r;
  }

  std::uint32_t classe_ = 0, matiere_ = 0, cg_ = 0, tp_ = 0, matiereLigne_ = 0;
  std::vector<std::uint32_t> professeurs_;
};

TEST_F(ServicesExport, CoursesShareTheServiceOfTheirClassSubjectAndMode) {
  const std::uint32_t p1 = professeurs_[0], p2 = professeurs_[1];
  Cours(3, cg_, {p1, p2}, true, 0);  // 90 minutes of two teachers, placed at 8h00
  Cours(2, cg_, {p1}, false);        // not placed: hours, no course row
  Cours(2, tp_, {}, false);          // no teacher: its minutes, no teaching row
  Cours(2, cg_, {p2}, true, 2);      // placed at 9h00
  Preparer();
  // CG (row 1): 90 + 90 + 60 + 60 minutes; TP (row 2): 60 minutes.
  EXPECT_EQ(Lignes(17), (std::vector<std::string>{"1:5 coens", "2:1"}));
  EXPECT_EQ(Lignes(22), (std::vector<std::string>{"1/1:2,5", "1/2:2,5"}));
  EXPECT_EQ(Lignes(29), (std::vector<std::string>{"1:1 0800 0130", "2:1 0800 0130",
                                                  "2:1 0900 0100"}));
}

TEST_F(ServicesExport, CoTeachingTeachersWithTheirOwnSubjectsGiveOneServicePerSubject) {
  const std::uint32_t cours = Cours(2, cg_, {professeurs_[0], professeurs_[1]}, false);
  ASSERT_TRUE(WinMatiere::CreerMatiere("PHYS", "Physique"));
  const std::uint32_t physique = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(RCR::AllerALaRelationDuCours(cours, RCR::Professeur, professeurs_[1]));
  ASSERT_TRUE(RCR::Unite().Modifier(RCR::ChampMatiere, physique));
  ASSERT_TRUE(RCR::AllerALaRelationDuCours(cours, RCR::Professeur, professeurs_[0]));
  ASSERT_TRUE(RCR::Unite().Modifier(RCR::ChampMatiere, matiere_));
  Ligne(10, 0, "061300", physique);
  Preparer();
  EXPECT_EQ(Lignes(17), (std::vector<std::string>{"1:1 coens", "1:1 coens"}));
  EXPECT_EQ(Lignes(22), (std::vector<std::string>{"1/1:1", "2/2:1"}));
}

TEST_F(ServicesExport, AZeroWeightingLeavesTheCourseOutAndCountsIt) {
  ASSERT_TRUE(WinPonderation::CreerPonderation(0, true));
  const std::uint32_t nulle = WinPonderation::Unite().NumeroCourant();
  ASSERT_TRUE(WinPonderation::CreerPonderation(1100, false));
  const std::uint32_t locale = WinPonderation::Unite().NumeroCourant();
  Cours(2, cg_, {professeurs_[0]}, false);
  ASSERT_TRUE(WinCours::ModifierPonderationCoursCourant(nulle, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  Cours(2, tp_, {professeurs_[0]}, false);
  ASSERT_TRUE(WinCours::ModifierPonderationCoursCourant(locale, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  Preparer();
  EXPECT_TRUE(Lignes(17).empty());
  EXPECT_EQ(ie_->NombreCoursIgnores, 1);
  EXPECT_TRUE(ie_->ControleMarque(4));
  EXPECT_TRUE(ie_->ControleMarque(1));
}

}  // namespace
}  // namespace zem::tests

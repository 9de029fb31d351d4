// The rows of the planned classes list and the formations of planned
// classes: the sorts (ties by name, the default class never a row), the
// level a new class takes from its name, the names refused with their
// message, the deletion's question; the formations' rows for one class or
// several (ticked, mixed, unticked) and what validating them writes back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "forecast/ui/WinAffClassePrev.h"
#include "forecast/ui/WinMefsClassesPrev.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace CP = WinClassePrev;
namespace CM = WinRelationClassePrevMef;
using TC = TInfosAffichageClassePrev;

struct ClassesPrev : ::testing::Test, EcoleGrilles {
  void SetUp() override {
    seconde_ = Mef("20010", "Seconde", "2nde");
    premiere_ = Mef("20110", "Première", "1ère");
    terminale_ = Mef("20210", "Terminale", "");
  }
  static std::uint32_t Mef(const char* code, const char* libelle, const char* niveau) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "", libelle, libelle, true));
    const std::uint32_t m = WinMEF::Unite().NumeroCourant();
    if (*niveau) {
      const std::uint32_t n = WinNiveau::NumeroNiveauDeCode(niveau);
      EXPECT_NE(n, 0u) << niveau;
      EXPECT_TRUE(WinMEF::ModifierNiveauMEF(m, n));
    }
    return m;
  }
  static std::uint32_t Classe(const char* nom) {
    EXPECT_TRUE(CP::CreerClassePrev(nom));
    return CP::Unite().NumeroCourant();
  }
  static void Lier(std::uint32_t classe, std::uint32_t mef, std::int32_t effectif) {
    EXPECT_TRUE(CM::CreerRelationClassePrevMef(classe, mef, effectif));
  }
  static std::vector<std::string> Noms(const TC& infos) {
    std::vector<std::string> noms;
    for (std::size_t r = 1; r <= infos.NombreLignes(); ++r)
      noms.push_back(CP::NomClassePrev(infos.ClasseAuRang(r)));
    return noms;
  }
  static std::string Cocher(const TMefsClassesPrev& t) {
    // A letter per row in label order: x ticked, ~ mixed, . unticked.
    std::string s;
    for (const TLigneMefClassePrev& l : t.Lignes)
      s += l.Coche == TCocheMef::Oui ? 'x' : l.Coche == TCocheMef::Mixte ? '~' : '.';
    return s;
  }
  static TLigneMefClassePrev& Ligne(TMefsClassesPrev& t, std::uint32_t mef) {
    return *std::find_if(t.Lignes.begin(), t.Lignes.end(),
                         [mef](const TLigneMefClassePrev& l) { return l.NumeroMEF == mef; });
  }
  TC infos_;
  std::uint32_t seconde_ = 0, premiere_ = 0, terminale_ = 0;
};

TEST_F(ClassesPrev, TheRowsSortByEachKeyWithTiesByNameAndNeverShowTheDefaultClass) {
  const std::uint32_t b = Classe("B"), a = Classe("A"), c = Classe("C"), d = Classe("D");
  Lier(a, premiere_, 30);
  Lier(b, seconde_, 20);
  Lier(b, premiere_, 10);  // B: "20010, 20110", 30 students
  Lier(c, premiere_, 30);
  Lier(d, seconde_, 35);
  ASSERT_TRUE(CP::ModifierNiveauClassePrev(d, WinNiveau::NumeroNiveauDeCode("2")));
  ASSERT_TRUE(CP::ModifierNiveauClassePrev(c, WinNiveau::NumeroNiveauDeCode("1")));
  ASSERT_TRUE(CP::ModifierNiveauClassePrev(a, WinNiveau::NumeroNiveauDeCode("1")));
  ASSERT_TRUE(CP::AllerALaClassePrevDeNom(""));  // the default class exists
  const struct {
    const char* colonne;
    std::vector<std::string> noms;
  } cas[] = {
      {"ColNom", {"A", "B", "C", "D"}},
      {"ColMef", {"D", "B", "A", "C"}},           // 20010 < "20010, 20110" < 20110 (A, C)
      {"ColEffectif", {"A", "B", "C", "D"}},      // 30, 30, 30 by name, then 35
      {"ColNiveau", {"B", "A", "C", "D"}},        // none, "1ère" A C, "2nde"
      {"ColAutre", {"A", "B", "C", "D"}},
  };
  infos_.Remplir(0);
  for (const auto& k : cas) {
    infos_.SetModeTri(TC::ModeDeColonne(k.colonne));
    EXPECT_EQ(Noms(infos_), k.noms) << k.colonne;
  }
  // A row's texts.
  infos_.SetModeTri(TC::TriNom);
  ASSERT_TRUE(infos_.AllerAuRang(2));
  EXPECT_EQ(infos_.NomCourant(), "B");
  EXPECT_EQ(infos_.MefCourant(), "20010, 20110");
  EXPECT_EQ(infos_.EffectifCourant(), "30");
  EXPECT_EQ(infos_.NiveauCourant(), "");
  EXPECT_FALSE(infos_.AllerAuRang(5));
  EXPECT_FALSE(infos_.AllerAuRang(0));
}

TEST_F(ClassesPrev, ANewClassTakesTheLevelItsNameDesignatesAndPutsTheBaseInForecastByClasses) {
  WinPreference::InfosBaseCourante().PrevisionParClasses = 0;
  const struct {
    const char* nom;
    const char* niveau;
  } cas[] = {{"6A", "6ème"}, {"5 B", "5ème"}, {"4C", "4ème"}, {"3D", "3ème"}, {"2nde 1", "2nde"},
             {"1S2", "1ère"}, {"TES", "Terminale"}, {"t2", "Terminale"}, {"Prépa", ""},
             {"  Seconde ", ""}};
  for (const auto& k : cas) {
    ASSERT_EQ(infos_.CreerClasse(k.nom), TC::TRefusNom::Aucun) << k.nom;
    EXPECT_EQ(CP::TexteNiveauClassePrevCourante(), k.niveau) << k.nom;
  }
  EXPECT_TRUE(CP::AllerALaClassePrevDeNom("Seconde"));  // trimmed
  EXPECT_EQ(WinPreference::InfosBaseCourante().PrevisionParClasses, 1);
  EXPECT_EQ(infos_.NombreLignes(), std::size(cas));
}

TEST_F(ClassesPrev, ARefusedNameIsSaidAndTheOldNameKept) {
  const std::uint32_t a = Classe("2A");
  Classe("2B");
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk).Repondre(mrOk);
  infos_.Remplir(0);
  // Taken on creation: no second class.
  EXPECT_EQ(infos_.CreerClasse("2b"), TC::TRefusNom::Pris);
  EXPECT_EQ(infos_.NombreLignes(), 2u);
  // Taken on renaming: the old name stays.
  EXPECT_EQ(infos_.RenommerClasse(a, " 2B "), TC::TRefusNom::Pris);
  EXPECT_EQ(CP::NomClassePrev(a), "2A");
  const auto messages = reponses.MessagesAffiches();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Texte, "Une classe prévisionnelle porte déjà le nom 2b.");
  EXPECT_EQ(messages[1].Texte, "Une classe prévisionnelle porte déjà le nom 2B.");
  // An empty name is no change and no message; the same name no change.
  EXPECT_EQ(infos_.CreerClasse("   "), TC::TRefusNom::Vide);
  EXPECT_EQ(infos_.RenommerClasse(a, "2A"), TC::TRefusNom::Aucun);
  EXPECT_EQ(infos_.RenommerClasse(a, "2C"), TC::TRefusNom::Aucun);
  EXPECT_EQ(CP::NomClassePrev(a), "2C");
}

TEST_F(ClassesPrev, TheDefaultClassIsNeitherRenamedNorDeleted) {
  ASSERT_TRUE(CP::AllerALaClassePrevDeNom(""));
  const std::uint32_t defaut = CP::Unite().NumeroCourant();
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk).Repondre(mrYes);
  EXPECT_EQ(infos_.RenommerClasse(defaut, "X"), TC::TRefusNom::ParDefaut);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "La classe prévisionnelle par défaut ne peut pas être renommée.");
  infos_.Selection = {defaut};
  EXPECT_FALSE(infos_.SupprimerSelection());
  EXPECT_TRUE(CP::Unite().Existe(defaut));
}

TEST_F(ClassesPrev, TheDeletionAsksForOneClassByNameAndOtherwiseThePlural) {
  const std::uint32_t a = Classe("2A"), b = Classe("2B"), c = Classe("2C");
  Lier(a, seconde_, 30);
  infos_.Remplir(0);
  int changements = 0;
  infos_.SurChangement = [&changements] { ++changements; };
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes).Repondre(mrNo).Repondre(mrYes);
  infos_.Selection.clear();  // nothing selected: the plural, nothing deleted
  EXPECT_FALSE(infos_.SupprimerSelection());
  infos_.Selection = {b, c};  // answered No
  EXPECT_FALSE(infos_.SupprimerSelection());
  infos_.Selection = {a};
  EXPECT_TRUE(infos_.SupprimerSelection());
  const auto m = reponses.MessagesAffiches();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].Texte, "Confirmez-vous la suppression des classes prévisionnelles sélectionnées ?");
  EXPECT_EQ(m[1].Texte, m[0].Texte);
  EXPECT_EQ(m[2].Texte, "Confirmez-vous la suppression de la classe prévisionnelle 2A ?");
  EXPECT_EQ(m[2].Genre, gmConfirmation);
  EXPECT_FALSE(CP::Unite().Existe(a));
  EXPECT_FALSE(CM::AllerALaRelationClassePrevMef(a, seconde_));
  EXPECT_EQ(Noms(infos_), (std::vector<std::string>{"2B", "2C"}));
  EXPECT_EQ(changements, 1);
}

TEST_F(ClassesPrev, TheLevelAndASingleFormationsHeadCountGoThroughTheRows) {
  const std::uint32_t a = Classe("A"), b = Classe("B");
  Lier(a, seconde_, 30);
  Lier(b, seconde_, 20);
  Lier(b, premiere_, 10);
  infos_.Remplir(0);
  infos_.Selection = {a, b};
  const std::uint32_t niveau = WinNiveau::NumeroNiveauDeCode("2");
  EXPECT_TRUE(infos_.AppliquerNiveau(niveau));
  EXPECT_FALSE(infos_.AppliquerNiveau(niveau));  // held already: no change
  EXPECT_EQ(CP::TexteNiveauClassePrev(b), "2nde");
  EXPECT_TRUE(infos_.ModifierEffectif(a, 32));
  EXPECT_EQ(CP::EffectifClassePrev(a), 32);
  EXPECT_FALSE(infos_.ModifierEffectif(b, 5));  // two formations: the dialog, not an entry
  EXPECT_EQ(CP::EffectifClassePrev(b), 30);
}

TEST_F(ClassesPrev, OneClassStartsWithItsFormationsTickedAndWritesBackEachChange) {
  const std::uint32_t a = Classe("A"), autre = Classe("Z");
  Lier(a, seconde_, 30);
  Lier(autre, premiere_, 25);
  TMefsClassesPrev t({a}, 0);
  ASSERT_EQ(t.Lignes.size(), 3u);  // every formation, by code and label
  EXPECT_EQ(t.Lignes[0].Libelle, "20010 Seconde");
  EXPECT_EQ(Cocher(t), "x..");
  EXPECT_EQ(Ligne(t, seconde_).EffectifDe(a), 30);
  EXPECT_EQ(Ligne(t, premiere_).EffectifDe(a), -1);
  EXPECT_EQ(t.ClassesConcernees(), (std::vector<std::uint32_t>{a, autre}));
  EXPECT_EQ(t.EffectifTotalMEF(Ligne(t, premiere_)), 25);
  EXPECT_EQ(t.EffectifTotalMEF(Ligne(t, terminale_)), -1);
  // Untick the seconde, tick the première (no value: 0) and the terminale
  // with 12.
  TMefsClassesPrev::Basculer(Ligne(t, seconde_));
  TMefsClassesPrev::Basculer(Ligne(t, premiere_));
  TMefsClassesPrev::Basculer(Ligne(t, terminale_));
  TMefsClassesPrev::DefinirEffectif(Ligne(t, terminale_), a, 12);
  EXPECT_TRUE(t.Appliquer());
  EXPECT_FALSE(CM::AllerALaRelationClassePrevMef(a, seconde_));
  EXPECT_TRUE(CM::AllerALaRelationClassePrevMef(a, premiere_));
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(a, premiere_), 0);
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(a, terminale_), 12);
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(autre, premiere_), 25);  // not edited
  // A class without level took its first new formation's.
  EXPECT_EQ(CP::TexteNiveauClassePrev(a), "1ère");
  // Nothing changed: nothing written.
  TMefsClassesPrev encore({a}, 0);
  EXPECT_FALSE(encore.Appliquer());
}

TEST_F(ClassesPrev, SeveralClassesKeepTheFormationsTheUserDidNotTouch) {
  const std::uint32_t a = Classe("A"), b = Classe("B"), c = Classe("C");
  Lier(a, seconde_, 30);
  Lier(b, seconde_, 28);
  Lier(b, premiere_, 5);
  Lier(c, terminale_, 31);
  TMefsClassesPrev t({a, b}, 0);
  // The seconde both follow, the première only B, the terminale neither.
  EXPECT_EQ(Cocher(t), "x~.");
  // Validated untouched: every link and head count as it was.
  EXPECT_FALSE(t.Appliquer());
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(a, seconde_), 30);
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(b, premiere_), 5);
  EXPECT_FALSE(CM::AllerALaRelationClassePrevMef(a, premiere_));
  // A head count typed in the mixed row reaches the class that follows it.
  TMefsClassesPrev::DefinirEffectif(Ligne(t, premiere_), b, 7);
  EXPECT_TRUE(t.Appliquer());
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(b, premiere_), 7);
  EXPECT_FALSE(CM::AllerALaRelationClassePrevMef(a, premiere_));
  // Ticked, the mixed row links A at 0; unticked, the seconde leaves both.
  TMefsClassesPrev::Basculer(Ligne(t, premiere_));
  TMefsClassesPrev::Basculer(Ligne(t, seconde_));
  EXPECT_EQ(Cocher(t), ".x.");
  EXPECT_TRUE(t.Appliquer());
  EXPECT_TRUE(CM::AllerALaRelationClassePrevMef(a, premiere_));
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(a, premiere_), 0);
  EXPECT_FALSE(CM::AllerALaRelationClassePrevMef(a, seconde_));
  EXPECT_FALSE(CM::AllerALaRelationClassePrevMef(b, seconde_));
  EXPECT_EQ(CM::EffectifRelationClassePrevMef(c, terminale_), 31);
}

TEST_F(ClassesPrev, TheFormationsOfTheClassesGivenAndTheirTotals) {
  const std::uint32_t a = Classe("A"), b = Classe("B"), vide = Classe("V");
  Lier(a, seconde_, 30);
  Lier(b, seconde_, 28);
  Lier(b, premiere_, 5);
  // Mode 1: only what the classes given follow.
  TMefsClassesPrev t({a}, TMefsClassesPrev::ModeClassesDonnees);
  ASSERT_EQ(t.Lignes.size(), 1u);
  EXPECT_EQ(t.Lignes[0].NumeroMEF, seconde_);
  EXPECT_EQ(t.EffectifTotalMEF(t.Lignes[0]), 58);  // every class linked
  EXPECT_EQ(t.EffectifDesClasses(t.Lignes[0]), 30);  // the class given
  EXPECT_TRUE(TMefsClassesPrev({vide}, TMefsClassesPrev::ModeClassesDonnees).Lignes.empty());
  // No class given: every formation, nothing ticked, the classes linked by name.
  TMefsClassesPrev tout({}, 0);
  EXPECT_EQ(Cocher(tout), "...");
  EXPECT_EQ(tout.ClassesConcernees(), (std::vector<std::uint32_t>{a, b}));
}

// The formation's planned head count against the selected classes' head
// counts in it: red (in disagreement) unless they add up to it.
TEST_F(ClassesPrev, AFormationsTotalIsInDisagreementUnlessTheSelectedClassesAddUpToIt) {
  const std::uint32_t a = Classe("A"), b = Classe("B"), c = Classe("C");
  Lier(a, seconde_, 30);
  Lier(b, seconde_, 28);
  Lier(c, premiere_, 0);
  const struct {
    std::int32_t Prevu;  // the formation's planned head count
    std::vector<std::uint32_t> Classes;
    std::uint32_t Mef;
    bool Desaccord;
  } cas[] = {
      {58, {a, b}, seconde_, false},  // 30 + 28
      {58, {a}, seconde_, true},      // 30 of 58
      {60, {a, b}, seconde_, true},
      {0, {c}, premiere_, false},     // a class of 0 in a formation of 0
      {5, {c}, premiere_, true},
  };
  for (const auto& k : cas) {
    WinMEF::ModifierEffectifMEFMEF(k.Mef, k.Prevu);
    ASSERT_EQ(WinMEF::EffectifMEF(k.Mef), k.Prevu);
    TMefsClassesPrev t(k.Classes, TMefsClassesPrev::ModeClassesDonnees);
    const auto l = std::find_if(t.Lignes.begin(), t.Lignes.end(),
                                [&](const TLigneMefClassePrev& x) { return x.NumeroMEF == k.Mef; });
    ASSERT_NE(l, t.Lignes.end());
    EXPECT_EQ(t.EffectifEnDesaccord(*l), k.Desaccord) << k.Prevu << " " << k.Classes.size();
  }
}

}  // namespace
}  // namespace zem::tests

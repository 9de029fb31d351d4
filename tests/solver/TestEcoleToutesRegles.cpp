// A generated school that sets a share of every kind of rule (half-board
// with its lunch services, daily maxima, guaranteed free days and
// half-days, subject rules of classes, sites), brought in through the
// school bench and placed as the calculation window places it: an
// independent checker reading the tables the run wrote back finds no hard
// rule broken, and finds each rule broken when the tables are made to
// break it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VerificateurReglesBase.h"
#include "generateur/BancEcole.h"
#include "generateur/DossierEcole.h"
#include "generateur/EcolesPlacables.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinTrajetSite.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

// The faults of one rule.
std::vector<std::string> DeLaRegle(const std::vector<std::string>& fautes, const std::string& regle) {
  std::vector<std::string> d;
  for (const std::string& f : fautes)
    if (f.rfind("[" + regle + "]", 0) == 0) d.push_back(f);
  return d;
}

class EcoleToutesRegles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four classes of a collège's week: every kind of rule, in a few
    // seconds.
    const generateur::TTailleEcolePlacable taille{.Professeurs = 10,
                                                  .Classes = 4,
                                                  .Salles = 6,
                                                  .HeuresParClasse = 26,
                                                  .UnSurQuinzaine = 12,
                                                  .ToutesLesRegles = true};
    ecole_ = generateur::EcolePlacable(taille, 7);
    ASSERT_TRUE(generateur::EcrireDossierEcole(ecole_, dossier_.chemin().string()));
    resultat_ = BancEcole::Executer(dossier_.chemin().string(), {});
    ASSERT_TRUE(resultat_.Execute);
    for (const std::string& m : resultat_.Messages)
      ASSERT_EQ(m.find("MODELE.tsv"), std::string::npos) << m;
  }
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }

  generateur::TTablesDeclarees tables_;
  tests::DossierTemporaire dossier_;
  generateur::TEcolePlacable ecole_;
  BancEcole::TResultat resultat_;
};

TEST_F(EcoleToutesRegles, TheSchoolIsPlacedWholeAndBreaksNoHardRule) {
  const TModelePlacement& m = ecole_.Modele;
  // Every kind of rule is set.
  EXPECT_TRUE(m.Parametres.DemiPension);
  EXPECT_FALSE(m.ContraintesMatieres.empty());
  EXPECT_NE(m.Parametres.ModeChangementSite, 0);
  EXPECT_EQ(resultat_.Cours, m.NombreCours());
  EXPECT_EQ(resultat_.Places, resultat_.Cours);
  const std::vector<std::string> fautes = tests::VerifierReglesDeLaBase();
  for (const char* regle : {"jour", "occupation", "indisponible", "demi-pension", "maximum",
                            "jours libres", "sites"})
    EXPECT_EQ(DeLaRegle(fautes, regle), std::vector<std::string>{}) << regle;
  // The subject rules are kept once the engine reads them from the base.
  const bool reglesLues = !ModeleDeLaBase::LireModele().ContraintesMatieres.empty();
  if (reglesLues) {
    EXPECT_EQ(DeLaRegle(fautes, "matieres"), std::vector<std::string>{});
  }
}

TEST_F(EcoleToutesRegles, TheCheckerFindsEachRuleBrokenInTheTables) {
  ASSERT_EQ(resultat_.Places, resultat_.Cours);
  // Two courses of the first teacher, by their record numbers.
  const TModelePlacement modele = ModeleDeLaBase::LireModele();
  std::uint32_t premier = 0, second = 0, professeur = 0, classe = 0;
  for (std::uint32_t l = 1; l < modele.LienCours.size() && second == 0; ++l) {
    if (modele.LienGenre[l] != GenreProfesseur) continue;
    if (premier == 0) {
      premier = modele.LienCours[l];
      professeur = modele.LienRessource[l];
    } else if (modele.LienRessource[l] == professeur) {
      second = modele.LienCours[l];
    }
  }
  for (const std::uint32_t l : modele.LiensDuCours(premier))
    if (modele.LienGenre[l] == GenreClasse) classe = modele.LienRessource[l];
  ASSERT_NE(second, 0u);
  const auto cours = [](std::uint32_t c) { return WinCours::Unite().Vue()[c]; };
  const std::int32_t ppj = WinPreference::InfosBaseCourante().PlacesParJour;

  struct Cas {
    const char* regle;
    std::function<void()> casser;
  };
  const Cas cas[] = {
      {"occupation",
       [&] {
         // The teacher's second course moved onto the first.
         ASSERT_TRUE(WinCours::AllerAuCours(second));
         WinCours::Unite().Tampon()->Place = cours(premier).Place;
         WinCours::Unite().Tampon()->Duree = cours(premier).Duree;
         Xi::Modifier(WinCours::Unite().Handle());
       }},
      {"jour",
       [&] {
         ASSERT_TRUE(WinCours::AllerAuCours(premier));
         WinCours::Unite().Tampon()->Place = ppj - 1;
         WinCours::Unite().Tampon()->Duree = 2;
         Xi::Modifier(WinCours::Unite().Handle());
       }},
      {"indisponible",
       [&] {
         const TCours c = cours(premier);
         ASSERT_TRUE(WinDisponibilite::AjouterDisponibilite(
             0, professeur, 2, static_cast<std::uint32_t>(c.Place), static_cast<std::uint32_t>(c.Place),
             WinPreference::InfosBaseCourante().SemainesAnnee));
       }},
      {"maximum", [&] { ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(professeur, 1)); }},
      {"jours libres",
       [&] { ASSERT_TRUE(WinProfesseur::ModifierJoursLibresGarantisProfesseur(professeur, 5)); }},
      {"demi-pension",
       [&] {
         // One service, over the whole day.
         TParametresDemiPension& dp = WinPreference::InfosBaseCourante().DemiPension;
         dp.DebutDemiPension = 0;
         dp.FinDemiPension = ppj;
         for (TServiceDemiPension& s : dp.ServiceDemiPension) s.ServiceActif = 0;
         dp.ServiceDemiPension[0] = {};
         dp.ServiceDemiPension[0].DebutService = 0;
         dp.ServiceDemiPension[0].FinService = ppj;
         dp.ServiceDemiPension[0].ServiceActif = 1;
       }},
      {"matieres",
       [&] {
         // Every course of the class given the subject of its first one,
         // which the import keeps to once a day.
         const std::uint32_t matiere = cours(premier).Matiere;
         ASSERT_TRUE(WinContrainteMatiereClasse::AllerALaContrainteMatiereClasse(
             classe, matiere, matiere, WinContrainteMatiereClasse::MemeJournee));
         for (const std::uint32_t l : modele.LiensDeRessource(GenreClasse, classe)) {
           ASSERT_TRUE(WinCours::AllerAuCours(modele.LienCours[l]));
           WinCours::Unite().Tampon()->Matiere = matiere;
           Xi::Modifier(WinCours::Unite().Handle());
         }
       }},
      {"sites",
       [&] {
         // Journeys that take the whole day.
         std::vector<std::uint32_t> trajets;
         WinTrajetSite::Unite().Parcourir(0, [&] {
           trajets.push_back(WinTrajetSite::Unite().NumeroCourant());
           return false;
         });
         for (const std::uint32_t t : trajets)
           ASSERT_TRUE(WinTrajetSite::ModifierDureeTrajetSite(t, 24 * 60));
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.regle);
    const std::vector<std::string> avant = DeLaRegle(tests::VerifierReglesDeLaBase(), c.regle);
    const TypeInfosBase infos = WinPreference::InfosBaseCourante();
    Xi::TJournal journal;
    c.casser();
    const std::vector<std::string> fautes = DeLaRegle(tests::VerifierReglesDeLaBase(), c.regle);
    EXPECT_GT(fautes.size(), avant.size());
    journal.Annuler();
    WinPreference::InfosBaseCourante() = infos;
    // The tables as they were, the checker says what it said.
    EXPECT_EQ(DeLaRegle(tests::VerifierReglesDeLaBase(), c.regle), avant);
  }
}

}  // namespace
}  // namespace zem

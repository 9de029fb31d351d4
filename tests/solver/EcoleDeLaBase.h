#pragma once
// A small school made through the tables of a new base (its subjects,
// teachers, classes and courses created by the tables' own routines, its
// settings written into the base's parameters), and what a calculation
// makes of it: the engine's model read from those tables, the course
// constraint set over that model and one evaluation's values. For the tests
// that check that a rule the user sets in the base reaches the engine.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinPonderation.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinValeursPlaces.h"
#include "solver/placement/constraints/WinDefContraintesCours.h"
#include "store/Xi.h"

namespace zem::tests {

class EcoleDeLaBase : public ::testing::Test {
 protected:
  void SetUp() override { Recommencer(); }
  void TearDown() override { generateur::LibererBase(0); }

  // A new base in place of the one there: 5 days of 20 places (2 an
  // hour), the weeks of its school year alternating A and B (all weeks A
  // without semainesAB).
  void Recommencer(bool semainesAB = true) {
    generateur::LibererBase(0);
    generateur::NouvelleBase(0);
    generateur::SemainesDeLAnnee(semainesAB);
    numero_ = 0;
  }

  std::string Nom(const char* prefixe) { return prefixe + std::to_string(++numero_); }
  std::uint32_t Matiere() {
    const std::string code = Nom("M");
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, code));
    return WinMatiere::Unite().NumeroCourant();
  }
  std::uint32_t Professeur() {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(Nom("Prof"), ""));
    return WinProfesseur::Unite().NumeroCourant();
  }
  std::uint32_t Classe() {
    EXPECT_TRUE(WinClasse::CreerClasse(Nom("C")));
    return WinClasse::Unite().NumeroCourant();
  }
  // A teaching course of the subject, every week of the year, linked to the
  // resources over its weeks, off the grid.
  std::uint32_t Cours(std::uint32_t matiere, std::int32_t duree,
                      const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere,
                                     WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(generateur::CompleterNouveauCours(duree));
    const TypeDomaineHebdomadaire semaines = WinCours::Unite().Tampon()->DomainePotentiel;
    for (const auto& [genre, ressource] : ressources)
      EXPECT_TRUE(WinRelationCoursRessource::CreerRelation(c, ressource, genre, semaines));
    return c;
  }
  // The course placed at the place every week of its weeks, as the course
  // unit places it.
  static void Placer(std::uint32_t cours, std::int32_t place) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    const TCours k = *WinCours::Unite().Tampon();
    WinCours::PlacerCoursCourant(WinCours::Pose, k.EstExtrait, k.DomainePotentiel,
                                 WinFrequence::SemaineAB, place);
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    ASSERT_EQ(WinCours::Unite().Tampon()->Place, place);
  }

  // The lunch range of the base: places 8 and 9 of the day; with
  // half-board, a service on each, every day of the grid concerned.
  static void MidiDe8A10(bool demiPension) {
    TypeInfosBase& p = WinPreference::InfosBaseCourante();
    p.DemiPension.DebutDemiPension = 8;
    p.DemiPension.FinDemiPension = 10;
    p.DemiPension.DemiPension = demiPension ? 1 : 0;
    for (int s = 0; s < 2; ++s) {
      TServiceDemiPension& service = p.DemiPension.ServiceDemiPension[s];
      service.DebutService = 8 + s;
      service.FinService = 9 + s;
      service.ServiceActif = 1;
    }
    for (int j = 0; j < 7; ++j) p.JoursConcernesParDemiPension[j] = j < p.JoursParSemaine ? 1 : 0;
  }
  // The course made the child of the parent at the offset, as the course
  // screens join them.
  static void Enfant(std::uint32_t pere, std::uint32_t fils, std::int32_t decalage) {
    ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere, fils));
    for (const auto& [c, parente] :
         {std::pair{pere, WinCours::CoursPereDeFils}, std::pair{fils, WinCours::CoursFils}}) {
      ASSERT_TRUE(WinCours::AllerAuCours(c));
      WinCours::Unite().Tampon()->Parente = parente;
      if (c == fils) WinCours::Unite().Tampon()->Place = decalage;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
  }

  // The engine over a model: its evaluated weeks (those a run of the base
  // evaluates), the constraint set and the values of one evaluation.
  struct Moteur {
    explicit Moteur(const TModelePlacement& modele) : m(modele) {
      parametres.CalculerSemainesEvaluees(m.SemainesFrequences,
                                          ModeleDeLaBase::PeriodesEvaluees(m));
      index = parametres.IndexSemainesEvaluees();
      valeurs = std::make_unique<TValeursPlaces>(m.Geometrie, index, reserve);
      jeu = WinDefContraintesCours::CreerJeuDeContraintesCours(m.Geometrie, m, index);
    }
    // The values of every place and evaluated week once the course is
    // evaluated (in a full evaluation).
    void Evaluer(std::uint32_t cours) {
      jeu->EvaluerCours(cours, index.Semaines(), ModeNormal, *valeurs, 0, nullptr);
    }
    // The place possible in every evaluated week.
    bool Possible(int place) const {
      bool possible = true;
      index.PourChaque(index.Semaines(), [&](int semaine, int) {
        possible = possible && valeurs->EstSemainePossible(semaine, place);
      });
      return possible;
    }
    std::vector<std::int32_t> Valeurs(std::uint32_t cours) {
      Evaluer(cours);
      std::vector<std::int32_t> v;
      index.PourChaque(index.Semaines(), [&](int semaine, int) {
        for (int p = 0; p < m.Geometrie.PlacesParSemaine; ++p)
          v.push_back(valeurs->Valeur(semaine, p));
      });
      return v;
    }
    TModelePlacement m;
    TParametresEvaluation parametres;
    TIndexSemaines index;
    TReserveVI reserve;
    std::unique_ptr<TValeursPlaces> valeurs;
    std::unique_ptr<TJeuDeContraintesCours> jeu;
  };

  generateur::TTablesDeclarees tables_;
  int numero_ = 0;
};

}  // namespace zem::tests

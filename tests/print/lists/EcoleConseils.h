/*
 * Builds the base through the model's own creation calls, afresh for each test. The code counts on
 * a creation leaving its table on the new record, whose number is then kept, or whose buffer is
 * filled in and written back with Xi::Modifier. The steps lean on one another: a course needs the
 * subject, a teacher and a class, and the councils need the session and the class numbers. Tests
 * then use profs_, classes_ and conseils_ by one index, 0 standing for Curie, 6A and its council.
 */
#pragma once
// The small school the council print is tried on: Monday to Friday,
// teachers Curie and Perrin, classes 6A and 5B, a teaching course of each,
// and a session "T1" of the week of 17 November 2025 (five days of four
// places) with a council per class.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/DateHeure.h"
#include "model/BaseDeTest.h"
#include "model/OutilsTables.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

class EcoleConseils : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    TypeInfosBase& base = WinPreference::InfosBaseCourante();
    const TDateTime lundi = EncodeDate(2025, 11, 17);
    for (int j = 0; j < 7; ++j) base.JoursOuvres[j] = 0;
    // The base has its own index for a day, so each date is looked up instead of using j. A
    // negative index is passed over, as it would write before the array.
    for (int j = 0; j < 5; ++j)
      if (const int i = WinJoursOuvres::IndiceDuJourDeLaDate(lundi + j); i >= 0) base.JoursOuvres[i] = 1;
    for (const char* nom : {"Curie", "Perrin"}) {
      ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
      profs_.push_back(WinProfesseur::Unite().NumeroCourant());
    }
    for (const char* nom : {"6A", "5B"}) {
      ASSERT_TRUE(WinClasse::CreerClasse(nom));
      classes_.push_back(WinClasse::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinMatiere::CreerMatiere("PH", "Physique"));
    // Course i joins teacher i to class i. Both teach Physique, still the current subject.
    for (std::size_t i = 0; i < 2; ++i) {
      ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::Unite().NumeroCourant(),
                                       ArticleDe("PONDERATION", 6)));
      // A teaching course of an hour every week, not placed.
      TCours& c = *WinCours::Unite().Tampon();
      c.Duree = 2;
      c.Place = WinCours::PlaceNonPlace();
      c.Etat = WinCours::NonPlace;
      c.Periode = WinFrequence::SemaineAB;
      c.DomaineCours = TypeDomaineHebdomadaire{};
      c.DomainePotentiel = WinPeriode::SemainesDesPeriodesRencontrees(
          TypeDomaineHebdomadaire::Intervalle(1, 52), c.Calendrier);
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
      const std::uint32_t cours = WinCours::Unite().NumeroCourant();
      ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, profs_[i], 0, WinPeriode::AnneeComplete));
      ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, classes_[i], 2, WinPeriode::AnneeComplete));
    }
    ASSERT_TRUE(WinSessionConseil::CreerSessionConseil("T1", lundi, lundi + 4));
    session_ = WinSessionConseil::Unite().NumeroCourant();
    TSessionConseil& s = *WinSessionConseil::Unite().Tampon();
    s.DureeParJour = 4;
    s.PlacesParHeure = 2;
    // Monday to lundi + 4 makes five days, so 4 * 5 = 20 places. The 4 is DureeParJour again:
    // change both together.
    s.PlacesDansSession = 4 * s.JoursDansSession;
    ASSERT_TRUE(Xi::Modifier(WinSessionConseil::Unite().Handle()));
    WinConseilDeClasse::TParamCreationConseil p;
    p.TouteEquipe = true;
    p.Classes = classes_;
    ASSERT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(session_, p));
    // Tests read conseils_[0] and conseils_[1], so a missing council has to stop the set-up here.
    ASSERT_EQ(p.ConseilsCrees.size(), 2u);
    conseils_ = p.ConseilsCrees;
  }

  // A council's course put at a place of the session with a state.
  void Placer(std::uint32_t conseil, std::int32_t place, std::uint8_t etat = 3) {
    // The place is held by the council's course, not by the council, hence the step through Cours.
    // Place 0 is the session's first.
    ASSERT_TRUE(WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseil].Cours));
    WinCours::Unite().Tampon()->Place = place;
    WinCours::Unite().Tampon()->Etat = etat;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }

  // Members are destroyed in reverse order: the bases go while the answers and the folder still
  // exist.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::vector<std::uint32_t> profs_, classes_, conseils_;
  std::uint32_t session_ = 0;
};

}  // namespace zem::tests

/*
 * Builds a small set of records in fresh databases before each test and leaves their numbers in
 * protected fields for derived fixtures to use. SetUp makes the session first, then rooms,
 * teachers, room assignments, and students with their parents and meetings, since each later step
 * takes numbers gathered by an earlier one. The helpers work through shared current records: one
 * call creates, the next reads NumeroCourant, so nothing may move the current record in between.
 * Derived fixtures call the same helpers to add more children or meetings.
 */
#pragma once
// A small school for the meeting prints: a session, four teachers, two of
// them received in room B12, one in A01, the last in the default room;
// students with their two parents, each meeting a teacher of the session.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "model/BaseDeTest.h"
#include "model/courses/WinPeriode.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

class RencontresImpressionDeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    WinCalculRencontres::CreerCalculateur();
    // Times are in minutes: 17 * 60 + 10 = 1030 is 17:10, and 100 minutes later is 18:50, room for
    // ten meetings of 10 minutes.
    session_ = Session(17 * 60 + 10, 100, 10);
    WinSessionRencontre::SessionRencontreCourante() = session_;
    // Each name is paired with the address of the field that receives the new record's number.
    for (auto [nom, salle] : {std::pair{"A01", &a01_}, std::pair{"B12", &b12_}}) {
      ASSERT_TRUE(WinSalle::CreerSalle(nom));
      *salle = WinSalle::Unite().NumeroCourant();
    }
    for (auto [nom, prof] : {std::pair{"Alpha", &alpha_}, std::pair{"Bravo", &bravo_},
                             std::pair{"Charlie", &charlie_}, std::pair{"Delta", &delta_}}) {
      EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "Jean"));
      *prof = WinProfesseur::Unite().NumeroCourant();
    }
    namespace RSP = WinRelationSessionRencontreProfSalle;
    for (auto [prof, salle] : {std::pair{alpha_, b12_}, std::pair{bravo_, b12_}, std::pair{charlie_, a01_}})
      ASSERT_TRUE(RSP::CreerRelationSessionRencontreProfSalle(prof, salle, session_));
    for (auto [nom, prof] : {std::pair{"Martin", alpha_}, std::pair{"Petit", bravo_},
                             std::pair{"Roux", charlie_}, std::pair{"Simon", delta_}}) {
      std::vector<std::uint32_t> parents;
      const std::uint32_t e = EleveEtParents(nom, parents);
      // The order of the pairs fixes the ranks tests rely on: eleves_[2] is Roux.
      eleves_.push_back(e);
      Rencontre(session_, e, prof, parents);
    }
  }
  // The current session lives outside the fixture, so it would otherwise carry over into the next
  // test.
  void TearDown() override { WinSessionRencontre::SessionRencontreCourante() = 0; }

  // The counter goes up before the name is built, so the first session is "Soirée 1" and names
  // differ within a test. Like the other helpers that return a number, it checks with EXPECT_TRUE,
  // because gtest's ASSERT_ macros need a void function; after a failure it still runs on and
  // returns a number.
  std::uint32_t Session(std::int32_t debut, std::int32_t duree, std::int32_t dureeRencontre) {
    const std::string nom = "Soirée " + std::to_string(++sessions_);
    EXPECT_TRUE(WinSessionRencontre::CreerSessionRencontre(nom, debut, duree, EncodeDate(2025, 11, 20),
                                                           dureeRencontre,
                                                           WinPeriode::NumeroPeriodeAnneeComplete()));
    return WinSessionRencontre::Unite().NumeroCourant();
  }
  // A student of that name and his two parents.
  std::uint32_t EleveEtParents(const std::string& nom, std::vector<std::uint32_t>& leurs) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = "Léa";
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
    // A reused vector must hold this student's parents alone, Anne at 0 and Paul at 1, as the
    // links below read those ranks.
    leurs.clear();
    for (const char* prenom : {"Anne", "Paul"}) {
      EXPECT_TRUE(WinResponsable::CreerResponsable(nom, prenom, "", 4));
      leurs.push_back(WinResponsable::Unite().NumeroCourant());
    }
    // The link record must exist first: the two changes after it take only a parent and act on the
    // current record.
    EXPECT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(eleve));
    EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(leurs[0]));
    EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(leurs[1]));
    return eleve;
  }
  // Only the parents passed are linked, so separate meetings take one call for each parent with a
  // single number.
  std::uint32_t Rencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t prof,
                          const std::vector<std::uint32_t>& parents) {
    EXPECT_TRUE(WinRencontre::CreerRencontre(session, eleve, prof));
    const std::uint32_t r = WinRencontre::Unite().NumeroCourant();
    for (const std::uint32_t p : parents)
      EXPECT_TRUE(WinRelationRencontreResponsable::CreerRelationRencontreResponsable(r, p));
    return r;
  }

  // Members are destroyed in reverse order, bases_ before reponses_ and dossier_.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  int sessions_ = 0;
  std::uint32_t session_ = 0, a01_ = 0, b12_ = 0;
  std::uint32_t alpha_ = 0, bravo_ = 0, charlie_ = 0, delta_ = 0;
  // Martin, Petit, Roux and Simon, who meet Alpha, Bravo, Charlie, Delta.
  std::vector<std::uint32_t> eleves_;
};

}  // namespace zem::tests

/*
 * Builds the records a meeting test needs on a fresh base and places meetings through the
 * calculator. The helpers that make records return their numbers, and these numbers tie the steps
 * together: teachers, students with parents and a session come first, then the meetings that join
 * them. Most steps work on the current record of a table, so a number is read straight after the
 * creation, before another creation can move that position. Unavailable minutes can be added at a
 * point the test chooses, before or after Placer.
 */
#pragma once
// A base to put meetings in: teachers, students with their parents, meeting
// sessions, meetings with their parents, unavailable minutes, and the
// placement of a meeting through the calculator.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinProfesseur.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

class RencontresDeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    WinCalculRencontres::CreerCalculateur();
    // Parametres() is assigned in place, so a test that turns the flag on could otherwise hand it
    // to the next one; TearDown clears it again for the same reason.
    WinParametreUtilisateur::Parametres().RencontresNePasDeplacerVerrouillees = false;
  }
  void TearDown() override {
    WinParametreUtilisateur::Parametres().RencontresNePasDeplacerVerrouillees = false;
  }

  // Counts on the creation leaving the new teacher current. The check is an EXPECT because the
  // ASSERT macros cannot be used in a function that returns a value.
  std::uint32_t Prof(const std::string& nom) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
    return WinProfesseur::Unite().NumeroCourant();
  }
  // A student and his parents (one or two), who are made his.
  std::uint32_t Eleve(const std::string& nom, int parents, std::vector<std::uint32_t>& leurs) {
    // The number is kept at once, and the parents made below are linked to it. At least one parent
    // is required, since leurs[0] is read without a test; beyond two, parents would be created but
    // not linked.
    const std::uint32_t e = EleveDeTest(nom.c_str(), "E");
    leurs.clear();
    for (int i = 0; i < parents; ++i) {
      EXPECT_TRUE(WinResponsable::CreerResponsable(nom, i == 0 ? "Mère" : "Père", "", 4));
      leurs.push_back(WinResponsable::Unite().NumeroCourant());
    }
    // The link record must exist and be current before the two setters below, which take only the
    // parent's number.
    EXPECT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(e));
    EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(leurs[0]));
    if (parents > 1) {
      EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(leurs[1]));
    }
    return e;
  }
  std::uint32_t Session(std::int32_t debut, std::int32_t duree, std::int32_t dureeRencontre,
                        std::int32_t pauseProfs = 0, std::int32_t pauseParents = 0) {
    // The counter gives each session of a test its own name, "Soirée 1" then "Soirée 2".
    const std::string nom = "Soirée " + std::to_string(++sessions_);
    EXPECT_TRUE(WinSessionRencontre::CreerSessionRencontre(nom, debut, duree, EncodeDate(2025, 11, 20),
                                           dureeRencontre, WinPeriode::NumeroPeriodeAnneeComplete()));
    const std::uint32_t s = WinSessionRencontre::Unite().NumeroCourant();
    // Both gaps are written even when zero, on the session just created, which must still be
    // current.
    EXPECT_TRUE(WinSessionRencontre::ModifierDureeInterRencontresProfesseursSessionRencontreCourante(pauseProfs));
    EXPECT_TRUE(WinSessionRencontre::ModifierDureeInterRencontresResponsablesSessionRencontreCourante(pauseParents));
    return s;
  }
  std::uint32_t Rencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t prof,
                          const std::vector<std::uint32_t>& parents) {
    EXPECT_TRUE(WinRencontre::CreerRencontre(session, eleve, prof));
    // Read before the parents are linked, because each link needs the meeting's number.
    const std::uint32_t r = WinRencontre::Unite().NumeroCourant();
    for (const std::uint32_t p : parents) EXPECT_TRUE(WinRelationRencontreResponsable::CreerRelationRencontreResponsable(r, p));
    return r;
  }
  // Adds the minutes premiere to derniere, both included, to those already recorded. With
  // 1020-1029 recorded, a call for 1030-1039 leaves 1020-1039.
  void Indispo(std::uint32_t session, std::uint8_t genre, std::uint32_t element,
               std::int32_t premiere, std::int32_t derniere) {
    // Starts empty, so without an earlier record only the new range is written.
    TMinutesJour m{};
    TGardePosition garde(WinDisponibiliteRencontre::Unite());
    if (WinDisponibiliteRencontre::AllerALaDisponibiliteRencontre(session, genre, element))
      m = WinDisponibiliteRencontre::Unite().Tampon()->MinutesIndisponibles;
    for (std::int32_t x = premiere; x <= derniere; ++x) WinDisponibiliteRencontre::AjouterMinute(m, x);
    // The old record is deleted and a new one created with the merged minutes, so the earlier ones
    // must have been copied into m first.
    if (WinDisponibiliteRencontre::AllerALaDisponibiliteRencontre(session, genre, element)) {
      ASSERT_TRUE(WinDisponibiliteRencontre::SupprimerDisponibiliteRencontreCourante(false));
    }
    ASSERT_TRUE(WinDisponibiliteRencontre::CreerDisponibiliteRencontre(session, element, genre, m));
  }
  // Selects the meeting, then hands back the calculator's answer unchecked, so a test can expect a
  // refusal as well as a success.
  bool Placer(std::uint32_t r, std::uint8_t etat, std::int32_t place, bool manuel = true,
              IObservateurPlacementRencontre* o = nullptr) {
    EXPECT_TRUE(WinRencontre::AllerALaRencontre(r));
    return WinCalculRencontres::PlacerRencontreCourante(etat, place, manuel, o);
  }
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  int sessions_ = 0;
};

}  // namespace zem::tests

// The week grid of a new base: its geometry from the sequences, the time step
// and the worked days; the first day and the worked days; the shifts of the
// sequences in a conversion.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ParametresDeTest.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinParametresGrille.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAffPlanning.h"
#include "store/MultiFichier.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace WG = WinParametresGrille;

// Days of the week as the parameters number them.
constexpr int NumeroLundi = 2, NumeroDimanche = 1;

class ParametresGrille : public ParametresProteges {
 protected:
  void SetUp() override {
    ParametresProteges::SetUp();
    NetBase::BaseCourante = 0;
    WG::PreparerNouvelleBase();
  }
  TypeInfosBase& P() { return WinPreference::InfosBaseCourante(); }
  const TypeGeometrieGrille& G(int copie = 0) { return WinPreference::DimensionsGrille(0, copie); }
  void Jours(std::vector<std::uint8_t> jours) {
    jours.resize(7, 0);
    std::memcpy(P().JoursOuvres, jours.data(), 7);
  }
  ReponsesScriptees reponses_;
};

TEST_F(ParametresGrille, ANewBaseStartsWithTenSequencesOfThirtyMinutes) {
  EXPECT_EQ(G().NombreHeures, 10);
  EXPECT_EQ(G().PlacesParHeure, 2);
  EXPECT_EQ(WinDomaine::PeriodeSelectionnee, 1u);
  EXPECT_EQ(WinDomaine::DomainesCourants[2], WinDomaine::AnneeComplete);
  EXPECT_EQ(WinDomaine::SemainesCloturees[0], TypeDomaineHebdomadaire{});
  EXPECT_EQ(P().PremierJourDeLaSemaine, NumeroLundi);
}

// Sequences x time step x worked days: the geometry written into both copies
// and the parameters.
TEST_F(ParametresGrille, TheGeometryOfAGrid) {
  struct Cas {
    int sequences, placesParHeure;
    std::vector<std::uint8_t> jours;
    int placesParJour, nombreJours, placesParSemaine, dernierMot, mots;
  } const cas[] = {
      {11, 4, {1, 1, 1, 1, 1}, 44, 5, 220, 6, 7},
      {10, 2, {1, 1, 1, 1, 1, 1}, 20, 6, 120, 3, 4},
      {8, 2, {1, 1, 1, 1}, 16, 4, 64, 2, 3},  // 64 places: the word count is 64 shr 5 + 1
      {2, 1, {1}, 2, 1, 2, 0, 1},
      {24, 6, {1, 1, 1, 1, 1, 1, 1}, 144, 7, 1008, 31, 32},
      {12, 6, {1, 0, 1, 0, 1, 0, 1}, 72, 4, 288, 9, 10},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.sequences * 100 + c.placesParHeure);
    Jours(c.jours);
    ASSERT_TRUE(WG::MettreAjourParametres(c.placesParHeure, c.sequences));
    EXPECT_EQ(G().NombreHeures, c.sequences);
    EXPECT_EQ(G().PlacesParHeure, c.placesParHeure);
    EXPECT_EQ(G().PlacesParJour, c.placesParJour);
    EXPECT_EQ(G().DernierePlaceDuJour, c.placesParJour - 1);
    EXPECT_EQ(G().NombreJours, c.nombreJours);
    EXPECT_EQ(G().DernierJour, c.nombreJours - 1);
    EXPECT_EQ(G().PlacesParSemaine, c.placesParSemaine);
    EXPECT_EQ(G().DernierePlaceDeLaSemaine, c.placesParSemaine - 1);
    EXPECT_EQ(G().DernierMotDesPlaces, c.dernierMot);
    EXPECT_EQ(G().NombreDeMotsDesPlaces, c.mots);
    EXPECT_EQ(std::memcmp(&G(0), &G(1), sizeof(TypeGeometrieGrille)), 0);
    EXPECT_EQ(WinOuverture::PlacesParHeure, c.placesParHeure);
    EXPECT_EQ(P().PlacesParJour, c.placesParJour);
    EXPECT_EQ(P().JoursParSemaine, c.nombreJours);
    EXPECT_EQ(P().HeuresParJour, c.sequences);
    // The occupation planning shows the days of the new grid.
    EXPECT_EQ(WinAffPlanning::JoursPlanning.NombreJours, c.nombreJours);
  }
  // No sequences chosen: the geometry's hours kept.
  Jours({1, 1, 1, 1, 1});
  ASSERT_TRUE(WG::MettreAjourParametres(1, 0));
  EXPECT_EQ(G().NombreHeures, 12);
  EXPECT_EQ(G().PlacesParJour, 12);
}

TEST_F(ParametresGrille, AGridWithoutAWorkedDayIsRefused) {
  Jours({1, 1, 1, 1, 1});
  ASSERT_TRUE(WG::MettreAjourParametres(2, 10));
  const TypeInfosBase avant = P();
  Jours({});
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(WG::MettreAjourParametres(4, 11));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            Traduction::Traduire("FicParametresGrilleAuMoinsJourOuvre"));
  // The parameters untouched; the geometry took what was chosen.
  EXPECT_EQ(P().PlacesParJour, avant.PlacesParJour);
  EXPECT_EQ(P().HeuresParJour, avant.HeuresParJour);
  EXPECT_EQ(G().NombreJours, 0);
  EXPECT_EQ(G().NombreHeures, 11);
  EXPECT_EQ(G(1).NombreHeures, 11);
  // A choice without a worked day is refused before any name is asked.
  WG::TChoixGrille sansJour = WG::ChoixNouvelleBase();
  std::fill(std::begin(sansJour.JoursOuvres), std::end(sansJour.JoursOuvres), 0);
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(WG::CreerBaseABlanc(sansJour, true));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            Traduction::Traduire("FicParametresGrilleAuMoinsJourOuvre"));
  EXPECT_EQ(MultiFichier::FichiersZEM().NombreFichiers(), 0);
}

// The days are chosen apart from the base: its parameters change only when
// the choice is applied.
TEST_F(ParametresGrille, TheWorkedDaysMoveWithTheFirstDay) {
  WG::TChoixGrille choix = WG::ChoixNouvelleBase();
  EXPECT_EQ(choix.PremierJour, NumeroLundi);
  EXPECT_EQ(choix.NomDuJour(0, true), "Lundi");
  EXPECT_EQ(std::vector<std::uint8_t>(choix.JoursOuvres, choix.JoursOuvres + 7),
            (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(choix.Sequences, 10);
  EXPECT_EQ(choix.PlacesParHeure, 2);
  choix.JoursOuvres[5] = 0;          // Monday to Friday
  WG::ChoisirPremierJour(choix, 6);  // Sunday, index 6 of a week starting on Monday
  EXPECT_EQ(choix.PremierJour, NumeroDimanche);
  EXPECT_EQ(choix.NomDuJour(0, true), "Dimanche");
  EXPECT_EQ(choix.NomDuJour(6, false), WinParametre::NomJourCourt(7));
  // The flags stay by index: Sunday to Thursday are now worked.
  EXPECT_EQ(std::vector<std::uint8_t>(choix.JoursOuvres, choix.JoursOuvres + 7),
            (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 0, 0}));
  // The first day keeps its state; another day is inverted, twice back.
  EXPECT_FALSE(WG::InverserJourOuvre(choix, 0));
  EXPECT_EQ(choix.JoursOuvres[0], 1);
  EXPECT_TRUE(WG::InverserJourOuvre(choix, 5));
  EXPECT_EQ(choix.JoursOuvres[5], 1);
  EXPECT_TRUE(WG::InverserJourOuvre(choix, 5));
  EXPECT_EQ(choix.JoursOuvres[5], 0);
  // Nothing of it reached the base.
  EXPECT_EQ(P().PremierJourDeLaSemaine, NumeroLundi);
  EXPECT_EQ(P().JoursOuvres[5], 1);

  // Applied: the base takes it, its grid of 11 sequences of 15 minutes.
  choix.Sequences = 11;
  choix.PlacesParHeure = 4;
  ASSERT_TRUE(WG::AppliquerChoix(choix, true));
  EXPECT_EQ(P().PremierJourDeLaSemaine, NumeroDimanche);
  EXPECT_EQ(std::vector<std::uint8_t>(P().JoursOuvres, P().JoursOuvres + 7),
            (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(G().NombreJours, 5);
  EXPECT_EQ(G().PlacesParJour, 44);
  // The choice a conversion starts from is the base's own.
  const WG::TChoixGrille base = WG::ChoixBaseCourante();
  EXPECT_EQ(base.PremierJour, NumeroDimanche);
  EXPECT_EQ(base.Sequences, 11);
  EXPECT_EQ(base.PlacesParHeure, 4);
  EXPECT_EQ(base.NombreJoursOuvres(), 5);
}

TEST(TexteGrille, TheTextsOfTheSequences) {
  EXPECT_EQ(WG::LibelleSequences(10), "10 séquences");
  EXPECT_EQ(WG::LibelleSequences(2), " 2 séquences");
  EXPECT_EQ(WG::LibelleSequences(1), " 1 séquence");
  EXPECT_EQ(WG::LibelleSequences(0), " 0 séquence");
  const std::pair<int, int> indices[] = {{2, 0}, {10, 8}, {24, 22}, {1, 0}, {30, 22}};
  for (const auto& [n, i] : indices) EXPECT_EQ(WG::IndiceSequences(n), i) << n;
  const std::pair<int, int> pas[] = {{6, 0}, {4, 1}, {2, 2}, {1, 3}, {3, 0}};
  for (const auto& [placesParHeure, bouton] : pas)
    EXPECT_EQ(WG::PasDesPlacesParHeure(placesParHeure), bouton) << placesParHeure;
}

// In a conversion, sequences are added or removed at either end of the day,
// the day keeping 2 to 24 of them.
TEST(ConversionGrille, TheShiftsOfTheTwoEnds) {
  WG::TEtatGrille e;
  e.ModeConversion = true;
  e.SequencesInitiales = 10;
  e.SigneDebut = e.SigneFin = +1;
  EXPECT_EQ(e.DecalageMaximalDebut(), 14);
  EXPECT_EQ(e.DecalageMaximalFin(), 14);
  e.FixerDecalageDebut(14);
  EXPECT_EQ(e.NombreDeSequences(), 24);
  EXPECT_EQ(e.DecalageMaximalFin(), 0);  // only 0 left at the end
  // The start switched to removing while 14 are chosen: -4 sequences, so the
  // start falls back to 0 and its list offers 0 to 8.
  e.SigneDebut = -1;
  e.FixerDecalageDebut(e.DecalageDebut);
  EXPECT_EQ(e.DecalageDebut, 0);
  EXPECT_EQ(e.NombreDeSequences(), 10);
  EXPECT_EQ(e.DecalageMaximalDebut(), 8);
  // Removing 3 at the start, adding 5 at the end.
  e.FixerDecalageDebut(3);
  e.FixerDecalageFin(5);
  EXPECT_EQ(e.NombreDeSequences(), 12);
  EXPECT_EQ(e.DecalageMaximalFin(), 17);
  EXPECT_EQ(e.DecalageMaximalDebut(), 13);
  // A shift that would leave fewer than 2 sequences falls back.
  e.FixerDecalageDebut(14);
  EXPECT_EQ(e.DecalageDebut, 0);
  EXPECT_EQ(e.NombreDeSequences(), 15);
  // A grid already out of range: both ends end at 0, and it ends.
  WG::TEtatGrille hors;
  hors.SequencesInitiales = 30;
  hors.SigneDebut = hors.SigneFin = +1;
  hors.DecalageFin = 3;
  hors.FixerDecalageDebut(2);
  EXPECT_EQ(hors.DecalageDebut, 0);
  EXPECT_EQ(hors.DecalageFin, 0);
  EXPECT_EQ(hors.DecalageMaximalDebut(), 0);
}

}  // namespace
}  // namespace zem::tests

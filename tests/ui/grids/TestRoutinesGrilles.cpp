// The routines every day grid shares: the kind of line before a place, a
// display kind's genre of resources, the titles of the rows (whole hours or
// the times of the places), the half-days not worked, the hatching of a
// cell, and the tables of the information lines of the blocks with their
// defaults.

#include <gtest/gtest.h>

#include "EcoleGrilles.h"
#include "framework/Exceptions.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::tests {
namespace {

TEST(RoutinesGrilles, TheLineBeforeAPlaceFollowsTheHoursAndTheAfternoonsStart) {
  struct TCas {
    int Periode, Frontiere;
    std::vector<int> Places, Attendus;
  };
  for (const TCas& cas : {
           TCas{2, 0, {0, 1, 2, 3}, {0, 1, 0, 1}},
           TCas{4, 0, {0, 1, 2, 3}, {0, 2, 1, 2}},
           // The afternoon starts within an hour: its hours start with it.
           TCas{2, 9, {8, 9, 10, 11}, {0, 0, 1, 0}},
           TCas{1, 0, {0, 5}, {0, 0}},
           TCas{0, 0, {3}, {0}},
       })
    for (std::size_t i = 0; i < cas.Places.size(); ++i)
      EXPECT_EQ(WinGrill::TypeSeparation(cas.Places[i], cas.Periode, cas.Frontiere),
                cas.Attendus[i])
          << "period " << cas.Periode << " boundary " << cas.Frontiere << " place "
          << cas.Places[i];
}

// A grid's display kind and the genre of its resources, either way, the
// high bit (a grid of the council) left out.
TEST(RoutinesGrilles, ADisplayKindGivesTheGenreOfItsResourcesAndBack) {
  const std::vector<std::pair<std::uint8_t, std::uint8_t>> affichages = {
      {WinMulti::AffichageAucun, L::Professeur},
      {WinMulti::AffichageProfesseur, L::Professeur},
      {WinMulti::AffichageGroupe, L::Groupe},
      {WinMulti::AffichageClasse, L::Classe},
      {WinMulti::AffichagePartie, L::PartieDeClasse},
      {WinMulti::AffichageSalle, L::Salle},
      {6, L::Professeur},
      {0x83, L::Classe}};
  for (const auto& [affichage, genre] : affichages)
    EXPECT_EQ(WinMulti::GenreDeLAffichage(affichage), genre) << int(affichage);
  for (const std::uint8_t genre :
       {L::Professeur, L::Groupe, L::Classe, L::PartieDeClasse, L::Salle})
    EXPECT_EQ(WinMulti::GenreDeLAffichage(WinMulti::AffichageDuGenre(genre)), genre);
  EXPECT_EQ(WinMulti::AffichageDuGenre(0x82), WinMulti::AffichageClasse);
  EXPECT_EQ(WinMulti::AffichageDuGenre(5), WinMulti::AffichageAucun);
}

TEST(RoutinesGrilles, TheRowTitlesAreTheHoursOrTheTimesOfThePlaces) {
  BaseDesGrilles base;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  std::vector<TSequenceHoraire>& heures = WinPreference::SequencesHoraires(NetBase::BaseCourante);
  heures.assign(10, TSequenceHoraire{});
  for (std::size_t h = 0; h < heures.size(); ++h) {
    heures[h].Libelle = "H" + std::to_string(h);
    heures[h].AfficheEcran = h != 3;
  }
  // Whole hours of two places: the label on the second row of the hour, an
  // hour not shown on the screen left blank.
  infos.OptionAffichageGrille = 1;
  std::vector<std::string> t;
  WinGrill::RemplirTitresLignes(t, 8, 0);
  EXPECT_EQ(t, (std::vector<std::string>{"", "H0", "", "H1", "", "H2", "", ""}));
  EXPECT_FALSE(WinGrill::TitresCentres());
  // The afternoon starting at place 5, in the middle of hour 2: from its
  // hour's second row the labels follow the afternoon's hours (places 5-6
  // under hour 2's label, 7-8 under hour 3's, not shown on the screen).
  infos.HeuresPleinesApresPause = 1;
  infos.DemiPension.FinDemiPension = 5;
  t.clear();
  WinGrill::RemplirTitresLignes(t, 10, 0);
  EXPECT_EQ(t, (std::vector<std::string>{"", "H0", "", "H1", "", "", "H2", "", "", ""}));
  // The times of the places: one title more than rows, on the lines.
  infos.OptionAffichageGrille = 0;
  infos.HeuresPleinesApresPause = 0;
  WinOuverture::TDonneesBase& d = WinOuverture::DonneesBases[0];
  ASSERT_TRUE(WinGrill::LibellesPlacesAlloues());
  d.Horaires1[0].Heure = "08h00";
  d.Horaires1[0].AfficheEcran = 1;
  d.Horaires1[1].Heure = "08h30";
  d.Horaires1[2].Heure = "09h00";
  d.Horaires1[2].AfficheEcran = 1;
  d.Horaires2[2].Heure = "09h30";
  t.clear();
  WinGrill::RemplirTitresLignes(t, 3, 0);
  EXPECT_EQ(t, (std::vector<std::string>{"08h00", "", "09h00", "09h30"}));
}

TEST(RoutinesGrilles, APlaceOfAHalfDayNotWorkedIsKnownByItsDayAndTheMiddayBreak) {
  BaseDesGrilles base;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.DemiPension.DebutDemiPension = 8;
  infos.DemiPension.FinDemiPension = 10;
  infos.ApresMidisNonTravailles[2] = 1;  // Wednesday afternoon
  infos.MatinsNonTravailles[4] = 1;      // Friday morning
  struct TCas {
    std::int64_t Place;
    bool NonOuvree;
  };
  for (const TCas& cas :
       {TCas{40 + 7, false}, TCas{40 + 8, false}, TCas{40 + 10, true}, TCas{40 + 19, true},
        TCas{80 + 7, true}, TCas{80 + 9, false}, TCas{80 + 12, false}, TCas{3, false}})
    EXPECT_EQ(WinGrill::DemiJourneeNonOuvree(cas.Place, 0), cas.NonOuvree) << cas.Place;
  // A whole day off: its break too.
  infos.MatinsNonTravailles[2] = 1;
  EXPECT_TRUE(WinGrill::DemiJourneeNonOuvree(40 + 9, 0));
}

TEST(RoutinesGrilles, HatchingRunsOnAcrossCellsAndTheGreyColourDrawsNothing) {
  const TRectangle r{0, 0, 24, 24};
  constexpr std::uint32_t gris = WinGrill::CouleurSansTrait;
  EXPECT_TRUE(WinGrill::TraitsHachures(r, 12, {gris, gris, gris}, 0, 0, 0, 0, 0).empty());
  // One colour: pairs of lines x + y = 3, 4 then 15, 16, 27, 28, 39, 40.
  const auto traits = WinGrill::TraitsHachures(r, 12, {0, gris, gris}, 0, 0, 0, 0, 0);
  std::vector<int> sommes;
  for (const auto& t : traits) {
    EXPECT_EQ(t.X0 + t.Y0, t.X1 + t.Y1) << "a diagonal rising to the right";
    EXPECT_TRUE(t.X0 == 0 || t.Y0 == 23) << "from the left or bottom edge";
    EXPECT_TRUE(t.Y1 == 0 || t.X1 == 23) << "to the top or right edge";
    sommes.push_back(t.X0 + t.Y0);
  }
  EXPECT_EQ(sommes, (std::vector<int>{3, 4, 15, 16, 27, 28, 39, 40}));
  // The next column's pattern moves on by its shift; an odd row by one more pixel.
  EXPECT_EQ(WinGrill::TraitsHachures(r, 12, {0, gris, gris}, 1, 0, 0, 5, 0).front().X0 +
                WinGrill::TraitsHachures(r, 12, {0, gris, gris}, 1, 0, 0, 5, 0).front().Y0,
            8);
  const auto impaire = WinGrill::TraitsHachures(r, 12, {0, gris, gris}, 0, 1, 0, 0, 0);
  EXPECT_EQ(impaire.front().X0 + impaire.front().Y0, 4);
  // Three colours start at 3, 7 and 11; five at 3, 7, 11, 15 and 19.
  const auto trois = WinGrill::TraitsHachures(r, 12, {1, 2, 3}, 0, 0, 0, 0, 0);
  for (const std::uint32_t couleur : {1u, 2u, 3u}) {
    int premiere = 1000;
    for (const auto& t : trois)
      if (t.Couleur == couleur) premiere = std::min(premiere, t.X0 + t.Y0);
    EXPECT_EQ(premiere, 3 + 4 * static_cast<int>(couleur - 1));
  }
  const auto cinq = WinGrill::TraitsHachures(r, 20, {1, 2, 3, 4, 5}, 0, 0, 0, 0, 0);
  int premiere5 = 1000;
  for (const auto& t : cinq)
    if (t.Couleur == 5) premiere5 = std::min(premiere5, t.X0 + t.Y0);
  EXPECT_EQ(premiere5, 19);
}

TEST(RoutinesGrilles, TheInformationTablesTakeTheirDefaultsAndAFirstInformation) {
  BaseDesGrilles base;
  WinGrill::InitialiserOrdreInfosBlocs();
  const std::uint8_t professeurs[9] = {0, 2, 4, 0, 5, 6, 7, 8, 1};
  const std::uint8_t salles[9] = {0, 1, 2, 0, 5, 6, 7, 8, 4};
  for (int table = 0; table < 2; ++table)
    for (int o = 0; o < 9; ++o) {
      EXPECT_EQ(WinGrill::OrdreInfosBlocs(table, 0, o), professeurs[o]);
      EXPECT_EQ(WinGrill::OrdreInfosBlocs(table, 4, o), salles[o]);
      EXPECT_EQ(WinGrill::OrdreInfosBlocs(table, 3, o), 0) << "parts left as they are";
    }
  EXPECT_EQ(WinGrill::OrdreInfosBlocsReference(0, 1), 2);
  EXPECT_THROW(WinGrill::OrdreInfosBlocs(2, 0, 0), EListError);
  EXPECT_THROW(WinGrill::OrdreInfosBlocs(0, 0, 9), EListError);
  // The settings of a new base give the same: they are the user's settings.
  std::array<std::uint8_t, 90> octets{};
  WinParametreUtilisateur::Services.AffichageBlocsParDefaut(octets);
  EXPECT_EQ(octets, WinParametreUtilisateur::Parametres().AffichageBlocs);
  // A first information waits, then is applied; the others follow the
  // reference's order without it, without the site when the base has none.
  WinGrill::GenreAffichageInfos = 0;
  WinGrill::DefinirInfoPrincipaleBloc(4, 1);
  EXPECT_EQ(WinGrill::OrdreInfosBlocs(1, 0, 0), 0);
  EXPECT_EQ(WinGrill::OrdreInfosBlocs(1, 0, 1), 4);
  WinGrill::DefinirInfoPrincipaleBloc(0, 1);
  EXPECT_EQ(WinGrill::OrdreInfosBlocs(1, 0, 0), 4);
  EXPECT_EQ(WinGrill::OrdreInfosBlocs(1, 0, 1), 0);
  std::vector<int> suite;
  for (int o = 2; o < 9; ++o) suite.push_back(WinGrill::OrdreInfosBlocs(1, 0, o));
  EXPECT_EQ(suite, (std::vector<int>{2, 6, 7, 8, 0, 0, 0}));
}

}  // namespace
}  // namespace zem::tests

// The disciplinary poles list and the planning of a pole: the rows' order
// with the hidden empty pole, the labels refused, the coordinator's rules,
// the planning's columns, titles and visible rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/absences/AbsencesDeTest.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "ui/resources/replacements/WinAffPoleDisciplinaire.h"

namespace zem::tests {
namespace {

namespace PolesAff = WinAffPoleDisciplinaire;
namespace PolesTable = WinPoleDisciplinaire;
namespace PolesLiens = WinRelationProfPoleDisciplinaire;

class PolesDisciplinaires : public Absen {
 protected:
  static std::vector<std::string> Libelles() {
    std::vector<std::string> v;
    for (std::size_t i = 1; i <= PolesAff::NombreLignes(); ++i) v.push_back(PolesAff::LibellePole(PolesAff::Ligne(i)->Pole));
    return v;
  }
  static std::uint32_t Pole(const char* libelle) {
    EXPECT_TRUE(PolesTable::AllerAuPoleDisciplinaireDeLibelle(libelle)) << libelle;
    return PolesTable::Unite().NumeroCourant();
  }
  static std::uint32_t Coordinateur(std::uint32_t pole) {
    return PolesTable::Unite().Valeur(pole, &TPoleDisciplinaire::Coordinateur);
  }
};

TEST_F(PolesDisciplinaires, TheEmptyPoleIsNeverShownWhateverTheSort) {
  PolesAff::ConstruireListePoles(PolesAff::ColonneLibelle);
  EXPECT_EQ(Libelles(),
            (std::vector<std::string>{"Pôle artistique", "Pôle littéraire", "Pôle scientifique"}));
  // By coordinator: the poles without one first, in the order they were
  // made; the empty pole stays out.
  ASSERT_TRUE(PolesAff::ChoisirCoordinateur(Pole("Pôle artistique"), martin_));
  PolesAff::ConstruireListePoles(PolesAff::ColonneCoordinateur);
  EXPECT_EQ(Libelles(),
            (std::vector<std::string>{"Pôle scientifique", "Pôle littéraire", "Pôle artistique"}));
  PolesAff::TrierListePoles(PolesAff::ColonneLibelle);
  EXPECT_EQ(Libelles().front(), "Pôle artistique");
  // Another column keeps the order.
  PolesAff::TrierListePoles(7);
  EXPECT_EQ(Libelles().front(), "Pôle artistique");
  EXPECT_EQ(PolesAff::LigneDuPole(Pole("Pôle littéraire")), 2u);
  EXPECT_EQ(PolesAff::LigneDuPole(Pole("")), 0u);
  EXPECT_EQ(PolesAff::Ligne(4), nullptr);
}

TEST_F(PolesDisciplinaires, LabelsAreTrimmedCutAndRefusedWhenTaken) {
  struct Cas {
    const char* nom;
    std::string libelle;
    bool accepte;
    std::string garde;  // the label kept
  };
  const Cas creations[] = {
      {"trimmed", "  Langues  ", true, "Langues"},
      {"taken, case ignored", "pôle ARTISTIQUE", false, ""},
      {"taken", "Langues", false, ""},
      {"cut to 30", std::string(35, 'x'), true, std::string(30, 'x')},
  };
  for (const Cas& c : creations) {
    SCOPED_TRACE(c.nom);
    const std::uint32_t avant = PolesTable::NombreDePolesDisciplinaires();
    EXPECT_EQ(PolesAff::CreerPole(c.libelle), c.accepte);
    EXPECT_EQ(PolesTable::NombreDePolesDisciplinaires(), avant + (c.accepte ? 1 : 0));
    if (c.accepte) {
      EXPECT_EQ(PolesAff::LibellePole(PolesTable::PoleDisciplinaireSelectionne), c.garde);
    }
  }
  const std::uint32_t langues = Pole("Langues");
  EXPECT_FALSE(PolesAff::ModifierLibellePole(langues, "Pôle littéraire"));
  EXPECT_EQ(PolesAff::LibellePole(langues), "Langues");
  EXPECT_TRUE(PolesAff::ModifierLibellePole(langues, " LANGUES "));
  EXPECT_EQ(PolesAff::LibellePole(langues), "LANGUES");
  // Deleting the chosen pole: none is chosen, its links go with it.
  PolesTable::PoleDisciplinaireSelectionne = langues;
  ASSERT_TRUE(PolesAff::ChoisirCoordinateur(langues, dupont_));
  EXPECT_TRUE(PolesAff::SupprimerPole(langues));
  EXPECT_EQ(PolesTable::PoleDisciplinaireSelectionne, 0u);
  EXPECT_FALSE(PolesLiens::ExisteRelationProfPole(langues, dupont_));
}

TEST_F(PolesDisciplinaires, TheCoordinatorJoinsThePoleAndFallsBackToTheDefaultTeacher) {
  const std::uint32_t pole = Pole("Pôle scientifique");
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  // A teacher: coordinator and member.
  ASSERT_TRUE(PolesAff::ChoisirCoordinateur(pole, martin_));
  EXPECT_EQ(Coordinateur(pole), martin_);
  EXPECT_EQ(PolesAff::ProfesseursDuPole(pole), (std::vector<std::uint32_t>{martin_}));
  // None: no coordinator, the members stay.
  ASSERT_TRUE(PolesAff::ChoisirCoordinateur(pole, 0));
  EXPECT_EQ(Coordinateur(pole), 0u);
  EXPECT_EQ(PolesAff::ProfesseursDuPole(pole).size(), 1u);
  // The default teacher coordinates but never joins.
  ASSERT_TRUE(PolesAff::ChoisirCoordinateur(pole, defaut));
  EXPECT_EQ(Coordinateur(pole), defaut);
  EXPECT_EQ(PolesAff::ProfesseursDuPole(pole).size(), 1u);
  // The members chosen: the coordinator among them stays.
  ASSERT_TRUE(PolesAff::ChoisirCoordinateur(pole, durand_));
  EXPECT_FALSE(PolesAff::DefinirProfesseursDuPole(pole, {dupont_, durand_, defaut}));
  EXPECT_EQ(Coordinateur(pole), durand_);
  std::vector<std::uint32_t> attendus = {dupont_, durand_};
  std::sort(attendus.begin(), attendus.end(), [](std::uint32_t a, std::uint32_t b) {
    return WinRessource::RangRessource(TGenreRessource::Professeur, a) <
           WinRessource::RangRessource(TGenreRessource::Professeur, b);
  });
  EXPECT_EQ(PolesAff::ProfesseursDuPole(pole), attendus);
  // ... and the coordinator left out: the default teacher takes his place.
  EXPECT_TRUE(PolesAff::DefinirProfesseursDuPole(pole, {dupont_}));
  EXPECT_EQ(Coordinateur(pole), defaut);
  EXPECT_EQ(PolesAff::ProfesseursDuPole(pole), (std::vector<std::uint32_t>{dupont_}));
}

TEST_F(PolesDisciplinaires, ThePlanningsColumnsTitlesAndVisibleRows) {
  // Tuesday to Thursday, three days visible, four places a day.
  PolesAff::TJoursPole jours{1, 3, 3};
  PolesAff::TDispositionPlanning d = PolesAff::DispositionPlanning(jours, 4, 5, 400);
  EXPECT_EQ(d.Colonnes, 12);
  EXPECT_EQ(d.ColonnesVisibles, 12);
  EXPECT_EQ(d.Lignes, 5);
  std::vector<std::string> titres;
  for (int c = 0; c < d.Colonnes; ++c) titres.push_back(PolesAff::TitreColonne(c, jours.Premier, 4));
  const std::vector<std::string> attendus = {"", "", "Mardi", "", "", "", "Mercredi", "",
                                             "", "", "Jeudi", ""};
  EXPECT_EQ(titres, attendus);
  // Two days visible at once of the five.
  d = PolesAff::DispositionPlanning({0, 4, 2}, 10, 0, 0);
  EXPECT_EQ(d.Colonnes, 50);
  EXPECT_EQ(d.ColonnesVisibles, 20);
  struct Cas {
    int lignes, hauteur, visibles;
  };
  for (const Cas& c : {Cas{0, 0, 12}, Cas{5, 100, 12}, Cas{11, 1000, 12}, Cas{30, 500, 20},
                       Cas{15, 1000, 15}, Cas{25, 300, 12}, Cas{12, 200, 8}}) {
    SCOPED_TRACE(std::to_string(c.lignes) + " rows, " + std::to_string(c.hauteur) + " pixels");
    EXPECT_EQ(PolesAff::LignesVisibles(c.lignes, c.hauteur), c.visibles);
  }
  // The days dialog: a first day after the last moves the last; a last day
  // before the first moves the first.
  jours = {1, 2, 5};
  PolesAff::ChangerPremierJour(jours, 4);
  EXPECT_EQ(jours.Dernier, 4);
  PolesAff::ChangerDernierJour(jours, 0);
  EXPECT_EQ(jours.Premier, 0);
  EXPECT_EQ(jours.Dernier, 0);
  // Back to the base's week of five days.
  WinPreference::InfosBaseCourante().JoursParSemaine = 5;
  PolesAff::ReinitialiserPlanningPole();
  EXPECT_EQ(PolesAff::JoursPole.Premier, 0);
  EXPECT_EQ(PolesAff::JoursPole.Dernier, 4);
  EXPECT_EQ(PolesAff::JoursPole.Nombre, 5);
}

}  // namespace
}  // namespace zem::tests

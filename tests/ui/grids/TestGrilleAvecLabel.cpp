// What a labelled grid shows around its grid: the course toggle of class and
// part grids, the footers of the pedagogical weights of a class's day (a
// dragged block weighing where it is dragged), and a grid's own period
// choice.

#include <gtest/gtest.h>

#include "EcoleGrilles.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/GrilleAvecLabel.h"

namespace zem::tests {
namespace {

namespace GL = GrilleAvecLabel;
namespace M = WinMulti;

TEST(GrilleAvecLabel, TheCourseToggleActsOnClassAndPartGridsAlone) {
  WinGrill::AfficherPartiesDansClasses = WinGrill::AfficherClassesDansParties = true;
  struct Cas {
    std::uint8_t Affichage;
    bool Diagnostic, Active;
    std::string Bulle;
    bool Bascule;  // a click on a grid showing resource 7 flips something
  };
  const Cas cas[] = {
      {M::AffichageClasse, false, true, "WinGrLabMasquerParties", true},
      {M::AffichagePartie, false, true, "WinGrLabMasquerClasses", true},
      {M::AffichageClasse, true, false, "WinGrLabMasquerParties", true},
      {M::AffichageProfesseur, false, false, "", false},
      {M::AffichageEleve, false, false, "", false},
      {M::AffichageSalle, false, false, "", false},
  };
  for (const Cas& c : cas) {
    const GL::TBascule b = GL::Bascule(c.Affichage, c.Diagnostic);
    EXPECT_EQ(b.Active, c.Active) << int(c.Affichage);
    EXPECT_EQ(std::string(b.Bulle), c.Bulle) << int(c.Affichage);
    EXPECT_EQ(std::string(b.Image), "AfficherCoursTous") << int(c.Affichage);
    EXPECT_EQ(GL::BasculerCours(c.Affichage, 7), c.Bascule) << int(c.Affichage);
    EXPECT_FALSE(GL::BasculerCours(c.Affichage, 0)) << int(c.Affichage);
    if (c.Bascule) {
      EXPECT_EQ(std::string(GL::Bascule(c.Affichage, false).Image), "AfficherCoursSelection");
      GL::BasculerCours(c.Affichage, 7);
    }
  }
  // A class grid without its parts' courses offers to show them.
  WinGrill::AfficherPartiesDansClasses = false;
  EXPECT_EQ(std::string(GL::Bascule(M::AffichageClasse, false).Bulle), "WinGrLabAfficherParties");
  WinGrill::AfficherPartiesDansClasses = true;
}

TEST(GrilleAvecLabel, FootersWeighTheDayAndTheBlockWhereItIsDragged) {
  EcoleGrilles e;
  // Monday morning: 2 hours of maths; Tuesday: an hour of French.
  const std::uint32_t maths = e.Cours(e.Maths, 4, AB, {{L::Classe, e.c6A}}, 0);
  e.Cours(e.Francais, 2, AB, {{L::Classe, e.c6A}}, 20);
  WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
  WinInfoPoids::ModifierPoidsDesRelations(5, {e.c6A}, {e.Maths, e.Francais});
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Midday between places 10 and 11 of the day.
  infos.DemiPension.DebutDemiPension = infos.DemiPension.FinDemiPension = 10;
  infos.LimitePoidsMatin = infos.LimitePoidsApresMidi = infos.LimitePoidsJournee = 0;
  // No limit: no footers.
  EXPECT_FALSE(GL::PiedsVisibles(M::AffichageClasse, e.c6A));
  infos.LimitePoidsMatin = 9;
  EXPECT_TRUE(GL::PiedsVisibles(M::AffichageClasse, e.c6A));
  EXPECT_TRUE(GL::PiedsVisibles(M::AffichagePartie, e.g1));
  EXPECT_FALSE(GL::PiedsVisibles(M::AffichageProfesseur, e.Dupont));
  EXPECT_FALSE(GL::PiedsVisibles(M::AffichageClasse, 0));

  const GL::TPoidsJour lundi =
      GL::PoidsDuPied(M::AffichageClasse, e.c6A, 0, AnneeEntiere, {}, 0, 0);
  const GL::TPoidsJour mardi =
      GL::PoidsDuPied(M::AffichageClasse, e.c6A, 1, AnneeEntiere, {}, 0, 0);
  EXPECT_GT(lundi.Totaux[0], 0u);
  EXPECT_EQ(lundi.Totaux[1], lundi.Totaux[0]);  // the whole day holds the morning
  EXPECT_EQ(lundi.Totaux[2], 0u);
  EXPECT_EQ(mardi.Totaux[0] * 2, lundi.Totaux[0]);
  // Past the morning's limit in red, the spans without a limit never.
  EXPECT_EQ(lundi.Depasses, (std::array<bool, 3>{lundi.Totaux[0] > 9, false, false}));
  infos.LimitePoidsMatin = 1;
  EXPECT_TRUE(GL::PoidsDuPied(M::AffichageClasse, e.c6A, 0, AnneeEntiere, {}, 0, 0).Depasses[0]);
  // A half of the class weighs its class's day.
  EXPECT_EQ(GL::PoidsDuPied(M::AffichagePartie, e.g1, 0, AnneeEntiere, {}, 0, 0).Totaux,
            lundi.Totaux);
  // The maths dragged to Tuesday morning: Monday empties, Tuesday takes it.
  const GL::TPoidsJour lundiDeplace =
      GL::PoidsDuPied(M::AffichageClasse, e.c6A, 0, AnneeEntiere, {maths}, AB, 22);
  const GL::TPoidsJour mardiDeplace =
      GL::PoidsDuPied(M::AffichageClasse, e.c6A, 1, AnneeEntiere, {maths}, AB, 22);
  EXPECT_EQ(lundiDeplace.Totaux, (std::array<std::uint64_t, 3>{0, 0, 0}));
  EXPECT_EQ(mardiDeplace.Totaux[0], mardi.Totaux[0] + lundi.Totaux[0]);
  // A teacher's grid has no footers to weigh.
  EXPECT_EQ(GL::PoidsDuPied(M::AffichageProfesseur, e.Dupont, 0, AnneeEntiere, {}, 0, 0),
            GL::TPoidsJour{});
}

TEST(GrilleAvecLabel, WithASinglePeriodPickingWeeksChangesNothing) {
  EcoleGrilles e;
  ASSERT_LE(WinPeriode::NombreDePeriodes(), 1u);
  GL::TDomaineGrille d{3, TypeDomaineHebdomadaire::Intervalle(1, 10), 0};
  const GL::TDomaineGrille avant = d;
  EXPECT_FALSE(GL::ChoisirPeriode(1, TypeDomaineHebdomadaire::Intervalle(12, 20),
                                  M::AffichageClasse, d));
  EXPECT_EQ(d.Calendrier, avant.Calendrier);
  EXPECT_EQ(d.Semaines, avant.Semaines);
}

}  // namespace
}  // namespace zem::tests

// The absences grid on the offscreen platform, as a user drives it: a
// teacher chosen, an absence painted on his week, a substitute taken from the
// selection pop-up, the row expanded, its subject changed, the absence
// deleted; three teachers asked once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinPlAbs.h"
#include "features/absences/ecrans/FicGrAbs.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/menu/FicSelec.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace Ab = WinAbsence;
namespace W = WinAbsen;

// Every absence of a teacher as (first, last, decision).
std::vector<std::array<std::int32_t, 3>> AbsencesDe(std::uint32_t prof) {
  std::vector<std::array<std::int32_t, 3>> v;
  Ab::ParcourirAbsences(Ab::IndexProfesseurDebut, [&] {
    const TAbsence& a = *Ab::Unite().Tampon();
    if (a.Professeur == prof) v.push_back({a.PlaceDebut, a.PlaceFin, Ab::RemplacantAbsenceCourante()});
    return false;
  });
  return v;
}

struct GrilleAbsencesDeTest {
  explicit GrilleAbsencesDeTest(std::vector<std::uint32_t> profs, int semaine) {
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    for (std::uint32_t p : profs) Traces::AjouterEnFin(p, WinAffichage::InfosListe(2).Selection);
    W::SemainesGrilleAbsences = TypeDomaineHebdomadaire{};
    W::SemainesGrilleAbsences.Inclure(semaine);
    EXPECT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
    WinPlAbs::MotifCourant = WinMotifAbsence::Unite().NumeroCourant();
    Fiche.resize(1000, 800);
    Fiche.PanelGrilleAbsences->resize(1000, 800);
    Fiche.Entrer();
    QApplication::processEvents();
  }
  ~GrilleAbsencesDeTest() {
    Fiche.Sortir();
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
  }
  // A press on a cell, a drag to another of the same day, a release.
  void Glisser(int jour, int de, int a) {
    Fiche.GrilleAbsencesSurGrilleMouseDown(jour, de);
    Fiche.GrilleAbsencesSurGrilleMouseMove(jour, a);
    Fiche.GrilleAbsencesSurGrilleMouseUp(jour, a);
  }
  TFicheGrilleAbsences Fiche;
};

TEST(FicheGrilleAbsences, AnAbsenceIsPaintedReplacedExpandedAndDeleted) {
  EcoleGrilles e;
  // Dupont teaches maths on Tuesday, places 4 and 5 of the day, every week.
  e.Cours(e.Maths, 2, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 4);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Martin));
  ASSERT_TRUE(WinProfesseur::ModifierRemplacantPotentielProfesseurCourant(true));
  CompteurModifications modifications;
  GrilleAbsencesDeTest g({e.Dupont}, 2);
  TFicheGrilleAbsences& f = g.Fiche;
  EXPECT_TRUE(f.GrilleAbsences->isEnabled());
  EXPECT_TRUE(f.RdBtnRemplacants->isEnabled());
  // Tuesday painted from its first place to its tenth.
  g.Glisser(1, 0, 9);
  const std::int32_t debut = W::PlaceAbsenceDePlaceGrille(20, 2);
  EXPECT_EQ(AbsencesDe(e.Dupont), (std::vector<std::array<std::int32_t, 3>>{{debut, debut + 9, 0}}));
  EXPECT_GE(modifications.Nombre, 1);
  ASSERT_EQ(f.Lignes().NombreLignesVisibles(), 1u);
  EXPECT_EQ(f.Lignes().Ligne(0).NombrePlaces, 2u);
  EXPECT_EQ(WinPlAbs::MotifCellule(20), static_cast<std::int32_t>(WinPlAbs::MotifCourant));

  // Substitutes, on the course's two places: Martin chosen in the pop-up.
  f.RdBtnRemplacants->click();
  EXPECT_TRUE(WinPlAbs::SaisieRemplacements);
  bool vu = false;
  QTimer::singleShot(0, [&] {
    TFicheSelection& s = FicSelec::Fiche();
    for (std::uint32_t i = 1; i <= s.Selection().NombreLignesListe(); ++i) {
      const auto li = s.Selection().LigneDe(i);
      if (!li || li->Numero != e.Martin) continue;
      vu = true;
      s.ListeSelection->ViderSelection();
      s.ListeSelection->SelectionnerLigne(static_cast<int>(i));
      s.ListeSelection->ListeInterne()->SurSelection(*s.ListeSelection->ListeInterne());
    }
    if (vu)
      s.BoutonValider->click();
    else
      s.BoutonAnnulerClick();
  });
  g.Glisser(1, 4, 5);
  EXPECT_TRUE(vu);
  const auto martin = static_cast<std::int32_t>(e.Martin);
  EXPECT_EQ(AbsencesDe(e.Dupont), (std::vector<std::array<std::int32_t, 3>>{
                                      {debut, debut + 3, 0},
                                      {debut + 4, debut + 5, martin},
                                      {debut + 6, debut + 9, 0},
                                  }));
  // The list: one absence row, its course row under it once expanded.
  ASSERT_EQ(f.Lignes().NombreLignesVisibles(), 1u);
  EXPECT_EQ(f.Lignes().Ligne(0).Remplacant, martin);
  EXPECT_TRUE(f.Lignes().Ligne(0).CourrierAEnvoyer);
  f.BasculerDeploiement(0);
  ASSERT_EQ(f.Lignes().NombreLignesVisibles(), 2u);
  EXPECT_EQ(f.Lignes().Ligne(1).Remplacant, martin);

  // Its subject changed in the pop-up: French.
  QTimer::singleShot(0, [&] {
    TFicheSelection& s = FicSelec::Fiche();
    for (std::uint32_t i = 1; i <= s.Selection().NombreLignesListe(); ++i) {
      const auto li = s.Selection().LigneDe(i);
      if (!li || li->Numero != e.Francais) continue;
      s.ListeSelection->ViderSelection();
      s.ListeSelection->SelectionnerLigne(static_cast<int>(i));
      s.ListeSelection->ListeInterne()->SurSelection(*s.ListeSelection->ListeInterne());
      s.BoutonValider->click();
      return;
    }
    s.BoutonAnnulerClick();
  });
  f.ChangerMatiereRemplacement(0);
  ASSERT_TRUE(Ab::AllerAAbsenceCouvrant(e.Dupont, debut + 4));
  EXPECT_EQ(Ab::Unite().Tampon()->Matiere, e.Francais);
  EXPECT_EQ(f.Lignes().Ligne(0).Matiere, e.Francais);

  // Deleted after the confirmation; a "Non" first leaves it.
  ReponsesScriptees reponses;
  reponses.Repondre(mrNo);
  f.ListeAbsencesSurSuppression(0);
  EXPECT_EQ(AbsencesDe(e.Dupont).size(), 3u);
  reponses.Repondre(mrYes);
  f.ListeAbsencesSurSuppression(0);
  EXPECT_TRUE(AbsencesDe(e.Dupont).empty());
  EXPECT_EQ(f.Lignes().NombreLignesVisibles(), 0u);
}

TEST(FicheGrilleAbsences, ThreeTeachersAreAskedOnceAndTheGestureActsForEach) {
  EcoleGrilles e;
  GrilleAbsencesDeTest g({e.Dupont, e.Martin, e.Bernard}, 3);
  TFicheGrilleAbsences& f = g.Fiche;
  EXPECT_FALSE(f.RdBtnRemplacants->isEnabled());
  ReponsesScriptees reponses;
  reponses.Repondre(mrNo);
  g.Glisser(2, 2, 3);
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard}) EXPECT_TRUE(AbsencesDe(p).empty());
  reponses.Repondre(mrYes);
  g.Glisser(2, 2, 3);
  const std::int32_t c = W::PlaceAbsenceDePlaceGrille(42, 3);
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard})
    EXPECT_EQ(AbsencesDe(p), (std::vector<std::array<std::int32_t, 3>>{{c, c + 1, 0}})) << p;
  EXPECT_EQ(f.Lignes().NombreLignesVisibles(), 3u);
}

}  // namespace
}  // namespace zem::tests

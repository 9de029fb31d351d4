// The absences grid on the offscreen platform, as a user drives it: a
// teacher chosen, an absence painted on his week, a substitute taken from the
// selection pop-up, the row expanded, its subject changed, the absence
// deleted; three teachers asked once; the envelope of a replaced absence
// sending its letter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinAffGrAbs.h"
#include "features/absences/WinPlAbs.h"
#include "features/absences/ecrans/FicGrAbs.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/mail/XeActionPublipostageCourrier.h"
#include "store/ModesConsultation.h"
#include "store/Traces.h"
#include "ui/controls/vcleddom.h"
#include "store/WinFichier.h"
#include "ui/grids/InfosBlocs.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/CanevasEnregistreur.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/FicBlocs.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/menu/FicSelec.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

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

// The row of the pop-up whose candidate makes that decision, selected as a
// click would; 0 when there is none.
int ChoisirDansLaFenetre(TFicheGrilleAbsences& f, std::int32_t remplacant) {
  TFicheSelection& s = FicSelec::Fiche();
  for (std::uint32_t i = 1; i <= s.Selection().NombreLignesListe(); ++i) {
    const auto li = s.Selection().LigneDe(i);
    if (!li || li->Valeur2 >= f.Candidats().size() || f.Candidats()[li->Valeur2].Remplacant != remplacant)
      continue;
    s.ListeSelection->ViderSelection();
    s.ListeSelection->SelectionnerLigne(static_cast<int>(i));
    s.ListeSelection->ListeInterne()->SurSelection(*s.ListeSelection->ListeInterne());
    return static_cast<int>(i);
  }
  return 0;
}

TEST(FicheGrilleAbsences, TheChosenRowBlinksOnTheBlocksAndNobodyTakesTheDecisionBack) {
  EcoleGrilles e;
  e.Cours(e.Maths, 2, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 4);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Martin));
  ASSERT_TRUE(WinProfesseur::ModifierRemplacantPotentielProfesseurCourant(true));
  // Martin already replaces Bernard for two places in week 3 (September,
  // as week 2).
  const std::int32_t jeudi3 = W::PlaceAbsenceDePlaceGrille(60, 3);
  ASSERT_TRUE(Ab::CreerAbsence(jeudi3, jeudi3 + 1, WinPlAbs::MotifCourant, e.Bernard,
                               static_cast<std::int32_t>(e.Martin), e.Maths));
  GrilleAbsencesDeTest g({e.Dupont}, 2);
  TFicheGrilleAbsences& f = g.Fiche;
  g.Glisser(1, 0, 9);
  f.RdBtnRemplacants->click();
  const std::int32_t debut = W::PlaceAbsenceDePlaceGrille(20, 2);
  const auto& texte = InfosBlocs::Services.TexteAbsencePlace;
  ASSERT_TRUE(texte);
  // Before any choice the blocks say nothing is decided.
  EXPECT_EQ(texte(24), "Aucun");
  bool aucun = false, clignote = false, eteint = false;
  std::string propose;
  std::vector<std::uint32_t> totaux;
  QTimer::singleShot(0, [&] {
    // Martin's replacements over the pop-up's period: the year, his week,
    // his month.
    TXebsSkinComboBox& periode = *FicSelec::Fiche().ComboPeriodeRemplacant;
    const auto totalMartin = [&] {
      for (const auto& c : f.Candidats())
        if (c.Remplacant == static_cast<std::int32_t>(e.Martin)) return c.Total;
      return 999u;
    };
    totaux.push_back(totalMartin());
    for (int i : {0, 1}) {
      periode.setCurrentIndex(i);
      emit periode.activated(i);
      totaux.push_back(totalMartin());
    }
    aucun = ChoisirDansLaFenetre(f, 0) != 0;
    ASSERT_NE(ChoisirDansLaFenetre(f, static_cast<std::int32_t>(e.Martin)), 0);
    // Martin proposed on the course's two places, the timer blinking it.
    clignote = WinPlAbs::Proposition.Clignotant && f.TimerAbsences->isActive() &&
               WinPlAbs::Proposition.Places == std::vector<std::int32_t>{24, 25};
    propose = texte(24);
    f.TimerAbsencesOnTimer();
    eteint = !WinPlAbs::Proposition.Clignotant && texte(24) == "Aucun";
    FicSelec::Fiche().BoutonValider->click();
  });
  g.Glisser(1, 4, 5);
  EXPECT_EQ(totaux, (std::vector<std::uint32_t>{2, 0, 2}));
  EXPECT_TRUE(aucun);
  EXPECT_TRUE(clignote);
  EXPECT_EQ(propose, WinProfesseur::LibelleProfesseur(e.Martin, 3));
  EXPECT_TRUE(eteint);
  // Once chosen, the blinking stops and the blocks say the decision.
  EXPECT_FALSE(f.TimerAbsences->isActive());
  EXPECT_TRUE(WinPlAbs::Proposition.Places.empty());
  EXPECT_EQ(texte(24), WinProfesseur::LibelleProfesseur(e.Martin, 3));
  const auto martin = static_cast<std::int32_t>(e.Martin);
  EXPECT_EQ(AbsencesDe(e.Dupont), (std::vector<std::array<std::int32_t, 3>>{
                                      {debut, debut + 3, 0},
                                      {debut + 4, debut + 5, martin},
                                      {debut + 6, debut + 9, 0}}));
  // "Aucun" over the same places: nothing decided any more, one absence.
  QTimer::singleShot(0, [&] {
    if (ChoisirDansLaFenetre(f, 0) != 0)
      FicSelec::Fiche().BoutonValider->click();
    else
      FicSelec::Fiche().BoutonAnnulerClick();
  });
  g.Glisser(1, 4, 5);
  EXPECT_EQ(AbsencesDe(e.Dupont), (std::vector<std::array<std::int32_t, 3>>{{debut, debut + 9, 0}}));
}

// The teacher's course block over his absence, painted on a canvas that
// records it: each place in the reason's colour with what becomes of the
// course there; a place whose decision differs between the shown weeks
// hatched.
TEST(FicheGrilleAbsences, TheBlockPaintsEachAbsentPlaceWithItsDecision) {
  EcoleGrilles e;
  const std::uint32_t cours = e.Cours(e.Maths, 3, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 4);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::uint32_t maladie = WinMotifAbsence::Unite().NumeroCourant();
  const TColor couleur = WinMotifAbsence::CouleurMotifAbsence(maladie);
  const auto martin = static_cast<std::int32_t>(e.Martin);
  // Week 2: the first place replaced by Martin, the second a study hall,
  // the third nothing decided; week 3: the first place only, nothing
  // decided.
  const std::int32_t d2 = W::PlaceAbsenceDePlaceGrille(24, 2), d3 = W::PlaceAbsenceDePlaceGrille(24, 3);
  for (const auto& [debut, fin, decision] :
       {std::array<std::int32_t, 3>{d2, d2, martin}, {d2 + 1, d2 + 1, -1}, {d2 + 2, d2 + 2, 0},
        {d3, d3, 0}})
    ASSERT_TRUE(Ab::CreerAbsence(debut, fin, maladie, e.Dupont, decision, e.Maths));
  const auto peindre = [&](TFicheGrilleAbsences& f) {
    CanevasEnregistreur c;
    for (const auto& b : f.GrilleAbsences->Ligne(1).Blocs())
      if (b->PositionCours(cours) > 0) {
        const TRectangle r = b->Bornes();
        FicBlocs::PeindreBloc(c, *b, *f.GrilleAbsences, QRect(0, 0, r.Largeur(), r.Hauteur()));
        return c;
      }
    ADD_FAILURE() << "no block of the course";
    return c;
  };
  const auto rempli = [](const CanevasEnregistreur& c, TColor couleurCherchee) {
    int n = 0;
    for (const auto& r : c.Remplissages) n += r.Couleur == couleurCherchee ? 1 : 0;
    return n;
  };
  {
    GrilleAbsencesDeTest g({e.Dupont}, 2);
    const CanevasEnregistreur c = peindre(g.Fiche);
    const std::vector<std::string> textes = c.TextesEcrits();
    const std::vector<std::string> attendus = {WinProfesseur::LibelleProfesseur(e.Martin, 3),
                                               "Permanence", "Aucun"};
    // After the course's own lines, the places in order.
    ASSERT_GE(textes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(textes.end() - 3, textes.end()), attendus);
    EXPECT_GE(rempli(c, couleur), 3) << "each absent place in the reason's colour";
    EXPECT_EQ(c.Hachures, 0);
  }
  {
    // Weeks 2 and 3 together: the first place is absent in both with
    // different decisions, the two others absent in week 2 only.
    GrilleAbsencesDeTest g({e.Dupont}, 2);
    TypeDomaineHebdomadaire deux{};
    deux.Inclure(2);
    deux.Inclure(3);
    g.Fiche.ObjetDomaineAbsence->SetDomaine(deux);
    g.Fiche.ObjetDomaineAbsenceSurPostModificationDomaine();
    const CanevasEnregistreur c = peindre(g.Fiche);
    EXPECT_GE(c.Hachures, 1) << "the reasons differ between the weeks";
  }
}

// A substitute's grid holds the course he takes over from an absent
// colleague: its replaced places white, the first saying "Remplacement",
// the second the subject of the replacement; nothing in a week where he
// replaces nobody.
TEST(FicheGrilleAbsences, TheSubstitutesGridShowsTheCourseHeTakesOver) {
  EcoleGrilles e;
  const std::uint32_t cours = e.Cours(e.Maths, 3, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 4);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::uint32_t maladie = WinMotifAbsence::Unite().NumeroCourant();
  // Week 2: Martin replaces the course's first two places, in French.
  const std::int32_t d2 = W::PlaceAbsenceDePlaceGrille(24, 2);
  ASSERT_TRUE(Ab::CreerAbsence(d2, d2 + 1, maladie, e.Dupont, static_cast<std::int32_t>(e.Martin),
                               e.Francais));
  ASSERT_TRUE(Ab::CreerAbsence(d2 + 2, d2 + 2, maladie, e.Dupont, 0, e.Maths));
  const auto bloc = [&](TFicheGrilleAbsences& f) -> TBloc* {
    for (const auto& b : f.GrilleAbsences->Ligne(1).Blocs())
      if (b->PositionCours(cours) > 0) return b.get();
    return nullptr;
  };
  {
    GrilleAbsencesDeTest g({e.Martin}, 2);
    EXPECT_EQ(g.Fiche.CoursRemplaces().Occurrences().size(), 1u);
    TBloc* b = bloc(g.Fiche);
    ASSERT_NE(b, nullptr) << "the course he takes over is on his grid";
    EXPECT_EQ(static_cast<std::int64_t>(b->Place), 24);
    EXPECT_EQ(static_cast<std::int64_t>(b->Duree), 2) << "only where he replaces it";
    CanevasEnregistreur c;
    const TRectangle r = b->Bornes();
    FicBlocs::PeindreBloc(c, *b, *g.Fiche.GrilleAbsences, QRect(0, 0, r.Largeur(), r.Hauteur()));
    const std::vector<std::string> textes = c.TextesEcrits();
    ASSERT_GE(textes.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(textes.end() - 2, textes.end()),
              (std::vector<std::string>{"Remplacement", WinMatiere::LibelleMatiere(e.Francais)}));
    EXPECT_EQ(c.Textes.back().Couleur, clBlue);
    int blancs = 0;
    for (const auto& x : c.Remplissages) blancs += x.Couleur == clWhite ? 1 : 0;
    EXPECT_GE(blancs, 2);
    // Another week: nothing replaced, no block of the course.
    TypeDomaineHebdomadaire trois{};
    trois.Inclure(3);
    g.Fiche.ObjetDomaineAbsence->SetDomaine(trois);
    g.Fiche.ObjetDomaineAbsenceSurPostModificationDomaine();
    EXPECT_TRUE(g.Fiche.CoursRemplaces().Occurrences().empty());
    EXPECT_EQ(bloc(g.Fiche), nullptr);
  }
  {
    // Two teachers shown: nobody's replacements.
    GrilleAbsencesDeTest g({e.Martin, e.Dupont}, 2);
    EXPECT_TRUE(g.Fiche.CoursRemplaces().Occurrences().empty());
  }
}

// The reasons combo is filled while hidden, so that no item is painted on
// its own and nothing says the reason changed: one item per reason, drawn
// with its colour, its label and the picture of its kind; the current
// reason kept while it exists, else the first in name order; shown again
// but while substitutes are chosen.
TEST(FicheGrilleAbsences, TheReasonsComboIsFilledHiddenAndSaysNoChange) {
  EcoleGrilles e;
  ASSERT_TRUE(WinMotifAbsence::CreerMotifAbsence(0x00A000, 1, "Affaire familiale"));
  const std::uint32_t famille = WinMotifAbsence::Unite().NumeroCourant();
  GrilleAbsencesDeTest g({e.Dupont}, 2);
  TFicheGrilleAbsences& f = g.Fiche;
  int changements = 0, visiblesPendant = 0, ajouts = 0;
  f.ComboMotifs->OnChange = [&](TXebsSkinComboBox&) { ++changements; };
  QObject::connect(f.ComboMotifs->model(), &QAbstractItemModel::rowsInserted, [&] {
    ++ajouts;
    visiblesPendant += f.ComboMotifs->isHidden() ? 0 : 1;
  });
  std::vector<std::string> libelles;
  WinMotifAbsence::ParcourirMotifsAbsence(WinMotifAbsence::IndexLibelle, [&] {
    libelles.push_back(WinMotifAbsence::LibelleMotifAbsence(WinMotifAbsence::Unite().NumeroCourant()));
    return false;
  });
  WinPlAbs::MotifCourant = famille;
  f.RemplirComboMotifs();
  EXPECT_EQ(ajouts, static_cast<int>(libelles.size()));
  EXPECT_EQ(visiblesPendant, 0) << "hidden while it is filled";
  EXPECT_EQ(changements, 0);
  EXPECT_FALSE(f.ComboMotifs->isHidden());
  ASSERT_EQ(f.ComboMotifs->count(), static_cast<int>(libelles.size()));
  for (int i = 0; i < f.ComboMotifs->count(); ++i)
    EXPECT_EQ(WinMotifAbsence::LibelleMotifAbsence(static_cast<std::uint32_t>(f.ComboMotifs->Valeur(i))),
              libelles[static_cast<std::size_t>(i)]);
  ASSERT_GE(f.ComboMotifs->ItemIndex(), 0);
  EXPECT_EQ(f.ComboMotifs->Valeur(f.ComboMotifs->ItemIndex()), static_cast<std::intptr_t>(famille));
  EXPECT_EQ(WinPlAbs::MotifCourant, famille);

  // An item as the box and the list draw it.
  CanevasEnregistreur c;
  f.ComboMotifs->OnDrawItem(*f.ComboMotifs, f.ComboMotifs->ItemIndex(), c, QRect(0, 0, 200, 18),
                            false, true);
  ASSERT_FALSE(c.Remplissages.empty());
  EXPECT_EQ(c.Remplissages.front().Couleur, 0x00A000u);
  EXPECT_EQ(c.TextesEcrits(), std::vector<std::string>{"Affaire familiale"});
  ASSERT_EQ(c.Images.size(), 1u);
  EXPECT_EQ(c.Images.front().x(), 199 - 20) << "the kind's picture at the right";

  // The current reason gone: the first in name order.
  WinPlAbs::MotifCourant = 999999;
  f.RemplirComboMotifs();
  EXPECT_EQ(f.ComboMotifs->ItemIndex(), 0);
  EXPECT_EQ(WinMotifAbsence::LibelleMotifAbsence(WinPlAbs::MotifCourant), libelles.front());
  EXPECT_EQ(changements, 0);
  // While substitutes are chosen it stays hidden.
  WinPlAbs::SaisieRemplacements = true;
  f.RemplirComboMotifs();
  EXPECT_TRUE(f.ComboMotifs->isHidden());
  WinPlAbs::SaisieRemplacements = false;
}

// The hints of the list's cells say in full what the row shows: the
// teacher, the reason, the dates, the replacement.
TEST(FicheGrilleAbsences, TheListsHintsSayWhatTheRowShows) {
  EcoleGrilles e;
  e.Cours(e.Maths, 2, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 4);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  const std::uint32_t maladie = WinMotifAbsence::Unite().NumeroCourant();
  const std::int32_t debut = W::PlaceAbsenceDePlaceGrille(20, 2);
  ASSERT_TRUE(Ab::CreerAbsence(debut, debut + 9, maladie, e.Dupont, -1, e.Maths));
  GrilleAbsencesDeTest g({e.Dupont}, 2);
  TXeSkinListe& l = *g.Fiche.ListeAbsences;
  ASSERT_TRUE(l.ShowHint);
  ASSERT_EQ(g.Fiche.Lignes().NombreLignesVisibles(), 1u);
  const auto bulle = [&](const char* nom) {
    for (int i = 1; i <= l.NombreColonnes(); ++i)
      if (l.NomColonne(i) == nom) return l.SurAccederHint(l, i, 1);
    ADD_FAILURE() << "no column " << nom;
    return std::string();
  };
  EXPECT_EQ(bulle("1"), WinProfesseur::LibelleProfesseur(e.Dupont, 3));
  EXPECT_EQ(bulle("2"), "");
  EXPECT_EQ(bulle("3"), "Maladie");
  EXPECT_EQ(bulle("4"), WinAffGrAbs::TexteDates(g.Fiche.Lignes().Ligne(0)));
  EXPECT_EQ(bulle("6"), "Permanence");
  EXPECT_EQ(bulle("7"), "");
  EXPECT_EQ(l.SurAccederHint(l, 1, 2), "") << "no row there";
}

TEST(FicheGrilleAbsences, InConsultationNothingIsEnteredNorWritten) {
  EcoleGrilles e;
  e.Cours(e.Maths, 2, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 4);
  const std::int32_t debut = W::PlaceAbsenceDePlaceGrille(20, 2);
  ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
  ASSERT_TRUE(Ab::CreerAbsence(debut, debut + 9, WinMotifAbsence::Unite().NumeroCourant(), e.Dupont,
                               0, e.Maths));
  const auto avant = AbsencesDe(e.Dupont);
  const std::uint8_t mode = WinFichier::ModeAccesBase;
  // The display made while a base was open for modification, then entered
  // on a base opened in consultation.
  GrilleAbsencesDeTest g({e.Dupont}, 2);
  TFicheGrilleAbsences& f = g.Fiche;
  f.Sortir();
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  // The consultation mode shows the absences of this week and the next.
  const TypeFonctionnalitesConsultation fonctionnalites = ModesConsultation::FonctionnalitesSession;
  ModesConsultation::FonctionnalitesSession.SemainesAvant = 0;
  ModesConsultation::FonctionnalitesSession.SemainesApres = 1;
  f.Entrer();
  {
    CompteurModifications modifications;
    EXPECT_TRUE(f.BoxSaisieMotifs->isHidden());
    EXPECT_FALSE(f.GrilleAbsences->SurGrilleMouseDown);
    EXPECT_FALSE(f.GrilleAbsences->SurGrilleMouseUp);
    EXPECT_FALSE(f.ListeAbsences->GetZemOptions().Contient(AvecSuppression));
    // Only the weeks around today may be chosen in the week editor.
    const TypeDomaineHebdomadaire consultables = WinAffAbsence::SemainesConsultables();
    EXPECT_TRUE(f.ObjetDomaineAbsence->DomaineActif() == consultables);
    int n = 0;
    for (int w = 1; w <= 52; ++w) n += consultables.Contient(w) ? 1 : 0;
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 2);
    // A gesture, a deletion, a substitute and a subject asked: nothing.
    g.Glisser(1, 0, 9);
    ASSERT_EQ(f.Lignes().NombreLignesVisibles(), 1u);
    f.ListeAbsencesSurSuppression(0);
    f.RemplacerLigne(0);
    f.ChangerMatiereRemplacement(0);
    EXPECT_EQ(AbsencesDe(e.Dupont), avant);
    EXPECT_EQ(modifications.Nombre, 0);
    // The list's rows still open and close.
    f.BasculerDeploiement(0);
    EXPECT_EQ(f.Lignes().NombreLignesVisibles(), 2u);
  }
  // Back in modification the same display is wired again.
  f.Sortir();
  ModesConsultation::FonctionnalitesSession = fonctionnalites;
  WinFichier::ModeAccesBase = mode;
  f.Entrer();
  EXPECT_FALSE(f.BoxSaisieMotifs->isHidden());
  EXPECT_TRUE(f.ObjetDomaineAbsence->DomaineActif() == TypeDomaineHebdomadaire::Plein());
  EXPECT_TRUE(f.GrilleAbsences->SurGrilleMouseDown);
  EXPECT_TRUE(f.ListeAbsences->GetZemOptions().Contient(AvecSuppression));
}

// The envelope of a replaced absence runs the letters' merge over the
// absences of its row that still wait for their letter; only a form closed
// with OK marks them sent, and in consultation no form opens.
TEST(FicheGrilleAbsences, TheEnvelopeSendsTheSubstitutesLetterAndOnlyOKMarksItSent) {
  struct Cas {
    const char* nom;
    bool consultation, reponse;
    int formes;
    bool envoye;
  };
  const Cas cas[] = {
      {"form closed", false, false, 1, false},
      {"form OK", false, true, 1, true},
      {"consultation", true, true, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcoleGrilles e;
    e.Cours(e.Maths, 2, AB, {{0, e.Dupont}, {2, e.c6A}}, 20 + 4);
    const std::int32_t debut = W::PlaceAbsenceDePlaceGrille(20, 2);
    ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
    const std::uint32_t motif = WinMotifAbsence::Unite().NumeroCourant();
    // Tuesday's course taken over by Martin, the rest of the day not.
    ASSERT_TRUE(Ab::CreerAbsence(debut, debut + 3, motif, e.Dupont, 0, e.Maths));
    ASSERT_TRUE(Ab::CreerAbsence(debut + 4, debut + 5, motif, e.Dupont,
                                 static_cast<std::int32_t>(e.Martin), e.Maths));
    const std::uint32_t remplacee = Ab::Unite().NumeroCourant();
    ASSERT_TRUE(Ab::CreerAbsence(debut + 6, debut + 9, motif, e.Dupont, 0, e.Maths));
    GrilleAbsencesDeTest g({e.Dupont}, 2);
    TFicheGrilleAbsences& f = g.Fiche;
    ASSERT_GE(f.Lignes().NombreLignesVisibles(), 1u);
    ASSERT_TRUE(f.Lignes().Ligne(0).CourrierAEnvoyer);

    int formes = 0;
    std::vector<std::uint32_t> absences;
    int destinataires = 0;
    XeActionPublipostageCourrier::Services.Executer = [&](TInfosPublipostage& infos) {
      ++formes;
      if (infos.NombreSources() == 1) absences = infos.Sources[0]->Elements[0];
      destinataires = infos.Construire(0, 0);
      return c.reponse;
    };
    const std::uint8_t mode = WinFichier::ModeAccesBase;
    if (c.consultation) WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
    f.EnvoyerCourrier(0);
    WinFichier::ModeAccesBase = mode;
    XeActionPublipostageCourrier::Services.Executer = nullptr;

    EXPECT_EQ(formes, c.formes);
    if (c.formes > 0) {
      // The replaced absence alone: one letter.
      EXPECT_EQ(absences, std::vector<std::uint32_t>{remplacee});
      EXPECT_EQ(destinataires, 1);
    }
    EXPECT_EQ(Ab::SuiviCourrierAbsence(remplacee), c.envoye ? 1 : 0);
    ASSERT_GE(f.Lignes().NombreLignesVisibles(), 1u);
    EXPECT_EQ(f.Lignes().Ligne(0).CourrierAEnvoyer, !c.envoye);
  }
}

}  // namespace
}  // namespace zem::tests

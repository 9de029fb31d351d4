// The replacement settings of a teacher: the ranges a brush stroke writes
// (fortnights, courses, the other priority, taking off, weeks of neither
// fortnight), the colours of a half cell, and the display on the offscreen
// platform (its message without a teacher, the subject buttons and the
// deletion of rows, a stroke on the grid, consultation mode).

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/replacements/FicAffRemplacement.h"
#include "ui/resources/replacements/WinAffRemplacement.h"
#include "ui/resources/replacements/WinPlagesRemplacement.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace PR = WinPlagesRemplacement;
namespace D = WinDisponibilite;
using TDomaine = TypeDomaineHebdomadaire;

// A range of the teacher as written: kind, first and last place, weeks.
using TPlage = std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, std::vector<int>>;

std::vector<int> Semaines(const TDomaine& d) {
  std::vector<int> s;
  for (int w = 1; w <= 52; ++w)
    if (d.Contient(w)) s.push_back(w);
  return s;
}

// The priority kinds of the teacher at a place, week by week.
std::set<std::pair<int, std::uint8_t>> PrioritesA(std::uint32_t professeur, std::uint32_t place) {
  std::set<std::pair<int, std::uint8_t>> r;
  for (std::uint8_t genre : {D::GD_PlageRemplacementPriorite1, D::GD_PlageRemplacementPriorite2})
    D::ParcourirDisponibilitesArticleDuGenre(
        D::GA_Professeur, professeur, genre,
        [&](void*) {
          const TDisponibilite& d = *D::Unite().Tampon();
          if (d.PlaceDebut <= place && place <= d.PlaceFin)
            for (int w : Semaines(d.DomaineDisponibilite)) r.insert({w, genre});
          return false;
        },
        nullptr, true, TDomaine{});
  return r;
}

std::set<int> SemainesDeGenre(std::uint32_t professeur, std::uint32_t place, std::uint8_t genre) {
  std::set<int> s;
  for (const auto& [w, g] : PrioritesA(professeur, place))
    if (g == genre) s.insert(w);
  return s;
}

// The weeks 1 to 8 shown: A weeks are the odd ones of the grids' school.
struct Plages : EcoleGrilles {
  TDomaine Courantes = TDomaine::Intervalle(1, 8);
  TDomaine SemA, SemB;
  int Ppj = WinTraceDispo::PlacesParJour();
  Plages() {
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    SemA = Courantes * infos.SemainesQ1;
    SemB = Courantes * infos.SemainesQ2;
  }
  std::set<int> Ens(const TDomaine& d) const {
    const std::vector<int> v = Semaines(d);
    return {v.begin(), v.end()};
  }
  // A stroke over the rectangle, written as the display writes it.
  bool Trait(std::uint32_t professeur, TZoneTrace zone, std::uint8_t priorite,
             std::uint8_t quinzaines, bool& remplacant) {
    TOccupation o;
    PR::RemplirOccupation(professeur, Courantes, o);
    const PR::TSemainesPlages s = PR::CalculerSemaines(Courantes, quinzaines);
    const bool efface = PR::ModeEffacement(o, static_cast<std::size_t>(zone.Left * Ppj + zone.Top),
                                           priorite, s, quinzaines, remplacant);
    PR::EnregistrerPlages(professeur, zone, Ppj, priorite, efface, o, s, remplacant);
    return efface;
  }
  // A place of a worked half-day of Monday, Tuesday and Thursday.
  std::uint32_t P(int jour, int place) const { return static_cast<std::uint32_t>(jour * Ppj + place); }
};

TEST(PlagesRemplacement, FortnightsAndWeeksOfTheRangesWritten) {
  Plages e;
  ASSERT_FALSE(e.SemA.Vide());
  ASSERT_FALSE(e.SemB.Vide());
  // The chosen fortnights' weeks among those shown, and whether the choice
  // is offered at all.
  const struct {
    std::uint8_t Quinzaines;
    TDomaine Attendues;
  } cas[] = {{PR::Hebdomadaire, e.SemA + e.SemB}, {PR::Quinzaine1, e.SemA}, {PR::Quinzaine2, e.SemB}};
  for (const auto& c : cas) {
    const PR::TSemainesPlages s = PR::CalculerSemaines(e.Courantes, c.Quinzaines);
    EXPECT_EQ(s.Plages, c.Attendues) << int(c.Quinzaines);
  }
  EXPECT_TRUE(PR::AvecChoixQuinzaine(e.Courantes));
  EXPECT_FALSE(PR::AvecChoixQuinzaine(e.SemA));
  // Only A weeks shown: both halves show the A fortnight.
  EXPECT_EQ(PR::QuinzaineDeMoitie(e.SemA, false), 0);
  EXPECT_EQ(PR::QuinzaineDeMoitie(e.SemA, true), 0);
  EXPECT_EQ(PR::QuinzaineDeMoitie(e.Courantes, true), 1);
}

TEST(PlagesRemplacement, APriorityNeverStaysWhereTheTeacherTeachesInTheFortnightChosen) {
  Plages e;
  // Martin teaches Monday place 4 in A weeks, Tuesday place 6 in B weeks.
  e.Cours(e.Maths, 1, A, {{L::Professeur, e.Martin}}, e.P(0, 4));
  e.Cours(e.Maths, 1, B, {{L::Professeur, e.Martin}}, e.P(1, 6));
  bool remplacant = false;
  // Priority 1 over Monday 3..5 for the A weeks: the course's place loses it.
  EXPECT_FALSE(e.Trait(e.Martin, {0, 3, 0, 5}, PR::Priorite1, PR::Quinzaine1, remplacant));
  EXPECT_TRUE(remplacant);
  EXPECT_TRUE(WinProfesseur::Unite().Valeur(e.Martin, &TProfesseur::RemplacantPotentiel));
  const std::set<int> a = e.Ens(e.SemA), b = e.Ens(e.SemB), ab = e.Ens(e.SemA + e.SemB);
  EXPECT_EQ(SemainesDeGenre(e.Martin, e.P(0, 3), D::GD_PlageRemplacementPriorite1), a);
  EXPECT_EQ(SemainesDeGenre(e.Martin, e.P(0, 4), D::GD_PlageRemplacementPriorite1), std::set<int>{});
  EXPECT_EQ(SemainesDeGenre(e.Martin, e.P(0, 5), D::GD_PlageRemplacementPriorite1), a);
  // Every week over Tuesday 6: the B weeks go, the A weeks stay.
  e.Trait(e.Martin, {1, 6, 1, 6}, PR::Priorite1, PR::Hebdomadaire, remplacant);
  EXPECT_EQ(SemainesDeGenre(e.Martin, e.P(1, 6), D::GD_PlageRemplacementPriorite1), a);
  // Priority 2 over Monday 3 replaces priority 1 there, in the weeks painted.
  e.Trait(e.Martin, {0, 3, 0, 3}, PR::Priorite2, PR::Hebdomadaire, remplacant);
  EXPECT_EQ(SemainesDeGenre(e.Martin, e.P(0, 3), D::GD_PlageRemplacementPriorite2), ab);
  EXPECT_EQ(SemainesDeGenre(e.Martin, e.P(0, 3), D::GD_PlageRemplacementPriorite1), std::set<int>{});
  (void)b;
}

TEST(PlagesRemplacement, AStrokeStartedOnTheBrushesPriorityTakesItOffForASubstituteOnly) {
  Plages e;
  bool remplacant = false;
  // Bernard is no substitute: every stroke paints, even over his ranges.
  EXPECT_FALSE(e.Trait(e.Bernard, {3, 2, 3, 3}, PR::Priorite1, PR::Hebdomadaire, remplacant));
  ASSERT_TRUE(remplacant);
  // Now a substitute, the same stroke starting on Thursday 2 takes both
  // places off.
  EXPECT_TRUE(e.Trait(e.Bernard, {3, 2, 3, 3}, PR::Priorite1, PR::Hebdomadaire, remplacant));
  EXPECT_TRUE(PrioritesA(e.Bernard, e.P(3, 2)).empty());
  EXPECT_TRUE(PrioritesA(e.Bernard, e.P(3, 3)).empty());
  // Started where the brush's priority holds in the A weeks only, a weekly
  // stroke paints.
  e.Trait(e.Bernard, {3, 2, 3, 2}, PR::Priorite1, PR::Quinzaine1, remplacant);
  EXPECT_FALSE(e.Trait(e.Bernard, {3, 2, 3, 2}, PR::Priorite1, PR::Hebdomadaire, remplacant));
  EXPECT_EQ(SemainesDeGenre(e.Bernard, e.P(3, 2), D::GD_PlageRemplacementPriorite1),
            e.Ens(e.SemA + e.SemB));
}

TEST(PlagesRemplacement, NoRangeOnAHalfDayNotWorkedNorWithoutWeeks) {
  Plages e;
  // The first place of a half-day not worked, if the school has one.
  int jour = -1, place = -1;
  for (int j = 0; j < 5 && jour < 0; ++j)
    for (int p = 0; p < e.Ppj; ++p)
      if (WinGrill::DemiJourneeNonOuvree(j * e.Ppj + p, NetBase::BaseCourante)) {
        jour = j;
        place = p;
        break;
      }
  bool remplacant = false;
  if (jour >= 0) {
    e.Trait(e.Dupont, {jour, place, jour, place}, PR::Priorite1, PR::Hebdomadaire, remplacant);
    EXPECT_TRUE(PrioritesA(e.Dupont, e.P(jour, place)).empty());
    // Nothing kept: he does not become a substitute.
    EXPECT_FALSE(remplacant);
  }
  // Weeks of neither fortnight shown: nothing is written.
  TOccupation o;
  PR::RemplirOccupation(e.Dupont, e.Courantes, o);
  PR::TSemainesPlages vide;
  EXPECT_TRUE(PR::EnregistrerPlages(e.Dupont, {0, 0, 0, 1}, e.Ppj, PR::Priorite1, false, o, vide,
                                    remplacant));
  EXPECT_TRUE(PrioritesA(e.Dupont, e.P(0, 0)).empty());
  EXPECT_FALSE(remplacant);
}

TEST(PlagesRemplacement, TheOccupationMarksEachFortnightsPrioritiesWholeOrNot) {
  Plages e;
  bool remplacant = false;
  e.Trait(e.Martin, {0, 0, 0, 0}, PR::Priorite1, PR::Hebdomadaire, remplacant);
  e.Trait(e.Martin, {0, 1, 0, 1}, PR::Priorite2, PR::Quinzaine2, remplacant);
  // Priority 1 on one A week only at place 2.
  const int premiereA = Semaines(e.SemA).front();
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, e.Martin, D::GD_PlageRemplacementPriorite1,
                                      e.P(0, 2), e.P(0, 2), TDomaine{premiereA}));
  TOccupation o;
  PR::RemplirOccupation(e.Martin, e.Courantes, o);
  EXPECT_EQ(o.A[e.P(0, 0)] & 0x07000000u, PR::BitP1 | PR::BitPlein);
  EXPECT_EQ(o.B[e.P(0, 0)] & 0x07000000u, PR::BitP1 | PR::BitPlein);
  EXPECT_EQ(o.A[e.P(0, 1)] & 0x07000000u, 0u);
  EXPECT_EQ(o.B[e.P(0, 1)] & 0x07000000u, PR::BitP2 | PR::BitPlein);
  EXPECT_EQ(o.A[e.P(0, 2)] & 0x07000000u, PR::BitP1);
}

TEST(PlagesRemplacement, HalfCellColours) {
  constexpr std::uint32_t fond = 0x808080;
  const std::uint32_t p1 = WinAffRemplacement::CouleurPriorite1, p2 = WinAffRemplacement::CouleurPriorite2;
  const WinDispo::TCouleursCellules& d = WinDispo::Couleurs;
  const struct {
    std::uint32_t Cellule;
    bool Masque, Priorites, Plein;
    std::uint32_t Fond, HachureP1, HachureDure;
  } cas[] = {
      // A whole priority 1 fills the half, unless masked or not shown.
      {PR::BitP1 | PR::BitPlein, false, true, true, p1, fond, fond},
      {PR::BitP1 | PR::BitPlein | Cellule::Bit30 | Cellule::Bit27, true, true, true, d.DureEntiere,
       fond, fond},
      {PR::BitP2 | PR::BitPlein, false, false, true, fond, fond, fond},
      // Some weeks only: hatched, the mask plays no part.
      {PR::BitP1, true, true, false, fond, p1, fond},
      {PR::BitP1 | Cellule::Bit30, false, false, false, fond, fond, d.Dure},
      // A whole unavailability fills the half without priority.
      {Cellule::Bit30 | Cellule::Bit27, false, true, true, d.DureEntiere, fond, fond},
  };
  for (const auto& c : cas) {
    const PR::TCouleursDemiCellule k = PR::CouleursDemiCellule(c.Cellule, c.Masque, c.Priorites, fond);
    EXPECT_EQ(k.Plein, c.Plein) << std::hex << c.Cellule;
    EXPECT_EQ(k.Fond, c.Fond) << std::hex << c.Cellule;
    EXPECT_EQ(k.P1, c.HachureP1) << std::hex << c.Cellule;
    EXPECT_EQ(k.Dure, c.HachureDure) << std::hex << c.Cellule;
    EXPECT_EQ(k.P2, fond);
  }
  (void)p2;
}

// ---- The display

struct EcranRemplacement : Plages {
  TFicheRemplacement* Fiche = nullptr;
  TDomaine Anciennes;
  EcranRemplacement() {
    Anciennes = WinDomaine::SemainesSelectionnees;
    WinDomaine::SemainesSelectionnees = Courantes;
    Fiche = new TFicheRemplacement;
    Fiche->resize(900, 600);
    Fiche->PanelRemplacement->setGeometry(0, 0, 900, 600);
    Fiche->show();
  }
  ~EcranRemplacement() {
    Fiche->Sortir();
    delete Fiche;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    WinDomaine::SemainesSelectionnees = Anciennes;
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
  }
  void Selectionner(const std::vector<std::uint32_t>& professeurs) {
    TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    Traces::ViderListe(s);
    for (std::uint32_t p : professeurs) Traces::InsererTrie(p, s);
  }
  int Lignes() const { return Fiche->ListeMatieres->GetRowCount() - Fiche->ListeMatieres->GetFixedRows(); }
};

TEST(FicheRemplacement, WithoutATeacherTheMessageIsShownAndNothingElse) {
  EcranRemplacement e;
  TFicheRemplacement& f = *e.Fiche;
  f.Entrer();
  EXPECT_TRUE(f.PanelMessage->isVisible());
  EXPECT_EQ(DepuisQString(f.PanelMessage->text()),
            Traduction::Traduire("FicAffRemplacementSelectionnerProf"));
  EXPECT_FALSE(f.PanelPlages->isVisible());
  EXPECT_GT(f.PanelMessage->width(), 0);
  // A stroke without a teacher writes nothing.
  f.GrilleMouseDown(0, 0);
  f.GrilleMouseUp();
  EXPECT_FALSE(f.EnDeplacement());
}

TEST(FicheRemplacement, TheFirstTeacherSelectedHisSubjectsAndTheirDeletion) {
  EcranRemplacement e;
  TFicheRemplacement& f = *e.Fiche;
  // Martin teaches maths; a French link exists but he is no substitute yet.
  e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Martin}}, e.P(0, 4));
  ASSERT_TRUE(WinRelationRemplacantMatiere::CreerRelation(e.Martin, e.Francais));
  e.Selectionner({e.Martin, e.Bernard});
  f.Entrer();
  EXPECT_FALSE(f.PanelMessage->isVisible());
  EXPECT_TRUE(f.PanelPlages->isVisible());
  EXPECT_EQ(f.ProfesseurAffiche(), std::min(e.Martin, e.Bernard));
  e.Selectionner({e.Martin});
  f.Actualiser(0);
  EXPECT_EQ(f.ProfesseurAffiche(), e.Martin);
  // Not a substitute: his links are not shown.
  EXPECT_EQ(e.Lignes(), 0);
  // The subjects he teaches: the French link goes, maths comes, and he
  // becomes a substitute.
  f.BtnMatieresEnseigneesClick();
  f.Actualiser(0);
  EXPECT_TRUE(f.EstRemplacant());
  EXPECT_EQ(f.MatieresAffichees(), (std::vector<std::uint32_t>{e.Maths}));
  // Choosing subjects: those he has are not offered; cancelled, nothing
  // changes; the first one offered taken.
  TCompositionAffichage composition;
  composition.GenreListe = 2;
  WinAffichage::DefinirCompositionCourante(&composition);
  std::vector<std::string> offertes;
  std::vector<std::uint32_t> reponse;
  WinAffRessource::ServicesModification.ChoisirPlusieurs = [&](const WinAffRessource::TChoixParametre& c) {
    offertes.clear();
    for (std::uint32_t i = 0; i < c.NombreLignes; ++i) offertes.push_back(c.Texte(i, 1));
    return reponse;
  };
  f.BtnChoisirMatieresClick();
  const std::string maths = WinMatiere::Unite().Vue()[e.Maths].Libelle.str();
  const std::string francais = WinMatiere::Unite().Vue()[e.Francais].Libelle.str();
  EXPECT_EQ(std::count(offertes.begin(), offertes.end(), maths), 0);
  EXPECT_EQ(std::count(offertes.begin(), offertes.end(), francais), 1);
  EXPECT_EQ(f.MatieresAffichees(), (std::vector<std::uint32_t>{e.Maths}));
  reponse = {static_cast<std::uint32_t>(
      std::find(offertes.begin(), offertes.end(), francais) - offertes.begin() + 1)};
  f.BtnChoisirMatieresClick();
  EXPECT_EQ(f.MatieresAffichees().size(), 2u);
  EXPECT_TRUE(WinRelationRemplacantMatiere::ExisteRelation(e.Martin, e.Francais));
  WinAffRessource::ServicesModification.ChoisirPlusieurs = nullptr;
  WinAffichage::DefinirCompositionCourante(nullptr);
  // Every subject, in name order, each once.
  f.BtnToutesLesMatieresClick();
  std::vector<std::uint32_t> toutes = f.MatieresAffichees();
  ASSERT_EQ(e.Lignes(), static_cast<int>(toutes.size()));
  EXPECT_NE(std::find(toutes.begin(), toutes.end(), e.Francais), toutes.end());
  EXPECT_EQ(std::count(toutes.begin(), toutes.end(), e.Maths), 1);
  // The maths row deleted: the link goes, he stays a substitute.
  const auto rang = std::find(toutes.begin(), toutes.end(), e.Maths) - toutes.begin();
  TZemCustomList& l = *f.ListeMatieres->ListeInterne();
  l.ViderSelection();
  l.SelectionnerLigne(static_cast<int>(rang) + l.FixedRows());
  f.ListeMatieresSurSuppression();
  EXPECT_EQ(std::count(f.MatieresAffichees().begin(), f.MatieresAffichees().end(), e.Maths), 0);
  EXPECT_EQ(f.MatieresAffichees().size(), toutes.size() - 1);
  EXPECT_TRUE(WinProfesseur::Unite().Valeur(e.Martin, &TProfesseur::RemplacantPotentiel));
}

TEST(FicheRemplacement, AStrokeOnTheGridWritesItsRangesAtTheRelease) {
  EcranRemplacement e;
  TFicheRemplacement& f = *e.Fiche;
  e.Selectionner({e.Bernard});
  f.Entrer();
  EXPECT_TRUE(f.PanelChoixQuinzaine->isVisibleTo(f.PanelChoixPriorite));
  f.BtnPriorite2Click();
  f.RBQuinzaineMouseUp(3);
  f.GrilleMouseDown(1, 2);
  f.GrilleMouseMove(3, 4);
  // While the mouse moves nothing is written; the cells show the stroke.
  EXPECT_TRUE(PrioritesA(e.Bernard, e.P(1, 2)).empty());
  EXPECT_NE(f.Occupation().B[e.P(2, 3)] & PR::BitP2, 0u);
  EXPECT_EQ(f.Occupation().A[e.P(2, 3)] & PR::BitP2, 0u);
  // Dragged back: the rectangle shrinks.
  f.GrilleMouseMove(1, 3);
  EXPECT_EQ(f.Occupation().B[e.P(2, 3)] & PR::BitP2, 0u);
  f.GrilleMouseUp();
  f.Actualiser(0);
  const std::set<int> b = e.Ens(e.SemB);
  for (std::uint32_t p : {e.P(1, 2), e.P(1, 3)})
    EXPECT_EQ(SemainesDeGenre(e.Bernard, p, D::GD_PlageRemplacementPriorite2), b);
  EXPECT_TRUE(PrioritesA(e.Bernard, e.P(1, 4)).empty());
  EXPECT_TRUE(f.EstRemplacant());
  // Only A weeks shown: the fortnight choice goes, every week is chosen.
  WinDomaine::SemainesSelectionnees = e.SemA;
  f.Actualiser(0);
  EXPECT_FALSE(f.PanelChoixQuinzaine->isVisibleTo(f.PanelChoixPriorite));
  EXPECT_EQ(f.Quinzaines(), PR::Hebdomadaire);
}

TEST(FicheRemplacement, InConsultationTheGridTakesNoStrokeAndTheButtonsAreOff) {
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  EcranRemplacement e;
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  TFicheRemplacement& f = *e.Fiche;
  e.Selectionner({e.Dupont});
  f.Entrer();
  EXPECT_FALSE(f.BtnToutesLesMatieres->isEnabled());
  f.GrilleMouseDown(0, 0);
  f.GrilleMouseUp();
  EXPECT_TRUE(PrioritesA(e.Dupont, e.P(0, 0)).empty());
  f.BtnToutesLesMatieresClick();
  EXPECT_FALSE(WinProfesseur::Unite().Valeur(e.Dupont, &TProfesseur::RemplacantPotentiel));
}

}  // namespace
}  // namespace zem::tests

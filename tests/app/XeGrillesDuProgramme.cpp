// The timetable grids in the program, on the generated collège opened from
// its file, as a user reaches them: two courses swapped from the grids of
// the timetable display (an Alt-click on the selected course, then a click
// on the other course in the second grid, then "Permuter"); teachers added
// to the course planning through the selection pop-up of its "Professeurs"
// button, the planning laid out in the room it is given; from there the
// window of a teacher's courses not placed, whose "Placement manuel" brings
// the course up on the teacher's timetable; and the planning's days kept
// with each base. With ZEM_CAPTURES naming a
// folder, pictures of the steps are written there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "features/absences/ecrans/FicGrilleAbsenceClasse.h"
#include "features/absences/ecrans/FicRubriActualisee.h"
#include "ui/grids/extraction/WinRessoExtraits.h"
#include <QListWidget>
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "ProgrammeDeTest.h"
#include "app/FicAffGrilleZoom.h"
#include "app/noyau/WinAffichage.h"
#include "framework/ArrayOfCardinal.h"
#include "app/noyau/WinApplicationZem.h"
#include "store/Traces.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/courses/WinAffCours.h"
#include "ui/resources/courses/FicRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/resources/WinAffPlanning.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/relations/WinPreference.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/placement/violations/WinDefViolations.h"
#include "ui/grids/FicLegendeDiagnostic.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "ui/menu/FicMenus.h"
#include "solver/placement/windows/FicCalcu.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/FicBlocs.h"
#include "ui/grids/GlissementBloc.h"
#include "ui/grids/FicPermutationCours.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinGrillPermutations.h"
#include "ui/grids/WinMulti.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinResso.h"
#include "ui/grids/planning/FicAffPlanning.h"
#include "ui/grids/planning/FicCfgPl.h"
#include "ui/menu/FicResso.h"
#include "ui/menu/FicSelec.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {
namespace {

namespace Z = AffichageGrilleZoom;
namespace RCR = WinRelationCoursRessource;

// A press (with keys) or a release of the left button at a point of a widget.
void Souris(QWidget* w, QEvent::Type type, QPoint p, Qt::KeyboardModifiers touches = {}) {
  const Qt::MouseButtons tenus =
      type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, tenus, touches);
  QApplication::sendEvent(w, &e);
}
void Cliquer(QWidget* w, QPoint p, Qt::KeyboardModifiers touches = {}) {
  Souris(w, QEvent::MouseButtonPress, p, touches);
  Souris(w, QEvent::MouseButtonRelease, p, touches);
}

// The visible shape of a course block holding the course.
TBlocShape* FormeDuCours(const TGrilleZoom& g, std::uint32_t cours) {
  for (TBlocShape* s : g.PanneauCellules()->findChildren<TBlocShape*>())
    if (s->isVisible() && s->Bloc() && s->Bloc() != g.BlocCourant() &&
        s->Bloc() != g.BlocFantome() && s->Bloc()->NombreCours() == 1 &&
        s->Bloc()->Cours(1) == cours)
      return s;
  return nullptr;
}

void Capturer(QWidget* w, const char* nom) {
  const char* dossier = std::getenv("ZEM_CAPTURES");
  if (!dossier || !*dossier || !w) return;
  w->window()->grab().save(VersQString(std::string(dossier) + "/" + nom + ".png"));
}

std::int32_t PlaceDuCours(std::uint32_t cours) {
  TCours c{};
  EXPECT_TRUE(WinCours::Unite().CopierArticle(cours, &c));
  return c.Place;
}

class GrillesDuProgramme : public tests::ProgrammeDeTest {
 protected:
  void SetUp() override {
    tests::ProgrammeDeTest::SetUp();
    if (HasFatalFailure()) return;
    fichier_ = Generer("College.ZEM", 1);
    ASSERT_TRUE(WinFichier::OuvrirBase(fichier_));
    reponses_->ReponseParDefaut(mrYes);
  }
  void TearDown() override {
    Z::IndiceZoom = 0;
    Z::Sauvees = {};
    tests::ProgrammeDeTest::TearDown();
  }
  // The generated collège of a seed written to its file, then let go.
  std::string Generer(const std::string& nom, std::uint32_t graine) {
    generateur::NouvelleBase(0);
    std::string erreur;
    EXPECT_TRUE(generateur::Generer(graine, generateur::College(), base_, &erreur)) << erreur;
    const std::string fichier = dossier_.fichier(nom);
    EXPECT_TRUE(generateur::EnregistrerBase(fichier));
    generateur::LibererBase(0);
    return fichier;
  }
  TApplicationZem& Application() const { return *TApplicationZem::Instance(); }
  // Runs the action on the selection pop-up once it is shown.
  static void SurSelection(std::function<void(TFicheSelection&)> action, int essais = 50) {
    QTimer::singleShot(0, [action, essais] {
      TFicheSelection* f = FicSelec::Instance();
      if (f && f->isVisible())
        action(*f);
      else if (essais > 0)
        SurSelection(action, essais - 1);
    });
  }
  // In the pop-up, the rows of the resources chosen selected, then validated.
  // In the pop-up, the rows of the resources chosen clicked (the first one
  // plainly, the others with Ctrl held), then validated.
  static void ChoisirDansLaSelection(TFicheSelection& f, const std::vector<std::uint32_t>& numeros) {
    TZemCustomList& liste = *f.ListeSelection->ListeInterne();
    bool premier = true;
    for (std::uint32_t r = 1; r <= f.Selection().NombreLignesListe(); ++r)
      if (const auto l = f.Selection().LigneDe(r);
          l && std::find(numeros.begin(), numeros.end(), l->Numero) != numeros.end()) {
        const QRect cellule = liste.RectangleCellule(0, static_cast<int>(r));
        ASSERT_FALSE(cellule.isEmpty()) << "row " << r << " in view";
        Cliquer(liste.viewport(), cellule.center(),
                premier ? Qt::NoModifier : Qt::ControlModifier);
        premier = false;
      }
    EXPECT_EQ(f.ListeSelection->NombreLignesSelectionnees(), static_cast<int>(numeros.size()));
    Capturer(&f, "planning-selection-professeurs");
    f.BoutonValider->click();
  }
  // The course planning, teachers added through its "Professeurs" button.
  TFicheAffPlanning* PlanningDesProfesseurs(const std::vector<std::uint32_t>& professeurs) {
    EXPECT_TRUE(Application().AfficherAffichage("ZEM", "COURS", 0, "PLANNING"));
    TFicheAffPlanning* p = FicAffPlanning::FicheAffPlanning;
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    EXPECT_TRUE(p->ModeCours());
    bool montree = false;
    SurSelection([&](TFicheSelection& f) {
      montree = true;
      // Laid out as the free-resource chooser lays it out for the planning:
      // its caption, a name column and a capacity column.
      EXPECT_EQ(f.Caption(), Traduction::Traduire("WinLibreChoisirProfesseurs"));
      EXPECT_EQ(f.ListeSelection->NomColonneAffichee(1), "1");
      EXPECT_EQ(f.ListeSelection->NomColonneAffichee(2), "2");
      EXPECT_EQ(f.ListeSelection->LargeurColonneParNom("1"), 175);
      EXPECT_EQ(f.ListeSelection->LargeurColonneParNom("2"), 35);
      ChoisirDansLaSelection(f, professeurs);
    });
    Cliquer(p->BtnProfs, p->BtnProfs->rect().center());
    EXPECT_TRUE(montree) << "the selection pop-up opened";
    return p;
  }

  // A placed simple weekly course that is not locked, and a teacher of it
  // (none: 0, 0).
  std::pair<std::uint32_t, std::uint32_t> CoursPlaceDUnProfesseur(TCours& k) const {
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    for (const std::uint32_t c : base_.Cours) {
      if (!WinCours::Unite().CopierArticle(c, &k) || !WinCours::EstPlace(k.Etat) ||
          k.Etat == WinCours::Impose || k.Parente != WinCours::CoursSimple ||
          k.Periode != SemaineAB)
        continue;
      for (const std::uint32_t p : base_.Professeurs)
        if (RCR::RessourceDansCours(RCR::Professeur, p, c, annee, false, true)) return {c, p};
    }
    return {0, 0};
  }
  // The teacher's timetable shown in one grid; its grid (null when none).
  TGrilleZoom* EmploiDuTemps(std::uint32_t professeur) {
    Z::IndiceZoom = 1;
    WinAffichage::GenreRessourceCourante = RCR::Professeur;
    WinAffichage::NumeroRessourceCourante = professeur;
    EXPECT_TRUE(Application().AfficherAffichage("ZEM", "PROF", 0, "ZEM"));
    TFicheAffGrilleZoom* zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
    if (!zoom) return nullptr;
    QApplication::processEvents();
    TGrilleZoom* g = zoom->Grilles[0]->Grille();
    EXPECT_EQ(g->RessourceAffichee(), professeur);
    return g;
  }

  generateur::TBaseGeneree base_;
  std::string fichier_;
};

// Two courses swapped from the grids: the teacher's timetable in two grids,
// the course clicked, then Alt-clicked: the courses it could swap with join
// the selection and both grids enter the swap mode; the other course
// clicked in the second grid opens the swap window, whose "Permuter"
// exchanges their places.
TEST_F(GrillesDuProgramme, TwoCoursesAreSwappedFromTheGridsOfTheTimetableDisplay) {
  // The teacher's timetable in the first two grids (the resource lists that
  // choose the current resource are not built yet): the first teacher one
  // of whose courses, alone in its block, another of his could swap with.
  Z::IndiceZoom = 1;
  std::uint32_t professeur = 0, x = 0;
  std::vector<std::uint32_t> candidats;
  TFicheAffGrilleZoom* zoom = nullptr;
  for (const std::uint32_t p : base_.Professeurs) {
    WinAffichage::GenreRessourceCourante = RCR::Professeur;
    WinAffichage::NumeroRessourceCourante = p;
    ASSERT_TRUE(Application().AfficherAffichage("ZEM", "PROF", 0, "ZEM"));
    zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
    ASSERT_NE(zoom, nullptr);
    // The second grid given the same teacher, as the display keeps it.
    zoom->Sortir();
    Z::Sauvees.Genres = {WinMulti::AffichageProfesseur, WinMulti::AffichageProfesseur, 0, 0};
    Z::Sauvees.Ressources = {p, p, 0, 0};
    zoom->Entrer();
    QApplication::processEvents();
    const TGrilleZoom& g = *zoom->Grilles[0]->Grille();
    ASSERT_EQ(g.RessourceAffichee(), p);
    for (TBlocShape* s : g.PanneauCellules()->findChildren<TBlocShape*>()) {
      if (!s->isVisible() || !s->Bloc() || s->Bloc()->NombreCours() != 1 ||
          s->Bloc() == g.BlocCourant() || s->Bloc() == g.BlocFantome())
        continue;
      const std::uint32_t c = s->Bloc()->Cours(1);
      TCours k{};
      if (!WinCours::Unite().CopierArticle(c, &k) || !WinCours::EstPlace(k.Etat) ||
          k.Parente != WinCours::CoursSimple)
        continue;
      candidats = WinGrill::ChercherPermutations(RCR::Professeur, p, c, g.Semaines());
      bool visibles = !candidats.empty();
      // A swap in which both courses keep their rooms: the one that loses
      // them is told elsewhere.
      TRaisons ici = 0, laBas = 0;
      visibles = visibles && WinGrill::RaisonsPermutationCours(candidats.front(), ici, laBas) &&
                 ((ici | laBas) & RaisonSeule(50)) == 0;
      for (const std::uint32_t z : candidats)
        visibles = visibles && FormeDuCours(*zoom->Grilles[1]->Grille(), z) != nullptr;
      if (visibles) {
        professeur = p;
        x = c;
        break;
      }
    }
    WinGrill::OublierCandidatsPermutation();
    if (x != 0) break;
  }
  ASSERT_NE(x, 0u) << "a course with a swap";
  TGrilleZoom& premiere = *zoom->Grilles[0]->Grille();
  TGrilleZoom& seconde = *zoom->Grilles[1]->Grille();
  ASSERT_EQ(seconde.RessourceAffichee(), professeur);
  TBlocShape* forme = FormeDuCours(premiere, x);
  ASSERT_NE(forme, nullptr);
  Cliquer(forme, forme->rect().center());
  ASSERT_EQ(premiere.CoursSelectionnes(), std::vector<std::uint32_t>{x});
  forme = FormeDuCours(premiere, x);
  ASSERT_NE(forme, nullptr);
  Cliquer(forme, forme->rect().center(), Qt::AltModifier);
  EXPECT_TRUE(premiere.ModeAffichageCoursPermutables());
  EXPECT_TRUE(seconde.ModeAffichageCoursPermutables()) << "the display's grids go together";
  EXPECT_EQ(seconde.NumeroCoursSourcePermutation(), x);
  ASSERT_EQ(WinGrill::CandidatsPermutation(), candidats);
  QApplication::processEvents();
  Capturer(zoom->PanelGrilleZoom, "permutation-candidats");
  const std::uint32_t z = candidats.front();
  const std::int32_t placeX = PlaceDuCours(x), placeZ = PlaceDuCours(z);
  TBlocShape* autre = FormeDuCours(seconde, z);
  ASSERT_NE(autre, nullptr);
  Cliquer(autre, autre->rect().center());
  TFichePermutationCours* f = FicPermutationCours::FichePermutationCours;
  ASSERT_NE(f, nullptr) << "the swap window opened";
  EXPECT_EQ(f->CoursAPermuter, x);
  EXPECT_EQ(f->CoursPermutable, z);
  Capturer(f, "permutation-fenetre");
  f->ButtonPermuter->click();
  EXPECT_EQ(PlaceDuCours(x), placeZ);
  EXPECT_EQ(PlaceDuCours(z), placeX);
  EXPECT_FALSE(premiere.ModeAffichageCoursPermutables());
  EXPECT_FALSE(seconde.ModeAffichageCoursPermutables());
  QApplication::processEvents();
  EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
}

// A succession ban between two subjects of a class that a placed course
// breaks at its own place, the course's block held there on its teacher's
// grid (clicked, then pressed): the sheet's class row shows the subject
// rules' letter framed while the base calculates with its relaxations and
// the two subjects are ticked, plain when it calculates without them.
TEST_F(GrillesDuProgramme, ABlockHeldAtItsOwnPlaceShowsTheSubjectRuleItBreaksOnTheSheet) {
  namespace CM = WinContrainteMatiereClasse;
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  // Two placed single courses of one class, of two subjects, the second
  // right after the first on a day; the second's teacher.
  std::uint32_t x = 0, y = 0, classe = 0, professeur = 0;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  std::vector<std::pair<std::uint32_t, TCours>> places;
  for (const std::uint32_t c : base_.Cours) {
    TCours k{};
    if (WinCours::Unite().CopierArticle(c, &k) && WinCours::EstPlace(k.Etat) &&
        k.Parente == WinCours::CoursSimple && k.Periode == SemaineAB)
      places.emplace_back(c, k);
  }
  for (const auto& [cy, ky] : places) {
    for (const auto& [cx, kx] : places) {
      if (kx.Place != ky.Place + ky.Duree || kx.Place % parJour == 0 || kx.Matiere == ky.Matiere)
        continue;
      for (const std::uint32_t k : base_.Classes)
        if (RCR::RessourceDansCours(RCR::Classe, k, cx, annee, false, true) &&
            RCR::RessourceDansCours(RCR::Classe, k, cy, annee, false, true)) {
          classe = k;
          break;
        }
      for (const std::uint32_t p : base_.Professeurs)
        if (RCR::RessourceDansCours(RCR::Professeur, p, cx, annee, false, true)) {
          professeur = p;
          break;
        }
      if (classe != 0 && professeur != 0) {
        x = cx;
        y = cy;
        break;
      }
      classe = professeur = 0;
    }
    if (x != 0) break;
  }
  ASSERT_NE(x, 0u) << "two courses of a class, one right after the other";
  TCours kx{}, ky{};
  ASSERT_TRUE(WinCours::Unite().CopierArticle(x, &kx));
  ASSERT_TRUE(WinCours::Unite().CopierArticle(y, &ky));
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(classe, ky.Matiere, kx.Matiere,
                                               CM::SuccessionInterdite, 0, false, false));
  constexpr std::uint8_t Succession = 14, GenreClasse = 2;
  TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
  auto* a =
      dynamic_cast<TAssouplissementSeuilSimple*>(jeu.Trouver(Succession, GenreClasse, Hebdo::Annee));
  ASSERT_NE(a, nullptr);
  a->Appliquer(true);
  a->Seuil = 1;
  for (const std::uint32_t m : {kx.Matiere, ky.Matiere})
    ASSERT_TRUE(WinRelationAssouplissementMatiereRessource::CreerRelationAssouplissement(
        Succession, GenreClasse, classe, m));

  Z::IndiceZoom = 1;
  WinAffichage::GenreRessourceCourante = RCR::Professeur;
  WinAffichage::NumeroRessourceCourante = professeur;
  for (const bool assouplie : {true, false}) {
    SCOPED_TRACE(assouplie ? "with relaxations" : "without");
    jeu.AvecAssouplissement = assouplie;
    ASSERT_TRUE(ViolationsDeLaBase::Activer(assouplie));
    ASSERT_TRUE(Application().AfficherAffichage("ZEM", "PROF", 0, "ZEM"));
    TFicheAffGrilleZoom* zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
    ASSERT_NE(zoom, nullptr);
    QApplication::processEvents();
    TGrilleZoom& g = *zoom->Grilles[0]->Grille();
    ASSERT_EQ(g.RessourceAffichee(), professeur);
    TBlocShape* forme = FormeDuCours(g, x);
    ASSERT_NE(forme, nullptr);
    Cliquer(forme, forme->rect().center());
    ASSERT_EQ(g.CoursSelectionnes(), std::vector<std::uint32_t>{x});
    // Clicked again, the course is evaluated and its block becomes the
    // grid's current block, where it stands.
    forme = FormeDuCours(g, x);
    ASSERT_NE(forme, nullptr);
    Cliquer(forme, forme->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(WinGrill::CoursEvalue(), x);
    ASSERT_NE(g.BlocCourant(), nullptr);
    TBlocShape* tenue = nullptr;
    for (TBlocShape* s : g.PanneauCellules()->findChildren<TBlocShape*>())
      if (s->isVisible() && s->Bloc() == g.BlocCourant()) tenue = s;
    ASSERT_NE(tenue, nullptr);
    const QPoint milieu = tenue->rect().center();
    Souris(tenue, QEvent::MouseButtonPress, milieu);
    EXPECT_EQ(Glissement::BlocTenu.Cours, x);
    EXPECT_EQ(Glissement::BlocTenu.Place, kx.Place);
    TFicheCours* fiche = FicRubri::Fiche();
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->isVisible());
    const int indice = WinRubri::CategorieClasse + 1;
    int ligne = 0;
    TSelectionCours& s = WinRubri::SelectionCourante();
    for (int l = 1; l < s.NombreParCategorie[WinRubri::CategorieClasse]; ++l) {
      const TNoeudSelection* n = WinRubri::NoeudDeCategorie(l + 1, WinRubri::CategorieClasse, s);
      if (n && static_cast<std::uint32_t>(n->Numero) == classe) ligne = l;
    }
    ASSERT_NE(ligne, 0) << "the class on the sheet";
    TAffichageDiagnostic* badge = fiche->Badge(indice, ligne);
    ASSERT_NE(badge, nullptr);
    ASSERT_GE(badge->Lettres.size(), 4u);
    // The fourth letter gathers the successions and incompatibilities.
    const TImageDiagnostic& lettre = *badge->Lettres[3];
    EXPECT_EQ((lettre.RaisonsAssouplies() & RaisonSeule(Succession)) != 0, assouplie);
    EXPECT_EQ((lettre.Raisons() & RaisonSeule(Succession)) != 0, !assouplie);
    EXPECT_EQ(lettre.Indice().Crochets, assouplie);
    Capturer(fiche, assouplie ? "fiche-bloc-tenu-assoupli" : "fiche-bloc-tenu");
    Souris(tenue, QEvent::MouseButtonRelease, milieu);
    QApplication::processEvents();
    EXPECT_EQ(PlaceDuCours(x), kx.Place);
  }
  jeu.AvecAssouplissement = false;
}

// A course of a teacher's timetable pressed as a user does: the sheet counts
// the places the grid shows it could take (white, or light cyan for soft
// reasons); the block dragged to one of them and placed there by a
// double-click, the grid shows the course there and the sheet its new day
// and time.
TEST_F(GrillesDuProgramme, TheSheetCountsThePlacesTheGridOffersAndFollowsAPlacementByHand) {
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  TCours kx{};
  const auto [x, professeur] = CoursPlaceDUnProfesseur(kx);
  ASSERT_NE(x, 0u) << "a placed course of a teacher";
  TGrilleZoom* grille = EmploiDuTemps(professeur);
  ASSERT_NE(grille, nullptr);
  TGrilleZoom& g = *grille;
  // Clicked, then clicked again: the course's block is the current block,
  // pressed and let go where it stands.
  for (int clic = 0; clic < 2; ++clic) {
    TBlocShape* forme = FormeDuCours(g, x);
    ASSERT_NE(forme, nullptr);
    Cliquer(forme, forme->rect().center());
    QApplication::processEvents();
  }
  TBlocShape* tenue = nullptr;
  for (TBlocShape* s : g.PanneauCellules()->findChildren<TBlocShape*>())
    if (s->isVisible() && s->Bloc() == g.BlocCourant()) tenue = s;
  ASSERT_NE(tenue, nullptr);
  Cliquer(tenue, tenue->rect().center());
  QApplication::processEvents();
  ASSERT_EQ(WinGrill::CoursEvalue(), x);

  // The cells as painted under the blocks: a place the course could take
  // is white or light cyan on one half of its cell at least.
  QImage cellules(g.PanneauCellules()->size(), QImage::Format_RGB32);
  g.PanneauCellules()->render(&cellules, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  const auto offerte = [&](QPoint p) {
    const QColor c = cellules.pixelColor(p);
    return c == QColor(Qt::white) || c == VersQColor(WinGrill::CouleurSouple);
  };
  std::vector<std::pair<int, int>> offertes;
  for (int jour = 0; jour < g.ColCount(); ++jour)
    for (int place = 0; place < g.RowCount(); ++place) {
      const QRect r = g.RectCellule({jour, place});
      if (r.isEmpty()) continue;
      const int y = r.center().y();
      if (offerte({r.left() + r.width() / 4, y}) || offerte({r.right() - r.width() / 4, y}))
        offertes.emplace_back(jour, place);
    }
  ASSERT_FALSE(offertes.empty());
  TFicheCours* fiche = FicRubri::Fiche();
  ASSERT_NE(fiche, nullptr);
  EXPECT_TRUE(fiche->isVisible());
  const std::string libres = DepuisQString(fiche->LabelValeurPlacesLibres->text());
  EXPECT_EQ(libres, std::to_string(offertes.size()) +
                        (offertes.size() == 1 ? " place libre" : " places libres"));
  Capturer(&g, "fiche-places-offertes");

  // The block dragged to another of those places, then placed there.
  const auto cible = std::find_if(offertes.begin(), offertes.end(), [&](const auto& o) {
    return o.first * parJour + o.second != kx.Place;
  });
  ASSERT_NE(cible, offertes.end());
  const std::int32_t place = cible->first * parJour + cible->second;
  const std::string avant = DepuisQString(fiche->LabelValeurPlace->text());
  const QPoint depart = tenue->rect().center();
  const QPoint arrivee =
      depart + g.RectCellule({cible->first, cible->second}).topLeft() - tenue->geometry().topLeft();
  Souris(tenue, QEvent::MouseButtonPress, depart);
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(arrivee), QPointF(tenue->mapToGlobal(arrivee)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(tenue, &deplacement);
  Souris(tenue, QEvent::MouseButtonRelease, arrivee);
  QApplication::processEvents();
  EXPECT_EQ(PlaceDuCours(x), kx.Place) << "a drop alone places nothing";
  EXPECT_EQ(DepuisQString(fiche->LabelValeurPlace->text()), avant);
  TBlocShape* deplacee = nullptr;
  for (TBlocShape* s : g.PanneauCellules()->findChildren<TBlocShape*>())
    if (s->isVisible() && s->Bloc() == g.BlocCourant()) deplacee = s;
  ASSERT_NE(deplacee, nullptr);
  Souris(deplacee, QEvent::MouseButtonDblClick, deplacee->rect().center());
  Souris(deplacee, QEvent::MouseButtonRelease, deplacee->rect().center());
  QApplication::processEvents();
  ASSERT_EQ(PlaceDuCours(x), place);
  // The grid shows the course at its new place, the sheet its new day and time.
  const TBlocShape* posee = FormeDuCours(g, x);
  ASSERT_NE(posee, nullptr);
  EXPECT_TRUE(g.RectCellule({cible->first, cible->second})
                  .contains(posee->geometry().topLeft() + QPoint(2, 2)));
  ASSERT_TRUE(WinCours::AllerAuCours(x));
  const std::string jour = WinAffMatiere::TexteJourCours();
  const std::string heure = WinAffMatiere::TexteHeureCours();
  const std::string apres = DepuisQString(fiche->LabelValeurPlace->text());
  EXPECT_NE(apres, avant);
  EXPECT_NE(apres.find(jour + " " + Traduction::Traduire("FicRubriA")), std::string::npos) << apres;
  EXPECT_TRUE(apres.ends_with(heure)) << apres;
  Capturer(&g, "fiche-apres-placement");
}

// A course of the teacher shown taken off, then "Lancer un calcul": once
// the run is over and its window closed, the timetable shown holds each
// course of the teacher where the run left it, without another teacher
// being chosen.
TEST_F(GrillesDuProgramme, TheTimetableShownFollowsACalculation) {
  TCours kx{};
  const auto [x, professeur] = CoursPlaceDUnProfesseur(kx);
  ASSERT_NE(x, 0u) << "a placed course of a teacher";
  ASSERT_TRUE(WinCours::AllerAuCours(x));
  WinCours::PlacerCoursCourant(WinCours::NonPlace, true, kx.DomaineCours, kx.Periode,
                               WinCours::PlaceNonPlace());
  TGrilleZoom* g = EmploiDuTemps(professeur);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(FormeDuCours(*g, x), nullptr) << "the course taken off is not shown";
  bool lance = false;
  SurFiche<TFicheCalcul>([&](TFicheCalcul* f) {
    lance = true;
    f->BoutonLancerCalcul->click();
    f->BoutonAnnuler->click();
  });
  FicMenus::FicheMenus()->Element("Lanceruncalcul1")->trigger();
  ASSERT_TRUE(lance) << "the calculation window opened from the menu";
  QApplication::processEvents();
  g = FicAffGrilleZoom::FicheAffGrilleZoom->Grilles[0]->Grille();
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  int places = 0;
  for (const std::uint32_t c : base_.Cours) {
    TCours k{};
    if (!WinCours::Unite().CopierArticle(c, &k) || k.Parente != WinCours::CoursSimple ||
        k.Periode != SemaineAB ||
        !RCR::RessourceDansCours(RCR::Professeur, professeur, c, annee, false, true))
      continue;
    SCOPED_TRACE(c);
    const TBlocShape* forme = FormeDuCours(*g, c);
    if (!WinCours::EstPlace(k.Etat)) {
      EXPECT_EQ(forme, nullptr) << "a course the run left without a place is not shown";
      continue;
    }
    ++places;
    ASSERT_NE(forme, nullptr) << "the grid shows the course where the run left it";
    EXPECT_TRUE(g->RectCellule({k.Place / parJour, k.Place % parJour})
                    .contains(forme->geometry().topLeft() + QPoint(2, 2)));
  }
  EXPECT_GT(places, 0);
  Capturer(g, "grille-apres-calcul");
}

// Teachers added to the course planning through the selection pop-up of its
// "Professeurs" button: one row each, named; the same again adds nothing.
TEST_F(GrillesDuProgramme, TheCoursePlanningAddsTheTeachersChosenInThePopUp) {
  ASSERT_GE(base_.Professeurs.size(), 3u);
  const std::vector<std::uint32_t> choisis = {base_.Professeurs[0], base_.Professeurs[2]};
  TFicheAffPlanning* p = PlanningDesProfesseurs(choisis);
  ASSERT_NE(p, nullptr);
  std::vector<std::uint32_t> lignes;
  for (const auto& [genre, numero] : p->Ressources()) {
    EXPECT_EQ(genre, RCR::Professeur);
    lignes.push_back(numero);
  }
  std::sort(lignes.begin(), lignes.end());
  EXPECT_EQ(lignes, choisis);
  ASSERT_EQ(p->GrillePlanning->NombreLignes(), 2);
  EXPECT_TRUE(p->GrillePlanning->isVisible());
  QApplication::processEvents();
  Capturer(p->PanelPlanning, "planning-professeurs");
  // The same teacher again: nothing more.
  PlanningDesProfesseurs({base_.Professeurs[0]});
  EXPECT_EQ(p->Ressources().size(), 2u);
}

// The planning of the teachers, classes and rooms shows one named column per
// resource of the list beside it, in the list's order.
TEST_F(GrillesDuProgramme, TheResourcePlanningShowsTheResourcesOfTheListBesideIt) {
  const struct {
    const char* onglet;
    std::uint8_t genreListe;
    std::uint8_t genre;
  } cas[] = {{"PROF", 2, RCR::Professeur}, {"CLA", 3, RCR::Classe}, {"SALLE", 6, RCR::Salle}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.onglet);
    ASSERT_TRUE(Application().AfficherAffichage("ZEM", c.onglet, 0, "PLANNING"));
    QApplication::processEvents();
    TFicheAffPlanning* p = FicAffPlanning::FicheAffPlanning;
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->ModeCours());
    const std::shared_ptr<IAffichageListe> liste = WinAffichage::InfosListe(c.genreListe).Liste;
    ASSERT_NE(liste, nullptr);
    TArrayOfCardinal attendues;
    liste->RemplirAvecTout(attendues);
    ASSERT_GT(attendues.NombreElements(), 1);
    std::vector<std::uint32_t> vues;
    for (const auto& [genre, numero] : p->Ressources()) {
      EXPECT_EQ(genre, c.genre);
      vues.push_back(numero);
    }
    std::vector<std::uint32_t> listees;
    for (int i = 0; i < attendues.NombreElements(); ++i) listees.push_back(attendues.Element(i));
    EXPECT_EQ(vues, listees);
    EXPECT_TRUE(p->GrillePlanning->isVisible());
    // As many columns in view as 60 pixels each of the panel's width allow.
    const int n = static_cast<int>(listees.size());
    EXPECT_EQ(p->GrillePlanning->VisibleCol(),
              n <= 5 ? 6 : std::clamp((p->PanelPlanning->width() - 6) / 60, 1, n));
    const std::vector<std::string>& titres = p->GrillePlanning->GetTitreColonnes();
    ASSERT_EQ(titres.size(), listees.size());
    for (const std::string& t : titres) EXPECT_FALSE(t.empty());
    Capturer(p->PanelPlanning, (std::string("planning-") + c.onglet).c_str());
  }
}

// The course planning lent to the main window lays its grid and buttons out
// in the room it is given, also when the main window changes size.
TEST_F(GrillesDuProgramme, TheCoursePlanningFollowsTheSizeOfItsPanel) {
  TFicheAffPlanning* p = PlanningDesProfesseurs({base_.Professeurs[0]});
  ASSERT_NE(p, nullptr);
  for (const QSize taille : {QSize(1000, 700), QSize(1250, 900)}) {
    SCOPED_TRACE(taille.width());
    ecran_->resize(taille);
    QApplication::processEvents();
    const QRect panneau = p->PanelPlanning->rect();
    ASSERT_GT(panneau.height(), 300);
    EXPECT_EQ(p->PanelBoutons->geometry().bottom(), panneau.bottom()) << "the buttons at the bottom";
    EXPECT_EQ(p->PanelBoutons->width(), panneau.width());
    EXPECT_LE(p->GrillePlanning->geometry().bottom(), p->PanelBoutons->geometry().top());
    EXPECT_GT(p->GrillePlanning->height(), panneau.height() / 2);
  }
}

// From the course planning, the window of a teacher's courses not placed;
// "Placement manuel" there closes it and brings the course up on the
// teacher's timetable, its block current where it could best go.
TEST_F(GrillesDuProgramme, ManualPlacementFromTheCoursesNotPlacedShowsTheCourseOnItsGrid) {
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee != 0
                                    ? WinDomaine::PeriodeSelectionnee
                                    : WinPeriode::NumeroPeriodeAnneeComplete();
  std::uint32_t professeur = 0;
  for (const std::uint32_t p : base_.Professeurs)
    if (WinRessourceLibre::RessourceACoursNonPlaceDansPeriode(RCR::Professeur, p, periode)) {
      professeur = p;
      break;
    }
  ASSERT_NE(professeur, 0u) << "a teacher with a course not placed";
  TFicheAffPlanning* p = PlanningDesProfesseurs({professeur});
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->Ressources().size(), 1u);
  // The teacher's row chosen by a click in it, away from his courses.
  TGrilleZoom& g = *p->GrillePlanning;
  QPoint point;
  for (int c = 0; c < g.ColCount() && point.isNull(); ++c) {
    const QRect r = g.RectCellule({c, 0});
    bool libre = true;
    for (TBlocShape* s : g.PanneauCellules()->findChildren<TBlocShape*>())
      if (s->isVisible() && s->geometry().intersects(r)) libre = false;
    if (libre) point = r.center();
  }
  ASSERT_FALSE(point.isNull());
  Cliquer(g.PanneauCellules(), point);
  ASSERT_TRUE(p->BtnCoursNonPlaces->isEnabled());
  std::uint32_t cours = 0;
  bool ouverte = false;
  SurFiche<TFicheCrsNonPlaces>([&](TFicheCrsNonPlaces* f) {
    ouverte = true;
    ASSERT_FALSE(f->CoursListes.empty());
    cours = f->CoursListes.front();
    f->ListeCrsNP->SelectionnerLigne(1);
    TZemCustomList& interne = *f->ListeCrsNP->ListeInterne();
    if (interne.SurSelection) interne.SurSelection(interne);
    Capturer(f, "cours-non-places");
    EXPECT_TRUE(f->BtnManuel->isEnabled());
    f->BtnManuel->click();
  });
  p->BtnCoursNonPlaces->click();
  ASSERT_TRUE(ouverte) << "the window of the courses not placed opened";
  EXPECT_EQ(FicCrsNP::Fiche(), nullptr) << "the window closed";
  QApplication::processEvents();
  TFicheAffGrilleZoom* zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(Application().FicheAffichageCourante(), zoom) << "the timetable display";
  TGrilleZoom& grille = *zoom->Grilles[0]->Grille();
  EXPECT_EQ(grille.RessourceAffichee(), professeur);
  EXPECT_EQ(grille.CoursSelectionnes(), std::vector<std::uint32_t>{cours});
  ASSERT_TRUE(grille.BlocCourant()->EstVisible()) << "the course's block, ready to drag";
  EXPECT_EQ(grille.BlocCourant()->Cours(1), cours);
  EXPECT_EQ(WinGrill::CoursEvalue(), cours) << "its places evaluated";
  Capturer(zoom->PanelGrilleZoom, "placement-manuel-cours-non-place");
}

// A teacher of the list dragged out and released over the second grid of
// the timetable display is shown in that grid, the first one keeping its
// own; released away from the grids, nothing is shown (the list deletes).
TEST_F(GrillesDuProgramme, ARowDroppedOnAZoomGridIsShownThereAndNotDeleted) {
  Z::IndiceZoom = 1;
  ASSERT_GE(base_.Professeurs.size(), 2u);
  const std::uint32_t premier = base_.Professeurs[0], autre = base_.Professeurs[1];
  WinAffichage::GenreRessourceCourante = RCR::Professeur;
  WinAffichage::NumeroRessourceCourante = premier;
  ASSERT_TRUE(Application().AfficherAffichage("ZEM", "PROF", 0, "ZEM"));
  TFicheAffGrilleZoom* zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
  ASSERT_NE(zoom, nullptr);
  QApplication::processEvents();
  ASSERT_EQ(WinAffichage::GenreListeCourante(), 2u) << "the teachers list beside the grids";
  TListeNumeros& selection = WinAffichage::InfosListe(2).Selection;
  Traces::ViderListe(selection);
  Traces::InsererTrie(autre, selection);
  TGrilleZoomAvecLabel& deuxieme = *zoom->Grilles[1];
  ASSERT_TRUE(deuxieme.isVisible());
  const QPoint dessus = deuxieme.mapToGlobal(deuxieme.rect().center());
  EXPECT_EQ(FicResso::GrilleSousLePoint(dessus), 2);
  EXPECT_FALSE(FicResso::DeposerSurGrilleZoom(zoom->Grilles[0]->mapToGlobal(QPoint(-40, -40))));
  EXPECT_NE(deuxieme.Grille()->RessourceAffichee(), autre);
  EXPECT_TRUE(FicResso::DeposerSurGrilleZoom(dessus));
  EXPECT_EQ(deuxieme.Grille()->Genre(), WinMulti::AffichageProfesseur);
  EXPECT_EQ(deuxieme.Grille()->RessourceAffichee(), autre);
  EXPECT_EQ(zoom->Grilles[0]->Grille()->RessourceAffichee(), premier);
  Capturer(zoom->PanelGrilleZoom, "depot-sur-grille-zoom");
  Traces::ViderListe(selection);
}

// A teacher's row of the course sheet dragged out and released over the
// second grid of the timetable display is shown in that grid and stays in
// the course; released away from the grids, nothing is shown.
TEST_F(GrillesDuProgramme, ASheetsRowDroppedOnAZoomGridIsShownThereAndStaysInTheCourse) {
  Z::IndiceZoom = 1;
  ASSERT_TRUE(Application().AfficherAffichage("ZEM", "PROF", 0, "ZEM"));
  TFicheAffGrilleZoom* zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
  ASSERT_NE(zoom, nullptr);
  QApplication::processEvents();
  // A course with a teacher, on the sheet.
  std::uint32_t cours = 0, professeur = 0;
  for (const std::uint32_t c : base_.Cours) {
    WinAffCours::SelectionnerCours({c});
    TSelectionCours& s = WinRubri::SelectionCourante();
    if (s.NombreParCategorie[WinRubri::CategorieProfesseur] > 1) {
      cours = c;
      professeur = static_cast<std::uint32_t>(
          WinRubri::NoeudDeCategorie(2, WinRubri::CategorieProfesseur, s)->Numero);
      break;
    }
  }
  ASSERT_NE(cours, 0u);
  TFicheCours* fiche = FicRubri::Fiche();
  ASSERT_NE(fiche, nullptr);
  TGrilleZoomAvecLabel& deuxieme = *zoom->Grilles[1];
  ASSERT_TRUE(deuxieme.isVisible());
  const QPoint dessus = deuxieme.mapToGlobal(deuxieme.rect().center());
  fiche->MultiListes->Liste(2)->SelectionnerLigne(1);
  EXPECT_FALSE(fiche->DeposerRessourceSurGrille(2, zoom->Grilles[0]->mapToGlobal(QPoint(-40, -40))));
  fiche->SupprimerLigne(2, false, dessus);
  EXPECT_EQ(deuxieme.Grille()->Genre(), WinMulti::AffichageProfesseur);
  EXPECT_EQ(deuxieme.Grille()->RessourceAffichee(), professeur);
  EXPECT_TRUE(RCR::RessourceDansCours(RCR::Professeur, professeur, cours,
                                      TypeDomaineHebdomadaire::Intervalle(1, 52), false, true));
  Capturer(zoom->PanelGrilleZoom, "fiche-depot-sur-grille-zoom");
  WinAffCours::SelectionnerCours({});
}

// A resource row of the course sheet released over a grid of the timetable
// display (two grids, the teachers list beside them): the grid under it
// becomes the current grid and shows the resource. In the first grid the
// resource becomes the main window's current resource, chosen in its list
// (the classes tab shown for a class), while the second grid keeps what it
// showed; a part the grid already shows gives its class. Each time the
// course stays selected with its resources, the sheet comes back, and the
// block of the course held on the current grid is put back where it stood.
TEST_F(GrillesDuProgramme, ASheetsRowDroppedOnAZoomGridBecomesItsCurrentGridsResource) {
  namespace M = WinMulti;
  // What a grid shows before the drop: the course's teacher (its block
  // held), the course's part, or another teacher.
  enum TContenu { ProfDuCours, PartieDuCours, AutreProf };
  struct Cas {
    const char* nom;
    TContenu premiere, seconde;  // the two grids before
    int grille;                  // the grid the row is released on
    std::uint8_t categorie;      // the sheet's list of the row
    std::uint8_t affichage;      // the grid's display kind then
    bool classeDeLaPartie;       // ... showing the part's class
    std::uint8_t listeApres;     // the list kind beside the grids then
  };
  const Cas table[] = {
      {"teacher on the second grid", AutreProf, AutreProf, 2, WinRubri::CategorieProfesseur,
       M::AffichageProfesseur, false, 2},
      {"teacher on the first grid", AutreProf, AutreProf, 1, WinRubri::CategorieProfesseur,
       M::AffichageProfesseur, false, 2},
      {"part over its teacher's held block", AutreProf, ProfDuCours, 2, WinRubri::CategoriePartie,
       M::AffichagePartie, false, 2},
      {"part its grid already shows", AutreProf, PartieDuCours, 2, WinRubri::CategoriePartie,
       M::AffichageClasse, true, 2},
      {"part over the first grid's held block", ProfDuCours, AutreProf, 1,
       WinRubri::CategoriePartie, M::AffichagePartie, false, 3},
  };
  // A placed course of one teacher and one part of a class.
  std::uint32_t cours = 0, professeur = 0, partie = 0;
  for (const std::uint32_t c : base_.Cours) {
    WinAffCours::SelectionnerCours({c});
    TSelectionCours& s = WinRubri::SelectionCourante();
    TCours k{};
    if (!WinCours::Unite().CopierArticle(c, &k) || !WinCours::EstPlace(k.Etat) ||
        k.Parente != WinCours::CoursSimple ||
        s.NombreParCategorie[WinRubri::CategorieProfesseur] != 2 ||
        s.NombreParCategorie[WinRubri::CategoriePartie] != 2)
      continue;
    cours = c;
    professeur = static_cast<std::uint32_t>(
        WinRubri::NoeudDeCategorie(2, WinRubri::CategorieProfesseur, s)->Numero);
    partie = static_cast<std::uint32_t>(
        WinRubri::NoeudDeCategorie(2, WinRubri::CategoriePartie, s)->Numero);
    break;
  }
  ASSERT_NE(cours, 0u) << "a placed course of a teacher and a part";
  const std::uint32_t classe = WinRessource::ClassePartieDeClasse(partie);
  ASSERT_NE(classe, 0u);
  const std::uint32_t autre =
      base_.Professeurs[0] != professeur ? base_.Professeurs[0] : base_.Professeurs[1];
  const auto genreDe = [](TContenu c) {
    return c == PartieDuCours ? M::AffichagePartie : M::AffichageProfesseur;
  };
  const auto ressourceDe = [&](TContenu c) {
    return c == ProfDuCours ? professeur : c == PartieDuCours ? partie : autre;
  };
  // The teachers list window last shown: a grid given a resource of the
  // selected course keeps the selection (the resource lists do not tell
  // the grids which of them was shown last).
  const TGarde<int> listeAffichee(WinGrill::Affichages.GenreListeAffichee, 1);
  for (const Cas& c : table) {
    SCOPED_TRACE(c.nom);
    Z::IndiceZoom = 1;
    ASSERT_TRUE(Application().AfficherAffichage("ZEM", "PROF", 0, "ZEM"));
    TFicheAffGrilleZoom* zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
    ASSERT_NE(zoom, nullptr);
    // The first grid's teacher chosen in the teachers list.
    TypeInfosListe& profs = WinAffichage::InfosListe(2);
    Traces::ViderListe(profs.Selection);
    Traces::InsererTrie(ressourceDe(c.premiere), profs.Selection);
    ASSERT_NE(profs.Liste, nullptr);
    profs.Liste->AppliquerSelection(profs.Selection);
    WinAffichage::GenreRessourceCourante = RCR::Professeur;
    WinAffichage::NumeroRessourceCourante = ressourceDe(c.premiere);
    zoom->Sortir();
    Z::Sauvees.Genres = {genreDe(c.premiere), genreDe(c.seconde), 0, 0};
    Z::Sauvees.Ressources = {ressourceDe(c.premiere), ressourceDe(c.seconde), 0, 0};
    zoom->Entrer();
    zoom->SelectionnerGrilleCourante(*zoom->Grilles[0]);
    QApplication::processEvents();
    ASSERT_EQ(WinAffichage::GenreListeCourante(), 2u);
    WinAffCours::SelectionnerCours({cours});
    // The course's block held on the target grid when it shows its teacher:
    // clicked once to select it, again to take it.
    TGrilleZoom* cible = zoom->Grilles[static_cast<std::size_t>(c.grille - 1)]->Grille();
    const bool tenu = (c.grille == 1 ? c.premiere : c.seconde) == ProfDuCours;
    std::uint32_t placeTenue = 0;
    if (tenu) {
      zoom->SelectionnerGrilleCourante(*zoom->Grilles[static_cast<std::size_t>(c.grille - 1)]);
      for (int clic = 0; clic < 2; ++clic) {
        TBlocShape* forme = FormeDuCours(*cible, cours);
        ASSERT_NE(forme, nullptr) << "the course's block";
        Cliquer(forme, forme->rect().center());
      }
      ASSERT_TRUE(cible->BlocCourant()->EstVisible()) << "the block held";
      placeTenue = cible->BlocCourant()->Place;
    }
    TFicheCours* fiche = FicRubri::Fiche();
    ASSERT_NE(fiche, nullptr);
    WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
    ASSERT_TRUE(fiche->isVisible());
    TGrilleZoomAvecLabel& dessus = *zoom->Grilles[static_cast<std::size_t>(c.grille - 1)];
    fiche->MultiListes->Liste(c.categorie + 1)->SelectionnerLigne(1);
    ASSERT_TRUE(fiche->DeposerRessourceSurGrille(c.categorie + 1,
                                                 dessus.mapToGlobal(dessus.rect().center())));
    QApplication::processEvents();
    zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(zoom->Grilles[0], nullptr) << "still the timetable grids";
    EXPECT_EQ(zoom->GrilleCourante, c.grille);
    cible = zoom->Grilles[static_cast<std::size_t>(c.grille - 1)]->Grille();
    const std::uint32_t attendue = c.categorie == WinRubri::CategorieProfesseur ? professeur
                                   : c.classeDeLaPartie                        ? classe
                                                                               : partie;
    EXPECT_EQ(cible->Genre(), c.affichage);
    EXPECT_EQ(cible->RessourceAffichee(), attendue);
    EXPECT_EQ(WinAffichage::GenreListeCourante(), c.listeApres);
    const TGrilleZoom& autreGrille = *zoom->Grilles[c.grille == 1 ? 1 : 0]->Grille();
    const TContenu avantAutre = c.grille == 1 ? c.seconde : c.premiere;
    EXPECT_EQ(autreGrille.Genre(), genreDe(avantAutre)) << "the other grid keeps its own";
    EXPECT_EQ(autreGrille.RessourceAffichee(), ressourceDe(avantAutre));
    if (c.grille == 1) {
      // Its list chooses it, a part through its class (which the list then
      // makes the main window's current resource).
      const bool parLaClasse = c.affichage == M::AffichagePartie;
      EXPECT_EQ(WinAffichage::NumeroRessourceCourante, parLaClasse ? classe : attendue)
          << "the main window's resource";
      EXPECT_TRUE(WinResso::RessourceSelectionnee(
          c.listeApres, parLaClasse ? RCR::Classe : M::GenreDeLAffichage(c.affichage),
          parLaClasse ? classe : attendue));
    } else {
      EXPECT_EQ(WinAffichage::NumeroRessourceCourante, ressourceDe(c.premiere));
    }
    const TSelectionCours& s = WinRubri::SelectionCourante();
    ASSERT_EQ(s.Cours.Nombre, 1u) << "the course still selected";
    EXPECT_EQ(s.Cours.Valeur(1), cours);
    EXPECT_TRUE(RCR::RessourceDansCours(RCR::Professeur, professeur, cours,
                                        TypeDomaineHebdomadaire::Intervalle(1, 52), false, true));
    EXPECT_TRUE(fiche->isVisible()) << "the sheet back";
    if (tenu) {
      const TBloc* b = cible->BlocCourant();
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->EstVisible()) << "the block held put back";
      EXPECT_EQ(b->NombreCours(), 1);
      EXPECT_EQ(b->Cours(1), cours);
      EXPECT_EQ(b->Place, placeTenue);
      EXPECT_EQ(b->Forme.PlaceProvisoire, placeTenue);
    }
    Capturer(zoom->PanelGrilleZoom, "fiche-depot-grille-courante");
    WinAffCours::SelectionnerCours({});
  }
}

// The course planning's days are the base's: configured for one base, kept
// with it; another base starts from its own week.
TEST_F(GrillesDuProgramme, ThePlanningsDaysAreKeptWithEachBase) {
  const std::string autre = Generer("Autre.ZEM", 2);
  ASSERT_TRUE(WinFichier::OuvrirBase(fichier_));
  TFicheAffPlanning* p = PlanningDesProfesseurs({base_.Professeurs[0]});
  ASSERT_NE(p, nullptr);
  SurFiche<TFicheConfigurerPlanning>([](TFicheConfigurerPlanning* f) {
    f->PremierJour->SetItemIndex(1);
    f->DernierJour->SetItemIndex(3);
    f->NombreJours->SetItemIndex(1);
    f->BoutonFermer->click();
  });
  p->BtnConfigurerClick();
  const TJoursPlanning choisis{1, 3, 2};
  EXPECT_EQ(WinAffPlanning::JoursPlanning.PremierJour, choisis.PremierJour);
  ASSERT_TRUE(WinFichier::OuvrirBase(autre));
  EXPECT_EQ(WinAffPlanning::JoursPlanning.PremierJour, 0) << "the other base's own week";
  ASSERT_TRUE(WinFichier::OuvrirBase(fichier_));
  EXPECT_EQ(WinAffPlanning::JoursPlanning.PremierJour, choisis.PremierJour);
  EXPECT_EQ(WinAffPlanning::JoursPlanning.DernierJour, choisis.DernierJour);
  EXPECT_EQ(WinAffPlanning::JoursPlanning.NombreJours, choisis.NombreJours);
}

// A teacher taken out of the actualised course window and dropped on the
// classes' actualised timetable: the teachers list chooses him and the
// main window moves to the teachers' actualised timetable, which shows him.
TEST_F(GrillesDuProgramme, ATeacherDroppedOnTheClassesActualisedTimetableMovesToTheTeachersTab) {
  // A placed course of one teacher and a class.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  std::uint32_t cours = 0, professeur = 0, classe = 0;
  for (const std::uint32_t c : base_.Cours) {
    TCours k{};
    if (cours != 0 || !WinCours::Unite().CopierArticle(c, &k) || !WinCours::EstPlace(k.Etat) ||
        k.Parente != WinCours::CoursSimple)
      continue;
    std::uint32_t p = 0, cl = 0;
    for (const std::uint32_t r : base_.Professeurs)
      if (p == 0 && RCR::RessourceDansCours(RCR::Professeur, r, c, annee, false, true)) p = r;
    for (const std::uint32_t r : base_.Classes)
      if (cl == 0 && RCR::RessourceDansCours(RCR::Classe, r, c, annee, false, true)) cl = r;
    if (p != 0 && cl != 0) cours = c, professeur = p, classe = cl;
  }
  ASSERT_NE(cours, 0u) << "a placed course of a teacher and a class";
  ASSERT_TRUE(WinResso::ModifierExtraitRessource(0, professeur, true));
  WinAffichage::GenreRessourceCourante = RCR::Classe;
  WinAffichage::NumeroRessourceCourante = classe;
  ASSERT_TRUE(Application().AfficherAffichage("ZEM", "CLA", 0, "ZEMACTUALISE"));
  QApplication::processEvents();
  TFicheGrilleAbsenceClasse* f = FicGrilleAbsenceClasse::Instance;
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->Ressource(), classe);
  ASSERT_EQ(WinAffichage::GenreListeCourante(), 3u) << "the classes list beside the grid";
  f->OuvrirCours(cours, PlaceDuCours(cours));
  TFicheCoursActualisee& fenetre = FicRubriActualisee::Fiche();
  ASSERT_TRUE(fenetre.isVisible());
  int ligne = 0;
  for (int l = 1; l <= fenetre.MultiListes->NombreLignes(2) && ligne == 0; ++l) {
    std::uint8_t etat = 0;
    if (fenetre.RessourceDeLigne(false, 2, l, etat) == professeur) ligne = l;
  }
  ASSERT_NE(ligne, 0);
  fenetre.MultiListes->Liste(2)->SelectionnerLigne(ligne);
  QWidget* grille = f->Grille;
  ASSERT_TRUE(grille->isVisible());
  EXPECT_TRUE(fenetre.DeposerLigne(false, 2, grille->mapToGlobal(grille->rect().center())));
  QApplication::processEvents();
  EXPECT_TRUE(Application().AffichageCourantEst("ZEM", "PROF", "ZEMACTUALISE"));
  const TListeNumeros& profs = WinAffichage::InfosListe(2).Selection;
  ASSERT_EQ(profs.Nombre, 1u);
  EXPECT_EQ(profs.Valeur(1), professeur);
  ASSERT_NE(FicGrilleAbsenceClasse::Instance, nullptr);
  EXPECT_EQ(FicGrilleAbsenceClasse::Instance->Genre(), 0);
  EXPECT_EQ(FicGrilleAbsenceClasse::Instance->Ressource(), professeur);
  EXPECT_FALSE(fenetre.isVisible());
}

}  // namespace
}  // namespace zem

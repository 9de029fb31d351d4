// The constraint grid display and the standard grids, driven by the mouse on
// their cell panels: a stroke becomes the teacher's records in the weeks of
// the chosen period; a brush's label chooses it; consultation mode, a group
// or an empty selection leave the grid without strokes; the standard grid
// gives the base back byte for byte on Annuler, keeps its strokes and marks
// the base modified on Valider, and refuses to open without a default
// record. Pictures go to ZEM_CAPTURES when it names a folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinMAJRessource.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/controls/Canevas.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/EnregistrementsDispo.h"
#include "ui/grids/contraintes/ecrans/FicAffDonneeGrilleZem.h"
#include "ui/grids/contraintes/ecrans/FicJoursGarantis.h"
#include "ui/grids/contraintes/ecrans/FicStand.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeFlatBoutonImage.h"

namespace zem::tests {
namespace {

// A failed save fails the running test without stopping it, so the checks after the picture still
// run. With the variable unset or empty the function returns at once and the tests leave no
// picture behind.
void Capturer(QWidget& w, const char* nom) {
  const char* dossier = std::getenv("ZEM_CAPTURES");
  if (!dossier || !*dossier) return;
  // Saving a picture does not create its folder, so the folder and its parents are made first; an
  // existing folder is accepted as it is.
  QDir().mkpath(QFile::decodeName(dossier));
  EXPECT_TRUE(
      w.grab().save(QFile::decodeName(dossier) + QStringLiteral("/") + QFile::decodeName(nom)));
}

namespace D = WinDisponibilite;
namespace T = WinTraceDispo;
using Textes = std::vector<std::string>;

// The mouse as the user works it: a press, a move with the button held, a
// release, or a click.
void Souris(QWidget* w, QEvent::Type type, QPoint point, Qt::MouseButtons tenus) {
  // Qt separates the button that caused an event from the buttons held during it. A move has no
  // causing button but carries the left one as held; a release names the left button as its cause
  // while none is held any more.
  QMouseEvent e(type, QPointF(point), QPointF(w->mapToGlobal(point)),
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tenus, Qt::NoModifier);
  // The event is delivered before this call returns, so it can live on the stack and the caller
  // can read the widget's new state straight away.
  QApplication::sendEvent(w, &e);
}
void Presser(QWidget* w, QPoint p) { Souris(w, QEvent::MouseButtonPress, p, Qt::LeftButton); }
void Deplacer(QWidget* w, QPoint p) { Souris(w, QEvent::MouseMove, p, Qt::LeftButton); }
void Relacher(QWidget* w, QPoint p) { Souris(w, QEvent::MouseButtonRelease, p, Qt::NoButton); }
void Cliquer(QWidget* w, QPoint p) {
  Presser(w, p);
  Relacher(w, p);
}

// A stroke with the left button from one cell to another.
void Tracer(TCustomGrille& g, TListCoord de, TListCoord a) {
  // Cell rectangles are in the cell panel's coordinates, so the events go to that panel and not to
  // the grid around it. The move jumps straight to the last cell; the cells between are covered
  // because a stroke fills the rectangle from start to end: {0, 2} to {1, 4} covers places 2 to 4
  // on days 0 and 1.
  QWidget* p = g.PanneauCellules();
  Presser(p, g.RectCellule(de).center());
  Deplacer(p, g.RectCellule(a).center());
  Relacher(p, g.RectCellule(a).center());
  // Lets the events queued by the stroke, such as repaints, run before the test reads the records.
  QApplication::processEvents();
}

// The display on the teachers' list with the given selection.
class GrilleContraintes : public ::testing::Test {
 protected:
  // The composition is handed over by address and stays registered for the whole test. Tests that
  // need another list or access mode change these settings before they build their form, since the
  // form takes them up when it is built and entered.
  GrilleContraintes() {
    composition_.GenreListe = genreListe_;
    WinAffichage::DefinirCompositionCourante(&composition_);
    WinGrill::Affichages.GenreListeAffichee = 1;
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
  }
  // The selections, the current composition and the access mode are shared by the whole process,
  // so they are put back for the next test. The composition must be detached here because
  // composition_ dies with the fixture.
  ~GrilleContraintes() override {
    for (std::uint32_t g : {2u, 5u}) Traces::ViderListe(WinAffichage::InfosListe(g).Selection);
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinGrill::Affichages.GenreListeAffichee = 0;
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
  }
  // Replaces the selection of the list and makes that list the composition's own. Emptying it
  // first lets a test call this several times, as the loops over cases do, without gathering the
  // items of earlier cases; the order of the elements is kept.
  void Choisir(std::uint8_t genreListe, std::vector<std::uint32_t> elements) {
    composition_.GenreListe = genreListe;
    TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
    Traces::ViderListe(infos.Selection);
    for (std::uint32_t e : elements) Traces::AjouterEnFin(e, infos.Selection);
  }
  // Called after Choisir, so that Entrer finds the selection in place. The form is really shown
  // because the tests ask its panels isVisible, which is false as long as a parent is hidden.
  void Montrer(TFormAffGrilleZem& f) {
    f.resize(520, 560);
    f.show();
    f.Entrer();
    QApplication::processEvents();
  }

  // Declared first, so the school is built before the other members and destroyed after them.
  EcoleGrilles ecole_;
  std::uint8_t genreListe_ = 2;
  TCompositionAffichage composition_;
};

// One form serves all the cases, so the records add up: each expected list holds what the earlier
// strokes left as well as the new one. Record places count 20 to a day, so {3, 10} is 3 * 20 + 10
// = 70.
TEST_F(GrilleContraintes, StrokesOfEachBrushAndPeriodBecomeTheTeachersRecords) {
  const std::string tout = "[1..52]";
  const std::string a =
      "[1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41,43,45,47,49,51]";
  const std::string b =
      "[2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36,38,40,42,44,46,48,50,52]";
  // The two courses, at places 8 and 63 (day 3, place 3), lie outside every stroke below. They are
  // there to check that the occupation shown holds courses and availability marks together.
  ecole_.Cours(ecole_.Francais, 2, AB, {{L::Classe, ecole_.c6A}, {L::Professeur, ecole_.Dupont}},
               8);
  ecole_.Cours(ecole_.Maths, 1, A, {{L::Professeur, ecole_.Dupont}}, 63);
  Choisir(2, {ecole_.Dupont});
  TFormAffGrilleZem f;
  Montrer(f);
  ASSERT_TRUE(f.EditionAutorisee());
  ASSERT_TRUE(f.PanelGrille->isVisible());
  EXPECT_FALSE(f.PanelMessageGrilleZem->isVisible());
  TCustomGrille& g = *f.GrilleZemRessource;
  EXPECT_EQ(g.ColCount(), 5);
  EXPECT_EQ(g.RowCount(), 20);
  struct Cas {
    const char* Nom;
    std::function<void()> Choix;
    TListCoord De, A;
    Textes Apres;
  };
  const Cas cas[] = {
      {"unavailability every week (the label chooses the brush)",
       [&] {
         // Only the brush is chosen here; the period is the one the form opens with, and the
         // expected records show that it covers every week.
         Cliquer(f.LabelDisponibilites, {2, 2});
       },
       {0, 2},
       {1, 4},
       {"2 2-4 " + tout, "2 22-24 " + tout}},
      {"optional in the first fortnight",
       [&] {
         Cliquer(f.BtnOptionnelles, {5, 5});
         Cliquer(f.BoutonSA, {5, 5});
       },
       {3, 10},
       {3, 11},
       {"1 70-71 " + a, "2 2-4 " + tout, "2 22-24 " + tout}},
      {"wish in the second fortnight",
       [&] {
         // The brush and the period each stay as last chosen, so a case that needs others has to
         // click both buttons.
         Cliquer(f.BtnVoeux, {5, 5});
         Cliquer(f.BoutonSB, {5, 5});
       },
       {4, 0},
       {4, 0},
       {"0 80-80 " + b, "1 70-71 " + a, "2 2-4 " + tout, "2 22-24 " + tout}},
      {"the unavailability taken back over its first day, every week",
       [&] {
         // The stroke starts on place 2, which already holds this brush's mark, so it removes
         // instead of adding. Only day 0 is covered: 2-4 goes and 22-24 stays.
         Cliquer(f.BtnIndisponibilites, {5, 5});
         Cliquer(f.BoutonSAB, {5, 5});
       },
       {0, 2},
       {0, 4},
       {"0 80-80 " + b, "1 70-71 " + a, "2 22-24 " + tout}},
  };
  for (const Cas& c : cas) {
    c.Choix();
    Tracer(g, c.De, c.A);
    EXPECT_FALSE(f.EnCoursDeTrace()) << c.Nom;
    EXPECT_EQ(Enregistrements(D::GA_Professeur, ecole_.Dupont), c.Apres) << c.Nom;
  }
  // The grid shows what the table holds: the wish in the B half only.
  EXPECT_EQ(f.OccupationAffichee().B[80] & Cellule::Bit28, Cellule::Bit28);
  // Place 80 is day 4, place 0. Its wish was painted for the B weeks, so the A half must stay
  // clear of it.
  EXPECT_EQ(f.OccupationAffichee().A[80] & Cellule::Bit28, 0u);
  EXPECT_EQ(f.OccupationAffichee().A[22] & Cellule::Bit30, Cellule::Bit30);
  // Place 70 was painted for the A weeks: that half carries Bit27 beside the brush's own Bit29,
  // and the B half below has no Bit29.
  EXPECT_EQ(f.OccupationAffichee().A[70] & (Cellule::Bit29 | Cellule::Bit27),
            Cellule::Bit29 | Cellule::Bit27);
  EXPECT_EQ(f.OccupationAffichee().B[70] & Cellule::Bit29, 0u);
  // The teacher's courses lie over the marks.
  EXPECT_NE(Cellule::Valeur(f.OccupationAffichee().A[8]), 0u);
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);
  Capturer(f, "grille-contraintes-professeur.png");
  f.Sortir();
}

// A stroke makes what the painted teacher computes stale (its occupancy,
// its weighted occupation): marked, computed again at its next read.
TEST_F(GrilleContraintes, AStrokeMarksThePaintedResourceForUpdate) {
  Choisir(2, {ecole_.Dupont});
  TFormAffGrilleZem f;
  Montrer(f);
  // The marks are cleared once the form is open, so that whatever was marked while building the
  // school or showing the grid cannot be taken for the effect of the stroke.
  WinMAJRessource::InitialiserMarques();
  ASSERT_FALSE(WinMAJRessource::EstMarquee(TGenreRessource::Professeur, ecole_.Dupont));
  Tracer(*f.GrilleZemRessource, {0, 2}, {1, 4});
  EXPECT_TRUE(WinMAJRessource::EstMarquee(TGenreRessource::Professeur, ecole_.Dupont));
  // Martin is not selected: a stroke must mark the painted teacher and leave the others' computed
  // values alone.
  EXPECT_FALSE(WinMAJRessource::EstMarquee(TGenreRessource::Professeur, ecole_.Martin));
}

TEST_F(GrilleContraintes, NoStrokeInConsultationModeNorOnAGroupNorWithoutSelection) {
  struct Cas {
    const char* Nom;
    std::uint8_t GenreListe;
    bool Consultation;
    bool Vide;
  };
  for (const Cas& c : {Cas{"consultation mode", 2, true, false},
                       Cas{"a group has no availabilities of its own", 5, false, false},
                       Cas{"nothing selected", 2, false, true}}) {
    Choisir(c.GenreListe,
            c.Vide ? std::vector<std::uint32_t>{}
                   : std::vector<std::uint32_t>{c.GenreListe == 5 ? ecole_.groupe : ecole_.Dupont});
    // Set before the form is built, and for each case, since the consultation case would otherwise
    // leave its mode to the next ones.
    WinFichier::ModeAccesBase =
        c.Consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    TFormAffGrilleZem f;
    Montrer(f);
    EXPECT_FALSE(f.EditionAutorisee()) << c.Nom;
    // The grid is hidden only when nothing is selected. In consultation mode and for a group it is
    // still shown, without taking strokes.
    EXPECT_EQ(f.PanelGrille->isVisible(), !c.Vide) << c.Nom;
    EXPECT_EQ(f.PanelMessageGrilleZem->isVisible(), c.Vide) << c.Nom;
    if (c.Consultation) {
      EXPECT_FALSE(f.PanelDisposEtPeriode->isEnabled()) << c.Nom;
      EXPECT_EQ(f.GrilleZemRessource->PanneauCellules()->cursor().shape(), Qt::ForbiddenCursor);
    }
    // With an empty selection the grid is hidden behind the message, so there is no cell to press.
    if (!c.Vide) Tracer(*f.GrilleZemRessource, {0, 0}, {2, 3});
    // Counts the records of the whole table, so a record written to any other owner would fail the
    // case too.
    EXPECT_EQ(D::Unite().Nombre(), 0u) << c.Nom;
    f.Sortir();
  }
}

// A canvas that draws nothing and keeps the lines, texts and pictures of a
// cell.
class CanevasAvecLignes : public TCanevas {
 public:
  struct TLigne {
    QPoint De, A;
    TColor Couleur;
  };
  struct TTexte {
    std::string Texte;
    TColor Couleur;
  };
  std::vector<TLigne> Lignes;
  std::vector<TTexte> Textes;
  std::vector<QPoint> Images;
  void RemplirRect(const QRect&) override {}
  void Rectangle(const QRect&) override {}
  // The pen colour is a property of the canvas that changes between calls, so it is copied with
  // each line at the moment it is drawn. EcrireTexte does the same with the font colour.
  void Ligne(QPoint de, QPoint a) override { Lignes.push_back({de, a, CouleurCrayon}); }
  void Polygone(const QPolygon&) override {}
  void EcrireTexte(const QRect&, const std::string& texte, std::uint32_t) override {
    Textes.push_back({texte, CouleurPolice});
  }
  void DessinerImage(QPoint position, const QPixmap&) override { Images.push_back(position); }
  void Hachurer(const QRect&, int, TColor, TColor) override {}
  // A fixed measure, 6 pixels a byte and 12 high, keeps layouts the same whatever fonts the
  // machine has. Bytes are counted, not letters, so an accented letter in UTF-8 measures 12
  // pixels.
  QSize TailleTexte(const std::string& texte) const override {
    return QSize(6 * static_cast<int>(texte.size()), 12);
  }
  std::vector<std::string> TextesEcrits() const {
    std::vector<std::string> t;
    for (const TTexte& x : Textes) t.push_back(x.Texte);
    return t;
  }
};

// The end of the break is exclusive: from 8 to 10 it covers places 8 and 9. Place 8 gets the line
// of the start and place 9 that of the end, while 7 and 10 on either side get none.
TEST_F(GrilleContraintes, TheMiddayBreakIsLinedUnderItsStartAndOverItsEnd) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.DemiPension.DebutDemiPension = 8;
  infos.DemiPension.FinDemiPension = 10;
  Choisir(2, {ecole_.Dupont});
  TFormAffGrilleZem f;
  Montrer(f);
  // The top is not 0, so a line drawn at a height that ignores the cell's position is caught. The
  // cell runs from 100 to 111: the start line is expected at 101, one below the top, and the end
  // line at 109, two above the last row.
  const QRect rect(0, 100, 40, 12);
  struct Cas {
    int Place;
    std::vector<int> Hauteurs;  // the rows of the lines drawn
  };
  for (const Cas& c : {Cas{7, {}}, Cas{8, {101}}, Cas{9, {109}}, Cas{10, {}}}) {
    CanevasAvecLignes canevas;
    f.PeindreCellule(canevas, 40, 12, 1, c.Place, rect);
    std::vector<int> hauteurs;
    for (const auto& l : canevas.Lignes) {
      EXPECT_EQ(l.De.y(), l.A.y()) << c.Place;
      EXPECT_EQ(l.De.x(), rect.left()) << c.Place;
      // QRect's right() is the last pixel inside, 39 here, so a line that crosses the full width
      // ends at 40.
      EXPECT_EQ(l.A.x(), rect.right() + 1) << c.Place;
      EXPECT_EQ(l.Couleur, WinGrill::CouleurDemiPension()) << c.Place;
      hauteurs.push_back(l.De.y());
    }
    EXPECT_EQ(hauteurs, c.Hauteurs) << c.Place;
  }
  // A break of one place has both lines.
  infos.DemiPension.FinDemiPension = 9;
  // With the end at 9 the break is place 8 alone, at once its first and last place. The form is
  // already open, so this also checks that the limits are read at each paint.
  CanevasAvecLignes canevas;
  f.PeindreCellule(canevas, 40, 12, 1, 8, rect);
  EXPECT_EQ(canevas.Lignes.size(), 2u);
  f.Sortir();
}

TEST_F(GrilleContraintes, ARoomOfSeveralOccurrencesShowsItsCountsInTheFontOfItsPlaces) {
  ASSERT_TRUE(WinSalle::AllerALaSalle(ecole_.s101));
  // The room is made current, changed in its buffer, then written by Modifier. This comes before
  // the form is built, which must already find a room of three occurrences.
  WinSalle::Unite().Tampon()->NombreDOccurences = 3;
  Xi::Modifier(WinSalle::Unite().Handle());
  // Two courses of every week share place 3, so each half of the cell counts 2. The course at
  // place 5 takes the A weeks only, so a single "1" is written there, and nothing at the free
  // place 6.
  ecole_.Cours(ecole_.Francais, 1, AB, {{L::Salle, ecole_.s101}}, 3);
  ecole_.Cours(ecole_.Maths, 1, AB, {{L::Salle, ecole_.s101}}, 3);
  ecole_.Cours(ecole_.Maths, 1, A, {{L::Salle, ecole_.s101}}, 5);
  Choisir(6, {ecole_.s101});
  TFormAffGrilleZem f;
  Montrer(f);
  const QRect rect(0, 0, 40, 12);
  struct Cas {
    int Place;
    std::vector<std::string> Textes;
  };
  for (const Cas& c : {Cas{3, {"2", "2"}}, Cas{5, {"1"}}, Cas{6, {}}}) {
    CanevasAvecLignes canevas;
    f.PeindreCellule(canevas, 40, 12, 0, c.Place, rect);
    EXPECT_EQ(canevas.TextesEcrits(), c.Textes) << c.Place;
    // The counts stand in for the courses' pictures: a cell of such a room must not show both.
    EXPECT_TRUE(canevas.Images.empty()) << c.Place;
    for (const auto& t : canevas.Textes) EXPECT_EQ(t.Couleur, clWhite) << c.Place;
  }
  // Shorter places, smaller counts; the others in the canvas's own font.
  struct Police {
    int PlacesParHeure, Taille;
  };
  for (const Police& p : {Police{1, 0}, Police{2, 0}, Police{4, 8}, Police{6, 6}})
    EXPECT_EQ(FicAffDonneeGrilleZem::TaillePoliceComptage(p.PlacesParHeure), p.Taille)
        << p.PlacesParHeure;
  Capturer(f, "grille-contraintes-salle-comptage.png");
  f.Sortir();
}

TEST_F(GrilleContraintes, TheCourseListPaintsTheAvailabilitiesOfItsSelectedCoursesOverTheYear) {
  const std::string tout = "[1..52]";
  // The kind displayed goes with the list chosen below: 6 for the courses of list 7, as 1 goes
  // with the teachers of list 2.
  WinGrill::Affichages.GenreListeAffichee = 6;
  const std::uint32_t k1 =
      ecole_.Cours(ecole_.Francais, 2, AB, {{L::Professeur, ecole_.Dupont}}, 8);
  const std::uint32_t k2 = ecole_.Cours(ecole_.Maths, 1, B, {{L::Professeur, ecole_.Martin}}, 23);
  Choisir(7, {k1, k2});
  {
  // This form has a block of its own, so it is destroyed before the second one is built on another
  // selection.
  TFormAffGrilleZem f;
  Montrer(f);
  ASSERT_TRUE(f.ModeCours());
  ASSERT_TRUE(f.EditionAutorisee());
  // isVisibleTo asks whether the panel would show if the given parent were shown, so a panel
  // hidden on its own account is told from one hidden with its parent.
  EXPECT_FALSE(f.PanelPeriode->isVisibleTo(f.PanelDisposEtPeriode));
  EXPECT_FALSE(f.PanelContraintes->isVisibleTo(f.PanelGrille));
  EXPECT_FALSE(f.TitreGrilleZem->GetCaption().empty());
  TCustomGrille& g = *f.GrilleZemRessource;
  // Whatever fortnight was chosen for the resources, courses take the year.
  FicAffDonneeGrilleZem::PeriodeGrille = T::PeriodeA;
  struct Cas {
    const char* Nom;
    std::uint8_t Pinceau;
    TListCoord De, A;
    Textes Apres;
  };
  const Cas cas[] = {
      {"an unavailability", D::GD_IndisponibiliteDure, {0, 2}, {1, 3}, {"2 2-3 " + tout, "2 22-23 " + tout}},
      {"a wish beside it", D::GD_Voeu, {2, 0}, {2, 1}, {"0 40-41 " + tout, "2 2-3 " + tout, "2 22-23 " + tout}},
      {"the unavailability taken back on Monday", D::GD_IndisponibiliteDure, {0, 2}, {0, 3},
       {"0 40-41 " + tout, "2 22-23 " + tout}},
  };
  // Each stroke is written to both selected courses. Although k2 takes place in the B weeks only,
  // its records cover all 52 weeks. The last case starts at place 2, already marked, so it removes
  // 2-3 and leaves 22-23 and the wish at 40-41.
  for (const Cas& c : cas) {
    f.ChoisirPinceau(c.Pinceau);
    Tracer(g, c.De, c.A);
    for (std::uint32_t k : {k1, k2})
      EXPECT_EQ(Enregistrements(D::GA_Cours, k), c.Apres) << c.Nom << " " << k;
  }
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);
  Capturer(f, "grille-contraintes-cours.png");
  f.Sortir();
  }

  // One course: its picture over its places, in the half of its weeks.
  Choisir(7, {k2});
  TFormAffGrilleZem un;
  Montrer(un);
  const QRect rect(0, 0, 40, 12);
  struct Image {
    int Jour, Place;
    bool Montree;
  };
  // k2 lasts one place from 23, which is day 1, place 3. The next place and the same place on
  // another day must therefore stay without a picture.
  for (const Image& i : {Image{1, 3, true}, Image{1, 4, false}, Image{0, 3, false}}) {
    CanevasAvecLignes canevas;
    un.PeindreCellule(canevas, 40, 12, i.Jour, i.Place, rect);
    // A fatal check, because the picture's position is read just below and the vector must not be
    // empty there.
    ASSERT_EQ(canevas.Images.size(), i.Montree ? 1u : 0u) << i.Jour << " " << i.Place;
    // A course of the B weeks lies in the right half.
    if (i.Montree) {
      EXPECT_GE(canevas.Images[0].x(), rect.center().x()) << i.Place;
    }
  }
  un.Sortir();
}

// The parent holds place 8 and the child is given no place of its own. The form still goes into
// course mode, but a selection made of children alone cannot be edited.
TEST_F(GrilleContraintes, ASelectionOfChildCoursesOnlyTakesNoStroke) {
  WinGrill::Affichages.GenreListeAffichee = 6;
  const std::uint32_t pere = ecole_.Cours(ecole_.Francais, 2, AB, {}, 8);
  const std::uint32_t fils = ecole_.Cours(ecole_.Francais, 2, AB, {{L::Professeur, ecole_.Dupont}});
  ecole_.Filiation(pere, {{fils, 0}});
  Choisir(7, {fils});
  TFormAffGrilleZem f;
  Montrer(f);
  EXPECT_TRUE(f.ModeCours());
  EXPECT_FALSE(f.EditionAutorisee());
  Tracer(*f.GrilleZemRessource, {0, 0}, {1, 1});
  EXPECT_EQ(D::Unite().Nombre(), 0u);
  f.Sortir();
}

TEST_F(GrilleContraintes, AFailedCourseIsPreviewedAtThePlaceAndHalfUnderThePointer) {
  WinGrill::Affichages.GenreListeAffichee = 6;
  using TApercu = TFormAffGrilleZem::TApercu;
  std::vector<TApercu> montres;
  // Each call is kept in order, including the inactive preview that ends a hover, so the cases can
  // compare the whole sequence and a repeated call would show as an extra entry.
  FicAffDonneeGrilleZem::Services.MontrerApercuCours = [&](const TApercu& a) {
    montres.push_back(a);
  };
  // Courses off the grid, in failure.
  const auto echec = [](std::uint32_t cours) {
    // These checks are not fatal because GoogleTest's ASSERT macros return without a value, which
    // a lambda returning a number does not allow.
    EXPECT_TRUE(C::AllerAuCours(cours));
    C::Unite().Tampon()->Etat = C::EnEchec;
    EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    return cours;
  };
  const std::uint32_t echecA =
      echec(ecole_.Cours(ecole_.Francais, 2, A, {{L::Professeur, ecole_.Dupont}}));
  const std::uint32_t echecAB =
      echec(ecole_.Cours(ecole_.Maths, 1, AB, {{L::Professeur, ecole_.Martin}}));
  // This course is on the grid and not in failure, so hovering with it selected must call nothing,
  // not even the inactive preview at the end.
  const std::uint32_t place = ecole_.Cours(ecole_.Maths, 1, A, {{L::Professeur, ecole_.Bernard}}, 3);
  struct Cas {
    const char* Nom;
    std::uint32_t Cours;
    std::vector<TApercu> Montres;
  };
  // The places are day * 20 + place: {1, 3} is 23 and {2, 5} is 45. A course of one fortnight
  // follows the pointer from the A half to the B half, whereas a course of both weeks reports
  // SemaineAB wherever the pointer is.
  const Cas cas[] = {
      {"a course of the A weeks takes the half under the pointer", echecA,
       {{true, echecA, 23, SemaineA}, {true, echecA, 45, SemaineB}, {}}},
      {"a course of both weeks takes both", echecAB,
       {{true, echecAB, 23, SemaineAB}, {true, echecAB, 45, SemaineAB}, {}}},
      {"a placed course has no preview", place, {}},
  };
  for (const Cas& c : cas) {
    montres.clear();
    Choisir(7, {c.Cours});
    TFormAffGrilleZem f;
    Montrer(f);
    TCustomGrille& g = *f.GrilleZemRessource;
    const QRect depart = g.RectCellule({1, 3}), arrivee = g.RectCellule({2, 5});
    // Two pixels from the left edge falls in the A half of the cell; the next move, two pixels
    // from the right edge of another cell, falls in its B half. The move after it shifts by one
    // pixel within that half, so four actions give three calls.
    f.EntrerGrille({depart.left() + 2, depart.center().y()});
    f.DeplacerApercu({arrivee.right() - 2, arrivee.center().y()});
    // The same place again tells nothing.
    f.DeplacerApercu({arrivee.right() - 3, arrivee.center().y()});
    // Leaving the panel closes the preview: it is the source of the last, empty entry of the
    // expected lists.
    QEvent depart2(QEvent::Leave);
    QApplication::sendEvent(g.PanneauCellules(), &depart2);
    EXPECT_EQ(montres, c.Montres) << c.Nom;
    EXPECT_FALSE(f.Apercu().Actif) << c.Nom;
    f.Sortir();
  }
}

// An item of a list picked by the user.
void Prendre(TXebsSkinComboBox* c, int item) {
  // In Qt, setCurrentIndex alone does not send activated, the signal of a user's pick, so it is
  // sent by hand for the panel to react as it would to the user.
  c->setCurrentIndex(item);
  emit c->activated(item);
  QApplication::processEvents();
}

// Reads the field from the teacher's record, not from the panel, so the tests check what was
// stored and not what is displayed.
std::int32_t ValeurProf(std::uint32_t prof, std::int32_t TProfesseur::*champ) {
  return WinProfesseur::Unite().Valeur(prof, champ);
}

TEST_F(GrilleContraintes, TheMaximumHoursOfSeveralTeachersKeepEachOneAsIsOrGiveThemAll) {
  namespace P = WinProfesseur;
  // Mornings of 9 places: the break runs over places 8 and 9.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.DemiPension.DebutDemiPension = 8;
  infos.DemiPension.FinDemiPension = 10;
  // The three teachers start with different maxima, which is what puts the lists on "Tel quel".
  // Values are in places of half an hour: 12 is 6 hours.
  ASSERT_TRUE(P::ModifierMaxHeuresParJourProfesseur(ecole_.Dupont, 12));
  ASSERT_TRUE(P::ModifierMaxHeuresParJourProfesseur(ecole_.Martin, 10));
  ASSERT_TRUE(P::ModifierMaxHeuresMatinProfesseur(ecole_.Martin, 6));
  Choisir(2, {ecole_.Dupont, ecole_.Martin, ecole_.Bernard});
  TFormAffGrilleZem f;
  Montrer(f);
  TPanelMaximumHoraire& m = *f.PanelMaximumHoraire;
  ASSERT_TRUE(m.isVisible());
  // 20 places a day: "as is", none, then 0h30 to 10h00.
  EXPECT_EQ(m.ComboBoxMaxJournee->count(), 22);
  EXPECT_EQ(m.ComboBoxMaxJournee->ItemIndex(), 0);
  EXPECT_EQ(m.ComboBoxMaxJournee->Element(0), "Tel quel");
  EXPECT_EQ(m.ComboBoxMaxJournee->Element(1), "Sans");
  EXPECT_EQ(m.ComboBoxMaxJournee->Element(21), "10h00");
  // "Tel quel", "Sans" and one item for each of the 9 places of the morning. With "Tel quel" in
  // front, item i stands for i - 1 places: item 5 above is 4 places, 2h00.
  EXPECT_EQ(m.ComboBoxMaxMatin->count(), 11);
  // "As is" on the day, a morning of 2h00 for all three: each keeps its day.
  Prendre(m.ComboBoxMaxMatin, 5);
  EXPECT_EQ(ValeurProf(ecole_.Dupont, &TProfesseur::MaxHeuresParJour), 12);
  EXPECT_EQ(ValeurProf(ecole_.Martin, &TProfesseur::MaxHeuresParJour), 10);
  for (std::uint32_t p : {ecole_.Dupont, ecole_.Martin, ecole_.Bernard})
    EXPECT_EQ(ValeurProf(p, &TProfesseur::MaxHeuresMatin), 4) << p;
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);
  // The item after "as is": no maximum for all three.
  Prendre(m.ComboBoxMaxJournee, 1);
  // "Sans" is stored as 0, so a zero here means no maximum, not a day without hours.
  for (std::uint32_t p : {ecole_.Dupont, ecole_.Martin, ecole_.Bernard})
    EXPECT_EQ(ValeurProf(p, &TProfesseur::MaxHeuresParJour), 0) << p;
  // A day of 1h30 bounds the half-days to it: their lists stop at 1h30.
  Prendre(m.ComboBoxMaxJournee, 4);
  EXPECT_EQ(ValeurProf(ecole_.Martin, &TProfesseur::MaxHeuresParJour), 3);
  // Item 4 stored 3 places. The morning's list is cut to "Tel quel", "Sans", 0h30, 1h00 and 1h30,
  // and the mornings of 4 places stored earlier come down to 3 with it.
  EXPECT_EQ(m.ComboBoxMaxMatin->count(), 5);
  EXPECT_EQ(m.ComboBoxMaxMatin->Element(4), "1h30");
  EXPECT_EQ(ValeurProf(ecole_.Martin, &TProfesseur::MaxHeuresMatin), 3);
  f.Sortir();
}

TEST_F(GrilleContraintes, TheWorkedHalfDaysOfATeacherAreLimitedOnlyWhileTheirBoxIsChecked) {
  Choisir(2, {ecole_.Dupont});
  TFormAffGrilleZem f;
  Montrer(f);
  TPanelPlagesLibresGaranties& p = *f.PanelPlagesLibresGaranties;
  ASSERT_TRUE(p.isVisible());
  // 8 is the stored value for no limit: the box is unchecked with it, and unchecking the box at
  // the end brings it back.
  EXPECT_EQ(ValeurProf(ecole_.Dupont, &TProfesseur::MaxMatinsTravailles), 8);
  EXPECT_FALSE(p.CheckBoxMatin->Checked());
  EXPECT_FALSE(p.ComboBoxMatin->isEnabled());
  // With one teacher there is no "Tel quel", so an item's rank is its value: 0 to 5 free days, and
  // 0 to 10 free half-days for a week of 5 days.
  EXPECT_EQ(p.ComboBoxJourneesLibres->count(), 6);
  EXPECT_EQ(p.ComboBoxDemiJourneesLibres->count(), 11);
  struct Cas {
    const char* Nom;
    std::function<void()> Action;
    std::int32_t Matins, JoursLibres;
    bool Demi;
  };
  // The cases run in order on the same teacher, so each line also states what the earlier actions
  // left: the free day chosen in the third case is still there in the last.
  const Cas cas[] = {
      {"the box checked: no more than 0 mornings until a count is chosen",
       [&] { Cliquer(p.CheckBoxMatin, {4, 4}); }, 0, 0, false},
      {"2 mornings", [&] { Prendre(p.ComboBoxMatin, 2); }, 2, 0, false},
      {"a free day guaranteed", [&] { Prendre(p.ComboBoxJourneesLibres, 1); }, 2, 1, false},
      {"one half-day a day", [&] { Cliquer(p.CheckBoxUneDemiJourneeParJour, {4, 4}); }, 2, 1,
       true},
      {"the box unchecked: no limit", [&] { Cliquer(p.CheckBoxMatin, {4, 4}); }, 8, 1, true},
  };
  for (const Cas& c : cas) {
    c.Action();
    EXPECT_EQ(ValeurProf(ecole_.Dupont, &TProfesseur::MaxMatinsTravailles), c.Matins) << c.Nom;
    EXPECT_EQ(ValeurProf(ecole_.Dupont, &TProfesseur::JoursLibresGarantis), c.JoursLibres)
        << c.Nom;
    EXPECT_EQ(WinProfesseur::Unite().Valeur(ecole_.Dupont, &TProfesseur::TravailEnDemiJournee),
              c.Demi)
        << c.Nom;
    // The list of mornings can be used exactly while a limit is stored, so it must be enabled even
    // at 0, just after the box is checked.
    EXPECT_EQ(p.ComboBoxMatin->isEnabled(), c.Matins != 8) << c.Nom;
  }
  Capturer(f, "grille-contraintes-maxima.png");
  f.Sortir();
}

TEST_F(GrilleContraintes, AClassShowsItsMaximumHoursOnlyAndAGroupNeitherNorItsBrushes) {
  struct Cas {
    const char* Nom;
    int Affichee;
    std::uint8_t GenreListe;
    bool Maximum, Plages, Pinceaux;
  };
  for (const Cas& c : {Cas{"a class", 2, 3, true, false, true},
                       Cas{"a group", 4, 5, false, false, false},
                       Cas{"a room", 5, 6, false, false, true}}) {
    WinGrill::Affichages.GenreListeAffichee = c.Affichee;
    Choisir(c.GenreListe, {c.GenreListe == 3   ? ecole_.c6A
                           : c.GenreListe == 5 ? ecole_.groupe
                                               : ecole_.s101});
    TFormAffGrilleZem f;
    Montrer(f);
    EXPECT_EQ(f.PanelMaximumHoraire->isVisible(), c.Maximum) << c.Nom;
    EXPECT_EQ(f.PanelPlagesLibresGaranties->isVisible(), c.Plages) << c.Nom;
    EXPECT_EQ(f.PanelDisposEtPeriode->isVisible(), c.Pinceaux) << c.Nom;
    if (c.Maximum) {
      // A single class has no "Tel quel" item, so item 8 is 8 places; with several teachers
      // selected the same item would be 7.
      Prendre(f.PanelMaximumHoraire->ComboBoxMaxJournee, 8);
      EXPECT_EQ(WinClasse::Unite().Valeur(ecole_.c6A, &TClasse::MaxHeuresParJour), 8u) << c.Nom;
    }
    f.Sortir();
    // The fixture empties only lists 2 and 5 at the end, so the class and the room selected here
    // are taken out by the loop itself.
    Traces::ViderListe(WinAffichage::InfosListe(c.GenreListe).Selection);
  }
}

// Valider closes the window either way: after Oui the values are written,
// after Non nothing is, and nothing is left open.
TEST_F(GrilleContraintes, TheWindowOfFreePeriodsAsksBeforeChangingSeveralTeachers) {
  ReponsesScriptees reponses;
  const std::vector<T::TRessourceChoisie> profs{{0, ecole_.Dupont}, {0, ecole_.Martin}};
  // No comes first because it must leave both teachers at 0, which is also where the second pass
  // has to start; after a Yes, the values already written would hide a refusal that still writes.
  for (const std::int32_t reponse : {mrNo, mrYes}) {
    reponses.Repondre(reponse);
    TFicheJoursGarantis f(profs);
    EXPECT_EQ(f.ComboDemiJours->Element(0), "Tel quel");
    // Two teachers are selected, so "Tel quel" shifts the items by one and item 3 means 2
    // half-days.
    Prendre(f.ComboDemiJours, 3);
    // Nothing is written before Valider.
    EXPECT_EQ(ValeurProf(ecole_.Dupont, &TProfesseur::DemiJoursLibresGarantis), 0);
    f.BtnValiderClick();
    for (std::uint32_t p : {ecole_.Dupont, ecole_.Martin})
      EXPECT_EQ(ValeurProf(p, &TProfesseur::DemiJoursLibresGarantis), reponse == mrYes ? 2 : 0)
          << reponse;
    EXPECT_EQ(f.ModalResult(), mrOk) << reponse;
  }
  EXPECT_EQ(reponses.MessagesAffiches().size(), 2u);
}

// Binary mode stops line endings from being translated, which would hide or invent differences. A
// file that cannot be opened gives an empty string, so the test asserts that each save succeeded
// before it reads.
std::string Contenu(const std::string& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(GrilleStandard, AnnulerGivesTheBaseBackByteForByteAndValiderKeepsTheStrokes) {
  EcoleGrilles ecole;
  DossierTemporaire dossier;
  const std::uint32_t defaut = WinRessource::NumeroRessourceParDefaut(TGenreRessource::Professeur);
  ASSERT_NE(defaut, 0u);
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, defaut, D::GD_Voeu, 0, 5,
                                      T::SemainesDePeriode(T::PeriodeAB)));
  ASSERT_TRUE(generateur::EnregistrerBase(dossier.fichier("avant.zem")));
  // The wish just added is a change too. Marking the base as saved gives a known start, so that
  // the flag checked after Annuler speaks for the window's strokes alone.
  WinFichier::MarquerBaseEnregistree();
  {
    TFicheStandard f(nullptr, 0);
    ASSERT_TRUE(f.Ouvrir());
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.Occupation().A[3] & (Cellule::Bit28 | Cellule::Bit27),
              Cellule::Bit28 | Cellule::Bit27);
    // An unavailability over the wishes, then a wish started on one: a removal.
    Tracer(*f.GrilleStandard, {0, 2}, {1, 3});
    // Here the brush is given as the mark it sets in a cell, whereas the resource form's
    // ChoisirPinceau takes the kind of availability.
    f.ChoisirPinceau(Cellule::Bit28);
    Tracer(*f.GrilleStandard, {0, 0}, {0, 0});
    // The strokes are in the table before any button is pressed, so Annuler has to undo written
    // records. The wish 0-5 loses 2-3 to the unavailability, then place 0 to the removal, which
    // leaves 1-1 and 4-5.
    EXPECT_EQ(Enregistrements(D::GA_Professeur, defaut),
              (Textes{"0 1-1 [1..52]", "0 4-5 [1..52]", "2 2-3 [1..52]", "2 22-23 [1..52]"}));
    EXPECT_EQ(f.Occupation().A[22] & Cellule::Bit30, Cellule::Bit30);
    Capturer(f, "grille-standard-professeurs.png");
    f.Annuler();
    EXPECT_FALSE(WinFichier::ComposantBaseModifie);
  }
  ASSERT_TRUE(generateur::EnregistrerBase(dossier.fichier("apres.zem")));
  const std::string avant = Contenu(dossier.fichier("avant.zem"));
  const std::string apres = Contenu(dossier.fichier("apres.zem"));
  // The sizes are compared first, and fatally, because this form of std::mismatch reads the second
  // file as far as the first one goes and would run past the end of a shorter one.
  ASSERT_EQ(apres.size(), avant.size());
  const auto difference = std::mismatch(avant.begin(), avant.end(), apres.begin());
  EXPECT_TRUE(difference.first == avant.end())
      << "first byte that differs: " << (difference.first - avant.begin());
  EXPECT_EQ(Enregistrements(D::GA_Professeur, defaut), Textes{"0 0-5 [1..52]"});

  {
    TFicheStandard f(nullptr, 0);
    ASSERT_TRUE(f.Ouvrir());
    f.show();
    // Dragged backwards from the last place of the week: 4 * 20 + 19 = 99 down to 98, kept as one
    // record 98-99.
    Tracer(*f.GrilleStandard, {4, 19}, {4, 18});
    f.Valider();
  }
  EXPECT_EQ(Enregistrements(D::GA_Professeur, defaut),
            (Textes{"0 0-5 [1..52]", "2 98-99 [1..52]"}));
  EXPECT_TRUE(WinFichier::ComposantBaseModifie);
}

TEST(GrilleStandard, WithoutADefaultRecordTheGridIsRefusedWithAMessage) {
  EcoleGrilles ecole;
  ReponsesScriptees reponses;
  // The answer is set before Ouvrir, which shows its message and waits for a reply.
  reponses.Repondre(mrOk);
  // A genre whose table holds no default record stands for the case.
  TFicheStandard sansDefaut(nullptr, OctetDe(TGenreRessource::Aucun));
  EXPECT_EQ(sansDefaut.NumeroStandard(), 0u);
  EXPECT_FALSE(sansDefaut.Ouvrir());
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("fiche par défaut"), std::string::npos);
  // The grid exists even though opening was refused, so a stroke can still reach it; it must not
  // write a record for the owner number 0.
  Tracer(*sansDefaut.GrilleStandard, {0, 0}, {1, 1});
  EXPECT_EQ(D::Unite().Nombre(), 0u);
}

}  // namespace
}  // namespace zem::tests

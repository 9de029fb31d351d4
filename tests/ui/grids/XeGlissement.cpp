// The mouse on the blocks of a zoom grid: a click on a course block makes it
// the current block, a drag of the current block shows its frame on an
// overlay of the cell panel and moves the block at the release without
// touching the course, Escape cancels the drag, and a double-click places
// the course where its block stands. A picture of a drag under way is
// written to ZEM_CAPTURES when it names a folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "CanevasEnregistreur.h"
#include "EcoleGrilles.h"
#include "framework/Traduction.h"
#include "GrilleDeDupont.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/FicBlocs.h"
#include "ui/grids/FicLegendeDiagnostic.h"
#include "ui/grids/FicPermutationCours.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrillComplices.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinGrillPermutations.h"

namespace zem::tests {
namespace {

TEST(GlissementSouris, ADragShowsItsFrameOverTheCellsAndMovesTheBlockAtTheRelease) {
  GrilleDeDupont d;
  TBlocShape* courant = d.Saisir();
  ASSERT_NE(courant, nullptr);
  TBloc& bloc = *d.Grille->BlocCourant();
  EXPECT_TRUE(bloc.Forme.EnDeplacement);
  const int h = d.Grille->RowHeight();
  Deplacer(courant, courant->rect().center() + QPoint(0, 3 * h));
  // The frame over the cells three places later, the block and the course
  // where they were.
  const TRectangle cadre = FicBlocs::CadreGlissementMontre(d.Grille->PanneauCellules());
  const QRect cellule = d.Grille->RectCellule({2, 6});
  EXPECT_EQ(cadre.Top, cellule.top() + 1);
  EXPECT_EQ(cadre.Left, cellule.left() + 1);
  EXPECT_EQ(bloc.Forme.PlaceProvisoire, 46u);
  EXPECT_EQ(bloc.Place, 43u);
  EXPECT_EQ(d.PlaceDuCours(), 43);
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(
        d.Grille->grab().save(QFile::decodeName(dossier) + QStringLiteral("/glissement.png")));
  }
  Relacher(courant, courant->rect().center() + QPoint(0, 3 * h));
  EXPECT_FALSE(bloc.Forme.EnDeplacement);
  EXPECT_EQ(FicBlocs::CadreGlissementMontre(d.Grille->PanneauCellules()), TRectangle{});
  EXPECT_EQ(bloc.Place, 46u) << "the block stays where it was dropped";
  EXPECT_EQ(d.PlaceDuCours(), 43) << "the course waits for a double-click";
  // The double-click places the course there, once confirmed.
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  TBlocShape* deplace = d.Forme(&bloc);
  ASSERT_NE(deplace, nullptr);
  Souris(deplace, QEvent::MouseButtonDblClick, deplace->rect().center());
  Relacher(deplace, deplace->rect().center());
  EXPECT_EQ(d.PlaceDuCours(), 46);
}

TEST(GlissementSouris, EscapeCancelsADragAndLeavesTheBlockAndTheCourse) {
  GrilleDeDupont d;
  TBlocShape* courant = d.Saisir();
  ASSERT_NE(courant, nullptr);
  TBloc& bloc = *d.Grille->BlocCourant();
  Deplacer(courant, courant->rect().center() + QPoint(0, 4 * d.Grille->RowHeight()));
  EXPECT_NE(FicBlocs::CadreGlissementMontre(d.Grille->PanneauCellules()), TRectangle{});
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(courant, &echap);
  EXPECT_FALSE(bloc.Forme.EnDeplacement);
  EXPECT_EQ(FicBlocs::CadreGlissementMontre(d.Grille->PanneauCellules()), TRectangle{});
  Relacher(courant, courant->rect().center());
  EXPECT_EQ(bloc.Place, 43u);
  EXPECT_EQ(d.PlaceDuCours(), 43);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(GlissementSouris, AClickOnTheSelectedCourseShowsThePlacesItCanTakeAndCtrlTakesItBack) {
  GrilleDeDupont d;
  // Another course of Dupont's, on Thursday.
  const std::uint32_t z = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}}, 63);
  WinGrill::ActualiserCoursDansGrilles(z, true);
  QApplication::processEvents();
  TBlocShape* x = FormeDe(d, d.X);
  ASSERT_NE(x, nullptr);
  Cliquer(x, x->rect().center());
  QApplication::processEvents();
  ASSERT_NE(d.Forme(d.Grille->BlocCourant()), nullptr) << "the current block is shown";
  EXPECT_EQ(WinGrill::CoursEvalue(), d.X);
  const QImage image = d.Grille->PanneauCellules()->grab().toImage();
  const auto couleur = [&](int jour, int place) {
    return image.pixelColor(d.Grille->RectCellule({jour, place}).center());
  };
  // Tuesday's fourth place is free; the last place of a day cannot take a
  // course of two; Thursday's fourth place is Z's (under its block).
  EXPECT_EQ(couleur(1, 3), QColor(Qt::white));
  EXPECT_NE(couleur(1, 19), QColor(Qt::white));
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(
        d.Grille->grab().save(QFile::decodeName(dossier) + QStringLiteral("/evaluation.png")));
  }
  // Ctrl-click: the course leaves the selection and its places are no
  // longer shown.
  TBlocShape* encore = FormeDe(d, d.X);
  ASSERT_NE(encore, nullptr);
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(encore->rect().center()),
                QPointF(encore->mapToGlobal(encore->rect().center())), Qt::LeftButton,
                Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(encore, &e);
  EXPECT_EQ(d.Grille->CoursSelectionnes(), std::vector<std::uint32_t>{});
  EXPECT_EQ(d.Forme(d.Grille->BlocCourant()), nullptr);
  WinGrill::OublierEvaluation();
}

// What a widget is asked to paint while this lives.
struct PeinturesComptees : QObject {
  explicit PeinturesComptees(QWidget* w) : Widget(w) { w->installEventFilter(this); }
  ~PeinturesComptees() override { Widget->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) Region += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
  QWidget* Widget;
  QRegion Region;
};

// The places the selected course could take are shown under its current
// block only: a placement refused after a drop and Escape on the block at
// rest put the block down, and the cells are painted again without them.
TEST(GlissementSouris, ThePlacesTheCourseCouldTakeGoWithItsCurrentBlock) {
  struct Cas {
    const char* Nom;
    std::function<void(GrilleDeDupont&, TBlocShape&)> Poser;
  } cas[] = {
      {"a placement refused after a drop",
       [](GrilleDeDupont& d, TBlocShape& courant) {
         const QPoint ici = courant.rect().center();
         const QPoint la = ici + QPoint(0, 3 * d.Grille->RowHeight());
         Presser(&courant, ici);
         Deplacer(&courant, la);
         Relacher(&courant, la);
         TBlocShape* deplace = d.Forme(d.Grille->BlocCourant());
         ASSERT_NE(deplace, nullptr);
         ReponsesScriptees reponses;
         reponses.Repondre(mrNo);
         Souris(deplace, QEvent::MouseButtonDblClick, deplace->rect().center());
         Relacher(deplace, deplace->rect().center());
         EXPECT_EQ(reponses.MessagesAffiches().size(), 1u) << "the placement was asked";
       }},
      {"Escape on the block at rest",
       [](GrilleDeDupont&, TBlocShape& courant) {
         QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&courant, &echap);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    GrilleDeDupont d;
    TBlocShape* x = FormeDe(d, d.X);
    ASSERT_NE(x, nullptr);
    Cliquer(x, x->rect().center());
    QApplication::processEvents();
    TBlocShape* courant = d.Forme(d.Grille->BlocCourant());
    ASSERT_NE(courant, nullptr);
    const auto couleur = [&](int jour, int place) {
      const QImage image = d.Grille->PanneauCellules()->grab().toImage();
      return image.pixelColor(d.Grille->RectCellule({jour, place}).center());
    };
    // Tuesday's fourth place is free for X.
    ASSERT_EQ(couleur(1, 3), QColor(Qt::white));
    // The screen shows the cells painted anew, not a picture made for the test.
    PeinturesComptees peintures(d.Grille->PanneauCellules());
    c.Poser(d, *courant);
    QApplication::processEvents();
    EXPECT_TRUE(peintures.Region.contains(d.Grille->RectCellule({1, 3})))
        << "the cells are painted again";
    EXPECT_EQ(d.Forme(d.Grille->BlocCourant()), nullptr) << "the block is put down";
    EXPECT_NE(couleur(1, 3), QColor(Qt::white));
    EXPECT_EQ(d.PlaceDuCours(), 43) << "the course stays where it was";
    WinGrill::OublierEvaluation();
  }
}

// An Alt-click on X, selected, with searches by click allowed: the swap
// mode starts.
void AltCliquerX(GrilleDeDupont& d) {
  d.Grille->RechercheParClic = true;
  QApplication::processEvents();
  TBlocShape* x = FormeDe(d, d.X);
  ASSERT_NE(x, nullptr);
  Presser(x, x->rect().center(), Qt::AltModifier);
  EXPECT_TRUE(d.Grille->ModeAffichageCoursPermutables());
}

// Whether the block of a course paints some of it in a colour (its frames).
bool PeintEn(const GrilleDeDupont& d, std::uint32_t cours, TColor couleur) {
  TBlocShape* f = FormeDe(d, cours);
  if (!f) return false;
  CanevasEnregistreur c;
  FicBlocs::PeindreBloc(c, *f->Bloc(), *d.Grille,
                        QRect(0, 0, f->Bloc()->Bornes().Largeur(), f->Bloc()->Bornes().Hauteur()));
  return std::any_of(c.Remplissages.begin(), c.Remplissages.end(),
                     [&](const CanevasEnregistreur::TRemplissage& r) { return r.Couleur == couleur; });
}

// What the course sheet was asked while a swap search ran: hidden, then
// shown again over the courses found.
struct FicheObservee {
  std::vector<std::string> Appels;
  WinRubri::TFicheCours Ancienne = WinRubri::Fiche;
  FicheObservee() {
    WinRubri::Fiche.Masquer = [this] { Appels.push_back("Masquer"); };
    WinRubri::Fiche.Actualiser = [this](TSelectionCours&, bool avecCours) {
      Appels.push_back(avecCours ? "Actualiser avec cours" : "Actualiser");
    };
  }
  ~FicheObservee() { WinRubri::Fiche = Ancienne; }
};

TEST(GlissementSouris, AnAltClickStartsASwapAndTheWindowExchangesTheTwoCourses) {
  GrilleDeDupont d;
  d.Deplacer(3);
  const std::uint32_t z = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}}, 63);
  WinGrill::ActualiserCoursDansGrilles(z, true);
  {
    PatiencesScriptees patiences;
    FicheObservee fiche;
    AltCliquerX(d);
    // The search ran under its wait window, the sheet hidden first.
    EXPECT_EQ(patiences.Messages(),
              std::vector<std::string>{Traduction::Traduire("WinGrillRechercheEnCours")});
    EXPECT_FALSE(patiences.Messages().front().empty());
    ASSERT_FALSE(fiche.Appels.empty());
    EXPECT_EQ(fiche.Appels.front(), "Masquer");
  }
  EXPECT_EQ(d.Grille->NumeroCoursSourcePermutation(), d.X);
  // The search found Z among Dupont's courses and put it in the selection.
  EXPECT_EQ(WinGrill::CandidatsPermutation(), std::vector<std::uint32_t>{z});
  EXPECT_EQ(d.Grille->CoursSelectionnes(), (std::vector<std::uint32_t>{d.X, z}));
  // The source is framed in green; the candidate, selected too, not in the
  // red of a selection but in white without reasons, light cyan with.
  constexpr TColor vert = 0x0000FF00, rouge = 0x000000FF, cyan = 0x00FFFF80;
  EXPECT_TRUE(PeintEn(d, d.X, vert));
  EXPECT_FALSE(PeintEn(d, d.X, rouge));
  TRaisons ici = 0, laBas = 0;
  ASSERT_TRUE(WinGrill::RaisonsPermutationCours(z, ici, laBas));
  EXPECT_EQ(PeintEn(d, z, cyan), ici != 0 || laBas != 0);
  EXPECT_FALSE(PeintEn(d, z, rouge));
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(d.F.grab().save(QFile::decodeName(dossier) + QStringLiteral("/candidats.png")));
  }
  TBlocShape* autre = FormeDe(d, z);
  ASSERT_NE(autre, nullptr);
  Presser(autre, autre->rect().center(), Qt::NoModifier);
  TFichePermutationCours* f = FicPermutationCours::FichePermutationCours;
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(FicPermutationCours::PermutationOuverte);
  EXPECT_TRUE(PeintEn(d, z, rouge)) << "the target is framed in red";
  EXPECT_TRUE(PeintEn(d, d.X, vert));
  EXPECT_EQ(f->CoursAPermuter, d.X);
  EXPECT_EQ(f->CoursPermutable, z);
  // Each list: the subject, then the resources met.
  ASSERT_GE(f->MultiListesCoursAPermuter->topLevelItemCount(), 2);
  EXPECT_EQ(f->MultiListesCoursAPermuter->topLevelItem(1)->text(0), VersQString("Dupont"));
  EXPECT_GE(f->MultiListesCoursPermutable->topLevelItemCount(), 2);
  EXPECT_EQ(d.PlaceDuCours(), 3) << "nothing moved to work out the window";
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(f->grab().save(QFile::decodeName(dossier) + QStringLiteral("/permutation.png")));
  }
  // The course list is handed both courses once they have swapped.
  const auto ancienneListe = WinGrill::Services.SelectionnerCoursDansListe;
  std::vector<std::uint32_t> dansLaListe;
  WinGrill::Services.SelectionnerCoursDansListe = [&](const std::vector<std::uint32_t>& c) {
    dansLaListe = c;
  };
  f->ButtonPermuter->click();
  WinGrill::Services.SelectionnerCoursDansListe = ancienneListe;
  EXPECT_EQ(dansLaListe, (std::vector<std::uint32_t>{std::min(d.X, z), std::max(d.X, z)}));
  EXPECT_EQ(d.PlaceDuCours(), 63);
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(z, &k));
  EXPECT_EQ(k.Place, 3);
  EXPECT_FALSE(FicPermutationCours::PermutationOuverte);
  EXPECT_FALSE(d.Grille->ModeAffichageCoursPermutables());
  EXPECT_TRUE(WinGrill::CandidatsPermutation().empty());
  QApplication::processEvents();
}

// In a base with calendars, a grid is made on the default calendar, so that
// an Alt-click on the selected course searches its swaps whatever its
// calendar; a grid put on one calendar searches only for its courses and
// those of the default calendar.
TEST(GlissementSouris, AnAltClickSearchesSwapsOnTheDefaultCalendarOrTheCourses) {
  GrilleDeDupont d;
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Semestres", WinCalendrier::ModeleSemestriel, 1));
  const std::uint32_t semestres = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriodesSemestrielles(semestres));
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestres", WinCalendrier::ModeleTrimestriel, 2));
  const std::uint32_t trimestres = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(trimestres));
  // The calendar of a grid made now, as the program makes its grids once
  // the base is open.
  std::uint32_t telleQueFaite = 0;
  {
    TGrilleZoom nouvelle(&d.F);
    telleQueFaite = nouvelle.Calendrier();
  }
  EXPECT_EQ(telleQueFaite, 0u) << "a new grid is on the default calendar";
  TGrilleZoom* grille = d.Grille;
  struct Cas {
    const char* Nom;
    std::uint32_t CalendrierCours, CalendrierGrille;
    bool Recherche;
  };
  const Cas cas[] = {
      {"no calendar, grid as made", 0, telleQueFaite, true},
      {"semesters, grid as made", semestres, telleQueFaite, true},
      {"terms, grid as made", trimestres, telleQueFaite, true},
      {"semesters, grid on the semesters", semestres, semestres, true},
      {"semesters, grid on the terms", semestres, trimestres, false},
      {"no calendar, grid on the semesters", 0, semestres, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(C::ModifierCalendrierCours(d.X, c.CalendrierCours));
    grille->DefinirCalendrier(c.CalendrierGrille);
    WinRubri::ReinitialiserSelection(d.Selection);
    WinRubri::AjouterCoursASelection(d.X, false, d.Selection, AnneeEntiere);
    grille->RechercheParClic = true;
    QApplication::processEvents();
    TBlocShape* x = FormeDe(d, d.X);
    ASSERT_NE(x, nullptr);
    PatiencesScriptees patiences;
    Presser(x, x->rect().center(), Qt::AltModifier);
    EXPECT_EQ(grille->ModeAffichageCoursPermutables(), c.Recherche);
    EXPECT_EQ(grille->NumeroCoursSourcePermutation(), c.Recherche ? d.X : 0u);
    FicPermutationCours::TerminerPermutation(true, true);
    QApplication::processEvents();
  }
}

// The marks of a row of the swap window: the squares of the reasons'
// colour over the halves of the fortnight the course is given in (both for
// a subject), then the course sheet's letter pictures, each at its place,
// those of the half-board and of the sites only where the base manages them.
TEST(PermutationCours, EachRowsMarksPutTheSquaresAndTheLetterPicturesOfItsReasons) {
  using Img = WinLegendeDiagnostic::TImage;
  using M = FicPermutationCours::TMarque;
  const std::uint32_t rouge = WinLegendeDiagnostic::CouleurRaisonsRessource(RaisonSeule(44));
  const auto lettre = [](int gauche, Img image) { return M{gauche, 9, 0, image}; };
  struct Cas {
    const char* Nom;
    TRaisons Raisons;
    bool Matiere;
    std::uint8_t Semaine;
    bool DemiPension, Sites;
    std::vector<M> Attendues;
  };
  const Cas cas[] = {
      {"guaranteed places and day", RaisonSeule(12) | RaisonSeule(13), false, AB, false, true,
       {lettre(13, Img::Garantie), lettre(21, Img::Journee)}},
      {"a resource's maximum, a subject rule", RaisonSeule(5) | RaisonSeule(22), false, AB, false,
       true, {lettre(29, Img::MHRessource), lettre(45, Img::MHMatiere)}},
      {"succession under incompatibility", RaisonSeule(14) | RaisonSeule(16), false, AB, false,
       true, {lettre(37, Img::Succession), lettre(37, Img::Incompatibilite)}},
      {"busy, week A", RaisonSeule(44), false, A, false, true, {M{2, 5, rouge, Img::Aucune}}},
      {"busy, week B", RaisonSeule(44), false, B, false, true, {M{7, 5, rouge, Img::Aucune}}},
      {"busy, both weeks", RaisonSeule(44), false, AB, false, true,
       {M{2, 5, rouge, Img::Aucune}, M{7, 5, rouge, Img::Aucune}}},
      {"weights after the half-board", RaisonSeule(40) | RaisonSeule(33), false, AB, true, true,
       {lettre(53, Img::DemiPension), lettre(61, Img::Poids)}},
      {"weights without half-board", RaisonSeule(40) | RaisonSeule(33), false, AB, false, true,
       {lettre(53, Img::Poids)}},
      {"sites managed", RaisonSeule(38), false, AB, true, true, {lettre(69, Img::Site)}},
      {"sites not managed", RaisonSeule(38), false, AB, true, false, {}},
      {"a subject: both squares, the break", RaisonSeule(42) | RaisonSeule(20), true, A, false,
       true,
       {M{2, 5, rouge, Img::Aucune}, M{7, 5, rouge, Img::Aucune}, lettre(13, Img::Recreation)}},
      {"a subject shows no resource letter", RaisonSeule(12), true, AB, false, true, {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FicPermutationCours::Marques(c.Raisons, c.Matiere, c.Semaine, c.DemiPension, c.Sites),
              c.Attendues)
        << c.Nom;
}

// The lists of the swap window draw those letter pictures in their rows,
// and are as wide as their longest name and as high as their rows.
TEST(PermutationCours, TheListsDrawTheLetterPicturesAndFitTheirContents) {
  EcoleGrilles e;
  const std::uint32_t long_ = EcoleGrilles::Professeur("Desmarets-Montaigu de Lavalette");
  const std::uint32_t x = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, long_},
                                   {L::Classe, e.c6A}, {L::Classe, e.c5B}, {L::Salle, e.s101}},
                                  0);
  // Room 101 stands for two rooms.
  ASSERT_TRUE(WinSalle::Unite().AllerA(e.s101));
  WinSalle::Unite().Tampon()->NombreDOccurences = 2;
  Xi::Modifier(WinSalle::Unite().Handle());
  using Ligne = TPlacementManuel::TLigneRaisons;
  TFichePermutationCours f;
  QTreeWidget* l = f.MultiListesCoursAPermuter;
  FicPermutationCours::RemplirListe(
      l, x,
      {Ligne{}, Ligne{0, e.Dupont, RaisonSeule(12) | RaisonSeule(13)}, Ligne{0, long_, 0},
       Ligne{2, e.c6A, 0}, Ligne{2, e.c5B, 0}, Ligne{4, e.s101, RaisonSeule(49)}});
  f.Disposer();
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(l->topLevelItemCount(), 6);
  const QImage image = l->viewport()->grab().toImage();
  const QRect rangee = l->visualItemRect(l->topLevelItem(1));
  const int x0 = l->header()->sectionPosition(1);
  const auto fond = [](WinLegendeDiagnostic::TImage i) {
    return FicLegendeDiagnostic::Image(i).toImage().pixelColor(0, 0);
  };
  // The first column of each picture, a pixel below the row's top.
  const auto pixel = [&](int gauche) { return image.pixelColor(x0 + gauche, rangee.top() + 2); };
  EXPECT_EQ(pixel(13), fond(WinLegendeDiagnostic::TImage::Garantie));
  EXPECT_EQ(pixel(21), fond(WinLegendeDiagnostic::TImage::Journee));
  EXPECT_NE(pixel(29), fond(WinLegendeDiagnostic::TImage::MHRessource));
  // Nothing in the marks of a row without reasons.
  EXPECT_NE(image.pixelColor(x0 + 13, l->visualItemRect(l->topLevelItem(2)).top() + 2),
            fond(WinLegendeDiagnostic::TImage::Garantie));
  // The room held by a course locked there: the red padlock at the right
  // of its name.
  const QRect salle = l->visualItemRect(l->topLevelItem(5));
  const QImage cadenas =
      FicLegendeDiagnostic::Image(WinLegendeDiagnostic::TImage::VerrouRouge).toImage();
  EXPECT_EQ(image.pixelColor(l->header()->sectionSize(0) - 1 - 12 + 4, salle.top() + 3 + 7),
            cadenas.pixelColor(4, 7));
  // Its count of occurrences, written just before the padlock.
  const auto encre = [&](int gauche, int largeur, const QRect& r) {
    int n = 0;
    for (int px = gauche; px < gauche + largeur; ++px)
      for (int py = r.top(); py <= r.bottom(); ++py)
        if (image.pixelColor(px, py).lightness() < 128) ++n;
    return n;
  };
  const int finNom = l->header()->sectionSize(0) - 1 - 14;
  EXPECT_GT(encre(finNom - 19, 20, salle), 0) << "the count of a room of two";
  EXPECT_EQ(encre(finNom - 19, 20, l->visualItemRect(l->topLevelItem(3))), 0)
      << "a class has no count";
  // The subject: its code and name, then the course's election modality
  // (the course's own, 5, not told).
  TMatiere francais{};
  ASSERT_TRUE(WinMatiere::Unite().CopierArticle(e.Francais, &francais));
  const std::string sujet = francais.Code.str() + " - " + francais.Libelle.str();
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(x, &k));
  struct CasMatiere {
    std::uint32_t Matiere;
    std::uint8_t Modalite;
    std::string Texte;
  };
  const CasMatiere matieres[] = {
      {e.Francais, 0, sujet},
      {e.Francais, 2, sujet + " (O)"},
      {e.Francais, 4, sujet + " (N)"},
      {e.Francais, 5, sujet},
      {1, 0, Traduction::Traduire("WinConstMatiereNonEncoreDesignee")},
  };
  for (const CasMatiere& m : matieres) {
    k.Matiere = m.Matiere;
    k.ModaliteDElection = m.Modalite;
    EXPECT_EQ(FicPermutationCours::LibelleMatiereCours(k), m.Texte) << int{m.Modalite};
  }
  EXPECT_EQ(l->topLevelItem(0)->text(0), VersQString(sujet));
  QFont gras(QStringLiteral("Arial"));
  gras.setPointSize(7);
  gras.setBold(true);
  EXPECT_GE(l->header()->sectionSize(0),
            QFontMetrics(gras).horizontalAdvance(l->topLevelItem(2)->text(0)) + 12)
      << "the longest name shown whole";
  EXPECT_GE(l->width(), l->header()->sectionSize(0) + l->header()->sectionSize(1));
  EXPECT_EQ(l->verticalScrollBar()->maximum(), 0) << "every row shown";
  EXPECT_GE(f.Client()->height(), l->geometry().bottom() + 25) << "the buttons under the lists";
}

// A course that cannot take the other's place is no candidate: clicking it
// ends the swap, and nothing moves.
TEST(GlissementSouris, AClickOnACourseThatIsNoCandidateEndsTheSwap) {
  GrilleDeDupont d;
  d.Deplacer(3);
  // Z can take X's place; W's class is busy there, so W cannot.
  const std::uint32_t z = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}}, 23);
  const std::uint32_t w =
      d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}, {L::Classe, d.c5B}}, 63);
  d.Cours(d.Francais, 2, AB, {{L::Professeur, d.Martin}, {L::Classe, d.c5B}}, 3);
  WinGrill::ActualiserCoursDansGrilles(z, true);
  WinGrill::ActualiserCoursDansGrilles(w, true);
  AltCliquerX(d);
  EXPECT_EQ(WinGrill::CandidatsPermutation(), std::vector<std::uint32_t>{z});
  TBlocShape* autre = FormeDe(d, w);
  ASSERT_NE(autre, nullptr);
  Presser(autre, autre->rect().center(), Qt::NoModifier);
  EXPECT_EQ(FicPermutationCours::FichePermutationCours, nullptr);
  EXPECT_FALSE(d.Grille->ModeAffichageCoursPermutables());
  EXPECT_TRUE(WinGrill::CandidatsPermutation().empty());
  EXPECT_EQ(d.PlaceDuCours(), 3);
  QApplication::processEvents();
}

// A double click on a father course of two teachers, alone selected, asks
// for the precision by teacher; on a simple course it does not.
TEST(GlissementSouris, ADoubleClickOnAFatherCourseOfTwoTeachersAsksForThePrecision) {
  GrilleDeDupont d;
  const std::uint32_t pere =
      d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}, {L::Professeur, d.Martin}}, 63);
  const std::uint32_t fils = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}}, 63);
  EcoleGrilles::Filiation(pere, {{fils, 0}});
  WinGrill::ActualiserCoursDansGrilles(pere, true);
  QApplication::processEvents();
  const auto ancien = WinGrill::Services.DifferePreciserParProfesseur;
  int demandes = 0;
  WinGrill::Services.DifferePreciserParProfesseur = [&] { ++demandes; };
  for (const std::uint32_t c : {d.X, pere}) {
    TBlocShape* forme = FormeDe(d, c == pere ? fils : c);
    if (!forme) forme = FormeDe(d, c);
    ASSERT_NE(forme, nullptr) << c;
    Cliquer(forme, forme->rect().center());
    Souris(forme, QEvent::MouseButtonDblClick, forme->rect().center());
    Relacher(forme, forme->rect().center());
    EXPECT_EQ(demandes, c == pere ? 1 : 0) << c;
  }
  WinGrill::Services.DifferePreciserParProfesseur = ancien;
  QApplication::processEvents();
}

// An Alt-press on a cell of the grid the user works in selects the courses
// of its resource that could move there; on a morning not worked, none.
TEST(GlissementSouris, AnAltPressOnACellSelectsTheCoursesThatCouldMoveThere) {
  GrilleDeDupont d;
  const std::uint32_t z = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}}, 63);
  WinGrill::ActualiserCoursDansGrilles(z, true);
  d.Grille->RechercheParClic = true;
  const auto ancien = WinGrill::ServicesEvaluation.GrilleDeTravail;
  WinGrill::ServicesEvaluation.GrilleDeTravail = [&]() -> TModeleGrilleZoom* { return d.Grille; };
  QApplication::processEvents();
  struct Cas {
    TListCoord Cellule;  // day, place of the day
    bool Trouve;
  };
  for (const Cas& k : {Cas{{1, 3}, true}, Cas{{2, 1}, false}}) {
    SCOPED_TRACE(k.Cellule.X);
    const QRect r = d.Grille->RectCellule(k.Cellule);
    PatiencesScriptees patiences;
    FicheObservee fiche;
    Presser(d.Grille->PanneauCellules(), r.topLeft() + QPoint(2, 2), Qt::AltModifier);
    EXPECT_TRUE(d.Grille->ModeAffichageCoursPermutables());
    const std::vector<std::uint32_t> selection = d.Grille->CoursSelectionnes();
    EXPECT_EQ(std::find(selection.begin(), selection.end(), z) != selection.end(), k.Trouve);
    if (!k.Trouve) {
      EXPECT_TRUE(selection.empty());
    }
    EXPECT_EQ(patiences.Messages(),
              std::vector<std::string>{Traduction::Traduire("WinGrillTraitementEnCours")});
    // Hidden for the search, then refilled from the selection it left.
    EXPECT_EQ(fiche.Appels,
              (std::vector<std::string>{"Masquer", "Actualiser avec cours"}));
    FicPermutationCours::TerminerPermutation(true, true);
  }
  EXPECT_EQ(d.PlaceDuCours(), 43) << "nothing moved";
  WinGrill::ServicesEvaluation.GrilleDeTravail = ancien;
  QApplication::processEvents();
}

// In the timetable display, the course clicked again in the grid the user
// works in shows its current block in the other grid of its teacher too.
TEST(GlissementSouris, TheCurrentBlockIsMirroredInTheOtherGridsOfTheDisplay) {
  GrilleDeDupont d;
  auto* autre = new TGrilleZoom(&d.F);
  autre->setGeometry(0, 441, 651, 441);
  d.F.resize(651, 882);
  autre->show();
  autre->Selection = &d.Selection;
  WinGrill::AjouterGrilleOuverte(autre);
  autre->DefinirSemaines(AnneeEntiere);
  autre->DefinirGenre(WinMulti::AffichageProfesseur);
  autre->DefinirRessource(d.Dupont);
  const auto anciens = WinGrill::ServicesEvaluation;
  WinGrill::ServicesEvaluation.GrilleDeTravail = [&]() -> TModeleGrilleZoom* { return d.Grille; };
  WinGrill::ServicesEvaluation.GrillesAffichees = [&] {
    return std::vector<TModeleGrilleZoom*>{d.Grille, autre};
  };
  QApplication::processEvents();
  TBlocShape* x = FormeDe(d, d.X);
  ASSERT_NE(x, nullptr);
  Cliquer(x, x->rect().center());
  const TBloc* miroir = autre->BlocCourant();
  ASSERT_NE(miroir, nullptr);
  EXPECT_TRUE(d.Grille->BlocCourant()->EstVisible());
  EXPECT_TRUE(miroir->EstVisible());
  EXPECT_EQ(miroir->Cours(1), d.X);
  EXPECT_EQ(miroir->Place, d.Grille->BlocCourant()->Place);
  EXPECT_EQ(miroir->Ligne, &autre->Ligne(d.Grille->IndiceLigne(d.Grille->BlocCourant()->Ligne)));
  WinGrill::ServicesEvaluation = anciens;
  WinGrill::RetirerGrilleOuverte(autre);
  autre->Selection = nullptr;
  delete autre;
  QApplication::processEvents();
}

// In the timetable display, a failed course the course list chose puts the
// display's first grid in the failures' mode, and a course that is not
// failed takes it out; another list, another grid or another display leave
// the mode as it is or clear it.
TEST(GlissementSouris, AFailedCourseOfTheCourseListPutsTheDisplaysFirstGridInTheFailuresMode) {
  GrilleDeDupont d;
  const std::uint32_t y = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}});
  ASSERT_TRUE(C::AllerAuCours(y));
  C::Unite().Tampon()->Etat = C::EnEchec;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  const auto anciens = WinGrill::ServicesEvaluation;
  const auto affichages = WinGrill::Affichages;
  // The grid before it in the display stands for a first grid other than
  // this one.
  bool premiere = true;
  WinGrill::ServicesEvaluation.GrillesAffichees = [&] {
    return premiere ? std::vector<TModeleGrilleZoom*>{d.Grille}
                    : std::vector<TModeleGrilleZoom*>{nullptr, d.Grille};
  };
  const auto choisir = [&](std::uint32_t cours) {
    WinRubri::ReinitialiserSelection(d.Selection);
    WinRubri::AjouterCoursASelection(cours, false, d.Selection, AnneeEntiere);
    d.Grille->SelectionnerCours(nullptr, cours, 0);
    return d.Grille->ModeAffichageCoursEnEchec();
  };
  struct TCas {
    const char* quoi;
    bool zoomActif, premiere;
    int liste;
    bool avant;
    std::uint32_t cours;
    bool attendu;
  };
  const std::vector<TCas> cas = {
      {"failed, from the course list", true, true, 6, false, y, true},
      {"placed, from the course list", true, true, 6, true, d.X, false},
      {"failed, another list shown", true, true, 2, true, y, false},
      {"another grid of the display", true, false, 6, false, y, false},
      {"another grid keeps the mode", true, false, 6, true, y, true},
      {"the display not active", false, true, 6, false, y, false},
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.quoi);
    WinGrill::Affichages.GrilleZoomActive = k.zoomActif;
    WinGrill::Affichages.GenreListeAffichee = k.liste;
    premiere = k.premiere;
    d.Grille->SetModeAffichageCoursEnEchec(k.avant);
    EXPECT_EQ(choisir(k.cours), k.attendu);
  }
  d.Grille->SetModeAffichageCoursEnEchec(false);
  WinGrill::Affichages = affichages;
  WinGrill::ServicesEvaluation = anciens;
  QApplication::processEvents();
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The pixels of pure red inside a widget's rectangle of a picture.
int PixelsRouges(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixelColor(x, y) == QColor(Qt::red)) ++n;
  return n;
}

// Dupont may teach four places a day; two of his courses fill Tuesday's
// morning. Held over Tuesday, X would make him pass his limit: those two
// courses are its accomplices, marked while it is held there; held over a
// free Monday it has none; released, the marks go.
TEST(GlissementSouris, TheCoursesThatMakeTheHeldCoursePassALimitAreMarkedWhileItIsHeldThere) {
  GrilleDeDupont d;
  ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(d.Dupont, 4));
  const std::uint32_t y = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}}, 20);
  const std::uint32_t z = d.Cours(d.Maths, 2, AB, {{L::Professeur, d.Dupont}}, 24);
  WinGrill::ActualiserCoursDansGrilles(y, true);
  WinGrill::ActualiserCoursDansGrilles(z, true);
  QApplication::processEvents();
  TBlocShape* courant = d.Saisir();
  ASSERT_NE(courant, nullptr);
  TBloc& bloc = *d.Grille->BlocCourant();
  EXPECT_FALSE(WinGrill::ComplicesPresents()) << "nothing held over a new place yet";
  struct Cas {
    const char* Quoi;
    TListCoord Cellule;  // day, place of the day
    std::vector<std::uint32_t> Complices;
  };
  const std::vector<Cas> cas = {
      {"Tuesday, after two courses of the teacher", {1, 8}, {y, z}},
      {"a free Monday", {0, 8}, {}},
      {"Tuesday again", {1, 10}, {y, z}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    const QRect cellule = d.Grille->RectCellule(k.Cellule);
    Deplacer(courant, cellule.topLeft() + QPoint(3, 3) - courant->pos());
    ASSERT_TRUE(bloc.Forme.EnDeplacement);
    EXPECT_EQ(static_cast<int>(bloc.Forme.PlaceProvisoire) / 20, k.Cellule.X);
    EXPECT_TRUE(WinGrill::ComplicesPresents());
    EXPECT_EQ(WinGrill::Complices(), k.Complices);
    for (const std::uint32_t c : k.Complices) EXPECT_NE(WinGrill::TypesComplice(c), 0u) << c;
    EXPECT_EQ(WinGrill::TypesComplice(d.X), 0u) << "the held course is none";
    // Each accomplice's block is hatched in red, the others are not.
    QApplication::processEvents();
    const QImage image = d.Grille->PanneauCellules()->grab().toImage();
    for (const std::uint32_t c : {y, z}) {
      TBlocShape* s = FormeDe(d, c);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(PixelsRouges(image, s->geometry()) > 0, !k.Complices.empty()) << c;
    }
    if (const char* dossier = std::getenv("ZEM_CAPTURES"); dossier && !k.Complices.empty()) {
      QDir().mkpath(QFile::decodeName(dossier));
      EXPECT_TRUE(
          d.Grille->grab().save(QFile::decodeName(dossier) + QStringLiteral("/complices.png")));
    }
  }
  Relacher(courant, courant->rect().center());
  EXPECT_FALSE(WinGrill::ComplicesPresents());
  EXPECT_TRUE(WinGrill::Complices().empty());
  QApplication::processEvents();
  const QImage image = d.Grille->PanneauCellules()->grab().toImage();
  TBlocShape* s = FormeDe(d, y);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(PixelsRouges(image, s->geometry()), 0) << "the marks go with the release";
  EXPECT_EQ(d.PlaceDuCours(), 43) << "holding moves nothing";
  WinGrill::OublierEvaluation();
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// Dupont's week in the two grids of the timetable display, the first the
// one the user works in.
struct DeuxGrillesDeDupont : GrilleDeDupont {
  TGrilleZoom* Autre;
  WinGrill::TServicesEvaluation Anciens = WinGrill::ServicesEvaluation;
  DeuxGrillesDeDupont() {
    Autre = new TGrilleZoom(&F);
    Autre->setGeometry(0, 441, 651, 441);
    F.resize(651, 882);
    Autre->show();
    Autre->Selection = &Selection;
    WinGrill::AjouterGrilleOuverte(Autre);
    Autre->DefinirSemaines(AnneeEntiere);
    Autre->DefinirGenre(WinMulti::AffichageProfesseur);
    Autre->DefinirRessource(Dupont);
    WinGrill::ServicesEvaluation.GrilleDeTravail = [this]() -> TModeleGrilleZoom* {
      return Grille;
    };
    WinGrill::ServicesEvaluation.GrillesAffichees = [this] {
      return std::vector<TModeleGrilleZoom*>{Grille, Autre};
    };
    QApplication::processEvents();
  }
  ~DeuxGrillesDeDupont() {
    WinGrill::ServicesEvaluation = Anciens;
    WinGrill::RetirerGrilleOuverte(Autre);
    Autre->Selection = nullptr;
    delete Autre;
    QApplication::processEvents();
  }
  DeuxGrillesDeDupont(const DeuxGrillesDeDupont&) = delete;
  DeuxGrillesDeDupont& operator=(const DeuxGrillesDeDupont&) = delete;
};

// The other grid's current block follows the drag: it takes the place the
// frame shows while the block is dragged, the place it is dropped at, or
// its own again when the drag is cancelled; the course does not move.
TEST(GlissementSouris, TheOtherGridsOfTheDisplayFollowTheDraggedBlock) {
  DeuxGrillesDeDupont d;
  struct Cas {
    const char* Quoi;
    bool Lacher;
    std::uint32_t Place;  // of the other grid's block at the end
  };
  for (const Cas& k : {Cas{"cancelled by Escape", false, 43}, Cas{"dropped", true, 46}}) {
    SCOPED_TRACE(k.Quoi);
    TBlocShape* courant = d.Saisir();
    ASSERT_NE(courant, nullptr);
    const TBloc& source = *d.Grille->BlocCourant();
    const TBloc* miroir = d.Autre->BlocCourant();
    ASSERT_NE(miroir, nullptr);
    ASSERT_TRUE(miroir->EstVisible()) << "the click shows it in the other grid";
    const QPoint arrivee = courant->rect().center() + QPoint(0, 3 * d.Grille->RowHeight());
    Deplacer(courant, arrivee);
    EXPECT_EQ(source.Forme.PlaceProvisoire, 46u);
    EXPECT_EQ(miroir->Forme.PlaceProvisoire, 46u);
    EXPECT_EQ(miroir->Forme.SemaineProvisoire, source.Forme.SemaineProvisoire);
    EXPECT_EQ(miroir->Place, 43u) << "only the provisional place follows a drag";
    if (k.Lacher) {
      Relacher(courant, arrivee);
    } else {
      QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(courant, &echap);
      Relacher(courant, arrivee);
    }
    EXPECT_EQ(source.Place, k.Place);
    EXPECT_EQ(miroir->Place, k.Place);
    EXPECT_EQ(miroir->Forme.PlaceProvisoire, k.Place);
    EXPECT_EQ(miroir->Duree, source.Duree);
    EXPECT_EQ(miroir->Semaine, source.Semaine);
    EXPECT_EQ(miroir->Cours(1), d.X);
    EXPECT_EQ(miroir->Ligne, &d.Autre->Ligne(d.Grille->IndiceLigne(source.Ligne)));
    EXPECT_TRUE(miroir->EstVisible());
    EXPECT_EQ(d.PlaceDuCours(), 43) << "the course waits for a double-click";
  }
  WinGrill::OublierEvaluation();
}

}  // namespace
}  // namespace zem::tests

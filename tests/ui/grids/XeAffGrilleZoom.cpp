// The zoom-grid display on a generated collège: four labelled grids laid
// out in its panel, each titled with its resource and its course blocks
// drawn over their own days and places, the grid clicked made current and
// the only one shown selected, a refresh asked under a block's handler left
// for the event loop, three or four grids refused on a screen 800 pixels
// wide, and the grids' resources kept when the display is left. A picture
// of the four grids is written to ZEM_CAPTURES when it names a folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cstdlib>
#include <memory>

#include "EcoleGrilles.h"
#include "calendar/BarrePeriodes.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinRubri.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/FicBlocs.h"
#include "app/FicAffGrilleZoom.h"
#include "ui/skin/XebsSkinButton.h"
#include "app/noyau/WinAffichage.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "store/Xi.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinRessourceLibre.h"
#include "generateur/Generateur.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "ui/controls/XeChoixPeriodes.h"
#include "ui/grids/GrilleZoom.h"
#include "solver/control/windows/FicMinOp.h"
#include "ui/grids/WinGrill.h"

namespace zem::tests {
namespace {

namespace Z = AffichageGrilleZoom;

TEST(AffGrilleZoom, FourGridsShowTheirResourcesAndTheCurrentGridIsTheSelectedOne) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(1, generateur::College(), g));
  ASSERT_GE(g.Professeurs.size(), 2u);
  ASSERT_GE(g.Classes.size(), 2u);
  Z::Sauvees.Genres = {WinMulti::AffichageProfesseur, WinMulti::AffichageProfesseur,
                       WinMulti::AffichageClasse, WinMulti::AffichageClasse};
  Z::Sauvees.Ressources = {g.Professeurs[0], g.Professeurs[1], g.Classes[0], g.Classes[1]};
  Z::IndiceZoom = 3;
  {
    TFicheAffGrilleZoom f;
    f.resize(1100, 760);
    f.PanelGrilleZoom->resize(1100, 760);
    f.show();
    f.Entrer();
    QApplication::processEvents();
    const Z::TDisposition d = Z::Disposer(1100, 760, 25, 3, 1);
    for (std::size_t i = 0; i < 4; ++i) {
      TGrilleZoomAvecLabel& grille = *f.Grilles[i];
      EXPECT_TRUE(grille.isVisible()) << i;
      EXPECT_EQ(grille.geometry(), QRect(d.Grilles[i].Gauche, d.Grilles[i].Haut,
                                         d.Grilles[i].Largeur, d.Grilles[i].Hauteur))
          << i;
      EXPECT_NE(grille.Titre(), "Grille vide") << i;
      EXPECT_EQ(grille.Grille()->RessourceAffichee(), Z::Sauvees.Ressources[i]) << i;
    }
    // Each course block shown lies in its own day's column, over its own
    // places, and is not squeezed into a sliver of it: the blocks follow the
    // cell sizes the grids were laid out with.
    for (std::size_t i = 0; i < 4; ++i) {
      TGrilleZoom& grille = *f.Grilles[i]->Grille();
      ASSERT_EQ(grille.OrientationGrille(), 2) << i;
      int montres = 0;
      for (TBlocShape* s : grille.PanneauCellules()->findChildren<TBlocShape*>()) {
        if (!s->isVisible() || !s->Bloc() || !s->Bloc()->Ligne) continue;
        const TBloc& b = *s->Bloc();
        const int jour = grille.IndiceLigne(b.Ligne);
        const int premiere = static_cast<int>(b.Place - b.Ligne->PremierePlace());
        const QRect cellules = grille.RectZone(
            {jour, premiere, jour, premiere + static_cast<int>(b.Duree) - 1});
        EXPECT_TRUE(cellules.contains(s->geometry())) << i << " " << b.Place;
        EXPECT_GE(s->width(), grille.ColWidth() / 3) << i << " " << b.Place;
        EXPECT_GE(s->height(), static_cast<int>(b.Duree) * grille.RowHeight() / 2)
            << i << " " << b.Place;
        ++montres;
      }
      EXPECT_GT(montres, 0) << i;
    }
    if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
      QDir().mkpath(QFile::decodeName(dossier));
      EXPECT_TRUE(f.PanelGrilleZoom->grab().save(QFile::decodeName(dossier) +
                                                 QStringLiteral("/quatre-grilles.png")));
    }
    // The title of the third grid clicked: it is current, and the only one
    // shown selected, also once laid out again.
    TGrilleZoomAvecLabel& troisieme = *f.Grilles[2];
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(20, 5), QPointF(20, 5), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&troisieme, &clic);
    for (int passe = 0; passe < 2; ++passe) {
      EXPECT_EQ(f.GrilleCourante, 3);
      for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(f.Grilles[i]->Selectionnee(), i == 2) << i;
      f.Disposer();
    }
    // Three grids: the current grid stays; two: the first is current.
    f.ChoixZoomChange(2, 1280);
    EXPECT_EQ(f.GrilleCourante, 3);
    EXPECT_FALSE(f.Grilles[3]->isVisible());
    f.ChoixZoomChange(1, 1280);
    EXPECT_EQ(f.GrilleCourante, 1);
    EXPECT_TRUE(f.Grilles[0]->Selectionnee());
    // Four grids on a screen 800 pixels wide: refused.
    f.ChoixZoomChange(3, 800);
    EXPECT_EQ(Z::IndiceZoom, 1);
    EXPECT_EQ(f.ChoixZoom->currentIndex(), 1);
    // A refresh under a block's handler waits for the event loop.
    ++WinGrill::SourisSurBloc;
    f.Actualiser(0);
    --WinGrill::SourisSurBloc;
    EXPECT_TRUE(f.ActualisationDifferee());
    QApplication::processEvents();
    EXPECT_FALSE(f.ActualisationDifferee());
    f.Sortir();
  }
  // Left, the display keeps its grids' resources for its return.
  EXPECT_EQ(Z::Sauvees.Ressources[3], g.Classes[1]);
  Z::IndiceZoom = 0;
}


// The labelled grids: the course toggle of a class grid, the failed-course
// choice, the footers of the weights under the worked days, and each grid's
// own period chooser once the display lets the grids differ.
TEST(AffGrilleZoom, LabelledGridsShowToggleFootersAndTheirOwnPeriods) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(1, generateur::College(), g));
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.LimitePoidsMatin = 1;
  Z::Sauvees.Genres = {WinMulti::AffichageClasse, WinMulti::AffichageProfesseur, 0, 0};
  Z::Sauvees.Ressources = {g.Classes[0], g.Professeurs[0], 0, 0};
  Z::IndiceZoom = 1;
  {
    TFicheAffGrilleZoom f;
    f.resize(1100, 760);
    f.PanelGrilleZoom->resize(1100, 760);
    f.show();
    f.Entrer();
    QApplication::processEvents();
    TGrilleZoomAvecLabel& classe = *f.Grilles[0];
    TGrilleZoomAvecLabel& prof = *f.Grilles[1];
    // The toggle acts on the class grid only, and flips the parts shown.
    ASSERT_TRUE(classe.BasculeCours()->isVisible());
    EXPECT_FALSE(prof.BasculeCours()->isVisible());
    const bool avant = WinGrill::AfficherPartiesDansClasses;
    const QString image = classe.BasculeCours()->objectName();
    classe.BasculeCours()->click();
    EXPECT_NE(WinGrill::AfficherPartiesDansClasses, avant);
    EXPECT_NE(classe.BasculeCours()->objectName(), image);
    classe.BasculeCours()->click();
    EXPECT_EQ(WinGrill::AfficherPartiesDansClasses, avant);
    // Footers under each worked day of the class grid, none for a teacher.
    ASSERT_TRUE(classe.PanelPieds()->isVisible());
    EXPECT_FALSE(prof.PanelPieds()->isVisible());
    const int jours = classe.Grille()->ColCount();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(classe.PiedDeColonne(i)->isVisible(), i < jours) << i;
    EXPECT_EQ(classe.PiedDeColonne(0)->width(), classe.Grille()->ColWidth());
    // A failed course: the title gives way to the two choices; the
    // diagnostic hides the toggle.
    classe.Grille()->SetModeAffichageCoursEnEchec(true);
    classe.AfficherModeEchec(true);
    EXPECT_EQ(classe.Titre(), "");
    EXPECT_TRUE(classe.BoutonDiagnostic()->isVisible());
    classe.BoutonDiagnostic()->click();
    EXPECT_TRUE(classe.Grille()->ModeAffichageDiagnosticEchec());
    EXPECT_FALSE(classe.BasculeCours()->isVisible());
    classe.BoutonEmploiDuTemps()->click();
    classe.Grille()->SetModeAffichageCoursEnEchec(false);
    classe.AfficherModeEchec(false);
    EXPECT_FALSE(classe.BoutonDiagnostic()->isVisible());
    // Each grid its own weeks: the choosers appear; a term picked in the
    // teacher's grid is that grid's alone.
    EXPECT_FALSE(prof.ChoixPeriodes()->isVisible());
    ASSERT_TRUE(f.BtnChoisirDomaineDansZEM->isVisible());
    f.BtnChoisirDomaineDansZEM->click();
    ASSERT_TRUE(f.ChoixDomaineDansGrille());
    ASSERT_TRUE(prof.ChoixPeriodes()->isVisible());
    ASSERT_GE(g.Periodes.size(), 2u);
    const TypeDomaineHebdomadaire trimestre = WinPeriode::DomaineDeLaPeriode(g.Periodes[1]);
    const TypeDomaineHebdomadaire programme = WinDomaine::SemainesSelectionnees;
    TypeDomaineHebdomadaire choisies = trimestre;
    prof.ChoixPeriodes()->SurSelectionPeriode(*prof.ChoixPeriodes(), 1, choisies);
    EXPECT_EQ(prof.Grille()->Semaines(), trimestre);
    EXPECT_EQ(choisies, trimestre);
    EXPECT_TRUE(prof.ChoixPeriodes()->Selectionne());
    EXPECT_EQ(WinDomaine::SemainesSelectionnees, programme);
    // The whole year picked: a teacher's grid takes the default calendar.
    choisies = WinPeriode::AnneeComplete;
    prof.ChoixPeriodes()->SurSelectionPeriode(*prof.ChoixPeriodes(), 1, choisies);
    EXPECT_EQ(prof.Grille()->Semaines(), WinPeriode::AnneeComplete);
    EXPECT_EQ(prof.Grille()->Calendrier(), 0u);
    if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
      prof.ChoixPeriodes()->SurSelectionPeriode(*prof.ChoixPeriodes(), 1, choisies = trimestre);
      QDir().mkpath(QFile::decodeName(dossier));
      EXPECT_TRUE(f.PanelGrilleZoom->grab().save(QFile::decodeName(dossier) +
                                                 QStringLiteral("/grilles-avec-label.png")));
    }
    // One grid again: every grid on the program's period.
    f.ChoixZoomChange(0, 1280);
    EXPECT_FALSE(f.ChoixDomaineDansGrille());
    EXPECT_FALSE(f.BtnChoisirDomaineDansZEM->isVisible());
    f.Sortir();
  }
  Z::IndiceZoom = 0;
}


// A user's afternoon on the generated collège: the base opened, a class and
// one of its teachers shown side by side, a term chosen in the period bar,
// a course of the teacher's dragged one place later and dropped there with
// a double-click; saved, the base opens again with the course moved.
TEST(AffGrilleZoom, ACourseMovedByMouseIsSavedAndFoundAgainWhenTheBaseReopens) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(1, generateur::College(), g));
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("College.ZEM");
  // The base is read back as the program's own version wrote it.
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  // A placed course of a class with a teacher, with a free place after it
  // in its day.
  const int parJour = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
  std::uint32_t cours = 0, classe = 0, professeur = 0;
  std::int32_t place = 0;
  for (const std::uint32_t c : g.Cours) {
    TCours k{};
    if (!C::Unite().CopierArticle(c, &k) || !C::EstPlace(k.Etat) ||
        k.Parente != C::CoursSimple || k.Place % parJour + k.Duree + 1 > parJour)
      continue;
    std::uint32_t cl = 0, pr = 0;
    for (const std::uint32_t c6 : g.Classes)
      if (L::RessourceDansCours(L::Classe, c6, c, WinPeriode::AnneeComplete, false, false)) cl = c6;
    for (const std::uint32_t p : g.Professeurs)
      if (L::RessourceDansCours(L::Professeur, p, c, WinPeriode::AnneeComplete, false, false)) pr = p;
    if (cl == 0 || pr == 0) continue;
    cours = c, classe = cl, professeur = pr, place = k.Place;
    break;
  }
  ASSERT_NE(cours, 0u);
  // A term chosen in the period bar: the displays show its weeks.
  ASSERT_GE(g.Periodes.size(), 2u);
  const TypeDomaineHebdomadaire trimestre = WinPeriode::DomaineDeLaPeriode(g.Periodes[1]);
  EXPECT_EQ(BarrePeriodes::ChoisirPeriode(1, trimestre), trimestre);
  TSelectionCours selection;
  WinRubri::ReinitialiserSelection(selection);
  WinRubri::AjouterCoursASelection(cours, false, selection, trimestre);
  Z::Sauvees.Genres = {WinMulti::AffichageClasse, WinMulti::AffichageProfesseur, 0, 0};
  Z::Sauvees.Ressources = {classe, professeur, 0, 0};
  Z::IndiceZoom = 1;
  {
    TFicheAffGrilleZoom f;
    f.Selection = &selection;
    f.resize(1100, 760);
    f.PanelGrilleZoom->resize(1100, 760);
    f.show();
    f.Entrer();
    QApplication::processEvents();
    TGrilleZoom& grille = *f.Grilles[1]->Grille();
    EXPECT_EQ(grille.Semaines(), trimestre);
    auto forme = [&](auto&& test) -> TBlocShape* {
      for (TBlocShape* s : grille.PanneauCellules()->findChildren<TBlocShape*>())
        if (s->isVisible() && s->Bloc() && test(*s->Bloc())) return s;
      return nullptr;
    };
    auto souris = [](QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons tenus) {
      QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tenus,
                    Qt::NoModifier);
      QApplication::sendEvent(w, &e);
    };
    TBlocShape* duCours = forme([&](const TBloc& b) {
      return &b != grille.BlocCourant() &&
             std::find(b.ListeCours().begin(), b.ListeCours().end(), cours) != b.ListeCours().end();
    });
    ASSERT_NE(duCours, nullptr);
    const QPoint centre = duCours->rect().center();
    // A first click selects the course, the second one gives it the
    // current block.
    for (int clic = 0; clic < 2; ++clic) {
      souris(duCours, QEvent::MouseButtonPress, centre, Qt::LeftButton);
      souris(duCours, QEvent::MouseButtonRelease, centre, {});
    }
    TBlocShape* courant = forme([&](const TBloc& b) { return &b == grille.BlocCourant(); });
    ASSERT_NE(courant, nullptr);
    const QPoint depart = courant->rect().center(), arrivee = depart + QPoint(0, grille.RowHeight());
    souris(courant, QEvent::MouseButtonPress, depart, Qt::LeftButton);
    souris(courant, QEvent::MouseMove, arrivee, Qt::LeftButton);
    souris(courant, QEvent::MouseButtonRelease, arrivee, {});
    TBlocShape* depose = forme([&](const TBloc& b) { return &b == grille.BlocCourant(); });
    ASSERT_NE(depose, nullptr);
    // The placement asks first (naming any course it moves off).
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    souris(depose, QEvent::MouseButtonDblClick, depose->rect().center(), Qt::LeftButton);
    souris(depose, QEvent::MouseButtonRelease, depose->rect().center(), {});
    f.Sortir();
  }
  Z::IndiceZoom = 0;
  Z::Sauvees = {};
  TCours k{};
  ASSERT_TRUE(C::Unite().CopierArticle(cours, &k));
  EXPECT_EQ(k.Place, place + 1);
  // Saved and opened again: the course stands where it was dropped.
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  ASSERT_TRUE(C::Unite().CopierArticle(cours, &k));
  EXPECT_EQ(k.Place, place + 1);
}

// One teacher's timetable alone in the zoom display, as the course list
// shows it; the display's saved grids and the list's composition are
// cleared afterwards, also when a check stops the test.
struct ZoomDUnProfesseur {
  explicit ZoomDUnProfesseur(std::uint32_t professeur) {
    Z::Sauvees.Genres = {WinMulti::AffichageProfesseur, 0, 0, 0};
    Z::Sauvees.Ressources = {professeur, 0, 0, 0};
    Z::IndiceZoom = 0;
    composition.GenreListe = 2;
    WinAffichage::DefinirCompositionCourante(&composition);
    fiche = std::make_unique<TFicheAffGrilleZoom>();
    fiche->resize(900, 600);
    fiche->PanelGrilleZoom->resize(900, 600);
    fiche->show();
    fiche->Entrer();
  }
  ~ZoomDUnProfesseur() {
    fiche.reset();
    WinAffichage::DefinirCompositionCourante(nullptr);
    Z::Sauvees = {};
    Z::IndiceZoom = 0;
  }
  TCompositionAffichage composition;
  std::unique_ptr<TFicheAffGrilleZoom> fiche;
};

TEST(AffGrilleZoom, TheOptimiseButtonServesATeacherWithTwoPlacedCoursesAndOpensItsWindow) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(1, generateur::College(), g));
  // The placed courses of each teacher: one with two or more, and one with
  // a single one.
  std::uint32_t plusieurs = 0, seul = 0;
  for (const std::uint32_t p : g.Professeurs) {
    int places = 0;
    for (const std::uint32_t c : g.Cours) {
      TCours k{};
      if (C::Unite().CopierArticle(c, &k) && C::EstPlace(k.Etat) && k.Parente != C::CoursFils &&
          L::RessourceDansCours(L::Professeur, p, c, WinPeriode::AnneeComplete, false, false))
        ++places;
    }
    if (places >= 2 && plusieurs == 0) plusieurs = p;
    if (places == 1 && seul == 0) seul = p;
  }
  ASSERT_NE(plusieurs, 0u);
  ZoomDUnProfesseur zoom(plusieurs);
  {
    TFicheAffGrilleZoom& f = *zoom.fiche;
    ASSERT_TRUE(f.BtnOptimiser->isVisibleTo(&f));
    EXPECT_TRUE(f.BtnOptimiser->isEnabled());
    if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
      QDir().mkpath(QFile::decodeName(dossier));
      EXPECT_TRUE(f.PanelGrilleZoom->grab().save(QFile::decodeName(dossier) +
                                                 QStringLiteral("/grille-zoom-optimiser.png")));
    }
    // A click opens the optimisation of that teacher alone.
    std::string nom;
    SurFenetreModale([&](QWidget* w) {
      nom = DepuisQString(w->objectName());
      w->close();
    });
    f.BtnOptimiserClick();
    EXPECT_EQ(nom, "FicheMinOptimisation");
    // Every placed course of the teacher but one taken off through the
    // grids' redraw protocol: the button follows without being asked.
    const std::vector<std::uint32_t> siens = FicMinOp::CoursDeRessource(
        L::Professeur, plusieurs, f.Grilles[0]->Grille()->Semaines());
    bool premier = true;
    for (const std::uint32_t c : siens) {
      if (!C::EstPlace(C::Unite().Valeur(c, &TCours::Etat))) continue;
      if (premier) {
        premier = false;
        continue;
      }
      WinGrill::ActualiserCoursDansGrilles(c, false);
      ASSERT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->Etat = C::EnEchec;
      ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
      WinGrill::ActualiserCoursDansGrilles(c, true);
    }
    EXPECT_FALSE(f.BtnOptimiser->isEnabled());
    if (seul != 0) {
      // One placed course leaves nothing to arrange.
      f.Grilles[0]->Grille()->DefinirRessource(seul);
      f.MettreAJourBoutonOptimiser();
      EXPECT_TRUE(f.BtnOptimiser->isVisibleTo(&f));
      EXPECT_FALSE(f.BtnOptimiser->isEnabled());
    }
    // Two grids: no button.
    Z::IndiceZoom = 1;
    f.Disposer();
    EXPECT_FALSE(f.BtnOptimiser->isVisibleTo(&f));
    f.Sortir();
  }
}

TEST(AffGrilleZoom, TheUnplacedCoursesButtonServesTheCourseListsFirstGridAndOpensItsResource) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(1, generateur::College(), g));
  // A placed course of a teacher, the teacher's grid first.
  std::uint32_t cours = 0, professeur = 0;
  for (const std::uint32_t c : g.Cours) {
    TCours k{};
    if (!C::Unite().CopierArticle(c, &k) || !C::EstPlace(k.Etat) || k.Parente != C::CoursSimple)
      continue;
    for (const std::uint32_t p : g.Professeurs)
      if (L::RessourceDansCours(L::Professeur, p, c, WinPeriode::AnneeComplete, false, false))
        professeur = p;
    if (professeur != 0) {
      cours = c;
      break;
    }
  }
  ASSERT_NE(cours, 0u);
  ZoomDUnProfesseur zoom(professeur);
  {
    TFicheAffGrilleZoom& f = *zoom.fiche;
    // Not for the teachers' list.
    EXPECT_FALSE(f.BtnCoursNonPlaces->isVisibleTo(&f));
    zoom.composition.GenreListe = 7;
    f.Disposer();
    ASSERT_TRUE(f.BtnCoursNonPlaces->isVisibleTo(&f));
    const bool avant = WinRessourceLibre::RessourceACoursNonPlaceDansPeriode(
        0, professeur, WinPeriode::NumeroPeriodeAnneeComplete());
    EXPECT_EQ(f.BtnCoursNonPlaces->isEnabled(), avant);
    // One of the teacher's courses in failure: the button is enabled.
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::Unite().Tampon()->Etat = C::EnEchec;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    f.MettreAJourBoutonCoursNonPlaces();
    EXPECT_TRUE(f.BtnCoursNonPlaces->isEnabled());
    // A click opens the window of the teacher's courses not placed.
    std::string titre;
    SurFenetreModale([&](QWidget* w) {
      titre = DepuisQString(w->windowTitle());
      w->close();
    });
    f.BtnCoursNonPlacesClick();
    EXPECT_NE(titre.find(WinProfesseur::NomProfesseur(professeur)), std::string::npos) << titre;
    // Two grids: no button.
    Z::IndiceZoom = 1;
    f.Disposer();
    EXPECT_FALSE(f.BtnCoursNonPlaces->isVisibleTo(&f));
    f.Sortir();
  }
}

}  // namespace
}  // namespace zem::tests

// The selection pop-up on screen, over a generated collège: where it opens
// beside a rectangle, its height within the monitor, its three endings
// (Valider, Annuler and Escape, the application's end, the loss of the
// activation), a validation from the list, a nested use, the panels of each
// kind and the size they ask. With ZEM_CAPTURES naming a folder, a picture of
// the pop-up with each kind of option panel is written there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclFanto.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/FicAffPermanenceEleve.h"
#include "ui/courses/FicCreat.h"
#include "ui/courses/WinCreationCours.h"
#include "ui/menu/FicMenus.h"
#include "ui/menu/FicSelec.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {
namespace {

namespace RCR = WinRelationCoursRessource;
using namespace WinSelec;

// The name of a line's resource, or its kind's record.
std::string NomDeLigne(std::uint8_t genreSelection, const TLigneSelection& l) {
  if (genreSelection == Matieres) return WinMatiere::Unite().Valeur(l.Numero, &TMatiere::Libelle);
  switch (l.Genre) {
    case GenreProfesseur:
      return WinProfesseur::Unite().Valeur(l.Numero, &TProfesseur::Nom);
    case GenreClasse:
      return WinClasse::Unite().Valeur(l.Numero, &TClasse::Nom);
    case GenreSalle:
      return WinSalle::Unite().Valeur(l.Numero, &TSalle::Nom);
    default:
      return std::to_string(l.Numero);
  }
}

class FicheSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationEcrans();
    std::string erreur;
    ASSERT_TRUE(generateur::College(base_, 20, true, &erreur)) << erreur;
    ReinitialiserReglages();
    ReinitialiserContraintesTolerees();
    // Nothing is extracted in a generated base.
    for (const std::uint8_t g : {Professeurs, Classes}) ReglagesSelection()[g][OptionExtraits] = 0;
    FicSelec::PlacerPresDuRect = true;
    FicSelec::GarderOuvert = false;
  }
  void TearDown() override {
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    WinAffichage::GroupeDeTravailCourant = 0;
    generateur::LibererCollege();
  }

  // The column a caller declares: the names of the lines.
  static void Colonnes(TFicheSelection& f) {
    TXeSkinListe& l = *f.ListeSelection;
    l.SupprimerColonnes();
    l.AjouterColonne(
        "Nom", 160,
        [](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
          liste.Canvas().EcrireTexteCellule(r, 3, 2, "Nom", 0);
        },
        nullptr,
        [&f](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
          std::string texte = li ? NomDeLigne(f.Selection().Genre, *li) : std::string("-");
          if (li && !li->ContraintesEnfreintes.Vide()) texte += " (!)";
          liste.Canvas().EcrireTexteCellule(r, 3, 2, texte, 0);
        },
        nullptr, "");
  }

  // One placed teaching course of a teacher, selected.
  std::uint32_t CoursPlaceSelectionne() {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, base_.Matieres[0],
                                     WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(generateur::CompleterNouveauCours(2));
    EXPECT_TRUE(RCR::CreerRelation(c, base_.Professeurs[0], GenreProfesseur,
                                   WinDomaine::AnneeComplete));
    EXPECT_TRUE(WinCours::AllerAuCours(c));
    WinCours::PlacerCoursCourant(WinCours::Pose, true, WinDomaine::AnneeComplete,
                                 WinFrequence::SemaineAB, 0);
    TSelectionCours& s = WinRubri::SelectionCourante();
    WinRubri::ReinitialiserSelection(s);
    WinRubri::AjouterCoursASelection(c, false, s, WinDomaine::AnneeComplete);
    return c;
  }

  // A row chosen as a click chooses it.
  static void Choisir(TFicheSelection& f, int ligne) {
    TZemCustomList& l = *f.ListeSelection->ListeInterne();
    f.ListeSelection->ViderSelection();
    ASSERT_TRUE(f.ListeSelection->SelectionnerLigne(ligne));
    l.SurSelection(l);
  }

  // Shows the pop-up, runs the action from its loop, and gives its result.
  static int Montrer(TFicheSelection& f, const std::function<void(TFicheSelection&)>& action,
                     std::function<bool()> surValider = {}) {
    QTimer::singleShot(0, &f, [&f, action] { action(f); });
    // A test that fails does not hang: the pop-up is hidden (cancelled) later.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, &f, [&f] {
      ADD_FAILURE() << "the pop-up did not end";
      f.hide();
    });
    garde.start(10000);
    return f.Afficher(QRect(100, 100, 40, 20),
                      static_cast<int>(f.Selection().NombreLignesListe()), std::move(surValider));
  }

  generateur::TBaseGeneree base_;
};

// Where the pop-up opens beside the rectangle of a screen 1000 x 800.
TEST(PlacementSelection, BesideTheRectangle) {
  const QRect ecran(0, 0, 1000, 800);
  const QSize taille(300, 200);
  struct Cas {
    QRect rect;
    QPoint attendu;
  } cas[] = {
      {QRect(QPoint(100, 100), QPoint(149, 119)), QPoint(150, 88)},   // to its right
      {QRect(QPoint(800, 100), QPoint(849, 119)), QPoint(500, 88)},   // to its left
      {QRect(QPoint(200, 100), QPoint(849, 119)), QPoint(350, 300)},  // room on neither side
      {QRect(QPoint(0, 100), QPoint(49, 119)), QPoint(7, 88)},        // left 0: x unchanged
      {QRect(QPoint(0, 0), QPoint(0, 0)), QPoint(7, 9)},              // nothing said
      {QRect(QPoint(0, 700), QPoint(40, 719)), QPoint(350, 300)},     // below the screen
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rect.left() * 10000 + c.rect.top());
    EXPECT_EQ(FicSelec::PlacePresDuRect(c.rect, taille, ecran, QPoint(7, 9)), c.attendu);
  }
}

// A long list never takes more than two thirds of the monitor (less 40) when
// it would go past it, and never less than 90.
TEST(PlacementSelection, HeightWithinTheMonitor) {
  struct Cas {
    int hauteur, haut, moniteur, attendu;
  } cas[] = {
      {300, 100, 1000, 300},   // fits
      {900, 100, 1000, 640},   // two thirds of 960
      {700, 400, 1000, 550},   // the two thirds would pass it: monitor - top - 50
      {700, 800, 1000, 90},    // not even 150 left
      {650, 0, 1000, 650},     // taller than two thirds but within it
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.hauteur * 1000 + c.haut);
    EXPECT_EQ(FicSelec::HauteurDansLeMoniteur(c.hauteur, c.haut, c.moniteur), c.attendu);
  }
}

// The endings of the loop: Valider (whatever SurValider answers, which runs
// once), Annuler, Escape, the main window taking the activation, a
// validation from the list.
TEST_F(FicheSelection, TheEndingsOfItsLoop) {
  TFicheSelection& f = FicSelec::Fiche();
  // A line chosen enables Valider.
  const auto Valider = [](TFicheSelection& s) {
    EXPECT_FALSE(s.BoutonValider->isEnabled());
    Choisir(s, 1);
    EXPECT_TRUE(s.BoutonValider->isEnabled());
    s.BoutonValider->click();
  };
  struct Cas {
    const char* nom;
    std::function<void(TFicheSelection&)> action;
    bool surValider;  // SurValider's answer
    int resultat;
    int validations;  // calls of SurValider
    bool visibleApres;
  } cas[] = {
      {"Valider", Valider, true, mrOk, 1, false},
      {"Valider refused by the caller", Valider, false, mrOk, 1, false},
      {"Annuler", [](TFicheSelection& s) { s.BoutonAnnuler->click(); }, true, mrCancel, 0, false},
      {"Escape", [](TFicheSelection& s) { tests::Touche(s.ListeSelection->ListeInterne(), Qt::Key_Escape); },
       true, mrCancel, 0, false},
      {"main window",
       [](TFicheSelection& s) {
         QWidget principale;
         s.Desactiver(&principale);
       },
       true, mrCancel, 0, false},
      {"list", [](TFicheSelection&) { FicSelec::ValiderDepuisLaListe(); }, true, mrOk, 1, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    f.Preparer(Professeurs, 0, true, false, false);
    Colonnes(f);
    int validations = 0;
    const bool reponse = c.surValider;
    const int r = Montrer(f, c.action, [&validations, reponse] {
      ++validations;
      return reponse;
    });
    EXPECT_EQ(r, c.resultat);
    EXPECT_EQ(validations, c.validations);
    EXPECT_EQ(f.isVisible(), c.visibleApres);
    f.hide();
  }
}

// The study-hall display's regimes ticked row by row in the pop-up: a click
// flips a row's flag, Valider keeps the flags, Annuler drops them.
TEST_F(FicheSelection, TheRegimesOfTheStudyHallDisplayAreTickedRowByRow) {
  ASSERT_TRUE(FicAffPermanenceEleve::Services.ChoisirCoches);
  TFicheSelection& f = FicSelec::Fiche();
  const std::vector<std::string> libelles = {"Demi-pensionnaire", "Externe", "Interne"};
  const auto cliquer = [](TFicheSelection& s, int rang) {
    TZemCustomList& l = *s.ListeSelection->ListeInterne();
    const QPoint p = l.RectangleCellule(0, rang + l.FixedRows() - 1).center();
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, QPointF(p), QPointF(l.viewport()->mapToGlobal(p)), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(l.viewport(), &e);
    }
  };
  struct Cas {
    const char* nom;
    bool valider;
    bool resultat;
    std::vector<bool> apres;
  } cas[] = {
      {"Valider", true, true, {false, true, true}},
      {"Annuler", false, false, {true, false, true}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<bool> coches = {true, false, true};
    std::string titre, annuler;
    QTimer::singleShot(0, &f, [&] {
      titre = f.Caption();
      annuler = f.BoutonAnnuler->Caption();
      cliquer(f, 1);
      cliquer(f, 2);
      if (c.valider)
        f.BoutonValider->click();
      else
        f.BoutonAnnuler->click();
    });
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, &f, [&f] {
      ADD_FAILURE() << "the pop-up did not end";
      f.hide();
    });
    garde.start(10000);
    EXPECT_EQ(FicAffPermanenceEleve::Services.ChoisirCoches(QRect(100, 100, 24, 18), "Régimes",
                                                            "Fermer", 100, libelles, coches),
              c.resultat);
    EXPECT_EQ(coches, c.apres);
    EXPECT_EQ(titre, "Régimes");
    EXPECT_EQ(annuler, "Fermer");
    EXPECT_FALSE(f.isVisible());
  }
}

// The application's end cancels the pop-up, which stays as it is (run alone:
// the application cannot be started again).
TEST_F(FicheSelection, TheApplicationEndCancelsIt) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(Professeurs, 0, false, false, false);
  Colonnes(f);
  TApplicationZem::Instance()->DefinirProcTerminer([] {});
  EXPECT_EQ(Montrer(f, [](TFicheSelection&) { TApplicationZem::Instance()->Terminer(); }),
            mrCancel);
  EXPECT_TRUE(f.isVisible());
  f.hide();
}

// The bubble window popping up over the list keeps the pop-up open.
TEST_F(FicheSelection, TheBubbleWindowKeepsItOpen) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(Professeurs, 0, false, false, false);
  Colonnes(f);
  const int r = Montrer(f, [](TFicheSelection& s) {
    TFantome bulle;
    s.Desactiver(&bulle);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.ModalResultat(), 0);
    s.BoutonAnnuler->click();
  });
  EXPECT_EQ(r, mrCancel);
}

// Another application taking the activation (no window of the program
// active) leaves the pop-up open: only a window of the program cancels it,
// also when the user comes back to the program through it.
TEST_F(FicheSelection, AnotherApplicationTakingTheActivationKeepsItOpen) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(Professeurs, 0, false, false, false);
  Colonnes(f);
  QWidget principale;
  const int r = Montrer(f, [&principale](TFicheSelection& s) {
    for (int i = 0; i < 200 && !s.isActiveWindow(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    s.Desactiver(nullptr);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.ModalResultat(), 0);
    // Back to the program by a click in another of its windows: cancelled.
    principale.show();
    QMouseEvent pression(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&principale, &pression);
    principale.activateWindow();
  });
  EXPECT_EQ(r, mrCancel);
  EXPECT_FALSE(f.isVisible());
}

// The activation given back to the main window by a wait window closing just
// before the pop-up showed (the fill of its list runs under one), which the
// window system reports once the pop-up is shown, does not cancel it: only a
// window taking the activation from the pop-up does.
TEST_F(FicheSelection, AnActivationAskedBeforeItShowedDoesNotCancelIt) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(Professeurs, 0, false, false, false);
  Colonnes(f);
  QWidget principale, attente;
  const auto Attendre = [](const std::function<bool()>& fait) {
    for (int i = 0; i < 200 && !fait(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return fait();
  };
  principale.show();
  principale.activateWindow();
  attente.show();
  attente.activateWindow();
  ASSERT_TRUE(Attendre([&attente] { return attente.isActiveWindow(); }));
  // The wait window goes and gives the activation back: not yet told.
  attente.hide();
  principale.activateWindow();
  bool resteOuvert = false;
  const int r = Montrer(f, [&](TFicheSelection& s) {
    // The pop-up becomes active, or the late activation cancelled it.
    Attendre([&s] { return s.isActiveWindow() || !s.isVisible(); });
    resteOuvert = s.isVisible() && s.ModalResultat() == 0;
    if (!resteOuvert) return;
    // A window clicked now takes the activation from it and cancels it.
    QMouseEvent pression(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&principale, &pression);
    principale.activateWindow();
  });
  EXPECT_TRUE(resteOuvert);
  EXPECT_EQ(r, mrCancel);
  EXPECT_FALSE(f.isVisible());
}

// A window manager gives the activation to a window of the program once the
// pop-up is up (the window whose button opened it, or the main window): with
// no click of the user's, the pop-up takes it back and stays open; a click
// on a window cancels it, also when its press is told just after the
// activation moved.
TEST_F(FicheSelection, AWindowTakingTheActivationWithoutAClickKeepsItOpen) {
  TFicheSelection& f = FicSelec::Fiche();
  const auto Attendre = [](const std::function<bool()>& fait) {
    for (int i = 0; i < 200 && !fait(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return fait();
  };
  const auto Presser = [](QWidget& w) {
    QMouseEvent pression(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &pression);
  };
  enum Quand { Jamais, Avant, Apres };
  struct Cas {
    const char* nom;
    bool ouvreur;  // the opener takes it, else another window of the program
    Quand pression;
    bool resteOuvert;
  } cas[] = {
      {"the opener, no click", true, Jamais, true},
      {"the main window, no click", false, Jamais, true},
      {"the opener clicked", true, Avant, false},
      {"the main window clicked", false, Avant, false},
      {"the press told after the activation", false, Apres, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    f.Preparer(Professeurs, 0, false, false, false);
    Colonnes(f);
    QWidget ouvreur, principale;
    ouvreur.show();
    principale.show();
    ouvreur.activateWindow();
    ASSERT_TRUE(Attendre([&ouvreur] { return ouvreur.isActiveWindow(); }));
    QWidget& preneur = c.ouvreur ? ouvreur : principale;
    bool ouvert = false;
    const int r = Montrer(f, [&](TFicheSelection& s) {
      ASSERT_TRUE(Attendre([&s] { return s.isActiveWindow(); }));
      if (c.pression == Avant) Presser(preneur);
      preneur.activateWindow();
      if (c.pression == Apres) {
        Attendre([&preneur] { return preneur.isActiveWindow(); });
        Presser(preneur);
      }
      // Past the moment the pop-up decides.
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      Attendre([&s] { return s.isActiveWindow() || !s.isVisible(); });
      ouvert = s.isVisible() && s.isActiveWindow() && s.ModalResultat() == 0;
      if (s.isVisible()) s.BoutonAnnuler->click();
    });
    EXPECT_EQ(ouvert, c.resteOuvert);
    EXPECT_EQ(r, mrCancel);
    EXPECT_FALSE(f.isVisible());
  }
}

// A modal dialog opened from the pop-up keeps it open beneath and keeps the
// activation: the pop-up does not take it back.
TEST_F(FicheSelection, AModalDialogOverItIsNotFought) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(Professeurs, 0, false, false, false);
  Colonnes(f);
  const auto Attendre = [](const std::function<bool()>& fait) {
    for (int i = 0; i < 200 && !fait(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return fait();
  };
  bool dialogueActif = false, ouvert = false;
  const int r = Montrer(f, [&](TFicheSelection& s) {
    ASSERT_TRUE(Attendre([&s] { return s.isActiveWindow(); }));
    QDialog dialogue(&s);
    dialogue.setModal(true);
    dialogue.show();
    dialogue.activateWindow();
    Attendre([&dialogue] { return dialogue.isActiveWindow(); });
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    dialogueActif = dialogue.isActiveWindow();
    ouvert = s.isVisible() && s.ModalResultat() == 0;
    dialogue.hide();
    s.BoutonAnnuler->click();
  });
  EXPECT_TRUE(dialogueActif);
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(r, mrCancel);
}

// A double click on any line of the rooms validates it, the second one too.
TEST_F(FicheSelection, ADoubleClickOnAnyRoomValidatesIt) {
  TFicheSelection& f = FicSelec::Fiche();
  for (int ligne = 1; ligne <= 3; ++ligne) {
    SCOPED_TRACE(ligne);
    ReglagesSelection()[Salles][OptionExtraits] = 0;  // every room
    f.Preparer(Salles, 0, false, false, false);
    Colonnes(f);
    ASSERT_GE(f.Selection().NombreLignesListe(), 3u);
    const int r = Montrer(f, [ligne](TFicheSelection& s) {
      TZemCustomList& l = *s.ListeSelection->ListeInterne();
      const QPointF p = l.RectangleCellule(0, ligne).center();
      for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                      QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, p, l.viewport()->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(l.viewport(), &e);
      }
      // Not validated: cancelled, so that the test ends.
      if (s.ModalResultat() == 0) s.BoutonAnnuler->click();
    });
    EXPECT_EQ(r, mrOk);
    f.hide();
  }
}

// Ticks applied from the list: the pop-up answers Valider, so that the
// caller applies them (it answered nothing when it hid itself first).
TEST_F(FicheSelection, AValidationFromTheListAnswersValider) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(Libre, 0, false, false, false);
  for (std::uint32_t p : {base_.Professeurs[0], base_.Professeurs[1]})
    f.Selection().Stock().Inserer(LigneRessource(GenreProfesseur, p));
  Colonnes(f);
  bool applique = false;
  const int r = Montrer(f, [](TFicheSelection& s) {
    Choisir(s, 2);
    EXPECT_FALSE(FicSelec::ValiderDepuisLaListe()) << "the list's own action refused";
  });
  if (r == mrOk) applique = true;
  EXPECT_TRUE(applique);
  EXPECT_FALSE(f.isVisible());
}

// A use of the pop-up while another is open has a store of its own: the
// outer use's lines, options and instance are there again afterwards.
TEST_F(FicheSelection, ANestedUseKeepsTheOuterLines) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(Professeurs, 0, false, false, false);
  const auto avant = f.Selection().Stock().Lignes();
  ASSERT_FALSE(avant.empty());
  ReglagesSelection()[Classes][OptionAppelant] = 1;
  {
    FicSelec::TUtilisationImbriquee imbriquee;
    EXPECT_EQ(FicSelec::Instance(), &imbriquee.Fiche());
    imbriquee.Fiche().Preparer(Classes, 0, false, false, false);
    ReglagesSelection()[Classes][OptionAppelant] = 0;
    FicSelec::GarderOuvert = true;
    EXPECT_GT(imbriquee.Fiche().Selection().Stock().Nombre(), 0u);
  }
  EXPECT_EQ(FicSelec::Instance(), &f);
  EXPECT_EQ(WinSelec::Courante(), &f.Selection());
  EXPECT_FALSE(FicSelec::GarderOuvert);
  EXPECT_EQ(ReglagesSelection()[Classes][OptionAppelant], 1);
  const auto apres = f.Selection().Stock().Lignes();
  ASSERT_EQ(apres.size(), avant.size());
  for (std::size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(apres[i].Numero, avant[i].Numero);
}

// The panels each kind shows and the width they ask; and, with
// ZEM_CAPTURES, a picture of each.
TEST_F(FicheSelection, ThePanelsOfEachKind) {
  TFicheSelection& f = FicSelec::Fiche();
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    std::vector<QWidget*> panneaux;
    int largeurMin;
  };
  const auto options = [&f](std::size_t option, std::uint8_t valeur) {
    f.Selection().Reglages()[option] = valeur;
  };
  std::vector<Cas> cas = {
      {"extraits", [&] { f.Preparer(Professeurs, 0, true, false, false); },
       {f.CheckBoxExtrait}, 130},
      {"contraintes",
       [&] {
         CoursPlaceSelectionne();
         ReglagesSelection()[Professeurs][OptionExtraits] = 0;
         TContraintes t = ContraintesParDefaut;
         t += CodesDeLaCase(44, Professeurs);
         DefinirContraintesTolerees(Professeurs, t);
         f.Preparer(Professeurs, 0, false, true, false);
       },
       {f.CheckBoxExtrait, f.PanelContraintesRessource, f.PanelContraintesDetaillees}, 280},
      {"mef",
       [&] {
         f.Preparer(Matieres, 2, true, false, true);
         options(OptionMEFVisible, 1);
         options(OptionMEFActive, 1);
       },
       {f.CheckBoxExtrait, f.PanelMEF, f.BoutonNouveau}, 255},
      {"affectation",
       [&] {
         ReglagesSelection()[Libre][OptionAffectation] = 1;
         ReglagesSelection()[Libre][OptionSelectionActive] = 1;
         f.Preparer(Libre, 0, false, false, false);
         for (std::size_t i = 0; i < 4; ++i)
           f.Selection().Stock().Inserer(LigneRessource(GenreProfesseur, base_.Professeurs[i]));
       },
       {f.PanelCheckBoxAffectation}, 170},
      {"remplacement", [&] { f.Preparer(Remplacants, 0, false, false, false); },
       {f.PanelCheckBoxRemplacant, f.ComboPeriodeRemplacant}, 300},
      {"correspondance", [&] { f.Preparer(CorrespondanceGEP, 0, false, false, false); },
       {f.PanelCorrespondance1, f.PanelCorrespondance2}, 320},
      {"ponderations",
       [&] {
         f.Preparer(Ponderations, 6, true, false, true);
         options(OptionSTSActive, 1);
       },
       {f.PanelSTSWEB, f.BoutonNouveau}, 100},
      {"modalites",
       [&] {
         f.Preparer(Modalites, 4, false, false, true);
         options(OptionModaliteActive, 1);
         options(OptionCoEnseignementVisible, 1);
       },
       {f.PanelModalite, f.PanelCoEnseignement, f.BoutonNouveau}, 100},
      {"export", [&] { f.Preparer(StatutsExport, 0, false, false, false); },
       {f.LabelExportTamrel}, 100},
  };
  const std::vector<QWidget*> tous = {
      f.PanelSTSWEB, f.PanelModalite, f.CheckBoxExtrait, f.PanelCorrespondance1,
      f.PanelContraintesRessource, f.PanelContraintesDetaillees, f.PanelMEF,
      f.PanelCheckBoxAffectation, f.PanelCheckBoxRemplacant, f.PanelCorrespondance2,
      f.PanelCoEnseignement, f.LabelExportTamrel, f.ComboPeriodeRemplacant, f.BoutonNouveau};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.preparer();
    Colonnes(f);
    f.ListeSelection->InitialiserLignes(static_cast<int>(f.Selection().NombreLignesListe()), 1, 0);
    f.CocherContraintes();
    f.AjusterTaille(true);
    f.show();
    QApplication::processEvents();
    for (QWidget* w : tous) {
      const bool attendu = std::find(c.panneaux.begin(), c.panneaux.end(), w) != c.panneaux.end();
      EXPECT_EQ(w->isVisible(), attendu) << DepuisQString(w->objectName());
    }
    EXPECT_GE(f.Client()->width(), c.largeurMin);
    // Nothing overlaps the list.
    for (QWidget* w : c.panneaux) {
      if (w->parentWidget() == f.Client() && w != static_cast<QWidget*>(f.ComboPeriodeRemplacant)) {
        EXPECT_FALSE(w->geometry().intersects(f.ListeSelection->geometry()))
            << DepuisQString(w->objectName());
      }
    }
    if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
      QDir().mkpath(QFile::decodeName(dossier));
      const QPixmap image = f.grab();
      EXPECT_TRUE(image.save(QFile::decodeName(dossier) +
                             QStringLiteral("/selection-%1.png").arg(VersQString(c.nom))));
    }
    f.hide();
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  }
}

// The courses put back in the selection, a course listed twice once, the
// selection emptied first, the current course unchanged.
TEST_F(FicheSelection, TheCoursesSelectedInTheListsOrder) {
  ASSERT_GE(base_.Cours.size(), 3u);
  const std::vector<std::uint32_t> cours = {base_.Cours[2], base_.Cours[0], base_.Cours[2],
                                            base_.Cours[1]};
  ASSERT_TRUE(WinCours::AllerAuCours(base_.Cours[1]));
  TSelectionCours& s = WinRubri::SelectionCourante();
  WinRubri::AjouterCoursASelection(base_.Cours[3], false, s, WinDomaine::AnneeComplete);
  FicMenus::SelectionnerCoursDansLOrdre(cours, s);
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), base_.Cours[1]);
  std::vector<std::uint32_t> choisis;
  for (std::uint32_t i = 1; i <= s.Cours.Nombre; ++i) choisis.push_back(s.Cours.Valeur(i));
  std::vector<std::uint32_t> attendus = {base_.Cours[0], base_.Cours[1], base_.Cours[2]};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(choisis, attendus) << "each once, the selection emptied first";
}

// The course creation form chooses its resources in the free-resource
// chooser: while it is open the pop-up works for the course being created
// (rooms with their capacity and number-to-add columns, several rows at
// once, the rooms the course already has left out); once it is closed, for
// the course sheet again.
TEST_F(FicheSelection, TheCreationFormChoosesItsResourcesInTheFreeResourceChooser) {
  ASSERT_TRUE(FicCreat::Services.ChoisirCritere);
  ReglagesSelection()[Salles][OptionExtraits] = 0;
  WinCreationCours::Reinitialiser();
  TFicheSelection& f = FicSelec::Fiche();
  // The rooms the pop-up offers, its columns and whether several rows may
  // be chosen; the room of its first row chosen, or the pop-up cancelled.
  std::vector<std::uint32_t> offertes;
  std::vector<std::string> colonnes;
  bool multiple = false;
  std::uint32_t choisie = 0;
  const auto ouvrir = [&](TFicheCreation& fiche, bool choisir) {
    QTimer::singleShot(0, &f, [&, choisir] {
      TXeSkinListe& l = *f.ListeSelection;
      offertes.clear();
      colonnes.clear();
      for (int i = 1; i <= l.NombreColonnes(); ++i) colonnes.push_back(l.NomColonneAffichee(i));
      multiple = l.GetZemOptions().Contient(AvecMultiSelec);
      int premiere = 0;
      for (std::uint32_t r = 0; r < f.Selection().NombreLignesListe() + 2; ++r) {
        const auto li = f.Selection().LigneDe(r);
        if (!li || li->Numero == 0 || li->Genre != GenreSalle) continue;
        offertes.push_back(li->Numero);
        if (premiere == 0) premiere = static_cast<int>(r);
      }
      if (!choisir || premiere == 0) {
        f.BoutonAnnuler->click();
        return;
      }
      Choisir(f, premiere);
      choisie = f.Selection().LigneDe(static_cast<std::uint32_t>(premiere))->Numero;
      f.BoutonValider->click();
    });
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, &f, [&f] {
      ADD_FAILURE() << "the pop-up did not end";
      f.hide();
    });
    garde.start(10000);
    fiche.EditerListe(6, -1);
  };
  const auto salles = [] {
    std::vector<std::uint32_t> r;
    WinRubri::ParcourirNoeuds(
        WinCreationCours::Selection().Noeuds.get(),
        [&r](TNoeudSelection& n, void*) {
          if (n.Categorie == WinRubri::CategorieSalle && n.Numero != 0)
            r.push_back(static_cast<std::uint32_t>(n.Numero));
          return false;
        },
        nullptr);
    return r;
  };
  {
    TFicheCreation fiche(nullptr, false);
    EXPECT_TRUE(EnCreation());
    ouvrir(fiche, true);
    ASSERT_GE(colonnes.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(colonnes.begin(), colonnes.begin() + 3),
              (std::vector<std::string>{"Nom", "GroupeOuEffectif", "NbOccurenceAjoutees"}));
    EXPECT_TRUE(multiple);
    ASSERT_NE(choisie, 0u);
    EXPECT_EQ(salles(), std::vector<std::uint32_t>{choisie});
    // Opened again: the room the course has is no longer offered.
    ouvrir(fiche, false);
    EXPECT_FALSE(offertes.empty());
    EXPECT_EQ(std::count(offertes.begin(), offertes.end(), choisie), 0);
  }
  EXPECT_EQ(Contexte(), ContexteSelection);
  WinCreationCours::Reinitialiser();
}

}  // namespace
}  // namespace zem

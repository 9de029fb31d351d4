// The welcome screen in the main window: its buttons and pictures laid out,
// the deferred command they record, and a new base made through it, which
// opens, saves and opens again with its grid and its establishment.

#include <gtest/gtest.h>

#include <QPushButton>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ProgrammeDeTest.h"
#include "app/ApplicationQt.h"
#include "app/EcranPri.h"
#include "app/Ficlogo.h"
#include "app/Zem32Principal.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "ui/menu/WinCommandesMenus.h"
#include "model/relations/WinParametresGrille.h"
#include "model/relations/WinPreference.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "ui/menu/FicMenus.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/FicParametresGrille.h"
#include "ui/store/FicSaisieEtablissement.h"

namespace zem {
namespace {

class Accueil : public tests::ProgrammeDeTest {};

TEST_F(Accueil, TheButtonsStandInARowAlongTheBottom) {
  ASSERT_NE(Logo(), nullptr);
  QWidget* panel = Logo()->PanelLogo;
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->parentWidget(), ecran_->ZoneAffichage());
  TXeFlatBoutonImage* boutons[] = {Logo()->ButtonOuvrir, Logo()->ButtonSTSWEB,
                                   Logo()->BtnPrevisionGEPAvecPrev, Logo()->ButtonCreerAvecPrev};
  int x = Ficlogo::Marge;
  for (TXeFlatBoutonImage* b : boutons) {
    EXPECT_TRUE(b->isVisible()) << DepuisQString(b->objectName());
    EXPECT_EQ(b->x(), x);
    EXPECT_EQ(b->geometry().bottom() + 1, panel->height() - Ficlogo::Marge);
    x += b->width();
  }
  // Every command of the row is offered.
  EXPECT_TRUE(Logo()->ButtonOuvrir->isEnabled());
  EXPECT_TRUE(Logo()->ButtonCreerAvecPrev->isEnabled());
  EXPECT_TRUE(Logo()->ButtonSTSWEB->isEnabled());
  EXPECT_TRUE(Logo()->BtnPrevisionGEPAvecPrev->isEnabled());
  EXPECT_EQ(Logo()->Signature->geometry().right() + 1, panel->width() - Ficlogo::Marge);
  EXPECT_EQ(Logo()->Signature->geometry().bottom() + 1, panel->height() - Ficlogo::Marge);
  // In consultation only the open button, at 20 pixels from the left.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  Logo()->Disposer();
  EXPECT_TRUE(Logo()->ButtonOuvrir->isVisible());
  EXPECT_EQ(Logo()->ButtonOuvrir->x(), Ficlogo::Marge);
  EXPECT_FALSE(Logo()->ButtonSTSWEB->isVisible());
  EXPECT_FALSE(Logo()->ButtonCreerAvecPrev->isVisible());
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
}

// The STS-Web button runs the menu's "Construire une base", at the next
// idle step as the other buttons' commands.
TEST_F(Accueil, TheStsWebButtonRunsTheMenusBuildCommand) {
  ASSERT_NE(Logo(), nullptr);
  FicMenus::CommandeDifferee = {};
  Logo()->ButtonSTSWEB->click();
  const TEvenementNotify differee = FicMenus::CommandeDifferee;
  FicMenus::CommandeDifferee = {};
  ASSERT_TRUE(differee.Assigne());
  EXPECT_EQ(differee.Objet, FicMenus::FicheMenus());
  const WinCommandesMenus::TCommande* commande = nullptr;
  std::memcpy(&commande, differee.Code.data(), sizeof(commande));
  ASSERT_NE(commande, nullptr);
  EXPECT_STREQ(commande->Gestionnaire, "STSWEBConstruireClick");
  EXPECT_STREQ(commande->Operation, "FrameChoixImportSTSWEB.Importer");
  EXPECT_EQ(commande->Valeur, 1);
}

// The mail and SMS buttons of the toolbar stand at its left, each as wide
// as its caption needs, whether a base is open or not.
TEST_F(Accueil, TheMailAndSmsButtonsShowTheirWholeCaptionsAtTheLeft) {
  const auto verifier = [this] {
    QCoreApplication::processEvents();
    const QWidget* panneau = ecran_->PanelCommandes;
    int x = 0;
    for (QPushButton* b : {static_cast<QPushButton*>(ecran_->BtnCourrier),
                           static_cast<QPushButton*>(ecran_->BtnSMS)}) {
      SCOPED_TRACE(DepuisQString(b->text()));
      ASSERT_TRUE(b->isVisible());
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8);
      EXPECT_GE(b->x(), x);
      x = b->geometry().right() + 1;
      EXPECT_LE(b->geometry().right(), panneau->width() - 1);
    }
    EXPECT_EQ(panneau->mapTo(ecran_, QPoint(0, 0)).x(), 0);
  };
  verifier();
  choix_ = {"College.ZEM"};
  RemplirNouvelleBase();
  FicMenus::FicheMenus()->Element("Nouvellebase1")->trigger();
  verifier();
}

TEST_F(Accueil, ThePictureIsStretchedOnlyOverAPanelLargerThanIt) {
  QWidget* panel = Logo()->PanelLogo;
  // A panel smaller than the picture both ways: the picture at its size,
  // its bottom on the panel's.
  ecran_->resize(900, 600);
  QCoreApplication::processEvents();
  ASSERT_LT(panel->width(), Ficlogo::LargeurLogo);
  EXPECT_FALSE(Logo()->Logo->hasScaledContents());
  EXPECT_EQ(Logo()->Logo->size(), QSize(Ficlogo::LargeurLogo, Ficlogo::HauteurLogo));
  EXPECT_EQ(Logo()->Logo->geometry().bottom() + 1, panel->height());
  EXPECT_EQ(Logo()->Logo->x(), 0);
  // Narrower than the picture but higher: stretched over the whole panel.
  ecran_->resize(900, 900);
  QCoreApplication::processEvents();
  ASSERT_GT(panel->height(), Ficlogo::HauteurLogo);
  EXPECT_TRUE(Logo()->Logo->hasScaledContents());
  EXPECT_EQ(Logo()->Logo->geometry(), panel->rect());
}

TEST_F(Accueil, OnlyTheLastButtonClickedRunsOnceAtTheNextIdleTurn) {
  // Open cancelled (no file chosen): the command only asks.
  Logo()->ButtonOuvrir->click();
  Logo()->ButtonOuvrir->click();
  ASSERT_TRUE(FicMenus::CommandeDifferee.Assigne());
  EXPECT_TRUE(dialogues_.empty());  // nothing until the idle turn
  TApplicationQt::TourInactif();
  EXPECT_EQ(dialogues_.size(), 1u);
  EXPECT_FALSE(FicMenus::CommandeDifferee.Assigne());
  TApplicationQt::TourInactif();
  EXPECT_EQ(dialogues_.size(), 1u);
  // A later click replaces an earlier one that has not run.
  bool premiere = false, seconde = false;
  TEvenementNotify a, b;
  a.Code[0] = 1;
  a.Appel = [&](QObject*) { premiere = true; };
  b.Code[0] = 2;
  b.Appel = [&](QObject*) { seconde = true; };
  FicMenus::CommandeDifferee = a;
  FicMenus::CommandeDifferee = b;
  TApplicationQt::TourInactif();
  EXPECT_FALSE(premiere);
  EXPECT_TRUE(seconde);
  EXPECT_FALSE(FicMenus::CommandeDifferee.Assigne());
}

// A new base made through the welcome screen: its grid chosen, its name, its
// establishment's identity; it is saved, and opens again as it was made.
TEST_F(Accueil, ANewBaseMadeThroughTheWelcomeScreenOpensSavesAndReopens) {
  choix_ = {"Nouvelle.ZEM"};
  Logo()->ButtonCreerAvecPrev->click();
  RemplirNouvelleBase();
  TApplicationQt::TourInactif();
  ASSERT_EQ(dialogues_.size(), 1u);
  EXPECT_EQ(dialogues_[0], Traduction::Traduire("WinFichier/EnregistrerNouveauSous"));
  const std::string base = dossier_.fichier("Nouvelle.ZEM");
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_EQ(NetBases::FichierCourant, base);
  EXPECT_TRUE(WinParametresGrille::BaseCreee);
  EXPECT_FALSE(Logo()->PanelLogo->isVisible());  // hidden once a base is open
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  EXPECT_EQ(p.PlacesParJour, 44);
  EXPECT_EQ(p.HeuresParJour, 11);
  EXPECT_EQ(p.JoursParSemaine, 5);

  // Saved, closed, opened again.
  Commande(ecran_->MenuCharge, "CmdEnregistrer")->trigger();
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(0));
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_TRUE(Logo()->PanelLogo->isVisible());  // shown again
  ASSERT_TRUE(WinFichier::OuvrirBase(base));
  const TypeInfosBase& relue = WinPreference::InfosBaseCourante();
  EXPECT_EQ(relue.PlacesParJour, 44);
  EXPECT_EQ(relue.HeuresParJour, 11);
  EXPECT_EQ(relue.JoursParSemaine, 5);
  EXPECT_EQ(WinPreference::DimensionsGrille(0).PlacesParSemaine, 220);
  TUniteTable* etablissements = UniteTable::Trouver("ETABLISSEMENT");
  ASSERT_NE(etablissements, nullptr);
  ASSERT_EQ(etablissements->Nombre(), 1u);
  std::uint32_t principal = 0;
  etablissements->Parcourir(0, [&] {
    principal = etablissements->NumeroCourant();
    return true;
  });
  EXPECT_EQ(etablissements->TexteDuChamp(principal, 3), "Lycée Jean Moulin");
  EXPECT_EQ(etablissements->TexteDuChamp(principal, 7), "0751234A");
}

// The commands that write base files are disabled while the base is in
// consultation; opening stays offered.
TEST_F(Accueil, TheCommandsThatWriteBaseFilesAreDisabledInConsultation) {
  TFicheMenus* menus = FicMenus::FicheMenus();
  ASSERT_NE(menus, nullptr);
  const char* ecritures[] = {"Nouvellebase1",
                             "Archiveretcompacterunebase1",
                             "Recuprerunebasecompacte1",
                             "CmdNouvelleBase",
                             "CmdEnregistrer",
                             "CmdEnregistrerSous",
                             "Enregistrerunearchive1",
                             "LireuneArchive1"};
  const char* lectures[] = {"Chargerunebase1", "CmdChargerBase", "Rechercherunebase", "Apropos2"};
  for (const bool consultation : {true, false}) {
    WinFichier::ModeAccesBase =
        consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    menus->MettreAJourMenus();
    for (const char* nom : ecritures)
      EXPECT_EQ(menus->Element(nom)->isEnabled(), !consultation) << nom;
    for (const char* nom : lectures) EXPECT_TRUE(menus->Element(nom)->isEnabled()) << nom;
  }
}

}  // namespace
}  // namespace zem

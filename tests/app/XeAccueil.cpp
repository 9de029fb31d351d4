// The welcome screen in the main window: its buttons and pictures laid out,
// the deferred command they record, and a new base made through it, which
// opens, saves and opens again with its grid and its establishment.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include "app/ApplicationQt.h"
#include "app/EcranPri.h"
#include "app/Ficlogo.h"
#include "app/MenuProvisoire.h"
#include "app/Zem32Principal.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinParametresGrille.h"
#include "model/relations/WinPreference.h"
#include "store/FicParametresGrille.h"
#include "store/FicSaisieEtablissement.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Noyau.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

class Accueil : public ::testing::Test {
 protected:
  void SetUp() override {
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    Noyau::DefinirDossierVerrous(dossier_.chemin().string());
    FIO::DefinirDossierProgramme(dossier_.fichier("programme"));
    Zem32::TOptionsDemarrage o;
    o.Ecran = [] { return Zem32::TEcran{QSize(1280, 800), 1, {QRect(0, 0, 1280, 800)}}; };
    ASSERT_EQ(Zem32::Demarrer({}, o), Zem32::TResultatDemarrage::Demarre);
    ecran_ = EcranPri::EcranPrincipal();
    ecran_->setWindowState(Qt::WindowNoState);
    ecran_->resize(1100, 760);
    QCoreApplication::processEvents();
    reponses_ = std::make_unique<tests::ReponsesScriptees>();
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier& d,
                                                 std::string& nom) {
      dialogues_.push_back(d.Titre);
      if (choix_.empty()) return false;
      nom = dossier_.fichier(choix_.front());
      choix_.erase(choix_.begin());
      return true;
    };
  }
  void TearDown() override {
    if (MultiFichier::FichiersZEM().BaseChargee(0)) WinFichier::FermerLaBase();
    reponses_.reset();
    Zem32::Arreter();
    Noyau::LibererInstances();
    Noyau::DefinirDossierVerrous("");
    Registre::DefinirFichierReglages("");
    FIO::DefinirDossierProgramme("");
  }
  TFicheLogo* Logo() const { return ecran_->Logo(); }
  // The command of that name in the file menu of a menu bar.
  static QAction* Commande(TXeMainMenu* barre, const char* nom) {
    QAction* a = barre->findChild<QAction*>(VersQString(nom));
    EXPECT_NE(a, nullptr) << nom;
    return a;
  }
  // Runs the action on the modal window of that class once it is on screen
  // (the wait windows shown before it are let be).
  template <class F>
  static void SurFiche(std::function<void(F*)> action, int essais = 50) {
    tests::SurFenetreModale([action, essais](QWidget* w) {
      if (auto* f = qobject_cast<F*>(w)) {
        action(f);
      } else if (essais > 0) {
        SurFiche<F>(action, essais - 1);
      }
    });
  }
  // Types a text into a field as the keyboard would.
  static void Taper(QWidget* w, const std::string& texte) {
    for (const QChar c : VersQString(texte)) {
      QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &appui);
    }
  }

  tests::DossierTemporaire dossier_;
  TEcranPrincipal* ecran_ = nullptr;
  std::unique_ptr<tests::ReponsesScriptees> reponses_;
  std::vector<std::string> choix_;
  std::vector<std::string> dialogues_;
};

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
  // The commands not built yet are not offered.
  EXPECT_TRUE(Logo()->ButtonOuvrir->isEnabled());
  EXPECT_TRUE(Logo()->ButtonCreerAvecPrev->isEnabled());
  EXPECT_FALSE(Logo()->ButtonSTSWEB->isEnabled());
  EXPECT_FALSE(Logo()->BtnPrevisionGEPAvecPrev->isEnabled());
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
  int ouvertures = 0;
  // Open cancelled (no file chosen): the command only asks.
  Logo()->ButtonOuvrir->click();
  Logo()->ButtonOuvrir->click();
  ASSERT_TRUE(MenuProvisoire::CommandeDifferee());
  EXPECT_TRUE(dialogues_.empty());  // nothing until the idle turn
  TApplicationQt::TourInactif();
  ouvertures = static_cast<int>(dialogues_.size());
  EXPECT_EQ(ouvertures, 1);
  EXPECT_FALSE(MenuProvisoire::CommandeDifferee());
  TApplicationQt::TourInactif();
  EXPECT_EQ(dialogues_.size(), 1u);
  // A later click replaces an earlier one that has not run.
  bool premiere = false, seconde = false;
  MenuProvisoire::Differer([&] { premiere = true; });
  MenuProvisoire::Differer([&] { seconde = true; });
  TApplicationQt::TourInactif();
  EXPECT_FALSE(premiere);
  EXPECT_TRUE(seconde);
}

// A new base made through the welcome screen: its grid chosen, its name, its
// establishment's identity; it is saved, and opens again as it was made.
TEST_F(Accueil, ANewBaseMadeThroughTheWelcomeScreenOpensSavesAndReopens) {
  choix_ = {"Nouvelle.ZEM"};
  Logo()->ButtonCreerAvecPrev->click();
  SurFiche<TFicheParametresGrille>([](TFicheParametresGrille* grille) {
    EXPECT_EQ(grille->Caption(), "Paramétrage de la grille horaire");
    EXPECT_EQ(grille->CBSequences->currentIndex(), 8);  // 10 sequences
    EXPECT_TRUE(grille->RB30minutes->isChecked());
    EXPECT_FALSE(grille->PanelDebutFin->isVisible());
    grille->CBSequences->setCurrentIndex(9);  // 11 sequences
    grille->RB15minutes->setChecked(true);
    grille->ListeJoursOuvresMouseDown(5);  // Saturday off: Monday to Friday
    SurFiche<TFicheSaisieEtablissement>([](TFicheSaisieEtablissement* etablissement) {
      EXPECT_FALSE(etablissement->BtnValider->isEnabled());
      Taper(etablissement->EditNom, "Lycée Jean Moulin");
      EXPECT_FALSE(etablissement->BtnValider->isEnabled());
      Taper(etablissement->EditNumero, "0751234ABCD");  // cut to 8 characters
      EXPECT_EQ(etablissement->Numero, "0751234A");
      ASSERT_TRUE(etablissement->BtnValider->isEnabled());
      etablissement->BtnValider->click();
    });
    grille->OKBtn->click();
  });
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
  Commande(ecran_->MenuCharge, "EcranPriMenuEnregistrer")->trigger();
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

// The base-file commands stand in both menu bars' file menu, those that
// change files disabled while the base is in consultation.
TEST_F(Accueil, TheFileMenusOfBothBarsHoldTheCommandsOfABaseFile) {
  const auto commandes = [](TXeMainMenu* barre) {
    std::vector<std::string> noms;
    for (const QAction* a : barre->actions().constFirst()->menu()->actions())
      if (!a->isSeparator()) noms.push_back(DepuisQString(a->objectName()));
    return noms;
  };
  EXPECT_EQ(commandes(ecran_->MenuDebut),
            (std::vector<std::string>{"EcranPriMenuOuvrir", "EcranPriMenuNouvelleBase",
                                      "EcranPriMenuRechercherBase", "EcranPriMenuCompacterBase",
                                      "EcranPriMenuRestaurerBase", "EcranPriMenuQuitter"}));
  EXPECT_EQ(commandes(ecran_->MenuCharge),
            (std::vector<std::string>{
                "EcranPriMenuOuvrir", "EcranPriMenuNouvelleBase", "EcranPriMenuEnregistrer",
                "EcranPriMenuEnregistrerSous", "EcranPriMenuFermer", "EcranPriMenuRechercherBase",
                "EcranPriMenuCompacterBase", "EcranPriMenuRestaurerBase", "EcranPriMenuQuitter"}));

  QAction* nouvelle = Commande(ecran_->MenuDebut, "EcranPriMenuNouvelleBase");
  QAction* ouvrir = Commande(ecran_->MenuDebut, "EcranPriMenuOuvrir");
  QMenu* fichier = ecran_->MenuDebut->actions().constFirst()->menu();
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  emit fichier->aboutToShow();
  EXPECT_FALSE(nouvelle->isEnabled());
  EXPECT_FALSE(Commande(ecran_->MenuDebut, "EcranPriMenuCompacterBase")->isEnabled());
  EXPECT_TRUE(ouvrir->isEnabled());
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  emit fichier->aboutToShow();
  EXPECT_TRUE(nouvelle->isEnabled());
}

}  // namespace
}  // namespace zem

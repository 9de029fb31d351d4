#pragma once
// The program started as it starts for a user, on a screen of 1280 x 800,
// its settings and lock files in a temporary folder, the file dialogs
// answered with the names a test lists (none: cancelled) and the messages by
// script; helpers to act on its modal windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/EcranPri.h"
#include "app/Ficlogo.h"
#include "app/Zem32Principal.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "store/MultiFichier.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/FicParametresGrille.h"
#include "ui/store/FicSaisieEtablissement.h"

namespace zem::tests {

class ProgrammeDeTest : public ::testing::Test {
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
  // The item of that name of a menu bar.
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

  // Answers the dialogs of a new base: a grid of 11 sequences of 15 minutes,
  // Monday to Friday, and the establishment "Lycée Jean Moulin" 0751234A.
  static void RemplirNouvelleBase() {
    SurFiche<TFicheParametresGrille>([](TFicheParametresGrille* grille) {
      EXPECT_EQ(grille->Caption(), "Paramétrage de la grille horaire");
      EXPECT_EQ(grille->CBSequences->currentIndex(), 8);  // 10 sequences
      EXPECT_TRUE(grille->RB30minutes->isChecked());
      EXPECT_FALSE(grille->PanelDebutFin->isVisible());
      grille->CBSequences->setCurrentIndex(9);  // 11 sequences
      grille->RB15minutes->setChecked(true);
      grille->ListeJoursOuvresMouseDown(5);  // Saturday off: Monday to Friday
      SurFiche<TFicheSaisieEtablissement>([](TFicheSaisieEtablissement* etablissement) {
        // The kinds of establishment, each under its own name.
        QStringList genres;
        for (int i = 0; i < etablissement->CBTypeEtablissement->count(); ++i)
          genres << etablissement->CBTypeEtablissement->itemText(i);
        EXPECT_EQ(genres, (QStringList{VersQString("(aucun)"), VersQString("Collège"),
                                       VersQString("Lycée")}));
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
  }

  tests::DossierTemporaire dossier_;
  TEcranPrincipal* ecran_ = nullptr;
  std::unique_ptr<tests::ReponsesScriptees> reponses_;
  std::vector<std::string> choix_;
  std::vector<std::string> dialogues_;
};

}  // namespace zem::tests

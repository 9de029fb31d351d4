#pragma once
// The dialog in which the holder of a base defines its two consultation
// modes: for each, a button that switches it on or off, its password typed
// twice and the features it allows. The state and the rules are
// WinModeConsult's; this screen shows that state after each thing the user
// does and passes on what he does. The base's parameters are written when the
// dialog closes, whatever closes it.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "store/WinModeConsult.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;

class TFicheModeConsult : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheModeConsult(QWidget* owner = nullptr);
  ~TFicheModeConsult() override;

  WinModeConsult::TDialogueModes Etat;

  // The controls of one mode (names of mode 2 end in 2; its absences group
  // box is GroupBox1).
  struct TControlesMode {
    TXebsSkinButton* ButtonMode;
    QGroupBox* GroupBoxMode;
    QLabel* LabelControleAcces;
    QLabel* LabelMotDePasse;
    QLineEdit* EditPassword;
    QLabel* LabelConfirmation;
    QLineEdit* EditConfirm;
    QLabel* LabelFonctionnalites;
    QGroupBox* GroupBoxAbsences;
    QGroupBox* GroupBoxServices;
    QLabel* LabelAutoriserSupp;
    QLabel* LabelDonneesPerso;
    QLabel* LabelSemainesAvant;
    QLabel* LabelSemainesApres;
    QSpinBox* PanelSaisieAvant;
    QSpinBox* PanelSaisieApres;
    // The feature boxes by tag: check boxes, and at tags 0 and 3 the two
    // group boxes whose title is a check box.
    QWidget* Cases[WinModeConsult::NombreCases];
  };
  TControlesMode Modes[ModesConsultation::NombreModes];
  QWidget* GroupBoxConsultSansMotDePasse;
  QLabel* LabelConsultSansMotDePasse;
  QCheckBox* CheckModifImpression;
  TXebsSkinButton* BtnFermer;

  // The layout for a main window smaller than 1024 x 768.
  bool Compacte() const { return compacte_; }

  void done(int resultat) override;

 private:
  void CreerMode(int k);
  void Disposer();
  // The state shown, then the focus it asks for.
  void Afficher();
  bool SurEvenement(QObject* objet, QEvent* e);

  // The filter of the fields' events, gone before the fields themselves.
  QObject* filtre_ = nullptr;
  bool compacte_ = false;
  bool enAffichage_ = false;
};

namespace FicModeConsult {

// Shows the dialog modally on the current base, with the program's skin.
void AfficherModesConsultation();

void Initialiser();

}  // namespace FicModeConsult
}  // namespace zem

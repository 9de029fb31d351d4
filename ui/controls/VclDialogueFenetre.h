#pragma once
// The plain window of the message box: built for each message from parts
// lent by a hidden form (the picture band, the heading-and-text band with its
// scroll bar, the button band with six buttons), shown modally, and the parts
// and any lent control always given back when it closes.

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <string>

#include "ui/controls/VCLBtns.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclForme.h"

class QFrame;
class QLabel;
class QScrollBar;

namespace zem {

// The window of one message.
class TZemMessageForm : public TForme {
  Q_OBJECT

 public:
  explicit TZemMessageForm(QWidget* parent = nullptr);
  // Gives the borrowed parts back before they would go with the window.
  ~TZemMessageForm() override;
};

// The hidden form whose parts every message window borrows.
class TZemMessageJPEG : public QWidget {
  Q_OBJECT

 public:
  explicit TZemMessageJPEG(QWidget* parent = nullptr);

  QFrame* PanelPourLesImages;
  QLabel* ImageInformationND;
  QLabel* ImageConfirmationND;
  QLabel* ImageAideND;
  QFrame* PanelTitreTexteScrollbar;
  QFrame* PanelTitreEtTexte;
  QLabel* LabelTitre;
  QLabel* LabelTexte;
  QScrollBar* ScrollBarTitreEtTexte;
  QFrame* PanelPourLesBoutons;
  TZemSpeedButton* BoutonMDBYes;
  TZemSpeedButton* BoutonMDBNo;
  TZemSpeedButton* BoutonMDBCancel;
  TZemSpeedButton* BoutonMDBOk;
  TZemSpeedButton* BoutonMDBYesToAll;
  TZemSpeedButton* BoutonMDBNoToAll;
  int LargeurBoutons = 0;

  void ScrollBarTitreEtTexteChange();
};

namespace VclDialogue {

// The hidden parts form (made on first use).
TZemMessageJPEG* FicheElementsMessage();
// A new window ready to be shown, borrowing the parts (and the control).
TZemMessageForm* ConstruireFenetreMessage(const std::string& Texte, const std::string& Titre,
                                          std::uint8_t Genre, TBoutonsMessage Boutons,
                                          QWidget* Controle);
// Gives the parts back to the hidden form (those not already there).
void RendreElements();
// Shows one message in the plain window and returns its modal result; parts
// and control go back whatever happens.
std::int32_t MontrerMessage(const std::string& Texte, const std::string& Titre,
                            std::uint8_t Genre, TBoutonsMessage Boutons, QWidget* Controle);
// Points the default procedure at this window.
void InstallerFenetreParDefaut();

// The caption word of a kind ("" outside 0..4) and the window colour of a kind.
std::string MotDuGenre(std::uint8_t Genre, TBoutonsMessage Boutons);
TColor CouleurDuGenre(std::uint8_t Genre);

// Module start and end of the screens side (texts; the hidden form freed).
void InitialiserEcrans();
void FinaliserEcrans();

}  // namespace VclDialogue
}  // namespace zem

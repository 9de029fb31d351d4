#pragma once
// The plain window of the message box: built for each message from parts
// lent by a hidden form (the picture band, the heading-and-text band with its
// scroll bar, the button band with six buttons), shown modally, and the parts
// and any lent control always given back when it closes.

#include <QDialog>
#include <QPixmap>
#include <QPointer>

#include <cstdint>
#include <string>

#include "ui/controls/VCLBtns.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"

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
std::int32_t MontrerMessage(const std::string& Texte, const std::string& Titre, std::uint8_t Genre,
                            TBoutonsMessage Boutons, QWidget* Controle);
// Points the default procedure at this window.
void InstallerFenetreParDefaut();

// The picture of a kind's left band (a null picture outside 0..4).
QPixmap ImageDuGenre(std::uint8_t Genre);

// How a heading and a text are laid out: both labels word-wrapped at the
// same width (408 pixels, less the scroll bar's width when the texts are too
// high), the height h they need, the band that shows them and the window's
// client height.
struct TDispositionMessage {
  bool Defilement = false;
  int LargeurLabels = 0;
  int HauteurTitre = 0, HauteurTexte = 0;
  int H = 0;
  int HauteurBande = 0;
  int HauteurClient = 0;
};
TDispositionMessage DisposerMessage(const QFont& PoliceTitre, const QString& Titre,
                                    const QFont& PoliceTexte, const QString& Texte,
                                    int LargeurBarre);
// A text with its line markers, as a label shows it.
QString TexteAffiche(const std::string& texte);
// The height of a word-wrapped label of that width (an empty one keeps the
// height of a line).
int HauteurTexte(const QFont& police, const QString& texte, int largeur);

// The caption word of a kind ("" outside 0..4) and the window colour of a kind.
std::string MotDuGenre(std::uint8_t Genre, TBoutonsMessage Boutons);
TColor CouleurDuGenre(std::uint8_t Genre);

// Module start and end of the screens side (texts; the hidden form freed).
void InitialiserEcrans();
void FinaliserEcrans();

}  // namespace VclDialogue
}  // namespace zem

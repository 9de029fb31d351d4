#pragma once
// The About box, with its two faces: the program (its version and the
// maker's lines) and the base (its file, version, last change and size, an
// editable comment kept in the base, and the check box that stops the box
// from appearing before every save as). Closed by its one button or Escape
// (modal result 2); leaving the base face keeps the comment, marking the
// base modified when it changed, and the check box's choice.

#include <QLabel>

#include <cstdint>
#include <string>

#include "ui/skin/XeSkinFormArrondie.h"

class QCheckBox;
class QPlainTextEdit;

namespace zem {

class TXebsSkinButton;

class TAboutBox : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner = nullptr);

  // 0 the program, 1 the base; set before it is shown.
  std::uint8_t Mode = 0;

  QLabel* Image1;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* NomDeLaBase;
  QLabel* Label10;  // the base's version
  QLabel* Label11;  // its last change
  QLabel* Label13;  // its size
  QPlainTextEdit* MemoApropos;
  QCheckBox* CheckBoxAfficherAPropos;
  TXebsSkinButton* BtnOk;
  QWidget* PanelPropos;
  QWidget* PanelProposBase;

  void FormShow();
  void BtnOKClick();
  void FormHide();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  std::string commentaireInitial_;
};

namespace Apropos {
// The size of a file as the base face shows it: bytes below 1024, else
// size div 1024 + 1 followed by the unit's text.
std::string TexteTaille(std::uint64_t octets);
// The base face, before a save as, when the user wants it.
void AfficherAProposEnregistrerSous();
// Either face, modally.
void Afficher(std::uint8_t mode);
void Initialiser();
}  // namespace Apropos

}  // namespace zem

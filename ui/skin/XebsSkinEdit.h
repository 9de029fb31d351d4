#pragma once
// The skinned entry fields: a text edit, a masked edit (the masks the forms
// are designed with), a spin edit of integers, a numeric edit with its
// decimals, and a memo whose text is kept within a maximum length. Setting
// their text or value from the program runs OnChange as typing does.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <cstdint>
#include <functional>
#include <string>

#include "ui/controls/VCLEdit.h"
#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXebsSkinEdit : public QLineEdit, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinEdit(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(const std::string& texte);
  // 0: no limit.
  void SetMaxLength(int n) { setMaxLength(n > 0 ? n : 32767); }
  void SetReadOnly(bool r) { setReadOnly(r); }

  std::function<void(TXebsSkinEdit& Sender)> OnChange;
  std::function<void(TXebsSkinEdit& Sender)> OnExit;

 protected:
  void focusOutEvent(QFocusEvent* e) override;
};

class TXebsSkinMaskEdit : public TXebsSkinEdit {
  Q_OBJECT

 public:
  using TXebsSkinEdit::TXebsSkinEdit;

  // A mask of the forms: its characters 0 (a digit), 9 (a digit or a
  // blank), L and l (a letter), A and a (a letter or a digit), C and c (any
  // character), # (a digit or a sign), > and < (upper and lower case), a
  // backslash (the next character as it is); any other character stands as
  // it is.
  // After a ";", the second field is ignored and the third gives the blank
  // ("_" when none is given).
  void SetEditMask(const std::string& masque);
  const std::string& EditMask() const { return masque_; }

 private:
  std::string masque_;
};

namespace XebsSkinEdit {
// The Qt input mask of a mask of the forms.
QString MasqueQt(const std::string& masque);
}  // namespace XebsSkinEdit

class TXebsSkinSpinEdit : public QSpinBox, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinSpinEdit(QWidget* parent = nullptr);

  int Value() const { return value(); }
  void SetValue(int v) { setValue(v); }
  // The bounds (no bound while they are equal); a value they move runs no
  // OnChange.
  void SetMinValue(int v);
  void SetMaxValue(int v);
  void SetIncrement(int pas) { setSingleStep(pas); }

  std::function<void(TXebsSkinSpinEdit& Sender)> OnChange;

 private:
  void Borner();
  int min_ = 0, max_ = 0;
};

class TXebsSkinNumericEdit : public TZemEdit, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXebsSkinNumericEdit(QWidget* parent = nullptr);
};

class TXeSkinMemo : public QPlainTextEdit, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXeSkinMemo(QWidget* parent = nullptr);

  // The text, its lines separated by "\r\n".
  std::string Text() const;
  void SetText(const std::string& texte);
  void AjouterLigne(const std::string& ligne);
  int NombreLignes() const { return blockCount(); }
  // The most characters the user may bring the text to, a line break
  // counting for two (0: no limit): typing beyond it does nothing and a
  // paste keeps what fits.
  void SetMaxLength(int n);
  int MaxLength() const { return max_; }
  void SetReadOnly(bool r) { setReadOnly(r); }

  std::function<void(TXeSkinMemo& Sender)> OnChange;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // The characters that may still be typed over the selection.
  int Place() const;
  static int Poids(const QString& texte);
  int max_ = 0;
};

}  // namespace zem

#pragma once
// An edit field for a number with a fixed number of decimals, typed in place
// digit by digit: the text is always the value formatted with its decimals
// (the regional decimal separator); digits overwrite or insert according to
// where the caret stands, the separator keys jump to the decimals, and
// deleting keeps the format (a removed decimal pulls a 0 in at the end).

#include <QLineEdit>

#include <functional>
#include <string>

namespace zem {

// The text, caret and selection of a numeric field, and the editing rules.
struct TEditionNombre {
  std::string Texte;
  int Curseur = 0;  // 0 .. Texte.size()
  int DebutSelection = 0;
  int LongueurSelection = 0;

  // A typed character (digits, ',' and '.'; others are dropped after the
  // selection has been deleted).
  void Frapper(char c, int Decimales);
  // Backspace (Arriere) or Delete.
  void Effacer(bool Arriere, int Decimales);
  // Deletes the selection one character at a time from its end, as
  // backspaces; the caret goes back to its start.
  void EffacerSelection(int Decimales);
  // Deletes the selection, then types every character of the text.
  void Coller(const std::string& texte, int Decimales);

 private:
  void EffacerUn(int index, bool Arriere, int Decimales);
};

class TZemEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TZemEdit(QWidget* parent = nullptr);

  double Value() const;
  void SetValue(double v);
  int Decimals() const { return decimals_; }
  // Kept within 0..9; the current value is formatted again.
  void SetDecimals(int n);
  double MinValue = 0, MaxValue = 0;  // no check while they are equal
  bool AutoSelect = true;
  void SetAlignment(Qt::Alignment a) { setAlignment(a); }

  // Fired when the focus leaves with a value outside MinValue..MaxValue.
  std::function<void(TZemEdit& Sender)> OnInvalidEntry;
  std::function<void(TZemEdit& Sender)> OnExit;

  // The value formatted with n decimals.
  static std::string TexteValeur(double v, int n);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TEditionNombre Lire() const;
  void Ecrire(const TEditionNombre& e);
  int decimals_ = 2;
};

}  // namespace zem

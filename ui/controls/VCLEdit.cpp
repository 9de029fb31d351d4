/*
 * Keeps a number's text in its fixed format while it is being edited. For a key that changes the
 * text, keyPressEvent takes a snapshot with Lire, lets TEditionNombre edit it and puts it back
 * with Ecrire, so the editing rules need no widget. Those rules find the separator by counting
 * back from the end of the text, so Decimales must match the decimals the text really has;
 * SetDecimals keeps the two in step by formatting the value again.
 */
#include "ui/controls/VCLEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <algorithm>

#include "framework/Format.h"
#include "framework/Regional.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// With "12,34" and 2 decimals the separator is at 5 - 2 - 1 = 2: removing index 3 gives "12,40",
// index 2 only moves the caret across the separator, and index 1 gives "1,34". An index outside
// the text, as from Backspace at the start, changes nothing.
void TEditionNombre::EffacerUn(int index, bool Arriere, int Decimales) {
  const int L = static_cast<int>(Texte.size());
  if (index < 0 || index >= L) return;
  if (Decimales > 0) {
    const int separateur = L - Decimales - 1;
    if (index > separateur) {
      Texte.erase(static_cast<std::size_t>(index), 1);
      Texte += '0';
      Curseur = index;
    } else if (index == separateur) {
      Curseur = Arriere ? separateur : separateur + 1;
    } else {
      int chiffres = 0;
      for (int i = 0; i < separateur; ++i) chiffres += EstChiffre(Texte[i]) ? 1 : 0;
      // The last digit of the whole part becomes 0 instead of going, so "5,00" turns into "0,00"
      // and never into ",00".
      if (chiffres == 1 && EstChiffre(Texte[static_cast<std::size_t>(index)])) {
        Texte[static_cast<std::size_t>(index)] = '0';
        Curseur = index + 1;
      } else {
        Texte.erase(static_cast<std::size_t>(index), 1);
        Curseur = index;
      }
    }
  } else if (L == 1) {
    Texte = "0";
    Curseur = 1;
  } else {
    Texte.erase(static_cast<std::size_t>(index), 1);
    Curseur = index;
  }
}

void TEditionNombre::Effacer(bool Arriere, int Decimales) {
  if (LongueurSelection > 0) {
    EffacerSelection(Decimales);
    return;
  }
  EffacerUn(Arriere ? Curseur - 1 : Curseur, Arriere, Decimales);
}

void TEditionNombre::EffacerSelection(int Decimales) {
  if (LongueurSelection <= 0) return;
  const int debut = DebutSelection;
  // Goes from the end because removing a whole digit shifts what follows it but not what precedes
  // it. "12,34" fully selected passes through "12,30", "12,00" and "1,00" to "0,00".
  for (int i = DebutSelection + LongueurSelection; i > debut; --i)
    EffacerUn(i - 1, true, Decimales);
  Curseur = debut;
  LongueurSelection = 0;
  DebutSelection = debut;
}

void TEditionNombre::Frapper(char c, int Decimales) {
  const bool separateur = c == ',' || c == '.';
  if (separateur) {
    LongueurSelection = 0;  // collapses the selection
  } else {
    EffacerSelection(Decimales);
  }
  if (!EstChiffre(c) && !separateur) return;
  if (separateur && Decimales == 0) return;
  const int L = static_cast<int>(Texte.size());
  if (separateur) {
    Curseur = std::max(0, L - Decimales);
    return;
  }
  if (Decimales > 0 && Curseur >= L) return;
  // A leading 0 is replaced: 5 typed in "0,00" at caret 1 gives "5,00", not "05,00".
  if (Curseur <= 1 && !Texte.empty() && Texte[0] == '0') {
    Texte[0] = c;
    Curseur = 1;
    return;
  }
  // With decimals, the text grows only just before the separator: 5 typed in "12,34" gives
  // "125,34" at caret 2 but "52,34" at caret 0.
  if (Decimales > 0 && Curseur != L - Decimales - 1) {
    Texte[static_cast<std::size_t>(Curseur)] = c;
  } else {
    Texte.insert(static_cast<std::size_t>(Curseur), 1, c);
  }
  ++Curseur;
}

void TEditionNombre::Coller(const std::string& texte, int Decimales) {
  EffacerSelection(Decimales);
  // "12,5" pasted over a fully selected "0,00" gives "1,00", "12,00", a jump to caret 3, then
  // "12,50". Decimals beyond the last place are dropped.
  for (char c : texte) Frapper(c, Decimales);
}

TZemEdit::TZemEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight);
  resize(73, sizeHint().height());
  setContextMenuPolicy(Qt::NoContextMenu);  // its paste and undo would bypass the format
  setDragEnabled(false);
  setAcceptDrops(false);
  SetValue(0);
}

std::string TZemEdit::TexteValeur(double v, int n) { return Format("%.*f", n, v); }

double TZemEdit::Value() const {
  double v = 0;
  std::string t = DepuisQString(text());
  if (!TryStrToFloat(t, v)) return 0;
  return v;
}

void TZemEdit::SetValue(double v) { setText(VersQString(TexteValeur(v, decimals_))); }

void TZemEdit::SetDecimals(int n) {
  const double v = Value();
  decimals_ = std::clamp(n, 0, 9);
  SetValue(v);
}

TEditionNombre TZemEdit::Lire() const {
  TEditionNombre e;
  e.Texte = DepuisQString(text());
  e.Curseur = cursorPosition();
  if (hasSelectedText()) {
    e.DebutSelection = selectionStart();
    e.LongueurSelection = static_cast<int>(selectedText().size());
  }
  return e;
}

void TZemEdit::Ecrire(const TEditionNombre& e) {
  // Qt's setText puts the caret at the end and clears the undo history, so the caret is set
  // afterwards.
  setText(VersQString(e.Texte));
  if (e.LongueurSelection > 0)
    setSelection(e.DebutSelection, e.LongueurSelection);
  else
    setCursorPosition(e.Curseur);
}

bool TZemEdit::event(QEvent* e) {
  // Tab stays in the field (and is dropped there as a character).
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      return true;
    }
  }
  return QLineEdit::event(e);
}

void TZemEdit::keyPressEvent(QKeyEvent* k) {
  if (isReadOnly()) return;
  TEditionNombre e = Lire();
  if (k->matches(QKeySequence::Copy)) {
    QLineEdit::keyPressEvent(k);
    return;
  }
  if (k->matches(QKeySequence::Paste)) {
    const std::string texte = DepuisQString(QApplication::clipboard()->text());
    e.Coller(texte, decimals_);
    Ecrire(e);
    return;
  }
  if (k->matches(QKeySequence::Cut)) {
    if (hasSelectedText()) QApplication::clipboard()->setText(selectedText());
    e.EffacerSelection(decimals_);
    Ecrire(e);
    return;
  }
  switch (k->key()) {
    case Qt::Key_Backspace:
      e.Effacer(true, decimals_);
      Ecrire(e);
      return;
    case Qt::Key_Delete:
      e.Effacer(false, decimals_);
      Ecrire(e);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      QLineEdit::keyPressEvent(k);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      k->ignore();  // for the form's default and cancel buttons
      return;
    default:
      break;
  }
  const QString t = k->text();
  if (t.size() != 1) {
    // Shortcuts and other keys without a character.
    if (t.isEmpty()) QLineEdit::keyPressEvent(k);
    return;
  }
  const char16_t u = t[0].unicode();
  const char c = u < 128 ? static_cast<char>(u) : '\x01';
  e.Frapper(c, decimals_);
  Ecrire(e);
}

void TZemEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // On a mouse click the selection is left alone, so that the click can place the caret.
  if (AutoSelect && !(QApplication::mouseButtons() & Qt::LeftButton)) selectAll();
}

void TZemEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  const double v = Value();
  // An out-of-range value is only reported, not corrected, and the report comes before OnExit.
  if (MinValue != MaxValue && (v < MinValue || v > MaxValue) && OnInvalidEntry)
    OnInvalidEntry(*this);
  if (OnExit) OnExit(*this);
}

}  // namespace zem

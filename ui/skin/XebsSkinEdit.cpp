/*
 * Relays the change signals of Qt's text field, spin box and memo to optional callbacks, and
 * converts text between std::string and QString at the border. A form mask goes through MasqueQt
 * before Qt applies it, while the mask as given is kept for reading back. The memo limits its
 * length at two entrances, key presses and insertions such as pastes, and both ask Place for the
 * room left. Text put in by SetText or AjouterLigne does not pass that test, so the memo may
 * already be over its limit when the user types.
 */
#include "ui/skin/XebsSkinEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <limits>

#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

// The length of a memo's text with its line breaks counted as "\r\n".
int LongueurMemo(const QTextDocument& d) { return d.characterCount() - 1 + d.blockCount() - 1; }

}  // namespace

TXebsSkinEdit::TXebsSkinEdit(QWidget* parent) : QLineEdit(parent), TXeCustomSkinnable(this) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange(*this);
  });
}

std::string TXebsSkinEdit::Text() const { return DepuisQString(text()); }

void TXebsSkinEdit::SetText(const std::string& texte) { setText(VersQString(texte)); }

// OnExit runs after Qt's own focus handling, and on any loss of focus, including one to a popup
// menu or another window.
void TXebsSkinEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (OnExit) OnExit(*this);
}

void TXebsSkinMaskEdit::SetEditMask(const std::string& masque) {
  masque_ = masque;
  setInputMask(XebsSkinEdit::MasqueQt(masque));
}

namespace XebsSkinEdit {

// Cuts the mask at its first ";", translates the body character by character and adds Qt's own
// blank suffix. For example "00/00/0000;1;_" has the body "00/00/0000" and the blank "_", and
// gives "99/99/9999;_".
QString MasqueQt(const std::string& masque) {
  const std::size_t fin = masque.find(';');
  const std::string corps = masque.substr(0, fin);
  char blanc = '_';
  if (fin != std::string::npos) {
    const std::size_t second = masque.find(';', fin + 1);
    // An empty third field leaves the blank at "_"; the test also keeps the index inside the
    // string.
    if (second != std::string::npos && second + 1 < masque.size()) blanc = masque[second + 1];
  }
  std::string qt;
  for (std::size_t i = 0; i < corps.size(); ++i) {
    const char c = corps[i];
    switch (c) {
      // The digits swap meaning: Qt's 9 requires a digit and its 0 only permits one, the reverse
      // of the form masks.
      case '0':
        qt += '9';
        break;
      case '9':
        qt += '0';
        break;
      case 'L':
        qt += 'A';
        break;
      case 'l':
        qt += 'a';
        break;
      case 'A':
        qt += 'N';
        break;
      case 'a':
        qt += 'n';
        break;
      case 'C':
        qt += 'X';
        break;
      case 'c':
        qt += 'x';
        break;
      case '#':
        qt += '#';
        break;
      case '>':
        qt += '>';
        break;
      case '<':
        qt += '<';
        break;
      case '!':
        break;  // where blanks are trimmed: no meaning here
      case '\\':
        // The escaped character is consumed here, so the loop does not translate it as a mask
        // character. A backslash that ends the body is dropped.
        if (i + 1 < corps.size()) {
          qt += '\\';
          qt += corps[++i];
        }
        break;
      default:
        // Characters that mean something to Qt stand as themselves.
        if (std::string("AaNnXx90Dd#HhBb><!\\{}[]").find(c) != std::string::npos) qt += '\\';
        qt += c;
    }
  }
  // With no body the result is empty, which for QLineEdit means no input mask; a lone suffix must
  // not be returned.
  if (qt.empty()) return QString();
  qt += ';';
  qt += blanc;
  return VersQString(qt);
}

}  // namespace XebsSkinEdit

TXebsSkinSpinEdit::TXebsSkinSpinEdit(QWidget* parent) : QSpinBox(parent), TXeCustomSkinnable(this) {
  // Equal initial bounds open the full int range, in place of Qt's default of 0 to 99.
  Borner();
  connect(this, &QSpinBox::valueChanged, this, [this] {
    if (OnChange) OnChange(*this);
  });
}

void TXebsSkinSpinEdit::SetMinValue(int v) {
  min_ = v;
  Borner();
}

void TXebsSkinSpinEdit::SetMaxValue(int v) {
  max_ = v;
  Borner();
}

// The bounds are set one at a time and may cross for a moment, so they are sorted. From 0 and 0, a
// minimum of 10 gives the range 0 to 10, then a maximum of 20 gives 10 to 20. The blocker keeps
// OnChange quiet when the new range moves the value.
void TXebsSkinSpinEdit::Borner() {
  const QSignalBlocker bloqueur(this);
  if (min_ == max_)
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  else
    setRange(std::min(min_, max_), std::max(min_, max_));
}

TXebsSkinNumericEdit::TXebsSkinNumericEdit(QWidget* parent)
    : TZemEdit(parent), TXeCustomSkinnable(this) {}

TXeSkinMemo::TXeSkinMemo(QWidget* parent) : QPlainTextEdit(parent), TXeCustomSkinnable(this) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (OnChange) OnChange(*this);
  });
}

std::string TXeSkinMemo::Text() const {
  std::string texte;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (b != document()->begin()) texte += "\r\n";
    texte += DepuisQString(b.text());
  }
  return texte;
}

// Drops a "\r" only when a "\n" follows, so "a\r\nb" enters the document as "a\nb"; Text puts the
// pairs back.
void TXeSkinMemo::SetText(const std::string& texte) {
  std::string lignes;
  for (std::size_t i = 0; i < texte.size(); ++i)
    if (texte[i] != '\r' || i + 1 >= texte.size() || texte[i + 1] != '\n') lignes += texte[i];
  setPlainText(VersQString(lignes));
}

void TXeSkinMemo::AjouterLigne(const std::string& ligne) { appendPlainText(VersQString(ligne)); }

void TXeSkinMemo::SetMaxLength(int n) { max_ = std::max(0, n); }

// The selection is added back because the insertion will replace it. With a maximum of 10, the
// text "ab", "cd" on two lines weighs 6; selecting from "b" to "c" gives back 4, so 8 may be
// inserted. The result is negative when the program has set a text over the limit.
int TXeSkinMemo::Place() const {
  if (max_ <= 0) return std::numeric_limits<int>::max();
  const QTextCursor c = textCursor();
  return max_ - LongueurMemo(*document()) + Poids(c.selection().toPlainText());
}

int TXeSkinMemo::Poids(const QString& texte) {
  return static_cast<int>(texte.size() + texte.count(u'\n'));
}

void TXeSkinMemo::keyPressEvent(QKeyEvent* e) {
  if (max_ > 0 && !isReadOnly()) {
    // Return is weighed as a line break, 2 characters, whatever text the key carries. Keys without
    // printable text, such as Backspace, go through even when the memo is full.
    const bool ligne = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QString ajout = ligne ? QStringLiteral("\n") : e->text();
    if (!ajout.isEmpty() && (ligne || ajout[0].isPrint()) && Poids(ajout) > Place()) return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void TXeSkinMemo::insertFromMimeData(const QMimeData* source) {
  if (max_ <= 0 || !source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QString texte = source->text();
  // Without "\r", each line break is a single "\n" that the loop counts for 2. With room for 4,
  // "ab\ncd" is cut after the break: 1, 2, then 4, and "c" would make 5.
  texte.remove(u'\r');
  // What fits, from the start.
  const int place = Place();
  int n = 0, poids = 0;
  while (n < texte.size() && poids + (texte[n] == u'\n' ? 2 : 1) <= place)
    poids += texte[n++] == u'\n' ? 2 : 1;
  insertPlainText(texte.left(n));
}

}  // namespace zem

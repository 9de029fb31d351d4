/*
 * Runs the entry of a duration over a rectangle and keeps its text in form while the user types.
 * SaisirDuree creates a TChampsSaisieDuree, runs Saisies::BouclerSaisie, then reads the value
 * back. For an editing key, the field copies its text, caret and selection into a TEditionDuree,
 * which applies the typing rules, and writes the result back. The key and focus handlers record
 * how the entry ends in the bits of Saisies::EtatSaisie, which SaisirDuree clears before the loop
 * and tests after it.
 */
#include "ui/controls/SaisieDureeChamp.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

bool EstChiffreDuree(char c) { return c >= '0' && c <= '9'; }

constexpr std::int32_t DureeMaximale = 30000000;

// The text without its sign, and the caret moved with it; put back after an edit.
struct TSansSigne {
  // Edits work on u and c, and e changes in Remettre alone, so a method that returns before
  // calling it leaves the text as it was. For "-12h30" with the caret at 3, u is "12h30" and c is
  // 2.
  TEditionDuree& e;
  bool negatif;
  std::string u;
  int c;
  explicit TSansSigne(TEditionDuree& edition)
      : e(edition), negatif(!edition.Texte.empty() && edition.Texte[0] == '-') {
    u = negatif ? e.Texte.substr(1) : e.Texte;
    // A caret standing before the sign counts as standing before the first digit.
    c = std::max(0, e.Curseur - (negatif ? 1 : 0));
  }
  // Where the separator stands: two digits follow it.
  int Separateur() const { return static_cast<int>(u.size()) - 3; }
  void Remettre() {
    e.Texte = (negatif ? "-" : "") + u;
    e.Curseur = c + (negatif ? 1 : 0);
    e.LongueurSelection = 0;
  }
};

}  // namespace

// Backspaces from the end of "12h34" give "12h30", "12h00", a jump over the separator, "1h00",
// then "0h00": the two last digits and at least one digit of the hours remain.
void TEditionDuree::EffacerUn(bool Arriere) {
  TSansSigne s(*this);
  const int L = static_cast<int>(s.u.size());
  const int sep = s.Separateur();
  const int index = Arriere ? s.c - 1 : s.c;
  // A text of fewer than three characters has no separator place and is left alone, as is a
  // deletion past either end.
  if (sep < 0 || index < 0 || index >= L) return;
  if (index > sep) {
    // A decimal digit: the next one comes left and a 0 fills the last place.
    s.u.erase(static_cast<std::size_t>(index), 1);
    s.u += '0';
    s.c = index;
  } else if (index == sep) {
    // The separator stays: the caret jumps over it.
    s.c = Arriere ? sep : sep + 1;
  } else if (sep == 1) {
    // The last digit of the hours becomes 0 instead of going, so that the hours are not left
    // empty.
    s.u[static_cast<std::size_t>(index)] = '0';
    s.c = index;
  } else {
    s.u.erase(static_cast<std::size_t>(index), 1);
    s.c = index;
  }
  s.Remettre();
}

void TEditionDuree::EffacerSelection() {
  if (LongueurSelection <= 0) return;
  const int debut = DebutSelection;
  // Going from the end to the start keeps the places still to be treated valid, since a deletion
  // does not move what lies to its left. A selected "-" stays: at that place there is no digit
  // before the caret.
  for (int i = DebutSelection + LongueurSelection; i > debut; --i) {
    Curseur = i;
    LongueurSelection = 0;
    EffacerUn(true);
  }
  Curseur = debut;
  DebutSelection = debut;
  LongueurSelection = 0;
}

void TEditionDuree::Effacer(bool Arriere) {
  if (LongueurSelection > 0)
    EffacerSelection();
  else
    EffacerUn(Arriere);
}

void TEditionDuree::Frapper(char c) {
  const bool separateur = c == ',' || c == '.' || (!Decimal && (c == ':' || c == 'h' || c == 'H'));
  if (separateur) {
    // A separator key drops the selection without deleting it, and the caret just moves.
    LongueurSelection = 0;
  } else if (LongueurSelection > 0) {
    EffacerSelection();
    // The selection was what this Backspace had to delete; going on would take one more character.
    if (c == '\b') return;
  }
  if (c == '\b') {
    EffacerUn(true);
    return;
  }
  if (!EstChiffreDuree(c) && c != '+' && c != '-' && !separateur) return;
  TSansSigne s(*this);
  const int sep = s.Separateur();
  if (sep < 0) return;
  if (separateur) {
    s.c = sep + 1;
  } else if (c == '+' || c == '-') {
    if (!SigneAccepte) return;
    // "-" reverses the sign, "+" removes it, and both leave the caret at the end of the hours.
    s.negatif = c == '-' ? !s.negatif : false;
    s.c = sep;
  } else if (s.c >= static_cast<int>(s.u.size())) {
    return;  // nothing after the last digit
  } else if (s.c > sep) {
    if (!Decimal && s.c == sep + 1 && c > '5') return;  // minutes below 60
    s.u[static_cast<std::size_t>(s.c)] = c;
    ++s.c;
  } else {
    const int maximum = s.negatif ? LongueurNegative : LongueurPositive;
    int entier = sep;
    // With two digits at most, typing 4 at the end of the hours of "12h30" drops the 1 and gives
    // "24h30"; typing 5 in "0h00" gives "5h00", not "50h00".
    if (entier >= maximum || s.u[0] == '0') {
      // The hours are full (or a lone 0): they shift left.
      s.u.erase(0, 1);
      if (s.c > 0) --s.c;
      --entier;
    }
    s.u.insert(static_cast<std::size_t>(s.c), 1, c);
    ++entier;
    ++s.c;
    // Once the hours are full and the caret is at their end, it passes the separator, so the next
    // digit goes into the last two. With two digits at most, 2 typed after the 1 of "1h30" gives
    // "12h30" with the caret before the 3.
    if (s.c == entier && entier >= maximum) s.c = entier + 1;
  }
  s.Remettre();
}

// Pasting goes through the typing rules: "2h15" over a selected "1h30" first leaves "0h00", then
// 2, h, 1 and 5 are typed in turn. Characters that Frapper refuses are skipped.
void TEditionDuree::Coller(const std::string& texte) {
  EffacerSelection();
  for (char c : texte) Frapper(c);
}

// ---------------------------------------------------------------------------

TChampsSaisieDuree::TChampsSaisieDuree(QWidget* parent) : TZemEdit(parent) {
  hide();
  // The field occupies the shared slot for as long as it lives, which is what makes SaisirDuree
  // refuse a second entry.
  SaisieDuree::ChampDuree() = this;
}

TChampsSaisieDuree::~TChampsSaisieDuree() {
  // The slot is emptied only if it still points here, so that another field's registration is not
  // erased.
  if (SaisieDuree::ChampDuree() == this) SaisieDuree::ChampDuree() = nullptr;
}

std::string TChampsSaisieDuree::TexteDuree(std::int32_t valeur) const {
  // 90 minutes are 150 hundredths of an hour, shown as "1,50" in decimal and "1h30" otherwise; a
  // conversion is made when the unit of the value is not that of the display.
  if (AffichageDecimal)
    return TCustomTime::CentiemesEnChaine(
        EnCentiemes ? valeur : TCustomTime::MinutesEnCentiemes(valeur), true, true, "");
  return TCustomTime::MinutesEnChaine(EnCentiemes ? TCustomTime::CentiemesEnMinutes(valeur)
                                                  : valeur);
}

bool TChampsSaisieDuree::LireValeur(std::int32_t& valeur) const {
  const std::string texte = DepuisQString(text().trimmed());
  if (texte.empty()) return false;
  try {
    if (AffichageDecimal) {
      const std::int32_t c = TCustomTime::ChaineEnCentiemes(texte);
      valeur = EnCentiemes ? c : TCustomTime::CentiemesEnMinutes(c);
    } else {
      const std::int32_t m = TCustomTime::ChaineEnMinutes(texte);
      valeur = EnCentiemes ? TCustomTime::MinutesEnCentiemes(m) : m;
    }
  } catch (const EConvertError&) {
    return false;  // a text emptied of its digits gives no value
  }
  return true;
}

void TChampsSaisieDuree::Sortir() {
  std::int32_t valeur;
  // The order matters: valeur is set only when LireValeur succeeds. A text without a value passes
  // here without a message.
  if (Min == Max || !LireValeur(valeur) || (valeur >= Min && valeur <= Max)) return;
  std::uint8_t& etat = Saisies::EtatSaisie();
  if (etat & Saisies::esErreur) return;  // refused once per entry
  // Set before the message, and tested above, so that the call SaisirDuree makes after the loop
  // does not repeat a refusal already shown on Enter.
  etat |= Saisies::esErreur;
  const std::string texte = Traduction::Traduire("SaisieDureeL") + "  " + TexteDuree(Min) + " " +
                            Traduction::Traduire("SaisieDureee") + " " + TexteDuree(Max) + ".";
  VclDialogue::AfficherMessage(true, texte, "", gmMessage, {mdbOk});
}

TEditionDuree TChampsSaisieDuree::Lire() const {
  TEditionDuree e;
  e.Texte = DepuisQString(text());
  e.Curseur = cursorPosition();
  if (hasSelectedText()) {
    e.DebutSelection = selectionStart();
    e.LongueurSelection = static_cast<int>(selectedText().size());
  }
  e.Decimal = AffichageDecimal;
  e.SigneAccepte = Min < 0;
  e.LongueurNegative = LongueurNegative;
  e.LongueurPositive = LongueurPositive;
  return e;
}

void TChampsSaisieDuree::Ecrire(const TEditionDuree& e) {
  setText(VersQString(e.Texte));
  // After setText, which sends the caret to the end.
  setCursorPosition(e.Curseur);
}

void TChampsSaisieDuree::keyPressEvent(QKeyEvent* k) {
  // Accepted from the start so that Escape or Enter, handled here, does not go on to the parent
  // widget.
  k->accept();
  std::uint8_t& etat = Saisies::EtatSaisie();
  switch (k->key()) {
    case Qt::Key_Escape:
      etat |= Saisies::esAnnulee;
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      etat |= Saisies::esValidee | Saisies::esParTouche;
      Sortir();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      // Keys that just move the caret or extend the selection cannot break the form, so QLineEdit
      // handles them.
      QLineEdit::keyPressEvent(k);
      return;
    default:
      break;
  }
  if (isReadOnly()) return;
  // From here the editing keys change this copy and not the field directly, since the deletions
  // and insertions of QLineEdit would ignore the separator.
  TEditionDuree e = Lire();
  if (k->matches(QKeySequence::Copy)) {
    QLineEdit::keyPressEvent(k);
    return;
  }
  if (k->matches(QKeySequence::Cut)) {
    if (hasSelectedText()) QApplication::clipboard()->setText(selectedText());
    e.EffacerSelection();
  } else if (k->matches(QKeySequence::Paste)) {
    e.Coller(DepuisQString(QApplication::clipboard()->text()));
  } else if (k->key() == Qt::Key_Delete) {
    e.Effacer(false);
  } else if (k->key() == Qt::Key_Backspace) {
    e.Frapper('\b');
  } else {
    const std::string t = DepuisQString(k->text());
    // Frapper takes one character; a key without text, such as Shift, changes nothing.
    if (t.size() != 1) return;
    e.Frapper(t[0]);
  }
  Ecrire(e);
}

void TChampsSaisieDuree::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  std::uint8_t& etat = Saisies::EtatSaisie();
  if (e->reason() == Qt::ActiveWindowFocusReason) {
    // The window lost the focus: the entry ends without a value.
    if (etat == 0) etat |= Saisies::esValidee | Saisies::esAnnulee;
    return;
  }
  // Enter and Tab have set esParTouche, so their validation stands when the focus then leaves; any
  // other departure is marked as cancelled.
  if (!(etat & Saisies::esParTouche)) etat |= Saisies::esAnnulee;
  Sortir();
}

namespace SaisieDuree {

namespace {

// Sortir puts these around the bounds: "La durée doit être comprise entre  0h30 et 2h00."
const Traduction::TTexte Textes[] = {
    {"SaisieDureeL", "La durée doit être comprise entre"},
    {"SaisieDureee", "et"},
};

}  // namespace

void Initialiser() { Traduction::AjouterTextes(Textes); }

bool SaisirDuree(QWidget* Proprietaire, const QRect& Rect, bool AutoSelect, bool EnCentiemes,
                 bool AffichageDecimal, int Bordure, std::int32_t Min, std::int32_t Max,
                 std::int32_t& Duree) {
  if (ChampDuree()) return false;
  Max = std::min(Max, DureeMaximale);
  auto* champ = new TChampsSaisieDuree(Proprietaire);
  // The field belongs to Proprietaire and may be destroyed with it during the loop; the pointer
  // then becomes null, and the delete in TLiberer does nothing. Otherwise TLiberer frees the field
  // on every way out.
  QPointer<QWidget> garde(champ);
  struct TLiberer {
    QPointer<QWidget>& g;
    ~TLiberer() { delete g.data(); }
  } liberer{garde};
  champ->setFont(Proprietaire->font());
  champ->EnCentiemes = EnCentiemes;
  champ->AffichageDecimal = AffichageDecimal;
  champ->setFrame(Bordure > 0);
  champ->SetDecimals(2);
  champ->Min = Min;
  champ->Max = Max;
  // The longest hours: those of the bounds written in the unit of the value.
  auto heures = [EnCentiemes](std::int32_t v) {
    const std::string t = EnCentiemes ? TCustomTime::CentiemesEnChaine(v, true, true, "")
                                      : TCustomTime::MinutesEnChaine(v);
    // The 3 stands for the separator and its two digits: "-12,50" has 6 characters, less 3, less
    // the sign, so 2 digits of hours.
    return std::max(1, static_cast<int>(t.size()) - 3 - (v < 0 ? 1 : 0));
  };
  champ->LongueurNegative = heures(Min);
  champ->LongueurPositive = heures(Max);
  // Bounds of -12h00 and 100h00 give 3 digits of hours, plus 3, plus 1 for the sign: 7 characters.
  champ->setMaxLength(std::max(champ->LongueurNegative, champ->LongueurPositive) + 3 +
                      (Min < 0 ? 1 : 0));
  champ->setFocusPolicy(Qt::ClickFocus);
  champ->setText(VersQString(champ->TexteDuree(Duree)));
  champ->AutoSelect = AutoSelect;
  // Cleared before the field is placed, so that no bit of an earlier entry is taken for an event
  // of this one.
  Saisies::EtatSaisie() = 0;
  Saisies::PlacerChamp(*champ, Rect);
  if (AutoSelect) champ->selectAll();
  Saisies::BouclerSaisie(garde);
  if (!garde) return false;
  champ->hide();
  // Checks the bounds however the loop ended; a refusal sets esErreur before the state is tested
  // below.
  champ->Sortir();
  if (!Saisies::SaisieValidee(Saisies::EtatSaisie())) return false;
  std::int32_t valeur;
  // Duree is written only after this last test, so the caller keeps its former value whenever the
  // answer is false.
  if (!champ->LireValeur(valeur)) return false;
  Duree = valeur;
  return true;
}

}  // namespace SaisieDuree
}  // namespace zem

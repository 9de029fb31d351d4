/*
 * Opens a temporary line edit over a rectangle and holds the caller in a nested event loop until
 * the entry ends. Saisir does the shared work: it fills and places the field, waits in
 * BouclerSaisie, then reads and deletes the field. Keys, focus losses and the program end the wait
 * by setting bits in the shared EtatSaisie(), which the loop tests, while the field itself keeps
 * the final key. Constructing a field clears that shared state, which is why SaisirTexte and
 * SaisirNombre test for a running entry before they create one.
 */
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/Noyau.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QToolButton>

#include "framework/ApplicationCorvane.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/vclliste.h"

namespace zem {

namespace {

// Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter; both end an entry
// in the same way.
bool EstToucheRetour(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool EstToucheModificatrice(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

// Blanks and control characters off both ends.
std::string Nettoyer(const std::string& t) {
  // The comparison is made on unsigned bytes, because bytes of 128 and more would be negative
  // where char is signed and would be trimmed as blanks. For " 12\t", debut stops at 1 and fin at
  // 3, giving "12"; a text of blanks brings both to the same index and gives an empty string.
  std::size_t debut = 0, fin = t.size();
  while (debut < fin && static_cast<unsigned char>(t[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(t[fin - 1]) <= ' ') --fin;
  return t.substr(debut, fin - debut);
}

}  // namespace

namespace Saisies {

bool ToucheValidationRetour(int Key, Qt::KeyboardModifiers, bool, bool,
                            TypeToucheDeValidation& ToucheFinale) {
  if (!EstToucheRetour(Key)) return false;
  ToucheFinale = tvRetour;
  return true;
}

bool ToucheValidationRetourTab(int Key, Qt::KeyboardModifiers Shift, bool AuDebut, bool EnFin,
                               TypeToucheDeValidation& ToucheFinale) {
  // Qt delivers Shift+Tab as Key_Backtab. It gets the same final key as Tab, so the caller can't
  // tell the two directions apart.
  if (Key == Qt::Key_Tab || Key == Qt::Key_Backtab) {
    ToucheFinale = tvTabulationAvant;
    return true;
  }
  return ToucheValidationRetour(Key, Shift, AuDebut, EnFin, ToucheFinale);
}

bool OffrirToucheChamp(QKeyEvent* e, const TProcTouche& Proc, bool AuDebut, bool EnFin,
                       TypeToucheDeValidation& ToucheFinale, bool Refuse) {
  if (!Proc) return false;
  // The procedure works on a copy, so a key it declines or one that is refused leaves the field's
  // final key as it was.
  TypeToucheDeValidation touche = ToucheFinale;
  if (!Proc(e->key(), e->modifiers(), AuDebut, EnFin, touche)) return false;
  e->accept();
  // The key counts as handled but the entry state is not touched, so the loop goes on and the user
  // stays in the field.
  if (Refuse) return true;
  ToucheFinale = touche;
  EtatSaisie() |= esValidee | esParTouche;
  return true;
}

bool IntercepterTabulation(QEvent* e, const std::function<void(QKeyEvent*)>& Offrir) {
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) return false;
  // The answer of Offrir is not needed: the Tab is swallowed even when the key procedure declines
  // it, because moving the focus would end the entry.
  Offrir(k);
  k->accept();
  return true;
}

}  // namespace Saisies

// ---------------------------------------------------------------------------
// The fields

TChampsSaisie::TChampsSaisie(QWidget* parent) : QLineEdit(parent) {
  hide();
  setFrame(false);
  setMaxLength(32767);
  Saisies::EtatSaisie() = 0;
}

// With "abc" and the caret at 3, EnFin is true and AuDebut false; in an empty text both are true.
// A selection makes both false, which is the case when a non-empty text has just been opened.
bool TChampsSaisie::OffrirTouche(QKeyEvent* e) {
  const bool rien = !hasSelectedText();
  return Saisies::OffrirToucheChamp(e, ProcTouche, rien && cursorPosition() == 0,
                                    rien && cursorPosition() == static_cast<int>(text().size()),
                                    ToucheFinale, RefuserVide && Vide());
}

// Tab has to be caught here, since QWidget::event uses it to change the focus before keyPressEvent
// could see it.
bool TChampsSaisie::event(QEvent* e) {
  if (Saisies::IntercepterTabulation(e, [this](QKeyEvent* k) { OffrirTouche(k); })) return true;
  return QLineEdit::event(e);
}

void TChampsSaisie::keyPressEvent(QKeyEvent* e) {
  // Escape is tested before the key procedure, which therefore can't turn it into a validation.
  if (e->key() == Qt::Key_Escape) {
    Saisies::EtatSaisie() |= Saisies::esAnnulee;
    e->accept();
    return;
  }
  if (OffrirTouche(e)) return;
  // Reached when the key procedure declined Enter. The entry is still validated, but ToucheFinale
  // is not set by this key; an empty text that is refused keeps the field open.
  if (EstToucheRetour(e->key())) {
    if (!(RefuserVide && Vide())) Saisies::EtatSaisie() |= Saisies::esValidee;
    e->accept();
    return;
  }
  const QString t = e->text();
  // Editing keys such as Backspace carry no text or a control character, so they pass this filter
  // and reach QLineEdit.
  if (t.size() == 1 && t[0].isPrint() && !CaractereAccepte(t[0])) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
  // A modifier pressed alone (before a capital, an accent or an "@") is the
  // field's: passed on, it would reach the list the field stands in, which
  // takes the focus at any key and so ends the entry.
  if (EstToucheModificatrice(e->key())) e->accept();
}

bool TChampsSaisie::CaractereAccepte(QChar c) const {
  switch (Type) {
    case Saisies::stEntier:
      return c.isDigit() || c == u'-' || c == u'+';
    case Saisies::stReel:
      return c.isDigit() || c == u'-' || c == u'+' || c == u',' || c == u'.';
    default:
      return true;
  }
}

void TChampsSaisie::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (AutoSelect) selectAll();
}

// A state of 0 means that nothing has ended the entry yet, so leaving the field validates it, or
// cancels it when the text is blank and RefuserVide is set. A validation already made by a key is
// kept; one marked esExterieur is replaced by a cancellation if the text is blank and refused.
void TChampsSaisie::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  std::uint8_t& etat = Saisies::EtatSaisie();
  if (etat == 0) {
    if (RefuserVide && Vide())
      etat |= Saisies::esAnnulee;
    else
      etat |= Saisies::esValidee | Saisies::esParTouche | Saisies::esExterieur;
  } else if ((etat & Saisies::esExterieur) && RefuserVide && Vide()) {
    etat = Saisies::esAnnulee;
  }
}

void TChampsSaisie::Terminer(bool Valider) {
  IChampSaisie::Terminer(Valider && !(RefuserVide && Vide()));
}

void TChampsSaisie::Placer(const QRect& Rect) { Saisies::PlacerChamp(*this, Rect); }

TChampsSaisieSimple::TChampsSaisieSimple(QWidget* parent) : TChampsSaisie(parent) {
  Saisies::ChampTexte() = this;
}

// A field created later may have taken the shared pointer over, so it is cleared just when it
// still designates this object.
TChampsSaisieSimple::~TChampsSaisieSimple() {
  if (Saisies::ChampTexte() == this) Saisies::ChampTexte() = nullptr;
}

TSpinnerSaisie::TSpinnerSaisie(QWidget* parent)
    : QWidget(parent), haut_(new QToolButton(this)), bas_(new QToolButton(this)) {
  haut_->setArrowType(Qt::UpArrow);
  bas_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {haut_, bas_}) {
    // A button that took the focus would trigger the field's focusOutEvent and end the entry at
    // the first click.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
  }
  connect(haut_, &QToolButton::clicked, this, [this] { Avancer(1); });
  connect(bas_, &QToolButton::clicked, this, [this] { Avancer(-1); });
  hide();
}

// Steps the number shown: "12" becomes "13" with a step of 1. The new text is selected so that
// typing replaces it.
void TSpinnerSaisie::Avancer(int pas) {
  if (!champ_) return;
  int valeur = 0;
  TryStrToInt(DepuisQString(champ_->text()), valeur);
  champ_->setText(VersQString(IntToStr(valeur + pas)));
  champ_->selectAll();
}

void TSpinnerSaisie::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // With an odd height the lower button gets the extra pixel: 21 gives 10 and 11.
  const int h = height() / 2;
  haut_->setGeometry(0, 0, width(), h);
  bas_->setGeometry(0, h, width(), height() - h);
}

TChampsSaisieNumerique::TChampsSaisieNumerique(QWidget* parent) : TChampsSaisie(parent) {
  Saisies::ChampNombre() = this;
}

TChampsSaisieNumerique::~TChampsSaisieNumerique() {
  if (Saisies::ChampNombre() == this) Saisies::ChampNombre() = nullptr;
}

// AvecNegatif must be set before this call, since it adds room for the sign: "999" allows 3
// characters, or 4 with it. An empty mask leaves the length limit unchanged.
void TChampsSaisieNumerique::SetMasque(const std::string& Masque) {
  decimal_ = Masque.find_first_of(".,") != std::string::npos;
  if (!Masque.empty()) setMaxLength(static_cast<int>(Masque.size()) + (AvecNegatif ? 1 : 0));
}

// Judges the character without its position. Unlike the base class it refuses "+", and an integer
// field refuses a decimal mark even if the mask contains one.
bool TChampsSaisieNumerique::CaractereAccepte(QChar c) const {
  if (c == u'-') return AvecNegatif;
  if (c == u',' || c == u'.') return decimal_ && Type != Saisies::stEntier;
  return c.isDigit();
}

void TChampsSaisieNumerique::Placer(const QRect& Rect) {
  if (!Spinner || Rect.isEmpty()) {
    TChampsSaisie::Placer(Rect);
    return;
  }
  // The spinner takes its room at the right.
  const int h = Rect.height() - 1;
  // For a rectangle of 100 by 21, h is 20 and w is 89. The field is given a width of 90, which
  // PlacerChamp reduces to 89, and the spinner starts right there with a width of 9.
  const int w = Rect.width() - 1 - h / 2;
  TChampsSaisie::Placer(QRect(Rect.x(), Rect.y(), w + 1, Rect.height()));
  Spinner->setGeometry(Rect.x() + w, Rect.y() - 1, std::max(1, h / 2 - 1), h + 2);
  Spinner->show();
}

// ---------------------------------------------------------------------------
// The routines

namespace Saisies {

TChampsSaisieSimple* ChampSimpleOuvert() {
  return dynamic_cast<TChampsSaisieSimple*>(ChampTexte());
}

TChampsSaisieNumerique* ChampNumeriqueOuvert() {
  return dynamic_cast<TChampsSaisieNumerique*>(ChampNombre());
}

void PlacerChamp(QLineEdit& Champ, const QRect& Rect) {
  if (Rect.isEmpty()) {
    Champ.hide();
    return;
  }
  Champ.setGeometry(Rect.x(), Rect.y(), Rect.width() - 1, Rect.height() - 1);
  Champ.setTextMargins(2, 0, 0, 0);
  Champ.show();
  Champ.raise();
  Champ.update();
  // The focus comes last, once the field is visible and in front; from then on its loss ends the
  // entry.
  Champ.setFocus(Qt::OtherFocusReason);
}

void BouclerSaisie(const QPointer<QWidget>& Champ) {
  // An exception while the field is open is shown as usual and leaves the
  // entry without a value.
  const Noyau::TProcException precedente = Noyau::DefinirGestionException({});
  // While the previous handler deals with the exception it is installed again, so an exception
  // raised during its work goes to it and not back here.
  Noyau::DefinirGestionException([precedente](std::exception_ptr e) {
    EtatSaisie() |= esErreur;
    Noyau::TProcException celleCi = Noyau::DefinirGestionException(precedente);
    Noyau::GererException(e);
    Noyau::DefinirGestionException(std::move(celleCi));
  });
  // Puts the previous handler back however the function is left, even by an exception.
  struct TRemise {
    const Noyau::TProcException& p;
    ~TRemise() { Noyau::DefinirGestionException(p); }
  } remise{precedente};
  while (EtatSaisie() == 0) {
    // The field can be destroyed by the events just processed, for instance with its parent;
    // without this test nothing might set the state again and the wait would not end.
    if (!Champ) {
      EtatSaisie() |= esAnnulee;
      break;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

namespace {

// What the three routines share: the field set up, placed, looped on, read
// and freed.
template <class TChamp>
bool Saisir(TChamp* champ, const QRect& Rect, int LongueurMax, bool AutoSelect, bool RefuserVide,
            TProcTouche ProcTouche, TypeToucheDeValidation& ToucheFinale, std::string& Texte,
            bool ExterieurAnnule, const std::function<void(TChamp&)>& Preparer) {
  // The guard becomes null if the field is destroyed during the loop, so the deletion in TLiberer
  // then does nothing instead of deleting twice.
  QPointer<QWidget> garde(champ);
  struct TLiberer {
    QPointer<QWidget>& g;
    ~TLiberer() { delete g.data(); }
  } liberer{garde};
  // A length of 0 keeps the limit set earlier, which is how the mask of a numeric field stays in
  // force.
  if (LongueurMax > 0) champ->setMaxLength(LongueurMax);
  champ->setText(VersQString(Texte));
  champ->setSelection(0, static_cast<int>(champ->text().size()));
  champ->AutoSelect = AutoSelect;
  champ->RefuserVide = RefuserVide;
  champ->ProcTouche = ProcTouche ? std::move(ProcTouche) : TProcTouche(ToucheValidationRetour);
  // Must come before Placer: once the field has the focus, an event may end the entry, and
  // clearing the state afterwards would lose that.
  EtatSaisie() = 0;
  champ->Placer(Rect);
  if (Preparer) Preparer(*champ);
  BouclerSaisie(garde);
  // From here champ would dangle, so the final key is reset and Texte keeps the caller's value.
  if (!garde) {
    ToucheFinale = tvAucune;
    return false;
  }
  ToucheFinale = champ->ToucheFinale;
  const std::string texte = Nettoyer(DepuisQString(champ->text()));
  // Copied before hide(), because hiding a focused field can run focusOutEvent, which may change
  // the shared state.
  std::uint8_t etat = EtatSaisie();
  if (ExterieurAnnule && (etat & esExterieur) && RefuserVide && texte.empty()) etat = esAnnulee;
  champ->hide();
  if (!SaisieValidee(etat)) return false;
  Texte = texte;
  return true;
}

}  // namespace

bool SaisirTexteCelluleListe(TZemCustomList& Liste, TTypeSaisie Type, int ACol, int ARow,
                             int LongueurMax, bool AutoSelect, bool RefuserVide,
                             TProcTouche ProcTouche, TypeToucheDeValidation& ToucheFinale,
                             std::string& Texte) {
  // The viewport is the parent, so the cell rectangle is taken in its coordinates and the field is
  // clipped to the visible part of the list.
  auto* champ = new TChampsSaisieSimple(Liste.viewport());
  champ->setFrame(false);
  champ->setFont(Liste.font());
  QPalette palette = champ->palette();
  palette.setColor(QPalette::Text, Qt::black);
  champ->setPalette(palette);
  champ->resize(champ->width(), Liste.GetRowHeights(ARow));
  champ->Type = Type;
  return Saisir<TChampsSaisieSimple>(champ, Liste.RectangleCellule(ACol, ARow), LongueurMax,
                                     AutoSelect, RefuserVide, std::move(ProcTouche), ToucheFinale,
                                     Texte, true, nullptr);
}

namespace {

// A new field over a control, or none (the entry in progress validated)
// while another entry is open.
template <class TChamp>
TChamp* NouveauChamp(QWidget* Proprietaire, TTypeSaisie Type, bool Bordure) {
  // Tested before the construction, which would reset the shared state of the open entry. The
  // caller gets null and returns false without touching Texte.
  if (SaisieEnCours()) {
    TerminerSaisieEnCours(false);
    return nullptr;
  }
  auto* champ = new TChamp(Proprietaire);
  champ->setFrame(Bordure);
  champ->setFont(Proprietaire->font());
  champ->Type = Type;
  return champ;
}

}  // namespace

bool SaisirTexte(QWidget* Proprietaire, TTypeSaisie Type, const QRect& Rect, int LongueurMax,
                 bool AutoSelect, bool RefuserVide, bool Bordure, TProcTouche ProcTouche,
                 TypeToucheDeValidation& ToucheFinale, std::string& Texte) {
  auto* champ = NouveauChamp<TChampsSaisieSimple>(Proprietaire, Type, Bordure);
  if (!champ) return false;
  return Saisir<TChampsSaisieSimple>(champ, Rect, LongueurMax, AutoSelect, RefuserVide,
                                     std::move(ProcTouche), ToucheFinale, Texte, false, nullptr);
}

bool SaisirNombre(QWidget* Proprietaire, TTypeSaisie Type, const QRect& Rect,
                  const std::string& Masque, bool AvecSpinner, bool AutoSelect, bool RefuserVide,
                  TProcTouche ProcTouche, TypeToucheDeValidation& ToucheFinale, std::string& Texte,
                  bool AvecNegatif) {
  auto* champ = NouveauChamp<TChampsSaisieNumerique>(Proprietaire, Type, false);
  if (!champ) return false;
  champ->AvecNegatif = AvecNegatif;
  champ->SetMasque(Masque);
  // Spinner and field are both children of Proprietaire and may be destroyed with it; the guarded
  // pointer makes the final deletion harmless in that case.
  QPointer<TSpinnerSaisie> spinner;
  if (AvecSpinner) {
    spinner = new TSpinnerSaisie(Proprietaire);
    spinner->Lier(champ);
    champ->Spinner = spinner;
  }
  struct TLiberer {
    QPointer<TSpinnerSaisie>& s;
    ~TLiberer() { delete s.data(); }
  } liberer{spinner};
  const bool valide = Saisir<TChampsSaisieNumerique>(
      champ, Rect, 0, AutoSelect, RefuserVide, std::move(ProcTouche), ToucheFinale, Texte, false,
      [](TChampsSaisieNumerique& c) { c.selectAll(); });
  if (valide) {
    // With "." as the regional mark, "3,5" is returned as "3.5". A cancelled entry leaves the
    // caller's text alone.
    const std::size_t virgule = Texte.find(',');
    if (virgule != std::string::npos) Texte[virgule] = Regional().SeparateurDecimal;
  }
  return valide;
}

}  // namespace Saisies
}  // namespace zem

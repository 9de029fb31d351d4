#pragma once
// In-place entry of a text or a number: a small field opened exactly over a
// rectangle (a list cell, a zone of a panel) that lets the user type and
// returns only when the entry is over, with the text typed and the key that
// ended it. The routines run a local message loop (the program goes on
// painting and running its timers) until the program-wide entry state says
// that the entry is over: a key, a loss of focus, a press on a list or
// Saisies::TerminerSaisieEnCours ends it.

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <string>

#include "framework/controles/Saisies.h"

class QKeyEvent;
class QToolButton;

namespace zem {

class TZemCustomList;

namespace Saisies {

// Decides whether a key validates the entry, and with which final key. AuDebut:
// nothing is selected and the caret is before the first character; EnFin:
// after the last.
using TProcTouche = std::function<bool(int Key, Qt::KeyboardModifiers Shift, bool AuDebut,
                                       bool EnFin, TypeToucheDeValidation& ToucheFinale)>;

// Enter validates with tvRetour; every other key is left to the field.
bool ToucheValidationRetour(int Key, Qt::KeyboardModifiers Shift, bool AuDebut, bool EnFin,
                            TypeToucheDeValidation& ToucheFinale);
// Tab validates with tvTabulationAvant, Enter with tvRetour.
bool ToucheValidationRetourTab(int Key, Qt::KeyboardModifiers Shift, bool AuDebut, bool EnFin,
                               TypeToucheDeValidation& ToucheFinale);

// Offers a key to a field's key procedure: true when the procedure takes it
// (the key is then accepted); unless Refuse (an empty text that must not be
// given), the entry is validated by that key, whose final key is kept.
bool OffrirToucheChamp(QKeyEvent* e, const TProcTouche& Proc, bool AuDebut, bool EnFin,
                       TypeToucheDeValidation& ToucheFinale, bool Refuse);
// A Tab key offered to the field (Offrir) and kept from moving the focus;
// true when the event was one.
bool IntercepterTabulation(QEvent* e, const std::function<void(QKeyEvent*)>& Offrir);

// The kind of data a field takes.
enum TTypeSaisie : int {
  stChaine,  // any text
  stEntier,  // digits and a sign
  stReel,    // digits, a sign and a decimal mark
};

}  // namespace Saisies

// The common part of the text and numeric fields: their keys, their loss of
// focus and their end from the program.
class TChampsSaisie : public QLineEdit, public IChampSaisie {
  Q_OBJECT

 public:
  explicit TChampsSaisie(QWidget* parent);

  bool RefuserVide = false;  // an empty text never validates
  bool AutoSelect = false;   // everything selected when the field gets the focus
  Saisies::TTypeSaisie Type = Saisies::stChaine;
  Saisies::TProcTouche ProcTouche;
  TypeToucheDeValidation ToucheFinale = tvAucune;

  bool EstVisible() const override { return isVisible(); }
  // Ends the entry from the program: without Valider (or with an empty text
  // that must not be) it is cancelled, else validated as ended from outside.
  void Terminer(bool Valider) override;
  // Places the field over the rectangle (hidden for an empty one), shows it
  // and gives it the focus.
  virtual void Placer(const QRect& Rect);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  // Whether a typed character may go into the field.
  virtual bool CaractereAccepte(QChar c) const;

 private:
  bool Vide() const { return text().trimmed().isEmpty(); }
  // Offers the key to the key procedure: true when it validated (or was
  // refused on an empty text that must not be).
  bool OffrirTouche(QKeyEvent* e);
};

class TChampsSaisieSimple : public TChampsSaisie {
  Q_OBJECT

 public:
  explicit TChampsSaisieSimple(QWidget* parent);
  ~TChampsSaisieSimple() override;
};

// The up-down buttons beside a numeric field: one more or one less.
class TSpinnerSaisie : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinnerSaisie(QWidget* parent);
  void Lier(QLineEdit* champ) { champ_ = champ; }
  void Avancer(int pas);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QToolButton* haut_;
  QToolButton* bas_;
  QPointer<QLineEdit> champ_;
};

class TChampsSaisieNumerique : public TChampsSaisie {
  Q_OBJECT

 public:
  explicit TChampsSaisieNumerique(QWidget* parent);
  ~TChampsSaisieNumerique() override;

  bool AvecNegatif = false;
  // The picture mask ("999", "##", "#.###"): its length bounds the text; a
  // "." or "," in it lets a decimal mark be typed.
  void SetMasque(const std::string& Masque);
  TSpinnerSaisie* Spinner = nullptr;
  void Placer(const QRect& Rect) override;

 protected:
  bool CaractereAccepte(QChar c) const override;

 private:
  bool decimal_ = false;
};

namespace Saisies {

// A text typed over a cell of a list (the list's font, no border, the row's
// height); true when validated, and then Texte holds it (blanks trimmed).
bool SaisirTexteCelluleListe(TZemCustomList& Liste, TTypeSaisie Type, int ACol, int ARow,
                             int LongueurMax, bool AutoSelect, bool RefuserVide,
                             TProcTouche ProcTouche, TypeToucheDeValidation& ToucheFinale,
                             std::string& Texte);
// A text typed over a rectangle of a control. An entry already in progress is
// ended as validated and nothing opens (false).
bool SaisirTexte(QWidget* Proprietaire, TTypeSaisie Type, const QRect& Rect, int LongueurMax,
                 bool AutoSelect, bool RefuserVide, bool Bordure, TProcTouche ProcTouche,
                 TypeToucheDeValidation& ToucheFinale, std::string& Texte);
// A number typed over a rectangle; the first comma of the text validated
// becomes the regional decimal mark.
bool SaisirNombre(QWidget* Proprietaire, TTypeSaisie Type, const QRect& Rect,
                  const std::string& Masque, bool AvecSpinner, bool AutoSelect, bool RefuserVide,
                  TProcTouche ProcTouche, TypeToucheDeValidation& ToucheFinale, std::string& Texte,
                  bool AvecNegatif);

// The open text and numeric fields (null when none).
TChampsSaisieSimple* ChampSimpleOuvert();
TChampsSaisieNumerique* ChampNumeriqueOuvert();

// Places a field over a rectangle: hidden for an empty one, else one pixel
// narrower and lower than it (the grid line stays visible), shown and focused.
void PlacerChamp(QLineEdit& Champ, const QRect& Rect);

// Runs messages until the entry state is not 0 (cancelled when the field
// disappears meanwhile), with the application's exception handler marking
// the entry in error first.
void BouclerSaisie(const QPointer<QWidget>& Champ);

}  // namespace Saisies
}  // namespace zem

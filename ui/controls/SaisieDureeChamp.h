#pragma once
// In-place entry of a duration: a field over a rectangle whose text always
// keeps its form, hours then a separator then two digits ("1h30" in hours
// and minutes, "1,50" in decimal hours). Typing overwrites or inserts digits
// according to where the caret stands, the separator keys jump to the two
// digits after the separator, and deleting never breaks the form. A value
// outside its bounds is refused once, with a message, when the field is left.

#include <cstdint>
#include <string>

#include "ui/controls/VCLEdit.h"
#include "framework/controles/SaisieDuree.h"

namespace zem {

// The text of a duration field, its caret and selection, and the typing rules.
struct TEditionDuree {
  std::string Texte;  // "-" for a negative value, hours, the separator, two digits
  int Curseur = 0;
  int DebutSelection = 0;
  int LongueurSelection = 0;
  bool Decimal = true;        // decimal hours (",") rather than hours and minutes ("h")
  bool SigneAccepte = false;  // the lower bound is below 0
  int LongueurNegative = 1;   // the longest hours of a negative value
  int LongueurPositive = 1;   // of a positive one

  // A typed character (Backspace as '\b').
  void Frapper(char c);
  // Backspace (Arriere) or Delete; a selection is deleted instead.
  void Effacer(bool Arriere);
  // The selection deleted as Backspaces from its end; the caret at its start.
  void EffacerSelection();
  // The selection deleted, then every character typed.
  void Coller(const std::string& texte);

 private:
  void EffacerUn(bool Arriere);
};

class TChampsSaisieDuree : public TZemEdit, public IChampSaisie {
  Q_OBJECT

 public:
  explicit TChampsSaisieDuree(QWidget* parent);
  ~TChampsSaisieDuree() override;

  bool EnCentiemes = false;       // the value in centihours, else in minutes
  bool AffichageDecimal = false;  // decimal hours, else hours and minutes
  bool RefuserVide = false;       // never set: durations accept an empty text
  std::int32_t Min = 0, Max = 0;  // in the value's unit; no check while equal
  int LongueurNegative = 1, LongueurPositive = 1;

  bool EstVisible() const override { return isVisible(); }
  // A value of the entry's unit as the field shows it.
  std::string TexteDuree(std::int32_t valeur) const;
  // The value of the text in the entry's unit; false for a text without digits.
  bool LireValeur(std::int32_t& valeur) const;
  // The exit handling: a value outside Min..Max is refused once per entry.
  void Sortir();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TEditionDuree Lire() const;
  void Ecrire(const TEditionDuree& e);
};

namespace SaisieDuree {

// A duration typed over a rectangle: false at once when a duration field is
// already open; true when validated without an error, and then Duree holds
// the value (centihours with EnCentiemes, else minutes). Max is at most
// 30,000,000.
bool SaisirDuree(QWidget* Proprietaire, const QRect& Rect, bool AutoSelect, bool EnCentiemes,
                 bool AffichageDecimal, int Bordure, std::int32_t Min, std::int32_t Max,
                 std::int32_t& Duree);

// The unit's texts.
void Initialiser();

}  // namespace SaisieDuree
}  // namespace zem

#pragma once
// The controls the print windows are built of: frames, check boxes, radio
// buttons, lists, labels, buttons and margin edits named as the windows'
// code knows them, each carrying the key of its caption so that one pass
// translates a whole window; the check boxes bound to a byte of the print
// settings; the margins edited in centimetres, kept within the sheet and
// turned with it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QLabel;
class QWidget;

namespace zem {

class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinMaskEdit;
class TXeRadioButton;
class TXeSkinCheckBox;
class TXeSkinGroupBox;

namespace ControlesImpression {

// Each control is named `nom`; `cle` (none when null) is the key of its
// caption in the translation dictionary, read by Traduire.
TXeSkinGroupBox* Groupe(QWidget* parent, const char* nom, const char* cle, int x, int y, int l,
                        int h);
TXeSkinCheckBox* Case(QWidget* parent, const char* nom, const char* cle, const char* legende, int x,
                      int y, int l);
TXeRadioButton* Radio(QWidget* parent, const char* nom, const char* cle, const char* legende, int x,
                      int y, int l);
TXebsSkinComboBox* Liste(QWidget* parent, const char* nom, int x, int y, int l);
QLabel* Etiquette(QWidget* parent, const char* nom, const char* cle, const char* texte, int x,
                  int y, int l);
TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle, const char* texte,
                        int resultat);
// A length from 0 to 99 mm edited as centimetres with one decimal ("9,9").
TXebsSkinMaskEdit* EditionMillimetres(QWidget* parent, const char* nom, int x, int y);

// Gives every control under `racine` that carries a key its translated
// caption (a frame's framed by blanks).
void Traduire(QWidget* racine);

// A number of millimetres as the edits show it ("1,5" for 15 mm), and back:
// the text without its comma, blanks read as zeros (0 when not a number).
std::string TexteMillimetres(std::int32_t mm);
std::int32_t LireMillimetres(const std::string& texte);
// The value an edit shows: its mask's empty places read as the zeros they
// show.
std::int32_t ValeurMillimetres(const TXebsSkinMaskEdit& edit);

// The check boxes of a window bound each to a byte of the settings: direct
// (checked is 1) or inverse (the "Sans..." fields: checked is 0). A click
// writes the byte at once.
class TCasesLiees {
 public:
  TXeSkinCheckBox* Case(QWidget* parent, const char* nom, const char* cle, const char* legende,
                        std::function<std::uint8_t&()> champ, bool inverse, int x, int y, int l);
  // Shows the bytes in these boxes, each box notifying as a click does.
  void Charger(std::initializer_list<TXeSkinCheckBox*> cases) const;
  // Shows the bytes in every bound box, running nothing.
  void ChargerSansNotification() const;

 private:
  struct TLiaison {
    TXeSkinCheckBox* Case;
    std::function<std::uint8_t&()> Champ;
    bool Inverse;
  };
  std::vector<TLiaison> liaisons_;
};

// Shows the current printer's name and, when a label is given for it, its
// paper.
void MontrerImprimante(QLabel& nom, QLabel* papier);

// Opens the establishment's hours on the times the prints use; the hours
// edited are the screen's again afterwards, whatever ends the window.
void ModifierHorairesImpression();

// The four margins of a sheet, in millimetres.
struct TMarges {
  std::int32_t Haut = 0, Bas = 0, Gauche = 0, Droite = 0;
  bool operator==(const TMarges&) const = default;
};
// The margins of a sheet turned a quarter: top and left change places, and
// bottom and right.
TMarges Tourner(const TMarges& m);

}  // namespace ControlesImpression

}  // namespace zem

#pragma once
// The controls the print windows are built of: frames, check boxes, radio
// buttons, lists, labels, buttons and margin edits named as the windows'
// code knows them, each carrying the key of its caption so that one pass
// translates a whole window; the check boxes bound to a byte of the print
// settings; the margins edited in centimetres, kept within the sheet and
// turned with it.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/ShortString.h"

class QLabel;
class QWidget;

namespace zem {

class TXebsSkinButton;
class TXebsSkinComboBox;
class TXebsSkinEdit;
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

// The printer band of a window: the printer's name and its paper, the
// button of its set-up and the copies (prepared), at the window's top, the
// captions by the keys given.
struct TBandeImprimante {
  QLabel *LabelImprimante1, *LabelFormat1;
  TXebsSkinButton* BtnConfigurer;
  TXebsSkinComboBox* ComboBoxNumCopies;
};
struct TClesBandeImprimante {
  const char *Imprimante, *Format, *Copies, *Configurer;
};
TBandeImprimante BandeImprimante(QWidget* parent, const TClesBandeImprimante& cles);
// A one-line text of the settings, `longueur` characters at most, written
// into them (cut to 255) as it is typed.
TXebsSkinEdit* EditionTexte(QWidget* parent, const char* nom, int longueur,
                            std::function<ShortString<255>&()> champ, int x, int y, int l);
// The edit shows the settings' text, running nothing.
void MontrerTexte(TXebsSkinEdit& edition, const std::string& texte);

// Shows the current printer's name and, when a label is given for it, its
// paper.
void MontrerImprimante(QLabel& nom, QLabel* papier);

// Opens the establishment's hours on the times the prints use; the hours
// edited are the screen's again afterwards, whatever ends the window.
void ModifierHorairesImpression();

// Two lists of a range (the first and last places, or days): a first
// chosen after the last takes the last along, a last chosen before the
// first takes the first; `ecrire` then receives both indexes.
void LierPlage(TXebsSkinComboBox& debut, TXebsSkinComboBox& fin,
               std::function<void(int debut, int fin)> ecrire);
// A wished size and the smallest allowed, each listing 1 to 20: a wished
// size below the smallest takes the smallest down, a smallest above the
// wished one takes it up; `ecrire` then receives both sizes.
void LierTailles(TXebsSkinComboBox& souhaitee, TXebsSkinComboBox& minimale,
                 std::function<void(std::int32_t souhaitee, std::int32_t minimale)> ecrire);
// The printer's fonts, sorted, `police` selected ("Arial" when empty), the
// first when the printer lacks it; the font then selected.
std::string RemplirPolices(TXebsSkinComboBox& liste, const std::string& police);
// The copies 1 to 100; a choice sets the run's copies and the printer's.
void PreparerCopies(TXebsSkinComboBox& liste);
// The run's copies selected and given to the printer.
void MontrerCopies(TXebsSkinComboBox& liste);
// The drawing pointed at the printer, or at the preview (on its whole page
// or not), with no picture or scroll box of a former run.
void Diriger(bool imprimante, bool pleinePage);

// The seven day boxes of a window (named LundiPlanning ... DimanchePlanning,
// day positions 1 to 7 from the base's first day of the week) in a row;
// a click gives `clic` the position and its state.
using TCasesJours = std::array<TXeSkinCheckBox*, 7>;
TCasesJours CasesJours(QWidget* parent, int x, int y, std::function<void(int d, bool coche)> clic);
// The boxes captioned by the base's first day of the week, the days not
// worked disabled and unchecked (their byte cleared), the others showing
// the byte of their position.
void MontrerJours(const TCasesJours& jours, const std::function<std::uint8_t&(int d)>& octet);
// The number of boxes checked.
int NombreJoursCoches(const TCasesJours& jours);

// The three choices of the data printed (selection, extraction, all):
// each captioned with its key and the count it would print, and enabled
// when that count is not 0; the choice given falls back to the next that
// prints something (all at last), is checked and becomes the run's choice,
// which it returns.
std::uint8_t MontrerChoixDonnees(const std::array<TXeRadioButton*, 3>& radios,
                                 const std::array<const char*, 3>& cles, std::uint8_t choix);

// The four margins of a sheet, in millimetres.
struct TMarges {
  std::int32_t Haut = 0, Bas = 0, Gauche = 0, Droite = 0;
  bool operator==(const TMarges&) const = default;
};
// The margins of a sheet turned a quarter: top and left change places, and
// bottom and right.
TMarges Tourner(const TMarges& m);

// The four margin edits of a window bound to the margins of its settings:
// a margin typed is kept within the limit of its side together with the
// opposite margin as the miniature holds it (the value too large becomes
// the limit less the opposite margin); the settings and the miniature then
// take it.
class TEditionMarges {
 public:
  enum TCote { Haut, Bas, Gauche, Droite };
  // `champ` gives the margin of a side in the settings, `limite` the most
  // a side and its opposite may take together (the vertical sides or
  // not), `montrer` gives the miniature the margins it holds.
  TEditionMarges(QWidget* parent, std::function<std::int32_t&(TCote)> champ,
                 std::function<std::int32_t(bool verticale)> limite,
                 std::function<void(const TMarges&)> montrer);
  TXebsSkinMaskEdit* Edition(TCote c) const { return editions_[c]; }
  // The rule run on a side's edit, as when it is left.
  void Appliquer(TCote c);
  // The edits given the settings' margins, the rule run top, bottom, left,
  // then right.
  void Charger();
  // The sheet turned a quarter: the margins turn with it, and the rule
  // runs again on each pair, the larger margin first.
  void Tourner();
  const TMarges& Montrees() const { return montrees_; }

 private:
  std::array<TXebsSkinMaskEdit*, 4> editions_{};
  std::function<std::int32_t&(TCote)> champ_;
  std::function<std::int32_t(bool)> limite_;
  std::function<void(const TMarges&)> montrer_;
  TMarges montrees_;
  std::int32_t& Montree(TCote c);
};

}  // namespace ControlesImpression

}  // namespace zem

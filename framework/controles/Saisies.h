#pragma once
// The state shared by every in-place entry (a small field opened over a list
// cell or a zone of a window, which runs a local message loop until its state
// says that it is over), and the two routines that ask whether an entry is
// open and end it from anywhere: before a list changes its selection, before a
// mouse press on a list, before a menu command.

#include <cstdint>
#include <functional>

namespace zem {

// An open in-place entry field, as the state sees it.
class IChampSaisie {
 public:
  virtual ~IChampSaisie() = default;
  virtual bool EstVisible() const = 0;
  // Ends the entry from the program: cancelled without Valider, else
  // validated as ended from outside (a field may refuse its value, as an
  // empty text that must not be, and cancel instead).
  virtual void Terminer(bool Valider);
};

// The key that ended an in-place entry.
enum TypeToucheDeValidation : std::uint8_t {
  tvAucune,
  tvRetour,
  tvTabulationAvant,
  tvTabulationArriere,
  tvFlecheHaut,
  tvFlecheBas,
  tvDebut,
  tvFin,
  tvPageHaut,
  tvPageBas,
  tvFlecheGauche,
  tvFlecheDroite,
};

namespace Saisies {

// Bits of the state byte. An entry gives a value only when esValidee is set
// and neither esAnnulee nor esErreur.
inline constexpr std::uint8_t esValidee = 1;
inline constexpr std::uint8_t esAnnulee = 2;
inline constexpr std::uint8_t esErreur = 4;      // an error was shown
inline constexpr std::uint8_t esParTouche = 8;   // a later loss of focus must not cancel
inline constexpr std::uint8_t esExterieur = 16;  // ended from outside the field

// The state byte, one for the whole program; a field sets it to 0 when it is
// created, and its loop stops as soon as it is not 0.
std::uint8_t& EtatSaisie();
// True when the state byte gives a value.
bool SaisieValidee(std::uint8_t etat);

// The open fields of each kind (null when none is open).
IChampSaisie*& ChampTexte();
IChampSaisie*& ChampNombre();
IChampSaisie*& ChampSkinne();
// The duration field's slot (SaisieDuree::ChampDuree is the same one).
IChampSaisie*& ChampDuree();

// True while the text field is open and visible, the numeric field is open
// and visible, the duration field is visible, or the skinned entry field is
// open and visible.
bool SaisieEnCours();

// Ends the entry in progress: false when there is none (the state byte is
// left alone); otherwise sets esValidee, and with Annuler esAnnulee, without
// it esParTouche and esExterieur; the open loop stops at its next message.
bool TerminerSaisieEnCours(bool Annuler);

// Ends the text or numeric field that is open and shown, as validated
// (IChampSaisie::Terminer); false when none is shown.
bool TerminerChampAffiche();

// The test of an entry in progress used by TerminerSaisieEnCours
// (SaisieEnCours once the module has started); returns the previous one.
using TProcSaisieEnCours = std::function<bool()>;
TProcSaisieEnCours DefinirProcSaisieEnCours(TProcSaisieEnCours proc);
// Asks that test (false when none is installed).
bool ProcSaisieEnCours();

void Initialiser();

}  // namespace Saisies
}  // namespace zem

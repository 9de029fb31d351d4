#pragma once
// The week grid of a base as its grid dialog sets it, without the dialog: the
// first day of the week, the worked days, the number of sequences (hour
// slots) of a day and the time step (places per hour), gathered as a choice
// while the dialog is shown (the base open meanwhile is left as it is); then
// the empty base created and saved under a name the user chooses, the choice
// applied to its grid's geometry and parameters.
//
// For the conversion of a base, the dialog starts from the converted base's
// grid and lets sequences be added or removed at the start and at the end of
// the day: the shifts of either end, kept so that the day keeps between 2 and
// 24 sequences.

#include <cstdint>
#include <functional>
#include <string>

namespace zem {

namespace WinParametresGrille {

inline constexpr int SequencesMinimum = 2;
inline constexpr int SequencesMaximum = 24;
// The four time steps, in the order of their buttons (10 minutes, 15
// minutes, 30 minutes, 1 hour): places per hour.
inline constexpr int PlacesParHeureDesPas[4] = {6, 4, 2, 1};

// Process-wide: a base was created by the dialog during the run (never
// cleared); the user gave the dialog up (the building of a base from GEP
// reads it).
inline bool BaseCreee = false;
inline bool ParametrageAbandonne = false;

// The text of a number of sequences ("10 séquences", " 1 séquence"), a blank
// in front below 10.
std::string LibelleSequences(int n);
// The item of the sequences list standing for n sequences (n - 2, within the list).
int IndiceSequences(int n);
// The time step button (0 to 3) of a number of places per hour (any other
// value: the 10-minute one).
int PasDesPlacesParHeure(int placesParHeure);

// The grid of a new base: 10 sequences of 30 minutes.
inline constexpr int SequencesNouvelleBase = 10;
inline constexpr int PlacesParHeureNouvelleBase = 2;

// A new base: every parameter of the current base back to its default, the
// period selection back to the whole year, and the grid of a new base.
void PreparerNouvelleBase();
// A conversion: the header of the file to convert read into the current base.
bool PreparerConversion(const std::string& fichier);

// The grid chosen in the dialog.
struct TChoixGrille {
  // The first day of the week (1 Sunday ... 7 Saturday).
  std::int32_t PremierJour = 0;
  // The worked flags, by day index from the first day.
  std::uint8_t JoursOuvres[7] = {};
  int PlacesParHeure = 0;
  // The sequences of a day; 0 when none was chosen (the grid's hours kept).
  int Sequences = 0;

  // The long or short name of a day index (0 to 6; empty outside).
  std::string NomDuJour(int indice, bool nomLong) const;
  int NombreJoursOuvres() const;
};
// The grid a new base is offered: its defaults (Monday first, Monday to
// Saturday worked, 10 sequences of 30 minutes).
TChoixGrille ChoixNouvelleBase();
// The grid of the current base (a conversion starts from it).
TChoixGrille ChoixBaseCourante();
// The first day of the week becomes the day of index `indice` (0 to 6): the
// worked days keep their indexes, so that they move with it.
void ChoisirPremierJour(TChoixGrille& choix, int indice);
// The worked flag of a day index inverted; the first day (index 0) keeps it.
// True when it changed.
bool InverserJourOuvre(TChoixGrille& choix, int indice);
// The choice given to the current base: for a new base its parameters reset
// first (PreparerNouvelleBase); then its first day, worked days and grid
// (MettreAjourParametres, whose answer is given).
bool AppliquerChoix(const TChoixGrille& choix, bool nouvelleBase);

// The state of the dialog beside its controls.
struct TEtatGrille {
  bool ModeConversion = false;
  int SequencesInitiales = 0;
  int DecalageDebut = 0;
  int DecalageFin = 0;
  // +1 when the add button of the end's pair is on, -1 its remove button, 0 neither.
  int SigneDebut = 0;
  int SigneFin = 0;

  int NombreDeSequences() const {
    return SequencesInitiales + SigneDebut * DecalageDebut + SigneFin * DecalageFin;
  }
  // The shift of an end: falls back to 0 when it would leave the day outside
  // 2 to 24 sequences (and the other end is applied again then).
  void FixerDecalageDebut(int n);
  void FixerDecalageFin(int n);
  // The largest shift each end's list offers.
  int DecalageMaximalDebut() const;
  int DecalageMaximalFin() const;
};

// The grid of the current base from the dialog's choices: places per hour,
// the sequences (0 when none was chosen: the geometry's hours kept) and the
// worked days of its parameters. No worked day: the message, false, and the
// parameters untouched.
bool MettreAjourParametres(int placesParHeure, int sequences);
// The empty base created (with its default records) and saved under a name
// the user chooses, the base open until then closed once the name is
// accepted and the choice applied (AppliquerChoix); false, the dialog
// staying open and the open base as it was, when the grid has no worked day
// (with the message of MettreAjourParametres) or no name was accepted; false
// too when no base could be saved.
bool CreerBaseABlanc(const TChoixGrille& choix, bool nouvelleBase);

void Initialiser();

}  // namespace WinParametresGrille
}  // namespace zem

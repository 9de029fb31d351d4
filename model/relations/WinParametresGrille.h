#pragma once
// The week grid of a base as its grid dialog sets it, without the dialog: the
// first day of the week and the worked days (written at once into the
// current base's parameters), the number of sequences (hour slots) of a day
// and the time step (places per hour), applied to the grid's geometry and the
// parameters when the dialog is validated; then the empty base created and
// saved under a name the user chooses.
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
// The day ranges of the occupation planning reset after the grid changed
// (installed and removed by the planning's unit). None: nothing.
inline std::function<void()> InitialiserJoursPlanning;

// The text of a number of sequences ("10 séquences", " 1 séquence"), a blank
// in front below 10.
std::string LibelleSequences(int n);
// The item of the sequences list standing for n sequences (n - 2, within the list).
int IndiceSequences(int n);
// The time step button (0 to 3) of a number of places per hour (any other
// value: the 10-minute one).
int PasDesPlacesParHeure(int placesParHeure);

// A new base: every parameter of the current base back to its default, the
// period selection back to the whole year, and a grid of 10 sequences of
// 30 minutes.
void PreparerNouvelleBase();
// A conversion: the header of the file to convert read into the current base.
bool PreparerConversion(const std::string& fichier);

// The first day of the week becomes the day of index `indice` (0 to 6): the
// worked days keep their indexes, so that they move with it.
void ChoisirPremierJour(int indice);
// The worked flag of a day index inverted; the first day (index 0) keeps it.
// True when it changed.
bool InverserJourOuvre(int indice);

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
// The grid applied, then the empty base created (with its default records)
// and saved under a name the user chooses; false, the dialog staying open,
// when the grid has no worked day or no base was saved.
bool CreerBaseABlanc(int placesParHeure, int sequences);

void Initialiser();

}  // namespace WinParametresGrille
}  // namespace zem

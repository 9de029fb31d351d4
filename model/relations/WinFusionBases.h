#pragma once
// Taking the content of another base file into a base of the program: the
// merge of a second base into the open one, and the conversion of a base
// file to another grid. Both load the file into a free base slot and ask the
// registry to copy every table of it into the destination
// (TNetBase::Fusionner: mode 1 a merge, 3 a conversion), each table by its
// own merge rules; this unit does what surrounds the copy: the checks that
// two bases can be merged, the options, the conversion of the parameters to
// the new grid, the report.
//
// A run that fails half way gives the destination back as it was before its
// first phase (a snapshot of its tables and parameters is taken then, put
// back on failure), and every process-wide value it switches (the current
// base, the reading flags, the current file, the version being read) is
// restored on every path.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/WinOuverture.h"

namespace zem {
struct TypeInfosBase;
}

namespace zem::WinFusion {

// The options of a run at their start: the timetable taken for the whole
// year, no calendar, weeks 1 to 52, the absences taken, no session, no shift,
// nothing dropped.
void InitialiserOptions(TDonneesFusion& options);
void LibererOptions(TDonneesFusion& options);

// The merge command: the file chosen is merged into the open base (base 0).
// True when a file was chosen and merged. Refused with a message: a
// forecast-structure file (".Str.Zem"), a missing file, the open base's own
// file.
bool FusionnerAvec(const std::string& fichier);
// Opens a base file into the current slot (which the caller has set to a
// free one); true on success.
bool OuvrirBaseSecondaire(const std::string& fichier);

// The copy itself, from slot `source` into slot `cible`, in mode 1 or 3:
// the destination's snapshot taken, the copy run, the snapshot put back when
// it failed (or raised) and dropped when it succeeded. On success the
// destination's counter of course identifiers is raised by the source's.
// The report (when given) receives the counts.
bool Executer(std::int32_t source, std::int32_t cible, std::uint8_t mode, TDonneesFusion& options,
              TRapportFusion* rapport = nullptr);

// The phase hooks the registry calls on the destination.
bool AvantPhase(TNetBase& source, TNetBase& cible, TContexteFusion& contexte);
bool ApresPhase(TNetBase& source, TNetBase& cible, TContexteFusion& contexte);

// The checks of phase 0 of a merge: false (the user told) when the first day
// of the week or the grid differ; the flag of different school years set when
// the dates or the holiday weeks differ.
bool VerifierCompatibilite(const TContexteFusion& contexte);
// What the options dialog offers for a merge of `source` into `cible`.
TChoixFusion PreparerChoix(std::int32_t source, std::int32_t cible);
// The options step before phase 1: true when the merge may go on.
bool ChoisirOptionsFusion(const TContexteFusion& contexte);

// After the courses of a merge or a conversion were copied (in a run), each
// teaching course of the source that is not a child has its copy placed
// again, in the source's order: at the place it had (on the destination's
// grid) with its former state when every resource it has there is free
// (WinRessourceLibre::RessourcesLibresCoursCourant, or the course list's
// placement test once it is installed), else not placed in failure; a copy
// that was not placed stays so with its former state. A parent's children
// follow it.
void ReplacerCoursFusionnes(const TContexteFusion& contexte);

// The label of the period into which a merge takes the timetable: the
// period of the target calendar that begins at the first of the weeks
// chosen; none when the whole year is taken or no such period exists.
std::string PeriodeImportee(const TDonneesFusion& options);

// The derived data of the current base brought up to date after a copy.
void ActualiserApresFusion();

// The counts of the report's rows in a base slot.
TComptesRapport CompterDonnees(std::int32_t base);

// --- Conversion to another grid

// The conversion command: the file is converted into the new, empty base of
// slot 0 on the grid the grid dialog sets (ChoisirGrille); the new base is
// then saved (EnregistrerBase). True when converted.
bool ConvertirUneBase(const std::string& fichier);

// n places of the day of a grid of `placesParHeureA` places an hour as
// places of a grid of `placesParHeureB`, the day starting `decalage` hours
// later; at least 0.
std::int32_t ConvertirPlaceDuJour(std::int32_t n, std::int32_t placesParHeureA,
                                  std::int32_t placesParHeureB, std::int32_t decalage);
// One place of the day (its start, or its end when `fin`) carried to the new
// grid: none when it does not fall on a place boundary of the new grid or
// lies outside its day of `placesParJourB` places.
std::optional<std::int32_t> ConvertirBornePlace(std::int32_t place, bool fin,
                                                std::int32_t placesParHeureA,
                                                std::int32_t placesParHeureB,
                                                std::int32_t placesParJourB, std::int32_t decalage);
// The school year of a converted base from the file's dates: from the first
// day (for the week starting on `premierJour`, 1 Sunday ... 7 Saturday) of
// the week holding the first date to the last day of the week holding the
// last date, less 7 days when they lie more than 363 days apart.
void AnneeConvertie(double debutSource, double finSource, std::int32_t premierJour, double& debut,
                    double& fin);
// The times of the places of the day (the start times, or the end times when
// `fin`) of a grid of `placesParHeureA` carried to a grid of
// `placesParHeureB` and `placesParJourB` places starting `decalage` hours
// later: a time that falls on a place boundary of the new grid is kept; the
// places a later start adds take the times of the first hour moved back by
// whole hours ("00h00" at the earliest); the others are empty.
void ConvertirHoraires(const std::vector<THorairePlace>& source, std::vector<THorairePlace>& cible,
                       bool fin, std::int32_t placesParHeureA, std::int32_t placesParHeureB,
                       std::int32_t placesParJourB, std::int32_t decalage);
// The places of the day of the parameters `infos` (on a grid of
// `placesParHeureA`) carried to their own grid, shifted by `decalage` hours:
// the half-board block and its services, the break places, the sites'
// breaks.
void ConvertirPlacesParametres(TypeInfosBase& infos, std::int32_t placesParHeureA,
                               std::int32_t decalage);
// Phase 3: the destination takes the source's parameters but its grid and
// version, its year recomputed and its places of the day converted.
bool ConvertirParametres(const TContexteFusion& contexte);

// What the conversion asks of the screens: the grid dialog of a converted
// base (true when validated, the grid set in the current base's parameters
// and the start shift given); the save of the new base. None: cancelled,
// not saved.
struct TServicesFusion {
  std::function<bool(std::int32_t baseFichier, std::int32_t& decalage)> ChoisirGrille;
  std::function<bool()> EnregistrerBase;
  // After a file was taken for a merge (merged or not): the main window's
  // totals of the courses' durations computed again and the course list
  // shown. None: nothing.
  std::function<void()> AfficherCoursApresFusion;
  // The merged courses (their numbers in the open base, in the other base's
  // order) placed again by the placement engine: each at the place the other
  // base gave it, with its former state, where the engine's rules let it go
  // there, else in failure; a course the other base had not placed keeps
  // its state off the grid. None: the merge places them itself, by the
  // resources free at their places.
  std::function<void(const std::vector<std::uint32_t>& copies)> ReplacerCours;
  // Once a merge or a conversion is over: the lists of the rooms, teachers,
  // groups, classes and subjects sorted again. None: they stay as they were.
  std::function<void()> TrierListes;
};
inline TServicesFusion Services;

// Whether a merge or a conversion runs.
bool FusionEnCours();
bool ConversionEnCours();

void Initialiser();
void Finaliser();

}  // namespace zem::WinFusion

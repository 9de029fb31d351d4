#pragma once
// The engine's model taken from the tables of the current base, and the
// placements of a model written back into them. This is the one unit of the
// engine that reads and writes the tables: the engine itself works on the
// model alone.
//
// Reading keeps the record numbers (a number no record holds is a course
// that does not exist), the links in the order of the course index, the
// availabilities in record order, and changes nothing in the base. Writing
// changes only the courses whose state, place, week kind or weeks differ
// from their record, through the course unit's own placement routine, all
// inside one journal of store changes: either every course is written, or
// the base is left as it was. The failure genres the resolution found go
// into the same journal.

#include <cstdint>
#include <span>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/placement/WinOptio.h"
#include "solver/placement/WinParametresEvaluation.h"

namespace zem::ModeleDeLaBase {

// The model of the current base, indexed.
TModelePlacement LireModele();

// The model of the current base shared by those who read it (manual
// placement, the calculation assistant, the coherence checker...): the one
// model kept for each base number, read at the first use and again at the
// first use after the base changed (its tables, its settings, the displayed
// period, the weeks selected for display); when only
// the courses' places, states and weeks changed (a course placed by hand,
// by the engine, a change undone), only the courses are read again. Never
// out of date when read; the reference holds until the next call, so a
// reader that changes the model works on a copy.
const TModelePlacement& ModelePartage();
// The current base's shared model dropped (read again at the next use).
void OublierModelePartage();
// A number that changes each time the current base's shared model is read
// or follows the courses again (0 before its first reading): what is
// computed from the model holds while it is the same.
std::uint64_t GenerationModelePartage();

// The periods that cut the year into the slices a run evaluates a week of
// each kind in: every period, the full-year one left out when there are
// others.
std::vector<TPeriodeEvaluee> PeriodesEvaluees(const TModelePlacement& modele);

// The classes each lunch service of the current base takes (by service,
// week 0 to 52 and day 0 to 6), counted from its placed courses, and,
// unless sansEcrire, written into its half-board settings; nothing when
// half-board does not count them (off, or neither maxima nor balance).
std::vector<std::int32_t> RecompterServicesDemiPension(bool sansEcrire = false);

// The placement preferences of the current base (its weights are in the
// model's parameters).
WinOptio::TPreferences LirePreferences();

// The failure genre each course's record holds, by record number (0 for a
// number no course holds).
std::vector<std::uint8_t> LireGenresEchec(const TModelePlacement& modele);

// The placements of the model written into the current base (with the
// classes each lunch service then takes), and, when given, the failure
// genre of each simple or parent course (by record number) into the
// records that hold another, and, when given, the courses a run took among
// those it places (by record number) extracted; false, with the base as it
// was, when a record could not be written.
bool EcrirePlacements(const TModelePlacement& modele,
                      std::span<const std::uint8_t> genresEchec = {},
                      std::span<const std::uint8_t> extraits = {});
// The same for those courses only (those a run moved since it last wrote).
bool EcrirePlacements(const TModelePlacement& modele, std::vector<std::uint32_t> cours,
                      std::span<const std::uint8_t> genresEchec = {},
                      std::span<const std::uint8_t> extraits = {});

// The optimisation's sort keys of each course (by record number) written
// into the records that hold others; false when a record could not be
// written (the caller's journal takes the keys back with the rest).
bool EcrireValeursTri(const TModelePlacement& modele, std::span<const std::int32_t> cles1,
                      std::span<const std::int32_t> cles2);

// The periodic save of a long run, at one of its safe points: the
// placements reached so far (and the failure genres, when given) written
// into the tables, then the base saved, when it has a file and is modified.
// True when the base was saved: the run's journal (TJournalCalcul) is told,
// so that the run taken back after it leaves the base marked modified.
bool EnregistrerEnCours(const TModelePlacement& modele,
                        std::span<const std::uint8_t> genresEchec = {});

}  // namespace zem::ModeleDeLaBase

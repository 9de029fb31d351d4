#pragma once
// The placement bench of a school given as import files: a new base made
// with the grid asked, the files brought in through the text import's own
// routines with the wizard's defaults, the constraints of MODELE.tsv put
// into the tables through their own routines, the calculation run as the
// calculation window launches it (the integrated resolution ticked) on every
// extracted course through the null host, and the timetable written for an
// outside checker.
//
// The folder holds, each optional, EXP_MAT.txt, EXP_PROF.txt, EXP_SAL.txt,
// EXP_DIP.txt, EXP_GRP.txt and EXP_CRS.txt (tab-separated, the first line
// data, several resources joined by "+", every field in its default column)
// and MODELE.tsv, whose lines are
//     AVAIL <kind> <owner> <genre> <first place> <last place> <weeks>
//         kind teacher|class|room|course, owner a name or an import course
//         number, genre 0 to 4 (2 a hard unavailability), places counted
//         from 0 as day x places per day + place, weeks ALL|A|B;
//     FREEDAYS <teacher> <n>       guaranteed free days;
//     FREEHALFDAYS <teacher> <n>   guaranteed free half-days;
//     MAXHOURS teacher|class <name> <n>  the most places of a day;
//     PAIR <code> <code> <kind> <class>  a rule between two subjects (kind 0
//                                  to 6) for a class, or with * for the
//                                  whole school and every class;
//     HALFBOARD <first> <after> <first> <after> ...  half-board on, its
//                                  lunch range in the day, then its active
//                                  services (1 to 4), places of the day;
//     SITE room|course <room name or course number> <site name>  the site
//                                  of a room or a course (a site named
//                                  for the first time is made);
//     JOURNEY <site> <site> <minutes>  the journey from one site to the
//                                  other;
//     SITECHANGES <mode> <teachers> <classes>  site changes off (0), at
//                                  any time (1) or at the pauses (2), and
//                                  the most of a teacher's and a class's
//                                  day;
// fields separated by tabs, "#" starting a comment.
//
// The modules of the tables, the calendar, the text import and the
// calculation control must be started by the caller; the current base slot
// is replaced.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "solver/placement/WinCalcu.h"

namespace zem {
class TCalculDeLaBase;
}

namespace zem::BancEcole {

struct TOptions {
  std::int32_t Jours = 5;
  std::int32_t PlacesParJour = 8;
  std::int32_t PlacesParHeure = 1;
  // The start time of the first place of the day ("08h00").
  std::string Debut = "08h00";
  // Weeks A and B alternate over the year; off, every school week is a
  // week A.
  bool SemainesAB = true;
  // The days (1 for the first day of the grid, Monday) whose morning or
  // afternoon the school does not work. By default the school works every
  // half-day of its grid: the Wednesday and Saturday afternoons a new base
  // closes are opened.
  std::vector<std::int32_t> MatinsFermes, ApresMidisFermes;
  // The depth of the failure resolution of the run (the calculation
  // window's "resolve the failures" ticked: 2; not ticked: 0).
  std::int32_t ProfondeurResolution = 2;
  // When not empty, the base is saved there once placed.
  std::string FichierBase;
  // The run's budget of work in evaluations (0: none), as the calculation
  // window gives it by default.
  std::uint64_t BudgetEvaluations = TOptionsCalcul::BudgetEvaluationsParDefaut;
  // The evaluators of the re-sorts (0: the calculation's default).
  std::size_t Evaluateurs = 0;
  // The run's calculation is handed over with the result rather than freed,
  // for a caller that ends the process once the result is written: freeing
  // the engine's model, caches and evaluators takes as long as a tenth of a
  // small school's calculation, for memory the system takes back anyway.
  bool GarderCalcul = false;
};

struct TResultat {
  // The import's and the model's messages, in their order, each with the
  // file or line it concerns (texts of the program's code page).
  std::vector<std::string> Messages;
  std::uint32_t Cours = 0, Places = 0, Echecs = 0, NonPlaces = 0;
  // The run and the write-back of its placements into the tables.
  double Secondes = 0;
  // Where the wall time of the bench goes, in seconds: the program's
  // modules started and the whole run from the program's start (both set
  // by the caller), the new base made with its grid, the files and
  // MODELE.tsv brought in, the engine's model read from the tables, the
  // run, the placements written into the tables, and the timetable and
  // statistics taken from the model and written out (the caller adds the
  // file's writing).
  struct TDurees {
    double Demarrage = 0, Total = 0;
    double Base = 0, Import = 0, Modele = 0, Calcul = 0, Ecriture = 0, Solution = 0;
  } Durees;
  std::uint64_t Evaluations = 0;
  // Of those, the evaluations that gave back what an earlier one found: a
  // course nothing moved around, and a course whose neighbours stand as at
  // an earlier evaluation of the failures' resolution.
  std::uint64_t ResultatsGardes = 0, ValeursReprises = 0;
  // The spread of the time of one evaluation of a course over the run, from
  // one evaluation in eight timed: how many were, and their median, 90th
  // and 99th percentiles in microseconds.
  struct TDureeEvaluation {
    std::size_t Mesurees = 0;
    double Mediane = 0, P90 = 0, P99 = 0;
  } DureeEvaluation;
  // How the run spent its budget of work, step by step.
  TBilanBudget Bilan;
  // The statistics' counters over the teachers and over the classes with
  // their parts, in their order.
  std::vector<std::int32_t> StatistiquesProfesseurs, StatistiquesClasses;
  // One line per course: import number, day, place in the day, week kind,
  // state.
  std::vector<std::string> Solution;
  // The whole run went through (a grid refused stops it before any file).
  bool Execute = false;
  // With GarderCalcul, the run's calculation, still alive.
  std::shared_ptr<TCalculDeLaBase> Calcul;
};

// The grid is checked first: days 1 to 7, places per hour 1, 2, 4 or 6,
// places per day a whole number of hours between 2 and 24, a start time
// "HHhMM" that leaves the day within 24 hours, half-days closed on days of
// the grid.
TResultat Executer(const std::string& dossier, const TOptions& options);

// The median and percentiles (nearest rank) of times in nanoseconds, in
// microseconds; all 0 for none.
TResultat::TDureeEvaluation RepartitionDurees(std::vector<std::uint32_t> durees);

// The result as one line of JSON (courses, placed, failed, not placed,
// seconds, evaluations, the split of the wall time, statistics, and the
// budget: what the run was given and spent, whether it ran out, its rounds,
// and per step the evaluations at every place and at one place, the courses
// lifted and the courses placed).
std::string Json(const TResultat& resultat);
// The budget's part of it.
std::string JsonBilan(const TBilanBudget& bilan);

// SOLUTION.tsv written into the folder; true when written.
bool EcrireSolution(const std::string& dossier, const TResultat& resultat);

}  // namespace zem::BancEcole

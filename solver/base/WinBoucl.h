#pragma once
// The multi-calculation: the automatic placement run once for every
// combination of values of nine placement criteria, each stepping through a
// range, the quality of each timetable obtained written to a results file
// (WinResul). Every run starts from the same base: what a run writes into
// the tables is one change (TJournalCalcul) taken back after the run, its
// parameters (the weights the runs set) put back too, so that a series
// leaves the base exactly as it found it, its modified state included.
//
// The results file is complete after every run (its count rewritten and the
// file put on disk), so that a series stopped or broken keeps every finished
// result. A write that fails ends the series with a message, the base put
// back first.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "solver/base/WinResul.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/HoteMoteur.h"

namespace zem {

struct TModelePlacement;
struct TypeInfosBase;
class TFluxFichier;

// One criterion: the weight of the base it sets (its index among the
// placement weights), the range stepped through and the value of the run in
// progress. The table holds the magnitude of a penalty: Opposee gives the
// weight its sign back.
struct TCritereMultiCalcul {
  std::string Libelle;
  int Parametre = 0;
  std::int32_t Debut = 0;
  std::int32_t Fin = 0;
  std::int32_t Pas = 0;
  std::int32_t ValeurCourante = 0;
  bool Opposee = false;
  // The weight a value gives.
  std::int32_t Poids(std::int32_t valeur) const;
};
// Criterion c (1 to 9) at index c - 1, in the order of every loop, file
// record, grid and print.
using TCriteresMultiCalcul = std::array<TCritereMultiCalcul, 9>;

// What the multi-calculation window follows of a series, besides the run's
// own progress and its confirmations (THoteMoteur).
class THoteMultiCalcul : public THoteMoteur {
 public:
  // A run starts: its number from 1 and the criteria with their values.
  virtual void AfficherAvancement(std::int32_t /*nombreCalcules*/,
                                  const TCriteresMultiCalcul& /*criteres*/) {}
  // The estimated time left, after each run recorded.
  virtual void AfficherTempsRestant(const std::string& /*texte*/) {}
};

enum class TFinMultiCalcul : std::uint8_t {
  Termine,        // every combination ran and was recorded
  Interrompu,     // the user stopped a run: the runs before it are recorded
  TropDeCalculs,  // the ranges give no valid count, or more than the maximum
  ErreurFichier,  // the results file could not be written (Message says so)
};

namespace WinBoucl {

inline constexpr int NombreCriteres = 9;
inline constexpr std::int64_t MaximumCalculs = 500;
// The standard placement weights, index 0 to 10.
inline constexpr std::array<std::int32_t, 11> PoidsStandard{10, 30, -10, -10, -200, 50,
                                                            15, 30, -20, -70, -30};

// The standard criteria over the given weights of a base (criterion 4
// keeps the base's own setting of half-hour gaps).
TCriteresMultiCalcul CriteresInitiaux(std::span<const std::int32_t, 11> poids);
// The process-wide table the multi-calculation window edits.
inline TCriteresMultiCalcul Criteres;
// The table set to the standard criteria over the current base's weights.
void InitialiserCriteres();
// Whether every criterion holds its standard range.
bool CriteresStandard(const TCriteresMultiCalcul& criteres);
// The runs the ranges give; -1 when a non-empty range has no positive step.
std::int64_t NombreCalculs(const TCriteresMultiCalcul& criteres);

// The estimated time left, from the centiseconds elapsed since the launch
// and the runs planned and done; empty when it rounds to no minute.
std::string TexteTempsRestant(std::int64_t ecouleCentiemes, std::int32_t prevu,
                              std::int32_t calcules);

// True while a series runs (the placement adapts itself to an unattended
// series).
inline bool MultiCalculEnCours = false;
// A range was typed in the multi-calculation window since the main base was
// opened: the range of criterion 9 is the user's, no longer the base's.
inline bool CriteresPersonnalises = false;

// The weight of odd-duration courses of the current base, when it is 0 or
// its default, adjusted to the base's courses (the model of the base), and
// its magnitude made the range of criterion 9; nothing while the ranges are
// the user's, a series runs, the weight was typed by the user, or the base
// has no course.
void SynchroniserCritereCoursImpairs(const TModelePlacement& modele);

// Values 3 to 12 of a run's record: the teachers' and classes' holes,
// isolated courses and free half-days of the timetable of the model, over
// the weeks given.
void StatistiquesDuResultat(const TModelePlacement& modele, TSemaines semaines,
                            TResultatCalcul& resultat);

// The failed teaching courses of a model, counted simple and complex over
// the given weeks (a course whose teachers, classes or parts of classes of
// one genre are more than one in some week is complex, unless it is a
// co-taught simple course).
void CompterEchecs(const TModelePlacement& modele, std::uint64_t semaines, std::int32_t& simples,
                   std::int32_t& complexes);

void Initialiser();
void Finaliser();

}  // namespace WinBoucl

// One series over the current base. The base is the current one of the
// store; the placement runs ask the host for progress and for the user's
// stop.
class TMultiCalcul {
 public:
  TMultiCalcul(const TCriteresMultiCalcul& criteres, THoteMultiCalcul& hote);
  ~TMultiCalcul();

  // The whole series, its results written to the named file (an existing
  // file of that name is kept under the extension ".OLD").
  TFinMultiCalcul Lancer(std::string_view fichier);

  const TCriteresMultiCalcul& Criteres() const { return Criteres_; }
  std::int32_t NombrePrevu = 0;
  std::int32_t NombreCalcules = 0;
  std::int32_t NombreFinal = 0;
  // Why the series failed (ErreurFichier).
  std::string Message;

 private:
  bool BoucleCriteres(int profondeur);
  bool Calculer();

  TCriteresMultiCalcul Criteres_;
  THoteMultiCalcul& Hote_;
  std::string Fichier_;
  std::unique_ptr<TFluxFichier> Flux_;
  // The base's parameters before the first run.
  std::unique_ptr<TypeInfosBase> Infos_;
  std::int64_t Debut_ = 0;
  bool Interrompu_ = false;
};

}  // namespace zem

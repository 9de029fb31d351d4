#pragma once
// Ties the base-file component of each open base to the rest of the program:
// creates the TNetBase of the current base and installs the program's hooks
// on it, and keeps the registry of per-base steps through which the other
// subsystems take part in a base's life (their per-base data allocated when
// the tables are created, freed when they are destroyed, their steps after a
// read, around snapshots...).
//
// A step is registered for a moment with a rank: the steps of a moment run in
// rank order (then in order of registration); where the moment has a part of
// its own (the per-base working data allocated when the data is initialised,
// for instance), the steps of negative rank run before it and the others
// after it. A step is given the current base number and the moment's option
// (the keep flag of a snapshot restore; false elsewhere); its answer counts
// where the moment has one (after a read, around snapshots).

#include <cstdint>
#include <functional>
#include <string>

#include "framework/Version.h"
#include "store/NetBase.h"

namespace zem::WinBase {

enum class TMomentBase {
  // After the tables are created again: temporary tables reset (rank < 0),
  // then InitialiserDonnees, then the steps of rank >= 0.
  ApresCreationTables,
  // Before the tables are destroyed: temporary tables emptied (rank < 0),
  // then PreparerLecture.
  AvantDestructionTables,
  // The per-base caches emptied, after the working data is freed.
  PreparerLecture,
  // The per-base caches rebuilt around the allocation of the working data.
  InitialiserDonnees,
  // The working data of the slot, allocated after the grid geometry and the
  // times of the places, and freed before them.
  AllouerDonneesCalcul,
  LibererDonneesCalcul,
  // After every table has been read: a false answer fails the read.
  ApresLectureTables,
  // Around a snapshot: the answers are and-ed.
  AvantInstantane,
  ApresInstantane,
  AvantRestauration,
  ApresRestauration,
  // A snapshot dropped without being restored (the changes made since are kept).
  AbandonInstantane,
  // After a successful read: marks for recalculation, then (ControlerBase)
  // the post-read conversions, after the default records.
  MarquerPourRecalcul,
  ControlerBase,
  // A new base takes the new-base values of every subsystem's settings, in
  // rank order (the ranks of WinFichier::TRangNouvelleBase), after its
  // tables were given their default records and before it is saved.
  NouvelleBase,
};

using TEtapeBase = std::function<bool(std::int32_t base, bool option)>;

// Registers a step (a step of the same name at that moment is replaced).
void AjouterEtape(TMomentBase moment, std::int32_t rang, const std::string& nom, TEtapeBase etape);
// Removes a step; false when there was none of that name.
bool RetirerEtape(TMomentBase moment, const std::string& nom);
// Runs the steps of a moment on the current base around its own part (none
// when absent); the and of the answers.
bool ExecuterEtapes(TMomentBase moment, bool option, const std::function<void()>& partPropre = {});

// Services the other subsystems give to the base hooks, installed by them.
// Until they are, the base file is written with no parameter block, read
// without reading one, and the tables are not declared.
struct TServices {
  // Fills the header of a new file with the program's version record (by
  // default from the version provider of the framework).
  TNetBase::THookEntete RemplirEntete;
  // Reads and writes the base's parameter block (the extra data), the reader
  // then declaring the tables again for the file's version.
  TNetBase::TLecteurDonnees LireInfosBase;
  TNetBase::TEcrivainDonnees EcrireInfosBase;
  // Declares every table of the current base in its fixed order.
  std::function<void()> DeclarerTables;
  // The program works in modification mode (no parameter block is written
  // in consultation mode): answered by the access mode of WinFichier;
  // without it, it does.
  std::function<bool()> ModeModification;
  // The merge hooks of the base merge.
  TNetBase::THookFusion AvantPhaseFusion;
  TNetBase::THookFusion ApresPhaseFusion;
};
inline TServices Services;

// Writes a version record (name and four numbers) into a file header.
void EcrireVersionEntete(std::span<std::uint8_t, NetBase::TailleEntete> entete,
                         const TypeVersion& version);

// Creates the TNetBase of the current base with its hooks when it does not
// exist (true then); otherwise only sets its extra-data writer again for the
// access mode (false).
bool CreerNetBase();
// The tables destroyed, declared again and re-created (before a read).
void PreparerTables();
void DetruireTablesBase();
// Every table given its default records.
void TablesParDefaut();
// The positions of every table of the current base saved and restored, the
// store status with them.
void SauverPositionsBase();
void RestaurerPositionsBase();

// The base hooks.
bool EmpilerStatut(TNetBase& base);
bool DepilerStatut(TNetBase& base);
bool ApresCreationTables(TNetBase& base);
bool AvantDestructionTables(TNetBase& base);
bool ApresLectureTables(TNetBase& base);
bool AvantInstantane(TNetBase& base);
bool ApresInstantane(TNetBase& base);
bool AvantRestauration(TNetBase& base, bool garder);
bool ApresRestauration(TNetBase& base, bool garder);
bool ApresAbandonInstantane(TNetBase& base);
void PreparerLecture();
void InitialiserDonnees();

void Initialiser();
void Finaliser();

}  // namespace zem::WinBase

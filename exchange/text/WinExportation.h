#pragma once
// One export of the base to another school program: the teachers' service
// breakdown "VS 5.8.9", GEP and PROSEC (the national management database's
// files), the marks product and Charlemagne. A driver is made for one run:
// it checks that the base can be exported, fixes the export's period,
// obtains the destination (the export window, or a folder or file dialog),
// and runs the target's writer with the base prepared for it and given back
// afterwards.
//
// The dialogs, the export window and the GEP writer stand above this
// library: they are services the screens install.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

class TExportation {
 public:
  // The driver of a target: the displayed period's weeks and record, no
  // destination, no establishment yet; the GEP writer told the target.
  explicit TExportation(std::uint8_t genre);
  virtual ~TExportation() = default;
  TExportation(const TExportation&) = delete;
  TExportation& operator=(const TExportation&) = delete;

  std::uint8_t Genre = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Periode = 0;
  // A folder (ending with a separator when a dialog gave it), or for
  // Charlemagne the whole file name. Set before Executer, no dialog is shown.
  std::string Dossier;
  bool AvecPeriodes = false;
  // An establishment's record number, or -1 for every establishment in one
  // set of files.
  std::int32_t Etablissement = 0;
  bool RestreindreAEtablissement = false;

  void DefinirEtablissement(std::int32_t numero);
  // The run: checks, period, destination, the target's writer.
  void Executer();
  // The base-wide checks; the last message met is shown. False: refused.
  // GEP and PROSEC ask for the main establishment's date of GEP files and
  // for a base whose FormatGEP is 5 ("9.02") or 7 ("13.01").
  bool Verifier();
  void DefinirPeriode();
  // False when the user cancels.
  bool ChoisirDestination();
  std::string DestinationParDefaut() const;
  std::string Titre() const;

  void ExporterVS589();
  // The checks of the service breakdown: the first that fails is shown.
  bool VerifierVS589();
  void ExporterGEP();
  void ExporterTamrel();
  void ExporterCharlemagne();
};

namespace WinExportation {

inline constexpr std::uint8_t GenreVS589 = 1, GenreGEP = 3, GenrePROSEC = 5, GenreTamrel = 6,
                              GenreCharlemagne = 7;
inline constexpr std::int32_t TousLesEtablissements = -1;

// The value of a driver's Etablissement when the caller gives none: the
// main establishment.
inline constexpr std::int32_t EtablissementPrincipal = 0;

// A driver for the target, given the establishment (the main one for 0),
// run and freed.
void Exporter(std::uint8_t genre, std::int32_t etablissement = EtablissementPrincipal);

// The export statuses the marks product's writer reads: each course neither
// council nor child nor already left out goes to 2 (not exported) when an
// anomaly keeps it out, to 3 when it is unplaced with status 0; the
// children of a parent follow it. Set through the course table's setter.
void PreparerStatutsExportTamrel();

// The automated export to the marks product that the base's settings ask
// at a save (true) or a close (false) when a change of a kind they watch
// was recorded: each run an establishment (-1 all of them in one set) and
// its folder. The only establishment into its folder; with two, all
// together into the main one's folder, or each that has a folder into its
// own. None when the export is off or set for the other moment.
struct TExportAutomatique {
  std::int32_t Etablissement = 0;
  std::string Dossier;
};
std::vector<TExportAutomatique> ExportsAutomatiques(bool aEnregistrement, bool changementsEmploiDuTemps,
                                                    bool changementsAbsences);
// The runs made; a folder that does not exist is told and passed over.
void ExecuterExportsAutomatiques(const std::vector<TExportAutomatique>& exports);
// At a save or a close of the base: the changes the application recorded
// read, the runs made, the recorded changes cleared.
void ExporterAutomatiquement(bool aEnregistrement);

// The kind of treatment the GEP writer reads (3 GEP, 5 PROSEC), set by each
// driver made.
inline std::uint8_t GenreTraitementGEP = 0;

struct TServices {
  // The folder dialog: starting folder, title, text of the action button;
  // the folder chosen, ending with a separator. None: cancelled.
  std::function<std::optional<std::string>(const std::string& depart, const std::string& titre,
                                           const std::string& bouton)>
      ChoisirRepertoire;
  // The save dialog (overwrite prompt, read-only box hidden, resizable):
  // starting file, filter, default extension, title, action button.
  std::function<std::optional<std::string>(const std::string& depart, const std::string& filtre,
                                           const std::string& extension, const std::string& titre,
                                           const std::string& bouton)>
      ChoisirFichierAEnregistrer;
  // The export window shown modally for the driver, with the period to
  // preselect: the destination typed when it closes with OK.
  std::function<std::optional<std::string>(TExportation& exportation, std::uint32_t periodeProposee)>
      FenetreExportation;
  // The GEP writer over a period into a folder; false when it failed (it
  // has told the user).
  std::function<bool(const std::string& dossier, std::uint32_t periode)> EcrireFichiersGEP;
};
inline TServices Services;

void Initialiser();

}  // namespace WinExportation
}  // namespace zem

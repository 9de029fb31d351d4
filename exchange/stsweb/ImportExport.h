#pragma once
// The engine of the exchanges with the national staff-and-services file:
// the registry of its record tables, the tables open for a run, the base
// records their articles were transferred to, the tables a run leaves out,
// the codes it makes, and its journal.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "exchange/objectmodel/ConversionImportExport.h"
#include "exchange/objectmodel/Referentiel.h"
#include "framework/DateHeure.h"
#include "store/ErreurStatut.h"

namespace zem {

class TFenetrePatience;
class TTableImportExport;

// One row of the registry: a table kind, its number and whether imports
// and exports use it. Rows are kept in their order, which is the order of
// creation, of transfer into the base and of the export's preparation.
struct TLigneRegistreSTS {
  int Ordre = 0;
  std::string ClasseTable;
  std::uint8_t NumeroTable = 0;
  bool Import = false;
  bool Export = false;
  std::function<std::unique_ptr<TTableImportExport>(TBase* base)> Creer;
};

class TImportExport : public IMoteurImportExport {
 public:
  TImportExport();
  ~TImportExport();
  TImportExport(const TImportExport&) = delete;
  TImportExport& operator=(const TImportExport&) = delete;

  // Every table of the registry that the run's mode uses (imports 1 to 4,
  // exports 8 and 9), in registry order.
  void OuvrirTables();
  void FermerTables();
  TTableImportExport* Table(int numero) const;
  // The key conversions' view of the engine: its tables by kind and the
  // key setter and getter of their article classes.
  TTable* TableDeGenre(std::uint8_t genre) const override;
  void PreparerRechercheParCode(TArticle& article, const std::string& cle,
                                int& numeroIndex) const override;
  void GetCode(TArticle& article, std::string& cle) const override;
  std::string NomGenre(std::uint8_t genre) const override;
  TTableImportExport* TableDeClasse(const std::string& classe) const;
  std::int32_t NombreArticles(const std::string& classe) const;
  bool NumeroAssocie(int numeroTable, std::uint32_t numeroArticle, std::uint32_t& numero) const;
  // The refusal of a file by its root element's name, empty when the root
  // may be read: an export file of this program is no file to import.
  std::string RefusRacine(const std::string& racine) const;
  // Whether the reader leaves the records of a table class out.
  bool EstTableExclue(const std::string& classe) const;
  void AjouterProfesseurModifie(std::uint32_t numero);
  // Every open table into the base, in registry order, the national layer's
  // work stores made empty first (the imported teachers' details go there,
  // for the conversion into the base to read; the run frees them at its
  // end); the first error stops and is the result, other statuses are
  // journaled.
  PErreurStatut TransfererTables();
  // Mode 4's completion: the matched teachers' birth dates, grades and
  // functions, then their disciplines, updated; the number of teachers
  // changed said to the user.
  PErreurStatut MettreAJourVS();
  // The principal teachers read put on the base's classes: each into the
  // class's first field when it holds the default teacher, else the second,
  // never twice. A row whose teacher or class the base lacks is passed over
  // with a warning for the user.
  PErreurStatut AffecterProfesseursPrincipaux();
  // The next code of the run: five upper-case hexadecimal digits.
  void NouveauCode(std::string& texte);

  // One import run of a mode (1 build a new base, 2 import a second
  // establishment, 3 put the base in correspondence with the national data,
  // 4 update the teachers' service data): prepared, the file read into the
  // record tables, transferred into the base and completed as the mode asks.
  // What the transfer and the completion changed is undone when the run
  // fails or is cancelled. True when the run succeeded or did nothing.
  bool Importer(std::uint8_t source, std::uint8_t mode);
  // The preparation of an import run: the main establishment's national
  // number asked for first in mode 2 when it has none, the kinds of data to
  // import chosen in modes 1 and 2, the tables alone of the teachers' update
  // in mode 4. False when the user cancelled.
  bool PreparerImport();
  // The reading of the run: the file chosen in the open-file dialog
  // (starting on the one the last run chose), its root checked, read. The
  // run stays cancelled when the dialog is cancelled (no status) or the
  // reading abandoned; the name chosen is kept whatever the result.
  PErreurStatut LireFichierSTS();
  // Whether the user cancelled the run at some step.
  bool Annule() const { return annule_; }

  // --- Journal ------------------------------------------------------------------
  // Genre 0 none, 1 warning, 2 error. Nothing without AvecTrace.
  void Journaliser(int genre, const std::string& texte, bool afficher = false);
  void JournaliserLigneVide();
  void JournaliserStatut(const TErreurStatut* statut);
  void Progresser();
  // A warning meant for the user, kept for the message that ends the run.
  void NoterPourUtilisateur(const TErreurStatut& statut);

  std::uint8_t Source = 0;
  std::uint8_t Mode = 0;
  std::vector<std::unique_ptr<TTableImportExport>> Tables;
  std::uint32_t Compteur = 0;
  bool AvecTrace = false;
  std::vector<std::string> TablesExclues;
  std::optional<std::vector<std::string>> TablesSeules;
  // Each teacher once, however many updates changed him.
  std::set<std::uint32_t> ProfesseursModifies;
  std::uint32_t Etablissement = 0;
  // The establishment the reading added (a second one, in mode 2), taken
  // away again when the run fails or is cancelled; 0 for none.
  std::uint32_t EtablissementAjoute = 0;
  TDateTime DateFichier = 0;
  // The run's wait window, when it has one.
  std::unique_ptr<TFenetrePatience> Patience;
  // The journal's lines, as the tracer received them.
  std::vector<std::string> Journal;
  std::string DernierTexteAffiche;
  // The warnings for the user, in the order they came.
  std::vector<std::string> MessagesPourUtilisateur;

  // --- Export ---------------------------------------------------------------------
  // The base has more than one establishment: an export keeps to its own.
  bool MultiEtablissement = false;
  // By base record: the code an export run gave it (groups' national codes);
  // made empty by each run, so that a code once given goes to no other record.
  std::map<std::uint32_t, std::string> Correspondances;
  // The export's failed checks, bits 0 to 7.
  std::uint8_t Controles = 0;
  void MarquerControle(int bit) {
    if (bit >= 0 && bit <= 7) Controles = static_cast<std::uint8_t>(Controles | (1u << bit));
  }
  bool ControleMarque(int bit) const { return bit >= 0 && bit <= 7 && (Controles >> bit) & 1u; }
  bool CorrigerGroupes = false;
  // The courses whose subjects do not conform to their classes' formations
  // are left out rather than stopping the export.
  bool IgnorerCoursNonConformes = false;
  std::int32_t NombreCoursIgnores = 0;

 private:
  // The transfer and the completion under the stores' journal.
  PErreurStatut TransfererEtCompleter();

  bool annule_ = false;
  // The object base that holds the record tables of the run.
  std::unique_ptr<TBase> base_;
};

namespace ImportExport {

// What the screens give to a run; each stands in as said until installed.
struct TServicesImport {
  // The choice of the kinds of data to import (modes 1 and 2), which fills
  // the tables left out; false when cancelled. None: every kind imported.
  std::function<bool(TImportExport& importExport)> ChoisirTables;
  // The entry window of an establishment; true when validated. None: the
  // window is closed at once.
  std::function<bool(std::uint32_t etablissement)> SaisirEtablissement;
  // The window "Deuxième établissement", which asks for the national
  // number, the name and the kind of a second establishment; true when
  // validated. None: the window is closed at once.
  std::function<bool(std::string& numeroRNE, std::string& nom, std::uint32_t& genre)>
      SaisirDeuxiemeEtablissement;
  // The new base's defaults and its grid window (mode 1), once the current
  // base is closed; true when validated. None: the window is closed at once.
  std::function<bool()> InitialiserNouvelleBase;
  // The completion of modes 1 to 3 once the tables are in the base
  // (building the base's classes, groups, teachers and courses, or the
  // correspondences); mode 4 completes itself. None: nothing is completed.
  std::function<PErreurStatut(TImportExport& importExport)> Completer;
  // Before the transfer of a correspondence run (mode 3): the national
  // tables the run rebuilds emptied; the procedure given back puts them
  // back when the run fails or is cancelled. None: nothing is emptied.
  std::function<std::function<void()>()> ViderTablesNationales;
  // The report of what a build (mode 1) that ended well took from the file,
  // shown while the run's record tables are still open. None: no report.
  std::function<void(TImportExport& importExport)> AfficherRapport;
};
inline TServicesImport Services;

// The registry, in its order.
const std::vector<TLigneRegistreSTS>& Registre();
// A kind adds its row (at its place in the order) and may take it away.
void EnregistrerTable(TLigneRegistreSTS ligne);
void RetirerTable(const std::string& classeTable);

// The number of the article of an open table whose code is the text (found
// by the kind's own code index), AucuneLigne when none: with `creer` a
// missing code is added as a new article; without it the status says it is
// missing (an error for the user with `erreur`, else a warning for the
// user). An empty text gives AucuneLigne without status.
std::uint32_t CleVersNumeroArticle(const std::string& cle, std::uint8_t numeroTable, bool creer,
                                   bool erreur, TImportExport& importExport, PErreurStatut& statut);
// The code of the article of that number of an open table (empty with the
// status that says why).
std::string NumeroArticleVersCle(std::uint32_t numero, std::uint8_t numeroTable,
                                 PErreurStatut& statut, TImportExport& importExport);

void Initialiser();

}  // namespace ImportExport

}  // namespace zem

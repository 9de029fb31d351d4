#pragma once
// What every GEP import shares around the staging tables: the operation and
// the layout of the folder the import window chose, the detection of the
// format of a GEP folder, the emptying of the staging tables before a
// reading (by operation, and by establishment in a base of several), the
// work stores that live only while GEP files are read, the per-base GEP
// fields of the base parameters, the GEP block of bases in the old file
// format and the name under which the national source is shown ("GEP" or
// "SCONET"). It owns no table: the staging tables are the table units of
// exchange/gep/tables/ and model/, reached here through the registry by
// their registered names.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "model/CompteursBase.h"

namespace zem {

class TFluxFichier;
struct TypeVersion;

namespace GEPStruc {

// ---- The import operation (one bit set), chosen before any reading
inline constexpr std::uint8_t OperationNouvelleBase = 1;       // a new base from a layout-4 folder
inline constexpr std::uint8_t OperationCorrespondance = 2;     // an existing base put in correspondence
inline constexpr std::uint8_t OperationPrevisionnel = 4;       // a new base with its forecast
inline constexpr std::uint8_t OperationProfesseurs = 8;        // the teachers' data updated
inline constexpr std::uint8_t OperationNouveauxEleves = 16;    // the new students imported
inline constexpr std::uint8_t OperationEleves = 32;            // the students' data updated
inline constexpr std::uint8_t OperationDeuxiemeEtablissement = 64;
inline std::uint8_t OperationGEP = 0;
// The folder's layout: 2 the full folder of GEP tables, 4 the reduced export
// of another product; during an export the kind of export (3, 5).
inline constexpr std::uint8_t DispositionComplete = 2, DispositionReduite = 4;
inline std::uint8_t DispositionGEP = DispositionComplete;

// ---- Format of a GEP folder (the FormatGEP codes 2 to 7)
// The format of the folder given (a path; the program changes no current
// folder). A file that exists but cannot be opened shows the dBase reader's
// open failure and leaves the code where it stands.
std::uint8_t DetecterFormatGEP(std::string_view dossier);

// ---- The staging tables
// The 21 staging tables, by registered name.
const std::vector<std::string>& TablesGEP();
// Empties the staging tables the operation will fill again. Emptying a table
// gives it a new empty store (its record numbers start again at 1): the
// records of the tables kept that refer to it lose that reference first (a
// link is deleted, a field set to none), so that no kept record names
// whatever the next reading puts at that number. With two establishments or
// more, only the current establishment's records go, by deletions.
void ViderTablesGEP(std::uint8_t operation);
// Destroys the stores of the tables the operation would empty, without
// creating them again (operation 1: every staging table).
void DetruireTablesGEP(std::uint8_t operation);

// The base as it was before a reading, given back when the reading fails:
// every table (the staging tables, the base's own records whose references
// into them the emptying cleared or that the readers completed, the
// establishments), every table's counters and the base's GEP fields that a
// reading sets (FormatGEP, DernierNumeroServiceGEP). Taken before
// ViderTablesGEP; forgotten when destroyed without Rendre.
class TEtatAvantLectureGEP {
 public:
  TEtatAvantLectureGEP();
  ~TEtatAvantLectureGEP();
  TEtatAvantLectureGEP(const TEtatAvantLectureGEP&) = delete;
  TEtatAvantLectureGEP& operator=(const TEtatAvantLectureGEP&) = delete;
  void Rendre();

 private:
  TCompteursBase compteurs_;
  std::uint8_t formatGEP_ = 7;
  std::uint32_t dernierNumeroServiceGEP_ = 0;
  bool pris_ = false;
};

// ---- The work stores of a reading: the teachers' administrative data, which
// the readers of LecteursGEPProfesseurs fill and the conversion into the base
// reads. Each store has one unique index, so a second record of the same key
// is refused; a code compares as written.
struct TDetailsProfesseurGEP {
  std::uint32_t ProfesseurGEP;  // record number in PROFESSEURGEP (the key)
  ShortString<30> NomJeuneFille;
  ShortString<60> Adresse;
  ShortString<20> NumeroTel1;
  ShortString<5> CodePostal;
  ShortString<30> Ville;
  std::uint8_t GenreSupport;
  ShortString<8> CodeDiscipline;  // the Nom of a GEP discipline
  std::int32_t Grade;             // GEP grade code
  std::uint32_t NatureSupport;    // record numbers in the base's tables
  std::uint32_t EchelonGrade;     // the step number
  std::uint32_t ModaliteAffectation;
  std::uint32_t ModaliteService;
  std::uint32_t FonctionProf;
  std::int32_t QuotiteMinutes;
  TDateTime DateGrade;
  TDateTime DateInspection;
  TDateTime DateAffectation;
  TDateTime DateNaissance;
};
struct THeuresAHEProfesseurGEP {  // key: ProfesseurGEP, AHE
  std::uint32_t ProfesseurGEP;
  std::uint32_t AHE;  // record number in AHE
  std::int32_t DureeMinutes;
};
struct TGradeGEP {  // key: Code
  ShortString<25> Libelle;
  std::int32_t Code;
};
struct TModaliteAffectationGEP {  // key: Code
  ShortString<25> Libelle;
  ShortString<6> Code;
};
struct TEchelonGEP {  // key: NumeroAgent
  std::int32_t Echelon;
  std::int32_t NumeroAgent;
  TDateTime DateEchelon;
};
struct TNotationGEP {  // key: NumeroAgent
  TDateTime DateInspection;
  std::int32_t NumeroAgent;
};
struct TSupportGEP {  // key: NumeroSupport
  std::uint8_t GenreSupport;  // 0 principal, 1 secondary, 2 other, 3 nature only
  ShortString<25> Libelle;
  std::int32_t NumeroSupport;
  std::int32_t QuotiteMinutes;
  TDateTime DateSupport;
};
struct TFonctionGEP {  // key: Code
  ShortString<16> Libelle;
  ShortString<4> Code;
};
struct TModaliteServiceGEP {  // key: Code
  ShortString<25> Libelle;
  ShortString<2> Code;
};
struct TModaliteServiceAgentGEP {  // key: NumeroAgent
  ShortString<25> Libelle;
  TDateTime DateModalite;
  std::int32_t NumeroAgent;
};
// The store created and destroyed with the others that no reader fills:
// 20-byte records, one unique index on the three fields in their order.
struct TCodesGEP {
  ShortString<7> Texte1;
  ShortString<6> Texte2;
  std::uint32_t Nombre;
};
static_assert(sizeof(TCodesGEP) == 20);

enum class TStockGEP : std::uint8_t {
  DetailsProfesseur,
  HeuresAHEProfesseur,
  Grades,
  ModalitesAffectation,
  Echelons,
  Notations,
  Supports,
  Fonctions,
  ModalitesService,
  ModalitesServiceAgent,
  Codes,
};
inline constexpr std::size_t NombreStocksGEP = 11;

// Creates the work stores of the current base, empty (those that exist are
// made again); destroys them (a store that does not exist is passed over).
void CreerStocksTravailGEP();
void DetruireStocksTravailGEP();
// The store of the current base (nil when none); its buffer is its current record.
void* StockGEP(TStockGEP stock);

// In the work store of the GEP services display, whose first index sorts the
// entries whose first (flag) byte is set first: their number, found as the
// rank of the first entry without it less one; the current entry kept.
std::uint32_t NombreEntreesMarquees(void* stock);

// ---- The per-base GEP fields
// BaseIssueDeGEP of the current base; a new value tells the lists' columns
// and the list display. Nothing while a multi-calculation runs.
void DefinirBaseIssueDeGEP(bool issue);

// ---- The name of the source
// "GEP" at start-up; "SCONET" once the main establishment is known to be
// built from STS-Web.
const std::string& NomSourceGEP();
// From the main establishment's origin, then the menus refreshed.
void DefinirNomSourceGEP();
// The import window names the source "GEP" while it is open.
void RemettreNomSourceGEP();

// ---- The GEP block of bases in the old file format
inline constexpr std::size_t NombreTablesAnciennes = 18;
using TCompteursAnciens = std::array<std::uint32_t, NombreTablesAnciennes>;
// The 18 tables of the old block, in the order of its counts.
const std::array<const char*, NombreTablesAnciennes>& TablesAnciennes();
// The counts of the 18 tables as a file of that version stores them (those
// not stored 0); false when the stream failed.
bool LireCompteursAncienFormat(TFluxFichier& flux, const TypeVersion& version,
                               TCompteursAnciens& compteurs);
// The 64-byte header (from 5.0.9) taken into the main base's fields, at the
// place of the GEP structures before the sections; a file without it leaves
// the main base FormatGEP 7 and no date of GEP files.
void LireEnTeteGEPAncienFormat(TFluxFichier& flux, const TypeVersion& version);
// At the place of the GEP tables: their counts, then each table, in the
// order of the counts, given its count to its old-format reader. A stream
// that ends raises the old-format read error (the tables not yet read stay
// empty).
void LireTablesGEPAncienFormat(TFluxFichier& flux, const TypeVersion& version);

// What GEPStruc calls above it: the lists' columns refreshed and the list
// display of kind 7 redrawn after BaseIssueDeGEP changed, whether a
// multi-calculation runs, the menus' captions refreshed.
struct TServices {
  std::function<void()> ApresChangementBaseIssueDeGEP;
  std::function<bool()> CalculMultipleEnCours;
  std::function<void()> ActualiserMenus;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace GEPStruc
}  // namespace zem

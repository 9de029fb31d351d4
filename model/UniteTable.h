#pragma once
// What every table of a base shares, written once.
//
// A table lives in a record store (Xi) of each open base; its unit declares it
// to the base (TNetBase) with the record size of the base file's version,
// converts its records to and from the file, keeps its default records, and
// offers lookups, changes under the command protocol, checks with their
// corrections, a text dump of a record and the merge of the table from
// another open base. All of it acts on the current base (NetBase::BaseCourante).
//
// A table is described by data (TDescriptionTable), usually written with the
// typed builder TDescripteur<Record>:
//   - its registered name, its table code (the TT of its command codes) and
//     the words of its texts;
//   - its memory record: a trivially copyable struct beginning with Position
//     (int32, the byte position of its slot in the last file) and Ident
//     (uint32, unique in the table, never given twice in a base);
//   - its file layouts: the current one and the older ones still read, each
//     with the version bound that selects it, its size and its fields at
//     their offsets (the field codecs of store/OctetsFichier.h; never a copy
//     of a whole struct), and the layouts of the old file format;
//   - its own indexes, numbered from 3 (index 1 Ident and index 2 Position
//     always exist);
//   - its references to other tables, each naming the table it refers to by
//     its registered name (or one table per value of a genre field), with
//     what the deletion of the record referred to does to the referring
//     record and the usage bit it sets in the referred table;
//   - its setters (field number, member, protection of the default records,
//     comparison first, side effect), the fields of its dump (numbered from
//     3), its default records and their checks, the order of the cascade of
//     a deletion, and the few behaviours of its own (hooks).
// One TUniteTable object per table carries the per-base state (store handle,
// registration, last Ident of each of the 40 bases) and does everything the
// description implies. Readers that need no current record read a table
// through its view (TTableDe::Vue): records by number and cursors of their
// own, the current record and the buffer left alone. A table unit states
// only what differs; its named routines come from ZEM_ROUTINES_TABLE and the
// macros that follow it.
//
// Every unit made is entered in a registry by its registered name, through
// which references, cascades and usage bits reach the tables they name: a
// unit never needs the header of a table it refers to, nor the headers of the
// tables that refer to it.
//
// A table whose unit is not written yet is declared by name and record sizes
// only (DescriptionBrute): its records are kept as the bytes of the file, so
// that a base goes through reading and writing unchanged.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "store/Comparai.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem {

class TFluxFichier;
class TNetXi;
class TUniteTable;
struct TContexteFusion;
struct TListeNumeros;

namespace UniteTable {
// The open bases a table keeps a state for (those of NetBase).
inline constexpr std::size_t NombreBases = 40;
}  // namespace UniteTable

// Field numbers of a dump: 0 the record number, 1 Position, 2 Ident, then the
// table's own fields from 3.
using TEnsembleChamps = Ensemble<0, 255>;
// Merge phases 0 to 7 in which a table takes part.
using TModesFusion = Ensemble<0, 7>;

// The registry steps a table may set (those of TNetXi).
using TEtapeAvantLecture = std::function<bool(TNetXi& table, bool)>;
using TEtapeApresLecture = std::function<bool(TNetXi& table)>;
using TEtapeApresLectureArticle =
    std::function<void(const void* disque, void* handle, std::int32_t position, std::int32_t mode)>;
using TEtapeFusion = std::function<bool(TNetXi& source, TNetXi& cible, TContexteFusion& contexte)>;
using TEtapeApresFusion =
    std::function<void(TNetXi& source, TNetXi& cible, TContexteFusion& contexte)>;
using TEtapeTable = std::function<void(TNetXi& table)>;

// A file layout serves the files strictly earlier than its bound, compared
// on the bound's first Nombre numbers (VERSION, SOUSVERSION, RELEASE,
// SOUSRELEASE). Nombre 0: no bound.
struct TBorneVersion {
  std::array<std::uint32_t, 4> Numeros{};
  int Nombre = 0;
  constexpr bool Definie() const { return Nombre > 0; }
  // The version is strictly earlier than the bound.
  bool Apres(const TypeVersion& version) const;
};
constexpr TBorneVersion AvantVersion(std::uint32_t version) { return {{version, 0, 0, 0}, 1}; }
constexpr TBorneVersion AvantVersion(std::uint32_t version, std::uint32_t sousVersion) {
  return {{version, sousVersion, 0, 0}, 2};
}
constexpr TBorneVersion AvantVersion(std::uint32_t version, std::uint32_t sousVersion,
                                     std::uint32_t release) {
  return {{version, sousVersion, release, 0}, 3};
}
constexpr TBorneVersion AvantVersion(std::uint32_t version, std::uint32_t sousVersion,
                                     std::uint32_t release, std::uint32_t sousRelease) {
  return {{version, sousVersion, release, sousRelease}, 4};
}

// What an old file's ordinal without a recorded copy gives (the Valeur of a
// codec of kind Correspondance).
enum class TCopieAbsente : std::int64_t {
  Refuser,    // the record is left out
  Vider,      // 0
  Garder,     // the ordinal as it stands
  ParDefaut,  // the default record of the table referred to
};

// One file layout of a table. A field whose member is a declared reference
// is converted as one: in the file the Ident of the record referred to
// (Reference), or in an old file its ordinal (Correspondance). Plain fields
// are decoded first, then the references in their order, so that a
// reference whose table depends on another field finds it decoded.
struct TDisposition {
  TBorneVersion Borne;  // none for the current layout
  std::uint32_t Taille = 0;
  std::vector<TCodec> Champs;
  // The records of this layout are not known: a file holding one fails the
  // read, naming the table (a table kept as bytes, in a layout older than
  // its last change).
  bool Illisible = false;
  // The records of this layout are read and left out, their meaning lost
  // (ApresDecodage may tell who is to make them again).
  bool Abandonnee = false;
  // After the fields are decoded: values whose unit or meaning changed, fields
  // the layout lacks; false refuses the record.
  std::function<bool(const std::uint8_t* fichier, void* article)> ApresDecodage;
  // After the fields are encoded: bytes the layout derives from the record
  // rather than holds as a field (written over the zeros of a Zeros codec).
  std::function<void(const void* article, std::uint8_t* fichier)> ApresEncodage;
  // Registry steps used by this layout only (absent for the others). In a
  // layout of the old file format, ApresLectureArticle runs after each record
  // inserted as a record of its own (mode 0), given the record's bytes in the
  // file: what the record makes in other tables is made from them there and
  // then, nothing of it waiting for a later record.
  TEtapeAvantLecture AvantLecture;
  TEtapeApresLectureArticle ApresLectureArticle;
};

struct TSegmentIndex {
  std::uint32_t Memoire = 0;
  std::uint32_t Longueur = 0;
  TComparateur Comparateur = nullptr;
};

struct TIndexTable {
  std::uint32_t Numero = 0;  // 3, 4...: written by the table, checked
  bool Unique = false;
  std::vector<TSegmentIndex> Segments;
};

// A table named by its registered name, found in the registry of units when
// first asked (and again if the registry changed).
class TTableNommee {
 public:
  TTableNommee() = default;
  TTableNommee(std::string_view nom) : nom_(nom) {}  // NOLINT: a name stands for its table
  const std::string& Nom() const { return nom_; }
  // The unit, or nil while no unit of that name exists.
  TUniteTable* Unite() const;

 private:
  std::string nom_;
  mutable TUniteTable* unite_ = nullptr;
  mutable std::uint64_t generation_ = 0;
};

// What the deletion of the record referred to does to the referring records.
enum class TSuppression : std::uint8_t {
  Aucune,             // nothing said (a built table referred to must say)
  Supprimer,          // deleted (a default record is not)
  SupprimerForce,     // deleted, default records too
  RetablirParDefaut,  // the reference set to the default record, through its setter
  Vider,              // the reference emptied (0), through its setter
  Routine,            // the table's own routine, on each referring record
};

// One effect of a deletion on the records that refer to the deleted record,
// known to the referred table's cascade as "<TABLE>.<Etape>".
struct TEffetSuppression {
  std::string Etape;
  TSuppression Action = TSuppression::Aucune;
  std::function<void()> Routine;  // Routine: with the referring record current
  // The referring records concerned (the record current); all when absent.
  std::function<bool()> Filtre;
  // Only for the deletions of this table (a reference by genre); all when empty.
  std::string Cible;
  // The usage bit of the referred table that the referring records set; -1 none.
  int Bit = -1;
};

// What a reference by genre does with a genre that names no table.
enum class TGenreInconnu : std::uint8_t {
  Refuser,  // the record is refused (read, merged) and its reference is wrong (checked)
  Vider,    // the reference is empty
};

// A reference from the table's records to the records of another table.
struct TReferenceTable {
  std::string Nom;            // its name in check messages ("NumeroCivilite")
  std::uint32_t Memoire = 0;  // offset of the record number (uint32) in the record
  // The table referred to; for a reference by genre, one per genre value.
  std::vector<TTableNommee> Cibles;
  // A reference by genre: the genre field (offset, width) whose value is the
  // rank of the table in Cibles; or a function of the record giving that
  // rank (-1 for none).
  std::int32_t Genre = -1;
  std::uint32_t TailleGenre = 1;
  // The values of the genre field that name the tables of Cibles, in their
  // order (empty: a genre is the rank of its table); any other value names
  // no table.
  std::vector<std::uint64_t> ValeursGenre;
  std::function<int(const void* article)> Selon;
  TGenreInconnu GenreInconnu = TGenreInconnu::Refuser;
  bool PeutEtreVide = false;  // 0 is a valid value
  // The default record of the table referred to is not a valid value for
  // the checks (reading and merging take it).
  bool SansParDefaut = false;
  // The checks leave the reference alone.
  bool NonVerifiee = false;
  // For the records it answers true, a record referred to that the file
  // does not hold is read as no record (0) instead of refusing the record.
  std::function<bool(const void* article)> InconnueVide;
  // A record referred to that the file does not hold is read as the default
  // record of the table referred to (made when that table has none yet)
  // instead of refusing the record: a reference that always has a sensible
  // default (a student's regime) must not cost a damaged file its records.
  bool InconnueParDefaut = false;
  // Values other than 0 that name no record but say something of their own
  // (a replacement still to be found): read, written, checked and merged as
  // they stand. Absent: every value but 0 is a record.
  std::function<bool(std::uint32_t valeur)> ValeurPropre;
  // What a merge gives a reference whose record has no copy in the target
  // (Refuser: the record is left out).
  TCopieAbsente SansCopie = TCopieAbsente::Refuser;
  // The same chosen by the merge (its mode, its options); absent: SansCopie.
  std::function<TCopieAbsente(const TContexteFusion& contexte)> SansCopieSelon;
  // The number of its setter's field (its command code 0x80TT02nn), by which
  // a check or a cascade resets it; -1: none, so a bad value cannot be
  // corrected.
  std::int32_t Champ = -1;
  // The referenced record's fields in a dump with references (empty: that
  // table's label fields).
  TEnsembleChamps ChampsDescription;
  std::vector<TEffetSuppression> Effets;

  bool ParGenre() const { return Genre >= 0 || static_cast<bool>(Selon); }
  // The rank in Cibles of the table a record refers to (-1: none).
  int RangCible(const void* article) const;
  // The table a record refers to (nil when it names none, or none is made).
  TUniteTable* CibleDe(const void* article) const;
  // Whether the reference may name that table.
  bool PeutViser(std::string_view table) const;
};

enum class TGenreAffichage : std::uint8_t {
  Chaine,     // Nom = 'texte';
  Entier,     // Nom = -12;
  Cardinal,   // Nom = 12; (8-byte fields whole)
  Booleen,    // Nom = <"WinConst/Vrai" or "WinConst/Faux">;
  VraiFaux,   // Nom = vrai; (untranslated)
  Duree,      // Nom = 1h30; (minutes, as the user shows durations)
  Reference,  // Nom = record number (its Ident with EnIdents);
  Texte,      // Nom = what the field's own function gives;
  // Nom = the label of the record referred to (a reference shown by its
  // label; with the records referred to, that record follows).
  LibelleReference,
};

struct TChampDecrit {
  int Numero = 0;  // 3, 4...: written by the table, checked
  // Empty: a place in the numbering that shows nothing in a dump (only the
  // blank that separates the fields).
  std::string Nom;
  TGenreAffichage Genre = TGenreAffichage::Entier;
  std::uint32_t Memoire = 0;
  std::uint32_t Taille = 0;
  std::function<std::string(const void* article)> Texte;
  // A name that depends on the record (an empty one: the field is not shown
  // for that record); absent: Nom.
  std::function<std::string(const void* article)> NomSelon;
  // The name in a dump with Idents, where it differs (an empty one: the
  // field is not shown); absent: as without Idents.
  std::function<std::string(const void* article)> NomEnIdents;
  // A field naming a record of another table by another key than a
  // reference (a name): that table, and the record the field names (none:
  // the field names no record to show). It shows the record's number, its
  // Ident with Idents, 0 for no record; with the records referred to, that
  // record's dump with the fields given follows.
  std::string TableDesignee;
  std::function<std::optional<std::uint32_t>(const void* article)> Designe;
  TEnsembleChamps ChampsDesignes;
  // A field naming a record by its key shows that key (its Texte), not the
  // record's number.
  bool MontreLaCle = false;
};

// A setter of a field of the current record, under the command 0x80TT02nn.
struct TModificateur {
  // nn; a setter with a by-list variant leaves nn + 1 to it.
  std::uint8_t Numero = 0;
  std::uint32_t Memoire = 0;
  std::uint32_t Taille = 0;
  const void* Type = nullptr;        // the member's type (UniteTable::TypeDe)
  bool ModifiableParDefaut = false;  // settable on a default record
  bool Comparer = false;             // an unchanged value is refused
  bool Liste = false;                // a by-list variant under nn + 1
  std::function<void()> Effet;       // after a change made, the record current
  // The values the setter takes on the current record (absent: all).
  std::function<bool(const void* article, const void* valeur)> Admettre;
  // The table's own writing of a value into the buffer (the field and the
  // fields kept in step with it); absent: the value copied into the field.
  std::function<void(void* article, const void* valeur)> Ecrire;
  std::string MotCommande;  // the field's word in the command names
  // The table code of its command when the command belongs to another
  // table's module (0x80CC02nn); 0: the table's own.
  std::uint8_t CodeCommande = 0;
};

struct TOptionsModificateur {
  bool ModifiableParDefaut = false;
  bool Comparer = false;
  bool Liste = false;
  std::function<void()> Effet = {};
  std::string Mot = {};  // the field's word in the command names ("NOM")
  std::uint8_t CodeCommande = 0;
  std::function<bool(const void* article, const void* valeur)> Admettre = {};
};

struct TOptionsReference {
  bool PeutEtreVide = false;
  bool SansParDefaut = false;
  bool NonVerifiee = false;
  std::function<bool(const void* article)> InconnueVide = {};
  bool InconnueParDefaut = false;
  std::function<bool(std::uint32_t valeur)> ValeurPropre = {};
  TCopieAbsente SansCopie = TCopieAbsente::Refuser;
  std::int32_t Champ = -1;  // the setter's field number
  TSuppression Suppression = TSuppression::Aucune;
  std::function<void()> Routine = {};
  std::function<bool()> Filtre = {};
  int Utilisation = -1;  // the usage bit in the referred table
  TGenreInconnu GenreInconnu = TGenreInconnu::Refuser;
  TEnsembleChamps ChampsDescription = {};
  // What a merge gives a reference without a copy, chosen by the merge
  // (in place of SansCopie).
  std::function<TCopieAbsente(const TContexteFusion& contexte)> SansCopieSelon = {};
};

// A kind of use of a record that the table tests itself: the bit of the
// usage mask and the test on the current record.
struct TUtilisation {
  int Bit = 0;
  std::function<bool()> Test;
};

// One check of a default record: wrong when Correct answers false; repaired
// by Corriger (a setter on the current record) or else by Reparer in the
// buffer, saved with Xi::Modifier.
struct TControleParDefaut {
  std::string Erreur;  // "Erreur : Le professeur par défaut est extrait"
  std::function<bool(const void* article)> Correct;
  std::function<void(void* article)> Reparer;
  std::function<bool()> Corriger;
};

// A default record in the check of the default records: it must exist
// ("Il manque <Libelle>", re-created, "Création impossible pour <Libelle>")
// and pass its checks ("Correction impossible pour <Libelle>").
struct TEnregistrementParDefaut {
  std::string Libelle;          // "le professeur par défaut"
  std::function<bool()> Aller;  // makes it current; false when missing
  std::function<bool()> Creer;  // creates it again
  std::vector<TControleParDefaut> Controles;
};

// A step of the cascade of a deletion: an effect declared by a referring
// table ("<TABLE>.<Etape>"), or a routine of the table's own given the
// number of the record being deleted.
struct TEtapeCascade {
  std::string Effet;
  std::function<void(std::uint32_t numero)> Routine;
};

struct TDescriptionTable {
  std::string Nom;         // registered name, exactly as written in the file
  std::uint8_t Code = 0;   // table code of the command codes
  std::string Mot;         // first word of a record's dump ("Civilité")
  std::string MotInconnu;  // word of the unknown-record text ("Civilite")
  std::string Libelle;     // the table in check messages, with its article ("la civilité")
  // The table in the correction-failure message of a record, where the
  // program's text differs (empty: Libelle).
  std::string LibelleCorrection;
  std::uint32_t TailleArticle = 0;  // memory record size
  // [0] the current layout; then the older ones by increasing bound.
  std::vector<TDisposition> Dispositions;
  // The layouts of the old file format (0xFFFF) by increasing bound; a file
  // of a version none of them serves holds the current layout, with Idents.
  std::vector<TDisposition> DispositionsAncienFormat;
  std::vector<TIndexTable> Index;           // indexes 3 and above
  std::vector<TReferenceTable> References;  // in the order of the checks
  std::vector<TModificateur> Modificateurs;
  std::vector<TChampDecrit> Champs;         // dump fields 3 and above
  TEnsembleChamps ChampsIdentification{0};  // fields of the record in check messages
  TEnsembleChamps ChampsLibelle{0};         // fields when another table shows it (the first
                                            // of 3 and above is its label)
  TModesFusion ModesDeFusion{1, 3};
  bool SansReinitialisation = false;  // registers no default-records step
  // A staging table of what the national databases gave (GEP, SCONET,
  // STS-Web imports), under the rules every such table shares: it holds no
  // default record (its create-defaults step only runs its command), and its
  // commands are named after its registered name, its plural putting the S
  // before "GEP" ("CM_CREER_MEFSGEP_PAR_DEFAUT"), each setter's word being
  // the upper-case name of its field in the dump
  // ("CM_MODIFIER_LIBELLELONG_MEFGEP") unless given.
  bool TableGEP = false;
  bool Brute = false;                 // records kept as file bytes: no merge
  // The table has no deletion of its own: its records are deleted only when
  // forced, and nothing need say what the deletion of one does to the
  // records referring to it.
  bool SansSuppression = false;
  // A deletion whose cascade leaves a record of one of its steps still
  // referring to the record (a deletion down the cascade refused or failed)
  // is undone: the record is kept and every store is as it was.
  bool SuppressionSansReste = false;
  // An old-format record whose key is already in the table (a second record
  // of the same name, the names of the old file told apart by case or
  // accents where the table's index is not) stands for the record already
  // there: its place is recorded as that record's correspondence and the
  // reading goes on. Otherwise such a record stops the reading.
  bool DoublonAncienVersExistant = false;
  // Offset of the extraction flag (one byte) that merged records get; -1: none.
  std::int32_t ChampExtraction = -1;
  // Counters the table keeps in its header after the last Ident (numbered
  // from 1), per base: 0 when the store is created, read from and written to
  // the header with the last Ident.
  std::uint32_t CompteursSupplementaires = 0;
  // The words of the names of the table's commands (WinTraitement): its word
  // (empty: its registered name), its plural (empty: the word and "S") and
  // the gender that names the deletion of every record.
  std::string MotCommande;
  std::string PlurielCommande;
  WinTraitement::TGenreMot GenreCommande = WinTraitement::TGenreMot::Inconnu;

  // Behaviours of the table's own (all optional).
  std::function<void(void* article)> Initialiser;  // non-zero defaults, after zero-filling
  // A record the table does not hold (InsererXCourant refuses it, the store
  // untouched); absent: every record.
  std::function<bool(const void* article)> Admettre;
  // What a change never breaks in a record (ModifierXCourant refuses a change
  // that would, the record unchanged); a record that already breaks it may
  // still be changed, as the checks' corrections do. Absent: any change.
  std::function<bool(const void* article)> Invariant;
  std::function<void()> CreerParDefaut;  // creates each default record
  std::function<bool(const void* article)> EstParDefaut;
  // A record the base must hold besides its default one (deleted only when
  // forced, as a default record): absent, none.
  std::function<bool(const void* article)> Indispensable;
  std::function<bool()> AllerAuParDefaut;           // makes the (first) default record current
  // AllerAuParDefaut finds the default record from this table's records
  // alone (a search of its key or a rank): the number it finds is kept while
  // the store does not change, rather than searched again at each record
  // initialised with it.
  bool ParDefautSelonSesArticles = false;
  std::vector<TEnregistrementParDefaut> ParDefaut;  // the check of the default records
  // Further checks of the current record after its references.
  std::function<bool(bool corriger, bool signaler)> VerifierAutres;
  // The table's own whole-table check, in place of the check of the default
  // records followed by the check of every record.
  std::function<bool(bool corriger, bool signaler)> VerifierTable;
  // A check across records, run by the whole-table check after every
  // record's own (not when VerifierTable stands in for it).
  std::function<bool(bool corriger, bool signaler)> VerifierEnFin;
  std::function<void()> ApresCreation;  // after CreerX made a record (current)
  // After InsererXCourant inserted a record (current): what the insertion of
  // a record of the table does beyond it, whoever inserts it.
  std::function<void()> ApresInsertion;
  std::vector<TEtapeCascade> Cascade;  // the deletion's steps, in their order
  std::function<void(std::uint32_t numero)> ApresSuppression;
  std::vector<TUtilisation> Utilisations;
  // Merge: values that depend on the base's grid; the indexes tried in turn
  // to find the record that holds the key of a refused insertion (none: the
  // index that refused it), or a search of the table's own.
  std::function<void(void* article, const TContexteFusion& contexte)> ConvertirPourFusion;
  std::vector<std::uint32_t> ClesDeFusion;
  std::function<bool()> AllerALaCleDeFusion;
  // Merge: how a source record (given by its number in the source base; its
  // copy, references translated, in the buffer of the target base, which is
  // current) takes its place, the table's own way: the number of the record
  // that stands for it in the target, 0 for none. Absent: inserted with a
  // new Ident, else the record holding its key.
  std::function<std::uint32_t(std::uint32_t numeroSource, const TContexteFusion& contexte)>
      PlacerPourFusion;
  // Merge phase 0 (when the table takes part in it).
  TEtapeFusion FusionPhase0;
  // Old-format reading (files of the 0xFFFF format) of the table's own.
  std::function<void(TFluxFichier& flux, std::uint32_t nombre, bool stocker)> LireAncienFormat;
  // Optional registry steps.
  TEtapeApresLecture ApresLecture;
  TEtapeFusion VerifierFusion;
  TEtapeApresFusion ApresFusion;
  TEtapeTable AvantDestruction;
};

// An older record size of a table kept as bytes: files earlier than the bound.
struct TTailleAnterieure {
  TBorneVersion Borne;
  std::uint32_t Taille = 0;
};

// A table whose unit is not written yet: declared by its name and file
// record size (the current one, or the older one of the file's version), its
// records kept as the bytes of the file (the Ident in the first four).
// Records of an older size or layout cannot be read: a file holding one
// fails the read.
TDescriptionTable DescriptionBrute(std::string_view nom, std::uint32_t taille,
                                   std::span<const TTailleAnterieure> anterieures = {});

class TUniteTable {
 public:
  // Checks the description (a fault in it is a fault of the program:
  // std::logic_error) and enters the unit in the registry.
  explicit TUniteTable(TDescriptionTable description);
  virtual ~TUniteTable();
  TUniteTable(const TUniteTable&) = delete;
  TUniteTable& operator=(const TUniteTable&) = delete;

  const TDescriptionTable& Description() const { return d_; }
  const std::string& Nom() const { return d_.Nom; }
  bool Brute() const { return d_.Brute; }
  const std::string& LibelleCorrection() const {
    return d_.LibelleCorrection.empty() ? d_.Libelle : d_.LibelleCorrection;
  }

  // ---- Per-base state (of the current base unless a base is given)
  void* Handle() const;
  void* HandleDe(std::int32_t base) const;
  TNetXi* TableXi() const;
  std::uint32_t DernierIdent() const;
  // The further counters of the header (1 to CompteursSupplementaires).
  std::uint32_t Compteur(std::size_t numero) const;
  void FixerCompteur(std::size_t numero, std::uint32_t valeur);
  // Raised to the value when below it (unsigned).
  void LeverCompteur(std::size_t numero, std::uint32_t valeur);
  // Module start: every base's state forgotten.
  void Reinitialiser();
  // Module end: the stores still held are freed and every state forgotten.
  void LibererStocks();

  // ---- Declaration and store
  // DeclarerTableX: registers the table with the current base under the
  // layout of the version being read or written (Version::VersionBase) and
  // sets every step of the registration; the merge phases are given when
  // the table is new to the base (a declaration again keeps them).
  void Declarer();
  const TDisposition& DispositionDe(const TypeVersion& version) const;
  // The old-format layout of a version (nil: the current layout).
  const TDisposition* DispositionAncienneDe(const TypeVersion& version) const;
  // TailleX: n memory records.
  std::uint32_t Taille(std::uint32_t n) const { return n * d_.TailleArticle; }
  // DefinirIndexX: a new empty store with its indexes; last Ident 0.
  void DefinirIndex();
  bool FixerDernierIdent(std::uint32_t valeur);
  bool LireDernierIdent(std::uint32_t& valeur) const;
  // InitialiserX: zero-filled, then the table's non-zero defaults.
  void Initialiser(void* article) const;
  // Whether every segment of the index lies in the bytes of a record from
  // `debut` on, `taille` long: a key search on them reads no other field.
  bool CleDansLesOctets(std::uint32_t index, std::uint32_t debut, std::uint32_t taille) const;
  // CreerXsParDefaut: under the code 0x80TT0000.
  void CreerParDefaut();

  // ---- Converters (pass 0 reads, 1 writes, 2 does nothing and answers true)
  bool Lire(const TDisposition& disposition, const void* fichier, void* article,
            std::int32_t position, std::int32_t passe);
  // LireX: the current layout.
  bool LireCourante(const void* fichier, void* article, std::int32_t position, std::int32_t passe);
  bool Ecrire(void* article, void* fichier, std::int32_t position, std::int32_t passe);

  // ---- Lookups (the record reached becomes current unless the position is kept)
  bool EstParDefaut() const;  // the current record
  bool AllerAuParDefaut();
  std::uint32_t NumeroParDefaut();  // position kept; 0 when missing
  bool AllerA(std::uint32_t numero);
  bool AllerADIdent(std::uint32_t ident);
  bool AllerADePosition(std::int32_t position);
  // Exact search on an index for the key the buffer holds. The searches of
  // each base are kept by their key while the table does not change (see
  // Xi::TRecherchesRetenues): a default record or a record found by name
  // again costs no collation.
  bool ChercherExact(std::uint32_t index);
  // Position kept: 0, false or the empty text when not a live record.
  std::uint32_t Ident(std::uint32_t numero);
  std::uint32_t NumeroDIdent(std::uint32_t ident);
  bool Existe(std::uint32_t numero);
  bool ExisteIdent(std::uint32_t ident);
  std::uint32_t Nombre() const;
  std::uint32_t NumeroCourant() const;
  // The change counter of the table's store in the current base (0 without
  // a store): see Xi::Modification; the base's is NetBase::Modification.
  std::uint64_t Modification() const { return Xi::Modification(Handle()); }
  // ParcourirX: the records of an index (those that pass the filter),
  // collected first, each alive one made current in turn until an action
  // answers true (the result); position kept.
  bool Parcourir(std::uint32_t index, const std::function<bool()>& action,
                 const std::function<bool()>& filtre = {});
  // The numbers of the records of an index, in its order (none without a
  // store), for lists that keep them while the records change; position kept.
  std::vector<std::uint32_t> NumerosDansLOrdre(std::uint32_t index);
  // ParcourirXDe<Ref>: the same in record-number order over the records whose
  // reference (the record number at `memoire`) is the given record.
  bool ParcourirDe(std::uint32_t memoire, std::uint32_t numero,
                   const std::function<bool()>& action);

  // ---- Changes
  // 0x80000000 | TT << 16 | action << 8 | variant.
  std::uint32_t Code(std::uint8_t action, std::uint8_t variant) const;
  // InsererXCourant: the buffer as a new record with the next Ident.
  bool InsererCourant();
  // The buffer inserted (InsererCourant), or, when the key of an index is
  // taken, the record that holds it (given: the key of that index, else the
  // index that refused it) made current: its number; 0 for none.
  std::uint32_t InsererOuRetrouver(std::uint32_t index = 0);
  // CreerX: under 0x80TT0100, a record initialised, filled and inserted (then current).
  bool Creer(const std::function<void(void* article)>& remplir);
  // Modifier<Champ>XCourant: under 0x80TT02nn (nn = champ). Refused before
  // anything (false) on a default record unless the field's setter leaves it
  // settable on them; `verifier` (reference exists, value changed...) may
  // refuse; then `ecrire` changes the buffer and the store takes it; `effets`
  // runs after a success.
  bool ModifierCourant(std::uint8_t champ, const std::function<bool(const void* article)>& verifier,
                       const std::function<void(void* article)>& ecrire,
                       const std::function<void()>& effets = {});
  // Through the setter described for the field: the value (of the member's
  // type, already cut) checked as the description says and written.
  bool ModifierValeur(std::uint8_t champ, const void* valeur, const void* type);
  // A reference of the current record set through its setter (refused when
  // the record referred to does not exist, or is 0 where it may not be).
  bool ModifierReference(const TReferenceTable& reference, std::uint32_t numero);
  const TModificateur* Modificateur(std::uint8_t champ) const;
  // Modifier<Champ>X: the same on a record, position kept.
  bool AppliquerA(std::uint32_t numero, const std::function<bool()>& action);
  // The records of a list from the last to the first, each live one made
  // current; the first action that answers false ends the walk; true when
  // one answered true before; the list unchanged, position kept.
  bool ParcourirListe(const TListeNumeros& liste, const std::function<bool()>& action);
  // Walk actions on a sorted list (they answer false): the current record's
  // number added; its rank in an index added.
  bool AjouterCourantALaListe(TListeNumeros& liste);
  bool AjouterRangCourantALaListe(TListeNumeros& liste, std::uint32_t index);
  // AppliquerAuxX: from the last to the first, each record made current and
  // given to the action; those done are taken out of the list (the others
  // stay); true when one was done; position kept.
  bool AppliquerAux(TListeNumeros& liste, const std::function<bool()>& action);
  // Modifier<Champ>Xs: AppliquerAux under the list's code (0x80TT02nn).
  bool ModifierListe(TListeNumeros& liste, std::uint8_t champListe,
                     const std::function<bool()>& action);
  // SupprimerXCourant: a default record only when forced; the cascade, then
  // the record. When the record cannot be deleted once the cascade ran (or,
  // for a table that says so, the cascade left a record referring to it),
  // every store is given back what the cascade changed: false.
  bool SupprimerCourant(bool forcer);
  bool Supprimer(std::uint32_t numero, bool forcer);
  // The record's deletion has begun and is not over (its cascade runs): a
  // step of another table's cascade may leave alone what goes with it anyway.
  bool EnSuppression(std::uint32_t numero) const {
    return std::find(enSuppression_.begin(), enSuppression_.end(), numero) != enSuppression_.end();
  }
  // SupprimerXs: under 0x80TT0301; the list keeps the records not deleted.
  bool SupprimerListe(TListeNumeros& liste);
  // UtilisationsXCourant: the bits of the mask whose use the current record
  // has (bit 0: a default record; the others: the table's own tests and
  // the bits the referring tables declared); kept as the last answer.
  std::uint32_t Utilisations(std::uint32_t masque);
  std::uint32_t DernieresUtilisations() const { return utilisations_; }

  // ---- Checks (corriger: repair; signaler: tell the user)
  bool VerifierReferenceCourante(const TReferenceTable& reference, bool corriger, bool signaler);
  // A rule the current record must follow beyond its references: when
  // `respectee` answers false, the error and the record's description (the
  // fields given) are reported; when asked, `reparer` mends it once (none:
  // there is nothing to fall back on), and a record still wrong is reported
  // ("Correction impossible pour <the table> <its identification>") and
  // deleted unforced. True only when the rule held the first time.
  // The correction failure shows the fields given, else those of the
  // record's identification.
  bool VerifierRegle(const std::string& erreur, const TEnsembleChamps& champs,
                     const std::function<bool()>& respectee, const std::function<void()>& reparer,
                     bool corriger, bool signaler,
                     const TEnsembleChamps* champsCorrection = nullptr);
  bool VerifierCourant(bool corriger, bool signaler);
  // VerifierXParDefaut: each default record in turn must exist and pass its
  // checks; one repair each; the first that cannot be repaired ends it.
  bool VerifierParDefaut(bool corriger, bool signaler);
  bool VerifierTable(bool corriger, bool signaler);
  // A check's message, in the program's message box (an information box
  // with a close button), under a title or none.
  static void Signaler(const std::string& texte, const std::string& titre = {});

  // ---- Texts
  // The text of a value: a string as it stands, a number in decimal, a
  // boolean the translation of "WinConst/Vrai" or "WinConst/Faux" (or "vrai"
  // and "faux"), a duration in minutes as the user shows durations, a
  // reference the label of the record referred to.
  std::string TexteValeur(TGenreAffichage genre, const void* article, std::uint32_t memoire,
                          std::uint32_t taille);
  // The label of a record (its first label field); empty for no record.
  std::string Libelle(std::uint32_t numero);
  // The label of the record in the buffer.
  std::string LibelleCourant();
  // The value of dump field `champ` (3 and above) of a record, as its text: a
  // string as it stands, a number in decimal, a reference the record number;
  // empty for no record. Position kept. Through it, and the next, a table
  // reads the fields of a table it knows only by name.
  std::string TexteDuChamp(std::uint32_t numero, int champ);
  // The integer value of the field that setter `champ` (0x80TT02nn) changes,
  // in a record; 0 for no record or no such setter. Position kept.
  std::int64_t ValeurDuModificateur(std::uint32_t numero, std::uint8_t champ);
  // A copy of a record (the table's memory size), position kept; false for
  // no record. Nothing is allocated.
  bool CopierArticle(std::uint32_t numero, void* copie);

  // ---- Dumps: "<Mot> : <field>; <field>; <text>" with the word right-aligned
  // in `indentation` characters; a record's references after it, each on its
  // own line, with EnIdents giving Idents instead of record numbers.
  std::string DecrireCourant(const TEnsembleChamps& champs, std::string_view texte, int indentation,
                             bool enIdents, bool avecReferences);
  std::string Decrire(std::uint32_t numero, const TEnsembleChamps& champs, std::string_view texte,
                      int indentation, bool enIdents, bool avecReferences);

  // ---- Merge of the same table of another base (the registration's step)
  bool Fusionner(TNetXi& source, TNetXi& cible, TContexteFusion& contexte);

  // ---- Old-format files
  // LireXsAncienFormat: the table's own reader, or the old layout of the
  // file's version (each record initialised, decoded, inserted with a new
  // Ident as many times as it stands for, its place recorded), or records
  // of the current layout inserted with their Idents.
  void LireAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker);
  // The frame's reading of an old-format section (without the table's own
  // reader): the old layout of the file's version, or the current layout.
  void LireAnciennesDispositions(TFluxFichier& flux, std::uint32_t nombre, bool stocker);
  // The records of an old layout (without Idents) read as above.
  void LireAncienFormatSelon(const TDisposition& ancienne, TFluxFichier& flux, std::uint32_t nombre,
                             bool stocker);
  // Records with Idents, of the current layout unless another is given; a
  // record whose key is already there, for a table that says so (see
  // DoublonAncienVersExistant), is passed over.
  void LireArticlesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker,
                                const TDisposition* disposition = nullptr);
  // The buffer inserted with a new Ident and its place in the old section
  // recorded as the key of its correspondence (see DoublonAncienVersExistant
  // for a key already present); `insere`, when given, tells whether the
  // record was inserted as one of its own.
  bool InsererAncien(std::uint32_t rang, bool* insere = nullptr);
  // A record of the table deleted by the conversion of an old file because
  // it named data the file does not hold, told in the conversion's report.
  void NoterSuppressionAncienne() const;

  const TReferenceTable* ReferenceEn(std::uint32_t memoire) const;

 protected:
  // The live records of a list from the last to the first, each made current
  // and given with its rank until `visite` answers false; position kept.
  // False when the table has no store.
  bool ParcourirDepuisLaFin(const TListeNumeros& liste,
                            const std::function<bool(std::uint32_t rang)>& visite);

  std::uint8_t* Tampon() const { return static_cast<std::uint8_t*>(Handle()); }

 private:
  // After the store refused an old-format record for a key already there:
  // the record of that key made current and the place recorded as its
  // correspondence, when the table says so. False otherwise.
  bool RamenerDoublonAncien(void* h, std::uint32_t rang);
  // A record left out for a key already in the table, told in the report of
  // the records a read did not keep.
  void NoterDoublon(std::string nom) const;
  bool Decoder(const TDisposition& disposition, const std::uint8_t* fichier, std::uint8_t* article);
  void LeverDernierIdent(std::uint32_t ident);
  const TChampDecrit* ChampDecrit(int numero) const;
  std::string TexteChamp(int numero, bool enIdents);
  bool FusionnerArticle(void* source, const TContexteFusion& contexte);
  bool ReferenceValide(const TReferenceTable& reference);
  void ExecuterCascade(std::uint32_t numero);
  // A record of a step of the cascade still refers to the record.
  bool CascadeInachevee(std::uint32_t numero);
  // The records of this table whose reference names that record of `cible`
  // (and that the effect concerns), each made current for the action.
  bool ParcourirReferents(const TReferenceTable& reference, const TEffetSuppression* effet,
                          const TUniteTable& cible, std::uint32_t numero,
                          const std::function<bool()>& action);
  // The index whose first key is the reference's field (nil: none), through
  // which the referring records are found without walking the whole table.
  const TIndexTable* IndexDeReference(const TReferenceTable& reference) const;
  // The records whose field at `memoire` holds the number, found through
  // that index, in the order of their numbers.
  std::vector<std::uint32_t> CandidatsReferents(const TIndexTable& index, std::uint32_t memoire,
                                                std::uint32_t numero) const;
  void AppliquerEffet(const TReferenceTable& reference, const TEffetSuppression& effet,
                      TUniteTable& cible, std::uint32_t numero);
  void Valider();
  // States the words of the table's command names to the command-name table.
  void NommerCommandes() const;

  TDescriptionTable d_;
  std::array<void*, UniteTable::NombreBases> handles_{};
  std::array<TNetXi*, UniteTable::NombreBases> tables_{};
  std::array<std::uint32_t, UniteTable::NombreBases> derniersIdents_{};
  // Made at a base's first search.
  std::array<std::unique_ptr<Xi::TRecherchesRetenues>, UniteTable::NombreBases> recherches_;
  // The default record's number found last, with the store and its change
  // counter at the time (ParDefautSelonSesArticles).
  struct TParDefautRetenu {
    const void* Handle = nullptr;
    std::uint64_t Modification = 0;
    std::uint32_t Numero = 0;
  };
  std::array<TParDefautRetenu, UniteTable::NombreBases> parDefaut_{};
  std::vector<std::uint32_t> enSuppression_;  // the deletions begun, innermost last
  std::vector<std::uint32_t> compteurs_;      // CompteursSupplementaires per base
  std::vector<std::uint8_t> tamponDisque_;    // as large as the largest layout
  std::vector<std::uint8_t> lecture_;         // a record being read
  std::vector<std::uint8_t> ecriture_;        // a record being written
  std::vector<std::uint8_t> fusion_;          // a record being merged
  std::vector<const TChampDecrit*> champs_;   // the dump fields by number - 3
  std::uint32_t utilisations_ = 0;
};

namespace UniteTable {

// What the tables call outside themselves after a change: the base marked
// modified (the mark of the opening of bases, WinFichier: the hook's default,
// which tests may replace), a change noted for the automatic export to the
// marks product (kind 0 the timetable data, kind 1 the teachers' absences),
// which the program installs at start-up (absent: nothing noted).
struct TServices {
  std::function<void()> SignalerBaseModifiee;
  std::function<void(int genre)> SignalerModificationExport;
};
inline TServices Services;

// Marks the current base modified after a change of a record.
void SignalerBaseModifiee();
// After each record an old-format reader stored: raises the old-format read
// error (EReadZemError) when the store refused it (Xi::Statut negative).
void VerifierLecture();
// An old file holds some tables after tables that refer to them (the
// subjects before the disciplines): while its sections are read, a record
// whose reference names an Ident its table does not hold yet is kept, the
// reference noted and holding meanwhile a value of its own that is no
// record (two such records are not the same key of a unique index); once
// every section is read, each noted reference becomes
// the record of that Ident, and a record whose reference still names none is
// deleted, as a record read in that state would have been left out.
// Forget clears the notes (a new read begins).
void OublierReferencesDifferees();
void ResoudreReferencesDifferees();
// Notes a change of that kind for the automatic export to the marks product.
void SignalerModificationExport(int genre);

// The unit registered under a name (case ignored); nil when none.
TUniteTable* Trouver(std::string_view nom);
// The usage bit that the records of a reference by genre set in one of its
// tables (their deletion being the reference's own effect), known as the
// step "Utilisation<TABLE>".
inline TEffetSuppression EffetUtilisation(const std::string& table, int bit) {
  TEffetSuppression e;
  e.Etape = "Utilisation" + table;
  e.Cible = table;
  e.Bit = bit;
  return e;
}
// Through the registry, for a table known by name only (0, false or the
// empty text when no unit of that name exists): the number of its default
// record, whether a record exists, its label.
std::uint32_t NumeroParDefautDe(std::string_view table);
// The same, the default records made first when the table has none yet: a
// table an older file lacks gets its defaults only once every table is read,
// and a record read before that must not lose a reference it cannot miss.
std::uint32_t NumeroParDefautFaitDe(std::string_view table);
bool ExisteDans(std::string_view table, std::uint32_t numero);
std::string LibelleDans(std::string_view table, std::uint32_t numero);
// The record of a table that stands for a source key (a place of an
// old-format file, a record of a merged base) in the correspondences of the
// current base; `sinon` when the key is 0 or none does.
std::uint32_t CopieDans(std::string_view table, std::uint32_t cle, std::uint32_t sinon);
// Whether the old-format file being read names its records by their places
// in their sections (files before version 10) rather than by their Idents.
bool ReferencesParPlaces();
// A reference an old-format file's record holds to a record that is read
// after it, once every section is read: before version 10 a place, given
// its copy in the table (`sinon` when it is 0 or has none); from version 10
// an Ident, made that record's number as soon as it was read, kept as it is.
std::uint32_t CopieLueApres(std::string_view table, std::uint32_t valeur, std::uint32_t sinon);
// Every unit registered, in the order of their names.
std::vector<TUniteTable*> Unites();
// What is wrong between the registered tables: a reference to a table that
// no unit declares, a reference of a built table into another built table
// whose deletions say nothing of it, a cascade step naming no effect, an
// effect that needs a setter the reference lacks, a usage bit given twice.
// Empty when nothing.
std::vector<std::string> VerifierRegistre();

// What a routine of the current record gives for a record of a table (its
// position kept): the empty value of its type when the number is no record.
template <class F>
auto SurLArticle(TUniteTable& unite, std::uint32_t numero, F courant) -> decltype(courant()) {
  decltype(courant()) valeur{};
  unite.AppliquerA(numero, [&] {
    valeur = courant();
    return true;
  });
  return valeur;
}

// A tag of a type, for the values given to the setters.
template <class T>
const void* TypeDe() {
  static const char marque = 0;
  return &marque;
}

// What the named setters take for a member: a text for a counted string.
template <class V>
struct TParametre {
  using Type = V;
};
template <std::size_t N>
struct TParametre<ShortString<N>> {
  using Type = std::string_view;
};
template <class V>
using ParametreDe = typename TParametre<V>::Type;

// What the named getters give for a member: a text for a counted string.
template <class V>
auto Valeur(const V& v) {
  if constexpr (OctetsFichier::detail::EstChaine<V>::value)
    return v.str();
  else
    return v;
}

void Initialiser();

}  // namespace UniteTable

// Keeps the current record of a table (in the current base) for the time of a
// scope: made current again at the end when it still lives.
class TGardePosition {
 public:
  explicit TGardePosition(TUniteTable& unite);
  ~TGardePosition();
  TGardePosition(const TGardePosition&) = delete;
  TGardePosition& operator=(const TGardePosition&) = delete;

 private:
  TUniteTable& unite_;
  std::int32_t base_;
  std::uint32_t numero_;
};

// A cursor of a table's own over an index of its store (Xi::TCurseurXi),
// giving the record it is on.
template <class Rec>
class TCurseurTable : public Xi::TCurseurXi {
 public:
  using Xi::TCurseurXi::TCurseurXi;
  // The record (the cursor on a record).
  const Rec& operator*() const { return *operator->(); }
  const Rec* operator->() const {
    ZEM_ASSERT_MSG(Valide(), "curseur hors des articles");
    return static_cast<const Rec*>(Article());
  }
};

// A table read without its current record: the records of one base's store
// read where they are stored, by number or through cursors; nothing copied,
// the store's current record and buffer left alone. It holds the store, and
// is valid while that store lives (a table given a new store, as when a
// base is read, needs a new view). A view of a table without a store holds
// no record.
template <class Rec>
class TVueTable {
 public:
  TVueTable() = default;
  explicit TVueTable(const void* handle) : handle_(handle) {}

  // The record of a number that is a live record (a fault of the program
  // otherwise, refused by an assertion in the test build).
  const Rec& operator[](std::uint32_t numero) const {
    return *static_cast<const Rec*>(Xi::Article(handle_, numero));
  }
  // The record of a number; nil when it is no live record.
  const Rec* Si(std::uint32_t numero) const {
    return static_cast<const Rec*>(Xi::ArticleSi(handle_, numero));
  }
  std::uint32_t Nombre() const { return Xi::NombreArticles(handle_); }
  // The store's change counter (see Xi::Modification).
  std::uint64_t Modification() const { return Xi::Modification(handle_); }
  const void* Handle() const { return handle_; }

  // A cursor over an index, before its first record.
  TCurseurTable<Rec> Curseur(std::uint32_t index) const {
    return TCurseurTable<Rec>(handle_, index);
  }
  // A cursor on the first record whose key in the index is not below the
  // key that `remplir` writes into a zero-filled record (the other fields
  // are not read).
  template <class F>
  TCurseurTable<Rec> Depuis(std::uint32_t index, F&& remplir) const {
    Rec cle{};
    remplir(cle);
    TCurseurTable<Rec> c(handle_, index);
    c.Chercher(&cle);
    return c;
  }

 private:
  const void* handle_ = nullptr;
};

// The typed face of a table unit.
template <class Rec>
class TTableDe : public TUniteTable {
 public:
  using TArticle = Rec;
  using TUniteTable::TUniteTable;
  Rec* Tampon() const { return static_cast<Rec*>(Handle()); }

  // The table of the current base, of a base, read without its current record.
  TVueTable<Rec> Vue() const { return TVueTable<Rec>(Handle()); }
  TVueTable<Rec> VueDe(std::int32_t base) const { return TVueTable<Rec>(HandleDe(base)); }

  // <Champ>XCourant: a field of the current record (the empty value when
  // there is none); <Champ>X: of a record, position kept.
  template <class V>
  auto ValeurCourante(V Rec::*membre) const {
    const Rec* r = Tampon();
    if (!r || NumeroCourant() == 0) return UniteTable::Valeur(V{});
    return UniteTable::Valeur(r->*membre);
  }
  template <class V>
  auto Valeur(std::uint32_t numero, V Rec::*membre) {
    Rec r;
    if (!CopierArticle(numero, &r)) return UniteTable::Valeur(V{});
    return UniteTable::Valeur(r.*membre);
  }
  // Texte<Champ>XCourant: the text of a field of the current record.
  template <class V>
  std::string TexteCourant(V Rec::*membre, TGenreAffichage genre) {
    if (!Tampon() || NumeroCourant() == 0) return std::string();
    return TexteValeur(genre, Tampon(), OctetsFichier::Decalage(membre),
                       static_cast<std::uint32_t>(sizeof(V)));
  }
  // The record whose key in an index is the value of a field, made current:
  // the buffer cleared, the field set, the exact key searched.
  template <class V, class W>
  bool AllerALaCle(std::uint32_t index, V Rec::*membre, const W& valeur) {
    Rec* r = Tampon();
    if (!r) return false;
    // A key of that field alone: the search reads nothing else, and leaves
    // the buffer as it finds it, so the other fields need no defaults (a
    // class's cost a look for the default teacher and establishment at
    // each search of a name).
    if (CleDansLesOctets(index, OctetsFichier::Decalage(membre),
                         static_cast<std::uint32_t>(sizeof(V))))
      std::memset(static_cast<void*>(r), 0, sizeof(Rec));
    else
      Initialiser(r);
    r->*membre = valeur;
    return ChercherExact(index);
  }
  // The same with the buffer filled by the caller (a key of several fields).
  bool AllerALaCle(std::uint32_t index, const std::function<void(Rec&)>& remplir) {
    Rec* r = Tampon();
    if (!r) return false;
    Initialiser(r);
    remplir(*r);
    return ChercherExact(index);
  }
  // The records whose key in an index begins as the one a record is filled
  // with (initialised, then given the key's start), in the index's order:
  // those for which `memeCle` answers true from there on. Read through the
  // view: the current record and the buffer are left alone.
  std::vector<std::uint32_t> NumerosDeLaCle(std::uint32_t index,
                                            const std::function<void(Rec&)>& remplir,
                                            const std::function<bool(const Rec&)>& memeCle) {
    const TVueTable<Rec> vue = Vue();
    if (!vue.Handle()) return {};
    Rec cle;
    Initialiser(&cle);
    remplir(cle);
    std::vector<std::uint32_t> numeros;
    TCurseurTable<Rec> c = vue.Curseur(index);
    for (c.Chercher(&cle); c.Valide() && memeCle(*c); c.Suivant()) numeros.push_back(c.Numero());
    return numeros;
  }
  // The records whose key in an index begins as `remplir` gives it (see
  // NumerosDeLaCle), collected first so that an action may delete the record
  // it visits, each made current until an action answers true; position kept.
  bool ParcourirLaCle(std::uint32_t index, const std::function<void(Rec&)>& remplir,
                      const std::function<bool(const Rec&)>& memeCle,
                      const std::function<bool()>& action) {
    if (!Handle()) return false;
    const std::vector<std::uint32_t> numeros = NumerosDeLaCle(index, remplir, memeCle);
    TGardePosition garde(*this);
    for (const std::uint32_t n : numeros)
      if (AllerA(n) && action()) return true;
    return false;
  }
  // The links of a table of links whose key field `cle` holds `valeur`, in
  // the index's order (collected first, so that an action may delete the
  // link it visits), each made current with the record of `autre` its
  // field `reference` names, until an action answers true; the positions of
  // both tables kept.
  bool ParcourirLiens(std::uint32_t index, std::uint32_t Rec::*cle, std::uint32_t valeur,
                      TUniteTable& autre, std::uint32_t Rec::*reference,
                      const std::function<bool()>& action) {
    if (!Handle() || !autre.Handle()) return false;
    const std::vector<std::uint32_t> liens = NumerosDeLaCle(
        index, [&](Rec& r) { r.*cle = valeur; }, [&](const Rec& r) { return r.*cle == valeur; });
    TGardePosition garde(*this);
    TGardePosition gardeAutre(autre);
    for (const std::uint32_t n : liens)
      if (AllerA(n) && autre.AllerA(Tampon()->*reference) && action()) return true;
    return false;
  }
  // What a routine of the current record gives for a record, position kept
  // (the empty value for a number that is no record).
  template <class F>
  auto DeLArticle(std::uint32_t numero, F f) {
    decltype(f()) valeur{};
    AppliquerA(numero, [&] {
      valeur = f();
      return true;
    });
    return valeur;
  }
  bool ParcourirDe(std::uint32_t Rec::*reference, std::uint32_t numero,
                   const std::function<bool()>& action) {
    return TUniteTable::ParcourirDe(OctetsFichier::Decalage(reference), numero, action);
  }
  const TReferenceTable& Reference(std::uint32_t Rec::*membre) const {
    const TReferenceTable* r = ReferenceEn(OctetsFichier::Decalage(membre));
    if (!r) throw std::logic_error(Nom() + " : référence non déclarée");
    return *r;
  }

  // Through the setter of a field: the value of the member's type.
  template <class V>
  bool Modifier(std::uint8_t champ, const V& valeur) {
    return ModifierValeur(champ, &valeur, UniteTable::TypeDe<V>());
  }
  template <class V>
  bool Modifier(std::uint32_t numero, std::uint8_t champ, const V& valeur) {
    return AppliquerA(numero, [&] { return Modifier(champ, valeur); });
  }
  template <class V>
  bool ModifierListe(TListeNumeros& liste, std::uint8_t champ, const V& valeur) {
    const TModificateur* m = Modificateur(champ);
    if (!m || !m->Liste) throw std::logic_error(Nom() + " : modification par liste non décrite");
    return TUniteTable::ModifierListe(liste, static_cast<std::uint8_t>(champ + 1),
                                      [&] { return Modifier(champ, valeur); });
  }
  // Verifier<Ref>XCourant and Retablir<Ref>XCourant.
  bool VerifierReferenceCourante(std::uint32_t Rec::*membre, bool corriger, bool signaler) {
    return TUniteTable::VerifierReferenceCourante(Reference(membre), corriger, signaler);
  }
  bool RetablirReferenceCourante(std::uint32_t Rec::*membre) {
    const TReferenceTable& r = Reference(membre);
    TUniteTable* cible = r.CibleDe(Tampon());
    return ModifierReference(r, cible ? cible->NumeroParDefaut() : 0);
  }
  // ParcourirXDe<Ref>Courant: the records referring to the current record of
  // the table referred to.
  bool ParcourirDeCourant(std::uint32_t Rec::*membre, const std::function<bool()>& action) {
    TUniteTable* cible =
        Reference(membre).Cibles.empty() ? nullptr : Reference(membre).Cibles.front().Unite();
    return cible && ParcourirDe(membre, cible->NumeroCourant(), action);
  }
};

// Writes a table's description from its record type:
//
//   TDescripteur<TCivilite> t("CIVILITE", 0x04, "Civilité", "Civilite", "la civilité");
//   t.Disposition(12).Champ(&TCivilite::Ident, 0).Champ(&TCivilite::Libelle, 4);
//   t.Index(3, true).Segment(&TCivilite::Libelle, Comparai::ComparaisonString);
//   t.Decrire(3, "Libelle", &TCivilite::Libelle);
//   t.D.CreerParDefaut = ...;   (behaviours, directly on the description)
//   return std::move(t).Description();
//
// Layouts are given current first, then the older ones by increasing bound;
// a field of a layout whose member is a declared reference is converted as
// a reference (a Correspondance in an old-format layout).
template <class Rec>
class TDescripteur {
 public:
  TDescripteur(std::string nom, std::uint8_t code, std::string mot, std::string motInconnu,
               std::string libelle) {
    static_assert(std::is_trivially_copyable_v<Rec> && std::is_standard_layout_v<Rec>,
                  "a table record is plain data");
    D.Nom = std::move(nom);
    D.Code = code;
    D.Mot = std::move(mot);
    D.MotInconnu = std::move(motInconnu);
    D.Libelle = std::move(libelle);
    D.TailleArticle = sizeof(Rec);
  }

  // A new layout of the base file; the fields that follow belong to it.
  TDescripteur& Disposition(std::uint32_t taille, TBorneVersion borne = {}) {
    TDisposition d;
    d.Taille = taille;
    d.Borne = borne;
    D.Dispositions.push_back(std::move(d));
    courante_ = &D.Dispositions.back();
    return *this;
  }
  // A new layout of the old file format, for the versions before the bound.
  TDescripteur& DispositionAncienFormat(std::uint32_t taille, TBorneVersion borne) {
    TDisposition d;
    d.Taille = taille;
    d.Borne = borne;
    D.DispositionsAncienFormat.push_back(std::move(d));
    courante_ = &D.DispositionsAncienFormat.back();
    return *this;
  }
  // A field of the current layout at a file offset; the file width is the
  // memory width unless given (a string of another capacity in the file).
  template <class V>
  TDescripteur& Champ(V Rec::*membre, std::uint32_t fichier, std::uint32_t tailleFichier = 0) {
    DispositionCourante().Champs.push_back(OctetsFichier::Champ(membre, fichier, tailleFichier));
    return *this;
  }
  // A flag held in an integer, coded as a boolean byte.
  template <class V>
  TDescripteur& ChampBooleen(V Rec::*membre, std::uint32_t fichier) {
    DispositionCourante().Champs.push_back(OctetsFichier::Booleen(membre, fichier));
    return *this;
  }
  // A field the layout lacks, given a value.
  template <class V>
  TDescripteur& Constante(V Rec::*membre, std::int64_t valeur) {
    TCodec c;
    c.Genre = TGenreCodec::Constante;
    c.Memoire = OctetsFichier::Decalage(membre);
    c.TailleMemoire = static_cast<std::uint32_t>(sizeof(V));
    c.Valeur = valeur;
    DispositionCourante().Champs.push_back(c);
    return *this;
  }
  // Reserved bytes of the layout, written as zeros.
  TDescripteur& Zeros(std::uint32_t fichier, std::uint32_t taille) {
    DispositionCourante().Champs.push_back({TGenreCodec::Zeros, 0, 0, fichier, taille, 1, 0});
    return *this;
  }
  // An old file's ordinal of the record referred to by the member (a
  // declared reference), translated through the correspondences of the
  // table referred to.
  TDescripteur& Correspondance(std::uint32_t Rec::*membre, std::uint32_t fichier,
                               TCopieAbsente absente, std::uint32_t tailleFichier = 4) {
    TCodec c = OctetsFichier::Champ(membre, fichier, tailleFichier);
    c.Genre = TGenreCodec::Correspondance;
    c.Valeur = static_cast<std::int64_t>(absente);
    DispositionCourante().Champs.push_back(c);
    return *this;
  }
  // The number of records a file record stands for (0 read as 1).
  TDescripteur& Repetition(std::uint32_t fichier, std::uint32_t taille = 4) {
    DispositionCourante().Champs.push_back({TGenreCodec::Repetition, 0, 0, fichier, taille, 1, 0});
    return *this;
  }
  TDescripteur& ApresEncodage(std::function<void(const Rec& article, std::uint8_t* fichier)> f) {
    DispositionCourante().ApresEncodage = [f = std::move(f)](const void* a, std::uint8_t* fichier) {
      f(*static_cast<const Rec*>(a), fichier);
    };
    return *this;
  }
  TDescripteur& ApresDecodage(std::function<bool(const std::uint8_t* fichier, Rec& article)> f) {
    DispositionCourante().ApresDecodage = [f = std::move(f)](const std::uint8_t* fichier, void* a) {
      return f(fichier, *static_cast<Rec*>(a));
    };
    return *this;
  }
  TDisposition& DispositionCourante() {
    if (!courante_) throw std::logic_error(D.Nom + " : champ hors de toute disposition");
    return *courante_;
  }

  // A new index, numbered (3, 4...); its segments follow.
  TDescripteur& Index(std::uint32_t numero, bool unique) {
    D.Index.push_back(TIndexTable{numero, unique, {}});
    return *this;
  }
  // A segment over a field: a string's key is its capacity + 1 bytes.
  template <class V>
  TDescripteur& Segment(V Rec::*membre, TComparateur comparateur, std::uint32_t longueur = 0) {
    if (D.Index.empty()) throw std::logic_error(D.Nom + " : segment hors de tout index");
    D.Index.back().Segments.push_back({OctetsFichier::Decalage(membre),
                                       longueur ? longueur : static_cast<std::uint32_t>(sizeof(V)),
                                       comparateur});
    return *this;
  }

  // A reference to the records of a table named by its registered name.
  TDescripteur& Reference(std::uint32_t Rec::*membre, std::string nom, std::string_view cible,
                          TOptionsReference options = {}) {
    TReferenceTable r = NouvelleReference(membre, std::move(nom), options);
    r.Cibles.emplace_back(cible);
    D.References.push_back(std::move(r));
    return *this;
  }
  // A reference whose table is the one of rank `genre` in the list of
  // tables (a genre that names none does what the options say).
  template <class G>
  TDescripteur& ReferenceSelonGenre(std::uint32_t Rec::*membre, std::string nom, G Rec::*genre,
                                    std::initializer_list<std::string_view> cibles,
                                    TOptionsReference options = {}) {
    static_assert(std::is_integral_v<G> || std::is_enum_v<G>, "a genre is a number");
    TReferenceTable r = NouvelleReference(membre, std::move(nom), options);
    for (std::string_view c : cibles) r.Cibles.emplace_back(c);
    r.Genre = static_cast<std::int32_t>(OctetsFichier::Decalage(genre));
    r.TailleGenre = static_cast<std::uint32_t>(sizeof(G));
    D.References.push_back(std::move(r));
    return *this;
  }
  // A reference whose table is the one the genre field's value names, each
  // table given with its value (a value that names none does what the
  // options say).
  template <class G>
  TDescripteur& ReferenceSelonGenre(
      std::uint32_t Rec::*membre, std::string nom, G Rec::*genre,
      std::initializer_list<std::pair<std::uint64_t, std::string_view>> cibles,
      TOptionsReference options = {}) {
    static_assert(std::is_integral_v<G> || std::is_enum_v<G>, "a genre is a number");
    TReferenceTable r = NouvelleReference(membre, std::move(nom), options);
    for (const auto& [valeur, table] : cibles) {
      r.Cibles.emplace_back(table);
      r.ValeursGenre.push_back(valeur);
    }
    r.Genre = static_cast<std::int32_t>(OctetsFichier::Decalage(genre));
    r.TailleGenre = static_cast<std::uint32_t>(sizeof(G));
    D.References.push_back(std::move(r));
    return *this;
  }
  // A reference whose table a function of the record chooses among them
  // (its rank; -1 for none).
  TDescripteur& ReferenceSelon(std::uint32_t Rec::*membre, std::string nom,
                               std::initializer_list<std::string_view> cibles,
                               std::function<int(const Rec& article)> selon,
                               TOptionsReference options = {}) {
    TReferenceTable r = NouvelleReference(membre, std::move(nom), options);
    for (std::string_view c : cibles) r.Cibles.emplace_back(c);
    r.Selon = [s = std::move(selon)](const void* a) { return s(*static_cast<const Rec*>(a)); };
    D.References.push_back(std::move(r));
    return *this;
  }
  // A further effect of the deletion of the record referred to, on the
  // records of a declared reference (its step named "<TABLE>.<etape>").
  TDescripteur& EffetSuppression(std::uint32_t Rec::*membre, TEffetSuppression effet) {
    const std::uint32_t memoire = OctetsFichier::Decalage(membre);
    for (TReferenceTable& r : D.References)
      if (r.Memoire == memoire) {
        r.Effets.push_back(std::move(effet));
        return *this;
      }
    throw std::logic_error(D.Nom + " : effet d'une référence non déclarée");
  }

  // The setter of a field, under 0x80TT02nn with nn = numero.
  template <class V>
  TDescripteur& Modificateur(std::uint8_t numero, V Rec::*membre,
                             TOptionsModificateur options = {}) {
    TModificateur m;
    m.Numero = numero;
    m.Memoire = OctetsFichier::Decalage(membre);
    m.Taille = static_cast<std::uint32_t>(sizeof(V));
    m.Type = UniteTable::TypeDe<V>();
    m.ModifiableParDefaut = options.ModifiableParDefaut;
    m.Comparer = options.Comparer;
    m.Liste = options.Liste;
    m.Effet = std::move(options.Effet);
    m.MotCommande = std::move(options.Mot);
    m.CodeCommande = options.CodeCommande;
    m.Admettre = std::move(options.Admettre);
    D.Modificateurs.push_back(std::move(m));
    return *this;
  }
  // A setter whose writing is the table's own: the value and the fields
  // kept in step with it.
  template <class V>
  TDescripteur& Modificateur(std::uint8_t numero, V Rec::*membre,
                             std::function<void(Rec& article, const V& valeur)> ecrire,
                             TOptionsModificateur options = {}) {
    Modificateur(numero, membre, std::move(options));
    D.Modificateurs.back().Ecrire = [e = std::move(ecrire)](void* a, const void* v) {
      e(*static_cast<Rec*>(a), *static_cast<const V*>(v));
    };
    return *this;
  }
  // The table is a staging table of the imports (see TDescriptionTable::TableGEP).
  TDescripteur& TableGEP() {
    D.TableGEP = true;
    return *this;
  }
  // The words of the names of the table's commands besides the field words
  // of the setters (see TDescriptionTable::MotCommande).
  TDescripteur& MotsCommandes(std::string pluriel, WinTraitement::TGenreMot genre,
                              std::string mot = {}) {
    D.PlurielCommande = std::move(pluriel);
    D.GenreCommande = genre;
    D.MotCommande = std::move(mot);
    return *this;
  }

  // A dump field, numbered (3, 4...); its kind follows the member's type (a
  // declared reference shows as one) unless given.
  template <class V>
  TDescripteur& Decrire(int numero, std::string nom, V Rec::*membre) {
    TChampDecrit c;
    c.Numero = numero;
    c.Nom = std::move(nom);
    c.Memoire = OctetsFichier::Decalage(membre);
    c.Taille = static_cast<std::uint32_t>(sizeof(V));
    if constexpr (OctetsFichier::detail::EstChaine<V>::value)
      c.Genre = TGenreAffichage::Chaine;
    else if constexpr (std::is_same_v<V, bool>)
      c.Genre = TGenreAffichage::Booleen;
    else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
      c.Genre = TGenreAffichage::Entier;
    else if constexpr (std::is_integral_v<V>)
      c.Genre = TGenreAffichage::Cardinal;
    else
      static_assert(OctetsFichier::detail::EstChaine<V>::value,
                    "give this field's text with DecrireTexte");
    D.Champs.push_back(std::move(c));
    return *this;
  }
  template <class V>
  TDescripteur& Decrire(int numero, std::string nom, V Rec::*membre, TGenreAffichage genre) {
    Decrire(numero, std::move(nom), membre);
    D.Champs.back().Genre = genre;
    return *this;
  }
  // A dump field naming a record of the table given by another key than a
  // reference (see TChampDecrit::Designe).
  TDescripteur& DecrireDesignation(
      int numero, std::string nom, std::string table,
      std::function<std::optional<std::uint32_t>(const Rec& article)> designe,
      TEnsembleChamps champs) {
    TChampDecrit c;
    c.Numero = numero;
    c.Nom = std::move(nom);
    c.Genre = TGenreAffichage::Texte;
    c.TableDesignee = std::move(table);
    c.Designe = [d = std::move(designe)](const void* a) { return d(*static_cast<const Rec*>(a)); };
    c.Texte = [d = c.Designe](const void* a) { return std::to_string(d(a).value_or(0)); };
    c.ChampsDesignes = champs;
    D.Champs.push_back(std::move(c));
    return *this;
  }
  // A text field naming a record of a table by its key (a code): shown as
  // the text between quotes; with the records referred to, that record's
  // dump with the fields given follows.
  template <std::size_t N>
  TDescripteur& DecrireCle(int numero, std::string nom, ShortString<N> Rec::*membre,
                           std::string table,
                           std::function<std::optional<std::uint32_t>(const Rec& article)> designe,
                           TEnsembleChamps champs) {
    DecrireDesignation(numero, std::move(nom), std::move(table), std::move(designe), champs);
    TChampDecrit& c = D.Champs.back();
    c.MontreLaCle = true;
    c.Memoire = OctetsFichier::Decalage(membre);
    c.Taille = static_cast<std::uint32_t>(sizeof(ShortString<N>));
    c.Texte = [membre](const void* a) {
      return "'" + (static_cast<const Rec*>(a)->*membre).str() + "'";
    };
    return *this;
  }
  // A place in the numbering of the dump fields that shows nothing.
  TDescripteur& DecrireVide(int numero) {
    return DecrireTexte(numero, {}, [](const Rec&) { return std::string(); });
  }
  TDescripteur& DecrireTexte(int numero, std::string nom,
                             std::function<std::string(const Rec& article)> texte) {
    TChampDecrit c;
    c.Numero = numero;
    c.Nom = std::move(nom);
    c.Genre = TGenreAffichage::Texte;
    c.Texte = [t = std::move(texte)](const void* a) { return t(*static_cast<const Rec*>(a)); };
    D.Champs.push_back(std::move(c));
    return *this;
  }

  // A default record in the check of the default records (without `aller`
  // and `creer`: the table's default record and its creation).
  TDescripteur& EnregistrementParDefaut(std::string libelle, std::function<bool()> aller = {},
                                        std::function<bool()> creer = {}) {
    D.ParDefaut.push_back({std::move(libelle), std::move(aller), std::move(creer), {}});
    return *this;
  }
  // A check of the last default record.
  TDescripteur& ControleParDefaut(std::string erreur, std::function<bool(const Rec&)> correct,
                                  std::function<void(Rec&)> reparer,
                                  std::function<bool()> corriger = {}) {
    if (D.ParDefaut.empty())
      throw std::logic_error(D.Nom + " : contrôle hors de tout enregistrement par défaut");
    TControleParDefaut c;
    c.Erreur = std::move(erreur);
    c.Correct = [f = std::move(correct)](const void* a) { return f(*static_cast<const Rec*>(a)); };
    if (reparer) c.Reparer = [f = std::move(reparer)](void* a) { f(*static_cast<Rec*>(a)); };
    c.Corriger = std::move(corriger);
    D.ParDefaut.back().Controles.push_back(std::move(c));
    return *this;
  }
  // The check that the last default record is not extracted (its flag
  // cleared when repaired).
  TDescripteur& ControleNonExtrait(std::string erreur) {
    const std::int32_t drapeau = D.ChampExtraction;
    if (drapeau < 0) throw std::logic_error(D.Nom + " : table sans indicateur d'extraction");
    return ControleParDefaut(
        std::move(erreur),
        [drapeau](const Rec& a) { return reinterpret_cast<const std::uint8_t*>(&a)[drapeau] == 0; },
        [drapeau](Rec& a) { reinterpret_cast<std::uint8_t*>(&a)[drapeau] = 0; });
  }

  // A step of the cascade of a deletion: an effect of a referring table
  // ("<TABLE>.<Etape>"), or a routine of the table's own.
  TDescripteur& Cascade(std::string effet) {
    D.Cascade.push_back({std::move(effet), {}});
    return *this;
  }
  TDescripteur& Cascade(std::function<void(std::uint32_t numero)> routine) {
    D.Cascade.push_back({{}, std::move(routine)});
    return *this;
  }

  TDescriptionTable Description() && {
    const auto marquer = [this](std::vector<TDisposition>& dispositions, TGenreCodec genre) {
      for (TDisposition& d : dispositions)
        for (TCodec& c : d.Champs)
          for (const TReferenceTable& r : D.References)
            if (c.Memoire == r.Memoire && OctetsFichier::EstSimple(c.Genre) &&
                c.Genre != TGenreCodec::Constante && c.Genre != TGenreCodec::Zeros)
              c.Genre = genre;
    };
    marquer(D.Dispositions, TGenreCodec::Reference);
    marquer(D.DispositionsAncienFormat, TGenreCodec::Correspondance);
    for (TChampDecrit& c : D.Champs)
      for (const TReferenceTable& r : D.References)
        if (c.Memoire == r.Memoire && c.Genre != TGenreAffichage::Texte &&
            c.Genre != TGenreAffichage::LibelleReference)
          c.Genre = TGenreAffichage::Reference;
    return std::move(D);
  }

  TDescriptionTable D;

 private:
  TReferenceTable NouvelleReference(std::uint32_t Rec::*membre, std::string nom,
                                    TOptionsReference& options) {
    TReferenceTable r;
    r.Nom = std::move(nom);
    r.Memoire = OctetsFichier::Decalage(membre);
    r.PeutEtreVide = options.PeutEtreVide;
    r.SansParDefaut = options.SansParDefaut;
    r.NonVerifiee = options.NonVerifiee;
    r.InconnueVide = std::move(options.InconnueVide);
    r.InconnueParDefaut = options.InconnueParDefaut;
    r.ValeurPropre = std::move(options.ValeurPropre);
    r.SansCopie = options.SansCopie;
    r.SansCopieSelon = std::move(options.SansCopieSelon);
    r.Champ = options.Champ;
    r.GenreInconnu = options.GenreInconnu;
    r.ChampsDescription = options.ChampsDescription;
    if (options.Suppression != TSuppression::Aucune || options.Utilisation >= 0) {
      TEffetSuppression e;
      e.Etape = r.Nom;
      e.Action = options.Suppression;
      e.Routine = std::move(options.Routine);
      e.Filtre = std::move(options.Filtre);
      e.Bit = options.Utilisation;
      r.Effets.push_back(std::move(e));
    }
    return r;
  }

  TDisposition* courante_ = nullptr;
};

}  // namespace zem

// ---------------------------------------------------------------------------
// The named routines of a table, from the words its names are made of: the
// record type, the table word (Civilite), its plural (Civilites), the word
// after "Aller" (ALaCivilite, AuProfesseur, ALAlternance), the plural after
// "Nombre" (DeCivilites, DEleves), the ending of the current record (Courant
// or Courante), and the word of the default-record routines (Civilites when
// the table has several default records, Civilite when it has one). Written
// in the table's namespace, after nothing: it declares the unit (Unite(),
// defined by the table's source with its description) and every pattern
// routine over it.
#define ZEM_ROUTINES_TABLE(Rec, X, Xs, AuX, DeXs, Courant, XParDefaut)                             \
  using TArticleTable = Rec;                                                                       \
  ::zem::TTableDe<Rec>& Unite();                                                                   \
  inline void DeclarerTable##X() { Unite().Declarer(); }                                           \
  inline void DefinirIndex##X() { Unite().DefinirIndex(); }                                        \
  inline bool FixerDernierIdent##X(std::uint32_t valeur) {                                         \
    return Unite().FixerDernierIdent(valeur);                                                      \
  }                                                                                                \
  inline bool DernierIdent##X(std::uint32_t& valeur) { return Unite().LireDernierIdent(valeur); }  \
  inline std::uint32_t Taille##X(std::uint32_t n) { return Unite().Taille(n); }                    \
  inline void Initialiser##X(Rec& article) { Unite().Initialiser(&article); }                      \
  inline void Creer##XParDefaut##ParDefaut() { Unite().CreerParDefaut(); }                         \
  inline bool Lire##X(const void* fichier, void* article, std::int32_t position,                   \
                      std::int32_t passe) {                                                        \
    return Unite().LireCourante(fichier, article, position, passe);                                \
  }                                                                                                \
  inline bool Ecrire##X(void* article, void* fichier, std::int32_t position, std::int32_t passe) { \
    return Unite().Ecrire(article, fichier, position, passe);                                      \
  }                                                                                                \
  inline bool Est##X##ParDefaut() { return Unite().EstParDefaut(); }                               \
  inline bool Aller##AuX##ParDefaut() { return Unite().AllerAuParDefaut(); }                       \
  inline std::uint32_t Numero##X##ParDefaut() { return Unite().NumeroParDefaut(); }                \
  inline bool Aller##AuX(std::uint32_t numero) { return Unite().AllerA(numero); }                  \
  inline bool Aller##AuX##DIdent(std::uint32_t ident) { return Unite().AllerADIdent(ident); }      \
  inline bool Aller##AuX##DePosition(std::int32_t position) {                                      \
    return Unite().AllerADePosition(position);                                                     \
  }                                                                                                \
  inline std::uint32_t Ident##X(std::uint32_t numero) { return Unite().Ident(numero); }            \
  inline std::uint32_t Numero##X##DIdent(std::uint32_t ident) {                                    \
    return Unite().NumeroDIdent(ident);                                                            \
  }                                                                                                \
  inline bool Existe##X(std::uint32_t numero) { return Unite().Existe(numero); }                   \
  inline bool ExisteIdent##X(std::uint32_t ident) { return Unite().ExisteIdent(ident); }           \
  inline std::uint32_t Nombre##DeXs() { return Unite().Nombre(); }                                 \
  inline bool Parcourir##Xs(std::uint32_t index, const std::function<bool()>& action) {            \
    return Unite().Parcourir(index, action);                                                       \
  }                                                                                                \
  inline bool AppliquerAux##Xs(::zem::TListeNumeros& liste, const std::function<bool()>& action) { \
    return Unite().AppliquerAux(liste, action);                                                    \
  }                                                                                                \
  inline bool Inserer##X##Courant() { return Unite().InsererCourant(); }                           \
  inline bool Supprimer##X##Courant(bool forcer) { return Unite().SupprimerCourant(forcer); }      \
  inline bool Supprimer##X(std::uint32_t numero, bool forcer) {                                    \
    return Unite().Supprimer(numero, forcer);                                                      \
  }                                                                                                \
  inline bool Supprimer##Xs(::zem::TListeNumeros& liste) { return Unite().SupprimerListe(liste); } \
  inline std::uint32_t Utilisations##X##Courant(std::uint32_t masque) {                            \
    return Unite().Utilisations(masque);                                                           \
  }                                                                                                \
  inline bool Verifier##X##Courant(bool corriger, bool signaler) {                                 \
    return Unite().VerifierCourant(corriger, signaler);                                            \
  }                                                                                                \
  inline bool Verifier##XParDefaut##ParDefaut(bool corriger, bool signaler) {                      \
    return Unite().VerifierParDefaut(corriger, signaler);                                          \
  }                                                                                                \
  inline bool VerifierTable##X(bool corriger, bool signaler) {                                     \
    return Unite().VerifierTable(corriger, signaler);                                              \
  }                                                                                                \
  inline std::string Decrire##X##Courant(const ::zem::TEnsembleChamps& champs,                     \
                                         std::string_view texte, int indentation, bool enIdents,   \
                                         bool avecReferences) {                                    \
    return Unite().DecrireCourant(champs, texte, indentation, enIdents, avecReferences);           \
  }                                                                                                \
  inline std::string Decrire##X(std::uint32_t numero, const ::zem::TEnsembleChamps& champs,        \
                                std::string_view texte, int indentation, bool enIdents,            \
                                bool avecReferences) {                                             \
    return Unite().Decrire(numero, champs, texte, indentation, enIdents, avecReferences);          \
  }                                                                                                \
  inline bool Fusionner##Xs(::zem::TNetXi& source, ::zem::TNetXi& cible,                           \
                            ::zem::TContexteFusion& contexte) {                                    \
    return Unite().Fusionner(source, cible, contexte);                                             \
  }                                                                                                \
  inline void Lire##Xs##AncienFormat(::zem::TFluxFichier& flux, std::uint32_t nombre,              \
                                     bool stocker) {                                               \
    Unite().LireAncienFormat(flux, nombre, stocker);                                               \
  }                                                                                                \
  static_assert(true, "")

// <Champ>XCourant and <Champ>X: a field of the current record, of a record
// (position kept); a counted string as a text, the empty value for no record.
#define ZEM_CHAMP_TABLE(Champ, X, Courant)                                                  \
  inline auto Champ##X##Courant() { return Unite().ValeurCourante(&TArticleTable::Champ); } \
  inline auto Champ##X(std::uint32_t numero) {                                              \
    return Unite().Valeur(numero, &TArticleTable::Champ);                                   \
  }                                                                                         \
  static_assert(true, "")

// Texte<Champ>XCourant: the field's text of the kind given (Booleen, Duree,
// Reference...).
#define ZEM_TEXTE_CHAMP_TABLE(Champ, X, Courant, Genre)                                \
  inline std::string Texte##Champ##X##Courant() {                                      \
    return Unite().TexteCourant(&TArticleTable::Champ, ::zem::TGenreAffichage::Genre); \
  }                                                                                    \
  static_assert(true, "")

// Modifier<Champ>XCourant and Modifier<Champ>X: through the setter of field
// `numero` of the description.
#define ZEM_MODIFIER_TABLE(Champ, X, Courant, numero)                                       \
  inline bool Modifier##Champ##X##Courant(                                                  \
      ::zem::UniteTable::ParametreDe<decltype(TArticleTable::Champ)> valeur) {              \
    return Unite().Modifier(numero, decltype(TArticleTable::Champ)(valeur));                \
  }                                                                                         \
  inline bool Modifier##Champ##X(                                                           \
      std::uint32_t numeroArticle,                                                          \
      ::zem::UniteTable::ParametreDe<decltype(TArticleTable::Champ)> valeur) {              \
    return Unite().Modifier(numeroArticle, numero, decltype(TArticleTable::Champ)(valeur)); \
  }                                                                                         \
  static_assert(true, "")

// Modifier<Champ>Xs: the by-list variant (command nn + 1).
#define ZEM_MODIFIER_LISTE_TABLE(Champ, Xs, numero)                                      \
  inline bool Modifier##Champ##Xs(                                                       \
      ::zem::TListeNumeros& liste,                                                       \
      ::zem::UniteTable::ParametreDe<decltype(TArticleTable::Champ)> valeur) {           \
    return Unite().ModifierListe(liste, numero, decltype(TArticleTable::Champ)(valeur)); \
  }                                                                                      \
  static_assert(true, "")

// Verifier<Ref>XCourant, Retablir<Ref>XCourant (true when changed),
// ParcourirXsDe<Ref> and ParcourirXsDe<Ref>Courant over a declared
// reference. ZEM_REFERENCE_TABLE_ACTION: the same, Retablir<Ref>XCourant
// always answering false, as a walk's action that never stops the walk.
#define ZEM_REFERENCE_TABLE(Ref, Champ, X, Xs, Courant) \
  ZEM_REFERENCE_TABLE_RESULTAT(Ref, Champ, X, Xs, Courant, change)
#define ZEM_REFERENCE_TABLE_ACTION(Ref, Champ, X, Xs, Courant) \
  ZEM_REFERENCE_TABLE_RESULTAT(Ref, Champ, X, Xs, Courant, ((void)change, false))
#define ZEM_REFERENCE_TABLE_RESULTAT(Ref, Champ, X, Xs, Courant, Resultat)                        \
  inline bool Verifier##Ref##X##Courant(bool corriger, bool signaler) {                           \
    return Unite().VerifierReferenceCourante(&TArticleTable::Champ, corriger, signaler);          \
  }                                                                                               \
  inline bool Retablir##Ref##X##Courant() {                                                       \
    const bool change = Unite().RetablirReferenceCourante(&TArticleTable::Champ);                 \
    return Resultat;                                                                              \
  }                                                                                               \
  inline bool Parcourir##Xs##De##Ref(std::uint32_t numero, const std::function<bool()>& action) { \
    return Unite().ParcourirDe(&TArticleTable::Champ, numero, action);                            \
  }                                                                                               \
  inline bool Parcourir##Xs##De##Ref##Courant(const std::function<bool()>& action) {              \
    return Unite().ParcourirDeCourant(&TArticleTable::Champ, action);                             \
  }                                                                                               \
  static_assert(true, "")

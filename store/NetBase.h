#pragma once
// The open bases and the registry of their tables, and the base file that a
// base is read from and written to.
//
// A base (TNetBase) is the ordered list of its tables (TNetXi). Each table unit
// declares its table to the base of the current base number with
// DeclarerTable, giving the address of its store handle for that base, its
// file record buffer, its file record size and its name, then sets the
// callbacks through which it converts its records (SurLire, SurEcrire...).
// The base then reads its file into the tables' stores (Charger) and writes
// them back (Enregistrer).
//
// The base file (every integer little-endian):
//   0    prefix (20 bytes): 0xBDED, 2 free bytes, H = 276, E, T = 208, C = 8
//   20   header (H): the version record of the writer (272 bytes), then the
//        number N of table headers
//   20+H extra data (E bytes): the base's parameter block, through the
//        extra-data hooks
//   then N table headers (T bytes each): name (129), 3 zeros, record size S,
//        first chunk, last chunk, the table's counter, 60 zeros
//   then the chunks: length (C + slots x S), next chunk, the records in the
//        table's file layout, then the free slots (S bytes of 0xFF each)
//
// Reading trusts nothing in the file: every size, count, position and chunk
// chain is checked against the file before use, and a file that does not hold
// together fails the read with a reason (MessageEchecLecture), never a crash,
// a hang or a huge allocation. Saving writes a work file, puts it on disk,
// keeps the previous file as ".BAK" and replaces the base by a rename, so that
// the base's name always holds a whole base, the previous one or the new one.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/ObjetInterfacable.h"
#include "framework/Version.h"
#include "store/FluxFichier.h"
#include "store/Traces.h"

namespace zem {

class TAssociationStringCardinal;
class TNetBase;
class TNetXi;
class TNoeudXML;

namespace NetBase {

inline constexpr int NombreBases = 40;
inline constexpr std::uint16_t Marque = 0xBDED;
inline constexpr std::uint32_t TaillePrefixe = 20;
inline constexpr std::uint32_t TailleEntete = 276;
inline constexpr std::uint32_t TailleVersion = 272;  // the version record at the head of the header
inline constexpr std::uint32_t TailleEnteteTable = 208;
inline constexpr std::uint32_t TailleEnteteBloc = 8;
inline constexpr std::size_t LongueurNomTable = 128;
// A table's header keeps 32-bit counters from byte 144 to its end: the
// first is the last Ident given; a table may keep further ones after it.
inline constexpr std::uint32_t DebutCompteurs = 144;
inline constexpr std::size_t NombreCompteurs = (TailleEnteteTable - DebutCompteurs) / 4;
// The extra-data writer is given this limit.
inline constexpr std::int32_t LimiteDonnees = 2147483647;

// The number of slots a table of n records is given in the file: records and
// free slots, by steps of 5 (below 25 records), 10 (below 70), 20 (below
// 500), 50 (below 1,000) and 100; always at least two free slots.
std::uint32_t NombreEmplacements(std::uint32_t n);

}  // namespace NetBase

// The 20 bytes at the head of a base file.
struct TPrefixeFichier {
  std::uint16_t Marque = 0;
  std::uint32_t TailleEntete = 0;       // H
  std::uint32_t TailleDonnees = 0;      // E
  std::uint32_t TailleEnteteTable = 0;  // T
  std::uint32_t TailleEnteteBloc = 0;   // C
};

// What a merge hands to its hooks and to the tables' merge callbacks.
struct TContexteFusion {
  std::int32_t BaseSource = -1;  // index in NetBase::Bases
  std::int32_t BaseCible = -1;
  std::uint8_t ModeDemande = 0;  // 1 a merge, 3 a conversion
  std::uint8_t ModeCourant = 0;  // 0, then the mode asked
  void* Donnees = nullptr;       // the caller's data
  bool Resultat = true;
};

// Merge phases (modes) 0 to 7 in which a table takes part: {1, 3} at creation.
using TModesFusion = Ensemble<0, 7>;

// How a table's records were read back from the last file read: records
// refused by the table's converter (unresolved reference) or by its store
// (duplicate unique key) are not lost silently.
struct TPerteLecture {
  std::string Table;
  std::uint32_t Lus = 0;      // records found in the file
  std::uint32_t Inseres = 0;  // records taken into the store
  // The names of the records left out because the table already held a
  // record of the same key (names told apart only by letter case or accents
  // where the table's index is not).
  std::vector<std::string> Doublons;
  // The records of a table without names (pairs of a table of links) left
  // out because the table already held the same key: counted only.
  std::uint32_t DoublonsSansNom = 0;
  // The records a conversion deleted because they named data the file did
  // not hold (a wrong link goes rather than name another record).
  std::uint32_t Supprimes = 0;
};

// Reads and writes the variable that holds the address of a table's store
// (the entry of the table unit's 40-entry handle array for this base).
class TAccesHandle {
 public:
  TAccesHandle() = default;
  template <class T>
  static TAccesHandle De(T** variable) {
    TAccesHandle a;
    a.adresse_ = variable;
    a.lire_ = [](void* v) -> void* { return *static_cast<T**>(v); };
    a.ecrire_ = [](void* v, void* valeur) { *static_cast<T**>(v) = static_cast<T*>(valeur); };
    return a;
  }
  bool Defini() const { return adresse_ != nullptr; }
  const void* Adresse() const { return adresse_; }
  void* Lire() const { return adresse_ ? lire_(adresse_) : nullptr; }
  void Ecrire(void* valeur) const {
    if (adresse_) ecrire_(adresse_, valeur);
  }

 private:
  void* adresse_ = nullptr;
  void* (*lire_)(void*) = nullptr;
  void (*ecrire_)(void*, void*) = nullptr;
};

// One table declared to a base.
class TNetXi : public TObject {
 public:
  // The callbacks of the table unit. `handle` is the table's store (its
  // buffer holds the current record); `disque` the file record buffer;
  // `position` the byte position of the record's slot in the file; `mode` 0
  // when reading, 1 when writing.
  //
  // Fills the store's buffer from a file record of the file's version (its
  // Position field := position, its Ident copied, referenced Idents turned
  // into record numbers); false refuses the record.
  using TSurLire = std::function<bool(const void* disque, void* handle, std::int32_t position,
                                      std::int32_t mode)>;
  // Fills the zero-filled file record in the current layout from the current
  // record (record numbers turned into Idents) and sets the buffer's Position.
  using TSurEcrire =
      std::function<bool(void* handle, void* disque, std::int32_t position, std::int32_t mode)>;
  using TSurApresLectureArticle = std::function<void(const void* disque, void* handle,
                                                     std::int32_t position, std::int32_t mode)>;
  // The table's counter (last Ident given) read from its header: false leaves
  // the table unread.
  using TSurFixerDernierIdent = std::function<bool(std::uint32_t compteur)>;
  // The table's counter, to write in its header.
  using TSurDernierIdent = std::function<bool(std::uint32_t& compteur)>;
  // The counters of the header after the first (last Ident), as read from
  // the file, and to write in it (zeros unless the table fills them).
  using TSurFixerCompteurs = std::function<void(std::span<const std::uint32_t> compteurs)>;
  using TSurCompteurs = std::function<void(std::span<std::uint32_t> compteurs)>;
  using TSurTable = std::function<void(TNetXi& table)>;
  using TSurAvantLecture = std::function<bool(TNetXi& table, bool)>;
  using TSurApresLecture = std::function<bool(TNetXi& table)>;
  using TSurChercherParPosition = std::function<bool(std::int32_t position)>;
  using TSurVerifierTable = std::function<bool(bool corriger, bool signaler)>;
  using TSurRestaurerInstantane = std::function<void(TNetXi& table, bool garder)>;
  using TSurFusion = std::function<bool(TNetXi& source, TNetXi& cible, TContexteFusion& contexte)>;
  using TSurApresFusion =
      std::function<void(TNetXi& source, TNetXi& cible, TContexteFusion& contexte)>;

  // Make current the record whose file position is given (not called here).
  TSurChercherParPosition SurChercherParPosition;
  // The name of the record in the store's buffer (told in the report of the
  // records a read could not keep); absent: no name.
  std::function<std::string()> SurNommerArticle;
  TSurFixerDernierIdent SurFixerDernierIdent;
  TSurDernierIdent SurDernierIdent;
  TSurFixerCompteurs SurFixerCompteurs;
  TSurCompteurs SurCompteurs;
  // Creates the default records that must always exist (leaving those that
  // exist already alone).
  TSurTable SurCreerParDefaut;
  // Creates the store and its indexes into the handle variable of the current base.
  TSurTable SurCreerStock;
  // Before the store is destroyed by RecreerStock.
  TSurTable SurAvantDestruction;
  // When set, they replace the registry's own copy, drop and restore of the store.
  TSurTable SurPrendreInstantane;
  TSurTable SurAbandonnerInstantane;
  TSurRestaurerInstantane SurRestaurerInstantane;
  // The table's integrity check (not called here).
  TSurVerifierTable SurVerifierTable;
  TSurLire SurLire;
  TSurEcrire SurEcrire;
  // Before the records are read (given true): false fails the whole read.
  TSurAvantLecture SurAvantLecture;
  // After the records are read: false fails the whole read.
  TSurApresLecture SurApresLecture;
  // Before the merge callback: false skips the table and stops the merge.
  TSurFusion SurVerifierFusion;
  TSurFusion SurFusionner;
  // After the merge callback, also when it failed or raised.
  TSurApresFusion SurApresFusion;
  // After each record the read converter accepted, inserted or not.
  TSurApresLectureArticle SurApresLectureArticle;
  // The reload step of the table (not called here).
  TSurTable SurRetrouverArticle;
  // The merge phases in which the table takes part.
  TModesFusion ModesDeFusion;

  TNetXi(TNetBase* base, std::string_view nom);
  ~TNetXi() override;
  const char* NomClasse() const override { return "TNetXi"; }

  const std::string& Nom() const { return nom_; }
  TNetBase* Base() const { return base_; }
  // The record size of the file being read or written.
  std::uint32_t TailleArticle() const { return tailleArticle_; }
  std::uint32_t TailleDeclaree() const { return tailleDeclaree_; }
  void* TamponDisque() const { return tamponDisque_; }
  // The table's store (nil when none).
  void* Handle() const { return acces_.Lire(); }
  // Gives the table a store (which becomes one of its base's tables) or none.
  void DefinirHandle(void* handle) const;
  const TAccesHandle& AccesHandle() const { return acces_; }
  // The copy of the store taken by a snapshot (nil when none).
  void* Instantane() const { return instantane_; }
  // The file positions of the table's free slots (recorded while reading or writing).
  const TListeNumeros& EmplacementsLibres() const { return libres_; }
  // The 1-based place of the table's header in the current file; 0 when absent.
  std::uint32_t NumeroEmplacement() const { return emplacement_; }
  void DefinirNumeroEmplacement(std::uint32_t numero) { emplacement_ = numero; }
  std::uint32_t NombreArticles() const;

  // Destroys the store (after SurAvantDestruction), then SurCreerStock; the
  // new store is one of its base's tables.
  void RecreerStock();
  // Destroys the store and clears its handle (nothing when there is none).
  void DetruireStock();
  // SurCreerParDefaut.
  void InitialiserParDefaut();
  void SauverPosition();
  void RestaurerPosition();
  // Called by the table units after every change of a record; changes reach
  // the file only when the whole base is saved, so it does nothing.
  void EcrireModification(std::int32_t mode, std::int32_t position);

 private:
  friend class TNetBase;

  void Declarer(void* tamponDisque, const TAccesHandle& acces, std::uint32_t taille,
                std::string_view nom);
  void ViderEmplacementsLibres();
  void AjouterEmplacementLibre(std::uint32_t position);

  TNetBase* base_;
  std::string nom_;
  std::uint32_t tailleArticle_ = 0;
  std::uint32_t tailleDeclaree_ = 0;
  void* tamponDisque_ = nullptr;
  TAccesHandle acces_;
  void* instantane_ = nullptr;
  TListeNumeros libres_;
  std::uint32_t emplacement_ = 0;
};

class TNetBase : public TObject {
 public:
  // A hook answering true lets the operation go on; an absent hook counts as true.
  using THookBase = std::function<bool(TNetBase& base)>;
  using THookInstantane = std::function<bool(TNetBase& base, bool garder)>;
  using THookFusion =
      std::function<bool(TNetBase& source, TNetBase& cible, TContexteFusion& contexte)>;
  // Fills the header of a file being created (the program's version record).
  using THookEntete = std::function<void(std::span<std::uint8_t, NetBase::TailleEntete> entete)>;
  // Reads the extra data: the stream is placed after the header, with E bytes.
  using TLecteurDonnees = std::function<bool(TFluxFichier& flux, std::uint32_t taille)>;
  // Writes the extra data at the stream's position, within the limit.
  using TEcrivainDonnees = std::function<bool(TFluxFichier& flux, std::int32_t limite)>;

  THookEntete SurRemplirEntete;
  THookBase ApresRecreationTables;
  THookBase AvantDestructionTables;
  THookBase AvantReinitialisationTables;
  THookBase AvantSauvegardePositions;
  THookBase ApresRestaurationPositions;
  THookBase AvantLecture;
  THookBase ApresLecture;
  THookBase AvantInstantane;
  THookBase ApresInstantane;
  THookBase AvantAbandonInstantane;
  THookBase ApresAbandonInstantane;
  THookInstantane AvantRestaurationInstantane;
  THookInstantane ApresRestaurationInstantane;
  THookFusion AvantPhaseFusion;
  THookFusion ApresPhaseFusion;
  TLecteurDonnees LecteurDonnees;
  TEcrivainDonnees EcrivainDonnees;

  // An empty base; the default extension is kept in lower case (".zem").
  explicit TNetBase(std::string_view extensionParDefaut);
  ~TNetBase() override;
  const char* NomClasse() const override { return "TNetBase"; }

  const std::string& NomFichier() const { return nomFichier_; }
  const std::string& ExtensionParDefaut() const { return extension_; }
  const TPrefixeFichier& Prefixe() const { return prefixe_; }
  bool AInstantane() const { return instantane_; }

  // Registers a table, or resets the table of that name (case ignored) when
  // it is declared already: its free-slot list, its slot number and every
  // callback are cleared (the table unit sets them again right after), its
  // merge phases are kept. The name is cut to 128 characters; an empty one
  // becomes the table's number.
  template <class T>
  TNetXi* DeclarerTable(void* tamponDisque, T** handle, std::uint32_t taille,
                        std::string_view nom) {
    return DeclarerTable(tamponDisque, TAccesHandle::De(handle), taille, nom);
  }
  TNetXi* DeclarerTable(void* tamponDisque, const TAccesHandle& acces, std::uint32_t taille,
                        std::string_view nom);
  // The table of that 1-based number; nil past the end.
  TNetXi* Table(std::int32_t numero) const;
  // The table of that name, case ignored (the name cut to 128 characters).
  TNetXi* TableParNom(std::string_view nom) const;
  std::int32_t NombreTables() const { return static_cast<std::int32_t>(tables_.size()); }
  // 0..39, or -1 when the base is not in NetBase::Bases.
  std::int32_t IndiceDansBases() const;

  // Reads a base file into the declared tables (see the file's comment).
  bool Charger(std::string_view nomFichier);
  // Reads the prefix, the header and the extra data of a file, not its tables.
  bool LireEntete(std::string_view nomFichier);
  // Reads the version record of a base file without any base: of the named
  // file (".ZEM" added to a name without extension), or of the stream given.
  static bool LireEnteteFichier(std::string_view nomFichier, TypeVersion& version,
                                TFluxFichier* flux = nullptr);
  // Writes a new file: prefix, header, extra data and empty table headers.
  bool CreerFichier(std::string_view nomFichier);
  // Saves every table. A normal save gives the name the default extension and
  // the base takes it; a copy (archives, conversions) leaves the base's name
  // and its records' file positions as they were.
  bool Enregistrer(std::string_view nomFichier, bool copie);

  // Why the last read failed, in the user's words (empty after a success).
  const std::string& MessageEchecLecture() const { return messageEchec_; }
  // The tables of the last file read that lost records.
  const std::vector<TPerteLecture>& PertesLecture() const { return pertes_; }
  // A reading of another kind starting (an old-format file): the losses of
  // the file read before are not this file's.
  void OublierPertesLecture() { pertes_.clear(); }
  // A record of the table left out by a reader because the table holds one
  // of the same key already: told with the other records not kept (by its
  // name, or counted when the record has none).
  void NoterDoublon(std::string_view table, std::string nom);
  // A record of the table deleted by the conversion of the file read,
  // because it named data the file does not hold: told with the others.
  void NoterSuppression(std::string_view table);

  void ReinitialiserTables();
  void RecreerTables();
  void DetruireTables();
  void PrendreInstantane();
  void AbandonnerInstantane();
  void RestaurerInstantane(bool garder);
  void SauverPositions();
  void RestaurerPositions();
  // Merges the source base's tables into this one: phase 0, then the phase
  // asked (0 to 3).
  bool Fusionner(TNetBase* source, std::uint8_t phase, void* donnees);
  // Under the node: TEST holding BASE, with IDENTIFIANT, the four numbers of
  // the version of the base file (VERSION, SOUSVERSION, RELEASE,
  // SOUSRELEASE) and TABLES, one TABLE per table with its NOM and NBARTICLES.
  void EcrireResumeXML(const TNoeudXML& noeud, std::string_view identifiant) const;
  // Associates every table's name with its number of records.
  void CompterArticles(TAssociationStringCardinal& compteurs) const;
  // Closes the stream, frees every table entry and empties the list.
  void LibererTables();

  // The file stream, open only inside the reading and writing operations.
  bool OuvrirFlux(std::string_view nom, TModeFlux mode);
  void FermerFlux();
  bool FluxOuvert() const { return flux_.Ouvert(); }
  bool Positionner(std::int64_t position);
  bool Lire(void* tampon, std::size_t n);
  // Raises TExceptionWriteStream on a short write.
  void Ecrire(const void* tampon, std::size_t n);

 private:
  struct TEnteteTable;
  bool LirePrefixeEtEntete(std::uint32_t& nombreTables);
  bool LireDonnees();
  bool LireTables(std::uint32_t nombreTables);
  bool LireTable(TNetXi& table, const TEnteteTable& entete);
  bool EcrireTable(TNetXi& table, bool copie);
  bool Echec(const std::string& raison);
  std::int64_t PositionEnteteTable(std::uint32_t numero) const;
  std::string NomFichierLecture(std::string_view nom) const;
  std::string NomFichierEnregistrement(std::string_view nom) const;
  void SignalerEchecEcriture(const std::string& texte) const;
  // The losses of a table, noted first when it has none yet.
  TPerteLecture& PerteDe(std::string_view table);

  std::string nomFichier_;
  std::string extension_;
  TFluxFichier flux_;
  TPrefixeFichier prefixe_;
  std::vector<std::unique_ptr<TNetXi>> tables_;
  // The tables' places by name, kept with tables_: by the exact name; by a
  // name of printable ASCII folded to capitals (the comparison of names
  // tells such names apart as that fold does); and, in order, the places of
  // the tables of other names, which are compared one by one.
  std::unordered_map<std::string, std::size_t> parNom_;
  std::unordered_map<std::string, std::size_t> parNomCapitales_;
  std::vector<std::size_t> autresNoms_;
  void IndexerNom(std::size_t place);
  void OublierNom(std::size_t place);
  bool instantane_ = false;
  // Reading: the file's size, the end of the table headers, the chunks seen.
  std::int64_t tailleFichier_ = 0;
  std::int64_t finEntetes_ = 0;
  std::map<std::int64_t, std::int64_t> blocsLus_;
  std::string messageEchec_;
  std::vector<TPerteLecture> pertes_;
};

namespace NetBase {

// The open bases, by base number; nil when free.
inline std::array<std::unique_ptr<TNetBase>, NombreBases> Bases;
// The base every table unit works on.
inline std::int32_t BaseCourante = 0;
// Set while a merge or conversion opens a second base: no ".CFG" file is read
// or written then.
inline bool SansConfiguration = false;
// True when the last Charger or LireEntete failed.
inline bool EchecLecture = false;
// Left by the extra-data reader when it refuses the block of the file being
// read: a code for the opening routine (0 none, 3 the base was written by a
// later version of the program) and what was wrong, in the user's words,
// added to the failure message. Both are cleared before the block is read.
inline std::int32_t CodeEchecDonnees = 0;
inline std::string DetailEchecDonnees;
// Told, after a table is read, when some of its records were not kept (the
// losses are kept with the base, PertesLecture, and reported by the opening:
// none by default, which tests replace).
struct TServices {
  std::function<void(TNetBase& base, TNetXi& table, std::uint32_t lus, std::uint32_t inseres)>
      NotificationPertes;
};
inline TServices Services;

// The base of a number (nil when free or out of range); of the current number.
TNetBase* Base(std::int32_t numero);
TNetBase* Courante();

// The change counter of a base number: the stores of its tables are one
// group of the record store (Xi::Rattacher), so that every change of one of
// their records raises it; so do a table given another store or left
// without one, and a file read into the base. It never goes back, whatever
// base comes into the number: a model built from a base's tables is out of
// date when the counter differs from the value it was built at. 0 for a
// number out of range.
std::uint64_t Modification(std::int32_t base);
// Makes a store one of the tables of a base number (nothing for a number
// out of range).
void RattacherStock(void* handle, std::int32_t base);
// Raises the counter of a base number.
void SignalerModification(std::int32_t base);

// Frees the 40 bases (program end).
void LibererBases();

void Initialiser();
void Finaliser();

}  // namespace NetBase

}  // namespace zem

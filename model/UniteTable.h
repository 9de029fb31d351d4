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
//     their offsets (field codecs; never a copy of a whole struct);
//   - its own indexes (index 1 Ident and index 2 Position always exist);
//   - its references to other tables (a record number in memory, the Ident of
//     the referenced record in the file, 0 for none);
//   - the fields of its dump, its default records and the few behaviours of
//     its own (hooks: cascade of a deletion, usage tests, merge conversions...).
// One TUniteTable object per table carries the per-base state (store handle,
// registration, last Ident of each of the 40 bases) and does everything the
// description implies. A table unit states only what differs.
//
// A table whose unit is not written yet is declared by name and record size
// only (DescriptionBrute): its records are kept as the bytes of the file, so
// that a base goes through reading and writing unchanged.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "framework/Version.h"
#include "store/Comparai.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/Traces.h"

namespace zem {

class TUniteTable;

// Field numbers of a dump: 0 the record number, 1 Position, 2 Ident, then the
// table's own fields in record order from 3.
using TEnsembleChamps = Ensemble<0, 255>;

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
constexpr TBorneVersion AvantVersion(std::uint32_t version, std::uint32_t sousVersion,
                                     std::uint32_t release) {
  return {{version, sousVersion, release, 0}, 3};
}
constexpr TBorneVersion AvantVersion(std::uint32_t version, std::uint32_t sousVersion,
                                     std::uint32_t release, std::uint32_t sousRelease) {
  return {{version, sousVersion, release, sousRelease}, 4};
}

// How one field goes between the memory record and a file record.
enum class TGenreCodec : std::uint8_t {
  Entier,     // signed little-endian integer of 1, 2, 4 or 8 bytes on either side
  Cardinal,   // unsigned, likewise
  Octets,     // bytes as they stand (reals, dates, week sets, arrays, flags)
  Chaine,     // a counted string: length byte, then characters; cut to the smaller capacity
  Reference,  // a record number in memory, the referenced record's Ident in the file
  Constante,  // nothing in the file: the memory field takes Valeur (what an older layout lacks)
};

struct TCodec {
  TGenreCodec Genre = TGenreCodec::Octets;
  std::uint32_t Memoire = 0;        // offset in the memory record
  std::uint32_t TailleMemoire = 0;  // bytes in memory (a string: capacity + 1)
  std::uint32_t Fichier = 0;        // offset in the file record
  std::uint32_t TailleFichier = 0;  // bytes in the file (a string: capacity + 1)
  std::int64_t Valeur = 0;          // Constante
};

// One file layout of a table.
struct TDisposition {
  TBorneVersion Borne;  // none for the current layout
  std::uint32_t Taille = 0;
  std::vector<TCodec> Champs;
  // After the fields are decoded: values whose unit or meaning changed, fields
  // the layout lacks; false refuses the record.
  std::function<bool(const std::uint8_t* fichier, void* article)> ApresDecodage;
  // Registry steps used by this layout only (absent for the others).
  TNetXi::TSurAvantLecture AvantLecture;
  TNetXi::TSurApresLectureArticle ApresLectureArticle;
};

struct TSegmentIndex {
  std::uint32_t Memoire = 0;
  std::uint32_t Longueur = 0;
  TComparateur Comparateur = nullptr;
};

struct TIndexTable {
  bool Unique = false;
  std::vector<TSegmentIndex> Segments;
};

// A reference from the table's records to the records of another table.
struct TReferenceTable {
  std::string Nom;            // its name in check messages ("NumeroCivilite")
  std::uint32_t Memoire = 0;  // offset of the record number (uint32) in the record
  TUniteTable& (*Cible)() = nullptr;
  // When set, the table referred to by this record (nil: the record holds
  // no such reference), for references whose table depends on another field.
  TUniteTable* (*CibleSelon)(const void* article) = nullptr;
  bool PeutEtreVide = false;  // 0 is a valid value
  // The number of its setter's field (its command code 0x80TT02nn), by which
  // a check resets it to the referenced table's default record; -1: none, so
  // a bad value cannot be corrected.
  std::int32_t Champ = -1;
  // The referenced record's fields in a dump with references (empty: that
  // table's label fields).
  TEnsembleChamps ChampsDescription;

  // The table referred to by a record (nil when it holds none).
  TUniteTable* CibleDe(const void* article) const;
};

enum class TGenreAffichage : std::uint8_t {
  Chaine,     // Nom = 'texte';
  Entier,     // Nom = -12;
  Cardinal,   // Nom = 12;
  Booleen,    // Nom = vrai;
  Reference,  // Nom = record number (its Ident with EnIdents);
  Texte,      // Nom = what the field's own function gives;
};

struct TChampDecrit {
  std::string Nom;
  TGenreAffichage Genre = TGenreAffichage::Entier;
  std::uint32_t Memoire = 0;
  std::uint32_t Taille = 0;
  std::function<std::string(const void* article)> Texte;
};

// A kind of use of a record by other tables: the bit of the usage mask and
// the test on the current record.
struct TUtilisation {
  int Bit = 0;
  std::function<bool()> Test;
};

struct TDescriptionTable {
  std::string Nom;         // registered name, exactly as written in the file
  std::uint8_t Code = 0;   // table code of the command codes
  std::string Mot;         // first word of a record's dump ("Civilité")
  std::string MotInconnu;  // word of the unknown-record text ("Civilite")
  std::string Libelle;     // the table in check messages, with its article ("la civilité")
  std::uint32_t TailleArticle = 0;  // memory record size
  // [0] the current layout; then the older ones by increasing bound.
  std::vector<TDisposition> Dispositions;
  std::vector<TIndexTable> Index;           // indexes 3 and above
  std::vector<TReferenceTable> References;  // in the order of the checks
  std::vector<TChampDecrit> Champs;         // dump fields 3 and above
  TEnsembleChamps ChampsIdentification{0};  // fields of the record in check messages
  TEnsembleChamps ChampsLibelle{0};         // fields when another table's dump shows it
  TModesFusion ModesDeFusion{1, 3};
  // Files earlier than this hold the table in a layout this declaration does
  // not know: reading a record of such a file fails the whole read, rather
  // than take bytes it does not understand or leave the record out.
  TBorneVersion LectureImpossibleAvant;
  bool SansReinitialisation = false;  // registers no default-records step
  bool Brute = false;                 // records kept as file bytes: no merge
  // The fields still settable on a default record.
  TEnsembleChamps ChampsModifiablesParDefaut;
  // Offset of the extraction flag (one byte) that merged records get; -1: none.
  std::int32_t ChampExtraction = -1;

  // Behaviours of the table's own (all optional).
  std::function<void(void* article)> Initialiser;  // non-zero defaults, after zero-filling
  std::function<void()> CreerParDefaut;            // creates each default record
  std::function<bool(const void* article)> EstParDefaut;
  std::function<bool()> AllerAuParDefaut;  // makes the (first) default record current
  std::function<bool(bool corriger, bool signaler)> VerifierParDefaut;
  // Further checks of the current record after its references.
  std::function<bool(bool corriger, bool signaler)> VerifierAutres;
  std::function<void()> ApresCreation;  // after CreerX made a record (current)
  std::function<void()> Cascade;        // the other tables' records of the current one
  std::function<void(std::uint32_t numero)> ApresSuppression;
  std::vector<TUtilisation> Utilisations;
  // Merge: values that depend on the base's grid; the key search after a
  // refused insertion (default: the index that refused it).
  std::function<void(void* article, const TContexteFusion& contexte)> ConvertirPourFusion;
  std::function<bool()> AllerALaCleDeFusion;
  // Merge phase 0 (when the table takes part in it).
  std::function<bool(TNetXi& source, TNetXi& cible, TContexteFusion& contexte)> FusionPhase0;
  // Old-format reading (files of the 0xFFFF format); default: records of
  // the current layout (files of version 10 and later).
  std::function<void(TFluxFichier& flux, std::uint32_t nombre, bool stocker)> LireAncienFormat;
  // Optional registry steps.
  TNetXi::TSurApresLecture ApresLecture;
  TNetXi::TSurFusion VerifierFusion;
  TNetXi::TSurApresFusion ApresFusion;
  TNetXi::TSurTable AvantDestruction;
};

// A table whose unit is not written yet: declared by its name and current
// file record size, its records kept as the bytes of the file (the Ident in
// the first four). Files earlier than `lisibleDepuis` hold another layout of
// it and cannot be read.
TDescriptionTable DescriptionBrute(std::string_view nom, std::uint32_t taille,
                                   TBorneVersion lisibleDepuis = {});

class TUniteTable {
 public:
  // Checks the description (a fault in it is a fault of the program:
  // std::logic_error).
  explicit TUniteTable(TDescriptionTable description);
  virtual ~TUniteTable() = default;
  TUniteTable(const TUniteTable&) = delete;
  TUniteTable& operator=(const TUniteTable&) = delete;

  const TDescriptionTable& Description() const { return d_; }
  const std::string& Nom() const { return d_.Nom; }

  // ---- Per-base state (of the current base unless a base is given)
  void* Handle() const;
  void* HandleDe(std::int32_t base) const;
  TNetXi* TableXi() const;
  std::uint32_t DernierIdent() const;
  // Module start: every base's state forgotten.
  void Reinitialiser();
  // Module end: the stores still held are freed and every state forgotten.
  void LibererStocks();

  // ---- Declaration and store
  // DeclarerTableX: registers the table with the current base under the
  // layout of the version being read or written (Version::VersionBase) and
  // sets every step of the registration; a new declaration replaces the
  // whole description.
  void Declarer();
  const TDisposition& DispositionDe(const TypeVersion& version) const;
  // TailleX: n memory records.
  std::uint32_t Taille(std::uint32_t n) const { return n * d_.TailleArticle; }
  // DefinirIndexX: a new empty store with its indexes; last Ident 0.
  void DefinirIndex();
  bool FixerDernierIdent(std::uint32_t valeur);
  bool LireDernierIdent(std::uint32_t& valeur) const;
  // InitialiserX: zero-filled, then the table's non-zero defaults.
  void Initialiser(void* article) const;
  // CreerXsParDefaut: under the code 0x80TT0000.
  void CreerParDefaut();

  // ---- Converters (pass 0 reads, 1 writes, 2 does nothing and answers true)
  bool Lire(const TDisposition& disposition, const void* fichier, void* article,
            std::int32_t position, std::int32_t passe);
  bool Ecrire(void* article, void* fichier, std::int32_t position, std::int32_t passe);

  // ---- Lookups (the record reached becomes current unless the position is kept)
  bool EstParDefaut() const;  // the current record
  bool AllerAuParDefaut();
  std::uint32_t NumeroParDefaut();  // position kept; 0 when missing
  bool AllerA(std::uint32_t numero);
  bool AllerADIdent(std::uint32_t ident);
  bool AllerADePosition(std::int32_t position);
  // Exact search on an index for the key the buffer holds.
  bool ChercherExact(std::uint32_t index);
  // Position kept: 0, false or the empty text when not a live record.
  std::uint32_t Ident(std::uint32_t numero);
  std::uint32_t NumeroDIdent(std::uint32_t ident);
  bool Existe(std::uint32_t numero);
  bool ExisteIdent(std::uint32_t ident);
  std::uint32_t Nombre() const;
  std::uint32_t NumeroCourant() const;
  // ParcourirX: the records of an index (those that pass the filter),
  // collected first, each alive one made current in turn until an action
  // answers true (the result); position kept.
  bool Parcourir(std::uint32_t index, const std::function<bool()>& action,
                 const std::function<bool()>& filtre = {});
  // ParcourirXDe<Ref>: the same in record-number order over the records whose
  // reference (the record number at `memoire`) is the given record.
  bool ParcourirDe(std::uint32_t memoire, std::uint32_t numero,
                   const std::function<bool()>& action);

  // ---- Changes
  // 0x80000000 | TT << 16 | action << 8 | variant.
  std::uint32_t Code(std::uint8_t action, std::uint8_t variant) const;
  // InsererXCourant: the buffer as a new record with the next Ident.
  bool InsererCourant();
  // CreerX: under 0x80TT0100, a record initialised, filled and inserted (then current).
  bool Creer(const std::function<void(void* article)>& remplir);
  // Modifier<Champ>XCourant: under 0x80TT02nn (nn = champ). Refused before
  // anything (false) on a default record unless the field stays settable on
  // them; `verifier` (reference exists, value changed...) may refuse; then
  // `ecrire` changes the buffer and the store takes it; `effets` runs after
  // a success.
  bool ModifierCourant(std::uint8_t champ, const std::function<bool(const void* article)>& verifier,
                       const std::function<void(void* article)>& ecrire,
                       const std::function<void()>& effets = {});
  // Modifier<Champ>X: the same on a record, position kept.
  bool AppliquerA(std::uint32_t numero, const std::function<bool()>& action);
  // AppliquerAuxX: from the last to the first, each record made current and
  // given to the action; those done are taken out of the list (the others
  // stay); true when one was done; position kept.
  bool AppliquerAux(TListeNumeros& liste, const std::function<bool()>& action);
  // Modifier<Champ>Xs: AppliquerAux under the list's code (0x80TT02nn).
  bool ModifierListe(TListeNumeros& liste, std::uint8_t champListe,
                     const std::function<bool()>& action);
  // SupprimerXCourant: a default record only when forced; the cascade, then
  // the record.
  bool SupprimerCourant(bool forcer);
  bool Supprimer(std::uint32_t numero, bool forcer);
  // SupprimerXs: under 0x80TT0301; the list keeps the records not deleted.
  bool SupprimerListe(TListeNumeros& liste);
  // UtilisationsXCourant: the bits of the mask whose use the current record
  // has (bit 0: a default record); kept as the last answer.
  std::uint32_t Utilisations(std::uint32_t masque);
  std::uint32_t DernieresUtilisations() const { return utilisations_; }

  // ---- Checks (corriger: repair; signaler: tell the user)
  bool VerifierReferenceCourante(const TReferenceTable& reference, bool corriger, bool signaler);
  bool VerifierCourant(bool corriger, bool signaler);
  bool VerifierParDefaut(bool corriger, bool signaler);
  bool VerifierTable(bool corriger, bool signaler);
  // A check's message, in the program's message box.
  static void Signaler(const std::string& texte);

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
  void LireAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker);
  // Records of the current layout, inserted with the Idents of the file.
  void LireArticlesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker);
  // Files before version 10: the buffer inserted with a new Ident and its
  // place in the old section recorded as the key of its correspondence.
  bool InsererAncien(std::uint32_t rang);

 protected:
  std::uint8_t* Tampon() const { return static_cast<std::uint8_t*>(Handle()); }

 private:
  const TReferenceTable* ReferenceEn(std::uint32_t memoire) const;
  void LeverDernierIdent(std::uint32_t ident);
  std::string TexteChamp(int numero, bool enIdents) const;
  bool FusionnerArticle(void* source, const TContexteFusion& contexte);
  bool ReferenceValide(const TReferenceTable& reference);
  void Valider() const;

  TDescriptionTable d_;
  std::array<void*, NetBase::NombreBases> handles_{};
  std::array<TNetXi*, NetBase::NombreBases> tables_{};
  std::array<std::uint32_t, NetBase::NombreBases> derniersIdents_{};
  std::vector<std::uint8_t> tamponDisque_;  // as large as the largest layout
  std::vector<std::uint8_t> travail_;       // a record being converted
  std::uint32_t utilisations_ = 0;
};

namespace UniteTable {

// Marks the current base modified after a change of a record: the mark of
// the opening of bases (WinFichier) from the start.
inline std::function<void()> SignalerBaseModifiee;
// After each record an old-format reader stored: raises the old-format read
// error (EReadZemError) when the store refused it (Xi::Statut negative).
inline std::function<void()> VerifierLecture;

void Initialiser();

namespace detail {

template <class T>
struct EstChaine : std::false_type {};
template <std::size_t N>
struct EstChaine<ShortString<N>> : std::true_type {};

template <class Rec, class V>
std::uint32_t Decalage(V Rec::*membre) {
  static_assert(std::is_trivially_copyable_v<Rec> && std::is_standard_layout_v<Rec>,
                "a table record is plain data");
  const Rec modele{};
  return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&(modele.*membre)) -
                                    reinterpret_cast<const char*>(&modele));
}

template <class V>
constexpr TGenreCodec GenreDe() {
  if constexpr (EstChaine<V>::value) {
    return TGenreCodec::Chaine;
  } else if constexpr (std::is_same_v<V, bool>) {
    return TGenreCodec::Cardinal;
  } else if constexpr (std::is_enum_v<V>) {
    return std::is_signed_v<std::underlying_type_t<V>> ? TGenreCodec::Entier
                                                       : TGenreCodec::Cardinal;
  } else if constexpr (std::is_integral_v<V>) {
    return std::is_signed_v<V> ? TGenreCodec::Entier : TGenreCodec::Cardinal;
  } else {
    return TGenreCodec::Octets;
  }
}

}  // namespace detail
}  // namespace UniteTable

// The typed face of a table unit.
template <class Rec>
class TTableDe : public TUniteTable {
 public:
  using TUniteTable::TUniteTable;
  Rec* Tampon() const { return static_cast<Rec*>(Handle()); }

  // <Champ>X: a field of a record, position kept; the empty value when the
  // number is not a record.
  template <class V>
  V ChampDe(std::uint32_t numero, V Rec::*membre) {
    V valeur{};
    AppliquerA(numero, [&] {
      valeur = Tampon()->*membre;
      return true;
    });
    return valeur;
  }
  bool ParcourirDe(std::uint32_t Rec::*reference, std::uint32_t numero,
                   const std::function<bool()>& action) {
    return TUniteTable::ParcourirDe(UniteTable::detail::Decalage(reference), numero, action);
  }

  // A field of the current record set to a value (cut to its capacity for a
  // string); with `comparer`, an unchanged value is refused.
  template <class V>
  bool ModifierChampCourant(std::uint8_t champ, V Rec::*membre,
                            const std::type_identity_t<V>& valeur, bool comparer = false,
                            const std::function<void()>& effets = {}) {
    return ModifierCourant(
        champ,
        [&](const void* a) {
          return !comparer || !(static_cast<const Rec*>(a)->*membre == valeur);
        },
        [&](void* a) { static_cast<Rec*>(a)->*membre = valeur; }, effets);
  }
  // A reference of the current record set to a record of its table (0 where
  // it may be empty); refused when that record does not exist.
  bool ModifierReferenceCourante(std::uint8_t champ, std::uint32_t Rec::*membre,
                                 std::uint32_t numero, const std::function<void()>& effets = {});
};

// Writes a table's description from its record type:
//
//   TDescripteur<TCivilite> t("CIVILITE", 0x04, "Civilité", "Civilite", "la civilité");
//   t.Disposition(12).Champ(&TCivilite::Ident, 0).Champ(&TCivilite::Libelle, 4);
//   t.Index(true).Segment(&TCivilite::Libelle, Comparai::ComparaisonString);
//   t.Decrire("Libelle", &TCivilite::Libelle);
//   t.D.CreerParDefaut = ...;   (behaviours, directly on the description)
//   return std::move(t).Description();
//
// Layouts are given current first, then the older ones by increasing bound;
// a field of a layout whose member is a declared reference is converted as
// a reference.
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

  // A new layout; the fields that follow belong to it.
  TDescripteur& Disposition(std::uint32_t taille, TBorneVersion borne = {}) {
    TDisposition d;
    d.Taille = taille;
    d.Borne = borne;
    D.Dispositions.push_back(std::move(d));
    return *this;
  }
  // A field of the current layout at a file offset; the file width is the
  // memory width unless given (a string of another capacity in the file).
  template <class V>
  TDescripteur& Champ(V Rec::*membre, std::uint32_t fichier, std::uint32_t tailleFichier = 0) {
    TCodec c;
    c.Genre = UniteTable::detail::GenreDe<V>();
    c.Memoire = UniteTable::detail::Decalage(membre);
    c.TailleMemoire = static_cast<std::uint32_t>(sizeof(V));
    c.Fichier = fichier;
    c.TailleFichier = tailleFichier ? tailleFichier : static_cast<std::uint32_t>(sizeof(V));
    DispositionCourante().Champs.push_back(c);
    return *this;
  }
  // A field the layout lacks, given a value.
  template <class V>
  TDescripteur& Constante(V Rec::*membre, std::int64_t valeur) {
    TCodec c;
    c.Genre = TGenreCodec::Constante;
    c.Memoire = UniteTable::detail::Decalage(membre);
    c.TailleMemoire = static_cast<std::uint32_t>(sizeof(V));
    c.Valeur = valeur;
    DispositionCourante().Champs.push_back(c);
    return *this;
  }
  TDescripteur& ApresDecodage(std::function<bool(const std::uint8_t* fichier, Rec& article)> f) {
    DispositionCourante().ApresDecodage = [f = std::move(f)](const std::uint8_t* fichier, void* a) {
      return f(fichier, *static_cast<Rec*>(a));
    };
    return *this;
  }
  TDisposition& DispositionCourante() {
    if (D.Dispositions.empty())
      throw std::logic_error(D.Nom + " : champ hors de toute disposition");
    return D.Dispositions.back();
  }

  // A new index (3, 4...); its segments follow.
  TDescripteur& Index(bool unique) {
    D.Index.push_back(TIndexTable{unique, {}});
    return *this;
  }
  // A segment over a field: a string's key is its capacity + 1 bytes.
  template <class V>
  TDescripteur& Segment(V Rec::*membre, TComparateur comparateur, std::uint32_t longueur = 0) {
    if (D.Index.empty()) throw std::logic_error(D.Nom + " : segment hors de tout index");
    D.Index.back().Segments.push_back({UniteTable::detail::Decalage(membre),
                                       longueur ? longueur : static_cast<std::uint32_t>(sizeof(V)),
                                       comparateur});
    return *this;
  }

  TDescripteur& Reference(std::uint32_t Rec::*membre, std::string nom, TUniteTable& (*cible)(),
                          bool peutEtreVide, std::int32_t champ = -1,
                          TEnsembleChamps champsDescription = {}) {
    TReferenceTable r;
    r.Nom = std::move(nom);
    r.Memoire = UniteTable::detail::Decalage(membre);
    r.Cible = cible;
    r.PeutEtreVide = peutEtreVide;
    r.Champ = champ;
    r.ChampsDescription = champsDescription;
    D.References.push_back(std::move(r));
    return *this;
  }

  // A dump field; its kind follows the member's type (a declared reference
  // shows as one).
  template <class V>
  TDescripteur& Decrire(std::string nom, V Rec::*membre) {
    TChampDecrit c;
    c.Nom = std::move(nom);
    c.Memoire = UniteTable::detail::Decalage(membre);
    c.Taille = static_cast<std::uint32_t>(sizeof(V));
    if constexpr (UniteTable::detail::EstChaine<V>::value)
      c.Genre = TGenreAffichage::Chaine;
    else if constexpr (std::is_same_v<V, bool>)
      c.Genre = TGenreAffichage::Booleen;
    else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
      c.Genre = TGenreAffichage::Entier;
    else if constexpr (std::is_integral_v<V>)
      c.Genre = TGenreAffichage::Cardinal;
    else
      static_assert(UniteTable::detail::EstChaine<V>::value,
                    "give this field's text with DecrireTexte");
    D.Champs.push_back(std::move(c));
    return *this;
  }
  template <class V>
  TDescripteur& DecrireBooleen(std::string nom, V Rec::*membre) {
    Decrire(std::move(nom), membre);
    D.Champs.back().Genre = TGenreAffichage::Booleen;
    return *this;
  }
  TDescripteur& DecrireTexte(std::string nom,
                             std::function<std::string(const Rec& article)> texte) {
    TChampDecrit c;
    c.Nom = std::move(nom);
    c.Genre = TGenreAffichage::Texte;
    c.Texte = [t = std::move(texte)](const void* a) { return t(*static_cast<const Rec*>(a)); };
    D.Champs.push_back(std::move(c));
    return *this;
  }

  TDescriptionTable Description() && {
    for (TDisposition& d : D.Dispositions)
      for (TCodec& c : d.Champs)
        for (const TReferenceTable& r : D.References)
          if (c.Memoire == r.Memoire && c.Genre != TGenreCodec::Constante)
            c.Genre = TGenreCodec::Reference;
    for (TChampDecrit& c : D.Champs)
      for (const TReferenceTable& r : D.References)
        if (c.Memoire == r.Memoire && c.Genre != TGenreAffichage::Texte)
          c.Genre = TGenreAffichage::Reference;
    return std::move(D);
  }

  TDescriptionTable D;
};

template <class Rec>
bool TTableDe<Rec>::ModifierReferenceCourante(std::uint8_t champ, std::uint32_t Rec::*membre,
                                              std::uint32_t numero,
                                              const std::function<void()>& effets) {
  const std::uint32_t memoire = UniteTable::detail::Decalage(membre);
  const TReferenceTable* reference = nullptr;
  for (const TReferenceTable& r : Description().References)
    if (r.Memoire == memoire) reference = &r;
  if (!reference) throw std::logic_error(Nom() + " : référence non déclarée");
  return ModifierCourant(
      champ,
      [&](const void* a) {
        if (numero == 0 && reference->PeutEtreVide) return true;
        TUniteTable* cible = reference->CibleDe(a);
        return cible && cible->Existe(numero);
      },
      [&](void* a) { static_cast<Rec*>(a)->*membre = numero; }, effets);
}

}  // namespace zem

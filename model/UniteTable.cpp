/*
 * Runs a table of the base from its description: the constructor checks it and registers the unit
 * by name, Declarer hooks the unit's methods to the base, and DefinirIndex makes the store. A
 * store's handle is also its record buffer: a search reads its key there and a found record lands
 * there, so visits to other records put the current one back. References are record numbers in
 * memory and Idents in the file, translated by Lire and Ecrire. Insertions, changes and deletions
 * run between DebutModification and FinModification. Handles, counters and last Idents are kept
 * per base, chosen by NetBase::BaseCourante.
 */
#include "model/UniteTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "framework/Assertion.h"
#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/MethodesChaine.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

static_assert(UniteTable::NombreBases == static_cast<std::size_t>(NetBase::NombreBases));

namespace {

const Traduction::TTexte Textes[] = {
    {"WinConst/Vrai", "Vrai"},
    {"WinConst/Faux", "Faux"},
    {"UniteTableTableIllisible",
     "la table %s d'une base de la version %d.%d.%d.%d ne peut pas encore être lue"},
    {"UniteTableFinDeTable", "Le fichier s'arrête au milieu de la table %s."},
    {"UniteTableRepetitionIncorrecte",
     "Un enregistrement de la table %s tient lieu de %d enregistrements : le fichier est "
     "endommagé."},
};

// The most records one record of an old file may stand for: the most
// occurrences a resource can have.
constexpr std::uint64_t RepetitionMaximale = 30000;

// Checks a base number before it serves as an index into the per-base arrays; -1 or NombreBases
// throws instead of reading beside them.
std::size_t IndiceBase(std::int32_t base) {
  if (base < 0 || base >= NetBase::NombreBases)
    throw std::out_of_range("numéro de base hors limites");
  return static_cast<std::size_t>(base);
}

std::size_t BaseCourante() { return IndiceBase(NetBase::BaseCourante); }

// Copied with memcpy because a field's offset in the article need not be aligned for a 32-bit
// read.
std::uint32_t Lire32(const void* article, std::uint32_t memoire) {
  std::uint32_t v;
  std::memcpy(&v, static_cast<const std::uint8_t*>(article) + memoire, sizeof v);
  return v;
}

void Ecrire32(void* article, std::uint32_t memoire, std::uint32_t v) {
  std::memcpy(static_cast<std::uint8_t*>(article) + memoire, &v, sizeof v);
}

// An article starts with its file position (4 bytes, signed) and its Ident (4 bytes), which is why
// Valider refuses an article of less than 8 bytes.
constexpr std::uint32_t DecalagePosition = 0;
constexpr std::uint32_t DecalageIdent = 4;

std::int32_t Position(const void* article) {
  std::int32_t position;
  std::memcpy(&position, static_cast<const std::uint8_t*>(article) + DecalagePosition,
              sizeof position);
  return position;
}

void Modifiee() {
  UniteTable::SignalerBaseModifiee();
}

// Keeps a store's position for the time of a scope: its current record
// made current again at the end, as Xi::RestaurerPosition does after
// Xi::SauverPosition, without the store's stack of positions (whose memory
// comes and goes with each pair: the lookups of every reference of every
// record read or written would allocate).
class TPositionGardee {
 public:
  // Holds the handle itself, not the unit, so the right store is put back even if another base has
  // become current in between.
  explicit TPositionGardee(void* handle) : handle_(handle), numero_(Xi::NumeroCourant(handle)) {}
  ~TPositionGardee() { Xi::AllerA(handle_, numero_); }
  TPositionGardee(const TPositionGardee&) = delete;
  TPositionGardee& operator=(const TPositionGardee&) = delete;

 private:
  void* handle_;
  std::uint32_t numero_;
};

// ---- The registry of units, by registered name (case ignored)

std::string Cle(std::string_view nom) {
  std::string c(nom);
  // The cast to unsigned char is needed: accented letters may be negative as char, and
  // std::toupper is undefined for such values.
  for (char& ch : c) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return c;
}

struct TRegistre {
  // Found by a view of the name as well (std::less<>), with no copy made.
  std::map<std::string, TUniteTable*, std::less<>> Unites;
  // Goes up whenever a unit is added or removed, which tells the caches in TTableNommee and
  // Trouver to search again. It starts at 1 so that a cache still at 0 counts as out of date.
  std::uint64_t Generation = 1;
};

// Never destroyed: units made in any order by the other units (and freed at
// the program's end in any order) find it there.
TRegistre& Registre() {
  static TRegistre* const registre = new TRegistre;
  return *registre;
}

// "<TABLE>.<Etape>" split.
std::pair<std::string_view, std::string_view> Etape(std::string_view nom) {
  // Cut at the first dot: "A.B" gives "A" and "B", and a name without a dot gives an empty step.
  const std::size_t point = nom.find('.');
  if (point == std::string_view::npos) return {nom, {}};
  return {nom.substr(0, point), nom.substr(point + 1)};
}

// Tells two failures apart: Unite null means an unknown table, Unite set with Effet null means the
// table exists but declares no such step. VerifierRegistre reports them differently.
struct TEffetTrouve {
  TUniteTable* Unite = nullptr;
  const TReferenceTable* Reference = nullptr;
  const TEffetSuppression* Effet = nullptr;
};

// The effect a cascade step names, in the unit that declares it.
TEffetTrouve TrouverEffet(std::string_view nom) {
  const auto [table, etape] = Etape(nom);
  TEffetTrouve t;
  t.Unite = UniteTable::Trouver(table);
  if (!t.Unite) return t;
  for (const TReferenceTable& r : t.Unite->Description().References)
    for (const TEffetSuppression& e : r.Effets)
      if (e.Etape == etape) {
        t.Reference = &r;
        t.Effet = &e;
        return t;
      }
  return t;
}

// An effect without Cible holds for every table its reference can name; with one, for that table
// alone, case ignored.
bool EffetVise(const TEffetSuppression& e, std::string_view cible) {
  return e.Cible.empty() || Cle(e.Cible) == Cle(cible);
}

// Whether 0 is a valid value of a reference into that table (nil: the
// reference names none). A table kept as bytes has no default record to
// fall back on until its unit is written: a reference into it may be 0
// meanwhile, so that the records referring to it go through reading,
// checks and merges.
bool VidePermis(const TReferenceTable& r, const TUniteTable* cible) {
  return r.PeutEtreVide || (cible && cible->Brute());
}

// A value of a reference that names no record and is valid as it stands:
// 0 where it may be empty, or a value of the reference's own.
bool SansArticle(const TReferenceTable& r, const TUniteTable* cible, std::uint32_t valeur) {
  // Zero is settled first, so ValeurPropre is asked only about other values.
  if (valeur == 0) return VidePermis(r, cible);
  return r.ValeurPropre && r.ValeurPropre(valeur);
}

// A reference of an old file's record to an Ident its table does not hold
// yet: the record (by its Ident), the reference, the Ident it names and
// the value the reference holds meanwhile.
struct TReferenceDifferee {
  TUniteTable* Unite;
  // The base that was current at the time; ResoudreReferencesDifferees passes over notes made for
  // another one.
  std::int32_t Base;
  std::uint32_t Ident;
  std::uint32_t Memoire;
  std::uint32_t Cle;
  TUniteTable* Cible;
  // Compared with the field before the reference is resolved, so a record whose field has changed
  // since is left alone.
  std::uint32_t Attente;
};

// One list for all tables, in the order the references were met; a note's place in it gives its
// waiting value.
std::vector<TReferenceDifferee>& ReferencesDifferees() {
  static std::vector<TReferenceDifferee> notes;
  return notes;
}

// The value a reference waiting for its record holds: one of its own, no
// record number, so that two records waiting in the same unique index (the
// students of one family, read after their assignments) are not taken for
// the same key.
constexpr std::uint32_t DebutAttentes = 0x80000000u;

// Keeps the record with its reference waiting for now (its value given),
// while an old file's sections are read; false otherwise (the record is
// then left out).
bool DifferReference(TUniteTable& unite, std::uint32_t ident, std::uint32_t memoire,
                     std::uint32_t cle, TUniteTable& cible, std::uint32_t& attente) {
  std::vector<TReferenceDifferee>& notes = ReferencesDifferees();
  // A record with Ident 0 could not be found again by NumeroDIdent afterwards. The limit on the
  // list keeps its size from running into the top bit that marks a waiting value.
  if (!WinOldFichier::SectionsEnCours || ident == 0 || notes.size() >= DebutAttentes) return false;
  // The third note, made when the list holds two, gets 0x80000002.
  attente = DebutAttentes | static_cast<std::uint32_t>(notes.size());
  notes.push_back({&unite, NetBase::BaseCourante, ident, memoire, cle, &cible, attente});
  return true;
}

// The default record of a table, made first when the table has none yet.
std::uint32_t NumeroParDefautFait(TUniteTable& unite) {
  // Shared by the readers and NumeroParDefautFaitDe. The result can still be 0, when the table has
  // no way to make or find a default record, so callers test it.
  if (const std::uint32_t n = unite.NumeroParDefaut()) return n;
  unite.CreerParDefaut();
  return unite.NumeroParDefaut();
}

// A value a setter may give the reference: what its check accepts (no record
// where allowed, else a live record, not the default one where refused).
bool ValeurAdmise(const TReferenceTable& r, TUniteTable* cible, std::uint32_t valeur) {
  // Values that name no record are accepted before the target is looked at; past this point a
  // missing target table means refusal.
  if (SansArticle(r, cible, valeur)) return true;
  if (!cible || (r.SansParDefaut && valeur == cible->NumeroParDefaut())) return false;
  return cible->Existe(valeur);
}

}  // namespace

// ---------------------------------------------------------------------------
// Version bounds, names of tables, references, raw tables

bool TBorneVersion::Apres(const TypeVersion& version) const {
  // An undefined bound comes after no version, so a search by version passes over a layout that
  // has none.
  if (Nombre <= 0) return false;
  return Version::EstAnterieure(version, Numeros[0], Numeros[1], Numeros[2], Numeros[3], Nombre);
}

// The search by name is done once per registry generation. A null result is kept too, until some
// unit is added or removed; the destructor's step of the generation keeps a pointer to a destroyed
// unit from being used.
TUniteTable* TTableNommee::Unite() const {
  const TRegistre& r = Registre();
  if (generation_ != r.Generation) {
    unite_ = UniteTable::Trouver(nom_);
    generation_ = r.Generation;
  }
  return unite_;
}

// Picks the place in Cibles from the record. Selon decides alone when given; without a genre field
// the first table is meant. With ValeursGenre {2, 5}, genre 5 gives 1 and genre 3 gives -1;
// without that list the genre is itself the place, so with two tables genre 1 gives 1 and genre 2
// gives -1.
int TReferenceTable::RangCible(const void* article) const {
  if (Selon) return Selon(article);
  if (Genre < 0) return 0;
  const std::uint64_t genre =
      OctetsFichier::LireNonSigne(static_cast<const std::uint8_t*>(article) + Genre, TailleGenre);
  if (!ValeursGenre.empty()) {
    const auto it = std::find(ValeursGenre.begin(), ValeursGenre.end(), genre);
    return it == ValeursGenre.end() ? -1 : static_cast<int>(it - ValeursGenre.begin());
  }
  return genre < Cibles.size() ? static_cast<int>(genre) : -1;
}

// Null has two causes: a genre that names no table, or a table whose unit is not registered. The
// range test also covers what Selon returns, which RangCible passes on unchecked.
TUniteTable* TReferenceTable::CibleDe(const void* article) const {
  const int rang = RangCible(article);
  if (rang < 0 || static_cast<std::size_t>(rang) >= Cibles.size()) return nullptr;
  return Cibles[static_cast<std::size_t>(rang)].Unite();
}

bool TReferenceTable::PeutViser(std::string_view table) const {
  for (const TTableNommee& c : Cibles)
    if (Cle(c.Nom()) == Cle(table)) return true;
  return false;
}

// Describes a table whose fields are not known. The file record is kept as one block right after
// the position, so its first four bytes serve as the Ident; a record of 20 bytes makes an article
// of 24.
TDescriptionTable DescriptionBrute(std::string_view nom, std::uint32_t taille,
                                   std::span<const TTailleAnterieure> anterieures) {
  TDescriptionTable d;
  d.Nom = std::string(nom);
  d.Mot = d.Nom;
  d.MotInconnu = d.Nom;
  d.Libelle = "la table " + d.Nom;
  d.TailleArticle = DecalageIdent + taille;
  TDisposition disposition;
  disposition.Taille = taille;
  disposition.Champs.push_back({TGenreCodec::Octets, DecalageIdent, taille, 0, taille, 1, 0});
  d.Dispositions.push_back(std::move(disposition));
  for (const TTailleAnterieure& a : anterieures) {
    // An entry of size 0 ends the list early.
    if (a.Taille == 0) break;
    TDisposition ancienne;
    ancienne.Borne = a.Borne;
    ancienne.Taille = a.Taille;
    // Only the size of an older layout is known, so Lire throws on it rather than taking bytes
    // whose order may differ.
    ancienne.Illisible = true;
    d.Dispositions.push_back(std::move(ancienne));
  }
  d.Brute = true;
  return d;
}

// ---------------------------------------------------------------------------
// The unit

namespace {

// The command words of a staging table of the imports, where the table does
// not give them.
void NommerCommeTableGEP(TDescriptionTable& d) {
  constexpr std::string_view gep = "GEP";
  if (d.PlurielCommande.empty()) {
    // "ELEVEGEP" becomes "ELEVESGEP", the S going before the suffix; a word without the suffix
    // just takes an S at its end.
    const std::string& mot = d.MotCommande.empty() ? d.Nom : d.MotCommande;
    d.PlurielCommande = mot.ends_with(gep)
                            ? mot.substr(0, mot.size() - gep.size()) + "S" + std::string(gep)
                            : mot + "S";
  }
  // A setter without a command word takes the name of the described field at the same offset, put
  // in capitals for a to z only; other bytes stay as they are.
  for (TModificateur& m : d.Modificateurs) {
    if (!m.MotCommande.empty()) continue;
    for (const TChampDecrit& c : d.Champs)
      if (c.Memoire == m.Memoire && !c.Nom.empty()) {
        m.MotCommande = c.Nom;
        std::transform(m.MotCommande.begin(), m.MotCommande.end(), m.MotCommande.begin(),
                       [](char x) { return x >= 'a' && x <= 'z' ? static_cast<char>(x - 32) : x; });
        break;
      }
  }
}

}  // namespace

// The order matters: the command words are completed before NommerCommandes uses them, and Valider
// runs before the unit can be found by name. Valider also fills champs_ with pointers into
// d_.Champs, so that vector must not change afterwards.
TUniteTable::TUniteTable(TDescriptionTable description) : d_(std::move(description)) {
  if (d_.TableGEP) NommerCommeTableGEP(d_);
  Valider();
  std::uint32_t taille = 0;
  // The file buffer is shared by the layouts of d_.Dispositions, so it takes the largest.
  // Old-format layouts are not counted: their readers allocate a buffer of their own.
  for (const TDisposition& d : d_.Dispositions) taille = std::max(taille, d.Taille);
  tamponDisque_.assign(taille, 0);
  // Reading, writing and merging each have their own work article, because looking up references
  // moves the stores' buffers while a record is being converted.
  lecture_.assign(d_.TailleArticle, 0);
  ecriture_.assign(d_.TailleArticle, 0);
  fusion_.assign(d_.TailleArticle, 0);
  // One flat array for all bases, laid out base by base; Compteur gives the formula.
  compteurs_.assign(UniteTable::NombreBases * d_.CompteursSupplementaires, 0);
  TRegistre& r = Registre();
  // A second unit of the same name, case ignored, is refused and the first keeps its entry, since
  // emplace replaces nothing.
  if (!r.Unites.emplace(Cle(d_.Nom), this).second)
    throw std::logic_error(d_.Nom + " : table déclarée par deux unités");
  ++r.Generation;
  // A table kept as bytes declares no setters, so it gives no command words either.
  if (!d_.Brute) NommerCommandes();
}

void TUniteTable::NommerCommandes() const {
  WinTraitement::TMotsCommandes mots;
  // Without words of its own the table is named by Nom, and the plural is the word with an S.
  mots.Mot = d_.MotCommande.empty() ? d_.Nom : d_.MotCommande;
  mots.Pluriel = d_.PlurielCommande.empty() ? mots.Mot + "S" : d_.PlurielCommande;
  mots.Genre = d_.GenreCommande;
  for (const TModificateur& m : d_.Modificateurs)
    mots.Champs.push_back({m.Numero, m.MotCommande, m.Liste});
  WinTraitement::NommerCommandesTable(d_.Code, mots);
}

TUniteTable::~TUniteTable() {
  TRegistre& r = Registre();
  const auto it = r.Unites.find(Cle(d_.Nom));
  // Takes out the entry only if it is this unit's own.
  if (it != r.Unites.end() && it->second == this) r.Unites.erase(it);
  ++r.Generation;
}

// Stops at the first inconsistency with std::logic_error, so a wrong description shows when the
// unit is built and not when a file is read. Later code counts on these checks: Decoder and
// Ecrire, for instance, use ReferenceEn's result without testing it for null.
void TUniteTable::Valider() {
  const auto erreur = [this](const std::string& quoi) {
    throw std::logic_error(d_.Nom + " : " + quoi);
  };
  if (d_.Nom.empty() || d_.Nom.size() > NetBase::LongueurNomTable) erreur("nom de table invalide");
  if (d_.TailleArticle < DecalageIdent + 4) erreur("article trop petit");
  if (d_.Dispositions.empty()) erreur("aucune disposition");
  // The first layout is the one Ecrire writes and the one DispositionDe falls back on, so it can
  // be neither bounded, unreadable nor abandoned.
  if (d_.Dispositions[0].Borne.Definie()) erreur("la disposition courante a une borne");
  if (d_.Dispositions[0].Illisible) erreur("la disposition courante est illisible");
  if (d_.Dispositions[0].Abandonnee) erreur("la disposition courante est abandonnée");
  if (d_.CompteursSupplementaires >= NetBase::NombreCompteurs) erreur("trop de compteurs");
  // The argument premiere is the first layout that needs a bound: 1 for the base file's layouts,
  // whose first is the current one, and 0 for those of the old format, which are all older.
  const auto verifierDispositions = [&](const std::vector<TDisposition>& dispositions,
                                        std::size_t premiere, bool ancienFormat) {
    for (std::size_t i = 0; i < dispositions.size(); ++i) {
      const TDisposition& d = dispositions[i];
      if (d.Taille == 0) erreur("disposition vide");
      if (i >= premiere && !d.Borne.Definie()) erreur("disposition ancienne sans borne");
      if (d.Illisible) continue;
      const std::string faute = OctetsFichier::Verifier(d.Champs, d_.TailleArticle, d.Taille);
      if (!faute.empty()) erreur(faute);
      // A layout of the old format may lack an Ident, as InsererCourant gives one; a layout of the
      // base file must supply it.
      bool ident = ancienFormat;
      for (const TCodec& c : d.Champs) {
        // Both kinds look up their table through the reference declared at the same offset.
        if ((c.Genre == TGenreCodec::Reference || c.Genre == TGenreCodec::Correspondance) &&
            !ReferenceEn(c.Memoire))
          erreur("référence non déclarée");
        if (c.Genre == TGenreCodec::Reference && ancienFormat)
          erreur("référence par Ident dans l'ancien format");
        if ((c.Genre == TGenreCodec::Correspondance || c.Genre == TGenreCodec::Repetition) &&
            !ancienFormat)
          erreur("champ de l'ancien format dans une disposition du fichier");
        // A field supplies the Ident if it covers bytes 4 to 7 of the article: a block from 4 of
        // 20 bytes does, since 4 <= 4 and 24 >= 8.
        if (c.Genre != TGenreCodec::Constante && c.Genre != TGenreCodec::Repetition &&
            c.Genre != TGenreCodec::Zeros && c.Memoire <= DecalageIdent &&
            c.Memoire + c.TailleMemoire * c.Nombre >= DecalageIdent + 4)
          ident = true;
      }
      if (!ident) erreur("disposition sans Ident");
    }
    // Bounds must rise from one older layout to the next, because the searches take the first
    // bound that comes after the file's version. With bounds 5 then 8, version 4 takes the first
    // and version 6 the second; in the reverse order version 4 would take the layout bounded by 8.
    for (std::size_t i = premiere + 1; i < dispositions.size(); ++i) {
      const TBorneVersion& a = dispositions[i - 1].Borne;
      const TypeVersion va =
          Version::Creer("", a.Numeros[0], a.Numeros[1], a.Numeros[2], a.Numeros[3]);
      if (!dispositions[i].Borne.Apres(va)) erreur("dispositions anciennes dans le désordre");
    }
  };
  verifierDispositions(d_.Dispositions, 1, false);
  verifierDispositions(d_.DispositionsAncienFormat, 0, true);
  for (std::size_t i = 0; i < d_.Index.size(); ++i) {
    const TIndexTable& index = d_.Index[i];
    // Indexes 1 and 2 are kept for Ident and Position by DefinirIndex, so the table's own are
    // numbered from 3 without a gap.
    if (index.Numero != 3 + i)
      erreur(Format("index numéroté %d à la place %d", static_cast<std::int64_t>(index.Numero),
                    static_cast<std::int64_t>(3 + i)));
    if (index.Segments.empty()) erreur("index sans segment");
    for (const TSegmentIndex& s : index.Segments)
      if (!s.Comparateur || s.Memoire + s.Longueur > d_.TailleArticle) erreur("segment invalide");
  }
  for (const TReferenceTable& r : d_.References) {
    if (r.Cibles.empty() || r.Memoire + 4 > d_.TailleArticle) erreur("référence invalide");
    if (r.Genre >= 0 && (r.TailleGenre == 0 || r.TailleGenre > 8 ||
                         static_cast<std::uint32_t>(r.Genre) + r.TailleGenre > d_.TailleArticle))
      erreur("genre de référence invalide : " + r.Nom);
    // The values and the tables go in pairs, place by place, as RangCible uses the place of the
    // value to pick the table.
    if (!r.ValeursGenre.empty() && r.ValeursGenre.size() != r.Cibles.size())
      erreur("valeurs de genre sans leurs tables : " + r.Nom);
    for (const TEffetSuppression& e : r.Effets) {
      // The step name is the second half of "TABLE.Etape" in a cascade, so it may be neither empty
      // nor hold a dot.
      if (e.Etape.empty() || e.Etape.find('.') != std::string::npos)
        erreur("effet mal nommé : " + r.Nom);
      // These two actions change the reference through ModifierReference, which works through the
      // setter named by Champ.
      if ((e.Action == TSuppression::RetablirParDefaut || e.Action == TSuppression::Vider) &&
          !Modificateur(static_cast<std::uint8_t>(r.Champ)))
        erreur("effet sans modificateur : " + r.Nom);
      if (e.Action == TSuppression::Vider && !r.PeutEtreVide)
        erreur("référence vidée qui ne peut pas l'être : " + r.Nom);
      if (e.Action == TSuppression::Routine && !e.Routine) erreur("effet sans routine : " + r.Nom);
      // Bit 0 reports the default record in Utilisations, so an effect cannot use it. A negative
      // bit passes: such an effect reports no usage.
      if (e.Bit == 0 || e.Bit > 31) erreur("bit d'utilisation invalide : " + r.Nom);
    }
  }
  for (std::size_t i = 0; i < d_.Modificateurs.size(); ++i) {
    const TModificateur& m = d_.Modificateurs[i];
    if (m.Taille == 0 || m.Memoire + m.Taille > d_.TailleArticle) erreur("modificateur invalide");
    for (std::size_t j = 0; j < i; ++j)
      if (d_.Modificateurs[j].Numero == m.Numero)
        erreur(Format("modificateur %d donné deux fois", m.Numero));
    // The by-list variant of a setter takes the number after its own.
    if (m.Liste && (m.Numero == 255 || Modificateur(static_cast<std::uint8_t>(m.Numero + 1))))
      erreur(Format("modificateur %d sans place pour sa variante par liste", m.Numero));
  }
  for (const TReferenceTable& r : d_.References)
    if (r.Champ >= 0) {
      // ReferenceEn finds a reference by offset and Modificateur a setter by number; both must
      // lead to the same field.
      const TModificateur* m = Modificateur(static_cast<std::uint8_t>(r.Champ));
      if (!m || m->Memoire != r.Memoire) erreur("référence sans son modificateur : " + r.Nom);
    }
  champs_.assign(d_.Champs.size(), nullptr);
  for (const TChampDecrit& c : d_.Champs) {
    // The numbers must fill 3 to n + 2 exactly: four fields use 3, 4, 5 and 6. That lets champs_
    // be indexed by number less 3, and a place already filled reveals a duplicate.
    if (c.Numero < 3 || static_cast<std::size_t>(c.Numero - 3) >= d_.Champs.size() ||
        champs_[static_cast<std::size_t>(c.Numero - 3)])
      erreur(Format("champ décrit numéroté %d : les champs vont de 3 à %d sans trou ni double",
                    c.Numero, static_cast<std::int64_t>(d_.Champs.size() + 2)));
    champs_[static_cast<std::size_t>(c.Numero - 3)] = &c;
    // A text field is computed by its function and needs no place in the article; the others must
    // lie wholly inside it.
    if (c.Genre == TGenreAffichage::Texte ? !c.Texte : c.Memoire + c.Taille > d_.TailleArticle)
      erreur("champ décrit invalide : " + c.Nom);
    if ((c.Genre == TGenreAffichage::Reference || c.Genre == TGenreAffichage::LibelleReference) &&
        !ReferenceEn(c.Memoire))
      erreur("champ décrit sans référence : " + c.Nom);
  }
  for (const TEnregistrementParDefaut& e : d_.ParDefaut) {
    if (e.Libelle.empty()) erreur("enregistrement par défaut sans libellé");
    // VerifierParDefaut calls Corriger, or else Reparer, without testing the latter, so one of the
    // two must exist.
    for (const TControleParDefaut& c : e.Controles)
      if (!c.Correct || (!c.Reparer && !c.Corriger)) erreur("contrôle incomplet : " + c.Erreur);
  }
  for (const TEtapeCascade& e : d_.Cascade)
    if (!e.Routine && Etape(e.Effet).second.empty())
      erreur("étape de cascade mal nommée : " + e.Effet);
  if (d_.TableGEP && (d_.CreerParDefaut || d_.EstParDefaut || d_.AllerAuParDefaut ||
                      d_.Indispensable || !d_.ParDefaut.empty()))
    erreur("une table des imports n'a pas d'enregistrement par défaut");
}

// Found by offset alone, which is how codecs, setters and described fields are tied to a
// reference. The pointer is into the description and lasts as long as the unit.
const TReferenceTable* TUniteTable::ReferenceEn(std::uint32_t memoire) const {
  for (const TReferenceTable& r : d_.References)
    if (r.Memoire == memoire) return &r;
  return nullptr;
}

const TModificateur* TUniteTable::Modificateur(std::uint8_t champ) const {
  for (const TModificateur& m : d_.Modificateurs)
    if (m.Numero == champ) return &m;
  return nullptr;
}

// Numbers below 3 give null: 0, 1 and 2 are the record number, position and Ident, which
// TexteChamp writes itself.
const TChampDecrit* TUniteTable::ChampDecrit(int numero) const {
  if (numero < 3 || static_cast<std::size_t>(numero - 3) >= champs_.size()) return nullptr;
  return champs_[static_cast<std::size_t>(numero - 3)];
}

// Null until the current base has a store for this table, hence the test at the head of most
// methods.
void* TUniteTable::Handle() const { return handles_[BaseCourante()]; }

void* TUniteTable::HandleDe(std::int32_t base) const { return handles_[IndiceBase(base)]; }

TNetXi* TUniteTable::TableXi() const { return tables_[BaseCourante()]; }

std::uint32_t TUniteTable::DernierIdent() const { return derniersIdents_[BaseCourante()]; }

// Counters are numbered from 1 and belong to the current base: with two counters per base, counter
// 2 of base 1 is at 1 * 2 + 2 - 1 = 3.
std::uint32_t TUniteTable::Compteur(std::size_t numero) const {
  ZEM_ASSERT(numero >= 1 && numero <= d_.CompteursSupplementaires);
  return compteurs_[BaseCourante() * d_.CompteursSupplementaires + numero - 1];
}

void TUniteTable::FixerCompteur(std::size_t numero, std::uint32_t valeur) {
  ZEM_ASSERT(numero >= 1 && numero <= d_.CompteursSupplementaires);
  compteurs_[BaseCourante() * d_.CompteursSupplementaires + numero - 1] = valeur;
}

// Raises the counter and leaves it when the value is not greater, so the order in which values
// come does not matter.
void TUniteTable::LeverCompteur(std::size_t numero, std::uint32_t valeur) {
  if (valeur > Compteur(numero)) FixerCompteur(numero, valeur);
}

// Destroys the stores of all bases and then forgets them. Reinitialiser by itself destroys none,
// so calling it alone is for stores already released elsewhere.
void TUniteTable::LibererStocks() {
  for (void*& h : handles_)
    if (h) Xi::Detruire(h);
  Reinitialiser();
}

void TUniteTable::Reinitialiser() {
  handles_.fill(nullptr);
  tables_.fill(nullptr);
  derniersIdents_.fill(0);
  // The kept searches go with the store handles they were run on, and are made again at the next
  // ChercherExact.
  for (std::unique_ptr<Xi::TRecherchesRetenues>& r : recherches_) r.reset();
  parDefaut_.fill({});
  std::fill(compteurs_.begin(), compteurs_.end(), 0u);
  utilisations_ = 0;
}

// ---------------------------------------------------------------------------
// Declaration and store

const TDisposition& TUniteTable::DispositionDe(const TypeVersion& version) const {
  // Starts at 1 because layout 0 is the current one, returned when no older bound comes after the
  // version.
  for (std::size_t i = 1; i < d_.Dispositions.size(); ++i)
    if (d_.Dispositions[i].Borne.Apres(version)) return d_.Dispositions[i];
  return d_.Dispositions[0];
}

// Null when the old format has no layout of its own for the version; LireAnciennesDispositions
// then reads with the current one.
const TDisposition* TUniteTable::DispositionAncienneDe(const TypeVersion& version) const {
  for (const TDisposition& d : d_.DispositionsAncienFormat)
    if (d.Borne.Apres(version)) return &d;
  return nullptr;
}

// Hooks the unit to the current base. The layout is picked here from Version::VersionBase, so the
// version has to be set first and a base of another version needs a new declaration. The steps
// capture this, so the unit must live as long as the base may call them.
void TUniteTable::Declarer() {
  TNetBase* base = NetBase::Courante();
  if (!base) return;
  const std::size_t b = BaseCourante();
  const TDisposition& disposition = DispositionDe(Version::VersionBase);
  // Asked before DeclarerTable, after which the name would be found in either case.
  const bool nouvelle = base->TableParNom(d_.Nom) == nullptr;
  // The base is given the address of the handle's slot and not the handle, because DefinirIndex
  // replaces the handle later.
  TNetXi* t = base->DeclarerTable(tamponDisque_.data(), TAccesHandle::De(&handles_[b]),
                                  disposition.Taille, d_.Nom);
  tables_[b] = t;
  // Every step is set again: nothing of an earlier layout survives.
  t->SurCreerStock = [this](TNetXi&) { DefinirIndex(); };
  if (!d_.SansReinitialisation) t->SurCreerParDefaut = [this](TNetXi&) { CreerParDefaut(); };
  t->SurFixerDernierIdent = [this](std::uint32_t v) { return FixerDernierIdent(v); };
  t->SurDernierIdent = [this](std::uint32_t& v) { return LireDernierIdent(v); };
  if (d_.CompteursSupplementaires > 0) {
    t->SurFixerCompteurs = [this](std::span<const std::uint32_t> compteurs) {
      for (std::size_t k = 1; k <= d_.CompteursSupplementaires; ++k)
        FixerCompteur(k, compteurs[k - 1]);
    };
    t->SurCompteurs = [this](std::span<std::uint32_t> compteurs) {
      for (std::size_t k = 1; k <= d_.CompteursSupplementaires; ++k) compteurs[k - 1] = Compteur(k);
    };
  }
  // Points into the description, so the reading step goes on using the layout chosen now without a
  // copy of it.
  const TDisposition* lue = &disposition;
  t->SurLire = [this, lue](const void* fichier, void* article, std::int32_t position,
                           std::int32_t passe) {
    return Lire(*lue, fichier, article, position, passe);
  };
  // Unlike reading, writing takes no layout: Ecrire uses the current one whatever version the base
  // was read in.
  t->SurEcrire = [this](void* article, void* fichier, std::int32_t position, std::int32_t passe) {
    return Ecrire(article, fichier, position, passe);
  };
  t->SurChercherParPosition = [this](std::int32_t position) { return AllerADePosition(position); };
  t->SurNommerArticle = [this] { return LibelleCourant(); };
  t->SurVerifierTable = [this](bool corriger, bool signaler) {
    return VerifierTable(corriger, signaler);
  };
  // A table kept as bytes gets no merge step, as its references are unknown and could not be
  // translated.
  if (!d_.Brute)
    t->SurFusionner = [this](TNetXi& source, TNetXi& cible, TContexteFusion& contexte) {
      return Fusionner(source, cible, contexte);
    };
  t->SurAvantLecture = disposition.AvantLecture;
  t->SurApresLectureArticle = disposition.ApresLectureArticle;
  t->SurApresLecture = d_.ApresLecture;
  t->SurVerifierFusion = d_.VerifierFusion;
  t->SurApresFusion = d_.ApresFusion;
  t->SurAvantDestruction = d_.AvantDestruction;
  // The registry keeps a table's merge phases when it is declared again.
  if (nouvelle) t->ModesDeFusion = d_.ModesDeFusion;
}

// Makes the store of the current base afresh: the last Ident and the counters return to 0, and an
// existing store is destroyed with its records.
void TUniteTable::DefinirIndex() {
  const std::size_t b = BaseCourante();
  derniersIdents_[b] = 0;
  for (std::size_t k = 1; k <= d_.CompteursSupplementaires; ++k) FixerCompteur(k, 0);
  if (handles_[b]) {
    Xi::Detruire(handles_[b]);
    handles_[b] = nullptr;
  }
  void* h = nullptr;
  // Two indexes for Ident and Position plus the table's own; three declared indexes make five.
  Xi::Creer(h, 0, d_.TailleArticle, static_cast<std::uint32_t>(2 + d_.Index.size()));
  handles_[b] = h;
  if (!h) return;
  NetBase::RattacherStock(h, static_cast<std::int32_t>(b));
  auto* tampon = static_cast<std::uint8_t*>(h);
  Xi::DefinirIndex(h, 1, 1, true);
  // Segments are given as addresses inside the record buffer, so a search compares what the caller
  // has just written at those places.
  Xi::DefinirSegment(h, 1, 1, tampon + DecalageIdent, 4, Comparai::ComparaisonCardinaux);
  // Not unique, because records without a slot in the file yet share position 0, as the copies
  // made by a merge do.
  Xi::DefinirIndex(h, 2, 1, false);
  Xi::DefinirSegment(h, 2, 1, tampon + DecalagePosition, 4, Comparai::ComparaisonEntiersLongs);
  for (const TIndexTable& index : d_.Index) {
    Xi::DefinirIndex(h, index.Numero, static_cast<std::uint32_t>(index.Segments.size()),
                     index.Unique);
    std::uint32_t j = 1;
    for (const TSegmentIndex& s : index.Segments)
      Xi::DefinirSegment(h, index.Numero, j++, tampon + s.Memoire, s.Longueur, s.Comparateur);
  }
}

bool TUniteTable::FixerDernierIdent(std::uint32_t valeur) {
  derniersIdents_[BaseCourante()] = valeur;
  return true;
}

bool TUniteTable::LireDernierIdent(std::uint32_t& valeur) const {
  valeur = derniersIdents_[BaseCourante()];
  return true;
}

// Keeps the last Ident at least as high as those read, so that InsererCourant's next one is new:
// after 7, 12 and 9 it stays at 12 and the next insertion takes 13.
void TUniteTable::LeverDernierIdent(std::uint32_t ident) {
  std::uint32_t& dernier = derniersIdents_[BaseCourante()];
  if (ident > dernier) dernier = ident;
}

// The article is zeroed before the table's own starting values, so that hook needs to set only
// what differs from zero.
void TUniteTable::Initialiser(void* article) const {
  std::memset(article, 0, d_.TailleArticle);
  if (d_.Initialiser) d_.Initialiser(article);
}

// Tells whether a whole key lies within the given bytes: a segment at 8 of 4 bytes is inside a
// block from 8 of 4, not of 3. Index 1, 2 or an unknown number gives false, as only the table's
// own indexes are looked through.
bool TUniteTable::CleDansLesOctets(std::uint32_t index, std::uint32_t debut,
                                   std::uint32_t taille) const {
  for (const TIndexTable& i : d_.Index) {
    if (i.Numero != index) continue;
    for (const TSegmentIndex& segment : i.Segments)
      if (segment.Comparateur &&
          (segment.Memoire < debut || segment.Memoire + segment.Longueur > debut + taille))
        return false;
    return true;
  }
  return false;
}

void TUniteTable::CreerParDefaut() {
  // The command is named for the whole creation, with action 0; nothing is made without a store or
  // a creation procedure.
  WinTraitement::TCommandeEnCours commande(Code(0, 0));
  if (d_.CreerParDefaut && Handle()) d_.CreerParDefaut();
}

// ---------------------------------------------------------------------------
// Converters

bool TUniteTable::Decoder(const TDisposition& disposition, const std::uint8_t* f, std::uint8_t* t) {
  // The plain fields first: a reference whose table depends on another field
  // (a genre) finds it decoded, whatever the order of the fields.
  OctetsFichier::DecoderChamps(disposition.Champs, f, t);
  // The reals of a record are its dates: a record holding one that is no
  // date the program handles (not a number, beyond the year 9999) is left
  // out before any day is computed from it.
  for (const TCodec& c : disposition.Champs)
    if (c.Genre == TGenreCodec::Reel && c.TailleMemoire == sizeof(TDateTime))
      for (std::uint32_t e = 0; e < c.Nombre; ++e) {
        TDateTime date;
        std::memcpy(&date, t + c.Memoire + e * c.TailleMemoire, sizeof date);
        if (!DateGeree(date)) return false;
      }
  // Second pass, for references only; the record is now decoded far enough for CibleDe to read its
  // genre.
  for (const TCodec& c : disposition.Champs) {
    if (c.Genre != TGenreCodec::Reference && c.Genre != TGenreCodec::Correspondance) continue;
    const TReferenceTable& r = *ReferenceEn(c.Memoire);
    std::uint32_t cle =
        static_cast<std::uint32_t>(OctetsFichier::LireNonSigne(f + c.Fichier, c.TailleFichier));
    std::uint32_t numero = 0;
    TUniteTable* cible = r.CibleDe(t);
    // Without a target the reference either fails the record or is left at 0, according to
    // GenreInconnu. A reference that does not depend on a genre cannot lack its table unless the
    // unit is not registered, which is a programming error and throws.
    if (!cible) {
      // A genre that names no table.
      if (!r.ParGenre())
        throw std::logic_error(d_.Nom + " : aucune table " + r.Cibles.front().Nom());
      if (r.GenreInconnu == TGenreInconnu::Refuser) return false;
    } else if (SansArticle(r, cible, cle)) {
      // Zero where allowed, or a value of the reference's own, is kept as read without any lookup.
      numero = cle;
    } else {
      if (c.Genre == TGenreCodec::Reference) {
        // References in a base file are Idents. If the Ident is unknown, InconnueVide can leave
        // the number at 0, or DifferReference can give a waiting value; failing both, the default
        // record is tried when the reference allows it.
        numero = cible->NumeroDIdent(cle);
        // A record that refers to a record that no longer exists is left out
        // (unless the reference reads it as none for this record); in an old
        // file, the record may come further on.
        if (numero == 0 && !(r.InconnueVide && r.InconnueVide(t)) &&
            !DifferReference(*this, Lire32(t, DecalageIdent), c.Memoire, cle, *cible, numero)) {
          if (!r.InconnueParDefaut) return false;
          // Makes the default record if the table has none, since it may not have been read or
          // created yet.
          numero = NumeroParDefautFait(*cible);
          if (numero == 0) return false;
        }
      } else if (WinTranslation::TraduireReference(cle, cible->Handle())) {
        // TraduireReference has replaced the old key by the number of the record that stands for
        // it here.
        numero = cle;
      } else {
        // For a field of the old format, the codec's Valeur says what to do when the record
        // referred to has no counterpart: drop this record, leave 0, keep the old key, or take the
        // default record.
        switch (static_cast<TCopieAbsente>(c.Valeur)) {
          case TCopieAbsente::Refuser:
            return false;
          case TCopieAbsente::Vider:
            break;
          case TCopieAbsente::Garder:
            numero = cle;
            break;
          case TCopieAbsente::ParDefaut:
            numero = cible->NumeroParDefaut();
            break;
        }
      }
    }
    // Written over the raw key that the first pass may have put there.
    Ecrire32(t, c.Memoire, numero);
  }
  // The hook runs for an abandoned layout as well, so what it does besides answering still
  // happens; the record itself is then left out.
  const bool garde = !disposition.ApresDecodage || disposition.ApresDecodage(f, t);
  return garde && !disposition.Abandonnee;
}

bool TUniteTable::Lire(const TDisposition& disposition, const void* fichier, void* article,
                       std::int32_t position, std::int32_t passe) {
  // The first pass has already done the whole conversion, so the second accepts the record as it
  // stands.
  if (passe == 2) return true;
  if (disposition.Illisible) {
    // The file holds this table in a layout that is not known: its records
    // cannot be taken, and none may be lost, so the read fails.
    const TypeVersion& v = Version::VersionBase;
    throw EZem(Traduction::TraduireFormat("UniteTableTableIllisible", d_.Nom, v.Version,
                                          v.SousVersion, v.Release, v.SousRelease));
  }
  // The record is decoded aside from a clean slate: nothing of the record
  // read before it, and the lookups of its references (in this very table
  // too) cannot disturb it.
  std::uint8_t* t = lecture_.data();
  std::memset(t, 0, d_.TailleArticle);
  std::memcpy(t + DecalagePosition, &position, sizeof position);
  if (!Decoder(disposition, static_cast<const std::uint8_t*>(fichier), t)) return false;
  // The greatest Ident leaves the table no Ident to give after it, and a
  // record of a table kept as bytes that holds it and nothing else is the
  // mark of a free slot in a base file: such a record is left out.
  if (Lire32(t, DecalageIdent) == 0xFFFFFFFFu) return false;
  // Raised only for a record that is kept, so one left out does not use up Idents.
  LeverDernierIdent(Lire32(t, DecalageIdent));
  // The caller's article changes only once the record is complete; a refusal leaves it untouched.
  std::memcpy(article, t, d_.TailleArticle);
  return true;
}

bool TUniteTable::LireCourante(const void* fichier, void* article, std::int32_t position,
                               std::int32_t passe) {
  return Lire(d_.Dispositions[0], fichier, article, position, passe);
}

bool TUniteTable::Ecrire(void* article, void* fichier, std::int32_t position, std::int32_t passe) {
  // As in Lire, the second pass has nothing left to do.
  if (passe == 2) return true;
  auto* f = static_cast<std::uint8_t*>(fichier);
  // The record aside: the lookups of its references move the stores' buffers.
  std::uint8_t* t = ecriture_.data();
  std::memcpy(t, article, d_.TailleArticle);
  const TDisposition& courante = d_.Dispositions[0];
  OctetsFichier::EncoderChamps(courante.Champs, t, f);
  for (const TCodec& c : courante.Champs) {
    if (c.Genre != TGenreCodec::Reference) continue;
    // The inverse of Decoder: the record number becomes the Ident of its record. If record 7 has
    // Ident 120, the file gets 120. A value of the reference's own is written as it is, and 0, an
    // unknown genre or a vanished record gives 0.
    const std::uint32_t numero = Lire32(t, c.Memoire);
    const TReferenceTable& r = *ReferenceEn(c.Memoire);
    TUniteTable* cible = r.CibleDe(t);
    const bool propre = numero != 0 && r.ValeurPropre && r.ValeurPropre(numero);
    OctetsFichier::EcrireEntier(f + c.Fichier, c.TailleFichier,
                                propre                 ? numero
                                : numero != 0 && cible ? cible->Ident(numero)
                                                       : 0);
  }
  // Runs after the references are encoded, so the hook sees the finished file record and can still
  // change it.
  if (courante.ApresEncodage) courante.ApresEncodage(t, f);
  // The slot is noted in the caller's article and not in the work copy, so that the store's record
  // knows its place in the file.
  std::memcpy(static_cast<std::uint8_t*>(article) + DecalagePosition, &position, sizeof position);
  return true;
}

// ---------------------------------------------------------------------------
// Lookups

bool TUniteTable::EstParDefaut() const {
  const void* h = Handle();
  // Without a current record the buffer may hold a half-filled key, so the table's test is not run
  // on it.
  if (!h || !d_.EstParDefaut || Xi::NumeroCourant(h) == 0) return false;
  return d_.EstParDefaut(h);
}

// Makes the default record current when found. It keeps no position, so callers that need the
// current record guard it, as NumeroParDefaut does.
bool TUniteTable::AllerAuParDefaut() {
  if (!Handle() || !d_.AllerAuParDefaut) return false;
  return d_.AllerAuParDefaut();
}

// Gives the default record's number, 0 if none, and leaves the current record in place. When the
// answer depends on this table's records alone, it is kept with the store's handle and
// modification mark, and used again while both are unchanged.
std::uint32_t TUniteTable::NumeroParDefaut() {
  void* h = Handle();
  if (!h || !d_.AllerAuParDefaut) return 0;
  TParDefautRetenu& retenu = parDefaut_[BaseCourante()];
  const std::uint64_t modification = Xi::Modification(h);
  if (d_.ParDefautSelonSesArticles && retenu.Handle == h && retenu.Modification == modification) {
#ifdef ZEM_INVARIANTS
    {
      TPositionGardee position(h);
      const std::uint32_t trouve = AllerAuParDefaut() ? Xi::NumeroCourant(h) : 0;
      ZEM_ASSERT_MSG(trouve == retenu.Numero,
                     "enregistrement par défaut retenu différent de celui trouvé");
    }
#endif
    // The store left as the search and the return to the current record
    // leave it: the buffer holds that record again.
    Xi::AllerA(h, Xi::NumeroCourant(h));
    return retenu.Numero;
  }
  std::uint32_t numero = 0;
  {
    TPositionGardee position(h);
    numero = AllerAuParDefaut() ? Xi::NumeroCourant(h) : 0;
  }
  // Kept only if the search itself left the store unmodified; otherwise the mark taken before it
  // would describe another state.
  if (d_.ParDefautSelonSesArticles && Xi::Modification(h) == modification)
    retenu = {h, modification, numero};
  return numero;
}

bool TUniteTable::AllerA(std::uint32_t numero) {
  void* h = Handle();
  return h && Xi::AllerA(h, numero);
}

// Searches the index for the key that is in the record buffer, so the caller fills the key's
// fields first. On success the record found becomes the current one; the reason of a failure stays
// in Xi::Statut.
bool TUniteTable::ChercherExact(std::uint32_t index) {
  void* h = Handle();
  if (!h) return false;
  std::unique_ptr<Xi::TRecherchesRetenues>& recherches = recherches_[BaseCourante()];
  // Made at the first search in each base and dropped by Reinitialiser.
  if (!recherches) recherches = std::make_unique<Xi::TRecherchesRetenues>();
  recherches->Chercher(h, index);
  return Xi::Statut == Xi::StatutTrouve;
}

// The key is written over the Ident in the buffer, so a caller that still needs the current record
// keeps its position first, as NumeroDIdent does.
bool TUniteTable::AllerADIdent(std::uint32_t ident) {
  void* h = Handle();
  if (!h) return false;
  Ecrire32(h, DecalageIdent, ident);
  return ChercherExact(1);
}

// Same method on index 2. Positions may repeat, so this finds a record with that position rather
// than the only one.
bool TUniteTable::AllerADePosition(std::int32_t position) {
  void* h = Handle();
  if (!h) return false;
  std::memcpy(static_cast<std::uint8_t*>(h) + DecalagePosition, &position, sizeof position);
  return ChercherExact(2);
}

// The Ident of a record, or 0 for number 0, a missing store or a record that is gone; Ecrire
// relies on that 0.
std::uint32_t TUniteTable::Ident(std::uint32_t numero) {
  void* h = Handle();
  if (!h || numero == 0) return 0;
  TPositionGardee garde(h);
  return Xi::AllerA(h, numero) ? Lire32(h, DecalageIdent) : 0;
}

std::uint32_t TUniteTable::NumeroDIdent(std::uint32_t ident) {
  void* h = Handle();
  if (!h) return 0;
  TPositionGardee garde(h);
  // The number is read before the guard's destructor takes the store back to its former record.
  return AllerADIdent(ident) ? Xi::NumeroCourant(h) : 0;
}

bool TUniteTable::Existe(std::uint32_t numero) {
  void* h = Handle();
  if (!h || numero == 0) return false;
  // Told without going to the record: the store is left as the visit and
  // the return to the current record leave it, the record not copied.
  const bool vivant = Xi::Vivant(h, numero);
  Xi::AllerA(h, Xi::NumeroCourant(h));
  return vivant;
}

bool TUniteTable::ExisteIdent(std::uint32_t ident) { return NumeroDIdent(ident) != 0; }

std::uint32_t TUniteTable::Nombre() const { return Xi::NombreArticles(Handle()); }

std::uint32_t TUniteTable::NumeroCourant() const {
  const void* h = Handle();
  return h ? Xi::NumeroCourant(h) : 0;
}

// Walks the records of an index, or those of the whole table by record number for index 0. An
// action that returns true ends the walk and makes the result true; returning false goes on to the
// next record.
bool TUniteTable::Parcourir(std::uint32_t index, const std::function<bool()>& action,
                            const std::function<bool()>& filtre) {
  void* h = Handle();
  if (!h || !action) return false;
  // The store passes its handle to the callbacks; it is dropped because the actions read the
  // current record through the unit.
  TMethodeBooleenne a = [&](void*) { return action(); };
  TMethodeBooleenne f;
  if (filtre) f = [&](void*) { return filtre(); };
  return Xi::ParcourirMethode(h, index, nullptr, a, f, nullptr, true);
}

// A list taken beforehand, so a caller may change or delete records while going through it without
// upsetting a walk in progress.
std::vector<std::uint32_t> TUniteTable::NumerosDansLOrdre(std::uint32_t index) {
  std::vector<std::uint32_t> numeros;
  if (!Handle()) return numeros;
  TGardePosition garde(*this);
  Parcourir(index, [&] {
    numeros.push_back(NumeroCourant());
    return false;
  });
  return numeros;
}

// Visits the records whose 32-bit field at that offset holds the number, by a walk of the whole
// table.
bool TUniteTable::ParcourirDe(std::uint32_t memoire, std::uint32_t numero,
                              const std::function<bool()>& action) {
  return Parcourir(0, action, [&] { return Lire32(Handle(), memoire) == numero; });
}

// An index helps only if its first segment is exactly this four-byte field, since only then do
// records with the same reference lie side by side.
const TIndexTable* TUniteTable::IndexDeReference(const TReferenceTable& reference) const {
  for (const TIndexTable& index : d_.Index)
    if (!index.Segments.empty() && index.Segments.front().Memoire == reference.Memoire &&
        index.Segments.front().Longueur == sizeof(std::uint32_t) &&
        index.Segments.front().Comparateur)
      return &index;
  return nullptr;
}

// Finds the records holding the number by a search on ranks and then a scan, without touching the
// store's current record, as the cursor moves by itself.
std::vector<std::uint32_t> TUniteTable::CandidatsReferents(const TIndexTable& index,
                                                           std::uint32_t memoire,
                                                           std::uint32_t numero) const {
  std::vector<std::uint32_t> numeros;
  const void* h = Handle();
  if (!h) return numeros;
  const TComparateur comparer = index.Segments.front().Comparateur;
  // The index orders its records by this field first: those holding the
  // number sit together, found by the first segment alone (the key's other
  // segments say nothing of where they start).
  auto comparaison = [&](const void* article) {
    return comparer(static_cast<const std::uint8_t*>(article) + memoire, &numero,
                    sizeof numero);
  };
  Xi::TCurseurXi curseur(h, index.Numero);
  // Ranks run from 1 and haut is one past the last. With field values 3, 5, 5, 8 and number 5,
  // ranks 3, 2 and 1 are tried and bas ends at 2, the first 5.
  std::uint32_t bas = 1, haut = Xi::NombreArticles(h) + 1;
  while (bas < haut) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    if (!curseur.AllerAuRang(milieu)) break;
    if (comparaison(curseur.Article()) < 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  // Goes on from the first match until the comparator differs. The field's own value is tested
  // again before the number is kept, so a looser comparator adds no false match.
  for (bool sur = curseur.AllerAuRang(bas); sur && comparaison(curseur.Article()) == 0;
       sur = curseur.Suivant())
    if (Lire32(curseur.Article(), memoire) == numero) numeros.push_back(curseur.Numero());
  // Visited in the order of a walk of the whole table, by record number.
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

// Visits the records of this table that refer to a given record of cible, and returns true as soon
// as the action does. Cascades, usage tests and the check for leftovers go through it.
bool TUniteTable::ParcourirReferents(const TReferenceTable& reference,
                                     const TEffetSuppression* effet, const TUniteTable& cible,
                                     std::uint32_t numero, const std::function<bool()>& action) {
  // The number alone is not enough: a reference that depends on a genre can hold the same number
  // for another table, so its target is compared too, then the effect's own filter.
  auto filtre = [&] {
    const void* a = Handle();
    return Lire32(a, reference.Memoire) == numero && reference.CibleDe(a) == &cible &&
           (!effet || !effet->Filtre || effet->Filtre());
  };
  const TIndexTable* index = IndexDeReference(reference);
  if (!index) return Parcourir(0, action, filtre);
  void* h = Handle();
  if (!h || !action) return false;
  // As the walk of the whole table does: the records that pass the filter
  // are collected before any action, which may change or delete records;
  // each is checked again when its turn comes.
  Xi::SauverPosition(h);
  // A destructor puts the position back, so it is restored on an early return or an exception as
  // well.
  struct Retour {
    void* h;
    ~Retour() { Xi::RestaurerPosition(h); }
  } retour{h};
  std::vector<std::uint32_t> retenus;
  for (const std::uint32_t n : CandidatsReferents(*index, reference.Memoire, numero))
    if (Xi::AllerA(h, n) && filtre()) retenus.push_back(n);
  // Moving back to each record comes first: one deleted by an earlier action cannot be reached and
  // is passed over.
  for (const std::uint32_t n : retenus)
    if (Xi::AllerA(h, n) && filtre() && action()) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Changes

std::uint32_t TUniteTable::Code(std::uint8_t action, std::uint8_t variant) const {
  // Packs the command code with its top bit set, then table, action and variant: table 0x12,
  // action 2, variant 5 give 0x80120205. The actions used here are 0 default records, 1 creation,
  // 2 change and 3 deletion.
  return 0x80000000u | (static_cast<std::uint32_t>(d_.Code) << 16) |
         (static_cast<std::uint32_t>(action) << 8) | variant;
}

// Inserts the record held in the buffer, which the caller has filled except for its Ident. False
// means it was refused, with the reason in Xi::Statut.
bool TUniteTable::InsererCourant() {
  void* h = Handle();
  if (!h) return false;
  if (d_.Admettre && !d_.Admettre(h)) {
    // The store has not been asked, so its status is set by hand; a duplicate status left from an
    // earlier call would make InsererOuRetrouver search for a record.
    Xi::Statut = Xi::StatutAbsent;
    return false;
  }
  NetBases::DebutModification(1, 1);
  // The last Ident moves on only after the insertion succeeds, so a refused record leaves no gap
  // and the next attempt takes the same value.
  const std::uint32_t ident = DernierIdent() + 1;
  Ecrire32(h, DecalageIdent, ident);
  const bool ok = Xi::Inserer(h);
  if (ok) {
    derniersIdents_[BaseCourante()] = ident;
    // Kind 0 is an insertion, noted with position 0 as the record has no slot in the file yet.
    if (TNetXi* t = TableXi()) t->EcrireModification(0, 0);
    if (d_.ApresInsertion) d_.ApresInsertion();
    Modifiee();
  }
  NetBases::FinModification(0);
  return ok;
}

// Gives the number of the new record, or of the one already holding its key, or 0. Index 0 means
// searching in the index that refused the insertion.
std::uint32_t TUniteTable::InsererOuRetrouver(std::uint32_t index) {
  if (InsererCourant()) return NumeroCourant();
  if (Xi::Statut != Xi::StatutDoublon) return 0;
  // Read before the search, which may set the store's result variables anew.
  const auto viole = static_cast<std::uint32_t>(Xi::IndexViole);
  return ChercherExact(index ? index : viole) ? NumeroCourant() : 0;
}

// Fills the buffer from the starting values and the caller's function, then inserts it.
// ApresCreation runs once the modification is closed, while ApresInsertion, called by
// InsererCourant, runs inside it.
bool TUniteTable::Creer(const std::function<void(void* article)>& remplir) {
  void* h = Handle();
  if (!h) return false;
  WinTraitement::TCommandeEnCours commande(Code(1, 0));
  NetBases::DebutModification(1, 1);
  Initialiser(h);
  if (remplir) remplir(h);
  const bool ok = InsererCourant();
  if (const std::uint32_t n = ok ? 0 : Xi::NumeroCourant(h)) {
    // The buffer goes back to the current record: a change made next to the
    // current record would otherwise write the refused one over it.
    const std::int32_t statut = Xi::Statut, viole = Xi::IndexViole;
    // Going back to a record changes the store's status, so the two values that explain the
    // refusal are saved and put back for the caller.
    Xi::AllerA(h, n);
    Xi::Statut = statut;
    Xi::IndexViole = viole;
  }
  NetBases::FinModification(0);
  if (ok && d_.ApresCreation) d_.ApresCreation();
  return ok;
}

// The path shared by the setters: checks first, then the write in the buffer, the store's update,
// the note in the change log and the effects. False leaves the record as it was, whether the
// check, the invariant or a unique index refused the change.
bool TUniteTable::ModifierCourant(std::uint8_t champ,
                                  const std::function<bool(const void* article)>& verifier,
                                  const std::function<void(void* article)>& ecrire,
                                  const std::function<void()>& effets) {
  void* h = Handle();
  if (!h) return false;
  const TModificateur* m = Modificateur(champ);
  // The default record can be changed only through a setter that allows it.
  if (EstParDefaut() && !(m && m->ModifiableParDefaut)) return false;
  // A setter may carry its own command code; it then takes the table's place in the code, with
  // action 2 and the field's number as before.
  WinTraitement::TCommandeEnCours commande(
      m && m->CodeCommande
          ? 0x80000000u | (static_cast<std::uint32_t>(m->CodeCommande) << 16) | 0x200u | champ
          : Code(2, champ));
  if (verifier && !verifier(h)) return false;
  // The invariant is enforced only if it held before, so a record that already breaks it can still
  // be corrected field by field. The copy for going back is made in that case only.
  const bool tenu = d_.Invariant && d_.Invariant(h);
  const auto* octets = static_cast<const std::uint8_t*>(h);
  const std::vector<std::uint8_t> avant =
      tenu ? std::vector<std::uint8_t>(octets, octets + d_.TailleArticle)
           : std::vector<std::uint8_t>{};
  NetBases::DebutModification(1, 1);
  ecrire(h);
  // The record in the buffer has not been given to the store yet, so copying the old bytes back
  // undoes the write.
  if (tenu && !d_.Invariant(h)) {
    std::memcpy(h, avant.data(), avant.size());
    NetBases::FinModification(0);
    return false;
  }
  const bool ok = Xi::Modifier(h);
  if (ok) {
    if (TNetXi* t = TableXi()) t->EcrireModification(1, Position(h));
    // Run inside the same modification, with the changed record current, so what they change
    // belongs to the same step.
    if (effets) effets();
    Modifiee();
  } else if (const std::uint32_t n = Xi::NumeroCourant(h)) {
    // The buffer goes back to the record as the store keeps it.
    const std::int32_t statut = Xi::Statut;
    Xi::AllerA(h, n);
    Xi::Statut = statut;
  }
  NetBases::FinModification(0);
  return ok;
}

bool TUniteTable::ModifierValeur(std::uint8_t champ, const void* valeur, const void* type) {
  const TModificateur* m = Modificateur(champ);
  // An unknown setter or a value of another type is a mistake in the program and throws, whereas a
  // value refused by the checks returns false.
  if (!m) throw std::logic_error(d_.Nom + Format(" : aucun modificateur %d", champ));
  if (m->Type != type)
    throw std::logic_error(d_.Nom + Format(" : valeur du modificateur %d d'un autre type", champ));
  // Only a four-byte setter placed on a declared reference gets the check that the value names an
  // acceptable record.
  const TReferenceTable* reference = m->Taille == 4 ? ReferenceEn(m->Memoire) : nullptr;
  const auto* v = static_cast<const std::uint8_t*>(valeur);
  return ModifierCourant(
      champ,
      [&](const void* a) {
        if (reference) {
          std::uint32_t numero;
          std::memcpy(&numero, v, sizeof numero);
          if (!ValeurAdmise(*reference, reference->CibleDe(a), numero)) return false;
        }
        if (m->Admettre && !m->Admettre(a, v)) return false;
        // With Comparer set, a value equal to the present one is refused, so false can also mean
        // that there was nothing to change.
        return !m->Comparer ||
               std::memcmp(static_cast<const std::uint8_t*>(a) + m->Memoire, v, m->Taille) != 0;
      },
      [&](void* a) {
        // A setter may have a writer of its own, when a plain copy of the bytes is not enough.
        if (m->Ecrire)
          m->Ecrire(a, v);
        else
          std::memcpy(static_cast<std::uint8_t*>(a) + m->Memoire, v, m->Taille);
      },
      m->Effet);
}

// Sets a reference through its setter's number, writer and effects, for cascades and corrections.
// It tests the value against the reference but calls neither the setter's Admettre nor its
// comparison, so writing the same value again counts as a change.
bool TUniteTable::ModifierReference(const TReferenceTable& reference, std::uint32_t numero) {
  if (reference.Champ < 0) return false;
  const auto champ = static_cast<std::uint8_t>(reference.Champ);
  const TModificateur* m = Modificateur(champ);
  return ModifierCourant(
      champ, [&](const void* a) { return ValeurAdmise(reference, reference.CibleDe(a), numero); },
      [&](void* a) {
        if (m && m->Ecrire)
          m->Ecrire(a, &numero);
        else
          Ecrire32(a, reference.Memoire, numero);
      },
      m ? m->Effet : nullptr);
}

// Runs the action with that record current, then returns to the former one. False if the record
// cannot be reached, otherwise the action's own answer.
bool TUniteTable::AppliquerA(std::uint32_t numero, const std::function<bool()>& action) {
  void* h = Handle();
  if (!h) return false;
  TPositionGardee garde(h);
  return Xi::AllerA(h, numero) && action();
}

// Goes backwards so that taking out the rank just visited does not move those still to come.
// Records that cannot be reached are passed over, and a visit that returns false ends the walk.
bool TUniteTable::ParcourirDepuisLaFin(const TListeNumeros& liste,
                                       const std::function<bool(std::uint32_t rang)>& visite) {
  void* h = Handle();
  if (!h) return false;
  TPositionGardee garde(h);
  for (std::uint32_t rang = liste.Nombre; rang >= 1; --rang)
    if (Xi::AllerA(h, liste.Valeur(rang)) && !visite(rang)) break;
  return true;
}

// Takes the records done out of the list and leaves the others. With 4, 7, 9 and an action that
// fails on 7, the visits are 9, 7, 4, the list keeps 7 and the result is true: one success is
// enough. An empty list counts as success.
bool TUniteTable::AppliquerAux(TListeNumeros& liste, const std::function<bool()>& action) {
  if (liste.Nombre == 0) return true;
  bool un = false;
  ParcourirDepuisLaFin(liste, [&](std::uint32_t rang) {
    if (action()) {
      Traces::SupprimerAuRang(rang, liste);
      un = true;
    }
    return true;
  });
  return un;
}

// Leaves the list alone and stops at the first failure: with 4, 7, 9 failing on 7, record 4 is not
// visited and the result is still true thanks to 9.
bool TUniteTable::ParcourirListe(const TListeNumeros& liste, const std::function<bool()>& action) {
  if (liste.Nombre == 0) return true;
  bool un = false;
  ParcourirDepuisLaFin(liste, [&](std::uint32_t) {
    if (!action()) return false;
    un = true;
    return true;
  });
  return un;
}

// Returns false so that a walk using it as its action goes on to the next record.
bool TUniteTable::AjouterCourantALaListe(TListeNumeros& liste) {
  if (const std::uint32_t n = NumeroCourant()) Traces::InsererTrie(n, liste);
  return false;
}

// The same with the record's rank in the given index instead of its number, so the list holds
// ranks that change if the index does.
bool TUniteTable::AjouterRangCourantALaListe(TListeNumeros& liste, std::uint32_t index) {
  if (const std::uint32_t n = NumeroCourant())
    Traces::InsererTrie(Xi::RangDe(Handle(), n, index), liste);
  return false;
}

bool TUniteTable::ModifierListe(TListeNumeros& liste, std::uint8_t champListe,
                                const std::function<bool()>& action) {
  if (liste.Nombre == 0) return true;
  // One command and one modification enclose the whole list; the modifications opened for each
  // record nest inside.
  WinTraitement::TCommandeEnCours commande(Code(2, champListe));
  NetBases::DebutModification(1, 1);
  const bool ok = AppliquerAux(liste, action);
  NetBases::FinModification(0);
  return ok;
}

// Applies one effect to the records of this table that refer to the record being deleted from
// cible. They are listed before the first change, so deleting or altering them here does not
// disturb the visit.
void TUniteTable::AppliquerEffet(const TReferenceTable& reference, const TEffetSuppression& effet,
                                 TUniteTable& cible, std::uint32_t numero) {
  ParcourirReferents(reference, &effet, cible, numero, [&] {
    switch (effet.Action) {
      case TSuppression::Aucune:
        break;
      case TSuppression::Supprimer:
        // Not forced: a referring record that may not be deleted stays, and CascadeInachevee can
        // then find it.
        SupprimerCourant(false);
        break;
      case TSuppression::SupprimerForce:
        SupprimerCourant(true);
        break;
      case TSuppression::RetablirParDefaut:
        // The target's default record is asked for at each record; its number is usually kept by
        // NumeroParDefaut.
        ModifierReference(reference, cible.NumeroParDefaut());
        break;
      case TSuppression::Vider:
        ModifierReference(reference, 0);
        break;
      case TSuppression::Routine:
        effet.Routine();
        break;
    }
    return false;
  });
}

// Runs the steps in the order the description gives them, as one may need what another has done. A
// routine gets the number of the deleted record; a named effect is run by the unit that declares
// it.
void TUniteTable::ExecuterCascade(std::uint32_t numero) {
  for (const TEtapeCascade& e : d_.Cascade) {
    if (e.Routine) {
      e.Routine(numero);
      continue;
    }
    // The records of another table: a table not built yet has none to change.
    const TEffetTrouve t = TrouverEffet(e.Effet);
    // Passed over: an effect nobody declares, a table kept as bytes or without a store, and an
    // effect aimed at another table.
    if (!t.Effet || t.Unite->Brute() || !t.Unite->Handle() || !EffetVise(*t.Effet, d_.Nom))
      continue;
    t.Unite->AppliquerEffet(*t.Reference, *t.Effet, *this, numero);
  }
}

// Looks for a record that a named step should have dealt with and that still refers to this one.
// Routines are not examined, as they give no condition to test. The action returns true so that
// the first record found ends the search.
bool TUniteTable::CascadeInachevee(std::uint32_t numero) {
  for (const TEtapeCascade& e : d_.Cascade) {
    if (e.Routine) continue;
    const TEffetTrouve t = TrouverEffet(e.Effet);
    if (!t.Effet || t.Unite->Brute() || !t.Unite->Handle() || !EffetVise(*t.Effet, d_.Nom))
      continue;
    if (t.Unite->ParcourirReferents(*t.Reference, t.Effet, *this, numero, [] { return true; }))
      return true;
  }
  return false;
}

// Deletes the current record after its cascade. Forcing lifts the refusals of the table, the
// default record and Indispensable, but the cascade and the final deletion can still fail.
bool TUniteTable::SupprimerCourant(bool forcer) {
  void* h = Handle();
  if (!h || Xi::NumeroCourant(h) == 0) return false;
  // A table without a deletion of its own is left whole unless forced: no
  // referring record says what such a deletion would do to it.
  if (!forcer &&
      (d_.SansSuppression || EstParDefaut() || (d_.Indispensable && d_.Indispensable(h))))
    return false;
  WinTraitement::TCommandeEnCours commande(Code(3, 0));
  const std::uint32_t numero = Xi::NumeroCourant(h);
  Xi::SauverPosition(h);
  NetBases::DebutModification(1, 1);
  // A deletion that fails once its cascade has begun gives every store back
  // what the cascade changed.
  Xi::TJournal journal;
  // The record must still be the current one now that the modification is open; otherwise nothing
  // is deleted.
  bool ok = Xi::RestaurerPosition(h) && Xi::NumeroCourant(h) == numero;
  bool annuler = false;
  // A stack, because a cascade can lead to the deletion of further records of this same table
  // before the first one is finished.
  enSuppression_.push_back(numero);
  if (ok && !d_.Cascade.empty()) {
    ExecuterCascade(numero);
    // The cascade may have moved the store: back to the record, which it may
    // also have deleted.
    ok = Xi::AllerA(h, numero);
    // Where the table allows no leftovers, a record still referring to this one stops the deletion
    // and has the cascade undone.
    if (ok && d_.SuppressionSansReste && CascadeInachevee(numero)) ok = false, annuler = true;
  }
  if (ok) {
    // Noted before the deletion, while the buffer still holds the record and its position in the
    // file.
    if (TNetXi* t = TableXi()) t->EcrireModification(2, Position(h));
    ok = Xi::Supprimer(h);
    // A refusal by the store comes after the cascade has changed other tables, so it calls for the
    // journal too.
    annuler = !ok;
    if (ok) Modifiee();
  }
  enSuppression_.pop_back();
  // Undoing puts the records back but not the position, hence the return to the record that was to
  // be deleted.
  if (annuler) {
    journal.Annuler();
    Xi::AllerA(h, numero);
  }
  NetBases::FinModification(0);
  // Called after the modification is closed, with the number only, as the record no longer exists.
  if (ok && d_.ApresSuppression) d_.ApresSuppression(numero);
  return ok;
}

// Deletes a record given by number and then returns to the one that was current.
bool TUniteTable::Supprimer(std::uint32_t numero, bool forcer) {
  return AppliquerA(numero, [&] { return SupprimerCourant(forcer); });
}

// The records refused stay in the list, so the caller can tell which ones were not deleted.
bool TUniteTable::SupprimerListe(TListeNumeros& liste) {
  if (liste.Nombre == 0) return true;
  WinTraitement::TCommandeEnCours commande(Code(3, 1));
  NetBases::DebutModification(1, 1);
  const bool ok = AppliquerAux(liste, [&] { return SupprimerCourant(false); });
  NetBases::FinModification(0);
  return ok;
}

// Says how the current record is used, one bit per kind of use, testing only the bits asked for:
// mask 5 looks at bits 0 and 2. A bit already found is not tested again, which spares walks
// through other tables.
std::uint32_t TUniteTable::Utilisations(std::uint32_t masque) {
  std::uint32_t r = 0;
  const std::uint32_t numero = NumeroCourant();
  if ((masque & 1u) && EstParDefaut()) r |= 1u;
  for (const TUtilisation& u : d_.Utilisations) {
    if (u.Bit <= 0 || u.Bit > 31) continue;
    const std::uint32_t bit = 1u << u.Bit;
    if ((masque & bit) && !(r & bit) && u.Test && u.Test()) r |= bit;
  }
  // The bits the tables that refer to this one declared.
  if (numero != 0)
    for (TUniteTable* u : UniteTable::Unites()) {
      // Tables kept as bytes declare no references, and one without a store has no records to
      // search.
      if (u->Brute() || !u->Handle()) continue;
      for (const TReferenceTable& ref : u->d_.References) {
        if (!ref.PeutViser(d_.Nom)) continue;
        for (const TEffetSuppression& e : ref.Effets) {
          // Only effects that carry a bit and concern this table count; the same effect thus
          // serves the deletion and the question of use.
          if (e.Bit <= 0 || e.Bit > 31 || !EffetVise(e, d_.Nom)) continue;
          const std::uint32_t bit = 1u << e.Bit;
          if ((masque & bit) && !(r & bit) &&
              u->ParcourirReferents(ref, &e, *this, numero, [] { return true; }))
            r |= bit;
        }
      }
    }
  // The last answer is also kept in the unit; Reinitialiser sets it back to 0.
  utilisations_ = r;
  return r;
}

// ---------------------------------------------------------------------------
// Checks

void TUniteTable::Signaler(const std::string& texte, const std::string& titre) {
  // The set is 1 << 3 = 8, the OK button alone, shown at once.
  VclDialogue::AfficherMessage(true, texte, titre, gmMessage, BoutonsDeValeur(1u << mdbOk), nullptr,
                               0, 0, 0, true);
}

// Judges the current record's reference by rules close to those of the setters: an acceptable
// empty or own value, or a live record that is not a refused default one.
bool TUniteTable::ReferenceValide(const TReferenceTable& reference) {
  const void* h = Handle();
  const std::uint32_t numero = Lire32(h, reference.Memoire);
  TUniteTable* cible = reference.CibleDe(h);
  if (SansArticle(reference, cible, numero)) return true;
  // Zero where it is generally allowed was accepted above; with an unknown genre it is accepted
  // here only if such a reference is meant to be emptied.
  if (!cible) return reference.GenreInconnu == TGenreInconnu::Vider && numero == 0;
  if (reference.SansParDefaut && numero == cible->NumeroParDefaut()) return false;
  return cible->Existe(numero);
}

// True only if the reference was right on arrival. A successful repair still returns false, so the
// caller learns that something was wrong.
bool TUniteTable::VerifierReferenceCourante(const TReferenceTable& reference, bool corriger,
                                            bool signaler) {
  if (!Handle() || NumeroCourant() == 0) return false;
  if (ReferenceValide(reference)) return true;
  // Composed before any correction, so that both messages show the record as it was found.
  const std::string description = DecrireCourant(d_.ChampsIdentification, {}, 0, false, false);
  if (signaler) Signaler(reference.Nom + " incorrect pour " + d_.Libelle + " " + description);
  if (!corriger) return false;
  if (reference.Champ >= 0) {
    TUniteTable* cible = reference.CibleDe(Handle());
    // The repair is the target's default record, or 0 without a target; the reference is then
    // checked again, since the change may have been refused.
    ModifierReference(reference, cible ? cible->NumeroParDefaut() : 0);
    if (ReferenceValide(reference)) return false;
  }
  if (signaler) Signaler("Correction impossible pour " + LibelleCorrection() + " " + description);
  // Last resort, not forced: a default or indispensable record stays in spite of the faulty
  // reference.
  SupprimerCourant(false);
  return false;
}

// The same course for a rule given by functions: report, repair, test again, then delete. It also
// returns false after a repair. The second message may list other fields than the first, through
// champsCorrection.
bool TUniteTable::VerifierRegle(const std::string& erreur, const TEnsembleChamps& champs,
                                const std::function<bool()>& respectee,
                                const std::function<void()>& reparer, bool corriger, bool signaler,
                                const TEnsembleChamps* champsCorrection) {
  if (!Handle() || NumeroCourant() == 0) return false;
  if (respectee()) return true;
  if (signaler) Signaler(erreur + DecrireCourant(champs, {}, 0, false, false));
  if (!corriger) return false;
  if (reparer) {
    reparer();
    if (respectee()) return false;
  }
  if (signaler)
    Signaler("Correction impossible pour " + LibelleCorrection() + " " +
             DecrireCourant(champsCorrection ? *champsCorrection : d_.ChampsIdentification, {}, 0,
                            false, false));
  SupprimerCourant(false);
  return false;
}

bool TUniteTable::VerifierCourant(bool corriger, bool signaler) {
  // Stops at the first reference found wrong, because its correction may have deleted the record
  // and the next check would have nothing to read.
  for (const TReferenceTable& r : d_.References)
    if (!r.NonVerifiee && !VerifierReferenceCourante(r, corriger, signaler)) return false;
  if (d_.VerifierAutres) return d_.VerifierAutres(corriger, signaler);
  return true;
}

// Makes sure each required default record exists and satisfies its controls. As with the other
// checks, false is returned even when everything could be repaired.
bool TUniteTable::VerifierParDefaut(bool corriger, bool signaler) {
  void* h = Handle();
  if (!h || d_.ParDefaut.empty()) return true;
  TPositionGardee garde(h);
  bool correct = true;
  for (const TEnregistrementParDefaut& e : d_.ParDefaut) {
    // Used again after each creation or correction, both of which can leave the store on another
    // record.
    const auto aller = [&] { return e.Aller ? e.Aller() : AllerAuParDefaut(); };
    if (!aller()) {
      correct = false;
      if (signaler) Signaler("Il manque " + e.Libelle);
      if (!corriger) return false;
      // An entry without a procedure of its own relies on the table's general creation.
      if (e.Creer)
        e.Creer();
      else
        CreerParDefaut();
      if (!aller()) {
        if (signaler) Signaler("Création impossible pour " + e.Libelle);
        return false;
      }
    }
    for (const TControleParDefaut& c : e.Controles) {
      if (c.Correct(h)) continue;
      correct = false;
      if (signaler) Signaler(c.Erreur);
      if (!corriger) return false;
      // Corriger does the whole change itself; Reparer only alters the buffer, so the record is
      // stored afterwards.
      if (c.Corriger) {
        c.Corriger();
      } else {
        c.Reparer(h);
        Xi::Modifier(h);
      }
      // The control is run once more on the record found again, which shows a correction that did
      // not take.
      if (!aller() || !c.Correct(h)) {
        if (signaler) Signaler("Correction impossible pour " + e.Libelle);
        return false;
      }
    }
  }
  return correct;
}

bool TUniteTable::VerifierTable(bool corriger, bool signaler) {
  // A check of the table's own replaces all the steps below.
  if (d_.VerifierTable) return d_.VerifierTable(corriger, signaler);
  // Default records come first because wrong references are repaired by pointing to them. A
  // missing or faulty one ends this pass even if it was repaired.
  if (!VerifierParDefaut(corriger, signaler)) return false;
  bool tous = true;
  Parcourir(0, [&] {
    // The result is noted and the walk goes on, so every record is checked in one pass.
    if (!VerifierCourant(corriger, signaler)) tous = false;
    return false;
  });
  if (d_.VerifierEnFin && !d_.VerifierEnFin(corriger, signaler)) tous = false;
  return tous;
}

// ---------------------------------------------------------------------------
// Texts and dumps

std::string TUniteTable::TexteValeur(TGenreAffichage genre, const void* article,
                                     std::uint32_t memoire, std::uint32_t taille) {
  const std::uint8_t* m = static_cast<const std::uint8_t*>(article) + memoire;
  // Reads an integer field of 1, 2, 4 or 8 bytes; another width gives 0.
  const auto entier = [&](bool signe) -> std::uint64_t {
    // The field's own width (1, 2, 4 or 8 bytes) in the host's order.
    std::uint64_t v = 0;
    switch (taille) {
      case 1: {
        std::uint8_t x;
        std::memcpy(&x, m, 1);
        // The sign is carried to 64 bits: byte 0xFF gives -1 when signed and 255 otherwise.
        v = signe ? static_cast<std::uint64_t>(static_cast<std::int8_t>(x)) : x;
        break;
      }
      case 2: {
        std::uint16_t x;
        std::memcpy(&x, m, 2);
        v = signe ? static_cast<std::uint64_t>(static_cast<std::int16_t>(x)) : x;
        break;
      }
      case 4: {
        std::uint32_t x;
        std::memcpy(&x, m, 4);
        v = signe ? static_cast<std::uint64_t>(static_cast<std::int32_t>(x)) : x;
        break;
      }
      case 8:
        std::memcpy(&v, m, 8);
        break;
      default:
        break;
    }
    return v;
  };
  switch (genre) {
    case TGenreAffichage::Chaine: {
      // The first byte is the length, held to the room in the field: with a size of 11 and a
      // length byte of 200, ten characters are taken. A size of 0 gives an empty text without
      // using the length.
      const std::uint32_t n = taille == 0 ? 0 : std::min<std::uint32_t>(m[0], taille - 1);
      return std::string(reinterpret_cast<const char*>(m + 1), n);
    }
    case TGenreAffichage::Entier:
      return IntToStr(static_cast<std::int64_t>(entier(true)));
    case TGenreAffichage::Cardinal:
      return std::to_string(entier(false));
    case TGenreAffichage::Booleen:
      return Traduction::Traduire(entier(false) != 0 ? "WinConst/Vrai" : "WinConst/Faux");
    case TGenreAffichage::VraiFaux:
      return TMethodesConversionChaine::BooleenEnChaine(entier(false) != 0);
    case TGenreAffichage::Duree:
      return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(entier(true)), false,
                                        !Times::Reglages().SaisieEnMinutes);
    case TGenreAffichage::Reference:
    case TGenreAffichage::LibelleReference: {
      const TReferenceTable* r = ReferenceEn(memoire);
      TUniteTable* cible = r ? r->CibleDe(article) : nullptr;
      // The label is that of the record referred to, asked from its own unit.
      return cible ? cible->Libelle(Lire32(article, memoire)) : std::string();
    }
    case TGenreAffichage::Texte:
      // A computed text has no bytes to convert here; the callers run its function themselves.
      break;
  }
  return std::string();
}

std::string TUniteTable::Libelle(std::uint32_t numero) {
  // The label is the first field, by number, that is both in ChampsLibelle and described.
  for (int n = 3; n <= 255; ++n)
    if (d_.ChampsLibelle.Contient(n) && ChampDecrit(n)) return TexteDuChamp(numero, n);
  return std::string();
}

// Reads the buffer as it is, without moving the store, so it can also name a record that was just
// refused and never stored. RamenerDoublonAncien depends on this.
std::string TUniteTable::LibelleCourant() {
  if (!Handle()) return std::string();
  for (int n = 3; n <= 255; ++n)
    if (const TChampDecrit* c = d_.ChampsLibelle.Contient(n) ? ChampDecrit(n) : nullptr)
      return c->Genre == TGenreAffichage::Texte
                 ? c->Texte(Handle())
                 : TexteValeur(c->Genre == TGenreAffichage::Reference ? TGenreAffichage::Cardinal
                                                                      : c->Genre,
                               Handle(), c->Memoire, c->Taille);
  return std::string();
}

// The text of one field of any record, the current one being put back. A reference gives its
// number, not the label of the record it names; an unknown field or record gives an empty text.
std::string TUniteTable::TexteDuChamp(std::uint32_t numero, int champ) {
  const TChampDecrit* c = ChampDecrit(champ);
  std::string texte;
  if (!c) return texte;
  AppliquerA(numero, [&] {
    texte = c->Genre == TGenreAffichage::Texte
                ? c->Texte(Handle())
                : TexteValeur(
                      c->Genre == TGenreAffichage::Reference ? TGenreAffichage::Cardinal : c->Genre,
                      Handle(), c->Memoire, c->Taille);
    return true;
  });
  return texte;
}

// The bytes are read without sign, so a byte of 0xFF gives 255. Zero also stands for an unknown
// setter or record, so it does not prove that the field holds 0.
std::int64_t TUniteTable::ValeurDuModificateur(std::uint32_t numero, std::uint8_t champ) {
  const TModificateur* m = Modificateur(champ);
  void* h = Handle();
  if (!m || m->Taille > 8 || !h || numero == 0) return 0;
  TPositionGardee garde(h);
  if (!Xi::AllerA(h, numero)) return 0;
  return static_cast<std::int64_t>(
      OctetsFichier::LireNonSigne(static_cast<const std::uint8_t*>(h) + m->Memoire, m->Taille));
}

// The caller's buffer must have room for TailleArticle bytes; it is left untouched when the record
// does not exist.
bool TUniteTable::CopierArticle(std::uint32_t numero, void* copie) {
  void* h = Handle();
  if (!h || numero == 0) return false;
  // Copied from where it is stored: the store is left as the visit and the
  // return to the current record leave it.
  const void* article = Xi::ArticleSi(h, numero);
  if (article) std::memcpy(copie, article, d_.TailleArticle);
  Xi::AllerA(h, Xi::NumeroCourant(h));
  return article != nullptr;
}

std::string TUniteTable::TexteChamp(int numero, bool enIdents) {
  const auto* a = static_cast<const std::uint8_t*>(Handle());
  switch (numero) {
    // The first three numbers are common to all tables and need no description.
    case 0:
      return Format("N°%d;", NumeroCourant());
    case 1:
      return Format("Position = %8X;", Lire32(a, DecalagePosition));
    case 2:
      return Format("Ident = %d;", Lire32(a, DecalageIdent));
    default:
      break;
  }
  const TChampDecrit* c = ChampDecrit(numero);
  if (!c) return std::string();
  // With Idents asked for, a name meant for them comes first, then a name that depends on the
  // record, then the fixed one. An empty result hides the field.
  const std::string nom = enIdents && c->NomEnIdents ? c->NomEnIdents(a)
                          : c->NomSelon              ? c->NomSelon(a)
                                                     : c->Nom;
  if (nom.empty()) return std::string();
  std::string valeur;
  switch (c->Genre) {
    case TGenreAffichage::Chaine:
      valeur += '\'';
      valeur += TexteValeur(c->Genre, a, c->Memoire, c->Taille);
      valeur += '\'';
      break;
    case TGenreAffichage::Reference: {
      std::uint32_t v = Lire32(a, c->Memoire);
      const TReferenceTable& ref = *ReferenceEn(c->Memoire);
      // Tested before the translation into an Ident: such a value names no record and would come
      // out as 0. A value of 0xFFFFFFFF shows as -1.
      if (v != 0 && ref.ValeurPropre && ref.ValeurPropre(v)) {
        // A value of its own shows as the signed number it stands for.
        valeur = IntToStr(static_cast<std::int32_t>(v));
        break;
      }
      // Record numbers differ from one reading to another, Idents do not; with enIdents the dump
      // shows the latter.
      if (enIdents) {
        TUniteTable* cible = ref.CibleDe(a);
        v = cible ? cible->Ident(v) : 0;
      }
      valeur = IntToStr(v);
      break;
    }
    case TGenreAffichage::Texte:
      // A computed field that designates a record shows that record's number or Ident, unless it
      // asks for its text with MontreLaCle.
      if (c->Designe && !c->MontreLaCle) {
        std::uint32_t v = c->Designe(a).value_or(0);
        if (enIdents) {
          TUniteTable* cible = UniteTable::Trouver(c->TableDesignee);
          v = cible && v != 0 ? cible->Ident(v) : 0;
        }
        valeur = IntToStr(v);
      } else {
        valeur = c->Texte(a);
      }
      break;
    default:
      valeur = TexteValeur(c->Genre, a, c->Memoire, c->Taille);
      break;
  }
  return nom + " = " + valeur + ";";
}

// Writes the current record on one line, then, if asked, the records it refers to on lines of
// their own, two columns further in at each level.
std::string TUniteTable::DecrireCourant(const TEnsembleChamps& demandes, std::string_view texte,
                                        int indentation, bool enIdents, bool avecReferences) {
  std::string r = Format("%*s", indentation, d_.Mot);
  if (!Handle()) return r;
  // A table kept as bytes knows no field of its records but their number.
  const TEnsembleChamps champs = d_.Brute && !demandes.Vide() ? TEnsembleChamps{0} : demandes;
  if (!champs.Vide()) {
    r += " :";
    for (int n = 0; n <= 255; ++n)
      if (champs.Contient(n)) {
        r += ' ';
        r += TexteChamp(n, enIdents);
      }
  }
  if (!texte.empty()) {
    r += ' ';
    r += texte;
  }
  if (avecReferences) {
    // The values first: the dumps of the records referred to move their
    // tables, this one included.
    const std::vector<std::uint8_t> article(Tampon(), Tampon() + d_.TailleArticle);
    // Visited by field number; only the fields asked for lead to their records.
    for (const TChampDecrit* c : champs_) {
      if (!champs.Contient(c->Numero)) continue;
      // A computed field names its table and record through Designe, working on the copy since the
      // store may have moved.
      if (c->Designe) {
        TUniteTable* cible = UniteTable::Trouver(c->TableDesignee);
        const std::optional<std::uint32_t> numero = c->Designe(article.data());
        if (!cible || !numero) continue;
        r += "\r\n";
        r += cible->Decrire(*numero, c->ChampsDesignes, {}, indentation + 2, enIdents,
                            avecReferences);
        continue;
      }
      if (c->Genre != TGenreAffichage::Reference && c->Genre != TGenreAffichage::LibelleReference)
        continue;
      const TReferenceTable& ref = *ReferenceEn(c->Memoire);
      TUniteTable* cible = ref.CibleDe(article.data());
      const std::uint32_t numero = Lire32(article.data(), c->Memoire);
      // An empty reference, or a value of its own, has no record to show.
      if (!cible || (numero == 0 && ref.PeutEtreVide) ||
          (numero != 0 && ref.ValeurPropre && ref.ValeurPropre(numero)))
        continue;
      // The reference says which fields of the other record to show; failing that, those of its
      // label are used.
      const TEnsembleChamps sesChamps =
          ref.ChampsDescription.Vide() ? cible->Description().ChampsLibelle : ref.ChampsDescription;
      r += "\r\n";
      r += cible->Decrire(numero, sesChamps, {}, indentation + 2, enIdents, avecReferences);
    }
  }
  return r;
}

// Visits the record and describes it, then returns to the current one. A number that leads nowhere
// gives the table's word for an unknown record, followed by the number, so a dump shows a broken
// reference instead of leaving it out.
std::string TUniteTable::Decrire(std::uint32_t numero, const TEnsembleChamps& champs,
                                 std::string_view texte, int indentation, bool enIdents,
                                 bool avecReferences) {
  void* h = Handle();
  if (h && numero != 0) {
    TPositionGardee garde(h);
    if (Xi::AllerA(h, numero))
      return DecrireCourant(champs, texte, indentation, enIdents, avecReferences);
  }
  std::string r = Format("%*s", indentation, "") + d_.MotInconnu + Format(" N°%d inconnu", numero);
  if (!texte.empty()) {
    r += ' ';
    r += texte;
  }
  return r;
}

// ---------------------------------------------------------------------------
// Merge

bool TUniteTable::Fusionner(TNetXi& source, TNetXi& cible, TContexteFusion& contexte) {
  // Phase 0 copies no record here: it belongs to the table's own procedure, and a table without
  // one accepts it.
  if (contexte.ModeCourant == 0)
    return !d_.FusionPhase0 || d_.FusionPhase0(source, cible, contexte);
  void* hs = source.Handle();
  if (!hs) return true;
  // The target base is current while its records are written, and the one
  // current before is back on every path.
  TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseCible);
  // Handle now answers for the target base, while hs remains the source's store.
  if (!Handle()) return true;
  TMethodeBooleenne action = [&](void*) {
    // A record left out does not end the merge: its result is dropped and the walk goes on.
    FusionnerArticle(hs, contexte);
    return false;
  };
  Xi::ParcourirMethode(hs, 0, nullptr, action, {}, nullptr, true);
  return true;
}

// Copies the source's current record into the current base and notes which record stands for it
// there. The work is done on a copy, since the lookups move the stores.
bool TUniteTable::FusionnerArticle(void* source, const TContexteFusion& contexte) {
  const std::uint32_t numeroSource = Xi::NumeroCourant(source);
  std::uint8_t* a = fusion_.data();
  std::memcpy(a, source, d_.TailleArticle);
  // Each reference becomes the record that stands for its source record in
  // this base; a record whose reference has none is left out.
  for (const TReferenceTable& r : d_.References) {
    std::uint32_t numero = Lire32(a, r.Memoire);
    TUniteTable* cible = r.CibleDe(a);
    if (SansArticle(r, cible, numero)) continue;
    if (!cible) {
      // Without a target table, a reference that depends on a genre is emptied or fails the
      // record; any other fails it.
      if (!r.ParGenre() || r.GenreInconnu == TGenreInconnu::Refuser) return false;
      Ecrire32(a, r.Memoire, 0);
      continue;
    }
    // Works from the correspondences noted for the target table, so the tables referred to have to
    // be merged before those that refer to them.
    if (!WinTranslation::TraduireReference(numero, cible->Handle())) {
      // The choice can depend on the merge in progress; the fixed one serves when no function is
      // given.
      switch (r.SansCopieSelon ? r.SansCopieSelon(contexte) : r.SansCopie) {
        case TCopieAbsente::Refuser:
          return false;
        case TCopieAbsente::Vider:
          numero = 0;
          break;
        case TCopieAbsente::Garder:
          break;
        case TCopieAbsente::ParDefaut:
          numero = cible->NumeroParDefaut();
          break;
      }
    }
    Ecrire32(a, r.Memoire, numero);
  }
  if (d_.ConvertirPourFusion) d_.ConvertirPourFusion(a, contexte);
  // Marks the copy in the one byte the table sets aside for that purpose.
  if (d_.ChampExtraction >= 0) a[static_cast<std::size_t>(d_.ChampExtraction)] = 1;
  // A copy has no slot in this base's file yet.
  const std::int32_t aucune = 0;
  // Position 0 stands for no slot, so the source's position cannot be taken for a place in this
  // file.
  std::memcpy(a + DecalagePosition, &aucune, sizeof aucune);
  void* h = Handle();
  std::memcpy(h, a, d_.TailleArticle);
  std::uint32_t copie = 0;
  // A table with its own way of placing records gets the prepared copy in its buffer and answers
  // with a record number, or 0.
  if (d_.PlacerPourFusion) {
    copie = d_.PlacerPourFusion(numeroSource, contexte);
  } else if (InsererCourant()) {
    copie = NumeroCourant();
  } else if (Xi::Statut == Xi::StatutDoublon) {
    // The record that holds the key already stands for it, with its own fields.
    const std::uint32_t viole = static_cast<std::uint32_t>(Xi::IndexViole);
    // Three ways to find the record that holds the key: the table's own search, the index that
    // refused the insertion, or a list of indexes in order.
    if (d_.AllerALaCleDeFusion) {
      if (d_.AllerALaCleDeFusion()) copie = NumeroCourant();
    } else if (d_.ClesDeFusion.empty()) {
      if (ChercherExact(viole)) copie = NumeroCourant();
    } else {
      // The keys in turn, each searched with the source record's values.
      for (std::uint32_t index : d_.ClesDeFusion) {
        // Filled again before each search, because the previous one may have changed the buffer.
        std::memcpy(h, a, d_.TailleArticle);
        if (ChercherExact(index)) {
          copie = NumeroCourant();
          break;
        }
      }
    }
  }
  if (copie == 0) return false;
  // Records merged later that refer to the source record will be led to this copy.
  WinTranslation::MemoriserCorrespondance(h, numeroSource, copie);
  return true;
}

// ---------------------------------------------------------------------------
// Old-format files

void TUniteTable::LireAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
  // The correspondences of the read: the places of the records of every
  // table, by which the tables read after them translate their references.
  WinTranslation::CreerSiAbsent();
  // A table may read its whole section itself; it must then consume its records from the stream as
  // the general reader does.
  if (d_.LireAncienFormat) {
    d_.LireAncienFormat(flux, nombre, stocker);
    return;
  }
  LireAnciennesDispositions(flux, nombre, stocker);
}

void TUniteTable::LireAnciennesDispositions(TFluxFichier& flux, std::uint32_t nombre,
                                            bool stocker) {
  WinTranslation::CreerSiAbsent();
  const TDisposition* ancienne = DispositionAncienneDe(Version::VersionBase);
  // A layout made for the version inserts with new Idents and notes each record's place; without
  // one, the current layout is read with the Idents of the file.
  if (ancienne)
    LireAncienFormatSelon(*ancienne, flux, nombre, stocker);
  else
    LireArticlesAncienFormat(flux, nombre, stocker);
}

void TUniteTable::LireAncienFormatSelon(const TDisposition& disposition, TFluxFichier& flux,
                                        std::uint32_t nombre, bool stocker) {
  WinTranslation::CreerSiAbsent();
  const TDisposition* ancienne = &disposition;
  std::vector<std::uint8_t> fichier(ancienne->Taille);
  std::uint8_t* t = lecture_.data();
  for (std::uint32_t rang = 1; rang <= nombre; ++rang) {
    // Read before anything is skipped, so the stream moves past every record even when nothing is
    // stored.
    if (!flux.Lire(fichier.data(), fichier.size()))
      throw EReadZemError(Traduction::TraduireFormat("UniteTableFinDeTable", d_.Nom));
    void* h = Handle();
    if (!stocker || !h) continue;
    // Starts from the table's own values rather than zeros, so fields absent from the old layout
    // have sensible contents.
    Initialiser(t);
    // A record left out still uses up its place: rang goes on counting as the file does, which
    // references by place depend on.
    if (!Decoder(*ancienne, fichier.data(), t)) continue;
    // A repetition field says how many records this one stands for; 0 is taken as 1, and 3 inserts
    // the same contents three times.
    std::uint64_t fois = 1;
    for (const TCodec& c : ancienne->Champs)
      if (c.Genre == TGenreCodec::Repetition)
        fois = std::max<std::uint64_t>(
            1, OctetsFichier::LireNonSigne(fichier.data() + c.Fichier, c.TailleFichier));
    // Checked before the loop, so a damaged count cannot fill the store.
    if (fois > RepetitionMaximale)
      throw EReadZemError(Traduction::TraduireFormat("UniteTableRepetitionIncorrecte", d_.Nom,
                                                     static_cast<std::int64_t>(fois)));
    for (std::uint64_t k = 0; k < fois; ++k) {
      // Copied again for each repetition, as the insertion writes an Ident into the buffer.
      std::memcpy(h, t, d_.TailleArticle);
      bool insere = false;
      InsererAncien(rang, &insere);
      UniteTable::VerifierLecture();
      // Only for a record really added, not when an existing one stands for it.
      if (insere && ancienne->ApresLectureArticle)
        ancienne->ApresLectureArticle(fichier.data(), h, 0, 0);
    }
  }
}

// Reads old records through Lire, with the current layout unless another is given. They are
// inserted directly, so they keep the Idents of the file and no correspondence by place is noted.
void TUniteTable::LireArticlesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker,
                                           const TDisposition* disposition) {
  const TDisposition& lue = disposition ? *disposition : d_.Dispositions[0];
  std::vector<std::uint8_t> fichier(lue.Taille);
  for (std::uint32_t i = 0; i < nombre; ++i) {
    if (!flux.Lire(fichier.data(), fichier.size()))
      throw EReadZemError(Traduction::TraduireFormat("UniteTableFinDeTable", d_.Nom));
    void* h = Handle();
    if (!stocker || !h) continue;
    if (!Lire(lue, fichier.data(), h, 0, 0)) continue;
    // A second record of a key already there (names told apart by case or
    // accents where the index is not) is passed over when the table says so;
    // the record already there stands for it.
    if (!Xi::Inserer(h) && d_.DoublonAncienVersExistant && Xi::Statut == Xi::StatutDoublon &&
        Xi::IndexViole >= 3) {
      // The refused record is still in the buffer, so its label is the one noted.
      NoterDoublon(LibelleCourant());
      continue;
    }
    UniteTable::VerifierLecture();
  }
}

// True when the record was added or when an existing one stands for it; insere tells the two
// apart. In both cases the place in the file is tied to a record, so later references by place can
// be translated.
bool TUniteTable::InsererAncien(std::uint32_t rang, bool* insere) {
  void* h = Handle();
  if (insere) *insere = false;
  if (!InsererCourant()) {
    if (!RamenerDoublonAncien(h, rang)) {
      // Set again because the attempt to find the existing record may have changed the status.
      Xi::Statut = Xi::StatutDoublon;
      return false;
    }
    return true;
  }
  if (insere) *insere = true;
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(h, rang, NumeroCourant());
  return true;
}

bool TUniteTable::RamenerDoublonAncien(void* h, std::uint32_t rang) {
  // The store tells which unique index refused the record; the table's own
  // indexes begin at 3 (1 Ident, 2 Position).
  const std::int32_t index = Xi::IndexViole;
  if (!d_.DoublonAncienVersExistant || !h || Xi::Statut != Xi::StatutDoublon || index < 3)
    return false;
  // The label has to be read before the search, which replaces the refused record in the buffer by
  // the existing one.
  const std::string nom = LibelleCourant();
  Xi::Chercher(h, static_cast<std::uint32_t>(index));
  if (Xi::Statut != Xi::StatutTrouve) return false;
  NoterDoublon(nom);
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(h, rang, NumeroCourant());
  return true;
}

// Notes the base as well as the record, so the guard acts on the right store even if another base
// is current when it ends.
TGardePosition::TGardePosition(TUniteTable& unite)
    : unite_(unite), base_(NetBase::BaseCourante), numero_(unite.NumeroCourant()) {}

TGardePosition::~TGardePosition() {
  // Nothing is done if that base's store has gone meanwhile.
  if (void* h = unite_.HandleDe(base_)) Xi::AllerA(h, numero_);
}

void TUniteTable::NoterDoublon(std::string nom) const {
  if (TNetBase* base = NetBase::Courante()) base->NoterDoublon(d_.Nom, std::move(nom));
}

void TUniteTable::NoterSuppressionAncienne() const {
  if (TNetBase* base = NetBase::Courante()) base->NoterSuppression(d_.Nom);
}

// ---------------------------------------------------------------------------

namespace UniteTable {

void VerifierLecture() { WinOldFichier::VerifierLecture(); }

// Drops the waiting notes without touching the records, for a read whose result is not kept.
void OublierReferencesDifferees() { ReferencesDifferees().clear(); }

// Run once the old file's tables are read: each waiting reference gets its record, the default one
// where allowed, or else its own record is deleted.
void ResoudreReferencesDifferees() {
  std::vector<TReferenceDifferee> notes;
  // The shared list is emptied first, so the notes are handled once even if something fails on the
  // way.
  notes.swap(ReferencesDifferees());
  for (const TReferenceDifferee& d : notes) {
    void* h = d.Unite->Handle();
    if (d.Base != NetBase::BaseCourante || !h) continue;
    const std::uint32_t n = d.Unite->NumeroDIdent(d.Ident);
    // Gone with another of its references, or never kept (another record
    // holds its Ident).
    if (n == 0 || !d.Unite->AllerA(n) || Lire32(h, d.Memoire) != d.Attente) continue;
    // The record that was still to come when the reference was read is now looked for by its
    // Ident.
    std::uint32_t numero = d.Cible->NumeroDIdent(d.Cle);
    if (numero == 0) {
      const TReferenceTable* r = d.Unite->ReferenceEn(d.Memoire);
      if (r && r->InconnueParDefaut) {
        numero = NumeroParDefautFait(*d.Cible);
        // Making the default records may have moved the cursor.
        if (numero != 0 && !d.Unite->AllerA(n)) continue;
      }
    }
    if (numero != 0) {
      Ecrire32(h, d.Memoire, numero);
      // The store can refuse the change, for instance when the real number makes a duplicate key;
      // the record then goes the same way as one without a target.
      if (Xi::Modifier(h)) continue;
    }
    // Forced, because the record would otherwise stay with a waiting value that names nothing.
    d.Unite->Supprimer(n, true);
  }
}

// Finds a unit by name, case ignored, or gives null. Names unknown so far are remembered too,
// until a unit is registered or removed.
TUniteTable* Trouver(std::string_view nom) {
  const TRegistre& r = Registre();
  // The same few names are asked for at every record a loop makes (a
  // table's default record, a reference's check): the units last found are
  // kept by name, each in a place its name gives, while the registry stays.
  struct TTrouvee {
    std::string Nom;
    std::uint64_t Generation = 0;
    TUniteTable* Unite = nullptr;
  };
  // One small table per thread, so looking a name up takes no lock. Two names that share a place
  // just replace each other.
  static thread_local std::array<TTrouvee, 32> trouvees;
  // For "AB" the place is (2 * 7 + 65 * 3 + 66) % 32 = 275 % 32 = 19.
  const std::size_t place =
      nom.empty() ? 0
                  : (nom.size() * 7 + static_cast<unsigned char>(nom.front()) * 3 +
                     static_cast<unsigned char>(nom.back())) %
                        trouvees.size();
  TTrouvee& t = trouvees[place];
  // Both are compared: the generation drops pointers to units that may be gone, the name settles
  // which of the colliding names is held.
  if (t.Generation == r.Generation && t.Nom == nom) return t.Unite;
  // The callers name tables as they are registered, in capitals: found as
  // written, the name needs no copy in capitals (a name found so is one).
  auto it = r.Unites.find(nom);
  // Second try in capitals, for a caller that wrote the name otherwise.
  if (it == r.Unites.end()) it = r.Unites.find(Cle(nom));
  t.Nom = nom;
  t.Generation = r.Generation;
  t.Unite = it == r.Unites.end() ? nullptr : it->second;
  return t.Unite;
}

std::uint32_t NumeroParDefautDe(std::string_view table) {
  TUniteTable* u = Trouver(table);
  return u ? u->NumeroParDefaut() : 0;
}

std::uint32_t NumeroParDefautFaitDe(std::string_view table) {
  TUniteTable* u = Trouver(table);
  return u ? NumeroParDefautFait(*u) : 0;
}

bool ExisteDans(std::string_view table, std::uint32_t numero) {
  TUniteTable* u = Trouver(table);
  return u && u->Existe(numero);
}

std::string LibelleDans(std::string_view table, std::uint32_t numero) {
  TUniteTable* u = Trouver(table);
  return u ? u->Libelle(numero) : std::string();
}

// The record that stands for an old key in the table named, or sinon when the key is 0, the table
// unknown or the key without a counterpart.
std::uint32_t CopieDans(std::string_view table, std::uint32_t cle, std::uint32_t sinon) {
  TUniteTable* u = Trouver(table);
  return cle != 0 && u && WinTranslation::TraduireReference(cle, u->Handle()) ? cle : sinon;
}

// Tells how files before version 10 refer to records: by their place in the table, where later
// ones use Idents.
bool ReferencesParPlaces() { return Version::EstAnterieure(Version::VersionBase, 10, 0, 0, 0, 1); }

// Only a reference by place needs translating at this stage; the value of a later file is handed
// back unchanged.
std::uint32_t CopieLueApres(std::string_view table, std::uint32_t valeur, std::uint32_t sinon) {
  return ReferencesParPlaces() ? CopieDans(table, valeur, sinon) : valeur;
}

// In alphabetical order of the names in capitals, as the registry keeps them, whatever order the
// units were built in.
std::vector<TUniteTable*> Unites() {
  std::vector<TUniteTable*> unites;
  for (const auto& [nom, u] : Registre().Unites) unites.push_back(u);
  return unites;
}

// Compares the units with each other, which Valider cannot do while they are being built one by
// one. It returns the faults as texts and throws nothing itself.
std::vector<std::string> VerifierRegistre() {
  std::vector<std::string> fautes;
  const std::vector<TUniteTable*> unites = Unites();
  // Bits of usage by referred table: the referring table that sets each.
  std::map<std::pair<std::string, int>, std::string> bits;
  // The bits a table tests itself are entered first under its own name, so another table that
  // claims one of them is reported.
  for (TUniteTable* cible : unites)
    for (const TUtilisation& u : cible->Description().Utilisations)
      bits[{Cle(cible->Nom()), u.Bit}] = cible->Nom();
  for (TUniteTable* u : unites) {
    if (u->Brute()) continue;
    const TDescriptionTable& d = u->Description();
    for (const TReferenceTable& r : d.References) {
      for (const TTableNommee& nommee : r.Cibles) {
        TUniteTable* cible = nommee.Unite();
        if (!cible) {
          fautes.push_back(d.Nom + "." + r.Nom + " : aucune table " + nommee.Nom());
          continue;
        }
        for (const TEffetSuppression& e : r.Effets) {
          // A negative bit reports no use, and an effect aimed at another table takes no bit here.
          if (e.Bit < 0 || !EffetVise(e, cible->Nom())) continue;
          const auto cle = std::make_pair(Cle(cible->Nom()), e.Bit);
          const auto it = bits.find(cle);
          // The first table to claim a bit owns it. Several references of that same table may
          // share it; another table may not.
          if (it == bits.end())
            bits[cle] = d.Nom;
          else if (it->second != d.Nom)
            fautes.push_back(Format("%s.%s : le bit %d de %s est déjà celui de %s", d.Nom, r.Nom,
                                    e.Bit, cible->Nom(), it->second));
        }
        // Nothing is asked of tables that cannot delete by themselves, so their cascades need not
        // mention this reference.
        if (cible->Brute() || cible->Description().SansSuppression) continue;
        // Set once a step of the target's cascade names an effect of this reference that does
        // something; an effect with the action Aucune does not count.
        bool couverte = false;
        for (const TEtapeCascade& etape : cible->Description().Cascade) {
          const auto [table, nom] = Etape(etape.Effet);
          if (etape.Routine || Cle(table) != Cle(d.Nom)) continue;
          for (const TEffetSuppression& e : r.Effets)
            if (e.Etape == nom && e.Action != TSuppression::Aucune && EffetVise(e, cible->Nom()))
              couverte = true;
        }
        if (!couverte)
          fautes.push_back(d.Nom + "." + r.Nom + " : la suppression d'un enregistrement de " +
                           cible->Nom() + " n'en dit rien");
      }
    }
    for (const TEtapeCascade& etape : d.Cascade) {
      if (etape.Routine) continue;
      const TEffetTrouve t = TrouverEffet(etape.Effet);
      // The opposite direction: each named step must lead to a known table and to an effect that
      // can concern this one. A table kept as bytes is excused, as it declares no effects.
      if (!t.Unite) {
        fautes.push_back(d.Nom + " : l'étape " + etape.Effet + " nomme une table inconnue");
      } else if (!t.Unite->Brute() &&
                 (!t.Effet || !t.Reference->PeutViser(d.Nom) || !EffetVise(*t.Effet, d.Nom))) {
        fautes.push_back(d.Nom + " : l'étape " + etape.Effet + " ne nomme aucun effet sur " +
                         d.Nom);
      }
    }
  }
  return fautes;
}

namespace {

// Only the signal for a modified base has a default; the one for exports stays empty until it is
// installed.
TServices ServicesParDefaut() {
  TServices s;
  s.SignalerBaseModifiee = &WinFichier::SignalerBaseModifiee;
  return s;
}

}  // namespace

void SignalerBaseModifiee() {
  // Called only if installed, so a program without that service goes on without it.
  if (Services.SignalerBaseModifiee) Services.SignalerBaseModifiee();
}

void SignalerModificationExport(int genre) {
  if (Services.SignalerModificationExport) Services.SignalerModificationExport(genre);
}

void Initialiser() {
  // The hooks are declared with their defaults, then the defaults are put in force, which also
  // drops anything installed earlier.
  Crochets::Declarer(
      "UniteTable::Services", "zem_model", Services,
      {
          ZEM_CROCHET_PAR_DEFAUT(TServices, SignalerBaseModifiee),
          ZEM_CROCHET_TARDIF(TServices, SignalerModificationExport, "Zem32Principal"),
      },
      &ServicesParDefaut);
  Services = ServicesParDefaut();
  Traduction::AjouterTextes(Textes);
}

}  // namespace UniteTable

}  // namespace zem

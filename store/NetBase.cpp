/*
 * Keeps the registry of a base's tables and moves their records between in-memory stores (the Xi
 * handles) and one file: prefix, header, extra data, table headers, then chained chunks of
 * fixed-size records. Charger checks the prefix and header, passes the extra data to a hook, then
 * follows each known table's chunk chain and inserts the records. Enregistrer goes the other way:
 * CreerFichier lays down the headers under a work name, EcrireTable appends one chunk per table,
 * and the finished file replaces the target. Both paths share flux_, prefixe_ and each table's
 * emplacement_, so prefixe_ must be set before a table header is located. The rest covers
 * snapshots, merges between bases and the per-base change counters that the stores point to.
 */
#include "store/NetBase.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <vector>

#include "framework/Associations.h"
#include "framework/Crochets.h"
#include "framework/DisqueVolumeInformations.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/Utilisateur.h"
#include "store/UtilitaireXML.h"
#include "store/Xi.h"
#include "store/XiVerificationEnFin.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

// Initialiser registers these texts, and the rest of the code reaches them by key. Entries that
// begin with " :" are endings: they are appended to NetBaseFichierEndommage, which therefore
// carries no final period of its own.
const Traduction::TTexte TextesNetBase[] = {
    {"NetBaseEnregistrementFailed", "L'enregistrement de la base a échoué"},
    {"NetBaseCe", "Ce fichier n'a pas pu être entièrement chargé :"},
    {"NetBasele", "le traitement qui suit la lecture des tables a échoué."},
    {"NetBaseFichierEndommage", "Le fichier \"%s\" est tronqué ou endommagé"},
    {"NetBaseTropCourt", " : il est trop court."},
    {"NetBasePasUneBase", "Le fichier \"%s\" n'est pas une base au format de ce programme."},
    {"NetBaseTaillesEntete", " : les tailles de son en-tête sont incohérentes."},
    {"NetBaseEnteteIncomplet", " : son en-tête est incomplet."},
    {"NetBaseEntetesTables", " : ses en-têtes de tables sont incomplets."},
    {"NetBaseParametresIllisibles", "Les paramètres de la base \"%s\" n'ont pas pu être lus."},
    {"NetBaseParametresIllisiblesRaison",
     "Les paramètres de la base \"%s\" n'ont pas pu être lus : %s"},
    {"NetBaseTableEnDouble", " : la table %s y figure deux fois."},
    {"NetBaseTableIllisible", "La table %s de la base \"%s\" n'a pas pu être lue."},
    {"NetBaseTailleArticle",
     "La table %s du fichier \"%s\" a des articles de %d octets au lieu de %d."},
    {"NetBaseTableSansStock", "La table %s ne peut pas recevoir les articles du fichier \"%s\"."},
    {"NetBaseBlocsBoucle", " : les blocs de la table %s se chevauchent ou forment une boucle."},
    {"NetBaseBlocHorsFichier", " : un bloc de la table %s sort du fichier."},
    {"NetBaseBlocLongueur", " : un bloc de la table %s a une longueur incohérente."},
    {"NetBaseLectureRefusee", "La lecture de la base \"%s\" a été refusée."},
    {"NetBaseIntrouvable", "Le fichier \"%s\" est introuvable."},
    {"NetBaseCreationImpossible", "Le fichier \"%s\" n'a pas pu être créé."},
    {"NetBaseOuvertureImpossible", "Le fichier \"%s\" ne peut pas être ouvert : %s"},
    {"NetBaseLectureEchouee", "La lecture de la base \"%s\" a échoué : %s"},
};

using OctetsFichier::Ecrire16;
using OctetsFichier::Ecrire32;
using OctetsFichier::Lire16;
using OctetsFichier::Lire32;

// Chunk and record positions are 32-bit in the file and in the records.
constexpr std::int64_t kPositionMax = std::numeric_limits<std::int32_t>::max();

// The buffer is zeroed first because the mark fills only bytes 0 and 1 while the sizes start at
// byte 4: the gap, and whatever follows byte 19, would otherwise reach the file uninitialised.
void EncoderPrefixe(const TPrefixeFichier& p, std::uint8_t (&octets)[NetBase::TaillePrefixe]) {
  std::memset(octets, 0, sizeof octets);
  Ecrire16(octets, p.Marque);
  Ecrire32(octets + 4, p.TailleEntete);
  Ecrire32(octets + 8, p.TailleDonnees);
  Ecrire32(octets + 12, p.TailleEnteteTable);
  Ecrire32(octets + 16, p.TailleEnteteBloc);
}

// Nothing is checked here: the caller must supply at least 20 readable bytes and compare the mark
// and the sizes itself before relying on them.
TPrefixeFichier DecoderPrefixe(const std::uint8_t* octets) {
  TPrefixeFichier p;
  p.Marque = Lire16(octets);
  p.TailleEntete = Lire32(octets + 4);
  p.TailleDonnees = Lire32(octets + 8);
  p.TailleEnteteTable = Lire32(octets + 12);
  p.TailleEnteteBloc = Lire32(octets + 16);
  return p;
}

// The version record at the head of a header.
TypeVersion DecoderVersion(const std::uint8_t* octets) {
  TypeVersion v{};
  // The name is a length byte followed by up to 255 characters, so it ends at byte 255 at the
  // latest and the four numbers start at 256. The caller must therefore supply at least 272 bytes.
  const std::size_t n = std::min<std::size_t>(octets[0], 255);
  v.Nom.Assigner(std::string_view(reinterpret_cast<const char*>(octets + 1), n));
  v.Version = Lire32(octets + 256);
  v.SousVersion = Lire32(octets + 260);
  v.Release = Lire32(octets + 264);
  v.SousRelease = Lire32(octets + 268);
  return v;
}

// Declaring and looking up both cut names through here, so a name longer than LongueurNomTable
// still finds the table declared under it. Two names that differ only past the limit count as one.
std::string CouperNom(std::string_view nom) {
  return std::string(nom.substr(0, NetBase::LongueurNomTable));
}

// An empty text passes. Bytes of 0x80 and above fail whether char is signed (they are negative) or
// unsigned (they are above 0x7E).
bool AsciiImprimable(std::string_view texte) {
  return std::all_of(texte.begin(), texte.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A name's ASCII letters in capitals.
std::string Capitales(std::string_view nom) {
  // Only a to z change, so "Clients" gives "CLIENTS" and other bytes stay as they are. The result
  // serves as the key of parNomCapitales_.
  std::string r(nom);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}

// Case ignored, as the French comparison has it. Table names are printable
// ASCII, which that comparison tells apart exactly as their letters folded to
// one case do: only a name holding another character is converted and
// compared through it.
bool EgaliteNoms(std::string_view a, std::string_view b) {
  if (a == b) return true;
  if (AsciiImprimable(a) && AsciiImprimable(b))
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             // Both letters are folded without building new strings; this must fold exactly as
             // Capitales does, or the index and this comparison would disagree.
             return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
  return ComparerTexteLocale(a, b, true) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Reserve

std::uint32_t NetBase::NombreEmplacements(std::uint32_t n) {
  // The step grows with the table, so small tables waste little room and large ones get more spare
  // slots.
  std::uint32_t pas = 100;
  if (n < 25)
    pas = 5;
  else if (n < 70)
    pas = 10;
  else if (n < 500)
    pas = 20;
  else if (n < 1000)
    pas = 50;
  // Rounding starts from n + 1 and then adds a whole step, so below the cap at least two slots
  // stay free: 23 records give 24 / 5 * 5 + 5 = 25 slots, 30 give 31 / 10 * 10 + 10 = 40, none
  // give 5. The 64-bit arithmetic keeps the sum from wrapping before it is capped.
  const std::uint64_t emplacements = (static_cast<std::uint64_t>(n) + 1) / pas * pas + pas;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(emplacements, 0xFFFFFFFFu));
}

// ---------------------------------------------------------------------------
// TNetXi

TNetXi::TNetXi(TNetBase* base, std::string_view nom) : base_(base), nom_(nom) {
  // By default a table takes part in merge phases 1 and 3; Fusionner skips it in phases 0 and 2
  // unless they are added to this set.
  ModesDeFusion.Inclure(1);
  ModesDeFusion.Inclure(3);
  Traces::InitialiserListe(libres_);
}

// Only the snapshot and the list of free slots are released. The live store belongs to the
// variable behind acces_, and DetruireStock is the call that destroys it.
TNetXi::~TNetXi() {
  if (instantane_) Xi::Detruire(instantane_);
  Traces::LibererListe(libres_);
}

// Both sizes start equal. tailleDeclaree_ is what a file's table header must match, while
// tailleArticle_ is set again whenever the table is read or written.
void TNetXi::Declarer(void* tamponDisque, const TAccesHandle& acces, std::uint32_t taille,
                      std::string_view nom) {
  tamponDisque_ = tamponDisque;
  acces_ = acces;
  tailleDeclaree_ = taille;
  tailleArticle_ = taille;
  nom_ = std::string(nom);
}

std::uint32_t TNetXi::NombreArticles() const { return Xi::NombreArticles(Handle()); }

void TNetXi::ViderEmplacementsLibres() { Traces::ViderListe(libres_); }

// Slots are appended, so the list keeps the order in which they were met in the file.
void TNetXi::AjouterEmplacementLibre(std::uint32_t position) {
  Traces::AjouterEnFin(position, libres_);
}

// Writes the handle into the owner's variable, then ties the store to the change counter of its
// base. With a null handle there is no store left to do the signalling, so the change is signalled
// here. A base that is not registered has index -1, for which both NetBase calls do nothing.
void TNetXi::DefinirHandle(void* handle) const {
  acces_.Ecrire(handle);
  const std::int32_t base = base_ ? base_->IndiceDansBases() : -1;
  if (handle)
    NetBase::RattacherStock(handle, base);
  else
    NetBase::SignalerModification(base);
}

// The destruction hook runs while the old store still exists. The handle is read again after the
// creation hook because that hook has put a new store in the variable, possibly without going
// through DefinirHandle; attaching it here keeps its changes counted.
void TNetXi::RecreerStock() {
  if (SurAvantDestruction) SurAvantDestruction(*this);
  DetruireStock();
  if (SurCreerStock) SurCreerStock(*this);
  if (void* h = Handle()) NetBase::RattacherStock(h, base_ ? base_->IndiceDansBases() : -1);
}

// A null handle is left alone, so a second call does nothing. Clearing the variable straight after
// the destruction keeps a dangling handle from being used.
void TNetXi::DetruireStock() {
  if (void* h = Handle()) {
    Xi::Detruire(h);
    DefinirHandle(nullptr);
  }
}

// A table without this hook keeps its contents unchanged.
void TNetXi::InitialiserParDefaut() {
  if (SurCreerParDefaut) SurCreerParDefaut(*this);
}

void TNetXi::SauverPosition() { Xi::SauverPosition(Handle()); }

void TNetXi::RestaurerPosition() { Xi::RestaurerPosition(Handle()); }

void TNetXi::EcrireModification(std::int32_t, std::int32_t) {}

// ---------------------------------------------------------------------------
// TNetBase: registry

struct TNetBase::TEnteteTable {
  // One table header as decoded by LireTables. The two chunk positions are offsets from the start
  // of the file, and 0 means that there is no chunk.
  std::string Nom;
  std::uint32_t TailleArticle = 0;
  std::uint32_t PremierBloc = 0;
  std::uint32_t DernierBloc = 0;
  // The first of the NombreCompteurs counters, kept apart because it goes to SurFixerDernierIdent
  // while the others go together to SurFixerCompteurs.
  std::uint32_t Compteur = 0;
  std::array<std::uint32_t, NetBase::NombreCompteurs - 1> Autres{};
};

// The extension is held in lower case with its leading dot; NomFichierEnregistrement compares
// against that form, and Enregistrer drops the first character to build the work name.
TNetBase::TNetBase(std::string_view extensionParDefaut)
    : extension_(MinusculesAnsi(extensionParDefaut)) {}

TNetBase::~TNetBase() { LibererTables(); }

// Adds a table or describes a known one again, and returns a pointer that the base owns. Since
// tables_ holds unique pointers, that pointer survives later declarations and ends with
// LibererTables. A table declared again keeps its object and its place, so its number for Table
// does not change.
TNetXi* TNetBase::DeclarerTable(void* tamponDisque, const TAccesHandle& acces, std::uint32_t taille,
                                std::string_view nom) {
  std::string n = CouperNom(nom);
  // A table without a name is called by its number: after two declarations, the next one becomes
  // "3".
  if (n.empty()) n = IntToStr(NombreTables() + 1);
  TNetXi* table = TableParNom(n);
  if (table) {
    // A new declaration replaces the whole description; the merge phases stay.
    const TModesFusion modes = table->ModesDeFusion;
    // Hooks set for the former description are dropped, so the caller has to install its own again
    // after each declaration.
    table->SurChercherParPosition = nullptr;
    table->SurFixerDernierIdent = nullptr;
    table->SurDernierIdent = nullptr;
    table->SurFixerCompteurs = nullptr;
    table->SurCompteurs = nullptr;
    table->SurCreerParDefaut = nullptr;
    table->SurCreerStock = nullptr;
    table->SurAvantDestruction = nullptr;
    table->SurPrendreInstantane = nullptr;
    table->SurAbandonnerInstantane = nullptr;
    table->SurRestaurerInstantane = nullptr;
    table->SurVerifierTable = nullptr;
    table->SurLire = nullptr;
    table->SurEcrire = nullptr;
    table->SurAvantLecture = nullptr;
    table->SurApresLecture = nullptr;
    table->SurVerifierFusion = nullptr;
    table->SurFusionner = nullptr;
    table->SurApresFusion = nullptr;
    table->SurApresLectureArticle = nullptr;
    table->SurRetrouverArticle = nullptr;
    table->ModesDeFusion = modes;
    table->ViderEmplacementsLibres();
    // A rank of 0 means that the table has no header in a file: EcrireTable refuses it until
    // Charger or Enregistrer gives it one.
    table->emplacement_ = 0;
    // Declared again under another spelling of its name, the table takes it.
    if (table->Nom() != n) {
      // The name indexes hold places in tables_, not pointers, so the table's place has to be
      // found first.
      const auto place = static_cast<std::size_t>(
          std::find_if(tables_.begin(), tables_.end(),
                       [table](const auto& t) { return t.get() == table; }) -
          tables_.begin());
      // The order matters: OublierNom reads the old name from the table itself, so it must run
      // before nom_ changes, and IndexerNom after.
      OublierNom(place);
      table->nom_ = n;
      IndexerNom(place);
    }
  } else {
    tables_.push_back(std::make_unique<TNetXi>(this, n));
    table = tables_.back().get();
    IndexerNom(tables_.size() - 1);
  }
  table->Declarer(tamponDisque, acces, taille, n);
  return table;
}

// Numbers start at 1: Table(1) is tables_[0], and 0, a negative number or one past the last table
// gives null.
TNetXi* TNetBase::Table(std::int32_t numero) const {
  if (numero < 1 || numero > NombreTables()) return nullptr;
  return tables_[static_cast<std::size_t>(numero - 1)].get();
}

// The exact name first, then the first table declared whose name compares
// equal, case ignored.
TNetXi* TNetBase::TableParNom(std::string_view nom) const {
  const std::string n = CouperNom(nom);
  if (const auto it = parNom_.find(n); it != parNom_.end()) return tables_[it->second].get();
  if (!AsciiImprimable(n)) {
    // Any table may compare equal to such a name through the French comparison.
    for (const auto& t : tables_)
      if (EgaliteNoms(t->Nom(), n)) return t.get();
    return nullptr;
  }
  // tables_.size() stands for "not found": it is above every place, so the comparison with
  // autresNoms_ below needs no special case.
  std::size_t trouvee = tables_.size();
  if (const auto it = parNomCapitales_.find(Capitales(n)); it != parNomCapitales_.end())
    trouvee = it->second;
  // A table of another name (one holding a control character, which the
  // French comparison ignores) may be equal to it and declared before.
  for (const std::size_t place : autresNoms_) {
    // autresNoms_ is sorted, so the search stops at the first place that could not win. With 5
    // found through the capitals and 2 and 7 in the list, only table 2 is compared.
    if (place >= trouvee) break;
    if (EgaliteNoms(tables_[place]->Nom(), n)) {
      trouvee = place;
      break;
    }
  }
  return trouvee < tables_.size() ? tables_[trouvee].get() : nullptr;
}

// Must be called once the table stands at this place under its final name. Names that are not
// printable ASCII go to autresNoms_ instead of the capitals index, because folding their letters
// is not enough to compare them.
void TNetBase::IndexerNom(std::size_t place) {
  const std::string& nom = tables_[place]->Nom();
  parNom_.emplace(nom, place);
  if (!AsciiImprimable(nom)) {
    // Inserting at the lower bound keeps the places in ascending order, which TableParNom needs to
    // stop early.
    autresNoms_.insert(std::lower_bound(autresNoms_.begin(), autresNoms_.end(), place), place);
    return;
  }
  const auto [it, nouvelle] = parNomCapitales_.emplace(Capitales(nom), place);
  // For names with the same capitals the smallest place is kept, so a lookup yields the table
  // declared first.
  if (!nouvelle && place < it->second) it->second = place;
}

// Undoes IndexerNom for one place and must run while the table still has the name it was indexed
// under. An entry that points to another place belongs to another table and stays.
void TNetBase::OublierNom(std::size_t place) {
  const std::string& nom = tables_[place]->Nom();
  if (const auto it = parNom_.find(nom); it != parNom_.end() && it->second == place)
    parNom_.erase(it);
  if (!AsciiImprimable(nom)) {
    std::erase(autresNoms_, place);
    return;
  }
  const auto it = parNomCapitales_.find(Capitales(nom));
  if (it == parNomCapitales_.end() || it->second != place) return;
  parNomCapitales_.erase(it);
  // Another table folding to the same capitals takes its place.
  for (std::size_t i = 0; i < tables_.size(); ++i)
    if (i != place && AsciiImprimable(tables_[i]->Nom()) &&
        Capitales(tables_[i]->Nom()) == Capitales(nom)) {
      parNomCapitales_.emplace(Capitales(nom), i);
      break;
    }
}

// The base is found by its address in NetBase::Bases. One that is not held there gets -1, and its
// changes then touch no counter.
std::int32_t TNetBase::IndiceDansBases() const {
  for (std::int32_t i = 0; i < NetBase::NombreBases; ++i)
    if (NetBase::Bases[static_cast<std::size_t>(i)].get() == this) return i;
  return -1;
}

// The indexes hold places in tables_, so they are emptied together with it; a leftover entry would
// point past the end.
void TNetBase::LibererTables() {
  flux_.Abandonner();
  tables_.clear();
  parNom_.clear();
  parNomCapitales_.clear();
  autresNoms_.clear();
}

// ---------------------------------------------------------------------------
// Stream

bool TNetBase::OuvrirFlux(std::string_view nom, TModeFlux mode) { return flux_.Ouvrir(nom, mode); }

void TNetBase::FermerFlux() { flux_.Fermer(); }

bool TNetBase::Positionner(std::int64_t position) { return flux_.Positionner(position); }

bool TNetBase::Lire(void* tampon, std::size_t n) { return flux_.Lire(tampon, n); }

void TNetBase::Ecrire(const void* tampon, std::size_t n) { flux_.Ecrire(tampon, n); }

// ---------------------------------------------------------------------------
// Reading

bool TNetBase::Echec(const std::string& raison) {
  // The first reason is kept: the inner step that failed knows more than the callers that fail
  // after it. The false result lets a caller write "return Echec(...)".
  if (messageEchec_.empty()) messageEchec_ = raison;
  return false;
}

// A name without an extension gets the default one. If neither the exact spelling nor another case
// exists, the name comes back as built, and it is for the caller to report or create the file.
std::string TNetBase::NomFichierLecture(std::string_view nom) const {
  std::string n(nom);
  if (FIO::Extension(n).empty()) n += extension_;
  // Files are found whatever the case of their name.
  if (!FluxFichier::Existe(n))
    if (const auto trouve = FIO::TrouverEntree(n)) n = *trouve;
  return n;
}

// Gives the file position of a table header from its rank, counted from 1: rank 3 lies two header
// sizes after the first, and 0 is treated as 1. It relies on prefixe_, which LirePrefixeEtEntete
// or CreerFichier must have set for the file now open.
std::int64_t TNetBase::PositionEnteteTable(std::uint32_t numero) const {
  // Below 2^34: three 32-bit sizes.
  const std::int64_t debut = static_cast<std::int64_t>(NetBase::TaillePrefixe) +
                             prefixe_.TailleEntete + prefixe_.TailleDonnees;
  const std::int64_t rang = numero == 0 ? 0 : static_cast<std::int64_t>(numero) - 1;
  const std::int64_t T = prefixe_.TailleEnteteTable;
  // The product is taken only once it is known to fit: a place beyond any
  // file is no place (the positioning fails).
  if (T != 0 && rang > (std::numeric_limits<std::int64_t>::max() - debut) / T) return -1;
  return debut + rang * T;
}

// The fields prefixe_ and finEntetes_ and the global version change only after the last check has
// passed, so a rejected file leaves the former values in place.
bool TNetBase::LirePrefixeEtEntete(std::uint32_t& nombreTables) {
  const std::string corrompu = Traduction::TraduireFormat("NetBaseFichierEndommage", nomFichier_);
  // The size is taken once here, and later checks of headers and chunks are made against it.
  tailleFichier_ = flux_.Taille();
  std::uint8_t octets[NetBase::TaillePrefixe];
  if (!flux_.Positionner(0) || !flux_.Lire(octets, sizeof octets))
    return Echec(corrompu + Traduction::Traduire("NetBaseTropCourt"));
  const TPrefixeFichier prefixe = DecoderPrefixe(octets);
  if (prefixe.Marque != NetBase::Marque)
    return Echec(Traduction::TraduireFormat("NetBasePasUneBase", nomFichier_));
  // Larger sizes are accepted: the known leading part is read and the rest skipped, since
  // positions are computed from the file's own sizes. Refusing smaller ones also keeps the
  // division by TailleEnteteTable below from dividing by zero.
  if (prefixe.TailleEntete < NetBase::TailleEntete ||
      prefixe.TailleEnteteTable < NetBase::TailleEnteteTable ||
      prefixe.TailleEnteteBloc < NetBase::TailleEnteteBloc)
    return Echec(corrompu + Traduction::Traduire("NetBaseTaillesEntete"));
  std::uint8_t entete[NetBase::TailleEntete];
  if (static_cast<std::int64_t>(NetBase::TaillePrefixe) + prefixe.TailleEntete > tailleFichier_ ||
      !flux_.Lire(entete, sizeof entete))
    return Echec(corrompu + Traduction::Traduire("NetBaseEnteteIncomplet"));
  nombreTables = Lire32(entete + NetBase::TailleVersion);
  // The table headers must lie in the file: their count is checked against
  // the room the file leaves them before it is multiplied by their size
  // (both are 32-bit values of the file, whose product may not fit).
  const std::int64_t debut = static_cast<std::int64_t>(NetBase::TaillePrefixe) +
                             prefixe.TailleEntete + prefixe.TailleDonnees;
  // Dividing avoids the product: with 1000 bytes left and headers of 400, the quotient is 2, so
  // two tables pass and three are refused.
  if (debut > tailleFichier_ ||
      nombreTables > (tailleFichier_ - debut) / prefixe.TailleEnteteTable)
    return Echec(corrompu + Traduction::Traduire("NetBaseEntetesTables"));
  const std::int64_t fin =
      debut + static_cast<std::int64_t>(nombreTables) * prefixe.TailleEnteteTable;
  prefixe_ = prefixe;
  finEntetes_ = fin;
  Version::VersionBase = DecoderVersion(entete);
  return true;
}

// The extra data starts right after the header, at the size the file states. Without a reader the
// block is ignored and reading goes on, since the table headers are located from its size.
bool TNetBase::LireDonnees() {
  if (!LecteurDonnees) return true;
  if (!flux_.Positionner(static_cast<std::int64_t>(NetBase::TaillePrefixe) + prefixe_.TailleEntete))
    return Echec(Traduction::TraduireFormat("NetBaseFichierEndommage", nomFichier_) + ".");
  // Cleared before the hook runs, so that a detail found afterwards comes from this reading. The
  // hook gives a reason by filling DetailEchecDonnees; otherwise the general message is used.
  NetBase::CodeEchecDonnees = 0;
  NetBase::DetailEchecDonnees.clear();
  if (!LecteurDonnees(flux_, prefixe_.TailleDonnees)) {
    if (!NetBase::DetailEchecDonnees.empty())
      return Echec(Traduction::TraduireFormat("NetBaseParametresIllisiblesRaison", nomFichier_,
                                              NetBase::DetailEchecDonnees));
    return Echec(Traduction::TraduireFormat("NetBaseParametresIllisibles", nomFichier_));
  }
  return true;
}

// Goes through the headers in file order and loads the tables declared here. An unknown table is
// skipped, which lets a file hold more tables than the program declares.
bool TNetBase::LireTables(std::uint32_t nombreTables) {
  const std::string corrompu = Traduction::TraduireFormat("NetBaseFichierEndommage", nomFichier_);
  for (std::uint32_t j = 1; j <= nombreTables; ++j) {
    std::uint8_t octets[NetBase::TailleEnteteTable];
    // The stream is positioned for each header because reading the previous table's records moved
    // it elsewhere.
    if (!flux_.Positionner(PositionEnteteTable(j)) || !flux_.Lire(octets, sizeof octets))
      return Echec(corrompu + Traduction::Traduire("NetBaseEntetesTables"));
    TEnteteTable entete;
    // The length byte is limited to LongueurNomTable, so a wrong value cannot make the name run
    // into the fields that follow it.
    entete.Nom.assign(reinterpret_cast<const char*>(octets + 1),
                      std::min<std::size_t>(octets[0], NetBase::LongueurNomTable));
    entete.TailleArticle = Lire32(octets + 132);
    entete.PremierBloc = Lire32(octets + 136);
    entete.DernierBloc = Lire32(octets + 140);
    entete.Compteur = Lire32(octets + NetBase::DebutCompteurs);
    for (std::size_t k = 0; k < entete.Autres.size(); ++k)
      entete.Autres[k] = Lire32(octets + NetBase::DebutCompteurs + 4 * (k + 1));
    TNetXi* table = TableParNom(entete.Nom);
    if (!table) continue;  // a table this program does not know
    // Charger set the ranks to 0 just before, so a non-zero one means this file already supplied
    // the table. The lookup ignores case, so "Clients" and "CLIENTS" in one file count as the same
    // table.
    if (table->emplacement_ != 0)
      return Echec(corrompu + Traduction::TraduireFormat("NetBaseTableEnDouble", entete.Nom));
    // When the hook refuses the counter, the table is skipped without failing the load. Its rank
    // stays 0, so Charger treats it as absent from the file.
    if (table->SurFixerDernierIdent && !table->SurFixerDernierIdent(entete.Compteur)) continue;
    if (table->SurFixerCompteurs) table->SurFixerCompteurs(entete.Autres);
    table->emplacement_ = j;
    if (!LireTable(*table, entete)) return false;
  }
  return true;
}

// Follows the table's chain of chunks and inserts each used slot into the store, noting the free
// ones. A damaged structure fails the load, whereas a record that the store or a hook refuses is
// only counted as a loss.
bool TNetBase::LireTable(TNetXi& table, const TEnteteTable& entete) {
  const std::string corrompu = Traduction::TraduireFormat("NetBaseFichierEndommage", nomFichier_);
  table.ViderEmplacementsLibres();
  if (table.SurAvantLecture && !table.SurAvantLecture(table, true))
    return Echec(Traduction::TraduireFormat("NetBaseTableIllisible", table.Nom(), nomFichier_));
  // Records are read straight into the table's disk buffer, which is described by the declared
  // size, so a file with another record size cannot be read into it.
  if (entete.TailleArticle != table.TailleDeclaree())
    return Echec(Traduction::TraduireFormat("NetBaseTailleArticle", table.Nom(), nomFichier_,
                                            static_cast<std::int64_t>(entete.TailleArticle),
                                            static_cast<std::int64_t>(table.TailleDeclaree())));
  const std::uint32_t taille = entete.TailleArticle;
  // Read after SurAvantLecture, since that hook may have put another store behind the handle.
  void* handle = table.Handle();
  if (taille == 0 || !table.TamponDisque() || !handle)
    return Echec(Traduction::TraduireFormat("NetBaseTableSansStock", table.Nom(), nomFichier_));
  table.tailleArticle_ = taille;
  // A slot filled with 0xFF is free; EcrireTable writes the same pattern into the slots it leaves
  // unused.
  std::vector<std::uint8_t> motifLibre(taille, 0xFF);
  auto* disque = static_cast<std::uint8_t*>(table.TamponDisque());
  const std::int64_t C = prefixe_.TailleEnteteBloc;

  std::uint32_t lus = 0, inseres = 0;
  std::vector<std::string> doublons;
  std::int64_t bloc = entete.PremierBloc;
  while (bloc != 0) {
    // The chunk must lie after the table headers, inside the file, and
    // overlap no chunk read before (which also stops a chain that loops).
    const std::string boucle =
        corrompu + Traduction::TraduireFormat("NetBaseBlocsBoucle", table.Nom());
    // This finds the nearest chunk starting at or before bloc. If 1000 to 1500 was read, a chunk
    // at 1200 is refused, and so is 1000 again, while 1500 passes because the end is exclusive.
    // blocsLus_ is shared by the tables of one load, so chunks of two tables cannot overlap
    // either.
    auto apres = blocsLus_.upper_bound(bloc);
    if (apres != blocsLus_.begin() && std::prev(apres)->second > bloc) return Echec(boucle);
    std::uint8_t tete[NetBase::TailleEnteteBloc];
    if (bloc < finEntetes_ || bloc + C > tailleFichier_ || !flux_.Positionner(bloc) ||
        !flux_.Lire(tete, sizeof tete))
      return Echec(corrompu + Traduction::TraduireFormat("NetBaseBlocHorsFichier", table.Nom()));
    // Lengths are widened to 64 bits so that the sums below cannot wrap. The second number is the
    // position of the next chunk, and 0 ends the chain.
    const std::int64_t longueur = Lire32(tete);
    const std::int64_t suivant = Lire32(tete + 4);
    // The length includes the chunk's own header and must leave a whole number of records: with a
    // header of 8 and records of 100, 508 holds five records and 510 is refused. Keeping the end
    // below kPositionMax lets record positions fit in 32 bits.
    if (longueur < C || bloc + longueur > tailleFichier_ || bloc + longueur > kPositionMax ||
        (longueur - C) % taille != 0)
      return Echec(corrompu + Traduction::TraduireFormat("NetBaseBlocLongueur", table.Nom()));
    // The other half of the overlap test: the chunk must end at or before the start of the next
    // one already read.
    if (apres != blocsLus_.end() && apres->first < bloc + longueur) return Echec(boucle);
    blocsLus_.emplace(bloc, bloc + longueur);

    for (std::int64_t p = bloc + C; p < bloc + longueur; p += taille) {
      if (!flux_.Positionner(p) || !flux_.Lire(disque, taille)) return Echec(corrompu + ".");
      // The whole slot has to match. Free slots are left out of lus, so they never look like
      // losses.
      if (std::memcmp(disque, motifLibre.data(), taille) == 0) {
        table.AjouterEmplacementLibre(static_cast<std::uint32_t>(p));
        continue;
      }
      ++lus;
      const auto position = static_cast<std::int32_t>(p);
      // SurLire turns the disk buffer into the store's record buffer. If it refuses, or is not
      // set, the record stays counted in lus but not in inseres, and so shows up as a loss.
      if (table.SurLire && table.SurLire(disque, handle, position, 0)) {
        if (Xi::Inserer(handle) && Xi::Statut == Xi::StatutInsere)
          ++inseres;
        else if (Xi::Statut == Xi::StatutDoublon)
          // The buffer still holds the record the store refused.
          doublons.push_back(table.SurNommerArticle ? table.SurNommerArticle() : std::string());
        // This hook also runs for a record that the store has refused, so it cannot assume that an
        // insertion took place.
        if (table.SurApresLectureArticle) table.SurApresLectureArticle(disque, handle, position, 0);
      }
    }
    bloc = suivant;
  }

  if (table.SurApresLecture && !table.SurApresLecture(table))
    return Echec(Traduction::TraduireFormat("NetBaseTableIllisible", table.Nom(), nomFichier_));
  // With a supervisor connected, the default contents hook also runs on a table that was just
  // read, not only on tables absent from the file.
  if (Utilisateur::SuperviseurConnecte) table.InitialiserParDefaut();
  // A loss does not fail the load: it is recorded and announced. The named duplicates may be fewer
  // than the difference: 10 read, 8 inserted and 1 duplicate means that another record was refused
  // for some other reason.
  if (lus != inseres) {
    pertes_.push_back({table.Nom(), lus, inseres, std::move(doublons), 0});
    if (NetBase::Services.NotificationPertes)
      NetBase::Services.NotificationPertes(*this, table, lus, inseres);
  }
  return true;
}

// Finds the table's entry by its exact name, or adds one with zero counts, so that losses noted
// outside LireTable join those it recorded.
TPerteLecture& TNetBase::PerteDe(std::string_view table) {
  for (TPerteLecture& p : pertes_)
    if (p.Table == table) return p;
  pertes_.push_back({std::string(table), 0, 0, {}, 0});
  return pertes_.back();
}

void TNetBase::NoterDoublon(std::string_view table, std::string nom) {
  TPerteLecture& perte = PerteDe(table);
  // Duplicates without a name are only counted, so the list of names holds no blank entries.
  if (nom.empty())
    ++perte.DoublonsSansNom;
  else
    perte.Doublons.push_back(std::move(nom));
}

void TNetBase::NoterSuppression(std::string_view table) { ++PerteDe(table).Supprimes; }

// Loads a whole base: the name is resolved, a new base is created first if one is asked for, then
// header, extra data and tables are read in that order. A failure leaves its reason in
// messageEchec_ and returns false; tables already read by then keep what they received.
bool TNetBase::Charger(std::string_view nomFichier) {
  messageEchec_.clear();
  NetBase::CodeEchecDonnees = 0;
  NetBase::DetailEchecDonnees.clear();
  pertes_.clear();
  blocsLus_.clear();
  bool ok = true;
  try {
    nomFichier_ = NomFichierLecture(nomFichier);
    if (AvantLecture && !AvantLecture(*this)) {
      ok = Echec(Traduction::TraduireFormat("NetBaseLectureRefusee", nomFichier_));
    } else if (!FluxFichier::Existe(nomFichier_)) {
      // Only a new base is created by reading it: a missing file is not one.
      if (!NetBases::CreationNouvelleBase)
        ok = Echec(Traduction::TraduireFormat("NetBaseIntrouvable", nomFichier_));
      else if (!CreerFichier(nomFichier_))
        ok = Echec(Traduction::TraduireFormat("NetBaseCreationImpossible", nomFichier_));
    }
    std::uint32_t nombreTables = 0;
    if (ok && !flux_.Ouvrir(nomFichier_, TModeFlux::Lecture))
      ok = Echec(Traduction::TraduireFormat("NetBaseOuvertureImpossible", nomFichier_,
                                            FluxFichier::TexteErreur(flux_.Erreur())));
    ok = ok && LirePrefixeEtEntete(nombreTables) && LireDonnees();
    if (ok) {
      // LireTables takes a non-zero rank as a sign of a duplicate, so ranks from an earlier file
      // must go first. They are cleared only once the header has been accepted.
      for (auto& t : tables_) t->emplacement_ = 0;
      ok = LireTables(nombreTables);
    }
    if (ok && !NetBases::CreationNouvelleBase) {
      for (std::size_t i = 0; i < tables_.size(); ++i) {
        TNetXi& t = *tables_[i];
        // A rank still at 0 means the file gave this table nothing. It takes its place in the
        // declaration order as its rank and gets its default contents.
        if (t.emplacement_ != 0) continue;
        t.emplacement_ = static_cast<std::uint32_t>(i + 1);
        t.InitialiserParDefaut();
      }
      if (ApresLecture && !ApresLecture(*this)) {
        ok = Echec(Traduction::Traduire("NetBaseCe") + "\r\n" + Traduction::Traduire("NetBasele"));
        // The message is shown only when no supervisor is connected; in both cases the load counts
        // as failed.
        if (!Utilisateur::SuperviseurConnecte)
          VclDialogue::AfficherMessage(true, messageEchec_, "", gmInformation,
                                       BoutonsDeValeur(1u << mdbOk));
      }
    }
  } catch (const std::exception& e) {
    ok = Echec(
        Traduction::TraduireFormat("NetBaseLectureEchouee", nomFichier_, std::string(e.what())));
  }
  // Reached on success, on failure and after an exception, so the stream does not stay open. The
  // chunk map only has meaning for the file just read.
  flux_.Abandonner();
  blocsLus_.clear();
  NetBase::EchecLecture = !ok;
  if (ok) messageEchec_.clear();
  // What was read (the extra data too) is a new state of the base.
  NetBase::SignalerModification(IndiceDansBases());
  return ok;
}

// Reads the version and the extra data without touching tables, ranks or recorded losses. Unlike
// Charger, it does not create a missing file: opening it fails.
bool TNetBase::LireEntete(std::string_view nomFichier) {
  messageEchec_.clear();
  NetBase::CodeEchecDonnees = 0;
  NetBase::DetailEchecDonnees.clear();
  bool ok = true;
  try {
    nomFichier_ = NomFichierLecture(nomFichier);
    if (AvantLecture && !AvantLecture(*this))
      ok = Echec(Traduction::TraduireFormat("NetBaseLectureRefusee", nomFichier_));
    else if (!flux_.Ouvrir(nomFichier_, TModeFlux::Lecture))
      ok = Echec(Traduction::TraduireFormat("NetBaseOuvertureImpossible", nomFichier_,
                                            FluxFichier::TexteErreur(flux_.Erreur())));
    std::uint32_t nombreTables = 0;
    ok = ok && LirePrefixeEtEntete(nombreTables) && LireDonnees();
  } catch (const std::exception& e) {
    ok = Echec(
        Traduction::TraduireFormat("NetBaseLectureEchouee", nomFichier_, std::string(e.what())));
  }
  flux_.Abandonner();
  NetBase::EchecLecture = !ok;
  if (ok) messageEchec_.clear();
  return ok;
}

// Reads just a file's version, leaving this base's prefix, stream and failure message alone. A
// stream supplied by the caller is used in place of the name and is left positioned after the
// header. The version is written only on success.
bool TNetBase::LireEnteteFichier(std::string_view nomFichier, TypeVersion& version,
                                 TFluxFichier* flux) {
  TFluxFichier propre;
  TFluxFichier* f = flux;
  if (!f) {
    std::string nom(nomFichier);
    if (FIO::Extension(nom).empty()) nom += ".ZEM";
    if (!FluxFichier::Existe(nom))
      if (const auto trouve = FIO::TrouverEntree(nom)) nom = *trouve;
    if (!propre.Ouvrir(nom, TModeFlux::Lecture)) return false;
    f = &propre;
  }
  if (!f->Positionner(0)) return false;
  // Prefix and header are read in one go, which works because the header follows the prefix
  // directly. A file too short for both is refused.
  std::uint8_t octets[NetBase::TaillePrefixe + NetBase::TailleEntete];
  if (!f->Lire(octets, sizeof octets)) return false;
  const TPrefixeFichier prefixe = DecoderPrefixe(octets);
  if (prefixe.Marque != NetBase::Marque || prefixe.TailleEntete < NetBase::TailleEntete)
    return false;
  version = DecoderVersion(octets + NetBase::TaillePrefixe);
  return true;
}

// ---------------------------------------------------------------------------
// Writing

void TNetBase::SignalerEchecEcriture(const std::string& texte) const {
  VclDialogue::AfficherMessage(true, texte, Traduction::Traduire("NetBaseEnregistrementFailed"),
                               gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// Writes an empty base under the given name: prefix, header, extra data and one header per
// declared table, with no chunks. On success it also sets prefixe_ and the global version to those
// of the new file, and EcrireTable then uses that prefix to find the table headers.
bool TNetBase::CreerFichier(std::string_view nomFichier) {
  bool ok = false;
  try {
    // A file that cannot be created is a save that failed: the user is told.
    if (!flux_.Ouvrir(nomFichier, TModeFlux::Creation)) {
      SignalerEchecEcriture(FluxFichier::TexteErreur(flux_.Erreur()));
    } else {
      TPrefixeFichier prefixe;
      prefixe.Marque = NetBase::Marque;
      prefixe.TailleEntete = NetBase::TailleEntete;
      // The size of the extra data is known only once its writer has finished, so the prefix first
      // goes out with 0 and is written again at the end.
      prefixe.TailleDonnees = 0;
      prefixe.TailleEnteteTable = NetBase::TailleEnteteTable;
      prefixe.TailleEnteteBloc = NetBase::TailleEnteteBloc;
      std::uint8_t octets[NetBase::TaillePrefixe];
      EncoderPrefixe(prefixe, octets);
      std::uint8_t entete[NetBase::TailleEntete] = {};
      if (SurRemplirEntete)
        SurRemplirEntete(std::span<std::uint8_t, NetBase::TailleEntete>(entete));
      // Set after the hook has filled the header, so the hook cannot replace the table count.
      Ecrire32(entete + NetBase::TailleVersion, static_cast<std::uint32_t>(tables_.size()));
      flux_.Ecrire(octets, sizeof octets);
      flux_.Ecrire(entete, sizeof entete);
      const std::int64_t debut = flux_.Position();
      ok = !EcrivainDonnees || EcrivainDonnees(flux_, NetBase::LimiteDonnees);
      // The extent is measured from the file size, not the current position, so it stays right if
      // the writer moved back. The limit is checked again here instead of relying on the writer.
      const std::int64_t fin = flux_.Taille();
      if (ok && fin - debut > static_cast<std::int64_t>(NetBase::LimiteDonnees)) ok = false;
      if (ok) {
        prefixe.TailleDonnees = static_cast<std::uint32_t>(fin - debut);
        flux_.Positionner(fin);
        // Headers follow the order of tables_, so the table at index i has rank i + 1; Enregistrer
        // counts on this.
        for (const auto& t : tables_) {
          // Zeroed so that both chunk positions start at 0, which means an empty chain.
          std::uint8_t entreeTable[NetBase::TailleEnteteTable] = {};
          entreeTable[0] = static_cast<std::uint8_t>(t->Nom().size());
          std::memcpy(entreeTable + 1, t->Nom().data(), t->Nom().size());
          Ecrire32(entreeTable + 132, t->TailleDeclaree());
          std::uint32_t compteur = 0;
          // A hook that refuses leaves the counter at 0, whatever it may have put in the variable.
          if (t->SurDernierIdent && !t->SurDernierIdent(compteur)) compteur = 0;
          Ecrire32(entreeTable + NetBase::DebutCompteurs, compteur);
          std::array<std::uint32_t, NetBase::NombreCompteurs - 1> autres{};
          if (t->SurCompteurs) t->SurCompteurs(autres);
          for (std::size_t k = 0; k < autres.size(); ++k)
            Ecrire32(entreeTable + NetBase::DebutCompteurs + 4 * (k + 1), autres[k]);
          flux_.Ecrire(entreeTable, sizeof entreeTable);
        }
        EncoderPrefixe(prefixe, octets);
        flux_.Positionner(0);
        flux_.Ecrire(octets, sizeof octets);
        Version::VersionBase = DecoderVersion(entete);
        prefixe_ = prefixe;
        flux_.Fermer();
      }
    }
  } catch (const TExceptionWriteStream& e) {
    // Write errors are shown with their text. Other exceptions only give a false result, without a
    // message.
    ok = false;
    SignalerEchecEcriture(e.what());
  } catch (const std::exception&) {
    ok = false;
  }
  flux_.Abandonner();
  return ok;
}

// Appends the table's records as one new chunk at the end of the open file and links it to the
// chain. The stream must allow reading and writing, and prefixe_ and the table's rank must
// describe that file. Unless a copy is asked for, the records in memory are updated with what
// writing them changed.
bool TNetBase::EcrireTable(TNetXi& table, bool copie) {
  if (table.emplacement_ == 0) return false;
  table.ViderEmplacementsLibres();
  const std::int64_t positionEntete = PositionEnteteTable(table.emplacement_);
  std::uint8_t entete[NetBase::TailleEnteteTable];
  // The header is read back so that only its chunk positions change; the name, size and counters
  // written by CreerFichier are kept.
  if (!flux_.Positionner(positionEntete) || !flux_.Lire(entete, sizeof entete)) return false;

  const std::uint32_t taille = table.TailleDeclaree();
  table.tailleArticle_ = taille;
  void* handle = table.Handle();
  const std::uint32_t n = Xi::NombreArticles(handle);
  const std::uint32_t emplacements = NetBase::NombreEmplacements(n);
  const std::int64_t C = prefixe_.TailleEnteteBloc;
  const std::int64_t bloc = flux_.Taille();
  // The chunk is sized for its spare slots too: 30 records take 40 slots, so it is the chunk
  // header plus 40 record sizes.
  const std::int64_t longueur = C + static_cast<std::int64_t>(emplacements) * taille;
  // Positions are 32-bit: a base that would not fit cannot be written.
  if (bloc + longueur > kPositionMax)
    throw TExceptionWriteStream(EFBIG, FluxFichier::TexteErreur(EFBIG));

  // The former last chunk is noted before its field is overwritten, since it has to be linked to
  // the new one. The first position changes only when the chain was empty.
  const std::uint32_t dernierPrecedent = Lire32(entete + 140);
  Ecrire32(entete + 140, static_cast<std::uint32_t>(bloc));
  if (Lire32(entete + 136) == 0) Ecrire32(entete + 136, static_cast<std::uint32_t>(bloc));

  // The zeroed header leaves the next position at 0, which marks this chunk as the end of the
  // chain.
  std::uint8_t tete[NetBase::TailleEnteteBloc] = {};
  Ecrire32(tete, static_cast<std::uint32_t>(longueur));
  if (!flux_.Positionner(bloc)) return false;
  flux_.Ecrire(tete, sizeof tete);

  auto* disque = static_cast<std::uint8_t*>(table.TamponDisque());
  std::uint32_t ecrits = 0;
  if (handle && n != 0) {
    if (!disque) return false;
    Xi::SauverPosition(handle);
    const Xi::TVerificationEnFin verification(handle);
    // Each record as writing it left the buffer (its new position in the
    // file), stored back once the table is written: one update of them all
    // sorts the index of positions once, where an update per record would
    // move its entry there each time. A copy leaves the records' positions
    // those of the base's own file.
    const std::uint32_t tailleMemoire = Xi::detail::StockDe(handle).TailleArticle;
    std::vector<std::uint32_t> numeros;
    std::vector<std::uint8_t> articles;
    if (!copie) {
      numeros.reserve(n);
      articles.reserve(static_cast<std::size_t>(n) * tailleMemoire);
    }
    Xi::Premier(handle, 0);
    // The bound on n keeps the number of records written within the slots counted for this chunk,
    // even if the walk were to give more.
    while (Xi::Statut > 0 && ecrits < n) {
      // Cleared for each record, so bytes the hook does not fill are written as 0 rather than as
      // leftovers of the previous record.
      std::memset(disque, 0, taille);
      const auto position = static_cast<std::int32_t>(flux_.Position());
      if (table.SurEcrire) table.SurEcrire(handle, disque, position, 1);
      if (!copie) {
        // Numbers and record images are collected in the same order, so the k-th image starts at k
        // * tailleMemoire; the updates below depend on it.
        numeros.push_back(Xi::NumeroCourant(handle));
        const auto* tampon = static_cast<const std::uint8_t*>(handle);
        articles.insert(articles.end(), tampon, tampon + tailleMemoire);
      }
      flux_.Ecrire(disque, taille);
      ++ecrits;
      Xi::Suivant(handle, 0);
    }
    if (!numeros.empty()) {
      // The changes are given in the list's order.
      std::size_t i = 0;
      const bool ensemble = Xi::ModifierPlusieurs(handle, numeros, [&](void* tampon) {
        std::memcpy(tampon, articles.data() + i++ * tailleMemoire, tailleMemoire);
      });
      // Refused (memory): one record at a time, as each would have been.
      for (std::size_t k = 0; !ensemble && k < numeros.size(); ++k)
        if (Xi::AllerA(handle, numeros[k])) {
          std::memcpy(handle, articles.data() + k * tailleMemoire, tailleMemoire);
          Xi::Modifier(handle);
        }
    }
    Xi::RestaurerPosition(handle);
  }
  // The spare slots get the pattern that LireTable recognises as free, and each position is noted
  // before the write moves the stream on.
  std::vector<std::uint8_t> libre(taille, 0xFF);
  for (std::uint32_t i = ecrits; i < emplacements; ++i) {
    table.AjouterEmplacementLibre(static_cast<std::uint32_t>(flux_.Position()));
    flux_.Ecrire(libre.data(), libre.size());
  }

  // The previous chunk is linked only after the new one is complete, and the table header is
  // written last, so neither points to a chunk that is still being filled.
  if (dernierPrecedent != 0) {
    std::uint8_t precedent[NetBase::TailleEnteteBloc];
    if (!flux_.Positionner(dernierPrecedent) || !flux_.Lire(precedent, sizeof precedent))
      return false;
    Ecrire32(precedent + 4, static_cast<std::uint32_t>(bloc));
    flux_.Positionner(dernierPrecedent);
    flux_.Ecrire(precedent, sizeof precedent);
  }
  if (!flux_.Positionner(positionEntete)) return false;
  flux_.Ecrire(entete, sizeof entete);
  return true;
}

// With ".zem" as the default, "Compta" and "Compta.old" both lead to "Compta.zem" in whatever case
// it exists, or else to a new "Compta.ZEM": a different extension is replaced, not extended.
std::string TNetBase::NomFichierEnregistrement(std::string_view nom) const {
  const std::string extension = FIO::Extension(nom);
  const std::string racine(nom.substr(0, nom.size() - extension.size()));
  const bool avecExtension = MinusculesAnsi(extension) == extension_;
  // An existing file keeps its spelling (the exact one first); a new file
  // keeps the extension given, or gets the default one in capitals.
  if (const auto trouve =
          FIO::TrouverEntree(avecExtension ? std::string(nom) : racine + extension_))
    return *trouve;
  return avecExtension ? std::string(nom) : racine + MajusculesAnsi(extension_);
}

// Saves through a work file that takes the target's name only when complete, the former file going
// to the backup name. A copy uses the given name as it is and leaves the base attached to its own
// file. On failure the work file is removed and false is returned.
bool TNetBase::Enregistrer(std::string_view nomFichier, bool copie) {
  std::string message;
  if (!TDisqueInfos::VolumeUtilisable(nomFichier, &message, false)) {
    SignalerEchecEcriture(message);
    return false;
  }
  const std::string cible = copie ? std::string(nomFichier) : NomFichierEnregistrement(nomFichier);
  const std::string extensionCible = FIO::Extension(cible);
  const std::string racine = cible.substr(0, cible.size() - extensionCible.size());
  // The new base is always written under a work name first, so that the
  // base's name never holds a part of a base.
  const std::string travail = racine + ".~" + extension_.substr(extension_.empty() ? 0 : 1);
  std::string sauvegarde = racine + ".BAK";
  if (const auto trouve = FIO::TrouverEntree(sauvegarde)) sauvegarde = *trouve;

  if (FluxFichier::Existe(travail)) {
    const int code = FluxFichier::Supprimer(travail);
    // ENOENT is accepted: the file went away between the test and the deletion, which is the
    // wanted result.
    if (code != 0 && code != ENOENT) {
      SignalerEchecEcriture(FluxFichier::TexteErreur(code));
      return false;
    }
  }
  if (!CreerFichier(travail)) {
    FluxFichier::Supprimer(travail);
    return false;
  }

  bool ok = false;
  try {
    // Opened again for both reading and writing, because EcrireTable reads the headers back before
    // completing them.
    if (flux_.Ouvrir(travail, TModeFlux::LectureEcriture)) {
      ok = true;
      for (std::size_t i = 0; ok && i < tables_.size(); ++i) {
        TNetXi& t = *tables_[i];
        // EcrireTable finds the header by rank, and the new file orders its headers by
        // declaration, perhaps unlike the file that was read. The old rank is put back even after
        // an exception, so a failed save or a copy leaves the table tied to its current file.
        const std::uint32_t emplacement = t.emplacement_;
        t.emplacement_ = static_cast<std::uint32_t>(i + 1);
        try {
          ok = EcrireTable(t, copie);
        } catch (...) {
          t.emplacement_ = emplacement;
          throw;
        }
        t.emplacement_ = emplacement;
      }
      if (ok) {
        if (FluxFichier::Existe(cible)) flux_.CopierPermissions(cible);
        // The order matters: data is synchronised and the stream closed before the replacement, so
        // the target name is not given to a file whose contents are still being written.
        flux_.Synchroniser();
        flux_.Fermer();
        const int code = FluxFichier::Remplacer(travail, cible, sauvegarde);
        if (code != 0) {
          ok = false;
          SignalerEchecEcriture(FluxFichier::TexteErreur(code));
        }
      }
    }
  } catch (const TExceptionWriteStream& e) {
    ok = false;
    SignalerEchecEcriture(e.what());
  } catch (const std::exception&) {
    ok = false;
  }
  flux_.Abandonner();
  if (!ok) {
    FluxFichier::Supprimer(travail);
    return false;
  }
  // Only a real save moves the base to the new file: its name is kept and the ranks become those
  // of the headers just written.
  if (!copie) {
    nomFichier_ = cible;
    for (std::size_t i = 0; i < tables_.size(); ++i)
      tables_[i]->emplacement_ = static_cast<std::uint32_t>(i + 1);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Whole-base operations

void TNetBase::ReinitialiserTables() {
  // The hook runs before the first table is changed, so it still sees the old contents.
  if (AvantReinitialisationTables) AvantReinitialisationTables(*this);
  for (auto& t : tables_) t->InitialiserParDefaut();
}

void TNetBase::RecreerTables() {
  for (auto& t : tables_) t->RecreerStock();
  if (ApresRecreationTables) ApresRecreationTables(*this);
}

void TNetBase::DetruireTables() {
  // Called while the stores still exist; after the loop the handles are null.
  if (AvantDestructionTables) AvantDestructionTables(*this);
  for (auto& t : tables_) t->DetruireStock();
}

// Keeps a second copy of each table's store so that RestaurerInstantane can return to it. There is
// one snapshot at a time, so an earlier one is dropped first. A table with its own hook handles
// its copy entirely by itself.
void TNetBase::PrendreInstantane() {
  AbandonnerInstantane();
  if (AvantInstantane) AvantInstantane(*this);
  for (auto& t : tables_) {
    if (t->SurPrendreInstantane) {
      t->SurPrendreInstantane(*t);
    } else {
      // The previous copy is released and the pointer cleared before Copier fills it again, so no
      // store is leaked and no old handle is passed in.
      if (t->instantane_) Xi::Detruire(t->instantane_);
      t->instantane_ = nullptr;
      Xi::Copier(t->Handle(), t->instantane_);
    }
  }
  if (ApresInstantane) ApresInstantane(*this);
  instantane_ = true;
}

void TNetBase::AbandonnerInstantane() {
  // Without a snapshot neither the hooks nor the tables are called, which lets PrendreInstantane
  // call this unconditionally.
  if (!instantane_) return;
  if (AvantAbandonInstantane) AvantAbandonInstantane(*this);
  for (auto& t : tables_) {
    if (t->SurAbandonnerInstantane) {
      t->SurAbandonnerInstantane(*t);
    } else {
      Xi::Detruire(t->instantane_);
      t->instantane_ = nullptr;
    }
  }
  if (ApresAbandonInstantane) ApresAbandonInstantane(*this);
  instantane_ = false;
}

// Puts the saved stores back in place of the live ones. With garder the snapshot remains and can
// be restored again; without it, it is used up.
void TNetBase::RestaurerInstantane(bool garder) {
  if (!instantane_) return;
  if (AvantRestaurationInstantane) AvantRestaurationInstantane(*this, garder);
  for (auto& t : tables_) {
    if (t->SurRestaurerInstantane) {
      t->SurRestaurerInstantane(*t, garder);
      continue;
    }
    Xi::Detruire(t->Handle());
    // When the snapshot is kept, the table receives a copy of it. Otherwise the saved store itself
    // becomes the live one, and instantane_ is cleared so that the same store is not destroyed
    // twice.
    if (garder) {
      void* copie = nullptr;
      Xi::Copier(t->instantane_, copie);
      t->DefinirHandle(copie);
    } else {
      t->DefinirHandle(t->instantane_);
      t->instantane_ = nullptr;
    }
  }
  if (ApresRestaurationInstantane) ApresRestaurationInstantane(*this, garder);
  instantane_ = garder;
}

// The hook comes before the tables here and after them in RestaurerPositions, so the two calls
// nest.
void TNetBase::SauverPositions() {
  if (AvantSauvegardePositions) AvantSauvegardePositions(*this);
  for (auto& t : tables_) t->SauverPosition();
}

void TNetBase::RestaurerPositions() {
  for (auto& t : tables_) t->RestaurerPosition();
  if (ApresRestaurationPositions) ApresRestaurationPositions(*this);
}

// Merges the source's tables into this base by running phase 0 and then the requested one: asking
// for 2 runs 0 and 2, skipping 1 and 3. Asking for 0 succeeds without calling a hook. The first
// refusal or exception stops the run, and records already merged are not undone.
bool TNetBase::Fusionner(TNetBase* source, std::uint8_t phase, void* donnees) {
  if (!source) return false;
  if (phase == 0) return true;
  TContexteFusion contexte;
  contexte.BaseSource = source->IndiceDansBases();
  contexte.BaseCible = IndiceDansBases();
  contexte.ModeDemande = phase;
  contexte.Donnees = donnees;
  contexte.Resultat = true;
  // An exception is held here instead of leaving at once, so that the closing hooks of the table
  // and of the phase still run; it is thrown again at the end.
  std::exception_ptr erreur;
  for (std::uint8_t courante = 0; courante <= 3 && contexte.Resultat && !erreur; ++courante) {
    if (courante != 0 && courante != phase) continue;
    contexte.ModeCourant = courante;
    if (AvantPhaseFusion)
      contexte.Resultat = AvantPhaseFusion(*source, *this, contexte) && contexte.Resultat;
    // A phase refused by its opening hook ends here, without its closing hook.
    if (!contexte.Resultat) break;
    for (const auto& s : source->tables_) {
      TNetXi* cible = TableParNom(s->Nom());
      // Tables are paired by name, in the source's order. A source table without a counterpart
      // here, or whose counterpart does not take part in this phase, is passed over silently.
      if (!cible || !cible->ModesDeFusion.Contient(courante)) continue;
      // Each table's hooks share their own copy of the context, so what they change in it is not
      // seen by the next table or by the phase hooks.
      TContexteFusion copie = contexte;
      bool resultat = true;
      try {
        if (cible->SurVerifierFusion) resultat = cible->SurVerifierFusion(*s, *cible, copie);
        if (resultat && cible->SurFusionner) resultat = cible->SurFusionner(*s, *cible, copie);
      } catch (...) {
        resultat = false;
        erreur = std::current_exception();
      }
      // The step after a table's merge runs even when the merge failed.
      if (cible->SurApresFusion) {
        try {
          cible->SurApresFusion(*s, *cible, copie);
        } catch (...) {
          // Only the first exception is kept: one from this closing step does not hide the one
          // that made the merge fail.
          if (!erreur) erreur = std::current_exception();
        }
      }
      contexte.Resultat = contexte.Resultat && resultat;
      if (!resultat) break;
    }
    if (ApresPhaseFusion) {
      const bool apres = ApresPhaseFusion(*source, *this, contexte);
      contexte.Resultat = contexte.Resultat && apres;
    }
  }
  if (erreur) std::rethrow_exception(erreur);
  return contexte.Resultat;
}

// The Ajouter calls return true on failure, hence the early returns; nodes added before a failure
// stay in the document. The version written is the global one, that is, the one from the last
// header accepted by Charger or LireEntete or written by CreerFichier.
void TNetBase::EcrireResumeXML(const TNoeudXML& noeud, std::string_view identifiant) const {
  TNoeudXML test, base, tables;
  if (TUtilitaireXML::AjouterNoeud(noeud, "TEST", test) ||
      TUtilitaireXML::AjouterNoeud(test, "BASE", base))
    return;
  const TypeVersion& v = Version::VersionBase;
  const std::pair<const char*, std::string> elements[] = {
      {"IDENTIFIANT", std::string(identifiant)},
      {"VERSION", IntToStr(static_cast<std::int64_t>(v.Version))},
      {"SOUSVERSION", IntToStr(static_cast<std::int64_t>(v.SousVersion))},
      {"RELEASE", IntToStr(static_cast<std::int64_t>(v.Release))},
      {"SOUSRELEASE", IntToStr(static_cast<std::int64_t>(v.SousRelease))},
  };
  for (const auto& [nom, valeur] : elements)
    if (TUtilitaireXML::AjouterElement(base, nom, valeur)) return;
  if (TUtilitaireXML::AjouterNoeud(base, "TABLES", tables)) return;
  for (const auto& t : tables_) {
    TNoeudXML table;
    if (TUtilitaireXML::AjouterNoeud(tables, "TABLE", table) ||
        TUtilitaireXML::AjouterElement(table, "NOM", t->Nom()) ||
        TUtilitaireXML::AjouterElement(table, "NBARTICLES",
                                       IntToStr(static_cast<std::int64_t>(t->NombreArticles()))))
      return;
  }
}

void TNetBase::CompterArticles(TAssociationStringCardinal& compteurs) const {
  for (const auto& t : tables_) compteurs.Associer(t->Nom(), t->NombreArticles());
}

// ---------------------------------------------------------------------------
// Module

TNetBase* NetBase::Base(std::int32_t numero) {
  if (numero < 0 || numero >= NombreBases) return nullptr;
  return Bases[static_cast<std::size_t>(numero)].get();
}

TNetBase* NetBase::Courante() { return Base(BaseCourante); }

namespace {

// The change counters of the base numbers, never freed nor set back: the
// stores of the bases' tables point to them.
std::array<std::uint64_t, NetBase::NombreBases> CompteursModification{};

}  // namespace

// A number out of range gives 0. A caller can keep the value and compare it later to learn whether
// the base has changed.
std::uint64_t NetBase::Modification(std::int32_t base) {
  if (base < 0 || base >= NombreBases) return 0;
  return CompteursModification[static_cast<std::size_t>(base)];
}

// The store receives the address of a counter, not its value. The array is static, so the address
// stays valid even after the base itself is released.
void NetBase::RattacherStock(void* handle, std::int32_t base) {
  if (base < 0 || base >= NombreBases) return;
  Xi::Rattacher(handle, &CompteursModification[static_cast<std::size_t>(base)]);
}

// Needed for changes that no attached store reports, such as a store being removed or the extra
// data being read again.
void NetBase::SignalerModification(std::int32_t base) {
  if (base < 0 || base >= NombreBases) return;
  CompteursModification[static_cast<std::size_t>(base)] = Xi::NouvelleModification();
}

void NetBase::LibererBases() {
  for (auto& b : Bases) b.reset();
}

// The texts must be registered before a base reports a failure, since the messages are looked up
// by key. Services returns to its default members, so a notification installed before this call is
// lost.
void NetBase::Initialiser() {
  Traduction::AjouterTextes(TextesNetBase);
  BaseCourante = 0;
  SansConfiguration = false;
  EchecLecture = false;
  Crochets::Declarer("NetBase::Services", "zem_store", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, NotificationPertes)});
  Services = TServices{};
}

// Releasing the bases here also frees their tables and snapshots through the destructors; the
// change counters remain.
void NetBase::Finaliser() { LibererBases(); }

}  // namespace zem

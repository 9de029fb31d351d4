/*
 * Empties, restores and reloads the GEP staging tables, tells which file format a folder holds,
 * and owns the work stores a reading uses. An operation code selects groups of tables: with one
 * establishment whole stores are recreated, with several the records are deleted one by one along
 * the references that lead from the current establishment. An old-format file gives its counts in
 * one block ahead of the records, in slots numbered by TablesAnciennes. Initialiser hooks these
 * readers and the choice of the source name into other modules, and Finaliser takes them out
 * again.
 */
#include "exchange/gep/import/GEPStruc.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "exchange/objectmodel/dbase/DBase.h"
#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/relations/StocksDeTravail.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinOldSections.h"
#include "model/relations/WinPreference.h"
#include "store/Comparai.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::GEPStruc {

namespace {

namespace E = WinEtablissement;

const char* const SourceGEP = "GEP";
const char* const SourceSCONET = "SCONET";

// A function-local static is built on its first use, so the name can be asked for whatever the
// order in which the sources' statics are made.
std::string& Source() {
  static std::string nom = SourceGEP;
  return nom;
}

// ---------------------------------------------------------------------------
// Format of a folder

// The file of that name in the folder, whatever the case of its name.
std::optional<std::string> Fichier(std::string_view dossier, std::string_view nom) {
  return FIO::TrouverEntree(FIO::JoindreChemin(dossier, nom));
}

// Opens the file and answers the question on its columns; none when it
// cannot be opened (the dBase reader has said why).
std::optional<bool> SurColonnes(const std::string& chemin,
                                const std::function<bool(const TFichierDBase&)>& question) {
  TFichierDBase f;
  if (!DBase::OuvrirDBase(chemin, f)) return std::nullopt;
  // The answer is kept in a variable because the question reads the columns of the open file,
  // which must still be closed before returning.
  const bool reponse = question(f);
  DBase::FermerDBase(f);
  return reponse;
}

bool SansPRGELE(const TFichierDBase& f) { return !DBase::ChercherChampDBase(f, "PRGELE"); }

// ---------------------------------------------------------------------------
// Tables by name

// The groups of staging tables an emptying takes, in their order. Constants
// known at compile time: the list of every staging table, built from them on
// its first call, may be asked for by another source's statics before this
// one's are made.
constexpr std::array<std::string_view, 7> Groupe1 = {
    "DISCIPLINEGEP", "SALLEGEP", "ALTERNANCEGEP", "MODALITEGEP", "CONSTANTEGEP", "SERVICEGEP",
    "RELATIONCOURSSERVICEGEP"};
constexpr std::array<std::string_view, 1> Groupe2 = {"RELATIONGROUPEELEVEGEP"};
constexpr std::array<std::string_view, 4> Groupe3 = {"RESPONSABLEGEP", "RESPONSABLESELEVEGEP",
                                                     "ELEVEGEP", "RELATIONMATIEREELEVEGEP"};
constexpr std::array<std::string_view, 8> Groupe4 = {
    "GROUPEGEP",   "RELATIONGROUPEDIVISIONGEP", "MATIEREGEP",           "DIVISIONGEP",
    "MEFSTAT4GEP", "MEFGEP",                    "RELATIONDIVISIONMEFGEP", "RELATIONMATIEREMEFGEP"};
constexpr std::array<std::string_view, 1> Groupe5 = {"PROFESSEURGEP"};

TNetXi* TableDe(std::string_view nom) {
  TNetBase* base = NetBase::Courante();
  return base ? base->TableParNom(nom) : nullptr;
}

// No current base counts as 0 records, like an empty table, so callers that test for 0 need no
// separate check.
std::uint32_t NombreDans(std::string_view nom) {
  const TNetXi* t = TableDe(nom);
  return t ? t->NombreArticles() : 0;
}

bool Contient(const std::vector<std::string>& noms, std::string_view nom) {
  return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// The tables an emptying by operation takes in a base of one establishment.
std::vector<std::string> TablesAVider(std::uint8_t op) {
  // True when the operation is not in the list: each list below names the operations that spare
  // the group. Operation 8 stands in all four lists, so groups 1 to 4 stay; operation 16 is
  // missing from the lists of groups 3 and 4, so those can still go.
  const auto hors = [op](std::initializer_list<std::uint8_t> operations) {
    return std::find(operations.begin(), operations.end(), op) == operations.end();
  };
  // Importing new students must not lose the staging students and classes that existing students
  // may rest on: groups 3 and 4 go for that operation only while ELEVE is empty.
  const bool elevesVides = NombreDans("ELEVE") == 0;
  std::vector<std::string> noms;
  const auto ajouter = [&noms](const auto& groupe) {
    noms.insert(noms.end(), groupe.begin(), groupe.end());
  };
  if (hors({8, 16, 32})) ajouter(Groupe1);
  if (hors({2, 8, 16, 32})) ajouter(Groupe2);
  if (hors({2, 8, 32}) && (op != OperationNouveauxEleves || elevesVides)) ajouter(Groupe3);
  if (hors({8, 32}) && (op != OperationNouveauxEleves || elevesVides)) ajouter(Groupe4);
  if (op != OperationNouveauxEleves && op != OperationEleves) ajouter(Groupe5);
  return noms;
}

// What the deletion of the record referred to does to a referring record of
// that reference, for that table referred to.
const TEffetSuppression* EffetPour(const TReferenceTable& r, std::string_view cible) {
  // The first match wins and an empty Cible matches any table, so an entry for one given table has
  // to come before the general one to have an effect.
  for (const TEffetSuppression& e : r.Effets)
    if (e.Cible.empty() || e.Cible == cible) return &e;
  return nullptr;
}

bool SupprimeLeReferent(const TReferenceTable& r, std::string_view cible) {
  // A reference that cannot be empty leaves no choice but deletion. Otherwise the effect declared
  // for the target decides, and with no effect declared the field is emptied and the record stays.
  if (!r.PeutEtreVide) return true;
  const TEffetSuppression* e = EffetPour(r, cible);
  return e && (e->Action == TSuppression::Supprimer || e->Action == TSuppression::SupprimerForce);
}

// The reference of the current record emptied: through its setter, else in
// the store (a reference without a setter).
void ViderReferenceCourante(TUniteTable& u, const TReferenceTable& r) {
  // Works on the current record, so the caller must have moved to it first, as AppliquerA does
  // below. The fallback writes four zero bytes at the field's offset, then has the store take in
  // the modified record.
  if (u.ModifierReference(r, 0)) return;
  if (void* h = u.Handle()) {
    OctetsFichier::Ecrire32(static_cast<std::uint8_t*>(h) + r.Memoire, 0);
    Xi::Modifier(h);
  }
}

// Every record of the tables that stay whose reference names a record of one
// of the tables about to be emptied: a link (or a record that cannot be
// without it) deleted, a field set to none.
void EffacerReferencesVers(const std::vector<std::string>& videes) {
  std::vector<std::uint8_t> article;
  for (TUniteTable* u : UniteTable::Unites()) {
    // Tables kept as bytes, tables without a store and the tables about to be emptied are passed
    // over; the last lose all their records anyway.
    if (u->Brute() || !u->Handle() || Contient(videes, u->Nom())) continue;
    for (const TReferenceTable& r : u->Description().References) {
      // A first sorting by the description alone: a reference that can aim at none of the emptied
      // tables costs no reading of records.
      if (std::none_of(videes.begin(), videes.end(),
                       [&r](const std::string& t) { return r.PeutViser(t); }))
        continue;
      article.assign(u->Description().TailleArticle, 0);
      // The numbers are gathered first and acted on after the walk, so that no record is deleted
      // or changed while the table is still being read.
      std::vector<std::uint32_t> supprimer, vider;
      for (std::uint32_t n : u->NumerosDansLOrdre(1)) {
        if (!u->CopierArticle(n, article.data())) continue;
        const std::uint32_t v = OctetsFichier::Lire32(article.data() + r.Memoire);
        // 0 means no reference, and a value that ValeurPropre accepts is not a record number, so
        // neither can point into an emptied table.
        if (v == 0 || (r.ValeurPropre && r.ValeurPropre(v))) continue;
        // A reference may be able to name several tables; the record itself tells which one it
        // names. PeutViser above said only that an emptied table was possible.
        const TUniteTable* cible = r.CibleDe(article.data());
        if (!cible || !Contient(videes, cible->Nom())) continue;
        (SupprimeLeReferent(r, cible->Nom()) ? supprimer : vider).push_back(n);
      }
      // An earlier deletion may have taken this record with it, hence the test. A record whose
      // deletion is refused joins the second list, so that its reference is at least set to none.
      for (std::uint32_t n : supprimer)
        if (u->Existe(n) && !u->Supprimer(n, false)) vider.push_back(n);
      for (std::uint32_t n : vider)
        u->AppliquerA(n, [&] {
          ViderReferenceCourante(*u, r);
          return true;
        });
    }
  }
}

void Vider(const std::vector<std::string>& noms) {
  if (noms.empty() || !NetBase::Courante()) return;
  // References go before the stores are recreated: afterwards the tables that stay would hold
  // numbers of records that are gone, or that new records may take over.
  EffacerReferencesVers(noms);
  for (const std::string& nom : noms)
    if (TNetXi* t = TableDe(nom)) t->RecreerStock();
}

// Every record of a table deleted, each with its cascade, under the table's
// command of the deletion of all its records. A table kept as bytes has no
// cascade, and its records go only when forced.
void SupprimerTous(std::string_view nom) {
  TUniteTable* u = UniteTable::Trouver(nom);
  if (!u || !u->Handle()) return;
  // The command lasts as long as this variable, so it covers the whole loop. Existe is asked each
  // time because a cascade may already have removed a later number of the list.
  const WinTraitement::TCommandeEnCours commande(u->Code(3, 2));
  for (std::uint32_t n : u->NumerosDansLOrdre(1))
    if (u->Existe(n)) u->Supprimer(n, u->Brute());
}

// The reference of a table into another (the first one that may name it).
const TReferenceTable* ReferenceVers(const TUniteTable& u, std::string_view cible) {
  for (const TReferenceTable& r : u.Description().References)
    if (r.PeutViser(cible)) return &r;
  return nullptr;
}

// The records of a table whose reference into `cible` names that record.
std::vector<std::uint32_t> Referents(std::string_view table, std::string_view cible,
                                     std::uint32_t numero) {
  std::vector<std::uint32_t> numeros;
  TUniteTable* u = UniteTable::Trouver(table);
  // An unknown table, one without a store or one with no reference into the target gives an empty
  // list, which callers loop over without a special case.
  const TReferenceTable* r = u && u->Handle() ? ReferenceVers(*u, cible) : nullptr;
  if (!r) return numeros;
  std::vector<std::uint8_t> article(u->Description().TailleArticle);
  for (std::uint32_t n : u->NumerosDansLOrdre(1))
    if (u->CopierArticle(n, article.data()) &&
        OctetsFichier::Lire32(article.data() + r->Memoire) == numero)
      numeros.push_back(n);
  return numeros;
}

// The records every reference of a record names in `cible` (0 left out).
std::vector<std::uint32_t> Designes(std::string_view table, std::uint32_t numero,
                                    std::string_view cible) {
  std::vector<std::uint32_t> numeros;
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u || !u->Handle()) return numeros;
  std::vector<std::uint8_t> article(u->Description().TailleArticle);
  if (!u->CopierArticle(numero, article.data())) return numeros;
  // Goes through all the references, unlike Referents, which follows the first one that fits: a
  // set of guardians can name several. The same number comes out twice if two fields name the same
  // record.
  for (const TReferenceTable& r : u->Description().References) {
    const TUniteTable* c = r.CibleDe(article.data());
    const std::uint32_t v = OctetsFichier::Lire32(article.data() + r.Memoire);
    if (c && c->Nom() == cible && v != 0) numeros.push_back(v);
  }
  return numeros;
}

void Supprimer(std::string_view table, const std::vector<std::uint32_t>& numeros) {
  TUniteTable* u = UniteTable::Trouver(table);
  if (!u) return;
  // The test makes duplicates and records already taken by a cascade harmless, so callers can pass
  // lists gathered before any deletion.
  for (std::uint32_t n : numeros)
    if (u->Existe(n)) u->Supprimer(n, u->Brute());
}

// The establishment's records of a table, each deleted with its cascade.
void SupprimerDeLEtablissement(std::string_view table, std::uint32_t etablissement) {
  Supprimer(table, Referents(table, "ETABLISSEMENT", etablissement));
}

// The GEP students of the establishment's divisions, each after the guardians
// of its set.
void SupprimerElevesDe(std::uint32_t etablissement) {
  // The default guardian is a record that others share, so it is left out of the deletion of one
  // student's guardians.
  const std::uint32_t parDefaut = UniteTable::NumeroParDefautDe("RESPONSABLEGEP");
  for (std::uint32_t division : Referents("DIVISIONGEP", "ETABLISSEMENT", etablissement))
    for (std::uint32_t eleve : Referents("ELEVEGEP", "DIVISIONGEP", division)) {
      // The path runs from division to student, then to the set, then to its guardians. It must be
      // read before the student is deleted, as the student's record is what leads to the set.
      for (std::uint32_t ensemble : Designes("ELEVEGEP", eleve, "RESPONSABLESELEVEGEP")) {
        std::vector<std::uint32_t> responsables;
        for (std::uint32_t r : Designes("RESPONSABLESELEVEGEP", ensemble, "RESPONSABLEGEP"))
          if (r != parDefaut) responsables.push_back(r);
        Supprimer("RESPONSABLEGEP", responsables);
      }
      Supprimer("ELEVEGEP", {eleve});
    }
}

void ViderParEtablissement(std::uint8_t op) {
  const std::uint32_t etablissement = E::NumeroEtablissementCourant();
  switch (op) {
    case OperationCorrespondance:
      // The constants do not belong to one establishment, so they are emptied only when the
      // current one is the principal, and then all of them.
      if (etablissement == E::NumeroEtablissementPrincipal()) SupprimerTous("CONSTANTEGEP");
      for (const char* t : {"SERVICEGEP", "GROUPEGEP", "MATIEREGEP"})
        SupprimerDeLEtablissement(t, etablissement);
      // MEFs are found through the links of each division, so this must run before the divisions
      // are deleted further down. A MEF shared by two divisions is met twice if it still exists,
      // and the second request is passed over once it is gone.
      for (std::uint32_t division : Referents("DIVISIONGEP", "ETABLISSEMENT", etablissement)) {
        std::vector<std::uint32_t> mefs;
        for (std::uint32_t lien : Referents("RELATIONDIVISIONMEFGEP", "DIVISIONGEP", division))
          for (std::uint32_t mef : Designes("RELATIONDIVISIONMEFGEP", lien, "MEFGEP"))
            mefs.push_back(mef);
        Supprimer("MEFGEP", mefs);
      }
      SupprimerDeLEtablissement("DIVISIONGEP", etablissement);
      // A correspondence also replaces the teachers, so it goes on into their case instead of
      // returning.
      [[fallthrough]];
    case OperationProfesseurs:
      SupprimerDeLEtablissement("PROFESSEURGEP", etablissement);
      return;
    case OperationNouveauxEleves:
    case OperationEleves: {
      // Sets and guardians are emptied for all establishments at once, the sets first since they
      // are what refers to the guardians.
      SupprimerTous("RESPONSABLESELEVEGEP");
      SupprimerTous("RESPONSABLEGEP");
      // Without a single group in the base, the staging students of all establishments go, not
      // just those of the current one.
      if (NombreDans("GROUPEGEP") == 0) {
        SupprimerTous("ELEVEGEP");
        return;
      }
      const bool groupes = !Referents("GROUPEGEP", "ETABLISSEMENT", etablissement).empty();
      // Students stay when the current establishment has groups, except when new students are read
      // into a base whose ELEVE is empty. With no groups of its own, its students are deleted in
      // both operations.
      if (groupes && (op == OperationEleves || NombreDans("ELEVE") != 0)) return;
      SupprimerElevesDe(etablissement);
      return;
    }
    default:
      return;
  }
}

// ---------------------------------------------------------------------------
// Work stores

using Comparai::ComparaisonCardinaux;
using Comparai::ComparaisonEntiers;
using Comparai::ComparaisonStringAvecMajuscules;

// Describes one key field of a work store by offset, size and comparison. The offset is measured
// on a static model record and the size comes from the member's type, so a changed record layout
// is followed without editing the indexes.
template <class Rec, class Champ>
TSegmentTravail Segment(Champ Rec::*champ, TComparateur comparateur) {
  // The offset of a member of a standard-layout record.
  static const Rec modele{};
  const auto decalage = static_cast<std::uint32_t>(reinterpret_cast<const char*>(&(modele.*champ)) -
                                                   reinterpret_cast<const char*>(&modele));
  return {decalage, static_cast<std::uint32_t>(sizeof(Champ)), comparateur};
}

// StockGEP uses the value of TStockGEP as the position in this array, so the order here must be
// that of the enumeration. Each store has a single index; the fields of a composed key compare in
// the order given, for instance the teacher before the AHE.
std::array<TStockDeTravail, NombreStocksGEP>& Stocks() {
  using D = TDetailsProfesseurGEP;
  using H = THeuresAHEProfesseurGEP;
  using G = TGradeGEP;
  using A = TModaliteAffectationGEP;
  using Ec = TEchelonGEP;
  using N = TNotationGEP;
  using S = TSupportGEP;
  using F = TFonctionGEP;
  using M = TModaliteServiceGEP;
  using MA = TModaliteServiceAgentGEP;
  using C = TCodesGEP;
  const auto unique = [](std::vector<TSegmentTravail> segments) {
    return std::vector<TIndexTravail>{{true, std::move(segments)}};
  };
  static std::array<TStockDeTravail, NombreStocksGEP> stocks = {
      TStockDeTravail("GEPStruc/DetailsProfesseurGEP", sizeof(D),
                      unique({Segment(&D::ProfesseurGEP, ComparaisonCardinaux)})),
      TStockDeTravail("GEPStruc/HeuresAHEProfesseurGEP", sizeof(H),
                      unique({Segment(&H::ProfesseurGEP, ComparaisonCardinaux),
                              Segment(&H::AHE, ComparaisonCardinaux)})),
      TStockDeTravail("GEPStruc/GradesGEP", sizeof(G),
                      unique({Segment(&G::Code, ComparaisonEntiers)})),
      TStockDeTravail("GEPStruc/ModalitesAffectationGEP", sizeof(A),
                      unique({Segment(&A::Code, ComparaisonStringAvecMajuscules)})),
      TStockDeTravail("GEPStruc/EchelonsGEP", sizeof(Ec),
                      unique({Segment(&Ec::NumeroAgent, ComparaisonEntiers)})),
      TStockDeTravail("GEPStruc/NotationsGEP", sizeof(N),
                      unique({Segment(&N::NumeroAgent, ComparaisonEntiers)})),
      TStockDeTravail("GEPStruc/SupportsGEP", sizeof(S),
                      unique({Segment(&S::NumeroSupport, ComparaisonEntiers)})),
      TStockDeTravail("GEPStruc/FonctionsGEP", sizeof(F),
                      unique({Segment(&F::Code, ComparaisonStringAvecMajuscules)})),
      TStockDeTravail("GEPStruc/ModalitesServiceGEP", sizeof(M),
                      unique({Segment(&M::Code, ComparaisonStringAvecMajuscules)})),
      TStockDeTravail("GEPStruc/ModalitesServiceAgentGEP", sizeof(MA),
                      unique({Segment(&MA::NumeroAgent, ComparaisonEntiers)})),
      TStockDeTravail("GEPStruc/CodesGEP", sizeof(C),
                      unique({Segment(&C::Texte1, ComparaisonStringAvecMajuscules),
                              Segment(&C::Texte2, ComparaisonStringAvecMajuscules),
                              Segment(&C::Nombre, ComparaisonCardinaux)})),
  };
  return stocks;
}

// ---------------------------------------------------------------------------
// The old file format

// Where the counts of a version are: their width and the slots they fill.
struct TDispositionCompteurs {
  std::uint32_t Largeur;  // 0: no counts
  std::vector<std::size_t> Places;
};

// Both ends of a range are included: {0, 3} and {5, 11} give 0 to 3 and 5 to 11, that is 11 slots,
// with slot 4 left out.
std::vector<std::size_t> Places(std::initializer_list<std::pair<std::size_t, std::size_t>> suites) {
  std::vector<std::size_t> places;
  for (const auto& [premier, dernier] : suites)
    for (std::size_t p = premier; p <= dernier; ++p) places.push_back(p);
  return places;
}

TDispositionCompteurs DispositionCompteurs(const TypeVersion& v) {
  if (v.Version == 4 || (v.Version == 5 && v.SousVersion == 0 && v.Release <= 8)) return {0, {}};
  if (v.Version == 5 && v.SousVersion == 0 && v.Release <= 14)
    return {2, Places({{0, 3}, {5, 11}})};
  if (v.Version == 5 && v.SousVersion == 0) return {2, Places({{0, 3}, {5, 11}, {13, 15}})};
  if (v.Version == 5) return {2, Places({{0, 3}, {5, 11}, {13, 16}})};
  if (v.Version == 6 || v.Version == 7 || (v.Version == 8 && v.SousVersion == 0))
    return {4, Places({{0, 3}, {5, 11}, {13, 16}})};
  if (v.Version == 8) return {4, Places({{0, 3}, {5, 16}})};
  return {4, Places({{0, 17}})};
}

bool AvecEnTeteGEP(const TypeVersion& v) {
  return v.Version > 5 || (v.Version == 5 && (v.SousVersion >= 1 || v.Release > 8));
}

}  // namespace

// ---------------------------------------------------------------------------
// Format

std::uint8_t DetecterFormatGEP(std::string_view dossier) {
  // The reduced disposition gives 6 without looking at the folder. Otherwise X_TIH.DBF gives 7,
  // and a folder with neither program file gives 2.
  if (DispositionGEP == DispositionReduite) return 6;
  if (Fichier(dossier, "X_TIH.DBF")) return 7;
  std::uint8_t code = 5;
  std::optional<std::string> programmes = Fichier(dossier, "X_PRG.DBF");
  if (!programmes) programmes = Fichier(dossier, "F_PRG.DBF");
  if (!programmes) return 2;
  // A file that cannot be opened counts as a no, so the code stays at 5 here and at 4 below. Code
  // 5 thus means that PRGELE was found or that nothing could be read.
  if (SurColonnes(*programmes, &SansPRGELE).value_or(false)) code = 4;
  if (code == 4) {
    if (const std::optional<std::string> alternances = Fichier(dossier, "X_ALT.DBF")) {
      const auto sansCode = SurColonnes(*alternances, [](const TFichierDBase& f) {
        const TChampDBase* c = DBase::ChercherChampDBase(f, "ALTCOD");
        // Code 3 needs both signs: no PRGELE in the programs, and an ALTCOD that is absent or not
        // 3 characters long. With a length of exactly 3 the code stays 4.
        return !c || c->Longueur() != 3;
      });
      if (sansCode.value_or(false)) code = 3;
    }
  }
  return code;
}

// ---------------------------------------------------------------------------
// Staging tables

const std::vector<std::string>& TablesGEP() {
  static const std::vector<std::string> tables = [] {
    std::vector<std::string> t;
    using Groupe = std::span<const std::string_view>;
    // The groups are arrays of different sizes, hence different types; spans let one loop take
    // them. The result has 21 names, three more than TablesAnciennes: the links from groups to
    // students and the two guardian tables are not in the old format.
    for (const Groupe g : {Groupe(Groupe1), Groupe(Groupe2), Groupe(Groupe3), Groupe(Groupe4),
                           Groupe(Groupe5)})
      t.insert(t.end(), g.begin(), g.end());
    return t;
  }();
  return tables;
}

void ViderTablesGEP(std::uint8_t operation) {
  // With several establishments the stores are shared, so recreating them would take the other
  // establishments' records too; the deletion then goes record by record.
  if (E::NombreDEtablissements() >= 2) {
    ViderParEtablissement(operation);
    return;
  }
  Vider(TablesAVider(operation));
  // The list above may have spared the guardians and students because ELEVE has records. Guardians
  // go all the same, and students follow when no group is left to hold them.
  if (operation == OperationNouveauxEleves || operation == OperationEleves) {
    SupprimerTous("RESPONSABLESELEVEGEP");
    SupprimerTous("RESPONSABLEGEP");
    if (NombreDans("GROUPEGEP") == 0) SupprimerTous("ELEVEGEP");
  }
}

void DetruireTablesGEP(std::uint8_t operation) {
  // The list is worked out once, before the first store is destroyed, because it depends on the
  // number of records in ELEVE. References held by other tables are not touched here.
  for (const std::string& nom : TablesAVider(operation))
    if (TNetXi* t = TableDe(nom)) t->DetruireStock();
}

TEtatAvantLectureGEP::TEtatAvantLectureGEP() {
  if (TNetBase* base = NetBase::Courante()) {
    // The two fields are copied apart from the snapshot, as Rendre has to put them back itself.
    // Without a current base nothing is taken, and both Rendre and the destructor then do nothing.
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    formatGEP_ = infos.FormatGEP;
    dernierNumeroServiceGEP_ = infos.DernierNumeroServiceGEP;
    base->PrendreInstantane();
    pris_ = true;
  }
}

TEtatAvantLectureGEP::~TEtatAvantLectureGEP() {
  // Reaching the end without Rendre means that the reading is kept: the snapshot is dropped and
  // the base stays as it now is.
  if (!pris_) return;
  if (TNetBase* base = NetBase::Courante()) base->AbandonnerInstantane();
}

void TEtatAvantLectureGEP::Rendre() {
  if (!pris_) return;
  // Cleared before the restoration so that the destructor does not abandon a snapshot already
  // used, and a second call does nothing.
  pris_ = false;
  TNetBase* base = NetBase::Courante();
  if (!base) return;
  base->RestaurerInstantane(false);
  compteurs_.Rendre();
  // The fields are written after the snapshot is restored, so the restoration cannot overwrite
  // them.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  infos.FormatGEP = formatGEP_;
  infos.DernierNumeroServiceGEP = dernierNumeroServiceGEP_;
}

// ---------------------------------------------------------------------------
// Work stores

void CreerStocksTravailGEP() {
  for (TStockDeTravail& s : Stocks()) s.Creer();
}

void DetruireStocksTravailGEP() {
  for (TStockDeTravail& s : Stocks()) s.Detruire();
}

void* StockGEP(TStockGEP stock) { return Stocks()[static_cast<std::size_t>(stock)].Handle(); }

std::uint32_t NombreEntreesMarquees(void* stock) {
  // The flagged entries come first in the first index: the first rank
  // without the flag is found by halving, the current entry untouched.
  std::uint32_t bas = 0, haut = Xi::NombreArticles(stock);
  // Everything before `bas` is flagged, everything from `haut` on is not; ranks start at 1, hence
  // milieu + 1. With 5 entries of which 3 are flagged, rank 3 is flagged (bas 3), rank 5 is not
  // (haut 4), rank 4 is not (haut 3), and 3 is returned. A missing entry counts as not flagged.
  while (bas < haut) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    const std::uint32_t numero = Xi::NumeroAuRang(stock, milieu + 1, 1);
    const auto* entree = static_cast<const std::uint8_t*>(Xi::ArticleSi(stock, numero));
    if (entree && entree[0] != 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return bas;
}

// ---------------------------------------------------------------------------
// Per-base fields, the source's name

void DefinirBaseIssueDeGEP(bool issue) {
  // The field is left alone during a multiple calculation. The hook may be unset, which counts as
  // no calculation running.
  if (Services.CalculMultipleEnCours && Services.CalculMultipleEnCours()) return;
  std::uint8_t& champ = WinPreference::InfosBaseCourante().BaseIssueDeGEP;
  const std::uint8_t valeur = issue ? 1 : 0;
  // Setting the same value again stops here, so the hook below runs on real changes only.
  if (champ == valeur) return;
  champ = valeur;
  if (Services.ApresChangementBaseIssueDeGEP) Services.ApresChangementBaseIssueDeGEP();
}

const std::string& NomSourceGEP() { return Source(); }

void DefinirNomSourceGEP() {
  Source() = E::OrigineConstructionEtablissementPrincipal() == E::OrigineSTS ? SourceSCONET
                                                                             : SourceGEP;
  // The menus are refreshed even if the name has not changed; RemettreNomSourceGEP does not
  // refresh them.
  if (Services.ActualiserMenus) Services.ActualiserMenus();
}

void RemettreNomSourceGEP() { Source() = SourceGEP; }

// ---------------------------------------------------------------------------
// The old file format

const std::array<const char*, NombreTablesAnciennes>& TablesAnciennes() {
  // The position is the slot number used by DispositionCompteurs and also the order in which
  // records are read from the file. Moving a name would give its count and records to another
  // table.
  static const std::array<const char*, NombreTablesAnciennes> tables = {
      "MATIEREGEP",          "PROFESSEURGEP",          "GROUPEGEP",
      "DIVISIONGEP",         "ELEVEGEP",               "SALLEGEP",
      "MODALITEGEP",         "DISCIPLINEGEP",          "ALTERNANCEGEP",
      "SERVICEGEP",          "RELATIONGROUPEDIVISIONGEP", "CONSTANTEGEP",
      "MEFSTAT4GEP",         "MEFGEP",                 "RELATIONDIVISIONMEFGEP",
      "RELATIONMATIEREMEFGEP", "RELATIONCOURSSERVICEGEP", "RELATIONMATIEREELEVEGEP"};
  return tables;
}

bool LireCompteursAncienFormat(TFluxFichier& flux, const TypeVersion& version,
                               TCompteursAnciens& compteurs) {
  // Slots the version has no count for stay at 0, which the reader of the tables takes as nothing
  // to read. A version without counts succeeds without touching the stream; false means that the
  // block could not be read whole.
  compteurs.fill(0);
  const TDispositionCompteurs d = DispositionCompteurs(version);
  if (d.Largeur == 0) return true;
  std::vector<std::uint8_t> octets(d.Places.size() * d.Largeur);
  if (!flux.Lire(octets.data(), octets.size())) return false;
  for (std::size_t i = 0; i < d.Places.size(); ++i) {
    const std::uint8_t* p = octets.data() + i * d.Largeur;
    // Counts are packed in the file without gaps for absent slots: with slots 0 to 3 then 5, the
    // fifth count lands in slot 5. Counts of 2 bytes are widened.
    compteurs[d.Places[i]] = d.Largeur == 2 ? OctetsFichier::Lire16(p) : OctetsFichier::Lire32(p);
  }
  return true;
}

void LireEnTeteGEPAncienFormat(TFluxFichier& flux, const TypeVersion& version) {
  const bool principale = NetBase::BaseCourante == 0;
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  double date = 0;
  // Set before the header is read, so 7 remains for versions without a header and when the reading
  // fails.
  if (principale) infos.FormatGEP = 7;
  if (AvecEnTeteGEP(version)) {
    std::array<std::uint8_t, 64> entete{};
    // The 64 bytes are read for a secondary base too, although it uses none of them, so that the
    // stream stands after the header in both cases.
    if (!flux.Lire(entete.data(), entete.size())) return;
    if (principale) {
      infos.DernierNumeroServiceGEP = OctetsFichier::Lire16(entete.data());
      // A zero here leaves the field as it was; the header can set it but does not reset it.
      if (OctetsFichier::Lire16(entete.data() + 2) != 0) DefinirBaseIssueDeGEP(true);
      infos.FormatGEP = entete[4];
      const std::uint64_t bits = OctetsFichier::Lire64(entete.data() + 56);
      double d = 0;
      std::memcpy(&d, &bits, sizeof d);
      // A negative value or one that is not a number fails d >= 0 and becomes 0, as does the date
      // of any version 5 file.
      date = d >= 0 && version.Version > 5 ? d : 0;
    }
  }
  if (!principale) return;
  TGardePosition garde(E::Unite());
  if (E::AllerALEtablissementPrincipal()) {
    E::ModifierDateFichiersGEPEtablissementCourant(date);
    // The date is stored even when it is 0, but the origin changes only with a real date.
    if (date > 0) E::ModifierOrigineConstructionEtablissementCourant(E::OrigineGEP);
  }
}

void LireTablesGEPAncienFormat(TFluxFichier& flux, const TypeVersion& version) {
  TCompteursAnciens compteurs{};
  // The counts come first and all together, so without them no table's extent is known and the
  // whole reading is given up with an exception.
  if (!LireCompteursAncienFormat(flux, version, compteurs))
    throw EReadZemError(Traduction::TraduireFormat("UniteTableFinDeTable", "GEP"));
  for (std::size_t i = 0; i < NombreTablesAnciennes; ++i) {
    TUniteTable* u = UniteTable::Trouver(TablesAnciennes()[i]);
    if (compteurs[i] != 0 && u) u->LireAncienFormat(flux, compteurs[i], true);
  }
}

// ---------------------------------------------------------------------------
// Module

void Initialiser() {
  Crochets::Declarer(
      "GEPStruc::Services", "zem_exchange_gep", Services,
      {
          ZEM_CROCHET_PROVISOIRE(TServices, ApresChangementBaseIssueDeGEP),
          ZEM_CROCHET_PROVISOIRE(TServices, CalculMultipleEnCours),
          ZEM_CROCHET_TARDIF(TServices, ActualiserMenus, "FicMenus"),
      });
  // All hooks start empty, so a module that fills them must do so after this call or its functions
  // are lost.
  Services = TServices{};
  E::Services.ChoisirSourceImport = &DefinirNomSourceGEP;
  WinOldSections::Services.LireEnTeteGEP = &LireEnTeteGEPAncienFormat;
  WinOldSections::Services.LireTablesGEP = &LireTablesGEPAncienFormat;
  Source() = SourceGEP;
  OperationGEP = 0;
  DispositionGEP = DispositionComplete;
}

void Finaliser() {
  for (TStockDeTravail& s : Stocks()) s.Liberer();
  Services = TServices{};
  // The hooks given to the other modules are withdrawn, so they cannot call in here once the work
  // stores are released.
  E::Services.ChoisirSourceImport = nullptr;
  WinOldSections::Services.LireEnTeteGEP = nullptr;
  WinOldSections::Services.LireTablesGEP = nullptr;
  Source().clear();
}

}  // namespace zem::GEPStruc

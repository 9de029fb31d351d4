/*
 * Keeps two linked test tables in record stores, one pair per base number, and supplies the
 * callbacks through which a base creates, reads and writes them. B() picks the stores and counters
 * from NetBase::BaseCourante, so that number must be set before a call. A pupil refers to its
 * class by record number in memory and by Ident in the file; reading translates one into the other
 * by searching the class store, so the classes must be loaded first, and CLASSE is declared first.
 */
#include "TablesDeTest.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "store/Comparai.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::tests {

std::array<TClasseTest*, NetBase::NombreBases> Classes{};
std::array<TEleveTest*, NetBase::NombreBases> Eleves{};
// The highest Ident given or read so far in each base; the next record takes this plus one.
std::array<std::uint32_t, NetBase::NombreBases> DernierIdentClasse{};
std::array<std::uint32_t, NetBase::NombreBases> DernierIdentEleve{};

namespace {

using namespace OctetsFichier;

std::size_t B() { return static_cast<std::size_t>(NetBase::BaseCourante); }

// One buffer in file layout per table, shared by all base numbers, unlike the stores.
std::uint8_t TamponClasse[TailleFichierClasse];
std::uint8_t TamponEleve[TailleFichierEleve];

void CreerStockClasses(TNetXi&) {
  DernierIdentClasse[B()] = 0;
  // A reference to the slot, so that Xi::Creer fills the array itself; the segments below take
  // field addresses through it and must come after.
  TClasseTest*& h = Classes[B()];
  Xi::Creer(h, 0, sizeof(TClasseTest), 2);
  Xi::DefinirIndex(h, 1, 1, true);
  Xi::DefinirSegment(h, 1, 1, &h->Ident, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(h, 2, 1, true);
  // 11 is the length byte plus the ten characters of the name.
  Xi::DefinirSegment(h, 2, 1, &h->Nom, 11, Comparai::ComparaisonString);
}

void CreerStockEleves(TNetXi&) {
  DernierIdentEleve[B()] = 0;
  TEleveTest*& h = Eleves[B()];
  Xi::Creer(h, 0, sizeof(TEleveTest), 2);
  Xi::DefinirIndex(h, 1, 1, true);
  Xi::DefinirSegment(h, 1, 1, &h->Ident, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(h, 2, 1, true);
  // 21 is the length byte plus twenty characters.
  Xi::DefinirSegment(h, 2, 1, &h->Nom, 21, Comparai::ComparaisonString);
}

// Looks the default name up first, so a base that already holds that class does not get a second
// one. The caller's position is restored in both cases.
void ClassesParDefaut(TNetXi&) {
  TClasseTest* h = Classes[B()];
  Xi::SauverPosition(h);
  h->Nom = NomClasseParDefaut;
  Xi::Chercher(h, 2);
  if (Xi::Statut != Xi::StatutTrouve) {
    // The search used the buffer, so it is cleared before the new record is built in it.
    std::memset(static_cast<void*>(h), 0, sizeof *h);
    h->Ident = ++DernierIdentClasse[B()];
    h->Nom = NomClasseParDefaut;
    h->ParDefaut = 1;
    Xi::Inserer(h);
  }
  Xi::RestaurerPosition(h);
}

bool LireClasse(const void* disque, void* handle, std::int32_t position, std::int32_t) {
  const auto* d = static_cast<const std::uint8_t*>(disque);
  auto* h = static_cast<TClasseTest*>(handle);
  std::memset(static_cast<void*>(h), 0, sizeof *h);
  h->Position = position;
  h->Ident = Lire32(d);
  h->Nom = LireTexte<10>(d + 4);
  // Ident takes bytes 0 to 3 and the name bytes 4 to 14, which puts this flag at 15.
  h->ParDefaut = d[15];
  // Keeps the counter at the highest Ident read, whatever the order of the records, so that a
  // later addition does not reuse one.
  DernierIdentClasse[B()] = std::max(DernierIdentClasse[B()], h->Ident);
  return true;
}

bool EcrireClasse(void* handle, void* disque, std::int32_t position, std::int32_t) {
  auto* d = static_cast<std::uint8_t*>(disque);
  auto* h = static_cast<TClasseTest*>(handle);
  Ecrire32(d, h->Ident);
  EcrireTexte(d + 4, h->Nom);
  d[15] = h->ParDefaut;
  // The record remembers where it now lies in the file, as it does after a read.
  h->Position = position;
  return true;
}

// The record number of the class of that Ident (0 when none).
std::uint32_t NumeroClasseDIdent(std::uint32_t ident) {
  TClasseTest* h = Classes[B()];
  Xi::SauverPosition(h);
  h->Ident = ident;
  Xi::Chercher(h, 1);
  // The status and number are taken before the restore moves the store back.
  const std::uint32_t numero = Xi::Statut == Xi::StatutTrouve ? Xi::NumeroCourant(h) : 0;
  Xi::RestaurerPosition(h);
  return numero;
}

// The reverse of NumeroClasseDIdent, used when writing; 0 when the record number leads to no
// class.
std::uint32_t IdentClasse(std::uint32_t numero) {
  TClasseTest* h = Classes[B()];
  Xi::SauverPosition(h);
  const std::uint32_t ident = Xi::AllerA(h, numero) ? h->Ident : 0;
  Xi::RestaurerPosition(h);
  return ident;
}

bool LireEleve(const void* disque, void* handle, std::int32_t position, std::int32_t) {
  const auto* d = static_cast<const std::uint8_t*>(disque);
  auto* h = static_cast<TEleveTest*>(handle);
  std::memset(static_cast<void*>(h), 0, sizeof *h);
  h->Position = position;
  h->Ident = Lire32(d);
  h->Nom = LireTexte<20>(d + 4);
  const std::uint32_t identClasse = Lire32(d + 25);
  // An Ident of 0 means no class and is not searched; h->Classe stays 0 from the memset.
  if (identClasse != 0) {
    h->Classe = NumeroClasseDIdent(identClasse);
    if (h->Classe == 0) return false;  // the class no longer exists
  }
  DernierIdentEleve[B()] = std::max(DernierIdentEleve[B()], h->Ident);
  return true;
}

bool EcrireEleve(void* handle, void* disque, std::int32_t position, std::int32_t) {
  auto* d = static_cast<std::uint8_t*>(disque);
  auto* h = static_cast<TEleveTest*>(handle);
  Ecrire32(d, h->Ident);
  EcrireTexte(d + 4, h->Nom);
  // Offset 25 follows the four bytes of Ident and the 21 of the name.
  Ecrire32(d + 25, h->Classe != 0 ? IdentClasse(h->Classe) : 0);
  h->Position = position;
  return true;
}

}  // namespace

void DeclarerTablesTest(TNetBase& base, bool avecEleves) {
  // The address of the slot is taken now, for the current base, whereas the callbacks call B()
  // again each time they run: the base number must be right at both moments.
  TNetXi* c = base.DeclarerTable(TamponClasse, &Classes[B()], TailleFichierClasse, "CLASSE");
  c->SurCreerStock = &CreerStockClasses;
  c->SurCreerParDefaut = &ClassesParDefaut;
  c->SurLire = &LireClasse;
  c->SurEcrire = &EcrireClasse;
  c->SurNommerArticle = [] { return Classes[B()]->Nom.str(); };
  c->SurFixerDernierIdent = [](std::uint32_t n) {
    DernierIdentClasse[B()] = n;
    return true;
  };
  c->SurDernierIdent = [](std::uint32_t& n) {
    n = DernierIdentClasse[B()];
    return true;
  };
  if (!avecEleves) return;
  TNetXi* e = base.DeclarerTable(TamponEleve, &Eleves[B()], TailleFichierEleve, "ELEVE");
  e->SurCreerStock = &CreerStockEleves;
  e->SurLire = &LireEleve;
  e->SurEcrire = &EcrireEleve;
  e->SurFixerDernierIdent = [](std::uint32_t n) {
    DernierIdentEleve[B()] = n;
    return true;
  };
  e->SurDernierIdent = [](std::uint32_t& n) {
    n = DernierIdentEleve[B()];
    return true;
  };
}

void DetruireStocksTest() {
  Xi::Detruire(Classes[B()]);
  // Null marks the store as gone; ContenuClasses and ContenuEleves test for it.
  Classes[B()] = nullptr;
  Xi::Detruire(Eleves[B()]);
  Eleves[B()] = nullptr;
}

std::uint32_t AjouterClasse(std::string_view nom) {
  TClasseTest* h = Classes[B()];
  std::memset(static_cast<void*>(h), 0, sizeof *h);
  h->Ident = DernierIdentClasse[B()] + 1;
  h->Nom = nom;
  // The counter advances only once the store has accepted the record. With a last Ident of 3, a
  // refused duplicate name returns 0 and the next attempt takes 4 again.
  if (!Xi::Inserer(h)) return 0;
  ++DernierIdentClasse[B()];
  return Xi::NumeroCourant(h);
}

std::uint32_t AjouterEleve(std::string_view nom, std::uint32_t classe) {
  TEleveTest* h = Eleves[B()];
  std::memset(static_cast<void*>(h), 0, sizeof *h);
  h->Ident = DernierIdentEleve[B()] + 1;
  h->Nom = nom;
  // A record number, as AjouterClasse returns it, not an Ident.
  h->Classe = classe;
  if (!Xi::Inserer(h)) return 0;
  ++DernierIdentEleve[B()];
  return Xi::NumeroCourant(h);
}

std::vector<std::string> ContenuClasses() {
  std::vector<std::string> lignes;
  TClasseTest* h = Classes[B()];
  if (!h) return lignes;
  Xi::SauverPosition(h);
  for (bool ok = Xi::Premier(h, 0); ok; ok = Xi::Suivant(h, 0))
    lignes.push_back(std::to_string(h->Ident) + ":" + h->Nom.str());
  Xi::RestaurerPosition(h);
  return lignes;
}

std::vector<std::string> ContenuEleves() {
  std::vector<std::string> lignes;
  TEleveTest* h = Eleves[B()];
  TClasseTest* c = Classes[B()];
  if (!h) return lignes;
  Xi::SauverPosition(h);
  for (bool ok = Xi::Premier(h, 0); ok; ok = Xi::Suivant(h, 0)) {
    std::string classe;
    // AllerA moves the class store, so its position is saved and restored around each pupil. A
    // pupil without a class gives a line ending in "->".
    Xi::SauverPosition(c);
    if (h->Classe != 0 && Xi::AllerA(c, h->Classe)) classe = c->Nom.str();
    Xi::RestaurerPosition(c);
    lignes.push_back(std::to_string(h->Ident) + ":" + h->Nom.str() + "->" + classe);
  }
  Xi::RestaurerPosition(h);
  return lignes;
}

TNetBase& NouvelleBaseTest(bool avecEleves, bool parDefaut) {
  // The old stores go first, as declaring and creating tables refill the same slots. The base
  // number is set before the declaration, which depends on it.
  LibererBasesTest();
  NetBase::BaseCourante = 0;
  NetBase::Bases[0] = std::make_unique<TNetBase>(".ZEM");
  TNetBase& base = *NetBase::Bases[0];
  DeclarerTablesTest(base, avecEleves);
  base.RecreerTables();
  if (parDefaut) base.ReinitialiserTables();
  return base;
}

void LibererBasesTest() {
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) {
    // DetruireStocksTest acts on the current base only, hence the walk through the numbers and the
    // return to 0.
    NetBase::BaseCourante = b;
    DetruireStocksTest();
  }
  NetBase::BaseCourante = 0;
  NetBase::LibererBases();
}

std::vector<std::uint8_t> LireOctets(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  // This iterator reads raw characters; istream_iterator would skip bytes that look like white
  // space.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
}

void EcrireOctets(const std::string& nom, const std::vector<std::uint8_t>& octets) {
  std::ofstream f(nom, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(octets.data()),
          static_cast<std::streamsize>(octets.size()));
}

}  // namespace zem::tests

/*
 * Keeps the links between structures and planned-class services in one table built on first use,
 * and answers the lookups and walks over them. A lookup gathers the numbers of the links under a
 * key from one of two indexes, then reads the rows through a view or makes them current in turn.
 * The walks by structure and by service share one helper that differs by index and by the table at
 * the other end. What is asked about a service itself goes through the shared ServicesClassePrev
 * functions, so Initialiser must have filled them before PremierServiceDeStructure is used.
 */
#include "model/relations/WinRelationStructureServiceClassePrev.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "model/relations/LienProprietaire.h"

namespace zem::WinRelationStructureServiceClassePrev {

namespace {

using R = TRelationStructureServiceClassePrev;

constexpr const char* NomTableStructures = "STRUCTURECLASSEPREV";

// Runs while the static table inside Unite is being built. Unite is therefore handed over as a
// callable and not called here: a call at this point would re-enter the static's own
// initialisation.
TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationStructureServiceClassePrev",
                    "RelationStructureServiceClassePrev", "le RelationStructureServiceClassePrev");
  t.Reference(&R::StructureClassePrev, "NumeroStructure", NomTableStructures,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {0}});
  t.Reference(&R::ServiceClassePrev, "NumeroService", NomTableServices,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {0}});
  t.D.PlurielCommande = "RELATIONSSTRUCTURESERVICECLASSEPREV";
  // Three 32-bit fields at 0, 4 and 8 fill the 12 bytes of TailleFichier. Position has no place in
  // the file.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::StructureClassePrev, 4)
      .Champ(&R::ServiceClassePrev, 8);
  // The unique index is what holds a pair to one link. With links (5, 9), (5, 12) and (7, 9), this
  // index puts services 9 and 12 together under structure 5, and the next one puts structures 5
  // and 7 together under service 9.
  t.Index(IndexStructureService, true)
      .Segment(&R::StructureClassePrev, Comparai::ComparaisonCardinaux)
      .Segment(&R::ServiceClassePrev, Comparai::ComparaisonCardinaux);
  t.Index(IndexServiceStructure, false)
      .Segment(&R::ServiceClassePrev, Comparai::ComparaisonCardinaux)
      .Segment(&R::StructureClassePrev, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireStructure, "StructureClassePrev", &R::StructureClassePrev)
      .Decrire(DecrireService, "ServiceClassePrev", &R::ServiceClassePrev);
  // A class structure lives by its services: its last link gone (its last
  // service deleted too), it goes.
  SupprimerProprietaireSansLien(t, &R::StructureClassePrev, IndexStructureService, &Unite,
                                []() { return UniteTable::Trouver(NomTableStructures); });
  return std::move(t).Description();
}

// The links whose key field `cle` (the first of the index) is the given
// record, found through the index: a structure or a service has a handful of
// links, and the displays ask for them once per row, so a read of the whole
// table each time would make a level's rebuild grow with the square of its
// links.
std::vector<std::uint32_t> LiensDe(std::uint32_t index, std::uint32_t R::*cle,
                                   std::uint32_t numero) {
  // The first function fills in the key to search for, the second tells whether a record still
  // belongs to it. The field has to be the index's leading one, since entries sharing a later
  // field are not next to each other.
  return Unite().NumerosDeLaCle(
      index, [&](R& r) { r.*cle = numero; }, [&](const R& r) { return r.*cle == numero; });
}

// The links of an index whose field is the given record, each made current
// with the record the other field names (made current in its table) before
// the action; positions of the links and of that table kept.
bool ParcourirLiens(std::uint32_t index, std::uint32_t R::*cle, std::uint32_t numero,
                    std::uint32_t R::*autre, const char* tableAutre,
                    const std::function<bool()>& action) {
  // Without the other table there is no record to make current, so the walk answers false and the
  // action is not called.
  TUniteTable* u = UniteTable::Trouver(tableAutre);
  if (!u) return false;
  return Unite().ParcourirLiens(index, cle, numero, *u, autre, action);
}

// A table that is not found gives 0, the value PremierServiceDeStructure also uses for none.
std::uint32_t CourantDe(const char* table) {
  TUniteTable* u = UniteTable::Trouver(table);
  return u ? u->NumeroCourant() : 0;
}

}  // namespace

TTableDe<TRelationStructureServiceClassePrev>& Unite() {
  // Built at the first call and kept from then on, so the description is made once and callers
  // share the same table.
  static TTableDe<TRelationStructureServiceClassePrev> unite(Description());
  return unite;
}

bool CreerRelationStructureServiceClassePrev(std::uint32_t structure, std::uint32_t service) {
  if (!UniteTable::ExisteDans(NomTableStructures, structure) ||
      !UniteTable::ExisteDans(NomTableServices, service))
    return false;
  // Both ends have been found to exist before this point. The function sets just the two keys;
  // Position and Ident are left to the table.
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.StructureClassePrev = structure;
    r.ServiceClassePrev = service;
  });
}

bool AllerALaRelationStructureServiceClassePrev(std::uint32_t structure, std::uint32_t service) {
  // Both fields of the unique index are given, so at most one link can match.
  return Unite().AllerALaCle(IndexStructureService, [&](R& r) {
    r.StructureClassePrev = structure;
    r.ServiceClassePrev = service;
  });
}

// Works from link numbers and a view, without moving to any link. If a structure is linked to
// services 12 (two children), 15 (none) and 20 (none), the answer is 15.
std::uint32_t PremierServiceDeStructure(std::uint32_t structure) {
  const TVueTable<R> vue = Unite().Vue();
  for (const std::uint32_t lien : LiensDe(IndexStructureService, &R::StructureClassePrev, structure)) {
    const R* r = vue.Si(lien);
    if (!r) continue;
    const std::uint32_t service = r->ServiceClassePrev;
    // Existence is tested before the read because Lire gives zeros for a number that is no
    // service: its child count of 0 would make a missing service pass for a leaf.
    if (UniteTable::ExisteDans(NomTableServices, service) &&
        ServicesClassePrev.Lire(service).NombreDeFils == 0)
      return service;
  }
  return 0;
}

bool AllerAuServiceClassePrevDeStructure(std::uint32_t structure) {
  const std::uint32_t service = PremierServiceDeStructure(structure);
  TUniteTable* u = UniteTable::Trouver(NomTableServices);
  // The tests run left to right: with no leaf service, or no table of services, AllerA is not
  // reached and the current service stays as it was.
  return service != 0 && u && u->AllerA(service);
}

bool ParcourirServicesDeStructure(std::uint32_t structure, const std::function<bool()>& action) {
  return ParcourirLiens(IndexStructureService, &R::StructureClassePrev, structure,
                        &R::ServiceClassePrev, NomTableServices, action);
}

bool ParcourirServicesDeLaStructureCourante(const std::function<bool()>& action) {
  // The current structure's number is read once, before the walk starts, so an action that moves
  // to another structure does not change which links are visited.
  return ParcourirServicesDeStructure(CourantDe(NomTableStructures), action);
}

bool ParcourirStructuresDeServiceClassePrev(std::uint32_t service,
                                            const std::function<bool()>& action) {
  // The mirror of ParcourirServicesDeStructure: index 4 leads with the service, and the structure
  // is the end made current.
  return ParcourirLiens(IndexServiceStructure, &R::ServiceClassePrev, service,
                        &R::StructureClassePrev, NomTableStructures, action);
}

bool ParcourirStructuresDuServiceClassePrevCourant(const std::function<bool()>& action) {
  return ParcourirStructuresDeServiceClassePrev(CourantDe(NomTableServices), action);
}

bool ParcourirServicesDeStructureMethode(std::uint32_t structure, const TMethode& methode,
                                         std::int32_t valeur) {
  // The same valeur is passed at each call, and the method's answer decides whether the walk goes
  // on. An empty methode throws only if there is a link to visit.
  return ParcourirServicesDeStructure(structure, [&] { return methode(valeur); });
}

bool ParcourirStructuresDeServiceClassePrevMethode(std::uint32_t service, const TMethode& methode,
                                                   std::int32_t valeur) {
  return ParcourirStructuresDeServiceClassePrev(service, [&] { return methode(valeur); });
}

bool ParcourirStructuresDuServiceClassePrevCourantMethode(const TMethode& methode,
                                                          std::int32_t valeur) {
  return ParcourirStructuresDuServiceClassePrevCourant([&] { return methode(valeur); });
}

std::uint32_t NombreDeServicesDeStructure(std::uint32_t structure) {
  // Counts links with no look at the services, so one that has children counts too, although
  // PremierServiceDeStructure passes over it.
  return static_cast<std::uint32_t>(
      LiensDe(IndexStructureService, &R::StructureClassePrev, structure).size());
}

std::vector<std::uint32_t> ServicesDeStructure(std::uint32_t structure) {
  std::vector<std::uint32_t> liens = LiensDe(IndexStructureService, &R::StructureClassePrev, structure);
  // The index gives the links by service number; sorting by link number brings back the order of
  // creation. If link 31 holds service 20 and link 34 service 5, the index yields 5 then 20, and
  // the result is 20 then 5.
  std::sort(liens.begin(), liens.end());
  const TVueTable<R> vue = Unite().Vue();
  std::vector<std::uint32_t> services;
  services.reserve(liens.size());
  for (const std::uint32_t lien : liens)
    if (const R* r = vue.Si(lien)) services.push_back(r->ServiceClassePrev);
  return services;
}

std::uint32_t NombreDeServicesDeLaStructureCourante() {
  return NombreDeServicesDeStructure(CourantDe(NomTableStructures));
}

// Each function is given a body because calling an empty std::function throws. Callers can then
// use the set without testing its members.
TServicesClassePrev ServicesClassePrevParDefaut() {
  TServicesClassePrev s;
  // With a child count of 0 for any number, PremierServiceDeStructure returns the first linked
  // service that exists.
  s.Lire = [](std::uint32_t) { return TServiceClassePrevLu{}; };
  s.NiveauClassePrev = [](std::uint32_t) { return std::uint32_t{0}; };
  s.NomClassePrev = [](std::uint32_t) { return std::string(); };
  s.RangClassePrev = [](std::uint32_t classe) { return classe; };
  // A duration of 90 stays 90 whatever the weighting.
  s.Ponderer = [](std::int32_t duree, std::uint32_t) { return duree; };
  s.ParcourirRelationsMatiereMEF = [](std::uint32_t, const std::function<bool()>&) {
    return false;
  };
  return s;
}

void Initialiser() {
  Crochets::Declarer("WinRelationStructureServiceClassePrev::ServicesClassePrev",
                     "zem_model", ServicesClassePrev,
                     {
                         ZEM_CROCHET(TServicesClassePrev, Lire, "WinServiceClassePrev"),
                         ZEM_CROCHET(TServicesClassePrev, NiveauClassePrev, "WinServiceClassePrev"),
                         ZEM_CROCHET(TServicesClassePrev, NomClassePrev, "WinServiceClassePrev"),
                         ZEM_CROCHET(TServicesClassePrev, RangClassePrev, "WinServiceClassePrev"),
                         ZEM_CROCHET(TServicesClassePrev, Ponderer, "WinServiceClassePrev"),
                         ZEM_CROCHET(TServicesClassePrev, ParcourirRelationsMatiereMEF, "WinServiceClassePrev"),
                     },
                     &ServicesClassePrevParDefaut);
  Unite().Reinitialiser();
  // Overwrites the whole set, so the services' unit has to install its own functions after this
  // call; those installed earlier would be lost.
  ServicesClassePrev = ServicesClassePrevParDefaut();
}

void Finaliser() {
  Unite().LibererStocks();
  // Leaves the functions empty: calling one throws until Initialiser has run again.
  ServicesClassePrev = {};
}

}  // namespace zem::WinRelationStructureServiceClassePrev

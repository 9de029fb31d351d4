/*
 * Keeps the links that tie a son service of a planned class to its father, and answers questions
 * in both directions. Going down, the sons of a father are walked or counted through the
 * father-son index; going up, the father is found through the index on sons. The father can be
 * reached by moving the current link and service, or merely read through a view that leaves
 * positions alone. The variants for the current service take its number from the services table,
 * which must be positioned beforehand.
 */
#include "model/forecast/WinRelationServicesClassePrev.h"

#include <utility>

#include "model/forecast/WinServiceClassePrev.h"
#include "store/Xi.h"

namespace zem::WinRelationServicesClassePrev {

namespace {

using R = TRelationServicesClassePrev;
namespace SCP = WinServiceClassePrev;

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationServicesClassePrev",
                    "RelationServicesClassePrev", "le RelationServicesClassePrev");
  t.MotsCommandes("RELATIONSSERVICESCLASSEPREV", WinTraitement::TGenreMot::Feminin);
  // A link goes when either of its two services is deleted.
  t.Reference(&R::ServicePere, "NumeroServicePere", SCP::NomTable,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {0}});
  t.Reference(&R::ServiceFils, "NumeroServiceFils", SCP::NomTable,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {0}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::ServicePere, 4)
      .Champ(&R::ServiceFils, 8);
  // With the father as first segment, one index serves both the search for an exact pair and the
  // walk over all the sons of a father.
  t.Index(IndexPereFils, true)
      .Segment(&R::ServicePere, Comparai::ComparaisonCardinaux)
      .Segment(&R::ServiceFils, Comparai::ComparaisonCardinaux);
  t.Index(IndexFils, false).Segment(&R::ServiceFils, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "ServicePere", &R::ServicePere).Decrire(4, "ServiceFils", &R::ServiceFils);
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationServicesClassePrev>& Unite() {
  static TTableDe<TRelationServicesClassePrev> unite(Description());
  return unite;
}

// Only the link is written, once both numbers are known to be services.
bool CreerRelationServicesClassePrev(std::uint32_t pere, std::uint32_t fils) {
  if (!SCP::ExisteServiceClassePrev(pere) || !SCP::ExisteServiceClassePrev(fils)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.ServicePere = pere;
    r.ServiceFils = fils;
  });
}

bool AllerALaRelationServicesClassePrev(std::uint32_t pere, std::uint32_t fils) {
  return Unite().AllerALaCle(IndexPereFils, [&](R& r) {
    r.ServicePere = pere;
    r.ServiceFils = fils;
  });
}

bool AllerAuServicePere(std::uint32_t fils) {
  // Number 0 names no service and is turned away before the search. Without a link the answer
  // comes before the services table is moved.
  if (fils == 0 || !Unite().AllerALaCle(IndexFils, &R::ServiceFils, fils)) return false;
  return SCP::Unite().AllerA(Unite().Tampon()->ServicePere);
}

bool AllerAuServicePereDuServiceClassePrevCourant() {
  return AllerAuServicePere(SCP::Unite().NumeroCourant());
}

std::uint32_t ServicePereDuServiceClassePrev(std::uint32_t service) {
  const TVueTable<R> vue = Unite().Vue();
  if (!vue.Handle() || service == 0) return 0;
  // The view stops at the first key not below the one asked, which may belong to another son,
  // hence the comparison. With links for sons 5 and 9, asking for 7 lands on 9 and gives 0.
  const auto c = vue.Depuis(IndexFils, [service](R& r) { r.ServiceFils = service; });
  return c.Valide() && c->ServiceFils == service ? c->ServicePere : 0;
}

std::uint32_t ServicePereDuServiceClassePrevCourant() {
  return ServicePereDuServiceClassePrev(SCP::Unite().NumeroCourant());
}

// The link leads the walk, and the son it names is made current in the services table before the
// action runs.
bool ParcourirServicesFils(std::uint32_t pere, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexPereFils, &R::ServicePere, pere, SCP::Unite(),
                                &R::ServiceFils, action);
}

bool ParcourirServicesFilsDuServiceClassePrevCourant(const std::function<bool()>& action) {
  return ParcourirServicesFils(SCP::Unite().NumeroCourant(), action);
}

// Counts by collecting the links whose key starts with the father: links 4-5, 4-9 and 6-7 give 2
// for father 4, and a service without sons gives 0.
std::uint32_t NombreDeServicesFils(std::uint32_t pere) {
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexPereFils, [&](R& r) { r.ServicePere = pere; },
              [&](const R& r) { return r.ServicePere == pere; })
          .size());
}

std::uint32_t NombreDeServicesFilsDuServiceClassePrevCourant() {
  return NombreDeServicesFils(SCP::Unite().NumeroCourant());
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationServicesClassePrev

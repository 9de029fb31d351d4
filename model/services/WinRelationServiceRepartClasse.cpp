/*
 * Links distribution services to the classes they are taught to. CreerRelation checks both ends
 * before adding a link, and the walks go from a service to its classes or from a class to its
 * services, each through the index that starts with the known side. ClassesDuService gives the
 * same classes as plain numbers for callers that do not need the class records. The last Ident can
 * be set aside for a base and put back later, through a store that Initialiser empties.
 */
#include "model/services/WinRelationServiceRepartClasse.h"

#include <utility>

#include "model/services/IdentsSauves.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"

namespace zem::WinRelationServiceRepartClasse {

namespace {

using R = TRelationServiceRepartClasse;
namespace SR = WinServiceRepartition;

// Shared by SauverDernierIdent and RestaurerDernierIdent, which find their value again by the base
// number.
TIdentsSauves identsSauves;

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationServiceRepartClasse",
                    "RelationServiceRepartClasse", "la relationServiceRepartClasse");
  // A link does not outlive either end: deleting the service or the class deletes it.
  t.Reference(&R::ServiceRepart, "NumeroService", SR::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Reference(&R::Classe, "NumeroClasse", WinClasse::NomTable,
              {.SansParDefaut = true, .Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::ServiceRepart, 4)
      .Champ(&R::Classe, 8);
  // Old-format files before version 10: the places of the service and of
  // the class in the old file; the default class is left out.
  t.DispositionAncienFormat(8, AvantVersion(10))
      .Correspondance(&R::ServiceRepart, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::Classe, 4, TCopieAbsente::Refuser)
      .ApresDecodage([](const std::uint8_t*, R& r) {
        return r.Classe != WinClasse::NumeroClasseParDefaut();
      });
  // Besides refusing a second link between the same service and class, this order lists the
  // classes of a service by ascending number.
  t.Index(IndexServiceClasse, true)
      .Segment(&R::ServiceRepart, Comparai::ComparaisonCardinaux)
      .Segment(&R::Classe, Comparai::ComparaisonCardinaux);
  t.Index(IndexClasseService, false)
      .Segment(&R::Classe, Comparai::ComparaisonCardinaux)
      .Segment(&R::ServiceRepart, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "ServiceRepart", &R::ServiceRepart).Decrire(4, "Classe", &R::Classe);
  t.D.ChampsLibelle = {0};
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationServiceRepartClasse>& Unite() {
  static TTableDe<TRelationServiceRepartClasse> unite(Description());
  return unite;
}

bool CreerRelation(std::uint32_t service, std::uint32_t classe) {
  // Both ends are tested before anything is created, so a refusal here adds no record. A link that
  // exists already is refused later, by the unique index.
  if (!SR::ExisteServiceRepartition(service) || !WinClasse::ExisteClasse(classe) ||
      classe == WinClasse::NumeroClasseParDefaut())
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.ServiceRepart = service;
    r.Classe = classe;
  });
}

bool AllerALaRelation(std::uint32_t service, std::uint32_t classe) {
  return Unite().AllerALaCle(IndexServiceClasse, [&](R& r) {
    r.ServiceRepart = service;
    r.Classe = classe;
  });
}

bool ParcourirServicesDeLaClasse(std::uint32_t classe, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexClasseService, &R::Classe, classe, SR::Unite(),
                                &R::ServiceRepart, action);
}

bool ParcourirClassesDuService(std::uint32_t service, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexServiceClasse, &R::ServiceRepart, service,
                                WinClasse::Unite(), &R::Classe, action);
}

bool ParcourirClassesDuServiceCourant(const std::function<bool()>& action) {
  // The service number is read once at the call, so the walk stays on that service even if the
  // action moves to another.
  return ParcourirClassesDuService(SR::Unite().NumeroCourant(), action);
}

std::vector<std::uint32_t> ClassesDuService(std::uint32_t service) {
  std::vector<std::uint32_t> classes;
  // The key is set on its first segment alone, and the second lambda keeps the records of this
  // service. Links (5, 12), (5, 9) and (6, 1) give 9, 12 for service 5. The caller owns the list
  // and may change links while going through it; a service without links gives an empty one.
  for (std::uint32_t n : Unite().NumerosDeLaCle(
           IndexServiceClasse, [&](R& r) { r.ServiceRepart = service; },
           [&](const R& r) { return r.ServiceRepart == service; })) {
    R r{};
    if (Unite().CopierArticle(n, &r)) classes.push_back(r.Classe);
  }
  return classes;
}

// Must come before RestaurerDernierIdent for the same base, with no Initialiser in between, as
// that empties the store.
void SauverDernierIdent(std::int32_t base) { identsSauves.Sauver(Unite(), base); }
void RestaurerDernierIdent(std::int32_t base) { identsSauves.Restaurer(Unite(), base); }

void Initialiser() {
  Unite().Reinitialiser();
  // Idents set aside earlier belong to the previous content of the table and must not be put back
  // into the new one.
  identsSauves.Vider();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationServiceRepartClasse

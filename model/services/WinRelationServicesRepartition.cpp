/*
 * Keeps the parent and child links between distribution services, and carries a change of link
 * over to the two service records. Creating, merging or reading a link sets EstPere and
 * ServicePere on the services. Deleting one goes through the cascade to Defaire, which frees the
 * child and takes its share off the parent. Questions about a family are answered from the indexes
 * of this table, not from the service fields. Initialiser must run before the services' module can
 * reach these routines, since it installs them in SR::Liens.
 */
#include "model/services/WinRelationServicesRepartition.h"

#include <utility>
#include <vector>

#include "model/relations/WinServiceRepartition.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinRelationServicesRepartition {

namespace {

using R = TRelationServicesRepartition;
namespace SR = WinServiceRepartition;

// The current service written in place and told to the base file.
void Reecrire() {
  // Works on whichever service is current, so the caller must be on the right one with its buffer
  // already changed. The base file is told after the table has accepted the change, and not at all
  // when it refuses.
  auto& services = SR::Unite();
  if (Xi::Modifier(services.Handle()))
    if (TNetXi* t = services.TableXi()) t->EcrireModification(1, services.Tampon()->Position);
}

// A service made a head pointing to itself, or a child pointing to its
// parent; written only when it changes.
void DonnerPere(std::uint32_t service, std::uint32_t pere) {
  // A service being deleted is left alone, so a cascade started by its own deletion does not
  // rewrite it.
  auto& services = SR::Unite();
  if (services.EnSuppression(service)) return;
  TGardePosition garde(services);
  if (!services.AllerA(service)) return;
  TServiceRepartition& s = *services.Tampon();
  const bool estPere = pere == service;
  if (s.EstPere == estPere && s.ServicePere == pere) return;
  s.EstPere = estPere;
  s.ServicePere = pere;
  Reecrire();
}

// A link gone: the child heads its own family; the parent loses the
// child's duration (when it holds that much) and one child.
void Defaire(std::uint32_t pere, std::uint32_t fils) {
  // The child's duration is read before the move to the parent, because both use the same buffer.
  // With a parent at 500 and a child at 150, the parent falls to 350. With a parent at 100 it
  // stays at 100, but still counts one child fewer. A child that cannot be reached counts as 0.
  auto& services = SR::Unite();
  TGardePosition garde(services);
  std::int32_t duree = 0;
  if (services.AllerA(fils)) duree = services.Tampon()->DureeService;
  DonnerPere(fils, fils);
  if (!services.AllerA(pere)) return;
  TServiceRepartition& p = *services.Tampon();
  if (p.DureeService >= duree) p.DureeService -= duree;
  if (p.NombreDeFils > 0) --p.NombreDeFils;
  Reecrire();
}

// A link read names the child's parent, which the service's file record
// does not keep.
void ApresLecture(const void*, void* article, std::int32_t, std::int32_t mode) {
  // Acts on mode 0 with an inserted record and ignores other calls. The child is changed through
  // Xi::Modifier rather than Reecrire, so loading links sends no modification to the base file.
  if (mode != 0 || Xi::Statut != Xi::StatutInsere) return;
  const R& r = *static_cast<const R*>(article);
  auto& services = SR::Unite();
  TGardePosition garde(services);
  if (!services.AllerA(r.NumeroServiceFils)) return;
  services.Tampon()->EstPere = false;
  services.Tampon()->ServicePere = r.NumeroServicePere;
  Xi::Modifier(services.Handle());
}

// Both references delete the link when their service goes, whether that is the parent or the
// child.
TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationServicesRepartition",
                    "RelationServicesRepartition", "la RelationServicesRepartition");
  t.Reference(&R::NumeroServicePere, "NumeroServicePere", SR::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Reference(&R::NumeroServiceFils, "NumeroServiceFils", SR::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::NumeroServicePere, 4)
      .Champ(&R::NumeroServiceFils, 8);
  t.DispositionCourante().ApresLectureArticle = &ApresLecture;
  t.Index(IndexPereFils, true)
      .Segment(&R::NumeroServicePere, Comparai::ComparaisonCardinaux)
      .Segment(&R::NumeroServiceFils, Comparai::ComparaisonCardinaux);
  t.Index(IndexFils, true).Segment(&R::NumeroServiceFils, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "ServicesRepartition père", &R::NumeroServicePere)
      .Decrire(4, "ServicesRepartition fils", &R::NumeroServiceFils);
  t.D.ChampsLibelle = {0};
  // A merged link (or the same link the target holds) makes the child a
  // child of that parent again.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion&) -> std::uint32_t {
    // The link is copied first because the calls below can change the current record. A link whose
    // two ends are the same service is dropped by answering 0. Otherwise the parent is made a head
    // before the child is pointed at it, and the table is put back on the link returned.
    const R lien = *Unite().Tampon();
    if (lien.NumeroServicePere == lien.NumeroServiceFils) return 0;
    const std::uint32_t n = Unite().InsererOuRetrouver(IndexPereFils);
    if (n == 0) return 0;
    DonnerPere(lien.NumeroServicePere, lien.NumeroServicePere);
    DonnerPere(lien.NumeroServiceFils, lien.NumeroServicePere);
    Unite().AllerA(n);
    return n;
  };
  // Defaire needs both ends of the link, so they are copied while it still exists. The table then
  // returns to the link for the deletion that follows.
  t.Cascade([](std::uint32_t numero) {
    if (!Unite().AllerA(numero)) return;
    const R lien = *Unite().Tampon();
    Defaire(lien.NumeroServicePere, lien.NumeroServiceFils);
    Unite().AllerA(numero);
  });
  return std::move(t).Description();
}

// The distribution services' family links, through this table.
void InstallerLiens() {
  // Supprimer does not touch the services itself: deleting the link record is what brings in the
  // cascade above. An absent link changes nothing.
  SR::TLiens& l = SR::Liens;
  l.ServicePere = &PereDuService;
  l.NombreDeFils = &NombreDeFilsDuService;
  l.ParcourirFils = &ParcourirFilsDuService;
  l.Creer = &CreerRelation;
  l.Supprimer = [](std::uint32_t pere, std::uint32_t fils) {
    TGardePosition garde(Unite());
    if (AllerALaRelation(pere, fils)) Unite().SupprimerCourant(false);
  };
  // The links are merged as a table of their own.
  l.ApresFusion = {};
}

}  // namespace

TTableDe<TRelationServicesRepartition>& Unite() {
  static TTableDe<TRelationServicesRepartition> unite(Description());
  return unite;
}

// Neither service is touched until the record has been created, so a refused link, for instance a
// second parent for the same child, leaves both as they were.
bool CreerRelation(std::uint32_t pere, std::uint32_t fils) {
  if (pere == fils || !SR::ExisteServiceRepartition(pere) || !SR::ExisteServiceRepartition(fils))
    return false;
  if (!Unite().Creer([&](void* a) {
        R& r = *static_cast<R*>(a);
        r.NumeroServicePere = pere;
        r.NumeroServiceFils = fils;
      }))
    return false;
  DonnerPere(pere, pere);
  DonnerPere(fils, pere);
  return true;
}

bool AllerALaRelation(std::uint32_t pere, std::uint32_t fils) {
  return Unite().AllerALaCle(IndexPereFils, [&](R& r) {
    r.NumeroServicePere = pere;
    r.NumeroServiceFils = fils;
  });
}

// PereDuService answers the service itself when there is no parent, hence the test on equality
// before moving.
bool AllerAuPereDuService(std::uint32_t fils) {
  const std::uint32_t pere = PereDuService(fils);
  return pere != fils && SR::Unite().AllerA(pere);
}

// The child index is unique, so the first number found is the one link. The record is copied into
// a local, and a failed copy gives the same answer as no link.
std::uint32_t PereDuService(std::uint32_t service) {
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(
      IndexFils, [&](R& r) { r.NumeroServiceFils = service; },
      [&](const R& r) { return r.NumeroServiceFils == service; });
  if (liens.empty()) return service;
  R r{};
  return Unite().CopierArticle(liens.front(), &r) ? r.NumeroServicePere : service;
}

bool ParcourirFilsDuService(std::uint32_t pere, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexPereFils, &R::NumeroServicePere, pere, SR::Unite(),
                                &R::NumeroServiceFils, action);
}

// Counts the link records, so the result does not depend on the NombreDeFils field of the parent.
std::uint32_t NombreDeFilsDuService(std::uint32_t pere) {
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexPereFils, [&](R& r) { r.NumeroServicePere = pere; },
              [&](const R& r) { return r.NumeroServicePere == pere; })
          .size());
}

// The links are installed again at each call, after the table has been reset.
void Initialiser() {
  Unite().Reinitialiser();
  InstallerLiens();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationServicesRepartition

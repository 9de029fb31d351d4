/*
 * Keeps the father-son links of forecast services and carries each link over into the service
 * records, which hold the father's number and a father flag of their own. DonnerPere writes that
 * copy when a link is created, merged or removed, while ApresLecture restores the father's number
 * when links are read. A service that is nobody's son names itself as father. The sons are then
 * walked or counted from the links, not from the service records.
 */
#include "model/forecast/WinRelationServicesPrevisionnels.h"

#include <utility>

#include "model/forecast/WinServicePrevisionnel.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinRelationServicesPrevisionnels {

namespace {

using R = TRelationServicesPrevisionnels;
namespace SP = WinServicePrevisionnel;

// A service made a father naming itself, or a son naming its father,
// written in place and told to the base file when it changed.
void DonnerPere(std::uint32_t service, std::uint32_t pere) {
  auto& services = SP::Unite();
  // Deleting a service also deletes its links, and the cascade then arrives here for a son that
  // may itself be going; its record is left alone.
  if (services.EnSuppression(service)) return;
  // Callers keep their current service, whichever record is changed here.
  TGardePosition garde(services);
  if (!services.AllerA(service)) return;
  TServicePrevisionnel& s = *services.Tampon();
  const bool estPere = pere == service;
  // Nothing is written when the record already says so: giving father 4 a second son rewrites the
  // son, not the father.
  if (s.EstPere == estPere && s.NumeroServicePere == pere) return;
  s.EstPere = estPere;
  s.NumeroServicePere = pere;
  // The base file is told only after the table has accepted the change, and only if the table has
  // a file-side object.
  if (Xi::Modifier(services.Handle()))
    if (TNetXi* t = services.TableXi()) t->EcrireModification(1, s.Position);
}

// A link read names the son's father (which the file does not keep).
void ApresLecture(const void*, void* article, std::int32_t, std::int32_t mode) {
  // Acts only in mode 0 and once the link has really been inserted; a link that was not kept must
  // not name a father.
  if (mode != 0 || Xi::Statut != Xi::StatutInsere) return;
  const R& r = *static_cast<const R*>(article);
  auto& services = SP::Unite();
  TGardePosition garde(services);
  // The son must already be in the services table when its link is read, otherwise its father is
  // not filled in.
  if (!services.AllerA(r.NumeroServiceFils)) return;
  services.Tampon()->NumeroServicePere = r.NumeroServicePere;
  // The change stays in the table: unlike DonnerPere, nothing is sent to the base file, which does
  // not hold this value.
  Xi::Modifier(services.Handle());
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationServicesPrevisionnels",
                    "RelationServicesPrevisionnels", "la RelationServicesPrevisionnels");
  t.Reference(&R::NumeroServicePere, "NumeroServicePere", SP::NomTable,
              {.Suppression = TSuppression::Supprimer, .Utilisation = SP::BitFils});
  t.Reference(&R::NumeroServiceFils, "NumeroServiceFils", SP::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::NumeroServicePere, 4)
      .Champ(&R::NumeroServiceFils, 8);
  t.DispositionCourante().ApresLectureArticle = &ApresLecture;
  t.Index(IndexPereFils, true)
      .Segment(&R::NumeroServicePere, Comparai::ComparaisonCardinaux)
      .Segment(&R::NumeroServiceFils, Comparai::ComparaisonCardinaux);
  t.Index(IndexFils, false).Segment(&R::NumeroServiceFils, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "ServicesPrevisionnels père", &R::NumeroServicePere)
      .Decrire(4, "ServicesPrevisionnels fils", &R::NumeroServiceFils);
  t.D.ChampsLibelle = {0};
  t.D.DoublonAncienVersExistant = true;
  // A merged link, or the same link the target holds, makes the son a son
  // of that father again; the father counts its sons.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion&) -> std::uint32_t {
    // A copy is taken because the insertion and the calls below may change the link's buffer.
    const R lien = *Unite().Tampon();
    // A link whose two ends name the same service would make it its own son, so nothing is
    // inserted and 0 is returned.
    if (lien.NumeroServicePere == lien.NumeroServiceFils) return 0;
    const std::uint32_t n = Unite().InsererOuRetrouver(IndexPereFils);
    if (n == 0) return 0;
    DonnerPere(lien.NumeroServicePere, lien.NumeroServicePere);
    DonnerPere(lien.NumeroServiceFils, lien.NumeroServicePere);
    auto& services = SP::Unite();
    TGardePosition garde(services);
    if (services.AllerA(lien.NumeroServicePere)) {
      // The sons are recounted after the insertion rather than added up, so a link that was
      // already there does not count twice: with sons 5 and 9, merging the link to 9 again leaves
      // 2.
      const auto fils = static_cast<std::int32_t>(NombreDeServicesFils(lien.NumeroServicePere));
      if (services.Tampon()->NombreDeFils != fils) {
        services.Tampon()->NombreDeFils = fils;
        Xi::Modifier(services.Handle());
      }
    }
    // The link is made current again before its number is returned.
    Unite().AllerA(n);
    return n;
  };
  // A son without its link is a lone father again.
  t.Cascade([](std::uint32_t numero) {
    // The link must still be readable at this point, since it alone tells which son to change. The
    // father's NombreDeFils is not touched.
    if (!Unite().AllerA(numero)) return;
    const std::uint32_t fils = Unite().Tampon()->NumeroServiceFils;
    DonnerPere(fils, fils);
  });
  return std::move(t).Description();
}

}  // namespace

// The functions given to the description call Unite themselves, which is possible because they run
// after this object is built; Description must not call it directly.
TTableDe<TRelationServicesPrevisionnels>& Unite() {
  static TTableDe<TRelationServicesPrevisionnels> unite(Description());
  return unite;
}

bool CreerRelationServicesPrevisionnels(std::uint32_t pere, std::uint32_t fils) {
  // A service cannot be its own son: naming oneself is how a father is marked.
  if (pere == fils || !SP::ExisteServicePrevisionnel(pere) || !SP::ExisteServicePrevisionnel(fils))
    return false;
  // The services are changed only once the link exists, so a refused creation leaves both records
  // as they were.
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

bool AllerALaRelationServicesPrevisionnels(std::uint32_t pere, std::uint32_t fils) {
  return Unite().AllerALaCle(IndexPereFils, [&](R& r) {
    r.NumeroServicePere = pere;
    r.NumeroServiceFils = fils;
  });
}

bool AllerAuServicePereDuServicePrevisionnel(std::uint32_t fils) {
  // A service without a father gives false here, before the current service is moved.
  if (!Unite().AllerALaCle(IndexFils, &R::NumeroServiceFils, fils)) return false;
  return SP::Unite().AllerA(Unite().Tampon()->NumeroServicePere);
}

bool AllerAuServicePereDuServicePrevisionnelCourant() {
  return AllerAuServicePereDuServicePrevisionnel(SP::Unite().NumeroCourant());
}

bool ParcourirServicesFils(std::uint32_t pere, const std::function<bool()>& action,
                           bool actifsSeuls) {
  return Unite().ParcourirLiens(IndexPereFils, &R::NumeroServicePere, pere, SP::Unite(),
                                &R::NumeroServiceFils, [&] {
                                  // Answering false skips an inactive son without ending the walk.
                                  if (actifsSeuls && SP::Unite().Tampon()->Desactive) return false;
                                  return action();
                                });
}

bool ParcourirServicesFilsDuServicePrevisionnelCourant(const std::function<bool()>& action,
                                                       bool actifsSeuls) {
  return ParcourirServicesFils(SP::Unite().NumeroCourant(), action, actifsSeuls);
}

// Counts links, so inactive sons are included, unlike a walk made with actifsSeuls.
std::uint32_t NombreDeServicesFils(std::uint32_t pere) {
  return static_cast<std::uint32_t>(Unite()
                                        .NumerosDeLaCle(
                                            IndexPereFils,
                                            [&](R& r) { r.NumeroServicePere = pere; },
                                            [&](const R& r) { return r.NumeroServicePere == pere; })
                                        .size());
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationServicesPrevisionnels

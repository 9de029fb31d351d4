/*
 * Ties the services of next year's planned classes to the subject relations of formations, and
 * keeps services and relations in step as links go. Description installs the rules: a service is
 * removed with its last link, and a father's link deleted on its own leaves a note that serves,
 * once the link is gone, to find the relation a father again. VerifierMEF checks the current link
 * against the class's formations through WinRelationClassePrevMef. Walks from a service use
 * IndexServiceRelation, those from a relation IndexRelationService, and the variants for a current
 * service or relation take its number from that table's position.
 */
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/relations/LienProprietaire.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinRelationServiceClassePrevMatiereMef {

namespace {

using R = TRelationServiceClassePrevMatiereMef;
namespace SCP = WinServiceClassePrev;
namespace RM = WinRelationMatiereMEF;

R& Courante() { return *Unite().Tampon(); }

// The relation's formation is one the service's planned class follows.
bool MEFDeLaClasse() {
  const std::uint32_t service = Courante().ServiceClassePrev;
  const std::uint32_t classe = SCP::ClassePrevServiceClassePrev(service);
  const std::uint32_t mef = RM::MEFRelationMatiereMEF(Courante().RelationMatiereMef);
  // This moves the position in the table of class formations, which the caller has to guard.
  return WinRelationClassePrevMef::AllerALaRelationClassePrevMef(classe, mef);
}

bool VerifierMEF(bool corriger, bool signaler) {
  const std::uint32_t lien = Unite().NumeroCourant();
  const R r = Courante();
  bool bon;
  {
    TGardePosition garde(WinRelationClassePrevMef::Unite());
    bon = MEFDeLaClasse();
  }
  // The lookups may have moved the current link, while the description and the deletion below work
  // on the current one.
  Unite().AllerA(lien);
  if (bon) return true;
  if (signaler)
    TUniteTable::Signaler("Le ServiceClassePrevisionnelle " +
                          SCP::DecrireServiceClassePrev(r.ServiceClassePrev,
                                                        TEnsembleChamps{0, 4, 5}, {}, 0, false,
                                                        true) +
                          " est lié à une RelationMatiereMef dont le MEF ne concerne pas la classe");
  if (!corriger) return false;
  if (signaler)
    TUniteTable::Signaler("Correction impossible pour le RelationServiceClassePrevMatiereMef " +
                          Unite().DecrireCourant(TEnsembleChamps{0}, {}, 0, false, false));
  // The formation cannot be put right, so something is removed. A service with one link is deleted
  // whole and its link goes by the reference rule; one with three loses this link alone. The
  // answer stays false in both cases.
  if (NombreDeRelationsDuServiceClassePrev(r.ServiceClassePrev) <= 1)
    SCP::SupprimerServiceClassePrev(r.ServiceClassePrev);
  else if (Unite().AllerA(lien))
    Unite().SupprimerCourant(false);
  return false;
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationServiceClassePrevMatiereMef",
                    "RelationServiceClassePrevMatiereMef",
                    "le RelationServiceClassePrevMatiereMef");
  t.MotsCommandes("RELATIONSSERVICECLASSEPREVMATIEREMEF", WinTraitement::TGenreMot::Feminin);
  t.Reference(&R::ServiceClassePrev, "NumeroServiceClassePrev", SCP::NomTable,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {0}});
  // A relation taken away leaves its services first (see the relations'
  // cascade); what remains of its links goes.
  t.Reference(&R::RelationMatiereMef, "NumeroRelationMatiereMef", RM::NomTable,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {0}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::ServiceClassePrev, 4)
      .Champ(&R::RelationMatiereMef, 8);
  t.Index(IndexServiceRelation, true)
      .Segment(&R::ServiceClassePrev, Comparai::ComparaisonCardinaux)
      .Segment(&R::RelationMatiereMef, Comparai::ComparaisonCardinaux);
  t.Index(IndexRelationService, false)
      .Segment(&R::RelationMatiereMef, Comparai::ComparaisonCardinaux)
      .Segment(&R::ServiceClassePrev, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "ServiceClassePrev", &R::ServiceClassePrev)
      .Decrire(4, "RelationMatiereMef", &R::RelationMatiereMef);
  t.D.VerifierAutres = &VerifierMEF;
  // A service lives by its relations: its last link gone, it goes.
  SupprimerProprietaireSansLien(t, &R::ServiceClassePrev, IndexServiceRelation, &Unite,
                                []() -> TUniteTable* { return &SCP::Unite(); });
  // A father's link taken away on its own (not by the father's deletion,
  // which sees to it) may leave the relation without a father of the class
  // while the class's formations call for it: it gets one again.
  auto peres = std::make_shared<std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>>>();
  // Runs before the link goes, while its record and its service can still be read. The map is
  // shared with the step after the deletion, and the shared_ptr keeps it alive once Description
  // has returned. Erasing in the other case clears a note left under the same number by a deletion
  // that did not finish.
  t.Cascade([peres](std::uint32_t lien) {
    const R r = Unite().Vue()[lien];
    const TServiceClassePrev* s = SCP::Unite().Vue().Si(r.ServiceClassePrev);
    if (s && s->EstPere && !SCP::Unite().EnSuppression(r.ServiceClassePrev))
      (*peres)[lien] = {s->ClassePrev, r.RelationMatiereMef};
    else
      peres->erase(lien);
  });
  // A step installed so far is kept and called first, as the assignment below replaces it.
  auto avant = t.D.ApresSuppression;
  t.D.ApresSuppression = [peres, avant](std::uint32_t lien) {
    if (avant) avant(lien);
    const auto trouve = peres->find(lien);
    if (trouve == peres->end()) return;
    // The pair is copied and the entry erased before the call, which may itself change links and
    // reach this map. For a father of class 12 that loses relation 31, the note is (12, 31) and
    // relation 31 alone is handed over.
    const auto [classe, relation] = trouve->second;
    peres->erase(trouve);
    SCP::RattacherRelationsSansPere(classe, {relation});
  };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationServiceClassePrevMatiereMef>& Unite() {
  static TTableDe<TRelationServiceClassePrevMatiereMef> unite(Description());
  return unite;
}

bool CreerRelationServiceClassePrevMatiereMef(std::uint32_t service, std::uint32_t relation) {
  if (!SCP::ExisteServiceClassePrev(service) || !RM::ExisteRelationMatiereMEF(relation))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.ServiceClassePrev = service;
    r.RelationMatiereMef = relation;
  });
}

bool CreerRelationAction() {
  // The guard puts the position back after the creation. The result of the creation is dropped: a
  // refused pair does not stop a walk that uses this as its action.
  TGardePosition garde(Unite());
  CreerRelationServiceClassePrevMatiereMef(SCP::Unite().NumeroCourant(),
                                           RM::Unite().NumeroCourant());
  return false;
}

bool SupprimerRelationAction() {
  // When this is the service's last link, the service goes as well.
  Unite().SupprimerCourant(false);
  return false;
}

bool AllerALaRelationServiceClassePrevMatiereMef(std::uint32_t service, std::uint32_t relation) {
  return Unite().AllerALaCle(IndexServiceRelation, [&](R& r) {
    r.ServiceClassePrev = service;
    r.RelationMatiereMef = relation;
  });
}

bool ParcourirServicesClassePrevDeLaRelationMatiereMEF(std::uint32_t relation,
                                                       const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexRelationService, &R::RelationMatiereMef, relation,
                                SCP::Unite(), &R::ServiceClassePrev, action);
}

bool ParcourirServicesClassePrevDeLaRelationMatiereMEFCourante(
    const std::function<bool()>& action) {
  return ParcourirServicesClassePrevDeLaRelationMatiereMEF(RM::Unite().NumeroCourant(), action);
}

bool ParcourirRelationsMatiereMEFDuServiceClassePrev(std::uint32_t service,
                                                     const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexServiceRelation, &R::ServiceClassePrev, service, RM::Unite(),
                                &R::RelationMatiereMef, action);
}

bool ParcourirRelationsMatiereMEFDuServiceClassePrevCourant(const std::function<bool()>& action) {
  return ParcourirRelationsMatiereMEFDuServiceClassePrev(SCP::Unite().NumeroCourant(), action);
}

bool ParcourirMEFDuServiceClassePrev(std::uint32_t service, const std::function<bool()>& action) {
  // The walk below makes the relation current but not its formation, which is moved here, hence
  // the guard on that table. A formation not found gives false and is passed over. The action runs
  // once per relation: two relations of formation 5 call it twice with 5 current.
  TGardePosition garde(WinMEF::Unite());
  return ParcourirRelationsMatiereMEFDuServiceClassePrev(service, [&action] {
    return WinMEF::Unite().AllerA(RM::Unite().Tampon()->MEF) && action();
  });
}

bool ParcourirMEFDuServiceClassePrevCourant(const std::function<bool()>& action) {
  return ParcourirMEFDuServiceClassePrev(SCP::Unite().NumeroCourant(), action);
}

std::uint32_t NombreDeRelationsDuServiceClassePrev(std::uint32_t service) {
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexServiceRelation, [&](R& r) { r.ServiceClassePrev = service; },
              [&](const R& r) { return r.ServiceClassePrev == service; })
          .size());
}

std::uint32_t NombreDeRelationsDuServiceClassePrevCourant() {
  return NombreDeRelationsDuServiceClassePrev(SCP::Unite().NumeroCourant());
}

// Adds the number of the current link, not of its service or relation, and returns false so that a
// walk goes on.
bool AjouterRelationServiceAction(TListeNumeros& liste) {
  Traces::InsererTrie(Unite().NumeroCourant(), liste);
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationServiceClassePrevMatiereMef

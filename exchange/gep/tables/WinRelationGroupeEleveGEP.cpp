/*
 * Stores which imported students belong to which GEP groups, one link per pair, searched from
 * either side. The groups are reached through their own module, while the students' table is
 * looked up by its name at run time. Creating a link therefore checks its two ends by different
 * routes, and the walk over a group's students has to allow for that table not being found.
 */
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"

#include <utility>

#include "model/relations/WinGroupeGEP.h"

namespace zem::WinRelationGroupeEleveGEP {

namespace {

using R = TRelationGroupeEleveGEP;

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONGROUPEELEVEGEP", CodeTable, "RelationGroupeEleveGEP",
                    "RelationGroupeEleveGEP", "la relationGroupeEleveGEP");
  t.TableGEP();
  // A link has nothing to fall back on: a wrong one is deleted, and so are
  // the links of a group that goes.
  t.Reference(&R::EleveGEP, "NumeroEleveGEP", "ELEVEGEP",
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {3, 4}});
  t.Reference(&R::GroupeGEP, "NumeroGroupeGEP", "GROUPEGEP",
              {.Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinGroupeGEP::DecrireNom}});
  t.Disposition(TailleFichier).Champ(&R::Ident, 0).Champ(&R::EleveGEP, 4).Champ(&R::GroupeGEP, 8);
  // The unique index refuses a student entered twice in the same group; the other one serves the
  // search by group, so each walk must use the index that starts with the field it knows.
  t.Index(IndexEleve, true)
      .Segment(&R::EleveGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::GroupeGEP, Comparai::ComparaisonCardinaux);
  t.Index(IndexGroupe, false)
      .Segment(&R::GroupeGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::EleveGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireEleveGEP, "EleveGEP", &R::EleveGEP).Decrire(DecrireGroupeGEP, "GroupeGEP", &R::GroupeGEP);
  return std::move(t).Description();
}

// Looked up at each call instead of being kept, and possibly null, so callers test it before use.
TUniteTable* ElevesGEP() { return UniteTable::Trouver("ELEVEGEP"); }

}  // namespace

TTableDe<TRelationGroupeEleveGEP>& Unite() {
  static TTableDe<TRelationGroupeEleveGEP> unite(Description());
  return unite;
}

bool AllerALaRelationGroupeEleveGEP(std::uint32_t eleveGEP, std::uint32_t groupeGEP) {
  return Unite().AllerALaCle(IndexEleve, [&](R& r) {
    r.EleveGEP = eleveGEP;
    r.GroupeGEP = groupeGEP;
  });
}

bool CreerRelationGroupeEleveGEP(std::uint32_t eleveGEP, std::uint32_t groupeGEP) {
  // Both ends must exist before anything is created. An existing pair passes this test and is
  // refused by the unique index.
  if (!UniteTable::ExisteDans("ELEVEGEP", eleveGEP) || !WinGroupeGEP::ExisteGroupeGEP(groupeGEP))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.EleveGEP = eleveGEP;
    r.GroupeGEP = groupeGEP;
  });
}

bool ParcourirElevesGEPDeGroupeGEP(std::uint32_t groupeGEP, const std::function<bool()>& action) {
  TUniteTable* eleves = ElevesGEP();
  // Without the students' table the answer is false, the same as for a group with no students.
  if (!eleves) return false;
  return Unite().ParcourirLiens(IndexGroupe, &R::GroupeGEP, groupeGEP, *eleves, &R::EleveGEP,
                                action);
}

bool ParcourirElevesGEPDeGroupeGEPCourant(const std::function<bool()>& action) {
  return ParcourirElevesGEPDeGroupeGEP(WinGroupeGEP::Unite().NumeroCourant(), action);
}

bool ParcourirGroupesGEPDEleveGEP(std::uint32_t eleveGEP, const std::function<bool()>& action) {
  // No null test is needed on this side, since the groups' table comes as a reference.
  return Unite().ParcourirLiens(IndexEleve, &R::EleveGEP, eleveGEP, WinGroupeGEP::Unite(),
                                &R::GroupeGEP, action);
}

bool SupprimerRelationCouranteParAction() {
  // Acts on whichever link is current, so it belongs inside one of the walks above.
  SupprimerRelationGroupeEleveGEPCourante(false);
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationGroupeEleveGEP

/*
 * Holds two kinds of link in one table, told apart by EstGroupe: a GEP group with a division, and
 * a whole division with one of its parts. Most of the walks pass through ParcourirGenre, which
 * gathers the link numbers of one kind and then visits them with both records current. Another set
 * of functions climbs from a part to its division by moving the current division. The walk over
 * the divisions of a service uses both ideas, reading the group's links and replacing each part by
 * the division it belongs to.
 */
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"

#include <utility>
#include <vector>

#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/resources/WinDivisionGEP.h"

namespace zem::WinRelationGroupeDivisionGEP {

namespace {

using R = TRelationGroupeDivisionGEP;

// GroupeGEP points into one of two tables. The names in ReferenceSelonGenre follow the value of
// EstGroupe, false for DIVISIONGEP and true for GROUPEGEP, so their order matters.
TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONGROUPEDIVISIONGEP", CodeTable, "RelationGroupeDivisionGEP",
                    "RelationGroupeDivisionGEP", "la relationGroupeDivisionGEP");
  t.TableGEP();
  // A link has nothing to fall back on: a wrong one is deleted, and so are
  // the links of a group or a division that goes.
  t.ReferenceSelonGenre(&R::GroupeGEP, "NumeroGroupe", &R::EstGroupe, {"DIVISIONGEP", "GROUPEGEP"},
                        {.Suppression = TSuppression::Supprimer});
  t.Reference(&R::DivisionGEP, "NumeroDivision", "DIVISIONGEP",
              {.Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinDivisionGEP::DecrireNom, WinDivisionGEP::DecrirePartie}});
  // EstGroupe takes one byte at 4 and the zeros fill 5 to 7, so that GroupeGEP starts at 8 and the
  // record ends at 16.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::EstGroupe, 4)
      .Zeros(5, 3)
      .Champ(&R::GroupeGEP, 8)
      .Champ(&R::DivisionGEP, 12);
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Champ(&R::EstGroupe, 0)
      .Correspondance(&R::GroupeGEP, 4, TCopieAbsente::Refuser)
      .Correspondance(&R::DivisionGEP, 8, TCopieAbsente::Refuser);
  // EstGroupe leads both indexes because a group and a division may have the same Ident: (true, 5,
  // 9) and (false, 5, 9) are different links and can exist together.
  t.Index(IndexGroupe, true)
      .Segment(&R::EstGroupe, Comparai::ComparaisonBooleens)
      .Segment(&R::GroupeGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::DivisionGEP, Comparai::ComparaisonCardinaux);
  t.Index(IndexDivision, false)
      .Segment(&R::EstGroupe, Comparai::ComparaisonBooleens)
      .Segment(&R::DivisionGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::GroupeGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireEstGroupe, "EstGroupe", &R::EstGroupe)
      .Decrire(DecrireGroupeGEP, "GroupeGEP", &R::GroupeGEP)
      .Decrire(DecrireDivisionGEP, "DivisionGEP", &R::DivisionGEP);
  return std::move(t).Description();
}

// The links of one kind whose field `cle` (the first after the kind in
// `index`) holds `valeur`, each made current with the record of `autre` that
// the field `reference` names.
bool ParcourirGenre(std::uint32_t index, bool estGroupe, std::uint32_t R::*cle,
                    std::uint32_t valeur, TUniteTable& autre, std::uint32_t R::*reference,
                    const std::function<bool()>& action) {
  TTableDe<R>& u = Unite();
  // A table without a handle gives the same answer as a walk that no action stopped.
  if (!u.Handle() || !autre.Handle()) return false;
  const std::vector<std::uint32_t> liens = u.NumerosDeLaCle(
      index,
      [&](R& r) {
        r.EstGroupe = estGroupe;
        r.*cle = valeur;
      },
      [&](const R& r) { return r.EstGroupe == estGroupe && r.*cle == valeur; });
  TGardePosition garde(u);
  TGardePosition gardeAutre(autre);
  // The order of the tests matters: the link must be current before its buffer is read, and the
  // action runs only once both records are in place. A link or a record that cannot be reached is
  // skipped without ending the walk.
  for (const std::uint32_t n : liens)
    if (u.AllerA(n) && autre.AllerA(u.Tampon()->*reference) && action()) return true;
  return false;
}

}  // namespace

TTableDe<TRelationGroupeDivisionGEP>& Unite() {
  static TTableDe<TRelationGroupeDivisionGEP> unite(Description());
  return unite;
}

bool AllerALaRelationGroupeDivisionGEP(bool estGroupe, std::uint32_t groupeOuDivision,
                                       std::uint32_t divisionGEP) {
  return Unite().AllerALaCle(IndexGroupe, [&](R& r) {
    r.EstGroupe = estGroupe;
    r.GroupeGEP = groupeOuDivision;
    r.DivisionGEP = divisionGEP;
  });
}

bool CreerRelationGroupeDivisionGEP(bool estGroupe, std::uint32_t groupeOuDivision,
                                    std::uint32_t divisionGEP) {
  // The same number is looked up among the groups or among the divisions, depending on the kind of
  // link.
  const bool premier = estGroupe ? WinGroupeGEP::ExisteGroupeGEP(groupeOuDivision)
                                 : WinDivisionGEP::ExisteDivisionGEP(groupeOuDivision);
  if (!premier || !WinDivisionGEP::ExisteDivisionGEP(divisionGEP)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.EstGroupe = estGroupe;
    r.GroupeGEP = groupeOuDivision;
    r.DivisionGEP = divisionGEP;
  });
}

bool AllerALaDivisionGEPDePartieCourante() {
  TTableDe<TDivisionGEP>& divisions = WinDivisionGEP::Unite();
  const std::uint32_t partie = divisions.NumeroCourant();
  // The number is tested first, so the buffer is read only when there is a current division.
  if (partie == 0 || !divisions.Tampon()->Partie) return false;
  // In a part link the part is the DivisionGEP and the whole is the GroupeGEP, hence the index
  // that starts from the division. Part 9 of division 4 is stored as (false, 4, 9): the search is
  // made on 9 and the value read is 4.
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(
      IndexDivision,
      [&](R& r) {
        r.EstGroupe = false;
        r.DivisionGEP = partie;
      },
      [&](const R& r) { return !r.EstGroupe && r.DivisionGEP == partie; });
  if (liens.empty()) return false;
  const std::uint32_t division = Unite().Valeur(liens.front(), &R::GroupeGEP);
  // A link naming the part itself is not a move and answers false.
  return division != partie && divisions.AllerA(division);
}

bool AllerALaDivisionGEPDePartie(std::uint32_t divisionGEP) {
  // After false the current division may still have changed: when divisionGEP exists but is no
  // part, it is left current.
  return WinDivisionGEP::Unite().AllerA(divisionGEP) && AllerALaDivisionGEPDePartieCourante();
}

std::uint32_t NumeroDivisionGEPDePartie(std::uint32_t divisionGEP) {
  TGardePosition garde(WinDivisionGEP::Unite());
  // The result is worked out before the guard is destroyed, so it is the whole division's number
  // and not that of the restored position.
  return AllerALaDivisionGEPDePartie(divisionGEP) ? WinDivisionGEP::Unite().NumeroCourant() : 0;
}

bool ParcourirGroupesGEPDeDivisionGEP(std::uint32_t divisionGEP,
                                      const std::function<bool()>& action) {
  return ParcourirGenre(IndexDivision, true, &R::DivisionGEP, divisionGEP, WinGroupeGEP::Unite(),
                        &R::GroupeGEP, action);
}

bool ParcourirGroupesGEPDeDivisionGEPCourante(const std::function<bool()>& action) {
  return ParcourirGroupesGEPDeDivisionGEP(WinDivisionGEP::Unite().NumeroCourant(), action);
}

bool ParcourirDivisionsGEPDeGroupeGEP(std::uint32_t groupeGEP, const std::function<bool()>& action) {
  return ParcourirGenre(IndexGroupe, true, &R::GroupeGEP, groupeGEP, WinDivisionGEP::Unite(),
                        &R::DivisionGEP, action);
}

bool ParcourirDivisionsGEPDeGroupeGEPCourant(const std::function<bool()>& action) {
  return ParcourirDivisionsGEPDeGroupeGEP(WinGroupeGEP::Unite().NumeroCourant(), action);
}

bool ParcourirPartiesDeDivisionGEP(std::uint32_t divisionGEP, const std::function<bool()>& action) {
  // Both ends are divisions here: the search is on the whole, held in GroupeGEP, and the parts are
  // made current.
  return ParcourirGenre(IndexGroupe, false, &R::GroupeGEP, divisionGEP, WinDivisionGEP::Unite(),
                        &R::DivisionGEP, action);
}

bool ParcourirPartiesDeDivisionGEPCourante(const std::function<bool()>& action) {
  // The number is passed by value, so it stays fixed while the walk moves the same table of
  // divisions.
  return ParcourirPartiesDeDivisionGEP(WinDivisionGEP::Unite().NumeroCourant(), action);
}

bool ParcourirDivisionsGEPDuServiceGEPCourant(const std::function<bool()>& action) {
  TTableDe<TServiceGEP>& services = WinServiceGEP::Unite();
  TTableDe<TDivisionGEP>& divisions = WinDivisionGEP::Unite();
  if (services.NumeroCourant() == 0 || !divisions.Handle()) return false;
  // A copy of the record, so the lines below do not depend on the services' buffer.
  const TServiceGEP s = *services.Tampon();
  TGardePosition garde(Unite());
  TGardePosition gardeDivisions(divisions);
  // A service given directly to a division has a single visit, and a part is then shown as itself,
  // not replaced by its division.
  if (!s.TypeGroupe) return divisions.AllerA(s.GroupeGEP) && action();
  // The links are read as the walk goes: the action must not delete any.
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(
      IndexGroupe,
      [&](R& r) {
        r.EstGroupe = true;
        r.GroupeGEP = s.GroupeGEP;
      },
      [&](const R& r) { return r.EstGroupe && r.GroupeGEP == s.GroupeGEP; });
  for (const std::uint32_t n : liens) {
    if (!Unite().AllerA(n) || !divisions.AllerA(Unite().Tampon()->DivisionGEP)) continue;
    // The answer is ignored on purpose: false for a division that is no part leaves that division
    // current, as wanted. For a group linked to division 4 and to its parts 9 and 10, the action
    // sees 4 three times.
    AllerALaDivisionGEPDePartieCourante();
    if (action()) return true;
  }
  return false;
}

std::uint32_t NombreDeDivisionsGEPDuGroupeGEPCourant() {
  std::uint32_t n = 0;
  // The action answers false so that the walk reaches the end. Parts count as themselves here, so
  // a group linked to 4, 9 and 10 gives 3.
  ParcourirDivisionsGEPDeGroupeGEPCourant([&n] {
    ++n;
    return false;
  });
  return n;
}

std::string TexteEstGroupeRelationCourante() {
  return Unite().TexteCourant(&R::EstGroupe, TGenreAffichage::Booleen);
}

bool SupprimerRelationCouranteParAction() {
  // Works on the current link, so it must be run from a walk that makes each link current before
  // calling its action.
  SupprimerRelationGroupeDivisionGEPCourante(false);
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationGroupeDivisionGEP

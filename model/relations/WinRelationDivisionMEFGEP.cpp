/*
 * Stores which formations each GEP division follows, as (division, formation) pairs. Description
 * declares the fields, file layouts and indexes once, and Unite builds the single table object
 * from it. Both directions of walk go through ParcourirSelon, which reads the index that begins
 * with the number asked for and moves the other table along with each pair. The "current" routines
 * only look up a number and hand it to those walks.
 */
#include "model/relations/WinRelationDivisionMEFGEP.h"

#include <utility>

#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"

namespace zem::WinRelationDivisionMEFGEP {

namespace {

using R = TRelationDivisionMEFGEP;

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONDIVISIONMEFGEP", CodeTable, "RelationDivisionMEFGEP",
                    "RelationDivisionMEFGEP", "la relationDivisionMEFGEP");
  t.TableGEP();
  // A pair has nothing to fall back on: a wrong one is deleted.
  t.Reference(&R::DivisionGEP, "NumeroDivision", "DIVISIONGEP",
              {.Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinDivisionGEP::DecrireNom, WinDivisionGEP::DecrireEffectif,
                                     WinDivisionGEP::DecrirePartie}});
  t.Reference(&R::MEFGEP, "NumeroMEF", "MEFGEP", {.Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier).Champ(&R::Ident, 0).Champ(&R::DivisionGEP, 4).Champ(&R::MEFGEP, 8);
  t.DispositionAncienFormat(8, AvantVersion(10))
      .Correspondance(&R::DivisionGEP, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::MEFGEP, 4, TCopieAbsente::Refuser);
  // Unique on the whole pair: (5, 9) and (5, 12) can both exist, a second (5, 9) cannot. The pairs
  // of one division lie together here in formation order, which the walk by division depends on.
  t.Index(IndexDivision, true)
      .Segment(&R::DivisionGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::MEFGEP, Comparai::ComparaisonCardinaux);
  // The same two fields reversed need no uniqueness of their own, since the first index already
  // forbids a repeated pair.
  t.Index(IndexMEFGEP, false)
      .Segment(&R::MEFGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::DivisionGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireDivisionGEP, "DivisionGEP", &R::DivisionGEP)
      .Decrire(DecrireMEFGEP, "MEFGEP", &R::MEFGEP);
  // A pair already there stands for the old one, and the reading goes on.
  t.D.DoublonAncienVersExistant = true;
  return std::move(t).Description();
}

// The pairs whose field holds a value in the order of an index, the record
// they name in the other table made current for the action.
bool ParcourirSelon(std::uint32_t index, std::uint32_t R::*champ, std::uint32_t valeur,
                    std::uint32_t R::*autre, std::string_view table,
                    const std::function<bool()>& action) {
  // The other table is found by name. If it is not there or has no handle, the answer is false
  // with no action called, the same answer as a walk that ran to its end.
  TUniteTable* cible = UniteTable::Trouver(table);
  if (!cible || !cible->Handle()) return false;
  TGardePosition garde(*cible);
  // The index passed must have `champ` as its first segment: the pairs holding `valeur` are then
  // contiguous and the last predicate bounds the walk. For formation 9 with pairs (2, 9) and (5,
  // 9), the action sees division 2, then 5.
  return Unite().Parcourir(
      index,
      [&] {
        cible->AllerA(Unite().Tampon()->*autre);
        return action();
      },
      [=] { return Unite().Tampon()->*champ == valeur; });
}

std::uint32_t Courant(std::string_view table) {
  TUniteTable* u = UniteTable::Trouver(table);
  return u ? u->NumeroCourant() : 0;
}

}  // namespace

TTableDe<TRelationDivisionMEFGEP>& Unite() {
  static TTableDe<TRelationDivisionMEFGEP> unite(Description());
  return unite;
}

bool CreerRelationDivisionMEFGEP(std::uint32_t division, std::uint32_t mefGEP) {
  if (!WinDivisionGEP::ExisteDivisionGEP(division) || !UniteTable::ExisteDans("MEFGEP", mefGEP))
    return false;
  // Both ends are known to exist by now; a pair already present is refused by the unique index.
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.DivisionGEP = division;
    r.MEFGEP = mefGEP;
  });
}

bool AllerALaRelationDivisionMEFGEP(std::uint32_t division, std::uint32_t mefGEP) {
  return Unite().AllerALaCle(IndexDivision, [&](R& r) {
    r.DivisionGEP = division;
    r.MEFGEP = mefGEP;
  });
}

bool ParcourirDivisionsDuMEFGEP(std::uint32_t mefGEP, const std::function<bool()>& action) {
  return ParcourirSelon(IndexMEFGEP, &R::MEFGEP, mefGEP, &R::DivisionGEP, "DIVISIONGEP", action);
}

bool ParcourirDivisionsDuMEFGEPCourant(const std::function<bool()>& action) {
  return ParcourirDivisionsDuMEFGEP(Courant("MEFGEP"), action);
}

bool ParcourirMEFGEPDeLaDivision(std::uint32_t division, const std::function<bool()>& action) {
  return ParcourirSelon(IndexDivision, &R::DivisionGEP, division, &R::MEFGEP, "MEFGEP", action);
}

bool ParcourirMEFGEPDeLaDivisionCourante(const std::function<bool()>& action) {
  return ParcourirMEFGEPDeLaDivision(WinDivisionGEP::Unite().NumeroCourant(), action);
}

bool ParcourirMEFGEPDeLaClasseCourante(const std::function<bool()>& action) {
  // 0 means the class has no division, so it is never used as a key.
  const std::uint32_t division = WinClasse::DivisionGEPClasseCourante();
  return division != 0 && ParcourirMEFGEPDeLaDivision(division, action);
}

bool SupprimerRelationDivisionMEFGEPCouranteParAction() {
  SupprimerRelationDivisionMEFGEPCourante(false);
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationDivisionMEFGEP

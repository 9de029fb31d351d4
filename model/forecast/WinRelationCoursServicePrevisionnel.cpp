/*
 * Describes the table that links timetable courses to forecast services and lets it be searched
 * from either side. Unite builds the description at its first call and holds the one table object
 * the other functions go through. Each of the two walks pairs the index that starts with the side
 * asked about with the table of the other side, so that the action finds the link and its partner
 * current. A walk ends at the first true its action returns.
 */
#include "model/forecast/WinRelationCoursServicePrevisionnel.h"

#include <utility>

#include "model/forecast/WinServicePrevisionnel.h"
#include "model/courses/WinCours.h"

namespace zem::WinRelationCoursServicePrevisionnel {

namespace {

using R = TRelationCoursServicePrevisionnel;
namespace SP = WinServicePrevisionnel;

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationCoursServicePrevisionnel",
                    "RelationCoursServicePrevisionnel", "la relationCoursServicePrevisionnel");
  t.MotsCommandes("RELATIONSCOURSSERVICEPREVISIONNEL", WinTraitement::TGenreMot::Feminin);
  t.Reference(&R::Cours, "NumeroCours", WinCours::NomTable,
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {}});
  t.Reference(&R::ServicePrevisionnel, "NumeroServicePrev", SP::NomTable,
              {.Suppression = TSuppression::Supprimer,
               .Utilisation = SP::BitLiensCours,
               .ChampsDescription = {}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Cours, 4)
      .Champ(&R::ServicePrevisionnel, 8)
      .ChampBooleen(&R::LienImpossible, 12)
      .ChampBooleen(&R::CreationManuelle, 13)
      .Zeros(14, 2);
  // The flags come first here and the two references after them, at 4 and 8, as places to be
  // turned into Idents; a place with no counterpart refuses the record.
  t.DispositionAncienFormat(TailleAvant10, AvantVersion(10))
      .ChampBooleen(&R::LienImpossible, 0)
      .ChampBooleen(&R::CreationManuelle, 1)
      .Correspondance(&R::Cours, 4, TCopieAbsente::Refuser)
      .Correspondance(&R::ServicePrevisionnel, 8, TCopieAbsente::Refuser);
  t.D.DoublonAncienVersExistant = true;
  using Comparai::ComparaisonBooleens;
  using Comparai::ComparaisonCardinaux;
  // Unique, so a course and a service have at most one link; starting with the course, it also
  // serves ParcourirServicesDuCours.
  t.Index(IndexCoursService, true)
      .Segment(&R::Cours, ComparaisonCardinaux)
      .Segment(&R::ServicePrevisionnel, ComparaisonCardinaux);
  t.Index(IndexServiceCours, false)
      .Segment(&R::ServicePrevisionnel, ComparaisonCardinaux)
      .Segment(&R::Cours, ComparaisonCardinaux);
  t.Index(IndexManuelle, false)
      .Segment(&R::CreationManuelle, Comparai::ComparaisonBooleensInverses);
  t.Index(IndexCoursImpossible, false)
      .Segment(&R::Cours, ComparaisonCardinaux)
      .Segment(&R::LienImpossible, ComparaisonBooleens);
  t.Index(IndexServiceImpossible, false)
      .Segment(&R::ServicePrevisionnel, ComparaisonCardinaux)
      .Segment(&R::LienImpossible, ComparaisonBooleens);
  t.Decrire(3, "Cours", &R::Cours)
      .Decrire(4, "ServicePrevisionnel", &R::ServicePrevisionnel)
      .Decrire(5, "LienImpossible", &R::LienImpossible)
      .Decrire(6, "CreationManuelle", &R::CreationManuelle);
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationCoursServicePrevisionnel>& Unite() {
  static TTableDe<TRelationCoursServicePrevisionnel> unite(Description());
  return unite;
}

bool ExisteRelationCoursServicePrevisionnel(std::uint32_t cours, std::uint32_t service) {
  return Unite().AllerALaCle(IndexCoursService, [&](R& r) {
    r.Cours = cours;
    r.ServicePrevisionnel = service;
  });
}

bool ParcourirCoursDuService(std::uint32_t service, const std::function<bool()>& action,
                             bool saufImpossibles) {
  // A link passed over yields false, which lets the walk go on: with saufImpossibles and
  // LienImpossible both true the test gives false and the action is not called. With
  // saufImpossibles false the flag has no effect.
  return Unite().ParcourirLiens(
      IndexServiceCours, &R::ServicePrevisionnel, service, WinCours::Unite(), &R::Cours,
      [&] { return !(saufImpossibles && Unite().Tampon()->LienImpossible) && action(); });
}

bool ParcourirServicesDuCours(std::uint32_t cours, const std::function<bool()>& action,
                              bool saufImpossibles) {
  return Unite().ParcourirLiens(
      IndexCoursService, &R::Cours, cours, SP::Unite(), &R::ServicePrevisionnel,
      [&] { return !(saufImpossibles && Unite().Tampon()->LienImpossible) && action(); });
}

// The false returned is the answer that keeps a walk going, so this can be given as the action to
// either walk above to take the links one after another.
bool SupprimerLienCourant() {
  SupprimerRelationCoursServicePrevisionnelCourante(false);
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationCoursServicePrevisionnel

/*
 * Ties a group to at most one subject through a table unit built on first use from a single
 * description of fields, file layouts and index. Lookups by group go through that index. Creation
 * first screens both numbers against the group and subject tables, then fills a new record. The
 * walk over a subject's groups goes through the links and makes each one's group current before
 * calling the action.
 */
#include "model/relations/WinRelationGroupeMatiere.h"

#include <utility>

#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"

namespace zem::WinRelationGroupeMatiere {

namespace {

using R = TRelationGroupeMatiere;

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationGroupeMatiere", "RelationGroupeMatiere",
                    "la relationGroupeMatiere");
  // A link goes with its group and with its subject; a file may hold a
  // default one, which the check reports.
  t.Reference(&R::Groupe, "NumeroGroupe", WinGroupe::NomTable,
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 2,
               .ChampsDescription = {WinGroupe::DecrireNom}});
  t.Reference(&R::Matiere, "NumeroMatiere", "MATIERE",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 7,
               .ChampsDescription = {WinMatiere::DecrireLibelle}});
  t.Disposition(TailleFichier).Champ(&R::Ident, 0).Champ(&R::Groupe, 4).Champ(&R::Matiere, 8);
  t.DispositionAncienFormat(8, AvantVersion(10))
      .Correspondance(&R::Groupe, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::Matiere, 4, TCopieAbsente::Refuser);
  // The key is the group alone, so a second link for a group collides even when its subject
  // differs.
  t.Index(IndexGroupe, true).Segment(&R::Groupe, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireGroupe, "Groupe", &R::Groupe).Decrire(DecrireMatiere, "Matiere", &R::Matiere);
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationGroupeMatiere>& Unite() {
  static TTableDe<TRelationGroupeMatiere> unite(Description());
  return unite;
}

bool AllerALaRelationGroupeMatiereDuGroupe(std::uint32_t groupe) {
  return Unite().AllerALaCle(IndexGroupe, &R::Groupe, groupe);
}

bool AllerALaRelationGroupeMatiereDuGroupeCourant() {
  return AllerALaRelationGroupeMatiereDuGroupe(WinGroupe::Unite().NumeroCourant());
}

bool CreerRelationGroupeMatiere(std::uint32_t groupe, std::uint32_t matiere) {
  if (!WinGroupe::ExisteGroupe(groupe) || groupe == WinGroupe::NumeroGroupeParDefaut() ||
      !WinMatiere::ExisteMatiere(matiere) || matiere == WinMatiere::NumeroMatiereParDefaut())
    return false;
  // Only the two references are filled here. An existing link for the group is not tested
  // beforehand: the unique index makes the creation fail.
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Groupe = groupe;
    r.Matiere = matiere;
  });
}

bool ParcourirGroupesDeMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  if (!Unite().Handle() || !WinGroupe::Unite().Handle()) return false;
  TGardePosition groupes(WinGroupe::Unite());
  // The group is looked up from the link now current, and the && keeps the action from running on
  // a stale group when that lookup fails; the false result lets the walk go on.
  return ParcourirRelationsGroupeMatiereDeMatiere(
      matiere, [&] { return WinGroupe::AllerAuGroupe(Unite().Tampon()->Groupe) && action(); });
}

bool ParcourirGroupesDeLaMatiereCourante(const std::function<bool()>& action) {
  // The subject's number is read once, before the walk, so an action that moves to another subject
  // does not change which links are visited.
  return ParcourirGroupesDeMatiere(WinMatiere::Unite().NumeroCourant(), action);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationGroupeMatiere

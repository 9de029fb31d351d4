/*
 * Declares the table that links meetings to the parents met, with its creation, search, count and
 * walks in both directions. This table and the meetings lean on one another: a deleted meeting
 * takes its links along, and a deleted parent runs RetirerResponsable, which deletes a meeting or
 * just a link. The table's closing check is handed to WinRencontre, which compares the links with
 * the students' own parents. The functions share the single table of Unite(), built on first use.
 */
#include "model/meetings/WinRelationRencontreResponsable.h"

#include <utility>

#include "model/meetings/WinRencontre.h"
#include "model/relations/WinResponsable.h"

namespace zem::WinRelationRencontreResponsable {

namespace {

using R = TRelationRencontreResponsable;

// A deleted parent: each meeting of which it is the only parent goes, the
// others lose their link with it.
void RetirerResponsable() {
  // A copy, not a reference: the searches and deletions below change the table's buffer.
  const R lien = *Unite().Tampon();
  TGardePosition garde(WinRencontre::Unite());
  if (!WinRencontre::AllerALaRencontre(lien.Rencontre)) return;
  // The link of the deleted parent is still there and is counted, so 1 means that nobody else is
  // met. Deleting the meeting then removes the link through the reference; with 2 links the other
  // parent keeps the meeting.
  if (NombreDeResponsablesDeLaRencontre(lien.Rencontre) == 1)
    WinRencontre::SupprimerRencontre(lien.Rencontre, false);
  else if (AllerALaRelationRencontreResponsable(lien.Rencontre, lien.Responsable))
    SupprimerRelationRencontreResponsableCourante(false);
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationRencontreResponsable",
                    "RelationRencontreResponsable", "la relationRencontreResponsable");
  t.Modificateur(ChampResponsable, &R::Responsable, TOptionsModificateur{.Mot = "RESPONSABLE"});
  t.MotsCommandes("RELATIONSRENCONTRERESPONSABLE", WinTraitement::TGenreMot::Feminin);
  t.Reference(&R::Rencontre, "NumeroRencontre", WinRencontre::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Reference(&R::Responsable, "NumeroResponsable", "RESPONSABLE",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Routine,
               .Routine = &RetirerResponsable,
               .Utilisation = BitResponsable});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Rencontre, 4)
      .Champ(&R::Responsable, 8);
  // Unique on the pair, so a parent cannot be linked twice to a meeting;
  // RemplacerResponsableDesRencontresDeLEleve tests for this before it changes a link's parent.
  t.Index(IndexRencontre, true)
      .Segment(&R::Rencontre, Comparai::ComparaisonCardinaux)
      .Segment(&R::Responsable, Comparai::ComparaisonCardinaux);
  t.Index(IndexResponsable, false)
      .Segment(&R::Responsable, Comparai::ComparaisonCardinaux)
      .Segment(&R::Rencontre, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "Rencontre", &R::Rencontre).Decrire(4, "Responsable", &R::Responsable);
  TDescriptionTable d = std::move(t).Description();
  // Once every link is sound: the parents linked to each student's coming
  // meetings must be that student's own.
  d.VerifierEnFin = &WinRencontre::VerifierResponsablesDesRencontres;
  return d;
}

}  // namespace

TTableDe<TRelationRencontreResponsable>& Unite() {
  static TTableDe<TRelationRencontreResponsable> unite(Description());
  return unite;
}

bool CreerRelationRencontreResponsable(std::uint32_t rencontre, std::uint32_t responsable) {
  if (!WinRencontre::ExisteRencontre(rencontre) || responsable == 0 ||
      !WinResponsable::ExisteResponsable(responsable))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Rencontre = rencontre;
    r.Responsable = responsable;
  });
}

bool AllerALaRelationRencontreResponsable(std::uint32_t rencontre, std::uint32_t responsable) {
  // Fills both segments of the unique index, so at most one link can answer; it becomes current.
  return Unite().AllerALaCle(IndexRencontre, [&](R& r) {
    r.Rencontre = rencontre;
    r.Responsable = responsable;
  });
}

bool ExisteLien(std::uint32_t rencontre, std::uint32_t responsable) {
  // A table without handle answers no before the guard touches it.
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  return AllerALaRelationRencontreResponsable(rencontre, responsable);
}

std::uint32_t NombreDeResponsablesDeLaRencontre(std::uint32_t rencontre) {
  // Just the meeting, the leading segment, is given; the second function keeps the links of that
  // meeting. A meeting without link gives 0.
  return static_cast<std::uint32_t>(Unite()
                                        .NumerosDeLaCle(
                                            IndexRencontre, [&](R& r) { r.Rencontre = rencontre; },
                                            [&](const R& r) { return r.Rencontre == rencontre; })
                                        .size());
}

bool ParcourirRencontresDuResponsable(std::uint32_t responsable,
                                      const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexResponsable, &R::Responsable, responsable,
                                WinRencontre::Unite(), &R::Rencontre, action);
}

bool ParcourirResponsablesDeLaRencontre(std::uint32_t rencontre,
                                        const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexRencontre, &R::Rencontre, rencontre, WinResponsable::Unite(),
                                &R::Responsable, action);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationRencontreResponsable

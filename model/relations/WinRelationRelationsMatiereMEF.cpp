/*
 * Links two subject-formation relations as mother and daughter and keeps the RelationMatiereMEF
 * field of both in step with the link. Reading, merging, creating and deleting a link end in
 * DonnerMere, which writes that field. The table description reaches it through callbacks, while
 * CreerRelationRelationsMatiereMEF calls it directly once the link exists. Initialiser lends
 * creation and counting to WinRelationMatiereMEF through its Services pointers, and Finaliser
 * takes them back.
 */
#include "model/relations/WinRelationRelationsMatiereMEF.h"

#include <utility>

#include "model/relations/WinRelationMatiereMEF.h"
#include "store/NetXi.h"
#include "store/Xi.h"

namespace zem::WinRelationRelationsMatiereMEF {

namespace {

using R = TRelationRelationsMatiereMEF;

// A relation given its mother (its own number when it has none), written
// in place, the relations' current record kept.
void DonnerMere(std::uint32_t relation, std::uint32_t mere) {
  auto& relations = WinRelationMatiereMEF::Unite();
  // A relation already being deleted is left alone: its links go with it, and their cascade would
  // otherwise write to a record on its way out.
  if (relations.EnSuppression(relation)) return;
  TGardePosition garde(relations);
  // When the mother is already the right one nothing is written, so callers can repeat the call
  // freely, as with DonnerMere(mere, mere) on a relation that is its own mother.
  if (!relations.AllerA(relation) || relations.Tampon()->RelationMatiereMEF == mere) return;
  relations.Tampon()->RelationMatiereMEF = mere;
  // The change is passed on through TableXi only once Xi::Modifier has succeeded, and only when
  // that table exists.
  if (Xi::Modifier(relations.Handle()))
    if (TNetXi* t = relations.TableXi()) t->EcrireModification(1, relations.Tampon()->Position);
}

// A daughter read is given its mother.
void ApresLecture(const void*, void* article, std::int32_t, std::int32_t mode) {
  // Acts in mode 0 alone, and only when the status says the record went in; a link that was not
  // inserted must not change its daughter.
  if (mode != 0 || Xi::Statut != Xi::StatutInsere) return;
  const R& r = *static_cast<const R*>(article);
  DonnerMere(r.RelationFille, r.RelationMere);
}

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONRELATIONSMATIEREMEF", CodeTable, "RelationRelationsMatiereMEF",
                    "RelationRelationsMatiereMEF", "la RelationRelationsMatiereMEF");
  t.Reference(&R::RelationMere, "NumeroRelationMere", WinRelationMatiereMEF::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Reference(&R::RelationFille, "NumeroRelationFille", WinRelationMatiereMEF::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::RelationMere, 4)
      .Champ(&R::RelationFille, 8);
  t.DispositionCourante().ApresLectureArticle = &ApresLecture;
  // Uniqueness bears on the pair, not on the daughter: IndexFille accepts several links with the
  // same daughter, and MereDeLaRelationMatiereMEF then answers with the first.
  t.Index(IndexMere, true)
      .Segment(&R::RelationMere, Comparai::ComparaisonCardinaux)
      .Segment(&R::RelationFille, Comparai::ComparaisonCardinaux);
  t.Index(IndexFille, false).Segment(&R::RelationFille, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "RelationsMatiereMEF mère", &R::RelationMere)
      .Decrire(4, "RelationsMatiereMEF fille", &R::RelationFille);
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    // The text names the faulty state and the lambda the wanted one: a link from 7 to 7 breaks the
    // rule, one from 7 to 9 keeps it.
    return Unite().VerifierRegle(
        "NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF ",
        TEnsembleChamps{0},
        [] { return Unite().Tampon()->RelationMere != Unite().Tampon()->RelationFille; }, {},
        corriger, signaler);
  };
  // A merged link, or the link of that mother and daughter the open base
  // holds, gives the daughter her mother.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion&) -> std::uint32_t {
    // Copied by value because the insertion and the lookup below work through the same buffer.
    const R lien = *Unite().Tampon();
    if (lien.RelationMere == lien.RelationFille) return 0;
    if (!Unite().InsererCourant() &&
        !AllerALaRelationRelationsMatiereMEF(lien.RelationMere, lien.RelationFille))
      return 0;
    const std::uint32_t n = Unite().NumeroCourant();
    // With a link (5, 8), relation 5 receives 5 and relation 8 receives 5: the mother is made her
    // own mother, then the daughter follows her.
    DonnerMere(lien.RelationMere, lien.RelationMere);
    DonnerMere(lien.RelationFille, lien.RelationMere);
    return n;
  };
  // A daughter without its link is its own mother again.
  t.Cascade([](std::uint32_t numero) {
    // Runs while the link can still be read, since the daughter's number is found nowhere else.
    // When link (5, 8) goes, relation 8 gets 8 back.
    if (!Unite().AllerA(numero)) return;
    const std::uint32_t fille = Unite().Tampon()->RelationFille;
    DonnerMere(fille, fille);
  });
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationRelationsMatiereMEF>& Unite() {
  static TTableDe<TRelationRelationsMatiereMEF> unite(Description());
  return unite;
}

// Both relations are checked before the table is touched, and a pair already present is turned
// down by the unique index. The mother fields are written last, so a refused creation leaves both
// relations as they were.
bool CreerRelationRelationsMatiereMEF(std::uint32_t mere, std::uint32_t fille) {
  if (mere == fille || !WinRelationMatiereMEF::ExisteRelationMatiereMEF(mere) ||
      !WinRelationMatiereMEF::ExisteRelationMatiereMEF(fille))
    return false;
  if (!Unite().Creer([&](void* a) {
        R& r = *static_cast<R*>(a);
        r.RelationMere = mere;
        r.RelationFille = fille;
      }))
    return false;
  DonnerMere(mere, mere);
  DonnerMere(fille, mere);
  return true;
}

bool AllerALaRelationRelationsMatiereMEF(std::uint32_t mere, std::uint32_t fille) {
  return Unite().AllerALaCle(IndexMere, [&](R& r) {
    r.RelationMere = mere;
    r.RelationFille = fille;
  });
}

bool ParcourirFillesDeLaRelationMatiereMEF(std::uint32_t mere, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexMere, &R::RelationMere, mere, WinRelationMatiereMEF::Unite(),
                                &R::RelationFille, action);
}

std::uint32_t NombreDeFillesDeLaRelationMatiereMEF(std::uint32_t mere) {
  // Only the mother is filled in the key, the first segment of IndexMere; the second function
  // keeps the links that carry her number. The daughters are counted from the index without being
  // visited.
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexMere, [&](R& r) { r.RelationMere = mere; },
              [&](const R& r) { return r.RelationMere == mere; })
          .size());
}

std::uint32_t MereDeLaRelationMatiereMEF(std::uint32_t fille) {
  const auto liens = Unite().NumerosDeLaCle(
      IndexFille, [&](R& r) { r.RelationFille = fille; },
      [&](const R& r) { return r.RelationFille == fille; });
  return liens.empty() ? 0 : Unite().Valeur(liens.front(), &R::RelationMere);
}

void Initialiser() {
  WinRelationMatiereMEF::Services.CreerLien = &CreerRelationRelationsMatiereMEF;
  WinRelationMatiereMEF::Services.NombreDeFilles = &NombreDeFillesDeLaRelationMatiereMEF;
  Unite().Reinitialiser();
}

// The pointers are cleared before the stocks are released, so that WinRelationMatiereMEF can no
// longer come in through them afterwards.
void Finaliser() {
  WinRelationMatiereMEF::Services.CreerLien = nullptr;
  WinRelationMatiereMEF::Services.NombreDeFilles = nullptr;
  Unite().LibererStocks();
}

}  // namespace zem::WinRelationRelationsMatiereMEF

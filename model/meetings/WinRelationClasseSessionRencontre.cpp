/*
 * Declares the table that links classes to meeting sessions, and the routines that create, find
 * and walk its links. They share the single table object of Unite(), built on first use from
 * Description(), which gives the file layout, the references and two indexes on the same pair in
 * opposite orders. Each walk takes the index that starts with the side it is given.
 */
#include "model/meetings/WinRelationClasseSessionRencontre.h"

#include <utility>

#include "model/meetings/WinSessionRencontre.h"
#include "model/resources/WinClasse.h"

namespace zem::WinRelationClasseSessionRencontre {

namespace {

using R = TRelationClasseSessionRencontre;

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationClasseSessionRencontre",
                    "RelationClasseSessionRencontre", "la relationClasseSessionRencontre");
  t.MotsCommandes("RELATIONSCLASSESESSIONRENCONTRE", WinTraitement::TGenreMot::Feminin);
  t.Reference(
      &R::PointeurClasse, "NumeroClasse", "CLASSE",
      {.SansParDefaut = true, .Suppression = TSuppression::Supprimer, .Utilisation = BitClasse});
  t.Reference(&R::PointeurSessionRencontre, "NumeroSession", WinSessionRencontre::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::PointeurClasse, 4)
      .Champ(&R::PointeurSessionRencontre, 8);
  // Session first keeps the classes of a session side by side; being unique, this index is also
  // what refuses a second link for a pair.
  t.Index(IndexSession, true)
      .Segment(&R::PointeurSessionRencontre, Comparai::ComparaisonCardinaux)
      .Segment(&R::PointeurClasse, Comparai::ComparaisonCardinaux);
  // The same pair the other way round, for the walk from a class.
  t.Index(IndexClasse, false)
      .Segment(&R::PointeurClasse, Comparai::ComparaisonCardinaux)
      .Segment(&R::PointeurSessionRencontre, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "PointeurClasse", &R::PointeurClasse)
      .Decrire(4, "PointeurSessionRencontre", &R::PointeurSessionRencontre);
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationClasseSessionRencontre>& Unite() {
  static TTableDe<TRelationClasseSessionRencontre> unite(Description());
  return unite;
}

bool CreerRelationClasseSessionRencontre(std::uint32_t classe, std::uint32_t session) {
  // The refusals come before Creer, so none of them leaves a half-made link.
  if (classe == 0 || classe == WinClasse::NumeroClasseParDefaut() ||
      !WinClasse::ExisteClasse(classe) || !WinSessionRencontre::ExisteSessionRencontre(session))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.PointeurClasse = classe;
    r.PointeurSessionRencontre = session;
  });
}

// On success the link found stays current, ready for the caller to work on;
// ClasseDansSessionRencontre puts the position back instead.
bool AllerALaRelationClasseSessionRencontre(std::uint32_t classe, std::uint32_t session) {
  return Unite().AllerALaCle(IndexSession, [&](R& r) {
    r.PointeurClasse = classe;
    r.PointeurSessionRencontre = session;
  });
}

bool ClasseDansSessionRencontre(std::uint32_t classe, std::uint32_t session) {
  // Without a handle the answer is no, and there is no position to guard.
  if (!Unite().Handle()) return false;
  TGardePosition garde(Unite());
  return AllerALaRelationClasseSessionRencontre(classe, session);
}

bool ParcourirSessionsRencontreDeLaClasse(std::uint32_t classe,
                                          const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexClasse, &R::PointeurClasse, classe,
                                WinSessionRencontre::Unite(), &R::PointeurSessionRencontre, action);
}

bool ParcourirClassesDeLaSessionRencontre(std::uint32_t session,
                                          const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexSession, &R::PointeurSessionRencontre, session,
                                WinClasse::Unite(), &R::PointeurClasse, action);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationClasseSessionRencontre

/*
 * Keeps the table that links a GEP student to its optional GEP subjects, with the rank of each
 * option. Description() fixes the record layouts, references and indexes, and Unite() builds the
 * single table object from it, through which the other routines here go. Links are created and
 * found by the full key of student, rank and subject. The walk from a student follows an index,
 * while the walk from a subject scans the links, as the only index starts with the student. Walk
 * actions return true to stop and false to go on.
 */
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"

#include <utility>
#include <vector>

#include "model/resources/WinMatiereGEP.h"

namespace zem::WinRelationMatiereEleveGEP {

namespace {

using R = TRelationMatiereEleveGEP;

// Looked up by name at each call; the result may be null, which ParcourirElevesGEPDeMatiereGEP
// tests before walking.
TUniteTable* ElevesGEP() { return UniteTable::Trouver("ELEVEGEP"); }

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONMATIEREELEVEGEP", CodeTable, "RelationMatiereEleveGEP",
                    "RelationMatiereEleveGEP", "la relationMatiereEleveGEP");
  t.TableGEP();
  t.Modificateur(ChampMatiereGEP, &R::MatiereGEP);
  // A link has nothing to fall back on: a wrong one is deleted, and so are
  // the links of a subject that goes.
  t.Reference(&R::EleveGEP, "NumeroEleveGEP", "ELEVEGEP",
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {3, 4}});
  t.Reference(&R::MatiereGEP, "NumeroMatiereGEP", "MATIEREGEP",
              {.Champ = ChampMatiereGEP,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinMatiereGEP::DecrireCode, WinMatiereGEP::DecrireLibelle,
                                     WinMatiereGEP::DecrireLibelleLong}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Rang, 4)
      .Champ(&R::EleveGEP, 8)
      .Champ(&R::MatiereGEP, 12);
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Champ(&R::Rang, 0)
      .Correspondance(&R::EleveGEP, 4, TCopieAbsente::Refuser)
      .Correspondance(&R::MatiereGEP, 8, TCopieAbsente::Refuser);
  // The student leads and the rank follows, so the links of one student lie together in rank
  // order. The subject closes the key: (7, 1, 20) and (7, 1, 21) can both exist, but not (7, 1,
  // 20) twice.
  t.Index(IndexEleve, true)
      .Segment(&R::EleveGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::Rang, Comparai::ComparaisonCardinaux)
      .Segment(&R::MatiereGEP, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireRang, "Rang", &R::Rang)
      .Decrire(DecrireEleveGEP, "EleveGEP", &R::EleveGEP)
      .Decrire(DecrireMatiereGEP, "MatiereGEP", &R::MatiereGEP);
  // A student's options are its own base's: a merge leaves them.
  t.D.ModesDeFusion = {3};
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationMatiereEleveGEP>& Unite() {
  static TTableDe<TRelationMatiereEleveGEP> unite(Description());
  return unite;
}

// All three segments of the key are filled, so only the exact link is found. The student comes
// first here but the rank comes first in CreerRelationMatiereEleveGEP, and the integer types
// convert silently if they are swapped.
bool AllerALaRelationMatiereEleveGEP(std::uint32_t eleveGEP, std::int32_t rang,
                                     std::uint32_t matiereGEP) {
  return Unite().AllerALaCle(IndexEleve, [&](R& r) {
    r.EleveGEP = eleveGEP;
    r.Rang = rang;
    r.MatiereGEP = matiereGEP;
  });
}

bool CreerRelationMatiereEleveGEP(std::int32_t rang, std::uint32_t eleveGEP,
                                  std::uint32_t matiereGEP) {
  if (rang < 1 || !UniteTable::ExisteDans("ELEVEGEP", eleveGEP) ||
      !WinMatiereGEP::ExisteMatiereGEP(matiereGEP))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Rang = rang;
    r.EleveGEP = eleveGEP;
    r.MatiereGEP = matiereGEP;
  });
}

bool ParcourirElevesGEPDeMatiereGEP(std::uint32_t matiereGEP, const std::function<bool()>& action) {
  TTableDe<R>& u = Unite();
  TUniteTable* eleves = ElevesGEP();
  if (!u.Handle() || !eleves || !eleves->Handle()) return false;
  std::vector<std::uint32_t> liens;
  const TVueTable<R> vue = u.Vue();
  // No index leads with the subject, so the links are read through and their numbers set aside
  // before an action can delete one.
  for (TCurseurTable<R> c = vue.Curseur(0); c.Suivant();)
    if (c->MatiereGEP == matiereGEP) liens.push_back(c.Numero());
  TGardePosition garde(u);
  TGardePosition gardeEleves(*eleves);
  // Both moves are tested again for each link: if the action on link 4 deletes link 9, the move to
  // 9 fails and the walk passes to the next. A link whose student is not found is skipped in the
  // same way.
  for (const std::uint32_t n : liens)
    if (u.AllerA(n) && eleves->AllerA(u.Tampon()->EleveGEP) && action()) return true;
  return false;
}

bool ParcourirElevesGEPDeMatiereGEPCourante(const std::function<bool()>& action) {
  return ParcourirElevesGEPDeMatiereGEP(WinMatiereGEP::Unite().NumeroCourant(), action);
}

bool ParcourirMatieresGEPDEleveGEP(std::uint32_t eleveGEP, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexEleve, &R::EleveGEP, eleveGEP, WinMatiereGEP::Unite(),
                                &R::MatiereGEP, action);
}

bool SupprimerRelationMatiereEleveGEPCouranteAction() {
  SupprimerRelationMatiereEleveGEPCourante(false);
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationMatiereEleveGEP

/*
 * Describes the table of GEP rooms, keyed by name, and adds the search and the creation by that
 * name. Both work on the single unit that Unite() builds on its first call.
 */
#include "exchange/gep/tables/WinSalleGEP.h"

#include <utility>

namespace zem::WinSalleGEP {

namespace {

using S = TSalleGEP;

TDescriptionTable Description() {
  TDescripteur<S> t("SALLEGEP", CodeTable, "SalleGEP", "SalleGEP", "la salleGEP");
  t.TableGEP();
  t.Modificateur(ChampTraite, &S::Traite);
  // The name takes 16 bytes from 4 with its length byte, so Traite comes at 20, and three zero
  // bytes complete the 24.
  t.Disposition(TailleFichier).Champ(&S::Ident, 0).Champ(&S::Nom, 4).Champ(&S::Traite, 20).Zeros(21, 3);
  // Without Ident each field stands four bytes lower: Traite at 16 ends the record at 17.
  t.DispositionAncienFormat(17, AvantVersion(10)).Champ(&S::Nom, 0).Champ(&S::Traite, 16);
  t.Index(IndexNom, true).Segment(&S::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireNom, "Nom", &S::Nom).Decrire(DecrireTraite, "Traite", &S::Traite);
  t.D.ChampsLibelle = {DecrireNom};
  // Only the import makes rooms; a room deleted all the same (forced)
  // leaves the base's rooms none.
  t.D.SansSuppression = true;
  t.D.ClesDeFusion = {IndexNom};
  t.Cascade("SALLE.NumeroSalleGEP");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TSalleGEP>& Unite() {
  static TTableDe<TSalleGEP> unite(Description());
  return unite;
}

bool AllerALaSalleGEPDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, [&](S& s) { s.Nom = nom; });
}

bool CreerSalleGEP(std::string_view nom) {
  return Unite().Creer([&](void* a) { static_cast<S*>(a)->Nom = nom; });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinSalleGEP

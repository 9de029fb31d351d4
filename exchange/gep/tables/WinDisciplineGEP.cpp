/*
 * Describes how GEP disciplines are stored, indexed by code and shown, and finds or creates them
 * through one shared table built on first use.
 */
#include "exchange/gep/tables/WinDisciplineGEP.h"

#include <utility>

namespace zem::WinDisciplineGEP {

namespace {

using D = TDisciplineGEP;

TDescriptionTable Description() {
  TDescripteur<D> t("DISCIPLINEGEP", CodeTable, "DisciplineGEP", "DisciplineGEP",
                    "la disciplineGEP");
  t.TableGEP();
  t.Modificateur(ChampLibelle, &D::Libelle).Modificateur(ChampTraite, &D::Traite);
  // Traite ends the data at byte 21, and the two zero bytes fill the record up to 24.
  t.Disposition(TailleFichier)
      .Champ(&D::Ident, 0)
      .Champ(&D::Nom, 4)
      .Champ(&D::Libelle, 10)
      .Champ(&D::Traite, 21)
      .Zeros(22, 2);
  // A version 5 file meets both version bounds, a version 8 file only the second; the narrower
  // bound is declared first.
  t.DispositionAncienFormat(7, AvantVersion(7)).Champ(&D::Nom, 0).Champ(&D::Traite, 6);
  t.DispositionAncienFormat(18, AvantVersion(10))
      .Champ(&D::Nom, 0)
      .Champ(&D::Libelle, 6)
      .Champ(&D::Traite, 17);
  t.Index(IndexNom, true).Segment(&D::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireNom, "Nom", &D::Nom)
      .Decrire(DecrireLibelle, "Libelle", &D::Libelle)
      .Decrire(DecrireTraite, "Traite", &D::Traite);
  // Another table shows a GEP discipline by its label.
  t.D.ChampsLibelle = {DecrireLibelle};
  // Only the import makes and remakes disciplines.
  t.D.SansSuppression = true;
  t.D.ClesDeFusion = {IndexNom};
  return std::move(t).Description();
}

}  // namespace

TTableDe<TDisciplineGEP>& Unite() {
  static TTableDe<TDisciplineGEP> unite(Description());
  return unite;
}

bool AllerALaDisciplineGEPDeNom(std::string_view nom) {
  // Only the key field is filled, as the index has no other segment.
  return Unite().AllerALaCle(IndexNom, [&](D& d) { d.Nom = nom; });
}

bool CreerDisciplineGEP(std::string_view nom) {
  // The cast holds because this table's records are of type D; the code is set during creation, as
  // the unique index depends on it.
  return Unite().Creer([&](void* a) { static_cast<D*>(a)->Nom = nom; });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinDisciplineGEP

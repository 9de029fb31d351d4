#include "model/relations/WinNomenclature.h"

#include <utility>

namespace zem::WinNomenclature {

namespace {

TDescriptionTable Description() {
  TDescripteur<TNomenclature> t("NOMENCLATURE", CodeTable, "Nomenclature", "Nomenclature",
                                "la nomenclature");
  t.Disposition(TailleFichier)
      .Champ(&TNomenclature::Ident, 0)
      .Champ(&TNomenclature::Libelle, 4)
      .Zeros(26, 2);
  // Files of the old format before version 10: the label alone.
  t.DispositionAncienFormat(22, AvantVersion(10)).Champ(&TNomenclature::Libelle, 0);
  t.Index(IndexLibelle, true).Segment(&TNomenclature::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &TNomenclature::Libelle);
  t.D.ChampsLibelle = {DecrireLibelle};
  // No routine deletes a nomenclature: the records that refer to one need
  // not say what its deletion does to them.
  t.D.SansSuppression = true;
  // An old file may hold two labels told apart by case only: the second
  // stands for the first.
  t.D.DoublonAncienVersExistant = true;
  return std::move(t).Description();
}

}  // namespace

TTableDe<TNomenclature>& Unite() {
  static TTableDe<TNomenclature> unite(Description());
  return unite;
}

bool AllerALaNomenclatureDeLibelle(std::string_view libelle) {
  TNomenclature* n = Unite().Tampon();
  if (!n) return false;
  n->Libelle = libelle;
  return Unite().ChercherExact(IndexLibelle);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinNomenclature

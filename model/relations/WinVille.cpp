/*
 * Builds the description of the town table once and expresses each town operation through the
 * single table object that Unite returns.
 */
#include "model/relations/WinVille.h"

#include <utility>

namespace zem::WinVille {

namespace {

TDescriptionTable Description() {
  TDescripteur<TVille> t("VILLE", CodeTable, "Ville", "Ville", "la ville");
  t.Disposition(TailleFichier).Champ(&TVille::Ident, 0).Champ(&TVille::Libelle, 4);
  // Serves both the lookup by name and the refusal of a second town with the same name.
  t.Index(IndexLibelle, true).Segment(&TVille::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &TVille::Libelle);
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.Admettre = [](const void* a) { return !static_cast<const TVille*>(a)->Libelle.empty(); };
  // The parents, students and GEP students of a deleted town lose it.
  t.Cascade("RESPONSABLE.NumeroVille").Cascade("ELEVE.NumeroVille").Cascade("ELEVEGEP.NumeroVille");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TVille>& Unite() {
  // Built on the first call, so it does not depend on the order in which other files' statics are
  // built.
  static TTableDe<TVille> unite(Description());
  return unite;
}

bool AllerALaVilleDeLibelle(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &TVille::Libelle, libelle);
}

bool CreerVille(std::string_view libelle) {
  if (libelle.empty()) return false;
  return Unite().Creer([&](void* a) { static_cast<TVille*>(a)->Libelle = libelle; });
}

// ~0u selects all 32 usage bits, so a bit added later for another table is counted without a
// change here.
bool EstVilleInutilisee() { return UtilisationsVilleCourante(~0u) == 0; }

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinVille

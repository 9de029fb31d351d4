/*
 * Describes how the GEP constants are stored in current and older files, gives access to their one
 * shared table, and clears it as a single command.
 */
#include "exchange/gep/tables/WinConstanteGEP.h"

#include <utility>

#include "model/WinTraitement.h"

namespace zem::WinConstanteGEP {

namespace {

using C = TConstanteGEP;

// Both layouts keep the same distances between fields, so only the start differs: Paires begins at
// 4 + 12 = 16 in the current record and at 0 + 12 = 12 in the older one.
void Champs(TDescripteur<C>& t, std::uint32_t debut) {
  t.Champ(&C::NombreSemaines, debut)
      .Champ(&C::Debut, debut + 4)
      .Champ(&C::Duree, debut + 8)
      .Champ(&C::Paires, debut + 12);
}

TDescriptionTable Description() {
  TDescripteur<C> t("CONSTANTEGEP", CodeTable, "ConstanteGEP", "ConstanteGEP",
                    "la constanteGEP");
  t.TableGEP();
  // The table has no dump: the setter gives its word.
  t.Modificateur(ChampNombreSemaines, &C::NombreSemaines, TOptionsModificateur{.Mot = "NOMBRESEMAINES"});
  t.Disposition(TailleFichier).Champ(&C::Ident, 0);
  Champs(t, 4);
  t.DispositionAncienFormat(212, AvantVersion(10));
  Champs(t, 0);
  // The constants of one GEP database are no data to merge into another.
  t.D.ModesDeFusion = {3};
  t.D.GenreCommande = WinTraitement::TGenreMot::Feminin;
  return std::move(t).Description();
}

}  // namespace

TTableDe<TConstanteGEP>& Unite() {
  static TTableDe<TConstanteGEP> unite(Description());
  return unite;
}

void SupprimerConstantesGEP() {
  // Lives to the end of the function, so the deletions and the defaults step both run under this
  // command.
  const WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
  ParcourirConstantesGEP(0, [] {
    SupprimerConstanteGEPCourante(false);
    return false;
  });
  CreerConstantesGEPParDefaut();
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinConstanteGEP

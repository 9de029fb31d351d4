#include "model/resources/WinLieu.h"

#include <cstring>
#include <utility>

#include "store/Xi.h"

namespace zem::WinLieu {

namespace {

// The offset of the country's place in a record of the old format.
constexpr std::uint32_t PaysAncienFormat = 4;

TDescriptionTable Description() {
  TDescripteur<TLieu> t("LIEU", CodeTable, "Lieu", "Lieu", "le lieu");
  t.Modificateur(ChampLibelle, &TLieu::Libelle).Modificateur(ChampPays, &TLieu::Pays);
  // A deleted country leaves its places without one.
  t.Reference(&TLieu::Pays, "NumeroPays", "PAYS",
              {.PeutEtreVide = true,
               .Champ = ChampPays,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 3,
               .ChampsDescription = {0, 1, 2, 3, 4, 5}});
  t.Disposition(TailleFichier)
      .Champ(&TLieu::Ident, 0)
      .Champ(&TLieu::Libelle, 4)
      .Zeros(35, 1)
      .Champ(&TLieu::Pays, 36);
  // The country's place in the old file is kept as it stands until every
  // table is read (the countries come after the places there).
  t.DispositionAncienFormat(TailleFichier, AvantVersion(10))
      .Champ(&TLieu::Libelle, 8)
      .ApresDecodage([](const std::uint8_t* fichier, TLieu& l) {
        std::memcpy(&l.Pays, fichier + PaysAncienFormat, sizeof l.Pays);
        return true;
      });
  t.Index(IndexLibelle, true).Segment(&TLieu::Libelle, Comparai::ComparaisonString);
  t.Index(IndexPays, false).Segment(&TLieu::Pays, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireLibelle, "Libelle", &TLieu::Libelle).Decrire(DecrirePays, "Pays", &TLieu::Pays);
  t.D.ChampsIdentification = {DecrireLibelle};
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.ClesDeFusion = {IndexLibelle};
  // The students, then the GEP students, born in a deleted place lose it.
  t.Cascade("ELEVE.NumeroLieu").Cascade("ELEVEGEP.NumeroLieu");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TLieu>& Unite() {
  static TTableDe<TLieu> unite(Description());
  return unite;
}

bool AllerAuLieuDeLibelle(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &TLieu::Libelle, libelle);
}

bool CreerLieu(std::string_view libelle) {
  return Unite().Creer([&](void* a) { static_cast<TLieu*>(a)->Libelle = libelle; });
}

bool EstLieuUtilise() {
  return UtilisationsLieuCourant((1u << BitEleves) | (1u << BitElevesGEP)) != 0;
}

void TraduirePaysLieux() {
  ParcourirLieux(0, [] {
    TLieu& l = *Unite().Tampon();
    l.Pays = UniteTable::CopieLueApres("PAYS", l.Pays, 0);
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinLieu

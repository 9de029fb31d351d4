#include "model/relations/WinPays.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace zem::WinPays {

namespace {

// The second key of the nationalities: 0 for a nationality, the Ident for no
// nationality, so that the countries without one are all told apart and the
// others are unique by their nationality. The segment lies on the Ident; the
// nationality's length byte sits at a fixed distance after it.
constexpr std::ptrdiff_t VersNationalite =
    static_cast<std::ptrdiff_t>(offsetof(TPays, Nationalite) - offsetof(TPays, Ident));

std::uint32_t CleSansNationalite(const void* ident) {
  const auto* p = static_cast<const std::uint8_t*>(ident);
  if (p[VersNationalite] != 0) return 0;
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

int ComparaisonSansNationalite(const void* a, const void* b, std::uint32_t) {
  const std::uint32_t x = CleSansNationalite(a), y = CleSansNationalite(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

TDescriptionTable Description() {
  TDescripteur<TPays> t("PAYS", CodeTable, "Pays", "Pays", "le pays");
  t.Modificateur(ChampNom, &TPays::Nom)
      .Modificateur(ChampNationalite, &TPays::Nationalite)
      .Modificateur(ChampCode, &TPays::Code);
  t.Disposition(TailleFichier)
      .Champ(&TPays::Ident, 0)
      .Champ(&TPays::Code, 4)
      .Champ(&TPays::Nom, 8)
      .Champ(&TPays::Nationalite, 39);
  t.DispositionAncienFormat(66, AvantVersion(10))
      .Champ(&TPays::Code, 0)
      .Champ(&TPays::Nom, 4)
      .Champ(&TPays::Nationalite, 35);
  t.Index(IndexNom, true).Segment(&TPays::Nom, Comparai::ComparaisonString);
  t.Index(IndexCode, false).Segment(&TPays::Code, Comparai::ComparaisonString);
  t.Index(IndexNationalite, true)
      .Segment(&TPays::Nationalite, Comparai::ComparaisonString)
      .Segment(&TPays::Ident, &ComparaisonSansNationalite);
  t.Decrire(DecrireNom, "Nom", &TPays::Nom)
      .Decrire(DecrireNationalite, "Nationalite", &TPays::Nationalite)
      .Decrire(DecrireCode, "Code", &TPays::Code);
  t.D.ChampsLibelle = {DecrireNom};
  t.D.DoublonAncienVersExistant = true;
  // A merged country whose name, else whose nationality, the target holds
  // is that record.
  t.D.AllerALaCleDeFusion = [] {
    const TPays source = *Unite().Tampon();
    return AllerAuPaysDeNom(source.Nom.vue()) || AllerAuPaysDeNationalite(source.Nationalite.vue());
  };
  // The students, GEP students and places of a deleted country lose it.
  t.Cascade("ELEVE.NumeroPays").Cascade("ELEVEGEP.NumeroPays").Cascade("LIEU.NumeroPays");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPays>& Unite() {
  static TTableDe<TPays> unite(Description());
  return unite;
}

bool AllerAuPaysDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, &TPays::Nom, nom);
}

bool AllerAuPaysDeNationalite(std::string_view nationalite) {
  if (nationalite.empty()) return false;
  return Unite().AllerALaCle(IndexNationalite, &TPays::Nationalite, nationalite);
}

bool CreerPays(std::string_view nom, std::string_view nationalite, std::string_view code) {
  return Unite().Creer([&](void* a) {
    auto* p = static_cast<TPays*>(a);
    p->Nom = nom;
    p->Nationalite = nationalite;
    p->Code = code;
  });
}

bool PaysNonSupprimable() {
  return UtilisationsPaysCourant(1u | (1u << BitElevesGEP) | (1u << BitLieux)) != 0;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPays

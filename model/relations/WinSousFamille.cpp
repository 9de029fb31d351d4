/*
 * Describes the SOUSFAMILLE table and answers questions about the sub-families of one family.
 * Counts, ranks and walks all start from SousFamillesDe, which reads the numbers of a family from
 * the index on family and name. No count is stored, so each answer reflects the table at the time
 * of the call and costs a pass over that family's entries.
 */
#include "model/relations/WinSousFamille.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/relations/WinFamille.h"

namespace zem::WinSousFamille {

namespace {

using R = TSousFamille;

TDescriptionTable Description() {
  TDescripteur<R> t("SOUSFAMILLE", CodeTable, "SousFamille", "SousFamille", "la sousFamille");
  t.Modificateur(ChampNom, &R::Nom);
  t.Reference(&R::Famille, "NoFamille", "FAMILLE",
              {.Suppression = TSuppression::Supprimer,
               .Utilisation = WinFamille::BitSousFamilles,
               .ChampsDescription = {0, 1, 2, 3, 4}});
  t.Disposition(TailleFichier).Champ(&R::Ident, 0).Champ(&R::Nom, 4).Champ(&R::Famille, 16);
  t.DispositionAncienFormat(16, AvantVersion(10))
      .Champ(&R::Nom, 0)
      .Correspondance(&R::Famille, 12, TCopieAbsente::Refuser);
  // The family must stay the first segment: it keeps the sub-families of one family side by side,
  // in name order, as SousFamillesDe needs. Uniqueness bears on the pair, so two families may each
  // have a sub-family "A".
  t.Index(IndexFamilleNom, true)
      .Segment(&R::Famille, Comparai::ComparaisonCardinaux)
      .Segment(&R::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireNom, "Nom", &R::Nom).Decrire(DecrireFamille, "Famille", &R::Famille);
  t.D.ChampsLibelle = {DecrireNom};
  t.D.ChampsIdentification = {DecrireNom};
  // An old file whose names differ only in case: the second sub-family is
  // the first one.
  t.D.DoublonAncienVersExistant = true;
  t.Cascade("RELATIONFAMILLE.NumeroSousFamille");
  return std::move(t).Description();
}

// The family alone is set in the key, and the second function tells whether a record still belongs
// to it. The numbers come back as a separate list, which later moves in the table do not disturb.
std::vector<std::uint32_t> SousFamillesDe(std::uint32_t famille) {
  if (!Unite().Handle()) return {};
  return Unite().NumerosDeLaCle(
      IndexFamilleNom, [&](R& r) { r.Famille = famille; },
      [&](const R& r) { return r.Famille == famille; });
}

}  // namespace

TTableDe<TSousFamille>& Unite() {
  static TTableDe<TSousFamille> unite(Description());
  return unite;
}

bool AllerALaSousFamilleDeNom(std::uint32_t famille, std::string_view nom) {
  return Unite().AllerALaCle(IndexFamilleNom, [&](R& r) {
    r.Famille = famille;
    r.Nom = nom;
  });
}

// With three sub-families, n of 0 or 1 goes to the first and 3 to the third, while 4 answers false
// without moving.
bool AllerALaSousFamilleDeRang(std::uint32_t n, std::uint32_t famille) {
  const std::vector<std::uint32_t> sousFamilles = SousFamillesDe(famille);
  const std::uint32_t rang = n == 0 ? 1 : n;
  return rang <= sousFamilles.size() && AllerALaSousFamille(sousFamilles[rang - 1]);
}

std::uint8_t GenreFamilleDeSousFamille(std::uint32_t numero) {
  return WinFamille::GenreFamille(FamilleSousFamille(numero));
}

// Place in the list plus one, so that 0 stays free for a number that is no record. It is the
// inverse of AllerALaSousFamilleDeRang.
std::uint32_t RangSousFamille(std::uint32_t numero) {
  if (!ExisteSousFamille(numero)) return 0;
  const std::vector<std::uint32_t> sousFamilles = SousFamillesDe(FamilleSousFamille(numero));
  const auto it = std::find(sousFamilles.begin(), sousFamilles.end(), numero);
  return it == sousFamilles.end() ? 0 : static_cast<std::uint32_t>(it - sousFamilles.begin()) + 1;
}

std::uint32_t NombreDeSousFamillesDeFamille(std::uint32_t famille) {
  return static_cast<std::uint32_t>(SousFamillesDe(famille).size());
}

std::uint32_t NombreDeSousFamillesDeFamilleCourante() {
  return NombreDeSousFamillesDeFamille(WinFamille::Unite().NumeroCourant());
}

// The action answers false so that the walk goes on to the last family: counts of 2, 5 and 3 give
// 5, and a kind without families gives 0.
std::uint32_t NombreMaxDeSousFamillesDuGenre(std::uint8_t genre) {
  std::uint32_t plus = 0;
  WinFamille::ParcourirFamillesDuGenre(
      genre,
      [&] {
        plus = std::max(plus, NombreDeSousFamillesDeFamilleCourante());
        return false;
      },
      true);
  return plus;
}

bool CreerSousFamille(std::string_view nom, std::uint32_t famille) {
  if (!WinFamille::ExisteFamille(famille)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Nom = nom;
    r.Famille = famille;
  });
}

bool EstSousFamilleUtilisee() { return UtilisationsSousFamilleCourante(3u) != 0; }

// The walk follows numbers listed beforehand, so an action may rename or delete the sub-family it
// visits without upsetting the order. A number that no longer leads to a record is skipped, and
// the guard puts the current record back on either way out.
bool ParcourirSousFamillesDeFamille(std::uint32_t famille, const std::function<bool()>& action) {
  const std::vector<std::uint32_t> sousFamilles = SousFamillesDe(famille);
  if (sousFamilles.empty()) return false;
  TGardePosition garde(Unite());
  for (std::uint32_t n : sousFamilles)
    if (AllerALaSousFamille(n) && action()) return true;
  return false;
}

bool ParcourirSousFamillesDeFamilleCourante(const std::function<bool()>& action) {
  return ParcourirSousFamillesDeFamille(WinFamille::Unite().NumeroCourant(), action);
}

bool FamilleCouranteASousFamilles() { return NombreDeSousFamillesDeFamilleCourante() != 0; }

bool VerifierFamilleSousFamilleCourante(bool corriger, bool signaler) {
  return Unite().VerifierReferenceCourante(&R::Famille, corriger, signaler);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinSousFamille

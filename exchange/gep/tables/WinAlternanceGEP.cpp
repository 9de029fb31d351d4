#include "exchange/gep/tables/WinAlternanceGEP.h"

#include <utility>

namespace zem::WinAlternanceGEP {

namespace {

using A = TAlternanceGEP;

TDescriptionTable Description() {
  TDescripteur<A> t("ALTERNANCEGEP", CodeTable, "AlternanceGEP", "AlternanceGEP",
                    "l'alternanceGEP");
  t.TableGEP();
  // The table has no dump: the setters give their words.
  t.Modificateur(ChampNombreSemaines, &A::NombreSemaines, TOptionsModificateur{.Mot = "NOMBRESEMAINES"})
      .Modificateur(ChampTraite, &A::Traite, TOptionsModificateur{.Mot = "TRAITE"});
  t.Disposition(TailleFichier)
      .Champ(&A::Ident, 0)
      .Champ(&A::Code, 4)
      .Champ(&A::NombreSemaines, 8)
      .Champ(&A::Cof, 12)
      .Champ(&A::Libelle, 14)
      .Champ(&A::LibelleLong, 25)
      .Champ(&A::Traite, 66)
      .Zeros(67, 1);
  t.DispositionAncienFormat(64, AvantVersion(10))
      .Champ(&A::Code, 0)
      .Champ(&A::NombreSemaines, 4)
      .Champ(&A::Cof, 8)
      .Champ(&A::Libelle, 10)
      .Champ(&A::LibelleLong, 21)
      .Champ(&A::Traite, 62)
      // The old program copied the code through a zero-terminated text and
      // kept only the patterns of a school year.
      .ApresDecodage([](const std::uint8_t*, A& a) {
        return a.Code.vue().find('\0') == std::string_view::npos && a.NombreSemaines >= 1 &&
               a.NombreSemaines <= 52;
      });
  t.Index(IndexCode, true).Segment(&A::Code, Comparai::ComparaisonString);
  // Only the import makes and remakes alternations.
  t.D.SansSuppression = true;
  t.D.ClesDeFusion = {IndexCode};
  return std::move(t).Description();
}

}  // namespace

TTableDe<TAlternanceGEP>& Unite() {
  static TTableDe<TAlternanceGEP> unite(Description());
  return unite;
}

bool AllerALAlternanceGEPDeCode(std::string_view code) {
  return Unite().AllerALaCle(IndexCode, [&](A& a) { a.Code = code; });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinAlternanceGEP

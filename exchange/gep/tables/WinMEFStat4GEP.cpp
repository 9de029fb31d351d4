/*
 * Describes the MEFSTAT4GEP table and answers the code lookups on which the formations' table
 * relies. A code is found in two ways: one makes its record current, the other only returns its
 * number and suits work in progress on another table. The allowance flag has a setter, the code is
 * given at creation.
 */
#include "exchange/gep/tables/WinMEFStat4GEP.h"

#include <utility>
#include <vector>

#include "framework/Traduction.h"

namespace zem::WinMEFStat4GEP {

namespace {

using M = TMEFStat4GEP;

TDescriptionTable Description() {
  TDescripteur<M> t("MEFSTAT4GEP", CodeTable, "MEFStat4GEP", "MEFStat4GEP", "le MEFStat4GEP");
  t.TableGEP();
  // The dump shows the flag as a text: the setter gives its word.
  t.Modificateur(ChampIndemnitePP, &M::IndemnitePP, TOptionsModificateur{.Mot = "INDEMNITEPP"});
  t.Disposition(TailleFichier)
      .Champ(&M::Ident, 0)
      .Champ(&M::Code, 4)
      .Champ(&M::IndemnitePP, 9)
      .Zeros(10, 2);
  // Before the allowance was known every formation had it.
  t.Disposition(TailleFichier, AvantVersion(11, 0, 1, 0))
      .Champ(&M::Ident, 0)
      .Champ(&M::Code, 4)
      .Constante(&M::IndemnitePP, 1);
  t.DispositionAncienFormat(5, AvantVersion(10)).Champ(&M::Code, 0);
  t.Index(IndexCode, true).Segment(&M::Code, Comparai::ComparaisonString);
  t.Decrire(DecrireCode, "Code", &M::Code)
      .DecrireTexte(DecrireIndemnitePP, "IndemnitePP", [](const M& m) {
        return "'" + Traduction::Traduire(m.IndemnitePP ? "WinConst/Vrai" : "WinConst/Faux") +
               "'";
      });
  // A new record starts with the allowance, which leaves CreerMEFStat4GEP only the code to set.
  t.D.Initialiser = [](void* a) { static_cast<M*>(a)->IndemnitePP = true; };
  // Only the imports make codes.
  t.D.SansSuppression = true;
  t.D.ClesDeFusion = {IndexCode};
  return std::move(t).Description();
}

}  // namespace

TTableDe<TMEFStat4GEP>& Unite() {
  static TTableDe<TMEFStat4GEP> unite(Description());
  return unite;
}

bool AllerAuMEFStat4GEPDeCode(std::string_view code) {
  return Unite().AllerALaCle(IndexCode, [&](M& m) { m.Code = code; });
}

std::uint32_t NumeroMEFStat4GEPDeCode(std::string_view code) {
  // Cut to 4 characters first, as the stored codes are: "12345" is looked up as "1234".
  const ShortString<4> cle(code);
  const std::vector<std::uint32_t> n = Unite().NumerosDeLaCle(
      IndexCode, [&](M& m) { m.Code = cle; },
      [&](const M& m) { return Comparai::ComparaisonString(&m.Code, &cle, sizeof cle) == 0; });
  // The index is unique, so the list holds one number at the most.
  return n.empty() ? 0 : n.front();
}

bool CreerMEFStat4GEP(std::string_view code) {
  return Unite().Creer([&](void* a) { static_cast<M*>(a)->Code = code; });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinMEFStat4GEP

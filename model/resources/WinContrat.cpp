/*
 * Declares the CONTRAT table to the shared table engine and adds what is particular to contracts:
 * lookup and creation by code, and the text shown for one. Description gives the file layout, the
 * unique index on the code and the rules of the default record, and Unite builds the table from it
 * on first use. The lookups move the table's current record, which the label routines then read.
 */
#include "model/resources/WinContrat.h"

#include <utility>

namespace zem::WinContrat {

namespace {

std::string Libelle(const TContrat& c) {
  // The most telling text wins: with both labels empty and "AB" as CodeGestion, the result is
  // "AB". The default contract can end with an empty text, just as no contract does.
  for (const std::string_view v : {c.LabelLong.vue(), c.LabelCourt.vue(), c.CodeGestion.vue()})
    if (!v.empty()) return std::string(v);
  return c.Code.str();
}

TDescriptionTable Description() {
  TDescripteur<TContrat> t("CONTRAT", CodeTable, "Contrat", "Contrat", "le contrat");
  t.Disposition(TailleFichier)
      .Champ(&TContrat::Ident, 0)
      .Champ(&TContrat::Code, 4)
      .Champ(&TContrat::CodeGestion, 6)
      .Champ(&TContrat::LabelCourt, 9)
      .Champ(&TContrat::LabelLong, 20);
  t.Index(IndexCode, true).Segment(&TContrat::Code, Comparai::ComparaisonString);
  t.Decrire(DecrireCode, "Code", &TContrat::Code)
      .Decrire(DecrireCodeGestion, "CodeGestion", &TContrat::CodeGestion)
      .Decrire(DecrireLabelCourt, "LabelCourt", &TContrat::LabelCourt)
      .Decrire(DecrireLabelLong, "LabelLong", &TContrat::LabelLong);
  t.D.ChampsLibelle = {DecrireCode};
  // A contract is never removed: the records that refer to one need not say
  // what its deletion does to them.
  t.D.SansSuppression = true;
  t.D.CreerParDefaut = [] { CreerContrat(""); };
  t.D.EstParDefaut = [](const void* a) { return static_cast<const TContrat*>(a)->Code.empty(); };
  t.D.AllerAuParDefaut = [] { return AllerAuContratDeCode(""); };
  t.D.ParDefautSelonSesArticles = true;
  return std::move(t).Description();
}

}  // namespace

TTableDe<TContrat>& Unite() {
  static TTableDe<TContrat> unite(Description());
  return unite;
}

bool AllerAuContratDeCode(std::string_view code) {
  return Unite().AllerALaCle(IndexCode, &TContrat::Code, code);
}

bool CreerContrat(std::string_view code) {
  // The code is cut before the unique index sees it: "AB" and "AC" both become "A", so the second
  // is refused.
  return Unite().Creer([&](void* a) { static_cast<TContrat*>(a)->Code = code; });
}

std::string LibelleContratCourant() {
  const TContrat* c = Unite().Tampon();
  return c && Unite().NumeroCourant() != 0 ? Libelle(*c) : std::string();
}

std::string LibelleContrat(std::uint32_t numero) {
  std::string texte;
  Unite().AppliquerA(numero, [&] {
    texte = LibelleContratCourant();
    return true;
  });
  return texte;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinContrat

/*
 * Describes the table of exit regimes to the generic table layer and builds the text shown for a
 * record. Lookups, creation and labels share the single table object returned by Unite and its
 * current record. The list of used exit regimes borrows the walk of WinRegime with its own table
 * and hook, which Initialiser must have set for the list to hold anything.
 */
#include "model/relations/WinRegimeSortie.h"

#include <utility>

#include "framework/Crochets.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRelationRessourceEleve.h"

namespace zem::WinRegimeSortie {

namespace {

// Code "A" with description "Libre" gives "A - Libre". The default exit regime, with both fields
// empty, gives an empty text.
std::string Libelle(const TRegimeSortie& r) {
  std::string texte = r.Code.str();
  if (!r.Description.empty()) {
    texte.append(" - ");
    texte.append(r.Description.vue());
  }
  return texte;
}

TDescriptionTable Description() {
  TDescripteur<TRegimeSortie> t("REGIMESORTIE", CodeTable, "RegimeSortie", "RegimeSortie",
                                "le régime de sortie");
  t.Modificateur(ChampCode, &TRegimeSortie::Code)
      .Modificateur(ChampDescription, &TRegimeSortie::Description);
  // The strings fill the record exactly: 4 + (1 + 3) = 8, then 8 + (1 + 255) = 264.
  t.Disposition(TailleFichier)
      .Champ(&TRegimeSortie::Ident, 0)
      .Champ(&TRegimeSortie::Code, 4)
      .Champ(&TRegimeSortie::Description, 8);
  t.Index(IndexCode, true).Segment(&TRegimeSortie::Code, Comparai::ComparaisonString);
  t.Decrire(DecrireCode, "Code", &TRegimeSortie::Code)
      .Decrire(DecrireDescription, "Description", &TRegimeSortie::Description);
  t.D.ChampsLibelle = {DecrireCode};
  t.D.CreerParDefaut = [] { CreerRegimeSortie("", ""); };
  // The code alone decides: a record with an empty code is the default one even if it has a
  // description.
  t.D.EstParDefaut = [](const void* a) {
    return static_cast<const TRegimeSortie*>(a)->Code.empty();
  };
  t.D.AllerAuParDefaut = [] { return AllerAuRegimeSortieDeCode(""); };
  // The students of a deleted exit regime get the default one.
  t.Cascade("ELEVE.NumeroRegimeSortie");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRegimeSortie>& Unite() {
  static TTableDe<TRegimeSortie> unite(Description());
  return unite;
}

bool AllerAuRegimeSortieDeCode(std::string_view code) {
  return Unite().AllerALaCle(IndexCode, &TRegimeSortie::Code, code);
}

bool CreerRegimeSortie(std::string_view code, std::string_view description) {
  return Unite().Creer([&](void* a) {
    auto* r = static_cast<TRegimeSortie*>(a);
    r->Code = code;
    r->Description = description;
  });
}

std::string LibelleRegimeSortieCourant() {
  // The number is tested before the buffer is read, so that with no current record the answer is
  // an empty text.
  return Unite().NumeroCourant() ? Libelle(*Unite().Tampon()) : std::string();
}

std::string LibelleRegimeSortie(std::uint32_t numero) {
  std::string texte;
  // The label is read from the current record, so it is taken inside the action, while numero is
  // the current one. If the action does not run, the text stays empty.
  Unite().AppliquerA(numero, [&] {
    texte = LibelleRegimeSortieCourant();
    return true;
  });
  return texte;
}

bool RegimeSortieNonSupprimable() { return UtilisationsRegimeSortieCourant(1) != 0; }

void RegimesSortieUtilises(TArrayOfCardinal& regimes) {
  // The numbers passed to the hook are those of this table, not of the boarding regimes.
  WinRegime::RegimesRetenus(Unite(), Services.RegimeSortieDUnEleveEnClasse, regimes);
}

namespace {

TServices ServicesParDefaut() {
  TServices s;
  s.RegimeSortieDUnEleveEnClasse = &WinRelationRessourceEleve::RegimeSortieDUnEleveEnClasse;
  return s;
}

}  // namespace

void Initialiser() {
  Crochets::Declarer("WinRegimeSortie::Services", "zem_model", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, RegimeSortieDUnEleveEnClasse)},
                     &ServicesParDefaut);
  // The same function supplies the declared defaults and the starting values, so the two cannot
  // drift apart.
  Services = ServicesParDefaut();
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRegimeSortie

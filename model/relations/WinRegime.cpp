/*
 * Describes one table of regimes to the generic table layer, then offers lookups, creation and
 * lists of used regimes on top of it. The description is built once, on the first call of Unite,
 * and the functions that touch records go through that single object and its current record.
 * Initialiser puts the default hook into Services, which RegimesUtilises needs to find anything,
 * and Finaliser frees the stores.
 */
#include "model/relations/WinRegime.h"

#include <utility>

#include "framework/ArrayOfCardinal.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationRessourceEleve.h"

namespace zem::WinRegime {

namespace {

const Traduction::TTexte TextesRegime[] = {
    {"WinRegimeExterne", "Externe"},
    {"WinRegimeInterne", "Interne"},
    {"WinRegimeDemiPensionnaire", "Demi-pensionnaire"},
};

TDescriptionTable Description() {
  TDescripteur<TRegime> t("REGIME", CodeTable, "Regime", "Regime", "le régime");
  t.Modificateur(ChampLibelleLong, &TRegime::LibelleLong)
      .Modificateur(ChampLibelleCourt, &TRegime::LibelleCourt)
      .Modificateur(ChampCodeGEP, &TRegime::CodeGEP);
  // Each string takes a length byte plus its capacity: 4 + 41 = 45, 45 + 11 = 56, 56 + 3 = 59. A
  // change of capacity in TRegime moves the offsets after it.
  t.Disposition(TailleFichier)
      .Champ(&TRegime::Ident, 0)
      .Champ(&TRegime::LibelleLong, 4)
      .Champ(&TRegime::LibelleCourt, 45)
      .Champ(&TRegime::CodeGEP, 56);
  t.Index(IndexLibelleLong, true).Segment(&TRegime::LibelleLong, Comparai::ComparaisonString);
  t.Index(IndexCodeGEP, false).Segment(&TRegime::CodeGEP, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelleLong, "LibelleLong", &TRegime::LibelleLong)
      .Decrire(DecrireLibelleCourt, "LibelleCourt", &TRegime::LibelleCourt)
      .Decrire(DecrireCodeGEP, "CodeGEP", &TRegime::CodeGEP);
  t.D.ChampsLibelle = {DecrireLibelleLong};
  t.D.CreerParDefaut = [] {
    // Created first because the count below includes it: an empty table then gives 1, while one
    // that held two regimes gives 3 and gets no standard ones.
    CreerRegime("");
    // The standard regimes go into a table that holds the default one alone.
    if (NombreDeRegimes() == 1)
      for (const char* cle : {"WinRegimeExterne", "WinRegimeInterne", "WinRegimeDemiPensionnaire"})
        CreerRegime(Traduction::Traduire(cle));
  };
  // The empty label is the only mark of the default regime, so creation, this test and the search
  // below must agree on it.
  t.D.EstParDefaut = [](const void* a) {
    return static_cast<const TRegime*>(a)->LibelleLong.empty();
  };
  t.D.AllerAuParDefaut = [] { return AllerAuRegimeDeLibelleLong(""); };
  // The students and GEP students of a deleted regime get the default one.
  t.Cascade("ELEVE.NumeroRegime").Cascade("ELEVEGEP.NumeroRegime");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRegime>& Unite() {
  // The lambdas of the description call Unite themselves, so none may run while the description is
  // being built: this static would be entered again during its own initialisation.
  static TTableDe<TRegime> unite(Description());
  return unite;
}

bool AllerAuRegimeDeLibelleLong(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelleLong, &TRegime::LibelleLong, libelle);
}

bool AllerAuRegimeDeCodeGEP(std::string_view code) {
  return Unite().AllerALaCle(IndexCodeGEP, &TRegime::CodeGEP, code);
}

bool CreerRegime(std::string_view libelleLong) {
  return Unite().Creer([&](void* a) { static_cast<TRegime*>(a)->LibelleLong = libelleLong; });
}

bool RegimeNonSupprimable() { return UtilisationsRegimeCourant(1) != 0; }

// Also serves tables other than this one, since it reads nothing but record numbers. The list is
// emptied first, and a test that is not set leaves it empty.
void RegimesRetenus(TUniteTable& unite, const std::function<bool(std::uint32_t)>& test,
                    TArrayOfCardinal& regimes) {
  regimes.Vider();
  unite.Parcourir(0, [&] {
    const std::uint32_t numero = unite.NumeroCourant();
    if (test && test(numero)) regimes.Ajouter(numero);
    // False lets the walk go on to the last record.
    return false;
  });
}

void RegimesUtilises(TArrayOfCardinal& regimes) {
  RegimesRetenus(Unite(), Services.RegimeDUnEleveEnClasse, regimes);
}

namespace {

TServices ServicesParDefaut() {
  TServices s;
  s.RegimeDUnEleveEnClasse = &WinRelationRessourceEleve::RegimeDUnEleveEnClasse;
  return s;
}

}  // namespace

void Initialiser() {
  Crochets::Declarer("WinRegime::Services", "zem_model", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, RegimeDUnEleveEnClasse)},
                     &ServicesParDefaut);
  // Overwrites a hook replaced earlier.
  Services = ServicesParDefaut();
  Traduction::AjouterTextes(TextesRegime);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRegime

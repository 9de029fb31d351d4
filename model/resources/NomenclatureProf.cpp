/*
 * Builds the table description that several small label tables share, and runs their common
 * lookups and creations on whichever unit is passed in. A member's TMembre supplies the words,
 * code and default labels; Description turns it into file layouts, an index and closures that hold
 * their own copy of it. Demarrer comes before the lookups and creations, and Arreter releases the
 * unit's stocks.
 */
#include "model/resources/NomenclatureProf.h"

#include <algorithm>
#include <utility>

#include "framework/Traduction.h"

namespace zem::NomenclatureProf {

namespace {

bool EstLibelleParDefaut(const TMembre& membre, const ShortString<25>& libelle) {
  // The translation is cut to 25 characters like the stored label, so a longer one still matches.
  for (const Traduction::TTexte& cle : membre.Cles)
    if (libelle == ShortString<25>(Traduction::Traduire(cle.Cle))) return true;
  return std::any_of(membre.Fixes.begin(), membre.Fixes.end(),
                     [&](const std::string& fixe) { return libelle == std::string_view(fixe); });
}

}  // namespace

TDescriptionTable Description(const TMembre& membre, TUnite& (*unite)()) {
  TDescripteur<TNomenclatureProf> t(membre.Nom, membre.Code, membre.Mot, membre.Mot,
                                    membre.Libelle);
  t.Modificateur(ChampLibelle, &TNomenclatureProf::Libelle);
  t.Disposition(TailleFichier)
      .Champ(&TNomenclatureProf::Ident, 0)
      .Champ(&TNomenclatureProf::Libelle, 4);
  t.DispositionAncienFormat(TailleAvantVersion10, AvantVersion(10))
      .Champ(&TNomenclatureProf::Libelle, 0);
  t.Index(IndexLibelle, true).Segment(&TNomenclatureProf::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &TNomenclatureProf::Libelle);
  t.D.ChampsLibelle = {DecrireLibelle};
  if (!membre.Cles.empty())
    t.D.CreerParDefaut = [membre, unite] {
      // unite() is called here, when the closure runs, and not in Description: the unit is a
      // static built from that description, and asking for it earlier would re-enter its own
      // construction.
      for (const Traduction::TTexte& cle : membre.Cles)
        Creer(unite(), Traduction::Traduire(cle.Cle));
    };
  t.D.EstParDefaut = [membre](const void* a) {
    return EstLibelleParDefaut(membre, static_cast<const TNomenclatureProf*>(a)->Libelle);
  };
  // The teachers' details that refer to a deleted record lose it.
  std::string etape = "INFOSPROFESSEUR.";
  etape.append(membre.ReferenceDetails);
  t.Cascade(std::move(etape));
  return std::move(t).Description();
}

bool AllerALibelle(TUnite& unite, std::string_view libelle) {
  return unite.AllerALaCle(IndexLibelle, &TNomenclatureProf::Libelle, libelle);
}

bool Creer(TUnite& unite, std::string_view libelle) {
  return unite.Creer([&](void* a) { static_cast<TNomenclatureProf*>(a)->Libelle = libelle; });
}

bool EstUtilise(TUnite& unite, const TMembre& membre) {
  return unite.Utilisations(membre.MasqueUtilise) != 0;
}

void Demarrer(TUnite& unite, const TMembre& membre) {
  // The texts come first because the reset translates them to create the default labels.
  Traduction::AjouterTextes(membre.Cles);
  unite.Reinitialiser();
}

void Arreter(TUnite& unite) { unite.LibererStocks(); }

}  // namespace zem::NomenclatureProf

#include "framework/NomTypeEtClasseChamp.h"

#include "framework/TexteLocale.h"
#include "framework/Traceur.h"

namespace zem {

std::int8_t TMethodesNomTypeEtClasseChamp::Comparer(const Element& a, const Element& b, int, int) {
  return static_cast<std::int8_t>(ComparerTexteLocale(a.Nom, b.Nom, true));
}

void TMethodesNomTypeEtClasseChamp::Tracer(const Element& e, std::uint8_t, std::string& texte,
                                           TCustomTraceur* traceur) {
  if (!traceur) traceur = TraceurParDefaut();
  texte = traceur->Ouvrir("Element", "TypeNomTypeEtClasseChamp");
  const int profondeur = traceur->Indentation();
  traceur->SetIndentation(profondeur + 1);
  texte += traceur->EcrireValeur("Nom", e.Nom);
  texte += traceur->EcrireValeur("Classe", NomDeClasse(e.Classe));
  traceur->SetIndentation(profondeur);
  texte += traceur->Fermer("Element");
}

template class TTableauType<TMethodesNomTypeEtClasseChamp>;

}  // namespace zem

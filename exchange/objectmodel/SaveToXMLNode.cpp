#include "exchange/objectmodel/SaveToXMLNode.h"

#include <vector>

namespace zem::SortieXML {

TNoeudXML AjouterElement(const TNoeudXML& parent, std::string_view nom) {
  TNoeudXML noeud;
  // The names are the program's own: a refusal can only come from a parent
  // that is no element, which answers no node.
  (void)TUtilitaireXML::AjouterNoeud(parent, nom, noeud);
  return noeud;
}

TNoeudXML AjouterElementTexte(const TNoeudXML& parent, std::string_view nom,
                              std::string_view texte) {
  if (TUtilitaireXML::AjouterElement(parent, nom, texte)) return {};
  // The element with its text was appended last.
  std::vector<TNoeudXML> enfants = parent.Enfants();
  return enfants.empty() ? TNoeudXML() : enfants.back();
}

void AjouterAttribut(const TNoeudXML& noeud, std::string_view nom, std::string_view valeur) {
  if (noeud) (void)TUtilitaireXML::AjouterAttribut(noeud, nom, valeur);
}

}  // namespace zem::SortieXML

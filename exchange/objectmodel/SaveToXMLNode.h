#pragma once
// What every object of the data model offers to write itself as XML: an
// element appended at the end of a parent node of a document that the caller
// owns (its encoding, declaration and file are the caller's), answered in
// the last argument (no node when nothing was written). The mode says what
// is written: the schema (classes, fields, indexes) or the data (rows and
// values); a base also writes the referentiel's tree of classes.
//
// Elements, attributes and texts go through the project's XML documents,
// which convert the program's texts and escape what must be.

#include <string_view>

#include "store/UtilitaireXML.h"

namespace zem {

enum : int { ModeXMLReferentiel = 0, ModeXMLSchema = 1, ModeXMLDonnees = 2 };

class ISaveToXMLNode {
 public:
  virtual ~ISaveToXMLNode() = default;
  virtual void SaveToXMLNode(const TNoeudXML& parent, int mode, TNoeudXML& noeud) = 0;
};

namespace SortieXML {

// An element appended under the parent, holding the text when one is given;
// no node when the parent is none.
TNoeudXML AjouterElement(const TNoeudXML& parent, std::string_view nom);
TNoeudXML AjouterElementTexte(const TNoeudXML& parent, std::string_view nom,
                              std::string_view texte);
void AjouterAttribut(const TNoeudXML& noeud, std::string_view nom, std::string_view valeur);

}  // namespace SortieXML

}  // namespace zem

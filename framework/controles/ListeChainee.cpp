/*
 * Links, moves and frees the elements of a doubly linked list. Positions are not stored: they are
 * found by walking from the first element, so lookups, removals and insertions take time in
 * proportion to the list. The two ends in the header are both null for an empty list and both set
 * otherwise.
 */
#include "framework/controles/ListeChainee.h"

namespace zem::ListeChainee {

TypeListeChainee* Creer() { return new TypeListeChainee(); }

void Detruire(TypeListeChainee*& Liste) {
  if (!Liste) return;
  TypeElementChaine* e = Liste->Premier;
  while (e) {
    // The next link is read before the delete, as the element cannot be read afterwards.
    TypeElementChaine* suivant = e->Suivant;
    delete e;
    e = suivant;
  }
  delete Liste;
  Liste = nullptr;
}

TypeElementChaine* CreerElement() { return new TypeElementChaine(); }

void DetruireElement(TypeElementChaine* Element, TypeListeChainee*& Liste) {
  if (!Element) return;
  Retirer(Element, Liste);
  delete Element;
}

bool Contient(const TypeElementChaine* Element, const TypeListeChainee* Liste) {
  return Element && Position(Element, Liste) > 0;
}

void Retirer(TypeElementChaine* Element, TypeListeChainee*& Liste) {
  // This also covers a null element or a null list, so both can be dereferenced below.
  if (!Contient(Element, Liste)) return;
  // An element without a neighbour on one side is at that end of the list, so the header takes the
  // change instead.
  if (Element->Precedent)
    Element->Precedent->Suivant = Element->Suivant;
  else
    Liste->Premier = Element->Suivant;
  if (Element->Suivant)
    Element->Suivant->Precedent = Element->Precedent;
  else
    Liste->Dernier = Element->Precedent;
  Element->Suivant = nullptr;
  Element->Precedent = nullptr;
}

void Inserer(TypeElementChaine* Element, std::int32_t Position, TypeListeChainee*& Liste) {
  if (!Element) return;
  if (!Liste) Liste = Creer();
  // Done before the position is resolved, so the position counts the list without the element.
  // Moving A to 2 in A, B, C leaves B, C, finds C at 2 and gives B, A, C.
  Retirer(Element, Liste);
  TypeElementChaine* place = Position >= 1 ? ElementA(Position, Liste) : Liste->Premier;
  if (!Liste->Premier) {
    Element->Precedent = nullptr;
    Element->Suivant = nullptr;
    Liste->Premier = Element;
    Liste->Dernier = Element;
  } else if (place) {
    // In front of the element that held the position.
    Element->Suivant = place;
    Element->Precedent = place->Precedent;
    if (place->Precedent)
      place->Precedent->Suivant = Element;
    else
      Liste->Premier = Element;
    place->Precedent = Element;
  } else {
    // No element holds the position and the list is not empty, so Dernier is set here.
    Element->Precedent = Liste->Dernier;
    Element->Suivant = nullptr;
    Liste->Dernier->Suivant = Element;
    Liste->Dernier = Element;
  }
}

TypeElementChaine* Extraire(std::int32_t Position, TypeListeChainee*& Liste) {
  TypeElementChaine* e = ElementA(Position, Liste);
  if (e) Retirer(e, Liste);
  return e;
}

std::int32_t Position(const TypeElementChaine* Element, const TypeListeChainee* Liste) {
  if (!Liste || !Element) return 0;
  std::int32_t n = 1;
  for (const TypeElementChaine* e = Liste->Premier; e; e = e->Suivant, ++n)
    if (e == Element) return n;
  return 0;
}

TypeElementChaine* ElementA(std::int32_t Position, const TypeListeChainee* Liste) {
  if (!Liste || Position < 1) return nullptr;
  TypeElementChaine* e = Liste->Premier;
  // Stops at the end of the list: position 5 among three elements gives null.
  for (std::int32_t n = 1; e && n < Position; ++n) e = e->Suivant;
  return e;
}

std::int32_t Nombre(const TypeListeChainee* Liste) {
  if (!Liste) return 0;
  std::int32_t n = 0;
  for (const TypeElementChaine* e = Liste->Premier; e; e = e->Suivant) ++n;
  return n;
}

}  // namespace zem::ListeChainee

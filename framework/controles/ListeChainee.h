#pragma once
// A minimal doubly linked list of untyped pointers, made of plain records on
// the heap; positions are counted from 1. The list does not own what Donnee
// points to.

#include <cstdint>

namespace zem {

struct TypeElementChaine {
  void* Donnee = nullptr;
  TypeElementChaine* Suivant = nullptr;
  TypeElementChaine* Precedent = nullptr;
};

struct TypeListeChainee {
  TypeElementChaine* Premier = nullptr;
  TypeElementChaine* Dernier = nullptr;
};

namespace ListeChainee {

// A new empty list.
TypeListeChainee* Creer();
// Frees every element and the header, and sets Liste to null (nothing for null).
void Detruire(TypeListeChainee*& Liste);
// A new unlinked element with no data.
TypeElementChaine* CreerElement();
// Unlinks the element when it is in the list, then frees it (nothing for null).
void DetruireElement(TypeElementChaine* Element, TypeListeChainee*& Liste);
// True when the element is one of the list's.
bool Contient(const TypeElementChaine* Element, const TypeListeChainee* Liste);
// Unlinks the element when it is in the list (its neighbours are joined and
// the header follows) and clears its links; an element of another list is
// left alone.
void Retirer(TypeElementChaine* Element, TypeListeChainee*& Liste);
// Position 1 (or below), or an empty list: the element becomes the first; a
// position within the list: it goes in front of the element at that position;
// past the end: it is appended. An element already in the list moves. A null
// list is created first.
void Inserer(TypeElementChaine* Element, std::int32_t Position, TypeListeChainee*& Liste);
// The element at that position, unlinked; null when there is no such position.
TypeElementChaine* Extraire(std::int32_t Position, TypeListeChainee*& Liste);
// Its position, 0 when it is not in the list.
std::int32_t Position(const TypeElementChaine* Element, const TypeListeChainee* Liste);
// The element at that position, or null.
TypeElementChaine* ElementA(std::int32_t Position, const TypeListeChainee* Liste);
// Number of elements (0 for an empty or null list).
std::int32_t Nombre(const TypeListeChainee* Liste);

}  // namespace ListeChainee
}  // namespace zem

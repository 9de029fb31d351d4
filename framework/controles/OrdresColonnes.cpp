/*
 * Keeps two linked lists in step by giving each declared column two elements, one per list, found
 * again through vectors indexed by column number minus 1. Hiding a column only unlinks its display
 * element, and the vector keeps it for the next showing. A move changes one list first, then uses
 * a neighbouring column to place the element in the other. The lists are created by the first
 * Ajouter or by Vider.
 */
#include "framework/controles/OrdresColonnes.h"

#include <algorithm>
#include <cstdint>

namespace zem {

TOrdresColonnes::~TOrdresColonnes() { Liberer(); }

// The number is stored in the pointer field itself, not in memory it points to. A null element
// gives -1, which no column has since numbers start at 1.
std::int32_t TOrdresColonnes::NumeroDe(const TypeElementChaine* e) {
  return e ? static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(e->Donnee)) : -1;
}

void TOrdresColonnes::Liberer() {
  // A hidden column's display element is in no list: it is freed on its own.
  for (TypeElementChaine* e : elementsAffichage_) ListeChainee::DetruireElement(e, affichage_);
  ListeChainee::Detruire(ordre_);
  ListeChainee::Detruire(affichage_);
  elementsOrdre_.clear();
  elementsAffichage_.clear();
  saisie_.clear();
}

void TOrdresColonnes::Vider() {
  Liberer();
  ordre_ = ListeChainee::Creer();
  affichage_ = ListeChainee::Creer();
}

std::int32_t TOrdresColonnes::Ajouter() {
  if (!Crees()) Vider();
  // Columns are never removed singly, so count plus 1 is always free and column n stays at index n
  // - 1 of both element vectors.
  const std::int32_t numero = Nombre() + 1;
  auto nouveau = [numero] {
    TypeElementChaine* e = ListeChainee::CreerElement();
    e->Donnee = reinterpret_cast<void*>(static_cast<std::intptr_t>(numero));
    return e;
  };
  TypeElementChaine* o = nouveau();
  TypeElementChaine* a = nouveau();
  ListeChainee::Inserer(o, ListeChainee::Nombre(ordre_) + 1, ordre_);
  ListeChainee::Inserer(a, ListeChainee::Nombre(affichage_) + 1, affichage_);
  elementsOrdre_.push_back(o);
  elementsAffichage_.push_back(a);
  saisie_.push_back(numero);
  return numero;
}

// The declared test comes first because ElementAffichage indexes its vector without a check.
bool TOrdresColonnes::EstAffichee(std::int32_t Numero) const {
  return Declaree(Numero) && ListeChainee::Contient(ElementAffichage(Numero), affichage_);
}

std::int32_t TOrdresColonnes::NumeroAffiche(std::int32_t Position) const {
  return NumeroDe(ListeChainee::ElementA(Position, affichage_));
}

std::int32_t TOrdresColonnes::NumeroDansOrdre(std::int32_t Position) const {
  return NumeroDe(ListeChainee::ElementA(Position, ordre_));
}

std::int32_t TOrdresColonnes::PositionAffichage(std::int32_t Numero) const {
  return Declaree(Numero) ? ListeChainee::Position(ElementAffichage(Numero), affichage_) : 0;
}

std::int32_t TOrdresColonnes::PositionDansOrdre(std::int32_t Numero) const {
  return Declaree(Numero) ? ListeChainee::Position(ElementOrdre(Numero), ordre_) : 0;
}

// Position 0 is refused before the number is looked at; an undeclared column or an unchanged place
// counts as done and gives true.
bool TOrdresColonnes::Deplacer(std::int32_t Numero, std::int32_t Position) {
  if (Position == 0) return false;
  if (!Declaree(Numero)) return true;
  const std::int32_t ancienne = PositionDansOrdre(Numero);
  if (ancienne == Position) return true;
  TypeElementChaine* e = ElementOrdre(Numero);
  ListeChainee::Retirer(e, ordre_);
  ListeChainee::Inserer(e, Position, ordre_);
  if (!EstAffichee(Numero)) return true;
  // Read back from the list, since a Position beyond the end lands on the last place.
  const std::int32_t nouvelle = PositionDansOrdre(Numero);
  // The first displayed column met walking back from the new place to the
  // old one, among those the column went over.
  const bool versLaFin = nouvelle > ancienne;
  const std::int32_t pas = versLaFin ? -1 : 1;
  std::int32_t reference = -1;
  // With 1 2 3 4 all shown, moving 1 to position 3 gives the order 2 3 1 4; the walk starts at
  // position 2 and finds column 3. If only hidden columns were passed, there is no reference and
  // the display stays as it is.
  for (std::int32_t p = nouvelle + pas; versLaFin ? p >= ancienne : p <= ancienne; p += pas) {
    const std::int32_t c = NumeroDansOrdre(p);
    if (c != Numero && EstAffichee(c)) {
      reference = c;
      break;
    }
  }
  if (reference < 0) return true;
  TypeElementChaine* a = ElementAffichage(Numero);
  ListeChainee::Retirer(a, affichage_);
  // Taken after the removal, which may have shifted the reference. In the example the display is 2
  // 3 4, so r is 2 and column 1 goes to 3, just after column 3; a move towards the start inserts
  // at r, just before the reference.
  const std::int32_t r = PositionAffichage(reference);
  ListeChainee::Inserer(a, versLaFin ? r + 1 : r, affichage_);
  return true;
}

bool TOrdresColonnes::Afficher(std::int32_t Numero, bool Afficher) {
  if (!Declaree(Numero)) return false;
  TypeElementChaine* a = ElementAffichage(Numero);
  if (!Afficher) {
    if (!EstAffichee(Numero)) return false;
    ListeChainee::Retirer(a, affichage_);
    return true;
  }
  if (EstAffichee(Numero)) return false;
  std::int32_t position = 1;
  // With 1 shown and 2 hidden, showing 3 skips 2, finds 1 at display position 1 and inserts at 2.
  for (std::int32_t p = PositionDansOrdre(Numero) - 1; p >= 1; --p) {
    const std::int32_t c = NumeroDansOrdre(p);
    if (EstAffichee(c)) {
      position = PositionAffichage(c) + 1;
      break;
    }
  }
  ListeChainee::Inserer(a, position, affichage_);
  return true;
}

void TOrdresColonnes::DeplacerAffichee(std::int32_t De, std::int32_t A) {
  const std::int32_t numero = NumeroAffiche(De + 1);
  if (numero < 0) return;
  TypeElementChaine* a = ElementAffichage(numero);
  ListeChainee::Retirer(a, affichage_);
  ListeChainee::Inserer(a, A + 1, affichage_);
  TypeElementChaine* o = ElementOrdre(numero);
  ListeChainee::Retirer(o, ordre_);
  // The 1-based position A is the column just left of index A. With 1 2 3, moving index 0 to 2
  // shows 2 3 1; column 3 is then second in the shortened column order, so column 1 goes back in
  // at 3.
  const std::int32_t avant = A > 0 ? NumeroAffiche(A) : -1;
  ListeChainee::Inserer(o, avant > 0 ? PositionDansOrdre(avant) + 1 : 1, ordre_);
}

std::int32_t TOrdresColonnes::OrdreSaisie(std::int32_t Rang) const {
  if (Rang < 1 || Rang > static_cast<std::int32_t>(saisie_.size())) return -1;
  return saisie_[static_cast<std::size_t>(Rang - 1)];
}

void TOrdresColonnes::SetOrdreSaisie(std::int32_t Numero, std::int32_t Rang) {
  if (saisie_.empty() || Rang < 1) return;
  Rang = std::min(Rang, static_cast<std::int32_t>(saisie_.size()));
  // Only this rank is overwritten and the others keep their columns. With three columns, rank 9
  // writes rank 3.
  saisie_[static_cast<std::size_t>(Rang - 1)] = Numero;
}

}  // namespace zem

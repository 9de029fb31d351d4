// The doubly linked list with positions from 1.

#include <gtest/gtest.h>

#include <vector>

#include "framework/controles/ListeChainee.h"

namespace zem {
namespace {

using namespace ListeChainee;

// The data of the list read forwards, checked against a backwards walk.
std::vector<int> Contenu(const TypeListeChainee* l) {
  // The backwards walk inserts at the front, so both vectors agree when the two chains of links
  // do. Each element needs its Donnee set to an int, since it is read without a null check.
  std::vector<int> avant, arriere;
  for (auto e = l->Premier; e; e = e->Suivant) avant.push_back(*static_cast<int*>(e->Donnee));
  for (auto e = l->Dernier; e; e = e->Precedent)
    arriere.insert(arriere.begin(), *static_cast<int*>(e->Donnee));
  EXPECT_EQ(avant, arriere);
  return avant;
}

// Makes six elements and links the first n, leaving the others loose for the test to insert.
// Elements must not end up in the list of another Liste: that list would free them and this
// destructor would delete them again.
struct Liste {
  int valeurs[6] = {10, 20, 30, 40, 50, 60};
  TypeListeChainee* l = Creer();
  TypeElementChaine* e[6];
  explicit Liste(int n) {
    for (int i = 0; i < 6; ++i) {
      e[i] = CreerElement();
      e[i]->Donnee = &valeurs[i];
    }
    for (int i = 0; i < n; ++i) Inserer(e[i], i + 1, l);
  }
  ~Liste() {
    // Loose elements belong to this object and linked ones to the list, so this sorting has to
    // come before Detruire, which frees what is still linked.
    for (int i = 0; i < 6; ++i)
      if (!Contient(e[i], l)) delete e[i];
    Detruire(l);
  }
};

// Positions below 1 insert at the front and positions past the end append, so no position is
// refused. The inserted element is the sixth, with the value 60.
TEST(ListeChainee, InsertingByPosition) {
  struct Cas {
    int n, position;
    std::vector<int> attendu;
  } cas[] = {
      {0, 1, {60}},         {0, 5, {60}},         {2, 3, {10, 20, 60}},  // past the end: appended
      {2, 2, {10, 60, 20}}, {2, 1, {60, 10, 20}}, {2, 0, {60, 10, 20}}, {3, 9, {10, 20, 30, 60}},
  };
  for (const Cas& c : cas) {
    Liste t(c.n);
    Inserer(t.e[5], c.position, t.l);
    EXPECT_EQ(Contenu(t.l), c.attendu) << c.n << " " << c.position;
    EXPECT_EQ(Nombre(t.l), c.n + 1);
  }
}

// Removes the first, the last, then the sole remaining element, since each moves a different end
// of the header. Removing does not free: the element is loose again and the fixture deletes it.
TEST(ListeChainee, RemovingMovesTheHeader) {
  {
    Liste t(3);
    Retirer(t.e[0], t.l);
    EXPECT_EQ(t.l->Premier, t.e[1]);
    EXPECT_EQ(t.e[0]->Suivant, nullptr);
    Retirer(t.e[2], t.l);
    EXPECT_EQ(t.l->Dernier, t.e[1]);
    EXPECT_EQ(Contenu(t.l), std::vector<int>{20});
    Retirer(t.e[1], t.l);
    EXPECT_EQ(t.l->Premier, nullptr);
    EXPECT_EQ(t.l->Dernier, nullptr);
    EXPECT_EQ(Nombre(t.l), 0);
  }
  {
    Liste t(3);
    TypeElementChaine* x = Extraire(2, t.l);
    EXPECT_EQ(x, t.e[1]);
    EXPECT_EQ(Contenu(t.l), (std::vector<int>{10, 30}));
    // Two elements are left, so position 3 is past the end; as with 0, nothing is extracted.
    EXPECT_EQ(Extraire(3, t.l), nullptr);
    EXPECT_EQ(Extraire(0, t.l), nullptr);
  }
}

TEST(ListeChainee, PositionsAndOtherLists) {
  Liste a(3), b(2);
  EXPECT_EQ(Position(a.e[2], a.l), 3);
  // Positions start at 1, which leaves 0 to mean that the element is not in the list.
  EXPECT_EQ(Position(a.e[0], b.l), 0);
  EXPECT_FALSE(Contient(a.e[0], b.l));
  EXPECT_EQ(ElementA(2, a.l), a.e[1]);
  EXPECT_EQ(ElementA(4, a.l), nullptr);
  // Removing an element of another list leaves both lists whole.
  Retirer(a.e[1], b.l);
  EXPECT_EQ(Contenu(a.l), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(Contenu(b.l), (std::vector<int>{10, 20}));
  // Inserting an element already in the list moves it.
  Inserer(a.e[2], 1, a.l);
  EXPECT_EQ(Contenu(a.l), (std::vector<int>{30, 10, 20}));
}

TEST(ListeChainee, DestroyingFreesEverythingAndClearsTheReference) {
  TypeListeChainee* l = Creer();
  // These elements carry no data, so the test counts them and does not read them through Contenu.
  for (int i = 0; i < 4; ++i) Inserer(CreerElement(), 1, l);
  DetruireElement(l->Premier, l);
  EXPECT_EQ(Nombre(l), 3);
  Detruire(l);
  EXPECT_EQ(l, nullptr);
  // The reference is null by now, and destroying it again must do nothing.
  Detruire(l);
  EXPECT_EQ(Nombre(nullptr), 0);
  TypeListeChainee* vide = nullptr;
  TypeElementChaine* e = CreerElement();
  Inserer(e, 1, vide);  // a list is made for it
  EXPECT_EQ(Nombre(vide), 1);
  Detruire(vide);
}

}  // namespace
}  // namespace zem

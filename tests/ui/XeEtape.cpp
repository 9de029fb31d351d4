// The step index of the wizards: which step is current, which are done.

#include <gtest/gtest.h>

#include <QLabel>

#include <vector>

#include "support/ApplicationEcrans.h"
#include "ui/controls/Etape.h"

namespace zem::tests {
namespace {

// The step index: the current step, those before it done, those after it
// to come.
TEST(Etape, TheCurrentStepIsShownWithThoseBeforeItDone) {
  ApplicationEcrans();
  TEtape e;
  e.DefinirEtapes({"Un", "Deux", "Trois"});
  using E = TEtape::TEtat;
  struct Cas {
    int niveau;
    std::vector<E> etats;
  };
  const Cas cas[] = {
      {0, {E::AVenir, E::AVenir, E::AVenir}},
      {1, {E::Courante, E::AVenir, E::AVenir}},
      {2, {E::Faite, E::Courante, E::AVenir}},
      {4, {E::Faite, E::Faite, E::Faite}},
      {-1, {E::AVenir, E::AVenir, E::AVenir}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.niveau);
    e.SetNiveau(c.niveau);
    std::vector<E> etats;
    for (int i = 1; i <= e.NombreEtapes(); ++i) etats.push_back(e.Etat(i));
    EXPECT_EQ(etats, c.etats);
    EXPECT_EQ(e.Titre(2)->text(), QStringLiteral("Deux"));
  }
  EXPECT_EQ(e.Titre(0), nullptr);
  EXPECT_EQ(e.Titre(4), nullptr);
}

}  // namespace
}  // namespace zem::tests

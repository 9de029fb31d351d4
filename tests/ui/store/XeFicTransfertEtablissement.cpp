// The choice of the transfer between two establishments: the dialog with
// two choices that the transfer asks through its hook, its texts, the first
// choice checked, and the answer for each way it is closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinTransfertEtablissement.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeNCheckBox.h"

namespace zem::tests {
namespace {

TEST(TransfertEtablissement, TheTransfersChoiceIsTheDialogWithTwoChoices) {
  // The test goes through the hook that the transfer itself calls, not through the dialog's class.
  const auto& choisir = WinTransfertEtablissement::Services.ChoisirEntreDeux;
  ASSERT_TRUE(choisir) << "the screens install the transfer's choice";
  // What to click before closing, the button that closes, and the answer expected: 1 or 2 for the
  // choice kept, 0 when cancelled, whatever was checked.
  struct Cas {
    const char* quoi;
    std::vector<std::string> clics;
    int bouton;
    int attendu;
  } const cas[] = {
      {"the first choice validated as it stands", {}, XeBOK, 1},
      {"the second choice validated", {"1"}, XeBOK, 2},
      {"the second choice, then cancelled", {"1"}, XeBCancel, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    std::vector<std::string> vus;
    // Set before the dialog is opened, since the call below waits until it closes. The locals
    // captured by reference are still alive then.
    SurFenetreModale([&](QWidget* w) {
      auto* d = dynamic_cast<TXeCustomNCheckBox*>(w);
      ASSERT_NE(d, nullptr);
      for (QLabel* l : {d->LabelTitreMessage, d->LabelMessage})
        if (!l->isHidden()) vus.push_back(DepuisQString(l->text()));
      // The elements are named by their rank from 0, while the answer counts from 1: clicking "1"
      // gives 2.
      for (int i = 0; i < d->NombreElements(); ++i)
        if (const TXeCustomCBRB* e = d->Element(std::to_string(i)))
          vus.push_back(e->Caption() + (e->Checked() ? " [x]" : " [ ]"));
      // The clicks come after the texts are noted, so the states seen are those at opening.
      for (const std::string& n : c.clics) d->Element(n)->click();
      d->Bouton(c.bouton)->click();
    });
    EXPECT_EQ(choisir("Fusionner les 2 établissements", "Quel établissement conserver ?",
                      "Collège A - 0750001A", "Collège B - 0750002B"),
              c.attendu);
    // The same in all three cases: the first choice starts checked.
    EXPECT_EQ(vus, (std::vector<std::string>{"Fusionner les 2 établissements",
                                             "Quel établissement conserver ?",
                                             "Collège A - 0750001A [x]",
                                             "Collège B - 0750002B [ ]"}));
  }
}

}  // namespace
}  // namespace zem::tests

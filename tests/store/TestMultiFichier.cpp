// The list of the open bases' files: its entries by base number, the loaded
// and modified states and what is told of their changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/MultiFichier.h"

namespace zem {
namespace {

TEST(MultiFichier, EntriesStatesAndWhatIsTold) {
  TMultiFichier liste;
  std::vector<std::string> journal;
  liste.SurChargement = [&](std::int32_t i, bool v) {
    journal.push_back("charge " + std::to_string(i) + (v ? "+" : "-"));
  };
  liste.SurModification = [&](std::int32_t i, bool v) {
    journal.push_back("modifie " + std::to_string(i) + (v ? "+" : "-"));
  };
  EXPECT_EQ(liste.IndiceBaseCourante(), -1);
  EXPECT_EQ(liste.SupprimerFichier(0), 3);
  liste.AjouterFichier();
  liste.AjouterFichier();
  EXPECT_EQ(liste.NombreFichiers(), 2);
  EXPECT_EQ(liste.IndiceBaseCourante(), 1);

  // A base that is not loaded cannot be modified.
  liste.SetModifie(0, true);
  EXPECT_FALSE(liste.BaseModifiee(0));
  liste.SetNomFichier(0, "Lycee.ZEM");
  liste.SetRepertoire(0, "/bases/");
  liste.SetCharge(0, true);
  liste.SetCharge(0, true);  // no change, nothing told
  liste.SetModifie(0, true);
  EXPECT_TRUE(liste.BaseChargee(0));
  EXPECT_TRUE(liste.BaseModifiee(0));
  // Unloading clears the modified state first.
  liste.SetCharge(0, false);
  EXPECT_FALSE(liste.BaseModifiee(0));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"charge 0+", "modifie 0+", "modifie 0-", "charge 0-"}));

  // Out of range: nothing, empty answers.
  liste.SetCharge(7, true);
  liste.SetNomFichier(-1, "x");
  EXPECT_FALSE(liste.BaseChargee(7));
  EXPECT_EQ(liste.NomFichierBase(7), "");
  EXPECT_EQ(liste.RepertoireBase(-1), "");
  EXPECT_EQ(liste.SupprimerFichier(2), 2);

  // Removing unloads first.
  liste.SetCharge(1, true);
  journal.clear();
  EXPECT_EQ(liste.SupprimerFichier(1), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"charge 1-"}));
  EXPECT_EQ(liste.NombreFichiers(), 1);
  EXPECT_EQ(liste.IndiceBaseCourante(), 0);
  EXPECT_EQ(liste.NomFichierBase(0), "Lycee.ZEM");
  EXPECT_EQ(liste.RepertoireBase(0), "/bases/");
}

}  // namespace
}  // namespace zem

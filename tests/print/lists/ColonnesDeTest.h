#pragma once
// What the list prints' tests share: the message box answered, the column
// table made with its default records and titles, the work group of the
// print current; all put back afterwards.

#include <gtest/gtest.h>

#include <cstdint>

#include "app/noyau/WinAffichage.h"
#include "support/ReponsesScriptees.h"
#include "ui/lists/WinColon.h"

namespace zem::tests {

class ColonnesDeTest : public ::testing::Test {
 protected:
  explicit ColonnesDeTest(std::uint8_t groupe) : groupeImpression_(groupe) {}
  ReponsesScriptees reponses_;
  void SetUp() override {
    reponses_.ReponseParDefaut(mrOk);
    WinColon::CreerTableColonnes(true);
    WinColon::TraduireTitresColonnes();
    groupe_ = WinAffichage::GroupeDeTravailCourant;
    WinAffichage::GroupeDeTravailCourant = groupeImpression_;
  }
  void TearDown() override {
    WinAffichage::GroupeDeTravailCourant = groupe_;
    WinColon::LibererTableColonnes();
  }

 private:
  std::uint8_t groupeImpression_, groupe_ = 0;
};

}  // namespace zem::tests

// Switching the current base to another open base and back.

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/relations/WinMultiBases.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

class BaseCourante : public ::testing::Test {
 protected:
  void SetUp() override {
    profondeur_ = WinMultiBases::NombreBasesSauvees();
    NetBase::BaseCourante = 0;
  }
  void TearDown() override {
    EXPECT_EQ(WinMultiBases::NombreBasesSauvees(), profondeur_);
    NetBase::BaseCourante = 0;
  }
  std::size_t profondeur_ = 0;
};

TEST_F(BaseCourante, SaveAndRestoreArePairedLastInFirstOut) {
  NetBase::BaseCourante = 3;
  WinMultiBases::SauverBaseCourante();
  NetBase::BaseCourante = 7;
  WinMultiBases::SauverBaseCourante();
  NetBase::BaseCourante = 12;
  WinMultiBases::RestaurerBaseCourante();
  EXPECT_EQ(NetBase::BaseCourante, 7);
  WinMultiBases::RestaurerBaseCourante();
  EXPECT_EQ(NetBase::BaseCourante, 3);
  // An empty stack leaves the current base alone.
  NetBase::BaseCourante = 5;
  WinMultiBases::RestaurerBaseCourante();
  EXPECT_EQ(NetBase::BaseCourante, 5);
}

TEST_F(BaseCourante, GuardRestoresOnEveryPath) {
  struct Cas {
    const char* Nom;
    bool Exception;
    bool Imbrique;
  };
  for (const Cas c : {Cas{"normal end", false, false}, Cas{"exception", true, false},
                      Cas{"nested, normal end", false, true}, Cas{"nested, exception", true, true}}) {
    SCOPED_TRACE(c.Nom);
    NetBase::BaseCourante = 2;
    try {
      WinMultiBases::TVisiteBase visite(1);
      EXPECT_EQ(NetBase::BaseCourante, 1);
      if (c.Imbrique) {
        WinMultiBases::TVisiteBase interieure(9);
        EXPECT_EQ(NetBase::BaseCourante, 9);
        // The visited code may switch again without bracketing: still restored.
        NetBase::BaseCourante = 30;
        if (c.Exception) throw std::runtime_error("échec");
      }
      if (c.Exception) throw std::runtime_error("échec");
      if (c.Imbrique) {
        EXPECT_EQ(NetBase::BaseCourante, 1);
      }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(NetBase::BaseCourante, 2);
    EXPECT_EQ(WinMultiBases::NombreBasesSauvees(), profondeur_);
  }
}

TEST_F(BaseCourante, GuardWithoutBaseOnlySaves) {
  NetBase::BaseCourante = 4;
  {
    WinMultiBases::TVisiteBase garde;
    EXPECT_EQ(NetBase::BaseCourante, 4);
    NetBase::BaseCourante = 6;
  }
  EXPECT_EQ(NetBase::BaseCourante, 4);
}

}  // namespace
}  // namespace zem::tests

// The correspondences of a merge or of an old-format read, and the stack of
// the commands in progress.

#include <gtest/gtest.h>

#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

TEST(Correspondances, AreKeptPerBaseAndPerTableOnceEach) {
  int tableA = 0, tableB = 0;
  NetBase::BaseCourante = 2;
  std::uint32_t r = 5;
  EXPECT_FALSE(WinTranslation::MemoriserCorrespondance(&tableA, 5, 50));  // no store yet
  WinTranslation::Creer();
  EXPECT_TRUE(WinTranslation::MemoriserCorrespondance(&tableA, 5, 50));
  EXPECT_FALSE(WinTranslation::MemoriserCorrespondance(&tableA, 5, 51));  // kept as it was
  EXPECT_TRUE(WinTranslation::MemoriserCorrespondance(&tableB, 5, 7));
  EXPECT_TRUE(WinTranslation::TraduireReference(r, &tableA));
  EXPECT_EQ(r, 50u);
  r = 5;
  EXPECT_TRUE(WinTranslation::TraduireReference(r, &tableB));
  EXPECT_EQ(r, 7u);
  r = 6;
  EXPECT_FALSE(WinTranslation::TraduireReference(r, &tableA));
  EXPECT_EQ(r, 6u);
  // Another base has its own store.
  NetBase::BaseCourante = 3;
  r = 5;
  EXPECT_FALSE(WinTranslation::TraduireReference(r, &tableA));
  NetBase::BaseCourante = 2;
  WinTranslation::Creer();  // afresh
  r = 5;
  EXPECT_FALSE(WinTranslation::TraduireReference(r, &tableA));
  WinTranslation::Liberer();
  EXPECT_FALSE(WinTranslation::MemoriserCorrespondance(&tableA, 5, 50));
  NetBase::BaseCourante = 0;
}

TEST(Commandes, StackTheCommandsInProgress) {
  EXPECT_EQ(WinTraitement::CommandeCourante(), 0u);
  WinTraitement::EmpilerCommande(0x80040000);
  WinTraitement::EmpilerCommande(0x80040100);
  EXPECT_EQ(WinTraitement::Commandes(), (std::vector<std::uint32_t>{0x80040000, 0x80040100}));
  EXPECT_EQ(WinTraitement::CommandeCourante(), 0x80040100u);
  WinTraitement::DepilerTraitement();
  WinTraitement::DepilerTraitement();
  WinTraitement::DepilerTraitement();  // nothing left: nothing happens
  EXPECT_TRUE(WinTraitement::Commandes().empty());
}

}  // namespace
}  // namespace zem::tests

// The head-count columns follow the students management once it is
// switched in the general preferences: the classes list's typed and
// computed head counts while students are managed, its one head count
// otherwise; the groups' typed and computed ones.

#include <gtest/gtest.h>

#include <cstdint>

#include "app/noyau/WinAffichage.h"
#include "calendar/ecrans/FicParamPrefGenerales.h"
#include "model/relations/WinRelat.h"
#include "store/Traces.h"
#include "ui/menu/FicResso.h"
#include "model/relations/WinPreference.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinColon.h"

namespace zem::tests {
namespace {

bool Affichable(std::uint8_t genre, const char* nom) {
  const TColonneListe* c = WinColon::ChercherColonne(3, genre, nom);
  EXPECT_NE(c, nullptr) << nom;
  return c && (c->Options & WinColon::OptionAffichable) != 0;
}

TEST(ColonnesEffectifs, FollowTheStudentsManagementOnceSwitched) {
  EcoleGrilles e;
  ASSERT_TRUE(FicParamPrefGenerales::Services.AdapterColonnesEffectifs);
  const std::uint8_t classes = WinColon::GenreDuType(WinColon::TTypeListe::Classes);
  const std::uint8_t groupes = WinColon::GenreDuType(WinColon::TTypeListe::Groupes);
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  for (const bool eleves : {true, false, true}) {
    infos.GererEleves = eleves ? 1 : 0;
    FicParamPrefGenerales::Services.AdapterColonnesEffectifs();
    EXPECT_EQ(Affichable(classes, "ColClasseEff"), !eleves) << eleves;
    EXPECT_EQ(Affichable(classes, "ColClasseEffSaisi"), eleves) << eleves;
    EXPECT_EQ(Affichable(classes, "ColClasseEffCalcule"), eleves) << eleves;
    EXPECT_FALSE(Affichable(groupes, "ColGroupeEff"));
    EXPECT_TRUE(Affichable(groupes, "ColGroupeEffSaisi"));
    EXPECT_TRUE(Affichable(groupes, "ColGroupeEffCalcule"));
  }
}

// A print form's resource choice reads the relation's second name only while
// the current list keeps a selection.
TEST(TexteSelectionImpression, TheSecondNameOfTheRelationWhileTheListKeepsASelection) {
  WinRelat::CreerStockRelations();
  TRelationAncienne relation{};
  relation.Nom1 = "Dupont";
  relation.Nom2 = "3A";
  *WinRelat::StockRelations() = relation;
  TListeNumeros& selection =
      WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Selection;
  Traces::ViderListe(selection);
  EXPECT_EQ(FicResso::TexteSelectionImpression(), "") << "no selection kept";
  Traces::InsererTrie(1, selection);
  EXPECT_EQ(FicResso::TexteSelectionImpression(), "3A");
  Traces::ViderListe(selection);
  WinRelat::DetruireStockRelations();
}

}  // namespace
}  // namespace zem::tests

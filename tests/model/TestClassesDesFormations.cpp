// The formations each class follows: the pairs a link may hold, the walks
// from a class and from a formation, the file layouts, and what the
// deletion of a class or a formation takes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMEF.h"

namespace zem::tests {
namespace {

namespace CM = WinRelationClasseMEF;
using Numeros = std::vector<std::uint32_t>;

class ClassesDesFormations : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    for (const char* code : {"10110", "10210"}) {
      ASSERT_TRUE(WinMEF::CreerMEF(code, "001", code, std::string("Formation ") + code, false));
      mefs_.push_back(WinMEF::Unite().NumeroCourant());
    }
  }
  static Numeros MEFDe(std::uint32_t classe) {
    Numeros v;
    CM::ParcourirMEFDeLaClasse(classe, [&] {
      v.push_back(WinMEF::Unite().NumeroCourant());
      return false;
    });
    return v;
  }
  static Numeros ClassesDe(std::uint32_t mef) {
    Numeros v;
    CM::ParcourirClassesDuMEF(mef, [&] {
      v.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    return v;
  }
  Numeros mefs_;
};

TEST_F(ClassesDesFormations, APairIsHeldOnceAndWalkedFromEitherSide) {
  const std::uint32_t a = mefs_[0], b = mefs_[1];
  struct Cas {
    const char* nom;
    std::uint32_t classe, mef;
    bool reussi;
  };
  const Cas cas[] = {
      {"a class and a formation", e_.c6A, a, true},
      {"a second formation", e_.c6A, b, true},
      {"another class", e_.c5B, a, true},
      {"the same pair", e_.c6A, a, false},
      {"the default class", WinClasse::NumeroClasseParDefaut(), a, false},
      {"no formation", e_.c5B, 999, false},
      {"a part as a class", e_.anglais + 1000, a, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(CM::CreerRelationClasseMEF(c.classe, c.mef), c.reussi);
  }
  EXPECT_EQ(CM::NombreDeRelationsClasseMEF(), 3u);
  EXPECT_EQ(MEFDe(e_.c6A), (Numeros{a, b}));
  EXPECT_EQ(ClassesDe(a), (Numeros{std::min(e_.c6A, e_.c5B), std::max(e_.c6A, e_.c5B)}));
  EXPECT_TRUE(CM::ExisteRelationClasseMEF(e_.c5B, a));
  EXPECT_FALSE(CM::ExisteRelationClasseMEF(e_.c5B, b));
  // A walk's action may delete the link it visits.
  CM::ParcourirMEFDeLaClasse(e_.c6A, [] { return !CM::SupprimerRelationClasseMEFCourante(false); });
  EXPECT_EQ(MEFDe(e_.c6A), Numeros{});
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(ClassesDesFormations, DeletingAClassOrAFormationTakesItsLinks) {
  for (const std::uint32_t m : mefs_)
    for (const std::uint32_t c : {e_.c6A, e_.c5B}) ASSERT_TRUE(CM::CreerRelationClasseMEF(c, m));
  ASSERT_TRUE(WinMEF::SupprimerMEF(mefs_[0], false));
  EXPECT_EQ(MEFDe(e_.c6A), Numeros{mefs_[1]});
  ASSERT_TRUE(WinClasse::SupprimerClasse(e_.c6A, false));
  EXPECT_EQ(ClassesDe(mefs_[1]), Numeros{e_.c5B});
  EXPECT_EQ(CM::NombreDeRelationsClasseMEF(), 1u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(ClassesDesFormations, ALinkIsReadAtItsOffsetsAndOldFilesTranslateTheirFormations) {
  const auto fichier = [](std::uint32_t classe, std::uint32_t mef) {
    OctetsArticle f(CM::TailleFichier);
    f.Entier(0, 4).Entier(4, classe).Entier(8, mef);
    return f;
  };
  const std::uint32_t classe = IdentDans("CLASSE", e_.c5B), mef = WinMEF::IdentMEF(mefs_[1]);
  const TDisposition& d = CM::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 9, 2));
  TRelationClasseMEF r{};
  const OctetsArticle f = fichier(classe, mef);
  ASSERT_TRUE(CM::Unite().Lire(d, f.data(), &r, 0x10, 0));
  EXPECT_EQ(r.Classe, e_.c5B);
  EXPECT_EQ(r.MEF, mefs_[1]);
  std::vector<std::uint8_t> ecrit(CM::TailleFichier, 0);
  ASSERT_TRUE(CM::Unite().Ecrire(&r, ecrit.data(), 0, 4));
  EXPECT_EQ(ecrit, f.Octets());
  EXPECT_FALSE(CM::Unite().Lire(d, fichier(classe, 999).data(), &r, 0, 0));

  // Before version 10: the class by its place in the old resource table,
  // the formation by its place in its section, translated once the base is
  // read; a place of another kind leaves the link out.
  WinTranslation::CreerSiAbsent();
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinClasse::Unite().Handle(), 2, e_.c5B));
  OctetsArticle a(8), autre(8), perdu(8);
  a.Entier(0, 2).Entier(4, 1);
  autre.Entier(0, 7).Entier(4, 1);
  perdu.Entier(0, 2).Entier(4, 5);
  LireAncienFormat(Fichier("ClassesMEF.old"), Version::Creer("ZEM", 9, 0, 0, 0), {a, autre, perdu},
                   &CM::LireRelationsClasseMEFAncienFormat);
  EXPECT_EQ(CM::NombreDeRelationsClasseMEF(), 2u);
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinMEF::Unite().Handle(), 1, mefs_[0]));
  CM::TraduireMEFRelationsClasseMEF();
  EXPECT_EQ(MEFDe(e_.c5B), Numeros{mefs_[0]});
  EXPECT_EQ(CM::NombreDeRelationsClasseMEF(), 1u);
  WinTranslation::Liberer();

  // From version 10 the formations are named by their Idents and are kept
  // once the base is read.
  LireAncienFormat(Fichier("ClassesMEF10.old"), Version::Creer("ZEM", 10, 0, 0, 0),
                   {fichier(IdentDans("CLASSE", e_.c6A), mef)},
                   &CM::LireRelationsClasseMEFAncienFormat);
  CM::TraduireMEFRelationsClasseMEF();
  EXPECT_EQ(MEFDe(e_.c6A), Numeros{mefs_[1]});
  EXPECT_EQ(MEFDe(e_.c5B), Numeros{mefs_[0]});
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests

// The row sources: the rows of the courses built once, kept while nothing
// changes, built again only for the courses a notice names when it covers
// every change since, every one otherwise; the order by the sort columns.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/courses/WinCours.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/SourceLignes.h"

namespace zem::tests {
namespace {

struct EcoleSource : EcoleGrilles {
  std::uint32_t X = 0, Y = 0, Z = 0;
  EcoleSource() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}}, 4, C::Pose);
    Y = Cours(Maths, 3, AB, {{L::Classe, c5B}});
    Z = Cours(Maths, 1, AB, {{L::Professeur, Bernard}, {L::Classe, c5B}}, 8, C::Pose);
  }
  static void Duree(std::uint32_t cours, std::int32_t duree) {
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::Unite().Tampon()->Duree = duree;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
};

std::uint64_t Compteur() { return NetBase::Modification(NetBase::BaseCourante); }

TEST(SourceCours, RowsAreBuiltOnceThenOnlyWhatChanged) {
  EcoleSource e;
  TSourceCours s(11, 1);  // by teacher, then duration
  ASSERT_TRUE(s.Actualiser());
  const std::uint32_t n = C::NombreDeCours();
  ASSERT_EQ(s.Nombre(), n);
  const auto l = [&](std::uint32_t c) { return *s.LigneDe(c); };
  // The three courses are alike in what the order puts first.
  const auto devant = [](const TLigneCours& x) {
    return std::tuple(x.StatutCours, x.DansDomaine, x.EstExtrait);
  };
  ASSERT_EQ(devant(l(e.X)), devant(l(e.Y)));
  ASSERT_EQ(devant(l(e.X)), devant(l(e.Z)));
  // Bernard before Dupont, then the course without teacher.
  EXPECT_LT(s.RangDe(e.Z), s.RangDe(e.X));
  EXPECT_LT(s.RangDe(e.X), s.RangDe(e.Y));
  EXPECT_EQ(s.Numero(s.RangDe(e.Y)), e.Y);
  const std::uint64_t construites = s.LignesConstruites();
  EXPECT_EQ(construites, n);
  // Nothing moved: nothing built.
  EXPECT_FALSE(s.Actualiser());
  EXPECT_EQ(s.LignesConstruites(), construites);
  // A change and the notice of its course: that row alone.
  std::uint64_t avant = Compteur();
  EcoleSource::Duree(e.Y, 5);
  s.Signaler({e.Y}, avant, Compteur());
  EXPECT_TRUE(s.Actualiser());
  EXPECT_EQ(s.LignesConstruites(), construites + 1);
  EXPECT_EQ(l(e.Y).Cle2, 5);
  // A change nobody tells: every row.
  EcoleSource::Duree(e.X, 7);
  EXPECT_TRUE(s.Actualiser());
  EXPECT_EQ(s.LignesConstruites(), construites + 1 + n);
  EXPECT_EQ(l(e.X).Cle2, 7);
  // A notice that leaves a change out: every row too.
  EcoleSource::Duree(e.Z, 4);
  avant = Compteur();
  EcoleSource::Duree(e.Y, 6);
  s.Signaler({e.Y}, avant, Compteur());
  EXPECT_TRUE(s.Actualiser());
  EXPECT_EQ(s.LignesConstruites(), construites + 1 + 2 * n);
  EXPECT_EQ(l(e.Z).Cle2, 4);
}

TEST(SourceCours, OtherColumnsSortTheRowsAgain) {
  EcoleSource e;
  TSourceCours s(11, 1);
  s.Actualiser();
  s.DefinirColonnes(1, 11);  // by duration
  EXPECT_TRUE(s.Actualiser());
  EXPECT_LT(s.RangDe(e.Z), s.RangDe(e.X));
  EXPECT_LT(s.RangDe(e.X), s.RangDe(e.Y));
  std::vector<std::uint32_t> ordre(s.Ordre());
  EXPECT_EQ(ordre.size(), s.Nombre());
  EXPECT_EQ(s.Ligne(0), nullptr);
  EXPECT_EQ(s.RangDe(999999), 0u);
}

}  // namespace
}  // namespace zem::tests

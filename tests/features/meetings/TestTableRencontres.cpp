// The columns and rows of a whole session's planning and table: teachers
// grouped by room or not, filtered by class, one row per family met
// together, and every meeting of a teacher with a family in its cell.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/meetings/RencontresDeTest.h"
#include "features/meetings/WinTableRencontre.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {
namespace table_rencontres {

namespace T = WinTableRencontre;
namespace R = WinRencontre;

constexpr std::int32_t Soir = 17 * 60;

// Teachers Alain, Bruno, Chloé, Denis; rooms "A1" (Chloé and Alain) and "Z9"
// (Bruno); Denis has no room.
class TableRencontres : public RencontresDeTest {
 protected:
  void SetUp() override {
    RencontresDeTest::SetUp();
    denis_ = Prof("Denis");
    chloe_ = Prof("Chloé");
    bruno_ = Prof("Bruno");
    alain_ = Prof("Alain");
    session_ = Session(Soir, 120, 10);
    ASSERT_TRUE(WinSalle::CreerSalle("Z9"));
    z9_ = WinSalle::Unite().NumeroCourant();
    ASSERT_TRUE(WinSalle::CreerSalle("A1"));
    a1_ = WinSalle::Unite().NumeroCourant();
    namespace SPS = WinRelationSessionRencontreProfSalle;
    ASSERT_TRUE(SPS::CreerRelationSessionRencontreProfSalle(chloe_, a1_, session_));
    ASSERT_TRUE(SPS::CreerRelationSessionRencontreProfSalle(alain_, a1_, session_));
    ASSERT_TRUE(SPS::CreerRelationSessionRencontreProfSalle(bruno_, z9_, session_));
    eve_ = Eleve("Eve", 2, parentsEve_);
    zoe_ = Eleve("Zoé", 1, parentsZoe_);
  }
  std::string Profs(const std::vector<TColonneProfesseurRencontre>& c) {
    std::string s;
    for (const auto& x : c) {
      if (!s.empty()) s += ',';
      s += WinProfesseur::Unite().Vue()[x.Professeur].Nom.str();
    }
    return s;
  }
  std::uint32_t denis_ = 0, chloe_ = 0, bruno_ = 0, alain_ = 0, session_ = 0, z9_ = 0, a1_ = 0;
  std::uint32_t eve_ = 0, zoe_ = 0;
  std::vector<std::uint32_t> parentsEve_, parentsZoe_;
};

TEST_F(TableRencontres, ColumnsByRoomOrByNameAndFilteredByClass) {
  for (const std::uint32_t p : {denis_, chloe_, bruno_, alain_}) Rencontre(session_, eve_, p, parentsEve_);
  // Grouped: A1 (Alain, Chloé), then Z9 (Bruno), and Denis under the default
  // room wherever its name sorts.
  auto c = T::ColonnesProfesseurs(session_, 0, true);
  ASSERT_EQ(c.size(), 4u);
  const std::uint32_t defaut = WinSalle::NumeroSalleParDefaut();
  std::string attendu;
  {
    // The default room's place among the rooms by name decides where Denis goes.
    const bool avant = Xi::RangDe(WinSalle::Unite().Handle(), defaut, WinSalle::IndexNom) <
                       Xi::RangDe(WinSalle::Unite().Handle(), a1_, WinSalle::IndexNom);
    attendu = avant ? "Denis,Alain,Chloé,Bruno" : "Alain,Chloé,Bruno,Denis";
  }
  EXPECT_EQ(Profs(c), attendu);
  for (const auto& x : c)
    if (x.Professeur == denis_) {
      EXPECT_EQ(x.Salle, defaut);
    }
  // Alain and Chloé share A1: Alain has one after him, Chloé one before.
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (c[i].Professeur == alain_) {
      EXPECT_EQ(T::NombreDeColonnesMemeSalle(c, i, false), 1);
      EXPECT_EQ(T::NombreDeColonnesMemeSalle(c, i, true), 0);
    }
    if (c[i].Professeur == chloe_) {
      EXPECT_EQ(T::NombreDeColonnesMemeSalle(c, i, true), 1);
    }
  }
  // Not grouped: by name.
  EXPECT_EQ(Profs(T::ColonnesProfesseurs(session_, 0, false)), "Alain,Bruno,Chloé,Denis");
  // The class filter keeps out the teachers who only meet other classes.
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  const std::uint32_t c6A = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::CreerClasse("5B"));
  const std::uint32_t c5B = WinClasse::Unite().NumeroCourant();
  const std::uint32_t r = Rencontre(session_, zoe_, bruno_, parentsZoe_);
  ASSERT_TRUE(R::AllerALaRencontre(r));
  ASSERT_TRUE(R::ModifierPointeurClasseRencontreCourante(c6A));
  EXPECT_EQ(Profs(T::ColonnesProfesseurs(session_, c6A, false)), "Bruno");
  EXPECT_TRUE(T::ColonnesProfesseurs(session_, c5B, false).empty());
}

TEST_F(TableRencontres, RowsPerFamilyAndEveryMeetingOfACell) {
  std::vector<std::uint32_t> parentsLuc;
  const std::uint32_t luc = Eleve("Luc", 2, parentsLuc);
  // Eve's parents together, twice with Alain; Luc's parents apart.
  const std::uint32_t a = Rencontre(session_, eve_, alain_, parentsEve_);
  const std::uint32_t b = Rencontre(session_, eve_, alain_, parentsEve_);
  const std::uint32_t c = Rencontre(session_, eve_, bruno_, parentsEve_);
  const std::uint32_t d = Rencontre(session_, luc, alain_, {parentsLuc[0]});
  const std::uint32_t e = Rencontre(session_, luc, alain_, {parentsLuc[1]});
  ASSERT_TRUE(Placer(a, Pose, Soir + 10));
  ASSERT_TRUE(Placer(b, Pose, Soir + 40));
  const TTableRencontres t = T::ConstruireTable(session_, 0, false);
  ASSERT_EQ(t.Colonnes.size(), 2u);
  ASSERT_EQ(t.Lignes.size(), 3u);
  // By student name: Eve, then Luc's two rows.
  EXPECT_EQ(t.Lignes[0].Eleve, eve_);
  EXPECT_EQ(t.Lignes[0].NomEleve, "Eve E");
  EXPECT_EQ(t.Lignes[0].Responsable2, parentsEve_[1]);
  EXPECT_EQ(t.Lignes[0].RencontresDeLaColonne(0), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(t.Lignes[0].RencontresDeLaColonne(1), (std::vector<std::uint32_t>{c}));
  // Both meetings show, the one not placed without time.
  EXPECT_EQ(T::TexteCellule(t.Lignes[0].RencontresDeLaColonne(0)), "17:10 / 17:40");
  EXPECT_EQ(T::TexteCellule(t.Lignes[0].RencontresDeLaColonne(1)), "");
  EXPECT_EQ(t.Lignes[1].Eleve, luc);
  EXPECT_EQ(t.Lignes[2].Eleve, luc);
  EXPECT_EQ(t.Lignes[1].Responsable2, 0u);
  // Each parent's meeting in his own row only.
  std::vector<std::uint32_t> vus = t.Lignes[1].RencontresDeLaColonne(0);
  const auto autres = t.Lignes[2].RencontresDeLaColonne(0);
  ASSERT_EQ(vus.size(), 1u);
  ASSERT_EQ(autres.size(), 1u);
  vus.push_back(autres[0]);
  std::sort(vus.begin(), vus.end());
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{d, e}));
  EXPECT_TRUE(t.Lignes[1].RencontresDeLaColonne(1).empty());
}

TEST_F(TableRencontres, HomonymsKeepTheirRows) {
  // Two students "Martin E" whose parents bear the same name at two
  // addresses.
  const std::uint32_t x = EleveDeTest("Martin", "E", EncodeDate(2012, 3, 1));
  const std::uint32_t y = EleveDeTest("Martin", "E", EncodeDate(2012, 9, 9));
  ASSERT_TRUE(WinResponsable::CreerResponsable("Martin", "Anne", "1 rue Haute", 4));
  const std::uint32_t p1 = WinResponsable::Unite().NumeroCourant();
  ASSERT_TRUE(WinResponsable::CreerResponsable("Martin", "Anne", "2 rue Basse", 4));
  const std::uint32_t p2 = WinResponsable::Unite().NumeroCourant();
  Rencontre(session_, x, alain_, {p1});
  Rencontre(session_, y, alain_, {p2});
  const TTableRencontres t = T::ConstruireTable(session_, 0, false);
  ASSERT_EQ(t.Lignes.size(), 2u);
  EXPECT_EQ(t.Lignes[0].NomEleve, t.Lignes[1].NomEleve);
  EXPECT_EQ(t.Lignes[0].NomResponsable1, t.Lignes[1].NomResponsable1);
  EXPECT_NE(t.Lignes[0].Eleve, t.Lignes[1].Eleve);
}

TEST(PlanningRencontres, LinesFallOnTheClock) {
  struct Cas {
    std::int32_t debut, ligne;
    int type;
  };
  // A session from 8:50: the first full line at 9:00 (row 10), half lines
  // every five minutes, ticks between.
  for (const Cas& c : {Cas{8 * 60 + 50, 10, 0}, Cas{8 * 60 + 50, 0, 1}, Cas{8 * 60 + 50, 5, 1},
                       Cas{8 * 60 + 50, 25, 0}, Cas{8 * 60 + 50, 3, 2}, Cas{17 * 60, 0, 0},
                       Cas{17 * 60, 15, 0}, Cas{17 * 60, 20, 1}, Cas{17 * 60 + 7, 8, 0}})
    EXPECT_EQ(T::SeparateurPlanning(c.debut, c.ligne), c.type) << c.debut << " " << c.ligne;
  // 9:59 of a session past 10:00 carries the hour's red line; the session's
  // last minute does not, nor any other minute.
  EXPECT_TRUE(T::FinDHeure(9 * 60 + 59, 9 * 60, 120));
  EXPECT_FALSE(T::FinDHeure(10 * 60 + 59, 9 * 60, 120));
  EXPECT_FALSE(T::FinDHeure(9 * 60 + 58, 9 * 60, 120));
}

}  // namespace table_rencontres
}  // namespace zem::tests

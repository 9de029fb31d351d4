// The stale computed values of the resources: marks placed once however
// often, a refresh at the first read only, the resources linked to a class
// or a part marked with it, the marks of a course's resources, a genre byte
// that names no kind refused, a new base starting with no mark; and the
// occupancy computed again when a course changed and its resources were
// marked.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CoursDeLEcoleDeTest.h"
#include "OutilsTables.h"
#include "SallesDeTest.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"

namespace zem::tests {
namespace {

namespace MAJ = WinMAJRessource;
namespace Occ = WinTauxOccupation;
using GR = TGenreRessource;

class MarquesRessources : public CoursDeLEcoleDeTest {
 protected:
  void SetUp() override {
    CoursDeLEcoleDeTest::SetUp();
    ASSERT_TRUE(MAJ::MarquesInitialisees());
    Vider();
    // Every refresh of a teacher counted by its half-days step.
    MAJ::Services.CompterDemiJourneesAbsenceProfesseurCourant = [this] { ++refreshs_; };
  }
  void TearDown() override {
    MAJ::Services = {};
    CoursDeLEcoleDeTest::TearDown();
  }
  // The stale set emptied.
  static void Vider() { MAJ::InitialiserMarques(); }
  static std::vector<std::uint32_t> Marquees(GR genre) {
    std::vector<std::uint32_t> v;
    TUniteTable* u = WinRessource::UniteRessource(genre);
    u->Parcourir(0, [&] {
      if (MAJ::EstMarquee(genre, u->NumeroCourant())) v.push_back(u->NumeroCourant());
      return false;
    });
    return v;
  }
  int refreshs_ = 0;
};

TEST_F(MarquesRessources, AResourceMarkedTwiceIsRefreshedOnceAtItsFirstRead) {
  EXPECT_TRUE(MAJ::MarquerRessource(OctetDe(GR::Professeur), dupont_));
  EXPECT_TRUE(MAJ::MarquerRessource(OctetDe(GR::Professeur), dupont_));
  EXPECT_EQ(MAJ::NombreMarquees(GR::Professeur), 1u);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  (void)WinProfesseur::OccupationPondereeProfesseurCourant();
  (void)WinProfesseur::AHEProfesseurCourant();
  EXPECT_EQ(refreshs_, 1);
  EXPECT_FALSE(MAJ::EstMarquee(GR::Professeur, dupont_));
  // Not stale: nothing is computed, the answer says so.
  EXPECT_FALSE(MAJ::MettreAJourRessourceDe(GR::Professeur, dupont_));
  EXPECT_FALSE(MAJ::MettreAJourRessourceCourante(GR::Professeur));
  EXPECT_EQ(refreshs_, 1);
  // A number that is no record: false, its mark stays.
  MAJ::MarquerRessource(OctetDe(GR::Professeur), 999);
  EXPECT_FALSE(MAJ::MettreAJourRessourceDe(GR::Professeur, 999));
  EXPECT_TRUE(MAJ::EstMarquee(GR::Professeur, 999));
  // Unmarking computes nothing.
  MAJ::MarquerRessourceCourante(GR::Professeur);
  MAJ::DemarquerRessourceCourante(GR::Professeur);
  EXPECT_FALSE(MAJ::EstMarquee(GR::Professeur, dupont_));
  EXPECT_EQ(refreshs_, 1);
}

// The genre byte of a mark: bit 7 is the caller's; a kind beyond the five
// lists is refused rather than written past them.
TEST_F(MarquesRessources, AGenreThatNamesNoKindIsRefused) {
  struct Cas {
    std::uint8_t genre;
    bool accepte;
  };
  const Cas cas[] = {{0, true},     {4, true},     {0x82, true},  {0x84, true}, {5, false},
                     {0x7F, false}, {0x85, false}, {0xFF, false}, {0x7E, false}};
  for (const Cas& c : cas) {
    Vider();
    EXPECT_EQ(MAJ::MarquerRessource(c.genre, 1), c.accepte) << int(c.genre);
    std::uint32_t total = 0;
    for (GR g : GenresRessource) total += MAJ::NombreMarquees(g);
    EXPECT_EQ(total, c.accepte ? 1u : 0u) << int(c.genre);
    if (c.accepte) {
      EXPECT_TRUE(MAJ::EstMarquee(static_cast<GR>(c.genre & 0x7F), 1)) << int(c.genre);
    }
  }
  // The other operations take a kind: no kind, nothing done.
  MAJ::MarquerRessourcesDuGenre(GR::Aucun);
  EXPECT_FALSE(MAJ::MettreAJourRessourceDe(GR::Aucun, 1));
  EXPECT_FALSE(MAJ::EstMarquee(GR::Aucun, 1));
}

// A class goes with its parts and a part with its class, whatever Liees says.
TEST_F(MarquesRessources, AClassAndItsPartsAreMarkedTogether) {
  const std::vector<std::uint32_t> parties6A = [&] {
    std::vector<std::uint32_t> v{e_.anglais, e_.allemand, e_.g1, e_.g2};
    std::sort(v.begin(), v.end());
    return v;
  }();
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  MAJ::MarquerRessourceCouranteEtLiees(GR::Classe, false);
  EXPECT_EQ(Marquees(GR::Classe), std::vector<std::uint32_t>{e_.c6A});
  EXPECT_EQ(Marquees(GR::PartieDeClasse), parties6A);
  EXPECT_TRUE(Marquees(GR::Groupe).empty());

  Vider();
  MAJ::MarquerRessourceEtLiees(GR::PartieDeClasse, e_.g1, false);
  EXPECT_EQ(Marquees(GR::PartieDeClasse), std::vector<std::uint32_t>{e_.g1});
  EXPECT_EQ(Marquees(GR::Classe), std::vector<std::uint32_t>{e_.c6A});

  Vider();
  MAJ::MarquerRessourcesDuGenre(GR::Salle);
  EXPECT_EQ(Marquees(GR::Salle).size(), WinRessource::UniteRessource(GR::Salle)->Nombre());
  MAJ::MarquerToutesRessources();
  EXPECT_EQ(MAJ::NombreMarquees(GR::Classe), WinRessource::UniteRessource(GR::Classe)->Nombre());
}

TEST_F(MarquesRessources, ACourseMarksItsResourcesOfItsOpenWeeks) {
  const std::uint32_t cours = NouveauCours();
  Lier(cours, dupont_, OctetDe(GR::Professeur));
  Lier(cours, e_.c5B, OctetDe(GR::Classe));
  Lier(cours, s1_, OctetDe(GR::Salle));
  MAJ::MarquerRessourcesDuCoursDe(cours);
  EXPECT_EQ(Marquees(GR::Professeur), std::vector<std::uint32_t>{dupont_});
  EXPECT_EQ(Marquees(GR::Classe), std::vector<std::uint32_t>{e_.c5B});
  EXPECT_EQ(Marquees(GR::Salle), std::vector<std::uint32_t>{s1_});
  // No open week: nothing marked.
  Vider();
  Fixer(cours, &TCours::DomainePotentiel, TypeDomaineHebdomadaire{});
  Fixer(cours, &TCours::DomaineCours, TypeDomaineHebdomadaire{});
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  if (WinCours::SemainesOuvertesCoursCourant().Vide()) {
    MAJ::MarquerRessourcesDuCours();
    for (GR g : GenresRessource) EXPECT_EQ(MAJ::NombreMarquees(g), 0u) << int(OctetDe(g));
  }
}

TEST_F(MarquesRessources, ANewBaseStartsWithNoMark) {
  MAJ::MarquerToutesRessources();
  EXPECT_GT(MAJ::NombreMarquees(GR::Professeur), 0u);
  bases_.Nouvelle();
  ASSERT_TRUE(MAJ::MarquesInitialisees());
  for (GR g : GenresRessource) EXPECT_EQ(MAJ::NombreMarquees(g), 0u) << int(OctetDe(g));
  // The first read of a resource's occupancy makes its record, stale, and
  // computes it at once.
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Durand", "B"));
  const std::uint32_t durand = WinProfesseur::Unite().NumeroCourant();
  EXPECT_TRUE(Occ::PositionnerOccupation(GR::Professeur, durand));
  EXPECT_FALSE(MAJ::EstMarquee(GR::Professeur, durand));
  EXPECT_FALSE(Occ::PositionnerOccupation(GR::Professeur, durand));
}

// A deleted teacher's number given to a new one: the new teacher reads no
// figure of the one it replaces in the occupancy store.
TEST_F(MarquesRessources, ANewResourceOnADeletedOnesNumberReadsItsOwnOccupation) {
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Durand", "B"));
  const std::uint32_t durand = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t cours = NouveauCours();
  Lier(cours, durand, OctetDe(GR::Professeur));
  ASSERT_GT(Occ::OccupationRessource(GR::Professeur, durand), 0);
  ASSERT_TRUE(WinProfesseur::SupprimerProfesseur(durand, false));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Petit", "C"));
  const std::uint32_t petit = WinProfesseur::Unite().NumeroCourant();
  ASSERT_EQ(petit, durand) << "the store no longer gives the freed number again";
  EXPECT_EQ(Occ::OccupationRessource(GR::Professeur, petit), 0);
  EXPECT_EQ(Occ::TexteOccupation(GR::Professeur, petit), Occ::TexteOccupation(GR::Professeur, martin_));
}

// The occupancy is read from its record until the resource is marked; then
// it is computed again from the courses.
TEST_F(MarquesRessources, ATeachersOccupationIsComputedAgainAfterItsCourseChanged) {
  const std::uint32_t cours = NouveauCours();
  Lier(cours, dupont_, OctetDe(GR::Professeur));
  Lier(cours, e_.c6A, OctetDe(GR::Classe));
  const std::int32_t avant = Occ::OccupationRessource(GR::Professeur, dupont_);
  EXPECT_GT(avant, 0);
  EXPECT_EQ(Occ::OccupationRessource(GR::Classe, e_.c6A), avant);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  EXPECT_EQ(WinProfesseur::OccupationPondereeProfesseurCourant(), avant);

  // The course twice as long: read before the marks, the stored value.
  Fixer(cours, &TCours::Duree, std::int32_t{4});
  EXPECT_EQ(Occ::OccupationRessource(GR::Professeur, dupont_), avant);
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  ASSERT_TRUE(WinCours::ServicesFormes.MarquerRessourcesDuCours);
  WinCours::ServicesFormes.MarquerRessourcesDuCours();
  EXPECT_EQ(Occ::OccupationRessource(GR::Professeur, dupont_), 2 * avant);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  EXPECT_EQ(WinProfesseur::OccupationPondereeProfesseurCourant(), 2 * avant);
  // The part of the class is occupied by the class's course.
  EXPECT_EQ(Occ::OccupationRessource(GR::PartieDeClasse, e_.g1), 2 * avant);
  // Another teacher's is untouched.
  EXPECT_EQ(Occ::OccupationRessource(GR::Professeur, martin_), 0);

  // Placed on weeks 1 to 4: the class's weekly places.
  Fixer(cours, &TCours::Etat, WinCours::Pose);
  Fixer(cours, &TCours::DomaineCours, Semaines(1, 4));
  MAJ::MarquerRessourcesDuCoursDe(cours);
  const std::array<std::int32_t, 52> hebdo = Occ::OccupationHebdoRessource(GR::Classe, e_.c6A);
  for (int s = 1; s <= 52; ++s) EXPECT_EQ(hebdo[s - 1], s <= 4 ? 4 : 0) << s;
  // A placement's own update: weeks 3 and 4 left, 5 entered; never below 0.
  Occ::MajOccupationRessource(GR::Classe, e_.c6A, 4, Semaines(3, 4), Semaines(5, 5));
  Occ::MajOccupationRessource(GR::Classe, e_.c6A, 9, Semaines(1, 1), TypeDomaineHebdomadaire{});
  const std::array<std::int32_t, 52> apres = Occ::OccupationHebdoRessource(GR::Classe, e_.c6A);
  EXPECT_EQ(apres[0], 0);
  EXPECT_EQ(apres[1], 4);
  EXPECT_EQ(apres[2], 0);
  EXPECT_EQ(apres[4], 4);
}

// A weighting change marks the course's resources.
TEST_F(MarquesRessources, AWeightingChangeMarksTheCoursesResources) {
  const std::uint32_t cours = NouveauCours();
  Lier(cours, martin_, OctetDe(GR::Professeur));
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  const std::uint32_t actuelle = WinCours::Unite().Tampon()->Ponderation;
  std::uint32_t autre = 0;
  TUniteTable* ponderations = UniteTable::Trouver("PONDERATION");
  ponderations->Parcourir(0, [&] {
    if (ponderations->NumeroCourant() != actuelle) autre = ponderations->NumeroCourant();
    return autre != 0;
  });
  ASSERT_NE(autre, 0u);
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  MAJ::InitialiserMarques();
  ASSERT_TRUE(WinCours::ModifierPonderationCoursCourant(autre, Semaines(1, 52)));
  EXPECT_EQ(WinCours::Unite().Tampon()->Ponderation, autre);
  EXPECT_TRUE(MAJ::EstMarquee(GR::Professeur, martin_));
}

}  // namespace
}  // namespace zem::tests

// A room group of a generated school and its courses: the allocator gives
// each course linked to the group one of its two rooms, never two courses
// in one room at a place and week, and applied to the base the links end on
// those rooms with every table's check holding.

#include <gtest/gtest.h>

#include "BaseGenereeDeTest.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinSalle.h"
#include "solver/base/RepartiteurSallesBase.h"
#include "solver/base/SubstitutionRessourceBase.h"
#include "solver/modele/Semaines.h"
#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem {
namespace {

using namespace tests;
namespace L = WinRelationCoursRessource;

// Runs the allocator on a generated school held in the base. The fixture creates a group and its
// rooms, the tests move room links of generated courses onto them, then question
// TRepartiteurSalles and compare its answers with the records. The tables work on a current
// record: AllerA or AllerAuCours chooses it, Tampon reads it and the modifying calls change it, so
// each change must follow the move to its record. Where a test repeats its work on the same base,
// a journal is cancelled at the end of each round to put the records back.
class RepartiteurBaseTest : public BaseGeneree {
 protected:
  static std::uint32_t NouvelleSalle(const char* nom) {
    EXPECT_TRUE(WinSalle::CreerSalle(nom));
    return WinSalle::Unite().NumeroCourant();
  }
  // A group of two occurrences holding two single rooms.
  static void GroupeDeDeuxSalles(std::uint32_t& groupe, std::uint32_t& a, std::uint32_t& b) {
    groupe = NouvelleSalle("Groupe d'essai");
    a = NouvelleSalle("Salle A d'essai");
    b = NouvelleSalle("Salle B d'essai");
    ASSERT_TRUE(WinRelationSalles::CreerRelationSalles(groupe, a, 1));
    ASSERT_TRUE(WinRelationSalles::CreerRelationSalles(groupe, b, 2));
    // Modifier changes the current room, so the group is chosen again after the other rooms were
    // created. Its two occurrences match its two rooms.
    ASSERT_TRUE(WinSalle::Unite().AllerA(groupe));
    ASSERT_TRUE(WinSalle::Unite().Modifier(WinSalle::ChampNombreDOccurences, std::int32_t{2}));
  }
};

TEST_F(RepartiteurBaseTest, TheCoursesOfAGroupAreGivenItsRoomsAndTheLinksEndOnThem) {
  std::uint32_t groupe = 0, a = 0, b = 0;
  // A fatal assertion in the helper only leaves the helper; this wrapper makes it end the test
  // too, before room numbers still at 0 are used.
  ASSERT_NO_FATAL_FAILURE(GroupeDeDeuxSalles(groupe, a, b));

  // Placed simple courses with one room link, moved onto the group while at
  // most two of them meet at a place and week; one place holds two.
  const TSemaines annee = Hebdo::DepuisDomaine(WinPreference::InfosBaseCourante().SemainesAnnee);
  std::map<std::pair<std::int32_t, int>, int> occupation;
  std::vector<std::uint32_t> cours, liens;
  bool double_ = false;
  for (const std::uint32_t c : generee_.Cours) {
    if (liens.size() >= 14) break;
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    const TCours k = *WinCours::Unite().Tampon();
    const auto salles = L::RelationsDuCours(c, L::Salle);
    // With exactly one room link per course, liens[i] is the whole room demand of cours[i], and
    // the two lists can be read side by side below.
    if (k.Parente != 0 || k.Etat < 1 || k.Etat > 3 || salles.size() != 1) continue;
    const TSemaines w = Hebdo::DepuisDomaine(k.DomaineCours) & annee;
    // The first pass only counts, and the second writes once the whole course is accepted. A
    // course of two places whose second is full is thus refused without leaving a count on the
    // first. plus is the highest count the course would reach: 2 means that it meets one already
    // chosen.
    bool possible = w != 0;
    int plus = 0;
    for (std::int32_t p = k.Place; p < k.Place + k.Duree; ++p)
      Hebdo::PourChaque(w, [&](int s) {
        const int n = occupation[{p, s}];
        if (n >= 2) possible = false;
        plus = std::max(plus, n + 1);
      });
    if (!possible) continue;
    for (std::int32_t p = k.Place; p < k.Place + k.Duree; ++p)
      Hebdo::PourChaque(w, [&](int s) { ++occupation[{p, s}]; });
    if (plus == 2) double_ = true;
    ASSERT_TRUE(L::Unite().AllerA(salles[0]));
    ASSERT_TRUE(L::ModifierRessourceRelationCourante(groupe, L::Salle));
    cours.push_back(c);
    liens.push_back(salles[0]);
  }
  ASSERT_GE(liens.size(), 4u);
  // If no two courses met, one room could take them all and the check for shared rooms would prove
  // nothing.
  ASSERT_TRUE(double_) << "two courses meet in the group";

  // Without priorities, and with the courses' teachers as priorities.
  std::vector<std::uint32_t> professeurs;
  for (const std::uint32_t c : cours)
    for (const std::uint32_t l : L::RelationsDuCours(c, L::Professeur)) {
      L::Unite().AllerA(l);
      // A teacher of several courses is kept once, at the position where he was first met.
      if (std::ranges::find(professeurs, L::Unite().Tampon()->Ressource) == professeurs.end())
        professeurs.push_back(L::Unite().Tampon()->Ressource);
    }
  // Both rounds start from the same links on the group, which holds only because the journal is
  // cancelled at the end of the first.
  for (const auto& priorites : {std::vector<std::uint32_t>{}, professeurs}) {
    TRepartiteurSalles repartiteur;
    repartiteur.DefinirPriorites(0, priorites);
    TSemaines resolues = 0;
    const auto solution = repartiteur.Repartir(groupe, annee, resolues, 0);
    ASSERT_NE(solution, nullptr);
    int verifies = 0;
    ASSERT_NE(resolues, 0);
    // Every link has one of the rooms over the weeks solved, and two links
    // meeting at a place and week never share one.
    std::map<std::tuple<std::uint32_t, std::int32_t, int>, std::uint32_t> tenue;
    for (std::size_t i = 0; i < liens.size(); ++i) {
      ASSERT_TRUE(WinCours::AllerAuCours(cours[i]));
      const TCours k = *WinCours::Unite().Tampon();
      const TSemaines w = Hebdo::DepuisDomaine(k.DomaineCours) & resolues;
      if (w == 0) continue;
      ++verifies;
      // No room (0) and rooms that differ between the weeks (-1) both fail the next check, so a
      // link must keep one room over all its solved weeks.
      const std::int32_t salle = solution->Substitut(liens[i], w);
      EXPECT_TRUE(salle == static_cast<std::int32_t>(a) || salle == static_cast<std::int32_t>(b))
          << "link " << liens[i] << ": " << salle;
      for (std::int32_t p = k.Place; p < k.Place + k.Duree; ++p)
        Hebdo::PourChaque(w, [&](int s) {
          // The key is room, place and week. emplace does not replace an entry already there, so a
          // second link on the same key gives nouveau false and x still names the first one.
          const auto [x, nouveau] =
              tenue.emplace(std::tuple{static_cast<std::uint32_t>(salle), p, s}, liens[i]);
          EXPECT_TRUE(nouveau) << "links " << x->second << " and " << liens[i] << " share a room";
        });
    }

    // Links without a solved week were skipped above; this count makes the test fail if there was
    // one.
    EXPECT_EQ(verifies, static_cast<int>(liens.size()));
    // Applied, the links are on the rooms and the courses where they were.
    Xi::TJournal journal;
    SubstitutionRessourceBase::Appliquer(*solution);
    for (std::size_t i = 0; i < cours.size(); ++i) {
      ASSERT_TRUE(WinCours::AllerAuCours(cours[i]));
      const TCours k = *WinCours::Unite().Tampon();
      EXPECT_GE(k.Etat, 1);
      EXPECT_LE(k.Etat, 3);
      std::set<std::uint32_t> salles;
      // The links are listed again from the course, not taken from liens, and only those touching
      // a solved week count. A link left on the group for other weeks would be accepted.
      for (const std::uint32_t l : L::RelationsDuCours(cours[i], L::Salle)) {
        L::Unite().AllerA(l);
        if ((Hebdo::DepuisDomaine(L::Unite().Tampon()->DomaineRelation) & resolues) != 0)
          salles.insert(L::Unite().Tampon()->Ressource);
      }
      EXPECT_FALSE(salles.contains(groupe)) << "course " << cours[i];
    }
    // The tables are checked while the new rooms are in place, before the journal takes them back.
    EXPECT_EQ(generateur::TablesIncorrectes(), std::vector<std::string>{});
    journal.Annuler();
  }
}

// The group holds room A, then a sub-group of three rooms. With 3 occurrences the sub-group is
// replaced by its rooms; with 4, more than its rooms can hold, or with a course of its own, it
// stays a single candidate.
TEST_F(RepartiteurBaseTest, ASubGroupIsOpenedIntoItsRoomsOnlyWhenTheyHoldItsOccurrences) {
  struct Cas {
    const char* nom;
    std::int32_t occurrences;
    bool coursPropre;
    bool ouvert;
  };
  const Cas cas[] = {
      {"three rooms for three occurrences", 3, false, true},
      {"three rooms for four occurrences", 4, false, false},
      {"a course linked to the sub-group itself", 3, true, false},
  };
  for (const Cas& c : cas) {
    Xi::TJournal journal;
    const std::uint32_t groupe = NouvelleSalle("Groupe d'essai");
    const std::uint32_t a = NouvelleSalle("Salle A d'essai");
    const std::uint32_t sousGroupe = NouvelleSalle("Sous-groupe d'essai");
    std::vector<std::uint32_t> membres;
    for (const char* nom : {"Salle S1", "Salle S2", "Salle S3"})
      membres.push_back(NouvelleSalle(nom));
    ASSERT_TRUE(WinRelationSalles::CreerRelationSalles(groupe, a, 1));
    ASSERT_TRUE(WinRelationSalles::CreerRelationSalles(groupe, sousGroupe, 2));
    for (std::uint32_t k = 0; k < membres.size(); ++k)
      ASSERT_TRUE(WinRelationSalles::CreerRelationSalles(sousGroupe, membres[k], k + 1));
    ASSERT_TRUE(WinSalle::Unite().AllerA(sousGroupe));
    ASSERT_TRUE(WinSalle::Unite().Modifier(WinSalle::ChampNombreDOccurences, c.occurrences));
    if (c.coursPropre) {
      // A placed course of the base moved onto the sub-group.
      for (const std::uint32_t k : generee_.Cours) {
        ASSERT_TRUE(WinCours::AllerAuCours(k));
        const TCours& x = *WinCours::Unite().Tampon();
        const auto salles = L::RelationsDuCours(k, L::Salle);
        if (x.Parente != 0 || x.Etat < 1 || x.Etat > 3 || salles.size() != 1) continue;
        ASSERT_TRUE(L::Unite().AllerA(salles[0]));
        ASSERT_TRUE(L::ModifierRessourceRelationCourante(sousGroupe, L::Salle));
        // One course is enough. If none suited, the sub-group would have no course, would be
        // opened as in the first case, and the comparison would fail.
        break;
      }
    }
    // A new allocator for each case, since one that has decided about a sub-group keeps its
    // decision.
    TRepartiteurSalles repartiteur;
    std::vector<std::uint32_t> attendues{a};
    if (c.ouvert) {
      attendues.insert(attendues.end(), membres.begin(), membres.end());
    } else {
      attendues.push_back(sousGroupe);
    }
    // The order counts: room A has rank 1 in the group, and the rooms of an opened sub-group
    // follow in their own rank order, at the place it held.
    EXPECT_EQ(repartiteur.ListerSallesCandidates(groupe, Hebdo::Annee), attendues) << c.nom;
    // The decision stands for the later calls.
    EXPECT_EQ(repartiteur.ListerSallesCandidates(groupe, Hebdo::Annee), attendues) << c.nom;
    journal.Annuler();
  }
}

TEST_F(RepartiteurBaseTest, TheLinksTakingPartFollowTheOptions) {
  std::uint32_t groupe = 0, a = 0, b = 0;
  ASSERT_NO_FATAL_FAILURE(GroupeDeDeuxSalles(groupe, a, b));
  // Two placed courses: one linked to the group and not extracted, one to
  // room A.
  std::vector<std::uint32_t> liens;
  for (const std::uint32_t k : generee_.Cours) {
    if (liens.size() == 2) break;
    ASSERT_TRUE(WinCours::AllerAuCours(k));
    const TCours& x = *WinCours::Unite().Tampon();
    const auto salles = L::RelationsDuCours(k, L::Salle);
    if (x.Parente != 0 || x.Etat < 1 || x.Etat > 3 || salles.size() != 1) continue;
    if (liens.empty()) {
      // The extraction is a working mark of the course, kept in its record.
      WinCours::Unite().Tampon()->EstExtrait = false;
      Xi::Modifier(WinCours::Unite().Handle());
    }
    ASSERT_TRUE(L::Unite().AllerA(salles[0]));
    // liens is still empty for the first course, which goes to the group, and no longer for the
    // second, which goes to room A. The link must therefore be added after this line.
    ASSERT_TRUE(L::ModifierRessourceRelationCourante(liens.empty() ? groupe : a, L::Salle));
    liens.push_back(salles[0]);
  }
  ASSERT_EQ(liens.size(), 2u);
  const TSemaines annee = Hebdo::Annee;
  struct Cas {
    const char* nom;
    std::uint8_t options;
    std::vector<std::uint32_t> fixes, aAffecter;
  };
  // The rooms are new, so these two links are the only ones on them, and each lands in one list or
  // the other. Without options the link on room A is fixed, as it holds a room of the group. With
  // OptionExtraits the group's own link becomes fixed too, because its course is not extracted.
  const Cas cas[] = {
      {"the group's links", 0, {liens[1]}, {liens[0]}},
      {"and those of its single rooms", TRepartiteurSalles::OptionSallesMembres, {}, liens},
      {"the extracted courses only", TRepartiteurSalles::OptionExtraits, {liens[0], liens[1]}, {}},
      {"the rooms of sub-groups do not count a single room",
       TRepartiteurSalles::OptionSousGroupes,
       {liens[1]},
       {liens[0]}},
  };
  for (const Cas& c : cas) {
    TRepartiteurSalles repartiteur;
    std::vector<std::uint32_t> fixes, aAffecter;
    repartiteur.ListerLiens(groupe, annee, c.options, fixes, aAffecter);
    std::vector<std::uint32_t> attendues = c.fixes;
    // The fixed links are expected in ascending number, whereas those to allocate are compared in
    // the order the case gives.
    std::ranges::sort(attendues);
    EXPECT_EQ(fixes, attendues) << c.nom;
    EXPECT_EQ(aAffecter, c.aAffecter) << c.nom;
  }
}

}  // namespace
}  // namespace zem

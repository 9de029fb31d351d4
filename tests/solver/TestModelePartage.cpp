// The one engine model kept per base: after any change of the base (a
// course placed by hand through the course table, a course's duration, a
// link added, a change undone, a setting, the classes a lunch service
// takes, the displayed period, a placement written by manual placement),
// the next read gives what a fresh reading of the tables gives, never the
// model as it was before.

#include <gtest/gtest.h>

#include "BaseGenereeDeTest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/base/StatistiquesDeLaBase.h"
#include "store/Xi.h"

namespace zem {
namespace {

using namespace tests;

class ModelePartageTest : public BaseGeneree {
 protected:
  void TearDown() override {
    ModeleDeLaBase::OublierModelePartage();
    BaseGeneree::TearDown();
  }

  // A simple course placed when generated, and another place of its day
  // (a place of its week when it is not placed).
  struct TCoursADeplacer {
    std::uint32_t Cours = 0;
    std::int32_t Place = 0;
  };
  TCoursADeplacer CoursADeplacer(std::size_t rang = 0) {
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    for (const std::uint32_t c : generee_.Cours) {
      if (!m.EstCours(c) || m.Parente[c] != CoursSimple || !EstEtatPlace(m.Etat[c])) continue;
      if (rang-- > 0) continue;
      const std::int32_t jour = m.Geometrie.DebutJour(m.Place[c]);
      const std::int32_t place =
          m.Place[c] == jour ? m.Geometrie.PlacesParJour - m.Duree[c] + jour : jour;
      return {c, place};
    }
    return {};
  }

  static void Placer(std::uint32_t cours, std::uint8_t etat, std::int32_t place) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    const TCours k = *WinCours::Unite().Tampon();
    WinCours::PlacerCoursCourant(etat, k.EstExtrait, k.DomaineCours, k.Periode, place);
  }

  // The shared model as a fresh reading of the tables gives it.
  static void AJour(const std::string& cas) {
    const TModelePlacement lu = ModeleDeLaBase::LireModele();
    const TModelePlacement& partage = ModeleDeLaBase::ModelePartage();
    EXPECT_TRUE(partage == lu) << cas;
    // Read twice, it stays the same.
    EXPECT_TRUE(ModeleDeLaBase::ModelePartage() == lu) << cas;
  }
};

TEST_F(ModelePartageTest, EveryChangeOfTheBaseIsSeenByTheNextRead) {
  const TCoursADeplacer a = CoursADeplacer(0), b = CoursADeplacer(1);
  ASSERT_NE(a.Cours, 0u);
  ASSERT_NE(b.Cours, 0u);
  const std::uint32_t ressource = generee_.Salles.front();
  struct TCas {
    std::string Nom;
    std::function<void()> Changer;
  };
  const std::vector<TCas> cas = {
      {"nothing", [] {}},
      {"a course moved by hand", [&] { Placer(a.Cours, Pose, a.Place); }},
      {"a course taken off the grid",
       [&] { Placer(b.Cours, NonPlace, WinCours::PlaceNonPlace()); }},
      {"a course's duration",
       [&] {
         ASSERT_TRUE(WinCours::AllerAuCours(a.Cours));
         TCours& k = *WinCours::Unite().Tampon();
         k.Duree = k.Duree == 1 ? 2 : 1;
         ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
       }},
      {"a link added",
       [&] {
         ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
             b.Cours, ressource, WinRelationCoursRessource::Salle, WinDomaine::SemainesDeLAnnee));
       }},
      {"the lunch range",
       [] {
         TypeInfosBase& p = WinPreference::InfosBaseCourante();
         p.DemiPension.DebutDemiPension = 8;
         p.DemiPension.FinDemiPension = 10;
       }},
      {"the classes a lunch service takes, as the settings keep them",
       [] {
         WinPreference::InfosBaseCourante().DemiPension.ServiceDemiPension[1]
             .OccupationService[3][2] += 5;
       }},
      {"the weights of the placement",
       [] { WinPreference::InfosBaseCourante().PoidsCriteres[2] += 7; }},
      {"the displayed period",
       [] {
         WinDomaine::DomainesCourants[0] = TypeDomaineHebdomadaire::Intervalle(1, 20);
       }},
  };
  AJour("first read");
  for (const TCas& c : cas) {
    c.Changer();
    AJour(c.Nom);
  }
}

TEST_F(ModelePartageTest, AChangeUndoneIsSeenByTheNextRead) {
  const TCoursADeplacer a = CoursADeplacer(2);
  ASSERT_NE(a.Cours, 0u);
  AJour("first read");
  {
    Xi::TJournal journal;
    Placer(a.Cours, Pose, a.Place);
    AJour("a course moved by hand");
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
        a.Cours, generee_.Salles.front(), WinRelationCoursRessource::Salle,
        WinDomaine::SemainesDeLAnnee));
    AJour("a link added");
    journal.Annuler();
  }
  AJour("both undone");
  {
    Xi::TJournal journal;
    Placer(a.Cours, NonPlace, WinCours::PlaceNonPlace());
    AJour("a course taken off the grid");
    journal.Annuler();
  }
  AJour("undone");
}

TEST_F(ModelePartageTest, APlacementWrittenByManualPlacementIsSeenByTheNextRead) {
  const TCoursADeplacer a = CoursADeplacer(3);
  ASSERT_NE(a.Cours, 0u);
  AJour("first read");
  {
    TPlacementManuel p;
    const TModelePlacement& m = ModeleDeLaBase::ModelePartage();
    ASSERT_TRUE(p.Placer(a.Cours, Pose, a.Place, m.Periode[a.Cours], m.DomaineCours[a.Cours],
                         false));
    // Tried on manual placement's copy: the base and its model unchanged.
    AJour("tried only");
    ASSERT_TRUE(p.Ecrire());
  }
  AJour("written");
  EXPECT_EQ(ModeleDeLaBase::ModelePartage().Place[a.Cours], a.Place);
  // A new manual placement starts from the base as written.
  TPlacementManuel apres;
  EXPECT_TRUE(apres.CoursChanges().empty());
  EXPECT_TRUE(apres.Evaluer(a.Cours, Hebdo::Annee));
}

// The statistics the lists of teachers and classes show are those a count
// over a fresh reading of the tables gives, for every teacher, class and
// part, and follow a course moved by hand.
TEST_F(ModelePartageTest, TheBaseStatisticsAreThoseOfAFreshCount) {
  const auto conformes = [this](const std::string& cas) -> std::int32_t {
    const TModelePlacement lu = ModeleDeLaBase::LireModele();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    TStatistiques attendues(lu, {.Semaines = lu.SemainesAffichees,
                                 .TrousMiJourneeProfesseurs = infos.TrousMiJourneeProfesseurs != 0,
                                 .TrousMiJourneeClasses = infos.TrousMiJourneeClasses != 0});
    const std::pair<std::uint8_t, const std::vector<std::uint32_t>*> genres[] = {
        {GenreProfesseur, &generee_.Professeurs},
        {GenreClasse, &generee_.Classes},
        {GenrePartieDeClasse, &generee_.Parties}};
    std::int32_t trous = 0;
    for (const auto& [genre, ressources] : genres)
      for (const std::uint32_t r : *ressources) {
        const TStatistiqueRessource* a = attendues.AssurerStatistiquesRessource(genre, r);
        const TStatistiqueRessource* s = StatistiquesDeLaBase::Statistique(genre, r);
        if (!a || !s) {
          ADD_FAILURE() << cas << ": no statistics for genre " << int{genre} << " resource " << r;
          continue;
        }
        EXPECT_EQ(*s, *a) << cas << " genre " << int{genre} << " resource " << r;
        trous += s->Trous;
      }
    return trous;
  };
  const std::int32_t avant = conformes("as generated");
  EXPECT_GT(avant, 0);
  EXPECT_EQ(StatistiquesDeLaBase::Statistique(GenreGroupe, generee_.Groupes.front()), nullptr);

  const TCoursADeplacer a = CoursADeplacer(0);
  ASSERT_NE(a.Cours, 0u);
  Placer(a.Cours, Pose, a.Place);
  conformes("a course moved");
  StatistiquesDeLaBase::Oublier();
}

}  // namespace
}  // namespace zem

// The print utilities: the resource of a kind at a rank in name order; the
// colour of a course's cell by subject or by site, as a table of cases.

#include <gtest/gtest.h>

#include <cstdint>
#include <array>
#include <functional>
#include <string>

#include "model/courses/WinCours.h"
#include "store/Xi.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/WinChoixAffichagePlanning.h"
#include "print/framework/WinPrUtl.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

// Ranks count from 1. Rank 0, a rank one past the last and an unknown kind must return false;
// where a record is found, its name must not be empty.
TEST(WinPrUtl, TheResourceOfARankInNameOrder) {
  EcoleGrilles e;
  struct Cas {
    std::uint8_t genre;
    std::int32_t rang;
    bool trouve;
    // The rows that expect no record leave this empty. An empty std::function tests as false, so
    // the name check is skipped for them; calling it would throw.
    std::function<std::string()> nom;
  };
  const auto prof = [] { return WinProfesseur::Unite().Tampon()->Nom.str(); };
  const auto salle = [] { return WinSalle::Unite().Tampon()->Nom.str(); };
  const std::uint32_t profs = WinProfesseur::NombreDeProfesseurs();
  const Cas cas[] = {
      {U::GenreProfesseur, 2, true, prof},  // after the default teacher's empty name
      {U::GenreSalle, 2, true, salle},
      {U::GenreProfesseur, 0, false, {}},
      {U::GenreProfesseur, static_cast<std::int32_t>(profs) + 1, false, {}},
      {9, 1, false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.genre) + " " + std::to_string(c.rang));
    EXPECT_EQ(U::AllerALaRessourceDeRang(c.genre, c.rang), c.trouve);
    if (c.nom) {
      EXPECT_FALSE(c.nom().empty());
    }
  }
  // Rank 2 of the teachers, names ascending: Bernard before Dupont and Martin.
  ASSERT_TRUE(U::AllerALaRessourceDeRang(U::GenreProfesseur, 2));
  EXPECT_EQ(WinProfesseur::Unite().Tampon()->Nom.str(), "Bernard");
  EXPECT_FALSE(U::AllerALaRessourceDeRang(U::GenreProfesseur, 0));
  // A failed move does not leave Bernard current from the move before: the current number becomes
  // 0.
  EXPECT_EQ(WinProfesseur::Unite().NumeroCourant(), 0u);
}

TEST(WinPrUtl, TheColourOfACourseBySubjectOrBySite) {
  EcoleGrilles e;
  ASSERT_TRUE(WinSite::CreerSite("Nord", 0x0000FF));
  const std::uint32_t nord = WinSite::Unite().NumeroCourant();
  ASSERT_TRUE(WinSite::CreerSite("Sud", 0x00FF00));
  const std::uint32_t sud = WinSite::Unite().NumeroCourant();
  ASSERT_LT(nord, sud);
  // The rooms are set crosswise: s101, named first in deuxSites, is in Sud, and s102 is in Nord,
  // which has the lower number. Nord's 0x0000FF thus shows that the smallest site decides and not
  // the first room.
  ASSERT_TRUE(WinSalle::AllerALaSalle(e.s101) && WinSalle::ModifierSiteSalleCourante(sud));
  ASSERT_TRUE(WinSalle::AllerALaSalle(e.s102) && WinSalle::ModifierSiteSalleCourante(nord));
  const std::uint32_t deuxSites =
      e.Cours(e.Francais, 2, AB, {{0, e.Dupont}, {2, e.c6A}, {4, e.s101}, {4, e.s102}});
  const std::uint32_t sansSalle = e.Cours(e.Francais, 2, AB, {{0, e.Dupont}, {2, e.c6A}});
  const std::uint32_t siteDuCours =
      e.Cours(e.Francais, 2, AB, {{0, e.Dupont}, {2, e.c6A}, {4, e.s102}});
  // The course is given Sud while its room s102 is in Nord, so 0x00FF00 can come from the course's
  // own site but not from the room.
  ASSERT_TRUE(WinCours::AllerAuCours(siteDuCours) && WinCours::ModifierSiteCoursCourant(sud));
  const std::uint32_t siteInconnu = e.Cours(e.Francais, 2, AB, {{0, e.Dupont}});
  ASSERT_TRUE(WinCours::AllerAuCours(siteInconnu));
  // The number goes straight into the buffer and is then written, without
  // ModifierSiteCoursCourant. It matches neither site created here, and the row expects 0, not the
  // silver of a course without any site.
  WinCours::Unite().Tampon()->Site = 99;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const std::uint32_t francais = 0x80C0FF;
  // options holds three switches: the rows show the first at work for teachers, the second for
  // groups, the third for classes and parts. Rooms keep the subject's colour even with all three
  // on. Mode 0 overrides the options, while under 1 and 2 they count.
  struct Cas {
    const char* nom;
    std::uint8_t mode;
    std::array<bool, 3> options;
    std::uint8_t genre;
    std::uint32_t cours, couleur;
  };
  const Cas cas[] = {
      {"sites off: the subject, whatever the options", 0, {true, true, true}, U::GenreClasse,
       deuxSites, francais},
      {"classes' option: a class by its rooms' smallest site", 1, {false, false, true},
       U::GenreClasse, deuxSites, 0x0000FF},
      {"a part follows the classes", 1, {false, false, true}, U::GenrePartie, deuxSites, 0x0000FF},
      {"a teacher without his option: the subject", 1, {false, false, true}, U::GenreProfesseur,
       deuxSites, francais},
      {"a group by its option", 2, {false, true, false}, U::GenreGroupe, deuxSites, 0x0000FF},
      {"a room never", 1, {true, true, true}, U::GenreSalle, deuxSites, francais},
      {"the course's own site before its rooms'", 1, {true, false, false}, U::GenreProfesseur,
       siteDuCours, 0x00FF00},
      {"no room with a site: silver", 1, {true, false, false}, U::GenreProfesseur, sansSalle,
       0xC0C0C0},
      {"a site that is no record: black", 1, {true, false, false}, U::GenreProfesseur,
       siteInconnu, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite = c.mode;
    WinChoixAffichagePlanning::CouleursParSite = c.options;
    U::GenreImprime = c.genre;
    // CouleurCoursCourant takes no argument. It depends on the mode, the options and the kind set
    // above and on the current course and subject, so all of them must be in place before the
    // call.
    ASSERT_TRUE(WinCours::AllerAuCours(c.cours));
    ASSERT_TRUE(WinMatiere::Unite().AllerA(e.Francais));
    EXPECT_EQ(U::CouleurCoursCourant(), c.couleur);
    // The current records are kept.
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), c.cours);
    EXPECT_EQ(WinMatiere::Unite().NumeroCourant(), e.Francais);
  }
  // The options and the printed kind are global, so they go back to all off and to teachers.
  WinChoixAffichagePlanning::CouleursParSite = {};
  U::GenreImprime = U::GenreProfesseur;
}

}  // namespace
}  // namespace zem::tests

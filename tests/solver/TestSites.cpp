// Sites: small schools → the value and reasons at each place and week. A
// teacher or a class has a linked course on one site; the evaluated course,
// of one place, is on another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BancRegles.h"
#include "solver/placement/constraints/WinContraintesSites.h"

namespace zem {
namespace {

using namespace tests;

struct CoursPlace {
  std::int32_t place;
  std::int32_t duree;
  std::uint32_t site;
};

struct CasSite {
  std::string nom;
  std::uint8_t mode;
  std::uint8_t genre;
  std::uint32_t site;
  std::vector<CoursPlace> cours;
  std::vector<TTrajetSiteModele> trajets;
  std::vector<Attendu> attendus;
  std::int32_t placesParHeure = 1;
  std::int32_t maxChangements = 8;
};

TEST(TContrainteSite, ATeacherOrAClassHasTheTimeToChangeSite) {
  const TRaisons r37 = R({37});
  const TRaisons r38 = R({38});
  const TRaisons r39 = R({39});
  // Journeys of no time between sites 1, 2 and 3.
  std::vector<TTrajetSiteModele> libres;
  for (std::uint32_t a : {1u, 2u, 3u})
    for (std::uint32_t b : {1u, 2u, 3u})
      if (a != b) libres.push_back({a, b, 0});
  const std::vector<CasSite> cas{
      {"site changes not managed", 0, GenreProfesseur, 1, {{5, 2, 2}}, {}, {{1, 4, 0}, {1, 9, 0}}},
      {"a course without site", 2, GenreProfesseur, 0, {{5, 2, 2}}, {}, {{1, 4, 0}, {1, 9, 0}}},
      // Pauses before places 4 and 8: the stretch 4-7 holds the other site.
      {"changes at the pauses only",
       2,
       GenreProfesseur,
       1,
       {{5, 2, 2}},
       libres,
       {{1, 4, Imp, r37}, {2, 7, Imp, r37}, {1, 3, 0}, {1, 8, 0}, {1, 17, 0}}},
      {"changes at any time", 1, GenreProfesseur, 1, {{5, 2, 2}}, libres, {{1, 4, 0}, {1, 7, 0}}},
      {"the same site", 2, GenreProfesseur, 2, {{5, 2, 2}}, {}, {{1, 4, 0}, {1, 7, 0}}},
      // 45 minutes at two places an hour: one place each side.
      {"a journey of 45 minutes",
       1,
       GenreClasse,
       1,
       {{5, 1, 2}},
       {{1, 2, 45}, {2, 1, 45}},
       {{1, 4, Imp, r38}, {1, 6, Imp, r38}, {1, 3, 0}, {1, 7, 0}},
       2},
      {"no journey back from the other site",
       1,
       GenreClasse,
       1,
       {{5, 1, 2}},
       {{1, 2, 45}},
       {{1, 4, Imp, r38}, {1, 6, Imp, r38}, {1, 9, Imp, r38}, {1, 3, 0}},
       2},
      // One change at most, a day on site 1 then 2: a course on site 1
      // after the course on site 2 would be a second change.
      {"at most one change, a course back on the first site",
       1,
       GenreClasse,
       1,
       {{1, 1, 1}, {6, 1, 2}},
       libres,
       {{1, 0, 0}, {1, 3, 0}, {1, 8, Imp, r39}},
       1,
       1},
      {"at most one change, a course on a third site",
       1,
       GenreClasse,
       3,
       {{1, 1, 1}, {6, 1, 2}},
       libres,
       {{1, 0, Imp, r39}, {1, 3, Imp, r39}, {1, 8, Imp, r39}, {1, 13, 0}},
       1,
       1},
  };
  for (const CasSite& c : cas) {
    BancRegles b;
    b.m.Geometrie = TGeometrie::De(5, 10 / c.placesParHeure, 10);
    TParametresRegles& p = b.m.Parametres;
    p.ModeChangementSite = c.mode;
    p.Pauses[0] = {true, 4};
    p.Pauses[1] = {true, 8};
    p.MaxChangementsProfesseurs = c.maxChangements;
    p.MaxChangementsClasses = c.maxChangements;
    b.m.Trajets = c.trajets;
    const std::uint32_t cours = b.m.AjouterCours({.Duree = 1, .Site = c.site});
    b.m.AjouterLien(cours, c.genre, 1, Hebdo::Annee);
    for (const CoursPlace& autre : c.cours) {
      const std::uint32_t lie = b.m.AjouterCours({.Duree = autre.duree,
                                                  .Place = autre.place,
                                                  .Etat = Pose,
                                                  .DomaineCours = Hebdo::Annee,
                                                  .Site = autre.site});
      b.m.AjouterLien(lie, c.genre, 1, Hebdo::Annee);
    }
    b.Preparer();
    b.Evaluer(cours);
    b.Verifier(c.attendus, c.nom);
  }
}

TEST(TContrainteSite, TheKeysOfSiteLists) {
  using S = std::vector<std::uint32_t>;
  EXPECT_EQ(TContrainteSite::Cle(S{}), 0);
  EXPECT_EQ(TContrainteSite::Cle(S{3}), 3);
  EXPECT_EQ(TContrainteSite::Cle(S{3, 4}), -1);
  EXPECT_FALSE(TContrainteSite::SitesDifferents(0, 3));
  EXPECT_TRUE(TContrainteSite::SitesDifferents(-1, 3));
  EXPECT_FALSE(TContrainteSite::SitesDifferents(3, 3));
  EXPECT_FALSE(TContrainteSite::SitesIncompatibles(S{}, S{1, 2}));
  EXPECT_FALSE(TContrainteSite::SitesIncompatibles(S{2}, S{2}));
  EXPECT_TRUE(TContrainteSite::SitesIncompatibles(S{2}, S{2, 3}));
}

}  // namespace
}  // namespace zem

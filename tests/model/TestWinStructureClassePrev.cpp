// The structures of next year's planned classes and their links to the
// services: numbers of structures, head counts, the structures of a service
// made, taken out and separated, merging and splitting, checks, the file
// layouts, the dump and the merge of bases.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinDiscipline.h"
#include "store/NetBase.h"
#include "store/NetXi.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace SCP = WinStructureClassePrev;
namespace RSSCP = WinRelationStructureServiceClassePrev;
using NumerosStructures = std::vector<std::uint32_t>;

// A service of a planned class as the structures see it.
struct TServiceFictif {
  std::uint32_t Classe = 0;
  std::int32_t Effectif = 0;
  std::int32_t Groupe = 0;  // smallest group size of its subject-MEF relations
  std::int32_t Duree = 60;  // of every kind
  std::uint32_t Matiere = 1;
  std::uint32_t Niveau = 0;  // of its class
};

// The services seen here are made of two parts: a bare record in the services' table, so that a
// link to it is accepted, and an entry of services_ with its values. The hooks of
// RSSCP::ServicesClassePrev answer from that map, so head counts, durations and classes can be set
// for each test without a real planned class. A service has to be made through Service() to have
// both parts.
class StructuresClassePrev : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
    // Creating a discipline leaves it current, so its number is read here before anything else
    // moves the cursor.
    lettres_ = WinDiscipline::Unite().NumeroCourant();
    RSSCP::ServicesClassePrev.Lire = [this](std::uint32_t service) {
      RSSCP::TServiceClassePrevLu lu;
      const auto it = services_.find(service);
      // A service not in the map reads as a default value, not as an error.
      if (it == services_.end()) return lu;
      const TServiceFictif& s = it->second;
      lu.ClassePrev = s.Classe;
      lu.Matiere = s.Matiere;
      lu.Discipline = lettres_;
      // The same duration for the three kinds; a test that needs one kind to differ wraps Lire and
      // changes its entry.
      lu.Durees[0] = lu.Durees[1] = lu.Durees[2] = s.Duree;
      lu.Effectif = s.Effectif;
      lu.EffectifParGroupe = s.Groupe;
      return lu;
    };
    // The level of a class is read from the first of its services in number order, so services of
    // one class should be given the same Niveau. A class without a service has level 0.
    RSSCP::ServicesClassePrev.NiveauClassePrev = [this](std::uint32_t classe) {
      for (const auto& [n, s] : services_)
        if (s.Classe == classe) return s.Niveau;
      return 0u;
    };
    // Class 1 is "6A", class 2 "6B", class 3 "6C"; the texts expected in the tests rely on this.
    RSSCP::ServicesClassePrev.NomClassePrev = [](std::uint32_t classe) {
      return "6" + std::string(1, static_cast<char>('A' + classe - 1));
    };
    // The name order is the reverse of the numbers.
    RSSCP::ServicesClassePrev.RangClassePrev = [](std::uint32_t classe) { return 100 - classe; };
  }
  // Whatever the test did, a command that was opened must have been closed again by the function
  // that opened it.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // A service of a planned class (a record of its table) as given.
  std::uint32_t Service(const TServiceFictif& s) {
    // The map is keyed by the record number, not by the identifier: the model passes numbers to
    // the hooks, while identifiers matter for the file layouts.
    const std::uint32_t n = InsererArticleDe(RSSCP::NomTableServices, ++identService_);
    services_[n] = s;
    return n;
  }
  // A structure of the discipline, of a kind, linked to the services.
  std::uint32_t Structure(std::uint8_t genre, const NumerosStructures& services,
                          std::int32_t effectif = -1) {
    EXPECT_TRUE(SCP::CreerStructureClassePrev(lettres_, genre, 0));
    const std::uint32_t n = SCP::Unite().NumeroCourant();
    for (std::uint32_t s : services)
      EXPECT_TRUE(RSSCP::CreerRelationStructureServiceClassePrev(n, s));
    // The links are made in between, so the structure is made current again before its buffer is
    // written. It is also still current on return, and the tests count on that when they call a
    // function ending in Courante right after.
    EXPECT_TRUE(SCP::AllerALaStructureClassePrev(n));
    // Written straight through the buffer: ModifierEffectifStructureClassePrev would count the
    // structures again when the head count changes, and NombreStructures is to stay as created.
    SCP::Unite().Tampon()->Effectif = effectif;
    EXPECT_TRUE(Xi::Modifier(SCP::Unite().Handle()));
    return n;
  }
  static TStructureClassePrev Lue(std::uint32_t n) {
    TStructureClassePrev s{};
    EXPECT_TRUE(SCP::Unite().CopierArticle(n, &s)) << n;
    return s;
  }
  // The numbers come in the order of the walk, so a comparison with a list checks that order too.
  // Each step leaves the link in the buffer of the relations' table, and returning false goes on
  // to the next one.
  static NumerosStructures ServicesDe(std::uint32_t structure) {
    NumerosStructures v;
    RSSCP::ParcourirServicesDeStructure(structure, [&] {
      v.push_back(RSSCP::Unite().Tampon()->ServiceClassePrev);
      return false;
    });
    return v;
  }
  // The functions on the "ServiceClassePrevCourant" take their service from the cursor of the
  // services' table. This has to be called before them, and again whenever another service was
  // made current in between.
  static bool RendreCourant(std::uint32_t service) {
    return UniteTable::Trouver(RSSCP::NomTableServices)->AllerA(service);
  }

  BasesDeTest bases_{false};
  ReponsesScriptees reponses_;
  std::map<std::uint32_t, TServiceFictif> services_;
  std::uint32_t identService_ = 0;
  std::uint32_t lettres_ = 0;
};

TEST_F(StructuresClassePrev, TheNumberOfStructuresOfEachKind) {
  const std::uint32_t a25 = Service({.Classe = 1, .Effectif = 25, .Groupe = 12});
  const std::uint32_t b20 = Service({.Classe = 2, .Effectif = 20, .Groupe = 15});
  const std::uint32_t sansGroupe = Service({.Classe = 1, .Effectif = 30, .Groupe = 0});
  // Of the same class as a25, so that three services make only two classes and the whole-class
  // case can tell a count of classes from a count of services.
  const std::uint32_t a10 = Service({.Classe = 1, .Effectif = 10, .Groupe = 5});
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    NumerosStructures services;
    // -1 means that no head count is given and that those of the services are added up.
    std::int32_t effectif;
    std::int32_t attendu;
  };
  // For the reduced kind the head count is divided by the smallest group size and rounded up: 25 +
  // 20 = 45 over the smaller of 12 and 15 is 3.75, so 4. A given 24 over 12 is exactly 2, with no
  // group for a remainder. One service with group size 0 is enough to give 0, whatever the others
  // have.
  const Cas cas[] = {
      {"reduced, head count of the services over the smallest group",
       SCP::GenreReduite,
       {a25, b20},
       -1,
       4},
      {"reduced, head count given, no remainder", SCP::GenreReduite, {a25, b20}, 24, 2},
      {"reduced, a service without group size", SCP::GenreReduite, {a25, sansGroupe}, -1, 0},
      {"reduced, no service", SCP::GenreReduite, {}, 30, 0},
      {"whole class: its planned classes", SCP::GenreClasse, {a25, b20, a10}, -1, 2},
      {"split", SCP::GenreDedoublee, {a25}, -1, 2},
      {"another kind", 3, {a25}, -1, 0},
  };
  for (const Cas& c : cas) {
    const std::uint32_t n = Structure(c.genre, c.services, c.effectif);
    EXPECT_EQ(SCP::CalculerNombreStructures(n), c.attendu) << c.nom;
    // This one works on the current structure, which Structure() left in place, and stores the
    // count in the record, where the next line reads it back.
    ASSERT_TRUE(SCP::RecalculerNombreStructuresCourante());
    EXPECT_EQ(Lue(n).NombreStructures, c.attendu) << c.nom;
  }
  // A new head count counts the structures again; the same one does not.
  const std::uint32_t n = Structure(SCP::GenreReduite, {a25, b20});
  // 30 over 12 is 2.5, so 3.
  ASSERT_TRUE(SCP::ModifierEffectifStructureClassePrev(n, 30));
  EXPECT_EQ(Lue(n).NombreStructures, 3);
  // 9 is a number no count would give here. If giving 30 a second time counted again, the 9 would
  // turn back into 3.
  ASSERT_TRUE(SCP::ModifierNombreStructuresStructureClassePrev(n, 9));
  ASSERT_TRUE(SCP::ModifierEffectifStructureClassePrev(n, 30));
  EXPECT_EQ(Lue(n).NombreStructures, 9);
  EXPECT_EQ(SCP::EffectifCalculeStructureClassePrev(n), 30);
  // -1 takes the given head count away: the services' 45 is used again and the count goes back to
  // 4.
  ASSERT_TRUE(SCP::ModifierEffectifStructureClassePrev(n, -1));
  EXPECT_EQ(SCP::EffectifCalculeStructureClassePrev(n), 45);
  EXPECT_EQ(Lue(n).NombreStructures, 4);
}

// The two services differ in class, duration and subject, so each value expected below tells which
// of them it was read from.
TEST_F(StructuresClassePrev, WhatAStructureTeachesComesFromItsFirstLeafService) {
  const std::uint32_t parent = Service({.Classe = 3, .Duree = 90, .Matiere = 7});
  const std::uint32_t feuille = Service({.Classe = 2, .Duree = 45, .Matiere = 8, .Niveau = 5});
  // A copy of the fixture's hook, taken before it is replaced: the new one calls it, and through
  // the hook itself it would call itself without end. SetUp sets Lire anew for each test.
  const auto lire = RSSCP::ServicesClassePrev.Lire;
  RSSCP::ServicesClassePrev.Lire = [&](std::uint32_t s) {
    RSSCP::TServiceClassePrevLu lu = lire(s);
    // With sub-services the parent is no leaf. It is linked first, so taking simply the first link
    // would give the wrong service.
    if (s == parent) lu.NombreDeFils = 2;
    return lu;
  };
  // Doubling makes the weighted duration recognisable: 45 gives 90 for the leaf, where the
  // parent's 90 would give 180.
  RSSCP::ServicesClassePrev.Ponderer = [](std::int32_t duree, std::uint32_t) { return duree * 2; };
  const std::uint32_t n = Structure(SCP::GenreDedoublee, {parent, feuille});
  EXPECT_EQ(RSSCP::PremierServiceDeStructure(n), feuille);
  EXPECT_EQ(SCP::DureeStructureClassePrev(n), 45);
  EXPECT_EQ(SCP::DureePondereeStructureClassePrevCourante(), 90);
  EXPECT_EQ(SCP::MatiereStructureClassePrev(n), 8u);
  EXPECT_EQ(SCP::NiveauStructureClassePrevCourante(), 5u);
  EXPECT_TRUE(SCP::StructureClassePrevCouranteAUnService());
  // Two services are linked, though only one is a leaf; with the parent alone, further down, the
  // structure is not shared.
  EXPECT_TRUE(SCP::StructureClassePrevCouranteEstPartagee());
  ASSERT_TRUE(RSSCP::AllerAuServiceClassePrevDeStructure(n));
  EXPECT_EQ(UniteTable::Trouver(RSSCP::NomTableServices)->NumeroCourant(), feuille);
  // The planned classes in number order, and in name order in the text.
  EXPECT_EQ(SCP::ClassesPrevDeLaStructureCourante(), (NumerosStructures{2, 3}));
  // This list holds the ranks of the classes, not their numbers: class 3 has rank 100 - 3 = 97 and
  // class 2 has 98, in rising order. The text below follows the same order, so 6C comes before 6B.
  EXPECT_EQ(SCP::ClassesDeLaStructureCourante(), (NumerosStructures{97, 98}));
  EXPECT_EQ(SCP::TexteClassesStructureClassePrevCourante(), "2 classes : 6C, 6B");
  EXPECT_EQ(SCP::TexteGenreDureeStructureClassePrevCourante(), "Dedoublee");
  // Without a leaf service it teaches nothing.
  const std::uint32_t seul = Structure(SCP::GenreClasse, {parent});
  EXPECT_EQ(SCP::DureeStructureClassePrev(seul), 0);
  EXPECT_EQ(SCP::MatiereStructureClassePrev(seul), 0u);
  EXPECT_FALSE(SCP::StructureClassePrevCouranteAUnService());
  EXPECT_FALSE(SCP::StructureClassePrevCouranteEstPartagee());
  // A single class is written by its name alone, without the number of classes in front. The class
  // still comes from the parent, although what is taught does not.
  EXPECT_EQ(SCP::TexteClassesStructureClassePrevCourante(), "6C");
}

TEST_F(StructuresClassePrev, MergingStructures) {
  const std::uint32_t s1 = Service({.Classe = 1}), s2 = Service({.Classe = 2}),
                      s3 = Service({.Classe = 3});
  struct Cas {
    std::int32_t effectifs[3];
    std::int32_t attendu;
  };
  // The head counts are added up only if each structure has one above zero: 10 + 8 + 5 = 23. One
  // that is not given, or is 0, leaves the merged structure without a head count, since a partial
  // sum would be too low.
  for (const Cas& c : {Cas{{10, -1, 5}, -1}, Cas{{10, 8, 5}, 23}, Cas{{0, 8, 5}, -1}}) {
    const std::uint32_t a = Structure(SCP::GenreDedoublee, {s1}, c.effectifs[0]);
    // Shares s1 with the first structure. A structure holds one link to a service at most, so the
    // merge has to drop the double and s1 comes out once.
    const std::uint32_t b = Structure(SCP::GenreDedoublee, {s2, s1}, c.effectifs[1]);
    const std::uint32_t d = Structure(SCP::GenreDedoublee, {s3}, c.effectifs[2]);
    // The first structure of the list is the one that stays and takes the services of the others,
    // which are deleted.
    ASSERT_TRUE(SCP::RegrouperStructuresClassePrev({a, b, d})) << c.attendu;
    EXPECT_EQ(Lue(a).Effectif, c.attendu);
    // A count would give 2 for the split kind, so 0 shows that merging does not count the
    // structures again.
    EXPECT_EQ(Lue(a).NombreStructures, 0);
    EXPECT_EQ(ServicesDe(a), (NumerosStructures{s1, s2, s3}));
    EXPECT_FALSE(SCP::ExisteStructureClassePrev(b));
    EXPECT_FALSE(SCP::ExisteStructureClassePrev(d));
    // Clears the way for the next round; the links must go along, which the count after the loop
    // checks.
    ASSERT_TRUE(SCP::SupprimerStructureClassePrev(a));
  }
  EXPECT_EQ(RSSCP::NombreDeRelationsStructureServiceClassePrev(), 0u);
  // Structures that differ only by the level of their classes are merged;
  // by their duration, their kind or their discipline they are not.
  const std::uint32_t niveau5 = Service({.Classe = 4, .Niveau = 5});
  const std::uint32_t court = Service({.Classe = 5, .Duree = 30});
  // The reference for the comparisons below: reduced, 60 minutes, level 0, discipline lettres_.
  // Each partner differs from it in one of these, apart from its class.
  const std::uint32_t a = Structure(SCP::GenreReduite, {s1});
  EXPECT_TRUE(SCP::PeutRegrouperStructuresClassePrev({a, Structure(SCP::GenreReduite, {niveau5})}));
  EXPECT_FALSE(SCP::PeutRegrouperStructuresClassePrev({a, Structure(SCP::GenreReduite, {court})}));
  EXPECT_FALSE(SCP::PeutRegrouperStructuresClassePrev({a, Structure(SCP::GenreClasse, {s2})}));
  const std::uint32_t autre = Structure(SCP::GenreReduite, {s3});
  // Changes the structure made just above, which is still current.
  ASSERT_TRUE(SCP::ModifierDisciplineStructureClassePrevCourante(
      WinDiscipline::NumeroDisciplineParDefaut()));
  EXPECT_FALSE(SCP::PeutRegrouperStructuresClassePrev({a, autre}));
  // One structure alone has nothing to be merged with.
  EXPECT_FALSE(SCP::PeutRegrouperStructuresClassePrev({a}));
  // The merge makes the same check itself and refuses without deleting anything, so a caller that
  // did not ask first loses no structure.
  EXPECT_FALSE(SCP::RegrouperStructuresClassePrev({a, autre}));
  EXPECT_TRUE(SCP::ExisteStructureClassePrev(autre));
}

TEST_F(StructuresClassePrev, TheStructuresFollowTheirService) {
  const std::uint32_t s = Service({.Classe = 1, .Effectif = 24, .Groupe = 12});
  const std::uint32_t autre = Service({.Classe = 2, .Effectif = 20, .Groupe = 10});
  // A service with a split duration of 0 gets a structure of each other kind asked.
  const auto lire = RSSCP::ServicesClassePrev.Lire;
  // Captured by reference, so that setting it later in the test changes what the hook answers from
  // then on.
  bool desactive = false;
  RSSCP::ServicesClassePrev.Lire = [&](std::uint32_t n) {
    RSSCP::TServiceClassePrevLu lu = lire(n);
    lu.Durees[1] = 0;
    lu.Desactive = desactive;
    return lu;
  };
  ASSERT_TRUE(RendreCourant(s));
  // The service is read from the cursor, and the mask asks for all three kinds. The split one has
  // duration 0 and is left out, so two structures are made.
  ASSERT_TRUE(SCP::CreerStructuresDuServiceClassePrevCourant(SCP::TousLesGenres));
  ASSERT_EQ(SCP::NombreDeStructuresClassePrev(), 2u);
  NumerosStructures genres;
  SCP::ParcourirStructuresClassePrev(0, [&] {
    const TStructureClassePrev st = *SCP::Unite().Tampon();
    genres.push_back(st.GenreDuree);
    EXPECT_EQ(st.Discipline, lettres_);
    // The reduced one has 24 pupils in groups of 12, so 2; the whole-class one has a single class,
    // so 1. The counts are thus made on creation, without a separate call.
    EXPECT_EQ(st.NombreStructures, st.GenreDuree == SCP::GenreReduite ? 2 : 1);
    EXPECT_EQ(ServicesDe(SCP::Unite().NumeroCourant()), NumerosStructures{s});
    return false;
  });
  EXPECT_EQ(genres, (NumerosStructures{SCP::GenreClasse, SCP::GenreReduite}));
  // A deactivated service gets none, and that is no failure.
  desactive = true;
  ASSERT_TRUE(RendreCourant(autre));
  EXPECT_TRUE(SCP::CreerStructuresDuServiceClassePrevCourant(SCP::TousLesGenres));
  EXPECT_EQ(SCP::NombreDeStructuresClassePrev(), 2u);
  // The other service joins the reduced structure, given a head count.
  std::uint32_t reduite = 0;
  // The walk stops when the callback returns true. The number is noted at each step, so the last
  // one noted is that of the reduced structure.
  SCP::ParcourirStructuresClassePrev(0, [&] {
    reduite = SCP::Unite().NumeroCourant();
    return SCP::Unite().Tampon()->GenreDuree == SCP::GenreReduite;
  });
  ASSERT_TRUE(RSSCP::CreerRelationStructureServiceClassePrev(reduite, autre));
  // The second link between the same structure and service is refused.
  EXPECT_FALSE(RSSCP::CreerRelationStructureServiceClassePrev(reduite, autre));
  ASSERT_TRUE(SCP::ModifierEffectifStructureClassePrev(reduite, 40));
  // Taken out of its reduced structure, the service leaves it to the other,
  // whose head count is no longer given; its own whole-class structure goes.
  ASSERT_TRUE(RendreCourant(s));
  SCP::RetirerStructuresDuServiceClassePrevCourant(SCP::TousLesGenres);
  ASSERT_EQ(SCP::NombreDeStructuresClassePrev(), 1u);
  EXPECT_EQ(ServicesDe(reduite), NumerosStructures{autre});
  // The given 40 was for both services together and no longer fits. Without it the remaining
  // service's 20 over its groups of 10 gives 2 structures, where 40 would have given 4.
  EXPECT_EQ(Lue(reduite).Effectif, -1);
  EXPECT_EQ(Lue(reduite).NombreStructures, 2);
  EXPECT_EQ(RSSCP::NombreDeRelationsStructureServiceClassePrev(), 1u);
}

TEST_F(StructuresClassePrev, SeparatingAServiceAndSplittingAStructure) {
  const std::uint32_t s1 = Service({.Classe = 1}), s2 = Service({.Classe = 2}),
                      s3 = Service({.Classe = 3});
  const std::uint32_t n = Structure(SCP::GenreClasse, {s1, s2, s3}, 75);
  // The second service gets a structure of its own, of the same discipline and kind.
  ASSERT_TRUE(RendreCourant(s2));
  // The mask holds only the split kind and the structure is a whole-class one, so nothing is
  // separated.
  SCP::SeparerStructuresDuServiceClassePrevCourant(1u << SCP::GenreDedoublee);
  EXPECT_EQ(SCP::NombreDeStructuresClassePrev(), 1u);
  // Without a mask every kind is concerned: s2 leaves for a new structure, the given 75 is
  // dropped, and the two classes left to n make its count 2.
  SCP::SeparerToutesStructuresDuServiceClassePrevCourant();
  ASSERT_EQ(SCP::NombreDeStructuresClassePrev(), 2u);
  EXPECT_EQ(ServicesDe(n), (NumerosStructures{s1, s3}));
  EXPECT_EQ(Lue(n).Effectif, -1);
  EXPECT_EQ(Lue(n).NombreStructures, 2);
  // Split, every service but the last gets its own; a structure of one
  // service stays as it is.
  SCP::EclaterStructureClassePrev(n);
  // n had two services left: one moves to a new structure and the other stays, so two structures
  // become three.
  EXPECT_EQ(SCP::NombreDeStructuresClassePrev(), 3u);
  EXPECT_EQ(ServicesDe(n).size(), 1u);
  // Covers n as well as the structures split off: each has one service, keeps the whole-class
  // kind, and was counted again as one class.
  SCP::Unite().Parcourir(0, [&] {
    EXPECT_EQ(RSSCP::NombreDeServicesDeLaStructureCourante(), 1u);
    EXPECT_EQ(SCP::Unite().Tampon()->GenreDuree, SCP::GenreClasse);
    EXPECT_EQ(SCP::Unite().Tampon()->NombreStructures, 1);
    return false;
  });
  // With one service left there is nothing to split, so a second call changes nothing.
  SCP::EclaterStructureClassePrev(n);
  EXPECT_EQ(SCP::NombreDeStructuresClassePrev(), 3u);
}

TEST_F(StructuresClassePrev, DeletionsReachTheLinksAndTheDisciplineGivesWay) {
  const std::uint32_t s1 = Service({.Classe = 1}), s2 = Service({.Classe = 2});
  const std::uint32_t n = Structure(SCP::GenreClasse, {s1, s2});
  const std::uint32_t m = Structure(SCP::GenreClasse, {s1});
  ASSERT_TRUE(WinDiscipline::Unite().AllerA(lettres_));
  EXPECT_NE(WinDiscipline::UtilisationsDisciplineCourante(1u << 11), 0u);
  EXPECT_TRUE(RSSCP::AllerALaRelationStructureServiceClassePrev(n, s2));
  // Both ends have to match: s2 is linked to n but not to m.
  EXPECT_FALSE(RSSCP::AllerALaRelationStructureServiceClassePrev(m, s2));
  // A link is refused when either end is not a record, here the service and on the next line the
  // structure, so creation leaves no dangling link.
  EXPECT_FALSE(RSSCP::CreerRelationStructureServiceClassePrev(n, 999));
  EXPECT_FALSE(RSSCP::CreerRelationStructureServiceClassePrev(999, s1));
  NumerosStructures structures;
  // Walking from a service makes each of its structures current in turn, so the number is read
  // from the structures' own table and not from the link.
  RSSCP::ParcourirStructuresDeServiceClassePrev(s1, [&] {
    structures.push_back(SCP::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(structures, (NumerosStructures{n, m}));
  // A structure goes with its links.
  ASSERT_TRUE(SCP::SupprimerStructureClassePrev(n));
  // Three links existed, two of them of n; only the one between m and s1 remains.
  EXPECT_EQ(RSSCP::NombreDeRelationsStructureServiceClassePrev(), 1u);
  EXPECT_EQ(RSSCP::NombreDeServicesDeStructure(m), 1u);
  // A deleted discipline gives way to the default one.
  ASSERT_TRUE(WinDiscipline::Unite().Supprimer(lettres_, false));
  EXPECT_EQ(Lue(m).Discipline, WinDiscipline::NumeroDisciplineParDefaut());
  // The number is still held by the test, but the discipline is gone, and no structure is made
  // with a discipline that does not exist.
  EXPECT_FALSE(SCP::CreerStructureClassePrev(lettres_, SCP::GenreClasse, 0));
  // A structure taking another discipline by a walk of the old one's.
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0100"));
  const std::uint32_t philo = WinDiscipline::Unite().NumeroCourant();
  // The callback changes the very field the walk selects on: once changed, the structure no longer
  // belongs to the discipline being walked.
  SCP::ParcourirStructuresClassePrevDeDiscipline(WinDiscipline::NumeroDisciplineParDefaut(), [&] {
    return SCP::RemplacerDisciplineStructureClassePrevCourante(
        WinDiscipline::NumeroDisciplineParDefaut(), philo);
  });
  EXPECT_EQ(Lue(m).Discipline, philo);
}

// A class structure lives by its services: the deletion of its last link
// takes it along, not that of a link it has another of.
TEST_F(StructuresClassePrev, AStructureGoesWithItsLastLink) {
  const std::uint32_t s1 = Service({.Classe = 1}), s2 = Service({.Classe = 2});
  const std::uint32_t n = Structure(SCP::GenreClasse, {s1, s2});
  ASSERT_TRUE(RSSCP::AllerALaRelationStructureServiceClassePrev(n, s1));
  // s2 is still linked, so the structure stays; the next deletion leaves it none and takes it
  // along.
  ASSERT_TRUE(RSSCP::SupprimerRelationStructureServiceClassePrevCourante(false));
  EXPECT_TRUE(SCP::Unite().Existe(n));
  ASSERT_TRUE(RSSCP::AllerALaRelationStructureServiceClassePrev(n, s2));
  ASSERT_TRUE(RSSCP::SupprimerRelationStructureServiceClassePrevCourante(false));
  EXPECT_FALSE(SCP::Unite().Existe(n));
  EXPECT_EQ(RSSCP::NombreDeRelationsStructureServiceClassePrev(), 0u);
}

TEST_F(StructuresClassePrev, ChecksOfTheStructuresAndOfTheLinks) {
  const std::uint32_t s1 = Service({.Classe = 1}), s2 = Service({.Classe = 2});
  // A structure whose only link went is told and deleted when correcting.
  const std::uint32_t n = Structure(SCP::GenreClasse, {s1});
  ASSERT_TRUE(RSSCP::AllerALaRelationStructureServiceClassePrev(n, s1));
  // Deletes the record directly in the table. The unit's own deletion would take the structure
  // along with its last link, and there would be no orphan to check.
  ASSERT_TRUE(Xi::Supprimer(RSSCP::Unite().Handle()));
  ASSERT_TRUE(SCP::AllerALaStructureClassePrev(n));
  // The first flag asks for correction, the second for messages. With both off the structure is
  // only judged, so it has to be still there afterwards.
  EXPECT_FALSE(SCP::VerifierStructureClassePrevCourante(false, false));
  EXPECT_TRUE(SCP::ExisteStructureClassePrev(n));
  // Two messages are to come, one for the missing service and one saying that it cannot be
  // corrected, and each needs an answer.
  reponses_.Repondre(mrOk).Repondre(mrOk);
  // The answer is false even when the fault was dealt with: it tells that something was wrong, not
  // that it still is.
  EXPECT_FALSE(SCP::VerifierTableStructureClassePrev(true, true));
  EXPECT_FALSE(SCP::ExisteStructureClassePrev(n));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  const std::string numero = std::to_string(n);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Aucun service de classe prev associé à la StructureClassePrev StructureClassePrev : "
            "N°" +
                numero + ";");
  EXPECT_EQ(
      reponses_.MessagesAffiches()[1].Texte,
      "Correction impossible pour le StructureClassePrev StructureClassePrev : N°" + numero + ";");
  // A discipline that is gone is mended by the default one.
  std::uint32_t m = Structure(SCP::GenreClasse, {s1});
  // 77 is not the number of a discipline; it is written through the buffer, past the unit's
  // functions. Unlike a missing service, this can be mended in place and the structure is kept.
  SCP::Unite().Tampon()->Discipline = 77;
  ASSERT_TRUE(Xi::Modifier(SCP::Unite().Handle()));
  EXPECT_FALSE(SCP::VerifierStructureClassePrevCourante(true, false));
  EXPECT_EQ(Lue(m).Discipline, WinDiscipline::NumeroDisciplineParDefaut());
  // A second pass finds nothing, which shows that the mended value was stored.
  EXPECT_TRUE(SCP::VerifierTableStructureClassePrev(false, false));
  // Links to a structure or a service that are gone cannot be mended.
  ASSERT_TRUE(RSSCP::CreerRelationStructureServiceClassePrev(m, s2));
  // The link just made is current, so this spoils the one to s2. The link to s1 is then looked up
  // and given a missing service, so each end is wrong once.
  RSSCP::Unite().Tampon()->StructureClassePrev = 55;
  ASSERT_TRUE(Xi::Modifier(RSSCP::Unite().Handle()));
  ASSERT_TRUE(RSSCP::AllerALaRelationStructureServiceClassePrev(m, s1));
  RSSCP::Unite().Tampon()->ServiceClassePrev = 66;
  ASSERT_TRUE(Xi::Modifier(RSSCP::Unite().Handle()));
  EXPECT_FALSE(RSSCP::VerifierTableRelationStructureServiceClassePrev(true, false));
  EXPECT_EQ(RSSCP::NombreDeRelationsStructureServiceClassePrev(), 0u);
  // The structure left without a service went with its last link.
  EXPECT_FALSE(SCP::Unite().Existe(m));
  m = Structure(SCP::GenreClasse, {});
  ASSERT_TRUE(RSSCP::CreerRelationStructureServiceClassePrev(m, s2));
  // Spoils the only link again, this time to check with messages but without correction: the fault
  // is told and the link stays.
  RSSCP::Unite().Tampon()->StructureClassePrev = 55;
  ASSERT_TRUE(Xi::Modifier(RSSCP::Unite().Handle()));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(RSSCP::VerifierRelationStructureServiceClassePrevCourante(false, true));
  // A match at position 0 means that the message begins with this text; the rest depends on the
  // record.
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte.rfind(
                "NumeroStructure incorrect pour le RelationStructureServiceClassePrev ", 0),
            0u);
  EXPECT_EQ(RSSCP::NombreDeRelationsStructureServiceClassePrev(), 1u);
  ASSERT_TRUE(RSSCP::SupprimerRelationStructureServiceClassePrevCourante(false));
}

TEST_F(StructuresClassePrev, TheFileLayouts) {
  const std::uint32_t s = Service({.Classe = 1});
  const std::uint32_t n = Structure(SCP::GenreReduite, {s});
  // A file record holds identifiers where the record in memory holds numbers. Reading turns one
  // into the other and fails when no record has the identifier; writing turns them back.
  const std::uint32_t identLettres = WinDiscipline::IdentDiscipline(lettres_);
  const std::uint32_t identStructure = SCP::IdentStructureClassePrev(n);
  const std::uint32_t identService = IdentDans(RSSCP::NomTableServices, s);
  struct Cas {
    const char* nom;
    OctetsArticle fichier;
    bool lu;
  };
  // Identifier at 0, discipline at 4, head count at 8, kind in the single byte at 12 and number of
  // structures at 16. The head count is signed, so 0xFFFFFFFF is read as -1, none given.
  const OctetsArticle structure = OctetsArticle(SCP::TailleFichier)
                                      .Entier(0, 41)
                                      .Entier(4, identLettres)
                                      .Entier(8, 0xFFFFFFFF)
                                      .Octet(12, 2)
                                      .Entier(16, 4);
  const Cas structures[] = {
      {"a structure", structure, true},
      {"of a discipline not there", OctetsArticle(structure).Entier(4, 4242), false},
  };
  for (const Cas& c : structures) {
    TStructureClassePrev st{};
    ASSERT_EQ(SCP::LireStructureClassePrev(c.fichier.data(), &st, 0, 0), c.lu) << c.nom;
    // A refused record has no values to compare.
    if (!c.lu) continue;
    EXPECT_EQ(st.Ident, 41u);
    EXPECT_EQ(st.Discipline, lettres_);
    EXPECT_EQ(st.Effectif, -1);
    EXPECT_EQ(st.GenreDuree, SCP::GenreReduite);
    EXPECT_EQ(st.NombreStructures, 4);
    // Filled with 0xAA so that a byte the writing leaves alone, such as those between the kind at
    // 12 and the number at 16, shows up in the comparison.
    std::vector<std::uint8_t> ecrit(SCP::TailleFichier, 0xAA);
    ASSERT_TRUE(SCP::EcrireStructureClassePrev(&st, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, c.fichier.Octets()) << c.nom;
  }
  const OctetsArticle lien = OctetsArticle(RSSCP::TailleFichier)
                                 .Entier(0, 9)
                                 .Entier(4, identStructure)
                                 .Entier(8, identService);
  const Cas liens[] = {
      {"a link", lien, true},
      {"to a structure not there", OctetsArticle(lien).Entier(4, 4242), false},
      {"to a service not there", OctetsArticle(lien).Entier(8, 4242), false},
  };
  for (const Cas& c : liens) {
    TRelationStructureServiceClassePrev r{};
    ASSERT_EQ(RSSCP::LireRelationStructureServiceClassePrev(c.fichier.data(), &r, 0, 0), c.lu)
        << c.nom;
    if (!c.lu) continue;
    EXPECT_EQ(r.Ident, 9u);
    // The identifier of the file has become the number of the structure in this base.
    EXPECT_EQ(r.StructureClassePrev, n);
    EXPECT_EQ(r.ServiceClassePrev, s);
    std::vector<std::uint8_t> ecrit(RSSCP::TailleFichier, 0xAA);
    ASSERT_TRUE(RSSCP::EcrireRelationStructureServiceClassePrev(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, c.fichier.Octets()) << c.nom;
  }
}

TEST_F(StructuresClassePrev, TheDump) {
  const std::uint32_t s = Service({.Classe = 1, .Effectif = 25, .Groupe = 12});
  const std::uint32_t n = Structure(SCP::GenreReduite, {s});
  // The dump shows the stored number, which is 0 until it is counted: 25 over 12 is a little over
  // 2, so 3.
  ASSERT_TRUE(SCP::RecalculerNombreStructuresCourante());
  const std::string numero = std::to_string(n);
  EXPECT_EQ(SCP::DecrireStructureClassePrevCourante({0, 3, 4, 5, 6}, "", 0, false, false),
            "StructureClassePrev : N°" + numero + "; Discipline = " + std::to_string(lettres_) +
                "; Effectif = -1; GenreDuree = 'Reduite'; NombreStructures = 3;");
  // With both flags on, the discipline is given by its identifier instead of its number, and its
  // own description follows, indented by two.
  EXPECT_EQ(SCP::DecrireStructureClassePrev(n, {3}, "", 0, true, true),
            "StructureClassePrev : Discipline = " +
                std::to_string(WinDiscipline::IdentDiscipline(lettres_)) + ";\r\n" +
                WinDiscipline::DecrireDiscipline(lettres_, {10}, "", 2, true, false));
  // A missing record gives a line of text and no failure, indented like any other.
  EXPECT_EQ(SCP::DecrireStructureClassePrev(999, {0}, "", 2, false, false),
            "  StructureClassePrev N°999 inconnu");
  ASSERT_TRUE(RSSCP::AllerALaRelationStructureServiceClassePrev(n, s));
  EXPECT_EQ(RSSCP::DecrireRelationStructureServiceClassePrevCourante({3, 4}, "", 0, false, false),
            "RelationStructureServiceClassePrev : StructureClassePrev = " + numero +
                "; ServiceClassePrev = " + std::to_string(s) + ";");
}

TEST_F(StructuresClassePrev, TheNamesOfTheCommands) {
  // A code holds the table, the action and the field or variant: 0x808B0202 is table 0x8B, action
  // 2 (modify), field 2 (the head count). The links have a table code of their own, 0x8C.
  const std::pair<std::uint32_t, const char*> cas[] = {
      {0x808B0000, "CM_CREER_STRUCTURESCLASSEPREV_PAR_DEFAUT"},
      {0x808B0100, "CM_CREER_STRUCTURECLASSEPREV"},
      {0x808B0200, "CM_MODIFIER_DISCIPLINE_STRUCTURECLASSEPREV"},
      {0x808B0202, "CM_MODIFIER_EFFECTIF_STRUCTURECLASSEPREV"},
      {0x808B0204, "CM_MODIFIER_NOMBRESTRUCTURES_STRUCTURECLASSEPREV"},
      {0x808B0300, "CM_SUPPRIMER_STRUCTURECLASSEPREV"},
      {0x808C0000, "CM_CREER_RELATIONSSTRUCTURESERVICECLASSEPREV_PAR_DEFAUT"},
      {0x808C0100, "CM_CREER_RELATIONSTRUCTURESERVICECLASSEPREV"},
      {0x808C0300, "CM_SUPPRIMER_RELATIONSTRUCTURESERVICECLASSEPREV"},
  };
  for (const auto& [code, nom] : cas) EXPECT_EQ(WinTraitement::NomCommande(code), nom) << code;
}

// ---- Merge of bases

class FusionDesStructures : public StructuresClassePrev {
 protected:
  void TearDown() override {
    // The units work on the current base. A failed ASSERT can leave the test while base 1 is
    // current, so base 0 is put back here, before the checks and clean-up of the parent fixture.
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    StructuresClassePrev::TearDown();
  }
};

TEST_F(FusionDesStructures, AStructureComesWhenItsServiceDid) {
  // The target (base 0) holds the copy of the first service; not of the second.
  const std::uint32_t copie = Service({.Classe = 1});
  // From here on base 1 is current and the records go into the source, until BaseCourante is set
  // back to 0.
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t s1 = InsererArticleDe(RSSCP::NomTableServices, 1);
  const std::uint32_t s2 = InsererArticleDe(RSSCP::NomTableServices, 2);
  ASSERT_TRUE(SCP::CreerStructureClassePrev(WinDiscipline::Unite().NumeroCourant(),
                                            SCP::GenreDedoublee, 3));
  const std::uint32_t source = SCP::Unite().NumeroCourant();
  ASSERT_TRUE(SCP::ModifierEffectifStructureClassePrevCourante(28));
  // Set after the head count, since changing that counts the structures again. 3 is not what a
  // count gives for the split kind, so finding it in the target shows that the number was copied.
  ASSERT_TRUE(SCP::ModifierNombreStructuresStructureClassePrevCourante(3));
  ASSERT_TRUE(RSSCP::CreerRelationStructureServiceClassePrev(source, s1));
  ASSERT_TRUE(RSSCP::CreerRelationStructureServiceClassePrev(source, s2));
  // This structure has only the second service, which gets no counterpart in the target, so it
  // must not come over.
  ASSERT_TRUE(SCP::CreerStructureClassePrev(WinDiscipline::NumeroDisciplineParDefaut(),
                                            SCP::GenreClasse, 1));
  ASSERT_TRUE(RSSCP::CreerRelationStructureServiceClassePrev(SCP::Unite().NumeroCourant(), s2));
  NetBase::BaseCourante = 0;
  // The services' own merge, until they have one: the first service stands
  // for its copy.
  TNetXi* services = NetBase::Base(0)->TableParNom(RSSCP::NomTableServices);
  // The mode has to be the one passed to Fusionner below for the table to take part in the merge.
  services->ModesDeFusion.Inclure(1);
  services->SurFusionner = [&](TNetXi&, TNetXi& cible, TContexteFusion&) {
    // The links are translated through these pairs. Only s1 gets one; s2 has none, so its links
    // cannot follow.
    return WinTranslation::MemoriserCorrespondance(cible.Handle(), s1, copie);
  };
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_EQ(SCP::NombreDeStructuresClassePrev(), 1u);
  SCP::Unite().Parcourir(0, [&] {
    const TStructureClassePrev s = *SCP::Unite().Tampon();
    // The number of the target's own discipline: the one with the same code was found there.
    EXPECT_EQ(s.Discipline, lettres_);
    EXPECT_EQ(s.Effectif, 28);
    EXPECT_EQ(s.GenreDuree, SCP::GenreDedoublee);
    EXPECT_EQ(s.NombreStructures, 3);
    EXPECT_EQ(ServicesDe(SCP::Unite().NumeroCourant()), NumerosStructures{copie});
    return false;
  });
  // Of the three links in the source only the one between the first structure and s1 came over.
  EXPECT_EQ(RSSCP::NombreDeRelationsStructureServiceClassePrev(), 1u);
}

}  // namespace
}  // namespace zem::tests

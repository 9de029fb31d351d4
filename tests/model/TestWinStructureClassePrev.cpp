// The structures of next year's planned classes and their links to the
// services: numbers of structures, head counts, the structures of a service
// made, taken out and separated, merging and splitting, checks, the file
// layouts, the dump and the merge of bases.

#include <gtest/gtest.h>

#include <map>
#include <string>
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

namespace SC = WinStructureClassePrev;
namespace RS = WinRelationStructureServiceClassePrev;
using Numeros = std::vector<std::uint32_t>;

// A service of a planned class as the structures see it.
struct TServiceFictif {
  std::uint32_t Classe = 0;
  std::int32_t Effectif = 0;
  std::int32_t Groupe = 0;  // smallest group size of its subject-MEF relations
  std::int32_t Duree = 60;  // of every kind
  std::uint32_t Matiere = 1;
  std::uint32_t Niveau = 0;  // of its class
};

class StructuresClassePrev : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
    lettres_ = WinDiscipline::Unite().NumeroCourant();
    RS::ServicesClassePrev.Lire = [this](std::uint32_t service) {
      RS::TServiceClassePrevLu lu;
      const auto it = services_.find(service);
      if (it == services_.end()) return lu;
      const TServiceFictif& s = it->second;
      lu.ClassePrev = s.Classe;
      lu.Matiere = s.Matiere;
      lu.Discipline = lettres_;
      lu.Durees[0] = lu.Durees[1] = lu.Durees[2] = s.Duree;
      lu.Effectif = s.Effectif;
      lu.EffectifParGroupe = s.Groupe;
      return lu;
    };
    RS::ServicesClassePrev.NiveauClassePrev = [this](std::uint32_t classe) {
      for (const auto& [n, s] : services_)
        if (s.Classe == classe) return s.Niveau;
      return 0u;
    };
    RS::ServicesClassePrev.NomClassePrev = [](std::uint32_t classe) {
      return "6" + std::string(1, static_cast<char>('A' + classe - 1));
    };
    // The name order is the reverse of the numbers.
    RS::ServicesClassePrev.RangClassePrev = [](std::uint32_t classe) { return 100 - classe; };
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // A service of a planned class (a record of its table) as given.
  std::uint32_t Service(const TServiceFictif& s) {
    const std::uint32_t n = InsererArticleDe(RS::NomTableServices, ++identService_);
    services_[n] = s;
    return n;
  }
  // A structure of the discipline, of a kind, linked to the services.
  std::uint32_t Structure(std::uint8_t genre, const Numeros& services, std::int32_t effectif = -1) {
    EXPECT_TRUE(SC::CreerStructureClassePrev(lettres_, genre, 0));
    const std::uint32_t n = SC::Unite().NumeroCourant();
    for (std::uint32_t s : services) EXPECT_TRUE(RS::CreerRelationStructureServiceClassePrev(n, s));
    EXPECT_TRUE(SC::AllerALaStructureClassePrev(n));
    SC::Unite().Tampon()->Effectif = effectif;
    EXPECT_TRUE(Xi::Modifier(SC::Unite().Handle()));
    return n;
  }
  static TStructureClassePrev Lue(std::uint32_t n) {
    TStructureClassePrev s{};
    EXPECT_TRUE(SC::Unite().CopierArticle(n, &s)) << n;
    return s;
  }
  static Numeros ServicesDe(std::uint32_t structure) {
    Numeros v;
    RS::ParcourirServicesDeStructure(structure, [&] {
      v.push_back(RS::Unite().Tampon()->ServiceClassePrev);
      return false;
    });
    return v;
  }
  static bool RendreCourant(std::uint32_t service) {
    return UniteTable::Trouver(RS::NomTableServices)->AllerA(service);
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
  const std::uint32_t a10 = Service({.Classe = 1, .Effectif = 10, .Groupe = 5});
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    Numeros services;
    std::int32_t effectif;
    std::int32_t attendu;
  };
  const Cas cas[] = {
      {"reduced, head count of the services over the smallest group",
       SC::GenreReduite,
       {a25, b20},
       -1,
       4},
      {"reduced, head count given, no remainder", SC::GenreReduite, {a25, b20}, 24, 2},
      {"reduced, a service without group size", SC::GenreReduite, {a25, sansGroupe}, -1, 0},
      {"reduced, no service", SC::GenreReduite, {}, 30, 0},
      {"whole class: its planned classes", SC::GenreClasse, {a25, b20, a10}, -1, 2},
      {"split", SC::GenreDedoublee, {a25}, -1, 2},
      {"another kind", 3, {a25}, -1, 0},
  };
  for (const Cas& c : cas) {
    const std::uint32_t n = Structure(c.genre, c.services, c.effectif);
    EXPECT_EQ(SC::CalculerNombreStructures(n), c.attendu) << c.nom;
    ASSERT_TRUE(SC::RecalculerNombreStructuresCourante());
    EXPECT_EQ(Lue(n).NombreStructures, c.attendu) << c.nom;
  }
  // A new head count counts the structures again; the same one does not.
  const std::uint32_t n = Structure(SC::GenreReduite, {a25, b20});
  ASSERT_TRUE(SC::ModifierEffectifStructureClassePrev(n, 30));
  EXPECT_EQ(Lue(n).NombreStructures, 3);
  ASSERT_TRUE(SC::ModifierNombreStructuresStructureClassePrev(n, 9));
  ASSERT_TRUE(SC::ModifierEffectifStructureClassePrev(n, 30));
  EXPECT_EQ(Lue(n).NombreStructures, 9);
  EXPECT_EQ(SC::EffectifCalculeStructureClassePrev(n), 30);
  ASSERT_TRUE(SC::ModifierEffectifStructureClassePrev(n, -1));
  EXPECT_EQ(SC::EffectifCalculeStructureClassePrev(n), 45);
  EXPECT_EQ(Lue(n).NombreStructures, 4);
}

TEST_F(StructuresClassePrev, WhatAStructureTeachesComesFromItsFirstLeafService) {
  const std::uint32_t parent = Service({.Classe = 3, .Duree = 90, .Matiere = 7});
  const std::uint32_t feuille = Service({.Classe = 2, .Duree = 45, .Matiere = 8, .Niveau = 5});
  const auto lire = RS::ServicesClassePrev.Lire;
  RS::ServicesClassePrev.Lire = [&](std::uint32_t s) {
    RS::TServiceClassePrevLu lu = lire(s);
    if (s == parent) lu.NombreDeFils = 2;
    return lu;
  };
  RS::ServicesClassePrev.Ponderer = [](std::int32_t duree, std::uint32_t) { return duree * 2; };
  const std::uint32_t n = Structure(SC::GenreDedoublee, {parent, feuille});
  EXPECT_EQ(RS::PremierServiceDeStructure(n), feuille);
  EXPECT_EQ(SC::DureeStructureClassePrev(n), 45);
  EXPECT_EQ(SC::DureePondereeStructureClassePrevCourante(), 90);
  EXPECT_EQ(SC::MatiereStructureClassePrev(n), 8u);
  EXPECT_EQ(SC::NiveauStructureClassePrevCourante(), 5u);
  EXPECT_TRUE(SC::StructureClassePrevCouranteAUnService());
  EXPECT_TRUE(SC::StructureClassePrevCouranteEstPartagee());
  ASSERT_TRUE(RS::AllerAuServiceClassePrevDeStructure(n));
  EXPECT_EQ(UniteTable::Trouver(RS::NomTableServices)->NumeroCourant(), feuille);
  // The planned classes in number order, and in name order in the text.
  EXPECT_EQ(SC::ClassesPrevDeLaStructureCourante(), (Numeros{2, 3}));
  EXPECT_EQ(SC::ClassesDeLaStructureCourante(), (Numeros{97, 98}));
  EXPECT_EQ(SC::TexteClassesStructureClassePrevCourante(), "2 classes : 6C, 6B");
  EXPECT_EQ(SC::TexteGenreDureeStructureClassePrevCourante(), "Dedoublee");
  // Without a leaf service it teaches nothing.
  const std::uint32_t seul = Structure(SC::GenreClasse, {parent});
  EXPECT_EQ(SC::DureeStructureClassePrev(seul), 0);
  EXPECT_EQ(SC::MatiereStructureClassePrev(seul), 0u);
  EXPECT_FALSE(SC::StructureClassePrevCouranteAUnService());
  EXPECT_FALSE(SC::StructureClassePrevCouranteEstPartagee());
  EXPECT_EQ(SC::TexteClassesStructureClassePrevCourante(), "6C");
}

TEST_F(StructuresClassePrev, MergingStructures) {
  const std::uint32_t s1 = Service({.Classe = 1}), s2 = Service({.Classe = 2}),
                      s3 = Service({.Classe = 3});
  struct Cas {
    std::int32_t effectifs[3];
    std::int32_t attendu;
  };
  for (const Cas& c : {Cas{{10, -1, 5}, -1}, Cas{{10, 8, 5}, 23}, Cas{{0, 8, 5}, -1}}) {
    const std::uint32_t a = Structure(SC::GenreDedoublee, {s1}, c.effectifs[0]);
    const std::uint32_t b = Structure(SC::GenreDedoublee, {s2, s1}, c.effectifs[1]);
    const std::uint32_t d = Structure(SC::GenreDedoublee, {s3}, c.effectifs[2]);
    ASSERT_TRUE(SC::RegrouperStructuresClassePrev({a, b, d})) << c.attendu;
    EXPECT_EQ(Lue(a).Effectif, c.attendu);
    EXPECT_EQ(Lue(a).NombreStructures, 0);
    EXPECT_EQ(ServicesDe(a), (Numeros{s1, s2, s3}));
    EXPECT_FALSE(SC::ExisteStructureClassePrev(b));
    EXPECT_FALSE(SC::ExisteStructureClassePrev(d));
    ASSERT_TRUE(SC::SupprimerStructureClassePrev(a));
  }
  EXPECT_EQ(RS::NombreDeRelationsStructureServiceClassePrev(), 0u);
  // Structures that differ only by the level of their classes are merged;
  // by their duration, their kind or their discipline they are not.
  const std::uint32_t niveau5 = Service({.Classe = 4, .Niveau = 5});
  const std::uint32_t court = Service({.Classe = 5, .Duree = 30});
  const std::uint32_t a = Structure(SC::GenreReduite, {s1});
  EXPECT_TRUE(SC::PeutRegrouperStructuresClassePrev({a, Structure(SC::GenreReduite, {niveau5})}));
  EXPECT_FALSE(SC::PeutRegrouperStructuresClassePrev({a, Structure(SC::GenreReduite, {court})}));
  EXPECT_FALSE(SC::PeutRegrouperStructuresClassePrev({a, Structure(SC::GenreClasse, {s2})}));
  const std::uint32_t autre = Structure(SC::GenreReduite, {s3});
  ASSERT_TRUE(SC::ModifierDisciplineStructureClassePrevCourante(
      WinDiscipline::NumeroDisciplineParDefaut()));
  EXPECT_FALSE(SC::PeutRegrouperStructuresClassePrev({a, autre}));
  EXPECT_FALSE(SC::PeutRegrouperStructuresClassePrev({a}));
  EXPECT_FALSE(SC::RegrouperStructuresClassePrev({a, autre}));
  EXPECT_TRUE(SC::ExisteStructureClassePrev(autre));
}

TEST_F(StructuresClassePrev, TheStructuresFollowTheirService) {
  const std::uint32_t s = Service({.Classe = 1, .Effectif = 24, .Groupe = 12});
  const std::uint32_t autre = Service({.Classe = 2, .Effectif = 20, .Groupe = 10});
  // A service with a split duration of 0 gets a structure of each other kind asked.
  const auto lire = RS::ServicesClassePrev.Lire;
  bool desactive = false;
  RS::ServicesClassePrev.Lire = [&](std::uint32_t n) {
    RS::TServiceClassePrevLu lu = lire(n);
    lu.Durees[1] = 0;
    lu.Desactive = desactive;
    return lu;
  };
  ASSERT_TRUE(RendreCourant(s));
  ASSERT_TRUE(SC::CreerStructuresDuServiceClassePrevCourant(SC::TousLesGenres));
  ASSERT_EQ(SC::NombreDeStructuresClassePrev(), 2u);
  Numeros genres;
  SC::ParcourirStructuresClassePrev(0, [&] {
    const TStructureClassePrev st = *SC::Unite().Tampon();
    genres.push_back(st.GenreDuree);
    EXPECT_EQ(st.Discipline, lettres_);
    EXPECT_EQ(st.NombreStructures, st.GenreDuree == SC::GenreReduite ? 2 : 1);
    EXPECT_EQ(ServicesDe(SC::Unite().NumeroCourant()), Numeros{s});
    return false;
  });
  EXPECT_EQ(genres, (Numeros{SC::GenreClasse, SC::GenreReduite}));
  // A deactivated service gets none, and that is no failure.
  desactive = true;
  ASSERT_TRUE(RendreCourant(autre));
  EXPECT_TRUE(SC::CreerStructuresDuServiceClassePrevCourant(SC::TousLesGenres));
  EXPECT_EQ(SC::NombreDeStructuresClassePrev(), 2u);
  // The other service joins the reduced structure, given a head count.
  std::uint32_t reduite = 0;
  SC::ParcourirStructuresClassePrev(0, [&] {
    reduite = SC::Unite().NumeroCourant();
    return SC::Unite().Tampon()->GenreDuree == SC::GenreReduite;
  });
  ASSERT_TRUE(RS::CreerRelationStructureServiceClassePrev(reduite, autre));
  EXPECT_FALSE(RS::CreerRelationStructureServiceClassePrev(reduite, autre));
  ASSERT_TRUE(SC::ModifierEffectifStructureClassePrev(reduite, 40));
  // Taken out of its reduced structure, the service leaves it to the other,
  // whose head count is no longer given; its own whole-class structure goes.
  ASSERT_TRUE(RendreCourant(s));
  SC::RetirerStructuresDuServiceClassePrevCourant(SC::TousLesGenres);
  ASSERT_EQ(SC::NombreDeStructuresClassePrev(), 1u);
  EXPECT_EQ(ServicesDe(reduite), Numeros{autre});
  EXPECT_EQ(Lue(reduite).Effectif, -1);
  EXPECT_EQ(Lue(reduite).NombreStructures, 2);
  EXPECT_EQ(RS::NombreDeRelationsStructureServiceClassePrev(), 1u);
}

TEST_F(StructuresClassePrev, SeparatingAServiceAndSplittingAStructure) {
  const std::uint32_t s1 = Service({.Classe = 1}), s2 = Service({.Classe = 2}),
                      s3 = Service({.Classe = 3});
  const std::uint32_t n = Structure(SC::GenreClasse, {s1, s2, s3}, 75);
  // The second service gets a structure of its own, of the same discipline and kind.
  ASSERT_TRUE(RendreCourant(s2));
  SC::SeparerStructuresDuServiceClassePrevCourant(1u << SC::GenreDedoublee);
  EXPECT_EQ(SC::NombreDeStructuresClassePrev(), 1u);
  SC::SeparerToutesStructuresDuServiceClassePrevCourant();
  ASSERT_EQ(SC::NombreDeStructuresClassePrev(), 2u);
  EXPECT_EQ(ServicesDe(n), (Numeros{s1, s3}));
  EXPECT_EQ(Lue(n).Effectif, -1);
  EXPECT_EQ(Lue(n).NombreStructures, 2);
  // Split, every service but the last gets its own; a structure of one
  // service stays as it is.
  SC::EclaterStructureClassePrev(n);
  EXPECT_EQ(SC::NombreDeStructuresClassePrev(), 3u);
  EXPECT_EQ(ServicesDe(n).size(), 1u);
  SC::Unite().Parcourir(0, [&] {
    EXPECT_EQ(RS::NombreDeServicesDeLaStructureCourante(), 1u);
    EXPECT_EQ(SC::Unite().Tampon()->GenreDuree, SC::GenreClasse);
    EXPECT_EQ(SC::Unite().Tampon()->NombreStructures, 1);
    return false;
  });
  SC::EclaterStructureClassePrev(n);
  EXPECT_EQ(SC::NombreDeStructuresClassePrev(), 3u);
}

TEST_F(StructuresClassePrev, DeletionsReachTheLinksAndTheDisciplineGivesWay) {
  const std::uint32_t s1 = Service({.Classe = 1}), s2 = Service({.Classe = 2});
  const std::uint32_t n = Structure(SC::GenreClasse, {s1, s2});
  const std::uint32_t m = Structure(SC::GenreClasse, {s1});
  ASSERT_TRUE(WinDiscipline::Unite().AllerA(lettres_));
  EXPECT_NE(WinDiscipline::UtilisationsDisciplineCourante(1u << 11), 0u);
  EXPECT_TRUE(RS::AllerALaRelationStructureServiceClassePrev(n, s2));
  EXPECT_FALSE(RS::AllerALaRelationStructureServiceClassePrev(m, s2));
  EXPECT_FALSE(RS::CreerRelationStructureServiceClassePrev(n, 999));
  EXPECT_FALSE(RS::CreerRelationStructureServiceClassePrev(999, s1));
  Numeros structures;
  RS::ParcourirStructuresDeServiceClassePrev(s1, [&] {
    structures.push_back(SC::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(structures, (Numeros{n, m}));
  // A structure goes with its links.
  ASSERT_TRUE(SC::SupprimerStructureClassePrev(n));
  EXPECT_EQ(RS::NombreDeRelationsStructureServiceClassePrev(), 1u);
  EXPECT_EQ(RS::NombreDeServicesDeStructure(m), 1u);
  // A deleted discipline gives way to the default one.
  ASSERT_TRUE(WinDiscipline::Unite().Supprimer(lettres_, false));
  EXPECT_EQ(Lue(m).Discipline, WinDiscipline::NumeroDisciplineParDefaut());
  EXPECT_FALSE(SC::CreerStructureClassePrev(lettres_, SC::GenreClasse, 0));
  // A structure taking another discipline by a walk of the old one's.
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0100"));
  const std::uint32_t philo = WinDiscipline::Unite().NumeroCourant();
  SC::ParcourirStructuresClassePrevDeDiscipline(WinDiscipline::NumeroDisciplineParDefaut(), [&] {
    return SC::RemplacerDisciplineStructureClassePrevCourante(
        WinDiscipline::NumeroDisciplineParDefaut(), philo);
  });
  EXPECT_EQ(Lue(m).Discipline, philo);
}

TEST_F(StructuresClassePrev, ChecksOfTheStructuresAndOfTheLinks) {
  const std::uint32_t s1 = Service({.Classe = 1}), s2 = Service({.Classe = 2});
  // A structure whose only link went is told and deleted when correcting.
  const std::uint32_t n = Structure(SC::GenreClasse, {s1});
  ASSERT_TRUE(RS::AllerALaRelationStructureServiceClassePrev(n, s1));
  ASSERT_TRUE(Xi::Supprimer(RS::Unite().Handle()));
  ASSERT_TRUE(SC::AllerALaStructureClassePrev(n));
  EXPECT_FALSE(SC::VerifierStructureClassePrevCourante(false, false));
  EXPECT_TRUE(SC::ExisteStructureClassePrev(n));
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(SC::VerifierTableStructureClassePrev(true, true));
  EXPECT_FALSE(SC::ExisteStructureClassePrev(n));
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
  const std::uint32_t m = Structure(SC::GenreClasse, {s1});
  SC::Unite().Tampon()->Discipline = 77;
  ASSERT_TRUE(Xi::Modifier(SC::Unite().Handle()));
  EXPECT_FALSE(SC::VerifierStructureClassePrevCourante(true, false));
  EXPECT_EQ(Lue(m).Discipline, WinDiscipline::NumeroDisciplineParDefaut());
  EXPECT_TRUE(SC::VerifierTableStructureClassePrev(false, false));
  // Links to a structure or a service that are gone cannot be mended.
  ASSERT_TRUE(RS::CreerRelationStructureServiceClassePrev(m, s2));
  RS::Unite().Tampon()->StructureClassePrev = 55;
  ASSERT_TRUE(Xi::Modifier(RS::Unite().Handle()));
  ASSERT_TRUE(RS::AllerALaRelationStructureServiceClassePrev(m, s1));
  RS::Unite().Tampon()->ServiceClassePrev = 66;
  ASSERT_TRUE(Xi::Modifier(RS::Unite().Handle()));
  EXPECT_FALSE(RS::VerifierTableRelationStructureServiceClassePrev(true, false));
  EXPECT_EQ(RS::NombreDeRelationsStructureServiceClassePrev(), 0u);
  ASSERT_TRUE(RS::CreerRelationStructureServiceClassePrev(m, s2));
  RS::Unite().Tampon()->StructureClassePrev = 55;
  ASSERT_TRUE(Xi::Modifier(RS::Unite().Handle()));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(RS::VerifierRelationStructureServiceClassePrevCourante(false, true));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte.rfind(
                "NumeroStructure incorrect pour le RelationStructureServiceClassePrev ", 0),
            0u);
  EXPECT_EQ(RS::NombreDeRelationsStructureServiceClassePrev(), 1u);
  ASSERT_TRUE(RS::SupprimerRelationStructureServiceClassePrevCourante(false));
}

TEST_F(StructuresClassePrev, TheFileLayouts) {
  const std::uint32_t s = Service({.Classe = 1});
  const std::uint32_t n = Structure(SC::GenreReduite, {s});
  const std::uint32_t identLettres = WinDiscipline::IdentDiscipline(lettres_);
  const std::uint32_t identStructure = SC::IdentStructureClassePrev(n);
  const std::uint32_t identService = IdentDans(RS::NomTableServices, s);
  struct Cas {
    const char* nom;
    OctetsArticle fichier;
    bool lu;
  };
  const OctetsArticle structure = OctetsArticle(SC::TailleFichier)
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
    ASSERT_EQ(SC::LireStructureClassePrev(c.fichier.data(), &st, 0, 0), c.lu) << c.nom;
    if (!c.lu) continue;
    EXPECT_EQ(st.Ident, 41u);
    EXPECT_EQ(st.Discipline, lettres_);
    EXPECT_EQ(st.Effectif, -1);
    EXPECT_EQ(st.GenreDuree, SC::GenreReduite);
    EXPECT_EQ(st.NombreStructures, 4);
    std::vector<std::uint8_t> ecrit(SC::TailleFichier, 0xAA);
    ASSERT_TRUE(SC::EcrireStructureClassePrev(&st, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, c.fichier.Octets()) << c.nom;
  }
  const OctetsArticle lien = OctetsArticle(RS::TailleFichier)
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
    ASSERT_EQ(RS::LireRelationStructureServiceClassePrev(c.fichier.data(), &r, 0, 0), c.lu)
        << c.nom;
    if (!c.lu) continue;
    EXPECT_EQ(r.Ident, 9u);
    EXPECT_EQ(r.StructureClassePrev, n);
    EXPECT_EQ(r.ServiceClassePrev, s);
    std::vector<std::uint8_t> ecrit(RS::TailleFichier, 0xAA);
    ASSERT_TRUE(RS::EcrireRelationStructureServiceClassePrev(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, c.fichier.Octets()) << c.nom;
  }
}

TEST_F(StructuresClassePrev, TheDump) {
  const std::uint32_t s = Service({.Classe = 1, .Effectif = 25, .Groupe = 12});
  const std::uint32_t n = Structure(SC::GenreReduite, {s});
  ASSERT_TRUE(SC::RecalculerNombreStructuresCourante());
  const std::string numero = std::to_string(n);
  EXPECT_EQ(SC::DecrireStructureClassePrevCourante({0, 3, 4, 5, 6}, "", 0, false, false),
            "StructureClassePrev : N°" + numero + "; Discipline = " + std::to_string(lettres_) +
                "; Effectif = -1; GenreDuree = 'Reduite'; NombreStructures = 3;");
  EXPECT_EQ(SC::DecrireStructureClassePrev(n, {3}, "", 0, true, true),
            "StructureClassePrev : Discipline = " +
                std::to_string(WinDiscipline::IdentDiscipline(lettres_)) + ";\r\n" +
                WinDiscipline::DecrireDiscipline(lettres_, {10}, "", 2, true, false));
  EXPECT_EQ(SC::DecrireStructureClassePrev(999, {0}, "", 2, false, false),
            "  StructureClassePrev N°999 inconnu");
  ASSERT_TRUE(RS::AllerALaRelationStructureServiceClassePrev(n, s));
  EXPECT_EQ(RS::DecrireRelationStructureServiceClassePrevCourante({3, 4}, "", 0, false, false),
            "RelationStructureServiceClassePrev : StructureClassePrev = " + numero +
                "; ServiceClassePrev = " + std::to_string(s) + ";");
}

// ---- Merge of bases

class FusionDesStructures : public StructuresClassePrev {
 protected:
  void TearDown() override {
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    StructuresClassePrev::TearDown();
  }
};

TEST_F(FusionDesStructures, AStructureComesWhenItsServiceDid) {
  // The target (base 0) holds the copy of the first service; not of the second.
  const std::uint32_t copie = Service({.Classe = 1});
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t s1 = InsererArticleDe(RS::NomTableServices, 1);
  const std::uint32_t s2 = InsererArticleDe(RS::NomTableServices, 2);
  ASSERT_TRUE(
      SC::CreerStructureClassePrev(WinDiscipline::Unite().NumeroCourant(), SC::GenreDedoublee, 3));
  const std::uint32_t source = SC::Unite().NumeroCourant();
  ASSERT_TRUE(SC::ModifierEffectifStructureClassePrevCourante(28));
  ASSERT_TRUE(SC::ModifierNombreStructuresStructureClassePrevCourante(3));
  ASSERT_TRUE(RS::CreerRelationStructureServiceClassePrev(source, s1));
  ASSERT_TRUE(RS::CreerRelationStructureServiceClassePrev(source, s2));
  ASSERT_TRUE(
      SC::CreerStructureClassePrev(WinDiscipline::NumeroDisciplineParDefaut(), SC::GenreClasse, 1));
  ASSERT_TRUE(RS::CreerRelationStructureServiceClassePrev(SC::Unite().NumeroCourant(), s2));
  NetBase::BaseCourante = 0;
  // The services' own merge, until they have one: the first service stands
  // for its copy.
  TNetXi* services = NetBase::Base(0)->TableParNom(RS::NomTableServices);
  services->ModesDeFusion.Inclure(1);
  services->SurFusionner = [&](TNetXi&, TNetXi& cible, TContexteFusion&) {
    return WinTranslation::MemoriserCorrespondance(cible.Handle(), s1, copie);
  };
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_EQ(SC::NombreDeStructuresClassePrev(), 1u);
  SC::Unite().Parcourir(0, [&] {
    const TStructureClassePrev s = *SC::Unite().Tampon();
    EXPECT_EQ(s.Discipline, lettres_);
    EXPECT_EQ(s.Effectif, 28);
    EXPECT_EQ(s.GenreDuree, SC::GenreDedoublee);
    EXPECT_EQ(s.NombreStructures, 3);
    EXPECT_EQ(ServicesDe(SC::Unite().NumeroCourant()), Numeros{copie});
    return false;
  });
  EXPECT_EQ(RS::NombreDeRelationsStructureServiceClassePrev(), 1u);
}

}  // namespace
}  // namespace zem::tests

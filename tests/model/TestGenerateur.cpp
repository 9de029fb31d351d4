// The generated bases: made through the tables' routines for several seeds,
// every table's check holding without correction, the same seed giving the
// same base, and the base going through writing and reading unchanged.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "framework/DateHeure.h"
#include "generateur/Generateur.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/OctetsFichier.h"
#include "support/DossierTemporaire.h"
#include "support/HorlogeFixe.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace Gen = generateur;

class BasesGenerees : public ::testing::Test {
 protected:
  // A new base filled from the seed; the names of the tables whose check fails.
  std::vector<std::string> Generer(std::uint64_t graine, Gen::TBaseGeneree& base) {
    bases_.Nouvelle();
    std::string erreur;
    EXPECT_TRUE(Gen::Generer(graine, Gen::College(), base, &erreur)) << "refused at " << erreur;
    return Incorrectes();
  }
  // The tables whose check fails; their messages, when some fail, shown as
  // failures of the test.
  std::vector<std::string> Incorrectes() {
    const std::vector<std::string> tables = Gen::TablesIncorrectes();
    for (const std::string& t : tables) UniteTable::Trouver(t)->VerifierTable(false, true);
    return tables;
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }
  // The tables of a base file: what follows its header and parameter block
  // (the parameters' worked days of a new base depend on the bases made
  // before it in the process).
  static std::vector<std::uint8_t> Tables(const std::string& fichier) {
    const std::vector<std::uint8_t> f = LireOctets(fichier);
    if (f.size() < 20) return f;
    const std::size_t debut = 20 + OctetsFichier::Lire32(&f[4]) + OctetsFichier::Lire32(&f[8]);
    return debut < f.size()
               ? std::vector<std::uint8_t>(f.begin() + static_cast<std::ptrdiff_t>(debut), f.end())
               : f;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
};

TEST_F(BasesGenerees, ACollegeOfEverySeedHoldsEveryTablesCheck) {
  for (const std::uint64_t graine : {1ull, 2ull, 77ull, 123456789ull}) {
    Gen::TBaseGeneree base;
    EXPECT_EQ(Generer(graine, base), std::vector<std::string>{}) << "seed " << graine;
    const Gen::TTaille t = Gen::College();
    EXPECT_EQ(base.Professeurs.size(), t.Professeurs);
    EXPECT_EQ(base.Classes.size(), t.Classes);
    EXPECT_EQ(base.Eleves.size(), t.Eleves);
    EXPECT_EQ(base.Cours.size(), t.Cours);
    EXPECT_GE(base.Liens, 3 * t.Cours) << "seed " << graine;
    EXPECT_FALSE(base.Parties.empty());
    EXPECT_FALSE(base.Periodes.empty());
    EXPECT_FALSE(base.Absences.empty());
    EXPECT_GT(base.Responsables.size(), t.Eleves / 2);
    EXPECT_GT(base.Disponibilites, 0u);
    EXPECT_TRUE(reponses_.MessagesAffiches().empty()) << reponses_.MessagesAffiches()[0].Texte;
    bases_.Liberer(0);
  }
}

// The base's three disciplinary poles each have a coordinator among 5 to 8
// teachers, no teacher in two of them, so that a pole's planning prints.
TEST_F(BasesGenerees, EachDisciplinaryPoleHasACoordinatorAndFiveToEightTeachers) {
  namespace PD = WinPoleDisciplinaire;
  namespace RP = WinRelationProfPoleDisciplinaire;
  Gen::TBaseGeneree base;
  ASSERT_EQ(Generer(2026, base), std::vector<std::string>{});
  std::size_t poles = 0;
  std::set<std::uint32_t> membres;
  for (const std::uint32_t n : PD::Unite().NumerosDansLOrdre(0)) {
    // The pole without a label stands for none.
    if (!PD::AllerAuPoleDisciplinaire(n) || PD::LibellePoleDisciplinaireCourant().empty()) continue;
    ++poles;
    const std::uint32_t coordinateur = PD::CoordinateurPoleDisciplinaireCourant();
    const std::uint32_t professeurs = RP::NombreDeProfesseursDuPole(n);
    EXPECT_GE(professeurs, 5u) << n;
    EXPECT_LE(professeurs, 8u) << n;
    EXPECT_TRUE(RP::ExisteRelationProfPole(n, coordinateur)) << n;
    RP::ParcourirProfesseursDuPole(n, [&] {
      EXPECT_TRUE(membres.insert(RP::ProfesseurRelationProfPoleCourante()).second) << n;
      return false;
    });
  }
  EXPECT_EQ(poles, 3u);
  bases_.Liberer(0);
}

// A class's students are shared between the two halves of its first division,
// as a school divides them: neither half empty, none counted twice or lost.
TEST_F(BasesGenerees, AClassesStudentsAreSharedBetweenTheHalvesOfItsDivision) {
  Gen::TBaseGeneree base;
  EXPECT_EQ(Generer(1, base), std::vector<std::string>{});
  auto compter = [](auto parcourir, std::uint32_t ressource) {
    std::size_t n = 0;
    parcourir(ressource, [&] { ++n; return false; });
    return n;
  };
  int classesDivisees = 0;
  for (const std::uint32_t classe : base.Classes) {
    std::vector<std::uint32_t> moities;
    for (const std::uint32_t p : base.Parties)
      if (WinPartieDeClasse::Unite().Valeur(p, &TPartieDeClasse::Classe) == classe &&
          moities.size() < 2)
        moities.push_back(p);
    if (moities.size() < 2) continue;
    ++classesDivisees;
    const std::size_t eleves = compter(WinRelationRessourceEleve::ParcourirElevesDeLaClasse, classe);
    const std::size_t premiere = compter(WinRelationRessourceEleve::ParcourirElevesDeLaPartie, moities[0]);
    const std::size_t seconde = compter(WinRelationRessourceEleve::ParcourirElevesDeLaPartie, moities[1]);
    EXPECT_GT(premiere, 0u) << "class " << classe;
    EXPECT_GT(seconde, 0u) << "class " << classe;
    EXPECT_EQ(premiere + seconde, eleves) << "class " << classe;
  }
  EXPECT_GT(classesDivisees, 0);
}

// The generator keeps its own account of what is free: the program's own test
// of free resources must agree with every course it placed, and the courses
// placed must be many, on every kind of week, in every state of a placement.
TEST_F(BasesGenerees, ACollegesPlacedCoursesFindTheirResourcesFreeAtTheirPlaces) {
  Gen::TBaseGeneree base;
  // The midday break in the middle of the day, as a base whose day has its
  // times has it: the half-days are told apart.
  bases_.Nouvelle();
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t ppj = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
  ASSERT_GT(ppj, 2);
  ASSERT_TRUE(infos.ApresMidisNonTravailles[2]);
  infos.DemiPension.DebutDemiPension = ppj / 2;
  infos.DemiPension.FinDemiPension = ppj / 2 + 1;
  std::string erreur;
  ASSERT_TRUE(Gen::Generer(3, Gen::College(), base, &erreur)) << erreur;
  EXPECT_EQ(Incorrectes(), std::vector<std::string>{});
  namespace C = WinCours;
  std::size_t places = 0, parEtat[5] = {}, parSemaine[4] = {};
  for (const std::uint32_t cours : base.Cours) {
    ASSERT_TRUE(C::AllerAuCours(cours));
    const TCours c = *C::Unite().Tampon();
    if (!C::EstPlace(c.Etat)) {
      EXPECT_EQ(c.Place, C::PlaceNonPlace()) << "course " << cours;
      continue;
    }
    ++places;
    ++parEtat[c.Etat];
    ++parSemaine[c.Periode];
    EXPECT_FALSE(c.DomaineCours.Vide()) << "course " << cours;
    // Never on a half-day the school does not work (a new base closes the
    // Wednesday and Saturday afternoons): there, no resource can be.
    for (std::int32_t p = c.Place; p < c.Place + c.Duree; ++p) {
      const std::size_t jour = static_cast<std::size_t>(p / ppj);
      const std::int32_t s = p % ppj;
      EXPECT_FALSE(jour < 8 && ((infos.MatinsNonTravailles[jour] && s < infos.DemiPension.DebutDemiPension) ||
                                (infos.ApresMidisNonTravailles[jour] &&
                                 s >= infos.DemiPension.FinDemiPension)))
          << "course " << cours << " at place " << c.Place;
    }
    // Off the grid, its resources are free where it was.
    C::PlacerCoursCourant(C::NonPlace, c.EstExtrait, c.DomainePotentiel, c.Periode,
                          C::PlaceNonPlace());
    EXPECT_TRUE(WinRessourceLibre::RessourcesLibresCoursCourant(c.Place, c.Duree, c.Periode,
                                                                c.DomainePotentiel))
        << "course " << cours << " at place " << c.Place;
    C::PlacerCoursCourant(c.Etat, c.EstExtrait, c.DomainePotentiel, c.Periode, c.Place);
  }
  EXPECT_EQ(places, base.Places);
  // The Wednesday and Saturday afternoons closed leave fewer places.
  EXPECT_GT(places, base.Cours.size() * 11 / 20);
  EXPECT_LT(places, base.Cours.size());
  EXPECT_GT(parEtat[C::Impose], 0u);
  EXPECT_GT(parEtat[C::Pose], 0u);
  EXPECT_GT(parSemaine[0] + parSemaine[1], 10u) << "courses of week A or B";
  EXPECT_EQ(parSemaine[3], 0u) << "a fortnight course is placed on week A or B";
}

TEST_F(BasesGenerees, TheSameSeedGivesTheSameFileAndAnotherSeedAnother) {
  const HorlogeFixe horloge(EncodeDate(2025, 10, 6) + 0.4375);
  Gen::TBaseGeneree a, b, c;
  Generer(5, a);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("A.ZEM")));
  bases_.Liberer(0);
  Generer(5, b);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("B.ZEM")));
  bases_.Liberer(0);
  Generer(6, c);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("C.ZEM")));
  EXPECT_TRUE(Tables(Fichier("A.ZEM")) == Tables(Fichier("B.ZEM")));
  EXPECT_FALSE(Tables(Fichier("A.ZEM")) == Tables(Fichier("C.ZEM")));
}

TEST_F(BasesGenerees, AGeneratedBaseIsReadBackAndWrittenTheSame) {
  Gen::TBaseGeneree base;
  Generer(9, base);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Un.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Un.ZEM"), 1));
  EXPECT_EQ(Incorrectes(), std::vector<std::string>{});
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Deux.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Un.ZEM")) == LireOctets(Fichier("Deux.ZEM")));
}

}  // namespace
}  // namespace zem::tests

// The resource layer over a small school: every genre answers every
// question of the dispatchers; a genre byte is normalised once, its mark set
// apart; the overlaps between resources; the classes of courses; the visit
// actions; the walks of linked resources checked against hand counts; the
// arrays of resources by genre.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleRessources.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "model/resources/WinTableauRessources.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace R = WinRessource;
namespace PR = WinParcoursRessource;
namespace TR = WinTableauRessources;
using G = TGenreRessource;

class Ressources : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ecole_ = std::make_unique<EcoleRessources>();
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  const EcoleRessources& E() const { return *ecole_; }
  std::uint32_t N(const std::string& nom) const { return E()[nom]; }

  // The names of the resources a walk visits, in order.
  std::vector<std::string> Visites(const std::string& nom, PR::TLiens liens) {
    std::vector<std::string> noms;
    PR::ParcourirRessourcesLieesDe(
        E().Genre(nom), N(nom),
        [&](TInfosRessourceParcourue& infos) {
          EXPECT_EQ(R::UniteRessource(infos.Genre)->NumeroCourant(), infos.Numero);
          noms.push_back(E().Nom(infos.Genre, infos.Numero));
          return false;
        },
        nullptr, liens);
    return noms;
  }
  static std::vector<std::uint32_t> Valeurs(const TListeNumeros& l) {
    return std::vector<std::uint32_t>(l.Elements, l.Elements + l.Nombre);
  }

  BasesDeTest bases_{false};
  std::unique_ptr<EcoleRessources> ecole_;
};

// What the layer answers for one resource of each genre.
struct CasDeGenre {
  const char* ressource;
  const char* table;
  const char* technique;
  const char* nom;
  std::int32_t occurences;
  bool parDefaut;  // the table has its default record (a part has none)
};

TEST_F(Ressources, EveryGenreAnswersEveryQuestion) {
  const CasDeGenre cas[] = {
      {"Dupont", "PROFESSEUR", "Professeur", "Professeur", 1, true},
      {"Non designe", "PROFESSEUR", "Professeur", "Professeur", 30000, true},
      {"Latin", "GROUPE", "Groupe", "Groupe", 1, true},
      {"6A", "CLASSE", "Classe", "Classe", 1, true},
      {"6A-G1", "PARTIEDECLASSE", "PartieDivision", "Partie de classe", 1, false},
      {"S101", "SALLE", "Salle", "Salle", 1, true},
      {"Sciences", "SALLE", "Salle", "Salle", 3, true},
  };
  for (const CasDeGenre& c : cas) {
    SCOPED_TRACE(c.ressource);
    const G g = E().Genre(c.ressource);
    const std::uint32_t n = N(c.ressource);
    TUniteTable* u = UniteTable::Trouver(c.table);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(R::UniteRessource(g), u);
    EXPECT_EQ(R::TableRessource(g), u->Handle());
    EXPECT_EQ(R::IndexDesNomsRessource(g), 3u);
    EXPECT_TRUE(R::ExisteRessource(g, n));
    EXPECT_FALSE(R::ExisteRessource(g, 999));
    const std::uint32_t ident = R::IdentRessource(g, n);
    EXPECT_NE(ident, 0u);
    EXPECT_TRUE(R::ExisteIdentRessource(g, ident));
    EXPECT_EQ(R::NumeroRessourceDIdent(g, ident), n);
    EXPECT_EQ(R::NombreDOccurencesRessource(g, n), c.occurences);
    EXPECT_EQ(R::NombreDOccurencesRessource(g, 999), 0);
    EXPECT_EQ(R::LibelleTechniqueGenreRessource(g), c.technique);
    EXPECT_EQ(R::NomGenreRessource(g), c.nom);
    EXPECT_EQ(R::NumeroRessourceParDefaut(g) != 0, c.parDefaut);
    EXPECT_EQ(R::AllerALaRessourceParDefaut(g), c.parDefaut);
    if (c.parDefaut) {
      EXPECT_TRUE(R::EstRessourceParDefaut(g, false));
      EXPECT_FALSE(R::RessourceCouranteNonParDefaut(g));
    }
    ASSERT_TRUE(E().AllerA(c.ressource));
    EXPECT_EQ(R::EstRessourceParDefaut(g, true), std::string(c.ressource) == "Non designe");
    EXPECT_TRUE(R::RessourceCouranteNonParDefaut(g));
    EXPECT_EQ(R::NombreDOccurencesRessourceCourante(g), c.occurences);
    // The ranks in the order of the names, where the table has that order.
    const std::uint32_t rang = R::RangRessourceCourante(g);
    EXPECT_EQ(rang, R::RangRessource(g, n));
    if (!u->Brute()) {
      EXPECT_NE(rang, 0u);
      EXPECT_EQ(R::NumeroRessourceDeRang(g, rang), n);
      EXPECT_EQ(u->NumeroCourant(), n);  // the current record kept
    }
  }
  // The rooms in the order of their names: the default room, B12, Batiment...
  EXPECT_EQ(R::NumeroRessourceDeRang(G::Salle, 2), N("B12"));
  EXPECT_EQ(R::RangRessource(G::Salle, N("S101")), 6u);
  EXPECT_EQ(R::NumeroRessourceDeRang(G::Salle, 99), 0u);
}

TEST_F(Ressources, AGenreByteIsNormalisedOnceItsMarkSetApart) {
  struct Cas {
    std::uint8_t octet;
    G genre;
    bool marque;
  };
  for (const Cas& c :
       {Cas{0x00, G::Professeur, false}, Cas{0x81, G::Groupe, true}, Cas{0x84, G::Salle, true},
        Cas{0x04, G::Salle, false}, Cas{0x05, G::Aucun, false}, Cas{0x85, G::Aucun, true},
        Cas{0x7F, G::Aucun, false}}) {
    const TGenreMarque g = NormaliserGenre(c.octet);
    EXPECT_EQ(g.Genre, c.genre) << int{c.octet};
    EXPECT_EQ(g.Marque, c.marque) << int{c.octet};
  }
  // A marked room is a room for every question, its occurrences included.
  EXPECT_EQ(R::TableRessource(GenreDe(0x81)), R::TableRessource(G::Groupe));
  ASSERT_TRUE(E().AllerA("Sciences"));
  EXPECT_EQ(R::NombreDOccurencesRessourceCourante(GenreDe(0x84)), 3);
  EXPECT_TRUE(R::RessourcesSeChevauchent(GenreDe(0x84), N("Labo1"), G::Salle, N("Sciences")));
  TInfosRessourceParcourue infos = R::InfosVisite(nullptr, GenreDe(0x84), N("Sciences"));
  EXPECT_TRUE(R::RessourceVisiteeMultiple(infos));
  // No genre: no table and no answer.
  const G aucun = GenreDe(5);
  EXPECT_EQ(R::TableRessource(aucun), nullptr);
  EXPECT_EQ(R::IndexDesNomsRessource(aucun), 0u);
  EXPECT_EQ(R::IdentRessource(aucun, 1), 0u);
  EXPECT_FALSE(R::ExisteRessource(aucun, 1));
  EXPECT_FALSE(R::AllerALaRessourceParDefaut(aucun));
  EXPECT_EQ(R::NomGenreRessource(GenreDe(7)), "???");
  EXPECT_EQ(R::LibelleTechniqueGenreRessource(aucun), "???");
  EXPECT_EQ(R::NombreDOccurencesRessourceCourante(aucun), 1);
  EXPECT_TRUE(R::GenresIncomparables(aucun, aucun));
}

// Two resources of the school: whether they overlap, whether the activity of
// the second occupies the first.
struct CasDeChevauchement {
  const char* premiere;
  const char* seconde;
  bool chevauchent;
  bool concernee;
};

TEST_F(Ressources, OverlapsFollowTheComponentsThePartsTheLinksAndTheRoomGroups) {
  const CasDeChevauchement cas[] = {
      {"Dupont", "Dupont", true, true},
      {"Dupont", "Martin", false, false},
      {"Dupont", "6A", false, false},
      {"Latin", "Sport", false, false},  // two groups never overlap
      {"Latin", "6A", true, true},
      {"6A", "Latin", true, false},  // a group never concerns a class
      {"Latin", "6B-G1", true, true},
      {"6B-G1", "Latin", true, false},
      {"Latin", "6B", false, false},
      {"6A-G1", "6A", true, true},  // a part and its class
      {"6A", "6A-G1", true, true},
      {"6B", "6A-G1", false, false},
      {"6A-G1", "6A-LV1", true, true},   // linked parts
      {"6A-G1", "6A-G2", false, false},  // parts of one partition
      {"6A", "6B", false, false},
      {"Labo1", "Sciences", true, false},
      {"Sciences", "Labo1", true, true},
      {"Batiment", "Labo2", true, true},  // through the nested group
      {"Labo1", "Labo2", false, false},
      {"S101", "Batiment", false, false},
      {"S101", "S101", true, true},
      {"S101", "Dupont", false, false},
  };
  for (const CasDeChevauchement& c : cas) {
    SCOPED_TRACE(std::string(c.premiere) + " / " + c.seconde);
    const G g1 = E().Genre(c.premiere), g2 = E().Genre(c.seconde);
    EXPECT_EQ(R::RessourcesSeChevauchent(g1, N(c.premiere), g2, N(c.seconde)), c.chevauchent);
    EXPECT_EQ(R::RessourceConcerneeParRessource(g1, N(c.premiere), g2, N(c.seconde)), c.concernee);
  }
  const auto incomparables = [](G a, G b) { return R::GenresIncomparables(a, b); };
  EXPECT_FALSE(incomparables(G::Groupe, G::PartieDeClasse));
  EXPECT_FALSE(incomparables(G::Salle, G::Salle));
  EXPECT_TRUE(incomparables(G::Professeur, G::Salle));
  EXPECT_TRUE(incomparables(G::Classe, G::Salle));
}

TEST_F(Ressources, TheClassesOfCoursesAreGatheredOnceEach) {
  TListeNumeros cours, classes;
  for (const char* c : {"C3", "C2", "C1"}) Traces::AjouterEnFin(N(c), cours);
  Traces::AjouterEnFin(999, cours);  // no course
  R::AjouterClassesDesCours(cours, classes);
  EXPECT_EQ(Valeurs(classes), (std::vector<std::uint32_t>{N("6A"), N("6B")}));
  Traces::ViderListe(classes);
  // A group made of two parts of one class gives that class once.
  R::AjouterClassesDuCours(N("C3"), classes);
  EXPECT_EQ(Valeurs(classes), (std::vector<std::uint32_t>{N("6A")}));
  Traces::ViderListe(classes);
  ASSERT_TRUE(E().AllerA("Sport"));
  TInfosRessourceParcourue sport = R::InfosVisite(&classes, G::Groupe, N("Sport"));
  EXPECT_FALSE(R::AjouterClasseDeLaRessourceVisitee(sport));
  EXPECT_EQ(Valeurs(classes), (std::vector<std::uint32_t>{N("6A")}));
  Traces::ViderListe(classes);
  // The classes of the courses of 6B-G1: C4 gives 6A and 6B.
  ASSERT_TRUE(E().AllerA("6B-G1"));
  TInfosRessourceParcourue partie = R::InfosVisite(&classes, G::PartieDeClasse, N("6B-G1"));
  EXPECT_FALSE(R::AjouterClassesDesCoursDeLaRessourceVisitee(partie));
  EXPECT_EQ(Valeurs(classes), (std::vector<std::uint32_t>{N("6A"), N("6B")}));
  Traces::LibererListe(classes);
  Traces::LibererListe(cours);
}

TEST_F(Ressources, TheVisitActionsOfTheClassesActOnTheirCoursesAndGroups) {
  // The courses of 6A take a calendar; those of another resource keep theirs.
  std::uint32_t calendrier = 7;
  ASSERT_TRUE(E().AllerA("6A"));
  TInfosRessourceParcourue classe = R::InfosVisite(&calendrier, G::Classe, N("6A"));
  EXPECT_TRUE(R::RessourceVisiteeAvecCoursHorsCalendrier(classe));
  EXPECT_FALSE(R::AppliquerCalendrierAuxCoursDeLaRessourceVisitee(classe));
  EXPECT_FALSE(R::RessourceVisiteeAvecCoursHorsCalendrier(classe));
  EXPECT_EQ(ecole_->Calendriers[N("C1")], 7u);
  EXPECT_EQ(ecole_->Calendriers[N("C4")], 7u);
  EXPECT_EQ(ecole_->Calendriers[N("C2")], 0u);
  // The groups of 6A-G1 at the old level take the new one, when asked.
  R::TReportNiveau report{false, 4, 5};
  ASSERT_TRUE(E().AllerA("6A-G1"));
  TInfosRessourceParcourue partie = R::InfosVisite(&report, G::PartieDeClasse, N("6A-G1"));
  R::ReporterNiveauSurGroupesDeLaRessourceVisitee(partie);
  EXPECT_EQ(ecole_->Niveaux[N("Sport")], 4u);
  report.Reporter = true;
  R::ReporterNiveauSurGroupesDeLaRessourceVisitee(partie);
  EXPECT_EQ(ecole_->Niveaux[N("Sport")], 5u);
  EXPECT_EQ(ecole_->Niveaux[N("Latin")], 4u);
  // Rooms of several occurrences, or with members.
  for (const auto& [nom, multiple, nonSimple] :
       {std::tuple{"S101", false, false}, std::tuple{"Sciences", true, true},
        std::tuple{"Non designe", true, false}, std::tuple{"Dupont", false, false}}) {
    ASSERT_TRUE(E().AllerA(nom));
    TInfosRessourceParcourue infos = R::InfosVisite(nullptr, E().Genre(nom), N(nom));
    EXPECT_EQ(R::RessourceVisiteeMultiple(infos), multiple) << nom;
    EXPECT_EQ(R::SalleVisiteeNonSimple(infos), nonSimple) << nom;
  }
}

// A walk of linked resources and the resources it visits, in order.
struct CasDeParcours {
  const char* ressource;
  PR::TLiens liens;
  std::vector<std::string> visites;
};

TEST_F(Ressources, TheLinkedResourcesAreVisitedAsTheSwitchesAsk) {
  const PR::TLiens rien{}, membres{true, false, false, false}, englobant{false, true, false, false},
      groupes{false, false, true, false}, arbre{false, false, false, true},
      tout{true, true, true, false}, membresEtEnglobant{true, true, false, false};
  const CasDeParcours cas[] = {
      {"Dupont", tout, {"Dupont"}},
      {"6A", rien, {"6A"}},
      {"6A", membres, {"6A", "6A-G1", "6A-G2", "6A-LV1"}},
      {"6A", groupes, {"Latin", "6A"}},
      {"6A-G1", tout, {"Sport", "6A", "6A-G1", "6A-LV1"}},
      {"6A-LV1", membres, {"6A-LV1", "6A-G1", "6A-G2"}},
      {"6A-LV1", englobant, {"6A", "6A-LV1"}},
      {"Latin", membres, {"Latin", "6A", "6B-G1"}},  // not the parts of 6A
      {"Latin", rien, {"Latin"}},
      {"S101", tout, {"S101"}},
      {"S101", arbre, {"S101"}},
      {"Labo1", arbre, {"Batiment", "Sciences", "Labo1", "Labo2", "B12"}},
      {"Labo1", englobant, {"Sciences", "Labo1"}},
      {"Labo1", membresEtEnglobant, {"Sciences", "Labo1", "Labo2"}},
      {"Labo1", membres, {"Labo1"}},
      {"Sciences", membres, {"Sciences", "Labo1", "Labo2"}},
      {"Sciences", membresEtEnglobant, {"Batiment", "Sciences", "Labo1", "Labo2"}},
      {"Sciences", rien, {"Sciences"}},
      {"Batiment", arbre, {"Batiment", "Sciences", "Labo1", "Labo2", "B12"}},
  };
  for (const CasDeParcours& c : cas)
    EXPECT_EQ(Visites(c.ressource, c.liens), c.visites)
        << c.ressource << " " << c.liens.Membres << c.liens.Englobant << c.liens.Groupes
        << c.liens.ArbreDeSalles;
  // A part reached twice is visited once.
  const std::vector<std::string> g1 = Visites("6A-G1", {true, true, true, true});
  EXPECT_EQ(std::count(g1.begin(), g1.end(), "6A-G1"), 1);
  EXPECT_FALSE(PR::ParcourirRessourcesLieesDe(
      G::Classe, 999, [](auto&) { return true; }, nullptr, tout));
}

TEST_F(Ressources, AWalkStopsAtTheFirstActionAnsweringTrueAndKeepsThePositions) {
  ASSERT_TRUE(E().AllerA("Labo2"));
  int visites = 0;
  EXPECT_TRUE(PR::ParcourirRessourcesLieesDe(G::Salle, N("Batiment"),
                                             [&](TInfosRessourceParcourue&) {
                                               ++visites;
                                               return true;
                                             },
                                             nullptr, {false, false, false, true}));
  EXPECT_EQ(visites, 1);
  EXPECT_EQ(WinSalle::Unite().NumeroCourant(), N("Labo2"));
  // The visit actions that count, unite and list.
  std::uint32_t compte = 0;
  EXPECT_FALSE(PR::ParcourirRessourcesLieesDe(G::Classe, N("6A"), &PR::CompterVisite, &compte,
                                              {true, false, true, false}));
  EXPECT_EQ(compte, 5u);
  TypeDomaineHebdomadaire semaines;
  PR::ParcourirRessourcesLieesDe(G::Professeur, N("Dupont"), &PR::UnirSemainesVisite, &semaines,
                                 {});
  EXPECT_EQ(semaines, TypeDomaineHebdomadaire::Plein());
  TListeNumeros parties;
  PR::ParcourirRessourcesLieesDe(G::PartieDeClasse, N("6A-LV1"), &PR::AjouterNumeroVisiteALaListe,
                                 &parties, {true, false, false, false});
  EXPECT_EQ(Valeurs(parties), (std::vector<std::uint32_t>{N("6A-G1"), N("6A-G2"), N("6A-LV1")}));
  Traces::LibererListe(parties);
  // The classes and parts of the current student, in their order.
  std::vector<std::string> eleve;
  const auto noter = [&](TInfosRessourceParcourue& infos) {
    eleve.push_back(E().Nom(infos.Genre, infos.Numero));
    return false;
  };
  PR::ParcourirRessourcesDeLEleveCourant(G::Classe, noter, nullptr);
  PR::ParcourirRessourcesDeLEleveCourant(G::PartieDeClasse, noter, nullptr);
  EXPECT_FALSE(PR::ParcourirRessourcesDeLEleveCourant(G::Groupe, noter, nullptr));
  EXPECT_EQ(eleve, (std::vector<std::string>{"6A", "6A-G1", "6A-LV1"}));
}

TEST_F(Ressources, ArraysOfResourcesByGenreAreFilledCombinedAndRanked) {
  TTableauRessources a, b;
  TR::InitialiserListes(a);
  TR::InitialiserListes(b);
  // The resources of C3 over the year: Dupont, 6A-G1, Sciences.
  UniteTable::Trouver("COURS")->AllerA(N("C3"));
  TR::AjouterRessourcesDuCours(TypeDomaineHebdomadaire::Plein(), a);
  EXPECT_EQ(Valeurs(a[0]), (std::vector<std::uint32_t>{N("Dupont")}));
  EXPECT_EQ(Valeurs(a[3]), (std::vector<std::uint32_t>{N("6A-G1")}));
  EXPECT_EQ(Valeurs(a[4]), (std::vector<std::uint32_t>{N("Sciences")}));
  // C4 in weeks 30 to 40: 6B only.
  UniteTable::Trouver("COURS")->AllerA(N("C4"));
  TR::AjouterRessourcesDuCours(TypeDomaineHebdomadaire::Intervalle(30, 40), b);
  EXPECT_EQ(Valeurs(b[2]), (std::vector<std::uint32_t>{N("6B")}));
  EXPECT_EQ(TR::ComparerListes(a, b), 1);  // a has a teacher, b none
  TR::UnionListes(a, b);
  EXPECT_EQ(b[3].Nombre, 1u);
  EXPECT_EQ(TR::ComparerListes(b, b), 0);
  TTableauRessources c;
  TR::CopierListes(b, c);
  TR::DifferenceListes(a, c);
  EXPECT_EQ(Valeurs(c[2]), (std::vector<std::uint32_t>{N("6B")}));
  EXPECT_EQ(c[0].Nombre + c[3].Nombre + c[4].Nombre, 0u);
  // A class goes out with its parts, a part with its class.
  TR::ViderListes(c);
  for (const char* nom : {"6A", "6A-G1", "6A-G2", "6B", "6B-G1"}) {
    ASSERT_TRUE(E().AllerA(nom));
    TInfosRessourceParcourue infos = R::InfosVisite(&c, E().Genre(nom), N(nom));
    TR::AjouterNumeroVisiteAuTableau(infos);
  }
  ASSERT_TRUE(E().AllerA("6A"));
  TInfosRessourceParcourue sixA = R::InfosVisite(&c, G::Classe, N("6A"));
  TR::RetirerRessourceEtLieesDuTableau(sixA);
  ASSERT_TRUE(E().AllerA("6B-G1"));
  TInfosRessourceParcourue sixBG1 = R::InfosVisite(&c, G::PartieDeClasse, N("6B-G1"));
  TR::RetirerRessourceEtLieesDuTableau(sixBG1);
  EXPECT_EQ(c[2].Nombre + c[3].Nombre, 0u);
  // Ranks in the order of the names; numbers that are no records dropped.
  TR::ViderListes(c);
  Traces::InsererTrie(N("Sciences"), c[4]);
  Traces::InsererTrie(N("B12"), c[4]);
  Traces::InsererTrie(999, c[4]);
  TR::NumerosVersRangs(c);
  EXPECT_EQ(Valeurs(c[4]), (std::vector<std::uint32_t>{2, 7}));
  ASSERT_TRUE(E().AllerA("Labo1"));
  TInfosRessourceParcourue labo = R::InfosVisite(&c, G::Salle, N("Labo1"));
  TR::AjouterRangVisiteAuTableau(labo);
  EXPECT_EQ(Valeurs(c[4]), (std::vector<std::uint32_t>{2, 4, 7}));
  TR::LibererListes(a);
  TR::LibererListes(b);
  TR::LibererListes(c);
}

}  // namespace
}  // namespace zem::tests

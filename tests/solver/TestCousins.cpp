// The cousins of a course (the courses sharing a resource with it, directly
// or through linked resources) and the set of courses to re-evaluate, with
// its drain shown and interrupted through the engine's host.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "ModeleDeTest.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinCousi.h"
#include "solver/placement/WinRechercheCousins.h"

namespace zem {
namespace {

using namespace tests;

// Class 1 with parts 1 (in relation with part 3), 2 and 3; class 2 with part
// 4; group 1 of class 1, group 2 of part 2, group 3 of class 2; rooms 1 and 2
// in room group 3, itself in group 4 with room 5; room 6 alone. One course a
// resource, linked in weeks 1 to 10, the course's number given below.
struct Ecole {
  TModelePlacement m = ModeleDeTest();
  std::uint32_t Cours(std::uint8_t genre, std::uint32_t ressource,
                      TSemaines semaines = Hebdo::Intervalle(1, 10), std::uint8_t statut = 0) {
    const std::uint32_t c = m.AjouterCours({.StatutCours = statut});
    m.AjouterLien(c, genre, ressource, semaines);
    return c;
  }
  std::uint32_t prof1, prof2, classe1, classe2, partie1, partie2, partie3, partie4, groupe1,
      groupe2, groupe3, groupe5, salle1, salle2, groupeSalles3, groupeSalles4, salle5, salle6,
      salle6Bis, conseil;
  Ecole() {
    m.DefinirPartie(1, 1);
    m.DefinirPartie(2, 1);
    m.DefinirPartie(3, 1);
    m.DefinirPartie(4, 2);
    m.AjouterRelationParties(3, 1);
    m.AjouterComposanteGroupe(1, GenreClasse, 1);
    m.AjouterComposanteGroupe(2, GenrePartieDeClasse, 2);
    m.AjouterComposanteGroupe(3, GenreClasse, 2);
    // Group 5 across the classes: class 2 and part 2 of class 1.
    m.AjouterComposanteGroupe(5, GenreClasse, 2);
    m.AjouterComposanteGroupe(5, GenrePartieDeClasse, 2);
    m.DefinirOccurrences(GenreSalle, 6, 3);
    m.DefinirSalle(1, 3);
    m.DefinirSalle(2, 3);
    m.DefinirSalle(3, 4);
    m.DefinirSalle(5, 4);
    prof1 = Cours(GenreProfesseur, 1);
    prof2 = Cours(GenreProfesseur, 2);
    classe1 = Cours(GenreClasse, 1);
    classe2 = Cours(GenreClasse, 2);
    partie1 = Cours(GenrePartieDeClasse, 1);
    partie2 = Cours(GenrePartieDeClasse, 2);
    partie3 = Cours(GenrePartieDeClasse, 3);
    partie4 = Cours(GenrePartieDeClasse, 4);
    groupe1 = Cours(GenreGroupe, 1);
    groupe2 = Cours(GenreGroupe, 2);
    groupe3 = Cours(GenreGroupe, 3);
    groupe5 = Cours(GenreGroupe, 5);
    salle1 = Cours(GenreSalle, 1);
    salle2 = Cours(GenreSalle, 2);
    groupeSalles3 = Cours(GenreSalle, 3);
    groupeSalles4 = Cours(GenreSalle, 4);
    salle5 = Cours(GenreSalle, 5);
    salle6 = Cours(GenreSalle, 6);
    // A course taking two of the three occurrences of room 6.
    salle6Bis = Cours(GenreSalle, 6);
    m.AjouterLien(salle6Bis, GenreSalle, 6, Hebdo::Intervalle(1, 10));
    conseil = Cours(GenreClasse, 1, Hebdo::Intervalle(1, 10), 1);
    m.Indexer();
  }
};

std::vector<std::uint32_t> Trie(std::vector<std::uint32_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(TRechercheCousins, TheCoursesOfAResourceAndOfTheResourcesLinkedToIt) {
  Ecole e;
  struct Cas {
    std::string nom;
    std::uint8_t genre;
    std::uint32_t ressource;
    bool sallesDuGroupe;
    std::vector<std::uint32_t> cousins;
  };
  for (const Cas& c : std::vector<Cas>{
           {"a teacher", GenreProfesseur, 1, false, {e.prof1}},
           {"a class: its parts and the groups holding either",
            GenreClasse,
            1,
            false,
            {e.classe1, e.partie1, e.partie2, e.partie3, e.groupe1, e.groupe2, e.groupe5}},
           {"a part: its class, the part in relation, the groups of both",
            GenrePartieDeClasse,
            1,
            false,
            {e.classe1, e.partie1, e.partie3, e.groupe1}},
           {"a part alone in its partition, in a group across the classes",
            GenrePartieDeClasse,
            2,
            false,
            {e.classe1, e.partie2, e.groupe1, e.groupe2, e.groupe5}},
           {"a group across the classes: each class with its parts, and the part",
            GenreGroupe,
            5,
            false,
            {e.classe2, e.partie4, e.partie2, e.groupe5}},
           {"a room of several occurrences: its courses, once each",
            GenreSalle,
            6,
            false,
            {e.salle6, e.salle6Bis}},
           {"a group: its classes and parts, not the others' groups",
            GenreGroupe,
            3,
            false,
            {e.classe2, e.partie4, e.groupe3}},
           {"the other class: its groups, the one across the classes too",
            GenreClasse,
            2,
            false,
            {e.classe2, e.partie4, e.groupe3, e.groupe5}},
           {"a room of a group: the room only", GenreSalle, 1, false, {e.salle1}},
           {"a room group: the rooms inside it, at every depth",
            GenreSalle,
            4,
            false,
            {e.salle1, e.salle2, e.groupeSalles3, e.groupeSalles4, e.salle5}},
           {"a room through every room of its outermost group",
            GenreSalle,
            2,
            true,
            {e.salle1, e.salle2, e.groupeSalles3, e.groupeSalles4, e.salle5}},
           {"a room alone", GenreSalle, 6, true, {e.salle6, e.salle6Bis}},
       }) {
    TRechercheCousins r(e.m);
    std::vector<std::uint32_t> liste;
    r.ListerCousinsDeRessource(c.genre, c.ressource, Hebdo::Annee, liste,
                               WinRechercheCousins::SansFiltre, false, c.sallesDuGroupe);
    EXPECT_EQ(liste, Trie(c.cousins)) << c.nom;
  }
}

TEST(TRechercheCousins, WeeksStopsAndLinks) {
  Ecole e;
  TRechercheCousins r(e.m);
  // The weeks reported are those shared with the link; a link outside the
  // weeks is not met.
  std::vector<TSemaines> semaines;
  r.RechercherCousinsDeRessource(GenreClasse, 1, S({2, 20}), false,
                                 [&](std::uint32_t, TSemaines w) {
                                   semaines.push_back(w);
                                   return false;
                                 });
  EXPECT_EQ(semaines, std::vector<TSemaines>(7, S({2})));
  EXPECT_FALSE(r.RechercherCousinsDeRessource(GenreClasse, 1, S({20}), false,
                                              [](std::uint32_t, TSemaines) { return true; }));
  // Every link of a course taking several occurrences of a room is met.
  std::vector<std::uint32_t> liensSalle;
  r.ListerCousinsDeRessource(GenreSalle, 6, Hebdo::Annee, liensSalle,
                             WinRechercheCousins::SansFiltre, true, false);
  EXPECT_EQ(liensSalle.size(), 3u);
  // The first action answering true ends the search: teachers, then classes.
  std::vector<std::uint32_t> vus;
  EXPECT_TRUE(r.RechercherCousinsDeRessource(GenrePartieDeClasse, 1, Hebdo::Annee, false,
                                             [&](std::uint32_t lien, TSemaines) {
                                               vus.push_back(e.m.LienCours[lien]);
                                               return e.m.LienCours[lien] == e.classe1;
                                             }));
  EXPECT_EQ(vus, std::vector<std::uint32_t>{e.classe1});
  // By links, with a filter; from every resource of a course.
  const std::uint32_t double_ =
      e.m.AjouterCours({.Place = 3, .Etat = Pose, .DomaineCours = S({4})});
  e.m.AjouterLien(double_, GenreProfesseur, 2, Hebdo::Annee);
  e.m.AjouterLien(double_, GenreSalle, 6, Hebdo::Annee);
  e.m.Indexer();
  std::vector<std::uint32_t> liens;
  r.ListerCousinsDuCours(
      double_, Hebdo::Annee, liens,
      [&](std::uint32_t cours, TSemaines w) {
        return WinRechercheCousins::FiltreCoursPossibleDansSemaines(e.m, cours, w);
      },
      true, false);
  // The course's own two links, prof2's, and the three links of room 6's courses.
  EXPECT_EQ(liens.size(), 6u);
  std::vector<std::uint32_t> places;
  r.ListerCousinsDuCours(
      double_, Hebdo::Annee, places,
      [&](std::uint32_t cours, TSemaines w) {
        return WinRechercheCousins::FiltreCoursPlaceDansSemaines(e.m, cours, w);
      },
      false, false);
  EXPECT_EQ(places, std::vector<std::uint32_t>{double_});
}

// The links kept for a resource's cousins: those the search walks, in its
// order or sorted, but a parent's; after the model is indexed again, those
// of the model as it now is, not the ones kept before.
TEST(TLiensDesCousins, TheLinksKeptAreTheSearchsAndFollowTheModelIndexedAgain) {
  Ecole e;
  TLiensDesCousins kept(e.m);
  const auto parRecherche = [&](std::uint8_t genre, std::uint32_t ressource, bool salles) {
    TRechercheCousins r(e.m);
    std::vector<std::uint32_t> liens;
    r.RechercherCousinsDeRessource(genre, ressource, Hebdo::Annee, salles,
                                   [&](std::uint32_t lien, TSemaines) {
                                     if (e.m.Parente[e.m.LienCours[lien]] != CoursParent)
                                       liens.push_back(lien);
                                     return false;
                                   });
    return liens;
  };
  const auto gardes = [&](std::uint8_t genre, std::uint32_t ressource, bool salles) {
    const std::span<const std::uint32_t> l = kept.Liens(genre, ressource, salles);
    return std::vector<std::uint32_t>(l.begin(), l.end());
  };
  const auto cours = [&](std::uint32_t ressource) {
    std::vector<std::uint32_t> c;
    for (const std::uint32_t l : gardes(GenreClasse, ressource, false))
      c.push_back(e.m.LienCours[l]);
    return Trie(c);
  };
  EXPECT_EQ(cours(1), Trie({e.classe1, e.partie1, e.partie2, e.partie3, e.groupe1, e.groupe2,
                            e.groupe5}));
  // A room alone and through its outermost group are kept apart.
  EXPECT_EQ(gardes(GenreSalle, 2, false), parRecherche(GenreSalle, 2, false));
  EXPECT_EQ(gardes(GenreSalle, 2, true), parRecherche(GenreSalle, 2, true));
  EXPECT_NE(gardes(GenreSalle, 2, false), gardes(GenreSalle, 2, true));
  // A course given to the group of class 1 and a parent given to the class,
  // once the model is indexed again: the first is met, the parent not.
  const std::uint32_t nouveau = e.Cours(GenreGroupe, 1);
  const std::uint32_t pere = e.m.AjouterCours({.Parente = CoursParent});
  e.m.AjouterLien(pere, GenreClasse, 1, Hebdo::Intervalle(1, 10));
  e.m.Indexer();
  EXPECT_EQ(cours(1), Trie({e.classe1, e.partie1, e.partie2, e.partie3, e.groupe1, e.groupe2,
                            e.groupe5, nouveau}));
  for (const auto& [genre, ressource, salles] :
       std::vector<std::tuple<std::uint8_t, std::uint32_t, bool>>{{GenreClasse, 1, false},
                                                                  {GenrePartieDeClasse, 2, false},
                                                                  {GenreGroupe, 5, false},
                                                                  {GenreProfesseur, 1, false},
                                                                  {GenreSalle, 4, false}}) {
    EXPECT_EQ(gardes(genre, ressource, salles), parRecherche(genre, ressource, salles))
        << int{genre} << " " << ressource;
    // Asked sorted, the same links in increasing number.
    const std::span<const std::uint32_t> tries = kept.Liens(genre, ressource, salles, true);
    EXPECT_EQ(std::vector<std::uint32_t>(tries.begin(), tries.end()),
              Trie(parRecherche(genre, ressource, salles)))
        << int{genre} << " " << ressource;
  }
}

// A host that writes down what it is shown and interrupts after some courses.
class THoteJournal : public THoteMoteur {
 public:
  void CommencerReclassement() override { EnCours = true; }
  void AfficherAReclasser(int restants) override { Affiches.push_back(restants); }
  void TerminerReclassement(int restants) override {
    Affiches.push_back(restants);
    EnCours = false;
  }
  bool InterruptionDemandee() override {
    Journal += '?';
    return ++Appels == InterrompreApres;
  }
  int Confirmer(const char* cle) override {
    Cles.push_back(cle);
    return Reponse;
  }
  std::vector<int> Affiches;
  std::vector<std::string> Cles;
  std::string Journal;
  bool EnCours = false;
  int Appels = 0;
  int InterrompreApres = -1;
  int Reponse = ReponseOui;
};

struct EnsembleDeTest {
  TModelePlacement m = ModeleDeTest();
  TEnsembleCoursAReclasser ensemble;
  std::vector<std::uint32_t> evalues;
  explicit EnsembleDeTest(int nombre) {
    for (int i = 0; i < nombre; ++i) m.AjouterCours({});
    m.Indexer();
    ensemble.Action = [this](std::uint32_t c) { evalues.push_back(c); };
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
      WinCousi::AjouterCoursAReclasser(ensemble, m, c);
  }
};

TEST(WinCousi, AddingAChildAddsItsParentAndRemovingItRemovesBoth) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t p = m.AjouterCours({.Parente = CoursParent});
  const std::uint32_t f = m.AjouterCours({.Parente = CoursFils, .CoursPere = p});
  const std::uint32_t conseil = m.AjouterCours({.StatutCours = 1});
  const std::uint32_t simple = m.AjouterCours({});
  m.Indexer();
  TEnsembleCoursAReclasser e;
  WinCousi::AjouterCoursAReclasser(e, m, f);
  WinCousi::AjouterCoursAReclasser(e, m, conseil);
  WinCousi::AjouterCoursAReclasser(e, m, simple);
  WinCousi::AjouterCoursAReclasser(e, m, simple);
  EXPECT_EQ(e.Liste, (std::vector<std::uint32_t>{p, simple}));
  e.Liste.push_back(f + 10);  // a number that is no longer a course
  std::sort(e.Liste.begin(), e.Liste.end());
  WinCousi::RetirerCoursAReclasser(e, m, f);
  EXPECT_EQ(e.Liste, (std::vector<std::uint32_t>{simple, f + 10}));
  std::vector<std::uint32_t> evalues;
  e.Action = [&](std::uint32_t c) { evalues.push_back(c); };
  WinCousi::ReclasserUnCours(e, m);  // the highest first: not a course, no action
  WinCousi::ReclasserUnCours(e, m);
  EXPECT_EQ(evalues, std::vector<std::uint32_t>{simple});
  EXPECT_TRUE(e.Liste.empty());
  // A child taken from the set: its parent is evaluated, both go out.
  e.Liste = {p, f};
  WinCousi::ReclasserUnCours(e, m);
  EXPECT_EQ(evalues.back(), p);
  EXPECT_TRUE(e.Liste.empty());
  WinCousi::AjouterCoursAReclasser(e, m, simple);
  WinCousi::ViderEnsemble(e);
  EXPECT_TRUE(e.Liste.empty());
}

TEST(WinCousi, ADrainShowsItsProgressAndStopsBetweenTwoCoursesOnlyWhenConfirmed) {
  {
    // 25 courses: the count is shown at 20 and 10, and at the end.
    EnsembleDeTest t(25);
    THoteJournal hote;
    t.ensemble.Action = [&](std::uint32_t c) {
      EXPECT_TRUE(hote.EnCours);
      hote.Journal += 'c';
      t.evalues.push_back(c);
    };
    bool arret = false;
    WinCousi::ReclasserCours(t.ensemble, t.m, &hote, true, arret);
    EXPECT_EQ(hote.Affiches, (std::vector<int>{20, 10, 0}));
    EXPECT_FALSE(hote.EnCours);
    EXPECT_EQ(t.evalues.size(), 25u);
    EXPECT_EQ(t.evalues.front(), 25u);  // the highest first
    // The stop is asked for between two courses, never during one.
    std::string attendu;
    for (int i = 0; i < 25; ++i) attendu += "c?";
    EXPECT_EQ(hote.Journal, attendu);
    EXPECT_TRUE(t.ensemble.Liste.empty());
  }
  {
    // Interrupted after the third course and confirmed: 22 stay.
    EnsembleDeTest t(25);
    THoteJournal hote;
    hote.InterrompreApres = 3;
    bool arret = false;
    WinCousi::ReclasserCours(t.ensemble, t.m, &hote, true, arret);
    EXPECT_TRUE(arret);
    EXPECT_EQ(t.evalues.size(), 3u);
    EXPECT_EQ(t.ensemble.Liste.size(), 22u);
    EXPECT_EQ(hote.Cles, std::vector<std::string>{"WinCousinInterromprePlacementAutomatique"});
    EXPECT_EQ(hote.Affiches.back(), 22);
    // A stop already asked: nothing is taken.
    WinCousi::ReclasserCours(t.ensemble, t.m, &hote, true, arret);
    EXPECT_EQ(t.ensemble.Liste.size(), 22u);
  }
  {
    // Not confirmed: the drain goes on to its end.
    EnsembleDeTest t(12);
    THoteJournal hote;
    hote.InterrompreApres = 3;
    hote.Reponse = ReponseNon;
    bool arret = false;
    WinCousi::ReclasserCours(t.ensemble, t.m, &hote, true, arret);
    EXPECT_FALSE(arret);
    EXPECT_TRUE(t.ensemble.Liste.empty());
  }
  {
    // Without display, or without host, everything at once.
    EnsembleDeTest t(12);
    THoteJournal hote;
    hote.InterrompreApres = 1;
    bool arret = false;
    WinCousi::ReclasserCours(t.ensemble, t.m, &hote, false, arret);
    EXPECT_TRUE(hote.Affiches.empty());
    EXPECT_EQ(hote.Appels, 0);
    EXPECT_TRUE(t.ensemble.Liste.empty());
  }
}

TEST(WinCousi, CoursesAddedDuringADrainWaitUnlessTheySortAfterThoseLeft) {
  EnsembleDeTest t(6);
  t.ensemble.Liste = {2, 4};
  t.ensemble.Action = [&](std::uint32_t c) {
    t.evalues.push_back(c);
    if (c == 4) {
      WinCousi::AjouterCoursAReclasser(t.ensemble, t.m, 6);
      WinCousi::AjouterCoursAReclasser(t.ensemble, t.m, 1);
    }
  };
  bool arret = false;
  WinCousi::ReclasserCours(t.ensemble, t.m, nullptr, true, arret);
  // Two courses taken: 4, then the highest left, 6; 2 and 1 wait.
  EXPECT_EQ(t.evalues, (std::vector<std::uint32_t>{4, 6}));
  EXPECT_EQ(t.ensemble.Liste, (std::vector<std::uint32_t>{1, 2}));
}

TEST(WinCousi, MarkingTheCoursesOfAResourceAndItsLinkedOnes) {
  Ecole e;
  TEnsembleCoursAReclasser ensemble;
  WinCousi::MarquerCoursDesRessourcesLieesDe(ensemble, e.m, GenrePartieDeClasse, 2, S({3}));
  // The council of the class is no teaching course.
  EXPECT_EQ(ensemble.Liste, Trie({e.classe1, e.partie2, e.groupe1, e.groupe2, e.groupe5}));
}

// During a run, the set evaluates again only the courses the run takes or
// that are placed, unless all their weeks are closed: a course the run does
// not take keeps the urgency it had. A parent whose children are arranged
// anew at each place is evaluated as its children stand.
TEST(WinCousi, DuringARunOnlyTheCoursesTakenOrPlacedAreEvaluatedAgain) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t pris = m.AjouterCours({.NonUrgence = 5});
  const std::uint32_t laisse = m.AjouterCours({.NonUrgence = 77});
  const std::uint32_t place =
      m.AjouterCours({.Place = 3, .Etat = Pose, .DomaineCours = Hebdo::Annee});
  const std::uint32_t ferme =
      m.AjouterCours({.DomainePotentiel = S({1, 2}), .SemainesCloturees = S({1, 2, 3})});
  const std::uint32_t pere = m.AjouterCours({.Duree = 2, .Parente = CoursParent,
                                             .CoursFilsVolatiles = true});
  m.AjouterCours({.Parente = CoursFils, .CoursPere = pere});
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) m.AjouterLien(c, GenreClasse, 1, Hebdo::Annee);
  m.Indexer();
  std::vector<std::uint32_t> evalues;
  bool volatilsPendant = true;
  const auto evaluer = [&](std::uint32_t c) {
    evalues.push_back(c);
    if (c == pere) volatilsPendant = m.CoursFilsVolatiles[pere] != 0;
  };
  for (const std::uint32_t c : {pris, laisse, place, ferme, pere})
    WinCousi::ReclasserPendantCalcul(m, c, c != laisse && c != place, evaluer);
  EXPECT_EQ(evalues, (std::vector<std::uint32_t>{pris, place, pere}));
  EXPECT_FALSE(volatilsPendant);
  EXPECT_NE(m.CoursFilsVolatiles[pere], 0);

  // A whole run leaves the urgency of a course it does not take.
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  calcul.Extrait[laisse] = 0;
  calcul.BouclePlacement();
  EXPECT_EQ(m.NonUrgence[laisse], 77);
  EXPECT_TRUE(EstEtatPlace(m.Etat[pris]));
}

}  // namespace
}  // namespace zem

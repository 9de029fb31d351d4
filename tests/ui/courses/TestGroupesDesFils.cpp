// The student groups of the courses a distribution by mode makes: each
// child gets the group of exactly its classes and parts (a single part of
// class being enough), named from and linked to the subject the run noted
// for it; a group the run made is the distribution's and goes with the
// undo of a run that keeps its parents, a group found there stays.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/repartition/WinRepar.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationGroupeMatiere.h"
#include "model/relations/WinPartition.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/courses/WinGroup.h"

namespace zem::tests {
namespace {

namespace Repar = WinRepar;

// The small school, with a course not placed of the teachers and classes
// given (Maths, two places), of a distribution mode, and a teacher's own
// subject on the first teacher's link when asked.
struct EcoleRepartie : EcoleGrilles {
  EcoleRepartie() {
    Repar::NommageParties = 0;
    Repar::ModeForce = 0;
    Repar::DistributionPerimee = false;
  }
  ~EcoleRepartie() { Repar::OublierDerniereRepartition(); }
  std::uint32_t CoursReparti(const std::vector<std::uint32_t>& profs,
                             const std::vector<std::uint32_t>& classes, std::uint8_t mode,
                             std::uint32_t matiereDuPremier = 0,
                             const std::vector<std::uint32_t>& parties = {}) {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> liens;
    for (std::uint32_t c : classes) liens.emplace_back(L::Classe, c);
    for (std::uint32_t p : parties) liens.emplace_back(L::PartieDeClasse, p);
    for (std::uint32_t p : profs) liens.emplace_back(L::Professeur, p);
    const std::uint32_t c = Cours(Maths, 2, AB, liens);
    EXPECT_TRUE(C::AllerAuCours(c));
    C::Unite().Tampon()->ModeRepartition = mode;
    C::Unite().Tampon()->EstExtrait = true;
    EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    if (matiereDuPremier != 0) {
      const std::vector<std::uint32_t> l = L::RelationsDuCours(c, L::Professeur);
      EXPECT_FALSE(l.empty());
      if (!l.empty()) {
        EXPECT_TRUE(L::ModifierMatiereRelation(l[0], matiereDuPremier));
      }
    }
    return c;
  }
};

// One group of a course as a test reads it: its name, the code of its
// subject, whether the distribution made it.
struct GroupeLu {
  std::string nom, matiere;
  bool parRepartition;
  bool operator==(const GroupeLu&) const = default;
};
[[maybe_unused]] void PrintTo(const GroupeLu& g, std::ostream* os) {
  *os << g.nom << "/" << g.matiere << (g.parRepartition ? "/R" : "");
}

std::vector<GroupeLu> GroupesDe(std::uint32_t cours) {
  std::vector<GroupeLu> r;
  for (std::uint32_t n : L::RelationsDuCours(cours, L::Groupe)) {
    const std::uint32_t g = L::RessourceRelation(n);
    const TGroupe* x = WinGroupe::Unite().Vue().Si(g);
    if (!x) continue;
    std::string code;
    if (WinRelationGroupeMatiere::AllerALaRelationGroupeMatiereDuGroupe(g))
      code = WinMatiere::Unite().Vue().Si(WinRelationGroupeMatiere::Unite().Tampon()->Matiere)->Code.str();
    r.push_back({x->Nom.str(), code, x->CreeParRepartition});
  }
  return r;
}

std::vector<std::vector<GroupeLu>> GroupesDesFils(const std::vector<std::uint32_t>& fils) {
  std::vector<std::vector<GroupeLu>> r;
  for (std::uint32_t f : fils) r.push_back(GroupesDe(f));
  return r;
}

// The courses a run made: the children of the treated course, or the
// independent courses of a run of kind 5.
std::vector<std::uint32_t> CoursFaits(std::uint8_t genre, std::uint32_t cours) {
  return genre == 5 ? Repar::ResultatsRepartition() : WinRelationCours::CoursFils(cours);
}

// Each child gets the group of exactly its classes and parts, named from the
// subject the run noted (a teacher's own in mode 1, the treated course's in
// the others) and marked as the distribution's; a single part is enough, a
// whole class alone needs none; the runs that leave the groups to the user
// make none.
TEST(GroupesDesFils, EachChildGetsTheGroupOfItsStudentsNamedFromTheSubjectNoted) {
  using Groupes = std::vector<GroupeLu>;
  // The students of the course: 6A, 6A and 5B, or the two halves of 6A.
  enum TEleves { Classe6A, DeuxClasses, DeuxDemis };
  const struct {
    const char* cas;
    std::uint8_t genre, mode;
    bool deuxProfesseurs;
    TEleves eleves;
    std::vector<Groupes> attendu;  // the groups of each course made, in order
  } cas[] = {
      {"mode 1: the teacher's own subject, then the course's", 1, Repar::ModeSimple, true,
       DeuxClasses, {{{"6FRAG1", "FRA", true}}, {{"6MATHSG1", "MATHS", true}}}},
      {"mode 1 in a run of kind 3", 3, Repar::ModeSimple, true, DeuxClasses,
       {{{"6FRAG1", "FRA", true}}, {{"6MATHSG1", "MATHS", true}}}},
      {"mode 1 in a run of kind 5", 5, Repar::ModeSimple, true, DeuxClasses,
       {{{"6FRAG1", "FRA", true}}, {{"6MATHSG1", "MATHS", true}}}},
      {"mode 7 over one class: one part each, the treated course's subject", 1,
       Repar::ModeAUnProf, false, Classe6A,
       {{{"6A_P1", "MATHS", true}}, {{"6A_P2", "MATHS", true}}}},
      {"mode 7 over two classes: a whole class alone", 1, Repar::ModeAUnProf, false, DeuxClasses,
       {{}, {}}},
      {"mode 7 over two parts", 1, Repar::ModeAUnProf, false, DeuxDemis,
       {{{"6A_G1", "MATHS", true}}, {{"6A_G2", "MATHS", true}}}},
      {"kind 2 leaves the groups alone", 2, Repar::ModeAUnProf, false, DeuxDemis, {{}, {}}},
      {"and so does kind 4", 4, Repar::ModeAUnProf, false, DeuxDemis, {{}, {}}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    EcoleRepartie e;
    std::vector<std::uint32_t> profs{e.Martin};
    if (k.deuxProfesseurs) profs.push_back(e.Dupont);
    std::vector<std::uint32_t> classes, parties;
    if (k.eleves == DeuxDemis) parties = {e.g1, e.g2};
    else classes = k.eleves == DeuxClasses ? std::vector{e.c6A, e.c5B} : std::vector{e.c6A};
    const std::uint32_t groupes = WinGroupe::NombreDeGroupes();
    const std::uint32_t c = e.CoursReparti(profs, classes, k.mode, e.Francais, parties);
    ASSERT_TRUE(Repar::LancerRepartition(k.genre, true, false, {c}));
    // The children hold their students (in kind 2 too).
    for (const std::uint32_t f : CoursFaits(k.genre, c))
      EXPECT_FALSE(L::RelationsDuCours(f, L::Classe).empty() &&
                   L::RelationsDuCours(f, L::PartieDeClasse).empty());
    EXPECT_EQ(GroupesDesFils(CoursFaits(k.genre, c)), k.attendu);
    std::size_t faits = 0;
    for (const Groupes& g : k.attendu) faits += g.size();
    EXPECT_EQ(WinGroupe::NombreDeGroupes(), groupes + faits);
    // The threshold is the generation's own again.
    EXPECT_EQ(WinGroup::Seuil, 2);
  }
}

// The groups by name, each with the number of its components and of its
// subjects: what a deletion must take with the group.
std::vector<std::string> NomsDesGroupes() {
  std::map<std::uint32_t, std::pair<int, int>> liens;
  WinRelationGroupeComposante::Unite().Parcourir(0, [&] {
    ++liens[WinRelationGroupeComposante::Unite().Tampon()->Groupe].first;
    return false;
  });
  WinRelationGroupeMatiere::Unite().Parcourir(0, [&] {
    ++liens[WinRelationGroupeMatiere::Unite().Tampon()->Groupe].second;
    return false;
  });
  std::vector<std::string> noms;
  WinGroupe::Unite().Parcourir(0, [&] {
    const auto [composantes, matieres] = liens[WinGroupe::Unite().NumeroCourant()];
    noms.push_back(WinGroupe::Unite().Tampon()->Nom.str() + " " + std::to_string(composantes) +
                   " " + std::to_string(matieres));
    return false;
  });
  for (const auto& [groupe, n] : liens)
    if (!WinGroupe::ExisteGroupe(groupe)) noms.push_back("lien d'un groupe disparu");
  std::sort(noms.begin(), noms.end());
  return noms;
}

// The undo of a run that keeps its parents deletes the groups it made for
// its children and keeps those it found; while the edited course's
// children no longer follow its precisions, a group the first treated
// course holds stays too.
TEST(GroupesDesFils, TheUndoDeletesTheGroupsTheRunMadeAndKeepsThoseItFound) {
  EcoleRepartie e;
  // A run kept makes the groups of the two parts of 6A.
  const std::uint32_t a = e.CoursReparti({e.Martin}, {e.c6A}, Repar::ModeAUnProf);
  ASSERT_TRUE(Repar::LancerRepartition(3, true, false, {a}));
  const std::vector<std::string> avant = NomsDesGroupes();
  ASSERT_EQ(GroupesDesFils(WinRelationCours::CoursFils(a)),
            (std::vector<std::vector<GroupeLu>>{{{"6A_P1", "MATHS", true}},
                                                {{"6A_P2", "MATHS", true}}}));
  // A preview finds those groups for the like course and makes one for each
  // child of the other.
  const std::uint32_t b = e.CoursReparti({e.Martin}, {e.c6A}, Repar::ModeAUnProf);
  const std::uint32_t c = e.CoursReparti({e.Martin, e.Dupont}, {e.c6A, e.c5B}, Repar::ModeSimple);
  ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {b, c}));
  EXPECT_EQ(GroupesDesFils(WinRelationCours::CoursFils(b)),
            GroupesDesFils(WinRelationCours::CoursFils(a)));
  EXPECT_EQ(GroupesDesFils(WinRelationCours::CoursFils(c)),
            (std::vector<std::vector<GroupeLu>>{{{"6MATHSG1", "MATHS", true}},
                                                {{"6MATHSG2", "MATHS", true}}}));
  Repar::AnnulerDerniereRepartition();
  EXPECT_EQ(NomsDesGroupes(), avant);
  EXPECT_EQ(GroupesDesFils(WinRelationCours::CoursFils(a)),
            (std::vector<std::vector<GroupeLu>>{{{"6A_P1", "MATHS", true}},
                                                {{"6A_P2", "MATHS", true}}}));
  EXPECT_TRUE(WinRelationCours::CoursFils(b).empty());
  EXPECT_TRUE(WinRelationCours::CoursFils(c).empty());

  // Out of date: the group the treated course holds stays, the other goes.
  ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {c}));
  const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(c);
  ASSERT_EQ(fils.size(), 2u);
  const std::vector<std::uint32_t> liens = L::RelationsDuCours(fils[0], L::Groupe);
  ASSERT_EQ(liens.size(), 1u);
  const std::uint32_t garde = L::RessourceRelation(liens[0]);
  ASSERT_TRUE(L::CreerRelation(c, garde, L::Groupe, AnneeEntiere));
  Repar::DistributionPerimee = true;
  Repar::AnnulerDerniereRepartition();
  Repar::DistributionPerimee = false;
  std::vector<std::string> attendu = avant;
  // Its components were the parts the run made, which the course does not
  // hold: they went.
  attendu.push_back("6MATHSG1 0 1");
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(NomsDesGroupes(), attendu);
}

// What the undo of a preview over one class in mode 7 leaves: the
// children, the two parts and the partition the run made, the groups of the
// two children.
struct ResteDeLApercu {
  std::size_t fils;
  bool pere, partie1, partie2, partition, groupe1, groupe2;
  bool operator==(const ResteDeLApercu&) const = default;
};
[[maybe_unused]] void PrintTo(const ResteDeLApercu& r, std::ostream* os) {
  *os << r.fils << " fils" << (r.pere ? ", pere" : "") << (r.partie1 ? ", partie 1" : "")
      << (r.partie2 ? ", partie 2" : "") << (r.partition ? ", partition" : "")
      << (r.groupe1 ? ", groupe 1" : "") << (r.groupe2 ? ", groupe 2" : "");
}

// The undo of a preview clears what it made; while the edited course's
// children no longer follow its precisions, they stay with the treated
// course, and so do a part and a group it holds and a partition still in
// use (by a part it holds or by a part the user added and put in a course).
TEST(GroupesDesFils, AnOutOfDateUndoKeepsTheChildrenAndWhatTheTreatedCourseStillUses) {
  const struct {
    const char* cas;
    bool perimee, tient, autreUsage;
    ResteDeLApercu attendu;
  } cas[] = {
      {"up to date: all goes", false, false, false, {0, false, false, false, false, false, false}},
      {"up to date: all goes, held or not", false, true, false,
       {0, false, false, false, false, false, false}},
      {"up to date: all goes, in use or not", false, false, true,
       {0, false, false, false, false, false, false}},
      {"up to date: all goes, held and in use", false, true, true,
       {0, false, false, false, false, false, false}},
      {"out of date: the children stay, what nothing uses goes", true, false, false,
       {2, true, false, false, false, false, false}},
      {"out of date: the part and group held stay, and their partition", true, true, false,
       {2, true, true, false, true, true, false}},
      {"out of date: the partition in use stays without the parts", true, false, true,
       {2, true, false, false, true, false, false}},
      {"out of date: held and in use", true, true, true, {2, true, true, false, true, true, false}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    EcoleRepartie e;
    const std::vector<std::string> avant = NomsDesGroupes();
    const std::uint32_t c = e.CoursReparti({e.Martin}, {e.c6A}, Repar::ModeAUnProf);
    ASSERT_TRUE(Repar::LancerRepartition(1, true, false, {c}));
    const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(c);
    ASSERT_EQ(fils.size(), 2u);
    std::vector<std::uint32_t> parties, groupes;
    for (const std::uint32_t f : fils) {
      const std::vector<std::uint32_t> p = L::RelationsDuCours(f, L::PartieDeClasse);
      const std::vector<std::uint32_t> g = L::RelationsDuCours(f, L::Groupe);
      ASSERT_EQ(p.size(), 1u);
      ASSERT_EQ(g.size(), 1u);
      parties.push_back(L::RessourceRelation(p[0]));
      groupes.push_back(L::RessourceRelation(g[0]));
    }
    const std::uint32_t partition =
        WinPartieDeClasse::Unite().Valeur(parties[0], &TPartieDeClasse::Partition);
    ASSERT_EQ(WinPartieDeClasse::Unite().Valeur(parties[1], &TPartieDeClasse::Partition),
              partition);
    ASSERT_TRUE(Repar::PartieCreeeParDerniereRepartition(parties[0]));
    if (k.tient) {
      ASSERT_TRUE(L::CreerRelation(c, parties[0], L::PartieDeClasse, AnneeEntiere));
      ASSERT_TRUE(L::CreerRelation(c, groupes[0], L::Groupe, AnneeEntiere));
    }
    if (k.autreUsage) {
      // A part the user added to the partition, taught in another course.
      ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("AUTRE", e.c6A, partition, false));
      const std::uint32_t autre = WinPartieDeClasse::Unite().NumeroCourant();
      e.Cours(e.Francais, 2, AB, {{L::PartieDeClasse, autre}, {L::Professeur, e.Bernard}});
    }
    Repar::DistributionPerimee = k.perimee;
    Repar::AnnulerDerniereRepartition();
    Repar::DistributionPerimee = false;
    const ResteDeLApercu reste{WinRelationCours::CoursFils(c).size(),
                               C::Unite().Valeur(c, &TCours::Parente) == C::CoursPereDeFils,
                               WinPartieDeClasse::ExistePartieDeClasse(parties[0]),
                               WinPartieDeClasse::ExistePartieDeClasse(parties[1]),
                               WinPartition::ExistePartition(partition),
                               WinGroupe::ExisteGroupe(groupes[0]),
                               WinGroupe::ExisteGroupe(groupes[1])};
    EXPECT_EQ(reste, k.attendu);
    // A child kept holds the part kept and has lost the one gone; no link
    // is left to what went.
    for (std::size_t i = 0; i < reste.fils; ++i) {
      std::vector<std::uint32_t> tenues;
      for (const std::uint32_t n : L::RelationsDuCours(fils[i], L::PartieDeClasse))
        tenues.push_back(L::RessourceRelation(n));
      EXPECT_EQ(tenues, k.attendu.partie1 && i == 0 ? std::vector{parties[0]}
                                                     : std::vector<std::uint32_t>{});
    }
    std::vector<std::string> groupesAttendus = avant;
    if (k.attendu.groupe1)
      groupesAttendus.push_back(WinGroupe::Unite().Vue().Si(groupes[0])->Nom.str() + " 1 1");
    std::sort(groupesAttendus.begin(), groupesAttendus.end());
    EXPECT_EQ(NomsDesGroupes(), groupesAttendus);
  }
}

// After a run of kind 5, the children of a parent become independent:
// one left without a group gets its own (a single part being enough),
// one that has a group keeps it.
TEST(GroupesDesFils, AChildMadeIndependentWithoutAGroupGetsItsOwn) {
  EcoleRepartie e;
  const auto cours = [&](std::vector<std::pair<std::uint8_t, std::uint32_t>> liens) {
    liens.emplace_back(L::Professeur, e.Martin);
    return e.Cours(e.Maths, 2, AB, liens);
  };
  const std::uint32_t pere = cours({{L::Classe, e.c6A}, {L::Classe, e.c5B}});
  const std::uint32_t deuxClasses = cours({{L::Classe, e.c6A}, {L::Classe, e.c5B}});
  const std::uint32_t unePartie = cours({{L::PartieDeClasse, e.g1}});
  const std::uint32_t groupee = cours({{L::PartieDeClasse, e.g2}});
  ASSERT_TRUE(WinGroupe::CreerGroupe("MIXTE"));
  const std::uint32_t mixte = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(L::CreerRelation(groupee, mixte, L::Groupe, AnneeEntiere));
  e.Filiation(pere, {{deuxClasses, 0}, {unePartie, 0}, {groupee, 0}});
  Repar::LancerRepartition(5, true, false, {pere});
  EXPECT_FALSE(C::ExisteCours(pere));
  const std::vector<std::uint32_t> fils{deuxClasses, unePartie, groupee};
  EXPECT_EQ(Repar::ResultatsRepartition(), fils);
  EXPECT_EQ(GroupesDesFils(fils),
            (std::vector<std::vector<GroupeLu>>{
                {{"6MATHSG1", "MATHS", false}}, {{"6A_G1", "MATHS", false}}, {{"MIXTE", "", false}}}));
  EXPECT_EQ(WinGroup::Seuil, 2);
}

}  // namespace
}  // namespace zem::tests

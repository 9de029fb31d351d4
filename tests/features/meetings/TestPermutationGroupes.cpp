// A co-taught course turned into one course per teacher, the groups turned
// among the teachers: the check's codes, the names given to the links, the
// rotation over three teachers, a save and a reading, and a refusal of the
// store undoing the whole command.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Traduction.h"
#include "features/meetings/WinPermutationGroupes.h"
#include "model/CoursDeTest.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "framework/noyau/VclDialogue.h"
#include "framework/Traduction.h"

namespace zem::tests {
namespace permutation_groupes {

namespace PG = WinPermutationGroupes;
namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;
namespace P = WinPrecision;

// c3: Dupont, Martin and Durand teaching the groups GA (the half G1 of 6A),
// GB (the half G2) and GC (the class 5B), each restricted to one of them,
// in the simple distribution over the weeks shown.
class PermutationGroupes : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    durand_ = Professeur("Durand");
    ga_ = Groupe("GA", e_.g1);
    gb_ = Groupe("GB", e_.g2);
    gc_ = Groupe("GC", e_.c5B, 2);
    c3_ = Cours(C::Enseignement);
    ASSERT_TRUE(C::AllerAuCours(c3_));
    ASSERT_TRUE(C::ModifierModeRepartitionCoursCourant(1));
    ASSERT_TRUE(C::ModifierDomainePotentielCoursCourant(WinDomaine::SemainesSelectionnees));
    // The groups with their components.
    for (const std::uint32_t g : {ga_, gb_, gc_}) Lier(c3_, g, GGroupe);
    Lier(c3_, e_.g1, GPartie);
    Lier(c3_, e_.g2, GPartie);
    Lier(c3_, e_.c5B, GClasse);
    lDupont_ = Lier(c3_, dupont_, GProf);
    lMartin_ = Lier(c3_, martin_, GProf);
    lDurand_ = Lier(c3_, durand_, GProf);
    // Each teacher's group with its components.
    Preciser(lDupont_, c3_, dupont_, ga_, GGroupe);
    Preciser(lDupont_, c3_, dupont_, e_.g1, GPartie);
    Preciser(lMartin_, c3_, martin_, gb_, GGroupe);
    Preciser(lMartin_, c3_, martin_, e_.g2, GPartie);
    Preciser(lDurand_, c3_, durand_, gc_, GGroupe);
    Preciser(lDurand_, c3_, durand_, e_.c5B, GClasse);
  }
  void TearDown() override {
    WinDomaine::SemainesCloturees = {};
    EcoleAvecCours::TearDown();
  }
  static std::uint32_t Groupe(const char* nom, std::uint32_t composante, std::uint8_t genre = 3) {
    EXPECT_TRUE(WinGroupe::CreerGroupe(nom));
    const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(g, composante, genre));
    return g;
  }
  // Each teacher's groups in a course, "Dupont:GA Martin:GB ..." with the
  // links' names in brackets when they have one.
  static std::string Groupes(std::uint32_t cours) {
    std::string s;
    for (const std::uint32_t l : PG::LiensProfesseurs(cours)) {
      const TRelationCoursRessource& r = RCR::Unite().Vue()[l];
      if (!s.empty()) s += ' ';
      s += WinProfesseur::Unite().Vue()[r.Ressource].Nom.str();
      s += ':';
      const PG::TRessourcesLien x = PG::RessourcesDuLien(l);
      std::string g;
      // The groups, else the classes given.
      for (const std::uint32_t n : x.Groupes) {
        const TGroupe* groupe = WinGroupe::Unite().Vue().Si(n);
        g += (g.empty() ? "" : "+") + (groupe ? groupe->Nom.str() : std::string("?"));
      }
      if (x.Groupes.empty())
        for (const std::uint32_t n : x.Classes)
          g += (g.empty() ? "" : "+") + WinClasse::Unite().Vue()[n].Nom.str();
      s += g;
      if (!r.NomGroupe.str().empty()) s += "[" + r.NomGroupe.str() + "]";
    }
    return s;
  }
  // The (first) precision of a link.
  static std::uint32_t Precision(std::uint32_t lien) {
    const auto vue = P::Unite().Vue();
    auto c = vue.Depuis(P::IndexRelation, [&](TPrecision& k) { k.RelationCoursRessource = lien; });
    return c.Valide() && c->RelationCoursRessource == lien ? c.Numero() : 0;
  }
  static void SansPrecisions(std::uint32_t lien) {
    for (std::uint32_t p = Precision(lien); p != 0; p = Precision(lien))
      ASSERT_TRUE(P::SupprimerPrecision(p));
  }
  std::uint32_t durand_ = 0, ga_ = 0, gb_ = 0, gc_ = 0, c3_ = 0;
  std::uint32_t lDupont_ = 0, lMartin_ = 0, lDurand_ = 0;
};

TEST_F(PermutationGroupes, CodesOfTheCheck) {
  EXPECT_EQ(PG::VerifierPermutationGroupes(c3_), 0);
  struct Cas {
    const char* nom;
    int code;
    std::function<void()> changer, remettre;
  };
  const TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  const Cas cas[] = {
      {"a parent course", 1,
       [&] {
         ASSERT_TRUE(C::AllerAuCours(c3_));
         C::Unite().Tampon()->Parente = 1;
         ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
       },
       [&] {
         ASSERT_TRUE(C::AllerAuCours(c3_));
         C::Unite().Tampon()->Parente = 0;
         ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
       }},
      {"one teacher in the weeks shown", 2,
       [&] { WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire{}; },
       [&] { WinDomaine::SemainesSelectionnees = semaines; }},
      {"not the simple distribution", 3,
       [&] {
         ASSERT_TRUE(C::AllerAuCours(c3_));
         ASSERT_TRUE(C::ModifierModeRepartitionCoursCourant(2));
       },
       [&] {
         ASSERT_TRUE(C::AllerAuCours(c3_));
         ASSERT_TRUE(C::ModifierModeRepartitionCoursCourant(1));
       }},
      {"not the weeks shown", 4,
       [&] { WinDomaine::SemainesSelectionnees = Semaines(1, 20); },
       [&] { WinDomaine::SemainesSelectionnees = semaines; }},
      {"weeks of a closed period (the calendar's rank)", 5,
       [&] { WinDomaine::SemainesCloturees[C::RangCalendrierCours(c3_)] = Semaines(3, 4); },
       [&] { WinDomaine::SemainesCloturees = {}; }},
      {"a teacher without precision", 6,
       [&] { SansPrecisions(lMartin_); },
       [&] {
         Preciser(lMartin_, c3_, martin_, gb_, GGroupe);
         Preciser(lMartin_, c3_, martin_, e_.g2, GPartie);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.changer();
    EXPECT_EQ(PG::VerifierPermutationGroupes(c3_), c.code);
    // Refused: nothing done.
    std::vector<std::uint32_t> liste;
    const std::uint32_t avant = C::NombreDeCours();
    EXPECT_FALSE(PG::DupliquerEtPermuterGroupes(c3_, liste, false).Fait);
    EXPECT_EQ(C::NombreDeCours(), avant);
    EXPECT_TRUE(liste.empty());
    c.remettre();
    EXPECT_EQ(PG::VerifierPermutationGroupes(c3_), 0);
  }
}

TEST_F(PermutationGroupes, TheClosedWeeksAreThoseOfTheCalendarsRank) {
  // A calendar whose record number is not its rank.
  const std::uint32_t a = CalendrierDeTest("Calendrier A", 2);
  const std::uint32_t b = CalendrierDeTest("Calendrier B", 1);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  ASSERT_TRUE(C::AllerAuCours(c3_));
  C::Unite().Tampon()->Calendrier = b;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ASSERT_EQ(C::RangCalendrierCours(c3_), 1u);
  ASSERT_NE(b, 1u);
  WinDomaine::SemainesCloturees[1] = Semaines(3, 4);
  EXPECT_EQ(PG::VerifierPermutationGroupes(c3_), PG::SemainesCloturees);
  WinDomaine::SemainesCloturees = {};
  if (b < WinDomaine::SemainesCloturees.size()) {
    WinDomaine::SemainesCloturees[b] = Semaines(3, 4);
    EXPECT_EQ(PG::VerifierPermutationGroupes(c3_), 0);
  }
}

TEST_F(PermutationGroupes, ThreeTeachersTurnTheirGroups) {
  std::vector<std::uint32_t> liste;
  const PG::TResultatPermutation r = PG::DupliquerEtPermuterGroupes(c3_, liste, false);
  ASSERT_TRUE(r.Fait);
  EXPECT_TRUE(r.Refus.empty());
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste.front(), c3_);
  EXPECT_EQ(Groupes(liste[0]), "Dupont:GA Martin:GB Durand:GC");
  EXPECT_EQ(Groupes(liste[1]), "Dupont:GC Martin:GA Durand:GB");
  EXPECT_EQ(Groupes(liste[2]), "Dupont:GB Martin:GC Durand:GA");

  // Saved and read again: the same, and every table's check passes.
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Permute.ZEM")));
  ASSERT_TRUE(bases_.Charger(dossier_.fichier("Permute.ZEM")));
  EXPECT_EQ(Groupes(liste[1]), "Dupont:GC Martin:GA Durand:GB");
  EXPECT_EQ(Groupes(liste[2]), "Dupont:GB Martin:GC Durand:GA");
  for (TUniteTable* u : {static_cast<TUniteTable*>(&C::Unite()), static_cast<TUniteTable*>(&RCR::Unite()),
                         static_cast<TUniteTable*>(&P::Unite())})
    EXPECT_TRUE(u->VerifierTable(false, true)) << u->Nom();
  for (const std::string& m : Messages()) ADD_FAILURE() << m;
}

TEST_F(PermutationGroupes, TheDistributionGivesEachTeacherHisTurnedGroupsInChildCourses) {
  // For the distribution a precision takes a resource from a teacher: each
  // teacher keeps his own group when the other two are taken from him.
  for (const std::uint32_t l : {lDupont_, lMartin_, lDurand_}) SansPrecisions(l);
  Preciser(lDupont_, c3_, dupont_, e_.g2, GPartie);
  Preciser(lDupont_, c3_, dupont_, e_.c5B, GClasse);
  Preciser(lMartin_, c3_, martin_, e_.g1, GPartie);
  Preciser(lMartin_, c3_, martin_, e_.c5B, GClasse);
  Preciser(lDurand_, c3_, durand_, e_.g1, GPartie);
  Preciser(lDurand_, c3_, durand_, e_.g2, GPartie);
  for (const auto& [lien, prof, a, b] :
       {std::tuple{lDupont_, dupont_, gb_, gc_}, std::tuple{lMartin_, martin_, ga_, gc_},
        std::tuple{lDurand_, durand_, ga_, gb_}}) {
    Preciser(lien, c3_, prof, a, GGroupe);
    Preciser(lien, c3_, prof, b, GGroupe);
  }
  std::vector<std::uint32_t> liste;
  ASSERT_TRUE(PG::DupliquerEtPermuterGroupes(c3_, liste, true).Fait);
  ASSERT_EQ(liste.size(), 3u);
  // Each course split under it, one child per teacher, each child taking
  // its share of the course's groups (parts generated for them).
  for (const std::uint32_t c : liste) {
    SCOPED_TRACE(c);
    EXPECT_EQ(C::Unite().Vue()[c].Parente, C::CoursPereDeFils);
    std::vector<std::uint32_t> profs;
    for (const std::uint32_t f : WinRelationCours::CoursFils(c)) {
      const std::vector<std::uint32_t> l = RCR::RelationsDuCours(f, RCR::Professeur);
      ASSERT_EQ(l.size(), 1u);
      profs.push_back(RCR::RessourceRelation(l[0]));
      EXPECT_FALSE(RCR::RelationsDuCours(f, RCR::PartieDeClasse).empty() &&
                   RCR::RelationsDuCours(f, RCR::Classe).empty());
    }
    std::sort(profs.begin(), profs.end());
    std::vector<std::uint32_t> attendus{dupont_, martin_, durand_};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(profs, attendus);
  }
  for (const std::string& m : Messages()) ADD_FAILURE() << m;
}

TEST_F(PermutationGroupes, ALinkOfClassesIsNamedAndItsNameTravels) {
  // Durand leaves; Dupont takes the classes 6A and 5B instead of a group.
  ASSERT_TRUE(RCR::SupprimerRelation(lDurand_, true));
  SansPrecisions(lDupont_);
  Lier(c3_, e_.c6A, GClasse);
  Preciser(lDupont_, c3_, dupont_, e_.c6A, GClasse);
  Preciser(lDupont_, c3_, dupont_, e_.c5B, GClasse);
  std::vector<std::uint32_t> liste;
  ASSERT_TRUE(PG::DupliquerEtPermuterGroupes(c3_, liste, false).Fait);
  ASSERT_EQ(liste.size(), 2u);
  // The prefix: the first letter of the first class, then the subject's code.
  EXPECT_EQ(Groupes(liste[0]), "Dupont:6A+5B[6MAG1] Martin:GB");
  EXPECT_EQ(Groupes(liste[1]), "Dupont:GB Martin:6A+5B[6MAG1]");
}

TEST_F(PermutationGroupes, NamesAndPrefixes) {
  struct Cas {
    std::uint32_t n;
    const char* nom;
  };
  for (const Cas& c : {Cas{1, "6MAG1"}, Cas{9, "6MAG9"}, Cas{10, "6MA10"}, Cas{12, "6MA12"}})
    EXPECT_EQ(PG::NomGroupeNumerote("6MA", c.n), c.nom);
  // The first class linked: 5B here (6A's halves are parts).
  EXPECT_EQ(PG::PrefixeNomsGroupes(c3_), "5MA");
  // No class: the subject's code alone.
  EXPECT_EQ(PG::PrefixeNomsGroupes(c2_), "6MA");
  const std::uint32_t sansClasse = Cours(C::Enseignement);
  Lier(sansClasse, dupont_, GProf);
  EXPECT_EQ(PG::PrefixeNomsGroupes(sansClasse), "MA");
  // A class with an empty name (the default class) gives no letter.
  const std::uint32_t defaut = Cours(C::Enseignement);
  Lier(defaut, WinClasse::NumeroClasseParDefaut(), GClasse);
  ASSERT_TRUE(WinClasse::Unite().Vue()[WinClasse::NumeroClasseParDefaut()].Nom.str().empty());
  EXPECT_EQ(PG::PrefixeNomsGroupes(defaut), "MA");
}

TEST_F(PermutationGroupes, ARefusalOfTheStoreUndoesEverything) {
  // Durand also takes 6A; his group GC then goes from the groups table
  // behind the tables' back, so that giving it to another link is refused.
  Preciser(lDurand_, c3_, durand_, e_.c6A, GClasse);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(gc_));
  ASSERT_TRUE(Xi::Supprimer(WinGroupe::Unite().Handle()));
  const std::uint32_t cours = C::NombreDeCours(), liens = RCR::NombreDeRelations(),
                      precisions = P::NombreDePrecisions();
  const std::string avant = Groupes(c3_);
  std::vector<std::uint32_t> liste;
  const PG::TResultatPermutation r = PG::DupliquerEtPermuterGroupes(c3_, liste, false);
  EXPECT_FALSE(r.Fait);
  EXPECT_FALSE(r.Refus.empty());
  EXPECT_TRUE(liste.empty());
  EXPECT_EQ(C::NombreDeCours(), cours);
  EXPECT_EQ(RCR::NombreDeRelations(), liens);
  EXPECT_EQ(P::NombreDePrecisions(), precisions);
  EXPECT_EQ(Groupes(c3_), avant);
}

TEST_F(PermutationGroupes, TheMenuCommandAsksAndTells) {
  // A refused course: its message, nothing asked.
  std::vector<std::uint32_t> liste;
  EXPECT_FALSE(PG::CommandePermuterGroupes(c2_, liste));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicMenusMenuPermuterGroupesImpossibleCours"));
  // No: nothing made; yes: the copies.
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(PG::CommandePermuterGroupes(c3_, liste));
  EXPECT_TRUE(liste.empty());
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(PG::CommandePermuterGroupes(c3_, liste));
  EXPECT_EQ(liste.size(), 3u);
}

}  // namespace permutation_groupes
}  // namespace zem::tests

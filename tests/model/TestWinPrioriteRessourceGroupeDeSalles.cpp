// The priorities of a room group: the file layout, the lists rebuilt from
// the courses that use the group (kept order, newcomers appended, renumbered
// when one leaves), the lists handed to the caller, the checks and the
// deletion of a teacher.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendrierDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::tests::priorites {
namespace {

namespace P = WinPrioriteRessourceGroupeDeSalles;
namespace L = WinRelationCoursRessource;
using Numeros = std::vector<std::uint32_t>;

// Each test starts from a base with three teachers, the classes of the test school, a subject, a
// weighting and two rooms: Labos, taken for a group, and B12, an ordinary room. The helpers below
// add courses, rebuild the lists of Labos and read them back.
class Priorites : public BaseCalendrier {
 protected:
  void SetUp() override {
    BaseCalendrier::SetUp();
    a_ = Professeur("Arnaud");
    b_ = Professeur("Bernard");
    d_ = Professeur("Durand");
    ASSERT_TRUE(ecole_.Construire());
    classe_ = ecole_.c6A;
    ASSERT_TRUE(WinSalle::CreerSalle("Labos"));
    groupe_ = WinSalle::Unite().NumeroCourant();
    ASSERT_TRUE(WinSalle::CreerSalle("B12"));
    salle_ = WinSalle::Unite().NumeroCourant();
    // The room records are left alone: this hook answers three occurrences for Labos and one for
    // anything else. It reads groupe_ through this at the time of the call. Tests that set it to
    // nullptr work from the count held by the room instead.
    L::Services.NombreDOccurences = [this](std::uint8_t g, std::uint32_t n) -> std::int32_t {
      return g == L::Salle && n == groupe_ ? 3 : 1;
    };
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    ponderation_ = ArticleDe("PONDERATION", 6);
  }

  // The checks in the helpers that return a value are EXPECT, since ASSERT returns without a value
  // and so compiles in void functions only.
  std::uint32_t Professeur(const char* nom) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "X"));
    return WinProfesseur::Unite().NumeroCourant();
  }
  // A course in the group with the resources given.
  std::uint32_t Cours(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere_, ponderation_));
    // The reference points into the course table's buffer, so the fields set below change the
    // current course in place and reach the table with Xi::Modifier. The weeks match those of the
    // relations made afterwards, and the course is its own parent.
    TCours& c = *WinCours::Unite().Tampon();
    c.DomainePotentiel = c.DomaineCours = Semaines(1, 52);
    c.DansDomaine = true;
    c.CoursPere = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    const std::uint32_t n = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(L::CreerRelation(n, groupe_, L::Salle, Semaines(1, 52)));
    for (const auto& [genre, r] : ressources)
      EXPECT_TRUE(L::CreerRelation(n, r, genre, Semaines(1, 52)));
    return n;
  }
  void Reconstruire() {
    P::MettreAJourPrioritesDuGroupe(groupe_, nullptr, nullptr, Semaines(1, 52), false);
  }
  Numeros Liste(std::uint8_t genre) { return P::RessourcesDuGroupe(groupe_, genre); }
  // PrioritePrioriteCourante reads the current record, so each resource is found again before its
  // priority is read. The result follows the order of Liste: for the list b_, a_ the ranks 1, 2
  // mean that b_ comes first.
  Numeros Rangs(std::uint8_t genre) {
    Numeros p;
    for (std::uint32_t r : Liste(genre)) {
      EXPECT_TRUE(P::AllerALaPriorite(groupe_, genre, r));
      p.push_back(P::PrioritePrioriteCourante());
    }
    return p;
  }

  EcoleDeTest ecole_;
  std::uint32_t a_ = 0, b_ = 0, d_ = 0, classe_ = 0, groupe_ = 0, salle_ = 0;
  std::uint32_t matiere_ = 0, ponderation_ = 0;
};

TEST_F(Priorites, ARecordIsReadFromItsOffsetsAndRefusedWhenItsGroupOrResourceIsUnknown) {
  struct Cas {
    const char* Nom;
    std::uint32_t Groupe;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    bool Lu;
  };
  const Cas cas[] = {
      {"a teacher", IdentDans("SALLE", groupe_), 0, WinProfesseur::IdentProfesseur(b_), true},
      {"a class", IdentDans("SALLE", groupe_), 2, IdentDans("CLASSE", classe_), true},
      {"unknown room", 9999, 2, 50, false},
      {"unknown teacher", IdentDans("SALLE", groupe_), 0, 999, false},
      {"a part, which is never listed", IdentDans("SALLE", groupe_), 3,
       IdentDans("PARTIEDECLASSE", ecole_.anglais), false},
      {"a genre of no table", IdentDans("SALLE", groupe_), 7, 1, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    OctetsArticle o(20);
    // The record has its ident at 0, the group at 4, the resource at 8, a one-byte genre at 12 and
    // the priority at 16. The genre decides in which table the resource ident is looked up.
    o.Entier(0, 8).Entier(4, k.Groupe).Entier(8, k.Ressource).Octet(12, k.Genre).Entier(16, 3);
    TPrioriteRessourceGroupeDeSalles p{};
    ASSERT_EQ(P::Unite().LireCourante(o.data(), &p, 40, 0), k.Lu);
    if (!k.Lu) continue;
    EXPECT_EQ(p.GroupeDeSalles, groupe_);
    EXPECT_EQ(p.Priorite, 3u);
    // Filling with 0xEE rather than zero makes a byte that Ecrire leaves untouched show up in the
    // comparison, the three after the one-byte genre included.
    std::vector<std::uint8_t> ecrit(20, 0xEE);
    ASSERT_TRUE(P::Unite().Ecrire(&p, ecrit.data(), 80, 1));
    EXPECT_EQ(ecrit, o.Octets());
  }
}

TEST_F(Priorites, TheListsAreRebuiltKeepingTheUsersOrder) {
  // Teachers A and B and class C use the group: A and B by number, C alone.
  const std::uint32_t premier = Cours({{L::Professeur, a_}, {L::Classe, classe_}});
  Cours({{L::Professeur, b_}});
  Reconstruire();
  EXPECT_EQ(Liste(0), (Numeros{a_, b_}));
  EXPECT_EQ(Rangs(0), (Numeros{1, 2}));
  EXPECT_EQ(Liste(2), (Numeros{classe_}));
  EXPECT_EQ(Rangs(2), (Numeros{1}));
  // The user puts B first; a new course brings D, appended.
  ASSERT_TRUE(P::AllerALaPriorite(groupe_, 0, b_));
  ASSERT_TRUE(P::ModifierPrioriteCourante(1));
  ASSERT_TRUE(P::AllerALaPriorite(groupe_, 0, a_));
  ASSERT_TRUE(P::ModifierPrioriteCourante(2));
  Cours({{L::Professeur, d_}});
  Reconstruire();
  EXPECT_EQ(Liste(0), (Numeros{b_, a_, d_}));
  EXPECT_EQ(Rangs(0), (Numeros{1, 2, 3}));
  // Nothing changed: the records stay as they are.
  const std::uint32_t identB = (P::AllerALaPriorite(groupe_, 0, b_), P::Unite().Tampon()->Ident);
  Reconstruire();
  // The rebuild may have moved the current record, so B is looked up again; the same ident as
  // before means its record was kept and not replaced by a new one.
  ASSERT_TRUE(P::AllerALaPriorite(groupe_, 0, b_));
  EXPECT_EQ(P::Unite().Tampon()->Ident, identB);
  // A's course in the group goes: the others keep their order, renumbered.
  ASSERT_TRUE(WinCours::SupprimerCours(premier, false));
  Reconstruire();
  // Before the deletion the order was B 1, A 2, D 3; with A gone, D moves up to 2. The class was
  // used by that same course alone, so its list empties too.
  EXPECT_EQ(Liste(0), (Numeros{b_, d_}));
  EXPECT_EQ(Rangs(0), (Numeros{1, 2}));
  EXPECT_TRUE(Liste(2).empty());
}

// The lists follow on their own: made when a room becomes a group, rebuilt
// when a course of the group is deleted, deleted when the group becomes a
// simple room again.
TEST_F(Priorites, TheListsFollowTheGroupAndTheDeletionOfItsCourses) {
  // Without the hook Labos counts as a simple room until its own count is raised, which is why the
  // list is still empty after both courses exist.
  L::Services.NombreDOccurences = nullptr;
  const std::uint32_t premier = Cours({{L::Professeur, a_}, {L::Classe, classe_}});
  Cours({{L::Professeur, b_}});
  EXPECT_TRUE(Liste(0).empty());
  // There is no call to Reconstruire here: raising the count to three is what makes the lists,
  // from the courses already linked to the room.
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalle(groupe_, 3));
  EXPECT_EQ(Liste(0), (Numeros{a_, b_}));
  EXPECT_EQ(Liste(2), (Numeros{classe_}));
  ASSERT_TRUE(WinCours::SupprimerCours(premier, false));
  EXPECT_EQ(Liste(0), (Numeros{b_}));
  EXPECT_EQ(Rangs(0), (Numeros{1}));
  EXPECT_TRUE(Liste(2).empty());
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalle(groupe_, 1));
  EXPECT_TRUE(Liste(0).empty());
  EXPECT_EQ(P::NombreDePriorites(), 0u);
  EXPECT_TRUE(P::VerifierTablePriorite(false, false));
}

TEST_F(Priorites, TheCallersListsHoldTheResourcesOfTheCoursesThatCount) {
  Cours({{L::Professeur, b_}, {L::Classe, classe_}});
  const std::uint32_t horsPeriode = Cours({{L::Professeur, a_}});
  // The buffer still holds the course just created. Once out of the domain, it keeps its teacher
  // among the priorities of the group but adds nothing to the caller's lists.
  WinCours::Unite().Tampon()->DansDomaine = false;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  (void)horsPeriode;
  TListeNumeros profs, classes;
  Traces::InitialiserListe(profs);
  Traces::InitialiserListe(classes);
  P::MettreAJourPrioritesDuGroupe(groupe_, &profs, &classes, Semaines(1, 52), false);
  // The order comes from the teachers' numbers and not from the courses: b_ was used by the first
  // course, yet a_ is listed first.
  EXPECT_EQ(Liste(0), (Numeros{a_, b_}));
  ASSERT_EQ(profs.Nombre, 1u);
  EXPECT_EQ(profs.Valeur(1), b_);
  ASSERT_EQ(classes.Nombre, 1u);
  EXPECT_EQ(classes.Valeur(1), classe_);
  Traces::LibererListe(profs);
  Traces::LibererListe(classes);
}

TEST_F(Priorites, CreationChecksAndDeletion) {
  EXPECT_FALSE(P::CreerPriorite(99, a_, 0, 1));
  EXPECT_FALSE(P::CreerPriorite(groupe_, 999, 0, 1));
  ASSERT_TRUE(P::CreerPriorite(groupe_, a_, 0, 1));
  EXPECT_FALSE(P::CreerPriorite(groupe_, a_, 0, 2));  // already listed
  ASSERT_TRUE(P::CreerPriorite(salle_, b_, 0, 1));    // a room of one occurrence
  const std::uint32_t mauvaise = P::Unite().NumeroCourant();
  // A default record (no group, no resource) is kept from changes and deletion.
  ASSERT_TRUE(P::CreerPriorite(0, 0, 2, 0));
  EXPECT_TRUE(P::EstPrioriteParDefaut());
  EXPECT_FALSE(P::ModifierPrioriteCourante(4));
  EXPECT_FALSE(P::SupprimerPrioriteCourante(false));
  EXPECT_TRUE(P::SupprimerPrioriteCourante(true));
  // The check returns false because it found a fault, even though it deals with it: the priority
  // on B12 cannot be corrected and is deleted, as the absence of mauvaise shows below.
  EXPECT_FALSE(P::VerifierTablePriorite(true, true));
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "NumeroGroupeDeSalles incorrect pour la PrioriteRessourceGroupeDeSalles "
                "PrioriteRessourceGroupeDeSalles : N°" +
                    std::to_string(mauvaise) + ";",
                "Correction impossible pour la PrioriteRessourceGroupeDeSalles "
                "PrioriteRessourceGroupeDeSalles : N°" +
                    std::to_string(mauvaise) + ";"}));
  EXPECT_FALSE(P::ExistePriorite(mauvaise));
  EXPECT_EQ(P::DecrirePriorite(1, {0, 3, 4, 5, 6}, "", 0, false, false),
            "PrioriteRessourceGroupeDeSalles : N°1; Salle = " + std::to_string(groupe_) +
                "; Ressource = " + std::to_string(a_) +
                "; GenreRessource = 'Professeur'; PrioriteRessource = '1';");
  // A teacher's deletion takes its priorities.
  ASSERT_TRUE(WinProfesseur::SupprimerProfesseur(a_, false));
  // Three records were made: the check removed the one on B12, the forced deletion the default
  // one, and the teacher's deletion the last.
  EXPECT_EQ(P::NombreDePriorites(), 0u);
}

TEST_F(Priorites, AMergeAppendsTheSourcesListsAfterTheTargetsAndAConversionKeepsThem) {
  // Occurrences read from the rooms themselves, in both bases.
  L::Services.NombreDOccurences = nullptr;
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalle(groupe_, 3));
  ASSERT_TRUE(P::CreerPriorite(groupe_, a_, 0, 1));
  ASSERT_TRUE(P::CreerPriorite(groupe_, d_, 0, 3));
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinSalle::CreerSalle("Labos"));
  const std::uint32_t groupe = WinSalle::Unite().NumeroCourant();
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalle(groupe, 3));
  const std::uint32_t b = Professeur("Bernard");
  ASSERT_TRUE(P::CreerPriorite(groupe, b, 0, 2));
  // The current base is global and the work above was done in base 1, so it goes back to the
  // target before the merge and the lookups.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(P::AllerALaPriorite(groupe_, 0, b_));
  // The merged teacher comes after the target's highest priority, 3, and does not keep the
  // source's 2. A list of three ending at 6 also shows that a merge does not close the gaps.
  EXPECT_EQ(P::PrioritePrioriteCourante(), 6u);
  // A conversion into a new base keeps the source's priority.
  bases_.Nouvelle(2);
  NetBase::BaseCourante = 2;
  ASSERT_TRUE(NetBase::Base(2)->Fusionner(NetBase::Base(1), 3, nullptr));
  // The count is asserted first, as a walk over an empty table would check nothing.
  ASSERT_EQ(P::NombreDePriorites(), 1u);
  P::Unite().Parcourir(0, [] {
    EXPECT_EQ(P::PrioritePrioriteCourante(), 2u);
    return false;
  });
  NetBase::BaseCourante = 0;
}

}  // namespace
}  // namespace zem::tests::priorites

// What goes with a resource in a course: exclusions of groups, classes and
// parts by teacher occurrence, room inclusions, the single teacher that
// takes everything, the alternation that repeats the week kind.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/resources/WinPonderation.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinProfesseur.h"
#include "model/repartition/WinRepar.h"
#include "solver/base/RepartiteurSallesBase.h"
#include "store/Xi.h"
#include "ui/courses/WinPreci.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

using V = std::vector<std::uint32_t>;

// Puts the school on the whole year before each test, then gives short ways to read the table of
// rows that WinPreci holds and to ask about one course. The table is shared state: a test has to
// call PreparerTablePrecisions before Rang or Case, while Demander and Preciser work on the course
// itself and need no table.
struct EcolePrecisions : EcoleGrilles {
  EcolePrecisions() {
    // The selected period, its weeks and the current domains are globals that outlive a test, so
    // all three are set together; otherwise an answer would depend on the period an earlier test
    // had made active.
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  }
  // Frees the rows, which hold record numbers of this school, and sets the selected period back to
  // 0. The weeks and domains keep the whole year.
  ~EcolePrecisions() {
    WinPreci::LibererTablePrecisions();
    WinDomaine::PeriodeSelectionnee = 0;
  }
  // Moves the current relation to the teacher's link as well as returning its number. It gives a
  // single link per teacher, so a course holding the same teacher twice has to be read with
  // RelationsDuCours instead. A function returning a value cannot use ASSERT, so after a miss the
  // test is marked failed and goes on with whichever link is current.
  std::uint32_t Lien(std::uint32_t cours, std::uint32_t professeur) {
    EXPECT_TRUE(L::AllerALaRelation(L::Professeur, professeur, cours));
    return L::Unite().NumeroCourant();
  }
  // The row of a teacher and its cell of a resource.
  std::size_t Rang(std::uint32_t professeur) {
    // The row is searched again at each use, so that no test relies on the order of the rows or on
    // an index taken before a change. When the teacher has no row, the result is one past the last
    // index, which Case recognises.
    const auto& l = WinPreci::LignesPrecisions();
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i].Professeur == professeur) return i;
    ADD_FAILURE() << "no row for " << professeur;
    return l.size();
  }
  // Returns the pair Avec, Nombre: in how many courses the teacher has the resource, out of how
  // many. {1, 2} is a partial cell, {2, 2} a full one, {0, 2} an empty one. {-1, -1} means that
  // there is no such row or cell, which keeps a missing cell distinct from an empty one.
  std::pair<std::int32_t, std::int32_t> Case(std::uint32_t professeur, std::uint8_t genre,
                                             std::uint32_t ressource) {
    const std::size_t i = Rang(professeur);
    if (i >= WinPreci::LignesPrecisions().size()) return {-1, -1};
    for (const TCellulePrecision& c : WinPreci::LignesPrecisions()[i].Cellules)
      if (c.Genre == genre && c.Ressource == ressource) return {c.Avec, c.Nombre};
    return {-1, -1};
  }
  // The precision (the teacher's link, genre, resource) in the course.
  void Preciser(std::uint32_t cours, std::uint32_t professeur, std::uint8_t genre,
                std::uint32_t ressource) {
    // A precision belongs to the teacher's link and not to the teacher, so the link is found
    // first. An ASSERT failing here leaves this helper only; the calling test is marked failed but
    // continues.
    ASSERT_TRUE(L::AllerALaRelation(L::Professeur, professeur, cours));
    const std::uint32_t lien = L::Unite().NumeroCourant();
    // What the record means depends on the genre: for a class it takes the class away from this
    // teacher, for a room it gives the room to him. The count set on the next line goes to the
    // current precision, hence directly after the creation.
    ASSERT_TRUE(WinPrecision::CreerPrecision(lien, cours, professeur, ressource, genre));
    ASSERT_TRUE(WinPrecision::ModifierNbRessourcesPrecisionCourante(1));
  }
  // Asks over all the weeks of the year, with a new result each time so that nothing of an earlier
  // question remains in the lists. Note the order of the arguments: genre then resource here,
  // resource then genre in RessourcesAssociees.
  TListesRessources Demander(std::uint8_t info, std::uint32_t cours, std::uint8_t genre,
                             std::uint32_t ressource) {
    TListesRessources r;
    WinPreci::RessourcesAssociees(info, cours, ressource, genre, AnneeEntiere, r);
    return r;
  }
};

TEST(Precisions, ExclusionsCountOnlyWithSeveralTeachers) {
  EcolePrecisions e;
  // One teacher, two classes, an exclusion: the teacher has both.
  const std::uint32_t seul = e.Cours(e.Francais, 2, AB,
                                     {{L::Professeur, e.Dupont}, {L::Classe, e.c6A}, {L::Classe, e.c5B}});
  // The record exists, yet with Dupont alone in the course it has no effect: both classes come
  // back and Precise stays false. Precise therefore tells whether a precision shaped the answer,
  // not whether one is stored.
  e.Preciser(seul, e.Dupont, L::Classe, e.c5B);
  TListesRessources r = e.Demander(tiaClasses, seul, L::Professeur, e.Dupont);
  EXPECT_EQ(r.Ressources[L::Classe], (V{e.c6A, e.c5B}));
  EXPECT_FALSE(r.Precise);
  // Two teachers, Dupont excluded from 5B: Dupont has 6A, Martin both, and
  // 5B is Martin's alone.
  const std::uint32_t deux = e.Cours(e.Maths, 2, AB,
                                     {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                      {L::Classe, e.c6A}, {L::Classe, e.c5B}});
  e.Preciser(deux, e.Dupont, L::Classe, e.c5B);
  r = e.Demander(tiaClasses, deux, L::Professeur, e.Dupont);
  EXPECT_EQ(r.Ressources[L::Classe], V{e.c6A});
  EXPECT_TRUE(r.Precise);
  // Martin has no precision of his own and keeps both classes; the exclusion of one teacher takes
  // nothing from the other. The two questions after this one read the same record from the side of
  // the class.
  EXPECT_EQ(e.Demander(tiaClasses, deux, L::Professeur, e.Martin).Ressources[L::Classe],
            (V{e.c6A, e.c5B}));
  EXPECT_EQ(e.Demander(tiaProfesseurs, deux, L::Classe, e.c5B).Ressources[L::Professeur],
            V{e.Martin});
  EXPECT_EQ(e.Demander(tiaProfesseurs, deux, L::Classe, e.c6A).Ressources[L::Professeur],
            (V{e.Dupont, e.Martin}));
  EXPECT_TRUE(WinPreci::CoursAvecPrecisions(deux));
}

// The allocation of a room group's courses with classes as priorities takes
// the class of a link from the classes that go with its teacher.
TEST(Precisions, TheRoomAllocationTakesTheClassesThatGoWithALinksTeacher) {
  EcolePrecisions e;
  const std::uint32_t deux = e.Cours(e.Maths, 2, AB,
                                     {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                      {L::Classe, e.c6A}, {L::Classe, e.c5B}, {L::Salle, e.s101}});
  e.Preciser(deux, e.Dupont, L::Classe, e.c5B);
  // The allocator reaches this question through a service it holds, which may be unset; the ASSERT
  // comes before the calls because calling an empty std::function throws.
  const auto& classes = RepartiteurSallesBase::Services.ClassesAssociees;
  ASSERT_TRUE(classes);
  EXPECT_EQ(classes(deux, L::Professeur, e.Dupont, AnneeEntiere), V{e.c6A});
  EXPECT_EQ(classes(deux, L::Professeur, e.Martin, AnneeEntiere), (V{e.c6A, e.c5B}));
  // Asked from the room there is no teacher to narrow the answer: 5B is listed although Dupont is
  // excluded from it, since Martin still takes it there.
  EXPECT_EQ(classes(deux, L::Salle, e.s101, AnneeEntiere), (V{e.c6A, e.c5B}));
}

// Rooms work the other way round from classes. One precision giving S101 to Dupont leaves him
// without S102, and leaves Martin without any room although no record names him.
TEST(Precisions, ARoomPrecisionIncludesAndLeavesTheOthersWithout) {
  EcolePrecisions e;
  const std::uint32_t c = e.Cours(e.Maths, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                   {L::Salle, e.s101}, {L::Salle, e.s102}});
  // Without a precision both teachers have both rooms.
  EXPECT_EQ(e.Demander(tiaSalles, c, L::Professeur, e.Martin).Ressources[L::Salle],
            (V{e.s101, e.s102}));
  // Checked before the precision is created, to show that two teachers sharing two rooms is the
  // default state and needs no record.
  EXPECT_FALSE(WinPreci::CoursAvecPrecisions(c));
  e.Preciser(c, e.Dupont, L::Salle, e.s101);
  TListesRessources r = e.Demander(tiaSalles, c, L::Professeur, e.Dupont);
  EXPECT_EQ(r.Ressources[L::Salle], V{e.s101});
  EXPECT_TRUE(r.Precise);
  EXPECT_TRUE(e.Demander(tiaSalles, c, L::Professeur, e.Martin).Ressources[L::Salle].empty());
  // From the room's side: S101 is Dupont's.
  EXPECT_EQ(e.Demander(tiaProfesseurs, c, L::Salle, e.s101).Ressources[L::Professeur], V{e.Dupont});
}

TEST(Precisions, WithoutPrecisionGroupsStandForTheirComponents) {
  EcolePrecisions e;
  // Only g1 is made a component of the group. It is therefore covered by the group in the answer
  // and not listed a second time, while 5B, which is unrelated to the group here, is listed on its
  // own.
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.g1, L::PartieDeClasse));
  const std::uint32_t c = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Groupe, e.groupe},
                                   {L::PartieDeClasse, e.g1}, {L::Classe, e.c5B}});
  const TListesRessources r = e.Demander(tiaClasses, c, L::Professeur, e.Dupont);
  EXPECT_EQ(r.Ressources[L::Groupe], V{e.groupe});
  EXPECT_TRUE(r.Ressources[L::PartieDeClasse].empty());
  EXPECT_EQ(r.Ressources[L::Classe], V{e.c5B});
}

TEST(Precisions, ValuesOfTheCourseAndTheRepeatedWeekKind) {
  EcolePrecisions e;
  const std::uint32_t c = e.Cours(e.Francais, 2, SemaineA, {{L::Professeur, e.Dupont}, {L::Classe, e.c6A}});
  // The alternation is looked up by its key, as record numbers are not known in advance. 0 means
  // not found, and would make the later comparison with q1 meaningless, hence the ASSERT.
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  ASSERT_NE(q1, 0u);
  ASSERT_TRUE(C::AllerAuCours(c));
  C::Unite().Tampon()->Alternance = q1;
  C::Unite().Tampon()->DomainePotentiel = AnneeEntiere;
  // The two assignments above change the record buffer only; this call writes them to the base.
  // AllerAuCours has to come first, because it decides which course the buffer holds.
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  // Week A all year long: "Q1" says nothing more; in week B it does.
  EXPECT_TRUE(e.Demander(tiaAlternance, c, L::Classe, e.c6A).Alternances.empty());
  e.Periode(c, SemaineB);
  EXPECT_EQ(e.Demander(tiaAlternance, c, L::Classe, e.c6A).Alternances, V{q1});
  // A resource that is not in the course: no resource, the course's values.
  EXPECT_TRUE(e.Demander(tiaProfesseurs, c, L::Classe, e.c5B).Ressources[L::Professeur].empty());
  // 5B is not in this course, which empties the list of teachers but not the values of the course:
  // its subject is still given. The next line asks for the subject as a single number instead of a
  // list.
  EXPECT_EQ(e.Demander(tiaMatiere, c, L::Classe, e.c5B).Matieres, V{e.Francais});
  EXPECT_EQ(WinPreci::MatiereAssociee(L::Professeur, c, e.Dupont, AnneeEntiere), e.Francais);
}

TEST(Precisions, AComponentReachedThroughAGroup) {
  EcolePrecisions e;
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.c5B, L::Classe));
  const std::uint32_t direct = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Classe, e.c5B}});
  // This course holds 5B twice over, by its own link and as a component of the group. It counts as
  // reached through the group alone, as the second case below expects.
  const std::uint32_t viaGroupe = e.Cours(e.Francais, 2, AB,
                                          {{L::Professeur, e.Dupont}, {L::Groupe, e.groupe}, {L::Classe, e.c5B}});
  // Drapeaux adds up what the courses of the set show: 1 for a course holding the class directly,
  // 2 for one reaching it through a group, so both courses together give 1 + 2 = 3. Groupe is
  // filled in only when no course holds the class directly; the mixed set gives 0.
  struct CasGroupe {
    V Cours;
    std::uint8_t Drapeaux;
    std::uint32_t Groupe;
  };
  const CasGroupe cas[] = {
      {{direct, viaGroupe}, 3, 0},
      {{viaGroupe}, 2, e.groupe},
      {{direct}, 1, 0},
  };
  for (const CasGroupe& c : cas) {
    // 99 is no expected answer. Starting from it shows that the function writes its output in
    // every case, including the two where the group has to come back as 0.
    std::uint32_t groupe = 99;
    EXPECT_EQ(WinPreci::ComposanteViaGroupe(L::Classe, e.c5B, c.Cours, AnneeEntiere, groupe), c.Drapeaux);
    EXPECT_EQ(groupe, c.Groupe);
  }
}

TEST(Precisions, ADeletedTeacherLinkTakesItsOwnPrecisionsOnly) {
  EcolePrecisions e;
  // Dupont twice in the course, each occurrence with its precision.
  const std::uint32_t c = e.Cours(e.Maths, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Dupont},
                                   {L::Classe, e.c6A}, {L::Classe, e.c5B}});
  // Both links join the same teacher to the same course, so a search by teacher and course could
  // not tell them apart. The list of the course's relations gives both numbers.
  const std::vector<std::uint32_t> liens = L::RelationsDuCours(c, L::Professeur);
  ASSERT_EQ(liens.size(), 2u);
  ASSERT_TRUE(WinPrecision::CreerPrecision(liens[0], c, e.Dupont, e.c6A, L::Classe));
  ASSERT_TRUE(WinPrecision::CreerPrecision(liens[1], c, e.Dupont, e.c5B, L::Classe));
  // Deleting the link has to take its precisions along, selected by the number of the link.
  // Selecting them by course and teacher would also remove the one of the second occurrence, which
  // must survive.
  ASSERT_TRUE(L::SupprimerRelation(liens[0]));
  EXPECT_FALSE(WinPrecision::ExistePrecision(liens[0], L::Classe, e.c6A));
  EXPECT_TRUE(WinPrecision::ExistePrecision(liens[1], L::Classe, e.c5B));
}

// --- The table of a set of courses -----------------------------------------------------

TEST(TablePrecisions, CellsFullPartialOrEmptyAndTheirToggle) {
  EcolePrecisions e;
  const std::uint32_t c1 = e.Cours(e.Francais, 2, AB,
                                   {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  const std::uint32_t c2 = e.Cours(e.Francais, 2, AB,
                                   {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  // The exclusion is put in c1 only, so that the same cell differs between the two courses and
  // Dupont's row starts at 1 out of 2.
  e.Preciser(c1, e.Dupont, L::Classe, e.c6A);
  WinPreci::PreparerTablePrecisions({c1, c2});
  // The two courses hold four teacher links, but a row stands for a teacher over the whole set:
  // Dupont and Martin, so two rows.
  ASSERT_EQ(WinPreci::LignesPrecisions().size(), 2u);
  // Dupont has 6A in one course of two: partial; Martin in both: full.
  EXPECT_EQ(e.Case(e.Dupont, L::Classe, e.c6A), std::make_pair(1, 2));
  EXPECT_EQ(e.Case(e.Martin, L::Classe, e.c6A), std::make_pair(2, 2));
  // The text of a row names a resource as soon as the teacher has it in one of the courses; it
  // does not tell a partial cell from a full one.
  EXPECT_EQ(WinPreci::TexteRessourcesLigne(WinPreci::LignesPrecisions()[e.Rang(e.Dupont)], L::Classe), "6A");
  // A partial cell toggled is given: the exclusion goes, the cell is full.
  WinPreci::BasculerCellule(e.Rang(e.Dupont), L::Classe, e.c6A);
  // The table is not prepared again between a toggle and its check: the toggle has to update the
  // shown cell as well as the stored precisions, and the line below looks at the stored side.
  EXPECT_EQ(e.Case(e.Dupont, L::Classe, e.c6A), std::make_pair(2, 2));
  EXPECT_FALSE(WinPrecision::ExistePrecision(e.Lien(c1, e.Dupont), L::Classe, e.c6A));
  // A full cell toggled is taken away in both courses: empty.
  WinPreci::BasculerCellule(e.Rang(e.Dupont), L::Classe, e.c6A);
  EXPECT_EQ(e.Case(e.Dupont, L::Classe, e.c6A), std::make_pair(0, 2));
  // c2 never had an exclusion before, so finding one here proves that the toggle wrote to each
  // course of the set and not only to c1, where the first exclusion was.
  EXPECT_TRUE(WinPrecision::ExistePrecision(e.Lien(c2, e.Dupont), L::Classe, e.c6A));
  EXPECT_EQ(WinPreci::TexteRessourcesLigne(WinPreci::LignesPrecisions()[e.Rang(e.Dupont)], L::Classe), "");
}

TEST(TablePrecisions, TheLinksOwnValuesAndGroupNames) {
  EcolePrecisions e;
  const std::uint32_t c1 = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}});
  const std::uint32_t c2 = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}});
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  ASSERT_TRUE(L::ModifierAlternanceRelation(e.Lien(c1, e.Dupont), q1));
  // The group name is written to the current relation, so each write is preceded by a move to its
  // link; without it the name would go to whichever link was current.
  ASSERT_TRUE(L::Unite().AllerA(e.Lien(c1, e.Dupont)));
  ASSERT_TRUE(L::ModifierNomGroupeRelationCourante("G1"));
  ASSERT_TRUE(L::Unite().AllerA(e.Lien(c2, e.Dupont)));
  ASSERT_TRUE(L::ModifierNomGroupeRelationCourante("G2"));
  ASSERT_TRUE(L::Unite().AllerA(e.Lien(c1, e.Martin)));
  ASSERT_TRUE(L::ModifierNomGroupeRelationCourante("G1"));
  WinPreci::PreparerTablePrecisions({c1, c2});
  // Rows are copied, not referenced, since the change of name further down works on the table
  // itself.
  const TLignePrecision dupont = WinPreci::LignesPrecisions()[e.Rang(e.Dupont)];
  const TLignePrecision martin = WinPreci::LignesPrecisions()[e.Rang(e.Martin)];
  // An alternation of its own in one course, none in the other: they differ.
  EXPECT_EQ(dupont.Alternance, -2);
  // In a row, -1 stands for no value of its own in any course and -2 for values that differ
  // between the courses.
  EXPECT_EQ(martin.Alternance, -1);
  EXPECT_EQ(dupont.NomGroupe, "XXX");
  // Martin is named G1 in c1 and has no name in c2, and the row still shows G1: an empty name does
  // not count as a difference. Dupont, with G1 and G2, shows XXX. The alternation is stricter, as
  // a missing value there does count.
  EXPECT_EQ(martin.NomGroupe, "G1");
  // A name given to the row: written where no other teacher bears it.
  WinPreci::DefinirNomGroupeLigne(e.Rang(e.Dupont), "G3");
  EXPECT_EQ(WinPreci::LignesPrecisions()[e.Rang(e.Dupont)].NomGroupe, "G3");
}

// A row's own subject, alternation and weighting written in every course:
// the differing alternation becomes one, 0 gives the defaults back.
TEST(TablePrecisions, ARowsSubjectAlternationAndWeightingGoToEveryCourse) {
  EcolePrecisions e;
  const std::uint32_t c1 = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}});
  const std::uint32_t c2 = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}});
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  ASSERT_TRUE(L::ModifierAlternanceRelation(e.Lien(c1, e.Dupont), q1));
  ASSERT_TRUE(WinPonderation::CreerPonderation(150, false));
  const std::uint32_t p150 = WinPonderation::Unite().NumeroCourant();
  WinPreci::PreparerTablePrecisions({c1, c2});
  // Makes sure the row really starts from differing values (q1 in c1, nothing in c2); otherwise
  // the change below would not show that a mixed row becomes uniform.
  ASSERT_EQ(WinPreci::LignesPrecisions()[e.Rang(e.Dupont)].Alternance, -2);
  WinPreci::DefinirAlternanceLigne(e.Rang(e.Dupont), q1);
  WinPreci::DefinirPonderationLigne(e.Rang(e.Martin), p150);
  WinPreci::DefinirMatiereLigne(e.Rang(e.Martin), e.Maths);
  const TLignePrecision dupont = WinPreci::LignesPrecisions()[e.Rang(e.Dupont)];
  const TLignePrecision martin = WinPreci::LignesPrecisions()[e.Rang(e.Martin)];
  // The field is signed and 64 bits wide so that it can hold any 32-bit record number besides the
  // markers -1 and -2; the cast keeps the comparison between equal types.
  EXPECT_EQ(dupont.Alternance, static_cast<std::int64_t>(q1));
  EXPECT_EQ(dupont.Ponderation, -1) << "the other row untouched";
  EXPECT_EQ(martin.Ponderation, static_cast<std::int64_t>(p150));
  EXPECT_EQ(martin.Matieres, V{e.Maths});
  for (const std::uint32_t c : {c1, c2}) {
    // The row alone could be right while a course was missed, so the value is also read back from
    // Martin's link in each of the two courses.
    EXPECT_EQ(L::Unite().Valeur(e.Lien(c, e.Martin), &TRelationCoursRessource::Ponderation), p150);
    EXPECT_EQ(L::Unite().Valeur(e.Lien(c, e.Martin), &TRelationCoursRessource::Matiere), e.Maths);
  }
  WinPreci::DefinirAlternanceLigne(e.Rang(e.Dupont), 0);
  WinPreci::DefinirPonderationLigne(e.Rang(e.Martin), 0);
  WinPreci::DefinirMatiereLigne(e.Rang(e.Martin), 0);
  EXPECT_EQ(WinPreci::LignesPrecisions()[e.Rang(e.Dupont)].Alternance, -1);
  EXPECT_EQ(WinPreci::LignesPrecisions()[e.Rang(e.Martin)].Ponderation, -1);
  EXPECT_TRUE(WinPreci::LignesPrecisions()[e.Rang(e.Martin)].Matieres.empty());
  // With the three values back to 0 the course no longer counts as having precisions. A value of
  // its own on a link thus has to be cleared entirely, not replaced by the value of the course.
  EXPECT_FALSE(WinPreci::CoursAvecPrecisions(c1));
}

TEST(TablePrecisions, AGroupGoesToOneRowAndARoomMovesToItsNewTeacher) {
  EcolePrecisions e;
  // The room is linked once, which is what forces it to move: one occurrence cannot go to two
  // teachers. The group is exclusive as well, while the class can be shared by both rows.
  const std::uint32_t c = e.Cours(e.Maths, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Groupe, e.groupe},
                                   {L::Classe, e.c5B}, {L::Salle, e.s101}});
  WinPreci::PreparerTablePrecisions({c});
  // The group chosen for Dupont is taken from Martin; a class chosen for
  // Dupont stays Martin's too.
  WinPreci::AppliquerChoixLigne(e.Rang(e.Dupont), L::Groupe, {e.groupe});
  WinPreci::AppliquerChoixLigne(e.Rang(e.Dupont), L::Classe, {e.c5B});
  EXPECT_EQ(e.Case(e.Dupont, L::Groupe, e.groupe), std::make_pair(1, 1));
  EXPECT_EQ(e.Case(e.Martin, L::Groupe, e.groupe), std::make_pair(0, 1));
  EXPECT_EQ(e.Case(e.Martin, L::Classe, e.c5B), std::make_pair(1, 1));
  // The room (one occurrence) given to Dupont, then to Martin: it moves.
  WinPreci::AppliquerChoixLigne(e.Rang(e.Dupont), L::Salle, {e.s101});
  EXPECT_EQ(e.Case(e.Dupont, L::Salle, e.s101), std::make_pair(1, 1));
  WinPreci::AppliquerChoixLigne(e.Rang(e.Martin), L::Salle, {e.s101});
  EXPECT_EQ(e.Case(e.Martin, L::Salle, e.s101), std::make_pair(1, 1));
  EXPECT_EQ(e.Case(e.Dupont, L::Salle, e.s101), std::make_pair(0, 1));
  // What the course now says: the room is Martin's, the group Dupont's.
  EXPECT_EQ(e.Demander(tiaSalles, c, L::Professeur, e.Martin).Ressources[L::Salle], V{e.s101});
  // These questions go through the course and not through the table, so they show that the choices
  // were stored and not merely displayed.
  EXPECT_TRUE(e.Demander(tiaSalles, c, L::Professeur, e.Dupont).Ressources[L::Salle].empty());
  EXPECT_EQ(e.Demander(tiaGroupes, c, L::Professeur, e.Dupont).Ressources[L::Groupe], V{e.groupe});
  EXPECT_TRUE(e.Demander(tiaGroupes, c, L::Professeur, e.Martin).Ressources[L::Groupe].empty());
  // Every resource taken from every occurrence.
  WinPreci::RetirerToutesLesRessources({c});
  WinPreci::PreparerTablePrecisions({c});
  // The expected pair is {0, 1} and not {-1, -1}: the class and the room are still in the course
  // and keep their cells, it is only their tie to the teacher that is gone.
  EXPECT_EQ(e.Case(e.Martin, L::Classe, e.c5B), std::make_pair(0, 1));
  EXPECT_EQ(e.Case(e.Martin, L::Salle, e.s101), std::make_pair(0, 1));
}

// --- The distribution-mode boxes ----------------------------------------------------------

// Two courses of two teachers over a class (any mode of several teachers),
// one course of one teacher over the two halves of 6A (the one-teacher
// modes), each on weeks A and B.
struct EcoleModes : EcolePrecisions {
  // These members are initialised after the base class has run, so the courses are created with
  // the whole year already selected. They are created in the order of declaration.
  std::uint32_t a = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Professeur, Martin}, {L::Classe, c6A}});
  std::uint32_t b = Cours(Maths, 2, AB, {{L::Professeur, Dupont}, {L::Professeur, Martin}, {L::Classe, c5B}});
  std::uint32_t seul = Cours(Francais, 2, AB, {{L::Professeur, Bernard}, {L::PartieDeClasse, g1},
                                               {L::PartieDeClasse, g2}});
  std::uint8_t Mode(std::uint32_t c) const { return C::Unite().Valeur(c, &TCours::ModeRepartition); }
  // The mode is written to the current course, so the move has to come first. As in Preciser, a
  // failed ASSERT ends the helper and not the test.
  void DonnerMode(std::uint32_t c, std::uint8_t m) {
    ASSERT_TRUE(C::AllerAuCours(c));
    ASSERT_TRUE(C::ModifierModeRepartitionCoursCourant(m));
  }
};

TEST(ModesPrecisions, ABoxClickedGivesOrTakesItsModeAsTheCoursesAllow) {
  using Etats = std::array<std::uint8_t, 8>;
  constexpr std::uint8_t o = WinPreci::CaseDecochee, x = WinPreci::CaseCochee, g = WinPreci::CaseGrisee;
  // One click on a box. The arrays of eight are indexed by mode: position i is the box of mode i,
  // and position 0 is checked when the courses have no mode. The modes before and after cover all
  // three courses, even those left out of the selection, so that a change spilling over to them is
  // caught.
  struct CasMode {
    const char* quoi;
    std::vector<int> selection;           // 0 a, 1 b, 2 the one-teacher course
    std::array<std::uint8_t, 3> avant;    // modes of a, b, seul
    Etats etatsAvant;                     // the boxes shown before the click
    std::uint8_t caseMode;
    bool cochee, grisee;
    std::array<std::uint8_t, 3> apres;
    Etats etatsApres;
  };
  // In a selection of several courses, a one-teacher mode is shown in the box of its counterpart:
  // choosing 2 gives 2 to a and 7 to the one-teacher course, and box 2 alone is checked; likewise
  // 3 goes with 6. Clicking off a grayed box 2 over modes 1, 2, 7 clears the 2 and the 7 and
  // leaves the 1, hence boxes 0 and 1 grayed. A course selected alone has no such counterpart: box
  // 2 changes nothing, and modes 6 and 7 show in their own boxes.
  const CasMode cas[] = {
      {"a box checked gives its mode", {0, 1}, {0, 0, 0}, {x, o, o, o, o, o, o, o}, 1, true, false,
       {1, 1, 0}, {o, x, o, o, o, o, o, o}},
      {"a checked box unchecked takes every mode", {0, 1}, {1, 1, 0}, {o, x, o, o, o, o, o, o}, 1,
       false, false, {0, 0, 0}, {x, o, o, o, o, o, o, o}},
      {"alternated falls back on one teacher's", {0, 2}, {0, 0, 0}, {x, o, o, o, o, o, o, o}, 2,
       true, false, {2, 0, 7}, {o, o, x, o, o, o, o, o}},
      {"fortnight falls back on one teacher's", {0, 2}, {0, 0, 0}, {x, o, o, o, o, o, o, o}, 3,
       true, false, {3, 0, 6}, {o, o, o, x, o, o, o, o}},
      {"a grayed box takes its mode from those showing it", {0, 1, 2}, {1, 2, 7},
       {o, g, g, o, o, o, o, o}, 2, false, true, {1, 0, 0}, {g, g, o, o, o, o, o, o}},
      {"a grayed box of another mode keeps the others", {0, 1}, {1, 2, 0}, {o, g, g, o, o, o, o, o},
       1, false, true, {0, 2, 0}, {g, o, g, o, o, o, o, o}},
      {"one course alone: no fallback", {2}, {0, 0, 0}, {x, o, o, o, o, o, o, o}, 2, true, false,
       {0, 0, 0}, {x, o, o, o, o, o, o, o}},
      {"one course alone shows its own mode", {2}, {0, 0, 7}, {o, o, o, o, o, o, o, x}, 6, true,
       false, {0, 0, 6}, {o, o, o, o, o, o, x, o}},
  };
  for (const CasMode& k : cas) {
    SCOPED_TRACE(k.quoi);
    // A new school for each case, since the click changes the stored modes and the next case must
    // not start from them.
    EcoleModes e;
    const std::uint32_t cours[] = {e.a, e.b, e.seul};
    for (int i = 0; i < 3; ++i) e.DonnerMode(cours[i], k.avant[i]);
    std::vector<std::uint32_t> selection;
    for (const int i : k.selection) selection.push_back(cours[i]);
    EXPECT_EQ(WinPreci::EtatsCasesModes(selection, false), k.etatsAvant);
    WinPreci::ChoisirModeRepartition(selection, k.caseMode, k.cochee, k.grisee);
    // All three courses are compared, selected or not; in the first case the one-teacher course
    // has to stay at 0.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e.Mode(cours[i]), k.apres[i]) << "course " << i;
    EXPECT_EQ(WinPreci::EtatsCasesModes(selection, false), k.etatsApres);
  }
}

TEST(ModesPrecisions, ParentsAndPersonalisedCoursesKeepTheirsAndForcingIsCleared) {
  EcoleModes e;
  const std::uint32_t fils = e.Cours(e.Francais, 1, AB, {{L::Professeur, e.Dupont}, {L::Classe, e.c6A}});
  // The child makes a parent of course a, which is what protects its mode from the choice below; b
  // is protected by its personalised mode.
  EcoleGrilles::Filiation(e.a, {{fils, 0}});
  e.DonnerMode(e.b, WinRepar::ModePersonnalise);
  const std::uint32_t force = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}});
  ASSERT_TRUE(C::AllerAuCours(force));
  ASSERT_TRUE(C::ModifierPersonnaliseForceCoursCourant(true));
  // The return value lists the courses really changed: three are offered and only the last comes
  // back. Its forced flag has to fall with the new mode, which the check on PersonnaliseForce
  // covers.
  const auto modifies = WinPreci::ChoisirModeRepartition({e.a, e.b, force}, 1, true, false);
  EXPECT_EQ(modifies, std::vector<std::uint32_t>{force});
  EXPECT_EQ(e.Mode(e.a), 0);
  EXPECT_EQ(e.Mode(e.b), WinRepar::ModePersonnalise);
  EXPECT_EQ(e.Mode(force), 1);
  EXPECT_FALSE(C::Unite().Valeur(force, &TCours::PersonnaliseForce));
  // A personalised single course checks that box alone.
  EXPECT_EQ(WinPreci::EtatsCasesModes({e.a}, true),
            (std::array<std::uint8_t, 8>{0, 0, 0, 0, 0, WinPreci::CaseCochee, 0, 0}));
}

TEST(ModesPrecisions, TheBoxesShownFollowTheCourses) {
  EcoleModes e;
  using Vis = std::array<bool, 8>;
  // Several courses: the modes of several teachers only.
  EXPECT_EQ(WinPreci::CasesModesVisibles({e.a, e.seul}), (Vis{true, true, true, true, true, false, false, false}));
  // Two teachers: none of one teacher's; one teacher over two halves: none of several.
  EXPECT_EQ(WinPreci::CasesModesVisibles({e.a}), (Vis{true, true, true, true, true, true, false, false}));
  // With a single teacher the boxes 1 to 4 disappear and 6 and 7 appear; 0 and 5 are common to
  // both kinds of course.
  EXPECT_EQ(WinPreci::CasesModesVisibles({e.seul}), (Vis{true, false, false, false, false, true, true, true}));
  // Weeks A alone allow no fortnight, but a mode the course has stays shown.
  EcoleGrilles::Periode(e.a, SemaineA);
  // The mode is given after the weeks have been reduced, so the course holds a mode its weeks
  // would no longer offer. Compared with the same course on both weeks, box 4 is the one that
  // goes.
  e.DonnerMode(e.a, WinRepar::ModeSimpleQ);
  EXPECT_EQ(WinPreci::CasesModesVisibles({e.a}), (Vis{true, true, true, true, false, true, false, false}));
}

// ---- The séances of a distributed parent and the preferred subjects

// A course split by a preview kept as its séances.
std::uint32_t Reparti(EcolePrecisions& e, std::uint8_t mode, std::int32_t duree,
                      const std::vector<std::pair<std::uint8_t, std::uint32_t>>& liens) {
  // The mode has to be written before the distribution is launched, as the split follows it.
  // Forgetting the last distribution afterwards leaves the séances in place: callers read them
  // with CoursFils from the parent number returned here.
  const std::uint32_t c = e.Cours(e.Francais, duree, AB, liens);
  EXPECT_TRUE(C::AllerAuCours(c));
  EXPECT_TRUE(C::ModifierModeRepartitionCoursCourant(mode));
  EXPECT_TRUE(WinRepar::LancerRepartition(1, true, false, {c}));
  WinRepar::OublierDerniereRepartition();
  return c;
}

// The first teacher of a séance.
std::uint32_t ProfesseurDe(std::uint32_t seance) {
  // Gives 0 for a séance without a teacher, which matches no teacher in the comparisons of the
  // callers.
  const std::vector<std::uint32_t> liens = L::RelationsDuCours(seance, L::Professeur);
  return liens.empty() ? 0 : L::RessourceRelation(liens.front());
}

// Expects the number of a weighting record, not its value; Ponderation below turns a value into
// that number.
void ChangerPonderation(std::uint32_t cours, std::uint32_t ponderation) {
  ASSERT_TRUE(C::AllerAuCours(cours));
  ASSERT_TRUE(C::Unite().Modifier(C::ChampPonderation, ponderation));
}

// Uses the existing record of that value and creates one only when there is none. Either way the
// record ends up current, which is where the returned number comes from.
std::uint32_t Ponderation(std::int32_t valeur) {
  if (!WinPonderation::AllerALaPonderationDeValeur(valeur)) {
    EXPECT_TRUE(WinPonderation::CreerPonderation(valeur, false));
  }
  return WinPonderation::Unite().NumeroCourant();
}

// A teacher's séances must agree in subject, weighting and rooms; two
// teachers may differ from each other.
TEST(SeancesPrecisions, ATeachersSeancesThatDisagreeAreIncompatible) {
  // The change is a plain function pointer, which a lambda converts to only without captures; that
  // is why the school and the séances are passed as arguments.
  struct CasSeances {
    const char* quoi;
    // The change made to the séances of Dupont (d) and Martin (m), in
    // their order.
    void (*changer)(EcolePrecisions& e, const V& d, const V& m);
    bool incompatibles;
  };
  // The cases go in pairs: changing one séance of a teacher makes them disagree, changing both the
  // same way makes them agree again. Changing all of Martin's séances leaves Dupont's different
  // from them, which is allowed.
  const CasSeances cas[] = {
      {"untouched", [](EcolePrecisions&, const V&, const V&) {}, false},
      {"one of Dupont's séances in another subject",
       [](EcolePrecisions& e, const V& d, const V&) { ASSERT_TRUE(C::ModifierMatiereCours(d[0], e.Maths)); },
       true},
      {"both of Dupont's séances in another subject",
       [](EcolePrecisions& e, const V& d, const V&) {
         for (const std::uint32_t s : d) ASSERT_TRUE(C::ModifierMatiereCours(s, e.Maths));
       },
       false},
      {"Martin's séances in another subject than Dupont's",
       [](EcolePrecisions& e, const V&, const V& m) {
         for (const std::uint32_t s : m) ASSERT_TRUE(C::ModifierMatiereCours(s, e.Maths));
       },
       false},
      {"one of Martin's séances weighted",
       [](EcolePrecisions&, const V&, const V& m) { ChangerPonderation(m[1], Ponderation(1500)); }, true},
      {"a room for one of Dupont's séances",
       [](EcolePrecisions& e, const V& d, const V&) {
         ASSERT_TRUE(L::CreerRelation(d[1], e.s101, L::Salle, AnneeEntiere));
       },
       true},
      {"the same room for both of Dupont's séances",
       [](EcolePrecisions& e, const V& d, const V&) {
         for (const std::uint32_t s : d) ASSERT_TRUE(L::CreerRelation(s, e.s101, L::Salle, AnneeEntiere));
       },
       false},
  };
  for (const CasSeances& x : cas) {
    SCOPED_TRACE(x.quoi);
    EcolePrecisions e;
    // Two teachers each taking both halves in turn, week A and week B.
    const std::uint32_t c = Reparti(e, WinRepar::ModeSimpleQ, 2,
                                    {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c5B}});
    // The séances are sorted by teacher, keeping the order of CoursFils, because agreement is
    // judged within each teacher. The sizes are checked before the changes, which index d[0], d[1]
    // and m[1].
    V d, m;
    for (const std::uint32_t s : WinRelationCours::CoursFils(c))
      (ProfesseurDe(s) == e.Dupont ? d : m).push_back(s);
    ASSERT_EQ(d.size(), 2u);
    ASSERT_EQ(m.size(), 2u);
    x.changer(e, d, m);
    EXPECT_EQ(WinPreci::SeancesIncompatibles(c), x.incompatibles);
    EXPECT_FALSE(WinPreci::SeancesIncompatibles(d[0])) << "a séance is no parent";
  }
}

// A parent in a mode of one teacher keeps its séances under its
// distribution only while they are what a split gives and agree; the
// other parents and the simple courses never do.
TEST(SeancesPrecisions, TheSeancesOfAOneTeacherModeCanBeMadeAgainWhileUntouched) {
  // deuxProfesseurs adds Martin to the course, and repartir tells whether the course is really
  // split or only given its mode. The answer is expected to be true for a split course in a
  // one-teacher mode whose séances nobody has touched.
  struct CasReconduction {
    const char* quoi;
    std::uint8_t mode;
    bool deuxProfesseurs;
    bool repartir;
    void (*changer)(EcolePrecisions& e, const V& seances);
    bool reconductibles;
  };
  const auto rien = [](EcolePrecisions&, const V&) {};
  const CasReconduction cas[] = {
      {"alternated over a class, untouched", WinRepar::ModeAUnProf, false, true, rien, true},
      {"fortnight over a class, untouched", WinRepar::ModeQUnProf, false, true, rien, true},
      {"alternated, not split", WinRepar::ModeAUnProf, false, false, rien, false},
      {"two teachers, simple, untouched", WinRepar::ModeSimple, true, true, rien, false},
      {"a séance deleted", WinRepar::ModeAUnProf, false, true,
       [](EcolePrecisions&, const V& s) { ASSERT_TRUE(C::SupprimerCours(s.back(), true)); }, false},
      {"a séance in another subject", WinRepar::ModeAUnProf, false, true,
       [](EcolePrecisions& e, const V& s) { ASSERT_TRUE(C::ModifierMatiereCours(s.front(), e.Maths)); },
       false},
      {"a séance weighted", WinRepar::ModeQUnProf, false, true,
       [](EcolePrecisions&, const V& s) { ChangerPonderation(s.back(), Ponderation(1500)); }, false},
      {"a room for one séance", WinRepar::ModeQUnProf, false, true,
       [](EcolePrecisions& e, const V& s) {
         ASSERT_TRUE(L::CreerRelation(s.front(), e.s101, L::Salle, AnneeEntiere));
       },
       false},
      {"a séance moved within its parent", WinRepar::ModeAUnProf, false, true,
       [](EcolePrecisions&, const V& s) {
         // A shift of one place is enough: subject, weighting and rooms still agree, so this case
         // shows that the place of the séances is compared too.
         ASSERT_TRUE(C::AllerAuCours(s.back()));
         C::Unite().Tampon()->Place += 1;
         ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
       },
       false},
  };
  for (const CasReconduction& x : cas) {
    SCOPED_TRACE(x.quoi);
    EcolePrecisions e;
    // Built inside the loop because the record numbers belong to the school of this case.
    std::vector<std::pair<std::uint8_t, std::uint32_t>> liens{{L::Professeur, e.Dupont}, {L::Classe, e.c5B}};
    if (x.deuxProfesseurs) liens.emplace_back(L::Professeur, e.Martin);
    std::uint32_t c = 0;
    if (x.repartir) {
      c = Reparti(e, x.mode, 2, liens);
    } else {
      // A course with the mode but without séances: there is nothing to make again, so the answer
      // has to be false and not true by default.
      c = e.Cours(e.Francais, 2, AB, liens);
      ASSERT_TRUE(C::AllerAuCours(c));
      ASSERT_TRUE(C::ModifierModeRepartitionCoursCourant(x.mode));
    }
    const V seances = WinRelationCours::CoursFils(c);
    // Guards the cases themselves: séances must exist exactly when a split was asked for,
    // otherwise a false answer could come from a split that failed.
    ASSERT_EQ(seances.empty(), !x.repartir);
    x.changer(e, seances);
    // Read again after the change, since one case deletes a séance; comparing with the first list
    // would then report a difference the question did not make.
    const V avant = WinRelationCours::CoursFils(c);
    const std::uint32_t cours = C::Unite().Nombre();
    // The changes move the current course, so it is set to the parent here; this is what lets the
    // check on NumeroCourant show that the question restores it. With the list of children and the
    // total count, it establishes that asking has no lasting effect on the base.
    ASSERT_TRUE(C::AllerAuCours(c));
    EXPECT_EQ(WinPreci::SeancesReconductibles(c), x.reconductibles);
    EXPECT_EQ(C::Unite().NumeroCourant(), c) << "the current course kept";
    EXPECT_EQ(WinRelationCours::CoursFils(c), avant) << "the séances left as they were";
    EXPECT_EQ(C::Unite().Nombre(), cours) << "nothing left behind";
    // The first séance is used because the deletion case removes the last one.
    if (!seances.empty()) {
      EXPECT_FALSE(WinPreci::SeancesReconductibles(seances.front())) << "a séance";
    }
  }
}

// Each row takes its teacher's preferred subject in every course; a
// teacher without one keeps what his row had.
TEST(TablePrecisions, EachRowTakesItsTeachersPreferredSubject) {
  EcolePrecisions e;
  // Dupont is in both courses, Martin and Bernard in one each, so the rows cover different sets of
  // courses and a subject must only reach the links of its own teacher.
  const std::uint32_t c1 = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}});
  const std::uint32_t c2 = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::Professeur, e.Bernard}});
  ASSERT_TRUE(WinProfesseur::ModifierMatiereProfesseur(e.Dupont, e.Maths));
  ASSERT_TRUE(WinProfesseur::ModifierMatiereProfesseur(e.Bernard, e.Francais));
  // Maths differs from the subject of the course, so a row wrongly reset to the default would be
  // noticed.
  ASSERT_TRUE(L::ModifierMatiereRelation(e.Lien(c1, e.Martin), e.Maths));
  WinPreci::PreparerTablePrecisions({c1, c2});
  WinPreci::AffecterMatieresPreferees();
  for (const std::uint32_t c : {c1, c2}) {
    EXPECT_EQ(L::Unite().Valeur(e.Lien(c, e.Dupont), &TRelationCoursRessource::Matiere), e.Maths) << c;
  }
  EXPECT_EQ(L::Unite().Valeur(e.Lien(c1, e.Martin), &TRelationCoursRessource::Matiere), e.Maths)
      << "no preferred subject: his own kept";
  // Bernard's preferred subject is also that of the course, yet it is written on his link as a
  // value of its own and is not left at 0.
  EXPECT_EQ(L::Unite().Valeur(e.Lien(c2, e.Bernard), &TRelationCoursRessource::Matiere), e.Francais);
  // The rows are read without preparing the table again: the assignment has to refresh them along
  // with the links.
  EXPECT_EQ(WinPreci::LignesPrecisions()[e.Rang(e.Dupont)].Matieres, V{e.Maths});
  EXPECT_EQ(WinPreci::LignesPrecisions()[e.Rang(e.Bernard)].Matieres, V{e.Francais});
  EXPECT_EQ(WinPreci::LignesPrecisions()[e.Rang(e.Martin)].Matieres, V{e.Maths});
}

}  // namespace
}  // namespace zem::tests

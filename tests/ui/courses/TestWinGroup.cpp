// The groups that gather the classes of a course: free names (the numbered
// names of a base, of a letter and a subject code, the end of the numbering
// after 99), generated-looking names, the covering of a course by its group,
// a class added to a group reaching its courses and taken away again, the
// subject a group made for a course takes (the distribution's store), and
// the Edit menu's naming and renaming of the selected course's group, a
// taken name refused with its message.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "generateur/Generateur.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationGroupeMatiere.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/courses/WinGroup.h"

namespace zem::tests {
namespace {

namespace RGC = WinRelationGroupeComposante;

// Returns the number of the group just made, read from the current record, so it relies on the
// creation leaving the new group current. The check is a non-fatal EXPECT because a gtest ASSERT
// cannot be used in a function that returns a value; after a refused creation the number returned
// would be that of another group.
std::uint32_t Groupe(const std::string& nom) {
  EXPECT_TRUE(WinGroupe::CreerGroupe(nom)) << nom;
  return WinGroupe::Unite().NumeroCourant();
}

// Precondition: g is the number of an existing group, because the result of Si is dereferenced
// directly. The identification tests use the same lookup to see whether a group is still there.
std::string NomGroupe(std::uint32_t g) { return WinGroupe::Unite().Vue().Si(g)->Nom.str(); }

bool DansCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours) {
  return L::RessourceDansCours(genre, ressource, cours, AnneeEntiere, false, true);
}

// Asking for a name reserves nothing: the next answer changes only once a group has been created
// with the previous one. The order of calls and creations below is therefore part of the test.
TEST(WinGroup, UniqueNamesAreNumberedAndTheNumberingEnds) {
  EcoleGrilles e;
  // The answer comes back in capitals whatever the case of the base, and a free base is given
  // without a number.
  EXPECT_EQ(WinGroup::NomGroupeUnique("", "", "anglais"), "ANGLAIS");
  Groupe("ANGLAIS");
  EXPECT_EQ(WinGroup::NomGroupeUnique("", "", "Anglais"), "ANGLAIS01");
  Groupe("ANGLAIS01");
  EXPECT_EQ(WinGroup::NomGroupeUnique("", "", "ANGLAIS"), "ANGLAIS02");
  // A taken base of 16 characters is cut to 14 before its two digits.
  Groupe("ABCDEFGHIJKLMNOP");
  // The 18 letters asked for come down to the 16-character name taken above, so a number is
  // needed: 14 letters plus 01 make 16 characters again.
  EXPECT_EQ(WinGroup::NomGroupeUnique("", "", "abcdefghijklmnopqr"), "ABCDEFGHIJKLMN01");
  // Every numbered name taken: no name, rather than a numbering that never ends.
  for (int i = 1; i <= 99; ++i) {
    std::string n = "ABCDEFGHIJKLMN";
    // The precision pads to two digits, so i = 1 gives 01 and the loop takes ABCDEFGHIJKLMN01 to
    // ABCDEFGHIJKLMN99.
    n += Format("%.2d", i);
    Groupe(n);
  }
  // A caller must treat the empty string as "no name left" and not create a group with it.
  EXPECT_EQ(WinGroup::NomGroupeUnique("", "", "ABCDEFGHIJKLMNOP"), "");
  // Without a base: the letter and the subject code, G1 to G9, then 10.
  EXPECT_EQ(WinGroup::NomGroupeUnique("3", "math", ""), "3MATHG1");
  for (int i = 1; i <= 9; ++i) Groupe("3MATHG" + std::to_string(i));
  // The G gives way to the tens digit, so the name keeps its length: 3MATHG9 and 3MATH10 both have
  // seven characters.
  EXPECT_EQ(WinGroup::NomGroupeUnique("3", "MATH", ""), "3MATH10");
  Groupe("3MATH10");
  EXPECT_EQ(WinGroup::NomGroupeUnique("3", "MATH", ""), "3MATH11");
}

TEST(WinGroup, AGeneratedLookingNameHasASubjectABlankSecondAndTwoDigits) {
  EcoleGrilles e;
  // Apart from the two accepted names, each row breaks one condition: no subject linked, no blank
  // in second place, or an ending that is not two digits (1A, G1). "A B 99" shows that the first
  // character may be a letter and that a later blank does no harm.
  const struct {
    const char* nom;
    bool matiere;
    bool attendu;
  } cas[] = {
      {"3 MATH01", true, true},  {"3 MATH01", false, false}, {"3MATH01", true, false},
      {"3 MATH1A", true, false}, {"3 MATHG1", true, false},  {"A B 99", true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The first two rows use the same name, once with a subject and once without. The group of the
    // earlier row is removed first, so that the second row judges a new group with no subject
    // linked to it.
    if (WinGroupe::AllerAuGroupeDeNom(c.nom)) {
      WinGroupe::SupprimerGroupe(WinGroupe::Unite().NumeroCourant(), false);
    }
    const std::uint32_t g = Groupe(c.nom);
    if (c.matiere) {
      ASSERT_TRUE(WinRelationGroupeMatiere::CreerRelationGroupeMatiere(g, e.Maths));
    }
    EXPECT_EQ(WinGroup::EstNomGroupeGenere(g), c.attendu);
  }
}

TEST(WinGroup, AComponentAddedReachesTheGroupsCoursesAndTakenAwayLeavesThem) {
  EcoleGrilles e;
  const std::uint32_t latin = e.groupe;
  // The argument order differs between the two interfaces: here group, component, genre, but
  // genre, component, group in AjouterComposanteAuGroupe below. Genre 2 goes with a class and 3
  // with a part of a class.
  ASSERT_TRUE(RGC::CreerRelationGroupeComposante(latin, e.c6A, 2));
  const std::uint32_t cours =
      e.Cours(e.Francais, 2, AB, {{L::Classe, e.c6A}, {L::Groupe, latin}, {L::Professeur, e.Dupont}});
  // The two questions that follow take no course number: they answer for the current course, so it
  // must be chosen first.
  ASSERT_TRUE(C::AllerAuCours(cours));
  // The group's only component is 6A, which is also the only class of the course, so the course is
  // covered and has nothing to gather.
  EXPECT_TRUE(WinGroup::ClassesCouvertesParGroupe(AnneeEntiere));
  EXPECT_FALSE(WinGroup::GroupeAGenerer());

  EXPECT_TRUE(WinGroup::AjouterComposanteAuGroupe(2, e.c5B, latin));
  EXPECT_TRUE(RGC::ExisteComposanteDuGroupe(latin, std::uint8_t{2}, e.c5B));
  // The new component is also linked as a class to the course that holds the group; without this
  // the course would no longer list the classes its group brings.
  EXPECT_TRUE(DansCours(L::Classe, e.c5B, cours));
  EXPECT_TRUE(DansCours(L::Groupe, latin, cours));
  // Refused a second time: nothing else happens.
  EXPECT_FALSE(WinGroup::AjouterComposanteAuGroupe(2, e.c5B, latin));

  EXPECT_TRUE(WinGroup::RetirerComposanteDuGroupe(2, e.c5B, latin));
  EXPECT_FALSE(RGC::ExisteComposanteDuGroupe(latin, std::uint8_t{2}, e.c5B));
  EXPECT_FALSE(DansCours(L::Classe, e.c5B, cours));
  EXPECT_FALSE(WinGroup::RetirerComposanteDuGroupe(2, e.c5B, latin));
  // Only the class taken away leaves the course: 6A, still a component, keeps its link.
  EXPECT_TRUE(DansCours(L::Classe, e.c6A, cours));
}

// A school with one selected course of two classes, 6A and 5B, and no group on it. The name entry
// and the beep are replaced by lambdas, so a test scripts the names in advance and counts the
// refusals.
struct EcoleRegroupement : EcoleGrilles {
  std::uint32_t cours = 0;
  std::vector<std::string> noms;  // the answers of the name entry, in turn
  int bips = 0;
  EcoleRegroupement() {
    cours = Cours(Maths, 2, AB, {{L::Classe, c6A}, {L::Classe, c5B}, {L::Professeur, Martin}});
    // Each entry uses up one name from the front of the list. With the list empty the lambda
    // returns false and leaves nom untouched, which stands for a cancelled entry.
    WinGroup::Services.SaisirNomGroupe = [this](std::string& nom) {
      if (noms.empty()) return false;
      nom = noms.front();
      noms.erase(noms.begin());
      return true;
    };
    WinGroup::Services.Bip = [this] { ++bips; };
    EXPECT_TRUE(C::AllerAuCours(cours));
    // The function adds the current course, so this must come after the move to the course just
    // above.
    WinRubri::AjouterCoursCourantASelection(false, false, WinRubri::SelectionCourante(),
                                            AnneeEntiere);
  }
  ~EcoleRegroupement() {
    // The lambdas hold a pointer to this object and Services outlives it, so they must be dropped
    // here; a later test would otherwise call into a destroyed fixture. The selection is also
    // shared and is emptied for the same reason.
    WinGroup::Services = {};
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  }
};

TEST(WinGroup, NamingTheGatheringMakesAGroupOfTheCoursesClasses) {
  EcoleRegroupement e;
  ReponsesScriptees reponses;
  // Starts at the opposite of the expected answer, so the check fails if EtatRegroupement does not
  // write it.
  bool nomme = true;
  std::int32_t classes = 0;
  WinGroup::EtatRegroupement(nomme, classes);
  EXPECT_FALSE(nomme);
  EXPECT_EQ(classes, 2);
  ASSERT_TRUE(C::AllerAuCours(e.cours));
  EXPECT_TRUE(WinGroup::GroupeAGenerer());

  e.noms = {"Maths 6A-5B"};
  WinGroup::NommerRegroupement();
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Maths 6A-5B"));
  const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
  EXPECT_TRUE(WinGroupe::Unite().Vue().Si(g)->EstExtrait);
  EXPECT_TRUE(RGC::ExisteComposanteDuGroupe(g, std::uint8_t{2}, e.c6A));
  EXPECT_TRUE(RGC::ExisteComposanteDuGroupe(g, std::uint8_t{2}, e.c5B));
  // Together with the two checks above, the count shows that the group holds 6A and 5B and nothing
  // else.
  EXPECT_EQ(RGC::NombreDeComposantesDuGroupe(g), 2u);
  EXPECT_TRUE(DansCours(L::Groupe, g, e.cours));
  // The group is added beside the classes: the course keeps its direct link to them.
  EXPECT_TRUE(DansCours(L::Classe, e.c6A, e.cours));
  ASSERT_TRUE(C::AllerAuCours(e.cours));
  EXPECT_FALSE(WinGroup::GroupeAGenerer());
  WinGroup::EtatRegroupement(nomme, classes);
  EXPECT_TRUE(nomme);
  EXPECT_TRUE(reponses.MessagesAffiches().empty());

  // Renamed; a name another group holds is refused with its message.
  e.noms = {"Maths 65"};
  WinRubri::AjouterCoursCourantASelection(false, false, WinRubri::SelectionCourante(),
                                          AnneeEntiere);
  WinGroup::ModifierNomGroupe();
  EXPECT_EQ(NomGroupe(g), "Maths 65");
  // The school's own group already holds this name.
  e.noms = {"Latin"};
  reponses.Repondre(mrOk);
  WinGroup::ModifierNomGroupe();
  EXPECT_EQ(NomGroupe(g), "Maths 65");
  // The one beep comes from this refusal, so the naming and the first renaming passed without any.
  EXPECT_EQ(e.bips, 1);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduction::Traduire("WinGroupNomDejaDansListe"));
}

TEST(WinGroup, NamingWithTheNameOfAnotherClassesGroupIsRefused) {
  EcoleRegroupement e;
  ReponsesScriptees reponses;
  // The entered name is matched to the existing group without regard to case. That group has no
  // components while the course has 6A and 5B, so it cannot stand for the course's classes and the
  // name is refused.
  e.noms = {"latin"};  // the group of the school, without components
  reponses.Repondre(mrOk);
  WinGroup::NommerRegroupement();
  EXPECT_EQ(e.bips, 1);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduction::Traduire("WinGroupNomDejaDansListe"));
  EXPECT_FALSE(DansCours(L::Groupe, e.groupe, e.cours));
  // Cancelled: nothing.
  WinGroup::NommerRegroupement();
  // The only scripted name was used by the first call, so this entry is cancelled. The two groups
  // counted are those the school starts with.
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), 2u);
}

// The counterpart of the refusal above: here the group holding the name has exactly the course's
// classes, so it is linked to the course and no message appears.
TEST(WinGroup, AnExistingGroupOfTheSameClassesIsAppliedByItsName) {
  EcoleRegroupement e;
  ReponsesScriptees reponses;
  const std::uint32_t g = Groupe("Tronc");
  ASSERT_TRUE(RGC::CreerRelationGroupeComposante(g, e.c6A, 2));
  ASSERT_TRUE(RGC::CreerRelationGroupeComposante(g, e.c5B, 2));
  e.noms = {"tronc"};
  WinGroup::NommerRegroupement();
  EXPECT_TRUE(DansCours(L::Groupe, g, e.cours));
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
}

TEST(WinGroup, GenerationNamesAPartsGroupAndFindsItAgain) {
  EcoleGrilles e;
  const std::uint32_t cours =
      e.Cours(e.Maths, 2, AB, {{L::PartieDeClasse, e.g1}, {L::Professeur, e.Martin}});
  // Outside the generation a single part is below the threshold: no group.
  ASSERT_TRUE(C::AllerAuCours(cours));
  WinGroup::TParametresGroupe p;
  p.Semaines = AnneeEntiere;
  WinGroup::AffecterGroupeAuCours(p);
  // Still the two groups of the school. The threshold is 2 and the course has one part, so this
  // call makes nothing.
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), 2u);

  WinGroup::GenererGroupesDesCours({cours}, false, true);
  // The name joins the class and its part, here 6A and G1.
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("6A_G1"));
  const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
  EXPECT_EQ(WinGroup::DernierGroupeCree, g);
  EXPECT_TRUE(DansCours(L::Groupe, g, cours));
  EXPECT_TRUE(RGC::ExisteComposanteDuGroupe(g, std::uint8_t{3}, e.g1));
  // The generation gathered a single part, which the ordinary threshold refuses. Both shared
  // settings must be back to their ordinary values afterwards, or a later assignment to one course
  // would follow the generation's rule.
  EXPECT_EQ(WinGroup::Seuil, 2);
  EXPECT_FALSE(WinGroup::ModeGeneration);
  // A second generation finds it again.
  WinGroup::GenererGroupes(false, true, false);
  // Three is the school's two groups plus 6A_G1. The count stays there whether the generation runs
  // over the whole base or over a list.
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), 3u);
  WinGroup::GenererGroupesDesCours({cours}, false, false);
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), 3u);
  EXPECT_TRUE(DansCours(L::Groupe, g, cours));
}

TEST(WinGroup, AGroupMadeForTwoClassesIsNamedFromTheSubjectAndTheFirstClass) {
  EcoleGrilles e;
  const std::uint32_t cours = e.Cours(
      e.Maths, 2, AB, {{L::Classe, e.c6A}, {L::Classe, e.c5B}, {L::Professeur, e.Martin}});
  ASSERT_TRUE(C::AllerAuCours(cours));
  EXPECT_TRUE(WinGroup::GroupeAGenerer());
  WinGroup::GenererGroupes(false, true, false);
  // Built like the names without a base: 6 from the first class 6A, the subject code MATHS, then
  // G1 as the first free number.
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("6MATHSG1"));
  const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
  EXPECT_TRUE(DansCours(L::Groupe, g, cours));
  EXPECT_TRUE(WinRelationGroupeMatiere::AllerALaRelationGroupeMatiereDuGroupe(g));
  ASSERT_TRUE(C::AllerAuCours(cours));
  EXPECT_FALSE(WinGroup::GroupeAGenerer());
  // A course of several teachers under the multi-teacher rule only takes
  // an existing group: none is made for it.
  const std::uint32_t autre = e.Cours(e.Francais, 2, AB,
                                      {{L::Classe, e.c6A},
                                       {L::PartieDeClasse, e.g2},
                                       {L::Professeur, e.Martin},
                                       {L::Professeur, e.Dupont}});
  // The second argument, true only in this call, applies the multi-teacher rule. The course has a
  // class and a part, enough to reach the threshold, so the rule alone explains that no group is
  // made.
  WinGroup::GenererGroupesDesCours({autre}, true, true);
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), 3u);
}

TEST(WinGroup, ACourseWhoseGroupCannotBeMadeKeepsItsGroups) {
  EcoleGrilles e;
  ReponsesScriptees reponses;
  const std::uint32_t cours = e.Cours(e.Maths, 2, AB,
                                      {{L::Classe, e.c6A},
                                       {L::Classe, e.c5B},
                                       {L::Groupe, e.groupe},
                                       {L::Professeur, e.Martin}});
  // Every name the given one could take is held by groups of other classes.
  Groupe("ABCDEFGHIJKLMNOP");
  // The 14-letter stem is taken as well, so neither the full name, nor the cut one, nor any of its
  // 99 numbers is free.
  Groupe("ABCDEFGHIJKLMN");
  for (int i = 1; i <= 99; ++i) {
    std::string n = "ABCDEFGHIJKLMN";
    n += Format("%.2d", i);
    Groupe(n);
  }
  // The count is 103 here: the school's two groups, the 16-letter name, the 14-letter name and the
  // 99 numbered ones.
  const std::uint32_t avant = WinGroupe::NombreDeGroupes();
  reponses.Repondre(mrOk);
  ASSERT_TRUE(C::AllerAuCours(cours));
  WinGroup::TParametresGroupe p;
  p.Nom = "ABCDEFGHIJKLMNOP";
  p.Semaines = AnneeEntiere;
  WinGroup::AffecterGroupeAuCours(p);
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), avant);
  // The old group must still be linked: a course may lose its groups only once the replacement is
  // certain to exist.
  EXPECT_TRUE(DansCours(L::Groupe, e.groupe, cours));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduction::Traduire("WinGroupNomsEpuises"));
}

// The subject a group made for a course takes: the course's, a teacher's
// own subject, or the one the distribution noted for the course, which
// names the group and is linked to it.
TEST(WinGroup, AGroupMadeForACourseTakesTheSubjectTheDistributionNoted) {
  // What happened to the store before the generation: nothing noted, a pair offered before the
  // store exists, a pair for this course, a pair for another course, or a store freed after
  // noting.
  enum TNote { Aucune, SansStock, PourLeCours, PourUnAutre, Liberee };
  const struct {
    const char* cas;
    bool matiereDuProfesseur;
    TNote note;
    const char* nom;
    const char* code;
  } cas[] = {
      {"the course's subject", false, Aucune, "6MATHSG1", "MATHS"},
      {"the teacher's own subject", true, Aucune, "6FRAG1", "FRA"},
      {"the noted subject before the teacher's", true, PourLeCours, "6ANGG1", "ANG"},
      {"the noted subject before the course's", false, PourLeCours, "6ANGG1", "ANG"},
      {"a pair noted without a store is lost", true, SansStock, "6FRAG1", "FRA"},
      {"a pair of another course", false, PourUnAutre, "6MATHSG1", "MATHS"},
      {"a freed store", true, Liberee, "6FRAG1", "FRA"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    EcoleGrilles e;
    ASSERT_TRUE(WinMatiere::CreerMatiere("ANG", "Anglais"));
    const std::uint32_t anglais = WinMatiere::Unite().NumeroCourant();
    const std::uint32_t cours = e.Cours(
        e.Maths, 2, AB, {{L::Classe, e.c6A}, {L::Classe, e.c5B}, {L::Professeur, e.Martin}});
    // The teacher's link to the course gets French as its own subject. It goes before the course's
    // Maths, giving 6FRAG1 instead of 6MATHSG1, but after a noted subject.
    if (c.matiereDuProfesseur) {
      const std::vector<std::uint32_t> liens = L::RelationsDuCours(cours, L::Professeur);
      ASSERT_EQ(liens.size(), 1u);
      ASSERT_TRUE(L::ModifierMatiereRelation(liens[0], e.Francais));
    }
    switch (c.note) {
      case Aucune:
        break;
      case SansStock:
        // Without a store the pair is refused and not kept aside, so creating the store afterwards
        // does not bring it back.
        EXPECT_FALSE(WinGroup::AjouterCorrespondance(cours, anglais));
        WinGroup::CreerCorrespondances();
        break;
      case PourLeCours:
        WinGroup::CreerCorrespondances();
        EXPECT_TRUE(WinGroup::AjouterCorrespondance(cours, anglais));
        break;
      case PourUnAutre:
        WinGroup::CreerCorrespondances();
        // The store does not check that a course exists: cours + 1 serves only as a key different
        // from the one looked up.
        EXPECT_TRUE(WinGroup::AjouterCorrespondance(cours + 1, anglais));
        break;
      case Liberee:
        WinGroup::CreerCorrespondances();
        EXPECT_TRUE(WinGroup::AjouterCorrespondance(cours, anglais));
        WinGroup::LibererCorrespondances();
        EXPECT_FALSE(WinGroup::CorrespondancesExistent());
        break;
    }
    // This value is shared and survives from one row to the next. Set to 0 first, a number found
    // after the generation can only come from this row.
    WinGroup::DernierGroupeCree = 0;
    WinGroup::GenererGroupesDesCours({cours}, false, true);
    // The store is shared too and must be gone before the next row, since the rows without a note
    // count on finding none.
    WinGroup::LibererCorrespondances();
    const std::uint32_t g = WinGroup::DernierGroupeCree;
    ASSERT_NE(g, 0u);
    EXPECT_EQ(NomGroupe(g), c.nom);
    EXPECT_TRUE(DansCours(L::Groupe, g, cours));
    ASSERT_TRUE(WinRelationGroupeMatiere::AllerALaRelationGroupeMatiereDuGroupe(g));
    // The call above made the group's relation current, so the buffer holds that record; moving to
    // another relation before this read would give another group's subject.
    const std::uint32_t matiere = WinRelationGroupeMatiere::Unite().Tampon()->Matiere;
    EXPECT_EQ(WinMatiere::Unite().Vue().Si(matiere)->Code.str(), c.code);
  }
}

TEST(WinGroup, TheDistributionsStoreHoldsEachPairOnceAndStartsEmptyWhenMadeAgain) {
  EcoleGrilles e;
  EXPECT_FALSE(WinGroup::CorrespondancesExistent());
  // 0 means no subject, both when there is no store and when the store has no pair for the course.
  EXPECT_EQ(WinGroup::MatiereCorrespondante(7), 0u);
  WinGroup::CreerCorrespondances();
  EXPECT_TRUE(WinGroup::AjouterCorrespondance(7, e.Maths));
  EXPECT_FALSE(WinGroup::AjouterCorrespondance(7, e.Maths));
  // Uniqueness is on the pair, not on the course: course 7 may have two subjects, and course 8 may
  // share one of them.
  EXPECT_TRUE(WinGroup::AjouterCorrespondance(7, e.Francais));
  EXPECT_TRUE(WinGroup::AjouterCorrespondance(8, e.Maths));
  // The first pair of the course: the lowest subject number.
  EXPECT_EQ(WinGroup::MatiereCorrespondante(7), std::min(e.Maths, e.Francais));
  EXPECT_EQ(WinGroup::MatiereCorrespondante(8), e.Maths);
  // 6 and 9 lie just below and just above the noted courses, so a search that stops at the nearest
  // pair must still answer 0.
  EXPECT_EQ(WinGroup::MatiereCorrespondante(6), 0u);
  EXPECT_EQ(WinGroup::MatiereCorrespondante(9), 0u);
  // Made again: what was noted before is gone.
  WinGroup::CreerCorrespondances();
  EXPECT_EQ(WinGroup::MatiereCorrespondante(7), 0u);
  EXPECT_TRUE(WinGroup::AjouterCorrespondance(7, e.Maths));
  WinGroup::Finaliser();
  EXPECT_FALSE(WinGroup::CorrespondancesExistent());
  EXPECT_FALSE(WinGroup::AjouterCorrespondance(7, e.Maths));
}

// Two groups with the same single component, 6A, as identification requires, and one course in
// each. The course of the group to be removed is at place 0; placeDuGarde decides whether the kept
// group is free there (10) or busy (0).
struct EcoleIdentification : EcoleGrilles {
  std::uint32_t garde = 0, cours = 0;
  explicit EcoleIdentification(std::int32_t placeDuGarde) {
    EXPECT_TRUE(RGC::CreerRelationGroupeComposante(groupe, c6A, 2));
    garde = Groupe("Latin bis");
    EXPECT_TRUE(RGC::CreerRelationGroupeComposante(garde, c6A, 2));
    cours = Cours(Maths, 2, AB, {{L::Classe, c6A}, {L::Groupe, groupe}, {L::Professeur, Martin}}, 0);
    Cours(Francais, 2, AB, {{L::Groupe, garde}, {L::Professeur, Dupont}}, placeDuGarde);
  }
  std::int32_t Place() const { return C::Unite().Vue().Si(cours)->Place; }
};

TEST(WinGroup, IdentificationMovesTheCoursesToTheKeptGroupAndDeletesTheOther) {
  EcoleIdentification e(10);
  ReponsesScriptees reponses;
  // The answers are used in order: yes to the confirmation, then OK to the closing message. This
  // is why the end message is looked for at index 1.
  reponses.Repondre(mrYes).Repondre(mrOk);
  // The first group passed is the one kept and the second the one deleted.
  std::uint32_t g1 = e.garde, g2 = e.groupe;
  WinGroup::IdentifierGroupesAvecConfirmation(g1, g2, AnneeEntiere);
  EXPECT_FALSE(WinGroupe::Unite().Vue().Si(e.groupe));
  EXPECT_TRUE(DansCours(L::Groupe, e.garde, e.cours));
  EXPECT_TRUE(DansCours(L::Classe, e.c6A, e.cours));
  EXPECT_EQ(e.Place(), 0);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[1].Texte,
            Traduction::Traduire("WinGroupIdentificationterminee"));
}

TEST(WinGroup, AnIdentificationThatFailsLeavesEveryCourseAndBothGroups) {
  EcoleIdentification e(0);  // the kept group is busy at the course's place
  // Moving the course would put the kept group in two courses at place 0. The whole identification
  // must then be undone, with links, place and placed state as they were, which the checks below
  // go through one by one.
  EXPECT_FALSE(WinGroup::IdentifierGroupes(e.garde, e.groupe, AnneeEntiere));
  EXPECT_TRUE(WinGroupe::Unite().Vue().Si(e.groupe));
  EXPECT_TRUE(DansCours(L::Groupe, e.groupe, e.cours));
  EXPECT_FALSE(DansCours(L::Groupe, e.garde, e.cours));
  EXPECT_TRUE(DansCours(L::Classe, e.c6A, e.cours));
  EXPECT_EQ(e.Place(), 0);
  EXPECT_EQ(C::Unite().Vue().Si(e.cours)->Etat, C::Pose);
}

TEST(WinGroup, GroupsOfDifferentClassesAreNotIdentified) {
  EcoleIdentification e(10);
  // The kept group now has 6A and 5B against 6A alone for the other.
  ASSERT_TRUE(RGC::CreerRelationGroupeComposante(e.garde, e.c5B, 2));
  ReponsesScriptees reponses;
  // One answer is enough: the refusal comes before any confirmation is asked.
  reponses.Repondre(mrOk);
  std::uint32_t g1 = e.garde, g2 = e.groupe;
  WinGroup::IdentifierGroupesAvecConfirmation(g1, g2, AnneeEntiere);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduction::Traduire("WinGroupCompIssuesMemeClasse"));
  EXPECT_TRUE(WinGroupe::Unite().Vue().Si(e.groupe));
  EXPECT_TRUE(DansCours(L::Groupe, e.groupe, e.cours));
}


TEST(WinGroup, AListsGenerationLeavesTheCoursesTheWholeBasesGenerationLeaves) {
  // A father, a distributed course and a course already covered by its
  // group gather nothing; the course of two classes beside them does.
  EcoleGrilles e;
  const std::uint32_t pere = e.Cours(e.Maths, 2, AB, {{L::Classe, e.c6A}, {L::Classe, e.c5B}});
  const std::uint32_t f1 = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}});
  EcoleGrilles::Filiation(pere, {{f1, 0}});
  const std::uint32_t distribue = e.Cours(
      e.Francais, 2, AB, {{L::Classe, e.c6A}, {L::Classe, e.c5B}, {L::Professeur, e.Martin}});
  ASSERT_TRUE(C::AllerAuCours(distribue));
  // The change is made in the buffer of the current course and reaches the store only through
  // Xi::Modifier, so the move to the course must come first.
  C::Unite().Tampon()->ModeRepartition = 1;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  const std::uint32_t couvert = e.Cours(e.Maths, 2, AB, {{L::PartieDeClasse, e.g1}, {L::Professeur, e.Martin}});
  // Run before the count is taken, so that the group covering this course is already included in
  // it.
  WinGroup::GenererGroupesDesCours({couvert}, false, true);
  const std::uint32_t groupes = WinGroupe::NombreDeGroupes();
  WinGroup::GenererGroupesDesCours({pere, distribue, couvert}, false, true);
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), groupes);
  const std::uint32_t deuxClasses = e.Cours(
      e.Francais, 2, AB, {{L::Classe, e.c6A}, {L::Classe, e.c5B}, {L::Professeur, e.Dupont}});
  WinGroup::GenererGroupesDesCours({pere, distribue, deuxClasses}, false, true);
  // Exactly one more: the father and the distributed course have the same two classes but are
  // still passed over when listed beside a course that does gather.
  EXPECT_EQ(WinGroupe::NombreDeGroupes(), groupes + 1);
  ASSERT_TRUE(C::AllerAuCours(deuxClasses));
  EXPECT_TRUE(WinGroup::ClassesCouvertesParGroupe(AnneeEntiere));
}

// On a small generated school, whose courses share classes and parts in
// many ways: each course with a part that the generation gathers is covered
// by a group afterwards, and the groups of exactly some classes and parts
// (those of each course gathered, those of each group made), looked up from
// the first of them, are those found by comparing every group.
TEST(WinGroup, OnAGeneratedSchoolGatheredCoursesAreCoveredAndGroupsFoundAsByEveryGroup) {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(2026, generateur::Petite(), g));
  using TComposantes = std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>;
  std::vector<std::uint32_t> avecPartie;
  std::vector<TComposantes> ensembles;
  for (const std::uint32_t c : g.Cours) {
    ASSERT_TRUE(C::AllerAuCours(c));
    // A reference into the shared buffer of the current course: it describes c only as long as no
    // other course is made current.
    const TCours& k = *C::Unite().Tampon();
    // Leaves out what the generation does not gather: courses that are not teaching, fathers,
    // distributed courses and those already covered.
    if (k.StatutCours != C::Enseignement || k.Parente == C::CoursPereDeFils ||
        k.ModeRepartition != 0 || WinGroup::ClassesCouvertesParGroupe(AnneeEntiere))
      continue;
    TComposantes e;
    ASSERT_TRUE(RGC::ClassesEtPartiesDuCours(c, AnneeEntiere, e.first, e.second));
    // Only courses with a part must end up covered. One with classes alone may have a single
    // class, below the threshold, but its set is still kept for the search comparison.
    if (!e.second.empty()) avecPartie.push_back(c);
    ensembles.push_back(std::move(e));
  }
  // Without this the coverage loop below could pass by checking nothing.
  ASSERT_FALSE(avecPartie.empty());
  const std::uint32_t avant = WinGroupe::NombreDeGroupes();
  WinGroup::GenererGroupes(false, true, false);
  EXPECT_GT(WinGroupe::NombreDeGroupes(), avant);
  for (const std::uint32_t c : avecPartie) {
    ASSERT_TRUE(C::AllerAuCours(c));
    EXPECT_TRUE(WinGroup::ClassesCouvertesParGroupe(AnneeEntiere)) << c;
  }
  // Adds the components of each group now in the base, so the search is also tried on sets known
  // to have a group. Returning false lets the walk go on to the next one.
  WinGroupe::ParcourirGroupes(0, [&] {
    TComposantes e;
    RGC::ParcourirComposantesDuGroupe(
        WinGroupe::Unite().NumeroCourant(), [&](std::uint8_t genre, std::uint32_t n) {
          (genre == RGC::GenreClasse ? e.first : e.second).push_back(n);
          return false;
        });
    ensembles.push_back(std::move(e));
    return false;
  });
  // Counts the sets for which the search finds a group, so that agreement on empty results alone
  // cannot make the test pass.
  std::size_t avecGroupe = 0;
  for (const auto& [classes, parties] : ensembles) {
    std::vector<std::uint32_t> tous;
    // The reference answer: each group is compared in full with the set, without using the lookup
    // from the first component.
    WinGroupe::ParcourirGroupes(0, [&] {
      if (WinGroupe::ComposantesDuGroupeCourantEgales(classes, parties))
        tous.push_back(WinGroupe::Unite().NumeroCourant());
      return false;
    });
    TListeNumeros liste;
    Traces::InitialiserListe(liste);
    RGC::ChercherGroupesDeComposantes(classes, parties, liste);
    std::vector<std::uint32_t> trouves;
    // The list is numbered from 1, with Nombre included.
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i) trouves.push_back(liste.Valeur(i));
    Traces::LibererListe(liste);
    // Vectors are compared in order, so the search must give the groups in the same order as the
    // walk, without duplicates or omissions.
    EXPECT_EQ(trouves, tous) << classes.size() << " classes, " << parties.size() << " parts";
    avecGroupe += trouves.empty() ? 0 : 1;
  }
  // Every group made is found by its own components at least.
  EXPECT_GE(avecGroupe, WinGroupe::NombreDeGroupes() - avant);
}

}  // namespace
}  // namespace zem::tests

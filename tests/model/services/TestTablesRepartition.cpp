// The six tables of the distribution of services: the links of services to
// their parent, courses and classes, and the teachers' subjects, levels and
// incompatible colleagues; their upkeep of the services, their cascades,
// their layouts and their computations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "model/repartition/WinAffRepartitionParDiscipline.h"
#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfNiveau.h"
#include "model/services/WinRelationProfsIncompatibles.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/services/WinRelationServicesRepartition.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "model/BaseDeTest.h"
#include "model/CoursDeTest.h"
#include "model/OutilsTables.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinPonderation.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "framework/Version.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace SR = WinServiceRepartition;
namespace RF = WinRelationServicesRepartition;
namespace RC = WinRelationServiceRepartClasse;
namespace RK = WinRelationServiceRepartCours;
namespace PM = WinRelationProfMatiere;
namespace PN = WinRelationProfNiveau;
namespace PI = WinRelationProfsIncompatibles;
using TSemaines = TypeDomaineHebdomadaire;

// Each table's Unite() holds one current record and its buffer, Tampon(). Creating a record or
// going to one moves that position, and a change made in the buffer reaches the table through
// Xi::Modifier. The tests below lean on this: AllerA, edit the buffer, then Modifier, with no
// other move of the same table in between.
class TablesRepartition : public EcoleAvecCours {
 protected:
  // A head service of a duration (hours x 100).
  std::uint32_t Service(std::int32_t duree) {
    // Both steps act on the same table position: the creation leaves the new service current, the
    // duration is written to it, and its number is read back last. The checks are EXPECT and not
    // ASSERT because GoogleTest's ASSERT macros need a function returning void.
    EXPECT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
    EXPECT_TRUE(SR::ModifierDureeServiceServiceRepartitionCourant(duree));
    return SR::Unite().NumeroCourant();
  }
  // Gives back a copy of the record, so a test can compare a service after other calls have moved
  // the table. The local is zeroed first, and the number is printed when the copy fails, since the
  // caller's line alone would not tell which service was meant.
  static TServiceRepartition Lu(std::uint32_t n) {
    TServiceRepartition s{};
    EXPECT_TRUE(SR::Unite().CopierArticle(n, &s)) << n;
    return s;
  }
  static TRelationServiceRepartCours Lien(std::uint32_t n) {
    TRelationServiceRepartCours r{};
    EXPECT_TRUE(RK::Unite().CopierArticle(n, &r)) << n;
    return r;
  }
  // A service carried by one course link of its whole duration.
  std::uint32_t ServiceDuCours(std::uint32_t cours, std::int32_t duree, const TSemaines& w,
                               std::uint32_t& lien) {
    // The service and its link get the same duration, so a later change of the link can be
    // followed in the service, as 200 to 150 in both. The link names Dupont at index 0. Two
    // numbers come out: the service is returned and the link goes through lien.
    const std::uint32_t s = Service(duree);
    EXPECT_TRUE(RK::CreerRelation(s, cours, duree, dupont_, 0, w));
    lien = RK::Unite().NumeroCourant();
    return s;
  }
};

TEST_F(TablesRepartition, EachLinkIsMadeOnceAndNeverToADefaultRecord) {
  // Two services, so that a refusal can be tried on a pair still free: t has no link to c1 when
  // the default teacher is refused for it, which leaves the teacher as the reason and not a
  // duplicate.
  const std::uint32_t s = Service(100), t = Service(200);
  EXPECT_TRUE(RC::CreerRelation(s, e_.c6A));
  EXPECT_FALSE(RC::CreerRelation(s, e_.c6A));
  EXPECT_FALSE(RC::CreerRelation(s, WinClasse::NumeroClasseParDefaut()));
  // Number 99 belongs to neither of the services made here: a link needs an existing service, as
  // it needs a class other than the default one.
  EXPECT_FALSE(RC::CreerRelation(99, e_.c6A));
  // A teacher of 0 means that the link has none, and this is accepted. The next call names Dupont
  // for the same service and course and is refused: the teacher does not tell two links apart when
  // service, course and weeks are the same.
  EXPECT_TRUE(RK::CreerRelation(s, c1_, 100, 0, 0, Annee()));
  EXPECT_FALSE(RK::CreerRelation(s, c1_, 100, dupont_, 0, Annee()));
  EXPECT_FALSE(RK::CreerRelation(t, c1_, 100, WinProfesseur::NumeroProfesseurParDefaut(), 0,
                                 Annee()));
  // The first argument is the parent, the second the child. Once t is under s, the same pair is
  // refused, and so is t under another parent u; a service under itself is refused too.
  EXPECT_TRUE(RF::CreerRelation(s, t));
  EXPECT_FALSE(RF::CreerRelation(s, t));
  const std::uint32_t u = Service(50);
  // A child has one parent.
  EXPECT_FALSE(RF::CreerRelation(u, t));
  EXPECT_FALSE(RF::CreerRelation(u, u));
  // The refused calls must have left nothing behind: one class and one course remain for s,
  // although several creations were tried.
  EXPECT_EQ(RC::ClassesDuService(s), (std::vector<std::uint32_t>{e_.c6A}));
  EXPECT_EQ(RK::NombreDeCoursDuService(s), 1u);
}

TEST_F(TablesRepartition, AFamilyLinkMakesAHeadAndAChildAndItsRemovalGivesTheChildBack) {
  const std::uint32_t a = Service(300), b = Service(400);
  EXPECT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  const std::uint32_t pere = SR::Unite().NumeroCourant();
  // The links set the children's side: both lose EstPere and name pere as their ServicePere. The
  // parent's own figures are written by the test just after, 2 children and 300 + 400 = 700, so
  // that the table check further down finds a consistent family.
  for (std::uint32_t f : {a, b}) ASSERT_TRUE(RF::CreerRelation(pere, f));
  // The buffer belongs to the current service, so the parent has to be made current again before
  // its count and duration are written; otherwise the values could land in another record of the
  // family.
  ASSERT_TRUE(SR::Unite().AllerA(pere));
  SR::Unite().Tampon()->NombreDeFils = 2;
  SR::Unite().Tampon()->DureeService = 700;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  EXPECT_FALSE(Lu(a).EstPere);
  EXPECT_EQ(Lu(a).ServicePere, pere);
  EXPECT_EQ(RF::PereDuService(b), pere);
  // A service that is nobody's child is given as its own parent. Callers can therefore ask for the
  // parent of a head without a special case, and a result equal to the argument means a head.
  EXPECT_EQ(RF::PereDuService(pere), pere);
  EXPECT_EQ(RF::NombreDeFilsDuService(pere), 2u);
  EXPECT_TRUE(SR::VerifierTableServiceRepartition(false, false));
  // A child's duration reaches its parent.
  ASSERT_TRUE(SR::Unite().AllerA(a));
  // The child goes from 300 to 250 and the parent is brought to 250 + 400 = 650 by the same call.
  // Writing the field straight into the buffer, as done above for the parent, is a different route
  // from this function.
  ASSERT_TRUE(SR::ModifierDureeServiceServiceRepartitionCourant(250));
  EXPECT_EQ(Lu(pere).DureeService, 650);
  // The link removed: the child heads its own family; the parent loses it.
  ASSERT_TRUE(RF::AllerALaRelation(pere, b));
  // AllerALaRelation has made the link between pere and b current, and the deletion works on the
  // current record. It also repairs both ends: b becomes a head again, and the parent goes from
  // 650 to 650 - 400 = 250 with 1 child left.
  ASSERT_TRUE(RF::Unite().SupprimerCourant(false));
  EXPECT_TRUE(Lu(b).EstPere);
  EXPECT_EQ(Lu(b).ServicePere, b);
  EXPECT_EQ(Lu(pere).DureeService, 250);
  EXPECT_EQ(Lu(pere).NombreDeFils, 1u);
  // Deleting the only child's service deletes the parent and every link.
  ASSERT_TRUE(SR::Unite().AllerA(a));
  // Service a is now the last child of pere. A parent without children has no reason to stay, so
  // it goes with the child, and the count of family links falls to 0.
  SR::SupprimerServiceRepartitionCourant(nullptr);
  EXPECT_FALSE(SR::ExisteServiceRepartition(pere));
  EXPECT_EQ(RF::NombreDeRelationsServicesRepartition(), 0u);
}

TEST_F(TablesRepartition, ACourseLinksDurationCarriesToItsServiceAndItsParent) {
  std::uint32_t lien = 0;
  const std::uint32_t s = ServiceDuCours(c1_, 200, Annee(), lien);
  // A second child of 100 shows that the parent receives the sum of its children and not a copy of
  // the changed one: with a single child the two could not be told apart.
  const std::uint32_t autre = Service(100);
  EXPECT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  const std::uint32_t pere = SR::Unite().NumeroCourant();
  ASSERT_TRUE(RF::CreerRelation(pere, s));
  ASSERT_TRUE(RF::CreerRelation(pere, autre));
  ASSERT_TRUE(SR::Unite().AllerA(pere));
  SR::Unite().Tampon()->DureeService = 300;
  SR::Unite().Tampon()->NombreDeFils = 2;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  ASSERT_TRUE(RK::Unite().AllerA(lien));
  // One call moves three durations: the link from 200 to 150, its service from 200 to 150, and the
  // parent from 300 to 150 + 100 = 250. The link must be current beforehand, which the line above
  // sees to.
  ASSERT_TRUE(RK::ModifierDureeCoursRelationCourante(150));
  EXPECT_EQ(Lien(lien).DureeCours, 150);
  EXPECT_EQ(Lu(s).DureeService, 150);
  EXPECT_EQ(Lu(pere).DureeService, 250);
  // The default teacher is no teacher of a link; none is.
  EXPECT_FALSE(RK::ModifierProfesseurRelationCourante(WinProfesseur::NumeroProfesseurParDefaut()));
  EXPECT_TRUE(RK::ModifierProfesseurRelationCourante(0));
  EXPECT_EQ(Lien(lien).Professeur, 0u);
}

TEST_F(TablesRepartition, ALinkMovedToAServiceJoinsItsLinkOfTheSameCourseOnlyOverOtherWeeks) {
  // A case gives the weeks of the link already in the target service and whether the move must
  // succeed. The moved link covers weeks 10 to 25 in both cases.
  struct Cas {
    TSemaines semainesCible;
    bool deplace;
  };
  // Weeks 1 to 20 share 10 to 20 with the moved link, so the move is refused. Weeks 30 to 40 share
  // none, so the two links can become one. Each round makes its own pair of services, and the
  // checks go by their numbers, so what the first round leaves does not disturb the second.
  for (const Cas& c : {Cas{Semaines(1, 20), false}, Cas{Semaines(30, 40), true}}) {
    std::uint32_t l = 0, m = 0;
    const std::uint32_t s = ServiceDuCours(c2_, 100, Semaines(10, 25), l);
    const std::uint32_t cible = ServiceDuCours(c2_, 60, c.semainesCible, m);
    ASSERT_TRUE(RK::Unite().AllerA(l));
    std::uint32_t numero = 0;
    // On success numero receives the number of the link that now carries the course, which is not
    // necessarily the one that was moved. The function starts from the current link, hence the
    // AllerA just before.
    EXPECT_EQ(RK::DeplacerRelationCouranteVersService(cible, numero), c.deplace);
    if (c.deplace) {
      // The target's link m survives and takes in the other: 60 + 100 = 160, with the weeks of
      // both. The moved link l no longer exists, and its former service stays with a duration of 0
      // instead of being deleted.
      EXPECT_EQ(numero, m);
      EXPECT_FALSE(RK::Unite().Existe(l));
      EXPECT_EQ(Lien(m).DureeCours, 160);
      EXPECT_EQ(Lien(m).DomaineRelation, Semaines(10, 25) + Semaines(30, 40));
      EXPECT_EQ(Lu(cible).DureeService, 160);
      EXPECT_EQ(Lu(s).DureeService, 0);
    } else {
      // A refused move must change nothing: the link keeps its service, and both durations stay as
      // they were made, 60 for the target's link and 100 for the source service.
      EXPECT_EQ(Lien(l).ServiceRepart, s);
      EXPECT_EQ(Lien(m).DureeCours, 60);
      EXPECT_EQ(Lu(s).DureeService, 100);
    }
  }
  // A link to a service without that course changes service.
  std::uint32_t l = 0;
  const std::uint32_t s = ServiceDuCours(c1_, 80, Annee(), l);
  const std::uint32_t vide = Service(0);
  ASSERT_TRUE(RK::Unite().AllerA(l));
  std::uint32_t numero = 0;
  // With no link of c1 in the target there is nothing to join, so the link keeps its number and
  // just changes service. The durations follow it: 0 + 80 for the target and 80 - 80 for the
  // service it leaves.
  ASSERT_TRUE(RK::DeplacerRelationCouranteVersService(vide, numero));
  EXPECT_EQ(numero, l);
  EXPECT_EQ(Lien(l).ServiceRepart, vide);
  EXPECT_EQ(Lu(vide).DureeService, 80);
  EXPECT_EQ(Lu(s).DureeService, 0);
}

TEST_F(TablesRepartition, ADeletedCourseTakesItsWholeServicesAndItsShareOfTheOthers) {
  std::uint32_t l1 = 0, l2 = 0;
  // c1 carries all of s1; c2 carries 100 of s2's 250, c1 the rest.
  const std::uint32_t s1 = ServiceDuCours(c1_, 200, Annee(), l1);
  const std::uint32_t s2 = ServiceDuCours(c2_, 250, Annee(), l2);
  ASSERT_TRUE(RK::Unite().AllerA(l2));
  // The field is written directly, without ModifierDureeCoursRelationCourante, because that
  // function would carry the change on and bring s2 down to 100. Here s2 must stay at 250 while c2
  // carries 100 of it, which leaves 150 for the link of c1 made next.
  ASSERT_TRUE(RK::Unite().Modifier(RK::ChampDureeCours, std::int32_t{100}));
  ASSERT_TRUE(RK::CreerRelation(s2, c1_, 150, martin_, 0, Annee()));
  ASSERT_TRUE(RC::CreerRelation(s1, e_.c5B));
  ASSERT_TRUE(WinCours::Unite().AllerA(c1_));
  // The two services of c1 meet different ends. For s1 the course carried the whole 200, so the
  // service goes with its class link. For s2 it carried 150 of 250, so the service stays with 100.
  ASSERT_TRUE(WinCours::SupprimerCoursCourant(false));
  EXPECT_FALSE(SR::ExisteServiceRepartition(s1));
  EXPECT_EQ(RC::NombreDeRelationsServiceRepartClasse(), 0u);
  ASSERT_TRUE(SR::ExisteServiceRepartition(s2));
  EXPECT_EQ(Lu(s2).DureeService, 100);
  // Three course links existed: one for s1 and two for s2. The two naming c1 are gone, and the one
  // left is l2, still under its own number.
  EXPECT_EQ(RK::NombreDeRelationsServiceRepartCours(), 1u);
  EXPECT_EQ(Lien(l2).Cours, c2_);
}

TEST_F(TablesRepartition, ADeletedTeacherLeavesTheCourseLinksAndTakesHisPreferences) {
  std::uint32_t l = 0;
  ServiceDuCours(c2_, 100, Annee(), l);
  ASSERT_TRUE(PM::CreerRelation(dupont_, maths_));
  ASSERT_TRUE(PN::CreerRelation(dupont_, ArticleDe("NIVEAU", 1), 1));
  // Two pairs are made on purpose: one names Dupont as its second teacher, the other does not name
  // him at all. After his deletion the count must be 1, which shows that a pair goes from
  // whichever side names him and that the others are kept.
  ASSERT_TRUE(PI::CreerRelation(martin_, dupont_));
  ASSERT_TRUE(PI::CreerRelation(martin_, martin_));
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(dupont_));
  // The tables react differently to the loss of the teacher: a course link is part of a service
  // and stays with teacher 0, while his subjects, levels and pairs mean nothing without him and
  // are deleted.
  ASSERT_TRUE(WinProfesseur::SupprimerProfesseurCourant(false));
  EXPECT_EQ(Lien(l).Professeur, 0u);
  EXPECT_EQ(PM::NombreDeRelationsProfMatiere(), 0u);
  EXPECT_EQ(PN::NombreDeRelationsProfNiveau(), 0u);
  EXPECT_EQ(PI::NombreDeRelationsProfsIncompatibles(), 1u);
  // A deleted subject takes its teachers' links.
  ASSERT_TRUE(PM::CreerRelation(martin_, maths_));
  ASSERT_TRUE(WinMatiere::Unite().AllerA(maths_));
  ASSERT_TRUE(WinMatiere::SupprimerMatiereCourante(false));
  EXPECT_EQ(PM::NombreDeRelationsProfMatiere(), 0u);
}

TEST_F(TablesRepartition, IncompatibilitiesAreFoundInEitherOrder) {
  const std::uint32_t durand = Professeur("Durand");
  // The pairs in this test are Martin with Dupont, Durand with himself, Durand with Martin, and
  // Seul with himself. A pair is stored in one order, but the questions below are asked in both.
  ASSERT_TRUE(PI::CreerRelation(martin_, dupont_));
  // A teacher paired with himself and a colleague: incompatible with
  // somebody whichever pair comes first.
  ASSERT_TRUE(PI::CreerRelation(durand, durand));
  ASSERT_TRUE(PI::CreerRelation(durand, martin_));
  EXPECT_FALSE(PI::CreerRelation(durand, WinProfesseur::NumeroProfesseurParDefaut()));
  struct Cas {
    std::uint32_t a, b;
    bool attendu;
  };
  const std::uint32_t seul = Professeur("Seul");
  ASSERT_TRUE(PI::CreerRelation(seul, seul));
  // Teacher 0 in second place asks whether somebody else is incompatible with the first. Durand
  // is, through Martin; Seul is not, since his one pair is with himself, yet Seul against Seul is
  // true. Dupont and Durand both have a pair with Martin, which does not make them incompatible
  // with each other.
  for (const Cas& c : {Cas{martin_, dupont_, true}, Cas{dupont_, martin_, true},
                       Cas{dupont_, durand, false}, Cas{durand, durand, true},
                       Cas{dupont_, dupont_, false}, Cas{durand, 0, true}, Cas{dupont_, 0, true},
                       Cas{martin_, 0, true}, Cas{seul, 0, false}, Cas{seul, seul, true}})
    EXPECT_EQ(PI::SontIncompatibles(c.a, c.b), c.attendu) << c.a << " " << c.b;
  std::vector<std::uint32_t> vus;
  // The walk makes the other teacher of each pair current and calls the function, which returns
  // false to go on. With true as last argument Durand himself is visited too, through his pair
  // with himself.
  PI::ParcourirProfesseursIncompatibles(
      durand,
      [&] {
        vus.push_back(WinProfesseur::Unite().NumeroCourant());
        return false;
      },
      true);
  // In the order of the other teacher's number.
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{martin_, durand}));
  vus.clear();
  // Martin is first in his pair with Dupont and second in his pair with Durand. Both colleagues
  // must come out, so the walk has to look at both sides of the pairs.
  PI::ParcourirProfesseursIncompatibles(
      martin_,
      [&] {
        vus.push_back(WinProfesseur::Unite().NumeroCourant());
        return false;
      },
      false);
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{dupont_, durand}));
}

TEST_F(TablesRepartition, MainSubjectsComeFromTheCoursesAndASecondComputationGivesTheSame) {
  ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
  const std::uint32_t francais = WinMatiere::Unite().NumeroCourant();
  // Dupont: c1 and c2 in maths (1 place each); a French course of 1 place.
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, francais, ponderation_));
  const std::uint32_t c3 = WinCours::Unite().NumeroCourant();
  Lier(c3, dupont_, GProf);
  Lier(c3, e_.c6A, GClasse);
  // Collects the main subjects of a teacher with their computed durations. Subjects that are not
  // main are passed over, so a teacher with two subjects can give a list of one. The reference to
  // the buffer is used within one step of the walk, before the position moves.
  const auto principales = [&](std::uint32_t prof) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> v;
    PM::ParcourirMatieresDuProfesseur(prof, [&] {
      const TRelationProfMatiere& r = *PM::Unite().Tampon();
      if (r.MatierePrincipale) v.emplace_back(r.Matiere, r.DureeTmp);
      return false;
    });
    return v;
  };
  // Courses of 2 places, the French one of 3.
  const std::int32_t d = 2;
  // Dupont then has 2 + 2 = 4 places of maths against 3 of French, so maths wins by one place.
  // Martin has c1 alone, 2 places of maths.
  for (std::uint32_t c : {c1_, c2_, c3}) {
    ASSERT_TRUE(WinCours::Unite().AllerA(c));
    WinCours::Unite().Tampon()->Duree = c == c3 ? 3 : d;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // The second round would show durations added to those of the first: 8 for Dupont's maths
  // instead of 4. Equal results mean that the computation starts afresh on the links already
  // there.
  for (int fois = 0; fois < 2; ++fois) {
    PM::CalculerMatieresDesProfesseurs();
    EXPECT_EQ(principales(dupont_),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                  {maths_, static_cast<std::uint32_t>(2 * d)}}))
        << fois;
    EXPECT_EQ(principales(martin_),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                  {maths_, static_cast<std::uint32_t>(d)}}));
  }
  // The French link exists with its 3 places but is not marked as main. The subject comes first in
  // AllerALaRelation, whereas CreerRelation takes the teacher first; both are plain numbers, so
  // the compiler would not notice a swap.
  ASSERT_TRUE(PM::AllerALaRelation(francais, dupont_));
  EXPECT_FALSE(PM::Unite().Tampon()->MatierePrincipale);
  // A tie gives two main subjects.
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, francais, ponderation_));
  WinCours::Unite().Tampon()->Duree = 1;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  Lier(WinCours::Unite().NumeroCourant(), dupont_, GProf);
  PM::CalculerMatieresDesProfesseurs();
  EXPECT_EQ(principales(dupont_).size(), 2u);
}

TEST_F(TablesRepartition, LevelsTaughtComeFirstAndTheOthersAfter) {
  ASSERT_TRUE(WinNiveau::CreerNiveau("Sixième"));
  const std::uint32_t sixieme = WinNiveau::Unite().NumeroCourant();
  ASSERT_TRUE(WinNiveau::CreerNiveau("Cinquième"));
  const std::uint32_t cinquieme = WinNiveau::Unite().NumeroCourant();
  // Both classes are given the same level, so Sixième is the one level the two teachers teach.
  // Cinquième is created without a class and stands for the levels not taught.
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e_.c6A, sixieme, false));
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e_.c5B, sixieme, false));
  // Both teach 6A (a part of it for Martin) and 5B, of level Sixième.
  PN::CalculerNiveauxDesProfesseurs();
  // The computation is run twice in a row, so the orders checked below are those of a repeated
  // run, with links already in the table.
  PN::CalculerNiveauxDesProfesseurs();
  const auto ordres = [&](std::uint32_t prof) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> v;
    PN::ParcourirNiveauxDuProfesseur(prof, [&] {
      v.emplace_back(PN::Unite().Tampon()->Niveau, PN::Unite().Tampon()->Ordre);
      return false;
    });
    return v;
  };
  // Links exist for levels the teacher does not teach as well: order 1 goes to the level taught,
  // and the others share order 2 rather than being numbered on. The size check keeps the later
  // comparisons from passing on a list that is nearly empty.
  for (std::uint32_t prof : {dupont_, martin_}) {
    const auto o = ordres(prof);
    ASSERT_GT(o.size(), 2u);
    EXPECT_EQ(o.front(), (std::pair<std::uint32_t, std::uint32_t>{sixieme, 1}));
    for (const auto& [niveau, ordre] : o) EXPECT_EQ(ordre, niveau == sixieme ? 1u : 2u) << niveau;
    EXPECT_NE(
        std::find(o.begin(), o.end(), std::pair<std::uint32_t, std::uint32_t>{cinquieme, 2}),
        o.end());
  }
  std::uint32_t ordre = 0, dernier = 0;
  // The first result is the order of the given levels for this teacher, the second equals the
  // largest order among his links. For Cinquième both are 2; for Sixième they are 1 and 2. Both
  // variables are written anew by each call.
  PN::OrdresDuProfesseurPourNiveaux(dupont_, {cinquieme}, ordre, dernier);
  EXPECT_EQ(ordre, 2u);
  EXPECT_EQ(dernier, 2u);
  PN::OrdresDuProfesseurPourNiveaux(dupont_, {sixieme}, ordre, dernier);
  EXPECT_EQ(ordre, 1u);
  EXPECT_EQ(dernier, 2u);
  // With no level to look for, both results are 1, and not the 2 left in dernier by the call
  // before.
  PN::OrdresDuProfesseurPourNiveaux(dupont_, {}, ordre, dernier);
  EXPECT_EQ(ordre, 1u);
  EXPECT_EQ(dernier, 1u);
}

TEST_F(TablesRepartition, TheCourseLinkLayoutsOfEachVersion) {
  std::uint32_t l = 0;
  const std::uint32_t s = ServiceDuCours(c1_, 150, Semaines(3, 9), l);
  // The bytes of one stored link, built by hand. Service, course and teacher are written as
  // idents, and the read must turn them back into record numbers, which is why s, c2_ and martin_
  // are expected below. Course, duration, teacher and weeks differ from the link made above.
  OctetsArticle f(RK::TailleFichier);
  f.Entier(0, 77)
      .Entier(4, SR::IdentServiceRepartition(s))
      .Entier(8, WinCours::IdentCours(c2_))
      .Entier(12, 125)
      .Entier(16, WinProfesseur::IdentProfesseur(martin_))
      .Entier(20, 2)
      .Domaine(24, Semaines(5, 6));
  TRelationServiceRepartCours lu{};
  // The layout is chosen by the version of the file and the same bytes are read through it. From
  // version 12 the weeks at offset 24 belong to the record.
  ASSERT_TRUE(RK::Unite().Lire(RK::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 0, 0)),
                               f.data(), &lu, 0, 0));
  EXPECT_EQ(lu.ServiceRepart, s);
  EXPECT_EQ(lu.Cours, c2_);
  EXPECT_EQ(lu.DureeCours, 125);
  EXPECT_EQ(lu.Professeur, martin_);
  EXPECT_EQ(lu.IndiceProfDuCours, 2);
  EXPECT_EQ(lu.DomaineRelation, Semaines(5, 6));
  // Before version 12: 24 bytes, the whole year until the record is stored.
  TRelationServiceRepartCours ancien{};
  // The older layout ends after six integers, 6 x 4 = 24 bytes, just where the weeks would begin.
  // The weeks present in the buffer must be ignored, so the domain comes out full and not as weeks
  // 5 to 6.
  ASSERT_TRUE(RK::Unite().Lire(RK::Unite().DispositionDe(Version::Creer("ZEM", 11, 0, 5, 0)),
                               f.data(), &ancien, 0, 0));
  EXPECT_EQ(RK::Unite().DispositionDe(Version::Creer("ZEM", 11, 0, 5, 0)).Taille, 24u);
  EXPECT_EQ(ancien.DomaineRelation, TSemaines::Plein());
  // A teacher unknown to the file refuses the record; none is accepted.
  f.Entier(16, 9999);
  EXPECT_FALSE(RK::Unite().Lire(RK::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 0, 0)),
                                f.data(), &lu, 0, 0));
  f.Entier(16, 0);
  EXPECT_TRUE(RK::Unite().Lire(RK::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 0, 0)),
                               f.data(), &lu, 0, 0));
}

// Old-format files (before version 10) name services, classes, courses,
// subjects and levels by their places in the file, and teachers by their
// places in the old table of resources: each link is read translated; one
// whose place has no copy, or that names a default record, is passed over
// (a course link only loses its teacher).
TEST_F(TablesRepartition, OldFormatLinksTranslateTheirPlacesAndPassOverWhatHasNoCopy) {
  // The one service of the test, known to the old file by place 1. The link tables are filled from
  // hand-made bytes further down, so no links are made here.
  const std::uint32_t s = Service(100);
  ASSERT_TRUE(WinNiveau::CreerNiveau("Sixième"));
  const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
  WinTranslation::CreerSiAbsent();
  // Records that the thing at this place of the old file is now the record of this number. The
  // table's handle is the key, so place 1 can mean a service, a class, a course, a subject or a
  // level without confusion.
  const auto copie = [](void* table, std::uint32_t place, std::uint32_t numero) {
    ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(table, place, numero));
  };
  copie(SR::Unite().Handle(), 1, s);
  copie(WinClasse::Unite().Handle(), 1, e_.c6A);
  // Place 2 among the classes leads to the default class: the place has a translation, but the
  // link must still be passed over. Places with no entry here, such as 5 for a service, 7 for a
  // course or 4 for a level, are the other way to be passed over.
  copie(WinClasse::Unite().Handle(), 2, WinClasse::NumeroClasseParDefaut());
  copie(WinCours::Unite().Handle(), 1, c1_);
  copie(WinMatiere::Unite().Handle(), 1, maths_);
  copie(WinNiveau::Unite().Handle(), 1, niveau);
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  const auto ancien = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
  // Teachers go through this replaceable function instead of the translation table: ranks 1, 2 and
  // 3 give Dupont, Martin and the default teacher, and other ranks give 0. The function refers to
  // variables of this test, so the former one is kept and put back at the end.
  WinProfesseur::Services.ProfesseurDeRessourceAncienne = [&](std::uint32_t rang) -> std::uint32_t {
    return rang == 1 ? dupont_ : rang == 2 ? martin_ : rang == 3 ? defaut : 0;
  };
  const TypeVersion v7 = Version::Creer("ZEM", 7, 0, 0, 0), v9 = Version::Creer("ZEM", 9, 0, 0, 0);
  // Builds an old record from consecutive 4-byte integers: the first at offset 0, the second at 4,
  // and so on. The size is given apart and has to match the count of values, as 8 for two or 20
  // for five.
  const auto article = [](std::size_t taille, std::initializer_list<std::uint32_t> valeurs) {
    OctetsArticle a(taille);
    std::size_t p = 0;
    for (std::uint32_t v : valeurs) a.Entier(4 * p++, v);
    return a;
  };
  // lus is the number of records expected in the table after the read: 1 for a link that is
  // translated, 0 for one passed over. In the latter case there is nothing to look at, so verifier
  // stays empty.
  struct Cas {
    const char* quoi;
    const char* table;
    TypeVersion version;
    OctetsArticle octets;
    std::uint32_t lus;
    std::function<void()> verifier;
  };
  const Cas cas[] = {
      {"class link", RC::NomTable, v9, article(8, {1, 1}), 1,
       [&] {
         ASSERT_TRUE(RC::Unite().AllerA(1));
         EXPECT_EQ(RC::Unite().Tampon()->ServiceRepart, s);
         EXPECT_EQ(RC::Unite().Tampon()->Classe, e_.c6A);
       }},
      {"the default class", RC::NomTable, v9, article(8, {1, 2}), 0, {}},
      {"a service without copy", RC::NomTable, v9, article(8, {5, 1}), 0, {}},
      {"course link", RK::NomTable, v9, article(20, {1, 1, 150, 2, 2}), 1,
       [&] {
         // The bytes were service place 1, course place 1, duration 150, teacher rank 2 and index
         // 2, so rank 2 becomes Martin. This old record carries no weeks and the domain stays
         // empty, unlike the full year that the version 11 layout gives.
         const TRelationServiceRepartCours r = Lien(1);
         EXPECT_EQ(r.ServiceRepart, s);
         EXPECT_EQ(r.Cours, c1_);
         EXPECT_EQ(r.DureeCours, 150);
         EXPECT_EQ(r.Professeur, martin_);
         EXPECT_EQ(r.IndiceProfDuCours, 2u);
         EXPECT_EQ(r.DomaineRelation, TSemaines{});
       }},
      {"a course link of the default teacher", RK::NomTable, v9, article(20, {1, 1, 150, 3, 0}), 1,
       [&] { EXPECT_EQ(Lien(1).Professeur, 0u); }},
      {"a course without copy", RK::NomTable, v9, article(20, {1, 7, 150, 1, 0}), 0, {}},
      {"subject link", PM::NomTable, v9, article(16, {1, 1, 4, 1}), 1,
       [&] {
         ASSERT_TRUE(PM::Unite().AllerA(1));
         const TRelationProfMatiere r = *PM::Unite().Tampon();
         EXPECT_EQ(r.Professeur, dupont_);
         EXPECT_EQ(r.Matiere, maths_);
         EXPECT_EQ(r.DureeTmp, 4u);
         EXPECT_TRUE(r.MatierePrincipale);
       }},
      {"a subject link of the default teacher", PM::NomTable, v9, article(16, {3, 1, 4, 1}), 0, {}},
      {"level link before version 8", PN::NomTable, v7, article(12, {2, 1, 2}), 1,
       [&] {
         // Before version 8 the record has three integers: teacher, level and order. The greatest
         // number of classes is not among them and must read as 0; the 16-byte record of version 9
         // adds it as a fourth value.
         ASSERT_TRUE(PN::Unite().AllerA(1));
         EXPECT_EQ(PN::Unite().Tampon()->Professeur, martin_);
         EXPECT_EQ(PN::Unite().Tampon()->Niveau, niveau);
         EXPECT_EQ(PN::Unite().Tampon()->Ordre, 2u);
         EXPECT_EQ(PN::Unite().Tampon()->NombreMaxClasses, 0u);
       }},
      {"level link of version 9", PN::NomTable, v9, article(16, {1, 1, 1, 3}), 1,
       [&] {
         ASSERT_TRUE(PN::Unite().AllerA(1));
         EXPECT_EQ(PN::Unite().Tampon()->NombreMaxClasses, 3u);
       }},
      {"a level without copy", PN::NomTable, v9, article(16, {1, 4, 1, 3}), 0, {}},
      {"incompatible pair", PI::NomTable, v9, article(8, {1, 2}), 1,
       [&] { EXPECT_TRUE(PI::SontIncompatibles(dupont_, martin_)); }},
      {"a pair with the default teacher", PI::NomTable, v9, article(8, {1, 3}), 0, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // The five link tables are emptied before a case. Otherwise the count compared with lus would
    // include links of earlier cases, and the record numbered 1, which the checks go to, could be
    // one of those.
    for (const char* t : {RC::NomTable, RK::NomTable, PM::NomTable, PN::NomTable, PI::NomTable})
      NetBase::Courante()->TableParNom(t)->RecreerStock();
    // The table is found by name and handled through its common base, so one loop serves the five
    // tables. The pointer is captured by value in the reader passed just below.
    TUniteTable* unite = UniteTable::Trouver(c.table);
    ASSERT_NE(unite, nullptr);
    LireAncienFormat(dossier_.fichier("ancien.bin"), c.version, {c.octets},
                     [unite](TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
                       unite->LireAncienFormat(flux, nombre, stocker);
                     });
    EXPECT_EQ(NetBase::Courante()->TableParNom(c.table)->NombreArticles(), c.lus);
    if (c.verifier && c.lus) c.verifier();
  }
  // Puts back the shared state changed for this test: the teacher function, which must not outlive
  // the variables it refers to, and the translation table created at the start.
  WinProfesseur::Services.ProfesseurDeRessourceAncienne = ancien;
  WinTranslation::Liberer();
}

TEST_F(TablesRepartition, TheSixTablesSurviveSaveAndReopen) {
  std::uint32_t l = 0;
  // The link covers weeks 3 to 9 and not the whole year, so a domain lost in the file and replaced
  // by a full one would show after the reload.
  const std::uint32_t s = ServiceDuCours(c1_, 150, Semaines(3, 9), l);
  const std::uint32_t t = Service(100);
  EXPECT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  const std::uint32_t pere = SR::Unite().NumeroCourant();
  ASSERT_TRUE(RF::CreerRelation(pere, s));
  ASSERT_TRUE(RF::CreerRelation(pere, t));
  ASSERT_TRUE(SR::Unite().AllerA(pere));
  // The family is given consistent figures, 150 + 100 = 250 and 2 children, because the reloaded
  // services go through the table check further down.
  SR::Unite().Tampon()->DureeService = 250;
  SR::Unite().Tampon()->NombreDeFils = 2;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  ASSERT_TRUE(RC::CreerRelation(s, e_.c5B));
  ASSERT_TRUE(RC::CreerRelation(t, e_.c6A));
  ASSERT_TRUE(PM::CreerRelation(dupont_, maths_));
  ASSERT_TRUE(PM::ModifierDureeTmpRelationCourante(4));
  ASSERT_TRUE(PM::ModifierMatierePrincipaleRelationCourante(true));
  ASSERT_TRUE(PN::CreerRelation(martin_, ArticleDe("NIVEAU", 1), 2));
  // Two counts are set on the same record but one is kept by the file: after the reload
  // NombreMaxClasses is still 3, while NombreClasses is back to 0 although 5 was written here.
  PN::Unite().Tampon()->NombreMaxClasses = 3;
  PN::Unite().Tampon()->NombreClasses = 5;
  ASSERT_TRUE(Xi::Modifier(PN::Unite().Handle()));
  ASSERT_TRUE(PI::CreerRelation(dupont_, martin_));
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Repartition.ZEM")));
  // The file is loaded into base 1 beside the one that wrote it, and the calls that follow work on
  // the loaded base. No loss may be reported while reading, or the checks below would be run on a
  // reduced set of records.
  ASSERT_TRUE(bases_.Charger(dossier_.fichier("Repartition.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  const std::uint32_t s1 = SR::NumeroServiceRepartitionDIdent(SR::IdentServiceRepartition(s));
  const std::uint32_t pere1 = RF::PereDuService(s1);
  // Were the parent equal to s1, the family link would be lost, since a service without a parent
  // is given as its own. The record's own fields EstPere and ServicePere must agree with the link
  // table.
  EXPECT_NE(pere1, s1);
  EXPECT_FALSE(Lu(s1).EstPere);
  EXPECT_EQ(Lu(s1).ServicePere, pere1);
  EXPECT_EQ(RF::NombreDeFilsDuService(pere1), 2u);
  EXPECT_TRUE(SR::VerifierTableServiceRepartition(false, false));
  ASSERT_EQ(RK::NombreDeRelationsServiceRepartCours(), 1u);
  ASSERT_TRUE(RK::Unite().AllerA(1));
  EXPECT_EQ(RK::Unite().Tampon()->DomaineRelation, Semaines(3, 9));
  EXPECT_EQ(RK::Unite().Tampon()->DureeCours, 150);
  EXPECT_EQ(RC::NombreDeRelationsServiceRepartClasse(), 2u);
  ASSERT_EQ(PM::NombreDeRelationsProfMatiere(), 1u);
  ASSERT_TRUE(PM::Unite().AllerA(1));
  EXPECT_TRUE(PM::Unite().Tampon()->MatierePrincipale);
  EXPECT_EQ(PM::Unite().Tampon()->DureeTmp, 4u);
  ASSERT_TRUE(PN::Unite().AllerA(1));
  EXPECT_EQ(PN::Unite().Tampon()->NombreMaxClasses, 3u);
  EXPECT_EQ(PN::Unite().Tampon()->NombreClasses, 0u);
  const std::uint32_t dupont1 = WinProfesseur::NumeroProfesseurDIdent(
      WinProfesseur::IdentProfesseur(dupont_));
  // With 0 as the second teacher the question is whether he is incompatible with somebody else, so
  // the reloaded pair with Martin is enough to answer yes.
  EXPECT_TRUE(PI::SontIncompatibles(dupont1, 0));
  for (const char* table : {RF::NomTable, RC::NomTable, RK::NomTable, PM::NomTable, PN::NomTable,
                            PI::NomTable})
    EXPECT_TRUE(UniteTable::Trouver(table)->VerifierTable(false, false)) << table;
  // The loaded base is saved again and the two files are compared byte by byte. This covers what
  // the checks above do not read one by one: a field read wrongly or a changed order of records
  // would make the second file differ.
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Repartition2.ZEM")));
  EXPECT_TRUE(LireOctets(dossier_.fichier("Repartition.ZEM")) ==
              LireOctets(dossier_.fichier("Repartition2.ZEM")));
}


// A base merged into a copy of itself: every teacher's subject, level and
// pair finds its own record; the services come as new families with their
// children, classes and course links, named after the merged records; each
// of the six tables checks clean.
TEST_F(TablesRepartition, AMergeBringsFamiliesWithTheirLinksAndFindsThePreferences) {
  std::uint32_t lien = 0;
  const std::uint32_t s = ServiceDuCours(c1_, 150, Semaines(3, 9), lien);
  const std::uint32_t t = Service(100);
  ASSERT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
  const std::uint32_t pere = SR::Unite().NumeroCourant();
  for (std::uint32_t f : {s, t}) ASSERT_TRUE(RF::CreerRelation(pere, f));
  ASSERT_TRUE(SR::Unite().AllerA(pere));
  SR::Unite().Tampon()->DureeService = 250;
  SR::Unite().Tampon()->NombreDeFils = 2;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  ASSERT_TRUE(RC::CreerRelation(s, e_.c5B));
  ASSERT_TRUE(RC::CreerRelation(t, e_.c6A));
  ASSERT_TRUE(PM::CreerRelation(dupont_, maths_));
  ASSERT_TRUE(PN::CreerRelation(martin_, ArticleDe("NIVEAU", 1), 2));
  ASSERT_TRUE(PI::CreerRelation(dupont_, martin_));
  // The order of the list matters to the loops below: positions 0 to 3 are the services and their
  // three link tables, positions 4 to 6 the teachers' subjects, levels and pairs.
  const auto compter = [] {
    return std::vector<std::uint32_t>{SR::Unite().Nombre(), RF::Unite().Nombre(),
                                      RC::Unite().Nombre(), RK::Unite().Nombre(),
                                      PM::Unite().Nombre(), PN::Unite().Nombre(),
                                      PI::Unite().Nombre()};
  };
  const std::vector<std::uint32_t> avant = compter();
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Repartition.ZEM")));
  ASSERT_TRUE(bases_.Charger(dossier_.fichier("Repartition.ZEM"), 1));
  // Loading has moved the work to base 1, so base 0 is made current before the merge. It is set
  // again afterwards, because the counts and walks below must read the base that received the
  // records.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  NetBase::BaseCourante = 0;
  const std::vector<std::uint32_t> apres = compter();
  // Services and their three link tables twice over; preferences once.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(apres[i], 2 * avant[i]) << i;
  for (std::size_t i = 4; i < 7; ++i) EXPECT_EQ(apres[i], avant[i]) << i;
  // The merged family: a head of two children, their time, their classes.
  std::uint32_t autrePere = 0;
  // The new family has no known number, so it is looked for by its shape: a head with two children
  // that is not the original parent. Returning false keeps the walk going to the end.
  SR::ParcourirServicesPeres([&] {
    const std::uint32_t n = SR::Unite().NumeroCourant();
    if (n != pere && RF::NombreDeFilsDuService(n) == 2) autrePere = n;
    return false;
  });
  ASSERT_NE(autrePere, 0u);
  EXPECT_EQ(Lu(autrePere).DureeService, 250);
  std::vector<std::vector<std::uint32_t>> classes;
  // The children must be new services tied to the new parent, and not the old ones linked a second
  // time. Their classes are gathered one list per child, since the order of the children is not
  // part of what is tested.
  RF::ParcourirFilsDuService(autrePere, [&] {
    const std::uint32_t fils = SR::Unite().NumeroCourant();
    EXPECT_NE(fils, s);
    EXPECT_NE(fils, t);
    EXPECT_EQ(RF::PereDuService(fils), autrePere);
    classes.push_back(RC::ClassesDuService(fils));
    return false;
  });
  std::sort(classes.begin(), classes.end());
  // The expected classes are the numbers of the receiving base: the merged links point to its own
  // classes 5B and 6A. Both sides are sorted, so the comparison depends neither on the order of
  // the children nor on which class has the smaller number.
  std::vector<std::vector<std::uint32_t>> attendues{{e_.c5B}, {e_.c6A}};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(classes, attendues);
  EXPECT_TRUE(SR::VerifierTableServiceRepartition(false, false));
  for (const char* table : {RF::NomTable, RC::NomTable, RK::NomTable, PM::NomTable, PN::NomTable,
                            PI::NomTable})
    EXPECT_TRUE(UniteTable::Trouver(table)->VerifierTable(false, false)) << table;
}


// ---- The distribution built from the courses

class RepartitionDesCours : public TablesRepartition {
 protected:
  void SetUp() override {
    // The parent's SetUp comes first: it makes the base whose settings are changed here and the
    // courses whose durations are set.
    TablesRepartition::SetUp();
    WinPreference::InfosBaseCourante().PlacesParHeure = 2;
    for (std::uint32_t c : {c1_, c2_}) Duree(c, 2);
  }
  // Leaves the course current once its duration is stored. The duration test relies on it when it
  // goes straight on to write the weighting in the buffer.
  static void Duree(std::uint32_t cours, std::int32_t places) {
    ASSERT_TRUE(WinCours::Unite().AllerA(cours));
    WinCours::Unite().Tampon()->Duree = places;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // Every record of the four tables of the distribution, as bytes.
  static std::vector<std::vector<std::uint8_t>> Enregistrements() {
    std::vector<std::vector<std::uint8_t>> v;
    for (const char* table : {SR::NomTable, RF::NomTable, RC::NomTable, RK::NomTable}) {
      TUniteTable& u = *UniteTable::Trouver(table);
      u.Parcourir(0, [&] {
        const auto* o = static_cast<const std::uint8_t*>(u.Handle());
        v.emplace_back(o, o + u.Description().TailleArticle);
        return false;
      });
    }
    return v;
  }
  // The services of a teacher's course links as (course, service duration).
  static std::vector<std::pair<std::uint32_t, std::int32_t>> ServicesDe(std::uint32_t prof) {
    std::vector<std::pair<std::uint32_t, std::int32_t>> v;
    RK::Unite().Parcourir(0, [&] {
      const TRelationServiceRepartCours r = *RK::Unite().Tampon();
      if (r.Professeur == prof) v.emplace_back(r.Cours, Lu(r.ServiceRepart).DureeService);
      return false;
    });
    return v;
  }
};

TEST_F(RepartitionDesCours, ACoursesDurationIsItsPlacesOverAnHourWeighted) {
  // Looks for a weighting of 1500 and creates it if there is none. Either way it is the current
  // record afterwards, which is what the number read next depends on.
  if (!WinPonderation::AllerALaPonderationDeValeur(1500)) {
    ASSERT_TRUE(WinPonderation::CreerPonderation(1500, false));
  }
  const std::uint32_t p15 = WinPonderation::Unite().NumeroCourant();
  struct Cas {
    std::int32_t places, placesParHeure;
    std::uint32_t ponderation;
    std::int32_t attendu;
  };
  // The result is places / places per hour x 100, times the weighting, where 1500 stands for 1.5.
  // So 3 places at 2 to the hour give 150, 1 place at 4 gives 25, and 4 places at 4 give 100 x 1.5
  // = 150. A weighting of 0 in a case means the ordinary one.
  for (const Cas& c : {Cas{2, 2, 0, 100}, Cas{2, 2, p15, 150}, Cas{3, 2, 0, 150},
                       Cas{1, 4, 0, 25}, Cas{4, 4, p15, 150}}) {
    WinPreference::InfosBaseCourante().PlacesParHeure = c.placesParHeure;
    Duree(c2_, c.places);
    WinCours::Unite().Tampon()->Ponderation = c.ponderation ? c.ponderation : ponderation_;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    EXPECT_EQ(SR::DureeServiceDuCoursCourant(dupont_, 0, Annee()), c.attendu) << c.places;
    EXPECT_EQ(SR::DureeServiceDuCoursCourant(0, 0, Annee()), c.attendu) << c.places;
    // A teacher the course does not have carries nothing.
    EXPECT_EQ(SR::DureeServiceDuCoursCourant(martin_, 0, Annee()), 0);
  }
}

TEST_F(RepartitionDesCours, EachTeacherSlotGivesAServiceAndAlikeServicesMerge) {
  // c3: Dupont again for 6A, as c2: the two make one service.
  const std::uint32_t c3 = Cours(WinCours::Enseignement);
  Duree(c3, 4);
  Lier(c3, dupont_, GProf);
  Lier(c3, e_.c6A, GClasse);
  // Four teacher slots give three services: Dupont and Martin have one each for c1, and Dupont's
  // slots on c2 and c3 share a single one because the teacher and the class are the same.
  SR::MettreAJourRepartition();
  EXPECT_EQ(SR::NombreDeServicesRepartition(), 3u);
  EXPECT_EQ(ServicesDe(martin_), (std::vector<std::pair<std::uint32_t, std::int32_t>>{{c1_, 100}}));
  const auto dupont = ServicesDe(dupont_);
  ASSERT_EQ(dupont.size(), 3u);
  std::uint32_t s2 = 0, s3 = 0;
  // The walk makes the service current, and returning true stops it at the first one. This
  // suffices for c2 and c3, which have one service each.
  RK::ParcourirServicesDuCours(c2_, [&] {
    s2 = SR::Unite().NumeroCourant();
    return true;
  });
  RK::ParcourirServicesDuCours(c3, [&] {
    s3 = SR::Unite().NumeroCourant();
    return true;
  });
  EXPECT_EQ(s2, s3);
  // The merged service adds the two courses: 2 places give 100 and 4 places give 200. The teacher
  // of the course is kept as ProfInitial, while the state says that nobody has been attributed
  // yet.
  EXPECT_EQ(Lu(s2).DureeService, 300);
  EXPECT_EQ(Lu(s2).ProfInitial, dupont_);
  EXPECT_EQ(Lu(s2).EtatService, SR::NonAttribue);
  EXPECT_EQ(RC::ClassesDuService(s2), (std::vector<std::uint32_t>{e_.c6A}));
  // Dupont's precisions on c1 reach 5B and the part Anglais of 6A.
  std::uint32_t s1 = 0;
  // Course c1 has a service for Dupont and one for Martin, so the first found is not enough: the
  // teacher of the link decides, and the walk stops once s1 is set.
  RK::ParcourirServicesDuCours(c1_, [&] {
    if (RK::Unite().Tampon()->Professeur == dupont_) s1 = SR::Unite().NumeroCourant();
    return s1 != 0;
  });
  std::vector<std::uint32_t> classes{e_.c6A, e_.c5B};
  // The classes of a service come out in ascending order of number, and which of 6A and 5B is
  // smaller is not assumed here.
  std::sort(classes.begin(), classes.end());
  EXPECT_EQ(RC::ClassesDuService(s1), classes);
  // Subjects and levels were computed with the first build.
  EXPECT_TRUE(PM::AllerALaRelation(maths_, dupont_));
  EXPECT_GT(PN::NombreDeRelationsProfNiveau(), 0u);
}

TEST_F(RepartitionDesCours, BringingInLineKeepsWhatWasDecided) {
  SR::MettreAJourRepartition();
  // A teacher given to the service of c2.
  std::uint32_t s2 = 0;
  RK::ParcourirServicesDuCours(c2_, [&] {
    s2 = SR::Unite().NumeroCourant();
    return true;
  });
  ASSERT_TRUE(SR::Unite().AllerA(s2));
  ASSERT_TRUE(SR::ModifierProfesseurServiceRepartitionCourant(martin_));
  // The teacher and the state are two separate decisions: giving the teacher goes through the
  // function, the state is written in the buffer of the same current service and stored after.
  SR::Unite().Tampon()->EtatService = SR::Attribue;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  // Unchanged courses: every record as it was.
  const auto avant = Enregistrements();
  SR::MettreAJourRepartition();
  EXPECT_EQ(Enregistrements(), avant);
  // c2 now lasts longer and names Martin instead of Dupont: the service
  // follows, keeping its teacher and state.
  Duree(c2_, 4);
  // Record ld2_ is Dupont's link to c2. Changing its resource to Martin, together with the 4
  // places, alters what the courses ask for without touching the service itself; the update has to
  // find the same service again.
  ASSERT_TRUE(WinRelationCoursRessource::Unite().AllerA(ld2_));
  WinRelationCoursRessource::Unite().Tampon()->Ressource = martin_;
  ASSERT_TRUE(Xi::Modifier(WinRelationCoursRessource::Unite().Handle()));
  SR::MettreAJourRepartition();
  ASSERT_TRUE(SR::ExisteServiceRepartition(s2));
  // The ident is kept because the service is about to be deleted and a new one made in the same
  // run. The new service could take the freed number, so asking whether number s2 exists would
  // prove nothing.
  const std::uint32_t ident2 = SR::IdentServiceRepartition(s2);
  EXPECT_EQ(Lu(s2).DureeService, 200);
  // The initial teacher follows the course, from Dupont to Martin, and 4 places at 2 to the hour
  // make 200. Professeur and EtatService are decisions and are left as they were set.
  EXPECT_EQ(Lu(s2).ProfInitial, martin_);
  EXPECT_EQ(Lu(s2).Professeur, martin_);
  EXPECT_EQ(Lu(s2).EtatService, SR::Attribue);
  // A course deleted: its service goes; a new course gives a new service.
  ASSERT_TRUE(WinCours::Unite().AllerA(c2_));
  ASSERT_TRUE(WinCours::SupprimerCoursCourant(false));
  // The new course has a class but no teacher, and still gets a service: one with teacher 0 and a
  // duration of 100. Three remain in total: the two of c1 and this one.
  const std::uint32_t c3 = Cours(WinCours::Enseignement);
  Duree(c3, 2);
  Lier(c3, e_.c5B, GClasse);
  SR::MettreAJourRepartition();
  EXPECT_FALSE(SR::ExisteIdentServiceRepartition(ident2));
  EXPECT_EQ(SR::NombreDeServicesRepartition(), 3u);
  EXPECT_EQ(ServicesDe(0), (std::vector<std::pair<std::uint32_t, std::int32_t>>{{c3, 100}}));
}

TEST_F(RepartitionDesCours, ATeachersRemainingTimeIsHisQuotaLessWhatHeIsGiven) {
  struct Cas {
    std::int32_t quotite, ahe, decharge, service;
    std::uint8_t etat;
    std::int32_t attendu;
  };
  // An AHE of the establishment and one of the academy.
  const auto nouvelle = [](const char* code, std::uint8_t genre) {
    const std::uint32_t n = InsererArticleDe("AHE", 0);
    EXPECT_TRUE(WinAHE::Unite().AllerA(n));
    WinAHE::Unite().Tampon()->Code = code;
    WinAHE::Unite().Tampon()->Genre = genre;
    EXPECT_TRUE(Xi::Modifier(WinAHE::Unite().Handle()));
    return n;
  };
  const std::uint32_t ahe = nouvelle("E", 0);
  const std::uint32_t academie = nouvelle("A", 1);
  // Quota, AHE and remaining time are in minutes, services in hundredths of an hour. First case:
  // 1080 - 60 - 1700 x 60 / 100 = 0. Last case: 900 - 60 - 60 - 90 = 690. An AHE larger than the
  // quota stops at 0, but services may go below it: 60 - 120 = -60. A service in the state
  // EnEchecRepart takes nothing.
  for (const Cas& c : {Cas{1080, 60, 0, 1700, SR::Attribue, 0}, Cas{60, 120, 0, 0, 0, 0},
                       Cas{60, 0, 0, 200, SR::Attribue, -60},
                       Cas{60, 0, 0, 200, SR::VerrouilleRepart, -60},
                       Cas{60, 0, 0, 200, SR::EnEchecRepart, 60},
                       Cas{900, 60, 60, 150, SR::Attribue, 690}}) {
    const std::string nom = "Quota" + std::to_string(c.quotite + c.ahe + c.service + c.etat);
    const std::uint32_t p = Professeur(nom.c_str());
    // The teacher just created is still the current record, so his quota can be written in the
    // buffer without going to him first.
    WinProfesseur::Unite().Tampon()->QuotiteService = c.quotite;
    ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
    // The AHE of the establishment and the academy's discharge.
    EXPECT_TRUE(c.ahe == 0 || WinRelationProfAHE::CreerRelationProfAHE(p, ahe, c.ahe));
    EXPECT_TRUE(c.decharge == 0 ||
                WinRelationProfAHE::CreerRelationProfAHE(p, academie, c.decharge));
    // The teacher's computed times are stale until he is marked.
    WinMAJRessource::MarquerRessource(0, p);
    if (c.service) {
      const std::uint32_t s = Service(c.service);
      ASSERT_TRUE(SR::Unite().AllerA(s));
      ASSERT_TRUE(SR::ModifierProfesseurServiceRepartitionCourant(p));
      // The state decides whether the service counts against the teacher: Attribue and
      // VerrouilleRepart both take its time, so naming a teacher is not enough by itself.
      SR::Unite().Tampon()->EtatService = c.etat;
      ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
    }
    SR::CalculerDureesRestantes();
    TProfesseur lu{};
    ASSERT_TRUE(WinProfesseur::Unite().CopierArticle(p, &lu));
    EXPECT_EQ(lu.DureeRestante, c.attendu) << c.quotite << " " << c.service;
  }
}

TEST_F(RepartitionDesCours, CancellingAttributionsGivesTheTimeBackInMinutes) {
  const std::uint32_t s = Service(150), v = Service(100);
  for (auto [service, etat] : {std::pair{s, SR::Attribue}, std::pair{v, SR::VerrouilleRepart}}) {
    ASSERT_TRUE(SR::Unite().AllerA(service));
    ASSERT_TRUE(SR::ModifierProfesseurServiceRepartitionCourant(dupont_));
    SR::Unite().Tampon()->EtatService = etat;
    ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  }
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(dupont_));
  // Starting from 0 makes the final value exactly the time given back, with nothing of an earlier
  // computation mixed in.
  WinProfesseur::Unite().Tampon()->DureeRestante = 0;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  // The attributed service of 150 is released and gives back 150 x 60 / 100 = 90 minutes. The
  // locked one keeps its teacher and state, and its 60 minutes are not returned; otherwise the
  // result would be 150.
  SR::AnnulerAttributions();
  TProfesseur lu{};
  ASSERT_TRUE(WinProfesseur::Unite().CopierArticle(dupont_, &lu));
  // 1h30, not 150 minutes.
  EXPECT_EQ(lu.DureeRestante, 90);
  EXPECT_EQ(Lu(s).EtatService, SR::NonAttribue);
  EXPECT_EQ(Lu(s).Professeur, 0u);
  EXPECT_EQ(Lu(v).EtatService, SR::VerrouilleRepart);
  EXPECT_EQ(Lu(v).Professeur, dupont_);
}

// A change of a teacher's discipline gives back the services he holds that
// were for a teacher of their discipline: not attributed, neither teacher
// nor initial teacher; those not for their discipline's teacher, and those
// of other teachers, stay as they were; the same discipline written again
// changes nothing.
TEST_F(RepartitionDesCours, AChangeOfDisciplineGivesBackTheServicesForATeacherOfTheirDiscipline) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0100"));
  const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0200"));
  const std::uint32_t langues = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(dupont_));
  // Dupont gets a first discipline before the services exist, so that the change made later goes
  // from one real discipline to another and has services to act on.
  ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseurCourant(lettres));
  // rendu tells whether the service must be given back. The locked service of Dupont is among
  // those returned: a lock holds against the cancelling of attributions, but not against a change
  // of his discipline.
  struct Cas {
    const char* nom;
    std::uint32_t professeur;
    bool deLaDiscipline;
    std::uint8_t etat;
    bool rendu;
  } cas[] = {
      {"his, for the discipline's teacher", dupont_, true, SR::Attribue, true},
      {"his, locked, for the discipline's teacher", dupont_, true, SR::VerrouilleRepart, true},
      {"his, not for the discipline's teacher", dupont_, false, SR::Attribue, false},
      {"another's, for the discipline's teacher", martin_, true, SR::Attribue, false},
  };
  std::vector<std::uint32_t> services;
  for (const Cas& c : cas) {
    const std::uint32_t n = Service(100);
    ASSERT_TRUE(SR::Unite().AllerA(n));
    ASSERT_TRUE(SR::ModifierProfesseurServiceRepartitionCourant(c.professeur));
    // Both teacher fields are set, so the test can tell a service fully given back, where both
    // become 0, from one where just the attribution was lifted.
    ASSERT_TRUE(SR::ModifierProfInitialServiceRepartitionCourant(c.professeur));
    SR::Unite().Tampon()->ProfDeLaDiscipline = c.deLaDiscipline;
    SR::Unite().Tampon()->EtatService = c.etat;
    ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
    services.push_back(n);
  }
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(dupont_));
  // Writing the discipline he already has returns false and does nothing. The loop below checks
  // that the states are still those of the cases before the real change is made.
  EXPECT_FALSE(WinProfesseur::ModifierDisciplineProfesseurCourant(lettres)) << "the same discipline";
  for (std::size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(Lu(services[i]).EtatService, cas[i].etat) << cas[i].nom;
  ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseurCourant(langues));
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const TServiceRepartition lu = Lu(services[i]);
    const Cas& c = cas[i];
    // A service not given back is compared with its own case in all three fields, so a partial
    // change of one that should stay would be noticed.
    EXPECT_EQ(lu.EtatService, c.rendu ? SR::NonAttribue : c.etat) << c.nom;
    EXPECT_EQ(lu.Professeur, c.rendu ? 0u : c.professeur) << c.nom;
    EXPECT_EQ(lu.ProfInitial, c.rendu ? 0u : c.professeur) << c.nom;
  }
}

TEST_F(RepartitionDesCours, TheViewByDisciplineShowsEachDisciplinesTimeAndItsTotals) {
  namespace V = WinAffRepartitionParDiscipline;
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0100"));
  const std::uint32_t lettres = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0200"));
  const std::uint32_t orpheline = WinDiscipline::Unite().NumeroCourant();
  // Dupont (18 h) teaches Lettres; nobody teaches the other discipline.
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(dupont_));
  ASSERT_TRUE(WinProfesseur::ModifierDisciplineProfesseurCourant(lettres));
  WinProfesseur::Unite().Tampon()->QuotiteService = 1080;
  ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  // Makes a service for a discipline. With a teacher it is also attributed to him; with 0 it stays
  // without one and must show up among the unassigned time.
  const auto service = [&](std::uint32_t discipline, std::int32_t duree, std::uint32_t prof) {
    const std::uint32_t s = Service(duree);
    ASSERT_TRUE(SR::Unite().AllerA(s));
    ASSERT_TRUE(SR::ModifierDisciplineServiceRepartitionCourant(discipline));
    if (prof) {
      ASSERT_TRUE(SR::ModifierProfesseurServiceRepartitionCourant(prof));
      SR::Unite().Tampon()->EtatService = SR::Attribue;
      ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
    }
  };
  service(lettres, 1800, dupont_);   // 18 h in his discipline
  service(orpheline, 100, dupont_);  // 1 h outside: overtime
  service(orpheline, 150, 0);        // 1h30 nobody takes
  const V::TLignesDisciplines v = V::RemplirLignesDisciplines();
  // Four lines: the head line of Lettres, Dupont under it, the head line of the second discipline,
  // and a line without a teacher for the time nobody takes there.
  ASSERT_EQ(v.Lignes.size(), 4u);
  EXPECT_TRUE(v.Lignes[0].EstLigneDiscipline());
  EXPECT_EQ(v.Lignes[0].Discipline, lettres);
  EXPECT_EQ(v.Lignes[1].Professeur, dupont_);
  // The view is in minutes: 1800 gives 1080 in his discipline, and 100 gives 60 outside it. With a
  // quota of 1080, the 1080 + 60 minutes leave 60 of overtime and nothing unused.
  EXPECT_EQ(v.Lignes[1].HeuresDiscipline, 1080);
  EXPECT_EQ(v.Lignes[1].HeuresHorsDiscipline, 60);
  EXPECT_EQ(v.Lignes[1].HeuresSup, 60);
  EXPECT_EQ(v.Lignes[1].HeuresInutilisees, 0);
  // The discipline without a teacher of its own keeps its unassigned time.
  EXPECT_EQ(v.Lignes[2].Discipline, orpheline);
  EXPECT_TRUE(v.Lignes[2].EstLigneDiscipline());
  EXPECT_EQ(v.Lignes[2].HeuresHorsDiscipline, 90);
  EXPECT_TRUE(v.Lignes[3].SansProfesseur);
  EXPECT_EQ(v.Lignes[3].HeuresDiscipline, 90);
  // The 90 minutes nobody takes count twice over, in two different totals: as unassigned, and with
  // Dupont's 60 as time outside a discipline, 60 + 90 = 150. Apport is his quota of 1080.
  EXPECT_EQ(v.Totaux.NonAffectees, 90);
  EXPECT_EQ(v.Totaux.HorsDiscipline, 60 + 90);
  EXPECT_EQ(v.Totaux.Apport, 1080);
  EXPECT_EQ(V::TexteEcart(v.Lignes[0]).substr(0, 2), "- ");
  EXPECT_EQ(V::TexteEcart(v.Lignes[1]), "");
  // Dupont's services under their subtotals, after the total.
  const std::vector<V::TLigneService> services = V::RemplirLignesServices(dupont_);
  // One total, then a subtotal and a service for each of the two disciplines: 1 + 2 x 2 = 5 lines.
  // The total and the subtotals are not services; a subtotal is recognised by a Service of 0.
  // Durations here stay in hundredths of an hour, 1800 + 100 = 1900.
  ASSERT_EQ(services.size(), 5u);
  EXPECT_TRUE(services[0].EstTotal());
  EXPECT_EQ(services[0].Duree, 1900);
  EXPECT_EQ(services[1].Service, 0u);
  EXPECT_EQ(services[1].NomDiscipline, "L0100");
  EXPECT_NE(services[2].Service, 0u);
  EXPECT_EQ(services[3].NomDiscipline, "L0200");
  EXPECT_EQ(services[3].Duree, 100);
}

// A course running all year one of whose links (rooms aside) covers only
// part of it gives its services period by period, each over the period's
// weeks with what the course has then; a course whose links all cover the
// year, or only a room part of it, gives one service over the year.
TEST_F(RepartitionDesCours, ACourseWhoseResourcesChangeWithThePeriodsGivesAServicePerPeriod) {
  const std::uint32_t semestres = CalendrierDeTest("Semestres", 2);
  ASSERT_NE(semestres, 0u);
  ASSERT_TRUE(WinPeriode::CreerPeriode("S1", Semaines(1, 20), semestres));
  ASSERT_TRUE(WinPeriode::CreerPeriode("S2", Semaines(21, 52), semestres));
  // Puts a course on the two-period calendar and lets it run all year. Both matter: the calendar
  // gives the periods by which the services may be split.
  const auto surSemestres = [&](std::uint32_t cours) {
    ASSERT_TRUE(WinCours::Unite().AllerA(cours));
    WinCours::Unite().Tampon()->Calendrier = semestres;
    WinCours::Unite().Tampon()->DomainePotentiel = Annee();
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  };
  // c3: Martin all year, 6A the first half, 5B the second.
  const std::uint32_t c3 = Cours(WinCours::Enseignement);
  Duree(c3, 2);
  surSemestres(c3);
  Lier(c3, martin_, GProf);
  Lier(c3, e_.c6A, GClasse, Semaines(1, 20));
  Lier(c3, e_.c5B, GClasse, Semaines(21, 52));
  // c2 on the same calendar with a room the first half only.
  surSemestres(c2_);
  // A room over part of the year does not split the course: c2 has the same calendar as c3 and the
  // same partial weeks, but on a room, so it must still give one stretch covering the year.
  Lier(c2_, s2_, GSalle, Semaines(1, 20));
  struct Cas {
    std::uint32_t cours;
    std::vector<TSemaines> attendu;
  };
  for (const Cas& k : {Cas{c3, {Semaines(1, 20), Semaines(21, 52)}}, Cas{c2_, {Annee()}}}) {
    ASSERT_TRUE(WinCours::Unite().AllerA(k.cours));
    // Works on the current course and gives the weeks of the services it will have, in the order
    // of the periods. The size is checked before the loop, which indexes the expected list with
    // the same counter.
    const std::vector<TSemaines> w = SR::SemainesDesServicesDuCoursCourant();
    ASSERT_EQ(w.size(), k.attendu.size()) << k.cours;
    for (std::size_t i = 0; i < w.size(); ++i) EXPECT_TRUE(w[i] == k.attendu[i]) << k.cours << " " << i;
  }
  SR::MettreAJourRepartition();
  // Martin's two services of c3, one a period, with the class of each.
  std::vector<std::pair<std::vector<std::uint32_t>, TSemaines>> vus;
  std::int32_t total = 0;
  // The two links of c3 name the same teacher and are told apart by weeks and class. Each carries
  // a real share of the course's 100, neither nothing nor the whole.
  RK::Unite().Parcourir(0, [&] {
    const TRelationServiceRepartCours r = *RK::Unite().Tampon();
    if (r.Cours == c3) {
      EXPECT_EQ(r.Professeur, martin_);
      EXPECT_GT(r.DureeCours, 0);
      EXPECT_LT(r.DureeCours, 100);
      total += r.DureeCours;
      vus.emplace_back(RC::ClassesDuService(r.ServiceRepart), r.DomaineRelation);
    }
    return false;
  });
  ASSERT_EQ(vus.size(), 2u);
  std::sort(vus.begin(), vus.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::uint32_t> un{e_.c6A}, deux{e_.c5B};
  // The list was sorted by class number, and which of 6A and 5B comes first depends on how they
  // were numbered, so the expected order is chosen here instead of assumed.
  if (e_.c5B < e_.c6A) std::swap(un, deux);
  EXPECT_EQ(vus[0].first, un);
  EXPECT_EQ(vus[1].first, deux);
  for (const auto& v : vus)
    EXPECT_TRUE(v.second == (v.first == std::vector<std::uint32_t>{e_.c6A} ? Semaines(1, 20) : Semaines(21, 52)));
  // The two halves share the course's hour, counted once over the year.
  EXPECT_NEAR(total, 100, 1);
  // c2 keeps its one service over the year.
  std::uint32_t liensC2 = 0;
  RK::Unite().Parcourir(0, [&] {
    liensC2 += RK::Unite().Tampon()->Cours == c2_;
    return false;
  });
  EXPECT_EQ(liensC2, 1u);
  // Brought in line again with nothing changed: every record as it was.
  const auto avant = Enregistrements();
  SR::MettreAJourRepartition();
  EXPECT_EQ(Enregistrements(), avant);
}

// A course made period by period whose services of one teacher are alike
// over the periods: they join into one service whose course link spans the
// year; brought in line again and again, each period's share finds that
// link and nothing changes (each run used to pair the joined link with one
// period, cut its time to that period's and make new services for the
// others).
TEST_F(RepartitionDesCours, PeriodsJoinedIntoOneServiceStayJoinedWhenBroughtInLine) {
  const std::uint32_t semestres = CalendrierDeTest("Semestres", 2);
  ASSERT_NE(semestres, 0u);
  ASSERT_TRUE(WinPeriode::CreerPeriode("S1", Semaines(1, 20), semestres));
  ASSERT_TRUE(WinPeriode::CreerPeriode("S2", Semaines(21, 52), semestres));
  // c4: Martin and 6A all year, Dupont the first half only.
  const std::uint32_t c4 = Cours(WinCours::Enseignement);
  Duree(c4, 2);
  ASSERT_TRUE(WinCours::Unite().AllerA(c4));
  WinCours::Unite().Tampon()->Calendrier = semestres;
  WinCours::Unite().Tampon()->DomainePotentiel = Annee();
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  Lier(c4, martin_, GProf);
  // This partial link is what splits c4 into two periods. Martin's services are then the same in
  // both, with the same class, so they can be joined; Dupont has one in the first period alone.
  Lier(c4, dupont_, GProf, Semaines(1, 20));
  Lier(c4, e_.c6A, GClasse);
  // Returns the links of c4 for one teacher as copies, so the service of each can be read
  // afterwards without the walk being in progress.
  const auto liensDe = [&](std::uint32_t prof) {
    std::vector<TRelationServiceRepartCours> v;
    RK::Unite().Parcourir(0, [&] {
      const TRelationServiceRepartCours r = *RK::Unite().Tampon();
      if (r.Cours == c4 && r.Professeur == prof) v.push_back(r);
      return false;
    });
    return v;
  };
  SR::MettreAJourRepartition();
  // The reference is the state after the first build, with the periods already joined. Several
  // runs follow because a fault here could build up from run to run and not show at the first.
  const auto avant = Enregistrements();
  for (int fois = 1; fois <= 3; ++fois) {
    SR::MettreAJourRepartition();
    EXPECT_TRUE(Enregistrements() == avant) << "brought in line " << fois << " times";
  }
  // Martin's hour over the year in one link; Dupont's share of the first half.
  const auto martin = liensDe(martin_);
  ASSERT_EQ(martin.size(), 1u);
  EXPECT_TRUE(martin[0].DomaineRelation == Annee());
  // The shares of the two periods add up to the course's hour, within 1 for rounding. The service
  // lasts exactly as long as this one link, so no other time has been added to it.
  EXPECT_NEAR(martin[0].DureeCours, 100, 1);
  EXPECT_EQ(Lu(martin[0].ServiceRepart).DureeService, martin[0].DureeCours);
  const auto dupont = liensDe(dupont_);
  ASSERT_EQ(dupont.size(), 1u);
  EXPECT_TRUE(dupont[0].DomaineRelation == Semaines(1, 20));
}

// The check of the services' durations, correcting: a wrong duration has
// the services built again from the courses, not deleted.
TEST_F(RepartitionDesCours, AWrongDurationHasTheServicesBuiltAgainFromTheCourses) {
  SR::MettreAJourRepartition();
  // Services are listed by course and duration, without their numbers, and sorted: a rebuild may
  // number or order the services differently and still be right.
  const auto durees = [] {
    std::vector<std::pair<std::uint32_t, std::int32_t>> v;
    RK::Unite().Parcourir(0, [&] {
      v.emplace_back(RK::Unite().Tampon()->Cours, Lu(RK::Unite().Tampon()->ServiceRepart).DureeService);
      return false;
    });
    std::sort(v.begin(), v.end());
    return v;
  };
  const auto avant = durees();
  // An empty list would make the comparison after the correction pass without proving anything.
  ASSERT_FALSE(avant.empty());
  EXPECT_TRUE(SR::VerifierDureesServicesRepartition(false, false));
  ASSERT_TRUE(SR::Unite().AllerA(1));
  SR::Unite().Tampon()->DureeService = -50;
  ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  // This call reports the wrong duration without touching it: the next one, which corrects, still
  // finds the fault and so returns false as well. Its result tells what was found and not whether
  // it was repaired.
  EXPECT_FALSE(SR::VerifierDureesServicesRepartition(false, false));
  EXPECT_FALSE(SR::VerifierDureesServicesRepartition(true, false));
  EXPECT_EQ(durees(), avant);
  // A new check after the correction is what shows the repair, with the durations equal to those
  // of the first build and not -50.
  EXPECT_TRUE(SR::VerifierDureesServicesRepartition(false, false));
}

}  // namespace
}  // namespace zem::tests

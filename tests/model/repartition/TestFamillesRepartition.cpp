// Families of distribution services: attaching heads under another's head,
// detaching children and course links, and the grid's commands built on
// them (grouping for one teacher, splitting, taking out of a group, giving
// a discipline).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/repartition/WinAffRepartition.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/services/WinRelationServicesRepartition.h"
#include "model/repartition/WinServiceRepartitionFamilles.h"
#include "model/BaseDeTest.h"
#include "model/CoursDeTest.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace SR = WinServiceRepartition;
namespace RF = WinRelationServicesRepartition;
namespace RC = WinRelationServiceRepartClasse;
namespace RK = WinRelationServiceRepartCours;
namespace AR = WinAffRepartition;

class FamillesRepartition : public EcoleAvecCours {
 protected:
  // A head service of a duration (hours x 100) with a wished teacher.
  std::uint32_t Service(std::int32_t duree, std::uint32_t souhaite = 0) {
    EXPECT_TRUE(SR::CreerServiceRepartition(true, 0, maths_));
    const std::uint32_t s = SR::Unite().NumeroCourant();
    SR::Unite().Tampon()->DureeService = duree;
    SR::Unite().Tampon()->ProfInitial = souhaite;
    EXPECT_TRUE(Xi::Modifier(SR::Unite().Handle()));
    return s;
  }
  static TServiceRepartition Lu(std::uint32_t n) {
    TServiceRepartition s{};
    EXPECT_TRUE(SR::Unite().CopierArticle(n, &s)) << n;
    return s;
  }
  static void Etat(std::uint32_t s, std::uint8_t etat, std::uint32_t professeur) {
    ASSERT_TRUE(SR::Unite().AllerA(s));
    SR::Unite().Tampon()->EtatService = etat;
    SR::Unite().Tampon()->Professeur = professeur;
    ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  }
  // `s` attached under `cible`'s family; the head it gives back.
  static std::uint32_t Attacher(std::uint32_t s, std::uint32_t cible) {
    EXPECT_TRUE(SR::Unite().AllerA(s));
    EXPECT_TRUE(SR::RattacherServiceCourantA(0, cible, true));
    return cible;
  }
  static std::vector<std::uint32_t> Fils(std::uint32_t pere) {
    std::vector<std::uint32_t> v;
    RF::ParcourirFilsDuService(pere, [&] {
      v.push_back(SR::Unite().NumeroCourant());
      return false;
    });
    std::sort(v.begin(), v.end());
    return v;
  }
  // A head, its count, duration and children agree with the family links.
  static void FamilleCoherente(std::uint32_t tete, std::int32_t duree, std::vector<std::uint32_t> fils) {
    std::sort(fils.begin(), fils.end());
    const TServiceRepartition t = Lu(tete);
    EXPECT_TRUE(t.EstPere);
    EXPECT_EQ(t.NombreDeFils, fils.size());
    EXPECT_EQ(t.DureeService, duree);
    EXPECT_EQ(Fils(tete), fils);
    std::int32_t somme = 0;
    for (std::uint32_t f : fils) {
      const TServiceRepartition x = Lu(f);
      EXPECT_FALSE(x.EstPere) << f;
      EXPECT_EQ(x.ServicePere, tete) << f;
      EXPECT_EQ(x.Professeur, 0u) << f;
      EXPECT_EQ(x.ProfInitial, 0u) << f;
      somme += x.DureeService;
    }
    EXPECT_EQ(somme, duree);
  }
  static bool EstTeteSeule(std::uint32_t s) {
    const TServiceRepartition x = Lu(s);
    return x.EstPere && x.ServicePere == s && x.NombreDeFils == 0 && RF::PereDuService(s) == s;
  }
};

TEST_F(FamillesRepartition, ThreeHoursFourHoursAndTwoHoursMakeOneFamilyOfNine) {
  const std::uint32_t a = Service(300, dupont_), b = Service(400, dupont_), c = Service(200, martin_);
  const std::uint32_t n = Attacher(b, a);
  ASSERT_NE(n, a);
  ASSERT_NE(n, b);
  FamilleCoherente(n, 700, {a, b});
  EXPECT_EQ(Lu(n).Matiere, 0u);
  EXPECT_EQ(Lu(n).ProfInitial, dupont_) << "both wish Dupont: the family keeps him";
  // Attached to a child of the family: it joins that child's head.
  EXPECT_EQ(Attacher(c, a), n);
  FamilleCoherente(n, 900, {a, b, c});
  EXPECT_EQ(Lu(n).ProfInitial, 0u) << "Martin wished for C: the family's wish no longer holds";
  EXPECT_EQ(SR::Unite().Nombre(), 4u);
}

TEST_F(FamillesRepartition, ALockedHeadMovedWholeLocksItsTargetToItsTeacher) {
  struct Cas {
    std::uint8_t etatCible, etatMobile;
    std::uint8_t etatAttendu;
    bool profMartin;  // the family's proposed teacher is Martin
  };
  const Cas cas[] = {
      {SR::NonAttribue, SR::VerrouilleRepart, SR::VerrouilleRepart, true},
      {SR::Attribue, SR::VerrouilleRepart, SR::VerrouilleRepart, true},
      {SR::Attribue, SR::Attribue, SR::Attribue, false},  // its teacher cleared
      {SR::VerrouilleRepart, SR::VerrouilleRepart, SR::VerrouilleRepart, false},  // kept as it was
  };
  for (const Cas& k : cas) {
    const std::uint32_t a = Service(300), b = Service(400);
    Etat(a, k.etatCible, dupont_);
    Etat(b, k.etatMobile, martin_);
    const std::uint32_t n = Attacher(b, a);
    const TServiceRepartition t = Lu(n);
    EXPECT_EQ(t.EtatService, k.etatAttendu) << int(k.etatCible) << " " << int(k.etatMobile);
    const std::uint32_t attendu =
        k.profMartin ? martin_ : (k.etatCible == SR::VerrouilleRepart ? dupont_ : 0u);
    EXPECT_EQ(t.Professeur, attendu) << int(k.etatCible) << " " << int(k.etatMobile);
  }
}

TEST_F(FamillesRepartition, DetachingChildrenGivesThemTheParentsStateAndDeletesAParentLeftAlone) {
  const std::uint32_t a = Service(300), b = Service(400), c = Service(200);
  std::uint32_t n = Attacher(b, a);
  Attacher(c, n);
  Etat(n, SR::Attribue, dupont_);
  // One of three leaves: the family keeps two.
  ASSERT_TRUE(SR::Unite().AllerA(b));
  std::uint32_t precedent = 0;
  ASSERT_TRUE(SR::DetacherServiceCourant(0, precedent));
  EXPECT_EQ(precedent, n);
  EXPECT_TRUE(EstTeteSeule(b));
  EXPECT_EQ(Lu(b).EtatService, SR::Attribue);
  EXPECT_EQ(Lu(b).Professeur, dupont_);
  EXPECT_EQ(Lu(b).DureeService, 400);
  FamilleCoherente(n, 500, {a, c});
  // Taking A out of the group takes the last child out too: no group of one.
  AR::EnleverDuRegroupement({a});
  EXPECT_FALSE(SR::ExisteServiceRepartition(n));
  for (std::uint32_t s : {a, b, c}) EXPECT_TRUE(EstTeteSeule(s)) << s;
  EXPECT_EQ(Lu(a).DureeService, 300);
  EXPECT_EQ(Lu(c).DureeService, 200);
  EXPECT_EQ(RF::Unite().Nombre(), 0u);
  // Detaching a head that has no parent does nothing.
  ASSERT_TRUE(SR::Unite().AllerA(a));
  EXPECT_FALSE(SR::DetacherServiceCourant(0, precedent));
}

TEST_F(FamillesRepartition, DetachingACourseLinkMakesAServiceOfItsOwnWithTheClasses) {
  const std::uint32_t s = Service(300, dupont_);
  Etat(s, SR::Attribue, dupont_);
  ASSERT_TRUE(RC::CreerRelation(s, e_.c6A));
  ASSERT_TRUE(RK::CreerRelation(s, c1_, 100, dupont_, 0, Annee()));
  const std::uint32_t l1 = RK::Unite().NumeroCourant();
  ASSERT_TRUE(RK::CreerRelation(s, c2_, 200, dupont_, 0, Annee()));
  const std::uint32_t l2 = RK::Unite().NumeroCourant();
  ASSERT_TRUE(SR::Unite().AllerA(s));
  std::uint32_t precedent = 0;
  ASSERT_TRUE(SR::DetacherServiceCourant(l1, precedent));
  const std::uint32_t m = SR::Unite().NumeroCourant();
  ASSERT_NE(m, s);
  EXPECT_TRUE(EstTeteSeule(m));
  EXPECT_EQ(Lu(m).DureeService, 100);
  EXPECT_EQ(Lu(m).EtatService, SR::Attribue);
  EXPECT_EQ(Lu(m).Professeur, dupont_);
  EXPECT_EQ(RC::ClassesDuService(m), std::vector<std::uint32_t>{e_.c6A});
  EXPECT_EQ(Lu(s).DureeService, 200);
  TRelationServiceRepartCours k{};
  ASSERT_TRUE(RK::Unite().CopierArticle(l1, &k));
  EXPECT_EQ(k.ServiceRepart, m);
  // The last link carries the whole service: detaching it with the
  // teachers cleared only clears them.
  ASSERT_TRUE(SR::Unite().AllerA(s));
  std::uint32_t aucun = 0;
  ASSERT_TRUE(SR::RattacherServiceCourantA(l2, aucun, true));
  EXPECT_EQ(aucun, s);
  EXPECT_EQ(Lu(s).ProfInitial, 0u);
  EXPECT_EQ(Lu(s).Professeur, 0u);
  EXPECT_EQ(SR::Unite().Nombre(), 2u);
}

TEST_F(FamillesRepartition, GroupingForOneTeacherGathersEveryChildUnderOneHead) {
  const std::uint32_t a = Service(300), b = Service(400), c = Service(200), d = Service(100);
  const std::uint32_t g = Attacher(b, a);  // a group already
  AR::RegrouperPourUnProfesseur({c, g, d});
  // The first selected head by number (c) takes the others: g brings its two.
  const std::uint32_t tete = RF::PereDuService(c);
  FamilleCoherente(tete, 1000, {a, b, c, d});
  EXPECT_FALSE(SR::ExisteServiceRepartition(g));
  EXPECT_EQ(AR::EtatSelection({a, b, c, d}).Enlever, true);
  // Splitting the group takes every child out; a service without children
  // is given back for its courses to be chosen.
  const std::uint32_t e = Service(150);
  EXPECT_EQ(AR::RepartirSurPlusieursProfesseurs({tete, e}), std::vector<std::uint32_t>{e});
  EXPECT_FALSE(SR::ExisteServiceRepartition(tete));
  for (std::uint32_t s : {a, b, c, d, e}) EXPECT_TRUE(EstTeteSeule(s)) << s;
  EXPECT_EQ(RF::Unite().Nombre(), 0u);
}

TEST_F(FamillesRepartition, SplittingChosenCoursesGroupsThemApartFromTheRest) {
  const std::uint32_t s = Service(600, dupont_);
  ASSERT_TRUE(RK::CreerRelation(s, c1_, 100, dupont_, 0, Annee()));
  const std::uint32_t l1 = RK::Unite().NumeroCourant();
  // Martin's course stays apart from Dupont's in the group (alike
  // children would be one).
  ASSERT_TRUE(RK::CreerRelation(s, c2_, 200, martin_, 0, Annee()));
  const std::uint32_t l2 = RK::Unite().NumeroCourant();
  const std::uint32_t c3 = Cours(WinCours::Enseignement);
  ASSERT_TRUE(RK::CreerRelation(s, c3, 300, dupont_, 0, Annee()));
  EXPECT_EQ(AR::LiensCoursDuService(s).size(), 3u);
  AR::RepartirCours({l1, l2});
  // The two chosen courses form a group of 3h; the service keeps 3h.
  EXPECT_EQ(Lu(s).DureeService, 300);
  EXPECT_TRUE(EstTeteSeule(s));
  TRelationServiceRepartCours k1{}, k2{};
  ASSERT_TRUE(RK::Unite().CopierArticle(l1, &k1));
  ASSERT_TRUE(RK::Unite().CopierArticle(l2, &k2));
  ASSERT_NE(k1.ServiceRepart, s);
  ASSERT_NE(k2.ServiceRepart, s);
  const std::uint32_t tete = RF::PereDuService(k1.ServiceRepart);
  EXPECT_EQ(RF::PereDuService(k2.ServiceRepart), tete);
  FamilleCoherente(tete, 300, {k1.ServiceRepart, k2.ServiceRepart});
  // Nothing chosen: nothing changes.
  const std::uint32_t avant = SR::Unite().Nombre();
  AR::RepartirCours({});
  EXPECT_EQ(SR::Unite().Nombre(), avant);
}

TEST_F(FamillesRepartition, ADisciplineGoesToTheFreeServicesTheirChildrenAndTheirCourses) {
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t maths = WinDiscipline::Unite().NumeroCourant();
  const std::uint32_t defaut = WinDiscipline::NumeroDisciplineParDefaut();
  const std::uint32_t a = Service(300), b = Service(400), v = Service(200);
  ASSERT_TRUE(RK::CreerRelation(a, c1_, 300, dupont_, 0, Annee()));
  ASSERT_TRUE(RK::CreerRelation(v, c2_, 200, dupont_, 0, Annee()));
  const std::uint32_t g = Attacher(b, a);
  Etat(v, SR::VerrouilleRepart, dupont_);
  AR::AffecterDisciplineServices({g, v}, maths);
  for (std::uint32_t s : {g, a, b}) EXPECT_EQ(Lu(s).Discipline, maths) << s;
  EXPECT_EQ(WinCours::Unite().Valeur(c1_, &TCours::Discipline), maths);
  EXPECT_NE(Lu(v).Discipline, maths) << "a locked service keeps its discipline";
  EXPECT_NE(WinCours::Unite().Valeur(c2_, &TCours::Discipline), maths);
  // The default discipline clears the mark of the discipline's teacher.
  for (std::uint32_t s : {g, a}) {
    ASSERT_TRUE(SR::Unite().AllerA(s));
    SR::Unite().Tampon()->ProfDeLaDiscipline = true;
    ASSERT_TRUE(Xi::Modifier(SR::Unite().Handle()));
  }
  AR::AffecterDisciplineServices({g}, defaut);
  for (std::uint32_t s : {g, a}) {
    EXPECT_EQ(Lu(s).Discipline, defaut) << s;
    EXPECT_FALSE(Lu(s).ProfDeLaDiscipline) << s;
  }
}

// Alike children of one family (same subject, classes and teacher of their
// courses, other courses) are one: the second attached joins the first, and
// a family left with one child is that child, as a head with the family's
// values. Unalike children, or the same course in the same weeks, stay apart.
TEST_F(FamillesRepartition, AlikeChildrenOfAFamilyMerge) {
  struct Cas {
    const char* nom;
    std::uint32_t profB, classeB, coursB;  // coursB 0: the same course as A
    bool fusion;
  };
  const std::uint32_t c3 = Cours(WinCours::Enseignement);
  const Cas cas[] = {
      {"alike", dupont_, e_.c6A, c2_, true},
      {"another teacher", martin_, e_.c6A, c2_, false},
      {"another class", dupont_, e_.c5B, c2_, false},
      {"the same course in the same weeks", dupont_, e_.c6A, 0, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    for (const char* t : {RK::NomTable, RC::NomTable, RF::NomTable, SR::NomTable}) {
      TUniteTable& u = *UniteTable::Trouver(t);
      u.Parcourir(0, [&] {
        u.SupprimerCourant(true);
        return false;
      });
    }
    // A (Dupont, 6A, c1, 3h) and B (4h), each wished for another teacher,
    // so that they are not alike as heads; C (Martin, 5B, c3, 2h).
    const std::uint32_t a = Service(300, dupont_), b = Service(400, martin_), c = Service(200, martin_);
    ASSERT_TRUE(RC::CreerRelation(a, e_.c6A));
    ASSERT_TRUE(RK::CreerRelation(a, c1_, 300, dupont_, 0, Annee()));
    ASSERT_TRUE(RC::CreerRelation(b, k.classeB));
    ASSERT_TRUE(RK::CreerRelation(b, k.coursB ? k.coursB : c1_, 400, k.profB, 0, Annee()));
    ASSERT_TRUE(RC::CreerRelation(c, e_.c5B));
    ASSERT_TRUE(RK::CreerRelation(c, c3, 200, martin_, 0, Annee()));
    const std::uint32_t n = Attacher(c, a);
    FamilleCoherente(n, 500, {a, c});
    const std::uint32_t souhaite = Lu(n).ProfInitial;
    EXPECT_EQ(Attacher(b, a), n);
    if (k.fusion) {
      // B, attached, takes A's course: A goes.
      EXPECT_FALSE(SR::ExisteServiceRepartition(a));
      FamilleCoherente(n, 900, {b, c});
      EXPECT_EQ(Lu(b).DureeService, 700);
      ASSERT_TRUE(SR::Unite().AllerA(b));
      std::vector<std::uint32_t> cours{c1_, c2_};
      std::sort(cours.begin(), cours.end());
      EXPECT_EQ(SR::CoursDuServiceCourant(), cours);
      EXPECT_EQ(Lu(n).ProfInitial, souhaite);
      // C taken out: B is the family's one child (taking a child out
      // leaves the family as it is).
      ASSERT_TRUE(SR::Unite().AllerA(c));
      std::uint32_t precedent = 0;
      ASSERT_TRUE(SR::DetacherServiceCourant(0, precedent));
      FamilleCoherente(n, 700, {b});
      EXPECT_TRUE(EstTeteSeule(c));
    } else {
      FamilleCoherente(n, 900, {a, b, c});
    }
  }
}

// A family whose second child joins the first is left with one child: that
// child becomes the head, keeping its own subject and the family's values.
TEST_F(FamillesRepartition, AFamilyLeftWithOneAlikeChildIsThatChild) {
  const std::uint32_t a = Service(300, dupont_), b = Service(400, martin_);
  ASSERT_TRUE(RC::CreerRelation(a, e_.c6A));
  ASSERT_TRUE(RK::CreerRelation(a, c1_, 300, dupont_, 0, Annee()));
  ASSERT_TRUE(RC::CreerRelation(b, e_.c6A));
  ASSERT_TRUE(RK::CreerRelation(b, c2_, 400, dupont_, 0, Annee()));
  Etat(a, SR::VerrouilleRepart, dupont_);
  ASSERT_TRUE(SR::Unite().AllerA(b));
  std::uint32_t cible = a;
  ASSERT_TRUE(SR::RattacherServiceCourantA(0, cible, true));
  EXPECT_EQ(SR::Unite().Nombre(), 1u);
  EXPECT_EQ(RF::Unite().Nombre(), 0u);
  ASSERT_TRUE(SR::ExisteServiceRepartition(b));
  EXPECT_TRUE(EstTeteSeule(b));
  const TServiceRepartition x = Lu(b);
  EXPECT_EQ(x.DureeService, 700);
  EXPECT_EQ(x.Matiere, maths_);
  // The family took A's lock and teacher when it was made.
  EXPECT_EQ(x.EtatService, SR::VerrouilleRepart);
  EXPECT_EQ(x.Professeur, dupont_);
  EXPECT_EQ(RK::NombreDeCoursDuService(b), 2u);
}

}  // namespace
}  // namespace zem::tests

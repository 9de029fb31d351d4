// Changing a course's resources over weeks: the course split on those weeks
// and joined back, nothing lost, every table's check holding; the calendar,
// several-occurrence resources, groups of a removed class, parents and
// children, and the refusals that callers count.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/repartition/CoursRepartisDeTest.h"
#include "model/repartition/WinRepar.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {
namespace {

namespace L = WinRelationCoursRessource;
namespace SR = WinServiceRepartition;
using TSemaines = TypeDomaineHebdomadaire;
using TRefus = SR::TRefusRemplacement;
// (genre, resource) -> the weeks of each of its links, in link order.
using TLiens = std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TSemaines>>;

class RemplacerRessource : public CoursRepartisDeTest {
 protected:
  void SetUp() override {
    CoursRepartisDeTest::SetUp();
    Preparer({{1, 5}, {6, 10}, {11, 19}, {20, 29}, {30, 40}, {41, 52}});
  }

  // The links of a course by resource.
  static TLiens Liens(std::uint32_t cours) {
    TLiens liens;
    for (std::uint32_t n : L::RelationsDuCours(cours)) {
      TRelationCoursRessource l{};
      L::Unite().CopierArticle(n, &l);
      liens[{l.GenreRessource, l.Ressource}].push_back(l.DomaineRelation * WinDomaine::SemainesAnneeScolaire());
    }
    return liens;
  }
  // The teaching courses of the base.
  static std::vector<std::uint32_t> TousLesCours() {
    std::vector<std::uint32_t> cours;
    WinCours::Unite().Parcourir(0, [&] {
      cours.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
    return cours;
  }
  // The weeks a resource takes part in the courses of the base, each link
  // within its course's weeks.
  static TSemaines SemainesDe(std::uint8_t genre, std::uint32_t ressource) {
    TSemaines s;
    for (std::uint32_t c : TousLesCours())
      for (std::uint32_t n : L::RelationsDuCours(c, genre)) {
        TRelationCoursRessource l{};
        L::Unite().CopierArticle(n, &l);
        if (l.Ressource == ressource) s += l.DomaineRelation * Potentiel(c);
      }
    return s;
  }
  // A parent course of 5B with Dupont, distributed, and its child of Dupont.
  std::uint32_t PereDeDupont(std::uint32_t& fils) {
    const std::uint32_t pere = NouveauCours();
    Lier(pere, dupont_, L::Professeur);
    Lier(pere, e_.c5B, L::Classe);
    fils = NouveauCours();
    Filiation(pere, fils);
    Lier(fils, dupont_, L::Professeur);
    Fixer(pere, &TCours::ModeRepartition, std::uint8_t{1});
    return pere;
  }
  static TSemaines Potentiel(std::uint32_t cours) {
    return WinCours::Unite().Valeur(cours, &TCours::DomainePotentiel) * WinDomaine::SemainesAnneeScolaire();
  }
  SR::TRemplacement Remplacer(std::uint32_t cours, std::uint8_t genre, std::uint32_t ancienne,
                              std::uint32_t nouvelle, const TSemaines& semaines,
                              std::uint32_t occurrence = 1) {
    EXPECT_TRUE(WinCours::AllerAuCours(cours));
    return SR::RemplacerRessourceDuCours(genre, ancienne, occurrence, nouvelle,
                                         WinCours::PlaceNonPlace(), semaines, false);
  }
  // A course of 6A with Dupont and room S1 over the year.
  std::uint32_t CoursDe6A() {
    const std::uint32_t c = NouveauCours();
    Lier(c, e_.c6A, L::Classe);
    Lier(c, dupont_, L::Professeur);
    Lier(c, s1_, L::Salle);
    return c;
  }
};

// A teacher replaced over some weeks teaches those weeks and the old one
// the others (the course split, its parts joined again where the course
// table allows one course to hold both); replaced back, the course is one
// again with its links as they were. Over every week, the link changes in
// place.
TEST_F(RemplacerRessource, ATeacherReplacedOverSomeWeeksSplitsTheCourseAndIsJoinedBack) {
  const std::uint32_t c = CoursDe6A();
  const TLiens avant = Liens(c);

  const SR::TRemplacement r = Remplacer(c, L::Professeur, dupont_, martin_, Semaines(11, 19));
  ASSERT_TRUE(r.Fait);
  EXPECT_EQ(r.Refus, TRefus::Aucun);
  EXPECT_EQ(SemainesDe(L::Professeur, martin_), Semaines(11, 19));
  EXPECT_EQ(SemainesDe(L::Professeur, dupont_), annee_ - Semaines(11, 19));
  EXPECT_EQ(SemainesDe(L::Classe, e_.c6A), annee_);
  EXPECT_EQ(SemainesDe(L::Salle, s1_), annee_);
  ASSERT_TRUE(L::ExisteRelation(r.Relation));
  EXPECT_EQ(L::RessourceRelation(r.Relation), martin_);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // Back again: one course over the year, the links as they were.
  ASSERT_TRUE(Remplacer(L::Unite().Valeur(r.Relation, &TRelationCoursRessource::Cours),
                        L::Professeur, martin_, dupont_, Semaines(11, 19))
                  .Fait);
  std::vector<std::uint32_t> cours = TousLesCours();
  ASSERT_EQ(cours.size(), 1u);
  EXPECT_EQ(Potentiel(cours[0]), annee_);
  EXPECT_EQ(Liens(cours[0]), avant);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // Over every week the link takes the new teacher: still one course.
  const std::uint32_t un = cours[0];
  ASSERT_TRUE(Remplacer(un, L::Professeur, dupont_, martin_, Semaines(1, 52)).Fait);
  ASSERT_EQ(TousLesCours(), std::vector<std::uint32_t>{un});
  EXPECT_EQ(Liens(un).count({L::Professeur, martin_}), 1u);
  EXPECT_EQ(Liens(un).count({L::Professeur, dupont_}), 0u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// The open grids are told of the course taken out before its resources
// change, and drawn again after.
TEST_F(RemplacerRessource, TheGridsTakeTheCourseOutAndDrawItAgain) {
  const std::uint32_t c = CoursDe6A();
  std::vector<std::pair<std::uint32_t, bool>> dits;
  WinRepar::ServicesGrilles.ActualiserCoursDansGrilles = [&](std::uint32_t cours, bool afficher) {
    // Told out before the change, back in after it.
    EXPECT_EQ(Liens(c).count({L::Professeur, martin_}), afficher ? 1u : 0u);
    dits.emplace_back(cours, afficher);
  };
  ASSERT_TRUE(Remplacer(c, L::Professeur, dupont_, martin_, Semaines(1, 52)).Fait);
  WinRepar::ServicesGrilles = {};
  EXPECT_EQ(dits, (std::vector<std::pair<std::uint32_t, bool>>{{c, false}, {c, true}}));
}

// A room, a part or a class deleted leaves each of its teaching courses as
// the course screens take a resource off: each course it leaves has its
// sort keys computed again, and nothing but the resource goes.
TEST_F(RemplacerRessource, ADeletedResourceLeavesItsCoursesAsTheScreensTakeItOff) {
  const struct {
    const char* cas;
    std::uint8_t genre;
    std::uint32_t ressource;
    std::function<bool(std::uint32_t)> supprimer;
  } cas[] = {
      {"room", L::Salle, s1_, [](std::uint32_t n) { return WinSalle::SupprimerSalle(n, false); }},
      {"part", L::PartieDeClasse, e_.anglais,
       [](std::uint32_t n) { return WinPartieDeClasse::SupprimerPartieDeClasse(n, false); }},
      {"class", L::Classe, e_.c6A,
       [](std::uint32_t n) { return WinClasse::SupprimerClasse(n, false); }},
  };
  const auto avant = WinAffDomaine::Services.CalculerClesTriCoursCourant;
  for (const auto& k : cas) {
    SCOPED_TRACE(k.cas);
    // Over the year, and over some weeks of a course of Dupont.
    const std::uint32_t c = NouveauCours();
    Lier(c, dupont_, L::Professeur);
    Lier(c, k.ressource, k.genre);
    const std::uint32_t d = NouveauCours();
    Lier(d, dupont_, L::Professeur);
    Lier(d, k.ressource, k.genre, Semaines(1, 10));
    std::vector<std::uint32_t> cles;
    WinAffDomaine::Services.CalculerClesTriCoursCourant = [&] {
      cles.push_back(WinCours::Unite().NumeroCourant());
    };
    const bool supprimee = k.supprimer(k.ressource);
    WinAffDomaine::Services.CalculerClesTriCoursCourant = avant;
    ASSERT_TRUE(supprimee);
    EXPECT_EQ(SemainesDe(k.genre, k.ressource), TSemaines{});
    EXPECT_NE(std::find(cles.begin(), cles.end(), c), cles.end());
    EXPECT_NE(std::find(cles.begin(), cles.end(), d), cles.end());
    EXPECT_EQ(Liens(c).count({L::Professeur, dupont_}), 1u);
    EXPECT_EQ(Liens(d).count({L::Professeur, dupont_}), 1u);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

// The precisions of a replaced teacher's link follow the new teacher; those
// naming a replaced class follow the new class.
TEST_F(RemplacerRessource, PrecisionsFollowTheResourceThatReplacesTheOneTheyName) {
  const std::uint32_t c = CoursDe6A();
  Lier(c, martin_, L::Professeur);
  Lier(c, e_.c5B, L::Classe);
  ASSERT_TRUE(L::AllerALaRelationDuCours(c, L::Professeur, dupont_));
  const std::uint32_t lienDupont = L::Unite().NumeroCourant();
  ASSERT_TRUE(WinPrecision::CreerPrecision(lienDupont, c, dupont_, e_.c5B, L::Classe));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Durand", "B"));
  const std::uint32_t durand = WinProfesseur::Unite().NumeroCourant();

  ASSERT_TRUE(Remplacer(c, L::Professeur, dupont_, durand, Semaines(1, 52)).Fait);
  std::vector<WinRelationCoursRessource::TPrecisionDeLien> p = WinPrecision::PrecisionsDe(c, L::Classe, e_.c5B);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Relation, lienDupont);
  EXPECT_EQ(WinPrecision::Unite().Valeur(p[0].Numero, &TPrecision::Professeur), durand);

  // The class the precision names replaced: the precision names the new one.
  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t c4 = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(Remplacer(c, L::Classe, e_.c5B, c4, Semaines(1, 52)).Fait);
  EXPECT_TRUE(WinPrecision::PrecisionsDe(c, L::Classe, e_.c5B).empty());
  EXPECT_EQ(WinPrecision::PrecisionsDe(c, L::Classe, c4).size(), 1u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // Removed without a new class: its precisions go with the link.
  ASSERT_TRUE(Remplacer(c, L::Classe, c4, 0, Semaines(1, 52)).Fait);
  EXPECT_TRUE(WinPrecision::PrecisionsDe(c, L::Classe, c4).empty());
  EXPECT_EQ(Liens(c).count({L::Classe, c4}), 0u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// Removing a class for all its weeks with its groups takes out the class
// link and every group of the course made of the class.
TEST_F(RemplacerRessource, AClassRemovedWithItsGroupsTakesOutTheGroupsItIsPartOf) {
  const std::uint32_t c = NouveauCours();
  Lier(c, dupont_, L::Professeur);
  Lier(c, e_.c5B, L::Classe);
  Lier(c, e_.anglais, L::PartieDeClasse);
  Lier(c, e_.euro, L::Groupe);  // 5B and Anglais
  ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  SR::RetirerRessourceDuCoursAvecGroupes({Semaines(1, 52), L::Classe, e_.c5B});
  const TLiens liens = Liens(c);
  EXPECT_EQ(liens.count({L::Classe, e_.c5B}), 0u);
  EXPECT_EQ(liens.count({L::Groupe, e_.euro}), 0u);
  EXPECT_EQ(liens.count({L::PartieDeClasse, e_.anglais}), 1u);
  EXPECT_EQ(liens.count({L::Professeur, dupont_}), 1u);
  EXPECT_EQ(TousLesCours(), std::vector<std::uint32_t>{c});
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A class of another calendar moves the course and every link onto that
// calendar's periods.
TEST_F(RemplacerRessource, AClassOfAnotherCalendarMovesTheCourseOntoItsPeriods) {
  const std::uint32_t semestres = CalendrierDeTest("Semestres", 2);
  ASSERT_NE(semestres, 0u);
  ASSERT_TRUE(WinPeriode::CreerPeriode("S1", Semaines(1, 19), semestres));
  ASSERT_TRUE(WinPeriode::CreerPeriode("S2", Semaines(20, fin_), semestres));
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c5B));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(semestres));

  const std::uint32_t c = NouveauCours();
  Fixer(c, &TCours::DomainePotentiel, Semaines(1, 10));
  Lier(c, dupont_, L::Professeur, Semaines(1, 10));
  ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  const SR::TRemplacement r = Remplacer(c, L::Classe, 0, e_.c5B, Semaines(1, 52));
  ASSERT_TRUE(r.Fait);
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Calendrier), semestres);
  EXPECT_EQ(Potentiel(c), Semaines(1, 19));
  const TLiens liens = Liens(c);
  EXPECT_EQ(liens.at({L::Professeur, dupont_}), std::vector<TSemaines>{Semaines(1, 19)});
  EXPECT_EQ(liens.at({L::Classe, e_.c5B}), std::vector<TSemaines>{Semaines(1, 19)});
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  // A class of the first calendar cannot join the course of 5B now; a
  // class without calendar can.
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(calendrier_));
  EXPECT_EQ(Remplacer(c, L::Classe, 0, e_.c6A, Semaines(1, 52)).Refus, TRefus::CalendrierIncompatible);
  EXPECT_EQ(Liens(c).count({L::Classe, e_.c6A}), 0u);
  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t c4 = WinClasse::Unite().NumeroCourant();
  EXPECT_TRUE(Remplacer(c, L::Classe, 0, c4, Semaines(1, 52)).Fait);
  EXPECT_EQ(WinCours::Unite().Valeur(c, &TCours::Calendrier), semestres);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A room of one occurrence added over other weeks widens its link; a
// teacher of several occurrences gets a second link of his own.
TEST_F(RemplacerRessource, AddingOverOtherWeeksWidensALinkUnlessTheResourceHasSeveralOccurrences) {
  const std::uint32_t c = NouveauCours();
  Lier(c, e_.c6A, L::Classe);
  Lier(c, s1_, L::Salle, Semaines(1, 10));
  ASSERT_TRUE(Remplacer(c, L::Salle, 0, s1_, Semaines(11, 19)).Fait);
  std::vector<std::uint32_t> cours = TousLesCours();
  ASSERT_EQ(cours.size(), 1u);
  EXPECT_EQ(Liens(cours[0]).at({L::Salle, s1_}), std::vector<TSemaines>{Semaines(1, 19)});
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(martin_));
  ASSERT_TRUE(WinProfesseur::ModifierNombreDOccurencesProfesseurCourant(2));
  const std::uint32_t d = NouveauCours();
  Lier(d, e_.c5B, L::Classe);
  Lier(d, martin_, L::Professeur, Semaines(1, 10));
  ASSERT_TRUE(WinCours::AllerAuCours(d));
  const std::uint32_t lien = SR::AjouterRessourceAuCours(L::Professeur, 0, Semaines(11, 19),
                                                         WinCours::PlaceNonPlace(), martin_);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(Liens(d).at({L::Professeur, martin_}),
            (std::vector<TSemaines>{Semaines(1, 10), Semaines(11, 19)}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A room replaced over weeks its link does not cover: the new room comes
// into the course for those weeks, the old link stays as it was.
TEST_F(RemplacerRessource, AResourceReplacedWhereItsLinkMissesTheWeeksAddsTheNewOne) {
  const std::uint32_t c = NouveauCours();
  Lier(c, e_.c6A, L::Classe);
  Lier(c, s1_, L::Salle, Semaines(1, 10));
  ASSERT_TRUE(WinSalle::CreerSalle("S2"));
  const std::uint32_t s2 = WinSalle::Unite().NumeroCourant();
  const SR::TRemplacement r = Remplacer(c, L::Salle, s1_, s2, Semaines(20, 29));
  ASSERT_TRUE(r.Fait);
  EXPECT_EQ(SemainesDe(L::Salle, s2), Semaines(20, 29));
  EXPECT_EQ(SemainesDe(L::Salle, s1_), Semaines(1, 10));
  EXPECT_EQ(SemainesDe(L::Classe, e_.c6A), annee_);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A teacher coming into a parent placed at a place where he is unavailable
// (hard) and then merely unwilling (soft): his child starts after the hard
// unavailability, over the place left, rather than over both.
TEST_F(RemplacerRessource, ATeacherAddedToAParentWeighsHisUnavailabilitiesPassAfterPass) {
  std::uint32_t f1 = 0;
  const std::uint32_t pere = PereDeDupont(f1);
  const std::int32_t place = WinPreference::InfosBaseCourante().PlacesParJour + 2;
  namespace D = WinDisponibilite;
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, martin_, D::GD_IndisponibiliteDure,
                                      static_cast<std::uint32_t>(place),
                                      static_cast<std::uint32_t>(place), Semaines(1, 52)));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, martin_, D::GD_IndisponibiliteSouple,
                                      static_cast<std::uint32_t>(place + 1),
                                      static_cast<std::uint32_t>(place + 1), Semaines(1, 52)));
  ASSERT_EQ(WinCours::Unite().Valeur(pere, &TCours::Duree), 2);
  ASSERT_TRUE(WinCours::AllerAuCours(pere));
  ASSERT_TRUE(SR::RemplacerRessourceDuCours(L::Professeur, 0, 1, martin_, place, Semaines(1, 52),
                                            false)
                  .Fait);
  const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(pere);
  ASSERT_EQ(fils.size(), 2u);
  const std::uint32_t nouveau = fils[0] == f1 ? fils[1] : fils[0];
  EXPECT_EQ(Liens(nouveau).count({L::Professeur, martin_}), 1u);
  EXPECT_EQ(WinCours::Unite().Valeur(nouveau, &TCours::Duree), 1);
}

// The refusals: each leaves the base as it was and says why.
TEST_F(RemplacerRessource, ARefusedChangeLeavesTheCourseAsItWasAndSaysWhy) {
  const std::uint32_t c = CoursDe6A();
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(martin_));
  ASSERT_TRUE(WinProfesseur::ModifierNombreDOccurencesProfesseurCourant(3));
  const std::uint32_t pere = NouveauCours();
  const std::uint32_t fils = NouveauCours();
  Lier(pere, e_.c5B, L::Classe);
  Filiation(pere, fils);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Durand", "B"));
  const std::uint32_t durand = WinProfesseur::Unite().NumeroCourant();
  const TLiens avant = Liens(c);
  const std::size_t nombre = TousLesCours().size();
  struct Cas {
    const char* nom;
    std::uint32_t cours;
    std::uint8_t genre;
    std::uint32_t ancienne, nouvelle;
    TSemaines semaines;
    TRefus refus;
  };
  for (const Cas& cas : {
           Cas{"both resources none", c, L::Professeur, 0, 0, Semaines(1, 52), TRefus::RienAChanger},
           Cas{"the same resource", c, L::Professeur, dupont_, dupont_, Semaines(1, 52),
               TRefus::RienAChanger},
           Cas{"no such genre", c, 7, dupont_, martin_, Semaines(1, 52), TRefus::GenreInconnu},
           Cas{"a teacher of several occurrences into a parent", pere, L::Professeur, 0, martin_,
               Semaines(1, 52), TRefus::ProfesseurMultiple},
           Cas{"a teacher not in the course", c, L::Professeur, durand, martin_, Semaines(1, 52),
               TRefus::RessourceAbsente},
           Cas{"a teacher not in the course those weeks", c, L::Professeur, dupont_, durand,
               TSemaines{}, TRefus::RessourceAbsente},
       }) {
    SCOPED_TRACE(cas.nom);
    const SR::TRemplacement r = Remplacer(cas.cours, cas.genre, cas.ancienne, cas.nouvelle, cas.semaines);
    EXPECT_FALSE(r.Fait);
    EXPECT_EQ(r.Refus, cas.refus);
    EXPECT_EQ(Liens(c), avant);
    EXPECT_EQ(TousLesCours().size(), nombre);
  }
  // A class-council session takes no teacher here.
  Fixer(c, &TCours::StatutCours, WinCours::ConseilDeClasse);
  EXPECT_EQ(Remplacer(c, L::Professeur, dupont_, durand, Semaines(1, 52)).Refus,
            TRefus::PasEnseignement);
  EXPECT_EQ(Liens(c), avant);
}

// A class replaced in a parent is replaced in each child that holds it.
TEST_F(RemplacerRessource, AClassReplacedInAParentIsReplacedInItsChildren) {
  const std::uint32_t pere = NouveauCours();
  Lier(pere, dupont_, L::Professeur);
  Lier(pere, martin_, L::Professeur);
  Lier(pere, e_.c5B, L::Classe);
  const std::uint32_t f1 = NouveauCours(), f2 = NouveauCours();
  Filiation(pere, f1);
  Filiation(pere, f2);
  Lier(f1, dupont_, L::Professeur);
  Lier(f1, e_.c5B, L::Classe);
  Lier(f2, martin_, L::Professeur);
  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t c4 = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(Remplacer(pere, L::Classe, e_.c5B, c4, Semaines(1, 52)).Fait);
  EXPECT_EQ(Liens(pere).count({L::Classe, c4}), 1u);
  EXPECT_EQ(Liens(pere).count({L::Classe, e_.c5B}), 0u);
  EXPECT_EQ(Liens(f1).count({L::Classe, c4}), 1u);
  EXPECT_EQ(Liens(f1).count({L::Classe, e_.c5B}), 0u);
  EXPECT_EQ(Liens(f2).count({L::Classe, c4}), 0u);
  EXPECT_EQ(WinRelationCours::CoursFils(pere), (std::vector<std::uint32_t>{f1, f2}));

  // The teacher replaced in the parent is replaced in his child.
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Durand", "B"));
  const std::uint32_t durand = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(Remplacer(pere, L::Professeur, dupont_, durand, Semaines(1, 52)).Fait);
  EXPECT_EQ(Liens(pere).count({L::Professeur, durand}), 1u);
  EXPECT_EQ(Liens(f1).count({L::Professeur, durand}), 1u);
  EXPECT_EQ(Liens(f1).count({L::Professeur, dupont_}), 0u);
  EXPECT_EQ(Liens(f2).count({L::Professeur, martin_}), 1u);
}

// A teacher added to a parent gets his child within the parent.
TEST_F(RemplacerRessource, ATeacherAddedToAParentGetsHisChild) {
  std::uint32_t f1 = 0;
  const std::uint32_t pere = PereDeDupont(f1);
  ASSERT_TRUE(Remplacer(pere, L::Professeur, 0, martin_, Semaines(1, 52)).Fait);
  const std::vector<std::uint32_t> fils = WinRelationCours::CoursFils(pere);
  ASSERT_EQ(fils.size(), 2u);
  const std::uint32_t nouveau = fils[0] == f1 ? fils[1] : fils[0];
  EXPECT_EQ(Liens(nouveau).count({L::Professeur, martin_}), 1u);
  EXPECT_EQ(WinCours::Unite().Valeur(nouveau, &TCours::Parente), WinCours::CoursFils);
  EXPECT_EQ(WinCours::Unite().Valeur(nouveau, &TCours::Duree), 2);
}

// The free run of a teacher: the first free place, its length, its week kind.
TEST(PlageLibre, TheFirstFreeRunIsFoundWithItsLengthAndWeekKind) {
  // Cells of weeks A and B by place: 1 busy, 2 an unavailability flag 29,
  // 3 a flag 30.
  struct Cas {
    const char* nom;
    std::vector<int> a, b;
    std::int32_t p, n;
    std::uint8_t k;
    SR::TPlageLibre attendu;
  };
  const auto cellule = [](int v) -> std::uint32_t {
    return v == 1 ? 5u : v == 2 ? 0x20000000u : v == 3 ? 0x40000000u : 0u;
  };
  for (const Cas& cas : {
           Cas{"all free", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 4, 2, {0, 4, 2}},
           Cas{"busy first place", {1, 0, 0, 0}, {1, 0, 0, 0}, 0, 4, 2, {1, 3, 2}},
           Cas{"free in B only", {1, 1, 0, 0}, {0, 0, 1, 0}, 0, 4, 2, {0, 2, 1}},
           Cas{"free in A only", {0, 0, 0, 0}, {1, 0, 0, 0}, 0, 4, 2, {0, 4, 0}},
           Cas{"flag 29 passed over first", {2, 0, 0, 0}, {2, 0, 0, 0}, 0, 4, 2, {1, 3, 2}},
           Cas{"flag 30 taken last", {3, 3, 3, 3}, {3, 3, 3, 3}, 0, 4, 2, {0, 4, 2}},
           Cas{"only flag 29 left", {2, 1, 1, 1}, {2, 1, 1, 1}, 0, 4, 2, {0, 1, 2}},
           Cas{"no place asked", {0, 0, 0, 0}, {0, 0, 0, 0}, 40, 4, 2, {40, 0, 2}},
           Cas{"nothing free", {1, 1, 1, 1}, {1, 1, 1, 1}, 0, 4, 2, {40, 0, 2}},
           Cas{"week B asked", {0, 0, 0, 0}, {1, 0, 0, 1}, 0, 4, 1, {1, 2, 1}},
       }) {
    SCOPED_TRACE(cas.nom);
    const SR::TPlageLibre r = SR::ChercherPlageLibre(
        [&](std::uint8_t semaine, std::int32_t place) {
          const std::vector<int>& v = semaine == 0 ? cas.a : cas.b;
          return cellule(v[static_cast<std::size_t>(place)]);
        },
        cas.p, cas.n, cas.k, 40);
    EXPECT_EQ(r.Place, cas.attendu.Place);
    EXPECT_EQ(r.Longueur, cas.attendu.Longueur);
    EXPECT_EQ(r.Periode, cas.attendu.Periode);
  }
}

}  // namespace
}  // namespace zem::tests

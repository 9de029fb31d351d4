// The free-room search made for one course: only where the course itself may
// go, a room it holds not offered again, a room group offering the rooms the
// course does not hold yet; which courses may be searched for; the course
// placed (or made) with the rooms chosen; and what the screen shows of the
// results: the distinct rooms of a place, the places a course would cover,
// the rows of a group kept within its free rooms.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/grids/EcoleSalles.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinCalendrier.h"
#include "solver/base/PlacementManuelBase.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/resources/rooms/WinAffSalle.h"
#include "ui/resources/rooms/WinLibre.h"

namespace zem::tests {
namespace libre_cours {

namespace WL = WinLibre;
constexpr std::uint8_t S = 4, P = 0;  // rooms, teachers in the links

std::size_t Fois(const std::vector<std::uint32_t>& v, std::uint32_t salle) {
  return static_cast<std::size_t>(std::count(v.begin(), v.end(), salle));
}

TEST(SallesLibresCours, OnlyWhereTheCourseMayGoAndNotARoomItHolds) {
  EcoleSalles e;
  // Dupont teaches at places 8-9 every week: his unplaced course of two
  // places may not start at 7, 8 or 9.
  e.Cours(e.Francais, 2, AB, {{P, e.Dupont}}, 8);
  const std::uint32_t cours = e.Cours(e.Maths, 2, AB, {{P, e.Dupont}, {S, e.s101}});
  const WL::TRechercheSalles r = WL::RechercheDuCours(cours, AnneeEntiere);
  EXPECT_EQ(r.Duree, 2);
  EXPECT_TRUE(r.Hebdomadaire);
  const WL::TResultatsSalles res = WL::RechercherSallesLibres(r);
  struct Cas {
    std::size_t place;
    std::size_t fois;
  };
  for (const Cas c : {Cas{6, 1}, Cas{7, 0}, Cas{8, 0}, Cas{9, 0}, Cas{10, 1}})
    EXPECT_EQ(Fois(res.A[c.place], e.s102), c.fois) << c.place;
  // S101 is the course's already.
  for (const auto& v : res.A) EXPECT_EQ(Fois(v, e.s101), 0u);
}

TEST(SallesLibresCours, AGroupOffersTheRoomsTheCourseDoesNotHoldYet) {
  EcoleSalles e;
  // Labos (3 rooms): one taken at place 20 by another course; the course
  // searched holds one room of it already.
  e.Cours(e.Francais, 1, AB, {{S, e.labos}}, 20);
  const std::uint32_t cours = e.Cours(e.Maths, 1, AB, {{S, e.labos}});
  const WL::TResultatsSalles res = WL::RechercherSallesLibres(WL::RechercheDuCours(cours, AnneeEntiere));
  EXPECT_EQ(Fois(res.A[20], e.labos), 1u);
  EXPECT_EQ(Fois(res.A[21], e.labos), 2u);
  // The same course placed at 21: its own room there is counted in the
  // group's cells, not a second time.
  e.Placer(cours, 21, AB);
  const WL::TResultatsSalles place = WL::RechercherSallesLibres(WL::RechercheDuCours(cours, AnneeEntiere));
  EXPECT_EQ(Fois(place.A[22], e.labos), 2u);
}

// The groups that hold a room count up to the outermost, not only the group
// just above it: in course mode the placement engine judges the room as if
// the course took it; in creation mode every group's timetable is read.
TEST(SallesLibresCours, ARoomOfAFullOuterGroupIsNotOffered) {
  EcoleSalles e;
  // Sciences (4 rooms: the 3 labs and the amphitheatre) taken whole at
  // place 25 by four courses, in the weeks B only at place 30.
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard, EcoleGrilles::Professeur("Petit")})
    e.Cours(e.Francais, 1, AB, {{P, p}, {S, e.sciences}}, 25);
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard, EcoleGrilles::Professeur("Leroy")})
    e.Cours(e.Francais, 1, B, {{P, p}, {S, e.sciences}}, 30);
  const std::uint32_t hebdo = e.Cours(e.Maths, 1, AB, {{P, EcoleGrilles::Professeur("Roux")}});
  const std::uint32_t quinzaine = e.Cours(e.Maths, 1, A, {{P, EcoleGrilles::Professeur("Blanc")}});
  const WL::TResultatsSalles h = WL::RechercherSallesLibres(WL::RechercheDuCours(hebdo, AnneeEntiere));
  const WL::TResultatsSalles q =
      WL::RechercherSallesLibres(WL::RechercheDuCours(quinzaine, AnneeEntiere));
  // Three more courses in Sciences and one in Labo A at place 27: full too.
  for (std::uint32_t p : {e.Dupont, e.Martin, e.Bernard})
    e.Cours(e.Francais, 1, AB, {{P, p}, {S, e.sciences}}, 27);
  e.Cours(e.Francais, 1, AB, {{P, EcoleGrilles::Professeur("Moreau")}, {S, e.laboA}}, 27);
  // Each lab taken by a course of its own at place 28: Labos is full, the
  // amphitheatre still free.
  for (const auto& [p, salle] : {std::pair{e.Dupont, e.laboA}, std::pair{e.Martin, e.laboB},
                                  std::pair{e.Bernard, e.laboC}})
    e.Cours(e.Francais, 1, AB, {{P, p}, {S, salle}}, 28);
  // One room of Labos left: two labs taken at place 32, Labos itself twice
  // at place 33.
  e.Cours(e.Francais, 1, AB, {{P, e.Dupont}, {S, e.laboA}}, 32);
  e.Cours(e.Francais, 1, AB, {{P, e.Martin}, {S, e.laboB}}, 32);
  e.Cours(e.Francais, 1, AB, {{P, e.Dupont}, {S, e.labos}}, 33);
  e.Cours(e.Francais, 1, AB, {{P, e.Martin}, {S, e.labos}}, 33);
  const WL::TResultatsSalles ch = WL::RechercherSallesLibres(
      WL::TRechercheSalles{1, true, 0, WL::SourceToutes, AnneeEntiere, {}, 0});
  const WL::TResultatsSalles cq = WL::RechercherSallesLibres(
      WL::TRechercheSalles{1, false, 0, WL::SourceToutes, AnneeEntiere, {}, 0});
  const WL::TResultatsSalles h27 =
      WL::RechercherSallesLibres(WL::RechercheDuCours(hebdo, AnneeEntiere));
  struct Cas {
    const WL::TResultatsSalles* res;
    std::uint8_t moitie;
    std::int32_t place;
    std::uint32_t salle;
    std::size_t fois;
  };
  const Cas cas[] = {
      // Every week: neither the labs, their group, nor the amphitheatre at
      // 25 and 30; a room outside Sciences is.
      {&h, 1, 25, e.laboA, 0}, {&h, 1, 25, e.labos, 0}, {&h, 1, 25, e.amphi, 0},
      {&h, 1, 25, e.s101, 1},  {&h, 1, 30, e.laboB, 0}, {&h, 1, 30, e.amphi, 0},
      {&h, 1, 26, e.laboA, 1}, {&h, 1, 26, e.labos, 3}, {&h, 1, 26, e.amphi, 1},
      // Fortnightly: at 30 the weeks A are free, the weeks B are not.
      {&q, 1, 30, e.laboC, 1}, {&q, 1, 30, e.amphi, 1}, {&q, 2, 30, e.laboC, 0},
      {&q, 2, 30, e.amphi, 0}, {&q, 2, 30, e.labos, 0}, {&q, 2, 31, e.amphi, 1},
      // A course made at those places: the same answers.
      {&ch, 1, 25, e.laboA, 0}, {&ch, 1, 25, e.labos, 0}, {&ch, 1, 25, e.amphi, 0},
      {&ch, 1, 25, e.s101, 1},  {&ch, 1, 26, e.laboA, 1}, {&ch, 1, 26, e.labos, 3},
      {&ch, 1, 30, e.laboB, 0}, {&cq, 1, 30, e.laboC, 1}, {&cq, 2, 30, e.laboC, 0},
      {&cq, 2, 30, e.labos, 0}, {&cq, 1, 30, e.labos, 3},
      // Sciences full through its own courses and one of a lab's.
      {&ch, 1, 27, e.laboB, 0}, {&ch, 1, 27, e.labos, 0}, {&ch, 1, 27, e.amphi, 0},
      {&h27, 1, 27, e.laboB, 0}, {&h27, 1, 27, e.labos, 0}, {&h27, 1, 27, e.amphi, 0},
      {&ch, 1, 28, e.labos, 0}, {&ch, 1, 28, e.amphi, 1}, {&h27, 1, 28, e.labos, 0},
      {&h27, 1, 28, e.amphi, 1}, {&ch, 1, 29, e.labos, 3},
      {&ch, 1, 32, e.laboC, 1}, {&ch, 1, 32, e.laboA, 0}, {&ch, 1, 32, e.labos, 1},
      {&ch, 1, 32, e.amphi, 1}, {&h27, 1, 32, e.laboC, 1}, {&h27, 1, 32, e.labos, 1},
      {&h27, 1, 32, e.amphi, 1}, {&ch, 1, 33, e.laboA, 1}, {&ch, 1, 33, e.labos, 1},
      {&h27, 1, 33, e.laboB, 1}, {&h27, 1, 33, e.labos, 1}, {&h27, 1, 33, e.amphi, 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Fois(c.res->Salles(c.place, c.moitie), c.salle), c.fois)
        << "place " << c.place << " half " << int{c.moitie} << " room " << c.salle << " case "
        << (&c - cas);
}

// The engine judges a room for a course apart from the course's own
// evaluation: the room's unavailability forbids the starts that would cover
// it, and the course's own reasons are kept.
TEST(SallesLibresCours, TheEngineJudgesARoomForTheCourse) {
  EcoleSalles e;
  namespace D = WinDisponibilite;
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Salle, e.b12, D::GD_IndisponibiliteDure, 12, 12,
                                    AnneeEntiere));
  e.Cours(e.Francais, 1, AB, {{P, e.Dupont}}, 30);
  const std::uint32_t cours = e.Cours(e.Maths, 2, AB, {{P, e.Dupont}});
  const TSemaines annee = Hebdo::DepuisDomaine(AnneeEntiere);
  TPlacementManuel m;
  EXPECT_EQ(m.RaisonsRessource(annee, 12), 0u);  // nothing evaluated yet
  ASSERT_TRUE(m.Evaluer(cours, annee));
  const TRaisons duCours = m.Raisons(annee, 30);
  EXPECT_NE(duCours & WinGrill::RaisonsBloquantes(), 0u);  // Dupont teaches there
  ASSERT_TRUE(m.EvaluerRessource(cours, S, e.b12, annee));
  for (const int place : {11, 12})  // a course of two places would cover 12
    EXPECT_NE(m.RaisonsRessource(annee, place) & WinGrill::RaisonsBloquantes(), 0u) << place;
  for (const int place : {10, 13, 30}) EXPECT_EQ(m.RaisonsRessource(annee, place), 0u) << place;
  EXPECT_EQ(m.Raisons(annee, 30), duCours);
  // Nor is B12 offered where it is not available.
  const WL::TResultatsSalles res = WL::RechercherSallesLibres(WL::RechercheDuCours(cours, AnneeEntiere));
  EXPECT_EQ(Fois(res.A[11], e.b12), 0u);
  EXPECT_EQ(Fois(res.A[13], e.b12), 1u);
  EXPECT_FALSE(m.EvaluerRessource(0, S, e.b12, annee));
  EXPECT_EQ(m.RaisonsRessource(annee, 12), 0u);
}

// In course mode the list writes in red a room that is not on the course's
// site, when the base manages its sites.
TEST(SallesLibresCours, ARoomOnAnotherSiteThanTheCoursesIsToldApart) {
  EcoleSalles e;
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  const std::uint32_t principal = WinSite::Unite().NumeroParDefaut();
  ASSERT_TRUE(WinSalle::Unite().AllerA(e.b12));
  ASSERT_TRUE(WinSalle::ModifierSiteSalleCourante(annexe));
  // The course's site is its room's.
  const std::uint32_t cours = e.Cours(e.Maths, 1, AB, {{P, e.Dupont}, {S, e.b12}});
  const WL::TResultatsSalles res =
      WL::RechercherSallesLibres(WL::RechercheDuCours(cours, AnneeEntiere));
  EXPECT_EQ(res.SiteCours, annexe);
  std::uint8_t& mode = WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite;
  const std::uint8_t avant = mode;
  struct Cas {
    std::uint8_t mode;
    std::uint32_t salle, siteCours;
    bool rouge;
  };
  for (const Cas& c : {Cas{0, e.s101, annexe, false},  // sites not managed
                       Cas{1, e.s101, annexe, true}, Cas{1, e.b12, annexe, false},
                       Cas{1, e.b12, principal, true}, Cas{1, e.b12, 0, true},
                       Cas{1, e.s101, principal, false}, Cas{1, e.s101, 0, false}}) {
    mode = c.mode;
    EXPECT_EQ(WL::SiteDifferentDuCours(c.salle, c.siteCours), c.rouge)
        << "mode " << int{c.mode} << " room " << c.salle << " course site " << c.siteCours;
  }
  mode = avant;
}

TEST(SallesLibresCours, AFortnightlyCourseIsAnsweredPerHalf) {
  EcoleSalles e;
  e.Cours(e.Francais, 1, A, {{P, e.Martin}}, 60);
  const std::uint32_t cours = e.Cours(e.Maths, 1, A, {{P, e.Martin}});
  const WL::TRechercheSalles r = WL::RechercheDuCours(cours, AnneeEntiere);
  EXPECT_FALSE(r.Hebdomadaire);
  const WL::TResultatsSalles res = WL::RechercherSallesLibres(r);
  EXPECT_EQ(Fois(res.A[60], e.s101), 0u);
  EXPECT_EQ(Fois(res.B[60], e.s101), 1u);
  // The placement engine judges where the course may go: the school does
  // not work on Wednesdays (places 40 to 59), though every room is free.
  for (const std::uint8_t moitie : {std::uint8_t{1}, std::uint8_t{2}}) {
    EXPECT_TRUE(res.Salles(40, moitie).empty());
    EXPECT_FALSE(res.Salles(20, moitie).empty());
  }
  EXPECT_EQ(res.Souple.size(), res.A.size());
}

TEST(SallesLibresCours, WhichCoursesMayBeSearchedFor) {
  EcoleSalles e;
  const std::uint32_t libre = e.Cours(e.Maths, 1, AB, {{P, e.Dupont}});
  const std::uint32_t pose = e.Cours(e.Maths, 1, AB, {{P, e.Dupont}}, 3);
  const std::uint32_t impose = e.Cours(e.Maths, 1, AB, {{P, e.Martin}}, 3, C::Impose);
  const std::uint32_t echec = e.Cours(e.Maths, 1, AB, {{P, e.Bernard}}, 5, C::EnEchec);
  const std::uint32_t pere = e.Cours(e.Maths, 2, AB, {});
  const std::uint32_t fils = e.Cours(e.Maths, 1, AB, {{P, e.Bernard}});
  e.Filiation(pere, {{fils, 0}});
  using R = WL::TRefusCours;
  struct Cas {
    std::vector<std::uint32_t> cours;
    R refus;
  };
  for (const Cas& c : {Cas{{}, R::AucunCours}, Cas{{libre, pose}, R::PlusieursCours},
                       Cas{{libre}, R::Aucun}, Cas{{pose}, R::Aucun},
                       Cas{{impose}, R::ComplexeOuPose}, Cas{{echec}, R::ComplexeOuPose},
                       Cas{{pere}, R::ComplexeOuPose}, Cas{{fils}, R::ComplexeOuPose}})
    EXPECT_EQ(WL::RefusDuCours(c.cours, AnneeEntiere), c.refus) << (c.cours.empty() ? 0u : c.cours.front());
}

// Two calendars; the second holds the periods T1 (weeks 1 to 12) and T2.
struct EcolePeriodes : EcoleSalles {
  std::uint32_t autre = 0, libre = 0, t1 = 0, t2 = 0;
  EcolePeriodes() {
    WinDomaine::SemainesDeLAnnee = AnneeEntiere;
    EXPECT_TRUE(WinCalendrier::CreerCalendrier("Autre", WinCalendrier::ModelePersonnalise, 1));
    autre = WinCalendrier::Unite().NumeroCourant();
    EXPECT_TRUE(WinCalendrier::CreerCalendrier("Libre", WinCalendrier::ModelePersonnalise, 2));
    libre = WinCalendrier::Unite().NumeroCourant();
    EXPECT_TRUE(WinPeriode::CreerPeriode("T1", TypeDomaineHebdomadaire::Intervalle(1, 12), libre));
    t1 = WinPeriode::Unite().NumeroCourant();
    EXPECT_TRUE(WinPeriode::CreerPeriode("T2", TypeDomaineHebdomadaire::Intervalle(13, 52), libre));
    t2 = WinPeriode::Unite().NumeroCourant();
  }
  ~EcolePeriodes() { WinDomaine::PeriodeSelectionnee = 0; }
};

TEST(SallesLibresCours, AClosedPeriodOrACourseThatCannotBeSplitIsNotSearched) {
  EcolePeriodes e;
  const std::uint32_t entier = e.Cours(e.Maths, 1, AB, {{P, e.Dupont}});
  const std::uint32_t scindable = e.Cours(e.Maths, 1, AB, {{P, e.Martin}});
  // Both of the second calendar, over the whole year; one may be split.
  for (const std::uint32_t c : {entier, scindable}) {
    ASSERT_TRUE(C::AllerAuCours(c));
    C::Unite().Tampon()->Calendrier = e.libre;
    C::Unite().Tampon()->DomainePotentiel = AnneeEntiere;
    C::Unite().Tampon()->Fractionnable = c == scindable;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  const TypeDomaineHebdomadaire t1 = TypeDomaineHebdomadaire::Intervalle(1, 12);
  using R = WL::TRefusCours;
  WinDomaine::PeriodeSelectionnee = e.t1;
  struct Cas {
    std::uint32_t cours;
    TypeDomaineHebdomadaire affichees;
    R refus;
  };
  // T1 shown: the course of the whole year that cannot be split would be
  // placed over part of its weeks.
  for (const Cas& c : {Cas{entier, t1, R::NonFractionnable}, Cas{scindable, t1, R::Aucun},
                       Cas{entier, AnneeEntiere, R::Aucun}})
    EXPECT_EQ(WL::RefusDuCours({c.cours}, c.affichees), c.refus) << c.cours;
  // The question before placing: only while the course has weeks outside
  // those displayed.
  EXPECT_EQ(WL::CleQuestionAvantPlacement(WL::RechercheDuCours(scindable, AnneeEntiere),
                                          AnneeEntiere),
            nullptr);
  EXPECT_STREQ(WL::CleQuestionAvantPlacement(WL::RechercheDuCours(scindable, t1), t1),
               "FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodeActive");
  // T1 closed: nothing is searched there, the closed period told first.
  ASSERT_TRUE(WinPeriode::Unite().AllerA(e.t1));
  ASSERT_TRUE(WinPeriode::ModifierEstClotureePeriodeCourante(true));
  EXPECT_EQ(WL::RefusDuCours({scindable}, t1), R::PeriodeCloturee);
  EXPECT_EQ(WL::RefusDuCours({entier}, t1), R::PeriodeCloturee);
}

TEST(SallesLibresCours, ANewCourseTakesTheCalendarOfThePeriodShown) {
  EcolePeriodes e;
  EXPECT_EQ(WL::CalendrierDeLaPeriode(e.t1), e.libre);
  EXPECT_EQ(WL::CalendrierDeLaPeriode(0), e.autre);
  WinDomaine::PeriodeSelectionnee = e.t2;
  WL::TRechercheSalles r{1, true, 0, WL::SourceToutes, TypeDomaineHebdomadaire::Intervalle(13, 52),
                         {}, 0};
  WL::TPlacement choix;
  choix.Place = 5;
  choix.Matiere = e.Francais;
  choix.Salles = {e.b12};
  const std::uint32_t cours = WL::PlacerOuCreerCours(r, choix);
  ASSERT_NE(cours, 0u);
  ASSERT_TRUE(C::AllerAuCours(cours));
  EXPECT_EQ(C::Unite().Tampon()->Calendrier, e.libre);
  EXPECT_EQ(C::Unite().Tampon()->Place, 5);
  EXPECT_TRUE(L::RessourceDansCours(S, e.b12, cours, TypeDomaineHebdomadaire::Intervalle(13, 52),
                                    false, true));
}

TEST(SallesLibresCours, TheCourseIsPlacedWithTheRoomsChosen) {
  EcoleSalles e;
  const std::uint32_t cours = e.Cours(e.Maths, 2, AB, {{P, e.Dupont}});
  WL::TPlacement choix;
  choix.Place = 22;
  choix.Salles = {e.laboA};
  ASSERT_EQ(WL::PlacerOuCreerCours(WL::RechercheDuCours(cours, AnneeEntiere), choix), cours);
  ASSERT_TRUE(C::AllerAuCours(cours));
  EXPECT_EQ(C::Unite().Tampon()->Place, 22);
  EXPECT_EQ(C::Unite().Tampon()->Etat, C::Pose);
  EXPECT_TRUE(L::RessourceDansCours(S, e.laboA, cours, AnneeEntiere, false, true));
  // Rebuilt from the rooms chosen, it keeps the links it had, and its length.
  EXPECT_TRUE(L::RessourceDansCours(P, e.Dupont, cours, AnneeEntiere, false, true));
  ASSERT_TRUE(C::AllerAuCours(cours));
  EXPECT_EQ(C::Unite().Tampon()->Duree, 2);
  EXPECT_EQ(C::Unite().Tampon()->Matiere, e.Maths);
  EXPECT_GT(WinTauxOccupation::OccupationRessource(TGenreRessource::Salle, e.laboA), 0);
  // The course sheet shows it now, with its new room.
  const TSelectionCours& resume = WinRubri::SelectionCourante();
  ASSERT_EQ(resume.Cours.Nombre, 1u);
  EXPECT_EQ(resume.Cours.Valeur(1), cours);
  EXPECT_NE(WinRubri::ChercherNoeud(static_cast<std::int32_t>(e.laboA), 0, WinRubri::CategorieSalle,
                                    resume.Noeuds.get()),
            nullptr);
  // The room counts through its outermost group in the extraction.
  EXPECT_TRUE(WinAffSalle::EstExtraiteSalle(e.sciences));
  // Placed, the room is no longer free there.
  const WL::TResultatsSalles apres = WL::RechercherSallesLibres(
      WL::TRechercheSalles{2, true, 0, WL::SourceToutes, AnneeEntiere, {}, 0});
  EXPECT_EQ(Fois(apres.A[22], e.laboA), 0u);
  // A course already placed keeps its state at its new place.
  const std::uint32_t toujours = e.Cours(e.Maths, 1, AB, {{P, e.Martin}}, 3, C::ToujoursPose);
  choix.Place = 50;
  choix.Salles = {e.s102};
  ASSERT_EQ(WL::PlacerOuCreerCours(WL::RechercheDuCours(toujours, AnneeEntiere), choix), toujours);
  ASSERT_TRUE(C::AllerAuCours(toujours));
  EXPECT_EQ(C::Unite().Tampon()->Place, 50);
  EXPECT_EQ(C::Unite().Tampon()->Etat, C::ToujoursPose);
}

TEST(SallesLibresCours, ACourseIsMadeOfTheSubjectAndPlacedOnTheHalfChosen) {
  EcoleSalles e;
  WL::TRechercheSalles r{3, false, 0, WL::SourceToutes, AnneeEntiere, {}, 0};
  WL::TPlacement choix;
  choix.Place = 41;
  choix.Moitie = 2;
  choix.Matiere = e.Francais;
  choix.Salles = {e.labos, e.labos};
  const std::int32_t avant = WinTauxOccupation::OccupationRessource(TGenreRessource::Salle, e.labos);
  const std::uint32_t cours = WL::PlacerOuCreerCours(r, choix);
  ASSERT_NE(cours, 0u);
  // The room's occupancy is brought up to date when next read.
  EXPECT_GT(WinTauxOccupation::OccupationRessource(TGenreRessource::Salle, e.labos), avant);
  ASSERT_TRUE(C::AllerAuCours(cours));
  const TCours c = *C::Unite().Tampon();
  EXPECT_EQ(c.Matiere, e.Francais);
  EXPECT_EQ(c.Duree, 3);
  EXPECT_EQ(c.Place, 41);
  EXPECT_EQ(c.Periode, WinFrequence::SemaineB);
  EXPECT_EQ(L::NombreMaxLiensRessourceCours(S, e.labos, cours, AnneeEntiere, false), 2u);
  // The group has fewer rooms left there in the weeks B, three in the weeks A.
  const WL::TResultatsSalles apres = WL::RechercherSallesLibres(
      WL::TRechercheSalles{1, false, 0, WL::SourceToutes, AnneeEntiere, {}, 0});
  EXPECT_LT(Fois(apres.B[42], e.labos), 3u);
  EXPECT_EQ(Fois(apres.A[42], e.labos), 3u);
  // A place where the span runs past the day makes nothing.
  choix.Place = 18;
  EXPECT_EQ(WL::PlacerOuCreerCours(r, choix), 0u);
}

TEST(SallesLibresCours, WhatThePlacesShow) {
  EcoleSalles e;
  // Labos twice (two free rooms), one of its rooms, a room alone: three
  // distinct rooms, the room of the group counted through it.
  EXPECT_EQ(WL::NombreSallesDistinctes({e.labos, e.labos, e.laboA, e.s101}), 3);
  EXPECT_EQ(WL::NombreSallesDistinctes({e.laboA, e.laboB}), 2);
  // Sciences offers two rooms: Labos inside it and Labo A inside Labos are
  // among them.
  EXPECT_EQ(WL::NombreSallesDistinctes({e.sciences, e.sciences, e.labos, e.laboA, e.s101}), 3);
  WL::TResultatsSalles r;
  r.A.resize(100);
  r.B.resize(100);
  r.A[18] = {e.s101};
  struct Cas {
    std::int32_t place;
    std::uint8_t moitie;
    bool couverte;
  };
  // Duration 3, 20 places a day: 18 covers 19 and the next day's 20 not.
  for (const Cas c : {Cas{19, 1, true}, Cas{20, 1, false}, Cas{18, 1, false}, Cas{19, 2, false}})
    EXPECT_EQ(WL::PlaceCouverte(r, c.place, c.moitie, 3, 20), c.couverte) << c.place;
}

TEST(SallesLibresCours, TheRowsOfAGroupStayWithinItsFreeRooms) {
  EcoleSalles e;
  // Labos offers two rooms; rows 0-1 Labos, 2-3 two of its rooms, 4 a room alone.
  const std::vector<std::uint32_t> entrees{e.labos, e.labos, e.laboA, e.laboB, e.s101};
  struct Cas {
    std::vector<int> selection;
    int cliquee;
    std::vector<int> gardees;
  };
  for (const Cas& c : {Cas{{0, 2, 3}, 3, {2, 3}}, Cas{{0, 2, 3}, 0, {0, 2}},
                       Cas{{0, 1, 4}, 4, {0, 1, 4}}, Cas{{2, 4}, 2, {2, 4}}})
    EXPECT_EQ(WL::LimiterSelection(entrees, c.selection, c.cliquee), c.gardees) << c.cliquee;
}

}  // namespace libre_cours
}  // namespace zem::tests

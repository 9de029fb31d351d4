// The resource layer over real courses: it walks the courses of a resource
// and the resources of a course through the course links, which ask it for
// the occurrences and the linked resources of a resource and share its
// multiple-resource flag; the deletion of a site or of a room reaches the
// courses; the site of a course is read from the course and its rooms.

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "CalendrierDeTest.h"
#include "OutilsTables.h"
#include "SallesDeTest.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace R = WinRessource;
namespace C = WinCours;
namespace L = WinRelationCoursRessource;
using G = TGenreRessource;

const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

// Dupont teaches course A in the lab group (two occurrences, holding L1),
// over two spans of weeks; course B is held in S1; a class council is held
// in the lab.
class RessourcesDesCours : public BaseCalendrier {
 protected:
  void SetUp() override {
    BaseCalendrier::SetUp();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    ponderation_ = ArticleDe("PONDERATION", 6);
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "A"));
    dupont_ = WinProfesseur::Unite().NumeroCourant();
    labo_ = NouvelleSalle("Labo", 2);
    l1_ = NouvelleSalle("L1");
    AjouterAuGroupe(labo_, l1_);
    s1_ = NouvelleSalle("S1");
    a_ = NouveauCours(C::Enseignement);
    Lier(a_, dupont_, G::Professeur, Annee);
    Lier(a_, labo_, G::Salle, Semaines(1, 10));
    Lier(a_, labo_, G::Salle, Semaines(20, 30));
    b_ = NouveauCours(C::Enseignement);
    Lier(b_, s1_, G::Salle, Annee);
    conseil_ = NouveauCours(C::ConseilDeClasse);
    Lier(conseil_, labo_, G::Salle, Annee);
  }

  std::uint32_t NouveauCours(std::uint8_t statut) {
    EXPECT_TRUE(C::CreerCours(statut, matiere_, ponderation_));
    return C::Unite().NumeroCourant();
  }
  static void Lier(std::uint32_t cours, std::uint32_t ressource, G genre,
                   const TypeDomaineHebdomadaire& semaines) {
    EXPECT_TRUE(L::CreerRelation(cours, ressource, OctetDe(genre), semaines));
  }

  // The courses of a resource as the layer walks them, with the
  // multiple-resource flag each visit sees.
  static std::vector<std::pair<std::uint32_t, bool>> CoursDe(G genre, std::uint32_t numero) {
    std::vector<std::pair<std::uint32_t, bool>> vus;
    EXPECT_TRUE(R::UniteRessource(genre)->AllerA(numero));
    R::Services.ParcourirCoursDeRessourceCourante(genre, [&] {
      vus.emplace_back(C::Unite().NumeroCourant(), R::RessourceMultiple);
      return false;
    });
    return vus;
  }

  std::uint32_t matiere_ = 0, ponderation_ = 0, dupont_ = 0, labo_ = 0, l1_ = 0, s1_ = 0, a_ = 0,
                b_ = 0, conseil_ = 0;
};

TEST_F(RessourcesDesCours, TheLayerWalksTheTeachingCoursesOfAResourceLinkByLink) {
  using V = std::vector<std::pair<std::uint32_t, bool>>;
  // The lab's two links to A apart, the council left out; the flag set to
  // the lab's several occurrences while the walk runs, and put back.
  EXPECT_EQ(CoursDe(G::Salle, labo_), (V{{a_, true}, {a_, true}}));
  EXPECT_EQ(CoursDe(G::Salle, s1_), (V{{b_, false}}));
  EXPECT_EQ(CoursDe(G::Professeur, dupont_), (V{{a_, false}}));
  EXPECT_EQ(CoursDe(G::Salle, l1_), V{});
  EXPECT_FALSE(R::RessourceMultiple);
}

TEST_F(RessourcesDesCours, TheLayerWalksTheResourcesOfACourseWithTheirLinksMerged) {
  using Visite = std::tuple<G, std::uint32_t, TypeDomaineHebdomadaire>;
  ASSERT_TRUE(C::AllerAuCours(a_));
  std::vector<Visite> vues;
  R::Services.ParcourirRessourcesCoursCourant(Annee, true, [&](TInfosRessourceParcourue& infos) {
    vues.emplace_back(infos.Genre, infos.Numero, infos.Semaines);
    return false;
  });
  EXPECT_EQ(vues, (std::vector<Visite>{{G::Professeur, dupont_, Annee},
                                       {G::Salle, labo_, Semaines({{1, 10}, {20, 30}})}}));
  // The visit actions of the layer over those walks.
  const auto salleNonSimple = [](std::uint32_t cours) {
    EXPECT_TRUE(C::AllerAuCours(cours));
    return R::Services.ParcourirRessourcesCoursCourant(Annee, true, &R::SalleVisiteeNonSimple);
  };
  EXPECT_TRUE(salleNonSimple(a_));
  EXPECT_FALSE(salleNonSimple(b_));
}

TEST_F(RessourcesDesCours, AVisitedResourceGivesItsTeachingCoursesACalendar) {
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Perso", WinCalendrier::ModelePersonnalise, 1));
  std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  TInfosRessourceParcourue infos = R::InfosVisite(&calendrier, G::Professeur, dupont_);
  EXPECT_FALSE(R::AppliquerCalendrierAuxCoursDeLaRessourceVisitee(infos));
  EXPECT_EQ(C::Unite().Valeur(a_, &TCours::Calendrier), calendrier);
  EXPECT_NE(C::Unite().Valeur(b_, &TCours::Calendrier), calendrier);
}

// Only a resource's own courses take its new calendar, so only they are
// brought back to the calendar's whole periods: a resource without courses
// leaves another course of that calendar as it was (each new class of a
// fetched level walked every course of the base).
TEST_F(RessourcesDesCours, AResourceWithoutCoursesLeavesTheCalendarsCoursesAlone) {
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Perso", WinCalendrier::ModelePersonnalise, 1));
  std::uint32_t calendrier = WinCalendrier::Unite().NumeroCourant();
  ASSERT_TRUE(WinPeriode::CreerPeriodesSemestrielles(calendrier));
  // B in that calendar over weeks that are no whole half-year.
  ASSERT_TRUE(C::AllerAuCours(b_));
  C::Unite().Tampon()->Calendrier = calendrier;
  C::Unite().Tampon()->DomainePotentiel = Semaines(1, 10);
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ASSERT_TRUE(CoursDe(G::Salle, l1_).empty());
  ASSERT_TRUE(R::UniteRessource(G::Salle)->AllerA(l1_));
  TInfosRessourceParcourue sansCours = R::InfosVisite(&calendrier, G::Salle, l1_);
  EXPECT_FALSE(R::AppliquerCalendrierAuxCoursDeLaRessourceVisitee(sansCours));
  EXPECT_TRUE(C::Unite().Valeur(b_, &TCours::DomainePotentiel) == Semaines(1, 10));
  // S1 holds B: B is brought back to its half-year.
  ASSERT_TRUE(R::UniteRessource(G::Salle)->AllerA(s1_));
  TInfosRessourceParcourue avecCours = R::InfosVisite(&calendrier, G::Salle, s1_);
  EXPECT_FALSE(R::AppliquerCalendrierAuxCoursDeLaRessourceVisitee(avecCours));
  EXPECT_FALSE(C::Unite().Valeur(b_, &TCours::DomainePotentiel) == Semaines(1, 10));
}

TEST_F(RessourcesDesCours, TheLinksAskTheLayerForOccurrencesAndLinkedResources) {
  const struct {
    std::uint8_t Genre;
    std::uint32_t Numero;
    std::int32_t Occurences;
  } cas[] = {
      {OctetDe(G::Salle), labo_, 2},
      {OctetDe(G::Salle) | MarqueGenreRessource, labo_, 2},
      {OctetDe(G::Salle), s1_, 1},
      {OctetDe(G::Professeur), dupont_, 1},
      {OctetDe(G::Professeur), WinProfesseur::NumeroProfesseurNonDesigne(), 30000},
      {OctetDe(G::Salle), 999, 0},
      {7, labo_, 0},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << int{k.Genre} << " " << k.Numero);
    EXPECT_EQ(L::NombreDOccurencesRessource(k.Genre, k.Numero), k.Occurences);
  }
  // Rooms are examined alone: the lab's member is not in A through its group.
  EXPECT_TRUE(
      L::RessourceConcerneeParCours(OctetDe(G::Salle), labo_, a_, Annee, true, false, false, true));
  EXPECT_FALSE(
      L::RessourceConcerneeParCours(OctetDe(G::Salle), l1_, a_, Annee, true, false, false, true));
}

TEST_F(RessourcesDesCours, AGroupOfTwoPartsOfOneClassBringsThatClassOnce) {
  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartition::CreerPartition("Demi", classe, false));
  const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
  std::uint32_t parties[2] = {};
  for (std::uint32_t& p : parties) {
    ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse(&p == parties ? "G1" : "G2", classe,
                                                       partition, false));
    p = WinPartieDeClasse::Unite().NumeroCourant();
  }
  ASSERT_TRUE(WinGroupe::CreerGroupe("Chorale"));
  const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
  namespace GC = WinRelationGroupeComposante;
  for (std::uint32_t p : parties)
    ASSERT_TRUE(GC::CreerRelationGroupeComposante(groupe, p, GC::GenrePartie));
  const std::uint32_t chant = NouveauCours(C::Enseignement);
  Lier(chant, groupe, G::Groupe, Annee);
  Lier(chant, dupont_, G::Professeur, Annee);
  TListeNumeros cours{}, classes{};
  Traces::InitialiserListe(cours);
  Traces::InitialiserListe(classes);
  for (std::uint32_t c : {chant, a_, 999u}) Traces::InsererTrie(c, cours);
  R::AjouterClassesDesCours(cours, classes);
  EXPECT_EQ(std::vector<std::uint32_t>(classes.Elements, classes.Elements + classes.Nombre),
            std::vector<std::uint32_t>{classe});
  Traces::LibererListe(cours);
  Traces::LibererListe(classes);
}

TEST_F(RessourcesDesCours, DeletionsOfSitesAndRoomsReachTheCourses) {
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0x00FF00));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  ASSERT_TRUE(C::AllerAuCours(a_));
  ASSERT_TRUE(C::ModifierSiteCoursCourant(annexe));
  ASSERT_TRUE(WinSalle::ModifierSiteSalle(s1_, annexe));
  // The site of a course: its own, else that of its first room having one.
  ASSERT_TRUE(C::AllerAuCours(b_));
  EXPECT_EQ(WinSite::SiteDuCoursCourant(Annee), annexe);
  EXPECT_EQ(WinSite::SiteDuCoursCourant(TypeDomaineHebdomadaire{}), 0u);
  ASSERT_TRUE(WinSite::AllerAuSite(annexe));
  ASSERT_TRUE(WinSite::SupprimerSiteCourant(false));
  EXPECT_EQ(C::Unite().Valeur(a_, &TCours::Site), 0u);
  EXPECT_EQ(WinSalle::SiteSalle(s1_), WinSite::NumeroSiteParDefaut());
  // A deleted room leaves its courses; a deleted group frees its member.
  const std::uint32_t liens = L::NombreDeRelations();
  ASSERT_TRUE(WinSalle::SupprimerSalle(s1_, false));
  EXPECT_EQ(L::NombreDeRelations(), liens - 1);
  EXPECT_FALSE(L::RessourceDansCours(OctetDe(G::Salle), s1_, b_, Annee, false, true));
  ASSERT_TRUE(WinSalle::SupprimerSalle(labo_, false));
  EXPECT_EQ(L::NombreDeRelations(), liens - 4);
  EXPECT_TRUE(WinSalle::ExisteSalle(l1_));
  EXPECT_EQ(WinSalle::GroupeDeSallesDeLaSalle(l1_), 0u);
}

}  // namespace
}  // namespace zem::tests

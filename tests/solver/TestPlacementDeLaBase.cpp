// What a placement does beside the course's own place, on a base made
// through its tables: the arrangement of a parent's volatile children when
// a run frees a place for it, the reset of the family of the courses moved
// that a window asks of the next placement, and the subjects a teacher's
// line gives the resources of a course in the model read from the base.

#include <gtest/gtest.h>

#include "EcoleDeLaBase.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "model/courses/WinDisponibilite.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/PlaceEnCoupsDeLaBase.h"
#include "solver/control/WinOptim.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinPlacement.h"

namespace zem {
namespace {

using namespace tests;

class PlacementDeLaBaseTest : public EcoleDeLaBase {
 protected:
  // The course put at the place in the state, every week of its weeks.
  static void PlacerEnEtat(std::uint32_t cours, std::int32_t place, std::uint8_t etat) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    const TCours k = *WinCours::Unite().Tampon();
    WinCours::PlacerCoursCourant(etat, k.EstExtrait, k.DomainePotentiel, WinFrequence::SemaineAB,
                                 place);
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    ASSERT_EQ(WinCours::Unite().Tampon()->Place, place);
  }
  static void Extraire(std::uint32_t cours, bool extrait) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->EstExtrait = extrait;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // A course the run takes: extracted, in the displayed period.
  static void APlacer(std::uint32_t cours) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->EstExtrait = true;
    WinCours::Unite().Tampon()->DansDomaine = true;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  static TCours Lu(std::uint32_t cours) {
    EXPECT_TRUE(WinCours::AllerAuCours(cours));
    return *WinCours::Unite().Tampon();
  }
  // One run over the base's extracted courses, written back.
  static void Calculer(bool reinitialiserFamille = false) {
    THoteMoteur hote;
    SemainesEvaluees::Calculer();
    TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
    calcul.Calcul().Options.ReinitialiserFamilleDeplaces = reinitialiserFamille;
    calcul.Lancer();
    ASSERT_TRUE(calcul.Ecrit());
  }
};

// A parent of two places whose two children share its class, arranged anew
// at each place, the class free at Monday's first two places only. Its
// children stand first A then B; A's teacher holds a locked course at the
// first place and a movable one at the second. Only A second, B first, can
// go there, once the movable course is off: the run frees the place for
// that arrangement, not for the one the children stood in, and places the
// parent.
TEST_F(PlacementDeLaBaseTest, ARunFreesAPlaceForTheArrangementOfVolatileChildrenItKept) {
  const std::uint32_t s = Matiere();
  const std::uint32_t k = Classe();
  const std::uint32_t t1 = Professeur(), t2 = Professeur();
  const std::int32_t semaine =
      WinPreference::InfosBaseCourante().JoursParSemaine * WinPreference::InfosBaseCourante().PlacesParJour;
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
      WinDisponibilite::GA_Classe, k, WinDisponibilite::GD_IndisponibiliteDure, 2, semaine - 1,
      TypeDomaineHebdomadaire::Intervalle(1, 52)));
  const std::uint32_t verrouille = Cours(s, 1, {{GenreProfesseur, t1}});
  const std::uint32_t mobile = Cours(s, 1, {{GenreProfesseur, t1}});
  PlacerEnEtat(verrouille, 0, WinCours::Impose);
  PlacerEnEtat(mobile, 1, WinCours::Pose);
  for (const std::uint32_t c : {verrouille, mobile}) Extraire(c, false);
  // A parent is linked to the resources of its children.
  const std::uint32_t pere =
      Cours(s, 2, {{GenreProfesseur, t1}, {GenreProfesseur, t2}, {GenreClasse, k}});
  const std::uint32_t a = Cours(s, 1, {{GenreProfesseur, t1}, {GenreClasse, k}});
  const std::uint32_t b = Cours(s, 1, {{GenreProfesseur, t2}, {GenreClasse, k}});
  Enfant(pere, a, 0);
  Enfant(pere, b, 1);
  ASSERT_TRUE(WinCours::AllerAuCours(pere));
  ASSERT_TRUE(WinCours::ModifierCoursFilsVolatilesCoursCourant(true));
  APlacer(pere);

  Calculer();
  const TCours p = Lu(pere);
  EXPECT_EQ(p.Etat, WinCours::Pose);
  EXPECT_EQ(p.Place, 0);
  EXPECT_EQ(Lu(a).Place, 1);
  EXPECT_EQ(Lu(b).Place, 0);
  EXPECT_EQ(Lu(verrouille).Place, 0);
  EXPECT_NE(Lu(mobile).Place, 1);
}

// A window's request to reset the family of the courses moved reaches the
// run's first placement: a course in failure that had been marked moved
// from Monday's first place loses the mark and takes no place as where it
// stands; without the request it keeps both.
TEST_F(PlacementDeLaBaseTest, TheRequestToResetTheFamilyOfTheCoursesMovedReachesTheRun) {
  const std::uint32_t s = Matiere();
  const std::uint32_t t = Professeur();
  const std::int32_t aucune =
      WinPreference::InfosBaseCourante().JoursParSemaine * WinPreference::InfosBaseCourante().PlacesParJour;
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
      WinDisponibilite::GA_Professeur, t, WinDisponibilite::GD_IndisponibiliteDure, 0, aucune - 1,
      TypeDomaineHebdomadaire::Intervalle(1, 52)));
  const std::uint32_t impossible = Cours(s, 1, {{GenreProfesseur, t}});
  const std::uint32_t libre = Cours(s, 1, {{GenreProfesseur, Professeur()}});
  for (const std::uint32_t c : {impossible, libre}) APlacer(c);
  for (const bool demande : {false, true}) {
    for (const std::uint32_t c : {impossible, libre}) {
      ASSERT_TRUE(WinCours::AllerAuCours(c));
      TCours& k = *WinCours::Unite().Tampon();
      k.Familles = 0x80;
      k.AnciennePlace = 0;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
    Calculer(demande);
    const TCours echec = Lu(impossible);
    EXPECT_EQ(echec.Etat, WinCours::EnEchec) << demande;
    EXPECT_EQ(echec.Familles & 0x80, demande ? 0 : 0x80) << demande;
    EXPECT_EQ(echec.AnciennePlace, demande ? aucune : 0) << demande;
    // The course placed by the run is measured from where it stood before
    // the run when the marks were reset.
    const TCours place = Lu(libre);
    EXPECT_TRUE(EstEtatPlace(place.Etat)) << demande;
    EXPECT_EQ(place.AnciennePlace, demande ? aucune : 0) << demande;
    EXPECT_EQ(place.Familles & 0x80, place.Place != place.AnciennePlace ? 0x80 : 0) << demande;
    ASSERT_TRUE(WinCours::AllerAuCours(libre));
    WinCours::PlacerCoursCourant(WinCours::NonPlace, true, WinCours::Unite().Tampon()->DomainePotentiel,
                                 WinFrequence::SemaineAB, aucune);
  }
}

// The resolution of the failures and "place and arrange" take the request
// too, at their first placement: a placed course they leave where it is,
// marked moved from Monday's first place, loses its mark and takes its place
// as where it stands; without the request it keeps both.
TEST_F(PlacementDeLaBaseTest, TheSearchesOfTheWindowsTakeTheRequestToResetTheFamily) {
  const std::uint32_t s = Matiere();
  const std::uint32_t temoin = Cours(s, 1, {{GenreProfesseur, Professeur()}});
  PlacerEnEtat(temoin, 3, WinCours::Pose);
  const std::uint32_t x = Cours(s, 1, {{GenreProfesseur, Professeur()}});
  APlacer(x);
  const struct {
    const char* Nom;
    std::function<void(TCalculDeLaBase&)> Chercher;
  } recherches[] = {
      {"resolution",
       [&](TCalculDeLaBase& calcul) {
         ASSERT_TRUE(WinCours::AllerAuCours(x));
         ASSERT_TRUE(WinCours::ModifierEtatCoursCourant(WinCours::EnEchec));
         calcul.Actualiser();
         calcul.Resolution().InitialiserResolution();
         EXPECT_TRUE(calcul.Resoudre(Hebdo::Annee));
       }},
      {"place and arrange",
       [&](TCalculDeLaBase& calcul) {
         EXPECT_TRUE(calcul.PlacerEtAmenager(x, 5, SemaineAB, Hebdo::Annee));
       }},
  };
  for (const auto& r : recherches)
    for (const bool demande : {false, true}) {
      ASSERT_TRUE(WinCours::AllerAuCours(temoin));
      WinCours::Unite().Tampon()->Familles = 0x80;
      WinCours::Unite().Tampon()->AnciennePlace = 0;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
      ASSERT_TRUE(WinCours::AllerAuCours(x));
      WinCours::PlacerCoursCourant(WinCours::NonPlace, true,
                                   WinCours::Unite().Tampon()->DomainePotentiel,
                                   WinFrequence::SemaineAB,
                                   WinPreference::InfosBaseCourante().JoursParSemaine *
                                       WinPreference::InfosBaseCourante().PlacesParJour);
      THoteMoteur hote;
      SemainesEvaluees::Calculer();
      TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
      calcul.Calcul().Options.ReinitialiserFamilleDeplaces = demande;
      r.Chercher(calcul);
      EXPECT_TRUE(EstEtatPlace(Lu(x).Etat)) << r.Nom << demande;
      EXPECT_FALSE(calcul.Calcul().Options.ReinitialiserFamilleDeplaces) << r.Nom << demande;
      const TCours t = Lu(temoin);
      EXPECT_EQ(t.Place, 3) << r.Nom << demande;
      EXPECT_EQ(t.Familles & 0x80, demande ? 0 : 0x80) << r.Nom << demande;
      EXPECT_EQ(t.AnciennePlace, demande ? 3 : 0) << r.Nom << demande;
    }
}

// The place finder takes the request at the step the user places, and asks
// it again when the step is taken back.
TEST_F(PlacementDeLaBaseTest, ThePlaceFinderTakesTheRequestToResetTheFamily) {
  const std::uint32_t s = Matiere();
  const std::uint32_t temoin = Cours(s, 1, {{GenreProfesseur, Professeur()}});
  PlacerEnEtat(temoin, 3, WinCours::Pose);
  ASSERT_TRUE(WinCours::AllerAuCours(temoin));
  WinCours::Unite().Tampon()->Familles = 0x80;
  WinCours::Unite().Tampon()->AnciennePlace = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const std::uint32_t t = Professeur();
  const std::uint32_t genant = Cours(s, 1, {{GenreProfesseur, t}});
  PlacerEnEtat(genant, 0, WinCours::Pose);
  const std::uint32_t x = Cours(s, 1, {{GenreProfesseur, t}});
  APlacer(x);
  // The course may go only where the other one is.
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
      WinDisponibilite::GA_Cours, x, WinDisponibilite::GD_IndisponibiliteDure, 1,
      WinPreference::InfosBaseCourante().JoursParSemaine *
              WinPreference::InfosBaseCourante().PlacesParJour - 1,
      TypeDomaineHebdomadaire::Intervalle(1, 52)));
  SemainesEvaluees::Calculer();
  THoteMoteur hote;
  TPlaceEnCoups travail(hote, 0);
  ASSERT_TRUE(travail.Chercher(x, 1));
  std::int32_t choisie = -1;
  for (std::int32_t p = 0; p < travail.PlacesParSemaine() && choisie < 0; ++p)
    if (travail.PlaceChoisissable(TPlaceEnCoups::DemiAB, p)) choisie = p;
  ASSERT_EQ(choisie, 0);
  travail.ReinitialiserFamilleDeplaces = true;
  ASSERT_TRUE(travail.Placer(TPlaceEnCoups::DemiAB, choisie));
  EXPECT_FALSE(travail.ReinitialiserFamilleDeplaces);
  EXPECT_EQ(travail.Modele().Familles[temoin] & 0x80, 0);
  EXPECT_EQ(travail.Modele().AnciennePlace[temoin], 3);
  ASSERT_TRUE(travail.Annuler());
  EXPECT_TRUE(travail.ReinitialiserFamilleDeplaces);
  EXPECT_EQ(travail.Modele().Familles[temoin] & 0x80, 0x80);
  EXPECT_EQ(travail.Modele().AnciennePlace[temoin], 0);
}

// A reset of the family that a search's attempt undoes by going back on the
// trail is asked again of the next placement, so that the attempt that
// stands makes it.
TEST_F(PlacementDeLaBaseTest, AResetOfTheFamilyUndoneIsAskedAgain) {
  const std::uint32_t s = Matiere();
  const std::uint32_t temoin = Cours(s, 1, {{GenreProfesseur, Professeur()}});
  PlacerEnEtat(temoin, 3, WinCours::Pose);
  ASSERT_TRUE(WinCours::AllerAuCours(temoin));
  WinCours::Unite().Tampon()->Familles = 0x80;
  WinCours::Unite().Tampon()->AnciennePlace = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const std::uint32_t x = Cours(s, 1, {{GenreProfesseur, Professeur()}});
  TModelePlacement m = ModeleDeLaBase::LireModele();
  const TIndexSemaines index(m.SemainesFrequences[0]);
  TPlacement placement(m, index);
  placement.ReinitialisationFamilleDemandee = true;
  const std::size_t point = placement.PointDeReprise();
  placement.PlacerCours(x, Pose, 5, SemaineAB, m.DomainePotentiel[x]);
  EXPECT_FALSE(placement.ReinitialisationFamilleDemandee);
  EXPECT_EQ(m.Familles[temoin] & 0x80, 0);
  EXPECT_EQ(m.AnciennePlace[temoin], 3);
  placement.RevenirA(point);
  EXPECT_TRUE(placement.ReinitialisationFamilleDemandee);
  EXPECT_EQ(m.Familles[temoin] & 0x80, 0x80);
  EXPECT_EQ(m.AnciennePlace[temoin], 0);
  placement.PlacerCours(x, Pose, 6, SemaineAB, m.DomainePotentiel[x]);
  EXPECT_FALSE(placement.ReinitialisationFamilleDemandee);
  EXPECT_EQ(m.Familles[temoin] & 0x80, 0);
}

// A course whose teacher's line teaches a subject of its own: the model read
// from the base gives that subject to the teacher and to the course's class,
// and nothing to a course whose teacher line is the course's own subject.
TEST_F(PlacementDeLaBaseTest, TheSubjectsOfATeachersLineReachTheModel) {
  const std::uint32_t s = Matiere(), autre = Matiere();
  const std::uint32_t t = Professeur();
  const std::uint32_t k = Classe();
  const std::uint32_t c = Cours(s, 2, {{GenreProfesseur, t}, {GenreClasse, k}});
  const std::uint32_t sansLigne = Cours(s, 2, {{GenreProfesseur, t}, {GenreClasse, k}});
  ASSERT_TRUE(WinRelationCoursRessource::AllerALaRelationDuCours(c, GenreProfesseur, t));
  WinRelationCoursRessource::Unite().Tampon()->Matiere = autre;
  ASSERT_TRUE(Xi::Modifier(WinRelationCoursRessource::Unite().Handle()));
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  std::vector<TModelePlacement::TLigneMatiere> lignes;
  for (const TModelePlacement::TLigneMatiere& l : m.LignesMatieres)
    if (l.Cours == c || l.Cours == sansLigne) lignes.push_back(l);
  EXPECT_EQ(lignes, (std::vector<TModelePlacement::TLigneMatiere>{{c, GenreProfesseur, t, autre},
                                                             {c, GenreClasse, k, autre}}));
}

}  // namespace
}  // namespace zem

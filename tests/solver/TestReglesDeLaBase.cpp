// The rules the user sets in a base reach the engine: the model read from
// the base's tables holds them, and the engine on that model keeps them, as
// a calculation started from the base would.

#include <gtest/gtest.h>

#include "EcoleDeLaBase.h"

#include <tuple>
#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationAssouplissementMatiereRessource.h"
#include "model/relations/WinSite.h"
#include "model/relations/WinViolation.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinSalle.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/control/WinComplicesCoursTenu.h"
#include "solver/control/WinGenreEchec.h"
#include "solver/control/WinOptim.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/violations/WinDefViolations.h"

// The journey table's routine that takes no record: its header declares a
// record named as the model's journey, which this source also sees.
namespace zem::WinTrajetSite {
bool CreerTrajetSite(std::uint32_t siteA, std::uint32_t siteB, std::uint32_t minutes);
}  // namespace zem::WinTrajetSite

namespace zem {
namespace {

using namespace tests;

class ReglesDeLaBaseTest : public EcoleDeLaBase {
 protected:
  // Sites managed at any moment: sites 1 and 2 an hour apart, a room on
  // each.
  struct Sites {
    std::uint32_t s1, s2, r1, r2;
  };
  static Sites DeuxSites() {
    WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite = 1;
    Sites x{};
    EXPECT_TRUE(WinSite::CreerSite("Nord", 0));
    x.s1 = WinSite::Unite().NumeroCourant();
    EXPECT_TRUE(WinSite::CreerSite("Sud", 0));
    x.s2 = WinSite::Unite().NumeroCourant();
    EXPECT_TRUE(WinTrajetSite::CreerTrajetSite(x.s1, x.s2, 60));
    EXPECT_TRUE(WinTrajetSite::CreerTrajetSite(x.s2, x.s1, 60));
    for (const auto& [salle, site, nom] :
         {std::tuple{&x.r1, x.s1, "Salle N"}, std::tuple{&x.r2, x.s2, "Salle S"}}) {
      EXPECT_TRUE(WinSalle::CreerSalle(nom));
      *salle = WinSalle::Unite().NumeroCourant();
      EXPECT_TRUE(WinSalle::ModifierSiteSalleCourante(site));
    }
    return x;
  }
  static void SiteDuCours(std::uint32_t cours, std::uint32_t site) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    ASSERT_TRUE(WinCours::ModifierSiteCoursCourant(site));
  }
  void TearDown() override {
    AssouplissementsDeLaBase::AssouplissementsCourants().AvecAssouplissement = false;
    EcoleDeLaBase::TearDown();
  }
  // The evaluated weeks of the base, as a calculation takes them.
  static TParametresEvaluation Parametres() {
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    TParametresEvaluation p;
    p.CalculerSemainesEvaluees(m.SemainesFrequences, ModeleDeLaBase::PeriodesEvaluees(m));
    return p;
  }
  // The base keeps its violations and calculates with relaxations, as the
  // relaxation settings leave it when the user chooses them.
  static void AvecAssouplissements() {
    WinViolation::CreerViolationParDefaut();
    ASSERT_TRUE(ViolationsDeLaBase::BaseAvecViolations());
    AssouplissementsDeLaBase::AssouplissementsCourants().AvecAssouplissement = true;
  }
};

using TRegle = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, int,
                          std::int32_t>;
std::vector<TRegle> Regles(std::span<const TContrainteMatiereModele> regles) {
  std::vector<TRegle> r;
  for (const TContrainteMatiereModele& c : regles)
    r.emplace_back(c.Numero, c.Classe, c.Matiere1, c.Matiere2, c.Incompatibilite, c.MaxHeures);
  return r;
}

// For each kind of rule between two subjects of a class, the model read from
// the base holds the class's records (a rule and its twin, a succession
// alone), and a course of the second subject is evaluated in it as in the
// same model given those records by hand, and otherwise than without them:
// a course of the first subject holds Monday's first two places.
TEST_F(ReglesDeLaBaseTest, TheSubjectRulesOfAClassReachTheModelKindByKind) {
  namespace CMC = WinContrainteMatiereClasse;
  for (std::uint8_t genre = CMC::MemeDemiJournee; genre <= CMC::MaxJournee; ++genre) {
    Recommencer();
    const std::uint32_t a = Matiere(), b = Matiere(), k = Classe();
    const std::uint32_t x = Cours(a, 2, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
    const std::uint32_t y = Cours(b, 2, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
    Placer(x, 0);
    const std::int32_t max = genre >= CMC::MaxDemiJournee ? 2 : 0;
    ASSERT_TRUE(CMC::CreerContrainteMatiereClasse(k, a, b, genre, max, false, false));
    std::vector<TRegle> attendues;
    for (const auto& [m1, m2] : {std::pair{a, b}, std::pair{b, a}}) {
      if (genre == CMC::SuccessionInterdite && m1 != a) continue;
      ASSERT_TRUE(CMC::AllerALaContrainteMatiereClasse(k, m1, m2, genre)) << int{genre};
      attendues.emplace_back(CMC::Unite().NumeroCourant(), k, m1, m2, genre, max);
    }
    std::sort(attendues.begin(), attendues.end(), [](const TRegle& r, const TRegle& s) {
      return std::tie(std::get<2>(r), std::get<3>(r)) < std::tie(std::get<2>(s), std::get<3>(s));
    });

    const TModelePlacement lu = ModeleDeLaBase::LireModele();
    EXPECT_EQ(Regles(lu.ContraintesMatieresDeClasse(k)), attendues) << int{genre};
    TModelePlacement sans = lu;
    sans.ContraintesMatieres.clear();
    sans.Indexer();
    TModelePlacement main = sans;
    for (const auto& [numero, classe, m1, m2, g, h] : attendues)
      main.AjouterContrainteMatiere(
          {numero, classe, m1, m2, static_cast<std::uint8_t>(g), static_cast<std::int32_t>(h)});
    main.Indexer();
    Moteur depuisLaBase(lu), aLaMain(main), sansRegle(sans);
    const std::vector<std::int32_t> v = depuisLaBase.Valeurs(y);
    EXPECT_EQ(v, aLaMain.Valeurs(y)) << int{genre};
    EXPECT_NE(v, sansRegle.Valeurs(y)) << int{genre};
  }
}

// The placement preference "Au plus tôt dans la journée" of the base takes
// a lone course of a class to the first place of the day; "Autour de la
// mi-journée" to the place nearest the lunch range.
TEST_F(ReglesDeLaBaseTest, TheBasesPreferenceChoosesTheEarliestPlaceOrTheNearestToLunch) {
  MidiDe8A10(false);
  const std::uint32_t k = Classe();
  const std::uint32_t c = Cours(Matiere(), 2, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
  for (const bool midi : {false, true}) {
    WinPreference::InfosBaseCourante().RegrouperMiJournee = midi ? 1 : 0;
    Moteur moteur(ModeleDeLaBase::LireModele());
    TEvaluation evaluation(moteur.m, *moteur.jeu, *moteur.valeurs, moteur.parametres);
    ASSERT_TRUE(evaluation.EvaluerCoursCourant(c, Hebdo::Annee));
    const std::int32_t ppj = moteur.m.Geometrie.PlacesParJour;
    const std::int32_t place = evaluation.Resultat(c).MeilleurePlace;
    EXPECT_EQ(place, midi ? 6 : 0) << midi;
    EXPECT_LT(place, ppj) << midi;
  }
}

// A teacher's maximum of a day counted over the two weeks of a fortnight
// counts a course of every week once in a week that faces none: in a year
// of weeks A alone, a course of 4 places may join a course of 1 on a day of
// at most 4 places (5 with the half hour of tolerance).
TEST_F(ReglesDeLaBaseTest, AWeeklyCourseCountsOnceAgainstTheFortnightMaximumOfALoneWeek) {
  Recommencer(false);
  const std::uint32_t t = Professeur();
  ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(t, 4));
  const std::uint32_t x = Cours(Matiere(), 1, {{GenreProfesseur, t}});
  const std::uint32_t y = Cours(Matiere(), 4, {{GenreProfesseur, t}});
  Placer(x, 0);
  Moteur moteur(ModeleDeLaBase::LireModele());
  ASSERT_EQ(moteur.m.SemainesFrequences[2], 0u);
  moteur.Evaluer(y);
  EXPECT_TRUE(moteur.Possible(2));
  EXPECT_TRUE(moteur.Possible(10));
}

// Under half-board, a parent whose children fill a morning and an
// afternoon takes every lunch service of its class wherever it starts as
// its children stand; when they are volatile (arranged anew at each
// place) the half-board rule still runs for it, and, the arrangement
// evaluated leaving no service, forbids each of its starts on a
// half-board day.
TEST_F(ReglesDeLaBaseTest, TheHalfBoardRuleRunsForAParentWithVolatileChildren) {
  MidiDe8A10(true);
  const std::uint32_t k = Classe();
  const std::uint32_t s = Matiere();
  const std::uint32_t pere = Cours(s, 12, {{GenreClasse, k}});
  for (const std::int32_t decalage : {0, 6})
    Enfant(pere, Cours(s, 6, {{GenreProfesseur, Professeur()}, {GenreClasse, k}}), decalage);
  for (const bool volatils : {false, true}) {
    ASSERT_TRUE(WinCours::AllerAuCours(pere));
    ASSERT_TRUE(WinCours::ModifierCoursFilsVolatilesCoursCourant(volatils));
    Moteur moteur(ModeleDeLaBase::LireModele());
    ASSERT_EQ(moteur.m.Parente[pere], CoursParent);
    ASSERT_EQ(moteur.m.Enfants(pere).size(), 2u);
    moteur.Evaluer(pere);
    for (const int place : {0, 4, 8}) EXPECT_EQ(moteur.Possible(place), !volatils) << place;
  }
}

// A course held over a place of the zoom grid is shown the courses that
// make it pass a limit there, as the base's violation manager finds them,
// whether it is placed or not: a teacher of at most 2 places a day who
// holds Monday's first two places, and a third course of the teacher held
// over Monday's third place.
TEST_F(ReglesDeLaBaseTest, ACourseNotPlacedHeldOverAPlaceShowsItsAccomplices) {
  const std::uint32_t t = Professeur();
  ASSERT_TRUE(WinProfesseur::ModifierMaxHeuresParJourProfesseur(t, 2));
  const std::uint32_t s = Matiere();
  const std::uint32_t a = Cours(s, 1, {{GenreProfesseur, t}});
  const std::uint32_t b = Cours(s, 1, {{GenreProfesseur, t}});
  const std::uint32_t tenu = Cours(s, 1, {{GenreProfesseur, t}});
  Placer(a, 0);
  Placer(b, 1);
  const std::uint64_t type4 = std::uint64_t{1} << 4;
  const std::vector<TComplice> attendus{{a, type4}, {b, type4}};
  for (const bool place : {false, true}) {
    if (place) Placer(tenu, 23);
    TPlacementManuel manuel;
    const TComplicesCoursTenu& complices =
        manuel.ChercherComplices(tenu, Hebdo::Annee, 2, SemaineAB);
    EXPECT_EQ(complices.Liste(), attendus) << place;
    EXPECT_TRUE(manuel.ChercherComplices(tenu, Hebdo::Annee, 22, SemaineAB).Liste().empty())
        << place;
  }
}

// A course that keeps the breaks between courses, whose class is free only
// on Monday from its third place to its sixth, across the morning break:
// without relaxations, the break is the cause of its failure and no search
// is made; while the base calculates with relaxations, the break is no
// cause and the course is searched.
TEST_F(ReglesDeLaBaseTest, TheBreaksAreNoCauseOfFailureWhileRelaxationsApply) {
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  p.RecreationActive[0] = 1;
  p.PositionRecreation[0] = 4;
  const std::uint32_t k = Classe();
  const std::uint32_t c = Cours(Matiere(), 4, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  ASSERT_TRUE(WinCours::ModifierAvecInterClasseCoursCourant(true));
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (const auto& [debut, fin] : {std::pair{0u, 1u}, std::pair{6u, 99u}})
    ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Classe, k,
                                                     WinDisponibilite::GD_IndisponibiliteDure,
                                                     debut, fin, annee));
  for (const bool assouplissements : {false, true}) {
    if (assouplissements) AvecAssouplissements();
    THoteMoteur hote;
    TCalculDeLaBase calcul(Parametres(), hote);
    TSemaines w = calcul.Calcul().Evaluation().Parametres().SemainesEvaluees;
    EXPECT_EQ(calcul.Resolution().DeterminerGenreEchec(c, w), assouplissements);
    EXPECT_EQ(calcul.Resolution().RaisonEchec[c],
              assouplissements ? GenreEchecIndetermine : GenreEchecPlageAvecInterclasse);
  }
}

// A rule between two subjects of a class is lifted by a calculation only
// for the subjects the user ticked for that class: a course of the second
// subject whose teacher is free only right after the first subject's
// course on the same day is placed when its relaxation is applied and both
// subjects are ticked, and stays in failure when one of them or both are
// not, or when the relaxation is not applied.
TEST_F(ReglesDeLaBaseTest, ACalculationLiftsASubjectRuleOnlyForTheTickedSubjects) {
  namespace CMC = WinContrainteMatiereClasse;
  namespace RA = WinRelationAssouplissementMatiereRessource;
  constexpr std::uint8_t GenreClasseAssouplie = 2, AucuneRegle = 255;
  struct Cas {
    const char* nom;
    std::uint8_t regle, code;
    bool applique, premiere, seconde;  // the relaxation applied, each subject ticked
    bool place;
  };
  const Cas table[] = {
      {"same day, both ticked", CMC::MemeJournee, 15, true, true, true, true},
      {"same day, first subject only", CMC::MemeJournee, 15, true, true, false, false},
      {"same day, second subject only", CMC::MemeJournee, 15, true, false, true, false},
      {"same day, none ticked", CMC::MemeJournee, 15, true, false, false, false},
      {"same day, ticked, relaxation not applied", CMC::MemeJournee, 15, false, true, true, false},
      {"succession, both ticked", CMC::SuccessionInterdite, 14, true, true, true, true},
      {"succession, none ticked", CMC::SuccessionInterdite, 14, true, false, false, false},
      {"no rule", AucuneRegle, 15, false, false, false, true},
  };
  TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
  // The program's one relaxation set given back as it was, whatever fails.
  struct TRendre {
    TJeuDAssouplissements& jeu;
    TJeuDAssouplissements::TBloc avant{};
    ~TRendre() { jeu.Lire(avant); }
  } rendre{jeu};
  jeu.Ecrire(rendre.avant);
  const TJeuDAssouplissements::TBloc& avant = rendre.avant;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (const Cas& c : table) {
    SCOPED_TRACE(c.nom);
    Recommencer();
    jeu.Lire(avant);
    const std::uint32_t a = Matiere(), b = Matiere(), k = Classe(), p = Professeur();
    const std::uint32_t x = Cours(a, 2, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
    const std::uint32_t y = Cours(b, 2, {{GenreProfesseur, p}, {GenreClasse, k}});
    // The first course imposed at Monday's first place, the second among
    // those a calculation places.
    for (const auto& [cours, etat] :
         {std::pair{x, WinCours::Impose}, std::pair{y, WinCours::NonPlace}}) {
      ASSERT_TRUE(WinCours::AllerAuCours(cours));
      const TCours k0 = *WinCours::Unite().Tampon();
      WinCours::PlacerCoursCourant(etat, true, k0.DomainePotentiel, WinFrequence::SemaineAB,
                                   cours == x ? 0 : k0.Place);
    }
    // The second teacher free only at Monday's places 2 and 3.
    for (const auto& [debut, fin] : {std::pair{0u, 1u}, std::pair{4u, 99u}})
      ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, p,
                                                       WinDisponibilite::GD_IndisponibiliteDure,
                                                       debut, fin, annee));
    if (c.regle != AucuneRegle) {
      ASSERT_TRUE(CMC::CreerContrainteMatiereClasse(k, a, b, c.regle, 0, false, false));
    }
    AvecAssouplissements();
    // Once a week, by one.
    auto* r = dynamic_cast<TAssouplissementSeuilSimple*>(
        jeu.Trouver(c.code, GenreClasseAssouplie, Hebdo::Annee));
    ASSERT_NE(r, nullptr);
    r->Appliquer(c.applique);
    r->Seuil = 1;
    for (const auto& [matiere, cochee] : {std::pair{a, c.premiere}, std::pair{b, c.seconde}})
      if (cochee) {
        ASSERT_TRUE(RA::CreerRelationAssouplissement(c.code, GenreClasseAssouplie, k, matiere));
      }

    THoteMoteur hote;
    TCalculDeLaBase calcul(Parametres(), hote);
    calcul.PreparerCalcul();
    calcul.Lancer();
    ASSERT_TRUE(calcul.Ecrit());
    ASSERT_TRUE(WinCours::AllerAuCours(y));
    const TCours apres = *WinCours::Unite().Tampon();
    EXPECT_EQ(EstEtatPlace(apres.Etat), c.place) << int{apres.Etat};
    if (c.place) {
      EXPECT_EQ(apres.Place, 2);
    }
    ASSERT_TRUE(WinCours::AllerAuCours(x));
    EXPECT_EQ(WinCours::Unite().Tampon()->Place, 0) << "the imposed course stays";
  }
}

// A teacher who keeps four free days and two free half-days a week leaves
// a course of 3 places only the lunch range of Wednesday: no cause of
// failure all the same, as the guaranteed free time the analysis weighs is
// that of the classes (the placement's rules keep the teacher's).
TEST_F(ReglesDeLaBaseTest, ATeachersGuaranteedFreeTimeIsNoCauseOfFailure) {
  MidiDe8A10(false);
  const std::uint32_t t = Professeur();
  ASSERT_TRUE(WinProfesseur::ModifierJoursLibresGarantisProfesseurCourant(4));
  ASSERT_TRUE(WinProfesseur::ModifierDemiJoursLibresGarantisProfesseurCourant(2));
  const std::uint32_t c = Cours(Matiere(), 3, {{GenreProfesseur, t}, {GenreClasse, Classe()}});
  THoteMoteur hote;
  TCalculDeLaBase calcul(Parametres(), hote);
  ASSERT_EQ(calcul.Modele().LimitesProfesseur(t).JoursLibresGarantis, 4);
  TSemaines w = calcul.Calcul().Evaluation().Parametres().SemainesEvaluees;
  EXPECT_TRUE(calcul.Resolution().DeterminerGenreEchec(c, w));
  EXPECT_EQ(calcul.Resolution().RaisonEchec[c], GenreEchecIndetermine);
}

// The questions the relaxed evaluation asks of a resource's violations take
// in the resources linked to it: class K passes its maximum of 2 places a
// day with two courses of 2 places on Monday (its own violation), and its
// part P holds on Monday two subjects the class keeps to different days
// (the part's violation). Found by the
// base's own rebuild from its placed courses and read back from its
// tables, K violates two kinds of rule with its part, and so does P.
TEST_F(ReglesDeLaBaseTest, TheQuestionsOfAResourceTakeInTheResourcesLinkedToIt) {
  namespace CMC = WinContrainteMatiereClasse;
  const std::uint32_t k = Classe();
  ASSERT_TRUE(WinClasse::ModifierMaxHeuresParJourClasseCourante(2));
  ASSERT_TRUE(WinPartition::CreerPartition("Groupes", k, false));
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("G1", k, WinPartition::Unite().NumeroCourant(),
                                                     false));
  const std::uint32_t partie = WinPartieDeClasse::Unite().NumeroCourant();
  const std::uint32_t a = Matiere(), b = Matiere();
  ASSERT_TRUE(CMC::CreerContrainteMatiereClasse(k, a, b, CMC::MemeJournee, 0, false, false));
  const std::uint32_t x = Cours(a, 1, {{GenreProfesseur, Professeur()}, {GenrePartieDeClasse, partie}});
  const std::uint32_t y = Cours(b, 1, {{GenreProfesseur, Professeur()}, {GenrePartieDeClasse, partie}});
  const std::uint32_t c = Matiere();
  const std::uint32_t z1 = Cours(c, 2, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
  const std::uint32_t z2 = Cours(c, 2, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
  Placer(x, 0);
  Placer(y, 10);
  Placer(z1, 4);
  Placer(z2, 12);
  AvecAssouplissements();
  // The evaluated weeks of the base, as its reading computes them.
  SemainesEvaluees::Calculer();
  ASSERT_TRUE(ViolationsDeLaBase::Reconstruire());

  const TModelePlacement m = ModeleDeLaBase::LireModele();
  TGestionViolationsBase g(m, AssouplissementsDeLaBase::AssouplissementsCourants());
  ViolationsDeLaBase::LireViolations(g);
  ASSERT_TRUE(g.EstActive());
  std::vector<std::pair<std::uint8_t, std::uint8_t>> violees;
  for (const std::uint32_t n : g.Violees())
    violees.emplace_back(g.Violation(n)->Cle.GenreRessource, g.Violation(n)->Cle.TypeContrainte);
  std::sort(violees.begin(), violees.end());
  violees.erase(std::unique(violees.begin(), violees.end()), violees.end());
  ASSERT_EQ(violees, (std::vector<std::pair<std::uint8_t, std::uint8_t>>{
                         {GenreClasse, 4}, {GenrePartieDeClasse, 15}}));
  const TSemaines annee = Hebdo::Annee;
  EXPECT_EQ(g.CompterTypesViolesRessource(GenreClasse, k, 0, annee), 2u);
  EXPECT_EQ(g.CompterTypesViolesRessource(GenrePartieDeClasse, partie, 0, annee), 2u);
  TCleViolation cle;
  cle.GenreRessource = GenreClasse;
  cle.Ressource = k;
  cle.DernierJour = 4;
  cle.TypeContrainte = 15;
  EXPECT_EQ(g.CompterViolationsRessource(cle, annee, 0), 1u);
  EXPECT_TRUE(g.ExisteViolationRessource(cle, annee, 0));
  // Without the courses of the part, the part's violation is no longer
  // there for the class.
  EXPECT_EQ(g.CompterTypesViolesRessource(GenreClasse, k, x, annee), 1u);
}

// The courses a rule between two subjects of the class ties to a course
// are counted in its urgency: while they are not placed, the best days
// they will take are left out of the course's flexibility (one day fewer
// than those courses), so the course comes sooner; once placed, the rule
// meets them and they count no more. Three courses of B and one of A, the
// class keeping A and B to different days; A may not go on Friday, where
// the placed courses of B stand.
TEST_F(ReglesDeLaBaseTest, TheCoursesASubjectRuleTiesToACourseMakeItMoreUrgent) {
  namespace CMC = WinContrainteMatiereClasse;
  const auto urgence = [&](bool regle, int places) {
    Recommencer();
    const std::uint32_t a = Matiere(), b = Matiere(), k = Classe();
    const std::uint32_t y = Cours(a, 2, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
    EXPECT_TRUE(WinDisponibilite::CreerDisponibilite(
        WinDisponibilite::GA_Cours, y, WinDisponibilite::GD_IndisponibiliteDure, 80, 99,
        TypeDomaineHebdomadaire::Intervalle(1, 52)));
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t x = Cours(b, 2, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
      if (i < places) Placer(x, 80 + 2 * i);
    }
    if (regle) {
      EXPECT_TRUE(CMC::CreerContrainteMatiereClasse(k, a, b, CMC::MemeJournee, 0, false, false));
    }
    Moteur moteur(ModeleDeLaBase::LireModele());
    TEvaluation evaluation(moteur.m, *moteur.jeu, *moteur.valeurs, moteur.parametres);
    EXPECT_TRUE(evaluation.EvaluerCoursCourant(y, Hebdo::Annee));
    return moteur.m.NonUrgence[y];
  };
  EXPECT_LT(urgence(true, 0), urgence(false, 0));
  EXPECT_EQ(urgence(true, 2), urgence(false, 2));
}

// Under half-board with the services' maxima, the classes each service
// takes are counted from the courses as they stand when the model is read,
// and written into the base with a run's placements: a course of the class
// over Monday's first service leaves it the second one alone.
TEST_F(ReglesDeLaBaseTest, TheLunchServicesCountTheClassesAsTheCoursesStand) {
  MidiDe8A10(true);
  WinPreference::InfosBaseCourante().DemiPension.Repartition = 1;
  const std::uint32_t k = Classe();
  const std::uint32_t x = Cours(Matiere(), 1, {{GenreProfesseur, Professeur()}, {GenreClasse, k}});
  Placer(x, 8);
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  int semaine = 0;
  Hebdo::PourChaque(m.DomaineCours[x], [&](int w) {
    if (semaine == 0) semaine = w;
  });
  ASSERT_NE(semaine, 0);
  EXPECT_EQ(m.OccupationService(1, semaine, 0), 1);
  EXPECT_EQ(m.OccupationService(0, semaine, 0), 0);
  EXPECT_EQ(m.OccupationService(1, semaine, 1), 0);
  // Written back with the placements, as the run leaves them.
  TModelePlacement apres = m;
  apres.DefinirPlace(x, 29);
  ASSERT_TRUE(ModeleDeLaBase::EcrirePlacements(apres));
  const TServiceDemiPension* services = WinPreference::InfosBaseCourante().DemiPension.ServiceDemiPension;
  EXPECT_EQ(services[1].OccupationService[semaine - 1][0], 0);
  EXPECT_EQ(services[0].OccupationService[semaine - 1][1], 1);
  EXPECT_EQ(ModeleDeLaBase::RecompterServicesDemiPension(true),
            ModeleDeLaBase::LireModele().OccupationServices);
}

// The marks of the courses moved go from the base into the model and back
// with the placements: a course moved by the engine is found marked in
// its record, and its marks reset take its place as where it stands.
TEST_F(ReglesDeLaBaseTest, TheMarksOfTheCoursesMovedReachTheBase) {
  const std::uint32_t x = Cours(Matiere(), 1, {{GenreProfesseur, Professeur()}});
  Placer(x, 3);
  TModelePlacement m = ModeleDeLaBase::LireModele();
  const TIndexSemaines index(m.SemainesFrequences[0]);
  TPlacement placement(m, index);
  placement.ReinitialiserFamilleDeplaces();
  placement.PlacerCours(x, Pose, 5, SemaineAB, m.DomaineCours[x]);
  ASSERT_EQ(m.Place[x], 5);
  ASSERT_TRUE(ModeleDeLaBase::EcrirePlacements(m));
  ASSERT_TRUE(WinCours::AllerAuCours(x));
  EXPECT_EQ(WinCours::Unite().Tampon()->Familles & 0x80, 0x80);
  EXPECT_EQ(WinCours::Unite().Tampon()->AnciennePlace, 3);
  const TModelePlacement relu = ModeleDeLaBase::LireModele();
  EXPECT_EQ(relu.Familles[x], m.Familles[x]);
}

// A course of two teachers and two rooms whose precisions give the room on
// the south site to the first teacher: for that teacher the course is on
// the south site, an hour away from the course it gives on the north site
// at Monday's first two places; for the second teacher it is not.
TEST_F(ReglesDeLaBaseTest, ACoursesSiteForEachResourceComesFromItsPrecisions) {
  const Sites sites = DeuxSites();
  const std::uint32_t t1 = Professeur(), t2 = Professeur();
  const std::uint32_t m = Matiere();
  const std::uint32_t nord = Cours(m, 2, {{GenreProfesseur, t1}});
  SiteDuCours(nord, sites.s1);
  Placer(nord, 0);
  const std::uint32_t y = Cours(m, 2, {{GenreProfesseur, t1}, {GenreProfesseur, t2},
                                       {GenreSalle, sites.r1}, {GenreSalle, sites.r2}});
  for (const auto& [t, r] : {std::pair{t1, sites.r2}, std::pair{t2, sites.r1}}) {
    ASSERT_TRUE(WinRelationCoursRessource::AllerALaRelationDuCours(y, GenreProfesseur, t));
    ASSERT_TRUE(WinPrecision::CreerPrecision(WinRelationCoursRessource::Unite().NumeroCourant(), y,
                                             t, r, GenreSalle));
  }
  Moteur moteur(ModeleDeLaBase::LireModele());
  moteur.Evaluer(y);
  EXPECT_FALSE(moteur.Possible(2));
  EXPECT_FALSE(moteur.Possible(3));
  EXPECT_TRUE(moteur.Possible(4));
}

// The sites that do not suit a course: those of none of its rooms, and, for
// a placed course, those on which it would break a site rule at its place:
// right after a course of its teacher on the north site, the south site.
TEST_F(ReglesDeLaBaseTest, TheSitesThatDoNotSuitACourse) {
  const Sites sites = DeuxSites();
  const std::uint32_t t = Professeur(), m = Matiere();
  const std::uint32_t nord = Cours(m, 2, {{GenreProfesseur, t}});
  SiteDuCours(nord, sites.s1);
  Placer(nord, 0);
  const std::uint32_t z = Cours(m, 2, {{GenreProfesseur, t}, {GenreSalle, sites.r1}});
  Placer(z, 2);
  Moteur moteur(ModeleDeLaBase::LireModele());
  const std::vector<std::uint32_t> candidats{sites.s1, sites.s2};
  std::vector<std::uint32_t> incompatibles;
  moteur.jeu->SitesIncompatibles(z, candidats, true, incompatibles, Hebdo::Annee, true);
  EXPECT_EQ(incompatibles, (std::vector<std::uint32_t>{sites.s2}));
  moteur.jeu->SitesIncompatibles(z, candidats, false, incompatibles, Hebdo::Annee, false);
  EXPECT_EQ(incompatibles, (std::vector<std::uint32_t>{sites.s2}));
  // Two places later the journey is made.
  Placer(z, 4);
  Moteur plusTard(ModeleDeLaBase::LireModele());
  plusTard.jeu->SitesIncompatibles(z, candidats, false, incompatibles, Hebdo::Annee, false);
  EXPECT_TRUE(incompatibles.empty());
}

// A site rule broken is recorded as a violation of the pair of courses: the
// earlier one its master, the later one its slave, so that each takes part
// in it. A course on the south site right after its teacher's course on the
// north site, placed there by hand in a base that keeps its violations.
TEST_F(ReglesDeLaBaseTest, ABrokenSiteRuleNamesBothCourses) {
  const Sites sites = DeuxSites();
  const std::uint32_t t = Professeur(), m = Matiere();
  const std::uint32_t nord = Cours(m, 2, {{GenreProfesseur, t}});
  SiteDuCours(nord, sites.s1);
  Placer(nord, 0);
  const std::uint32_t sud = Cours(m, 2, {{GenreProfesseur, t}});
  SiteDuCours(sud, sites.s2);
  Placer(sud, 2);
  AvecAssouplissements();
  SemainesEvaluees::Calculer();
  ASSERT_TRUE(ViolationsDeLaBase::Reconstruire());
  const TModelePlacement modele = ModeleDeLaBase::LireModele();
  TGestionViolationsBase g(modele, AssouplissementsDeLaBase::AssouplissementsCourants());
  ViolationsDeLaBase::LireViolations(g);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> paires;
  for (const std::uint32_t n : g.Violees()) {
    if (g.Violation(n)->Cle.TypeContrainte != 37) continue;
    for (const std::uint32_t r : g.Violation(n)->Relations)
      paires.emplace_back(g.Relation(r)->Cours, g.Relation(r)->CompliceEsclave);
  }
  EXPECT_EQ(paires, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{nord, sud}}));
}

// A class's worked half-days reach the model read from the base, and the
// limits a relaxation measures a class's (or its part's) violation against;
// a class keeps no guaranteed free time.
TEST_F(ReglesDeLaBaseTest, AClassesWorkedHalfDaysReachTheModel) {
  const std::uint32_t k = Classe();
  ASSERT_TRUE(WinClasse::ModifierMaxMatinsTravaillesClasseCourante(3));
  ASSERT_TRUE(WinClasse::ModifierMaxApresMidisTravaillesClasseCourante(2));
  ASSERT_TRUE(WinClasse::ModifierTravailEnDemiJourneeClasseCourante(true));
  ASSERT_TRUE(WinPartition::CreerPartition("Groupes", k, false));
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("G1", k, WinPartition::Unite().NumeroCourant(),
                                                     false));
  const std::uint32_t partie = WinPartieDeClasse::Unite().NumeroCourant();
  const TModelePlacement m = ModeleDeLaBase::LireModele();
  const TGestionViolationsBase g(m, AssouplissementsDeLaBase::AssouplissementsCourants());
  for (const auto& [genre, ressource] : {std::pair{GenreClasse, k}, std::pair{GenrePartieDeClasse, partie}}) {
    const TLimitesProfesseur& l = m.LimitesSemaine(genre, ressource);
    EXPECT_EQ(l.MaxMatinsTravailles, 3);
    EXPECT_EQ(l.MaxApresMidisTravailles, 2);
    EXPECT_TRUE(l.TravailEnDemiJournee);
    EXPECT_EQ(l.JoursLibresGarantis + l.DemiJoursLibresGarantis, 0);
    TCleViolation cle;
    cle.GenreRessource = genre;
    cle.Ressource = ressource;
    const TLimitesAssouplissement a = g.LimitesRessource(cle);
    EXPECT_EQ(a.MaxMatinsTravailles, 3);
    EXPECT_EQ(a.MaxApresMidisTravailles, 2);
    EXPECT_TRUE(a.TravailEnDemiJournee);
  }
}

}  // namespace
}  // namespace zem

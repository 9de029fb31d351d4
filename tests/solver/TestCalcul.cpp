// The placement run: a placeable school placed whole and checked by an
// independent checker, the same timetable run after run, the thresholds and
// the pass length, the user's stop, the stop at the first failure, the
// re-placement and optimisation passes and the budget of turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "ModeleDeTest.h"
#include "VerificateurEmploiDuTemps.h"
#include "solver/placement/WinCalcu.h"
#include "support/DossierTemporaire.h"
#include "tests/generateur/EcolesPlacables.h"
#include "tests/generateur/EmpreinteCalcul.h"

namespace zem {
namespace {

using namespace tests;

// A host that asks to stop at one turn and answers by a fixed answer, and
// remembers what it was shown.
class THoteDeTest : public THoteMoteur {
 public:
  std::int64_t TourInterruption = -1;
  int Reponse = ReponseNon;
  std::vector<std::string> Confirmations;
  std::vector<TPasseCalcul> Passes;
  int Bornes = 0;
  std::int64_t Tour = 0;

  bool InterruptionDemandee() override { return TourInterruption >= 0 && Tour == TourInterruption; }
  int Confirmer(const char* cle) override {
    Confirmations.push_back(cle);
    TourInterruption = -1;
    return Reponse;
  }
  void AfficherProgression(const TProgressionCalcul& p) override { Tour = p.Tours; }
  void CommencerPasse(TPasseCalcul passe) override { Passes.push_back(passe); }
  void SignalerBorneAtteinte(bool) override { ++Bornes; }
};

struct UnCalcul {
  generateur::TEcolePlacable ecole;
  TParametresEvaluation parametres;
  THoteDeTest hote;
  std::unique_ptr<TCalcul> calcul;

  explicit UnCalcul(generateur::TEcolePlacable e) : ecole(std::move(e)) {
    parametres.SemainesEvaluees = ecole.SemainesEvaluees;
    calcul = std::make_unique<TCalcul>(ecole.Modele, parametres, hote);
  }
  int NonPlaces() const {
    int n = 0;
    for (std::uint32_t c = 1; c <= ecole.Modele.NombreCours(); ++c)
      if (ecole.Modele.Etat[c] < Impose || ecole.Modele.Etat[c] > Pose) ++n;
    return n;
  }
};

using generateur::Empreinte;

TEST(Calcul, APlaceableCollegeIsPlacedWholeAndKeepsEveryRule) {
  UnCalcul run(generateur::EcolePlacable(generateur::CollegePlacable(), 7));
  ASSERT_GT(run.ecole.Modele.NombreCours(), 250u);
  EXPECT_EQ(run.calcul->BouclePlacement(), TFinCalcul::ToutPlace);
  EXPECT_EQ(run.NonPlaces(), 0);
  EXPECT_EQ(VerifierEmploiDuTemps(run.ecole.Modele, run.ecole.SemainesEvaluees),
            std::vector<std::string>{});
  EXPECT_EQ(run.calcul->NbResteAPlacer, 0);
  EXPECT_GE(run.calcul->NombreBalayages, 1);
}

TEST(Calcul, TheSameSchoolGivesTheSameTimetable) {
  std::string premiere;
  for (int fois = 0; fois < 2; ++fois) {
    UnCalcul run(generateur::EcolePlacable(generateur::PetiteEcolePlacable(), 3));
    run.calcul->BouclePlacement();
    const std::string e = Empreinte(run.ecole.Modele);
    if (fois == 0)
      premiere = e;
    else
      EXPECT_EQ(e, premiere);
  }
  // Run again in fresh processes (this test alone), each writes its timetable.
  if (const char* fichier = std::getenv("ZEM_EMPREINTE_CALCUL")) {
    std::ofstream(fichier) << premiere;
    return;
  }
  const std::string programme = std::filesystem::read_symlink("/proc/self/exe").string();
  // A folder of its own: two runs of the suite at once do not read each
  // other's timetables.
  const DossierTemporaire dossier;
  for (int processus = 0; processus < 2; ++processus) {
    const std::string fichier =
        dossier.fichier("empreinte-calcul-" + std::to_string(processus) + ".txt");
    const std::string commande = "ZEM_EMPREINTE_CALCUL='" + fichier + "' '" + programme +
                                 "' --gtest_filter=Calcul.TheSameSchoolGivesTheSameTimetable"
                                 " > /dev/null 2>&1";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    std::ifstream lu(fichier);
    const std::string e((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
    EXPECT_EQ(e, premiere) << processus;
    std::filesystem::remove(fichier);
  }
}

// The witness runs give the digests kept for them, here in the sanitised
// build as in the optimised benchmarks: the same timetables in both.
TEST(Calcul, TheWitnessRunsGiveTheirKnownDigests) {
  for (const generateur::TCalculTemoin& t : generateur::CalculsTemoins()) {
    const std::string e = generateur::EmpreinteDuCalcul(t);
    EXPECT_EQ(generateur::Condense(e), t.Attendu)
        << t.Nom << ": 0x" << std::hex << generateur::Condense(e) << std::dec << "\n" << e;
  }
}

// The evaluators that work out a re-sort's courses ahead change nothing of
// the run: the same timetable, evaluations and budget report as the run
// evaluating alone, while most of its re-sorts' results come from them.
TEST(Calcul, TheEvaluatorsAheadOfTheResortsChangeNothingOfTheRun) {
  for (const generateur::TCalculTemoin& t : generateur::CalculsTemoins()) {
    generateur::TTravailDuCalcul seul;
    generateur::TTravailDuCalcul trois;
    const std::string attendue = generateur::EmpreinteDuCalcul(t, 1, &seul);
    EXPECT_EQ(generateur::EmpreinteDuCalcul(t, 3, &trois), attendue) << t.Nom;
    EXPECT_EQ(trois.Evaluations, seul.Evaluations) << t.Nom;
    EXPECT_TRUE(trois.Bilan == seul.Bilan) << t.Nom;
    EXPECT_GT(trois.EvaluationsGardees, seul.EvaluationsGardees) << t.Nom;
  }
}

// The order of the courses to place, kept through changes of their state
// and urgency, is at every step the order a full sort of the model gives.
TEST(Calcul, TheOrderOfTheCoursesToPlaceFollowsEveryChange) {
  TModelePlacement m = ModeleDeTest();
  for (int i = 0; i < 60; ++i)
    m.AjouterCours({.Parente = static_cast<std::uint8_t>(i % 7 == 0 ? CoursParent : CoursSimple),
                    .Place = 50,
                    .NonUrgence = (i * 37) % 11 - 5});
  m.Indexer();
  const auto retenu = [&](std::uint32_t c) { return m.Etat[c] == NonPlace; };
  const auto attendu = [&] {
    std::vector<std::tuple<std::int32_t, std::uint8_t, std::uint32_t>> cles;
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
      if (retenu(c)) cles.emplace_back(m.NonUrgence[c], m.Parente[c], c);
    std::sort(cles.begin(), cles.end());
    std::vector<std::uint32_t> ordre;
    for (const auto& k : cles) ordre.push_back(std::get<2>(k));
    return ordre;
  };
  TFileCoursAPlacer file;
  file.Construire(m, retenu);
  std::uint64_t graine = 12345;
  const auto hasard = [&](std::uint32_t n) {
    graine = graine * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>((graine >> 33) % n);
  };
  for (int pas = 0; pas < 400; ++pas) {
    const std::uint32_t c = 1 + hasard(m.NombreCours());
    if (hasard(2) == 0)
      m.NonUrgence[c] = static_cast<std::int32_t>(hasard(21)) - 10;
    else
      m.DefinirEtat(c, m.Etat[c] == NonPlace ? std::uint8_t{Pose} : std::uint8_t{NonPlace});
    file.Marquer(c);
    // Marked twice, or marked with nothing changed: the same.
    file.Marquer(1 + hasard(m.NombreCours()));
    file.Marquer(c);
    file.Actualiser(m, retenu);
    std::vector<std::uint32_t> ordre;
    file.Parcourir([&](std::uint32_t k) {
      ordre.push_back(k);
      return true;
    });
    const std::vector<std::uint32_t> tri = attendu();
    ASSERT_EQ(ordre, tri) << pas;
    ASSERT_EQ(file.Premier(), tri.empty() ? 0u : tri.front()) << pas;
  }
}

TEST(Calcul, ThresholdsFireOnceEach) {
  struct Cas {
    int cours;
    std::int32_t seuil1, seuil2;
  };
  for (const Cas& c : std::vector<Cas>{{99, 50, 0}, {400, 200, 100}}) {
    TModelePlacement m = ModeleDeTest();
    for (int i = 0; i < c.cours; ++i) m.AjouterCours({.Place = 50});
    m.Indexer();
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = S({1, 2});
    THoteMoteur hote;
    TCalcul calcul(m, parametres, hote);
    calcul.CompterPlacements(true);
    EXPECT_EQ(calcul.Seuil1, c.seuil1) << c.cours;
    EXPECT_EQ(calcul.Seuil2, c.seuil2) << c.cours;
    // The courses placed one by one: each threshold fires once, when the
    // courses left fall under it.
    std::vector<int> restants;
    for (std::uint32_t k = 1; k <= m.NombreCours(); ++k) {
      m.DefinirEtat(k, Pose);
      calcul.CompterPlacements(false);
      if (calcul.SeuilFranchi) restants.push_back(calcul.NbResteAPlacer);
      calcul.SeuilFranchi = false;
    }
    std::vector<int> attendus{c.seuil1 - 1};
    if (c.seuil2 != 0) attendus.push_back(c.seuil2 - 1);
    EXPECT_EQ(restants, attendus) << c.cours;
  }
}

TEST(Calcul, PassLengthFollowsTheUrgentCoursesAtTheHead) {
  struct Cas {
    int urgents;
    std::int32_t autres;  // the urgency of the other courses
    std::int32_t longueur;
  };
  for (const Cas& c : std::vector<Cas>{{0, 0, 10}, {5, 1, 15}, {5, 0, 50}, {60, 1, 50}}) {
    TModelePlacement m = ModeleDeTest();
    for (int i = 0; i < 70; ++i)
      m.AjouterCours({.Place = 50, .NonUrgence = i < c.urgents ? -5 - i : c.autres});
    m.Indexer();
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = S({1, 2});
    THoteMoteur hote;
    TCalcul calcul(m, parametres, hote);
    calcul.CalculerLongueurPasse();
    EXPECT_EQ(calcul.LongueurPasse, c.longueur) << c.urgents;
    EXPECT_EQ(calcul.CoursSuivant(), c.urgents == 0 ? 1u : static_cast<std::uint32_t>(c.urgents));
  }
}

TEST(Calcul, AStopAnsweredNoGoesOnAndYesStopsWithoutOptimisation) {
  for (const int reponse : {ReponseNon, ReponseOui}) {
    UnCalcul run(generateur::EcolePlacable(generateur::PetiteEcolePlacable(), 5));
    run.hote.TourInterruption = 4;
    run.hote.Reponse = reponse;
    const TFinCalcul fin = run.calcul->BouclePlacement();
    EXPECT_EQ(run.hote.Confirmations, std::vector<std::string>{CleInterrompreCalcul});
    if (reponse == ReponseNon) {
      EXPECT_EQ(fin, TFinCalcul::ToutPlace);
      EXPECT_GE(run.calcul->NombreBalayages, 1);
    } else {
      EXPECT_EQ(fin, TFinCalcul::Arret);
      EXPECT_EQ(run.calcul->NombreBalayages, 0);
      EXPECT_GT(run.NonPlaces(), 0);
    }
  }
}

TEST(Calcul, StopAtTheFirstFailureEndsAtTheNextTurn) {
  for (const bool arret : {false, true}) {
    TModelePlacement m = ModeleDeTest();
    // The first course can go nowhere and is the most urgent.
    for (int i = 0; i < 8; ++i) {
      const std::uint32_t c = m.AjouterCours({.Place = 50});
      m.AjouterLien(c, GenreProfesseur, 1 + static_cast<std::uint32_t>(i % 2), Hebdo::Annee);
      if (i == 0) m.AjouterDisponibilite({ArticleCours, c, IndisponibiliteDure, 0, 49, Hebdo::Annee});
    }
    m.Indexer();
    TParametresEvaluation parametres;
    parametres.SemainesEvaluees = S({1, 2});
    THoteDeTest hote;
    TCalcul calcul(m, parametres, hote);
    calcul.Options.ArretPremierEchec = arret;
    const TFinCalcul fin = calcul.BouclePlacement();
    EXPECT_EQ(m.Etat[1], EnEchec) << arret;
    if (arret) {
      EXPECT_EQ(fin, TFinCalcul::PremierEchec);
      EXPECT_EQ(calcul.NombreBalayages, 0);
      EXPECT_EQ(calcul.Tours, 1);
    } else {
      EXPECT_EQ(fin, TFinCalcul::ToutPlace);
      for (std::uint32_t c = 2; c <= 8; ++c) EXPECT_EQ(m.Etat[c], Pose) << c;
    }
  }
}

TEST(Calcul, ReplacementMovesACourseOnlyToAPlaceThatExists) {
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t c =
      m.AjouterCours({.Place = 5, .Etat = Pose, .DomaineCours = Hebdo::Annee});
  m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
  m.AjouterDisponibilite({ArticleCours, c, IndisponibiliteDure, 0, 49, Hebdo::Annee});
  m.Indexer();
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  calcul.Evaluation().CoursADeplacer = {c};
  calcul.ReplacerCours();
  EXPECT_EQ(m.Etat[c], Pose);
  EXPECT_EQ(m.Place[c], 5);
}

TEST(Calcul, OptimisationSweepsAgainAfterAnyMoveNotOnlyTheLast) {
  TModelePlacement m = ModeleDeTest();
  // A placed course away from its wish, then a course in failure with a
  // free place: the sweep ends with the failed course's move. The wish is
  // the first place of a day, which the teacher's day likes best too.
  const std::uint32_t a =
      m.AjouterCours({.Place = 5, .Etat = Pose, .DomaineCours = Hebdo::Annee});
  m.AjouterLien(a, GenreProfesseur, 1, Hebdo::Annee);
  m.AjouterDisponibilite({ArticleCours, a, Voeu, 30, 30, Hebdo::Annee});
  const std::uint32_t b = m.AjouterCours({.Place = 50, .Etat = EnEchec});
  m.AjouterLien(b, GenreProfesseur, 2, Hebdo::Annee);
  m.Indexer();
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  calcul.Optimiser();
  EXPECT_EQ(m.Place[a], 30);
  EXPECT_EQ(m.Etat[b], Pose);
  EXPECT_GE(calcul.NombreBalayages, 2);
}

TEST(Calcul, ATeachersOccupationIsItsProratedMinutesOrItsMostCoursesAtOnce) {
  // Each case is one teacher of a model with one place an hour, every week
  // of the year a school week, weighed over weeks 1 and 2.
  struct Cas {
    const char* nom;
    std::int32_t duree;
    std::uint8_t periode;
    TSemaines lien;
    std::uint8_t statut;
    bool parent;
    std::int32_t occurrences;
    std::int32_t attendu;
  };
  const Cas cas[] = {
      {"every week", 2, SemaineAB, Hebdo::Annee, 0, false, 1, 120},
      {"one week in two", 2, SemaineA, Hebdo::Annee, 0, false, 1, 60},
      {"a link of one of the weeks", 2, SemaineAB, S({1, 3}), 0, false, 1, 60},
      {"a class council", 2, SemaineAB, Hebdo::Annee, 1, false, 1, 0},
      {"a parent counts by its child", 3, SemaineAB, Hebdo::Annee, 0, true, 1, 180},
      {"two occurrences, two courses at once", 1, SemaineAB, Hebdo::Annee, 0, false, 2, 2},
  };
  TModelePlacement m = ModeleDeTest();
  std::uint32_t professeur = 0;
  for (const Cas& c : cas) {
    ++professeur;
    if (c.occurrences > 1) m.DefinirOccurrences(GenreProfesseur, professeur, c.occurrences);
    if (c.parent) {
      const std::uint32_t p = m.AjouterCours(
          {.Duree = c.duree, .Parente = CoursParent, .Place = 0, .Etat = Pose,
           .DomaineCours = Hebdo::Annee});
      const std::uint32_t f = m.AjouterCours({.Duree = c.duree, .Parente = CoursFils,
                                              .CoursPere = p, .Place = 0, .Etat = Pose,
                                              .DomaineCours = Hebdo::Annee});
      m.AjouterLien(p, GenreProfesseur, professeur, c.lien);
      m.AjouterLien(f, GenreProfesseur, professeur, c.lien);
      continue;
    }
    for (int k = 0; k < c.occurrences; ++k) {
      const std::uint32_t n = m.AjouterCours({.Duree = c.duree, .Periode = c.periode,
                                              .Place = 40, .Etat = Pose,
                                              .DomaineCours = Hebdo::Annee,
                                              .StatutCours = c.statut});
      m.AjouterLien(n, GenreProfesseur, professeur, c.lien);
    }
  }
  m.Indexer();
  const TIndexSemaines index(S({1, 2}));
  TPlacement placement(m, index);
  const std::vector<std::int32_t> occupations =
      WinCalcu::OccupationsProfesseurs(m, placement.Occupation(), index.Semaines());
  ASSERT_EQ(occupations.size(), std::size(cas) + 1);
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(occupations[i + 1], cas[i].attendu) << cas[i].nom;
}

TEST(Calcul, TheTeachersDayWeighsThePlaceOfItsCourses) {
  // The teacher already teaches at place 3 of the first day: a new course
  // goes next to it, not on a day of its own nor with a hole before it.
  TModelePlacement m = ModeleDeTest();
  const std::uint32_t fixe =
      m.AjouterCours({.Place = 3, .Etat = Impose, .DomaineCours = Hebdo::Annee});
  m.AjouterLien(fixe, GenreProfesseur, 1, Hebdo::Annee);
  const std::uint32_t c = m.AjouterCours({.Place = 50});
  m.AjouterLien(c, GenreProfesseur, 1, Hebdo::Annee);
  m.Indexer();
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  EXPECT_EQ(calcul.BouclePlacement(), TFinCalcul::ToutPlace);
  EXPECT_EQ(m.Etat[c], Pose);
  EXPECT_TRUE(m.Place[c] == 2 || m.Place[c] == 4) << m.Place[c];
}

TEST(Calcul, TheRunEndsOnItsBudgetOfTurns) {
  UnCalcul run(generateur::EcolePlacable(generateur::CollegePlacable(), 11));
  run.calcul->Options.ToursParCours = 0;
  EXPECT_EQ(run.calcul->BouclePlacement(), TFinCalcul::BorneTours);
  EXPECT_EQ(run.calcul->Tours, 100);
  EXPECT_EQ(run.hote.Bornes, 1);
  // The courses left to place were each placed where they fit, or put in
  // failure: none is left off the grid untried.
  EXPECT_EQ(run.NonPlaces(), 0);
}

TEST(Calcul, ACourseTakingBothOccurrencesOfARoomIsPlacedOnAnEmptyGrid) {
  // A room of two occurrences linked twice to one course: the course uses
  // both at once, which the room allows.
  TModelePlacement m = ModeleDeTest();
  m.DefinirOccurrences(GenreSalle, 1, 2);
  const std::uint32_t c = m.AjouterCours({.Place = 50});
  m.AjouterLien(c, GenreSalle, 1, Hebdo::Annee);
  m.AjouterLien(c, GenreSalle, 1, Hebdo::Annee);
  m.Indexer();
  TParametresEvaluation parametres;
  parametres.SemainesEvaluees = S({1, 2});
  THoteMoteur hote;
  TCalcul calcul(m, parametres, hote);
  EXPECT_EQ(calcul.BouclePlacement(), TFinCalcul::ToutPlace);
  EXPECT_EQ(m.Etat[c], Pose);
}

}  // namespace
}  // namespace zem

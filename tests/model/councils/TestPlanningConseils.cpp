// The councils planning: the rubric of the selected councils (its rows and
// what keeps each participant busy), the cells' colours and counts, the
// blocks of a day, the courses in the way, a council dropped or stretched
// by hand with its questions, the councils' unavailabilities painted, and
// the teaching lost to the session's councils.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/councils/WinAffBilanSession.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffIndispoConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinPlCns.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "tests/model/councils/SessionDeDeuxJours.h"

namespace zem::tests {
namespace {

namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
namespace CG = WinCoursGenantSession;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;

// The small school of two days; a council is known here by its record.
class PlanningConseils : public SessionDeDeuxJoursDeTest {
 protected:
  void SetUp() override {
    SessionDeDeuxJoursDeTest::SetUp();
    reponses_.ReponseParDefaut(mrOk);
    WinRbCns::ReinitialiserRubrique(d_, session_);
  }
  // A council of class k with exactly these teachers (index, compulsory).
  std::uint32_t ConseilDe(int k, const std::vector<std::pair<int, bool>>& profs, std::int32_t duree = 2,
                          int president = -1) {
    return conseils_[Conseil(k, profs, duree, president)];
  }
  void PlacerConseil(std::uint32_t conseil, std::int32_t place, std::uint8_t etat = WinCours::Pose) {
    Placer(CC::Unite().Vue()[conseil].Cours, place, etat);
  }
  static const TCours& CoursDuConseil(std::uint32_t conseil) {
    return WinCours::Unite().Vue()[CC::Unite().Vue()[conseil].Cours];
  }
  const TLigneParticipant* Ligne(std::uint8_t genre, std::uint32_t participant) const {
    for (const TLigneParticipant& l : d_.Lignes)
      if (l.GenreLigne == genre && l.Participant == participant) return &l;
    return nullptr;
  }
  std::vector<std::string> Textes() const { return TextesAffiches(reponses_); }

  TDonneesRubriqueConseils d_;
};

// ---- The rubric's rows

TEST_F(PlanningConseils, TheRowsCountLinksPerParticipantByKindWithEveryHeader) {
  EXPECT_EQ(d_.Lignes.size(), 8u) << "an empty selection holds the eight headers";
  const std::uint32_t a = ConseilDe(0, {{0, true}, {1, false}}, 2, 0);
  const std::uint32_t b = ConseilDe(1, {{1, true}, {2, false}});
  // P2 is the principal teacher of C1; Mme Roux is convened to a's council.
  ASSERT_TRUE(WinClasse::AllerALaClasse(classes_[1]));
  WinClasse::Unite().Tampon()->ProfPrincipal = profs_[2];
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Roux"));
  const std::uint32_t autre = WinAutreParticipantConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(a, 4, autre));
  WinRbCns::AjouterConseilRubrique(a, true, d_);
  WinRbCns::AjouterConseilRubrique(b, true, d_);
  const TLigneParticipant* p1 = Ligne(LigneConseilProfesseurs, profs_[1]);
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1->NombreLiens, 2);
  EXPECT_EQ(p1->NombreIndispensable, 1);
  EXPECT_NE(Ligne(LigneConseilProfPrincipal, profs_[2]), nullptr);
  EXPECT_EQ(Ligne(LigneConseilProfesseurs, profs_[2]), nullptr);
  ASSERT_NE(Ligne(LigneConseilAutres, autre), nullptr);
  EXPECT_EQ(Ligne(LigneConseilAutres, autre)->GenreParticipant, 4);
  EXPECT_NE(Ligne(LigneConseilPresident, presidents_[0]), nullptr);
  EXPECT_EQ(d_.NombreDuGenre[LigneConseilClasse], 2);
  EXPECT_EQ(d_.DureeSelection, 4);
  // Teachers in name order after their header.
  const TLigneParticipant* premier = WinRbCns::LigneDeListe(1, LigneConseilProfesseurs, d_);
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(premier->Participant, profs_[0]);
  bool entete = false;
  EXPECT_EQ(WinRbCns::GenreDeLaLigneDeRang(d_.DebutGenre[LigneConseilClasse], entete, d_), LigneConseilClasse);
  EXPECT_TRUE(entete);
  WinRbCns::RetirerConseilRubrique(b, true, d_);
  ASSERT_NE(Ligne(LigneConseilProfesseurs, profs_[1]), nullptr);
  EXPECT_EQ(Ligne(LigneConseilProfesseurs, profs_[1])->NombreLiens, 1);
  EXPECT_EQ(Ligne(LigneConseilProfPrincipal, profs_[2]), nullptr);
  WinRbCns::RetirerConseilRubrique(a, true, d_);
  EXPECT_EQ(d_.Lignes.size(), 8u);
  EXPECT_EQ(d_.DureeSelection, 0);
}

// ---- Cell colours and counts

TEST_F(PlanningConseils, CellColoursAndRedOrangeCountsFollowTheRubricsFlags) {
  // a: P0 compulsory, P1 not, president Martin. Around it on Monday:
  //  places 0-1: b holds P0 compulsory (red); places 2-3: c holds P1 (orange);
  //  place 4: a priority course of P0 (red); place 5: Martin in d (president
  //  busy, grid colour); place 6: a's own unavailability; place 7 free.
  const std::uint32_t a = ConseilDe(0, {{0, true}, {1, false}}, 1, 0);
  const std::uint32_t b = ConseilDe(1, {{0, true}}, 2);
  const std::uint32_t c = ConseilDe(2, {{1, true}}, 2);
  const std::uint32_t d = ConseilDe(3, {{3, true}}, 1, 0);
  PlacerConseil(b, 0);
  PlacerConseil(c, 2);
  PlacerConseil(d, 5);
  Enseignement(0, 0, 4, 1, true);
  ASSERT_TRUE(WinIndisponibiliteConseil::CreerIndisponibiliteConseil(a, 6, 6));
  WinPlCns::ChoisirConseil(a, d_);
  constexpr std::uint32_t Gr = 0x808080, In = 0x2E31A7;
  struct Cas {
    std::int32_t Place;
    std::uint32_t Couleur;
    bool Retrait;
    std::int32_t Rouges, Oranges;
  };
  const Cas cas[] = {
      {0, Gr, false, 1, 0},
      {2, WinPlCns::CouleurOccupeeNonPresident, true, 0, 1},
      {4, Gr, false, 1, 0},
      {5, Gr, false, 0, 0},
      {6, In, false, 0, 0},
      {7, WinPlCns::CouleurLibre, true, 0, 0},
      {8, WinPlCns::CouleurLibre, true, 0, 0},
  };
  for (const Cas& k : cas) {
    const WinPlCns::TCouleurCellule cc = WinPlCns::CouleurCellule(k.Place, d_, Gr, In);
    EXPECT_EQ(cc.Couleur, k.Couleur) << "place " << k.Place;
    EXPECT_EQ(cc.Retrait, k.Retrait) << "place " << k.Place;
    std::int32_t r = 0, o = 0;
    WinPlCns::CompteursProfesseurs(k.Place, d_, r, o);
    EXPECT_EQ(r, k.Rouges) << "place " << k.Place;
    EXPECT_EQ(o, k.Oranges) << "place " << k.Place;
  }
}

// The greatest length of a council, towards the end of its day or its
// start: every participant but the delegates and parents free on each
// place beyond it. Monday (places 0-7): a priority course of P0 at 3, the
// president Martin in d at 6. Tuesday (8-15): P1, optional in a, compulsory
// in c at 10; the convened CPE unavailable at 13.
TEST_F(PlanningConseils, TheGreatestLengthStopsWhereAParticipantIsNotFree) {
  using Sens = WinRbCns::TSens;
  const std::uint32_t a = ConseilDe(0, {{0, true}, {1, false}}, 1, 0);
  const std::uint32_t c = ConseilDe(2, {{1, true}}, 1);
  const std::uint32_t d = ConseilDe(3, {{3, true}}, 1, 0);
  Enseignement(0, 0, 3, 1, true);
  PlacerConseil(d, 6);
  PlacerConseil(c, 8 + 2);
  ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Mme Roux"));
  const std::uint32_t cpe = WinAutreParticipantConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(a, 4, cpe));
  WinIndisponibiliteParticipantConseil::AjouterIndisponibiliteParticipant(session_, 4, cpe, 13, 13);
  struct Cas {
    const char* Nom;
    std::int32_t Place;  // -1: not placed
    Sens Vers;
    bool Active;
    std::int32_t Attendue;
  };
  const Cas cas[] = {
      {"not placed: the session's day", -1, Sens::Suivant, true, 8},
      {"not asked", 0, Sens::Suivant, false, 1},
      {"up to P0's priority course", 0, Sens::Suivant, true, 3},
      {"up to the president's other council", 4, Sens::Suivant, true, 2},
      {"at the end of its day", 7, Sens::Suivant, true, 1},
      {"back to the start of the day", 2, Sens::Precedent, true, 3},
      {"back to P0's priority course", 5, Sens::Precedent, true, 2},
      {"at the start of its day", 0, Sens::Precedent, true, 1},
      {"no direction goes back", 2, Sens::Aucun, true, 3},
      {"up to an optional teacher compulsory elsewhere", 8, Sens::Suivant, true, 2},
      {"up to a convened participant's unavailability", 11, Sens::Suivant, true, 2},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    if (k.Place < 0)
      Ecrire(CC::Unite().Vue()[a].Cours, [](TCours& x) {
        x.Etat = WinCours::NonPlace;
        x.Place = CC::PlaceNonPlacee;
      });
    else
      PlacerConseil(a, k.Place);
    EXPECT_EQ(WinRbCns::LongueurMaxConseil(a, k.Vers, k.Active), k.Attendue);
  }
  // A length change goes no further: the president is taken at 6.
  PlacerConseil(a, 4);
  EXPECT_EQ(WinAffConseilDeClasse::LongueurMaxConseil(a), 2);
}

// ---- Blocks, holidays, titles, courses in the way

TEST_F(PlanningConseils, ADaysCouncilsStandSideBySideLongestFirst) {
  const std::uint32_t court = ConseilDe(0, {{0, true}}, 2);
  const std::uint32_t long_ = ConseilDe(1, {{1, true}}, 4);
  const std::uint32_t seul = ConseilDe(2, {{2, true}}, 1);
  PlacerConseil(court, 8 + 2);
  PlacerConseil(long_, 8 + 2);
  PlacerConseil(seul, 8 + 7);
  const std::vector<WinPlCns::TBlocConseil> blocs = WinPlCns::BlocsConseilsDuJour(session_, 1);
  ASSERT_EQ(blocs.size(), 3u);
  EXPECT_EQ(blocs[0].Conseil, long_);
  EXPECT_EQ(blocs[0].Colonne, 0);
  EXPECT_EQ(blocs[1].Conseil, court);
  EXPECT_EQ(blocs[1].Colonne, 1);
  EXPECT_EQ(blocs[1].Colonnes, 2);
  EXPECT_EQ(blocs[2].Colonne, 0);
  EXPECT_EQ(blocs[2].Colonnes, 1);
  EXPECT_TRUE(WinPlCns::BlocsConseilsDuJour(session_, 0).empty());
  const std::vector<std::string> titres = WinPlCns::TitresColonnes(session_);
  ASSERT_EQ(titres.size(), 2u);
  EXPECT_EQ(titres[0], "L 17");
  EXPECT_EQ(titres[1], "M 18");
  EXPECT_FALSE(WinPlCns::JourFerie(session_, 1));
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(DateCn(2025, 11, 18), DateCn(2025, 11, 18)));
  EXPECT_TRUE(WinPlCns::JourFerie(session_, 1));
  EXPECT_FALSE(WinPlCns::JourFerie(session_, 0));
}

// The planning keeps one day structure per column and tells it of each
// council that changed: after every change its blocks are those a day built
// afresh gives, the structures stay the same objects, and a look that finds
// nothing changed changes nothing.
TEST_F(PlanningConseils, TheKeptDaysFollowEachChangeAsDaysBuiltAfreshWould) {
  const std::uint32_t court = ConseilDe(0, {{0, true}}, 2);
  const std::uint32_t long_ = ConseilDe(1, {{1, true}}, 4);
  const std::uint32_t seul = ConseilDe(2, {{2, true}}, 1);
  PlacerConseil(court, 8 + 2);
  WinPlCns::TJourneesPlanning jours;
  jours.SetNumeroSession(session_);
  ASSERT_EQ(jours.NombreJours(), 2);
  const TZemJourneeSession* lundi = jours.Journee(0);
  const TZemJourneeSession* mardi = jours.Journee(1);
  const auto frais = [&] {
    std::vector<WinPlCns::TBlocConseil> r;
    for (std::int32_t j = 0; j < 2; ++j)
      for (const WinPlCns::TBlocConseil& b : WinPlCns::BlocsConseilsDuJour(session_, j)) r.push_back(b);
    return r;
  };
  const auto memes = [](const std::vector<WinPlCns::TBlocConseil>& a,
                        const std::vector<WinPlCns::TBlocConseil>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].Conseil != b[i].Conseil || a[i].Place != b[i].Place || a[i].Duree != b[i].Duree ||
          a[i].Etat != b[i].Etat || a[i].Colonne != b[i].Colonne || a[i].Colonnes != b[i].Colonnes)
        return false;
    return true;
  };
  EXPECT_TRUE(memes(jours.Blocs(), frais()));
  EXPECT_FALSE(jours.Synchroniser());

  struct Etape {
    const char* Nom;
    std::function<void()> Changer;
  };
  const auto duree = [](std::uint32_t conseil, std::int32_t d) {
    ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[conseil].Cours));
    WinCours::Unite().Tampon()->Duree = d;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  };
  const Etape etapes[] = {
      {"a council placed beside another", [&] { PlacerConseil(long_, 8 + 2); }},
      {"a council placed on the other day", [&] { PlacerConseil(seul, 3); }},
      {"a council moved to the other day", [&] { PlacerConseil(court, 1); }},
      {"a council stretched", [&] { duree(long_, 6); }},
      {"a council locked where it is", [&] { PlacerConseil(long_, 8 + 2, WinCours::Impose); }},
      {"a council unplaced", [&] { ASSERT_TRUE(CC::RetirerConseil(seul)); }},
      {"a council deleted", [&] {
         ASSERT_TRUE(CC::AllerAuConseil(court));
         ASSERT_TRUE(CC::SupprimerConseilCourant(true));
       }},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.Nom);
    e.Changer();
    EXPECT_TRUE(jours.Synchroniser());
    EXPECT_TRUE(memes(jours.Blocs(), frais()));
    EXPECT_EQ(jours.Journee(0), lundi);
    EXPECT_EQ(jours.Journee(1), mardi);
    EXPECT_FALSE(jours.Synchroniser());
  }
  // A session whose days change gets its days anew.
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  SC::ChangerDatesSessionConseilCourante(DateCn(2025, 11, 17), DateCn(2025, 11, 17),
                                         SC::TModeDates::ToutRetirer);
  EXPECT_TRUE(jours.Synchroniser());
  EXPECT_EQ(jours.NombreJours(), 1);
  EXPECT_TRUE(memes(jours.Blocs(), WinPlCns::BlocsConseilsDuJour(session_, 0)));
}

// The courses in a council's way are kept by day column too: after each
// change the kept days give what a reading over the session gives, with
// the same day objects.
TEST_F(PlanningConseils, TheKeptCoursesInTheWayFollowEachChangeAsAReadingOverTheSessionWould) {
  const std::uint32_t a = ConseilDe(0, {{0, true}}, 2);
  const std::uint32_t b = ConseilDe(1, {{1, true}}, 2);
  const std::uint32_t lundi = Enseignement(0, 0, 2, 2, true);
  const std::uint32_t mardi = Enseignement(0, 1, 0, 1, false);
  Enseignement(1, 0, 4, 2, true);  // Martin's: in b's way only
  WinPlCns::TJourneesPlanning jours;
  jours.SetNumeroSession(session_);
  const auto lu = [](const std::vector<WinPlCns::TCoursGenant>& v) {
    std::vector<std::tuple<std::uint32_t, std::int32_t, std::int32_t, bool>> r;
    for (const WinPlCns::TCoursGenant& g : v) r.emplace_back(g.Cours, g.Place, g.Duree, g.Prioritaire);
    std::sort(r.begin(), r.end());
    return r;
  };
  std::uint32_t conseil = a;
  std::uint8_t filtre = 0;
  const auto verifier = [&] { EXPECT_EQ(lu(jours.CoursGenants()), lu(WinPlCns::CoursGenantsDuConseil(conseil, filtre))); };
  jours.SetConseil(a, 0);
  ASSERT_EQ(lu(jours.CoursGenants()).size(), 2u);
  verifier();
  EXPECT_FALSE(jours.Synchroniser());
  const TZemJourneeOccGenante* j0 = jours.JourneeGenante(0);
  const TZemJourneeOccGenante* j1 = jours.JourneeGenante(1);
  const auto prioritaire = [&](std::uint32_t cours, bool p) {
    ASSERT_TRUE(WinCoursGenantSession::ChercherCoursGenantSession(session_, cours));
    WinCoursGenantSession::Unite().Tampon()->EstGenant = p;
    ASSERT_TRUE(Xi::Modifier(WinCoursGenantSession::Unite().Handle()));
  };
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  struct Etape {
    const char* Nom;
    std::function<void()> Changer;
  };
  const Etape etapes[] = {
      {"a course made priority", [&] { prioritaire(mardi, true); }},
      {"a course moved to the other day", [&] { Placer(lundi, parJour + 4); }},
      {"a course stretched", [&] { Ecrire(mardi, [](TCours& c) { c.Duree = 3; }); }},
      {"a course unplaced", [&] { Placer(mardi, WinCours::PlaceNonPlace(), WinCours::NonPlace); }},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.Nom);
    e.Changer();
    EXPECT_TRUE(jours.Synchroniser());
    verifier();
    EXPECT_EQ(jours.JourneeGenante(0), j0);
    EXPECT_EQ(jours.JourneeGenante(1), j1);
    EXPECT_FALSE(jours.Synchroniser());
  }
  // The priority ones only, then another council, then none.
  Placer(mardi, parJour, WinCours::Pose);
  prioritaire(mardi, false);
  filtre = 1;
  jours.SetConseil(a, 1);
  verifier();
  ASSERT_EQ(lu(jours.CoursGenants()).size(), 1u);
  conseil = b;
  filtre = 0;
  jours.SetConseil(b, 0);
  verifier();
  jours.SetConseil(0, 0);
  EXPECT_TRUE(jours.CoursGenants().empty());
}

TEST_F(PlanningConseils, TheFilterOfCoursesInTheWayKeepsAllThePriorityOnesOrNone) {
  const std::uint32_t a = ConseilDe(0, {{0, true}}, 2);
  const std::uint32_t prioritaire = Enseignement(0, 0, 2, 2, true);
  const std::uint32_t ordinaire = Enseignement(0, 1, 0, 1, false);
  Enseignement(1, 0, 2, 2, true);  // another teacher's: never in a's way
  struct Cas {
    std::uint8_t Filtre;
    std::vector<std::uint32_t> Cours;
  };
  for (const Cas& k : {Cas{0, {prioritaire, ordinaire}}, Cas{1, {prioritaire}}, Cas{2, {}}}) {
    std::vector<std::uint32_t> vus;
    for (const WinPlCns::TCoursGenant& g : WinPlCns::CoursGenantsDuConseil(a, k.Filtre)) vus.push_back(g.Cours);
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, k.Cours) << "filter " << int(k.Filtre);
  }
  const auto tous = WinPlCns::CoursGenantsDuConseil(a, 0);
  const auto p = std::find_if(tous.begin(), tous.end(), [&](const auto& g) { return g.Cours == ordinaire; });
  ASSERT_NE(p, tous.end());
  EXPECT_EQ(p->Place, 8) << "Tuesday's first place";
  EXPECT_FALSE(p->Prioritaire);
}

// ---- A council dropped or stretched by hand

TEST_F(PlanningConseils, TheDropsQuestionSaysMoveOrPlaceAndNamesTheBusyTeachers) {
  const std::uint32_t a = ConseilDe(0, {{0, true}}, 2);
  const std::uint32_t b = ConseilDe(1, {{0, true}}, 2);
  PlacerConseil(b, 4);
  const std::string placement = Traduire("WinPlCnsConfirmezVousLePlacement");
  const std::string deplacement = Traduire("WinPlCnsConfirmezVousLeDeplacem");
  const std::string occupes = Traduire("WinPlCnsProfesseursOccupesConseil");
  struct Cas {
    std::int32_t Place;
    std::string Debut, Fin;
  };
  // Unplaced a, on a free range, then over b (P0 compulsory in both); a
  // refused answer changes nothing.
  reponses_.Repondre(mrNo).Repondre(mrNo);
  EXPECT_EQ(WinPlCns::DeplacerConseil(a, 0, d_), WinPlCns::TResultatDepot::Abandonne);
  EXPECT_EQ(WinPlCns::DeplacerConseil(a, 4, d_), WinPlCns::TResultatDepot::Abandonne);
  std::vector<std::string> t = Textes();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], placement);
  EXPECT_EQ(t[1].rfind(occupes, 0), 0u) << t[1];
  EXPECT_NE(t[1].find(placement), std::string::npos);
  EXPECT_EQ(CoursDuConseil(a).Etat, WinCours::NonPlace);
  EXPECT_EQ(CoursDuConseil(b).Place, 4);
  // Yes over b: a placed ("Posé"), b unplaced.
  reponses_.Repondre(mrYes);
  EXPECT_EQ(WinPlCns::DeplacerConseil(a, 4, d_), WinPlCns::TResultatDepot::Fait);
  EXPECT_EQ(CoursDuConseil(a).Etat, WinCours::Pose);
  EXPECT_EQ(CoursDuConseil(a).Place, 4);
  EXPECT_EQ(CoursDuConseil(b).Etat, CC::EtatNonPlace);
  EXPECT_EQ(CoursDuConseil(b).Place, CC::PlaceNonPlacee);
  // Now placed, a further drop asks for a move.
  reponses_.Repondre(mrNo);
  WinPlCns::DeplacerConseil(a, 8, d_);
  EXPECT_EQ(Textes().back(), deplacement);
  // A drop over two days is refused without a question.
  const std::size_t avant = Textes().size();
  EXPECT_EQ(WinPlCns::DeplacerConseil(a, 7, d_), WinPlCns::TResultatDepot::Refuse);
  EXPECT_EQ(Textes().size(), avant);
}

TEST_F(PlanningConseils, ADropNamesTheLockedCouncilsItUnplacesAndKeepsALockedCouncilsState) {
  const std::uint32_t a = ConseilDe(0, {{0, true}}, 2, 0);
  const std::uint32_t b = ConseilDe(1, {{1, true}}, 2, 0);  // same president, locked
  PlacerConseil(a, 0, CC::EtatImpose);
  PlacerConseil(b, 10, CC::EtatImpose);
  reponses_.Repondre(mrYes);
  EXPECT_EQ(WinPlCns::DeplacerConseil(a, 10, d_), WinPlCns::TResultatDepot::Fait);
  const std::vector<std::string> t = Textes();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NE(t[0].find(Traduire("WinPlCnsConseilsVerrouillesDepositionnes")), std::string::npos) << t[0];
  EXPECT_NE(t[0].find("C1"), std::string::npos) << t[0];
  EXPECT_EQ(CoursDuConseil(a).Etat, CC::EtatImpose) << "a locked council moved stays locked";
  EXPECT_EQ(CoursDuConseil(a).Place, 10);
  EXPECT_EQ(CoursDuConseil(b).Etat, CC::EtatNonPlace);
}

TEST_F(PlanningConseils, APriorityCourseOfACompulsoryTeacherRefusesTheDrop) {
  const std::uint32_t a = ConseilDe(0, {{0, true}}, 2);
  Enseignement(0, 0, 5, 1, true);
  EXPECT_EQ(WinPlCns::DeplacerConseil(a, 4, d_), WinPlCns::TResultatDepot::Refuse);
  ASSERT_EQ(Textes().size(), 1u);
  EXPECT_EQ(Textes()[0], Traduire("WinPlCnsPresenceDeCoursGenants"));
  EXPECT_EQ(CoursDuConseil(a).Etat, WinCours::NonPlace);
  // Beside it the drop is asked.
  reponses_.Repondre(mrYes);
  EXPECT_EQ(WinPlCns::DeplacerConseil(a, 6, d_), WinPlCns::TResultatDepot::Fait);
}

TEST_F(PlanningConseils, AStretchAsksAndKeepsTheState) {
  const std::uint32_t a = ConseilDe(0, {{0, true}}, 2);
  PlacerConseil(a, 2, WinCours::ToujoursPose);
  reponses_.Repondre(mrNo).Repondre(mrYes);
  EXPECT_EQ(WinPlCns::ChangerDureeConseil(a, 2, 4, d_), WinPlCns::TResultatDepot::Abandonne);
  EXPECT_EQ(CoursDuConseil(a).Duree, 2);
  EXPECT_EQ(WinPlCns::ChangerDureeConseil(a, 1, 4, d_), WinPlCns::TResultatDepot::Fait);
  EXPECT_EQ(CoursDuConseil(a).Duree, 4);
  EXPECT_EQ(CoursDuConseil(a).Place, 1);
  EXPECT_EQ(CoursDuConseil(a).Etat, WinCours::ToujoursPose);
  EXPECT_EQ(Textes()[0], Traduire("WinPlCnsConfirmezLaNouvelleDure"));
  EXPECT_EQ(WinPlCns::ChangerDureeConseil(a, 6, 4, d_), WinPlCns::TResultatDepot::Refuse) << "past the day";
}

// ---- Unavailabilities painted

TEST_F(PlanningConseils, PaintingWritesEverySelectedCouncilAndWholeDaysAsOneRange) {
  const std::uint32_t a = ConseilDe(0, {{0, true}});
  const std::uint32_t b = ConseilDe(1, {{1, true}});
  namespace IA = WinAffIndispoConseil;
  auto plages = [](std::uint32_t conseil) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> r;
    WinIndisponibiliteConseil::ParcourirIndisponibilitesDuConseil(conseil, [&] {
      r.emplace_back(WinIndisponibiliteConseil::Unite().Tampon()->PlaceDebut,
                     WinIndisponibiliteConseil::Unite().Tampon()->PlaceFin);
      return false;
    });
    std::sort(r.begin(), r.end());
    return r;
  };
  using V = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  WinRbCns::AjouterConseilRubrique(a, true, d_);
  EXPECT_TRUE(IA::DragRendIndisponible(2, d_));
  IA::PeindreRectangle({0, 2, 1, 3}, true, d_);  // both days, places 2-3
  EXPECT_EQ(plages(a), (V{{2, 3}, {10, 11}}));
  EXPECT_EQ(IA::AspectCellule(2, d_), IA::TAspectCellule::Indisponible);
  EXPECT_FALSE(IA::DragRendIndisponible(2, d_));
  // Both councils: whole days in one range; a place only a is unavailable on
  // is hatched in red.
  WinRbCns::AjouterConseilRubrique(b, true, d_);
  EXPECT_EQ(IA::AspectCellule(2, d_), IA::TAspectCellule::CertainsIndisponibles);
  IA::PeindreRectangle({0, 0, 1, 7}, true, d_);
  EXPECT_EQ(plages(b), (V{{0, 15}}));
  EXPECT_EQ(plages(a), (V{{0, 15}}));
  EXPECT_EQ(IA::AspectCellule(2, d_), IA::TAspectCellule::Indisponible);
  // A drag from an unavailable place clears the rectangle for both.
  IA::PeindreRectangle({1, 0, 1, 7}, false, d_);
  EXPECT_EQ(plages(a), (V{{0, 7}}));
  EXPECT_EQ(plages(b), (V{{0, 7}}));
  EXPECT_EQ(IA::AspectCellule(9, d_), IA::TAspectCellule::Libre);
}

// ---- Teaching lost to the councils

TEST(DureePerdueConseil, TheOverlapOfALessonWithACouncilIsLost) {
  struct Cas {
    std::int32_t Debut, Longueur, Place, Duree, Perdue;
  };
  const Cas cas[] = {
      {3, 2, 4, 3, 1},  // starts one place before a council of 3: 1 lost
      {5, 4, 4, 3, 2},  // starts inside, ends after: to the council's end
      {4, 2, 4, 3, 2},  // inside
      {2, 6, 4, 3, 3},  // spans the council: the council's length
      {0, 2, 4, 3, 0},  // before
      {7, 2, 4, 3, 0},  // at its end
  };
  for (const Cas& k : cas)
    EXPECT_EQ(WinAffBilanSession::DureePerdue(k.Debut, k.Longueur, k.Place, k.Duree), k.Perdue)
        << k.Debut << "+" << k.Longueur;
}

TEST_F(PlanningConseils, TheLostTeachingIsListedOncePerClassWithSubtotals) {
  // Two councils at the same time both hold P0 (compulsory); P0 teaches C2
  // over them (places 2-5), spanning both.
  const std::uint32_t a = ConseilDe(0, {{0, true}}, 2);
  const std::uint32_t b = ConseilDe(1, {{0, true}}, 2);
  PlacerConseil(a, 3);
  PlacerConseil(b, 3);
  const std::uint32_t cours = Enseignement(0, 0, 2, 4, false, 2);
  Enseignement(1, 0, 2, 4, false, 3);  // P1 sits in no council
  namespace BS = WinAffBilanSession;
  std::vector<BS::TLigneBilanSession> lignes = BS::ConstruireBilanSession(session_, 1, false);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_TRUE(lignes[0].EstSousTotal());
  EXPECT_EQ(lignes[0].Classe, classes_[2]);
  EXPECT_EQ(lignes[0].DureeNonAssuree, 2);
  EXPECT_EQ(lignes[1].Cours, cours);
  EXPECT_EQ(lignes[1].DureeNonAssuree, 2) << "the lesson spans the council: its length is lost";
  EXPECT_EQ(lignes[1].PlaceSession, 2);
  // Cumulated: only the subtotal is visible.
  lignes = BS::ConstruireBilanSession(session_, 1, true);
  EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Visible; }), 1);
  EXPECT_EQ(BS::ColonneTriApresClic(2, 3), 2);
  EXPECT_EQ(BS::ColonneTriApresClic(2, 4), 4);
}

TEST_F(PlanningConseils, SortingByTimeLostPutsTheClassThatLosesMostFirst) {
  const std::uint32_t a = ConseilDe(0, {{0, true}}, 2);
  const std::uint32_t b = ConseilDe(1, {{1, true}}, 4);
  PlacerConseil(a, 0);
  PlacerConseil(b, 8);
  Enseignement(0, 0, 0, 1, false, 2);  // C2 loses 1
  Enseignement(1, 1, 0, 3, false, 3);  // C3 loses 3
  const auto lignes = WinAffBilanSession::ConstruireBilanSession(session_, 4, false);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_TRUE(lignes[0].EstSousTotal());
  EXPECT_EQ(lignes[0].Classe, classes_[3]);
  EXPECT_EQ(lignes[0].DureeNonAssuree, 3);
  EXPECT_EQ(lignes[2].Classe, classes_[2]);
}

}  // namespace
}  // namespace zem::tests

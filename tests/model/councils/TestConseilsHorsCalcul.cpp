// Class councils are courses of the course table, placed in the places of
// their session: on a base with councils, the timetable calculation counts
// and places the teaching courses only (a council, even extracted and not
// placed, stays as it is), and the coherence checker finds and counts
// exactly what it finds without them (on a base where it finds a teacher
// of the councils overloaded).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPonderation.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/LectureVerificateur.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/coherence/WinVerificateur.h"
#include "solver/placement/HoteMoteur.h"
#include "store/Xi.h"

namespace zem {
namespace {

// Every failure of a whole check, step by step, with its resource, its
// durations and the courses it names.
std::string Verification() {
  ModeleDeLaBase::OublierModelePartage();
  TVerificateurAcces acces(LectureVerificateur::LireBaseCourante());
  std::ostringstream o;
  const auto decrire = [&](const char* etape, const std::unique_ptr<TGroupementEchecs>& groupes) {
    if (!groupes) return;
    for (const auto& [categorie, liste] : *groupes)
      for (const std::unique_ptr<TVerificateurEchecAcces>& e : liste) {
        o << etape << ' ' << categorie << ' ' << int{e->GenreRessource} << ' ' << e->Ressource
          << ' ' << e->DureeAPlacer << ' ' << e->DureeNonPlacee << ' ' << e->PoidsNonPlace << ' '
          << e->DureeEncorePlacable << " {";
        for (const std::uint32_t c : e->Cours) o << ' ' << c;
        o << " }\n";
      }
  };
  for (const std::uint8_t genre : {GenreProfesseur, GenreClasse, GenreSalle}) {
    std::unique_ptr<TGroupementEchecs> g;
    acces.VerifierOccupations(genre, g);
    decrire("occupation", g);
  }
  std::unique_ptr<TGroupementEchecs> services, equipes, matieres, cours;
  acces.VerifierTousServices(services);
  decrire("services", services);
  acces.VerifierToutesEquipes(equipes);
  decrire("equipes", equipes);
  acces.VerifierToutesMatieres(matieres);
  decrire("matieres", matieres);
  acces.VerifierTousCours(cours);
  decrire("cours", cours);
  return o.str();
}

// What a calculation is about to do: how many courses it has to place and
// how many it holds in each state.
std::string ComptesDuCalcul() {
  ModeleDeLaBase::OublierModelePartage();
  SemainesEvaluees::Calculer();
  THoteMoteur hote;
  TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
  std::ostringstream o;
  o << calcul.Calcul().NbResteAPlacer;
  for (const std::int32_t n : calcul.Calcul().NbCoursParEtat) o << ' ' << n;
  return o.str();
}

class ConseilsHorsCalcul : public ::testing::Test {
 protected:
  void SetUp() override {
    generateur::NouvelleBase(0);
    ASSERT_TRUE(generateur::Generer(72, generateur::Petite(), generee_));
  }
  void TearDown() override {
    ModeleDeLaBase::OublierModelePartage();
    generateur::LibererBase(0);
  }

  // A session of a worked week of the year with a council per class and
  // its whole team, every council extracted and written as a course of
  // every week: the first one not placed, the others placed from the first
  // place of the day on, where the lessons are.
  std::vector<std::uint32_t> Conseils() {
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    TDateTime lundi = std::floor(infos.DateDebutAnnee) + 28;
    while (DayOfWeek(lundi) != 2) lundi += 1;
    EXPECT_TRUE(WinSessionConseil::CreerSessionConseil("1er trimestre", lundi, lundi + 4));
    const std::uint32_t session = WinSessionConseil::Unite().NumeroCourant();
    WinConseilDeClasse::TParamCreationConseil p;
    p.TouteEquipe = true;
    WinClasse::Unite().Parcourir(0, [&] {
      if (!WinClasse::EstClasseParDefaut()) p.Classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    EXPECT_TRUE(WinConseilDeClasse::CreerConseilsDeSession(session, p));
    std::int32_t place = 0;
    for (const std::uint32_t conseil : p.ConseilsCrees) {
      EXPECT_TRUE(WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseil].Cours));
      TCours& c = *WinCours::Unite().Tampon();
      c.EstExtrait = true;
      c.DansDomaine = true;
      c.Duree = 2;
      c.DomaineCours = c.DomainePotentiel;
      if (conseil == p.ConseilsCrees.front()) {
        c.Etat = WinCours::NonPlace;
      } else {
        c.Etat = WinCours::Pose;
        c.Place = place;
        place += 2;
      }
      EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
    return p.ConseilsCrees;
  }

  // A teacher of the first class given a lesson of a whole day more than
  // his week holds: the checker finds him, counting his time.
  void Surcharger() {
    ASSERT_FALSE(generee_.Classes.empty());
    ASSERT_FALSE(generee_.Matieres.empty());
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    const std::vector<std::uint32_t> profs =
        WinConseilDeClasse::ProfesseursDeLaClasse(generee_.Classes.front(), annee);
    ASSERT_FALSE(profs.empty());
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    for (std::int32_t j = 0; j <= infos.JoursParSemaine; ++j) {
      ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, generee_.Matieres.front(),
                                       WinPonderation::NumeroPonderationParDefaut()));
      const std::uint32_t c = WinCours::Unite().NumeroCourant();
      ASSERT_TRUE(generateur::CompleterNouveauCours(infos.PlacesParJour));
      ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(c, profs.front(), 0, annee));
    }
  }

  generateur::TBaseGeneree generee_;
};

TEST_F(ConseilsHorsCalcul, TheCalculationAndTheCheckerLeaveTheCouncilsOut) {
  Surcharger();
  const std::string verification = Verification(), comptes = ComptesDuCalcul();
  ASSERT_NE(verification.find("occupation"), std::string::npos) << verification;

  const std::vector<std::uint32_t> conseils = Conseils();
  ASSERT_GE(conseils.size(), 2u);
  std::vector<TCours> avant;
  for (const std::uint32_t conseil : conseils) {
    TCours c{};
    ASSERT_TRUE(WinConseilDeClasse::CoursDuConseil(conseil, c));
    avant.push_back(c);
  }
  EXPECT_EQ(Verification(), verification);
  EXPECT_EQ(ComptesDuCalcul(), comptes);

  // A run places teaching courses only: the councils keep their state,
  // place and weeks, the one left unplaced included.
  ModeleDeLaBase::OublierModelePartage();
  SemainesEvaluees::Calculer();
  THoteMoteur hote;
  TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
  calcul.Lancer();
  for (std::size_t i = 0; i < conseils.size(); ++i) {
    SCOPED_TRACE(i);
    TCours c{};
    ASSERT_TRUE(WinConseilDeClasse::CoursDuConseil(conseils[i], c));
    EXPECT_EQ(c.Etat, avant[i].Etat);
    EXPECT_EQ(c.Place, avant[i].Place);
    EXPECT_EQ(c.DomaineCours, avant[i].DomaineCours);
    EXPECT_EQ(c.Periode, avant[i].Periode);
  }
}

}  // namespace
}  // namespace zem

// The change of school year on a small school (a calendar of three periods,
// courses on each, a placed course, an unavailability, holidays, weeks A and
// B not the default): each choice of the dialog is a before -> change ->
// after table whose every table's check passes; a change that fails part
// way leaves the base and its dates as they were.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CalendrierDeBase.h"
#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "generateur/Generateur.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"

namespace zem::tests::changementannee {
namespace {

namespace A = WinParametreEtablissementAnneeScolaire;
using D = TypeDomaineHebdomadaire;

using generateur::TablesIncorrectes;

TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// What a course has become: gone, or its potential weeks, its weeks in the
// grid (empty: not placed) and its calendar.
struct EtatCours {
  bool existe = false;
  D potentiel, grille;
  std::uint32_t calendrier = 0;
  friend bool operator==(const EtatCours&, const EtatCours&) = default;
  friend std::ostream& operator<<(std::ostream& o, const EtatCours& c) {
    if (!c.existe) return o << "deleted";
    return o << "weeks " << ::testing::PrintToString(c.potentiel.Octets) << " placed on "
             << ::testing::PrintToString(c.grille.Octets) << " calendar " << c.calendrier;
  }
};

EtatCours Supprime() { return {}; }
EtatCours Garde(const D& potentiel, const D& grille, std::uint32_t calendrier) {
  return {true, potentiel, grille, calendrier};
}

class ChangementAnnee : public SurBaseCalendrier {
 protected:
  void SetUp() override {
    SurBaseCalendrier::SetUp();
    reponses_.ReponseParDefaut(mrYes);
    k_ = Calendrier(1, "Perso");
    un_ = Periode(k_, "Un", Suites({{1, 14}}));
    deux_ = Periode(k_, "Deux", Suites({{15, 40}}));
    fin_ = Periode(k_, "Fin", Suites({{41, 44}}));
    classe_ = Classe("3A", k_);
    coursUn_ = Cours(k_, Suites({{1, 14}}), classe_);
    coursAnnee_ = Cours(k_, WinPeriode::AnneeComplete, classe_);
    coursFin_ = Cours(k_, Suites({{41, 44}}), classe_);
    prof_ = Indisponible("UN", Suites({{1, 14}}));
    // The year-long course placed every week on Monday morning.
    EXPECT_TRUE(WinCours::AllerAuCours(coursAnnee_));
    WinCours::PlacerCoursCourant(WinCours::Pose, false, WinDomaine::SemainesDeLAnnee,
                                 WinFrequence::SemaineAB, 0);
    // Holidays in weeks 1 and 10; week 5 made a week B like week 4.
    const TDateTime d = Infos().DateDebutAnnee;
    EXPECT_TRUE(WinJourFerie::CreerJourFerie(d + 2, d + 3));
    EXPECT_TRUE(WinJourFerie::CreerJourFerie(d + 63, d + 64));
    WinJourFerie::RecalculerSemainesFeriees();
    Infos().SemainesQ1.Exclure(5);
    Infos().SemainesQ2.Inclure(5);
  }

  static EtatCours Lire(std::uint32_t cours) {
    if (!WinCours::AllerAuCours(cours)) return Supprime();
    const TCours& c = *WinCours::Unite().Tampon();
    return Garde(c.DomainePotentiel, WinCours::EstPlace(c.Etat) ? c.DomaineCours : D{},
                 c.Calendrier);
  }
  std::vector<D> Periodes() const {
    std::vector<D> r;
    for (const std::uint32_t p : {un_, deux_, fin_})
      if (WinPeriode::ExistePeriode(p)) r.push_back(WinPeriode::DomaineDeLaPeriode(p));
    return r;
  }
  // The current year moved by a number of days at each end.
  A::TParametresChangementAnnee Parametres(int premier, int dernier) const {
    A::TParametresChangementAnnee p = A::InitialiserChangementAnnee();
    p.PremierJour = Infos().DateDebutAnnee + premier;
    p.DernierJour = Infos().DateFinAnnee + dernier;
    return p;
  }

  std::uint32_t k_ = 0, un_ = 0, deux_ = 0, fin_ = 0, classe_ = 0, coursUn_ = 0, coursAnnee_ = 0,
                coursFin_ = 0, prof_ = 0;
};

TEST_F(ChangementAnnee, TheDialogStartsFromTheCurrentYearKeepingEverythingButTheCouncilsPlaces) {
  const A::TParametresChangementAnnee p = A::InitialiserChangementAnnee();
  EXPECT_EQ(p.PremierJour, Infos().DateDebutAnnee);
  // The last day is a Sunday: the week of two days before it.
  EXPECT_EQ(p.DernierJour, WinPreference::FinDeSemaine(Infos().DateFinAnnee - 2));
  EXPECT_TRUE(p.ConserverCours && !p.DepositionnerCours && !p.EnleverSallesCours);
  EXPECT_TRUE(p.ConserverConseils && p.DepositionnerConseils && p.ConserverPeriodes);
  EXPECT_EQ(p.NombreDeCalendriers, 1);
}

TEST_F(ChangementAnnee, EachChoiceCarriesTheSchoolIntoTheNewYear) {
  const D annee = WinPeriode::AnneeComplete;
  struct Cas {
    const char* nom;
    int premier, dernier;  // days added to the first and last day
    bool conserverCours, depositionner, conserverPeriodes;
    D semainesCalendrier1;  // the weeks of the period kept
    std::vector<D> periodes;
    EtatCours un, annee, fin;
    // The unavailabilities kept (none: not looked at, their rebuild on the
    // weeks kept coming with the evaluation's representative weeks).
    std::optional<D> indispo;
  };
  const std::uint32_t k = 1;  // the calendar's record number in every case
  const Cas cas[] = {
      {"everything kept, a year later, the same length",
       364,
       364,
       true,
       false,
       true,
       {},
       {Suites({{1, 14}}), Suites({{15, 40}}), Suites({{41, 44}})},
       Garde(Suites({{1, 14}}), {}, k),
       Garde(annee, Suites({{1, 44}}), k),
       Garde(Suites({{41, 44}}), {}, k),
       Suites({{1, 14}})},
      {"two weeks shorter: the last period cut, its course too",
       364,
       350,
       true,
       false,
       true,
       {},
       {Suites({{1, 14}}), Suites({{15, 40}}), Suites({{41, 42}})},
       Garde(Suites({{1, 14}}), {}, k),
       Garde(annee, Suites({{1, 42}}), k),
       Garde(Suites({{41, 42}}), {}, k),
       Suites({{1, 14}})},
      {"four weeks shorter: the period after it and its course deleted",
       364,
       336,
       true,
       false,
       true,
       {},
       {Suites({{1, 14}}), Suites({{15, 40}})},
       Garde(Suites({{1, 14}}), {}, k),
       Garde(annee, Suites({{1, 40}}), k),
       Supprime(),
       Suites({{1, 14}})},
      {"courses kept but unplaced",
       364,
       364,
       true,
       true,
       true,
       {},
       {Suites({{1, 14}}), Suites({{15, 40}}), Suites({{41, 44}})},
       Garde(Suites({{1, 14}}), {}, k),
       Garde(annee, {}, k),
       Garde(Suites({{41, 44}}), {}, k),
       Suites({{1, 14}})},
      {"periods not kept, the second period chosen: the course of the first deleted",
       364,
       364,
       true,
       false,
       false,
       Suites({{15, 40}}),
       {},
       Supprime(),
       Garde(annee, Suites({{1, 44}}), 0),
       Supprime(),
       std::nullopt},
      {"courses not kept",
       364,
       364,
       false,
       false,
       true,
       {},
       {Suites({{1, 14}}), Suites({{15, 40}}), Suites({{41, 44}})},
       Supprime(),
       Supprime(),
       Supprime(),
       Suites({{1, 14}})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    ASSERT_EQ(k_, k);
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    A::TParametresChangementAnnee p = Parametres(c.premier, c.dernier);
    p.ConserverCours = c.conserverCours;
    p.DepositionnerCours = c.depositionner;
    p.ConserverPeriodes = c.conserverPeriodes;
    p.SemainesCalendrier1 = c.semainesCalendrier1;
    const std::size_t messages = reponses_.MessagesAffiches().size();
    // The change runs under a wait window.
    std::vector<std::string> attentes;
    const Patience::TProcPatience avant = Patience::DefinirProcPatience(
        [&](const std::string& message, const Patience::TProcedure& travail) {
          attentes.push_back(message);
          travail();
        });
    ASSERT_TRUE(A::ChangerAnnee(p));
    Patience::DefinirProcPatience(avant);
    ASSERT_FALSE(attentes.empty());
    EXPECT_EQ(attentes.front(), "Modification de l'année scolaire en cours, veuillez patienter...");
    // Nothing asked once the dialog is validated.
    EXPECT_EQ(reponses_.MessagesAffiches().size(), messages);
    EXPECT_EQ(Infos().DateDebutAnnee, p.PremierJour);
    EXPECT_EQ(Infos().DateFinAnnee, p.DernierJour);
    EXPECT_EQ(Periodes(), c.periodes);
    EXPECT_EQ(Lire(coursUn_), c.un);
    EXPECT_EQ(Lire(coursAnnee_), c.annee);
    EXPECT_EQ(Lire(coursFin_), c.fin);
    if (c.indispo) {
      EXPECT_EQ(SemainesIndisponibles(prof_), *c.indispo);
    }
    // The old year's holidays are gone; the fortnight weeks are the default
    // alternation of the new year, week 5 a week A again.
    const int n = A::SemaineDepuis(p.DernierJour, p.PremierJour);
    EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), 0u);
    EXPECT_EQ(Infos().SemainesFeriees, Suites({{n + 1, 52}}));
    EXPECT_EQ(Infos().SemainesQ1, UneSurDeux(1, n));
    EXPECT_EQ(Infos().SemainesQ2, UneSurDeux(2, n));
    EXPECT_EQ(WinCalendrier::NombreDeCalendriers(), c.conserverPeriodes ? 1u : 0u);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST_F(ChangementAnnee, AChangeThatFailsPartWayLeavesTheBaseAndItsDatesAsTheyWere) {
  const TypeInfosBase avant = Infos();
  const std::vector<D> periodes = Periodes();
  const EtatCours un = Lire(coursUn_), annee = Lire(coursAnnee_), fin = Lire(coursFin_);
  const std::size_t feries = WinJourFerie::NombreDeJoursFeries();
  for (const int refusee : {1, 3, 9}) {
    SCOPED_TRACE(refusee);
    int changements = 0;
    Xi::DefinirInjecteur([&](char, const void*) { return ++changements >= refusee; });
    EXPECT_FALSE(A::ChangerAnnee(Parametres(364, 336)));
    Xi::DefinirInjecteur({});
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
              "L'année scolaire n'a pas pu être changée : la base est restée telle qu'elle "
              "était.");
    EXPECT_EQ(Infos().DateDebutAnnee, avant.DateDebutAnnee);
    EXPECT_EQ(Infos().DateFinAnnee, avant.DateFinAnnee);
    EXPECT_EQ(Infos().SemainesQ1, avant.SemainesQ1);
    EXPECT_EQ(Infos().SemainesQ2, avant.SemainesQ2);
    EXPECT_EQ(Infos().SemainesFeriees, avant.SemainesFeriees);
    EXPECT_EQ(Periodes(), periodes);
    EXPECT_EQ(Lire(coursUn_), un);
    EXPECT_EQ(Lire(coursAnnee_), annee);
    EXPECT_EQ(Lire(coursFin_), fin);
    EXPECT_EQ(WinJourFerie::NombreDeJoursFeries(), feries);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // Dates the dialog cannot give are refused before anything is touched.
  const std::size_t messages = reponses_.MessagesAffiches().size();
  EXPECT_FALSE(A::ChangerAnnee(Parametres(0, -400)));
  EXPECT_FALSE(A::ChangerAnnee(Parametres(-7, 364)));
  EXPECT_EQ(reponses_.MessagesAffiches().size(), messages + 2);
  EXPECT_EQ(Infos().DateDebutAnnee, avant.DateDebutAnnee);
}

TEST_F(ChangementAnnee, ADateTypedInTheDialogKeepsAYearOfWholeWeeks) {
  // Monday 1 September 2025 to Sunday 5 July 2026 (44 weeks).
  const TDateTime lundi = EncodeDate(2026, 8, 31), dimanche = EncodeDate(2027, 7, 4);
  struct Cas {
    const char* nom;
    bool premierJour;  // the first day typed, else the last
    TDateTime saisie, premier, dernier;
    TDateTime attenduPremier, attenduDernier;
  };
  const Cas cas[] = {
      {"a new first day: the last day a year later", true, lundi + 2, Infos().DateDebutAnnee,
       Infos().DateFinAnnee, lundi, lundi + 363},
      {"a first day within the year keeps the last", true, dimanche - 100, lundi, dimanche,
       WinPreference::DebutDeSemaine(dimanche - 100), dimanche},
      {"a first day close to the last: three weeks kept", true, dimanche - 3, lundi, dimanche,
       WinPreference::DebutDeSemaine(dimanche - 3),
       WinPreference::DebutDeSemaine(dimanche - 3) + 20},
      {"a last day before the first: the first a year earlier", false, lundi - 10, lundi, dimanche,
       WinPreference::FinDeSemaine(lundi - 10) - 363, WinPreference::FinDeSemaine(lundi - 10)},
      {"a last day within the year keeps the first", false, lundi + 200, lundi, dimanche, lundi,
       WinPreference::FinDeSemaine(lundi + 200)},
      {"a last day close to the first: three weeks kept", false, lundi + 3, lundi, dimanche,
       WinPreference::FinDeSemaine(lundi + 3) - 20, WinPreference::FinDeSemaine(lundi + 3)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TDateTime premier = c.premier, dernier = c.dernier;
    if (c.premierJour)
      A::DatesChangementDepuisPremierJour(c.saisie, premier, dernier);
    else
      A::DatesChangementDepuisDernierJour(c.saisie, premier, dernier);
    EXPECT_EQ(premier, c.attenduPremier);
    EXPECT_EQ(dernier, c.attenduDernier);
  }
}

}  // namespace
}  // namespace zem::tests::changementannee

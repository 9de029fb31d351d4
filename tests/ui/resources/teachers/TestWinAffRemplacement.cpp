// The subjects of a substitute behind the replacement screen: the rows in
// label order, all subjects, those he teaches, those chosen in the pop-up,
// the rows taken away; and whether his priority-1 ranges add up to his
// priority-1 hours, week by week.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "model/relations/WinDomaine.h"
#include "ui/resources/replacements/WinAffRemplacement.h"

namespace zem::tests {
namespace {

namespace AR = WinAffRemplacement;
namespace RM = WinRelationRemplacantMatiere;
using TGenre = std::uint8_t;

// The grid school with a third subject, "Anglais", which sorts between
// "Français" and "Maths" only by its label.
struct EcoleRemplacants : EcoleGrilles {
  std::uint32_t Anglais = 0;
  EcoleRemplacants() {
    EXPECT_TRUE(WinMatiere::CreerMatiere("AGL", "Anglais"));
    Anglais = WinMatiere::Unite().NumeroCourant();
  }
  static std::vector<std::uint32_t> Matieres(std::uint32_t professeur) {
    std::vector<std::uint32_t> v;
    RM::ParcourirMatieresDuRemplacant(professeur, [&] {
      v.push_back(RM::NumeroMatiereRelationCourante());
      return false;
    });
    std::sort(v.begin(), v.end());
    return v;
  }
  static std::vector<std::uint32_t> Liste(const std::vector<std::uint32_t>& v) {
    std::vector<std::uint32_t> w = v;
    std::sort(w.begin(), w.end());
    return w;
  }
  static std::vector<std::uint32_t> Rangs(std::uint32_t professeur) {
    TListeNumeros l;
    Traces::InitialiserListe(l);
    AR::ListerRangsMatieresDuRemplacant(professeur, l);
    std::vector<std::uint32_t> v(l.Elements, l.Elements + l.Nombre);
    Traces::LibererListe(l);
    return v;
  }
};

TEST(SubstituteSubjects, RowsComeInLabelOrderAndTheButtonsGiveAllTaughtOrChosen) {
  EcoleRemplacants e;
  const std::uint32_t rangAnglais = WinMatiere::RangMatiere(e.Anglais);
  const std::uint32_t rangMaths = WinMatiere::RangMatiere(e.Maths);
  ASSERT_LT(rangAnglais, rangMaths);
  // "Affecter toutes les matières": every subject but the default one.
  AR::AffecterToutesLesMatieres(e.Bernard);
  EXPECT_EQ(e.Matieres(e.Bernard), e.Liste({e.Francais, e.Maths, e.Anglais}));
  EXPECT_EQ(RM::NombreDeRelations(), 3u);
  // Two rows taken away: exactly those two subjects; the rows rebuilt in
  // label order.
  TListeNumeros retirees;
  Traces::InitialiserListe(retirees);
  Traces::InsererTrie(e.Francais, retirees);
  Traces::InsererTrie(e.Maths, retirees);
  AR::RetirerMatieresDuRemplacant(e.Bernard, retirees);
  Traces::LibererListe(retirees);
  EXPECT_EQ(e.Matieres(e.Bernard), (std::vector<std::uint32_t>{e.Anglais}));
  // "Affecter les matières qu'il enseigne": his subjects replaced by those
  // of his courses; a teacher who teaches nothing is left with none.
  e.Cours(e.Maths, 2, 0, {{TGenre{0}, e.Bernard}, {TGenre{2}, e.c6A}});
  AR::AffecterMatieresEnseignees(e.Bernard);
  EXPECT_EQ(e.Matieres(e.Bernard), (std::vector<std::uint32_t>{e.Maths}));
  ASSERT_TRUE(RM::CreerRelation(e.Martin, e.Anglais));
  AR::AffecterMatieresEnseignees(e.Martin);
  EXPECT_TRUE(e.Matieres(e.Martin).empty());
  // The pop-up: cancelled changes nothing; the chosen subjects are added,
  // those already there stay once.
  ASSERT_TRUE(RM::CreerRelation(e.Dupont, e.Maths));
  AR::Services.SelectionnerMatieres = [](std::vector<std::uint32_t>&) { return false; };
  EXPECT_FALSE(AR::ChoisirMatieres(e.Dupont));
  std::vector<std::uint32_t> choisies = {e.Maths, e.Anglais};
  AR::Services.SelectionnerMatieres = [&](std::vector<std::uint32_t>& m) {
    m = choisies;
    return true;
  };
  EXPECT_TRUE(AR::ChoisirMatieres(e.Dupont));
  EXPECT_EQ(e.Matieres(e.Dupont), e.Liste({e.Maths, e.Anglais}));
  EXPECT_EQ(e.Rangs(e.Dupont), (std::vector<std::uint32_t>{rangAnglais, rangMaths}));
  AR::Services.SelectionnerMatieres = nullptr;
}

TEST(SubstituteSubjects, PriorityOneRangesMustAddUpToTheHoursEveryWeekOfThePeriod) {
  EcoleGrilles e;
  WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  struct Plage {
    std::uint32_t debut, fin;
    int premiere, derniere;
  };
  struct Cas {
    const char* nom;
    std::int32_t heures;
    std::vector<Plage> plages;
    int de, a;  // the period's weeks
    bool complet;
  };
  const Cas cas[] = {
      {"no hours, no range", 0, {}, 1, 52, true},
      {"two hours, four places", 2, {{10, 13, 1, 52}}, 1, 52, true},
      {"two hours, two ranges of two places", 2, {{10, 11, 1, 52}, {30, 31, 1, 52}}, 5, 9, true},
      {"two hours, three places", 2, {{10, 12, 1, 52}}, 1, 52, false},
      {"a range of weeks 1 to 10 over weeks 1 to 10", 2, {{10, 13, 1, 10}}, 1, 10, true},
      {"a range of weeks 1 to 10 over weeks 1 to 11", 2, {{10, 13, 1, 10}}, 1, 11, false},
      {"an empty period", 2, {}, 1, 0, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Martin));
    ASSERT_TRUE(WinProfesseur::ModifierNombreHeuresP1ProfesseurCourant(c.heures));
    WinDisponibilite::SupprimerDisponibilitesDuGenre(0, e.Martin, AR::GenrePriorite1);
    for (const Plage& p : c.plages)
      ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(
          0, e.Martin, AR::GenrePriorite1, p.debut, p.fin,
          TypeDomaineHebdomadaire::Intervalle(p.premiere, p.derniere)));
    const TypeDomaineHebdomadaire periode =
        c.a >= c.de ? TypeDomaineHebdomadaire::Intervalle(c.de, c.a) : TypeDomaineHebdomadaire{};
    EXPECT_EQ(AR::PlagesPriorite1Completes(e.Martin, periode), c.complet);
  }
}

// The teacher lists draw the priority-1 hours in red over the weeks of the
// period chosen in the periods bar, not over the whole year.
TEST(SubstituteSubjects, TheListsCheckThePriorityHoursOverThePeriodShown) {
  EcoleGrilles e;
  WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  WinPreference::InfosBaseCourante().SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Martin));
  ASSERT_TRUE(WinProfesseur::ModifierNombreHeuresP1ProfesseurCourant(2));
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(0, e.Martin, AR::GenrePriorite1, 10, 13,
                                                   TypeDomaineHebdomadaire::Intervalle(1, 10)));
  const TypeDomaineHebdomadaire avant = WinDomaine::SemainesSelectionnees;
  struct Cas {
    const char* nom;
    int de, a;
    bool rouge;
  };
  const Cas cas[] = {
      {"the weeks of his range", 1, 10, false},
      {"a period past his range", 5, 12, true},
      {"the whole year", 1, 52, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(c.de, c.a);
    EXPECT_EQ(WinAffProfesseur::HeuresP1Incompletes(e.Martin), c.rouge);
  }
  WinDomaine::SemainesSelectionnees = avant;
}

}  // namespace
}  // namespace zem::tests

// A whole run on a small generated school whose teachers may work only one
// morning and one afternoon a week: with the relaxation of worked half-days
// applied at a margin of one morning, the run places more courses, no
// teacher works more mornings than the limit and the margin allow, the
// violations it keeps are all within the margin, the tables it writes back
// hold together, and they hold what a full rebuild from the placed courses
// finds: the same violations, weeks, counts and contributions.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "CollegeAPlacer.h"
#include "calendar/SemainesEvaluees.h"
#include "generateur/Generateur.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/placement/violations/WinDefViolations.h"

namespace zem {
namespace {

constexpr std::int32_t MatinsPermis = 1;
constexpr std::int32_t ApresMidisPermis = 1;
constexpr std::int8_t Marge = 1;

// What the violation tables hold, by key, with the violated weeks, the
// number of contributions and the measure of the first violated week.
using TEtatTables = std::vector<std::tuple<std::uint8_t, std::uint32_t, std::uint32_t,
                                           std::uint8_t, std::uint8_t, TSemaines, std::size_t>>;
// Every violation recorded, by key, with its violated weeks, its count of
// each week and its contributions: course, slave, weeks, weeks it would
// stay violated without them.
using TContributionLue = std::tuple<std::uint32_t, std::uint32_t, TSemaines, TSemaines>;
using TViolationLue =
    std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t,
               std::uint8_t, std::uint32_t, TSemaines, std::array<std::int32_t, 53>,
               std::vector<TContributionLue>>;
using TEtatComplet = std::vector<TViolationLue>;

struct ResultatCalcul {
  int Places = 0;
  // The most mornings a teacher works in an evaluated week.
  int MatinsAuPlus = 0;
  TEtatTables Apres, Reconstruit;
  TEtatComplet Complet, CompletReconstruit;
  // The violations of the worked half-days, and those of them whose
  // measure the relaxation does not accept in some violated week.
  int DemiJourneesViolees = 0;
  int HorsMarge = 0;
  std::vector<std::string> TablesIncorrectes, TablesIncorrectesReconstruites;
};

class CalculDemiJourneesAssoupliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
    jeu.Ecrire(bloc_);
    avec_ = jeu.AvecAssouplissement;
  }
  void TearDown() override {
    TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
    jeu.Lire(bloc_);
    jeu.AvecAssouplissement = avec_;
    ViolationsDeLaBase::Retirer();
  }

  TEtatTables EtatTables(ResultatCalcul* r) {
    TEtatTables e;
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    TGestionViolationsBase lue(m, AssouplissementsDeLaBase::AssouplissementsCourants());
    ViolationsDeLaBase::LireViolations(lue);
    const TAssouplissement* djt = lue.Jeu().Trouver(13, GenreProfesseur, Hebdo::Annee);
    for (const std::uint32_t n : lue.Violees()) {
      const TViolationModele& v = *lue.Violation(n);
      e.emplace_back(v.Cle.GenreRessource, v.Cle.Ressource, v.Cle.PremierJour, v.Cle.Plage,
                     v.Cle.TypeContrainte, v.DomaineViole, v.Relations.size());
      if (r == nullptr || v.Cle.TypeContrainte != 13) continue;
      ++r->DemiJourneesViolees;
      if ((lue.TesterAssouplissement(n, djt, v.DomaineViole) & 1) != 0) ++r->HorsMarge;
    }
    std::sort(e.begin(), e.end());
    return e;
  }

  static TEtatComplet EtatComplet() {
    TEtatComplet e;
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    TGestionViolationsBase lue(m, AssouplissementsDeLaBase::AssouplissementsCourants());
    ViolationsDeLaBase::LireViolations(lue);
    for (const std::uint32_t n : lue.Violations()) {
      const TViolationModele& v = *lue.Violation(n);
      std::vector<TContributionLue> contributions;
      for (const std::uint32_t k : v.Relations) {
        const TRelationViolationModele& rel = *lue.Relation(k);
        contributions.emplace_back(rel.Cours, rel.CompliceEsclave, rel.DomaineContribution,
                                   rel.DomaineSiAbsent);
      }
      std::sort(contributions.begin(), contributions.end());
      e.emplace_back(v.Cle.GenreRessource, v.Cle.Ressource, v.Cle.PremierJour, v.Cle.DernierJour,
                     v.Cle.Plage, v.Cle.TypeContrainte, v.Cle.ContrainteMatiere, v.DomaineViole,
                     v.NombresDeCours, std::move(contributions));
    }
    std::sort(e.begin(), e.end());
    return e;
  }

  ResultatCalcul Calculer(bool assouplir, std::uint32_t nombreCours = 90) {
    ResultatCalcul r;
    generateur::TBaseGeneree base;
    tests::PreparerCollegeAPlacer(base, nombreCours);
    ViolationsDeLaBase::Installer();
    // The morning ends at the middle of the day.
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.DemiPension.DebutDemiPension = infos.PlacesParJour / 2;
    infos.DemiPension.FinDemiPension = infos.PlacesParJour / 2 + 1;
    const TModelePlacement avant = ModeleDeLaBase::LireModele();
    for (std::uint32_t l = 1; l < avant.LienCours.size(); ++l) {
      if (avant.LienGenre[l] != GenreProfesseur) continue;
      EXPECT_TRUE(WinProfesseur::ModifierMaxMatinsTravaillesProfesseur(avant.LienRessource[l],
                                                                       MatinsPermis));
      EXPECT_TRUE(WinProfesseur::ModifierMaxApresMidisTravaillesProfesseur(
          avant.LienRessource[l], ApresMidisPermis));
    }
    TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
    jeu.AvecAssouplissement = assouplir;
    auto* djt = dynamic_cast<TAssouplissementDJT*>(jeu.Trouver(13, GenreProfesseur, Hebdo::Annee));
    EXPECT_NE(djt, nullptr);
    if (djt == nullptr) return r;
    djt->Appliquer(assouplir);
    djt->SeuilMatins = Marge;
    djt->SeuilApresMidis = 0;
    tests::PlacerCollege(assouplir);
    r.TablesIncorrectes = generateur::TablesIncorrectes();

    // Placed courses, and each teacher's mornings (a course starting before
    // the lunch range) in each evaluated week.
    const TModelePlacement m = ModeleDeLaBase::LireModele();
    const std::int32_t ppj = m.Geometrie.PlacesParJour;
    EXPECT_GT(m.Parametres.DebutDemiPension, 0);
    const TSemaines evaluees = SemainesEvaluees::DeLaBase().IndexSemainesEvaluees().Semaines();
    std::vector<std::vector<std::uint8_t>> matins;  // [teacher][week] day bits
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
      if (!m.EstCours(c) || m.StatutCours[c] != 0 || m.Parente[c] == CoursParent) continue;
      const std::int32_t place = m.PlaceCours(c);
      if (!EstEtatPlace(m.Etat[c]) || place >= m.Geometrie.PlacesParSemaine) continue;
      ++r.Places;
      if (place % ppj >= m.Parametres.DebutDemiPension) continue;
      std::vector<std::uint32_t> liens(m.LiensDuCours(c).begin(), m.LiensDuCours(c).end());
      if (m.Parente[c] == CoursFils)
        for (const std::uint32_t l : m.LiensDuCours(m.CoursPere[c])) liens.push_back(l);
      for (const std::uint32_t l : liens) {
        if (m.LienGenre[l] != GenreProfesseur) continue;
        const std::uint32_t p = m.LienRessource[l];
        if (matins.size() <= p) matins.resize(p + 1u, std::vector<std::uint8_t>(53, 0));
        Hebdo::PourChaque(evaluees & m.DomaineCours[c] & m.LienSemaines[l], [&](int w) {
          matins[p][static_cast<std::size_t>(w)] |=
              static_cast<std::uint8_t>(1u << (place / ppj));
        });
      }
    }
    for (const auto& semaines : matins)
      for (const std::uint8_t jours : semaines)
        r.MatinsAuPlus = std::max(r.MatinsAuPlus, std::popcount(jours));

    r.Apres = EtatTables(&r);
    r.Complet = EtatComplet();
    EXPECT_TRUE(ViolationsDeLaBase::Reconstruire());
    r.Reconstruit = EtatTables(nullptr);
    r.CompletReconstruit = EtatComplet();
    r.TablesIncorrectesReconstruites = generateur::TablesIncorrectes();
    ViolationsDeLaBase::Retirer();
    generateur::LibererCollege();
    return r;
  }

  TJeuDAssouplissements::TBloc bloc_{};
  bool avec_ = false;
};

TEST_F(CalculDemiJourneesAssoupliesTest, ARelaxedRunPlacesMoreWithinTheMarginAndKeepsItsViolations) {
  const ResultatCalcul sans = Calculer(false);
  const ResultatCalcul avec = Calculer(true);
  // Without the relaxation, no teacher passes the limit and nothing is kept.
  EXPECT_LE(sans.MatinsAuPlus, MatinsPermis);
  EXPECT_TRUE(sans.Apres.empty());
  // With it, more courses placed, within the margin.
  EXPECT_GT(avec.Places, sans.Places);
  EXPECT_GT(avec.MatinsAuPlus, MatinsPermis);
  EXPECT_LE(avec.MatinsAuPlus, MatinsPermis + Marge);
  EXPECT_GT(avec.DemiJourneesViolees, 0);
  EXPECT_EQ(avec.HorsMarge, 0);
  // A rebuild from the placed courses finds limits passed as well.
  EXPECT_FALSE(avec.Reconstruit.empty());
  for (const ResultatCalcul* r : {&sans, &avec}) {
    EXPECT_EQ(r->TablesIncorrectes, std::vector<std::string>{});
    EXPECT_EQ(r->TablesIncorrectesReconstruites, std::vector<std::string>{});
  }
  // What the run kept move by move is what a rebuild finds.
  EXPECT_EQ(avec.Apres, avec.Reconstruit);
  EXPECT_EQ(avec.Complet, avec.CompletReconstruit);
}

TEST_F(CalculDemiJourneesAssoupliesTest, ARelaxedRunKeepsWhatAFullRebuildFinds) {
  // A smaller school, whose run leaves a teacher over the limit through
  // courses that came in another order than a rebuild takes them.
  const ResultatCalcul r = Calculer(true, 60);
  EXPECT_GT(r.DemiJourneesViolees, 0);
  EXPECT_EQ(r.Apres, r.Reconstruit);
  EXPECT_EQ(r.Complet, r.CompletReconstruit);
  EXPECT_EQ(r.TablesIncorrectes, std::vector<std::string>{});
}

}  // namespace
}  // namespace zem

// The calculation of the sample collège (the base a newcomer opens, made as
// the sample base program makes it): every class, teacher and room has room
// for its courses and a run places every course,
// and a run on a collège whose classes have more courses than places says,
// in the calculation window, how many courses found no place and which
// classes cannot hold theirs.

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "model/relations/WinDemiP.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/relations/Horaires.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/windows/FicCalcu.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"

namespace zem {
namespace {

class CalculCollegeExemple : public ::testing::Test {
 protected:
  void TearDown() override {
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
  // The collège of seed 1 made as the sample base program makes it, its
  // classes given that share of their week (0: as many courses as drawn),
  // every course extracted and shown, as the program shows them once the
  // base is open.
  void Generer(std::uint32_t charge) {
    generateur::NouvelleBase(0);
    Horaires::HorairesParDefaut();
    WinDemiP::InitialiserDemiPension(WinPreference::InfosBaseCourante());
    generateur::TTaille taille = generateur::College();
    taille.ChargeMax = charge;
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(1, taille, base_, &erreur)) << erreur;
    WinDemiP::InitialiserDemiPension(WinPreference::InfosBaseCourante());
    WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
    for (const std::uint32_t c : base_.Cours) {
      ASSERT_TRUE(WinCours::AllerAuCours(c));
      WinCours::Unite().Tampon()->DansDomaine = true;
      WinCours::Unite().Tampon()->EstExtrait = true;
      Xi::Modifier(WinCours::Unite().Handle());
    }
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    SemainesEvaluees::Calculer();
  }
  static std::vector<std::string> Causes(const TModelePlacement& m) {
    std::vector<std::string> noms;
    for (const CalculDeLaBase::TCauseEchecs& c :
         CalculDeLaBase::CausesDesEchecs(m, SemainesEvaluees::DeLaBase().SemainesEvaluees))
      noms.push_back(std::to_string(c.Genre) + ":" + std::to_string(c.Numero));
    return noms;
  }

  // The collège whose classes hold all their drawn courses, run from the
  // calculation window, each question answered Ok; the courses counted
  // before the run given back in Avant.
  std::unique_ptr<TFicheCalcul> LancerDansLaFenetre(tests::ReponsesScriptees& reponses,
                                                    std::int32_t* avant = nullptr) {
    tests::ApplicationEcrans();
    Generer(0);
    if (avant) *avant = FicCalcu::NombreCours();
    reponses.Repondre(mrOk);
    FicCalcu::ArretPremierEchec = false;
    FicCalcu::ProfondeurResolution = 0;
    auto fiche = std::make_unique<TFicheCalcul>();
    fiche->show();
    fiche->BoutonLancerCalculClick();
    return fiche;
  }

  generateur::TTablesDeclarees tables_;
  generateur::TBaseGeneree base_;
};

TEST_F(CalculCollegeExemple, TheSampleGivesEveryResourceRoomAndIsPlacedWhole) {
  // As drawn, three classes have more course hours than places in their
  // week, and two more than their unavailabilities (optional ones count as
  // closed, as the coherence checker counts them) leave.
  Generer(0);
  {
    THoteMoteur hote;
    TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
    EXPECT_EQ(Causes(calcul.Modele()).size(), 5u);
  }
  generateur::LibererBase(0);
  base_ = {};
  Generer(generateur::ChargeExemple);
  THoteMoteur hote;
  TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
  EXPECT_EQ(Causes(calcul.Modele()), std::vector<std::string>{});
  const std::int32_t placesAvant =
      calcul.Calcul().NbCoursParEtat[Impose] + calcul.Calcul().NbCoursParEtat[ToujoursPose] +
      calcul.Calcul().NbCoursParEtat[Pose];
  EXPECT_EQ(placesAvant, static_cast<std::int32_t>(base_.Places));

  // A run places every course.
  EXPECT_EQ(calcul.Lancer(), TFinCalcul::ToutPlace);
  EXPECT_TRUE(calcul.Ecrit());
  const TCalcul& k = calcul.Calcul();
  EXPECT_EQ(k.NbCoursParEtat[NonPlace], 0);
  EXPECT_EQ(k.NbCoursParEtat[EnEchec], 0);
  // Every course of the base placed: a course that the run placed
  // differently in its periods is split into a course per period, each
  // counted, so that there may be more courses after the run than before.
  const std::int32_t places =
      k.NbCoursParEtat[Impose] + k.NbCoursParEtat[ToujoursPose] + k.NbCoursParEtat[Pose];
  EXPECT_GE(places, static_cast<std::int32_t>(base_.Cours.size()));
  std::int32_t cours = 0;
  WinCours::Unite().Parcourir(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursFils) ++cours;
    return false;
  });
  EXPECT_EQ(places, cours);
}

TEST_F(CalculCollegeExemple, ARunThatLeavesCoursesWithoutAPlaceSaysHowManyAndWhy) {
  tests::ReponsesScriptees reponses;
  auto fiche = LancerDansLaFenetre(reponses);
  const TCalcul& k = fiche->Calcul()->Calcul();
  ASSERT_GT(k.NbExtraitsParEtat[EnEchec], 0);
  EXPECT_EQ(k.NbExtraitsParEtat[NonPlace], 0);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  const tests::MessageRecu m = reponses.MessagesAffiches()[0];
  EXPECT_EQ(m.Genre, gmInformation);
  // The count, then the classes the calculation assistant finds too full,
  // one a line, the classes drawn with the most courses among them.
  const std::string debut = std::to_string(k.NbExtraitsParEtat[EnEchec]) +
                            " cours n'ont pas trouvé de place : ils sont en échec.\n"
                            "Ce qui les en empêche :\n";
  ASSERT_EQ(m.Texte.rfind(debut, 0), 0u) << m.Texte;
  std::vector<std::string> lignes;
  for (std::size_t i = debut.size(); i <= m.Texte.size();) {
    const std::size_t fin = std::min(m.Texte.find('\n', i), m.Texte.size());
    lignes.push_back(m.Texte.substr(i, fin - i));
    i = fin + 1;
  }
  EXPECT_EQ(lignes.size(), 5u) << m.Texte;
  for (const std::string& l : lignes) EXPECT_EQ(l.rfind("- La classe ", 0), 0u) << l;
  for (const char* classe : {"5D", "5E"})
    EXPECT_NE(std::find(lignes.begin(), lignes.end(),
                        std::string("- La classe ") + classe +
                            " a plus d'heures de cours que de places dans sa semaine."),
              lignes.end())
        << classe << "\n" << m.Texte;
  fiche.reset();
}

// This collège's run places some courses differently in its periods and
// makes a course of each part: the window's information tells how many more
// courses the base holds, as "Tous" will count them at the next run.
TEST_F(CalculCollegeExemple, ARunThatSplitsCoursesByPeriodSaysHowManyMoreTheBaseHolds) {
  tests::ReponsesScriptees reponses;
  std::int32_t avant = 0;
  auto fiche = LancerDansLaFenetre(reponses, &avant);
  const std::int32_t plus = FicCalcu::NombreCours() - avant;
  ASSERT_GT(plus, 0) << "the run splits courses";
  const std::string info = DepuisQString(fiche->MemoInfo->toPlainText());
  EXPECT_NE(info.find("\nLe calcul a placé des cours différemment selon les périodes et en a fait "
                      "un cours par période : la base compte " +
                      std::to_string(plus) + " cours de plus, que le prochain calcul comptera.\n"),
            std::string::npos)
      << info;
  fiche.reset();
}

}  // namespace
}  // namespace zem

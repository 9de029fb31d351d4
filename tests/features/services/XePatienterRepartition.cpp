// The distribution's progress window: its four steps greyed until each
// starts, each gauge to its step's maximum, the stop asked and confirmed;
// installed for the runs, which it shows while their steps run.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include <cstdint>
#include <functional>
#include <string>

#include "features/services/affichages/FicRepa2.h"
#include "framework/Traduction.h"
#include "model/repartition/WinRepar.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace Repar = WinRepar;

TEST(PatienterRepartition, EachStepLightsItsLabelAndFillsItsGaugeAndTheStopIsConfirmed) {
  TPatienterRepartition f(3);
  f.show();
  // The three arrays run in parallel: index j must name the same step in labels, gauges and text
  // keys, or the loop below checks one step's label against another's text.
  QLabel* const labels[4] = {f.LabelGenerationCours, f.LabelAnalyseEnseignements,
                             f.LabelAnalysePartitions, f.LabelGenerationPartitions};
  QProgressBar* const jauges[4] = {f.JaugeGenerationCours, f.JaugeAnalyseEnseignements,
                                   f.JaugeAnalysePartitions, f.JaugeGenerationPartitions};
  const char* const cles[4] = {"FicRepa2GenerationCours", "FicRepa2AnalyseEnseignements",
                               "FicRepa2AnalysePartitions", "FicRepa2GenerationPartitions"};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(DepuisQString(labels[j]->text()), Traduction::Traduire(cles[j])) << j;
    EXPECT_FALSE(labels[j]->isEnabled()) << j;
    EXPECT_EQ(jauges[j]->value(), 0) << j;
  }
  // The second step is started without the first, so the first label staying grey shows that a
  // start lights its own label only. Two advances out of 3 leave the gauge at 2, which tells the
  // value apart from the maximum.
  f.Commencer(Repar::JaugeAnalyseEnseignements, 3);
  f.Avancer(Repar::JaugeAnalyseEnseignements);
  f.Avancer(Repar::JaugeAnalyseEnseignements);
  EXPECT_TRUE(f.LabelAnalyseEnseignements->isEnabled());
  EXPECT_FALSE(f.LabelGenerationCours->isEnabled());
  EXPECT_EQ(f.JaugeAnalyseEnseignements->maximum(), 3);
  EXPECT_EQ(f.JaugeAnalyseEnseignements->value(), 2);

  // The stop: declined, then confirmed, then not asked again.
  ReponsesScriptees reponses;
  // The answers are used in order: the first click takes mrNo, the second mrYes. The third click
  // has none left, and the count of two messages proves that it asked nothing.
  reponses.Repondre(mrNo).Repondre(mrYes);
  f.BoutonAnnuler->click();
  EXPECT_FALSE(f.Annule());
  f.BoutonAnnuler->click();
  EXPECT_TRUE(f.Annule());
  f.BoutonAnnuler->click();
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicRepa2ConfirmezAnnulation"));
}

TEST(PatienterRepartition, TheRunsShowTheWindowWhileTheirStepsRun) {
  ASSERT_TRUE(Repar::ServicesProgression.ExecuterAvecPatienceRepartition);
  // Stays false if the callback never runs, so the check after the call also catches a run that
  // was skipped.
  bool visible = false;
  std::string titre;
  Repar::ServicesProgression.ExecuterAvecPatienceRepartition(
      0, [&](Repar::TProgressionRepartition& p) {
        auto* f = dynamic_cast<TPatienterRepartition*>(&p);
        // A failed ASSERT here leaves the lambda only; the test goes on, and visible, still false,
        // fails it again below.
        ASSERT_NE(f, nullptr);
        visible = f->isVisible();
        titre = f->Caption();
      });
  EXPECT_TRUE(visible);
  EXPECT_EQ(titre, Traduction::Traduire("FicRepa2SimulationCours"));
}

}  // namespace
}  // namespace zem::tests

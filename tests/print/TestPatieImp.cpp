// The print's wait window: its gauge and interrupt button, the confirmation
// an interruption asks once, the windows given back when the print raises;
// and the counting loop, which shows the runs left every ten runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QProgressBar>

#include <set>
#include <stdexcept>
#include <string>

#include "framework/noyau/Patienc2.h"
#include "framework/noyau/Patienc3.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "print/framework/PatieImp.h"
#include "print/framework/PatienceZEM.h"
#include "support/ReponsesScriptees.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

// The skinned wait windows installed for the time of a test.
struct PatiencesSkinnees {
  PatiencesSkinnees() {
    XePatience::Initialiser();
    XePatience::Installer();
  }
  ~PatiencesSkinnees() {
    Patience::DefinirProcPatience({});
    Patience::DefinirProcCreerFenetrePatience({});
    Patienc2::DefinirProcedures({});
    Patienc3::DefinirProcBoucle({});
  }
};

TXeCustomPatience* FenetreCourante() {
  return dynamic_cast<TXeCustomPatience*>(PatieImp::PatienceCourante());
}

TEST(PatieImp, TheWindowFollowsItsOptions) {
  PatiencesSkinnees p;
  struct Cas {
    bool jauge, interruption;
    bool infinie, bouton;
  };
  for (const Cas& c : {Cas{true, false, false, false}, Cas{true, true, false, true},
                       Cas{false, true, true, true}, Cas{false, false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.jauge) + std::to_string(c.interruption));
    bool vue = false;
    PatieImp::PatienterImpression("Impression", [&] {
      TXeCustomPatience* f = FenetreCourante();
      ASSERT_NE(f, nullptr);
      vue = f->isVisible();
      EXPECT_EQ(f->Jauge->maximum() == 0, c.infinie);
      EXPECT_EQ(f->BoutonInterrompre != nullptr, c.bouton);
    }, c.jauge, c.interruption);
    EXPECT_TRUE(vue);
    EXPECT_EQ(PatieImp::PatienceCourante(), nullptr);
  }
}

TEST(PatieImp, InterruptingAsksUntilTheUserConfirmedOnce) {
  ReponsesScriptees reponses;
  PatiencesSkinnees p;
  reponses.Repondre(mrNo).Repondre(mrYes);
  PatieImp::PatienterImpression("Impression", [&] {
    TXeCustomPatience* f = FenetreCourante();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->BoutonInterrompre, nullptr);
    f->BoutonInterrompre->click();
    EXPECT_FALSE(f->EstInterrompu());
    f->BoutonInterrompre->click();
    EXPECT_TRUE(f->EstInterrompu());
    // Interrupted: the button asks nothing more.
    f->BoutonInterrompre->click();
    EXPECT_TRUE(f->EstInterrompu());
  }, true, true);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "Voulez-vous vraiment interrompre l'impression ?");
  EXPECT_EQ(reponses.MessagesAffiches()[0].Genre, gmConfirmation);
}

TEST(PatieImp, APrintThatRaisesGivesTheWindowsBack) {
  PatiencesSkinnees p;
  EXPECT_THROW(PatieImp::PatienterImpression("Impression", [] {
    EXPECT_NE(QGuiApplication::modalWindow(), nullptr);
    EXPECT_TRUE(Patience::TraitementEnCours());
    throw std::runtime_error("page");
  }, true, true), std::runtime_error);
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  EXPECT_EQ(PatieImp::PatienceCourante(), nullptr);
  EXPECT_FALSE(Patience::TraitementEnCours());
}

TEST(PatienceZEM, TheCountingLoopShowsTheRunsLeftEveryTen) {
  PatiencesSkinnees p;
  struct Cas {
    int nombre;
    std::set<int> affiches;
  };
  for (const Cas& c : {Cas{25, {25, 20, 10}}, Cas{9, {9}}, Cas{30, {30, 20, 10}}}) {
    SCOPED_TRACE(c.nombre);
    int tours = 0;
    std::set<int> affiches;
    Patienc3::ExecuterBoucleAvecPatience("Boucle", [&] {
      ++tours;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TXeCustomPatience*>(w); f && f->isVisible())
          affiches.insert(f->Jauge->value());
    }, c.nombre);
    EXPECT_EQ(tours, c.nombre);
    EXPECT_EQ(affiches, c.affiches);
  }
}

}  // namespace
}  // namespace zem::tests

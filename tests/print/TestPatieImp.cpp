// The print's wait windows (the skinned one and the print's own): their gauge
// and interrupt button, the confirmation an interruption asks once, the
// windows given back when the print raises; and the counting loop, which
// shows the runs left every ten runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QProgressBar>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "framework/noyau/Patienc2.h"
#include "framework/noyau/Patienc3.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "print/framework/PatieImp.h"
#include "print/framework/PatieImpFenetre.h"
#include "print/framework/PatienceZEM.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

// The skinned wait windows installed for the time of a test.
struct PatiencesSkinnees {
  PatiencesSkinnees() {
    XePatience::Initialiser();
    XePatience::Installer();
  }
  // Empties the four hooks rather than restoring earlier values. The printing hook in
  // PatieImp::Services is not among them and stays as it was.
  ~PatiencesSkinnees() {
    Patience::DefinirProcPatience({});
    Patience::DefinirProcCreerFenetrePatience({});
    Patienc2::DefinirProcedures({});
    Patienc3::DefinirProcBoucle({});
  }
};

// Gives null both when no print is running and when the running window is of another type, so
// callers assert the result before using it.
TXeCustomPatience* FenetreCourante() {
  return dynamic_cast<TXeCustomPatience*>(PatieImp::PatienceCourante());
}

TEST(PatieImp, TheWindowFollowsItsOptions) {
  PatiencesSkinnees p;
  struct Cas {
    bool jauge, interruption;
    bool infinie, bouton;
  };
  // All four pairs of options are tried. The gauge is endless exactly when none was asked for, and
  // the button exists exactly when interruption is allowed.
  for (const Cas& c : {Cas{true, false, false, false}, Cas{true, true, false, true},
                       Cas{false, true, true, true}, Cas{false, false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.jauge) + std::to_string(c.interruption));
    // A failed ASSERT leaves the lambda but not the test. This flag stays false then, and also if
    // the work is never run, so the check after the call catches both.
    bool vue = false;
    PatieImp::PatienterImpression("Impression", [&] {
      TXeCustomPatience* f = FenetreCourante();
      ASSERT_NE(f, nullptr);
      vue = f->isVisible();
      // A Qt progress bar whose minimum and maximum are both 0 shows a busy indicator instead of a
      // proportion.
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
  // The answers are used in order: the first click gets No and leaves the print running, the
  // second gets Yes and interrupts it. Nothing is queued for the third.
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
  // Three clicks but two messages: this count is what proves that the last click raised no
  // question.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            "Voulez-vous vraiment interrompre l'impression ?");
  EXPECT_EQ(reponses.MessagesAffiches()[0].Genre, gmConfirmation);
}

TEST(PatieImp, APrintThatRaisesGivesTheWindowsBack) {
  PatiencesSkinnees p;
  EXPECT_THROW(PatieImp::PatienterImpression("Impression", [] {
    // Checked before the throw, so that finding no modal window afterwards means it was taken
    // down, not that it never opened.
    EXPECT_NE(QGuiApplication::modalWindow(), nullptr);
    EXPECT_TRUE(Patience::TraitementEnCours());
    throw std::runtime_error("page");
  }, true, true), std::runtime_error);
  // The exception must reach the caller with the state undone on the way: a modal window left
  // behind would block input to the rest of the application.
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  EXPECT_EQ(PatieImp::PatienceCourante(), nullptr);
  EXPECT_FALSE(Patience::TraitementEnCours());
}

// The print's own window as the printing hook for the time of a test.
struct FenetreImpressionParDefaut {
  // The member initialiser runs before the constructor's body, so it saves the hook before that
  // body replaces it.
  PatieImp::TProcPatienterImpression precedente = PatieImp::Services.PatienterImpression;
  FenetreImpressionParDefaut() {
    PatieImp::Services.PatienterImpression = &PatieImp::PatienterImpressionParDefaut;
  }
  // Puts back the saved hook instead of clearing it, because the next test expects to find the
  // skinned window there without installing anything.
  ~FenetreImpressionParDefaut() { PatieImp::Services.PatienterImpression = precedente; }
};

TEST(PatieImp, TheSkinnedWindowIsThePrintingHookOnceItsModuleStarted) {
  bool skinnee = false;
  PatieImp::PatienterImpression("Impression", [&] {
    skinnee = dynamic_cast<TXeSkinPatience*>(PatieImp::PatienceCourante()) != nullptr;
    // PatienceImpression answers for the print's own window alone, so it is null here although a
    // print is running and PatienceCourante is set.
    EXPECT_EQ(PatieImp::PatienceImpression(), nullptr);
  }, true, true);
  EXPECT_TRUE(skinnee);
}

TEST(PatieImp, TheDefaultWindowFollowsItsOptions) {
  FenetreImpressionParDefaut d;
  struct Cas {
    bool jauge, interruption;
    bool texte, panelJauge, bouton;
  };
  // The message and the gauge panel take turns: the text shows exactly when no gauge was asked
  // for. The button depends on the second option alone.
  for (const Cas& c : {Cas{true, false, false, true, false}, Cas{true, true, false, true, true},
                       Cas{false, true, true, false, true}, Cas{false, false, true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.jauge) + std::to_string(c.interruption));
    bool vue = false;
    PatieImp::PatienterImpression("Impression des emplois du temps", [&] {
      TPatienterImp* f = PatieImp::PatienceImpression();
      ASSERT_NE(f, nullptr);
      // The print loop reaches it as the running print's window.
      EXPECT_EQ(PatieImp::PatienceCourante(), f);
      vue = f->isVisible();
      // Qt reports the modal window as a QWindow, hence the comparison with the widget's window
      // handle rather than with the widget.
      EXPECT_EQ(QGuiApplication::modalWindow(), f->windowHandle());
      EXPECT_TRUE(Patience::TraitementEnCours());
      EXPECT_EQ(!f->Texte->isHidden(), c.texte);
      EXPECT_EQ(!f->PanelJauge->isHidden(), c.panelJauge);
      EXPECT_EQ(!f->Interrompre->isHidden(), c.bouton);
      // Checked in all four cases, so the message is filled in even when the gauge panel is shown
      // and the label is hidden.
      EXPECT_EQ(f->Texte->text(), QStringLiteral("Impression des emplois du temps"));
      EXPECT_EQ(f->Interrompre->text(), QStringLiteral("  Interrompre"));
      EXPECT_EQ(f->LabelGeneration->text(), QStringLiteral(" Génération des fichiers en cours"));
      EXPECT_EQ(f->windowTitle(), QStringLiteral("Patientez"));
      // The gauge starts with a range of 0 to 10, which holds until the print sets its own
      // maximum, as the forty-page test below does with 40.
      EXPECT_EQ(f->Jauge->minimum(), 0);
      EXPECT_EQ(f->Jauge->maximum(), 10);
      EXPECT_EQ(f->Jauge->palette().color(QPalette::Highlight), QColor(Qt::red));
      EXPECT_FALSE(f->Interrompu);
    }, c.jauge, c.interruption);
    EXPECT_TRUE(vue);
    EXPECT_EQ(PatieImp::PatienceImpression(), nullptr);
    EXPECT_EQ(PatieImp::PatienceCourante(), nullptr);
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_FALSE(Patience::TraitementEnCours());
  }
}

TEST(PatieImp, TheDefaultWindowWidensToItsMessageAndCentresItsPicture) {
  FenetreImpressionParDefaut d;
  ASSERT_GT(PatieImp::ImagePatience().width(), 2) << "the PATIENCE picture was not loaded";
  struct Cas {
    std::string message;
    bool elargie;
  };
  for (const Cas& c : {Cas{"Impression", false},
                       Cas{std::string(80, 'W') + " : impression des emplois du temps", true}}) {
    SCOPED_TRACE(c.message);
    // Run without a gauge and with interruption, so that the message and the button are both shown
    // while their widths are measured.
    PatieImp::PatienterImpression(c.message, [&] {
      TPatienterImp* f = PatieImp::PatienceImpression();
      ASSERT_NE(f, nullptr);
      // Measured with the label's own font, so the expected widths follow whatever font the
      // machine really supplies.
      const int largeurMessage =
          QFontMetrics(f->Texte->font()).horizontalAdvance(VersQString(c.message));
      EXPECT_EQ(f->Texte->font().family(), QStringLiteral("Arial"));
      EXPECT_TRUE(f->Texte->font().bold());
      EXPECT_EQ(f->Texte->width(), largeurMessage + 4);
      // The label is 4 pixels wider than the message and the window 16 wider: a message of 1000
      // pixels gives 1004 and 1016. The short message leaves the window at its width of 250.
      if (c.elargie) EXPECT_EQ(f->width(), largeurMessage + 16);
      else EXPECT_EQ(f->width(), 250);
      EXPECT_LE(f->Texte->geometry().right(), f->width());
      EXPECT_EQ(f->Interrompre->width(), f->Panel1->width() - 8);
      EXPECT_EQ(f->Image1->pixmap().size(), PatieImp::ImagePatience().size());
      // One pixel is allowed for integer rounding. A picture 32 wide placed at 104 in a panel of
      // 240 covers 104 to 135, so Qt gives its centre as 119 while half the panel is 120.
      EXPECT_LE(std::abs(f->Image1->geometry().center().x() - f->Panel1->width() / 2), 1);
    }, false, true);
  }
}

TEST(PatieImp, TheDefaultWindowAsksUntilTheUserConfirmedOnce) {
  ReponsesScriptees reponses;
  FenetreImpressionParDefaut d;
  reponses.Repondre(mrNo).Repondre(mrYes);
  int pages = 0;
  PatieImp::PatienterImpression("Impression", [&] {
    TFenetrePatience* f = PatieImp::PatienceCourante();
    ASSERT_NE(f, nullptr);
    f->SetValeurMax(40);
    // The print loop: a page a step, stopped at the next step once
    // interrupted.
    for (int page = 1; page <= 40 && !f->EstInterrompu(); ++page) {
      ++pages;
      f->SetValeur(page);
      EXPECT_EQ(PatieImp::PatienceImpression()->Jauge->value(), page);
      // Page 3 gets No and printing goes on, page 5 gets Yes. The click on page 7 would happen
      // only if the loop failed to stop.
      if (page == 3 || page == 5 || page == 7) PatieImp::PatienceImpression()->Interrompre->click();
    }
  }, true, true);
  // The interruption does not cut a page short: page 5 is already counted when the button is
  // clicked, and the loop's condition then refuses page 6.
  EXPECT_EQ(pages, 5);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[1].Texte,
            "Voulez-vous vraiment interrompre l'impression ?");
  EXPECT_EQ(reponses.MessagesAffiches()[1].Genre, gmConfirmation);
}

TEST(PatieImp, APrintThatRaisesGivesTheDefaultWindowsBack) {
  FenetreImpressionParDefaut d;
  EXPECT_THROW(PatieImp::PatienterImpression("Impression", [] {
    EXPECT_NE(QGuiApplication::modalWindow(), nullptr);
    throw std::runtime_error("page");
  }, true, true), std::runtime_error);
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  EXPECT_EQ(PatieImp::PatienceImpression(), nullptr);
  EXPECT_EQ(PatieImp::PatienceCourante(), nullptr);
  EXPECT_FALSE(Patience::TraitementEnCours());
  // Qt lists hidden top-level widgets too, so this proves that the window was destroyed and not
  // just hidden.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_EQ(dynamic_cast<TPatienterImp*>(w), nullptr);
}

// The skinned window showing, if any.
TXeCustomPatience* FenetreSkinneeVisible() {
  // Searches Qt's own list of windows, so it finds a skinned window whichever entry point opened
  // it. One that exists but is hidden does not count.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TXeCustomPatience*>(w); f && f->isVisible()) return f;
  return nullptr;
}

TEST(PatienceZEM, EveryEntryPointOfTheCoreRunsUnderTheSkinnedWindow) {
  PatiencesSkinnees p;
  struct Cas {
    const char* nom;
    // Runs the work through the entry point; the work records the value
    // it was handed.
    std::function<void(const std::function<void(std::int32_t)>& travail)> lancer;
    std::int32_t attendue;
    int tours;
    // True for the counting loop, whose window must show a decreasing figure; the other entry
    // points must show the endless gauge.
    bool compte;
  };
  // The callback that takes a void* captures nothing, so it reaches the current case's work
  // through this static.
  static std::function<void(std::int32_t)> travailDonnee;
  const Cas cas[] = {
      {"Patienc2::ExecuterAvecPatience",
       [](const auto& t) { Patienc2::ExecuterAvecPatience("Attente", [&] { t(0); }); }, 0, 1,
       false},
      {"Patienc2::ExecuterAvecPatienceDonnee",
       [](const auto& t) {
         static std::int32_t donnee = 0;
         // Assigned at each launch because a static's initialiser runs once. Receiving 17 shows
         // that the address given to the entry point came back to the callback intact.
         donnee = 17;
         travailDonnee = t;
         Patienc2::ExecuterAvecPatienceDonnee(
             "Attente", [](void* d) { travailDonnee(*static_cast<std::int32_t*>(d)); }, &donnee);
       },
       17, 1, false},
      {"Patienc2::ExecuterMethodeAvecPatience",
       [](const auto& t) { Patienc2::ExecuterMethodeAvecPatience("Attente", [&] { t(5); }); }, 5,
       1, false},
      {"Patienc2::ExecuterMethodeAvecPatienceValeur",
       [](const auto& t) { Patienc2::ExecuterMethodeAvecPatienceValeur("Attente", 42, t); }, 42,
       1, false},
      {"Patience::ExecuterEnPatientantParametre",
       [](const auto& t) { Patience::ExecuterEnPatientantParametre("Attente", t, 9); }, 9, 1,
       false},
      {"PatienceZEM::PatienterBoucleAvecParametre",
       [](const auto& t) { PatienceZEM::PatienterBoucleAvecParametre("Attente", 12, t, 3); }, 3,
       12, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    int tours = 0;
    // No case expects -1, so a work that never ran cannot pass for one that was handed its value.
    std::int32_t recue = -1;
    TXePatienceOptions options;
    c.lancer([&](std::int32_t v) {
      ++tours;
      recue = v;
      TXeCustomPatience* f = FenetreSkinneeVisible();
      ASSERT_NE(f, nullptr);
      EXPECT_NE(dynamic_cast<TXeSkinPatience*>(f), nullptr);
      // Copied while the work runs, since the window is gone by the time the options are checked.
      options = f->Options();
    });
    // The counting loop is given 12 runs and the parameter 3, two different numbers, so exchanging
    // them would fail here and on the next check.
    EXPECT_EQ(tours, c.tours);
    EXPECT_EQ(recue, c.attendue);
    EXPECT_EQ(options.Contient(XePOInfinie), !c.compte);
    EXPECT_EQ(options.Contient(XePOChiffreProgression), c.compte);
    EXPECT_EQ(options.Contient(XePODecroissant), c.compte);
    EXPECT_EQ(FenetreSkinneeVisible(), nullptr);
  }
  // The static still holds a callable that refers to locals of a finished loop turn, so it is
  // emptied before anything could call it.
  travailDonnee = nullptr;
}

TEST(PatienceZEM, AWorkThatRaisesLeavesNoSkinnedWindow) {
  PatiencesSkinnees p;
  EXPECT_THROW(Patienc2::ExecuterMethodeAvecPatienceValeur(
                   "Attente", 1, [](std::int32_t) { throw std::runtime_error("travail"); }),
               std::runtime_error);
  // The work threw while its window was up, so the entry point has to close it on the exception's
  // way out as well as on a normal return.
  EXPECT_EQ(FenetreSkinneeVisible(), nullptr);
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

TEST(PatienceZEM, TheCountingLoopShowsTheRunsLeftEveryTen) {
  PatiencesSkinnees p;
  struct Cas {
    int nombre;
    std::set<int> affiches;
  };
  // The gauge starts at the full count and then moves when the runs left reach a multiple of ten:
  // 25 shows 25, then 20, then 10. With 9 runs there is no such multiple, so it stays at 9.
  for (const Cas& c : {Cas{25, {25, 20, 10}}, Cas{9, {9}}, Cas{30, {30, 20, 10}}}) {
    SCOPED_TRACE(c.nombre);
    int tours = 0;
    std::set<int> affiches;
    Patienc3::ExecuterBoucleAvecPatience("Boucle", [&] {
      ++tours;
      // The gauge is read in every run, and the set keeps each value once. A gauge that moved at
      // each run would add values such as 24 and fail the comparison.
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

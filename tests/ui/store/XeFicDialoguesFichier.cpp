// The program's file dialogs on screen (the filters, the mode, the folder and
// the name proposed, a name chosen and a name the program cannot hold), and
// the compaction window.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>

#include <filesystem>

#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "ui/store/FicDialoguesFichier.h"
#include "ui/store/Ficzip.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"

namespace zem::tests {
namespace {

TEST(FiltresDialogues, FiltersOfTheToolkit) {
  struct Cas {
    const char* filtre;
    QStringList attendus;
  } const cas[] = {
      {"Bases (*.ZEM)|*.ZEM", {"Bases (*.ZEM)"}},
      {"Bases|*.ZEM;*.BAK", {"Bases (*.ZEM *.BAK)"}},
      // The caption's patterns are the ones the dialog filters on.
      {"Bases (*.ZEM)|*.ZEM;*.zem", {"Bases (*.ZEM *.zem)"}},
      {"Archives (*.ZIP)|*.ZIP|Bases (*.ZEM)|*.ZEM", {"Archives (*.ZIP)", "Bases (*.ZEM)"}},
      {"", {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FicDialoguesFichier::Filtres(c.filtre), c.attendus) << c.filtre;
}

class DialoguesFichier : public ::testing::Test {
 protected:
  std::string Dossier() const { return PagesDeCode::Utf8VersAnsi(dossier_.chemin().string()); }
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
};

TEST_F(DialoguesFichier, ASaveDialogProposesTheNameInItsFolder) {
  WinFichier::TDialogueFichier d{"Enregistrer la base sous", Dossier(), "Bases (*.ZEM)|*.ZEM",
                                 false};
  std::string nom = "/ailleurs/Lycée.ZEM";
  SurFenetreModale([&](QWidget* w) {
    auto* dialogue = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(DepuisQString(dialogue->windowTitle()), "Enregistrer la base sous");
    EXPECT_EQ(dialogue->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialogue->nameFilters(), QStringList{"Bases (*.ZEM)"});
    EXPECT_EQ(dialogue->directory().absolutePath(), VersQString(Dossier()));
    EXPECT_TRUE(dialogue->testOption(QFileDialog::DontConfirmOverwrite));
    auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(saisie, nullptr);
    EXPECT_EQ(DepuisQString(saisie->text()), "Lycée.ZEM");
    static_cast<QDialog*>(dialogue)->accept();
  });
  ASSERT_TRUE(FicDialoguesFichier::ChoisirFichier(d, nom));
  EXPECT_EQ(nom, Dossier() + "/Lycée.ZEM");
  // Cancelled.
  SurFenetreModale([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(FicDialoguesFichier::ChoisirFichier(d, nom));
}

TEST_F(DialoguesFichier, AnOpenDialogWantsAnExistingFile) {
  std::filesystem::create_directories(dossier_.chemin() / "Bases");
  const WinFichier::TDialogueFichier d{"Ouvrir", Dossier(), "", true};
  std::string nom = "*.ZEM";  // a pattern: no name proposed
  SurFenetreModale([&](QWidget* w) {
    auto* dialogue = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialogue->fileMode(), QFileDialog::ExistingFile);
    dialogue->reject();
  });
  EXPECT_FALSE(FicDialoguesFichier::ChoisirFichier(d, nom));
}

TEST_F(DialoguesFichier, ANameTheProgramCannotHoldIsExplainedAndAskedAgain) {
  const WinFichier::TDialogueFichier d{"Enregistrer", Dossier(), "", false};
  std::string nom;
  reponses_.Repondre(mrOk);
  SurFenetreModale([&](QWidget* w) {
    auto* dialogue = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogue, nullptr);
    dialogue->selectFile(QStringLiteral("Łódź.ZEM"));
    static_cast<QDialog*>(dialogue)->accept();
    SurFenetreModale([](QWidget* encore) { static_cast<QDialog*>(encore)->reject(); });
  });
  EXPECT_FALSE(FicDialoguesFichier::ChoisirFichier(d, nom));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses_.MessagesAffiches()[0].Texte.find("ne sait pas traiter"), std::string::npos);
}

TEST(FicheZip, ShowsWhatIsDoneAndHowFarItIs) {
  TFicheZip f;
  f.Afficher("Compactage de la base en cours...");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(DepuisQString(f.PanelCaption->text()), "Compactage de la base en cours...");
  EXPECT_EQ(f.Jauge->value(), 0);
  f.Progression(40);
  EXPECT_EQ(f.Jauge->value(), 40);
  f.Progression(150);
  EXPECT_EQ(f.Jauge->value(), 100);
  f.Masquer();
  EXPECT_FALSE(f.isVisible());
}

}  // namespace
}  // namespace zem::tests

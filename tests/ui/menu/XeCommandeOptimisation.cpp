// The optimisation commands of the menu over a generated collège: refused
// with their message for a base never saved and for a read-only file, and
// opening the optimisation window for the teachers (tag 0) or the classes
// (tag 1) on a base saved in a file it may write.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "generateur/Generateur.h"
#include "solver/control/windows/FicOptim.h"
#include "store/NetBases.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/menu/FicMenus.h"

namespace zem {
namespace {

// Runs the optimisation command through three refusals, then two openings, by changing the shared
// current file path between calls. A refusal must show exactly one message and leave no window; an
// opening must show the window with its teachers flag matching the tag. The path is put back at
// the end, since the temporary folder disappears with the test.
TEST(CommandeOptimisation, ABaseNeverSavedOrReadOnlyIsRefusedAndASavedOneOpensTheWindow) {
  tests::ApplicationEcrans();
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::College(base, 10, true, &erreur)) << erreur;
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const std::string fichier = DepuisQString(dossier.path()) + "/college.zem";
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // command looks for it.
  std::ofstream(fichier) << "base";
  const std::string avant = NetBases::FichierCourant;
  namespace fs = std::filesystem;
  // A null Message means the expected text is built from the path, as in the read-only case.
  const struct {
    std::string Chemin;
    bool LectureSeule;
    const char* Message;
    const char* Titre;
  } refus[] = {
      {"", false,
       "Enregistrez la base avant de lancer l'optimisation : elle l'enregistre en cours de route.",
       ""},
      {DepuisQString(dossier.path()) + "/absente.zem", false,
       "Enregistrez la base avant de lancer l'optimisation : elle l'enregistre en cours de route.",
       ""},
      {fichier, true, nullptr, "Optimisation impossible"},
  };
  for (const auto& r : refus) {
    NetBases::FichierCourant = r.Chemin;
    if (r.LectureSeule)
      fs::permissions(fichier, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    // Fresh for each case, so the count of one message below covers this call alone.
    tests::ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    FicMenus::OuvrirOptimisation(0);
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u) << r.Chemin;
    const std::string attendu =
        r.Message ? std::string(r.Message) : "Le fichier " + r.Chemin + " est en lecture seule.";
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, attendu);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, r.Titre);
    EXPECT_EQ(FicOptim::FicheOuverte(), nullptr);
    // Write permission is given back because the openings below use this same file.
    if (r.LectureSeule) fs::permissions(fichier, fs::perms::owner_write, fs::perm_options::add);
  }
  NetBases::FichierCourant = fichier;
  // The window is not closed between the two tags, so the second call must also switch an already
  // open one from classes to teachers.
  for (const int tag : {1, 0}) {
    FicMenus::OuvrirOptimisation(tag);
    TFicheOptimisation* f = FicOptim::FicheOuverte();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(FicOptim::OptimiserProfesseurs, tag == 0);
  }
  FicOptim::FicheOuverte()->BtnFermerClick();
  FicOptim::Finaliser();
  NetBases::FichierCourant = avant;
  generateur::LibererCollege();
}

}  // namespace
}  // namespace zem

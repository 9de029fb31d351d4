// The search window on screen: a search through a folder and what the list
// then shows, sorting by a column, the stop, opening, renaming and deleting a
// file found.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "ui/store/FicRech.h"
#include "store/FluxFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder tree, scripted answers to the message boxes, and a search window
// already pointed at that tree. The tests drive the window by its handlers and read back the list,
// the status text and the disk.
class FenetreRecherche : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two sizes sit on either side of the change of unit in the list: 1023 is shown as "1023",
    // 1024 as "2 Ko".
    Creer("Lycee.ZEM", 1023);
    Creer("Gros.ZEM", 1024);
    Creer("sous/Autre.zem", 10);
    Creer("sous/bas/Profond.ZEM", 10);
    Creer("Lettre.doc", 10);
    // The temporary folder is put first among the places to search and selected, so that searches
    // start there and not on the machine's own folders.
    f_.Lecteur->insertItem(0, VersQString(Racine()));
    f_.Lecteur->setCurrentIndex(0);
  }
  // Makes the folders on the way first, so "sous/bas/Profond.ZEM" can be asked for directly. The
  // stream is a temporary, closed at the end of its statement: the file has its full size on
  // return.
  void Creer(const std::string& nom, std::size_t taille) {
    fs::create_directories((dossier_.chemin() / nom).parent_path());
    std::ofstream(dossier_.chemin() / nom) << std::string(taille, 'x');
  }
  // The path is turned into the narrow code page of the program's texts, so that it can be
  // compared with what the window shows.
  std::string Racine() const { return PagesDeCode::Utf8VersAnsi(dossier_.chemin().string()); }
  // Types the pattern and runs the search; the list is complete, or the search stopped, when this
  // returns.
  void Chercher(const char* nom) {
    f_.ComboRech->setEditText(VersQString(nom));
    f_.RechercherClick();
  }
  // The rows: each column's text joined by "|", the folder below the root.
  std::vector<std::string> Lignes() const {
    std::vector<std::string> lignes;
    for (int i = 0; i < f_.ListeRecherche->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* l = f_.ListeRecherche->topLevelItem(i);
      // Cuts the root off by its length: a file in the root gives an empty folder, one below gives
      // "/sous". The folder shown must begin with the root for this to hold.
      std::string dossier = DepuisQString(l->text(1)).substr(Racine().size());
      lignes.push_back(DepuisQString(l->text(0)) + "|" + dossier + "|" + DepuisQString(l->text(2)));
    }
    return lignes;
  }
  // Looks for the whole text in the first column, with its case; null when no row has it, which is
  // how the tests see that a row is gone. Look the row up again after a search or a sort instead
  // of keeping the pointer.
  QTreeWidgetItem* Ligne(const char* nom) const {
    const auto trouves = f_.ListeRecherche->findItems(VersQString(nom), Qt::MatchExactly);
    return trouves.isEmpty() ? nullptr : trouves.front();
  }
  std::string Etat() const { return DepuisQString(f_.PanelTrouve->text()); }

  // Members are destroyed in reverse order, so the window goes before the answers and the folder
  // it uses.
  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  TRechercheFichiers f_;
};

TEST_F(FenetreRecherche, AtCreation) {
  EXPECT_FALSE(f_.Arreter->isEnabled());
  EXPECT_TRUE(f_.Rechercher->isEnabled());
  EXPECT_TRUE(f_.Annuler->isEnabled());
  EXPECT_FALSE(f_.OuvrirFichier->isEnabled());
  EXPECT_EQ(DepuisQString(f_.ComboRech->currentText()), "*.ZEM");
  EXPECT_EQ(f_.ComboRech->count(), 4);
  // The title joins the folder and the pattern; the caption puts its own words before it.
  EXPECT_EQ(FicRech::Titre, Racine() + "/*.ZEM");
  EXPECT_EQ(f_.Caption(), "Rechercher une base - " + Racine() + "/*.ZEM");
  EXPECT_EQ(DepuisQString(f_.ListeRecherche->headerItem()->text(3)), "Modifié le");
  // An emptied pattern reads back as "*", so the box does not stay blank.
  f_.ComboRech->setEditText(QString());
  EXPECT_EQ(DepuisQString(f_.ComboRech->currentText()), "*");
}

TEST_F(FenetreRecherche, ASearchListsTheFilesOfEveryLevel) {
  Chercher("*.ZEM");
  // The rows come out by name, whatever folder they are in. "Autre.zem" is found by "*.ZEM", so
  // case does not count in the match.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Autre.zem|/sous|10", "Gros.ZEM||2 Ko",
                                                "Lycee.ZEM||1023", "Profond.ZEM|/sous/bas|10"}));
  // Three folders: the root, "sous" and "sous/bas".
  EXPECT_EQ(Etat(), "4 fichier(s) trouvé(s) dans 3 dossier(s) parcouru(s)");
  EXPECT_TRUE(f_.Rechercher->isEnabled());
  EXPECT_FALSE(f_.Arreter->isEnabled());
  EXPECT_TRUE(f_.Annuler->isEnabled());
  // A name without a dot gets ".Zem".
  Chercher("Lycee");
  EXPECT_EQ(DepuisQString(f_.ComboRech->currentText()), "Lycee.Zem");
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Lycee.ZEM||1023"}));
  // Sorting by size walks the store.
  Chercher("*.ZEM");
  // Column 2 is the size: 10, 10, 1023, 1024. The two files of equal size come out by name.
  f_.ListeRechercheColumnClick(2);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Autre.zem|/sous|10", "Profond.ZEM|/sous/bas|10",
                                                "Lycee.ZEM||1023", "Gros.ZEM||2 Ko"}));
}

TEST_F(FenetreRecherche, OnlyBaseFilesCanBeOpened) {
  Chercher("*");  // no known extension: every file
  f_.ListeRecherche->setCurrentItem(Ligne("Lettre.doc"));
  EXPECT_FALSE(f_.OuvrirFichier->isEnabled());
  f_.ListeRecherche->setCurrentItem(Ligne("Lycee.ZEM"));
  EXPECT_TRUE(f_.OuvrirFichier->isEnabled());
  // A file that does not load leaves the window open.
  reponses_.Repondre(mrOk);
  // The file holds nothing but "x" characters, so loading it fails and a message is shown; its
  // answer had to be queued before the click.
  f_.OuvrirFichierClick();
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Ce fichier n'est pas une base.");
  // A result of 0 means that nothing has closed the window.
  EXPECT_EQ(f_.ModalResult(), 0);
}

TEST_F(FenetreRecherche, ChoosingARowStopsTheSearch) {
  // Messages flow between the folders, as in the program: the row is chosen
  // before the first folder below the root.
  const auto precedent =
      Noyau::DefinirTraitementMessages([] { QCoreApplication::processEvents(); });
  // A timer of 0 ms fires only when events are next processed, which here happens inside the
  // search, through the handler set above. By then the root's files are listed, so there is a
  // first row to choose.
  QTimer::singleShot(
      0, [this] { f_.ListeRecherche->setCurrentItem(f_.ListeRecherche->topLevelItem(0)); });
  Chercher("*.ZEM");
  // The handler is shared by the whole program: the former one is put back before anything else
  // runs.
  Noyau::DefinirTraitementMessages(precedent);
  // Only "Gros.ZEM" and "Lycee.ZEM" of the root were found, and "sous" was never entered.
  EXPECT_EQ(Etat(), "2 fichier(s) trouvé(s) dans 1 dossier(s) parcouru(s) - recherche arrêtée");
  EXPECT_TRUE(f_.Rechercher->isEnabled());
  EXPECT_FALSE(f_.Arreter->isEnabled());
}

TEST_F(FenetreRecherche, RenamingAndDeletingAFileFound) {
  Chercher("*.ZEM");
  const std::string lycee = Racine() + "/Lycee.ZEM";
  // Refused: nothing changes.
  reponses_.Repondre(mrNo);
  // Changing the text of the first column stands for the user's edit in the list: it sets off the
  // question and, on yes, the renaming.
  Ligne("Lycee.ZEM")->setText(0, QStringLiteral("Nouveau.ZEM"));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Voulez-vous renommer le fichier\r\n" + lycee + " en\r\n" + Racine() + "/Nouveau.ZEM");
  // After a refusal the row has its old name again, and the file is where it was.
  EXPECT_NE(Ligne("Lycee.ZEM"), nullptr);
  EXPECT_TRUE(FluxFichier::Existe(lycee));
  // Onto a file that exists: never replaced.
  reponses_.Repondre(mrYes).Repondre(mrOk);
  // Two answers are queued, yes to the question and OK to the error, so the last message shown is
  // the error.
  Ligne("Lycee.ZEM")->setText(0, QStringLiteral("Gros.ZEM"));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            Traduction::Traduire("FicRechErreurRenommage"));
  // Still 1024 bytes: had the other file taken its place, it would be 1023.
  EXPECT_EQ(fs::file_size(dossier_.chemin() / "Gros.ZEM"), 1024u);
  EXPECT_NE(Ligne("Lycee.ZEM"), nullptr);
  // Into another folder: no.
  reponses_.Repondre(mrYes).Repondre(mrOk);
  Ligne("Lycee.ZEM")->setText(0, QStringLiteral("sous/Lycee.ZEM"));
  EXPECT_TRUE(FluxFichier::Existe(lycee));
  // Accepted.
  reponses_.Repondre(mrYes);
  Ligne("Lycee.ZEM")->setText(0, QStringLiteral("Nouveau.ZEM"));
  EXPECT_TRUE(FluxFichier::Existe(Racine() + "/Nouveau.ZEM"));
  EXPECT_FALSE(FluxFichier::Existe(lycee));
  // The store follows: a sort shows the new name.
  f_.ListeRechercheColumnClick(0);
  EXPECT_NE(Ligne("Nouveau.ZEM"), nullptr);
  EXPECT_EQ(Ligne("Lycee.ZEM"), nullptr);
  // Deleting, after the question.
  f_.ListeRecherche->setCurrentItem(Ligne("Gros.ZEM"));
  // The answers are used in the order queued: the first press of the key is refused and the file
  // stays, the second is accepted. The refusal leaves the row current, so the second press acts on
  // the same file.
  reponses_.Repondre(mrNo).Repondre(mrYes);
  f_.ListeRechercheKeyDown(Qt::Key_Delete);
  EXPECT_TRUE(FluxFichier::Existe(Racine() + "/Gros.ZEM"));
  f_.ListeRechercheKeyDown(Qt::Key_Delete);
  EXPECT_FALSE(FluxFichier::Existe(Racine() + "/Gros.ZEM"));
  EXPECT_EQ(Ligne("Gros.ZEM"), nullptr);
  // Sorting fills the list again from the store; the row would come back here if it had been
  // removed from the screen only.
  f_.ListeRechercheColumnClick(0);
  EXPECT_EQ(Ligne("Gros.ZEM"), nullptr);
}

}  // namespace
}  // namespace zem::tests

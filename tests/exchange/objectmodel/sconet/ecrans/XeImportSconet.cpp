// The choice dialog of the students database's exports, driven headless:
// what each addition of files shows in the table and enables, the deletion
// of a row, the cancel, and the archives that must not write outside the
// folder the program makes for them.

#include <gtest/gtest.h>

#include <zip.h>

#include <QApplication>
#include <QImage>
#include <QAction>
#include <QKeyEvent>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconet.h"
#include "exchange/objectmodel/sconet/BaseDbXMLSconetZEM.h"
#include "exchange/objectmodel/sconet/ecrans/FicImportSconet.h"
#include "framework/noyau/Patience.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinReseau.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinCompactage.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReglagesTemporaires.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/vclliste.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

// A base whose answers are all no or null, so no transfer can start from the dialog.
// DeclarerFichiers is not overridden: the kinds of files, and so the rows of the table, are those
// TBaseDbXMLSconet declares.
class TBaseDeTest : public TBaseDbXMLSconet {
 public:
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>&, const std::string&) override {
    return false;
  }
  bool ConfirmerTransfert() override { return false; }
  bool PeutImporter() override { return false; }
  PErreurStatut FinaliserTransfert() override { return nullptr; }
  void AdapterDefinitionTable(TDefinitionTable&) override {}
  TFenetrePatience* FenetreAttente() override { return nullptr; }
};

// Builds an export file from its root element, school number and date; the root is what the cases
// vary to change the kind. With "BEE_ELEVES" the text is
// <BEE_ELEVES><PARAMETRES>...</PARAMETRES><DONNEES></DONNEES></BEE_ELEVES>. The arguments are
// inserted without escaping, so they must already be valid XML, and plain ASCII since the header
// announces ISO-8859-15.
std::string Xml(const std::string& racine, const std::string& uaj, const std::string& date,
                const std::string& donnees = "") {
  return "<?xml version='1.0' encoding='ISO-8859-15'?><" + racine + "><PARAMETRES><UAJ>" + uaj +
         "</UAJ><DATE_EXPORT>" + date + "</DATE_EXPORT></PARAMETRES><DONNEES>" + donnees +
         "</DONNEES></" + racine + ">";
}

// The smallest address block the tests use; passed as the data of a guardians file, it turns the
// refusal "doit comporter les adresses" into an accepted file.
const std::string AvecAdresse = "<ADRESSES><ADRESSE ADRESSE_ID='1'><LIGNE1_ADRESSE>1 RUE"
                                "</LIGNE1_ADRESSE></ADRESSE></ADRESSES>";

// An archive of those items (name, content).
void Zipper(const std::string& archive, const std::vector<std::pair<std::string, std::string>>& items) {
  int code = 0;
  // ZIP_TRUNCATE empties an archive left under the same name, so an archive made again for a later
  // case keeps none of its former items.
  zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (const auto& [nom, contenu] : items) {
    // The last argument 0 leaves the buffer with the caller. libzip reads it only at zip_close, so
    // items must stay alive until then; the reference to the vector guarantees it.
    zip_source_t* s = zip_source_buffer(z, contenu.data(), contenu.size(), 0);
    ASSERT_GE(zip_file_add(z, nom.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

// Lists everything below a folder, as paths relative to it ("a", "a/b", "a/b/Eleves.zip"). The
// error code makes a folder that does not exist give an empty list instead of an exception.
std::vector<std::string> Entrees(const std::filesystem::path& dossier) {
  std::vector<std::string> noms;
  std::error_code e;
  for (const auto& f : std::filesystem::recursive_directory_iterator(dossier, e))
    noms.push_back(std::filesystem::relative(f.path(), dossier).string());
  // The order of a directory walk is unspecified; sorting lets the lists be compared with ==.
  std::sort(noms.begin(), noms.end());
  return noms;
}

// Holds one dialog with everything it points at. SetUp and TearDown are also called by hand
// between the cases of a table-driven test, so both must work when repeated on the same fixture.
class ImportSconetDialogue : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplicationEcrans();
    // A new set of scripted answers each time, so Messages() only holds what was shown since the
    // last SetUp. A message box shown without a scripted answer gets mrOk.
    reponses.reset();
    reponses.emplace();
    reponses->ReponseParDefaut(mrOk);
    // Only the path is chosen here, inside the test's own folder, so that extracted archives can
    // be listed and vanish with it.
    cache = dossier.chemin() / "cache" / "Temp";
    FicImportSconet::DefinirDossierTemporaire(cache.string());
    base.DeclarerFichiers(classes);
    // Each declared class is a factory: one file object per kind, in the order of declaration.
    for (TClasseFichierXML c : classes) fichiers.push_back(c());
    fiche = std::make_unique<TFicheImportSconet>();
    // The dialog receives raw pointers to the fixture's members and owns neither. They have to be
    // set before the show handler below runs.
    fiche->Fichiers = &fichiers;
    fiche->Base = &base;
    // Most tests never show the dialog modally, so its show handler is called directly to bring it
    // to its opening state.
    fiche->XeSkinFormArrondieShow();
  }
  void TearDown() override {
    // The dialog goes first, while the files and the base it points at still exist.
    fiche.reset();
    FicImportSconet::DefinirDossierTemporaire("");
    // The size limit is a global. One test lowers it to 16, and without this line every later
    // extraction would be refused.
    WinCompactage::TailleMaximale = WinCompactage::TailleMaximaleParDefaut;
  }
  // A file of the test's folder.
  std::string Ecrire(const std::string& nom, const std::string& contenu) {
    const std::string chemin = dossier.fichier(nom);
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }
  // The text of a cell, its lines joined by newlines; an empty string means the cell shows
  // nothing. Rows are counted without the header, from 0.
  std::string Cellule(int ligne, int colonne) const {
    std::string texte;
    for (const std::string& l : fiche->LignesCellule(ligne, colonne)) texte += (texte.empty() ? "" : "\n") + l;
    return texte;
  }
  QColor Couleur(int ligne, int colonne) const { return fiche->CouleurCellule(ligne, colonne); }
  // Every message box so far, flattened to "title: text" in the order shown, so one comparison
  // checks the number, the titles and the texts.
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const auto& r : reponses->MessagesAffiches()) m.push_back(r.Titre + ": " + r.Texte);
    return m;
  }

  // Declaration order matters: members are destroyed in reverse, so the dialog, declared last,
  // goes before the files, the base and the folder it uses, even if TearDown did not run.
  DossierTemporaire dossier;
  std::filesystem::path cache;
  std::optional<ReponsesScriptees> reponses;
  TBaseDeTest base;
  TListeClassesFichiersXML classes;
  std::vector<std::unique_ptr<TFichierXML>> fichiers;
  std::unique_ptr<TFicheImportSconet> fiche;
};

// Rows of the table without its header. Calls that take a row of the list itself need one more:
// Eleves is 3 here and 4 in the list.
constexpr int Commun = 0, Structures = 2, Eleves = 3, Responsables = 4, Etablissements = 5;
const QColor Rouge(255, 0, 0), Noir(0, 0, 0), Gris(0x80, 0x80, 0x80);

TEST_F(ImportSconetDialogue, EachAdditionShowsItsKindsAndEnablesTheImportWhenTheFilesAgree) {
  // One case is a set of files on disk, what is added from it, and the whole state expected
  // afterwards: names, both buttons, messages and red cells.
  struct Cas {
    const char* nom;
    // Files written, then the names added (".zip" ones made of their items).
    std::vector<std::pair<std::string, std::string>> fichiers;
    // Each inner list is the content of one archive; the first becomes Archive0.zip, the next
    // Archive1.zip, and ajouts must use these names.
    std::vector<std::vector<std::pair<std::string, std::string>>> archives;
    std::vector<std::string> ajouts;
    // Per row: the file name shown (empty: none).
    std::vector<std::pair<int, std::string>> noms;
    bool importer, reinitialiser;
    std::vector<std::string> messages;
    // Whether the date and the school number of the students' row are drawn in red, which happens
    // when the files disagree.
    bool rouge;
  };
  const std::string eleves = Xml("BEE_ELEVES", "0690001A", "05/09/2026");
  // The refusals differ: an archive of two files or an unknown root leaves the table empty without
  // a word, while guardians without addresses bring up a message. A disagreement keeps both files
  // shown but blocks the import. "0690001A" and "0690001a" count as the same school.
  const Cas cas[] = {
      {"un fichier XML", {{"Eleves.xml", eleves}}, {}, {"Eleves.xml"},
       {{Eleves, "Eleves.xml"}}, true, true, {}, false},
      {"un zip d'un fichier", {}, {{{"ElevesSconet.xml", eleves}}}, {"Archive0.zip"},
       {{Eleves, "Archive0.zip"}}, true, true, {}, false},
      {"un zip de deux fichiers", {}, {{{"A.xml", eleves}, {"B.xml", eleves}}}, {"Archive0.zip"},
       {{Eleves, ""}}, false, false, {}, false},
      {"un fichier sans genre", {{"Autre.xml", Xml("AUTRE", "0690001A", "05/09/2026")}}, {},
       {"Autre.xml"}, {{Eleves, ""}}, false, false, {}, false},
      {"responsables sans adresses",
       {{"Resp.xml", Xml("BEE_RESPONSABLES", "0690001A", "05/09/2026")}}, {}, {"Resp.xml"},
       {{Responsables, ""}}, false, false,
       {"Fichiers incorrects: Le fichier des responsables doit comporter les adresses."}, false},
      {"responsables avec adresses sans eleves",
       {{"Resp.xml", Xml("BEE_RESPONSABLES", "0690001A", "05/09/2026", AvecAdresse)}}, {},
       {"Resp.xml"}, {{Responsables, "Resp.xml"}}, false, true, {}, false},
      {"deux UAJ et deux dates",
       {{"Eleves.xml", eleves}, {"Commun.xml", Xml("BEE_COMMUN", "0750001B", "06/09/2026")}}, {},
       {"Eleves.xml", "Commun.xml"}, {{Eleves, "Eleves.xml"}, {Commun, "Commun.xml"}}, false, true,
       {"Fichiers incorrects: Les fichiers doivent concerner le même établissement.\n"
        "La date d'export des fichiers doit être identique.\n"},
       true},
      {"UAJ en minuscules",
       {{"Eleves.xml", eleves}, {"Commun.xml", Xml("BEE_COMMUN", "0690001a", "05/09/2026")}}, {},
       {"Eleves.xml", "Commun.xml"}, {{Eleves, "Eleves.xml"}, {Commun, "Commun.xml"}}, true, true,
       {}, false},
      {"un second fichier eleves remplace le premier",
       {{"Eleves1.xml", eleves}, {"Eleves2.xml", eleves}}, {}, {"Eleves1.xml", "Eleves2.xml"},
       {{Eleves, "Eleves2.xml"}}, true, true, {}, false},
      {"etablissements",
       {{"Etab.xml", Xml("BEE_ETABLISSEMENTS", "0690001A", "05/09/2026")}}, {}, {"Etab.xml"},
       {{Etablissements, "Etab.xml"}}, false, false, {}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // gtest builds a single fixture for the whole test, so each case replaces the dialog by hand.
    // The files are cleared only once the dialog that points at them is gone, and the last case is
    // closed by gtest's own TearDown.
    TearDown();
    fichiers.clear();
    SetUp();
    for (const auto& [nom, contenu] : c.fichiers) Ecrire(nom, contenu);
    int n = 0;
    for (const auto& items : c.archives) Zipper(dossier.fichier("Archive" + std::to_string(n++) + ".zip"), items);
    std::vector<std::string> ajouts;
    for (const std::string& a : c.ajouts) ajouts.push_back(dossier.fichier(a));
    // Enabled in every case, even for a file whose root is unknown: this button looks at the
    // names, and the content is judged only when the files are added.
    fiche->ActualiserAssociation(ajouts);
    EXPECT_TRUE(fiche->BtnAssociation->isEnabled());
    fiche->AjouterFichiers(ajouts);
    for (const auto& [ligne, nom] : c.noms) EXPECT_EQ(Cellule(ligne, 1), nom) << ligne;
    EXPECT_EQ(fiche->BoutonCharger->isEnabled(), c.importer);
    EXPECT_EQ(fiche->BtnReinit->isEnabled(), c.reinitialiser);
    EXPECT_EQ(Messages(), c.messages);
    // Compared as booleans so that the cases also prove the absence of red when the files agree.
    EXPECT_EQ(Couleur(Eleves, 3) == Rouge, c.rouge);
    EXPECT_EQ(Couleur(Eleves, 2) == Rouge, c.rouge);
  }
}

TEST_F(ImportSconetDialogue, TheCellsOfAKindSayItsDateItsSchoolAndWhetherItIsTaken) {
  Ecrire("Eleves.xml", Xml("BEE_ELEVES", "0690001A", "05/09/2026"));
  Ecrire("Etab.xml", Xml("BEE_ETABLISSEMENTS", "0690001A", "05/09/2026"));
  Ecrire("Resp.xml", Xml("BEE_RESPONSABLES", "0690001A", "05/09/2026", AvecAdresse));
  // Guardians are added before the students on purpose: the row is filled at once, but what the
  // file brings stays red until a students file is there.
  fiche->AjouterFichiers({dossier.fichier("Resp.xml"), dossier.fichier("Etab.xml")});
  // Guardians without the students: what they bring in red.
  EXPECT_EQ(Couleur(Responsables, 4), Rouge);
  EXPECT_EQ(Cellule(Responsables, 2), "05/09/2026");
  EXPECT_EQ(Cellule(Responsables, 3), "0690001A");
  // A second addition completes the first instead of replacing it; the guardians' row changes
  // colour without being added again.
  fiche->AjouterFichiers({dossier.fichier("Eleves.xml")});
  EXPECT_EQ(Couleur(Responsables, 4), Noir);
  EXPECT_EQ(Couleur(Eleves, 4), Noir);
  // The establishments file stays grey and taken by nothing.
  EXPECT_EQ(Cellule(Etablissements, 1), "Etab.xml");
  EXPECT_EQ(Couleur(Etablissements, 4), Gris);
  // Shown but not selected: the file has its name in the table, yet the import would not read it.
  EXPECT_FALSE(fiche->FichierDeLigne(Etablissements)->Selectionne);
  // The title of a kind spans three lines, joined here by Cellule.
  EXPECT_EQ(Cellule(Eleves, 0), "Elèves\n(avec ou sans\nadresses)");
  // The table shows the bare file name; the hint gives the full path. The row is counted with the
  // header, hence the + 1.
  EXPECT_EQ(fiche->ListFichiersSurAccederHint(2, Eleves + 1), dossier.fichier("Eleves.xml"));
}

TEST_F(ImportSconetDialogue, DeletingARowOrResettingClearsItsKinds) {
  Ecrire("Eleves.xml", Xml("BEE_ELEVES", "0690001A", "05/09/2026"));
  Ecrire("Commun.xml", Xml("BEE_COMMUN", "0690001A", "05/09/2026"));
  fiche->AjouterFichiers({dossier.fichier("Eleves.xml"), dossier.fichier("Commun.xml")});
  ASSERT_TRUE(fiche->BoutonCharger->isEnabled());
  // A row of no file cannot be deleted.
  EXPECT_FALSE(fiche->ListFichiersSurRequeteSuppression(Responsables));
  // The deletion goes in two steps: the request says whether the row may go, then the deletion,
  // which takes no row, acts on the one just accepted. Calling the second without the first would
  // name no row.
  ASSERT_TRUE(fiche->ListFichiersSurRequeteSuppression(Eleves));
  fiche->ListFichiersSurSuppression();
  EXPECT_EQ(Cellule(Eleves, 1), "");
  EXPECT_FALSE(fiche->FichierDeLigne(Eleves)->Selectionne);
  // The remaining common file is not enough to import without the students, but it is enough to
  // keep the reset available.
  EXPECT_FALSE(fiche->BoutonCharger->isEnabled());
  EXPECT_EQ(Cellule(Commun, 1), "Commun.xml");
  EXPECT_TRUE(fiche->BtnReinit->isEnabled());
  fiche->BtnReinitClick();
  EXPECT_EQ(Cellule(Commun, 1), "");
  EXPECT_FALSE(fiche->BtnReinit->isEnabled());
}

// The table is the program's skinned list: a kind taken on white, the others
// on the list's secondary colour, a date at odds drawn in red; a row's ghost
// is its file's name, and the list's own deletion clears a taken kind.
TEST_F(ImportSconetDialogue, TheTableIsDrawnAsTheProgramsListAndDeletesItsRows) {
  Ecrire("Eleves.xml", Xml("BEE_ELEVES", "0690001A", "05/09/2026"));
  Ecrire("Commun.xml", Xml("BEE_COMMUN", "0750001B", "06/09/2026"));
  fiche->AjouterFichiers({dossier.fichier("Eleves.xml"), dossier.fichier("Commun.xml")});
  // The whole list lies inside the dialog, every row shown.
  const QRect liste(fiche->ListFichiers->mapTo(fiche.get(), QPoint(0, 0)), fiche->ListFichiers->size());
  EXPECT_TRUE(fiche->rect().contains(liste)) << liste.right() << " " << fiche->width();
  EXPECT_GE(fiche->ListFichiers->height(), fiche->ListFichiers->HauteurNecessaire());
  TZemCustomList& l = *fiche->ListFichiers->ListeInterne();
  // The drawing is captured once, before the deletion below, so all the colour checks read the
  // same image.
  const QImage image = l.viewport()->grab().toImage();
  // Counts the pixels of a cell that have exactly this colour. The cell is shrunk by one pixel on
  // each side to leave out the grid, and + 1 skips the header. Smoothed text edges are blends and
  // do not count, so the checks ask for more than zero or for none.
  const auto pixels = [&](int ligne, int colonne, const QColor& couleur) {
    const QRect r = l.CellRect(colonne, ligne + 1).adjusted(1, 1, -1, -1);
    int n = 0;
    for (int i = r.left(); i <= r.right(); ++i)
      for (int j = r.top(); j <= r.bottom(); ++j)
        if (image.pixelColor(i, j) == couleur) ++n;
    return n;
  };
  const QColor secondaire = VersQColor(TXeSkinListe::CouleurSecondaireListe(fiche->ListFichiers));
  // If the secondary colour were white, the checks that follow could not tell a taken row from the
  // others.
  ASSERT_NE(secondaire, QColor(Qt::white));
  EXPECT_GT(pixels(Eleves, 5, QColor(Qt::white)), 0) << "a kind taken stands on white";
  EXPECT_EQ(pixels(Eleves, 5, secondaire), 0);
  EXPECT_GT(pixels(Structures, 5, secondaire), 0) << "a kind not taken on the secondary colour";
  EXPECT_GT(pixels(Eleves, 2, Rouge), 0) << "the export dates differ: in red";
  EXPECT_EQ(pixels(Structures, 2, Rouge), 0);
  EXPECT_EQ(fiche->ListFichiersSurAccederInfoFantome(Eleves + 1), "Eleves.xml");
  EXPECT_EQ(fiche->ListFichiersSurAccederInfoFantome(Structures + 1), "");
  // The Delete key on a taken row, through the list.
  l.setFocus();
  // The cell is given as column, then row of the list with its header.
  l.SelectionnerLigneSeule({0, Eleves + 1});
  QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  // sendEvent handles the key before returning, so the result can be checked on the next line; it
  // does not take ownership, so the event may live on the stack.
  QApplication::sendEvent(&l, &suppr);
  EXPECT_FALSE(fiche->FichierDeLigne(Eleves)->Selectionne);
  EXPECT_EQ(Cellule(Eleves, 1), "");
  EXPECT_TRUE(fiche->FichierDeLigne(Commun)->Selectionne);
}

TEST_F(ImportSconetDialogue, CancellingAlwaysClosesOnlyTheValidationChecksTheFiles) {
  const std::string chemin = Ecrire("Eleves.xml", Xml("BEE_ELEVES", "0690001A", "05/09/2026"));
  fiche->AjouterFichiers({chemin});
  // The file is removed after it was accepted, so only a check made again at validation can notice
  // it.
  std::filesystem::remove(chemin);
  // The validation refuses while a chosen file has left the disk.
  EXPECT_FALSE(fiche->PeutValider());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Traitement Impossible: Le fichier " + chemin +
                                                 " n'existe pas !"});
  fiche->BoutonCharger->click();
  // mrNone means the click was refused and the dialog would have stayed open.
  EXPECT_EQ(fiche->ModalResult(), mrNone);
  // "Annuler" closes the dialog shown, asking nothing of the files.
  const std::size_t avant = Messages().size();
  // Registered before ShowModal, which does not return until the dialog closes; the test on w
  // leaves any other modal window alone.
  SurFenetreModale([this](QWidget* w) {
    if (w == fiche.get()) fiche->BtnAnnuler->click();
  });
  EXPECT_EQ(fiche->ShowModal(), mrCancel);
  EXPECT_EQ(Messages().size(), avant);
}

TEST_F(ImportSconetDialogue, AnArchiveIsExtractedUnderTheProgramsNameInANewFolderOnly) {
  const std::string eleves = Xml("BEE_ELEVES", "0690001A", "05/09/2026");
  // The name stored inside the archive, the size limit in force, and whether the extraction must
  // succeed.
  struct Cas {
    const char* nom;
    std::string item;
    std::uint64_t plafond;
    bool extrait;
  };
  // The last case has a harmless name but a limit of 16, well below the length of the export, so
  // size alone makes it fail.
  const Cas cas[] = {
      {"un export", "ElevesSconet.xml", WinCompactage::TailleMaximaleParDefaut, true},
      {"un nom qui remonte", "../../x.xml", WinCompactage::TailleMaximaleParDefaut, false},
      {"un nom absolu", "/tmp/x.xml", WinCompactage::TailleMaximaleParDefaut, false},
      {"plus grand que le plafond", "ElevesSconet.xml", 16, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    fichiers.clear();
    // The base outlives the cases, so the folder recorded by the first would still be there when
    // the refusals expect none.
    base.DossiersTemporaires.reset();
    SetUp();
    // Set after SetUp because the TearDown above has just put the default back.
    WinCompactage::TailleMaximale = c.plafond;
    // Two levels deep so that a climb is visible: from archives/a/b, "../../x.xml" would land in
    // archives/x.xml, which the listing below covers.
    const std::filesystem::path archives = dossier.chemin() / "archives" / "a" / "b";
    std::filesystem::create_directories(archives);
    const std::string archive = (archives / "Eleves.zip").string();
    Zipper(archive, {{c.item, eleves}});
    // Decompresser takes the path by reference: on success it becomes the extracted file, on
    // refusal it must still be the archive.
    std::string chemin = archive;
    // Taken before the call because the cache is shared by the cases and may still hold what an
    // earlier one extracted.
    const std::vector<std::string> cacheAvant = Entrees(cache);
    EXPECT_EQ(fiche->Decompresser(chemin), c.extrait);
    // Nothing beside the archive, nothing above it.
    EXPECT_EQ(Entrees(dossier.chemin() / "archives"),
              (std::vector<std::string>{"a", "a/b", "a/b/Eleves.zip"}));
    EXPECT_FALSE(std::filesystem::exists("/tmp/x.xml") && c.item == "/tmp/x.xml");
    if (c.extrait) {
      // The extracted file is always called Fichier.xml; the name stored in the archive is never
      // used on disk.
      EXPECT_EQ(std::filesystem::path(chemin).filename(), "Fichier.xml");
      // Going up twice from the file gives the cache: one folder for this extraction, placed
      // directly in it.
      EXPECT_EQ(std::filesystem::path(chemin).parent_path().parent_path(), cache);
      ASSERT_TRUE(base.DossiersTemporaires);
      // The folder is recorded in the base, and it is the only one.
      EXPECT_EQ(*base.DossiersTemporaires,
                std::vector<std::string>{std::filesystem::path(chemin).parent_path().string()});
      EXPECT_TRUE(Messages().empty());
    } else {
      EXPECT_EQ(chemin, archive);
      EXPECT_FALSE(base.DossiersTemporaires);
      // The three refusals share one message, whatever the reason.
      EXPECT_EQ(Messages(), std::vector<std::string>{"Traitement impossible: Fichier zip corrompu."});
      // No extracted file is left in the cache.
      EXPECT_EQ(Entrees(cache), cacheAvant);
    }
  }
}

TEST_F(ImportSconetDialogue, OnlyXMLFilesAndArchivesEnableTheValidation) {
  const std::string txt = Ecrire("Notes.txt", "x");
  // The extension is in capitals and must count all the same. The content is a mere "x", so it is
  // the name that decides here.
  const std::string xml = Ecrire("Eleves.XML", "x");
  // A folder whose name ends in .xml, to show that the extension alone is not enough.
  std::filesystem::create_directories(dossier.chemin() / "Sous.xml");
  struct Cas {
    std::vector<std::string> elements;
    bool actif;
  };
  // One suitable file is enough, even beside others that are not; an empty selection enables
  // nothing.
  const Cas cas[] = {
      {{txt}, false},
      {{(dossier.chemin() / "Sous.xml").string(), txt}, false},
      {{txt, xml}, true},
      {{}, false},
  };
  for (const Cas& c : cas) {
    fiche->ActualiserAssociation(c.elements);
    EXPECT_EQ(fiche->BtnAssociation->isEnabled(), c.actif);
  }
}

TEST_F(ImportSconetDialogue, TheFoldersVisitedAreGoneBackTo) {
  const std::filesystem::path a = dossier.chemin() / "a", b = a / "b";
  std::filesystem::create_directories(b);
  fiche->OuvrirDossier(a.string());
  fiche->OuvrirDossier(b.string());
  EXPECT_TRUE(fiche->BtnPrec->isEnabled());
  fiche->BtnPrecClick();
  EXPECT_EQ(fiche->DossierCourant(), a.string());
  // Opening a then b and going back drops b and leaves a as the last entry. With a single entry
  // there is nothing to return to, so the button is disabled.
  EXPECT_EQ(fiche->Historique, std::vector<std::string>{a.string()});
  EXPECT_FALSE(fiche->BtnPrec->isEnabled());
  fiche->BtnParentClick();
  EXPECT_EQ(fiche->DossierCourant(), dossier.chemin().string());
  // The four styles follow the order of the pop-up menu, from 0 for "Mosaïques" to 3 for
  // "Détails".
  for (int style : {0, 1, 2, 3}) {
    fiche->ChoisirAffichage(style);
    EXPECT_EQ(fiche->Affichage(), style);
  }
}

// The views' pop-up menu is drawn in the colours of the form's skin, and
// follows the form when it takes another: its bar, the item under the mouse
// and that item's border; its four views are exclusive, the current checked.
TEST_F(ImportSconetDialogue, TheViewsMenuIsDrawnInTheFormsSkinColours) {
  TJeuxCouleurs jeu;
  jeu.Nom = "Essai";
  // Seven different colours, so a part drawn with the wrong index gives a wrong pixel. The checks
  // below read indexes 1, 2 and 5, counted from 0.
  jeu.Couleurs = {0x00D0F0E0, 0x0040C0A0, 0x00A0D0FF, 0x00806040, 0x00604020, 0x00103080, 0x00002040};
  TXebsSkinData propre(jeu);
  TXePopupMenu& menu = *fiche->PopupAffichage;
  std::vector<std::string> titres;
  for (QAction* a : menu.actions()) titres.push_back(DepuisQString(a->text()));
  EXPECT_EQ(titres, (std::vector<std::string>{"Mosaïques", "Icônes", "Liste", "Détails"}));
  EXPECT_TRUE(menu.actions()[3]->isChecked());
  // Triggering the action must change the view itself and move the check mark, not only one of
  // them.
  menu.actions()[2]->trigger();
  EXPECT_EQ(fiche->Affichage(), 2);
  EXPECT_TRUE(menu.actions()[2]->isChecked());
  EXPECT_FALSE(menu.actions()[3]->isChecked());
  // The test's own skin comes first and Habillage(0) last: propre is destroyed at the end of the
  // test while the dialog lives until TearDown, so the form must not be left pointing at it.
  for (const TXebsSkinData* skin : std::vector<const TXebsSkinData*>{&propre, Habillage(0)}) {
    SCOPED_TRACE(skin->SkinJeuxCouleurs().Nom);
    fiche->SetXeSkinData(skin);
    EXPECT_EQ(menu.GetXeSkinData(), skin);
    const auto couleur = [skin](int i) { return VersQColor(CouleurDuJeu(skin->SkinJeuxCouleurs(), i)); };
    fiche->BtnAffichageClick();
    ASSERT_TRUE(menu.isVisible());
    QAction* active = menu.actions()[0];
    // Stands in for the mouse, which a headless run does not have: the first item is drawn as
    // hovered, the second as at rest.
    menu.setActiveAction(active);
    const QImage image = menu.grab().toImage();
    const QRect choisi = menu.actionGeometry(active), autre = menu.actionGeometry(menu.actions()[1]);
    const int barre = menu.Dimensions.LargeurBarreLaterale;
    // Four pixels from the right edge is inside the hovered item; one pixel from it, on the next
    // check, is its border.
    EXPECT_EQ(image.pixelColor(choisi.right() - 4, choisi.center().y()), couleur(2)) << "the item chosen";
    EXPECT_EQ(image.pixelColor(choisi.right() - 1, choisi.center().y()), couleur(5)) << "its border";
    // Half the bar's width from the left edge and near the top of the item, to keep away from the
    // check mark and the icon.
    EXPECT_EQ(image.pixelColor(autre.left() + barre / 2, autre.top() + 2), couleur(1)) << "the side bar";
    EXPECT_EQ(image.pixelColor(autre.right() - 4, autre.center().y()), QColor(Qt::white));
    // Closed so that the next skin starts from a menu opened again by the button.
    menu.close();
  }
}

// The "Avec traces" box is the skinned check box, hidden: the dialog opens
// with the state it is given and gives back the state the box holds.
TEST_F(ImportSconetDialogue, TheTracesBoxIsGivenAndGivesBackItsState) {
  // The state given, whether the user toggles the box, and the state given back: {true, true,
  // false} opens checked, is toggled once and gives back false.
  struct Cas {
    bool donne, basculee, rendu;
  };
  const Cas cas[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.donne) + " " + std::to_string(c.basculee));
    // Left empty unless the dialog really appears, so a dialog that never opened fails the
    // comparisons instead of passing by default.
    std::optional<bool> montre, coche;
    std::string titre;
    SurFenetreModale([&](QWidget* w) {
      auto* f = dynamic_cast<TFicheImportSconet*>(w);
      if (!f) return;
      TXeSkinCheckBox* boite = f->CBAvecTraces;
      montre = boite->isVisible();
      coche = boite->Checked();
      titre = boite->Caption();
      // Toggled through the control, since the hidden box cannot be clicked.
      if (c.basculee) boite->SetChecked(!boite->Checked());
      f->BtnAnnuler->click();
    });
    bool traces = c.donne;
    // The argument is both input and output. The call returns false because the dialog is
    // cancelled, yet the state of the box is still handed back.
    EXPECT_FALSE(TFicheImportSconet::Executer(base, fichiers, 0, traces, dossier.chemin().string()));
    EXPECT_EQ(montre, std::optional<bool>(false));
    EXPECT_EQ(coche, std::optional<bool>(c.donne));
    EXPECT_EQ(titre, "Avec traces");
    EXPECT_EQ(traces, c.rendu);
  }
}

// The dialog as the import shows it: the files chosen and accepted, or the
// choice cancelled whatever it held.
TEST_F(ImportSconetDialogue, TheImportChoosesItsFilesThroughTheDialog) {
  const std::string eleves = Ecrire("Eleves.xml", Xml("BEE_ELEVES", "0690001A", "05/09/2026"));
  for (bool accepter : {true, false}) {
    SCOPED_TRACE(accepter ? "accepte" : "annule");
    // A new import and new file objects on each pass, so the cancelled pass cannot inherit the
    // selection of the accepted one.
    TBaseDbXMLSconetZEM import;
    import.DefinirMode(1);
    import.Journal = true;
    TListeClassesFichiersXML genres;
    import.DeclarerFichiers(genres);
    std::vector<std::unique_ptr<TFichierXML>> choix;
    for (TClasseFichierXML g : genres) choix.push_back(g());
    std::string titre, bouton;
    SurFenetreModale([&](QWidget* w) {
      auto* f = dynamic_cast<TFicheImportSconet*>(w);
      if (!f) return;
      titre = f->Caption();
      bouton = f->BoutonCharger->Caption();
      f->AjouterFichiers({eleves});
      (accepter ? f->BoutonCharger : f->BtnAnnuler)->click();
    });
    EXPECT_EQ(import.ChoisirFichiers(choix, dossier.chemin().string()), accepter);
    EXPECT_EQ(titre, "Mise à jour des élèves depuis SCONET");
    EXPECT_EQ(bouton, "Mettre à jour");
    // A SCONET import keeps no journal.
    EXPECT_FALSE(import.Journal);
    // The file stays selected even after a cancel. The returned value alone says whether to go on;
    // the selection must not be read as consent.
    bool choisi = false;
    for (const auto& f : choix) choisi = choisi || (f->Selectionne && f->Chemin == eleves);
    EXPECT_TRUE(choisi);
  }
}


// Fichier › SCONET / STS: the command of each tag runs the import in its
// mode through the dialog, stages the students and hands the establishments
// to the students' update.
TEST_F(ImportSconetDialogue, TheMenuCommandImportsOrUpdatesTheStudentsThroughTheDialog) {
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  // The last folder of the import is a setting.
  ReglagesTemporaires reglages;
  // One student and, below, one division, the least that lets the import stage something
  // countable. The division carries the school number later given to the establishment.
  const std::string eleves = Ecrire(
      "Eleves.xml",
      Xml("BEE_ELEVES", "0690001A", "05/09/2026",
          "<ELEVES><ELEVE ELEVE_ID='1'><NOM>DUPONT</NOM><PRENOM>Jean</PRENOM><DATE_NAISS>"
          "01/02/2011</DATE_NAISS></ELEVE></ELEVES>"));
  const std::string structures = Ecrire(
      "Structures.xml",
      Xml("BEE_STRUCTURES", "0690001A", "05/09/2026",
          "<DIVISIONS><DIVISION><CODE_STRUCTURE>2A</CODE_STRUCTURE><CODE_RNE>0690001A</CODE_RNE>"
          "</DIVISION></DIVISIONS>"));
  // The service is a global: it is kept here and put back after each run of the command.
  const auto miseAJour = BaseDbXMLSconetZEM::Services.MettreAJourElevesSCONET;
  for (std::int32_t tag : {1, 2}) {
    SCOPED_TRACE(tag);
    // Each pass works on a new database, so the single student expected below comes from this pass
    // alone.
    generateur::NouvelleBase(0);
    ASSERT_TRUE(WinEtablissement::AllerALEtablissementPrincipal());
    // Gives the main establishment the number the files carry in their UAJ.
    ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant("0690001A"));
    std::vector<std::vector<std::uint32_t>> mises;
    // The replacement only records its calls. It holds a reference to mises, local to this pass,
    // so it has to be removed before the pass ends.
    BaseDbXMLSconetZEM::Services.MettreAJourElevesSCONET =
        [&mises](const std::vector<std::uint32_t>& etablissements) {
          mises.push_back(etablissements);
          return false;
        };
    std::string bouton;
    SurFenetreModale([&](QWidget* w) {
      auto* f = dynamic_cast<TFicheImportSconet*>(w);
      if (!f) return;
      bouton = f->BoutonCharger->Caption();
      f->AjouterFichiers({eleves, structures});
      f->BoutonCharger->click();
    });
    // The command runs to its end inside this call, dialog included, which is why the callback is
    // registered first.
    EXPECT_TRUE(WinCommandesMenus::Executer("CmdImporterElevesSTSWEBClick", tag));
    BaseDbXMLSconetZEM::Services.MettreAJourElevesSCONET = miseAJour;
    // The tag chooses the mode: 1 imports new students, 2 updates those present. The caption and
    // the operation checked next must agree on it.
    EXPECT_EQ(bouton, tag == 1 ? "Importer" : "Mettre à jour");
    EXPECT_EQ(GEPStruc::OperationGEP,
              tag == 1 ? GEPStruc::OperationNouveauxEleves : GEPStruc::OperationEleves);
    EXPECT_EQ(WinEleveGEP::NombreDElevesGEP(), 1u);
    // One call, with a list that holds the main establishment and nothing else.
    EXPECT_EQ(mises, (std::vector<std::vector<std::uint32_t>>{
                         {WinEtablissement::NumeroEtablissementPrincipal()}}));
    EXPECT_TRUE(Messages().empty());
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
}

}  // namespace
}  // namespace zem::tests

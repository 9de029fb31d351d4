// The letter templates' display on a new base (its five default templates):
// the rows by kind with their titles, the categories a new template may
// take under each filter, creation, renaming, duplication twice, the
// default of a pair, deletion armed by a second selection, consultation,
// the missing-file panel and the rewriting of the letter, the default
// templates' files written by the menu's command and no other, the files
// brought back, the merge fields and the address block inserted, bold by
// its shortcut, and a default template read-only unless the menu allows.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/BaseDeTest.h"
#include "model/relations/WinLettreType.h"
#include "publish/letters/WinCourrier.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/ecrans/FicAffArchivePleinEcran.h"
#include "publish/letters/ecrans/FicAffLettreType.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "support/HorlogeFixe.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinCommandesServices.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/controls/VCLBtns.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

namespace LT = WinLettreType;
namespace FL = FicAffLettreType;
namespace fs = std::filesystem;
using Traduction::Traduire;

// Drives the letter templates' screen as a user would, against a temporary program folder, a new
// base, a fixed clock and scripted message replies. SetUp shows and enters the screen, and the
// tests then call its handlers directly, reading the results back from the list, the base or the
// letter files on disk. The category dialog is replaced by a picker that answers from genre_ and
// categorie_, so those must be set before anything that opens it. Several settings touched here
// outlive a test, which is why TearDown puts them back.
class EcranLettreType : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder is redirected before the directories are created, so that the letters are
    // written under the temporary folder.
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    WinCourrierStructure::CreerRepertoires();
    bases_.Nouvelle();
    // The picker reads genre_ and categorie_ when it is called, not when it is installed, so one
    // installation serves every creation in a test. Returning false stands for a user who chooses
    // nothing.
    FL::Services.ChoisirCategorie = [this](const std::vector<TAffichageSelectionTypeCourrier>& l,
                                          TAffichageSelectionTypeCourrier& choix) {
      lignesOffertes_ = l;
      // A title row carries a recipient kind too, so it has to be ruled out explicitly before kind
      // and category are compared.
      for (const TAffichageSelectionTypeCourrier& c : l)
        if (!c.EstTitre && c.TypeDestinataire == genre_ && c.Categorie == categorie_) {
          choix = c;
          return true;
        }
      return false;
    };
    fiche_ = new TFicheLettreType;
    fiche_->resize(1100, 700);
    fiche_->PanelLettreType->setGeometry(0, 0, 1100, 700);
    // Qt reports a child as visible only when its ancestors are shown, so the isVisible checks in
    // the tests depend on this call.
    fiche_->show();
    fiche_->Entrer();
  }
  void TearDown() override {
    fiche_->Sortir();
    delete fiche_;
    // The services are shared beyond the fixture and hold lambdas that capture it or a test's
    // local variables. Clearing them stops a later call from reaching destroyed objects.
    FL::Services = {};
    // Some tests change these global settings and do not restore them. Doing it here also covers a
    // test that a failed ASSERT ends early, since TearDown still runs.
    WinCommandesServices::LettresTypesParDefautModifiables = false;
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    FIO::DefinirDossierProgramme("");
  }
  static fs::path Modeles() { return FIO::VersChemin(WinCourrierStructure::DossierCourrier()); }
  static bool Existe(const std::string& nom) {
    return fs::exists(FIO::VersChemin(LT::CheminFichierLettreType(nom)));
  }
  // The label alone is not enough: the council letter has the same label under all three kinds,
  // and the modifiable flag separates the user's templates from the default ones. Returns 0 when
  // nothing matches, which the tests use as "no template".
  static std::uint32_t Numero(const std::string& libelle, std::uint8_t genre, bool modifiable) {
    for (const std::uint32_t n : LT::Unite().NumerosDansLOrdre(2)) {
      const TLettreType* l = LT::Unite().Vue().Si(n);
      if (l->Libelle.str() == libelle && l->TypeDestinataire == genre && l->Modifiable == modifiable)
        return n;
    }
    return 0;
  }
  // The number must belong to an existing template, because the pointer found is dereferenced
  // without a test. Hence the checks against 0 before most uses.
  static const TLettreType& Modele(std::uint32_t n) { return *LT::Unite().Vue().Si(n); }
  // A template created as the user does: its label, then its category.
  std::uint32_t Creer(const std::string& libelle, std::uint8_t genre, std::uint8_t categorie) {
    // These two fields are the answer the picker will give during CreerLettreType, so they are set
    // before that call.
    genre_ = genre;
    categorie_ = categorie;
    if (!fiche_->CreerLettreType(libelle)) return 0;
    // Looked up under the cleaned label, since creation may drop characters from the one typed.
    return Numero(FL::LibelleNettoye(libelle), genre, true);
  }
  // What the list shows: a row per line, "#kind" for a title.
  std::vector<std::string> Lignes() const {
    std::vector<std::string> v;
    // A title's number designates no template, so title rows are told apart before Modele is
    // called.
    for (const TLigneLettreType& l : fiche_->LignesAffichees())
      v.push_back(l.EstTitre ? "#" + std::to_string(l.TypeDestinataire)
                             : Modele(l.Numero).Libelle.str());
    return v;
  }
  std::string Libelle(const char* cle) const { return Traduire(cle); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  // The half is noon in the day count of a TDateTime. Creation dates are compared with this exact
  // value, in the base and in the letter's header.
  HorlogeFixe horloge_{46000.5};
  // Created in SetUp and deleted in TearDown; the fixture owns it.
  TFicheLettreType* fiche_ = nullptr;
  // The kind and category the picker looks for. A pair missing from the rows offered makes it
  // return false.
  std::uint8_t genre_ = 0, categorie_ = 2;
  // The rows last offered to the picker, kept so that a test can check what the user would have
  // seen.
  std::vector<TAffichageSelectionTypeCourrier> lignesOffertes_;
};

TEST_F(EcranLettreType, TheRowsAreTheKindsTitlesEachFollowedByItsTemplatesByCategory) {
  const std::string remp = Modele(Numero(Libelle("WinLettreTypeRemplacement"), 0, false)).Libelle.str();
  const std::string cons = Libelle("WinLettreTypeConseil");
  const std::string certif = Libelle("WinLettreTypeCertificatScolarite");
  // Under kind 0 the replacement letter, category 0, comes before the council letter, category 1.
  // Under kind 2 the council letter precedes the certificate, category 2.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"#0", remp, cons, "#1", cons, "#2", cons, certif}));
  ASSERT_NE(Creer("Absence", 2, 1), 0u);
  ASSERT_NE(Creer("Zéro", 2, 2), 0u);
  ASSERT_NE(Creer("Aaa", 2, 2), 0u);
  // Category sorts before label: "Absence", category 1, stands beside the council letter, while
  // "Aaa", category 2, comes after both although it is first alphabetically. Within category 2 the
  // labels then run "Aaa", certificate, "Zéro".
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"#0", remp, cons, "#1", cons, "#2", "Absence", cons,
                                                "Aaa", certif, "Zéro"}));
  // Title rows carry the complement of their kind.
  EXPECT_EQ(fiche_->LignesAffichees()[3].Numero, ~std::uint32_t{1});
  // The filter's index is the kind plus one, with 0 for all kinds: index 2 leaves the rows of kind
  // 1.
  fiche_->CBLettreType->setCurrentIndex(2);
  fiche_->CBLettreTypeChange();
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"#1", cons}));
}

TEST_F(EcranLettreType, ANewTemplateTakesOnlyTheCategoriesTheFilterAllows) {
  struct Cas {
    int filtre;
    std::vector<std::pair<int, int>> lignes;  // kind, category; -1: a title
  };
  // Category 0 is offered for kind 0 alone, so filter 1 gives four rows and filters 2 and 3 give
  // three each. Filter 0 gives the three lists in sequence, ten rows.
  const Cas cas[] = {
      {1, {{0, -1}, {0, 0}, {0, 1}, {0, 2}}},
      {2, {{1, -1}, {1, 1}, {1, 2}}},
      {3, {{2, -1}, {2, 1}, {2, 2}}},
      {0, {{0, -1}, {0, 0}, {0, 1}, {0, 2}, {1, -1}, {1, 1}, {1, 2}, {2, -1}, {2, 1}, {2, 2}}},
  };
  for (const Cas& c : cas) {
    std::vector<std::pair<int, int>> vu;
    for (const TAffichageSelectionTypeCourrier& l : FL::ChoixCategories(c.filtre))
      vu.emplace_back(l.TypeDestinataire, l.EstTitre ? -1 : l.Categorie);
    EXPECT_EQ(vu, c.lignes) << "filter " << c.filtre;
  }
  // The guardians' filter offers no replacement letter: asked for one, the
  // user finds none and nothing is created.
  fiche_->CBLettreType->setCurrentIndex(2);
  fiche_->CBLettreTypeChange();
  EXPECT_EQ(Creer("Retard", 1, 0), 0u);
  // One title and categories 1 and 2. This shows that the picker was really consulted and that the
  // refusal came from category 0 being absent from its rows.
  EXPECT_EQ(lignesOffertes_.size(), 3u);
  EXPECT_EQ(Numero("Retard", 1, true), 0u);
}

TEST_F(EcranLettreType, ACreatedTemplateHasItsLetterFileWithTheAddressBlockAndIsShown) {
  // Creation drops the colon, quotes, angle brackets, slash and question mark but keeps spaces and
  // accents, so "<1/2>?" becomes "12".
  const std::uint32_t n = Creer("Convocation: \"réunion\" <1/2>?", 1, 1);
  ASSERT_NE(n, 0u);
  const TLettreType& l = Modele(n);
  EXPECT_EQ(l.Libelle.str(), "Convocation réunion 12");
  EXPECT_TRUE(l.Modifiable);
  EXPECT_TRUE(l.FichierPresent);
  EXPECT_FALSE(l.EstDefaut);  // the guardians' council letter has a default
  EXPECT_EQ(l.DateCreation, 46000.5);
  EXPECT_TRUE(Existe(l.NomDuFichier.str()));
  // A separate letter object reads the file back, so the checks bear on what was saved and not on
  // what the screen holds.
  TWinCourrier lue;
  ASSERT_TRUE(lue.Charger(l.NomDuFichier.str()));
  EXPECT_EQ(lue.Entete().Libelle.str(), "Convocation réunion 12");
  EXPECT_TRUE(lue.Entete().AvecEntete);
  EXPECT_TRUE(lue.Entete().AvecCadreAdresse);
  EXPECT_EQ(lue.Entete().DateCreation, 46000.5);
  TRubriquesCourrierZEM rubriques;
  // Configured for the same kind and category as the new template, so that the name tag looked for
  // below is the one its address block should contain.
  rubriques.Configurer(1, 1, 0);
  const std::string nom = rubriques.GroupeDuDestinataire(1)->BalisesAdresse().Nom;
  ASSERT_FALSE(nom.empty());
  EXPECT_NE(DepuisQString(lue.Editeur()->toPlainText()).find(nom), std::string::npos);
  EXPECT_EQ(fiche_->LettreTypeAffichee(), n);
  EXPECT_TRUE(FL::LettreChargee);
  EXPECT_TRUE(fiche_->PanelModele->isVisible());
  // The first of its pair is its default; the same label again is refused.
  const std::uint32_t premier = Creer("Lettre", 1, 2);
  EXPECT_TRUE(Modele(premier).EstDefaut);
  reponses_.Repondre(mrOk);
  // The comparison of labels ignores case and category: "Lettre" exists in category 2 and "lettre"
  // is asked for in category 1 of the same kind, yet it is refused.
  EXPECT_EQ(Creer("lettre", 1, 1), 0u);
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, Libelle("FicAffLettreTypeDejaDansListe"));
}

TEST_F(EcranLettreType, RenamingGivesTheLetterAndItsFileTheNewLabel) {
  const std::uint32_t n = Creer("Avant", 0, 2);
  ASSERT_NE(n, 0u);
  // Copied as a string before the renaming, because the template's own file name changes with its
  // label.
  const std::string ancien = Modele(n).NomDuFichier.str();
  ASSERT_TRUE(fiche_->RenommerLettreType(n, "Après/coup"));
  const TLettreType& l = Modele(n);
  EXPECT_EQ(l.Libelle.str(), "Aprèscoup");
  EXPECT_NE(l.NomDuFichier.str(), ancien);
  EXPECT_FALSE(Existe(ancien));
  TWinCourrier lue;
  ASSERT_TRUE(lue.Charger(l.NomDuFichier.str()));
  EXPECT_EQ(lue.Entete().Libelle.str(), "Aprèscoup");
  EXPECT_TRUE(l.FichierPresent);
  // Onto another template's label: refused, nothing changed.
  ASSERT_NE(Creer("Autre", 0, 2), 0u);
  reponses_.Repondre(mrOk);
  // "AUTRE" collides with "Autre", so renaming ignores case as creation does.
  EXPECT_FALSE(fiche_->RenommerLettreType(n, "AUTRE"));
  EXPECT_EQ(Modele(n).Libelle.str(), "Aprèscoup");
}

TEST_F(EcranLettreType, DuplicatingTwiceNumbersTheCopiesOfTheSameLabel) {
  const std::uint32_t n = Creer("Convocation", 2, 2);
  ASSERT_NE(n, 0u);
  // A copy's label is the copy word, a number, the linking word, a space and the base label. The
  // pieces come from the translations, so the expected labels hold in whatever language is loaded.
  const std::string copie = Libelle("FicAffLettreTypeCopie"), de = Libelle("FicAffLettreTypeDe");
  // The button acts on the template shown. Creer left the original there, and the duplication then
  // shows the copy, which the second click duplicates in turn.
  fiche_->BtnDupliquerClick();
  const std::uint32_t c2 = fiche_->LettreTypeAffichee();
  ASSERT_NE(c2, n);
  EXPECT_EQ(Modele(c2).Libelle.str(), copie + "2" + de + " Convocation");
  // Duplicating the copy strips what the duplication wrote, not a count of
  // characters: the base label is Convocation again.
  fiche_->BtnDupliquerClick();
  const std::uint32_t c3 = fiche_->LettreTypeAffichee();
  EXPECT_EQ(Modele(c3).Libelle.str(), copie + "3" + de + " Convocation");
  for (const std::uint32_t c : {c2, c3}) {
    const TLettreType& l = Modele(c);
    EXPECT_TRUE(l.Modifiable);
    // The pair of kind 2 and category 2 already has its default, the certificate, and a copy does
    // not take that place.
    EXPECT_FALSE(l.EstDefaut);
    EXPECT_TRUE(l.FichierPresent);
    EXPECT_EQ(l.Categorie, 2);
    TWinCourrier lue;
    ASSERT_TRUE(lue.Charger(l.NomDuFichier.str()));
    EXPECT_EQ(lue.Entete().Libelle.str(), l.Libelle.str());
  }
  // A label that only begins with the copy word is kept whole.
  EXPECT_EQ(FL::LibelleDuplication(copie + "conforme", 2, true), copie + "conforme");
  // Copies 2 and 3 exist at this point, so duplicating copy 2 yields number 4: the number is the
  // next one free for the base label, not the source's number plus one.
  EXPECT_EQ(FL::LibelleDuplication(copie + "2" + de + " Convocation", 2, true),
            copie + "4" + de + " Convocation");
}

TEST_F(EcranLettreType, TheDefaultOfAPairMovesToTheTemplateClicked) {
  const std::uint32_t defaut = Numero(Libelle("WinLettreTypeConseil"), 1, false);
  const std::uint32_t n = Creer("Bulletin", 1, 1);
  ASSERT_TRUE(Modele(defaut).EstDefaut);
  ASSERT_TRUE(fiche_->RendreDefaut(n));
  EXPECT_TRUE(Modele(n).EstDefaut);
  EXPECT_FALSE(Modele(defaut).EstDefaut);
  // The other pairs keep theirs; clicking the default again changes nothing.
  EXPECT_TRUE(Modele(Numero(Libelle("WinLettreTypeConseil"), 0, false)).EstDefaut);
  // False reports that nothing changed; it does not mean the template lost its place as default.
  EXPECT_FALSE(fiche_->RendreDefaut(n));
  EXPECT_TRUE(Modele(n).EstDefaut);
}

TEST_F(EcranLettreType, DeletionIsArmedBySelectingTheTemplateShownAgain) {
  const std::uint32_t n = Creer("Éphémère", 2, 2);
  const std::string fichier = Modele(n).NomDuFichier.str();
  // Creation leaves the template shown, so without this the next selection would already count as
  // the second one and arm the deletion.
  fiche_->SelectionnerLettreType(0);
  const auto supprimable = [this] {
    return fiche_->ListeLettresType->GetZemOptions().Contient(AvecSuppression);
  };
  fiche_->SelectionnerLettreType(n);
  EXPECT_FALSE(supprimable());
  fiche_->SelectionnerLettreType(n);
  EXPECT_TRUE(supprimable());
  reponses_.Repondre(mrNo);
  fiche_->BtnSupprimerClick();
  EXPECT_TRUE(LT::ExisteLettreType(n));
  reponses_.Repondre(mrYes);
  // Answering no left the deletion armed, so a second click asks again without the template being
  // selected anew.
  fiche_->BtnSupprimerClick();
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            Libelle("FicAffLettreTypeSupprimerLettreType") + " \"Éphémère\" ?");
  EXPECT_FALSE(LT::ExisteLettreType(n));
  EXPECT_FALSE(Existe(fichier));
  EXPECT_EQ(fiche_->LettreTypeAffichee(), 0u);
  EXPECT_FALSE(FL::LettreChargee);
}

TEST_F(EcranLettreType, TheMissingFilePanelOffersToRewriteAModifiableTemplatesLetter) {
  const std::uint32_t n = Creer("Perdue", 0, 2);
  // Leaving the template first matters, because choosing another one saves the letter shown and
  // could write the file again after its removal.
  fiche_->SelectionnerLettreType(0);
  fs::remove(FIO::VersChemin(LT::CheminFichierLettreType(Modele(n).NomDuFichier.str())));
  fiche_->SelectionnerLettreType(n);
  EXPECT_FALSE(Modele(n).FichierPresent);
  EXPECT_TRUE(fiche_->PanelFichierAbsent->isVisible());
  EXPECT_FALSE(fiche_->PanelModele->isVisible());
  EXPECT_TRUE(fiche_->BoutonReattribuerLettre->isVisible());
  EXPECT_TRUE(fiche_->Label5->isVisible());
  EXPECT_NE(DepuisQString(fiche_->Label4->text()).find(" ZEM "), std::string::npos);
  fiche_->BoutonReattribuerLettreClick();
  EXPECT_TRUE(Modele(n).FichierPresent);
  EXPECT_TRUE(Existe(Modele(n).NomDuFichier.str()));
  EXPECT_TRUE(fiche_->PanelModele->isVisible());
  EXPECT_FALSE(fiche_->PanelFichierAbsent->isVisible());
  // A default template's letter is not the user's to rewrite.
  const std::uint32_t d = Numero(Libelle("WinLettreTypeCertificatScolarite"), 2, false);
  // On a new base the default templates have records but no files until the menu's command runs,
  // so this one shows the panel without anything being deleted.
  fiche_->SelectionnerLettreType(d);
  EXPECT_TRUE(fiche_->PanelFichierAbsent->isVisible());
  EXPECT_FALSE(fiche_->BoutonReattribuerLettre->isVisible());
}

TEST_F(EcranLettreType, TheMenuCommandWritesTheDefaultTemplatesFilesAlone) {
  const std::uint32_t n = Creer("Mienne", 0, 2);
  const std::string mienne = Modele(n).NomDuFichier.str();
  fiche_->SelectionnerLettreType(0);
  fs::remove(Modeles() / mienne);
  FL::CreerFichiersLettresTypeManquants();
  std::vector<std::string> presents;
  // A creation date of zero marks the default templates here; the user's template carries the
  // fixed clock's date and is skipped.
  for (const std::uint32_t m : LT::Unite().NumerosDansLOrdre(2))
    if (Modele(m).DateCreation == 0) {
      EXPECT_TRUE(Modele(m).FichierPresent) << Modele(m).NomDuFichier.str();
      EXPECT_FALSE(Modele(m).Modifiable);
      presents.push_back(Modele(m).NomDuFichier.str());
    }
  // The base's order is not alphabetical, so the names are sorted before comparison. In byte order
  // "E" comes before the underscore, which puts ELEVE_CERTIF ahead of ELEV_CONS.
  std::sort(presents.begin(), presents.end());
  EXPECT_EQ(presents, (std::vector<std::string>{"ELEVE_CERTIF.COU", "ELEV_CONS.COU",
                                                "PROF_CONS.COU", "PROF_REMP.COU",
                                                "RESP_CONSEIL.COU"}));
  // The user's template whose file was lost is left to its own recovery.
  EXPECT_FALSE(Existe(mienne));
  EXPECT_FALSE(Modele(n).FichierPresent);
  TWinCourrier lue;
  ASSERT_TRUE(lue.Charger("PROF_REMP.COU"));
  EXPECT_EQ(lue.Entete().DateCreation, 0);
  EXPECT_FALSE(lue.Entete().Modifiable);
  EXPECT_TRUE(lue.Entete().AvecCadreAdresse);
}

TEST_F(EcranLettreType, TheMenuCommandActsOnlyOnTheTemplatesDisplayShown) {
  const char* operation = "TFicheLettreType.CreerLettresTypesParDefautManquantes";
  // Checked first, since an unknown operation would also write no file and the last expectation
  // would then prove nothing.
  ASSERT_TRUE(WinCommandesMenus::OperationDefinie(operation));
  // No main window shows the display: nothing is written.
  ASSERT_TRUE(WinCommandesMenus::ExecuterOperation(operation, 0));
  EXPECT_FALSE(Existe("PROF_REMP.COU"));
}

TEST_F(EcranLettreType, ADefaultTemplateIsReadOnlyUnlessTheMenuAllowsItsChange) {
  // Without the files, selecting the template would show the missing-file panel instead of the
  // editor.
  FL::CreerFichiersLettresTypeManquants();
  const std::uint32_t d = Numero(Libelle("WinLettreTypeCertificatScolarite"), 2, false);
  struct Cas {
    bool modifiables;
    bool lectureSeule;
  };
  for (const Cas c : {Cas{false, true}, Cas{true, false}}) {
    WinCommandesServices::LettresTypesParDefautModifiables = c.modifiables;
    // Deselecting between the two passes makes the next selection a fresh one, so the editor's
    // state is set again under the new setting.
    fiche_->SelectionnerLettreType(0);
    fiche_->SelectionnerLettreType(d);
    EXPECT_TRUE(fiche_->PanelModele->isVisible());
    EXPECT_EQ(fiche_->WPRichText1->isReadOnly(), c.lectureSeule);
    EXPECT_EQ(fiche_->WPToolBar1->isVisible(), !c.lectureSeule);
    EXPECT_EQ(fiche_->ZemSBInsererRubrique->isEnabled(), !c.lectureSeule);
  }
}

TEST_F(EcranLettreType, ConsultationOffersNoChange) {
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  // SetUp entered the screen in modification mode. Leaving and entering again lets it set up its
  // list and buttons under consultation.
  fiche_->Sortir();
  fiche_->Entrer();
  EXPECT_EQ(fiche_->ListeLettresType->GetFixedRows(), 1);
  EXPECT_FALSE(fiche_->ListeLettresType->GetZemOptions().Contient(AvecCreation));
  EXPECT_FALSE(fiche_->BtnDupliquer->isEnabled());
  EXPECT_FALSE(fiche_->BtnRecuperer->isEnabled());
  EXPECT_FALSE(fiche_->CreerLettreType("Interdit"));
  const std::uint32_t d = Numero(Libelle("WinLettreTypeCertificatScolarite"), 2, false);
  fiche_->SelectionnerLettreType(d);
  // Two selections would arm the deletion in modification mode; here the option must stay absent.
  fiche_->SelectionnerLettreType(d);
  EXPECT_FALSE(fiche_->ListeLettresType->GetZemOptions().Contient(AvecSuppression));
  EXPECT_FALSE(fiche_->BoutonReattribuerLettre->isVisible());
}

TEST_F(EcranLettreType, FieldsAndTheAddressBlockAreInsertedAndBoldComesByItsShortcut) {
  const std::uint32_t n = Creer("Champs", 0, 0);
  ASSERT_EQ(fiche_->LettreTypeAffichee(), n);
  TRubriquesCourrierZEM& r = fiche_->Rubriques();
  r.Configurer(0, 0, 0);
  const TRubriqueItem* champ = nullptr;
  const TRubriqueItem* bloc = nullptr;
  // Takes the first ordinary field and the first address block from the menu, whatever they are,
  // so the test does not depend on particular field names. Entries without an item are passed
  // over.
  for (const TEntreeMenuRubrique& e : r.RemplirMenu())
    if (e.Genre == TEntreeMenuRubrique::Rubrique && e.Item) {
      if (e.Item->BlocAdresse && !bloc) bloc = e.Item;
      if (!e.Item->BlocAdresse && !champ) champ = e.Item;
    }
  ASSERT_TRUE(champ && bloc);
  QTextEdit& editeur = *fiche_->WPRichText1;
  // Creation put an address block in the letter; emptying the editor lets the next check compare
  // the whole text with a single tag.
  editeur.clear();
  fiche_->InsererRubrique(*champ);
  EXPECT_EQ(DepuisQString(editeur.toPlainText()), champ->Balise());
  fiche_->InsererRubrique(*bloc);
  EXPECT_GT(editeur.document()->blockCount(), 5);
  // Ctrl+G: bold for what is typed next.
  QTextCursor c = editeur.textCursor();
  c.movePosition(QTextCursor::End);
  editeur.setTextCursor(c);
  const char lettre = Traduire("WinCourrierStructureRaccourciGras")[0];
  // The key is computed from the translated shortcut letter, which must be a capital from A to Z:
  // "G" is 6 places after "A" and gives Key_G.
  QKeyEvent touche(QEvent::KeyPress, Qt::Key_A + (lettre - 'A'), Qt::ControlModifier);
  QApplication::sendEvent(&editeur, &touche);
  editeur.insertPlainText(QStringLiteral("gras"));
  EXPECT_GT(editeur.textCursor().charFormat().fontWeight(), QFont::Medium);
  // Saved when another template is chosen.
  fiche_->SelectionnerLettreType(Numero(Libelle("WinLettreTypeCertificatScolarite"), 2, false));
  TWinCourrier lue;
  ASSERT_TRUE(lue.Charger(Modele(n).NomDuFichier.str()));
  EXPECT_NE(DepuisQString(lue.Editeur()->toPlainText()).find(champ->Balise() + "gras"),
            std::string::npos);
}

TEST_F(EcranLettreType, TheFieldsMenuIsDrawnInTheSkinsColours) {
  ASSERT_NE(Creer("Menu", 1, 1), 0u);
  fiche_->ZemSBInsererRubriqueClick();
  auto* menu = qobject_cast<TXePopupMenu*>(fiche_->PopupMenuInsererRubrique);
  ASSERT_NE(menu, nullptr);
  // The click opened the menu. It is hidden before its properties are read, and render can still
  // draw it into an image.
  menu->hide();
  EXPECT_EQ(menu->Dimensions.LargeurBarreLaterale, 10);
  EXPECT_TRUE(menu->Dimensions.BarreDegradee);
  // A sub-menu, where the fields have one, drawn as the menu.
  for (QAction* a : menu->actions())
    if (QMenu* s = a->menu()) {
      EXPECT_EQ(s->style(), menu->style()) << DepuisQString(s->title());
    }
  // The side bar: a darker tone at its left than at its right.
  QImage image(menu->size(), QImage::Format_RGB32);
  menu->render(&image);
  // Both points lie inside the side bar, which is 10 pixels wide, and on the same row, so only the
  // gradient can separate their tones.
  const QColor gauche = image.pixelColor(1, 4), droite = image.pixelColor(8, 4);
  EXPECT_LT(gauche.lightness(), droite.lightness());
}

TEST_F(EcranLettreType, MisspeltWordsAreUnderlinedAndTheCheckWalksThem) {
  ASSERT_NE(Creer("Orthographe", 0, 2), 0u);
  QTextEdit& editeur = *fiche_->WPRichText1;
  QTextCursor c = editeur.textCursor();
  c.movePosition(QTextCursor::End);
  c.insertText(QStringLiteral("Une maisonn pour Zorglub"));
  // Lets pending events run, so that any checking put off until the event loop is done before the
  // layout's formats are read.
  QApplication::processEvents();
  // The underline is the layout's, not the letter's.
  const QTextBlock bloc = editeur.document()->lastBlock();
  // "Une " takes positions 0 to 3, so "maisonn" starts at 4 and is 7 characters long. The offsets
  // hold because the sentence begins its paragraph.
  bool souligne = false;
  for (const QTextLayout::FormatRange& f : bloc.layout()->formats())
    souligne = souligne || (f.start == 4 && f.length == 7 &&
                            f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline);
  EXPECT_TRUE(souligne);
  std::vector<std::string> vus;
  FL::Services.Corriger = [&](const std::string& mot, const std::vector<std::string>& suggestions,
                              std::string& remplacement) {
    vus.push_back(mot);
    if (mot == "maisonn") {
      EXPECT_FALSE(suggestions.empty());
      remplacement = "maison";
      return FL::TActionCorrection::Remplacer;
    }
    // Any other word the checker stops on, such as one from the address block, is ignored, so the
    // walk reaches its end.
    return mot == "Zorglub" ? FL::TActionCorrection::Ajouter : FL::TActionCorrection::Ignorer;
  };
  fiche_->LancerLeCorrecteur();
  EXPECT_NE(editeur.toPlainText().indexOf(QStringLiteral("Une maison pour Zorglub")), -1);
  EXPECT_NE(std::find(vus.begin(), vus.end(), "Zorglub"), vus.end());
  // Added, the word is not asked about again.
  vus.clear();
  // Neither word should come back: "maisonn" is no longer in the text, and "Zorglub" was added
  // during the first pass.
  fiche_->LancerLeCorrecteur();
  EXPECT_EQ(std::find(vus.begin(), vus.end(), "Zorglub"), vus.end());
  EXPECT_EQ(std::find(vus.begin(), vus.end(), "maisonn"), vus.end());
}

TEST_F(EcranLettreType, RecoveredFilesAreCountedAndListed) {
  const std::uint32_t n = Creer("Voyageuse", 1, 2);
  const std::string nom = Modele(n).NomDuFichier.str();
  // Leaves the template before its file is moved, so that no later change of selection saves the
  // letter back to its old place.
  fiche_->SelectionnerLettreType(0);
  const fs::path ailleurs = dossier_.chemin() / "ailleurs";
  fs::create_directories(ailleurs);
  // Moved out before the template is deleted, because deletion removes the letter file as well.
  fs::rename(Modeles() / nom, ailleurs / nom);
  // SupprimerLettreType takes no number and acts on the current template, so the base must first
  // be positioned on it.
  ASSERT_TRUE(LT::AllerALaLettreType(n));
  ASSERT_TRUE(LT::SupprimerLettreType());
  FL::Services.ChoisirFichiers = [&](const std::string&, const std::string& filtre) {
    EXPECT_EQ(filtre, Libelle("FicAffLettreTypeFichiers") + ".COU)|*.COU");
    return std::vector<std::string>{FIO::DepuisChemin(ailleurs / nom)};
  };
  reponses_.Repondre(mrOk);
  fiche_->BtnRecupererClick();
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            Libelle("FicaffLettreTypeNombreDeFichierRecupere") + " 1");
  // The old record is gone, so the label, kind and modifiable flag found here must have been read
  // from the recovered file.
  const std::uint32_t revenu = Numero("Voyageuse", 1, true);
  ASSERT_NE(revenu, 0u);
  EXPECT_TRUE(Modele(revenu).FichierPresent);
  const std::vector<std::string> lignes = Lignes();
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), "Voyageuse"), lignes.end());
  // A chosen file that does not exist is not counted, and a total of zero brings a different
  // message from the one with a number.
  FL::Services.ChoisirFichiers = [&](const std::string&, const std::string&) {
    return std::vector<std::string>{FIO::DepuisChemin(ailleurs / "absent.COU")};
  };
  reponses_.Repondre(mrOk);
  fiche_->BtnRecupererClick();
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            Libelle("FicaffLettreTypePasDeFichierRecupere"));
}

}  // namespace
}  // namespace zem::tests

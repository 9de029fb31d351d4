// The letters' sending form and preview on the mail merge's small school,
// offscreen: the templates offered (the guardians' default preferred to the
// students', one template a kind in a council merge), the letters printed
// to PDF with their fields merged, each archived and recorded once whatever
// the copies, the two sending modes against the local mail server, a
// recipient whose template cannot be read given nothing and named, the
// preview's counter and its zoom, and the letters' action.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QTextBlock>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/FIO.h"
#include "framework/Registre.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "publish/ServeurSmtp.h"
#include "publish/letters/ImpressionsDeTest.h"
#include "publish/letters/PublipostageDeTest.h"
#include "publish/letters/WinCourrier.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/ecrans/FicAffArchivePleinEcran.h"
#include "publish/mail/CourrierHTML.h"
#include "publish/mail/FicApercuCourrier.h"
#include "publish/mail/FicPublipostage.h"
#include "publish/mail/FrameChoixDestinatairePublipostage.h"
#include "publish/mail/ParametresInternet.h"
#include "publish/mail/XeActionPublipostageCourrier.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem::tests {
namespace {

namespace LT = WinLettreType;
namespace CE = WinCourrierEnvoye;
namespace WCS = WinCourrierStructure;
namespace fs = std::filesystem;

// Drives the merge end to end, each test on its own temporary program folder and settings file. A
// test writes templates with Modele, publishes a list with Liste, has a TInfosPublipostage read
// that list through Initialiser, then gives it to the form or the preview. The outcome is read
// back from three places: ImpressionsDeTest for the printed texts, Archives for the files, Envoyes
// for the records.
class EnvoiCourrier : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    // The program folder is moved to the temporary directory before the letters' folders are
    // created, so that they are made there.
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme") + "/");
    WCS::CreerRepertoires();
    Registre::DefinirFichierReglages((dossier_.chemin() / "reglages.ini").string());
    FrameChoixDestinatairePublipostage::Initialiser();
    FicPublipostage::Initialiser();
    FicApercuCourrier::Initialiser();
    XeActionPublipostageCourrier::Initialiser();
    // The teachers' details, which their letters read.
    for (const std::uint32_t p : profs_) {
      ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(p));
      // Works on the current teacher, hence the move to each teacher just before. The test of
      // teachers without details later removes what is obtained here.
      ASSERT_TRUE(WinInfosProfesseur::AccederInfosProfesseurCourant());
    }
  }
  void TearDown() override {
    XeActionPublipostageCourrier::Finaliser();
    FicPublipostage::Finaliser();
    CourrierHTML::FermerConnexion();
    CourrierHTML::DefinirCertificatsSupplementaires("");
    // Access mode, settings file and program folder are process-wide: left as they are, they would
    // reach the next test. Restoring the mode here also covers a test that stops before doing it
    // itself.
    WinFichier::ModeAccesBase = modeAvant_;
    Registre::DefinirFichierReglages("");
    FIO::DefinirDossierProgramme("");
    PublipostageDeTest::TearDown();
  }
  // A template and its file: its text, its kind, its category.
  static std::uint32_t Modele(std::uint8_t genre, std::uint8_t categorie, const char* libelle,
                              const std::string& texte, bool defaut) {
    // The file is saved first and the record created second, because the record needs the file
    // name that the saving settles.
    TWinCourrier l;
    l.Entete().Libelle = libelle;
    l.Entete().TypeDestinataire = genre;
    l.Entete().Categorie = categorie;
    l.Entete().DateCreation = 45000.5;
    l.Entete().Modifiable = true;
    l.Editeur()->setPlainText(VersQString(texte));
    // Goes in as a bare extension and comes out as the full name: a template labelled Note is
    // saved as Note.COU, the name under which a later test deletes it.
    std::string nom = ".COU";
    EXPECT_TRUE(l.Enregistrer(nom, 255));
    EXPECT_TRUE(LT::CreerLettreType(libelle, categorie, genre, nom, 45000.5, true, true, defaut));
    WinCourrier::RearmerVerificationFichiersLettresType();
    // Relies on the creation leaving the new record current. The preview tests read NumeroCourant
    // after Modele on the same ground.
    return LT::Unite().NumeroCourant();
  }
  static std::vector<std::string> Archives() {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(FIO::VersChemin(WCS::DossierCourriersEnvoyes())))
      noms.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no specified order, so the names are sorted before
    // any comparison.
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  // The defaulted equality lets a test compare the whole list of records at once, so an extra or
  // missing record fails as surely as a wrong field.
  struct TEnvoye {
    std::uint8_t genre, categorie;
    std::uint32_t ressource;
    std::string fichier;
    std::uint32_t modele;
    bool operator==(const TEnvoye&) const = default;
  };
  static std::vector<TEnvoye> Envoyes() {
    std::vector<TEnvoye> v;
    // The callback answers false to go on to the next record; the fields are copied out at each
    // step because the buffer is reached through the unit's current record.
    CE::ParcourirCourriersEnvoyes(0, [&] {
      const TCourrierEnvoye& c = *CE::Unite().Tampon();
      v.push_back({c.GenreDestinataire, c.Categorie, c.NumeroRessource, c.NomFichierArchive.str(),
                   c.LettreType});
      return false;
    });
    return v;
  }
  // Three teachers of the teachers list, the first two with an address.
  void TroisProfesseurs() {
    // The third teacher is deliberately left without an address: he is the one who separates the
    // two sending modes. An ASSERT failing here leaves only this helper, not the test that called
    // it.
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(profs_[static_cast<std::size_t>(i)]));
      ASSERT_TRUE(WinProfesseur::ModifierEMailProfesseurCourant("p" + std::to_string(i) +
                                                                "@college.fr"));
    }
    listeCourante_ = 2;
    // After the list's number come the selected items, the extracted ones, then all of them. With
    // three teachers selected, the form starts on source 0, part 0.
    Liste(2, {profs_[0], profs_[1], profs_[2]}, {}, profs_);
  }
  std::string Libelle(const TLigneModeleCourrier& l) const {
    // A heading has no template to name, so it is written as # and its kind: "#1" for the
    // guardians, "#2" for the students.
    return l.EstTitre ? "#" + std::to_string(l.GenreDestinataire) : LT::LibelleLettreType(l.Numero);
  }
  std::vector<std::string> Lignes(const TFichePublipostage& f) const {
    std::vector<std::string> v;
    for (const TLigneModeleCourrier& l : f.Lignes())
      v.push_back(Libelle(l) + (l.Selectionne ? " x" : ""));
    return v;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  // Read when the fixture is constructed, thus before SetUp or the test body can change the mode.
  std::uint8_t modeAvant_ = WinFichier::ModeAccesBase;
};

TEST_F(EnvoiCourrier, TheGuardiansDefaultIsPreferredToTheStudentsWhateverTheOrder) {
  // The same templates are created with the student's one first, then last: a choice that merely
  // followed the order of creation would fail one of the two passes.
  for (const bool elevesDAbord : {true, false}) {
    // Each pass starts from an emptied table, otherwise the second would also list the templates
    // of the first.
    LT::ParcourirLettresType(0, [] {
      LT::SupprimerLettreTypeCourante(true);
      return false;
    });
    const auto eleve = [] { Modele(GenreEleve, 2, "Rappel", "texte", true); };
    if (elevesDAbord) eleve();
    Modele(GenreResponsable, 2, "Info", "texte", false);
    Modele(GenreResponsable, 2, "Convocation", "texte", true);
    // It is a guardians' default too, but of category 1 where this merge takes category 2, so it
    // must not appear in the rows expected below.
    Modele(GenreResponsable, 1, "Conseil", "texte", true);  // another category
    if (!elevesDAbord) eleve();
    listeCourante_ = 3;
    Liste(3, {classes_[0]}, {}, classes_);
    TInfosPublipostageFromAffichageListe infos;
    ASSERT_EQ(infos.Initialiser(), 1);
    TFichePublipostage f;
    f.Initialiser(&infos);
    // The default templates of a new base have no file here: not offered.
    EXPECT_EQ(Lignes(f), (std::vector<std::string>{"#1", "Convocation x", "Info", "#2", "Rappel x"}))
        << elevesDAbord;
    // Both kinds have their default marked in the form's rows, but the list control holds a single
    // selection. Counting from 1, the rows are #1, Convocation, Info, #2, Rappel, so the
    // guardians' default is row 2.
    ASSERT_EQ(f.ListeModeleCourrier->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(f.ListeModeleCourrier->LigneSelectionnee(1), 2) << elevesDAbord;
    EXPECT_TRUE(f.BtnImprimer->isEnabled());
    EXPECT_EQ(f.IdentifiantAide(), "MFichePublipostageMonoDestinataire");
    // A heading cannot be chosen (the list's first row is its title).
    TZemCustomList& liste = *f.ListeModeleCourrier->ListeInterne();
    EXPECT_FALSE(f.ListeModeleCourrier->SurRequeteSelection(liste, {0, 1}));
    EXPECT_TRUE(f.ListeModeleCourrier->SurRequeteSelection(liste, {0, 2}));
    EXPECT_FALSE(f.ListeModeleCourrier->SurRequeteSelection(liste, {0, 4}));
    f.ListeModeleCourrier->ViderSelection();
    // The handler is called by hand after the clearing, as it is what brings the buttons in line
    // with the selection.
    f.ListeModeleCourrierSurSelection();
    EXPECT_FALSE(f.BtnImprimer->isEnabled());
  }
}

TEST_F(EnvoiCourrier, WithoutATemplateTheListIsHiddenAndNothingCanBeSent) {
  // The base does hold a template, but for students while the merge is for teachers: the list is
  // empty because no kind matches, not because nothing exists.
  Modele(GenreEleve, 2, "Rappel", "texte", true);
  TroisProfesseurs();
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  TFichePublipostage f;
  f.Initialiser(&infos);
  EXPECT_TRUE(f.Lignes().empty());
  // The form is never shown, so isVisible would be false for all its children. isVisibleTo tells
  // whether the child would appear if the form did.
  EXPECT_FALSE(f.ListeModeleCourrier->isVisibleTo(&f));
  EXPECT_EQ(DepuisQString(f.LabelAucuneLettreType->text()),
            "Aucune lettre type ne correspond à ce publipostage.");
  for (const TXebsSkinButton* b : {f.BtnApercu, f.BtnImprimer, f.BtnImprimerMailer})
    EXPECT_FALSE(b->isEnabled());
}

TEST_F(EnvoiCourrier, TheListAreaIsFifteenRowsHighFromTenRows) {
  listeCourante_ = 3;
  Liste(3, {classes_[0]}, {}, classes_);
  const char* const noms[] = {"A", "B", "C", "D", "E", "F", "G"};
  // Six templates and two headings, then seven: eight records, then nine.
  for (int n = 0; n < 7; ++n) {
    // The first four go to the guardians and the rest to the students, so both headings are
    // present from the fifth template on.
    Modele(n < 4 ? GenreResponsable : GenreEleve, 2, noms[n], "texte", false);
    if (n < 5) continue;
    TInfosPublipostageFromAffichageListe infos;
    ASSERT_EQ(infos.Initialiser(), 1);
    TFichePublipostage f;
    f.Initialiser(&infos);
    // There are n + 1 templates at this point, plus the two headings: 8 rows for n = 5 and 9 for n
    // = 6.
    ASSERT_EQ(f.Lignes().size(), static_cast<std::size_t>(n + 3));
    // The list adds a title row of its own, so nine records make the ten rows from which the
    // height is fixed at 15 * 19 = 285. With eight, it is the height the list needs, and at least
    // 4 * 19 = 76.
    if (n == 6)
      EXPECT_EQ(f.PanelListeInfos->height(), 15 * 19);
    else
      EXPECT_EQ(f.PanelListeInfos->height(),
                std::max(f.ListeModeleCourrier->HauteurNecessaire(), 4 * 19));
  }
}

TEST_F(EnvoiCourrier, ACouncilMergeTicksOneTemplateAKind) {
  const std::uint32_t p1 = Modele(GenreProfesseur, 1, "Convocation", "texte", true);
  Modele(GenreProfesseur, 1, "Rappel", "texte", false);
  Modele(GenreEleve, 1, "Bulletin", "texte", true);
  listeCourante_ = 13;
  // The council sheet gives one source with one part. There is no choice of recipients to make,
  // which is why the panel is expected hidden.
  Liste(13, {1}, {}, {1});
  TInfosPublipostageFromFicheConseil infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  TFichePublipostage f;
  f.Initialiser(&infos);
  EXPECT_FALSE(f.PanelContainer->isVisibleTo(&f));
  EXPECT_EQ(f.IdentifiantAide(), "MFichePublipostageMultiDestinataire");
  EXPECT_EQ(Lignes(f), (std::vector<std::string>{"#0", "Convocation x", "Rappel", "#2", "Bulletin x"}));
  // Each case gives the row toggled, the rows expected after it, and whether printing is still
  // possible. Printing stays possible as long as one kind keeps a ticked template.
  const struct {
    int ligne;
    std::vector<std::string> lignes;
    bool actif;
  } cas[] = {
      {2, {"#0", "Convocation", "Rappel", "#2", "Bulletin x"}, true},   // untick the teachers'
      {3, {"#0", "Convocation", "Rappel x", "#2", "Bulletin x"}, true},  // tick another
      {2, {"#0", "Convocation x", "Rappel", "#2", "Bulletin x"}, true},  // the first again
      {1, {"#0", "Convocation x", "Rappel", "#2", "Bulletin x"}, true},  // a heading: nothing
      {5, {"#0", "Convocation x", "Rappel", "#2", "Bulletin"}, true},
      {2, {"#0", "Convocation", "Rappel", "#2", "Bulletin"}, false},
  };
  // The cases build on one another, the form being the same throughout, so their order matters.
  // After row 2 is unticked, row 3 ticks Rappel; row 2 again ticks Convocation and takes the tick
  // off Rappel, while the students' Bulletin stays as it was.
  for (const auto& c : cas) {
    f.BasculerLettreType(c.ligne);
    EXPECT_EQ(Lignes(f), c.lignes) << c.ligne;
    EXPECT_EQ(f.BtnImprimer->isEnabled(), c.actif) << c.ligne;
  }
  (void)p1;
}

TEST_F(EnvoiCourrier, TwoCopiesArePrintedButEachLetterIsArchivedAndRecordedOnce) {
  const std::uint32_t modele =
      Modele(GenreProfesseur, 2, "Note", "Bonjour " + BaliseRubrique("BaliseNomProf") + " !", true);
  TroisProfesseurs();
  ImpressionsDeTest impressions;
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  TFichePublipostage f;
  f.Initialiser(&infos);
  EXPECT_EQ(f.Source(), 0);
  EXPECT_EQ(f.Partie(), 0);
  // The index counts from 0, so item 1 stands for two copies.
  f.ComboBoxNCopie->SetItemIndex(1);
  f.BtnImprimerClick();
  EXPECT_EQ(f.ModalResult(), mrOk);
  // Counts the letters and not the sheets: three recipients in two copies give 3 here and 6
  // printed texts.
  EXPECT_EQ(f.NombreImprimes(), 3);
  EXPECT_EQ(impressions.Textes().size(), 6u);
  std::vector<std::string> attendus;
  for (int i = 0; i < 3; ++i)
    for (int copie = 0; copie < 2; ++copie) attendus.push_back("Bonjour P" + std::to_string(i) + " !");
  std::vector<std::string> lus;
  // Only the first line is compared. When there is no line break, find gives npos and substr keeps
  // the whole text.
  for (const std::string& t : impressions.Textes()) lus.push_back(t.substr(0, t.find('\n')));
  // The expected texts are built in sorted order, P0 twice, then P1, then P2. Sorting what was
  // printed leaves the order of the copies out of the test.
  std::sort(lus.begin(), lus.end());
  EXPECT_EQ(lus, attendus);
  EXPECT_EQ(Archives(), (std::vector<std::string>{"00000001.ACP", "00000002.ACP", "00000003.ACP"}));
  // The records carry kind 0, the teachers, and category 2. The archive numbers follow the order
  // of the recipients, and each record points to the template it came from.
  EXPECT_EQ(Envoyes(), (std::vector<TEnvoye>{{0, 2, profs_[0], "00000001.ACP", modele},
                                             {0, 2, profs_[1], "00000002.ACP", modele},
                                             {0, 2, profs_[2], "00000003.ACP", modele}}));
  // The archive holds the merged letter.
  TWinCourrier archive;
  ASSERT_TRUE(archive.Charger("00000002.ACP"));
  EXPECT_EQ(DepuisQString(archive.Editeur()->toPlainText()), "Bonjour P1 !");
}

TEST_F(EnvoiCourrier, ARecipientWhoseTemplateCannotBeReadGetsNothingAndIsNamed) {
  Modele(GenreProfesseur, 2, "Note", "Bonjour", true);
  TroisProfesseurs();
  ImpressionsDeTest impressions;
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  TFichePublipostage f;
  f.Initialiser(&infos);
  // The file goes once the list is made.
  fs::remove(FIO::VersChemin(WCS::DossierCourrier()) / "Note.COU");
  // The answer is queued before the click, since the message is put up while the click is being
  // handled.
  reponses_.Repondre(mrOk);
  f.BtnImprimerClick();
  // One message names the three recipients together, instead of one message for each. The
  // separator is compared as the raw marker the text carries, not as a line break.
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "La lettre type n'a pu être lue : rien n'a été imprimé ni envoyé pour :"
            "\\crlf\\P0\\crlf\\P1\\crlf\\P2");
  EXPECT_TRUE(impressions.Textes().empty());
  EXPECT_TRUE(Archives().empty());
  EXPECT_TRUE(Envoyes().empty());
  // Nothing printed: the form does not answer OK.
  EXPECT_NE(f.ModalResult(), mrOk);
}

// A teacher whose details were never entered still gets his letter, with
// his name and an empty address: neither the details of the teacher
// written to just before nor a details record made for him.
TEST_F(EnvoiCourrier, ATeacherWithoutDetailsGetsHisLetterWithAnEmptyAddress) {
  // The brackets make an empty field visible: without them, a missing address and a field that was
  // never merged could not be told apart as easily.
  Modele(GenreProfesseur, 2, "Note",
         "Bonjour " + BaliseRubrique("BaliseNomProf") + " [" + BaliseRubrique("BaliseAdresse1Prof") +
             "][" + BaliseRubrique("BaliseVilleProf") + "]",
         true);
  TroisProfesseurs();
  namespace IP = WinInfosProfesseur;
  // Only the first teacher has an address. If his details stayed in the buffer while the next
  // letters were merged, "1 rue Haute" would show up in the letters of P1 and P2.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(profs_[0]));
  ASSERT_TRUE(IP::AccederInfosProfesseurCourant());
  ASSERT_TRUE(IP::ModifierAdresseInfosProfesseurCourant("1 rue Haute"));
  ASSERT_TRUE(IP::ModifierVilleInfosProfesseurCourant("Lyon"));
  for (const std::size_t sans : {std::size_t{1}, std::size_t{2}}) {
    ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(profs_[sans]));
    // SetUp gave every teacher details, so they have to be removed to obtain a teacher who never
    // had any.
    IP::SupprimerInfosDuProfesseurCourant();
    ASSERT_FALSE(IP::AllerAuInfosProfesseurDeProfesseur(profs_[sans]));
  }
  // Counted after the removals and compared again after the printing, to show that merging the
  // letters creates no record.
  const std::uint32_t details = IP::Unite().Nombre();
  ImpressionsDeTest impressions;
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  TFichePublipostage f;
  f.Initialiser(&infos);
  f.BtnImprimerClick();
  // Missing details are no failure, unlike a template that cannot be read: no message, and all
  // three letters are printed.
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(f.NombreImprimes(), 3);
  std::vector<std::string> lus;
  for (const std::string& t : impressions.Textes()) lus.push_back(t.substr(0, t.find('\n')));
  std::sort(lus.begin(), lus.end());
  EXPECT_EQ(lus, (std::vector<std::string>{"Bonjour P0 [1 rue Haute][Lyon]", "Bonjour P1 [][]",
                                           "Bonjour P2 [][]"}));
  EXPECT_EQ(Archives().size(), 3u);
  EXPECT_EQ(IP::Unite().Nombre(), details);
  EXPECT_FALSE(IP::AllerAuInfosProfesseurDeProfesseur(profs_[1]));
}

TEST_F(EnvoiCourrier, PrintAndMailInBothModes) {
  TServeurSmtp serveur(dossier_.chemin() / "serveur", "tls");
  ASSERT_FALSE(serveur.Port().empty());
  // The test server presents its own certificate, which the client has to be told to accept.
  // TearDown withdraws it.
  CourrierHTML::DefinirCertificatsSupplementaires(serveur.Certificat().string());
  TypeInfosInternet i;
  i.ServeurSMTP = "localhost";
  // The port is asked of the running server, so these settings can only be filled in once it has
  // started.
  i.PortSMTP = serveur.Port();
  i.Email = "vie.scolaire@college.fr";
  i.Nom = "Collège";
  i.UtiliserAuthentificationSMTP = true;
  i.CompteSMTP = "vie.scolaire";
  i.MotDePasseSMTP = "bon-mot-de-passe";
  ASSERT_TRUE(ParametresInternet::EcrireRegistreCorvane(i, true));
  Modele(GenreProfesseur, 2, "Note", "Bonjour " + BaliseRubrique("BaliseNomProf"), true);
  TroisProfesseurs();
  // Two of the three teachers have an address. Mode 1 prints for the one who has none and mails
  // the two others; mode 0 prints for all three and mails the same two.
  const struct {
    int mode;
    std::size_t imprimees;
    int mails;
  } cas[] = {{1, 1, 2}, {0, 3, 2}};
  int recus = 0;
  for (const auto& c : cas) {
    ImpressionsDeTest impressions;
    // The archives pile up over the two passes, so each pass is judged on the difference from this
    // count.
    const std::size_t archives = Archives().size();
    std::vector<std::string> demandes;
    // Stands in for the question put to the user and answers the mode of the case. It captures the
    // loop's variables by reference, so it is set again on every pass.
    FicPublipostage::Services.ChoisirModeEnvoi = [&](std::uint8_t genre, bool avecImpression,
                                                     bool plusieurs) {
      EXPECT_EQ(genre, GenreProfesseur);
      EXPECT_TRUE(avecImpression);
      EXPECT_FALSE(plusieurs);
      return c.mode;
    };
    TInfosPublipostageFromAffichageListe infos;
    ASSERT_EQ(infos.Initialiser(), 1);
    TFichePublipostage f;
    f.Initialiser(&infos);
    f.BtnImprimerMailerClick();
    EXPECT_EQ(f.ModalResult(), mrOk) << c.mode;
    EXPECT_EQ(f.NombreEnvoyes(), c.mails) << c.mode;
    EXPECT_EQ(impressions.Textes().size(), c.imprimees) << c.mode;
    EXPECT_EQ(Archives().size() - archives, c.imprimees) << c.mode;
    // The server counts its messages over both passes: 2 after the first, 4 after the second. This
    // is an ASSERT because the loop below reads messages by number, starting at 1.
    ASSERT_EQ(serveur.NombreMessages(), recus + c.mails) << c.mode;
    for (int m = 1; m <= c.mails; ++m) {
      const auto message = serveur.Message(recus + m);
      EXPECT_EQ(message.find("Subject")->second, "Email ZEM");
      EXPECT_EQ(message.find("RCPT")->second, "p" + std::to_string(m - 1) + "@college.fr");
      // The letter as the HTML body, its field merged.
      const std::string hex = message.find("Body")->second;
      std::string corps;
      // The body comes as two hexadecimal digits a byte: "42" gives 0x42, the letter B. The bound
      // k + 1 keeps substr from taking a lone last digit for a byte.
      for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
        corps += static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16));
      EXPECT_NE(corps.find("<html"), std::string::npos);
      EXPECT_NE(corps.find("Bonjour P" + std::to_string(m - 1)), std::string::npos);
    }
    recus += c.mails;
  }
  // Mode 1 printed the teacher without address only.
  const auto envoyes = Envoyes();
  // One letter from the first pass and three from the second.
  ASSERT_EQ(envoyes.size(), 4u);
  EXPECT_EQ(envoyes[0].ressource, profs_[2]);
}

TEST_F(EnvoiCourrier, PrintAndMailWithoutAnyAddressOrServerSendsNothing) {
  Modele(GenreProfesseur, 2, "Note", "Bonjour", true);
  listeCourante_ = 2;
  // The fourth teacher is given no address in this test, and he is the only one selected.
  Liste(2, {profs_[3]}, {}, profs_);
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  TFichePublipostage f;
  f.Initialiser(&infos);
  reponses_.Repondre(mrOk);
  f.BtnImprimerMailerClick();
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Aucun destinataire n'a d'adresse e-mail : rien ne peut être envoyé par e-mail.");
  EXPECT_NE(f.ModalResult(), mrOk);
}

TEST_F(EnvoiCourrier, ThePreviewCountsItsRecipients) {
  Modele(GenreProfesseur, 2, "Note", "Bonjour " + BaliseRubrique("BaliseNomProf"), true);
  const struct {
    std::vector<std::uint32_t> professeurs;
  } cas[] = {{{profs_[4]}}, {{profs_[0], profs_[1], profs_[2]}}};
  for (const auto& c : cas) {
    listeCourante_ = 2;
    Liste(2, c.professeurs, {}, profs_);
    TInfosPublipostageFromAffichageListe infos;
    ASSERT_EQ(infos.Initialiser(), 1);
    // No form is open to pick the template, so the test clears the choices and sets one itself, as
    // has to be done before Construire.
    infos.ViderLettresTypes();
    infos.ChoisirLettreType(GenreProfesseur, static_cast<std::int32_t>(LT::Unite().NumeroCourant()));
    // Takes the source and the part, here the selected items, and returns the number of
    // recipients, which the counter must show as its total.
    const int n = infos.Construire(0, 0);
    TFicheApercuCourrier a;
    a.Initialiser(&infos);
    EXPECT_TRUE(a.Compose());
    EXPECT_EQ(DepuisQString(a.LabelCompteur->text()), "1 / " + std::to_string(n));
    EXPECT_FALSE(a.BtnPrecedent->isVisibleTo(&a));
    EXPECT_EQ(a.BtnSuivant->isVisibleTo(&a), n > 1);
    EXPECT_EQ(DepuisQString(a.WPPreview1->toPlainText()), "Bonjour P" + std::to_string(n == 1 ? 4 : 0));
    if (n > 1) {
      // Two steps from the first of three letters reach the last, where the next button goes away
      // and the previous one is offered.
      a.BtnSuivantClick();
      a.BtnSuivantClick();
      EXPECT_EQ(DepuisQString(a.LabelCompteur->text()), "3 / 3");
      EXPECT_EQ(DepuisQString(a.WPPreview1->toPlainText()), "Bonjour P2");
      EXPECT_TRUE(a.BtnPrecedent->isVisibleTo(&a));
      EXPECT_FALSE(a.BtnSuivant->isVisibleTo(&a));
    }
  }
}

TEST_F(EnvoiCourrier, ThePreviewsZoomScalesThePageItDraws) {
  Modele(GenreProfesseur, 2, "Note", "Bonjour " + BaliseRubrique("BaliseNomProf"), true);
  listeCourante_ = 2;
  Liste(2, {profs_[0]}, {}, profs_);
  TInfosPublipostageFromAffichageListe infos;
  ASSERT_EQ(infos.Initialiser(), 1);
  infos.ViderLettresTypes();
  infos.ChoisirLettreType(GenreProfesseur, static_cast<std::int32_t>(LT::Unite().NumeroCourant()));
  ASSERT_EQ(infos.Construire(0, 0), 1);
  TFicheApercuCourrier a;
  a.Initialiser(&infos);
  // Pending events are processed first, so that the page is measured after the layout has taken
  // the zoom into account.
  const auto largeurPage = [&] {
    QApplication::processEvents();
    return a.WPPreview1->document()->documentLayout()->documentSize().width();
  };
  // Processes no events itself, so it has to be called after largeurPage, as is done for both
  // measures below.
  const auto hauteurTexte = [&] {
    return a.WPPreview1->document()->documentLayout()->blockBoundingRect(
        a.WPPreview1->document()->firstBlock()).height();
  };
  EXPECT_EQ(a.Zoom(), 80);
  const double l80 = largeurPage(), h80 = hauteurTexte();
  // Twice the opening zoom of 80, so the width and the text height are expected to double; 40
  // further down halves the width.
  a.ScrollBarZoom->SetPosition(160);
  EXPECT_EQ(DepuisQString(a.LabelZoom->text()), "Zoom (160%)");
  // Within the pixel the resolution of a zoom is rounded to.
  const double pres = 0.02 * l80;
  EXPECT_NEAR(largeurPage(), 2 * l80, pres);
  EXPECT_NEAR(hauteurTexte(), 2 * h80, 2);
  a.ScrollBarZoom->SetPosition(40);
  EXPECT_NEAR(largeurPage(), l80 / 2, pres);
  // The next recipient's letter is drawn at the zoom chosen.
  a.Initialiser(&infos);
  EXPECT_NEAR(largeurPage(), l80 / 2, pres);
}

TEST_F(EnvoiCourrier, TheLettersActionIsActiveAsTheBaseAllowsAndAnswersTheForm) {
  // The first argument ties the action to the students, with 1, or to nothing in particular, with
  // 0. The second makes the merge when the caller brings none.
  TXeActionPublipostageCourrier eleves(
      1, [] { return std::make_unique<TInfosPublipostageFromAffichageListe>(); });
  TXeActionPublipostageCourrier tous(
      0, [] { return std::make_unique<TInfosPublipostageFromAffichageListe>(); });
  // No student in the base.
  EXPECT_FALSE(eleves.EstActive());
  EXPECT_TRUE(tous.EstActive());
  Eleve("Abel", "Ana", classes_[0]);
  // The student exists now, so this isolates the base's own setting: both are needed for the
  // students' action.
  WinPreference::InfosBaseCourante().GererEleves = 0;
  EXPECT_FALSE(eleves.EstActive());
  WinPreference::InfosBaseCourante().GererEleves = 1;
  EXPECT_TRUE(eleves.EstActive());
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  EXPECT_FALSE(eleves.EstActive());
  EXPECT_FALSE(tous.EstActive());
  WinFichier::ModeAccesBase = modeAvant_;

  int formes = 0;
  bool reponse = false;
  // Takes the place of the form. It reads reponse by reference, so changing that variable changes
  // what the next launch is answered. Support 0 is the letter.
  XeActionPublipostageCourrier::Services.Executer = [&](TInfosPublipostage& infos) {
    ++formes;
    EXPECT_EQ(infos.Support, 0);
    return reponse;
  };
  // No item listed and no student selected elsewhere: no source, no form.
  listeCourante_ = 2;
  Liste(2, {}, {}, {});
  EXPECT_FALSE(tous.LancerAvec(nullptr));
  EXPECT_EQ(formes, 0);
  Liste(2, {profs_[0]}, {}, profs_);
  EXPECT_FALSE(tous.LancerAvec(nullptr));
  reponse = true;
  EXPECT_TRUE(tous.LancerAvec(nullptr));
  // The launch with an empty list did not count: only the refused one and the accepted one reached
  // the form.
  EXPECT_EQ(formes, 2);

  // The absences' own merge, its form closed: false, and the caller's merge
  // is the one the form got.
  TXeActionPublipostageCourrier absences(0, nullptr);
  // The action was built without a maker of merges, so this one must come from the caller.
  // Comparing addresses below shows it is used itself and not copied.
  TInfosPublipostageFromTableauAbsences infos;
  infos.Absences = {1, 2};
  reponse = false;
  TInfosPublipostage* recue = nullptr;
  XeActionPublipostageCourrier::Services.Executer = [&](TInfosPublipostage& i) {
    recue = &i;
    return reponse;
  };
  EXPECT_FALSE(absences.LancerAvec(&infos));
  EXPECT_EQ(recue, &infos);
  EXPECT_EQ(infos.NombreElements(0, 0), 2);
  EXPECT_EQ(infos.Categorie, 0);
}

}  // namespace
}  // namespace zem::tests

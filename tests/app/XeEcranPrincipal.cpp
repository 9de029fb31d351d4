// The main window with the program started: its two menu bars following the
// main base, a display registered by a test shown, refreshed and left
// through the application, the global data module's dialogs opening and
// saving a base, the About box before a save as, the skin file shipped with
// the program and the dialogs defined by a key.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ApplicationQt.h"
#include "app/Apropos.h"
#include "app/EcranPri.h"
#include "app/FicAffichageZEM.h"
#include "app/FicGlobale.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "app/noyau/Zem32.h"
#include "app/Zem32Principal.h"
#include "framework/DateHeure.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/UniteTable.h"
#include "model/relations/WinPreference.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

// A display that writes down what the main window asks of it.
class TFicheAffTest : public TFormAffichageZEM {
 public:
  // The journal is held by reference and the display writes to it for as long as it lives, so a
  // test must leave or close its displays before its local journal goes out of scope.
  TFicheAffTest(std::vector<std::string>& journal, std::string nom)
      : journal_(journal), nom_(std::move(nom)) {
    // The panel is named from nom_, because the parameter nom has already been moved from by the
    // time the body runs.
    auto* panneau = new QWidget(this);
    panneau->setObjectName(VersQString("Panneau" + nom_));
  }
  // The pointer leads into nom_ and stays valid only while this object lives, since the name is
  // not changed after construction.
  const char* ClasseFiche() const override { return nom_.c_str(); }
  void Entrer() override { Noter("Entrer"); }
  void Sortir() override { Noter("Sortir"); }
  // The mode goes into the entry, so a test can tell which refresh reached the display, for
  // instance "FichePROF Actualiser 3" from "FichePROF Actualiser 5".
  void Actualiser(std::int32_t mode) override { Noter("Actualiser " + std::to_string(mode)); }
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }

 private:
  // One entry per call, the display's name then the event. Displays sharing one journal thus give
  // the order across them: "FicheMAT Sortir" before "FichePROF Entrer".
  void Noter(const std::string& quoi) { journal_.push_back(nom_ + " " + quoi); }
  std::vector<std::string>& journal_;
  std::string nom_;
};

// Runs each test on a program started afresh, with its settings, locks and bases in a temporary
// folder. A test usually calls Demarrer, then CreerBase, then opens the base it got back; whatever
// state it stops in, even after a failed ASSERT, TearDown closes and stops the rest.
class EcranPrincipal : public ::testing::Test {
 protected:
  // Both paths are set before Demarrer is called, so that the start already reads its settings and
  // places its locks in the test's folder.
  void SetUp() override {
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    Noyau::DefinirDossierVerrous(dossier_.chemin().string());
  }
  // The order matters: the base is closed while the program still runs, because closing it leaves
  // the current display and changes the menu. The program is stopped next, and the settings and
  // lock paths are put back last.
  void TearDown() override {
    if (MultiFichier::FichiersZEM().BaseChargee(0)) WinFichier::FermerLaBase();
    Zem32::Arreter();
    Noyau::LibererInstances();
    Noyau::DefinirDossierVerrous("");
    Registre::DefinirFichierReglages("");
  }
  // Starts without arguments and gives back the main window. The check is an EXPECT because an
  // ASSERT may only stand in a function returning void.
  TEcranPrincipal* Demarrer() {
    Zem32::TOptionsDemarrage o;
    // One fixed screen of 1280 by 1024 is described here, so that the start does not depend on the
    // screen of the machine running the tests.
    o.Ecran = [] { return Zem32::TEcran{QSize(1280, 1024), 1, {QRect(0, 0, 1280, 1024)}}; };
    EXPECT_EQ(Zem32::Demarrer({}, o), Zem32::TResultatDemarrage::Demarre);
    return EcranPri::EcranPrincipal();
  }
  // A new base of every table in the test's folder, named in the save
  // dialog of the global module, then closed.
  std::string CreerBase(const std::string& nom) {
    const std::string base = dossier_.fichier(nom);
    // The answer has to be prepared before NouvelleBase, which does not return until its save
    // dialog is answered.
    RepondreDialogue("DialogueFichier", base);
    // The school year and grid the new-base dialogs would ask.
    EXPECT_TRUE(WinFichier::NouvelleBase([] {
      // The base's number is read inside the callback, once NouvelleBase has got that far. The
      // information is initialised before the dates are written, so that they are not overwritten,
      // and the grid is computed after the year is aligned on weeks.
      const std::int32_t b = NetBase::BaseCourante;
      Version::VersionBase = Version::VersionProgramme;
      WinPreference::InitialiserInfosBase(b);
      TypeInfosBase& infos = WinPreference::InfosBase(b);
      infos.DateDebutAnnee = EncodeDate(2025, 9, 1);
      infos.DateFinAnnee = EncodeDate(2026, 7, 4);
      WinPreference::AlignerAnneeSurSemaines(infos);
      WinPreference::CalculerDimensionsGrille(b);
      WinBase::PreparerTables();
    }));
    // Tests get a path with no base loaded, and open it themselves. Displays registered beforehand
    // may have been entered and left on the way, which is why a journal may need clearing after
    // this call.
    WinFichier::FermerLaBase();
    return base;
  }
  // Answers the next file dialog of that name with the file, or cancels it.
  static void RepondreDialogue(const char* nom, const std::string& fichier,
                               QStringList* filtres = nullptr, QString* titre = nullptr,
                               QWidget* autreQue = nullptr) {
    // The lambda runs later, when the dialog opens, so it captures by copy: the file name is
    // duplicated, but nom, filtres and titre are copied as pointers. What they point to must still
    // exist then, hence literals for the name and locals of the test for the other two.
    tests::SurFenetreModale(
        [=](QWidget* w) {
          auto* d = qobject_cast<QFileDialog*>(w);
          // An ASSERT here leaves only the lambda: the test itself goes on after the failure.
          ASSERT_NE(d, nullptr);
          EXPECT_EQ(d->objectName(), VersQString(nom));
          if (filtres) *filtres = d->nameFilters();
          if (titre) *titre = d->windowTitle();
          if (fichier.empty()) {
            d->reject();
            return;
          }
          d->selectFile(VersQString(fichier));
          // accept is protected in QFileDialog but public in QDialog, hence the cast. The call is
          // virtual, so the file dialog's own accept still runs.
          static_cast<QDialog*>(d)->accept();
        },
        autreQue);
  }
  // Destroyed with the fixture, after TearDown, so the base is closed before its folder goes.
  tests::DossierTemporaire dossier_;
};

TEST_F(EcranPrincipal, TheMenuBarsFollowTheMainBase) {
  tests::ApplicationEcrans();
  TEcranPrincipal* e = Demarrer();
  const std::string base = CreerBase("Lycee.ZEM");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Menu(), e->MenuDebut);
  // isVisibleTo asks whether the bar would show if the main window did, so the check holds even
  // when the window itself is not on screen.
  EXPECT_FALSE(e->ControleGroupes->isVisibleTo(e));
  ASSERT_TRUE(WinFichier::OuvrirBase(base));
  EXPECT_EQ(e->Menu(), e->MenuCharge);
  EXPECT_FALSE(e->MenuDebut->isVisibleTo(e));
  EXPECT_TRUE(e->ControleGroupes->isVisibleTo(e));
  // The work groups are offered, the data group current with its subject list.
  EXPECT_GE(e->ControleGroupes->count(), 9);
  EXPECT_TRUE(TApplicationZem::Instance()->AffichageCourantEst("ZEM", "MAT", "LISTE"));
  WinFichier::FermerLaBase();
  EXPECT_EQ(e->Menu(), e->MenuDebut);
  EXPECT_EQ(TApplicationZem::Instance()->AffichageCourant(), nullptr);
}

// A click on a work group whose activation is refused leaves its tab
// unselected: the bar shows the group still shown.
TEST_F(EcranPrincipal, AClickOnAWorkGroupNotShownLeavesTheShownGroupsTabCurrent) {
  tests::ApplicationEcrans();
  std::vector<std::string> journal;
  // Registered only as a witness: had the group been shown, its display would have written
  // "FicheABS Entrer", so an empty journal proves that it was not entered.
  WinArborescenceZEM::EnregistrerFiche(
      "ABS", "PROF", "LISTE",
      {"FicheABS", [&journal]() -> IFicheAffichage* { return new TFicheAffTest(journal, "FicheABS"); }});
  TEcranPrincipal* e = Demarrer();
  const std::string base = CreerBase("Lycee.ZEM");
  ASSERT_TRUE(WinFichier::OuvrirBase(base));
  TApplicationQt::TourInactif();  // the bars are enabled with a base open
  TApplicationZem* a = TApplicationZem::Instance();
  ASSERT_TRUE(a->AffichageCourantEst("ZEM", "MAT", "LISTE"));
  TGroupeDeTravail* absences = a->GroupesDeTravail()->GroupeDeTravailParNom("ABS");
  ASSERT_NE(absences, nullptr);
  QTabBar* barre = e->ControleGroupes;
  // Tabs are recognised by the group code kept in their data, not by caption or position.
  const auto code = [barre](int i) { return DepuisQString(barre->tabData(i).toString()); };
  int onglet = -1;
  for (int i = 0; i < barre->count(); ++i)
    if (code(i) == "ABS") onglet = i;
  ASSERT_GE(onglet, 0);
  // Qt drops mouse events sent to a disabled widget; without this check a disabled bar would look
  // like a refusal that never came.
  ASSERT_TRUE(barre->isEnabled() && barre->isTabEnabled(onglet));
  const QPoint p = barre->tabRect(onglet).center();
  // Sends the event directly, so its handlers have run on return. As Qt expects, a release carries
  // the left button as its cause but no button still held down.
  const auto souris = [barre, p](QEvent::Type t) {
    QMouseEvent clic(t, QPointF(p), QPointF(barre->mapToGlobal(p)), Qt::LeftButton,
                     t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(barre, &clic);
  };
  // The refusal: the button is released while its message is shown.
  int refus = 0;
  // Kept to be put back at the end: the replacement refers to locals of this test, while TearDown
  // closes the base after they are gone.
  const auto avant = absences->SurDemandeActivation;
  // Only a request to activate is refused and counted; the other call, with demande false, is let
  // through.
  absences->SurDemandeActivation = [&](TObjetAffichage&, bool demande) {
    if (!demande) return true;
    ++refus;
    souris(QEvent::MouseButtonRelease);
    return false;
  };
  // Only the press is sent from here. The release comes from inside the refusal, nested in the
  // handling of the press, and the pending events are then run so that any postponed change of tab
  // has happened before the checks.
  souris(QEvent::MouseButtonPress);
  QCoreApplication::processEvents();
  EXPECT_EQ(refus, 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(a->AffichageCourantEst("ZEM", "MAT", "LISTE"));
  EXPECT_EQ(code(barre->currentIndex()), "ZEM");
  absences->SurDemandeActivation = avant;
}

TEST_F(EcranPrincipal, ADisplayShownRefreshedAndLeftThroughTheApplication) {
  tests::ApplicationEcrans();
  std::vector<std::string> journal;
  for (const char* onglet : {"MAT", "PROF"}) {
    const std::string nom = std::string("Fiche") + onglet;
    // The name is captured by copy because it ends with each turn of the loop, while the display
    // is made later; the journal is shared by reference.
    WinArborescenceZEM::EnregistrerFiche(
        "ZEM", onglet, "LISTE",
        {nom, [&journal, nom]() -> IFicheAffichage* { return new TFicheAffTest(journal, nom); }});
  }
  TEcranPrincipal* e = Demarrer();
  const std::string base = CreerBase("Lycee.ZEM");
  TApplicationZem* a = TApplicationZem::Instance();
  journal.clear();  // the new base was shown, then closed
  ASSERT_TRUE(WinFichier::OuvrirBase(base));
  // The default display is entered, its panel in the display area.
  EXPECT_EQ(journal, (std::vector<std::string>{"FicheMAT Entrer"}));
  // Kept to the end of the test: the form must survive being left, since its panel is looked at
  // again after the base is closed.
  auto* mat = dynamic_cast<TFicheAffTest*>(a->FicheAffichageCourante());
  ASSERT_NE(mat, nullptr);
  EXPECT_EQ(mat->PanneauPrincipal()->parentWidget(), e->ZoneAffichage());
  EXPECT_TRUE(mat->PanneauPrincipal()->isVisibleTo(e));

  // The cases form one sequence, each starting from the display the previous one left. FicheMAT
  // gives way to FichePROF, which is refreshed three times; the unknown display returns false yet
  // still moves to FicheMAT; the path brings FichePROF back, and closing the base leaves it.
  // Reordering or removing a case changes what the next ones expect.
  struct Cas {
    const char* quoi;
    std::function<void()> action;
    std::vector<std::string> attendu;
  } const cas[] = {
      {"another display",
       [&] { EXPECT_TRUE(a->AfficherAffichage("ZEM", "PROF", 0, "LISTE")); },
       {"FicheMAT Sortir", "FichePROF Entrer"}},
      {"the current display refreshed",
       [&] { a->ActualiserAffichageCourant(3); },
       {"FichePROF Actualiser 3"}},
      {"the framework's refresh without list",
       [&] { WinAffichage::ActualiserAffichage(false, 0, 0, 5); },
       {"FichePROF Actualiser 5"}},
      {"the current display shown again",
       [&] { a->AfficherAffichage("ZEM", "PROF", 0, "LISTE"); },
       {"FichePROF Actualiser 0"}},
      {"a display that does not exist: the subject list",
       [&] { EXPECT_FALSE(a->AfficherAffichage("ZEM", "PROF", 0, "NULLEPART")); },
       {"FichePROF Sortir", "FicheMAT Entrer"}},
      {"by its path",
       [&] { EXPECT_TRUE(a->AfficherChemin("ZEM.PROF.LISTE", 0)); },
       {"FicheMAT Sortir", "FichePROF Entrer"}},
      {"the base closed", [&] { WinFichier::FermerLaBase(); }, {"FichePROF Sortir"}},
  };
  for (const Cas& c : cas) {
    // Cleared before each action, so that attendu holds the entries of that action alone.
    journal.clear();
    c.action();
    EXPECT_EQ(journal, c.attendu) << c.quoi;
  }
  // A form left has its panel back.
  EXPECT_EQ(mat->PanneauPrincipal()->parentWidget(), mat);
  EXPECT_FALSE(mat->EstAttache());
}

TEST_F(EcranPrincipal, ADisplaysTitleWithItsResourcesLeavesNoSeparatorWithoutACaption) {
  std::vector<std::string> journal;
  TFicheAffTest fiche(journal, "Titre");
  struct Cas {
    // With a count of 1 the name heads the title; with 3 the count and the plural replace it, so
    // "x" never appears. The " - " is there only when both sides have text.
    std::string legende, nom;
    std::int32_t nombre;
    std::string attendu;
  };
  const Cas cas[] = {
      {"Équipe pédagogique", "3A3", 1, "3A3 - Équipe pédagogique"},
      {"Équipe pédagogique", "x", 3, "3 classes - Équipe pédagogique"},
      {"Équipe pédagogique", "", 1, "Équipe pédagogique"},
      {"", "3A3", 1, "3A3"},
      {"", "x", 3, "3 classes"},
      {"", "", 1, ""},
  };
  for (const Cas& c : cas) {
    fiche.setWindowTitle(VersQString(c.legende));
    EXPECT_EQ(fiche.TitreAvecRessource(c.nom, c.nombre, "classes"), c.attendu)
        << c.legende << " / " << c.nom;
  }
}

TEST_F(EcranPrincipal, ADisplayIsLaidOutInTheAreaAndFollowsItsSize) {
  tests::ApplicationEcrans();
  std::vector<std::string> journal;
  // The form alone in the area: no list window beside it.
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "MAT", "", {"SansListe", [] { return std::shared_ptr<IAffichageListe>(); }});
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "MAT", "LISTE",
      {"FicheMAT", [&journal]() -> IFicheAffichage* { return new TFicheAffTest(journal, "MAT"); }});
  TEcranPrincipal* e = Demarrer();
  const std::string base = CreerBase("Lycee.ZEM");
  ASSERT_TRUE(WinFichier::OuvrirBase(base));
  auto* f = dynamic_cast<TFicheAffTest*>(TApplicationZem::Instance()->FicheAffichageCourante());
  ASSERT_NE(f, nullptr);
  e->ZoneAffichage()->resize(900, 600);
  EXPECT_EQ(f->PanneauPrincipal()->geometry(), QRect(0, 0, 900, 600));
  // A second, smaller size shows that the panel shrinks with the area as well as grows.
  e->ZoneAffichage()->resize(500, 300);
  EXPECT_EQ(f->PanneauPrincipal()->geometry(), QRect(0, 0, 500, 300));
  WinFichier::FermerLaBase();  // while the journal is there
}

TEST_F(EcranPrincipal, AFormReplacingItsInstanceFreesThePreviousOneWhichIsForgotten) {
  tests::ApplicationEcrans();
  std::vector<std::string> journal;
  TFicheAffTest* instance = nullptr;
  WinArborescenceZEM::EnregistrerFiche("ZEM", "MAT", "LISTE",
                                       {"FicheMAT", [&]() -> IFicheAffichage* {
                                          auto* f = new TFicheAffTest(journal, "MAT");
                                          // RemplacerInstance takes the variable by reference: it
                                          // frees the form held there, if any, and leaves the new
                                          // one in its place.
                                          f->RemplacerInstance(instance);
                                          return f;
                                        }});
  Demarrer();
  const std::string base = CreerBase("Lycee.ZEM");
  ASSERT_TRUE(WinFichier::OuvrirBase(base));
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(TApplicationZem::Instance()->FicheAffichageCourante(), instance);
  // Freed by its own variable: the main window no longer drives it.
  auto* autre = new TFicheAffTest(journal, "AUTRE");
  // The form freed here is the one currently displayed. The application must drop its pointer to
  // it, or the refresh and the closing below would reach a deleted object.
  autre->RemplacerInstance(instance);
  EXPECT_EQ(instance, autre);
  EXPECT_EQ(TApplicationZem::Instance()->FicheAffichageCourante(), nullptr);
  journal.clear();
  TApplicationZem::Instance()->ActualiserAffichageCourant(1);
  WinFichier::FermerLaBase();
  EXPECT_TRUE(journal.empty());
  // This form was never handed to the application, so the test deletes it.
  delete autre;
}

TEST_F(EcranPrincipal, TheDialogsOfTheGlobalModuleOpenAndSaveABase) {
  tests::ApplicationEcrans();
  TEcranPrincipal* e = Demarrer();
  const std::string base = CreerBase("Lycee.ZEM");
  TFicheGlobale* g = FicGlobale::FicheGlobale();
  ASSERT_NE(g, nullptr);

  // Cancelled: nothing opened.
  RepondreDialogue("DialogueFichier", "");
  // A cancelled dialog gives false and leaves slot 0, the main base, empty.
  EXPECT_FALSE(g->ChargerBase());
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));

  QStringList filtres;
  QString titre;
  RepondreDialogue("DialogueFichier", base, &filtres, &titre);
  ASSERT_TRUE(g->ChargerBase());
  EXPECT_EQ(titre, QStringLiteral("Ouvrir une base"));
  // The previous saves and the rescue copies of the automatic save open too.
  EXPECT_EQ(filtres, (QStringList{"Bases ZEM (*.ZEM *.zem)", "Copies de sauvegarde (*.BAK *.bak)",
                                  "Copies de secours (*.Tmp *.tmp *.TMP)",
                                  "Tous les fichiers (*)"}));
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_EQ(e->Menu(), e->MenuCharge);

  // Saved under another name through the save dialog.
  const std::string copie = dossier_.fichier("Copie.ZEM");
  RepondreDialogue("DialogueFichier", copie, &filtres, &titre);
  ASSERT_TRUE(WinFichier::EnregistrerSous());
  EXPECT_EQ(DepuisQString(titre), Traduction::Traduire("WinFichier/EnregistrerSous"));
  EXPECT_TRUE(std::filesystem::exists(copie));
  EXPECT_EQ(MultiFichier::FichiersZEM().NomFichierBase(0), "Copie.ZEM");
  // The header of the file is the program's.
  TypeVersion v{};
  // v starts zeroed, so a header that was not read would fail on the empty name.
  WinFichier::TypeFichierBase(copie, &v);
  EXPECT_EQ(std::string(v.Nom), "ZEM");
  EXPECT_EQ(v.Version, 12u);
  EXPECT_EQ(v.SousRelease, 2u);

  // Cancelled: not saved.
  RepondreDialogue("DialogueFichier", "");
  EXPECT_FALSE(WinFichier::EnregistrerSous());
  EXPECT_EQ(MultiFichier::FichiersZEM().NomFichierBase(0), "Copie.ZEM");
}

TEST_F(EcranPrincipal, TheAboutBoxBeforeASaveAsKeepsTheCommentAndTheChoice) {
  tests::ApplicationEcrans();
  Demarrer();
  const std::string base = CreerBase("Lycee.ZEM");
  ASSERT_TRUE(WinFichier::OuvrirBase(base));
  // Makes EnregistrerSous show the About box first. The check box means the opposite of this flag:
  // unticked while the flag is true, and ticking it turns the flag off.
  WinFichier::AProposSurEnregistrerSous = true;
  // The handlers are nested: the answer to the save dialog is prepared while the box is still
  // open, before BtnOk is clicked, because that dialog follows at once.
  tests::SurFenetreModale([this](QWidget* w) {
    auto* boite = qobject_cast<TAboutBox*>(w);
    ASSERT_NE(boite, nullptr);
    EXPECT_TRUE(boite->PanelProposBase->isVisible());
    EXPECT_FALSE(boite->Image1->pixmap().isNull());
    EXPECT_FALSE(boite->PanelPropos->isVisible());
    EXPECT_FALSE(boite->CheckBoxAfficherAPropos->isChecked());
    EXPECT_EQ(DepuisQString(boite->NomDeLaBase->text()), dossier_.fichier("Lycee.ZEM"));
    boite->MemoApropos->setPlainText(QStringLiteral("Base de l'année"));
    boite->CheckBoxAfficherAPropos->setChecked(true);
    // The save dialog comes after it.
    RepondreDialogue("DialogueFichier", dossier_.fichier("Copie.ZEM"), nullptr, nullptr, boite);
    boite->BtnOk->click();
  });
  ASSERT_TRUE(WinFichier::EnregistrerSous());
  EXPECT_FALSE(WinFichier::AProposSurEnregistrerSous);
  // The comment is stored with one byte per character, é being E9. The literal is cut in two
  // because the following e is a hexadecimal digit and would be read as part of the escape.
  EXPECT_EQ(std::string(WinPreference::InfosBaseCourante().CommentaireFichier),
            "Base de l'ann\xE9"
            "e");
}

TEST_F(EcranPrincipal, TheArchiveFoldersAreKeptInTheSettingsFiftyAtMost) {
  tests::ApplicationEcrans();
  Demarrer();
  // Two more than the limit: the first fifty stay in order, and folders 51 and 52 are not added.
  for (int i = 1; i <= 52; ++i)
    TFicheGlobale::AjouterUnDossierDArchivage("/archives/" + std::to_string(i));
  const std::vector<std::string> dossiers = TFicheGlobale::DossiersDArchivage();
  ASSERT_EQ(dossiers.size(), 50u);
  EXPECT_EQ(dossiers.front(), "/archives/1");
  EXPECT_EQ(dossiers.back(), "/archives/50");
  EXPECT_EQ(Registre::LireSession("NombreDossiersArchivage"), "50");
}

// Below 1024 the bytes are given as they are; from there on it is the whole number of Ko plus one.
// So 2047 gives 1 + 1 = 2 Ko, and 2048, an exact multiple, gives 2 + 1 = 3 Ko.
TEST(APropos, TheSizeOfTheBaseFile) {
  const struct {
    std::uint64_t octets;
    const char* texte;
  } cas[] = {{0, "0"}, {1023, "1023"}, {1024, "2 Ko"}, {2047, "2 Ko"}, {2048, "3 Ko"}};
  for (const auto& c : cas) EXPECT_EQ(Apropos::TexteTaille(c.octets), c.texte) << c.octets;
}

TEST_F(EcranPrincipal, TheSkinShippedWithTheProgramGivesItsColourSets) {
  tests::ApplicationEcrans();
  Demarrer();
  TApplicationZem* a = TApplicationZem::Instance();
  std::string fichier;
  ASSERT_TRUE(a->FichierHabillage(fichier));
  // The ":/" prefix is a Qt resource path: the skin is read from the program itself, not from a
  // file on disk.
  EXPECT_EQ(fichier, ":/habillage/ZEMSkin2006.skn");
  TJeuxCouleurs jeu;
  ASSERT_TRUE(a->JeuxCouleurs(0, jeu));
  EXPECT_EQ(jeu.Nom, "Souris");
  // The data group's set is the file's "Ardoise" once it is current.
  ASSERT_TRUE(a->JeuxCouleurs(1, jeu));
  // Sets 0 and 1 exist here; a number past them gives false.
  EXPECT_FALSE(a->JeuxCouleurs(2, jeu));
  EXPECT_EQ(a->ImageHabillage("Inconnue", 1), nullptr);
  // The program's own pictures stand behind the file's; the main window
  // loaded its own when it was made.
  EXPECT_NE(a->ImageHabillage("Btn3Points", 1), nullptr);
  for (const std::string& nom : TEcranPrincipal::NomsImages())
    EXPECT_NE(EcranPri::EcranPrincipal()->Image(nom), nullptr) << nom;
  EXPECT_EQ(a->Habillage(1), Habillage(1));
}

TEST_F(EcranPrincipal, TheTablesMarkTheChangesForTheAutomaticExportOnTheApplication) {
  tests::ApplicationEcrans();
  Demarrer();
  TApplicationZem* a = TApplicationZem::Instance();
  // The service is a function installed from outside the tables; it must be set before the call
  // below can reach the application.
  ASSERT_TRUE(UniteTable::Services.SignalerModificationExport);
  UniteTable::SignalerModificationExport(1);
  // Only the base given is marked: number 1 here, number 0 staying unmarked.
  EXPECT_FALSE(a->ModificationExport(0));
  EXPECT_TRUE(a->ModificationExport(1));
}

TEST_F(EcranPrincipal, ADialogDefinedByAKeyAnswersTheButtonPressed) {
  tests::ApplicationEcrans();
  Demarrer();
  // The fields are separated by "|": the title, the question, then the captions of the buttons in
  // order.
  const Traduction::TTexte textes[] = {
      {"TestDialogueCle", "Copie|Que faire de la copie ?|Garder|Remplacer|Annuler"},
      {"TestDialogueIncomplet", "Titre seul"},
  };
  Traduction::AjouterTextes(textes);
  TApplicationZem* a = TApplicationZem::Instance();
  for (const char* bouton : {"Bouton1", "Bouton2", "Bouton3"}) {
    std::string texte;
    tests::SurFenetreModale([&texte, bouton](QWidget* w) {
      texte = DepuisQString(w->findChild<QLabel*>(QStringLiteral("Texte"))->text());
      w->findChild<TXebsSkinButton*>(VersQString(bouton))->click();
    });
    // The answer is the button's rank from 1, taken from the seventh character of its name:
    // "Bouton2" gives '2' - '0' = 2.
    EXPECT_EQ(a->ConfirmerParCle("TestDialogueCle"), bouton[6] - '0');
    EXPECT_EQ(texte, "Que faire de la copie ?");
  }
  // Closing the window without pressing a button answers 0, which no button gives.
  tests::SurFenetreModale([](QWidget* w) { w->close(); });
  EXPECT_EQ(a->ConfirmerParCle("TestDialogueCle"), 0);
  // No reply is prepared for these three calls: a text with too few fields, an unknown key and an
  // empty key must each give 0 without waiting for a click.
  EXPECT_EQ(a->ConfirmerParCle("TestDialogueIncomplet"), 0);
  EXPECT_EQ(a->ConfirmerParCle("TestDialogueAbsent"), 0);
  EXPECT_EQ(a->ConfirmerParCle(""), 0);
}

}  // namespace
}  // namespace zem

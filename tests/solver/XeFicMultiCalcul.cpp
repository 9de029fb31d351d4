// The multi-calculation window and the window of its results on screen over
// a generated collège: the count of runs as the ranges are typed, the steps
// and file names refused, a series launched, followed and recorded, its
// results file opened whole in the results window; damaged results files;
// the sorts, deletions, saved selections and the re-run of one result. With
// ZEM_CAPTURES naming a folder, pictures of both windows are written there.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CapturesFenetres.h"
#include "CollegeAPlacer.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Version.h"
#include "model/relations/WinPreference.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/vclprint.h"
#include "solver/base/WinBoucl.h"
#include "solver/base/WinResul.h"
#include "solver/placement/windows/FicMCalc.h"
#include "solver/placement/windows/FicResCa.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinGauge.h"

namespace zem {
namespace {

std::string Texte(const QLabel* l) { return DepuisQString(l->text()); }
// Reads the WindowText role of the label's palette, so the tests compare the colour set on the
// label, not the pixels drawn.
QColor CouleurDe(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// Gives each test its own temporary folder, generated base and scripted answers. Much of what the
// tests touch is global (settings, current file, criteria, result table), so SetUp sets the
// starting values again and TearDown removes the hooks that point into the test.
class FicheMultiCalcul : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before any window is built, since Qt widgets need an application object.
    tests::ApplicationEcrans();
    // The folder of the results files is kept in the user's settings.
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    // The settings file is named first, so that the settings are initialised from the temporary
    // folder and not from the user's own.
    Registre::Initialiser([](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); });
    tests::PreparerCollegeAPlacer(base_, 40);
    // Sets the path alone. Its base name gives the default results name, "College.RES", and is
    // what a results file's origin is compared with.
    NetBases::FichierCourant = dossier_.fichier("College.ZEM");
    // The criteria are global: without this, the ranges typed in one test would change the count
    // of runs in the next.
    WinBoucl::InitialiserCriteres();
    // Stands in for the file dialog: an empty choix_ acts as a dialog cancelled, any other value
    // as the file chosen. It captures the fixture, which is why TearDown takes it away.
    WinFichier::Services.ChoisirFichier = [this](const WinFichier::TDialogueFichier&,
                                                 std::string& nom) {
      if (choix_.empty()) return false;
      nom = choix_;
      return true;
    };
    // Message boxes get mrOk unless a test queues another answer with Repondre before the click
    // that shows them.
    reponses_.ReponseParDefaut(mrOk);
  }
  void TearDown() override {
    // The hook holds references to a test's local variables, so it must not outlive the test,
    // however that test ended.
    Noyau::DefinirAvantTraiterMessages(nullptr);
    WinFichier::Services.ChoisirFichier = nullptr;
    generateur::LibererCollege();
  }
  // The fixture keeps ownership: the reference returned is good until the next call, which
  // replaces the window, or until the fixture is destroyed.
  TFicheMultiCalcul& Ouvrir() {
    fiche_ = std::make_unique<TFicheMultiCalcul>();
    fiche_->show();
    return *fiche_;
  }
  // A results file of the runs given, as a multi-calculation of the base
  // named writes it.
  std::string FichierDeResultats(const std::string& nom, const std::string& base,
                                 const std::vector<TResultatCalcul>& resultats) {
    // The ranges of the criteria keep their default values here; the printing test, which needs
    // them, writes its own header.
    TEnteteResultats e;
    e.CheminBase = base;
    e.PlacesParJour = 18;
    const std::string chemin = dossier_.fichier(nom);
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void.
    // After a failed write the path is still returned, and the test goes on to fail at loading.
    EXPECT_EQ(WinResul::EcrireFichierResultats(chemin, e, resultats), "");
    return chemin;
  }

  // Declared first and so destroyed last: the folder outlives the window and the other members.
  tests::DossierTemporaire dossier_;
  generateur::TBaseGeneree base_;
  std::unique_ptr<TFicheMultiCalcul> fiche_;
  tests::ReponsesScriptees reponses_;
  // The path the next file dialog answers with; empty means cancelled.
  std::string choix_;
};

// Checks that the total is the product of the number of values of each criterion, that too large a
// total blocks the launch, and that a bad entry leaves the previous range in place.
TEST_F(FicheMultiCalcul, TheCountOfRunsFollowsTheRangesTypedAndRefusesWhatCannotRun) {
  TFicheMultiCalcul& f = Ouvrir();
  EXPECT_EQ(f.Caption(), "Multi-calcul");
  EXPECT_TRUE(f.ModeInformation());
  EXPECT_TRUE(f.PanelInfo->isVisible());
  // The standard criteria.
  EXPECT_EQ(Texte(f.LabValTotal), "72");
  EXPECT_EQ(CouleurDe(f.LabValTotal), QColor(Qt::black));
  EXPECT_EQ(f.Jauge1->MaxValue(), 72);
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
  // Cells are addressed by row, then column: 1 is the label, 2 the start, 3 the end, 4 the step, 5
  // the number of values and 6 the value being run. Rows skip the criteria not offered, so row 7
  // is criterion 9.
  EXPECT_EQ(f.TexteCellule(1, 1), "Favoriser les demi-journées libres");
  EXPECT_EQ(f.TexteCellule(2, 5), "12");
  EXPECT_EQ(f.TexteCellule(7, 1), "Pénaliser les cours d'une durée impaire");
  tests::CapturerFenetre(&f, "multicalcul-information.png");
  // The same button has two roles: this first click leaves the information page, and once the
  // criteria are shown a click restores the standard values.
  f.BtnDefaultClick();
  EXPECT_FALSE(f.ModeInformation());
  EXPECT_FALSE(f.PanelInfo->isVisible());
  EXPECT_EQ(DepuisQString(f.BtnDefault->text()), "Valeurs standard");
  tests::CapturerFenetre(&f, "multicalcul-criteres.png");

  // Each entry: row, column, text; then criterion 2's range, the count, its
  // colour and whether a launch is allowed; the messages shown.
  struct Cas {
    const char* nom;
    int ligne, colonne;
    const char* texte;
    std::int32_t debut2, fin2, pas2;
    const char* total;
    bool rouge, lancement;
    // Counted since the start of the test, not per entry: the two refused steps bring it to 1,
    // then 2, and it stays there.
    std::size_t messages;
  };
  // The entries build on each other, so their order matters. With 10 to 9999 there are 200 values
  // and 6 x 200 = 1200 runs, too many. When start and end cross, the bound just typed wins and the
  // other follows it: 700 typed as start gives 700 to 700, then 100 typed as end gives 100 to 100.
  // The last entry, 100 to 200 by 50, has 3 values, hence 18.
  const Cas cas[] = {
      {"an end of four digits", 2, 3, "9999", 10, 9999, 50, "1200", true, false, 0},
      {"back to six hundred", 2, 3, "600", 10, 600, 50, "72", false, true, 0},
      {"a start past the end", 2, 2, "700", 700, 700, 50, "6", false, true, 0},
      {"an end below the start", 2, 3, "100", 100, 100, 50, "6", false, true, 0},
      {"a text that is no number", 2, 2, "1O", 100, 100, 50, "6", false, true, 0},
      {"a step of zero", 2, 4, "0", 100, 100, 50, "6", false, true, 1},
      {"a negative step", 2, 4, "-5", 100, 100, 50, "6", false, true, 2},
      {"a range of three", 2, 3, "200", 100, 200, 50, "18", false, true, 2},
  };
  for (const Cas& c : cas) {
    f.ValiderSaisie(c.ligne, c.colonne, c.texte);
    // The array counts from zero, so index 1 is criterion 2, the one on row 2 of the grid.
    const TCritereMultiCalcul& k = WinBoucl::Criteres[1];
    EXPECT_EQ(k.Debut, c.debut2) << c.nom;
    EXPECT_EQ(k.Fin, c.fin2) << c.nom;
    EXPECT_EQ(k.Pas, c.pas2) << c.nom;
    EXPECT_EQ(Texte(f.LabValTotal), c.total) << c.nom;
    EXPECT_EQ(CouleurDe(f.LabValTotal), QColor(c.rouge ? Qt::red : Qt::black)) << c.nom;
    EXPECT_EQ(f.BoutonLancerCalcul->isEnabled(), c.lancement) << c.nom;
    EXPECT_EQ(reponses_.MessagesAffiches().size(), c.messages) << c.nom;
  }
  // Both refused steps, zero and negative, are covered by this one message; the text that was no
  // number was dropped without any.
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Le pas doit être strictement positif.");
  EXPECT_TRUE(f.CriteresModifies);
  // The standard values come back.
  f.BtnDefaultClick();
  EXPECT_EQ(Texte(f.LabValTotal), "72");
  EXPECT_TRUE(WinBoucl::CriteresStandard(WinBoucl::Criteres));
}

// Once the user has typed a range, CriteresPersonnalises must stop the synchronisation from
// writing over criterion 9.
TEST_F(FicheMultiCalcul, ARangeTypedIsTheUsersAndCriterionNineNoLongerFollowsTheBase) {
  // The flag is global, so the test sets its own starting value here and puts it back at the end.
  WinBoucl::CriteresPersonnalises = false;
  TFicheMultiCalcul& f = Ouvrir();
  f.BtnDefaultClick();
  // A step is no range.
  f.ValiderSaisie(2, 4, "100");
  EXPECT_FALSE(WinBoucl::CriteresPersonnalises);
  f.ValiderSaisie(2, 2, "20");
  EXPECT_TRUE(WinBoucl::CriteresPersonnalises);
  // The base's courses no longer set criterion 9's range.
  const std::int32_t debut = WinBoucl::Criteres[8].Debut;
  // The weights are indexed by criterion number while Criteres counts from zero: PoidsCriteres[9]
  // and Criteres[8] belong to the same criterion. Zero is a known value that a synchronisation
  // taking effect could replace.
  WinPreference::InfosBaseCourante().PoidsCriteres[9] = 0;
  // With the flag set, neither the range nor the weight may move, whatever odd-length courses the
  // base has.
  WinBoucl::SynchroniserCritereCoursImpairs(ModeleDeLaBase::LireModele());
  EXPECT_EQ(WinBoucl::Criteres[8].Debut, debut);
  EXPECT_EQ(WinPreference::InfosBaseCourante().PoidsCriteres[9], 0);
  WinBoucl::CriteresPersonnalises = false;
}

// Walks the command through its three outcomes: refused while the base is modified, a window
// opened once it is saved, and the same window given back when one is already open.
TEST_F(FicheMultiCalcul, TheMenuCommandAsksForABaseSavedFirstAndOpensOneWindowAtMost) {
  TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  // The generated base, as the program lists an open base.
  while (fichiers.NombreFichiers() <= NetBase::BaseCourante) fichiers.AjouterFichier();
  fichiers.SetCharge(NetBase::BaseCourante, true);
  fichiers.SetModifie(NetBase::BaseCourante, true);
  FicMCalc::LancerMultiCalcul();
  EXPECT_EQ(FicMCalc::Fiche(), nullptr);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Enregistrez la base avant de lancer le multi-calcul.");
  fichiers.SetModifie(NetBase::BaseCourante, false);
  FicMCalc::LancerMultiCalcul();
  TFicheMultiCalcul* fiche = FicMCalc::Fiche();
  ASSERT_NE(fiche, nullptr);
  EXPECT_TRUE(fiche->isVisible());
  // The pointer compared below proves that the window was reused: a second one would have another
  // address while the first still exists.
  FicMCalc::LancerMultiCalcul();
  EXPECT_EQ(FicMCalc::Fiche(), fiche);
  // Closed, it is freed at the next idle step.
  fiche->BoutonAnnulerClick();
  EXPECT_FALSE(fiche->isVisible());
  // Qt carries out a deferred deletion from the event loop, and none is running here, so the event
  // is delivered by hand. Until then the window is hidden but still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FicMCalc::Fiche(), nullptr);
}

// Runs stay out of reach all through this test: each launch is stopped by a check made beforehand,
// on the characters of the name, then on a file already there.
TEST_F(FicheMultiCalcul, TheOptionsSetTheirWeightsAndTheFileNameIsCheckedBeforeAnyRun) {
  TFicheMultiCalcul& f = Ouvrir();
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  struct Option {
    TXeSkinCheckBox* boite;
    int poids;
    std::int32_t standard;
  };
  // A box ticked writes its standard weight at its own index, and unticked writes 0, so the weight
  // itself carries the option's state.
  for (const Option& o : {Option{f.BoutonSuperposition, 10, -30},
                          Option{f.LaisserDemiHeureStupide, 4, -200}}) {
    o.boite->SetChecked(true);
    EXPECT_EQ(infos.PoidsCriteres[o.poids], o.standard);
    o.boite->SetChecked(false);
    EXPECT_EQ(infos.PoidsCriteres[o.poids], 0);
  }
  // The name: the base's, then what is typed, ".RES" added where missing.
  EXPECT_EQ(f.GBFichierResultat->Text(), "College");
  EXPECT_EQ(f.NomFichier, "College.RES");
  EXPECT_EQ(Texte(f.CheminRepertoire), FIO::Dossier(NetBases::FichierCourant));
  struct Nom {
    const char* tape;
    const char* fichier;
  };
  // The extension is recognised whatever its case and kept as typed. Another extension is taken as
  // part of the name, so "essai.txt" becomes "essai.txt.RES".
  for (const Nom& n : {Nom{"essai", "essai.RES"}, Nom{"essai.res", "essai.res"},
                       Nom{"essai.Res", "essai.Res"}, Nom{"essai.txt", "essai.txt.RES"}}) {
    f.GBFichierResultat->SetText(n.tape);
    EXPECT_EQ(f.NomFichier, n.fichier) << n.tape;
  }
  // A forbidden character: the message lists them all, nothing runs.
  f.GBFichierResultat->SetText("a:b");
  f.BoutonLancerCalculClick();
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "Le nom du fichier ne peut contenir aucun de ces caractères :\r\\ /:*?\"<>|");
  EXPECT_FALSE(f.EnCours());
  // An existing file answered Non: nothing runs, the file is kept.
  f.GBFichierResultat->SetText("present");
  const std::string present = dossier_.fichier("present.RES");
  // The unnamed stream is closed at the end of this statement, so the file is on disk before the
  // click looks for it.
  std::ofstream(present) << "x";
  // Queued before the click, because the question is asked and answered inside it.
  reponses_.Repondre(mrNo);
  f.BoutonLancerCalculClick();
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Le fichier de résultats existe déjà. Voulez-vous le remplacer ? (l'ancien fichier "
            "est gardé avec l'extension .OLD)");
  // The file still holds the single "x", which is no results file; had a series replaced it, it
  // would read correctly.
  EXPECT_EQ(WinResul::LireFichierResultats(present).Lu, false);
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
}

// Follows one series from end to end: the other windows blocked, the ranges, the run watched from
// inside, the closing, then the file read back and shown by the results window.
TEST_F(FicheMultiCalcul, ASeriesFromTheWindowOpensWholeInTheResultsWindow) {
  TFicheMultiCalcul& f = Ouvrir();
  QWidget autre;
  autre.show();
  // Other windows are disabled at the moment this one is shown, so it is shown again now that
  // there is another. The level of 1 below also proves that hiding gave back the suspension taken
  // by the first show; otherwise it would be 2.
  f.hide();
  f.show();
  EXPECT_FALSE(autre.isEnabled());
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 1);
  // Three runs: criterion 1 at 30, 80 and 130, criterion 2 at 10.
  f.BtnDefaultClick();
  // The ends are lowered to keep the series short: 30 to 130 by 50 gives three values, and 10 to
  // 10 gives one, so 3 x 1 runs.
  f.ValiderSaisie(1, 3, "130");
  f.ValiderSaisie(2, 3, "10");
  EXPECT_EQ(Texte(f.LabValTotal), "3");
  choix_ = dossier_.fichier("serie.RES");
  f.ButtonChoixRepertoireClick();
  EXPECT_EQ(f.GBFichierResultat->Text(), "serie.RES");
  EXPECT_EQ(f.NomFichier, "serie.RES");

  std::vector<std::string> valeurs;
  bool vu = false;
  // The click that launches the series returns when the series is over, so its progress can be
  // seen only from this hook, called while messages are processed. It may also be called outside a
  // run, hence the first test.
  Noyau::DefinirAvantTraiterMessages([&] {
    if (!f.EnCours()) return;
    const std::string v = f.TexteCellule(1, 6);
    // The hook can come back many times during one run; a value is kept when it differs from the
    // last, which leaves one entry per run here.
    if (valeurs.empty() || valeurs.back() != v) valeurs.push_back(v);
    // The checks below are made once, on the first pass within a run.
    if (vu) return;
    vu = true;
    EXPECT_EQ(DepuisQString(f.BoutonAnnuler->text()), "Arrêter le calcul");
    EXPECT_FALSE(f.GrilleCriteres->isEnabled());
    EXPECT_FALSE(f.BoutonLancerCalcul->isEnabled());
    // A refused close returns false and leaves the window visible, so the window cannot disappear
    // under its own calculation.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    tests::CapturerFenetre(&f, "multicalcul-en-cours.png");
  });
  f.BoutonLancerCalculClick();
  Noyau::DefinirAvantTraiterMessages(nullptr);
  EXPECT_TRUE(vu);
  EXPECT_EQ(valeurs, (std::vector<std::string>{"30", "80", "130"}));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, "Le multi-calcul est terminé.");
  EXPECT_FALSE(f.EnCours());
  EXPECT_EQ(DepuisQString(f.BoutonAnnuler->text()), "Fermer");
  EXPECT_EQ(f.Jauge1->Value(), 0);
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
  // The button that stopped the calculation during the run closes the window now, which must
  // enable the other window and release the suspension.
  f.BoutonAnnulerClick();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(autre.isEnabled());
  EXPECT_EQ(WinArchivageEtSauvegarde::NiveauSuspension(), 0);

  const WinResul::TLecture lu = WinResul::LireFichierResultats(choix_);
  ASSERT_TRUE(lu.Lu) << lu.Message;
  ASSERT_EQ(lu.Resultats.size(), 3u);
  TFicheResultatCalcul r;
  r.show();
  // An empty grid already counts two rows, so the row count is always compared with 2 plus the
  // number of results.
  EXPECT_EQ(r.GrilleResultats->GetRowCount(), 2);
  EXPECT_FALSE(r.Sauvegarder1->isEnabled());
  EXPECT_FALSE(r.Editer1->isEnabled());
  ASSERT_TRUE(r.ChargerFichier(choix_));
  EXPECT_EQ(DepuisQString(r.EditNomFicRes->text()), choix_);
  EXPECT_EQ(Texte(r.LabelNomFicBaseZem), "Base d'origine : " + lu.Entete.CheminBase);
  EXPECT_EQ(r.GrilleResultats->GetRowCount(), 2 + 3);
  EXPECT_EQ(r.GrilleResultats->GetLibelleExtraction()->Caption(), "3");
  EXPECT_TRUE(r.Sauvegarder1->isEnabled());
  EXPECT_TRUE(r.Editer1->isEnabled());
  EXPECT_FALSE(r.Sauvegarderlaselection1->isEnabled());
  // Every run is a row, with the values of its criteria.
  std::vector<std::int32_t> criteres;
  for (int l = 1; l <= 3; ++l) {
    // The values of the criteria are filled in for a single selected row, so the rows are selected
    // one by one.
    r.Selectionner({l});
    criteres.push_back(std::stoi(Texte(r.ValeursCriteres[0])));
  }
  // The window sorts its rows by their results, which do not follow the order of the runs; sorting
  // the values makes the comparison independent of it.
  std::sort(criteres.begin(), criteres.end());
  EXPECT_EQ(criteres, (std::vector<std::int32_t>{30, 80, 130}));
  tests::CapturerFenetre(&r, "resultats.png");
}

// Each damaged file is made from the bytes of a valid one, so that the single change is what
// causes the refusal.
TEST_F(FicheMultiCalcul, ADamagedResultsFileIsExplainedAndLeavesTheWindowEmpty) {
  TFicheResultatCalcul r;
  r.show();
  const std::string bon = FichierDeResultats("bon.RES", NetBases::FichierCourant,
                                             std::vector<TResultatCalcul>(4));
  std::ifstream f(bon, std::ios::binary);
  const std::string octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  struct Cas {
    const char* nom;
    std::string contenu;
  };
  std::string magie = octets;
  magie[0] = 'X';
  std::string nombre = octets;
  // The file holds four records; a count of 9 announces more than there are bytes for, and must be
  // refused instead of read past the end.
  nombre[WinResul::PositionNombre] = 9;
  const Cas cas[] = {
      {"a header cut short", octets.substr(0, 100)},
      {"a foreign file", magie},
      {"a count beyond the records", nombre},
      {"an empty file", ""},
  };
  const std::string illisible =
      "Ce fichier n'est pas un fichier de résultats lisible (version trop ancienne ou fichier "
      "endommagé) : lecture impossible.";
  for (const Cas& c : cas) {
    // A good file first, so that the damaged one must empty the window.
    ASSERT_TRUE(r.ChargerFichier(bon)) << c.nom;
    const std::string chemin = dossier_.fichier("abime.RES");
    // The same name serves for every case, so the former content is truncated. Binary mode keeps
    // the bytes as they are, and the stream is closed before the load.
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << c.contenu;
    // Messages pile up over the cases, so the count before the load shows that exactly one was
    // added.
    const std::size_t avant = reponses_.MessagesAffiches().size();
    EXPECT_FALSE(r.ChargerFichier(chemin)) << c.nom;
    ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1) << c.nom;
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, illisible) << c.nom;
    EXPECT_EQ(r.GrilleResultats->GetRowCount(), 2) << c.nom;
    EXPECT_TRUE(r.EditNomFicRes->text().isEmpty()) << c.nom;
    EXPECT_FALSE(r.Sauvegarder1->isEnabled()) << c.nom;
    EXPECT_FALSE(r.Editer1->isEnabled()) << c.nom;
    EXPECT_FALSE(FicResCa::FichierResCal.Charge) << c.nom;
  }
  // A missing file gets its own message, with its path, and not the one for unreadable content.
  EXPECT_FALSE(r.ChargerFichier(dossier_.fichier("absent.RES")));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Ouverture du fichier " + dossier_.fichier("absent.RES") + " impossible.");
}

// Five runs: failures, teachers' gaps and free half-days (counted in halves).
std::vector<TResultatCalcul> CinqResultats() {
  struct Ligne {
    std::int32_t echecs, trous, demiJournees, critere1;
  };
  const Ligne lignes[] = {{2, 9, 8, 10}, {0, 7, 12, 20}, {1, 5, 12, 30}, {0, 3, 4, 40},
                          {3, 1, 12, 50}};
  std::vector<TResultatCalcul> r;
  for (const Ligne& l : lignes) {
    TResultatCalcul x;
    x.Valeurs[ResultatEchecs] = l.echecs;
    x.Valeurs[3] = l.trous;
    x.Valeurs[7] = l.demiJournees;
    x.Valeurs[ResultatPremierCritere] = l.critere1;
    // Criterion c gets 10 x c, from 20 for the second to 90 for the ninth, so a value shown in the
    // wrong place is recognised at once.
    for (int c = 2; c <= 9; ++c) x.Valeurs[static_cast<std::size_t>(ResultatPremierCritere + c - 1)] = 10 * c;
    r.push_back(x);
  }
  return r;
}

// Lists the first criterion of each row in the table's present order. Rows are numbered from 1,
// and the table is global, shared with the window under test.
std::vector<std::int32_t> CriteresDesLignes() {
  std::vector<std::int32_t> v;
  for (int l = 1; l <= static_cast<int>(WinResul::Table.Nombre()); ++l)
    v.push_back(WinResul::Table.Ligne(l).Valeurs[ResultatPremierCritere]);
  return v;
}

// Each step starts from the rows the previous one left: five sorted, three after the deletion, two
// after the selection is saved.
TEST_F(FicheMultiCalcul, TheResultsSortDeleteAndSaveTheirSelection) {
  TFicheResultatCalcul r;
  r.show();
  const std::string chemin =
      FichierDeResultats("cinq.RES", NetBases::FichierCourant, CinqResultats());
  ASSERT_TRUE(r.ChargerFichier(chemin));
  // Fewest failures first, then fewest gaps.
  EXPECT_EQ(CriteresDesLignes(), (std::vector<std::int32_t>{40, 20, 30, 10, 50}));
  // Most free half-days first; the ties keep the order of the gaps.
  r.GrilleResultats->SetColonneTri(1, "IndiceDemiJournee");
  EXPECT_EQ(WinResul::Table.ColonneTri1, WinResul::IndiceColonne("IndiceDemiJournee"));
  EXPECT_EQ(CriteresDesLignes(), (std::vector<std::int32_t>{50, 30, 20, 10, 40}));
  // Column 8 shows the value stored at index 7, halved: 12 halves are displayed as 6.
  EXPECT_EQ(WinResul::ValeurAffichee(WinResul::Table.Ligne(1), 8), 6);

  // Deleting answered Non deletes nothing and leaves the file unmodified.
  r.Selectionner({2, 3});
  EXPECT_TRUE(r.Sauvegarderlaselection1->isEnabled());
  reponses_.Repondre(mrNo);
  r.Supprimerlaselection1Click();
  EXPECT_EQ(WinResul::Table.Nombre(), 5u);
  EXPECT_FALSE(FicResCa::FichierResCal.Modifie);
  // Oui deletes the rows selected.
  r.Selectionner({2, 3});
  reponses_.Repondre(mrYes);
  r.Supprimerlaselection1Click();
  EXPECT_EQ(CriteresDesLignes(), (std::vector<std::int32_t>{50, 10, 40}));
  EXPECT_TRUE(FicResCa::FichierResCal.Modifie);
  EXPECT_EQ(r.GrilleResultats->GetRowCount(), 2 + 3);
  EXPECT_EQ(r.GrilleResultats->GetLibelleExtraction()->Caption(), "3");

  // The whole list saved under another name.
  choix_ = dossier_.fichier("trois.RES");
  r.Sauvegardersous1Click();
  // Saving the whole list clears the modified mark that the deletion had set.
  EXPECT_FALSE(FicResCa::FichierResCal.Modifie);
  EXPECT_EQ(WinResul::LireFichierResultats(choix_).Resultats.size(), 3u);

  // The selection of rows 1 and 3 written, then the others dropped.
  r.Selectionner({1, 3});
  choix_ = dossier_.fichier("deux.RES");
  // This answers the question asked after the file is written: Oui removes from the window the
  // rows outside the selection, here the run 10.
  reponses_.Repondre(mrYes);
  r.Sauvegarderlaselection1Click();
  const WinResul::TLecture deux = WinResul::LireFichierResultats(choix_);
  ASSERT_TRUE(deux.Lu);
  ASSERT_EQ(deux.Resultats.size(), 2u);
  EXPECT_EQ(deux.Resultats[0].Valeurs[ResultatPremierCritere], 50);
  EXPECT_EQ(deux.Resultats[1].Valeurs[ResultatPremierCritere], 40);
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Voulez-vous supprimer les lignes non sélectionnées ?");
  EXPECT_EQ(CriteresDesLignes(), (std::vector<std::int32_t>{50, 40}));

  // No selection: saving it only says so.
  r.Selectionner({});
  r.Sauvegarderlaselection1Click();
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Aucune ligne n'est sélectionnée.");
}

// The texts of a print's record, line by line (same y), each line's texts
// from left to right.
std::vector<std::vector<std::string>> LignesImprimees(const std::vector<std::string>& record) {
  // Keyed by y, then x: the ordered maps sort the lines from top to bottom and the texts from left
  // to right, whatever the order of drawing. Two texts at the same point leave only the later one.
  std::map<int, std::map<int, std::string>> parY;
  for (const std::string& l : record) {
    if (l.rfind("TextOut (", 0) != 0) continue;
    const std::size_t virgule = l.find(',');
    const std::size_t fin = l.find(')');
    // The prefix "TextOut (" is nine characters long. For "TextOut (120,45)" the comma is at 12
    // and the bracket at 15, so x is the 3 characters from 9 and y the 2 from 13.
    const int x = std::stoi(l.substr(9, virgule - 9));
    const int y = std::stoi(l.substr(virgule + 1, fin - virgule - 1));
    const std::size_t d = l.find('"');
    // The end is sought as the quote followed by h=, so a quote inside the text does not cut it
    // short.
    const std::size_t f = l.find("\" h=");
    parY[y][x] = l.substr(d + 1, f - d - 1);
  }
  std::vector<std::vector<std::string>> r;
  for (const auto& [y, textes] : parY) {
    r.emplace_back();
    for (const auto& [x, t] : textes) r.back().push_back(t);
  }
  return r;
}

TEST_F(FicheMultiCalcul, TheResultsPrintTheFileOrTheSelectionOneLineARun) {
  tests::InstallerImprimantesDeTest();
  TFicheResultatCalcul r;
  r.show();
  TEnteteResultats e;
  e.CheminBase = "C:\\Bases\\College.ZEM";
  e.PlacesParJour = 18;
  for (std::size_t k = 0; k < 9; ++k) {
    const auto n = static_cast<std::int32_t>(k + 1);
    // Every criterion has bounds of its own: criterion 5 gets 5, 50 and 6. A printed row thus
    // shows which criterion it was taken from.
    e.Bornes[k] = {n, 10 * n, n + 1};
  }
  const std::string chemin = dossier_.fichier("imprime.RES");
  ASSERT_EQ(WinResul::EcrireFichierResultats(chemin, e, CinqResultats()), "");
  ASSERT_TRUE(r.ChargerFichier(chemin));
  ASSERT_TRUE(r.Imprimer1->isEnabled());
  std::vector<std::string> record;
  ZemCanvasDestination().DefinirEnregistrement(&record);
  // An ASSERT that fails leaves the test at once; the guard still detaches the recording. Declared
  // after record, it is destroyed before it, so the canvas never keeps a pointer to a dead vector.
  struct Garde {
    ~Garde() { ZemCanvasDestination().DefinirEnregistrement(nullptr); }
  } garde;

  r.Imprimerlefichier1->trigger();
  EXPECT_FALSE(ZemPrinter().Printing);
  std::vector<std::vector<std::string>> l = LignesImprimees(record);
  // Title, criteria heading and seven rows, statistics heading and eleven
  // legends, the column heading, five runs.
  ASSERT_EQ(l.size(), 1u + 8u + 12u + 1u + 5u);
  EXPECT_EQ(l[0], (std::vector<std::string>{
                      "Fichier résultat d'un multi-calcul (C:\\Bases\\College.ZEM)"}));
  EXPECT_EQ(l[1], (std::vector<std::string>{"CRITERES", "DEBUT", "FIN", "PAS"}));
  // Criteria 4 and 8 are not printed, and the others are renumbered without gaps: criterion 5 is
  // printed as 4, criterion 9 as 7.
  const int criteres[] = {1, 2, 3, 5, 6, 7, 9};
  for (int i = 0; i < 7; ++i) {
    const int k = criteres[i];
    EXPECT_EQ(l[static_cast<std::size_t>(2 + i)],
              (std::vector<std::string>{
                  std::to_string(i + 1) + " : " +
                      WinBoucl::Criteres[static_cast<std::size_t>(k - 1)].Libelle,
                  std::to_string(k), std::to_string(10 * k), std::to_string(k + 1)}));
  }
  EXPECT_EQ(l[9], (std::vector<std::string>{"STATISTIQUES"}));
  for (int i = 0; i < 11; ++i) {
    ASSERT_EQ(l[static_cast<std::size_t>(10 + i)].size(), 1u);
    EXPECT_EQ(l[static_cast<std::size_t>(10 + i)][0].substr(0, 4),
              std::string(1, static_cast<char>('A' + i)) + " : ");
  }
  EXPECT_EQ(l[21], (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                             "K", "1", "2", "3", "4", "5", "6", "7"}));
  // The runs in the order of the rows, with the values the window shows:
  // the free half-days halved.
  EXPECT_EQ(l[22], (std::vector<std::string>{"0", "0", "0", "3", "0", "0", "0", "0", "2", "0",
                                             "0", "40", "20", "30", "50", "60", "70", "90"}));
  std::vector<std::string> premiers;
  for (std::size_t i = 22; i < 27; ++i) premiers.push_back(l[i][11]);
  EXPECT_EQ(premiers, (std::vector<std::string>{"40", "20", "30", "10", "50"}));

  // Two rows selected: those two only.
  record.clear();
  // Rows 2 and 5 of the sorted list are the runs 20 and 50.
  r.Selectionner({2, 5});
  r.Imprimerlaselection1->trigger();
  l = LignesImprimees(record);
  ASSERT_EQ(l.size(), 1u + 8u + 12u + 1u + 2u);
  EXPECT_EQ(l[22][11], "20");
  EXPECT_EQ(l[23][11], "50");

  // None selected: nothing printed, the user told.
  record.clear();
  r.Selectionner({});
  r.Imprimerlaselection1->trigger();
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Aucune donnée à imprimer.");
}

// A re-run is offered for one selected row, when the file's base has the same file name as the
// current one; the folder is not compared.
TEST_F(FicheMultiCalcul, OneRunOfTheSameBaseIsLaunchedAgainWithItsCriteria) {
  struct Cas {
    const char* nom;
    std::string base;
    bool relance;
  };
  const Cas cas[] = {
      {"another base", "/ailleurs/Autre.ZEM", false},
      {"the same file name elsewhere", "/ailleurs/College.ZEM", true},
  };
  for (const Cas& c : cas) {
    TFicheResultatCalcul r;
    r.show();
    ASSERT_TRUE(r.ChargerFichier(FichierDeResultats("r.RES", c.base, CinqResultats())));
    // Two rows have no single set of criteria to show or to run again, so the values are hidden
    // and the launch disabled, even for the right base.
    r.Selectionner({1, 2});
    EXPECT_FALSE(r.LancerCalcul->isEnabled()) << c.nom;
    EXPECT_TRUE(r.ValeursCriteres[0]->isHidden()) << c.nom;
    r.Selectionner({1});
    EXPECT_EQ(r.LancerCalcul->isEnabled(), c.relance) << c.nom;
    EXPECT_EQ(CouleurDe(r.LabelNomFicBaseZem), QColor(c.relance ? Qt::black : Qt::red)) << c.nom;
    EXPECT_EQ(CouleurDe(r.FichierEnCours), QColor(c.relance ? Qt::black : Qt::red)) << c.nom;
    EXPECT_EQ(Texte(r.ValeursCriteres[0]), "40") << c.nom;
    EXPECT_EQ(Texte(r.ValeursCriteres[1]), "20") << c.nom;
    // Index 7 shows 90, the value of criterion 9: criterion 8 has no place in this list, and
    // criterion 4 has one that stays hidden.
    EXPECT_EQ(Texte(r.ValeursCriteres[7]), "90") << c.nom;
    EXPECT_TRUE(r.LabelsCriteres[3]->isHidden()) << c.nom;
    if (c.relance) {
      tests::CapturerFenetre(&r, "resultats-selection.png");
      r.LancerCalculClick();
      const std::int32_t* poids = WinPreference::InfosBaseCourante().PoidsCriteres;
      // Index 0 is no criterion, and indices 1 to 7 take those of the run, 2 to 4 with the sign
      // reversed. Indices 8 and 9 do not receive the 80 and 90 of the record.
      EXPECT_EQ(std::vector<std::int32_t>(poids, poids + 11),
                (std::vector<std::int32_t>{10, 40, -20, -30, -40, 50, 60, 70, -20, -70, -30}));
      // The window closes with mrCancel, which alone would not tell that a re-run was asked for;
      // the flag carries the request.
      EXPECT_TRUE(FicResCa::RelancerDemande);
      EXPECT_EQ(r.ModalResult(), mrCancel);
    }
  }
}

TEST_F(FicheMultiCalcul, ABaseOfOnePlacePerHourHasNoHalfHourColumnNorSortsByIt) {
  // Set before the window is built, so that its columns and sort keys are chosen for this base.
  WinPreference::InfosBaseCourante().PlacesParHeure = 1;
  // The sort keys live in the global table and may name a column this base does not have. The
  // window must then fall back on failures first and teachers' gaps second.
  WinResul::Table.ColonneTri1 = WinResul::IndiceColonne("IndiceTrousDemih");
  WinResul::Table.ColonneTri2 = 0;
  TFicheResultatCalcul r;
  r.show();
  EXPECT_FALSE(r.GrilleResultats->ColonneAfficheeParNom("IndiceTrousDemih"));
  EXPECT_EQ(r.GrilleResultats->LargeurColonneParNom("IndiceDemiJournee"), 110);
  EXPECT_EQ(r.GrilleResultats->GetColonneTri(1), "IndiceEchecs");
  EXPECT_EQ(r.GrilleResultats->GetColonneTri(2), "IndiceTrousP");
  ASSERT_TRUE(r.ChargerFichier(
      FichierDeResultats("h.RES", NetBases::FichierCourant, CinqResultats())));
  tests::CapturerFenetre(&r, "resultats-une-place-par-heure.png");
}

}  // namespace
}  // namespace zem

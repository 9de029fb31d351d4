// The main menu: its two bars item by item, the enabling of the commands
// built, the deferred command, the queue of forms to free, the shortcuts, the
// automatic-save delay, the main window's caption and smallest size, and a
// base taken through its life from the menus: created, saved, closed,
// reopened from the recent bases, saved under another name.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgrammeDeTest.h"
#include "app/ApplicationQt.h"
#include "app/EcranPri.h"
#include "app/WinApplicationZem.h"
#include "app/Ficlogo.h"
#include "app/Zem32.h"
#include "framework/FIO.h"
#include "framework/Garde.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/ZemTimer.h"
#include "store/FicParametresGrille.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "store/WinFusion.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/FicMenus.h"
#include "ui/skin/XeMenus.h"

namespace zem {
namespace {

class Menus : public tests::ProgrammeDeTest {
 protected:
  TFicheMenus* Fiche() const { return FicMenus::FicheMenus(); }
  QAction* Item(const char* nom) const {
    QAction* a = Fiche()->Element(nom);
    EXPECT_NE(a, nullptr) << nom;
    return a;
  }
};

// One line per item: bar, path of component names, caption, shortcut and
// whether it is shown; the items of a menu in their order.
void Decrire(const QString& barre, const QString& chemin, const QList<QAction*>& actions,
             QStringList& lignes) {
  for (const QAction* a : actions) {
    if (a->objectName().isEmpty()) continue;  // the reopen menus' items
    const QString c = chemin.isEmpty() ? a->objectName() : chemin + u'/' + a->objectName();
    lignes << QStringList{barre, c, a->isSeparator() ? QStringLiteral("-") : a->text(),
                          a->shortcut().toString(QKeySequence::PortableText),
                          a->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden")}
                  .join(u'|');
    if (a->menu()) Decrire(barre, c, a->menu()->actions(), lignes);
  }
}

TEST_F(Menus, BothBarsHoldEveryItemWithItsCaptionAndShortcut) {
  QStringList lignes;
  Decrire(QStringLiteral("Charge"), {}, ecran_->MenuCharge->actions(), lignes);
  Decrire(QStringLiteral("Debut"), {}, ecran_->MenuDebut->actions(), lignes);
  const char* source = std::getenv("ZEM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  // The expected lines, in UTF-8.
  std::ifstream in(std::filesystem::path(source) / "tests/app/MenusAttendus.txt");
  ASSERT_TRUE(in);
  QStringList attendues;
  for (std::string ligne; std::getline(in, ligne);)
    attendues << VersQString(PagesDeCode::Utf8VersAnsi(ligne));
  ASSERT_EQ(lignes.size(), attendues.size());
  for (qsizetype i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i], attendues[i]) << i;
}

TEST_F(Menus, OnlyTheItemsWhoseCommandIsBuiltAreEnabled) {
  int construits = 0, autres = 0;
  for (TXeMainMenu* barre : {ecran_->MenuCharge, ecran_->MenuDebut})
    for (QAction* a : barre->findChildren<QAction*>()) {
      const std::string g = Fiche()->GestionnaireDe(a);
      if (g.empty() || a->menu()) continue;
      const bool construit = TFicheMenus::GestionnaireConstruit(g);
      (construit ? construits : autres)++;
      EXPECT_EQ(a->isEnabled(), construit) << DepuisQString(a->objectName()) << " " << g;
    }
  EXPECT_GT(construits, 10);
  EXPECT_GT(autres, 100);
  // Whatever their command, the menus and sub-menus open.
  EXPECT_TRUE(Item("Editer1")->isEnabled());
  EXPECT_TRUE(Item("CmdModifierRessourcesSelectionnees")->isEnabled());
}

TEST_F(Menus, ShortcutsAreCtrlWithTheFirstCharacterOfTheirText) {
  const struct {
    const char* texte;
    const char* ctrl;
    const char* ctrlMaj;
  } cas[] = {
      {"O", "Ctrl+O", "Ctrl+Shift+O"},       {"e", "Ctrl+E", "Ctrl+Shift+E"},
      {"Quitter", "Ctrl+Q", "Ctrl+Shift+Q"}, {"1", "Ctrl+1", "Ctrl+Shift+1"},
      {"", "Ctrl+?", "Ctrl+Shift+?"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(FicMenus::RaccourciCtrl(c.texte).toString(QKeySequence::PortableText),
              VersQString(c.ctrl))
        << c.texte;
    EXPECT_EQ(FicMenus::RaccourciCtrlMaj(c.texte).toString(QKeySequence::PortableText),
              VersQString(c.ctrlMaj))
        << c.texte;
  }
  // With a base open, the clipboard import has a shortcut no key gives while
  // no list has the focus.
  TApplicationQt::TourInactif();
  EXPECT_TRUE(Item("CmdImporterPressePapier")->shortcut().isEmpty());
}

// Two handlers of a test object.
class Recepteur : public QObject {
 public:
  void A(QObject*) {}
  void B(QObject*) {}
};

TEST_F(Menus, TwoHandlersAreTheSameCommandWhenBothObjectAndCodeAgree) {
  Recepteur r1, r2;
  const TEvenementNotify vide;
  const auto a1 = TEvenementNotify::De(&r1, &Recepteur::A);
  const struct {
    TEvenementNotify x, y;
    bool meme;
  } cas[] = {
      {vide, vide, true},
      {vide, a1, false},
      {a1, vide, false},
      {a1, TEvenementNotify::De(&r1, &Recepteur::A), true},
      {a1, TEvenementNotify::De(&r2, &Recepteur::A), false},
      {a1, TEvenementNotify::De(&r1, &Recepteur::B), false},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(FicMenus::MemeCommande(cas[i].x, cas[i].y), cas[i].meme) << i;
}

// A deferrable command chosen while the selection pop-up is shown closes it
// and runs once at the next idle step, however often it was chosen.
TEST_F(Menus, ACommandChosenWhileThePopUpIsShownRunsAtTheNextIdleStep) {
  bool selection = true;
  int masquages = 0;
  FicMenus::SelectionVisible = [&] { return selection; };
  FicMenus::MasquerSelection = [&] {
    selection = false;
    ++masquages;
  };
  Item("Chargerunebase1")->trigger();
  EXPECT_EQ(masquages, 1);
  selection = true;
  Item("Chargerunebase1")->trigger();
  EXPECT_EQ(masquages, 2);
  EXPECT_TRUE(dialogues_.empty());  // the open dialog waits
  ASSERT_TRUE(FicMenus::CommandeDifferee.Assigne());
  EXPECT_EQ(FicMenus::EmetteurCommandeDifferee.data(), Item("Chargerunebase1"));
  selection = false;
  TApplicationQt::TourInactif();
  EXPECT_EQ(dialogues_.size(), 1u);
  EXPECT_FALSE(FicMenus::CommandeDifferee.Assigne());
  TApplicationQt::TourInactif();
  EXPECT_EQ(dialogues_.size(), 1u);

  // A command with the short head runs at once: the new base's grid dialog,
  // given up here, after which the welcome screen stands again.
  selection = true;
  bool grille = false;
  SurFiche<TFicheParametresGrille>([&](TFicheParametresGrille* g) {
    grille = true;
    g->close();
  });
  Item("Nouvellebase1")->trigger();
  EXPECT_TRUE(grille);
  EXPECT_FALSE(FicMenus::CommandeDifferee.Assigne());
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
  ASSERT_NE(ecran_->Logo(), nullptr);
  EXPECT_TRUE(ecran_->Logo()->PanelLogo->isVisible());
  FicMenus::SelectionVisible = nullptr;
  FicMenus::MasquerSelection = nullptr;
}

TEST_F(Menus, TheQueueOfFormsToFreeHoldsEachFormOnce) {
  QObject* a = new QObject;
  QObject* b = new QObject;
  QPointer<QObject> suiviA(a), suiviB(b);
  EXPECT_FALSE(FicMenus::AjouterFicheALiberer(static_cast<QObject*>(nullptr)));
  EXPECT_TRUE(FicMenus::AjouterFicheALiberer(a, &a));
  EXPECT_FALSE(FicMenus::AjouterFicheALiberer(a, &a));
  EXPECT_TRUE(FicMenus::AjouterFicheALiberer(b, &b));
  // Taken out by its owner: once.
  EXPECT_TRUE(FicMenus::RetirerFicheALiberer(b));
  EXPECT_FALSE(FicMenus::RetirerFicheALiberer(b));
  EXPECT_FALSE(FicMenus::RetirerFicheALiberer(nullptr));
  delete b;
  // The idle step frees the rest and clears their variables.
  TApplicationQt::TourInactif();
  EXPECT_TRUE(suiviA.isNull());
  EXPECT_EQ(a, nullptr);
  EXPECT_FALSE(FicMenus::FileFichesExiste());
  // The last form taken out: no queue left.
  QObject c;
  EXPECT_TRUE(FicMenus::AjouterFicheALiberer(&c));
  EXPECT_TRUE(FicMenus::RetirerFicheALiberer(&c));
  EXPECT_FALSE(FicMenus::FileFichesExiste());
  EXPECT_FALSE(FicMenus::RetirerFicheALiberer(&c));
}

TEST_F(Menus, TheSaveDelayChangesOnlyForAnotherCodeUnlessForced) {
  const auto champs = WinArchivageEtSauvegarde::Champs();
  ASSERT_NE(champs.DelaiSauvegarde, nullptr);
  TZemTimer& minuterie = WinArchivageEtSauvegarde::MinuterieSauvegarde();
  *champs.DelaiSauvegarde = 2;
  TFicheMenus::DefinirDelaiSauvegarde(Fiche(), 0, false);
  EXPECT_EQ(*champs.DelaiSauvegarde, 0);
  EXPECT_EQ(minuterie.Interval(), 300000u);
  // The same code, not forced: the timer is left as it is.
  minuterie.SetInterval(1234);
  TFicheMenus::DefinirDelaiSauvegarde(Fiche(), 0, false);
  EXPECT_EQ(minuterie.Interval(), 1234u);
  TFicheMenus::DefinirDelaiSauvegarde(Fiche(), 0, true);
  EXPECT_EQ(minuterie.Interval(), 300000u);
  const struct {
    std::uint16_t code;
    std::uint32_t intervalle;
  } cas[] = {{1, 600000}, {2, 1800000}, {3, 3600000}, {9, 1800000}};
  for (const auto& c : cas) {
    TFicheMenus::DefinirDelaiSauvegarde(Fiche(), c.code, false);
    EXPECT_EQ(minuterie.Interval(), c.intervalle) << c.code;
  }
  // No form: nothing.
  TFicheMenus::DefinirDelaiSauvegarde(nullptr, 1, true);
  EXPECT_EQ(*champs.DelaiSauvegarde, 9);
}

TEST_F(Menus, TheWindowCannotBeMadeSmallerThanItsMenusNeed) {
  ecran_->resize(200, 150);
  QCoreApplication::processEvents();
  EXPECT_GE(ecran_->width(), ecran_->minimumWidth());
  EXPECT_GE(ecran_->minimumWidth(),
            std::min(ecran_->MenuCharge->sizeHint().width(), Zem32::LargeurEcranMin - 24));
  EXPECT_LE(ecran_->minimumWidth(), Zem32::LargeurEcranMin);
  EXPECT_LE(ecran_->minimumHeight(), Zem32::HauteurEcranMin);
  EXPECT_GT(ecran_->minimumHeight(), 300);
  EXPECT_FALSE(ecran_->windowIcon().isNull());
}

TEST_F(Menus, ARecentBaseThatIsGoneIsReportedAndNothingOpens) {
  Registre::MemoriserBaseRecente(dossier_.fichier("Disparue.ZEM"));
  reponses_->Repondre(mrOk);
  Fiche()->RechargerBaseNumeroClick(1);
  ASSERT_EQ(reponses_->MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_->MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicMenusBasePasAccessible"));
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
}

// The open dialog starts on the most recent base, or on no name once that
// base is gone; given up, nothing else happens.
TEST_F(Menus, TheOpenDialogStartsOnTheMostRecentBaseWhileItExists) {
  const std::string recente = dossier_.fichier("Recente.ZEM");
  std::vector<std::string> noms;
  WinFichier::Services.ChoisirFichier = [&](const WinFichier::TDialogueFichier&, std::string& nom) {
    noms.push_back(nom);
    return false;
  };
  Registre::MemoriserBaseRecente(recente);
  Item("Chargerunebase1")->trigger();
  std::ofstream(dossier_.chemin() / "Recente.ZEM") << "ZEM";
  Item("Chargerunebase1")->trigger();
  EXPECT_EQ(noms, (std::vector<std::string>{"", recente}));
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_TRUE(ecran_->Logo()->PanelLogo->isVisible());
}

// The life of a base from the menus, as a user goes through it.
TEST_F(Menus, ABaseIsCreatedSavedClosedReopenedAndSavedUnderAnotherName) {
  EXPECT_EQ(ecran_->Caption(), "ZEM");
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  const std::string base = dossier_.fichier("Lycee.ZEM");
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_EQ(NetBases::FichierCourant, base);
  EXPECT_TRUE(ecran_->MenuCharge->isVisibleTo(ecran_));
  EXPECT_FALSE(ecran_->MenuDebut->isVisibleTo(ecran_));
  TApplicationQt::TourInactif();
  EXPECT_EQ(ecran_->Caption(), "ZEM - " + base);
  EXPECT_EQ(DepuisQString(Item("CmdAProposDeLaBase")->text()), "A propos de la base Lycee.ZEM");

  // Saved from the menu, then closed.
  Item("CmdEnregistrer")->trigger();
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(0));
  Fiche()->CmdFermerBaseClick(nullptr);
  ASSERT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
  TApplicationQt::TourInactif();
  EXPECT_EQ(ecran_->Caption(), "ZEM");
  EXPECT_TRUE(ecran_->MenuDebut->isVisibleTo(ecran_));

  // Reopened from the recent bases of the bar without base.
  QMenu* recentes = Item("RouvrirUneBaseDebut")->menu();
  ASSERT_NE(recentes, nullptr);
  QAction* premiere = nullptr;
  for (QAction* a : recentes->actions())
    if (a->isVisible() && XeReouvertureBases::NumeroBase(a) == 1) premiere = a;
  ASSERT_NE(premiere, nullptr);
  EXPECT_TRUE(premiere->text().contains(QStringLiteral("Lycee.ZEM")));
  premiere->trigger();
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_EQ(NetBases::FichierCourant, base);

  // Saved under another name: the new file is the base, and the first recent one.
  choix_ = {"Lycee2.ZEM"};
  Item("CmdEnregistrerSous")->trigger();
  const std::string autre = dossier_.fichier("Lycee2.ZEM");
  EXPECT_EQ(NetBases::FichierCourant, autre);
  EXPECT_TRUE(FIO::EntreeExiste(autre));
  EXPECT_TRUE(FIO::EntreeExiste(base));
  EXPECT_EQ(Registre::LireBaseRecente(1), autre);
  TApplicationQt::TourInactif();
  EXPECT_EQ(ecran_->Caption(), "ZEM - " + autre);
  // In consultation the caption says so.
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  ecran_->ActualiserTitre();
  EXPECT_EQ(ecran_->Caption(), "ZEM - " + autre + " (consultation)");
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
}

// The merge item asks for a base file and merges it into the open base; the
// open base's own file is refused with a message.
TEST_F(Menus, TheMergeItemChoosesAFileAndRefusesTheOpenBaseItself) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  Item("CmdEnregistrer")->trigger();
  ASSERT_TRUE(Item("CmdFusionnerAvec")->isEnabled());
  const std::size_t avant = reponses_->MessagesAffiches().size();
  choix_ = {"Lycee.ZEM"};
  reponses_->Repondre(mrOk);
  Item("CmdFusionnerAvec")->trigger();
  EXPECT_TRUE(choix_.empty());
  const auto messages = reponses_->MessagesAffiches();
  ASSERT_EQ(messages.size(), avant + 1);
  EXPECT_EQ(messages.back().Texte, Traduction::Traduire("WinFusionImpossibleAvecElleMeme"));
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(0));

  // Another file merged: the course list is shown afterwards, and the file
  // is the most recent base.
  const std::string autre = dossier_.fichier("Autre.ZEM");
  std::filesystem::copy_file(PagesDeCode::AnsiVersUtf8(dossier_.fichier("Lycee.ZEM")),
                             PagesDeCode::AnsiVersUtf8(autre));
  TGarde<decltype(WinFusion::Dialogues.AfficherRapport)> sansRapport(
      WinFusion::Dialogues.AfficherRapport, nullptr);
  TGarde<decltype(WinFusion::Dialogues.ChoisirOptions)> sansOptions(
      WinFusion::Dialogues.ChoisirOptions, [](const TChoixFusion&, TDonneesFusion&) { return true; });
  choix_ = {"Autre.ZEM"};
  Item("CmdFusionnerAvec")->trigger();
  EXPECT_TRUE(choix_.empty());
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
  EXPECT_EQ(Registre::LireBaseRecente(1), autre);
  ASSERT_NE(TApplicationZem::Instance(), nullptr);
  EXPECT_TRUE(TApplicationZem::Instance()->AffichageCourantEst("ZEM", "COURS", "LISTE"));
}

}  // namespace
}  // namespace zem

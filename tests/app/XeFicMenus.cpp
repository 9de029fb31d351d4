// The main menu: its two bars item by item, the enabling of the commands
// built, the deferred command, the queue of forms to free, the shortcuts, the
// automatic-save delay, the main window's caption and smallest size, and a
// base taken through its life from the menus: created, saved, closed,
// reopened from the recent bases, saved under another name.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QThread>
#include <QTreeView>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "Affichages.h"
#include "ProgrammeDeTest.h"
#include "app/ApplicationQt.h"
#include "app/EcranPri.h"
#include "app/Ficlogo.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "app/noyau/Zem32.h"
#include "framework/FIO.h"
#include "framework/Garde.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/FicPrCPl.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/ZemTimer.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "solver/placement/poids/FicPoidsMa.h"
#include "ui/store/FicDialoguesFichier.h"
#include "ui/store/FicParametresGrille.h"
#include "store/ModesConsultation.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "store/WinFusion.h"
#include "model/relations/WinConformiteBase.h"
#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/FicMenus.h"
#include "ui/menu/FicNombreBases.h"
#include "ui/menu/WinCommandesServices.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeMenus.h"

namespace zem {
namespace {

int TagDe(const QAction* a) { return a->property("Tag").toInt(); }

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
// whether it is shown; the items of a menu in their order (UTF-8).
void Decrire(const std::string& barre, const std::string& chemin, const QList<QAction*>& actions,
             std::vector<std::string>& lignes) {
  for (const QAction* a : actions) {
    if (a->objectName().isEmpty()) continue;  // the reopen menus' items
    const std::string nom = DepuisQString(a->objectName());
    const std::string c = chemin.empty() ? nom : chemin + "/" + nom;
    const std::string texte = a->isSeparator() ? "-" : DepuisQString(a->text());
    lignes.push_back(PagesDeCode::AnsiVersUtf8(
        barre + "|" + c + "|" + texte + "|" +
        DepuisQString(a->shortcut().toString(QKeySequence::PortableText)) + "|" +
        (a->isVisible() ? "visible" : "hidden")));
    if (a->menu()) Decrire(barre, c, a->menu()->actions(), lignes);
  }
}

// The items a user sees: shown, in shown menus.
void Visibles(const QList<QAction*>& actions, std::vector<QAction*>& visibles) {
  for (QAction* a : actions) {
    if (!a->isVisible()) continue;
    visibles.push_back(a);
    if (a->menu()) Visibles(a->menu()->actions(), visibles);
  }
}

// The height a menu needs in one column: its shown items and its frame.
int HauteurEnUneColonne(QMenu* menu) {
  menu->ensurePolished();
  int hauteur = 0;
  for (QAction* a : menu->actions())
    if (a->isVisible()) hauteur += menu->actionGeometry(a).height();
  const QMargins marges = menu->contentsMargins();
  const int cadre = menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu);
  const int bord = menu->style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, menu);
  return hauteur + marges.top() + marges.bottom() + 2 * (cadre + bord);
}

// The bars as the user sees them: without a base, then with a new base on
// its first display.
TEST_F(Menus, BothBarsHoldEveryItemWithItsCaptionAndShortcut) {
  std::vector<std::string> lignes;
  Decrire("Debut", {}, ecran_->MenuDebut->actions(), lignes);
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  TApplicationQt::TourInactif();
  Decrire("Charge", {}, ecran_->MenuCharge->actions(), lignes);
  const char* source = std::getenv("ZEM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::filesystem::path fichier =
      std::filesystem::path(source) / "tests/app/MenusAttendus.txt";
  // ZEM_MENUS_ATTENDUS=ecrire writes the file from what the program shows.
  if (const char* e = std::getenv("ZEM_MENUS_ATTENDUS"); e && std::string(e) == "ecrire") {
    std::ofstream out(fichier);
    for (const std::string& l : lignes) out << l << "\n";
  }
  std::ifstream in(fichier);
  ASSERT_TRUE(in);
  std::vector<std::string> attendues;
  for (std::string ligne; std::getline(in, ligne);) attendues.push_back(ligne);
  EXPECT_EQ(lignes.size(), attendues.size());
  for (std::size_t i = 0; i < std::min(lignes.size(), attendues.size()); ++i)
    EXPECT_EQ(lignes[i], attendues[i]) << i;
}

// A display form standing for one not built yet: its menus' flags are those
// the test sets.
class FicheVide : public IFicheAffichage {
 public:
  const char* ClasseFiche() const override { return "FicheVide"; }
  void DefinirEmplacement(const TypeTailleAffichage&, const TRectAffichage&) override {}
  void Entrer() override {}
  void Sortir() override {}
  void Actualiser(std::int32_t) override {}
  bool EstVisible() override { return true; }
  void Attacher(QWidget*) override {}
  void Detacher() override {}
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return 0; }
  bool AvecBarrePeriodes() override { return true; }
};

// Over every display, as it is shown alone, with its timetable or planning
// shown, with a selection in every list, and in consultation: no internal
// caption is shown, no two items the user sees on the bar share a
// shortcut, the Edit menu fits the smallest screen the program accepts, and
// an item whose command is not built stays disabled.
TEST_F(Menus, EveryDisplayGivesMenusThatAUserCanUse) {
  for (const auto& [chemin, type] : tests::Affichages()) {
    std::string g, o, a;
    TGroupesDeTravail::DecouperChemin(chemin, g, o, a);
    WinArborescenceZEM::EnregistrerFiche(g, o, a, {"FicheVide", [] { return new FicheVide; }});
  }
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  // The new base has no students: the meetings' work group would stay
  // closed; its displays' menus are visited all the same.
  const auto gestion = WinArborescenceZEM::Services.GestionRencontresPossible;
  WinArborescenceZEM::Services.GestionRencontresPossible = [] { return true; };
  struct TRetour {
    std::function<bool()> g;
    ~TRetour() { WinArborescenceZEM::Services.GestionRencontresPossible = g; }
  } retour{gestion};
  // Nor GEP data: the GEP work group would refuse to open; a date of GEP
  // files lets its displays' menus be visited.
  ASSERT_TRUE(WinEtablissement::ModifierDateFichiersGEPEtablissement(
      WinEtablissement::NumeroEtablissementPrincipal(), EncodeDate(2026, 3, 15)));
  const std::vector<std::string> internes = {"----- RESSOURCES2 -----", "GrilleStandard"};
  QMenu* editer = Item("Editer1")->menu();
  int hauteurMax = 0;
  std::string plusHaut;
  int affichages = 0;
  std::set<std::string> cles;
  for (const auto& [chemin, type] : tests::Affichages()) {
    for (int variante = 0; variante < 4; ++variante) {
      WinAffichage::EtatAffichages = {};
      WinAffichage::SelectionCours = {};
      WinFichier::ModeAccesBase =
          variante == 3 ? WinFichier::ModeConsultation : WinFichier::ModeModification;
      // The consultation of the last variant has no right to print.
      ModesConsultation::FonctionnalitesSession.Impression = variante == 3 ? 0 : 1;
      if (variante >= 1) {
        WinAffichage::EtatAffichages.GrilleZoom = type == "AffichageEmploiDuTemps";
        WinAffichage::EtatAffichages.Planning = type == "AffichagePlanning";
        WinAffichage::EtatAffichages.CoursRessource = chemin.ends_with(".COURS");
      }
      for (std::uint32_t k = 1; k < NombreGenresListes; ++k) {
        TListeNumeros& s = WinAffichage::InfosListe(k).Selection;
        Traces::ViderListe(s);
        if (variante >= 2) Traces::AjouterEnFin(1, s);
      }
      WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
      if (variante >= 2)
        WinRubri::AjouterCoursASelection(1, false, WinRubri::SelectionCourante(),
                                         WinDomaine::AnneeComplete);
      if (!TApplicationZem::Instance()->AfficherChemin(chemin, 0)) continue;
      if (variante == 0) ++affichages;
      TApplicationQt::TourInactif();
      const std::string cas = chemin + " variante " + std::to_string(variante);
      SCOPED_TRACE(cas);
      std::vector<QAction*> visibles;
      Visibles(ecran_->MenuCharge->actions(), visibles);
      std::map<std::string, std::string> raccourcis;
      for (const QAction* v : visibles) {
        const std::string texte = DepuisQString(v->text());
        const std::string nom = DepuisQString(v->objectName());
        EXPECT_TRUE(std::find(internes.begin(), internes.end(), texte) == internes.end()) << nom;
        EXPECT_FALSE(texte.ends_with(" 2")) << nom << " " << texte;
        const std::string r = DepuisQString(v->shortcut().toString(QKeySequence::PortableText));
        // Ctrl+? is the shortcut no key gives.
        if (r.empty() || r == "Ctrl+?") continue;
        const auto [it, nouveau] = raccourcis.emplace(r, nom);
        EXPECT_TRUE(nouveau) << r << ": " << it->second << " and " << nom;
      }
      // Every menu of the bar but the help's "?" opens with Alt and a letter
      // of its own.
      std::map<std::string, std::string> lettres;
      for (const QAction* m : ecran_->MenuCharge->actions()) {
        if (!m->isVisible() || m->text() == QStringLiteral("?")) continue;
        const std::string nom = DepuisQString(m->objectName());
        const std::string alt =
            DepuisQString(QKeySequence::mnemonic(m->text()).toString(QKeySequence::PortableText));
        EXPECT_FALSE(alt.empty()) << nom;
        if (alt.empty()) continue;
        const auto [it, nouveau] = lettres.emplace(alt, nom);
        EXPECT_TRUE(nouveau) << alt << ": " << it->second << " and " << nom;
      }
      // Every caption and shortcut the rules give comes from a French text.
      for (const auto& [nom, etat] : Fiche()->Etats().Elements()) {
        if (etat.Legende && !etat.Legende->Cle.empty()) cles.emplace(etat.Legende->Cle);
        if (etat.Raccourci && !etat.Raccourci->Cle.empty()) cles.emplace(etat.Raccourci->Cle);
        if (etat.SousElements)
          for (const TSousElementMenu& sous : *etat.SousElements)
            if (!sous.Legende.Cle.empty()) cles.emplace(sous.Legende.Cle);
      }
      // Ctrl+I exactly where the print registry holds the display's entry.
      const TDefinitionImpression* impression = WinImpression::Definition();
      ASSERT_NE(impression, nullptr);
      EXPECT_EQ(Item("CmdImprimer1")->isEnabled(),
                variante != 3 && impression->Entree(chemin) != nullptr);
      const int hauteur = HauteurEnUneColonne(editer);
      if (hauteur > hauteurMax) {
        hauteurMax = hauteur;
        plusHaut = cas;
      }
      EXPECT_LE(hauteur, Zem32::HauteurEcranMin);
      for (TXeMainMenu* barre : {ecran_->MenuCharge, ecran_->MenuDebut})
        for (QAction* action : barre->findChildren<QAction*>()) {
          const std::string gestionnaire = Fiche()->GestionnaireDe(action);
          if (!gestionnaire.empty() && !TFicheMenus::GestionnaireConstruit(gestionnaire) &&
              !action->menu()) {
            EXPECT_FALSE(action->isEnabled()) << DepuisQString(action->objectName());
          }
        }
    }
  }
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  ModesConsultation::ReinitialiserFonctionnalitesSession();
  WinAffichage::EtatAffichages = {};
  WinAffichage::SelectionCours = {};
  WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  EXPECT_GT(affichages, 60);
  for (const std::string& cle : cles) EXPECT_FALSE(Traduction::TexteFrancais(cle).empty()) << cle;
  std::cout << "The Edit menu at its highest: " << hauteurMax << " pixels (" << plusHaut << ")\n";
}

// The commands that are built are enabled as the rules say: saving a base
// only once it holds changes.
TEST_F(Menus, TheBuiltCommandsAreEnabledAsTheRulesSay) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  TApplicationQt::TourInactif();
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
  EXPECT_TRUE(Item("CmdEnregistrer")->isEnabled());
  Item("CmdEnregistrer")->trigger();
  TApplicationQt::TourInactif();
  EXPECT_FALSE(Item("CmdEnregistrer")->isEnabled());
  EXPECT_TRUE(Item("CmdEnregistrerSous")->isEnabled());
  EXPECT_TRUE(Item("CmdFusionnerAvec")->isEnabled());
  // Whatever their command, the menus open.
  EXPECT_TRUE(Item("FileMenu")->isEnabled());
  EXPECT_TRUE(Item("Editer1")->isEnabled());
}

// The consultation modes are given from the Options menu: a new base has
// none, and the item is there to define the first one; a base open in
// consultation offers it no more.
TEST_F(Menus, TheConsultationModesItemIsOfferedBeforeAnyModeExists) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  TApplicationQt::TourInactif();
  ASSERT_FALSE(ModesConsultation::ExisteModeDefini());
  for (const bool consultation : {false, true}) {
    SCOPED_TRACE(consultation ? "consultation" : "modification");
    WinFichier::ModeAccesBase =
        consultation ? WinFichier::ModeConsultation : WinFichier::ModeModification;
    FicMenus::FicheMenus()->MettreAJourMenus();
    EXPECT_EQ(Item("CmdModeConsult")->isVisible(), !consultation);
    EXPECT_EQ(Item("CmdModeConsult")->isEnabled(), !consultation);
    EXPECT_EQ(Item("TraitModeConsult")->isVisible(), !consultation);
  }
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
}

// The letter templates' item shows its option by its check mark, both back
// after two clicks; a language item switched to the running language leaves
// it checked, and the base checker's item turns the switch off and on.
TEST_F(Menus, TheOptionsSwitchesFollowTheirItems) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  TApplicationQt::TourInactif();
  QAction* lettres = Item("Lettrestypespardefautmodifiables");
  ASSERT_TRUE(lettres->isEnabled());
  for (const bool attendu : {true, false}) {
    lettres->trigger();
    EXPECT_EQ(WinCommandesServices::LettresTypesParDefautModifiables, attendu);
    EXPECT_EQ(lettres->isChecked(), attendu);
  }
  QAction* verificateur = Item("CmdVerificateurDeBaseActif");
  verificateur->setVisible(true);
  for (const bool attendu : {false, true}) {
    verificateur->trigger();
    EXPECT_EQ(WinConformiteBase::VerificateurDeBaseActif, attendu);
  }
  Item("CmdLangueFrancaisFrance")->trigger();
  EXPECT_TRUE(Item("CmdLangueFrancaisFrance")->isChecked());
  EXPECT_FALSE(Item("CmdLangueItalienItalie")->isChecked());
}

// A settings item opens the settings window on its group and tab; the
// printed-times item opens the hours page on the printed times.
TEST_F(Menus, TheSettingsItemsOpenTheWindowOnTheirTab) {
  // The hours page remembers the user's last choice of hours for the run: a
  // test that opened it before must not decide what this one reads.
  FicParametreEtablissementHoraires::HorairesImprimees = false;
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  TApplicationQt::TourInactif();
  struct Cas {
    const char* Element;
    const char* Onglet;
  };
  for (const Cas& c : {Cas{"CmdPeriodes", "PERIODES"}, Cas{"CmdCalendrier", "ANNEESCO"},
                       Cas{"CmdPlacement", "PLACCOURS"}, Cas{"CmdPreferenceCouleurs", "COULEURS"},
                       Cas{"CmdHorairesImpression", "HORAIRES"}}) {
    ASSERT_TRUE(Item(c.Element)->isEnabled()) << c.Element;
    std::string onglet;
    bool imprimees = false;
    QTimer::singleShot(0, [&] {
      TFicheParametresPrincipale* f = FicParametre::FicheParametresPrincipale;
      ASSERT_NE(f, nullptr);
      onglet = f->OngletCourant() ? f->OngletCourant()->Code : "";
      imprimees = FicParametreEtablissementHoraires::HorairesImprimees;
      f->BtnFermer->click();
    });
    Item(c.Element)->trigger();
    EXPECT_EQ(onglet, c.Onglet) << c.Element;
    EXPECT_EQ(imprimees, std::string_view(c.Element) == "CmdHorairesImpression") << c.Element;
    EXPECT_EQ(FicParametre::FicheParametresPrincipale, nullptr);
  }
}

// The exchanges of a base of several establishments are made per
// establishment: their items are built when the establishments change, and
// only then, so that a pass never frees a menu the user has open.
TEST_F(Menus, TheEstablishmentItemsAreBuiltAgainOnlyWhenTheEstablishmentsChange) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  QAction* tamrel = Item("CmdPreparerBasePourTamrel");
  TApplicationQt::TourInactif();
  EXPECT_EQ(tamrel->menu(), nullptr);
  std::uint32_t dernier = 0;
  for (const auto& [nom, numero] :
       {std::pair{"Collège Victor Hugo", "0690001B"}, std::pair{"Lycée Pasteur", "0690002C"}}) {
    ASSERT_TRUE(WinEtablissement::CreerEtablissement(WinEtablissement::RangSupplementaire));
    ASSERT_TRUE(WinEtablissement::ModifierNumeroRNEEtablissementCourant(numero));
    ASSERT_TRUE(WinEtablissement::ModifierNomEtablissementCourant(nom));
    dernier = WinEtablissement::Unite().NumeroCourant();
  }
  TApplicationQt::TourInactif();
  QPointer<QMenu> menu = tamrel->menu();
  ASSERT_NE(menu, nullptr);
  std::vector<std::pair<std::string, int>> sous;
  for (const QAction* a : menu->actions()) sous.emplace_back(DepuisQString(a->text()), TagDe(a));
  ASSERT_EQ(sous.size(), 4u);
  EXPECT_NE(sous[0].first.find("Lycée Jean Moulin"), std::string::npos);
  EXPECT_EQ(sous[3], (std::pair<std::string, int>{"Tous les établissements", -1}));
  // Open, through passes where nothing changes: the same menu and items.
  menu->popup(QPoint(10, 10));
  QPointer<QAction> premier = menu->actions().front();
  for (int i = 0; i < 3; ++i) TApplicationQt::TourInactif();
  EXPECT_EQ(tamrel->menu(), menu.data());
  EXPECT_FALSE(premier.isNull());
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  // A new name: built again.
  ASSERT_TRUE(WinEtablissement::AllerALEtablissement(dernier));
  ASSERT_TRUE(WinEtablissement::ModifierNomEtablissementCourant("Lycée Curie"));
  TApplicationQt::TourInactif();
  ASSERT_NE(tamrel->menu(), nullptr);
  bool curie = false;
  for (const QAction* a : tamrel->menu()->actions())
    curie = curie || DepuisQString(a->text()).find("Lycée Curie") != std::string::npos;
  EXPECT_TRUE(curie);
}

// The clipboard is read when it changes; the import of the clipboard is
// offered while it holds text.
TEST_F(Menus, TheClipboardImportFollowsTheClipboardAsItChanges) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  QClipboard* pressePapier = QGuiApplication::clipboard();
  pressePapier->clear();
  EXPECT_FALSE(Fiche()->PressePapierTexte());
  TApplicationQt::TourInactif();
  const auto decision = [this] {
    return Fiche()->Etats().Trouver("CmdImporterPressePapier")->Actif.value_or(false);
  };
  EXPECT_FALSE(decision());
  pressePapier->setText(QStringLiteral("Nom;Prénom"));
  EXPECT_TRUE(Fiche()->PressePapierTexte());
  TApplicationQt::TourInactif();
  EXPECT_TRUE(decision());
  // Its command is built: the item follows the decision.
  EXPECT_TRUE(Item("CmdImporterPressePapier")->isEnabled());
  pressePapier->clear();
  TApplicationQt::TourInactif();
  EXPECT_FALSE(decision());
  EXPECT_FALSE(Item("CmdImporterPressePapier")->isEnabled());
}

// The Calculation menu is decided from the Locks menu of the same pass: one
// pass after a change gives what two give.
TEST_F(Menus, OnePassDecidesTheCalculationMenuFromTheLocksOfTheSamePass) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherChemin("CONS.CONS.LISTE", 0));
  // The councils list tells whether a council is selected.
  bool& conseils = WinAffichage::EtatAffichages.ConseilsSelectionnes;
  conseils = false;
  TApplicationQt::TourInactif();
  TApplicationQt::TourInactif();
  EXPECT_FALSE(Item("Placement")->isEnabled());
  // A council selected: it may be unplaced, from the Calculation menu.
  conseils = true;
  TApplicationQt::TourInactif();
  const bool unePasse = Item("Placement")->isEnabled();
  TApplicationQt::TourInactif();
  EXPECT_TRUE(unePasse);
  EXPECT_EQ(Item("Placement")->isEnabled(), unePasse);
  conseils = false;
  TApplicationQt::TourInactif();
  EXPECT_FALSE(Item("Placement")->isEnabled());
}

// A mail-merge action of a display, available or not.
class ActionDeTest : public IActionPublipostage {
 public:
  explicit ActionDeTest(bool disponible) : disponible_(disponible) {}
  bool Disponible() override { return disponible_; }
  void Lancer() override {}

 private:
  bool disponible_;
};

// The letters and SMS buttons are always shown, enabled when the display
// offers its action; the work groups are chosen only with a base open; the
// menus know whether the display lists resources.
TEST_F(Menus, TheToolbarAndTheResourceListFlagFollowTheDisplay) {
  TApplicationQt::TourInactif();
  EXPECT_FALSE(ecran_->ControleGroupes->isEnabled());
  EXPECT_FALSE(ecran_->BtnCourrier->isHidden());
  EXPECT_FALSE(ecran_->BtnCourrier->isEnabled());
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  TApplicationQt::TourInactif();
  EXPECT_TRUE(ecran_->ControleGroupes->isEnabled());
  EXPECT_FALSE(FicMenus::ListeRessourceCourante);  // the subjects
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherChemin("ZEM.PROF.LISTE", 0));
  TCompositionAffichage* composition = WinAffichage::CompositionCourante();
  ASSERT_NE(composition, nullptr);
  composition->Courrier = std::make_unique<ActionDeTest>(true);
  composition->SMS = std::make_unique<ActionDeTest>(false);
  TApplicationQt::TourInactif();
  EXPECT_TRUE(FicMenus::ListeRessourceCourante);
  EXPECT_TRUE(ecran_->BtnCourrier->isEnabled());
  EXPECT_FALSE(ecran_->BtnSMS->isEnabled());
  EXPECT_FALSE(ecran_->BtnSMS->isHidden());
}

// "Tout sélectionner sur la liste" over the pedagogical weights selects
// every class, and is disabled once no class is left out; the delete item,
// whose subjects list is not built, stays disabled.
TEST_F(Menus, TheSelectAllItemSelectsEveryClassOfTheWeightsDisplay) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  for (const char* nom : {"6A", "6B", "5A"}) ASSERT_TRUE(WinClasse::CreerClasse(nom));
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherChemin("ZEM.MAT.POIDS", 0));
  TApplicationQt::TourInactif();
  TFichePoidsMatieres* poids = FicPoidsMa::FichePoidsMatieres;
  ASSERT_NE(poids, nullptr);
  ASSERT_NE(poids->Donnees(), nullptr);
  ASSERT_EQ(poids->Donnees()->Classes().size(), 3u);
  EXPECT_TRUE(poids->Donnees()->ClassesChoisies.empty());
  QAction* tout = Item("CmdToutSelectionner");
  EXPECT_TRUE(tout->isVisible());
  EXPECT_TRUE(tout->isEnabled());
  EXPECT_FALSE(Item("CmdSupprimerSelection")->isEnabled());
  tout->trigger();
  EXPECT_EQ(poids->Donnees()->ClassesChoisies.size(), 3u);
  EXPECT_EQ(poids->ListePoMaClasses->NombreLignesSelectionnees(), 3);
  EXPECT_TRUE(poids->PanelListePoidsMatieres->isVisibleTo(poids));
  TApplicationQt::TourInactif();
  EXPECT_FALSE(tout->isEnabled());
  // One class left out again: the item serves again.
  poids->ListePoMaClasses->ViderSelection();
  poids->ListePoMaClasses->SelectionnerLigne(1);
  poids->ListePoMaClassesSurSelection();
  TApplicationQt::TourInactif();
  EXPECT_TRUE(tout->isEnabled());
}

// "Tout sélectionner sur la liste" over a resource list gives the focus
// back to the list, so that the keys the user types next go to it.
TEST_F(Menus, TheSelectAllItemGivesTheFocusBackToTheList) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  for (const char* nom : {"6A", "6B"}) ASSERT_TRUE(WinClasse::CreerClasse(nom));
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherChemin("ZEM.CLA.LISTE", 0));
  TApplicationQt::TourInactif();
  const std::uint8_t genre = WinAffichage::GenreListeCourante();
  ASSERT_LT(genre, NombreGenresListes);
  ASSERT_TRUE(WinAffichage::InfosListes()[genre].Liste);
  TXeSkinListe* skin = WinAffichage::InfosListes()[genre].Liste->RecupereListe();
  ASSERT_NE(skin, nullptr);
  QWidget* liste = skin->ListeInterne();
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(liste->isVisible());
  ecran_->ControleGroupes->setFocus();
  ASSERT_NE(liste->window()->focusWidget(), liste);
  QAction* tout = Item("CmdToutSelectionner");
  ASSERT_TRUE(tout->isEnabled());
  tout->trigger();
  EXPECT_EQ(liste->window()->focusWidget(), liste);
  // While the list has the focus, Ctrl+V imports the clipboard.
  liste->window()->activateWindow();
  liste->setFocus();
  TApplicationQt::TourInactif();
  if (liste->hasFocus()) {
    EXPECT_EQ(Item("CmdImporterPressePapier")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
  }
  ecran_->ControleGroupes->setFocus();
  TApplicationQt::TourInactif();
  EXPECT_NE(Item("CmdImporterPressePapier")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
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
  FicMenus::Services.SelectionVisible = [&] { return selection; };
  FicMenus::Services.MasquerSelection = [&] {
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
  FicMenus::Services.SelectionVisible = nullptr;
  FicMenus::Services.MasquerSelection = nullptr;
}

// A date changed in a modal print window while the selection pop-up of the
// main window was open waits for the pop-up to close and is then replayed in
// that window's own loop; a main-menu command waits for the window to close.
TEST_F(Menus, ADialogsDateChangeIsDeferredAndReplayedInsideTheDialog) {
  ASSERT_TRUE(FicPrCPl::Services.DiffererDate);
  bool selection = true;
  FicMenus::Services.SelectionVisible = [&] { return selection; };
  FicMenus::Services.MasquerSelection = [&] { selection = false; };
  QDialog dialogue;
  dialogue.setWindowModality(Qt::ApplicationModal);
  auto* edition = new QLineEdit(&dialogue);
  dialogue.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialogue);
  int rejouees = 0;
  EXPECT_TRUE(FicPrCPl::Services.DiffererDate([&] { ++rejouees; }, edition));
  EXPECT_FALSE(selection) << "the pop-up is hidden";
  EXPECT_EQ(rejouees, 0);
  // The same edit changed again while the pop-up is back: one change waits, the last.
  selection = true;
  EXPECT_TRUE(FicPrCPl::Services.DiffererDate([&] { rejouees += 10; }, edition));
  TApplicationQt::TourInactif();
  EXPECT_EQ(rejouees, 10);
  EXPECT_FALSE(FicMenus::CommandeDifferee.Assigne());
  // Nothing in progress: the change applies at once, a waiting one of the
  // same edit forgotten.
  selection = true;
  EXPECT_TRUE(FicPrCPl::Services.DiffererDate([&] { rejouees += 100; }, edition));
  selection = false;
  EXPECT_FALSE(FicPrCPl::Services.DiffererDate([&] { ++rejouees; }, edition));
  EXPECT_FALSE(FicMenus::CommandeDifferee.Assigne());
  TApplicationQt::TourInactif();
  EXPECT_EQ(rejouees, 10);

  // A command of the main menu deferred while the dialog is shown waits.
  selection = true;
  Item("Chargerunebase1")->trigger();
  ASSERT_TRUE(FicMenus::CommandeDifferee.Assigne());
  selection = false;
  TApplicationQt::TourInactif();
  EXPECT_TRUE(FicMenus::CommandeDifferee.Assigne()) << "not inside another window's loop";
  EXPECT_TRUE(dialogues_.empty());
  dialogue.hide();
  FicMenus::CommandeDifferee = {};
  FicMenus::EmetteurCommandeDifferee = nullptr;
  FicMenus::Services.SelectionVisible = nullptr;
  FicMenus::Services.MasquerSelection = nullptr;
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

// Quitting with changes not saved asks whether to save them, as opening
// another base does; Annuler keeps the program open, whether the menu's
// "Quitter" (Ctrl+Q) or the window's close box quits. A new base whose
// establishment was just entered holds changes.
TEST_F(Menus, QuittingOffersToSaveTheChangesAndAnnulerKeepsTheProgramOpen) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
  EXPECT_EQ(Item("CmdQuitter")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  const std::string base = dossier_.fichier("Lycee.ZEM");
  const auto octets = [&] {
    std::ifstream f(base, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string avant = octets();
  const std::pair<const char*, std::function<void()>> facons[] = {
      {"Quitter", [&] { Item("CmdQuitter")->trigger(); }},
      {"close box", [&] { ecran_->close(); }},
  };
  for (const auto& [nom, quitter] : facons) {
    SCOPED_TRACE(nom);
    const std::size_t messages = reponses_->MessagesAffiches().size();
    reponses_->Repondre(mrCancel);
    quitter();
    const auto affiches = reponses_->MessagesAffiches();
    ASSERT_EQ(affiches.size(), messages + 1);
    EXPECT_EQ(affiches.back().Texte, "Voulez-vous enregistrer les modifications de la base ?");
    EXPECT_EQ(affiches.back().Boutons, (1u << mdbYes) | (1u << mdbNo) | (1u << mdbCancel));
    EXPECT_TRUE(ecran_->isVisible());
    EXPECT_FALSE(TApplicationZem::Instance()->Termine());
    EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
    EXPECT_EQ(octets(), avant);
  }
  // Oui: the base saved, the program ends.
  reponses_->Repondre(mrYes);
  Item("CmdQuitter")->trigger();
  EXPECT_FALSE(ecran_->isVisible());
  EXPECT_TRUE(TApplicationZem::Instance()->Termine());
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseModifiee(0));
  EXPECT_NE(octets(), avant);
}

// "Nouvelle base" offers to save the open base first; the open base stays
// open, as it was, until the new one is made: giving the new base up, at the
// grid or at its name, leaves it open with its changes and its lock.
TEST_F(Menus, ANewBaseGivenUpLeavesTheOpenBaseOpen) {
  choix_ = {"Lycee.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  const std::string base = dossier_.fichier("Lycee.ZEM");
  ASSERT_EQ(NetBases::FichierCourant, base);
  ASSERT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
  const auto ouverte = [&](const char* cas) {
    SCOPED_TRACE(cas);
    EXPECT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
    EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
    EXPECT_EQ(NetBases::FichierCourant, base);
    EXPECT_EQ(MultiFichier::FichiersZEM().NombreFichiers(), 1);
    EXPECT_EQ(WinFichier::LirePosteVerrou(base), WinFichier::NomDuPoste());
    // Its grid, Monday to Friday, 11 sequences of 15 minutes, untouched.
    EXPECT_EQ(WinPreference::InfosBaseCourante().JoursParSemaine, 5);
    EXPECT_EQ(WinPreference::DimensionsGrille(0).PlacesParJour, 44);
    TApplicationQt::TourInactif();
    EXPECT_EQ(ecran_->Caption(), "ZEM - " + base);
    EXPECT_TRUE(ecran_->MenuCharge->isVisibleTo(ecran_));
    EXPECT_FALSE(Logo()->PanelLogo->isVisible());
  };
  // Not saved, then the grid, changed, given up.
  std::size_t messages = reponses_->MessagesAffiches().size();
  reponses_->Repondre(mrNo);
  SurFiche<TFicheParametresGrille>([](TFicheParametresGrille* grille) {
    grille->ListeJoursOuvresMouseDown(4);
    grille->CBSequences->setCurrentIndex(2);
    grille->CancelBtn->click();
  });
  Item("Nouvellebase1")->trigger();
  ASSERT_EQ(reponses_->MessagesAffiches().size(), messages + 1);
  EXPECT_EQ(reponses_->MessagesAffiches().back().Texte,
            "Voulez-vous enregistrer les modifications de la base ?");
  ouverte("grid given up");
  // Valider, the name given up: the grid stays, then is given up.
  reponses_->Repondre(mrNo);
  choix_.clear();
  bool resteOuverte = false;
  SurFiche<TFicheParametresGrille>([&](TFicheParametresGrille* grille) {
    grille->OKBtn->click();
    resteOuverte = grille->isVisible();
    grille->CancelBtn->click();
  });
  dialogues_.clear();
  Item("Nouvellebase1")->trigger();
  EXPECT_TRUE(resteOuverte);
  EXPECT_EQ(dialogues_, std::vector<std::string>{"Enregistrer la nouvelle base sous"});
  ouverte("name given up");
  // Annuler at the question: nothing more is asked.
  reponses_->Repondre(mrCancel);
  dialogues_.clear();
  Item("Nouvellebase1")->trigger();
  EXPECT_TRUE(dialogues_.empty());
  ouverte("cancelled");

  // Made: the open base closed (not saved, as answered), the new one open.
  reponses_->Repondre(mrNo);
  choix_ = {"Autre.ZEM"};
  RemplirNouvelleBase();
  Item("Nouvellebase1")->trigger();
  EXPECT_EQ(NetBases::FichierCourant, dossier_.fichier("Autre.ZEM"));
  EXPECT_EQ(MultiFichier::FichiersZEM().NombreFichiers(), 1);
  EXPECT_EQ(WinFichier::LirePosteVerrou(base), "");
  EXPECT_EQ(Registre::LireBaseRecente(1), dossier_.fichier("Autre.ZEM"));
}

// A merge works on the other base for a while: the caption keeps the open
// base, the other base is not remembered among the recent bases, and the
// merged base holds changes that quitting offers to save.
TEST_F(Menus, AMergeKeepsTheOpenBaseInTheCaptionAndTheRecentBases) {
  for (const char* nom : {"Autre.ZEM", "Lycee.ZEM"}) {
    choix_ = {nom};
    RemplirNouvelleBase();
    Item("Nouvellebase1")->trigger();
    Item("CmdEnregistrer")->trigger();
  }
  const std::string base = dossier_.fichier("Lycee.ZEM");
  const std::string autre = dossier_.fichier("Autre.ZEM");
  ASSERT_EQ(NetBases::FichierCourant, base);
  // Once the other base is read, as the merge goes on: the caption after an
  // idle step, and the first recent base.
  std::vector<std::string> pendant;
  const auto actualiser = WinFichier::Services.ActualiserMenusReouverture;
  WinFichier::Services.ActualiserMenusReouverture = [&] {
    if (actualiser) actualiser();
    if (NetBase::BaseCourante == 0) return;
    TApplicationQt::TourInactif();
    pendant.push_back(ecran_->Caption());
    pendant.push_back(Registre::LireBaseRecente(1));
  };
  int rapports = 0;
  WinFusion::Dialogues.AfficherRapport = [&](const TRapportFusion&) { ++rapports; };
  choix_ = {"Autre.ZEM"};
  dialogues_.clear();
  Item("CmdFusionnerAvec")->trigger();
  // The dialog's title without the item's "&".
  EXPECT_EQ(dialogues_, std::vector<std::string>{"Fusionner avec ..."});
  EXPECT_EQ(pendant, (std::vector<std::string>{"ZEM - " + base, base}));
  EXPECT_EQ(rapports, 1);
  TApplicationQt::TourInactif();
  EXPECT_EQ(ecran_->Caption(), "ZEM - " + base);
  EXPECT_EQ(Registre::LireBaseRecente(1), base);
  EXPECT_EQ(Registre::LireBaseRecente(2), autre);
  EXPECT_EQ(Registre::LireBaseRecente(3), "");
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
  reponses_->Repondre(mrCancel);
  Item("CmdQuitter")->trigger();
  EXPECT_TRUE(ecran_->isVisible());
  EXPECT_EQ(reponses_->MessagesAffiches().back().Texte,
            "Voulez-vous enregistrer les modifications de la base ?");
}

// "Nombre de bases mémorisées..." at the end of the reopen menus sets how
// many recent bases they offer; Annuler changes nothing.
TEST_F(Menus, TheNumberOfRecentBasesIsSetFromTheReopenMenus) {
  for (const char* nom : {"A.ZEM", "B.ZEM", "C.ZEM", "D.ZEM"})
    Registre::MemoriserBaseRecente(dossier_.fichier(nom));
  Fiche()->ActualiserMenusReouverture();
  TApplicationQt::TourInactif();
  QMenu* menu = Item("RouvrirUneBaseDebut")->menu();
  ASSERT_NE(menu, nullptr);
  const auto bases = [menu] {
    int n = 0;
    for (const QAction* a : menu->actions())
      n += a->isVisible() && XeReouvertureBases::NumeroBase(a);
    return n;
  };
  EXPECT_EQ(bases(), 4);
  EXPECT_EQ(DepuisQString(menu->actions().back()->text()), "Nombre de bases mémorisées...");
  SurFiche<TFicheNombreBases>([](TFicheNombreBases* f) {
    EXPECT_EQ(f->Caption(), "Nombre de bases mémorisées");
    EXPECT_EQ(f->EditNombre->value(), 5);
    EXPECT_EQ(f->EditNombre->maximum(), 20);
    f->EditNombre->setValue(2);
    f->BtnValider->click();
  });
  menu->actions().back()->trigger();
  EXPECT_EQ(Registre::NombreBases(), 2);
  EXPECT_EQ(Registre::LireSession("NombreBasesMemorisees"), "2");
  TApplicationQt::TourInactif();
  EXPECT_EQ(bases(), 2);
  SurFiche<TFicheNombreBases>([](TFicheNombreBases* f) {
    EXPECT_EQ(f->EditNombre->value(), 2);
    f->EditNombre->setValue(9);
    f->BtnAnnuler->click();
  });
  menu->actions().back()->trigger();
  EXPECT_EQ(Registre::NombreBases(), 2);
  EXPECT_EQ(Registre::LireSession("NombreBasesMemorisees"), "2");
}

// The toolkit's dialogs speak French from start-up, whatever the machine's
// language: the file dialogs' captions and columns, the sizes and dates of
// the files, a folder's kind; and no column is cut.
TEST_F(Menus, TheToolkitsFileDialogsAreInFrench) {
  namespace fs = std::filesystem;
  const fs::path base = dossier_.chemin() / "College.ZEM";
  std::ofstream(base) << std::string(1843200, 'x');
  fs::create_directory(dossier_.chemin() / "Archives");
  // 5 March 2024, 14:30 local time.
  std::tm t{};
  t.tm_year = 124, t.tm_mon = 2, t.tm_mday = 5, t.tm_hour = 14, t.tm_min = 30, t.tm_isdst = -1;
  const std::time_t quand = std::mktime(&t);
  fs::last_write_time(
      base, fs::file_time_type::clock::now() + std::chrono::seconds(quand - std::time(nullptr)));
  std::vector<std::string> textes;
  std::vector<std::string> ligne;
  std::string dossier;
  std::vector<int> manques;
  tests::SurFenetreModale([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    for (const char* nom : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
      const QLabel* l = d->findChild<QLabel*>(VersQString(nom));
      ASSERT_NE(l, nullptr) << nom;
      textes.push_back(DepuisQString(l->text()));
    }
    QTreeView* vue = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(vue, nullptr);
    const QAbstractItemModel* m = vue->model();
    for (int colonne = 0; colonne < 4; ++colonne)
      textes.push_back(DepuisQString(m->headerData(colonne, Qt::Horizontal).toString()));
    // The folder's files, once the toolkit has listed them.
    const QModelIndex racine = vue->rootIndex();
    for (int essai = 0; essai < 500 && m->rowCount(racine) < 2; ++essai) {
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
    for (int r = 0; r < m->rowCount(racine); ++r) {
      const auto texte = [&](int colonne) {
        return DepuisQString(m->index(r, colonne, racine).data().toString());
      };
      if (texte(0) == "College.ZEM")
        ligne = {texte(1), texte(3)};
      else if (texte(0) == "Archives")
        dossier = texte(2);
    }
    // Every column as wide as its texts.
    d->show();
    QCoreApplication::processEvents();
    const QAbstractItemView* liste = vue;
    for (int colonne = 1; colonne < 4; ++colonne)
      if (vue->columnWidth(colonne) < liste->sizeHintForColumn(colonne)) manques.push_back(colonne);
    d->reject();
  });
  std::string nom;
  EXPECT_FALSE(FicDialoguesFichier::ChoisirFichier(
      {"Ouvrir une base", dossier_.chemin().string(), "Bases (*.ZEM)|*.ZEM", true}, nom));
  EXPECT_EQ(textes, (std::vector<std::string>{
                        "Voir dans :", "&Nom de fichier :", "Fichiers de type :", "Nom", "Taille",
                        "Type", "Dernière modification"}));
  EXPECT_EQ(ligne, (std::vector<std::string>{"1,76 Mio", "05/03/2024 14:30"}));
  EXPECT_EQ(dossier, "Dossier");
  EXPECT_TRUE(manques.empty());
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

  // Another file merged: the course list is shown afterwards, and the open
  // base stays the most recent one.
  const std::string autre = dossier_.fichier("Autre.ZEM");
  std::filesystem::copy_file(PagesDeCode::AnsiVersUtf8(dossier_.fichier("Lycee.ZEM")),
                             PagesDeCode::AnsiVersUtf8(autre));
  TGarde<decltype(WinFusion::Dialogues.AfficherRapport)> sansRapport(
      WinFusion::Dialogues.AfficherRapport, nullptr);
  TGarde<decltype(WinFusion::Dialogues.ChoisirOptions)> sansOptions(
      WinFusion::Dialogues.ChoisirOptions,
      [](const TChoixFusion&, TDonneesFusion&) { return true; });
  choix_ = {"Autre.ZEM"};
  Item("CmdFusionnerAvec")->trigger();
  EXPECT_TRUE(choix_.empty());
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseModifiee(0));
  EXPECT_EQ(Registre::LireBaseRecente(1), dossier_.fichier("Lycee.ZEM"));
  ASSERT_NE(TApplicationZem::Instance(), nullptr);
  EXPECT_TRUE(TApplicationZem::Instance()->AffichageCourantEst("ZEM", "COURS", "LISTE"));
}

}  // namespace
}  // namespace zem

/*
 * Builds the main window's two menu bars from a table of elements, keeps their items in step with
 * the program's state, and runs the commands behind them. A chosen item leads to a method of the
 * form or to a row of the forwarding table, and many of these first ask Differer whether an open
 * entry or pop-up must end before they run. One command at a time can wait that way, held in
 * shared variables. The idle pass recomputes the items' states, applies what changed, frees the
 * queued forms and then replays the waiting command. Initialiser has to run before the form is
 * created, because construction already looks up the translated captions and the defined
 * operations.
 */
#include "ui/menu/FicMenus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "app/Apropos.h"
#include "app/EcranPri.h"
#include "app/FicGlobale.h"
#include "app/Ficlogo.h"
#include "app/noyau/WinAffichage.h"
#include "ui/skin/XeSkinListe.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/councils/ecrans/FicCalCn.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/Zem32Principal.h"
#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/text/FicExpor.h"
#include "exchange/text/FicImpor.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/MethodesChaine.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinFusionBases.h"
#include "model/relations/WinTransfertEtablissement.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinImpression.h"
#include "publish/web/FicHTML.h"
#include "solver/coherence/windows/FicCoherenceBase.h"
#include "solver/control/windows/FicDiagnoBase.h"
#include "solver/control/windows/FicOptim.h"
#include "solver/control/windows/FicSolut.h"
#include "solver/control/windows/FicTrouv.h"
#include "solver/placement/windows/FicCalcu.h"
#include "solver/placement/windows/FicMCalc.h"
#include "solver/placement/windows/FicResCa.h"
#include "ui/store/FicParametresGrille.h"
#include "ui/store/FicRech.h"
#include "ui/store/Ficzip.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinBase.h"
#include "store/WinCompactage.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "framework/controles/Saisies.h"
#include "framework/noyau/VclDialogue.h"
#include "print/framework/FicPrCPl.h"
#include "ui/grids/contraintes/ecrans/FicStand.h"
#include "ui/grids/extraction/FicExtCours.h"
#include "ui/grids/extraction/FicExtRessource.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/grids/planning/FicAffPlanning.h"
#include "ui/lists/WinTri.h"
#include "ui/menu/FicMenusElements.h"
#include "ui/menu/FicNombreBases.h"
#include "ui/menu/WinCommandesListes.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

// Each row pairs a translation key with its French text; Initialiser registers them, and Traduire
// finds them only after that. An ampersand marks the letter underlined in the menu. The first text
// ends with a space on purpose, since the idle pass appends the base's file name directly to it.
const Traduction::TTexte TextesFicMenus[] = {
    {"FicMenusAProposBase", "A propos de la base "},
    {"FicMenusEnregistrezAvantOptimiseur",
     "Enregistrez la base avant de lancer l'optimisation : elle l'enregistre en cours de route."},
    {"FicMenusOptimisationImpossible", "Optimisation impossible"},
    // The captions the menus take by context.
    {"FicMenusActiverICSelection", "Activer pour la &sélection"},
    {"FicMenusActiverICExtraits", "Activer pour les cours &extraits"},
    {"FicMenusActiverICSelectionCours", "Activer pour les cours &sélectionnés"},
    {"FicMenusActiverICSelectionCoursProf", "Activer pour les cours des professeurs sélectionnés"},
    {"FicMenusActiverICSelectionCoursClasse", "Activer pour les cours des classes sélectionnées"},
    {"FicMenusActiverICSelectionCoursGroupe", "Activer pour les cours des groupes sélectionnés"},
    {"FicMenusDeactiverICSelection", "&Désactiver pour la sélection"},
    {"FicMenusDeactiverICExtraits", "Dés&activer pour les cours extraits"},
    {"FicMenusDeactiverICSelectionCours", "&Désactiver pour les cours sélectionnés"},
    {"FicMenusDeactiverICSelectionCoursProf",
     "Désactiver pour les cours des professeurs sélectionnés"},
    {"FicMenusDeactiverICSelectionCoursClasse",
     "Désactiver pour les cours des classes sélectionnées"},
    {"FicMenusDeactiverICSelectionCoursGroupe",
     "Désactiver pour les cours des groupes sélectionnés"},
    {"FicMenusCoursProfesseursSelec", "Les cours des professeurs sélectionnés"},
    {"FicMenusCoursClassesSelec", "Les cours des classes sélectionnées"},
    {"FicMenusCoursGroupesSelec", "Les cours des groupes sélectionnés"},
    {"FicMenusMenuFamille1", "Famille &1"},
    {"FicMenusMenuFamille2", "Famille &2"},
    {"FicMenusMenuFamille3", "Famille &3"},
    {"FicMenusMenuFamille4", "Famille &4"},
    {"FicMenusFamille5", "Famille &5"},
    {"FicMenusFamille6", "Famille &6"},
    {"FicMenusFamille7", "Famille &7"},
    {"FicMenusGrilleStandardClasses", "Grille standard des classes ..."},
    {"FicMenusGrilleStandardProfesseurs", "Grille standard des professeurs ..."},
    {"FicMenusMenuAnneeComplete", "(année complète)"},
    {"FicMenusMenuConseilsExtraits", "Les conseils &extraits"},
    {"FicMenusMenuDupliquer", "&Dupliquer"},
    {"FicMenusMenuDupliquerLesCours", "&Dupliquer les cours sélectionnés"},
    {"FicMenusMenuExtraireConseilSelectionne", "E&xtraire les conseils sélectionnés"},
    {"FicMenusMenuEnleverConseilSelectionne", "Enle&ver les conseils sélectionnés"},
    {"FicMenusMenuEnleverCoursCorrespondants", "En&lever les cours correspondants"},
    {"FicMenusMenuLancerAnalyseurContraintes", "Lancer l'analyseur de contraintes"},
    {"FicMenusMenuModifierDureeSession", "Durée de la session"},
    {"FicMenusMenuPermuterGroupes", "Dupliquer et permuter les groupes"},
    {"FicMenusMenuPermuterGroupesCoursSelecectionne",
     "Dupliquer le cours sélectionné en permutant ses groupes"},
    {"FicMenusMenuPreciserProfesseur", "P&réciser les cours complexes ..."},
    {"FicMenusMenuPreciserProfesseurLesCours", "P&réciser les cours complexes sélectionnés ..."},
    {"FicMenusModifierCoursExtraits", "Modifier les cours extraits"},
    {"FicMenusRencontresProfsSelec", "Les rencontres des professeurs sélectionnés"},
    {"FicMenusRencontresElevesSelec", "Les rencontres des élèves sélectionnés"},
    {"FicMenusSelectionnerTousLesConseils", "&Tout sélectionner les conseils"},
    {"FicMenusSelectionnerTousLesParticipants", "&Tout sélectionner les participants"},
    {"FicMenusToutSelectionnerListe", "&Tout sélectionner sur la liste"},
    {"FicMenusSupprimerMatieres", "&Supprimer les matières"},
    {"FicMenusSupprimerProfesseurs", "&Supprimer les professeurs"},
    {"FicMenusSupprimerclasses", "&Supprimer les classes"},
    {"FicMenusSupprimerclassesetparties", "&Supprimer les classes et les parties"},
    {"FicMenusSupprimerEleves", "&Supprimer les élèves"},
    {"FicMenusSupprimerGroupes", "&Supprimer les groupes"},
    {"FicMenusSupprimerSalles", "&Supprimer les salles"},
    {"FicMenusSupprimerMEF", "&Supprimer les MEF"},
    {"FicMenusSupprimerClassesPrev", "&Supprimer les classes prévisionnelles"},
    {"FicMenusSupprimerSession", "Supprimer la session"},
    {"FicMenusSupprimerRencontres", "Supprimer les rencontres"},
    {"FicMenusSupprimerConseilsSel", "Supprimer les conseils sélectionnés"},
    {"FicMenusAucuneImprimante",
     "Aucune imprimante n'est installée : installez-en une pour imprimer."},
    {"FicMenusBasePasAccessible",
     "Cette base n'est plus accessible : elle a été déplacée, renommée ou supprimée, ou le "
     "dossier qui la contient n'est pas joignable."},
};

using TGestionnaire = void (TFicheMenus::*)(QObject*);

// The handlers built, by the name the items give.
const std::map<std::string, TGestionnaire, std::less<>>& Gestionnaires() {
  // This map is consulted before the forwarding table, so a name found here runs the form's own
  // method even if the table has a row for it. A name spelled differently from the one in the
  // element table is simply not found, and the item then depends on the forwarding table.
  static const std::map<std::string, TGestionnaire, std::less<>> g = {
      {"SortieEditionListe", &TFicheMenus::SortieEditionListe},
      {"CmdChargerBaseClick", &TFicheMenus::CmdChargerBaseClick},
      {"CmdNouvelleBaseClick", &TFicheMenus::CmdNouvelleBaseClick},
      {"CmdEnregistrerClick", &TFicheMenus::CmdEnregistrerClick},
      {"CmdEnregistrerSousClick", &TFicheMenus::CmdEnregistrerSousClick},
      {"CmdQuitterClick", &TFicheMenus::CmdQuitterClick},
      {"RechercherunebaseClick", &TFicheMenus::RechercherunebaseClick},
      {"Enregistrerunearchive1Click", &TFicheMenus::Enregistrerunearchive1Click},
      {"LireuneArchive1Click", &TFicheMenus::LireuneArchive1Click},
      {"AproposClick", &TFicheMenus::AproposClick},
      {"CmdAProposDeLaBaseClick", &TFicheMenus::CmdAProposDeLaBaseClick},
      {"CmdFusionnerAvecClick", &TFicheMenus::CmdFusionnerAvecClick},
      {"CmdToutSelectionnerClick", &TFicheMenus::CmdToutSelectionnerClick},
      {"CmdSupprimerSelectionClick", &TFicheMenus::CmdSupprimerSelectionClick},
      {"CmdDefinirExtractionClick", &TFicheMenus::CmdDefinirExtractionClick},
      {"CmdGrilleStandardClick", &TFicheMenus::CmdGrilleStandardClick},
      {"CmdExtraireClick", &TFicheMenus::CmdExtraireClick},
      {"CmdExtraireCoursDeSelectionClick", &TFicheMenus::CmdExtraireCoursDeSelectionClick},
      {"CmdAjouterCoursDeSelectionClick", &TFicheMenus::CmdAjouterCoursDeSelectionClick},
      {"CmdEnleverCoursDeSelectionClick", &TFicheMenus::CmdEnleverCoursDeSelectionClick},
      {"CmdExtraireRessourcesDeSelectionClick",
       &TFicheMenus::CmdExtraireRessourcesDeSelectionClick},
      {"CmdExtraireEquipePedagogiqueSelectionClick",
       &TFicheMenus::CmdExtraireEquipePedagogiqueSelectionClick},
      {"CmdExtraireProfsPrincipauxClick", &TFicheMenus::CmdExtraireProfsPrincipauxClick},
      {"CmdExtraireProfsPrincipauxSelectionClick",
       &TFicheMenus::CmdExtraireProfsPrincipauxSelectionClick},
      {"CmdExtraireGroupesDeSelectionClick", &TFicheMenus::CmdExtraireGroupesDeSelectionClick},
      {"CmdExtraireCoursDesServicesClick", &TFicheMenus::CmdExtraireCoursDesServicesClick},
      {"CmdExtraireCoursMEFsNonConformesClick",
       &TFicheMenus::CmdExtraireCoursMEFsNonConformesClick},
      {"CmdExtraireCoursMauvaisePlaceClick", &TFicheMenus::CmdExtraireCoursMauvaisePlaceClick},
      {"CmdExtraireCoursNonPlacablesClick", &TFicheMenus::CmdExtraireCoursNonPlacablesClick},
      {"CmdNommerFamilleClick", &TFicheMenus::CmdNommerFamilleClick},
      {"CmdChoisirFamilleClick", &TFicheMenus::CmdChoisirFamilleClick},
      {"CmdAjouterFamilleClick", &TFicheMenus::CmdAjouterFamilleClick},
      {"CmdEnleverFamilleClick", &TFicheMenus::CmdEnleverFamilleClick},
      {"CmdImporterASCIIClick", &TFicheMenus::CmdImporterASCIIClick},
      {"CmdExporterASCIIClick", &TFicheMenus::CmdExporterASCIIClick},
      {"CmdParametreClick", &TFicheMenus::CmdParametreClick},
      {"CmdLancerCalculClick", &TFicheMenus::CmdLancerCalculClick},
      {"CmdLancerMulticalculClick", &TFicheMenus::CmdLancerMulticalculClick},
      {"Rsultats1Click", &TFicheMenus::Rsultats1Click},
      {"CmdDiagnosticBaseClick", &TFicheMenus::CmdDiagnosticBaseClick},
      {"CmdResoudreEchecsClick", &TFicheMenus::CmdResoudreEchecsClick},
      {"CmdChercherDepositionner1Click", &TFicheMenus::CmdChercherDepositionner1Click},
      {"CmdNouveauDiagnosticBaseClick", &TFicheMenus::CmdNouveauDiagnosticBaseClick},
      {"CmdOptimiserZemClick", &TFicheMenus::CmdOptimiserZemClick},
  };
  return g;
}

// The commands that write base files: disabled in consultation.
const std::set<std::string, std::less<>> CommandesDeModification = {
    "CmdNouvelleBaseClick",        "CmdEnregistrerClick",  "CmdEnregistrerSousClick",
    "Enregistrerunearchive1Click", "LireuneArchive1Click", "CmdFusionnerAvecClick",
    "CmdImporterASCIIClick"};

// The form registers itself here in its constructor. The QPointer falls back to null when the form
// is destroyed, so a callback that asks FicheMenus() later gets null rather than a dangling
// pointer.
QPointer<TFicheMenus>& Fiche() {
  static QPointer<TFicheMenus> fiche;
  return fiche;
}

// The queue of the forms to free and, for each, what clears its variable.
struct TFileFiches {
  // The two vectors run in parallel: entry i of one belongs to entry i of the other, so every
  // addition and removal must touch both. A form destroyed by someone else leaves a null QPointer
  // in its place.
  std::vector<QPointer<QObject>> Fiches;
  std::vector<std::function<void()>> Effaceurs;
};
// A null pointer stands for no queue at all, which is what FileFichesExiste reports.
// AjouterFicheALiberer creates the queue on demand and RetirerFicheALiberer drops it with its last
// entry.
std::unique_ptr<TFileFiches>& File() {
  static std::unique_ptr<TFileFiches> file;
  return file;
}

bool BaseChargee() { return MultiFichier::FichiersZEM().BaseChargee(0); }

// An object without the property, like a null object, gives 0; a handler therefore cannot tell a
// missing Tag from a Tag of 0.
int TagDe(const QObject* o) { return o ? o->property("Tag").toInt() : 0; }

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, {mdbOk});
}

// The two timers of the form suspended for the time of a long command.
using TMinuteriesSuspendues = WinArchivageEtSauvegarde::TSuspensionMinuteries;

// A handler of the forwarding table, with the deferral's head: the command
// is told apart from the others by its row.
void ExecuterCommandeTable(TFicheMenus* menus, const WinCommandesMenus::TCommande* commande,
                           QObject* Sender) {
  TEvenementNotify e;
  e.Objet = menus;
  // The bytes of the row's address serve as the command's identity: MemeCommande compares them, so
  // two rows count as two commands although the same function runs both. Code must be at least as
  // large as a pointer.
  std::memcpy(e.Code.data(), &commande, sizeof(commande));
  // The replay enters this function again rather than calling the operation directly, so that
  // Differer recognises the command and forgets it before it runs.
  e.Appel = [menus, commande](QObject* s) { ExecuterCommandeTable(menus, commande, s); };
  if (FicMenus::Differer(e, Sender, true)) return;
  // The sender's Tag is the operation's only argument; a replay with no sender passes 0.
  WinCommandesMenus::Executer(commande->Gestionnaire, TagDe(Sender));
}

// Called after the commands that may have put another base in place (open, merge, restore,
// reopen), so that a selection remembered from the previous one is not reused.
void ViderSelectionCours() { FicMenus::SelectionCoursMemorisee.clear(); }

// The language identifier of the running texts (French of France).
constexpr int LangueCourante = 1036;

// The languages' items, whose Tags are the language identifiers.
constexpr const char* ElementsLangues[] = {
    "CmdLangueFrancaisFrance",    "CmdLangueFrancaisBelgique",    "CmdLangueFrancaisSuisse",
    "CmdLangueItalienItalie",     "CmdLangueAnglaisAngleterre",   "CmdLangueAnglaisEtatsUnis",
    "CmdLangueAllemandAllemagne", "CmdLangueNeerlandaisBelgique", "CmdLangueArabeMaroc"};

// The caption an item shows.
std::string LegendeDe(const FicMenusElements::TElement& e) {
  using FicMenusElements::TLegende;
  // An element without a translation key shows its raw caption from the element table,
  // untranslated.
  const auto texte = [&e] { return e.Cle ? Traduction::Traduire(e.Cle) : std::string(e.Legende); };
  // The calculation decides what surrounds the text. With a text "Construire depuis" and a source
  // named "X", ConstruireDepuis gives "Construire depuis X ...", while Points would give
  // "Construire depuis ...".
  switch (e.Calcul) {
    case TLegende::Cle:
      return texte();
    case TLegende::QuatreBlancs:
      return "    " + texte();
    case TLegende::NomSysteme:
      return FicMenus::NomSystemeNational();
    case TLegende::GEP:
      return "GEP";
    case TLegende::SconetSts:
      return "SCONET / STS";
    case TLegende::ConstruireDepuis:
      return texte() + " " + FicMenus::NomSystemeNational() + " ...";
    case TLegende::MEF:
      // Whether the conformity follows the national system's MEFs is a base
      // preference not kept yet: the program's own MEFs.
      return texte();
    case TLegende::Points:
      return texte() + " ...";
  }
  // Reached only for a value outside the enumeration, which then shows its plain text.
  return texte();
}

}  // namespace

// A command is assigned as soon as one byte of its Code differs from zero. Resetting the deferred
// command to {} relies on this to mean that nothing waits, so a new kind of command must never
// leave Code entirely zero.
bool TEvenementNotify::Assigne() const {
  return std::any_of(Code.begin(), Code.end(), [](unsigned char c) { return c != 0; });
}

// The form is a child of the main window, which deletes it. The order below matters: the bars come
// first because Element() finds nothing before them, then the captions, the callbacks and the
// reopen menus, and the first full update comes last, when all of these exist.
TFicheMenus::TFicheMenus(TEcranPrincipal& ecran) : QObject(&ecran), ecran_(ecran) {
  setObjectName(QStringLiteral("FicheMenus"));
  setProperty("Tag", 14);
  Fiche() = this;
  MenuDebut = ecran.MenuDebut;
  MenuCharge = ecran.MenuCharge;
  MenuCharge->Tag = 999;
  MenuDebut->Dimensions.LargeurBarreLaterale = 16;
  // Created without a parent, unlike the menus of the two bars, so the destructor has to delete
  // it.
  PopupReouvrir = new TXePopupMenu();
  PopupReouvrir->setObjectName(QStringLiteral("PopupReouvrir"));
  PopupReouvrir->Animation = false;
  ConstruireBarres();
  AppliquerLegendesEtRaccourcis();

  // Visibility at creation.
  if (QAction* sms = Element("CmdImprimerCommandeSMS"))
    sms->setVisible(!WinFichier::EnConsultation());
  // The language menu is offered only when the language settings ask for it,
  // which no language module does yet.
  if (QAction* langue = Element("CmdLangue")) langue->setVisible(false);
  CocherLangueCourante();
  // These Tags replace the ones ConstruireBarres copied from the element table. They reach a
  // command as its argument, so the value is what selects the kind of resource concerned.
  for (const auto& [nom, tag] :
       {std::pair{"cmdEnleverLesProfsDesCours", 0}, std::pair{"cmdEnleverLesClassesDesCours", 2},
        std::pair{"cmdEnleverLesPartiesDesCours", 3}, std::pair{"cmdEnleverlesSallesDesCours", 4}})
    if (QAction* a = Element(nom)) a->setProperty("Tag", tag);

  // The program-wide callbacks.
  WinFichier::Services.ActualiserMenusReouverture = [this] { ActualiserMenusReouverture(); };
  // The caller gets the result of the save, but also false when the save was only put off because
  // an entry was open; false therefore does not prove that writing failed.
  WinFichier::Services.CommandeEnregistrer = [this] { return Enregistrer(nullptr); };
  // The source's name changed: the captions that name it.
  GEPStruc::Services.ActualiserMenus = [this] {
    AppliquerLegendesEtRaccourcis();
    MettreAJourMenus();
  };
  // After a merge: the courses' totals counted again and the course list shown.
  WinFusion::Services.AfficherCoursApresFusion = [] {
    WinAffichage::TCalculDureesCours::Invalider();
    if (TApplicationZem* a = TApplicationZem::Instance())
      a->AfficherAffichage("ZEM", "COURS", 0, "LISTE");
  };
  // After a transfer between establishments from the settings: the subjects.
  WinTransfertEtablissement::Services.AfficherMatieres = [] {
    if (TApplicationZem* a = TApplicationZem::Instance()) a->AfficherAffichage("ZEM", "MAT", 0, "");
  };
  // This callback and the others set here capture this, so each one needs its counterpart in the
  // destructor; one left behind would call into a destroyed form.
  XeReouvertureBases::DefinirProcRouvrirBase([this](int n) { RechargerBaseNumeroClick(n); });
  // The menus are built again for the new number at the next idle step (the
  // item chosen is one of theirs).
  XeReouvertureBases::DefinirProcParametrage([this] {
    if (FicNombreBases::Parametrer()) reconstruire_ = true;
  });
  // The welcome screen's buttons record their command as the deferred one.
  Ficlogo::Commandes.Ouvrir = [this] {
    // Nothing runs inside the button's own click: the command waits in the shared variables until
    // RejouerCommandeDifferee picks it up at the end of an idle pass. Having no sender, it also
    // waits for any modal window to close.
    FicMenus::CommandeDifferee = TEvenementNotify::De(this, &TFicheMenus::CmdChargerBaseClick);
    FicMenus::EmetteurCommandeDifferee = nullptr;
  };
  // Building a base from GEP, when the import window installs it.
  if (const auto* gep = WinCommandesMenus::Commande("CmdConstruirePrevisionnelClick");
      gep && WinCommandesMenus::Construite(gep->Gestionnaire))
    Ficlogo::Commandes.Previsionnel = [this, gep] {
      // The same identity as in ExecuterCommandeTable, the address of the row, must be stored
      // here. Otherwise the head of that function would not recognise the command it is replaying
      // and would not clear it.
      TEvenementNotify e;
      e.Objet = this;
      std::memcpy(e.Code.data(), &gep, sizeof(gep));
      e.Appel = [this, gep](QObject* s) { ExecuterCommandeTable(this, gep, s); };
      FicMenus::CommandeDifferee = e;
      FicMenus::EmetteurCommandeDifferee = nullptr;
    };
  Ficlogo::Commandes.Creer = [this] {
    FicMenus::CommandeDifferee = TEvenementNotify::De(this, &TFicheMenus::CmdNouvelleBaseClick);
    FicMenus::EmetteurCommandeDifferee = nullptr;
  };
  // The build from STS-Web is the menu's own command, once it is installed.
  if (const WinCommandesMenus::TCommande* sts = WinCommandesMenus::Commande("STSWEBConstruireClick");
      sts && WinCommandesMenus::Construite(sts->Gestionnaire))
    Ficlogo::Commandes.STSWEB = [this, sts] {
      TEvenementNotify e;
      e.Objet = this;
      std::memcpy(e.Code.data(), &sts, sizeof(sts));
      e.Appel = [this, sts](QObject* s) { ExecuterCommandeTable(this, sts, s); };
      FicMenus::CommandeDifferee = e;
      FicMenus::EmetteurCommandeDifferee = nullptr;
    };

  // The clipboard is read when it changes, not at every pass.
  if (QClipboard* pressePapier = QGuiApplication::clipboard()) {
    const auto lire = [this, pressePapier] {
      const QMimeData* donnees = pressePapier->mimeData();
      // The result is kept for MettreAJourMenus, which hands it to the rules. A clipboard without
      // data, without text or with an empty text counts as having nothing to import.
      pressePapierTexte_ = donnees && donnees->hasText() && !donnees->text().isEmpty();
    };
    // The signal reports later changes only, so what the clipboard already holds at start has to
    // be read once here.
    lire();
    connect(pressePapier, &QClipboard::dataChanged, this, lire);
  }
  ConstruireMenusReouverture();
  FicMenus::SelectionCoursMemorisee.clear();
  if (QAction* a = Element("PopupDebugCalcul")) a->setVisible(false);
  // The value passed is the one already stored, which DefinirDelaiSauvegarde would normally ignore
  // as unchanged. The forced call is what programs the first periodic save.
  if (const auto champs = WinArchivageEtSauvegarde::Champs(); champs.DelaiSauvegarde)
    DefinirDelaiSauvegarde(this, *champs.DelaiSauvegarde, true);
  // The test items stay as the element table left them unless the session holds a non-empty value
  // under this name.
  if (!Registre::LireSession("TestsAutomatiques").empty())
    for (const char* nom : {"cmdTestsAutomatiques", "cmdTestsAutomatiquesCh"})
      if (QAction* a = Element(nom)) a->setVisible(true);
  MettreAJourMenus();
  ecran_.AjusterTailleMinimale();
}

TFicheMenus::~TFicheMenus() {
  if (Fiche() == this) Fiche() = nullptr;
  // A command still waiting for this form would otherwise be replayed on a destroyed object at a
  // later idle pass. A command that belongs to another object is left in place.
  if (FicMenus::CommandeDifferee.Objet == this) {
    FicMenus::CommandeDifferee = {};
    FicMenus::EmetteurCommandeDifferee = nullptr;
  }
  WinFichier::Services.ActualiserMenusReouverture = nullptr;
  WinFichier::Services.CommandeEnregistrer = nullptr;
  GEPStruc::Services.ActualiserMenus = nullptr;
  WinFusion::Services.AfficherCoursApresFusion = nullptr;
  WinTransfertEtablissement::Services.AfficherMatieres = nullptr;
  XeReouvertureBases::DefinirProcRouvrirBase(nullptr);
  XeReouvertureBases::DefinirProcParametrage(nullptr);
  Ficlogo::Commandes = {};
  delete PopupReouvrir;
}

void TFicheMenus::ConstruireBarres() {
  using FicMenusElements::TBarre;
  // The last item made at each depth: the parent of the next deeper one.
  std::array<QAction*, 3> derniers{};
  // The elements must come in reading order, a parent before its children. With depths 0, 1, 2, 1,
  // the third hangs under the second, and the fourth goes back under the first, because
  // derniers[0] has not changed. The array allows depths 0 to 2.
  for (const FicMenusElements::TElement& e : FicMenusElements::Elements()) {
    TXeMainMenu* barre = e.Barre == TBarre::Charge ? MenuCharge : MenuDebut;
    QAction* a = nullptr;
    if (e.Niveau == 0) {
      QMenu* m = barre->AjouterMenu(e.Legende);
      m->setObjectName(VersQString(e.Nom));
      a = m->menuAction();
    } else {
      QAction* parent = derniers[e.Niveau - 1u];
      QMenu* m = parent->menu();
      // A submenu is made only when the first child of an item arrives, so an item without
      // children stays a plain command. The bar is its parent and therefore its owner.
      if (!m) {
        m = new QMenu(barre);
        m->setObjectName(VersQString(e.Nom) + QStringLiteral("Menu"));
        XeMenus::Habiller(m);
        parent->setMenu(m);
      }
      if (std::string_view(e.Legende) == "-") {
        a = m->addSeparator();
      } else {
        a = m->addAction(VersQString(e.Legende));
      }
    }
    // The name is more than a label: CmdParametreClick and CmdExtraireCoursNonPlacablesClick read
    // it from the sender to know which item was chosen, so renaming an element changes what those
    // commands do.
    a->setObjectName(VersQString(e.Nom));
    a->setProperty("Tag", e.Tag);
    a->setVisible(!e.Cache);
    if (e.Raccourci) a->setShortcut(QKeySequence(VersQString(e.Raccourci)));
    TElementMenu& element = elements_[e.Nom];
    element.Action = a;
    // The widget that holds the action, which Appliquer needs later to reorder the item among its
    // neighbours: the bar itself for a title, the parent's menu for the others.
    element.Parent = e.Niveau == 0 ? static_cast<QWidget*>(barre) : derniers[e.Niveau - 1u]->menu();
    derniers[e.Niveau] = a;
    // An element without a handler keeps Construit at false but is not disabled for that:
    // Appliquer treats an empty handler name as an item that only opens its menu.
    if (!e.Gestionnaire) continue;
    gestionnaires_[a] = e.Gestionnaire;
    element.Gestionnaire = e.Gestionnaire;
    element.Modification = CommandesDeModification.count(e.Gestionnaire) != 0;
    const auto it = Gestionnaires().find(e.Gestionnaire);
    // With no method of that name, the forwarding table is tried. The item is connected if at
    // least one of the row's three operations is defined at this moment; otherwise it stays
    // unbuilt and grey. An operation must therefore be defined before the form is created.
    if (it == Gestionnaires().end()) {
      const WinCommandesMenus::TCommande* c = WinCommandesMenus::Commande(e.Gestionnaire);
      if (!c || !(WinCommandesMenus::OperationDefinie(c->Operation) ||
                  (c->OperationSinon && WinCommandesMenus::OperationDefinie(c->OperationSinon)) ||
                  (c->OperationListePropre &&
                   WinCommandesMenus::OperationDefinie(c->OperationListePropre))))
        continue;
      element.Construit = true;
      element.Table = true;
      // The action itself is captured and passed as sender, so that the command can read its Tag
      // and a deferred call can keep hold of it.
      connect(a, &QAction::triggered, this, [this, c, a] { ExecuterCommandeTable(this, c, a); });
      continue;
    }
    element.Construit = true;
    const TGestionnaire g = it->second;
    // A title of the bar opens its menu rather than running a command, so its handler is attached
    // to the moment the menu is about to appear. The deeper items use triggered.
    if (e.Niveau == 0)
      connect(a->menu(), &QMenu::aboutToShow, this, [this, g, a] { (this->*g)(a); });
    else
      connect(a, &QAction::triggered, this, [this, g, a] { (this->*g)(a); });
  }
  // The reopen menus hold the recent bases.
  for (const auto& [nom, barre] :
       {std::pair{"RouvrirUneBase", MenuCharge}, std::pair{"RouvrirUneBaseDebut", MenuDebut}})
    if (QAction* a = Element(nom); a && !a->menu()) {
      // These menus are created empty because ConstruireMenusReouverture takes them from the two
      // items without testing for null, and fills them later.
      auto* m = new QMenu(barre);
      m->setObjectName(VersQString(nom) + QStringLiteral("Menu"));
      XeMenus::Habiller(m);
      a->setMenu(m);
    }
}

void TFicheMenus::AppliquerLegendesEtRaccourcis() {
  for (const FicMenusElements::TElement& e : FicMenusElements::Elements()) {
    QAction* a = Element(e.Nom);
    // A separator has no caption to set; giving it a text could change how some styles draw it.
    if (!a || a->isSeparator()) continue;
    a->setText(VersQString(LegendeDe(e)));
    // Only the first letter of the translated text counts, so each language chooses its own key.
    // An element without a shortcut key keeps the shortcut set when the bars were built.
    if (e.CleRaccourci)
      a->setShortcut(FicMenus::RaccourciCtrl(Traduction::Traduire(e.CleRaccourci)));
  }
  // The number advances only for an item that exists. With all three present they get
  // Ctrl+Shift+1, 2 and 3; were the first absent, the second would get 1.
  int n = 1;
  for (const char* nom :
       {"CmdChercherDepositionner1", "CmdChercherDepositionner2", "CmdChercherDepositionner3"})
    if (QAction* a = Element(nom)) a->setShortcut(FicMenus::RaccourciCtrlMaj(std::to_string(n++)));
}

// Null for a name that is not in the bars, so a caller must test the result unless the element is
// certain to exist.
QAction* TFicheMenus::Element(std::string_view nom) const {
  const auto it = elements_.find(nom);
  return it == elements_.end() ? nullptr : it->second.Action;
}

// The search goes by the action's address, and only actions from the element table are recorded.
// The sub-items made by AppliquerSousElements are not, so they give an empty name like an item
// without a handler.
std::string TFicheMenus::GestionnaireDe(const QAction* element) const {
  const auto it = gestionnaires_.find(element);
  return it == gestionnaires_.end() ? std::string() : it->second;
}

// Unlike the Construit flag, which is fixed when the bars are built, this asks the forwarding
// table again, and the answer can change while the program runs.
bool TFicheMenus::GestionnaireConstruit(const std::string& nom) {
  return Gestionnaires().count(nom) != 0 || WinCommandesMenus::ConstruiteMaintenant(nom);
}

// One update goes through four stages: the context is gathered, the rules turn it into states,
// commands without an operation are disabled in those states, and Appliquer writes the differences
// to the widgets. It runs at every idle pass, so anything added here is paid for continually.
void TFicheMenus::MettreAJourMenus() {
  TContexteMiseAJourMenus contexte = WinMenus::ContexteCourant(pressePapierTexte_);
  // What the screens hold: the planning's mode, the settings' tabs.
  contexte.Affichages.PlanningModeCours =
      contexte.Affichages.Planning && FicAffPlanning::PlanningModeCours;
  // The rules know the settings' tabs only as keys made of a group and a tab code; the visible
  // ones go into a set and the current one, if there is one, is given apart.
  const TGroupesParametres& parametres = FicParametre::Groupes();
  for (const TGroupeParametres* g : parametres.GroupesVisibles())
    for (const TOngletParametre* o : parametres.OngletsVisibles(g->Code))
      contexte.OngletsParametres.insert(WinMenus::CleOngletParametre(g->Code, o->Code));
  if (const TOngletParametre* o = parametres.OngletCourant())
    contexte.OngletParametreCourant = WinMenus::CleOngletParametre(o->Groupe, o->Code);
  contexte.HorairesImpression = FicParametreEtablissementHoraires::HorairesImprimees;
  const std::uint8_t genre = contexte.GenreListe;
  // The flag is true for the list kinds 2, 3, 5 and 6 and false for the rest, 4 included. It is
  // refreshed here only, so it is as recent as the last update.
  FicMenus::ListeRessourceCourante = genre == 2 || genre == 3 || genre == 5 || genre == 6;
  WinMenus::MettreAJour(contexte, etats_);
  // This step edits the states the rules have just written, so it has to stay between them and
  // Appliquer.
  WinCommandesListes::DesactiverSansOperation(contexte, etats_);
  Appliquer(etats_);
  // The SMS order form is not offered in consultation.
  if (QAction* a = Element("CmdImprimerCommandeSMS");
      a && a->isVisible() == WinFichier::EnConsultation())
    a->setVisible(!WinFichier::EnConsultation());
  MettreAJourArborescence();
}

// Each field of a state is optional, and an absent one leaves the item as it is. A present one is
// compared with the current value before it is written, since the function runs constantly and
// needless writes would make the menus and the toolbar redraw.
void TFicheMenus::Appliquer(const TEtatsMenus& etats) {
  // isHidden tells whether a button was itself hidden, whatever its window does; isVisible would
  // give 0 for both buttons while the main window is not shown yet.
  const auto boutonsMontres = [this] {
    int n = 0;
    for (const QWidget* b :
         {static_cast<QWidget*>(ecran_.BtnCourrier), static_cast<QWidget*>(ecran_.BtnSMS)})
      n += !b->isHidden();
    return n;
  };
  const int boutons = boutonsMontres();
  for (const auto& [nom, etat] : etats.Elements()) {
    if (const auto it = elements_.find(nom); it != elements_.end()) {
      TElementMenu& element = it->second;
      QAction* a = element.Action;
      if (etat.Visible && a->isVisible() != *etat.Visible) a->setVisible(*etat.Visible);
      // Only remembered here. The rules' wish is one of several conditions, and the loop over all
      // the items below combines them.
      if (etat.Actif) element.Actif = *etat.Actif;
      // Both properties follow the same value: a state of true on a plain item makes it checkable
      // and checked, a state of false takes away the mark and the place for it.
      if (etat.Coche && (a->isCheckable() != *etat.Coche || a->isChecked() != *etat.Coche)) {
        // Only a checked item shows a mark.
        a->setCheckable(*etat.Coche);
        a->setChecked(*etat.Coche);
      }
      // The comparison is made with the caption last applied by the rules, not with the text on
      // screen, which saves a translation at every pass.
      if (etat.Legende && element.Legende != etat.Legende) {
        element.Legende = etat.Legende;
        a->setText(VersQString(WinMenus::TexteLegende(*etat.Legende)));
      }
      if (etat.Raccourci && element.Raccourci != etat.Raccourci) {
        element.Raccourci = etat.Raccourci;
        const TRaccourciMenu& r = *etat.Raccourci;
        const std::string texte =
            r.Cle.empty() ? std::string(r.Texte) : Traduction::Traduire(r.Cle);
        // The sequence stays empty when the state asks for neither Ctrl nor Ctrl+Shift, and an
        // empty sequence removes the item's shortcut.
        QKeySequence raccourci;
        if (r.Touches == TRaccourciMenu::TTouches::Ctrl) raccourci = FicMenus::RaccourciCtrl(texte);
        if (r.Touches == TRaccourciMenu::TTouches::CtrlMaj)
          raccourci = FicMenus::RaccourciCtrlMaj(texte);
        if (a->shortcut() != raccourci) a->setShortcut(raccourci);
      }
      if (etat.Tag && TagDe(a) != *etat.Tag) a->setProperty("Tag", *etat.Tag);
      // The submenu is rebuilt only when its list really changed, because a rebuild destroys its
      // actions, possibly while the user has the menu open.
      if (etat.SousElements && element.SousElements != *etat.SousElements) {
        element.SousElements = *etat.SousElements;
        AppliquerSousElements(element);
      }
      continue;
    }
    // A button of the toolbar.
    auto outil = outils_.find(nom);
    // The result of the search is kept even when it is null, so a name that matches no widget is
    // looked up once and not at every pass. A button must therefore exist before the rules first
    // name it.
    if (outil == outils_.end())
      outil = outils_.emplace(nom, ecran_.findChild<QWidget*>(VersQString(nom))).first;
    if (QWidget* w = outil->second) {
      // Equality here means a difference: a button that is hidden while the rule says visible
      // gives true on both sides, and only then is it changed.
      if (etat.Visible && w->isHidden() == *etat.Visible) w->setVisible(*etat.Visible);
      if (etat.Actif && w->isEnabled() != *etat.Actif) w->setEnabled(*etat.Actif);
    }
  }
  // An item is enabled as the rules last said, when its command is built (or
  // it only opens its items), and never for a command that writes base files
  // in consultation.
  const bool consultation = WinFichier::EnConsultation();
  // This covers every item, not only those with a state in this pass, because consultation and the
  // installed operations can change without any rule speaking of the item.
  for (auto& [nom, element] : elements_) {
    // For a row of the forwarding table the flag set at construction is not enough; whether it can
    // run now is asked again at each pass.
    const bool construit =
        element.Construit &&
        (!element.Table || WinCommandesMenus::ConstruiteMaintenant(element.Gestionnaire));
    // An item with a handler that is not built and with no sub-items is grey even when the rules
    // want it active. With sub-items it stays open, and each of those is enabled or not by itself.
    const bool commande =
        element.Gestionnaire.empty() || construit || !element.SousElements.empty();
    const bool actif = element.Actif && commande && !(consultation && element.Modification);
    if (element.Action->isEnabled() != actif) element.Action->setEnabled(actif);
  }
  // The positions are played on copies of the menus' orders, and a menu is
  // rearranged only where its final order differs: two items placed after one
  // reference would otherwise swap places at every update, and an item taken
  // out of an open menu loses the mouse press a user is making on it.
  std::map<QWidget*, QList<QAction*>> ordres;
  for (const std::string* nom : etats.Positions())
    if (const TEtatElement* etat = etats.Trouver(*nom); etat && etat->Position)
      if (const auto it = elements_.find(*nom); it != elements_.end() && it->second.Parent) {
        QWidget* parent = it->second.Parent;
        // The copy of a menu's order is taken once, when its first moved item is met; the later
        // moves into the same menu then work on the result of the earlier ones.
        auto ordre = ordres.find(parent);
        if (ordre == ordres.end()) ordre = ordres.emplace(parent, parent->actions()).first;
        Placer(ordre->second, it->second.Action, *etat->Position);
      }
  for (auto& [parent, ordre] : ordres) Ordonner(*parent, ordre);
  // The layout of the toolbar depends on how many of the two buttons are shown, so it is redone
  // only when that count changed during this call.
  if (boutonsMontres() != boutons) ecran_.DisposerBarreOutils();
}

void TFicheMenus::AppliquerSousElements(TElementMenu& element) {
  QAction* a = element.Action;
  const auto gestionnaire = Gestionnaires().find(element.Gestionnaire);
  // An empty list turns the item back into a direct command. Keeping the menu would prevent that,
  // since an action with a submenu opens it instead of being triggered.
  if (element.SousElements.empty()) {
    // The item runs its command itself again.
    if (QMenu* m = a->menu()) {
      a->setMenu(nullptr);
      // Deletion waits for the event loop, as the menu or one of its actions may be what led to
      // this update.
      m->deleteLater();
    }
    return;
  }
  QMenu* m = a->menu();
  if (!m) {
    m = new QMenu(element.Parent);
    m->setObjectName(a->objectName() + QStringLiteral("Menu"));
    XeMenus::Habiller(m);
    a->setMenu(m);
  }
  // Clearing deletes the actions the menu owns, and their connections go with them, so no old
  // sub-item can still run the command.
  m->clear();
  for (const TSousElementMenu& sous : element.SousElements) {
    QAction* s = m->addAction(VersQString(WinMenus::TexteLegende(sous.Legende)));
    s->setProperty("Tag", sous.Tag);
    // Each runs the item's command, which reads the establishment in its Tag.
    if (gestionnaire == Gestionnaires().end()) {
      // A command of the forwarding table reads its choice in the Tag too.
      const WinCommandesMenus::TCommande* c = WinCommandesMenus::Commande(element.Gestionnaire);
      if (c && WinCommandesMenus::OperationDefinie(c->Operation))
        connect(s, &QAction::triggered, this, [this, c, s] { ExecuterCommandeTable(this, c, s); });
      else
        s->setEnabled(false);
      continue;
    }
    // The sub-item is passed as sender instead of its parent, so the method reads the choice in
    // the sub-item's own Tag.
    const TGestionnaire g = gestionnaire->second;
    connect(s, &QAction::triggered, this, [this, g, s] { (this->*g)(s); });
  }
}

// Works on the list alone; Ordonner touches the widgets later. In [A, B, C, D], moving D after A
// leaves [A, B, C] without it, finds A at 0 and inserts at 1: [A, D, B, C]. Moving D one place
// before C finds C at 2, computes 2 + 1 - 1 = 2 and gives [A, B, D, C].
void TFicheMenus::Placer(QList<QAction*>& actions, QAction* a,
                         const TPositionMenu& position) const {
  const qsizetype ici = actions.indexOf(a);
  if (ici < 0) return;
  // Where it goes, counted without it.
  QList<QAction*> autres = actions;
  autres.removeAt(ici);
  qsizetype cible = autres.size();
  if (position.Genre != TPositionMenu::TGenre::Dernier) {
    QAction* reference = Element(position.Reference);
    const qsizetype r = reference ? autres.indexOf(reference) : -1;
    // A reference that is unknown, or that sits in another menu, leaves the order unchanged; so
    // does an item placed in relation to itself.
    if (r < 0) return;
    cible = position.Genre == TPositionMenu::TGenre::Apres
                ? r + 1
                : std::max<qsizetype>(0, r + 1 - position.Places);
  }
  // The target is counted without the item, so being equal to its present index means that putting
  // it back changes nothing.
  if (cible == ici) return;
  autres.insert(cible, a);
  actions = std::move(autres);
}

// The order given must hold exactly the parent's actions, rearranged. Before step i the first i
// places are already right, so an item is only ever taken from further on. From [A, B, C] to [A,
// C, B], step 1 takes out C and inserts it before B, and step 2 finds B in place: one item moved.
void TFicheMenus::Ordonner(QWidget& parent, const QList<QAction*>& ordre) {
  for (qsizetype i = 0; i < ordre.size(); ++i) {
    const QList<QAction*> actuel = parent.actions();
    if (i < actuel.size() && actuel[i] == ordre[i]) continue;
    parent.removeAction(ordre[i]);
    // Read again after the removal: index i now designates the item that must follow the moved
    // one. When nothing is left at that index, the item goes to the end.
    const QList<QAction*> reste = parent.actions();
    if (i < reste.size())
      parent.insertAction(reste[i], ordre[i]);
    else
      parent.addAction(ordre[i]);
  }
}

void TFicheMenus::MettreAJourArborescence() {
  // Existence is asked first so that this update, which also runs during construction, does not
  // call Instance() when there is no application. An application of another class gives null, and
  // the method then does nothing.
  TApplicationZem* application =
      TApplicationCorvane::Existe()
          ? dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance())
          : nullptr;
  TGroupesDeTravailZEM* groupes = application ? application->GroupesDeTravail() : nullptr;
  if (!groupes) return;
  // Kept before the update, because the update may leave no current display, and the neighbour to
  // show instead is searched from this one.
  TAffichageZEM* avant = groupes->AffichageCourant();
  bool change = false;
  groupes->MettreAJourArborescence(change);
  // A display shown by a command rather than by the tabs: the tabs follow.
  if (groupes->AffichageCourant() != affichageVu_) change = true;
  affichageVu_ = groupes->AffichageCourant();
  // Most of the cost lies below, in the navigation and the toolbar, so an unchanged tree ends
  // here.
  if (!change) return;
  // A display no longer reachable: the first reachable one beside it.
  if (avant && !groupes->AffichageCourant() && BaseChargee())
    if (const TObjetAffichage* voisin = avant->PremierFrereAccessible())
      application->AfficherChemin(voisin->Chemin(), 0);
  ecran_.ActualiserNavigation();
  ecran_.DisposerBarreOutils();
}

void TFicheMenus::SurApplicationInactive() {
  if (!BaseChargee()) return;
  QAction* a = Element("CmdImporterPressePapier");
  if (!a) return;
  // Ctrl+V imports the clipboard only while a list of data has the focus
  // (elsewhere it pastes as the focused control does).
  const std::uint8_t genre = WinAffichage::GenreListeCourante();
  bool liste = false;
  // The kinds with a list window to question are 1 to 8; the test also keeps the index within the
  // range used below. Outside it, no list is taken to have the focus.
  if (genre >= 1 && genre <= 8) {
    const std::shared_ptr<IAffichageListe>& fenetre = WinAffichage::InfosListes()[genre].Liste;
    const TXeSkinListe* l = fenetre ? fenetre->RecupereListe() : nullptr;
    const QWidget* controle = l ? static_cast<const QWidget*>(l->ListeInterne()) : nullptr;
    // The focus is tested on the inner control of the skinned list, since that is the widget that
    // receives the keys.
    liste = controle && controle->hasFocus();
  }
  a->setShortcut(liste ? QKeySequence(Qt::CTRL | Qt::Key_V) : FicMenus::RaccourciCtrl(""));
}

// The program's idle pass. Saving and restoring the base positions enclose the steps that may read
// the tables, and what can run user code, freeing forms and replaying a command, comes after them.
// The flag received is not changed.
void TFicheMenus::SurInactivite(bool&) {
  SurApplicationInactive();
  if (QAction* a = Element("PopUpTestEvaluation")) a->setVisible(false);
  const bool charge = BaseChargee();
  if (charge) {
    WinBase::SauverPositionsBase();
    // Rewritten at each pass, as the open base can be replaced or saved under another name between
    // two passes.
    if (QAction* a = Element("CmdAProposDeLaBase"))
      a->setText(VersQString(Traduction::Traduire("FicMenusAProposBase") +
                             MultiFichier::FichiersZEM().NomFichierBase(0)));
  }
  MettreAJourMenus();
  ecran_.ActualiserTitre();
  // The sorting stays between the saving and the restoring of the positions, as it works on the
  // base's tables.
  if (charge) WinTri::TrierAuRepos();
  if (charge) WinBase::RestaurerPositionsBase();
  if (ecran_.isVisible()) {
    // The placement is written only when one of the four values differs from the last one written,
    // so moving nothing costs no registry access. A hidden window is not recorded.
    const std::array<int, 4> p{ecran_.y(), ecran_.x(), ecran_.width(), ecran_.height()};
    if (p != placement_) {
      ecran_.SauverPlacement();
      placement_ = p;
    }
  }
  if (reconstruire_) {
    // Lowered before the menus are built, because building ends with a count that may raise it
    // again for the next pass.
    reconstruire_ = false;
    ConstruireMenusReouverture();
  }
  // These two come last, outside any handler and with the positions restored: a freed form has no
  // code of its own still running from this pass, and a replayed command may open or close the
  // base.
  FicMenus::LibererFichesDifferees();
  FicMenus::RejouerCommandeDifferee();
}

void TFicheMenus::ConstruireMenusReouverture() {
  reconstruire_ = false;
  // Three places offer the recent bases, one menu in each bar and the separate pop-up, and each
  // keeps its own entry in reouverture_, matched by index.
  const std::array<QMenu*, 3> parents{Element("RouvrirUneBase")->menu(),
                                      Element("RouvrirUneBaseDebut")->menu(), PopupReouvrir};
  for (std::size_t i = 0; i < reouverture_.size(); ++i)
    XeReouvertureBases::ConstruireMenuBasesRecentes(reouverture_[i], parents[i]);
  ActualiserMenusReouverture();
}

void TFicheMenus::ActualiserMenusReouverture() {
  for (TMenuReouverture& m : reouverture_) XeReouvertureBases::RemplirMenuBasesRecentes(m);
  // The menus hold one item per base remembered when they were built: a base
  // remembered since (the first one opened or saved, say) gets its item when
  // they are built again, at the next idle step (the item chosen may be the
  // one running now).
  const int nombre = std::min(Registre::NombreBases(), Registre::MaximumBasesRecentes);
  // Counts the bases from number 1 up to the first empty one. With 1 and 2 filled and 3 empty the
  // result is 2, even if 4 is filled. The limit is the smaller of the user's setting and the
  // program's maximum.
  int memorisees = 0;
  while (memorisees < nombre && !Registre::LireBaseRecente(memorisees + 1).empty()) ++memorisees;
  // A single menu with another count is enough to have all three built again. Only the flag is
  // raised, here as well as when this method is called from a callback.
  for (const TMenuReouverture& m : reouverture_)
    if (m.NombreBases != memorisees) reconstruire_ = true;
}

// Stores the new delay and programs the save again. Without a form or without the field to store
// it in, nothing happens; an unchanged code is ignored too unless the call is forced, so choosing
// the same delay twice does not restart the wait.
void TFicheMenus::DefinirDelaiSauvegarde(TFicheMenus* menus, std::uint16_t code, bool forcer) {
  if (!menus) return;
  const WinArchivageEtSauvegarde::TChampsArchivage champs = WinArchivageEtSauvegarde::Champs();
  if (!champs.DelaiSauvegarde) return;
  if (!forcer && code == *champs.DelaiSauvegarde) return;
  *champs.DelaiSauvegarde = code;
  WinArchivageEtSauvegarde::ProgrammerSauvegarde();
}

void TFicheMenus::SauvegarderBase() { WinOldFichier::SauvegarderBase(); }

void TFicheMenus::CocherLangueCourante() {
  for (const char* nom : ElementsLangues)
    if (QAction* a = Element(nom)) {
      // All the languages get a place for the mark, and the one whose Tag equals the current
      // language's identifier is marked.
      a->setCheckable(true);
      a->setChecked(TagDe(a) == LangueCourante);
    }
}

void TFicheMenus::RendreFocusListeCourante() {
  const std::uint8_t genre = WinAffichage::GenreListeCourante();
  // The kind serves as an index into the table of lists, so a value beyond its size has to stop
  // here.
  if (genre >= NombreGenresListes) return;
  const std::shared_ptr<IAffichageListe>& fenetre = WinAffichage::InfosListes()[genre].Liste;
  // The control of the skinned list, which takes the keys.
  TXeSkinListe* liste = fenetre ? fenetre->RecupereListe() : nullptr;
  QWidget* controle = liste ? static_cast<QWidget*>(liste->ListeInterne()) : nullptr;
  if (controle && controle->isVisible() && controle->isEnabled() &&
      controle->focusPolicy() != Qt::NoFocus)
    controle->setFocus(Qt::OtherFocusReason);
}

// --- The commands ---------------------------------------------------------------

void TFicheMenus::SortieEditionListe(QObject*) {
  // One level is closed at a time: an open entry ends first, its value dropped, and the pop-up is
  // hidden only when no entry was open.
  if (Saisies::SaisieEnCours()) {
    Saisies::TerminerSaisieEnCours(true);
  } else if (FicMenus::Services.SelectionVisible && FicMenus::Services.SelectionVisible()) {
    if (FicMenus::Services.MasquerSelection) FicMenus::Services.MasquerSelection();
  }
}

void TFicheMenus::CmdChargerBaseClick(QObject* Sender) {
  // The head shared by many commands. True means that an entry or a pop-up was open: it has been
  // told to close, the command is remembered, and this call must stop. The replay comes back
  // through the same line, which then clears the remembered command and lets it run.
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdChargerBaseClick), Sender,
                         true))
    return;
  if (TFicheGlobale* g = FicGlobale::FicheGlobale()) g->ChargerBase();
  // Done whatever came of the opening, even if no base was chosen.
  ViderSelectionCours();
}

void TFicheMenus::OpenBtnClick(QObject* Sender) { CmdChargerBaseClick(Sender); }

void TFicheMenus::CmdNouvelleBaseClick(QObject* Sender) {
  // With false as last argument nothing is ever put off; the call only forgets this command if it
  // was the one waiting, so its result has no use here.
  FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdNouvelleBaseClick), Sender, false);
  // The open base's save is offered first; the base stays open until the new
  // one is made, and a new base given up leaves it open as it was.
  if (!WinFichier::ProposerEnregistrement()) return;
  EcranPri::MasquerAccueil();
  const bool cree = FicParametresGrille::ParametrerGrille(false);
  // Without a base open, the welcome screen comes back rather than an empty window.
  if (!BaseChargee()) ecran_.AfficherAccueil();
  if (cree) TFicheGlobale::SignalerBaseModifiee();
}

void TFicheMenus::CmdFermerBaseClick(QObject* Sender) {
  FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdFermerBaseClick), Sender, false);
  // The command acts only when at most one base file is active; with several it does nothing.
  if (MultiFichier::FichiersZEM().NombreActifs() <= 1) WinFichier::FermerBaseCourante();
}

void TFicheMenus::CmdFusionnerAvecClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdFusionnerAvecClick), Sender,
                         true))
    return;
  // The timers stay stopped until this object is destroyed at the end of the method, so a periodic
  // save cannot start in the middle of the merge, whichever way the method ends.
  TMinuteriesSuspendues minuteries;
  // The open dialog starts in the open base's folder, on its name.
  std::string nom = NetBases::FichierCourant;
  // A missing file dialog service counts as no choice. The name is a copy that the dialog may
  // change, so the current file's own name is not touched by a cancelled choice.
  const bool choisi =
      WinFichier::Services.ChoisirFichier &&
      WinFichier::Services.ChoisirFichier(
          {TMethodesChaine::SansRaccourci(Traduction::Traduire("FicMenusMenuFusionnerAvec")),
           FIO::Dossier(nom), Traduction::Traduire("WinFusionFiltreFichier"), true},
          nom);
  if (choisi) WinFusion::FusionnerAvec(nom);
  // The whole display, its list included.
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  ViderSelectionCours();
}

// The import wizard: from a file (tag 1) or from the clipboard (tag 2).
void TFicheMenus::CmdImporterASCIIClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdImporterASCIIClick), Sender,
                         true))
    return;
  TMinuteriesSuspendues minuteries;
  // The Tag and the wizard number their sources differently: Tag 2, the clipboard, becomes 1, and
  // every other Tag becomes 0, the file.
  FicImpor::OuvrirImport(TagDe(Sender) == 2 ? 1 : 0);
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// The export of a list to other software; the timers wait until the
// dialog is freed, a failure included.
void TFicheMenus::CmdExporterASCIIClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdExporterASCIIClick), Sender,
                         true))
    return;
  TMinuteriesSuspendues minuteries;
  FicExpor::OuvrirExport();
}

void TFicheMenus::CmdLancerCalculClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdLancerCalculClick), Sender,
                         true))
    return;
  // In the meetings' work group the calculation places the meetings.
  if (WinAffichage::GroupeDeTravailCourant == NumeroGroupe::Rencontre &&
      WinCommandesMenus::ExecuterOperation("FicCalculRencontres.AfficherCalcul", 0))
    return;
  // In the class councils, the councils of the session shown are placed.
  if (WinAffichage::GroupeDeTravailCourant == NumeroGroupe::Conseil) {
    // The course sheet would stand in front of the window.
    FicMenus::MasquerFichesCoursEtConseils();
    FicCalCn::AfficherCalculConseils();
    return;
  }
  // Also reached in the meetings' group when its own operation could not be executed, since the
  // test above returns only on success.
  FicCalcu::AfficherCalcul();
}

void TFicheMenus::CmdLancerMulticalculClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdLancerMulticalculClick),
                         Sender, true))
    return;
  FicMCalc::LancerMultiCalcul();
}

void TFicheMenus::Rsultats1Click(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::Rsultats1Click), Sender, true))
    return;
  FicResCa::AfficherResultats();
}

void TFicheMenus::CmdDiagnosticBaseClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdDiagnosticBaseClick), Sender,
                         true))
    return;
  FicDiagnoBase::AfficherAssistant();
}

void TFicheMenus::CmdResoudreEchecsClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdResoudreEchecsClick), Sender,
                         true))
    return;
  // Both conditions must hold to stop here: outside the meetings, or when their operation is not
  // executed, the general solver window opens.
  if (WinAffichage::GroupeDeTravailCourant == NumeroGroupe::Rencontre &&
      WinCommandesMenus::ExecuterOperation("FicResoluteurRencontres.AfficherResoluteur", 0))
    return;
  FicSolut::AfficherSolutioneur();
}

void TFicheMenus::CmdChercherDepositionner1Click(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdChercherDepositionner1Click),
                         Sender, true))
    return;
  // The course sheet would stand in front of the window.
  FicMenus::MasquerFichesCoursEtConseils();
  // The three search items share this method, and their Tag is the only thing that tells them
  // apart.
  FicTrouv::CommandeChercherPlaceEnCoups(TagDe(Sender));
}

void TFicheMenus::CmdNouveauDiagnosticBaseClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdNouveauDiagnosticBaseClick),
                         Sender, true))
    return;
  // The course sheet would stand in front of the wizard.
  FicMenus::MasquerFichesCoursEtConseils();
  FicCoherenceBase::OuvrirFicheModale();
}

void TFicheMenus::CmdOptimiserZemClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdOptimiserZemClick), Sender,
                         true))
    return;
  FicMenus::OuvrirOptimisation(TagDe(Sender));
}

void TFicheMenus::CmdEnregistrerClick(QObject* Sender) { Enregistrer(Sender); }

void TFicheMenus::SaveBtnClick(QObject* Sender) { Enregistrer(Sender); }

bool TFicheMenus::Enregistrer(QObject* Sender) {
  // The remembered command is CmdEnregistrerClick, because a deferred call needs a method that
  // takes only a sender. Its replay comes back here, but the result is then lost, and the first
  // caller has already received false.
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdEnregistrerClick), Sender,
                         true))
    return false;
  // A base whose file is read-only is saved under another name.
  if (WinFichier::EstEnLectureSeule(NetBases::FichierCourant)) return WinFichier::EnregistrerSous();
  return WinFichier::EnregistrerBase();
}

void TFicheMenus::CmdEnregistrerSousClick(QObject*) { WinFichier::EnregistrerSous(); }

// Closing the window, rather than ending the program, lets the window's own close handling run and
// refuse if it must.
void TFicheMenus::CmdQuitterClick(QObject*) { ecran_.close(); }

void TFicheMenus::ExitBtnClick(QObject*) {}

void TFicheMenus::CmdPreferencesClick(QObject*) {}

void TFicheMenus::MenuParametresClick(QObject*) { FicMenus::MasquerFichesCoursEtConseils(); }

void TFicheMenus::CmdParametreClick(QObject* Sender) {
  // The group and the tab each item of the Options menu opens (no tab: the
  // group on its current tab).
  const std::string nom = Sender ? DepuisQString(Sender->objectName()) : std::string();
  // The sender is recognised by its object name in the table of the settings' items. A name not in
  // that table, or no sender, opens nothing.
  for (const WinMenus::TOngletParametreMenu& o : WinMenus::OngletsParametresMenu()) {
    if (nom != o.Element) continue;
    // Several items may lead to this tab, and the flag tells which hours it deals with: false for
    // CmdHoraires, true for any other. MettreAJourMenus reads it again to build the context of the
    // menus.
    if (o.Onglet == "HORAIRES")
      FicParametreEtablissementHoraires::HorairesImprimees = nom != "CmdHoraires";
    FicParametre::AfficherParametres(false, o.Groupe, o.Onglet);
    return;
  }
}

void TFicheMenus::RechercheBtnClick(QObject* Sender) { RechercherunebaseClick(Sender); }

void TFicheMenus::RechercherunebaseClick(QObject* Sender) {
  FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::RechercherunebaseClick), Sender,
                     false);
  FicRech::RechercherUneBase();
}

void TFicheMenus::Enregistrerunearchive1Click(QObject*) {
  const TMinuteriesSuspendues suspension;
  Ficzip::CompacterOuRestaurer(WinCompactage::ModeCompactage, BaseChargee());
}

void TFicheMenus::LireuneArchive1Click(QObject*) {
  bool restauree = false;
  {
    // The inner block ends the suspension as soon as the archive is read, so the timers run again
    // before the restored base is opened.
    const TMinuteriesSuspendues suspension;
    restauree = Ficzip::CompacterOuRestaurer(WinCompactage::ModeRestauration, false);
  }
  ViderSelectionCours();
  // Both conditions are needed: a cancelled or failed restoration opens nothing, and neither does
  // one that left no path.
  if (!restauree || WinCompactage::CheminResultat.empty()) return;
  // The base restored is opened under the name chosen, without asking it again.
  WinFichier::UtiliserNomDonne = true;
  WinFichier::OuvrirBase(WinCompactage::CheminResultat);
  WinFichier::UtiliserNomDonne = false;
}

void TFicheMenus::AproposClick(QObject*) { Apropos::Afficher(0); }

void TFicheMenus::CmdAProposDeLaBaseClick(QObject*) { Apropos::Afficher(1); }

// --- The extraction commands ----------------------------------------------------

namespace {

// The Tag is cut down to eight bits, so a mode must lie between 0 and 255; 257 would be read as 1.
std::uint8_t ModeDe(const QObject* o) { return static_cast<std::uint8_t>(TagDe(o)); }

// The courses of the selected subjects, else of the selected resources.
void ExtraireCoursDesSelectionnes(std::uint8_t mode) {
  // Type 0 is the list of subjects, which has its own extraction; every other type goes through
  // the resources. The mode is passed on unchanged, which lets one function extract, add or
  // remove.
  if (WinAffichage::TypeListeAffichee == 0)
    WinExtra::ExtraireCoursDesMatieresSelectionnees(mode);
  else
    WinExtra::ExtraireCoursDesRessourcesSelectionnees(mode);
}

void AfficherListe(std::string_view groupe, std::string_view onglet, std::string_view affichage) {
  if (TApplicationZem* a = TApplicationZem::Instance())
    a->AfficherAffichage(groupe, onglet, 0, affichage);
}

}  // namespace

void TFicheMenus::CmdToutSelectionnerClick(QObject*) {
  // The context is computed at the moment of the command, not taken from the last idle pass, so
  // the operation fits the list shown now. Null means that this list has nothing to select.
  const char* operation =
      WinCommandesListes::OperationToutSelectionner(WinMenus::ContexteCourant(pressePapierTexte_));
  if (!operation) return;
  // The selection is the list's now, no longer the grid's.
  WinAffichage::SelectionCours.ChoisisDansGrille = false;
  WinCommandesMenus::ExecuterOperation(operation, 0);
  RendreFocusListeCourante();
}

void TFicheMenus::CmdSupprimerSelectionClick(QObject*) {
  if (const char* operation = WinCommandesListes::OperationSupprimerSelection(
          WinMenus::ContexteCourant(pressePapierTexte_)))
    WinCommandesMenus::ExecuterOperation(operation, 0);
}

void TFicheMenus::CmdDefinirExtractionClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdDefinirExtractionClick),
                         Sender, true))
    return;
  FicMenus::DefinirExtraction();
}

void TFicheMenus::CmdGrilleStandardClick(QObject* Sender) {
  if (FicMenus::Differer(TEvenementNotify::De(this, &TFicheMenus::CmdGrilleStandardClick), Sender,
                         true))
    return;
  FicStand::OuvrirGrilleStandard();
}

void TFicheMenus::CmdExtraireClick(QObject* Sender) {
  WinExtra::ExtraireListe(WinAffichage::GenreListeCourante(), ModeDe(Sender));
}

void TFicheMenus::CmdExtraireCoursDeSelectionClick(QObject* Sender) {
  ExtraireCoursDesSelectionnes(ModeDe(Sender));
}

void TFicheMenus::CmdAjouterCoursDeSelectionClick(QObject* Sender) {
  ExtraireCoursDesSelectionnes(ModeDe(Sender));
}

void TFicheMenus::CmdEnleverCoursDeSelectionClick(QObject* Sender) {
  // In work group 4 the courses are those of the selected services and the sender's mode is not
  // used; elsewhere the mode in the Tag is what makes the extraction a removal.
  if (WinAffichage::GroupeDeTravailCourant == 4)
    WinExtra::EnleverCoursDesServicesSelectionnes();
  else
    ExtraireCoursDesSelectionnes(ModeDe(Sender));
}

void TFicheMenus::CmdExtraireRessourcesDeSelectionClick(QObject*) {
  WinExtra::ExtraireRessourcesDesCoursSelectionnes();
}

void TFicheMenus::CmdExtraireEquipePedagogiqueSelectionClick(QObject*) {
  WinExtra::ExtraireEquipePedagogiqueSelection();
  // The extraction changes the teachers' list, so the display moves there to show the result. The
  // same is done after the other extractions that fill a list the user may not be looking at.
  AfficherListe("ZEM", "PROF", "");
}

void TFicheMenus::CmdExtraireProfsPrincipauxClick(QObject*) {
  WinExtra::ExtraireProfesseursPrincipaux();
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

void TFicheMenus::CmdExtraireProfsPrincipauxSelectionClick(QObject*) {
  WinExtra::ExtraireProfesseursPrincipauxSelection();
  AfficherListe("ZEM", "PROF", "");
}

void TFicheMenus::CmdExtraireGroupesDeSelectionClick(QObject*) {
  WinExtra::ExtraireGroupesDesClassesSelectionnees();
  AfficherListe("ZEM", "GROUPE", "LISTE");
}

void TFicheMenus::CmdExtraireCoursDesServicesClick(QObject*) {
  WinExtra::ExtraireCoursDesServicesSelectionnes();
}

void TFicheMenus::CmdExtraireCoursMEFsNonConformesClick(QObject*) {
  WinExtra::ExtraireCoursNonConformesMEF();
}

void TFicheMenus::CmdExtraireCoursMauvaisePlaceClick(QObject*) {
  WinExtra::ExtraireCoursMauvaisePlace();
}

void TFicheMenus::CmdExtraireCoursNonPlacablesClick(QObject* Sender) {
  // These extractions are made on the whole year, where the display stays.
  const bool anneeComplete = WinExtra::MettreAnneeComplete();
  const std::string nom = Sender ? DepuisQString(Sender->objectName()) : std::string();
  // Three items share this method and are told apart by name: 1 for the courses that cannot be
  // exported, 2 for those that print badly, 0 for any other sender, none included.
  const std::uint8_t genre = nom == "CmdExtraireCoursNonExportables"    ? 1
                             : nom == "CmdExtraireCoursMalImprimables" ? 2
                                                                       : 0;
  WinExtra::ExtraireCoursAnomalies(genre, anneeComplete);
}

void TFicheMenus::CmdNommerFamilleClick(QObject* Sender) {
  WinExtra::NommerFamilleCours(ModeDe(Sender));
}

void TFicheMenus::CmdChoisirFamilleClick(QObject* Sender) {
  WinExtra::ChoisirFamilleCours(ModeDe(Sender));
}

void TFicheMenus::CmdAjouterFamilleClick(QObject* Sender) {
  WinExtra::AjouterFamilleCours(ModeDe(Sender));
}

void TFicheMenus::CmdEnleverFamilleClick(QObject* Sender) {
  WinExtra::EnleverFamilleCours(ModeDe(Sender));
}

void TFicheMenus::RechargerBaseNumeroClick(int numero) {
  // Unlike the commands with the deferral's head, this one is dropped, not remembered, while an
  // entry is open. The number counts from 1, as in the registry's list of recent bases.
  if (Saisies::SaisieEnCours()) return;
  const std::string nom = Registre::LireBaseRecente(numero);
  // The file may have gone since it was remembered, so it is checked before the welcome screen is
  // hidden; a failed choice then leaves the screen as it was.
  if (!nom.empty() && FIO::EntreeExiste(nom)) {
    EcranPri::MasquerAccueil();
    WinFichier::OuvrirBase(nom);
  } else {
    Informer(Traduction::Traduire("FicMenusBasePasAccessible"));
  }
  ViderSelectionCours();
}

namespace FicMenus {

void SelectionnerCoursDansLOrdre(std::span<const std::uint32_t> cours, TSelectionCours& selection) {
  TUniteTable& u = WinCours::Unite();
  // Keeps the table's current position and gives it back when the function ends, since the loops
  // below move through the table.
  TGardePosition garde(u);
  // The courses are turned into ranks in the sort index, so that sorting the numbers puts the
  // courses in the list's order. Courses found at ranks 7, 3 and 7 give 3 and 7: ordered, and each
  // once. A course that is not found is left out.
  std::vector<std::uint32_t> rangs;
  for (const std::uint32_t c : cours)
    if (u.AllerA(c)) rangs.push_back(Xi::RangCourant(u.Handle(), WinCours::IndexTri));
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  WinRubri::ReinitialiserSelection(selection);
  for (const std::uint32_t r : rangs)
    if (Xi::AllerAuRang(u.Handle(), WinCours::IndexTri, r))
      WinRubri::AjouterCoursCourantASelection(true, false, selection,
                                              WinDomaine::SemainesSelectionnees);
}

TFicheMenus* FicheMenus() { return Fiche().data(); }

// Tells which establishment a command applies to. With fewer than two, it is the main one whatever
// the Tag. A result of false means that the command must be given up; the number is then 0.
bool EtablissementDeLaCommande(std::int32_t tag, std::uint32_t& etablissement) {
  etablissement = 0;
  if (WinEtablissement::NombreDEtablissements() < 2) {
    etablissement = WinEtablissement::NumeroEtablissementPrincipal();
    return true;
  }
  // Two establishments treated with a merge: the user chooses the one kept,
  // the other's data go into it, and the command goes on with the one base
  // of one establishment left.
  if (tag == 2147483647) {
    std::uint32_t reste = 0;
    std::vector<std::uint32_t> partants;
    // A cancelled choice and a failed transfer end the same way, and the transfer is not tried
    // without a choice.
    if (!WinTransfertEtablissement::ChoisirEtablissements(0, reste, partants) ||
        !WinTransfertEtablissement::TransfererEtablissement(reste, partants))
      return false;
    etablissement = reste;
    if (TApplicationZem* a = TApplicationZem::Instance()) a->AfficherAffichage("ZEM", "MAT", 0, "");
    return true;
  }
  // In the ordinary case the Tag is the establishment's number itself.
  etablissement = static_cast<std::uint32_t>(tag);
  return true;
}

void DefinirExtraction() {
  using WinCommandesListes::TDefinitionExtraction;
  switch (WinCommandesListes::DefinitionExtraction(WinAffichage::GroupeDeTravailCourant,
                                                   WinAffichage::GenreListeCourante(),
                                                   WinAffichage::EtatAffichages.SessionRencontre)) {
    case TDefinitionExtraction::Ressources:
      FicExtRessource::OuvrirExtractionRessources();
      break;
    case TDefinitionExtraction::Cours:
      FicExtCours::DefinirExtractionCours();
      break;
    case TDefinitionExtraction::Rencontres:
      // The meetings shown may have changed: the whole display is refreshed.
      if (WinCommandesMenus::ExecuterOperation(WinCommandesListes::OperationExtractionRencontres, 0))
        WinAffichage::ActualiserAffichage(true, WinAffichage::ModeListe, 0, 0);
      break;
    case TDefinitionExtraction::Aucune:
      break;
  }
}

// Two assigned commands are the same when both object and code agree. Otherwise they are equal
// only if neither is assigned: nothing equals nothing, but nothing never equals a command.
bool MemeCommande(const TEvenementNotify& a, const TEvenementNotify& b) {
  if (a.Assigne() && b.Assigne()) return a.Objet == b.Objet && a.Code == b.Code;
  return a.Assigne() == b.Assigne();
}

bool Differer(const TEvenementNotify& commande, QObject* Sender, bool complet) {
  // This is how a replayed command is consumed: on arriving here it finds itself in the shared
  // variables and clears them before doing its work, so it is not run a second time.
  if (MemeCommande(commande, CommandeDifferee)) {
    CommandeDifferee = {};
    EmetteurCommandeDifferee = nullptr;
  }
  if (!complet) return false;
  // The service may not be installed; no pop-up is then taken to be visible.
  const bool selection = Services.SelectionVisible && Services.SelectionVisible();
  if (!Saisies::SaisieEnCours() && !selection) return false;
  // The entry ends, its value dropped; the pop-up's loop ends when it hides.
  Saisies::TerminerSaisieEnCours(true);
  if (selection && Services.MasquerSelection) Services.MasquerSelection();
  // There is room for one command only, so one put off later replaces the earlier.
  CommandeDifferee = commande;
  EmetteurCommandeDifferee = Sender;
  return true;
}

void RejouerCommandeDifferee() {
  // With nothing waiting this returns at once, which is the usual case at an idle pass. With an
  // entry open the command keeps waiting for a later pass.
  if (!CommandeDifferee.Assigne() || Saisies::SaisieEnCours()) return;
  // A modal window's loop is not the place for a command either: it waits
  // until the window is closed, unless the command came from that window
  // itself (a change made in a dialog while an entry behind it was open).
  if (QWidget* modale = QApplication::activeModalWidget()) {
    const auto* emetteur = qobject_cast<QWidget*>(EmetteurCommandeDifferee.data());
    // The comparison is made between windows, so any control inside the modal dialog qualifies.
    // Without a sender, as for the welcome screen's commands, the wait lasts until the dialog
    // closes.
    if (!emetteur || emetteur->window() != modale) return;
  }
  // The handler forgets the remembered call in its head; a copy runs, so that
  // the handler may replace it.
  const TEvenementNotify commande = CommandeDifferee;
  commande.Appel(EmetteurCommandeDifferee.data());
  // A command that did not forget itself (no head) runs once only.
  if (MemeCommande(commande, CommandeDifferee) && !Saisies::SaisieEnCours()) {
    CommandeDifferee = {};
    EmetteurCommandeDifferee = nullptr;
  }
}

// Queues a form for deletion at the next idle pass, for a caller that cannot delete it while its
// own code is running. False for null and for a form already queued, in which case the function
// received is not kept.
bool AjouterFicheALiberer(QObject* fiche, std::function<void()> effacerVariable) {
  if (!fiche) return false;
  auto& file = File();
  if (!file) file = std::make_unique<TFileFiches>();
  if (std::find(file->Fiches.begin(), file->Fiches.end(), fiche) != file->Fiches.end())
    return false;
  // The form and its function are added together, to keep the same index in both vectors.
  file->Fiches.emplace_back(fiche);
  file->Effaceurs.push_back(std::move(effacerVariable));
  return true;
}

// Takes a form back out of the queue, for instance when it is to be used again. False when it was
// not there.
bool RetirerFicheALiberer(QObject* fiche) {
  auto& file = File();
  if (!fiche || !file) return false;
  const auto it = std::find(file->Fiches.begin(), file->Fiches.end(), fiche);
  if (it == file->Fiches.end()) return false;
  // The index is computed before the first removal, which would make the iterator unusable.
  const auto i = it - file->Fiches.begin();
  file->Fiches.erase(it);
  file->Effaceurs.erase(file->Effaceurs.begin() + i);
  // An empty queue must not survive, since FileFichesExiste looks only at the pointer.
  if (file->Fiches.empty()) file.reset();
  return true;
}

void LibererFichesDifferees() {
  // The queue is taken out of the shared variable first. A destructor that queues another form
  // then starts a new queue, freed at the next pass, instead of changing the vector being walked
  // through.
  std::unique_ptr<TFileFiches> file = std::move(File());
  if (!file) return;
  for (std::size_t i = 0; i < file->Fiches.size(); ++i) {
    // If the form was already destroyed the pointer is null and the deletion does nothing, but the
    // function that clears its variable still runs.
    delete file->Fiches[i].data();
    if (file->Effaceurs[i]) file->Effaceurs[i]();
  }
}

bool FileFichesExiste() { return static_cast<bool>(File()); }

namespace {
QKeySequence Raccourci(const std::string& texte, Qt::KeyboardModifiers touches) {
  const QString t = VersQString(texte);
  // Qt's key codes for letters and digits equal their upper-case character codes, hence the
  // conversion: "enregistrer" gives 'E' and, with Control, the shortcut Ctrl+E. An empty text
  // gives a question mark.
  const QChar c = t.isEmpty() ? QChar(u'?') : t.at(0).toUpper();
  return QKeySequence(QKeyCombination(touches, static_cast<Qt::Key>(c.unicode())));
}
}  // namespace

QKeySequence RaccourciCtrl(const std::string& texte) {
  return Raccourci(texte, Qt::ControlModifier);
}

QKeySequence RaccourciCtrlMaj(const std::string& texte) {
  return Raccourci(texte, Qt::ControlModifier | Qt::ShiftModifier);
}

std::string NomSystemeNational() { return GEPStruc::NomSourceGEP(); }

void OuvrirOptimisation(int tag) {
  const std::string& chemin = NetBases::FichierCourant;
  std::error_code erreur;
  // The error code form does not throw: a path that cannot be examined counts as no file, like a
  // base never saved, and the user is asked to save first.
  if (chemin.empty() || !std::filesystem::is_regular_file(std::filesystem::path(chemin), erreur)) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire("FicMenusEnregistrezAvantOptimiseur"),
                                 "", gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  // The optimisation saves the base as it goes, so a file that cannot be written is refused before
  // the window opens.
  if (WinFichier::EstEnLectureSeule(chemin)) {
    VclDialogue::AfficherMessage(true, Traduction::TraduireFormat("WinFichierLectureSeule_S", chemin),
                                 Traduction::Traduire("FicMenusOptimisationImpossible"), 0,
                                 BoutonsDeValeur(1u << mdbOk));
    return;
  }
  // The course sheet would stand in front of the window.
  MasquerFichesCoursEtConseils();
  // Only Tag 1 passes false; any other Tag, 0 included, passes true.
  FicOptim::AfficherOptimisation(tag != 1);
}

void MasquerFichesCoursEtConseils() {
  WinRubri::MasquerFicheCours();
  FicRbCns::Masquer();
}

// Registers the texts, the operations and the callbacks, and clears the shared state. It must
// precede the creation of the form, which translates its captions and connects its items while
// being built.
void Initialiser() {
  Crochets::Declarer("FicMenus::Services", "zem_ui_menu_ecrans", Services,
                     {ZEM_CROCHET(TServices, MasquerSelection, "FicSelec"),
                      ZEM_CROCHET(TServices, SelectionVisible, "FicSelec")});
  Traduction::AjouterTextes(TextesFicMenus);
  Traduction::AjouterTextes(FicMenusElements::Textes());
  CommandeDifferee = {};
  EmetteurCommandeDifferee = nullptr;
  SelectionCoursMemorisee.clear();
  ListeRessourceCourante = false;
  // This drops the list without deleting the forms in it; deletion takes place in
  // LibererFichesDifferees.
  File().reset();
  // Fichier › "Publier des pages HTML": an entry in progress validated
  // first, a printer known to exist (the pictures are drawn for it), then the
  // publication switched on and the publication entry of what is shown
  // opened: the actualised timetables from the class absences grid, the
  // councils' planning from its display, the timetables otherwise.
  WinCommandesMenus::DefinirOperation("WinImpression.PublierPagesHTML", [](std::int32_t) {
    // With false the entry is validated, whereas Differer passes true and drops the value. An
    // answer of true stops the command here.
    if (Saisies::TerminerSaisieEnCours(false)) return;
    if (ZemPrinter().GetPrinters().empty()) {
      Informer(Traduction::Traduire("FicMenusAucuneImprimante"));
      return;
    }
    // Raised only after the two early exits, so that they do not need to lower it.
    WinPrUtl::ModeHTML = true;
    struct TFin {
      // The destructor lowers the flag on every way out, an exception included; printing would
      // otherwise go on producing pages.
      ~TFin() { WinPrUtl::ModeHTML = false; }
    } fin;
    const WinArchivageEtSauvegarde::TSuspensionMinuteries suspension;
    const char* premier = "IMPSPZEM";
    // The refreshed grid wins over the councils' planning, and the timetables remain the default
    // when neither is shown.
    if (WinAffichage::EtatAffichages.GrilleActualisee)
      premier = "IMPSPZEMACT";
    else if (WinAffichage::GroupeDeTravailCourant == 7 &&
             WinAffichage::AffichageCourantOnglet("CONS", "CONS") == 5)
      premier = "IMPSPPLANNCONSEIL";
    WinImpression::Imprimer(premier, "MENU", "PUBLIHTML");
  });
  // Fichier › "Gestion des pages HTML": the web pages window over the
  // publication's folder.
  WinCommandesMenus::DefinirOperation("FicHTML.AfficherPagesHTML", [](std::int32_t) {
    if (Saisies::TerminerSaisieEnCours(false)) return;
    const WinArchivageEtSauvegarde::TSuspensionMinuteries suspension;
    // The flag is not raised here, but it is lowered on leaving, whatever the window did with it.
    struct TFin {
      ~TFin() { WinPrUtl::ModeHTML = false; }
    } fin;
    FicHTML::AfficherPagesHTML();
  });
  FicImpor::Services.GenreListeCourante = &WinAffichage::GenreListeCourante;
  // The lists rebuilt from the records the import made, extracted.
  FicImpor::Services.ActualiserAffichage = [] { WinAffichage::ActualiserAffichage(true, 1, 1, 0); };
  // A date changed in the councils' planning print window while an entry of
  // the main window is open waits for that entry to end, as the commands do.
  // The change is one command per date edit, so a second change of the same
  // edit replaces the first.
  FicPrCPl::Services.DiffererDate = [](std::function<void()> rejouer, QObject* Sender) {
    TEvenementNotify e;
    // The sender stands as the command's object and the mark as its code: two changes of one date
    // edit are therefore the same command, and two different edits are not.
    e.Objet = Sender;
    static constexpr char Marque[] = "FicPrCPlDate";
    // Twelve characters are copied, without the closing zero, so Code must hold at least that many
    // bytes.
    std::memcpy(e.Code.data(), Marque, sizeof(Marque) - 1);
    e.Appel = [rejouer = std::move(rejouer)](QObject*) { rejouer(); };
    // The answer tells the print window whether the change was put off; when it is false, the
    // function received has not been called.
    return Differer(e, Sender, true);
  };
  // The pointer is not kept because the constructor makes the form a child of the main window,
  // which owns it from then on.
  Zem32::FicheMenus.Creer = [](TEcranPrincipal& ecran) { new TFicheMenus(ecran); };
  Zem32::FicheMenus.Installer = [] {
    // The form is looked up at each idle pass and not captured, so the callback does nothing once
    // the form is gone.
    TApplicationZem::Instance()->OnInactivite = [](bool& termine) {
      if (TFicheMenus* f = FicheMenus()) f->SurInactivite(termine);
    };
  };
}

// Detaches the callbacks given to the other modules and empties the shared variables, so that
// nothing can call back here afterwards.
void Finaliser() {
  FicImpor::Services.GenreListeCourante = nullptr;
  FicImpor::Services.ActualiserAffichage = nullptr;
  FicPrCPl::Services.DiffererDate = nullptr;
  Zem32::FicheMenus = {};
  CommandeDifferee = {};
  EmetteurCommandeDifferee = nullptr;
  SelectionCoursMemorisee.clear();
  ListeRessourceCourante = false;
  // As in Initialiser, the queue is dropped without its forms being deleted, and the functions
  // that clear their variables are not run.
  File().reset();
}

}  // namespace FicMenus
}  // namespace zem

#pragma once
// The main menu form: the two menu bars of the main window (MenuDebut while
// no base is open, MenuCharge while one is), built from the table of their
// items (FicMenusElements), the popup of the recent bases, and the handlers of
// the commands. It is made once at start-up, after the main window and the
// global data module, lives until the program ends and is never shown.
//
// Three services for the whole program:
// - the deferred command: a command that opens a window, changes the base or
//   needs the list's selection, started while an in-place entry or the
//   selection pop-up runs its own loop, cancels that entry, closes the
//   pop-up, and runs again at the next idle step (CommandeDifferee);
// - the queue of the forms to free at the next idle step, for a form that
//   hides itself from one of its own handlers (AjouterFicheALiberer);
// - the idle pass that keeps the menus in step with the program's state
//   (SurInactivite).
//
// The items whose command belongs to a part of the program not built yet
// are shown disabled; they run nothing.

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/courses/WinRubri.h"
#include "ui/menu/WinMenus.h"
#include "ui/skin/XeReouvertureBases.h"

class QAction;
class QKeySequence;
class QMenu;
class QWidget;

namespace zem {

class TEcranPrincipal;
class TXeMainMenu;
class TXePopupMenu;

// An event handler as the deferral compares it: the object it is bound to and
// its code (a member function of that object's class), and the call.
struct TEvenementNotify {
  const void* Objet = nullptr;
  std::array<unsigned char, 16> Code{};  // all zero: no handler
  std::function<void(QObject* Sender)> Appel;

  bool Assigne() const;
  template <class C>
  static TEvenementNotify De(C* objet, void (C::*methode)(QObject*)) {
    static_assert(sizeof(methode) <= sizeof(Code));
    TEvenementNotify e;
    e.Objet = objet;
    std::memcpy(e.Code.data(), &methode, sizeof(methode));
    e.Appel = [objet, methode](QObject* sender) { (objet->*methode)(sender); };
    return e;
  }
};

class TFicheMenus : public QObject {
  Q_OBJECT

 public:
  // Builds the form on the main window (its two bars filled).
  explicit TFicheMenus(TEcranPrincipal& ecran);
  ~TFicheMenus() override;

  TXeMainMenu* MenuCharge;
  TXeMainMenu* MenuDebut;
  TXePopupMenu* PopupReouvrir;
  // An item by its component name (null when there is none).
  QAction* Element(std::string_view nom) const;
  // The handler bound to an item ("" for none), and whether it is built (a
  // choice of the forwarding table: the operation it calls in the current
  // state of the displays).
  std::string GestionnaireDe(const QAction* element) const;
  static bool GestionnaireConstruit(const std::string& nom);

  // The idle handlers.
  void SurInactivite(bool& termine);
  void SurApplicationInactive();
  // Every item's state brought up to date: the program's state gathered
  // (WinMenus::ContexteCourant), the rules run on it, and what they decided
  // applied to the items and the toolbar buttons (nothing changed on an item
  // whose state is already the one decided). An item whose command is not
  // built stays disabled whatever the rules say.
  void MettreAJourMenus();
  // The decisions of the last pass.
  const TEtatsMenus& Etats() const { return etats_; }
  // Whether the clipboard holds text, as last seen when it changed.
  bool PressePapierTexte() const { return pressePapierTexte_; }

  // The three reopen menus: built again from the recent bases, refilled
  // (and built again at the next idle step when the number of bases
  // remembered changed).
  void ConstruireMenusReouverture();
  void ActualiserMenusReouverture();
  // The automatic-save delay of the current base by its code (see
  // WinArchivageEtSauvegarde::IntervalleSauvegarde); nothing when the code is
  // the base's already, unless forced.
  static void DefinirDelaiSauvegarde(TFicheMenus* menus, std::uint16_t code, bool forcer);
  void SauvegarderBase();
  void CocherLangueCourante();
  void RendreFocusListeCourante();

  // The commands (Sender: the item, or null).
  void SortieEditionListe(QObject* Sender);
  void CmdChargerBaseClick(QObject* Sender);
  void OpenBtnClick(QObject* Sender);
  void CmdNouvelleBaseClick(QObject* Sender);
  void CmdFermerBaseClick(QObject* Sender);
  // Merges a base file the user chooses into the open one.
  void CmdFusionnerAvecClick(QObject* Sender);
  void CmdImporterASCIIClick(QObject* Sender);
  void CmdExporterASCIIClick(QObject* Sender);
  void CmdEnregistrerClick(QObject* Sender);
  void SaveBtnClick(QObject* Sender);
  // The save of the main window's save button and of the save command; the
  // result of the save (false when deferred).
  bool Enregistrer(QObject* Sender);
  void CmdEnregistrerSousClick(QObject* Sender);
  void CmdQuitterClick(QObject* Sender);
  void ExitBtnClick(QObject* Sender);
  void CmdPreferencesClick(QObject* Sender);
  // The settings window opened on the group and tab of the item.
  void CmdParametreClick(QObject* Sender);
  void MenuParametresClick(QObject* Sender);
  void RechercheBtnClick(QObject* Sender);
  void RechercherunebaseClick(QObject* Sender);
  void Enregistrerunearchive1Click(QObject* Sender);
  void LireuneArchive1Click(QObject* Sender);
  void AproposClick(QObject* Sender);
  void CmdAProposDeLaBaseClick(QObject* Sender);
  // The current list's select-all and delete, whichever list it is.
  void CmdToutSelectionnerClick(QObject* Sender);
  void CmdSupprimerSelectionClick(QObject* Sender);
  // The extraction commands: each item's Tag is its mode or its family.
  void CmdDefinirExtractionClick(QObject* Sender);
  void CmdGrilleStandardClick(QObject* Sender);
  void CmdExtraireClick(QObject* Sender);
  void CmdExtraireCoursDeSelectionClick(QObject* Sender);
  void CmdAjouterCoursDeSelectionClick(QObject* Sender);
  void CmdEnleverCoursDeSelectionClick(QObject* Sender);
  void CmdExtraireRessourcesDeSelectionClick(QObject* Sender);
  void CmdExtraireEquipePedagogiqueSelectionClick(QObject* Sender);
  void CmdExtraireProfsPrincipauxClick(QObject* Sender);
  void CmdExtraireProfsPrincipauxSelectionClick(QObject* Sender);
  void CmdExtraireGroupesDeSelectionClick(QObject* Sender);
  void CmdExtraireCoursDesServicesClick(QObject* Sender);
  void CmdExtraireCoursMEFsNonConformesClick(QObject* Sender);
  void CmdExtraireCoursMauvaisePlaceClick(QObject* Sender);
  void CmdExtraireCoursNonPlacablesClick(QObject* Sender);
  void CmdNommerFamilleClick(QObject* Sender);
  void CmdChoisirFamilleClick(QObject* Sender);
  void CmdAjouterFamilleClick(QObject* Sender);
  void CmdEnleverFamilleClick(QObject* Sender);
  // The calculation window shown.
  void CmdLancerCalculClick(QObject* Sender);
  // The optimisation window, for the teachers or the classes.
  void CmdOptimiserZemClick(QObject* Sender);
  // The multi-calculation window, and the window of its results.
  void CmdLancerMulticalculClick(QObject* Sender);
  void Rsultats1Click(QObject* Sender);
  // The calculation assistant shown.
  void CmdDiagnosticBaseClick(QObject* Sender);
  void CmdResoudreEchecsClick(QObject* Sender);
  // A place for the current course by moving 1, 2 or 3 courses (the tag).
  void CmdChercherDepositionner1Click(QObject* Sender);
  // The coherence wizard shown.
  void CmdNouveauDiagnosticBaseClick(QObject* Sender);
  // The recent base of that number opened.
  void RechargerBaseNumeroClick(int numero);

 private:
  void ConstruireBarres();
  void AppliquerLegendesEtRaccourcis();
  // The rules' decisions applied to the items and the toolbar's buttons.
  void Appliquer(const TEtatsMenus& etats);
  // The work groups' tree brought up to date; when it changed, a display no
  // longer reachable replaced by its first reachable neighbour, and the
  // navigation shown again.
  void MettreAJourArborescence();
  TEcranPrincipal& ecran_;
  // An item, and what the rules last decided of it where it is kept across
  // passes: the enabling (an item the rules leave alone keeps it), the
  // caption, the shortcut and the items by establishment last applied.
  struct TElementMenu {
    QAction* Action = nullptr;
    QWidget* Parent = nullptr;  // its menu, or the bar for a menu of the bar
    std::string Gestionnaire;
    bool Construit = false;     // its handler is built
    bool Table = false;         // ... through the forwarding table, by the displays' state
    bool Modification = false;  // its command writes base files
    bool Actif = true;
    std::optional<TLegendeMenu> Legende;
    std::optional<TRaccourciMenu> Raccourci;
    std::vector<TSousElementMenu> SousElements;
  };
  std::map<std::string, TElementMenu, std::less<>> elements_;
  void AppliquerSousElements(TElementMenu& element);
  // Moves `a` in `actions`, a copy of its menu's order, where `position` says.
  void Placer(QList<QAction*>& actions, QAction* a, const TPositionMenu& position) const;
  // Gives `parent` the order `ordre` of its own actions, moving only those
  // out of place.
  static void Ordonner(QWidget& parent, const QList<QAction*>& ordre);
  std::map<const QAction*, std::string> gestionnaires_;
  std::map<std::string, QWidget*, std::less<>> outils_;  // the toolbar's buttons by name
  TEtatsMenus etats_;
  bool pressePapierTexte_ = false;
  std::array<TMenuReouverture, 3> reouverture_{};
  std::array<int, 4> placement_{};  // top, left, width, height at the last pass
  bool reconstruire_ = false;       // the reopen menus to build again at the next idle step
  const void* affichageVu_ = nullptr;  // the display the tabs showed at the last idle step
};

namespace FicMenus {

// The form (null before start-up and after its end).
TFicheMenus* FicheMenus();

// The Extract menu's definition of an extraction: the dialog of the current
// list's kind (the resources by their occupation, the courses, the meetings
// of the session chosen; nothing for another list).
void DefinirExtraction();

// The deferred command and its Sender.
inline TEvenementNotify CommandeDifferee;
inline QPointer<QObject> EmetteurCommandeDifferee;
// Both handlers assigned: the same object and code; otherwise true exactly
// when neither is.
bool MemeCommande(const TEvenementNotify& a, const TEvenementNotify& b);
// The head of a command: forgets a deferred call of itself; with `complet`,
// when an in-place entry is in progress or the selection pop-up is shown,
// cancels the entry, hides the pop-up, remembers the command and its Sender
// and returns true (the command stops there).
bool Differer(const TEvenementNotify& commande, QObject* Sender, bool complet);
// Runs the deferred command when there is one and no in-place entry (nor a
// modal window) is open.
void RejouerCommandeDifferee();

// The queue of the forms to free at the next idle step. Queuing: false for a
// null form or one queued already. Taking out: false for a null form, no
// queue or a form not queued; the caller frees it. The variable given is
// cleared when the form is freed by the queue.
bool AjouterFicheALiberer(QObject* fiche, std::function<void()> effacerVariable = {});
template <class F>
bool AjouterFicheALiberer(F* fiche, F** variable) {
  static_assert(std::is_base_of_v<QObject, F>);
  return AjouterFicheALiberer(static_cast<QObject*>(fiche), [variable] {
    if (variable) *variable = nullptr;
  });
}
bool RetirerFicheALiberer(QObject* fiche);
void LibererFichesDifferees();
// Whether the queue exists (it exists only while a form is queued).
bool FileFichesExiste();

// Ctrl (and Shift) with the first character of the text; Ctrl with "?",
// which no key gives, for an empty text.
QKeySequence RaccourciCtrl(const std::string& texte);
QKeySequence RaccourciCtrlMaj(const std::string& texte);

// The current display lists teachers, classes, groups or rooms: set by each
// update of the menus, read by the commands between two updates.
inline bool ListeRessourceCourante = false;

// The course selection kept across displays (course record numbers), emptied
// by every command that replaces the base's contents.
inline std::vector<std::uint32_t> SelectionCoursMemorisee;

// The establishment an exchange command works on, from its item's Tag: the
// main one in a base of one establishment, else the Tag's; the Tag
// 2147483647 (two establishments treated with a merge) asks which one is
// kept, transfers the other's data into it and shows the subjects: the one
// kept. False (the choice or the confirmation declined, or the transfer
// failed): the command stops.
bool EtablissementDeLaCommande(std::int32_t tag, std::uint32_t& etablissement);

// The selection pop-up, for the deferral: whether it is shown, and hiding it.
struct TServices {
  std::function<bool()> SelectionVisible;
  std::function<void()> MasquerSelection;
};
inline TServices Services;
// The courses given put in the selection (emptied first) in the course
// list's order, each once, with the weeks of the period shown; the current
// course kept.
void SelectionnerCoursDansLOrdre(std::span<const std::uint32_t> cours, TSelectionCours& selection);

// The name of the national management system ("GEP" or "SCONET").
std::string NomSystemeNational();

// The course sheet and the councils window hidden.
void MasquerFichesCoursEtConseils();
// The optimisation window, for the teachers (tag 0) or the classes (tag 1),
// on a base saved in a file it may write; else the reason it is refused.
void OuvrirOptimisation(int tag);

// The modules's texts; the start-up's hooks installed.
void Initialiser();
void Finaliser();

}  // namespace FicMenus
}  // namespace zem

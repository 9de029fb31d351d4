#pragma once
// The menus by context. After every idle step the main menu form gathers the
// state of the program once (TContexteMiseAJourMenus: the current display,
// its work group, tab and list, the selections, the base and its opening
// mode, the establishments, the clipboard) and the rules of this unit decide
// from it, for every command of both menu bars and for the main window's
// toolbar buttons, whether it is shown, enabled, checked, how it is
// captioned, which shortcut it carries and, for a few items, where it stands
// in its menu (TEtatsMenus). An item the rules leave alone in a context
// keeps what it had. The rules read nothing but the context: they are tables
// that can be tried without a screen; the form applies their result to its
// items (FicMenus), changing only what differs.
//
// The pass, in its order: with a base open, the File menu, the Edit menu,
// the captions of the lock and placement-property items, the Calculation
// menus, the lock shortcuts, the Options menu and the toolbar; then, in
// consultation, the Edit menu's consultation enabling and the Locks menu
// hidden, otherwise the Edit menu's enabling and the Locks menu; the Extract
// menu; and last the enabling of the Calculation menus themselves, which
// read the Locks menu's items of the same pass. Without a base, the bar of
// the start.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"

namespace zem {

// A caption: the text of a key (formatted with the argument when there is
// one), followed by a suffix; without a key, the suffix alone. Keys and
// names are the program's own constant texts.
struct TLegendeMenu {
  std::string_view Cle;
  std::optional<std::string> Argument;
  std::string Suite;
  bool operator==(const TLegendeMenu&) const = default;
};

// A shortcut: none, or Ctrl (Ctrl+Shift) with the first character of a text,
// the text of a key or a text given (an empty text: a shortcut no key gives).
struct TRaccourciMenu {
  enum class TTouches : std::uint8_t { Aucune, Ctrl, CtrlMaj };
  TTouches Touches = TTouches::Aucune;
  std::string_view Cle;
  std::string_view Texte;
  bool operator==(const TRaccourciMenu&) const = default;
};

// Where an item stands in its menu: right after its reference, some places
// above it (1: right before), or last of its menu.
struct TPositionMenu {
  enum class TGenre : std::uint8_t { Apres, Dessus, Dernier };
  TGenre Genre = TGenre::Apres;
  std::string_view Reference;
  int Places = 1;
  bool operator==(const TPositionMenu&) const = default;
};

// An item made under another (the items of the establishments).
struct TSousElementMenu {
  TLegendeMenu Legende;
  std::int32_t Tag = 0;
  bool operator==(const TSousElementMenu&) const = default;
};

// What the rules decided of one item in a pass (nothing set: left alone).
struct TEtatElement {
  std::optional<bool> Visible;
  std::optional<bool> Actif;
  std::optional<bool> Coche;
  std::optional<TLegendeMenu> Legende;
  std::optional<TRaccourciMenu> Raccourci;
  std::optional<std::int32_t> Tag;
  std::optional<TPositionMenu> Position;
  // Its items by establishment: none (the item runs its command itself), or
  // one per establishment, each running the item's command with the
  // establishment in its Tag.
  std::optional<std::vector<TSousElementMenu>> SousElements;
};

// The decisions of a pass, by item name. The names stay from one pass to
// the next, so that a pass allocates nothing once the first has run.
class TEtatsMenus {
 public:
  TEtatElement& operator[](std::string_view nom);
  // The decisions of an item (null when none was ever made).
  const TEtatElement* Trouver(std::string_view nom) const;
  // Every decision forgotten.
  void Effacer();
  const std::map<std::string, TEtatElement, std::less<>>& Elements() const { return etats_; }
  // The items given a position, in the order the rules placed them.
  const std::vector<const std::string*>& Positions() const { return positions_; }
  void NoterPosition(std::string_view nom);

 private:
  std::map<std::string, TEtatElement, std::less<>> etats_;
  std::vector<const std::string*> positions_;
};

// What the rules decide of the course selection, from the courses.
struct TFaitsCours {
  // Every selected course is frozen for the current period (no course: true).
  bool CoursFiges = true;
  // A selected course belongs to a calendar whose periods cover the year.
  bool CalendrierCouvert = false;
  // Worked out when the current display works on courses (false otherwise).
  bool FusionPermise = false;
  bool TousPlaces = false;
  bool TousNonPlaces = false;
  bool AvecModeRepartition = false;
  bool PrecisionPossible = false;
  bool PrecisionCoursSimple = false;  // its second half: a simple course to precise
  bool TransformationPermise = false;
  bool DomainesModifiables = false;
  // Every selected course is a child course.
  bool Enfants = false;
  // Exactly one course, failed or not placed, simple, of teaching, not
  // distributed per teacher: a solution may be searched for it.
  bool SolutionCherchable = false;
};

struct TEtablissementMenu {
  std::uint32_t Numero = 0;
  std::string Libelle;  // kind, name and national number
};

// The state of the program a pass reads.
struct TContexteMiseAJourMenus {
  // The base and the program.
  bool BaseChargee = false;
  bool ModificationPermise = true;  // not in consultation
  bool BasesRecentes = false;       // recent bases are remembered
  bool BaseModifiee = false;
  std::string NomFichierBase;
  // How the main establishment was built (0 new base, 1 GEP, 2 STS-Web, 3 other).
  std::uint8_t Origine = 0;
  std::uint32_t NombreEtablissements = 0;
  bool EtablissementUniqueAvecDonneesNationales = false;
  // The establishments, when there are several.
  std::vector<TEtablissementMenu> Etablissements;
  std::uint32_t NombreEleves = 0;
  std::uint32_t NombreProfesseurs = 0;
  std::uint32_t NombreProfesseursGEP = 0;
  std::uint32_t NombreRelationsProfesseursGEP = 0;
  std::uint32_t NombreMatieres = 0;
  std::uint32_t NombreCalendriers = 0;
  std::uint32_t NombrePeriodes = 0;
  // The links between subjects and MEF of the source in use.
  std::uint32_t NombreRelationsMatiereMEF = 0;
  bool PressePapierTexte = false;
  // The current display's letters and SMS may be sent.
  bool CourrierDisponible = false;
  bool SMSDisponible = false;
  bool MultiSite = false;
  bool Interclasses = false;
  bool LiensFacultatifs = false;  // optional links between parts of classes
  bool MEFNationaux = false;      // the MEF come from the national database
  std::string SourceNationale = "GEP";
  std::array<std::string, 7> NomsFamilles;
  bool AvecCours = false;
  bool EchecsExtraits = false;   // an extracted course of the weeks has failed
  bool CoursAOptimiser = false;  // an extracted course of the weeks is not imposed
  bool CoursExtraitsDansDomaine = false;
  // The records of the resource table of the current list.
  std::uint32_t RessourcesDeLaListe = 0;
  // The weeks of the calendars' periods, less those kept with the current
  // weeks, hold none.
  bool SemainesPeriodesVides = true;

  // The current period.
  bool AnneeComplete = true;
  bool PeriodeCloturee = false;
  std::string LibellePeriode;

  // The current display.
  std::uint8_t Groupe = 0;  // the work group's number
  std::string CodeGroupe;
  std::string CheminOnglet;
  std::string CheminAffichage;
  std::uint8_t NumeroOnglet = 0;     // the tab's number in its work group
  std::uint8_t NumeroAffichage = 0;  // the display's number in its tab
  std::uint8_t GenreListe = 0;
  // The category of the list (0 subjects, 1 teachers, 2 classes, 3 students,
  // 4 groups, 5 rooms, 6 courses and councils, 7 others) and its resources' genre (0
  // teachers, 1 groups, 2 classes, 4 rooms, 255 none).
  std::uint8_t Categorie = 7;
  std::uint8_t GenreRessource = 255;
  WinAffichage::TEtatAffichages Affichages;
  bool ZoneSaisie = false;  // a cell of a list is being edited
  // The settings window's tabs ("GROUPE.ONGLET"): those it offers, the one
  // it showed last (the current tab of its current group), and whether the
  // hours it edits are those of print.
  std::set<std::string> OngletsParametres;
  std::string OngletParametreCourant;
  bool HorairesImpression = false;

  // The selections: the items selected in each list kind; whether the
  // current list is wholly selected; whether it has fewer extracted items
  // than items.
  std::array<std::uint32_t, NombreGenresListes> Selections{};
  bool ListeEntierementSelectionnee = false;
  bool ListeExtraitsIncomplete = false;
  // The course selection.
  std::uint32_t NombreCours = 0;
  bool DuplicationPossible = true;
  bool SuppressionPossible = true;
  bool NomRegroupement = false;
  std::int32_t Regroupements1 = 0;
  std::int32_t Regroupements2 = 0;
  bool CoursChoisisDansGrille = false;
  TFaitsCours Faits;
  // What the current list's selection holds.
  bool ClassesParties = false;      // a class
  bool ClassesAvecParties = false;  // a part, or a class with parts
  bool GroupeChoisi = false;        // a group
  bool SallesMultiples = false;     // a room for several, or outside every group
  bool SalleDansGroupe = false;     // a room of a group of rooms
  bool GenerationSallesPossible = false;
  bool NouveauCoursPermis = true;  // no two selected items are related
};

namespace WinMenus {

// The program's state for a pass (the clipboard's as the screens last saw
// it). The facts of the course selection are worked out only when the
// current display works on courses.
TContexteMiseAJourMenus ContexteCourant(bool pressePapierTexte);
// What the context reads of the open base: its display, the selections, its
// tables and the current period, the facts of the selections.
void LireContexteDeLaBase(TContexteMiseAJourMenus& contexte);
// The facts of the course selection (the context's display, list and
// period already filled), and the two program-wide flags they set.
void CalculerFaitsCours(TContexteMiseAJourMenus& contexte);
inline bool CoursTousPlaces = false;
// What the selection of the current list holds (for its kind only: a class,
// a part or a class with parts, a group, rooms; whether two selected items
// are related).
void CalculerFaitsListe(TContexteMiseAJourMenus& contexte);
inline bool CoursTousNonPlaces = false;
// The courses of the list use fewer than two calendars (position kept).
bool CalendrierUniqueDesCours(const std::vector<std::uint32_t>& cours);

// The settings tab each item of the Options menu opens: its group and tab
// codes (no tab: the group's item, which opens it on its current tab).
struct TOngletParametreMenu {
  std::string_view Element;
  std::string_view Groupe;
  std::string_view Onglet;
};
std::span<const TOngletParametreMenu> OngletsParametresMenu();
// "GROUPE.ONGLET", as the context names a settings tab.
std::string CleOngletParametre(std::string_view groupe, std::string_view onglet);

// The pass: the decisions of every item in that context.
void MettreAJour(const TContexteMiseAJourMenus& contexte, TEtatsMenus& etats);

// The text of a caption.
std::string TexteLegende(const TLegendeMenu& legende);

// The unit's texts.
std::span<const Traduction::TTexte> Textes();
void Initialiser();

}  // namespace WinMenus
}  // namespace zem

#pragma once
// The lists and the state of the main window's displays, as the rest of the
// program sees them.
//
// A display of the main window (a display form, and beside it, for a display
// that shows a list, the list window of its kind) is put together in a
// composition (TCompositionAffichage). The framework talks to a display form
// through IFicheAffichage and to a list window through IAffichageListe; it
// keeps, for each of the 16 list kinds, a record (TypeInfosListe) with the
// kind's kept selection, its working list of items (the extracted items),
// its current list provider (the list window while its display is current,
// else the kind's default provider) and the kind's two conversions between
// items and resources.
//
// List kinds: 0 none, 1 subjects, 2 teachers, 3 classes, 4 students, 5
// groups, 6 rooms, 7 courses, 8 formations (MEF), 9 services and letters, 10
// councils, 11 meeting sessions, 12 meetings, 13 council sessions, 14
// disciplinary poles, 15 forecast classes. A kind is read on its low 7 bits.
//
// Display sizes: a display is laid out for a size chosen from the width and
// the height of the area it is shown in (1 to 7 each), which gives the list
// font size and row height (ChoisirTailleAffichage).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/Traces.h"

class QWidget;

namespace zem {

class TArrayOfCardinal;
class TXeSkinListe;
class TAffichageZEM;
class TCompositionAffichage;

// --- Display sizes -------------------------------------------------------------

struct TypeTailleAffichage {
  std::int32_t IndiceLargeur = 1;  // 1..7, from the width of the display area
  std::int32_t IndiceHauteur = 1;  // 1..7, from its height
  std::uint8_t IndiceTaille = 0;   // IndiceLargeur - 1: the index into a column's widths
  std::int32_t HauteurLigne = 16;  // row height of the lists
  std::int32_t TaillePolice = 6;   // font size of the lists
};

// A rectangle in the coordinates of the display area (right and bottom excluded).
struct TRectAffichage {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  std::int32_t Largeur() const { return Right - Left; }
  std::int32_t Hauteur() const { return Bottom - Top; }
};

// --- The display forms and the list windows -------------------------------------

// A display form as the framework drives it.
class IFicheAffichage {
 public:
  virtual ~IFicheAffichage() = default;
  // The name of the form's class ("TFicheAffGrilleZoom").
  virtual const char* ClasseFiche() const = 0;
  // Places the display's main control in the rectangle for that size.
  virtual void DefinirEmplacement(const TypeTailleAffichage& taille,
                                  const TRectAffichage& rect) = 0;
  // The display becomes current; stops being current; is refreshed.
  virtual void Entrer() = 0;
  virtual void Sortir() = 0;
  virtual void Actualiser(std::int32_t mode) = 0;
  // Whether the display's main control is shown once it is entered.
  virtual bool EstVisible() = 0;
  // Hides the main control, moves it into the host, enters the display and
  // shows the control (when visible); the reverse, leaving the display.
  virtual void Attacher(QWidget* hote) = 0;
  virtual void Detacher() = 0;
  // The width the display needs at that size (0: none, a list takes it all).
  virtual std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) = 0;
  // Whether the period bar may be shown for it.
  virtual bool AvecBarrePeriodes() = 0;
};

// A list window (or any provider of a list kind) as the framework drives it.
class IAffichageListe {
 public:
  virtual ~IAffichageListe() = default;
  // Moves its main panel into the parent, with the display's option word.
  virtual void Afficher(QWidget* parent, std::uint16_t options) = 0;
  // Its skinned list (null when none).
  virtual TXeSkinListe* RecupereListe() = 0;
  virtual void DefinirColonnes() = 0;
  virtual void RestaurerColonnes() = 0;
  // Applies a display size within the rectangle; Right becomes the right
  // edge the list needs, never beyond the one it was given.
  virtual void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) = 0;
  virtual void RecupereSelection(TListeNumeros& liste) = 0;
  virtual void AppliquerSelection(const TListeNumeros& liste) = 0;
  // The resource of an item and the item's own element; false when none.
  virtual bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                                 std::uint32_t& numeroElement, std::uint32_t& genreElement) = 0;
  virtual void Actualiser(std::uint8_t mode) = 0;
  // Gives its panel back (the display is left).
  virtual void Masquer() = 0;
  // Resources in the base, rows shown, rows selected.
  virtual void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                 std::int32_t& selectionnes) = 0;
  virtual std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) = 0;
  virtual std::int32_t RemplirAvecToutParNom(TArrayOfCardinal& tableau) = 0;
  // Appends the selection to the array; the array's count.
  virtual std::int32_t RemplirAvecSelection(TArrayOfCardinal& tableau) = 0;
  virtual void MettreAJourBoutonComposantes() = 0;
};

// A list window that wants to know the composition that hosts it.
class ICompositionListe {
 public:
  virtual ~ICompositionListe() = default;
  virtual TCompositionAffichage* GetComposition() = 0;
  virtual void SetComposition(TCompositionAffichage* composition) = 0;
};

// A mail-merge action of a display (letters or SMS).
class IActionPublipostage {
 public:
  virtual ~IActionPublipostage() = default;
  virtual bool Disponible() = 0;
  virtual void Lancer() = 0;
};

// --- The composition of the current display -----------------------------------------

class TCompositionAffichage {
 public:
  TCompositionAffichage() = default;
  TCompositionAffichage(const TCompositionAffichage&) = delete;
  TCompositionAffichage& operator=(const TCompositionAffichage&) = delete;

  TAffichageZEM* Affichage = nullptr;
  IFicheAffichage* Fiche = nullptr;
  // The list window of the display (null for a display without a list).
  std::shared_ptr<IAffichageListe> Liste;
  // Where the display's controls go.
  QWidget* Panneau = nullptr;
  std::uint8_t GenreListe = 0;
  std::uint16_t Options = 0;
  std::unique_ptr<IActionPublipostage> Courrier;
  std::unique_ptr<IActionPublipostage> SMS;

  bool CourrierDisponible() const { return Courrier && Courrier->Disponible(); }
  bool SMSDisponible() const { return SMS && SMS->Disponible(); }
};

// --- The per-kind list records -------------------------------------------------------

inline constexpr int NombreGenresListes = 16;

struct TypeInfosListe {
  TypeInfosListe();
  ~TypeInfosListe();
  TypeInfosListe(const TypeInfosListe&) = delete;
  TypeInfosListe& operator=(const TypeInfosListe&) = delete;

  // The kept selection, and the display's working list (the extracted items,
  // a copy of the selection that the list window keeps while the framework's
  // switch for it is on).
  TListeNumeros Selection;
  TListeNumeros Extraction;
  // The current provider (the list window while shown) and the default one.
  std::shared_ptr<IAffichageListe> Liste;
  std::shared_ptr<IAffichageListe> ListeParDefaut;
  // An item into its resource (record number and genre); false when it has
  // none. A resource into its item.
  std::function<bool(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre)>
      ElementVersRessource;
  std::function<std::uint32_t(std::uint32_t numero, std::uint32_t genre)> RessourceVersElement;

  std::uint32_t NombreSelectionnes() const { return Selection.Nombre; }
};

namespace WinAffichage {

// The record of a kind (read on its low 7 bits; kinds beyond 15 give kind 0's).
TypeInfosListe& InfosListe(std::uint32_t genre);
std::array<TypeInfosListe, NombreGenresListes>& InfosListes();

// The composition of the current display (null when none), set by the work groups.
TCompositionAffichage* CompositionCourante();
void DefinirCompositionCourante(TCompositionAffichage* composition);

// The kind of list shown by the current display; 0 without display.
std::uint8_t GenreListeCourante();

// Whether a resource ends extracted after an extraction command of the Extract
// menu, the same for every list: 0 extracts everything, 1 only the selection,
// 2 removes the selection from the extracted, 3 adds it to them.
constexpr bool ExtraitSelonMode(std::uint8_t mode, bool choisi, bool extrait) {
  switch (mode) {
    case 0: return true;
    case 1: return choisi;
    case 2: return extrait && !choisi;
    default: return choisi || extrait;
  }
}

// Refreshes the current display of the main base (nothing for another base):
// ends any cell entry (validated); with a list and a current display that
// shows one, the list's provider is refreshed with the list mode, the
// keep-the-selection flag (ModeListe) set to the given value for the time of
// the call; otherwise the current display's form is refreshed with the
// display mode.
void ActualiserAffichage(bool avecListe, std::uint8_t modeListe, std::uint8_t optionListe,
                         std::int32_t modeAffichage);

// Empties a kind's selection: its list control's (through its provider) and
// both item lists.
void ViderSelectionListe(std::uint32_t genre);
void ViderSelectionsListes();
// Every kind: the selection of its list cleared, its two item lists emptied.
void ReinitialiserAffichages();
// The selection of a kind as sorted resource numbers through the kind's
// conversion; false when an item does not convert (the list then holds the
// ones that did).
bool RessourcesDeLaSelection(std::uint32_t genre, TListeNumeros& liste);
bool ElementsSelectionnes(std::uint32_t genre, TListeNumeros& liste);
// Makes the first selected item of the kind current through its provider;
// true when done.
bool ActiverPremierSelectionne(std::uint32_t genre);
// Every row the current list shows is selected (false without list or rows).
bool ToutEstSelectionne();
// Ends the entry in progress (validated) and brings the period bar up to date.
void TerminerSaisieEtBarrePeriodes();
inline void TerminerSaisieEtActualiserBarre() { TerminerSaisieEtBarrePeriodes(); }

// The list provider that stands for a kind when no list window does: it
// shows nothing and answers from the kind's kept selection.
std::shared_ptr<IAffichageListe> CreerListeParDefaut(std::uint32_t genre);

// --- Display sizes ----------------------------------------------------------------

// The size for a display area of that width and height (see the tables).
TypeTailleAffichage ChoisirTailleAffichage(std::int32_t largeur, std::int32_t hauteur);
// The main window's reference font measured 12 points at start-up: the
// larger list fonts.
inline bool PolicesLarges = false;
// Set on each layout of the current display.
inline TypeTailleAffichage TailleCourante;
inline std::uint8_t IndiceTailleCourante = 0;
inline std::int32_t ZoneAffichageLargeur = 0;
inline std::int32_t ZoneAffichageHauteur = 0;

// Lays the composition out in the display area: the size chosen from the
// area, the display's form given the width it needs at the right, the list
// window the rest (and the width it takes back), the form placed beside it.
// The current size is set.
void DisposerComposition(TCompositionAffichage& composition, const TRectAffichage& zone);
// The current composition laid out again in the area it was last given
// (a list that widened its columns to what they show); nothing when none.
void RedisposerCompositionCourante();

// --- The state of the displays -------------------------------------------------------

// The current work group's number: 1 forecast, 2 preparation, 3 data, 4
// services, 5 GEP, 6 absences, 7 councils, 8 meetings, 9 letters; 0 none.
inline std::uint8_t GroupeDeTravailCourant = 0;
// The genre of the resources of the current tab (0 teacher, 1 group, 2
// class, 3 part of class, 4 room; 255 none), set when a tab is activated.
inline std::uint8_t GenreRessourceAffichee = 255;
// The current tab's number in its work group (from 0; 255 none) and the
// current display's number in its tab (0 none), set when they are activated.
inline std::uint8_t OngletCourant = 255;
inline std::uint8_t NumeroAffichageCourant = 0;
// The kind of resource list last shown by a list window (0 subjects, 1
// teachers, 2 classes, 3 students, 4 groups, 5 rooms, 6 courses).
inline std::uint8_t TypeListeAffichee = 0;
// The current resource of the displays (set by the lists when an item is
// selected) and whether it has several occurrences.
inline std::uint32_t GenreRessourceCourante = 0;
inline std::uint32_t NumeroRessourceCourante = 0;
inline bool RessourceCouranteMultiple = false;
// The student designated by a students' selection list docked under a
// resource list (0: none): the zoom grid shows him while he is.
inline std::uint32_t EleveDesigne = 0;
// Whether the extracted items follow the selection (true at start); the
// keep-the-selection flag of a list refresh; the selection-source flag
// (list windows take their selection from the list control when set).
inline bool ExtractionSuitSelection = true;
inline std::uint8_t ModeListe = 0;
inline bool SourceSelectionListe = true;

// The number of the display shown in a tab (its place among the tab's
// displays), kept while the program runs; 0 when none was shown.
std::uint8_t AffichageCourantOnglet(const std::string& groupe, const std::string& onglet);
void DefinirAffichageCourantOnglet(const std::string& groupe, const std::string& onglet,
                                   std::uint8_t numero);

// The refresh flags of the main window and of the main menu: they refresh
// at the next idle turn.
inline bool EcranAActualiser = false;
inline bool MenusAActualiser = false;

// The main window's cached totals of the durations of the in-domain simple
// and parent teaching courses, extracted and all, recomputed at their next
// use once invalidated.
class TCalculDureesCours {
 public:
  using TCalcul = std::function<std::int64_t(bool extraits)>;
  static std::int64_t DureeCoursExtraits();
  static std::int64_t DureeCoursDansDomaine();
  static void Invalider();
  // The computation of a total (by the courses; none: 0).
  static void DefinirCalcul(TCalcul calcul);
};

// --- What the displays tell the menus ----------------------------------------------
//
// The menus decide every command from the current display. A display form
// keeps here what they read of it: its flag while it is the current display
// (set when it is entered, cleared when it is left) and what its own lists,
// grids and buttons hold; the course list and the timetable grids keep the
// course selection here. A display not built yet sets nothing: the menus then
// answer as when no such display is shown.
struct TEtatAffichages {
  // The current display's form is one of these.
  bool Planning = false;           // a planning of resources or courses
  bool PlanningModeCours = false;  // ... shown by course
  bool PlanningSansCours = false;  // ... whose list holds no course
  bool GrilleZoom = false;         // the timetable grids of resources
  bool GrilleActualisee = false;   // the actualised timetable of a resource
  bool CoursRessource = false;     // the courses of a resource
  bool AlignementClasse = false;
  bool RepartitionParProfesseur = false;
  bool RepartitionEquipePedagogique = false;
  bool PoidsMatieres = false;
  bool DesideratasRencontre = false;
  bool ListeRencontres = false;
  bool GrilleRencontres = false;
  bool TableRencontres = false;
  bool IndispoProfesseursConseils = false;
  bool BilanSession = false;
  bool CoursGenantSession = false;
  bool IndispoConseil = false;
  bool PlanningConseils = false;
  bool AutresParticipants = false;
  bool GrilleAbsences = false;
  bool CoursAssures = false;
  bool ServicesPreparation = false;          // the services of the preparation
  bool RecapitulatifServicesClasse = false;  // the summary of a class's services

  // What their lists hold: rows selected, rows left unselected.
  bool SelectionDesiderata = false;
  bool SelectionListeRencontres = false;
  bool SelectionGrilleRencontres = false;
  bool RencontresDansListe = false;  // the meetings list shows rows
  bool ParticipantsSelectionnes = false;
  bool ParticipantsNonSelectionnes = false;
  bool ConseilsNonSelectionnes = false;
  bool ConseilsSelectionnes = false;  // the councils list has a selected council
  bool PoidsSelectionnes = false;             // the subject weights' list
  bool PoidsClassesNonSelectionnees = false;  // its classes' weights
  bool RepartitionProfesseursSelectionnes = false;
  bool RepartitionProfesseursNonSelectionnes = false;
  bool RepartitionRegroupementsSelectionnes = false;
  bool EquipeNonSelectionnes = false;
  // The distribution display's buttons that are enabled.
  bool BoutonRegrouper = false;
  bool BoutonRepartir = false;
  bool BoutonEnleverRegroupement = false;
  bool BoutonSimulation = false;
  bool BoutonAffecterProposes = false;
  // The class alignment: the tab it shows, whether the selection may be
  // aligned, is not empty, holds rows of one item only; a level is current.
  bool AlignementServices = false;
  bool AlignementProfesseurs = false;
  bool AlignementPossible = false;
  bool AlignementSelection = false;
  bool AlignementSelectionUnique = false;
  bool AlignementNiveau = false;
  // The current block of the planning, of the first timetable grid, stands
  // elsewhere than its course.
  bool BlocPlanningDeplace = false;
  bool BlocGrilleDeplace = false;
  // The caption of the timetable grids' button of the conflicting courses.
  std::string LegendeCoursGenants;
  // Courses designated in a display of the teaching services.
  bool CoursDesignes = false;
  // A council session, a meeting session is current; the courses in the way
  // of the council session, those of them marked priority (read from the
  // base by the menus), one of them failed.
  bool SessionConseil = false;
  bool SessionRencontre = false;
  std::int32_t CoursGenants = 0;
  std::int32_t CoursGenantsMarques = 0;
  bool CoursGenantsEnEchec = false;
  // The prints: the current display has a print form; printing is allowed.
  bool ImpressionAffichage = false;
  bool ImpressionAutorisee = false;
  // The settings: the preference that shows the distribution of teaching
  // services.
  bool AfficherRepartitionServices = false;
};
inline TEtatAffichages EtatAffichages;
// A display whose form is of that class is shown (true) or left: the flag of
// EtatAffichages that stands for it follows (none for another class).
void MarquerAffichage(std::string_view classeFiche, bool montre);

// What the menus read of the course selection beside its courses (the
// courses themselves are those of the program-wide selection the course
// list and the timetable grids share, WinRubri::SelectionCourante): what the
// course list works out of them when the selection changes.
struct TSelectionCours {
  bool DuplicationPossible = true;  // (true with an empty selection)
  bool SuppressionPossible = true;
  // The one course selected has its gathering named; its gatherings counts.
  bool NomRegroupement = false;
  std::int32_t Regroupements1 = 0;
  std::int32_t Regroupements2 = 0;
  // The courses were picked in a timetable grid.
  bool ChoisisDansGrille = false;
};
inline TSelectionCours SelectionCours;

// What the screens give the framework.
struct TServices {
  // Brings the main window's period bar up to date.
  std::function<void()> ActualiserBarrePeriodes;
  // The current display has a print form (installed by the print layer).
  std::function<bool()> AffichageImprimable;
  // The panel of the display just laid out (installed by the main window):
  // its lists fit their columns to what they show.
  std::function<void(QWidget& panneau)> ListesDisposees;
  // The council sheet's letter (false) or SMS (true) merge action; none
  // when that merge is not offered.
  std::function<std::unique_ptr<IActionPublipostage>(bool sms)> CreerActionPublipostageConseil;
};
inline TServices Services;

// Start and end of the unit: the records' lists and default providers made;
// the state back to its start values.
void Initialiser();
void Finaliser();

}  // namespace WinAffichage

}  // namespace zem

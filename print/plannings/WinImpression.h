#pragma once
// The print dispatcher and the print state every print window shares.
//
// File › Imprimer prints the display the user is looking at: a registry maps
// each display path (work group, tab, display) to a print form (a list print
// window shown modally) or a print procedure (which runs a timetable or
// planning print window in a loop: "Aperçu" draws into the preview and shows
// the window again, "Imprimer" prints and ends it). Each print library
// registers its own forms when its module starts, since this logic library
// cannot link them; a procedure whose window is not in the program yet is not
// registered, so that its display's print command stays greyed.
//
// The unit also keeps what every print window shares for the whole run,
// whatever base is open: which resources a print takes, the copies, the
// table of the list prints' saved parameters, and the print and publication
// sections of the base's ".CFG" file, whose blocks are reset when a base is
// closed or a new one is started.

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "print/framework/WinPrUtl.h"
#include "framework/Version.h"

namespace zem {

// ---------------------------------------------------------------------------
// The registry

// A print form as the dispatcher sees it: made by its entry, shown modally
// when it has something to print, then freed. A form that has nothing to
// print says so in its error text while it is made.
class TFicheImpressionOuverte {
 public:
  virtual ~TFicheImpressionOuverte() = default;
  virtual std::string TexteErreur() const = 0;
  virtual void MontrerModal() = 0;
};

// A form entry's class: its name and how to make the form, given the caller's
// information object (empty for every caller but the study-hall display).
struct TClasseFiche {
  std::string Nom;
  std::function<std::unique_ptr<TFicheImpressionOuverte>(const std::any& informations)> Creer;
};

using TProcedureImpression = void (*)(std::int32_t tag);

// One entry: a form (its class and the variable that holds the open form) or
// a procedure and its tag.
struct TDefFormImpression {
  TClasseFiche ClasseFiche;
  TFicheImpressionOuverte** VariableFiche = nullptr;
  TProcedureImpression ProcedureImpression = nullptr;
  std::int32_t TagImpression = 0;
};

class TDefinitionImpression {
 public:
  TDefinitionImpression() = default;
  TDefinitionImpression(const TDefinitionImpression&) = delete;
  TDefinitionImpression& operator=(const TDefinitionImpression&) = delete;

  void EnregistrerFormulaire(TClasseFiche classe, TFicheImpressionOuverte** variable,
                             std::string_view groupe, std::string_view onglet,
                             std::string_view affichage);
  void EnregistrerProcedure(TProcedureImpression procedure, std::int32_t tag,
                            std::string_view groupe, std::string_view onglet,
                            std::string_view affichage);
  // The print procedures whose window is in the program, in the order of
  // the dispatcher's table (the forms register themselves).
  void EnregistrerTout();
  // Opens the entry of a registered key.
  void OuvrirImpression(std::string_view cle, const std::any& informations = {});
  // True when printing is allowed: outside consultation, or in a
  // consultation mode that grants printing.
  static bool ImpressionAutorisee();
  // True when printing is allowed, a display is active and its path is
  // registered; unless only testing, opens that entry.
  bool ImprimerAffichageActif(bool testSeulement);
  // False when printing is not allowed or the key is not registered; else
  // opens the entry and gives true.
  bool Imprimer(std::string_view groupe, std::string_view onglet, std::string_view affichage,
                const std::any& informations = {});

  // The entry of a key, letters compared whatever their case (the first
  // equal key); null when none.
  const TDefFormImpression* Entree(std::string_view cle) const;
  std::vector<std::string> Cles() const;

 private:
  void Ajouter(std::string cle, TDefFormImpression entree);
  std::vector<std::pair<std::string, std::unique_ptr<TDefFormImpression>>> entrees_;
};

// ---------------------------------------------------------------------------
// The print-window loop

// A timetable or planning print window as the loop sees it: given its tag,
// shown modally; its modal result tells what to run (1 print, 6 preview,
// anything else nothing). A window that cannot print says why in its error
// text (looked at only where the procedure says so).
class TFenetreImpression {
 public:
  virtual ~TFenetreImpression() = default;
  virtual void DefinirTag(std::int32_t tag) = 0;
  virtual std::int32_t MontrerModal() = 0;
  virtual std::string TexteErreur() const { return {}; }
};
using TFabriqueFenetre = std::function<std::unique_ptr<TFenetreImpression>()>;

// A print window of the screens (type F, made by its default constructor)
// as the loop sees it: `definirTag` gives it its tag, `montrer` shows it
// modally and gives its modal result.
// `erreur`, when given, tells the window's error text.
template <class F>
TFabriqueFenetre FabriqueFenetre(std::function<void(F&, std::int32_t)> definirTag,
                                 std::function<std::int32_t(F&)> montrer,
                                 std::function<std::string(const F&)> erreur = {}) {
  struct TAdaptee final : TFenetreImpression {
    F Fenetre;
    std::function<void(F&, std::int32_t)> Tag;
    std::function<std::int32_t(F&)> Montrer;
    std::function<std::string(const F&)> Erreur;
    void DefinirTag(std::int32_t tag) override { Tag(Fenetre, tag); }
    std::int32_t MontrerModal() override { return Montrer(Fenetre); }
    std::string TexteErreur() const override { return Erreur ? Erreur(Fenetre) : std::string(); }
  };
  return [definirTag = std::move(definirTag), montrer = std::move(montrer),
          erreur = std::move(erreur)] {
    auto a = std::make_unique<TAdaptee>();
    a->Tag = definirTag;
    a->Montrer = montrer;
    a->Erreur = erreur;
    return std::unique_ptr<TFenetreImpression>(std::move(a));
  };
}

// A procedure's window and its run, which the screens give when the window
// is in the program. Empty: the procedure is not registered.
struct TFenetreEtExecution {
  TFabriqueFenetre Creer;
  std::function<void()> Executer;
  explicit operator bool() const { return Creer && Executer; }
};

namespace WinImpression {

// ---- Shared print state

// Which resources a print takes: 0 the selection, 1 the extraction, 2 all.
// They are the print utilities' own choice and copies, which the print
// windows and the runs read.
inline std::uint8_t& DonneesAImprimer = WinPrUtl::ChoixRessourcesImprimees;
inline std::int32_t& NombreExemplaires = WinPrUtl::NombreCopies;

// A saved parameter record of a list print form, by its print number.
struct TArticleParametres {
  std::int32_t Numero;
  std::array<std::uint8_t, 1000> Bloc1;
  std::array<std::uint8_t, 1000> Bloc2;
};
static_assert(sizeof(TArticleParametres) == 2004);
inline constexpr std::uint32_t TailleArticleParametres = 2004;

// The table of the saved parameters (a record store, one unique index on the
// print number); null before the module starts.
inline TArticleParametres* TableParametres = nullptr;
void CreerTableParametres();
void DetruireTableParametres();
// The saved record of a print number; false when none is saved.
bool LireParametres(std::int32_t numero, TArticleParametres& article);
// Saves the record under its print number, replacing the former one.
bool EcrireParametres(const TArticleParametres& article);

// The name of the main establishment, which print titles show.
std::string NomEtablissement();

// ---- The print and publication sections of the ".CFG" file

// The blocks of both sections, in the order of the file.
enum class TBloc : std::uint8_t {
  EmploisDuTemps,
  Plannings,
  PlanningsSpeciaux,
  EmploisDuTempsSpeciaux,
  PlanningsConseils,
  TableDesParametres,
  VoeuxProfesseurs,
  VoeuxParents,
  PlanningsPoles,
  PlanningsAbsences,
  EmploisDuTempsActualises,
  // The publication section.
  PublicationEmploisDuTemps,
  PublicationActualises,
  PublicationConseils,
};
inline constexpr std::size_t NombreBlocs = 14;

// A block's routines: read from a file of that version (no stream: nothing
// read, true), written (none: the block is never written; no stream:
// nothing written, true), and reset (cleared, then given its defaults unless
// asked for zeros only).
struct TRoutinesBloc {
  std::function<bool(std::istream* flux, const TypeVersion& version)> Lire;
  std::function<bool(std::ostream* flux)> Ecrire;
  std::function<void(bool zerosSeulement)> Reinitialiser;
};
// Installed by the window that owns the block; until then the block is kept
// as the bytes the file held (zeros as its defaults).
void DefinirBloc(TBloc bloc, TRoutinesBloc routines);
// The routines of a block kept as bytes.
TRoutinesBloc RoutinesBlocBrut(TBloc bloc);
// The bytes of a block kept as bytes (empty for the others).
const std::vector<std::uint8_t>& OctetsBloc(TBloc bloc);

void ReinitialiserParametresImpression();
void ReinitialiserParametresPublication(bool zerosSeulement);
// The sections from a file of that version (the ".CFG" being read); true
// when every block was read. A block not read, and every later one, is
// reset: cleared only with no stream at all, else given its defaults.
bool LireParametresImpression(std::istream* flux, const TypeVersion& version);
bool EcrireParametresImpression(std::ostream* flux);
bool LireParametresPublication(std::istream* flux, const TypeVersion& version);
bool EcrireParametresPublication(std::ostream* flux);
// The table alone, as the print section holds it.
bool LireTable(std::istream* flux, const TypeVersion& version);
bool EcrireTable(std::ostream* flux);
// The table of saved parameters from an old-format base's print settings
// file of that version.
bool LireTableParametresImp(std::istream& flux, const TypeVersion& version);

// ---- The dispatcher

// The one registry of the run (null outside the module's life).
TDefinitionImpression* Definition();

// A print form of the screens (type F) as the dispatcher opens it: made by
// `creer` (F's default constructor when empty), its error text the form's
// MessageImpossible, shown by `montrer`.
template <class F>
class TFicheAdaptee final : public TFicheImpressionOuverte {
 public:
  TFicheAdaptee(std::unique_ptr<F> fiche, std::function<void(F&)> montrer)
      : fiche_(std::move(fiche)), montrer_(std::move(montrer)) {}
  std::string TexteErreur() const override { return fiche_->MessageImpossible; }
  void MontrerModal() override { montrer_(*fiche_); }

 private:
  std::unique_ptr<F> fiche_;
  std::function<void(F&)> montrer_;
};

template <class F>
TClasseFiche ClasseFiche(std::string nom, std::function<void(F&)> montrer,
                         std::function<std::unique_ptr<F>(const std::any&)> creer = {}) {
  return {std::move(nom),
          [montrer = std::move(montrer),
           creer = std::move(creer)](const std::any& informations)
              -> std::unique_ptr<TFicheImpressionOuverte> {
            std::unique_ptr<F> f;
            if (creer)
              f = creer(informations);
            else if constexpr (std::is_default_constructible_v<F>)
              f = std::make_unique<F>();
            if (!f) return nullptr;
            return std::make_unique<TFicheAdaptee<F>>(std::move(f), montrer);
          }};
}

// What the print libraries and the displays call on the run's registry
// (nothing, or false, before the module starts).
void EnregistrerFormulaire(const TClasseFiche& classe, std::string_view groupe,
                           std::string_view onglet, std::string_view affichage);
bool Enregistre(std::string_view groupe, std::string_view onglet, std::string_view affichage);
bool Imprimer(std::string_view groupe, std::string_view onglet, std::string_view affichage,
              const std::any& informations = {});

// What the loop asks of the print framework's screens and of the displays.
// Each has the least behaviour until its owner installs its own (see
// docs/placeholders.md); tests replace them.
struct TServices {
  // Presets DonneesAImprimer from the current display.
  std::function<void()> ChoisirDonneesAImprimer;
  // The preview: opened (any preview waiting to be freed freed first), then
  // closed and freed.
  std::function<void()> OuvrirApercu;
  std::function<void()> FermerApercu;
  // Points the drawing destination at the printer (at the web pages when
  // publishing), its zoom switched off, once the preview asked to print.
  std::function<void()> DirigerVersImprimante;
  // The zoom of the drawing destination set (100 before every loop).
  std::function<void(std::int32_t zoom)> DefinirZoom;
  // The web pages supervision window, shown modally after a loop that
  // published pages.
  std::function<void()> OuvrirSupervisionPages;
  // Whether the courses tab's zoom grid shows a timetable.
  std::function<bool()> GrilleZoomAvecEmploiDuTemps;
  // The kind (0 teachers, 1 classes, 2 rooms, 3 students, 4 council
  // sessions) of the first page the web pages window asks to draw again;
  // none when it asks for none.
  std::function<std::optional<std::uint8_t>()> GenreARegenerer;
  // The council publication settings given the dates and the hours of a
  // session, at each request of its publication.
  std::function<void(std::uint32_t session)> ReprendreSessionPublication;
  // The regeneration of a council session's page: one pass of the council
  // publication window in its regeneration mode.
  std::function<void(std::int32_t tag)> RegenererSessionPublication;
};
inline TServices Services;
TServices ServicesParDefaut();

// The print-window loop of a procedure around its window and run: the
// settings checked first (and given their defaults when out of bounds),
// then the window shown again after each preview, until it prints or is
// closed. `apresPassage` runs after each pass.
struct TBoucle {
  TFenetreEtExecution Fenetre;
  std::function<bool()> ParametresIncorrects;
  std::function<void(bool zerosSeulement)> Reinitialiser;
  std::function<void()> ApresPassage;
  // The window's error text shown in place of the window (the pass then
  // ends as if the window had answered "Non").
  bool TexteErreurAvant = false;
};
void ExecuterBoucle(const TBoucle& boucle, std::int32_t tag);

// ---- The procedures

// The tag given to the publication window: the tag itself, except 0, which
// takes the current resource kind (11 teacher, 13 class, 14 room).
std::int32_t TagPublication(std::int32_t tag);

// The timetable prints of teachers (11), groups (12), classes and students
// (13), rooms (14), courses (23), and their web publication (0).
void ImprimerEmploisDuTemps(std::int32_t tag);

// The print of the actualised timetables (with absences and replacements)
// of teachers, groups, classes and rooms, and their web publication (0).
void ImprimerEmploisDuTempsActualises(std::int32_t tag);
// The print of the plannings of class absences (57).
void ImprimerPlanningsAbsences(std::int32_t tag);
// The print of the plannings of teachers (11), classes (13), rooms (14) and
// of the courses' planning (23): the planning settings checked (given their
// defaults when out of bounds), the day the planning display shows checked
// for the kinds with no day, then the planning window's loop.
void ImprimerPlannings(std::int32_t tag);

// The print of the planning of the disciplinary pole the pole display shows
// (11): planning kind 0, the pole settings checked (given their defaults
// when out of bounds) and a day ticked where none is, then for the stay of
// the window the pole settings in the place of the planning settings, and
// the planning settings put back after it. Without the pole window given,
// nothing is shown.
void ImprimerPlanningsPoles(std::int32_t tag);

// The print of the free-classes display (1), only while it is the current
// display form: with the classes' names shown, the plannings of the classes
// without courses (the special plannings' settings checked, given their
// defaults when out of bounds); otherwise the supervision timetable.
void ImprimerClassesSansCours(std::int32_t tag);
// The print of the study-hall supervision timetable of the free-classes
// display: the free classes' settings checked (given their defaults when
// out of bounds), then the free classes' window's loop.
void ImprimerEmploisDuTempsPermanence(std::int32_t tag);
// The print of the councils' planning of the current session (102): none
// current says so and opens nothing; otherwise the council planning
// settings checked (given their defaults when out of bounds), given the
// session's dates and hours, then the council window's loop.
void ImprimerPlanningsConseils(std::int32_t tag);

// The web page regeneration: the first page of the web pages window's list
// decides what is drawn again (kind 0 teachers, 1 classes, 2 rooms, 3
// students); the print kind, list kind and resource kind are set for it for
// the time of the pass and the publication settings checked, then one pass
// of the regeneration window: its run on "Publier". A council session's
// page (kind 4) goes to the council publication window. An empty list draws
// nothing and opens nothing.
void RegenererPage(std::int32_t tag);
// The print kind, list kind and resource kind of a kind published.
void PreparerRegeneration(std::uint8_t genre);
// The regeneration window (the publication settings dialog in its
// regeneration mode) and its run, given by the web publication's screens.
void DefinirFenetreRegeneration(TFenetreEtExecution fenetre);

// The windows of a procedure and of its publication, given by the screens
// at start-up; the procedure's rows are registered as soon as its print
// window is given.
void DefinirFenetre(TProcedureImpression procedure, TFenetreEtExecution impression,
                    TFenetreEtExecution publication = {});
// The same for the timetable prints.
void DefinirFenetreEmploisDuTemps(TFenetreEtExecution impression,
                                  TFenetreEtExecution publication = {});
// The publication window of a procedure alone, given by the web
// publication's screens, whichever module gives the print window first.
void DefinirFenetrePublication(TProcedureImpression procedure, TFenetreEtExecution publication);

// The validity tests of the timetable settings and of the timetable
// publication settings, and their resets; the owners of the publication
// settings install theirs.
struct TValidite {
  std::function<bool()> Incorrects;
  std::function<void(bool zerosSeulement)> Reinitialiser;
};
inline TValidite ValiditePublicationEmploisDuTemps;
// The same for the publication settings of the actualised timetables and
// of the council plannings, installed by their windows; the councils' reset
// gives the session's dates and hours, and the dispatcher's service
// `ReprendreSessionPublication` gives them again at each request.
inline TValidite ValiditePublicationActualises;
inline TValidite ValiditePublicationConseils;


// The validity tests of the settings of the plannings' windows: true when a
// value is out of its bounds (the window then gives the whole block its
// defaults). P and D are the places per day and the days per week of the
// current base; a block shorter than its layout is out of bounds. Each
// reads the block given, by default the one the dispatcher keeps for it.
bool ParametresSp1Incorrects(std::span<const std::uint8_t> bloc);
bool ParametresPoleIncorrects(std::span<const std::uint8_t> bloc);
bool ParametresPlAbsIncorrects(std::span<const std::uint8_t> bloc);
bool ParametresCPlIncorrects(std::span<const std::uint8_t> bloc);
bool ParametresSp1Incorrects();
bool ParametresPoleIncorrects();
bool ParametresPlAbsIncorrects();
bool ParametresCPlIncorrects();

void Initialiser();
void Finaliser();

}  // namespace WinImpression
}  // namespace zem

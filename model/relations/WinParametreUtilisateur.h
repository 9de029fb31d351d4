#pragma once
// The user's working settings for a base, kept in the ".CFG" file beside it:
// placement and meeting-placement options, list and display settings, the
// choices of several dialogs, window sizes, the sections of the units that
// own their own settings, and the element sets (which subjects, teachers,
// groups, classes, students, rooms, courses, councils and meetings are
// extracted, that is shown in the lists and displays).
//
// The file is a 2-byte signature, then blocks: a 32-bit length and that many
// bytes (FIO::EcrireBloc). Reading is one chain: the first block that is
// missing, short or of another length ends it, and that setting and every
// later one take their defaults. Writing is one chain too.
//
// At its start the unit installs its reading, writing and defaults as the
// configuration hooks of the opening of bases (NetXi) and applies the
// defaults once.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "framework/Version.h"

namespace zem {

// The settings of the file that no other unit keeps, with their defaults.
struct TParametresUtilisateur {
  // Courses: do not unplace the locked courses; the state of a course
  // placed by hand (1 locked, 2 always placed, 3 placed); stop the
  // calculation at the first failure; allow moving locked courses.
  bool NePasDeplacerVerrouilles = false;
  std::uint8_t EtatPoseManuelle = 3;
  bool ArretSurPremierEchec = false;
  bool DeplacementVerrouilles = true;
  // The selection dialog's choice of constraint kinds, one 7-byte set for
  // each of 6 element kinds.
  std::array<std::array<std::uint8_t, 7>, 6> ChoixContraintes{};
  // The code of the display shown in the main window.
  ShortString<50> CodeAffichage;
  // Confirmation messages shown (false: only deletions ask); durations typed
  // in minutes (false: as decimal hours), the program's choice
  // (Times::Reglages().SaisieEnMinutes), which takes the value read and is
  // the value written; the About box after a save under another name not
  // shown; a reserved byte; the tab of the distribution of services shown;
  // the remembered answer of a message of the conversion.
  bool Confirmer = true;
  bool DureesEnMinutes = true;
  bool SansAProposApresEnregistrerSous = false;
  std::uint8_t Reserve = 0;
  bool AfficherRepartition = false;
  std::uint8_t ReponseConversion = 0;
  // Per list kind, by resource genre (0 teachers, 1 groups, 2 classes...):
  // rows shown expanded; statistics shown. The classes list expanded shows
  // the parts as rows of their own, so that a class and its parts are
  // selected apart (ListeClassesDeployee).
  std::array<std::uint8_t, 5> ListesDeveloppees{};
  std::array<std::uint8_t, 5> StatistiquesListes{};
  // The display modes of the course-resource display, one per element kind.
  std::array<std::int32_t, 3> ModesCoursRessource{2, 2, 1};
  // Two values of the absence screens.
  std::array<std::int32_t, 2> ValeursAbsences{};
  // The showing of part names (the option's tag).
  std::uint8_t NomsParties = 2;
  // Per planning kind, a flag of the planning display choice.
  std::array<std::uint8_t, 3> ChoixPlanning{};
  // The two periods (start, end) of the absence statistics; the defaults
  // leave them as they are.
  std::array<TDateTime, 4> PeriodesStatistiquesAbsences{};
  // The display kinds of course blocks in the timetable grids (2 x 5 x 9).
  std::array<std::uint8_t, 90> AffichageBlocs{};
  // A remembered answer of the distribution of services; the GEP import
  // gives a group the name of its GEP group; the naming of parts of classes
  // (the option's tag).
  std::uint8_t ReponseRepartition = 0;
  bool NomGroupeGEP = false;
  std::uint8_t NommagePartie = 3;
  // Meetings: do not unplace the locked meetings; allow moving them; the
  // state of a meeting placed by hand (1 locked, 3 placed).
  bool RencontresNePasDeplacerVerrouillees = false;
  bool RencontresDeplacementVerrouillees = true;
  std::uint8_t RencontresEtatPoseManuelle = 3;
  // The settings of the meetings grid.
  std::array<std::uint8_t, 84> GrilleRencontres{};
  // Print the base's name.
  bool ImprimerNomBase = false;
  // The subject-constraint window shows only the class's subjects.
  bool MatieresDeLaClasseSeulement = false;
  // The coherence checker's window: height, width and step flags (4 bits).
  std::int32_t HauteurCoherence = 0;
  std::int32_t LargeurCoherence = 0;
  std::uint8_t EtapesCoherence = 0;
  // Calculation options (first byte 2 when failures are resolved in two
  // passes); a weighting option of the services display.
  std::array<std::uint8_t, 4> OptionsCalcul{};
  std::uint8_t PonderationServices = 1;
};

namespace WinParametreUtilisateur {

inline constexpr std::uint16_t Signature = 0xDAED;

// The sections of the file that other units write and read, in their order.
enum class TSection : std::uint8_t {
  ChoixAffichagePlanning,
  Tri,
  Colonnes,
  ListeClassesPrev,
  Imprimante,
  Impressions1,
  Impressions2,
  Apercu,
  ImportExport,
  ImpConseilsSessions,
  ImpCoursNonAssures,
  JoursPlanning,
};
inline constexpr std::size_t NombreSections = 12;

// A section's routines: its blocks read (true when all were) or written
// (true when all were), and its defaults.
struct TRoutinesSection {
  std::function<bool(std::istream& flux)> Lire;
  std::function<bool(std::ostream& flux)> Ecrire;
  std::function<void()> Defaut;
};
// Installed by the unit that owns the section; until then a section has no
// block and no default.
void DefinirSection(TSection section, TRoutinesSection routines);
// Whether a unit has installed the section's reading: without it, a file
// written now lacks the section's blocks.
bool SectionDefinie(TSection section);
// What a section's unit does once the whole file was read (or its defaults
// given) and the settings are in force; empty: nothing.
void DefinirApresLecture(TSection section, std::function<void()> apres);

// The tables of the element sets, in the order of the file.
inline constexpr std::array<const char*, 9> TablesElements{
    "MATIERE", "PROFESSEUR", "GROUPE",          "CLASSE",   "ELEVE",
    "SALLE",   "COURS",      "CONSEILDECLASSE", "RENCONTRE"};

// What the settings ask of other parts of the program. Each has the least
// behaviour until its owner installs its own (see docs/placeholders.md);
// tests may replace them.
struct TServicesParametresUtilisateur {
  // Every record of a table extracted, through its list's logic (a default
  // record is left alone; for courses every course).
  std::function<void(std::string_view table)> ExtraireTout;
  // The current record of a table given its extraction flag through its
  // list's logic (for a course, its children with it).
  std::function<void(std::string_view table, bool extrait)> DefinirExtraction;
  // Whether the current record of a table takes no flag from the file (a
  // room of a room group).
  std::function<bool(std::string_view table)> Ignorer;
  // The set of constraint kinds of an older file's 32-bit mask; false keeps
  // the selection dialog's default.
  std::function<bool(std::uint32_t masque, std::array<std::uint8_t, 7>& choix)>
      ConvertirMasqueContraintes;
  // The selection dialog's defaults, the code of the current display, the
  // display read from the file shown again, the timetable grids' defaults.
  std::function<void(std::array<std::array<std::uint8_t, 7>, 6>& choix)> ChoixContraintesParDefaut;
  // The choice read from the file cleaned of the kinds the base does not offer.
  std::function<void(std::array<std::array<std::uint8_t, 7>, 6>& choix)> NettoyerChoixContraintes;
  std::function<std::string()> CodeAffichageCourant;
  std::function<void(std::string_view code)> RestaurerAffichage;
  std::function<void(std::array<std::uint8_t, 90>& blocs)> AffichageBlocsParDefaut;
  // The desktop's width and height.
  std::function<std::pair<std::int32_t, std::int32_t>()> TailleBureau;
};
inline TServicesParametresUtilisateur Services;
TServicesParametresUtilisateur ServicesParDefaut();

// The settings in force.
TParametresUtilisateur& Parametres();
// The classes list shows the parts as rows of their own: the expanded flag
// of the classes, kept with the settings of the base.
bool ListeClassesDeployee();
void DefinirListeClassesDeployee(bool deployee);
// The version of the file being read (the program's own outside a read),
// for the sections whose layout changed with it.
const TypeVersion& VersionLue();
// True while a base without a ".CFG" file is given its settings: the
// sections not read are then only cleared.
bool LectureSansFlux();

// Reads a ".CFG" file from its start, or, without a stream, gives every
// setting its default. True when the whole file was read (a setting taken
// back to its default by its check still counts as read).
bool LireParametresUtilisateur(std::istream* flux);
// The whole file; true when every block was written.
bool EcrireParametresUtilisateur(std::ostream& flux);
// The element set of one table of TablesElements: every record extracted,
// then the flags the section gives; true when the section was read.
bool LireElementsExtraits(std::istream& flux, std::string_view table);
bool EcrireElementsExtraits(std::ostream& flux, std::string_view table);

void Initialiser();
void Finaliser();

}  // namespace WinParametreUtilisateur

}  // namespace zem

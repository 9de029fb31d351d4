#pragma once
// The settings of the planning prints: one record holding every choice of
// the planning print window (the days and places printed, what the courses
// show, layout, fonts, margins, colours, header and footer, the resources
// to print), each choice in four slots, one per kind of planning. The
// window edits the slot of the kind in use; the planning drawing reads the
// same slot to lay out its pages. One instance serves the current base: it
// is read with the base's settings file, given its defaults when that file
// cannot be read, and checked before every planning print.
//
// The record is saved as one block of 3,676 bytes, preceded by its length,
// in the print section of the base's settings file; its layout is a file
// format, coded field by field, and its reserved fields are written back as
// read.

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>

#include "framework/ShortString.h"
#include "framework/Version.h"

namespace zem {

// The four slots of a choice: 0 teachers, 1 classes, 2 rooms, 3 the general
// planning (resources of several kinds chosen on the planning display). The
// "Sans..." bytes are the inverse of the window's check boxes: 1 leaves the
// item out of the courses drawn.
using TOctetsPlannings = std::array<std::uint8_t, 4>;
using TEntiersPlannings = std::array<std::int32_t, 4>;
using TTextesPlannings = std::array<ShortString<255>, 4>;

struct TypeParametresPlannings {
  // Day position d (1 to 7, counted from the base's first day of the week)
  // of kind k is byte 4 × (d − 1) + k; see Jour().
  std::array<std::uint8_t, 28> JoursCoches{};
  TOctetsPlannings Reserve28{}, Reserve32{}, Reserve36{};
  TOctetsPlannings SansClassesProf{}, SansSallesProf{}, SansMatieresProf{}, SansPonderationsProf{};
  TOctetsPlannings SansProfsClasse{}, SansPonderationsClasse{}, SansGroupesOuPartiesClasse{},
      SansSallesClasse{}, SansMatieresClasse{};
  TOctetsPlannings SansProfsSalle{}, SansPonderationsSalle{}, SansClassesSalle{},
      SansMatieresSalle{};
  TOctetsPlannings PrioriteVitesse{};  // 1 speed, 0 quality
  // The course colours: exactly one of the four is 1.
  TOctetsPlannings FondGris{}, FondCouleur{}, TexteCouleur{}, SansFond{};
  TOctetsPlannings Indisponibilites{}, DateEtHeure{}, NumeroPage{};
  // Times on the grid, or inside the courses, never both; neither: the
  // places' sequence numbers.
  TOctetsPlannings HoraireSurGrille{};
  TOctetsPlannings Portrait{};           // 1 portrait, 0 landscape
  TOctetsPlannings HeuresEnAbscisse{};   // 1 the places across, 0 the resources across
  TOctetsPlannings TousJoursSurUnePage{};  // 1 the chosen days on one page, 0 a day a page
  TOctetsPlannings GrilleUnique{};       // the days of a page on one grid
  TOctetsPlannings HoraireDansCours{};
  TOctetsPlannings AvecContenuCours{};
  TEntiersPlannings NombreX{}, NombreY{};  // grids across and down a sheet
  TEntiersPlannings GrillesParPage{};      // with a day a page, 1 to 6
  TEntiersPlannings MargeGauche{}, MargeHaut{}, MargeDroite{}, MargeBas{};  // millimetres
  TEntiersPlannings Reserve264{};
  TEntiersPlannings PremierJour{}, DernierJour{};      // ranks among the worked days, from 1
  TEntiersPlannings PremierePlace{}, DernierePlace{};  // places of the day, from 0, both printed
  TEntiersPlannings TailleTexte{};         // wished size of the course texts, 1 to 20
  TEntiersPlannings LargeurTitreLignes{};  // millimetres
  TEntiersPlannings Reserve376{};          // a size, 1 to 20
  TEntiersPlannings TailleTexteMin{};
  TEntiersPlannings TailleNoms{}, TailleNomsMin{};  // the resources' names, 1 to 20
  TEntiersPlannings Reserve440{};
  TEntiersPlannings RessourcesParGrille{};  // 1 to 199
  TEntiersPlannings Reserve472{}, Reserve488{};
  std::array<std::uint8_t, 16> Reserve504{};
  TTextesPlannings Commentaire{};  // joined to the page title
  TTextesPlannings PiedDePage{};
  TTextesPlannings Police{};
  std::array<std::uint8_t, 4> Reserve3592{};
  TOctetsPlannings SansAlternancesProf{}, SansAlternancesClasse{}, SansAlternancesSalle{};
  TOctetsPlannings Reserve3608{};
  TOctetsPlannings SansSitesProf{}, SansSitesClasse{}, SansSitesSalle{};
  TOctetsPlannings SansLibelleCoursProf{}, SansLibelleCoursClasse{}, SansLibelleCoursSalle{};
  // The teachers of a class's or a room's courses by abbreviation (1) or name.
  TOctetsPlannings AbreviationProfsClasse{}, AbreviationProfsSalle{};
  TOctetsPlannings AjusterPlage{};  // always written 0
  // The whole year's courses only, one grid a period, or (both 0) every
  // course on one grid.
  TOctetsPlannings CoursAnnuelsSeulement{}, UneGrilleParPeriode{};
  TOctetsPlannings PeriodeDansTitre{};
  TOctetsPlannings ChoixDonnees{};  // 0 selection, 1 extraction, 2 all
  TOctetsPlannings GroupePrecise{};
  TOctetsPlannings UniquementParties{};
  TOctetsPlannings SansNomCompletParties{};

  // The flag of day position d (1 to 7) of kind k.
  std::uint8_t& Jour(int d, std::size_t k) { return JoursCoches[4 * static_cast<std::size_t>(d - 1) + k]; }
  std::uint8_t Jour(int d, std::size_t k) const {
    return JoursCoches[4 * static_cast<std::size_t>(d - 1) + k];
  }
};

namespace ParametresPlannings {

inline constexpr std::uint32_t TailleBloc = 3676;

// The working instance, which the window edits and the drawing reads, and
// the kind whose slot they use (set before the window opens).
inline TypeParametresPlannings Parametres{};
inline std::uint8_t GenrePlanning = 0;

// Zero-fills the instance; unless asked for zeros only, then gives each
// slot its defaults (the last day and place from the current base's week).
void InitialiserParametresPlannings(bool ZeroSeulement);
// True when a value of a slot is out of its bounds: the printed places and
// days inside the base's week and in order, the sizes 1 to 20 with the
// wished ones not below the smallest, grids a page 1 to 6, resources a grid
// and the row titles' width 1 to 199, grids across and down 1 to 7, margins
// at most 250 mm. Every slot is checked, the general planning's too: the
// drawing divides by several of these. The caller then gives the whole
// record its defaults.
bool ParametresPlanningsIncorrects();
// The block from the settings file of that version: files before 10.0.4.0
// hold 3,664 bytes, files before 11.0.2.1 hold 3,668, later ones the whole
// block; the fields past a short block get their defaults. A stored length
// other than the one expected is skipped, and false. No stream: nothing
// read, true.
bool LireParametresPlannings(std::istream* Flux, const TypeVersion& VersionFichier);
// The block from an old base's print settings file of that version, read
// as it is, without length: files before 6.1.1.0 hold 3,612 bytes, before
// 7.0.0.0 3,624, before 8.0.0.0 3,636, later ones the whole block. The
// fields a short block lacks up to byte 3,643 are cleared; the later ones
// keep what they held. False when the stream ends first (nothing changed).
bool LireParametresPlanningsAncienFormat(std::istream& Flux, const TypeVersion& VersionFichier);
// The length, then the 3,676 bytes; no stream: nothing written, true.
bool EcrireParametresPlannings(std::ostream* Flux);
// For each kind with no day checked, checks the one day the planning
// display shows: `indexJourAffiche` is the index in the display's list of
// worked days (its n + 1-th worked day position); none when there is no such
// day. Kinds with a day checked are left alone.
void CocherJourAffiche(int indexJourAffiche);

// The record as the bytes of its layout, and the first n bytes of a layout
// into a record (the fields past them left as they are): the pole
// planning's settings, a record of the same layout kept apart, go through
// the same codecs.
void EncoderBloc(const TypeParametresPlannings& p, std::uint8_t* octets);
void DecoderBloc(const std::uint8_t* octets, std::uint32_t n, TypeParametresPlannings& p);

// The rules of the planning window's sheet, worked out without a screen.
// The grids across and down a sheet that holds d chosen days (1 to 7; any
// other count, one grid), on one grid or one grid a day, on a portrait or
// landscape sheet.
struct TGrillesFeuille {
  std::int32_t X = 1, Y = 1;
  friend bool operator==(const TGrillesFeuille&, const TGrillesFeuille&) = default;
};
TGrillesFeuille DisposerJoursSurUnePage(std::int32_t d, bool GrilleUnique, bool Portrait);
// A day a page: n grids along the places.
TGrillesFeuille DisposerGrillesParPage(std::int32_t n, bool HeuresEnAbscisse);
// A margin of v mm on a side of `etendue` mm whose opposite margin is
// `opposee`: both within two thirds of the side, never below 0.
std::int32_t LimiterMarge(std::int32_t v, std::int32_t opposee, std::int32_t etendue);
// The grids a page n bounded by the row titles' width (mm) on a side of
// `etendue` mm: half as many as the titles fit across; no bound for a
// width of 0, and at least 1.
std::int32_t BornerGrillesParPage(std::int32_t n, std::int32_t largeurTitres, std::int32_t etendue);
// The row titles' width (mm) bounded to the side divided among the grids
// across it, by ten.
std::int32_t BornerLargeurTitres(std::int32_t v, std::int32_t etendue, std::int32_t grilles);

// What the planning print asks of the planning display.
struct TServices {
  // The index of the day its list of days shows (0 the first worked day).
  std::function<int()> IndexJourAffiche;
};
inline TServices Services;

// The instance zero-filled at the program's start, as no base is open yet.
void Initialiser();

}  // namespace ParametresPlannings
}  // namespace zem

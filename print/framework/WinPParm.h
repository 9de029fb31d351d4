#pragma once
// The settings of the timetable prints: one record holding every choice of
// the timetable print window (what the course blocks show, the days and
// places printed, layout, fonts, margins, colours, header and footer, the
// resources to print), each choice in four slots, one per print kind. The
// drawing reads the working instance; the web publication and the
// actualised timetable keep instances of their own and copy them over it
// before they draw. The record is not per base: one instance serves the
// current base, given its defaults when a base is opened, created or closed.
//
// The record is saved as one block of 3,580 bytes in the base's settings
// file, the first block of its print section; its layout is a file format,
// coded field by field, and its reserved fields are written back as read.

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>

#include "framework/ShortString.h"
#include "framework/Version.h"

namespace zem {

// The four slots of a choice: 0 teachers, 1 groups, 2 classes (and parts of
// classes), 3 rooms. The "Sans..." bytes are the inverse of the window's
// check boxes: 1 leaves the item out.
using TOctetsGenres = std::array<std::uint8_t, 4>;
using TEntiersGenres = std::array<std::int32_t, 4>;
using TTextesGenres = std::array<ShortString<255>, 4>;

struct TypeParametresImpressionEmploiDuTemps {
  TOctetsGenres SansHSA{}, SansDuree{}, SansAHE{};
  TOctetsGenres SansProfClasse{}, SansProfSalle{}, SansProfMatiere{}, SansProfPond{};
  TOctetsGenres SansClasseProf{}, SansClasseGroupeOuPartie{}, SansClasseSalle{}, SansClasseMatiere{},
      SansClassePond{};
  TOctetsGenres SansClassePeda{}, SansClassePedaProf{};
  TOctetsGenres SansSalleProf{}, SansSalleClasse{}, SansSalleMatiere{}, SansSallePond{};
  TOctetsGenres Vitesse{};   // 1: the block font shrinks fast, 0: by single steps
  TOctetsGenres ZoneUtile{};  // the days and places printed fitted to those holding courses
  // The course colours: exactly one of the four is 1.
  TOctetsGenres FondGris{}, FondCouleur{}, SansCouleur{}, TexteCouleur{};
  TOctetsGenres Indispo{}, DateEtHoraire{}, NomPeriodeDansTitre{}, NumeroDePage{};
  TOctetsGenres HoraireSurGrille{};
  TOctetsGenres SansProfLeurs{}, Renvois{}, SansClasseProfPrincipal{};
  TOctetsGenres Portrait{};            // 1 portrait, 0 landscape
  TOctetsGenres HeureAxeHorizontal{};  // 1: places across and days down
  TOctetsGenres HoraireDansCours{}, Quadrillage{};
  TOctetsGenres Reserve144{};
  TEntiersGenres Reserve148{};
  TEntiersGenres MargeGauche{}, MargeHaut{}, MargeDroite{}, MargeBas{};  // millimetres
  TEntiersGenres Reserve228{};
  TEntiersGenres JourDebut{}, JourFin{};      // 1-based among the days of the week
  TEntiersGenres HeureDebut{}, HeureFin{};    // 0-based places of the day
  TEntiersGenres TailleSouhaitee{}, TailleMinimale{};  // sizes of a reference page, 1 to 20
  // A block smaller than the cell divided by this counts as too small.
  TEntiersGenres DiviseurCellule{};
  TEntiersGenres NombreX{}, NombreY{};  // timetables across and down a page, 1 to 3
  TEntiersGenres Reserve388{};
  TTextesGenres TitreDePage{};  // appended to the page title
  TTextesGenres PiedDePage{};   // lines separated by carriage returns
  TTextesGenres NomPolice{};
  TOctetsGenres Reserve3476{};
  TOctetsGenres SansProfAlt{}, SansClasseAlt{}, SansSalleAlt{};
  TOctetsGenres SansNomCompletParties{};
  TOctetsGenres Infos{};  // the information text of the teacher (slot 0) or the class (slot 2)
  TOctetsGenres SansProfSite{}, SansClasseSite{}, SansSalleSite{};
  TOctetsGenres SansProfLibelleCours{}, SansClasseLibelleCours{}, SansSalleLibelleCours{};
  TOctetsGenres ClasseProfAbreviation{}, SalleProfAbreviation{};
  TOctetsGenres IndispoSouples{}, Voeux{}, FinMatin{};
  // The periods: the whole year's courses only, one grid a period, or (both
  // 0) every course on one grid.
  TOctetsGenres QueAnneeComplete{}, UneGrilleParPeriode{};
  TOctetsGenres GroupePrecise{};
  TOctetsGenres DonneesAImprimer{};  // 0 selection, 1 extraction, 2 all
  TOctetsGenres SansCompoDesGroupes{}, SansClassePedaHoraire{};
  TOctetsGenres Reserve3568{};
  TOctetsGenres UniquementParties{};
  std::uint8_t LegendeRemplacement = 0, Priorite1 = 0, Priorite2 = 0;
  // With several timetables a page, each page filled with copies of one.
  std::uint8_t MemeGrilleSurPage = 0;
};

namespace WinPParm {

inline constexpr std::uint32_t TailleBloc = 3580;

// The working instance, which the drawing reads, and the slot it reads
// (set from the genre of the display's resources before a window opens).
inline TypeParametresImpressionEmploiDuTemps ParametresImpressionEmploiDuTemps{};
inline std::uint8_t GenreImpressionCourant = 0;

// Zero-fills the working instance; unless asked for zeros only, then gives
// each slot its defaults (the last day and place from the current base's
// week).
void InitialiserParametresImpression(bool ZerosSeulement);
// True when a slot of the working instance breaks a rule: printed days and
// places inside the base's week and in order, sizes 1 to 20 with the wished
// one not below the smallest, margins at most 250 mm, timetables across and
// down a page 1 to 3, a cell divisor of at least 1 (a zero-filled record
// fails). The caller then gives the whole record its defaults.
bool ParametresImpressionIncorrects();

// The block from the settings file of that version: older files hold fewer
// bytes, the others reading as 0 in every slot. No stream: nothing read,
// true. False when the stream ends first; the instance then has its
// defaults.
bool LireParametresImpression(std::istream* Flux, const TypeVersion& VersionFichier);
// The 3,580 bytes; no stream: nothing written, true.
bool EcrireParametresImpression(std::ostream* Flux);
// The block of an old-format base's print settings file: fewer bytes by
// its version; after a short block every per-slot byte choice past the
// bytes read up to the group precision is 0, the later ones as they were.
bool LireParametresImpressionAncienFormat(std::istream& Flux, const TypeVersion& VersionFichier);

// The working instance zero-filled at the program's start, as no base is
// open yet.
void Initialiser();

}  // namespace WinPParm
}  // namespace zem

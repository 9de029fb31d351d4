#pragma once
// The web publication's folder and its pictures. Each timetable page the
// print engine draws for a resource becomes a GIF file in the folder of its
// kind (teachers, classes, rooms, students, council sessions) under the
// publication's root, named after the resource, the kind of picture and the
// two dates it covers; the pages of the site are then made from the pictures
// actually there, which ChargerImagesGenre scans back into the table of
// published pictures.
//
// Picture names, in lower case: B "_" suffix "_" ddmmyy "_" ddmmyy ".gif",
// where B is three parts joined by "_", each part with every character other
// than an ASCII letter or a digit written "@code@" (a space "@32@"), so that
// "_" only ever separates the parts:
//   class 6A, 3/9/2007 to 21/12/2007:  6a___zem_030907_211207.gif
//   teacher Dupont Jean, civility M.:  dupont_jean_m@46@_zem_...
//
// Paths are the program's text (Windows-1252) with "/" separators; a kind's
// folder name is a text of the dictionary, used only when it is a plain
// folder name (no separator, not "." nor ".."): otherwise the built-in
// French name stands, so that no translation writes outside the publication.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "framework/ShortString.h"

class QImage;

namespace zem {

// One published picture (a record of the in-memory store ImagesPublication).
struct TImagePublication {
  std::uint8_t Genre;             // picture genre: 1 period, 2 week, 3 council planning
  std::uint8_t GenrePublication;  // kind 0..4
  std::uint32_t Ressource;        // record number in the kind's table
  std::uint32_t Periode;          // see PeriodeDesSemaines
  ShortString<255> NomFichier;    // without ".gif"
  ShortString<255> NomHtml;       // Nom as US-ASCII HTML
  ShortString<50> Nom;            // the resource's display name
  ShortString<50> Dates;          // "ddmmyy_ddmmyy"
  ShortString<50> LibellePeriode;
  TDateTime DateDebut;
  TDateTime DateFin;
  TDateTime DateFichier;  // the file's last write
  TypeDomaineHebdomadaire Semaines;
  bool Modifie;  // something the picture shows changed since it was written
  double CleTri1;
  double CleTri2;
};

namespace WinHTML {

// Kinds of publication.
inline constexpr std::uint8_t GenreProfesseurs = 0, GenreClasses = 1, GenreSalles = 2,
                              GenreEleves = 3, GenreSessions = 4;
inline constexpr std::uint8_t NombreGenresPublication = 5;
// Picture genres.
inline constexpr std::uint8_t ImagePeriode = 1, ImageSemaine = 2, ImageConseil = 3;

// Indexes of ImagesPublication.
inline constexpr std::uint32_t IndexNom = 1,  // kind, name, first date, last date
    IndexListes = 2,                          // kind, changed, keys, name
    IndexDates = 3,                           // kind, dates, name
    IndexRessource = 4,                       // kind, resource
    IndexModifie = 5;                         // kind, changed, name, dates

inline constexpr const char* ExtensionPages = ".html";

// The labels of a kind: its folder name (also its plural label), singular,
// indefinite; the widths of its frames; its resource genre (0 teacher, 2
// class, 4 room, 0 for the others).
std::string RepertoireGenre(std::uint8_t genre);
std::string LibelleGenre(std::uint8_t genre);
std::string LibelleSingulier(std::uint8_t genre);
std::string LibelleIndefini(std::uint8_t genre);
std::string LargeursCadres(std::uint8_t genre);
std::uint8_t GenreRessourceDuGenrePublication(std::uint8_t genre);
// The kind a display publishes, from its kind of list (low 7 bits: 3
// classes, 4 students, 6 rooms, 10 council sessions, 7 the classes or rooms
// of its resource genre 2 or 4, anything else teachers); that of the
// current display.
std::uint8_t GenrePublicationDeListe(std::uint8_t genreListe, std::uint8_t genreRessource);
std::uint8_t GenrePublicationCourant();
// The picture genre of what is shown: a council planning while the
// councils' planning display is open, else a week picture while the class
// absences grid is open without the zoom grid, else a period picture.
std::uint8_t GenreImageCourant();
// Whether a text is a plain folder name.
bool EstNomDossierSimple(std::string_view nom);

std::string SuffixeGenreImage(std::uint8_t genre);
// Case ignored: "" and "zem" 1, "sem" 2, "cons" 3, otherwise 0.
std::uint8_t GenreImageDeSuffixe(std::string_view suffixe);

std::string EncoderNomFichier(std::string_view texte);
std::string DecoderNomFichier(std::string_view texte);
// The date as "ddmmyy"; "ddmmyy" read back (false for a text that is no
// date; two-digit years in the window of fifty years around this year).
std::string DateEnJJMMAA(TDateTime date);
bool DateDeJJMMAA(std::string_view texte, TDateTime& date);
std::string DatesEntre(TDateTime debut, TDateTime fin);
// The first and last days of a period, joined as in a picture's name.
std::string DatesDePeriode(std::uint32_t periode);
// "Du 3 septembre 07 Au 9 septembre 07" from "ddmmyy_ddmmyy" (month names
// as US-ASCII HTML); empty for a text that holds no two dates.
std::string LibellePeriodeDates(std::string_view dates);
// The label of a week of the school year (Monday to Sunday).
std::string LibelleSemaine(int semaine);

// The base name of a resource of a kind (the three parts, encoded, not
// lower-cased).
std::string NomBaseImage(std::uint8_t genrePublication, std::uint32_t ressource);

// A picture's name without ".gif", taken apart.
struct TNomImage {
  std::string Premier, Second, Troisieme;  // decoded
  std::string Suffixe;
  std::string DateDebut, DateFin;  // "ddmmyy"
  std::uint8_t Genre = 0;
};
bool AnalyserNomImage(std::string_view nom, TNomImage& resultat);
// The base name (lower case, still encoded) and the genre of a picture's
// name, with or without ".gif".
bool AnalyserNomBaseImage(std::string_view nom, std::string& base, std::uint8_t& genre);

// The display name of a resource of a kind; the record of a kind's resource
// named by the parts of a picture's name (0 when none).
std::string NomRessourcePublication(std::uint32_t ressource, std::uint8_t genrePublication);
std::uint32_t ChercherRessourcePublication(std::string_view premier, std::string_view second,
                                           std::string_view troisieme,
                                           std::uint8_t genrePublication);
// The period reference of a picture's weeks (see the unit's source).
std::uint32_t PeriodeDesSemaines(const TypeDomaineHebdomadaire& semaines, std::uint8_t genre);
// Whether something the picture shows changed after its file was written.
bool ImageModifiee(const TImagePublication& image);

// ---- Paths, set by InitialiserCheminsPublication (the scans, the pages and
// the moves set them before their use; a run writing pictures elsewhere points
// RepertoirePublication there for its time).
inline std::string FichierIndexPublication;
inline std::string RepertoirePublication;
inline std::string FichierIndexZem;
inline std::string FichierIndexConseils;

// The folder of the current base followed by its name without extension
// and "_Html"; that folder's "index.html".
std::string RepertoirePublicationParDefaut();
std::string FichierIndexParDefaut();
void InitialiserCheminsPublication();
// The root made (one level), then the kind's folder (every level): false,
// after the message "WinHTMLErreurCreationRepertoire", when it cannot be.
bool PreparerRepertoirePublication();
bool PreparerRepertoireGenre(std::uint8_t genre);
// The folder of a kind under the root.
std::string CheminGenre(std::uint8_t genre);

// ---- Pictures

// What the print engine sets before a run: whether the previous pictures
// of a resource are replaced, and whether the run draws one grid per period
// (the pictures are then replaced when the period numbered 2 comes).
inline bool RemplacerImages = false;
inline bool RemplacerParPeriode = false;
// The paths of the picture files written as new files, and their count.
inline std::vector<std::string> ListeImagesEcrites;
inline std::uint32_t NombreImagesEcrites = 0;

// The path of a picture (explicit dates when both are set, else the
// period's).
std::string CheminImage(std::uint8_t genrePublication, std::uint32_t ressource,
                        TDateTime debut, TDateTime fin, std::uint32_t periode,
                        std::uint8_t genre);
// One page of a resource's timetable written as a picture (page 1 a new
// file, a later page stacked under the file's picture), under the root the
// paths hold (the caller sets them, or points the root elsewhere).
void EnregistrerImagePublication(const QImage& image, std::uint8_t genreRessource,
                                 std::uint32_t ressource, std::int32_t page, TDateTime debut,
                                 TDateTime fin, std::uint32_t periode, std::uint8_t genre,
                                 std::uint8_t genrePublication);

// The store of the pictures of the kind scanned last (null when none).
inline TImagePublication* ImagesPublication = nullptr;
void CreerImagesPublication();
void DetruireImagesPublication();
// The pictures of a kind scanned into the store; their number.
std::uint32_t ChargerImagesGenre(std::uint8_t genre);
// The store's records in an index's order (copies, for the pages and the
// window).
std::vector<TImagePublication> ImagesDansLOrdre(std::uint32_t index);
// The pictures of one resource of a kind, in the store's order of index 4.
std::vector<TImagePublication> ImagesDeLaRessource(std::uint8_t genrePublication,
                                                   std::uint32_t ressource);

// A resource's pictures of a genre deleted (true when the last deletion
// succeeded); its pages deleted once no picture of it is left. Both under
// the root the paths hold.
bool SupprimerImagesRessource(std::string_view base, std::uint8_t genrePublication,
                              std::uint8_t genre);
void SupprimerPagesRessource(std::string_view fichier, std::uint8_t genrePublication);

// The GIF and HTML files of a folder copied into another (created); true
// when every copy succeeded.
bool CopierImagesEtPages(const std::string& source, const std::string& destination);
// The publication of an index page copied beside another index page; true
// when every copy succeeded.
bool CopierPublication(const std::string& ancienne, const std::string& nouvelle);

// The save dialog of the root page: what it shows, and the file chosen
// (empty: cancelled).
struct TDialogueFichierIndex {
  std::string Titre, Filtre, ExtensionParDefaut, Dossier, NomFichier;
};
using TChoixFichier = std::function<std::string(const TDialogueFichierIndex&)>;
// The root page chosen through the dialog given, the publication copied or
// moved there; true when the base's setting changed. When the copy or the
// move fails, a message names the failure and the setting stays.
bool ChoisirFichierIndex(const TChoixFichier& dialogue);
// The same once a page is chosen (the dialog's answer).
bool AppliquerFichierIndex(const std::string& page);

// Each of ? " : * / \ < > | ( ) replaced by a space.
void RemplacerCaracteresInterdits(std::string& texte);

void Initialiser();
void Finaliser();

}  // namespace WinHTML
}  // namespace zem

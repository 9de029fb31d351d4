#pragma once
// The pages of the web publication, made from templates kept here as program
// text around the pictures of the publication's folder. A template is a page
// in which every "<#NAME>" is replaced by ValeurBalise(NAME) (a name it does
// not know gives the empty text), the one filler that stands for the page
// producers: the root page and its banner, the timetables' index and banner,
// the councils' index and banner, per kind a frameset page and a list page
// (choose a resource), per resource a periods page (choose a week) that shows
// the matching pictures in a grid page, and the script "_fonctions.js" that
// drives the weeks.
//
// Pages are written in Windows-1252 and say so in a meta element; the texts
// of the dictionary go in as US-ASCII HTML, the kinds' labels as they are.
// A page that cannot be written raises EInOutError: the publication stops.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publish/web/WinHTML.h"

namespace zem::PagesHTML {

// The ten templates, by their producers' names.
enum class TModele : std::uint8_t {
  Index,
  BandeauGeneral,
  IndexZEM,
  Bandeau,
  IndexConseil,
  BandeauConseil,
  Ressources,
  Listes,
  Periodes,
  Functions,
};
const std::string& Modele(TModele modele);
// A template with every tag replaced.
std::string Remplir(std::string_view modele);

// The state of one generation: the kind being written and the picture record
// whose page is written (the tags of a periods page are read from it).
inline std::uint8_t GenreCourant = 0;
inline TImagePublication ImageCourante{};
inline bool ImageSession = false;

// The replacement of one tag.
std::string ValeurBalise(std::string_view balise);

// The options of the periods list of the current picture's resource and the
// dates array aligned with them.
std::string OptionsPeriodes();
std::string TableauJours();
// The pictures of a resource holding a week (a week's picture alone).
std::vector<TImagePublication> ImagesDeLaSemaine(std::uint8_t genre, std::uint32_t ressource,
                                                 int semaine);

// The kind's folder and frameset page, the pages of the root, then the
// kind's pictures scanned into the table.
void GenererPublication(std::uint8_t genre);
void GenererPageRessources(std::uint8_t genre);
void GenererPagesIndex();
// The kind's list page, grid pages, blank page and a periods page per
// resource, from the table of published pictures (which holds the kind).
void GenererPagesGenre(std::uint8_t genre);

// The publication's run after its dialog: the print engine draws the
// timetables of the kind the current display publishes with the settings
// the dialog put in place, each finished page handed over as a picture of
// the kind's folder, then the kind's pages and the root's are made from the
// pictures there and the web pages window is asked for. A preview draws on
// screen and writes nothing. The print settings are put back after either.
void PublierEmploisDuTemps();
// What a run publishing its own pictures gives them: the picture genre
// (none: the one the display shows), the two dates they cover (zero: each
// page's period) and the resource they belong to (none: each page's).
struct TImagesPubliees {
  std::optional<std::uint8_t> GenreImage;
  TDateTime DateDebut = 0, DateFin = 0;
  std::optional<std::uint32_t> Ressource;
};
// A run of another window drawing the pictures of a kind: `dessiner` draws
// every page, each handed over as a picture of the kind's folder, then the
// kind's pages and the root's are made and the web pages window asked for.
// A preview (or a print) only draws; a folder that cannot be made ready
// draws nothing and asks for no window.
void PublierPages(std::uint8_t genre, const TImagesPubliees& images,
                  const std::function<void()>& dessiner);
// The pictures of those timetables drawn again in their place (kind 0
// teachers, 1 classes, 2 rooms, 3 students; the first one's kind is the
// one whose pages are then made again).
struct TEmploiARegenerer {
  std::uint8_t GenrePublication = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t Periode = 0;  // the period's record, 0 for none
};
void RegenererEmploisDuTemps(const std::vector<TEmploiARegenerer>& emplois);

void Initialiser();

}  // namespace zem::PagesHTML

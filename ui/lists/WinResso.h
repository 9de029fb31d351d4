#pragma once
// The occupancy rate of a teacher, class, part of class, group or room: the
// share of the places it can be taught in that its courses take, per week of
// the weeks looked at, in percent; computed in fractions kept simplified.
// The lists' rate columns and the base checker read it.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinResso {

// A fraction kept simplified: the denominator not negative, both divided by
// their greatest common divisor; the denominator may be 0.
struct TFraction {
  std::int32_t Numerateur = 0;
  std::int32_t Denominateur = 1;
  bool operator==(const TFraction&) const = default;
};

std::int32_t PGCD(std::int32_t a, std::int32_t b);
void SimplifierFraction(TFraction& f);
void Fraction(std::int32_t numerateur, std::int32_t denominateur, TFraction& f);
void AjouterFractions(const TFraction& a, const TFraction& b, TFraction& f);
void DiviserFractions(const TFraction& a, const TFraction& b, TFraction& f);

// For each part of the list, the number of parts that run in parallel with
// it (itself included): the parts not linked to it, less those linked to
// each other, the most linked removed first (the first on ties).
void CompterPartiesParalleles(const std::vector<std::uint32_t>& parties,
                              std::vector<std::int32_t>& nombres);

// Flags of the rate: soft unavailabilities left out, placed courses only,
// the places of cousin courses the resource cannot be taught in given back.
inline constexpr std::uint8_t SansIndisponibilitesSouples = 1, CoursPlacesSeulement = 2,
                              AvecPlacesCousins = 4;

// The places per week the courses of the resource take over the weeks: a
// course on one week, or on the A and B week kinds, counts twice; a class
// adds its parts' places, each divided by its number of parallel parts.
void HeuresCoursRessource(const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                          std::uint32_t numero, std::uint8_t drapeaux, TFraction& f);
// The places of the week where a placed cousin course of the resource (a
// course sharing a resource with it over the weeks, through the linked
// resources too) lies while the resource cannot be taught there: it is
// unavailable there (soft unavailabilities left out with the flag), or the
// half-day is not worked. Sorted, without repeats.
std::vector<std::int32_t> PlacesCoursCousins(const TypeDomaineHebdomadaire& semaines,
                                             std::uint8_t genre, std::uint32_t numero,
                                             std::uint8_t drapeaux);
// The places per week the resource can be taught in: the week's places less
// those not worked and those it is unavailable at; with AvecPlacesCousins,
// the cousin courses' places among those given back, since the courses
// count them.
void PlacesDisponiblesRessource(const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                                std::uint32_t numero, std::uint8_t drapeaux, TFraction& f);
// The rate in percent over the weeks given (the displayed weeks when
// empty), holidays left out; 2147483647 when the resource has no place.
std::int32_t TauxOccupationRessource(std::uint8_t genre, std::uint32_t numero,
                                     std::uint8_t drapeaux,
                                     const TypeDomaineHebdomadaire& semaines);

}  // namespace zem::WinResso

// ---- A class turned into a part of another class, a part into a class:
// the courses, the groups and the precisions of the old resource go to the
// new one, which is made first; the old one is then deleted.
namespace zem::WinResso {

enum class TRefusTransformation : std::uint8_t {
  Aucun,
  ParDefaut,          // the default class or part
  ContientDeja,       // the class has parts
  ConseilsCrees,      // the class has class-council courses
  DejaDansListe,      // a part of that name in the partition
  Incompatibles,      // its courses meet those of the target class
  DejaDansListeDiv,   // a class of that name
  CreationImpossible  // the new resource could not be made
};

// Why class C may not become a part of class T in partition P (the
// courses of C and of its linked resources compared, over the weeks W, to
// those of T and of its parts outside P); Aucun when it may.
TRefusTransformation RefusClasseEnPartie(std::uint32_t c, std::uint32_t t, std::uint32_t p,
                                         const TypeDomaineHebdomadaire& w);
// The transformation once accepted: the new part, 0 when it could not be
// made (nothing changed then).
std::uint32_t ClasseEnPartie(std::uint32_t c, std::uint32_t t, std::uint32_t p);
TRefusTransformation RefusPartieEnClasse(std::uint32_t q);
std::uint32_t PartieEnClasse(std::uint32_t q);

// The drops: the refusal told, the question asked, the courses of the old
// resource that were selected selected again, the displays refreshed; true
// when done.
bool TransformerClasseEnPartie(std::uint32_t c, std::uint32_t t, std::uint32_t p);
bool TransformerPartieEnClasse(std::uint32_t q);

// What the transformations ask of the exchange with the national
// management system. The old resource's correspondences (a class's with
// those of its linked resources) are cleared once the new resource exists.
struct TServicesTransformation {
  // A resource's GEP correspondences cleared (genre 2 class, 3 part).
  // Absent: none to clear.
  std::function<void(std::uint8_t genre, std::uint32_t numero)> EffacerCorrespondanceGEP;
};
inline TServicesTransformation ServicesTransformation;

void InitialiserTransformations();

}  // namespace zem::WinResso

// ---- A resource chosen in the lists of the main window.
namespace zem::WinResso {

// The genre and number of the resource last chosen for the zoom grid.
inline std::uint8_t GenreRessourceZoom = 0;
inline std::uint32_t RessourceZoom = 0;

// The resource lists: teachers (2), classes (3), groups (5), rooms (6).
bool EstGenreListeRessource(std::uint32_t genreListe);
// An item of the kind's selection stands for the resource (a kind without
// item routines has the resource's number for item, as the teachers).
bool RessourceSelectionnee(std::uint32_t genreListe, std::uint8_t genre, std::uint32_t numero);
// The resource becomes the only selected and extracted item of the list of
// its genre, noted for the zoom grid, its genre the one shown. A part of
// class is chosen through its first group while the groups are shown, else
// through its class.
void SelectionnerRessource(std::uint8_t genre, std::uint32_t numero);
// The resource chosen in the lists from a display, as a row dropped on its
// grid: the lists choose it (their rows too, so that their refresh keeps
// it) and it becomes the current resource; with the list mode at 0 for the
// time of the call, the current display is refreshed (with its list when a
// resource list is shown), or, when a resource list is shown and the genre
// the lists show changes, the main window moves to that genre's display of
// the code given, in the tab of the genre of the current display's work
// group (of the main work group when that one has none).
void ChoisirRessourceDesListes(std::uint8_t genre, std::uint32_t numero,
                               std::string_view affichage);

}  // namespace zem::WinResso

#pragma once
// The head counts of the classes, parts of classes and groups. A resource's
// own head count (its Effectif; a room's capacity) is its head count when it
// is given; otherwise the head count computed from the base: the students of
// a class or part when the base manages its students, the sum of its
// components' head counts for a group. The computed values are kept in a
// working store of each base (never saved), filled by CalculerEffectifs and
// left as they are until it runs again.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/Ensemble.h"
#include "model/resources/WinRessource.h"

namespace zem {

struct TEffectifCalcule {
  std::uint8_t Genre;  // GenreRessource: 1 group, 2 class, 3 part
  std::uint8_t Reserve[3];
  std::uint32_t Numero;
  std::uint32_t Effectif;
};

namespace WinEffectif {

// The head-count store of the current base: created again (empty), destroyed.
void CreerStockEffectifs();
void DetruireStockEffectifs();
void* StockEffectifs();
// The classes and parts by their students (when the base manages them), then
// the groups by their components.
void CalculerEffectifs();
// The computed head count of the current record of the genre's table (0 when none).
std::uint32_t EffectifCalculeRessourceCourante(TGenreRessource genre);
// Its own head count, else the computed one; 0 for a teacher.
std::uint32_t EffectifRessourceCourante(TGenreRessource genre);
// The same for a record, the table's position kept; 0 when not a record.
std::uint32_t EffectifRessource(TGenreRessource genre, std::uint32_t numero);
std::string TexteEffectifCalculeRessourceCourante(TGenreRessource genre);
std::string TexteEffectifRessourceCourante(TGenreRessource genre);
std::string TexteEffectifRessource(TGenreRessource genre, std::uint32_t numero);
// The largest head count of the classes and parts of the current course over
// the periods of its calendar that meet the weeks; 0 when none does.
std::uint32_t EffectifMaxCoursCourant(const TypeDomaineHebdomadaire& semaines);
// A period whose rooms have fewer seats than its head count (a room of
// capacity 0 gives unlimited seats).
bool SalleTropPetiteCoursCourant(const TypeDomaineHebdomadaire& semaines);

// What the tables not built here give, installed by them as they are built.
struct TServices {
  // The students of the current class or part (of that genre).
  std::function<std::uint32_t(TGenreRessource genre)> NombreDElevesRessourceCourante;
  // The periods of the current course's calendar that meet the weeks, each
  // made current and given with its weeks.
  std::function<bool(const TypeDomaineHebdomadaire& semaines,
                     const std::function<bool(const TypeDomaineHebdomadaire& periode)>& action)>
      ParcourirPeriodesCoursCourant;
  // The resources of a genre linked to the current course during the weeks,
  // each made current.
  std::function<bool(TGenreRessource genre, const TypeDomaineHebdomadaire& semaines,
                     const std::function<bool()>& action)>
      ParcourirRessourcesDeGenreCoursCourant;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinEffectif
}  // namespace zem

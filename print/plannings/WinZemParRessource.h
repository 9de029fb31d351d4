#pragma once
// The week occupation of each class, part of class or other resource,
// computed once for a set of weeks and then read from memory: the study-hall
// computations look at every class and part place by place many times over,
// and computing an occupation per look costs far too much.
//
// An entry is kept per resource genre and Numero. Changing the weeks empties
// the cache; nothing watches the base, so the owner empties and recomputes it
// at each of its computations.

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "framework/Ensemble.h"
#include "model/courses/Occupation.h"

namespace zem {

// One resource's occupation: both halves allocated zero-filled for the
// current base, freed with the entry.
class TZemRessource {
 public:
  TZemRessource();
  ~TZemRessource();
  TZemRessource(const TZemRessource&) = delete;
  TZemRessource& operator=(const TZemRessource&) = delete;

  TOccupation Occupation;
};

class TZemParRessource {
 public:
  static constexpr std::size_t NombreGenres = 5;  // teacher, group, class, part, room

  // Every entry and its arrays freed; the weeks kept.
  void Vider();
  // Another set of weeks empties the cache; the same one keeps every entry.
  void DefinirSemaines(const TypeDomaineHebdomadaire& semaines);
  const TypeDomaineHebdomadaire& Semaines() const { return semaines_; }
  // The occupation of one resource over the weeks: in each place a course
  // Numero (the one written last), or with `comptage` a count of courses
  // (a class's or part's courses include those of its groups);
  // then, but for groups, the resource's unavailability flags. An entry
  // already cached is zeroed and refilled in place; a Numero that names no
  // record keeps an all-zero entry. The genre's table keeps its current record.
  void CalculerRessource(std::uint8_t genre, std::uint32_t numero, bool comptage);
  // Every record of the genre's table, its default record included.
  void CalculerGenre(std::uint8_t genre, bool comptage);
  // The entry's own arrays (valid until the entry is freed, showing the
  // cells of a later computation of the same resource); null when the
  // resource was never computed.
  const TOccupation* Occupation(std::uint8_t genre, std::uint32_t numero) const;
  std::size_t NombreEntrees(std::uint8_t genre) const;

 private:
  std::array<std::map<std::uint32_t, std::unique_ptr<TZemRessource>>, NombreGenres> parGenre_;
  TypeDomaineHebdomadaire semaines_{};
};

}  // namespace zem

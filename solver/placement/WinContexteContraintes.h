#pragma once
// The context of an evaluation, shared by every constraint of a constraint
// set: the reasons relaxed for the evaluation, the grid, the flags of the
// evaluation, the course evaluated and the resource being worked on.

#include <cstdint>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

// Flags of an evaluation (Drapeaux).
enum : std::uint8_t {
  EvaluationComplete = 0x01,
  CoursPlacesDeplacables = 0x02,
  EvaluationDiagnostic = 0x04,
  EvaluationUnePlace = 0x08,
  RemplacementRessource = 0x10,
  RecherchePermutation = 0x20,
};

// The highest reason code a reason set records.
inline constexpr int RaisonMaximale = 55;
// The reasons never relaxed: 0, 3, 42 to 49, 51, 52 and 53.
inline constexpr TRaisons RaisonsJamaisAssouplies =
    RaisonSeule(0) | RaisonSeule(3) | RaisonSeule(42) | RaisonSeule(43) | RaisonSeule(44) |
    RaisonSeule(45) | RaisonSeule(46) | RaisonSeule(47) | RaisonSeule(48) | RaisonSeule(49) |
    RaisonSeule(51) | RaisonSeule(52) | RaisonSeule(53);

class TContexteContraintes {
 public:
  explicit TContexteContraintes(const TGeometrie& geometrie) : Geometrie(geometrie) {}
  virtual ~TContexteContraintes() = default;
  TContexteContraintes(const TContexteContraintes&) = delete;
  TContexteContraintes& operator=(const TContexteContraintes&) = delete;

  // Keeps the reasons given, less those that are never relaxed.
  void DefinirRaisonsAssouplies(TRaisons raisons) {
    RaisonsAssouplies = raisons & ~RaisonsJamaisAssouplies;
  }
  // The reason a constraint marks with: 0 (no mark) when it is relaxed.
  int RaisonEffective(int raison) const {
    return raison >= 0 && raison <= RaisonMaximale && (RaisonsAssouplies & RaisonSeule(raison)) != 0
               ? 0
               : raison;
  }
  bool EstEvaluationUnePlace() const { return (Drapeaux & EvaluationUnePlace) != 0; }
  // The relaxed reasons, the grid, the flags and the course and resource fields.
  virtual void Copier(const TContexteContraintes& autre);

  TRaisons RaisonsAssouplies = 0;
  TGeometrie Geometrie;
  std::uint8_t Drapeaux = 0;
  std::uint32_t Cours = 0;
  std::int32_t Duree = 0;
  std::int32_t NonUrgence = 0;
  // The place of a single-place evaluation; the places of the week otherwise.
  std::int32_t PlaceEvaluee = 0;
  std::uint8_t GenreRemplace = 0;
  std::uint32_t RessourceRemplacee = 0;
  // The resource being worked on.
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
};

}  // namespace zem

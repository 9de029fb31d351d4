#pragma once
// The eleven placement weights and the placement preferences of a base:
// their default values, the adjustment of the weight of odd-duration courses
// to the courses of the base, and whether the weights and preferences a
// panel shows are the defaults. The panels that edit them come with the
// calculation windows.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "solver/modele/ModelePlacement.h"

namespace zem::WinOptio {

using TCriteres = std::array<std::int32_t, 11>;

// The default weights, in order (a new base then takes 0 for weight 4).
inline constexpr TCriteres CriteresDefaut{10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
// The default of the weight of odd-duration courses when few are odd.
inline constexpr std::int32_t CritereCoursImpairDefaut = -70;
// The subject maximum-hours rule multiplies weight 8 by it.
inline constexpr std::int32_t MultiplicateurMaxHeuresMatiere = 50;

// The preferences kept beside the weights.
struct TPreferences {
  std::uint32_t OptionsPlacement = 0;
  bool RegrouperMiJournee = true;
  bool TrousMiJourneeProfesseurs = true;
  bool TrousMiJourneeClasses = true;
};

// The share (in percent, rounded down) of the teaching simple and parent
// courses whose duration is not a whole number of hours; 0 without courses.
std::int32_t PourcentageCoursImpairs(const TModelePlacement& modele);
// A weight of odd-duration courses of 0 or of its default becomes the
// default when fewer than 10 % of the courses are odd, else 0; any other
// value is the user's and stays.
void AjusterCritereCoursImpair(std::int32_t& critere, const TModelePlacement& modele);
// After a base is read: a negative weight 4 becomes -200, a negative weight
// 10 becomes -30, and the weight of odd-duration courses is adjusted.
void ValiderCriteres(TCriteres& criteres, const TModelePlacement& modele);
// The weights the panel shows (1, 2, 3, 5, 6, 7, and 9 when an hour has
// more than one place) are their defaults, weight 9's adjusted to the base.
bool CriteresParDefaut(const TCriteres& criteres, const TModelePlacement& modele);
// The preferences are the defaults: fortnight courses grouped (weight 10 at
// -30), half-hour gaps allowed (weight 4 at 0), no option, courses grouped
// around midday, free places around midday counted as gaps for both.
bool PreferencesParDefaut(const TCriteres& criteres, const TPreferences& preferences);

// The weight of odd-duration courses was typed by the user: it is no longer
// adjusted to the courses until the program ends.
inline bool CritereImpairFixe = false;

// A weight as the panel shows it: its label key (none for the hidden ones),
// the range of the values it accepts, its default as stored, and whether it
// is shown negated (a penalty stored negative shown positive).
struct TCritereAffiche {
  bool Affiche = false;
  const char* Libelle = "";
  std::int32_t Minimum = 0;
  std::int32_t Maximum = 0;
  std::int32_t ValeurParDefaut = 0;
  bool Negatif = false;
};
using TTableCriteres = std::array<TCritereAffiche, 11>;

// The eleven weights as the panel shows them for the base of the model: the
// weight of odd-duration courses only when an hour holds more than one
// place, its default adjusted to the courses.
TTableCriteres InitialiserCriteres(const TModelePlacement& modele);
// The value shown of a stored weight, and the reverse.
std::int32_t ValeurAffichee(const TCritereAffiche& critere, std::int32_t poids);
// The weight stored for a text typed in the panel: the text trimmed must be
// an integer (nothing otherwise, and the weight is kept), brought within the
// range the panel shows, stored negated for the weights shown negated.
std::optional<std::int32_t> PoidsSaisi(const TCritereAffiche& critere, std::string_view texte);
// The index of the weight shown on the row (1 for the first shown), or 10
// when fewer are shown.
std::size_t IndiceCritereDeLigne(const TTableCriteres& criteres, int ligne);
// The number of weights shown.
int NombreCriteresAffiches(const TTableCriteres& criteres);

}  // namespace zem::WinOptio

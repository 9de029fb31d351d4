/*
 * Converts placement weights between their stored form and the rows a panel shows, and tells
 * whether they are at their defaults. InitialiserCriteres builds the table that the display,
 * typing and row functions read, so it comes first. Weight 9 depends on the courses of the model:
 * its default comes from AjusterCritereCoursImpair, fed by PourcentageCoursImpairs.
 */
#include "solver/placement/WinOptio.h"

#include <algorithm>
#include <charconv>

namespace zem::WinOptio {

std::int32_t PourcentageCoursImpairs(const TModelePlacement& m) {
  const std::int32_t parHeure = m.Geometrie.PlacesParHeure;
  std::int64_t cours = 0, impairs = 0;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c) || m.StatutCours[c] != 0 || m.Parente[c] == CoursFils) continue;
    ++cours;
    // The test on parHeure keeps the modulo from dividing by zero. With 4 places an hour, a
    // duration of 6 is odd and 8 is not.
    if (parHeure > 0 && m.Duree[c] % parHeure != 0) ++impairs;
  }
  return cours == 0 ? 0 : static_cast<std::int32_t>(impairs * 100 / cours);
}

void AjusterCritereCoursImpair(std::int32_t& critere, const TModelePlacement& m) {
  // Both values written below, 0 and -70, pass this test again, so a later call can still switch
  // between them. One odd course in 11 gives 9 and so -70; one in 10 gives 10 and so 0.
  if (critere != 0 && critere != CritereCoursImpairDefaut) return;
  critere = PourcentageCoursImpairs(m) < 10 ? CritereCoursImpairDefaut : 0;
}

void ValiderCriteres(TCriteres& criteres, const TModelePlacement& m) {
  if (criteres[4] < 0) criteres[4] = -200;
  if (criteres[10] < 0) criteres[10] = -30;
  AjusterCritereCoursImpair(criteres[9], m);
}

bool CriteresParDefaut(const TCriteres& criteres, const TModelePlacement& m) {
  for (const std::size_t k : {1u, 2u, 3u, 5u, 6u, 7u})
    if (criteres[k] != CriteresDefaut[k]) return false;
  if (m.Geometrie.PlacesParHeure > 1) {
    // Starting from 0 yields the automatic value, so a stored -70 is not the default once 10 % of
    // the courses are odd.
    std::int32_t impair = 0;
    AjusterCritereCoursImpair(impair, m);
    if (criteres[9] != impair) return false;
  }
  return true;
}

bool PreferencesParDefaut(const TCriteres& criteres, const TPreferences& p) {
  // Weight 4 is compared with 0, not with the -200 of CriteresDefaut; ValiderCriteres leaves a 0
  // as it is.
  return criteres[10] == -30 && criteres[4] == 0 && p.OptionsPlacement == 0 &&
         p.RegrouperMiJournee && p.TrousMiJourneeProfesseurs && p.TrousMiJourneeClasses;
}

TTableCriteres InitialiserCriteres(const TModelePlacement& m) {
  TTableCriteres t{};
  t[0] = {false, "", 0, 0, 0, false};
  t[1] = {true, "WinBouclFavoriserDemijourneeslibres", 0, 1000, 30, false};
  t[2] = {true, "WinBouclPenaliserLesTrousProfesseur", 0, 1000, -10, true};
  t[3] = {true, "WinBouclPenaliserLlesTrousClasse", 0, 500, -10, true};
  t[4] = {false, "", 0, 0, 0, true};
  t[5] = {true, "WinBouclFavoriserLesJourneesLibres", 0, 100, 50, false};
  t[6] = {true, "WinBouclFavoriserVoeuxRessource", 0, 500, 15, false};
  t[7] = {true, "WinBouclFavoriserVoeuxCours", 0, 100, 30, false};
  t[8] = {false, "", 0, 0, -20, true};
  std::int32_t impair = 0;
  AjusterCritereCoursImpair(impair, m);
  t[9] = {m.Geometrie.PlacesParHeure > 1, "WinBouclCoursImpair", 0, 500, impair, true};
  t[10] = {false, "", 0, 0, -30, true};
  return t;
}

std::int32_t ValeurAffichee(const TCritereAffiche& critere, std::int32_t poids) {
  // Negating the most negative value would overflow: it shows as the largest.
  if (!critere.Negatif) return poids;
  return poids == INT32_MIN ? INT32_MAX : -poids;
}

std::optional<std::int32_t> PoidsSaisi(const TCritereAffiche& critere, std::string_view texte) {
  constexpr std::string_view blancs = " \t\r\n";
  const std::size_t debut = texte.find_first_not_of(blancs);
  if (debut == std::string_view::npos) return std::nullopt;
  texte = texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1);
  std::int64_t valeur = 0;
  const char* fin = texte.data() + texte.size();
  const auto [p, erreur] = std::from_chars(texte.data(), fin, valeur);
  if (erreur == std::errc::result_out_of_range) {
    valeur = texte.front() == '-' ? INT64_MIN : INT64_MAX;
  } else if (erreur != std::errc{} || p != fin) {
    return std::nullopt;
  }
  // The range is in shown terms, so clamping precedes the negation: for weight 2, a typed 2000
  // becomes 1000 and is stored as -1000, while -5 becomes 0.
  const std::int64_t borne = std::clamp<std::int64_t>(valeur, critere.Minimum, critere.Maximum);
  return static_cast<std::int32_t>(critere.Negatif ? -borne : borne);
}

// Hidden weights take no row: row 4 gives index 5, and row 7 gives 9 when weight 9 is shown, else
// 10. A row of 0 or less also gives 10.
std::size_t IndiceCritereDeLigne(const TTableCriteres& criteres, int ligne) {
  int n = 0;
  for (std::size_t k = 0; k < 10; ++k)
    if (criteres[k].Affiche && ++n == ligne) return k;
  return 10;
}

int NombreCriteresAffiches(const TTableCriteres& criteres) {
  return static_cast<int>(
      std::count_if(criteres.begin(), criteres.end(), [](const auto& c) { return c.Affiche; }));
}

}  // namespace zem::WinOptio

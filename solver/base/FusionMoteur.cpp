/*
 * Gives the merge of bases a routine that places the copied courses on a working model and then
 * writes that model to the tables. Each course is tried at its recorded place and ends placed, in
 * failure or off the grid. The routine is reached through a service pointer that Installer sets
 * and Retirer clears.
 */
#include "solver/base/FusionMoteur.h"

#include <cstdint>
#include <vector>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinFusionBases.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinValeursPlaces.h"
#include "solver/placement/constraints/WinDefContraintesCours.h"

namespace zem::FusionMoteur {

namespace {

void ReplacerCoursFusionnes(const std::vector<std::uint32_t>& copies) {
  // A copy, so the trial placements leave the shared model alone.
  TModelePlacement m = ModeleDeLaBase::ModelePartage();
  // Every week is looked at: a merge is rare and its courses few.
  const TIndexSemaines index(Hebdo::Annee);
  TReserveVI reserve;
  TValeursPlaces valeurs(m.Geometrie, index, reserve);
  const auto jeu = WinDefContraintesCours::CreerJeuDeContraintesCours(m.Geometrie, m, index);
  TPlacement placement(m, index);
  // The place is known free by the rules: nothing is moved off it.
  placement.Options.EnCalcul = true;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  TGardePosition gardeCours(WinCours::Unite());
  for (const std::uint32_t c : copies) {
    if (!m.EstCours(c) || !WinCours::AllerAuCours(c)) continue;
    const TCours k = *WinCours::Unite().Tampon();
    const TSemaines semaines = Hebdo::DepuisDomaine(k.DomainePotentiel);
    const std::int32_t place = k.MeilleurePlace;
    // The count of places doubles as the mark for no place: with 50 places a week, 0 to 49 are
    // tried, while -1 or 50 goes off the grid. A former placed state cannot stand without a place,
    // so it becomes NonPlace.
    if (place < 0 || place >= aucune) {
      const std::uint8_t etat =
          WinCours::EstPlace(k.AncienEtat) ? std::uint8_t{NonPlace} : k.AncienEtat;
      placement.PlacerCours(c, etat, aucune, k.Periode, semaines);
      continue;
    }
    const TSemaines w = semaines & m.DomaineDeSemaine(k.Periode);
    jeu->EvaluerCoursAPlace(c, w, place, nullptr, 0, valeurs);
    if (w != 0 && valeurs.EstPossible(w, place))
      placement.PlacerCours(c, k.AncienEtat, place, k.Periode, semaines);
    // Reached when no potential week is left, when the rules refuse the place, or when the
    // placement did not take.
    if (!EstCoursPlace(m, c)) placement.PlacerCours(c, EnEchec, aucune, k.Periode, semaines);
  }
  ModeleDeLaBase::EcrirePlacements(m);
}

}  // namespace

void Installer() { WinFusion::Services.ReplacerCours = &ReplacerCoursFusionnes; }
void Retirer() { WinFusion::Services.ReplacerCours = nullptr; }

}  // namespace zem::FusionMoteur

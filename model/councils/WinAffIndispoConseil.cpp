/*
 * Decides how a cell of the councils' unavailability grid looks, and sets or clears unavailability
 * over a rectangle for the selected councils. The look and the direction of a drag come from the
 * same EtatPlaces bits, which PeindreRectangle has recalculated after its changes.
 */
#include "model/councils/WinAffIndispoConseil.h"

#include "model/councils/WinSessionConseil.h"
#include "model/UniteTable.h"
#include "model/relations/WinIndisponibiliteConseil.h"

namespace zem::WinAffIndispoConseil {

namespace {

// A place outside EtatPlaces reads as 0, so it has no mark and shows as Libre.
std::uint32_t Etat(std::int32_t place, const TDonneesRubriqueConseils& d) {
  return place >= 0 && static_cast<std::size_t>(place) < d.EtatPlaces.size()
             ? d.EtatPlaces[static_cast<std::size_t>(place)]
             : 0;
}

}  // namespace

TAspectCellule AspectCellule(std::int32_t place, const TDonneesRubriqueConseils& d) {
  const std::uint32_t e = Etat(place, d);
  const bool certains = e & EtatConseilIndisponible, tous = e & EtatTousIndisponibles;
  // With one council the difference between some and all has no meaning; the participants' mark is
  // shown only in this case.
  if (d.ConseilsSelectionnes.size() <= 1) {
    if (certains) return TAspectCellule::Indisponible;
    return e & EtatParticipantIndisponible ? TAspectCellule::ParticipantIndisponible : TAspectCellule::Libre;
  }
  if (certains && tous) return TAspectCellule::Indisponible;
  if (certains) return TAspectCellule::CertainsIndisponibles;
  if (tous) return TAspectCellule::TousSansMarque;
  return TAspectCellule::Libre;
}

bool DragRendIndisponible(std::int32_t place, const TDonneesRubriqueConseils& d) {
  // A drag from a marked place clears, one from an unmarked place marks.
  return !(Etat(place, d) & EtatConseilIndisponible);
}

void PeindreRectangle(const PlagesDePlaces::TRectangle& r, bool indisponible, TDonneesRubriqueConseils& d) {
  TSessionConseil s{};
  if (d.ConseilsSelectionnes.empty() || !WinSessionConseil::CopierSessionConseil(d.SessionRubrique, s) ||
      s.DureeParJour <= 0)
    return;
  const WinIndisponibiliteConseil::TRectangleSession rect{r.Gauche, r.Haut, r.Droite, r.Bas};
  const std::uint32_t parJour = static_cast<std::uint32_t>(s.DureeParJour);
  for (const std::uint32_t conseil : d.ConseilsSelectionnes) {
    if (indisponible)
      WinIndisponibiliteConseil::AjouterIndisponibilitesConseilRectangle(conseil, rect, parJour);
    else
      WinIndisponibiliteConseil::RetirerIndisponibilitesConseilRectangle(conseil, rect, parJour);
  }
  // Run once after the loop, since EtatPlaces still describes the marks from before it.
  WinRbCns::RecalculerRubrique(d);
  UniteTable::SignalerBaseModifiee();
}

}  // namespace zem::WinAffIndispoConseil

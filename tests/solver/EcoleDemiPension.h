#pragma once
// The rules' bench under half-board: days of 12 places, the lunch range 8
// and 9 with a service on each, half-board on every day but day 2 (or off).

#include <cstdint>

#include "BancRegles.h"

namespace zem::tests {

struct EcoleDemiPension : BancRegles {
  explicit EcoleDemiPension(bool demiPension = true) {
    m.Geometrie = TGeometrie::De(5, 12, 12);
    TParametresRegles& p = m.Parametres;
    p.DemiPension = demiPension;
    p.DebutDemiPension = 8;
    p.FinDemiPension = 10;
    p.JoursConcernesParDemiPension = {true, true, false, true, true};
    p.ServicesDemiPension[0] = {.DebutService = 8, .FinService = 9, .ServiceActif = true};
    p.ServicesDemiPension[1] = {.DebutService = 9, .FinService = 10, .ServiceActif = true};
  }
  std::uint32_t Cours(std::int32_t duree, std::uint8_t genre = GenreClasse) {
    const std::uint32_t c = m.AjouterCours({.Duree = duree});
    m.AjouterLien(c, genre, 1, Hebdo::Annee);
    return c;
  }
  void Place(std::int32_t place, std::uint8_t genre = GenreClasse, std::uint32_t ressource = 1) {
    const std::uint32_t c = m.AjouterCours(
        {.Duree = 1, .Place = place, .Etat = Pose, .DomaineCours = Hebdo::Annee});
    m.AjouterLien(c, genre, ressource, Hebdo::Annee);
  }
  void Occupation(int service, int jour, std::int32_t classes) {
    for (int w : {1, 2}) m.DefinirOccupationService(service, w, jour, classes);
  }
};

}  // namespace zem::tests

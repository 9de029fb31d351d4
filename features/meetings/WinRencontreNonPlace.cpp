#include "features/meetings/WinRencontreNonPlace.h"

#include <algorithm>

#include "model/meetings/WinLegendeGrilleRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"

namespace zem {

namespace WinRencontreNonPlace {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicRencontreNonPlaceArreter", "Arrêter"},
    {"FicRencontreNonPlaceToutPlacer", "Tout placer"},
    {"FicRencontreNonPlaceTraitementEnCours", "Placement des rencontres en cours..."},
    {"FicRencontreNonPlaceDuree", "Durée"},
    {"FicRencontreNonPlaceAbrevMinute", "mn"},
    {"FicRencontreNonPlaceProfesseur", "Professeur"},
    {"FicRencontreNonPlaceEleve", "Élève"},
    {"FicRencontreNonPlaceResponsable", "Responsables"},
    {"FicRencontreNonPlaceMatiere", "Matière"},
    {"WinAffRencontreEt", "et"},
};

}  // namespace

bool EstAPlacer(std::uint32_t rencontre) {
  TRencontre r{};
  if (!WinRencontre::Unite().CopierArticle(rencontre, &r)) return false;
  return r.EstIndispensable && (r.Etat == EnEchec || r.Etat == NonPlace);
}

std::vector<std::uint32_t> RencontresAPlacer(std::uint8_t genre, std::uint32_t ressource,
                                             std::uint32_t session) {
  std::vector<std::uint32_t> v;
  if (ressource == 0 || session == 0) return v;
  for (const std::uint32_t n : WinLegendeGrilleRencontre::RencontresDeLaRessource(
           genre == 2 ? RessourceProfesseur : RessourceResponsable, ressource, session))
    if (EstAPlacer(n)) v.push_back(n);
  return v;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinRencontreNonPlace

void TRencontresNonPlacees::DefinirRessource(std::uint8_t genre, std::uint32_t ressource) {
  genre_ = genre;
  ressource_ = ressource;
  Actualiser();
}

void TRencontresNonPlacees::Actualiser() {
  affichees_ = WinRencontreNonPlace::RencontresAPlacer(genre_, ressource_,
                                                       WinSessionRencontre::SessionRencontreCourante());
  if (SurChangement) SurChangement();
}

void TRencontresNonPlacees::Progression(int genre) {
  if (genre == 0 || genre == 4) {
    std::erase_if(affichees_, [](std::uint32_t n) { return !WinRencontreNonPlace::EstAPlacer(n); });
    if (SurChangement) SurChangement();
  }
  if (SurProgression) SurProgression();
}

bool TRencontresNonPlacees::Interrompu() {
  if (SurProgression) SurProgression();
  return arretDemande_;
}

bool TRencontresNonPlacees::ToutPlacer() {
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  if (affichees_.empty() || session == 0) return false;
  // A stop asked during a former run is forgotten.
  arretDemande_ = false;
  // The run is limited to the listed meetings (a copy: the list shrinks as
  // they are placed): the meetings' extraction is neither read nor written,
  // so that it is the same after the run, whatever ends it, and the run
  // costs what its own meetings cost whatever the size of the session.
  const std::vector<std::uint32_t> liste = affichees_;
  WinCalculRencontres::CalculateurRencontres().PlacerRencontresDeLaSession(session, *this, false,
                                                                           &liste);
  return true;
}

}  // namespace zem

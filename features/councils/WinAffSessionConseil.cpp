#include "features/councils/WinAffSessionConseil.h"

#include <cmath>
#include <string>
#include <vector>

#include "features/councils/WinConseilDeClasse.h"
#include "features/councils/WinSessionConseil.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "ui/controls/noyau/VclDialogue.h"

namespace zem::WinAffSessionConseil {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinAffSessionConseilModifImpossible", "Modification des dates impossible."},
    {"WinAffSessionConseilConseilsVerouillesJoursSupp",
     "Des conseils imposés sont placés sur les jours retirés de la session."},
    {"WinAffSessionConseilLesConseilsPlacesEnDehors",
     "Les conseils placés en dehors des nouvelles dates seront retirés de la grille."},
    {"WinAffSessionConseilContinuer", "Voulez-vous continuer ?"},
};

}  // namespace

bool ChangerDatesSession(std::uint32_t session, bool sansVerrou, bool confirmer,
                         TDateTime nouvelleFin, TDateTime nouveauDebut) {
  namespace SC = WinSessionConseil;
  namespace CC = WinConseilDeClasse;
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s) || s.DureeParJour <= 0) return false;
  const TDateTime debut = std::floor(nouveauDebut), fin = std::floor(nouvelleFin);
  std::vector<std::uint32_t> verrouilles, mobiles;
  for (const std::uint32_t c : CC::ListeConseilsDeSession(session)) {
    TCours cours{};
    if (!CC::CoursDuConseil(c, cours) || !WinCours::EstPlace(cours.Etat)) continue;
    const TDateTime jour = SC::DateDuJourDeSession(s, cours.Place / s.DureeParJour);
    if (jour >= debut && jour <= fin) continue;
    (!sansVerrou && cours.Etat == CC::EtatImpose ? verrouilles : mobiles).push_back(c);
  }
  using Traduction::Traduire;
  if (!verrouilles.empty()) {
    VclDialogue::AfficherMessage(true,
                                 Traduire("WinAffSessionConseilModifImpossible") + "\r\n" +
                                     Traduire("WinAffSessionConseilConseilsVerouillesJoursSupp"),
                                 {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  if (confirmer && !mobiles.empty() &&
      VclDialogue::AfficherMessage(true,
                                   Traduire("WinAffSessionConseilLesConseilsPlacesEnDehors") +
                                       "\r\n" + Traduire("WinAffSessionConseilContinuer"),
                                   {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  if (!SC::AllerALaSessionConseil(session)) return false;
  SC::ChangerDatesSessionConseilCourante(debut, fin, SC::TModeDates::ToutRetirer);
  return true;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinAffSessionConseil

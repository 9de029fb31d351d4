/*
 * Takes rooms out of their teaching courses, as one change kept or undone as a whole.
 * SallesSelectionnees turns the selected rows into the room numbers that LibererSalles accepts.
 * After confirmation, each room's courses are listed first, then Retirer removes the room from
 * them one by one, all under a single journal that decides the outcome.
 */
#include "ui/menu/WinLibererSalles.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/resources/WinRessource.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem::WinLibererSalles {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinRessoVoulezVousLibererSalles",
     "Voulez-vous libérer les salles sélectionnées de leurs cours ?"},
    {"WinRessoLiberationRefusee",
     "Les salles n'ont pas pu être libérées : la base est restée telle qu'elle était."},
};

using Traduction::Traduire;
constexpr std::uint8_t Salle = OctetDe(TGenreRessource::Salle);

// The teaching courses the room holds in the weeks shown, in number order.
std::vector<std::uint32_t> CoursDeLaSalle(std::uint32_t salle) {
  // The numbers are gathered into a list of their own, so the links are changed only once the walk
  // over them has ended.
  std::vector<std::uint32_t> cours;
  const TGardePosition garde(WinCours::Unite());
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      Salle, salle, WinCours::Enseignement,
      [&cours](void*) {
        cours.push_back(WinCours::Unite().NumeroCourant());
        return false;
      },
      nullptr, false, false, false, WinDomaine::DomainesCourants[0]);
  // A course met through several links is kept once. Sorting comes first because unique drops only
  // neighbours: 12, 7, 12 becomes 7, 12, 12, then 7, 12.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

// The room taken out of the course on every week that may change, each of
// its links in turn, until none is left there (a refused write is seen by
// the journal).
void Retirer(std::uint32_t cours, std::uint32_t salle) {
  // A course holds a room a few times at most: the bound only guards the loop.
  for (int lien = 0; lien < 64; ++lien) {
    // The course is made current again on every turn, since PlaceCoursCourant below reads the
    // current course.
    if (!WinCours::AllerAuCours(cours)) return;
    const WinServiceRepartition::TRemplacement r = WinServiceRepartition::RemplacerRessourceDuCours(
        Salle, salle, 1, 0, WinCours::PlaceCoursCourant(), WinDomaine::AnneeComplete, true);
    // The normal way out: the replacement reports that nothing more was done.
    if (!r.Fait) return;
  }
}

}  // namespace

bool LibererSalles(const std::vector<std::uint32_t>& salles) {
  // False also stands for a declined question or a refused write, so a caller can't tell the three
  // apart.
  if (WinFichier::EnConsultation()) return false;
  if (VclDialogue::AfficherMessage(true, Traduire("WinRessoVoulezVousLibererSalles"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  bool ecrit = true;
  {
    // One journal spans all the rooms: with rooms 3 and 5, a change refused on 5 also undoes 3.
    // Its block ends before any message or refresh, so ecrit carries the result out.
    Xi::TJournal journal;
    for (const std::uint32_t salle : salles) {
      for (const std::uint32_t c : CoursDeLaSalle(salle)) Retirer(c, salle);
      WinMAJRessource::MarquerRessource(Salle, salle);
    }
    if (!ecrit || journal.ChangementRefuse()) {
      journal.Annuler();
      ecrit = false;
    }
  }
  if (!ecrit) {
    VclDialogue::AfficherMessage(true, Traduire("WinRessoLiberationRefusee"), "", gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  return true;
}

std::vector<std::uint32_t> SallesSelectionnees() {
  std::vector<std::uint32_t> salles;
  const TListeNumeros& s = WinAffichage::InfosListe(6).Selection;
  // Positions in the selection count from 1 to Nombre inclusive.
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) {
    std::uint32_t numero = 0, genre = 0;
    WinAffSalle::RessourceDElementSalle(s.Valeur(i), numero, genre);
    // Rows that stand for something other than a room, or give number 0, are passed over, so the
    // result may be shorter than the selection, or empty.
    if (genre == Salle && numero != 0) salles.push_back(numero);
  }
  return salles;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinLibererSalles

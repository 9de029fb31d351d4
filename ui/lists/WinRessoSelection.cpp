/*
 * Carries the choice of one resource into the lists and the display. ChoisirRessourceDesListes
 * first calls SelectionnerRessource, which notes the resource for the zoom, sets the genre shown
 * and rewrites the selection of the matching list; it then pushes that selection to the list on
 * screen and refreshes or changes the display. The state they share is held by WinAffichage, with
 * one TypeInfosListe for each list kind.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Garde.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/Traces.h"
#include "ui/lists/WinResso.h"

namespace zem::WinResso {

namespace {

constexpr std::uint8_t GenreDUnGroupe = 1, GenreDUneClasse = 2, GenreDUnePartie = 3;
constexpr std::uint32_t ListeDesGroupes = 5, ListeDesClasses = 3;

// The list kind that shows a genre (none: 0).
std::uint32_t ListeDuGenre(std::uint8_t genre) {
  // Genres and list kinds are numbered separately: a class is genre 2 but list 3. A part of class
  // has no list of its own and gives 0.
  switch (genre) {
    case 0: return 2;
    case GenreDUnGroupe: return ListeDesGroupes;
    case GenreDUneClasse: return ListeDesClasses;
    case 4: return 6;
    default: return 0;
  }
}

// The item of a resource in a list kind (0: none).
std::uint32_t ElementDe(std::uint32_t genreListe, std::uint8_t genre, std::uint32_t numero) {
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  if (infos.RessourceVersElement) return infos.RessourceVersElement(numero, genre);
  return ListeDuGenre(genre) == genreListe ? numero : 0;
}

// The item alone in the selection and the extraction of the kind.
void SeulElement(std::uint32_t genreListe, std::uint32_t element) {
  // Both lists are emptied first, so callers check that the item is not 0 beforehand; otherwise
  // the old selection would be lost for nothing.
  TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  Traces::ViderListe(infos.Selection);
  Traces::InsererTrie(element, infos.Selection);
  Traces::ViderListe(infos.Extraction);
  Traces::InsererTrie(element, infos.Extraction);
}

}  // namespace

bool EstGenreListeRessource(std::uint32_t genreListe) {
  return genreListe == 2 || genreListe == 3 || genreListe == 5 || genreListe == 6;
}

bool RessourceSelectionnee(std::uint32_t genreListe, std::uint8_t genre, std::uint32_t numero) {
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    const std::uint32_t element = infos.Selection.Valeur(i);
    // Starting from the item's own number and the genre asked for lets the final comparison also
    // serve kinds without a conversion routine. An item that cannot be converted is passed over.
    std::uint32_t n = element, g = genre;
    if (infos.ElementVersRessource) {
      if (!infos.ElementVersRessource(element, n, g)) continue;
    } else if (ListeDuGenre(genre) != genreListe) {
      continue;
    }
    if (n == numero && g == genre) return true;
  }
  return false;
}

void SelectionnerRessource(std::uint8_t genre, std::uint32_t numero) {
  GenreRessourceZoom = genre;
  RessourceZoom = numero;
  if (genre == GenreDUnePartie) {
    if (WinAffichage::GenreRessourceAffichee == GenreDUnGroupe) {
      std::uint32_t groupe = 0;
      {
        // The walk moves the current group, and the guard's own block restores it before the lists
        // are touched. Returning true stops at the first group.
        const TGardePosition garde(WinGroupe::Unite());
        WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(GenreDUnePartie, numero, [&groupe] {
          groupe = WinGroupe::Unite().NumeroCourant();
          return true;
        });
      }
      // Once a group is found the class is not tried, even if that group has no item in the list;
      // the selection then stays as it was.
      if (groupe != 0) {
        if (const std::uint32_t element = ElementDe(ListeDesGroupes, GenreDUnGroupe, groupe))
          SeulElement(ListeDesGroupes, element);
        return;
      }
    }
    WinAffichage::GenreRessourceAffichee = GenreDUneClasse;
    // If the part has no record, the selection is left alone, but the zoom resource and the genre
    // shown have already changed.
    const TPartieDeClasse* partie = WinPartieDeClasse::Unite().Vue().Si(numero);
    if (!partie) return;
    if (const std::uint32_t element = ElementDe(ListeDesClasses, GenreDUneClasse, partie->Classe))
      SeulElement(ListeDesClasses, element);
    return;
  }
  WinAffichage::GenreRessourceAffichee = genre;
  const std::uint32_t genreListe = ListeDuGenre(genre);
  if (genreListe == 0) return;
  if (const std::uint32_t element = ElementDe(genreListe, genre, numero))
    SeulElement(genreListe, element);
}

void ChoisirRessourceDesListes(std::uint8_t genre, std::uint32_t numero,
                               std::string_view affichage) {
  const TGarde<std::uint8_t> modeListe(WinAffichage::ModeListe, 0);
  // Must be read before SelectionnerRessource, which may change the genre shown.
  const std::uint8_t avant = WinAffichage::GenreRessourceAffichee;
  SelectionnerRessource(genre, numero);
  // Goes by the genre now shown and not by the one asked for: a part chosen while groups are shown
  // may update list 5, or list 3 through its class.
  if (const std::uint32_t liste = ListeDuGenre(WinAffichage::GenreRessourceAffichee)) {
    const TypeInfosListe& infos = WinAffichage::InfosListe(liste);
    if (const std::shared_ptr<IAffichageListe> l = infos.Liste) l->AppliquerSelection(infos.Selection);
  }
  // The current resource is the one asked for, so a part stays a part here even when the lists
  // select its class.
  WinAffichage::GenreRessourceCourante = genre;
  WinAffichage::NumeroRessourceCourante = numero;
  WinAffichage::RessourceCouranteMultiple = false;
  const std::uint8_t courante = WinAffichage::GenreListeCourante();
  const bool listeDeRessources = courante >= 2 && courante <= 6;
  TApplicationZem* application = TApplicationZem::Instance();
  if (WinAffichage::GenreRessourceAffichee == avant || !listeDeRessources || !application) {
    WinAffichage::ActualiserAffichage(listeDeRessources, 0, 1, 0);
    return;
  }
  std::string groupe = "ZEM";
  if (const TAffichageZEM* a = application->AffichageCourant()) groupe = a->NomGroupe();
  std::string onglet = application->OngletDuGenre(groupe, WinAffichage::GenreRessourceAffichee);
  // The current display's group may have no tab for this genre, so the search is repeated in the
  // main group, and the display is then opened there.
  if (onglet.empty()) {
    groupe = "ZEM";
    onglet = application->OngletDuGenre(groupe, WinAffichage::GenreRessourceAffichee);
  }
  application->AfficherAffichage(groupe, onglet, 0, affichage);
}

}  // namespace zem::WinResso

/*
 * Links the resource lists to the zoom grids of the timetable display and serves a few list
 * requests of other screens. A drop first finds the grid under the point, then turns the first
 * selected row of the current list into a resource and shows it there. Initialiser plugs these
 * functions into the services of the lists and of the preferences, which pass no point, so the
 * cursor position is read at the call.
 */
#include "ui/menu/FicResso.h"

#include <QCursor>
#include <QPoint>

#include <cstdint>

#include "app/FicAffGrilleZoom.h"
#include "app/noyau/WinAffichage.h"
#include "calendar/ecrans/FicParamPrefGenerales.h"
#include "model/relations/WinRelat.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinMulti.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem::FicResso {

namespace {

constexpr std::uint32_t ListeEleves = 4;

}  // namespace

int GrilleSousLePoint(const QPoint& global) {
  const TFicheAffGrilleZoom* f = FicAffGrilleZoom::FicheAffGrilleZoom;
  return f ? f->GrilleSousLePoint(global) : 0;
}

namespace {

// A resource (genre 0 teacher to 4 room) shown by a grid of the timetable
// display.
void MontrerDansLaGrille(TGrilleZoomAvecLabel& grille, std::uint8_t genre, std::uint32_t numero) {
  // A genre without a display, or number 0, leaves the grid as it was. The display genre is set
  // first because ChangerObjet receives a bare number.
  const std::uint8_t affichage = WinMulti::AffichageDuGenre(genre);
  if (affichage == WinMulti::AffichageAucun || numero == 0) return;
  grille.DefinirGenre(affichage);
  grille.ChangerObjet(numero);
}

}  // namespace

bool DeposerSurGrilleZoom(const QPoint& global) {
  const int n = GrilleSousLePoint(global);
  if (n == 0) return false;
  // A non-zero n proves that the display exists. Grid numbers start at 1 and the array at 0, so
  // grid 3 is Grilles[2].
  TGrilleZoomAvecLabel& grille = *FicAffGrilleZoom::FicheAffGrilleZoom->Grilles[static_cast<std::size_t>(n - 1)];
  const std::uint32_t genreListe = WinAffichage::GenreListeCourante();
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  // True although nothing is shown: the point is over a grid, so the drop must not fall back to
  // the list's own handling.
  if (infos.Selection.Nombre == 0) return true;
  const std::uint32_t element = infos.Selection.Valeur(1);
  if (genreListe == ListeEleves) {
    std::uint32_t eleve = 0, genre = 0;
    if (!infos.ElementVersRessource || !infos.ElementVersRessource(element, eleve, genre) || eleve == 0)
      return true;
    grille.DefinirGenre(WinMulti::AffichageEleve);
    grille.ChangerObjet(eleve);
    WinRelationRessourceEleve::AllerAClasseDeLEleve(eleve);
    return true;
  }
  std::uint32_t numero = 0, genre = 0, numeroElement = 0, genreElement = 0;
  if (!WinAffRessource::RessourceDeLElement(genreListe, element, numero, genre, numeroElement,
                                            genreElement) ||
      numeroElement == 0)
    return true;
  MontrerDansLaGrille(grille, static_cast<std::uint8_t>(genreElement), numeroElement);
  return true;
}

void AdapterColonnesEffectifs() {
  WinColon::AdapterColonnesClasses();
  WinColon::AdapterColonnesGroupes();
  // The list on screen may be absent; when there is one, it takes the new columns at once.
  if (const auto liste = WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Liste)
    liste->RestaurerColonnes();
}

std::string TexteSelectionImpression() {
  if (WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).NombreSelectionnes() == 0)
    return {};
  const TRelationAncienne* relation = WinRelat::StockRelations();
  return relation ? relation->Nom2.str() : std::string();
}

void Initialiser() {
  FicParamPrefGenerales::Services.AdapterColonnesEffectifs = &AdapterColonnesEffectifs;
  WinCustomFicheListe::Services.CurseurSurGrilleZoom = [] {
    return GrilleSousLePoint(QCursor::pos()) != 0;
  };
  WinCustomFicheListe::Services.DeposerSurGrilleZoom = [] {
    return DeposerSurGrilleZoom(QCursor::pos());
  };
}

}  // namespace zem::FicResso

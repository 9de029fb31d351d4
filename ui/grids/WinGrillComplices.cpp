/*
 * Keeps one accomplice list shared by all the open grids and repaints the blocks it concerns
 * whenever it changes. A search reads the grid's current block, narrows the weeks, asks the
 * placement model for the list, then repaints the courses of both the old and new lists.
 * Abandoning the search empties the list and drops the model, so the next search that has weeks to
 * examine builds another.
 */
#include "ui/grids/WinGrillComplices.h"

#include <algorithm>
#include <memory>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/control/WinComplicesCoursTenu.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinMulti.h"

namespace zem::WinGrill {

namespace {

struct TComplicesTenus {
  // The model the searches of the current hold work on.
  std::unique_ptr<TPlacementManuel> Essai;
  // Kept apart from the list because a search that finds nothing, or has no course to examine,
  // still counts as made.
  bool Presents = false;
  std::vector<TComplice> Liste;
};

TComplicesTenus& Tenus() {
  static TComplicesTenus t;
  return t;
}

std::vector<std::uint32_t> Numeros(const std::vector<TComplice>& liste) {
  std::vector<std::uint32_t> r;
  r.reserve(liste.size());
  for (const TComplice& c : liste) r.push_back(c.Cours);
  return r;
}

// The blocks holding the courses repainted in every open grid.
void RepeindreBlocs(const std::vector<std::uint32_t>& cours) {
  if (cours.empty()) return;
  for (TModeleGrilleZoom* g : GrillesOuvertes())
    for (int i = 0; i < g->NombreLignes(); ++i) {
      // BlocsContenantCours gives positions counted from 1, hence k - 1; a block without a view is
      // skipped.
      const TListeBlocs& blocs = g->Ligne(i).Blocs();
      for (const std::uint32_t c : cours)
        for (const std::size_t k : WinMulti::BlocsContenantCours(c, blocs))
          if (TVueBloc* vue = blocs[k - 1]->Vue()) vue->Repeindre();
    }
}

}  // namespace

void ChercherComplices(TModeleGrilleZoom& grille) {
  TComplicesTenus& t = Tenus();
  // Copied before the list is cleared, otherwise courses that are no longer accomplices would keep
  // their marks on screen.
  std::vector<std::uint32_t> avant = Numeros(t.Liste);
  t.Liste.clear();
  t.Presents = true;
  const TBloc* b = grille.BlocCourant();
  const std::uint32_t cours = b && b->NombreCours() > 0 ? b->Cours(1) : 0;
  if (cours != 0) {
    const bool enDeplacement = b->Forme.EnDeplacement;
    const auto place =
        static_cast<std::int32_t>(enDeplacement ? b->Forme.PlaceProvisoire : b->Place);
    const std::uint8_t semaine = enDeplacement ? b->Forme.SemaineProvisoire : b->Semaine;
    TypeDomaineHebdomadaire w;
    {
      TGardePosition garde(WinCours::Unite());
      if (WinCours::AllerAuCours(cours))
        w = WinCours::SemainesPeriodesCoursCourant(grille.Semaines(), false, true) *
            WinCours::TSemainesParType::DeLaBase().DeType(semaine);
    }
    if (!w.Vide()) {
      if (!t.Essai) t.Essai = std::make_unique<TPlacementManuel>();
      t.Liste =
          t.Essai->ChercherComplices(cours, Hebdo::DepuisDomaine(w), place, semaine).Liste();
    }
  }
  const std::vector<std::uint32_t> apres = Numeros(t.Liste);
  // Union of old and new without duplicates: 7, 3 then 3, 9 gives 3, 7, 9. std::unique drops only
  // adjacent equals, so the sort must come first.
  avant.insert(avant.end(), apres.begin(), apres.end());
  std::sort(avant.begin(), avant.end());
  avant.erase(std::unique(avant.begin(), avant.end()), avant.end());
  RepeindreBlocs(avant);
}

bool AbandonnerComplices() {
  TComplicesTenus& t = Tenus();
  const bool presents = t.Presents;
  // The numbers are taken before clearing, and the repaint comes last, when TypesComplice already
  // answers 0 for them.
  const std::vector<std::uint32_t> marques = Numeros(t.Liste);
  t.Presents = false;
  t.Liste.clear();
  t.Essai.reset();
  RepeindreBlocs(marques);
  return presents;
}

bool ComplicesPresents() { return Tenus().Presents; }

std::vector<std::uint32_t> Complices() { return Numeros(Tenus().Liste); }

std::uint64_t TypesComplice(std::uint32_t cours) {
  const std::vector<TComplice>& l = Tenus().Liste;
  const auto i = std::find_if(l.begin(), l.end(), [cours](const TComplice& c) { return c.Cours == cours; });
  return i != l.end() ? i->Types : 0;
}

}  // namespace zem::WinGrill

/*
 * Runs the engine's exchange searches and shows their results through a grid's selection. A search
 * for a course leaves its candidates, their reasons and its source in two function-local statics
 * shared by all the grids, which the small query functions read until the next search or
 * OublierCandidatsPermutation. A search for a place returns its courses without storing them, so
 * the cell version clears the statics first. Both grid-level functions put the grid in swap mode,
 * search under the wait window, extend the selection, then refresh the blocks.
 */
#include "ui/grids/WinGrillPermutations.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRubri.h"
#include "solver/base/PlacementManuelBase.h"
#include "solver/control/WinPermutationCours.h"
#include "model/UniteTable.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinMulti.h"

namespace zem::WinGrill {

namespace {

std::vector<std::uint32_t>& Candidats() {
  static std::vector<std::uint32_t> candidats;
  return candidats;
}

// The course the candidates were searched for (0: none, or a search for a
// place), and each candidate's two reason sets, in the candidates' order.
struct TRaisonsCandidat {
  std::uint32_t Cours;
  TRaisons Ici, LaBas;
};
struct TRecherche {
  std::uint32_t Source = 0;
  std::vector<TRaisonsCandidat> Raisons;
};
TRecherche& Recherche() {
  static TRecherche r;
  return r;
}

}  // namespace

const std::vector<std::uint32_t>& CandidatsPermutation() { return Candidats(); }

// The binary search relies on ChercherPermutations having sorted the list. Course 0 is refused
// whatever the list holds.
bool EstCandidatPermutation(std::uint32_t cours) {
  const std::vector<std::uint32_t>& c = Candidats();
  return cours != 0 && std::binary_search(c.begin(), c.end(), cours);
}

void OublierCandidatsPermutation() {
  Candidats().clear();
  Recherche() = {};
}

std::uint32_t SourceCandidatsPermutation() { return Recherche().Source; }

bool RaisonsPermutationCours(std::uint32_t cours, TRaisons& ici, TRaisons& laBas) {
  ici = laBas = 0;
  const std::vector<TRaisonsCandidat>& r = Recherche().Raisons;
  // Raisons is sorted by Cours, so this finds the first entry not below the course, which may be a
  // different one: looking for 12 among 10 and 15 stops at 15, and the test below turns that into
  // a miss with both sets left at 0.
  const auto i = std::lower_bound(
      r.begin(), r.end(), cours,
      [](const TRaisonsCandidat& c, std::uint32_t n) { return c.Cours < n; });
  if (i == r.end() || i->Cours != cours) return false;
  ici = i->Ici;
  laBas = i->LaBas;
  return true;
}

// The statics are emptied before the checks, so a refused search also wipes the previous one and
// leaves Source at 0. The caller gets a copy of the list, which a later search does not change.
std::vector<std::uint32_t> ChercherPermutations(std::uint8_t genre, std::uint32_t ressource,
                                                std::uint32_t cours,
                                                const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t>& trouves = Candidats();
  trouves.clear();
  Recherche() = {};
  TCours c{};
  if (cours == 0 || ressource == 0 || !WinCours::Unite().CopierArticle(cours, &c) ||
      !WinCours::EstPlace(c.Etat))
    return trouves;
  {
    // The block keeps the guard and the engine alive while stock, a reference obtained from the
    // engine, is being read.
    TGardePosition garde(WinCours::Unite());
    TPlacementManuel moteur;
    const TStockPermutation& stock =
        moteur.AnalyserPermutations(genre, ressource, cours, Hebdo::DepuisDomaine(semaines));
    for (const TPermutationPossible& p : stock.Enregistrements())
      if (!p.Bloque) {
        trouves.push_back(p.Cours);
        Recherche().Raisons.push_back({p.Cours, p.RaisonsIci, p.RaisonsLaBas});
      }
  }
  Recherche().Source = cours;
  // Both lists are filled in the engine's order and must be sorted by course before
  // EstCandidatPermutation and RaisonsPermutationCours can search them.
  std::sort(trouves.begin(), trouves.end());
  std::sort(Recherche().Raisons.begin(), Recherche().Raisons.end(),
            [](const TRaisonsCandidat& a, const TRaisonsCandidat& b) { return a.Cours < b.Cours; });
  return trouves;
}

void RechercherPermutationsCours(TModeleGrilleZoom& grille, std::uint32_t cours) {
  grille.SetModeAffichageCoursPermutables(true);
  // The sheet would tell of the course while its candidates are sought; the
  // search may take a while on a full week, hence the wait window.
  WinRubri::MasquerFicheCours();
  grille.SetNumeroCoursSourcePermutation(cours);
  grille.SetNumeroCoursCiblePermutation(0);
  std::vector<std::uint32_t> trouves;
  Patience::ExecuterEnPatientant(Traduction::Traduire("WinGrillRechercheEnCours"), [&] {
    trouves = ChercherPermutations(WinMulti::GenreDeLAffichage(grille.Genre()),
                                   grille.RessourceAffichee(), cours, grille.Semaines());
  });
  if (grille.Selection)
    for (const std::uint32_t t : trouves)
      WinRubri::AjouterCoursASelection(t, false, *grille.Selection, grille.Semaines());
  // Read after the candidates were added, so their blocks are refreshed too. The source is
  // appended because nothing here ensures that it is in the selection, or that there is a
  // selection at all.
  std::vector<std::uint32_t> actualiser = grille.CoursSelectionnes();
  actualiser.push_back(cours);
  ActualiserBlocsDansGrilles(actualiser);
}

std::vector<std::uint32_t> ChercherCoursPourLaPlace(std::uint8_t genre, std::uint32_t ressource,
                                                    std::int32_t place, std::uint8_t demi,
                                                    const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> trouves;
  if (ressource == 0) return trouves;
  TGardePosition garde(WinCours::Unite());
  TPlacementManuel moteur;
  // The number of places is asked of the engine, which is why it is built before this check.
  if (place < 0 || place >= moteur.PlacesParSemaine()) return trouves;
  const TStockPermutation& stock = moteur.AnalyserPermutationsALaPlace(
      genre, ressource, place, demi == 1 ? SemaineB : SemaineA, Hebdo::DepuisDomaine(semaines));
  // Every record is taken here, with no test of Bloque, unlike in ChercherPermutations.
  for (const TPermutationPossible& p : stock.Enregistrements()) trouves.push_back(p.Cours);
  std::sort(trouves.begin(), trouves.end());
  return trouves;
}

void RechercherPermutationsCellule(TModeleGrilleZoom& grille, int colonne, int ligne,
                                   bool demiB) {
  // Days run along the columns in orientation 2 and along the rows otherwise. The place is the
  // day's first place plus the position in the day: a day starting at place 20 and position 3 give
  // 23. A day outside the grid returns before anything is changed.
  const bool verticale = grille.OrientationGrille() == 2;
  const int jour = verticale ? colonne : ligne;
  const int position = verticale ? ligne : colonne;
  if (jour < 0 || jour >= grille.NombreLignes()) return;
  const std::int64_t place = grille.Ligne(jour).PremierePlace(0) + position;
  // Taken before the selection is emptied below; otherwise the blocks of the courses that drop out
  // of it would not be refreshed.
  std::vector<std::uint32_t> actualiser = grille.CoursSelectionnes();
  grille.SetModeAffichageCoursPermutables(true);
  grille.SetNumeroCoursSourcePermutation(0);
  grille.SetNumeroCoursCiblePermutation(0);
  OublierCandidatsPermutation();
  WinRubri::MasquerFicheCours();
  std::vector<std::uint32_t> trouves;
  Patience::ExecuterEnPatientant(Traduction::Traduire("WinGrillTraitementEnCours"), [&] {
    trouves = ChercherCoursPourLaPlace(WinMulti::GenreDeLAffichage(grille.Genre()),
                                       grille.RessourceAffichee(),
                                       static_cast<std::int32_t>(place), demiB ? 1 : 0,
                                       grille.Semaines());
  });
  if (grille.Selection) {
    WinRubri::ReinitialiserSelection(*grille.Selection);
    for (const std::uint32_t t : trouves)
      WinRubri::AjouterCoursASelection(t, false, *grille.Selection, grille.Semaines());
  }
  actualiser.insert(actualiser.end(), trouves.begin(), trouves.end());
  ActualiserBlocsDansGrilles(actualiser);
  // The sheet comes back over the courses found (none found: it stays hidden).
  if (grille.Selection) WinRubri::SignalerFicheCours(*grille.Selection, true);
}

}  // namespace zem::WinGrill

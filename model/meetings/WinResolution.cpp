/*
 * Searches for places by displacing what is in the way. TResoluteur::Resoudre takes the failures
 * in passes and builds a new TSolution for each; its Resoudre draws candidate places from
 * ProchainePlace and gives every displaced object a sub-solution, solved the same way one depth
 * lower. The tree shares one counter of tries, and a place that leads nowhere is undone by Annuler
 * before the next is drawn. TSolution::Preparer must run before TSolution::Resoudre, which uses
 * the placements it creates.
 */
#include "model/meetings/WinResolution.h"

#include <algorithm>
#include <set>

namespace zem::WinResolution {

TSolution::TSolution(std::uint32_t objet, std::uint32_t debut, std::uint32_t fin, int largeur,
                     int profondeur)
    : Objet(objet), Debut(debut), Fin(fin), Profondeur(profondeur), Largeur(largeur) {}

void TSolution::Preparer() {
  // CreerPlacement is pure virtual, so the constructor of this base class could not call it.
  Initial = CreerPlacement();
  Courant = CreerPlacement();
  Initial->Memoriser(Objet);
  // A root counts in its own field; a sub-solution already holds the root's pointer and keeps it.
  if (!Essais) Essais = &EssaisPropres_;
}

int TSolution::RangDansLaChaine() const {
  int n = 0;
  for (const TSolution* p = Parent; p; p = p->Parent) ++n;
  return n;
}

void TSolution::MarquerProfondeurAtteinte() {
  // Marks always run up to the root, so the first marked ancestor proves that those above it are
  // marked too.
  for (TSolution* s = this; s && !s->ProfondeurAtteinte; s = s->Parent) s->ProfondeurAtteinte = true;
}

std::unique_ptr<TSolution> TSolution::CreerSousSolution(std::uint32_t objet) {
  // Parents at rank 0, 7, 14 and so on narrow the width by one, never below 1. A root of width 3
  // has children of width 2, whose own children keep 2.
  const int largeur = RangDansLaChaine() % 7 == 0 && Largeur > 1 ? Largeur - 1 : Largeur;
  std::unique_ptr<TSolution> s = Creer(objet, largeur, Profondeur - 1);
  s->Debut = Debut;
  s->Fin = Fin;
  s->Parent = this;
  s->Essais = Essais;
  s->BudgetEssais = BudgetEssais;
  // Comes last because it would make the sub-solution count its own tries if Essais were still
  // null.
  s->Preparer();
  return s;
}

// Looks for the listed objects among this solution, its siblings, and each ancestor with its
// siblings, up to the root. Refusing them keeps the search from displacing an object it is already
// placing. An empty list gives false.
bool TSolution::ConcerneLaChaine(const std::vector<std::uint32_t>& liste) const {
  auto dans = [&](std::uint32_t o) { return std::find(liste.begin(), liste.end(), o) != liste.end(); };
  if (!Parent) return dans(Objet);
  for (const auto& s : Parent->SousSolutions)
    if (dans(s->Objet)) return true;
  return Parent->ConcerneLaChaine(liste);
}

void TSolution::Annuler(bool garder) {
  // The object leaves its tried place first, so that the displaced ones can return to theirs. With
  // garder it stays unplaced, ready for the next try.
  Initial->Retirer();
  for (const auto& s : SousSolutions) s->Annuler(false);
  SousSolutions.clear();
  if (!garder) Initial->Restaurer();
}

bool TSolution::PlaceSuivante(std::uint32_t min, std::uint32_t max) {
  // PlaceAucune marks the start of a scan; incrementing it would wrap to 0 instead of starting at
  // min.
  if (Courant->Place == PlaceAucune)
    Courant->Place = min;
  else
    ++Courant->Place;
  return Courant->Place <= max;
}

// Etape survives between calls, so each call resumes the search: 0 tries the best place, 1 and 2
// scan the free places, 3 and 4 those with conflicts, 5 ends it. Conflicts are returned only by
// stage 4.
bool TSolution::ProchainePlace(std::uint32_t min, std::uint32_t max,
                               std::vector<std::uint32_t>& conflits) {
  bool premier = true;
  for (;;) {
    conflits.clear();
    if (BudgetEpuise() && Etape != 5) {
      // Out of budget: the failure waits for a later pass, as at the depth
      // limit.
      MarquerProfondeurAtteinte();
      Etape = 5;
    }
    bool trouvee = false;
    switch (Etape) {
      case 0:
        OublierEssais();
        if (Courant->ChercherMeilleurePlace() && min <= Courant->Place && Courant->Place <= max) {
          trouvee = true;
          Etape = 1;
        } else if (Profondeur == 1) {
          MarquerProfondeurAtteinte();
          Etape = 5;
        } else {
          // Without a best place in range the scan of free places is skipped and the search goes
          // straight to displacements.
          Etape = 3;
        }
        break;
      case 1:
        Courant->Place = PlaceAucune;
        Etape = 2;
        break;
      case 2:
        if (!PlaceSuivante(min, max)) {
          Etape = 3;
        } else if (!DejaEssayee(*Courant)) {
          ++*Essais;
          // The first test of each call evaluates afresh, since placements may have changed since
          // the last one; the following tests may reuse that evaluation.
          trouvee = Courant->EstPossible(!premier);
          premier = false;
        }
        break;
      case 3:
        Etape = 4;
        Courant->Place = PlaceAucune;
        break;
      case 4:
        if (!PlaceSuivante(min, max)) {
          Etape = 5;
        } else if (!DejaEssayee(*Courant)) {
          ++*Essais;
          // Accepts a place only if everything in the way can be displaced and fits the width:
          // with width 2, one or two conflicts pass and three do not.
          trouvee = Courant->Conflits(conflits) && !conflits.empty() &&
                    conflits.size() <= static_cast<std::size_t>(std::max(0, Largeur));
        }
        break;
      default:
        Courant->Etat = 0;
        return false;
    }
    if (trouvee) {
      NoterEssai(*Courant);
      if (Courant->Etat == 0 || Courant->Etat == 4) Courant->Etat = 3;
      return true;
    }
  }
}

bool TSolution::Resoudre(bool etendre, IObservateurResolution* observateur, std::uint32_t max,
                         std::uint32_t min) {
  const std::uint32_t bas = std::max(min, Debut), haut = std::min(max, Fin);
  SousSolutions.clear();
  if (Profondeur <= 0) {
    // No place was tried at this depth, so the chain is marked and the root failure is postponed
    // instead of being judged definitive.
    MarquerProfondeurAtteinte();
    return false;
  }
  Initial->Retirer();
  Courant->Memoriser(Objet);
  Etape = 0;
  std::vector<std::uint32_t> conflits;
  bool resolue = false;
  while (!resolue) {
    if (observateur && observateur->Interrompu()) break;
    if (!ProchainePlace(bas, haut, conflits)) break;
    // Nothing has been moved yet for this place, so there is nothing to undo.
    if (ConcerneLaChaine(conflits)) continue;
    if (!conflits.empty()) {
      for (const std::uint32_t c : conflits) {
        // The sub-solution must be created before the removal, because it memorizes the place to
        // which the object returns if the try fails.
        SousSolutions.push_back(CreerSousSolution(c));
        Courant->RetirerObjet(c);
      }
      resolue = Courant->EstPossible(false);
    } else {
      resolue = true;
    }
    TSolution* echouee = nullptr;
    if (resolue) {
      // The object takes its place before the displaced ones look for theirs, so that they search
      // around it.
      resolue = Courant->Restaurer();
      if (resolue)
        for (const auto& s : SousSolutions)
          if (!s->Resoudre(etendre, observateur, PlaceAucune, 0)) {
            echouee = s.get();
            resolue = false;
            break;
          }
    }
    if (echouee) {
      const std::uint32_t f = Courant->Place, g = echouee->Initial->Place;
      // Even if this second search, limited to the places from f to g - 1, succeeds, resolue stays
      // false: its result only tells how far to jump. With the object found at 520 for 15, Place
      // becomes 534 and the scan goes on at 535.
      if (etendre && f < g && g != PlaceAucune && echouee->Resoudre(true, observateur, g - 1, f))
        Courant->Place = echouee->Courant->Place + echouee->Courant->Duree - 1;
      else
        Courant->Place = echouee->Initial->Place + echouee->Initial->Duree - 1;
    }
    if (!resolue) Annuler(true);
  }
  return resolue;
}

void TResoluteur::Preparer(IObservateurResolution* observateur) {
  Echecs.emplace();
  CollecterEchecs(*Echecs);
  // Resoudre relies on this order for its binary search.
  std::sort(Echecs->begin(), Echecs->end());
  Echecs->erase(std::unique(Echecs->begin(), Echecs->end()), Echecs->end());
  if (observateur) observateur->DebutResolution(Echecs->size(), 0);
  for (const std::uint32_t m : *Echecs) NoterEchec(m, nullptr);
}

void TResoluteur::Resoudre(int largeur, IObservateurResolution* observateur) {
  auto interrompu = [&] { return observateur && observateur->Interrompu(); };
  // A list left by an earlier run is taken up again, not collected anew, though the depth restarts
  // at its initial value.
  if (!Echecs) Preparer(observateur);
  ArretParLimite = false;
  int profondeur = ProfondeurInitiale();
  std::set<std::uint32_t> analyses;
  std::vector<std::uint32_t>& echecs = *Echecs;
  // Erasing keeps the list sorted and brings the next failure to index i, so callers do not
  // advance i.
  auto retirer = [&](std::size_t i) { echecs.erase(echecs.begin() + static_cast<std::ptrdiff_t>(i)); };
  while (!interrompu() && !echecs.empty()) {
    bool reportes = false;
    for (std::size_t i = 0; i < echecs.size() && !interrompu();) {
      const std::uint32_t m = echecs[i];
      // A failure is analysed once per run, unless solving a linked one removes it from analyses.
      if (Analyseur && analyses.insert(m).second && Analyseur->Analyser(m)) {
        retirer(i);
        if (observateur) observateur->Resultat(1);
        NoterEchec(m, Analyseur->Raison(0));
        continue;
      }
      std::unique_ptr<TSolution> s = CreerSolution(m, largeur, profondeur);
      // The counter belongs to this new solution, so the budget applies per failure and per pass;
      // 0 means no limit.
      s->BudgetEssais = BudgetEssais;
      s->Preparer();
      if (s->Resoudre(true, observateur, PlaceAucune, 0)) {
        retirer(i);
        if (observateur) observateur->Resultat(0);
        // The meetings linked to a solved one are judged again.
        ParcourirLies(m, [&](std::uint32_t l) {
          if (std::binary_search(echecs.begin(), echecs.end(), l)) analyses.erase(l);
        });
      } else if (interrompu()) {
        // Neither solved nor judged: it stays among the failures, failed.
        NoterEchec(m, nullptr);
        break;
      } else if (s->ProfondeurAtteinte) {
        NoterEchec(m, nullptr);
        if (observateur) observateur->Resultat(2);
        reportes = true;
        ++i;
      } else {
        retirer(i);
        if (observateur) observateur->Resultat(1);
        const std::unique_ptr<TRaisonEchec> raison = CreerRaisonToutEssaye();
        NoterEchec(m, raison.get());
      }
    }
    ++profondeur;
    if (observateur) observateur->FinPasse();
    // With the initial depth 2 and the maximum 8, the passes run at depths 2 to 8; the run stops
    // when the depth becomes 9 with failures still postponed.
    if (reportes && profondeur > ProfondeurMaximale) {
      ArretParLimite = true;
      break;
    }
  }
}

}  // namespace zem::WinResolution

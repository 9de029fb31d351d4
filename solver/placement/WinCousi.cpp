/*
 * Maintains a sorted list of course numbers waiting for re-evaluation and drains it from the
 * highest number down. Adding stores a child under its parent, so a family is held once; draining
 * maps each number to its parent again before calling the set's action. ReevaluerCours and
 * ReclasserPendantCalcul carry out one evaluation through a function given by the caller.
 */
#include "solver/placement/WinCousi.h"

#include <algorithm>

#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinRechercheCousins.h"

namespace zem::WinCousi {

namespace {

// The binary search needs the list sorted; inserting at the position it finds keeps it so, and a
// number already there is not repeated.
void Inserer(std::vector<std::uint32_t>& liste, std::uint32_t n) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), n);
  if (it == liste.end() || *it != n) liste.insert(it, n);
}

void Retirer(std::vector<std::uint32_t>& liste, std::uint32_t n) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), n);
  if (it != liste.end() && *it == n) liste.erase(it);
}

}  // namespace

void AjouterCoursAReclasser(TEnsembleCoursAReclasser& ensemble, const TModelePlacement& m,
                            std::uint32_t cours) {
  if (!m.EstCours(cours) || m.StatutCours[cours] != 0) return;
  Inserer(ensemble.Liste, m.Parente[cours] == CoursFils ? m.CoursPere[cours] : cours);
}

void RetirerCoursAReclasser(TEnsembleCoursAReclasser& ensemble, const TModelePlacement& m,
                            std::uint32_t cours) {
  if (!m.EstCours(cours) || m.StatutCours[cours] != 0) return;
  Retirer(ensemble.Liste, cours);
  if (m.Parente[cours] == CoursFils) Retirer(ensemble.Liste, m.CoursPere[cours]);
}

void ViderEnsemble(TEnsembleCoursAReclasser& ensemble) { ensemble.Liste.clear(); }

std::uint32_t CoursReclasse(const TModelePlacement& m, std::uint32_t n) {
  return m.EstCours(n) && m.Parente[n] == CoursFils ? m.CoursPere[n] : n;
}

void ReclasserUnCours(TEnsembleCoursAReclasser& ensemble, const TModelePlacement& m) {
  if (ensemble.Liste.empty()) return;
  const std::uint32_t n = ensemble.Liste.back();
  const std::uint32_t pere = CoursReclasse(m, n);
  if (m.EstCours(pere) && ensemble.Action) ensemble.Action(pere);
  // Taken out after the action, so the same number added again by the action does not stay. This
  // also runs when n is no longer a course; otherwise back() would give that number again at the
  // next turn.
  Retirer(ensemble.Liste, n);
  if (pere != n) Retirer(ensemble.Liste, pere);
}

void ReclasserCours(TEnsembleCoursAReclasser& ensemble, const TModelePlacement& m,
                    THoteMoteur* hote, bool avecAffichage, bool& arretDemande) {
  int compte = static_cast<int>(ensemble.Liste.size());
  if (compte <= 0) return;
  if (hote == nullptr || !avecAffichage) {
    // The count is fixed before the drain, so courses added by the actions cannot prolong it.
    for (; compte > 0; --compte) ReclasserUnCours(ensemble, m);
    return;
  }
  hote->CommencerReclassement();
  while (!arretDemande && compte > 0) {
    // Starting from 23 courses, the count is shown at 20 and at 10.
    if (compte % 10 == 0) hote->AfficherAReclasser(compte);
    ReclasserUnCours(ensemble, m);
    --compte;
    // Between two courses: the user may ask to stop.
    if (hote->InterruptionDemandee() && hote->Confirmer(CleConfirmationInterruption) == ReponseOui)
      arretDemande = true;
  }
  hote->TerminerReclassement(compte);
}

void ReevaluerCours(TModelePlacement& m, std::uint32_t cours,
                    const std::function<void(std::uint32_t)>& evaluer) {
  if (!m.EstCours(cours) || !evaluer) return;
  const bool volatils = m.Parente[cours] == CoursParent && m.CoursFilsVolatiles[cours] != 0;
  if (volatils) m.CoursFilsVolatiles[cours] = 0;
  try {
    evaluer(cours);
  } catch (...) {
    // The flag must come back on even when evaluer throws, or the parent would go on being treated
    // as having fixed children.
    if (volatils) m.CoursFilsVolatiles[cours] = 1;
    throw;
  }
  if (volatils) m.CoursFilsVolatiles[cours] = 1;
}

bool ReevalueePendantCalcul(const TModelePlacement& m, std::uint32_t cours, bool extrait) {
  // Potential weeks 0110 with 0010 closed leave 0100, so the course can be evaluated; with 0110
  // closed nothing is left and it is skipped.
  return m.EstCours(cours) && (extrait || EstEtatPlace(m.Etat[cours])) &&
         (m.DomainePotentiel[cours] & ~m.SemainesClotureesCours[cours]) != 0;
}

void ReclasserPendantCalcul(TModelePlacement& m, std::uint32_t cours, bool extrait,
                            const std::function<void(std::uint32_t)>& evaluer) {
  if (ReevalueePendantCalcul(m, cours, extrait)) ReevaluerCours(m, cours, evaluer);
}

void MarquerCoursDesRessourcesLieesDe(TEnsembleCoursAReclasser& ensemble, const TModelePlacement& m,
                                      std::uint8_t genre, std::uint32_t ressource,
                                      TSemaines semaines) {
  TRechercheCousins recherche(m);
  recherche.RechercherCousinsDeRessource(genre, ressource, semaines, false,
                                         [&](std::uint32_t lien, TSemaines) {
                                           // The search yields links, so each is turned into its
                                           // course; a course met through several links is still
                                           // held once.
                                           AjouterCoursAReclasser(ensemble, m, m.LienCours[lien]);
                                           return false;
                                         });
}

}  // namespace zem::WinCousi

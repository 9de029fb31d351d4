#pragma once
// The courses to re-evaluate: the course numbers whose evaluation (urgency,
// best place) may be stale since a course sharing one of their resources
// moved, kept sorted, and drained on request one course at a time, the
// highest number first, through the set's action. A drain shows its
// progress and can be interrupted through the engine's host, between two
// courses only: an interrupted drain leaves the courses not yet taken in the
// set.

#include <cstdint>
#include <functional>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

class THoteMoteur;

struct TEnsembleCoursAReclasser {
  // The key of the set's name, shown in the wait message of a drain.
  const char* Nom = "WinCousinsReclasser";
  // Applied to each course taken from the set.
  std::function<void(std::uint32_t)> Action;
  // Sorted, without repeats.
  std::vector<std::uint32_t> Liste;
};

namespace WinCousi {

// The key of the confirmation of an interruption asked during a drain.
inline constexpr const char* CleConfirmationInterruption =
    "WinCousinInterromprePlacementAutomatique";

// The course (its parent for a child) into the set; nothing for a class
// council.
void AjouterCoursAReclasser(TEnsembleCoursAReclasser& ensemble, const TModelePlacement& modele,
                            std::uint32_t cours);
// The course out of the set, and its parent for a child.
void RetirerCoursAReclasser(TEnsembleCoursAReclasser& ensemble, const TModelePlacement& modele,
                            std::uint32_t cours);
void ViderEnsemble(TEnsembleCoursAReclasser& ensemble);
// The course a number of the set is evaluated as: its parent for a child.
std::uint32_t CoursReclasse(const TModelePlacement& modele, std::uint32_t numero);
// Takes the highest number, applies the action to it (to its parent for a
// child) unless it is no longer a course, and takes both out of the set.
void ReclasserUnCours(TEnsembleCoursAReclasser& ensemble, const TModelePlacement& modele);
// Drains the courses the set holds now (those the actions add stay for a
// later drain unless they sort after the ones still to take). Without a
// host, or without display, every course is taken at once; with one, the
// count left is shown every 10 courses, and an interruption asked between
// two courses is confirmed: yes sets arretDemande and ends the drain.
// Nothing is taken while arretDemande is set.
void ReclasserCours(TEnsembleCoursAReclasser& ensemble, const TModelePlacement& modele,
                    THoteMoteur* hote, bool avecAffichage, bool& arretDemande);
// The set's action: the course evaluated through evaluer, a parent whose
// children are arranged anew at each place evaluated as its children
// stand (its flag off meanwhile), which is what re-sorting the courses
// asks of it.
void ReevaluerCours(TModelePlacement& modele, std::uint32_t cours,
                    const std::function<void(std::uint32_t)>& evaluer);
// The set's action during a run: ReevaluerCours for a course the run
// takes (extracted) or a placed one, unless every potential week of the
// course is closed in its calendar.
bool ReevalueePendantCalcul(const TModelePlacement& modele, std::uint32_t cours, bool extrait);
void ReclasserPendantCalcul(TModelePlacement& modele, std::uint32_t cours, bool extrait,
                            const std::function<void(std::uint32_t)>& evaluer);
// Every teaching course of the resource and of the resources linked to it,
// during the weeks, into the set.
void MarquerCoursDesRessourcesLieesDe(TEnsembleCoursAReclasser& ensemble,
                                      const TModelePlacement& modele, std::uint8_t genre,
                                      std::uint32_t ressource, TSemaines semaines);

}  // namespace WinCousi

}  // namespace zem

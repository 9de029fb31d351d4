#pragma once
// The course step of the coherence checker: each course on its own must
// find, in each of its week sets, one start place where it fits in one day
// on places that are worked and free for the course and all its resources,
// without crossing a break when it must respect breaks, and leaving room for
// the midday break on days with midday service. A failure names the
// obstacles, narrowed to the simplest.

#include <cstdint>
#include <vector>

#include "solver/coherence/WinVerificateurZones.h"

namespace zem {

class TVContexte;

struct TVTypeDomaineCours {
  TSemaines Semaines = 0;
  TOccupationTest Occupation;
};

class TVCoursDeSessionCours {
 public:
  explicit TVCoursDeSessionCours(TVContexte& verificateur) : verificateur_(verificateur) {}

  // Takes the course; false when it has no week set to check.
  bool Preparer(const TCoursVerif& cours);
  // False when a week set of the course has no start (the failure left last).
  bool Verifier(bool midi, bool recreations);

  const std::vector<TVTypeDomaineCours>& Domaines() const { return domaines_; }

 private:
  void CreerDomaine(TSemaines semaines);
  bool Chercher(const TVTypeDomaineCours& domaine, int tableau, bool midi, bool indisponibilites,
                bool recreations);
  bool Trouver(const TVTypeDomaineCours& domaine, int tableau, bool midi, bool indisponibilites,
               bool recreations) const;
  void CompleterEchec(TVEchec& echec) const;
  // A placed course standing on a half-day the school does not work, where
  // none of its resources can be: a failure of its own (the closed half-day).
  bool PlaceSurDemiJourneeFermee() const;

  TVContexte& verificateur_;
  const TCoursVerif* cours_ = nullptr;
  TSemaines semaines_ = 0;
  bool avecPersonne_ = false;
  bool avecClasse_ = false;
  std::vector<TVTypeDomaineCours> domaines_;
};

}  // namespace zem

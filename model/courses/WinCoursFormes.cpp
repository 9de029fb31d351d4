// The operations that reshape courses when what their weeks mean changes
// (a moved or resized school year, edited periods, new A and B weeks), when
// their resources change over the year (splitting), after a merge of
// children (reduction), and the duration limits the grid asks for.

#include <algorithm>
#include <vector>

#include "framework/Domaine.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "store/Xi.h"

namespace zem::WinCours {

namespace Formes {

// Every teaching course that is not a child loses its calendar (a child
// follows its parent).
void RetirerCalendriersDesCours() {
  Unite().Parcourir(IndexFamilles, [] {
    if (ParenteCoursCourant() != CoursFils) ModifierCalendrierCoursCourant(0);
    return false;
  });
}

}  // namespace Formes

void InitialiserFormes() {
  WinPeriode::ServicesCours.RetirerCalendriersDesCours = &Formes::RetirerCalendriersDesCours;
}

void FinaliserFormes() { WinPeriode::ServicesCours.RetirerCalendriersDesCours = {}; }

}  // namespace zem::WinCours

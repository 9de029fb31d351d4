/*
 * Walks the course table in two ways. The first collects the resources of the current course,
 * follows their links to other resources and hands the courses using them to the caller's action.
 * The second looks for a course holding a room group and stops at the first. A counter shared by
 * nested walks bounds their depth.
 */
#include "features/absences/WinParco.h"

#include <utility>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"

namespace zem::WinParco {

namespace {

namespace RCR = WinRelationCoursRessource;

int Profondeur = 0;

// Holds one level for its lifetime, so any way out of the walk gives the level back.
struct TProfondeur {
  TProfondeur() { ++Profondeur; }
  ~TProfondeur() { --Profondeur; }
};

}  // namespace

bool ParcourirCoursLiesAuCoursCourant(std::uint8_t statut,
                                      const WinRelationCoursRessource::TActionCours& action,
                                      void* donnees, bool sansFusion,
                                      const TypeDomaineHebdomadaire& w) {
  // Tested before the level is taken, so a refused walk leaves the counter unchanged.
  if (Profondeur >= ProfondeurMaximale || WinCours::Unite().NumeroCourant() == 0) return false;
  const TProfondeur niveau;
  TGardePosition cours(WinCours::Unite());
  // The resources first: the action may move the course table.
  std::vector<std::pair<TInfosRessourceParcourue, TypeDomaineHebdomadaire>> ressources;
  RCR::ParcourirRessourcesCoursCourant(
      [&](TInfosRessourceParcourue& r) {
        ressources.push_back({r, r.Semaines * w});
        return false;
      },
      nullptr, sansFusion, false, false, w);
  // A course reached through two resources is given to the action for both; neither duplicates nor
  // the starting course are filtered out here.
  for (const auto& entree : ressources) {
    // Named apart rather than bound: the lambda below takes the weeks.
    const TInfosRessourceParcourue& r = entree.first;
    const TypeDomaineHebdomadaire& semaines = entree.second;
    if (semaines.Vide()) continue;
    WinParcoursRessource::TLiens liens;
    if (r.Genre != TGenreRessource::Salle) {
      liens.Membres = true;
      liens.Englobant = true;
      liens.Groupes = true;
    }
    const bool fini = WinParcoursRessource::ParcourirRessourcesLieesDe(
        r.Genre, r.Numero,
        [&](TInfosRessourceParcourue& liee) {
          return RCR::ParcourirCoursDeRessource(OctetDe(liee.Genre), liee.Numero, statut, action,
                                                donnees, false, false, false, semaines);
        },
        nullptr, liens);
    // A true answer from the action ends the inner walks and then this one.
    if (fini) return true;
  }
  return false;
}

bool ExisteCoursAvecGroupeDeSalles(const TypeDomaineHebdomadaire& w) {
  TGardePosition cours(WinCours::Unite());
  bool trouve = false;
  WinCours::Unite().Parcourir(0, [&] {
    // Overwritten for each course visited; the walk stops at the first true, so the last value is
    // the answer.
    trouve = RCR::ParcourirRessourcesDeGenreCoursCourant(
        RCR::Salle,
        [](TInfosRessourceParcourue& r) { return !WinSalle::EstSalleSimple(r.Numero); }, nullptr,
        false, false, false, w);
    return trouve;
  });
  return trouve;
}

void Initialiser() { Profondeur = 0; }

}  // namespace zem::WinParco

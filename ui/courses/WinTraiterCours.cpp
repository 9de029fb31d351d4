/*
 * Runs one per-course action over a set of courses in a fixed order: build and filter the set,
 * optionally save and remove places, act, reselect, call the final action, refresh the grids, then
 * return to the course that was current. Actions take no argument and work on the unit's current
 * record, so each loop moves there first and skips a number it cannot reach. Numbers are gathered
 * before any action runs, which lets an action move the current record without disturbing a walk.
 */
#include "ui/courses/WinTraiterCours.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "framework/noyau/Patienc2.h"
#include "ui/courses/WinAffCours.h"
#include "ui/grids/WinGrill.h"

namespace zem::WinTraiterCours {

namespace {

namespace C = WinCours;

const Traduction::TTexte TextesWinTraiterCours[] = {
    {"WinCoursTraitementEnCours", "Traitement des cours en cours..."},
};

}  // namespace

TListeCours TraiterCours(const TTraitement& t) {
  auto& u = C::Unite();
  TListeCours s;
  if (!u.Handle()) return s;
  // Held until the function returns, so the final action and the grid refresh are covered too.
  WinArchivageEtSauvegarde::TSuspensionMinuteries suspension;
  const std::uint32_t courant = u.NumeroCourant();
  TListeCours traites, nonTraites;
  WinGrill::CacherBlocsCourants();
  if (t.SurSelection) {
    s = t.Cours ? *t.Cours : WinAffCours::CopierSelectionCours();
    if (!t.SansRetraitHorsPeriode) WinAffCours::RetirerCoursNonTraitables(s);
  } else {
    u.Parcourir(0, [&] {
      TCours k{};
      const std::uint32_t c = u.NumeroCourant();
      if (u.CopierArticle(c, &k) && (!t.ExtraitsSeulement || (k.EstExtrait && k.DansDomaine)))
        s.push_back(c);
      return false;
    });
    if (!t.SansRetraitHorsPeriode) WinAffCours::RetirerCoursNonTraitables(s);
  }
  NombreCoursTraites = static_cast<std::int32_t>(s.size());
  std::vector<TPlaceSauvee> places;
  Patienc2::ExecuterAvecPatience(Traduction::Traduire("WinCoursTraitementEnCours"), [&] {
    // The saving pass goes through the whole set before the first action, which therefore already
    // finds the places of the set freed.
    if (t.SauverPlaces) {
      for (const std::uint32_t c : s) {
        TCours k{};
        if (!u.CopierArticle(c, &k) || !u.AllerA(c)) continue;
        if (!C::EstPlace(k.Etat)) continue;
        // Filled from the copy k, taken before PlacerCoursCourant changes the course below.
        places.push_back({c, k.Place, k.Etat, k.Periode, k.DomaineCours, k.DomainePotentiel});
        const std::uint32_t rang = C::RangCalendrierCoursCourant();
        // If the periods met cover weeks 1 to 10 and weeks 1 to 3 are closed for this calendar, w
        // holds weeks 4 to 10.
        const TypeDomaineHebdomadaire w =
            WinPeriode::SemainesDesPeriodesRencontrees(t.Semaines, k.Calendrier) -
            WinDomaine::SemainesCloturees[rang];
        C::PlacerCoursCourant(C::NonPlace, k.EstExtrait, w, k.Periode, C::PlaceNonPlace());
      }
    }
    for (const std::uint32_t c : s) {
      if (!u.AllerA(c) || !t.Action) continue;
      (t.Action() ? traites : nonTraites).push_back(c);
    }
  });
  std::sort(traites.begin(), traites.end());
  std::sort(nonTraites.begin(), nonTraites.end());
  // When the untreated courses are asked for but there are none, the treated ones are selected
  // instead of leaving an empty selection.
  WinAffCours::SelectionnerCours(t.ReselectionnerNonTraites && !nonTraites.empty() ? nonTraites
                                                                                   : traites);
  if (t.SauverPlaces) {
    if (t.ActionFinale)
      for (const TPlaceSauvee& p : places)
        if (t.ActionFinale(&p)) break;
  } else if (t.ActionFinale) {
    t.ActionFinale(nullptr);
  }
  if (t.ActualiserGrilles) ActualiserGrillesPourCours(s);
  if (courant != 0) u.AllerA(courant);
  return s;
}

TListeCours FiltrerCours(bool surListe, const TListeCours& liste,
                         const std::function<bool()>& test) {
  auto& u = C::Unite();
  TListeCours r;
  if (!u.Handle()) return r;
  TGardePosition garde(u);
  if (surListe) {
    for (const std::uint32_t c : liste)
      if (u.AllerA(c) && test()) r.push_back(c);
  } else {
    TListeCours tous;
    u.Parcourir(0, [&] {
      TCours k{};
      const std::uint32_t c = u.NumeroCourant();
      // Being extracted is enough here; TraiterCours also requires DansDomaine for its extracted
      // set.
      if (u.CopierArticle(c, &k) && k.EstExtrait) tous.push_back(c);
      return false;
    });
    for (const std::uint32_t c : tous)
      if (u.AllerA(c) && test()) r.push_back(c);
  }
  return r;
}

bool ParcourirCoursOuFils(const std::function<bool()>& action) {
  auto& u = C::Unite();
  TCours k{};
  if (!u.CopierArticle(u.NumeroCourant(), &k)) return false;
  // The father itself does not receive the action, only its children do.
  if (k.Parente == C::CoursPereDeFils) return C::ParcourirCoursFilsParIndex(u.NumeroCourant(), action);
  return action();
}

void ActualiserGrillesPourCours(const TListeCours& liste) {
  WinGrill::ActualiserListeCoursDansGrilles(liste, true);
  // The classes' pedagogical weights reach the subjects the courses now
  // teach them.
  WinInfoPoids::MettreAJourRelationsDesCours(WinInfoPoids::TNumeros(liste.begin(), liste.end()), false, nullptr);
  WinAffichage::TCalculDureesCours::Invalider();
  WinAffichage::EcranAActualiser = true;
  WinAffichage::MenusAActualiser = true;
  // The list may be absent. Its display mode is shared state, changed for this one refresh and put
  // back afterwards so that other lists keep theirs.
  if (const std::shared_ptr<IAffichageListe> l = WinAffichage::InfosListe(7).Liste) {
    const std::uint8_t mode = WinAffichage::ModeListe;
    WinAffichage::ModeListe = WinAffCours::SelectionDepuisGrille ? 0 : 1;
    l->Actualiser(0);
    WinAffichage::ModeListe = mode;
  }
}

void Initialiser() { Traduction::AjouterTextes(TextesWinTraiterCours); }

}  // namespace zem::WinTraiterCours

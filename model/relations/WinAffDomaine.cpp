/*
 * Works out which courses show for the displayed period, and splits a course in two by weeks. A
 * split copies the current course onto the weeks left out of the request, then takes those weeks
 * away from the original, with links, alternations and placement adjusted on both sides. The
 * functions work on the current record of the course and link tables, so a step that moves it is
 * followed by a return to the wanted record. Services holds optional functions filled in by other
 * modules, and each is tested before it is called.
 */
#include "model/relations/WinAffDomaine.h"

#include <string>
#include <vector>

#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinCalendrier.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"

namespace zem::WinAffDomaine {

namespace {

namespace RCR = WinRelationCoursRessource;
namespace CC = WinCompactageCours;
using TLien = TRelationCoursRessource;
using TSemaines = TypeDomaineHebdomadaire;

// The first string is the key that ChangerDomaineAffichage passes to Traduire, so the two must
// stay identical.
const Traduction::TTexte TextesAffDomaine[] = {
    {"WinAffDomainePatientezSurChangementDomaineAffichage",
     "Mise à jour de l'affichage pour la période choisie..."},
};

TCours& Courant() { return *WinCours::Unite().Tampon(); }

// Returned by value, so that the caller still has the former weeks of the link while the current
// link is being changed.
TLien Lien(std::uint32_t numero) {
  TLien l{};
  RCR::Unite().CopierArticle(numero, &l);
  return l;
}

const TSemaines& Vacances() { return WinPreference::InfosBaseCourante().SemainesFeriees; }

// The closed weeks of a calendar's Rang (slot 0 outside 1 and 2).
const TSemaines& Cloturees(std::uint32_t rang) {
  return WinDomaine::SemainesCloturees[rang == 1 || rang == 2 ? rang : 0];
}

bool EstPlaceOuImpose(std::uint8_t etat) { return WinCours::EstPlace(etat); }

// A product rounded to the nearest integer, halves away from zero, computed
// in 64 bits; the divisor is above 0.
std::uint32_t MulDiv(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
  // Adding c / 2 before the division does the rounding: 10 * 3 / 4 gives (30 + 2) / 4 = 8, where a
  // plain division gives 7.
  return static_cast<std::uint32_t>((a * b + c / 2) / c);
}

// The rule of visibility, on the current course, for the weeks of a period.
void AppliquerVisibilite(std::uint32_t periode, const TSemaines& semaines) {
  TCours& c = Courant();
  bool visible = WinCours::PeriodeDansCalendrierCoursCourant(periode);
  if (visible) {
    // A placed course shows if its placed weeks or its potential weeks meet the period; one that
    // is not placed or is in failure is judged on its potential weeks alone.
    const bool place = c.Etat != WinCours::EnEchec && c.Etat != WinCours::NonPlace;
    visible =
        (place && !(c.DomaineCours * semaines).Vide()) || !(c.DomainePotentiel * semaines).Vide();
  }
  c.DansDomaine = visible;
  Xi::Modifier(WinCours::Unite().Handle());
}

// Recomputes the flag for the whole family of the current course. A child leads to its parent,
// each child is then judged on its own weeks, and the parent shows as soon as one child does; a
// parent with no child is hidden. Callers go on working on the current course afterwards, hence
// the guard on the position.
void ActualiserVisibilite(std::uint32_t periode) {
  if (WinCours::Unite().NumeroCourant() == 0) return;
  TGardePosition garde(WinCours::Unite());
  if (Courant().StatutCours != WinCours::Enseignement) return;
  if (Courant().Parente == WinCours::CoursFils &&
      !WinCours::AllerAuCours(WinRelationCours::CoursPere(WinCours::Unite().NumeroCourant())))
    return;
  // A period that does not exist counts as no weeks at all, which hides the course instead of
  // reading the weeks of an absent record.
  const TSemaines semaines =
      WinPeriode::ExistePeriode(periode) ? WinPeriode::DomaineDeLaPeriode(periode) : TSemaines{};
  if (Courant().Parente != WinCours::CoursPereDeFils) {
    AppliquerVisibilite(periode, semaines);
    return;
  }
  const std::uint32_t pere = WinCours::Unite().NumeroCourant();
  bool unVisible = false;
  WinRelationCours::ParcourirCoursFils(
      pere,
      [&](void*) {
        AppliquerVisibilite(periode, semaines);
        unVisible = unVisible || Courant().DansDomaine;
        return false;
      },
      nullptr);
  // The walk made the children current one after another, so the parent has to be reached again
  // before its own flag is written.
  if (WinCours::AllerAuCours(pere)) {
    Courant().DansDomaine = unVisible;
    Xi::Modifier(WinCours::Unite().Handle());
  }
}

void Ecrire() { CC::EcrireCoursCourant(); }

// Without the service the flag keeps its value, which for a fresh copy is the one of its source.
void FixerEnGroupe() {
  if (Services.EstEnGroupeCoursCourant) Courant().EnGroupe = Services.EstEnGroupeCoursCourant();
}

// State and place are reset together, and a course on week A or B goes back to SemaineQ; other
// values of Periode are kept. Only the record in memory changes, so the caller has to write it.
void DefairePlacement(TCours& c) {
  c.Etat = WinCours::NonPlace;
  c.Place = WinCours::PlaceNonPlace();
  if (c.Periode == WinFrequence::SemaineA || c.Periode == WinFrequence::SemaineB)
    c.Periode = WinFrequence::SemaineQ;
}

// A result of 0 stands for the default alternation and tells the callers to start from a count of
// weeks instead.
std::uint32_t NumerateurDe(std::uint32_t alternance) {
  return alternance == WinAlternance::NumeroAlternanceParDefaut()
             ? 0
             : WinAlternance::NumerateurAlternance(alternance);
}

// The alternation of the current course after its weeks changed.
void AjusterAlternanceCoursCourant(const TSemaines& ancienPotentiel, const TSemaines& ancienPlace,
                                   const TSemaines& nouveauPotentiel) {
  const TCours c = Courant();
  const TSemaines cloturees =
      c.DomainePotentiel * Cloturees(WinCours::RangCalendrierCoursCourant());
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  // The automatic alternation serves a course that asks for it or that has no potential week among
  // the closed ones. In the other cases, and when the automatic choice is itself the default while
  // closed weeks are met, the former numerator is scaled to the new weeks below.
  std::uint32_t alternance = c.AlternanceAutomatique || cloturees.Vide()
                                 ? WinCours::AlternanceAutomatiqueCoursCourant()
                                 : parDefaut;
  if (!cloturees.Vide() && alternance == parDefaut) {
    std::uint32_t a = NumerateurDe(c.Alternance);
    // With no numerator to start from, the number of formerly placed weeks outside the holidays
    // takes its place.
    if (a == 0) a = static_cast<std::uint32_t>(WinDomaine::NombreSemainesHorsVacances(ancienPlace));
    const std::uint32_t proRata =
        AlternanceAuProrata(a, ancienPotentiel, nouveauPotentiel, c.Calendrier);
    alternance = proRata != 0 ? proRata : c.Alternance;
  }
  WinCours::ModifierAlternanceCoursCourant(alternance);
}

// The alternation of the current link (a teacher line with its own) after
// its weeks changed from the former ones.
void AjusterAlternanceRelation(const TSemaines& anciennes, std::uint32_t calendrier) {
  const TLien l = *RCR::Unite().Tampon();
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  // Links of other resources, and those on the default alternation, are left as they are. A
  // teacher link whose new weeks meet no closed week goes back to the default; otherwise its
  // numerator is scaled from its former weeks.
  if (l.GenreRessource != RCR::Professeur || l.Alternance == parDefaut) return;
  std::uint32_t alternance = parDefaut;
  if (!(l.DomaineRelation * Cloturees(WinCalendrier::RangCalendrier(calendrier))).Vide()) {
    std::uint32_t a = NumerateurDe(l.Alternance);
    if (a == 0) a = static_cast<std::uint32_t>(WinDomaine::NombreSemainesHorsVacances(anciennes));
    const std::uint32_t proRata = AlternanceAuProrata(a, anciennes, l.DomaineRelation, calendrier);
    alternance = proRata != 0 ? proRata : l.Alternance;
  }
  if (alternance != l.Alternance) RCR::ModifierAlternanceRelationCourante(alternance);
}

}  // namespace

// Inserts a duplicate of the current course limited to the weeks w and returns its number, leaving
// it current. Returns 0 if the course is not a teaching one or if the insertion is refused. The
// caller has to go back to the source itself, as ScinderUnCours does.
std::uint32_t CopierCoursCourantSurSemaines(const TSemaines& w) {
  if (Courant().StatutCours != WinCours::Enseignement) return 0;
  const std::uint32_t x = WinCours::Unite().NumeroCourant();
  // The buffer is about to become the copy, so this value keeps the former weeks that the
  // alternation and the violations are worked out from.
  const TCours source = Courant();
  TCours& c = Courant();
  c.RaisonEchec = 0;
  c.DerniereModif = Now();
  c.DomainePotentiel = source.DomainePotentiel * w;
  c.DomaineCours = source.DomaineCours * w;
  if (!WinCours::InsererCoursCourant()) return 0;
  const std::uint32_t copie = WinCours::Unite().NumeroCourant();
  // The copy may receive none of the placed weeks: a course placed on weeks 1 to 10 and copied
  // onto weeks 11 to 20 has nothing placed left, so it becomes an unplaced course.
  if (Courant().DomaineCours.Vide() && EstPlaceOuImpose(Courant().Etat))
    DefairePlacement(Courant());
  ActualiserVisibilite(WinDomaine::PeriodeSelectionnee);
  Courant().DerniereModif = Now();
  Ecrire();
  FixerEnGroupe();
  Ecrire();
  AjusterAlternanceCoursCourant(source.DomainePotentiel, source.DomaineCours,
                                Courant().DomainePotentiel);
  WinDisponibilite::CopierDisponibilitesDuCours(x);
  // The writes that follow go to whichever course is current, so the copy is selected again first.
  WinCours::AllerAuCours(copie);
  // The copy starts as its own CoursPere instead of keeping the value of the source;
  // ScinderUnCours attaches the copy of a child to the new parent later.
  Courant().CoursPere = copie;
  Ecrire();
  const std::uint32_t calendrier = Courant().Calendrier;
  for (std::uint32_t n : RCR::RelationsDuCours(x)) {
    const TLien l = Lien(n);
    // A link that has no week in w takes no part in the copy. One on weeks 5 to 15 copied with w
    // at 11 to 20 keeps weeks 11 to 15.
    if ((l.DomaineRelation * w).Vide()) continue;
    TLien& tampon = *RCR::Unite().Tampon();
    tampon = l;
    tampon.Cours = copie;
    tampon.DomaineRelation = l.DomaineRelation * w;
    if (!RCR::InsererRelationCourante()) continue;
    const std::uint32_t nouveau = RCR::Unite().NumeroCourant();
    // This works on the current link, so it must directly follow the insertion that made the new
    // link current.
    AjusterAlternanceRelation(l.DomaineRelation, calendrier);
    CC::CopierPrecisionsDuLien(n, nouveau, copie);
  }
  WinCours::AllerAuCours(copie);
  if (Services.CopierServicesGEP) Services.CopierServicesGEP(x);
  // The parent of children is left out of the sessions and of the violations; ScinderCoursCourant
  // passes its children through this function in their turn.
  const bool pere = Courant().Parente == WinCours::CoursPereDeFils;
  if (!pere && Services.AjouterCoursCourantAuxSessions) Services.AjouterCoursCourantAuxSessions();
  if (Services.CalculerClesTriCoursCourant) Services.CalculerClesTriCoursCourant();
  Ecrire();
  if (!pere && EstPlaceOuImpose(Courant().Etat) && Services.DupliquerViolations)
    Services.DupliquerViolations(x, copie, source.DomaineCours);
  WinCours::AllerAuCours(copie);
  return copie;
}

// Takes the weeks r away from the current course, then brings its alternation, placement, links
// and visibility into line. The former weeks are read first because the alternation is scaled from
// them.
void RestreindreCoursCourant(const TSemaines& r) {
  const std::uint32_t x = WinCours::Unite().NumeroCourant();
  const TSemaines potentiel = Courant().DomainePotentiel, place = Courant().DomaineCours;
  Courant().DomaineCours = place - r;
  Courant().DomainePotentiel = potentiel - r;
  Ecrire();
  AjusterAlternanceCoursCourant(potentiel, place, Courant().DomainePotentiel);
  if (Courant().DomaineCours.Vide() && EstPlaceOuImpose(Courant().Etat)) {
    DefairePlacement(Courant());
    Ecrire();
  }
  const TSemaines nouveau = Courant().DomainePotentiel;
  for (std::uint32_t n : RCR::RelationsDuCours(x)) {
    const TLien l = Lien(n);
    // A link that has no week in r is not touched by the cut and keeps its alternation too.
    if ((l.DomaineRelation * r).Vide() || !RCR::Unite().AllerA(n)) continue;
    // A link on weeks 5 to 20 of a course now limited to weeks 1 to 10 keeps 5 to 10; one left
    // with no week is deleted, not kept empty.
    const TSemaines semaines = l.DomaineRelation * nouveau;
    if (semaines.Vide()) {
      RCR::SupprimerRelationCourante(false);
      continue;
    }
    RCR::ModifierDomaineRelationCourante(semaines);
    AjusterAlternanceRelation(l.DomaineRelation, Courant().Calendrier);
  }
  // Work on the links may have changed the current course, and the writes below must reach x.
  WinCours::AllerAuCours(x);
  FixerEnGroupe();
  Ecrire();
  ActualiserVisibilite(WinDomaine::PeriodeSelectionnee);
  Courant().DerniereModif = Now();
  Ecrire();
  // Violations are withdrawn for the removed weeks only, and only if the course is still placed
  // after the cut.
  if (Courant().Parente != WinCours::CoursPereDeFils && EstPlaceOuImpose(Courant().Etat) &&
      Services.RetirerViolationsSemaines)
    Services.RetirerViolationsSemaines(x, r, WinCours::PlaceCoursCourant());
}

namespace {

// A course's potential weeks and its links' weeks are whole periods of its
// calendar, as their checks ask: the weeks a part keeps are widened to the
// periods of the current course's calendar that they meet, so that both
// parts of a split stay whole periods whatever weeks the caller asked for.
TSemaines PeriodesEntieresCoursCourant(const TSemaines& s) {
  return WinPeriode::PeriodesEntieres(s, Courant().Calendrier);
}

// The widened weeks are tested, not the requested ones, since widening can take in all the
// potential weeks and leave nothing for the other part. The test on the current number comes first
// because the widening reads that course's calendar.
bool EstScindableEnPeriodesEntieres(const TSemaines& s) {
  return WinCours::Unite().NumeroCourant() != 0 &&
         EstCoursCourantScindable(PeriodesEntieresCoursCourant(s));
}

// The current course X split on S, its copy attached to the new parent N
// (for a child); a parent's copy becomes N.
void ScinderUnCours(const TSemaines& demandees, std::uint32_t& nouveauPere) {
  if (!EstScindableEnPeriodesEntieres(demandees)) return;
  const TSemaines s = PeriodesEntieresCoursCourant(demandees);
  const std::uint32_t x = WinCours::Unite().NumeroCourant();
  const TSemaines annee = WinDomaine::SemainesAnneeScolaire();
  // The copy takes w and the original loses r, which is w plus the weeks outside the school year.
  // With potential weeks 1 to 20, all in the school year, and s at 1 to 10, the copy gets 11 to 20
  // and the original keeps 1 to 10.
  const TSemaines w = (Courant().DomainePotentiel - s) * annee;
  const TSemaines r = (WinDomaine::AnneeComplete - annee) + w;
  // Read before the copy, which changes the current course.
  const std::uint8_t parente = Courant().Parente;
  const std::uint32_t copie = CopierCoursCourantSurSemaines(w);
  // The number of a parent's copy goes back through nouveauPere, so a parent must be split before
  // its children for their copies to be attached to it.
  if (parente == WinCours::CoursPereDeFils) {
    nouveauPere = copie;
  } else if (parente == WinCours::CoursFils && copie != 0 && nouveauPere != 0) {
    WinRelationCours::CreerRelationCours(nouveauPere, copie);
    // The new parent was copied before it had any child, so its visibility is worked out again as
    // each one joins it.
    if (WinCours::AllerAuCours(nouveauPere)) ActualiserVisibilite(WinDomaine::PeriodeSelectionnee);
  }
  if (WinCours::AllerAuCours(x)) RestreindreCoursCourant(r);
}

}  // namespace

// The visibility pass reads PeriodeSelectionnee, so the new period must be selected before this
// call. The refresh comes last, under the waiting message, once the flags of the courses are up to
// date.
void ChangerDomaineAffichage() {
  if (Services.CalculerSemainesCloturees) Services.CalculerSemainesCloturees();
  if (Services.CalculerDomainesCourants) Services.CalculerDomainesCourants();
  ActualiserVisibiliteDesCours();
  if (Services.InitialiserChoixPeriodes) Services.InitialiserChoixPeriodes();
  Patience::ExecuterEnPatientant(
      Traduction::Traduire("WinAffDomainePatientezSurChangementDomaineAffichage"), [] {
        if (Services.ActualiserApresChangementDomaine) Services.ActualiserApresChangementDomaine();
      });
}

namespace {

// Once a base's tables are read: the working flags of its courses, which the
// file does not hold, worked out again. The period displayed may be none yet
// (at start-up) or one of the base read before: the main base then shows its
// whole year, as a base opened for the first time does.
bool ActualiserCoursApresLecture(std::int32_t base, bool) {
  std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  if (periode == 0 || !WinPeriode::ExistePeriode(periode))
    periode = WinPeriode::NumeroPeriodeAnneeComplete();
  // Only base 0 changes the selection, and it sets the period and its weeks together so that they
  // keep describing the same choice. Another base uses the period just for the flags of its own
  // courses.
  if (base == 0) {
    WinDomaine::PeriodeSelectionnee = periode;
    WinDomaine::SemainesSelectionnees = periode == WinPeriode::NumeroPeriodeAnneeComplete()
                                            ? WinDomaine::AnneeComplete
                                            : WinPeriode::DomaineDeLaPeriode(periode);
  }
  WinCours::ActualiserAlternancesAutomatiques();
  ActualiserVisibiliteDesCoursPourPeriode(periode);
  return true;
}

constexpr const char* NomEtapeLecture = "WinAffDomaine";

}  // namespace

void ActualiserVisibiliteCoursCourant() { ActualiserVisibilite(WinDomaine::PeriodeSelectionnee); }

void ActualiserVisibiliteCoursCourant(std::uint32_t periode) { ActualiserVisibilite(periode); }

void ActualiserVisibiliteDesCours() {
  ActualiserVisibiliteDesCoursPourPeriode(WinDomaine::PeriodeSelectionnee);
}

// A family is recomputed each time one of its members is met, which repeats work but gives the
// same flags.
void ActualiserVisibiliteDesCoursPourPeriode(std::uint32_t periode) {
  WinCours::Unite().Parcourir(0, [&] {
    ActualiserVisibilite(periode);
    return false;
  });
}

bool EstCoursCourantScindable(const TypeDomaineHebdomadaire& s) {
  if (WinCours::Unite().NumeroCourant() == 0) return false;
  const TCours& c = Courant();
  // Both parts must receive something: a potential week inside s, and one outside s that is not a
  // holiday. With potential weeks 1 to 10, s at 1 to 8 and holidays on 9 and 10, the answer is
  // false.
  return c.StatutCours == WinCours::Enseignement && !(c.DomainePotentiel * s).Vide() &&
         !(c.DomainePotentiel - s - Vacances()).Vide();
}

// Splits the family of the current course, whichever member is current, and comes back to the
// starting course. The return for an absent course comes before the suspension of the compaction,
// so each suspension is matched by the resumption at the end.
void ScinderCoursCourant(const TypeDomaineHebdomadaire& s) {
  const std::uint32_t note = WinCours::Unite().NumeroCourant();
  if (note == 0) return;
  CC::SuspendreCompactage();
  if (Courant().Parente == WinCours::CoursFils)
    WinCours::AllerAuCours(WinRelationCours::CoursPere(note));
  const std::uint32_t p = WinCours::Unite().NumeroCourant();
  // The test is made on the parent, if there is one, and decides whether the children are split at
  // all.
  if (EstScindableEnPeriodesEntieres(s)) {
    std::uint32_t nouveauPere = 0;
    const bool pere = Courant().Parente == WinCours::CoursPereDeFils;
    ScinderUnCours(s, nouveauPere);
    if (pere) {
      // The children are listed under p, the original parent, which keeps its number through the
      // split.
      for (std::uint32_t f : WinRelationCours::CoursFils(p))
        if (WinCours::AllerAuCours(f)) ScinderUnCours(s, nouveauPere);
    }
  }
  WinCours::AllerAuCours(note);
  CC::ReprendreCompactage(false);
}

void ScinderCoursSurPeriode(const std::vector<std::uint32_t>& cours, std::uint32_t periode) {
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardePeriodes(WinPeriode::Unite());
  const TSemaines semaines = WinPeriode::DomaineDeLaPeriode(periode);
  // Closed weeks depend on the calendar of each course, so the weeks to split on are worked out
  // again at each turn; numbers that match no course are skipped.
  for (std::uint32_t c : cours) {
    if (!WinCours::ExisteCours(c) || !WinCours::AllerAuCours(c)) continue;
    // The split widens the period to whole periods of the course's calendar
    // (a calendar of a single period leaves nothing to split).
    ScinderCoursCourant(semaines - Cloturees(WinCalendrier::RangCalendrier(Courant().Calendrier)));
  }
}

// Scales a numerator by the ratio of the new weeks to the former ones, then finds or creates an
// alternation with the result. A numerator of 30 with 20 former weeks and 10 new ones gives (300 +
// 10) / 20 = 15.
std::uint32_t AlternanceAuProrata(std::uint32_t numerateur, const TypeDomaineHebdomadaire& ancien,
                                  const TypeDomaineHebdomadaire& nouveau,
                                  std::uint32_t calendrier) {
  const std::uint32_t wo =
      WinRelationAlternancePeriodeCalendrier::NumerateurSemaines(ancien, calendrier);
  const std::uint32_t wn =
      WinRelationAlternancePeriodeCalendrier::NumerateurSemaines(nouveau, calendrier);
  std::uint32_t x = 0;
  if (wo > 0 && wn > 0) {
    x = MulDiv(numerateur, wn, wo);
  } else {
    // Without a week to scale from, no alternation fits: the caller keeps
    // the one it has.
    const int ho = WinDomaine::NombreSemainesHorsVacances(ancien);
    if (ho <= 0) return 0;
    // Here plain week counts outside the holidays replace the calendar's figures: a numerator of
    // 10 going from 12 weeks to 7 gives (70 + 6) / 12 = 6.
    x = MulDiv(numerateur,
               static_cast<std::uint64_t>(WinDomaine::NombreSemainesHorsVacances(nouveau)),
               static_cast<std::uint64_t>(ho));
  }
  // The search and the creation may move the current alternation. The number returned after a
  // creation is read before the guard is destroyed, so it is that of the new record.
  TGardePosition garde(WinAlternance::Unite());
  const std::vector<std::uint32_t> trouvees = WinAlternance::Unite().NumerosDeLaCle(
      WinAlternance::IndexNumerateur, [&](TAlternance& a) { a.Numerateur = x; },
      [&](const TAlternance& a) { return a.Numerateur == x; });
  // If several alternations share the numerator, the first one found is used and none is created.
  if (!trouvees.empty()) return trouvees.front();
  const std::string texte = std::to_string(x);
  // The code comes out three characters long: 7 gives Al7, 15 gives A15 and 123 stays 123. A
  // longer number is cut to its first three digits.
  const std::string code = texte.size() == 1   ? "Al" + texte
                           : texte.size() == 2 ? "A" + texte
                                               : texte.substr(0, 3);
  if (WinAlternance::CreerAlternance(code, x, WinAlternance::ToutesLesSemaines, TSemaines{}))
    return WinAlternance::Unite().NumeroCourant();
  return WinAlternance::NumeroAlternanceParDefaut();
}

// The test bears on the current course itself, whereas ScinderCoursCourant tests the parent when
// that course is a child. True means that the test passed and the split was called.
bool ScinderCoursCourantEnPeriodesEntieres(const TypeDomaineHebdomadaire& semaines) {
  if (!EstScindableEnPeriodesEntieres(semaines)) return false;
  ScinderCoursCourant(semaines);
  return true;
}

void Initialiser() {
  Crochets::Declarer("WinAffDomaine::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, CalculerSemainesCloturees, "WinDomaineCourant"),
                         ZEM_CROCHET(TServices, CalculerDomainesCourants, "WinDomaineCourant"),
                         ZEM_CROCHET_TARDIF(TServices, InitialiserChoixPeriodes, "EcranPri"),
                         ZEM_CROCHET_PROVISOIRE(TServices, ActualiserApresChangementDomaine),
                         ZEM_CROCHET_PROVISOIRE(TServices, EstEnGroupeCoursCourant),
                         ZEM_CROCHET(TServices, CopierServicesGEP, "WinRelationCoursServiceGEP"),
                         ZEM_CROCHET(TServices, AjouterCoursCourantAuxSessions, "WinCoursGenantSession"),
                         ZEM_CROCHET(TServices, CalculerClesTriCoursCourant, "WinTri"),
                         ZEM_CROCHET_TARDIF(TServices, DupliquerViolations, "ViolationsDeLaBase"),
                         ZEM_CROCHET_TARDIF(TServices, RetirerViolationsSemaines,
                                            "ViolationsDeLaBase"),
                     });
  Traduction::AjouterTextes(TextesAffDomaine);
  // Empties the hooks, so the modules that supply them must set theirs after this point.
  Services = {};
  // After the conversions of the tables read.
  WinBase::AjouterEtape(WinBase::TMomentBase::ApresLectureTables, 1, NomEtapeLecture,
                        &ActualiserCoursApresLecture);
}

void Finaliser() {
  // The step is removed under the same moment and name as it was added with, so both places must
  // change together.
  WinBase::RetirerEtape(WinBase::TMomentBase::ApresLectureTables, NomEtapeLecture);
  Services = {};
}

}  // namespace zem::WinAffDomaine

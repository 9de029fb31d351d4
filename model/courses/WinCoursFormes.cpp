// The operations that reshape courses when what their weeks mean changes
// (a moved or resized school year, edited periods, new A and B weeks), when
// their resources change over the year (splitting) and after a merge of
// children (reduction), and the duration limits the grid asks for.
//
// The courses and links rewritten or deleted here go to the store alone:
// no command, no change reported per record; the unplacing, taking out of
// the grid and resource removal they call keep their own behaviour.

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Domaine.h"
#include "model/courses/WinCours.h"
#include "model/UniteTable.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/repartition/WinRepar.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinParcoursRessource.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::WinCours {

// ChoixFrequenceDeSemaine first reduces the week kind to a choice: 1 gives the weeks A, 2 the
// weeks B, anything else every week. The answer is a reference into this object, so a call on a
// temporary, as in DeLaBase().DeType(...), has to be used up within the same expression.
const TypeDomaineHebdomadaire& TSemainesParType::DeType(std::uint8_t periode) const {
  switch (WinFrequence::ChoixFrequenceDeSemaine(periode)) {
    case 1:
      return A;
    case 2:
      return B;
    default:
      return Toutes;
  }
}

// The order of the three sets matters: whole year, then A, then B. AdapterCoursAnneeScolaire
// writes the same three base fields for a moment, and whatever calls this meanwhile works with the
// new year's weeks.
TSemainesParType TSemainesParType::DeLaBase() {
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  return {p.SemainesAnnee, p.SemainesQ1, p.SemainesQ2};
}

namespace Formes {

// Weeks 1 to 52 are the stored form of "the whole year". A set that comes to equal a shorter
// school year is turned into this one by the routines below, so that equality with Annee is enough
// to recognise a full-year course or link.
constexpr TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
using TLien = TRelationCoursRessource;

// The record of whichever course is current: after a move the same call yields another course.
// Code that needs values across a move or a walk copies the record first, as Placer does with the
// parent.
TCours& Cours() { return *Unite().Tampon(); }
void Reecrire() { Xi::Modifier(Unite().Handle()); }

// The current course placed or unplaced: the record takes the state, place,
// week kind and weeks, and a parent's children its state and, placed, its
// weeks of their own week kind. The placement engine works on its own model
// and writes its placements back through this routine; a test may stand in
// for it (ServicesFormes.PlacerCoursCourant).
void Placer(std::uint8_t etat, bool extrait, const TypeDomaineHebdomadaire& semaines,
            std::uint8_t periode, std::int32_t place) {
  // The service replaces everything below it, the dating of the course and the passing on to the
  // children included.
  if (ServicesFormes.PlacerCoursCourant) {
    ServicesFormes.PlacerCoursCourant(etat, extrait, semaines, periode, place);
    return;
  }
  const TSemainesParType base = TSemainesParType::DeLaBase();
  TCours& c = Cours();
  // Copied before the fields are overwritten, because the dating further down compares the old
  // placement with the new one.
  const TCours avant = c;
  c.Etat = etat;
  c.EstExtrait = extrait;
  c.Periode = periode;
  c.Place = place;
  // A placed course takes the weeks common to its potential weeks, the weeks asked for and the
  // weeks of its kind. With potential weeks 1 to 10, Annee asked for and even weeks as the kind,
  // it gets 2, 4, 6, 8 and 10. Unplaced, it holds no week.
  c.DomaineCours = EstPlace(etat) ? c.DomainePotentiel * semaines * base.DeType(periode)
                                  : TypeDomaineHebdomadaire{};
  Reecrire();
  // A course whose placement changed is dated; one written as it stood (an
  // unplaced course unplaced again, a write-back of what the course held)
  // keeps its date.
  if (WinDerniereModifAbsenceCours::Services.DaterCoursCourant &&
      (avant.Etat != c.Etat || avant.Place != c.Place || avant.Periode != c.Periode ||
       !(avant.DomaineCours == c.DomaineCours)))
    WinDerniereModifAbsenceCours::Services.DaterCoursCourant(Now());
  if (c.Parente != CoursPereDeFils) return;
  // A copy is needed: inside the walk Cours() is the child, and the parent's state and weeks would
  // no longer be readable there.
  const TCours pere = Cours();
  ParcourirCoursFilsParIndex(Unite().NumeroCourant(), [&] {
    TCours& f = Cours();
    // The child's Place is left alone because it counts from the start of its parent, so moving
    // the parent moves the child with it.
    f.Etat = pere.Etat;
    f.DomaineCours = EstPlace(pere.Etat) ? pere.DomaineCours * base.DeType(f.Periode)
                                         : TypeDomaineHebdomadaire{};
    Reecrire();
    // False lets the walk go on to the next child; true would stop it.
    return false;
  });
}

// The course keeps its week kind and its EstExtrait flag, so a later placement can start from
// them. On a parent, Placer also hands the unplaced state and the empty weeks to the children.
void Deplacer() { Placer(NonPlace, Cours().EstExtrait, Annee, Cours().Periode, PlaceNonPlace()); }

// The family of the current course (its parent for a child) out of the grid.
void RetirerFamilleDeLaGrille() {
  // Callers go on working on their own course after this call, so the move to the parent has to be
  // undone on every way out.
  TGardePosition garde(Unite());
  if (Cours().Parente == CoursFils && !AllerAuCours(Cours().CoursPere)) return;
  if (ServicesFormes.RetirerCoursDeLaGrille) {
    ServicesFormes.RetirerCoursDeLaGrille();
    return;
  }
  // The children come first, then the course itself. The test after the walk counts on the parent
  // being the current course again.
  ParcourirCoursFilsParIndex(Unite().NumeroCourant(), [] {
    if (EstPlace(Cours().Etat)) Deplacer();
    return false;
  });
  if (EstPlace(Cours().Etat)) Deplacer();
}

// Called from a child, which is current again on return. Nothing happens when the parent can't be
// reached.
void DeplacerPere() {
  TGardePosition garde(Unite());
  if (AllerAuCours(Cours().CoursPere)) Deplacer();
}

// The links of a course that have weeks, kept separate, in index order.
std::vector<std::uint32_t> LiensDuCours(std::uint32_t cours) {
  // Only the numbers are gathered here, so that the caller can rewrite or delete links without
  // disturbing a walk still in progress on their index.
  std::vector<std::uint32_t> liens;
  WinRelationCoursRessource::Unite().Parcourir(
      WinRelationCoursRessource::IndexCours,
      [&] {
        liens.push_back(WinRelationCoursRessource::Unite().NumeroCourant());
        return false;
      },
      [&] {
        const TLien& l = *WinRelationCoursRessource::Unite().Tampon();
        return l.Cours == cours && !l.DomaineRelation.Vide();
      });
  return liens;
}

// Each link of the current course made current in turn (the course's
// position kept).
void PourChaqueLien(const std::function<void(TLien& lien)>& action) {
  // The numbers are listed before the first action runs. A link that can't be reached any more
  // when its turn comes is skipped.
  TUniteTable& liens = WinRelationCoursRessource::Unite();
  TGardePosition garde(liens);
  for (const std::uint32_t n : LiensDuCours(Unite().NumeroCourant()))
    if (liens.AllerA(n)) action(*WinRelationCoursRessource::Unite().Tampon());
}

void ReecrireLien() { Xi::Modifier(WinRelationCoursRessource::Unite().Handle()); }

// The current link removed: its precisions first, then the record.
void SupprimerLien() {
  // The service takes no argument and so works from the current link, which must still be there
  // when it runs.
  if (ServicesFormes.RetirerPrecisionsRelation) ServicesFormes.RetirerPrecisionsRelation();
  Xi::Supprimer(WinRelationCoursRessource::Unite().Handle());
}

// What every adapted course ends with.
void FinCommune(bool marquer, bool reclasser) {
  // The services called below receive no course number: the adapted course has to be current here,
  // with its new weeks already written.
  TCours& c = Cours();
  // New weeks can make a distribution mode impossible. Only a simple course that has a mode is
  // tested, and its mode falls back to 0; a parent or a child keeps its own.
  if (c.Parente == CoursSimple && c.ModeRepartition != 0 && !WinRepar::ModeCoursCourantPossible()) {
    c.ModeRepartition = 0;
    Reecrire();
  }
  if (marquer && ServicesFormes.MarquerRessourcesDuCours) ServicesFormes.MarquerRessourcesDuCours();
  if (reclasser && ServicesFormes.AjouterCoursAReclasser) ServicesFormes.AjouterCoursAReclasser();
  if (ServicesFormes.InvaliderDureesCours) ServicesFormes.InvaliderDureesCours();
}

void ApresAdaptation(bool toutMarquer) {
  if (ServicesFormes.ApresAdaptation) ServicesFormes.ApresAdaptation(toutMarquer);
}

// The teaching courses that are not children, in index 0 order (collected
// first: the walk changes them).
std::vector<std::uint32_t> CoursAdaptables(const std::function<bool(const TCours&)>& filtre = {}) {
  // Children are left out because each adaptation reaches them through their parent. Listing them
  // too would adapt them twice, and shifting weeks twice would give wrong weeks.
  std::vector<std::uint32_t> cours;
  Unite().Parcourir(
      0,
      [&] {
        cours.push_back(Unite().NumeroCourant());
        return false;
      },
      [&] {
        const TCours& c = Cours();
        return c.StatutCours == Enseignement && c.Parente != CoursFils && (!filtre || filtre(c));
      });
  return cours;
}

// The children of the current parent, each current, until one answers true.
bool ParcourirFils(const std::function<bool()>& action) {
  // On a simple course or a child the answer is false with no action run, so callers needn't test
  // the kind of course first. True means that an action stopped the walk.
  if (Cours().Parente != CoursPereDeFils) return false;
  return ParcourirCoursFilsParIndex(Unite().NumeroCourant(), action);
}

// ---- A moved school year

struct TDecalage {
  // Decalage is the number of weeks dropped at the start, the two others the last weeks of the new
  // and old years in the old numbering. With a first week of 5 and a new last week of 48, Decalage
  // is 4 and NouvelleAnnee is weeks 1 to 44.
  int Decalage, Nouvelle, Ancienne;
  TypeDomaineHebdomadaire NouvelleAnnee;
  // A reference to the caller's sets: this object mustn't outlive them.
  const TSemainesParType& Semaines;

  // False means that no week is left, and callers then drop the link or take the course out of the
  // grid. A result that fills the new year, such as 1 to 44 above, is stored as 1 to 52.
  bool Decaler(TypeDomaineHebdomadaire& s) const {
    if (!WinDomaine::DecalerSemaines(s, Decalage, Nouvelle, Ancienne)) return false;
    if (s == NouvelleAnnee) s = Annee;
    return true;
  }
};

// A placed child that keeps weeks but none of its kind in the new year.
bool CoursFilsSansSemaineApresDecalage(const TDecalage& d) {
  // Works on a copy and writes nothing: this is the test made on all the children before any of
  // them is changed. A child that loses every week answers false here, since
  // DecalerSemainesCoursCourant deals with that case.
  TypeDomaineHebdomadaire dp = Cours().DomainePotentiel;
  if (!EstPlace(Cours().Etat) || !d.Decaler(dp)) return false;
  return (dp * d.Semaines.DeType(Cours().Periode)).Vide();
}

// True when the current course has no week left (its family then out of the
// grid, its weeks kept).
bool DecalerSemainesCoursCourant(const TDecalage& d) {
  TypeDomaineHebdomadaire dp = Cours().DomainePotentiel;
  if (!d.Decaler(dp)) {
    RetirerFamilleDeLaGrille();
    return true;
  }
  // Stays empty for an unplaced course, whose weeks are then written as empty.
  TypeDomaineHebdomadaire x;
  if (EstPlace(Cours().Etat)) {
    x = dp * d.Semaines.DeType(Cours().Periode);
    // Only a simple course is unplaced here. For a family the decision was made beforehand, by the
    // test over the children in DecalerCours, so that parent and children leave the grid together.
    if (x.Vide() && Cours().Parente == CoursSimple) Deplacer();
  }
  Cours().DomainePotentiel = dp;
  Cours().DomaineCours = x;
  Reecrire();
  PourChaqueLien([&](TLien& l) {
    TypeDomaineHebdomadaire r = l.DomaineRelation;
    // A resource present only in weeks that fall outside the new year leaves the course
    // altogether.
    if (!d.Decaler(r)) {
      SupprimerLien();
      return;
    }
    l.DomaineRelation = r;
    ReecrireLien();
  });
  return false;
}

// ---- A change of school year

struct TChangementAnnee {
  bool Depositionner, SansSalles, ConserverCalendriers;
  TypeDomaineHebdomadaire Rang1, Rang2;
  // F is the last week of the new year, E the last week of the old one.
  int F, E;
  const TSemainesParType& Semaines;

  TypeDomaineHebdomadaire NouvelleAnnee() const {
    return TypeDomaineHebdomadaire::Intervalle(1, F);
  }

  // The week rule of a course's potential weeks.
  TypeDomaineHebdomadaire SemainesAdaptees(TypeDomaineHebdomadaire dp) const {
    // With E = 40 and F = 44, weeks 30 to 40 ran to the end of the old year and become 30 to 44,
    // while 10 to 20 stay as they are. With E = 44 and F = 40, weeks 30 to 44 are cut to 30 to 40.
    // A result that fills the new year is stored as Annee.
    if (dp == Annee) return dp;
    // Without the old calendars a partial set of weeks has lost its meaning, so the course is
    // opened to the whole year.
    if (!ConserverCalendriers) return Annee;
    const int l = TMethodesDomaine::DerniereSemaine(dp);
    if (l > F) dp *= NouvelleAnnee();
    if (l == E) dp += TypeDomaineHebdomadaire::Intervalle(E + 1, F);
    return dp == NouvelleAnnee() ? Annee : dp;
  }
};

// One true answer unplaces the whole family. A child whose adapted weeks are empty answers false,
// because AdapterSemainesCoursCourant leaves such a course as it stands.
bool CoursFilsADepositionner(const TChangementAnnee& a) {
  if (!EstPlace(Cours().Etat)) return false;
  const TypeDomaineHebdomadaire dp = a.SemainesAdaptees(Cours().DomainePotentiel);
  if (dp.Vide()) return false;
  return a.Depositionner || (dp * a.Semaines.DeType(Cours().Periode)).Vide();
}

// Expects the course's potential weeks to be the new ones already, since two of the cases copy or
// intersect them into the link.
void AdapterRelationAnneeScolaire(const TChangementAnnee& a, TLien& l) {
  if (a.SansSalles && l.GenreRessource == WinRelationCoursRessource::Salle) {
    SupprimerLien();
    return;
  }
  if (!a.ConserverCalendriers) {
    // The old weeks of the link still decide whether the resource stays: it needs at least one
    // week in one of the two ranks. If it stays, it follows the course over all its new weeks.
    if ((l.DomaineRelation * a.Rang1).Vide() && (l.DomaineRelation * a.Rang2).Vide()) {
      SupprimerLien();
      return;
    }
    l.DomaineRelation = Cours().DomainePotentiel;
    ReecrireLien();
    return;
  }
  // With E = 40 and F = 44, a link on 20 to 40 in a full-year course becomes 20 to 44. With F =
  // 36, a link on 20 to 40 is cut to 20 to 36. A link that ends earlier in the year is left
  // unwritten.
  const int l0 = TMethodesDomaine::DerniereSemaine(l.DomaineRelation);
  if (l0 > a.F)
    l.DomaineRelation *= a.NouvelleAnnee();
  else if (l0 == a.E)
    l.DomaineRelation = Cours().DomainePotentiel *
                        (l.DomaineRelation + TypeDomaineHebdomadaire::Intervalle(a.E + 1, a.F));
  else
    return;
  if (l.DomaineRelation == a.NouvelleAnnee()) l.DomaineRelation = Annee;
  ReecrireLien();
}

void AdapterSemainesCoursCourant(const TChangementAnnee& a) {
  const TypeDomaineHebdomadaire dp = a.SemainesAdaptees(Cours().DomainePotentiel);
  // A course that would end with no week keeps its weeks, its placement and its links untouched.
  if (dp.Vide()) return;
  if (EstPlace(Cours().Etat)) {
    const TypeDomaineHebdomadaire x = dp * a.Semaines.DeType(Cours().Periode);
    // A parent or a child takes its new weeks without a test, because AdapterCoursAnneeScolaire
    // has by then unplaced any family that had to be. A simple course is judged here.
    if ((!x.Vide() && !a.Depositionner) || Cours().Parente != CoursSimple)
      Cours().DomaineCours = x;
    else
      Deplacer();
  }
  // Must come before the links are visited: AdapterRelationAnneeScolaire reads these potential
  // weeks.
  Cours().DomainePotentiel = dp;
  Reecrire();
  PourChaqueLien([&](TLien& l) { AdapterRelationAnneeScolaire(a, l); });
}

// ---- Edited potential weeks

void ReporterSemainesRelation(TLien& l, const TypeDomaineHebdomadaire& semaines, bool ajouter) {
  // Keeps a link in one of two forms: Annee for the full year, or a set without weeks outside the
  // school year. With a school year of 1 to 44, adding 41 to 44 to a link on 1 to 40 gives 1 to
  // 44, stored as 1 to 52. Removing week 10 from a link on 1 to 52 gives 1 to 9 and 11 to 44.
  const TypeDomaineHebdomadaire& annee = WinDomaine::SemainesDeLAnnee;
  const TypeDomaineHebdomadaire dehors = Annee - annee;
  TypeDomaineHebdomadaire r = l.DomaineRelation;
  if (ajouter) {
    r += semaines;
    if (r == annee)
      r = Annee;
    else if (!(r == Annee))
      r -= dehors;
  } else {
    r -= semaines;
    if (!(r == Annee)) r -= dehors;
    // An emptied link is deleted rather than kept, since LiensDuCours passes over links without
    // weeks and no later change would reach it.
    if (r.Vide()) {
      SupprimerLien();
      return;
    }
  }
  l.DomaineRelation = r;
  ReecrireLien();
}

void ChangerDomaineDuCoursCourant(const TypeDomaineHebdomadaire& n,
                                  const TypeDomaineHebdomadaire& y) {
  // The old weeks have to be saved before the overwrite: the differences below are what the links
  // receive.
  const TypeDomaineHebdomadaire o = Cours().DomainePotentiel;
  Cours().DomainePotentiel = n;
  Reecrire();
  // Additions go before removals. Take a course and a link moving from weeks 1 to 4 to weeks 5 to
  // 8: the link passes through 1 to 8 and ends on 5 to 8. In the other order it would be empty
  // halfway and be deleted.
  for (const auto& [semaines, ajouter] :
       {std::pair{y * (n - o), true}, std::pair{y * (o - n), false}}) {
    if (semaines.Vide()) continue;
    // The two values are named again in the capture list because, before C++20, a lambda can't
    // capture a structured binding directly.
    PourChaqueLien([&, &semaines = semaines, ajouter = ajouter](TLien& l) {
      // A link with no week in y is outside the edit and keeps its weeks.
      if (!(l.DomaineRelation * y).Vide()) ReporterSemainesRelation(l, semaines, ajouter);
    });
  }
}

// ---- Edited periods

struct TPeriodes {
  // References to the four sets given to AdapterCoursAuxPeriodes, so this object lives no longer
  // than that call.
  const TypeDomaineHebdomadaire &A, &B, &C, &D;

  TypeDomaineHebdomadaire Remplacer(TypeDomaineHebdomadaire w) const {
    RemplacerSemainesDePeriodes(A, B, C, D, w);
    return w;
  }
};

// Only tests, without writing. A child that loses all its weeks also answers true here, so the
// family is unplaced before its weeks are rewritten.
bool CoursFilsSansSemaineApresPeriodes(const TPeriodes& p) {
  if (!EstPlace(Cours().Etat)) return false;
  return (p.Remplacer(Cours().DomainePotentiel) *
          TSemainesParType::DeLaBase().DeType(Cours().Periode))
      .Vide();
}

// The placement is settled first, then the potential weeks and the links. A placed course keeps
// its place as long as one new week is of its kind.
void RemplacerSemainesPeriodesCoursCourant(const TPeriodes& p) {
  const TypeDomaineHebdomadaire dp = p.Remplacer(Cours().DomainePotentiel);
  if (EstPlace(Cours().Etat)) {
    const TypeDomaineHebdomadaire x = dp * TSemainesParType::DeLaBase().DeType(Cours().Periode);
    if (!x.Vide())
      Cours().DomaineCours = x;
    else
      Deplacer();
  }
  Cours().DomainePotentiel = dp;
  Reecrire();
  PourChaqueLien([&](TLien& l) {
    const TypeDomaineHebdomadaire r = p.Remplacer(l.DomaineRelation);
    // A link that still has weeks is rewritten and done with. Only an emptied one goes on to the
    // removal of the resource.
    if (!r.Vide()) {
      l.DomaineRelation = r;
      ReecrireLien();
      return;
    }
    // The resource leaves the course over the whole year.
    TGardePosition garde(Unite());
    std::int32_t place = Cours().Place;
    // A child's own Place is relative to its parent, so the removal is given the parent's place in
    // the grid.
    if (Cours().Parente == CoursFils) place = Unite().Valeur(Cours().CoursPere, &TCours::Place);
    WinRepar::RetirerRessourceSurLAnnee(l.GenreRessource, l.Ressource, place);
  });
}

// ---- Reduction of children, splitting, compaction

// The current course (a child here) taken out of the grid.
void RetirerDeLaGrille() {
  if (ServicesFormes.RetirerCoursDeLaGrille) {
    ServicesFormes.RetirerCoursDeLaGrille();
    return;
  }
  ParcourirFils([] {
    if (EstPlace(Cours().Etat)) Deplacer();
    return false;
  });
  if (EstPlace(Cours().Etat)) Deplacer();
}

// Compaction suspended for the time of a scope, resumed without compacting.
struct TCompactageSuspendu {
  // Suspending and resuming are tied to the lifetime of the object, so an early return from the
  // scope still resumes.
  TCompactageSuspendu() {
    if (ServicesFormes.SuspendreCompactage) ServicesFormes.SuspendreCompactage();
  }
  ~TCompactageSuspendu() {
    if (ServicesFormes.ReprendreCompactage) ServicesFormes.ReprendreCompactage(false);
  }
  // A copy would resume the compaction a second time when destroyed.
  TCompactageSuspendu(const TCompactageSuspendu&) = delete;
  TCompactageSuspendu& operator=(const TCompactageSuspendu&) = delete;
};

// The occupation of a parent's relative places by its children sharing a
// teacher, in the weeks A and in the weeks B: 0 free, 2 taken.
struct TOccupationFils {
  // Indexed by the place relative to the parent's start, one entry for each place of the parent.
  std::vector<std::int32_t> A, B;

  // A negative duration counts as 0. The vectors are then empty and Libre refuses every place.
  explicit TOccupationFils(std::int32_t duree)
      : A(static_cast<std::size_t>(std::max(duree, 0)), 0),
        B(static_cast<std::size_t>(std::max(duree, 0)), 0) {}

  // A child of week kind A uses the weeks A, of kind B the weeks B; every
  // other kind (one week in two included, its weeks not told) both.
  static bool UtiliseA(std::uint8_t periode) { return periode != WinFrequence::SemaineB; }
  static bool UtiliseB(std::uint8_t periode) { return periode != WinFrequence::SemaineA; }

  // Places outside the parent count as taken, which also trims a child that sticks out of its
  // parent. A child of kind A needs only A free, a weekly child both.
  bool Libre(std::int32_t place, std::uint8_t periode) const {
    if (place < 0 || place >= static_cast<std::int32_t>(A.size())) return false;
    const auto i = static_cast<std::size_t>(place);
    return (!UtiliseA(periode) || A[i] == 0) && (!UtiliseB(periode) || B[i] == 0);
  }
  // Has no range test of its own: the run must be made of places that Libre has accepted.
  void Prendre(std::int32_t debut, std::int32_t longueur, std::uint8_t periode) {
    for (std::int32_t p = debut; p < debut + longueur; ++p) {
      const auto i = static_cast<std::size_t>(p);
      if (UtiliseA(periode)) A[i] = 2;
      if (UtiliseB(periode)) B[i] = 2;
    }
  }
};

// The children of the current parent that share a teacher, fitted in turn
// into what the earlier ones leave free.
void ReduireFilsDuProfesseur(std::uint32_t professeur) {
  TGardePosition garde(Unite());
  // Sized from the parent's duration, so it must be built while the parent is still current,
  // before the walk makes the children current.
  TOccupationFils occupation(Cours().Duree);
  TListeNumeros echecs;
  Traces::InitialiserListe(echecs);
  WinRelationCoursRessource::ParcourirCoursFilsAvecRessource(
      WinRelationCoursRessource::Professeur, professeur,
      [&](void*) {
        TCours& fils = Cours();
        std::int32_t debut = -1, fin = -1;
        // Keeps the first unbroken run of free places within the child's own. In a parent of 4
        // places, with a child of kind A on 0 and 1, a weekly child at place 1 lasting 3 finds
        // place 1 taken and becomes place 2, duration 2. A child of kind B on 0 and 1 would keep
        // both.
        for (std::int32_t p = fils.Place; p < fils.Place + fils.Duree; ++p) {
          if (occupation.Libre(p, fils.Periode)) {
            if (debut < 0) debut = p;
            fin = p;
          } else if (debut >= 0) {
            break;
          }
        }
        // With no free place the child is only noted here. It leaves the grid after the walk, so
        // that the walk isn't disturbed by the rewriting.
        if (debut < 0) {
          Traces::InsererTrie(Unite().NumeroCourant(), echecs);
          return false;
        }
        fils.Place = debut;
        fils.Duree = fin - debut + 1;
        Reecrire();
        occupation.Prendre(debut, fils.Duree, fils.Periode);
        return false;
      },
      nullptr, Annee);
  // The list counts from 1.
  for (std::uint32_t i = 1; i <= echecs.Nombre; ++i)
    if (AllerAuCours(echecs.Valeur(i))) RetirerDeLaGrille();
  Traces::LibererListe(echecs);
}

// The first course sharing the current course's identifier whose potential
// weeks hold the week, made current.
bool AllerAuCoursDeMemeIdentifiantAvecSemaine(int semaine) {
  // Read before the walk, which changes the current course.
  const std::uint32_t identifiant = Cours().IdentifiantCours;
  std::uint32_t trouve = 0;
  Unite().Parcourir(
      IndexIdentifiant,
      [&] {
        trouve = Unite().NumeroCourant();
        return true;
      },
      [&] {
        return Cours().IdentifiantCours == identifiant &&
               Cours().DomainePotentiel.Contient(semaine);
      });
  // Record number 0 stands for "none found".
  return trouve != 0 && AllerAuCours(trouve);
}

// ---- Duration limits

// The weeks within W in which the children of the current parent (with the
// teacher, when one is given) take the relative place; without the
// placement engine's mask, read from the children's places and weeks.
TypeDomaineHebdomadaire SemainesDesFilsALaPlace(std::int32_t place,
                                                const TypeDomaineHebdomadaire& w,
                                                std::uint32_t professeur) {
  if (ServicesFormes.SemainesDesFilsALaPlace)
    return ServicesFormes.SemainesDesFilsALaPlace(place, w, professeur);
  TypeDomaineHebdomadaire semaines;
  ParcourirFils([&] {
    const TCours& f = Cours();
    // The child covers its start and the places before start plus duration: at place 2 lasting 2,
    // it takes places 2 and 3. Teacher 0 means that no teacher is asked for.
    if (f.StatutCours == Enseignement && f.Place <= place && place < f.Place + f.Duree &&
        (professeur == 0 || WinRelationCoursRessource::RessourceDansCours(
                                WinRelationCoursRessource::Professeur, professeur,
                                Unite().NumeroCourant(), Annee, false, true)))
      semaines += f.DomainePotentiel * w;
    return false;
  });
  return semaines;
}

// The courses of a resource that take an absolute place in the weeks of a
// week kind.
std::int64_t NombreCoursDeRessourceALaPlace(std::uint8_t genre, std::uint32_t ressource,
                                            std::int32_t place, std::uint8_t periode,
                                            const TypeDomaineHebdomadaire& semaines) {
  // With no week there is nothing to count, for instance when the course has no week of the kind
  // being examined.
  if (semaines.Vide()) return 0;
  return static_cast<std::int64_t>(
      ListerCoursDeRessourceALaPlace(genre, ressource, place, periode, false, semaines).size());
}

// How far the current course can grow from place de towards place a
// (inclusive) before one of its resources, or a resource linked to it,
// stops it; at most extension.
std::uint32_t ExtensionDesRessources(std::int32_t de, std::int32_t a, std::uint32_t extension,
                                     bool avecIndisponibilites) {
  const TCours c = Cours();
  const TypeDomaineHebdomadaire semaines = c.DomaineCours * SemainesOuvertesCoursCourant();
  const TSemainesParType base = TSemainesParType::DeLaBase();
  const std::int32_t pas = a >= de ? 1 : -1;
  const auto examiner = [&](TInfosRessourceParcourue& r) {
    const auto genre = static_cast<std::uint8_t>(r.Genre);
    const bool salle = genre == WinRelationCoursRessource::Salle;
    // A resource other than a room that exists in several occurrences doesn't limit the growth.
    if (!salle && r.NombreDOccurences >= 2) return false;
    const std::int64_t occurences = r.NombreDOccurences;
    const std::int64_t liens = occurences == 1
                                   ? 1
                                   : WinRelationCoursRessource::NombreMaxLiensRessourceCoursCourant(
                                         genre, r.Numero, semaines, false);
    // What other courses may use at a place while leaving enough for this one. A room group of 3
    // occurrences of which the course uses 2 leaves 1: one other course there is accepted, two
    // stop the growth. A single resource leaves 0, so any course stops it.
    const std::int64_t permis = occurences - liens;
    std::int32_t i = de;
    for (; pas > 0 ? i <= a : i >= a; i += pas) {
      if (avecIndisponibilites &&
          (WinDisponibilite::DrapeauxDisponibiliteRessourceSemaines(
               genre, r.Numero, static_cast<std::uint32_t>(i), c.DomaineCours) &
           0x60000000u) != 0)
        break;
      // The weeks A and B are counted apart, so a course of kind A isn't stopped by one that meets
      // in the weeks B. A course of any other kind must pass both tests.
      if (c.Periode != WinFrequence::SemaineB &&
          NombreCoursDeRessourceALaPlace(genre, r.Numero, i, WinFrequence::SemaineA,
                                         semaines * base.A) > permis)
        break;
      if (c.Periode != WinFrequence::SemaineA &&
          NombreCoursDeRessourceALaPlace(genre, r.Numero, i, WinFrequence::SemaineB,
                                         semaines * base.B) > permis)
        break;
    }
    // The places passed before the stop, in either direction. From 10 towards 13, a stop at 12
    // gives 2 and no stop gives 4, the loop having ended on 14.
    const auto passees = static_cast<std::uint32_t>(i > de ? i - de : de - i);
    // The most constrained resource decides, so the smallest result is carried from one visit to
    // the next.
    extension = std::min(extension, passees);
    return false;
  };
  WinRelationCoursRessource::ParcourirRessourcesCoursCourant(
      [&](TInfosRessourceParcourue& r) {
        WinParcoursRessource::TLiens liens;
        // For a resource other than a room the members are examined too, since each of them may be
        // busy on its own.
        liens.Membres = r.Genre != TGenreRessource::Salle;
        liens.Englobant = true;
        WinParcoursRessource::ParcourirRessourcesLieesDe(r.Genre, r.Numero, examiner, nullptr,
                                                         liens);
        return false;
      },
      nullptr, false, false, false, semaines);
  return extension;
}

// Every course left without calendar (a child follows its parent).
void RetirerCalendriersDesCours() {
  Unite().Parcourir(IndexFamilles, [] {
    if (ParenteCoursCourant() != CoursFils) ModifierCalendrierCoursCourant(0);
    return false;
  });
}

}  // namespace Formes

namespace F = Formes;

void DecalerCours(int debut, int nouvelleDerniere, int ancienneDerniere,
                  const TSemainesParType& nouvelles) {
  TGardePosition garde(Unite());
  // The new first week becomes week 1: a year starting in week 5 moves every week back by 4.
  const int s = debut - 1;
  const F::TDecalage d{s, nouvelleDerniere, ancienneDerniere,
                       TypeDomaineHebdomadaire::Intervalle(1, nouvelleDerniere - s), nouvelles};
  for (const std::uint32_t n : F::CoursAdaptables()) {
    if (!AllerAuCours(n)) continue;
    // Run over all the children before any week is shifted. One placed child left with no week of
    // its kind takes the whole family out of its place.
    if (F::ParcourirFils([&] { return F::CoursFilsSansSemaineApresDecalage(d); })) F::Deplacer();
    // Children are shifted before their parent. The first course found with no week left stops the
    // work on its family, which has then left the grid, and FinCommune is passed over.
    bool disparu = F::ParcourirFils([&] { return F::DecalerSemainesCoursCourant(d); });
    if (!disparu) disparu = F::DecalerSemainesCoursCourant(d);
    if (!disparu) F::FinCommune(false, false);
  }
  F::ApresAdaptation(true);
}

// Each course is either withdrawn or adapted, children before parent. When the old calendars are
// dropped and there are several, the course is also unplaced, adapted, then put back at its old
// place if the new year allows it.
void AdapterCoursAnneeScolaire(bool conserverCours, bool depositionner, bool sansSalles,
                               bool conserverCalendriers,
                               const TypeDomaineHebdomadaire& semainesRang1,
                               const TypeDomaineHebdomadaire& semainesRang2, int nouvelleDerniere,
                               int ancienneDerniere, const TSemainesParType& nouvelles,
                               bool supprimerRetires) {
  TGardePosition garde(Unite());
  const F::TChangementAnnee a{depositionner, sansSalles,       conserverCalendriers, semainesRang1,
                              semainesRang2, nouvelleDerniere, ancienneDerniere,     nouvelles};
  const std::uint32_t m = WinCalendrier::NombreDeCalendriers();
  const std::uint32_t c1 = WinCalendrier::NumeroCalendrierDeRang(1);
  const std::uint32_t c2 = WinCalendrier::NumeroCalendrierDeRang(2);
  for (const std::uint32_t n : F::CoursAdaptables()) {
    if (!AllerAuCours(n)) continue;
    // With fewer than two calendars every course is treated as belonging to the first rank.
    const bool rang1 = m < 2 || F::Cours().Calendrier == c1;
    const bool rang2 = m >= 2 && F::Cours().Calendrier == c2;
    const TypeDomaineHebdomadaire dp = F::Cours().DomainePotentiel;
    // A course is withdrawn when courses aren't kept at all, when its calendar is dropped and it
    // has no week in that calendar's rank, or when calendars are kept and it has no week within
    // the new year. A course on weeks 42 to 44 goes when the new year ends in week 40.
    const bool retirer = !conserverCours ||
                         (!conserverCalendriers && ((rang1 && (dp * semainesRang1).Vide()) ||
                                                    (rang2 && (dp * semainesRang2).Vide()))) ||
                         (conserverCalendriers && (dp * a.NouvelleAnnee()).Vide());
    if (retirer) {
      F::RetirerFamilleDeLaGrille();
      if (supprimerRetires) SupprimerCours(n, false);
      continue;
    }
    if (F::ParcourirFils([&] { return F::CoursFilsADepositionner(a); })) F::Deplacer();
    F::ParcourirFils([&] {
      F::AdapterSemainesCoursCourant(a);
      return false;
    });
    const bool replacer = !conserverCalendriers && m >= 2;
    // Saved before Deplacer overwrites the state and the place, and after the test on the
    // children, so a family unplaced by that test isn't put back.
    const std::uint8_t etat = F::Cours().Etat, periode = F::Cours().Periode;
    const std::int32_t place = F::Cours().Place;
    if (replacer) F::Deplacer();
    F::AdapterSemainesCoursCourant(a);
    // The weeks tested are the adapted ones, against the new weeks of the course's kind. Without
    // the PeutPlacerCours service the course stays unplaced.
    if (replacer && !depositionner && EstPlace(etat) &&
        !(F::Cours().DomainePotentiel * nouvelles.DeType(periode)).Vide() &&
        ServicesFormes.PeutPlacerCours) {
      // Placed again at its old place when the new year lets it.
      TypeInfosBase& infos = WinPreference::InfosBaseCourante();
      // Placer takes the weeks of each kind from the base, so the base has to hold the new year's
      // weeks while the course is tried and placed. The old ones must be put back before the next
      // course, whatever the answer.
      const TSemainesParType anciennes = TSemainesParType::DeLaBase();
      infos.SemainesAnnee = nouvelles.Toutes;
      infos.SemainesQ1 = nouvelles.A;
      infos.SemainesQ2 = nouvelles.B;
      if (ServicesFormes.PeutPlacerCours(place, F::Cours().Duree, periode,
                                         F::Cours().DomainePotentiel))
        F::Placer(etat, F::Cours().EstExtrait, F::Annee, periode, place);
      infos.SemainesAnnee = anciennes.Toutes;
      infos.SemainesQ1 = anciennes.A;
      infos.SemainesQ2 = anciennes.B;
    }
    F::FinCommune(false, false);
  }
  F::ApresAdaptation(true);
}

// Does nothing without a current course or on one that isn't teaching. On a parent the children
// follow the same edit first, and their links with them.
void ChangerDomainePotentielCoursCourant(const TypeDomaineHebdomadaire& n,
                                         const TypeDomaineHebdomadaire& y) {
  if (Unite().NumeroCourant() == 0 || F::Cours().StatutCours != Enseignement) return;
  F::ParcourirFils([&] {
    F::ChangerDomaineDuCoursCourant(n, y);
    return false;
  });
  F::ChangerDomaineDuCoursCourant(n, y);
  F::FinCommune(true, false);
}

void RemplacerSemainesDePeriodes(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b,
                                 const TypeDomaineHebdomadaire& c, const TypeDomaineHebdomadaire& d,
                                 TypeDomaineHebdomadaire& w) {
  // Both answers are taken before anything is removed, as the subtractions would falsify them.
  const bool avecA = !(w * a).Vide(), avecC = !(w * c).Vide();
  if (!avecA && !avecC) return;
  // Both old periods go before either new one comes in, since the new first period may overlap the
  // old second one. Take a = 1 to 10, b = 1 to 12, c = 11 to 20, d = 13 to 20: weeks 5 to 15 touch
  // both and become 1 to 20. Removing c after adding b would lose weeks 11 and 12 from b.
  w -= a;
  w -= c;
  if (avecA) w += b;
  if (avecC) w += d;
  if (w == WinDomaine::SemainesDeLAnnee) w = F::Annee;
}

void AdapterCoursAuxPeriodes(std::uint32_t calendrier, const TypeDomaineHebdomadaire& a,
                             const TypeDomaineHebdomadaire& b, const TypeDomaineHebdomadaire& c,
                             const TypeDomaineHebdomadaire& d) {
  if (a == b) return;
  TGardePosition garde(Unite());
  // A copy, put back at the end. In between, each current domain is the year without its closed
  // weeks, so the adaptation doesn't depend on the weeks selected at the time. A return added in
  // the middle would leave the replaced domains in force.
  const auto courants = WinDomaine::DomainesCourants;
  for (std::size_t r = 0; r < courants.size(); ++r)
    WinDomaine::DomainesCourants[r] = F::Annee - WinDomaine::SemainesCloturees[r];
  // Courses are sorted into the two lists on their old weeks, before any of them changes.
  std::vector<std::uint32_t> aRetirer, aChanger;
  for (const std::uint32_t n :
       F::CoursAdaptables([&](const TCours& k) { return k.Calendrier == calendrier; })) {
    const TypeDomaineHebdomadaire& dp = Unite().Valeur(n, &TCours::DomainePotentiel);
    // The period has been emptied and the course had exactly its weeks: it leaves the grid and its
    // potential weeks stay as they were.
    if (b.Vide() && dp == a)
      aRetirer.push_back(n);
    else if (a.Inclus(dp) || c.Inclus(dp))
      aChanger.push_back(n);
  }
  for (const std::uint32_t n : aRetirer)
    if (AllerAuCours(n)) F::RetirerFamilleDeLaGrille();
  const F::TPeriodes p{a, b, c, d};
  for (const std::uint32_t n : aChanger) {
    if (!AllerAuCours(n)) continue;
    // As for a moved year, all the children are tested before the first one is rewritten.
    if (F::ParcourirFils([&] { return F::CoursFilsSansSemaineApresPeriodes(p); })) F::Deplacer();
    F::ParcourirFils([&] {
      F::RemplacerSemainesPeriodesCoursCourant(p);
      return false;
    });
    F::RemplacerSemainesPeriodesCoursCourant(p);
    F::FinCommune(true, true);
  }
  F::ApresAdaptation(false);
  WinDomaine::DomainesCourants = courants;
}

// Answers false on every path, so that a walk using it as its action goes through all its courses.
bool RestreindreCoursPlacesAuxSemaines(const TypeDomaineHebdomadaire& s) {
  if (Unite().NumeroCourant() == 0 || !EstPlace(F::Cours().Etat)) return false;
  const TypeDomaineHebdomadaire x = F::Cours().DomainePotentiel * s;
  if (!x.Vide()) {
    F::Cours().DomaineCours = x;
    F::Reecrire();
  } else if (F::Cours().Parente == CoursFils) {
    // A child can't be unplaced alone here: its parent is, and passes the unplaced state on to all
    // its children.
    F::DeplacerPere();
  } else {
    F::Deplacer();
  }
  WinAffDomaine::ActualiserVisibiliteCoursCourant();
  return false;
}

// Works teacher by teacher, each with a fresh occupation table. Children are compared only with
// others of the same teacher.
void ReduireCoursFilsCoursCourant() {
  if (Unite().NumeroCourant() == 0 || F::Cours().Parente != CoursPereDeFils) return;
  WinRelationCoursRessource::ParcourirRessourcesDeGenreCoursCourant(
      WinRelationCoursRessource::Professeur,
      [](TInfosRessourceParcourue& visite) {
        F::ReduireFilsDuProfesseur(visite.Numero);
        return false;
      },
      nullptr, true, false, false, F::Cours().DomainePotentiel);
}

void ReduireCoursFilsDesCours(const TListeNumeros& liste) {
  // Declared before the position guard and so destroyed after it: the current course is restored
  // first, then the compaction resumes.
  const F::TCompactageSuspendu suspendu;
  TGardePosition garde(Unite());
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i)
    if (AllerAuCours(liste.Valeur(i)) && F::Cours().Parente == CoursPereDeFils)
      ReduireCoursFilsCoursCourant();
}

// Each week found is the first week of a new piece. A course on 1 to 20 with a resource on 1 to 5
// and 11 to 20 gives 6, where the resource leaves, and 11, where it comes back.
TypeDomaineHebdomadaire SemainesDeCoupeCoursCourant(bool avecSalles) {
  TypeDomaineHebdomadaire coupes;
  if (Unite().NumeroCourant() == 0) return coupes;
  const TypeDomaineHebdomadaire l = F::Cours().DomainePotentiel;
  const int premiere = TMethodesDomaine::PremiereSemaine(l);
  const int derniere = TMethodesDomaine::DerniereSemaine(l);
  const TypeDomaineHebdomadaire& annee = WinDomaine::SemainesDeLAnnee;
  WinRelationCoursRessource::ParcourirRessourcesCoursCourant(
      [&](TInfosRessourceParcourue& visite) {
        const TypeDomaineHebdomadaire r =
            WinRelationCoursRessource::Unite().Tampon()->DomaineRelation;
        // A resource present in all the course's weeks causes no cut, nor does a link without
        // weeks.
        if (r == l || r.Vide() ||
            (!avecSalles &&
             visite.Genre == static_cast<TGenreRessource>(WinRelationCoursRessource::Salle)))
          return false;
        TypeDomaineHebdomadaire x = l - r;
        while (!x.Vide()) {
          int a = 0, b = 0;
          bool seule = false;
          TMethodesDomaine::PremiereSuite(x, a, b, seule);
          // An absence that begins with the course's first week needs no cut at its start, since
          // nothing comes before it.
          if (premiere < a && annee.Contient(a)) coupes.Inclure(a);
          if (derniere > b)
            for (int w = b + 1; w <= 52; ++w)
              if (l.Contient(w) && annee.Contient(w)) {
                coupes.Inclure(w);
                break;
              }
          // The last run has been handled, so there is nothing left to subtract.
          if (seule) break;
          x -= TypeDomaineHebdomadaire::Intervalle(a, b);
        }
        return false;
      },
      nullptr, false, true, false, F::Annee);
  return coupes;
}

void ScinderCoursSelonRessources(const TListeNumeros& liste, bool avecSalles) {
  if (ServicesFormes.SuspendreCompactage) ServicesFormes.SuspendreCompactage();
  TGardePosition garde(Unite());
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) {
    if (!AllerAuCours(liste.Valeur(i))) continue;
    // Worked out once on the uncut course: after the first split its links no longer show the
    // whole picture.
    const TypeDomaineHebdomadaire coupes = SemainesDeCoupeCoursCourant(avecSalles);
    // Goes from the last cut to the first: with cuts at 6 and 11, the split on 11 to 52 comes
    // before the one on 6 to 52, so each leaves the earlier weeks for the next.
    for (int n = 52; n >= 1; --n) {
      if (!coupes.Contient(n)) continue;
      // After a split the current course may no longer hold week n. The piece that does is then
      // found through the identifier they share.
      if (!F::Cours().DomainePotentiel.Contient(n) &&
          !F::AllerAuCoursDeMemeIdentifiantAvecSemaine(n))
        continue;
      if (ServicesFormes.ScinderCoursCourant)
        ServicesFormes.ScinderCoursCourant(TypeDomaineHebdomadaire::Intervalle(n, 52));
    }
  }
}

void DetacherSemainesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool sansSalles,
                                  bool& fait) {
  // Set first, so that each early return reports that nothing was detached.
  fait = false;
  const std::uint32_t x = Unite().NumeroCourant();
  if (x == 0) return;
  // Copied because the record's place in the buffer is taken by the new course, while the old
  // weeks and state are still needed at the end.
  const TCours k = F::Cours();
  if (k.StatutCours != Enseignement || k.Parente != CoursSimple) return;
  if ((k.DomainePotentiel * semaines).Vide()) return;
  // The weeks asked for are widened to whole periods of the calendar, then cut back to the
  // course's own weeks. More weeks than requested can therefore be detached.
  const TypeDomaineHebdomadaire s =
      WinPeriode::PeriodesEntieres(k.DomainePotentiel * semaines, k.Calendrier) *
      k.DomainePotentiel;
  // From here on every path has to reach the resumption at the end, so no return may be added in
  // between.
  WinCompactageCours::SuspendreCompactage();
  const std::uint32_t copie = WinAffDomaine::CopierCoursCourantSurSemaines(s);
  if (copie != 0 && AllerAuCours(copie)) {
    // The new course waits off the grid for the place its caller gives it.
    if (EstPlace(F::Cours().Etat))
      PlacerCoursCourant(NonPlace, F::Cours().EstExtrait, F::Annee, F::Cours().Periode,
                     PlaceNonPlace());
    if (sansSalles)
      for (const std::uint32_t l : WinRelationCoursRessource::RelationsDuCours(
               copie, WinRelationCoursRessource::Salle))
        if (WinRelationCoursRessource::Unite().AllerA(l))
          WinRelationCoursRessource::SupprimerRelationCourante(false, true);
    // The course keeps its other weeks; left with holidays alone, it goes,
    // rather than stay a course of no week.
    if (AllerAuCours(x)) {
      // Holidays are taken off only to decide whether the course still has a teachable week; they
      // aren't removed from the course.
      const TypeDomaineHebdomadaire reste =
          k.DomainePotentiel - s - WinPreference::InfosBaseCourante().SemainesFeriees;
      if (!reste.Vide()) {
        // A course's weeks outside the school year go with the split, as
        // they do when it is split on the weeks it keeps.
        WinAffDomaine::RestreindreCoursCourant(
            s + (WinDomaine::AnneeComplete - WinDomaine::SemainesAnneeScolaire()));
      } else if (WinCompactageCours::Services.RetirerCoursDeLaGrille) {
        WinCompactageCours::Services.RetirerCoursDeLaGrille(x);
      } else {
        // Without the service, the course leaves the grid before its record is deleted.
        if (EstPlace(k.Etat))
          PlacerCoursCourant(NonPlace, k.EstExtrait, F::Annee, k.Periode, PlaceNonPlace());
        SupprimerCours(x, false);
      }
    }
    // On success the new course is left current for the caller to place. No position guard is
    // used, as it would bring the old course back.
    fait = AllerAuCours(copie);
  }
  WinCompactageCours::ReprendreCompactage(false);
}

// In identifier order, courses that share one are neighbours, so comparing each with the one
// before is enough. Identifiers 7, 7 and 9 put the first two in the list. Identifier 0 is no
// identifier and matches nothing.
void CompacterCoursDIdentifiantPartage() {
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  std::uint32_t identifiantPrecedent = 0, numeroPrecedent = 0;
  Unite().Parcourir(
      IndexIdentifiant,
      [&] {
        const std::uint32_t identifiant = F::Cours().IdentifiantCours;
        if (identifiant != 0 && identifiant == identifiantPrecedent) {
          Traces::InsererTrie(numeroPrecedent, liste);
          Traces::InsererTrie(Unite().NumeroCourant(), liste);
        }
        identifiantPrecedent = identifiant;
        numeroPrecedent = Unite().NumeroCourant();
        return false;
      },
      [] { return F::Cours().StatutCours == Enseignement; });
  // Compaction runs after the walk, on a copy of the numbers, since it may change the courses the
  // walk goes through.
  WinCompactageCours::CompacterCours(
      std::vector<std::uint32_t>(liste.Elements, liste.Elements + liste.Nombre));
  Traces::LibererListe(liste);
}

// The sign of sens is the direction in which an edge moves: for a maximum, positive pushes the end
// later and negative pulls the start earlier. The result is a duration, not an extension.
std::uint32_t DureeLimiteCoursCourant(std::int32_t sens, bool maximum, bool avecIndisponibilites) {
  if (Unite().NumeroCourant() == 0) return 0;
  TGardePosition garde(Unite());
  const TCours c = F::Cours();
  if (c.StatutCours == ConseilDeClasse) return 0;
  const auto duree = static_cast<std::uint32_t>(std::max(c.Duree, 0));
  const TSemainesParType base = TSemainesParType::DeLaBase();
  if (!maximum) {
    // A parent may lose the places at its moving edge that no child takes.
    if (c.Parente != CoursPereDeFils) return 1;
    const TypeDomaineHebdomadaire w = SemainesOuvertesCoursCourant() * base.DeType(c.Periode);
    std::uint32_t resultat = duree;
    for (std::int32_t k = 0; k < c.Duree; ++k) {
      // A negative direction eats from the end, a positive one from the start. With a duration of
      // 4 and one child on places 0 and 1, the minimum is 2 from the end and 4 from the start.
      // When no child takes any place it comes down to 0.
      const std::int32_t place = sens < 0 ? c.Duree - 1 - k : k;
      if (!F::SemainesDesFilsALaPlace(place, w, 0).Vide()) break;
      --resultat;
    }
    return resultat;
  }
  // Kept at 1 or more because it divides below.
  const std::int32_t parJour =
      std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour, 1);
  // With no place in the grid nothing stops the course but the length of a day.
  if (!EstPlace(c.Etat) && c.Parente != CoursFils) return static_cast<std::uint32_t>(parJour);
  if (sens == 0) return duree;
  std::int32_t debut = c.Place, fin = c.Place + c.Duree - 1, de = 0, a = 0;
  std::uint32_t extension = 0;
  if (c.Parente == CoursFils) {
    const std::uint32_t pere = c.CoursPere;
    const std::int32_t placePere = Unite().Valeur(pere, &TCours::Place);
    const std::int32_t dureePere = Unite().Valeur(pere, &TCours::Duree);
    if (placePere >= PlaceNonPlace()) {
      // The parent is not placed: the child grows over the places its
      // teacher leaves free among the parent's other children.
      const std::uint32_t numero = Unite().NumeroCourant();
      std::uint32_t professeur = 0;
      {
        TGardePosition liens(WinRelationCoursRessource::Unite());
        if (WinRelationCoursRessource::AllerALaNiemeRessourceDuCours(
                WinRelationCoursRessource::Professeur, numero, 1, F::Annee))
          professeur = WinRelationCoursRessource::Unite().Tampon()->Ressource;
      }
      // Without a teacher there is nothing to measure the free places with, so the child keeps its
      // duration. Otherwise the parent is now current, as the walk over its children requires; the
      // child's values come from the copy c.
      if (professeur == 0 || !AllerAuCours(pere)) return duree;
      const TypeDomaineHebdomadaire w =
          SemainesOuvertesCoursCourant() * base.DeType(F::Cours().Periode);
      const TypeDomaineHebdomadaire semainesFils = base.DeType(c.Periode);
      // Each place next to the child is accepted while no sibling with the same teacher takes it
      // in the weeks of the child's kind. The parent's bounds, 0 and its duration, end the search.
      if (sens > 0) {
        for (std::int32_t p = c.Place + c.Duree; p < dureePere; ++p, ++extension)
          if (!(F::SemainesDesFilsALaPlace(p, w, professeur) * semainesFils).Vide()) break;
      } else {
        for (std::int32_t p = c.Place - 1; p >= 0; --p, ++extension)
          if (!(F::SemainesDesFilsALaPlace(p, w, professeur) * semainesFils).Vide()) break;
      }
      return duree + extension;
    }
    // The child's places become absolute, as the resource counts need. A child at 1 in a parent at
    // 40 starts at 41.
    debut += placePere;
    fin += placePere;
    extension = static_cast<std::uint32_t>(std::max(dureePere, 0));
    if (sens > 0) {
      de = fin + 1;
      // A child already touching the edge of its parent can't grow that way.
      if (de >= placePere + dureePere) return duree;
      a = placePere + dureePere - 1;
    } else {
      if (debut == placePere) return duree;
      de = debut - 1;
      a = placePere;
    }
  } else {
    extension = static_cast<std::uint32_t>(parJour);
    // Growth stays within the day. With 20 places a day, a course on 45 to 47 is examined from 48
    // to 59 forwards and from 44 down to 40 backwards. One that already touches the day's edge
    // keeps its duration.
    if (sens > 0) {
      de = fin + 1;
      if (de % parJour == 0) return duree;
      a = (de / parJour + 1) * parJour - 1;
    } else {
      if (debut % parJour == 0) return duree;
      de = debut - 1;
      a = debut / parJour * parJour;
    }
  }
  return duree + F::ExtensionDesRessources(de, a, extension, avecIndisponibilites);
}

// The entry for callers that place one course. The reshaping routines call Formes::Placer directly
// and so don't give this signal for each course they unplace.
void PlacerCoursCourant(std::uint8_t etat, bool extrait, const TypeDomaineHebdomadaire& semaines,
                        std::uint8_t periode, std::int32_t place) {
  Formes::Placer(etat, extrait, semaines, periode, place);
  // A course placed, moved or unplaced changes the timetable the marks
  // product's automated export follows.
  UniteTable::SignalerModificationExport(0);
}

namespace {

// The reshaping of courses (school-year changes, cuts where resources
// change) splits and compacts them through the domains' units; the
// compaction resumed after a reshaping waits for the next compaction.
TServicesFormes ServicesFormesParDefaut() {
  // Services not set here stay empty, which is why the code tests each of them before calling it.
  TServicesFormes s;
  s.SuspendreCompactage = &WinCompactageCours::SuspendreCompactage;
  // Drops its argument: whatever the caller passes, resuming doesn't start a compaction.
  s.ReprendreCompactage = [](bool) { WinCompactageCours::ReprendreCompactage(false); };
  s.ScinderCoursCourant = &WinAffDomaine::ScinderCoursCourantEnPeriodesEntieres;
  return s;
}

}  // namespace

void InitialiserFormes() {
  Crochets::Declarer("WinCours::ServicesFormes", "zem_model", ServicesFormes,
                     {
                         ZEM_CROCHET_PAR_DEFAUT(TServicesFormes, PlacerCoursCourant),
                         ZEM_CROCHET(TServicesFormes, RetirerCoursDeLaGrille, "WinAffCours"),
                         ZEM_CROCHET(TServicesFormes, PeutPlacerCours, "WinAffCoursModification"),
                         ZEM_CROCHET(TServicesFormes, RetirerPrecisionsRelation, "WinPreci"),
                         ZEM_CROCHET(TServicesFormes, MarquerRessourcesDuCours, "WinMAJRessource"),
                         ZEM_CROCHET(TServicesFormes, AjouterCoursAReclasser, "ReevaluationDeLaBase"),
                         ZEM_CROCHET(TServicesFormes, AjouterCoursDesRessourcesLieesAReclasser,
                                     "ReevaluationDeLaBase"),
                         ZEM_CROCHET(TServicesFormes, ApresAdaptation, "ReevaluationDeLaBase"),
                         ZEM_CROCHET(TServicesFormes, InvaliderDureesCours, "WinAffCours"),
                         ZEM_CROCHET_PAR_DEFAUT(TServicesFormes, SuspendreCompactage),
                         ZEM_CROCHET_PAR_DEFAUT(TServicesFormes, ReprendreCompactage),
                         ZEM_CROCHET_PAR_DEFAUT(TServicesFormes, ScinderCoursCourant),
                         ZEM_CROCHET_PROVISOIRE(TServicesFormes, SemainesDesFilsALaPlace),
                     },
                     &ServicesFormesParDefaut);
  // Puts the defaults in place at start-up, so suspending, resuming and splitting work without any
  // other unit having filled them in.
  ServicesFormes = ServicesFormesParDefaut();
  // The periods unit reaches the courses through this pointer, which FinaliserFormes clears again.
  WinPeriode::ServicesCours.RetirerCalendriersDesCours = &Formes::RetirerCalendriersDesCours;
}

void FinaliserFormes() {
  // Back to the defaults, which also drops whatever other units had plugged in.
  ServicesFormes = ServicesFormesParDefaut();
  WinPeriode::ServicesCours.RetirerCalendriersDesCours = {};
}

}  // namespace zem::WinCours

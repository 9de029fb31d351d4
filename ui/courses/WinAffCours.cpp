/*
 * Holds the logic shared by the course commands: it fills and trims the selection, judges which
 * courses the displayed period lets a command change, counts courses by criteria, and takes
 * courses off the grid. Lists of course numbers are the common currency; most functions read each
 * record through Lire and pass over a number that cannot be read. Others rely on the unit's
 * current record, so they move to the course first and guard the position. The displayed period
 * and its weeks are read from WinDomaine at each call. Initialiser plugs several of these
 * functions into services through which other modules call them.
 */
#include "ui/courses/WinAffCours.h"

#include <algorithm>
#include <string>
#include <vector>

#include "exchange/text/WinExpor.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinCalendrier.h"
#include "store/Xi.h"
#include "ui/grids/WinGrill.h"

namespace zem::WinAffCours {

namespace {

namespace C = WinCours;

const Traduction::TTexte TextesWinAffCours[] = {
    {"WinAffCoursCoursNonTraites", "Certains cours n'ont pas été traités :"},
    {"WinAffCoursCoursDuCalendrier", "cours du calendrier "},
    {"WinAffCoursCoursSeancesPeriodesCloturees",
     "cours n'a des séances que dans des périodes clôturées"},
    {"WinAffCoursCoursOntSeancesPeriodesCloturees",
     "cours n'ont des séances que dans des périodes clôturées"},
};

// The councils' work group selects nothing in the lists.
constexpr std::uint8_t GroupeConseils = 7;
// Same value as GroupeConseils but another meaning: this one designates a list in WinAffichage,
// the other is compared with the current work group.
constexpr std::uint8_t GenreListeCours = 7;

bool Lire(std::uint32_t numero, TCours& k) { return C::Unite().CopierArticle(numero, &k); }

// The result is always 0, 1 or 2, and indexes the per-calendar arrays of WinDomaine. No calendar,
// an unreadable one or a rank above 2 all fall back to 0.
std::uint32_t Rang(const TCours& k) {
  TCalendrier cal{};
  if (k.Calendrier == 0 || !WinCalendrier::Unite().CopierArticle(k.Calendrier, &cal)) return 0;
  return cal.Rang <= 2 ? cal.Rang : 0;
}

const TypeDomaineHebdomadaire& Cloturees(const TCours& k) {
  return WinDomaine::SemainesCloturees[Rang(k)];
}

bool EstPlace(std::uint8_t etat) { return C::EstPlace(etat); }

// The current course is out of the displayed period (a base without
// periods displays none: nothing is out of it).
bool HorsPeriodeCourant() {
  return WinDomaine::PeriodeSelectionnee != 0 && C::CoursHorsPeriodeSelectionnee();
}

}  // namespace

// ---- The selection

TListeCours CopierSelectionCours() {
  // The selection counts from 1, the returned vector from 0. Being a copy, the vector can be
  // walked while courses leave the selection.
  const TSelectionCours& s = WinRubri::SelectionCourante();
  TListeCours r;
  r.reserve(s.Cours.Nombre);
  for (std::uint32_t i = 1; i <= s.Cours.Nombre; ++i) r.push_back(s.Cours.Valeur(i));
  return r;
}

// Replaces the list's selection and, when a summary is given, rebuilds that summary from the same
// courses. A null selection limits the work to the list, apart from the occupancy of the current
// selection, which is left alone too.
void SelectionnerCours(const TListeCours& liste, TSelectionCours* selection) {
  auto& u = C::Unite();
  // Sorted for the binary_search below, and without duplicates so that a course given twice enters
  // the summary once.
  TListeCours tries = liste;
  std::sort(tries.begin(), tries.end());
  tries.erase(std::unique(tries.begin(), tries.end()), tries.end());
  WinAffichage::ViderSelectionListe(GenreListeCours);
  if (selection) WinRubri::ReinitialiserSelection(*selection);
  TypeInfosListe& infos = WinAffichage::InfosListe(GenreListeCours);
  if (u.Handle()) {
    TGardePosition garde(u);
    const WinAffichage::TEtatAffichages& a = WinAffichage::EtatAffichages;
    const std::uint8_t genre = WinAffichage::GenreListeCourante();
    const bool listeRessources = genre == 2 || genre == 3 || genre == 5 || genre == 6;
    // In these displays a course may be chosen although the list does not show it. It then joins
    // Extraction and the summary, but not the list's highlighted rows, which take visible courses
    // only.
    const bool toutes = a.GrilleZoom || a.Planning || (a.CoursRessource && listeRessources);
    for (const std::uint32_t c : tries) {
      TCours k{};
      if (!Lire(c, k)) continue;
      if (WinAffichage::GroupeDeTravailCourant == GroupeConseils) continue;
      const bool visible = k.EstExtrait && k.DansDomaine;
      if (!toutes && !visible) continue;
      if (visible) Traces::InsererTrie(c, infos.Selection);
      Traces::InsererTrie(c, infos.Extraction);
      if (!selection) continue;
      // A child whose father is also in the list stays out of the summary. With 10 the father of
      // 11 and both given, both can be highlighted but only 10 is added.
      if (k.Parente == C::CoursFils && std::binary_search(tries.begin(), tries.end(), k.CoursPere))
        continue;
      WinRubri::AjouterCoursASelection(c, false, *selection, DomaineAffichage());
    }
  }
  if (selection) {
    // A separate summary gets its own occupancy computed, then the program-wide one is computed in
    // either case.
    if (selection != &WinRubri::SelectionCourante()) WinRubri::CalculerOccupationsSelection(*selection);
    WinRubri::CalculerOccupationsSelection(WinRubri::SelectionCourante());
  }
  // Null when no list is attached. The local copy keeps the list alive during the call.
  if (const std::shared_ptr<IAffichageListe> l = infos.Liste) l->AppliquerSelection(infos.Selection);
  // The course sheet shows the program-wide summary.
  if (selection == &WinRubri::SelectionCourante()) WinRubri::SignalerFicheCours(*selection, true);
}

void SelectionnerCours(const TListeCours& liste) {
  SelectionnerCours(liste, &WinRubri::SelectionCourante());
}

// Returns true when the list grew. On the two early exits the list is left as it was; otherwise it
// comes back sorted by number, no longer in the caller's order.
bool CompleterFamillesSelection(TListeCours& liste) {
  if (liste.empty() || !CoursFilsAffiches) return false;
  auto& u = C::Unite();
  if (!u.Handle()) return false;
  TGardePosition garde(u);
  // The rows in the order of the list: the fathers bring their children,
  // and all the children of a father bring it.
  TListeCours r = liste;
  const std::size_t avant = r.size();
  bool perAjoute = false;
  std::sort(r.begin(), r.end());
  // Inserts at the sorted place, which keeps r fit for the next lower_bound, and tells whether the
  // course was new.
  const auto ajouter = [&r](std::uint32_t c) {
    const auto it = std::lower_bound(r.begin(), r.end(), c);
    if (it == r.end() || *it != c) {
      r.insert(it, c);
      return true;
    }
    return false;
  };
  // The loop reads this copy because inserting into r would invalidate its iterators. It also
  // means that families are judged on the courses received, not on those added along the way.
  const TListeCours lus = r;
  std::vector<std::uint32_t> fils;
  for (const std::uint32_t c : lus) {
    TCours k{};
    if (!Lire(c, k)) continue;
    if (k.Parente == C::CoursPereDeFils) {
      C::ParcourirCoursFilsParIndex(c, [&] {
        ajouter(u.NumeroCourant());
        return false;
      });
    } else if (k.Parente == C::CoursFils) {
      // Every child of the father in the list: the father joins it.
      bool tous = true;
      std::int32_t n = 0;
      C::ParcourirCoursFilsParIndex(k.CoursPere, [&] {
        ++n;
        if (!std::binary_search(lus.begin(), lus.end(), u.NumeroCourant())) tous = false;
        return !tous;
      });
      // The test on n keeps a walk that met no child from passing as a complete family.
      if (tous && n > 0 && ajouter(k.CoursPere)) perAjoute = true;
    }
  }
  const bool change = perAjoute || r.size() != avant;
  liste = std::move(r);
  return change;
}

bool SelectionnerCoursEtFamille(TListeCours& liste, TSelectionCours* selection) {
  const bool change = CompleterFamillesSelection(liste);
  SelectionnerCours(liste, selection);
  return change;
}

// Takes the teaching courses that are extracted and in the domain, children excepted. The numbers
// are gathered first and selected once the walk is over, because SelectionnerCours reads the same
// unit.
void ToutSelectionner() {
  TListeCours tous;
  auto& u = C::Unite();
  if (u.Handle()) {
    TGardePosition garde(u);
    u.Parcourir(0, [&] {
      TCours k{};
      const std::uint32_t c = u.NumeroCourant();
      if (Lire(c, k) && k.StatutCours == C::Enseignement && k.Parente != C::CoursFils &&
          k.EstExtrait && k.DansDomaine)
        tous.push_back(c);
      return false;
    });
  }
  SelectionDepuisGrille = false;
  SelectionnerCours(tous);
}

void RetirerCoursNonPlacesSelection(bool garderExtraits, TSelectionCours& selection) {
  TListeCours cours;
  // The numbers are copied before any removal, since each removal changes the collection being
  // counted.
  for (std::uint32_t i = 1; i <= selection.Cours.Nombre; ++i) cours.push_back(selection.Cours.Valeur(i));
  for (const std::uint32_t c : cours) {
    TCours k{};
    if (!Lire(c, k) || EstPlace(k.Etat)) continue;
    if (garderExtraits && k.EstExtrait) continue;
    WinRubri::RetirerCoursDeSelection(c, false, selection, DomaineAffichage());
  }
  // The occupancy is computed again here only when a single course remains.
  if (selection.Cours.Nombre == 1) WinRubri::CalculerOccupationsSelection(selection);
}

// The counterpart for placed courses, returning how many were removed. Without avecNonExtraits,
// placed courses outside the extraction stay selected.
std::int32_t RetirerCoursPlacesSelection(TSelectionCours& selection, bool avecNonExtraits) {
  TListeCours cours;
  for (std::uint32_t i = 1; i <= selection.Cours.Nombre; ++i) cours.push_back(selection.Cours.Valeur(i));
  std::int32_t n = 0;
  for (const std::uint32_t c : cours) {
    TCours k{};
    if (!Lire(c, k) || !EstPlace(k.Etat)) continue;
    if (!avecNonExtraits && !k.EstExtrait) continue;
    WinRubri::RetirerCoursDeSelection(c, false, selection, DomaineAffichage());
    ++n;
  }
  if (selection.Cours.Nombre == 1) WinRubri::CalculerOccupationsSelection(selection);
  return n;
}

// ---- The period scope

const TypeDomaineHebdomadaire& DomaineAffichage() { return WinDomaine::SemainesSelectionnees; }
std::uint32_t PeriodeAffichee() { return WinDomaine::PeriodeSelectionnee; }
bool AnneeComplete() { return DomaineAffichage() == WinDomaine::AnneeComplete; }

// The weeks the periods of a calendar cover (the whole year for none).
TypeDomaineHebdomadaire SemainesDesPeriodes(std::uint32_t calendrier) {
  if (calendrier == 0) return WinDomaine::AnneeComplete;
  TypeDomaineHebdomadaire semaines;
  WinPeriode::ParcourirPeriodesDuCalendrier(
      calendrier,
      [&] {
        // Adds the period's weeks to the union. A calendar without periods therefore yields an
        // empty set, unlike calendar 0, which yields the whole year.
        semaines += WinPeriode::Unite().Tampon()->DomainePeriode;
        return false;
      },
      false, true);
  return semaines;
}

// Computes a calendar's facts at the first request and reuses them for the later ones. They depend
// on the selected period, so an instance must not outlive a change of period;
// CoursCourantFigeDansPeriode builds a new one at each call.
const TCalendrierCours& TCalendriersCours::De(std::uint32_t calendrier) {
  for (const TCalendrierCours& c : calendriers_)
    if (c.Calendrier == calendrier) return c;
  TCalendrierCours c;
  c.Calendrier = calendrier;
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  // Having no selected period, or no calendar, counts as being inside.
  c.PeriodeDedans =
      periode == 0 || calendrier == 0 || WinPeriode::PeriodeDansCalendrier(periode, calendrier);
  const std::uint32_t rang = calendrier == 0 ? 0 : WinCalendrier::RangCalendrier(calendrier);
  // A rank beyond the array falls back to entry 0.
  c.Cloturees =
      WinDomaine::SemainesCloturees[rang < WinDomaine::SemainesCloturees.size() ? rang : 0];
  c.Periodes = SemainesDesPeriodes(calendrier);
  calendriers_.push_back(c);
  return calendriers_.back();
}

namespace {

// A course (not a child) frozen for the selected period.
bool EstFige(const TCours& cours, TCalendriersCours& calendriers, bool cloturee) {
  // A closed period freezes everything. Otherwise a course is frozen when it has no possible week
  // in the selection, or when it is placed and one of its weeks is both selected and closed. With
  // weeks 10 to 14 selected and 1 to 11 closed, a course placed on weeks 11 to 20 is frozen by
  // week 11; not placed, it would stay free.
  if (cloturee) return true;
  const TCalendrierCours& c = calendriers.De(cours.Calendrier);
  const TypeDomaineHebdomadaire& semaines = WinDomaine::SemainesSelectionnees;
  if (!c.PeriodeDedans || (semaines * cours.DomainePotentiel).Vide()) return true;
  return C::EstPlace(cours.Etat) && !(cours.DomaineCours * semaines * c.Cloturees).Vide();
}

}  // namespace

// A family is frozen as a whole: a child gets its father's answer, and a father is frozen as soon
// as it or one of its children is.
bool EstCoursFige(std::uint32_t numero, const TCours& cours, TCalendriersCours& calendriers,
                  bool cloturee) {
  auto& unite = C::Unite();
  if (cours.Parente == C::CoursFils) {
    TCours pere;
    // The test on pere.CoursPere stops two records that name each other as father from calling one
    // another without end. In that case, or when the father cannot be read, the child is judged
    // alone.
    return unite.CopierArticle(cours.CoursPere, &pere) && pere.CoursPere != numero
               ? EstCoursFige(cours.CoursPere, pere, calendriers, cloturee)
               : EstFige(cours, calendriers, cloturee);
  }
  if (EstFige(cours, calendriers, cloturee)) return true;
  if (cours.Parente != C::CoursPereDeFils) return false;
  TGardePosition garde(unite);
  // The children go through EstFige, not EstCoursFige, which would climb back to this father and
  // recurse forever. The walk ends at the first frozen child.
  return C::ParcourirCoursFilsParIndex(
      numero, [&] { return EstFige(*unite.Tampon(), calendriers, cloturee); });
}

bool CoursCourantFigeDansPeriode() {
  auto& u = C::Unite();
  const std::uint32_t numero = u.NumeroCourant();
  TCours cours;
  if (numero == 0 || !u.CopierArticle(numero, &cours)) return false;
  TCalendriersCours calendriers;
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  return EstCoursFige(numero, cours, calendriers,
                      periode != 0 && WinPeriode::EstPeriodeCloturee(periode));
}

bool SelectionHorsPeriodeAffichee() {
  auto& u = C::Unite();
  TGardePosition garde(u);
  for (const std::uint32_t c : CopierSelectionCours())
    if (u.AllerA(c) && !HorsPeriodeCourant()) return false;
  return true;
}

bool SelectionEntierementCloturee() {
  const TListeCours s = CopierSelectionCours();
  // Needed because TousLesCours is true for an empty list.
  if (s.empty()) return false;
  return TousLesCours(s, [](const TCours& k) {
    return (WinDomaine::SemainesDeLAnnee - Cloturees(k)).Vide();
  });
}

// Keeps in the list the courses that the displayed period allows and returns a text on the others,
// empty if none was refused. Of three courses, one outside the period's calendar (n1) and one
// outside the period (n2), the list keeps the third and the text has one line for each refusal.
std::string RetirerCoursNonTraitables(TListeCours& liste) {
  auto& u = C::Unite();
  TGardePosition garde(u);
  std::int32_t n1 = 0, n2 = 0;
  std::string calendrier;
  const std::uint32_t periode = PeriodeAffichee();
  // With no period displayed, nothing is refused and the list is left whole.
  if (periode == 0) return {};
  TListeCours garde2;
  for (const std::uint32_t c : liste) {
    if (!u.AllerA(c)) continue;
    if (C::PeriodeDansCalendrierCoursCourant(periode)) {
      if (HorsPeriodeCourant()) {
        ++n2;
        continue;
      }
      garde2.push_back(c);
    } else {
      ++n1;
      TCours k{};
      TCalendrier cal{};
      if (Lire(c, k) && WinCalendrier::Unite().CopierArticle(k.Calendrier, &cal))
        calendrier = cal.Libelle.str();
      else
        calendrier.clear();
    }
  }
  liste = std::move(garde2);
  std::string texte;
  if (n1 + n2 > 0) texte = "\r\n\r\n" + Traduction::Traduire("WinAffCoursCoursNonTraites");
  if (n1 > 0)
    texte += "\r\n ( " + std::to_string(n1) + " " +
             Traduction::Traduire("WinAffCoursCoursDuCalendrier") + calendrier + " )";
  if (n2 > 0)
    texte += "\r\n ( " + std::to_string(n2) + " " +
             Traduction::Traduire(n2 == 1 ? "WinAffCoursCoursSeancesPeriodesCloturees"
                                          : "WinAffCoursCoursOntSeancesPeriodesCloturees") +
             " )";
  return texte;
}

// Removes the courses read as not Fractionnable; a number that cannot be read stays in the list.
void GarderCoursVariables(TListeCours& liste) {
  std::erase_if(liste, [](std::uint32_t c) {
    TCours k{};
    return Lire(c, k) && !k.Fractionnable;
  });
}

// Unreadable courses are ignored, and an empty list gives true. Callers for which an empty list
// means no must test it themselves.
bool TousLesCours(const TListeCours& liste, const std::function<bool(const TCours&)>& test) {
  for (const std::uint32_t c : liste) {
    TCours k{};
    if (Lire(c, k) && !test(k)) return false;
  }
  return true;
}

std::int32_t NombreCours(const TListeCours& liste, const std::function<bool(const TCours&)>& test) {
  std::int32_t n = 0;
  for (const std::uint32_t c : liste) {
    TCours k{};
    if (Lire(c, k) && test(k)) ++n;
  }
  return n;
}

bool CalendriersSurAnneeComplete(const TListeCours& liste) {
  return TousLesCours(liste, [](const TCours& k) {
    return WinDomaine::DomainesCourants[Rang(k)] == WinDomaine::AnneeComplete;
  });
}

// An intersection is enough here, whereas CoursDansPeriodeAffichee wants every week inside. A
// course possible on weeks 1 to 10, with 8 to 20 displayed, passes this test through weeks 8 to 10
// and fails the other because of weeks 1 to 7.
bool CoursRencontrentPeriodeAffichee(const TListeCours& liste) {
  return TousLesCours(liste,
                      [](const TCours& k) { return !(k.DomainePotentiel * DomaineAffichage()).Vide(); });
}

bool CoursDansPeriodeAffichee(const TListeCours& liste) {
  return TousLesCours(liste,
                      [](const TCours& k) { return (k.DomainePotentiel - DomaineAffichage()).Vide(); });
}

std::int32_t NombreCoursFixes(const TListeCours& liste) {
  return NombreCours(liste, [](const TCours& k) { return !k.Fractionnable; });
}

std::int32_t NombreCoursPlaces(const TListeCours& liste) {
  return NombreCours(liste, [](const TCours& k) { return EstPlace(k.Etat); });
}

std::int32_t NombreCoursAvecSemainesCloturees(const TListeCours& liste) {
  // The closed weeks are those of each course's own calendar, so two courses with the same weeks
  // can count differently.
  return NombreCours(liste,
                     [](const TCours& k) { return !(k.DomainePotentiel * Cloturees(k)).Vide(); });
}

std::int32_t NombreCoursVerrouillesToujoursPlaces(const TListeCours& liste) {
  return NombreCours(liste, [](const TCours& k) { return k.Etat == C::ToujoursPose; });
}

std::int32_t NombreCoursVerrouillesAMemePlace(const TListeCours& liste) {
  return NombreCours(liste, [](const TCours& k) { return k.Etat == C::Impose; });
}

namespace {
std::int32_t Scindables(const TListeCours& liste, const TypeDomaineHebdomadaire& semaines,
                        bool fixesSeulement) {
  auto& u = C::Unite();
  TGardePosition garde(u);
  std::int32_t n = 0;
  for (const std::uint32_t c : liste) {
    TCours k{};
    // AllerA is needed besides Lire: the two calls that follow work on the current course, not on
    // the copy k.
    if (!Lire(c, k) || (fixesSeulement && k.Fractionnable) || !u.AllerA(c)) continue;
    const TypeDomaineHebdomadaire w = C::SemainesPeriodesCoursCourant(semaines, false, true);
    if (WinAffDomaine::EstCoursCourantScindable(w)) ++n;
  }
  return n;
}
}  // namespace

std::int32_t NombreCoursFixesScindables(const TListeCours& liste,
                                        const TypeDomaineHebdomadaire& semaines) {
  return Scindables(liste, semaines, true);
}

std::int32_t NombreCoursScindables(const TListeCours& liste,
                                   const TypeDomaineHebdomadaire& semaines) {
  return Scindables(liste, semaines, false);
}

// Only closed periods are returned, sorted by number and without duplicates. The calendars are
// reduced to distinct ones first, so that each is walked once however many courses share it.
std::vector<std::uint32_t> PeriodesDesCours(const TListeCours& liste) {
  std::vector<std::uint32_t> calendriers;
  for (const std::uint32_t c : liste) {
    TCours k{};
    if (Lire(c, k)) calendriers.push_back(k.Calendrier);
  }
  std::sort(calendriers.begin(), calendriers.end());
  calendriers.erase(std::unique(calendriers.begin(), calendriers.end()), calendriers.end());
  std::vector<std::uint32_t> periodes;
  auto& p = WinPeriode::Unite();
  for (const std::uint32_t cal : calendriers)
    WinPeriode::ParcourirPeriodesDuCalendrier(
        cal,
        [&] {
          if (WinPeriode::EstClotureePeriodeCourante()) periodes.push_back(p.NumeroCourant());
          return false;
        },
        false, true);
  std::sort(periodes.begin(), periodes.end());
  periodes.erase(std::unique(periodes.begin(), periodes.end()), periodes.end());
  return periodes;
}

std::string LibellePeriodesDesCours(const TListeCours& liste) {
  std::string texte;
  for (const std::uint32_t p : PeriodesDesCours(liste)) {
    if (!texte.empty()) texte += ", ";
    texte += WinPeriode::LibellePeriode(p);
  }
  return texte;
}

std::int64_t DureeDesCours(bool extraits) {
  auto& u = C::Unite();
  if (!u.Handle()) return 0;
  const auto vue = u.Vue();
  std::int64_t total = 0;
  // Goes through a view of the unit with its own cursor, so the current course does not move.
  // Child courses are left out of the sum, and a null record is skipped.
  for (auto k = vue.Curseur(0); k.Suivant();) {
    const TCours* c = vue.Si(k.Numero());
    if (c && c->StatutCours == C::Enseignement && c->Parente != C::CoursFils && c->DansDomaine &&
        (!extraits || c->EstExtrait))
      total += c->Duree;
  }
  return total;
}

// Stamps the date on the current course, then on its last-modification records for absences. With
// no current course nothing is written.
void DaterCoursCourant(TDateTime date) {
  auto& u = C::Unite();
  const std::uint32_t cours = u.NumeroCourant();
  if (cours == 0) return;
  u.Tampon()->DerniereModif = date;
  Xi::Modifier(u.Handle());
  namespace D = WinDerniereModifAbsenceCours;
  if (D::Unite().Handle()) {
    // The numbers are collected before any record is changed, so that the walk does not run over
    // records being rewritten under it.
    std::vector<std::uint32_t> modifs;
    {
      TGardePosition garde(D::Unite());
      D::ParcourirDernieresModifsAbsenceDuCours(cours, [&] {
        modifs.push_back(D::Unite().NumeroCourant());
        return false;
      });
    }
    TGardePosition garde(D::Unite());
    for (const std::uint32_t m : modifs)
      if (D::Unite().AllerA(m)) D::ModifierDateModifDerniereModifAbsenceCoursCourante(date);
  }
  // Makes the course current again for the caller.
  C::AllerAuCours(cours);
}

void RetirerCoursDeLaGrille() {
  auto& u = C::Unite();
  const std::uint32_t cours = u.NumeroCourant();
  // Class councils are left where they are.
  if (cours == 0 || u.Tampon()->StatutCours == C::ConseilDeClasse) return;
  // The grids and the selection are updated while the course still has its place; the loop below
  // then takes that place away.
  WinGrill::ActualiserCoursDansGrilles(cours, false);
  WinRubri::RetirerCoursDeSelection(cours, true, WinRubri::SelectionCourante(),
                                    DomaineAffichage());
  // Its children first, each to the not-placed place, then the course.
  const auto deplacer = [&u](std::uint32_t c) {
    if (!C::AllerAuCours(c)) return;
    // A copy, because placing the course changes the buffer from which EstExtrait and Periode are
    // taken.
    const TCours k = *u.Tampon();
    if (!C::EstPlace(k.Etat)) return;
    C::PlacerCoursCourant(C::NonPlace, k.EstExtrait, WinDomaine::AnneeComplete, k.Periode,
                          C::PlaceNonPlace());
  };
  for (const std::uint32_t fils : WinRelationCours::CoursFils(cours)) deplacer(fils);
  deplacer(cours);
  // Moving the children changed the current record, and RetirerEtSupprimerCours as well as outside
  // callers started from this course.
  C::AllerAuCours(cours);
}

// The course leaves the grid first, then the children are deleted before their father, whose
// number is needed to find them. Compaction is suspended meanwhile, and its resumption stands
// outside the test so that it also happens when the course is not found.
void RetirerEtSupprimerCours(std::uint32_t cours) {
  WinCompactageCours::SuspendreCompactage();
  if (C::AllerAuCours(cours)) {
    RetirerCoursDeLaGrille();
    for (const std::uint32_t fils : WinRelationCours::CoursFils(cours)) C::SupprimerCours(fils, false);
    C::SupprimerCours(cours, false);
  }
  WinCompactageCours::ReprendreCompactage(false);
}

// Fills the services through which the model, the export and the grids reach these functions
// without depending on this module.
void Initialiser() {
  Traduction::AjouterTextes(TextesWinAffCours);
  WinDerniereModifAbsenceCours::Services.DaterCoursCourant = &DaterCoursCourant;
  C::ServicesFormes.RetirerCoursDeLaGrille = &RetirerCoursDeLaGrille;
  C::ServicesFormes.InvaliderDureesCours = &WinAffichage::TCalculDureesCours::Invalider;
  // This service has the same name as the one of ServicesFormes above but does more: compaction
  // gets the function that also deletes the course.
  WinCompactageCours::Services.RetirerCoursDeLaGrille = &RetirerEtSupprimerCours;
  WinAffichage::TCalculDureesCours::DefinirCalcul(&DureeDesCours);
  // The export of the courses takes the child courses as the list shows them.
  WinExpor::Services.CoursFilsAffiches = [] { return CoursFilsAffiches; };
  // The grids' windows (a swap ended, a course placed by moving others)
  // hand their courses to the list: selected there, the list shown again
  // keeping that selection, the current display redrawn at the next turn.
  WinGrill::Services.SelectionnerCoursDansListe = [](const TListeCours& cours) {
    SelectionnerCours(cours);
    WinAffichage::EcranAActualiser = true;
    WinAffichage::MenusAActualiser = true;
    WinAffichage::ActualiserAffichage(true, 1, 0, 0);
  };
}

void Finaliser() {
  WinDerniereModifAbsenceCours::Services.DaterCoursCourant = {};
  C::ServicesFormes.RetirerCoursDeLaGrille = {};
  C::ServicesFormes.InvaliderDureesCours = {};
  WinCompactageCours::Services.RetirerCoursDeLaGrille = {};
}

}  // namespace zem::WinAffCours

/*
 * Works out where absences fall in the school year and what they do to courses. Three numberings
 * meet here: the absence place counts every slot from the first day of the year, the week place
 * counts within seven days, and the grid place skips the closed weekdays; the conversions pass
 * through the week place. The state functions read the decision of the absence covering a place,
 * and the checking functions reset a decision that the teacher's courses no longer justify. Much
 * of this works on the current record of a unit, so position guards surround the moves.
 * Initialiser hands these routines to other modules as services.
 */
#include "features/absences/WinAbsen.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "calendar/WinParametreEtablissementAnneeScolaire.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"
#include "ui/grids/InfosBlocs.h"

namespace zem {

namespace {

namespace A = WinAbsence;
using namespace EtatAbsence;

// Read again at each use, so a change to the year's dates, the open days or the places per day is
// taken into account at once; nothing here keeps a copy.
const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// The key must match the one ActualiserAbsences translates, and the table is registered by
// Initialiser.
const Traduction::TTexte Textes[] = {
    {"WinAbsenPatienter", "Mise à jour des absences..."},
};

// The teachers linked to a course during one week, in increasing order.
std::vector<std::uint32_t> ProfesseursDuCoursEnSemaine(std::uint32_t cours, int semaine) {
  // A week outside 1 to 52 gives an empty list. Returning false keeps the walk going to the last
  // link; sorting first is what lets unique remove a teacher linked more than once, since it only
  // drops neighbours that are equal.
  std::vector<std::uint32_t> profs;
  if (semaine < 1 || semaine > 52) return profs;
  TypeDomaineHebdomadaire w{};
  w.Inclure(semaine);
  TGardePosition garde(WinProfesseur::Unite());
  WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
      cours, 0,
      [&](TInfosRessourceParcourue& infos) {
        profs.push_back(infos.Numero);
        return false;
      },
      nullptr, false, false, false, w);
  std::sort(profs.begin(), profs.end());
  profs.erase(std::unique(profs.begin(), profs.end()), profs.end());
  return profs;
}

}  // namespace

// ---- The state of a co-taught course at one place

TEtatAbsenceCoursCoEnseignementPlace::TEtatAbsenceCoursCoEnseignementPlace(std::uint32_t cours,
                                                                           std::int32_t place)
    : Cours(cours) {
  ChangerPlace(place);
}

// Everything is cleared before the test, so a zero course or one that is not co-taught leaves
// Nombre at 0 and reads as Present in EtatCours. Teachers beyond the capacity of Entrees are left
// out.
void TEtatAbsenceCoursCoEnseignementPlace::ChangerPlace(std::int32_t place) {
  Place = place;
  Nombre = 0;
  Entrees = {};
  if (Cours == 0 || !WinCours::EstCoEnseignementCours(Cours)) return;
  // AbsenceCouvrantPlace moves the absence unit to the absence it finds, hence the guard around
  // the whole loop.
  TGardePosition garde(A::Unite());
  for (std::uint32_t p : ProfesseursDuCoursEnSemaine(Cours, WinAbsen::SemaineDePlaceAbsence(place))) {
    if (Nombre >= Entrees.size()) break;
    TEntree& e = Entrees[Nombre++];
    e.Professeur = p;
    std::int32_t decision = 0;
    if (WinAbsen::AbsenceCouvrantPlace(p, place, decision)) {
      e.Remplacant = decision;
      e.Etat = WinAbsen::EtatDeDecision(decision);
    }
  }
}

const TEtatAbsenceCoursCoEnseignementPlace::TEntree* TEtatAbsenceCoursCoEnseignementPlace::EntreeDe(
    std::uint32_t professeur) const {
  for (std::uint32_t i = 0; i < Nombre; ++i)
    if (Entrees[i].Professeur == professeur) return &Entrees[i];
  return nullptr;
}

// The first Permanence or Annule found decides for the whole course. Otherwise the entries are
// folded: all AbsentSeul gives TousAbsents, all Present gives Present, and a mixture gives
// Maintenu, which then sticks. Present with AbsentSeul gives Maintenu, and so do two Remplace,
// while a lone Remplace entry is returned unchanged.
std::uint8_t TEtatAbsenceCoursCoEnseignementPlace::EtatCours() const {
  if (Nombre == 0) return Present;
  for (std::uint32_t i = 0; i < Nombre; ++i)
    if (Entrees[i].Etat == Permanence || Entrees[i].Etat == Annule) return Entrees[i].Etat;
  std::uint8_t s = Entrees[0].Etat;
  for (std::uint32_t i = 1; i < Nombre; ++i) {
    const std::uint8_t x = Entrees[i].Etat;
    if (x == AbsentSeul && s == AbsentSeul)
      s = AbsentSeul;
    else if (x == Present && s == Present)
      s = Present;
    else
      s = Maintenu;
  }
  return s == AbsentSeul ? TousAbsents : s;
}

std::uint8_t TEtatAbsenceCoursCoEnseignementPlace::EtatAutresProfesseurs(
    std::uint32_t professeur) const {
  // The first colleague's state is taken as it is, so a single replaced colleague gives Remplace.
  // After that Annule can no longer change, Permanence yields only to Annule, and two states that
  // are not both Present or both AbsentSeul become Maintenu. Without colleagues the result is
  // Present.
  bool premier = true;
  std::uint8_t c = Present;
  for (std::uint32_t i = 0; i < Nombre; ++i) {
    if (Entrees[i].Professeur == professeur) continue;
    const std::uint8_t d = Entrees[i].Etat;
    if (premier) {
      c = d;
      premier = false;
    } else if (c == Annule) {
    } else if (d == Permanence || d == Annule) {
      c = d;
    } else if (!((d == AbsentSeul && c == AbsentSeul) || (d == Present && c == Present)) &&
               c != Permanence) {
      c = Maintenu;
    }
  }
  return c;
}

std::uint8_t TEtatAbsenceCoursCoEnseignementPlace::EtatProfesseur(std::uint32_t professeur) const {
  const TEntree* e = EntreeDe(professeur);
  const std::uint8_t a = e ? e->Etat : Present;
  const std::uint8_t c = EtatAutresProfesseurs(professeur);
  // The order of these tests sets the priorities. A cancellation on either side wins over
  // everything, and the case where all are absent must come before the plain AbsentSeul test,
  // which would otherwise report the course as Maintenu. A present teacher stays Present when
  // colleagues are merely absent.
  if (a == Annule || c == Annule) return Annule;
  if (a == AbsentSeul && c == AbsentSeul) return TousAbsents;
  if (a == Permanence || c == Permanence) return Permanence;
  if (a == AbsentSeul) return Maintenu;
  return a;
}

std::int32_t TEtatAbsenceCoursCoEnseignementPlace::RemplacementProfesseur(
    std::uint32_t professeur) const {
  // Same coding as the stored decisions (a positive substitute number, -1, -2), extended with -3
  // and -4 for the two states that exist only through the colleagues. Present gives 0.
  switch (EtatProfesseur(professeur)) {
    case TousAbsents: return -3;
    case Permanence: return -1;
    case Annule: return -2;
    case Remplace: {
      const TEntree* e = EntreeDe(professeur);
      return e ? e->Remplacant : 0;
    }
    case Maintenu: return -4;
    default: return 0;
  }
}

// Counts from 1, unlike the array; an index out of range gives 0.
std::uint32_t TEtatAbsenceCoursCoEnseignementPlace::Professeur(std::uint32_t i) const {
  return i >= 1 && i <= Nombre ? Entrees[i - 1].Professeur : 0;
}

namespace WinAbsen {

// ---- Numberings

std::int32_t PlacesParJour() { return std::max(Infos().PlacesParJour, 1); }

// Closed days are counted too, so a week always spans seven days of places.
std::int32_t PlacesParSemaine() { return 7 * PlacesParJour(); }

bool JourOuvreDIndice(int indice) {
  return indice >= 0 && indice < 7 && Infos().JoursOuvres[indice] != 0;
}

std::int32_t PlacesGrilleParSemaine() {
  int jours = 0;
  for (int i = 0; i < 7; ++i) jours += JourOuvreDIndice(i) ? 1 : 0;
  return jours * PlacesParJour();
}

// Adds back the closed days that come before the wanted open day. With 10 places per day and days
// 0, 1 and 3 open, grid place 25 is in the third open day; one closed day is passed on the way, so
// the result is 35.
std::int32_t PlaceSemaineDePlaceGrille(std::int32_t place) {
  const std::int32_t ppj = PlacesParJour();
  const int rang = place / ppj;
  int ouvres = 0, nonOuvres = 0;
  for (int i = 0; i < 7; ++i) {
    if (JourOuvreDIndice(i)) {
      if (++ouvres == rang + 1) break;
    } else {
      ++nonOuvres;
    }
  }
  return place + nonOuvres * ppj;
}

// Reverse of PlaceSemaineDePlaceGrille: with 10 places per day and only day 2 closed before day 3,
// week place 35 gives 25. On a closed day or a negative place, valide is false and the result is
// one past the last grid place, so test valide before using it.
std::int32_t PlaceGrilleDePlaceSemaine(std::int32_t place, bool& valide) {
  const std::int32_t ppj = PlacesParJour();
  const int jour = place / ppj;
  if (place < 0 || !JourOuvreDIndice(jour)) {
    valide = false;
    return PlacesGrilleParSemaine();
  }
  int nonOuvres = 0;
  for (int i = 0; i < jour; ++i) nonOuvres += JourOuvreDIndice(i) ? 0 : 1;
  valide = true;
  return place - nonOuvres * ppj;
}

// Weeks count from 1 and places from 0. With 10 places per day, a grid place equal to week place
// 35 becomes 35 + 2 * 70 = 175 in week 3.
std::int32_t PlaceAbsenceDePlaceGrille(std::int32_t place, int semaine) {
  return PlaceSemaineDePlaceGrille(place) + (semaine - 1) * PlacesParSemaine();
}

std::int32_t PlaceGrilleDePlaceAbsence(std::int32_t place, int& semaine, bool& valide) {
  semaine = SemaineDePlaceAbsence(place);
  return PlaceGrilleDePlaceSemaine(place % PlacesParSemaine(), valide);
}

std::int32_t PlaceAbsenceDePlaceSemaine(std::int32_t place, int semaine) {
  return place + (semaine - 1) * PlacesParSemaine();
}

TDateTime DateDePlaceAbsence(std::int32_t place) {
  return std::floor(Infos().DateDebutAnnee) + static_cast<double>(place / PlacesParJour());
}

// Gives the first place of the date's day, dropping the time of day. A date before the start of
// the year gives a negative place.
std::int32_t PlaceAbsenceDeDate(TDateTime date) {
  const double jours = std::floor(date) - std::floor(Infos().DateDebutAnnee);
  return static_cast<std::int32_t>(jours) * PlacesParJour();
}

int IndiceJourDeDate(TDateTime date) {
  const auto jours =
      static_cast<std::int64_t>(std::floor(date) - std::floor(Infos().DateDebutAnnee));
  // The second modulo keeps the index within 0 to 6 for dates before the year: one day before
  // gives -1, then 6. Index 0 is the weekday on which the year starts, whichever it is.
  return static_cast<int>(((jours % 7) + 7) % 7);
}

int IndiceJourDePlaceAbsence(std::int32_t place) { return (place / PlacesParJour()) % 7; }

int SemaineDePlaceAbsence(std::int32_t place) { return place / PlacesParSemaine() + 1; }

// Tests public holidays only; a closed weekday still passes here. EstPlaceValide combines both
// tests.
bool EstPlaceOuvree(std::int32_t place) {
  return !WinJourFerie::EstJourFerie(DateDePlaceAbsence(place));
}

bool EstPlaceValide(std::int32_t place) {
  return JourOuvreDIndice(IndiceJourDePlaceAbsence(place)) && EstPlaceOuvree(place);
}

bool EstPlaceFeriee(std::int32_t placeGrille, int semaine) {
  return !EstPlaceOuvree(PlaceAbsenceDePlaceGrille(placeGrille, semaine));
}

namespace {

bool JourValide(std::int64_t jour) {
  // A negative day gives a negative remainder or falls on 0, and JourOuvreDIndice refuses negative
  // indices.
  return JourOuvreDIndice(static_cast<int>(jour % 7)) &&
         !WinJourFerie::EstJourFerie(std::floor(Infos().DateDebutAnnee) +
                                     static_cast<double>(jour));
}

bool UnJourOuvre() {
  for (int i = 0; i < 7; ++i)
    if (JourOuvreDIndice(i)) return true;
  return false;
}

}  // namespace

// The search begins with the day of the place itself, so if that day is valid the result is its
// first place, which may come before the place given. If no weekday is open, or nothing is found,
// the place comes back unchanged.
std::int32_t DebutJourValideSuivant(std::int32_t place) {
  const std::int32_t ppj = PlacesParJour();
  std::int64_t jour = place / ppj;
  // Public holidays never fill a whole year: a year's search ends the walk.
  for (int n = 0; UnJourOuvre() && n < 400; ++n, ++jour)
    if (JourValide(jour)) return static_cast<std::int32_t>(jour * ppj);
  return place;
}

// Mirror search backwards, again starting with the place's own day and giving the last place of
// the day found. -1 means that no valid day exists back to the start of the year.
std::int32_t FinJourValidePrecedent(std::int32_t place) {
  const std::int32_t ppj = PlacesParJour();
  for (std::int64_t jour = place / ppj; jour >= 0; --jour)
    if (JourValide(jour)) return static_cast<std::int32_t>(jour * ppj + ppj - 1);
  return -1;
}

std::int32_t PlaceValideOuSuivante(std::int32_t place) {
  return EstPlaceValide(place) ? place : DebutJourValideSuivant(place);
}

std::int32_t PlaceValideOuPrecedente(std::int32_t place) {
  return EstPlaceValide(place) ? place : FinJourValidePrecedent(place);
}

bool AbsenceCouranteDansSemaine(int semaine) {
  if (A::Unite().NumeroCourant() == 0) return false;
  const TAbsence& a = *A::Unite().Tampon();
  const std::int64_t s = PlacesParSemaine();
  // Two closed intervals overlap when each starts no later than the other ends; week w covers
  // places (w - 1) * s to w * s - 1.
  return a.PlaceDebut <= semaine * s - 1 && a.PlaceFin >= (semaine - 1) * s;
}

// Needs a current absence. When it starts in another week, or on a closed weekday, the display
// begins at grid place 0.
std::int32_t DebutAbsenceCouranteDansSemaine(int semaine) {
  const TAbsence& a = *A::Unite().Tampon();
  int w = 0;
  bool valide = false;
  const std::int32_t g = PlaceGrilleDePlaceAbsence(a.PlaceDebut, w, valide);
  return w == semaine && valide ? g : 0;
}

std::int32_t FinAbsenceCouranteDansSemaine(int semaine) {
  const TAbsence& a = *A::Unite().Tampon();
  int w = 0;
  bool valide = false;
  const std::int32_t g = PlaceGrilleDePlaceAbsence(a.PlaceFin, w, valide);
  // The fallback counts all seven days, so with closed weekdays it lies beyond the last grid
  // place.
  return w == semaine && valide ? g : PlacesParSemaine() - 1;
}

// Works on the current teacher. Courses are stored by grid place, so the week place is converted
// first and a closed day ends the search. A course at place 12 lasting 3 covers 12 to 14. The
// number is returned through cours because the guard gives up the course position on exit.
bool CoursCoEnseignementProfesseurAPlace(int semaine, std::int32_t placeSemaine,
                                         std::uint32_t& cours) {
  cours = 0;
  bool valide = false;
  const std::int32_t g = PlaceGrilleDePlaceSemaine(placeSemaine, valide);
  if (!valide || semaine < 1 || semaine > 52) return false;
  TypeDomaineHebdomadaire w{};
  w.Inclure(semaine);
  TGardePosition garde(WinCours::Unite());
  return WinRelationCoursRessource::ParcourirCoursDeRessourceCourante(
      0, 0,
      [&](void*) {
        if (!WinCours::EstCoEnseignementCoursCourant()) return false;
        const std::int32_t p = WinCours::PlaceCoursCourant();
        if (g < p || g > p + WinCours::Unite().Tampon()->Duree - 1) return false;
        cours = WinCours::Unite().NumeroCourant();
        return true;
      },
      nullptr, false, false, false, w);
}

// ---- Occurrence states

bool AbsenceCouvrantPlace(std::uint32_t professeur, std::int32_t place, std::int32_t& decision) {
  if (!A::AllerAAbsenceCouvrant(professeur, place)) return false;
  decision = A::RemplacantAbsenceCourante();
  return true;
}

// Zero, meaning no decision taken, falls through to AbsentSeul.
std::uint8_t EtatDeDecision(std::int32_t decision) {
  if (decision > 0) return Remplace;
  if (decision == -1) return Permanence;
  if (decision == -2) return Annule;
  return AbsentSeul;
}

// A course that is not co-taught has no entries and so answers false here, and true in
// CoursAssureAPlace; EtatCoursAPlace is the one that handles those courses.
bool CoursAnnuleAPlace(std::uint32_t cours, std::int32_t place) {
  const std::uint8_t e = TEtatAbsenceCoursCoEnseignementPlace(cours, place).EtatCours();
  return e == Annule || e == TousAbsents;
}

bool CoursAssureAPlace(std::uint32_t cours, std::int32_t place) {
  const std::uint8_t e = TEtatAbsenceCoursCoEnseignementPlace(cours, place).EtatCours();
  return e != TousAbsents && e != Permanence && e != Annule;
}

bool CoursMaintenuAPlace(std::uint32_t cours, std::int32_t place) {
  return TEtatAbsenceCoursCoEnseignementPlace(cours, place).EtatCours() == Maintenu;
}

std::uint8_t EtatCoursAPlace(std::uint32_t cours, std::int32_t placeGrille, int semaine,
                             std::uint8_t genre, std::uint32_t ressource) {
  const std::int32_t c = PlaceAbsenceDePlaceGrille(placeGrille, semaine);
  if (WinCours::EstCoEnseignementCours(cours))
    return TEtatAbsenceCoursCoEnseignementPlace(cours, c).EtatCours();
  // The teachers who accompany the resource in the course that week: the
  // precisions say so when they are there; else a teacher stands for
  // himself and any other resource is accompanied by every teacher.
  std::vector<std::uint32_t> profs;
  TypeDomaineHebdomadaire w{};
  if (semaine >= 1 && semaine <= 52) w.Inclure(semaine);
  if (WinDerniereModifAbsenceCours::Services.RessourcesAssociees && WinCours::ExisteCours(cours)) {
    // The service is given no course number: it works on the current course, hence the move and
    // the guard.
    TGardePosition garde(WinCours::Unite());
    WinCours::AllerAuCours(cours);
    profs = WinDerniereModifAbsenceCours::Services.RessourcesAssociees(genre, ressource, w);
  } else if (genre == 0) {
    const std::vector<std::uint32_t> liste = ProfesseursDuCoursEnSemaine(cours, semaine);
    if (std::find(liste.begin(), liste.end(), ressource) != liste.end()) profs.push_back(ressource);
  } else {
    profs = ProfesseursDuCoursEnSemaine(cours, semaine);
  }
  TGardePosition garde(A::Unite());
  std::uint8_t etat = Present;
  for (std::uint32_t p : profs) {
    std::int32_t d = 0;
    if (!AbsenceCouvrantPlace(p, c, d)) continue;
    // Annule, which also stands for an absence without decision, is final once set. Between
    // Permanence and Remplace the last teacher visited wins: decisions -1 then 12 give Remplace,
    // 12 then -1 give Permanence, and a 0 anywhere gives Annule.
    if (d == -1) {
      if (etat == Present || etat == Remplace) etat = Permanence;
    } else if (d == 0 || d == -2) {
      etat = Annule;
    } else if (d > 0) {
      if (etat == Present || etat == Permanence) etat = Remplace;
    }
  }
  return etat;
}

// ---- Decisions checked again

void VerifierDecisionAbsenceCourante(bool& reinitialise) {
  // Only ever sets reinitialise to true, so a caller can pass the same flag through several
  // absences. An absence without decision has nothing to check.
  if (A::Unite().NumeroCourant() == 0) return;
  const TAbsence a = *A::Unite().Tampon();
  if (A::RemplacantAbsenceCourante() == 0) return;
  const std::int64_t s = PlacesParSemaine();
  bool valable = true;
  // Week by week: the valid places of the absence within the week must each
  // be taught by the teacher in a course of that very week.
  for (int w = SemaineDePlaceAbsence(a.PlaceDebut); valable && w <= SemaineDePlaceAbsence(a.PlaceFin);
       ++w) {
    const std::int64_t debut = std::max<std::int64_t>(a.PlaceDebut, (w - 1) * s);
    const std::int64_t fin = std::min<std::int64_t>(a.PlaceFin, w * s - 1);
    // Holds the grid places still to be justified. Each placed course of the week strikes out its
    // own span: for places 3 to 6, a course at 3 lasting 2 removes 3 and 4, and another at 5
    // lasting 2 empties the set, which stops the walk early. A place left over makes the decision
    // void.
    std::set<std::int32_t> places;
    for (std::int64_t c = debut; c <= fin; ++c) {
      const auto cc = static_cast<std::int32_t>(c);
      if (!EstPlaceValide(cc)) continue;
      int semaine = 0;
      bool valide = false;
      places.insert(PlaceGrilleDePlaceAbsence(cc, semaine, valide));
    }
    // A week whose share of the absence falls entirely on closed days or holidays cannot
    // invalidate the decision.
    if (places.empty()) continue;
    // A week outside the year's 52 holds no course.
    if (w < 1 || w > 52) {
      valable = false;
      break;
    }
    TypeDomaineHebdomadaire semaine{};
    semaine.Inclure(w);
    TGardePosition garde(WinCours::Unite());
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        0, a.Professeur, 0,
        [&](void*) {
          const TCours& cours = *WinCours::Unite().Tampon();
          if (!WinCours::EstPlace(cours.Etat) || !cours.DomaineCours.Contient(w)) return false;
          const std::int32_t p = WinCours::PlaceCoursCourant();
          places.erase(places.lower_bound(p), places.upper_bound(p + cours.Duree - 1));
          return places.empty();
        },
        nullptr, false, false, false, semaine);
    valable = places.empty();
  }
  if (valable) return;
  A::ModifierRemplacantAbsenceCourante(0);
  reinitialise = true;
}

void VerifierDecisionsProfesseurCourant(bool& modifie) {
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  if (prof == 0) return;
  // The numbers are collected first because checking an absence can modify it, which must not
  // happen while the walk is under way.
  std::vector<std::uint32_t> absences;
  A::ParcourirAbsencesDuProfesseur(prof, [&] {
    if (A::RemplacantAbsenceCourante() != 0) absences.push_back(A::Unite().NumeroCourant());
    return false;
  });
  bool reinitialise = false;
  {
    TGardePosition garde(A::Unite());
    for (std::uint32_t n : absences)
      if (A::AllerAAbsence(n)) VerifierDecisionAbsenceCourante(reinitialise);
  }
  if (!reinitialise) return;
  // Runs once, after all the checks, since a decision put back to 0 may make an absence alike to
  // its neighbour. The numbers collected above must not be relied on after this.
  A::RegrouperAbsencesContinuesProf(prof);
  modifie = true;
}

void VerifierDecisions() {
  bool modifie = false;
  {
    TGardePosition garde(WinProfesseur::Unite());
    WinProfesseur::ParcourirProfesseurs(0, [&] {
      VerifierDecisionsProfesseurCourant(modifie);
      return false;
    });
  }
  // Signalled once for the whole pass, and only if a decision was really reset.
  if (modifie) UniteTable::SignalerBaseModifiee();
}

void ActualiserAbsences(bool attente) {
  // The waiting message appears only from 31 absences on; the work done is the same either way.
  if (attente && A::NombreDAbsences() >= 31)
    Patience::ExecuterEnPatientant(Traduction::Traduire("WinAbsenPatienter"), VerifierDecisions);
  else
    VerifierDecisions();
}

void ActualiserAbsencesDuCours(const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return;
  // The teachers are listed before any of them is made current, and each one is kept once even if
  // several links lead to him. Only links valid in the given weeks count.
  std::vector<std::uint32_t> profs;
  WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
      cours, 0,
      [&](TInfosRessourceParcourue& infos) {
        if (std::find(profs.begin(), profs.end(), infos.Numero) == profs.end())
          profs.push_back(infos.Numero);
        return false;
      },
      nullptr, false, false, false, semaines);
  bool modifie = false;
  {
    TGardePosition garde(WinProfesseur::Unite());
    for (std::uint32_t p : profs)
      if (WinProfesseur::AllerAuProfesseur(p)) VerifierDecisionsProfesseurCourant(modifie);
  }
  if (modifie) UniteTable::SignalerBaseModifiee();
}

// ---- Others

void CalculerDemiJourneesAbsenceProfesseurCourant() {
  TProfesseur* p = WinProfesseur::Unite().Tampon();
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  if (!p || prof == 0) return;
  const std::int32_t ppj = PlacesParJour();
  const std::int32_t e = Infos().DemiPension.DebutDemiPension;
  const std::int32_t f = Infos().DemiPension.FinDemiPension;
  // Sets of days, so several absences in one half-day count once. With the midday break on places
  // 4 and 5, an absence on 3 to 5 counts one half-day, one on 4 to 5 counts an afternoon, and one
  // on 3 to 6 counts two.
  std::set<std::int64_t> matins, apresMidis;
  A::ParcourirAbsencesDuProfesseur(prof, [&] {
    const TAbsence& a = *A::Unite().Tampon();
    for (std::int64_t c = a.PlaceDebut; c <= a.PlaceFin; ++c) {
      const std::int64_t jour = c / ppj;
      if (!JourValide(jour)) {
        // Jumps to the last place of the day so that the loop's increment lands on the next one:
        // with 10 places per day, 23 becomes 29, then 30.
        c = jour * ppj + ppj - 1;  // the rest of the day
        continue;
      }
      const std::int64_t place = c % ppj;
      if (place < e)
        matins.insert(jour);
      else if (place >= f || !matins.contains(jour))
        apresMidis.insert(jour);
    }
    return false;
  });
  p->DemiJourneesAbsence = static_cast<std::int32_t>(matins.size() + apresMidis.size());
  // A computed value: the store's plain update, outside the change protocol.
  Xi::Modifier(p);
}

// Keeps weeks premiere to derniere and renumbers them from 1. With 10 places per day and weeks 3
// to 5, d is 140 and f is 349, moved back day by day while it falls on an invalid day. An absence
// on 130 to 150 becomes 0 to 10; one wholly outside is deleted.
void RecadrerAbsences(int premiere, int derniere) {
  const std::int64_t s = PlacesParSemaine(), ppj = PlacesParJour();
  const std::int64_t d = (premiere - 1) * s;
  std::int64_t f = derniere * s - 1;
  while (f >= 1 && !JourValide(f / ppj)) f -= ppj;
  // Deleting or moving records during the walk would disturb it, so the numbers are gathered
  // beforehand.
  std::vector<std::uint32_t> numeros;
  A::ParcourirAbsences(0, [&] {
    numeros.push_back(A::Unite().NumeroCourant());
    return false;
  });
  TGardePosition garde(A::Unite());
  for (std::uint32_t n : numeros) {
    if (!A::AllerAAbsence(n)) continue;
    const TAbsence a = *A::Unite().Tampon();
    if (a.PlaceFin < d || a.PlaceDebut > f) {
      A::SupprimerAbsenceCourante(true);
      continue;
    }
    const auto debut = static_cast<std::int32_t>(std::max<std::int64_t>(a.PlaceDebut, d) - d);
    const auto fin = static_cast<std::int32_t>(std::min<std::int64_t>(a.PlaceFin, f) - d);
    if (debut != a.PlaceDebut || fin != a.PlaceFin) A::ModifierPlacesAbsenceCourante(debut, fin);
  }
}

void CalculerPlacesPrevues(TPlacesPrevues& table) {
  // One cell per day, at index (w - 1) * 7 + j: day 3 of week 2 is cell 10. Earlier contents are
  // discarded.
  table.assign(52 * 7, {0, 0});
  const std::int32_t ppj = PlacesParJour();
  TGardePosition garde(WinCours::Unite());
  WinCours::ParcourirCours(0, [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (!WinCours::EstPlace(c.Etat) || c.Parente == 1 || c.StatutCours != 0) return false;
    const std::int64_t t = WinRelationCoursRessource::NombreRessourcesDeGenreCoursCourant(
        0, c.DomaineCours);
    // The course place is a grid place, so its day is a rank among the open days; it must go
    // through PlaceSemaineDePlaceGrille to become a weekday index that JourValide understands.
    const int rang = WinCours::PlaceCoursCourant() / ppj;
    const int j = PlaceSemaineDePlaceGrille(rang * ppj) / ppj;
    for (int w = 1; w <= 52; ++w) {
      if (!c.DomaineCours.Contient(w) || !JourValide(j + 7 * (w - 1)) || j < 0 || j > 6) continue;
      auto& cellule = table[static_cast<std::size_t>((w - 1) * 7 + j)];
      // Teachers times duration: two teachers in a course lasting 3 places add 6 to both counts of
      // each valid day.
      const auto n = static_cast<std::int32_t>(t * c.Duree);
      cellule[0] += n;
      cellule[1] += n;
    }
    return false;
  });
}

void InitialiserSemainesAffichees() {
  const TypeInfosBase& infos = Infos();
  const double aujourdhui = std::floor(Date());
  const double debut = std::floor(infos.DateDebutAnnee), fin = std::floor(infos.DateFinAnnee);
  // Outside the year, the nearest end is used. The inner max keeps the bounds in order if the end
  // date precedes the start, as clamp requires. Sixteen days after the start gives 16 / 7 = 2, so
  // week 3.
  const double jour = std::clamp(aujourdhui, debut, std::max(debut, fin));
  const int w = std::clamp(static_cast<int>((jour - debut) / 7) + 1, 1, 52);
  TypeDomaineHebdomadaire s{};
  s.Inclure(w);
  SemainesGrilleAbsences = SemainesPlanningAbsences = SemainesGrilleAbsenceClasse = s;
}

void ChoisirSemainesGrilleAbsences(const TypeDomaineHebdomadaire& semaines) {
  SemainesGrilleAbsences = semaines;
  // The class grid shows a single week, the first of the selection; an empty selection leaves its
  // former week in place.
  for (int w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) {
      TypeDomaineHebdomadaire une{};
      une.Inclure(w);
      SemainesGrilleAbsenceClasse = une;
      return;
    }
}

void RecadrerSemainesAbsences(int premiere, int derniere, int semainesAnciennes,
                              TDateTime aujourdhui) {
  const int k = premiere - 1;
  const double debut = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee);
  // Rounded down rather than truncated, so the day before the year starts gives week 0 and not
  // week 1.
  const int c = static_cast<int>(std::floor((std::floor(aujourdhui) - debut) / 7)) + 1;
  const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (TypeDomaineHebdomadaire* s :
       {&SemainesGrilleAbsences, &SemainesPlanningAbsences, &SemainesGrilleAbsenceClasse}) {
    // Tested before the former year's length: a selection of all 52 weeks stays whole even when
    // the former year had 52 weeks.
    if (*s == toutes) continue;
    if (*s == TypeDomaineHebdomadaire::Intervalle(1, semainesAnciennes)) {
      *s = TypeDomaineHebdomadaire::Intervalle(1, derniere - k);
      continue;
    }
    int premiereDuJeu = 0, derniereDuJeu = 0;
    for (int w = 1; w <= 52; ++w)
      if (s->Contient(w)) {
        if (premiereDuJeu == 0) premiereDuJeu = w;
        derniereDuJeu = w;
      }
    TypeDomaineHebdomadaire r{};
    if (premiereDuJeu != 0 && k < derniereDuJeu && premiereDuJeu <= derniere) {
      // Shifts the kept weeks by k. With premiere 3 and derniere 40, week 5 becomes 3, while week
      // 2 (giving 0) and week 41 (giving 39, above 38) are dropped.
      for (int w = premiereDuJeu; w <= derniereDuJeu; ++w)
        if (s->Contient(w) && w - k >= 1 && w - k <= derniere - k) r.Inclure(w - k);
    } else if (k < c && c <= derniere) {
      r.Inclure(c - k);
    } else if (c < k - 1) {
      r.Inclure(1);
    } else {
      r.Inclure(derniere - k);
    }
    *s = r;
  }
}

void ActualiserListesProfesseurs() {
  WinMAJRessource::MarquerRessourcesDuGenre(TGenreRessource::Professeur);
  // The list's rows read the computed values again and sort themselves
  // (without a list, the display is refreshed).
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

void RafraichirAffichagesAbsences() {
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  // Read before the lists are refreshed, because it decides whether a second refresh is needed:
  // without a list, the first one has already redrawn the display.
  const bool avecListe = c && c->Liste;
  ActualiserListesProfesseurs();
  // The display beside the list shows the absences as they now are.
  if (avecListe) WinAffichage::ActualiserAffichage(false, 1, 1, 0);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Needs the year's dates to be readable already; the same routine is registered below to
  // recompute the weeks later.
  InitialiserSemainesAffichees();
  WinAbsence::Services.RafraichirAffichagesAbsences = RafraichirAffichagesAbsences;
  WinAbsence::Services.PlaceAnneeCours = [](int semaine, std::int32_t place, std::uint32_t) {
    return PlaceAbsenceDePlaceGrille(place, semaine);
  };
  WinAbsence::Services.ActualiserAbsences = ActualiserAbsences;
  WinAbsence::Services.ActualiserAbsencesDuCours = ActualiserAbsencesDuCours;
  WinPreference::Services.CalculerSemaineCourante = InitialiserSemainesAffichees;
  WinParametreEtablissementAnneeScolaire::Services.DecalerAbsences = [](int premiere, int derniere) {
    // The year's dates are still the former ones.
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    const double jours = std::floor(infos.DateFinAnnee) - std::floor(infos.DateDebutAnnee);
    const int anciennes = jours >= 0 ? static_cast<int>(jours / 7) + 1 : 1;
    // Both calls read the start date of the former year, so they must run before the new dates are
    // stored. The former length, 300 days for example, gives 42 + 1 = 43 weeks.
    RecadrerAbsences(premiere, derniere);
    RecadrerSemainesAbsences(premiere, derniere, anciennes, Date());
  };
  WinParametreEtablissementAnneeScolaire::Services.ReinitialiserVuesAbsences =
      InitialiserSemainesAffichees;
  WinMAJRessource::Services.CompterDemiJourneesAbsenceProfesseurCourant =
      CalculerDemiJourneesAbsenceProfesseurCourant;
  InfosBlocs::Services.EtatAbsenceCoEnseignement = [](std::uint32_t cours, std::int32_t place) {
    return TEtatAbsenceCoursCoEnseignementPlace(cours, place).EtatCours();
  };
}

void Finaliser() {}

}  // namespace WinAbsen
}  // namespace zem

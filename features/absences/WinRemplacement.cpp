/*
 * Finds the places of an absent teacher that a candidate could take over, and writes the decision
 * for each place: a substitute's number when positive, else 0 for nothing decided, -1 for
 * supervised study or -2 for a cancellation. The search works on the current teacher: he is sifted
 * first, then the places one by one, against a table of his courses in the week. Decisions act on
 * the current absence, so it must be positioned first; it is cut around the place, and the
 * absences are regrouped afterwards. Calendar places run over the year, grid places over one week,
 * and PlaceGrilleDePlaceAbsence turns the first into the second. The current records of the units
 * are shared state, hence the position guards around walks.
 */
#include "features/absences/WinRemplacement.h"

#include <algorithm>
#include <set>
#include <utility>

#include "features/absences/WinAbsen.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "ui/resources/classes/WinAffEquipePedagogique.h"

namespace zem::WinRemplacement {

namespace {

namespace A = WinAbsence;
namespace W = WinAbsen;

const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// The courses a teacher gives in one week: per grid place, the course there
// (0 none) and where that course starts and ends.
struct TOccupationSemaine {
  struct TCase {
    std::uint32_t Cours = 0;
    std::int32_t Debut = 0, Fin = 0;  // grid places, the end excluded
  };
  // One entry for each grid place of the week. A course of duration 3 at place 12 fills entries
  // 12, 13 and 14, all with Debut 12 and Fin 15, so its ends can be read from any place inside it.
  std::vector<TCase> Cases;
  // Null means either a place outside the table or a free one, so callers can probe without
  // checking bounds. The pointer goes into Cases and is lost when the table is replaced.
  const TCase* En(std::int32_t place) const {
    if (place < 0 || place >= static_cast<std::int32_t>(Cases.size())) return nullptr;
    const TCase& c = Cases[static_cast<std::size_t>(place)];
    return c.Cours ? &c : nullptr;
  }
};

// Built in one walk over the teacher's courses. The table has its full size even for a week
// outside 1 to 52, and then every place reads as free, so a caller that cares must reject such a
// week itself.
TOccupationSemaine OccupationSemaine(std::uint32_t professeur, int semaine) {
  TOccupationSemaine o;
  o.Cases.resize(static_cast<std::size_t>(std::max(W::PlacesGrilleParSemaine(), 0)));
  if (semaine < 1 || semaine > 52) return o;
  TypeDomaineHebdomadaire w{};
  w.Inclure(semaine);
  // The walk moves the current course; the guard gives the caller's back.
  TGardePosition garde(WinCours::Unite());
  WinRelationCoursRessource::ParcourirCoursDeRessource(
      0, professeur, 0,
      [&](void*) {
        const TCours& c = *WinCours::Unite().Tampon();
        // Courses not placed on the grid, or not held in this week, occupy nothing. Returning
        // false lets the walk go on to the next course.
        if (!WinCours::EstPlace(c.Etat) || !c.DomaineCours.Contient(semaine)) return false;
        const std::int32_t p = WinCours::PlaceCoursCourant();
        // A course running past the edge of the grid fills the places that exist, while Debut and
        // Fin keep its full extent. Where two courses share a place, the one walked last stays.
        for (std::int32_t q = p; q < p + c.Duree; ++q)
          if (q >= 0 && q < static_cast<std::int32_t>(o.Cases.size()))
            o.Cases[static_cast<std::size_t>(q)] = {WinCours::Unite().NumeroCourant(), p,
                                                    p + c.Duree};
        return false;
      },
      nullptr, false, false, false, w);
  return o;
}

bool Contient(const std::vector<std::uint32_t>& liste, std::uint32_t n) {
  return std::find(liste.begin(), liste.end(), n) != liste.end();
}

// The candidate is in the teaching team of one of the course's classes or
// parts of class.
bool DansEquipe(std::uint32_t cours, std::uint32_t candidat) {
  // The classes and parts first: a team is built from walks of its own.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (std::uint8_t genre : {WinRelationCoursRessource::Classe,
                             WinRelationCoursRessource::PartieDeClasse})
    WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
        cours, genre,
        [&](TInfosRessourceParcourue& i) {
          ressources.emplace_back(genre, i.Numero);
          return false;
        },
        nullptr, false, true, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  // A course without class or part of class gives an empty list, hence false.
  return std::any_of(ressources.begin(), ressources.end(), [&](const auto& r) {
    return WinAffEquipePedagogique::EstDansEquipe(r.first, r.second, candidat);
  });
}

// The first subject the absent teacher teaches in the course: his link's
// own, else the course's.
std::uint32_t MatiereDuProfesseurDansCours(std::uint32_t cours, std::uint32_t professeur) {
  // Both the current course and the current subject are moved here: the subject found is read back
  // as the current record of WinMatiere. The two guards must therefore live until the return value
  // has been taken. A course that can't be reached gives 0.
  TGardePosition garde(WinCours::Unite());
  TGardePosition gardeMatieres(WinMatiere::Unite());
  if (!WinCours::AllerAuCours(cours)) return 0;
  if (!WinRelationCoursRessource::AllerALaMatiereDuProfesseurDansCoursCourant(professeur, 1))
    return WinCours::Unite().Tampon()->Matiere;
  return WinMatiere::Unite().NumeroCourant();
}

// The hole test: the replaced part [x, y] of the course lies between two
// courses of the candidate's day, close enough.
bool DansUnTrou(const TOccupationSemaine& o, const TContexteRemplacement& k, std::int32_t a,
                std::int32_t placeCours, std::int32_t dureeCours) {
  // The calendar place a gives the day, its grid place g gives where that day starts in the week
  // table. With 10 places a day, g = 34 gives debutJour 30 and finJour 39. The validity returned
  // for a isn't tested here: the caller has already dropped places without a valid grid place.
  const std::int32_t ppj = W::PlacesParJour();
  int semaine = 0;
  bool valide = false;
  const std::int32_t g = W::PlaceGrilleDePlaceAbsence(a, semaine, valide);
  const std::int32_t jour = a / ppj;
  const std::int32_t debutJour = (g / ppj) * ppj, finJour = debutJour + ppj - 1;
  // The range's ends within the day of a.
  const std::int32_t debutPlage = k.PlaceDebut / ppj == jour ? debutJour + k.PlaceDebut % ppj
                                                              : debutJour;
  const std::int32_t finPlage = k.PlaceFin / ppj == jour ? debutJour + k.PlaceFin % ppj : finJour;
  // The replaced part is the overlap of the range and the course, both ends included, and n is its
  // length. For a course on 32 to 35 and a range starting at 34, x = 34, y = 35 and n = 2.
  const std::int32_t x = std::max(debutPlage, placeCours);
  const std::int32_t y = std::min(finPlage, placeCours + dureeCours - 1);
  const std::int32_t n = y - x + 1;
  const std::int32_t h = std::max(Infos().PlacesParHeure, 1);
  if (x == debutJour || n <= 0) return false;
  // Without a course earlier that day there is no hole.
  std::int32_t fin = -1;
  // Walking back from x, the first occupied place belongs to the nearest earlier course, and its
  // Fin is the first place after it, where the hole begins.
  for (std::int32_t q = x - 1; q >= debutJour; --q)
    if (const auto* c = o.En(q)) {
      fin = c->Fin;
      break;
    }
  // The earlier course must end no more than one hour before x.
  if (fin < 0 || fin < std::max(debutJour, x - h)) return false;
  for (std::int32_t q = x + n; q <= finJour; ++q)
    if (o.En(q)) return n + h >= q - fin;
  return false;
}

}  // namespace

// ---- Priority ranges and presence

bool EstDansPlagePriorite(std::uint32_t professeur, int genre, int semaine,
                          std::int32_t placeGrille) {
  // The walk stops at the first availability for which the callback returns true, and that result
  // is the answer. Both ends of the range are included.
  TypeDomaineHebdomadaire w{};
  w.Inclure(semaine);
  TGardePosition garde(WinDisponibilite::Unite());
  return WinDisponibilite::ParcourirDisponibilitesRessourceDuGenre(
      0, professeur, genre,
      [&](void*) {
        const TDisponibilite& d = *WinDisponibilite::Unite().Tampon();
        return d.DomaineDisponibilite.Contient(semaine) &&
               d.PlaceDebut <= static_cast<std::uint32_t>(placeGrille) &&
               static_cast<std::uint32_t>(placeGrille) <= d.PlaceFin;
      },
      nullptr, false, w, false);
}

std::vector<bool> JoursDePresence(std::uint32_t professeur, int semaine) {
  const std::int32_t ppj = W::PlacesParJour();
  const TOccupationSemaine o = OccupationSemaine(professeur, semaine);
  // The table is split into days of ppj places: 50 places at 10 a day give 5 days, and a course on
  // place 23 marks day 2, counted from 0.
  std::vector<bool> jours(ppj > 0 ? o.Cases.size() / static_cast<std::size_t>(ppj) : 0, false);
  for (std::size_t q = 0; q < o.Cases.size(); ++q)
    if (o.Cases[q].Cours != 0 && q / static_cast<std::size_t>(ppj) < jours.size())
      jours[q / static_cast<std::size_t>(ppj)] = true;
  return jours;
}

// ---- Proposals

bool PlaceRemplacable(std::int32_t placeGrille, int semaine, std::uint32_t, std::uint32_t) {
  // The answer depends on the current teacher, the place and the week. The flag is read first
  // because the occupation table after it is built anew for each call, by a full walk of his
  // courses.
  const std::uint32_t candidat = WinProfesseur::Unite().NumeroCourant();
  if (candidat == 0 || semaine < 1 || semaine > 52) return false;
  const std::uint32_t drapeau = WinDisponibilite::DrapeauDisponibiliteRessource(
      0, candidat, semaine, static_cast<std::uint32_t>(placeGrille));
  // Hard (0x40000000) or soft (0x20000000) unavailability.
  if (drapeau & 0x60000000u) return false;
  return OccupationSemaine(candidat, semaine).En(placeGrille) == nullptr;
}

// Keeps the places that pass every active filter; each test that fails moves on to the next place.
// The candidate must still be the current teacher on entry. The list of subjects is consulted only
// when k.Matieres is set.
std::vector<std::int32_t> PlacesProposeesAuRemplacant(const TContexteRemplacement& k,
                                                      const std::vector<std::uint32_t>& matieres) {
  std::vector<std::int32_t> resultat;
  const std::uint32_t candidat = WinProfesseur::Unite().NumeroCourant();
  if (candidat == 0 || candidat == k.Professeur) return resultat;
  // A free candidate skips the tests of availability, own absences, replacements already given,
  // presence, hole and priority. The excluded places, the subject and the teaching team still
  // count for him.
  const bool libre =
      k.TousLesProfs && WinProfesseur::Unite().Tampon()->NombreDOccurences == 1;
  // Comes back sorted, which the binary search below needs.
  const std::vector<std::int32_t> exclues = PlacesNonProposables(k.Professeur, k.Places, k.Cours);
  const std::int32_t ppj = W::PlacesParJour();
  const std::int32_t e = Infos().DemiPension.DebutDemiPension;
  const std::int32_t f = Infos().DemiPension.FinDemiPension;
  int semaineOccupation = 0;
  TOccupationSemaine occupation;
  for (std::size_t i = 0; i < k.Places.size(); ++i) {
    const std::int32_t a = k.Places[i];
    if (std::binary_search(exclues.begin(), exclues.end(), a)) continue;
    const std::uint32_t cours = i < k.Cours.size() ? k.Cours[i] : 0;
    int w = 0;
    bool valide = false;
    const std::int32_t g = W::PlaceGrilleDePlaceAbsence(a, w, valide);
    if (!valide) continue;
    // The table is rebuilt only when the week changes. As the places are sorted, those of one week
    // follow each other and share a single walk of the candidate's courses.
    if (w != semaineOccupation) {
      occupation = OccupationSemaine(candidat, w);
      semaineOccupation = w;
    }
    // Without an existing course, the place itself stands in as a course of one place with subject
    // 0.
    std::int32_t placeCours = g, dureeCours = 1;
    std::uint32_t matiereCours = 0;
    if (WinCours::ExisteCours(cours)) {
      TGardePosition garde(WinCours::Unite());
      WinCours::AllerAuCours(cours);
      placeCours = WinCours::PlaceCoursCourant();
      dureeCours = WinCours::Unite().Tampon()->Duree;
      matiereCours = WinCours::Unite().Tampon()->Matiere;
    }
    if (!libre) {
      std::int32_t decision = 0;
      if (!PlaceRemplacable(g, w, k.Professeur, cours)) continue;
      {
        // Both lookups can move the current absence. The candidate is refused if he is absent
        // himself at this place or already replaces someone there.
        TGardePosition garde(A::Unite());
        if (W::AbsenceCouvrantPlace(candidat, a, decision)) continue;
        if (A::AllerAAbsenceRemplaceeCouvrant(candidat, a)) continue;
      }
    }
    // Either subject is enough: the course's own, or the one the absent teacher has in it. The
    // second costs a lookup and is sought only when the first doesn't match.
    if (k.Matieres && !Contient(matieres, matiereCours) &&
        !Contient(matieres, MatiereDuProfesseurDansCours(cours, k.Professeur)))
      continue;
    if (k.EquipePedagogique && !DansEquipe(cours, candidat)) continue;
    if (libre) {
      resultat.push_back(a);
      continue;
    }
    const std::int32_t debutJour = (g / ppj) * ppj;
    // Both ends included, in grid places of the week held by occupation.
    const auto occupeEntre = [&](std::int32_t de, std::int32_t a_) {
      for (std::int32_t q = de; q <= a_; ++q)
        if (occupation.En(q)) return true;
      return false;
    };
    if (k.Present && !occupeEntre(debutJour, debutJour + ppj - 1)) continue;
    // The half-days overlap around the midday break, from e to f within the day. With e = 8 and f
    // = 12, milieu is 10: a course starting before 8 needs the candidate busy somewhere on 0 to 9,
    // one starting on 8 to 11 from 8 to the day's end, and a later one from 10 to the day's end.
    // The start of the course decides, not the place being replaced.
    if (k.PresentDemiJournee) {
      const std::int32_t milieu = (e + f) / 2;
      bool present = false;
      if (placeCours < debutJour + e)
        present = occupeEntre(debutJour, debutJour + milieu - 1);
      else if (placeCours < debutJour + f)
        present = occupeEntre(debutJour + e, debutJour + ppj - 1);
      else
        present = occupeEntre(debutJour + milieu, debutJour + ppj - 1);
      if (!present) continue;
    }
    if (k.AyantUnTrou && !DansUnTrou(occupation, k, a, placeCours, dureeCours)) continue;
    if (k.AyantP1 && !EstDansPlagePriorite(candidat, 3, w, g)) continue;
    if (k.AyantP2 && !EstDansPlagePriorite(candidat, 4, w, g)) continue;
    resultat.push_back(a);
  }
  std::sort(resultat.begin(), resultat.end());
  return resultat;
}

// Settles whether the current teacher can be a candidate at all before looking at places. An empty
// result means he is not proposed.
std::vector<std::int32_t> PlacesProposeesAuProfesseurCourant(const TContexteRemplacement& k) {
  const std::uint32_t candidat = WinProfesseur::Unite().NumeroCourant();
  if (candidat == 0) return {};
  // The absent teachers are never their own substitutes.
  if (candidat == k.Professeur || Contient(k.ProfesseursSelectionnes, candidat)) return {};
  // The default teacher gets the whole list, with no filter applied.
  if (candidat == WinProfesseur::NumeroProfesseurParDefaut()) return k.Places;
  const TProfesseur& p = *WinProfesseur::Unite().Tampon();
  // Someone not marked as a potential substitute can still come in through TousLesProfs, if his
  // NombreDOccurences is 1. This is the same condition that makes him free of most tests in
  // PlacesProposeesAuRemplacant.
  if (!p.RemplacantPotentiel && !(k.TousLesProfs && p.NombreDOccurences == 1)) return {};
  std::vector<std::uint32_t> matieres;
  if (k.Matieres) {
    TGardePosition garde(WinRelationRemplacantMatiere::Unite());
    WinRelationRemplacantMatiere::ParcourirMatieresDuRemplacant(candidat, [&] {
      matieres.push_back(WinRelationRemplacantMatiere::Unite().Tampon()->NumeroMatiere);
      return false;
    });
    std::sort(matieres.begin(), matieres.end());
  }
  // The filters walk other units and may move the current teacher; a caller looping over the
  // teachers needs its position back.
  TGardePosition garde(WinProfesseur::Unite());
  return PlacesProposeesAuRemplacant(k, matieres);
}

namespace {

// Shared by the three searches below: garder receives the state of the other teachers as seen by
// professeur. Places and courses are paired by index, and places beyond the shorter list are
// ignored. A course with no teacher counted in the state is left out.
std::vector<std::int32_t> PlacesSelon(std::uint32_t professeur, const std::vector<std::int32_t>& places,
                                      const std::vector<std::uint32_t>& cours,
                                      const std::function<bool(std::uint8_t)>& garder) {
  std::vector<std::int32_t> r;
  for (std::size_t i = 0; i < places.size() && i < cours.size(); ++i) {
    TEtatAbsenceCoursCoEnseignementPlace e(cours[i], places[i]);
    if (e.Nombre > 0 && garder(e.EtatAutresProfesseurs(professeur))) r.push_back(places[i]);
  }
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

std::vector<std::int32_t> PlacesAnnuleesParAutreProfesseur(std::uint32_t professeur,
                                                           const std::vector<std::int32_t>& places,
                                                           const std::vector<std::uint32_t>& cours) {
  return PlacesSelon(professeur, places, cours, [](std::uint8_t e) { return e == EtatAbsence::Annule; });
}

std::vector<std::int32_t> PlacesEnPermanenceParAutreProfesseur(
    std::uint32_t professeur, const std::vector<std::int32_t>& places,
    const std::vector<std::uint32_t>& cours) {
  return PlacesSelon(professeur, places, cours,
                     [](std::uint8_t e) { return e == EtatAbsence::Permanence; });
}

std::vector<std::int32_t> PlacesNonProposables(std::uint32_t professeur,
                                               const std::vector<std::int32_t>& places,
                                               const std::vector<std::uint32_t>& cours) {
  // When a colleague's state already cancels the course or turns it into supervised study, no
  // substitute is sought for the place.
  return PlacesSelon(professeur, places, cours, [](std::uint8_t e) {
    return e == EtatAbsence::Annule || e == EtatAbsence::Permanence;
  });
}

std::vector<std::int32_t> PlacesCoEnseignement(const std::vector<std::int32_t>& places,
                                               const std::vector<std::uint32_t>& cours) {
  std::vector<std::int32_t> r;
  for (std::size_t i = 0; i < places.size() && i < cours.size(); ++i)
    if (WinCours::EstCoEnseignementCours(cours[i])) r.push_back(places[i]);
  std::sort(r.begin(), r.end());
  return r;
}

// ---- Decisions

bool AffecterDecisionAPlace(std::int32_t place, std::int32_t decision, std::int32_t matiere) {
  if (A::Unite().NumeroCourant() == 0) return false;
  // A copy, not a reference: creating the pieces changes the current record, while the old ends,
  // reason, teacher and subject are still needed for them.
  const TAbsence ancienne = *A::Unite().Tampon();
  const std::uint32_t numero = A::Unite().NumeroCourant();
  const std::int32_t ancienneDecision = A::RemplacantAbsenceCourante();
  if (decision > 0 && static_cast<std::uint32_t>(decision) == ancienne.Professeur) return false;
  const std::uint32_t parDefaut = WinMatiere::NumeroMatiereParDefaut();
  std::uint32_t s = parDefaut;
  if (matiere == -1) {
    s = ancienne.Matiere;
  } else if (decision > 0) {
    // The substitute's own subject; the one given when his is the default.
    s = WinProfesseur::Unite().Valeur(static_cast<std::uint32_t>(decision), &TProfesseur::Matiere);
    if ((s == parDefaut || !WinMatiere::ExisteMatiere(s)) &&
        WinMatiere::ExisteMatiere(static_cast<std::uint32_t>(matiere)))
      s = static_cast<std::uint32_t>(matiere);
    if (!WinMatiere::ExisteMatiere(s)) s = parDefaut;
  }
  // Without a substitute the absence ends with the default subject, even when the call asked to
  // keep its own with -1.
  const auto finir = [&] {
    if (decision <= 0) A::ModifierMatiereAbsenceCourante(parDefaut);
    return true;
  };
  // The substitute goes first because that change can be refused; the subject is then left alone.
  const auto decider = [&] {
    if (!A::ModifierRemplacantAbsenceCourante(decision)) return false;
    A::ModifierMatiereAbsenceCourante(s);
    return true;
  };
  // An absence of a single place needs no cut.
  if (ancienne.PlaceDebut == ancienne.PlaceFin) return decider() && finir();
  // The neighbours skip places that are not valid, so a piece starts and ends on valid ones.
  const std::int32_t p = place > 0 ? W::PlaceValideOuPrecedente(place - 1) : 0;
  const std::int32_t n = W::PlaceValideOuSuivante(place + 1);
  // Gives the number of the new absence, or 0 when refused. On success the new absence is the
  // current one, so each branch must position again before touching the old one.
  const auto creer = [&](std::int32_t debut, std::int32_t fin, std::int32_t d, std::uint32_t m) {
    return A::CreerAbsence(debut, fin, ancienne.Motif, ancienne.Professeur, d, m)
               ? A::Unite().NumeroCourant()
               : 0u;
  };
  // The pieces first: a piece refused leaves the absence as it was.
  if (place > 0 && p >= ancienne.PlaceDebut) {
    std::uint32_t reste = 0;
    if (ancienne.PlaceFin >= n) {
      reste = creer(n, ancienne.PlaceFin, ancienneDecision, ancienne.Matiere);
      if (reste == 0) return false;
    }
    const std::uint32_t piece = creer(place, place, decision, s);
    if (piece == 0) {
      // The remainder already made is taken back, so that it doesn't overlap the untouched
      // absence.
      if (reste) A::SupprimerAbsence(reste, true);
      A::AllerAAbsence(numero);
      return false;
    }
    A::AllerAAbsence(numero);
    A::ModifierPlaceFinAbsenceCourante(p);
    A::AllerAAbsence(piece);
    return finir();
  }
  // The place opens the absence: 10 to 20 cut at 10 creates 11 to 20 with the old decision, and
  // the old absence shrinks to 10 and takes the new one itself, keeping its number.
  if (ancienne.PlaceFin >= n &&
      creer(n, ancienne.PlaceFin, ancienneDecision, ancienne.Matiere) == 0) {
    A::AllerAAbsence(numero);
    return false;
  }
  A::AllerAAbsence(numero);
  if (ancienne.PlaceDebut != place || ancienne.PlaceFin != place)
    A::ModifierPlacesAbsenceCourante(place, place);
  return decider() && finir();
}

// Fails when the teacher has no absence over the place. The current teacher is restored, the
// current absence is not.
bool AffecterDecisionAPlaceDuProfesseur(std::int32_t place, std::uint32_t professeur,
                                        std::int32_t decision, std::int32_t matiere) {
  TGardePosition garde(WinProfesseur::Unite());
  if (!WinProfesseur::AllerAuProfesseur(professeur)) return false;
  if (!A::AllerAAbsenceCouvrant(professeur, place)) return false;
  return AffecterDecisionAPlace(place, decision, matiere);
}

void AffecterRemplacementAuxPlaces(const std::vector<std::int32_t>& places, std::int32_t premiere,
                                   std::int32_t derniere, std::uint32_t professeur,
                                   std::int32_t decision, const std::vector<std::int32_t>& matieres) {
  TGardePosition garde(WinProfesseur::Unite());
  if (!WinProfesseur::AllerAuProfesseur(professeur)) return;
  // Without places only decision 0 has a meaning. Places with nothing decided are passed over,
  // which spares a useless cut.
  if (places.empty()) {
    if (decision != 0) return;
    for (std::int32_t a = premiere; a <= derniere; ++a) {
      if (!A::AllerAAbsenceCouvrant(professeur, a) || A::RemplacantAbsenceCourante() == 0) continue;
      if (AffecterDecisionAPlace(a, 0, -1)) A::RegrouperAbsencesContinuesProf(professeur);
    }
    return;
  }
  const std::int32_t s = W::PlacesParSemaine();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::int32_t a = places[i];
    const std::int32_t matiere = i < matieres.size() ? matieres[i] : -1;
    // The absence is looked up afresh for each place, since the cut and the regrouping for the
    // previous one have changed the absences.
    if (!A::AllerAAbsenceCouvrant(professeur, a)) continue;
    if ((decision == -1 || decision == -2) && W::EstPlaceValide(a)) {
      // A supervised study or a cancellation takes the whole co-taught
      // course: the other teacher's weaker decisions there go back to nothing.
      std::uint32_t cours = 0;
      // a % s is the place within its week.
      if (W::CoursCoEnseignementProfesseurAPlace(W::SemaineDePlaceAbsence(a), a % s, cours)) {
        TEtatAbsenceCoursCoEnseignementPlace etat(cours, a);
        for (std::uint32_t k = 1; k <= etat.Nombre; ++k) {
          const std::uint32_t autre = etat.Professeur(k);
          std::int32_t sienne = 0;
          if (autre == professeur || !W::AbsenceCouvrantPlace(autre, a, sienne)) continue;
          // A cancellation clears a colleague's supervised study or substitute, a supervised study
          // clears only a substitute. A colleague who has already cancelled is left alone in both
          // cases.
          const bool annuler = (decision == -2 && (sienne == -1 || sienne > 0)) ||
                               (decision == -1 && sienne > 0);
          if (annuler && AffecterDecisionAPlace(a, 0, -1))
            A::RegrouperAbsencesContinuesProf(autre);
        }
      }
    }
    // Positions on the teacher's own absence again, since the loop over the colleagues may have
    // left one of theirs current.
    if (AffecterDecisionAPlaceDuProfesseur(a, professeur, decision, matiere))
      A::RegrouperAbsencesContinuesProf(professeur);
  }
}

// ---- A substitute becoming absent

void AjouterRemplacementSupprime(std::uint32_t absence, std::vector<TRemplacementSupprime>& liste,
                                 std::int32_t premiere, std::int32_t derniere) {
  // One entry per absence number, however many of its places are released.
  for (const TRemplacementSupprime& r : liste)
    if (r.Absence == absence) return;
  TAbsence a{};
  A::Unite().AppliquerA(absence, [&] {
    a = *A::Unite().Tampon();
    return true;
  });
  TRemplacementSupprime r;
  r.Absence = absence;
  r.Professeur = a.Professeur;
  r.LibelleProfesseur = WinProfesseur::LibelleProfesseur(a.Professeur, 0);
  // Cut to the released range: an absence on 30 to 45 with a range of 35 to 60 is listed as 35 to
  // 45.
  r.Debut = std::max(a.PlaceDebut, premiere);
  r.Fin = std::min(a.PlaceFin, derniere);
  r.Semaine = W::SemaineDePlaceAbsence(a.PlaceDebut);
  liste.push_back(std::move(r));
}

// Returns true only when a replacement was really taken away. A professeur of 0 or less is read as
// a decision and written straight to the current absence, which the caller must have positioned;
// the list is then untouched.
bool LibererRemplacementAPlace(std::int32_t place, std::int32_t professeur,
                               std::vector<TRemplacementSupprime>& liste, std::int32_t premiere,
                               std::int32_t derniere) {
  if (professeur <= 0) {
    AffecterDecisionAPlace(place, professeur, -1);
    return false;
  }
  TGardePosition garde(A::Unite());
  if (!A::AllerAAbsenceRemplaceeCouvrant(static_cast<std::uint32_t>(professeur), place))
    return false;
  const std::uint32_t absence = A::Unite().NumeroCourant();
  const std::uint32_t absent = A::Unite().Tampon()->Professeur;
  // Listed before the decision changes, because the cut would leave only a fragment of the absence
  // to read the ends from.
  AjouterRemplacementSupprime(absence, liste, premiere, derniere);
  A::AllerAAbsence(absence);
  const bool fait = AffecterDecisionAPlace(place, 0, -1);
  if (fait) A::RegrouperAbsencesContinuesProf(absent);
  return fait;
}

// Each place is searched on its own, so replacements of several absent teachers in the range are
// released in turn. The number must be positive: 0 would be taken as a decision on the current
// absence.
void LibererRemplacementsDuProfesseur(std::int32_t premiere, std::int32_t derniere,
                                      std::uint32_t professeur,
                                      std::vector<TRemplacementSupprime>& liste) {
  for (std::int32_t a = premiere; a <= derniere; ++a)
    LibererRemplacementAPlace(a, static_cast<std::int32_t>(professeur), liste, premiere, derniere);
}

void Initialiser() {
}

}  // namespace zem::WinRemplacement

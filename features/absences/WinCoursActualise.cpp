/*
 * Works out how one occurrence of a course stands at a clicked calendar place, from the absences
 * of its teachers. PreparerCours turns week, day and slot into a place, collects the teachers of
 * that week, merges the decisions of the absences covering the place into one course state, and
 * trims the held span. RessourceActualisee then reads that result to tell what a row displays, so
 * it must be given a filled TCoursActualise. It looks the absences up again by number, so a later
 * change of decision shows there at once.
 */
#include "features/absences/WinCoursActualise.h"

#include <algorithm>

#include "features/absences/WinAbsen.h"
#include "framework/Domaine.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::WinCoursActualise {

namespace {

namespace A = WinAbsence;
namespace E = EtatCoursActualise;
namespace W = WinAbsen;

// A copy of the fields needed from one absence, so that no caller depends on where the absence
// table is positioned.
struct TAbsenceVue {
  std::uint32_t Numero = 0;
  std::int32_t Debut = 0, Fin = 0, Remplacant = 0;
  std::uint32_t Matiere = 0, Professeur = 0;
};

std::vector<TAbsenceVue> AbsencesDe(std::uint32_t professeur) {
  std::vector<TAbsenceVue> v;
  TGardePosition garde(A::Unite());
  A::ParcourirAbsencesDuProfesseur(professeur, [&] {
    const TAbsence& a = *A::Unite().Tampon();
    v.push_back({A::Unite().NumeroCourant(), a.PlaceDebut, a.PlaceFin,
                 A::RemplacantAbsenceCourante(), a.Matiere, a.Professeur});
    return false;
  });
  return v;
}

// An absence that can no longer be reached comes back with zeros in every field; its subject 0 and
// teacher 0 make the loops of RessourceActualisee pass over it.
TAbsenceVue Absence(std::uint32_t numero) {
  TGardePosition garde(A::Unite());
  if (!A::Unite().AllerA(numero)) return {};
  const TAbsence& a = *A::Unite().Tampon();
  return {numero, a.PlaceDebut, a.PlaceFin, A::RemplacantAbsenceCourante(), a.Matiere,
          a.Professeur};
}

// Whatever is neither a substitute's number, -1 nor -2 counts as undecided, so 0 and -3 both give
// SansDecision.
std::uint8_t EtatDeDecision(std::int32_t r) {
  if (r > 0) return E::Tenu;
  if (r == -1) return E::Permanence;
  if (r == -2) return E::Annule;
  return E::SansDecision;
}

}  // namespace

bool PreparerCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, int jourOuvre,
                   std::int32_t creneau, TCoursActualise& c) {
  c = {};
  const int w = TMethodesDomaine::PremiereSemaine(semaines);
  if (w <= 0 || cours == 0) return false;
  const std::int32_t ppj = W::PlacesParJour();
  const int d = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, jourOuvre);
  // For example, with 10 places a day and 50 a week, week 3, day index 1 and slot 4 give 10 + 100
  // + 4 = 114.
  c.PlaceCellule = d * ppj + (w - 1) * W::PlacesParSemaine() + creneau;
  {
    TGardePosition garde(WinCours::Unite());
    if (!WinCours::AllerAuCours(cours)) return false;
    c.Cours = cours;
    c.CoEnseignement = WinCours::EstCoEnseignementCoursCourant();
    c.DebutPrevu = W::PlaceSemaineDePlaceGrille(WinCours::PlaceCoursCourant()) +
                   (w - 1) * W::PlacesParSemaine();
    // The end is inclusive: a course of 4 places starting at 114 ends at 117.
    c.FinPrevue = c.DebutPrevu + static_cast<std::int32_t>(WinCours::Unite().Tampon()->Duree) - 1;
  }
  c.DebutActualise = c.DebutPrevu;
  c.FinActualise = c.FinPrevue;
  WinRelationCoursRessource::ParcourirRessourcesDeGenreDuCours(
      cours, WinRelationCoursRessource::Professeur,
      [&](TInfosRessourceParcourue& infos) {
        // A teacher met twice is kept once; otherwise his absences would enter c.Absences twice.
        if (std::find(c.Professeurs.begin(), c.Professeurs.end(), infos.Numero) ==
            c.Professeurs.end())
          c.Professeurs.push_back(infos.Numero);
        return false;
      },
      nullptr, false, false, false, semaines);
  const bool co = c.CoEnseignement;
  bool premier = true;
  for (std::uint32_t p : c.Professeurs) {
    std::uint8_t etatProf = E::Intact;
    bool deja = false;
    for (const TAbsenceVue& a : AbsencesDe(p)) {
      if (a.Debut > c.PlaceCellule || a.Fin < c.PlaceCellule) continue;
      // Among the absences covering the cell, the span shrinks to their common part: a course on
      // 114 to 117 with an absence on 100 to 115 leaves 114 to 115.
      c.DebutActualise = std::max(c.DebutActualise, a.Debut);
      c.FinActualise = std::min(c.FinActualise, a.Fin);
      c.Absences.push_back(a.Numero);
      std::uint8_t g = EtatDeDecision(a.Remplacant);
      // From the second covering absence on, Annule, or Permanence in a co-taught course, wins
      // whichever comes first. Other differing decisions give Tenu: undecided followed by replaced
      // is Tenu, cancelled followed by replaced stays Annule.
      if (deja && g != E::Annule && !(g == E::Permanence && co)) {
        if (g == etatProf || etatProf == E::Annule || (etatProf == E::Permanence && co))
          g = etatProf;
        else
          g = E::Tenu;
      }
      etatProf = g;
      deja = true;
    }
    // The same precedence applies between teachers, and an untouched teacher takes part in it: one
    // Intact and one SansDecision make the course Tenu. The first teacher must set the state
    // outright, or the initial Intact would count as a teacher of its own.
    if (premier) {
      c.EtatCours = etatProf;
      premier = false;
    } else if (etatProf == E::Annule || (etatProf == E::Permanence && co)) {
      c.EtatCours = etatProf;
    } else if (c.EtatCours != etatProf && c.EtatCours != E::Annule &&
               !(c.EtatCours == E::Permanence && co)) {
      c.EtatCours = E::Tenu;
    }
  }
  if (c.Absences.empty()) {
    // Untouched at the cell: the held span stops at the absences around it.
    for (std::uint32_t p : c.Professeurs)
      for (const TAbsenceVue& a : AbsencesDe(p)) {
        // No absence contains the cell here, so each lies before or after it. With the cell at
        // 116, an absence ending at 114 moves the start to 115, and one starting at 117 moves the
        // end to 116.
        if (a.Fin >= c.DebutActualise && a.Fin < c.PlaceCellule) c.DebutActualise = a.Fin + 1;
        if (a.Debut > c.PlaceCellule && a.Debut <= c.FinActualise) c.FinActualise = a.Debut - 1;
      }
  }
  return true;
}

std::uint32_t RessourceActualisee(const TCoursActualise& c, std::uint8_t categorie,
                                  std::uint32_t numero, bool actualisee, std::uint8_t& etat) {
  etat = E::Intact;
  if (categorie == 0) {
    if (!actualisee || c.Absences.empty() || numero == WinMatiere::NumeroMatiereParDefaut())
      return numero;
    // Every teacher teaches that subject in the course.
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
    for (std::uint32_t p : c.Professeurs) {
      const auto m = InfosBlocs::RessourcesAssociees(4, c.Cours, 0, p, annee).Matieres;
      if (std::find(m.begin(), m.end(), numero) == m.end()) return numero;
    }
    for (std::uint32_t n : c.Absences) {
      const TAbsenceVue a = Absence(n);
      if (a.Matiere != 0 && a.Matiere != WinMatiere::NumeroMatiereParDefaut()) return a.Matiere;
    }
    return numero;
  }
  // With no covering absence, or for a resource that is neither subject nor teacher, the number
  // comes back with the state Intact.
  if (categorie != 1 || c.Absences.empty()) return numero;
  bool premier = true;
  std::int32_t dernier = 0;
  for (std::uint32_t n : c.Absences) {
    const TAbsenceVue a = Absence(n);
    if (a.Professeur != numero) continue;
    const std::uint8_t g = EtatDeDecision(a.Remplacant);
    // The state is worked out before `actualisee` is looked at, so the planned side reports it
    // too. A first Annule stays; any other difference gives Tenu.
    if (premier)
      etat = g;
    else if (g != etat && etat != E::Annule)
      etat = E::Tenu;
    premier = false;
    dernier = a.Remplacant;
  }
  if (premier || !actualisee) return numero;
  // An absence without a substitute, whatever its decision, gives 0: nobody stands on the held
  // side.
  return dernier > 0 ? static_cast<std::uint32_t>(dernier) : 0;
}

}  // namespace zem::WinCoursActualise

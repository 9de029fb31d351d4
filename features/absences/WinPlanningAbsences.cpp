/*
 * Turns the absences that meet a range of calendar places into a sorted list of lost courses, from
 * which the rows, titles and cells of a planning are read. PlanningDuJour works out the range of
 * one worked day; CalculerPlanningAbsences copies the absences meeting it and feeds them to a
 * TCalcul, which cuts them into runs, matches undecided runs with the teacher's courses and merges
 * the entries found. LignesPlanning, TitreLigne and CoursEnPlace then work on that same list. The
 * weeks come from the shared WinAbsen::SemainesPlanningAbsences, and lookups go through the
 * current record of shared tables, hence the position guards.
 */
#include "features/absences/WinPlanningAbsences.h"

#include <algorithm>
#include <tuple>

#include "features/absences/WinAbsen.h"
#include "framework/Domaine.h"
#include "framework/TexteLocale.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::WinPlanningAbsences {

namespace {

namespace A = WinAbsence;
namespace RCR = WinRelationCoursRessource;
namespace W = WinAbsen;

// Empty when no class has this number, so the entry is still made, with a blank name.
std::string NomClasse(std::uint32_t classe) {
  TGardePosition garde(WinClasse::Unite());
  return WinClasse::Unite().AllerA(classe) ? WinClasse::Unite().Tampon()->Nom.str() : "";
}

std::string NomPartie(std::uint32_t partie) {
  TGardePosition garde(WinPartieDeClasse::Unite());
  return WinPartieDeClasse::Unite().AllerA(partie) ? WinPartieDeClasse::Unite().Tampon()->Nom.str()
                                                   : "";
}

// Display order: class name, class, genre, name, resource, places.
bool Avant(const TEntreePlanningAbsences& a, const TEntreePlanningAbsences& b) {
  if (const int c = ComparerTexteLocale(a.NomClasse, b.NomClasse, true)) return c < 0;
  // The number separates two classes of the same name, whose rows would otherwise mix. Genre comes
  // next, so a class (2) precedes its parts (3).
  if (a.Classe != b.Classe) return a.Classe < b.Classe;
  if (a.Genre != b.Genre) return a.Genre < b.Genre;
  if (const int c = ComparerTexteLocale(a.NomRessource, b.NomRessource, true)) return c < 0;
  return std::tie(a.Ressource, a.PlaceDebut, a.PlaceFin) <
         std::tie(b.Ressource, b.PlaceDebut, b.PlaceFin);
}

// Serves one computation: construct it, call Absence for each absence, then Entrees once at the
// end.
class TCalcul {
 public:
  TCalcul(bool partiesDeployees)
      : deployees_(partiesDeployees),
        semaines_(W::SemainesPlanningAbsences),
        semaine_(TMethodesDomaine::PremiereSemaine(W::SemainesPlanningAbsences)) {}

  // The absence's part within [premiere, derniere], cut into runs of equal
  // co-teaching flag and decision; a run that leaves the course without
  // its teacher gives its lost courses.
  void Absence(const TAbsence& a, std::int32_t remplacant, std::int32_t premiere,
               std::int32_t derniere) {
    const std::int32_t debut = std::max(a.PlaceDebut, premiere);
    const std::int32_t fin = std::min(a.PlaceFin, derniere);
    if (debut > fin) return;
    // s is the start of the open run, drapeau and d its flag and decision. The loop goes one place
    // past fin so that the last run is closed too. With decisions 0, 0, 5, 5 on places 10 to 13,
    // place 12 closes 10..11, which is listed, and place 14 closes 12..13, which is not.
    std::int32_t s = debut;
    bool drapeau = false;
    std::int32_t d = 0;
    for (std::int32_t c = debut; c <= fin + 1; ++c) {
      bool co = false;
      std::int32_t v = 0;
      if (c <= fin) {
        std::uint32_t cours = 0;
        {
          TGardePosition garde(WinProfesseur::Unite());
          // The call below is not given the teacher, so the table must stand on him first; it also
          // fills cours, needed for the co-teaching state.
          WinProfesseur::Unite().AllerA(a.Professeur);
          co = W::CoursCoEnseignementProfesseurAPlace(W::SemaineDePlaceAbsence(c),
                                                      c % W::PlacesParSemaine(), cours);
        }
        if (co) {
          const TEtatAbsenceCoursCoEnseignementPlace etat(cours, c);
          v = etat.RemplacementProfesseur(a.Professeur);
          // These values count as nothing decided, so the course is listed as lost; any other
          // non-zero value keeps it out of the planning.
          if (v == -2 || v == -3) v = 0;
        } else {
          v = remplacant == -2 ? 0 : remplacant;
        }
      }
      if (c == debut) {
        drapeau = co;
        d = v;
        continue;
      }
      if (c <= fin && co == drapeau && v == d) continue;
      // A change of flag alone also ends a run, so one course may be reported in two pieces;
      // Ajouter joins them again.
      if (d == 0) CoursNonTenus(a.Professeur, s, c - 1);
      s = c;
      drapeau = co;
      d = v;
    }
  }

  std::vector<TEntreePlanningAbsences> Entrees() {
    std::sort(entrees_.begin(), entrees_.end(), Avant);
    // Moves the list out, so the object has no usable entries afterwards.
    return std::move(entrees_);
  }

 private:
  // The courses of the teacher that meet [s, e] (calendar places) in the
  // planning's week kind: an entry for each class and part with him there.
  void CoursNonTenus(std::uint32_t professeur, std::int32_t s, std::int32_t e) {
    const std::int32_t S = W::PlacesParSemaine();
    // Both ends are reduced to places of the week, which requires s and e to lie in the same week;
    // otherwise ep could fall before sp.
    const std::int32_t sp = s % S, ep = e % S;
    struct TVu {
      std::uint32_t Cours;
      std::int32_t Debut, Fin;
    };
    // Courses are only noted during the walk and their resources looked up afterwards, so those
    // lookups cannot disturb the walk's current course.
    std::vector<TVu> vus;
    {
      TGardePosition garde(WinCours::Unite());
      RCR::ParcourirCoursDeRessource(
          RCR::Professeur, professeur, WinCours::Enseignement,
          [&](void*) {
            const TCours& c = *WinCours::Unite().Tampon();
            if (c.Parente == WinCours::CoursPereDeFils || !WinCours::EstPlace(c.Etat)) return false;
            // The course runs in the shown week (its week kind taken there).
            if (semaine_ <= 0 || semaine_ > 55 || !c.DomaineCours.Contient(semaine_)) return false;
            const std::int32_t b = W::PlaceSemaineDePlaceGrille(WinCours::PlaceCoursCourant());
            // Inclusive end: a course of 4 places starting at 12 covers 12..15.
            const std::int32_t f = b + static_cast<std::int32_t>(c.Duree) - 1;
            if (f < sp || b > ep) return false;
            vus.push_back({WinCours::Unite().NumeroCourant(), b, f});
            return false;
          },
          nullptr, true, false, false, semaines_);
    }
    for (const TVu& v : vus) {
      // Only the places within the run are lost: a course on 12..15 against a run on 10..13 gives
      // 12..13.
      const std::int32_t debut = std::max(v.Debut, sp), fin = std::min(v.Fin, ep);
      const InfosBlocs::TListesAssociees groupes =
          InfosBlocs::RessourcesAssociees(1, v.Cours, RCR::Professeur, professeur, semaines_);
      const InfosBlocs::TListesAssociees classes =
          InfosBlocs::RessourcesAssociees(2, v.Cours, RCR::Professeur, professeur, semaines_);
      // Classes and parts reached through the groups, then those attached directly. The same one
      // may appear several times; Ajouter drops the repeats.
      std::vector<std::pair<std::uint8_t, std::uint32_t>> composantes;
      for (std::uint32_t g : groupes.Ressources[RCR::Groupe])
        WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
            g, [&](std::uint8_t genre, std::uint32_t numero) {
              composantes.emplace_back(genre, numero);
              return false;
            });
      for (std::uint32_t c : classes.Ressources[RCR::Classe]) composantes.emplace_back(RCR::Classe, c);
      for (std::uint32_t p : classes.Ressources[RCR::PartieDeClasse])
        composantes.emplace_back(RCR::PartieDeClasse, p);
      for (const auto& [genre, numero] : composantes) {
        if (genre == RCR::Classe) {
          Ajouter(v.Cours, RCR::Classe, numero, numero, debut, fin);
        } else if (genre == RCR::PartieDeClasse) {
          const std::uint32_t classe = WinRessource::ClassePartieDeClasse(numero);
          if (deployees_) Ajouter(v.Cours, RCR::PartieDeClasse, numero, classe, debut, fin);
          // A part always counts for its class as well, deployed or not, so the class row shows
          // the loss; 0 means there is no class to show.
          if (classe != 0) Ajouter(v.Cours, RCR::Classe, classe, classe, debut, fin);
        }
      }
    }
  }

  // One entry of the course, its week places turned into grid places; one
  // touching an entry of the same row and course lengthens it.
  void Ajouter(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
               std::uint32_t classe, std::int32_t debut, std::int32_t fin) {
    bool valide = false;
    TEntreePlanningAbsences e;
    e.Cours = cours;
    e.Genre = genre;
    e.Ressource = ressource;
    e.Classe = classe;
    e.NomClasse = NomClasse(classe);
    e.NomRessource = genre == RCR::Classe ? e.NomClasse : NomPartie(ressource);
    e.PlaceDebut = W::PlaceGrilleDePlaceSemaine(debut, valide);
    e.PlaceFin = W::PlaceGrilleDePlaceSemaine(fin, valide);
    if (genre == RCR::Classe) {
      // Looks through weeks 1 to 52 for the class itself among the course's resources, stopping
      // once it is found. A course that has only a group or a part of the class leaves propre
      // false, and the entry is partial.
      TypeDomaineHebdomadaire tout = TypeDomaineHebdomadaire::Intervalle(1, 52);
      bool propre = false;
      RCR::ParcourirRessourcesDeGenreDuCours(
          cours, RCR::Classe,
          [&](TInfosRessourceParcourue& infos) {
            propre = propre || infos.Numero == classe;
            return propre;
          },
          nullptr, false, false, false, tout);
      e.Partiel = !propre;
    }
    for (TEntreePlanningAbsences& x : entrees_) {
      if (x.Classe != e.Classe || x.Ressource != e.Ressource || x.Genre != e.Genre ||
          x.Partiel != e.Partiel || x.Cours != e.Cours)
        continue;
      // The same places again (a class reached twice) make one entry.
      if (x.PlaceDebut <= e.PlaceDebut && e.PlaceFin <= x.PlaceFin) return;
      // Pieces of one course are joined: 12..13 followed by 14..15 becomes 12..15. Two different
      // courses back to back stay apart, since the course number must match.
      if (x.PlaceFin + 1 == e.PlaceDebut) {
        x.PlaceFin = e.PlaceFin;
        return;
      }
      // The same join when the new piece comes just before the existing one, as absences do not
      // arrive in order of place across teachers.
      if (e.PlaceFin + 1 == x.PlaceDebut) {
        x.PlaceDebut = e.PlaceDebut;
        return;
      }
    }
    entrees_.push_back(std::move(e));
  }

  bool deployees_;
  // Copied at construction, so the lookups of one computation share the same weeks.
  TypeDomaineHebdomadaire semaines_;
  // First week of that set; a course that does not run in it is ignored.
  int semaine_;
  std::vector<TEntreePlanningAbsences> entrees_;
};

}  // namespace

// The places must belong to the first week of SemainesPlanningAbsences, because courses are tested
// against that week whatever the range given.
std::vector<TEntreePlanningAbsences> CalculerPlanningAbsences(std::int32_t premiere,
                                                             std::int32_t derniere,
                                                             bool partiesDeployees) {
  TCalcul calcul(partiesDeployees);
  // Each absence is copied with its replacement while it is the current record, since
  // RemplacantAbsenceCourante depends on that record. The computation starts once the walk is
  // over.
  std::vector<std::pair<TAbsence, std::int32_t>> absences;
  {
    TGardePosition garde(A::Unite());
    A::ParcourirAbsences(A::IndexProfesseurDebut, [&] {
      const TAbsence& a = *A::Unite().Tampon();
      if (a.PlaceFin >= premiere && a.PlaceDebut <= derniere)
        absences.emplace_back(a, A::RemplacantAbsenceCourante());
      return false;
    });
  }
  for (const auto& [a, remplacant] : absences) calcul.Absence(a, remplacant, premiere, derniere);
  return calcul.Entrees();
}

std::vector<TEntreePlanningAbsences> PlanningDuJour(int jourOuvre, bool partiesDeployees) {
  const int w = TMethodesDomaine::PremiereSemaine(W::SemainesPlanningAbsences);
  if (w <= 0) return {};
  const int j = WinJoursOuvres::IndiceDuJourOuvre(NetBase::BaseCourante, jourOuvre);
  if (j < 0) return {};
  const std::int32_t ppj = W::PlacesParJour();
  // Calendar places count seven days a week from week 1. With 10 places a day, week 3 and day
  // index 1 give (14 + 1) * 10 = 150, so the day is 150..159.
  const std::int32_t premiere = (7 * (w - 1) + j) * ppj;
  return CalculerPlanningAbsences(premiere, premiere + ppj - 1, partiesDeployees);
}

std::vector<TLignePlanningAbsences> LignesPlanning(
    const std::vector<TEntreePlanningAbsences>& entrees) {
  std::vector<TLignePlanningAbsences> lignes;
  for (const TEntreePlanningAbsences& e : entrees) {
    // Rows keep the order in which they are first met, so the entries must already be in display
    // order for parts to follow their class.
    const bool deja = std::any_of(lignes.begin(), lignes.end(), [&](const TLignePlanningAbsences& l) {
      return l.Genre == e.Genre && l.Ressource == e.Ressource;
    });
    if (!deja) lignes.push_back({e.Genre, e.Ressource});
  }
  return lignes;
}

TTitreLignePlanning TitreLigne(const TLignePlanningAbsences& ligne,
                               const std::vector<TEntreePlanningAbsences>& entrees,
                               bool partiesDeployees) {
  TTitreLignePlanning t;
  const bool partie = ligne.Genre == 3;
  t.Italique = partie;
  t.Gras = !partie && partiesDeployees;
  for (const TEntreePlanningAbsences& e : entrees) {
    if (e.Genre != ligne.Genre || e.Ressource != ligne.Ressource) continue;
    if (t.Nom.empty()) t.Nom = e.NomRessource;
    // One partial entry is enough to put the whole class row in bold.
    if (!partie && e.Partiel) t.Gras = true;
  }
  if (partie) {
    std::string partition;
    {
      TGardePosition gp(WinPartieDeClasse::Unite());
      TGardePosition gn(WinPartition::Unite());
      // The part must be reached first, as its record gives the partition. If either is not found,
      // the title starts with "<> ".
      if (WinPartieDeClasse::Unite().AllerA(ligne.Ressource) &&
          WinPartition::Unite().AllerA(WinPartieDeClasse::Unite().Tampon()->Partition))
        partition = WinPartition::Unite().Tampon()->Nom.str();
    }
    std::string nom = "<";
    nom += partition;
    nom += "> ";
    nom += t.Nom;
    t.Nom = std::move(nom);
  }
  const std::string effectif = std::to_string(WinEffectif::EffectifRessource(
      partie ? TGenreRessource::PartieDeClasse : TGenreRessource::Classe, ligne.Ressource));
  t.Effectif.assign(1, '(');
  t.Effectif += effectif;
  t.Effectif += ')';
  return t;
}

std::uint32_t CoursEnPlace(const TLignePlanningAbsences& ligne,
                           const std::vector<TEntreePlanningAbsences>& entrees,
                           std::int32_t placeDuJour) {
  // At least 1, to avoid a division by zero. Entries are reduced to places of the day, which
  // requires each to stay within one day: with 10 places a day, 152..154 becomes 2..4 and place 3
  // matches. If several entries cover the place, the first in the list wins.
  const std::int32_t ppj = std::max(W::PlacesParJour(), 1);
  for (const TEntreePlanningAbsences& e : entrees)
    if (e.Genre == ligne.Genre && e.Ressource == ligne.Ressource &&
        e.PlaceDebut % ppj <= placeDuJour && placeDuJour <= e.PlaceFin % ppj)
      return e.Cours;
  return 0;
}

}  // namespace zem::WinPlanningAbsences

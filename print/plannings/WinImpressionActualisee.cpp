#include "print/plannings/WinImpressionActualisee.h"

#include <algorithm>
#include <tuple>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinGrilleAbsenceClasse.h"
#include "framework/Domaine.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinAbsence.h"
#include "store/Xi.h"
#include "ui/grids/AffichagesGrilles.h"

namespace zem::WinImpressionActualisee {
namespace {

namespace U = WinPrUtl;

// The class absence model of one resource over one week, kept while the
// print goes through that resource's page.
struct TModeleImprime {
  TModeleAbsenceClasse Modele;
  std::uint8_t Genre = 255;
  std::uint32_t Ressource = 0, Eleve = 0;
  int Semaine = 0;
  // The changes of the tables the model reads when it was filled.
  std::uint64_t Absences = 0, Cours = 0, Liens = 0;
  bool Rempli = false;
};

TModeleImprime& Imprime() {
  static TModeleImprime m;
  return m;
}

// The model of that resource (a student's through his class and parts) for
// the week, filled again for another resource or week and once the
// absences, the courses or their links have changed.
const TModeleAbsenceClasse& ModeleDe(std::uint8_t genre, std::uint32_t ressource,
                                     std::uint32_t eleve, const TypeDomaineHebdomadaire& semaines) {
  TModeleImprime& m = Imprime();
  const int semaine = TMethodesDomaine::PremiereSemaine(semaines);
  const std::uint64_t absences = Xi::Modification(WinAbsence::Unite().Handle()),
                      lecons = Xi::Modification(WinCours::Unite().Handle()),
                      liens = Xi::Modification(WinRelationCoursRessource::Unite().Handle());
  if (!m.Rempli || std::tie(m.Genre, m.Ressource, m.Eleve, m.Semaine, m.Absences, m.Cours, m.Liens) !=
                       std::tie(genre, ressource, eleve, semaine, absences, lecons, liens)) {
    m.Modele.Allouer();
    if (eleve != 0)
      WinGrilleAbsenceClasse::RemplirModeleEleve(m.Modele, eleve, semaines);
    else
      WinGrilleAbsenceClasse::RemplirModele(m.Modele, genre, ressource,
                                            WinGrill::AfficherPartiesDansClassesAbsences,
                                            WinGrill::AfficherClassesDansPartiesAbsences, semaines);
    m.Genre = genre;
    m.Ressource = ressource;
    m.Eleve = eleve;
    m.Semaine = semaine;
    m.Absences = absences;
    m.Cours = lecons;
    m.Liens = liens;
    m.Rempli = true;
  }
  return m.Modele;
}

// The resource the print draws, as the model is filled for it.
const TModeleAbsenceClasse& ModeleDuPrint(const TypeDomaineHebdomadaire& semaines) {
  const auto eleve = static_cast<std::uint32_t>(std::max(U::EleveImprime, 0));
  return ModeleDe(U::GenreImprime, static_cast<std::uint32_t>(std::max(U::RessourceImprimee, 0)),
                  eleve, semaines);
}

// A replacement as the framework codes it: a substitute, a supervised study
// or a course cancelled; nothing decided is no substitute.
std::int64_t CodeRemplacement(std::int32_t decision) {
  if (decision > 0) return decision;
  if (decision == -1) return U::RemplacementPermanence;
  if (decision == -2) return U::RemplacementAnnule;
  return 0;
}

}  // namespace

U::TAbsencesALaPlace AbsencesALaPlace(std::uint32_t cours, std::int32_t place,
                                      const TypeDomaineHebdomadaire& semaines) {
  U::TAbsencesALaPlace r;
  if (TMethodesDomaine::PremiereSemaine(semaines) <= 0 || !WinAbsence::Unite().Handle()) return r;
  const TModeleAbsenceClasse& modele = ModeleDuPrint(semaines);
  const TPlaceAbsenceClasse& cellule = modele.Cellule(WinAbsen::PlaceSemaineDePlaceGrille(place));
  for (std::size_t i = 0; i < cellule.Cours.size(); ++i) {
    if (cellule.Cours[i] != cours) continue;
    TAbsence a{};
    if (!WinAbsence::Unite().CopierArticle(cellule.Absences[i], &a)) continue;
    // A pair may come twice, through a class and one of its parts.
    if (std::any_of(r.Absents.begin(), r.Absents.end(),
                    [&](const auto& e) { return e.first == a.Professeur; }))
      continue;
    const std::int64_t code = CodeRemplacement(WinAbsence::RemplacantAbsence(cellule.Absences[i]));
    r.Absents.emplace_back(a.Professeur, code);
    if (code > 0 && r.MatiereRemplacement == 0) r.MatiereRemplacement = a.Matiere;
  }
  return r;
}

std::vector<std::uint32_t> CoursRemplacesDuJour(std::uint8_t genre, std::uint32_t ressource,
                                                std::int32_t jour,
                                                const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> cours;
  if (genre != U::GenreProfesseur || TMethodesDomaine::PremiereSemaine(semaines) <= 0 ||
      !WinAbsence::Unite().Handle())
    return cours;
  const TModeleAbsenceClasse& modele = ModeleDe(genre, ressource, 0, semaines);
  const std::int32_t ppj = std::max(WinAbsen::PlacesParJour(), 1);
  // The day's week places, from its first grid place.
  const std::int32_t debut = WinAbsen::PlaceSemaineDePlaceGrille(jour * ppj);
  if (debut < 0) return cours;
  for (std::int32_t k = debut; k < debut + ppj; ++k) {
    const TPlaceAbsenceClasse& c = modele.Cellule(k);
    for (std::size_t i = 0; i < c.Cours.size(); ++i)
      if (c.EstRemplacement[i] &&
          std::find(cours.begin(), cours.end(), c.Cours[i]) == cours.end())
        cours.push_back(c.Cours[i]);
  }
  return cours;
}

void Initialiser() {
  // The absences work group (6) is the one shown; its classes tab (1) shows
  // its planning (display 1), whose chosen weeks are the absence windows'
  // shared week set. No setting of the work group keeps only the planning's
  // courses, so every course of the work group is kept (no
  // CoursDuPlanningAbsences).
  U::Services.GroupeTravailAbsences = [] { return WinAffichage::GroupeDeTravailCourant == 6; };
  U::Services.SemainesPlanningAbsences = [](TypeDomaineHebdomadaire& semaines) {
    if (WinAffichage::GroupeDeTravailCourant != 6 || WinAffichage::OngletCourant != 1 ||
        WinAffichage::NumeroAffichageCourant != 1)
      return false;
    semaines = WinAbsen::SemainesPlanningAbsences;
    return true;
  };
  U::Services.AbsencesALaPlace = [](std::uint32_t c, std::int32_t place) {
    return AbsencesALaPlace(c, place, WinDomaine::SemainesSelectionnees);
  };
  U::Services.CoursActualisesDuJour = [](std::uint8_t genre, std::uint32_t ressource,
                                         std::int32_t jour) {
    return CoursRemplacesDuJour(genre, ressource, jour, WinDomaine::SemainesSelectionnees);
  };
}

}  // namespace zem::WinImpressionActualisee

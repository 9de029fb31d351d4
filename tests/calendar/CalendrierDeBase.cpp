/*
 * Builds the small database that the calendar tests work on and reads back the weeks the model
 * holds. SetUp installs the version and the table declarations before it creates base 0, and
 * TearDown frees that base before it withdraws them. The makers create a record and take its
 * number from the unit's current record, so the number must be read before another record of that
 * unit is made. Failures go through EXPECT, so a test continues after one.
 */
#include "CalendrierDeBase.h"

#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem::tests {

namespace {

void FournirVersionCalendrier(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

}  // namespace

// Joins the given intervals into one domain. Overlapping pairs do no harm, since a week is either
// in the domain or not.
TypeDomaineHebdomadaire Suites(std::initializer_list<std::pair<int, int>> suites) {
  TypeDomaineHebdomadaire d;
  for (const auto& [a, b] : suites) d += TypeDomaineHebdomadaire::Intervalle(a, b);
  return d;
}

// Takes every second week from a, then removes those in sauf: (1, 7, {5}) gives 1, 3 and 7. With b
// of the other parity the last week falls short of it: (2, 7, {}) ends at 6.
TypeDomaineHebdomadaire UneSurDeux(int a, int b, std::initializer_list<int> sauf) {
  TypeDomaineHebdomadaire d;
  for (int w = a; w <= b; w += 2) d.Inclure(w);
  for (const int w : sauf) d.Exclure(w);
  return d;
}

void SurBaseCalendrier::SetUp() {
  reponses_.ReponseParDefaut(mrOk);
  Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
  Version::Services.FournisseurVersion = &FournirVersionCalendrier;
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  // Zero means that no subject has been made yet. It must be reset with the new base, where a
  // number from an earlier one would mean nothing.
  matiere_ = 0;
  generateur::NouvelleBase(0);
  WinDomaine::CalculerSemainesDeLAnnee();
}

void SurBaseCalendrier::TearDown() {
  generateur::LibererBase(0);
  NetBase::BaseCourante = 0;
  WinBase::Services.DeclarerTables = nullptr;
  Version::VersionBase = TypeVersion{};
  Version::Services.FournisseurVersion = nullptr;
}

std::uint32_t SurBaseCalendrier::Calendrier(std::uint32_t rang, const std::string& nom) {
  EXPECT_TRUE(WinCalendrier::CreerCalendrier(nom, WinCalendrier::ModelePersonnalise, rang));
  const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
  EXPECT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(c));
  return c;
}

std::uint32_t SurBaseCalendrier::Periode(std::uint32_t calendrier, const std::string& nom,
                                         const TypeDomaineHebdomadaire& semaines, bool cloturee) {
  EXPECT_TRUE(WinPeriode::CreerPeriode(nom, semaines, calendrier)) << nom;
  const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
  // Closing acts on the current period, so it has to follow the creation directly.
  if (cloturee) {
    EXPECT_TRUE(WinPeriode::ModifierEstClotureePeriodeCourante(true)) << nom;
  }
  return p;
}

std::uint32_t SurBaseCalendrier::Classe(const std::string& nom, std::uint32_t calendrier) {
  EXPECT_TRUE(WinClasse::CreerClasse(nom)) << nom;
  const std::uint32_t c = WinClasse::Unite().NumeroCourant();
  // With 0 the class keeps whatever calendar its creation gave it.
  if (calendrier != 0) {
    EXPECT_TRUE(WinClasse::ModifierCalendrierClasseCourante(calendrier)) << nom;
  }
  return c;
}

using D = TypeDomaineHebdomadaire;

std::uint32_t SurBaseCalendrier::Cours(std::uint32_t calendrier, const D& semaines,
                                       std::uint32_t classe) {
  // The subject is made with the first course and shared by the later ones.
  if (matiere_ == 0) {
    EXPECT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
  }
  EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere_,
                                   WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // The fields are set in the unit's buffer and saved together by Xi::Modifier below. The course
  // stays unplaced, so that just its weeks and calendar matter.
  WinCours::Unite().Tampon()->DomainePotentiel = semaines;
  WinCours::Unite().Tampon()->Calendrier = calendrier;
  WinCours::Unite().Tampon()->Duree = 2;
  WinCours::Unite().Tampon()->Place = WinCours::PlaceNonPlace();
  WinCours::Unite().Tampon()->Etat = WinCours::NonPlace;
  WinCours::Unite().Tampon()->Periode = WinFrequence::SemaineAB;
  EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  if (classe != 0) {
    EXPECT_TRUE(WinRelationCoursRessource::CreerRelation(cours, classe, 2, semaines));
  }
  return cours;
}

// Makes the course the current record of its unit, so a caller relying on the earlier current
// course must go back to it.
D SurBaseCalendrier::SemainesDuCours(std::uint32_t cours) {
  EXPECT_TRUE(WinCours::AllerAuCours(cours));
  return WinCours::Unite().Tampon()->DomainePotentiel;
}

std::uint32_t SurBaseCalendrier::Indisponible(const std::string& nom, const D& semaines) {
  WinJourFerie::SemainesFrequencesParDefaut();
  EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "P"));
  const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
  EXPECT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, p,
                                                   WinDisponibilite::GD_IndisponibiliteDure, 0, 3,
                                                   semaines));
  return p;
}

// Adds up the weeks of the teacher's records, so several records come back as one domain, empty
// when there are none.
D SurBaseCalendrier::SemainesIndisponibles(std::uint32_t professeur) {
  D r;
  WinDisponibilite::ParcourirDisponibilitesArticle(
      WinDisponibilite::GA_Professeur, professeur,
      [&](void*) {
        r += WinDisponibilite::Unite().Tampon()->DomaineDisponibilite;
        return false;
      },
      nullptr, true, D{});
  return r;
}

}  // namespace zem::tests

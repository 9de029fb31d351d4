#include "CalendrierDeBase.h"

#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinReseau.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "store/NetBase.h"
#include "store/WinBase.h"

namespace zem::tests {

namespace {

void FournirVersion(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

}  // namespace

TypeDomaineHebdomadaire Suites(std::initializer_list<std::pair<int, int>> suites) {
  TypeDomaineHebdomadaire d;
  for (const auto& [a, b] : suites) d += TypeDomaineHebdomadaire::Intervalle(a, b);
  return d;
}

void SurBaseCalendrier::SetUp() {
  reponses_.ReponseParDefaut(mrOk);
  Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
  Version::FournisseurVersion = &FournirVersion;
  WinBase::DeclarerTables = &WinReseau::DeclarerTables;
  generateur::NouvelleBase(0);
  WinDomaine::CalculerSemainesDeLAnnee();
}

void SurBaseCalendrier::TearDown() {
  generateur::LibererBase(0);
  NetBase::BaseCourante = 0;
  WinBase::DeclarerTables = nullptr;
  Version::VersionBase = TypeVersion{};
  Version::FournisseurVersion = nullptr;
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
  if (cloturee) {
    EXPECT_TRUE(WinPeriode::ModifierEstClotureePeriodeCourante(true)) << nom;
  }
  return p;
}

std::uint32_t SurBaseCalendrier::Classe(const std::string& nom, std::uint32_t calendrier) {
  EXPECT_TRUE(WinClasse::CreerClasse(nom)) << nom;
  const std::uint32_t c = WinClasse::Unite().NumeroCourant();
  if (calendrier != 0) {
    EXPECT_TRUE(WinClasse::ModifierCalendrierClasseCourante(calendrier)) << nom;
  }
  return c;
}

}  // namespace zem::tests

#pragma once
// What the tests of the pages' periods share: the base of the grids with a
// half-yearly and a quarterly calendar, the quarterly one given to 6A, and a
// store of the printed periods made by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "print/framework/WinPrUtl.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests::periodes {

namespace U = WinPrUtl;

// The base of the grids with a half-yearly calendar of rank 1 and a
// quarterly one of rank 2 given to 6A, the main window showing the whole
// year; the print state given back.
struct Trimestres : EcoleGrilles {
  std::uint32_t semestriel = 0, calendrier = 0, annee = 0;
  std::vector<std::uint32_t> trimestres;  // in week order
  TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  std::uint32_t periode = WinDomaine::PeriodeSelectionnee;

  Trimestres() {
    EXPECT_TRUE(WinCalendrier::CreerCalendrier("Semestriel", WinCalendrier::ModeleSemestriel, 1));
    semestriel = WinCalendrier::Unite().NumeroCourant();
    EXPECT_TRUE(WinPeriode::CreerPeriodesSemestrielles(semestriel));
    EXPECT_TRUE(WinCalendrier::CreerCalendrier("Trimestriel", WinCalendrier::ModeleTrimestriel, 2));
    calendrier = WinCalendrier::Unite().NumeroCourant();
    EXPECT_TRUE(WinPeriode::CreerPeriodesTrimestrielles(calendrier));
    annee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinPeriode::ParcourirPeriodes(WinPeriode::IndexDomaine, [&] {
      const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
      if (p != annee && WinPeriode::PeriodeDansCalendrier(p, calendrier)) trimestres.push_back(p);
      return false;
    });
    EXPECT_TRUE(WinClasse::AllerALaClasse(c6A));
    EXPECT_TRUE(WinClasse::ModifierCalendrierClasseCourante(calendrier));
    Montrer(AnneeEntiere, annee);
  }
  ~Trimestres() {
    U::LibererPeriodesImprimees();
    U::SemaineActualisee = false;
    U::RegenerationWeb = false;
    WinDomaine::SemainesSelectionnees = semaines;
    WinDomaine::PeriodeSelectionnee = periode;
  }
  static void Montrer(const TypeDomaineHebdomadaire& s, std::uint32_t p) {
    WinDomaine::SemainesSelectionnees = s;
    WinDomaine::PeriodeSelectionnee = p;
  }
  // The periods of the store in page order.
  static std::vector<std::uint32_t> Pages() {
    std::vector<std::uint32_t> r;
    for (std::int32_t rang = 1; U::AllerALaPeriodeImprimee(rang); ++rang)
      r.push_back(U::TablePeriodesImprimees->Periode);
    return r;
  }
};

// A store of one period of the weeks given, made current.
inline void PeriodeDe(const TypeDomaineHebdomadaire& semaines) {
  U::CreerPeriodesImprimees();
  U::TPeriodeImprimee p{};
  p.Semaines = semaines;
  p.Libelle = "P";
  p.GroupeRang = 1;
  *U::TablePeriodesImprimees = p;
  ASSERT_TRUE(Xi::Inserer(U::TablePeriodesImprimees));
  ASSERT_TRUE(U::AllerALaPeriodeImprimee(1));
}

}  // namespace zem::tests::periodes

#pragma once
// What the tests of the course operations on a placed collège share: a
// period of a calendar and a course of that calendar whose weeks reach
// beyond it, so that an operation on the displayed period splits it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "store/Xi.h"

#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"

namespace zem::tests {

// The first period (not closed, neither empty nor the whole year) and the
// first of the courses that meets it and has weeks outside it; {0, 0}
// when there is none.
inline std::pair<std::uint32_t, std::uint32_t> PeriodeEtCoursQuiLaDepasse(
    const std::vector<std::uint32_t>& periodes, const std::vector<std::uint32_t>& cours) {
  for (const std::uint32_t p : periodes) {
    const TypeDomaineHebdomadaire w = WinPeriode::DomaineDeLaPeriode(p);
    if (WinPeriode::EstPeriodeCloturee(p) || w == WinDomaine::AnneeComplete || w.Vide()) continue;
    for (const std::uint32_t c : cours) {
      TCours k{};
      if (!WinCours::Unite().CopierArticle(c, &k)) continue;
      if (WinPeriode::PeriodeDansCalendrier(p, k.Calendrier) && !(k.DomainePotentiel * w).Vide() &&
          !(k.DomainePotentiel - w).Vide())
        return {p, c};
    }
  }
  return {0, 0};
}

// A placed collège whose teaching courses are all extracted and shown, the
// whole year displayed: its placed simple courses, and those of them longer
// than one place.
class CollegeDesCours : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::College(g_, 160, false, &erreur)) << erreur;
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    for (const std::uint32_t c : g_.Cours) {
      TCours k{};
      ASSERT_TRUE(WinCours::Unite().CopierArticle(c, &k));
      if (k.StatutCours != WinCours::Enseignement) continue;
      ASSERT_TRUE(WinCours::AllerAuCours(c));
      WinCours::Unite().Tampon()->EstExtrait = true;
      WinCours::Unite().Tampon()->DansDomaine = true;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
      if (k.Etat != WinCours::Pose || k.Parente != WinCours::CoursSimple) continue;
      places_.push_back(c);
      if (k.Duree > 1) longs_.push_back(c);
    }
  }
  void TearDown() override {
    WinDomaine::PeriodeSelectionnee = 0;
    generateur::LibererCollege();
  }
  // The base saved under the file's name and read back as the base 0.
  static void EnregistrerEtRecharger(const std::string& fichier) {
    struct Garde {
      Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
      ~Garde() { Version::Services.FournisseurVersion = Ancien; }
    } garde;
    Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
    ASSERT_TRUE(generateur::EnregistrerBase(fichier));
    generateur::LibererBase(0);
    ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  }
  generateur::TBaseGeneree g_;
  std::vector<std::uint32_t> places_, longs_;
};

}  // namespace zem::tests

#pragma once
// A generated collège whose courses, off the grid, are ready for a run: each
// meets the displayed period and may go on both weeks of the fortnight, as a
// course made on screen, except the first `impossibles`, allowed on neither
// week, which any run leaves in failure. Its weights are validated as after
// the base is read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "generateur/Generateur.h"
#include "model/relations/WinPreference.h"
#include "calendar/SemainesEvaluees.h"
#include "solver/base/CalculDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinOptio.h"
#include "model/courses/WinCours.h"
#include "store/Xi.h"
#include "ui/lists/WinTri.h"

namespace zem::tests {

inline void PreparerCollegeAPlacer(generateur::TBaseGeneree& base, std::uint32_t cours,
                                   std::size_t impossibles = 0) {
  std::string erreur;
  ASSERT_TRUE(generateur::College(base, cours, true, &erreur)) << erreur;
  for (std::size_t i = 0; i < base.Cours.size(); ++i) {
    ASSERT_TRUE(WinCours::AllerAuCours(base.Cours[i]));
    WinCours::Unite().Tampon()->DansDomaine = true;
    WinCours::Unite().Tampon()->ChoixSemaine = i < impossibles ? 0 : 3;
    Xi::Modifier(WinCours::Unite().Handle());
  }
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  WinOptio::TCriteres criteres{};
  std::copy(std::begin(infos.PoidsCriteres), std::end(infos.PoidsCriteres), criteres.begin());
  WinOptio::ValiderCriteres(criteres, ModeleDeLaBase::LireModele());
  std::copy(criteres.begin(), criteres.end(), std::begin(infos.PoidsCriteres));
}

// A run over the base's extracted courses, its placements written back;
// with the base's violations switched on, they are found from every placed
// course and written back with the placements.
inline void PlacerCollege(bool avecViolations = false) {
  THoteMoteur hote;
  SemainesEvaluees::Calculer();
  TCalculDeLaBase calcul(SemainesEvaluees::DeLaBase(), hote);
  if (avecViolations) {
    calcul.ActiverViolations(true);
    calcul.PreparerCalcul();
  }
  calcul.Lancer();
  ASSERT_TRUE(calcul.Ecrit());
}

// Every course's place, week kind and state in the base, to compare.
inline std::string PlacementsDeLaBase() {
  std::string s;
  for (std::uint32_t c = 1; c <= WinCours::Unite().Nombre(); ++c) {
    if (!WinCours::AllerAuCours(c)) continue;
    const TCours& t = *WinCours::Unite().Tampon();
    s += std::to_string(c) + ":" + std::to_string(t.Place) + "/" + std::to_string(t.Periode) +
         "/" + std::to_string(t.Etat) + " ";
  }
  return s;
}

// The course list ordered by the courses' state through its first column,
// and every course's sort keys set to a value no column gives: a window
// that sorts the list again after its run gives them back.
inline constexpr std::int32_t CleTriPerimee = 123456;
inline void TrierListeCoursSurEtat() {
  WinTri::Etat().ColonnesCours = {WinTri::ColonneTriEtat, 11};
  for (std::uint32_t c = 1; c <= WinCours::Unite().Nombre(); ++c) {
    if (!WinCours::AllerAuCours(c)) continue;
    WinCours::Unite().Tampon()->ValeurTri1 = CleTriPerimee;
    WinCours::Unite().Tampon()->ValeurTri2 = CleTriPerimee;
    Xi::Modifier(WinCours::Unite().Handle());
  }
}
// The courses whose first key is not their state (children are left to
// their fathers' keys), and whose second key was touched.
inline std::string ClesTriNonSuivies() {
  std::string s;
  for (std::uint32_t c = 1; c <= WinCours::Unite().Nombre(); ++c) {
    if (!WinCours::AllerAuCours(c)) continue;
    const TCours& t = *WinCours::Unite().Tampon();
    if (t.Parente == WinCours::CoursFils) continue;
    if (t.ValeurTri1 != t.Etat || t.ValeurTri2 != CleTriPerimee) s += std::to_string(c) + " ";
  }
  return s;
}

}  // namespace zem::tests

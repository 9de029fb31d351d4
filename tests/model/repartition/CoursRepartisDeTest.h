#pragma once
// The small school's courses (CoursDeLEcoleDeTest) in a year of weeks A and
// B in turn, with a calendar "Annuel" cut into the periods given: what the
// tests of resource changes and of distributions by mode start from.

#include <initializer_list>
#include <string>
#include <utility>

#include "model/CoursDeLEcoleDeTest.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"

namespace zem::tests {

class CoursRepartisDeTest : public CoursDeLEcoleDeTest {
 protected:
  // Periods given as (first week, last week); a last week of 52 stands for
  // the last week of the school year.
  void Preparer(std::initializer_list<std::pair<int, int>> periodes) {
    WinDomaine::CalculerSemainesDeLAnnee();
    annee_ = WinDomaine::SemainesAnneeScolaire();
    TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    infos.SemainesAnnee = annee_;
    infos.SemainesQ1 = infos.SemainesQ2 = {};
    bool premiere = true;
    for (int w = 1; w <= 52; ++w)
      if (annee_.Contient(w)) {
        (premiere ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
        premiere = !premiere;
      }
    calendrier_ = CalendrierDeTest("Annuel", 1);
    ASSERT_NE(calendrier_, 0u);
    fin_ = 52;
    while (fin_ > 41 && !annee_.Contient(fin_)) --fin_;
    for (auto [a, b] : periodes)
      ASSERT_TRUE(WinPeriode::CreerPeriode("P" + std::to_string(a),
                                           Semaines(a, b == 52 ? fin_ : b), calendrier_));
  }
  TypeDomaineHebdomadaire annee_;
  std::uint32_t calendrier_ = 0;
  int fin_ = 52;
};

}  // namespace zem::tests

#pragma once
// Courses of the small school (EcoleDeTest) for the tests of the operations
// that reshape courses: subjects MA, FR and AN, teachers Dupont and Martin,
// room S1, and helpers that make courses, link resources and set fields
// straight in a course's record.

#include <cstdint>

#include "CalendrierDeTest.h"
#include "EcoleDeTest.h"
#include "model/courses/WinCours.h"
#include "store/Xi.h"

namespace zem::tests {

class CoursDeLEcoleDeTest : public SurEcoleDeTest {
 protected:
  void SetUp() override;

  // A teaching course of the subject (MA when none), over the whole year, of
  // two places, not placed, of the first calendar (none in a base without
  // calendars), its own family head.
  std::uint32_t NouveauCours(std::uint32_t matiere = 0);
  static void Lier(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                   const TypeDomaineHebdomadaire& semaines = Semaines(1, 52));
  // The child linked to the parent, their Parente set.
  static void Filiation(std::uint32_t pere, std::uint32_t fils);
  // A field of a course written straight into its record.
  template <class T>
  static void Fixer(std::uint32_t cours, T TCours::*champ, T valeur) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->*champ = valeur;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }

  std::uint32_t ma_ = 0, fr_ = 0, an_ = 0;
  std::uint32_t dupont_ = 0, martin_ = 0, s1_ = 0;
  std::uint32_t ponderation_ = 0;
};

}  // namespace zem::tests

#pragma once
// What the tests of the calendar's tables share (calendars, periods,
// alternations, their links, public holidays): a new base with its school
// year, file records written by hand at the offsets of a layout, old-format
// sections read from bytes, and the week sets written shortly.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {

// The weeks a to b; the weeks of several runs.
TypeDomaineHebdomadaire Semaines(int a, int b);
TypeDomaineHebdomadaire Semaines(std::initializer_list<std::pair<int, int>> suites);

// The links of alternations, periods and calendars of a key taken out of
// the store alone, what their deletion does after it left undone: the
// incoherent links the checks are tried on.
void RetirerLiensDuStock(const LiensPeriodes::TCleLien& cle);

// A new base of one school year (from Monday 1 September 2025 to Saturday
// 4 July 2026: 44 weeks) with its stores and default records, messages
// answered by script; old-format sections read from bytes.
class BaseCalendrier : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads old-format records through a reader, for a file of the version
  // given (the version of the base put back afterwards).
  void LireAncien(const TLecteurAncien& lecteur, const std::vector<OctetsArticle>& articles,
                  const TypeVersion& version);
  // The texts of the messages shown since the last call.
  std::vector<std::string> Messages();

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};

 private:
  std::size_t messagesLus_ = 0;
  int fichiers_ = 0;
};

}  // namespace zem::tests

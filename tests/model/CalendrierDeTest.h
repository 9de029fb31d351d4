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
#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem {
class TFluxFichier;
}

namespace zem::tests {

// A copy of a record of a table (zeros when the number is no record).
template <class Rec>
Rec CopieArticle(TTableDe<Rec>& unite, std::uint32_t numero) {
  Rec r{};
  unite.AppliquerA(numero, [&] {
    r = *unite.Tampon();
    return true;
  });
  return r;
}

// The weeks a to b; the weeks of several runs.
TypeDomaineHebdomadaire Semaines(int a, int b);
TypeDomaineHebdomadaire Semaines(std::initializer_list<std::pair<int, int>> suites);

// A file record written field by field, little-endian, from zeros.
class Enregistrement {
 public:
  explicit Enregistrement(std::size_t taille) : octets_(taille, 0) {}
  Enregistrement& U32(std::size_t decalage, std::uint32_t valeur);
  Enregistrement& U8(std::size_t decalage, std::uint8_t valeur);
  Enregistrement& Reel(std::size_t decalage, double valeur);
  // A counted text: its length, then its characters.
  Enregistrement& Texte(std::size_t decalage, const std::string& texte);
  Enregistrement& Domaine(std::size_t decalage, const TypeDomaineHebdomadaire& semaines);
  const std::vector<std::uint8_t>& Octets() const { return octets_; }

 private:
  std::vector<std::uint8_t> octets_;
};

// A new base of one school year (from Monday 1 September 2025 to Saturday
// 4 July 2026: 44 weeks) with its stores and default records, messages
// answered by script; old-format sections read from bytes.
class BaseCalendrier : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads old-format records (each record's bytes one after the other)
  // through a reader, for a file of the version given.
  void LireAncien(const std::function<void(TFluxFichier&, std::uint32_t, bool)>& lecteur,
                  const std::vector<Enregistrement>& enregistrements, const TypeVersion& version);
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

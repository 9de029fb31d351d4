#pragma once
// What the tests of the reference tables share: a table of the tests whose
// records refer to one of them (standing for the tables built later, which
// set their usage bits), the labels of a table, and the reading of an
// old-format section.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "model/UniteTable.h"

namespace zem::tests {

struct TReferent {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Cible;
};

// REFERENT: records naming records of another table (0 for none), with the
// usage bit they set there. It lives in the registry while the object
// lives: make it before the bases of the test, so that it outlives them.
class ReferentDeTest {
 public:
  ReferentDeTest(const std::string& cible, int bit);
  ~ReferentDeTest();
  // Declared to the current base, its store created.
  void Declarer();
  // A record naming that record of the table referred to.
  std::uint32_t Creer(std::uint32_t cible);

 private:
  std::unique_ptr<TTableDe<TReferent>> unite_;
};

// The labels of the records of a table, in record order.
std::vector<std::string> LibellesDe(TUniteTable& unite);

// Reads an old-format section of `nombre` records from these bytes into the
// table, emptied first, as a file of that version holds it (the pairs of the
// read created afresh).
void LireAncienFormat(TUniteTable& unite, const TypeVersion& version,
                      const std::vector<std::uint8_t>& octets, std::uint32_t nombre);

// A counted text at an offset of a file record.
void EcrireTexte(std::vector<std::uint8_t>& octets, std::size_t offset, const std::string& texte);

}  // namespace zem::tests

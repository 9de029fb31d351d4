#pragma once
// Council sessions and class councils for the tests of the tables that
// refer to them, made in the current base as the bytes of their file records
// while those tables are kept as bytes.

#include <cstdint>

#include "framework/DateHeure.h"

namespace zem::tests {

struct SessionDeTest {
  std::uint32_t Ident = 1;
  TDateTime Debut = 46000;
  std::int32_t Jours = 4;          // worked days, the session's last day Debut + Jours - 1
  std::int32_t PlacesParJour = 8;  // DureeParJour
  std::int32_t PlacesParHeure = 2;
  std::int32_t PlaceRelativeAZem = 16;
  // The session's record number; 0 when refused.
  std::uint32_t Creer() const;
};

// A class council of that Ident in the session of that number; its record
// number, 0 when refused.
std::uint32_t ConseilDeTest(std::uint32_t ident, std::uint32_t session);

}  // namespace zem::tests

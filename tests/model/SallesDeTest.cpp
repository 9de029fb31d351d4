/*
 * Creates rooms and group links through WinSalle and WinRelationSalles, reporting a refusal as a
 * test failure that does not stop the test.
 */
#include "SallesDeTest.h"

#include <gtest/gtest.h>

#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {

std::uint32_t NouvelleSalle(const std::string& nom, std::int32_t occurences,
                            std::int32_t capacite) {
  EXPECT_TRUE(WinSalle::CreerSalle(nom)) << nom;
  // Creation leaves the new room current: its number is read here, and the change of occurrences
  // below acts on that same room.
  const std::uint32_t n = WinSalle::Unite().NumeroCourant();
  if (occurences != 1) {
    EXPECT_TRUE(WinSalle::ModifierNombreDOccurencesSalleCourante(occurences)) << nom;
  }
  if (capacite != 0) {
    EXPECT_TRUE(WinSalle::ModifierCapaciteSalle(n, capacite)) << nom;
  }
  return n;
}

void AjouterAuGroupe(std::uint32_t groupe, std::uint32_t salle) {
  EXPECT_TRUE(WinRelationSalles::CreerRelationSalles(
      groupe, salle, WinRelationSalles::RangMaxDuGroupe(groupe) + 1))
      << WinSalle::NomSalle(groupe) << " " << WinSalle::NomSalle(salle);
}

}  // namespace zem::tests

#pragma once
// The rooms of the grids' small school (S101, S102) and a tree of room
// groups: "Sciences" (4 rooms) holding the group "Labos" (3 rooms: Labo A,
// Labo B, Labo C) and the room "Amphi"; rooms "B12" without capacity and
// "A20" of 30 seats at the top.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {

struct EcoleSalles : EcoleGrilles {
  std::uint32_t sciences = 0, labos = 0, laboA = 0, laboB = 0, laboC = 0, amphi = 0;
  std::uint32_t b12 = 0, a20 = 0;

  static std::uint32_t NouvelleSalle(const char* nom, std::int32_t capacite, std::int32_t nombre) {
    EXPECT_TRUE(WinSalle::CreerSalle(nom)) << nom;
    const std::uint32_t n = WinSalle::Unite().NumeroCourant();
    if (capacite != 0) {
      EXPECT_TRUE(WinSalle::ModifierCapaciteSalleCourante(capacite)) << nom;
    }
    if (nombre > 1) {
      EXPECT_TRUE(WinSalle::ModifierNombreDOccurencesSalleCourante(nombre)) << nom;
    }
    return n;
  }

  // Every room but the default one extracted, as the opening of a base does.
  static void ToutExtraire() {
    TUniteTable& u = WinSalle::Unite();
    const std::uint32_t parDefaut = u.NumeroParDefaut();
    u.Parcourir(0, [&] {
      if (u.NumeroCourant() == parDefaut) return false;
      WinSalle::Unite().Tampon()->EstExtraite = true;
      EXPECT_TRUE(Xi::Modifier(u.Handle()));
      return false;
    });
  }

  EcoleSalles() {
    labos = NouvelleSalle("Labos", 24, 3);
    sciences = NouvelleSalle("Sciences", 24, 4);
    laboB = NouvelleSalle("Labo B", 20, 1);
    laboA = NouvelleSalle("Labo A", 24, 1);
    laboC = NouvelleSalle("Labo C", 22, 1);
    amphi = NouvelleSalle("Amphi", 120, 1);
    b12 = NouvelleSalle("B12", 0, 1);
    a20 = NouvelleSalle("A20", 30, 1);
    namespace R = WinRelationSalles;
    EXPECT_TRUE(R::CreerRelationSalles(labos, laboB, 1));
    EXPECT_TRUE(R::CreerRelationSalles(labos, laboA, 2));
    EXPECT_TRUE(R::CreerRelationSalles(labos, laboC, 3));
    EXPECT_TRUE(R::CreerRelationSalles(sciences, labos, 1));
    EXPECT_TRUE(R::CreerRelationSalles(sciences, amphi, 2));
  }
};

}  // namespace zem::tests

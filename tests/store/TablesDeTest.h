#pragma once
// Two small tables declared to a base the way every table unit does it, for
// the tests of the base file: CLASSE (a default record "(aucune)") and ELEVE,
// whose records refer to a class by record number in memory and by Ident in
// the file. Their state is kept per base number, as a table unit keeps it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ShortString.h"
#include "store/NetBase.h"

namespace zem::tests {

struct TClasseTest {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<10> Nom;
  std::uint8_t ParDefaut;
};

struct TEleveTest {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<20> Nom;
  std::uint32_t Classe;  // record number of a class, 0 for none
};

// File layouts: CLASSE Ident (4) Nom (11) ParDefaut (1); ELEVE Ident (4)
// Nom (21) Ident of the class (4), 3 zero bytes.
inline constexpr std::uint32_t TailleFichierClasse = 16;
inline constexpr std::uint32_t TailleFichierEleve = 32;
inline constexpr const char* NomClasseParDefaut = "(aucune)";

extern std::array<TClasseTest*, NetBase::NombreBases> Classes;
extern std::array<TEleveTest*, NetBase::NombreBases> Eleves;
extern std::array<std::uint32_t, NetBase::NombreBases> DernierIdentClasse;
extern std::array<std::uint32_t, NetBase::NombreBases> DernierIdentEleve;

// Declares CLASSE then ELEVE to the base (the current base number's tables).
void DeclarerTablesTest(TNetBase& base, bool avecEleves = true);
// Destroys the stores of the current base number.
void DetruireStocksTest();
// A new record with the next Ident; its record number (0 when refused).
std::uint32_t AjouterClasse(std::string_view nom);
std::uint32_t AjouterEleve(std::string_view nom, std::uint32_t classe);
// The records, one line each in record-number order: "Ident:Nom" and
// "Ident:Nom->NomDeLaClasse".
std::vector<std::string> ContenuClasses();
std::vector<std::string> ContenuEleves();

// A fresh base in slot 0 with both tables declared and their stores created,
// holding the default class only, or nothing (as before a read).
TNetBase& NouvelleBaseTest(bool avecEleves = true, bool parDefaut = true);
// Frees every slot and every store of the test tables.
void LibererBasesTest();

// The bytes of a file (empty when it cannot be read).
std::vector<std::uint8_t> LireOctets(const std::string& nom);
void EcrireOctets(const std::string& nom, const std::vector<std::uint8_t>& octets);

}  // namespace zem::tests

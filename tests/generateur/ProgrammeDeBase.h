#pragma once
// What a program outside the application needs to make, write and read
// bases: the modules of the tables started, the version the application
// writes, every table of a base declared, and a new base in a slot with the
// default school year. Ended on destruction (every base freed, the modules
// ended).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/Modules.h"
#include "framework/Version.h"

namespace zem::generateur {

// A new base in the slot, made current: default parameters (a school year
// from 1 September 2025 to 4 July 2026), then `parametrage` (the grid a
// new base is given, as the grid dialog applies it), stores created,
// default records.
void NouvelleBase(std::int32_t base, const std::function<void()>& parametrage = {});
// The current base written to the file; true when written.
bool EnregistrerBase(const std::string& fichier);
// The file read into the slot, made current; true when read.
bool ChargerBase(const std::string& fichier, std::int32_t base);
// The slot's stores destroyed (the current slot kept).
void LibererBase(std::int32_t base);
// The current base (slot 0) written to the file as the program's own
// version writes it, freed and read back; true when read.
bool RelireBase(const std::string& fichier);
// The number of records of every table of the current base, built or kept
// as bytes; the tables whose numbers differ between two such counts, each
// as "TABLE before -> after".
std::map<std::string, std::uint32_t> NombresDArticles();
std::vector<std::string> Ecarts(const std::map<std::string, std::uint32_t>& avant,
                                const std::map<std::string, std::uint32_t>& apres);

// Every table of a base declared and the application's version given, for
// the life of the object (a test over bases); what was there before put
// back.
class TTablesDeclarees {
 public:
  TTablesDeclarees();
  ~TTablesDeclarees();
  TTablesDeclarees(const TTablesDeclarees&) = delete;
  TTablesDeclarees& operator=(const TTablesDeclarees&) = delete;

 private:
  std::function<void()> declarer_;
  Version::TFournisseurVersion fournisseur_ = nullptr;
};

class TProgrammeDeBase {
 public:
  // `autres`: the modules of the program's own layers, started after the
  // tables' (the calendar, the import, the engine...).
  explicit TProgrammeDeBase(std::vector<Modules::TModule> autres = {});
  ~TProgrammeDeBase();
  TProgrammeDeBase(const TProgrammeDeBase&) = delete;
  TProgrammeDeBase& operator=(const TProgrammeDeBase&) = delete;

  // The functions above, for a program that holds one.
  void NouvelleBase(std::int32_t base = 0) { generateur::NouvelleBase(base); }
  bool Enregistrer(const std::string& fichier) { return EnregistrerBase(fichier); }
  bool Charger(const std::string& fichier, std::int32_t base) { return ChargerBase(fichier, base); }
  void Liberer(std::int32_t base) { LibererBase(base); }
};

}  // namespace zem::generateur

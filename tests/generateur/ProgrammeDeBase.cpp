/*
 * Starts the modules a program needs to handle bases, then creates, saves, reads, counts and frees
 * bases held in numbered slots. Creating or loading selects its slot through
 * NetBase::BaseCourante, and saving or counting then works on that selection. Two process-wide
 * hooks, the table declaration and the version supplier, have to be in place first:
 * TProgrammeDeBase sets them for a whole program, TTablesDeclarees for a scope.
 */
#include "ProgrammeDeBase.h"

#include <utility>

#include "framework/DateHeure.h"
#include "framework/ListeModules.h"
#include "framework/Modules.h"
#include "framework/Version.h"
#include "model/ListeModules.h"
#include "model/courses/ListeModules.h"
#include "model/relations/ListeModules.h"
#include "model/relations/ListeModulesParametres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "model/resources/ListeModules.h"
#include "store/ListeModules.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinBase.h"
#include "framework/noyau/ListeModulesNoyau.h"

namespace zem::generateur {

namespace {

void FournirVersion(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

}  // namespace

// Both hooks are copied in the initialiser list, before the body replaces them. Nested objects
// must end in reverse order, as scopes do, or an outer one's hooks would come back last.
TTablesDeclarees::TTablesDeclarees()
    : declarer_(WinBase::Services.DeclarerTables), fournisseur_(Version::Services.FournisseurVersion) {
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  Version::Services.FournisseurVersion = &FournirVersion;
}

TTablesDeclarees::~TTablesDeclarees() {
  WinBase::Services.DeclarerTables = declarer_;
  Version::Services.FournisseurVersion = fournisseur_;
}

TProgrammeDeBase::TProgrammeDeBase(std::vector<Modules::TModule> autres) {
  Modules::Initialiser(Modules::Concatener(
      {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
       ModulesRessources(), ModulesCours(), ModulesRelations(), std::move(autres)}));
  Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
  Version::Services.FournisseurVersion = &FournirVersion;
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
}

TProgrammeDeBase::~TProgrammeDeBase() {
  Version::Services.FournisseurVersion = nullptr;
  // Slots are freed while the modules that manage their tables are still started. LibererBase puts
  // the former selection back each time, so the return to slot 0 needs its own line.
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) Liberer(b);
  NetBase::BaseCourante = 0;
  Modules::Finaliser();
}

void NouvelleBase(std::int32_t base, const std::function<void()>& parametrage) {
  NetBase::BaseCourante = base;
  WinPreference::InitialiserInfosBase(base);
  TypeInfosBase& infos = WinPreference::InfosBase(base);
  infos.DateDebutAnnee = EncodeDate(2025, 9, 1);
  infos.DateFinAnnee = EncodeDate(2026, 7, 4);
  WinPreference::AlignerAnneeSurSemaines(infos);
  // Runs after the defaults, so that it can override them, and before the grid dimensions are
  // computed; run later, it would leave dimensions that describe the default grid.
  if (parametrage) parametrage();
  WinPreference::CalculerDimensionsGrille(base);
  WinBase::PreparerTables();
  WinBase::TablesParDefaut();
  NetBases::LectureEnCours = false;
}

// The path travels through FichierCourant, which keeps it even when the save fails. The result
// starts at false, so a save that returns without setting it counts as failed.
bool EnregistrerBase(const std::string& fichier) {
  NetBases::FichierCourant = fichier;
  bool ok = false;
  WinReseau::Enregistrer(ok);
  return ok;
}

bool ChargerBase(const std::string& fichier, std::int32_t base) {
  NetBase::BaseCourante = base;
  // Charger is called on the current base without a null test, so the stores must be prepared
  // first. After a failed read the slot stays selected.
  WinBase::PreparerTables();
  NetBases::LectureEnCours = true;
  const bool ok = NetBase::Courante()->Charger(fichier);
  NetBases::LectureEnCours = false;
  return ok;
}

bool RelireBase(const std::string& fichier) {
  // Restores the supplier on both ways out, the early return included. It must be declared before
  // the replacement below, since it captures the supplier in place at that moment.
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) {
    v = Version::Creer("ZEM", 12, 0, 9, 2);
  };
  // Slot 0 must be current here: the save takes the current base, while the freeing and the
  // reading name slot 0. A failed save leaves the base in memory; a failed read comes after it has
  // been freed.
  if (!EnregistrerBase(fichier)) return false;
  LibererBase(0);
  return ChargerBase(fichier, 0);
}

void LibererBase(std::int32_t base) {
  const std::int32_t courante = NetBase::BaseCourante;
  // DetruireTablesBase takes no slot and works on the current one, hence the temporary selection.
  NetBase::BaseCourante = base;
  WinBase::DetruireTablesBase();
  NetBase::Bases[static_cast<std::size_t>(base)].reset();
  NetBase::BaseCourante = courante;
}

std::map<std::string, std::uint32_t> NombresDArticles() {
  std::map<std::string, std::uint32_t> nombres;
  TNetBase* base = NetBase::Courante();
  // Tables are numbered from 1; without a current base the map is empty.
  for (std::int32_t i = 1; base && i <= base->NombreTables(); ++i)
    nombres[base->Table(i)->Nom()] = base->Table(i)->NombreArticles();
  return nombres;
}

std::vector<std::string> Ecarts(const std::map<std::string, std::uint32_t>& avant,
                                const std::map<std::string, std::uint32_t>& apres) {
  // A table missing on one side counts as 0. With A 3, B 2 before and A 3, C 1 after, the result
  // is "B 2 -> 0" and "C 0 -> 1", in name order.
  std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> tous;
  for (const auto& [table, n] : avant) tous[table].first = n;
  for (const auto& [table, n] : apres) tous[table].second = n;
  std::vector<std::string> ecarts;
  for (const auto& [table, n] : tous)
    if (n.first != n.second)
      ecarts.push_back(table + " " + std::to_string(n.first) + " -> " + std::to_string(n.second));
  return ecarts;
}

}  // namespace zem::generateur

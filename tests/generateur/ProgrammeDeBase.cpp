#include "ProgrammeDeBase.h"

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
#include "ui/controls/ListeModulesNoyau.h"

namespace zem::generateur {

namespace {

void FournirVersion(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

}  // namespace

TProgrammeDeBase::TProgrammeDeBase() {
  Modules::Initialiser(Modules::Concatener(
      {ModulesFramework(), ModulesNoyau(), ModulesStore(), ModulesModel(), ModulesParametres(),
       ModulesRessources(), ModulesCours(), ModulesRelations()}));
  Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
  Version::FournisseurVersion = &FournirVersion;
  WinBase::DeclarerTables = &WinReseau::DeclarerTables;
}

TProgrammeDeBase::~TProgrammeDeBase() {
  Version::FournisseurVersion = nullptr;
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) Liberer(b);
  NetBase::BaseCourante = 0;
  Modules::Finaliser();
}

void NouvelleBase(std::int32_t base) {
  NetBase::BaseCourante = base;
  WinPreference::InitialiserInfosBase(base);
  TypeInfosBase& infos = WinPreference::InfosBase(base);
  infos.DateDebutAnnee = EncodeDate(2025, 9, 1);
  infos.DateFinAnnee = EncodeDate(2026, 7, 4);
  WinPreference::AlignerAnneeSurSemaines(infos);
  WinPreference::CalculerDimensionsGrille(base);
  WinBase::PreparerTables();
  WinBase::TablesParDefaut();
  NetBases::LectureEnCours = false;
}

bool EnregistrerBase(const std::string& fichier) {
  NetBases::FichierCourant = fichier;
  bool ok = false;
  WinReseau::Enregistrer(ok);
  return ok;
}

bool ChargerBase(const std::string& fichier, std::int32_t base) {
  NetBase::BaseCourante = base;
  WinBase::PreparerTables();
  NetBases::LectureEnCours = true;
  const bool ok = NetBase::Courante()->Charger(fichier);
  NetBases::LectureEnCours = false;
  return ok;
}

void LibererBase(std::int32_t base) {
  const std::int32_t courante = NetBase::BaseCourante;
  NetBase::BaseCourante = base;
  WinBase::DetruireTablesBase();
  NetBase::Bases[static_cast<std::size_t>(base)].reset();
  NetBase::BaseCourante = courante;
}

}  // namespace zem::generateur

#include "BaseDeTest.h"

#include <fstream>
#include <iterator>

#include "TablePersonnes.h"
#include "framework/DateHeure.h"
#include "model/relations/WinReseau.h"
#include "store/NetBases.h"
#include "store/WinBase.h"

namespace zem::tests {

namespace {

TypeVersion VersionDuProgramme;

void FournirVersion(TypeVersion& v) { v = VersionDuProgramme; }

}  // namespace

BasesDeTest::BasesDeTest(bool avecPersonnes) {
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) {
    const auto i = static_cast<std::size_t>(b);
    infos_[i] = WinPreference::InfosBase(b);
    donnees_[i] = WinOuverture::DonneesBases[i];
    sequences_[i] = WinPreference::SequencesHoraires(b);
    html_[i] = WinPreference::FichierHTML(b);
  }
  VersionDuProgramme = Version::Creer("ZEM", 12, 0, 9, 2);
  Version::FournisseurVersion = &FournirVersion;
  Version::VersionBase = VersionDuProgramme;
  if (avecPersonnes)
    WinBase::DeclarerTables = [] {
      WinReseau::DeclarerTables();
      DeclarerTablesDeTest();
    };
  else
    WinBase::DeclarerTables = &WinReseau::DeclarerTables;
  NetBase::BaseCourante = 0;
}

BasesDeTest::~BasesDeTest() {
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) Liberer(b);
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) {
    const auto i = static_cast<std::size_t>(b);
    WinPreference::InfosBase(b) = infos_[i];
    WinOuverture::DonneesBases[i] = donnees_[i];
    WinPreference::SequencesHoraires(b) = sequences_[i];
    WinPreference::FichierHTML(b) = html_[i];
  }
  NetBase::BaseCourante = 0;
  WinBase::DeclarerTables = &WinReseau::DeclarerTables;
  Version::FournisseurVersion = nullptr;
  Version::VersionBase = TypeVersion{};
  NetBases::LectureEnCours = true;
}

TNetBase& BasesDeTest::Nouvelle(std::int32_t base) {
  NetBase::BaseCourante = base;
  Version::VersionBase = VersionDuProgramme;
  WinPreference::InitialiserInfosBase(base);
  TypeInfosBase& infos = WinPreference::InfosBase(base);
  infos.DateDebutAnnee = EncodeDate(2025, 9, 1);
  infos.DateFinAnnee = EncodeDate(2026, 7, 4);
  WinPreference::AlignerAnneeSurSemaines(infos);
  WinPreference::CalculerDimensionsGrille(base);
  WinBase::PreparerTables();
  WinBase::TablesParDefaut();
  NetBases::LectureEnCours = false;
  return *NetBase::Courante();
}

bool BasesDeTest::Enregistrer(const std::string& fichier) {
  NetBases::FichierCourant = fichier;
  bool ok = false;
  WinReseau::Enregistrer(ok);
  return ok;
}

bool BasesDeTest::Charger(const std::string& fichier, std::int32_t base) {
  NetBase::BaseCourante = base;
  WinBase::PreparerTables();
  NetBases::LectureEnCours = true;
  const bool ok = NetBase::Courante()->Charger(fichier);
  NetBases::LectureEnCours = false;
  return ok;
}

void BasesDeTest::Liberer(std::int32_t base) {
  const std::int32_t courante = NetBase::BaseCourante;
  NetBase::BaseCourante = base;
  WinBase::DetruireTablesBase();
  NetBase::Bases[static_cast<std::size_t>(base)].reset();
  NetBase::BaseCourante = courante;
}

void BasesDeTest::VersionEcrite(const TypeVersion& version) { VersionDuProgramme = version; }

std::vector<std::uint8_t> LireOctets(const std::string& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void EcrireOctets(const std::string& fichier, const std::vector<std::uint8_t>& octets) {
  std::ofstream out(fichier, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(octets.data()),
            static_cast<std::streamsize>(octets.size()));
}

}  // namespace zem::tests

/*
 * Sets up real bases for tests through the program's own global hooks and per-slot variables, and
 * builds base files byte by byte. BasesDeTest copies what the slots hold, installs its version
 * supplier and table declaration, then passes its calls on to the generator's base functions; its
 * destructor frees the slots before putting the copies back. FichierFaitMain lays a file out
 * without the save code, so a reader can be tried on record sizes, missing tables and versions
 * chosen by the test. The version is one variable of the file, shared by the supplier and by new
 * bases.
 */
#include "BaseDeTest.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "TablePersonnes.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/relations/WinReseau.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/WinBase.h"

namespace zem::tests {

namespace {

// Kept outside the class because the supplier is installed as a plain function, which has no
// object to read it from.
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
  Version::Services.FournisseurVersion = &FournirVersion;
  Version::VersionBase = VersionDuProgramme;
  if (avecPersonnes)
    WinBase::Services.DeclarerTables = [] {
      // The test tables come last, so the tables of a base keep the same order with or without
      // them.
      WinReseau::DeclarerTables();
      DeclarerTablesDeTest();
    };
  else
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  NetBase::BaseCourante = 0;
}

BasesDeTest::~BasesDeTest() {
  // A loop of its own: every slot is freed before the first copy goes back, so nothing done while
  // freeing can overwrite a restored value.
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) Liberer(b);
  for (std::int32_t b = 0; b < NetBase::NombreBases; ++b) {
    const auto i = static_cast<std::size_t>(b);
    WinPreference::InfosBase(b) = infos_[i];
    WinOuverture::DonneesBases[i] = donnees_[i];
    WinPreference::SequencesHoraires(b) = sequences_[i];
    WinPreference::FichierHTML(b) = html_[i];
  }
  NetBase::BaseCourante = 0;
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  Version::Services.FournisseurVersion = nullptr;
  Version::VersionBase = TypeVersion{};
  NetBases::LectureEnCours = true;
}

TNetBase& BasesDeTest::Nouvelle(std::int32_t base) {
  Version::VersionBase = VersionDuProgramme;
  generateur::NouvelleBase(base);
  return *NetBase::Courante();
}

bool BasesDeTest::Enregistrer(const std::string& fichier) {
  return generateur::EnregistrerBase(fichier);
}

bool BasesDeTest::Charger(const std::string& fichier, std::int32_t base) {
  return generateur::ChargerBase(fichier, base);
}

void BasesDeTest::Liberer(std::int32_t base) { generateur::LibererBase(base); }

// Changes what the supplier answers from now on; Version::VersionBase follows only at the next
// Nouvelle.
void BasesDeTest::VersionEcrite(const TypeVersion& version) { VersionDuProgramme = version; }

CommandesDesModifications::CommandesDesModifications()
    : precedent_(UniteTable::Services.SignalerBaseModifiee) {
  // The hook captures this and replaces the previous one, which is not called meanwhile. Nested
  // recorders must end in the reverse order of their making, since each puts back the hook it
  // found.
  UniteTable::Services.SignalerBaseModifiee = [this] {
    codes_.push_back(WinTraitement::CommandeCourante());
  };
}

CommandesDesModifications::~CommandesDesModifications() {
  UniteTable::Services.SignalerBaseModifiee = precedent_;
}

std::vector<std::uint32_t> CommandesDesModifications::Prendre() {
  return std::exchange(codes_, {});
}

// Works in two passes: the sections are chosen first, because their count goes in the header, then
// the chunks are appended and their positions written back. With a block of 10 bytes and two
// sections, the section headers start at 20 + 276 + 10 = 306 and the first chunk at 306 + 2 * 208
// = 722.
std::vector<std::uint8_t> FichierFaitMain(const TypeVersion& version,
                                          const std::vector<std::uint8_t>& bloc,
                                          const std::map<std::string, TTableDeFichier>& tables,
                                          bool seulesLesTablesDonnees) {
  struct TSection {
    std::string Nom;
    std::uint32_t Taille;
    const TTableDeFichier* Table;
  };
  std::vector<TSection> sections;
  // The order is that of WinReseau, not of the map, and a name in the map that WinReseau does not
  // list is passed over.
  for (const auto& t : WinReseau::Tables()) {
    const auto it = tables.find(t.Nom);
    const TTableDeFichier* table = it == tables.end() ? nullptr : &it->second;
    if ((table && table->Absente) || (!table && seulesLesTablesDonnees)) continue;
    // A size given by the test wins over the layout of the version, which allows records longer or
    // shorter than that version's.
    const std::uint32_t taille = table && table->Taille != 0
                                     ? table->Taille
                                     : UniteTable::Trouver(t.Nom)->DispositionDe(version).Taille;
    sections.push_back({t.Nom, taille, table});
  }
  // Filled with zeros, so whatever is not written below reads as 0.
  std::vector<std::uint8_t> f(20 + 276, 0);
  f[0] = 0xED;
  f[1] = 0xBD;
  OctetsFichier::Ecrire32(&f[4], 276);
  OctetsFichier::Ecrire32(&f[8], static_cast<std::uint32_t>(bloc.size()));
  OctetsFichier::Ecrire32(&f[12], 208);
  OctetsFichier::Ecrire32(&f[16], 8);
  OctetsFichier::EcrireTexte(&f[20], ShortString<255>("ZEM"));
  OctetsFichier::Ecrire32(&f[20 + 256], version.Version);
  OctetsFichier::Ecrire32(&f[20 + 260], version.SousVersion);
  OctetsFichier::Ecrire32(&f[20 + 264], version.Release);
  OctetsFichier::Ecrire32(&f[20 + 268], version.SousRelease);
  OctetsFichier::Ecrire32(&f[20 + 272], static_cast<std::uint32_t>(sections.size()));
  f.insert(f.end(), bloc.begin(), bloc.end());
  const std::size_t entetes = f.size();
  f.resize(entetes + 208 * sections.size(), 0);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    std::uint8_t* entete = &f[entetes + 208 * i];
    const TSection& s = sections[i];
    OctetsFichier::EcrireTexte(entete, ShortString<128>(s.Nom));
    OctetsFichier::Ecrire32(entete + 132, s.Taille);
    // A section without records keeps zeros for its chunk positions and its last Ident.
    if (!s.Table || s.Table->Articles.empty()) continue;
    // One chunk: its length and the next chunk (none), then the records.
    const auto debut = static_cast<std::uint32_t>(f.size());
    // Three records of 12 bytes give 8 + 36 = 44.
    const auto longueur = static_cast<std::uint32_t>(8 + s.Taille * s.Table->Articles.size());
    std::uint32_t dernierIdent = 0;
    f.resize(f.size() + longueur, 0);
    // The resize may have moved the bytes, so the pointer into them is taken again.
    entete = &f[entetes + 208 * i];
    OctetsFichier::Ecrire32(entete + 136, debut);
    OctetsFichier::Ecrire32(entete + 140, debut);
    OctetsFichier::Ecrire32(&f[debut], longueur);
    std::size_t p = debut + 8;
    for (const std::vector<std::uint8_t>& a : s.Table->Articles) {
      // A record shorter than the section's size is completed by the zeros already there, a longer
      // one is cut: 5 bytes given for a size of 12 leave 7 zeros.
      std::copy_n(a.begin(), std::min<std::size_t>(a.size(), s.Taille),
                  f.begin() + static_cast<std::ptrdiff_t>(p));
      // The first four bytes of a record are taken as its Ident, and the largest is kept whatever
      // the order: 5, 9, 2 give 9.
      if (a.size() >= 4) dernierIdent = std::max(dernierIdent, OctetsFichier::Lire32(a.data()));
      p += s.Taille;
    }
    OctetsFichier::Ecrire32(entete + 144, dernierIdent);
  }
  return f;
}

// A file that cannot be opened gives an empty vector, as an empty file does.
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

/*
 * Gives each test a new base with default import and export parameters, runs text imports and
 * course exports on it, and clears the shared state afterwards. Both directions are driven by
 * column orders held in global parameters, which the helpers overwrite on each call. The remaining
 * helpers turn results into plain strings and numbers that a test can compare.
 */
#include "BaseImport.h"

#include <algorithm>
#include <fstream>

#include "exchange/text/WinExpor.h"
#include "exchange/text/WinImportExport.h"
#include "exchange/text/vclexpor.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinReseau.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"

namespace zem::tests {

namespace {

void FournirVersion(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

}  // namespace

// The version and its provider are globals and the destructor empties them instead of restoring
// earlier values, so two of these objects should not overlap.
VersionDeTest::VersionDeTest() {
  Version::VersionBase = Version::Creer("ZEM", 12, 0, 9, 2);
  Version::Services.FournisseurVersion = &FournirVersion;
}

VersionDeTest::~VersionDeTest() {
  Version::Services.FournisseurVersion = nullptr;
  Version::VersionBase = TypeVersion{};
}

// The version_ member is built before this runs, so the version is already set when the base is
// made.
void SurNouvelleBase::SetUp() {
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  generateur::NouvelleBase(0);
  WinImportExport::ParametresParDefaut();
}

void SurNouvelleBase::TearDown() {
  // An expectation, not an assertion, so the cleanup below still runs when commands are left over.
  EXPECT_TRUE(WinTraitement::Commandes().empty());
  genre_.reset();
  WinImpor::DetruireErreursImport();
  WinImpor::Services = {};
  WinImportExport::ParametresParDefaut();
  generateur::LibererBase(0);
  NetBase::BaseCourante = 0;
}

// Binary mode keeps the line ends exactly as given. The stream closes on return, so the bytes are
// on file before a reader opens it; a second call with the same name replaces the content.
std::string SurNouvelleBase::Fichier(const std::string& octets, const std::string& nom) {
  const std::string f = dossier_.fichier(nom);
  std::ofstream sortie(f, std::ios::binary);
  sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  return f;
}

std::uint8_t SurNouvelleBase::Importer(std::uint8_t genre, const std::string& octets,
                                       const std::vector<int>& colonnes, bool lecture,
                                       const std::function<bool()>& interrompre,
                                       bool premiereLigneNoms) {
  // This span is the shared parameter itself, so the order of an earlier import is cleared first.
  const std::span<std::int16_t> ordre = WinImportExport::ColonnesDuGenre(genre);
  std::fill(ordre.begin(), ordre.end(), std::int16_t{0});
  // Turns "column to field" into "field to column": {3, 0, 1} gives ordre[2] = 1 and ordre[0] = 3,
  // the rest staying 0. An index must fit the kind's span, and if two columns name one field the
  // later wins.
  for (std::size_t c = 0; c < colonnes.size(); ++c)
    if (colonnes[c] > 0) ordre[static_cast<std::size_t>(colonnes[c] - 1)] = static_cast<std::int16_t>(c + 1);
  TZemFichierImport lecteur;
  lecteur.DefinirNomFichier(Fichier(octets));
  lecteur.DefinirSeparateur(";");
  lecteur.DefinirIgnorerPremiereLigne(premiereLigneNoms);
  // Kept in the fixture, so the kind outlives the call; 255 means that none was made and nothing
  // was read.
  genre_ = WinImpor::CreerGenreImport(genre);
  if (!genre_) return 255;
  return WinImpor::Importer(lecteur, *genre_, lecture, 0, static_cast<std::int32_t>(colonnes.size()),
                            interrompre);
}

std::string MessageCellule(std::uint32_t ligne, std::uint32_t colonne) {
  const auto c = WinImpor::CelluleImport(ligne, colonne);
  return c ? c->Message.str() : std::string("<absente>");
}

// Each part is translated separately, so the expected text follows the language in use.
std::string DeuxLignes(const char* consequence, const char* cause) {
  return Traduction::Traduire(consequence) + "\r\n" + Traduction::Traduire(cause);
}

BaseDansLaListe::BaseDansLaListe() {
  MultiFichier::FichiersZEM().Vider();
  MultiFichier::FichiersZEM().AjouterFichier();
  MultiFichier::FichiersZEM().SetCharge(NetBase::BaseCourante, true);
  WinFichier::MarquerBaseEnregistree();
}

// Clears the modified mark too, so that a change made by one test does not reach the next.
BaseDansLaListe::~BaseDansLaListe() {
  MultiFichier::FichiersZEM().Vider();
  WinFichier::ComposantBaseModifie = false;
}

// Tables without a handle are skipped, so two results match position by position only if the same
// tables are open. A table with two further counters gives three entries.
std::vector<std::uint32_t> CompteursDesTables() {
  std::vector<std::uint32_t> v;
  for (TUniteTable* u : UniteTable::Unites()) {
    if (!u->Handle()) continue;
    v.push_back(u->DernierIdent());
    for (std::size_t n = 1; n <= u->Description().CompteursSupplementaires; ++n)
      v.push_back(u->Compteur(n));
  }
  return v;
}

std::vector<std::string> TablesIncorrectesImport() { return generateur::TablesIncorrectes(); }

// The fields given must not outnumber the places of OrdreCours; places left over are 0.
std::vector<std::string> ExporterCours(const std::vector<std::int16_t>& champs,
                                       const std::vector<std::uint32_t>& cours) {
  auto& ordre = WinImportExport::ParametresImportExport().OrdreCours;
  std::fill(ordre.begin(), ordre.end(), std::int16_t{0});
  std::copy(champs.begin(), champs.end(), ordre.begin());
  struct TRang {
    std::uint32_t Cours;
    std::int32_t Indice;
  };
  std::vector<TRang> rangs;
  for (std::uint32_t c : cours) {
    // The course must be current before its rows are counted. Courses 5 and 8 with two rows and
    // one row give (5,1), (5,2), (8,1).
    EXPECT_TRUE(WinCours::Unite().AllerA(c));
    for (std::int32_t k = 1; k <= WinExpor::NombreLignesCoursCourant(); ++k)
      rangs.push_back({c, k});
  }
  TFichierExport e;
  WinExpor::DefinitionsColonnes(e, WinExpor::GenreCours);
  std::vector<std::string> lignes;
  std::size_t i = 0;
  // Sets the sub-row index along with the course, since both decide which row is exported; false
  // past the last row ends the walk.
  const auto aller = [&] {
    if (i >= rangs.size()) return false;
    WinExpor::IndiceSousLigne = rangs[i].Indice;
    return WinCours::Unite().AllerA(rangs[i].Cours);
  };
  e.Destination = TFichierExport::TDestination::Memoire;
  e.Separateur = WinImportExport::ParametresImportExport().TypeFichier == 1 ? "" : ";";
  e.SurAccederAuPremier = [&](TFichierExport&) {
    i = 0;
    return aller();
  };
  // The finished row is copied before the move to the next one.
  e.SurAvancer = [&](TFichierExport& x) {
    lignes.push_back(x.XChaineMem);
    ++i;
    return aller();
  };
  WinExpor::NumeroLigneExport = 0;
  e.Executer(false);
  return lignes;
}

}  // namespace zem::tests

// The catalogue of the import and export fields, and the user's choices
// kept in the ".CFG" file: the current block, the blocks of earlier
// versions, the blocks of bases of the old format.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "BaseImport.h"
#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImportExport.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace W = WinImportExport;

// ---- The catalogue

TEST(CatalogueImport, TheImportIndexesAndTheIdentifiersAreInverse) {
  // For each kind, every import index must give an identifier, and that identifier must lead back
  // to the same index. An index added to the count without its identifier fails here.
  for (std::uint8_t g = 0; g <= TdMefs; ++g) {
    SCOPED_TRACE(int(g));
    const int n = WinImpor::NombreDeChampsImport(g);
    std::vector<int> ids;
    for (int i = 1; i <= n; ++i) {
      const int id = W::IdChamp(g, i);
      ASSERT_NE(id, 0) << i;
      EXPECT_EQ(W::IndexChamp(g, id), i);
      ids.push_back(id);
    }
    // The indexes start at 1. Both 0 and the one past the last give 0, the value that stands for
    // no field.
    EXPECT_EQ(W::IdChamp(g, n + 1), 0);
    EXPECT_EQ(W::IdChamp(g, 0), 0);
    // Sorting brings equal identifiers side by side, so one pass proves that no two indexes of a
    // kind share an identifier.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  }
  struct Cas {
    std::uint8_t Genre;
    int Index, Id;
  };
  // The cases the catalogue is known by; 0x80 in a kind is masked.
  for (const Cas& k : {Cas{TdGroupes, 1, 44}, Cas{TdEleves, 48, 110}, Cas{TdEleves, 49, 109},
                       Cas{TdEleves, 13, 80}, Cas{TdEleves, 19, 74}, Cas{TdProfesseurs, 8, 18},
                       Cas{TdSalles, 3, 59}, Cas{TdCours, 16, 127}, Cas{0x80 | TdMatieres, 2, 3}})
    EXPECT_EQ(W::IdChamp(k.Genre, k.Index), k.Id) << int(k.Genre) << " " << k.Index;
  // Identifiers that no import index of the groups uses give 0.
  EXPECT_EQ(W::IndexChamp(TdGroupes, 48), 0);
  EXPECT_EQ(W::IndexChamp(TdGroupes, 50), 0);
  EXPECT_EQ(W::IdChamp(8, 1), 0);
  // The places 0 to 5 give the kind of the same number, while 6 and 7 lead to TdMefs and TdEleves.
  // A place outside the list, on either side, falls back to 0.
  EXPECT_EQ((std::vector<int>{W::GenreDeLIndex(0), W::GenreDeLIndex(5), W::GenreDeLIndex(6),
                              W::GenreDeLIndex(7), W::GenreDeLIndex(8), W::GenreDeLIndex(-1)}),
            (std::vector<int>{0, 5, TdMefs, TdEleves, 0, 0}));
}

TEST(CatalogueImport, EveryFieldAndEveryExportColumnHasItsFrenchCaption) {
  // Starts at 1, since identifier 0 is no field and has an empty caption. Both forms are asked
  // for, as they may use different keys.
  for (int id = 1; id < W::NombreIdentifiants; ++id) {
    EXPECT_FALSE(W::LibelleChamp(id, false).empty()) << id << " " << W::CleLibelleChamp(id, false);
    EXPECT_FALSE(W::LibelleChamp(id, true).empty()) << id << " " << W::CleLibelleChamp(id, true);
  }
  EXPECT_EQ(W::LibelleChamp(0, false), "");
  EXPECT_EQ(W::LibelleChamp(3, false), Traduction::Traduire("WinConstLibelle"));
  // The export captions are filled by this call, so it has to come before they are counted.
  W::InitialiserLibellesExport();
  std::vector<std::size_t> tailles;
  for (int g = 0; g < W::NombreGenresExport; ++g) {
    tailles.push_back(W::LibellesExport(g).size());
    for (const std::string& l : W::LibellesExport(g)) EXPECT_FALSE(l.empty()) << g;
  }
  // The number of columns of each export kind, in order. A column added to an export changes its
  // number here.
  EXPECT_EQ(tailles, (std::vector<std::size_t>{4, 40, 5, 7, 6, 16, 50, 14, 11}));
  EXPECT_EQ(Traduction::Conflits(), std::vector<std::string>{});
}

TEST(CatalogueImport, ColumnsAndTheirFields) {
  // Field i has its column at place i - 1, and 0 means none. Here fields 1 and 4 both claim column
  // 3, field 2 has no column and field 3 has column 5.
  const std::vector<std::int16_t> colonnes = {3, 0, 5, 3};
  EXPECT_EQ(W::ChampDeLaColonne(colonnes, 3), 1);  // the smaller index
  EXPECT_EQ(W::ChampDeLaColonne(colonnes, 5), 3);
  EXPECT_EQ(W::ChampDeLaColonne(colonnes, 4), 0);
  EXPECT_EQ(W::ColonneDuChamp(colonnes, 3), 5);
  // Field 5 is past the end of the list. It reads as a field without a column, not as an error.
  EXPECT_EQ(W::ColonneDuChamp(colonnes, 5), 0);
  EXPECT_EQ(WinImpor::NomFichierImportParDefaut(TdClasses), "EXP_DIP");
  EXPECT_EQ(WinImpor::NomFichierImportParDefaut(9), "");
}

TEST(CatalogueImport, AGuardiansNamesAreMandatoryOnceAnotherOfHisFieldsHasAColumn) {
  // The students' import indexes of the first guardian's town (31), the
  // second's other telephone (48) and SMS consent (50).
  struct Cas {
    // Colonnes gives the fields that have a column, Derniere the last column of the file, and
    // Obligatoires the identifiers that must then come out as mandatory.
    const char* Quoi;
    std::vector<std::pair<int, std::int16_t>> Colonnes;  // import index, column
    int Derniere;
    std::vector<int> Obligatoires;  // among 62, 87, 88, 100, 101
  };
  // Identifier 62 is mandatory in every case. A guardian's field counts if its column lies within
  // the last one: the town in column 12 of 10 changes nothing. With a last column of 0 the limit
  // is the count of 50 fields, so column 40 counts.
  const Cas cas[] = {
      {"nothing mapped", {}, 10, {62}},
      {"the first guardian's town", {{31, 4}}, 10, {62, 87, 88}},
      {"that town beyond the last column", {{31, 12}}, 10, {62}},
      {"the second guardian's other telephone only", {{48, 2}}, 10, {62}},
      {"the second guardian's convocations", {{49, 2}}, 10, {62, 100, 101}},
      {"a last column of 0 takes the field count", {{31, 40}}, 0, {62, 87, 88}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    // All 50 fields start without a column. The import index counts from 1, hence the shift by one
    // when a column is put in.
    std::vector<std::int16_t> colonnes(50, 0);
    for (const auto& [i, c] : k.Colonnes) colonnes[static_cast<std::size_t>(i - 1)] = c;
    std::vector<int> obligatoires;
    for (const int id : {62, 87, 88, 100, 101})
      if (WinImpor::ChampObligatoire(TdEleves, id, colonnes, k.Derniere, 50))
        obligatoires.push_back(id);
    EXPECT_EQ(obligatoires, k.Obligatoires);
  }
  const std::vector<std::int16_t> matieres = {1, 2, 3};
  // The star in front marks a mandatory field, here the label of a subject. The code below has
  // none.
  EXPECT_EQ(WinImpor::TitreColonne(TdMatieres, 3, 1, matieres, 3, true),
            "* " + W::LibelleChamp(3, true));
  EXPECT_EQ(WinImpor::TitreColonne(TdMatieres, 2, 0, matieres, 3, true), W::LibelleChamp(2, false));
  EXPECT_EQ(WinImpor::TitreColonne(TdMatieres, 0, 1, matieres, 3, true),
            Traduction::Traduire("WinImportExportChampIgnoreC"));
  EXPECT_EQ(WinImpor::TitreColonne(TdMatieres, 0, 2, matieres, 3, true), "");
}

// ---- The block of the ".CFG" file

// The element counts of a layout: subjects, teachers, groups, classes,
// rooms, courses, students, formations, services by discipline, by class.
using Tranches = std::vector<int>;

// A block whose element i of every array holds i, then the options (all
// 1), a folder, ";" and ",".
std::string Bloc(const Tranches& tranches) {
  // Writes the block as the file holds it: the arrays in 16 bits with the low byte first, four
  // option bytes, a folder of 256 bytes whose first one is its length, the field separator, then a
  // short text of three bytes. What follows the arrays is always 264 bytes.
  std::string b;
  const auto ajouter16 = [&](int v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  for (const int n : tranches)
    for (int i = 1; i <= n; ++i) ajouter16(i);
  b.append({1, 1, 1, 1});
  std::string dossier(256, '\0');
  dossier[0] = 10;
  dossier.replace(1, 10, "/imports/a");
  b += dossier;
  b.push_back(';');
  b.append({1, ',', 0});
  // The size comes first, in four bytes with the lowest first, and does not count itself. A block
  // of 518 bytes starts with 6, 2, 0, 0. This size is what tells one layout from another.
  std::string flux(4, '\0');
  const auto n = static_cast<std::uint32_t>(b.size());
  for (int k = 0; k < 4; ++k) flux[static_cast<std::size_t>(k)] = static_cast<char>(n >> (8 * k));
  return flux + b;
}

std::vector<int> Tableau(std::span<const std::int16_t> t) { return {t.begin(), t.end()}; }
// Both ends are included: Suite(10, 15) has six elements. The expected arrays are put together
// from such runs.
std::vector<int> Suite(int de, int a) {
  std::vector<int> v;
  for (int i = de; i <= a; ++i) v.push_back(i);
  return v;
}
std::vector<int> Concat(std::initializer_list<std::vector<int>> parties) {
  std::vector<int> v;
  for (const auto& p : parties) v.insert(v.end(), p.begin(), p.end());
  return v;
}
// Stands for the fields that an older layout did not have, and which must read as having no
// column.
std::vector<int> Zeros(int n) { return std::vector<int>(static_cast<std::size_t>(n), 0); }

class ParametresImportExport : public ::testing::Test {
 protected:
  // The settings are shared by the whole program, so each test gives them back at their defaults.
  void TearDown() override { W::ParametresParDefaut(); }
  VersionDeTest version_;
};

TEST_F(ParametresImportExport, TheBlocksOfEarlierVersionsTakeTheCurrentNumbering) {
  // Tailles describes the block to build, and the other arrays say what it must become once read.
  // A kind that no layout changes is checked once for all the cases.
  struct Cas {
    const char* Quoi;
    Tranches Tailles;
    std::vector<int> Professeurs, Cours, Eleves, ServicesDiscipline, ServicesDiplome;
  };
  // Two sorts of change meet here. Where a field was inserted, the later ones move one place and
  // the new one reads 0, as for courses at 12. Where the columns were renumbered, the places stay
  // and the values grow: the 45 student values 1 to 45 become 1 to 11, 13 to 20 and 25 to 50, then
  // five zeros.
  const Cas cas[] = {
      {"before 11 (518 bytes): teacher columns from 9 on one further",
       {3, 14, 5, 7, 5, 15, 39, 16, 13, 10},
       Concat({Suite(1, 8), Suite(10, 15), Zeros(26)}),
       Concat({Suite(1, 15), Zeros(1)}),
       Concat({Suite(1, 39), Zeros(11)}),
       Concat({Suite(1, 13), Zeros(1)}),
       Concat({Suite(1, 10), Zeros(1)})},
      {"11 (522 bytes): a course field at 12, a services field at 7",
       {3, 16, 5, 7, 5, 15, 39, 16, 13, 10},
       Concat({Suite(1, 16), Zeros(24)}),
       Concat({Suite(1, 11), Zeros(1), Suite(12, 15)}),
       Concat({Suite(1, 39), Zeros(11)}),
       Concat({Suite(1, 6), Zeros(1), Suite(7, 13)}),
       Concat({Suite(1, 6), Zeros(1), Suite(7, 10)})},
      {"12 (544 bytes): student columns 12 to 19 one further, from 20 five",
       {3, 17, 5, 7, 6, 16, 45, 16, 14, 11},
       Concat({Suite(1, 17), Zeros(23)}),
       Suite(1, 16),
       Concat({Suite(1, 11), Suite(13, 20), Suite(25, 50), Zeros(5)}),
       Suite(1, 14),
       Suite(1, 11)},
      {"12.0.2 (554 bytes): every student kept",
       {3, 17, 5, 7, 6, 16, 50, 16, 14, 11},
       Concat({Suite(1, 17), Zeros(23)}),
       Suite(1, 16),
       Suite(1, 50),
       Suite(1, 14),
       Suite(1, 11)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    // The word after the block is there to show that the reading stops exactly at its end, since
    // other data may follow in the same stream.
    std::istringstream flux(Bloc(k.Tailles) + "suite");
    ASSERT_TRUE(W::LireParametres(flux));
    const TParametresImportExport& p = W::ParametresImportExport();
    EXPECT_EQ(Tableau(p.OrdreMatieres), Suite(1, 3));
    EXPECT_EQ(Tableau(p.OrdreProfesseurs), k.Professeurs);
    EXPECT_EQ(Tableau(p.OrdreCours), k.Cours);
    EXPECT_EQ(Tableau(p.OrdreEleves), k.Eleves);
    EXPECT_EQ(Tableau(p.OrdreServicesDiscipline), k.ServicesDiscipline);
    EXPECT_EQ(Tableau(p.OrdreServicesDiplome), k.ServicesDiplome);
    EXPECT_EQ(Tableau(p.OrdreMefs), Suite(1, 16));
    EXPECT_EQ((std::vector<int>{p.PremiereLigneNomsDeChamps, p.CoursDeployes, p.NomsComplets,
                                p.TypeFichier, p.SeparateurChamps}),
              (std::vector<int>{1, 1, 1, 1, ';'}));
    EXPECT_EQ(p.DossierImport.str(), "/imports/a");
    EXPECT_EQ(p.SeparateurRessources.str(), ",");
    std::string reste;
    flux >> reste;
    EXPECT_EQ(reste, "suite");
  }
}

TEST_F(ParametresImportExport, TheCurrentBlockIsWrittenAndReadBackByteForByte) {
  W::ParametresParDefaut();
  const auto defauts = W::OctetsParametres(W::ParametresImportExport());
  // Field i in column i, separated text, the tab, "+" between resources.
  EXPECT_EQ(OctetsFichier::Lire16(defauts.data() + 0), 1);
  // The subjects take three elements of two bytes, so the teachers start at byte 6 and their
  // fortieth field is at 6 + 78.
  EXPECT_EQ(OctetsFichier::Lire16(defauts.data() + 6 + 2 * 39), 40);
  // 77 elements come before the students, hence byte 154. For the services by class it is 157
  // elements, hence byte 314 below.
  EXPECT_EQ(OctetsFichier::Lire16(defauts.data() + 154 + 2 * 49), 50);
  EXPECT_EQ(OctetsFichier::Lire16(defauts.data() + 314 + 2 * 10), 11);
  // The arrays end at byte 336. After them come the options, the length of the folder at 340, the
  // field separator at 596 (9 is the tab), then the length and the text of the resource separator.
  EXPECT_EQ((std::vector<int>{defauts[336], defauts[339], defauts[340], defauts[596],
                              defauts[597], defauts[598]}),
            (std::vector<int>{0, 2, 0, 9, 1, '+'}));

  // The values are picked to be awkward: a negative column, a byte beyond ASCII in the folder, a
  // field separator of 0 and a resource separator of two characters.
  TParametresImportExport& p = W::ParametresImportExport();
  p.OrdreProfesseurs[32] = 7;
  p.OrdreEleves[0] = -3;
  p.NomsComplets = 1;
  p.TypeFichier = 1;
  p.DossierImport = "/home/secr\xE9tariat/import/";
  p.SeparateurChamps = 0;
  p.SeparateurRessources = ",;";
  const auto avant = W::OctetsParametres(p);
  std::stringstream flux;
  ASSERT_TRUE(W::EcrireParametres(flux));
  // 168 elements make 336 bytes. With the 264 that follow and the four of the size, that is 604.
  EXPECT_EQ(flux.str().size(), 604u);
  // The defaults are put back before the reading, so the equality below can come from the stream
  // alone.
  W::ParametresParDefaut();
  ASSERT_TRUE(W::LireParametres(flux));
  EXPECT_EQ(W::OctetsParametres(W::ParametresImportExport()), avant);
}

TEST_F(ParametresImportExport, ACfgFileCarriesTheChoicesAndAFileWrittenWithoutThemStillReads) {
  namespace U = WinParametreUtilisateur;
  W::ParametresParDefaut();
  const auto defauts = W::OctetsParametres(W::ParametresImportExport());
  TParametresImportExport& p = W::ParametresImportExport();
  // Two settings from outside the import block, to see that the rest of the file reads well with
  // the block and without it.
  U::Parametres().MatieresDeLaClasseSeulement = true;
  U::Parametres().LargeurCoherence = 800;
  p.OrdreSalles = {4, 3, 2, 1, 0, 0};
  p.SeparateurRessources = "/";
  // Taken before the file is written, as the settings in memory are reset before it is read back.
  const auto choisis = W::OctetsParametres(p);
  {
    SCOPED_TRACE("written with the choices");
    std::stringstream cfg;
    ASSERT_TRUE(U::EcrireParametresUtilisateur(cfg));
    W::ParametresParDefaut();
    ASSERT_TRUE(U::LireParametresUtilisateur(&cfg));
    EXPECT_EQ(W::OctetsParametres(W::ParametresImportExport()), choisis);
    EXPECT_TRUE(U::Parametres().MatieresDeLaClasseSeulement);
  }
  {
    SCOPED_TRACE("written before the choices were kept");
    std::stringstream cfg;
    // With an empty section the block is not written, which gives a file like those made before
    // the choices were kept.
    U::DefinirSection(U::TSection::ImportExport, {});
    const bool ecrit = U::EcrireParametresUtilisateur(cfg);
    // The section is put back before the result is tested. An ASSERT leaves the test at once, and
    // a failed writing would otherwise leave the section empty for the tests that follow.
    U::DefinirSection(U::TSection::ImportExport,
                      {&W::LireParametres, &W::EcrireParametres, &W::ParametresParDefaut});
    ASSERT_TRUE(ecrit);
    ASSERT_TRUE(U::LireParametresUtilisateur(&cfg));
    // The choices still in memory must not survive the reading: a file without the block gives the
    // defaults, while the other settings come from the file.
    EXPECT_EQ(W::OctetsParametres(W::ParametresImportExport()), defauts);
    EXPECT_TRUE(U::Parametres().MatieresDeLaClasseSeulement);
    EXPECT_EQ(U::Parametres().LargeurCoherence, 800);
  }
  U::LireParametresUtilisateur(nullptr);
}

TEST_F(ParametresImportExport, TheResourceSeparatorChosenIsKeptWhenTheWindowsOpen) {
  // The value differs from the default "+", so a call that put the default back would be seen.
  W::ParametresImportExport().SeparateurRessources = ";";
  W::InitialiserLibellesExport();
  EXPECT_EQ(W::ParametresImportExport().SeparateurRessources.str(), ";");
}

// ---- Bases of the old format

class ParametresAncienFormat : public ParametresImportExport {
 protected:
  // The block's bytes read at the start of a file, over the defaults; the
  // bytes read.
  std::int64_t Lire(const std::string& octets, const TypeVersion& version) {
    const std::string nom = dossier_.fichier("ancien.zem");
    {
      // The braces close the file before it is opened again for reading, so that all the bytes are
      // on the disk by then.
      std::ofstream f(nom, std::ios::binary);
      f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    }
    TFluxFichier flux;
    EXPECT_TRUE(flux.Ouvrir(nom, TModeFlux::Lecture));
    // An old layout covers only part of the arrays. The defaults are laid down first, so that the
    // fields it does not hold have a known value.
    W::ParametresParDefaut();
    W::LireParametresAncienFormat(flux, version);
    // The position reached is the number of bytes read, as the block starts the file.
    return flux.Position();
  }
  DossierTemporaire dossier_;
};

// The block of an old base: the arrays (element i holding i, the subjects'
// second element 4), then the options and the folder.
std::string BlocAncien(const Tranches& tailles, bool queueComplete) {
  // Unlike the later blocks, this one has no size in front. The version of the base alone tells
  // how to read it.
  std::string b;
  for (std::size_t t = 0; t < tailles.size(); ++t)
    for (int i = 1; i <= tailles[t]; ++i) {
      const int v = (t == 0 && i == 2) ? 4 : i;
      b.push_back(static_cast<char>(v));
      b.push_back(0);
    }
  // The short form has three option bytes, the last of which reads back as file type 0. The long
  // form has four, all 1.
  b.append(queueComplete ? std::string{1, 1, 1, 1} : std::string{1, 1, 0});
  std::string dossier(256, '\0');
  dossier[0] = 2;
  dossier[1] = 'D';
  dossier[2] = '/';
  b += dossier;
  b.push_back(';');
  // The short form ends at the field separator. The resource separator then keeps its default, the
  // "+" expected for version 7.5.
  if (queueComplete) b.append({1, '&', 0});
  return b;
}

TEST_F(ParametresAncienFormat, EachVersionReadsItsLayout) {
  struct Cas {
    TypeVersion Version;
    Tranches Tailles;  // subjects, the element passed over, then the others
    bool Complete;
    std::size_t Octets;
    int Professeurs, Eleves;
    std::string Separateur;
  };
  // The number of teacher fields does not simply grow with the version: 8.0.9 has 14, yet 8.5.2
  // has 13 again and 8.5.4 has 14. Release and build therefore count in the choice of the layout.
  // The students appear in the 9.2 case.
  const Cas cas[] = {
      {Version::Creer("ZEM", 7, 5, 0, 0), {3, 1, 12, 5, 7, 5, 15, 13, 10}, false, 402, 12, 0, "+"},
      {Version::Creer("ZEM", 8, 0, 5, 0), {3, 1, 13, 5, 7, 5, 15, 13, 10}, true, 408, 13, 0, "&"},
      {Version::Creer("ZEM", 8, 0, 9, 0), {3, 1, 14, 5, 7, 5, 15, 13, 10}, true, 410, 14, 0, "&"},
      {Version::Creer("ZEM", 8, 5, 2, 0), {3, 1, 13, 5, 7, 5, 15, 13, 10}, true, 408, 13, 0, "&"},
      {Version::Creer("ZEM", 8, 5, 4, 1), {3, 1, 14, 5, 7, 5, 15, 13, 10}, true, 410, 14, 0, "&"},
      {Version::Creer("ZEM", 9, 2, 0, 0),
       {3, 1, 14, 5, 7, 5, 15, 17, 13, 10},
       true,
       444,
       14,
       17,
       "&"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(k.Version.Version) + "." + std::to_string(k.Version.SousVersion) +
                 "." + std::to_string(k.Version.Release));
    const std::string b = BlocAncien(k.Tailles, k.Complete);
    ASSERT_EQ(b.size(), k.Octets);
    // The bytes after the block must be left alone. Reading one element too many or too few would
    // shift everything that follows in a base.
    EXPECT_EQ(Lire(b + "apres", k.Version), static_cast<std::int64_t>(k.Octets));
    const TParametresImportExport& p = W::ParametresImportExport();
    // The subjects' element holding 4 is emptied.
    EXPECT_EQ(Tableau(p.OrdreMatieres), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(p.OrdreProfesseurs[static_cast<std::size_t>(k.Professeurs - 1)], k.Professeurs);
    EXPECT_EQ(p.OrdreProfesseurs[static_cast<std::size_t>(k.Professeurs)], k.Professeurs + 1)
        << "the defaults stay past the layout";
    EXPECT_EQ(p.OrdreEleves[0], 1);
    if (k.Eleves) {
      EXPECT_EQ(p.OrdreEleves[16], 17);
    }
    EXPECT_EQ(p.DossierImport.str(), "D/");
    EXPECT_EQ(p.SeparateurChamps, ';');
    EXPECT_EQ(p.SeparateurRessources.str(), k.Separateur);
    EXPECT_EQ(p.TypeFichier, k.Complete ? 1 : 0);
    EXPECT_EQ(p.CoursDeployes, 1);
  }
}

TEST_F(ParametresAncienFormat, AnUnknownLayoutIsPassedOverAndLaterBasesHoldNone) {
  // No byte is zero, so if any of them were taken as a column it would show as 0x0707 in place of
  // a default.
  const std::string octets(500, '\x07');
  // For this version the block is skipped, not read: the position moves on by 406 bytes and the
  // settings stay at their defaults.
  EXPECT_EQ(Lire(octets, Version::Creer("ZEM", 8, 0, 0, 5)), 406);
  std::vector<std::int16_t> defauts(40);
  std::iota(defauts.begin(), defauts.end(), 1);
  EXPECT_EQ(Tableau(W::ParametresImportExport().OrdreProfesseurs),
            std::vector<int>(defauts.begin(), defauts.end()));
  // From version 10 the base holds no such block, so not a single byte may be consumed.
  EXPECT_EQ(Lire(octets, Version::Creer("ZEM", 10, 0, 0, 0)), 0);
  // A hundred bytes are too few for the layout of version 9.0. The short reading raises an
  // exception and does not pass for an empty block.
  EXPECT_THROW(Lire(std::string(100, '\0'), Version::Creer("ZEM", 9, 0, 0, 0)), EReadZemError);
}

}  // namespace
}  // namespace zem::tests

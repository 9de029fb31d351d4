// The files written back to GEP: the codes of groups and rooms as tables of
// cases, the places of "Y_COU.DBF", the set of files put in place together,
// and the export of the small school read back with the dBase reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/gep/export/DBFDeVIZ.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "features/services/WinServi.h"
#include "framework/noyau/Patienc2.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationDivisionMEFGEP.h"
#include "model/relations/WinRelationProfAHE.h"
#include "model/resources/WinAHE.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "tests/exchange/gep/screens/CorrespondancesGEP.h"
#include "exchange/BaseCollegeGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiereGEP.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace fs = std::filesystem;
namespace RC = WinRelationCoursRessource;
using wingep::CorrespondancesGEP;

// ---- Group codes

// GEP groups by name, each with the groups it is compatible with.
struct TGEPFictif {
  // The pair holds the GEP group's number and the numbers of the course groups compatible with it.
  // An empty set makes a GEP group that bears the name but fits no group.
  std::map<std::string, std::pair<std::uint32_t, std::set<std::uint32_t>>> groupes;
  // Returns a lookup that captures this, so the TGEPFictif must outlive the function it hands out.
  // The result 0 means that GEP has no group of that name, hence real numbers must not be 0.
  DBFDeVIZ::TCodesGroupes::TGroupeGEPDeNom deNom() const {
    return [this](std::string_view nom) -> std::uint32_t {
      const auto i = groupes.find(std::string(nom));
      return i == groupes.end() ? 0 : i->second.first;
    };
  }
  // Finds the GEP group by its number, with a walk of the map since the key is the name, then
  // tells whether groupe is in its set. An unknown GEP number is compatible with nothing.
  DBFDeVIZ::TCodesGroupes::TCompatible compatible() const {
    return [this](std::uint32_t groupe, std::uint32_t gep) {
      for (const auto& [nom, g] : groupes)
        if (g.first == gep) return g.second.count(groupe) != 0;
      return false;
    };
  }
};

// One school per row: names go in by rank, reserved names are taken beforehand, and the codes
// expected are the whole ones, which may be longer than the 8 characters written, as "_4EME ESP"
// is.
struct CasCodesGroupes {
  const char* nom;
  std::vector<std::string> groupes;                // names, groups numbered from 1
  std::map<std::string, std::set<std::uint32_t>> gep;  // GEP group names and compatible groups
  std::vector<std::string> reserves;               // names written by linked groups
  std::vector<std::string> codes;                  // whole codes expected
  bool modifie;
};

// Codes must differ within their first 8 characters. "4EME ESP2" cut to 8 meets "4EME ESP", so its
// last character becomes a letter: "4EME ESA". A shorter name has room, so "5A", already reserved,
// becomes "5AA" instead. A name reduced to nothing keeps the empty code once, and the next ones
// get "A" and "B".
TEST(CodesGroupes, EachGroupGetsItsCodeUniqueOnTheCharactersWritten) {
  const CasCodesGroupes cas[] = {
      {"a name of 8 then its longer twin", {"4EME ESP", "4EME ESP2"}, {}, {}, {"4EME ESP", "4EME ESA"}, true},
      {"names of removed characters only", {"**", "??", "!!"}, {}, {}, {"", "A", "B"}, true},
      {"a plain name kept", {"5A-LV2"}, {}, {}, {"5A-LV2"}, false},
      {"accents GEP refuses removed", {"4ème é"}, {}, {}, {"4ME "}, true},
      {"a group not compatible with the GEP group of its name",
       {"4EME ESP"}, {{"4EME ESP", {}}}, {}, {"_4EME ESP"}, true},
      {"a compatible group keeps the GEP name", {"4EME ESP"}, {{"4EME ESP", {1}}}, {}, {"4EME ESP"}, false},
      // Both prefixed codes would write "_4EME ES" in 8 characters.
      {"two prefixed codes never one written code",
       {"4EME ESP", "4EME ESPX"}, {{"4EME ESP", {}}}, {}, {"_4EME ESP", "4EME ESA"}, true},
      {"a prefixed code and a name of its first 8 characters",
       {"4EME ESP", "_4EME ESQ"}, {{"4EME ESP", {}}}, {}, {"_4EME ESP", "_4EME EA"}, true},
      {"a name a linked group writes is taken", {"5A"}, {{"5A", {1}}}, {"5A"}, {"5AA"}, true},
  };
  for (const CasCodesGroupes& c : cas) {
    SCOPED_TRACE(c.nom);
    TGEPFictif gep;
    // GEP numbers start at 101 while the groups of a case count from 1, so a mix-up of the two
    // kinds of number in a compatibility question would give a wrong answer and show.
    std::uint32_t n = 100;
    for (const auto& [nom, compatibles] : c.gep) gep.groupes[nom] = {++n, compatibles};
    DBFDeVIZ::TCodesGroupes codes;
    // Reserved before the first Attribuer, since a code already given out would not be changed by
    // a later reservation.
    for (const std::string& r : c.reserves) codes.Reserver(r);
    bool modifie = false;
    std::vector<std::string> obtenus;
    std::set<std::string> ecrits;
    for (std::uint32_t g = 1; g <= c.groupes.size(); ++g) {
      // The same flag is passed for the whole case and read after the loop, so it tells whether at
      // least one group of the case was sent under a changed name.
      const auto code = codes.Attribuer(g, c.groupes[g - 1], gep.deNom(), gep.compatible(), modifie);
      ASSERT_TRUE(code.has_value());
      obtenus.push_back(*code);
      // CodeEcrit is the code as it goes into the file. For "_4EME ESP" that is "_4EME ES", and
      // the uniqueness checks bear on this cut form, not on the whole code.
      EXPECT_EQ(codes.CodeEcrit(g), code->substr(0, 8));
      EXPECT_TRUE(ecrits.insert(codes.CodeEcrit(g)).second) << codes.CodeEcrit(g);
      for (const std::string& r : c.reserves) EXPECT_NE(codes.CodeEcrit(g), r);
    }
    EXPECT_EQ(obtenus, c.codes);
    EXPECT_EQ(modifie, c.modifie);
  }
}

// Names that are all "AB" use up the codes that can be derived from it. Attribuer must then return
// nothing rather than loop or give a code twice.
TEST(CodesGroupes, OnceEveryCodeIsTakenAGroupGetsNone) {
  DBFDeVIZ::TCodesGroupes codes;
  TGEPFictif gep;
  bool modifie = false;
  std::set<std::string> ecrits;
  std::uint32_t g = 0, sans = 0;
  // The loop goes on after the first refusal, so it also checks that later calls for the same name
  // still end and still give no duplicate.
  for (; g < 1000; ++g) {
    const auto code = codes.Attribuer(g + 1, "AB", gep.deNom(), gep.compatible(), modifie);
    if (!code) {
      ++sans;
      continue;
    }
    EXPECT_LE(code->size(), 8u);
    EXPECT_TRUE(ecrits.insert(*code).second) << *code;
  }
  EXPECT_GT(sans, 0u);
  // Holds only if each call gave either a new code or none: a repeated code would leave the set
  // one short of the total. The check above it makes sure that the exhausted state was really
  // reached.
  EXPECT_EQ(ecrits.size() + sans, 1000u);
}

// ---- Room codes

TEST(CodesSalles, EachRoomGetsAFreeCodeOfFiveCharactersAtMost) {
  // Only some ranks are listed in codes, so a long run of rooms can be checked at its turning
  // points without writing out each code.
  struct Cas {
    const char* nom;
    std::vector<std::string> salles;
    std::map<std::size_t, std::string> codes;  // rank (from 0) -> code
    bool modifie;
  };
  // Twenty-nine rooms, SALLE0 to SALLE28, which all cut to "SALLE". Fewer would not reach rank 27,
  // the last one the table below checks.
  std::vector<std::string> salles28;
  for (int i = 0; i < 29; ++i) salles28.push_back("SALLE" + std::to_string(i));
  // The first "SALLE" keeps its code, then ranks 1 to 11 take A to K before the final E, giving
  // "SALAE" to "SALKE". L would spell "SALLE" again, so rank 12 goes on to M. Z comes at rank 25,
  // and rank 26 starts on the last place with "SALLA".
  const Cas cas[] = {
      {"a short name and a long one", {"LABO", "LABORATOIRE"}, {{0, "LABO"}, {1, "LABOR"}}, false},
      {"the counter letter in the second-to-last place", {"SALLE1", "salle2"}, {{0, "SALLE"}, {1, "SALAE"}}, true},
      // "L" in the second-to-last place gives the name again: taken.
      {"after Z the second letter in the last place", salles28,
       {{11, "SALKE"}, {12, "SALME"}, {25, "SALZE"}, {26, "SALLA"}, {27, "SALAA"}}, true},
      {"a room of one letter", {"A", "a", "A1"}, {{0, "A"}, {1, "AA"}, {2, "A1"}}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DBFDeVIZ::TCodesSalles codes;
    // Cutting to five characters is not counted as a change: "LABORATOIRE" sent as "LABOR" leaves
    // this false. Once true it must stay so, as in the last case where "a" becomes "AA" and the
    // following "A1" is kept as it is.
    bool modifie = false;
    std::vector<std::string> obtenus;
    // Room numbers start at 1, so the room of rank 1 is number 2, the one whose name is asked for
    // after the loop. A case therefore needs at least two rooms.
    for (std::uint32_t s = 0; s < c.salles.size(); ++s) {
      const auto code = codes.Attribuer(s + 1, c.salles[s], modifie);
      ASSERT_TRUE(code.has_value());
      obtenus.push_back(*code);
    }
    for (const auto& [rang, code] : c.codes) EXPECT_EQ(obtenus.at(rang), code) << rang;
    // The room keeps its name in upper case, cut to 15, beside its code.
    std::string nom = c.salles[1].substr(0, 15);
    // The cast to unsigned char is required: passing std::toupper a negative char, which an
    // accented letter can be, is undefined.
    for (char& x : nom) x = static_cast<char>(std::toupper(static_cast<unsigned char>(x)));
    EXPECT_EQ(codes.Nom(2), nom);
    EXPECT_EQ(modifie, c.modifie);
  }
}

// A name of one character or none has no second-to-last place to put a letter in, so the search
// has to end by other means. A search that did not end would show as a test that hangs, not as a
// failed check.
TEST(CodesSalles, TheSearchEndsForRoomsOfOneOrTwoCharacters) {
  for (const char* nom : {"X", "XY", ""}) {
    SCOPED_TRACE(nom);
    DBFDeVIZ::TCodesSalles codes;
    bool modifie = false;
    std::set<std::string> vus;
    std::uint32_t sans = 0;
    // A thousand rooms of one name are more than there are codes for it, which the count of
    // refusals confirms. The codes given before that must still be distinct and fit in five
    // characters.
    for (std::uint32_t s = 1; s <= 1000; ++s) {
      const auto code = codes.Attribuer(s, nom, modifie);
      if (!code) {
        ++sans;
        continue;
      }
      EXPECT_LE(code->size(), 5u);
      EXPECT_TRUE(vus.insert(*code).second) << *code;
    }
    EXPECT_GT(sans, 0u);
  }
}

// ---- Places of "Y_COU.DBF"

TEST(SequencesCours, APlaceGivesItsSequencesWithinTheTwelveHoursOfAWorkedDay) {
  // Places are numbered through the whole week from 0, so the day and the hour are both derived
  // from place with placesParJour and placesParHeure.
  struct Cas {
    const char* nom;
    std::int32_t place, duree, placesParJour, placesParHeure, heuresParJour;
    std::vector<std::string> sequences;
  };
  // A sequence is a half hour of the day, from "01" to "24". Place 11 with 10 places a day is the
  // second place of the second day, hence "03" and "04". With 14 places a day, place 11 is the
  // twelfth hour and gives "23" and "24", and place 12 falls past the end.
  const Cas cas[] = {
      {"one place per hour: two half hours a place", 0, 2, 10, 1, 10, {"01", "02", "03", "04"}},
      {"two places per hour: one a place", 0, 2, 20, 2, 10, {"01", "02"}},
      {"the second day starts again", 11, 1, 10, 1, 10, {"03", "04"}},
      {"after the twelfth hour, none", 12, 2, 14, 1, 14, {}},
      {"the twelfth hour itself", 11, 1, 14, 1, 14, {"23", "24"}},
      {"on a Sunday, none", 60, 2, 10, 1, 10, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::string> obtenues;
    // The last argument tells which places are not worked. Here it is day 6 counted from 0: place
    // 60 with 10 places a day gives 60 / 10 = 6, so that case yields nothing.
    for (const auto& s : DBFDeVIZ::SequencesCours(c.place, c.duree, c.placesParJour, c.placesParHeure,
                                                  c.heuresParJour,
                                                  [&](std::int32_t p) { return p / c.placesParJour == 6; }))
      obtenues.push_back(s.Sequence);
    EXPECT_EQ(obtenues, c.sequences);
  }
}

// ---- The set of files

std::string Contenu(const fs::path& p) {
  // Read in binary so the comparison is on the exact bytes. A file that cannot be opened reads as
  // an empty string, so callers compare with a text known not to be empty.
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A first set fails on its second file and must leave the folder as it was; a second set succeeds,
// and its files replace the old ones only when Remplacer is called.
TEST(JeuFichiers, AFailureLeavesThePreviousFilesAndNoWorkFile) {
  DossierTemporaire dossier;
  {
    std::ofstream(dossier.chemin() / "Y_GRO.DBF") << "ancien GRO";
    std::ofstream(dossier.chemin() / "Y_SAL.DBF") << "ancien SAL";
  }
  // The second work name is a folder that cannot be removed: its file
  // cannot be created.
  fs::create_directories(dossier.chemin() / "Y_SAL.NEW" / "plein");
  const std::vector<DBFDeVIZ::TColonneGEP> colonnes = {{"CODE", 'C', 4, 0}};
  // Shared by the files written below and not reset between them. A file takes two calls, one that
  // writes a record and one that ends it, so the count is even again when the next file starts.
  int lignes = 0;
  // Called for each record to come: false means a record was filled in, true means there are no
  // more. Each file therefore gets one record, which the read back at the end confirms.
  const auto remplir = [&](TFichierDBase& f) {
    if (lignes++ % 2) return true;
    DBase::EcrireChaineDBase(f, "CODE", "AB");
    return false;
  };
  {
    // The block destroys the first set before the checks, so they look at the folder once nothing
    // holds the work files open any more.
    DBFDeVIZ::TJeuFichiers jeu(dossier.chemin().string());
    jeu.Ecrire("Y_GRO.DBF", colonnes, remplir);
    // The failure comes at the second file on purpose: the first work file has by then been
    // written in full, and it must be removed too.
    EXPECT_THROW(jeu.Ecrire("Y_SAL.DBF", colonnes, remplir), EDBError);
  }
  EXPECT_EQ(Contenu(dossier.chemin() / "Y_GRO.DBF"), "ancien GRO");
  EXPECT_EQ(Contenu(dossier.chemin() / "Y_SAL.DBF"), "ancien SAL");
  EXPECT_FALSE(fs::exists(dossier.chemin() / "Y_GRO.NEW"));
  EXPECT_FALSE(fs::exists(dossier.chemin() / "Y_GRO.BAK"));

  // Once every file is whole, they replace the previous ones together.
  fs::remove_all(dossier.chemin() / "Y_SAL.NEW");
  DBFDeVIZ::TJeuFichiers jeu(dossier.chemin().string());
  jeu.Ecrire("Y_GRO.DBF", colonnes, remplir);
  jeu.Ecrire("Y_SAL.DBF", colonnes, remplir);
  // Checked between the writing and Remplacer, to show that writing alone does not touch the file
  // in place.
  EXPECT_EQ(Contenu(dossier.chemin() / "Y_GRO.DBF"), "ancien GRO");
  ASSERT_TRUE(jeu.Remplacer());
  // The previous file is kept under ".BAK", so its old text is looked for there while the new
  // content has taken the ".DBF" name.
  EXPECT_EQ(Contenu(dossier.chemin() / "Y_GRO.BAK"), "ancien GRO");
  EXPECT_EQ(Contenu(dossier.chemin() / "Y_SAL.BAK"), "ancien SAL");
  TFichierDBase f;
  // Opening with the reader shows that the file now in place is a well-formed table and no longer
  // the plain text "ancien SAL".
  ASSERT_TRUE(DBase::OuvrirDBase((dossier.chemin() / "Y_SAL.DBF").string(), f));
  EXPECT_EQ(f.EnTete.NombreEnregistrements, 1u);
  DBase::FermerDBase(f);
}

// ---- The export of the small school

struct ColonneLue {
  std::string nom;
  char type;
  int longueur, decimales;
  // Compares the four members in turn, so a column that differs in its decimals alone is still
  // reported as different.
  bool operator==(const ColonneLue&) const = default;
};
// Lets GoogleTest print a column in a readable form when a comparison fails, such as "GROCOD C
// 8.0", instead of its raw bytes.
std::ostream& operator<<(std::ostream& o, const ColonneLue& c) {
  return o << c.nom << " " << c.type << " " << c.longueur << "." << c.decimales;
}

// Brings the columns a layout declares to the type Lire returns, so that one comparison covers
// names, types, widths, decimals and order.
std::vector<ColonneLue> Attendues(const std::vector<DBFDeVIZ::TColonneGEP>& colonnes) {
  std::vector<ColonneLue> c;
  for (const auto& x : colonnes) c.push_back({x.Nom, x.Type, x.Longueur, x.Decimales});
  return c;
}

// The descriptors and the values of one column of a file read back.
struct FichierLu {
  // Kept in the order of the file, because the order of the columns is part of what the tests
  // compare. The values of a line are looked up by column name instead.
  std::vector<ColonneLue> colonnes;
  std::vector<std::map<std::string, std::string>> lignes;
};
// Reads a whole table into memory and checks its header on the way. A file that cannot be opened
// gives an empty result, so the caller's check on columns or number of lines fails. The header
// checks are EXPECT ones because ASSERT cannot be used in a function that returns a value.
FichierLu Lire(const std::string& chemin) {
  FichierLu l;
  TFichierDBase f;
  if (!DBase::OuvrirDBase(chemin, f)) return l;
  // The count starts at 1 for the deletion flag. For "Y_SAL.DBF" the fields are 5, 5, 2, 3 and 20
  // wide, so the record is 36 bytes and the header at least 32 + 5 * 32 + 1 = 193.
  std::size_t taille = 1;
  for (const TChampDBase& c : f.Champs) {
    l.colonnes.push_back({c.Nom(), c.Type(), c.Longueur(), c.Decimales()});
    taille += c.Longueur();
  }
  // The header's sizes: the record is the deletion flag and the fields, the
  // header its 32 bytes, a descriptor of 32 a field and the terminator.
  EXPECT_EQ(f.EnTete.TailleEnregistrement, taille) << chemin;
  EXPECT_EQ(f.EnTete.Version, 3) << chemin;
  EXPECT_GE(f.EnTete.TailleEnTete, 32 + 32 * f.Champs.size() + 1) << chemin;
  DBase::ParcourirDBase(f, [&](TFichierDBase& x) {
    std::map<std::string, std::string> ligne;
    for (const TChampDBase& c : x.Champs) {
      std::string v;
      // Numbers are written out again with the decimals of their column, so that the tests can
      // compare texts: 1.5 in a column of two decimals reads "1.50", and 36 in a column without
      // decimals reads "36".
      if (c.Type() == 'N') {
        double d = 0;
        DBase::LireNombreDBase(x, c.Nom(), d);
        std::ostringstream o;
        o << std::fixed << std::setprecision(c.Decimales()) << d;
        v = o.str();
      } else {
        DBase::LireChaineDBase(x, c.Nom(), v);
      }
      ligne[c.Nom()] = v;
    }
    l.lignes.push_back(ligne);
    // False asks for the next record; true would end the walk after the first line.
    return false;
  });
  DBase::FermerDBase(f);
  return l;
}

// Common ground of the export tests: the small school of CorrespondancesGEP, scripted answers to
// the messages and an empty folder to write to. The usual order is ConstanteGEP, then the courses,
// then EcrireFichiersGEP, then Lire on the files produced.
class ExportGEP : public CorrespondancesGEP {
 protected:
  void SetUp() override {
    CorrespondancesGEP::SetUp();
    // Must equal the number of weeks given to ConstanteGEP for the export to start. The tests that
    // want a refusal make the two differ, as 36 against 37.
    WinPreference::InfosBaseCourante().DenominateurAlternance = 36;
    // Layout 3 is the export of six or eight files, according to the level in FormatGEP. Tests of
    // the four-file export set 5 themselves.
    GEPStruc::DispositionGEP = 3;
    // The closing messages are answered OK.
    reponses_.ReponseParDefaut(1);
  }
  // These settings are global, so a value left by one test would change the next one. They are put
  // back first, and the base class undoes its own setup last.
  void TearDown() override {
    GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
    DBFDeVIZ::RenommerRessourcesGEP = false;
    VizDeGEP::Services = {};
    VizDeGEP::AvecServices = false;
    WinServi::LibererServicesGEP();
    CorrespondancesGEP::TearDown();
  }
  // Gives GEP's side of the comparison of weeks. The ASSERT in here leaves only this helper, so a
  // failed insertion is reported but does not by itself end the calling test.
  static void ConstanteGEP(std::int32_t semaines) {
    TConstanteGEP& c = *WinConstanteGEP::Unite().Tampon();
    // Blanked first, so that nothing left in the record buffer by an earlier use goes into the
    // inserted record.
    c = TConstanteGEP{};
    c.NombreSemaines = semaines;
    ASSERT_TRUE(WinConstanteGEP::Unite().InsererCourant());
  }
  std::string Chemin(const char* nom) const { return dossier_.fichier(nom); }
  // A course of 6A of a teacher linked to his GEP teacher, of an
  // alternation of that code (a GEP one beside it), placed at Monday's first
  // place with one place an hour.
  std::uint32_t CoursPlace(const char* code, std::uint8_t semaine = WinFrequence::SemaineAB) {
    // Zero means that this test has not made its teacher yet. Later calls use the same teacher and
    // subject again, so two courses made with one code are alike, which the compaction test
    // depends on.
    if (prof_ == 0) {
      EXPECT_TRUE(WinProfesseur::CreerProfesseur("DURAND", "A"));
      prof_ = WinProfesseur::Unite().NumeroCourant();
      EXPECT_TRUE(wingep::RP::CreerRelationProfesseurProfesseurGEP(prof_, ProfesseurGEP("NUM001"), "NUM001"));
      matiere_ = Matiere("0613");
    }
    std::uint32_t alternance = 0;
    {
      TGardePosition garde(WinAlternance::Unite());
      // Looked up by its code before being created, so a test may create the alternation
      // beforehand with weeks of its own, as the fortnight test does with 18. If neither way
      // succeeds the number stays 0 and the check after the block reports it.
      if (WinAlternance::AllerALAlternanceDeCode(code))
        alternance = WinAlternance::Unite().NumeroCourant();
      else if (WinAlternance::CreerAlternance(code, 36, WinAlternance::ToutesLesSemaines, WinDomaine::AnneeComplete))
        alternance = WinAlternance::Unite().NumeroCourant();
    }
    EXPECT_NE(alternance, 0u) << code;
    {
      TGardePosition garde(WinAlternanceGEP::Unite());
      // Inserted only when the code is missing, so several courses of one code share a single GEP
      // alternation.
      if (!WinAlternanceGEP::AllerALAlternanceGEPDeCode(code)) {
        TAlternanceGEP& ag = *WinAlternanceGEP::Unite().Tampon();
        WinAlternanceGEP::InitialiserAlternanceGEP(ag);
        ag.Code = code;
        ag.NombreSemaines = 36;
        EXPECT_TRUE(WinAlternanceGEP::InsererAlternanceGEPCourante());
      }
    }
    const std::uint32_t cours = Cours(matiere_, {{RC::Professeur, prof_}, {RC::Classe, e_.c6A}});
    EXPECT_TRUE(WinCours::Unite().AllerA(cours));
    TCours& k = *WinCours::Unite().Tampon();
    k.Alternance = alternance;
    k.Duree = 1;
    // Derived from the course's own number, so two courses made here do not share an identifier. A
    // test that wants copies of one course has to overwrite it.
    k.IdentifiantCours = 1000 + cours;
    k.Etat = WinCours::Pose;
    k.Place = 0;
    k.Periode = semaine;
    // The fields above were changed in the unit's record buffer; this call is what stores them in
    // the course.
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    // With one place an hour, a place covers two half hours, so this course of one place gives two
    // lines in "Y_COU.DBF".
    WinPreference::InfosBaseCourante().PlacesParHeure = 1;
    WinPreference::InfosBaseCourante().PremierJourDeLaSemaine = 2;
    return cours;
  }
  DossierTemporaire dossier_;
  std::uint32_t prof_ = 0, matiere_ = 0;
};

TEST_F(ExportGEP, WeeksThatDifferFromGEPAreRefusedAndNothingIsWritten) {
  // One week more than the base's 36, which is enough for the export to be refused.
  ConstanteGEP(37);
  reponses_.ReponseParDefaut(1);
  EXPECT_FALSE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
  ASSERT_FALSE(reponses_.MessagesAffiches().empty());
  EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "Transfert impossible !");
  EXPECT_TRUE(fs::is_empty(dossier_.chemin()));
}

// A head count wider than the two digits of "GROEFDC" is sent as 99 rather
// than stopping the export.
TEST_F(ExportGEP, AGroupOfAHundredStudentsIsSentAsNinetyNine) {
  ConstanteGEP(36);
  // Euro contains 5B, so that class needs a GEP division here. Without it the check of the classes
  // would stop the export before a file is written.
  ASSERT_NE(Division("5B", false), 0u);
  // The school also has the group Soutien, but Euro alone has a course, and the single line
  // expected below shows that a group without a course is not sent.
  ASSERT_NE(Cours(Matiere("0613"), {{RC::Groupe, e_.euro}}), 0u);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  ASSERT_TRUE(WinGroupe::ModifierEffectifGroupeCourant(120));
  ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
  const FichierLu gro = Lire(Chemin("Y_GRO.DBF"));
  ASSERT_EQ(gro.lignes.size(), 1u);
  EXPECT_EQ(gro.lignes[0].at("GROEFDC"), "99");
}

// A file that cannot be written stops the export: it says so and the
// previous files stay as they were, without work file left.
TEST_F(ExportGEP, AWriteFailureIsToldAndLeavesThePreviousFiles) {
  ConstanteGEP(36);
  ASSERT_NE(Division("5B", false), 0u);
  ASSERT_NE(Cours(Matiere("0613"), {{RC::Groupe, e_.euro}}), 0u);
  // A first successful export makes the files that the failed one must then leave alone.
  ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
  const std::string gro = Contenu(dossier_.chemin() / "Y_GRO.DBF");
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  // The new name would change the content of "Y_GRO.DBF", so comparing it with the copy taken
  // above can tell a kept file from a rewritten one.
  ASSERT_TRUE(WinGroupe::ModifierNomGroupeCourant("EUROPE"));
  // A folder that is not empty occupies the work name of the third file, so the failure comes
  // after "Y_GRO" and "Y_GPD" were written as work files.
  fs::create_directories(dossier_.chemin() / "Y_SAL.NEW" / "plein");
  const std::size_t avant = reponses_.MessagesAffiches().size();
  EXPECT_FALSE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
  // A result of 0 from rfind with position 0 means that the message starts with this text;
  // whatever follows it is left unchecked.
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte.rfind("Les fichiers n'ont pas pu être écrits", 0), 0u);
  EXPECT_EQ(Contenu(dossier_.chemin() / "Y_GRO.DBF"), gro);
  EXPECT_FALSE(fs::exists(dossier_.chemin() / "Y_GRO.NEW"));
  EXPECT_FALSE(fs::exists(dossier_.chemin() / "Y_GPD.NEW"));
}

// A subject, a teacher or a class of the courses sent without GEP
// counterpart stops the export at the first, told, nothing written.
TEST_F(ExportGEP, WhatGEPDoesNotKnowStopsTheExport) {
  ConstanteGEP(36);
  struct Cas {
    const char* nom;
    std::string message;
  };
  // Each case lacks one counterpart and has the others, so the message shows which check stopped
  // the export: "FRANC" is a subject without a match, MARTIN has no link to a GEP teacher, and 5B
  // has no division.
  const Cas cas[] = {
      {"a subject", "La matière 'FRANC FRANC' n'a pas de correspondant dans " + GEPStruc::NomSourceGEP() + " !"},
      {"a teacher", "Le professeur 'MARTIN B' n'existe pas dans " + GEPStruc::NomSourceGEP() + " !"},
      {"a class", "La classe '5B' n'existe pas dans " + GEPStruc::NomSourceGEP() + " !"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case starts from a new base. The unmatched course of the case before would otherwise
    // stop the export first, with its own message. SetUp has to be called again by hand to refill
    // the base, and the GEP constant has to be inserted again with it.
    bases_.Nouvelle();
    SetUp();
    ConstanteGEP(36);
    const std::string nom = c.nom;
    if (nom == "a subject") {
      ASSERT_NE(Cours(Matiere("FRANC"), {{RC::Classe, e_.c6A}}), 0u);
    } else if (nom == "a teacher") {
      ASSERT_TRUE(WinProfesseur::CreerProfesseur("MARTIN", "B"));
      ASSERT_NE(Cours(Matiere("0613"), {{RC::Professeur, WinProfesseur::Unite().NumeroCourant()}, {RC::Classe, e_.c6A}}), 0u);
    } else {
      ASSERT_NE(Cours(Matiere("0613"), {{RC::Classe, e_.c5B}}), 0u);
    }
    EXPECT_FALSE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
    ASSERT_FALSE(reponses_.MessagesAffiches().empty());
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, c.message);
    EXPECT_TRUE(fs::is_empty(dossier_.chemin()));
  }
}

TEST_F(ExportGEP, TheFilesAreWrittenWithTheColumnsOfTheirLayout) {
  ConstanteGEP(36);
  // Euro is made of 5B and a part of 6A: both classes are GEP's.
  ASSERT_NE(Division("5B", false), 0u);
  // The long name is created first and the short one second, yet both find a code: "LABOR" by the
  // cut at five characters and "LABO" unchanged.
  ASSERT_TRUE(WinSalle::CreerSalle("Laboratoire"));
  const std::uint32_t labo = WinSalle::Unite().NumeroCourant();
  ASSERT_TRUE(WinSalle::CreerSalle("Labo"));
  const std::uint32_t labo2 = WinSalle::Unite().NumeroCourant();
  const std::uint32_t m = Matiere("0613");
  ASSERT_NE(Cours(m, {{RC::Groupe, e_.euro}, {RC::Salle, labo}}), 0u);
  ASSERT_NE(Cours(m, {{RC::Groupe, e_.soutien}, {RC::Salle, labo2}}), 0u);
  // The three levels write to the same folder, so the second and third exports also replace files
  // that are already in place.
  for (const std::uint8_t niveau : {std::uint8_t{0}, std::uint8_t{5}, std::uint8_t{7}}) {
    SCOPED_TRACE(static_cast<int>(niveau));
    WinPreference::InfosBaseCourante().FormatGEP = niveau;
    ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
    const FichierLu gro = Lire(Chemin("Y_GRO.DBF"));
    EXPECT_EQ(gro.colonnes, Attendues(DBFDeVIZ::ColonnesGRO(3, niveau)));
    std::set<std::string> groupes;
    for (const auto& l : gro.lignes) groupes.insert(l.at("GROCOD"));
    EXPECT_EQ(groupes, (std::set<std::string>{"EURO", "SOUTIEN"}));
    const FichierLu sal = Lire(Chemin("Y_SAL.DBF"));
    EXPECT_EQ(sal.colonnes, Attendues(DBFDeVIZ::ColonnesSAL()));
    // The full name goes in "SALCOM" only when the code does not hold it: "LABORATOIRE" stands
    // beside "LABOR", while "LABO" leaves the column blank.
    std::map<std::string, std::string> salles;
    for (const auto& l : sal.lignes) salles[l.at("SALCOD")] = l.at("SALCOM");
    EXPECT_EQ(salles, (std::map<std::string, std::string>{{"LABO", ""}, {"LABOR", "LABORATOIRE"}}));
    EXPECT_EQ(Lire(Chemin("Y_ALT.DBF")).colonnes, Attendues(DBFDeVIZ::ColonnesALT(niveau)));
  }
}

TEST_F(ExportGEP, TheColumnsOfEachLayoutAreThoseGEPReads) {
  // Writes a layout as text, name, type and width in order. Decimals are left out, which is why
  // the columns where they matter are checked separately below.
  const auto noms = [](const std::vector<DBFDeVIZ::TColonneGEP>& c) {
    std::string t;
    for (const auto& x : c) t += x.Nom + ":" + x.Type + std::to_string(x.Longueur) + " ";
    return t;
  };
  // The layouts are spelled out here because the other tests compare the files with what these
  // same functions return. A wrong layout would pass there and fail here. From level 0 to 6 the
  // group file loses "GROCMS" and gains "GROLED"; at level 7 it also loses "FSELEC".
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesGRO(3, 0)),
            "GROCMS:C1 GROCOD:C8 GROLIB:C20 GROEFPR:N2 GROEFCO:N2 GROEFDC:N2 FSELEC:L1 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesGRO(3, 6)),
            "GROCOD:C8 GROLIB:C20 GROEFPR:N2 GROEFCO:N2 GROEFDC:N2 GROLED:C1 FSELEC:L1 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesGRO(3, 7)), "GROCOD:C8 GROLIB:C20 GROEFPR:N2 GROEFCO:N2 GROEFDC:N2 GROLED:C1 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesGRO(5, 2)), "GROCMS:C1 GROCOD:C8 GROEFF:N2 GROANFF:C4 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesMEN(0)),
            "MENCMS:C1 MENNUM:C5 MATIMN:C3 MOCOCO:C2 ELSTCO:C8 ELSTTY:C1 NUMIND:C10 AINIGR:C10 DISCCO:C5 "
            "MENHEN:N5 MENPAR:C1 MENHAG:N5 MENHCO:N5 MENHPO:N5 MENSDD:D8 MENVAL:C1 FSELEC:L1 ");
  // Level 5 differs from level 4 by the column "PRGELE", inserted after the subject.
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesMEN(5)),
            "MENNUM:C5 MATIMN:C5 PRGELE:C1 MOCOCO:C2 ELSTCO:C8 ELSTTY:C1 MENHEN:N5 MENHAG:N5 MENHPO:N5 NUMIND:C10 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesMEN(4)),
            "MENNUM:C5 MATIMN:C5 MOCOCO:C2 ELSTCO:C8 ELSTTY:C1 MENHEN:N5 MENHAG:N5 MENHPO:N5 NUMIND:C10 ");
  // The placed hours: three decimals at levels 2 and 3 only.
  for (const auto& [niveau, longueur, decimales] :
       std::vector<std::tuple<std::uint8_t, int, int>>{{0, 5, 2}, {2, 6, 3}, {3, 6, 3}, {6, 5, 2}}) {
    // "MENHCO" is searched by name because its place depends on the layout. Levels 4 and 5 have no
    // such column, as the texts above show, so they are not in the list.
    for (const auto& c : DBFDeVIZ::ColonnesMEN(niveau))
      if (c.Nom == "MENHCO") {
        EXPECT_EQ(c.Longueur, longueur) << static_cast<int>(niveau);
        EXPECT_EQ(c.Decimales, decimales) << static_cast<int>(niveau);
      }
  }
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesCOU(0)),
            "COUCMS:C1 MENNUM:C5 COUJOU:C1 COUSEQ:C2 ALTCOD:C2 ALTNUM:N2 SALCOD:C5 COUSED:C2 COUSEF:C2 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesCOU(7)), "MENNUM:C5 COUJOU:C1 COUSEQ:C2 ALTCOD:C3 ALTNUM:N2 SALCOD:C5 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesGPD(3, 0)), "GPDCMS:C1 GROCOD:C8 DIVCOD:C5 GPDEFPR:N2 GPDEFCO:N2 GPDEFDC:N2 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesGPD(5, 7)), "GROCOD:C8 DIVCOD:C5 DIVEFF:N2 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesSAL()), "SALCOD:C5 SALGRO:C5 SALLOC:C2 SALCAP:N3 SALCOM:C20 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesPPD()), "NUMIND:C10 DIVCOD:C5 MEFST4:C4 DIVORD:C1 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesVSD()), "NUMIND:C10 VSERCO:C3 VSDNBU:N6 ");
  EXPECT_EQ(DBFDeVIZ::ColonnesVSD().back().Decimales, 2);
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesCOU5()),
            "COUJOU:C1 COUSEQ:C3 COUNBSQ:C2 MATIMN:C5 MOCOCO:C2 ELSTCO:C8 ELSTTY:C1 NUMIND:C10 SALCOD:C5 ");
  // The alternation code widens from two to three characters between levels 3 and 4, and "ALTCOF"
  // disappears at the same step. A code such as "S36" is therefore cut to "S3" below level 4.
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesALT(3)), "ALTCOD:C2 ALTCOF:C1 ALTLIC:C10 ALTLIL:C40 ALTNUM:N2 ");
  EXPECT_EQ(noms(DBFDeVIZ::ColonnesALT(4)), "ALTCOD:C3 ALTLIC:C10 ALTLIL:C40 ALTNUM:N2 ");
}

TEST_F(ExportGEP, AlternationNumeratorsAreLoweredToTheGEPWeeks) {
  ConstanteGEP(36);
  // Forty weeks against GEP's 36: the numerator is brought down to 36 in the file instead of the
  // export being refused.
  ASSERT_TRUE(WinAlternance::CreerAlternance("Z", 40, WinAlternance::ToutesLesSemaines, WinDomaine::AnneeComplete));
  ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
  // Lines are filed by code, so the check finds "Z" whatever other alternations the file carries
  // and in whatever order.
  std::map<std::string, std::string> numerateurs;
  for (const auto& l : Lire(Chemin("Y_ALT.DBF")).lignes) numerateurs[l.at("ALTCOD")] = l.at("ALTNUM");
  ASSERT_TRUE(numerateurs.count("Z"));
  EXPECT_EQ(numerateurs.at("Z"), "36");
}

// A group across two establishments sends only the classes of the
// establishment exported: a class of the other gets no line, not a blank one.
TEST_F(ExportGEP, AGroupSendsOnlyTheClassesOfTheEstablishmentExported) {
  ConstanteGEP(36);
  const std::uint32_t m = Matiere("0613");
  ASSERT_NE(Cours(m, {{RC::Groupe, e_.euro}}), 0u);
  struct Cas {
    const char* nom;
    bool autreEtablissement;
    std::set<std::string> divisions;
  };
  const std::uint32_t autre = EtablissementDeTest(1);
  ASSERT_NE(autre, 0u);
  ASSERT_NE(Division("5B", false), 0u);
  // The course and the group stay the same in both cases; only the establishment of 5B changes. It
  // is set in the first case too, so the cases do not depend on their order.
  for (const Cas& c : {Cas{"one establishment", false, {"5B", "6A"}}, Cas{"5B elsewhere", true, {"6A"}}}) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c5B));
    ASSERT_TRUE(WinClasse::ModifierEtablissementClasseCourante(c.autreEtablissement ? autre : etab_));
    // The export is that of the main establishment.
    ASSERT_TRUE(WinEtablissement::Unite().AllerA(etab_));
    ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
    const FichierLu gpd = Lire(Chemin("Y_GPD.DBF"));
    EXPECT_EQ(gpd.colonnes, Attendues(DBFDeVIZ::ColonnesGPD(3, WinPreference::InfosBaseCourante().FormatGEP)));
    std::set<std::string> divisions;
    for (const auto& l : gpd.lignes) {
      EXPECT_EQ(l.at("GROCOD"), "EURO");
      divisions.insert(l.at("DIVCOD"));
    }
    EXPECT_EQ(divisions, c.divisions);
    // The set would merge two lines of one class, so the number of lines is compared as well,
    // which would reveal a duplicate.
    EXPECT_EQ(gpd.lignes.size(), c.divisions.size());
  }
}

// A service without GEP service is sent as "Y" and four digits: one
// numbered past 9999 stops the export before anything is written.
TEST_F(ExportGEP, AServiceNumberPastTheFourDigitsStopsTheExport) {
  ConstanteGEP(36);
  const std::uint32_t m = Matiere("0613");
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DURAND", "A"));
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(wingep::RP::CreerRelationProfesseurProfesseurGEP(prof, ProfesseurGEP("NUM001"), "NUM001"));
  const std::uint32_t cours = Cours(m, {{RC::Professeur, prof}, {RC::Classe, e_.c6A}});
  ASSERT_NE(cours, 0u);
  // A course of every week, of two places, as the services count them.
  ASSERT_TRUE(WinAlternance::CreerAlternance("S36", 36, WinAlternance::ToutesLesSemaines, WinDomaine::AnneeComplete));
  const std::uint32_t s36 = WinAlternance::Unite().NumeroCourant();
  ASSERT_TRUE(WinCours::Unite().AllerA(cours));
  TCours& k = *WinCours::Unite().Tampon();
  k.Alternance = s36;
  // The fields of this course are set by hand rather than through CoursPlace, because it needs two
  // places and an election mode of its own.
  k.ModaliteDElection = 2;
  k.Duree = 2;
  k.IdentifiantCours = 1000 + cours;
  // Placed at the first place of the week (Monday), one place an hour.
  k.Etat = WinCours::Pose;
  k.Place = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  WinPreference::InfosBaseCourante().PlacesParHeure = 1;
  WinPreference::InfosBaseCourante().PremierJourDeLaSemaine = 2;
  TAlternanceGEP& ag = *WinAlternanceGEP::Unite().Tampon();
  WinAlternanceGEP::InitialiserAlternanceGEP(ag);
  ag.Code = "S36";
  ag.NombreSemaines = 36;
  ASSERT_TRUE(WinAlternanceGEP::InsererAlternanceGEPCourante());
  struct Cas {
    std::uint32_t dernier;
    bool ecrit;
  };
  // The next service takes the number after the last one used. After 9998 it is 9999 and fits as
  // "Y9999"; after 9999 it would be 10000, one digit too many.
  for (const Cas c : {Cas{9998, true}, Cas{9999, false}}) {
    SCOPED_TRACE(c.dernier);
    // Emptied before each case, since the refused export is checked by finding the folder empty
    // and the files of the accepted one would still be there.
    fs::remove_all(dossier_.chemin());
    fs::create_directories(dossier_.chemin());
    WinPreference::InfosBaseCourante().DernierNumeroServiceGEP = c.dernier;
    // A base that never read GEP: "MATIMN" of three characters.
    WinPreference::InfosBaseCourante().FormatGEP = 0;
    reponses_.ReponseParDefaut(1);
    EXPECT_EQ(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0), c.ecrit);
    if (!c.ecrit) {
      EXPECT_TRUE(fs::is_empty(dossier_.chemin()));
      ASSERT_FALSE(reponses_.MessagesAffiches().empty());
      EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "Transfert impossible !");
      continue;
    }
    const FichierLu men = Lire(Chemin("Y_MEN.DBF"));
    EXPECT_EQ(men.colonnes, Attendues(DBFDeVIZ::ColonnesMEN(0)));
    ASSERT_EQ(men.lignes.size(), 1u);
    EXPECT_EQ(men.lignes[0].at("MENNUM"), "Y9999");
    // The subject "0613" is cut to the three characters of "MATIMN" at level 0. Layouts with a
    // column of five characters carry it whole.
    EXPECT_EQ(men.lignes[0].at("MATIMN"), "061");
    EXPECT_EQ(men.lignes[0].at("ELSTCO"), "6A");
    EXPECT_EQ(men.lignes[0].at("ELSTTY"), "D");
    // Two places at one place an hour: four half hours from Monday's first.
    const FichierLu cou = Lire(Chemin("Y_COU.DBF"));
    EXPECT_EQ(cou.colonnes, Attendues(DBFDeVIZ::ColonnesCOU(0)));
    std::vector<std::string> sequences;
    for (const auto& l : cou.lignes) {
      sequences.push_back(l.at("COUSEQ"));
      EXPECT_EQ(l.at("MENNUM"), "Y9999");
      EXPECT_EQ(l.at("COUJOU"), "1");
      // "S36" is cut to the two characters "ALTCOD" has at level 0, while the numerator still
      // gives the 36 weeks in full.
      EXPECT_EQ(l.at("ALTCOD"), "S3");
      EXPECT_EQ(l.at("ALTNUM"), "36");
    }
    EXPECT_EQ(sequences, (std::vector<std::string>{"01", "02", "03", "04"}));
  }

  // The second export kind: four files, the course's place given whole
  // after a first line that tells the grid.
  fs::remove_all(dossier_.chemin());
  fs::create_directories(dossier_.chemin());
  // The last case left the counter at 9999, the value that made the export refuse, so it is put
  // back to 0 before the second kind is tried.
  WinPreference::InfosBaseCourante().DernierNumeroServiceGEP = 0;
  GEPStruc::DispositionGEP = 5;
  ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
  std::set<std::string> fichiers;
  for (const auto& e : fs::directory_iterator(dossier_.chemin())) fichiers.insert(e.path().filename().string());
  EXPECT_EQ(fichiers, (std::set<std::string>{"Y_COU.DBF", "Y_GPD.DBF", "Y_GRO.DBF", "Y_SAL.DBF"}));
  EXPECT_EQ(Lire(Chemin("Y_GRO.DBF")).colonnes, Attendues(DBFDeVIZ::ColonnesGRO(5, 0)));
  EXPECT_EQ(Lire(Chemin("Y_GPD.DBF")).colonnes, Attendues(DBFDeVIZ::ColonnesGPD(5, 0)));
  const FichierLu cou = Lire(Chemin("Y_COU.DBF"));
  EXPECT_EQ(cou.colonnes, Attendues(DBFDeVIZ::ColonnesCOU5()));
  // One line for the grid and one for the course: here the duration is a value in "COUNBSQ" and
  // does not multiply the lines, unlike the four half hours above.
  ASSERT_EQ(cou.lignes.size(), 2u);
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  std::string parJour = std::to_string(infos.PlacesParJour);
  // Padded with zeros to the three characters of "COUSEQ", so 10 places a day would read "010".
  // The subtraction is unsigned, so the number must not have more than three digits.
  parJour.insert(0, 3 - parJour.size(), '0');
  EXPECT_EQ(cou.lignes[0].at("COUSEQ"), parJour);
  EXPECT_EQ(cou.lignes[0].at("COUNBSQ"), "01");
  EXPECT_EQ(cou.lignes[0].at("MATIMN"), "");
  EXPECT_EQ(cou.lignes[1].at("COUJOU"), "1");
  // The place is counted from 0 in this layout, so Monday's first is "000", whereas the other
  // layout starts its half hours at "01".
  EXPECT_EQ(cou.lignes[1].at("COUSEQ"), "000");
  EXPECT_EQ(cou.lignes[1].at("COUNBSQ"), "02");
  EXPECT_EQ(cou.lignes[1].at("MATIMN"), "0613");
  EXPECT_EQ(cou.lignes[1].at("ELSTCO"), "6A");
}

// A group whose name GEP cannot hold is sent under its code, told so, and
// renamed so when asked.
TEST_F(ExportGEP, AChangedGroupNameIsToldAndTakenWhenAsked) {
  ConstanteGEP(36);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.soutien));
  ASSERT_TRUE(WinGroupe::ModifierNomGroupeCourant("Soutien 4ème"));
  ASSERT_NE(Cours(Matiere("0613"), {{RC::Groupe, e_.soutien}}), 0u);
  const std::string avertissement = "ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers " +
                                    GEPStruc::NomSourceGEP();
  // The case without renaming must come first: once the group has taken its code as name, there
  // would be no change left to warn about.
  for (const bool renommer : {false, true}) {
    SCOPED_TRACE(renommer);
    DBFDeVIZ::RenommerRessourcesGEP = renommer;
    // Messages pile up over both cases, so only those from this position on belong to the export
    // under test.
    const std::size_t avant = reponses_.MessagesAffiches().size();
    ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
    std::vector<std::string> textes;
    for (std::size_t i = avant; i < reponses_.MessagesAffiches().size(); ++i)
      textes.push_back(reponses_.MessagesAffiches()[i].Texte);
    EXPECT_EQ(std::count(textes.begin(), textes.end(), avertissement), 1);
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes.back().rfind("Vous pouvez procéder à la récupération dans ", 0), 0u) << textes.back();
    std::set<std::string> codes;
    for (const auto& l : Lire(Chemin("Y_GRO.DBF")).lignes) codes.insert(l.at("GROCOD"));
    // "SOUTIEN 4ME" cut to 8 characters; the file's blanks are not read.
    EXPECT_TRUE(codes.count("SOUTIEN"));
    // The code cut to 8 characters is "SOUTIEN" and a blank, so trailing blanks are dropped before
    // the stored name is compared.
    std::string nom = WinGroupe::Unite().Vue()[e_.soutien].Nom.str();
    while (!nom.empty() && nom.back() == ' ') nom.pop_back();
    EXPECT_EQ(nom, renommer ? "SOUTIEN" : "Soutien 4ème");
  }
}

// A teacher linked to his GEP teacher, main teacher of 6A whose division has
// a formation of a known MEFSTAT4 code, with both allowances GEP reads.
TEST_F(ExportGEP, TheLevelSevenFilesCarryTheMainTeachersAndAllowances) {
  ConstanteGEP(36);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("DURAND", "A"));
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t pg = ProfesseurGEP("NUM001");
  ASSERT_TRUE(wingep::RP::CreerRelationProfesseurProfesseurGEP(prof, pg, "NUM001"));
  ASSERT_TRUE(WinMEFStat4GEP::CreerMEFStat4GEP("2111"));
  const std::uint32_t mef = ArticleMEFGEP("10010012110");
  ASSERT_NE(mef, 0u);
  // Ties the formation to the MEFSTAT4 code created above; this is the value expected in "MEFST4"
  // for the main teacher's line.
  WinMEFGEP::Unite().Modifier(mef, WinMEFGEP::ChampCodeMEFStat4, ShortString<4>("2111"));
  ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(d6A_, mef));
  LierClasse(e_.c6A, d6A_);
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(prof));
  // "6312" is created first on purpose: one line is expected for the teacher, and it comes from
  // the first link met.
  for (const char* code : {"6312", "110"}) {
    ASSERT_TRUE(WinAHE::Unite().Creer([code](void* a) { static_cast<TAHE*>(a)->Code = code; }));
    ASSERT_TRUE(WinRelationProfAHE::CreerRelationProfAHE(prof, WinAHE::Unite().NumeroCourant(), 90));
  }
  struct Cas {
    std::uint8_t niveau;
    std::size_t fichiers;
  };
  // The files of main teachers and of allowances exist at level 7 only, hence 8 files there and 6
  // at levels 5 and 0.
  for (const Cas c : {Cas{7, 8}, Cas{5, 6}, Cas{0, 6}}) {
    SCOPED_TRACE(static_cast<int>(c.niveau));
    fs::remove_all(dossier_.chemin());
    fs::create_directories(dossier_.chemin());
    WinPreference::InfosBaseCourante().FormatGEP = c.niveau;
    ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
    std::size_t n = 0;
    // Adds 1 for each ".DBF" file, so a leftover under another extension would not be counted as
    // an exported file.
    for (const auto& e : fs::directory_iterator(dossier_.chemin())) n += e.path().extension() == ".DBF";
    EXPECT_EQ(n, c.fichiers);
    if (c.niveau != 7) continue;
    const FichierLu ppd = Lire(Chemin("Y_PPD.DBF"));
    EXPECT_EQ(ppd.colonnes, Attendues(DBFDeVIZ::ColonnesPPD()));
    ASSERT_EQ(ppd.lignes.size(), 1u);
    // The whole line is compared at once, so an unexpected column or a value moved to another one
    // fails as well.
    EXPECT_EQ(ppd.lignes[0], (std::map<std::string, std::string>{
                                 {"NUMIND", "NUM001"}, {"DIVCOD", "6A"}, {"MEFST4", "2111"}, {"DIVORD", "1"}}));
    // One line for the first allowance of the walk (the "6312" link, made
    // first), its code on three characters, 90 minutes as hours.
    const FichierLu vsd = Lire(Chemin("Y_VSD.DBF"));
    EXPECT_EQ(vsd.colonnes, Attendues(DBFDeVIZ::ColonnesVSD()));
    ASSERT_EQ(vsd.lignes.size(), 1u);
    EXPECT_EQ(vsd.lignes[0].at("NUMIND"), "NUM001");
    EXPECT_EQ(vsd.lignes[0].at("VSERCO"), "631");
    // 90 minutes divided by 60 is 1.5 hours, printed with the two decimals of the column.
    EXPECT_EQ(vsd.lignes[0].at("VSDNBU"), "1.50");
  }
}

// ---- Courses without alternation

// A course of 6A without alternation, of an identifier, over some weeks.
std::uint32_t SansAlternance(std::uint32_t cours, std::uint32_t identifiant, const TypeDomaineHebdomadaire& semaines) {
  EXPECT_TRUE(WinCours::Unite().AllerA(cours));
  TCours& k = *WinCours::Unite().Tampon();
  k.Alternance = WinAlternance::NumeroAlternanceParDefaut();
  k.IdentifiantCours = identifiant;
  // Both week fields get the same set, so the course has no week in one that is missing from the
  // other.
  k.DomainePotentiel = semaines;
  k.DomaineCours = semaines;
  k.Periode = WinFrequence::SemaineAB;
  k.Place = 0;
  EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  return cours;
}

// To count as twins, two courses must share identifier, subject and resources and have weeks in
// common. Weeks 1 to 30 and 20 to 52 overlap on 20 to 30 and together cover the whole year, so
// neither is listed. Cut into 1 to 25 and 26 to 52 they cover the year too, but share no week, and
// both are listed.
TEST_F(ExportGEP, ACourseWithoutAlternationIsListedUnlessItsTwinsGiveItOne) {
  using D = TypeDomaineHebdomadaire;
  struct Cas {
    const char* nom;
    D semainesA, semainesB;
    bool memeMatiere, memeIdentifiant;
    bool listeA, listeB;
  };
  // Together the two courses take the whole year, which has its alternation.
  const Cas cas[] = {
      {"twins over the whole year", D::Intervalle(1, 30), D::Intervalle(20, 52), true, true, false, false},
      {"of another subject they are no twins", D::Intervalle(1, 30), D::Intervalle(20, 52), false, true, true, true},
      {"sharing no week they are no twins", D::Intervalle(1, 25), D::Intervalle(26, 52), true, true, true, true},
      {"of another identifier each is alone", D::Intervalle(1, 30), D::Intervalle(20, 52), true, false, true, true},
  };
  const std::uint32_t m = Matiere("0613"), autre = Matiere("0614");
  std::uint32_t identifiant = 5000;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new identifier per case keeps its courses apart from those of the earlier cases. The step
    // of 500 gives a second identifier that no other case uses.
    ++identifiant;
    const std::uint32_t a = SansAlternance(Cours(m, {{RC::Classe, e_.c6A}}), identifiant, c.semainesA);
    const std::uint32_t b = SansAlternance(Cours(c.memeMatiere ? m : autre, {{RC::Classe, e_.c6A}}),
                                                c.memeIdentifiant ? identifiant : identifiant + 500, c.semainesB);
    std::vector<std::uint32_t> liste;
    // The returned value tells whether the list has something in it, so it is expected to be true
    // as soon as one of the two courses is listed.
    EXPECT_EQ(DBFDeVIZ::ListerCoursSansAlternance(liste), c.listeA || c.listeB);
    // A binary search needs sorted data, so this check also relies on the list being in ascending
    // order of course numbers.
    EXPECT_EQ(std::binary_search(liste.begin(), liste.end(), a), c.listeA);
    EXPECT_EQ(std::binary_search(liste.begin(), liste.end(), b), c.listeB);
    // The question changes nothing of the course.
    TCours k{};
    // Read again from the stored course into a local copy, so that the check bears on what is kept
    // and not on the record buffer.
    ASSERT_TRUE(WinCours::Unite().CopierArticle(a, &k));
    EXPECT_EQ(k.DomainePotentiel, c.semainesA);
    EXPECT_EQ(k.Alternance, WinAlternance::NumeroAlternanceParDefaut());
    // Out of the way of the next case.
    for (const std::uint32_t n : {a, b}) {
      // The changed status takes the course out of the listing. A course still listed would make
      // the returned value true in a later case that expects false.
      ASSERT_TRUE(WinCours::Unite().AllerA(n));
      WinCours::Unite().Tampon()->StatutCours = WinCours::ConseilDeClasse;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
  }
}

// The function works on the current course and on two variables passed in: the list of courses
// already treated, which it both reads and extends, and the alternation it found.
TEST_F(ExportGEP, TheTwinsOfACourseJoinTheTreatedOnlyWhenTheyGiveItAnAlternation) {
  using D = TypeDomaineHebdomadaire;
  const std::uint32_t m = Matiere("0613");
  const std::uint32_t a = SansAlternance(Cours(m, {{RC::Classe, e_.c6A}}), 7000, D::Intervalle(1, 30));
  const std::uint32_t b = SansAlternance(Cours(m, {{RC::Classe, e_.c6A}}), 7000, D::Intervalle(20, 52));
  // A third of the identifier with another resource is no twin.
  const std::uint32_t c =
      SansAlternance(Cours(m, {{RC::Classe, e_.c5B}}), 7000, D::Intervalle(20, 52));
  // Makes a the current course, which is how the function knows the course asked about, since it
  // receives no number.
  ASSERT_TRUE(WinCours::Unite().AllerA(a));
  std::vector<std::uint32_t> traites;
  std::uint32_t alternance = 0;
  DBFDeVIZ::AlternanceCoursSansAlternance(traites, alternance);
  // The test takes 0 and 1 as no alternation, so a real one has to be above 1; the second call
  // below is checked with the opposite comparison.
  EXPECT_GT(alternance, 1u);
  // Only the twin b has joined the list: neither a itself nor c, which has the identifier, subject
  // and weeks of b but another class.
  EXPECT_EQ(traites, std::vector<std::uint32_t>{b});
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), a);
  // The twin already treated lends nothing: the course alone has none.
  alternance = 0;
  // With b already in the list, a is left with its own weeks 1 to 30, which give no alternation,
  // and the list must not grow.
  DBFDeVIZ::AlternanceCoursSansAlternance(traites, alternance);
  EXPECT_LE(alternance, 1u);
  EXPECT_EQ(traites, std::vector<std::uint32_t>{b});
  (void)c;
}

// The export's closing question offers the courses without alternation for
// extraction; answered Oui, they are the extracted courses.
TEST_F(ExportGEP, TheCoursesWithoutAlternationAreOfferedForExtraction) {
  ConstanteGEP(36);
  // Weeks 1 to 20 with no twin to complete them, so this is the one course the question counts.
  const std::uint32_t seul = SansAlternance(Cours(Matiere("0613"), {{RC::Classe, e_.c6A}}), 8000,
                                                 TypeDomaineHebdomadaire::Intervalle(1, 20));
  struct Cas {
    std::int32_t reponse;
    bool extrait;
  };
  for (const Cas c : {Cas{mrNo, false}, Cas{mrYes, true}}) {
    SCOPED_TRACE(c.reponse);
    ASSERT_TRUE(WinCours::Unite().AllerA(seul));
    // Lowered before each export, so that a raised flag can only come from the answer given in
    // this case.
    WinCours::Unite().Tampon()->EstExtrait = false;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    reponses_.ReponseParDefaut(c.reponse);
    const std::size_t avant = reponses_.MessagesAffiches().size();
    ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
    ASSERT_GT(reponses_.MessagesAffiches().size(), avant);
    const std::string question = reponses_.MessagesAffiches().back().Texte;
    EXPECT_NE(question.find("des cours sans alternance (1)"), std::string::npos) << question;
    EXPECT_NE(question.find("Voulez-vous extraire ces cours ?"), std::string::npos) << question;
    // The list is kept whatever the answer was; the answer decides only whether the courses are
    // marked as extracted.
    EXPECT_EQ(DBFDeVIZ::CoursSansAlternance(), std::vector<std::uint32_t>{seul});
    TCours k{};
    ASSERT_TRUE(WinCours::Unite().CopierArticle(seul, &k));
    EXPECT_EQ(k.EstExtrait, c.extrait);
  }
}

// ---- "Q" sent as the week of the course

TEST_F(ExportGEP, AFortnightCourseIsSentAsTheWeekOfItsKind) {
  ConstanteGEP(36);
  // "Q1" and "Q2" must exist in the base, or "Q" would be sent as it is. "Q" is created here as
  // well, with 18 weeks, because CoursPlace would otherwise create it with 36.
  for (const char* code : {"Q", "Q1", "Q2"}) {
    TGardePosition garde(WinAlternance::Unite());
    if (!WinAlternance::AllerALAlternanceDeCode(code)) {
      ASSERT_TRUE(WinAlternance::CreerAlternance(code, 18, WinAlternance::ToutesLesSemaines, WinDomaine::AnneeComplete));
    }
  }
  struct Cas {
    const char* nom;
    std::uint8_t semaine;
    std::string code;
  };
  const Cas cas[] = {
      {"week A", WinFrequence::SemaineA, "Q1"},
      {"week B", WinFrequence::SemaineB, "Q2"},
      {"every week", WinFrequence::SemaineAB, "Q"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::uint32_t cours = CoursPlace("Q", c.semaine);
    ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
    const FichierLu cou = Lire(Chemin("Y_COU.DBF"));
    // One place at one place an hour is two half hours, so two lines. The exact count also shows
    // that the course of the previous case is no longer sent.
    ASSERT_EQ(cou.lignes.size(), 2u);
    for (const auto& l : cou.lignes) EXPECT_EQ(l.at("ALTCOD"), c.code);
    // Out of the way of the next case.
    ASSERT_TRUE(WinCours::Unite().AllerA(cours));
    WinCours::Unite().Tampon()->StatutCours = WinCours::ConseilDeClasse;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // Without the week alternations in the base, "Q" stays.
  bool remplace = true;
  // The flag starts as true, so finding it false proves that the function wrote it. The base has
  // no week alternations for "H", so the code comes back unchanged.
  EXPECT_EQ(DBFDeVIZ::CodeAlternanceEnvoye("H", WinFrequence::SemaineA, remplace), "H");
  EXPECT_FALSE(remplace);
}

// ---- Wait windows, collecting, the period of the second kind

TEST_F(ExportGEP, EachFileIsWrittenUnderItsWaitWindow) {
  ConstanteGEP(36);
  CoursPlace("S36");
  std::vector<std::string> textes;
  // Takes the place of the wait window and keeps its text. It must call p, because the work
  // announced is done inside it. The procedure returned is the previous one, put back at the end
  // since this one refers to the local textes.
  const auto avant = Patienc2::DefinirProcPatience([&](const std::string& texte, const Patienc2::TProcedure& p) {
    textes.push_back(texte);
    p();
  });
  struct Cas {
    std::uint8_t genre, niveau;
    std::vector<std::string> fichiers;
  };
  const Cas cas[] = {
      {3, 7, {"Y_GRO.DBF", "Y_GPD.DBF", "Y_SAL.DBF", "Y_ALT.DBF", "Y_MEN.DBF", "Y_COU.DBF", "Y_PPD.DBF", "Y_VSD.DBF"}},
      {3, 5, {"Y_GRO.DBF", "Y_GPD.DBF", "Y_SAL.DBF", "Y_ALT.DBF", "Y_MEN.DBF", "Y_COU.DBF"}},
      {5, 7, {"Y_GRO.DBF", "Y_GPD.DBF", "Y_SAL.DBF", "Y_COU.DBF"}},
  };
  for (const Cas& c : cas) {
    // Joins kind and level in one number for the trace: kind 3 at level 7 shows as 37.
    SCOPED_TRACE(static_cast<int>(c.genre) * 10 + c.niveau);
    GEPStruc::DispositionGEP = c.genre;
    WinPreference::InfosBaseCourante().FormatGEP = c.niveau;
    textes.clear();
    ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0));
    std::vector<std::string> attendus;
    for (const std::string& f : c.fichiers) attendus.push_back("Ecriture du fichier " + f);
    std::vector<std::string> ecritures;
    // Other steps may open wait windows too, so only the texts announcing the writing of a file
    // are kept. Their order is then compared along with the names.
    for (const std::string& t : textes)
      if (t.rfind("Ecriture du fichier ", 0) == 0) ecritures.push_back(t);
    EXPECT_EQ(ecritures, attendus);
  }
  Patienc2::DefinirProcPatience(avant);
}

TEST_F(ExportGEP, InCollectingModeTheChecksNoteWhatFailsAndGoOn) {
  ConstanteGEP(36);
  const std::uint32_t franc = Matiere("FRANC");
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("MARTIN", "B"));
  const std::uint32_t martin = WinProfesseur::Unite().NumeroCourant();
  // A single course lacks all three counterparts, so each of the three checks has something to
  // find.
  ASSERT_NE(Cours(franc, {{RC::Professeur, martin}, {RC::Classe, e_.c5B}}), 0u);
  struct Cas {
    bool collecte;
    bool resultat;
    std::size_t messages;
  };
  for (const Cas c : {Cas{false, false, 1}, Cas{true, true, 0}}) {
    SCOPED_TRACE(c.collecte);
    DBFDeVIZ::Collecte = c.collecte;
    DBFDeVIZ::Collecteur() = {};
    std::vector<int> tables;
    // Notes a table when it differs from the last one noted, so many calls for one table leave one
    // entry. The expected 1, 2, 3 thus means that the tables were walked one after the other,
    // without return.
    DBFDeVIZ::Collecteur().Progression = [&](int table, std::uint32_t rang, std::uint32_t total) {
      EXPECT_LE(rang, total);
      if (tables.empty() || tables.back() != table) tables.push_back(table);
    };
    const std::size_t avant = reponses_.MessagesAffiches().size();
    const bool multi = WinEtablissement::EstMultiEtablissement();
    // The && stops at the first false. Outside collecting mode the subject check fails, tells it
    // in one message, and the other two do not run. In collecting mode each check returns true, so
    // all three run and fill their lists.
    EXPECT_EQ(DBFDeVIZ::ControlerMatieresGEP(multi) && DBFDeVIZ::ControlerProfesseursGEP(multi) &&
                  DBFDeVIZ::ControlerClassesGEP(multi),
              c.resultat);
    EXPECT_EQ(reponses_.MessagesAffiches().size() - avant, c.messages);
    if (c.collecte) {
      EXPECT_EQ(DBFDeVIZ::Collecteur().Matieres, std::vector<std::uint32_t>{franc});
      EXPECT_EQ(DBFDeVIZ::Collecteur().Professeurs, std::vector<std::uint32_t>{martin});
      EXPECT_EQ(DBFDeVIZ::Collecteur().Classes, std::vector<std::uint32_t>{e_.c5B});
      EXPECT_EQ(tables, (std::vector<int>{1, 2, 3}));
    } else {
      EXPECT_TRUE(DBFDeVIZ::Collecteur().Matieres.empty());
      EXPECT_TRUE(tables.empty());
    }
  }
  DBFDeVIZ::Collecte = false;
  // The collector still holds the progress function, which refers to the variable tables of the
  // loop, so it is emptied before something else can call it.
  DBFDeVIZ::Collecteur() = {};
}

// The second kind sends the courses of the period it is given only.
TEST_F(ExportGEP, TheSecondKindSendsOnlyTheCoursesOfItsPeriod) {
  ConstanteGEP(36);
  const std::uint32_t cours = CoursPlace("S36");
  ASSERT_TRUE(WinCours::Unite().AllerA(cours));
  WinCours::Unite().Tampon()->DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 10);
  WinCours::Unite().Tampon()->DomaineCours = TypeDomaineHebdomadaire::Intervalle(1, 10);
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // The period is created in the calendar of the course, so that the weeks alone decide whether
  // the course belongs to it.
  const std::uint32_t calendrier = WinCours::Unite().Vue()[cours].Calendrier;
  ASSERT_TRUE(WinPeriode::CreerPeriode("Stage", TypeDomaineHebdomadaire::Intervalle(20, 22), calendrier));
  const std::uint32_t stage = WinPeriode::Unite().NumeroCourant();
  GEPStruc::DispositionGEP = 5;
  struct Cas {
    const char* nom;
    std::uint32_t periode;
    std::size_t lignes;
  };
  // The course runs over weeks 1 to 10. The whole year contains it, giving the grid line and one
  // course line; the period of weeks 20 to 22 does not, so the grid line remains alone.
  for (const Cas& c : {Cas{"the whole year", WinPeriode::NumeroPeriodeAnneeComplete(), 2}, Cas{"a period after it", stage, 1}}) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), c.periode));
    EXPECT_EQ(Lire(Chemin("Y_COU.DBF")).lignes.size(), c.lignes);
  }
}

// The correspondence run suspends course compaction while the services are
// rebuilt and the files written; the export resumes it and compacts the
// courses, whether it wrote its files or a check refused them: two alike
// copies of a course on disjoint weeks are one course afterwards.
TEST_F(ExportGEP, TheCompactionSetAsideByTheRunIsResumedWhateverEndsTheExport) {
  struct Cas {
    const char* quoi;
    std::int32_t semainesBase;  // GEP's are 36
    bool ecrit;
  };
  ConstanteGEP(36);
  for (const Cas& c : {Cas{"files written", 36, true}, Cas{"weeks refused", 37, false}}) {
    SCOPED_TRACE(c.quoi);
    WinPreference::InfosBaseCourante().DenominateurAlternance = c.semainesBase;
    // Two calls with one code give courses alike in teacher, class, subject and alternation. Their
    // identifiers and weeks still differ from what copies of one course would have, and the loop
    // below sets both.
    const std::uint32_t a = CoursPlace("S36"), b = CoursPlace("S36");
    for (const auto& [cours, semaines] : {std::pair{a, TypeDomaineHebdomadaire::Intervalle(1, 20)},
                                          std::pair{b, TypeDomaineHebdomadaire::Intervalle(21, 52)}}) {
      ASSERT_TRUE(WinCours::Unite().AllerA(cours));
      TCours& k = *WinCours::Unite().Tampon();
      k.DomainePotentiel = k.DomaineCours = semaines * WinDomaine::AnneeComplete;
      // Both courses take the identifier built from a, which makes them copies of a single course.
      // CoursPlace had given each its own.
      k.IdentifiantCours = 1000 + a;
      // Copies made by a split carry the automatic alternation.
      k.AlternanceAutomatique = true;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
    // A precondition of the test: if the courses were not equivalent, the disappearance of b could
    // not be expected.
    ASSERT_TRUE(WinCompactageCours::SontCoursEquivalents(a, b, WinCompactageCours::TousLesCriteres));
    ASSERT_EQ(WinCompactageCours::NiveauSuspension, 0);
    EXPECT_EQ(DBFDeVIZ::EcrireFichiersGEP(dossier_.chemin().string(), 0), c.ecrit);
    // Back to zero after the refusal as well as after the success. A level left above zero would
    // mean that compaction is still suspended.
    EXPECT_EQ(WinCompactageCours::NiveauSuspension, 0);
    EXPECT_TRUE(WinCours::ExisteCours(a));
    EXPECT_FALSE(WinCours::ExisteCours(b));
    // Removes what is left before the next case. The existence test is needed because b has
    // normally been merged into a by then.
    for (std::uint32_t cours : {a, b})
      if (WinCours::ExisteCours(cours)) SupprimerCours(cours);
  }
}

// The export of the collège built from its GEP folder, with a course of
// two teachers in the simple mode, each teacher taking one class: each
// teacher's share is sent as his own service of his class, and once the
// export is over the base's courses are as they were (the distribution
// taken back, compaction resumed).
TEST(ExportDuCollege, EachShareOfADistributedCourseIsSentAndTheCoursesAreLeftAsFound) {
  // This test has no fixture, so it sets up its own answers and folder, and at its end puts back
  // the global state it used.
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(1);
  DossierTemporaire dossier;
  std::string erreur;
  ASSERT_TRUE(ConstruireBaseDuDossierGEPDuCollege(dossier.chemin().string(), erreur)) << erreur;
  TCoursDistribueDuCollege d;
  ASSERT_TRUE(PreparerCoursDistribueDuCollege(d, erreur)) << erreur;
  GEPStruc::DispositionGEP = 3;
  // The courses compacted first, as the export leaves them.
  WinCours::CompacterCoursDIdentifiantPartage();
  const TEtatCoursDuCollege avant = EtatDesCoursDuCollege();
  // The export goes to a subfolder, apart from the GEP files the base was built from.
  const std::string sortie = (dossier.chemin() / "Y").string();
  fs::create_directories(sortie);
  // The result is kept aside so that the global layout is put back before the ASSERT, which could
  // leave the test at once.
  const bool ecrit = DBFDeVIZ::EcrireFichiersGEP(sortie, 0);
  GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
  ASSERT_TRUE(ecrit);
  EXPECT_EQ(WinCompactageCours::NiveauSuspension, 0);
  // The states before and after are compared whole, because the distribution changes the courses
  // during the export and must be entirely undone afterwards.
  EXPECT_EQ(EtatDesCoursDuCollege().Cours, avant.Cours);
  EXPECT_EQ(EtatDesCoursDuCollege().Precisions, avant.Precisions);

  const std::uint32_t e = WinEtablissement::NumeroEtablissementCourant();
  // The file carries GEP's code for the subject, so the course's subject is first turned into its
  // GEP counterpart for the current establishment. Zero would mean that it has none.
  const std::uint32_t matiereGEP =
      WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(WinCours::Unite().Vue()[d.Cours].Matiere, e);
  ASSERT_NE(matiereGEP, 0u);
  const std::string matiere(WinMatiereGEP::Unite().Vue()[matiereGEP].Code.vue());
  const FichierLu men = Lire((fs::path(sortie) / "Y_MEN.DBF").string());
  // The first teacher is paired with the first class and the second with the second. A line is
  // required for each pair, so a course sent whole under one teacher would fail.
  for (const auto& [professeur, classe] : {std::pair{d.Premier, d.Classes[0]}, std::pair{d.Second, d.Classes[1]}}) {
    SCOPED_TRACE(professeur);
    const std::uint32_t gep = WinRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(professeur, e);
    ASSERT_NE(gep, 0u);
    const std::string numero(WinProfesseurGEP::Unite().Vue()[gep].NumeroIndividu.vue());
    const TClasse& k = WinClasse::Unite().Vue()[classe];
    // The class is sent under its GEP division name when it has one, otherwise under its own name,
    // and the expected value follows the same choice.
    const std::string division(k.NomDivisionGEP.size() != 0 ? k.NomDivisionGEP.vue() : k.Nom.vue());
    // Teacher, subject and division must match on the same line; finding them spread over several
    // lines is not enough.
    const auto ligne = std::find_if(men.lignes.begin(), men.lignes.end(), [&](const auto& l) {
      return l.at("NUMIND") == numero && l.at("MATIMN") == matiere && l.at("ELSTCO") == division;
    });
    ASSERT_NE(ligne, men.lignes.end()) << numero << " " << matiere << " " << division;
    EXPECT_EQ(ligne->at("ELSTTY"), "D");
    // Lire prints a zero as "0.00" in a column of two decimals, so another text means that some
    // hours were sent for this share.
    EXPECT_NE(ligne->at("MENHAG"), "0.00");
  }
  WinServi::LibererServicesGEP();
  VizDeGEP::AvecServices = false;
}

}  // namespace
}  // namespace zem::tests

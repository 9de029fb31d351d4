// Files, streams, durations, saturating arithmetic and string helpers.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <vector>

#include "framework/ChaineComposee.h"
#include "framework/DisqueVolumeInformations.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Mathematique.h"
#include "framework/MethodesChaine.h"
#include "framework/Ressources.h"
#include "framework/Times.h"
#include "support/DossierTemporaire.h"
#include "support/Octets.h"

namespace zem {
namespace {

namespace fs = std::filesystem;
using tests::DossierTemporaire;

using tests::Octets;

// A stream that reads forward only and cannot tell its size, as a pipe.
class TFluxSansPosition : public std::streambuf {
 public:
  explicit TFluxSansPosition(std::string donnees) : donnees_(std::move(donnees)) {
    // The read area spans the whole text, so the inherited underflow reports the end once it is
    // consumed. Seeking is not overridden, so tellg and seekg fail. The pointers lead into
    // donnees_, which must not change afterwards.
    setg(donnees_.data(), donnees_.data(), donnees_.data() + donnees_.size());
  }

 private:
  std::string donnees_;
};

// Replaces any content already there. The temporary stream closes at the end of the statement, so
// the file is complete when the next line looks at it. The parent folder must exist, as a failed
// opening goes unnoticed.
void Creer(const fs::path& chemin, const std::string& contenu = "x") {
  std::ofstream(chemin, std::ios::binary) << contenu;
}

// A slash is added only when the folder is not empty and does not already end with one.
TEST(FIO, JoindreChemin) {
  EXPECT_EQ(FIO::JoindreChemin("/home/Bases/", "a.ZEM"), "/home/Bases/a.ZEM");
  EXPECT_EQ(FIO::JoindreChemin("/home/Bases", "a.ZEM"), "/home/Bases/a.ZEM");
  EXPECT_EQ(FIO::JoindreChemin("", "a.ZEM"), "a.ZEM");
  EXPECT_EQ(FIO::JoindreChemin("/", "a.ZEM"), "/a.ZEM");
  EXPECT_EQ(FIO::Dossier("/a/b.ZEM"), "/a/");
  EXPECT_EQ(FIO::NomSeul("/a/b.ZEM"), "b.ZEM");
  // A dot in a folder's name does not start an extension; in the next case only the last dot
  // counts and the letter case is kept.
  EXPECT_EQ(FIO::Extension("/a.b/c"), "");
  EXPECT_EQ(FIO::Extension("/a/c.tar.Zem"), ".Zem");
}

TEST(FIO, EntriesAreFoundWhateverTheirCase) {
  DossierTemporaire d;
  const std::string racine = FIO::DepuisChemin(d.chemin());
  Creer(d.fichier("Base.CFG"));
  Creer(FIO::VersChemin(racine + "/Elève.zem"));  // a name in UTF-8 on disk
  EXPECT_TRUE(FIO::EntreeExiste(racine + "/base.cfg"));
  EXPECT_TRUE(FIO::EntreeExiste(racine + "/BASE.CFG  "));  // trailing blanks are not part of a name
  EXPECT_TRUE(FIO::EntreeExiste(racine + "/ELÈVE.ZEM"));
  EXPECT_FALSE(FIO::EntreeExiste(racine + "/Base.CF"));
  // A missing folder on the way is a plain "no", not an error.
  EXPECT_FALSE(FIO::EntreeExiste(racine + "/absent/Base.CFG"));
  EXPECT_TRUE(FIO::EntreeExiste("/"));
  EXPECT_EQ(FIO::TrouverEntree(racine + "/base.cfg"), racine + "/Base.CFG");
  // Case is ignored for accented letters too, and the answer carries the spelling found on disk
  // rather than the one asked for.
  EXPECT_EQ(FIO::TrouverEntree(racine + "/eLÈVE.ZEM"), racine + "/Elève.zem");
  EXPECT_FALSE(FIO::EntreeExiste(racine + "/élève.zem"));  // É is not E
  // An exact name wins over one in another case.
  Creer(d.fichier("base.cfg"));
  // Both spellings now exist side by side, which needs a file system that tells letter cases
  // apart.
  EXPECT_EQ(FIO::TrouverEntree(racine + "/base.cfg"), racine + "/base.cfg");
  EXPECT_EQ(FIO::TrouverEntree(racine + "/Base.CFG"), racine + "/Base.CFG");
}

TEST(FIO, CreerRepertoires) {
  DossierTemporaire d;
  const std::string racine = FIO::DepuisChemin(d.chemin());
  EXPECT_TRUE(FIO::CreerRepertoires(racine + "/a/b/c"));
  EXPECT_TRUE(fs::is_directory(d.chemin() / "a/b/c"));
  EXPECT_TRUE(FIO::CreerRepertoires(racine + "/a/b/c/"));  // already there
  // A level that exists in another letter case is used, not doubled.
  EXPECT_TRUE(FIO::CreerRepertoires(racine + "/A/B/d"));
  // The request said A/B/d: both upper-case levels were matched to the existing a/b, and only d
  // was created.
  EXPECT_TRUE(fs::is_directory(d.chemin() / "a/b/d"));
  EXPECT_FALSE(fs::exists(d.chemin() / "A"));
  // A file in the way makes it fail.
  Creer(d.fichier("f"));
  EXPECT_FALSE(FIO::CreerRepertoires(racine + "/f/g"));
  // A relative path none of whose levels exists creates nothing.
  EXPECT_FALSE(FIO::CreerRepertoires("zem-absent-xyz/sous"));
  // The path is relative to the current folder, so a folder of that name left there by something
  // else would fail the test.
  EXPECT_FALSE(fs::exists("zem-absent-xyz"));
}

TEST(FIO, SupprimerRepertoireNeverMovesTheCurrentFolder) {
  DossierTemporaire d;
  const fs::path avant = fs::current_path();
  const std::string racine = FIO::DepuisChemin(d.chemin());
  FIO::CreerRepertoires(racine + "/plein");
  Creer(d.fichier("plein/a"));
  Creer(d.fichier("plein/b"));
  // Plain files inside do not prevent the removal; they go with the folder.
  EXPECT_TRUE(FIO::SupprimerRepertoire(racine + "/plein"));
  EXPECT_FALSE(fs::exists(d.chemin() / "plein"));
  FIO::CreerRepertoires(racine + "/avecSous/sous");
  // A subfolder does prevent it, even an empty one, and it must still be there after the refusal.
  EXPECT_FALSE(FIO::SupprimerRepertoire(racine + "/avecSous/"));
  EXPECT_TRUE(fs::exists(d.chemin() / "avecSous/sous"));
  EXPECT_FALSE(FIO::SupprimerRepertoire(racine + "/absent"));
  EXPECT_EQ(fs::current_path(), avant);
  // A relative name is still resolved against the folder the program started in.
  EXPECT_EQ(FIO::CheminComplet("x.ZEM"), FIO::DepuisChemin(avant) + "/x.ZEM");
  // A name that already has a folder part is returned unchanged; only a bare name receives the
  // starting folder.
  EXPECT_EQ(FIO::CheminComplet("d/x.ZEM"), "d/x.ZEM");
}

TEST(FIO, DateFichier) {
  DossierTemporaire d;
  Creer(d.fichier("a"));
  std::tm t{};
  t.tm_year = 2023 - 1900;
  // Months count from 0 in std::tm, so 8 is September, matching the 9 given to EncodeDate below.
  t.tm_mon = 8;
  t.tm_mday = 4;
  t.tm_hour = 8;
  t.tm_min = 30;
  // Lets mktime work out whether summer time applies, so the test holds in any time zone. A fixed
  // 0 could shift the file's hour by one.
  t.tm_isdst = -1;
  const utimbuf temps{mktime(&t), mktime(&t)};
  ASSERT_EQ(utime(d.fichier("a").c_str(), &temps), 0);
  EXPECT_DOUBLE_EQ(FIO::DateFichier(d.fichier("a")),
                   EncodeDate(2023, 9, 4) + EncodeTime(8, 30, 0, 0));
  // 0 is the answer for "no date", so callers get no exception for a file that is absent.
  EXPECT_EQ(FIO::DateFichier(d.fichier("absent")), 0);
  EXPECT_EQ(FIO::DateFichier(FIO::DepuisChemin(d.chemin())), 0);  // a folder is not a file
  // Root reads files whatever their permission bits, so this check means something only for other
  // users.
  if (geteuid() != 0) {
    chmod(d.fichier("a").c_str(), 0);
    // The file's status can still be read without permissions on the file itself, so the 0 shows
    // that the file must also be readable to have a date.
    EXPECT_EQ(FIO::DateFichier(d.fichier("a")), 0);
  }
}

TEST(FIO, TextsRoundTripAndStopAtTheFirstZero) {
  std::stringstream flux;
  FIO::EcrireChaine(flux, "Élève");
  FIO::EcrireChaine(flux, "");
  FIO::EcrireChaine(flux, std::string("a\0b", 3));
  // Each text is a 4-byte length, low byte first, followed by its bytes. The empty text is its
  // length alone, and the third is written whole, zero byte included.
  EXPECT_EQ(flux.str(), Octets({5, 0, 0, 0}) + "Élève" + Octets({0, 0, 0, 0}) +
                            Octets({3, 0, 0, 0}) + std::string("a\0b", 3));
  EXPECT_EQ(FIO::LireChaine(flux), "Élève");
  const auto avant = flux.tellg();
  EXPECT_EQ(FIO::LireChaine(flux), "");
  EXPECT_EQ(flux.tellg() - avant, 4);  // a length of 0 reads 4 bytes only
  // All 3 bytes were stored, but the text read back ends before the zero byte.
  EXPECT_EQ(FIO::LireChaine(flux), "a");
}

TEST(FIO, CorruptTextLengths) {
  // erreur tells whether EReadError is expected; attendu is compared only when it is not.
  struct Cas {
    const char* nom;
    std::string donnees;
    bool erreur;
    std::string attendu;
  };
  // The bytes FF FF FF FF are -1 and read as an empty text, while FF FF FF 7F is 2147483647, more
  // than the stream holds, and must throw. A length that is itself incomplete throws too, as in
  // the empty stream.
  const std::vector<Cas> cas = {
      {"negative length", Octets({0xFF, 0xFF, 0xFF, 0xFF}) + "abc", false, ""},
      {"length beyond the end", Octets({0xFF, 0xFF, 0xFF, 0x7F}) + "abc", true, ""},
      {"one byte short", Octets({4, 0, 0, 0}) + "abc", true, ""},
      {"length cut", Octets({4, 0}), true, ""},
      {"empty stream", "", true, ""},
      {"exact", Octets({3, 0, 0, 0}) + "abc", false, "abc"},
  };
  for (const Cas& c : cas) {
    // A seekable stream can tell how much is left before reading and a pipe cannot, so each case
    // runs on both and must end the same way.
    for (bool positionnable : {true, false}) {
      SCOPED_TRACE(std::string(c.nom) + (positionnable ? "" : " (unseekable)"));
      std::istringstream seekable(c.donnees);
      // The buffer is declared before the stream that reads from it, so it outlives that stream.
      // Both are rebuilt at each pass because reading consumes them.
      TFluxSansPosition tampon(c.donnees);
      std::istream sansPosition(&tampon);
      std::istream& flux = positionnable ? static_cast<std::istream&>(seekable) : sansPosition;
      if (c.erreur) {
        EXPECT_THROW(FIO::LireChaine(flux), EReadError);
      } else {
        EXPECT_EQ(FIO::LireChaine(flux), c.attendu);
      }
    }
  }
}

TEST(FIO, Blocks) {
  std::stringstream flux;
  const char bloc[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_TRUE(FIO::EcrireBloc(flux, bloc, 6));
  EXPECT_TRUE(FIO::EcrireBloc(flux, bloc, 2));
  EXPECT_TRUE(FIO::EcrireBloc(flux, bloc, 0));
  EXPECT_FALSE(FIO::EcrireBloc(flux, bloc, -1));
  // The three accepted blocks take 4+6, 4+2 and 4+0 bytes, 20 in all. The block of size 0 still
  // writes its length, and the refused size -1 writes nothing.
  EXPECT_EQ(flux.str().size(), 4u + 6 + 4 + 2 + 4);

  char lu[6] = {};
  EXPECT_TRUE(FIO::LireBloc(flux, lu, 6));
  EXPECT_EQ(std::memcmp(lu, bloc, 6), 0);
  // Another stored length: the block is skipped, the stream after it.
  std::memset(lu, 0x55, sizeof lu);
  // The stored length is 2 and 6 is asked for, so the 2 bytes are passed over. That leaves the
  // stream on the empty block, which the read of size 0 below then finds.
  EXPECT_FALSE(FIO::LireBloc(flux, lu, 6));
  EXPECT_EQ(lu[0], 0x55);
  EXPECT_TRUE(FIO::LireBloc(flux, lu, 0));
  EXPECT_FALSE(FIO::LireBloc(flux, lu, 6));  // nothing left

  // Through the process-wide routines.
  std::stringstream autre;
  // These callables must write and read the same format as the direct functions.
  EXPECT_TRUE(FIO::Services.ProcEcrireBloc(autre, bloc, 6));
  EXPECT_TRUE(FIO::Services.ProcLireBloc(autre, lu, 6));
}

TEST(FIO, CorruptBlockLengthsNeverMoveBackNorReadPastTheEnd) {
  struct Cas {
    const char* nom;
    std::string donnees;
    // Counted from the start of the stream, so 4 means just after the length.
    std::streamoff positionApres;  // -1: not checked (stream at its end)
  };
  const std::string suite = "0123456789";
  // F8 FF FF FF is -8, and following it would move the stream backwards; 00 00 00 40 is
  // 1073741824, far past the end. In both cases, and when only 4 of the 8 bytes are there, the
  // stream stays at 4. A stored length of 2 can be skipped, which gives 4 + 2 = 6.
  const std::vector<Cas> cas = {
      {"negative", Octets({0xF8, 0xFF, 0xFF, 0xFF}) + suite, 4},
      {"huge", Octets({0, 0, 0, 0x40}) + suite, 4},
      {"expected size but short", Octets({8, 0, 0, 0}) + "0123", 4},
      {"other size, skipped", Octets({2, 0, 0, 0}) + suite, 6},
      {"length cut", Octets({8, 0}), -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::istringstream flux(c.donnees);
    char lu[8];
    // A known filling, so that even a partial copy into the start of the buffer would show.
    std::memset(lu, 0x55, sizeof lu);
    EXPECT_FALSE(FIO::LireBloc(flux, lu, 8));
    EXPECT_EQ(lu[0], 0x55);  // the buffer is untouched
    if (c.positionApres >= 0) {
      // tellg gives -1 on a failed stream, so finding the expected position also shows that the
      // stream can still be used after the refusal.
      EXPECT_EQ(flux.tellg(), c.positionApres);
    }
    // Unseekable: same answers.
    TFluxSansPosition tampon(c.donnees);
    std::istream sansPosition(&tampon);
    // The buffer still holds the filling from above, so it need not be set again.
    EXPECT_FALSE(FIO::LireBloc(sansPosition, lu, 8));
    EXPECT_EQ(lu[0], 0x55);
  }
  // A whole block from an unseekable stream.
  TFluxSansPosition tampon(Octets({2, 0, 0, 0}) + "ab");
  // The unseekable stream must also succeed when the length matches, otherwise the refusals above
  // would prove little.
  std::istream flux(&tampon);
  char lu[2];
  EXPECT_TRUE(FIO::LireBloc(flux, lu, 2));
  EXPECT_EQ(std::string(lu, 2), "ab");
}

TEST(FIO, WriteFailuresAreReported) {
  std::ofstream ferme;  // never opened: every write fails
  // The two writers report failure differently: a text throws, a block returns false.
  EXPECT_THROW(FIO::EcrireChaine(ferme, "abc"), EWriteError);
  EXPECT_FALSE(FIO::EcrireBloc(ferme, "abc", 3));
}

TEST(Times, DurationsAsText) {
  EXPECT_EQ(TCustomTime::MinutesEnChaine(65), "1h05");
  // The sign is put before the whole text, since the hours alone are 0 and could not carry it.
  EXPECT_EQ(TCustomTime::MinutesEnChaine(-5), "-0h05");
  // The magnitude 2147483648 does not fit in 32 signed bits, so it cannot be had by a plain
  // negation. It makes 35791394 hours of 60 minutes and 8 minutes more.
  EXPECT_EQ(TCustomTime::MinutesEnChaine(INT32_MIN), "-35791394h08");
  struct Cas {
    std::int32_t valeur;
    bool enCentiemes, decimal;
    const char* attendu;
  };
  // The value is in minutes, or in hundredths of an hour when enCentiemes is set, and is rounded
  // to the nearest unit shown. One minute is 1.67 hundredths, so "0,02"; 101 hundredths are 60.6
  // minutes, so "1h01"; 199 are 119.4, so "1h59".
  const std::vector<Cas> cas = {
      {90, false, false, "1h30"}, {90, false, true, "1,50"},  {-5, false, false, "-0h05"},
      {1, false, true, "0,02"},   {150, true, false, "1h30"}, {125, true, false, "1h15"},
      {101, true, false, "1h01"}, {199, true, false, "1h59"}, {-150, true, true, "-1,50"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TCustomTime::DureeEnChaine(c.valeur, c.enCentiemes, c.decimal), c.attendu)
        << c.valeur;
  EXPECT_EQ(TCustomTime::CentiemesEnChaine(150, false, true, ":"), "1:30");
  // With the third argument false the separator is left out and the digits run together. The
  // decimal form in the next case uses its comma whatever separator is given.
  EXPECT_EQ(TCustomTime::CentiemesEnChaine(150, false, false, ":"), "130");
  EXPECT_EQ(TCustomTime::CentiemesEnChaine(150, true, true, ":"), "1,50");
  // The compact form drops zeros only from the end, and the comma with them when nothing follows:
  // 105 keeps its inner zero as "1,05", and 100 becomes "1".
  const std::vector<std::pair<int, const char*>> compacts = {
      {150, "1,5"}, {105, "1,05"}, {125, "1,25"}, {100, "1"}, {-50, "-0,5"}, {0, "0"}};
  for (const auto& [v, texte] : compacts) EXPECT_EQ(TCustomTime::CentiemesEnTexte(v, true), texte);
  EXPECT_EQ(TCustomTime::CentiemesEnTexte(150, false), "1,50");
  EXPECT_EQ(TCustomTime::CentiemesEnTexte(100, false), "1,00");
}

TEST(Times, TextsAsDurations) {
  // The minutes are not limited to 59: "1h75" is 60 + 75 = 135. A number without a separator is
  // already in minutes, an absent hour counts as 0 and blanks are ignored.
  const std::vector<std::pair<const char*, int>> minutes = {
      {"1h05", 65}, {"1h75", 135}, {"-0h30", -30}, {"1.05", 65},
      {"90", 90},   {"h45", 45},   {" 2h 5", 125}, {"-90", -90}};
  for (const auto& [texte, v] : minutes) EXPECT_EQ(TCustomTime::ChaineEnMinutes(texte), v) << texte;
  // The digits after the comma are read as a whole number of hundredths, so "1,5" is 100 + 5 = 105
  // and ",5" is 5.
  const std::vector<std::pair<const char*, int>> centiemes = {
      {"1,50", 150}, {"1,5", 105}, {"-2,25", -225}, {"75", 75}, {",5", 5}};
  for (const auto& [texte, v] : centiemes)
    EXPECT_EQ(TCustomTime::ChaineEnCentiemes(texte), v) << texte;
  // Both readers refuse these. A separator must have digits after it, so "1h" fails although "h45"
  // is accepted by the first reader.
  for (const char* faux : {"", "abc", "1hxx", "1h", "1,,5"}) {
    EXPECT_THROW(TCustomTime::ChaineEnMinutes(faux), EConvertError) << faux;
    EXPECT_THROW(TCustomTime::ChaineEnCentiemes(faux), EConvertError) << faux;
  }
  // A huge entry wraps as 32-bit arithmetic does; it does not stop the program.
  EXPECT_NO_THROW(TCustomTime::ChaineEnMinutes("2147483647h59"));
}

TEST(Times, Conversions) {
  // Conversions round to the nearest: 1 minute is 1.67 hundredths, giving 2, and 2 hundredths are
  // 1.2 minutes, giving 1, so this minute survives the round trip.
  EXPECT_EQ(TCustomTime::MinutesEnCentiemes(1), 2);
  EXPECT_EQ(TCustomTime::CentiemesEnMinutes(2), 1);
  EXPECT_EQ(TCustomTime::MinutesEnCentiemes(-90), -150);
  EXPECT_EQ(TCustomTime::CentiemesEnMinutes(-150), -90);
  EXPECT_EQ(TCustomTime::CentiemesEnMinutes(125), 75);
  EXPECT_DOUBLE_EQ(TCustomTime::MinutesEnHeuresDecimales(90), 1.5);
  // The second argument chooses between cutting and rounding. Cut, 89 minutes are 1 hour; rounded,
  // 90 become 2 and -90 become -2, halves going away from zero.
  EXPECT_EQ(TCustomTime::MinutesEnHeures(89, false), 1);
  EXPECT_EQ(TCustomTime::MinutesEnHeures(90, true), 2);
  EXPECT_EQ(TCustomTime::MinutesEnHeures(-90, true), -2);
  // The extreme values do not overflow.
  EXPECT_NO_THROW(TCustomTime::MinutesEnCentiemes(INT32_MIN));
  EXPECT_NO_THROW(TCustomTime::CentiemesEnMinutes(INT32_MIN));
  EXPECT_EQ(TCustomTime::MinutesEnHeures(INT32_MIN, true), -35791394);

  const TDateTime a = EncodeDate(2024, 3, 1) + EncodeTime(8, 0, 0, 0);
  const TDateTime b = EncodeDate(2024, 3, 3) + EncodeTime(9, 15, 42, 567);
  // The dates are 2 days, 1 h 15 min and 42.567 s apart. The seconds are dropped, and swapping the
  // dates gives the same positive gap.
  EXPECT_EQ(TCustomTime::EcartEnMinutes(a, b), 2 * 1440 + 75);
  EXPECT_EQ(TCustomTime::EcartEnMinutes(b, a), 2 * 1440 + 75);
  // A day has 8640000 hundredths of a second and a minute 6000. The remaining 42.567 s are 4256.7
  // hundredths, cut to 4256.
  EXPECT_EQ(TCustomTime::EcartEnCentiemesDeSeconde(a, b), 2 * 8640000LL + 75 * 6000 + 4256);
}

TEST(Times, SecondsAndPlaces) {
  struct Cas {
    std::int64_t secondes;
    bool decimal, unites, grouper;
    const char* attendu;
  };
  // Without units the seconds are rounded to minutes with halves going down: 90 s give 1 minute,
  // 91 s give 2. The smallest 64-bit value has no positive counterpart; its magnitude is
  // 2562047788015215 hours and 1808 s, which rounds to 30 minutes.
  const std::vector<Cas> cas = {
      {90, false, false, false, "00h01"},
      {91, false, false, false, "00h02"},
      {5400, true, false, false, "01,50"},
      {5400, false, true, false, "01h30mn00s"},
      {-3600, false, false, false, "-01h00"},
      {36000, false, false, false, "10h00"},
      {4444444LL * 3600, false, false, true, "4 444 444h00"},
      {INT64_MIN, false, false, false, "-2562047788015215h30"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TCustomTime::SecondesEnChaine("0", c.decimal, c.secondes, c.unites, "", c.grouper),
              c.attendu)
        << c.secondes;

  // Thousandths of a place, p places per hour.
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(true, 2, 3000), "01h30");
  // 3000 thousandths are 3 places, and at 2 places an hour that is 1.5 hours.
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(false, 2, 3000), "1,50");
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(false, 4, 1000), "0,25");
  // One place of three is 33.3 hundredths and two are 66.7, so the decimal form rounds to the
  // nearest.
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(false, 3, 1000), "0,33");
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(false, 3, 2000), "0,67");
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(false, 2, -3000), "-1,50");
  // 3999 / 4000 of an hour is 99.975 hundredths. Rounded to 100, it must become a full hour and
  // not "0,100".
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(false, 4, 3999), "1,00");  // 100 centihours carry
  // 2147483.647 hours leave 38.8 minutes, shown as 38: the hour form cuts where the decimal form
  // rounds.
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(true, 1, INT32_MAX), "2147483h38");
  // No places per hour, or more than 36: nothing is divided by zero.
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(true, 0, 1000), "");
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(false, 0, 1000), "");
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(true, -2, 1000), "");
  // At 60 places an hour one place would be a minute, yet the answer is zero. Above the limit the
  // text is a zero duration, whereas 0 or a negative number gives an empty text.
  EXPECT_EQ(TCustomTime::DureePlacesEnChaine(true, 60, 1000), "00h00");
}

TEST(Times, TimeEntries) {
  struct Cas {
    const char* entree;
    bool ok;
    const char* apres;
  };
  // An entry has exactly five characters with the separator in the middle, so "8h30" is refused. A
  // lone hour digit moves next to the separator, a blank hour becomes 0, and a missing last minute
  // digit becomes 0, so "8h3 " means 8h30 and not 8h03. The separator matches in either case and
  // is kept as typed.
  const std::vector<Cas> cas = {
      {"08h30", true, "08h30"},  {"8 h30", true, " 8h30"},  {" 8h3 ", true, " 8h30"},
      {"  h30", true, " 0h30"},  {"23h59", true, "23h59"},  {"24h00", false, nullptr},
      {"30h00", true, "30h00"},  {"31h00", false, nullptr}, {"08h60", false, nullptr},
      {"08:30", false, nullptr}, {"  h  ", false, nullptr}, {"08H30", true, "08H30"},
      {"x8h30", false, nullptr}, {"0xh30", false, nullptr}, {"08h3x", false, nullptr},
      {"8h30", false, nullptr},
  };
  for (const Cas& c : cas) {
    // The check rewrites its argument, so it works on a copy.
    std::string t = c.entree;
    EXPECT_EQ(TCustomTime::VerifierSaisieHeure(t, 'h'), c.ok) << c.entree;
    // Refused entries have a null apres, which must not be compared with a std::string.
    if (c.ok) {
      EXPECT_EQ(t, c.apres) << c.entree;
    }
  }
  std::string vide = "  h  ";
  // An entry with nothing but its separator is emptied in place. One with a digit is left exactly
  // as typed, as the second case shows.
  EXPECT_TRUE(TCustomTime::SaisieHeureVide(vide));
  EXPECT_EQ(vide, "");
  std::string pleine = " 8h  ";
  EXPECT_FALSE(TCustomTime::SaisieHeureVide(pleine));
  EXPECT_EQ(pleine, " 8h  ");
  EXPECT_EQ(TCustomTime::SeparateurAlternatif(), '.');
}

TEST(Mathematique, AjouterBorne) {
  constexpr std::int32_t Max = TMethodesMathematique::PlusInfini;
  constexpr std::int32_t Min = TMethodesMathematique::MoinsInfini;
  struct Cas {
    std::int32_t valeur, ajout, attendu;
    // The expected return value, true when the result is at the negative end.
    bool moinsInfini;
  };
  // An infinite value stays as it is whatever is added, and when both operands are infinite the
  // value wins over the addition. Finite sums that go too low stop at -2147483646, while those
  // that go too high reach PlusInfini.
  const std::vector<Cas> cas = {
      {Max, -5, Max, false},
      {2147483000, 1000, Max, false},
      {-2147483000, -1000, -2147483646, true},
      {5, Min, Min, true},
      {5, Max, Max, false},
      {Min, Max, Min, true},
      {Max, Min, Max, false},
      {-2147483646, -1, -2147483646, true},
      {INT32_MIN, -1, -2147483646, true},
      {Max - 1, 1, Max, false},
      {-100, 50, -50, false},
      {2000000000, -2100000000, -100000000, false},
  };
  for (const Cas& c : cas) {
    // The sum is written back into the first argument, so each case uses a copy.
    std::int32_t v = c.valeur;
    EXPECT_EQ(TMethodesMathematique::AjouterBorne(v, c.ajout), c.moinsInfini)
        << c.valeur << " " << c.ajout;
    EXPECT_EQ(v, c.attendu) << c.valeur << " " << c.ajout;
  }
}

TEST(Mathematique, MultiplierBorneAndBits) {
  struct Cas {
    std::int32_t a, b, attendu;
  };
  // 65536 * 32768 is 2147483648, one more than 32 signed bits hold, so it stops at 2147483647. The
  // bounds are symmetric: the negative product would just fit as -2147483648 but gives
  // -2147483647. The square of 46340 is the largest that still fits.
  const std::vector<Cas> cas = {
      {65536, 32768, 2147483647},
      {-65536, 32768, -2147483647},
      {-65536, -32768, 2147483647},
      {65536, -32768, -2147483647},
      {0, INT32_MIN, 0},
      {3, -4, -12},
      {46340, 46340, 2147395600},
      {INT32_MIN, 2, -2147483647},
      {2, INT32_MIN, -2147483647},
      {INT32_MIN, INT32_MIN, 2147483647},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TMethodesMathematique::MultiplierBorne(c.a, c.b), c.attendu) << c.a << " " << c.b;
  EXPECT_EQ(TMethodesMathematique::NombreBitsOctet(0xFF), 8);
  EXPECT_EQ(TMethodesMathematique::NombreBitsOctet(0x12), 2);
  const std::uint8_t donnees[] = {0xFF, 0x01, 0x80, 0x00, 0x0F};
  // 8 + 1 + 1 + 0 + 4 bits are set. The second argument is a number of bytes, so 1 counts only the
  // first byte's 8.
  EXPECT_EQ(TMethodesMathematique::NombreBitsAUn(donnees, 5), 14);
  EXPECT_EQ(TMethodesMathematique::NombreBitsAUn(donnees, 1), 8);
  EXPECT_EQ(TMethodesMathematique::NombreBitsAUn(donnees, 0), 0);
}

TEST(MethodesChaine, Helpers) {
  // The last blank is at index 3 and the answer is 4, so 0 is left free to mean that there is
  // none.
  EXPECT_EQ(TMethodesChaine::DernierBlanc("a b c"), 4u);
  EXPECT_EQ(TMethodesChaine::DernierBlanc("abc"), 0u);
  EXPECT_EQ(TMethodesChaine::CompleterABlancs("ab", 4), "ab  ");
  // A text already longer than the width is returned whole, unlike the copy into an array below,
  // which cuts it.
  EXPECT_EQ(TMethodesChaine::CompleterABlancs("abcde", 4), "abcde");
  char tableau[4];
  TMethodesChaine::CopierDansTableau("ab", tableau);
  // The array is filled to its end with blanks and has no terminating zero, so its length must be
  // given when it is read.
  EXPECT_EQ(std::string(tableau, 4), "ab  ");
  TMethodesChaine::CopierDansTableau("abcdef", tableau);
  EXPECT_EQ(std::string(tableau, 4), "abcd");
  std::string t = "a-b_c-d";
  TMethodesChaine::SupprimerCaracteres(t, EnsembleOctets{'-', '_'});
  EXPECT_EQ(t, "abcd");
  // Everything from ".ZEM" on is replaced, the ".bak" after it included. When the ending is
  // absent, the new one is simply appended.
  EXPECT_EQ(TMethodesChaine::RemplacerFin("nom.ZEM.bak", ".ZEM", ".CFG"), "nom.CFG");
  EXPECT_EQ(TMethodesChaine::RemplacerFin("nom", ".ZEM", ".CFG"), "nom.CFG");
  std::string b = " \t x ";
  // The count includes the tab, and only the leading blanks go: the one after x stays.
  EXPECT_EQ(TMethodesChaine::SupprimerBlancsInitiaux(b), 3u);
  EXPECT_EQ(b, "x ");
  std::string blancs = "  ";
  EXPECT_EQ(TMethodesChaine::SupprimerBlancsInitiaux(blancs), 2u);
  EXPECT_EQ(blancs, "");
  // A menu's caption as a title: its keyboard letter's mark goes, "&&" is one "&".
  const std::pair<const char*, const char*> legendes[] = {
      {"&Fusionner avec ...", "Fusionner avec ..."},
      {"Rouvrir une &base", "Rouvrir une base"},
      {"Sauvegarde && archives", "Sauvegarde & archives"},
      {"Fin&", "Fin"},
      {"", ""}};
  for (const auto& [legende, titre] : legendes)
    EXPECT_EQ(TMethodesChaine::SansRaccourci(legende), titre) << legende;
  EXPECT_EQ(TMethodesConversionChaine::BooleenEnChaine(true), "vrai");
  EXPECT_EQ(TMethodesConversionChaine::BooleenEnChaine(false), "faux");
}

TEST(ChaineComposee, Phrases) {
  TypeChaineComposee c;
  ASSERT_TRUE(ChaineComposee::Initialiser("$1 seul", "$1 et $2", "$1, $2 et $3", c));
  // The third template serves for three parts or more, and also when there are none.
  EXPECT_EQ(ChaineComposee::Texte(c), ",  et ");  // nothing added: template 3, empty parts
  const std::vector<std::pair<const char*, const char*>> etapes = {{"A", "A seul"},
                                                                   {"B", "A et B"},
                                                                   {"C", "A, B et C"},
                                                                   {"D", "A, B, C et D"},
                                                                   {"E", "A, B, C, D et E"}};
  // The text is asked for after each addition, so reading it must not disturb the parts gathered.
  // From the fourth part on, the separator between $1 and $2 is repeated and the one before $3
  // stays last.
  for (const auto& [texte, attendu] : etapes) {
    ChaineComposee::Ajouter(texte, c);
    EXPECT_EQ(ChaineComposee::Texte(c), attendu);
  }
  // A template is refused when a mark is missing or when its marks are out of order, in whichever
  // of the three places it stands.
  EXPECT_FALSE(ChaineComposee::Initialiser("sans marque", "$1 et $2", "$1, $2 et $3", c));
  EXPECT_FALSE(ChaineComposee::Initialiser("$1", "$2 et $1", "$1, $2 et $3", c));
  EXPECT_FALSE(ChaineComposee::Initialiser("$1", "$1 et $2", "$1, $3 et $2", c));
  // c held five parts before these calls, so a refused initialisation still empties it.
  EXPECT_EQ(c.Nombre, 0);
}

// A refusal names the reasons of the bits set, in bit order; a bit without
// a name gives none.
TEST(ChaineComposee, TheReasonsOfTheBitsSet) {
  const auto nom = [](int bit) -> std::string {
    return bit == 1 ? "des cours" : bit == 4 ? "un groupe" : bit == 9 ? "une salle" : "";
  };
  // 0x012 has bits 1 and 4, and 0x212 adds bit 9. 0x213 adds bit 0, which has no name, so the
  // sentence stays the same and no empty part appears in it.
  const std::vector<std::pair<std::uint32_t, const char*>> cas = {
      {0x002, "car des cours."},
      {0x012, "car des cours et un groupe."},
      {0x212, "car des cours, un groupe et une salle."},
      {0x213, "car des cours, un groupe et une salle."},
  };
  for (const auto& [bits, attendu] : cas)
    EXPECT_EQ(ChaineComposee::TexteDesRaisons("car $1.", "car $1 et $2.", "car $1, $2 et $3.",
                                              bits, nom),
              attendu)
        << bits;
}

TEST(DisqueInfos, States) {
  DossierTemporaire d;
  const std::string racine = FIO::DepuisChemin(d.chemin());
  std::string message = "inchangé";
  EXPECT_EQ(TDisqueInfos::EtatVolume(racine, &message, true), TDisqueInfos::EtatAccessible);
  // The message is written only when there is something to report.
  EXPECT_EQ(message, "inchangé");
  // With the last argument false the path need not exist yet; with true, as below, a missing
  // folder makes the volume unusable.
  EXPECT_TRUE(TDisqueInfos::VolumeUtilisable(racine + "/pas/encore/cree.ZEM", nullptr, false));
  EXPECT_EQ(TDisqueInfos::EtatVolume(racine + "/absent", &message, true),
            TDisqueInfos::EtatCheminIntrouvable);
  // The text quotes the folder in brackets with a final slash, even though the path was given
  // without one.
  EXPECT_NE(message.find(" (" + racine + "/absent/)"), std::string::npos) << message;
  EXPECT_FALSE(TDisqueInfos::VolumeUtilisable(racine + "/absent", nullptr, true));
  EXPECT_FALSE(TDisqueInfos::Lecteur(racine).empty());
  EXPECT_EQ(TDisqueInfos::Lecteur(racine).back(), '/');
  // The answer is the same for a path that does not exist, so it can be asked before a file is
  // created.
  EXPECT_EQ(TDisqueInfos::Lecteur(racine), TDisqueInfos::Lecteur(racine + "/absent/x"));

  struct Cas {
    int erreur, etat;
    bool utilisable;
  };
  // The states are written as numbers, so renumbering the constants of TDisqueInfos fails here.
  const std::vector<Cas> cas = {
      {0, 5, true},       {ENOENT, 3, false}, {ENOSPC, 9, true},         {ENOMEDIUM, 7, false},
      {EROFS, 12, false}, {EIO, 10, false},   {EHOSTUNREACH, 13, false}, {EACCES, 0, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(TDisqueInfos::EtatDepuisErreur(c.erreur), c.etat) << c.erreur;
}

TEST(DisqueInfos, UnknownFailureHasItsOwnText) {
  DossierTemporaire d;
  // The relative target is resolved in the link's own folder, so the link leads to itself and
  // opening it fails with ELOOP, an error the table above does not list.
  fs::create_symlink("boucle", d.chemin() / "boucle");  // a folder that can never be opened
  std::string message;
  EXPECT_EQ(TDisqueInfos::EtatVolume(d.fichier("boucle"), &message, true),
            TDisqueInfos::EtatInconnu);
  EXPECT_EQ(message, "Le support de destination est inaccessible pour une raison inconnue (" +
                         d.fichier("boucle") + "/)");
}

// Counts the calls of Charger for the whole process and is never reset, so the test below expects
// to start from 0.
int chargements = 0;
void Charger(std::span<const Ressources::TCurseur> curseurs) {
  ++chargements;
  EXPECT_EQ(curseurs.size(), 24u);
  EXPECT_STREQ(curseurs[23].Ressource, "CurseurCliclong");
}

TEST(Ressources, CursorsAreLoadedOnFirstUseOnly) {
  // The loader is shared by the whole process, so the previous one is kept and put back at the
  // end.
  const auto precedent = Ressources::DefinirChargeurCurseurs(&Charger);
  const int avant = Ressources::NombreUtilisateurs();
  Ressources::ChargerCurseurs();
  Ressources::ChargerCurseurs();
  Ressources::LibererCurseurs();
  Ressources::LibererCurseurs();
  Ressources::ChargerCurseurs();
  // The users go up by 2, down by 2 and up by 1. The loader ran only the first time, so releasing
  // the last of these users does not cause another load.
  EXPECT_EQ(chargements, 1);
  EXPECT_EQ(Ressources::NombreUtilisateurs(), avant + 1);
  // Balances the third request, so the number of users returns to what it was before the test.
  Ressources::LibererCurseurs();
  Ressources::DefinirChargeurCurseurs(precedent);
}

}  // namespace
}  // namespace zem

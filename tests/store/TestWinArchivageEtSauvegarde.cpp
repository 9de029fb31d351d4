// The archives of a base (names and stamps, when they are written, thinning),
// the two timers and their suspension, and the rescue copy of the automatic
// save, with the ticks that must wait while a base operation runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseFichierTest.h"
#include "framework/DateHeure.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Registre.h"
#include "framework/ZemTimer.h"
#include "store/FluxFichier.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"
#include "support/HorlogeFixe.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests {
namespace {

namespace WA = WinArchivageEtSauvegarde;
using Octets = std::vector<std::uint8_t>;

TDateTime Le(int jour, int mois, int annee, int heure, int minute) {
  return EncodeDate(annee, mois, jour) + EncodeTime(heure, minute, 0, 0);
}

std::vector<std::string> Noms(const std::string& dossier) {
  std::vector<std::string> noms;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dossier, ec))
    noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

// --- Names and stamps --------------------------------------------------------------

TEST(NomsArchives, AnArchiveIsNamedAfterTheBaseAndTheMinuteOfTheCopy) {
  struct Cas {
    const char* fichier;
    TDateTime date;
    const char* archive;  // nullptr: no archive name
  } const cas[] = {
      {"/b/Cours.ZEM", Le(5, 3, 2007, 9, 7), "Cours_05032007_09h07.arch"},
      {"/b/cours.zem", Le(31, 12, 2024, 23, 59), "cours_31122024_23h59.arch"},
      {"/b/Lycée 2.Zem", Le(1, 1, 2010, 0, 0), "Lycée 2_01012010_00h00.arch"},
      {"/b/Cours.2024.ZEM", Le(9, 10, 2024, 8, 5), "Cours.2024_09102024_08h05.arch"},
      {"Cours.ZEM", Le(5, 3, 2007, 9, 7), "Cours_05032007_09h07.arch"},
      {"/b/Cours_05032007_09h07.arch", Le(5, 3, 2007, 9, 7), nullptr},
      {"/b/Cours.Tmp", Le(5, 3, 2007, 9, 7), nullptr},
      {"/b/Cours.BAK", Le(5, 3, 2007, 9, 7), nullptr},
      {"/b/Cours", Le(5, 3, 2007, 9, 7), nullptr},
      {"/b.ZEM/Cours", Le(5, 3, 2007, 9, 7), nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    std::string archive = "inchangé";
    EXPECT_EQ(WA::NomArchive(c.fichier, archive, c.date), c.archive != nullptr);
    EXPECT_EQ(archive, c.archive ? c.archive : "inchangé");
  }
  // The seconds do not count: two copies within a minute share their name.
  std::string a, b;
  ASSERT_TRUE(WA::NomArchive("/b/Cours.ZEM", a, Le(5, 3, 2007, 9, 7)));
  ASSERT_TRUE(WA::NomArchive("/b/Cours.ZEM", b, Le(5, 3, 2007, 9, 7) + EncodeTime(0, 0, 59, 0)));
  EXPECT_EQ(a, b);
}

TEST(NomsArchives, AStampIsReadBackOnlyWhenItIsWholeAndValid) {
  struct Cas {
    const char* nom;
    const char* partie;  // nullptr: not an archive name
    const char* tampon;
    TDateTime date;
  } const cas[] = {
      {"Cours_05032007_09h07.arch", "Cours", "_05032007_09h07", Le(5, 3, 2007, 9, 7)},
      {"/un/dossier/Cours_05032007_09h07.ARCH", "Cours", "_05032007_09h07", Le(5, 3, 2007, 9, 7)},
      {"X_29022008_23h59.arch", "X", "_29022008_23h59", Le(29, 2, 2008, 23, 59)},
      {"Cours_2_10102010_10h10.arch", "Cours_2", "_10102010_10h10", Le(10, 10, 2010, 10, 10)},
      // Too short: the base part must hold at least one character.
      {"_05032007_09h07.arch", nullptr, "", 0},
      // The mask.
      {"Cours_45032007_09h07.arch", nullptr, "", 0},  // day's first digit
      {"Cours_05232007_09h07.arch", nullptr, "", 0},  // month's first digit
      {"Cours_05030207_09h07.arch", nullptr, "", 0},  // a year beginning with 0
      {"Cours_05032007_39h07.arch", nullptr, "", 0},  // hour's first digit
      {"Cours_05032007_09h67.arch", nullptr, "", 0},  // minutes' first digit
      {"Cours_05032007-09h07.arch", nullptr, "", 0},  // separator
      {"Cours_05032007_09H07.arch", nullptr, "", 0},  // the "h" is lower case
      {"Cours_0503a007_09h07.arch", nullptr, "", 0},  // not a digit
      // The mask passes, the date or the time does not exist.
      {"Cours_35032007_09h07.arch", nullptr, "", 0},
      {"Cours_29022007_09h07.arch", nullptr, "", 0},
      {"Cours_00032007_09h07.arch", nullptr, "", 0},
      {"Cours_05132007_09h07.arch", nullptr, "", 0},
      {"Cours_05002007_09h07.arch", nullptr, "", 0},
      {"Cours_05032007_24h00.arch", nullptr, "", 0},
      // Not an archive.
      {"Cours_05032007_09h07.ZEM", nullptr, "", 0},
      {"Cours_05032007_09h07", nullptr, "", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string partie, tampon;
    TDateTime date = 0;
    ASSERT_EQ(WA::DecomposerNomArchive(c.nom, partie, tampon, date), c.partie != nullptr);
    if (!c.partie) continue;
    EXPECT_EQ(partie, c.partie);
    EXPECT_EQ(tampon, c.tampon);
    EXPECT_DOUBLE_EQ(date, c.date);
  }
  EXPECT_TRUE(WA::EstArchive("/b/X.ArCh"));
  EXPECT_FALSE(WA::EstArchive("/b/X.arch.ZEM"));
}

TEST(NomsArchives, ANameMadeIsReadBack) {
  for (const TDateTime date : {Le(1, 1, 2000, 0, 0), Le(5, 3, 2007, 9, 7), Le(29, 2, 2024, 23, 59),
                               Le(31, 12, 9999, 12, 30)}) {
    std::string archive, partie, tampon;
    TDateTime lue = 0;
    ASSERT_TRUE(WA::NomArchive("/b/Cours.ZEM", archive, date));
    ASSERT_TRUE(WA::DecomposerNomArchive(archive, partie, tampon, lue)) << archive;
    EXPECT_EQ(partie, "Cours");
    EXPECT_DOUBLE_EQ(lue, date);
  }
}

// --- Timer intervals -------------------------------------------------------------------

TEST(Minuteries, TheSaveIntervalOfEachCode) {
  const std::pair<std::uint16_t, std::uint32_t> cas[] = {
      {0, 300000}, {1, 600000}, {2, 1800000}, {3, 3600000}, {4, 1800000}, {65535, 1800000}};
  for (const auto& [code, intervalle] : cas)
    EXPECT_EQ(WA::IntervalleSauvegarde(code), intervalle) << code;
}

TEST(Minuteries, TheArchiveTimerFiresAtTheNextArchiveTime) {
  constexpr std::int64_t H = 3600000;
  struct Cas {
    std::int64_t maintenant;
    std::int32_t heure;
    std::uint32_t intervalle;
  } const cas[] = {
      {12 * H, 780, 3600000},                // 12:00, archives at 13:00: in an hour
      {13 * H - 1, 780, 1},                  // a millisecond before
      {13 * H, 780, 86400000},               // 13:00 itself: tomorrow
      {14 * H, 780, 82800000},               // 14:00: 23 hours
      {0, 0, 86400000},                      // midnight for midnight: tomorrow
      {24 * H - 1, 0, 1},                    // just before midnight, for midnight
      {23 * H + 30 * 60000, 1439, 1740000},  // 23:30 for 23:59
      // A damaged setting still fires within two days.
      {6 * H, -100, 58800000},
      {6 * H, 100000, 2 * 86400000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.maintenant);
    EXPECT_EQ(WA::IntervalleArchivage(c.maintenant, c.heure), c.intervalle);
  }
}

class Archivage : public BaseFichierTest {
 protected:
  void SetUp() override {
    BaseFichierTest::SetUp();
    FIO::DefinirDossierProgramme(Fichier("programme"));
    WA::Finaliser();
    WA::Initialiser();
    WinOldFichier::Finaliser();
    WinOldFichier::Initialiser();
  }
  void TearDown() override {
    BaseFichierTest::TearDown();
    FIO::DefinirDossierProgramme("");
  }

  // The base "Cours.ZEM" holding a class, open.
  void Ouvrir(const std::string& nom = "Cours.ZEM") {
    EcrireBase(Fichier(nom), {"6A"});
    ASSERT_TRUE(WinFichier::OuvrirBase(Fichier(nom)));
  }
  std::string DossierArchives() const { return Fichier("programme/ARCHIVES"); }
  std::vector<std::string> Archives() const { return Noms(DossierArchives()); }
  void Creer(const std::string& chemin) {
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    EcrireOctets(chemin, {1, 2, 3});
  }
  WA::TChampsArchivage Champs() const { return WA::Champs(); }
};

// --- When archives are written --------------------------------------------------------------

TEST_F(Archivage, OpeningAfterTheDailyTimeWritesTheArchiveOfTheDayOnce) {
  {
    HorlogeFixe horloge(Le(5, 3, 2007, 14, 0));
    Ouvrir();
    EXPECT_EQ(Archives(), (std::vector<std::string>{"Cours_05032007_14h00.arch"}));
    // The archive is a base the program opens, holding what the base held.
    EXPECT_EQ(WinFichier::TypeFichierBase(DossierArchives() + "/Cours_05032007_14h00.arch"),
              WinFichier::FichierBase);
    EXPECT_EQ(Registre::DossiersArchivage(), (std::vector<std::string>{DossierArchives()}));
    // Both timers programmed by the opening: the daily one for tomorrow 13:00.
    EXPECT_TRUE(WA::MinuterieSauvegarde().Enabled());
    EXPECT_EQ(WA::MinuterieSauvegarde().Interval(), 1800000u);
    EXPECT_TRUE(WA::MinuterieArchivage().Enabled());
    EXPECT_EQ(WA::MinuterieArchivage().Interval(), 82800000u);
    WinFichier::FermerBaseCourante();
  }
  {
    HorlogeFixe horloge(Le(5, 3, 2007, 15, 0));
    ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Cours.ZEM")));
    EXPECT_EQ(Archives().size(), 1u);
    WinFichier::FermerBaseCourante();
  }
  {
    // The next day, before 13:00: none yet; the timer waits for 13:00.
    HorlogeFixe horloge(Le(6, 3, 2007, 9, 0));
    ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Cours.ZEM")));
    EXPECT_EQ(Archives().size(), 1u);
    EXPECT_EQ(WA::MinuterieArchivage().Interval(), 4u * 3600000u);
  }
  {
    // Its tick at 13:00 writes it, and programs the next day.
    HorlogeFixe horloge(Le(6, 3, 2007, 13, 0));
    WA::MinuterieArchivage().Declencher();
    EXPECT_EQ(Archives(),
              (std::vector<std::string>{"Cours_05032007_14h00.arch", "Cours_06032007_13h00.arch"}));
    EXPECT_EQ(WA::MinuterieArchivage().Interval(), 86400000u);
  }
}

// A change of the archive settings programs the daily timer again from the
// clock: half a minute before 22:00 it fires in 30 seconds, at 22:00 itself
// the next day; without the daily moment it is disabled with no interval.
TEST_F(Archivage, AChangeOfTheSettingsProgramsTheDailyTimerAgain) {
  {
    HorlogeFixe horloge(Le(5, 3, 2007, 9, 0));
    Ouvrir();
  }
  struct Cas {
    const char* nom;
    std::uint8_t moments;
    TDateTime maintenant;
    bool actif;
    std::uint32_t intervalle;
  } const cas[] = {
      {"30 seconds before", 2, Le(5, 3, 2007, 21, 59) + 30.0 / 86400.0, true, 30000},
      {"at its very time", 2, Le(5, 3, 2007, 22, 0), true, 86400000},
      {"no daily moment", 1, Le(5, 3, 2007, 21, 0), false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    HorlogeFixe horloge(c.maintenant);
    *Champs().ArchivageAutomatique = 1;
    *Champs().ModesArchivage = c.moments;
    *Champs().HeureArchivage = 1320;
    WA::ModifierArchivage();
    EXPECT_EQ(WA::MinuterieArchivage().Enabled(), c.actif);
    EXPECT_EQ(WA::MinuterieArchivage().Interval(), c.intervalle);
  }
}

TEST_F(Archivage, TheArchiveMomentsOfABase) {
  struct Cas {
    const char* nom;
    std::uint8_t actif;
    std::uint8_t moments;
    int heure, minute;
    bool archiveDuJour;  // an archive of this base already stamped today
    bool ecrit;
  } const cas[] = {
      {"every opening", 1, 1, 9, 0, true, true},
      {"first opening of the day, none yet", 1, 4, 9, 0, false, true},
      {"first opening of the day, one already", 1, 4, 9, 0, true, false},
      {"daily, after its time, none yet", 1, 2, 14, 0, false, true},
      {"daily, after its time, one already", 1, 2, 14, 0, true, false},
      {"daily, at its very time", 1, 2, 13, 0, false, false},
      {"daily, before its time", 1, 2, 12, 0, false, false},
      {"no moment", 1, 0, 14, 0, false, false},
      {"archives off", 0, 1, 14, 0, false, false},
  };
  Ouvrir();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove_all(DossierArchives());
    if (c.archiveDuJour) Creer(DossierArchives() + "/Cours_05032007_08h00.arch");
    // Archives of another base, or stamped another day, do not count.
    Creer(DossierArchives() + "/Cours2_05032007_08h00.arch");
    Creer(DossierArchives() + "/cours_05032007_08h00.arch");
    Creer(DossierArchives() + "/Cours_04032007_08h00.arch");
    const auto avant = Archives();
    *Champs().ArchivageAutomatique = c.actif;
    *Champs().ModesArchivage = c.moments;
    *Champs().HeureArchivage = 780;
    HorlogeFixe horloge(Le(5, 3, 2007, c.heure, c.minute));
    WA::ControlerArchivage();
    EXPECT_EQ(Archives().size(), avant.size() + (c.ecrit ? 1 : 0));
  }
}

TEST_F(Archivage, NoArchiveOfWhatCannotBeArchived) {
  // Before the daily time: the openings write none.
  HorlogeFixe horloge(Le(5, 3, 2007, 9, 0));
  // A base read under another extension.
  EcrireBase(Fichier("Cours.Tmp"), {"6A"});
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Cours.Tmp")));
  WA::Archiver();
  EXPECT_EQ(Archives(), std::vector<std::string>{});
  WinFichier::FermerBaseCourante();
  // In consultation.
  Ouvrir();
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  WA::Archiver();
  EXPECT_TRUE(Archives().empty());
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  // Another base number than the main base.
  NetBase::BaseCourante = 1;
  WA::Archiver();
  NetBase::BaseCourante = 0;
  EXPECT_TRUE(Archives().empty());
  // A base closed since the timer was programmed.
  WA::ProgrammerArchivage();
  WinFichier::FermerBaseCourante();
  WA::MinuterieArchivage().Declencher();
  EXPECT_TRUE(Archives().empty());
}

TEST_F(Archivage, TheArchiveFolder) {
  HorlogeFixe horloge(Le(5, 3, 2007, 9, 7));
  Ouvrir();
  // A folder of the base's own that does not exist: created with its parents
  // once the user agrees.
  *Champs().DossierArchives = Fichier("a/b/Archives");
  reponses_.Repondre(mrNo);
  WA::Archiver();
  EXPECT_FALSE(std::filesystem::exists(Fichier("a")));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, "Le dossier des archives " +
                                                           Fichier("a/b/Archives") +
                                                           " n'existe pas. Voulez-vous le créer ?");
  reponses_.Repondre(mrYes);
  WA::Archiver();
  EXPECT_EQ(Noms(Fichier("a/b/Archives")), (std::vector<std::string>{"Cours_05032007_09h07.arch"}));
  // A second copy of the same minute replaces the first.
  AjouterClasse("5B");
  WA::Archiver();
  EXPECT_EQ(Noms(Fichier("a/b/Archives")).size(), 1u);
  WinFichier::FermerBaseCourante();
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("a/b/Archives/Cours_05032007_09h07.arch")));
  EXPECT_EQ(ContenuClasses().size(), 3u);  // the default class, 6A, 5B
  WinFichier::FermerBaseCourante();
  // A folder that is not a path of this system (a base written elsewhere):
  // the default folder, created without a question.
  Ouvrir();
  *Champs().DossierArchives = "C:\\ZEM 2006\\ARCHIVES";
  WA::Archiver();
  EXPECT_EQ(Archives(), (std::vector<std::string>{"Cours_05032007_09h07.arch"}));
  EXPECT_FALSE(std::filesystem::exists(Fichier("C:\\ZEM 2006\\ARCHIVES")));
  EXPECT_EQ(Registre::DossiersArchivage(),
            (std::vector<std::string>{Fichier("a/b/Archives"), DossierArchives()}));
}

// A base names its archive folder so that it archives where its user
// expects, on whichever machine and in whichever folder it is opened: no
// folder (a new base) is the default folder of the user who opens it, a
// path relative to the base follows the base; an absolute path of this
// system is kept.
TEST_F(Archivage, TheArchiveFolderFollowsTheUserAndTheBase) {
  HorlogeFixe horloge(Le(5, 3, 2007, 9, 7));
  Ouvrir();
  EXPECT_EQ(Champs().DossierArchives->str(), "");
  struct Cas {
    const char* Stocke;
    std::string Dossier;
  };
  const Cas cas[] = {
      {"", DossierArchives()},
      {"/srv/archives/", "/srv/archives"},
      {"Archives", Fichier("Archives")},
      {"sous/Archives", Fichier("sous/Archives")},
      {"C:\\ZEM 2006\\ARCHIVES", DossierArchives()},
  };
  for (const Cas& c : cas) {
    *Champs().DossierArchives = c.Stocke;
    EXPECT_EQ(WA::DossierArchives(), c.Dossier) << c.Stocke;
  }
  // A folder chosen is kept as such a setting.
  struct CasChoix {
    std::string Choisi;
    const char* Stocke;
  };
  const CasChoix choix[] = {
      {DossierArchives() + "/", ""},
      {Fichier("Archives"), "Archives"},
      {Fichier("sous/Archives/"), "sous/Archives"},
      {"/srv/archives", "/srv/archives"},
  };
  for (const CasChoix& c : choix) EXPECT_EQ(WA::DossierArchivesAStocker(c.Choisi), c.Stocke);
  // The settings of a new base.
  WA::ReinitialiserParametres();
  WinFichier::FermerBaseCourante();

  // The base, made here with no folder, opened by a user of another machine
  // (another data folder): archived in that user's folder.
  FIO::DefinirDossierProgramme(Fichier("ailleurs"));
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Cours.ZEM")));
  WA::Archiver();
  EXPECT_EQ(Noms(Fichier("ailleurs/ARCHIVES")),
            (std::vector<std::string>{"Cours_05032007_09h07.arch"}));
  EXPECT_FALSE(std::filesystem::exists(DossierArchives()));
}

// --- Thinning --------------------------------------------------------------------

TEST_F(Archivage, ThinningKeepsTheNewestArchivesOfTheBaseOnly) {
  // Files of the folder that are never counted nor deleted.
  const std::vector<std::string> autres = {
      "Cours2_01012001_10h00.arch",  // another base
      "cours_01012001_10h00.arch",   // another base (the case counts)
      "Cours_99999999_99h99.arch",   // a stamp that is no date
      "Cours_01012001_10h00.ZEM",    // not an archive
      "Cours.ZEM",
  };
  struct Cas {
    const char* nom;
    std::int32_t gardees;
    std::vector<std::string> archives;
    std::vector<std::string> restantes;
  };
  std::vector<std::string> seize, quinze;
  for (int jour = 1; jour <= 16; ++jour) {
    const std::string nom = Format("Cours_%.2d032007_13h00.arch", jour);
    seize.push_back(nom);
    if (jour > 1) quinze.push_back(nom);
  }
  const Cas cas[] = {
      {"sixteen, fifteen kept: the oldest goes", 15, seize, quinze},
      {"fewer than kept",
       15,
       {"Cours_01032007_13h00.arch", "Cours_02032007_13h00.arch"},
       {"Cours_01032007_13h00.arch", "Cours_02032007_13h00.arch"}},
      // By date, not by name: 2008 is newer than the 31st of December 2007.
      {"by the dates of the stamps",
       2,
       {"Cours_31122007_23h59.arch", "Cours_01012008_00h00.arch", "Cours_01012008_00h01.arch",
        "Cours_15062007_12h00.ARCH"},
       {"Cours_01012008_00h00.arch", "Cours_01012008_00h01.arch"}},
      {"none kept", 0, {"Cours_01032007_13h00.arch"}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove_all(DossierArchives());
    for (const std::string& n : c.archives) Creer(DossierArchives() + "/" + n);
    for (const std::string& n : autres) Creer(DossierArchives() + "/" + n);
    std::filesystem::create_directories(DossierArchives() + "/Cours_01011999_10h00.arch");
    *Champs().NombreArchives = c.gardees;
    WA::PurgerArchives("Cours_17032007_13h00.arch");
    std::vector<std::string> attendues = c.restantes;
    attendues.insert(attendues.end(), autres.begin(), autres.end());
    attendues.push_back("Cours_01011999_10h00.arch");
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(Archives(), attendues);
  }
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
}

// --- The suspension of the timers ----------------------------------------------------------

TEST_F(Archivage, TheTimersAreSuspendedNestedAndTakeBackTheirStates) {
  *Champs().ModesArchivage = WA::ArchivageQuotidien;
  WA::ProgrammerSauvegarde();
  WA::ProgrammerArchivage();
  const auto etats = [] {
    return std::string(WA::MinuterieSauvegarde().Enabled() ? "S" : "-") +
           (WA::MinuterieArchivage().Enabled() ? "A" : "-");
  };
  ASSERT_EQ(etats(), "SA");
  // Each step, then the states after it.
  struct Pas {
    char action;  // S suspend, R restore, 0 the save turned off and programmed
    const char* etats;
    std::int32_t niveau;
  } const pas[] = {
      {'S', "--", 1},
      {'S', "--", 2},
      {'R', "--", 1},
      {'R', "SA", 0},
      // A restore without a suspension changes nothing, and the next
      // suspension still suspends.
      {'R', "SA", 0},
      {'S', "--", 1},
      {'R', "SA", 0},
      // Programmed while suspended: the new state at the restore.
      {'S', "--", 1},
      {'0', "--", 1},
      {'R', "-A", 0},
  };
  for (const Pas& p : pas) {
    if (p.action == 'S') WA::SuspendreMinuteries();
    if (p.action == 'R') WA::RetablirMinuteries();
    if (p.action == '0') {
      *Champs().SauvegardeAutomatique = 0;
      WA::ProgrammerSauvegarde();
    }
    EXPECT_EQ(etats(), p.etats) << p.action;
    EXPECT_EQ(WA::NiveauSuspension(), p.niveau) << p.action;
  }
}

TEST_F(Archivage, CreatingABaseSuspendsTheTimersAndProgramsThemForTheNewBase) {
  std::vector<std::int32_t> niveaux;
  WinBase::AjouterEtape(WinBase::TMomentBase::NouvelleBase, 0, "essai", [&](std::int32_t, bool) {
    niveaux.push_back(WA::NiveauSuspension());
    return true;
  });
  *Champs().SauvegardeAutomatique = 0;
  WA::ProgrammerSauvegarde();
  ChoisirFichiers({"Nouvelle.ZEM"});
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  WinBase::RetirerEtape(WinBase::TMomentBase::NouvelleBase, "essai");
  EXPECT_EQ(niveaux, std::vector<std::int32_t>{1});
  EXPECT_EQ(WA::NiveauSuspension(), 0);
  // The new base has the default settings, and its timers run.
  EXPECT_EQ(*Champs().SauvegardeAutomatique, 1);
  EXPECT_TRUE(WA::MinuterieSauvegarde().Enabled());
}

// --- The rescue copy -------------------------------------------------------------------

TEST_F(Archivage, TheRescueCopyFollowsTheChangesOfTheBase) {
  Ouvrir();
  const std::string secours = Fichier("Cours.Tmp");
  EXPECT_EQ(WinOldFichier::CheminSecours(), secours);
  WA::TopSauvegarde();
  EXPECT_FALSE(FluxFichier::Existe(secours));  // nothing changed
  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  WA::MinuterieSauvegarde().Declencher();
  ASSERT_TRUE(FluxFichier::Existe(secours));
  // The base file is untouched, and the base still asks to be saved.
  EXPECT_TRUE(Liste().BaseModifiee(0));
  const Octets copie = LireOctets(secours);
  // Until the next change, the ticks write nothing.
  FluxFichier::Supprimer(secours);
  WA::TopSauvegarde();
  EXPECT_FALSE(FluxFichier::Existe(secours));
  AjouterClasse("4C");
  WinFichier::SignalerBaseModifiee();
  WA::TopSauvegarde();
  EXPECT_TRUE(FluxFichier::Existe(secours));
  // A save clears the change: nothing more to rescue.
  FluxFichier::Supprimer(secours);
  ASSERT_TRUE(WinFichier::EnregistrerBase());
  WA::TopSauvegarde();
  EXPECT_FALSE(FluxFichier::Existe(secours));
  // The rescue copy opens as a base.
  WinFichier::FermerBaseCourante();
  EcrireOctets(secours, copie);
  ASSERT_TRUE(WinFichier::OuvrirBase(secours));
  EXPECT_EQ(ContenuClasses().size(), 3u);  // the default class, 6A, 5B
}

TEST_F(Archivage, ABaseOnARemovableMediumGetsItsRescueCopyInTheProgramsFolder) {
  std::vector<std::string> demandes;
  WinOldFichier::Services.SurSupportAmovible = [&](const std::string& chemin) {
    demandes.push_back(chemin);
    return true;
  };
  Ouvrir();
  EXPECT_EQ(WinOldFichier::CheminSecours(), Fichier("programme/Cours.Tmp"));
  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  WA::TopSauvegarde();
  EXPECT_TRUE(FluxFichier::Existe(Fichier("programme/Cours.Tmp")));
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Cours.Tmp")));
  EXPECT_EQ(demandes.back(), Fichier(""));
}

TEST_F(Archivage, NoRescueCopyOfABaseWithoutAName) {
  ChoisirFichiers({"Sans_Nom.ZEM"});
  ASSERT_TRUE(WinFichier::NouvelleBase(&WinBase::PreparerTables));
  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  WA::TopSauvegarde();
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Sans_Nom.Tmp")));
}

// A tick that comes while a dialog holds a snapshot of the base writes
// nothing: the dialog's Cancel gives the base back as the snapshot left it,
// and the rescue copy never holds what was cancelled.
TEST_F(Archivage, TicksWaitWhileASnapshotIsHeldOrABaseOperationRuns) {
  HorlogeFixe horloge(Le(5, 3, 2007, 9, 0));
  Ouvrir();
  *Champs().ModesArchivage = WA::ArchivageQuotidien;
  WA::ProgrammerArchivage();
  const auto avant = ContenuClasses();
  NetBase::Courante()->PrendreInstantane();
  AjouterClasse("Annulée");
  WinFichier::SignalerBaseModifiee();
  EXPECT_TRUE(WA::OperationEnCours());
  WA::TopSauvegarde();
  WA::TopArchivage();
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Cours.Tmp")));
  EXPECT_TRUE(Archives().empty());
  // The archive of the day is tried again a minute later.
  EXPECT_EQ(WA::MinuterieArchivage().Interval(), WA::DelaiNouvelEssai);
  EXPECT_TRUE(WA::MinuterieArchivage().Enabled());
  NetBase::Courante()->RestaurerInstantane(false);
  EXPECT_EQ(ContenuClasses(), avant);
  EXPECT_FALSE(WA::OperationEnCours());
  // Once it is over, the ticks work: the copy holds nothing cancelled.
  WA::TopSauvegarde();
  WA::TopArchivage();
  ASSERT_TRUE(FluxFichier::Existe(Fichier("Cours.Tmp")));
  EXPECT_EQ(Archives().size(), 1u);
  reponses_.Repondre(mrNo);
  WinFichier::FermerBaseCourante();
  ASSERT_TRUE(WinFichier::OuvrirBase(Fichier("Cours.Tmp")));
  EXPECT_EQ(ContenuClasses(), avant);
}

TEST_F(Archivage, ADailyArchiveThatFailsGivesTheTimersBackAndProgramsTheNextDay) {
  HorlogeFixe horloge(Le(5, 3, 2007, 13, 0));
  Ouvrir();
  *Champs().ModesArchivage = WA::ArchivageQuotidien;
  *Champs().HeureArchivage = 13 * 60;
  WA::ProgrammerArchivage();
  // The question on a missing archive folder fails (a message that cannot be
  // shown): the archive is not written.
  *Champs().DossierArchives = Fichier("absent/Archives");
  const auto precedente = VclDialogue::DefinirProcAfficherMessage(
      [](bool, const std::string&, const std::string&, std::uint8_t, TBoutonsMessage, QWidget*,
         std::int32_t, std::int32_t, std::int32_t, bool) -> std::int32_t {
        throw std::runtime_error("message impossible");
      });
  EXPECT_THROW(WA::TopArchivage(), std::runtime_error);
  VclDialogue::DefinirProcAfficherMessage(precedente);
  EXPECT_EQ(WA::NiveauSuspension(), 0);
  EXPECT_TRUE(WA::MinuterieSauvegarde().Enabled());
  EXPECT_TRUE(WA::MinuterieArchivage().Enabled());
  EXPECT_EQ(WA::MinuterieArchivage().Interval(), 86400000u);
  EXPECT_FALSE(std::filesystem::exists(Fichier("absent")));
}

TEST_F(Archivage, TheOperationsATickWaitFor) {
  Ouvrir();
  ASSERT_FALSE(WA::OperationEnCours());
  for (bool* drapeau : {&NetBases::LectureEnCours, &NetBases::FermetureEnCours,
                        &NetBases::CreationNouvelleBase, &NetBases::LectureAncienFormat}) {
    *drapeau = true;
    EXPECT_TRUE(WA::OperationEnCours());
    *drapeau = false;
  }
  WA::SuspendreMinuteries();
  EXPECT_TRUE(WA::OperationEnCours());
  WA::RetablirMinuteries();
  bool pendant = false;
  Patience::ExecuterEnPatientant("travail", [&] { pendant = WA::OperationEnCours(); });
  EXPECT_TRUE(pendant);
  EXPECT_FALSE(WA::OperationEnCours());
}

TEST_F(Archivage, TheRescueBeforeAStopFollowsTheAutomaticSaveSetting) {
  Ouvrir();
  AjouterClasse("5B");
  WinFichier::SignalerBaseModifiee();
  *Champs().SauvegardeAutomatique = 0;
  WinOldFichier::SauvegarderAvantArret();
  EXPECT_FALSE(FluxFichier::Existe(Fichier("Cours.Tmp")));
  *Champs().SauvegardeAutomatique = 1;
  WinOldFichier::SauvegarderAvantArret();
  EXPECT_TRUE(FluxFichier::Existe(Fichier("Cours.Tmp")));
}

// --- Saving a base opened from an archive ------------------------------------------------

TEST_F(Archivage, SavingAnArchiveIntoTheArchiveFolderAsksFirst) {
  std::filesystem::create_directories(DossierArchives());
  EcrireBase(DossierArchives() + "/Cours_05032007_09h07.arch", {"6A"});
  ASSERT_TRUE(WinFichier::OuvrirBase(DossierArchives() + "/Cours_05032007_09h07.arch"));
  EXPECT_TRUE(WA::ConfirmerEnregistrementDansArchives(Fichier("Ailleurs.ZEM")));
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
  reponses_.Repondre(mrNo).Repondre(mrYes);
  EXPECT_FALSE(WA::ConfirmerEnregistrementDansArchives(DossierArchives() + "/Cours.ZEM"));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Vous allez enregistrer la base Cours.ZEM dans le dossier des archives. "
            "Voulez-vous continuer ?");
  EXPECT_TRUE(WA::ConfirmerEnregistrementDansArchives(DossierArchives() + "/Cours.ZEM"));
  // Through the save dialog: refused, then another name.
  reponses_.Repondre(mrNo);
  ChoisirFichiers({DossierArchives() + "/Cours.ZEM", "Cours.ZEM"});
  std::string nom = NetBases::FichierCourant;
  ASSERT_TRUE(WinFichier::ChoisirNomEnregistrement(nom));
  EXPECT_EQ(nom, Fichier("Cours.ZEM"));
  WinFichier::FermerBaseCourante();
  // A base that is no archive is never asked.
  Ouvrir();
  EXPECT_TRUE(WA::ConfirmerEnregistrementDansArchives(DossierArchives() + "/Cours.ZEM"));
}

}  // namespace
}  // namespace zem::tests

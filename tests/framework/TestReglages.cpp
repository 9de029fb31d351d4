// The settings file, the program's own list, record files and the timer.

#include <gtest/gtest.h>
#include <pwd.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/FichierArticles.h"
#include "framework/Registre.h"
#include "framework/TexteLocale.h"
#include "framework/ZemList.h"
#include "framework/ZemTimer.h"
#include "support/DossierTemporaire.h"

namespace zem {
namespace {

namespace fs = std::filesystem;
using tests::DossierTemporaire;

void VersionZem(TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); }

std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class TFenetreEssai : public IFenetrePlacement {
 public:
  int L = 10, T = 20, W = 800, H = 600;
  bool Maximisee = false;
  int Left() const override { return L; }
  int Top() const override { return T; }
  int Width() const override { return W; }
  int Height() const override { return H; }
  bool EstMaximisee() const override { return Maximisee; }
  void Placer(int l, int t, int w, int h) override {
    L = l, T = t, W = w, H = h;
    Maximisee = false;
  }
  void Maximiser() override { Maximisee = true; }
};

class Reglages : public testing::Test {
 protected:
  void SetUp() override {
    fichier_ = dossier_.chemin() / "config" / "registre.ini";
    Registre::DefinirFichierReglages(FIO::DepuisChemin(fichier_));
    FIO::DefinirDossierProgramme(FIO::DepuisChemin(dossier_.chemin() / "programme"));
    Registre::Initialiser(&VersionZem);
  }
  void TearDown() override {
    Registre::Terminer();
    Registre::DefinirFichierReglages("");
    FIO::DefinirDossierProgramme("");
  }
  void Ecrire(const std::string& cle, const std::string& nom, const std::string& valeur) {
    TRegistre r;
    r.EcrireValeur(cle, nom, valeur);
    ASSERT_FALSE(r.Erreur) << r.TexteErreur;
  }
  std::string Session() const { return Registre::CheminCle() + "Session"; }
  std::vector<std::string> BasesRecentes() {
    std::vector<std::string> r;
    for (int i = 1; i <= 21; ++i) r.push_back(Registre::LireBaseRecente(i));
    while (!r.empty() && r.back().empty()) r.pop_back();
    return r;
  }

  DossierTemporaire dossier_;
  fs::path fichier_;
};

TEST_F(Reglages, FirstStart) {
  EXPECT_EQ(Registre::CheminCle(), "Software\\Corvane\\ZEM\\12.0\\");
  EXPECT_EQ(Registre::NombreBases(), 5);
  EXPECT_EQ(Lire(fichier_), "[Software\\Corvane\\ZEM\\12.0\\Session]\nNombreBasesMemorisees=5\n");
  EXPECT_EQ(Registre::LireBaseRecente(1), "");
  // Without the program's folder of bases, the pattern alone.
  EXPECT_EQ(Registre::FichierParDefaut("zem", "Bases/"), "*.zem");
  fs::create_directories(dossier_.chemin() / "programme" / "Bases");
  EXPECT_EQ(Registre::FichierParDefaut("zem", "Bases/"),
            FIO::DepuisChemin(dossier_.chemin()) + "/programme/Bases/*.zem");
  TFenetreEssai f;
  Registre::RestaurerFenetre(f);
  EXPECT_TRUE(f.Maximisee);
  EXPECT_EQ(f.W, 800);
}

#ifdef ZEM_ASSERTIONS
// Before the program's key path is built, a setting would be written into a
// section that no read finds: the write is refused, and stops the test build.
TEST_F(Reglages, AWriteBeforeTheKeyPathIsBuiltIsRefused) {
  const std::string avant = Lire(fichier_);
  Registre::Finaliser();
  EXPECT_DEATH(Registre::EcrireSession("Base 1", "/b/a.ZEM"), "before Registre::Initialiser");
  EXPECT_DEATH(Registre::MemoriserBaseRecente("/b/a.ZEM"), "before Registre::Initialiser");
  EXPECT_EQ(Lire(fichier_), avant);
}
#endif

TEST_F(Reglages, ValuesAndTheirFailures) {
  TRegistre r;
  std::string v = "avant";
  r.LireValeur("Software\\Autre", "Nom", v);
  EXPECT_TRUE(r.Erreur);
  EXPECT_EQ(r.TexteErreur, "OpenKey failed for path \"Software\\Autre\"");
  EXPECT_EQ(v, "");
  r.LireValeur(Session(), "Absente", v);
  EXPECT_EQ(r.TexteErreur, "Key \"Absente\" not found in path \"" + Session() + "\"");

  // Names and values that the file format must carry unchanged.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Base 1", "/home/prof/Bases/Collège Jean-Moulin.ZEM"},
      {"a=b", "x=y=z"},
      {"[pas une section]", "\\\\serveur\\partage\\"},
      {";pas un commentaire", "ligne 1\nligne 2\r\n"},
      {"#", "  blancs autour  "},
      {"vide", ""},
      {"nul", std::string("a\0b", 3)},
  };
  for (const auto& [nom, valeur] : cas) {
    r.EcrireValeur(Session(), nom, valeur);
    EXPECT_FALSE(r.Erreur) << nom;
  }
  for (const auto& [nom, valeur] : cas) {
    r.LireValeur(Session(), nom, v);
    EXPECT_FALSE(r.Erreur) << nom << ": " << r.TexteErreur;
    EXPECT_EQ(v, valeur) << nom;
  }
  // The file is UTF-8 text.
  EXPECT_NE(Lire(fichier_).find("Coll\xC3\xA8ge"), std::string::npos);
  // Key paths and value names are matched whatever their case, as in a registry.
  r.LireValeur(MajusculesAnsi(Session()), "BASE 1", v);
  EXPECT_EQ(v, "/home/prof/Bases/Collège Jean-Moulin.ZEM");
  r.EcrireValeur(Session(), "BASE 1", "autre");
  r.LireValeur(Session(), "base 1", v);
  EXPECT_EQ(v, "autre");

  // The registry's buffer: 16,382 characters come back, one more does not.
  r.EcrireValeur(Session(), "long", std::string(16382, 'x'));
  r.LireValeur(Session(), "long", v);
  EXPECT_EQ(v.size(), 16382u);
  r.EcrireValeur(Session(), "long", std::string(16383, 'x'));
  r.LireValeur(Session(), "long", v);
  EXPECT_TRUE(r.Erreur);
  EXPECT_EQ(v, "");
}

TEST_F(Reglages, WriteFailuresLeaveTheSettingsAsTheyWere) {
  TRegistre r;
  r.EcrireValeur(Session(), "Base 1", "a.ZEM");
  const std::string avant = Lire(fichier_);
  // The temporary file cannot be made: the value is not written, nothing is lost.
  fs::create_directory(fs::path(fichier_.string() + ".tmp"));
  r.EcrireValeur(Session(), "Base 1", "b.ZEM");
  EXPECT_TRUE(r.Erreur);
  EXPECT_EQ(r.TexteErreur, "RegSetValueEx failed for path \"" + Session() + "\" key \"Base 1\"");
  EXPECT_EQ(Lire(fichier_), avant);
  fs::remove(fs::path(fichier_.string() + ".tmp"));

  // A folder that cannot be made.
  const fs::path bloque = dossier_.chemin() / "fichier";
  std::ofstream(bloque) << "x";
  Registre::DefinirFichierReglages(FIO::DepuisChemin(bloque / "registre.ini"));
  r.EcrireValeur("Software\\X", "n", "v");
  EXPECT_TRUE(r.Erreur);
  EXPECT_EQ(r.TexteErreur, "CreateKey failed for path \"Software\\X\"");
  EXPECT_EQ(Registre::LireSession("Base 1"), "");
}

TEST_F(Reglages, TheFileIsReplacedWholeNeverRewrittenInPlace) {
  Ecrire(Session(), "Base 1", "a.ZEM");
  // A second name of the old file keeps the old text: the new one is another file.
  const fs::path ancien = dossier_.chemin() / "ancien.ini";
  fs::create_hard_link(fichier_, ancien);
  const std::string avant = Lire(fichier_);
  Ecrire(Session(), "Base 1", "b.ZEM");
  EXPECT_EQ(Lire(ancien), avant);
  EXPECT_NE(Lire(fichier_), avant);
  EXPECT_FALSE(fs::exists(fichier_.string() + ".tmp"));
}

TEST_F(Reglages, CrashBetweenWriteAndRename) {
  Ecrire(Session(), "Base 1", "a.ZEM");
  // What a crash leaves there: a whole temporary file never renamed.
  std::ofstream(fichier_.string() + ".tmp")
      << "[Software\\Corvane\\ZEM\\12.0\\Session]\nBase 1=perdu.ZEM\n";
  EXPECT_EQ(Registre::LireBaseRecente(1), "a.ZEM");
  // The next write starts afresh from the settings file.
  Registre::EcrireSession("Autre", "x");
  EXPECT_EQ(Registre::LireBaseRecente(1), "a.ZEM");
  EXPECT_EQ(Registre::LireSession("Autre"), "x");
  EXPECT_FALSE(fs::exists(fichier_.string() + ".tmp"));
}

TEST_F(Reglages, AProcessKilledWhileWritingLeavesWholeSettings) {
  // A writer process is killed at various moments after its first write; the
  // file must always read back whole, with the two values of one write
  // together.
  int verifies = 0;
  for (int essai = 0; essai < 8; ++essai) {
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      close(tube[0]);
      TRegistre r;
      for (int i = 0;; ++i) {
        const std::string n = std::to_string(i);
        r.EcrireValeurs("Software\\Essai", {{"A", n}, {"B", n + n}});
        if (i == 0) {
          const char un = 1;
          if (write(tube[1], &un, 1) != 1) _exit(1);
          close(tube[1]);
        }
      }
    }
    close(tube[1]);
    char lu = 0;
    const bool ecrit = read(tube[0], &lu, 1) == 1;
    close(tube[0]);
    usleep(static_cast<useconds_t>(essai * 1500));
    kill(enfant, SIGKILL);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    ASSERT_TRUE(ecrit) << "the writer stopped before its first write";
    TRegistre r;
    std::string a, b;
    r.LireValeur("Software\\Essai", "A", a);
    EXPECT_FALSE(r.Erreur) << r.TexteErreur;
    r.LireValeur("Software\\Essai", "B", b);
    EXPECT_FALSE(r.Erreur) << r.TexteErreur;
    EXPECT_EQ(b, a + a);
    ++verifies;
  }
  EXPECT_EQ(verifies, 8);
}

// Each read finds the file as it is now, even one rewritten behind the
// program's back with the same size and the same times (a rewrite within the
// file system's time step), and a read of another file finds that file.
TEST_F(Reglages, AReadFindsTheFileAsItIsNow) {
  Ecrire(Session(), "Base 1", "a.ZEM");
  EXPECT_EQ(Registre::LireBaseRecente(1), "a.ZEM");
  struct stat avant {};
  ASSERT_EQ(stat(fichier_.c_str(), &avant), 0);
  std::string texte = Lire(fichier_);
  texte.replace(texte.find("a.ZEM"), 5, "b.ZEM");
  std::ofstream(fichier_, std::ios::binary | std::ios::trunc) << texte;
  const timespec temps[2] = {avant.st_atim, avant.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, fichier_.c_str(), temps, 0), 0);
  struct stat apres {};
  ASSERT_EQ(stat(fichier_.c_str(), &apres), 0);
  ASSERT_EQ(apres.st_size, avant.st_size);
  EXPECT_EQ(Registre::LireBaseRecente(1), "b.ZEM");
  // A write keeps what the other writer wrote.
  Registre::EcrireSession("Autre", "x");
  EXPECT_EQ(Registre::LireBaseRecente(1), "b.ZEM");

  // Another file, then the first one again.
  const fs::path autre = dossier_.chemin() / "autre.ini";
  std::ofstream(autre, std::ios::binary) << "[" << Session() << "]\nBase 1=c.ZEM\n";
  Registre::DefinirFichierReglages(FIO::DepuisChemin(autre));
  EXPECT_EQ(Registre::LireBaseRecente(1), "c.ZEM");
  Registre::DefinirFichierReglages(FIO::DepuisChemin(fichier_));
  EXPECT_EQ(Registre::LireBaseRecente(1), "b.ZEM");
  // The file gone, nothing is read.
  fs::remove(fichier_);
  EXPECT_EQ(Registre::LireBaseRecente(1), "");
}

TEST_F(Reglages, HandEditedFiles) {
  fs::create_directories(fichier_.parent_path());
  std::ofstream(fichier_, std::ios::binary) << "\xEF\xBB\xBF; r\xC3\xA9glages\r\n"
                                            << "orpheline=1\r\n"
                                            << "\r\n"
                                            << "[software\\corvane\\zem\\12.0\\session]\r\n"
                                            << "Base 1=/b/\xC3\xA9t\xC3\xA9.ZEM\r\n"
                                            << "ligne sans egal\r\n"
                                            << "[Software\\Corvane\\ZEM\\12.0\\Session]\r\n"
                                            << "Base 2=/b/deux.ZEM\r\n";
  EXPECT_EQ(Registre::LireBaseRecente(1), "/b/été.ZEM");
  EXPECT_EQ(Registre::LireBaseRecente(2), "/b/deux.ZEM");
  Registre::EcrireSession("Base 3", "/b/trois.ZEM");
  EXPECT_EQ(Registre::LireBaseRecente(1), "/b/été.ZEM");
  EXPECT_EQ(Registre::LireBaseRecente(3), "/b/trois.ZEM");
}

TEST_F(Reglages, RecentBases) {
  const auto remplir = [&](const std::vector<std::string>& noms) {
    std::vector<std::pair<std::string, std::string>> v;
    for (std::size_t i = 0; i < 21; ++i)
      v.emplace_back("Base " + std::to_string(i + 1), i < noms.size() ? noms[i] : "");
    TRegistre r;
    r.EcrireValeurs(Session(), v);
    ASSERT_FALSE(r.Erreur);
  };
  // Empty list.
  Registre::MemoriserBaseRecente("/b/a.ZEM");
  EXPECT_EQ(BasesRecentes(), (std::vector<std::string>{"/b/a.ZEM"}));

  // Already third, in other letter case: it moves up, entries 4 on are untouched.
  remplir({"/b/1.ZEM", "/b/2.ZEM", "/b/Trois.ZEM", "/b/4.ZEM", "/b/5.ZEM"});
  Registre::MemoriserBaseRecente("/B/TROIS.zem");
  EXPECT_EQ(BasesRecentes(), (std::vector<std::string>{"/B/TROIS.zem", "/b/1.ZEM", "/b/2.ZEM",
                                                       "/b/4.ZEM", "/b/5.ZEM"}));

  // Already first: nothing else moves.
  Registre::MemoriserBaseRecente("/B/TROIS.zem");
  EXPECT_EQ(BasesRecentes().size(), 5u);
  EXPECT_EQ(Registre::LireBaseRecente(2), "/b/1.ZEM");

  // An empty entry stops the shift: what lies beyond it stays.
  remplir({"/b/1.ZEM", "", "/b/3.ZEM"});
  Registre::MemoriserBaseRecente("/b/n.ZEM");
  EXPECT_EQ(BasesRecentes(), (std::vector<std::string>{"/b/n.ZEM", "/b/1.ZEM", "/b/3.ZEM"}));

  // Twenty names, none of them the file: the old twentieth is lost.
  std::vector<std::string> vingt;
  for (int i = 1; i <= 20; ++i) vingt.push_back("/b/" + std::to_string(i) + ".ZEM");
  remplir(vingt);
  Registre::MemoriserBaseRecente("/b/neuve.ZEM");
  std::vector<std::string> attendu = {"/b/neuve.ZEM"};
  attendu.insert(attendu.end(), vingt.begin(), vingt.end() - 1);
  EXPECT_EQ(BasesRecentes(), attendu);

  // Replaced by a shorter list: the entries after it are emptied up to the
  // first that was empty; what lies beyond that one stays.
  remplir({"/b/1.ZEM", "/b/2.ZEM", "/b/3.ZEM", "", "/b/5.ZEM"});
  Registre::RemplacerBasesRecentes({"/b/3.ZEM"});
  EXPECT_EQ(Registre::LireBaseRecente(1), "/b/3.ZEM");
  EXPECT_EQ(Registre::LireBaseRecente(2), "");
  EXPECT_EQ(Registre::LireBaseRecente(3), "");
  EXPECT_EQ(Registre::LireBaseRecente(5), "/b/5.ZEM");
  // More than twenty: the first twenty are kept.
  std::vector<std::string> vingtEtUne = vingt;
  vingtEtUne.push_back("/b/21.ZEM");
  Registre::RemplacerBasesRecentes(vingtEtUne);
  EXPECT_EQ(BasesRecentes(), vingt);
}

TEST_F(Reglages, ArchiveFolders) {
  EXPECT_TRUE(Registre::DossiersArchivage().empty());
  Registre::AjouterDossierArchivage("/a/ARCHIVES");
  Registre::AjouterDossierArchivage("/b/Archives");
  Registre::AjouterDossierArchivage("/A/archives");  // already there, in another case
  EXPECT_EQ(Registre::DossiersArchivage(),
            (std::vector<std::string>{"/a/ARCHIVES", "/b/Archives"}));
  EXPECT_EQ(Registre::LireSession("NombreDossiersArchivage"), "2");
  // Fifty at most: a folder beyond is not kept.
  for (int i = 3; i <= 50; ++i) Registre::AjouterDossierArchivage("/d/" + std::to_string(i));
  Registre::AjouterDossierArchivage("/d/51");
  const auto dossiers = Registre::DossiersArchivage();
  ASSERT_EQ(dossiers.size(), 50u);
  EXPECT_EQ(dossiers.back(), "/d/50");
}

TEST_F(Reglages, DefaultFileOfTheOpenDialog) {
  const std::string bases = FIO::DepuisChemin(dossier_.chemin()) + "/bases";
  fs::create_directories(dossier_.chemin() / "bases");
  std::ofstream(dossier_.chemin() / "bases" / "a.ZEM") << "x";
  Registre::MemoriserBaseRecente(bases + "/a.ZEM");
  EXPECT_EQ(Registre::FichierParDefaut(".zem", ""), bases + "/a.ZEM");  // same extension, any case
  EXPECT_EQ(Registre::FichierParDefaut("Smp", ""),
            bases + "/a.ZEM");  // another, but the file exists
  Registre::MemoriserBaseRecente(bases + "/disparue.ZEM");
  EXPECT_EQ(Registre::FichierParDefaut("Smp", ""), bases + "/*.Smp");
  Registre::MemoriserBaseRecente("/nulle/part/b.ZEM");
  EXPECT_EQ(Registre::FichierParDefaut("Smp", ""), "*.Smp");
}

TEST_F(Reglages, NumberOfRecentBases) {
  const std::vector<std::pair<const char*, int>> cas = {
      {"12", 12}, {"0", 0}, {"20", 20}, {"21", 5}, {"-1", 5}, {"douze", 5}, {"7x", 5}};
  for (const auto& [texte, attendu] : cas) {
    Registre::FixerNombreBases(9);
    Registre::EcrireSession("NombreBasesMemorisees", texte);
    EXPECT_NO_THROW(Registre::LireNombreBases());
    EXPECT_EQ(Registre::NombreBases(), attendu) << texte;
    EXPECT_EQ(Registre::LireSession("NombreBasesMemorisees"),
              texte);  // a bad value is not rewritten
  }
  Registre::FixerNombreBases(8);
  Registre::EcrireNombreBases();
  EXPECT_EQ(Registre::LireSession("NombreBasesMemorisees"), "8");
}

TEST_F(Reglages, ProgramOptionFlags) {
  const std::string options = Registre::CheminCle() + "Options";
  EXPECT_FALSE(Registre::OptionProgramme("Absente"));
  // Only "1" sets a flag; the stored texts are read at the next start.
  const std::vector<std::pair<const char*, bool>> cas = {
      {"1", true}, {"0", false}, {"", false}, {"oui", false}, {"11", false}, {" 1", false}};
  for (const auto& [texte, attendu] : cas) {
    Ecrire(options, "Essai", texte);
    Registre::Initialiser(&VersionZem);
    EXPECT_EQ(Registre::OptionProgramme("Essai"), attendu) << '"' << texte << '"';
  }
  // Set: kept at once in the file, and read back after a restart.
  Registre::FixerOptionProgramme(Registre::OptionAffichagePoles, true);
  EXPECT_NE(Lire(fichier_).find("[Software\\Corvane\\ZEM\\12.0\\Options]"), std::string::npos);
  EXPECT_NE(Lire(fichier_).find("AffichagePolesDisciplinaires=1"), std::string::npos);
  Registre::Terminer();
  Registre::Initialiser(&VersionZem);
  EXPECT_TRUE(Registre::OptionProgramme(Registre::OptionAffichagePoles));
  // A flag read is kept: the file changed behind the program is read at its next start.
  Ecrire(options, std::string(Registre::OptionAffichagePoles), "0");
  EXPECT_TRUE(Registre::OptionProgramme(Registre::OptionAffichagePoles));
  Registre::FixerOptionProgramme(Registre::OptionAffichagePoles, false);
  EXPECT_FALSE(Registre::OptionProgramme(Registre::OptionAffichagePoles));
  Registre::Initialiser(&VersionZem);
  EXPECT_FALSE(Registre::OptionProgramme(Registre::OptionAffichagePoles));
}

TEST_F(Reglages, MainWindowPlacement) {
  TFenetreEssai f;
  f.L = 100, f.T = 50, f.W = 1024, f.H = 720;
  Registre::SauverFenetre(f);
  TFenetreEssai g;
  Registre::RestaurerFenetre(g);
  EXPECT_FALSE(g.Maximisee);
  EXPECT_EQ(std::vector<int>({g.L, g.T, g.W, g.H}), std::vector<int>({100, 50, 1024, 720}));

  // A maximized window keeps its last normal bounds.
  f.Maximisee = true;
  f.W = 5000;
  Registre::SauverFenetre(f);
  TFenetreEssai h;
  Registre::RestaurerFenetre(h);
  EXPECT_TRUE(h.Maximisee);
  EXPECT_EQ(h.W, 1024);

  // A damaged bound keeps the window's own.
  Ecrire(Registre::CheminCle() + "Main Window", "Width", "large");
  Ecrire(Registre::CheminCle() + "Main Window", "FullSize", "0");
  TFenetreEssai k;
  EXPECT_NO_THROW(Registre::RestaurerFenetre(k));
  EXPECT_EQ(k.W, 800);
  EXPECT_EQ(k.L, 100);
  EXPECT_FALSE(k.Maximisee);
}

// Sets an environment variable (or removes it, for null) for the life of
// the object, then puts back what was there.
class TVariableEnvironnement {
 public:
  TVariableEnvironnement(const char* nom, const char* valeur) : nom_(nom) {
    if (const char* avant = std::getenv(nom)) avant_ = avant;
    valeur ? setenv(nom, valeur, 1) : unsetenv(nom);
  }
  ~TVariableEnvironnement() { avant_ ? setenv(nom_, avant_->c_str(), 1) : unsetenv(nom_); }
  TVariableEnvironnement(const TVariableEnvironnement&) = delete;
  TVariableEnvironnement& operator=(const TVariableEnvironnement&) = delete;

 private:
  const char* nom_;
  std::optional<std::string> avant_;
};

TEST(DossierDesReglages, WithoutHomeTheHomeOfThePasswordDatabase) {
  const struct passwd* entree = getpwuid(getuid());
  const std::string personnel =
      entree && entree->pw_dir && entree->pw_dir[0] == '/' ? entree->pw_dir : "";
  Registre::DefinirFichierReglages("");
  TVariableEnvironnement xdg("XDG_CONFIG_HOME", nullptr);
  TVariableEnvironnement donnees("XDG_DATA_HOME", nullptr);
  struct Cas {
    const char* home;
    std::string attendu;
  } cas[] = {
      {"/home/prof", "/home/prof/.config/corvane/registre.ini"},
      // No HOME, or one that is no absolute path, would have put the settings
      // into whatever folder the program was started from.
      {nullptr, personnel.empty() ? "" : personnel + "/.config/corvane/registre.ini"},
      {"", personnel.empty() ? "" : personnel + "/.config/corvane/registre.ini"},
      {".", personnel.empty() ? "" : personnel + "/.config/corvane/registre.ini"},
  };
  for (const Cas& c : cas) {
    TVariableEnvironnement home("HOME", c.home);
    EXPECT_EQ(Registre::FichierReglages(), c.attendu) << (c.home ? c.home : "(none)");
  }
  {
    TVariableEnvironnement home("HOME", nullptr);
    EXPECT_EQ(FIO::DossierProgramme(),
              personnel.empty() ? "corvane/" : personnel + "/.local/share/corvane/");
  }
  // XDG_CONFIG_HOME wins when it is an absolute path, and only then.
  TVariableEnvironnement home("HOME", "/home/prof");
  {
    TVariableEnvironnement x("XDG_CONFIG_HOME", "/srv/conf");
    EXPECT_EQ(Registre::FichierReglages(), "/srv/conf/corvane/registre.ini");
  }
  {
    TVariableEnvironnement x("XDG_CONFIG_HOME", "conf");
    EXPECT_EQ(Registre::FichierReglages(), "/home/prof/.config/corvane/registre.ini");
  }
}

TEST(ZemList, NumberedFromOne) {
  TZemList l;
  int a = 1, b = 2, c = 3;
  EXPECT_EQ(l.Ajouter(&a), 1);
  EXPECT_EQ(l.Ajouter(&b), 2);
  EXPECT_EQ(l.Ajouter(&c), 3);
  EXPECT_EQ(l.Element(1), &a);
  EXPECT_EQ(l.Chercher(&c), 3);
  EXPECT_EQ(l.Chercher(&l), -1);
  l.Supprimer(1);
  EXPECT_EQ(l.Element(1), &b);
  EXPECT_EQ(l.Nombre(), 2);
  for (std::int32_t n : {0, 3, -1}) {
    try {
      l.Element(n);
      FAIL() << n;
    } catch (const EListError& e) {
      EXPECT_EQ(std::string(e.what()), "Indice de liste hors limites (" + std::to_string(n) + ")");
    }
    EXPECT_THROW(l.Supprimer(n), EListError);
  }
}

TEST(ZemList, GrowthCompactionAndLimits) {
  TZemList l;
  std::vector<std::int32_t> capacites;
  for (int i = 0; i < 100; ++i) {
    l.Ajouter(nullptr);
    if (capacites.empty() || capacites.back() != l.Capacite()) capacites.push_back(l.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<std::int32_t>{4, 8, 12, 28, 44, 60, 76, 95, 118}));

  int x = 0, y = 0;
  l.FixerNombre(5);
  l.FixerNombre(7);
  EXPECT_EQ(l.Element(7), nullptr);
  l.FixerCapacite(7);
  EXPECT_EQ(l.Capacite(), 7);
  l.FixerNombre(0);
  l.Ajouter(nullptr);
  l.Ajouter(&x);
  l.Ajouter(nullptr);
  l.Ajouter(nullptr);
  l.Ajouter(&y);
  l.Compacter();
  EXPECT_EQ(l.Nombre(), 2);
  EXPECT_EQ(l.Element(1), &x);
  EXPECT_EQ(l.Element(2), &y);

  try {
    l.FixerCapacite(1);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Capacité de liste hors limites (1)");
  }
  EXPECT_THROW(l.FixerCapacite(TZemList::TailleMaximale + 1), EListError);
  try {
    l.FixerNombre(-1);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Compte de liste hors limites (-1)");
  }
  l.Vider();
  EXPECT_EQ(l.Nombre(), 0);
  EXPECT_EQ(l.Capacite(), 0);
}

TEST(FichierArticles, RecordsUntilTheEnd) {
  DossierTemporaire d;
  const std::string nom = d.fichier("articles.dat");
  TFichierArticles f;
  EXPECT_FALSE(FichierArticles::Ouvrir(nom, std::ios::in, 4, f));
  EXPECT_EQ(FichierArticles::ErreurES, 1);
  ASSERT_TRUE(FichierArticles::Creer(nom, std::ios::in | std::ios::out, 4, f));
  EXPECT_EQ(FichierArticles::ErreurES, 0);
  f.Flux->write("abcdefgh", 8);
  f.Flux->seekg(0);
  char article[4];
  EXPECT_TRUE(FichierArticles::Lire(f, article));
  EXPECT_EQ(std::string(article, 4), "abcd");
  EXPECT_TRUE(FichierArticles::Lire(f, article));
  EXPECT_FALSE(FichierArticles::FinAtteinte);
  EXPECT_FALSE(FichierArticles::Lire(f, article));
  EXPECT_TRUE(FichierArticles::FinAtteinte);
  FichierArticles::Fermer(f);
  EXPECT_EQ(f.Flux, nullptr);

  // A last record cut short is an error, not a record.
  std::ofstream(nom, std::ios::binary | std::ios::app) << "ij";
  ASSERT_TRUE(FichierArticles::Ouvrir(nom, std::ios::in, 4, f));
  EXPECT_TRUE(FichierArticles::Lire(f, article));
  EXPECT_TRUE(FichierArticles::Lire(f, article));
  std::memcpy(article, "zzzz", 4);
  EXPECT_THROW(FichierArticles::Lire(f, article), EReadError);
  EXPECT_EQ(std::string(article, 4), "zzzz");
  FichierArticles::Fermer(f);
  EXPECT_FALSE(FichierArticles::Creer(d.fichier("absent/x.dat"), std::ios::out, 4, f));
  EXPECT_EQ(FichierArticles::ErreurES, 1);
}

class TTimerEssai : public TZemTimer {
 public:
  int Reprogrammations = 0;

 protected:
  void Reprogrammer() override { ++Reprogrammations; }
};

TEST(ZemTimer, EventAndFactory) {
  auto t = TZemTimer::Create();
  EXPECT_TRUE(t->Enabled());
  EXPECT_EQ(t->Interval(), 1000u);
  int appels = 0;
  t->Declencher();  // no event: nothing
  t->OnTimer = [&](TZemTimer&) { ++appels; };
  t->Declencher();
  t->SetEnabled(false);
  t->Declencher();
  t->SetEnabled(true);
  t->SetInterval(0);
  t->Declencher();
  EXPECT_EQ(appels, 1);

  const auto precedente = TZemTimer::DefinirFabrique(
      []() -> std::unique_ptr<TZemTimer> { return std::make_unique<TTimerEssai>(); });
  auto u = TZemTimer::Create();
  auto* essai = dynamic_cast<TTimerEssai*>(u.get());
  ASSERT_NE(essai, nullptr);
  u->SetInterval(500);
  u->SetInterval(500);
  u->SetEnabled(false);
  EXPECT_EQ(essai->Reprogrammations, 2);
  TZemTimer::DefinirFabrique(precedente);
}

}  // namespace
}  // namespace zem

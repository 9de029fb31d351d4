// The program's start-up and its event loop: the main window standing, its
// placement kept and brought onto the screens, the refusals of a small
// screen, of a command line not understood and of a second instance, the
// base of the command line and why it cannot be opened, settings that cannot
// be written, the stop asked by the system, exceptions caught at every turn,
// idle tasks and the purge pool, timers.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/ApplicationQt.h"
#include "app/EcranPri.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/Zem32.h"
#include "app/Zem32Principal.h"
#include "framework/Registre.h"
#include "framework/ZemTimer.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeMessageSkinne.h"

namespace zem {
namespace {

class DemarrageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Registre::DefinirFichierReglages(dossier_.fichier("registre.ini"));
    Noyau::DefinirDossierVerrous(dossier_.chemin().string());
    precedente_ = VclDialogue::DefinirProcAfficherMessage({});
  }
  void TearDown() override {
    // A base a test left open is closed while its folder is still there.
    if (MultiFichier::FichiersZEM().BaseChargee(0)) WinFichier::FermerLaBase();
    Zem32::Arreter();
    Noyau::LibererInstances();
    Noyau::DefinirDossierVerrous("");
    Registre::DefinirFichierReglages("");
    VclDialogue::DefinirProcAfficherMessage(std::move(precedente_));
    VclDialogue::DefinirProcAfficherMessageTemporise({});
  }
  // One screen of l x h units at that scaling.
  static Zem32::TOptionsDemarrage Ecran(int l, int h, double echelle = 1) {
    Zem32::TOptionsDemarrage o;
    o.Ecran = [l, h, echelle] { return Zem32::TEcran{QSize(l, h), echelle, {QRect(0, 0, l, h)}}; };
    return o;
  }
  // Answers the next message shown (the wait window of the start-up is left
  // alone); its text goes into `texte`.
  static void RepondreMessage(std::string& texte, int essais = 50) {
    tests::SurFenetreModale([&texte, essais](QWidget* w) {
      if (auto* f = qobject_cast<TXeFicheMessage*>(w)) {
        texte = DepuisQString(f->LabelTexte->text());
      } else if (w->objectName() == QStringLiteral("MessageEcranTropPetit")) {
        texte = DepuisQString(w->findChild<QLabel*>(QStringLiteral("LabelTexte"))->text());
      } else {
        if (essais > 0) RepondreMessage(texte, essais - 1);
        return;
      }
      tests::Touche(w, Qt::Key_Return);
    });
  }
  // Starts and answers the one message the start-up shows; its text.
  static std::string DemarrerAvecMessage(const Zem32::TOptionsDemarrage& o,
                                         Zem32::TResultatDemarrage attendu,
                                         const std::vector<std::string>& arguments = {}) {
    std::string texte;
    RepondreMessage(texte);
    EXPECT_EQ(Zem32::Demarrer(arguments, o), attendu);
    return texte;
  }
  // A current base of no table in the test's folder.
  std::string CreerBase(const std::string& nom) {
    const std::string base = dossier_.fichier(nom);
    Zem32::LireVersionProgramme(Version::VersionProgramme);
    WinBase::CreerNetBase();
    // Not archived by the program that opens it: a new base archives itself
    // at its first opening after its daily time, which the tests would meet
    // or not by the hour they run at.
    *WinArchivageEtSauvegarde::Champs().ArchivageAutomatique = 0;
    EXPECT_TRUE(NetBase::Courante()->Enregistrer(base, true));
    return base;
  }
  std::string Reglages() const {
    std::ifstream f(dossier_.chemin() / "registre.ini");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  tests::DossierTemporaire dossier_;

 private:
  VclDialogue::TProcAfficherMessage precedente_;
};

TEST_F(DemarrageTest, MainWindowStandsAndKeepsItsPlacement) {
  // A base (of no table) of this version to name on the command line.
  const std::string base = CreerBase("Lycee.ZEM");
  ASSERT_EQ(Zem32::Demarrer({"/V", base}, Ecran(1280, 800)), Zem32::TResultatDemarrage::Demarre);
  TEcranPrincipal* e = EcranPri::EcranPrincipal();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->Caption(), "ZEM - " + base);  // the base of the command line, opened
  EXPECT_NE(e->ZoneAffichage(), nullptr);
  EXPECT_EQ(e->ZoneAffichage()->objectName(), QStringLiteral("ZoneAffichage"));
  EXPECT_TRUE(e->windowState() & Qt::WindowMaximized);  // a first start
  // Restored, or where nothing maximizes it, it covers the whole screen.
  EXPECT_EQ(e->normalGeometry(), QRect(0, 0, 1280, 800));
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);   // the wait window is gone
  EXPECT_EQ(VclDialogue::PrefixeTitre(), "ZEM");
  // The base of the command line is open, once the main window stands.
  EXPECT_EQ(TApplicationZem::Instance()->BaseLigneCommande(), base);
  EXPECT_TRUE(TApplicationZem::Instance()->OptionV());
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_EQ(NetBases::FichierCourant, base);
  EXPECT_EQ(WinFichier::LirePosteVerrou(base), WinFichier::NomDuPoste());
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));

  e->setWindowState(Qt::WindowNoState);
  e->setGeometry(40, 50, 1000, 700);
  EXPECT_TRUE(e->close());
  EXPECT_TRUE(TApplicationZem::Instance()->Termine());
  Zem32::Arreter();
  EXPECT_EQ(EcranPri::EcranPrincipal(), nullptr);
  Noyau::LibererInstances();

  ASSERT_EQ(Zem32::Demarrer({}, Ecran(1280, 800)), Zem32::TResultatDemarrage::Demarre);
  e = EcranPri::EcranPrincipal();
  EXPECT_FALSE(e->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(e->geometry(), QRect(40, 50, 1000, 700));
}

TEST_F(DemarrageTest, SmallScreenIsRefused) {
  struct Cas {
    int l, h;
    double echelle;
    std::vector<const char*> attendus;
  } cas[] = {
      {1024, 719, 1, {"au moins 1024 x 720 pixels", "(écran actuel : 1024 x 719)"}},
      // A 1280 x 1024 screen scaled to 200 %: what the user knows of it is
      // its own pixels, which are enough; the scaling is what is too large.
      {640, 512, 2, {"1024 x 720", "640 x 512", "200 %", "1280 x 1024", "mise à l'échelle"}},
      {683, 384, 1.5, {"683 x 384", "150 %", "1025 x 576"}},
  };
  for (const Cas& c : cas) {
    const std::string texte =
        DemarrerAvecMessage(Ecran(c.l, c.h, c.echelle), Zem32::TResultatDemarrage::EcranTropPetit);
    for (const char* a : c.attendus) EXPECT_NE(texte.find(a), std::string::npos) << texte;
    EXPECT_EQ(EcranPri::EcranPrincipal(), nullptr);
  }
}

TEST_F(DemarrageTest, SmallScreenRefusalFitsTheScreen) {
  // The program's message box is laid out for 1024 x 720 and up; the refusal
  // of a smaller screen comes in a window no wider than the screen it is on.
  QRect cadre, zone;
  tests::SurFenetreModale([&](QWidget* w) {
    cadre = w->frameGeometry();
    zone = w->screen()->availableGeometry();
    tests::Touche(w, Qt::Key_Return);
  });
  EXPECT_EQ(Zem32::Demarrer({}, Ecran(400, 300, 2)), Zem32::TResultatDemarrage::EcranTropPetit);
  ASSERT_TRUE(cadre.isValid());
  EXPECT_LE(cadre.width(), zone.width());
  EXPECT_LE(cadre.height(), zone.height());
}

TEST_F(DemarrageTest, CommandLineNotUnderstoodIsRefused) {
  struct Cas {
    std::vector<std::string> arguments;
    std::vector<const char*> attendus;
  } cas[] = {
      {{"--help"}, {"ne comprend pas « --help »", "/V"}},
      {{"/X"}, {"« /X »"}},
      {{"a.ZEM", "b.ZEM", "-v"}, {"« b.ZEM », « -v »", "une seule base"}},
  };
  for (const Cas& c : cas) {
    const std::string texte = DemarrerAvecMessage(
        Ecran(1280, 800), Zem32::TResultatDemarrage::LigneCommandeIncomprise, c.arguments);
    for (const char* a : c.attendus) EXPECT_NE(texte.find(a), std::string::npos) << texte;
    EXPECT_EQ(EcranPri::EcranPrincipal(), nullptr);
  }
  // Nothing was opened for the file name that came first.
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
}

// The current folder for the life of the object.
class TDossierCourant {
 public:
  explicit TDossierCourant(const std::filesystem::path& p)
      : avant_(std::filesystem::current_path()) {
    std::filesystem::current_path(p);
  }
  ~TDossierCourant() { std::filesystem::current_path(avant_); }
  TDossierCourant(const TDossierCourant&) = delete;
  TDossierCourant& operator=(const TDossierCourant&) = delete;

 private:
  std::filesystem::path avant_;
};

TEST_F(DemarrageTest, BaseOfTheCommandLineFromTheCurrentFolder) {
  const std::string base = CreerBase("Lycee.ZEM");
  TDossierCourant ici(dossier_.chemin());
  ASSERT_EQ(Zem32::Demarrer({"./Lycee.ZEM"}, Ecran(1280, 800)), Zem32::TResultatDemarrage::Demarre);
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_EQ(NetBases::FichierCourant, base);  // absolute, without "./"
  ASSERT_TRUE(WinFichier::FermerBaseCourante());
}

TEST_F(DemarrageTest, BaseOfTheCommandLineThatCannotBeOpenedIsExplained) {
  namespace fs = std::filesystem;
  const fs::path racine = dossier_.chemin();
  fs::create_directory(racine / "Dossier.ZEM");
  // A folder whose name Windows-1252 cannot write, holding a real base.
  const fs::path lodz = racine / fs::path(u8"\u0141\u00f3d\u017a");
  fs::create_directory(lodz);
  fs::copy_file(CreerBase("Lycee.ZEM"), lodz / "Base.ZEM");
  const std::string dossier = racine.string();
  struct Cas {
    std::string argument;  // UTF-8, as the system gives it
    std::vector<std::string> attendus;
  } cas[] = {
      {dossier + "/Dossier.ZEM", {"« " + dossier + "/Dossier.ZEM » est un dossier", "(.ZEM)"}},
      {dossier + "/Dossier.ZEM/", {"est un dossier"}},
      {(lodz / "Base.ZEM").string(), {"/?ód?/Base.ZEM", "contient des caractères"}},
      {dossier + "/Absente.ZEM", {"La base « " + dossier + "/Absente.ZEM » n'existe pas."}},
  };
  for (const Cas& c : cas) {
    std::string texte;
    RepondreMessage(texte);
    ASSERT_EQ(Zem32::Demarrer({c.argument}, Ecran(1280, 800)), Zem32::TResultatDemarrage::Demarre);
    for (const std::string& a : c.attendus) EXPECT_NE(texte.find(a), std::string::npos) << texte;
    // The main window stands, without a base.
    EXPECT_TRUE(EcranPri::EcranPrincipal()->isVisible());
    EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
    Zem32::Arreter();
    Noyau::LibererInstances();
  }
}

TEST_F(DemarrageTest, SettingsThatCannotBeWrittenAreReported) {
  // The settings' folder would be under a file.
  const std::string bloque = dossier_.fichier("fichier");
  std::ofstream(bloque) << "x";
  Registre::DefinirFichierReglages(bloque + "/corvane/registre.ini");
  const std::string texte =
      DemarrerAvecMessage(Ecran(1280, 800), Zem32::TResultatDemarrage::Demarre);
  EXPECT_NE(
      texte.find("ne peuvent pas être enregistrés dans « " + bloque + "/corvane/registre.ini »"),
      std::string::npos)
      << texte;
  EXPECT_TRUE(EcranPri::EcranPrincipal()->isVisible());  // the program goes on
}

TEST_F(DemarrageTest, PlacementFromALargerScreenIsBroughtBack) {
  // Saved on a second screen right of a 1920 x 1080 one, which is gone.
  TRegistre r;
  Registre::Initialiser(&Zem32::LireVersionProgramme);
  const std::string cle = Registre::CheminCle() + "Main Window";
  r.EcrireValeurs(
      cle,
      {{"Left", "2500"}, {"Top", "1500"}, {"Width", "1000"}, {"Height", "700"}, {"FullSize", "0"}});
  ASSERT_FALSE(r.Erreur);
  ASSERT_EQ(Zem32::Demarrer({}, Ecran(1920, 1080)), Zem32::TResultatDemarrage::Demarre);
  EXPECT_EQ(EcranPri::EcranPrincipal()->geometry(), QRect(920, 380, 1000, 700));
}

TEST(PlacementSurEcrans, BoundsAreBroughtOntoTheAvailableAreas) {
  // Two screens side by side, the left one with a panel of 30 at the top.
  const std::vector<QRect> deux = {QRect(0, 30, 1920, 1050), QRect(1920, 0, 1280, 1024)};
  const std::vector<QRect> un = {QRect(0, 0, 1920, 1080)};
  struct Cas {
    const char* quoi;
    QRect bornes;
    std::vector<QRect> zones;
    QRect attendu;
  } cas[] = {
      {"wholly on one screen", QRect(100, 100, 800, 600), un, QRect(100, 100, 800, 600)},
      {"across both screens", QRect(1500, 100, 1000, 700), deux, QRect(1500, 100, 1000, 700)},
      {"beyond every screen", QRect(2500, 1500, 1000, 700), un, QRect(920, 380, 1000, 700)},
      {"far left and above", QRect(-5000, -5000, 800, 600), un, QRect(0, 0, 800, 600)},
      {"larger than the screen", QRect(-10, -10, 3000, 2000), un, QRect(0, 0, 1920, 1080)},
      {"partly off the right screen", QRect(2900, 500, 800, 600), deux, QRect(2400, 424, 800, 600)},
      {"under the left screen's panel", QRect(100, 0, 800, 600), deux, QRect(100, 30, 800, 600)},
      // Overlapping none: the first screen (the primary one) takes it.
      {"beyond the right screen", QRect(3300, 100, 800, 600), deux, QRect(1120, 100, 800, 600)},
      {"no size", QRect(100, 100, 0, 0), un, QRect(0, 0, 1920, 1080)},
      {"no screen known", QRect(2500, 1500, 1000, 700), {}, QRect(2500, 1500, 1000, 700)},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EcranPri::RamenerSurEcrans(c.bornes, c.zones), c.attendu) << c.quoi;
}

TEST_F(DemarrageTest, SecondInstanceIsRefused) {
  ASSERT_FALSE(Noyau::InstanceDejaLancee("ZEM2006fr"));  // another instance runs
  const std::string texte =
      DemarrerAvecMessage(Ecran(1280, 800), Zem32::TResultatDemarrage::DejaLance);
  EXPECT_NE(texte.find("ZEM est déjà lancé"), std::string::npos) << texte;
  EXPECT_EQ(EcranPri::EcranPrincipal(), nullptr);
}

// Runs the event loop until `fin` is true. The bound only keeps a broken
// program from hanging the test: a loaded machine running the sanitised
// build may take seconds to close a window.
void Boucler(const std::function<bool()>& fin) {
  QEventLoop boucle;
  QTimer garde;
  QObject::connect(&garde, &QTimer::timeout, &boucle, [&] {
    if (fin()) boucle.quit();
  });
  garde.start(5);
  QTimer::singleShot(30000, &boucle, &QEventLoop::quit);
  boucle.exec();
}

// --- A stop asked by the system --------------------------------------------------

class ArretParSignal : public DemarrageTest {
 protected:
  void SetUp() override {
    DemarrageTest::SetUp();
    TApplicationQt::InstallerSignauxArret(&Zem32::DemanderArret);
  }
  void TearDown() override {
    TApplicationQt::RetirerSignauxArret();
    DemarrageTest::TearDown();
  }
};

TEST_F(ArretParSignal, TheMainWindowClosesAsItsCloseDoesAndKeepsItsPlacement) {
  const std::string base = CreerBase("Lycee.ZEM");
  ASSERT_EQ(Zem32::Demarrer({base}, Ecran(1280, 800)), Zem32::TResultatDemarrage::Demarre);
  TEcranPrincipal* e = EcranPri::EcranPrincipal();
  e->setWindowState(Qt::WindowNoState);
  e->setGeometry(60, 70, 1000, 700);
  ASSERT_FALSE(std::filesystem::exists(dossier_.chemin() / "Lycee.CFG"));
  ASSERT_EQ(raise(SIGTERM), 0);  // the handler only writes into the pipe
  EXPECT_TRUE(e->isVisible());
  Boucler([&] { return !e->isVisible(); });
  EXPECT_FALSE(e->isVisible());
  // The base was closed, its user's settings written beside it.
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_TRUE(std::filesystem::exists(dossier_.chemin() / "Lycee.CFG"));
  EXPECT_NE(Reglages().find("FullSize=0\nTop=70\nLeft=60\nHeight=700\nWidth=1000\n"),
            std::string::npos)
      << Reglages();
}

// The close box closes the base as Fichier › Fermer does, after the offer to
// save: its user's settings are written beside it even when the base itself
// did not change; Annuler keeps the window and the base open.
TEST_F(DemarrageTest, ClosingTheMainWindowClosesTheBaseAndWritesItsSettings) {
  const std::string base = CreerBase("Lycee.ZEM");
  const std::filesystem::path reglages = dossier_.chemin() / "Lycee.CFG";
  ASSERT_EQ(Zem32::Demarrer({base}, Ecran(1280, 800)), Zem32::TResultatDemarrage::Demarre);
  TEcranPrincipal* e = EcranPri::EcranPrincipal();
  ASSERT_NE(e, nullptr);

  std::string question;
  VclDialogue::DefinirProcAfficherMessage(
      [&question](bool, const std::string& texte, const std::string&, std::uint8_t,
                  TBoutonsMessage, QWidget*, std::int32_t, std::int32_t, std::int32_t,
                  bool) -> std::int32_t {
        question = texte;
        return mrCancel;
      });
  WinFichier::SignalerBaseModifiee();
  EXPECT_FALSE(e->close());
  EXPECT_FALSE(question.empty());
  EXPECT_TRUE(e->isVisible());
  EXPECT_TRUE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_FALSE(std::filesystem::exists(reglages));

  WinFichier::MarquerBaseEnregistree();
  question.clear();
  EXPECT_TRUE(e->close());
  EXPECT_TRUE(question.empty());  // nothing to save, nothing asked
  EXPECT_FALSE(MultiFichier::FichiersZEM().BaseChargee(0));
  EXPECT_TRUE(std::filesystem::exists(reglages));
  EXPECT_TRUE(WinFichier::LirePosteVerrou(base).empty());  // the lock released
}

TEST_F(ArretParSignal, LongWorkEndsFirstAndAQuestionOnScreenIsCancelled) {
  ASSERT_EQ(Zem32::Demarrer({}, Ecran(1280, 800)), Zem32::TResultatDemarrage::Demarre);
  TEcranPrincipal* e = EcranPri::EcranPrincipal();
  bool visibleApresTravail = false;
  std::int32_t reponse = -1;
  QTimer::singleShot(0, [&] {
    {
      Patience::TTraitementEnCours enCours;
      raise(SIGTERM);
      QEventLoop travail;  // the messages a long piece of work lets through
      QTimer::singleShot(100, &travail, &QEventLoop::quit);
      travail.exec();
      visibleApresTravail = e->isVisible();
    }
    reponse = VclDialogue::AfficherMessage(true, "Enregistrer les modifications ?", "",
                                           gmConfirmation, {mdbYes, mdbNo, mdbCancel});
  });
  Boucler([&] { return reponse != -1 && !e->isVisible(); });
  EXPECT_TRUE(visibleApresTravail);
  EXPECT_EQ(reponse, mrCancel);  // as the close box of the question would answer
  EXPECT_FALSE(e->isVisible());
}

// --- The program and its start script, as a user runs them -------------------------

namespace fs = std::filesystem;

// A program started in a folder with a few variables of its environment
// changed, its output going into a file.
class TProcessus {
 public:
  TProcessus(const std::vector<std::string>& commande, const fs::path& dossier,
             const std::vector<std::pair<std::string, std::string>>& variables,
             const fs::path& journal) {
    // Everything is made before fork(): the child only changes folder,
    // redirects and executes, as a child of a process with threads must.
    std::vector<std::string> env;
    for (char** v = environ; *v; ++v) {
      const std::string s = *v;
      bool remplacee = false;
      for (const auto& [nom, valeur] : variables) remplacee |= s.rfind(nom + "=", 0) == 0;
      if (!remplacee) env.push_back(s);
    }
    for (const auto& [nom, valeur] : variables) env.push_back(nom + "=" + valeur);
    std::vector<char*> argv, envp;
    for (const std::string& a : commande) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& v : env) envp.push_back(const_cast<char*>(v.c_str()));
    envp.push_back(nullptr);
    const std::string d = dossier.string();
    const int sortie = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::chdir(d.c_str()) != 0) _exit(126);
      ::dup2(sortie, 1);
      ::dup2(sortie, 2);
      ::execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    ::close(sortie);
  }
  ~TProcessus() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  TProcessus(const TProcessus&) = delete;
  TProcessus& operator=(const TProcessus&) = delete;

  pid_t Pid() const { return pid_; }
  // Its exit status once it ended (at most `secondes` later); none when it
  // did not end or ended on a signal.
  std::optional<int> Attendre(int secondes) {
    for (int i = 0; i < secondes * 20 && pid_ > 0; ++i) {
      int etat = 0;
      if (::waitpid(pid_, &etat, WNOHANG) == pid_) {
        pid_ = -1;
        if (WIFEXITED(etat)) return WEXITSTATUS(etat);
        return std::nullopt;
      }
      ::usleep(50000);
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
};

std::string LireFichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Waits (at most `secondes`) until the condition holds.
bool AttendreQue(const std::function<bool()>& condition, int secondes) {
  for (int i = 0; i < secondes * 20; ++i) {
    if (condition()) return true;
    ::usleep(50000);
  }
  return condition();
}

TEST_F(DemarrageTest, TheProgramStoppedBySigtermReleasesItsLockAndKeepsItsPlacement) {
  const fs::path racine = dossier_.chemin();
  CreerBase("Lycee.ZEM");
  const fs::path journal = racine / "sortie.txt";
  // A screen of 1280 x 1024 (the offscreen platform's own is too small).
  std::ofstream(racine / "ecran.json")
      << R"({"screens": [{"name": "E", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
      << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  TProcessus zem({ZEM_PROGRAMME, "Lycee.ZEM"}, racine,
                 {{"QT_QPA_PLATFORM", "offscreen:configfile=" + (racine / "ecran.json").string()},
                  {"HOME", racine.string()},
                  {"XDG_CONFIG_HOME", (racine / "config").string()},
                  {"XDG_DATA_HOME", (racine / "data").string()},
                  {"XDG_RUNTIME_DIR", racine.string()},
                  // As a user runs it: a sanitised program ends with 0 without
                  // the test scripts' leak suppressions.
                  {"LSAN_OPTIONS", ""}},
                 journal);
  // The base named from the folder the program was started in is open.
  ASSERT_TRUE(AttendreQue([&] { return fs::exists(racine / "Lycee.sem"); }, 60))
      << LireFichier(journal);
  ASSERT_EQ(::kill(zem.Pid(), SIGTERM), 0);
  const std::optional<int> code = zem.Attendre(60);
  ASSERT_TRUE(code.has_value()) << "the program did not end by itself: " << LireFichier(journal);
  EXPECT_EQ(*code, 0) << LireFichier(journal);
  EXPECT_FALSE(fs::exists(racine / "Lycee.sem"));
  const std::string reglages = LireFichier(racine / "config" / "corvane" / "registre.ini");
  EXPECT_NE(reglages.find("[Software\\Corvane\\ZEM\\12.0\\Main Window]\nFullSize=1\n"),
            std::string::npos)
      << reglages;
}

// The launch script in a repository of its own, where installing does
// nothing, and "cmake" and the program are the test's own scripts.
class ScriptLancement : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const fs::path& p : {Depot() / "scripts", Depot() / "build/release/app",
                              Depot() / "build/release/tests/generateur", Outils()})
      fs::create_directories(p);
    const char* source = std::getenv("ZEM_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "ZEM_SOURCE_DIR is not set";
    for (const char* nom : {"run.sh", "base-exemple.sh", "taches.sh"})
      fs::copy_file(fs::path(source) / "scripts" / nom, Depot() / "scripts" / nom);
    Script(Depot() / "scripts" / "install-deps.sh", "exit 0\n");
    const char* path = std::getenv("PATH");
    chemins_ = Outils().string() + ":" + (path ? path : "/usr/bin:/bin");
  }
  static void Script(const fs::path& p, const std::string& corps) {
    std::ofstream(p) << "#!/bin/sh\n" << corps;
    fs::permissions(p, fs::perms::owner_all);
  }
  fs::path Depot() const { return d_.chemin() / "depot"; }
  fs::path Outils() const { return d_.chemin() / "outils"; }

  tests::DossierTemporaire d_;
  std::string chemins_;  // PATH, the test's tools first
};

TEST_F(ScriptLancement, NamesAreResolvedFromTheCallersFolder) {
  // Configuring and building do nothing; the program tells where it runs and
  // what it got.
  const fs::path bases = d_.chemin() / "bases";
  fs::create_directories(bases);
  Script(Outils() / "cmake", "exit 0\n");
  Script(Depot() / "build/release/app/zem", "pwd\nprintf '%s\\n' \"$@\"\n");
  for (const std::string& appel :
       {(Depot() / "scripts" / "run.sh").string(), std::string("../depot/scripts/run.sh")}) {
    const fs::path journal = d_.chemin() / "sortie.txt";
    TProcessus run({"/bin/bash", appel, "Lycee.ZEM", "/V"}, bases, {{"PATH", chemins_}}, journal);
    EXPECT_EQ(run.Attendre(30), 0) << LireFichier(journal);
    EXPECT_EQ(LireFichier(journal), bases.string() + "\nLycee.ZEM\n/V\n") << appel;
  }
}

// The program's build and the sample base's compile with ZEM_JOBS jobs at
// once, or one per processor; a value that is no number of jobs is refused
// before anything is built.
TEST_F(ScriptLancement, TheCompileJobsAreZemJobsOrOnePerProcessor) {
  const fs::path appels = d_.chemin() / "cmake.txt";
  Script(Outils() / "cmake", "printf '%s\\n' \"$*\" >> " + appels.string() + "\n");
  Script(Depot() / "build/release/app/zem", "exit 0\n");
  Script(Depot() / "build/release/tests/generateur/zem-base-exemple", "exit 0\n");
  const fs::path journal = d_.chemin() / "sortie.txt";
  TProcessus nproc({"/bin/sh", "-c", "nproc"}, d_.chemin(), {{"PATH", chemins_}}, journal);
  ASSERT_EQ(nproc.Attendre(30), 0);
  std::string processeurs = LireFichier(journal);
  while (!processeurs.empty() && processeurs.back() == '\n') processeurs.pop_back();
  for (const auto& [script, cible] :
       {std::pair{"run.sh", "zem"}, std::pair{"base-exemple.sh", "zem-base-exemple"}}) {
    SCOPED_TRACE(script);
    const std::string construction =
        "--build " + (Depot() / "build/release").string() + " --target " + cible;
    const struct {
      const char* jobs;
      int code;
      std::string sortie, construite;
    } cas[] = {
        {"", 0, "", construction + " -j " + processeurs},
        {"2", 0, "", construction + " -j 2"},
        {"0", 2, "ZEM_JOBS must be a whole number from 1 (it is \"0\").\n", ""},
        {"deux", 2, "ZEM_JOBS must be a whole number from 1 (it is \"deux\").\n", ""},
    };
    for (const auto& c : cas) {
      SCOPED_TRACE(c.jobs);
      fs::remove(appels);
      TProcessus run({"/bin/bash", (Depot() / "scripts" / script).string()}, d_.chemin(),
                     {{"PATH", chemins_}, {"ZEM_JOBS", c.jobs}}, journal);
      EXPECT_EQ(run.Attendre(30), c.code);
      EXPECT_EQ(LireFichier(journal), c.sortie);
      const std::string construite = LireFichier(appels);
      EXPECT_EQ(construite.substr(construite.find('\n') + 1),
                c.construite.empty() ? "" : c.construite + "\n");
    }
  }
}

// The README tells how to build, run and test and how to find one's way,
// and says what the program does not do yet in a short list, each point a
// line: no paragraph runs on for hundreds of words.
TEST(Readme, WhatIsNotDoneYetIsAShortListAndNoParagraphRunsOn) {
  const char* source = std::getenv("ZEM_SOURCE_DIR");
  ASSERT_NE(source, nullptr) << "ZEM_SOURCE_DIR is not set";
  std::ifstream in(fs::path(source) / "README.md");
  ASSERT_TRUE(in);
  const auto mots = [](const std::string& ligne) {
    std::istringstream flux(ligne);
    return static_cast<int>(std::distance(std::istream_iterator<std::string>(flux),
                                          std::istream_iterator<std::string>()));
  };
  bool pasEncore = false;
  int points = 0;
  for (std::string ligne; std::getline(in, ligne);) {
    EXPECT_LE(mots(ligne), 150) << ligne.substr(0, 80);
    if (ligne.rfind("## ", 0) == 0) {
      pasEncore = ligne == "## Not yet";
      continue;
    }
    if (!pasEncore || ligne.empty()) continue;
    EXPECT_EQ(ligne.rfind("- ", 0), 0u) << "not a point of the list: " << ligne.substr(0, 80);
    EXPECT_LE(mots(ligne), 40) << ligne.substr(0, 80);
    ++points;
  }
  EXPECT_GT(points, 0);
  EXPECT_LE(points, 8);
}

TEST(BoucleEvenements, AnExceptionInAHandlerIsShownAndTheLoopGoesOn) {
  std::vector<std::string> montrees;
  auto precedente = TApplicationZem::Instance()->DefinirGestionException(
      [&](std::exception_ptr e) { montrees.push_back(TApplicationZem::TexteException(e)); });
  bool suite = false;
  QTimer::singleShot(0, [] { throw std::runtime_error("dans un gestionnaire"); });
  QTimer::singleShot(10, [&] { suite = true; });
  Boucler([&] { return suite; });
  EXPECT_TRUE(suite);
  EXPECT_EQ(montrees, std::vector<std::string>{"dans un gestionnaire"});
  TApplicationZem::Instance()->DefinirGestionException(std::move(precedente));
}

TEST(BoucleEvenements, IdleTasksRunAndThePoolWaitsForTheOutermostLoop) {
  struct Objet : TObject {
    bool* libre;
    explicit Objet(bool* l) : libre(l) {}
    ~Objet() override { *libre = true; }
  };
  int tours = 0;
  TApplicationZem::Instance()->AjouterTache(new TTacheFonction([&] { return ++tours < 3; }));
  Boucler([&] { return tours >= 3; });
  EXPECT_EQ(tours, 3);
  EXPECT_EQ(TApplicationZem::Instance()->NombreTaches(), 0);

  bool libre = false, libreDansImbriquee = true;
  QTimer::singleShot(0, [&] {
    CreerAPurger<Objet>(&libre);
    QEventLoop imbriquee;  // a modal window's loop
    QTimer::singleShot(50, &imbriquee, &QEventLoop::quit);
    imbriquee.exec();
    libreDansImbriquee = libre;
  });
  Boucler([&] { return libre; });
  EXPECT_FALSE(libreDansImbriquee);
  EXPECT_TRUE(libre);
}

TEST(BoucleEvenements, TimersFireAndWaitWhileLongWorkRuns) {
  auto minuterie = TZemTimer::Create();
  minuterie->SetInterval(5);
  int tops = 0;
  minuterie->OnTimer = [&](TZemTimer&) { ++tops; };
  Boucler([&] { return tops >= 2; });
  EXPECT_GE(tops, 2);
  const int avant = tops;
  {
    Patience::TTraitementEnCours enCours;
    QEventLoop boucle;
    QTimer::singleShot(40, &boucle, &QEventLoop::quit);
    boucle.exec();
  }
  EXPECT_EQ(tops, avant);
  minuterie->SetEnabled(false);
}

TEST(BoucleEvenements, MessagePumpProcessesPendingEvents) {
  bool fait = false;
  QTimer::singleShot(0, [&] { fait = true; });
  Noyau::TraiterMessages();
  EXPECT_TRUE(fait);
}

}  // namespace
}  // namespace zem

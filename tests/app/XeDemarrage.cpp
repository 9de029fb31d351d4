// The program's start-up and its event loop: the main window standing, its
// placement kept, the refusals of a small screen and of a second instance,
// exceptions caught at every turn, idle tasks and the purge pool, timers.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <stdexcept>

#include "app/ApplicationQt.h"
#include "app/EcranPri.h"
#include "app/WinApplicationZem.h"
#include "app/Zem32.h"
#include "app/Zem32Principal.h"
#include "framework/Registre.h"
#include "framework/ZemTimer.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "support/ApplicationEcrans.h"
#include "support/DossierTemporaire.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Noyau.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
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
    Zem32::Arreter();
    Noyau::LibererInstances();
    Noyau::DefinirDossierVerrous("");
    Registre::DefinirFichierReglages("");
    VclDialogue::DefinirProcAfficherMessage(std::move(precedente_));
    VclDialogue::DefinirProcAfficherMessageTemporise({});
  }
  static Zem32::TOptionsDemarrage Ecran(int l, int h) {
    Zem32::TOptionsDemarrage o;
    o.TailleEcran = [l, h] { return QSize(l, h); };
    return o;
  }
  // Starts and answers the one message the start-up shows; its text.
  static std::string DemarrerAvecMessage(const Zem32::TOptionsDemarrage& o,
                                         Zem32::TResultatDemarrage attendu) {
    std::string texte;
    tests::SurFenetreModale([&](QWidget* w) {
      if (auto* f = qobject_cast<TXeFicheMessage*>(w)) texte = DepuisQString(f->LabelTexte->text());
      tests::Touche(w, Qt::Key_Return);
    });
    EXPECT_EQ(Zem32::Demarrer({}, o), attendu);
    return texte;
  }
  tests::DossierTemporaire dossier_;

 private:
  VclDialogue::TProcAfficherMessage precedente_;
};

TEST_F(DemarrageTest, MainWindowStandsAndKeepsItsPlacement) {
  // A base (of no table) of this version to name on the command line.
  const std::string base = dossier_.fichier("Lycee.ZEM");
  Zem32::LireVersionProgramme(Version::VersionProgramme);
  WinBase::CreerNetBase();
  ASSERT_TRUE(NetBase::Courante()->Enregistrer(base, true));
  ASSERT_EQ(Zem32::Demarrer({"/V", base}, Ecran(1280, 800)), Zem32::TResultatDemarrage::Demarre);
  TEcranPrincipal* e = EcranPri::EcranPrincipal();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->Caption(), "ZEM");
  EXPECT_NE(e->ZoneAffichage(), nullptr);
  EXPECT_EQ(e->ZoneAffichage()->objectName(), QStringLiteral("ZoneAffichage"));
  EXPECT_TRUE(e->windowState() & Qt::WindowMaximized);  // a first start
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
  const std::string texte =
      DemarrerAvecMessage(Ecran(1024, 719), Zem32::TResultatDemarrage::EcranTropPetit);
  EXPECT_NE(texte.find("1024 x 720"), std::string::npos) << texte;
  EXPECT_NE(texte.find("1024 x 719"), std::string::npos) << texte;
  EXPECT_EQ(EcranPri::EcranPrincipal(), nullptr);
}

TEST_F(DemarrageTest, SecondInstanceIsRefused) {
  ASSERT_FALSE(Noyau::InstanceDejaLancee("ZEM2006fr"));  // another instance runs
  const std::string texte =
      DemarrerAvecMessage(Ecran(1280, 800), Zem32::TResultatDemarrage::DejaLance);
  EXPECT_NE(texte.find("ZEM est déjà lancé"), std::string::npos) << texte;
  EXPECT_EQ(EcranPri::EcranPrincipal(), nullptr);
}

// Runs the event loop until `fin` is true (at most two seconds).
void Boucler(const std::function<bool()>& fin) {
  QEventLoop boucle;
  QTimer garde;
  QObject::connect(&garde, &QTimer::timeout, &boucle, [&] {
    if (fin()) boucle.quit();
  });
  garde.start(5);
  QTimer::singleShot(2000, &boucle, &QEventLoop::quit);
  boucle.exec();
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

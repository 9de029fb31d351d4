#include "app/Zem32Principal.h"

#include <QGuiApplication>
#include <QScreen>

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/ApplicationQt.h"
#include "app/EcranPri.h"
#include "app/WinApplicationZem.h"
#include "app/Zem32.h"
#include "framework/FIO.h"
#include "framework/Modules.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Noyau.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/XeMessageSkinne.h"
#include "ui/skin/XePatience.h"
#include "ui/skin/XeSkinData.h"

namespace zem::Zem32 {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinConstChargementEnCours", "Chargement en cours..."},
    {"Zem32EcranTropPetit",
     "L'écran de ce poste est trop petit : %s demande un écran d'au moins %d x %d pixels "
     "(écran actuel : %d x %d)."},
    {"Zem32DejaLance", "%s est déjà lancé sur ce poste. Utilisez la fenêtre déjà ouverte."},
};

std::unique_ptr<TEcranPrincipal>& Ecran() {
  static std::unique_ptr<TEcranPrincipal> ecran;
  return ecran;
}

QSize TailleEcranPrincipal() {
  QScreen* e = QGuiApplication::primaryScreen();
  return e ? e->geometry().size() : QSize();
}

std::string DossierProgramme() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : PagesDeCode::Utf8VersAnsi(exe.parent_path().string() + "/");
}

}  // namespace

void InitialiserTextes() { Traduction::AjouterTextes(Textes); }

TResultatDemarrage Demarrer(const std::vector<std::string>& arguments,
                            const TOptionsDemarrage& options) {
  TApplicationZem* application = TApplicationZem::Instance();
  QCoreApplication::setApplicationName(VersQString(NomProduit));
  Version::FournisseurVersion = &LireVersionProgramme;
  LireVersionProgramme(Version::VersionProgramme);
  Registre::Initialiser(&LireVersionProgramme);

  // The program's dialogs behind the core's procedures.
  VclDialogue::DefinirPrefixeTitre(NomProduit);
  XeMessageSkinne::Installer();
  XePatience::Installer();
  application->DefinirProcHabillage(&Habillage);
  TApplicationQt::Brancher(QCoreApplication::instance());
  // A loop that lets messages through finds its current records as it left them.
  Noyau::DefinirAvantTraiterMessages(&WinBase::SauverPositionsBase);
  Noyau::DefinirApresTraiterMessages(&WinBase::RestaurerPositionsBase);

  const QSize ecran = options.TailleEcran ? options.TailleEcran() : TailleEcranPrincipal();
  if (!EcranSuffisant(ecran.width(), ecran.height())) {
    VclDialogue::AfficherMessage(
        true,
        Traduction::TraduireFormat("Zem32EcranTropPetit", NomProduit, LargeurEcranMin,
                                   HauteurEcranMin, ecran.width(), ecran.height()),
        "", gmInformation, {mdbOk});
    return TResultatDemarrage::EcranTropPetit;
  }
  if (Noyau::InstanceDejaLancee(options.NomInstance.empty() ? NomInstance()
                                                            : options.NomInstance)) {
    VclDialogue::AfficherMessage(true, Traduction::TraduireFormat("Zem32DejaLance", NomProduit), "",
                                 gmInformation, {mdbOk});
    return TResultatDemarrage::DejaLance;
  }
  Registre::EcrireSession("Dossier Programme", DossierProgramme());
  application->AnalyserLigneCommande(arguments);

  Patience::ExecuterEnPatientant(Traduction::Traduire("WinConstChargementEnCours"), [] {
    Ecran() = std::make_unique<TEcranPrincipal>();
    EcranPri::DefinirEcranPrincipal(Ecran().get());
  });
  TEcranPrincipal* principal = Ecran().get();
  principal->OnFermeture = [] { TApplicationZem::Instance()->Terminer(); };
  principal->RestaurerPlacement();
  principal->show();
  // The base named on the command line, once the main window stands.
  if (!application->BaseLigneCommande().empty())
    WinFichier::OuvrirBase(FIO::CheminComplet(application->BaseLigneCommande()));
  return TResultatDemarrage::Demarre;
}

void Arreter() {
  if (Ecran()) {
    if (Ecran()->isVisible()) Ecran()->SauverPlacement();
    EcranPri::DefinirEcranPrincipal(nullptr);
    Ecran().reset();
  }
  Noyau::DefinirAvantTraiterMessages({});
  Noyau::DefinirApresTraiterMessages({});
  Registre::Terminer();
}

int ProgrammePrincipal(int argc, char** argv, const std::vector<Modules::TModule>& modules) {
  TApplicationQt application(argc, argv);
  application.setQuitOnLastWindowClosed(false);
  Modules::Initialiser(modules);
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(PagesDeCode::Utf8VersAnsi(argv[i]));
  int code = 1;
  if (Demarrer(arguments) == TResultatDemarrage::Demarre) code = application.exec();
  Arreter();
  Modules::Finaliser();
  return code;
}

}  // namespace zem::Zem32

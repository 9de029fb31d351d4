#include "app/Zem32Principal.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/ApplicationQt.h"
#include "app/Apropos.h"
#include "app/EcranPri.h"
#include "app/FicGlobale.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/XeHabillageZEM.h"
#include "app/noyau/Zem32.h"
#include "framework/FIO.h"
#include "framework/Modules.h"
#include "framework/PagesDeCode.h"
#include "framework/PagesLarges.h"
#include "ui/controls/VclForme.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/UniteTable.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/base/FusionMoteur.h"
#include "ui/store/FicDialoguesFichier.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/VclDialogueFenetre.h"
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
    {"Zem32EcranTropPetitMisALEchelle",
     "L'écran de ce poste est trop petit : %s demande un écran d'au moins %d x %d pixels "
     "(écran actuel : %d x %d pixels une fois l'affichage agrandi à %d %%, soit %d x %d pixels "
     "de l'écran). Réduisez la mise à l'échelle de l'affichage ou choisissez une résolution "
     "plus grande."},
    {"Zem32DejaLance", "%s est déjà lancé sur ce poste. Utilisez la fenêtre déjà ouverte."},
    {"Zem32LigneCommandeIncomprise",
     "%s ne comprend pas %s sur sa ligne de commande. Il accepte le nom d'une seule base à "
     "ouvrir et l'option /V."},
    {"Zem32BaseInexistante", "La base « %s » n'existe pas."},
    {"Zem32BaseEstUnDossier",
     "« %s » est un dossier et non une base : donnez le nom d'un fichier de base (.ZEM)."},
    {"Zem32NomBaseIllisible",
     "Le nom « %s » contient des caractères que %s ne sait pas traiter (seules les lettres des "
     "langues d'Europe de l'Ouest sont acceptées) : renommez le fichier ou son dossier, puis "
     "ouvrez la base de nouveau."},
    {"Zem32ReglagesNonEnregistres",
     "Les réglages de %s (placement de la fenêtre, bases récentes) ne peuvent pas être "
     "enregistrés dans « %s » : ils seront perdus à la fermeture du programme."},
    {"Zem32ReglagesSansDossier",
     "Les réglages de %s (placement de la fenêtre, bases récentes) ne peuvent pas être "
     "enregistrés : aucun dossier personnel n'est connu pour cet utilisateur. Ils seront perdus "
     "à la fermeture du programme."},
};

std::unique_ptr<TEcranPrincipal>& Ecran() {
  static std::unique_ptr<TEcranPrincipal> ecran;
  return ecran;
}

std::unique_ptr<TFicheGlobale>& FicheGlobale() {
  static std::unique_ptr<TFicheGlobale> fiche;
  return fiche;
}

// The timer that carries out a stop the system asked for (null when none waits).
QPointer<QTimer>& MinuterieArret() {
  static QPointer<QTimer> minuterie;
  return minuterie;
}

TEcran EcranDeLApplication() {
  TEcran e;
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    e.Taille = s->geometry().size();
    e.Echelle = s->devicePixelRatio();
  }
  e.Zones = EcranPri::ZonesEcrans();
  return e;
}

std::string DossierProgramme() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : PagesDeCode::Utf8VersAnsi(exe.parent_path().string() + "/");
}

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, {mdbOk});
}

// The program's message box is laid out for the smallest screen the program
// accepts; a screen refused for being smaller may not hold it (a 200 % scaling
// leaves half the width). The refusal comes in a window of the message box's
// title, picture and button that never outgrows the screen's available area:
// the text scrolls when it must, the button stays in view.
void RefuserEcran(const std::string& texte) {
  QDialog boite;
  boite.setObjectName(QStringLiteral("MessageEcranTropPetit"));
  boite.setWindowTitle(VersQString(VclDialogue::PrefixeTitre() + " - " +
                                   VclDialogue::MotDuGenre(gmInformation, {mdbOk})));
  auto* image = new QLabel(&boite);
  image->setPixmap(VclDialogue::ImageDuGenre(gmInformation));
  image->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  auto* label = new QLabel(VersQString(texte));
  label->setObjectName(QStringLiteral("LabelTexte"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* zone = new QScrollArea(&boite);
  zone->setFrameShape(QFrame::NoFrame);
  zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  zone->setWidgetResizable(true);
  zone->setWidget(label);
  auto* bouton = new QPushButton(
      VersQString(Traduction::Traduire(VclDialogue::CleLegendeBouton(mdbOk, {mdbOk}))), &boite);
  bouton->setDefault(true);
  QObject::connect(bouton, &QPushButton::clicked, &boite, &QDialog::accept);
  auto* grille = new QGridLayout(&boite);
  grille->addWidget(image, 0, 0);
  grille->addWidget(zone, 0, 1);
  grille->addWidget(bouton, 1, 1, Qt::AlignRight);
  grille->setColumnStretch(1, 1);

  // At most 480 wide, and what the screen leaves once a window frame is counted.
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QSize dispo = ecran ? ecran->availableGeometry().size() : QSize(480, 360);
  const int cadre = 40;
  const int largeur = std::max(200, std::min(480, dispo.width() - cadre));
  const QMargins marges = grille->contentsMargins();
  const int largeurTexte = largeur - marges.left() - marges.right() - grille->horizontalSpacing() -
                           image->sizeHint().width() -
                           zone->verticalScrollBar()->sizeHint().width();
  const int autour =
      marges.top() + marges.bottom() + grille->verticalSpacing() + bouton->sizeHint().height();
  const int hauteurTexte =
      std::min(label->heightForWidth(largeurTexte), std::max(60, dispo.height() - cadre - autour));
  zone->setMinimumHeight(std::max(hauteurTexte, image->sizeHint().height()));
  boite.setFixedWidth(largeur);
  boite.setMaximumHeight(std::max(200, dispo.height() - cadre));
  boite.exec();
}

std::string TexteEcranTropPetit(const TEcran& e) {
  if (std::abs(e.Echelle - 1) < 0.01)
    return Traduction::TraduireFormat("Zem32EcranTropPetit", NomProduit, LargeurEcranMin,
                                      HauteurEcranMin, e.Taille.width(), e.Taille.height());
  const auto pixels = [&](int v) { return static_cast<int>(std::lround(v * e.Echelle)); };
  return Traduction::TraduireFormat("Zem32EcranTropPetitMisALEchelle", NomProduit, LargeurEcranMin,
                                    HauteurEcranMin, e.Taille.width(), e.Taille.height(),
                                    static_cast<int>(std::lround(e.Echelle * 100)),
                                    pixels(e.Taille.width()), pixels(e.Taille.height()));
}

// Whether a name of the command line survives its conversion to the
// program's text (Windows-1252): "Łódź" does not, and would name another file.
bool NomLisible(const std::string& utf8) {
  return PagesDeCode::AnsiVersUtf8(PagesDeCode::Utf8VersAnsi(utf8)) == utf8;
}

// The name as an absolute path, from the folder the program was started in;
// "." components dropped when nothing else would change.
std::string CheminAbsolu(const std::string& nom) {
  namespace fs = std::filesystem;
  const fs::path p = FIO::VersChemin(nom);
  std::error_code ec;
  fs::path absolu = fs::absolute(p, ec);
  if (ec) return nom;
  bool remonte = false;
  for (const fs::path& partie : p) remonte = remonte || partie == "..";
  // A ".." after a symbolic link does not go where the text says: kept.
  if (!remonte) absolu = absolu.lexically_normal();
  return FIO::DepuisChemin(absolu);
}

// Opens the base the command line names, or says why it cannot.
void OuvrirBaseLigneCommande(const std::string& nom, bool lisible) {
  if (!lisible) {
    Informer(Traduction::TraduireFormat("Zem32NomBaseIllisible", nom, NomProduit));
    return;
  }
  const std::string chemin = CheminAbsolu(nom);
  const auto trouve = FIO::TrouverEntree(chemin);
  if (!trouve) {
    Informer(Traduction::TraduireFormat("Zem32BaseInexistante", chemin));
    return;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(FIO::VersChemin(*trouve), ec)) {
    Informer(Traduction::TraduireFormat("Zem32BaseEstUnDossier", chemin));
    return;
  }
  WinFichier::OuvrirBase(chemin);
}

std::string MotsEntreGuillemets(const std::vector<std::string>& mots) {
  std::string r;
  for (const std::string& m : mots) {
    if (!r.empty()) r += ", ";
    r += "« " + m + " »";
  }
  return r;
}

// Says when the settings cannot be kept, and where they would have gone.
void VerifierReglages() {
  const TRegistre* r = Registre::Objet();
  if (!r || !r->Erreur) return;
  const std::string fichier = Registre::FichierReglages();
  Informer(fichier.empty()
               ? Traduction::TraduireFormat("Zem32ReglagesSansDossier", NomProduit)
               : Traduction::TraduireFormat("Zem32ReglagesNonEnregistres", NomProduit, fichier));
}

// The toolkit's own texts (the file dialogs' captions and columns, their
// dates and sizes, the standard buttons' captions) in French: the toolkit's
// French translation installed with it (without it they stay in English),
// and the French conventions of dates and numbers, whatever the machine's.
void TraduireBoiteAOutils() {
  QCoreApplication* application = QCoreApplication::instance();
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  const QString nom = QStringLiteral("TraductionBoiteAOutils");
  if (application->findChild<QTranslator*>(nom, Qt::FindDirectChildrenOnly)) return;
  auto* traduction = new QTranslator(application);
  traduction->setObjectName(nom);
  if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(traduction);
  else
    delete traduction;
}

// One step of a stop the system asked for; true once the program is ending.
bool PoursuivreArret() {
  // A long piece of work under a wait window goes to its end first.
  if (Patience::TraitementEnCours()) return false;
  if (QWidget* modale = QApplication::activeModalWidget()) {
    modale->close();
    return false;
  }
  // Back in the program's own loop, out of every modal window's.
  if (QThread::currentThread()->loopLevel() > 1) return false;
  WinOldFichier::SauvegarderAvantArret();
  TEcranPrincipal* principal = EcranPri::EcranPrincipal();
  if (principal && principal->isVisible()) {
    principal->FermetureSansQuestion = true;
    principal->close();  // its close ends the loop
  } else {
    TApplicationZem::Instance()->Terminer();
  }
  return true;
}

}  // namespace

void InitialiserTextes() { Traduction::AjouterTextes(Textes); }

TResultatDemarrage Demarrer(const std::vector<std::string>& arguments,
                            const TOptionsDemarrage& options) {
  TApplicationZem* application = TApplicationZem::Instance();
  QCoreApplication::setApplicationName(VersQString(NomProduit));
  Version::Services.FournisseurVersion = &LireVersionProgramme;
  LireVersionProgramme(Version::VersionProgramme);
  Registre::Initialiser(&LireVersionProgramme);

  // The program's dialogs behind the core's procedures.
  VclDialogue::DefinirPrefixeTitre(NomProduit);
  XeMessageSkinne::Installer();
  XePatience::Installer();
  XeHabillageZEM::Installer(*application);
  // The tables note the changes the automatic export looks at.
  UniteTable::Services.SignalerModificationExport = [](int genre) {
    TApplicationZem::Instance()->SignalerModificationExport(genre);
  };
  FicDialoguesFichier::Installer();
  // The merge of bases places its courses again through the engine.
  FusionMoteur::Installer();
  // The relaxations stored with the base's parameters go to the engine's set.
  AssouplissementsDeLaBase::Installer();
  // A base read from an older form has its violations found again.
  ViolationsDeLaBase::Installer();
  TraduireBoiteAOutils();
  TApplicationQt::Brancher(QCoreApplication::instance());
  // A loop that lets messages through finds its current records as it left them.
  Noyau::DefinirAvantTraiterMessages(&WinBase::SauverPositionsBase);
  Noyau::DefinirApresTraiterMessages(&WinBase::RestaurerPositionsBase);

  const TEcran ecran = options.Ecran ? options.Ecran() : EcranDeLApplication();
  if (!EcranSuffisant(ecran.Taille.width(), ecran.Taille.height())) {
    RefuserEcran(TexteEcranTropPetit(ecran));
    return TResultatDemarrage::EcranTropPetit;
  }

  std::vector<std::string> ansi;
  for (const std::string& a : arguments) ansi.push_back(PagesDeCode::Utf8VersAnsi(a));
  application->AnalyserLigneCommande(ansi);
  if (!application->MotsIncompris().empty()) {
    Informer(Traduction::TraduireFormat("Zem32LigneCommandeIncomprise", NomProduit,
                                        MotsEntreGuillemets(application->MotsIncompris())));
    return TResultatDemarrage::LigneCommandeIncomprise;
  }

  if (Noyau::InstanceDejaLancee(options.NomInstance.empty() ? NomInstance()
                                                            : options.NomInstance)) {
    Informer(Traduction::TraduireFormat("Zem32DejaLance", NomProduit));
    return TResultatDemarrage::DejaLance;
  }
  Registre::EcrireSession("Dossier Programme", DossierProgramme());
  VerifierReglages();

  application->ChargerHabillages();
  EcranPri::LargeurEcran = ecran.Taille.width();
  Patience::ExecuterEnPatientant(Traduction::Traduire("WinConstChargementEnCours"), [] {
    Ecran() = std::make_unique<TEcranPrincipal>();
    EcranPri::DefinirEcranPrincipal(Ecran().get());
    FicheGlobale() = std::make_unique<TFicheGlobale>();
    if (FicheMenus.Creer) FicheMenus.Creer(*Ecran());
    for (const auto& creer : FichesPrincipales) creer(*Ecran());
    WinFichier::Services.AfficherAPropos = &Apropos::AfficherAProposEnregistrerSous;
  });
  TEcranPrincipal* principal = Ecran().get();
  principal->OnFermeture = [] { TApplicationZem::Instance()->Terminer(); };
  principal->RestaurerPlacement(ecran.Zones);
  principal->show();
  if (FicheMenus.Installer) FicheMenus.Installer();
  // The base named on the command line, once the main window stands.
  const int rang = application->RangBaseLigneCommande();
  if (rang >= 0)
    OuvrirBaseLigneCommande(application->BaseLigneCommande(),
                            NomLisible(arguments[static_cast<std::size_t>(rang)]));
  return TResultatDemarrage::Demarre;
}

void Arreter() {
  delete MinuterieArret().data();
  TApplicationZem::Instance()->OnInactivite = nullptr;
  if (Ecran()) {
    if (Ecran()->isVisible()) Ecran()->SauverPlacement();
    EcranPri::DefinirEcranPrincipal(nullptr);
    Ecran().reset();
  }
  WinFichier::Services.AfficherAPropos = nullptr;
  FicheGlobale().reset();
  UniteTable::Services.SignalerModificationExport = nullptr;
  Noyau::DefinirAvantTraiterMessages({});
  Noyau::DefinirApresTraiterMessages({});
  Registre::Terminer();
}

void DemanderArret() {
  QPointer<QTimer>& minuterie = MinuterieArret();
  if (minuterie) return;  // a stop is on its way
  minuterie = new QTimer(QCoreApplication::instance());
  minuterie->setInterval(20);
  QObject::connect(minuterie.data(), &QTimer::timeout, [] {
    if (!PoursuivreArret()) return;
    MinuterieArret()->stop();
    MinuterieArret()->deleteLater();
  });
  minuterie->start();
}

int ProgrammePrincipal(int argc, char** argv, const std::vector<Modules::TModule>& modules) {
  // Before the program allocates its base and the engine its rule sets.
  PagesLarges::PreparerTas();
  TApplicationQt application(argc, argv);
  application.setQuitOnLastWindowClosed(false);
  InstallerRetraitFenetresFlottantes();
  TApplicationQt::InstallerSignauxArret(&DemanderArret);
  Modules::Initialiser(modules);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  int code = 1;
  if (Demarrer(arguments) == TResultatDemarrage::Demarre) code = application.exec();
  Arreter();
  Modules::Finaliser();
  TApplicationQt::RetirerSignauxArret();
  return code;
}

}  // namespace zem::Zem32

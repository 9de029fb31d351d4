#include "app/MenuProvisoire.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "store/FicParametresGrille.h"
#include "store/FicRech.h"
#include "store/Ficzip.h"
#include "store/MultiFichier.h"
#include "store/WinCompactage.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Saisies.h"

namespace zem::MenuProvisoire {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicMenusFichier", "&Fichier"},
    {"FicMenusOuvrirBase", "&Ouvrir une base..."},
    {"FicMenusNouvelleBase", "&Nouvelle base..."},
    {"FicMenusEnregistrer", "&Enregistrer"},
    {"FicMenusEnregistrerSous", "Enregistrer &sous..."},
    {"FicMenusFermerBase", "&Fermer la base"},
    {"FicMenusRechercherBase", "&Rechercher une base..."},
    {"FicMenusCompacterBase", "&Compacter la base..."},
    {"FicMenusRestaurerBase", "Res&taurer une base compactée..."},
    {"FicMenusQuitter", "&Quitter"},
    {"FicMenusTitreOuvrirBase", "Ouvrir une base"},
    {"FicMenusFiltreOuvrirBase",
     "Bases (*.ZEM)|*.ZEM|Archives (*.arch)|*.arch|Copies de secours (*.Tmp)|*.Tmp|"
     "Anciennes versions (*.BAK)|*.BAK|Tous les fichiers (*)|*"},
};

std::string T(std::string_view cle) { return Traduction::Traduire(cle); }

bool BaseChargee() { return MultiFichier::FichiersZEM().BaseChargee(0); }

}  // namespace

TCommande& CommandeDifferee() {
  static TCommande commande;
  return commande;
}

void Differer(TCommande commande) { CommandeDifferee() = std::move(commande); }

void SurInactivite(bool&) {
  if (!CommandeDifferee() || QApplication::activeModalWidget() || Saisies::SaisieEnCours()) return;
  const TCommande commande = std::move(CommandeDifferee());
  CommandeDifferee() = nullptr;
  commande();
}

void CmdChargerBaseClick() {
  std::string nom = Registre::FichierParDefaut(WinFichier::ExtensionBase, "");
  const auto& choisir = WinFichier::Services.ChoisirFichier;
  if (!choisir ||
      !choisir({T("FicMenusTitreOuvrirBase"), "", T("FicMenusFiltreOuvrirBase"), true}, nom))
    return;
  WinFichier::OuvrirBase(nom);
}

void CmdNouvelleBaseClick() {
  if (WinFichier::EnConsultation()) return;
  // The base open is closed first (with the offer to save): the new base's
  // grid starts from the defaults, never from the parameters of another base.
  if (!WinFichier::FermerBaseCourante()) return;
  FicParametresGrille::ParametrerGrille(false);
}

void CmdEnregistrerClick() {
  if (BaseChargee()) WinFichier::EnregistrerBase();
}

void CmdEnregistrerSousClick() {
  if (BaseChargee()) WinFichier::EnregistrerSous();
}

void CmdFermerBaseClick() { WinFichier::FermerBaseCourante(); }

void RechercherunebaseClick() { FicRech::RechercherUneBase(); }

void CmdCompacterClick() {
  Ficzip::CompacterOuRestaurer(WinCompactage::ModeCompactage, BaseChargee());
}

void CmdRestaurerClick() {
  if (!Ficzip::CompacterOuRestaurer(WinCompactage::ModeRestauration, false)) return;
  // The base restored is opened under the name chosen, without asking it again.
  WinFichier::UtiliserNomDonne = true;
  WinFichier::OuvrirBase(WinCompactage::CheminResultat);
  WinFichier::UtiliserNomDonne = false;
}

QMenu* InstallerMenu(QMainWindow& fenetre) {
  QMenu* menu = fenetre.menuBar()->addMenu(VersQString(T("FicMenusFichier")));
  menu->setObjectName(QStringLiteral("MenuFichier"));
  const auto action = [menu](const char* nom, const char* cle, void (*commande)()) {
    QAction* a = menu->addAction(VersQString(T(cle)));
    a->setObjectName(VersQString(nom));
    QObject::connect(a, &QAction::triggered, [commande] { commande(); });
    return a;
  };
  action("CmdChargerBase", "FicMenusOuvrirBase", &CmdChargerBaseClick);
  QAction* nouvelle = action("Nouvellebase1", "FicMenusNouvelleBase", &CmdNouvelleBaseClick);
  QAction* enregistrer = action("CmdEnregistrer", "FicMenusEnregistrer", &CmdEnregistrerClick);
  QAction* sous = action("CmdEnregistrerSous", "FicMenusEnregistrerSous", &CmdEnregistrerSousClick);
  QAction* fermer = action("CmdFermerBase", "FicMenusFermerBase", &CmdFermerBaseClick);
  menu->addSeparator();
  action("Rechercherunebase", "FicMenusRechercherBase", &RechercherunebaseClick);
  QAction* compacter = action("CmdCompacter", "FicMenusCompacterBase", &CmdCompacterClick);
  QAction* restaurer = action("CmdRestaurer", "FicMenusRestaurerBase", &CmdRestaurerClick);
  menu->addSeparator();
  QAction* quitter = menu->addAction(VersQString(T("FicMenusQuitter")));
  quitter->setObjectName(QStringLiteral("CmdQuitter"));
  QObject::connect(quitter, &QAction::triggered, &fenetre, &QWidget::close);
  QObject::connect(menu, &QMenu::aboutToShow, [=] {
    const bool modification = !WinFichier::EnConsultation();
    const bool chargee = BaseChargee();
    nouvelle->setEnabled(modification);
    enregistrer->setEnabled(chargee && modification);
    sous->setEnabled(chargee && modification);
    fermer->setEnabled(chargee);
    compacter->setEnabled(modification);
    restaurer->setEnabled(modification);
  });
  return menu;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  CommandeDifferee() = nullptr;
}

void Finaliser() { CommandeDifferee() = nullptr; }

}  // namespace zem::MenuProvisoire

#include "app/FicGlobale.h"

#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "app/Zem32.h"
#include "framework/FIO.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "store/MultiFichier.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeMenus.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicGlobale[] = {
    {"FicGlobaleOuvrirBase", "Ouvrir une base"},
    {"FicGlobaleOuvrirNomenclature", "Ouvrir un fichier de nomenclature"},
    {"FicGlobaleFiltreBases",
     "Bases ZEM (*.ZEM)|*.ZEM;*.zem|Copies de sauvegarde (*.BAK)|*.BAK;*.bak|Tous les fichiers "
     "(*)|*"},
    {"FicGlobaleFiltreNomenclatures", "Nomenclatures (*.DAT)|*.DAT;*.dat|Tous les fichiers (*)|*"},
};

// The keys of the archive folders in the Session section of the settings.
constexpr const char* CleNombreDossiers = "Nombre Dossiers Archivage";
std::string CleDossier(std::size_t i) { return "Dossier Archivage " + std::to_string(i + 1); }

QPointer<TFicheGlobale>& Fiche() {
  static QPointer<TFicheGlobale> fiche;
  return fiche;
}

// "Libellé|*.A;*.a|..." as the toolkit's filters.
QStringList FiltresQt(const std::string& filtre) {
  QStringList filtres;
  std::vector<std::string> morceaux;
  std::size_t debut = 0;
  while (!filtre.empty()) {
    const std::size_t barre = filtre.find('|', debut);
    morceaux.push_back(filtre.substr(debut, barre - debut));
    if (barre == std::string::npos) break;
    debut = barre + 1;
  }
  for (std::size_t i = 0; i + 1 < morceaux.size(); i += 2) {
    std::string motifs = morceaux[i + 1];
    std::replace(motifs.begin(), motifs.end(), ';', ' ');
    const std::size_t p = morceaux[i].find('(');
    const std::string libelle = p == std::string::npos ? morceaux[i] : morceaux[i].substr(0, p);
    filtres << VersQString(libelle + "(" + motifs + ")");
  }
  return filtres;
}

}  // namespace

bool TDialogueFichierZEM::Executer(QWidget* parent) {
  const std::string dossier = Dossier.empty() ? FIO::Dossier(NomFichier) : Dossier;
  QFileDialog d(parent, VersQString(Titre), VersQString(dossier));
  d.setObjectName(VersQString(ObjectName));
  // The same dialog on every desktop; the program asks itself before
  // replacing a file.
  d.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  d.setAcceptMode(Ouverture ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  d.setFileMode(Ouverture ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filtres = FiltresQt(Filtre);
  if (!filtres.isEmpty()) {
    d.setNameFilters(filtres);
    const int i = std::clamp(IndexFiltre, 1, static_cast<int>(filtres.size())) - 1;
    d.selectNameFilter(filtres[i]);
  }
  const std::string propose = FIO::NomSeul(NomFichier);
  if (!propose.empty() && propose.find('*') == std::string::npos)
    d.selectFile(VersQString(propose));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  NomFichier = DepuisQString(d.selectedFiles().constFirst());
  IndexFiltre = static_cast<std::int32_t>(filtres.indexOf(d.selectedNameFilter())) + 1;
  return true;
}

TFicheGlobale::TFicheGlobale(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("FicheGlobale"));
  LeTimer = new QTimer(this);
  LeTimer->setObjectName(QStringLiteral("LeTimer"));
  PopUpDonnees = new TXePopupMenu();
  PopUpDonnees->setObjectName(QStringLiteral("PopUpDonnees"));
  OpenDialogZem = {Traduction::Traduire("FicGlobaleOuvrirBase"),
                   Traduction::Traduire("FicGlobaleFiltreBases"),
                   1,
                   {},
                   {},
                   true,
                   "OpenDialogZem"};
  SaveDialogZEM = {
      {}, Traduction::Traduire("FicGlobaleFiltreBases"), 1, {}, {}, false, "SaveDialogZEM"};
  OpenDialogDAT = {Traduction::Traduire("FicGlobaleOuvrirNomenclature"),
                   Traduction::Traduire("FicGlobaleFiltreNomenclatures"),
                   1,
                   {},
                   {},
                   true,
                   "OpenDialogDAT"};
  Fiche() = this;
  WinFichier::Services.ChoisirFichier = [this](const std::string& titre, const std::string& dossier,
                                               std::string& nom) {
    return ChoisirFichierEnregistrement(titre, dossier, nom);
  };
  WinBase::RemplirEntete = &TFicheGlobale::RemplirEntete;
}

TFicheGlobale::~TFicheGlobale() {
  delete PopUpDonnees;
  if (Fiche() == this) Fiche() = nullptr;
  WinFichier::Services.ChoisirFichier = nullptr;
  WinBase::RemplirEntete = nullptr;
}

TMultiFichier& TFicheGlobale::FichiersZEM() { return MultiFichier::FichiersZEM(); }

void TFicheGlobale::SignalerBaseModifiee() { WinFichier::SignalerBaseModifiee(); }

void TFicheGlobale::SignalerBaseNonModifiee() { WinFichier::MarquerBaseEnregistree(); }

void TFicheGlobale::MarquerBaseEnregistree() { WinFichier::MarquerBaseEnregistree(); }

void TFicheGlobale::RemplirEntete(std::span<std::uint8_t, NetBase::TailleEntete> entete) {
  TypeVersion v;
  Zem32::LireVersionProgramme(v);
  WinBase::EcrireVersionEntete(entete, v);
}

std::vector<std::string> TFicheGlobale::DossiersDArchivage() {
  std::vector<std::string> dossiers;
  const std::string n = Registre::LireSession(CleNombreDossiers);
  const long nombre = std::clamp(std::strtol(n.c_str(), nullptr, 10), 0L,
                                 static_cast<long>(FicGlobale::NombreDossiersArchivageMax));
  for (std::size_t i = 0; i < static_cast<std::size_t>(nombre); ++i)
    dossiers.push_back(Registre::LireSession(CleDossier(i)));
  return dossiers;
}

void TFicheGlobale::AjouterUnDossierDArchivage(const std::string& dossier) {
  std::vector<std::string> dossiers = DossiersDArchivage();
  if (dossiers.size() >= FicGlobale::NombreDossiersArchivageMax) return;
  dossiers.push_back(dossier);
  Registre::EcrireSession(CleNombreDossiers, std::to_string(dossiers.size()));
  for (std::size_t i = 0; i < dossiers.size(); ++i)
    Registre::EcrireSession(CleDossier(i), dossiers[i]);
}

bool TFicheGlobale::ChargerBase(QWidget* parent) {
  if (!OpenDialogZem.Executer(parent)) return false;
  return WinFichier::OuvrirBase(OpenDialogZem.NomFichier);
}

bool TFicheGlobale::ChoisirFichierEnregistrement(const std::string& titre,
                                                 const std::string& dossier, std::string& nom) {
  SaveDialogZEM.Titre = titre;
  SaveDialogZEM.Dossier = dossier;
  SaveDialogZEM.NomFichier = nom;
  if (!SaveDialogZEM.Executer(FenetrePrincipaleVisible())) return false;
  nom = SaveDialogZEM.NomFichier;
  return true;
}

namespace FicGlobale {

TFicheGlobale* FicheGlobale() { return Fiche().data(); }

void Initialiser() { Traduction::AjouterTextes(TextesFicGlobale); }

}  // namespace FicGlobale

}  // namespace zem

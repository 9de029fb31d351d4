/*
 * Holds what the screens share in one registered object, and forwards requests about the base, its
 * version and the archive folders to the store and the settings. The constructor publishes the
 * object for FicGlobale::FicheGlobale() and installs the header filler in WinBase::Services; the
 * destructor undoes both. ChargerBase chains the steps from the most recent name to an opened
 * base.
 */
#include "app/FicGlobale.h"

#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "app/EcranPri.h"
#include "app/noyau/Zem32.h"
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

// A filter alternates a label and its patterns, separated by "|"; the patterns of one label are
// separated by ";". A translation has to keep that alternation.
const Traduction::TTexte TextesFicGlobale[] = {
    {"FicGlobaleOuvrirBase", "Ouvrir une base"},
    {"FicGlobaleOuvrirNomenclature", "Ouvrir un fichier de nomenclature"},
    {"FicGlobaleFiltreBases",
     "Bases ZEM (*.ZEM)|*.ZEM;*.zem|Copies de sauvegarde (*.BAK)|*.BAK;*.bak|Copies de secours "
     "(*.Tmp)|*.Tmp;*.tmp;*.TMP|Tous les fichiers (*)|*"},
    {"FicGlobaleFiltreNomenclatures", "Nomenclatures (*.DAT)|*.DAT;*.dat|Tous les fichiers (*)|*"},
};

// A static inside a function is made at its first use, so it does not depend on the order in which
// other statics are built.
QPointer<TFicheGlobale>& Fiche() {
  static QPointer<TFicheGlobale> fiche;
  return fiche;
}

}  // namespace

TFicheGlobale::TFicheGlobale(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("FicheGlobale"));
  LeTimer = new QTimer(this);
  LeTimer->setObjectName(QStringLiteral("LeTimer"));
  // Made without a parent, unlike the timer, so the destructor has to delete it.
  PopUpDonnees = new TXePopupMenu();
  PopUpDonnees->setObjectName(QStringLiteral("PopUpDonnees"));
  OpenDialogZem = {Traduction::Traduire("FicGlobaleOuvrirBase"),
                   {},
                   Traduction::Traduire("FicGlobaleFiltreBases"),
                   true};
  SaveDialogZEM = {{}, {}, Traduction::Traduire("FicGlobaleFiltreBases"), false};
  OpenDialogDAT = {Traduction::Traduire("FicGlobaleOuvrirNomenclature"),
                   {},
                   Traduction::Traduire("FicGlobaleFiltreNomenclatures"),
                   true};
  Fiche() = this;
  WinBase::Services.RemplirEntete = &TFicheGlobale::RemplirEntete;
}

TFicheGlobale::~TFicheGlobale() {
  delete PopUpDonnees;
  // The pointer is cleared only if it still designates this object: a module registered later
  // stays in place.
  if (Fiche() == this) Fiche() = nullptr;
  WinBase::Services.RemplirEntete = nullptr;
}

TMultiFichier& TFicheGlobale::FichiersZEM() { return MultiFichier::FichiersZEM(); }

void TFicheGlobale::SignalerBaseModifiee() { WinFichier::SignalerBaseModifiee(); }

void TFicheGlobale::SignalerBaseNonModifiee() { WinFichier::MarquerBaseEnregistree(); }

void TFicheGlobale::MarquerBaseEnregistree() { WinFichier::MarquerBaseEnregistree(); }

// Static, so the service can call it without an instance.
void TFicheGlobale::RemplirEntete(std::span<std::uint8_t, NetBase::TailleEntete> entete) {
  TypeVersion v;
  Zem32::LireVersionProgramme(v);
  WinBase::EcrireVersionEntete(entete, v);
}

std::vector<std::string> TFicheGlobale::DossiersDArchivage() {
  return Registre::DossiersArchivage();
}

void TFicheGlobale::AjouterUnDossierDArchivage(const std::string& dossier) {
  Registre::AjouterDossierArchivage(dossier);
}

bool TFicheGlobale::ChargerBase() {
  // The dialog starts on the most recent base, or on no name when that base
  // is gone.
  std::string nom = Registre::FichierParDefaut(WinFichier::ExtensionBase, "");
  if (!FIO::EntreeExiste(nom)) nom.clear();
  // Without an installed dialog the result is false, as for a cancelled one, and the welcome
  // screen stays. The variable nom carries the proposed name in and the chosen one out.
  const auto& choisir = WinFichier::Services.ChoisirFichier;
  if (!choisir || !choisir(OpenDialogZem, nom)) return false;
  EcranPri::MasquerAccueil();
  return WinFichier::OuvrirBase(nom);
}

namespace FicGlobale {

TFicheGlobale* FicheGlobale() { return Fiche().data(); }

void Initialiser() { Traduction::AjouterTextes(TextesFicGlobale); }

}  // namespace FicGlobale

}  // namespace zem

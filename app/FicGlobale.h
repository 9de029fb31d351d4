#pragma once
// The global data module of the program: what every screen shares beside
// the main window. It marks the current base modified or saved (nothing in
// consultation, nor while a base is being read), fills the version record of
// a new base file's header, holds the general timer, the open and save
// dialogs of bases (shown through the program's file dialog, the kinds of
// base files as filters), the list of the open bases' files, the archive
// folders kept in the settings and the data pop-up menu.
//
// Made at start-up with the main window, it installs itself behind the
// service of the base files that it gives (the header filler) and takes it
// back when it is freed.

#include <QObject>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "store/NetBase.h"
#include "store/WinFichier.h"

class QTimer;

namespace zem {

class TMultiFichier;
class TXePopupMenu;

class TFicheGlobale : public QObject {
  Q_OBJECT

 public:
  explicit TFicheGlobale(QObject* parent = nullptr);
  ~TFicheGlobale() override;

  // The general timer (interval, handler and enabled set by its users).
  QTimer* LeTimer;
  // The open and save dialogs of bases and the open dialog of nomenclature
  // files: their titles and filters, shown through the program's file dialog.
  WinFichier::TDialogueFichier OpenDialogZem;
  WinFichier::TDialogueFichier SaveDialogZEM;
  WinFichier::TDialogueFichier OpenDialogDAT;
  // The pop-up menu of the data displays.
  TXePopupMenu* PopUpDonnees;

  // The list of the open bases' files.
  static TMultiFichier& FichiersZEM();

  static void SignalerBaseModifiee();
  static void SignalerBaseNonModifiee();
  static void MarquerBaseEnregistree();
  // Fills the version record of a new base file's header with the program's.
  static void RemplirEntete(std::span<std::uint8_t, NetBase::TailleEntete> entete);
  // Adds a folder to the archive folders kept in the settings (see
  // Registre::AjouterDossierArchivage).
  static void AjouterUnDossierDArchivage(const std::string& dossier);
  static std::vector<std::string> DossiersDArchivage();

  // The open dialog of bases, starting on the most recent base when it still
  // exists, then the welcome screen hidden and the base chosen opened; false
  // when the dialog was cancelled or the base not opened.
  bool ChargerBase();
};

namespace FicGlobale {
// The module of the program (null before start-up and after its end).
TFicheGlobale* FicheGlobale();
void Initialiser();
}  // namespace FicGlobale

}  // namespace zem

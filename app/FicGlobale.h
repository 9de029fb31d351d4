#pragma once
// The global data module of the program: what every screen shares beside
// the main window. It marks the current base modified or saved (nothing in
// consultation, nor while a base is being read), fills the version record of
// a new base file's header, holds the general timer, the open and save
// dialogs of bases (the toolkit's file dialog, the kinds of base files as
// filters), the list of the open bases' files, the archive folders kept in
// the settings and the data pop-up menu.
//
// Made at start-up with the main window, it installs itself behind the
// services of the base files that it gives (the file dialog of a save, the
// header filler) and takes them back when it is freed.

#include <QObject>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "store/NetBase.h"

class QTimer;
class QWidget;

namespace zem {

class TMultiFichier;
class TXePopupMenu;

// A file dialog of the module: its title, its filters ("Bases ZEM|*.ZEM"
// pairs joined with "|"), the filter shown first (from 1), the folder and
// the file name it starts on, and the name chosen.
struct TDialogueFichierZEM {
  std::string Titre;
  std::string Filtre;
  std::int32_t IndexFiltre = 1;
  std::string Dossier;
  std::string NomFichier;
  bool Ouverture = true;
  std::string ObjectName;

  // Shows the dialog over the parent; true with the full path chosen in
  // NomFichier, false when cancelled.
  bool Executer(QWidget* parent);
};

class TFicheGlobale : public QObject {
  Q_OBJECT

 public:
  explicit TFicheGlobale(QObject* parent = nullptr);
  ~TFicheGlobale() override;

  // The general timer (interval, handler and enabled set by its users).
  QTimer* LeTimer;
  TDialogueFichierZEM OpenDialogZem;
  TDialogueFichierZEM SaveDialogZEM;
  TDialogueFichierZEM OpenDialogDAT;
  // The pop-up menu of the data displays.
  TXePopupMenu* PopUpDonnees;

  // The list of the open bases' files.
  static TMultiFichier& FichiersZEM();

  static void SignalerBaseModifiee();
  static void SignalerBaseNonModifiee();
  static void MarquerBaseEnregistree();
  // Fills the version record of a new base file's header with the program's.
  static void RemplirEntete(std::span<std::uint8_t, NetBase::TailleEntete> entete);
  // Adds a folder to the archive folders kept in the settings (50 at most:
  // nothing happens beyond).
  static void AjouterUnDossierDArchivage(const std::string& dossier);
  static std::vector<std::string> DossiersDArchivage();

  // The open dialog of bases, then the opening of the base chosen; false
  // when the dialog was cancelled or the base not opened.
  bool ChargerBase(QWidget* parent);
  // The save dialog, as the base files ask for a name.
  bool ChoisirFichierEnregistrement(const std::string& titre, const std::string& dossier,
                                    std::string& nom);
};

namespace FicGlobale {
// The module of the program (null before start-up and after its end).
TFicheGlobale* FicheGlobale();
inline constexpr int NombreDossiersArchivageMax = 50;
void Initialiser();
}  // namespace FicGlobale

}  // namespace zem

#pragma once
// The program's settings, kept as a registry of keys and string values would
// keep them: the recent bases and other values of the "Session" key, the
// placement of the main window under "Main Window", below the program's key
// "Software\Corvane\<name>\<major>.<minor>\".
//
// They live in one settings file, INI text in UTF-8: one section per key
// path ("[Software\Corvane\ZEM\12.0\Session]"), one "name=value" line per
// value; key paths and value names are matched whatever their letter case.
// Every write replaces the whole file at once (a temporary file written,
// flushed to disk, then renamed over it, under a lock), so that a crash leaves
// either the old settings or the new ones, never a mix.
// Every read reads the file again, since another process of the program or
// an editor may have replaced it; its text is analysed again only when its
// bytes differ from those of the last read.
//
// The file is "$XDG_CONFIG_HOME/corvane/registre.ini" ("~/.config/..."
// without that variable, the home folder taken from the password database
// when HOME is not set); DefinirFichierReglages points it elsewhere (tests).
// When no home folder is known there is no file: reads find nothing and
// writes fail, as they do when the file cannot be written.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ObjetInterfacable.h"
#include "framework/Version.h"

namespace zem {

class TRegistre : public TObject {
 public:
  const char* NomClasse() const override { return "TRegistre"; }

  // True when the last call failed, with the message of that failure.
  bool Erreur = false;
  std::string TexteErreur;

  // Writes a string value under the key path (the key is created when
  // needed). Failures: "CreateKey failed for path "<path>"" when the settings
  // cannot be reached, "RegSetValueEx failed for path "<path>" key "<name>""
  // when they cannot be written.
  void EcrireValeur(std::string_view cheminCle, std::string_view nomValeur,
                    std::string_view valeur);
  // Reads a string value (empty on failure). Failures: "OpenKey failed for
  // path "<path>"" when the key does not exist, "Key "<name>" not found in
  // path "<path>"" when the value does not (or is longer than 16,382
  // characters, as the registry's buffer allows).
  void LireValeur(std::string_view cheminCle, std::string_view nomValeur, std::string& valeur);
  // Writes several values of one key in one replacement of the file.
  void EcrireValeurs(std::string_view cheminCle,
                     const std::vector<std::pair<std::string, std::string>>& valeurs);
};

// The main window as the settings see it; the screens layer gives the real one.
class IFenetrePlacement {
 public:
  virtual ~IFenetrePlacement() = default;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool EstMaximisee() const = 0;
  // Normal (not maximized) state with these bounds.
  virtual void Placer(int left, int top, int width, int height) = 0;
  virtual void Maximiser() = 0;
};

namespace Registre {

// The settings file (Windows-1252 path; empty when no home folder is known);
// an empty text given to DefinirFichierReglages restores the default.
std::string FichierReglages();
void DefinirFichierReglages(std::string_view chemin);

// Creates the settings object, builds the program's key path from the
// version record the provider fills, then reads the number of recent bases.
// The writes below need that key path: before Initialiser (or after
// Finaliser) they write nothing (a fault of their caller, which stops the
// test build).
void Initialiser(Version::TFournisseurVersion fournisseur);
// Frees the settings object.
void Terminer();
// Module end: as Terminer, and the key path is forgotten.
void Finaliser();

// The settings object (none outside Initialiser..Terminer).
TRegistre* Objet();
// "Software\Corvane\ZEM\12.0\" for the program ZEM 12.0.
const std::string& CheminCle();

void EcrireSession(std::string_view nom, std::string_view valeur);
// Empty when the value cannot be read.
std::string LireSession(std::string_view nom);
// The values of "Session" that keep the GEP folders: the last one chosen in
// the import window, and one per establishment, named after its RNE.
inline constexpr std::string_view SessionBaseGEP = "Base GEP";
inline constexpr std::string_view SessionExportBaseGEP = "ExportBaseGEP %s";
// The n-th recent base ("Base n"); empty when absent.
std::string LireBaseRecente(int n);
// Puts the file first among the recent bases (20 at most): the entries above
// its old place (compared ignoring letter case) move down by one.
void MemoriserBaseRecente(std::string_view fichier);
// The recent bases become those files, in that order (20 at most): the
// entries after them that held a base are emptied; all in one replacement.
void RemplacerBasesRecentes(const std::vector<std::string>& fichiers);
// The file name the open dialog starts from: the most recent base, else the
// program's folder + folder + "*" + extension.
std::string FichierParDefaut(std::string_view extension, std::string_view dossier);

constexpr int MaximumBasesRecentes = 20;

// The folders archives of bases were written to ("Dossier archivage n" under
// "Session", their number in "NombreDossiersArchivage"), in the order they
// were first used.
std::vector<std::string> DossiersArchivage();
// Adds a folder to them: one already listed (case ignored) is not added
// again, and beyond 50 nothing is added.
void AjouterDossierArchivage(std::string_view dossier);
constexpr int MaximumDossiersArchivage = 50;
// The number of recent bases to show (5 by default).
int NombreBases();
void FixerNombreBases(int nombre);
// Reads "NombreBasesMemorisees": absent, "5" is written; a value that is not a
// number from 0 to 20 leaves the default.
void LireNombreBases();
void EcrireNombreBases();

// The program's option flags, each a value of the "Options" key: "1" sets
// the flag, any other text (or none) leaves it off. A flag is read from the
// settings once, then kept (until Initialiser or Finaliser).
bool OptionProgramme(std::string_view nom);
// The same, a flag never written taking the value given.
bool OptionProgramme(std::string_view nom, bool parDefaut);
// Sets or clears a flag, written to the settings at once.
void FixerOptionProgramme(std::string_view nom, bool valeur);
// The flag that shows the display of the disciplinary poles among the
// teachers' displays of the data.
inline constexpr std::string_view OptionAffichagePoles = "AffichagePolesDisciplinaires";
// The flag that shows, where a class or part has no head count of its own,
// the count of its students (when the base manages them); on until the
// settings turn it off.
inline constexpr std::string_view OptionEffectifsCalcules = "AffichageEffectifsCalcules";

// The main window's placement under "Main Window". A stored bound that is not
// a number keeps the window's own; the window is maximized unless "FullSize"
// was read and is "0".
void RestaurerFenetre(IFenetrePlacement& fenetre);
// "FullSize", and the bounds of a window that is not maximized.
void SauverFenetre(const IFenetrePlacement& fenetre);

}  // namespace Registre

}  // namespace zem

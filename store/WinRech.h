#pragma once
// The search for base files on a drive, without its window: the pattern a
// name typed by the user stands for, the walk of every folder below a start
// folder level by level (stoppable, letting pending messages run between
// folders), and the store of the files found, sorted four ways.
//
// The walk never follows a symbolic link to a folder (a link that leads back
// up would make it endless), and a folder that cannot be read yields nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

// A file or folder met by the walk.
struct TEntreeRecherche {
  std::string Nom;
  bool Dossier = false;
  bool Lien = false;  // a symbolic link
  std::int64_t Taille = 0;
  TDateTime Date = 0;  // last modification, local time
};

// A file found, as the results store keeps it.
struct TFichierTrouve {
  ShortString<255> Nom;
  ShortString<255> Dossier;
  // The size as the store sorts it: 32 bits, a size of 2 GiB or more kept
  // as the largest value (the real size beside it).
  std::int32_t Taille;
  // The last modification as a packed date and time (date in the high 16
  // bits, time in the low ones, as the file system of old drives writes it).
  std::uint32_t DateCompactee;
  std::int64_t TailleReelle;
};

namespace WinRech {

// Asks the running search to stop before its next folder.
inline bool ArretDemande = false;
// The counters of the last search.
inline std::uint32_t FichiersTrouves = 0;
inline std::uint32_t DossiersParcourus = 0;

// The pattern searched for the text of the name field, which receives ".Zem"
// when it holds no ".": the text up to and including the first of ".ZEM",
// ".BAK", ".TMP", ".ARCH" it holds (case ignored), else "*".
std::string Modele(std::string& champ);
// Whether a name matches a pattern of "*" and "?" (case ignored).
bool Correspond(const std::string& nom, const std::string& modele);
// A folder to walk into: a folder, not a link, neither "." nor "..".
bool EstSousDossier(const TEntreeRecherche& entree);
// Whether a path names a file the program may open: it holds ".ZEM",
// ".BAK", ".TMP" or ".ARCH" (case ignored).
bool EstOuvrable(const std::string& chemin);
// The size as a row shows it: the bytes below 1024, else (size div 1024) + 1
// followed by the kilobyte text (after a sort by a column, by " Ko").
std::string TexteTaille(std::int64_t taille, bool apresTri);
std::uint32_t DateCompactee(TDateTime date);
TDateTime DateDecompactee(std::uint32_t date);

// The entries of a folder (none when it cannot be read), in name order.
std::vector<TEntreeRecherche> Entrees(const std::string& dossier);

// A search: every file of the start folder and of the folders below it whose
// name matches the pattern, level by level. Each file found is handed to
// SurFichier with its folder, after the counters count it; SurDossier is told
// each folder visited; messages are let through before each folder of a
// level. True when it was stopped.
struct TRecherche {
  std::string Modele = "*";
  std::function<void(const std::string& dossier, const TEntreeRecherche& entree)> SurFichier;
  std::function<void()> SurDossier;
};
bool RechercheGenerale(const std::string& depart, const TRecherche& recherche);

// The results store: created afresh at each search (the previous one
// destroyed), destroyed with the window. Indexes 1 name, 2 folder (text, case
// ignored), 3 size, 4 date.
TFichierTrouve* Resultats();
void CreerResultats();
void DetruireResultats();
void AjouterResultat(const std::string& dossier, const TEntreeRecherche& entree);
// The store follows a file renamed or deleted from the list.
void RenommerResultat(const std::string& dossier, const std::string& ancien,
                      const std::string& nouveau);
void SupprimerResultat(const std::string& dossier, const std::string& nom);
// Walks the store by an index, first to last.
void ParcourirResultats(std::uint32_t index, const std::function<void(const TFichierTrouve&)>& f);

void Initialiser();
void Finaliser();

}  // namespace WinRech
}  // namespace zem

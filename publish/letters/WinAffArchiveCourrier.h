#pragma once
// The rows of the archive of the letters sent, for one kind of addressee and
// one period: one row per letter, and for students one total row per class
// and one per student counting their letters. The archive display shows,
// sorts, expands and collapses them; its print prints them in the display's
// order. The rows live in a temporary store of their own, one for the
// program, made again by each filling.
//
// Levels: 1 a class's total, 2 an addressee's total, 3 a letter. Rows that
// are shown come first in the grouped order (index 1, levels 1 to 3) and in
// the sorted order (index 3, the flat list), so that list row N is the
// record of rank N of the index of the level shown.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

struct TLigneArchive {
  ShortString<255> Nom;
  ShortString<255> Prenom;
  std::uint8_t Genre;  // 0 teacher, 1 guardian, 2 student
  std::uint32_t NumeroRessource;
  ShortString<16> Classe;  // a student's class
  TDateTime Date;
  ShortString<40> LibelleModele;
  std::uint32_t NumeroModele;  // the letter's template; 0: none
  std::uint8_t Categorie;
  // The addressee's surname, a blank and first name: the key of the
  // guardians' first column and the students' sixth, and the comment of a
  // copy the full-screen view archives.
  ShortString<255> Destinataire;
  std::uint32_t Cumul;  // 1 on a letter; the letters counted on a total
  ShortString<255> NomFichier;
  std::uint32_t Niveau;
  bool Deplie;
  bool Visible;
  bool EstCourrier;
  ShortString<255> CleTri1;
  ShortString<255> CleTri2;
  std::uint32_t NumeroCourrierEnvoye;
};

namespace WinAffArchiveCourrier {

inline constexpr std::uint32_t IndexGroupes = 1, IndexGroupe = 2, IndexTri = 3, IndexTousTries = 4,
                               IndexCourrier = 5;
inline constexpr std::uint32_t NiveauClasse = 1, NiveauDestinataire = 2, NiveauCourrier = 3;

// The rows' store (its buffer, which is its handle); null when none.
TLigneArchive* TableArchive();
void CreerTableArchive();
void DetruireTableArchive();
// The rows of the letters of that kind of addressee sent from `debut` to
// the end of the day of `fin`, and for students the totals; the sort keys
// start as the names of the kind's two remembered sort columns.
void RemplirTableArchive(std::uint8_t genre, TDateTime debut, TDateTime fin,
                         std::string_view cleTri1 = {}, std::string_view cleTri2 = {});

// The list columns of a kind of addressee, in their declaration order:
// a column's number (from 1) chooses the text its rows are sorted by.
struct TColonneArchive {
  const char* Nom;
  int Largeur;
  const char* CleTitre;
};
const std::vector<TColonneArchive>& ColonnesDuGenre(std::uint8_t genre);
// The number (from 1) of a kind's column of that name; 0 when none.
int NumeroColonne(std::uint8_t genre, std::string_view nom);

// Levels shown: 0 the letters alone, sorted by the two keys; 1 the class
// totals, 2 the class and addressee totals, 3 every row, every group
// expanded.
void AppliquerNiveau(std::uint32_t niveau);
std::uint32_t NombreVisibles();
// The index whose first ranks are the rows a level shows.
inline std::uint32_t IndexDuNiveau(std::uint32_t niveau) {
  return niveau == 0 ? IndexTri : IndexGroupes;
}
// The record shown at list row `rang` (from 1) at a level, 0 when none; the
// row (from 1) where a level shows a record, 0 when it does not.
std::uint32_t NumeroDuRang(std::uint32_t niveau, std::uint32_t rang);
std::uint32_t RangDuNumero(std::uint32_t niveau, std::uint32_t numero);
// The row of a sent letter; 0 when none.
std::uint32_t NumeroDuCourrierEnvoye(std::uint32_t courrierEnvoye);

// The text a row gives for a kind's column (its number), the sort key cut
// to 255 characters; every row given it as key 1 or 2.
std::string TexteDeTri(const TLigneArchive& ligne, std::uint8_t genre, int colonne);
void CalculerCleTri(int cle, std::uint8_t genre, int colonne);
// Both keys at once (a column of 0 leaves its key as it is).
void CalculerClesTri(std::uint8_t genre, int colonne1, int colonne2);

// A total row's group expanded or collapsed: its class's addressees shown
// when the class is expanded, an addressee's letters when both its class
// and itself are.
void BasculerGroupe(std::uint32_t numero);

// The letters of those rows deleted: their archive file, their sent-letter
// record and their row; total rows are passed over. The number deleted.
std::uint32_t SupprimerCourriers(const std::vector<std::uint32_t>& numeros);

void Initialiser();
void Finaliser();

}  // namespace WinAffArchiveCourrier
}  // namespace zem

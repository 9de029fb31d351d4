#pragma once
// The administrative fields of a teacher's service sheet (grade and its
// date, echelon and its date, assignment modality and date, service
// modality, inspection date, function, support nature, support): the
// eleven change commands over the teachers selected in the current list,
// what the service-sheet list's cells do when entered, and the two-row
// titles of that list, where the grade and the assignment columns share a
// title over the row of their own.
//
// A change applies to every selected teacher: his details record is made
// then (never while a list only shows him), the value written through the
// details' list setters under one command, the current list refreshed.
// Choosing a record of a nomenclature offers a none row first; a
// confirmation is asked for one teacher whose field already holds a value,
// and for several teachers while the confirmations are shown.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/DateHeure.h"

namespace zem::WinAffVSProfesseur {

// The last date validated in one of the date pop-ups, and whether the list
// is carrying an entry down a column (the next pop-up then starts from it).
inline TDateTime DateMemorisee = 0;
inline bool SaisieVSEnContinu = false;
// The teachers list was edited in the column it is sorted by: it is to be
// sorted again when the entry ends.
inline bool TriARefaire = false;

// "Principal" for 0, "Secondaire" for 1, "Gelé" for anything else.
std::string TexteSupport(std::uint8_t support);

// The columns of the teacher catalogue that hold these fields.
bool EstColonneVS(std::uint8_t colonne);

// What the commands ask of the screens.
struct TServices {
  // The date pop-up: its title, its horizontal place (percent of the main
  // window's width), the date it starts from and gives back; true when
  // validated. Absent: cancelled.
  std::function<bool(const std::string& titre, int position, TDateTime& date)> SaisirDate;
  // The echelon's numeric entry window over the current list, starting from
  // the echelon given (0: none) and giving back the one typed (-1 when left
  // empty); true when validated. Absent: cancelled.
  std::function<bool(std::int32_t& echelon)> SaisirEchelon;
  // Whether the confirmations about several items are shown. Absent: the
  // user's preference of confirmation messages.
  std::function<bool()> AfficherConfirmations;
};
inline TServices Services;
// The confirmations about several items shown (the hook, or the user's
// preference); the deletions and the one-item questions are always asked.
bool ConfirmationsAffichees();

// The change routines, on the teachers selected in the current list; true
// when the user validated the choice (and the change then went on as the
// confirmation said).
bool ModifierCodeGrade();
bool ModifierDateGrade();
void ModifierEchelonGrade();
bool ModifierDateEchelon();
bool ModifierModaliteAffectation();
bool ModifierDateAffectation();
bool ModifierModaliteService();
bool ModifierDateInspection();
bool ModifierFonction();
bool ModifierNatureSupport();
bool ModifierSupport();
// The support pop-up (Principal, Secondaire, Gelé): the row chosen, 1 to 3;
// 0 when cancelled.
std::uint32_t ChoisirSupport();

// The field of a column is empty for the teacher (none, a date not above
// 0), read without making his details.
bool ChampVide(std::uint8_t colonne, std::uint32_t professeur);

// A cell of the service-sheet list entered (every column but the echelon,
// entered in place): the teacher made current, the column's change routine
// run; `continuer` true when the cell was empty and the change validated
// (the support never continues). The list is marked to be sorted again
// when it is sorted by that column. False when the column is not one of
// these fields.
bool EditerColonne(std::uint8_t colonne, std::uint32_t professeur, bool& continuer);

// The echelon typed in the list's cell for one teacher: empty clears it, 1
// to 11 is set, anything else is refused with its message and changes
// nothing. `continuer`: the teacher had none and the entry was not ended by
// a validation from outside the list. True when the value was written.
bool AppliquerEchelonSaisi(std::uint32_t professeur, const std::string& texte,
                           bool validationExterieure, bool& continuer);
// The text the cell entry starts from: the echelon, "1" when there is none.
std::string TexteEchelonInitial(std::uint32_t professeur);

// ---- The two title rows of the service-sheet list

// The key of the title shared in row 0 by the grade columns and by the
// assignment columns; null for the other columns.
const char* CleTitreCommun(std::uint8_t colonne);
// The horizontal extent of a cell.
struct TBornes {
  int Gauche = 0;
  int Droite = 0;
  bool operator==(const TBornes&) const = default;
};
// The row-0 extent of a column of a group, widened over the columns of the
// same group shown beside it: `position` is the column's display position,
// `colonneA(x)` the catalogue column shown at position x (0 for none),
// `largeurA(x)` its width.
TBornes BornesTitreCommun(std::uint8_t colonne, TBornes cellule, int position,
                          const std::function<std::uint8_t(int)>& colonneA,
                          const std::function<int(int)>& largeurA);
// The long title is measured at half its width (it may take two lines).
bool TitreSurDeuxLignes(std::uint8_t colonne);

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffVSProfesseur

#pragma once
// What the teacher's identity sheet reads and writes, field by field: the
// civil status and contact of the teacher and of his details record, and his
// career. Each text field has its maximum length and its setter; a value is
// written only when it changed. The address is held as one text of 60
// characters whose first 30 are the first line: the sheet shows the two
// lines without writing anything, and an edited line writes the stored
// layout (line 1 padded with blanks to 30, then line 2).

#include <cstdint>
#include <string>
#include <utility>

#include "framework/DateHeure.h"

namespace zem::WinAffInfosProfesseurIdent {

enum class TChamp : std::uint8_t {
  Nom,
  NomJeuneFille,
  Prenom,
  LieuNaissance,
  NumeroInsee,
  Adresse1,
  Adresse2,
  CodePostal,
  Ville,
  Tel1,
  Tel2,
  EMail,
  Diplome,
};

// Its maximum length.
int LongueurMax(TChamp champ);
// Its value for the teacher (the address lines without trailing blanks).
std::string Valeur(std::uint32_t professeur, TChamp champ);
// Writes a typed value: false, with the sheet's message shown, when it is
// refused (a blank name; another teacher of that name and first name),
// nothing changed; true when written or unchanged.
bool Modifier(std::uint32_t professeur, TChamp champ, const std::string& valeur);

// The two lines of a stored address, as shown.
std::pair<std::string, std::string> LignesAdresse(const std::string& adresse);
// The stored address after line 1 or line 2 is edited.
std::string AdresseAvecLigne1(const std::string& adresse, const std::string& ligne1);
std::string AdresseAvecLigne2(const std::string& adresse, const std::string& ligne2);

// The inspection mark (a number of two digits at most).
bool ModifierNoteInspection(std::uint32_t professeur, std::int32_t note);

// The birth date the date pop-up starts from: the stored one, else today;
// the date validated there, written when it changed.
TDateTime DateNaissanceProposee(std::uint32_t professeur);
bool ModifierDateNaissance(std::uint32_t professeur, TDateTime date);

void Initialiser();

}  // namespace zem::WinAffInfosProfesseurIdent

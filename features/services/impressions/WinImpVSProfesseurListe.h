#pragma once
// The lines of the print of the teachers' service-sheet list (print number
// 4020100): one line per teacher, in the order of the print's own sort
// column, holding the texts of the teacher columns the print can show; and
// the columns printed are the print records of the teachers' list of the
// services work group, laid out as every column-list print's. The grade
// columns and the assignment columns share a title over the row of their
// own when they follow each other.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "ui/lists/WinColon.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::WinImpVSProfesseurListe {

inline constexpr std::int32_t NumeroImpression = 4020100;
inline constexpr std::uint8_t GroupeServices = 4;
inline constexpr std::uint8_t GenreImpression = WinColon::GenreProfesseurs + 1;
// The print's own sort column, distinct from the teacher lists' one.
inline std::uint8_t ColonneTri = WinAffProfesseur::ColProfNom;

// The columns that share a title over their own.
enum class TGroupe : std::uint8_t { Aucun, Grade, Affectation };
TGroupe GroupeDe(std::uint8_t indice);
// The catalogue columns that have a printed form (the date of inspection
// among them: chosen, it is printed).
bool EstImprimable(std::uint8_t indice);
// Name and first name never leave the printed columns.
bool EstObligatoire(std::uint8_t indice);

struct TColonneImprimee {
  std::uint32_t Numero = 0;  // the column record
  std::uint8_t Indice = 0;   // in the teacher catalogue
  double Largeur = 0;        // tenths of a millimetre
};
// The columns a group title drawn over column i spans: i..the returned
// index (the following columns of its group); -1 when column i is not of a
// group or the column before it is of the same group (covered by its title).
int FinTitreCommun(const std::vector<TColonneImprimee>& colonnes, std::size_t i);

// The teachers to print (0 all, 1 extracted, 2 selected), in the order of
// the print's sort column; `selection` gives the selected ones.
std::vector<std::uint32_t> Professeurs(std::uint8_t choix,
                                       std::function<std::vector<std::uint32_t>()> selection);

struct TLigneVSProfesseur {
  std::int32_t Ordre = 0;  // rank in the sorted list, from 1
  std::array<std::string, WinAffProfesseur::NombreColonnes> Textes;
  const std::string& Texte(std::uint8_t indice) const { return Textes[indice]; }
};
using TLignesVSProfesseur = TLignesImpression<TLigneVSProfesseur>;

// One line per teacher, in the given order.
void ConstruireLignes(const std::vector<std::uint32_t>& professeurs, TLignesVSProfesseur& lignes);

void Initialiser();


}  // namespace zem::WinImpVSProfesseurListe

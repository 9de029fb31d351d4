#pragma once
// The lines of the print of the teachers' service-sheet list (print number
// 4020100): one line per teacher, in the order of the print's own sort
// column, holding the texts of the teacher columns the print can show; and
// the columns printed, which are the print records of the teachers' list of
// the services work group chosen for printing, in rank order, each as wide
// as its print width, the last one that starts on the page narrowed to it.
// The grade columns and the assignment columns share a title over the row
// of their own when they follow each other.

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
// A print width of the column records is in pixels of 1/96 inch; the report
// lays its pages out in 1/300 inch.
inline constexpr double EchellePage = 300.0 / 96.0;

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

// The print records of the list: their numbers in rank order.
std::vector<std::uint32_t> RecordsParRang();
// May be shown, and chosen for printing.
bool EstImprimee(const TColonneListe& c);
// Ranks 1..n to the printed records in rank order, the following ranks to
// the others.
void RenumeroterRangs();
// The printed ones first in the given order (their ranks 1..n and the
// printed bit), then the records that may be shown (without it), then the
// rest; an obligatory column is kept printed.
void DefinirColonnesImprimees(const std::vector<std::uint32_t>& imprimees);

struct TColonneImprimee {
  std::uint32_t Numero = 0;  // the column record
  std::uint8_t Indice = 0;   // in the teacher catalogue
  double Largeur = 0;        // page units
};
// The printed columns that fit `largeurUtile` (page units): their widths
// summed in rank order, the one that passes the width is cut to what is
// left and none is taken after it. A chosen column without a printed form
// is not drawn but its width counts.
std::vector<TColonneImprimee> ColonnesImprimees(double largeurUtile);
// The columns a group title drawn over column i spans: i..the returned
// index (the following columns of its group); -1 when column i is not of a
// group or the column before it is of the same group (covered by its title).
int FinTitreCommun(const std::vector<TColonneImprimee>& colonnes, std::size_t i);

// A column's print width typed by the user (at most 3 characters, blanks
// ignored): "0" is refused as a null width, anything but a whole positive
// number as not an integer, each with its message; the width is then
// unchanged. True when the record took the new width.
bool AppliquerLargeurSaisie(std::uint32_t numero, const std::string& texte);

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

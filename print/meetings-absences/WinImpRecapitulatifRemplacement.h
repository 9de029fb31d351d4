#pragma once
// The rows of the print of the replacements summary (print number 6010400):
// either every chosen substitute in one table (his total row, his
// replacements under it at the display's level, the totals at the end), or
// one substitute a page with his replacements, optional room, kind and
// signature columns (with signatures every replacement takes two lines and
// is never split across pages). Every page opens with its heading rows;
// the rows are built for the page capacity known beforehand.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"

namespace zem {

// Fields of a row, each printed in at most one column.
enum class TChampRecapitulatif : std::uint8_t {
  Professeur,
  Date,
  Matiere,
  MatiereRemplacee,
  ProfesseurRemplace,
  Classes,
  Salle,
  P1,
  P2,
  Etab,
  Autre,
  Total,
  SignatureChef,
  SignatureProfesseur,
};
inline constexpr std::size_t NombreChampsRecapitulatif = 14;

struct TLigneImpRecapitulatifRemplacement {
  // 0 empty, 1 teacher title, 2 group headings, 3 column headings, 4 teacher
  // total, 5 replacement, 6 totals.
  std::uint8_t GenreLigne = 0;
  std::array<std::string, NombreChampsRecapitulatif> Textes;
  const std::string& Texte(TChampRecapitulatif c) const { return Textes[static_cast<std::size_t>(c)]; }
  std::string& Texte(TChampRecapitulatif c) { return Textes[static_cast<std::size_t>(c)]; }
};

using TLignesImpRecapitulatifRemplacement = TLignesImpression<TLigneImpRecapitulatifRemplacement>;

namespace WinImpRecapitulatifRemplacement {

inline constexpr std::int32_t NumeroImpression = 6010400;
inline constexpr std::size_t Capacite = 100;
inline constexpr std::uint8_t Ligne_Vide = 0, Ligne_Titre = 1, Ligne_Groupes = 2, Ligne_Entetes = 3,
                              Ligne_TotalProfesseur = 4, Ligne_Remplacement = 5, Ligne_Totaux = 6;

struct TOptions {
  bool UnProfesseurParPage = false;
  bool AvecSignature = true;
  bool AvecTypeRemplacement = false;
  bool AvecSalle = false;
  // The options in their bytes' order (from 1004 on) and back.
  std::vector<std::uint8_t> Octets() const;
  static TOptions DepuisOctets(const std::vector<std::uint8_t>& octets);
};

// The layout's columns in printing order.
std::vector<TChampRecapitulatif> Colonnes(const TOptions& options);
// A field's weight; the date's is its measured width.
int Poids(TChampRecapitulatif champ);
// The texts a date column must hold: on two lines with signatures.
std::string TexteAMesurer(const TOptions& options);
// The columns' widths (tenths of a millimetre): the date its measured width
// `date`, the others sharing the rest of the printable width by weight.
std::vector<double> Largeurs(const TOptions& options, double largeurImprimable, double date);

// The column (from 1) that separates the labels from the values: the room's
// when printed, else the classes'.
int ColonneSeparation(const TOptions& options);

// Where a field's cell of a row is drawn: the columns (from 1) and the lines
// from the row's line (0 its own, -1 the one above, 1 the one below); none
// when the cell is not drawn.
struct TEtendue {
  int PremiereColonne = 0, DerniereColonne = 0;
  int LigneHaut = 0, LigneBas = 0;
  bool operator==(const TEtendue&) const = default;
};
std::optional<TEtendue> Etendue(const TOptions& options, std::uint8_t genreLigne, int colonne);

// A text of two lines (date of a replacement, the signature's heading with
// signatures): the cut, as the first line and the second.
std::pair<std::string, std::string> CouperDate(const std::string& date);
std::pair<std::string, std::string> CouperEntete(const std::string& entete);

// The rows for the teachers (numbers in the list's order) at the level of
// the summary display (1 substitutes only, 2 with their replacements), for
// the page capacity of the store (at least one line). In black and white
// the replacement rows leave their substitute out.
void Remplir(TLignesImpRecapitulatifRemplacement& lignes, const std::vector<std::uint32_t>& professeurs,
             const TOptions& options, std::uint8_t niveau, bool noirEtBlanc);

// The period of the absence displays above every page.
std::string TitrePeriode();

void Initialiser();

}  // namespace WinImpRecapitulatifRemplacement
}  // namespace zem

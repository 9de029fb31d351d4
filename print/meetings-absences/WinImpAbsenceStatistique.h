#pragma once
// The rows of the print of the absence statistics (print number 6040100):
// what the statistics display shows, taken through its own texts (the
// period's title, its totals under their headings, then the row of the days
// without absence and one row a day with absences under the day headings,
// repeated at the top of every later page), in the columns the user chose
// among nine.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"

namespace zem {

struct TLigneImpAbsenceStatistique {
  // 0 empty, 1 title, 2 section title, 3 day, 4 period headings, 5 period
  // totals, 6 day headings.
  std::uint8_t GenreLigne = 0;
  bool JourSansAbsence = false;
  // The weekday (or the row's label), the date, then the eight figures from
  // the planned courses to the real rate.
  std::array<std::string, 10> Textes;
};

using TLignesImpAbsenceStatistique = TLignesImpression<TLigneImpAbsenceStatistique>;

namespace WinImpAbsenceStatistique {

inline constexpr std::int32_t NumeroImpression = 6040100;
inline constexpr std::size_t Capacite = 100;
inline constexpr std::uint8_t Ligne_Vide = 0, Ligne_Titre = 1, Ligne_Section = 2, Ligne_Jour = 3,
                              Ligne_EntetesPeriode = 4, Ligne_TotauxPeriode = 5, Ligne_EntetesJours = 6;
// The nine columns: day, planned, not held, rate, replaced, replaced rate,
// perceived rate, hours (administrative), real rate.
inline constexpr std::size_t NombreColonnes = 9;
inline constexpr std::size_t ColonneJour = 0, ColonneTaux = 3, ColonneTauxPercu = 6, ColonneTauxReel = 8;
// Their heading keys, which the option boxes show too.
extern const char* const Titres[NombreColonnes];

// Which columns print, in the order of their bytes from 1004 on.
using TColonnes = std::array<bool, NombreColonnes>;
TColonnes ColonnesParDefaut();

// The columns printed (their indexes) and their widths: the day 280 parts of
// the printable width, the others 200.
std::vector<std::size_t> ColonnesImprimees(const TColonnes& colonnes);
std::vector<double> Largeurs(const TColonnes& colonnes, double largeurImprimable);

// Where a column's cell of a row is drawn: printed columns (from 1) and the
// lines below the row's (1 over the next one); none when not drawn. The title
// and the section titles are drawn across the printed columns by the first
// one printed, whichever it is.
struct TEtendue {
  int PremiereColonne = 0, DerniereColonne = 0, LignesEnPlus = 0;
  bool operator==(const TEtendue&) const = default;
};
std::optional<TEtendue> Etendue(const TColonnes& colonnes, const TLigneImpAbsenceStatistique& ligne,
                                std::size_t colonne);

// The rows of what the statistics display holds, for the page capacity of
// the store (at least one line).
void Remplir(TLignesImpAbsenceStatistique& lignes);

void Initialiser();

}  // namespace WinImpAbsenceStatistique
}  // namespace zem

/*
 * Turns the absence statistics already computed into the rows of a print, and works out which
 * columns are printed, how wide they are and how far each cell reaches. Remplir writes every
 * column's text whatever the choice of columns; that choice acts only in Largeurs and Etendue,
 * through ColonnesImprimees. The rows hold one field more than there are columns, the day's name
 * and its date taking fields 0 and 1, so column c is found in field c + 1.
 */
#include "print/meetings-absences/WinImpAbsenceStatistique.h"

#include <algorithm>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinStatAbsences.h"
#include "framework/Format.h"
#include "framework/Traduction.h"

namespace zem {
namespace WinImpAbsenceStatistique {

// Indexed by column number, the day first; the two tables of functions below follow the same order
// without the day, hence their index c - 1.
const char* const Titres[NombreColonnes] = {"FicStAbsJour",        "FicStAbsCrsPrevu",  "FicStAbsNonAssures",
                                            "FicStAbsTauxAbsence", "FicStAbsRemplace",  "FicStAbsTauxRemplace",
                                            "FicStAbsTauxPercu",   "FicStAbsAbsences",  "FicStAbsTauxReel"};

namespace {

using Traduction::Traduire;
namespace St = WinStatAbsences;
using Ligne = TLigneImpAbsenceStatistique;

const Traduction::TTexte Textes[] = {
    {"FicImpAbsenceStatistitqueTitreFenetre", "Impression des statistiques des absences"},
    {"FicImpAbsenceStatistiqueTauxDAbsenteisme", "Taux d'absentéisme"},
    {"FicImpAbsenceStatistiqueRubriquesAImprimer", "Rubriques à imprimer"},
};

using TTexteLigne = std::string (*)(const TLigneStatAbsence&);
constexpr TTexteLigne TextesJour[NombreColonnes - 1] = {
    &St::TextePrevu,       &St::TexteNonAssure, &St::TexteTauxAbsence,    &St::TexteRemplace,
    &St::TexteTauxRemplace, &St::TexteTauxPercu, &St::TexteAdministratif, &St::TexteTauxReel};
using TTexteTotal = std::string (*)();
constexpr TTexteTotal TextesTotal[NombreColonnes - 1] = {
    &St::TexteTotalPrevu,        &St::TexteTotalNonAssure, &St::TexteTotalTauxAbsence,
    &St::TexteTotalRemplace,     &St::TexteTotalTauxRemplace, &St::TexteTotalTauxPercu,
    &St::TexteTotalAdministratif, &St::TexteTotalTauxReel};

// Every text of a row goes through here, to be cut to the capacity of its field.
void Poser(Ligne& l, std::size_t champ, const std::string& texte) {
  l.Textes[champ] = LignesImpression::Coupe(texte, Capacite);
}

Ligne Rangee(std::uint8_t genre, const std::string& jour = {}) {
  Ligne l;
  l.GenreLigne = genre;
  Poser(l, 0, jour);
  return l;
}

// Headings of the figures, and of the day on the days' headings.
Ligne Entetes(std::uint8_t genre) {
  Ligne l = Rangee(genre, genre == Ligne_EntetesJours ? Traduire(Titres[0]) : std::string());
  for (std::size_t c = 1; c < NombreColonnes; ++c) Poser(l, c + 1, Traduire(Titres[c]));
  return l;
}

}  // namespace

TColonnes ColonnesParDefaut() {
  TColonnes c;
  c.fill(true);
  return c;
}

std::vector<std::size_t> ColonnesImprimees(const TColonnes& colonnes) {
  std::vector<std::size_t> v;
  for (std::size_t c = 0; c < NombreColonnes; ++c)
    if (colonnes[c]) v.push_back(c);
  return v;
}

// The day weighs 280 and each other column 200. With all nine the sum is 1880, so a width of 940
// gives 140 to the day and 100 to each of the others. With no column the result is empty, and the
// unit of 1 avoids a division by zero.
std::vector<double> Largeurs(const TColonnes& colonnes, double largeurImprimable) {
  const auto poids = [](std::size_t c) { return c == ColonneJour ? 280 : 200; };
  long double t = 0;
  for (std::size_t c : ColonnesImprimees(colonnes)) t += poids(c);
  const double u = t == 0 ? 1.0 : static_cast<double>(static_cast<long double>(largeurImprimable) / t);
  std::vector<double> l;
  for (std::size_t c : ColonnesImprimees(colonnes)) l.push_back(u * poids(c));
  return l;
}

// Gives the first and last printed ranks, counted from 1, that a cell covers, or nothing when the
// column is not printed or another cell covers it. With only columns 2 and 5 printed, a title
// gives 1 to 2 for column 2 and nothing for column 5.
std::optional<TEtendue> Etendue(const TColonnes& colonnes, const TLigneImpAbsenceStatistique& ligne,
                                std::size_t colonne) {
  const std::vector<std::size_t> imprimees = ColonnesImprimees(colonnes);
  const auto it = std::find(imprimees.begin(), imprimees.end(), colonne);
  if (it == imprimees.end()) return std::nullopt;
  const int rang = static_cast<int>(it - imprimees.begin()) + 1, n = static_cast<int>(imprimees.size());
  switch (ligne.GenreLigne) {
    case Ligne_Titre:
      if (rang == 1) return TEtendue{1, n, 1};
      return std::nullopt;
    case Ligne_Section:
      if (rang == 1) return TEtendue{1, n, 0};
      return std::nullopt;
    case Ligne_Jour:
      if (ligne.JourSansAbsence && colonne >= ColonneTaux) {
        // One cell from the first rate printed to the last column.
        const auto premier = std::find_if(imprimees.begin(), imprimees.end(),
                                          [](std::size_t c) { return c >= ColonneTaux; });
        // The search cannot fail: colonne itself is printed and is at or past ColonneTaux.
        if (*premier != colonne) return std::nullopt;
        return TEtendue{rang, n, 0};
      }
      return TEtendue{rang, rang, 0};
    case Ligne_EntetesPeriode:
    case Ligne_TotauxPeriode:
    case Ligne_EntetesJours:
      return TEtendue{rang, rang, 0};
    default:
      return std::nullopt;
  }
}

void Remplir(TLignesImpAbsenceStatistique& lignes) {
  // At least 1, as it divides the row count below.
  const auto parPage = static_cast<std::uint32_t>(std::max(lignes.LignesParPage(), 1));
  lignes.Ajouter(Rangee(Ligne_Titre, Traduire("FicImpAbsenceStatistiqueTauxDAbsenteisme") + " " +
                                         Traduire("FicStAbsLabelDu") + " " +
                                         FormatDateTime("dd/mm/yyyy", WinAbsen::DateDebutStatistiques) + " " +
                                         Traduire("FicStAbsLabelAu") + " " +
                                         FormatDateTime("dd/mm/yyyy", WinAbsen::DateFinStatistiques)));
  lignes.AjouterBlancs(2);
  lignes.Ajouter(Rangee(Ligne_Section, Traduire("FicStAbsTitre")));
  lignes.Ajouter(Entetes(Ligne_EntetesPeriode));
  Ligne totaux = Rangee(Ligne_TotauxPeriode, Traduire("FicStAbsPeriode"));
  // Field 1 stays empty, a total having no date.
  for (std::size_t c = 1; c < NombreColonnes; ++c) Poser(totaux, c + 1, TextesTotal[c - 1]());
  lignes.Ajouter(std::move(totaux));
  lignes.AjouterBlancs(2);
  lignes.Ajouter(Rangee(Ligne_Section, Traduire("FicStAbsTitreBas")));
  lignes.Ajouter(Entetes(Ligne_EntetesJours));
  for (const TLigneStatAbsence& s : St::Lignes()) {
    // A count that is a multiple of the page's lines means the next row opens a page, so the
    // headings are repeated: with 40 lines a page and 40 rows in, they become row 41.
    if (lignes.Nombre() % parPage == 0) lignes.Ajouter(Entetes(Ligne_EntetesJours));
    Ligne l = Rangee(Ligne_Jour, St::TexteJour(s));
    // Etendue reads this flag to merge the rates into one cell. The same text is put in all of
    // them because the first one printed, whichever it is, supplies it.
    l.JourSansAbsence = s.SansAbsence;
    Poser(l, 1, St::TexteDate(s));
    Poser(l, 2, St::TextePrevu(s));
    Poser(l, 3, St::TexteNonAssure(s));
    // The days without absence say so in every rate's place.
    for (std::size_t c = ColonneTaux; c < NombreColonnes; ++c)
      Poser(l, c + 1, s.SansAbsence ? St::TexteTauxAbsence(s) : TextesJour[c - 1](s));
    lignes.Ajouter(std::move(l));
  }
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpAbsenceStatistique
}  // namespace zem

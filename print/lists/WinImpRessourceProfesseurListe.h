#pragma once
// The lines of the print of the teachers list of the data work group (print
// number 3020100): one line per teacher of the panel's choice, in the order
// of the teachers' print sort column, with the texts of the 31 columns this
// print places on paper, as the teachers list computes them (the gaps and
// half-days from the timetable's statistics), the daily maxima, free days
// and worked half-days in their printed form ("*" for no limit), the
// councils in two halves. The column records are those of the teachers'
// print list kind in the data work group.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/LignesImpression.h"
#include "ui/lists/WinColon.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::WinImpRessourceProfesseurListe {

inline constexpr std::int32_t NumeroImpression = 3020100;
inline constexpr std::uint8_t GroupeDonnees = 3;
inline constexpr std::uint8_t GenreImpression = WinColon::GenreProfesseurs + 1;
// The teachers list of the forecast work group.
inline constexpr std::int32_t NumeroImpressionPrevision = 1020000;
inline constexpr std::uint8_t GroupePrevision = 1;

struct TLigneImpProfesseur {
  std::uint32_t Compteur = 0;
  std::uint32_t Professeur = 0;
  std::array<std::string, WinAffProfesseur::NombreColonnes> Textes;
  bool TravailEnDemiJournee = false;
  std::int32_t Conseils = 0;
  std::string ConseilsObligatoires;  // "( n )"
  const std::string& Texte(std::uint8_t indice) const { return Textes[indice]; }
};
using TLignesImpProfesseur = TLignesImpression<TLigneImpProfesseur>;

// The catalogue index of a column placed on paper (one of the 31), else 0.
std::uint8_t IndiceDessine(std::string_view nom);
bool EstDessinee(std::uint8_t indice);
// One of the eleven the forecast's teachers list places.
bool EstDessineePrevision(std::uint8_t indice);
// Name and first name never leave the printed columns.
bool EstObligatoire(std::string_view nom);
// How a column's text is aligned (0 left, 1 centre, 2 right).
std::uint8_t Alignement(std::uint8_t indice);

// The teachers' print sort column (catalogue index; 0 name order) and its
// change by the organiser's sort cursor.
std::uint8_t ColonneTri();
void DefinirColonneTri(std::uint8_t indice);

// The options of the teachers' rows for a choice of the panel (0 all, 1
// extracted, 2 selected).
std::uint8_t Options(std::uint8_t choix);
// The teachers selected in the teachers list window.
std::vector<std::uint32_t> Selectionnes();
// The lines of that choice; their number.
std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpProfesseur& lignes,
                               std::function<std::vector<std::uint32_t>()> selection = &Selectionnes);
std::uint32_t NombreProfesseurs(std::uint8_t choix,
                                std::function<std::vector<std::uint32_t>()> selection = &Selectionnes);

// The header of the family column (the family shown), of the councils
// column (its short title, two blanks and the council period chosen).
std::string TitreFamille();
std::string TitreConseils(const std::string& titreCourt);

}  // namespace zem::WinImpRessourceProfesseurListe

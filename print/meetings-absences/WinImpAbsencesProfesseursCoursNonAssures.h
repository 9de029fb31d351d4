#pragma once
// The rows of the print of the courses not ensured by teacher (print number
// 6010501) or by absence reason (6010502): by teacher, the rows the
// courses-not-held display computes for the teachers at its level (teacher
// totals, with the services, or every course), a heading row on every page
// and, by option, each teacher on pages of its own; by reason, one row per
// reason with its hours and its number of courses.

#include <array>
#include <cstdint>
#include <string>

#include "print/framework/LignesImpression.h"

namespace zem {

// Genre: 0 heading, 1 teacher total, 2 service total, 3 course (a reason's
// total by reason), 4 empty. Slots: 0 teacher, 1 subject, 2 classes, 3 date,
// 4 replacement, 5 reason, 6 status, 7 duration, 8 weighted duration,
// 9 count. Styles: 1 bold.
struct TLigneImpCoursNonAssuresProfesseur {
  std::uint8_t GenreLigne = 4;
  bool FinDeBloc = false;
  std::string Professeur, Remplacement, Matiere, Classes, Duree, DureePonderee, Date, Motif,
      Nombre, Statut;
  bool CoEnseignement = false, AvecCouleurMotif = false;
  std::uint32_t CouleurMotif = 0xFFFFFF;  // 0x00BBGGRR
  std::array<std::uint8_t, 10> Styles{};
  std::array<std::uint32_t, 10> CouleursTexte{};
  std::array<std::uint32_t, 10> Fonds{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                      0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
};

using TLignesImpCoursNonAssuresProfesseurs = TLignesImpression<TLigneImpCoursNonAssuresProfesseur>;

namespace WinImpAbsencesProfesseursCoursNonAssures {

inline constexpr std::int32_t NumeroParProfesseur = 6010501, NumeroParMotif = 6010502;
inline constexpr int LignesMinimum = 3;
inline constexpr std::uint8_t Ligne_Entete = 0, Ligne_TotalProfesseur = 1, Ligne_TotalService = 2,
                              Ligne_Cours = 3, Ligne_Vide = 4;
inline constexpr std::uint8_t Gras = 1;
inline constexpr std::uint32_t Gris = 0x808080;
inline constexpr std::array<int, 10> Poids = {30, 30, 25, 32, 25, 35, 7, 12, 12, 20};

struct TOptions {
  bool UnProfParPage = true;
  bool Couleur = true;
  std::int32_t Niveau = 2;
  std::uint32_t CouleurTotalProfesseur = 0xC0C0C0, CouleurTotalService = 0xE0E0E0;
};

TLigneImpCoursNonAssuresProfesseur LigneEntete(bool parProfesseur);

// The rows of what the display computed for the teachers, by teacher or by
// reason.
void RemplirParProfesseur(TLignesImpCoursNonAssuresProfesseurs& lignes, const TOptions& options);
void RemplirParMotif(TLignesImpCoursNonAssuresProfesseurs& lignes, const TOptions& options);

void Initialiser();

}  // namespace WinImpAbsencesProfesseursCoursNonAssures
}  // namespace zem

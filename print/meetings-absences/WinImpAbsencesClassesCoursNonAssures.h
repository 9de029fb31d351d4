#pragma once
// The rows of the print of the courses not ensured by class (print number
// 6020100): the rows the courses-not-held display computes for the classes
// and parts, at the display's level (class totals, with the subjects, or
// every course), a heading row at the top of every page, the class and the
// subject repeated in grey at the top of a page, and, by option, each class
// on a page of its own.

#include <array>
#include <cstdint>
#include <string>

#include "print/framework/LignesImpression.h"

namespace zem {

// Genre: 0 heading, 1 course, 2 class total, 3 subject total, 4 empty.
// Slots: 0 class, 1 subject, 2 teacher, 3 room, 4 duration, 5 date,
// 6 reason, 7 status, 8 replacement. Styles: 1 bold, 2 italic.
struct TLigneImpCoursNonAssuresClasse {
  std::uint8_t GenreLigne = 4;
  std::string Classe, Matiere, Professeur, Remplacement, Salle, Duree, Date, Motif, Statut;
  bool CoEnseignement = false, AvecCouleurMotif = false, FinDeBloc = false;
  std::uint32_t CouleurMotif = 0xFFFFFF;  // 0x00BBGGRR
  std::array<std::uint32_t, 9> CouleursTexte{};
  std::array<std::uint8_t, 9> Styles{};
  std::array<std::uint32_t, 9> Fonds{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                     0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
};

using TLignesImpCoursNonAssuresClasses = TLignesImpression<TLigneImpCoursNonAssuresClasse>;

namespace WinImpAbsencesClassesCoursNonAssures {

inline constexpr std::int32_t NumeroImpression = 6020100;
// Fewer lines on a page than this and the print is refused.
inline constexpr int LignesMinimum = 2;
inline constexpr std::uint8_t Ligne_Entete = 0, Ligne_Cours = 1, Ligne_TotalClasse = 2,
                              Ligne_TotalMatiere = 3, Ligne_Vide = 4;
inline constexpr std::uint8_t Gras = 1, Italique = 2;
inline constexpr std::uint32_t Gris = 0x808080;
// The weights of the columns, by slot.
inline constexpr std::array<int, 9> Poids = {25, 30, 30, 20, 12, 32, 35, 7, 25};

struct TOptions {
  bool UneClasseParPage = false;
  bool Couleur = true;
  // The display's level: 0 class totals, 1 with the subjects, 2 every course.
  std::int32_t Niveau = 2;
  // The skin's colours of the class totals and of the subject totals.
  std::uint32_t CouleurTotalClasse = 0xC0C0C0, CouleurTotalMatiere = 0xE0E0E0;
};

TLigneImpCoursNonAssuresClasse LigneEntete();

// The rows of what the display computed for the classes (in its order).
void Remplir(TLignesImpCoursNonAssuresClasses& lignes, const TOptions& options);

void Initialiser();

}  // namespace WinImpAbsencesClassesCoursNonAssures
}  // namespace zem

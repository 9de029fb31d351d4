#pragma once
// The lines of the print of the teaching teams (print number 3080300): class
// after class, the teaching team the distribution gives it (subject,
// election mode, teacher, discipline, hours, a total before the services of
// a subject that has several), then the class's total hours. A class that
// fits on a page starts on a new one rather than be cut; a team that goes
// on over a page repeats its heading, "(suite)", at the top of the next.

#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"

namespace zem::WinImpRepartitionEquipePedagogique {

inline constexpr std::int32_t NumeroImpression = 3080300;

// Kinds: 0 class heading, 1 column titles, 2 team line, 3 class total,
// 4 blank.
struct TLigneEquipe {
  std::uint8_t Genre = 4;
  std::string Entete;                                  // 50 characters at most
  std::string Matiere, Enseignant, Discipline;         // 50
  std::string Heures, Modalite, Total;                 // 6
  // A service of a subject taught in several services; a subject's total.
  bool PlusieursServices = false, TotalMatiere = false;
};
using TLignesEquipe = TLignesImpression<TLigneEquipe>;

// The heading of a class: its name, "(n élèves)" and its level, cut to 50
// characters; continued, "  (suite)" within them.
std::string EnteteClasse(std::uint32_t classe, bool suite);

// The lines of those classes, in that order, their teams sorted by that
// column of the teaching-team display (1 subject ... 5 hours). With one
// class per page each class ends its page, otherwise a blank line. False,
// nothing built, when a page holds no line.
bool ConstruireLignes(const std::vector<std::uint32_t>& classes, int colonneTri,
                      bool uneClasseParPage, TLignesEquipe& lignes);

void Initialiser();

}  // namespace zem::WinImpRepartitionEquipePedagogique

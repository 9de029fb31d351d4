#pragma once
// The rows of the print of the courses a council session prevents (print
// number 7010400): one row a row of the session's summary, in the order and
// with the texts the summary display shows (its priority column left out),
// and the line above the headings naming the session when one alone is
// chosen.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/councils/WinAffBilanSession.h"
#include "print/framework/LignesImpression.h"

namespace zem {

struct TLigneImpConseilCoursNonAssures {
  std::uint32_t Cours = 0, Classe = 0, Ressource = 0, Matiere = 0;
  // Class or part (16 characters at most), day and time, duration, not held,
  // teachers, subject (30).
  std::array<std::string, 6> Textes;
  // A class's row, which totals it.
  bool EstClasse() const { return Cours == 0; }
  bool EstPartie() const { return Cours != 0 && Ressource != Classe; }
};

using TLignesImpConseilCoursNonAssures = TLignesImpression<TLigneImpConseilCoursNonAssures>;

namespace WinImpConseilCoursNonAssures {

inline constexpr std::int32_t NumeroImpression = 7010400;
inline constexpr std::array<int, 6> Poids = {320, 310, 200, 310, 440, 320};
extern const char* const Titres[6];

// The display's text of a row in one of its columns (1 to 7).
using TTexteBilan = std::function<std::string(int colonne, const WinAffBilanSession::TLigneBilanSession&)>;

void Remplir(TLignesImpConseilCoursNonAssures& lignes,
             const std::vector<WinAffBilanSession::TLigneBilanSession>& bilan, const TTexteBilan& texte);

// The line naming the session with its dates and period; empty unless the
// sessions chosen are exactly one.
std::string TexteSession(const std::vector<std::uint32_t>& sessions);

void Initialiser();

}  // namespace WinImpConseilCoursNonAssures
}  // namespace zem

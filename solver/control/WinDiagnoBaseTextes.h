#pragma once
// The texts of a problem of the calculation assistant, chosen from the
// union of the reasons of the resources recorded under its key: the key of
// the problem's statement with the keys of the phrases it is made of, and
// the keys of the solutions proposed, line by line (an empty key is an
// empty line). The window translates them through the dictionary.

#include <string>
#include <vector>

#include "solver/control/WinDiagnoBase.h"

namespace zem::WinDiagnoBaseTextes {

struct TTexteProbleme {
  std::string Cle;
  // For a statement made of phrases: the first phrase found, and the later
  // ones in the order they are shown (joined by ", ").
  std::string PremierePhrase;
  std::vector<std::string> PhrasesSuivantes;
  friend bool operator==(const TTexteProbleme&, const TTexteProbleme&) = default;
};

// The statement of a problem of the kind; autreGenre: a subject-constraint
// problem that also concerns resources of another kind than the check's.
TTexteProbleme Probleme(std::uint8_t typeProbleme, TRaisons raisons, bool autreGenre);

// The solutions proposed for a problem of the kind concerning n resources.
std::vector<std::string> Solutions(std::uint8_t typeProbleme, TRaisons raisons, int n);

}  // namespace zem::WinDiagnoBaseTextes

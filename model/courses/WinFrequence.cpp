/*
 * Converts between week kinds, frequency choices, week numbers and dates by testing them against
 * the week-A and week-B sets of the current base. A date first becomes a week number counted from
 * the start of the school year, then passes a range test before the sets are read. The name shown
 * for a week kind is found through its frequency choice, so kinds and choices share one group of
 * translated texts, which Initialiser registers.
 */
#include "model/courses/WinFrequence.h"

#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"

namespace zem::WinFrequence {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinConstCoursPlaceFreqUnUn", "Toutes les semaines"},
    {"WinConstCoursPlaceFreqQz1", "Semaine A"},
    {"WinConstCoursPlaceFreqQz2", "Semaine B"},
};

// Indexed by frequency choice, so the order must stay: every week, first week, second week.
constexpr const char* ClesChoix[] = {"WinConstCoursPlaceFreqUnUn", "WinConstCoursPlaceFreqQz1",
                                     "WinConstCoursPlaceFreqQz2"};
// Indexed by week kind, in the order of the constants 0 to 3.
constexpr const char* NomsTechniques[] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};

const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// A week of a date in a week set, as the sets hold them: weeks 1 to 52; no
// week 0 or below.
bool Contient(const TypeDomaineHebdomadaire& semaines, std::int64_t semaine) {
  // The range is tested on the 64-bit value before the cast, so a number too large for int cannot
  // turn into a valid week.
  return semaine >= 1 && semaine <= 52 && semaines.Contient(static_cast<int>(semaine));
}

// The date's week when the date is not after the year's last day and the
// week is at most 53; false otherwise.
bool SemaineValide(TDateTime date, std::int64_t& semaine) {
  if (date > Infos().DateFinAnnee) return false;
  semaine = NumeroSemaineDeDate(date);
  // There is no lower bound here: a date well before the year gives a week of 0 or less and
  // passes, and Contient then turns it down.
  return semaine - 1 <= 52;
}

}  // namespace

std::int64_t NumeroSemaineDeDate(TDateTime date) {
  return JourEntier(date - Infos().DateDebutAnnee) / 7 + 1;
}

std::uint8_t SemaineDeDomaine(const TypeDomaineHebdomadaire& domaine) {
  const bool a = !(domaine * Infos().SemainesQ1).Vide();
  const bool b = !(domaine * Infos().SemainesQ2).Vide();
  if (a && b) return SemaineAB;
  if (a) return SemaineA;
  if (b) return SemaineB;
  return SemaineQ;
}

void DomaineDeSemaine(std::uint8_t semaine, TypeDomaineHebdomadaire& domaine) {
  switch (semaine) {
    case SemaineA:
      domaine = Infos().SemainesQ1;
      break;
    case SemaineB:
      domaine = Infos().SemainesQ2;
      break;
    case SemaineAB:
      domaine = Infos().SemainesAnnee;
      break;
    case SemaineQ:
      domaine = TypeDomaineHebdomadaire{};
      break;
    default:
      break;
  }
}

std::uint8_t SemaineDeNumero(int numero) {
  if (numero > 55) return SemaineQ;
  if (Contient(Infos().SemainesQ1, numero)) return SemaineA;
  if (Contient(Infos().SemainesQ2, numero)) return SemaineB;
  return SemaineQ;
}

std::uint8_t SemaineDeDate(TDateTime date) {
  std::int64_t w = 0;
  // The last day itself gives SemaineQ here although SemaineValide accepts it, so DateEnSemaineA
  // or DateEnSemaineB can be true on a day that has no kind.
  if (date >= Infos().DateFinAnnee || !SemaineValide(date, w)) return SemaineQ;
  if (Contient(Infos().SemainesQ1, w)) return SemaineA;
  if (Contient(Infos().SemainesQ2, w)) return SemaineB;
  return SemaineQ;
}

bool DateEnSemaineA(TDateTime date) {
  std::int64_t w = 0;
  return SemaineValide(date, w) && Contient(Infos().SemainesQ1, w);
}

bool DateEnSemaineB(TDateTime date) {
  std::int64_t w = 0;
  return SemaineValide(date, w) && Contient(Infos().SemainesQ2, w);
}

std::uint8_t ChoixFrequenceDeSemaine(std::uint8_t semaine) {
  if (semaine == SemaineA) return 1;
  if (semaine == SemaineB) return 2;
  // SemaineAB and SemaineQ both end here, so the kind cannot be recovered from the choice 0.
  return 0;
}

std::uint8_t SemaineDeChoixSemaine(std::uint8_t choix) {
  if (choix == 1) return SemaineA;
  if (choix == 2) return SemaineB;
  return SemaineAB;
}

std::string TexteChoixSemaine(std::uint8_t choix) {
  switch (choix) {
    case 0:
      return std::string();
    case 1:
      return "S1";
    case 2:
      return "S2";
    default:
      return "H";
  }
}

std::string NomChoixFrequence(std::uint8_t choix) {
  return choix <= 2 ? Traduction::Traduire(ClesChoix[choix]) : std::string();
}

std::string TexteEnsembleChoixFrequence(std::uint8_t ensemble) {
  std::string texte = "[";
  bool premier = true;
  for (std::uint8_t choix = 0; choix <= 2; ++choix) {
    // Bit n stands for choice n: a set of 5 (binary 101) lists the names of choices 0 and 2.
    if (!(ensemble & (1u << choix))) continue;
    if (!premier) texte += ", ";
    premier = false;
    texte += NomChoixFrequence(choix);
  }
  return texte + "]";
}

std::string NomFrequenceDeSemaine(std::uint8_t semaine) {
  switch (semaine) {
    case SemaineA:
      return NomChoixFrequence(1);
    case SemaineB:
      return NomChoixFrequence(2);
    case SemaineAB:
      return NomChoixFrequence(0);
    default:
      return std::string();
  }
}

void LibelleTechniqueSemaine(std::uint8_t semaine, std::string& texte) {
  // SemaineQ is the last index of the table, so this test also keeps the access in bounds.
  if (semaine <= SemaineQ) texte = NomsTechniques[semaine];
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinFrequence

#pragma once
// Who is in study hall, week by week: the slots of a week during which
// students have no course and must be supervised (a run of places of one
// day with the same students), found for the reasons ticked (courses not
// replaced, courses turned into study hall, places without course), over
// the time ranges ticked (the starts and ends of days, the classes'
// unavailabilities, the lunch break) and for the regimes ticked; and the
// students of one slot listed by class with their regime and exit regime.
//
// A student is in study hall at a place when his class has no course there
// (and none of his parts has one), or when the course of his class or part
// is not held (its teacher absent, the course not replaced or turned into
// study hall). Unless the starts and ends of days are ticked, only the
// places between his first and last course of the day count.
//
// The occupations of the classes and parts are computed once per week into
// a cache and then read from memory; the rules of a place are those of the
// classes' study-hall ranges.

#include <cstdint>
#include <string>
#include <vector>

#include "print/plannings/WinPermanenceClasse.h"

namespace zem {

// A study-hall slot: its first place (of the week's grid), its number of
// places and its students (sorted).
class TPlagePermanence {
 public:
  std::int32_t Debut = 0;
  std::int32_t Nombre = 1;
  std::vector<std::uint32_t> Eleves;

  std::int32_t Fin() const { return Debut + Nombre - 1; }
  bool Couvre(std::int32_t place) const { return place >= Debut && place <= Fin(); }
  // The distinct classes of its students.
  std::uint32_t NombreClasses() const;
  // "Lundi 10:00 - 12:00": the day with a capital, the start of its first
  // place, the end of its last.
  std::string Texte() const;
};

class TPermanenceEleve {
 public:
  // The reasons (bit 0 courses not replaced, bit 1 courses turned into
  // study hall, bit 2 places without course) and the time ranges (bit 0
  // starts and ends of days, bit 1 unavailabilities, bit 2 lunch break).
  static constexpr std::uint8_t MotifNonRemplace = 1, MotifPermanence = 2, MotifSansCours = 4;
  static constexpr std::uint8_t PlageDebutFin = 1, PlageIndispo = 2, PlageDemiPension = 4;

  int Semaine = 0;
  std::uint8_t Motifs = 0;
  std::uint8_t Plages = 0;
  std::vector<std::uint32_t> Regimes;  // ticked
  TZemParRessource Occupations;

  // The slots of the week computed again.
  void Calculer();
  const std::vector<TPlagePermanence>& PlagesPermanence() const { return plages_; }
  // The slot covering the place (null when none).
  const TPlagePermanence* PlagePermanence(std::int32_t place) const;

 private:
  std::vector<TPlagePermanence> plages_;
};

// The students of a slot, by class name then student name: a header row per
// class, then its students whose exit regime is ticked.
class TInfosElevesPermanence {
 public:
  struct TLigne {
    std::uint32_t Classe = 0;
    std::uint32_t Eleve = 0;   // 0 on a header row
    std::uint32_t Nombre = 0;  // a header's students listed
  };
  void Remplir(const TPlagePermanence* plage, const std::vector<std::uint32_t>& regimesSortie);
  std::size_t NombreLignes() const { return lignes_.size(); }
  std::uint32_t NombreEleves() const { return eleves_; }
  const TLigne& Ligne(std::size_t i) const { return lignes_[i]; }
  bool EstEntete(std::size_t i) const { return i < lignes_.size() && lignes_[i].Eleve == 0; }
  std::string NomClasse(std::size_t i) const;
  std::string NomEleve(std::size_t i) const;
  // "Aucun élève concerné", "1 élève concerné", "%d élèves concernés".
  std::string TexteNombre(std::size_t i) const;
  std::string Regime(std::size_t i) const;
  std::string RegimeSortie(std::size_t i) const;

 private:
  std::vector<TLigne> lignes_;
  std::uint32_t eleves_ = 0;
};

namespace WinPermanenceEleve {

void Initialiser();
void Finaliser();

}  // namespace WinPermanenceEleve
}  // namespace zem

#pragma once
// A place for one course of the base reached by moving one, two or three
// other courses, carried out step by step: the course is put at a place the
// search found, which lifts the courses in the way; each lifted course is
// then put back in turn, on a free place when it has one, else at a place a
// new search finds by moving one, then two courses; every step can be taken
// back. The work is done on the engine's model of the base; the tables take
// it in one change when the user is done (Terminer), the courses still
// lifted left not placed and extracted, so that the course list shows them.
//
// The step records hold the course to place and the courses lifted, in the
// order they were lifted. A placing can lift at most as many courses as the
// search moves for one place (three at most), and a place whose courses
// would not all find a free record is not offered: no course is ever lifted
// without a record to put it back from.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/modele/Semaines.h"

namespace zem {

class TCalculDeLaBase;
class THoteMoteur;
class TModelePlacement;

class TPlaceEnCoups {
 public:
  // The most courses the search may move for one place.
  static constexpr int NombreCoupsMaximum = 3;
  // The course to place and the most courses one placing lifts.
  static constexpr std::size_t NombreEtapes = 1 + NombreCoupsMaximum;
  // Halves of the fortnight a place is chosen in: week A, week B, both.
  enum : std::uint8_t { DemiA = 0, DemiB = 1, DemiAB = 2 };

  // By place of the week, the courses to lift (sorted), or, for a step
  // marked PlacesLibres, the place's own number alone.
  using TZone = std::vector<std::vector<std::uint32_t>>;
  struct TEtapeDeplacement {
    // The step at which the course was lifted (-1 for step 0 or a free
    // record), the course (0 for a free record), and where it stood.
    std::int32_t EtapeOrigine = -1;
    std::uint32_t Cours = 0;
    std::int32_t PlaceDepart = 0;
    std::uint8_t PeriodeDepart = 0;
    std::uint8_t EtatDepart = 0;
    bool PlacesLibres = false;
    std::array<TZone, 2> Zones;
  };

  // The model of the current base read; the searches report to the host
  // and ignore the reasons given (optional unavailabilities).
  TPlaceEnCoups(THoteMoteur& hote, TRaisons raisonsIgnorees);
  ~TPlaceEnCoups();
  TPlaceEnCoups(const TPlaceEnCoups&) = delete;
  TPlaceEnCoups& operator=(const TPlaceEnCoups&) = delete;

  // The first search, for the course by moving that many courses (1 to 3);
  // true when a place was found, the course then being step 0.
  bool Chercher(std::uint32_t cours, int coups);

  int NombreCoups() const { return NombreCoups_; }
  int EtapeCourante() const { return EtapeCourante_; }
  const TEtapeDeplacement& Etape(std::size_t i) const { return Etapes_[i]; }
  std::uint32_t CoursCourant() const { return Etapes_[Etape_()].Cours; }
  std::uint8_t PeriodeCourante() const;
  std::int32_t PlacesParSemaine() const;
  std::int32_t PlacesParJour() const;
  // The courses lifted and not yet put back, sorted.
  const std::vector<std::uint32_t>& CoursDeplaces() const { return CoursDeplaces_; }

  // The list of the current step at the place in the half (zone A for
  // both); empty when none.
  const std::vector<std::uint32_t>& Liste(std::uint8_t demi, std::int32_t place) const;
  // The place may be chosen in the half: a list there (in both zones for
  // both halves), and a free record for each course it would lift.
  bool PlaceChoisissable(std::uint8_t demi, std::int32_t place) const;
  // The half a choice in the half given stands for: both halves for a
  // course of every week.
  std::uint8_t DemiDuChoix(std::uint8_t demi) const;
  // Some place can be chosen at the current step.
  bool SolutionExiste() const;
  // The step's course put at the place (the courses of its list lifted),
  // then the next lifted course made current with its places; false,
  // nothing changed, for a place that cannot be chosen.
  bool Placer(std::uint8_t demi, std::int32_t place);
  // A window's request that the next step placed reset the family of the
  // courses moved first; cleared when a step took it, asked again when the
  // step that took it is taken back.
  bool ReinitialiserFamilleDeplaces = false;
  // The last step taken back: the courses it lifted back at their places
  // with their week kinds and states, its course lifted again; false at
  // step 0.
  bool Annuler();
  // The last step was placed: nothing is left to do but write.
  bool Fini() const { return Fini_; }
  // Placing the current step ends the work: the last step, or a free place
  // with no lifted course after it.
  bool DerniereEtape() const;

  // Whether any course moved since the reading.
  bool Modifie() const;
  // Writes what was done into the tables in one change, every course of the
  // step records extracted, and marks the base modified; false, the base as
  // it was, when a record refused.
  bool Terminer();

  const TModelePlacement& Modele() const;
  // The model's state of a course (for the windows and the tests).
  std::uint8_t EtatCours(std::uint32_t cours) const;
  std::int32_t PlaceCours(std::uint32_t cours) const;
  std::uint8_t PeriodeCours(std::uint32_t cours) const;

  // The current step's lists replaced by others, as a search could give
  // them (for the tests: the searches of a small base seldom fill the
  // records).
  void RemplacerListes(std::array<TZone, 2> zones);

  // The search's lists read into a pair of zones: for each half, every
  // place the search did not exclude gets the courses it lifts there,
  // sorted and without repeats; a list longer than the search may return is
  // refused. (Public for the tests.)
  static void RelireSolutions(const std::array<std::vector<std::vector<std::uint32_t>>, 2>& solutions,
                              const std::array<std::vector<bool>, 2>& exclues,
                              std::array<TZone, 2>& zones);

 private:
  std::size_t Etape_() const { return static_cast<std::size_t>(EtapeCourante_); }
  std::size_t RecordsLibres() const;
  bool LancerRecherche(std::uint32_t cours, int coups, std::array<TZone, 2>& zones);
  bool ChercherPlacesLibres(std::size_t etape, bool remplir);
  void PreparerEtape();
  void ChercherPlacesEtape();
  TSemaines SemainesDuDemi(std::uint8_t demi) const;
  void Deplacer(std::uint32_t cours, std::uint8_t etat, std::int32_t place, std::uint8_t periode);
  void LibererEtape(TEtapeDeplacement& e);

  THoteMoteur& Hote_;
  std::unique_ptr<TCalculDeLaBase> Base_;
  TRaisons RaisonsIgnorees_ = 0;
  std::array<TEtapeDeplacement, NombreEtapes> Etapes_;
  std::vector<std::uint32_t> CoursDeplaces_;
  // Before each step was placed: the model's trail and the courses lifted.
  std::array<std::size_t, NombreEtapes> Points_{};
  std::array<std::vector<std::uint32_t>, NombreEtapes> DeplacesAvant_;
  std::size_t Depart_ = 0;
  bool Fini_ = false;
  int NombreCoups_ = 0;
  int EtapeCourante_ = 0;
  std::uint8_t EtatInitial_ = 0;
};

}  // namespace zem

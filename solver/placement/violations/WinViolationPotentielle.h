#pragma once
// A soft limit that the course being evaluated could pass at a place: which
// resource, days and part of the day, which rule, which weeks, which window
// of places it counts, and for some rules which lunch window or which pair of
// courses. The relaxed evaluation keeps these per place, and the bookkeeping
// of violations asks each what a course brings to its limit there
// (Evaluer): one class per family of rules, made by the factory from the
// rule's code.
//
// Everything is read from the engine's model: "the course" is the one named
// by the context, its place the one given or its own.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/violations/WinGestionViolation.h"

namespace zem {

// The course whose contribution is asked, and where: at a given place with
// a kind of weeks, or at its own place over its own weeks. The place is
// filled in when not given.
struct TContexteViolation {
  const TModelePlacement* Modele = nullptr;
  std::uint32_t Cours = 0;
  std::int32_t Place = 0;
  bool PlaceDonnee = false;
  std::uint8_t Periode = SemaineAB;
};

class TViolationPotentielle {
 public:
  explicit TViolationPotentielle(const TDescripteurViolation& descripteur);
  virtual ~TViolationPotentielle() = default;

  // What the context's course brings to the limit: its weeks and measure,
  // and for the slave of a pair the master course (0 otherwise).
  virtual void Evaluer(TContexteViolation& contexte, std::uint32_t& maitre,
                       TContributionViolation& x) const;
  // The same limit: the same key (and, for a pair, the same two courses).
  virtual bool EstEgale(const TViolationPotentielle& autre) const;

  // The places a course of that duration starting at the place holds inside
  // the counted window.
  std::uint32_t NombrePlacesDansPlage(std::int32_t duree, std::int32_t place) const;
  // The limit is of the key's rule and its resource is the key's or one
  // that overlaps it (a group of the class, a class of the part...).
  static bool ConcerneRessource(const TModelePlacement& modele, const TViolationPotentielle& v,
                                const TCleViolation& cle);
  // The weeks (of the set) in which the course, or a link it carries, is
  // linked to the resource or to one that overlaps it.
  static TSemaines SemainesRessourceDansCours(const TModelePlacement& modele, std::uint32_t cours,
                                              std::uint8_t genre, std::uint32_t ressource,
                                              TSemaines semaines);

  TCleViolation Cle;
  TSemaines Semaines = 0;
  std::int32_t DebutDP = 0;
  std::int32_t LongueurDP = 0;
  std::uint32_t DebutPlage = 0;
  std::uint32_t LongueurPlage = 0;
};

// The potential violations kept at one place.
using TListeViolationsPotentielles = std::vector<std::unique_ptr<TViolationPotentielle>>;

// A limit between two courses, recorded from the master's side.
class TViolationMaitreEsclave : public TViolationPotentielle {
 public:
  explicit TViolationMaitreEsclave(const TDescripteurViolation& descripteur);
  void Evaluer(TContexteViolation& contexte, std::uint32_t& maitre,
               TContributionViolation& x) const override;
  bool EstEgale(const TViolationPotentielle& autre) const override;
  std::uint32_t Maitre = 0;
  std::uint32_t Esclave = 0;
};

// A forbidden succession of two subjects.
class TViolationSuccessionMatiere : public TViolationMaitreEsclave {
 public:
  using TViolationMaitreEsclave::TViolationMaitreEsclave;
  void Evaluer(TContexteViolation& contexte, std::uint32_t& maitre,
               TContributionViolation& x) const override;
};

// A change of site between two courses: one per pair.
class TViolationSite : public TViolationMaitreEsclave {
 public:
  using TViolationMaitreEsclave::TViolationMaitreEsclave;
  void Evaluer(TContexteViolation& contexte, std::uint32_t& maitre,
               TContributionViolation& x) const override;
};

// Together at most so many places of two subjects: only the weeks in which
// the course teaches one of them.
class TViolationCumulMatiere : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  void Evaluer(TContexteViolation& contexte, std::uint32_t& maitre,
               TContributionViolation& x) const override;
};

// Two subjects kept apart: a course counts once.
class TViolationIncompatibiliteMatiere : public TViolationCumulMatiere {
 public:
  using TViolationCumulMatiere::TViolationCumulMatiere;
  void Evaluer(TContexteViolation& contexte, std::uint32_t& maitre,
               TContributionViolation& x) const override;
};

// The pedagogical weights of a class: the places weighted by the course's.
class TViolationPoidsPedagogiques : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  void Evaluer(TContexteViolation& contexte, std::uint32_t& maitre,
               TContributionViolation& x) const override;
};

// The half-days worked: per day, whether the course holds the morning, the
// lunch range, the afternoon.
class TViolationRepartitionDemiJournees : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  void Evaluer(TContexteViolation& contexte, std::uint32_t& maitre,
               TContributionViolation& x) const override;
};

// The lunch services the course meets.
class TViolationDemiPension : public TViolationPotentielle {
 public:
  using TViolationPotentielle::TViolationPotentielle;
  void Evaluer(TContexteViolation& contexte, std::uint32_t& maitre,
               TContributionViolation& x) const override;
};

// Which class describes the limits of each rule code (0 to 53); a code
// without one gets the plain class.
class TFabriqueViolations {
 public:
  using TCreateur = std::unique_ptr<TViolationPotentielle> (*)(const TDescripteurViolation&);
  static constexpr std::size_t NombreTypes = 54;

  void Vider() { Classes_.fill(nullptr); }
  void EnregistrerClasse(std::initializer_list<std::uint8_t> types, TCreateur createur);
  std::unique_ptr<TViolationPotentielle> Creer(const TDescripteurViolation& descripteur) const;

 private:
  std::array<TCreateur, NombreTypes> Classes_{};
};

namespace WinDefViolations {

// The factory with every family's class: subject totals 21 to 28, weights
// 33 to 36, succession 14, subjects kept apart 15 to 19, sites 37 and 38,
// half-days 12 and 13, lunch services 40.
const TFabriqueViolations& FabriqueViolations();

// The weeks in which the course teaches the first and the second subject of
// a class's subject constraint: from its own subject (or its parent's) over
// its weeks, and from each link whose subject line names one.
void SemainesMatieresContrainteCours(const TModelePlacement& modele, std::uint32_t cours,
                                     const TContrainteMatiereModele& contrainte,
                                     bool placeDonnee, std::uint8_t periode, TSemaines& semaines1,
                                     TSemaines& semaines2);

}  // namespace WinDefViolations
}  // namespace zem

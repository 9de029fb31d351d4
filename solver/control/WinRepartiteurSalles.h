#pragma once
// The allocation of the courses of a room group among its rooms. During the
// placement a course may be linked to a room group, which only makes sure
// that no more courses use the group at a place and week than it has
// occurrences; afterwards each such course-room link has to be given a real
// room. The search decides, link by link and week by week, which room of
// the group each link receives, never letting two courses share a room at
// the same place and week, keeping the courses of one teacher (or class)
// in one room where it can, and evicting lower-priority choices when it has
// to. It touches no base: its answer is a substitution of resources in the
// links, applied afterwards.
//
// The search works on what its driver read of the base: the links with
// their course's place, length, week kind and weeks, the rooms with their
// occurrences and enclosing groups, the candidate rooms in priority order,
// the day grid and its breaks. Occupation is kept per place and counted
// incrementally; the rooms full at a link's places are worked out again
// only when occupation changed since.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "solver/control/WinSubstitutionRessource.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/HoteMoteur.h"

namespace zem {

// No priority resource governs a link.
inline constexpr std::uint32_t SansPriorite = 0xFFFFFFFFu;

// A course-room link as the search sees it.
struct TLienRepartition {
  std::uint32_t Lien = 0;
  // The link's room: the group itself, a member room or a sub-group.
  std::uint32_t Salle = 0;
  // The course's place in the week, its length in places, its week kind.
  std::int32_t Place = 0;
  std::int32_t Duree = 1;
  std::uint8_t Periode = 2;
  // The course's weeks met by the link's, within the weeks asked.
  TSemaines Semaines = 0;
  // The teacher or class whose courses should stay in one room.
  std::uint32_t Prioritaire = SansPriorite;
  // The teacher who uses the room.
  std::uint32_t Professeur = 0;
};

// A room met by the search: its occurrences (more than 1 for a room group
// or a multi-occurrence room) and the group directly enclosing it.
struct TSalleRepartition {
  std::int32_t Occurrences = 1;
  std::uint32_t GroupeParent = 0;
};

struct TDonneesRepartition {
  std::uint32_t Groupe = 0;
  // The day grid: places per day, days per week; the place of the day where
  // the morning ends and where the afternoon starts; the morning's and the
  // afternoon's break (its place of the day) when set.
  std::int32_t PlacesParJour = 0;
  std::int32_t JoursParSemaine = 0;
  std::int32_t FinMatin = 0;
  std::int32_t DebutApresMidi = 0;
  std::array<bool, 2> RecreationActive{false, false};
  std::array<std::int32_t, 2> PositionRecreation{0, 0};
  // The links to allocate, in processing order, and those that keep their
  // room and count as occupation.
  std::vector<TLienRepartition> ALier;
  std::vector<TLienRepartition> Fixes;
  // The candidate rooms in priority order.
  std::vector<std::uint32_t> Candidates;
  // Every room met (rooms absent take one occurrence and no group).
  std::map<std::uint32_t, TSalleRepartition> Salles;
  // The priority resources in the user's order.
  std::vector<std::uint32_t> RessourcesPrioritaires;
  // The twin of each week (0: the week is its own twin).
  std::array<std::uint8_t, 53> Jumelles{};
  // The weeks of the periods of the link's course's calendar that meet a
  // set; the set itself when absent.
  std::function<TSemaines(const TLienRepartition& lien, TSemaines semaines)> Periodes;
};

// The user stopped the search.
class EInterruptionRepartition : public std::runtime_error {
 public:
  EInterruptionRepartition() : std::runtime_error("Interruption par l'utilisateur") {}
};

class TSolutionRepartition : public TSubstitutionRessources {
 public:
  // A link to allocate whose room is not the group receives the group as
  // its substitute on its weeks: it counts as not allocated yet.
  explicit TSolutionRepartition(TDonneesRepartition donnees);

  // The weeks of the asked ones for which every link received a room
  // (empty when none); raises EInterruptionRepartition when the host says
  // the user asked to stop.
  TSemaines Chercher(TSemaines semaines, bool independantes);

  std::uint32_t RessourceAssociee(std::uint32_t lien) const override;
  void AssocierRessource(std::uint32_t lien, std::uint32_t ressource) override;

  // Asked each time a room is given to a link whether the user asked to
  // stop (the wait window's stop button, its window messages let through
  // inside the call); borrowed, none: never stopped.
  THoteMoteur* Hote = nullptr;
  // How many times a room was given to a link.
  std::int64_t Affectations = 0;

 private:
  struct TDemiJournee {
    std::vector<std::size_t> Liens;
    std::vector<std::vector<std::size_t>> Blocs;
    std::vector<bool> Places;
    bool RecreationChevauchee = false;
  };
  struct TValeursSalle {
    TSemaines Bloquees = 0;
    TSemaines Libres = 0;
    std::int64_t Penalite = 0;
    std::int64_t Proximite = 0;
  };
  struct TChoix {
    std::uint32_t Salle = 0;
    TSemaines Semaines = 0;
  };
  using TCompteurs = std::array<std::int32_t, 53>;

  const TLienRepartition& L(std::size_t i) const { return Liens_[i]; }
  bool EstFixe(std::size_t i) const { return i >= NombreALier_; }
  std::int32_t Occurrences(std::uint32_t salle) const;
  std::uint32_t SalleDeLaSemaine(std::size_t i, int semaine) const;
  void ConstruireSolidaires(TSemaines semaines);
  void AjouterLienSolidaire(std::size_t i, bool creer);
  void CompterOccupation(std::size_t i, TSemaines semaines, int delta, bool fixe);
  void InitialiserOccupation(TSemaines semaines);
  void CalculerConflits();
  void EvaluerSalles(std::size_t i, TSemaines semaines, std::vector<TValeursSalle>& valeurs);
  TChoix ChoisirSalle(const std::vector<TValeursSalle>& valeurs) const;
  TChoix EvaluerSallesListe(const std::vector<std::size_t>& liste, TSemaines semaines);
  TChoix EvaluerSallesLien(std::size_t i, TSemaines semaines);
  TSemaines RestreindreSemaines(std::size_t i, TSemaines semaines, TSemaines possibles) const;
  bool AffecterLien(std::size_t i, TChoix& choix, TSemaines& semaines);
  void Attribuer(std::size_t i, std::uint32_t salle, TSemaines semaines);
  void Retirer(std::size_t i, std::uint32_t salle, TSemaines semaines);
  bool Liberer(std::size_t i, TSemaines semaines, TChoix& choix);
  bool EstAAffecter(std::size_t i, TSemaines semaines) const;
  bool AffecterListe(const std::vector<std::size_t>& liste, TSemaines& semaines);
  bool AffecterChacun(const std::vector<std::size_t>& liste, TSemaines& semaines);
  TSemaines Interdites(std::size_t i, std::uint32_t salle) const;
  std::size_t RangPrioritaire(std::uint32_t ressource) const;
  static bool Compatibles(std::uint8_t a, std::uint8_t b);

  TDonneesRepartition Donnees_;
  // The links to allocate, then the fixed ones.
  std::vector<TLienRepartition> Liens_;
  std::size_t NombreALier_ = 0;
  std::map<std::uint32_t, std::size_t> IndiceDuLien_;
  bool Independantes_ = false;
  bool Prepare_ = false;
  // By priority resource: one record per half-day of the grid's week.
  std::map<std::uint32_t, std::vector<TDemiJournee>> Solidaires_;
  std::vector<std::size_t> SansPriorite_;
  // By place of the week: room -> courses in it, per week; room -> weeks a
  // fixed link holds it.
  std::vector<std::map<std::uint32_t, TCompteurs>> Occupation_;
  std::vector<std::map<std::uint32_t, TSemaines>> OccupationFixe_;
  // Room -> link -> weeks the room is full at one of the link's places.
  std::map<std::uint32_t, std::map<std::size_t, TSemaines>> Conflits_;
  bool ConflitsPerimes_ = true;
  // Link -> room -> weeks the link may no longer be given the room.
  std::map<std::size_t, std::map<std::uint32_t, TSemaines>> Interdites_;
};

}  // namespace zem

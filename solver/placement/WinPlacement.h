#pragma once
// The one operation through which a course changes place or state on the
// engine's model (placed, not placed, in failure), whoever asks: the run,
// the failure resolution, the grids. It frees the place first by moving the
// courses in the way (found by the overlap analyser), keeps a parent and its
// children together, keeps the occupancy of the resources up to date and
// marks the courses sharing the course's resources for re-evaluation.
//
// A course that is not a child, placed, moved or taken off over some of the
// periods of its weeks only, is split first: it keeps those periods and a
// new course, with its identifier, links and availabilities, takes its
// other weeks, to be placed on its own; a parent goes with its children,
// the new parent taking their parts at their offsets. When a placement
// leaves two parts of one course alike (same place, state and week kind,
// disjoint weeks; for parents, children alike two by two), it merges them
// back into the one just placed, children with children. The splits and
// merges are noted in the model for the write-back into the tables.
//
// Every change of a course is pushed on one trail before it is made; a
// checkpoint is a length of the trail and going back to it restores every
// course changed since, the courses split or merged since, and the
// occupancy with them, exactly.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/OccupationClasses.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinAnalyseSuperposition.h"
#include "solver/placement/WinRechercheCousins.h"

namespace zem {

struct TEnsembleCoursAReclasser;

// The occupancy of the resources over the evaluated weeks: per resource and
// week, the places its courses take; per resource, week and place, how many
// of its courses are there. A course counts once on a resource however many
// times it is linked to it.
class TOccupationRessources {
 public:
  void Dimensionner(const TModelePlacement& modele, const TIndexSemaines& index);
  // The places occupied in the week (0 outside the evaluated weeks).
  std::int32_t OccupationHebdo(std::uint8_t genre, std::uint32_t ressource, int semaine) const;
  // The largest number of courses at one place of one week of the set.
  std::int32_t MaxCoursSimultanes(std::uint8_t genre, std::uint32_t ressource,
                                  TSemaines semaines) const;
  // The occupancy of a resource over the weeks: for a teacher of several
  // occurrences, the most courses it holds at once (counted on the teacher
  // itself); for any other resource, the places it takes over the weeks.
  std::int32_t Occupation(const TModelePlacement& modele, std::uint8_t genre,
                          std::uint32_t ressource, TSemaines semaines) const;
  // The course's places (duration places from place, in the weeks) added
  // (sens 1) or withdrawn (sens -1, never below 0) on each of its resources.
  void Appliquer(const TModelePlacement& modele, std::uint32_t cours, std::int32_t place,
                 TSemaines semaines, int sens);
  const TIndexSemaines& Index() const { return Index_; }
  // The weekly occupancy of the classes and parts, with their linked ones'.
  const TOccupationClasses& Classes() const { return Classes_; }
  // The resources of a course, each once, with the weeks of all its links
  // to it, in the order of its first link to each: kept while the model's
  // structure holds (a course's links and their weeks change only with it).
  // They hold until the next call.
  struct TRessourceDuCours {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    TSemaines Semaines = 0;
  };
  std::span<const TRessourceDuCours> RessourcesDuCours(const TModelePlacement& modele,
                                                       std::uint32_t cours) {
    const TPlageRessources& p = Plage(modele, cours);
    return {RessourcesCours_.data() + p.Debut, p.Nombre};
  }

 private:
  struct TPlageRessources {
    bool Connue = false;
    std::uint32_t Debut = 0;
    std::uint32_t Nombre = 0;
  };
  // The course's range in RessourcesCours_ and LignesCours_: found at once
  // when known for the structure seen (a course is placed and taken back
  // many times), made otherwise.
  const TPlageRessources& Plage(const TModelePlacement& modele, std::uint32_t cours) {
    if (modele.GenerationStructure() == StructureRessources_ && cours < PlagesRessources_.size()) {
      const TPlageRessources& p = PlagesRessources_[cours];
      if (p.Connue) {
#ifdef ZEM_INVARIANTS
        VerifierPlage(modele, cours, p);
#endif
        return p;
      }
    }
    return IndexerPlage(modele, cours);
  }
  const TPlageRessources& IndexerPlage(const TModelePlacement& modele, std::uint32_t cours);
  void VerifierPlage(const TModelePlacement& modele, std::uint32_t cours,
                     const TPlageRessources& plage) const;
  std::vector<TPlageRessources> PlagesRessources_;
  std::vector<TRessourceDuCours> RessourcesCours_;
  // For each resource kept, the first of its weeks' lines in Hebdo_ (its
  // cell times the weeks indexed), -1 when it has no cell: what Appliquer
  // would find again on every call.
  std::vector<std::int32_t> LignesCours_;
  std::uint64_t StructureRessources_ = 0;
  std::int32_t Case(std::uint8_t genre, std::uint32_t ressource) const;
  TOccupationClasses Classes_;
  TIndexSemaines Index_;
  std::int32_t Places_ = 0;
  std::array<std::vector<std::int32_t>, 5> Cases_;
  std::vector<std::int32_t> Hebdo_;
  std::vector<std::int32_t> ParPlace_;
};

// What the placement reads of the run.
class TParametresEvaluation;

struct TOptionsPlacement {
  // A run is under way: the place is freed without forcing, after the
  // course was taken off (the courses in the way keep their extraction and
  // learn who moved them).
  bool EnCalcul = false;
  // Locked courses in the way refuse a forced placement instead of moving.
  bool NePasDepositionnerCoursVerrouilles = false;
  // Placing a course marks the courses of its resources for re-evaluation.
  bool MarquerCousins = true;
  // The run's evaluated weeks of each calendar: the weeks of the other half
  // of the fortnight a placement on one half reaches (none: only the weeks
  // given).
  const TParametresEvaluation* Evaluation = nullptr;
};

class TPlacement {
 public:
  TPlacement(TModelePlacement& modele, const TIndexSemaines& index);

  // Gives the course a state, a place (for a child, its offset in its
  // parent; the places of the week for none), a week kind and weeks. A
  // placement refused (no weeks left, a place that cannot be freed) leaves
  // the course as it was.
  void PlacerCours(std::uint32_t cours, std::uint8_t nouvelEtat, std::int32_t place,
                   std::uint8_t semaine, TSemaines semaines);
  // Every course's mark of the family of the courses moved taken off, its
  // place taken as where it stands; a course that is not a child gets the
  // mark again when a placement leaves it elsewhere, or when a placement
  // of another course forces it off its place.
  void ReinitialiserFamilleDeplaces();
  // A window's request that the next placement reset the family of the
  // courses moved first (as ReinitialiserFamilleDeplaces); the placement
  // that does it clears the request.
  bool ReinitialisationFamilleDemandee = false;
  // Moves off the courses in the way of the course at the place; false when
  // one of them may not move.
  bool LibererPlace(bool forcer, std::uint32_t cours, std::int32_t place, std::int32_t duree,
                    std::uint8_t semaine, TSemaines semaines);

  // A sweep of the places of the course for the analysis that frees them
  // (as TAnalyseurSuperposition::OuvrirBalayage), for a search that places
  // the course at place after place, every trial put back before the next
  // and each place freed before by taking courses off only.
  void OuvrirBalayage(std::uint32_t cours) { Analyseur_.OuvrirBalayage(cours); }
  void FermerBalayage() { Analyseur_.FermerBalayage(); }

  // The trail.
  std::size_t PointDeReprise() const { return Trace_.size(); }
  void RevenirA(std::size_t point);
  // How many courses were moved off a place for another since the start.
  std::uint64_t NombreDeplaces = 0;

  TOptionsPlacement Options;
  // The courses to re-evaluate (none when not given).
  TEnsembleCoursAReclasser* Ensemble = nullptr;
  // Called for each resource of a course whose placement changed, or went
  // back to what the trail held: the resource evaluation forgets the days it
  // kept of that resource.
  std::function<void(std::uint8_t genre, std::uint32_t ressource)> InvaliderJoursRessource;
  // Called for each course whose state, place, week kind or weeks are about
  // to change, and for each one that went back to what the trail held.
  std::function<void(std::uint32_t cours)> CoursModifie;
  // Called, during a run, for each placed course moved out of the way of the
  // course being placed, before it leaves its place: the run takes it among
  // the courses it places, so that it is placed again.
  std::function<void(std::uint32_t cours)> CoursDeloge;
  // Called when a split made a new course of a course, and when a merge
  // took a course into another (the one kept first).
  std::function<void(std::uint32_t copie, std::uint32_t source)> CoursCree;
  std::function<void(std::uint32_t garde, std::uint32_t absorbe)> CoursFusionnes;
  // Whether two courses of one identifier, neither made from the other by
  // a placement, are alike in what the model does not hold (their wording,
  // weighting, alternation...), their placement aside. Absent: such courses
  // are never merged.
  std::function<bool(std::uint32_t a, std::uint32_t b)> CoursSemblables;

  const TOccupationRessources& Occupation() const { return Occupation_; }
  const TModelePlacement& Modele() const { return Modele_; }
  bool PlaceValide(std::int32_t place) const {
    return place >= 0 && place < Modele_.Geometrie.PlacesParSemaine;
  }
  // The course's places as they are occupied now.
  void Recompter();
  // The courses of the course's resources over the weeks marked for
  // re-evaluation, as a placement marks them: for a search that placed its
  // trials without marking, once it knows which courses it moved.
  void MarquerCoursLies(std::uint32_t cours, TSemaines semaines);

 private:
  struct TEntree {
    std::uint32_t Cours;
    std::uint8_t Etat;
    std::uint8_t Periode;
    std::int32_t Place;
    TSemaines DomaineCours;
    std::uint32_t CoursDeposePar;
    std::uint8_t Familles;
    std::int32_t AnciennePlace;
    // The length of the trail of the lunch services' counts before it, and
    // of the splits and merges.
    std::size_t Services;
    std::size_t Formes;
  };
  // A link as it was before a split or a merge changed it: its course (0
  // once taken away) and its weeks.
  struct TLienAvant {
    std::uint32_t Lien;
    std::uint32_t Cours;
    TSemaines Semaines;
  };
  // A split (Cours kept Semaines, Copie made) or a merge (Copie taken into
  // Cours), with what going back needs: Cours's potential weeks and links
  // before, and the number of links before (those after are the new ones).
  struct TForme {
    bool Fusion = false;
    std::uint32_t Cours = 0;
    std::uint32_t Copie = 0;
    TSemaines Potentiel = 0;
    std::size_t Liens = 0;
    std::vector<TLienAvant> LiensAvant;
  };
  struct TEmpreinte {
    bool Occupe = false;
    std::int32_t Place = 0;
    TSemaines Semaines = 0;
  };
  void Sauver(std::uint32_t cours);
  void AppliquerPlacement(std::uint32_t cours, std::uint8_t nouvelEtat, std::int32_t place,
                          std::uint8_t semaine, TSemaines semaines);
  void DeplacerCoursGenant(std::uint32_t cours, std::uint32_t demandeur, TSemaines semaines);
  void Liberer(std::uint32_t cours);
  void Occuper(std::uint32_t cours);
  void MarquerCousins(std::uint32_t cours, TSemaines semaines);
  // The teaching courses of the resource and of the resources linked to it
  // during the weeks, each once however many of the resources it meets,
  // collected for the set of the courses to re-evaluate, then put there.
  void CollecterCousins(std::uint8_t genre, std::uint32_t ressource, TSemaines semaines);
  void MarquerCousinsCollectes();
  void MarquerDeplace(std::uint32_t cours, bool deplace);
  // Under half-board with counted services, the classes of a course at an
  // absolute place over the lunch range taken out of (sens -1) or put back
  // into (sens 1) the count of the service they eat at on its day, in the
  // evaluated weeks of the set; each count changed is noted on the trail.
  void CompterServices(std::uint32_t cours, std::int32_t place, TSemaines semaines, int sens);
  // The course split so that it keeps the whole periods S of its potential
  // weeks, a parent with each of its children that has weeks on both sides
  // (their new parts the new parent's children, at their offsets); the new
  // course (0 when the course is not split: a child, a class council, no
  // potential week in S or none of the school year outside).
  std::uint32_t Scinder(std::uint32_t cours, TSemaines s);
  // The course has potential weeks in S and outside it, and may be split.
  bool Scindable(std::uint32_t cours, TSemaines s) const;
  // The part of the course outside S made a course of its own (a child's,
  // the child of Pere), the course left with S; noted for going back, the
  // model not indexed again.
  std::uint32_t CopierPartie(std::uint32_t cours, TSemaines s, std::uint32_t pere);
  // The course merged with each part of the same course alike, one at a
  // time, a parent with its children; nothing while compaction waits.
  void Compacter(std::uint32_t cours);
  // Two courses alike but for their placement, their children aside.
  bool EquivalentsCours(std::uint32_t a, std::uint32_t b) const;
  // B may be merged into A: alike, and for parents each child of B alike
  // to the child of A of its identifier (the pairs, child of A first).
  bool Equivalents(std::uint32_t a, std::uint32_t b,
                   std::vector<std::pair<std::uint32_t, std::uint32_t>>& paires) const;
  void Fusionner(std::uint32_t a, std::uint32_t b,
                 const std::vector<std::pair<std::uint32_t, std::uint32_t>>& paires);
  // B's weeks and links handed to A, B taken away; noted for going back and
  // for the write-back (a child's with its parent's), the model not
  // indexed again.
  void FusionnerPartie(std::uint32_t a, std::uint32_t b, bool fils);
  void AnnulerForme();
  // Whether the course has a namesake it could be merged with: a course of
  // the same identifier, as the model's structure holds it.
  bool AUnHomonyme(std::uint32_t cours);
  // The course of the model the course was split from, through its splits.
  std::uint32_t Origine(std::uint32_t cours) const {
    return cours < Origine_.size() && Origine_[cours] != 0 ? Origine_[cours] : cours;
  }

  TModelePlacement& Modele_;
  TOccupationRessources Occupation_;
  TAnalyseurSuperposition Analyseur_;
  std::vector<TEntree> Trace_;
  // The lunch services' counts changed: the cell and the count before.
  std::vector<std::pair<std::uint32_t, std::int32_t>> TraceServices_;
  std::vector<std::uint32_t> ClassesServices_;
  std::vector<TEmpreinte> Empreintes_;
  std::vector<TForme> Formes_;
  std::vector<std::uint32_t> Origine_;
  std::vector<std::uint32_t> Touches_;
  // By course, the identifier its namesakes were looked for under (0: not
  // looked for) and whether it has one, for the structure they were looked
  // for in: most courses have none, and every placement asks.
  struct THomonymes {
    std::uint32_t Identifiant = 0;
    bool Homonyme = false;
  };
  std::vector<THomonymes> Homonymes_;
  std::uint64_t StructureHomonymes_ = 0;
  TRechercheCousins Cousins_;
  std::vector<std::uint32_t> Collectes_;
  std::vector<std::uint32_t> CollecteAuTour_;
  std::uint32_t TourCollecte_ = 0;
  // By genre and resource, the weeks over which a collection walked its
  // links (those of the collection of that round).
  struct TRessourceParcourue {
    std::uint32_t Tour = 0;
    TSemaines Semaines = 0;
  };
  std::array<std::vector<TRessourceParcourue>, 5> Parcourues_;
  // Compaction waits while a placement is under way (the courses it moves
  // out of the way are not compacted; the course placed is, at the end).
  int SuspensionCompactage_ = 0;
  // The length of the trail before the reset of the family asked of a
  // placement, so that going back past it asks it again.
  static constexpr std::size_t AucunPoint = static_cast<std::size_t>(-1);
  std::size_t PointReinitialisation_ = AucunPoint;
  bool PlacementDesFils_ = false;
  // 1 during a run, 2 when forced.
  int ModeLiberation_ = 2;
};

}  // namespace zem

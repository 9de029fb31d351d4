#pragma once
// The course constraint set: the one object through which a course is
// evaluated against the rules of the school. Given a course, a week set and
// a mode, it fills the course's value table by running its five levels in
// order: levels 0 and 1 once for the course, then, for every resource of the
// course (groups excepted), level 2 (direct rules of the resource) and level
// 3 (indirect rules over the other courses of the resource, its cousins),
// and, for a room, level 4 once for every room group enclosing it. A full
// evaluation also weighs the days of each teacher, class and part of a class
// of the course: their pictures are filled as their cousins are found and
// their availabilities applied, and weighed once every resource's rules ran.
//
// Also here: the two bases of the course rules, direct (TContrainteCours)
// and indirect (TContrainteIndirecteCours, run once per linked course), and
// the violation record (TViolable) a rule fills so that a soft limit it
// passes can be relaxed or recorded.
//
// The set works on the engine's model alone: "the current course" of the
// rules is the course number the evaluation was given, and a linked course
// is handed to an indirect rule with its link. An evaluation allocates
// nothing once its lists have grown to their size.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/Assertion.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/modele/OccupationClasses.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/WinContraintes.h"
#include "solver/placement/WinEvaluationRessource.h"
#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinRechercheCousins.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

class TCustomDiagnostics;
class TEvaluationRessource;
class TJeuDeContraintesCours;
class TReserveVI;
class TValeursIntermediaires;
class TValeursPlaces;

// A class or a part of a class.
inline bool EstClasseOuPartie(std::uint8_t genre) {
  return genre == GenreClasse || genre == GenrePartieDeClasse;
}
// Imposed, always placed or placed.
inline bool EstCoursPlace(const TModelePlacement& modele, std::uint32_t cours) {
  return EstEtatPlace(modele.Etat[cours]);
}

// Modes of an evaluation.
enum : int {
  ModeNormal = 0,
  ModeEvaluationSeule = 1,
  ModeDeplacement = 2,
  ModeRemplacementRessource = 3,
  ModePermutation = 4,
  ModeUnePlace = 5,
};

// Kinds of extent of a violation (Plage).
enum : std::uint8_t {
  PlageMatin = 1,
  PlageApresMidi = 2,
  PlageDemiJournee = 3,
  PlageJour = 4,
  PlageSemaine = 5
};

// What a violated soft limit is: its key, its weeks and its windows.
struct TDescripteurViolation {
  std::uint8_t GenreRessource = 0;
  std::uint32_t Ressource = 0;
  std::int32_t PremierJour = 0;
  std::int32_t DernierJour = 0;
  std::uint8_t Plage = 0;
  std::uint8_t TypeContrainte = 0;
  std::uint32_t ContrainteMatiere = 0;
  TSemaines Semaines = 0;
  std::int32_t DebutDP = 0;
  std::int32_t LongueurDP = 0;
  std::uint32_t DebutPlage = 0;
  std::uint32_t LongueurPlage = 0;
  std::uint32_t Maitre = 0;
  std::uint32_t Esclave = 0;
  friend constexpr bool operator==(const TDescripteurViolation&,
                                   const TDescripteurViolation&) = default;
};

class TContrainte;

class TViolable {
 public:
  TViolable(std::uint8_t typeViolation, TContrainte* contrainte)
      : TypeViolation_(typeViolation), Contrainte_(contrainte) {}

  // The descriptor of the context's current resource for the weeks, over
  // the whole week; the penalty (1, 0). The values are told which limit is
  // now being applied, for a relaxed evaluation. Inline: every rule calls it
  // for every resource, and the rules of the links for every link.
  inline void Initialiser(TValeursPlaces& valeurs, TSemaines semaines);
  // Initialiser where the values read the record (those that mark their
  // own way, the relaxations); the others never read it, and the rules only
  // write it: it is then left as it was. The rules start it at every
  // resource and every linked course.
  void Commencer(TValeursPlaces& valeurs, TSemaines semaines) {
    if (valeurs.MarqueSesPlaces()) Initialiser(valeurs, semaines);
  }
  // The extent: places premiere to derniere, a lunch window (none when
  // debutFenetre is -1; the lunch period when finFenetre is below it; none
  // when they are equal; else debutFenetre to finFenetre within the day of
  // the first place), and the kind of half-day.
  void DefinirPortee(const TGeometrie& geometrie, std::int32_t premiere, std::int32_t derniere,
                     std::int32_t finFenetre, std::int32_t debutFenetre, std::uint8_t plage);
  // The whole week.
  void PorteeSemaine(const TGeometrie& geometrie);
  void Decrire(TDescripteurViolation& descripteur, std::array<std::int32_t, 2>& penalite,
               std::int32_t& reserve) const;
  // The class's subject constraint record violated (0: none), and the
  // courses of a forbidden succession (the first subject's, the second's).
  void DefinirContrainteMatiere(std::uint32_t numero) { Descripteur_.ContrainteMatiere = numero; }
  void DefinirSuccession(std::uint32_t maitre, std::uint32_t esclave) {
    Descripteur_.Maitre = maitre;
    Descripteur_.Esclave = esclave;
  }

  // The verdict of a rule that measures how far the evaluated course would
  // pass its limit at a place: the penalty's first byte says whether the
  // limit holds (every excess at most 0), the next four bytes are the
  // excesses, each kept within a signed byte. A relaxation then accepts the
  // place only when its margin covers them.
  void DefinirExcedents(const std::array<std::int32_t, 4>& excedents);

  std::uint8_t TypeViolation() const { return TypeViolation_; }
  TContrainte* Contrainte() const { return Contrainte_; }
  const TDescripteurViolation& Descripteur() const { return Descripteur_; }
  std::array<std::int32_t, 2> Penalite{1, 0};
  // The counters a counting rule is applying; none at creation.
  TValeursIntermediaires* ValeursIntermediaires = nullptr;

 private:
  std::uint8_t TypeViolation_;
  TContrainte* Contrainte_;
  TDescripteurViolation Descripteur_;
};

inline void TViolable::Initialiser(TValeursPlaces& valeurs, TSemaines semaines) {
  Descripteur_ = TDescripteurViolation{};
  Descripteur_.TypeContrainte = TypeViolation_;
  Descripteur_.PremierJour = 0;
  Descripteur_.DernierJour = 6;
  Descripteur_.Plage = 0;
  if (const TContexteContraintesCours* c = valeurs.Contexte()) {
    Descripteur_.GenreRessource = c->Genre;
    Descripteur_.Ressource = c->Ressource;
  }
  Descripteur_.Semaines = semaines;
  Descripteur_.LongueurDP = valeurs.Geometrie().PlacesParSemaine;
  Penalite = {1, 0};
  valeurs.DefinirViolable(this);
}

// A direct rule of a course: applied once to the course (level 1) or to
// each of its resources (level 2).
class TContrainteCours : public TContrainte {
 public:
  TContrainteCours(TRaisons raisons, TContrainte* parent, std::uint8_t typeViolation);
  // Starts the violation record; the rules call it first. Inline: it runs
  // for every resource.
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override {
    TContrainte::Appliquer(valeurs, semaines);
    Violable.Commencer(valeurs, semaines);
  }
  TContexteContraintesCours& ContexteCours() const;
  TJeuDeContraintesCours& JeuCours() const;

  TViolable Violable;
};

// What every indirect rule reads of each of the current resource's links
// before it applies itself to it, found once for the resource: the course,
// the record of the table of linked courses (-1: none), the weeks the rule
// sees (the link's within the course's current ones, before the rule's own)
// and the course's place (PlaceCours of the context).
struct TLienPrepare {
  std::uint32_t Cours = 0;
  int Rang = -1;
  TSemaines Semaines = 0;
  std::int32_t Place = 0;
  friend bool operator==(const TLienPrepare&, const TLienPrepare&) = default;
};

// An indirect rule of a course: applied once per other course of the
// current resource (level 3) or of an enclosing room group (level 4),
// between its preparation and its conclusion. While Appliquer runs, the
// linked course and its link are CoursLie and LienLie.
class TContrainteIndirecteCours : public TContrainteIndirecte {
 public:
  TContrainteIndirecteCours(TRaisons raisons, TContrainte* parent, std::uint8_t typeViolation);
  // Prepares; for each link whose course exists and shares weeks with the
  // evaluated ones (its link's weeks, its own weeks), Appliquer with those
  // weeks; concludes.
  void AppliquerAuxCoursLies(std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                             TSemaines semaines) override;
  // Inline, as ViderTablesJours: every rule of the links takes and gives
  // back its tables at every resource.
  inline void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  inline void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  virtual void DefinirPorteeViolation(std::int32_t premiere, std::int32_t derniere,
                                      std::int32_t finFenetre, std::int32_t debutFenetre,
                                      std::uint8_t plage);
  TContexteContraintesCours& ContexteCours() const;
  TJeuDeContraintesCours& JeuCours() const;
  // The linked course a rule that runs its own rules hands them.
  void DefinirCoursLie(std::uint32_t cours, std::uint32_t lien) {
    CoursLie = cours;
    LienLie = lien;
    PlaceLieConnue_ = false;
  }

  // The week tables of the days (one week set per place of each day).
  inline void ViderTablesJours();
  std::span<const TSemaines> TableJour(int jour) const;
  // The same, empty when no linked course's weeks were loaded into it (a
  // table of empty sets): a walk given it tests no place.
  std::span<const TSemaines> TableJourChargee(int jour) const;
  // The linked courses' weeks of the day of the linked course's place added
  // to the day's table.
  void ChargerTableJour();

 protected:
  // Appliquer for each link whose course exists and shares weeks with the
  // evaluated ones, with those weeks (between the preparation and the
  // conclusion).
  void ParcourirCoursLies(std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                          TSemaines semaines) {
    ParcourirCoursLies(liens, valeurs, semaines, valeurs.MarqueSesPlaces());
  }
  // The same, told whether the values mark their own way (they either do
  // or do not, from their making to their end).
  void ParcourirCoursLies(std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                          TSemaines semaines, bool violations);
  // The same over the links prepared for them: Appliquer for each, with
  // CoursLie, LienLie and the context's record of the table of linked
  // courses set. A rule met by every linked course of every evaluation may
  // walk them itself where no violation record is read on the way.
  virtual void ParcourirLiensPrepares(std::span<const TLienPrepare> prepares,
                                      std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                                      TSemaines semaines);
  // The walk itself: for each prepared link whose course exists and shares
  // weeks with the evaluated ones, the context's record set, CoursLie and
  // LienLie set, applique(prepared link, those weeks).
  template <class Applique>
  void ParcourirPrepares(std::span<const TLienPrepare> prepares,
                         std::span<const std::uint32_t> liens, TSemaines semaines,
                         Applique&& applique) {
    TContexteContraintesCours& c = ContexteCours();
    for (std::size_t i = 0; i < liens.size(); ++i) {
      const TLienPrepare& p = prepares[i];
      if (p.Cours == 0) continue;
      c.PositionnerLien(p.Rang);
      const TSemaines v = semaines & p.Semaines;
      if (v == 0) continue;
      CoursLie = p.Cours;
      LienLie = liens[i];
      applique(p, v);
    }
  }
  // What such a walk leaves of the context where a rule finds that none of
  // the links can change the values: the record of the last link whose
  // course exists.
  void PasserPrepares(std::span<const TLienPrepare> prepares,
                      std::span<const std::uint32_t> liens) {
    for (std::size_t i = liens.size(); i-- > 0;) {
      if (prepares[i].Cours == 0) continue;
      ContexteCours().PositionnerLien(prepares[i].Rang);
      return;
    }
  }

 public:
  TViolable Violable;

 protected:
  std::uint32_t CoursLie = 0;
  std::uint32_t LienLie = 0;
  // The linked course's place (PlaceCours of the context), read from the
  // links gathered for the resource when the walk is theirs.
  std::int32_t PlaceCoursLie() const {
    return PlaceLieConnue_ ? PlaceLie_ : ContexteCours().PlaceCours(CoursLie);
  }

 private:
  bool PlaceLieConnue_ = false;
  std::int32_t PlaceLie_ = 0;
  std::vector<TSemaines> TablesJours_;
  // The days (bit d for day d) whose table holds some week.
  std::uint64_t JoursCharges_ = 0;
};

// The failure-resolution search's permutation being tried: whether a course
// (a parent, or a simple course) belongs to it.
class TPermutationEssayee {
 public:
  virtual ~TPermutationEssayee() = default;
  virtual bool Contient(std::uint32_t coursPere) const = 0;
};

class TJeuDeContraintesCours : public TJeuDeContraintes {
 public:
  explicit TJeuDeContraintesCours(std::unique_ptr<TContexteContraintesCours> contexte);
  ~TJeuDeContraintesCours() override;

  TContexteContraintesCours& ContexteCours() const;
  const TModelePlacement& Modele() const { return ContexteCours().Modele(); }

  // The general evaluation of a course for the weeks, in a mode, into the
  // values; the reasons given are relaxed; diagnostics when given (and,
  // apart, those a relaxation of relaxed values lifts).
  void EvaluerCours(std::uint32_t cours, TSemaines semaines, int mode, TValeursPlaces& valeurs,
                    TRaisons raisonsAssouplies, TCustomDiagnostics* diagnostics,
                    TCustomDiagnostics* diagnosticsAssouplis = nullptr);
  // The weeks that stand for the course's periods: the evaluated weeks of
  // the periods of its calendar that its potential weeks meet, within the
  // weeks given for a course that may be split by period or unless whole
  // periods are asked for.
  TSemaines SemainesAEvaluer(std::uint32_t cours, TSemaines semaines,
                             bool periodesEntieres = true) const;
  // Mode 5 at one place, for the weeks that stand for the course's periods
  // met by the weeks given.
  void EvaluerCoursAPlace(std::uint32_t cours, TSemaines semaines, std::int32_t place,
                          TCustomDiagnostics* diagnostics, TRaisons raisonsAssouplies,
                          TValeursPlaces& valeurs);
  // At the course's own place for the weeks within its own, without diagnostics.
  void EvaluerCoursCourantAPlace(std::uint32_t cours, TSemaines semaines, TValeursPlaces& valeurs,
                                 TRaisons raisonsAssouplies);
  // The course as if it lasted one place and were a simple course, in mode
  // 1 with the reasons 4 to 28 and 33 to 41 relaxed, for the weeks within
  // its potential ones.
  void EvaluerCoursUnitaire(std::uint32_t cours, TSemaines semaines, TValeursPlaces& valeurs,
                            TCustomDiagnostics* diagnostics);
  // Whether the course, at its place, can take the resource (genre,
  // ressource) instead of (ancienGenre, ancienneRessource; 0 for none): the
  // weeks in which it cannot go into semainesBloquees.
  bool RessourcePossible(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                         TSemaines& semainesBloquees, TSemaines semaines,
                         std::uint32_t ancienneRessource, std::uint8_t ancienGenre);
  // The course at its place, over the weeks (evaluated weeks: those of the
  // periods and the week kind it is placed in are read), given the resource
  // (genre, ressource) besides its own, as the rules of that resource and of
  // the classes and parts sharing its students judge it: true when a course
  // of theirs is in the way there. Either way the kinds of the other rules
  // the addition would break there go into violees (none: it breaks
  // nothing). A course off the grid meets nothing (false, no kind). The
  // model is only read: the course and every other stay as they are.
  // A course in the way is one the resource's own rules meet (those of its
  // components for a group): the class of a part added is judged by its
  // other rules, not by its other parts' courses, which the part's students
  // are not in unless the parts are linked (LieesSansOccupation).
  bool ConflitAjoutRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                             TRaisons& violees, TSemaines semaines);
  // The candidate sites that do not suit the course over the weeks: with
  // avecSitesDuCours, those that are none of its rooms' sites (nor its own
  // site, sansEvaluation); then, unless sansEvaluation, for a placed
  // course, those on which it would break a site rule at its place (the
  // course evaluated there on each candidate site, every other rule
  // relaxed).
  void SitesIncompatibles(std::uint32_t cours, std::span<const std::uint32_t> candidats,
                          bool avecSitesDuCours, std::vector<std::uint32_t>& resultat,
                          TSemaines semaines, bool sansEvaluation);
  // Mode 3: how the course fares when the resource (ancienGenre,
  // ancienneRessource; 0 for none) is replaced by (genre, ressource): level
  // 0, then the new resource and the resources linked to it (without their
  // occupation rule, LieesSansOccupation).
  void EvaluerRemplacementRessource(std::uint32_t cours, std::uint8_t genre,
                                    std::uint32_t ressource, TCustomDiagnostics* diagnostics,
                                    std::uint32_t ancienneRessource, std::uint8_t ancienGenre,
                                    TSemaines semaines, TValeursPlaces& valeurs);

  // The evaluation under way.
  TValeursPlaces* Valeurs() const { return Valeurs_; }
  // A number drawn afresh as each evaluation begins: the model and what is
  // kept with it stay as they are while it holds.
  std::uint64_t Evaluation() const { return Emploi_; }
  TSemaines SemainesEvaluation() const { return Semaines_; }
  // The other courses' links of the current resource.
  std::span<const std::uint32_t> LiensRessource() const { return LiensRetenus(); }
  using TLienPrepare = zem::TLienPrepare;
  // The prepared links when the list is LiensRessource (empty otherwise).
  std::span<const TLienPrepare> LiensPrepares(std::span<const std::uint32_t> liens) const {
    if (liens.data() != LiensRetenus().data() || liens.size() != NombrePrepares_) return {};
    return {PreparesLus_ != nullptr ? PreparesLus_ : Prepares_.data(), NombrePrepares_};
  }
  // Cousins met through a class or part of a class in a full evaluation
  // whose potential weeks meet the link's weeks, by the last walk of a
  // resource's cousins (sorted, each once). No rule reads them on the way:
  // they are worked out at the first question after the walk, from what the
  // walk was given, the model being as it was then.
  const std::vector<std::uint32_t>& CoursDeLaClasse() const;
  // 1 while the resource would be brought by a replacement; else 0.
  std::int32_t RessourceAjoutee() const { return RessourceAjoutee_; }
  // While the classes and parts linked to a resource given to the course run
  // their rules (the class of a part given, the parts in relation with it,
  // the parts of a class given; never a group's classes and parts, which are
  // the group): their courses in the way are the given resource's own rules'
  // business, which meet every course sharing its students, so their
  // occupation rule stands aside. A class would otherwise meet its other
  // parts' courses, which the students of the part given are not in.
  bool LieesSansOccupation() const { return LieesSansOccupation_; }
  // The parts of the class used by the children of a parent course.
  const std::vector<std::uint32_t>& PartiesDesFils() const { return PartiesDesFils_; }

  // The days a full evaluation leaves out of the course's flexibility (the
  // evaluation sets them before the rules run and reads them after): the
  // subject pairs of the course's classes lower them once for each linked
  // course they meet (a child counting as its parent), while some are left.
  std::int32_t JoursAExclure = 0;
  // A linked course (given by its parent) that a subject pair meets over
  // some of the weeks of the pair (semainesCommunes); nothing outside a
  // full evaluation.
  void CompterCoursApparie(std::uint32_t coursPere, bool semainesCommunes);

  // The evaluation of the days of the course's teachers, classes and parts
  // of classes that a full evaluation runs for each of them once their rules
  // are applied (none: the values are the rules' alone). The run gives it,
  // with the occupation of its teachers.
  TEvaluationRessource* EvaluationRessource = nullptr;
  // The resource evaluation while it is being filled for the current
  // resource (none outside a full evaluation of a teacher, a class or a part
  // of a class): the availability rule hands it the resource's wishes and
  // unavailabilities, the search of the cousins their placed courses.
  TEvaluationRessource* RessourceEnEvaluation() const {
    return RessourcePreparee_ ? Jours_[NombreJours_].Jours.get() : nullptr;
  }
  // The weekly occupancy of the classes and parts that the placement keeps
  // up to date (none: the rules count it from the model).
  const TOccupationClasses* OccupationClasses = nullptr;
  // The time spent weighing the resources' days is added here when given.
  std::chrono::nanoseconds* TempsRessources = nullptr;

  // The permutation tried by the failure resolution (permutation searches).
  const TPermutationEssayee* Permutation = nullptr;
  // A room's cousins are searched through every room of its outermost group.
  bool SallesDuGroupe = false;

 private:
  void PreparerContexte(int mode, bool avecDiagnostic, TRaisons raisonsAssouplies);
  void TerminerContexte();
  void RemplirCours(std::uint32_t cours, TSemaines semaines);
  void AppliquerContraintes(TSemaines semaines, TValeursPlaces& valeurs);
  // The resources of the course during the weeks, merged per resource, in
  // the order of genre then number.
  void CollecterRessources(std::uint32_t cours, TSemaines semaines);
  // A course's links in the order of their resources (genre, then number),
  // those of one resource side by side: they follow from the structure
  // alone, and every evaluation of the course merges them by resource
  // again. Kept by course while the structure holds (the scratch serves a
  // model not indexed).
  struct TRessourceDesLiens {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    // The resource's links end there in the course's list.
    std::uint32_t Fin = 0;
  };
  struct TRessourcesDuCours {
    std::uint64_t Structure = 0;
    std::vector<TRessourceDesLiens> Ressources;
    std::vector<std::uint32_t> Liens;
  };
  std::vector<TRessourcesDuCours> RessourcesDesCours_;
  TRessourcesDuCours RessourcesHorsStructure_;
  const TRessourcesDuCours& RessourcesDuCours(std::uint32_t cours);
  bool EvaluerRessourceLiee(std::uint8_t genre, std::uint32_t ressource, TSemaines liens);
  bool EvaluerRessource(std::uint8_t genre, std::uint32_t ressource, TSemaines semaines);
  // Level 4 for every room group enclosing the room, outwards. Apart and
  // not inline, as the parts of the walk of cousins most walks pass by.
  [[gnu::noinline]] void EvaluerGroupesDeSalles(std::uint32_t ressource, TSemaines semaines);
  void CollecterCoursLies(TSemaines semaines, std::uint8_t genre, std::uint32_t ressource);
  void RetenirCoursLie(std::uint32_t lien, TSemaines semaines);
  void PreparerLiens();
  // The context's subjects for the resource (c.Matieres) and the most links
  // of a resource of several occurrences; garde: what is kept of the course
  // for the resource and weeks (nullptr: nothing), which keeps its subjects.
  struct TMaxLiensGarde;
  void CollecterMatieres(TSemaines semaines, TMaxLiensGarde* garde);
  bool Drapeau(std::uint8_t d) const { return (ContexteCours().Drapeaux & d) != 0; }
  // The model's count of the most links the course has to the resource in
  // one of the weeks, kept by course while the structure and the course's
  // version hold (a change of its links' weeks moves it): a course is
  // evaluated again and again, through the same resources, between two of
  // its moves, and the count walks every week.
  // Inline: the count kept where the last search left, asked for every
  // resource of every evaluation; any other case is the whole search's.
  inline std::int32_t NombreMaxLiens(std::uint32_t cours, std::uint8_t genre,
                                     std::uint32_t ressource, TSemaines semaines);
  std::int32_t ChercherNombreMaxLiens(std::uint32_t cours, std::uint8_t genre,
                                      std::uint32_t ressource, TSemaines semaines);
  // Most courses teach one subject to each of their resources: so many
  // are kept in the record itself.
  static constexpr std::size_t MatieresEnPlace = 3;
  // What every evaluation of the course reads of the record at each of its
  // resources comes first, in its first 64 bytes, the subjects with it when
  // they are few: the record is met cold, one of many, and its subjects
  // were read from a line of the memory's cache of their own.
  struct TMaxLiensGarde {
    std::uint64_t Structure = 0;
    std::uint64_t Version = 0;
    TSemaines Semaines = 0;
    // The subjects the course teaches to the resource in the weeks, kept
    // once asked: read of the structure alone but for a parent, which reads
    // its children's links' weeks, as its version follows them.
    std::uint64_t MatieresStructure = 0;
    std::uint64_t MatieresVersion = 0;
    std::uint32_t Ressource = 0;
    std::int32_t Nombre = 0;
    std::uint8_t Genre = 0;
    // How many the subjects are, those of MatieresEnPlace at most being
    // also in EnPlace (more: Matieres alone holds them).
    std::uint8_t NombreMatieres = 0;
    std::array<std::uint32_t, MatieresEnPlace> EnPlace{};
    std::vector<std::uint32_t> Matieres;
  };
  // What NombreMaxLiens last found or kept (nullptr: nothing kept).
  TMaxLiensGarde* DerniereGarde_ = nullptr;
#ifdef ZEM_INVARIANTS
  std::vector<std::uint32_t> VerificationMatieres_;
#endif
  // An evaluation asks for them in the order of the last one: the search
  // starts after the last found.
  struct TMaxLiensDuCours {
    std::vector<TMaxLiensGarde> Gardes;
    std::size_t Suivant = 0;
  };
  static constexpr std::size_t MaxLiensGardesParCours = 64;
  std::vector<TMaxLiensDuCours> MaxLiensGardes_;

  struct TRessourceCours {
    std::uint8_t Genre;
    std::uint32_t Ressource;
    TSemaines Semaines;
  };
  TValeursPlaces* Valeurs_ = nullptr;
  TSemaines Semaines_ = 0;
  std::vector<TRessourceCours> Ressources_;
#ifdef ZEM_INVARIANTS
  std::vector<TRessourceCours> VerificationRessources_;
#endif
  // The links kept for the current resource are the first NombreLiens_:
  // the table only grows, so that a walk writes them in place without
  // making them first.
  std::vector<std::uint32_t> LiensRessource_;
  std::size_t NombreLiens_ = 0;
  // Where a walk takes back what the last walk of the resource's cousins
  // retained, the lists are read where they are kept rather than copied
  // here (nullptr: the links are LiensRessource_, the prepared links
  // Prepares_). Nothing changes what is kept while the resource's rules run.
  const std::uint32_t* LiensLus_ = nullptr;
  const TLienPrepare* PreparesLus_ = nullptr;
  std::span<const std::uint32_t> LiensRetenus() const {
    return {LiensLus_ != nullptr ? LiensLus_ : LiensRessource_.data(), NombreLiens_};
  }
  void RetenirLien(std::uint32_t lien) {
    if (NombreLiens_ == LiensRessource_.size())
      LiensRessource_.push_back(lien);
    else
      LiensRessource_[NombreLiens_] = lien;
    ++NombreLiens_;
  }
  // The prepared links are the first NombrePrepares_: the table only grows,
  // so that a walk writes them in place without making them first.
  std::vector<TLienPrepare> Prepares_;
  std::size_t NombrePrepares_ = 0;
  // Room for n prepared links.
  TLienPrepare* PlacePrepares(std::size_t n) {
    if (Prepares_.size() < n) Prepares_.resize(n);
    return Prepares_.data();
  }
  std::vector<std::uint32_t> PartiesDesFils_;
  // What the last walk of cousins was given, for CoursDeLaClasse (no class:
  // none met).
  struct TParcoursCousins {
    TSemaines Semaines = 0;
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    std::uint32_t Classe = 0;
    std::uint32_t Cours = 0;
    bool SallesDuGroupe = false;
  };
  TParcoursCousins ParcoursCousins_;
  mutable bool CoursDeLaClasseConnus_ = true;
  mutable std::vector<std::uint32_t> CoursDeLaClasse_;
  // The linked courses a subject pair met in the full evaluation under way.
  std::vector<std::uint32_t> CoursEvalues_;
  std::vector<std::uint32_t> Matieres_;
  TSemaines SemainesClasse_ = 0;
  // The days of the teachers, classes and parts of a full evaluation: each
  // resource's picture is filled as its rules are applied, and the course is
  // tried at the places still possible once every resource's rules are (so
  // that it is not tried where a later rule forbids it). The pictures and
  // masks are kept from one evaluation to the next.
  struct TJoursRessource {
    std::unique_ptr<TEvaluationRessource> Jours;
    // The course's mask for the resource: one kept for the course, else
    // the copy.
    const TMasqueCours* Garde = nullptr;
    TMasqueCours Copie;
    const TMasqueCours& Masque() const { return Garde != nullptr ? *Garde : Copie; }
    TSemaines Semaines = 0;
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
  };
  std::vector<TJoursRessource> Jours_;
  std::size_t NombreJours_ = 0;
  bool RessourcePreparee_ = false;
  void PreparerJours(std::uint8_t genre, std::uint32_t ressource);
  void EvaluerJours();
  // A site tried for the evaluated course (0: the course's own).
  std::uint32_t SiteEssaye_ = 0;
  std::uint32_t ClasseCourante_ = 0;
  std::int32_t RessourceAjoutee_ = 0;
  bool LieesSansOccupation_ = false;
  TMasqueCours Masque_;
  TMasqueCours MasqueGroupe_;
  // The masks of each course by resource, kept while the course's version
  // (which its family's changes move) and the model's structure hold: a
  // course is evaluated again and again, each time through the same
  // resources, between two moves of its own. A mask kept is built again in
  // place only when no walk of the evaluation under way holds it.
  struct TMasqueGarde {
    // What the mask was built for.
    TSemaines Semaines = 0;
    TSemaines Index = 0;
    std::uint32_t RessourceComptee = 0;
    std::uint32_t RessourceRetenue = 0;
    std::uint8_t GenreCompte = 0;
    std::uint8_t GenreRetenu = 0;
    bool DecalageUnique = false;
    // What it was built from.
    std::uint64_t Structure = 0;
    std::uint64_t Version = 0;
    // The evaluation that last handed it out.
    std::uint64_t Emploi = 0;
    // The mask itself (owned by Masques, at the same rank): the look-up
    // that finds the record then reads no other line to reach it.
    TMasqueCours* Masque = nullptr;
  };
  // A course's masks, their records side by side so that a look-up reads
  // no mask; an evaluation asks for them in the order of the last one, so
  // that the search starts after the last found.
  struct TMasquesDuCours {
    std::vector<TMasqueGarde> Gardes;
    std::vector<std::unique_ptr<TMasqueCours>> Masques;
    std::size_t Suivant = 0;
    // A course's mask reads of it and its family what EmpreinteMasque
    // gives, not its place (but a child's in its parent) nor its state,
    // which move its version at each placement: its masks are kept by the
    // version at which what they read last changed (VersionMasques), looked
    // at again when the course's version moves.
    std::uint64_t VersionVue = 0;
    std::uint64_t VersionMasques = 0;
    std::uint64_t StructureVue = 0;
    std::vector<std::uint64_t> Empreinte;
  };
  // What the masks of a course read of it and of its family besides the
  // structure: its duration, potential weeks, links' weeks and (but for a
  // simple course) week kind,
  // those of each child of a parent with the child's place in it, the week
  // kind of a child's parent.
  void EmpreinteMasque(std::uint32_t cours, std::vector<std::uint64_t>& empreinte) const;
  std::vector<std::uint64_t> Empreinte_;
  static constexpr std::size_t MasquesGardesParCours = 32;
  std::vector<TMasquesDuCours> MasquesGardes_;
  std::uint64_t Emploi_ = 0;
  // The course's mask for the weeks and resources (as TMasqueCours::
  // Construire takes them): the one kept, or, when none can be kept, the
  // one built into the scratch mask given.
  // Inline as NombreMaxLiens: the mask kept where the last search left.
  inline const TMasqueCours& MasqueCours(std::uint32_t cours, TSemaines semaines,
                                         bool decalageUnique, std::uint8_t genreCompte,
                                         std::uint32_t ressourceComptee, std::uint8_t genreRetenu,
                                         std::uint32_t ressourceRetenue, TMasqueCours& brouillon);
  const TMasqueCours& ChercherMasqueCours(std::uint32_t cours, TSemaines semaines,
                                          bool decalageUnique, std::uint8_t genreCompte,
                                          std::uint32_t ressourceComptee, std::uint8_t genreRetenu,
                                          std::uint32_t ressourceRetenue, TMasqueCours& brouillon);
#ifdef ZEM_INVARIANTS
  TMasqueCours VerificationMasque_;
#endif
  // The links the walks of cousins meet, kept per resource.
  mutable TLiensDesCousins Cousins_;
  // Those links with what the walk reads of their courses, kept per
  // resource while the structure holds and brought up to date link by link:
  // a course's place, state, weeks and duration change only through the
  // model's setters, which move the versions of the course and of every
  // resource it is linked to, as a change of a link's weeks moves those of
  // the link's resource and course. Each with its link's weeks.
  struct TCousinPlace {
    // The link as a walk prepares it for the rules where no record of the
    // table of linked courses is searched: its course, its weeks within
    // the course's and the course's place, worked out as the cousin is read
    // rather than at each walk. A walk reads nothing else of the course's
    // weeks: they are kept there alone, and a cousin takes 48 bytes, where
    // the walks meet millions of them.
    TLienPrepare Prepare;
    TSemaines SemainesLien = 0;
    std::uint32_t Lien = 0;
    std::uint32_t CoursPere = 0;
    std::int32_t Duree = 0;
    std::uint8_t Parente = 0;
    friend bool operator==(const TCousinPlace&, const TCousinPlace&) = default;
  };
  // The settings of the base a cousin's marks in the picture of the days
  // read besides its places (the lunch range and the half-board days).
  struct TReglagesImage {
    bool DemiPension = false;
    std::array<bool, 7> Jours{};
    std::int32_t DebutDemiPension = 0;
    std::int32_t FinDemiPension = 0;
    // Every walk of a teacher's or a class's cousins compares them: their
    // bytes at once, which say the same as the fields one by one (no byte
    // of the record lies outside a field, and a flag is 0 or 1).
    friend bool operator==(const TReglagesImage& a, const TReglagesImage& b) {
      static_assert(std::has_unique_object_representations_v<TReglagesImage>);
      return std::memcmp(&a, &b, sizeof(TReglagesImage)) == 0;
    }
  };
  // How a link of the list was read: the version of its course then, the
  // course and the link's rank in the list.
  struct TCousinSuivi {
    std::uint64_t Version = 0;
    std::uint32_t Cours = 0;
    std::uint32_t Rang = 0;
  };
  struct TCousinsPlaces {
    std::uint64_t Structure = 0;
    std::vector<std::pair<std::uint8_t, std::uint32_t>> Ressources;
    std::vector<std::uint64_t> Versions;
    // Every link the walk meets, in its order, as last read: a course not
    // placed (or that does not exist) with no weeks, so that a walk passes
    // it as it passes a course of none of the weeks walked.
    std::vector<TCousinPlace> Cours;
    // The model's last change when the versions were last compared.
    std::uint64_t Vue = 0;
    // How the links were read, resource by resource (those of the r-th
    // resource from Debuts[r] to Debuts[r + 1] - 1), so that the links of a
    // resource that moved are looked at one after the other. Each resource's
    // links are followed by a record of a version no course reaches (the
    // versions count the changes from 1 on), which ends the search for the
    // next link that moved without a test of the end at each link.
    std::vector<std::uint32_t> Debuts;
    std::vector<TCousinSuivi> Suivis;
    // How many of the placed cousins' spans cover each place of the
    // resource's days (by week the picture covers, then place of the week),
    // every cousin counted, while the list holds: for the weeks walked, the
    // weeks the picture covers and the settings the days follow from.
    bool ComptesValides = false;
    TSemaines SemainesComptees = 0;
    TSemaines SemainesCouvertes = 0;
    TReglagesImage Reglages;
    std::vector<std::uint16_t> Comptes;
    // The days those counts give, but for the days of each week counted
    // (bit d for day d, by week) whose counts moved since: those are put
    // back from the counts at the next walk that takes the picture back.
    std::vector<JourEvaluation> Image;
    std::array<std::uint8_t, 64> JoursAReprendre{};
    bool ImageAReprendre = false;
    // How many times a cousin of the list changed since it was built, and
    // how many times its counts were made.
    std::uint64_t Changements = 0;
    std::uint64_t Refaits = 0;
    // The days a walk leaves where the evaluated course's spans are taken
    // off the picture, kept by the rank of the first cousin the walk leaves
    // out, while neither the list nor its counts change: the same courses
    // are evaluated again and again between two changes of the courses of
    // their resources. Only those days are kept, over the list's picture,
    // which changes only with the list or its counts: a whole picture by
    // course would be written and read from memory the caches no longer
    // hold, and each evaluator keeps its own.
    struct TJourSans {
      std::uint8_t Semaine = 0;
      std::uint8_t Jour = 0;
      JourEvaluation Valeur;
    };
    struct TImageSans {
      std::uint32_t Cours = 0;
      std::uint64_t Changements = UINT64_MAX;
      std::uint64_t Refaits = 0;
      std::vector<TJourSans> Jours;
    };
    std::vector<TImageSans> ImagesSans;
    // What a walk of the list that marks no picture and adds no record to
    // the table of linked courses retains of it over some weeks, before the
    // evaluated course and its children are left out: while none of the
    // cousins changes, a walk over the same weeks, whatever the course,
    // takes it back and leaves out that course's cousins alone.
    // A course a walk for which leaves a cousin out (the cousin's course,
    // or a child's parent), the cousin's rank in the list, and its rank
    // among those retained (Aucune: none, its course being of none of the
    // weeks).
    struct TCleParcours {
      static constexpr std::uint32_t Aucune = UINT32_MAX;
      std::uint32_t Cours = 0;
      std::uint32_t Rang = 0;
      std::uint32_t Position = 0;
    };
    struct TParcoursGarde {
      // Where the cousins change between two walks (the failure resolution
      // tries and undoes placements), what is retained would serve once:
      // it is kept only at the second walk that finds the list as the last
      // walk left it.
      std::uint64_t ChangementsVus = UINT64_MAX;
      TSemaines SemainesVues = 0;
      bool PreparesVus = false;
      bool Valide = false;
      std::uint64_t Changements = 0;
      TSemaines Semaines = 0;
      bool AvecPrepares = false;
      // The cousins retained.
      std::vector<std::uint32_t> Liens;
      std::vector<TLienPrepare> Prepares;
      // The cousins met in the weeks by the course a walk for which leaves
      // them out, in the order of the courses then of the list.
      std::vector<TCleParcours> Cles;
      // By course number, one more than the rank of the course's first key
      // (0: none, as for a course beyond the table): a walk finds its
      // course's keys without searching them.
      std::vector<std::uint32_t> PremieresCles;
      // How many times what is retained was made.
      std::uint64_t Faits = 0;
      // What is retained without the cousins of the course a walk for which
      // last left some of them out (Coupes of them, from the place Premiere
      // to Derniere of what is retained), while what is retained holds. The
      // next course evaluated most often leaves out as many, near them: only
      // the part of the lists between the first and the last place either
      // leaves out is written again.
      struct TSansCours {
        std::uint32_t Cours = 0;
        std::uint64_t Faits = UINT64_MAX;
        std::uint32_t Coupes = 0;
        std::uint32_t Premiere = 0;
        std::uint32_t Derniere = 0;
        std::vector<std::uint32_t> Liens;
        std::vector<TLienPrepare> Prepares;
      };
      TSansCours Sans;
    };
    TParcoursGarde Dernier;
  };
  // By genre (6: rooms searched through their outermost group) and order.
  std::array<std::vector<TCousinsPlaces>, 12> CousinsPlaces_;
  // Scratch of the keys of a walk kept: the children's parents', and the
  // keys merged.
  std::vector<TCousinsPlaces::TCleParcours> ClesPeres_;
  std::vector<TCousinsPlaces::TCleParcours> ClesFusionnees_;
  // The parts of a walk of the list that most walks pass by, apart and not
  // inline: the common path then keeps its values at hand.
  // What a walk of the list over the weeks retains of it (TParcoursGarde).
  [[gnu::noinline]] void RetenirParcours(TCousinsPlaces& k, TSemaines semaines, bool prepares);
  // The days of the picture kept whose counts moved since, put back.
  [[gnu::noinline]] void ReprendreJoursCousins(TCousinsPlaces& k, TEvaluationRessource& jours);
  // The days the list's cousins leave once the evaluated course's spans
  // (Exclus_) are taken off, kept for the course and written over the
  // list's picture, which the resource's picture was just given.
  [[gnu::noinline]] void ImageSansCours(TCousinsPlaces& k, TCousinsPlaces::TImageSans& sans,
                                        TSemaines semaines, TEvaluationRessource& jours);
  // The counts of the kept cousins' spans made anew over the weeks, and the
  // picture of the days they give.
  [[gnu::noinline]] void CompterCousinsPlaces(TCousinsPlaces& k, TSemaines semaines,
                                              TEvaluationRessource& jours);
  // The list of a resource read anew (the model's structure changed).
  [[gnu::noinline]] void LireCousinsPlaces(TCousinsPlaces& k, std::uint8_t genre,
                                           std::uint32_t ressource, bool sallesDuGroupe,
                                           bool tries);
  // What is kept for the resource, or nullptr when its list is not kept now.
  TCousinsPlaces* CousinsPlaces(std::uint8_t genre, std::uint32_t ressource, bool sallesDuGroupe,
                                bool tries);
  TReglagesImage ReglagesImage() const;
  // The cousins of the links as the model holds them now, as the list keeps
  // them (for the check of the list kept).
  void ListerCousinsPlaces(std::span<const std::uint32_t> liens,
                           std::vector<TCousinPlace>& cours) const;
  // What the walk reads of a link's course: its link and course alone, of
  // no weeks, when the course is not placed or does not exist.
  TCousinPlace LireCousin(std::uint32_t lien) const;
  // A kept cousin's span added to counts (pas 1) or taken off them (-1), in
  // the weeks walked and covered and the places its marks would cover; the
  // days of each week it touches added to jours when given.
  // Inline: most cousins met count in none of the weeks, and are passed
  // there; the others' spans are counted apart (CompterPortee).
  inline void CompterCousin(std::vector<std::uint16_t>& comptes, const TCousinPlace& cousin,
                            TSemaines semaines, TSemaines couvertes, int pas,
                            std::array<std::uint8_t, 64>* jours = nullptr) const;
  [[gnu::noinline]] void CompterPortee(std::vector<std::uint16_t>& comptes,
                                       const TCousinPlace& cousin, TSemaines semaines,
                                       TSemaines couvertes, int pas,
                                       std::array<std::uint8_t, 64>* jours) const;
  // Scratch of the building of a list: the rank of each link's resource.
  std::vector<std::uint32_t> RangsRessources_;
  // The kept cousins the walk under way left out as the evaluated course or
  // one of its children.
  std::vector<const TCousinPlace*> Exclus_;
#ifdef ZEM_INVARIANTS
  std::vector<TCousinPlace> VerificationCousins_;
  std::vector<JourEvaluation> VerificationImage_;
  std::vector<JourEvaluation> ImageReprise_;
#endif
  // The resources linked to a resource replacing another.
  TRechercheCousins Liees_;
  // The values of the replacement tests, made at the first.
  std::unique_ptr<TReserveVI> ReserveRemplacement_;
  std::unique_ptr<TValeursPlaces> ValeursRemplacement_;
  TValeursPlaces& ValeursRemplacement();
};

inline void TContrainteIndirecteCours::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                    TSemaines semaines) {
  TContrainteIndirecte::PrendreValeursIntermediaires(valeurs, semaines);
  ViderTablesJours();
}

inline void TContrainteIndirecteCours::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                   TSemaines semaines) {
  // Only a day loaded holds weeks: with none loaded the tables are empty.
  if (JoursCharges_ != 0) std::fill(TablesJours_.begin(), TablesJours_.end(), 0);
  JoursCharges_ = 0;
  Violable.ValeursIntermediaires = nullptr;
  TContrainteIndirecte::RendreValeursIntermediaires(valeurs, semaines);
}

inline void TContrainteIndirecteCours::ViderTablesJours() {
  const TGeometrie& g = ContexteCours().Geometrie;
  const std::size_t n =
      static_cast<std::size_t>(g.NombreJours) * static_cast<std::size_t>(g.PlacesParJour);
  if (JoursCharges_ != 0 || TablesJours_.size() != n) TablesJours_.assign(n, 0);
  JoursCharges_ = 0;
}

// Inline: every rule reaches its context at each linked course.
inline TContexteContraintesCours& TContrainteCours::ContexteCours() const {
  ZEM_ASSERT(dynamic_cast<TContexteContraintesCours*>(Contexte()) != nullptr);
  return *static_cast<TContexteContraintesCours*>(Contexte());
}

inline TContexteContraintesCours& TContrainteIndirecteCours::ContexteCours() const {
  ZEM_ASSERT(dynamic_cast<TContexteContraintesCours*>(Contexte()) != nullptr);
  return *static_cast<TContexteContraintesCours*>(Contexte());
}

inline TContexteContraintesCours& TJeuDeContraintesCours::ContexteCours() const {
  return *static_cast<TContexteContraintesCours*>(Contexte());
}

// Inline: the rules ask it for every linked course.
inline TJeuDeContraintesCours& TContrainteCours::JeuCours() const {
  ZEM_ASSERT(dynamic_cast<TJeuDeContraintesCours*>(Jeu) != nullptr);
  return *static_cast<TJeuDeContraintesCours*>(Jeu);
}

inline TJeuDeContraintesCours& TContrainteIndirecteCours::JeuCours() const {
  ZEM_ASSERT(dynamic_cast<TJeuDeContraintesCours*>(Jeu) != nullptr);
  return *static_cast<TJeuDeContraintesCours*>(Jeu);
}

}  // namespace zem

#pragma once
// The violations of the open base, kept on the engine's model: switched on
// with the base's choice of calculation with relaxations, rebuilt from every
// placed teaching course when switched on, told of every course that is
// placed or withdrawn, and asked by the relaxed evaluation what is already
// violated. The tables receive what it holds when the run writes back
// (solver/base), and give it back when a base is read.
//
// What it offers its callers:
//   - EstActive, Activer, Desactiver, DemanderReconstruction, and the two
//     snapshot hooks MemoriserEtat and RestaurerEtat;
//   - ActualiserCours (a course placed or moved: its old contributions
//     withdrawn, its new ones recorded), RetirerCours (weeks taken from a
//     course), EnregistrerCours (the potential violations an evaluation
//     kept at the course's place, recorded for it);
//   - Reconstruire (every placed teaching course again, its wait shown
//     through the engine's host);
//   - the questions of TGestionViolations, LimitesRessource (the limits a
//     relaxation measures a key against), RelationsDuCours (the
//     contributions of a course to what is violated, by rule);
//   - for an optimisation pass, PreparerViolationsAssouplies,
//     CompterViolationsAssouplies and LibererTemporaire: the relaxed
//     violations as the pass found them, which it may not worsen.
// Every change does nothing while it is off.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinRechercheCousins.h"
#include "solver/placement/violations/WinAssouplissement.h"
#include "solver/placement/violations/WinGestionViolation.h"
#include "solver/placement/violations/WinViolationPotentielle.h"

namespace zem {

class TGestionViolationsBase : public TGestionViolations {
 public:
  // The potential violations that the relaxed evaluation of a course at its
  // own place, over its own weeks and no reason relaxed, keeps at that
  // place: the evaluation of the run, given by the caller.
  using TEvaluateur = std::function<const TListeViolationsPotentielles&(std::uint32_t cours)>;
  // Whether a subject is relaxed for a class under the relaxation of a
  // rule's code (the base's ticks).
  using TMatiereAssouplie =
      std::function<bool(std::uint8_t type, std::uint32_t classe, std::uint32_t matiere)>;

  // The model and the relaxation set are borrowed.
  TGestionViolationsBase(const TModelePlacement& modele, const TJeuDAssouplissements& jeu,
                         TMatiereAssouplie matiereAssouplie = {});

  // ---- State
  bool EstActive() const { return Active_; }
  // Evaluations note their relaxable limits even while it is off.
  bool Forcee = false;
  // On: everything found again (with the evaluator) unless it already holds
  // something; off: everything forgotten.
  void Activer(bool active, const TEvaluateur& evaluer, THoteMoteur* hote = nullptr);
  void Desactiver() { Activer(false, {}); }
  // A base read in an older form: the next ActiverSelonBase rebuilds.
  void DemanderReconstruction() { ReconstructionDemandee_ = true; }
  bool ReconstructionDemandee() const { return ReconstructionDemandee_; }
  // On when the base held violations or asked for a rebuild.
  void ActiverSelonBase(bool baseAvecViolations, const TEvaluateur& evaluer,
                        THoteMoteur* hote = nullptr);
  // Around a snapshot of the base: the state remembered, and given back
  // (off, then on again when it was, its violations read back by the caller).
  void MemoriserEtat() { ActiveMemorisee_ = Active_; }
  bool EtatMemorise() const { return ActiveMemorisee_; }
  // On, everything to be found again by the first safe point of the run
  // that follows it (TSuiviViolations).
  void PreparerReconstruction() {
    Vider();
    Active_ = true;
    ReconstructionDemandee_ = true;
  }
  // Marks it on without a rebuild, for a caller that reads its violations
  // back from the tables.
  void Rouvrir(bool active) {
    Active_ = active;
    ReconstructionDemandee_ = false;
  }

  // ---- Changes of courses
  // A course placed or moved: what it brought at its old place withdrawn,
  // then, when it is placed (a child: its parent), what it brings now.
  void ActualiserCours(std::uint32_t cours, TSemaines semaines, const TEvaluateur& evaluer);
  // The contributions of the course's potential violations at its place,
  // and of the other courses of their resources when a violation is new.
  void EnregistrerCours(std::uint32_t cours, TSemaines semaines,
                        const TListeViolationsPotentielles& potentielles);
  // The same for a course that would be at the place with the week kind
  // (the other courses at their own places, the course's children left
  // out): the violations it would cause there.
  void EnregistrerCoursALaPlace(std::uint32_t cours, TSemaines semaines, std::int32_t place,
                                std::uint8_t periode,
                                const TListeViolationsPotentielles& potentielles);
  void RetirerCours(std::uint32_t cours, TSemaines semaines = TSemaines(~0ULL));
  // After the courses that changed (each with the weeks it left or took)
  // were withdrawn and recorded again: for each of their resources whose
  // limits measured over the whole week stand passed in some of those weeks
  // by all its courses there, what those limits hold in those weeks is
  // found again from every course of the resource, as a rebuild finds it.
  void RevoirLimitesSemaine(std::span<const std::pair<std::uint32_t, TSemaines>> changes,
                            const TEvaluateur& evaluer);
  // The rules whose limit is measured over a whole week: guaranteed free
  // time and worked half-days.
  static constexpr std::uint8_t TypesSemaine[] = {12, 13};
  // A course over the lunch range placed at a place (ajout), or taken from
  // it, under half-board: it takes, or gives back, the lunch services of its
  // resources, so the lunch windows the limits of those resources on that
  // day were measured with may have moved. The courses taking part in the
  // violations whose window the course meets (placed) or does not meet
  // (taken away) are updated again at their places, the course itself left
  // out; each then records its violations with the window as it now is.
  void ReevaluerViolationsDP(std::uint32_t cours, std::int32_t place, TSemaines semaines,
                             bool ajout, const TEvaluateur& evaluer);
  // The resources whose limits changed: every teaching course linked to
  // one of them (or to a resource overlapping it) in the weeks, once, in
  // record order, updated as when it moves; the wait shown from 20 courses.
  struct TRessourceModifiee {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
  };
  void ActualiserCoursDesRessources(std::span<const TRessourceModifiee> ressources,
                                    TSemaines semaines, const TEvaluateur& evaluer,
                                    THoteMoteur* hote = nullptr);
  // Every placed teaching course again, in record order.
  void Reconstruire(const TEvaluateur& evaluer, THoteMoteur* hote = nullptr);
  // The host of the run the manager serves, which shows the wait of a
  // rebuild asked without a host of its own (the one a run makes at its
  // first safe point once the violations are switched on): borrowed; none
  // when not given.
  THoteMoteur* Hote = nullptr;

  // ---- Questions
  // The limits of the key's resource (a part's class) that a relaxation
  // measures against.
  TLimitesAssouplissement LimitesRessource(const TCleViolation& cle) const;
  // The violations of the key's resource (or one overlapping it) and code
  // with a contribution of the course in the weeks.
  std::uint32_t CompterViolationsDuCours(const TCleViolation& cle, std::uint32_t cours,
                                         TSemaines semaines) const;
  // The violation of the key holds a contribution of the course in the weeks.
  bool ContientContribution(const TCleViolation& cle, std::uint32_t cours,
                            TSemaines semaines) const;
  // The relations where the course (a parent: through its children)
  // contributes, and those where it is the slave of a pair, whose weeks
  // meet the weeks its violation stands passed in and the weeks given;
  // only the rules of the set when it is not empty (bit t: code t).
  void RelationsDuCours(std::uint32_t cours, TSemaines semaines, std::uint64_t types,
                        std::vector<std::uint32_t>& esclaves,
                        std::vector<std::uint32_t>& relations) const;
  // What a relaxation leaves to say of a violation in some weeks: 1 when no
  // relaxation covers it; else 1 when a week's measure passes the
  // relaxation, 2 when the resource has more such violations than the
  // relaxation accepts, 4 when it breaks more rules than the base lets one
  // resource relax, together; 0 when the relaxation accepts it.
  std::uint32_t TesterAssouplissement(std::uint32_t violation, const TAssouplissement* a,
                                      TSemaines semaines) const;

  // ---- An optimisation pass
  struct TViolationAssouplie {
    TCleViolation Cle;
    TSemaines Semaines = 0;
    std::array<TResultatAssouplissement, 53> Resultats{};
  };
  // The violations a relaxation of the set covers (those it no longer lets
  // pass, when relaxations are on), with the relaxation's verdict on each
  // violated week of the weeks given.
  void PreparerViolationsAssouplies(TSemaines semaines);
  // How many of them name the resource in some of the weeks.
  std::uint32_t CompterViolationsAssouplies(std::uint8_t genre, std::uint32_t ressource,
                                            TSemaines semaines) const;
  void LibererTemporaire() { Temporaire_.clear(); }
  const std::vector<TViolationAssouplie>& Temporaire() const { return Temporaire_; }

  const TModelePlacement& Modele() const { return *Modele_; }
  // What the other manager keeps of the model's structure, shared from now
  // on (both of the same model): a scratch bookkeeping made for one question
  // reads what the run's manager found before.
  void PartagerStructure(const TGestionViolationsBase& autre) {
    if (autre.Modele_ == Modele_) CoursDesRessources_ = autre.CoursDesRessources_;
  }
  const TJeuDAssouplissements& Jeu() const { return *Jeu_; }
  const TMatiereAssouplie& MatiereAssouplie() const { return MatiereAssouplie_; }

  // Texts of the two waits.
  static constexpr const char* CleReconstruction =
      "WinGestionViolationReconstructionDesAssouplissements";
  static constexpr const char* CleMiseAJour = "WinGestionViolationMajAssouplissement";

 private:
  // The course's contribution taken at the place of ici when given.
  bool Enregistrer(std::uint32_t cours, TSemaines semaines, const TViolationPotentielle& v,
                   const TContexteViolation* ici = nullptr);
  // The resource and those linked to it in the model, as the cousins of a
  // course are searched (a room alone with the rooms inside it).
  void RessourcesLiees(std::uint8_t genre, std::uint32_t ressource,
                       TRessources& ressources) const override;
  // The courses placed that teach with a resource (a parent's children),
  // increasing.
  std::vector<std::uint32_t> CoursPlacesDeRessource(std::uint8_t genre,
                                                    std::uint32_t ressource) const;
  // The course's part in the violations of its resources measured over the
  // whole week, in the weeks they stand passed.
  void RejoindreViolationsSemaine(std::uint32_t cours, TSemaines semaines,
                                  const TContexteViolation* ici);
  bool TestViolation(const TCleViolation& cle, const TMesureViolation& mesure,
                     std::int32_t nombre) const;
  // The courses with a link to a resource overlapping the resource, in any
  // weeks, increasing: the only ones whose links may hold the resource in
  // some weeks. They follow from the structure alone, kept while it holds.
  std::span<const std::uint32_t> CoursDesLiens(std::uint8_t genre, std::uint32_t ressource) const;
  struct TCoursDesRessources {
    std::uint64_t Structure = 0;
    std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::uint32_t>> Listes;
    // The list of a model never indexed, found again at each question.
    std::vector<std::uint32_t> HorsStructure;
  };

  const TModelePlacement* Modele_;
  mutable TRechercheCousins Liees_;
  std::shared_ptr<TCoursDesRessources> CoursDesRessources_ =
      std::make_shared<TCoursDesRessources>();
  const TJeuDAssouplissements* Jeu_;
  TMatiereAssouplie MatiereAssouplie_;
  std::vector<TViolationAssouplie> Temporaire_;
  bool Active_ = false;
  bool ActiveMemorisee_ = false;
  bool ReconstructionDemandee_ = false;
};

// Keeps a manager in step with the courses of a run: a manager waiting for a
// rebuild is rebuilt at the first safe point; then at each safe point the
// courses whose place, state, weeks or week kind changed since the last one
// (a parent's children with it) have their contributions withdrawn, then
// those placed record them again, in record order; last, under half-board,
// the lunch windows each of them moved by leaving its old place or taking
// its new one are brought up to date. So moves undone by the trail are
// followed as well as placements.
class TSuiviViolations {
 public:
  TSuiviViolations(TGestionViolationsBase& gestion, TGestionViolationsBase::TEvaluateur evaluer);
  // The courses as they stand taken as followed.
  void Memoriser();
  void Synchroniser();
  TGestionViolationsBase& Gestion() const { return *Gestion_; }

 private:
  struct TEtatCours {
    std::int32_t Place = 0;
    std::uint8_t Etat = 0;
    std::uint8_t Periode = 0;
    TSemaines DomaineCours = 0;
    friend bool operator==(const TEtatCours&, const TEtatCours&) = default;
  };
  TEtatCours EtatDe(std::uint32_t cours) const;
  // Where a placed teaching course stands in the grid (a child with its
  // parent); the places of the week otherwise.
  std::int32_t PlaceGrilleDe(std::uint32_t cours) const;

  TGestionViolationsBase* Gestion_;
  TGestionViolationsBase::TEvaluateur Evaluer_;
  std::vector<TEtatCours> Etats_;
  std::vector<std::int32_t> PlacesGrille_;
};

}  // namespace zem

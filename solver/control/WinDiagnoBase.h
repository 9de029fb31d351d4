#pragma once
// The calculation assistant's analysis: before a calculation, it looks
// resource by resource for what certainly cannot fit (too many hours for the
// worked places of the week, for the hour maxima, for the free days and the
// half-day rules, for the establishment's pedagogical weight limits) and
// records each problem under the number of the test that found it, with the
// reasons that select its texts and its proposed solutions.
//
// It reads the engine's model only and never places a course. One
// TAssistantCalcul holds the whole state of an analysis, so that tests make
// as many as they like.
//
// The spans of the week are eight per day (whole day with and without the
// pause, the morning and the afternoon plain, across the pause and
// stretched to the middle of the day), built once per analysis and reset
// (never rebuilt) for every resource, slice of weeks and week kind.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

// Kinds of problems.
enum : std::uint8_t {
  ProblemeOccupation = 0,
  ProblemeEquipeVueDesProfesseurs = 1,
  ProblemeEquipeVueDesClasses = 2,
  ProblemeCoursSansPlace = 3,
  ProblemeContrainteMatiere = 4,
};

// The reasons a problem carries.
namespace RaisonsDiagno {
inline constexpr int MaximaPremiere = 4;
inline constexpr int MaximaDerniere = 11;
inline constexpr int JoursLibres = 12;
inline constexpr int DemiJournees = 13;
inline constexpr int Recreations = 20;
inline constexpr int PoidsPremiere = 33;
inline constexpr int PoidsDerniere = 36;
inline constexpr int DemiPension1 = 40;
inline constexpr int DemiPension2 = 41;
inline constexpr int AucunePlace = 42;
inline constexpr int Indisponibilites = 44;
inline constexpr int CapaciteSemaine = 47;
TRaisons Intervalle(int premiere, int derniere);
inline const TRaisons Maxima = Intervalle(MaximaPremiere, MaximaDerniere);
inline const TRaisons Poids = Intervalle(PoidsPremiere, PoidsDerniere);
}  // namespace RaisonsDiagno

// A problem: the test (Cle) that failed for a resource (or a course), the
// subject constraint analysed (0: none), the week kind (0 A, 1 B, 2 both)
// and the weeks on which it was found, and its reasons.
struct TProblemeDiagno {
  std::uint32_t Cle = 0;
  std::uint32_t Contrainte = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  std::uint8_t TypeProbleme = 0;
  std::uint8_t Semaine = 2;
  TRaisons Raisons = 0;
  TSemaines Semaines = 0;
  friend bool operator==(const TProblemeDiagno&, const TProblemeDiagno&) = default;
};

// The problems recorded, one per resource, kind, constraint and key.
class TTableProblemes {
 public:
  // What a problem about to be recorded carries besides its resource and key.
  struct TCourant {
    std::uint8_t TypeProbleme = 0;
    std::uint8_t Semaine = 2;
    TSemaines Semaines = 0;
    TRaisons Raisons = 0;
    std::uint32_t Contrainte = 0;
  };

  void Vider() { Problemes_.clear(); }
  std::size_t Nombre() const { return Problemes_.size(); }
  // Whether the resource already carries this problem for these weeks, or
  // another problem on weeks that meet them whose reasons are the weekly
  // capacity alone or share one with the current ones.
  bool DejaSignale(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
                   const TCourant& courant) const;
  // The problem recorded: the same problem widened to the current weeks, or
  // nothing when a problem sharing its reasons is already there, or a new one.
  void Ajouter(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
               const TCourant& courant);
  // Every problem in the order of presentation: by kind of problem, kind of
  // resource, key, then resource.
  std::vector<TProblemeDiagno> DansLOrdre() const;
  // The problems of a kind, resource kind and key, in presentation order.
  std::vector<TProblemeDiagno> DuProbleme(std::uint8_t type, std::uint8_t genre,
                                          std::uint32_t cle) const;
  // From the key (moved to the first key at or after it that has problems
  // of that kind and resource kind, or, with toutesCles, of any resource
  // kind), the number of resources of that key and the union of their
  // reasons; 0 when no key remains.
  int CompterRessourcesDuProbleme(std::uint8_t type, std::uint8_t genre, std::uint32_t& cle,
                                  TRaisons& raisons, bool toutesCles) const;
  // Whether a problem of the key concerns a resource kind other than genre.
  bool ProblemeAvecAutreGenre(std::uint8_t type, std::uint8_t genre, std::uint32_t cle) const;

 private:
  // Genre, number, kind, constraint, key.
  using TCle = std::tuple<std::uint8_t, std::uint32_t, std::uint8_t, std::uint32_t, std::uint32_t>;
  // Walks the resource's problems comparable with the current kind, in key
  // order; f returns false to stop.
  template <class F>
  void ParcourirComparables(std::uint8_t genre, std::uint32_t numero, std::uint8_t type,
                            F&& f) const;
  std::map<TCle, TProblemeDiagno> Problemes_;
};

// A span of the week for one resource.
struct TPlageDiagno {
  // 0 morning, 1 afternoon, 2 whole day.
  std::uint8_t Portion = 0;
  std::int32_t Jour = 0;
  std::int32_t Longueur = 0;
  // Places of the span that lie in worked half-days.
  std::int32_t Disponible = 0;
  std::uint32_t Capacite = 0;
  std::uint32_t Occupe = 0;
  bool AvecPause = false;
  bool Etendue = false;
  bool Travaillee = false;
};

// The eight spans of a day, in this order.
enum : int {
  DiagnoJournee = 0,
  DiagnoJourneeSansPause = 1,
  DiagnoMatin = 2,
  DiagnoMatinPause = 3,
  DiagnoMatinEtendu = 4,
  DiagnoApresMidi = 5,
  DiagnoApresMidiPause = 6,
  DiagnoApresMidiEtendu = 7,
  PlagesDiagnoParJour = 8
};

// The limits of the resource analysed (merged with the second resource's
// when two are analysed together).
struct TLimitesDiagno {
  std::uint8_t Genre = GenreProfesseur;
  std::uint32_t Numero = 0;
  std::int32_t NombreDOccurences = 1;
  TLimitesHoraires Horaires;
  TLimitesProfesseur Professeur;
  bool Maximum() const {
    return Horaires.MaxHeuresParJour != 0 || Horaires.MaxHeuresMatin != 0 ||
           Horaires.MaxHeuresApresMidi != 0;
  }
  bool RegleDemiJournee() const {
    return Genre == GenreProfesseur &&
           (Professeur.TravailEnDemiJournee || Professeur.MaxMatinsTravailles != 8 ||
            Professeur.MaxApresMidisTravailles != 8);
  }
  bool RegleJoursLibres() const {
    return Genre == GenreProfesseur &&
           Professeur.JoursLibresGarantis + Professeur.DemiJoursLibresGarantis != 0;
  }
};

// What the assistant asks of the window around it: to show its progress
// and to tell whether the user asked it to stop. The base class shows
// nothing and is never interrupted.
class THoteAssistant {
 public:
  virtual ~THoteAssistant() = default;
  virtual void AfficherJauge(int /*pourcentage*/) {}
  virtual bool InterruptionDemandee() { return false; }
};

// Modes of analysis: a resource alone, a teacher with one of its classes, a
// class with its teaching team.
// Modes of analysis: a resource alone, a teacher with one of its classes, a
// class with its teaching team, a class under one of its subject constraints.
enum : std::uint8_t {
  AnalyseSeule = 0,
  AnalyseProfesseurClasse = 1,
  AnalyseEquipe = 2,
  AnalyseContrainte = 3
};

// The largest sets of days of the grid of which no two follow one another
// (the last day of the calendar week followed by the first), each with a
// counter, for a subject pair that may not fall on two days in a row: the
// most any such set receives is what the pair can take in the week. A day
// of the grid is the k-th worked day of the calendar week. The sets are
// kept in as many bytes as the grid's days make them (bit k for grid day
// k), never more than the grid can give.
class TCombi2Jours {
 public:
  // The worked days of the calendar week (Monday first) and the number of
  // days of the grid (the worked days beyond it are left out).
  TCombi2Jours(const std::array<bool, 7>& joursOuvres, int nombreJours);
  std::span<const std::uint8_t> Combinaisons() const { return Combinaisons_; }
  std::uint32_t Maximum() const { return Maximum_; }
  // The counters and the maximum back to 0.
  void Vider();
  // Adds the amount to every set holding the grid day; true when a counter
  // passed the maximum (which it then becomes). A day outside the grid
  // changes nothing.
  bool Ajouter(int jour, std::uint32_t quantite);

 private:
  void Parcourir(int jourCalendrier, std::uint8_t ensemble, std::uint8_t prisCalendrier);
  void Garder(std::uint8_t ensemble);
  std::array<int, 7> Rang_{};
  std::vector<std::uint8_t> Combinaisons_;
  std::vector<std::uint32_t> Compteurs_;
  std::uint32_t Maximum_ = 0;
};

class TAssistantCalcul {
 public:
  // The weeks analysed are those of the period displayed.
  TAssistantCalcul(const TModelePlacement& modele, TSemaines semainesCourantes,
                   THoteAssistant* hote = nullptr);

  // False: every course counts as not placed.
  bool RespecterCoursPlaces = true;

  const TTableProblemes& Problemes() const { return Problemes_; }
  TTableProblemes& Problemes() { return Problemes_; }

  // Checks 1 to 3: the occupation of the classes, teachers or rooms given
  // (in the order of the walk), checks 4 and 5: the teaching teams seen from
  // the teachers and from the classes. Each answers whether it recorded a
  // problem and was not interrupted.
  bool ControlerOccupation(std::uint8_t genre, std::span<const std::uint32_t> ressources);
  bool ControlerEquipesProfesseurs(std::span<const std::uint32_t> professeurs);
  bool ControlerEquipesClasses(std::span<const std::uint32_t> classes);
  // Check 6: the courses (every course, in record order) that cannot be
  // placed anywhere in the week grid, or only against the lunch services,
  // the recreations or the establishment's weight limits.
  bool ControlerCoursSansPlace();
  // Check 7: each class given (in the order of the walk) under each of its
  // subject constraints, alone, with each teacher of the two subjects and
  // with all of them together.
  bool ControlerContraintesMatieres(std::span<const std::uint32_t> classes);

  // The analysis of one resource over a slice of weeks for one week kind
  // (0 A, 1 B, 2 both), in the current mode.
  void AnalyserRessource(std::uint8_t genre, std::uint32_t numero, TSemaines tranche,
                         std::uint8_t semaine);

  // For the tests and the benchmark: the spans of a variant (0 theoretical,
  // 1 with the resource's unavailabilities), the demand found by the last
  // analysis, the counts of the week.
  std::span<const TPlageDiagno> Plages(int variante) const {
    return Plages_[static_cast<std::size_t>(variante)];
  }
  std::uint32_t DemandeCourante() const { return Demande_; }
  int JoursComplets() const { return JoursComplets_; }
  int DemiJourneesTravaillees() const { return DemiJourneesTravaillees_; }
  std::int32_t FinPauseDP() const { return FinPauseDP_; }
  std::int32_t DebutPauseDP() const { return DebutPauseDP_; }
  // The worked half-days that remain with F free days guaranteed.
  int DemiJourneesRestantes(int joursLibres) const;

  // The mode of the analyses run by AnalyserRessource, and the second
  // resource (number 0: none).
  void DefinirMode(std::uint8_t mode, std::uint8_t genreAssocie = 0,
                   std::uint32_t ressourceAssociee = 0);
  void DefinirTypeProbleme(std::uint8_t type) { Type_ = type; }

 private:
  struct TDemiJournees;
  void ConstruirePlages();
  void ReinitialiserPlages();
  TLimitesDiagno LireLimites(std::uint8_t genre, std::uint32_t numero) const;
  // The courses (each once) of the resource and of the resources linked to
  // it (for a class, its parts) over the weeks: (resource genre, resource,
  // course).
  void CoursDeLaRessource(std::uint8_t genre, std::uint32_t numero, TSemaines semaines);
  struct TCoursVu;
  bool CoursQualifie(const TCoursVu& vu, TSemaines semaines) const;
  // Under a subject constraint: the course teaches one of its two subjects
  // (to the resource it is reached through, or through a teacher link of
  // the second resource or of the teachers listed).
  bool CoursDeLaContrainte(const TCoursVu& vu) const;
  bool MatiereDeLaContrainte(std::uint32_t cours, std::uint8_t genre,
                             std::uint32_t ressource) const;
  // The kind of the subject constraint analysed; none outside it.
  int TypeContrainte() const {
    return Mode_ == AnalyseContrainte && Contrainte_ != nullptr ? Contrainte_->Incompatibilite : -1;
  }
  // The constraint's places for the week kind analysed.
  std::uint32_t MaxHeuresContrainte() const {
    return Contrainte_ != nullptr
               ? static_cast<std::uint32_t>(std::max(0, Contrainte_->MaxHeures)) * Coefficient()
               : 0;
  }
  std::uint32_t NumeroContrainte() const {
    return Mode_ == AnalyseContrainte && Contrainte_ != nullptr ? Contrainte_->Numero : 0;
  }
  std::vector<TSemaines> TranchesDeClasse(std::uint32_t classe) const;
  // The slices of the weeks displayed that lie in the same periods of every
  // calendar of the resource's courses (of the class's and its parts' for a
  // class): one slice of the weeks displayed when none has a calendar.
  std::vector<TSemaines> TranchesDeRessource(std::uint8_t genre, std::uint32_t numero);
  void AnalyserContrainte(std::uint32_t classe, TSemaines tranche);
  bool CompteDansLaSemaine(std::uint32_t cours) const;
  std::int32_t PoidsPourClasse(std::uint32_t cours, std::uint8_t genre,
                               std::uint32_t ressource) const;
  void MarquerIndisponibilites(std::uint8_t genreArticle, std::uint32_t numero, TSemaines semaines,
                               std::vector<std::uint8_t>& grille) const;
  void CalculerIndisponibilites(std::uint8_t genre, std::uint32_t numero, TSemaines tranche);
  void CalculerDemande(bool pondere, TSemaines tranche);
  std::uint32_t MeilleuresParties();
  void CalculerOccupation(bool pondere);
  void LancerTests(std::uint8_t genre, std::uint32_t numero);
  void Signaler(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle);
  bool ProblemeDejaSignale(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle) const;
  void AnalyserToutesSemaines(std::uint8_t genre, std::uint32_t numero);
  void AnalyserTrois(std::uint8_t genre, std::uint32_t numero, TSemaines tranche);

  // The capacity tests; each records its key when its capacity is below the demand.
  std::uint32_t Coefficient() const { return Semaine_ == 2 ? 2u : 1u; }
  const TPlageDiagno& Plage(int variante, int jour, int rang) const {
    return Plages_[static_cast<std::size_t>(variante)]
                  [static_cast<std::size_t>(jour * PlagesDiagnoParJour + rang)];
  }
  void TesterCapaciteSemaine(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
                             int variante, std::uint32_t demande);
  void TesterMaximaHoraires(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
                            int variante, std::uint32_t demande);
  void TesterDemiJournees(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle, int variante,
                          std::uint32_t demande, bool regleJoursLibres, bool regleDemiJournee);
  void TesterPoids(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle, int variante,
                   std::uint32_t demande);
  bool DansDemiJourneeNonTravaillee(int jour, std::int32_t place) const;
  void AnalyserCours(std::uint32_t cours, TSemaines semaines);
  // Tests 11 and 12: half-days under their maxima, then whole days under
  // the day's, greedily; pondere: the weighted amounts and limits of test 12.
  void TesterMaxima(std::uint8_t genre, std::uint32_t numero, std::uint32_t cle,
                    std::uint32_t demande, bool pondere);
  bool DemiJourneeRefusee(const TDemiJournees& etat, int jour, int portion, bool joursLibres) const;

  const TModelePlacement& Modele_;
  TSemaines SemainesCourantes_;
  THoteAssistant* Hote_;
  THoteAssistant HoteNul_;
  TTableProblemes Problemes_;

  // The week grid.
  std::int32_t P_ = 0;
  std::int32_t FM_ = 0;
  std::int32_t DA_ = 0;
  std::int32_t FinPauseDP_ = 0;
  std::int32_t DebutPauseDP_ = 0;
  int JoursComplets_ = 0;
  int DemiJourneesTravaillees_ = 0;
  std::array<std::vector<TPlageDiagno>, 2> Plages_;

  // The analysis under way.
  std::uint8_t Type_ = ProblemeOccupation;
  std::uint8_t Mode_ = AnalyseSeule;
  std::uint8_t GenreAssocie_ = 0;
  std::uint32_t RessourceAssociee_ = 0;
  std::uint8_t Semaine_ = 2;
  TSemaines Semaines_ = 0;
  TRaisons RaisonsCourantes_ = 0;
  TLimitesDiagno Limites_;
  std::int32_t PoidsMax_ = 0;
  std::int32_t DureeMin_ = 0;
  std::uint32_t Demande_ = 0;
  bool CoursNonPlace_ = false;
  // The courses of the resource analysed: (genre, resource, course).
  struct TCoursVu {
    std::uint8_t Genre;
    std::uint32_t Ressource;
    std::uint32_t Cours;
  };
  // Under a subject constraint: the constraint, the teachers analysed
  // together, the sets of days of the check.
  const TContrainteMatiereModele* Contrainte_ = nullptr;
  std::vector<std::uint32_t> ProfesseursAssocies_;
  std::unique_ptr<TCombi2Jours> Combi_;
  mutable std::vector<std::uint32_t> Matieres_;
  std::vector<TCoursVu> Cours_;
  std::vector<std::uint32_t> VuLe_;
  std::uint32_t Generation_ = 0;
  // The parts whose placed courses count.
  std::vector<std::uint32_t> Parties_;
  // Unavailable places of weeks A then B.
  std::vector<std::uint8_t> Grille_;
  std::vector<std::uint8_t> GrilleCours_;
  std::vector<std::uint8_t> GrilleTravail_;
};

}  // namespace zem

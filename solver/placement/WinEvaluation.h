#pragma once
// The evaluation of a course: the course constraint set fills the values of
// every start place for the evaluated weeks, then the evaluation chooses the
// weeks in which the course can go, the best and second-best start places
// with their tie-breaks, and the course's urgency (NonUrgence, the sort key
// of the placement run: the lower, the sooner the course is placed).
//
// What the evaluation finds of a course (its best place, week kind, value,
// weeks and count of possible places) are working values of the engine: they
// live in the evaluation object, by course number, and are never stored in
// the tables. The urgency is written into the model, where the rules and the
// run read it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinCoursVolatils.h"
#include "solver/placement/WinRechercheCousins.h"

namespace zem {

class TEvaluation;
class TJeuDeContraintesCours;
class TParametresEvaluation;
class TPlacement;
class TValeursPlaces;
struct TEnsembleCoursAReclasser;

// What the evaluation found of one course.
struct TResultatEvaluation {
  // The places of the week (the grid's count) for none.
  std::int32_t MeilleurePlace = 0;
  std::uint8_t MeilleureSemaine = SemaineAB;
  std::int32_t ValeurMeilleurePlace = 0;
  TSemaines DomaineMeilleurePlace = 0;
  std::int32_t NbPlacesPossibles = 0;
};

// The evaluation ignores the reasons given while the object lives, then
// those it ignored before.
class TRaisonsIgnoreesEvaluation {
 public:
  TRaisonsIgnoreesEvaluation(TEvaluation& evaluation, TRaisons raisons);
  ~TRaisonsIgnoreesEvaluation();
  TRaisonsIgnoreesEvaluation(const TRaisonsIgnoreesEvaluation&) = delete;
  TRaisonsIgnoreesEvaluation& operator=(const TRaisonsIgnoreesEvaluation&) = delete;

 private:
  TEvaluation& Evaluation_;
  TRaisons Avant_;
};

namespace WinEvaluation {

// The weeks of the set that suit the course at the place: all of them when
// no week of the set is impossible there. A fortnight course (single) takes
// one half of the fortnight when the place suits that whole half. With
// periods, each set keeps only the periods it holds whole (a course that
// cannot be split goes over whole periods); without periods, a place that
// suits only some weeks gives nothing, so that the choice of weeks passes it
// over.
TSemaines SemainesPossiblesPlace(const TValeursPlaces& valeurs, const TModelePlacement& modele,
                                 int place, TSemaines semaines, bool single,
                                 std::span<const TSemaines> periodes, bool avecPeriodes);
// The weeks in which the course is placed: the whole set as soon as one
// place suits it whole; else a half of the fortnight for a fortnight course,
// else the largest set of whole periods found, the first place winning ties.
TSemaines ChoisirSemaines(const TValeursPlaces& valeurs, const TModelePlacement& modele,
                          TSemaines semaines, bool single, std::span<const TSemaines> periodes,
                          bool avecPeriodes);

}  // namespace WinEvaluation

// Modes of the evaluation of a course.
enum : int {
  EvaluationChoix = 0,           // evaluate and choose
  EvaluationSeule = 1,           // fill the values only
  EvaluationChoixAuDessus = 2,   // choose among the places above twice the urgency
};

class TEvaluation {
 public:
  TEvaluation(TModelePlacement& modele, TJeuDeContraintesCours& jeu, TValeursPlaces& valeurs,
              TParametresEvaluation& parametres);

  // Evaluates the course for the weeks (within the evaluated ones) in a
  // mode; false, doing nothing, for a course of no duration or a class
  // council. autres is handed to nobody yet: when it is empty in mode 0, a
  // course whose potential weeks were all evaluated leaves the set of courses
  // to re-evaluate.
  bool EvaluerCours(std::uint32_t cours, int mode, TSemaines semaines, TSemaines autres = 0);
  // What the rules make of the course at one start place over the weeks
  // that stand for its periods met by the weeks given (the evaluated weeks
  // of those periods), without the resources' days: whether the course
  // may start there, and why not. A parent with volatile children is
  // evaluated at every place (mode 1).
  void EvaluerPlace(std::uint32_t cours, std::int32_t place, TSemaines semaines);
  // While ValeursGardables is set, a one-place evaluation whose inputs stand
  // exactly as at one of the last kept (the course, the place, the weeks
  // given and evaluated, the relaxed reasons, the placement of its family
  // and of every course its resources hold, compared word by word, the
  // model's structure and the evaluation's own settings) gets that one's
  // values table back: the failures' resolution tries a course at the same
  // place again and again among the same few states of its neighbours.
  // Counted among NombreEvaluationsPlace all the same, and here.
  std::uint64_t NombreEvaluationsPlaceReprises() const { return NombreEvaluationsPlaceReprises_; }
  // Worked out ahead, apart from the run: the course evaluated in mode 0
  // over the year as a kept result is, nothing of it concluded (its
  // urgency, the set of courses to re-evaluate, the courses to move and the
  // placement are left as they stand), so that the model is only read.
  // True when a kept result of the course stands here after it.
  bool PreparerResultat(std::uint32_t cours);
  // The kept result another evaluation holds of the course, taken as this
  // one's: like any kept result it is given back only while nothing it
  // read has moved since it was found.
  void AdopterResultat(std::uint32_t cours, const TEvaluation& source);
  // Whether an evaluation of the course in mode 0 over the year, kept
  // results allowed, would give back its kept result now.
  bool ResultatGardeCourant(std::uint32_t cours);
  // Mode 0 with no other weeks.
  bool EvaluerCoursCourant(std::uint32_t cours, TSemaines semaines) {
    return EvaluerCours(cours, EvaluationChoix, semaines, 0);
  }

  const TResultatEvaluation& Resultat(std::uint32_t cours) const;
  TResultatEvaluation& Resultat(std::uint32_t cours);
  bool PlaceValide(std::int32_t place) const {
    return place >= 0 && place < Modele_.Geometrie.PlacesParSemaine;
  }

  // The number of resources linked to the course during the weeks (a
  // parent's over its children), each link counted.
  std::int32_t CompterRessources(std::uint32_t cours, TSemaines semaines) const;
  // How many other courses of one of the course's classes (or of a resource
  // linked to one: its parts, its class, the groups holding them) a rule
  // between two subjects of the class ties to the course's subject, at
  // most over those resources: a rule of two following days counts twice,
  // a forbidden succession not at all (a parent's: the most of its
  // children's). The courses of the course's own parent and the parents
  // are not counted.
  // Nothing it reads is written by a placement: the count is kept by course
  // and weeks until the model's structure is indexed again.
  std::int32_t CompterCoursApparies(std::uint32_t cours, TSemaines semaines) const;

  // The reasons of impossibility the evaluation ignores (the optional
  // unavailabilities a search started from a window may place on); none
  // for the calculation.
  TRaisons RaisonsIgnorees = 0;
  // The courses to re-evaluate, which a course leaves once evaluated over
  // all its weeks; none when not given.
  TEnsembleCoursAReclasser* Ensemble = nullptr;
  // Placed courses whose best place differs from their place, sorted,
  // noted while the parameters' NoterCoursADeplacer is set.
  std::vector<std::uint32_t> CoursADeplacer;
  // How many evaluations of a course were made, and of a course at one
  // place (work done, to compare runs).
  std::uint64_t NombreEvaluations = 0;
  std::uint64_t NombreEvaluationsPlace = 0;
  // While set, an evaluation of a course in mode 0 with nothing it reads
  // changed since its last one (its own fields and its family's, the
  // courses of every resource its links reach, the model's structure, the
  // evaluation's own settings) gives what that one found instead of
  // running the rules again: the run's re-evaluations of the courses to
  // re-sort, which read nothing of the values table afterwards. Counted
  // among NombreEvaluations all the same (the budgets are of evaluations
  // asked), and in NombreEvaluationsGardees.
  bool GarderResultats = false;
  std::uint64_t NombreEvaluationsGardees = 0;
  // While set, the same for evaluations whose values table is read
  // afterwards: the failures' resolution lifts courses and puts them back,
  // evaluating a course again and again among the same few states of its
  // neighbours, where the versions have moved though nothing stands
  // otherwise. A course in mode 0 whose inputs stand exactly as at one of
  // its last few such evaluations (the placement of its family and of every
  // course its resources hold, compared field by field, the model's
  // structure and the evaluation's own settings) gets that one's values
  // table and result back. Only while ValeursGardables is set (by the run,
  // on the same grounds as GarderResultats). Counted among
  // NombreEvaluations all the same, and in NombreEvaluationsReprises.
  bool GarderValeurs = false;
  bool ValeursGardables = false;
  std::uint64_t NombreEvaluationsReprises = 0;
  // Forgets every kept result and values table (a run starting anew).
  void OublierResultatsGardes();
  // When given, the time of one evaluation of a course in every
  // PasEchantillon, in nanoseconds (a bench's spread of the cost of one
  // evaluation on a whole run, cheap enough not to weigh on the run).
  std::vector<std::uint32_t>* DureesEchantillon = nullptr;
  std::uint32_t PasEchantillon = 8;

  // Called before the rules evaluate a course, which weigh the days of its
  // teachers and classes in a full evaluation (the run brings the occupation
  // of the course's teachers up to date there); nothing when not given.
  std::function<void(std::uint32_t cours)> PreparerRessources;
  // Puts a course with no week to be placed in back to no place (the
  // placement operation installs it); nothing when not given.
  std::function<void(std::uint32_t cours)> RetirerCoursSansSemaines;
  // Told when an evaluation changed a course's non-urgency (the run keeps
  // its courses to place in that order); nothing when not given.
  std::function<void(std::uint32_t cours)> UrgenceModifiee;
  // A parent with volatile children is evaluated in each arrangement of its
  // children, each place keeping the values of its best arrangement, kept
  // here until the next such parent. A placed parent is taken off its place
  // meanwhile through the placement, when given.
  TArrangementsVolatils ArrangementsVolatils;
  TPlacement* Placement = nullptr;

  TModelePlacement& Modele() const { return Modele_; }
  TValeursPlaces& Valeurs() const { return Valeurs_; }
  TJeuDeContraintesCours& Jeu() const { return Jeu_; }
  TParametresEvaluation& Parametres() const { return Parametres_; }

 private:
  struct TCandidat {
    std::int32_t Valeur;
    std::int32_t Place;
    std::uint32_t Distance;
    std::uint8_t Semaine;
    bool Violation;
  };
  TCandidat CandidatVide() const;
  // The weeks an evaluation of the course for the weeks given evaluates.
  TSemaines SemainesEvalueesDe(std::uint32_t cours, TSemaines semaines) const;
  // Set while a result is worked out ahead: nothing is concluded.
  bool SansConclure_ = false;
  // The evaluation variables the rules read, for the course over the weeks;
  // answers the resources counted.
  std::int32_t PreparerVariables(std::uint32_t cours, TSemaines semaines);
  bool Meilleur(const TCandidat& c, const TCandidat& b) const;
  void EvaluerCoursFilsVolatils(std::uint32_t cours, TSemaines semaines, int mode);

  TModelePlacement& Modele_;
  TJeuDeContraintesCours& Jeu_;
  TValeursPlaces& Valeurs_;
  TParametresEvaluation& Parametres_;
  std::vector<TResultatEvaluation> Resultats_;
  // The values of one arrangement, made at the first parent with volatile children.
  std::shared_ptr<TValeursPlaces> ValeursArrangement_;
  // The resources linked to a class, and the courses of one of them.
  mutable std::unique_ptr<TRechercheCousins> Liees_;
  mutable std::vector<std::uint32_t> CoursVus_;
  // The other subjects a rule of the class ties to the course's, each with
  // what it counts.
  mutable std::vector<std::pair<std::uint32_t, std::int32_t>> PoidsApparies_;
  // The last count of each course, with its weeks and the model's
  // structure it was counted on.
  struct TApparies {
    bool Connu = false;
    std::uint64_t Structure = 0;
    TSemaines Semaines = 0;
    std::int32_t Nombre = 0;
  };
  mutable std::vector<TApparies> Apparies_;
  std::int32_t CompterCoursAppariesDuModele(std::uint32_t cours, TSemaines semaines) const;
  // The periods of the course evaluated (kept from course to course).
  std::vector<TSemaines> Periodes_;

  // What an evaluation in mode 0 found of a course, with what it read.
  struct TResultatGarde {
    bool Connu = false;
    std::uint64_t Structure = 0;
    // The model's last version when it was evaluated (none for a values
    // table kept, whose state stands for the versions).
    std::uint64_t Signature = 0;
    TSemaines Evaluees = 0;
    TSemaines SemainesEvaluees = 0;
    TSemaines Potentiel = 0;
    TRaisons Raisons = 0;
    bool PeriodesEntieres = false;
    std::uint8_t Volatils = 0;
    std::uint8_t ChoixSemaine = 0;
    std::int32_t JoursAExclureJeu = 0;
    // What it found.
    TResultatEvaluation Resultat;
    std::int32_t Urgence = 0;
    std::int32_t JoursAExclure = 0;
    std::array<std::int32_t, 7> PlacesPossiblesParJour{};
  };
  std::vector<TResultatGarde> Gardes_;
  // Whether the course's kept result, if any, has the key and stands: nothing
  // it read moved since.
  bool GardeValable(std::uint32_t cours, const TResultatGarde& cle);
  // The resources (genre and number in one word) whose courses an
  // evaluation of each course may read, and its family, worked out once
  // for the model's structure.
  struct TDependances {
    bool Connues = false;
    std::uint64_t Structure = 0;
    std::vector<std::uint64_t> Ressources;
    std::vector<std::uint32_t> Famille;
  };
  std::vector<TDependances> Dependances_;
  std::unique_ptr<TRechercheCousins> Proches_;
  const TDependances& Dependances(std::uint32_t cours);
  // The resources linked to a resource (genre and number in one word, as
  // the search of cousins collects them), kept for the model's structure:
  // the dependences of every course of the resource read them.
  struct TProches {
    std::uint64_t Structure = 0;
    std::vector<std::uint64_t> Mots;
  };
  std::array<std::vector<TProches>, 5> ProchesGardes_;
  std::vector<std::uint64_t> ProchesHorsGenre_;
  const std::vector<std::uint64_t>& Proches(std::uint8_t genre, std::uint32_t ressource);
  // The values tables kept for GarderValeurs, the least recently used of a
  // course given up first.
  struct TValeursGardees {
    TResultatGarde Garde;
    std::vector<std::uint32_t> Etat;
    // The print of Etat, as PreparerEtat works it out, compared before its
    // words.
    std::uint64_t Empreinte = 0;
    std::unique_ptr<TValeursPlaces> Valeurs;
    std::uint64_t Usage = 0;
  };
  // A few per course, and a bound on them all (their memory grows with the
  // school): past it they are all given up and kept anew.
  static constexpr std::size_t ValeursGardeesParCours = 16;
  static constexpr std::size_t ValeursGardeesEnTout = 4096;
  std::vector<std::vector<TValeursGardees>> ValeursGardees_;
  std::size_t NombreValeursGardees_ = 0;
  // The entries given up, with their tables and states, taken again before
  // any is made: a table made anew for each value kept cost more than its
  // copy.
  std::vector<TValeursGardees> ValeursLibres_;
  void OublierValeursGardees();
  std::uint64_t UsageValeurs_ = 0;
  // What moves a version the course's evaluation reads, as it stands: the
  // fields of its family, and for each resource it depends on, the weeks of
  // each link and the fields of the link's course (and of a child's parent).
  // Written at the start of etat, grown as needed and never shrunk: the
  // number of words written.
  std::size_t EcrireEtatDependances(std::uint32_t cours, std::vector<std::uint32_t>& etat);
  // A print of words, cheap to work out and to bring up to date as some of
  // them change: two states of different prints differ, two of the same
  // print are compared word by word. Each piece of a state (the family's
  // words, each link's) has a print of its own, its words mixed one after
  // the other as they are written; a resource's is the sum of its links',
  // a link written again taken off and added anew. Mixed, two courses
  // trading places or weeks (which the search does all the time) change
  // the print: they would not change a sum of the words themselves, and
  // most states of the same print would then differ.
  struct TEmpreinte;
  // The mixing of a piece's words, word after word as they are written,
  // from a start of its own (the link's number for a link's words, which do
  // not name its course).
  struct TMelange {
    std::uint64_t H = 0;
    void Ajouter(std::uint32_t w) { H = (H ^ w) * 0x9e3779b97f4a7c15ull; }
    TEmpreinte Empreinte() const;
  };
  // The words of the family's fields, of a link (its weeks, its course's
  // fields, a child's parent's), of a resource's links, written at e (room
  // for five words per course, twelve per link) and mixed into m: past the
  // last. The courses are not written: the structure, which the key of
  // every state kept holds, gives them and how many words each link has.
  std::uint32_t* EcrireFamille(const std::vector<std::uint32_t>& famille, std::uint32_t* e,
                               TMelange& m) const;
  std::uint32_t* EcrireLien(std::uint32_t lien, std::uint32_t* e, TMelange& m) const;
  std::uint32_t* EcrireLiensRessource(std::uint64_t ressource, std::uint32_t* e) const;
  struct TEmpreinte {
    std::uint32_t Somme = 0;
    std::uint32_t Ou = 0;
    // The print of one piece of words, as their writing mixes them.
    static TEmpreinte DuMorceau(std::uint64_t debut, std::span<const std::uint32_t> mots) {
      TMelange m{debut};
      for (const std::uint32_t w : mots) m.Ajouter(w);
      return m.Empreinte();
    }
    void Ajouter(const TEmpreinte& e) {
      Somme += e.Somme;
      Ou ^= e.Ou;
    }
    void Retirer(const TEmpreinte& e) {
      Somme -= e.Somme;
      Ou ^= e.Ou;
    }
    std::uint64_t Valeur() const { return (std::uint64_t{Somme} << 32) | Ou; }
  };
  // The print of pieces end to end, from the print of each.
  static std::uint64_t AjouterEmpreinte(std::uint64_t empreinte, std::uint64_t suite) {
    return (empreinte ^ suite) * 0x100000001b3ull;
  }
  // The words of a resource's links, kept while the structure holds and
  // brought up to date link by link: they are the same for every course
  // that depends on the resource, and a link's words (whose count follows
  // from the structure) change only with its course's version, which every
  // change of the course, of its parent or children, or of the weeks of
  // its links moves. A link of no course is written again at each change of
  // the resource's version.
  struct TLienEcrit {
    std::uint32_t Lien = 0;
    std::uint32_t Debut = 0;
    // The print of the link's words.
    TEmpreinte Empreinte;
  };
  struct TEtatRessource {
    std::uint64_t Structure = 0;
    std::uint64_t Version = 0;
    TEmpreinte Empreinte;
    std::vector<std::uint32_t> Mots;
    // Each link's words, from Debut to the next link's (the last's to the end).
    std::vector<TLienEcrit> Liens;
    // By link, its course (0 for a link of no course) and the course's
    // version its words were written at (none for a link of no course): the
    // walk for the links to write again reads them alone, side by side,
    // and stops past the last at one more, of no course.
    std::vector<std::uint32_t> CoursLiens;
    std::vector<std::uint64_t> VersionsLiens;
    static constexpr std::uint64_t SansVersion = UINT64_MAX;
    std::span<const std::uint32_t> Etat() const { return Mots; }
  };
  std::array<std::vector<TEtatRessource>, 5> EtatsRessources_;
  const TEtatRessource& EtatRessource(std::uint64_t ressource);
  const TEtatRessource& EtatRessourceConnu(std::uint64_t ressource) const {
    return EtatsRessources_[(ressource >> 32) % EtatsRessources_.size()]
                           [static_cast<std::uint32_t>(ressource)];
  }
  // The state of the course evaluated, as EcrireEtatDependances writes it:
  // its family's words, then those kept of each resource it depends on, in
  // the order of its dependences, and their print.
  struct TEtatCourant {
    std::uint32_t Cours = 0;
    std::vector<std::uint32_t> Famille;
    std::uint64_t Empreinte = 0;
    std::size_t Longueur = 0;
  };
  TEtatCourant EtatCourant_;
  void PreparerEtat(std::uint32_t cours);
  // The current state's words end to end, into etat.
  void CopierEtatCourant(std::vector<std::uint32_t>& etat) const;
  // Whether a kept state's words are the current state's.
  bool EstEtatCourant(const TValeursGardees& g) const;
#ifdef ZEM_INVARIANTS
  std::vector<std::uint32_t> VerificationEtat_;
#endif
  TValeursGardees* ValeursGardees(std::uint32_t cours, const TResultatGarde& cle);
  // What a kept evaluation found, given back as the course's, then concluded.
  void Reprendre(std::uint32_t cours, int mode, TSemaines semaines, TSemaines autres,
                 const TResultatGarde& garde);
  // The values table kept as the course's under the key, in g when the
  // search found one (ValeursGardees(cours, garde)).
  void GarderValeursDe(std::uint32_t cours, const TResultatGarde& garde, TValeursGardees* g);
  // No version the course's evaluation reads is above the one given: every
  // version is drawn afresh from one counter at each change, so that none
  // of them moved since the model's last version was that one.
  bool Inchangee(std::uint32_t cours, std::uint64_t version);
  // The key of an evaluation of the course over the weeks, its result left
  // empty, its signature the model's last version.
  TResultatGarde CleGarde(std::uint32_t cours, TSemaines evaluees);
  // The same key but for the signature, which Inchangee reads.
  static bool MemeCle(const TResultatGarde& a, const TResultatGarde& b);
  // What an evaluation in mode 0 does once its result is known, whether
  // found or kept: the urgency written, the course noted to move, taken
  // off the set to re-evaluate, or off the grid without weeks.
  void Conclure(std::uint32_t cours, int mode, TSemaines semaines, TSemaines autres,
                std::int32_t urgence);

  // The values tables of one-place evaluations, kept by the state their
  // course read (that of its whole evaluations, PreparerEtat's) and what
  // else the evaluation read. Apart from the whole evaluations' ones, so
  // that the many places tried never push those out. The entries make a
  // pool whose tables and states are written again in place: past its
  // bound, every course's list is emptied and the pool used anew.
  struct TPlaceGardee {
    // The whole evaluations' key for the weeks evaluated, its versions left
    // to the state; the place and the weeks given; what the last whole
    // evaluation left of the set's days to exclude.
    TResultatGarde Cle;
    std::int32_t Place = 0;
    TSemaines Semaines = 0;
    std::int32_t JoursAExclureJeu = 0;
    std::vector<std::uint32_t> Etat;
    std::uint64_t Empreinte = 0;
    std::unique_ptr<TValeursPlaces> Valeurs;
    std::uint64_t Usage = 0;
  };
  static constexpr std::size_t PlacesGardeesParCours = 64;
  static constexpr std::size_t PlacesGardeesEnTout = 2048;
  std::vector<TPlaceGardee> PlacesGardees_;
  std::size_t PlacesGardeesPrises_ = 0;
  // The entries of each course, by their index in the pool, each with its
  // place: a search reads the places side by side, most entries of a course
  // being of other places than the one asked.
  struct TEntreePlace {
    std::uint32_t Indice = 0;
    std::int32_t Place = 0;
  };
  std::vector<std::vector<TEntreePlace>> PlacesGardeesDuCours_;
  std::uint64_t UsagePlaces_ = 0;
  std::uint64_t NombreEvaluationsPlaceReprises_ = 0;
  // The kept entry of the course whose key and state are those given, or none.
  TPlaceGardee* PlaceGardee(std::uint32_t cours, const TPlaceGardee& cle);
  static bool MemeClePlace(const TPlaceGardee& a, const TPlaceGardee& b);
  // Whether the words kept, of that print, are the current state's.
  bool EstEtatCourant(std::uint64_t empreinte, const std::vector<std::uint32_t>& etat) const;
  // The values table just found kept under the key, in the current state.
  void GarderPlace(std::uint32_t cours, const TPlaceGardee& cle);
  void OublierPlacesGardees();
};

inline TEvaluation::TEmpreinte TEvaluation::TMelange::Empreinte() const {
  const std::uint64_t h = H ^ (H >> 29);
  return {static_cast<std::uint32_t>(h >> 32), static_cast<std::uint32_t>(h)};
}

}  // namespace zem

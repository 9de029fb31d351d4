#pragma once
// The evaluation of a resource's days: besides the rules, a place proposed
// for a course is judged by what it does to the day of each of its teachers
// and classes. A picture of the resource, week by week and day by day, holds
// what it already has (its courses, hard and soft unavailabilities, wishes,
// whether it works the morning, the lunch range, the afternoon); a day is
// weighed without the course and with it, and the difference, weighted by
// the placement weights of the base, is the resource's value of the place:
// long free stretches at the ends of the day, holes between courses, half-
// hour gaps, a free day lost, wishes met, fortnight courses facing each
// other in paired weeks.
//
// The course constraint set keeps one object for each resource of a course
// it evaluates in full: its pictures are sized from the grid once (a grid
// they cannot hold is refused at creation), filled again for each resource
// from its availabilities and its cousins' courses, and an evaluation
// allocates nothing. The statistics fill one from the model (Remplir). The day without the course
// is the same for every place of one day and week; it is kept in a one-entry
// cache, which every change of the picture of that resource's day clears, as
// does InvaliderJour when the caller changes placements behind the picture.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/Assertion.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/Ensemble256.h"

namespace zem {

class TContexteContraintesCours;
class TMasqueCours;
class TParametresEvaluation;
class TValeursPlaces;

// The picture of one day of one week of a resource.
struct JourEvaluation {
  // A course before the lunch range, in it, after it.
  bool Matin = false;
  bool MiJournee = false;
  bool ApresMidi = false;
  // Hard unavailabilities, and the lunch range once it is reserved.
  TEnsemble256 Indisponibles;
  TEnsemble256 IndisponiblesSouples;
  // Wishes, less the lunch range once it is reserved.
  TEnsemble256 Voeux;
  TEnsemble256 Occupees;
  friend constexpr bool operator==(const JourEvaluation&, const JourEvaluation&) = default;
};

// The counters of a day's evaluation, counter k weighed by placement weight
// k: 1 the shape of the free time, 2 and 3 the holes (teachers, classes), 4
// a half-hour gap, 5 a day without course, 6 the wishes met, 9 the odd
// stretches, 10 the paired week's courses facing free places.
struct BilanJour {
  std::array<std::int32_t, 11> C{};
  friend constexpr bool operator==(const BilanJour&, const BilanJour&) = default;
};

class TEvaluationRessource {
 public:
  // The days of the week a picture can hold.
  static constexpr int JoursMaximum = 7;

  // Pictures for the weeks (within 1..52) of the model's grid. Throws
  // std::invalid_argument when the grid has no day or more than seven, or no
  // place or more than 256 places a day.
  TEvaluationRessource(const TModelePlacement& modele, const TParametresEvaluation& parametres,
                       TSemaines semaines);
  ~TEvaluationRessource();
  TEvaluationRessource(const TEvaluationRessource&) = delete;
  TEvaluationRessource& operator=(const TEvaluationRessource&) = delete;

  const TModelePlacement& Modele() const { return *Modele_; }
  const TParametresEvaluation& Parametres() const { return *Parametres_; }
  TSemaines Semaines() const { return Semaines_; }
  std::uint8_t GenreRessource() const { return Genre_; }
  std::uint32_t Numero() const { return Numero_; }

  // An empty picture for the resource; its occupation rate back to 0.
  void Reinitialiser(std::uint8_t genre, std::uint32_t numero);
  // An empty picture for the resource with the occupation rate of a teacher
  // (from the occupations given, OccupationsProfesseurs by default), to be
  // filled by the marks.
  void Preparer(std::uint8_t genre, std::uint32_t numero,
                const std::vector<std::int32_t>* occupations = nullptr);
  // Places premiere to derniere of the week grid, in the weeks of the set
  // that the pictures cover: wishes, soft or hard unavailabilities, or the
  // span of a course (which also notes the half-days it works and, on a
  // half-board day worked both morning and afternoon, reserves the lunch
  // range).
  void MarquerVoeu(std::int32_t premiere, std::int32_t derniere, TSemaines semaines);
  void MarquerIndisponibiliteSouple(std::int32_t premiere, std::int32_t derniere,
                                    TSemaines semaines);
  void MarquerIndisponibilite(std::int32_t premiere, std::int32_t derniere, TSemaines semaines);
  // Inline: every cousin of every evaluation is marked.
  void MarquerOccupation(std::int32_t premiere, std::int32_t derniere, TSemaines semaines) {
    const TParametresRegles& p = Modele_->Parametres;
    Marquer(premiere, derniere, semaines,
            [this, &p](JourEvaluation& j, int jour, int q0, int q1, const TEnsemble256& plage) {
              if (!(j.Matin && j.ApresMidi)) {
                // A place of the span before the lunch range, one after it.
                j.Matin = j.Matin || q0 < p.DebutDemiPension;
                j.ApresMidi = j.ApresMidi || q1 >= p.FinDemiPension;
                // A class at school both morning and afternoon of a half-board
                // day eats there: its lunch range is kept free.
                if (p.DemiPension && jour < 7 &&
                    p.JoursConcernesParDemiPension[static_cast<std::size_t>(jour)] && j.Matin &&
                    j.ApresMidi)
                  ReserverMidi(j);
              }
              // A place of the span in the lunch range.
              j.MiJournee = j.MiJournee || (std::max(q0, p.DebutDemiPension) <=
                                            std::min(q1, p.FinDemiPension - 1));
              Ensemble256::Unir(j.Occupees, plage);
            });
  }
  // The days of the weeks the pictures cover, as they are now, in order of
  // week then day.
  void CopierImage(std::vector<JourEvaluation>& image) const;
  // The days of the weeks covered as the marks of courses' spans (by
  // MarquerOccupation) leave a picture just prepared, from how many spans
  // cover each place: by week covered (in increasing order), then place of
  // the week. What spans mark follows from the places marked alone, in
  // whatever order and however often: a resource whose cousins have not
  // moved keeps these counts and the days they give, which it takes back
  // (ReprendreImage), the evaluated course's own spans taken off the counts
  // and the days they touch put back from them (ReprendreJour), instead of
  // marking every cousin again.
  void ImageDesOccupations(std::span<const std::uint16_t> comptes,
                           std::vector<JourEvaluation>& image) const;
  // An image of every day of the weeks covered is read in place until the
  // picture is first written (or prepared, or given another image): it must
  // stay as it is, and where it is, while the picture reads it.
  void ReprendreImage(const std::vector<JourEvaluation>& image);
  void ReprendreImage(std::vector<JourEvaluation>&& image) = delete;
  void ReprendreJour(std::span<const std::uint16_t> comptes, int semaine, int jour);
  // The day ReprendreJour puts back, written into j instead (j left as it
  // is for a week not covered or a day beyond the grid): a kept image's
  // days put back without the picture's being written, the picture then
  // given that image.
  void JourDesOccupations(std::span<const std::uint16_t> comptes, int semaine, int jour,
                          JourEvaluation& j) const;
  // A day of a week covered written over the picture (as JourDesOccupations
  // made it from the picture's day); nothing for a week not covered or a day
  // beyond the grid.
  void EcrireJour(int semaine, int jour, const JourEvaluation& j);
  // The picture of the resource from the model: its availabilities and the
  // placed courses linked to it (parents left out, and the course given with
  // its children, 0 for none), each in its link's weeks within its own.
  // A part of a class is pictured with its own courses and its class's
  // availabilities.
  void Remplir(std::uint8_t genre, std::uint32_t numero, std::uint32_t coursExclu);

  const JourEvaluation& Jour(int semaine, int jour) const;

  // A day's counters from its occupied places, the occupied places of the
  // paired week, its wishes and its unavailable places. The same inputs
  // (and lunch settings, and longest hole) give the same counters: the days
  // worked out last are kept by their inputs, a course's starts and its
  // resources' days coming back from one evaluation to the next.
  BilanJour EvaluerJour(const TEnsemble256& occupees, const TEnsemble256& appariees, int jour,
                        const TEnsemble256& voeux, const TEnsemble256& indisponibles) const;
  // The resource's value of the course starting at the place in the week:
  // its day with the course (its places from the mask in the week; none
  // without a mask) against its day without, weighted and clamped to the
  // bounds of one resource.
  std::int32_t EvaluerPlace(std::uint32_t cours, int semaine, int semaineAppariee,
                            const TMasqueCours* masque, std::int32_t place);
  // The week facing a week in the fortnight, among the weeks of the set; the
  // week itself when none does.
  int SemaineAppariee(int semaine, TSemaines semaines) const;
  // Adds the resource's value of every start still possible in the weeks
  // (the evaluated place only in a single-place evaluation) to the values.
  void EvaluerRessourcePlaces(TValeursPlaces& valeurs, const TContexteContraintesCours& contexte,
                              TSemaines semaines, const TMasqueCours& masque);

  // The engine's entry: the values that the course's teachers, classes and
  // parts of classes give to its starts in the weeks (every start still
  // possible, or only the place given when it is not -1), each resource
  // pictured from the model without the course. Allocates nothing once the
  // mask has grown to the course.
  void EvaluerRessourcesDuCours(std::uint32_t cours, TSemaines semaines, TValeursPlaces& valeurs,
                                std::int32_t placeUnique = -1);
  // The same summed over the weeks for one place: what the course's
  // resources gain or lose if it starts there.
  std::int32_t ValeurRessourcesDuCours(std::uint32_t cours, std::int32_t place,
                                       TSemaines semaines);

  // The day without the course kept for the resource's day is forgotten: to
  // be called by every placement change touching the resource on that day.
  void InvaliderJour(std::uint8_t genre, std::uint32_t ressource, int jour);
  // The same for every day of the grid at once: every move of a course asks
  // it for each of its resources. Inline, a test of the key.
  void InvaliderJours(std::uint8_t genre, std::uint32_t ressource) {
    if (Cle_.Genre == genre && Cle_.Ressource == ressource && Cle_.Jour >= 0 &&
        Cle_.Jour < Geometrie_.NombreJours)
      InvaliderCache();
  }
  // Forgets it whatever it holds.
  void InvaliderCache();
  // How many days without the course have been computed (for the tests of
  // the cache and the benchmarks).
  std::uint64_t CalculsSansCours() const { return CalculsSansCours_; }
  // Takes the days kept by the other's key from now on: a day's counters
  // follow from its key alone, so that the pictures of one evaluation's
  // resources, which meet the same days again and again, share one table
  // instead of each filling its own.
  void PartagerJoursMemorises(const TEvaluationRessource& autre);

  // For every week w of the set, bytes 3(w - 1) to 3(w - 1) + 2: the days
  // (bit d for day d) whose morning, lunch range and afternoon hold a course.
  void JoursOccupes(TSemaines semaines, std::array<std::uint8_t, 156>& jours) const;
  void JoursOccupesSemaines(std::array<std::uint8_t, 156>& jours) const;

  // The teacher's occupation rate, which weighs a free day; by teacher
  // record number for EvaluerRessourcesDuCours (0 when out of range).
  std::int32_t Occupation = 0;
  std::vector<std::int32_t> OccupationsProfesseurs;
  // The longest hole counted, in places.
  std::uint32_t DemiJourneeMaximale = 0;

 private:
  JourEvaluation& JourModifiable(int semaine, int jour) {
    ZEM_ASSERT_MSG(!AVider_, "a picture still to be emptied is emptied before it is written");
    ZEM_ASSERT_MSG(Vue_ == nullptr, "a picture read in place is copied before it is written");
    return Jours_[DebutSemaine(semaine) + static_cast<std::size_t>(jour)];
  }
  // marque(day's picture, day, first and last place of the day's share of
  // the span, the set of those places) for each day the span touches and
  // each week of the set covered: a span marks its places of a day at once.
  template <class Marque>
  void Marquer(std::int32_t premiere, std::int32_t derniere, TSemaines semaines, Marque&& marque) {
    const TSemaines w = semaines & Semaines_;
    if (w == 0 || premiere > derniere) return;
    const std::int32_t n = Geometrie_.PlacesParJour;
    premiere = std::max(premiere, 0);
    derniere = std::min(derniere, Geometrie_.DernierePlaceDeLaSemaine);
    if (premiere > derniere) return;
    AvantEcriture();
    NoterEcriture();
    int jour = premiere / n;
    for (std::int32_t debut = jour * n; debut <= derniere; ++jour, debut += n) {
      const int q0 = std::max(premiere - debut, 0);
      const int q1 = std::min(derniere - debut, n - 1);
      if (Cle_.Jour == jour && Cle_.Genre == Genre_ && Cle_.Ressource == Numero_) InvaliderCache();
      const TEnsemble256 plage = Plage(q0, q1 + 1);
      Hebdo::PourChaque(w, [&](int s) { marque(JourModifiable(s, jour), jour, q0, q1, plage); });
    }
  }
  // Places debut to fin - 1 of a day (within 0..255), a word at a time:
  // those of each word below fin less those below debut.
  static TEnsemble256 Plage(int debut, int fin) {
    const auto sous = [](int x) {
      return x <= 0 ? std::uint64_t{0} : x >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << x) - 1;
    };
    TEnsemble256 e;
    // A day of one word, as most are.
    if (fin <= 64) {
      e.Mots[0] = sous(fin) & ~sous(debut);
      return e;
    }
    for (int k = 0; k < 4; ++k)
      e.Mots[static_cast<std::size_t>(k)] = sous(fin - 64 * k) & ~sous(debut - 64 * k);
    return e;
  }
  // Whether a day of the picture may hold a place beyond the first word of
  // its sets: written only on a grid of more than 64 places a day, or with
  // a lunch range reaching past them (pictures taken back are made on the
  // same grid and settings). Else a day's sets are read from their first
  // words without looking at the others.
  bool HorsPremierMot_ = false;
  // Whether the picture has ever been so written: until then, every word
  // past the first of every set of every day is 0.
  bool MotsHautsEcrits_ = false;
  void NoterEcriture() {
    if (Geometrie_.PlacesParJour > 64 || Modele_->Parametres.FinDemiPension > 64) {
      HorsPremierMot_ = true;
      MotsHautsEcrits_ = true;
    }
  }
  // The half-days and the first words of the sets of a day copied over a
  // day whose other words are 0, as the copied day's are.
  static void CopierPremiersMots(const JourEvaluation& de, JourEvaluation& vers) {
    vers.Matin = de.Matin;
    vers.MiJournee = de.MiJournee;
    vers.ApresMidi = de.ApresMidi;
    vers.Indisponibles.Mots[0] = de.Indisponibles.Mots[0];
    vers.IndisponiblesSouples.Mots[0] = de.IndisponiblesSouples.Mots[0];
    vers.Voeux.Mots[0] = de.Voeux.Mots[0];
    vers.Occupees.Mots[0] = de.Occupees.Mots[0];
  }
  // The words past the first of the day's sets and of the paired week's
  // places (nullptr for none), or-ed.
  static std::uint64_t HorsPremierMot(const JourEvaluation& j, const TEnsemble256* appariees);
  // The day from the counts of its places, written over j.
  void JourOccupe(const std::uint16_t* comptes, int jour, JourEvaluation& j) const;
  // The lunch range of a half-board day reserved in its picture.
  void ReserverMidi(JourEvaluation& j) const;
  // For each teacher, class and part of class of the course in the weeks:
  // its picture without the course, the course's mask for it, then
  // action(the weeks of its links among them).
  template <class Action>
  void PourChaqueRessource(std::uint32_t cours, TSemaines semaines, Action&& action);
  void Ajouter(TValeursPlaces& valeurs, std::uint32_t cours, TSemaines semaines,
               const TMasqueCours* masque, bool unePlace, std::int32_t placeEvaluee,
               TSemaines semainesPlace);

  const TModelePlacement* Modele_;
  const TParametresEvaluation* Parametres_;
  TGeometrie Geometrie_;
  TSemaines Semaines_;
  std::uint8_t Genre_ = 0;
  std::uint32_t Numero_ = 0;
  // Weeks 0..52 by days of the grid (week 0 unused).
  std::vector<JourEvaluation> Jours_;
  // The weeks covered stand for empty days until the first write: the
  // picture is most often taken back whole right after it is prepared.
  bool AVider_ = false;
  void Vider();
  // The image last taken back whole, read in place until the picture is
  // first written: most pictures taken back are only read, and copying
  // them was most of taking them back. Its days are those of the weeks
  // covered, in order, and it is not changed while the picture reads it.
  const JourEvaluation* Vue_ = nullptr;
  // The image as it was taken back, to check that it did not move (kept
  // only with the invariants).
  std::vector<JourEvaluation> VueAttendue_;
  void VerifierVue() const;
  // The days the picture stands for, written into it: an empty picture, or
  // the image it reads in place. Before every write.
  void AvantEcriture() {
    if (AVider_) Vider();
    else if (Vue_ != nullptr) CopierVue();
  }
  void CopierVue();
  // By week (0 to 52), how many weeks covered come before it; and the days
  // of the weeks covered, as many as an image of them holds.
  std::array<std::uint8_t, 53> RangsSemaines_{};
  std::size_t JoursCouverts_ = 0;
  // Where the days of a week covered start, in the picture or an image.
  std::size_t DebutSemaine(int semaine) const {
    ZEM_ASSERT_MSG(Hebdo::Contient(Semaines_, semaine), "only the weeks covered have days");
    return std::size_t{RangsSemaines_[static_cast<std::size_t>(semaine)]} *
           static_cast<std::size_t>(Geometrie_.NombreJours);
  }
  // The days of a week covered, in a row.
  const JourEvaluation* LigneSemaine(int semaine) const {
    return (Vue_ != nullptr ? Vue_ : Jours_.data()) + DebutSemaine(semaine);
  }
  // The counts of a day of a week covered, nullptr for another.
  const std::uint16_t* ComptesDuJour(std::span<const std::uint16_t> comptes, int semaine,
                                     int jour) const;
  // The day without the course: its key and its counters.
  struct TCle {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    std::uint32_t Cours = 0;
    int Jour = -1;
    int Semaine = -1;
    friend constexpr bool operator==(const TCle&, const TCle&) = default;
  };
  TCle Cle_;
  BilanJour BilanSansCours_;
  std::uint64_t CalculsSansCours_ = 0;
  std::unique_ptr<TMasqueCours> Masque_;

  BilanJour CalculerJour(const TEnsemble256& O, const TEnsemble256& P, int jour,
                         const TEnsemble256& V, const TEnsemble256& U) const;
  // The settings a day's counters are worked out from, besides its sets.
  // Words of 32 bits without padding (the flags 0 or 1), compared as their
  // bytes: every day prepared compares them with its kept ones.
  struct TCleJour {
    std::int32_t Jour = -1;
    std::int32_t DebutMidi = 0;
    std::int32_t FinMidi = 0;
    std::int32_t Service = 0;
    std::int32_t Midi = 0;
    std::uint32_t DemiJourneeMaximale = 0;
    std::int32_t PlacesParJour = 0;
    std::int32_t PlacesParHeure = 0;
    // Read by a start's half-hour gap.
    std::int32_t HeuresPleines = 0;
    std::int32_t DebutDemiPension = 0;
    std::int32_t FinDemiPension = 0;
    friend bool operator==(const TCleJour& a, const TCleJour& b) {
      static_assert(std::has_unique_object_representations_v<TCleJour>);
      return std::memcmp(&a, &b, sizeof(TCleJour)) == 0;
    }
  };
  // Everything a start's value reads besides its day: the weights of the
  // resource and the counters its kind weighs, the course's duration and
  // the bounds of one resource.
  struct TClePoids {
    std::array<std::int32_t, 11> Poids{};
    bool Professeur = false;
    bool Classe = false;
    std::int32_t Duree = 0;
    std::int32_t Minimum = 0;
    std::int32_t Maximum = 0;
    friend constexpr bool operator==(const TClePoids&, const TClePoids&) = default;
  };
  // The values of the starts of one day of a resource for a course (days of
  // 16 places at most), by everything they are worked out from: the words
  // of the day's sets (its hard unavailabilities apart too), the course's
  // places as offsets from its start, the day's settings and the weights by
  // their numbers (0: the entry holds nothing), and the starts worked out.
  // A course re-evaluated meets most days of its resources as it left them.
  static constexpr std::int32_t PlacesJourValeurs = 16;
  struct alignas(64) TJourValeurs {
    std::uint64_t Occupees = 0;
    std::uint64_t Appariees = 0;
    std::uint64_t Voeux = 0;
    std::uint64_t Indisponibles = 0;
    std::uint64_t IndisponiblesDures = 0;
    std::uint64_t Motif = 0;
    std::uint32_t Reglages = 0;
    std::uint32_t Poids = 0;
    std::uint32_t Calculees = 0;
    std::array<std::int32_t, PlacesJourValeurs> Valeurs{};
  };
  // Sized for the days a school of 900 courses weighs again: with 512 of
  // them, a sixth of the days its evaluations prepared found their entry
  // holding another day's, twice as many as with 4,096.
  static constexpr std::size_t TailleJoursValeurs = 4096;
  // A day worked out, kept for days whose places all lie in the first word
  // of the sets (a day of 64 places at most): the word of each set, its
  // settings by their number among those met (0: the entry holds nothing)
  // and the counters the day can have. One line of the memory's cache: the
  // table is read at every start weighed, and its misses were most of the
  // weighing's time.
  struct alignas(64) TJourMemorise {
    std::uint64_t Occupees = 0;
    std::uint64_t Appariees = 0;
    std::uint64_t Voeux = 0;
    std::uint64_t Indisponibles = 0;
    std::uint32_t Reglages = 0;
    std::array<std::int32_t, 7> C{};
  };
  // Sized for the days the pictures of a large school's evaluations meet
  // again: with 256 of them, a school of 900 courses worked more than twice
  // as many days out anew.
  static constexpr std::size_t TailleJoursMemorises = 1024;
  static std::size_t CaseJour(std::uint64_t hache, std::uint64_t occupees) {
    const std::uint64_t h = (hache ^ occupees) * 0x100000001B3ull;
    return static_cast<std::size_t>((h ^ (h >> 29)) & (TailleJoursMemorises - 1));
  }
  // Keys met, numbered from Premier onwards, found again by their hash; a
  // number is never given twice, so that what was kept under a key
  // forgotten is never taken for what another key gives.
  template <class Cle>
  struct TNumerotation {
    std::vector<Cle> Cles;
    // By hash: a key's place in Cles plus one (0: none).
    std::array<std::uint32_t, 256> Acces{};
    std::uint32_t Premier = 1;
    std::uint32_t Numero(const Cle& cle, std::uint64_t hache);
  };
  // The possible starts of the table of values weighed last, by week (1 to
  // 52) and day, for the weeks of Connues (days of 64 places at most). The
  // resources of one course are weighed one after another on the same table,
  // whose impossible places stay so while its Remise and Forme hold: a start
  // kept possible is read again, the others need not be; and while its
  // Interdictions holds too, none is.
  struct TPossibles {
    const TValeursPlaces* Valeurs = nullptr;
    std::uint64_t Remise = 0;
    std::uint64_t Forme = 0;
    std::int32_t PlacesParJour = 0;
    std::int32_t NombreJours = 0;
    TSemaines Connues = 0;
    // The table's Interdictions when every week of Connues held its
    // possible starts.
    std::uint64_t Interdictions = 0;
    std::array<std::uint64_t, 53 * JoursMaximum> Mots{};
    // By week, the days (bit d for day d) with a possible start.
    std::array<std::uint8_t, 53> Jours{};
  };
  // Everything PreparerPoids reads, for the weights JourEvalue_ holds: the
  // links of a resource weighed one after another mostly read the same.
  // Compared in the order of the fields: first those that differ most often
  // from one resource or course to the next.
  struct TEntreesPoids {
    std::int32_t Occupation = 0;
    std::int32_t Duree = 0;
    std::uint8_t Genre = 0;
    std::int32_t NombreHeures = 0;
    std::int32_t NombreJours = 0;
    std::int32_t Minimum = 0;
    std::int32_t Maximum = 0;
    std::array<std::int32_t, 11> Criteres{};
    // Two arrays of words compared at once, without a branch at each.
    template <std::size_t N>
    static bool MemesMots(const std::array<std::int32_t, N>& a,
                          const std::array<std::int32_t, N>& b) {
      std::uint32_t ecart = 0;
      for (std::size_t i = 0; i < N; ++i)
        ecart |= static_cast<std::uint32_t>(a[i]) ^ static_cast<std::uint32_t>(b[i]);
      return ecart == 0;
    }
    // Inline, the criteria as one run of words: every resource weighed
    // compares them, where the array's own comparison calls the library.
    friend bool operator==(const TEntreesPoids& a, const TEntreesPoids& b) {
      return a.Occupation == b.Occupation && a.Duree == b.Duree && a.Genre == b.Genre &&
             a.NombreHeures == b.NombreHeures && a.NombreJours == b.NombreJours &&
             a.Minimum == b.Minimum && a.Maximum == b.Maximum && MemesMots(a.Criteres, b.Criteres);
    }
  };
  // The weights PreparerPoids gives for its inputs, with their number in
  // the table that keeps them: the resources of one course, weighed each by
  // its own picture, mostly share them (every class of a course), and a
  // number is never given to another key.
  // The weights of the resource for a course, as its days read them: the
  // weight of each counter; the counters the kind of resource weighs
  // besides the first, those of weight 0 left out; whether every weight is
  // away from the bounds; the weights' number. One structure, copied whole
  // into and out of the table that keeps them.
  struct TPonderation {
    std::array<std::int32_t, 11> Poids{};
    std::array<std::int32_t, 7> Termes{};
    std::int32_t NombreTermes = 0;
    bool PoidsPetits = false;
    std::uint32_t NumeroPoids = 0;
  };
  struct TPoidsPrepares {
    TEntreesPoids Entrees;
    bool Pret = false;
    TPonderation Ponderation;
  };
  static constexpr std::size_t TaillePoidsPrepares = 16;
  struct TJoursMemorises {
    std::vector<TJourMemorise> Jours;
    TNumerotation<TCleJour> Reglages;
    // The days' values of the starts, and their weights.
    std::vector<TJourValeurs> Valeurs;
    TNumerotation<TClePoids> Poids;
    TPossibles Possibles;
    std::array<TPoidsPrepares, TaillePoidsPrepares> PoidsPrepares{};
  };
  // Shared with the pictures that took it (PartagerJoursMemorises).
  std::shared_ptr<TJoursMemorises> JoursMemorises_;
  // The day's settings, and their number in the shared table.
  // Inline: every day prepared asks for them.
  [[gnu::always_inline]] inline TCleJour ReglagesJour(int jour) const;
  std::uint32_t NumeroReglages(const TCleJour& reglages) const;
  // The last settings numbered for each day, with their number (0: none),
  // in the table shared now.
  struct TReglagesNumerotes {
    TCleJour Reglages;
    std::uint32_t Numero = 0;
  };
  std::array<TReglagesNumerotes, JoursMaximum> ReglagesNumerotes_{};
  // What the days' settings read besides the day (the grid's apart, which
  // a picture keeps from its creation), as ReglagesJour reads it. While it
  // holds, the settings kept for day d are the day's when bit d of
  // JoursRegles_ is set: every day prepared would build and compare them.
  struct TEntreesReglages {
    std::array<std::int32_t, 14> Bornes{};
    std::int32_t Midi = 0;
    std::int32_t DemiPension = 0;
    std::int32_t DebutService = 0;
    std::int32_t FinService = 0;
    std::int32_t HeuresPleines = 0;
    std::int32_t DebutDemiPension = 0;
    std::int32_t FinDemiPension = 0;
    std::uint32_t DemiJourneeMaximale = 0;
    // Compared as their words of 64 bits, inline: every resource weighed
    // compares them.
    friend bool operator==(const TEntreesReglages& a, const TEntreesReglages& b) {
      static_assert(std::has_unique_object_representations_v<TEntreesReglages> &&
                    sizeof(TEntreesReglages) % 8 == 0);
      std::uint64_t ecart = 0;
      for (std::size_t i = 0; i < sizeof(TEntreesReglages); i += 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, reinterpret_cast<const char*>(&a) + i, 8);
        std::memcpy(&y, reinterpret_cast<const char*>(&b) + i, 8);
        ecart |= x ^ y;
      }
      return ecart == 0;
    }
  };
  TEntreesReglages EntreesReglages_;
  std::uint8_t JoursRegles_ = 0;
  // Before days are prepared: the settings kept for the days are forgotten
  // when what they read moved since they were built.
  void ValiderReglages();
  // Whether the settings kept are to be checked by the first day that reads
  // them (ReglagesDuJour, ValeursJourCompletes): a resource weighed on its
  // places checks them only once one of its days has a possible start,
  // which many have none of.
  bool ReglagesAValider_ = false;
  // The last weights numbered, with their number (0: none), in the table
  // shared now: the courses of a resource weighed in a row mostly share
  // them, and a number is never given to another key.
  struct TPoidsNumerotes {
    TClePoids Poids;
    std::uint32_t Numero = 0;
  };
  TPoidsNumerotes PoidsNumerotes_{};
  TEntreesPoids EntreesPoids_{};
  bool PoidsPrets_ = false;
  // PreparerPoids into JourEvalue_, unless it holds the weights of the same
  // inputs already, or the table shared now keeps them. Inline: every
  // resource weighed asks, most often with the inputs it had; the others
  // go to PreparerPoidsNouveaux (the course's duration and the occupation
  // that weighs a free day given).
  [[gnu::always_inline]] inline void PreparerPoidsEvalues(std::uint32_t cours);
  [[gnu::noinline]] void PreparerPoidsNouveaux(std::uint32_t cours, std::int32_t occupation,
                                               std::int32_t duree);
  std::uint32_t NumeroPoids(const TClePoids& poids) const;
  // The counters of a day whose sets lie in their first words, looked up
  // from the hash of its settings' number and its other sets (HacheJour)
  // and its occupied places.
  static std::uint64_t HacheJour(std::uint32_t reglages, std::uint64_t appariees,
                                 std::uint64_t voeux, std::uint64_t indisponibles);
  BilanJour EvaluerJourMemorise(const TEnsemble256& O, const TEnsemble256& P,
                                const TEnsemble256& V, const TEnsemble256& U,
                                const TCleJour& reglages, std::uint32_t numero,
                                std::uint64_t hache) const;
  BilanJour EvaluerJour(const TEnsemble256& O, const TEnsemble256& P, const TEnsemble256& V,
                        const TEnsemble256& U, const TCleJour& reglages) const;

  // What every start of one day of one week shares: the day's picture, its
  // unavailable places, the paired week's places, its settings, the day
  // without the course and the weights of the resource; and the places of
  // the course's mask in the week, as offsets from its start, when they all
  // lie in one word (Decalages offsets, at most 64), with whether the day's
  // sets all lie in their first words.
  struct TJourEvalue {
    const JourEvaluation* Jour = nullptr;
    TEnsemble256 Indisponibles;
    TEnsemble256 Appariees;
    TCleJour Reglages;
    std::uint32_t NumeroReglages = 0;
    std::uint64_t Hache = 0;
    bool PremierMot = false;
    bool MotifCourt = false;
    std::int32_t Decalages = 0;
    std::uint64_t Motif = 0;
    BilanJour SansCours;
    TPonderation Ponderation;
    // The day's values kept, when it has its entry.
    TJourValeurs* Valeurs = nullptr;
    // The key of the day without the course, and whether SansCours holds it.
    TCle CleSansCours;
    bool SansCoursPret = false;
  };
  TJourEvalue JourEvalue_;
  // The weights of the resource for the course: the same for all its days.
  void PreparerPoids(std::uint32_t cours, TPonderation& d);
  // The course's places in the week from its mask, for every day of the
  // week, before the days are prepared.
  void PreparerMotif(const TMasqueCours* masque, int semaine, TJourEvalue& d) const;
  void PreparerJourEvalue(std::uint32_t cours, int semaine, int semaineAppariee, int jour,
                          TJourEvalue& d);
  // The settings kept for the day (nullptr for a day beyond the week's
  // seven), built again only when what they read moved.
  TReglagesNumerotes* ReglagesDuJour(int jour);
  // The entry of the day's values, emptied when it held another day's.
  void PreparerValeursJour(TJourEvalue& d);
  // Where the values of a day's starts are kept, from the words of its
  // sets, the course's places in the week and the weights' number; and
  // whether the entry holds that day's.
  static std::size_t CaseValeurs(std::uint64_t hache, std::uint32_t poids, std::uint64_t occupees,
                                 std::uint64_t dures, std::uint64_t motif) {
    std::uint64_t h = hache ^ (std::uint64_t{poids} << 40);
    for (const std::uint64_t mot : {occupees, dures, motif}) h = (h ^ mot) * 0x100000001B3ull;
    return static_cast<std::size_t>((h ^ (h >> 31)) & (TailleJoursValeurs - 1));
  }
  static bool MemeJourValeurs(const TJourValeurs& v, std::uint32_t reglages, std::uint32_t poids,
                              std::uint64_t occupees, std::uint64_t appariees,
                              std::uint64_t voeux, std::uint64_t indisponibles,
                              std::uint64_t dures, std::uint64_t motif) {
    return v.Reglages == reglages && v.Poids == poids && v.Occupees == occupees &&
           v.Appariees == appariees && v.Voeux == voeux && v.Indisponibles == indisponibles &&
           v.IndisponiblesDures == dures && v.Motif == motif;
  }
  // The entry of the day's values when it holds the day's and every start
  // among the possible ones, else nullptr, from the day's picture and the
  // paired week's (nullptr for none), the course's places in the week and
  // the weights already in JourEvalue_, and the day's settings once
  // numbered: a re-evaluated course meets most days of its resources as it
  // left them, and reads them without preparing the day. Nothing written.
  // Inline: every day with a possible start asks for it.
  [[gnu::always_inline]] inline TJourValeurs* ValeursJourCompletes(
      const JourEvaluation& j, const JourEvaluation* apparie, int jour,
      std::uint64_t possibles);
  // The day without the course, once the day is prepared.
  void PreparerSansCours(TJourEvalue& d);
  std::int32_t EvaluerDansJour(const TJourEvalue& d, std::uint32_t cours, int semaine,
                               const TMasqueCours* masque, int q) const;
};

}  // namespace zem

#pragma once
// Half-day cumuls: the rules that add up an amount per morning, afternoon
// and day for the current resource (level 3) and forbid the starts at which
// the evaluated course would push a total over its limit. The engine of
// them all is TContrainteCumulDemiJournee; the maximum hours of a teacher or
// a class count places, each week alone or the two weeks of a fortnight
// together.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "solver/placement/Ensemble256.h"
#include "solver/placement/ValeurPlace.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

class TCumulParPlace;

// Weeks by course number, all emptied at once by a new generation: an entry
// whose generation is not the current one holds none.
class TSemainesParCours {
 public:
  void Vider();
  // The course's entry, the table grown to hold taille courses at least.
  // Asked for every linked course of every evaluation, so inline; the
  // table grows seldom.
  TSemaines& Entree(std::uint32_t cours, std::size_t taille) {
    if (cours >= Semaines_.size()) Agrandir(cours, taille);
    if (Generations_[cours] != Generation_) {
      Generations_[cours] = Generation_;
      Semaines_[cours] = 0;
    }
    return Semaines_[cours];
  }
  TSemaines Lire(std::uint32_t cours) const {
    return cours < Semaines_.size() && Generations_[cours] == Generation_ ? Semaines_[cours] : 0;
  }

 private:
  void Agrandir(std::uint32_t cours, std::size_t taille);

  std::vector<TSemaines> Semaines_;
  std::vector<std::uint32_t> Generations_;
  std::uint32_t Generation_ = 0;
};

class TContrainteCumulDemiJournee : public TContrainteIndirecteCours {
 public:
  // Variant 0 counts each week alone, variant 1 the two weeks of a
  // fortnight together.
  TContrainteCumulDemiJournee(TRaisons raisons, TContrainte* parent, std::uint8_t typeViolation,
                              std::uint8_t variante);
  ~TContrainteCumulDemiJournee() override;
  std::uint8_t Variante() const { return Variante_; }
  // The tables of counters: morning, afternoon, morning or afternoon, day.
  enum : int { TableMatin, TableApresMidi, TableMatinOuSoir, TableJournee };
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  // A rule that counts only the courses holding the current resource
  // itself reads them from the resource's own links when that gives the
  // walk's sums (no linked course's weeks to keep out of a day, the
  // evaluated course's parent placed): the walk over every
  // linked course of the resource and of the groups holding it costs far
  // more.
  void AppliquerAuxCoursLies(std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                             TSemaines semaines) override;

 protected:
  // Whether the rule's Appliquer counts the linked course in the weeks it
  // holds the current resource itself (SemainesTenues, then
  // AjouterCoursLie after PreparerCoursLie), and nothing else.
  virtual bool CompteCoursTenus() const { return false; }
  // What the rule reads of CoursLie before adding it.
  virtual void PreparerCoursLie() {}
  // The limits the preparation gives Initialiser set by DefinirLimites
  // before it, for a rule that counts the courses holding the resource:
  // false, and nothing set, for a rule that knows them only as it prepares.
  virtual bool DefinirLimitesAvantPreparation() { return false; }
  // The counters from the limits (0: none) for the weeks, the evaluated
  // course's parts at each start taken off.
  void Initialiser(std::int32_t limiteMatin, std::int32_t limiteApresMidi, bool tolerance,
                   TSemaines semaines, std::int32_t limiteJour);
  // The limits alone, as Initialiser sets them from the same arguments: the
  // linked courses read them as they are added, before the counters that a
  // rule may set only at its conclusion.
  void DefinirLimites(std::int32_t limiteMatin, std::int32_t limiteApresMidi, bool tolerance,
                      std::int32_t limiteJour);
  // The table of counters t (morning, afternoon, morning or afternoon,
  // day) of those the rule takes; nullptr for one not taken.
  TValeursIntermediaires* Table(int t) const {
    const int i = Emplacements_[static_cast<std::size_t>(t & 3)];
    return i >= 0 ? ValeurIntermediaire(i) : nullptr;
  }
  // Before the tables are taken: those of the limits set only, the
  // morning or afternoon's with both half-days' (all four by default).
  void DefinirTables(bool matin, bool apresMidi, bool jour);
  // Whether a linked course was added to a cumul since the preparation.
  bool CumulsEcrits() const { return CumulsEcrits_ != 0 || PartiesVides_ || CellulesSommees_ != 0; }
  // The linked course's parts added to the cumuls of its day, for the weeks
  // it has not yet been counted in: a course the walk meets through several
  // links (its class's and that of a group holding the class) is counted
  // once.
  void AjouterCoursLie(TSemaines semaines);
  // The starts at which a total passes its limit forbidden, with the
  // reasons of the morning or afternoon, afternoon, morning and day.
  void MarquerDepassements(TValeursPlaces& valeurs, TSemaines semaines, int raisonMatinOuSoir,
                           int raisonApresMidi, int raisonMatin, int raisonJour);
  // A daily limit alone whose counters are set only at the conclusion, the
  // linked courses added to the cumuls place by place: Initialiser for the
  // weeks of the preparation, then MarquerDepassements. Where nobody reads
  // the counters afterwards they are kept by day, never written, and each
  // day is counted from its cumul's amount.
  // A rule that concludes so says it at its preparation (after the
  // engine's): until the conclusion, the day's parts that a link's day
  // table leaves whole are then summed by day rather than written at each
  // place of the day's cumul, which takes them only if it is read place by
  // place.
  void SommerJourneesJusquALaConclusion() { SommerJournees_ = true; }
  void InitialiserEtMarquerJournees(TValeursPlaces& valeurs, TSemaines semaines,
                                    TSemaines semainesInitiales, std::int32_t limiteJour,
                                    int raisonMatinOuSoir, int raisonApresMidi, int raisonMatin,
                                    int raisonJour);
  // The identifiers the forbidden starts are noted with (the diagnostics
  // keep them as the cause of the reason): none here.
  virtual TIdentifiantsSource SourceDepassements() const { return {}; }
  // The amounts of a split of the evaluated course in a week, and of the
  // linked course on a day of a week; the places themselves here.
  virtual TRepartitionDemiJournees ContributionCours(const TRepartitionDemiJournees& r,
                                                     int /*semaine*/) const {
    return r;
  }
  virtual TRepartitionDemiJournees ContributionCoursLie(const TRepartitionDemiJournees& r,
                                                        int /*semaine*/, int /*jour*/) {
    return r;
  }
  // Whether ContributionCours gives the split itself, whatever the
  // resource: the values of the starts then depend on the course's places,
  // the half-day bounds and the limits only, and are kept from one
  // preparation to the next. Fixed by the kind of rule when it is made
  // (ContributionRepartie_), and read rather than asked of the kind: asked
  // several times at every application to the linked courses.
  bool ContributionEstRepartition() const { return ContributionRepartie_; }
  bool ContributionRepartie_ = false;
  // Whether ContributionCours is a function of the split alone, the same at
  // every preparation of the rule: the values of the starts are then kept
  // as above.
  virtual bool ContributionSelonRepartition() const { return ContributionEstRepartition(); }
  // Whether ContributionCours weighs the course exactly one presence, in
  // the day's count, at every start of every week it holds places in.
  virtual bool UnePresenceParDebut() const { return false; }
  std::int32_t LimiteMatin() const { return LimiteMatin_; }
  std::int32_t LimiteApresMidi() const { return LimiteApresMidi_; }
  std::int32_t LimiteJour() const { return LimiteJour_; }
  // The weeks of the set in which the course (or, for a parent, one of its
  // children) is linked to the current resource itself, whichever of its
  // links the walk met it by.
  TSemaines SemainesTenues(std::uint32_t cours, TSemaines semaines);
  // The weeks of the evaluation, given at the preparation.
  TSemaines SemainesEvaluees() const { return SemainesEvaluees_; }

 private:
  enum { CumulMatin, CumulApresMidi, CumulEntre, CumulMidiMatin, CumulMidiApresMidi, CumulJournee };
  // The evaluated course's offsets in a week: its first and last, and
  // those it occupies (none in the week: Vide).
  struct TCoursDansSemaine {
    bool Vide = false;
    std::int32_t Premier = 0;
    std::int32_t Dernier = 0;
    TEnsemble256 Occupes;
  };
  TCoursDansSemaine CoursDansSemaine(int semaine) const;
  // The split of the course at a start of a day that holds none (a day
  // without half-board).
  TRepartitionDemiJournees RepartirCours(const TypeInfoDJ& info, std::int32_t decalage,
                                         const TCoursDansSemaine& cours) const;
  TRepartitionDemiJournees RepartirCoursLie(const TypeInfoDJ& info, std::int32_t decalage,
                                            std::int32_t duree) const;
  std::int32_t Cumul(int k, int semaine, int place) const;
  bool PasseeSous(std::span<const TSemaines> table, int decalage, int semaine) const;
  int SemaineAppariee(int semaine) const;
  // The courses holding the resource, read from its own links: the weeks
  // each would be counted in by the walk, added by day (SommesJours_).
  void CompterCoursTenus(TSemaines semaines);
  // Then to the counters, but where they are kept by day.
  void CumulerCoursTenus();
  // Whether, the limits set, the preparation would count a daily maximum
  // alone by day from sums that may tell it refuses nothing: for a rule
  // whose parts are the course's places, a course that is no parent and
  // values that mark the plain way.
  bool JourneesSeulesParJour(const TValeursPlaces& valeurs) const;
  // Whether no evaluated day of the sums so counted, for those weeks, can
  // refuse a start, its sum under the least value its starts may take (the
  // limit less the course's length plus 1, or 1; for two weeks of a
  // fortnight, the sum of theirs less 1), the table the counters would be
  // prepared in holding the weeks of index.
  bool AucunJourNeRefuse(const TIndexSemaines& index, TSemaines semaines) const;
  // The evaluated days of the nombreJours (64 at most), as EstJourEvalue
  // tells them: every day, or the evaluated day alone at one place (none
  // out of the grid). They follow one another, from Debut up to Fin (none
  // when Debut is not below Fin): a week's sums of them are read in a row,
  // with no look for the next day.
  struct TPlageJours {
    std::size_t Debut = 0;
    std::size_t Fin = 0;
  };
  TPlageJours PlageJoursEvalues(int nombreJours) const;
  // The same as bits.
  std::uint64_t BitsJoursEvalues(int nombreJours) const;
  // Whether so, the table the preparation would take first lent and given
  // back as the preparation would leave it. Told by the rule the sums were
  // taken from, for the same values and a daily limit no higher, it is not
  // asked again.
  bool SansRefus(TValeursPlaces& valeurs, TSemaines semaines);
  // A daily maximum alone counted by day without half-board gives every
  // start of a day of a week one value, the limit less the course's part of
  // the day there plus 1 (1 where it holds none; two weeks of a fortnight
  // counted together share the sum of theirs less 1): the starts a day
  // refuses follow from its sum and that value alone, as the marking by day
  // finds them once the counters are prepared. Whether so (values that mark
  // the plain way, every evaluated day's sum 0 or more in a week the values
  // hold, no more days than a word holds bits, each paired week the pair of
  // its pair), the days that refuse and their refused places then in
  // MarquesDesSommes_.
  bool PrevoirMarquesDesSommes(const TValeursPlaces& valeurs, TSemaines semaines);
  // By evaluated week then day, as the marking by day's cells: those that
  // refuse some start, and the places of their day refused. The same cells
  // by day then evaluated week (day times the evaluated weeks plus the
  // week's rank), in the order they are marked, and the week of each rank
  // with its rank in the values marked.
  struct TMarquesDesSommes {
    std::uint64_t Cellules = 0;
    std::array<std::uint64_t, 64> Refusees{};
    std::uint64_t Ordre = 0;
    std::array<int, 64> Semaines{};
    std::array<int, 64> RangsValeurs{};
  };
  TMarquesDesSommes MarquesDesSommes_;
  // By evaluated week, while the marks of two weeks of a fortnight are
  // foreseen, the course's part of a day there.
  std::array<std::int32_t, 64> PartiesDesPaires_{};
  // Each day of MarquesDesSommes_ given to marquer(week, its rank in the
  // values marked, first place of the day, places refused) in the marking by
  // day's order: day after day, then week after week.
  template <class Marquer>
  void ParcourirMarquesDesSommes(Marquer&& marquer) const;
  // The reason a daily maximum's refusals are marked with, for a rule that
  // sets its limits before its preparation.
  virtual int RaisonJourDepassements() const { return 0; }
  // The days so foreseen marked as the preparation and the marking by day
  // would mark them, the table the preparation would take lent and given
  // back as it would leave it; false, and nothing done, where that table's
  // counters are read again (the preparation then counts them itself).
  bool MarquerDesSommes(TValeursPlaces& valeurs);
#ifdef ZEM_ASSERTIONS
  // One day marked by the marking by day: its week, its first place (-1 for
  // a day counted place by place) and the places refused, with the reason.
  struct TMarqueJour {
    int Semaine = 0;
    int Premiere = 0;
    std::uint64_t Refusees = 0;
    int Raison = 0;
    friend bool operator==(const TMarqueJour&, const TMarqueJour&) = default;
  };
  // In the program's assertions the preparation runs all the same where
  // the days were marked from the sums: the marks made, and those the
  // marking by day then tells it would make (without making them again),
  // which are the same.
  bool MarquesSuivies_ = false;
  bool MarquesParJourFaites_ = false;
  std::vector<TMarqueJour> MarquesPrevues_;
  std::vector<TMarqueJour> MarquesFaites_;
#endif
  // What the rule the sums were taken from told of them (SansRefus): taken
  // with them, for this application only.
  bool SansRefusRepris_ = false;
  const TValeursPlaces* ValeursSansRefus_ = nullptr;
  std::int32_t LimiteSansRefus_ = 0;
  // Their sums by counter, evaluated week and day (SommesJours_).
  void SommerCoursTenus(TSemaines semaines);
  // Which of the courses holding the resource a walk of its links sums.
  enum class TCoursSommes { Autres, Tous, Evalue };
  // The sums of those courses (the others: all but the evaluated course
  // and its children; the evaluated: those alone).
  void SommerLiens(TSemaines semaines, TCoursSommes cours);
  // What a course holding the resource adds to the sums depends on, beyond
  // the model's structure: its weeks, place, length, state and week kind
  // (its state alone when it is not placed: it then adds nothing).
  struct TEtatCoursTenu {
    TSemaines Domaine = 0;
    std::int32_t Place = 0;
    std::int32_t Duree = 0;
    std::uint8_t Etat = 0;
    std::uint8_t Periode = 0;
    friend bool operator==(const TEtatCoursTenu&, const TEtatCoursTenu&) = default;
  };
  // The same with the weeks of its links to the resource, which decide the
  // weeks it counts in.
  struct TEtatSuivi {
    TEtatCoursTenu Etat;
    TSemaines Liens = 0;
    friend bool operator==(const TEtatSuivi&, const TEtatSuivi&) = default;
  };
  // The sums of every course holding a resource, kept from one evaluation
  // to the next with what they were counted from: the structure, the weeks
  // and days evaluated, the limits set, the half-day bounds of each day
  // evaluated, the pairs of weeks, and the resource's version, which holds
  // while the state above of each course that may add to them does. While
  // all of it is the same, so are the sums (each course adds its own part,
  // whatever the others); the evaluated course's part is then taken off
  // them.
  // Asked at every application of a daily maximum, so made of words alone,
  // with no padding, that compare at once (MemeCle): the evaluation at one
  // place and the limits set are bits of Drapeaux.
  struct TCleSommes {
    static constexpr std::uint64_t UnePlace = 1;
    static constexpr std::uint64_t Matin = 2;
    static constexpr std::uint64_t ApresMidi = 4;
    static constexpr std::uint64_t Jour = 8;
    std::uint64_t Structure = 0;
    TSemaines Semaines = 0;
    TSemaines SemainesIndex = 0;
    std::uint64_t Drapeaux = 0;
    std::int32_t JourEvalue = 0;
    std::int32_t NombreJours = 0;
    std::int32_t PlacesParJour = 0;
    std::int32_t PlacesParSemaine = 0;
    std::int32_t DebutDemiPension = 0;
    std::int32_t FinDemiPension = 0;
    friend bool operator==(const TCleSommes&, const TCleSommes&) = default;
  };
  static bool MemeCle(const TCleSommes& a, const TCleSommes& b);
  struct TSommesGardees {
    bool Connues = false;
    TCleSommes Cle;
    std::vector<std::int32_t> Bornes;
    // In the program's assertions, the courses that may add to the sums
    // (teaching courses that are not parents, by the resource's links),
    // found once for the structure, and their states when the sums were
    // counted, which the version stands for.
    std::vector<std::uint32_t> Cours;
    std::vector<TEtatCoursTenu> Etats;
    std::vector<std::int64_t> Sommes;
    std::uint64_t Version = 0;
    // The courses that may add to the sums, each once in the order of the
    // resource's links, for the structure Structure, with what each was
    // counted from and its version then. When the resource's version alone
    // has moved, the courses whose own version moved and whose state changed
    // are taken off the sums as they were and added as they stand, instead
    // of counting every course again: each adds its own part.
    bool Suivis = false;
    std::uint64_t Structure = 0;
    std::vector<std::uint32_t> Tenus;
    std::vector<TEtatSuivi> EtatsTenus;
    std::vector<std::uint64_t> VersionsTenus;
    // The links of each course followed to the resource, found once for the
    // structure: those of Tenus[k] from LiensTenus[DebutsLiensTenus[k]] up to
    // the next course's first.
    std::vector<std::uint32_t> LiensTenus;
    std::vector<std::uint32_t> DebutsLiensTenus;
    // The followed courses by number, each with its rank in Tenus: the
    // evaluated course's part is read from its state there.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> RangsTenus;
    // Whether one of them is a child (the evaluated course's children are
    // looked for only then).
    bool EnfantsSuivis = false;
  };
  // What a course adds to the sums depends on, as it stands, its links to
  // the resource given. Inline: read for every followed course whose
  // version moved, most of which stand as they were.
  [[gnu::always_inline]] inline TEtatSuivi EtatTenu(std::uint32_t cours,
                                                    std::span<const std::uint32_t> liens) const;
  // The links to the resource of the followed course k.
  static std::span<const std::uint32_t> LiensTenus(const TSommesGardees& gardees, std::size_t k) {
    return std::span<const std::uint32_t>{gardees.LiensTenus}.subspan(
        gardees.DebutsLiensTenus[k], gardees.DebutsLiensTenus[k + 1] - gardees.DebutsLiensTenus[k]);
  }
  // The sums brought to the courses as they stand, those that changed taken
  // off as they were and added again.
  void SuivreCoursTenus(TSommesGardees& gardees, TSemaines semaines);
  // The evaluated course's part (its children's for a parent) taken off
  // SommesJours_, as the kept sums hold it: its state there is its state
  // now, and its part is what the walk of its own links would count.
  void RetirerCoursEvalue(const TSommesGardees& gardees, TSemaines semaines);
  // The parts of a course in the given state added to SommesJours_ (signe
  // 1) or taken off them (-1), as the walk of its links adds them.
  void AjouterEtatTenu(std::uint32_t cours, const TEtatSuivi& etat, TSemaines semaines, int signe);
  // By genre, then resource number: those of a whole evaluation.
  std::array<std::vector<TSommesGardees>, 5> SommesGardees_;
  // By genre, then resource number times the days plus the day: those of an
  // evaluation at one place of that day.
  std::array<std::vector<TSommesGardees>, 5> SommesGardeesUnePlace_;
  std::vector<std::int32_t> Bornes_;
  std::vector<std::int64_t> SommesVerifiees_;
  std::vector<TEtatCoursTenu> EtatsVerifies_;
  // Whether two of the weeks are paired and counted together (then a
  // course of every week counts twice in each).
  // Asked at every preparation, where most rules count each week alone:
  // those answer without a call.
  bool PairesEvaluees(TSemaines semaines) const {
    return Variante_ == 1 && PairesEvalueesEnQuinzaine(semaines);
  }
  bool PairesEvalueesEnQuinzaine(TSemaines semaines) const;
  // Its answer for the weeks CompterCoursTenus last counted.
  bool PairesSommees_ = false;
  // The amount added at once to every place of the day in the week.
  void AjouterAuJour(int k, int semaine, int jour, std::int32_t montant,
                     std::span<const TSemaines> table);
  // The linked course's parts added to the sums of its day in the week,
  // while ParJour_.
  void AjouterAuxSommes(int semaine, int jour, const TRepartitionDemiJournees& b, int signe = 1);
  // AjouterCoursLie for the weeks not yet counted, CoursLie at that place,
  // of that length and week kind.
  void AjouterParties(TSemaines semaines, std::int32_t place, std::int32_t duree,
                      std::uint8_t periode, int signe);
  // The walk's own way, in the program's assertions: the same counters.
  void VerifierCoursTenus(std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                          TSemaines semaines);

  std::uint8_t Variante_;
  // Each table's rank among those taken (-1: not taken).
  std::array<int, 4> Emplacements_{0, 1, 2, 3};
  // The tables DefinirTables last took (bit 0 the morning's, 1 the
  // afternoon's, 2 the day's): all four at first, as above.
  int TablesDefinies_ = 7;
  std::int32_t LimiteMatin_ = 0;
  std::int32_t LimiteApresMidi_ = 0;
  std::int32_t LimiteJour_ = 0;
  // Whether the limits were set before the preparation of this application
  // (DefinirLimitesAvantPreparation), from the arguments Initialiser is then
  // given.
  bool LimitesDefinies_ = false;
  std::array<std::unique_ptr<TCumulParPlace>, 6> Cumuls_;
  // Bit k: something was added to cumul k since it was last emptied. Most
  // rules add to few of them, and each preparation empties only those.
  std::uint8_t CumulsEcrits_ = 0x3F;
  // Whether a linked course's empty part was handed to a cumul since the
  // preparation: it counts as added, but leaves the cumul empty. A rule
  // without a half-day limit hands five such parts with each course.
  bool PartiesVides_ = false;
  // The weeks each linked course was counted in since the preparation.
  TSemainesParCours Comptes_;
  TSemaines SemainesEvaluees_ = 0;
  // The split of every start of a day that holds none.
  std::vector<TRepartitionDemiJournees> RepartitionsJour_;
  // For each of the four tables (morning, afternoon, morning or afternoon,
  // day), its value at each start of a day.
  std::array<std::vector<std::int32_t>, 4> ValeursDebuts_;
  // What the values of the starts were worked out from, when nothing else
  // went into them: a course held by several classes prepares the rule
  // for each with the same places and, most often, the same limits.
  struct TCleDebuts {
    std::int32_t LimiteMatin = 0;
    std::int32_t LimiteApresMidi = 0;
    std::int32_t LimiteJour = 0;
    bool DeuxFois = false;
    bool Bloc = false;
    bool Vide = false;
    std::int32_t Premier = 0;
    std::int32_t Dernier = 0;
    TEnsemble256 Occupes;
    std::int32_t FinMatin = 0;
    std::int32_t DebutApresMidi = 0;
    std::int32_t Debuts = 0;
    std::int32_t DebutDemiPension = 0;
    std::int32_t FinDemiPension = 0;
    friend bool operator==(const TCleDebuts&, const TCleDebuts&) = default;
  };
  // Valid while ValeursDebuts_ hold the values of CleDebuts_.
  bool DebutsConnus_ = false;
  TCleDebuts CleDebuts_;
  // The values of the last few keys worked out, taken again when their key
  // comes back: the rule serves the teachers and the classes of a course in
  // turn, each with limits of its own.
  struct TDebutsGardes {
    bool Connus = false;
    TCleDebuts Cle;
    std::array<std::vector<std::int32_t>, 4> Valeurs;
    std::int32_t Minimum = INT32_MAX;
  };
  std::array<TDebutsGardes, 4> DebutsGardes_;
  std::size_t DebutsSuivants_ = 0;
  // The kept values that stand for ValeursDebuts_ since they came back (-1:
  // ValeursDebuts_ themselves): read there rather than copied. Their entry
  // is written again only when new values are worked out, into
  // ValeursDebuts_ first.
  int DebutsRepris_ = -1;
  const std::array<std::vector<std::int32_t>, 4>& ValeursDesDebuts() const {
    return DebutsRepris_ < 0 ? ValeursDebuts_
                             : DebutsGardes_[static_cast<std::size_t>(DebutsRepris_)].Valeurs;
  }
  // A daily maximum alone (no morning or afternoon limit) whose courses are
  // counted by day, in values whose counters nobody reads afterwards: its
  // counters are the same at every place of a day but for the evaluated
  // course's own part, so they are kept by day, never written place by
  // place. The values of the starts of each evaluated week and day are then
  // those of DebutsJournee_ from the offset DebutsDesJours_ gives (by
  // evaluated week then day; -1: 1 at every place), and the cumul of the
  // day is the day's sum.
  bool ParJourDemande_ = false;
  bool DecomptesParJour_ = false;
  std::vector<std::int32_t> DebutsJournee_;
  std::vector<std::int32_t> DebutsDesJours_;
  // By evaluated week then day, the least value of its starts (1 where they
  // stop before the day's end, or where it has none): a day whose sum is
  // under it refuses nothing.
  std::vector<std::int32_t> MinimumsDesJours_;
  std::size_t NombreDebuts_ = 0;
  // The cells whose values by day the last preparation counted by day left
  // as a course of one presence at every start under a limit of one finds
  // them (-1 and 1 at each, no values of starts, no key held); SIZE_MAX
  // after any other.
  std::size_t CellulesPresences_ = SIZE_MAX;
  // DebutsJournee_, DebutsDesJours_ and MinimumsDesJours_ of the evaluated
  // weeks and days, for a rule whose parts are the course's places; true
  // when the two weeks of each pair (paires: there are some) were given
  // their shared values too.
  bool DebuterJoursParLongueurs(TSemaines semaines, bool paires);
  // The same without half-board, where no day keeps a split of its own:
  // every day of a week takes the same values, shared with its pair's
  // (true) when the weeks pair two by two.
  bool JoursSansDemiPension(TSemaines semaines, bool paires, std::int32_t minimumFin);
  // By evaluated week, the course's part of a day there (-1: none).
  std::vector<std::int32_t> PartiesDesSemaines_;
  // Whether the values of the starts of each day are all the same (worked
  // out without half-board from the course's length).
  bool DebutsEgaux_ = false;
  // The course's part of a day of the week without half-board, at any
  // start (-1: it holds none there), two weeks of a fortnight counted
  // together taking a course of every week twice.
  std::int32_t PartieSansDemiPension(int w, TSemaines evaluees, bool hebdomadaire) const;
  // What the values by day of a rule whose parts are the course's places
  // (DebutsJournee_, DebutsDesJours_, MinimumsDesJours_) are worked out
  // from without half-board, packed in words that compare at once (the
  // first few evaluated weeks).
  struct TCleJours {
    static constexpr int SemainesGardees = 4;
    std::array<std::uint64_t, 6> Mots{};
    friend bool operator==(const TCleJours&, const TCleJours&) = default;
  };
  // The values by day and their key.
  struct TJoursGardes {
    bool Connus = false;
    TCleJours Cle;
    std::vector<std::int32_t> Debuts;
    std::vector<std::int32_t> DebutsDesJours;
    std::vector<std::int32_t> Minimums;
  };
  // The key of the values now held (their vectors are the members above).
  TJoursGardes JoursCourants_;
  // Those of the last few preparations, exchanged with the values held when
  // their key comes back.
  std::array<TJoursGardes, 4> JoursGardes_;
  std::size_t JoursSuivants_ = 0;
  // The key of this preparation, while it may be kept.
  bool JoursGardables_ = false;
  TCleJours CleJoursAttendue_;
  // Whether the values by day of the preparation's key are held, taken from
  // those kept if need be; the values held kept otherwise.
  bool ReprendreJours(TSemaines semaines, bool paires);
  // The values just worked out held with the preparation's key.
  void GarderJours();
#ifdef ZEM_INVARIANTS
  std::vector<std::int32_t> DebutsVerifies_;
  std::vector<std::int32_t> DebutsDesJoursVerifies_;
  std::vector<std::int32_t> MinimumsVerifies_;
#endif
  // The two weeks of each evaluated pair given, at each evaluated day, the
  // sums of their values of the starts less 1, as their counters shared.
  void PartagerDebutsDesJours(TSemaines semaines);
  void MarquerDepassementsJour(TValeursIntermediaires& journee, int semaine, int rang, int jour,
                               TIdentifiantsSource source, int raison);
  // A day counted by day (week rank, or -1 for a week not evaluated): its
  // cell among the cellules of a counter, the amount its sum adds and the
  // counters its starts begin at.
  struct TJourCompte {
    std::size_t Cellule = 0;
    std::size_t Cellules = 0;
    std::int32_t Montant = 0;
    std::span<const std::int32_t> Initiales;
  };
  TJourCompte JourCompte(int rang, int jour) const;
  // Every evaluated day of every week of the set counted by day, in that
  // order, each day that may refuse marked as MarquerDepassementsJour
  // marks it.
  void MarquerDepassementsParJour(TValeursIntermediaires& journee, TSemaines semaines,
                                  TIdentifiantsSource source, int raison);
#ifdef ZEM_INVARIANTS
  // The day's counters kept by day, and its sum, against the table and the
  // cumul written as well in this build.
  void VerifierJourParJour(const TValeursIntermediaires& journee, int semaine, int rang,
                           int jour) const;
#endif
  // Whether the day of the cell (evaluated week then day, of the cellules
  // of a counter) refuses nothing, its sum under its least counter, while
  // counted by day. The sums are never negative and the counters 32-bit:
  // the sum taken to the counters, saturated, compares the same.
  bool JourSansRefus(const TValeursIntermediaires& journee, int semaine, std::size_t cellule,
                     std::size_t cellules) const {
    const std::int64_t somme =
        SommesJours_[static_cast<std::size_t>(CumulJournee) * cellules + cellule];
    return journee.Index().Rang(semaine) >= 0 && somme >= 0 && MinimumsDesJours_[cellule] > somme;
  }
  // A daily limit alone, its counters in the day table: each day of each
  // week counted by the cumul, except those that cannot refuse.
  void MarquerDepassementsJournees(TValeursIntermediaires& journee, TSemaines semaines,
                                   TIdentifiantsSource source, int raison);
  // The same with the counters kept by day: a day's cumul holds one amount
  // at every place but where a link's day table kept weeks out of some,
  // and only such a day has its counters written (from LigneJour_) and
  // counted place by place.
  void MarquerJourneesParJour(TValeursIntermediaires& journee, TSemaines semaines,
                              TIdentifiantsSource source, int raison);
  std::vector<std::int32_t> LigneJour_;
  // While SommerJournees_: by evaluated week then day (rank times days plus
  // day, the first 256), the sum of the day's parts added to every place
  // of the day, not yet in the day's cumul; every cell from CellulesSommees_
  // on holds 0. The parts are never negative: summed, then saturated, they
  // give what the cumul's saturating sums would.
  bool SommerJournees_ = false;
  std::size_t CellulesSommees_ = 0;
  std::array<std::int64_t, 256> SommesJournees_{};
  // The day's amount of a cell at a place of the cumul, its sum with it.
  std::int32_t MontantJournee(std::int32_t cumul, std::size_t cellule) const {
    if (cellule >= SommesJournees_.size()) return cumul;
    return ValeurPlace::Ajouter(cumul, static_cast<std::int32_t>(std::min<std::int64_t>(
                                           SommesJournees_[cellule], ValeurPlace::PlusGrande)));
  }
  // A part added to every place of the day, to its cell's sum (to the
  // cumul past the first 256 cells).
  void SommerJournee(int semaine, int jour, std::int32_t montant);
  // The sums of the days given over to the day's cumul (of the cell alone,
  // or of every one: -1), which then holds them.
  void VerserSommesJournees(int cellule);
  // Whether the values being marked keep the limits they meet, and so read
  // the extent of the violation given before each count (set as the marking
  // starts). Nothing else reads it, and a new application starts it afresh:
  // without a reader it is not given.
  bool PorteeLue_ = true;
  void DonnerPortee(std::int32_t premiere, std::int32_t derniere, std::int32_t finFenetre,
                    std::int32_t debutFenetre, std::uint8_t plage) {
    if (PorteeLue_) DefinirPorteeViolation(premiere, derniere, finFenetre, debutFenetre, plage);
  }
  // By evaluated week then day (rank times days plus day, the first 256):
  // those whose cumul has been added to since the preparation. Most days of
  // a subject pair's class hold no course of the other subject, and their
  // count changes nothing.
  TEnsemble256 JourneesCumulees_;
  void NoterJourneeCumulee(int rang, int jour) {
    Ensemble256::Inclure(JourneesCumulees_, rang * ContexteCours().Geometrie.NombreJours + jour);
  }
  // The weeks whose counters of the day table the preparation wrote all at
  // 1 or more (none where the two weeks of a fortnight share their
  // counters, which moves them after it).
  TSemaines SemainesSures_ = 0;
  // The least of the day table's values of the starts (ValeursDebuts_),
  // kept with them; INT32_MAX when there are none.
  std::int32_t MinimumDebutsJournee_ = INT32_MAX;
  // The weeks of each course's links to the current resource itself (a
  // child's given to its parent too): read from the resource's links at the
  // first question after the preparation.
  TSemainesParCours Tenues_;
  bool TenuesLues_ = false;
  // By counter, evaluated week and day, while ParJour_: the amounts are
  // never negative, so their sum taken to the counters at the end saturates
  // as adding them one by one does.
  bool ParJour_ = false;
  std::vector<std::int64_t> SommesJours_;
  // SommesJours_ holds 0 outside these cells: the kept sums hold 0 at every
  // counter no limit is set for, and only the others are copied over sums
  // known to hold 0 there.
  std::pair<std::size_t, std::size_t> PlageSommes_{0, SIZE_MAX};
  // The counters read from the resource's links, while the walk's are
  // checked against them.
  std::vector<std::int32_t> Verification_;
  // The sums taken from the rule before, while they are checked against a
  // count of the rule's own.
  std::vector<std::int64_t> SommesReprises_;
  // The shared counters of a day's starts, while the two weeks of a
  // fortnight take them.
  std::vector<std::int32_t> SommesPartagees_;
};

class TContrainteMaxHeureRessource : public TContrainteCumulDemiJournee {
 public:
  TContrainteMaxHeureRessource(TRaisons raisons, TContrainte* parent, std::uint8_t typeViolation,
                               std::uint8_t variante)
      : TContrainteCumulDemiJournee(raisons, parent, typeViolation, variante) {
    ContributionRepartie_ = true;
  }
  // A teacher of one occurrence or a class with a limit.
  bool EstActive(TSemaines semaines) const override;
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

 protected:
  bool CompteCoursTenus() const override { return true; }
  bool DefinirLimitesAvantPreparation() override;
  int RaisonJourDepassements() const override;

 private:
  // Whether half an hour is granted over each limit.
  bool Tolerance() const;
  // The resource's limits as EstActive found them set: the walks apply a
  // rule right after asking it, for the same resource, and the preparation
  // reads them there rather than looking them up again.
  mutable const TLimitesHoraires* LimitesLues_ = nullptr;
};

}  // namespace zem

namespace zem {

// The pedagogical weights of a class: its courses weigh their subject's
// weight for the class at each place they hold, within the base's limits of
// a morning, an afternoon and a day.
class TContraintePoidsPedagogiques : public TContrainteCumulDemiJournee {
 public:
  using TContrainteCumulDemiJournee::TContrainteCumulDemiJournee;
  // A class or a part of a class, and a limit.
  bool EstActive(TSemaines semaines) const override;
  void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TSemaines semaines) override;
  void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines semaines) override;

 protected:
  TRepartitionDemiJournees ContributionCours(const TRepartitionDemiJournees& r,
                                             int semaine) const override;
  TRepartitionDemiJournees ContributionCoursLie(const TRepartitionDemiJournees& r, int semaine,
                                                int jour) override;
  bool CompteCoursTenus() const override { return true; }
  void PreparerCoursLie() override { PoidsLie_ = PoidsCours(CoursLie); }

 private:
  // The weight of a course for the current resource (that of its link).
  std::int32_t PoidsCours(std::uint32_t cours) const;
  std::int32_t Poids(int semaine, std::int32_t decalage) const;

  // By evaluated week and offset of the course.
  std::vector<std::int32_t> Poids_;
  std::int32_t PoidsLie_ = 0;
};

}  // namespace zem

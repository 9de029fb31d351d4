#pragma once
// The values of the places of the course being evaluated: for every start
// place of the week grid and every evaluated week, one signed 32-bit value
// that the constraints of the course raise, lower, or mark impossible (the
// arithmetic of ValeurPlace.h), and that the evaluation reads to choose the
// course's place and weeks. Beside the values: the weeks in which each place
// is impossible (hard, or hard or relaxed; in the whole evaluation and in
// the current step, one application of one constraint), the reasons per
// place and week, the diagnostics hook, and the key that tells whether the
// values can be used again without a new evaluation.
//
// The counters of the indirect constraints (TValeursIntermediaires) and the
// per-day sums (TCumulParPlace) are values of the same shape, lent for one
// evaluation from pools that keep their memory for the whole run.
//
// How it is held: one contiguous array per table, place by place, each place
// holding one cell per week of the evaluation's index (TIndexSemaines), in
// week order; a week outside the index has no cell (it reads as 0, no
// operation writes it, and a counter counts nothing in it); the week tables,
// one word a place, know every week. The step's tables are cleared by
// raising a generation number, not by rewriting them. An evaluation
// allocates nothing: the tables are sized once per run.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/Assertion.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/ValeurPlace.h"
#include "solver/placement/WinContexteContraintes.h"
#include "solver/placement/WinMasqueCours.h"

namespace zem {

class TContexteContraintesCours;
class TCustomDiagnostics;
class TReserveVI;
class TValeursIntermediaires;
class TViolable;

// The two identifiers of the constraint instance that marks a place, which
// the diagnostics keep as its cause; 0 and 0 for none.
struct TIdentifiantsSource {
  std::int32_t Cause = 0;
  std::int32_t Detail = 0;
};
// What a counter is decreased by, with the identifiers of its constraint.
struct TDecompte {
  std::int32_t Montant = 0;
  TIdentifiantsSource Identifiants;
};

// A duration not given: the context's course duration is taken.
inline constexpr int SansDuree = -1;

class TValeursHebdoParPlace {
 public:
  // Every value 0.
  TValeursHebdoParPlace(int nombrePlaces, const TIndexSemaines& index);
  virtual ~TValeursHebdoParPlace() = default;
  TValeursHebdoParPlace(const TValeursHebdoParPlace&) = delete;
  TValeursHebdoParPlace& operator=(const TValeursHebdoParPlace&) = delete;

  int NombrePlaces() const { return NombrePlaces_; }
  const TIndexSemaines& Index() const { return Index_; }

  std::int32_t Valeur(int semaine, int place) const {
    const int k = Index_.Rang(semaine);
    return k >= 0 ? Ligne(place)[k] : 0;
  }
  // Valeur at the week of the cell (Index().Rang(semaine)), for a walk of
  // one week over many places.
  std::int32_t ValeurAuRang(int rang, int place) const {
    return rang >= 0 ? Ligne(place)[rang] : 0;
  }
  void AffecterSemaines(TSemaines semaines, int place, std::int32_t valeur);
  void Affecter(int semaine, int place, std::int32_t valeur) {
    const int k = Index_.Rang(semaine);
    if (k >= 0) Ligne(place)[k] = valeur;
    if (valeur != ValeurPlace::Impossible) NoterRemise();
  }
  // Changes as a value is written that may bring a place back from
  // impossible (any write but of the impossible marker, the table emptied,
  // sized or copied): a value of it no other table ever had. While it holds,
  // every place and week marked impossible stays so.
  std::uint64_t Remise() const { return Remise_; }
  // Changes with the place count, the weeks or the grid (when the table is
  // sized or takes another's shape): a value of it no other table ever had.
  // While it holds, the table keeps its shape.
  std::uint64_t Forme() const { return Forme_; }
  // AffecterSemaines at every place.
  void AffecterToutesPlaces(std::int32_t valeur, TSemaines semaines);
  void Vider();
  // The smallest value over the weeks of the set, in week order; an
  // impossible value is answered at once; 2147483647 for an empty set.
  std::int32_t Minimum(TSemaines semaines, int place) const {
    const std::int32_t* ligne = Ligne(place);
    const TSemaines index = Index_.Semaines();
    std::int32_t m = ValeurPlace::PlusGrande;
    if ((semaines & index) == index) {
      // Every evaluated week: the cells in a row.
      const int n = Index_.Nombre();
      for (int k = 0; k < n; ++k) {
        if (ValeurPlace::EstImpossible(ligne[k])) return ligne[k];
        if (ligne[k] < m) m = ligne[k];
      }
      return m;
    }
    for (TSemaines s = semaines & index; s != 0; s &= s - 1) {
      const std::int32_t v = ligne[Index_.Rang(std::countr_zero(s))];
      if (ValeurPlace::EstImpossible(v)) return v;
      if (v < m) m = v;
    }
    return m;
  }
  // The largest value, from -2147483648; 2147483647 is answered at once.
  std::int32_t Maximum(TSemaines semaines, int place) const;
  void Ajouter(int semaine, int place, std::int32_t montant) {
    const int k = Index_.Rang(semaine);
    if (k >= 0) {
      std::int32_t& v = Ligne(place)[k];
      v = ValeurPlace::Ajouter(v, montant);
    }
  }
  // Ajouter for each week of the set in week order; nothing for 0. Inline:
  // the rules add a value at each place of a week, one call a place.
  void AjouterSemaines(TSemaines semaines, int place, std::int32_t montant) {
    if (montant == 0 || semaines == 0) return;
    std::int32_t* ligne = Ligne(place);
    Index_.PourChaque(semaines,
                      [&](int, int k) { ligne[k] = ValeurPlace::Ajouter(ligne[k], montant); });
  }

 protected:
  // Other dimensions; the memory is kept when it is large enough.
  void Dimensionner(int nombrePlaces, const TIndexSemaines& index);
  void EcrireSemaines(TSemaines semaines, int place, std::int32_t valeur);
  std::int32_t* Ligne(int place) {
    ZEM_ASSERT(place >= 0 && place < NombrePlaces_);
    return Valeurs_.data() +
           static_cast<std::size_t>(place) * static_cast<std::size_t>(Index_.Nombre());
  }
  const std::int32_t* Ligne(int place) const {
    ZEM_ASSERT(place >= 0 && place < NombrePlaces_);
    return Valeurs_.data() +
           static_cast<std::size_t>(place) * static_cast<std::size_t>(Index_.Nombre());
  }

  int NombrePlaces_ = 0;
  TIndexSemaines Index_;
  std::vector<std::int32_t> Valeurs_;

  void NoterRemise();
  void NoterForme();

 private:
  std::uint64_t Remise_ = 0;
  std::uint64_t Forme_ = 0;
};

class TValeursHebdoParPlacePlus : public TValeursHebdoParPlace {
 public:
  TValeursHebdoParPlacePlus(const TGeometrie& geometrie, const TIndexSemaines& index);

  const TGeometrie& Geometrie() const { return Geometrie_; }

  // The first start of a course of that duration that covers the place,
  // within the place's day (the place itself for a duration of 0).
  int PremierDebut(int place, int duree) const {
    return PremierDebutDuJour(place, duree, Geometrie_.DebutJour(place));
  }
  // The last start covering the place that keeps the course within the day.
  int DernierDebut(int place, int duree) const {
    return DernierDebutDuJour(place, duree, Geometrie_.DebutJour(place));
  }
  // The weeks of the set in which a course starting at debut occupies, by
  // the mask, at least one place of [premiere, derniere]: the union of the
  // mask's weeks of the offsets that fall in the range. Without a mask,
  // every offset is occupied in every week.
  TSemaines SemainesMasqueCouvrantes(TSemaines semaines, int debut, int duree,
                                     const TMasqueCours* masque, int derniere, int premiere) const;
  // The same for every start of the day of premiere up to derniere: element
  // s - (first place of the day) of sortie (elements past derniere emptied).
  void SemainesCouvrantes(TSemaines semaines, int premiere, const TMasqueCours* masque, int duree,
                          int derniere, std::span<TSemaines> sortie) const;

  // Calls action(week, start) for every start covering [premiere, derniere]
  // in increasing order, except the starts whose element of the table (one
  // week set per place of the day; none when empty, or when IgnorerDomaine)
  // holds the week, and, with a mask, those that do not cover the range in
  // that week. True when any action answered true.
  template <class Action>
  bool ParcourirDebuts(int semaine, int premiere, Action&& action, std::span<const TSemaines> table,
                       const TMasqueCours* masque, int duree, int derniere) const {
    if (IgnorerDomaine) table = {};
    const int jour = Geometrie_.DebutJour(premiere);
    const int base = !table.empty() || masque != nullptr ? jour : 0;
    const TSemaines bit = Hebdo::Seule(semaine);
    bool resultat = false;
    const int fin = DernierDebutDuJour(derniere, duree, jour);
    for (int s = PremierDebutDuJour(premiere, duree, jour); s <= fin; ++s) {
      if ((Element(table, s - base) & bit) != 0) continue;
      if (masque != nullptr &&
          SemainesMasqueCouvrantes(bit, s, duree, masque, derniere, premiere) == 0)
        continue;
      if (action(semaine, s)) resultat = true;
    }
    return resultat;
  }
  // The same over a week set: action(weeks, start) receives the weeks of the
  // set in which the start covers the range (by the mask), less the weeks of
  // its element of the table, and answers its own output set; the walk
  // answers their union.
  template <class Action>
  TSemaines ParcourirDebutsSemaines(TSemaines semaines, int premiere, Action&& action,
                                    std::span<const TSemaines> table, const TMasqueCours* masque,
                                    int duree, int derniere) const {
    if (semaines == 0) return 0;
    if (IgnorerDomaine) table = {};
    const int jour = Geometrie_.DebutJour(premiere);
    const int base = !table.empty() || masque != nullptr ? jour : 0;
    TSemaines sortie = 0;
    const int fin = DernierDebutDuJour(derniere, duree, jour);
    for (int s = PremierDebutDuJour(premiere, duree, jour); s <= fin; ++s) {
      TSemaines utilisables =
          masque != nullptr
              ? SemainesMasqueCouvrantes(semaines, s, duree, masque, derniere, premiere)
              : semaines;
      utilisables &= ~Element(table, s - base);
      if (utilisables != 0) sortie |= action(utilisables, s);
    }
    return sortie;
  }

  // The walks ignore the tables of weeks they are given.
  bool IgnorerDomaine = false;

 protected:
  // The same knowing the first place of the day (first and last places of a
  // range lie in one day).
  static int PremierDebutDuJour(int place, int duree, int debutJour) {
    if (duree == 0) return place;
    return place - duree + 1 > debutJour ? place - duree + 1 : debutJour;
  }
  int DernierDebutDuJour(int place, int duree, int debutJour) const {
    const int e = debutJour + Geometrie_.PlacesParJour;
    return place < e - duree ? place : e - duree;
  }
  static TSemaines Element(std::span<const TSemaines> table, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)]
                                                                : 0;
  }

  TGeometrie Geometrie_;
};

class TValeursPlaces : public TValeursHebdoParPlacePlus {
 public:
  // The intermediate values lent by this table come from the pool.
  TValeursPlaces(const TGeometrie& geometrie, const TIndexSemaines& index, TReserveVI& reserve);
  // A table of the same grid, weeks and pool as another.
  static std::unique_ptr<TValeursPlaces> CreerDepuis(const TValeursPlaces& autre);

  // Every value 0, nothing impossible, no reason; then, for the context's
  // course, the starts from which it would pass the end of its day marked
  // impossible in the weeks with reason 53. The context (its course, its
  // duration, its restriction and relaxed reasons) and the diagnostics are
  // borrowed; the diagnostics (and those of the weeks a relaxation lifts, kept
  // apart) are prepared for the context.
  virtual void Initialiser(TContexteContraintesCours* contexte, TCustomDiagnostics* diagnostics,
                           bool permettre, TSemaines semaines,
                           TCustomDiagnostics* diagnosticsAssouplis = nullptr);
  // The place impossible in the week, for the reason (55 or less kept in the
  // reason set) and the source's identifiers; true.
  virtual bool MarquerPlaceImpossible(int semaine, int place, TIdentifiantsSource source,
                                      bool parRessource, int raison);
  // The same for a week set; answers the weeks marked.
  virtual TSemaines MarquerSemainesImpossibles(TSemaines semaines, int place,
                                               TIdentifiantsSource source, bool parRessource,
                                               int raison);
  // The values, the two tables of the evaluation and the key of another
  // table; the step is new; reasons, diagnostics and context are not taken.
  virtual void Copier(const TValeursPlaces& autre);
  // Everything an evaluation leaves in a plain table for its readers:
  // Copier's, with the reasons, the steps, the context and diagnostics and
  // the domain's settings, so that the table reads as the other did.
  void CopierTout(const TValeursPlaces& autre);
  // The same values, impossible weeks and reasons as another's.
  bool MemesValeurs(const TValeursPlaces& autre) const;
  // An intermediate value lent from the pool (a new one when none is free).
  virtual TValeursIntermediaires* ValeursIntermediaires();
  // Frees every intermediate value of the pool (none may be lent).
  virtual void ViderReserve();
  // The soft limit of the rule being applied; only a relaxed evaluation
  // keeps it.
  virtual void DefinirViolable(TViolable* violable) { static_cast<void>(violable); }
  // Whether the soft limit being applied is kept as a potential violation
  // where it is met (a relaxed evaluation only).
  virtual bool RetientViolations() const { return false; }
  // A derived class marks impossible places its own way.
  virtual bool MarqueSesPlaces() const { return false; }
  // The limit being applied noted at the place for the weeks, though the
  // course there does not pass it itself (it is passed already); nothing
  // unless the limits met are kept.
  virtual void NoterViolationPotentielle(TSemaines semaines, int place) {
    static_cast<void>(semaines);
    static_cast<void>(place);
  }
  // Gives an intermediate value back to the pool (its counters kept).
  // Inline: every rule gives its values back at every resource.
  inline void RendreValeursIntermediaires(TValeursIntermediaires*& valeurs);

  // At the place, for every week of the set: the other table's minimum over
  // the set, and its impossible weeks of the set.
  void ReprendrePlace(const TValeursPlaces& autre, TSemaines semaines, int place);

  // Marks, unless the reason is 0 (then false): starting a new step when
  // asked (and then noting the diagnostics of the step).
  bool Interdire(int semaine, int place, TIdentifiantsSource source, bool reinitialiser,
                 bool parRessource, int raison);
  void InterdireSemaines(TSemaines semaines, int place, TIdentifiantsSource source,
                         bool reinitialiser, bool parRessource, int raison);
  // Marks every start covering [premiere, derniere] (ParcourirDebuts).
  bool InterdireCouvrant(int semaine, int premiere, TIdentifiantsSource source, bool reinitialiser,
                         bool parRessource, int raison, std::span<const TSemaines> table,
                         const TMasqueCours* masque, int duree, int derniere);
  TSemaines InterdireCouvrantSemaines(TSemaines semaines, int premiere, TIdentifiantsSource source,
                                      bool reinitialiser, bool parRessource, int raison,
                                      std::span<const TSemaines> table, const TMasqueCours* masque,
                                      int duree, int derniere);
  // The two reasons at every start covering the range, by the resource, as
  // two calls of InterdireCouvrantSemaines one after the other mark them
  // (reinitialising the step, no table), in one walk when the starts are
  // marked by this class without diagnostics: a start's marks depend on no
  // other start's.
  TSemaines InterdireCouvrantSemainesDeuxRaisons(TSemaines semaines, int premiere, int raison,
                                                 int autreRaison, const TMasqueCours* masque,
                                                 int duree, int derniere);
  // What that call reads of the values, of the mask and of the second
  // reason, whatever the weeks, the range and the first reason: a walk of
  // many linked courses with one mask, one duration and one reason of an
  // occupied place takes it once. It stands as long as the diagnostics, the
  // way of marking and the mask's weeks stay those it was taken with.
  struct TDeuxRaisonsPreparees {
    const TMasqueCours* Masque = nullptr;
    int Duree = 0;
    int AutreRaison = 0;
    // The starts marked by this class's own walk, without diagnostics.
    bool Simple = false;
    // The weeks every offset of the mask holds (all without a mask).
    TSemaines Communes = ~TSemaines{0};
    TRaisons AutreBit = 0;
  };
  TDeuxRaisonsPreparees PreparerDeuxRaisons(int autreRaison, const TMasqueCours* masque,
                                            int duree) const;
  TSemaines InterdireCouvrantSemainesDeuxRaisons(const TDeuxRaisonsPreparees& preparees,
                                                 TSemaines semaines, int premiere, int raison,
                                                 int derniere);
  // The same, answering nothing, inline where the call would write the
  // cells itself: the starts marked by this class's own walk, in weeks that
  // every offset of the mask holds. A walk of many linked courses marks
  // most of them so, a start or two each, which the call's fixed part would
  // outweigh; the others go to the call.
  [[gnu::always_inline]] void InterdireCouvrantDeuxRaisons(const TDeuxRaisonsPreparees& preparees,
                                                           TSemaines semaines, int premiere,
                                                           int raison, int derniere) {
    const int duree = preparees.Duree;
    if (!preparees.Simple || semaines == 0 || duree < 1 || premiere > derniere ||
        (semaines & ~preparees.Communes) != 0 || (raison == 0 && preparees.AutreRaison == 0)) {
      InterdireCouvrantSemainesDeuxRaisons(preparees, semaines, premiere, raison, derniere);
      return;
    }
    ZEM_ASSERT_MSG(preparees.Simple == MarquageSimple(),
                   "the values mark their starts as they did when the call was prepared");
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG(preparees.Communes ==
                       PreparerDeuxRaisons(preparees.AutreRaison, preparees.Masque, duree).Communes,
                   "the mask holds the weeks it held when the call was prepared");
#endif
    ReinitialiserEtape();
    // The day's first place from the table: the range lies in one day.
    const int jour = DebutsJours_[Case(premiere)];
    const int fin = DernierDebutDuJour(derniere, duree, jour);
    int s = PremierDebutDuJour(premiere, duree, jour);
    if (s > fin) return;
    // Both reasons mark the same cells impossible: one pass writes them and
    // notes both.
    const TRaisons raisons =
        (raison > 0 && raison <= RaisonMaximale ? RaisonSeule(raison) : TRaisons{0}) |
        preparees.AutreBit;
    // A start's cells week by week: a linked course meets a few evaluated
    // weeks, whose cells a loop over them all would take longer to set up
    // than to write.
    const auto n = static_cast<std::size_t>(Index_.Nombre());
    const TSemaines indexees = semaines & Index_.Semaines();
    std::int32_t* ligne = Ligne(s);
    TRaisons* r = TableRaisons_.data() + Case(s) * n;
    for (; s <= fin; ++s, ligne += n, r += n) {
      for (TSemaines x = indexees; x != 0; x &= x - 1) {
        const auto k = static_cast<std::size_t>(Index_.Rang(std::countr_zero(x)));
        ligne[k] = ValeurPlace::Impossible;
        r[k] |= raisons;
      }
      AjouterAuxTablesEtapeNouvelle(semaines, s);
    }
  }
  // Where that inline walk writes, and what it reads of the grid and of the
  // preparation, taken once for a walk of many linked courses marked with
  // one preparation (defined below).
  struct TEcritureDeuxRaisons;
  TEcritureDeuxRaisons PreparerEcriture(const TDeuxRaisonsPreparees& preparees);
  // InterdireCouvrantDeuxRaisons through the writing prepared for the
  // preparation, which reads nothing of the table but the two counters of
  // its steps and marks: true when its inline walk marked the starts; else
  // false, nothing written, for InterdireCouvrantSemainesDeuxRaisons to
  // mark them. bits is what the cells note of both reasons (e.Bits(raison)),
  // which a walk of a few first reasons takes once for each.
  [[gnu::always_inline]] static bool InterdireCouvrantDeuxRaisons(const TEcritureDeuxRaisons& e,
                                                                  TSemaines semaines,
                                                                  int premiere, int raison,
                                                                  TRaisons bits, int derniere) {
    ZEM_ASSERT(bits == e.Bits(raison));
    if (semaines == 0 || premiere > derniere || !e.Directe(semaines, raison)) return false;
    EcrireCouvrantDeuxRaisons(e, semaines, premiere, bits, derniere);
#ifdef ZEM_INVARIANTS
    // Each start covers the range in every week: so it does without a mask.
    ZEM_ASSERT_MSG(e.Valeurs->CouvrantSemainesInterdites(semaines, premiere, raison, e.AutreRaison,
                                                         nullptr, e.Duree, derniere),
                   "the writing marks the starts the call marks");
#endif
    return true;
  }
  // That inline walk alone, for a caller that knows the weeks not empty,
  // the range not empty and the weeks and the reason written directly
  // (e.Directe): a walk of many linked courses knows it of all of them
  // from its weeks and its few reasons.
  [[gnu::always_inline]] static void EcrireCouvrantDeuxRaisons(const TEcritureDeuxRaisons& e,
                                                               TSemaines semaines, int premiere,
                                                               TRaisons bits, int derniere) {
    ZEM_ASSERT(semaines != 0 && premiere <= derniere && (semaines & ~e.Communes) == 0);
    TValeursPlaces& v = *e.Valeurs;
    ZEM_ASSERT_MSG(v.Forme() == e.Forme && v.MarquageSimple(),
                   "the values keep the shape and the way of marking of the writing");
    v.ReinitialiserEtape();
    const int jour = e.DebutsJours[premiere];
    const int fin = std::min(derniere, jour + e.DernierDebutJour);
    const int s = std::max(premiere - e.Duree + 1, jour);
    if (s > fin) return;
    ZEM_ASSERT_MSG(fin - s < 64, "the starts of a day counted in a word");
    // A start or two each time: the walks count them down a bit at a time
    // rather than set up a loop over many.
    const auto premier = static_cast<std::size_t>(s);
    const auto nombre = static_cast<unsigned>(fin - s);
    v.Interdictions_ += nombre + 1;
    const TEtapePlace etape{v.Etape_, semaines, semaines};
    TEtapePlace* etapes = e.Etapes + premier;
    TSemaines* impossibles = e.Impossibles + premier;
    TSemaines* assouplies = e.ImpossiblesOuAssouplies + premier;
    const std::uint64_t debuts = (std::uint64_t{2} << nombre) - 1;
    const TRaisons raisons = bits;
    const std::size_t n = e.Pas;
    const TSemaines indexees = semaines & e.Indexees;
    if (indexees != 0 && (indexees & (indexees - 1)) == 0) {
      // One evaluated week, as a linked course most often meets: each
      // start's entries and its cell in one pass, without a walk of the
      // weeks.
      const std::size_t k =
          premier * n + static_cast<std::size_t>(e.Index->Rang(std::countr_zero(indexees)));
      std::int32_t* cellule = e.Cellules + k;
      TRaisons* r = e.Raisons + k;
      // A start at least, most often one: the first written before the
      // word of the others is read.
      *etapes = etape;
      *assouplies |= semaines;
      *impossibles |= semaines;
      *cellule = ValeurPlace::Impossible;
      *r |= raisons;
      for (std::uint64_t q = debuts >> 1; q != 0; q >>= 1) {
        *++etapes = etape;
        *++assouplies |= semaines;
        *++impossibles |= semaines;
        *(cellule += n) = ValeurPlace::Impossible;
        *(r += n) |= raisons;
      }
    } else {
      // The starts' entries of the tables of the weeks, then their cells
      // week by week: the tables lie apart, and each start is written whole
      // as the call writes it.
      for (std::uint64_t q = debuts; q != 0; q >>= 1) {
        *etapes++ = etape;
        *assouplies++ |= semaines;
        *impossibles++ |= semaines;
      }
      for (TSemaines x = indexees; x != 0; x &= x - 1) {
        const std::size_t k =
            premier * n + static_cast<std::size_t>(e.Index->Rang(std::countr_zero(x)));
        std::int32_t* cellule = e.Cellules + k;
        TRaisons* r = e.Raisons + k;
        for (std::uint64_t q = debuts; q != 0; q >>= 1, cellule += n, r += n) {
          *cellule = ValeurPlace::Impossible;
          *r |= raisons;
        }
      }
    }
  }
  // Whether every start the same call would mark is impossible in its weeks
  // with both reasons already.
  bool CouvrantSemainesInterdites(TSemaines semaines, int premiere, int raison, int autreRaison,
                                  const TMasqueCours* masque, int duree, int derniere) const;
  // Adds the amount at every start covering the range, noting the reason.
  bool AjouterCouvrant(int semaine, int premiere, bool parRessource, int raison,
                       std::span<const TSemaines> table, std::int32_t montant,
                       const TMasqueCours* masque, int duree, int derniere);
  void AjouterCouvrantSemaines(TSemaines semaines, int premiere, bool parRessource, int raison,
                               std::span<const TSemaines> table, std::int32_t montant,
                               const TMasqueCours* masque, int duree, int derniere);
  // Forbids the other starts whose course would overlap a course placed at
  // premiere.
  void InterdireChevauchements(TSemaines semaines, int premiere, bool parRessource, int raison,
                               const TMasqueCours* masque, int duree, int derniere);
  // A new step: its two tables empty. Inline: the counters' walks start one
  // at every place they decrease.
  void ReinitialiserEtape() {
    if (++Etape_ == 0) RecommencerEtapes();
  }
  // Whether Interdire marks a place here the plain way, noting no
  // diagnostics: the counters' walks that mark place after place then write
  // the marks themselves through MarquerPlaceSansEtape.
  bool MarquageSimple() const { return Diagnostics_ == nullptr && !MarqueSesPlaces(); }
  // What Interdire does without a new step while MarquageSimple holds, rang
  // being Index().Rang(semaine), for a reason other than 0 (Interdire marks
  // nothing for 0). Inline: a day over its limit has each of its places
  // marked so.
  void MarquerPlaceSansEtape(int semaine, int rang, int place, int raison) {
    ZEM_ASSERT(MarquageSimple() && raison != 0 && rang == Index_.Rang(semaine));
    EcrireImpossible(semaine, rang, place, raison);
  }
  // For q from 0 to nombre - 1 (64 at most), a new step, then, when bit q of
  // refusees is set and the reason is not 0, MarquerPlaceSansEtape at
  // premiere + q. Only the last step is left to be read: the marks of the
  // places before it go to the values, the reasons and the impossible weeks
  // of the evaluation, and only the last place's to the step's table. A day
  // over its limit has its places marked this way at once.
  // Inline: a daily maximum marks each day it refuses this way.
  // Suites: most days the caller marks refuse one run of places (the whole
  // day, or the places of the values given or past them), walked in a row
  // with no bit sought, the run's bits shifted out (a count of a few places
  // is not worth a vectorised loop's checks); the marks are the same in
  // any order.
  template <bool Suites = false>
  [[gnu::always_inline]] void MarquerPlacesSansEtapes(int semaine, int rang, int premiere,
                                                      int nombre, std::uint64_t refusees,
                                                      int raison) {
    ZEM_ASSERT(nombre >= 0 && nombre <= 64 && MarquageSimple() && rang == Index_.Rang(semaine));
    if (nombre <= 0) return;
    if (nombre < 64) refusees &= (std::uint64_t{1} << nombre) - 1;
    if (raison == 0) refusees = 0;
    const auto n = static_cast<std::uint32_t>(nombre);
    if (Etape_ > UINT32_MAX - n) {
      // The step numbers go round inside the run: step by step.
      MarquerPlacesEtapeParEtape(semaine, rang, premiere, nombre, refusees, raison);
      return;
    }
    // The steps before the last are never read again (every step number
    // below the current one is dead): their marks of the step's table are
    // not written.
    Etape_ += n;
    if (refusees == 0) return;
    ++Interdictions_;
    ZEM_ASSERT(premiere >= 0 && premiere + nombre <= NombrePlaces_);
    // The tables' cells of the run taken once: the writes could otherwise
    // be those of the tables' own fields.
    const TSemaines bit = Hebdo::Seule(semaine);
    const auto pas = static_cast<std::size_t>(Index_.Nombre());
    TSemaines* impossibles = DomaineImpossible_.data() + Case(premiere);
    TSemaines* assouplies = DomaineImpossibleOuAssoupli_.data() + Case(premiere);
    const auto parcourir = [&](auto&& marquer) __attribute__((always_inline)) {
      if constexpr (Suites) {
        const int debut = std::countr_zero(refusees);
        const std::uint64_t suite = refusees >> debut;
        if ((suite & (suite + 1)) == 0) {
          auto q = static_cast<std::size_t>(debut);
          for (std::uint64_t reste = suite; reste != 0; reste >>= 1) marquer(q++);
          return;
        }
      }
      for (std::uint64_t reste = refusees; reste != 0; reste &= reste - 1)
        marquer(static_cast<std::size_t>(std::countr_zero(reste)));
    };
    if (rang >= 0) {
      const bool notee = raison >= 0 && raison <= RaisonMaximale;
      const TRaisons seule = notee ? RaisonSeule(raison) : 0;
      const std::size_t cellule = Case(premiere) * pas + static_cast<std::size_t>(rang);
      std::int32_t* valeurs = Ligne(premiere) + rang;
      TRaisons* raisons = TableRaisons_.data() + cellule;
      parcourir([&](std::size_t q) __attribute__((always_inline)) {
        valeurs[q * pas] = ValeurPlace::Impossible;
        raisons[q * pas] |= seule;
        impossibles[q] |= bit;
        assouplies[q] |= bit;
      });
    } else {
      parcourir([&](std::size_t q) __attribute__((always_inline)) {
        impossibles[q] |= bit;
        assouplies[q] |= bit;
      });
    }
    if (((refusees >> (nombre - 1)) & 1U) != 0)
      Etapes_[Case(premiere + nombre - 1)] = TEtapePlace{Etape_, bit, bit};
  }
  // For every place of [premiere, derniere], the weeks in which every start
  // covering it was made impossible in this step, noted for the range; those
  // only relaxed, noted in the relaxed diagnostics.
  void NoterDiagnostics(TSemaines semaines, int premiere, bool parRessource, int raison, int duree,
                        int derniere);

  // The forms the constraints call.
  bool AjouterValeur(int semaine, int place, bool parRessource, int raison, std::int32_t montant);
  // AjouterValeur knowing the week's cell (Index().Rang(semaine)), for a
  // walk of one week over many places.
  void AjouterValeurAuRang(int semaine, int rang, int place, bool parRessource, int raison,
                           std::int32_t montant) {
    if (rang >= 0) {
      std::int32_t& v = Ligne(place)[rang];
      v = ValeurPlace::Ajouter(v, montant);
    }
    if (Diagnostics_ != nullptr) NoterValeur(semaine, place, parRessource, raison);
  }
  // AjouterValeurAuRang at every place of [premiere, derniere] in increasing
  // order: the week's cells one row apart, the row's size read once.
  void AjouterValeurAuRangPlaces(int semaine, int rang, int premiere, int derniere,
                                 bool parRessource, int raison, std::int32_t montant) {
    if (Diagnostics_ != nullptr) {
      for (int s = premiere; s <= derniere; ++s)
        AjouterValeurAuRang(semaine, rang, s, parRessource, raison, montant);
      return;
    }
    if (rang < 0 || premiere > derniere) return;
    ZEM_ASSERT(premiere >= 0 && derniere < NombrePlaces_);
    const auto pas = static_cast<std::size_t>(Index_.Nombre());
    std::int32_t* v = Ligne(premiere) + rang;
    for (int s = premiere; s <= derniere; ++s, v += pas) *v = ValeurPlace::Ajouter(*v, montant);
  }
  // AjouterValeurAuRang at the place premiere + q of each bit q of places
  // in increasing order, the amount montants[q]: a day's values added a
  // word of starts at a time, the row's size read once. Each cell gets the
  // plain sum, which wraps, at once; while every cell, before and after,
  // lies within [-2^30, 2^30), each sum is exact (the difference of two
  // such values is the amount itself), far from both bounds, and no cell
  // was the marker: what ValeurPlace::Ajouter gives. Else, as values and
  // amounts far from the bounds seldom are, the sums are taken back,
  // exactly, and the cells added the saturating way.
  void AjouterValeursAuRangMot(int semaine, int rang, int premiere, std::uint64_t places,
                               bool parRessource, int raison, const std::int32_t* montants) {
    if (Diagnostics_ != nullptr || rang < 0 || places == 0) {
      for (std::uint64_t p = places; p != 0; p &= p - 1) {
        const int q = std::countr_zero(p);
        AjouterValeurAuRang(semaine, rang, premiere + q, parRessource, raison, montants[q]);
      }
      return;
    }
    ZEM_ASSERT(premiere >= 0 && premiere + 63 - std::countl_zero(places) < NombrePlaces_);
    const auto pas = static_cast<std::size_t>(Index_.Nombre());
    std::int32_t* v = Valeurs_.data() + static_cast<std::size_t>(premiere) * pas +
                      static_cast<std::size_t>(rang);
    constexpr std::uint32_t decalage = std::uint32_t{1} << 30;
    std::uint32_t ecart = 0;
    for (std::uint64_t p = places; p != 0; p &= p - 1) {
      const int q = std::countr_zero(p);
      std::int32_t& c = v[static_cast<std::size_t>(q) * pas];
      const auto a = static_cast<std::uint32_t>(c);
      const std::uint32_t r = a + static_cast<std::uint32_t>(montants[q]);
      // Bit 31 set when a cell leaves the range, before or after.
      ecart |= (a + decalage) | (r + decalage);
      c = static_cast<std::int32_t>(r);
    }
    if ((ecart >> 31) == 0) return;
    for (std::uint64_t p = places; p != 0; p &= p - 1) {
      const int q = std::countr_zero(p);
      std::int32_t& c = v[static_cast<std::size_t>(q) * pas];
      c = ValeurPlace::Ajouter(
          static_cast<std::int32_t>(static_cast<std::uint32_t>(c) -
                                    static_cast<std::uint32_t>(montants[q])),
          montants[q]);
    }
  }
  // Inline, as AjouterSemaines.
  void AjouterValeurSemaines(TSemaines semaines, int place, bool parRessource, int raison,
                             std::int32_t montant) {
    AjouterSemaines(semaines, place, montant);
    if (Diagnostics_ != nullptr) NoterValeurSemaines(semaines, place, parRessource, raison);
  }
  void AjouterDebuts(TSemaines semaines, int place, bool parRessource, int raison,
                     std::int32_t montant, const TMasqueCours* masque, int duree);
  bool InterdireDebuts(int semaine, int place, bool parRessource, int raison,
                       const TMasqueCours* masque, int duree);
  TSemaines InterdireDebutsSemaines(TSemaines semaines, int place, bool parRessource, int raison,
                                    const TMasqueCours* masque, int duree);

  bool EstSemainePossible(int semaine, int place) const {
    return !Hebdo::Contient(DomaineImpossible_[Case(place)], semaine);
  }
  // Changes at every mark that may make a place impossible in some week:
  // while it holds, and Remise too, every place keeps its impossible weeks,
  // so that the possible starts a walk found are still the possible ones.
  std::uint64_t Interdictions() const { return Interdictions_; }
  // False for an empty set.
  bool EstPossible(TSemaines semaines, int place) const {
    return semaines != 0 && (semaines & DomaineImpossible_[Case(place)]) == 0;
  }
  // Bit q for every place premiere + q (q below nombre, at most 64) possible
  // in the week: a walk of the possible starts of a day reads their words
  // in a row, without a branch at each place.
  std::uint64_t PlacesPossibles(int semaine, int premiere, int nombre) const {
    ZEM_ASSERT(nombre >= 0 && nombre <= 64 && premiere >= 0 &&
               premiere + nombre <= NombrePlaces_);
    const TSemaines bit = Hebdo::Seule(semaine);
    const TSemaines* domaine = DomaineImpossible_.data() + premiere;
    std::uint64_t possibles = 0;
    for (int q = 0; q < nombre; ++q)
      possibles |= std::uint64_t{(domaine[q] & bit) == 0} << q;
    return possibles;
  }
  // True for an empty set.
  bool EstPossibleSansViolation(TSemaines semaines, int place) const {
    return (semaines & DomaineImpossibleOuAssoupli_[Case(place)]) == 0;
  }
  TSemaines SemainesImpossibles(int place) const { return DomaineImpossible_[Case(place)]; }
  TSemaines SemainesImpossiblesOuAssouplies(int place) const {
    return DomaineImpossibleOuAssoupli_[Case(place)];
  }
  TSemaines SemainesImpossiblesEtape(int place) const {
    const TEtapePlace& e = Etapes_[Case(place)];
    return e.Generation == Etape_ ? e.Impossible : 0;
  }
  TSemaines SemainesImpossiblesOuAssoupliesEtape(int place) const {
    const TEtapePlace& e = Etapes_[Case(place)];
    return e.Generation == Etape_ ? e.ImpossibleOuAssoupli : 0;
  }
  // The reasons of the place in the weeks of the set.
  TRaisons Raisons(int place, TSemaines semaines) const;

  // The key.
  void DefinirIgnorerDomaine(bool ignorer) { IgnorerDomaine = ignorer && PermettreIgnorerDomaine_; }
  // Keeps the context's course, restriction and relaxed reasons, and lets
  // the context go.
  void MemoriserCle();
  void InvaliderCle(std::uint32_t cours) {
    if (CleCours_ != cours) CleCours_ = 0;
  }
  // The values are those of the course for these weeks (of the evaluated
  // ones), relaxed reasons and restriction (a day; the number of days for
  // none).
  bool EstCleValide(std::uint32_t cours, TSemaines semaines, TRaisons raisonsAssouplies,
                    std::int32_t restriction) const;
  std::uint32_t CleCours() const { return CleCours_; }
  std::int32_t CleRestriction() const { return CleRestriction_; }
  TSemaines CleSemaines() const { return CleSemaines_; }
  TRaisons CleRaisonsAssouplies() const { return CleRaisonsAssouplies_; }

  TContexteContraintesCours* Contexte() const { return Contexte_; }
  TCustomDiagnostics* Diagnostics() const { return Diagnostics_; }
  TCustomDiagnostics* DiagnosticsAssouplis() const { return DiagnosticsAssouplis_; }
  bool PermettreIgnorerDomaine() const { return PermettreIgnorerDomaine_; }
  TReserveVI& Reserve() const { return *Reserve_; }

 protected:
  struct TEtapePlace {
    std::uint32_t Generation = 0;
    TSemaines Impossible = 0;
    TSemaines ImpossibleOuAssoupli = 0;
  };

 public:
  // It stands while the table keeps its shape (Forme) and the preparation
  // stands. Without the plain walk of the preparation's mask weeks, or for
  // days of more starts than a word counts, no week is held in common, and
  // every call goes to InterdireCouvrantSemainesDeuxRaisons.
  struct TEcritureDeuxRaisons {
    TValeursPlaces* Valeurs = nullptr;
    std::int32_t* Cellules = nullptr;
    TRaisons* Raisons = nullptr;
    TEtapePlace* Etapes = nullptr;
    TSemaines* Impossibles = nullptr;
    TSemaines* ImpossiblesOuAssouplies = nullptr;
    const std::int32_t* DebutsJours = nullptr;
    const TIndexSemaines* Index = nullptr;
    std::size_t Pas = 0;
    TSemaines Indexees = 0;
    TSemaines Communes = 0;
    int Duree = 0;
    // From the first place of a day, its last start.
    int DernierDebutJour = 0;
    int AutreRaison = 0;
    TRaisons AutreBit = 0;
    std::uint64_t Forme = 0;
    // Whether the writing marks the weeks (not empty) with the reason: weeks
    // every offset of the mask holds, and a reason to note.
    bool Directe(TSemaines semaines, int raison) const {
      return (semaines & ~Communes) == 0 && (raison != 0 || AutreRaison != 0);
    }
    // What a start's cells note of the reason and of the preparation's.
    TRaisons Bits(int raison) const {
      return (raison > 0 && raison <= RaisonMaximale ? RaisonSeule(raison) : TRaisons{0}) |
             AutreBit;
    }
  };

 protected:
  std::size_t Case(int place) const {
    ZEM_ASSERT(place >= 0 && place < NombrePlaces_);
    return static_cast<std::size_t>(place);
  }
  void DimensionnerTables();
  // A new intermediate value of the pool, lent: apart from the lending of a
  // free one, which every rule asks for at every resource.
  [[gnu::noinline]] TValeursIntermediaires* NouvellesValeursIntermediaires();
  // The reason of a value added, in the diagnostics.
  void NoterValeur(int semaine, int place, bool parRessource, int raison);
  void NoterValeurSemaines(TSemaines semaines, int place, bool parRessource, int raison);
  // The weeks added at the place in the tables of the relaxed weeks (those
  // of the evaluation and of the step), and, with impossible, in the two
  // tables of the impossible weeks.
  // Inline: every mark of a place comes through it.
  [[gnu::always_inline]] void AjouterAuxTables(TSemaines semaines, int place, bool impossible) {
    const std::size_t c = Case(place);
    TEtapePlace& e = Etapes_[c];
    if (e.Generation != Etape_) e = TEtapePlace{Etape_, 0, 0};
    DomaineImpossibleOuAssoupli_[c] |= semaines;
    e.ImpossibleOuAssoupli |= semaines;
    if (impossible) {
      DomaineImpossible_[c] |= semaines;
      e.Impossible |= semaines;
      ++Interdictions_;
    }
  }
  // The same, impossible, at a place the current step has not marked yet
  // (a step begun for a walk of distinct places): its entry of the step's
  // table is written whole.
  [[gnu::always_inline]] void AjouterAuxTablesEtapeNouvelle(TSemaines semaines, int place) {
    const std::size_t c = Case(place);
    ZEM_ASSERT_MSG(Etapes_[c].Generation != Etape_, "a place the step has not marked yet");
    Etapes_[c] = TEtapePlace{Etape_, semaines, semaines};
    DomaineImpossibleOuAssoupli_[c] |= semaines;
    DomaineImpossible_[c] |= semaines;
    ++Interdictions_;
  }
  // The place impossible in the week (its cell at rang, none for -1): the
  // value, the reason noted at the cell and the impossible weeks of the
  // evaluation and of the step.
  void EcrireImpossible(int semaine, int rang, int place, int raison) {
    if (rang >= 0) {
      Ligne(place)[rang] = ValeurPlace::Impossible;
      if (raison >= 0 && raison <= RaisonMaximale)
        TableRaisons_[Case(place) * static_cast<std::size_t>(Index_.Nombre()) +
                      static_cast<std::size_t>(rang)] |= RaisonSeule(raison);
    }
    AjouterAuxTables(Hebdo::Seule(semaine), place, true);
  }
  // The reason's bit as the reason sets note it: none past the last reason.
  static TRaisons BitNote(int raison) {
    return raison >= 0 && raison <= RaisonMaximale ? RaisonSeule(raison) : TRaisons{0};
  }
  // The place impossible in the weeks (not empty): the values, the reason's
  // bit at the cells and the impossible weeks of the evaluation and of the
  // step, in one walk of the weeks. What this class's
  // MarquerSemainesImpossibles writes, diagnostics aside; inline where a
  // walk of the starts marks each so.
  [[gnu::always_inline]] void EcrireSemainesImpossibles(TSemaines semaines, int place,
                                                        TRaisons bit) {
    std::int32_t* ligne = Ligne(place);
    TRaisons* raisons =
        TableRaisons_.data() + Case(place) * static_cast<std::size_t>(Index_.Nombre());
    Index_.PourChaque(semaines, [&](int, int k) {
      ligne[k] = ValeurPlace::Impossible;
      raisons[k] |= bit;
    });
    AjouterAuxTables(semaines, place, true);
  }
  // The reason (55 or less) in the reason sets of the weeks at the place.
  void AjouterRaison(TSemaines semaines, int place, int raison);
  void AjouterRaisons(TSemaines semaines, int place, TRaisons raisons);

  std::vector<TSemaines> DomaineImpossible_;
  std::vector<TSemaines> DomaineImpossibleOuAssoupli_;
  // Every write of DomaineImpossible_ that may add a week counts here.
  std::uint64_t Interdictions_ = 0;
  std::vector<TEtapePlace> Etapes_;
  // The step numbers have gone round: every place back to no step.
  void RecommencerEtapes();
  // MarquerPlacesSansEtapes when the step numbers would go round.
  void MarquerPlacesEtapeParEtape(int semaine, int rang, int premiere, int nombre,
                                  std::uint64_t refusees, int raison);
  std::uint32_t Etape_ = 1;
  std::vector<TRaisons> TableRaisons_;
  // By place, the first place of its day, as the grid gives it.
  std::vector<std::int32_t> DebutsJours_;
  void CalculerDebutsJours();
  TCustomDiagnostics* Diagnostics_ = nullptr;
  TCustomDiagnostics* DiagnosticsAssouplis_ = nullptr;
  bool PermettreIgnorerDomaine_ = false;
  TContexteContraintesCours* Contexte_ = nullptr;
  std::uint32_t CleCours_ = 0;
  std::int32_t CleRestriction_ = 0;
  TSemaines CleSemaines_ = 0;
  TRaisons CleRaisonsAssouplies_ = 0;
  TReserveVI* Reserve_;
};

// The sums per place of one day of one week (a weight, a load), of the grid
// of the value tables.
class TCumulParPlace : public TValeursHebdoParPlace {
 public:
  TCumulParPlace(const TGeometrie& geometrie, const TIndexSemaines& index);
  const TGeometrie& Geometrie() const { return Geometrie_; }
  // The amount added at every place of the day in the week, except at the
  // positions whose element of the table holds the week.
  void AjouterJour(int semaine, int jour, std::int32_t montant, std::span<const TSemaines> table);
  // Whether an amount was left out of some places of a day it was added to
  // since the sums were last emptied here: until then, sums written by
  // AjouterJour alone hold one amount at every place of each day.
  bool JoursInegaux() const { return JoursInegaux_; }
  void Vider() {
    TValeursHebdoParPlace::Vider();
    JoursInegaux_ = false;
  }

 private:
  // The counters decreased by a day's sums read them row by row.
  friend class TValeursIntermediaires;
  TGeometrie Geometrie_;
  bool JoursInegaux_ = false;
};

// The counters of an indirect constraint: per place and week, what is still
// available (a count, or a set of bits); a place becomes impossible when its
// counter falls under the threshold or loses its last bit. Lent by the value
// table of the course (its owner) for one evaluation.
class TValeursIntermediaires : public TValeursHebdoParPlacePlus {
 public:
  explicit TValeursIntermediaires(TValeursPlaces* proprietaire);

  TValeursPlaces* Proprietaire() const { return Proprietaire_; }
  // Tells the pool that holds the value whether it is free.
  void DefinirProprietaire(TValeursPlaces* proprietaire);

  virtual std::int32_t Seuil(int semaine, int place) const;
  // Decrease by the amount; when the counter falls under its threshold, the
  // owner's Interdire (no new step).
  virtual bool DecompterEtInterdire(int semaine, int place, const TDecompte& decompte,
                                    bool parRessource, int raison);
  virtual TSemaines DecompterSemainesEtInterdire(TSemaines semaines, int place,
                                                 const TDecompte& decompte, bool parRessource,
                                                 int raison);
  // Takes bits away; when the last one goes, the owner's Interdire.
  virtual bool RetirerBits(int semaine, int place, std::uint32_t bits, bool parRessource,
                           int raison);
  virtual TSemaines RetirerBitsSemaines(TSemaines semaines, int place, std::uint32_t bits,
                                        bool parRessource, int raison);

  // The bits added at every place of [premiere, derniere].
  void AjouterBits(int semaine, int premiere, std::uint32_t bits, int derniere);
  // Decrease by the amount: true when the counter is now under its threshold
  // and the place is not yet impossible in the owner's step for that week.
  bool Decompter(int semaine, int place, std::int32_t montant);
  TSemaines DecompterSemaines(TSemaines semaines, int place, std::int32_t montant);
  // How far the counter is under its threshold: 1 - value, counted in
  // quarters (rounded up) with EnQuarts; 2147483647 for an impossible counter.
  std::int32_t Depassement(int semaine, int place) const;

  // The entries the constraints call. Each starts a new step of the owner
  // when asked, and then, when the owner has diagnostics and something was
  // marked, notes the owner's diagnostics for the weeks and the range.
  bool AppliquerDecompte(int semaine, int place, TIdentifiantsSource source, bool reinitialiser,
                         bool parRessource, int raison, std::int32_t montant);
  // AppliquerDecompte, each a step of its own, at every place of [premiere,
  // derniere] in the week by the cumul's value there. This table's plain
  // counters and threshold of 1 take the row in one pass; a table with
  // thresholds or counts of its own takes each place through its calls.
  virtual bool AppliquerDecomptesCumul(int semaine, int premiere, int derniere,
                                       TIdentifiantsSource source, bool parRessource, int raison,
                                       const TCumulParPlace& cumul);
  // What AppliquerDecomptesCumul does to this table's plain counters, when
  // they hold the values given at the first places of [premiere, derniere]
  // (1 at the others) and the cumul holds the same amount at every place of
  // it, the table itself neither read nor written: a daily maximum counts
  // its day this way, none of its counters being read afterwards. Only for
  // counters that CompteursRelus leaves alone. plusPetite is the least of
  // those counters (of the values given, and 1 when they stop before
  // derniere), which its caller keeps with the values.
  // Inline: a daily maximum counts each day it may refuse this way, and
  // most such days are marked plainly, their places told in one word.
  // Egales: the values given are all the same (a daily maximum without
  // half-board gives every start of a day one value), and the places they
  // refuse are told from the first.
  template <bool Egales = false>
  bool AppliquerDecomptesJour(int semaine, int premiere, int derniere, TIdentifiantsSource source,
                              bool parRessource, int raison,
                              std::span<const std::int32_t> initiales, std::int32_t plusPetite,
                              std::int32_t montant) {
    VerifierDecomptesJour<Egales>(premiere, derniere, initiales, plusPetite);
    const int k = Index_.Rang(semaine);
    const int nombre = derniere - premiere + 1;
    if (k < 0 || montant < 0 || nombre > 64)
      return AppliquerDecomptesJourPlaceParPlace(semaine, premiere, derniere, source, parRessource,
                                                 raison, initiales, plusPetite, montant);
    IgnorerDomaine = Proprietaire_->IgnorerDomaine;
    // A place is refused when the amount takes its counter under 1: for an
    // amount of 0 or more, when its initial value is not above the amount
    // (the impossible marker, which no amount changes, is under any). A day
    // whose least counter is above refuses nothing; as
    // AppliquerDecomptesCumul, only the step is then left where it was, and
    // each reader of a step starts its own.
    if (plusPetite > montant) return false;
    TValeursPlaces& proprietaire = *Proprietaire_;
    if (!proprietaire.MarquageSimple())
      return AppliquerDecomptesJourPlaceParPlace(semaine, premiere, derniere, source, parRessource,
                                                 raison, initiales, plusPetite, montant);
    return MarquerDecomptesJour<Egales>(semaine, proprietaire.Index().Rang(semaine), premiere,
                                        nombre, raison, initiales, montant);
  }
  // What AppliquerDecomptesJour asks alike of every day of a week, a
  // week's days counted in a row asking it once: whether its days are
  // marked at once, and the week's cell in the owner's values.
  struct TDecomptesJour {
    bool Directs = false;
    int Rang = -1;
  };
  // Whether days of the count of places may be marked at once in any week
  // (the owner marks the plain way), asked once for the weeks that follow.
  bool DecomptesJourDirects(int nombre) const {
    return nombre <= 64 && Proprietaire_->MarquageSimple();
  }
  // The week's part, directs being DecomptesJourDirects of the days' count
  // of places.
  TDecomptesJour PreparerDecomptesJour(int semaine, bool directs) const {
    return {directs && Index_.Rang(semaine) >= 0, Proprietaire_->Index().Rang(semaine)};
  }
  // AppliquerDecomptesJour with what it asks of the week prepared
  // (PreparerDecomptesJour, the values having since kept their weeks and
  // their way of marking). Inline: a daily maximum counts its days this way
  // in a row.
  template <bool Egales = false>
  [[gnu::always_inline]] bool AppliquerDecomptesJour(
      const TDecomptesJour& prepares, int semaine, int premiere, int derniere,
      TIdentifiantsSource source, bool parRessource, int raison,
      std::span<const std::int32_t> initiales, std::int32_t plusPetite, std::int32_t montant) {
    ZEM_ASSERT(
        prepares.Rang == Proprietaire_->Index().Rang(semaine) &&
        prepares.Directs ==
            PreparerDecomptesJour(semaine, DecomptesJourDirects(derniere - premiere + 1)).Directs);
    if (!prepares.Directs || montant < 0)
      return AppliquerDecomptesJour<Egales>(semaine, premiere, derniere, source, parRessource,
                                            raison, initiales, plusPetite, montant);
    VerifierDecomptesJour<Egales>(premiere, derniere, initiales, plusPetite);
    // As AppliquerDecomptesJour, from its reading of the owner's choice.
    IgnorerDomaine = Proprietaire_->IgnorerDomaine;
    if (plusPetite > montant) return false;
    return MarquerDecomptesJour<Egales>(semaine, prepares.Rang, premiere, derniere - premiere + 1,
                                        raison, initiales, montant);
  }
  // Whether the counters are read once a rule has decreased them (a relaxed
  // evaluation weighs what passed its thresholds): a rule must then keep
  // them in the table.
  virtual bool CompteursRelus() const { return false; }
  TSemaines AppliquerDecompteSemainesCouvrant(TSemaines semaines, int premiere,
                                              TIdentifiantsSource source, bool reinitialiser,
                                              bool parRessource, int raison,
                                              std::span<const TSemaines> table,
                                              std::int32_t montant, const TMasqueCours* masque,
                                              int duree, int derniere);
  TSemaines AppliquerDecompteSemainesDebuts(TSemaines semaines, int place, bool parRessource,
                                            int raison, std::int32_t montant,
                                            const TMasqueCours* masque, int duree);
  // Decreases each covering start by the sum of the day at that start.
  bool AppliquerCumulCouvrant(int semaine, int premiere, TIdentifiantsSource source,
                              bool reinitialiser, bool parRessource, int raison,
                              std::span<const TSemaines> table, const TCumulParPlace& cumul,
                              const TMasqueCours* masque, int duree, int derniere);
  bool AppliquerRetraitCouvrant(int semaine, int premiere, bool reinitialiser, bool parRessource,
                                int raison, std::span<const TSemaines> table, std::uint32_t bits,
                                const TMasqueCours* masque, int duree, int derniere);
  // Decreases the place itself; when it falls under its threshold, the
  // owner's InterdireDebuts.
  bool DecompterEtInterdireDebuts(int semaine, int place, bool reinitialiser, bool parRessource,
                                  int raison, std::int32_t montant, const TMasqueCours* masque,
                                  int duree);

  // Counts a value of 1/4 when asked (Depassement).
  bool EnQuarts = false;

  // The assignments of the table, which a relaxed counter follows to keep
  // its thresholds (a plain counter only tests one flag).
  void Affecter(int semaine, int place, std::int32_t valeur) {
    TValeursHebdoParPlace::Affecter(semaine, place, valeur);
    if (SuitAffectations_) AffectationSuivie(Hebdo::Seule(semaine), place, valeur);
  }
  void AffecterSemaines(TSemaines semaines, int place, std::int32_t valeur) {
    TValeursHebdoParPlace::AffecterSemaines(semaines, place, valeur);
    if (SuitAffectations_) AffectationSuivie(semaines, place, valeur);
  }
  // At each of the first places, both weeks take the sum of their two
  // values less 1: Affecter of the sum in the first week, then in the
  // other, place after place (the two weeks of a fortnight counted together
  // share their counters).
  void PartagerSemaines(int semaine, int autre, int places) {
    const int k = Index_.Rang(semaine);
    const int ka = Index_.Rang(autre);
    if (SuitAffectations_ || k < 0 || ka < 0) {
      for (int s = 0; s < places; ++s) {
        const std::int32_t somme = Valeur(semaine, s) + Valeur(autre, s) - 1;
        Affecter(semaine, s, somme);
        Affecter(autre, s, somme);
      }
      return;
    }
    // A plain counter: the two cells of each place side by side, and the
    // table's mark of a value written taken once for them all (nothing
    // reads it in between).
    // The row's step and start read once: the writes could otherwise be
    // those of the index itself.
    if (places <= 0) return;
    ZEM_ASSERT(places <= NombrePlaces_);
    const auto pas = static_cast<std::size_t>(Index_.Nombre());
    std::int32_t* ligne = Ligne(0);
    bool remise = false;
    for (int s = 0; s < places; ++s, ligne += pas) {
      const std::int32_t somme = ligne[k] + ligne[ka] - 1;
      ligne[k] = somme;
      ligne[ka] = somme;
      remise |= somme != ValeurPlace::Impossible;
    }
    if (remise) NoterRemise();
  }
  // Affecter at the places that follow premiere, one value each.
  void AffecterPlaces(int semaine, int premiere, std::span<const std::int32_t> valeurs) {
    const int k = Index_.Rang(semaine);
    if (k < 0 || valeurs.empty()) return;
    if (!SuitAffectations_) {
      // A plain counter: the cells of the week, one row apart.
      ZEM_ASSERT(premiere >= 0 &&
                 premiere + static_cast<int>(valeurs.size()) <= NombrePlaces_);
      const auto pas = static_cast<std::size_t>(Index_.Nombre());
      std::int32_t* cellule = Ligne(premiere) + k;
      for (std::size_t i = 0; i < valeurs.size(); ++i) cellule[i * pas] = valeurs[i];
      return;
    }
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
      const int place = premiere + static_cast<int>(i);
      Ligne(place)[k] = valeurs[i];
      if (SuitAffectations_) AffectationSuivie(Hebdo::Seule(semaine), place, valeurs[i]);
    }
  }
  void AffecterToutesPlaces(std::int32_t valeur, TSemaines semaines) {
    TValeursHebdoParPlace::AffecterToutesPlaces(valeur, semaines);
    if (SuitAffectations_) ToutesPlacesAffectees(valeur, semaines);
  }

 protected:
  virtual void AffectationSuivie(TSemaines semaines, int place, std::int32_t valeur);
  virtual void ToutesPlacesAffectees(std::int32_t valeur, TSemaines semaines);
  bool SuitAffectations_ = false;

 private:
  // Before an entry: the owner's choice to ignore the tables, and a new step
  // when asked; after it, the owner's diagnostics of the step when something
  // was marked.
  void Preparer(bool reinitialiser);
  void NoterEtape(bool change, bool reinitialiser, TSemaines semaines, int premiere,
                  bool parRessource, int raison, int derniere);
  template <bool Egales>
  void VerifierDecomptesJour([[maybe_unused]] int premiere, [[maybe_unused]] int derniere,
                             [[maybe_unused]] std::span<const std::int32_t> initiales,
                             [[maybe_unused]] std::int32_t plusPetite) const {
    ZEM_ASSERT(!CompteursRelus());
#ifdef ZEM_ASSERTIONS
    VerifierPlusPetite(premiere, derniere, initiales, plusPetite);
    ZEM_ASSERT(!Egales || std::all_of(initiales.begin(), initiales.end(),
                                      [&](std::int32_t x) { return x == initiales.front(); }));
#endif
  }
  // The end of AppliquerDecomptesJour for a day that may refuse, the owner
  // marking the plain way and rang its cell of the week: the day's refused
  // places marked at once as Interdire marks them, each after a step of its
  // own. The places past the values given hold 1: all refused or none.
  template <bool Egales>
  [[gnu::always_inline]] bool MarquerDecomptesJour(int semaine, int rang, int premiere, int nombre,
                                                   int raison,
                                                   std::span<const std::int32_t> initiales,
                                                   std::int32_t montant) {
    const std::size_t donnees =
        std::min(initiales.size(), static_cast<std::size_t>(std::max(nombre, 0)));
    // From the last place to the first, each a bit further down.
    std::uint64_t refusees = 0;
    if constexpr (Egales) {
      if (donnees > 0 && initiales.front() <= montant)
        refusees = ~std::uint64_t{0} >> (64 - donnees);
    } else {
      for (std::size_t q = donnees; q-- > 0;)
        refusees = refusees << 1 | std::uint64_t{initiales[q] <= montant};
    }
    if (donnees < static_cast<std::size_t>(std::max(nombre, 0)) && montant >= 1)
      refusees |= (~std::uint64_t{0} >> (64 - nombre)) & (~std::uint64_t{0} << donnees);
    Proprietaire_->MarquerPlacesSansEtapes<true>(semaine, rang, premiere, nombre, refusees, raison);
    return refusees != 0;
  }
  // AppliquerDecomptesJour place after place: a week outside the index, an
  // amount under 0, a day of more than 64 places or values that mark their
  // places their own way.
  bool AppliquerDecomptesJourPlaceParPlace(int semaine, int premiere, int derniere,
                                           TIdentifiantsSource source, bool parRessource,
                                           int raison, std::span<const std::int32_t> initiales,
                                           std::int32_t plusPetite, std::int32_t montant);
#ifdef ZEM_ASSERTIONS
  static void VerifierPlusPetite(int premiere, int derniere,
                                 std::span<const std::int32_t> initiales, std::int32_t plusPetite);
#endif

  TValeursPlaces* Proprietaire_;
  // The pool holding the value and its rank there (none out of a pool).
  friend class TReserveVI;
  TReserveVI* Reserve_ = nullptr;
  std::size_t Rang_ = 0;
};

// The pool of intermediate values, in ascending order of place count. Every
// intermediate value created stays in it until it is emptied; one is lent
// while its owner is set.
class TReserveVI {
 public:
  TReserveVI() { Elements_.reserve(4); }
  TReserveVI(const TReserveVI&) = delete;
  TReserveVI& operator=(const TReserveVI&) = delete;

  // A free intermediate value of the table's place count and weeks, lent to
  // it; nullptr when none. Inline for the shape known: every rule takes its
  // values at every resource.
  inline TValeursIntermediaires* Prendre(TValeursPlaces& valeurs);
  // Before the first value of a larger place count.
  TValeursIntermediaires* Inserer(std::unique_ptr<TValeursIntermediaires> valeurs);
  void Vider() {
    Elements_.clear();
    Libres_ = 0;
    Forme_ = TForme{};
  }
  int Nombre() const { return static_cast<int>(Elements_.size()); }
  const TValeursIntermediaires& Element(int i) const {
    return *Elements_[static_cast<std::size_t>(i)];
  }

 private:
  friend class TValeursIntermediaires;
  // Prendre for a shape not known, or in a pool larger than a word.
  TValeursIntermediaires* PrendreAutreForme(TValeursPlaces& valeurs);
  // A value of the pool lent or given back (its owner set).
  void NoterLibre(std::size_t rang, bool libre) {
    if (rang >= BitsParMot) return;
    const std::uint64_t bit = std::uint64_t{1} << rang;
    Libres_ = libre ? Libres_ | bit : Libres_ & ~bit;
  }

  std::vector<std::unique_ptr<TValeursIntermediaires>> Elements_;
  // A run asks for values of one shape again and again, most of them lent
  // at once: reading the shape and the owner of every value of the pool,
  // each in its own memory, was most of the lending's time. The first free
  // value of a shape is the lowest bit of two words: the values free, and
  // those of the shape last asked for (place count, weeks, grid), by rank
  // in the pool. A value keeps its shape from its creation; a pool of more
  // values than a word has bits looks through them all.
  static constexpr std::size_t BitsParMot = 64;
  std::uint64_t Libres_ = 0;
  struct TForme {
    // The shape's number (TValeursHebdoParPlace::Forme) of the table that
    // asked for it; 0 for none.
    std::uint64_t Numero = 0;
    std::uint64_t Valeurs = 0;
  };
  TForme Forme_;
};

inline void TValeursIntermediaires::DefinirProprietaire(TValeursPlaces* proprietaire) {
  Proprietaire_ = proprietaire;
  if (Reserve_ != nullptr) Reserve_->NoterLibre(Rang_, proprietaire == nullptr);
}

inline TValeursIntermediaires* TReserveVI::Prendre(TValeursPlaces& valeurs) {
  if (Forme_.Numero != valeurs.Forme() || Elements_.size() > BitsParMot)
    return PrendreAutreForme(valeurs);
  const std::uint64_t libres = Forme_.Valeurs & Libres_;
  if (libres == 0) return nullptr;
  TValeursIntermediaires* v = Elements_[static_cast<std::size_t>(std::countr_zero(libres))].get();
  ZEM_ASSERT_MSG(v->Proprietaire() == nullptr && v->NombrePlaces() == valeurs.NombrePlaces() &&
                     v->Index() == valeurs.Index() && v->Geometrie() == valeurs.Geometrie(),
                 "the value lent is free and of the shape asked for");
  v->DefinirProprietaire(&valeurs);
  return v;
}

inline void TValeursPlaces::RendreValeursIntermediaires(TValeursIntermediaires*& valeurs) {
  if (valeurs != nullptr) valeurs->DefinirProprietaire(nullptr);
  valeurs = nullptr;
}

// The pool of per-day sums; a sum is out of the pool while it is lent.
class TReserveCumuls {
 public:
  TReserveCumuls() { Elements_.reserve(6); }
  TReserveCumuls(const TReserveCumuls&) = delete;
  TReserveCumuls& operator=(const TReserveCumuls&) = delete;

  // A pooled sum of that grid and weeks (a new one when none), all 0.
  std::unique_ptr<TCumulParPlace> Prendre(const TGeometrie& geometrie, const TIndexSemaines& index);
  // Back to the pool, all 0.
  void Rendre(std::unique_ptr<TCumulParPlace>& cumul);
  int Nombre() const { return static_cast<int>(Elements_.size()); }

 private:
  std::vector<std::unique_ptr<TCumulParPlace>> Elements_;
};

// What these values keep for a whole run: the pools, and the value table of
// the course being evaluated.
struct TEtatValeursPlaces {
  TReserveVI Reserve;
  TReserveCumuls Cumuls;
  std::unique_ptr<TValeursPlaces> ValeursPlacesCourantes;
};

}  // namespace zem

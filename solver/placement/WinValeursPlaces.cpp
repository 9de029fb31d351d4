/*
 * Keeps, for each place of the week and each indexed week, a score that rules raise or lower, or
 * turn into an impossible mark, together with the reasons for each refusal. Initialiser prepares a
 * table for one course, the Interdire and Ajouter methods then write to the starts whose course
 * would cover a given range, and MemoriserCle closes the evaluation so that EstCleValide can tell
 * later whether the result still serves. Intermediate values are counters lent by a pool to one
 * owner table: they are counted down by amounts, or by the sums of a cumul table, and refuse their
 * place in the owner when they run out. Marks are grouped in steps held by the owner, and
 * diagnostics read the current step, so a step must be started before its marks and reported
 * before the next one begins.
 */
#include "solver/placement/WinValeursPlaces.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>

#include "framework/Assertion.h"
#include "solver/placement/CustomDiagnostics.h"
#include "solver/placement/WinContexteContraintesCours.h"

namespace zem {

namespace {

// The reasons whose diagnostics are noted for every week given, whatever
// the starts covering the place: unavailabilities and wishes of a course or
// a resource, and the closed half-days.
constexpr TRaisons RaisonsNoteesSansCouverture =
    RaisonSeule(29) | RaisonSeule(30) | RaisonSeule(31) | RaisonSeule(32) | RaisonSeule(42) |
    RaisonSeule(43) | RaisonSeule(44) | RaisonSeule(51) | RaisonSeule(52);

// Initialiser notes this reason at the starts from which the course would run past the end of its
// day.
constexpr int RaisonFinDeJournee = 53;

// The bit a reason notes at a cell (none for 0 or a reason out of the sets).
TRaisons BitDeRaison(int r) {
  // Reason 0 gives an empty set, so a pair of reasons can be merged with a plain OR when one of
  // them is absent. Negative numbers and numbers above RaisonMaximale are dropped before
  // RaisonSeule is asked for their bit.
  return r != 0 && r >= 0 && r <= RaisonMaximale ? RaisonSeule(r) : TRaisons{0};
}

}  // namespace

// TValeursHebdoParPlace

void TValeursHebdoParPlace::NoterRemise() {
  // Shared by every table, so that a table made where another was freed
  // never takes up its values.
  static std::atomic<std::uint64_t> derniere{0};
  // fetch_add returns the number before the addition, hence the + 1: the first table gets 1 and 0
  // is not handed out. Relaxed order is enough because only the uniqueness of the number matters;
  // no other data is published through it.
  Remise_ = derniere.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The shape number changes when the dimensions or the geometry do, and not when values are
// written. TReserveVI::PrendreAutreForme compares it to know whether the list of fitting values it
// worked out last time still applies.
void TValeursHebdoParPlace::NoterForme() {
  // Shared by every table, as the numbers of NoterRemise.
  static std::atomic<std::uint64_t> derniere{0};
  Forme_ = derniere.fetch_add(1, std::memory_order_relaxed) + 1;
}

TValeursHebdoParPlace::TValeursHebdoParPlace(int nombrePlaces, const TIndexSemaines& index) {
  Dimensionner(nombrePlaces, index);
}

// Both numbers are renewed even when the new dimensions equal the old ones, since every cell goes
// back to 0. A negative count of places is taken as 0 and gives an empty table. Only the values
// are sized here: TValeursPlaces has tables of its own, which DimensionnerTables must size
// afterwards.
void TValeursHebdoParPlace::Dimensionner(int nombrePlaces, const TIndexSemaines& index) {
  NoterRemise();
  NoterForme();
  NombrePlaces_ = nombrePlaces > 0 ? nombrePlaces : 0;
  Index_ = index;
  // One row per place and one column per indexed week, row after row. With 2 weeks indexed, place
  // 3 at rank 1 is cell 3 * 2 + 1 = 7, and the same week at place 4 is 2 cells further on. The
  // loops that step by Index_.Nombre() rely on this layout.
  Valeurs_.assign(
      static_cast<std::size_t>(NombrePlaces_) * static_cast<std::size_t>(index.Nombre()), 0);
}

void TValeursHebdoParPlace::EcrireSemaines(TSemaines semaines, int place, std::int32_t valeur) {
  // Writing Impossible leaves the number of the values as it was; any other value renews it. Code
  // that compares these numbers therefore cannot learn from them that a place has since been
  // refused.
  if (valeur != ValeurPlace::Impossible) NoterRemise();
  std::int32_t* ligne = Ligne(place);
  Index_.PourChaque(semaines, [&](int, int k) { ligne[k] = valeur; });
}

void TValeursHebdoParPlace::AffecterSemaines(TSemaines semaines, int place, std::int32_t valeur) {
  EcrireSemaines(semaines, place, valeur);
}

void TValeursHebdoParPlace::AffecterToutesPlaces(std::int32_t valeur, TSemaines semaines) {
  // Every evaluated week: the whole table in one pass.
  const TSemaines index = Index_.Semaines();
  // Weeks given beyond the index do not prevent the shortcut: what counts is that no indexed week
  // is left out, since a single one left out would be overwritten by the fill.
  if ((semaines & index) == index) {
    if (valeur != ValeurPlace::Impossible) NoterRemise();
    std::fill(Valeurs_.begin(),
              Valeurs_.begin() + static_cast<std::ptrdiff_t>(NombrePlaces_) * Index_.Nombre(),
              valeur);
    return;
  }
  for (int p = 0; p < NombrePlaces_; ++p) EcrireSemaines(semaines, p, valeur);
}

// The dimensions stay, so only the number of the values is renewed and the shape number is kept: a
// pool's knowledge of which values fit this table remains good.
void TValeursHebdoParPlace::Vider() {
  NoterRemise();
  std::fill(Valeurs_.begin(), Valeurs_.end(), 0);
}

// Returns INT32_MIN when none of the weeks is indexed, so a caller must not read that result as a
// score. The search ends as soon as it meets PlusGrande.
std::int32_t TValeursHebdoParPlace::Maximum(TSemaines semaines, int place) const {
  const std::int32_t* ligne = Ligne(place);
  const TSemaines index = Index_.Semaines();
  std::int32_t m = INT32_MIN;
  // s &= s - 1 removes the lowest week at each turn: from 1010 the loop reads week 1, then week 3,
  // and stops. The weeks are cut to the index first, so that Rang gives a real column for each.
  for (TSemaines s = semaines & index; s != 0; s &= s - 1) {
    const int w = std::countr_zero(s);
    const std::int32_t v = ligne[Index_.Rang(w)];
    if (v == ValeurPlace::PlusGrande) return v;
    if (v > m) m = v;
  }
  return m;
}

// TValeursHebdoParPlacePlus

TValeursHebdoParPlacePlus::TValeursHebdoParPlacePlus(const TGeometrie& geometrie,
                                                     const TIndexSemaines& index)
    : TValeursHebdoParPlace(geometrie.PlacesParSemaine, index), Geometrie_(geometrie) {
  // The upper bound matters to InterdireChevauchements, which keeps one entry per start of the day
  // in an array of MaxPlacesParJour entries.
  ZEM_ASSERT(geometrie.PlacesParJour > 0 &&
             geometrie.PlacesParJour <= TGeometrie::MaxPlacesParJour);
}

// Gives the weeks in which a course starting at debut really holds a place of the range premiere
// to derniere. For a start at 4, 3 places long, and a range 5 to 9, the common places are 5 and 6,
// so the weeks of the mask at offsets 1 and 2 are united. Without a mask the course holds all its
// places in every week, and a start that misses the range gives 0.
TSemaines TValeursHebdoParPlacePlus::SemainesMasqueCouvrantes(TSemaines semaines, int debut,
                                                              int duree, const TMasqueCours* masque,
                                                              int derniere, int premiere) const {
  const int q0 = std::max(debut, premiere);
  const int q1 = std::min(debut + duree - 1, derniere);
  if (q0 > q1) return 0;
  if (masque == nullptr) return semaines;
  TSemaines r = 0;
  for (int q = q0; q <= q1; ++q) r |= masque->Semaines(q - debut);
  return r & semaines;
}

// Entry i of the output stands for the start i places after the beginning of the day that holds
// premiere, not i places after premiere. The whole output is cleared first, so starts after
// derniere, which cannot cover the range, read as 0. A start too late for the course to fit in the
// day may still get weeks here: the caller bounds its own walk.
void TValeursHebdoParPlacePlus::SemainesCouvrantes(TSemaines semaines, int premiere,
                                                   const TMasqueCours* masque, int duree,
                                                   int derniere,
                                                   std::span<TSemaines> sortie) const {
  std::fill(sortie.begin(), sortie.end(), 0);
  const int d = Geometrie_.DebutJour(premiere);
  for (int j = d; j <= derniere && static_cast<std::size_t>(j - d) < sortie.size(); ++j)
    sortie[static_cast<std::size_t>(j - d)] =
        SemainesMasqueCouvrantes(semaines, j, duree, masque, derniere, premiere);
}

// TValeursPlaces

TValeursPlaces::TValeursPlaces(const TGeometrie& geometrie, const TIndexSemaines& index,
                               TReserveVI& reserve)
    : TValeursHebdoParPlacePlus(geometrie, index), Reserve_(&reserve) {
  // The base constructor has already set NombrePlaces_ and the index, from which these tables take
  // their sizes.
  DimensionnerTables();
}

// The new table shares the geometry, the index and the pool of the other one but none of its
// contents: values, masks and reasons start at zero, and it has no context until Initialiser gives
// it one.
std::unique_ptr<TValeursPlaces> TValeursPlaces::CreerDepuis(const TValeursPlaces& autre) {
  return std::make_unique<TValeursPlaces>(autre.Geometrie_, autre.Index_, *autre.Reserve_);
}

// Sizes the tables that go beside the values, and must run after any change of NombrePlaces_ or
// Index_. The step marks are cleared together with the step number, so that no mark made under an
// old number is met again when the count restarts at 1.
void TValeursPlaces::DimensionnerTables() {
  NoterRemise();
  const auto n = static_cast<std::size_t>(NombrePlaces_);
  DomaineImpossible_.assign(n, 0);
  DomaineImpossibleOuAssoupli_.assign(n, 0);
  Etapes_.assign(n, TEtapePlace{});
  Etape_ = 1;
  TableRaisons_.assign(n * static_cast<std::size_t>(Index_.Nombre()), 0);
  CalculerDebutsJours();
}

// Depends on both the number of places and the geometry, so a change of either calls for it again:
// DimensionnerTables runs it for the first and Copier for the second.
void TValeursPlaces::CalculerDebutsJours() {
  DebutsJours_.resize(static_cast<std::size_t>(NombrePlaces_));
  for (int p = 0; p < NombrePlaces_; ++p)
    DebutsJours_[static_cast<std::size_t>(p)] = Geometrie_.DebutJour(p);
}

// Starts an evaluation from nothing, and the order counts: the tables, the step and the
// diagnostics are cleared before the closing loop, which already writes marks and notes them. The
// context is kept as a bare pointer and must live until MemoriserCle lets go of it. Either
// diagnostics may be null, and a null context gives a duration of 0, for which no start is
// refused.
void TValeursPlaces::Initialiser(TContexteContraintesCours* contexte,
                                 TCustomDiagnostics* diagnostics, bool permettre,
                                 TSemaines semaines, TCustomDiagnostics* diagnosticsAssouplis) {
  Vider();
  std::fill(DomaineImpossible_.begin(), DomaineImpossible_.end(), 0);
  std::fill(DomaineImpossibleOuAssoupli_.begin(), DomaineImpossibleOuAssoupli_.end(), 0);
  ReinitialiserEtape();
  Contexte_ = contexte;
  Diagnostics_ = diagnostics;
  DiagnosticsAssouplis_ = diagnosticsAssouplis;
  IgnorerDomaine = false;
  PermettreIgnorerDomaine_ = permettre;
  if (diagnostics != nullptr && contexte != nullptr) diagnostics->Reinitialiser(*contexte);
  if (diagnosticsAssouplis != nullptr && contexte != nullptr)
    diagnosticsAssouplis->Reinitialiser(*contexte);
  std::fill(TableRaisons_.begin(), TableRaisons_.end(), 0);
  // The key is provisional: the course and the relaxed reasons are filled in by MemoriserCle at
  // the end of the evaluation, while the weeks are final from here on.
  CleCours_ = 0;
  CleSemaines_ = semaines;
  CleRaisonsAssouplies_ = 0;
  // A course starting at the last places of a day would pass its end. (A
  // course longer than the day can start nowhere: the starts are taken from
  // the day's first place on.)
  const int duree = contexte != nullptr ? contexte->Duree : 0;
  const int ppj = Geometrie_.PlacesParJour;
  for (int jour = 0; jour < Geometrie_.NombreJours; ++jour) {
    const int debut = jour * ppj;
    const int e = debut + ppj;
    // In a day of 10 places starting at 0, a course of 3 places is refused at 8 and 9, and 7 is
    // the last start that fits. With 12 places, 10 - 12 + 1 = -1 is raised to 0, so the refusals
    // cover this whole day without spilling into the one before.
    for (int s = std::max(e - duree + 1, debut); s <= e - 1; ++s)
      InterdireSemaines(semaines, s, {}, false, false, RaisonFinDeJournee);
  }
}

// Reason 0 is accepted here and sets its own bit, unlike in BitDeRaison, where 0 stands for no
// reason.
void TValeursPlaces::AjouterRaison(TSemaines semaines, int place, int raison) {
  if (raison < 0 || raison > RaisonMaximale) return;
  AjouterRaisons(semaines, place, RaisonSeule(raison));
}

// Adds to the reasons already noted and touches neither the score nor the sets of impossible
// weeks, so a place can carry a reason while remaining possible.
void TValeursPlaces::AjouterRaisons(TSemaines semaines, int place, TRaisons bits) {
  if (bits == 0) return;
  TRaisons* raisons =
      TableRaisons_.data() + Case(place) * static_cast<std::size_t>(Index_.Nombre());
  Index_.PourChaque(semaines, [&](int, int k) { raisons[k] |= bits; });
}

// The true result is what the walk over the starts gathers to tell its caller that something was
// refused. The diagnostics get the refusal of this start with its source; which places lose all
// their starts is worked out later by NoterDiagnostics.
bool TValeursPlaces::MarquerPlaceImpossible(int semaine, int place, TIdentifiantsSource source,
                                            bool parRessource, int raison) {
  EcrireImpossible(semaine, Index_.Rang(semaine), place, raison);
  if (Diagnostics_ != nullptr)
    Diagnostics_->NoterRaisonSemaine(semaine, place, raison, parRessource, source.Cause,
                                     source.Detail);
  return true;
}

// Returns the weeks as they were given, without cutting them to the index, and 0 when there were
// none. Callers take a result other than 0 as the sign that a refusal was made.
TSemaines TValeursPlaces::MarquerSemainesImpossibles(TSemaines semaines, int place,
                                                     TIdentifiantsSource source, bool parRessource,
                                                     int raison) {
  if (semaines == 0) return 0;
  EcrireSemainesImpossibles(semaines, place, BitNote(raison));
  if (Diagnostics_ != nullptr)
    Diagnostics_->NoterRaisonSemaines(semaines, place, raison, parRessource, source.Cause,
                                      source.Detail);
  return semaines;
}

// Takes over the values, the sets of impossible weeks and the key, but not the reasons, the
// diagnostics or the context: CopierTout adds those. Unless the tables had to be resized, the
// reasons of this table stay as they were before the copy.
void TValeursPlaces::Copier(const TValeursPlaces& autre) {
  if (autre.NombrePlaces_ != NombrePlaces_ || !(autre.Index_ == Index_)) {
    Dimensionner(autre.NombrePlaces_, autre.Index_);
    DimensionnerTables();
  }
  NoterRemise();
  // The resizing above worked out the day starts with the old geometry, so they are computed again
  // once the new one is in place. The shape number changes too, even if the count of places is the
  // same, because pooled values must match the geometry as well.
  if (!(Geometrie_ == autre.Geometrie_)) {
    NoterForme();
    Geometrie_ = autre.Geometrie_;
    CalculerDebutsJours();
  }
  Valeurs_ = autre.Valeurs_;
  DomaineImpossible_ = autre.DomaineImpossible_;
  DomaineImpossibleOuAssoupli_ = autre.DomaineImpossibleOuAssoupli_;
  // The sets of impossible weeks have just been replaced as a whole rather than through a refusal,
  // so the count is moved by hand, as in ReprendrePlace.
  ++Interdictions_;
  ReinitialiserEtape();
  CleCours_ = autre.CleCours_;
  CleRestriction_ = autre.CleRestriction_;
  CleSemaines_ = autre.CleSemaines_;
  CleRaisonsAssouplies_ = autre.CleRaisonsAssouplies_;
}

// The step marks are copied after Copier because Copier starts a new step, which would otherwise
// undo them. The diagnostics and the context are shared pointers, not copies: whatever is noted
// through either table afterwards lands in the same diagnostics.
void TValeursPlaces::CopierTout(const TValeursPlaces& autre) {
  TValeursPlaces::Copier(autre);
  Etapes_ = autre.Etapes_;
  Etape_ = autre.Etape_;
  TableRaisons_ = autre.TableRaisons_;
  Diagnostics_ = autre.Diagnostics_;
  DiagnosticsAssouplis_ = autre.DiagnosticsAssouplis_;
  Contexte_ = autre.Contexte_;
  IgnorerDomaine = autre.IgnorerDomaine;
  PermettreIgnorerDomaine_ = autre.PermettreIgnorerDomaine_;
}

// Compares what an evaluation produced and leaves out the key, the steps and the diagnostics.
// Reasons count, so a table filled by Copier alone may differ from its source here, while one
// filled by CopierTout is equal.
bool TValeursPlaces::MemesValeurs(const TValeursPlaces& autre) const {
  return NombrePlaces_ == autre.NombrePlaces_ && Index_ == autre.Index_ &&
         Valeurs_ == autre.Valeurs_ && DomaineImpossible_ == autre.DomaineImpossible_ &&
         DomaineImpossibleOuAssoupli_ == autre.DomaineImpossibleOuAssoupli_ &&
         TableRaisons_ == autre.TableRaisons_;
}

// The values are lent: the pool owns them and the caller must not delete them. A new one is built
// only when the pool has no free one of this shape.
TValeursIntermediaires* TValeursPlaces::ValeursIntermediaires() {
  TValeursIntermediaires* v = Reserve_->Prendre(*this);
  if (v != nullptr) [[likely]]
    return v;
  return NouvellesValeursIntermediaires();
}

TValeursIntermediaires* TValeursPlaces::NouvellesValeursIntermediaires() {
  // The new values are built with this table as their owner, so they enter the pool already lent
  // and cannot be handed to another table.
  return Reserve_->Inserer(std::make_unique<TValeursIntermediaires>(this));
}

// CreerDepuis gives its new table the same pool, so emptying it here empties it for every table
// that shares it.
void TValeursPlaces::ViderReserve() { Reserve_->Vider(); }

// Brings one place back from another table for some weeks. All these weeks receive the same score,
// the lowest the other table has among them: 40 in one week and 25 in another give 25 in both. The
// reasons of the place are left as they are.
void TValeursPlaces::ReprendrePlace(const TValeursPlaces& autre, TSemaines semaines, int place) {
  NoterRemise();
  EcrireSemaines(semaines, place, autre.Minimum(semaines, place));
  const std::size_t c = Case(place);
  // Only the bits of the given weeks are replaced. With 0110 here, weeks 0011 and 0001 in the
  // other table, 0100 is kept and 0001 comes in, giving 0101: week 1 is freed, week 0 is refused
  // and week 2 is untouched.
  DomaineImpossible_[c] = (DomaineImpossible_[c] & ~semaines) |
                          (semaines & autre.DomaineImpossible_[autre.Case(place)]);
  ++Interdictions_;
  DomaineImpossibleOuAssoupli_[c] =
      (DomaineImpossibleOuAssoupli_[c] & ~semaines) |
      (semaines & autre.DomaineImpossibleOuAssoupli_[autre.Case(place)]);
}

// Reason 0 means the rule is off: nothing is marked and even the current step is kept. With
// reinitialiser false, the mark joins the step of the caller, who then reports the whole step;
// reporting it here would judge a step that is only partly filled.
bool TValeursPlaces::Interdire(int semaine, int place, TIdentifiantsSource source,
                               bool reinitialiser, bool parRessource, int raison) {
  if (raison == 0) return false;
  if (reinitialiser) ReinitialiserEtape();
  const bool r = MarquerPlaceImpossible(semaine, place, source, parRessource, raison);
  if (Diagnostics_ != nullptr && reinitialiser)
    NoterDiagnostics(Hebdo::Seule(semaine), place, parRessource, raison, SansDuree, place);
  return r;
}

void TValeursPlaces::InterdireSemaines(TSemaines semaines, int place, TIdentifiantsSource source,
                                       bool reinitialiser, bool parRessource, int raison) {
  if (raison == 0) return;
  if (reinitialiser) ReinitialiserEtape();
  // When marking is simple there are no diagnostics to fill and no marking of a derived class to
  // respect, so the source and the resource flag have no use and the cells are written directly.
  if (MarquageSimple()) {
    // MarquerSemainesImpossibles of this class, which notes nothing here.
    if (semaines != 0) EcrireSemainesImpossibles(semaines, place, BitNote(raison));
    return;
  }
  MarquerSemainesImpossibles(semaines, place, source, parRessource, raison);
  if (Diagnostics_ != nullptr && reinitialiser)
    NoterDiagnostics(semaines, place, parRessource, raison, SansDuree, place);
}

// Refuses, for one week, the starts from which the course would hold a place of the range premiere
// to derniere. In a day starting at 10, a course of 3 places covers place 12 from starts 10, 11
// and 12. The table can exclude starts unless IgnorerDomaine is set, and the mask excludes those
// that hold no place of the range that week.
bool TValeursPlaces::InterdireCouvrant(int semaine, int premiere, TIdentifiantsSource source,
                                       bool reinitialiser, bool parRessource, int raison,
                                       std::span<const TSemaines> table, const TMasqueCours* masque,
                                       int duree, int derniere) {
  if (raison == 0) return false;
  if (reinitialiser) ReinitialiserEtape();
  const bool r = ParcourirDebuts(
      semaine, premiere,
      [&](int w, int s) { return MarquerPlaceImpossible(w, s, source, parRessource, raison); },
      table, masque, duree, derniere);
  if (Diagnostics_ != nullptr && reinitialiser)
    NoterDiagnostics(Hebdo::Seule(semaine), premiere, parRessource, raison, SansDuree, derniere);
  return r;
}

TSemaines TValeursPlaces::InterdireCouvrantSemaines(TSemaines semaines, int premiere,
                                                    TIdentifiantsSource source, bool reinitialiser,
                                                    bool parRessource, int raison,
                                                    std::span<const TSemaines> table,
                                                    const TMasqueCours* masque, int duree,
                                                    int derniere) {
  if (raison == 0) return 0;
  if (reinitialiser) ReinitialiserEtape();
  if (MarquageSimple()) {
    // MarquerSemainesImpossibles of this class at each start, which notes
    // nothing here: its writes without a call for each.
    const TRaisons bit = BitNote(raison);
    if (semaines != 0 && duree >= 1 && premiere <= derniere && (table.empty() || IgnorerDomaine)) {
      // Weeks in which the mask holds every offset of the course. With offsets 0111 and 0110 the
      // common weeks are 0110: a request for 0100 can take the short way, while 0101 cannot,
      // because week 0 lacks the second offset. Without a mask every week stays common.
      TSemaines communes = ~TSemaines{0};
      for (int i = 0; masque != nullptr && i < duree; ++i) communes &= masque->Semaines(i);
      if ((semaines & ~communes) == 0) {
        // Every start of the walk covers the range at one offset at least,
        // each of which holds all the weeks: every start is marked in them
        // all, and the walk need not ask the mask at each.
        const int jour = Geometrie_.DebutJour(premiere);
        const int fin = DernierDebutDuJour(derniere, duree, jour);
        int s = PremierDebutDuJour(premiere, duree, jour);
        // No start of the day fits both the course and the range, so nothing was refused and the
        // result must be 0 rather than the weeks asked for.
        if (s > fin) return 0;
        for (; s <= fin; ++s) EcrireSemainesImpossibles(semaines, s, bit);
        return semaines;
      }
    }
    return ParcourirDebutsSemaines(
        semaines, premiere,
        [&](TSemaines w, int s) {
          EcrireSemainesImpossibles(w, s, bit);
          return w;
        },
        table, masque, duree, derniere);
  }
  // The full way: each start goes through the marking method, which may be a derived class's and
  // which notes its source, and the step is then reported once for the whole range.
  const TSemaines sortie = ParcourirDebutsSemaines(
      semaines, premiere,
      [&](TSemaines w, int s) {
        return MarquerSemainesImpossibles(w, s, source, parRessource, raison);
      },
      table, masque, duree, derniere);
  if (Diagnostics_ != nullptr && reinitialiser)
    NoterDiagnostics(semaines, premiere, parRessource, raison, SansDuree, derniere);
  return sortie;
}

// Gathers what does not change between calls for the same course, so that many ranges can be
// refused without reading the mask anew each time. The mask is kept by pointer: it must outlive
// the result and hold the same weeks, and the way of marking must not change meanwhile. The calls
// that use the result assert both conditions, the mask only under ZEM_INVARIANTS.
TValeursPlaces::TDeuxRaisonsPreparees TValeursPlaces::PreparerDeuxRaisons(
    int autreRaison, const TMasqueCours* masque, int duree) const {
  TDeuxRaisonsPreparees p;
  p.Masque = masque;
  p.Duree = duree;
  p.AutreRaison = autreRaison;
  p.Simple = Diagnostics_ == nullptr && !MarqueSesPlaces();
  for (int i = 0; masque != nullptr && i < duree; ++i) p.Communes &= masque->Semaines(i);
  p.AutreBit = BitDeRaison(autreRaison);
  return p;
}

// Hands out raw pointers into the tables for direct writing. They hold only as long as the vectors
// are not resized, so the result must not be kept across a Dimensionner or a Copier that changes
// the dimensions. Communes is 0 when marking is not simple, the course has no place or the day
// exceeds 64 places.
TValeursPlaces::TEcritureDeuxRaisons TValeursPlaces::PreparerEcriture(
    const TDeuxRaisonsPreparees& preparees) {
  ZEM_ASSERT_MSG(preparees.Simple == MarquageSimple(),
                 "the values mark their starts as they did when the call was prepared");
  TEcritureDeuxRaisons e;
  e.Valeurs = this;
  e.Cellules = Valeurs_.data();
  e.Raisons = TableRaisons_.data();
  e.Etapes = Etapes_.data();
  e.Impossibles = DomaineImpossible_.data();
  e.ImpossiblesOuAssouplies = DomaineImpossibleOuAssoupli_.data();
  e.DebutsJours = DebutsJours_.data();
  e.Index = &Index_;
  e.Pas = static_cast<std::size_t>(Index_.Nombre());
  e.Indexees = Index_.Semaines();
  // The starts of a day counted in a word.
  e.Communes = preparees.Simple && preparees.Duree >= 1 && Geometrie_.PlacesParJour <= 64
                   ? preparees.Communes
                   : 0;
  e.Duree = preparees.Duree;
  // Counted from the start of the day: 10 places and a course of 3 give 7. It is negative for a
  // course longer than the day, for which no start fits.
  e.DernierDebutJour = Geometrie_.PlacesParJour - preparees.Duree;
  e.AutreRaison = preparees.AutreRaison;
  e.AutreBit = preparees.AutreBit;
  e.Forme = Forme();
  return e;
}

// For a single call; a caller with many ranges for the same course saves work by preparing once
// and using the other form.
TSemaines TValeursPlaces::InterdireCouvrantSemainesDeuxRaisons(TSemaines semaines, int premiere,
                                                               int raison, int autreRaison,
                                                               const TMasqueCours* masque,
                                                               int duree, int derniere) {
  return InterdireCouvrantSemainesDeuxRaisons(PreparerDeuxRaisons(autreRaison, masque, duree),
                                              semaines, premiere, raison, derniere);
}

TSemaines TValeursPlaces::InterdireCouvrantSemainesDeuxRaisons(
    const TDeuxRaisonsPreparees& preparees, TSemaines semaines, int premiere, int raison,
    int derniere) {
  const TMasqueCours* const masque = preparees.Masque;
  const int duree = preparees.Duree;
  ZEM_ASSERT_MSG(preparees.Simple == (Diagnostics_ == nullptr && !MarqueSesPlaces()),
                 "the values mark their starts as they did when the call was prepared");
#ifdef ZEM_INVARIANTS
  const TSemaines communes = PreparerDeuxRaisons(preparees.AutreRaison, masque, duree).Communes;
  ZEM_ASSERT_MSG(preparees.Communes == communes,
                 "the mask holds the weeks it held when the call was prepared");
#endif
  // Diagnostics need each reason in a step of its own, so the range is refused twice and the weeks
  // of both passes are united.
  if (!preparees.Simple)
    return InterdireCouvrantSemaines(semaines, premiere, {}, true, true, raison, {}, masque, duree,
                                     derniere) |
           InterdireCouvrantSemaines(semaines, premiere, {}, true, true, preparees.AutreRaison, {},
                                     masque, duree, derniere);
  // With both reasons off, the current step is kept, as in the forms with one reason. With only
  // one of them off, its bit is empty and the other still refuses the range.
  if (raison == 0 && preparees.AutreRaison == 0) return 0;
  ReinitialiserEtape();
  // Both reasons mark the same cells impossible: one pass writes them and
  // notes both.
  const TRaisons raisons = BitDeRaison(raison) | preparees.AutreBit;
  const auto n = static_cast<std::size_t>(Index_.Nombre());
  // Every start of the walk covers the range at one offset at least; when
  // every offset of the mask holds all the weeks, each start is marked in
  // all of them, and the same cells of each start's row are written.
  if (semaines != 0 && duree >= 1 && premiere <= derniere &&
      (semaines & ~preparees.Communes) == 0) {
    const int jour = Geometrie_.DebutJour(premiere);
    const int fin = DernierDebutDuJour(derniere, duree, jour);
    int s = PremierDebutDuJour(premiere, duree, jour);
    if (s > fin) return 0;
    // Weeks outside the index do not matter here. When every column is concerned, the row is
    // written from end to end instead of looking up the rank of each week.
    const bool toutes = (semaines & Index_.Semaines()) == Index_.Semaines();
    for (; s <= fin; ++s) {
      std::int32_t* ligne = Ligne(s);
      TRaisons* r = TableRaisons_.data() + Case(s) * n;
      if (toutes) {
        for (std::size_t k = 0; k < n; ++k) {
          ligne[k] = ValeurPlace::Impossible;
          r[k] |= raisons;
        }
      } else {
        Index_.PourChaque(semaines, [&](int, int k) {
          ligne[k] = ValeurPlace::Impossible;
          r[k] |= raisons;
        });
      }
      // The cells alone are not enough: the tables of impossible weeks per place must follow them,
      // since CouvrantSemainesInterdites requires both to agree.
      AjouterAuxTables(semaines, s, true);
    }
    return semaines;
  }
  return ParcourirDebutsSemaines(
      semaines, premiere,
      [&](TSemaines w, int s) {
        // The values and the reasons of the weeks in one walk.
        std::int32_t* ligne = Ligne(s);
        TRaisons* r = TableRaisons_.data() + Case(s) * n;
        Index_.PourChaque(w, [&](int, int k) {
          ligne[k] = ValeurPlace::Impossible;
          r[k] |= raisons;
        });
        AjouterAuxTables(w, s, true);
        return w;
      },
      {}, masque, duree, derniere);
}

// Answers whether refusing this range for both reasons would change nothing lasting, without
// writing anything. Each start of the walk must already be impossible in its weeks, carry both
// reasons and have those weeks in its set of impossible weeks. A reason 0 asks for no bit, and a
// range that no start covers gives true.
bool TValeursPlaces::CouvrantSemainesInterdites(TSemaines semaines, int premiere, int raison,
                                                int autreRaison, const TMasqueCours* masque,
                                                int duree, int derniere) const {
  const TRaisons raisons = BitDeRaison(raison) | BitDeRaison(autreRaison);
  bool marquees = true;
  ParcourirDebutsSemaines(
      semaines, premiere,
      [&](TSemaines w, int s) {
        // The reasons are asked one week at a time: asked for all weeks together, they would be
        // united, and a reason noted in one week would pass for the others.
        Index_.PourChaque(w, [&](int semaine, int) {
          marquees = marquees && Valeur(semaine, s) == ValeurPlace::Impossible &&
                     (Raisons(s, Hebdo::Seule(semaine)) & raisons) == raisons;
        });
        marquees = marquees && (SemainesImpossibles(s) & w & Index_.Semaines()) ==
                                   (w & Index_.Semaines());
        return TSemaines{0};
      },
      {}, masque, duree, derniere);
  return marquees;
}

// Adds an amount to the score of every start that covers the range in one week. The false result
// tells the caller that nothing was refused, since adding reports no refusal whatever the amount.
bool TValeursPlaces::AjouterCouvrant(int semaine, int premiere, bool parRessource, int raison,
                                     std::span<const TSemaines> table, std::int32_t montant,
                                     const TMasqueCours* masque, int duree, int derniere) {
  // The week's cell is the same at every start.
  const int rang = Index_.Rang(semaine);
  if (masque == nullptr && (table.empty() || IgnorerDomaine) && Diagnostics_ == nullptr) {
    // Nothing skips a start and nothing is noted: the starts are the cells
    // of the week one row apart.
    if (rang < 0 || montant == 0) return false;
    const int jour = Geometrie_.DebutJour(premiere);
    const int fin = DernierDebutDuJour(derniere, duree, jour);
    int s = PremierDebutDuJour(premiere, duree, jour);
    if (s > fin) return false;
    const auto pas = static_cast<std::size_t>(Index_.Nombre());
    ZEM_ASSERT(fin < NombrePlaces_);
    // With 2 weeks indexed and rank 1, the pointer goes from cell 2 * s + 1 to 2 * s + 3, that is,
    // the same week at the next start. The rank was checked just before: a week outside the index
    // would give -1 and write into the row above.
    for (std::int32_t* v = Ligne(s) + rang; s <= fin; ++s, v += pas)
      *v = ValeurPlace::Ajouter(*v, montant);
    return false;
  }
  return ParcourirDebuts(
      semaine, premiere,
      [&](int w, int s) {
        AjouterValeurAuRang(w, rang, s, parRessource, raison, montant);
        return false;
      },
      table, masque, duree, derniere);
}

void TValeursPlaces::AjouterCouvrantSemaines(TSemaines semaines, int premiere, bool parRessource,
                                             int raison, std::span<const TSemaines> table,
                                             std::int32_t montant, const TMasqueCours* masque,
                                             int duree, int derniere) {
  ParcourirDebutsSemaines(
      semaines, premiere,
      [&](TSemaines w, int s) {
        AjouterValeurSemaines(w, s, parRessource, raison, montant);
        return TSemaines{0};
      },
      table, masque, duree, derniere);
}

// Refuses the starts that overlap the range, except premiere itself. In a day starting at 10, a
// course of 3 places and a range 13 to 14 give the starts 11, 12 and 14. The marks join the
// current step of the caller, as no new one is begun here, and are reported together at the end.
void TValeursPlaces::InterdireChevauchements(TSemaines semaines, int premiere, bool parRessource,
                                             int raison, const TMasqueCours* masque, int duree,
                                             int derniere) {
  if (semaines == 0 || raison == 0) return;
  // Left without initial values because SemainesCouvrantes clears the whole span before filling
  // it. The entries are read by offset from the start of the day, hence s - d below.
  std::array<TSemaines, TGeometrie::MaxPlacesParJour> couvrantes;
  SemainesCouvrantes(semaines, premiere, masque, duree, derniere, couvrantes);
  const int d = Geometrie_.DebutJour(premiere);
  const int fin = DernierDebutDuJour(derniere, duree, d);
  for (int s = PremierDebutDuJour(premiere, duree, d); s <= fin; ++s)
    if (s != premiere)
      InterdireSemaines(couvrantes[static_cast<std::size_t>(s - d)], s, {}, false, parRessource,
                        raison);
  if (Diagnostics_ != nullptr)
    NoterDiagnostics(semaines, premiere, parRessource, raison, SansDuree, derniere);
}

// Bit q of refusees stands for place premiere + q. A step is begun for every place, refused or
// not, so the step left at the end is that of the last place alone, just as if the places had been
// handled one by one.
void TValeursPlaces::MarquerPlacesEtapeParEtape(int semaine, int rang, int premiere, int nombre,
                                                std::uint64_t refusees, int raison) {
  for (int q = 0; q < nombre; ++q) {
    ReinitialiserEtape();
    if (((refusees >> q) & 1U) != 0) MarquerPlaceSansEtape(semaine, rang, premiere + q, raison);
  }
}

// The marks are wiped in the same go as the number returns to 1; otherwise marks left by earlier
// steps would be taken for those of the steps to come.
void TValeursPlaces::RecommencerEtapes() {
  for (TEtapePlace& e : Etapes_) e = TEtapePlace{};
  Etape_ = 1;
}

// Notes a reason at a place only in the weeks where the current step refused every start covering
// it. For 2 places of course, place 14 is covered from 13 and 14: if 13 is refused in weeks 0 and
// 1 but 14 only in week 1, then only week 1 is noted. Weeks that would be lost if relaxed refusals
// also counted go to the second diagnostics. The range must lie in one day, since the day is taken
// from premiere.
void TValeursPlaces::NoterDiagnostics(TSemaines semaines, int premiere, bool, int raison, int duree,
                                      int derniere) {
  if (semaines == 0 || Diagnostics_ == nullptr) return;
  // SansDuree asks for the duration of the course being evaluated. Once MemoriserCle has dropped
  // the context it becomes 0, so reports belong before that call.
  if (duree == SansDuree) duree = Contexte_ != nullptr ? Contexte_->Duree : 0;
  if (derniere < premiere) return;
  const bool couverture = (RaisonsNoteesSansCouverture & RaisonSeule(raison)) == 0;
  const int jour = Geometrie_.DebutJour(premiere);
  for (int p = premiere; p <= derniere; ++p) {
    TSemaines h = semaines;
    TSemaines r = semaines;
    if (couverture) {
      const int fin = DernierDebutDuJour(p, duree, jour);
      // A place that no start of the course can cover leaves this loop without a turn, and all the
      // weeks given are then noted for it.
      for (int s = PremierDebutDuJour(p, duree, jour); s <= fin; ++s) {
        h &= SemainesImpossiblesEtape(s);
        r &= SemainesImpossiblesOuAssoupliesEtape(s);
      }
    }
    Diagnostics_->NoterRaisonPlaces(h, p, p, raison);
    if (DiagnosticsAssouplis_ != nullptr)
      DiagnosticsAssouplis_->NoterRaisonPlaces(r & ~h, p, p, raison);
  }
}

bool TValeursPlaces::AjouterValeur(int semaine, int place, bool parRessource, int raison,
                                   std::int32_t montant) {
  // A week outside the index has no column and gets a negative rank, which is passed on as it is.
  // The result is false because an addition refuses nothing.
  AjouterValeurAuRang(semaine, Index_.Rang(semaine), place, parRessource, raison, montant);
  return false;
}

// Diagnostics_ is used without a test, so it must be set before this is called. The zeros stand
// where a refusal would give its source.
void TValeursPlaces::NoterValeur(int semaine, int place, bool parRessource, int raison) {
  Diagnostics_->NoterRaisonSemaine(semaine, place, raison, parRessource, 0, 0);
}

void TValeursPlaces::NoterValeurSemaines(TSemaines semaines, int place, bool parRessource,
                                         int raison) {
  Diagnostics_->NoterRaisonSemaines(semaines, place, raison, parRessource, 0, 0);
}

// A range reduced to one place: the starts concerned are all those whose course would hold that
// place, not only the start at the place itself.
void TValeursPlaces::AjouterDebuts(TSemaines semaines, int place, bool parRessource, int raison,
                                   std::int32_t montant, const TMasqueCours* masque, int duree) {
  AjouterCouvrantSemaines(semaines, place, parRessource, raison, {}, montant, masque, duree, place);
}

// Begins a step of its own, so the marks of the caller's current step are no longer the current
// ones after this call.
bool TValeursPlaces::InterdireDebuts(int semaine, int place, bool parRessource, int raison,
                                     const TMasqueCours* masque, int duree) {
  return InterdireCouvrant(semaine, place, {}, true, parRessource, raison, {}, masque, duree,
                           place);
}

TSemaines TValeursPlaces::InterdireDebutsSemaines(TSemaines semaines, int place, bool parRessource,
                                                  int raison, const TMasqueCours* masque,
                                                  int duree) {
  return InterdireCouvrantSemaines(semaines, place, {}, true, parRessource, raison, {}, masque,
                                   duree, place);
}

// The reasons of the weeks are united, so a bit tells that the reason holds in at least one of
// them but not in which. No indexed week gives the empty set.
TRaisons TValeursPlaces::Raisons(int place, TSemaines semaines) const {
  const TRaisons* raisons =
      TableRaisons_.data() + Case(place) * static_cast<std::size_t>(Index_.Nombre());
  TRaisons r = 0;
  Index_.PourChaque(semaines, [&](int, int k) { r |= raisons[k]; });
  return r;
}

// To be called when the evaluation is over: it takes from the context what identifies the result,
// then drops the pointer, so that the table can outlive the context. Called a second time, it
// finds no context and leaves the key alone.
void TValeursPlaces::MemoriserCle() {
  if (Contexte_ != nullptr) {
    CleCours_ = Contexte_->Cours;
    CleRestriction_ = Contexte_->JourEvalue;
    CleRaisonsAssouplies_ = Contexte_->RaisonsAssouplies;
  }
  Contexte_ = nullptr;
}

bool TValeursPlaces::EstCleValide(std::uint32_t cours, TSemaines semaines,
                                  TRaisons raisonsAssouplies, std::int32_t restriction) const {
  if (cours != CleCours_) return false;
  // Every indexed week asked for must have been evaluated; weeks outside the index are ignored.
  // With index 0111 and key 0011, a request for 1010 passes because only 0010 counts, while 0100
  // fails.
  if ((semaines & Index_.Semaines() & ~CleSemaines_) != 0) return false;
  if (raisonsAssouplies != CleRaisonsAssouplies_) return false;
  // A restriction equal to the number of days means the evaluation was not limited to one day, so
  // it serves for any request. A result limited to day 2 serves only a request for day 2.
  if (CleRestriction_ != Geometrie_.NombreJours && CleRestriction_ != restriction) return false;
  // While a context is still attached, the evaluation is under way and the key may still be
  // provisional, so the course is checked against the context too.
  return Contexte_ == nullptr || cours == Contexte_->Cours;
}

// TCumulParPlace

TCumulParPlace::TCumulParPlace(const TGeometrie& geometrie, const TIndexSemaines& index)
    : TValeursHebdoParPlace(geometrie.PlacesParSemaine, index), Geometrie_(geometrie) {}

// Adds an amount to all the places of one day in one week, leaving out those that the table bars
// for that week. The table is read by place within the day, and places past its end are added to
// as if nothing barred them.
void TCumulParPlace::AjouterJour(int semaine, int jour, std::int32_t montant,
                                 std::span<const TSemaines> table) {
  // Adding nothing changes no value: the rules add many empty parts.
  const int k = Index_.Rang(semaine);
  if (montant == 0 || k < 0) return;
  const int ppj = Geometrie_.PlacesParJour;
  const std::size_t pas = static_cast<std::size_t>(Index_.Nombre());
  std::int32_t* v = Ligne(jour * ppj) + k;
  if (table.empty()) {
    for (int i = 0; i < ppj; ++i, v += pas) *v = ValeurPlace::Ajouter(*v, montant);
    return;
  }
  const TSemaines bit = Hebdo::Seule(semaine);
  for (int i = 0; i < ppj; ++i, v += pas) {
    const auto j = static_cast<std::size_t>(i);
    if (j < table.size() && (table[j] & bit) != 0) {
      // A place left out no longer has the same sum as the rest of its day, so the day cannot be
      // treated as one uniform amount. Here the flag is only ever raised, and it covers the whole
      // table rather than this day.
      JoursInegaux_ = true;
      continue;
    }
    *v = ValeurPlace::Ajouter(*v, montant);
  }
}

// TValeursIntermediaires

TValeursIntermediaires::TValeursIntermediaires(TValeursPlaces* proprietaire)
    : TValeursHebdoParPlacePlus(proprietaire->Geometrie(), proprietaire->Index()),
      Proprietaire_(proprietaire) {}

// The value under which a counter refuses its place, asked by Decompter at each countdown. The
// forms that handle a whole range at once compare with 1 directly and do not ask this method.
std::int32_t TValeursIntermediaires::Seuil(int, int) const { return 1; }

void TValeursIntermediaires::AffectationSuivie(TSemaines, int, std::int32_t) {}

void TValeursIntermediaires::ToutesPlacesAffectees(std::int32_t, TSemaines) {}

// Here a cell serves as a set of bits rather than a counter, and RetirerBits later refuses the
// place when the set becomes empty. The conversion to unsigned keeps the top bit an ordinary bit.
// The two uses must not be mixed in one cell.
void TValeursIntermediaires::AjouterBits(int semaine, int premiere, std::uint32_t bits,
                                         int derniere) {
  if (bits == 0) return;
  const int k = Index_.Rang(semaine);
  if (k < 0) return;
  for (int p = premiere; p <= derniere; ++p) {
    std::int32_t& v = Ligne(p)[k];
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) | bits);
  }
}

// The counter goes down in every case, but true is returned only if the place has now to be
// refused. A counter at 3 reduced by 2 gives 1 and holds; reduced by 2 again it gives -1 and
// refuses. A week already refused at this place in the current step gives false, which spares a
// second mark.
bool TValeursIntermediaires::Decompter(int semaine, int place, std::int32_t montant) {
  const int k = Index_.Rang(semaine);
  if (k < 0) return false;
  std::int32_t& v = Ligne(place)[k];
  v = ValeurPlace::Ajouter(v, ValeurPlace::Oppose(montant));
  return v < Seuil(semaine, place) &&
         !Hebdo::Contient(Proprietaire_->SemainesImpossiblesEtape(place), semaine);
}

TSemaines TValeursIntermediaires::DecompterSemaines(TSemaines semaines, int place,
                                                    std::int32_t montant) {
  TSemaines sortie = 0;
  Index_.PourChaque(semaines, [&](int w, int) {
    if (Decompter(w, place, montant)) sortie |= Hebdo::Seule(w);
  });
  return sortie;
}

bool TValeursIntermediaires::DecompterEtInterdire(int semaine, int place, const TDecompte& decompte,
                                                  bool parRessource, int raison) {
  if (!Decompter(semaine, place, decompte.Montant)) return false;
  // The refusal joins the current step rather than starting one, because Decompter reads that step
  // to recognise the weeks already refused; a new step would make it forget them.
  Proprietaire_->Interdire(semaine, place, decompte.Identifiants, false, parRessource, raison);
  return true;
}

TSemaines TValeursIntermediaires::DecompterSemainesEtInterdire(TSemaines semaines, int place,
                                                               const TDecompte& decompte,
                                                               bool parRessource, int raison) {
  const TSemaines sortie = DecompterSemaines(semaines, place, decompte.Montant);
  if (sortie != 0)
    Proprietaire_->InterdireSemaines(sortie, place, decompte.Identifiants, false, parRessource,
                                     raison);
  return sortie;
}

// Refuses the place at the moment its last bit goes. From 0110, removing 0010 leaves 0100 and
// nothing happens; removing 0100 then empties the cell and refuses. A cell that was already empty
// refuses nothing, so removing the same bits again is harmless.
bool TValeursIntermediaires::RetirerBits(int semaine, int place, std::uint32_t bits,
                                         bool parRessource, int raison) {
  const int k = Index_.Rang(semaine);
  if (k < 0) return false;
  std::int32_t& v = Ligne(place)[k];
  const auto ancienne = static_cast<std::uint32_t>(v);
  v = static_cast<std::int32_t>(ancienne & ~bits);
  if (ancienne == 0 || v != 0) return false;
  Proprietaire_->Interdire(semaine, place, {}, false, parRessource, raison);
  return true;
}

// The weeks whose set has just become empty are gathered first and refused in one call, within the
// step of the caller.
TSemaines TValeursIntermediaires::RetirerBitsSemaines(TSemaines semaines, int place,
                                                      std::uint32_t bits, bool parRessource,
                                                      int raison) {
  std::int32_t* ligne = Ligne(place);
  TSemaines sortie = 0;
  Index_.PourChaque(semaines, [&](int w, int k) {
    const auto ancienne = static_cast<std::uint32_t>(ligne[k]);
    ligne[k] = static_cast<std::int32_t>(ancienne & ~bits);
    if (ancienne != 0 && ligne[k] == 0) sortie |= Hebdo::Seule(w);
  });
  if (sortie != 0) Proprietaire_->InterdireSemaines(sortie, place, {}, false, parRessource, raison);
  return sortie;
}

// Tells by how much a counter is short of 1: -4 gives 5. In quarters the shortage is rounded up,
// so 5 becomes (5 - 1) / 4 + 1 = 2. A counter at Impossible or below has no measurable shortage,
// and is answered before the subtraction.
std::int32_t TValeursIntermediaires::Depassement(int semaine, int place) const {
  const std::int32_t v = Valeur(semaine, place);
  if (v <= ValeurPlace::Impossible) return ValeurPlace::PlusGrande;
  std::int32_t r = 1 - v;
  if (EnQuarts) r = (r - 1) / 4 + 1;
  return r;
}

// Must come before the walk over the starts, which consults the flag of these values, whereas the
// setting is made on the owner. The step, too, belongs to the owner.
void TValeursIntermediaires::Preparer(bool reinitialiser) {
  IgnorerDomaine = Proprietaire_->IgnorerDomaine;
  if (reinitialiser) Proprietaire_->ReinitialiserEtape();
}

// Reports only when something was refused and the caller began the step itself. A step begun
// further up may hold marks of other calls still to come, and it is for that caller to report it.
void TValeursIntermediaires::NoterEtape(bool change, bool reinitialiser, TSemaines semaines,
                                        int premiere, bool parRessource, int raison, int derniere) {
  if (change && reinitialiser && Proprietaire_->Diagnostics() != nullptr)
    Proprietaire_->NoterDiagnostics(semaines, premiere, parRessource, raison, SansDuree, derniere);
}

bool TValeursIntermediaires::AppliquerDecompte(int semaine, int place, TIdentifiantsSource source,
                                               bool reinitialiser, bool parRessource, int raison,
                                               std::int32_t montant) {
  Preparer(reinitialiser);
  const bool r = DecompterEtInterdire(semaine, place, {montant, source}, parRessource, raison);
  NoterEtape(r, reinitialiser, Hebdo::Seule(semaine), place, parRessource, raison, place);
  return r;
}

bool TValeursIntermediaires::AppliquerDecomptesCumul(int semaine, int premiere, int derniere,
                                                     TIdentifiantsSource source,
                                                     bool parRessource, int raison,
                                                     const TCumulParPlace& cumul) {
  // What AppliquerDecompte does at each place: a fresh step holds no week
  // refused, so a counter refuses its week when it falls under 1.
  IgnorerDomaine = Proprietaire_->IgnorerDomaine;
  // The two tables may index different weeks, so the rank of the week is looked up in each; using
  // one rank for both could read another week's sums.
  const int k = Index_.Rang(semaine);
  const int kc = cumul.Index().Rang(semaine);
  if (k >= 0) {
    // A range the cumul adds nothing to, every counter of it still at 1 or
    // more, stays as it is and refuses nothing: most days of a subject
    // pair's class hold no course of the other subject. Only the step is
    // left where it was, and each reader of a step starts its own.
    bool inchange = true;
    for (int s = premiere; s <= derniere && inchange; ++s)
      inchange = cumul.ValeurAuRang(kc, s) == 0 && Ligne(s)[k] >= 1;
    if (inchange) return false;
  }
  TValeursPlaces& proprietaire = *Proprietaire_;
  if (k < 0) {
    // Nothing is counted for a week outside the index, but a step is still begun for each place,
    // which leaves the owner with no mark in its current step.
    for (int s = premiere; s <= derniere; ++s) proprietaire.ReinitialiserEtape();
    return false;
  }
  bool r = false;
  if (proprietaire.MarquageSimple()) {
    // The same walk, the refused places of each run of 64 marked at once as
    // Interdire marks them, each after a step of its own.
    // The cells of the week, one row apart in each table, their steps and
    // starts read once: the writes could otherwise be those of the indexes
    // themselves. A week the cumul does not index adds nothing.
    const int kp = proprietaire.Index().Rang(semaine);
    const auto pas = static_cast<std::size_t>(Index_.Nombre());
    const auto pasCumul = static_cast<std::size_t>(cumul.Index().Nombre());
    // The refusals of a run must fit the 64 bits of one word: 150 places are handled as runs of
    // 64, 64 and 22.
    for (int debut = premiere; debut <= derniere; debut += 64) {
      const int nombre = std::min(64, derniere - debut + 1);
      std::int32_t* cellules = Ligne(debut) + k;
      ZEM_ASSERT(debut + nombre <= NombrePlaces_ && debut + nombre <= cumul.NombrePlaces());
      const std::int32_t* montants = kc >= 0 ? cumul.Ligne(debut) + kc : nullptr;
      std::uint64_t refusees = 0;
      for (std::size_t q = 0; q < static_cast<std::size_t>(nombre); ++q) {
        std::int32_t& v = cellules[q * pas];
        const std::int32_t montant = montants != nullptr ? montants[q * pasCumul] : 0;
        v = ValeurPlace::Ajouter(v, ValeurPlace::Oppose(montant));
        // Bit q is set when the counter at debut + q has fallen under 1, and
        // MarquerPlacesSansEtapes reads the word with the same numbering.
        refusees |= std::uint64_t{v < 1} << q;
      }
      proprietaire.MarquerPlacesSansEtapes(semaine, kp, debut, nombre, refusees, raison);
      r = r || refusees != 0;
    }
    return r;
  }
  // The way used when diagnostics are kept or the owner marks its places itself: each place has
  // its own step, which must be reported before the next turn begins another.
  for (int s = premiere; s <= derniere; ++s) {
    proprietaire.ReinitialiserEtape();
    std::int32_t& v = Ligne(s)[k];
    v = ValeurPlace::Ajouter(v, ValeurPlace::Oppose(cumul.ValeurAuRang(kc, s)));
    if (v >= 1) continue;
    Proprietaire_->Interdire(semaine, s, source, false, parRessource, raison);
    if (Proprietaire_->Diagnostics() != nullptr)
      Proprietaire_->NoterDiagnostics(Hebdo::Seule(semaine), s, parRessource, raison, SansDuree,
                                      s);
    r = true;
  }
  return r;
}

#ifdef ZEM_ASSERTIONS
// Checks the minimum that AppliquerDecomptesJourPlaceParPlace trusts to skip a whole day. Being a
// lower bound is not enough: one counter must equal it. Places past the values given count as 1,
// and an empty range passes.
void TValeursIntermediaires::VerifierPlusPetite(int premiere, int derniere,
                                                std::span<const std::int32_t> initiales,
                                                std::int32_t plusPetite) {
  bool minimum = premiere > derniere;
  for (int s = premiere; s <= derniere; ++s) {
    const auto o = static_cast<std::size_t>(s - premiere);
    const std::int32_t initiale = o < initiales.size() ? initiales[o] : 1;
    ZEM_ASSERT_MSG(initiale >= plusPetite, "no counter of the day is under its least one");
    minimum = minimum || initiale == plusPetite;
  }
  ZEM_ASSERT_MSG(minimum, "the least counter of the day is one of its counters");
}
#endif

// Gives the refusals of a day from initial values, without storing any counter: the values of this
// table are neither read nor changed, so a later call must be given its own initial values. Places
// past the end of initiales start at 1.
bool TValeursIntermediaires::AppliquerDecomptesJourPlaceParPlace(
    int semaine, int premiere, int derniere, TIdentifiantsSource source, bool parRessource,
    int raison, std::span<const std::int32_t> initiales, std::int32_t plusPetite,
    std::int32_t montant) {
  // Step for step what AppliquerDecomptesCumul does, the counter of each
  // place being its initial value and the cumul's the amount.
  IgnorerDomaine = Proprietaire_->IgnorerDomaine;
  const auto initiale = [&](int s) {
    const auto o = static_cast<std::size_t>(s - premiere);
    return o < initiales.size() ? initiales[o] : std::int32_t{1};
  };
  const int k = Index_.Rang(semaine);
  // As AppliquerDecomptesJour tells a day whose least counter is above the
  // amount.
  if (k >= 0 && montant >= 0 && plusPetite > montant) return false;
  TValeursPlaces& proprietaire = *Proprietaire_;
  if (k < 0) {
    for (int s = premiere; s <= derniere; ++s) proprietaire.ReinitialiserEtape();
    return false;
  }
  const std::int32_t retrait = ValeurPlace::Oppose(montant);
  bool r = false;
  const int nombre = derniere - premiere + 1;
  if (proprietaire.MarquageSimple() && nombre <= 64) {
    // A negative amount: the day's refused places marked at once as
    // Interdire marks them, each after a step of its own. The places past
    // the values given hold 1: all refused or none.
    const int kp = proprietaire.Index().Rang(semaine);
    // The maximum with 0 guards the conversion to an unsigned size: a negative count, from an
    // empty range, would otherwise become a huge one and let the loop read every value given.
    const int donnees = static_cast<int>(
        std::min(initiales.size(), static_cast<std::size_t>(std::max(nombre, 0))));
    std::uint64_t refusees = 0;
    // Initial values 3, 1 and 2 with an amount of 2 leave 1, -1 and 0, so bits 1 and 2 are set and
    // the first place remains.
    for (int q = 0; q < donnees; ++q)
      refusees |= std::uint64_t{ValeurPlace::Ajouter(initiales[static_cast<std::size_t>(q)],
                                                     retrait) < 1}
                  << q;
    // Sets the bits from donnees to nombre - 1: with 3 values for 5 places, 11111 and the bits
    // from 3 up give 11000. The test donnees < nombre also keeps both shifts under 64, since
    // nombre is then at least 1 and donnees at most 63.
    if (donnees < nombre && ValeurPlace::Ajouter(1, retrait) < 1)
      refusees |= (~std::uint64_t{0} >> (64 - nombre)) & (~std::uint64_t{0} << donnees);
    proprietaire.MarquerPlacesSansEtapes(semaine, kp, premiere, nombre, refusees, raison);
    return refusees != 0;
  }
  if (proprietaire.MarquageSimple()) {
    // A day of more than 64 places: each refused place marked in turn.
    const int kp = proprietaire.Index().Rang(semaine);
    for (int s = premiere; s <= derniere; ++s) {
      proprietaire.ReinitialiserEtape();
      if (ValeurPlace::Ajouter(initiale(s), retrait) >= 1) continue;
      // With reason 0 nothing is marked, yet the place still counts in the result, as it does on
      // the other ways through this method.
      if (raison != 0) proprietaire.MarquerPlaceSansEtape(semaine, kp, s, raison);
      r = true;
    }
    return r;
  }
  for (int s = premiere; s <= derniere; ++s) {
    proprietaire.ReinitialiserEtape();
    if (ValeurPlace::Ajouter(initiale(s), retrait) >= 1) continue;
    proprietaire.Interdire(semaine, s, source, false, parRessource, raison);
    if (proprietaire.Diagnostics() != nullptr)
      proprietaire.NoterDiagnostics(Hebdo::Seule(semaine), s, parRessource, raison, SansDuree, s);
    r = true;
  }
  return r;
}

// Counts down every start that covers the range, each in the weeks the walk keeps for it, and
// refuses those that run out. All of it happens in one step, so that the closing report can see
// which places of the range have lost all their starts.
TSemaines TValeursIntermediaires::AppliquerDecompteSemainesCouvrant(
    TSemaines semaines, int premiere, TIdentifiantsSource source, bool reinitialiser,
    bool parRessource, int raison, std::span<const TSemaines> table, std::int32_t montant,
    const TMasqueCours* masque, int duree, int derniere) {
  Preparer(reinitialiser);
  const TDecompte decompte{montant, source};
  const TSemaines sortie = ParcourirDebutsSemaines(
      semaines, premiere,
      [&](TSemaines w, int s) {
        return DecompterSemainesEtInterdire(w, s, decompte, parRessource, raison);
      },
      table, masque, duree, derniere);
  NoterEtape(sortie != 0, reinitialiser, semaines, premiere, parRessource, raison, derniere);
  return sortie;
}

TSemaines TValeursIntermediaires::AppliquerDecompteSemainesDebuts(TSemaines semaines, int place,
                                                                  bool parRessource, int raison,
                                                                  std::int32_t montant,
                                                                  const TMasqueCours* masque,
                                                                  int duree) {
  return AppliquerDecompteSemainesCouvrant(semaines, place, {}, true, parRessource, raison, {},
                                           montant, masque, duree, place);
}

bool TValeursIntermediaires::AppliquerCumulCouvrant(
    int semaine, int premiere, TIdentifiantsSource source, bool reinitialiser, bool parRessource,
    int raison, std::span<const TSemaines> table, const TCumulParPlace& cumul,
    const TMasqueCours* masque, int duree, int derniere) {
  Preparer(reinitialiser);
  const bool r = ParcourirDebuts(
      semaine, premiere,
      [&](int w, int s) {
        // The amount is read at the start itself, not at the place being covered: the cumul must
        // already hold, for each start, what a course beginning there would use up.
        return DecompterEtInterdire(w, s, {cumul.Valeur(w, s), source}, parRessource, raison);
      },
      table, masque, duree, derniere);
  NoterEtape(r, reinitialiser, Hebdo::Seule(semaine), premiere, parRessource, raison, derniere);
  return r;
}

// The counterpart of AppliquerCumulCouvrant for cells used as sets of bits: a start is refused
// when its last bit is removed, not when a number falls under a threshold.
bool TValeursIntermediaires::AppliquerRetraitCouvrant(int semaine, int premiere, bool reinitialiser,
                                                      bool parRessource, int raison,
                                                      std::span<const TSemaines> table,
                                                      std::uint32_t bits,
                                                      const TMasqueCours* masque, int duree,
                                                      int derniere) {
  Preparer(reinitialiser);
  const bool r = ParcourirDebuts(
      semaine, premiere,
      [&](int w, int s) { return RetirerBits(w, s, bits, parRessource, raison); }, table, masque,
      duree, derniere);
  NoterEtape(r, reinitialiser, Hebdo::Seule(semaine), premiere, parRessource, raison, derniere);
  return r;
}

// One counter, that of the place, decides for all the starts covering it. The countdown must come
// first: it consults the current step, and InterdireDebuts begins another.
bool TValeursIntermediaires::DecompterEtInterdireDebuts(int semaine, int place, bool reinitialiser,
                                                        bool parRessource, int raison,
                                                        std::int32_t montant,
                                                        const TMasqueCours* masque, int duree) {
  Preparer(reinitialiser);
  const bool r = Decompter(semaine, place, montant);
  if (r) Proprietaire_->InterdireDebuts(semaine, place, parRessource, raison, masque, duree);
  NoterEtape(r, reinitialiser, Hebdo::Seule(semaine), place, parRessource, raison, place);
  return r;
}

// Pools

TValeursIntermediaires* TReserveVI::PrendreAutreForme(TValeursPlaces& valeurs) {
  const auto memeForme = [&](const TValeursIntermediaires& v) {
    return v.NombrePlaces() == valeurs.NombrePlaces() && v.Index() == valeurs.Index() &&
           v.Geometrie() == valeurs.Geometrie();
  };
  // Past this size the free values no longer fit one word of bits, so the pool is searched in
  // order. Inserer keeps it sorted by number of places, which lets the search stop at the first
  // one too large.
  if (Elements_.size() > BitsParMot) {
    for (const auto& v : Elements_) {
      if (v->NombrePlaces() > valeurs.NombrePlaces()) break;
      if (v->Proprietaire() == nullptr && memeForme(*v)) {
        v->DefinirProprietaire(&valeurs);
        return v.get();
      }
    }
    return nullptr;
  }
  // The bits of the values having this shape are worked out once and kept until a table of another
  // shape number asks. Whether a value is free is not part of them, as that changes with each
  // loan.
  if (Forme_.Numero != valeurs.Forme()) {
    Forme_ = TForme{valeurs.Forme(), 0};
    for (std::size_t i = 0; i < Elements_.size(); ++i)
      if (memeForme(*Elements_[i])) Forme_.Valeurs |= std::uint64_t{1} << i;
  }
  // Values 1101 of the right shape and 0110 free leave 0100, so the one at rank 2 is lent.
  const std::uint64_t libres = Forme_.Valeurs & Libres_;
  if (libres == 0) return nullptr;
  TValeursIntermediaires* v = Elements_[static_cast<std::size_t>(std::countr_zero(libres))].get();
  ZEM_ASSERT_MSG(v->Proprietaire() == nullptr && memeForme(*v),
                 "the value lent is free and of the shape asked for");
  v->DefinirProprietaire(&valeurs);
  return v;
}

// Takes ownership and inserts after the values with as many places or fewer, which keeps the order
// that the long search relies on. The returned pointer stays good through later insertions: the
// vector moves its owning pointers, not the values themselves.
TValeursIntermediaires* TReserveVI::Inserer(std::unique_ptr<TValeursIntermediaires> valeurs) {
  const int n = valeurs->NombrePlaces();
  const auto it = std::find_if(Elements_.begin(), Elements_.end(),
                               [n](const auto& v) { return v->NombrePlaces() > n; });
  TValeursIntermediaires* v = Elements_.insert(it, std::move(valeurs))->get();
  // The ranks after it have moved: every value's rank and state anew.
  Libres_ = 0;
  for (std::size_t i = 0; i < Elements_.size(); ++i) {
    TValeursIntermediaires& e = *Elements_[i];
    e.Reserve_ = this;
    e.Rang_ = i;
    NoterLibre(i, e.Proprietaire() == nullptr);
  }
  // The remembered bits stand for ranks, which the insertion has shifted, so they are dropped and
  // the next request works them out again.
  Forme_ = TForme{};
  return v;
}

// The cumul leaves the pool altogether and belongs to the caller until Rendre brings it back; one
// that is not returned is simply freed with its pointer. Only an exact match of geometry and index
// is reused.
std::unique_ptr<TCumulParPlace> TReserveCumuls::Prendre(const TGeometrie& geometrie,
                                                        const TIndexSemaines& index) {
  for (auto it = Elements_.begin(); it != Elements_.end(); ++it) {
    if ((*it)->Geometrie() == geometrie && (*it)->Index() == index) {
      std::unique_ptr<TCumulParPlace> c = std::move(*it);
      Elements_.erase(it);
      c->Vider();
      return c;
    }
  }
  return std::make_unique<TCumulParPlace>(geometrie, index);
}

// The caller's pointer is null afterwards, so the cumul can no longer be written through it once
// another table may have taken it. Returning an empty pointer does nothing, which makes a second
// return harmless.
void TReserveCumuls::Rendre(std::unique_ptr<TCumulParPlace>& cumul) {
  if (cumul == nullptr) return;
  cumul->Vider();
  Elements_.push_back(std::move(cumul));
  cumul = nullptr;
}

}  // namespace zem

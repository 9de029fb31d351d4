/*
 * Evaluates the places of a course when a passed soft limit may cost a penalty instead of
 * forbidding the place. DefinirViolable first names the rule being applied; each limit it passes
 * then arrives in MarquerPlaceImpossible or MarquerSemainesImpossibles, where
 * PrevoirAssouplissement splits the weeks into forbidden and relaxed ones. SemainesAssouplies
 * decides from the recorded violations, the potential ones kept per place and the rule's verdict.
 * For a counting rule it hands the weeks to the counter that EnCours has published in the
 * violable, and that counter lowers its own threshold or refuses the week until it is set again.
 */
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "solver/placement/CustomDiagnostics.h"
#include "solver/placement/WinContraintes.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/violations/WinGestionViolationBase.h"

namespace zem {

namespace WinValeursPlacesAssouplies {

// The gaps matter as much as the ranges: 20, 29 to 32 and 39 answer false, so a mark with one of
// these reasons goes straight to the base class. DefinirViolable puts violation types through the
// same test, so both numberings have to stay aligned.
bool EstRaisonAssouplissable(int raison) {
  return (raison >= 4 && raison <= 19) || (raison >= 21 && raison <= 28) ||
         (raison >= 33 && raison <= 38) || raison == 40;
}

}  // namespace WinValeursPlacesAssouplies

using WinValeursPlacesAssouplies::EstRaisonAssouplissable;

namespace {

// A rule hands its verdict with its penalty: the first byte says whether
// its limit is respected, the next four are the excesses.
TResultatAssouplissement VerdictDePenalite(const std::array<std::int32_t, 2>& penalite) {
  // The casts to unsigned make the shifts work on the plain bit pattern, even for a negative
  // penalty. For example 0x00000201 gives a respected limit (low byte 1) and a first excess of 2,
  // while an excess byte of 0xFF comes out as -1.
  const auto p0 = static_cast<std::uint32_t>(penalite[0]);
  const auto p1 = static_cast<std::uint32_t>(penalite[1]);
  TResultatAssouplissement r;
  r.Respecte = (p0 & 0xFF) != 0;
  r.Excedents = {static_cast<std::int8_t>((p0 >> 8) & 0xFF),
                 static_cast<std::int8_t>((p0 >> 16) & 0xFF),
                 static_cast<std::int8_t>((p0 >> 24) & 0xFF), static_cast<std::int8_t>(p1 & 0xFF)};
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// Relaxed counters

TValeursIntermediairesAssouplies::TValeursIntermediairesAssouplies(
    TValeursPlacesAssouplies* proprietaire)
    : TValeursIntermediaires(proprietaire),
      Seuils_(proprietaire->NombrePlaces(), proprietaire->Index()),
      Refus_(static_cast<std::size_t>(proprietaire->NombrePlaces()), 0) {
  SuitAffectations_ = true;
  // A counter just built and one lent again from the pool start from the same state, because both
  // pass through this call.
  Reinitialiser();
}

// The downcast holds because the only constructor takes a TValeursPlacesAssouplies as owner.
TValeursPlacesAssouplies& TValeursIntermediairesAssouplies::ValeursPlaces() const {
  return *static_cast<TValeursPlacesAssouplies*>(Proprietaire());
}

void TValeursIntermediairesAssouplies::Reinitialiser() {
  Seuils_.AffecterToutesPlaces(1, Index().Semaines());
  std::fill(Refus_.begin(), Refus_.end(), TSemaines{0});
  Assouplissement_ = nullptr;
  // Keeps a counter that is lent but not yet set out of the sum made by ExcedentDesCompteurs.
  EnUsage_ = false;
}

// Answers from a table by week and place, so a threshold moved by AffectationSuivie or
// AccepterDepassement counts from the next reading on.
std::int32_t TValeursIntermediairesAssouplies::Seuil(int semaine, int place) const {
  return Seuils_.Valeur(semaine, place);
}

// Starts the counter for one evaluation: thresholds, refusals and the relaxation found for the
// former weeks are all replaced. The value set to the places plays no part here, only the weeks
// do.
void TValeursIntermediairesAssouplies::ToutesPlacesAffectees(std::int32_t, TSemaines semaines) {
  // The order of the two calls matters: every week of the index drops to 0, then the given ones go
  // back to 1. With weeks 3 and 4 given, those two hold 1 and the others 0.
  Seuils_.AffecterToutesPlaces(0, Index().Semaines());
  Seuils_.AffecterToutesPlaces(1, semaines);
  std::fill(Refus_.begin(), Refus_.end(), TSemaines{0});
  Assouplissement_ = nullptr;
  EnUsage_ = true;
  const TValeursPlacesAssouplies& vp = ValeursPlaces();
  const TViolable* violable = vp.Violable();
  // The relaxation depends on the violable and the context, so DefinirViolable has to be called
  // before the counter is set to every place. Without a relaxation the pointer stays null and
  // AccepterDepassement refuses each week it is asked about.
  if (violable != nullptr && vp.Jeu().AvecAssouplissement && vp.Contexte() != nullptr)
    Assouplissement_ = vp.Jeu().Trouver(violable->TypeViolation(), vp.Contexte()->Genre, semaines);
}

void TValeursIntermediairesAssouplies::AffectationSuivie(TSemaines semaines, int place,
                                                         std::int32_t valeur) {
  // A counter that starts under its threshold (the course alone passes the
  // limit there) moves the threshold with it, so that only what the other
  // courses add is weighed. Only for a rule a relaxation covers: any other
  // counter keeps the thresholds of a plain evaluation.
  if (Assouplissement_ == nullptr) return;
  // The highest threshold among the weeks decides for all of them. With thresholds at 1, a start
  // of -2 brings each of these weeks to -2, while a start of 1 or more changes nothing.
  if (valeur < Seuils_.Maximum(semaines, place)) Seuils_.AffecterSemaines(semaines, place, valeur);
}

// Publishes this counter in the violable while the operation runs. A mark raised meanwhile reaches
// SemainesAssouplies, which finds the counter there and lets it judge the weeks; outside an
// operation the field is null and the weeks are judged without a counter.
template <class Operation>
auto TValeursIntermediairesAssouplies::EnCours(Operation&& operation) {
  TViolable* violable = ValeursPlaces().Violable();
  if (violable != nullptr) violable->ValeursIntermediaires = this;
  // The result is held in a variable so that the field can be cleared before returning, which
  // means the operation must return a value.
  const auto r = operation();
  if (violable != nullptr) violable->ValeursIntermediaires = nullptr;
  return r;
}

bool TValeursIntermediairesAssouplies::AppliquerDecomptesCumul(int semaine, int premiere,
                                                               int derniere,
                                                               TIdentifiantsSource source,
                                                               bool parRessource, int raison,
                                                               const TCumulParPlace& cumul) {
  // Each place through the thresholds a relaxation lowers.
  bool r = false;
  // Here s is a place, and the last one is included. The call stands on the left of the || so that
  // it runs for each place; with r first, the places after the first success would be skipped.
  for (int s = premiere; s <= derniere; ++s)
    r = AppliquerDecompte(semaine, s, source, true, parRessource, raison, cumul.Valeur(semaine, s)) ||
        r;
  return r;
}

// This override and the three that follow leave the counting or the removal of bits to the base
// class, and only wrap it in EnCours. Calling the base method directly would leave the marks it
// raises without a counter to weigh their excess.
bool TValeursIntermediairesAssouplies::DecompterEtInterdire(int semaine, int place,
                                                            const TDecompte& decompte,
                                                            bool parRessource, int raison) {
  return EnCours([&] {
    return TValeursIntermediaires::DecompterEtInterdire(semaine, place, decompte, parRessource,
                                                        raison);
  });
}

TSemaines TValeursIntermediairesAssouplies::DecompterSemainesEtInterdire(
    TSemaines semaines, int place, const TDecompte& decompte, bool parRessource, int raison) {
  return EnCours([&] {
    return TValeursIntermediaires::DecompterSemainesEtInterdire(semaines, place, decompte,
                                                                parRessource, raison);
  });
}

bool TValeursIntermediairesAssouplies::RetirerBits(int semaine, int place, std::uint32_t bits,
                                                   bool parRessource, int raison) {
  return EnCours([&] {
    return TValeursIntermediaires::RetirerBits(semaine, place, bits, parRessource, raison);
  });
}

TSemaines TValeursIntermediairesAssouplies::RetirerBitsSemaines(TSemaines semaines, int place,
                                                                std::uint32_t bits,
                                                                bool parRessource, int raison) {
  return EnCours([&] {
    return TValeursIntermediaires::RetirerBitsSemaines(semaines, place, bits, parRessource,
                                                       raison);
  });
}

// A rule may spread its limit over several counters, so the relaxation is shown their total as
// well as the excess of this counter alone.
std::int32_t TValeursIntermediairesAssouplies::ExcedentDesCompteurs(int semaine,
                                                                   int place) const {
  const TViolable* violable = ValeursPlaces().Violable();
  const auto* regle =
      violable != nullptr ? dynamic_cast<const TContrainteIndirecte*>(violable->Contrainte())
                          : nullptr;
  // With no violable, or a constraint that holds no counters of this kind, the counter's own
  // excess stands for the total.
  if (regle == nullptr) return Depassement(semaine, place);
  std::int64_t somme = 0;
  // The list of counters ends at the first null pointer. Plain counters and those not set for this
  // evaluation add nothing.
  for (int i = 0; const TValeursIntermediaires* v = regle->ValeurIntermediaire(i); ++i) {
    const auto* compteur = dynamic_cast<const TValeursIntermediairesAssouplies*>(v);
    if (compteur == nullptr || !compteur->EnUsage()) continue;
    const std::int32_t e = compteur->Depassement(semaine, place);
    // PlusGrande is passed on at once instead of being added, so a negative excess from another
    // counter cannot bring it down to an ordinary number.
    if (e == ValeurPlace::PlusGrande) return ValeurPlace::PlusGrande;
    somme += e;
  }
  // The sum is made in 64 bits and clamped only here, so many large excesses cannot overflow on
  // the way. Ordinary values are untouched: 2 and 1 give 3.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(somme, -ValeurPlace::PlusGrande, ValeurPlace::PlusGrande));
}

// Decides one week at one place and keeps the decision in the counter: an acceptance in the
// threshold, a refusal in the week mask. It therefore changes state, and asking twice is not the
// same as asking once.
bool TValeursIntermediairesAssouplies::AccepterDepassement(int semaine, int place, bool actif,
                                                           std::uint32_t enregistree) {
  TSemaines& refus = Refus_[static_cast<std::size_t>(place)];
  // A refusal holds without asking the relaxation again, until ToutesPlacesAffectees or
  // Reinitialiser clears the mask.
  if (Hebdo::Contient(refus, semaine)) return false;
  std::int32_t montant = 0;
  bool ok = false;
  if (Assouplissement_ != nullptr) {
    TDepassementCompteur d;
    d.Excedent = Depassement(semaine, place);
    d.ExcedentDesCompteurs = ExcedentDesCompteurs(semaine, place);
    const TGestionViolationsBase& g = ValeursPlaces().Gestion();
    const TViolationModele* v = enregistree != 0 ? g.Violation(enregistree) : nullptr;
    // The range test comes before the week is used as an index into the measures. Weeks in which
    // the recorded violation does not stand are treated as new.
    if (v != nullptr && semaine >= 1 && semaine <= 52 &&
        Hebdo::Contient(v->DomaineViole, semaine)) {
      d.DansViolationEnregistree = true;
      TResultatAssouplissement verdict;
      Assouplissement_->Evaluer(v->Cle, v->Mesures[static_cast<std::size_t>(semaine)],
                                g.LimitesRessource(v->Cle), verdict);
      // Only the first of the four excesses is compared for a counter; it is worked out again from
      // the measure stored for that week.
      d.ExcedentEnregistre = verdict.Excedents[0];
    }
    ok = Assouplissement_->DepassementAccepte(d, actif, montant);
  }
  // The accepted amount is taken off the threshold: from 1, an amount of 2 leads to -1, so the
  // counter may go that far and no further. Without a relaxation ok is still false, and the week
  // joins the refused ones.
  if (ok)
    Seuils_.Ajouter(semaine, place, ValeurPlace::Oppose(montant));
  else
    refus |= Hebdo::Seule(semaine);
  return ok;
}

TSemaines TValeursIntermediairesAssouplies::SemainesAcceptees(TSemaines semaines, int place,
                                                              TSemaines enregistrees,
                                                              std::uint32_t enregistree) {
  // The recorded weeks are judged along with the new ones, and weeks refused earlier at this place
  // are taken out before any question is asked.
  TSemaines sortie = (semaines | enregistrees) & ~Refus_[static_cast<std::size_t>(place)];
  // Walks the set bits from the lowest: s &= s - 1 drops the bit just handled, so a mask with
  // weeks 3 and 5 gives 3, then 5. The loop runs on a copy, which lets sortie lose weeks
  // meanwhile.
  for (TSemaines s = sortie; s != 0; s &= s - 1) {
    const int semaine = std::countr_zero(s);
    if (!AccepterDepassement(semaine, place, Hebdo::Contient(enregistrees, semaine), enregistree))
      sortie &= ~Hebdo::Seule(semaine);
  }
  return sortie;
}

// ---------------------------------------------------------------------------

TValeursPlacesAssouplies::TValeursPlacesAssouplies(const TGeometrie& geometrie,
                                                   const TIndexSemaines& index,
                                                   TReserveVI& reserve,
                                                   const TJeuDAssouplissements& jeu,
                                                   const TGestionViolationsBase& gestion)
    : TValeursPlaces(geometrie, index, reserve), Jeu_(&jeu), Gestion_(&gestion) {}

// Empties the lists without walking over all the places: only those in PlacesAvecListe_ are
// visited. That vector must name each place whose list is not empty; a place named twice, or one
// whose list is already empty, does no harm. If the number of places has changed, all the lists
// are built again.
void TValeursPlacesAssouplies::LibererListes() {
  if (Listes_.size() != static_cast<std::size_t>(NombrePlaces())) {
    Listes_.clear();
    Listes_.resize(static_cast<std::size_t>(NombrePlaces()));
    PlacesAvecListe_.clear();
    return;
  }
  for (const int p : PlacesAvecListe_) Listes_[static_cast<std::size_t>(p)].clear();
  PlacesAvecListe_.clear();
}

void TValeursPlacesAssouplies::Initialiser(TContexteContraintesCours* contexte,
                                           TCustomDiagnostics* diagnostics, bool permettre,
                                           TSemaines semaines,
                                           TCustomDiagnostics* diagnosticsAssouplis) {
  // The rule of the previous evaluation is forgotten here, so DefinirViolable has to be called
  // again after each Initialiser; until then marks take the plain path.
  Violable_ = nullptr;
  TValeursPlaces::Initialiser(contexte, diagnostics, permettre, semaines, diagnosticsAssouplis);
  LibererListes();
}

void TValeursPlacesAssouplies::Copier(const TValeursPlaces& autre) {
  TValeursPlaces::Copier(autre);
  // The potential violations are not copied with the values: this table ends with empty lists.
  // ReprendreViolationsPotentielles is the way to bring them over, one place at a time.
  LibererListes();
}

TValeursIntermediaires* TValeursPlacesAssouplies::ValeursIntermediaires() {
  TValeursIntermediaires* v = ReserveAssouplie_.Prendre(*this);
  if (v != nullptr) {
    // A counter from the pool still carries the thresholds and refusals of its last use, so it is
    // reset before being lent. The cast holds because this method alone fills the pool, and only
    // with relaxed counters.
    static_cast<TValeursIntermediairesAssouplies*>(v)->Reinitialiser();
    return v;
  }
  return ReserveAssouplie_.Inserer(std::make_unique<TValeursIntermediairesAssouplies>(this));
}

void TValeursPlacesAssouplies::ViderReserve() {
  ReserveAssouplie_.Vider();
  TValeursPlaces::ViderReserve();
}

// Violable_ being null is the switch that turns relaxation off: a null violable, a type that
// cannot be relaxed or an idle bookkeeping all lead there, and the marking methods then behave as
// in the base class.
void TValeursPlacesAssouplies::DefinirViolable(TViolable* violable) {
  Violable_ = violable != nullptr && EstRaisonAssouplissable(violable->TypeViolation()) &&
                      (Gestion_->EstActive() || Gestion_->Forcee)
                  ? violable
                  : nullptr;
}

const TListeViolationsPotentielles& TValeursPlacesAssouplies::ViolationsPotentielles(
    int place) const {
  // An empty list that outlives the call, so that a reference can be returned for a place out of
  // range or before the lists are sized.
  static const TListeViolationsPotentielles aucune;
  return place >= 0 && static_cast<std::size_t>(place) < Listes_.size()
             ? Listes_[static_cast<std::size_t>(place)]
             : aucune;
}

// Takes ownership of the violation in every case: it is stored, or destroyed when it is dropped or
// merged. The pointer returned stays owned by the list and must not be kept past LibererListes.
TViolationPotentielle* TValeursPlacesAssouplies::AjouterViolationPotentielle(
    TSemaines semaines, int place, std::unique_ptr<TViolationPotentielle> v) {
  if (v == nullptr || place < 0 || place >= NombrePlaces()) return nullptr;
  v->Semaines &= semaines;
  if (v->Semaines == 0) return nullptr;
  if (Listes_.size() != static_cast<std::size_t>(NombrePlaces())) LibererListes();
  auto& liste = Listes_[static_cast<std::size_t>(place)];
  for (const auto& x : liste)
    if (x->EstEgale(*v)) {
      // Equality ignores the weeks, so the same limit met in week 3 and then in week 4 leaves one
      // entry holding both.
      x->Semaines |= v->Semaines;
      return x.get();
    }
  // The place is noted with its first entry only, while the list is still empty; after the
  // push_back this test would never succeed.
  if (liste.empty()) PlacesAvecListe_.push_back(place);
  liste.push_back(std::move(v));
  return liste.back().get();
}

void TValeursPlacesAssouplies::ReprendreViolationsPotentielles(TValeursPlacesAssouplies& autre,
                                                               int place) {
  if (place < 0 || place >= NombrePlaces()) return;
  if (Listes_.size() != static_cast<std::size_t>(NombrePlaces())) LibererListes();
  auto& liste = Listes_[static_cast<std::size_t>(place)];
  liste.clear();
  if (static_cast<std::size_t>(place) < autre.Listes_.size())
    liste = std::move(autre.Listes_[static_cast<std::size_t>(place)]);
  autre.Listes_[static_cast<std::size_t>(place)].clear();
  // The place may still be noted from a list emptied earlier, hence the search before adding it.
  if (!liste.empty() &&
      std::find(PlacesAvecListe_.begin(), PlacesAvecListe_.end(), place) == PlacesAvecListe_.end())
    PlacesAvecListe_.push_back(place);
}

void TValeursPlacesAssouplies::NoterViolationPotentielle(TSemaines semaines, int place) {
  if (Violable_ == nullptr) return;
  // Weeks already forbidden or relaxed at the place are dropped, and nothing is recorded if none
  // is left.
  semaines &= ~SemainesImpossiblesOuAssouplies(place);
  if (semaines == 0) return;
  TDescripteurViolation d;
  // Decrire fills the penalty and the reserve along with the description; only the description is
  // used here, since noting a limit does not charge the place.
  std::array<std::int32_t, 2> penalite{};
  std::int32_t reserve = 0;
  Violable_->Decrire(d, penalite, reserve);
  AjouterViolationPotentielle(semaines, place, WinDefViolations::FabriqueViolations().Creer(d));
}

// Records the limit at the place before asking for a relaxation, so the entry stays there even
// when every week ends up forbidden.
TPrevisionAssouplissement TValeursPlacesAssouplies::PrevoirAssouplissement(TSemaines semaines,
                                                                          int place) {
  TPrevisionAssouplissement r;
  // Everything is impossible until a relaxation says otherwise, which makes each early return a
  // plain refusal.
  r.Impossibles = semaines;
  if (Violable_ == nullptr) return r;
  TDescripteurViolation d;
  std::array<std::int32_t, 2> penalite{};
  std::int32_t reserve = 0;
  Violable_->Decrire(d, penalite, reserve);
  // The penalty's bytes carry the rule's verdict; a limit passed under a
  // relaxation costs the place one, whatever the verdict says.
  r.Penalite = 1;
  const TViolationPotentielle* v =
      AjouterViolationPotentielle(semaines, place, WinDefViolations::FabriqueViolations().Creer(d));
  // Null means that the place is out of range or that the rule's description covers none of these
  // weeks.
  if (v == nullptr) return r;
  r.Assouplies = SemainesAssouplies(semaines, *v, place, VerdictDePenalite(penalite)) & semaines;
  // The two masks never overlap and together give back the weeks asked: of 3, 4 and 5 with only 4
  // accepted, 3 and 5 stay impossible.
  r.Impossibles = semaines & ~r.Assouplies;
  return r;
}

// Answers the accepted weeks, 0 for none. Two sets are carried to the end: candidates, which may
// take a new excess, and enregistrees, where the violation already stands. A test may empty one
// and leave the other.
TSemaines TValeursPlacesAssouplies::SemainesAssouplies(TSemaines semaines,
                                                       const TViolationPotentielle& v,
                                                       int place,
                                                       const TResultatAssouplissement& verdict)
    const {
  const TGestionViolationsBase& g = *Gestion_;
  const TModelePlacement& m = g.Modele();
  const TAssouplissement* a =
      Jeu_->Trouver(v.Cle.TypeContrainte, v.Cle.GenreRessource, v.Semaines);
  // DefinirViolable also keeps a rule when the bookkeeping is merely forced; in that case its
  // limits are noted but no week is relaxed.
  if (a == nullptr || !g.EstActive()) return 0;
  const TSemaines w = v.Semaines & semaines;
  // The violation already recorded for the resource (a part's class when
  // the part has none of its own).
  TCleViolation cle = v.Cle;
  std::uint32_t numero = g.Chercher(cle);
  if (numero == 0 && cle.GenreRessource == GenrePartieDeClasse) {
    cle.GenreRessource = GenreClasse;
    cle.Ressource = m.ClassePartie(v.Cle.Ressource);
    numero = g.Chercher(cle);
  }
  TSemaines enregistrees = 0;
  std::uint32_t limite = 0;
  if (numero != 0) {
    // Only the weeks where the recorded violation really stands raise the limit; a recorded
    // violation in other weeks counts for nothing here.
    const TSemaines s = w & g.Violation(numero)->DomaineViole;
    if (s != 0) {
      enregistrees = s;
      limite = g.CompterViolationsRessource(cle, w, 0);
    }
  }
  // The limit is the larger of what is already recorded and what the relaxation grants: 1 recorded
  // and an Actif of 2 give 2.
  if (Jeu_->AvecAssouplissement && a->Applique) limite = std::max<std::uint32_t>(limite, a->Actif);
  if (limite == 0) return 0;
  // The limits of that resource the course already passes, and those of
  // other rules it would pass at this place.
  const std::uint32_t cours = Contexte() != nullptr ? Contexte()->Cours : 0;
  std::uint32_t n = g.CompterViolationsDuCours(v.Cle, cours, w);
  // The entry being judged is skipped by address, and entries of its own type are not counted;
  // another rule counts only if its resource overlaps this one.
  for (const auto& autre : ViolationsPotentielles(place))
    if (autre.get() != &v && autre->Cle.TypeContrainte != v.Cle.TypeContrainte &&
        m.RessourcesSeChevauchent(autre->Cle.GenreRessource, autre->Cle.Ressource,
                                  v.Cle.GenreRessource, v.Cle.Ressource))
      ++n;
  // With a limit of 2, a course that already contributes to one violation and would pass one other
  // rule here reaches 2 and is refused, recorded weeks included.
  if (n >= limite) return 0;
  TSemaines candidates = semaines;
  const std::int32_t maxTypes = Jeu_->NombreMaxContraintesAssouplies;
  // A maximum of 0 means no cap on the types. The comparison is strict: with a maximum of 2, the
  // new weeks are lost from 3 types on. Recorded weeks survive all these tests.
  if (!Jeu_->AvecAssouplissement || g.ContientContribution(v.Cle, cours, w) ||
      (maxTypes != 0 &&
       static_cast<std::uint32_t>(maxTypes) <
           g.CompterTypesViolesRessource(v.Cle.GenreRessource, v.Cle.Ressource, cours, w)) ||
      !a->EstApplicable(v.Cle, g.LimitesRessource(v.Cle)))
    candidates = 0;
  // A rule that tells its verdict: a new excess only when the relaxation
  // accepts it, and a recorded one only when it grows no worse.
  if (!verdict.Respecte) {
    if (!a->EstAcceptee(verdict)) candidates = 0;
    // Testing enregistrees first also guards the dereference, since it is non-zero only when a
    // violation number was found.
    if (enregistrees != 0 && !a->SemainesAcceptables(verdict, enregistrees, *g.Violation(numero),
                                                     g.LimitesRessource(cle)))
      enregistrees = 0;
  }
  // A counting rule: each week's excess weighed against what the
  // relaxation allows at that place.
  if (candidates != 0 && Violable_ != nullptr)
    if (auto* vi =
            dynamic_cast<TValeursIntermediairesAssouplies*>(Violable_->ValeursIntermediaires))
      return vi->SemainesAcceptees(candidates, place, enregistrees, numero);
  return candidates | enregistrees;
}

bool TValeursPlacesAssouplies::MarquerPlaceImpossible(int semaine, int place,
                                                      TIdentifiantsSource source,
                                                      bool parRessource, int raison) {
  if (Violable_ == nullptr || !EstRaisonAssouplissable(raison))
    return TValeursPlaces::MarquerPlaceImpossible(semaine, place, source, parRessource, raison);
  const TSemaines s = Hebdo::Seule(semaine);
  const TPrevisionAssouplissement r = PrevoirAssouplissement(s, place);
  // A single week is either wholly accepted or wholly refused, so one test is enough to choose
  // between the base class and the penalty.
  if (r.Impossibles != 0)
    return TValeursPlaces::MarquerPlaceImpossible(semaine, place, source, parRessource, raison);
  AjouterRaison(s, place, raison);
  Ajouter(semaine, place, r.Penalite);
  AjouterAuxTables(s, place, false);
  if (DiagnosticsAssouplis_ != nullptr)
    DiagnosticsAssouplis_->NoterRaisonSemaine(semaine, place, raison, parRessource, source.Cause,
                                              source.Detail);
  return true;
}

// Splits the weeks: the impossible ones go to the base class, the relaxed ones receive the
// penalty. The answer holds only what the base class marked.
TSemaines TValeursPlacesAssouplies::MarquerSemainesImpossibles(TSemaines semaines, int place,
                                                               TIdentifiantsSource source,
                                                               bool parRessource, int raison) {
  // An empty mask returns before anything is recorded at the place.
  if (semaines == 0) return 0;
  if (Violable_ == nullptr || !EstRaisonAssouplissable(raison))
    return TValeursPlaces::MarquerSemainesImpossibles(semaines, place, source, parRessource,
                                                      raison);
  const TPrevisionAssouplissement r = PrevoirAssouplissement(semaines, place);
  const TSemaines marquees =
      r.Impossibles != 0 ? TValeursPlaces::MarquerSemainesImpossibles(r.Impossibles, place, source,
                                                                      parRessource, raison)
                         : 0;
  if (r.Assouplies != 0) {
    AjouterRaison(semaines, place, raison);
    AjouterSemaines(r.Assouplies, place, r.Penalite);
    AjouterAuxTables(r.Assouplies, place, false);
    if (DiagnosticsAssouplis_ != nullptr)
      DiagnosticsAssouplis_->NoterRaisonSemaines(r.Assouplies, place, raison, parRessource,
                                                 source.Cause, source.Detail);
  }
  return marquees;
}

}  // namespace zem

/*
 * Records the reasons noted against each place, with the weeks they hold for and a few causes, and
 * reads them back by entry. A TDiagnostic is one such table; TDiagnostics owns several, the fixed
 * ones first and then one per resource met. Reinitialiser opens an evaluation and sets the
 * context, from which the noting methods learn the resource concerned. Tables are emptied by
 * changing a generation number and are reused from one evaluation to the next.
 * TDiagnosticsUnePlace takes a copy of the reasons at a single place, which stays readable after
 * the tables change.
 */
#include "solver/control/WinDiagnostic.h"

#include <algorithm>
#include <bit>

#include "solver/placement/WinContexteContraintes.h"

namespace zem {

namespace {

constexpr int RaisonFinDeJournee = 53;

// Zero counts as no reason, so NoterRaison ignores it.
bool EstRaisonDiagnostic(int raison) { return raison > 0 && raison < NombreRaisonsDiagnostic; }

}  // namespace

// TDiagnostic

TDiagnostic::TDiagnostic(int nombrePlaces, TSemaines semaines)
    : Semaines_(semaines & Hebdo::Annee),
      NombrePlaces_(nombrePlaces > 0 ? nombrePlaces : 0),
      Places_(static_cast<std::size_t>(NombrePlaces_)) {}

// Empties the table without touching its places: records of an older generation are simply no
// longer current for Lire, and Ecrire resets each one when it is next written.
void TDiagnostic::Vider() {
  if (++Generation_ == 0) {
    // The generations have gone round: every record is emptied for good.
    for (TPlace& p : Places_) p.Generation = 0;
    // Generation 0 marks the emptied records, so the current number must restart at 1 or they
    // would all seem up to date.
    Generation_ = 1;
  }
}

void TDiagnostic::Reprendre(TSemaines semaines) {
  Semaines_ = semaines & Hebdo::Annee;
  Vider();
}

// Null covers both a place outside the table and one not written since the last Vider; readers
// take either as no reason.
const TDiagnostic::TPlace* TDiagnostic::Lire(int place) const {
  if (place < 0 || place >= NombrePlaces_) return nullptr;
  const TPlace& p = Places_[static_cast<std::size_t>(place)];
  return p.Generation == Generation_ ? &p : nullptr;
}

// Gives a record ready for writing, or null outside the table. Only the two masks are reset; the
// weeks and causes keep old contents, so they may be read only where the matching mask bit is set.
TDiagnostic::TPlace* TDiagnostic::Ecrire(int place) {
  if (place < 0 || place >= NombrePlaces_) return nullptr;
  TPlace& p = Places_[static_cast<std::size_t>(place)];
  if (p.Generation != Generation_) {
    p.Generation = Generation_;
    p.Presentes = 0;
    p.AvecCauses = 0;
  }
  return &p;
}

void TDiagnostic::NoterRaison(TSemaines semaines, int place, int raison, std::int32_t cause,
                              std::int32_t detail) {
  const TSemaines w = semaines & Semaines_;
  if (!EstRaisonDiagnostic(raison) || w == 0) return;
  TPlace* p = Ecrire(place);
  if (p == nullptr) return;
  TSemaines& semainesRaison = p->Raisons[static_cast<std::size_t>(raison)];
  // The first note of a reason must wipe the weeks left by an earlier generation; later notes add
  // theirs to them.
  if ((p->Presentes & RaisonSeule(raison)) == 0) {
    semainesRaison = 0;
    p->Presentes |= RaisonSeule(raison);
  }
  semainesRaison |= w;
  NoterCause(raison, place, cause, detail);
}

// Keeps the first two different causes of a reason and drops the rest: 7, 7 again, 9 and then 12
// with equal details leave 7 and 9. A zero cause means there is none. Causes are not tied to
// weeks.
void TDiagnostic::NoterCause(int raison, int place, std::int32_t cause, std::int32_t detail) {
  if (cause == 0 || raison < 0 || raison >= NombreRaisonsDiagnostic) return;
  TPlace* p = Ecrire(place);
  if (p == nullptr) return;
  auto& paires = p->Causes[static_cast<std::size_t>(raison)];
  if ((p->AvecCauses & RaisonSeule(raison)) == 0) {
    paires = {};
    p->AvecCauses |= RaisonSeule(raison);
  }
  const TCauseDiagnostic nouvelle{cause, detail};
  if (paires[0].Cause == 0)
    paires[0] = nouvelle;
  else if (paires[1].Cause == 0 && !(paires[0] == nouvelle))
    paires[1] = nouvelle;
}

TRaisons TDiagnostic::Raisons(TSemaines semaines, int place) const {
  const TSemaines w = semaines & Semaines_;
  const TPlace* p = Lire(place);
  if (w == 0 || p == nullptr) return 0;
  TRaisons r = 0;
  // Each turn removes the lowest set bit, so only the reasons present are visited: a mask of 1010
  // in binary gives 1, then 3.
  for (TRaisons presentes = p->Presentes; presentes != 0; presentes &= presentes - 1) {
    const int raison = std::countr_zero(presentes);
    // A reason noted at this place but for other weeks is left out.
    if ((p->Raisons[static_cast<std::size_t>(raison)] & w) != 0) r |= RaisonSeule(raison);
  }
  return r;
}

TSemaines TDiagnostic::SemainesRaison(int raison, int place) const {
  const TPlace* p = Lire(place);
  if (p == nullptr || (p->Presentes & RaisonSeule(raison)) == 0 ||
      raison >= NombreRaisonsDiagnostic)
    return 0;
  return p->Raisons[static_cast<std::size_t>(raison)];
}

void TDiagnostic::CopierCauses(int place, TCausesPlace& destination) const {
  // The destination is cleared before any return, so the caller does not see causes from an
  // earlier read.
  destination = TCausesPlace{};
  const TPlace* p = Lire(place);
  if (p == nullptr) return;
  for (TRaisons r = p->AvecCauses; r != 0; r &= r - 1) {
    const auto raison = static_cast<std::size_t>(std::countr_zero(r));
    destination[raison] = p->Causes[raison];
  }
}

// Replaces everything known of the place, not just the given weeks: reasons held for other weeks
// and all causes are lost. If the weeks do not meet those of the table, nothing changes.
void TDiagnostic::RemplacerPlace(TSemaines semaines, int place, TRaisons raisons) {
  if ((semaines & Semaines_) == 0) return;
  TPlace* p = Ecrire(place);
  if (p == nullptr) return;
  p->Presentes = 0;
  p->AvecCauses = 0;
  for (; raisons != 0; raisons &= raisons - 1)
    NoterRaison(semaines, place, std::countr_zero(raisons), 0, 0);
}

// TDiagnostics

TDiagnostics::TDiagnostics(int nombrePlacesSemaine, TSemaines semaines,
                           const TModelePlacement* modele)
    : Semaines_(semaines & Hebdo::Annee),
      NombrePlaces_(nombrePlacesSemaine + 1),
      Entrees_(11),
      Modele_(modele) {
  // The fixed entries get their tables now and keep them; resource entries get theirs when
  // ObtenirDiagnostic first needs them.
  for (int i = 0; i < PremiereEntreeRessource; ++i) {
    TEntree& e = Entrees_[static_cast<std::size_t>(i)];
    e.Utilisee = true;
    e.Diagnostic = std::make_unique<TDiagnostic>(NombrePlaces_, Semaines_);
  }
}

// Resource entries in use follow one another without a gap, so counting stops at the first free
// one. Reinitialiser frees them all together and ObtenirDiagnostic fills the first free one, which
// keeps this true.
int TDiagnostics::NombreRessources() const {
  int n = 0;
  for (int i = PremiereEntreeRessource;
       i < NombreEntrees() && Entrees_[static_cast<std::size_t>(i)].Utilisee; ++i)
    ++n;
  return n;
}

std::uint8_t TDiagnostics::GenreEntree(int entree) const {
  return DiagnosticEntree(entree) != nullptr ? Entrees_[static_cast<std::size_t>(entree)].Genre : 0;
}

std::uint32_t TDiagnostics::RessourceEntree(int entree) const {
  return DiagnosticEntree(entree) != nullptr ? Entrees_[static_cast<std::size_t>(entree)].Ressource
                                             : 0;
}

const TDiagnostic* TDiagnostics::DiagnosticEntree(int entree) const {
  if (entree < 0 || entree >= NombreEntrees()) return nullptr;
  const TEntree& e = Entrees_[static_cast<std::size_t>(entree)];
  return e.Utilisee ? e.Diagnostic.get() : nullptr;
}

// Must come before noting for a new evaluation. Only the address of the context is kept: it must
// stay alive while this object is used, and changes to its current resource are seen by Noter.
void TDiagnostics::Reinitialiser(const TContexteContraintes& contexte) {
  Contexte_ = &contexte;
  // Frees the entries but keeps their tables for reuse. It has to run before NombreBlocs_ returns
  // to 1, or entries of the later blocks would escape it and still look used.
  for (int i = PremiereEntreeRessource;
       i < NombreEntrees() && Entrees_[static_cast<std::size_t>(i)].Utilisee; ++i)
    Entrees_[static_cast<std::size_t>(i)].Utilisee = false;
  Curseur_ = 0;
  for (int i = 0; i < PremiereEntreeRessource; ++i)
    Entrees_[static_cast<std::size_t>(i)].Diagnostic->Vider();
  NombreBlocs_ = 1;
  TDiagnostic& general = *Entrees_[EntreeGenerale].Diagnostic;
  TDiagnostic& cours = *Entrees_[EntreeCours].Diagnostic;
  const int ppj = contexte.Geometrie.PlacesParJour;
  for (int jour = 0; jour < contexte.Geometrie.NombreJours; ++jour) {
    const int debut = jour * ppj;
    const int fin = debut + ppj;
    // A course cannot start so late that it would run past the end of the day. With 10 places a
    // day and a length of 3, these are places 8 and 9, then 18 and 19; a length of 1 gives none.
    // The bound at debut keeps a course longer than a day from marking the day before.
    for (int p = std::max(fin - (contexte.Duree - 1), debut); p < fin; ++p) {
      general.NoterRaison(Hebdo::Annee, p, RaisonFinDeJournee, 0, 0);
      cours.NoterRaison(Hebdo::Annee, p, RaisonFinDeJournee, 0, 0);
    }
  }
}

// Finds the table of a resource, or creates it if asked; otherwise null. Curseur_ remembers the
// last entry found, as calls in a row often concern the same resource, and it moves even on a
// plain read.
TDiagnostic* TDiagnostics::ObtenirDiagnostic(std::uint8_t genre, std::uint32_t ressource,
                                             bool creer) const {
  auto correspond = [&](int i) {
    const TEntree& e = Entrees_[static_cast<std::size_t>(i)];
    return e.Utilisee && e.Genre == genre && e.Ressource == ressource;
  };
  if (Curseur_ != 0 && Curseur_ < NombreEntrees() && correspond(Curseur_))
    return Entrees_[static_cast<std::size_t>(Curseur_)].Diagnostic.get();
  // The search ends at the first free entry, which is also where a new resource goes.
  Curseur_ = PremiereEntreeRessource;
  while (Curseur_ < NombreEntrees() && Entrees_[static_cast<std::size_t>(Curseur_)].Utilisee) {
    if (correspond(Curseur_)) return Entrees_[static_cast<std::size_t>(Curseur_)].Diagnostic.get();
    ++Curseur_;
  }
  if (!creer) return nullptr;
  if (Curseur_ >= NombreEntrees()) {
    ++NombreBlocs_;
    // The vector may still be larger from an earlier evaluation, since resetting the number of
    // blocks does not shrink it.
    if (Entrees_.size() < static_cast<std::size_t>(NombreEntrees()))
      Entrees_.resize(static_cast<std::size_t>(NombreEntrees()));
  }
  TEntree& e = Entrees_[static_cast<std::size_t>(Curseur_)];
  e.Utilisee = true;
  e.Genre = genre;
  e.Ressource = ressource;
  // A table left from an earlier evaluation must be emptied through Reprendre, or its old reasons
  // would pass for those of the new resource.
  if (e.Diagnostic == nullptr)
    e.Diagnostic = std::make_unique<TDiagnostic>(NombrePlaces_, Semaines_);
  else
    e.Diagnostic->Reprendre(Semaines_);
  return e.Diagnostic.get();
}

// When the context evaluates a single place, notes about other places are ignored. Without a
// context nothing is filtered.
bool TDiagnostics::HorsPlaceEvaluee(int place) const {
  return Contexte_ != nullptr && Contexte_->EstEvaluationUnePlace() &&
         place != Contexte_->PlaceEvaluee;
}

void TDiagnostics::Noter(TSemaines semaines, int place, int raison, bool parRessource,
                         std::int32_t cause, std::int32_t detail) {
  // Every reason goes to the general entry, then to one side only: the course, or the resource
  // named by the context. Without a context it falls to the course.
  Entrees_[EntreeGenerale].Diagnostic->NoterRaison(semaines, place, raison, cause, detail);
  if (!parRessource || Contexte_ == nullptr) {
    Entrees_[EntreeCours].Diagnostic->NoterRaison(semaines, place, raison, cause, detail);
    return;
  }
  ObtenirDiagnostic(Contexte_->Genre, Contexte_->Ressource, true)
      ->NoterRaison(semaines, place, raison, cause, detail);
  // A reason against a part of a class is also noted against the class, so reading the class shows
  // what blocks its parts.
  if (Contexte_->Genre == GenrePartieDeClasse && Modele_ != nullptr) {
    const std::uint32_t classe = Modele_->ClassePartie(Contexte_->Ressource);
    if (classe != 0)
      ObtenirDiagnostic(GenreClasse, classe, true)
          ->NoterRaison(semaines, place, raison, cause, detail);
  }
}

void TDiagnostics::NoterRaisonSemaine(int semaine, int place, int raison, bool parRessource,
                                      std::int32_t cause, std::int32_t detail) {
  if (!Hebdo::Contient(Semaines_, semaine) || HorsPlaceEvaluee(place)) return;
  Noter(Hebdo::Seule(semaine), place, raison, parRessource, cause, detail);
}

void TDiagnostics::NoterRaisonSemaines(TSemaines semaines, int place, int raison, bool parRessource,
                                       std::int32_t cause, std::int32_t detail) {
  const TSemaines w = semaines & Semaines_;
  if (w == 0 || HorsPlaceEvaluee(place)) return;
  Noter(w, place, raison, parRessource, cause, detail);
}

// Both bounds are included. These reasons go only to the entry for ranges, not to the general one,
// and are skipped altogether when a single place is evaluated.
void TDiagnostics::NoterRaisonPlaces(TSemaines semaines, int premierePlace, int dernierePlace,
                                     int raison) {
  const TSemaines w = semaines & Semaines_;
  if (w == 0 || (Contexte_ != nullptr && Contexte_->EstEvaluationUnePlace())) return;
  TDiagnostic& plages = *Entrees_[EntreePlages].Diagnostic;
  for (int p = premierePlace; p <= dernierePlace; ++p) plages.NoterRaison(w, p, raison, 0, 0);
}

TRaisons TDiagnostics::LireRaisons(TSemaines semaines, int place, int indice) const {
  if (indice < 0 || indice >= PremiereEntreeRessource) return 0;
  return Entrees_[static_cast<std::size_t>(indice)].Diagnostic->Raisons(semaines, place);
}

TRaisons TDiagnostics::LireRaisonsRessource(std::uint8_t genre, std::uint32_t ressource,
                                            TSemaines semaines, int place) const {
  if ((semaines & Semaines_) == 0) return 0;
  // Reading does not create an entry; a resource not met so far simply has no reasons.
  const TDiagnostic* d = ObtenirDiagnostic(genre, ressource, false);
  return d != nullptr ? d->Raisons(semaines, place) : 0;
}

TRaisons TDiagnostics::LireRaisonsEtCausesRessource(std::uint8_t genre, std::uint32_t ressource,
                                                    TSemaines semaines, int place,
                                                    TCausesPlace& causes) const {
  causes = TCausesPlace{};
  if ((semaines & Semaines_) == 0) return 0;
  const TDiagnostic* d = ObtenirDiagnostic(genre, ressource, false);
  if (d == nullptr) return 0;
  // The causes cover all reasons of the place, whatever the weeks, so some may belong to reasons
  // missing from the returned mask.
  d->CopierCauses(place, causes);
  return d->Raisons(semaines, place);
}

// Joins the reasons of the resource entries whose kind the filter accepts; the three methods below
// differ only by that filter.
template <class Filtre>
TRaisons TDiagnostics::RaisonsDesEntrees(TSemaines semaines, int place, Filtre&& filtre) const {
  TRaisons r = 0;
  for (int i = PremiereEntreeRessource;
       i < NombreEntrees() && Entrees_[static_cast<std::size_t>(i)].Utilisee; ++i) {
    const TEntree& e = Entrees_[static_cast<std::size_t>(i)];
    if (filtre(e.Genre)) r |= e.Diagnostic->Raisons(semaines, place);
  }
  return r;
}

TRaisons TDiagnostics::RaisonsDesRessources(TSemaines semaines, int place) const {
  return RaisonsDesEntrees(semaines, place, [](std::uint8_t) { return true; });
}

TRaisons TDiagnostics::RaisonsDesSalles(TSemaines semaines, int place) const {
  return RaisonsDesEntrees(semaines, place, [](std::uint8_t g) { return g == GenreSalle; });
}

TRaisons TDiagnostics::RaisonsDesAutresRessources(TSemaines semaines, int place) const {
  return RaisonsDesEntrees(semaines, place, [](std::uint8_t g) { return g != GenreSalle; });
}

// Updates only the entries this object already has: a resource known to the source alone is not
// added, and one unknown to the source ends up without reasons here. Causes are not copied. A
// reason the source holds for just one of the given weeks is written for all of them that this
// object covers.
void TDiagnostics::CopierDe(const TDiagnostics& source, TSemaines semaines, int place) {
  if ((semaines & Semaines_) == 0) return;
  for (int i : {EntreeGenerale, EntreeCours})
    Entrees_[static_cast<std::size_t>(i)].Diagnostic->RemplacerPlace(
        semaines, place, source.LireRaisons(semaines, place, i));
  for (int i = PremiereEntreeRessource;
       i < NombreEntrees() && Entrees_[static_cast<std::size_t>(i)].Utilisee; ++i) {
    TEntree& e = Entrees_[static_cast<std::size_t>(i)];
    e.Diagnostic->RemplacerPlace(
        semaines, place, source.LireRaisonsRessource(e.Genre, e.Ressource, semaines, place));
  }
}

// TDiagnosticsUnePlace

void TDiagnosticsUnePlace::Remplir(const TDiagnostics& diagnostics, TSemaines semaines, int place) {
  Lignes_.clear();
  // The fixed entries come first, in the same order, so a line has the same index as the entry it
  // was read from.
  for (int i = 0; i < TDiagnostics::PremiereEntreeRessource; ++i)
    Lignes_.push_back({0, 0, diagnostics.LireRaisons(semaines, place, i)});
  const int fin = TDiagnostics::PremiereEntreeRessource + diagnostics.NombreRessources();
  for (int i = TDiagnostics::PremiereEntreeRessource; i < fin; ++i) {
    const TDiagnostic* d = diagnostics.DiagnosticEntree(i);
    Lignes_.push_back({diagnostics.GenreEntree(i), diagnostics.RessourceEntree(i),
                       d != nullptr ? d->Raisons(semaines, place) : 0});
  }
}

TRaisons TDiagnosticsUnePlace::RaisonsLigne(int indice) const {
  return indice >= 0 && indice < Nombre() ? Lignes_[static_cast<std::size_t>(indice)].Raisons : 0;
}

TRaisons TDiagnosticsUnePlace::RaisonsRessource(std::uint8_t genre, std::uint32_t ressource) const {
  // The search skips the fixed lines, which carry 0 as kind and resource and stand for no
  // resource.
  for (std::size_t i = TDiagnostics::PremiereEntreeRessource; i < Lignes_.size(); ++i)
    if (Lignes_[i].Genre == genre && Lignes_[i].Ressource == ressource) return Lignes_[i].Raisons;
  return 0;
}

namespace WinDiagnostic {

// Translates a kind from 1 to 29 through the table, for example 5 into 12 and 29 into 53. Anything
// outside gives 0, which is no reason.
int RaisonDAssouplissement(int genre) {
  static constexpr int raisons[30] = {0,  1,  2,  3,  4,  12, 13, 14, 15, 20, 21, 29, 30, 31, 32,
                                      33, 37, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
  return genre >= 1 && genre <= 29 ? raisons[genre] : 0;
}

// Bit k of the mask stands for kind k, so bits 1 and 5 give reasons 1 and 12. Bits above 29 are
// ignored.
TRaisons RaisonsDAssouplissements(std::uint32_t masque) {
  TRaisons r = 0;
  for (int k = 0; k <= 29; ++k)
    if ((masque >> k) & 1u) r |= RaisonSeule(RaisonDAssouplissement(k));
  return r;
}

}  // namespace WinDiagnostic

}  // namespace zem

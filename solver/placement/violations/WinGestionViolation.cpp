/*
 * Keeps the violations of a timetable and, for each, the relations that say which courses
 * contribute to it and in which weeks. Contributions are the source: Recalculer derives from them
 * each week's measure and number of courses, the violated weeks, and the weeks that would stay
 * violated without each contribution. Adding or removing courses changes the contributions first
 * and recomputes the touched weeks after, and the questions at the end read just those derived
 * weeks, so they are right once Recalculer has run. Violations and relations live in two tables of
 * reusable slots, where number 0 means none.
 */
#include "solver/placement/violations/WinGestionViolation.h"

#include <algorithm>
#include <bit>
#include <set>
#include <utility>

namespace zem {

namespace {

using WinParametresEvaluation::AjouterMesure;
using WinParametresEvaluation::RetirerMesure;

// A course counts as named in any of four roles. Callers set course 0 aside beforehand, since it
// would match a relation that has one of these numbers at 0.
bool NommeCours(const TRelationViolationModele& r, std::uint32_t cours) {
  return r.Cours == cours || r.CompliceEsclave == cours || r.CoursPere == cours ||
         r.PereCompliceEsclave == cours;
}

// A free slot of a table of slots (slot 0 never), or a new one.
template <class T>
std::uint32_t Emplacement(std::vector<T>& table, std::vector<bool>& vivant) {
  // Slot 0 is made once and stays marked as not living, which is what lets 0 mean none.
  if (table.empty()) {
    table.emplace_back();
    vivant.push_back(false);
  }
  for (std::uint32_t n = 1; n < table.size(); ++n)
    if (!vivant[n]) {
      // Deleting merely marks a slot as not living, so the old content is cleared here. A number
      // may thus come to name another record after a deletion, and a new slot may move the table:
      // neither numbers nor references should be held across these.
      table[n] = T{};
      vivant[n] = true;
      return n;
    }
  table.emplace_back();
  vivant.push_back(true);
  return static_cast<std::uint32_t>(table.size() - 1);
}

}  // namespace

TGestionViolations::TGestionViolations(TTestViolation test) : test_(std::move(test)) {}

// Genre and resource come first so that the violations of one resource stand side by side in the
// map, which ParcourirRessource relies on.
TGestionViolations::TCle TGestionViolations::CleDe(const TCleViolation& c) {
  return {c.GenreRessource, c.Ressource,      c.PremierJour,      c.DernierJour,
          c.Plage,          c.TypeContrainte, c.ContrainteMatiere};
}

bool TGestionViolations::Violee(const TCleViolation& cle, const TMesureViolation& mesure,
                                std::int32_t nombre) const {
  // A week without courses is not violated, whatever the test would say. Without a test, two
  // courses together make a violation.
  if (nombre <= 0) return false;
  return test_ ? test_(cle, mesure, nombre) : nombre >= 2;
}

std::uint32_t TGestionViolations::Chercher(const TCleViolation& cle) const {
  const auto it = parCle_.find(CleDe(cle));
  return it == parCle_.end() ? 0 : it->second;
}

std::uint32_t TGestionViolations::EnregistrerContribution(const TCleViolation& cle,
                                                          std::int32_t debutDP,
                                                          std::int32_t longueurDP,
                                                          std::uint32_t cours, std::uint32_t pere,
                                                          const TContributionViolation& x) {
  TSemaines touchees = 0;
  const std::uint32_t v = AjouterContribution(cle, debutDP, longueurDP, cours, pere, x, touchees);
  // No touched week means that nothing was added, and v may then be 0, which must not reach
  // Recalculer.
  if (touchees != 0) Recalculer(v, touchees);
  return v;
}

// Leaves the derived weeks stale and adds the weeks to recompute to aRecalculer, without clearing
// it: a caller can add several contributions to one violation and call Recalculer once at the end.
std::uint32_t TGestionViolations::AjouterContribution(const TCleViolation& cle,
                                                      std::int32_t debutDP,
                                                      std::int32_t longueurDP, std::uint32_t cours,
                                                      std::uint32_t pere,
                                                      const TContributionViolation& x,
                                                      TSemaines& aRecalculer) {
  const TSemaines semaines = x.Semaines & Hebdo::Annee;
  std::uint32_t v = Chercher(cle);
  // Nothing is created for a contribution without a week of the year; the caller gets the existing
  // violation, or 0.
  if (semaines == 0) return v;
  // A violation that depends on another lunch window is another violation.
  if (v != 0 && (violations_[v].DebutDP != debutDP || violations_[v].LongueurDP != longueurDP)) {
    SupprimerViolation(v);
    v = 0;
  }
  if (v == 0) {
    v = Emplacement(violations_, violationVivante_);
    TViolationModele& nouvelle = violations_[v];
    nouvelle.Cle = cle;
    nouvelle.DebutDP = debutDP;
    nouvelle.LongueurDP = longueurDP;
    parCle_[CleDe(cle)] = v;
  }
  std::uint32_t r = 0;
  // A course and its accomplice have one relation per violation: a second contribution of the same
  // pair updates it instead of counting the course twice.
  for (const std::uint32_t n : violations_[v].Relations)
    if (relations_[n].Cours == cours && relations_[n].CompliceEsclave == x.NumeroCompliceEsclave)
      r = n;
  TSemaines touchees = semaines;
  if (r == 0) {
    r = Emplacement(relations_, relationVivante_);
    TRelationViolationModele& nouvelle = relations_[r];
    nouvelle.Violation = v;
    nouvelle.Cours = cours;
    nouvelle.CoursPere = pere;
    nouvelle.CompliceEsclave = x.NumeroCompliceEsclave;
    nouvelle.PereCompliceEsclave = x.NumeroPereCompliceEsclave;
    std::vector<std::uint32_t>& liste = violations_[v].Relations;
    // The list stays sorted by relation number, even when a freed low number is used again.
    liste.insert(std::upper_bound(liste.begin(), liste.end(), r), r);
  } else {
    // A relation has one measure for all its weeks. If it stood in weeks 1 and 2 and now comes
    // with week 3, the new measure replaces the old one in all three, so all three are recomputed.
    touchees |= relations_[r].DomaineContribution;
  }
  relations_[r].DomaineContribution |= semaines;
  relations_[r].Mesure = x.Mesure;
  aRecalculer |= touchees;
  return v;
}

void TGestionViolations::RetirerCours(std::uint32_t cours, TSemaines semaines) {
  if (cours == 0) return;
  semaines &= Hebdo::Annee;
  std::set<std::uint32_t> touchees;
  std::vector<std::pair<std::uint32_t, TSemaines>> parViolation;
  // Contributions are trimmed in a first pass and violations recomputed in a second, so that a
  // violation that loses several relations is recomputed once, over all the weeks it lost.
  for (std::uint32_t r = 1; r < relations_.size(); ++r) {
    if (!relationVivante_[r] || !NommeCours(relations_[r], cours)) continue;
    TRelationViolationModele& rel = relations_[r];
    const TSemaines retirees = rel.DomaineContribution & semaines;
    if (retirees == 0) continue;
    parViolation.emplace_back(rel.Violation, retirees);
    rel.DomaineContribution &= ~semaines;
    if (rel.DomaineContribution == 0) SupprimerRelation(r);
  }
  std::map<std::uint32_t, TSemaines> aRecalculer;
  for (const auto& [v, s] : parViolation) aRecalculer[v] |= s;
  for (const auto& [v, s] : aRecalculer) {
    if (!violationVivante_[v]) continue;
    // SupprimerRelation leaves the violation in place even when its last relation goes, so it is
    // removed here.
    if (violations_[v].Relations.empty()) {
      SupprimerViolation(v);
      continue;
    }
    const TSemaines avant = violations_[v].DomaineViole;
    Recalculer(v, s);
    // Weeks no longer violated keep no contribution: the courses that still
    // stand there are taken in again, all of them, when it passes again.
    if (violations_[v].DomaineViole != avant || violations_[v].DomaineViole == 0) Rogner(v);
  }
}

void TGestionViolations::OterSemaines(std::uint32_t numero, TSemaines semaines) {
  if (numero == 0 || numero >= violations_.size() || !violationVivante_[numero]) return;
  TViolationModele& v = violations_[numero];
  // The walk is over a copy, because SupprimerRelation erases from the violation's own list.
  for (const std::uint32_t r : std::vector<std::uint32_t>(v.Relations)) {
    relations_[r].DomaineContribution &= ~semaines;
    if (relations_[r].DomaineContribution == 0) SupprimerRelation(r);
  }
  // The removed weeks no longer count as gone through, since their contributions are forgotten.
  v.SemainesParcourues &= ~semaines;
  if (v.Relations.empty())
    SupprimerViolation(numero);
  else
    Recalculer(numero, semaines);
}

// Reduces a violation to its violated weeks, and deletes it when there are none. It reads
// DomaineViole, so Recalculer must have run before.
void TGestionViolations::Rogner(std::uint32_t numero) {
  if (numero == 0 || numero >= violations_.size() || !violationVivante_[numero]) return;
  TViolationModele& v = violations_[numero];
  const TSemaines viole = v.DomaineViole;
  TSemaines otees = 0;
  for (const std::uint32_t r : std::vector<std::uint32_t>(v.Relations)) {
    TRelationViolationModele& rel = relations_[r];
    otees |= rel.DomaineContribution & ~viole;
    rel.DomaineContribution &= viole;
    if (rel.DomaineContribution == 0) SupprimerRelation(r);
  }
  v.SemainesParcourues &= viole;
  if (viole == 0 || v.Relations.empty()) {
    SupprimerViolation(numero);
    return;
  }
  // The weeks taken off were not violated and now have no contribution left: this brings their
  // measure and number of courses back to empty and leaves the violated weeks as they were.
  if (otees != 0) Recalculer(numero, otees);
}

// Each week asked for is summed again from nothing, so calling it twice changes nothing more. The
// violated weeks must be complete before the second loop, which reads them for each relation.
void TGestionViolations::Recalculer(std::uint32_t numero, TSemaines semaines) {
  TViolationModele& v = violations_[numero];
  const std::uint8_t type = v.Cle.TypeContrainte;
  Hebdo::PourChaque(semaines & Hebdo::Annee, [&](int w) {
    const auto s = static_cast<std::size_t>(w);
    v.Mesures[s] = TMesureViolation{};
    v.NombresDeCours[s] = 0;
    for (const std::uint32_t r : v.Relations) {
      const TRelationViolationModele& rel = relations_[r];
      if (!Hebdo::Contient(rel.DomaineContribution, w)) continue;
      AjouterMesure(type, v.Mesures[s], rel.Mesure);
      v.NombresDeCours[s] += rel.Poids();
    }
    // The week's bit is set or cleared on its own; weeks not asked for keep their state.
    v.DomaineViole = Violee(v.Cle, v.Mesures[s], v.NombresDeCours[s])
                         ? (v.DomaineViole | Hebdo::Seule(w))
                         : (v.DomaineViole & ~Hebdo::Seule(w));
  });
  // What stays violated without each contribution: the violated weeks but
  // those it is needed in, found again in the weeks recomputed.
  for (const std::uint32_t r : v.Relations) {
    TRelationViolationModele& rel = relations_[r];
    TSemaines necessaire = 0;
    // A violated week the relation does not contribute to stays violated without it, so just the
    // shared weeks are tried. With the default test, three courses of weight 1 leave 2 when one
    // goes, and none is needed; two courses leave 1, and each is needed.
    Hebdo::PourChaque(v.DomaineViole & semaines & rel.DomaineContribution, [&](int w) {
      const auto s = static_cast<std::size_t>(w);
      TMesureViolation reste = v.Mesures[s];
      RetirerMesure(type, reste, rel.Mesure);
      if (!Violee(v.Cle, reste, v.NombresDeCours[s] - rel.Poids())) necessaire |= Hebdo::Seule(w);
    });
    // Needed weeks outside those recomputed are kept. DomaineSiAbsent is then derived again for
    // all weeks and for every relation, even one absent from these weeks, because the violated
    // weeks themselves may have changed.
    rel.Indispensable = (rel.Indispensable & ~semaines) | necessaire;
    rel.DomaineSiAbsent = v.DomaineViole & ~rel.Indispensable;
  }
}

void TGestionViolations::Reconstruire() {
  for (std::uint32_t v = 1; v < violations_.size(); ++v) {
    if (!violationVivante_[v]) continue;
    // Recalculer touches the weeks of the year alone, so the derived sets are emptied first to
    // leave no other bit behind. Contributions and their measures are not changed.
    violations_[v].DomaineViole = 0;
    for (const std::uint32_t r : violations_[v].Relations) {
      relations_[r].DomaineSiAbsent = 0;
      relations_[r].Indispensable = 0;
    }
    Recalculer(v, Hebdo::Annee);
  }
}

// Takes the relation out of its violation without recomputing: the caller must recompute the weeks
// it stood in, or delete the violation if no relation remains.
void TGestionViolations::SupprimerRelation(std::uint32_t relation) {
  TRelationViolationModele& rel = relations_[relation];
  std::vector<std::uint32_t>& liste = violations_[rel.Violation].Relations;
  liste.erase(std::remove(liste.begin(), liste.end(), relation), liste.end());
  relationVivante_[relation] = false;
}

void TGestionViolations::SupprimerViolation(std::uint32_t violation) {
  TViolationModele& v = violations_[violation];
  // The relations are freed directly, as SupprimerRelation would erase from the list being walked.
  // The key is still in the record at that point, and is needed to take it out of the map.
  for (const std::uint32_t r : v.Relations) relationVivante_[r] = false;
  v.Relations.clear();
  parCle_.erase(CleDe(v.Cle));
  violationVivante_[violation] = false;
}

void TGestionViolations::MarquerParcourues(std::uint32_t violation, TSemaines semaines) {
  if (violation < violations_.size() && violationVivante_[violation])
    violations_[violation].SemainesParcourues |= semaines;
}

void TGestionViolations::Vider() {
  // The unused slot 0 of each table stays as it is, never written: a record
  // of violation is large, and a scratch bookkeeping emptied at each
  // question would make it again.
  const auto garderZero = [](auto& table, std::vector<bool>& vivant) {
    // Numbers start again from 1 afterwards, so those given out before no longer hold.
    if (table.size() > 1) table.resize(1);
    if (vivant.size() > 1) vivant.resize(1);
  };
  garderZero(violations_, violationVivante_);
  garderZero(relations_, relationVivante_);
  parCle_.clear();
}

// ---------------------------------------------------------------------------
// Questions

TSemaines TGestionViolations::SemainesPersistantesSansCours(std::uint32_t violation,
                                                            std::uint32_t cours) const {
  const TViolationModele* v = Violation(violation);
  if (!v) return 0;
  TSemaines s = v->DomaineViole;
  // A course may be named by several relations, and a week must survive the loss of each. With
  // weeks 1 to 3 violated, one relation needed in week 2 and another in week 3, week 1 remains.
  if (cours != 0)
    for (const std::uint32_t r : v->Relations)
      if (NommeCours(relations_[r], cours)) s &= relations_[r].DomaineSiAbsent;
  return s;
}

void TGestionViolations::ParcourirRessource(
    std::uint8_t genre, std::uint32_t ressource,
    const std::function<bool(std::uint32_t violation)>& action) const {
  // Starts at the resource's first key and stops at the first key of another resource, or when the
  // action returns true. The action must not delete the violation it receives, since the walk
  // still stands on its entry.
  for (auto it = parCle_.lower_bound({genre, ressource, 0, 0, 0, 0, 0});
       it != parCle_.end() && std::get<0>(it->first) == genre &&
       std::get<1>(it->first) == ressource;
       ++it)
    if (action(it->second)) return;
}

void TGestionViolations::RessourcesLiees(std::uint8_t genre, std::uint32_t ressource,
                                         TRessources& ressources) const {
  ressources.assign(1, {genre, ressource});
}

std::uint32_t TGestionViolations::CompterViolationsRessource(const TCleViolation& cle,
                                                             TSemaines semaines,
                                                             std::uint32_t coursExclu) const {
  std::uint32_t n = 0;
  // The list is a member that the three questions reuse: none of them may be asked from within the
  // walk of another.
  RessourcesLiees(cle.GenreRessource, cle.Ressource, liees_);
  for (const auto& [genre, ressource] : liees_)
    ParcourirRessource(genre, ressource, [&](std::uint32_t v) {
      // A violation counts once, however many of the weeks it shares, and its days and part of the
      // day are not compared.
      if (violations_[v].Cle.TypeContrainte == cle.TypeContrainte &&
          (SemainesPersistantesSansCours(v, coursExclu) & semaines) != 0)
        ++n;
      return false;
    });
  return n;
}

bool TGestionViolations::ExisteViolationRessource(const TCleViolation& cle, TSemaines semaines,
                                                  std::uint32_t coursExclu) const {
  bool existe = false;
  RessourcesLiees(cle.GenreRessource, cle.Ressource, liees_);
  for (const auto& [genre, ressource] : liees_) {
    ParcourirRessource(genre, ressource, [&](std::uint32_t v) {
      const TCleViolation& c = violations_[v].Cle;
      // The day ranges include both ends: days 0 to 2 and 2 to 4 meet on day 2. The walk ends at
      // the first match, so a later violation cannot overwrite it.
      existe = c.TypeContrainte == cle.TypeContrainte &&
               (SemainesPersistantesSansCours(v, coursExclu) & semaines) != 0 &&
               cle.PremierJour <= c.DernierJour && c.PremierJour <= cle.DernierJour;
      return existe;
    });
    if (existe) return true;
  }
  return false;
}

std::uint32_t TGestionViolations::CompterTypesViolesRessource(std::uint8_t genre,
                                                              std::uint32_t ressource,
                                                              std::uint32_t coursExclu,
                                                              TSemaines semaines) const {
  std::uint32_t n = 0;
  RessourcesLiees(genre, ressource, liees_);
  for (const auto& [g, r] : liees_) {
    // The codes of one resource, each once.
    std::uint64_t types = 0;
    std::uint32_t autres = 0;
    std::set<std::uint8_t> grands;
    ParcourirRessource(g, r, [&](std::uint32_t v) {
      if ((SemainesPersistantesSansCours(v, coursExclu) & semaines) == 0) return false;
      const std::uint8_t t = violations_[v].Cle.TypeContrainte;
      // Codes below 64 are bits of one word and the others go through a set, so that repeats count
      // once: violations of codes 4, 4 and 13 give 2. The count starts afresh for each linked
      // resource, and the same code under two of them counts twice.
      if (t < 64)
        types |= std::uint64_t{1} << t;
      else if (grands.insert(t).second)
        ++autres;
      return false;
    });
    n += static_cast<std::uint32_t>(std::popcount(types)) + autres;
  }
  return n;
}

// ---------------------------------------------------------------------------
// Reading

const TViolationModele* TGestionViolations::Violation(std::uint32_t numero) const {
  // The pointer is into the table, so it holds until the table grows or is emptied; number 0 and
  // deleted numbers give nil.
  return numero < violations_.size() && violationVivante_[numero] ? &violations_[numero] : nullptr;
}

const TRelationViolationModele* TGestionViolations::Relation(std::uint32_t numero) const {
  return numero < relations_.size() && relationVivante_[numero] ? &relations_[numero] : nullptr;
}

std::vector<std::uint32_t> TGestionViolations::Violations() const {
  std::vector<std::uint32_t> v;
  for (std::uint32_t n = 1; n < violations_.size(); ++n)
    if (violationVivante_[n]) v.push_back(n);
  return v;
}

std::vector<std::uint32_t> TGestionViolations::Violees() const {
  std::vector<std::uint32_t> v;
  // A living violation may have no violated week, when its contributions are recorded but stay
  // within the limit; it is left out here, though Violations lists it.
  for (std::uint32_t n = 1; n < violations_.size(); ++n)
    if (violationVivante_[n] && violations_[n].DomaineViole != 0) v.push_back(n);
  return v;
}

std::vector<std::uint32_t> TGestionViolations::Relations() const {
  std::vector<std::uint32_t> v;
  for (std::uint32_t n = 1; n < relations_.size(); ++n)
    if (relationVivante_[n]) v.push_back(n);
  return v;
}

}  // namespace zem

/*
 * Turns the violations a course would cause at a place into obstacles, then searches the small
 * sets of courses whose removal cures them together. Analyser fills Obstacles and
 * CalculerEnsembles reads them, so the first must run before the second; Enumerer does the search
 * and the sets found are then ranked by size and urgency. AnalyserParRaison is a separate, const
 * path that sorts the responsible courses by reason and touches neither the obstacles nor the
 * sets. The lists of courses stay sorted without repeats, which the binary searches rely on.
 */
#include "solver/control/WinCoursComplices.h"

#include <algorithm>
#include <limits>

#include "framework/Mathematique.h"
#include "solver/placement/WinRechercheCousins.h"

namespace zem {

namespace {

// The list must already be sorted: 5 put into {3, 8} gives {3, 5, 8}, and a second 5 changes
// nothing.
void InsererTrie(std::vector<std::uint32_t>& v, std::uint32_t x) {
  const auto i = std::lower_bound(v.begin(), v.end(), x);
  if (i == v.end() || *i != x) v.insert(i, x);
}

bool ContientTrie(const std::vector<std::uint32_t>& v, std::uint32_t x) {
  return std::binary_search(v.begin(), v.end(), x);
}

void RetirerTrie(std::vector<std::uint32_t>& v, std::uint32_t x) {
  const auto i = std::lower_bound(v.begin(), v.end(), x);
  if (i != v.end() && *i == x) v.erase(i);
}

// The place is refused for the midday-service maxima (a free service being
// there): the courses already eating into the services answer for it.
constexpr int RaisonServicesPleins = 41;
constexpr int RaisonSansService = 40;

}  // namespace

void TEnsembleGenant::Evaluer(const TModelePlacement& m) {
  std::int32_t minimum = std::numeric_limits<std::int32_t>::max();
  std::int32_t somme = 0;
  for (const std::uint32_t c : Cours) {
    const std::int32_t u = m.EstCours(c) ? m.NonUrgence[c] : 0;
    minimum = std::min(minimum, u);
    TMethodesMathematique::AjouterBorne(somme, u);
  }
  // The sign is turned so that an ascending sort puts first the set whose most urgent course is
  // least urgent: non-urgencies {10, 4} give -4, {10, 7} give -7 and come first. An empty set gets
  // 0, not the negated starting value.
  MinUrgence = Cours.empty() ? 0 : -minimum;
  SommeUrgence = somme;
}

void TCoursComplices::Vider() {
  // The sets of an earlier search stay readable until CalculerEnsembles is called again.
  Obstacles.clear();
}

bool TCoursComplices::Analyser(std::uint32_t cours, TSemaines semaines,
                               std::span<const TViolationPlace> violations) {
  Vider();
  const TModelePlacement& m = Modele_;
  const std::uint32_t pere = m.EstCours(cours) ? m.CoursPere[cours] : cours;
  for (const TViolationPlace& v : violations) {
    TObstacle o;
    o.Genre = v.Genre;
    // The course's own link to the violation, or the link it is tied to.
    const TLienViolationCours* lien = nullptr;
    bool commeEsclave = false;
    // Links are matched by parent, so a child finds the links of its whole family. The tied role
    // is looked for only when no link has the course as its first one.
    for (const TLienViolationCours& l : v.Liens)
      if (l.PereCours == pere) {
        lien = &l;
        break;
      }
    if (lien == nullptr)
      for (const TLienViolationCours& l : v.Liens)
        if (l.PereEsclave == pere) {
          lien = &l;
          commeEsclave = true;
          break;
        }
    if (lien != nullptr && commeEsclave) {
      o.Alternatives.push_back(lien->PereCours);
    } else if (lien != nullptr && lien->Esclave != 0) {
      o.Alternatives.push_back(lien->PereEsclave);
    } else {
      // Only the weeks in which the course itself contributes count. Without a link of its own the
      // mask is 0, no other link passes, and the obstacle is kept with both lists empty.
      const TSemaines w = semaines & (lien != nullptr ? lien->DomaineContribution : 0);
      for (const TLienViolationCours& l : v.Liens) {
        if (l.Cours == cours || l.PereCours == cours || (l.DomaineContribution & w) == 0) continue;
        InsererTrie(l.DomaineSiAbsent == 0 ? o.Alternatives : o.Ensemble, l.PereCours);
      }
      // The set to remove whole takes in the single cures as well: alternatives {7} and set {3, 9}
      // leave {7} and {3, 7, 9}.
      if (!o.Alternatives.empty() && !o.Ensemble.empty()) {
        for (const std::uint32_t x : o.Alternatives) InsererTrie(o.Ensemble, x);
      }
    }
    Obstacles.push_back(std::move(o));
  }
  return !Obstacles.empty();
}

// Depth-first search: s holds the courses chosen for the obstacles before k, and a call leaves s
// as it found it. An obstacle with both lists empty opens no branch, so no set comes out.
void TCoursComplices::Enumerer(std::size_t k, std::int32_t taille, std::vector<std::uint32_t>& s) {
  const auto n = static_cast<std::int32_t>(s.size());
  if (k >= Obstacles.size()) {
    if (n >= 1 && n <= taille) Ensembles_.push_back({.Cours = s});
    return;
  }
  if (n >= taille) return;
  const TObstacle& o = Obstacles[k];
  for (const std::uint32_t x : o.Alternatives) {
    // A course already chosen for an earlier obstacle is not this level's to remove; taking it out
    // on the way back would break the choice still in use above.
    const bool ajoute = !ContientTrie(s, x);
    if (ajoute) InsererTrie(s, x);
    Enumerer(k + 1, taille, s);
    if (ajoute) RetirerTrie(s, x);
  }
  if (!o.Ensemble.empty() && static_cast<std::int32_t>(o.Ensemble.size()) <= taille - n) {
    std::vector<std::uint32_t> ajoutes;
    for (const std::uint32_t x : o.Ensemble)
      if (!ContientTrie(s, x)) {
        InsererTrie(s, x);
        ajoutes.push_back(x);
      }
    Enumerer(k + 1, taille, s);
    for (const std::uint32_t x : ajoutes) RetirerTrie(s, x);
  }
}

std::int32_t TCoursComplices::CalculerEnsembles(std::int32_t taille) {
  Ensembles_.clear();
  if (Obstacles.empty()) return 0;
  std::vector<std::uint32_t> s;
  Enumerer(0, taille, s);
  // A lone set needs no ranking and is not evaluated, so its two urgency figures stay at 0.
  if (Ensembles_.size() > 1) {
    for (TEnsembleGenant& e : Ensembles_) e.Evaluer(Modele_);
    std::stable_sort(Ensembles_.begin(), Ensembles_.end(),
                     [](const TEnsembleGenant& a, const TEnsembleGenant& b) {
                       if (a.Cours.size() != b.Cours.size()) return a.Cours.size() < b.Cours.size();
                       if (a.MinUrgence != b.MinUrgence) return a.MinUrgence < b.MinUrgence;
                       return a.SommeUrgence > b.SommeUrgence;
                     });
  }
  return NombreEnsembles();
}

bool TCoursComplices::AnalyserParRaison(std::uint32_t cours, TSemaines semaines, TRaisons raisons,
                                        std::uint8_t periode, std::int32_t place,
                                        const TViolationsDeLaPlace& constat,
                                        TResponsablesParRaison& tableaux) const {
  tableaux = {};
  const TModelePlacement& m = Modele_;
  if (!m.EstCours(cours)) return false;
  auto tableau = [&](int raison) -> std::vector<std::uint32_t>& {
    tableaux.Presentes |= RaisonSeule(raison);
    return tableaux.Cours[static_cast<std::size_t>(raison)];
  };
  for (const TViolationPlace& v : constat.Violations) {
    if (v.Genre >= TResponsablesParRaison::NombreRaisons || (raisons & RaisonSeule(v.Genre)) == 0)
      continue;
    std::vector<std::uint32_t>& liste = tableau(v.Genre);
    const auto esclave = std::find_if(v.Liens.begin(), v.Liens.end(),
                                      [&](const TLienViolationCours& l) { return l.Esclave == cours; });
    // When the course is the tied one, its partner alone answers for the violation.
    if (esclave != v.Liens.end()) {
      InsererTrie(liste, esclave->Cours);
      continue;
    }
    const auto propre = std::find_if(v.Liens.begin(), v.Liens.end(),
                                     [&](const TLienViolationCours& l) { return l.Cours == cours; });
    if (propre == v.Liens.end()) continue;
    if (propre->Esclave != 0) {
      InsererTrie(liste, propre->Esclave);
      continue;
    }
    const TSemaines w = semaines & propre->DomaineContribution;
    for (const TLienViolationCours& l : v.Liens)
      if (l.Cours != cours && (l.DomaineContribution & w) != 0) InsererTrie(liste, l.Cours);
  }
  // Both midday reasons are first cut down to those the caller asked for. The equality then holds
  // when 41 remains without 40.
  const TRaisons midi = (RaisonSeule(RaisonSansService) | RaisonSeule(RaisonServicesPleins)) &
                        raisons & constat.RaisonsDeLaPlace;
  if (midi == RaisonSeule(RaisonServicesPleins))
    CoursDuServiceDeMidi(cours, semaines, periode, place, tableau(RaisonServicesPleins));
  return tableaux.Presentes != 0;
}

void TCoursComplices::CoursDuServiceDeMidi(std::uint32_t cours, TSemaines semaines,
                                           std::uint8_t periode, std::int32_t place,
                                           std::vector<std::uint32_t>& liste) const {
  const TModelePlacement& m = Modele_;
  if (m.Parente[cours] == CoursParent) {
    // A child's place is an offset from its parent's, hence the sum. A weekly parent lets its
    // child use its own week kind; otherwise the parent's kind is handed down.
    for (const std::uint32_t f : m.Enfants(cours))
      CoursDuServiceDeMidi(f, semaines, periode == SemaineAB ? m.Periode[f] : periode,
                           m.Place[f] + place, liste);
    return;
  }
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  if (ppj <= 0) return;
  // The positions of the day that some active lunch service covers.
  std::vector<bool> service(static_cast<std::size_t>(ppj), false);
  for (const auto& s : m.Parametres.ServicesDemiPension)
    if (s.ServiceActif)
      for (std::int32_t p = std::max(0, s.DebutService); p < std::min(ppj, s.FinService); ++p)
        service[static_cast<std::size_t>(p)] = true;
  const std::int32_t jour = place / ppj;
  TRechercheCousins cousins(m);
  cousins.ListerCousinsDuCours(
      cours, semaines, liste,
      [&](std::uint32_t c, TSemaines) {
        // The course under analysis is off its place: it answers for nothing.
        if (c == cours || m.CoursPere[c] == m.CoursPere[cours]) return false;
        if (m.Parente[c] == CoursParent || !EstEtatPlace(m.Etat[c])) return false;
        if (m.Periode[c] != SemaineAB && m.Periode[c] != periode && periode != SemaineAB)
          return false;
        if ((m.DomaineCours[c] & semaines) == 0) return false;
        const std::int32_t debut = m.PlaceCours(c);
        if (debut < 0 || debut / ppj != jour) return false;
        // The course's places are read within its day and stop at the day's end: with 10 places a
        // day, a start at 27 and 4 places long, positions 7 to 9 are looked at.
        for (std::int32_t p = debut % ppj; p < debut % ppj + m.Duree[c] && p < ppj; ++p)
          if (service[static_cast<std::size_t>(p)]) return true;
        return false;
      },
      false, false);
}

const std::vector<std::uint32_t>& TCoursComplices::Ensemble(std::int32_t i) const {
  return Ensembles_.at(static_cast<std::size_t>(i)).Cours;
}

const TEnsembleGenant& TCoursComplices::EnsembleGenant(std::int32_t i) const {
  return Ensembles_.at(static_cast<std::size_t>(i));
}

}  // namespace zem

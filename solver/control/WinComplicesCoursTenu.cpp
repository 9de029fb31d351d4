/*
 * Finds which other courses are involved in the violations a course would cause at a given place.
 * ViolationsDuCoursALaPlace evaluates the course there and copies the violations out of a draft
 * manager, ComplicesDesViolations reduces them to one entry per course, and TComplicesCoursTenu
 * keeps that list for lookups until it is abandoned. TQuestionsViolations can hold the constraint
 * set and the draft between questions, so that they are rebuilt only when their inputs change.
 */
#include "solver/control/WinComplicesCoursTenu.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/constraints/WinDefContraintesCours.h"
#include "solver/placement/violations/WinGestionViolationBase.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

namespace zem {

namespace {

bool ComplicePrecede(const TComplice& k, std::uint32_t numero) { return k.Cours < numero; }

}  // namespace

// One bit per constraint type: 4 to 19, 21 to 28 and 33 to 41 are set, while 20 and 29 to 32 are
// left out. The shifted 1 must be 64 bits wide to reach bit 41.
std::uint64_t TypesComplices() {
  std::uint64_t types = 0;
  const auto ajouter = [&](int premier, int dernier) {
    for (int t = premier; t <= dernier; ++t) types |= std::uint64_t{1} << t;
  };
  ajouter(4, 19);
  ajouter(21, 28);
  ajouter(33, 41);
  return types;
}

std::vector<TComplice> ComplicesDesViolations(const TModelePlacement& m, std::uint32_t cours,
                                              std::span<const TViolationPlace> violations) {
  const std::uint64_t cherches = TypesComplices();
  std::vector<TComplice> complices;
  for (const TViolationPlace& v : violations) {
    // The range test comes first because shifting a 64-bit value by 64 or more is undefined.
    if (v.Genre >= 64 || (cherches & (std::uint64_t{1} << v.Genre)) == 0) continue;
    for (const TLienViolationCours& l : v.Liens) {
      const std::uint32_t n = l.Cours;
      // A course without a parent is its own parent.
      const std::uint32_t pere = m.EstCours(n) && m.Parente[n] == CoursFils ? m.CoursPere[n] : n;
      // Links to the course itself, when it has no parent, and to its children are skipped: they
      // are not other courses.
      if (pere == cours) continue;
      // The list stays sorted by course, which Types needs for its own search. A course met under
      // types 4 and 21 gets one entry with both bits.
      const auto i = std::lower_bound(complices.begin(), complices.end(), n, ComplicePrecede);
      if (i == complices.end() || i->Cours != n)
        complices.insert(i, {n, std::uint64_t{1} << v.Genre});
      else
        i->Types |= std::uint64_t{1} << v.Genre;
    }
  }
  return complices;
}

TQuestionsViolations::TQuestionsViolations() = default;
TQuestionsViolations::~TQuestionsViolations() = default;

TJeuDeContraintesCours& TQuestionsViolations::Jeu(const TModelePlacement& m,
                                                     const TIndexSemaines& index) {
  // The model is compared by address, the geometry and the index by value. A difference in any of
  // them replaces the set, which ends the life of the one returned earlier.
  if (Jeu_ == nullptr || Modele_ != &m || !(Geometrie_ == m.Geometrie) || !(Index_ == index)) {
    Jeu_ = WinDefContraintesCours::CreerJeuDeContraintesCours(m.Geometrie, m, index);
    Modele_ = &m;
    Geometrie_ = m.Geometrie;
    Index_ = index;
  }
  return *Jeu_;
}

TGestionViolationsBase& TQuestionsViolations::Brouillon(const TGestionViolationsBase& gestion) {
  if (Brouillon_ == nullptr || Gestion_ != &gestion || &Brouillon_->Modele() != &gestion.Modele() ||
      &Brouillon_->Jeu() != &gestion.Jeu()) {
    Brouillon_ = std::make_unique<TGestionViolationsBase>(gestion.Modele(), gestion.Jeu(),
                                                          gestion.MatiereAssouplie());
    Gestion_ = &gestion;
  }
  // The draft is emptied at each call, so a caller must copy what it needs before asking the next
  // question.
  Brouillon_->Vider();
  Brouillon_->Rouvrir(true);
  Brouillon_->PartagerStructure(gestion);
  return *Brouillon_;
}

std::vector<TViolationPlace> ViolationsDuCoursALaPlace(TGestionViolationsBase& gestion,
                                                       const TIndexSemaines& index,
                                                       std::uint32_t cours, TSemaines semaines,
                                                       std::int32_t place,
                                                       std::uint8_t genreSemaine,
                                                       TQuestionsViolations* garde) {
  const TModelePlacement& m = gestion.Modele();
  std::vector<TViolationPlace> resultat;
  if (!m.EstCours(cours) || place < 0 || place >= m.Geometrie.PlacesParSemaine) return resultat;
  TReserveVI reserve;
  TValeursPlacesAssouplies valeurs(m.Geometrie, index, reserve, gestion.Jeu(), gestion);
  std::unique_ptr<TJeuDeContraintesCours> propre;
  if (garde == nullptr)
    propre = WinDefContraintesCours::CreerJeuDeContraintesCours(m.Geometrie, m, index);
  TJeuDeContraintesCours* const jeu = garde != nullptr ? &garde->Jeu(m, index) : propre.get();
  const bool forcee = gestion.Forcee;
  // Forced for the evaluation only and put back on both ways out, exception included, because the
  // manager belongs to the caller.
  gestion.Forcee = true;
  try {
    jeu->EvaluerCoursAPlace(cours, semaines & index.Semaines(), place, nullptr, 0, valeurs);
  } catch (...) {
    gestion.Forcee = forcee;
    throw;
  }
  gestion.Forcee = forcee;
  std::unique_ptr<TGestionViolationsBase> propreBrouillon;
  if (garde == nullptr) {
    propreBrouillon =
        std::make_unique<TGestionViolationsBase>(m, gestion.Jeu(), gestion.MatiereAssouplie());
    propreBrouillon->PartagerStructure(gestion);
    propreBrouillon->Rouvrir(true);
  }
  TGestionViolationsBase& brouillon =
      garde != nullptr ? garde->Brouillon(gestion) : *propreBrouillon;
  // The trial placement is recorded in the draft, not in the caller's manager.
  brouillon.EnregistrerCoursALaPlace(cours, semaines, place, genreSemaine,
                                     valeurs.ViolationsPotentielles(place));
  // Violations are copied by value because the draft is emptied at the next question, or destroyed
  // on return when no cache was given.
  for (const std::uint32_t n : brouillon.Violees()) {
    const TViolationModele& v = *brouillon.Violation(n);
    TViolationPlace p{v.Cle.TypeContrainte, {}};
    for (const std::uint32_t r : v.Relations) {
      const TRelationViolationModele& x = *brouillon.Relation(r);
      p.Liens.push_back({x.Cours, x.CoursPere, x.CompliceEsclave, x.PereCompliceEsclave,
                         x.DomaineContribution, x.DomaineSiAbsent});
    }
    resultat.push_back(std::move(p));
  }
  return resultat;
}

void TComplicesCoursTenu::Chercher(const TModelePlacement& m, std::uint32_t cours,
                                   TSemaines semaines, std::int32_t place,
                                   std::uint8_t genreSemaine) {
  Liste_.clear();
  // Set even without a callback or a result, so Abandonner reports that a search was made, not
  // that it found something.
  Presents_ = true;
  if (!ViolationsALaPlace) return;
  const std::vector<TViolationPlace> violations =
      ViolationsALaPlace(m, cours, semaines, place, genreSemaine);
  Liste_ = ComplicesDesViolations(m, cours, violations);
}

bool TComplicesCoursTenu::Abandonner() {
  const bool presents = Presents_;
  Presents_ = false;
  Liste_.clear();
  return presents;
}

// Gives 0 for a course that is not in the list.
std::uint64_t TComplicesCoursTenu::Types(std::uint32_t cours) const {
  const auto i = std::lower_bound(Liste_.begin(), Liste_.end(), cours, ComplicePrecede);
  return i != Liste_.end() && i->Cours == cours ? i->Types : 0;
}

// FinDemiPension counts only when HeuresPleines is set: a value of 4 gives 4 with it and 0
// without.
std::int32_t DecalageHeuresPleines(const TParametresRegles& p) {
  return p.HeuresPleines ? p.FinDemiPension : 0;
}

}  // namespace zem

/*
 * Keeps the violation bookkeeping in step with the placement model: it turns evaluated potential
 * violations into recorded contributions, and answers questions about limits and relaxations from
 * them. A course update runs through ActualiserCours, which withdraws the course, evaluates it (or
 * its parent) and passes the list to EnregistrerCours; Enregistrer then records the course's part
 * and, for a violation new to some weeks, the parts of the other courses. RevoirLimitesSemaine
 * afterwards settles limits measured over the whole week, so it has to run once the courses are
 * updated. TSuiviViolations drives this during a run by comparing each course with a remembered
 * state.
 */
#include "solver/placement/violations/WinGestionViolationBase.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "solver/placement/violations/WinDefViolations.h"

namespace zem {

namespace {

// The wait of a rebuild ends also when an evaluation throws.
class TFinAttente {
 public:
  // A null host makes the guard do nothing. The pointer is taken at construction, so a caller that
  // decides to show no wait has to clear its own pointer before building the guard.
  explicit TFinAttente(THoteMoteur* hote) : hote_(hote) {}
  ~TFinAttente() {
    if (hote_ != nullptr) hote_->TerminerAttente();
  }
  // A copy would end the same wait a second time when it is destroyed.
  TFinAttente(const TFinAttente&) = delete;
  TFinAttente& operator=(const TFinAttente&) = delete;

 private:
  THoteMoteur* hote_;
};

// Packs the ticked days into bits, day 0 in the lowest: ticks on days 0 and 6 give 1 + 64 = 65.
// Seven days fit in the byte.
std::uint8_t JoursCoches(const std::array<bool, 7>& jours) {
  std::uint8_t b = 0;
  for (std::size_t j = 0; j < jours.size(); ++j)
    if (jours[j]) b = static_cast<std::uint8_t>(b | (1u << j));
  return b;
}

// The limit of a rule on a resource measured over the whole week, as the
// rule describes it, over some weeks.
TDescripteurViolation DescripteurSemaine(const TCleViolation& cle, std::int32_t debutDP,
                                         std::int32_t longueurDP, TSemaines semaines,
                                         const TGeometrie& g) {
  // The values are copied out of the key, so the descriptor stays usable after the violation the
  // key came from has moved or gone.
  TDescripteurViolation d;
  d.GenreRessource = cle.GenreRessource;
  d.Ressource = cle.Ressource;
  d.PremierJour = static_cast<std::int32_t>(cle.PremierJour);
  d.DernierJour = static_cast<std::int32_t>(cle.DernierJour);
  d.Plage = cle.Plage;
  d.TypeContrainte = cle.TypeContrainte;
  d.ContrainteMatiere = cle.ContrainteMatiere;
  d.Semaines = semaines;
  d.DebutDP = debutDP;
  d.LongueurDP = longueurDP;
  d.LongueurPlage = static_cast<std::uint32_t>(g.PlacesParSemaine);
  return d;
}

}  // namespace

// The test handed to the base class holds this object's address and reads Jeu_ and Modele_, which
// are set only after the base is built: it must not be called during that construction. The model
// and the set of relaxations are kept by pointer and have to outlive the manager.
TGestionViolationsBase::TGestionViolationsBase(const TModelePlacement& modele,
                                               const TJeuDAssouplissements& jeu,
                                               TMatiereAssouplie matiereAssouplie)
    : TGestionViolations([this](const TCleViolation& cle, const TMesureViolation& mesure,
                                std::int32_t nombre) { return TestViolation(cle, mesure, nombre); }),
      Modele_(&modele),
      Liees_(modele),
      Jeu_(&jeu),
      MatiereAssouplie_(std::move(matiereAssouplie)) {}

bool TGestionViolationsBase::TestViolation(const TCleViolation& cle, const TMesureViolation& mesure,
                                           std::int32_t nombre) const {
  // One course alone passes nothing; a week whose measure the relaxation of
  // the limit finds within it is not violated either.
  if (nombre < 2) return false;
  // The test is not told which week it judges, so the relaxation is looked up for the whole year.
  // With none found, two contributions in a week are enough: a count of 1 gives false, a count of
  // 2 gives true whatever the measure.
  const TAssouplissement* a = Jeu_->Trouver(cle.TypeContrainte, cle.GenreRessource, Hebdo::Annee);
  if (a == nullptr) return true;
  TResultatAssouplissement verdict;
  a->Evaluer(cle, mesure, LimitesRessource(cle), verdict);
  return !verdict.Respecte;
}

// ---------------------------------------------------------------------------
// State

void TGestionViolationsBase::Activer(bool active, const TEvaluateur& evaluer,
                                     THoteMoteur* hote) {
  // Asking for the state already held does nothing, not even to a pending rebuild request;
  // ActiverSelonBase clears Active_ first for that reason. Deactivating empties the bookkeeping.
  // Activating with an evaluator rebuilds it, and Reconstruire sets Active_ itself; without one
  // the manager only starts accepting changes.
  if (active == Active_) return;
  ReconstructionDemandee_ = false;
  if (!active) {
    Active_ = false;
    Vider();
    return;
  }
  if (evaluer)
    Reconstruire(evaluer, hote);
  else
    Active_ = true;
}

void TGestionViolationsBase::ActiverSelonBase(bool baseAvecViolations, const TEvaluateur& evaluer,
                                              THoteMoteur* hote) {
  // A requested rebuild goes before what the base holds. Active_ is put to false so that Activer
  // does not return at once when the manager is already active.
  if (ReconstructionDemandee_) {
    Active_ = false;
    Activer(true, evaluer, hote);
  } else if (baseAvecViolations) {
    Rouvrir(true);
  } else {
    Activer(false, {});
  }
}

// ---------------------------------------------------------------------------
// Changes of courses

void TGestionViolationsBase::RetirerCours(std::uint32_t cours, TSemaines semaines) {
  if (!Active_) return;
  TGestionViolations::RetirerCours(cours, semaines);
}

// Replaces what a course brings in the given weeks by what it brings at its present state. The
// withdrawal comes before the placement tests, so a course no longer placed, or whose parent is
// not, ends up with nothing recorded there. A parent is refused, since its children carry the
// contributions.
void TGestionViolationsBase::ActualiserCours(std::uint32_t cours, TSemaines semaines,
                                             const TEvaluateur& evaluer) {
  const TModelePlacement& m = *Modele_;
  if (!Active_ || !m.EstCours(cours) || m.Parente[cours] == CoursParent) return;
  TGestionViolations::RetirerCours(cours, semaines);
  // The evaluator is asked about the parent of a child, and the list it returns is then recorded
  // for the child alone: EnregistrerCours gets the child's number and cuts the weeks to the
  // child's own.
  const std::uint32_t pere = m.Parente[cours] == CoursFils ? m.CoursPere[cours] : cours;
  if (!EstEtatPlace(m.Etat[cours]) || !m.EstCours(pere) || !EstEtatPlace(m.Etat[pere]) || !evaluer)
    return;
  EnregistrerCours(cours, semaines, evaluer(pere));
}

void TGestionViolationsBase::EnregistrerCours(std::uint32_t cours, TSemaines semaines,
                                              const TListeViolationsPotentielles& potentielles) {
  const TModelePlacement& m = *Modele_;
  if (!Active_ || !m.EstCours(cours)) return;
  // Weeks the course does not hold are dropped before anything is recorded. With weeks 1 to 10
  // asked and a course holding 8 to 12, only 8 to 10 count; with none in common nothing is done.
  const TSemaines w = semaines & m.DomaineCours[cours];
  if (w == 0) return;
  for (const auto& v : potentielles)
    if ((v->Semaines & w) != 0) Enregistrer(cours, w, *v);
  RejoindreViolationsSemaine(cours, w, nullptr);
}

// Adds the course to the whole-week violations already standing on its resources, those of its
// parent included for a child. A context in ici means the course is taken at the place given there
// instead of its place in the model.
void TGestionViolationsBase::RejoindreViolationsSemaine(std::uint32_t cours, TSemaines semaines,
                                                        const TContexteViolation* ici) {
  const TModelePlacement& m = *Modele_;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  auto lies = [&](std::uint32_t c) {
    for (const std::uint32_t l : m.LiensDuCours(c))
      ressources.emplace_back(m.LienGenre[l], m.LienRessource[l]);
  };
  lies(cours);
  if (m.Parente[cours] == CoursFils && m.EstCours(m.CoursPere[cours])) lies(m.CoursPere[cours]);
  // A resource linked to both the child and its parent would otherwise be walked twice, and its
  // violations recorded twice.
  std::sort(ressources.begin(), ressources.end());
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  // The numbers are gathered before anything is recorded: Enregistrer may drop a violation, which
  // would change the index while ParcourirRessource walks it.
  std::vector<std::uint32_t> violations;
  for (const auto& [genre, ressource] : ressources)
    ParcourirRessource(genre, ressource, [&](std::uint32_t n) {
      const TViolationModele& v = *Violation(n);
      if (v.Cle.Plage == PlageSemaine && (v.DomaineViole & semaines) != 0) violations.push_back(n);
      return false;
    });
  // Every course of the resource that week takes part in a limit measured
  // over the whole week, whether its own evaluation noted it or not: what
  // the violation holds is then the same whatever order the courses came in.
  for (const std::uint32_t n : violations) {
    const TViolationModele* v = Violation(n);
    if (v == nullptr) continue;
    // The potential violation is made again from the stored one, limited to the weeks that stand
    // violated. It keeps the stored lunch window, because Enregistrer takes a violation with
    // another window for a new one. From here on v is not read again: recording may move or drop
    // what it points to.
    const std::unique_ptr<TViolationPotentielle> p = WinDefViolations::FabriqueViolations().Creer(
        DescripteurSemaine(v->Cle, v->DebutDP, v->LongueurDP, v->DomaineViole & semaines,
                           m.Geometrie));
    Enregistrer(cours, semaines, *p, ici);
  }
}

// The courses that count for a resource, increasing and each once. A parent is replaced by its
// children, and a child needs both itself and its parent placed. If the resource is linked to
// parent 10, with children 11 and 12, and also to 11, the result is 11, 12, the double 11 removed
// at the end.
std::vector<std::uint32_t> TGestionViolationsBase::CoursPlacesDeRessource(
    std::uint8_t genre, std::uint32_t ressource) const {
  const TModelePlacement& m = *Modele_;
  std::vector<std::uint32_t> cours;
  auto retenir = [&](std::uint32_t k) {
    if (!m.EstCours(k) || m.StatutCours[k] != 0 || m.Parente[k] == CoursParent) return;
    const std::uint32_t pere = m.Parente[k] == CoursFils ? m.CoursPere[k] : k;
    if (EstEtatPlace(m.Etat[k]) && m.EstCours(pere) && EstEtatPlace(m.Etat[pere]))
      cours.push_back(k);
  };
  for (const std::uint32_t l : m.LiensDeRessource(genre, ressource)) {
    const std::uint32_t c = m.LienCours[l];
    if (m.EstCours(c) && m.Parente[c] == CoursParent)
      for (const std::uint32_t f : m.Enfants(c)) retenir(f);
    else
      retenir(c);
  }
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

// Works in two passes for each resource touched by the changes. The first measures its whole-week
// limits from all its placed courses, without reading the bookkeeping, to find the weeks in which
// one is passed. The second empties the resource's whole-week violations in those weeks and
// records them again course by course.
void TGestionViolationsBase::RevoirLimitesSemaine(
    std::span<const std::pair<std::uint32_t, TSemaines>> changes, const TEvaluateur& evaluer) {
  const TModelePlacement& m = *Modele_;
  if (!Active_ || !evaluer) return;
  // The resources of the courses that changed, with the weeks they left or
  // took.
  std::vector<std::tuple<std::uint8_t, std::uint32_t, TSemaines>> ressources;
  auto lies = [&](std::uint32_t c, TSemaines w) {
    for (const std::uint32_t l : m.LiensDuCours(c))
      ressources.emplace_back(m.LienGenre[l], m.LienRessource[l], w);
  };
  for (const auto& [c, w] : changes) {
    if (!m.EstCours(c) || m.Parente[c] == CoursParent || w == 0) continue;
    lies(c, w);
    if (m.Parente[c] == CoursFils && m.EstCours(m.CoursPere[c])) lies(m.CoursPere[c], w);
  }
  // Sorting puts the entries of one resource side by side so that the inner loop can merge their
  // weeks: entries for week 3 and week 5 of the same resource become one pass over both. That
  // inner loop is also what advances i.
  std::sort(ressources.begin(), ressources.end());
  std::vector<std::uint32_t> semaine;
  for (std::size_t i = 0; i < ressources.size();) {
    const auto [genre, ressource, premier] = ressources[i];
    TSemaines semaines = 0;
    for (; i < ressources.size() && std::get<0>(ressources[i]) == genre &&
           std::get<1>(ressources[i]) == ressource;
         ++i)
      semaines |= std::get<2>(ressources[i]);
    // Weeks outside the year are cut off, as the week numbers index arrays of 53 entries below.
    semaines &= Hebdo::Annee;
    // The weeks in which one of the resource's limits measured over the
    // whole week stands passed by all its courses there.
    std::vector<std::uint32_t> cours;
    TSemaines passees = 0;
    for (const std::uint8_t type : TypesSemaine) {
      if (Jeu_->Trouver(type, genre, Hebdo::Annee) == nullptr) continue;
      // The list is the same for each type, so it is built once, and only when the resource has a
      // relaxation of some whole-week type.
      if (cours.empty()) cours = CoursPlacesDeRessource(genre, ressource);
      TCleViolation cle;
      cle.GenreRessource = genre;
      cle.Ressource = ressource;
      // The key covers day 0 to the last day. The day count is held at zero or above because a
      // grid without days would give -1, which becomes a huge number in the unsigned field.
      cle.DernierJour = static_cast<std::uint32_t>(std::max(m.Geometrie.NombreJours - 1, 0));
      cle.Plage = PlageSemaine;
      cle.TypeContrainte = type;
      // The window starts one past the last place and has length 0, which ReevaluerViolationsDP
      // reads as no window. This potential violation serves only to measure; it is not recorded.
      const std::unique_ptr<TViolationPotentielle> p = WinDefViolations::FabriqueViolations().Creer(
          DescripteurSemaine(cle, m.Geometrie.PlacesParSemaine, 0, semaines, m.Geometrie));
      std::array<TMesureViolation, 53> mesures{};
      std::array<std::int32_t, 53> nombres{};
      for (const std::uint32_t k : cours) {
        TContexteViolation contexte;
        contexte.Modele = &m;
        contexte.Cours = k;
        std::uint32_t maitre = 0;
        TContributionViolation x;
        p->Evaluer(contexte, maitre, x);
        // A course's measure is added in full to each week it takes part in, and its count goes up
        // by one there. The master number is not used: a slave is measured like the others in this
        // pass.
        Hebdo::PourChaque(x.Semaines & semaines & m.DomaineCours[k], [&](int w) {
          const auto s = static_cast<std::size_t>(w);
          WinParametresEvaluation::AjouterMesure(type, mesures[s], x.Mesure);
          ++nombres[s];
        });
      }
      Hebdo::PourChaque(semaines, [&](int w) {
        const auto s = static_cast<std::size_t>(w);
        // The same test as the bookkeeping's decides here, so a week with a single course does not
        // pass however large its measure.
        if (TestViolation(cle, mesures[s], nombres[s])) passees |= Hebdo::Seule(w);
      });
    }
    if (passees == 0) continue;
    // Whether such a limit is kept depends on whether one of the courses
    // notes it at its place, which a course that did not move may do: the
    // resource's part in them is found again from all its courses, as a
    // rebuild finds it.
    // Taken out once the walk is over: a violation left without weeks goes
    // out of the walk's index.
    semaine.clear();
    ParcourirRessource(genre, ressource, [&](std::uint32_t n) {
      if (Violation(n)->Cle.Plage == PlageSemaine) semaine.push_back(n);
      return false;
    });
    // Emptied in the passed weeks before the courses are recorded, so that the result depends on
    // the courses there now and not on what was kept before. The weeks not passed are left as they
    // stand.
    for (const std::uint32_t n : semaine) OterSemaines(n, passees);
    for (const std::uint32_t k : cours) {
      const TSemaines w = passees & m.DomaineCours[k];
      if (w == 0) continue;
      const std::uint32_t pere = m.Parente[k] == CoursFils ? m.CoursPere[k] : k;
      // Only the whole-week limits of this very resource are taken from the evaluation: the
      // course's other violations were not emptied above and are left alone. A course that does
      // not note the limit itself is brought in by RejoindreViolationsSemaine, or by Enregistrer
      // when a later course notes it first.
      for (const auto& v : evaluer(pere))
        if (v->Cle.Plage == PlageSemaine && v->Cle.GenreRessource == genre &&
            v->Cle.Ressource == ressource && (v->Semaines & w) != 0)
          Enregistrer(k, w, *v);
      RejoindreViolationsSemaine(k, w, nullptr);
    }
  }
}

// Records what a course would bring at a place given by the caller, without moving it in the
// model. It follows the path of EnregistrerCours, with the context ici telling the evaluations to
// use the given place and period.
void TGestionViolationsBase::EnregistrerCoursALaPlace(
    std::uint32_t cours, TSemaines semaines, std::int32_t place, std::uint8_t periode,
    const TListeViolationsPotentielles& potentielles) {
  const TModelePlacement& m = *Modele_;
  if (!Active_ || !m.EstCours(cours)) return;
  // The course would be at the place in any of its potential weeks, placed
  // or not (a course not placed holds no weeks of its own).
  const TSemaines w = semaines & m.DomainePotentiel[cours];
  if (w == 0) return;
  TContexteViolation ici;
  ici.Modele = &m;
  ici.Cours = cours;
  ici.Place = place;
  ici.PlaceDonnee = true;
  ici.Periode = periode;
  for (const auto& v : potentielles)
    if ((v->Semaines & w) != 0) Enregistrer(cours, w, *v, &ici);
  RejoindreViolationsSemaine(cours, w, &ici);
}

// Records a course's part in one potential violation, then brings in the other placed courses when
// the violation, or some of its weeks, is new. The answer is whether the violation is still kept
// at the end. False may mean that the course brings nothing, that its master cannot be recorded,
// or that Rogner dropped the violation.
bool TGestionViolationsBase::Enregistrer(std::uint32_t cours, TSemaines semaines,
                                         const TViolationPotentielle& v,
                                         const TContexteViolation* ici) {
  const TModelePlacement& m = *Modele_;
  // One evaluation for any course: the result is cut to the weeks asked and to those the course
  // can count in, and false means no week is left. Only the course being recorded takes the given
  // place; its master and the others are read at their place in the model.
  auto evaluer = [&](std::uint32_t c, std::uint32_t& maitre, TContributionViolation& x) {
    TContexteViolation contexte;
    contexte.Modele = &m;
    contexte.Cours = c;
    // The course at a place given may take any of its potential weeks;
    // the others count in the weeks they hold.
    const bool placeDonnee = ici != nullptr && c == cours;
    if (placeDonnee) contexte = *ici;
    v.Evaluer(contexte, maitre, x);
    x.Semaines &= semaines & (placeDonnee ? m.DomainePotentiel[c] : m.DomaineCours[c]);
    return x.Semaines != 0;
  };
  std::uint32_t maitre = 0;
  TContributionViolation x;
  if (!evaluer(cours, maitre, x)) return false;
  // A violation kept with another lunch window is replaced: new as well.
  const TViolationModele* ancienne = Violation(Chercher(v.Cle));
  // Both answers are worked out before anything is recorded: afterwards the violation would exist
  // in any case, and the pointer might no longer hold.
  const bool nouvelle =
      ancienne == nullptr || ancienne->DebutDP != v.DebutDP || ancienne->LongueurDP != v.LongueurDP;
  // Weeks the other courses' parts were not taken in yet: they are, as for
  // a new one.
  const bool elargie = !nouvelle && (x.Semaines & ~ancienne->SemainesParcourues) != 0;
  if (maitre != 0) {
    // The slave of a pair: the pair is recorded from its master's side.
    std::uint32_t inutile = 0;
    TContributionViolation xm;
    // The master must be placed and bring weeks of its own; otherwise nothing is recorded for the
    // slave either.
    if (!m.EstCours(maitre) || !EstEtatPlace(m.Etat[maitre]) || !evaluer(maitre, inutile, xm))
      return false;
    EnregistrerContribution(v.Cle, v.DebutDP, v.LongueurDP, maitre, m.CoursPere[maitre], xm);
  } else {
    EnregistrerContribution(v.Cle, v.DebutDP, v.LongueurDP, cours, m.CoursPere[cours], x);
  }
  // A limit measured over the whole week holds, in each week it stands
  // passed, every course of its resource there, and nothing in the others.
  const bool semaineEntiere = v.Cle.Plage == PlageSemaine;
  if (!nouvelle && !elargie) {
    // The number is looked up again after each step, as recording or cutting may have replaced or
    // dropped the violation; 0 means it is gone.
    if (semaineEntiere) Rogner(Chercher(v.Cle));
    return Chercher(v.Cle) != 0;
  }
  // All the weeks examined are marked, not only those of the course's part, because the loop below
  // evaluates the others over all of them. Later courses in these weeks then skip the loop.
  MarquerParcourues(Chercher(v.Cle), semaines & v.Semaines);
  // A violation new to the bookkeeping, or to some weeks: what the other
  // placed courses of its resource bring to it already, worked out once
  // they are all in (the evaluations read the model only).
  TSemaines aRecalculer = 0;
  // The list follows the links alone, so whether a course is placed is tested here. The course and
  // its master are passed over, their part being recorded already.
  for (const std::uint32_t k : CoursDesLiens(v.Cle.GenreRessource, v.Cle.Ressource)) {
    if (k == cours || k == maitre || !m.EstCours(k) || m.Parente[k] == CoursParent ||
        !EstEtatPlace(m.Etat[k]))
      continue;
    // A course moved to a place leaves its children's old places.
    if (ici != nullptr && m.Parente[k] == CoursFils && m.CoursPere[k] == cours) continue;
    if (TViolationPotentielle::SemainesRessourceDansCours(m, k, v.Cle.GenreRessource,
                                                          v.Cle.Ressource, semaines) == 0)
      continue;
    std::uint32_t mk = 0;
    TContributionViolation xk;
    // A slave is left out: its pair comes in when the loop reaches its master, and taking both
    // would count the pair twice.
    if (evaluer(k, mk, xk) && mk == 0)
      AjouterContribution(v.Cle, v.DebutDP, v.LongueurDP, k, m.CoursPere[k], xk, aRecalculer);
  }
  if (aRecalculer != 0) Recalculer(Chercher(v.Cle), aRecalculer);
  if (semaineEntiere) Rogner(Chercher(v.Cle));
  return Chercher(v.Cle) != 0;
}

// The courses with a link to the resource or to one overlapping it, in increasing order. The lists
// are kept per resource as long as the model's structure number stays the same, and they do not
// depend on places, so moves leave them valid.
std::span<const std::uint32_t> TGestionViolationsBase::CoursDesLiens(
    std::uint8_t genre, std::uint32_t ressource) const {
  const TModelePlacement& m = *Modele_;
  TCoursDesRessources& k = *CoursDesRessources_;
  const std::uint64_t structure = m.GenerationStructure();
  auto chercher = [&](std::vector<std::uint32_t>& cours) {
    cours.clear();
    // The inner loop stops at the first link that overlaps, so a course with several such links is
    // listed once.
    for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
      for (const std::uint32_t lien : m.LiensDuCours(c))
        if (m.RessourcesSeChevauchent(genre, ressource, m.LienGenre[lien],
                                      m.LienRessource[lien])) {
          cours.push_back(c);
          break;
        }
  };
  // A structure number of 0 gives nothing to check a kept list against, so the list is made afresh
  // at each call. They all share one vector: the span returned holds only until the next call.
  if (structure == 0) {
    chercher(k.HorsStructure);
    return k.HorsStructure;
  }
  if (k.Structure != structure) {
    k.Listes.clear();
    k.Structure = structure;
  }
  const auto [it, nouvelle] = k.Listes.try_emplace({genre, ressource});
  if (nouvelle) chercher(it->second);
  return it->second;
}

// Updates the courses of the violations whose lunch window a move may concern. With ajout, these
// are the violations whose kept window the course overlaps at the place; without it, those whose
// window it does not overlap. The course itself is left out, its own update being the caller's
// task.
void TGestionViolationsBase::ReevaluerViolationsDP(std::uint32_t cours, std::int32_t place,
                                                   TSemaines semaines, bool ajout,
                                                   const TEvaluateur& evaluer) {
  const TModelePlacement& m = *Modele_;
  const TParametresRegles& p = m.Parametres;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  const std::int32_t pps = m.Geometrie.PlacesParSemaine;
  if (!Active_ || !p.DemiPension || !evaluer || !m.EstCours(cours) || ppj <= 0 || place < 0 ||
      place >= pps)
    return;
  const std::int32_t duree = m.Duree[cours];
  // With 10 places a day, place 24 is day 2 and starts at place 4 of that day. The rule's lunch
  // span is given within a day and is compared with the 4; the window of a violation is in places
  // of the week and is compared with the 24.
  const std::int32_t debut = place % ppj;
  if (duree <= 0 || p.FinDemiPension <= p.DebutDemiPension ||
      !WinParametresEvaluation::IntervallesSeRencontrent(
          static_cast<std::uint32_t>(debut), static_cast<std::uint32_t>(duree),
          static_cast<std::uint32_t>(p.DebutDemiPension),
          static_cast<std::uint32_t>(p.FinDemiPension - p.DebutDemiPension)))
    return;
  const std::int32_t jour = place / ppj;
  // The courses are gathered first and updated after the walk, since an update changes the
  // violations and relations being read.
  std::vector<std::uint32_t> liste;
  for (const std::uint32_t numero : Violations()) {
    const TViolationModele& v = *Violation(numero);
    // The window is kept in places of the week, on the violation's day.
    if (v.DebutDP < 0 || v.DebutDP >= pps || v.LongueurDP <= 0) continue;
    if (jour < static_cast<std::int32_t>(v.Cle.PremierJour) ||
        jour > static_cast<std::int32_t>(v.Cle.DernierJour))
      continue;
    if (TViolationPotentielle::SemainesRessourceDansCours(m, cours, v.Cle.GenreRessource,
                                                          v.Cle.Ressource, semaines) == 0)
      continue;
    const bool rencontre = WinParametresEvaluation::IntervallesSeRencontrent(
        static_cast<std::uint32_t>(v.DebutDP), static_cast<std::uint32_t>(v.LongueurDP),
        static_cast<std::uint32_t>(place), static_cast<std::uint32_t>(duree));
    if (rencontre != ajout) continue;
    for (const std::uint32_t r : v.Relations) {
      // For a course alone the slave number is 0; the final loop skips it.
      liste.push_back(Relation(r)->Cours);
      liste.push_back(Relation(r)->CompliceEsclave);
    }
  }
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  // The courses updated stay where they are: the services they take do not
  // change, so their own update cannot move another window.
  for (const std::uint32_t k : liste)
    if (k != 0 && k != cours) ActualiserCours(k, m.DomaineCours[k], evaluer);
}

// Updates the courses that use one of the changed resources in the weeks given. Courses not placed
// are kept in the list too: their update then only withdraws them.
void TGestionViolationsBase::ActualiserCoursDesRessources(
    std::span<const TRessourceModifiee> ressources, TSemaines semaines, const TEvaluateur& evaluer,
    THoteMoteur* hote) {
  const TModelePlacement& m = *Modele_;
  if (!Active_ || ressources.empty()) return;
  std::vector<std::uint32_t> cours;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c) || m.StatutCours[c] != 0 || m.Parente[c] == CoursParent) continue;
    for (const TRessourceModifiee& r : ressources)
      if (TViolationPotentielle::SemainesRessourceDansCours(m, c, r.Genre, r.Ressource,
                                                            semaines) != 0) {
        cours.push_back(c);
        break;
      }
  }
  // Below 20 courses no wait is shown. The host is cleared before the guard is built, so that no
  // wait is ended that was not begun.
  if (cours.size() < 20) hote = nullptr;
  const TFinAttente fin(hote);
  if (hote != nullptr) hote->CommencerAttente(CleMiseAJour, static_cast<int>(cours.size()));
  int restants = static_cast<int>(cours.size());
  for (const std::uint32_t c : cours) {
    ActualiserCours(c, semaines & m.DomaineCours[c], evaluer);
    --restants;
    if (hote != nullptr) hote->AvancerAttente(restants);
  }
}

void TGestionViolationsBase::Reconstruire(const TEvaluateur& evaluer, THoteMoteur* hote) {
  if (hote == nullptr) hote = Hote;
  const TModelePlacement& m = *Modele_;
  Vider();
  // Set before the courses are gone through, because ActualiserCours does nothing while the
  // manager is inactive.
  Active_ = true;
  ReconstructionDemandee_ = false;
  // The teaching courses in the order of the course index (parente, then
  // parent), record number last.
  std::vector<std::uint32_t> cours;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c) && m.StatutCours[c] == 0) cours.push_back(c);
  // The courses were gathered by increasing number and the sort is stable, so equal ones stay in
  // that order. Parents are in the list and count in the progress, though ActualiserCours returns
  // at once for them.
  std::stable_sort(cours.begin(), cours.end(), [&](std::uint32_t a, std::uint32_t b) {
    return std::tie(m.Parente[a], m.CoursPere[a]) < std::tie(m.Parente[b], m.CoursPere[b]);
  });
  const TFinAttente fin(hote);
  if (hote != nullptr) hote->CommencerAttente(CleReconstruction, static_cast<int>(cours.size()));
  int restants = static_cast<int>(cours.size());
  for (const std::uint32_t c : cours) {
    ActualiserCours(c, m.DomaineCours[c], evaluer);
    --restants;
    // Progress is told at multiples of ten only: 25 courses give calls at 20, 10 and 0 remaining.
    if (hote != nullptr && restants % 10 == 0) hote->AvancerAttente(restants);
  }
  // A limit measured over the whole week may be noted at its place by one
  // course only (the one that works a day over lunch alone, say): a course
  // taken out and back after it would leave it lost. Once every course is
  // in, such limits are found again from all the courses of each resource,
  // as the placement's upkeep keeps them, whatever order the courses came in.
  std::vector<std::pair<std::uint32_t, TSemaines>> tous;
  tous.reserve(cours.size());
  for (const std::uint32_t c : cours) tous.emplace_back(c, m.DomaineCours[c]);
  RevoirLimitesSemaine(tous, evaluer);
}

// ---------------------------------------------------------------------------
// Questions

void TGestionViolationsBase::RessourcesLiees(std::uint8_t genre, std::uint32_t ressource,
                                             TRessources& ressources) const {
  ressources.clear();
  Liees_.Collecter(genre, ressource, false);
  for (const std::uint8_t g : {GenreProfesseur, GenreGroupe, GenreClasse, GenrePartieDeClasse,
                               GenreSalle})
    for (const std::uint32_t r : Liees_.Collectees(g)) ressources.emplace_back(g, r);
}

// Gathers the limits a measure is judged against. A part of a class takes those of its class; for
// a kind that is neither teacher nor class, the hourly and weekly limits keep their default
// values. The subject limit is filled only when the key names a constraint found in the model.
TLimitesAssouplissement TGestionViolationsBase::LimitesRessource(const TCleViolation& cle) const {
  const TModelePlacement& m = *Modele_;
  const TParametresRegles& p = m.Parametres;
  TLimitesAssouplissement l;
  std::uint8_t genre = cle.GenreRessource;
  std::uint32_t ressource = cle.Ressource;
  if (genre == GenrePartieDeClasse) {
    genre = GenreClasse;
    ressource = m.ClassePartie(cle.Ressource);
  }
  if (genre == GenreProfesseur || genre == GenreClasse) {
    const TLimitesHoraires& h = m.LimitesHorairesRessource(genre, ressource);
    l.MaxHeuresParJour = h.MaxHeuresParJour;
    l.MaxHeuresMatin = h.MaxHeuresMatin;
    l.MaxHeuresApresMidi = h.MaxHeuresApresMidi;
  }
  // A class's worked half-days too (it keeps no guaranteed free time).
  if (genre == GenreProfesseur || genre == GenreClasse) {
    const TLimitesProfesseur& t = m.LimitesSemaine(genre, ressource);
    l.JoursLibresGarantis = t.JoursLibresGarantis;
    l.DemiJoursLibresGarantis = t.DemiJoursLibresGarantis;
    l.MaxMatinsTravailles = t.MaxMatinsTravailles;
    l.MaxApresMidisTravailles = t.MaxApresMidisTravailles;
    l.TravailEnDemiJournee = t.TravailEnDemiJournee;
  }
  if (cle.ContrainteMatiere != 0)
    for (const TContrainteMatiereModele& c : m.ContraintesMatieres)
      if (c.Numero == cle.ContrainteMatiere) {
        l.MaxHeuresContrainteMatiere = c.MaxHeures;
        if (MatiereAssouplie_) {
          l.Matiere1Assouplie = MatiereAssouplie_(cle.TypeContrainte, c.Classe, c.Matiere1);
          l.Matiere2Assouplie = MatiereAssouplie_(cle.TypeContrainte, c.Classe, c.Matiere2);
        }
        break;
      }
  l.PlacesParHeure = std::max(m.Geometrie.PlacesParHeure, 1);
  l.LimitePoidsMatin = p.LimitePoidsMatin;
  l.LimitePoidsJournee = p.LimitePoidsJournee;
  l.LimitePoidsApresMidi = p.LimitePoidsApresMidi;
  l.JoursParSemaine = m.Geometrie.NombreJours;
  l.MatinsNonTravailles = JoursCoches(p.MatinsNonTravailles);
  l.ApresMidisNonTravailles = JoursCoches(p.ApresMidisNonTravailles);
  l.JourneesAIgnorer = JoursCoches(p.JourneesAIgnorer);
  return l;
}

// Counts the violated entries of the key's type on an overlapping resource in which the course
// takes part, as contributor or slave. The key's days and its other fields are not compared. The
// week must be asked, violated and contributed to at once, and each violation counts once even if
// several relations match.
std::uint32_t TGestionViolationsBase::CompterViolationsDuCours(const TCleViolation& cle,
                                                               std::uint32_t cours,
                                                               TSemaines semaines) const {
  if (cours == 0) return 0;
  const TModelePlacement& m = *Modele_;
  std::uint32_t n = 0;
  for (const std::uint32_t numero : Violees()) {
    const TViolationModele& v = *Violation(numero);
    if (v.Cle.TypeContrainte != cle.TypeContrainte ||
        !m.RessourcesSeChevauchent(v.Cle.GenreRessource, v.Cle.Ressource, cle.GenreRessource,
                                   cle.Ressource))
      continue;
    for (const std::uint32_t r : v.Relations) {
      const TRelationViolationModele& rel = *Relation(r);
      if ((rel.Cours == cours || rel.CompliceEsclave == cours) &&
          (rel.DomaineContribution & v.DomaineViole & semaines) != 0) {
        ++n;
        break;
      }
    }
  }
  return n;
}

// Unlike CompterViolationsDuCours, this asks for the exact key and does not look at the violated
// weeks: a contribution kept in a week within the threshold answers true.
bool TGestionViolationsBase::ContientContribution(const TCleViolation& cle, std::uint32_t cours,
                                                  TSemaines semaines) const {
  if (cours == 0) return false;
  const std::uint32_t numero = Chercher(cle);
  if (numero == 0) return false;
  for (const std::uint32_t r : Violation(numero)->Relations) {
    const TRelationViolationModele& rel = *Relation(r);
    if ((rel.Cours == cours || rel.CompliceEsclave == cours) &&
        (rel.DomaineContribution & semaines) != 0)
      return true;
  }
  return false;
}

void TGestionViolationsBase::RelationsDuCours(std::uint32_t cours, TSemaines semaines,
                                              std::uint64_t types,
                                              std::vector<std::uint32_t>& esclaves,
                                              std::vector<std::uint32_t>& relations) const {
  esclaves.clear();
  relations.clear();
  const TModelePlacement& m = *Modele_;
  if (!m.EstCours(cours)) return;
  // A parent is matched through its children's relations. When both courses of a pair are its
  // children, the relation goes into both lists.
  const bool parent = m.Parente[cours] == CoursParent;
  for (const std::uint32_t r : Relations()) {
    const TRelationViolationModele& rel = *Relation(r);
    const TViolationModele& v = *Violation(rel.Violation);
    if ((v.DomaineViole & rel.DomaineContribution & semaines) == 0) continue;
    // A mask of 0 lets every type through; otherwise bit n stands for type n, so a mask of 4 keeps
    // type 2 only. Types from 64 on have no bit and are refused before the shift, which would be
    // undefined for them.
    if (types != 0 && (v.Cle.TypeContrainte >= 64 || ((types >> v.Cle.TypeContrainte) & 1) == 0))
      continue;
    if (parent ? rel.CoursPere == cours : rel.Cours == cours) relations.push_back(r);
    if (parent ? rel.PereCompliceEsclave == cours : rel.CompliceEsclave == cours)
      esclaves.push_back(r);
  }
}

// Answers with bits that may add up: 1 when a week's measure is beyond the relaxation, 2 when the
// resource and those linked to it have more violations of the type than accepted, 4 when too many
// types are violated there. A measure beyond and too many types give 5; 0 means all is within.
// Without a relaxation the answer is 1, for an unknown violation 0.
std::uint32_t TGestionViolationsBase::TesterAssouplissement(std::uint32_t violation,
                                                            const TAssouplissement* a,
                                                            TSemaines semaines) const {
  if (a == nullptr) return 1;
  const TViolationModele* v = Violation(violation);
  if (v == nullptr) return 0;
  const TSemaines w = a->Semaines & semaines & v->DomaineViole;
  const TLimitesAssouplissement limites = LimitesRessource(v->Cle);
  std::uint32_t bits = 0;
  Hebdo::PourChaque(w, [&](int s) {
    TResultatAssouplissement verdict;
    a->EvaluerMesure(v->Cle, v->Mesures[static_cast<std::size_t>(s)], limites, verdict);
    if (!verdict.Respecte) bits |= 1;
  });
  // When the relaxation is not applied none is accepted, so a single violation sets bit 2.
  const std::uint32_t accepte = a->Applique ? a->Actif : 0u;
  if (CompterViolationsRessource(v->Cle, w, 0) > accepte) bits |= 2;
  // A maximum of 0 means no limit on the number of types.
  const std::int32_t maxTypes = Jeu_->NombreMaxContraintesAssouplies;
  if (maxTypes != 0 && CompterTypesViolesRessource(v->Cle.GenreRessource, v->Cle.Ressource, 0, w) >
                           static_cast<std::uint32_t>(maxTypes))
    bits |= 4;
  return bits;
}

// Fills Temporaire_ with the present violations and their verdict for each week. It is a copy
// taken now: later changes of courses do not reach it until the next call, and an inactive manager
// leaves it empty.
void TGestionViolationsBase::PreparerViolationsAssouplies(TSemaines semaines) {
  Temporaire_.clear();
  if (!Active_) return;
  for (const std::uint32_t numero : Violees()) {
    const TViolationModele& v = *Violation(numero);
    const TAssouplissement* a =
        Jeu_->Trouver(v.Cle.TypeContrainte, v.Cle.GenreRessource, v.DomaineViole);
    if (a == nullptr) continue;
    // With relaxations in use, a violation that passes all three tests is accepted and left out of
    // the list.
    if (Jeu_->AvecAssouplissement && TesterAssouplissement(numero, a, semaines) == 0) continue;
    TViolationAssouplie x;
    x.Cle = v.Cle;
    x.Semaines = semaines & v.DomaineViole;
    const TLimitesAssouplissement limites = LimitesRessource(v.Cle);
    Hebdo::PourChaque(x.Semaines, [&](int s) {
      const auto w = static_cast<std::size_t>(s);
      a->Evaluer(v.Cle, v.Mesures[w], limites, x.Resultats[w]);
    });
    Temporaire_.push_back(x);
  }
}

// Counts from the list last prepared, for this exact resource only: linked resources are not
// added, unlike in the questions of the base class.
std::uint32_t TGestionViolationsBase::CompterViolationsAssouplies(std::uint8_t genre,
                                                                  std::uint32_t ressource,
                                                                  TSemaines semaines) const {
  std::uint32_t n = 0;
  for (const TViolationAssouplie& x : Temporaire_)
    if (x.Cle.GenreRessource == genre && x.Cle.Ressource == ressource &&
        (x.Semaines & semaines) != 0)
      ++n;
  return n;
}

// ---------------------------------------------------------------------------
// Following a run

TSuiviViolations::TSuiviViolations(TGestionViolationsBase& gestion,
                                   TGestionViolationsBase::TEvaluateur evaluer)
    : Gestion_(&gestion), Evaluer_(std::move(evaluer)) {
  // The state found here is the reference for the first Synchroniser, so moves made earlier are
  // not seen as changes. The manager is kept by pointer and must outlive this object.
  Memoriser();
}

TSuiviViolations::TEtatCours TSuiviViolations::EtatDe(std::uint32_t cours) const {
  const TModelePlacement& m = Gestion_->Modele();
  // A number that is no course gives the default state, so a course that disappears differs from
  // what was remembered and is taken as changed.
  if (!m.EstCours(cours)) return {};
  return {m.Place[cours], m.Etat[cours], m.Periode[cours], m.DomaineCours[cours]};
}

std::int32_t TSuiviViolations::PlaceGrilleDe(std::uint32_t cours) const {
  const TModelePlacement& m = Gestion_->Modele();
  // The number of places in the week stands for no place, being one past the last: with 50 places,
  // 0 to 49 are real and 50 means none. A child needs its parent placed too.
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  if (!m.EstCours(cours) || m.StatutCours[cours] != 0 || m.Parente[cours] == CoursParent)
    return aucune;
  const std::uint32_t pere = m.Parente[cours] == CoursFils ? m.CoursPere[cours] : cours;
  if (!EstEtatPlace(m.Etat[cours]) || !m.EstCours(pere) || !EstEtatPlace(m.Etat[pere]))
    return aucune;
  return m.PlaceCours(cours);
}

void TSuiviViolations::Memoriser() {
  const TModelePlacement& m = Gestion_->Modele();
  Etats_.assign(m.NombreCours() + 1u, TEtatCours{});
  PlacesGrille_.assign(m.NombreCours() + 1u, m.Geometrie.PlacesParSemaine);
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    Etats_[c] = EtatDe(c);
    PlacesGrille_[c] = PlaceGrilleDe(c);
  }
}

// Finds the courses changed since the last call and brings the manager up to date in a fixed
// order: withdrawals, updates, whole-week limits, lunch windows. Each step relies on the ones
// before being finished for all the courses.
void TSuiviViolations::Synchroniser() {
  const TModelePlacement& m = Gestion_->Modele();
  if (Etats_.size() != m.NombreCours() + 1u) Memoriser();
  // The state is remembered even while inactive, so that old moves are not replayed once the
  // manager is active again.
  if (!Gestion_->EstActive()) {
    Memoriser();
    return;
  }
  if (Gestion_->ReconstructionDemandee()) {
    Gestion_->Reconstruire(Evaluer_);
    Memoriser();
    return;
  }
  std::vector<std::uint8_t> change(Etats_.size(), 0);
  // The weeks of the courses that changed, for the lunch windows.
  std::vector<std::pair<std::uint32_t, TSemaines>> avant;
  bool aucun = true;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    const TEtatCours e = EtatDe(c);
    if (e == Etats_[c]) continue;
    // The old weeks are noted before they are overwritten. Entries come in increasing course
    // number, which the binary search in semainesAvant needs.
    avant.emplace_back(c, Etats_[c].DomaineCours);
    Etats_[c] = e;
    change[c] = 1;
    aucun = false;
    // A parent that moves moves its children.
    for (const std::uint32_t f : m.Enfants(c)) change[f] = 1;
  }
  if (aucun) return;
  // All the changed courses are withdrawn, from all weeks, before any is recorded again. Otherwise
  // a violation could add up one course's new place with another's old one, and weeks a course no
  // longer holds would keep its part, as ActualiserCours is given the current weeks only.
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (change[c] != 0 && m.Parente[c] != CoursParent) Gestion_->RetirerCours(c);
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (change[c] != 0 && m.StatutCours[c] == 0)
      Gestion_->ActualiserCours(c, m.DomaineCours[c], Evaluer_);
  // The places in the grid the courses left and took (a child that only
  // followed its parent kept its weeks).
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  std::vector<std::uint32_t> deplaces;
  std::vector<std::pair<std::int32_t, TSemaines>> quittees;
  auto semainesAvant = [&](std::uint32_t c) {
    const auto it = std::lower_bound(
        avant.begin(), avant.end(), c,
        [](const std::pair<std::uint32_t, TSemaines>& x, std::uint32_t k) { return x.first < k; });
    return it != avant.end() && it->first == c ? it->second : m.DomaineCours[c];
  };
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (change[c] == 0) continue;
    // Only courses whose place in the grid differs matter for the lunch windows; a change of weeks
    // alone is left to the update above. deplaces and quittees grow together, so the same index
    // serves both.
    const std::int32_t grille = PlaceGrilleDe(c);
    if (grille == PlacesGrille_[c]) continue;
    deplaces.push_back(c);
    quittees.emplace_back(PlacesGrille_[c], semainesAvant(c));
    PlacesGrille_[c] = grille;
  }
  std::vector<std::pair<std::uint32_t, TSemaines>> changes;
  // The old and new weeks are joined because a limit may change in either: a course going from
  // weeks 1 to 10 to weeks 11 to 20 has 1 to 20 looked at again.
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (change[c] != 0) changes.emplace_back(c, semainesAvant(c) | m.DomaineCours[c]);
  Gestion_->RevoirLimitesSemaine(changes, Evaluer_);
  if (!m.Parametres.DemiPension) return;
  // The place left is treated before the place taken, each with its own weeks. A course just
  // placed has no place left and a course taken out has none taken, so only one of the two calls
  // is made for them.
  for (std::size_t k = 0; k < deplaces.size(); ++k) {
    const std::uint32_t c = deplaces[k];
    if (quittees[k].first < aucune)
      Gestion_->ReevaluerViolationsDP(c, quittees[k].first, quittees[k].second, false, Evaluer_);
    if (PlacesGrille_[c] < aucune)
      Gestion_->ReevaluerViolationsDP(c, PlacesGrille_[c], m.DomaineCours[c], true, Evaluer_);
  }
}

}  // namespace zem

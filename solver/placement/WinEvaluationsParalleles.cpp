#include "solver/placement/WinEvaluationsParalleles.h"

#include <algorithm>
#include <system_error>

#include "framework/PagesLarges.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinEvaluationRessource.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinValeursPlaces.h"
#include "solver/placement/constraints/WinDefContraintesCours.h"

namespace zem {

struct TEvaluationsParalleles::TEvaluateur {
  TParametresEvaluation Parametres;
  TReserveVI Reserve;
  std::unique_ptr<TValeursPlaces> Valeurs;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
  std::unique_ptr<TEvaluationRessource> Ressources;
  std::unique_ptr<TEvaluation> Evaluation;
};

TEvaluationsParalleles::TEvaluationsParalleles(TModelePlacement& m,
                                               const TOccupationRessources& occupation,
                                               const TIndexSemaines& index, std::size_t nombre)
    : Demande_(nombre) {
  // The evaluation takes the model as the run's does; it writes nothing of
  // it since it concludes nothing.
  nombre = std::clamp<std::size_t>(nombre, 1, Aucun);
  for (std::size_t k = 0; k < nombre; ++k) {
    auto e = std::make_unique<TEvaluateur>();
    e->Valeurs = std::make_unique<TValeursPlaces>(m.Geometrie, index, e->Reserve);
    e->Jeu = WinDefContraintesCours::CreerJeuDeContraintesCours(m.Geometrie, m, index);
    e->Ressources = std::make_unique<TEvaluationRessource>(m, e->Parametres, index.Semaines());
    e->Jeu->EvaluationRessource = e->Ressources.get();
    e->Jeu->OccupationClasses = &occupation.Classes();
    e->Evaluation = std::make_unique<TEvaluation>(m, *e->Jeu, *e->Valeurs, e->Parametres);
    TEvaluateur* x = e.get();
    const TSemaines semaines = index.Semaines();
    e->Evaluation->PreparerRessources = [x, &m, &occupation, semaines](std::uint32_t cours) {
      WinEvaluationsParalleles::ActualiserOccupations(m, occupation, semaines, cours,
                                                      x->Ressources->OccupationsProfesseurs);
    };
    Evaluateurs_.push_back(std::move(e));
    Files_.push_back(std::make_unique<TFile>());
  }
  try {
    for (std::size_t k = 1; k < nombre; ++k) Fils_.emplace_back([this, k] { Boucle(k); });
  } catch (const std::system_error&) {
    // The threads started wait for work that has not come: the evaluators
    // past them are given up.
    Evaluateurs_.resize(Fils_.size() + 1);
    Files_.resize(Fils_.size() + 1);
  }
}

TEvaluationsParalleles::~TEvaluationsParalleles() {
  {
    std::lock_guard<std::mutex> l(Verrou_);
    Arret_ = true;
  }
  Depart_.notify_all();
  // The calling thread's own evaluator freed while the threads free theirs.
  if (!Evaluateurs_.empty()) Evaluateurs_.front().reset();
  for (std::thread& f : Fils_) f.join();
}

std::size_t TEvaluationsParalleles::NombreParDefaut() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

void TEvaluationsParalleles::Preparer(std::span<const std::uint32_t> cours,
                                      TEvaluation& principale,
                                      const std::vector<std::int32_t>& occupations) {
  if (cours.empty()) return;
  for (const std::unique_ptr<TEvaluateur>& e : Evaluateurs_) {
    e->Parametres = principale.Parametres();
    e->Evaluation->RaisonsIgnorees = principale.RaisonsIgnorees;
    e->Jeu->SallesDuGroupe = principale.Jeu().SallesDuGroupe;
    e->Jeu->Permutation = principale.Jeu().Permutation;
    e->Ressources->OccupationsProfesseurs = occupations;
    e->Ressources->InvaliderCache();
  }
  Cours_ = cours;
  Par_.assign(cours.size(), Aucun);
  const std::size_t nombre = Evaluateurs_.size();
  for (const std::unique_ptr<TFile>& f : Files_) f->Rangs.clear();
  for (std::size_t i = 0; i < cours.size(); ++i)
    Files_[(cours[i] / CoursParSuite) % nombre]->Rangs.push_back(static_cast<std::uint32_t>(i));
  // Published to the other threads by the lock below.
  for (const std::unique_ptr<TFile>& f : Files_)
    f->Bornes.store(static_cast<std::uint64_t>(f->Rangs.size()) << 32, std::memory_order_relaxed);
  {
    std::lock_guard<std::mutex> l(Verrou_);
    ++Generation_;
    Actifs_ = Fils_.size();
  }
  Depart_.notify_all();
  Travailler(0);
  {
    std::unique_lock<std::mutex> l(Verrou_);
    Fin_.wait(l, [this] { return Actifs_ == 0; });
  }
  for (std::size_t i = 0; i < cours.size(); ++i)
    if (Par_[i] != Aucun) principale.AdopterResultat(cours[i], *Evaluateurs_[Par_[i]]->Evaluation);
  Cours_ = {};
}

void TEvaluationsParalleles::Oublier() {
  for (const std::unique_ptr<TEvaluateur>& e : Evaluateurs_) {
    e->Evaluation->OublierResultatsGardes();
    e->Ressources->InvaliderCache();
  }
}

bool TEvaluationsParalleles::Prendre(TFile& file, bool proprietaire, TEvaluation& evaluation,
                                     std::size_t k) {
  constexpr std::uint64_t Arriere = std::uint64_t{1} << 32;
  std::uint64_t bornes = file.Bornes.load(std::memory_order_relaxed);
  std::uint32_t j = 0;
  for (;;) {
    const auto avant = static_cast<std::uint32_t>(bornes);
    const auto apres = static_cast<std::uint32_t>(bornes >> 32);
    if (avant >= apres) return false;
    if (file.Bornes.compare_exchange_weak(bornes, proprietaire ? bornes + 1 : bornes - Arriere,
                                          std::memory_order_relaxed)) {
      j = proprietaire ? avant : apres - 1;
      break;
    }
  }
  const std::uint32_t i = file.Rangs[j];
  try {
    if (evaluation.PreparerResultat(Cours_[i])) Par_[i] = static_cast<std::uint8_t>(k);
  } catch (...) {
    // Left to the run's evaluation, which meets the same fault in its turn.
  }
  return true;
}

void TEvaluationsParalleles::Travailler(std::size_t k) {
  TEvaluation& evaluation = *Evaluateurs_[k]->Evaluation;
  const std::size_t nombre = Files_.size();
  for (std::size_t d = 0; d < nombre; ++d)
    while (Prendre(*Files_[(k + d) % nombre], d == 0, evaluation, k)) {
    }
}

void TEvaluationsParalleles::Boucle(std::size_t k) {
  // What the evaluator keeps of its evaluations it allocates from this
  // thread's heap, which it walks as it walks its rule set.
  PagesLarges::PreparerFil();
  std::uint64_t vue = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> l(Verrou_);
      Depart_.wait(l, [&] { return Arret_ || Generation_ != vue; });
      if (Arret_) break;
      vue = Generation_;
    }
    Travailler(k);
    {
      std::lock_guard<std::mutex> l(Verrou_);
      if (--Actifs_ == 0) Fin_.notify_one();
    }
  }
  // What the evaluator kept it allocated from this thread: freed here, and
  // by every thread at once, rather than by the calling thread one after
  // another (tens of milliseconds on a large school).
  Evaluateurs_[k].reset();
}

void WinEvaluationsParalleles::ActualiserOccupations(const TModelePlacement& m,
                                                     const TOccupationRessources& occupation,
                                                     TSemaines semaines, std::uint32_t cours,
                                                     std::vector<std::int32_t>& occupations) {
  // The occupation of a teacher of several occurrences follows the courses
  // it holds at once, which every placement may change.
  auto actualiser = [&](std::uint32_t c) {
    for (const std::uint32_t l : m.LiensDuCours(c)) {
      const std::uint32_t r = m.LienRessource[l];
      if (m.LienGenre[l] == GenreProfesseur && r < occupations.size() &&
          m.NombreDOccurences(GenreProfesseur, r) > 1)
        occupations[r] = occupation.Occupation(m, GenreProfesseur, r, semaines);
    }
  };
  actualiser(cours);
  for (const std::uint32_t f : m.Enfants(cours)) actualiser(f);
}

}  // namespace zem

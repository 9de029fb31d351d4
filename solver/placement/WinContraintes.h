#pragma once
// Constraints and constraint sets, shared by the course timetable and the
// meetings: a constraint marks the values of the places for a week set; an
// indirect constraint does so through counters lent by the value table and
// once per linked course; a constraint set keeps its constraints in five
// ordered levels over one evaluation context, which it owns.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "framework/Assertion.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinContexteContraintes.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

class TJeuDeContraintes;

class TContrainte {
 public:
  // With a parent, the constraint belongs to the parent's set.
  explicit TContrainte(TRaisons raisons, TContrainte* parent = nullptr);
  // Leaves its set.
  virtual ~TContrainte();
  TContrainte(const TContrainte&) = delete;
  TContrainte& operator=(const TContrainte&) = delete;

  // The context of its set; nullptr without a set.
  TContexteContraintes* Contexte() const;
  // False without a set; true when it marks with no reason, or when its
  // reasons are not all relaxed.
  virtual bool EstActive(TSemaines semaines) const;
  virtual void Appliquer(TValeursPlaces&, TSemaines) {}

  // The reasons this constraint marks with.
  TRaisons Raisons;
  TJeuDeContraintes* Jeu = nullptr;
  TContrainte* Parent;

 private:
  friend class TJeuDeContraintes;
  // The context of Jeu, kept as Jeu is set: a set's context stays the same
  // from its making to its end, and the rules reach it at every linked
  // course.
  TContexteContraintes* ContexteJeu_ = nullptr;
};

class TContrainteIndirecte : public TContrainte {
 public:
  using TContrainte::TContrainte;
  ~TContrainteIndirecte() override;

  void DefinirNombreValeursIntermediaires(int n);
  int NombreValeursIntermediaires() const { return static_cast<int>(Valeurs_.size()); }
  // The i-th table of counters; nullptr out of range or while none is taken.
  // Inline, as the two below: the rules reach them at every resource.
  TValeursIntermediaires* ValeurIntermediaire(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < Valeurs_.size()
               ? Valeurs_[static_cast<std::size_t>(i)]
               : nullptr;
  }
  TValeursIntermediaires* PremiereValeurIntermediaire() const { return ValeurIntermediaire(0); }
  // Each slot takes a table lent by the value table, or gives it back.
  virtual void PrendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines) {
    for (TValeursIntermediaires*& v : Valeurs_) v = valeurs.ValeursIntermediaires();
  }
  virtual void AppliquerAuxCoursLies(std::span<const std::uint32_t> liens, TValeursPlaces& valeurs,
                                     TSemaines semaines) = 0;
  virtual void RendreValeursIntermediaires(TValeursPlaces& valeurs, TSemaines) {
    for (TValeursIntermediaires*& v : Valeurs_) valeurs.RendreValeursIntermediaires(v);
  }

 private:
  std::vector<TValeursIntermediaires*> Valeurs_;
};

class TJeuDeContraintes {
 public:
  static constexpr int NombreNiveaux = 5;

  explicit TJeuDeContraintes(std::unique_ptr<TContexteContraintes> contexte);
  // The context, then every constraint of the levels.
  virtual ~TJeuDeContraintes();
  TJeuDeContraintes(const TJeuDeContraintes&) = delete;
  TJeuDeContraintes& operator=(const TJeuDeContraintes&) = delete;

  TContexteContraintes* Contexte() const { return Contexte_.get(); }
  const std::vector<TContrainte*>& Niveau(int niveau) const {
    return Niveaux_[static_cast<std::size_t>(niveau)];
  }
  // Appends the constraints in order to the level; the set owns them.
  void Ajouter(int niveau, std::initializer_list<TContrainte*> contraintes);
  // Takes the constraint out of every level (the caller owns it again).
  void Retirer(TContrainte* contrainte);
  // Every active constraint of the level applied in order (those added while
  // the level runs wait for its next run).
  void AppliquerNiveau(int niveau, TValeursPlaces& valeurs, TSemaines semaines);
  // The same for a level of indirect constraints, applied to the links.
  void AppliquerNiveauIndirect(int niveau, TValeursPlaces& valeurs,
                               std::span<const std::uint32_t> liens, TSemaines semaines);
  // Level 2, then level 3 over the links.
  void AppliquerNiveauxRessource(TValeursPlaces& valeurs, TSemaines semaines,
                                 std::span<const std::uint32_t> liens);

 private:
  std::unique_ptr<TContexteContraintes> Contexte_;
  std::array<std::vector<TContrainte*>, NombreNiveaux> Niveaux_;
};

inline TContexteContraintes* TContrainte::Contexte() const {
  ZEM_ASSERT(ContexteJeu_ == (Jeu != nullptr ? Jeu->Contexte() : nullptr));
  return ContexteJeu_;
}

}  // namespace zem

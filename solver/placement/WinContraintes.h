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
  // False while the settings its set's context reads keep it inactive
  // whatever the course, resource and weeks: the walks by key then leave
  // it out (see TJeuDeContraintes::FiltrerNiveaux).
  virtual bool PeutEtreActive() const { return true; }
  virtual void Appliquer(TValeursPlaces&, TSemaines) {}

  // The reasons this constraint marks with.
  TRaisons Raisons;
  // The keys (bit k for key k, 0 to 7) of the walks that may find it
  // active: a walk given a key passes the others without asking them. Read
  // as the constraint joins a level (and as FiltrerNiveaux sorts the walks
  // again): set it before.
  std::uint8_t Portee = 0xFF;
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
  static constexpr int NombreCles = 8;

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
  // The same walks for a key: only the constraints whose Portee holds it
  // are asked, in the order of the level; for a resource, level 2, then
  // level 3 over the links.
  void AppliquerNiveau(int niveau, TValeursPlaces& valeurs, TSemaines semaines, int cle);
  void AppliquerNiveauIndirect(int niveau, TValeursPlaces& valeurs,
                               std::span<const std::uint32_t> liens, TSemaines semaines, int cle);
  void AppliquerNiveauxRessource(TValeursPlaces& valeurs, TSemaines semaines,
                                 std::span<const std::uint32_t> liens, int cle);
  // The walks by key leave out the constraints that cannot be active, until
  // a call finds them able again (the set's user calls it where the
  // settings may have changed, before a walk). Once the levels change, the
  // next call asks every constraint; the later ones ask only those it found
  // unable: the others stay in the walks, where EstActive judges them.
  void FiltrerNiveaux();

 private:
  // The active constraints of the list applied in order, those of the
  // level the key passes being inactive.
  template <class Applique>
  void ParcourirNiveau(int niveau, int cle, TSemaines semaines, Applique&& applique);

  std::unique_ptr<TContexteContraintes> Contexte_;
  std::array<std::vector<TContrainte*>, NombreNiveaux> Niveaux_;
  // Each level's constraints of each key, in the level's order, kept as
  // constraints join and leave: the walks of a resource ask a third of the
  // rules a level holds.
  std::array<std::array<std::vector<TContrainte*>, NombreCles>, NombreNiveaux> ParCle_;
  // How many times a constraint left the set.
  std::uint64_t Retraits_ = 0;
  // How many times the walks by key changed (a constraint joined or left, or
  // they were sorted again): a walk reads its list again only after a rule
  // applied changed them.
  std::uint64_t ChangementsParCle_ = 0;
  // The constraints found unable to be active by the first call of
  // FiltrerNiveaux after the levels changed, with their last answer.
  struct TFiltrable {
    TContrainte* Contrainte;
    bool Possible;
  };
  std::vector<TFiltrable> Filtrables_;
  bool FiltreAJour_ = false;
  void ConstruireParCle();
};

inline TContexteContraintes* TContrainte::Contexte() const {
  ZEM_ASSERT(ContexteJeu_ == (Jeu != nullptr ? Jeu->Contexte() : nullptr));
  return ContexteJeu_;
}

}  // namespace zem

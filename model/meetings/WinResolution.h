#pragma once
// A step-by-step solver that knows nothing of what it places: objects are
// numbers, places unsigned numbers. A solution tries to place one object,
// first at its best place, then at each free place, then at each place
// whose conflicting objects (at most the width) it displaces and places
// again, recursively, one level of depth less each time. The resolver runs
// passes over the failures, the depth growing by one per pass, until each
// failure is solved or judged definitive.
//
// The search is bounded: besides the depth and the width, a solution tree
// tries at most BudgetEssais places, and the passes stop once the depth
// passes ProfondeurMaximale. A run stopped so, or interrupted, leaves every
// displaced object back at its place and the failures it did not settle in
// Echecs.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/meetings/WinRaisonEchec.h"

// The placement engine of the timetable has a TPlacement of its own: the
// solver's classes live in the unit's namespace.
namespace zem::WinResolution {

inline constexpr std::uint32_t PlaceAucune = 0xFFFFFFFFu;

class IObservateurResolution {
 public:
  virtual ~IObservateurResolution() = default;
  virtual void DebutResolution(std::size_t echecs, std::size_t definitifs) = 0;
  // 0 solved, 1 definitive failure, 2 postponed to the next pass.
  virtual void Resultat(int genre) = 0;
  virtual void FinPasse() = 0;
  virtual bool Interrompu() = 0;
};

class TPlacement {
 public:
  virtual ~TPlacement() = default;
  std::uint32_t Objet = 0;
  std::uint32_t Place = 0;
  std::uint8_t Etat = 4;
  std::uint32_t Duree = 0;

  virtual void Memoriser(std::uint32_t objet) = 0;
  // The object at Place with Etat; false when refused.
  virtual bool Restaurer() = 0;
  void Retirer() { RetirerObjet(Objet); }
  // The object unplaced when it is placed.
  virtual void RetirerObjet(std::uint32_t objet) = 0;
  virtual bool ChercherMeilleurePlace() = 0;
  virtual bool EstPossible(bool sansReevaluation) = 0;
  // The objects in the way at Place; false when one cannot be displaced.
  virtual bool Conflits(std::vector<std::uint32_t>& liste) = 0;
};

class TSolution {
 public:
  TSolution(std::uint32_t objet, std::uint32_t debut, std::uint32_t fin, int largeur,
            int profondeur);
  virtual ~TSolution() = default;
  TSolution(const TSolution&) = delete;
  TSolution& operator=(const TSolution&) = delete;

  // Creates the placements; called once the object is built.
  void Preparer();
  bool Resoudre(bool etendre, IObservateurResolution* observateur, std::uint32_t max,
                std::uint32_t min);

  std::uint8_t Etape = 0;
  std::unique_ptr<TPlacement> Courant;
  std::vector<std::unique_ptr<TSolution>> SousSolutions;
  bool ProfondeurAtteinte = false;
  std::uint32_t Objet;
  std::uint32_t Debut, Fin;
  int Profondeur, Largeur;
  std::unique_ptr<TPlacement> Initial;
  TSolution* Parent = nullptr;
  // Places tried by the whole tree (kept by its root).
  std::uint64_t* Essais = nullptr;
  std::uint64_t BudgetEssais = 0;

 protected:
  virtual std::unique_ptr<TPlacement> CreerPlacement() = 0;
  virtual bool DejaEssayee(const TPlacement& placement) = 0;
  virtual void NoterEssai(const TPlacement& placement) = 0;
  virtual void OublierEssais() = 0;
  // A solution of the same class for another object.
  virtual std::unique_ptr<TSolution> Creer(std::uint32_t objet, int largeur, int profondeur) = 0;

 private:
  bool ProchainePlace(std::uint32_t min, std::uint32_t max, std::vector<std::uint32_t>& conflits);
  bool PlaceSuivante(std::uint32_t min, std::uint32_t max);
  std::unique_ptr<TSolution> CreerSousSolution(std::uint32_t objet);
  bool ConcerneLaChaine(const std::vector<std::uint32_t>& liste) const;
  void Annuler(bool garder);
  void MarquerProfondeurAtteinte();
  int RangDansLaChaine() const;
  bool BudgetEpuise() const { return Essais && BudgetEssais != 0 && *Essais >= BudgetEssais; }

  std::uint64_t EssaisPropres_ = 0;
};

class TResoluteur {
 public:
  virtual ~TResoluteur() = default;
  void Preparer(IObservateurResolution* observateur);
  void Resoudre(int largeur, IObservateurResolution* observateur);

  // Sorted; no storage until prepared.
  std::optional<std::vector<std::uint32_t>> Echecs;
  std::unique_ptr<TAnalyseurEchecComposite> Analyseur;
  int ProfondeurMaximale = 8;
  std::uint64_t BudgetEssais = 2000;
  // The last run stopped on its bounds with failures still postponed.
  bool ArretParLimite = false;

 protected:
  virtual void NoterEchec(std::uint32_t objet, const TRaisonEchec* raison) = 0;
  virtual void ParcourirLies(std::uint32_t objet,
                             const std::function<void(std::uint32_t)>& action) = 0;
  virtual void CollecterEchecs(std::vector<std::uint32_t>& liste) = 0;
  virtual std::unique_ptr<TRaisonEchec> CreerRaisonToutEssaye() = 0;
  virtual int ProfondeurInitiale() { return 2; }
  virtual std::unique_ptr<TSolution> CreerSolution(std::uint32_t objet, int largeur,
                                                   int profondeur) = 0;
};

}  // namespace zem::WinResolution

#pragma once
// The step-by-step solver over the meetings: objects are meetings, places
// start minutes, and every placement goes through the program's meeting
// calculator (strict evaluations, the calculation's locking rules: a
// locked or always-placed meeting is never displaced).

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinResolution.h"

namespace zem {

using WinResolution::IObservateurResolution;
using WinResolution::PlaceAucune;

class TPlacementRencontre : public WinResolution::TPlacement {
 public:
  explicit TPlacementRencontre(TCalculateurRencontres& calculateur) : Calculateur_(calculateur) {}
  void Memoriser(std::uint32_t objet) override;
  bool Restaurer() override;
  void RetirerObjet(std::uint32_t objet) override;
  bool ChercherMeilleurePlace() override;
  bool EstPossible(bool sansReevaluation) override;
  bool Conflits(std::vector<std::uint32_t>& liste) override;

 private:
  TCalculateurRencontres& Calculateur_;
};

class TSolutionRencontre : public WinResolution::TSolution {
 public:
  // The range is the meeting's session.
  TSolutionRencontre(std::uint32_t rencontre, int largeur, int profondeur);

 protected:
  std::unique_ptr<WinResolution::TPlacement> CreerPlacement() override;
  bool DejaEssayee(const WinResolution::TPlacement& placement) override;
  void NoterEssai(const WinResolution::TPlacement& placement) override;
  void OublierEssais() override { PlacesEssayees_.clear(); }
  std::unique_ptr<WinResolution::TSolution> Creer(std::uint32_t objet, int largeur, int profondeur) override;

 private:
  std::set<std::uint32_t> PlacesEssayees_;
};

class TResoluteurRencontre : public WinResolution::TResoluteur {
 public:
  // The failures of the session given (0: the session the meeting
  // displays show).
  explicit TResoluteurRencontre(std::uint32_t session = 0);

 protected:
  void NoterEchec(std::uint32_t objet, const TRaisonEchec* raison) override;
  void ParcourirLies(std::uint32_t objet,
                     const std::function<void(std::uint32_t)>& action) override;
  void CollecterEchecs(std::vector<std::uint32_t>& liste) override;
  std::unique_ptr<TRaisonEchec> CreerRaisonToutEssaye() override;
  std::unique_ptr<WinResolution::TSolution> CreerSolution(std::uint32_t objet, int largeur,
                                           int profondeur) override;

 private:
  std::uint32_t Session_;
};

}  // namespace zem

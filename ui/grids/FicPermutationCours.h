#pragma once
// The permutation window: the two courses of a swap side by side, each with
// its subject and resources, in red the resources that would hinder it at
// the other's place (other courses there to move off), with the marks of
// what else weighs there; Permuter exchanges them after the questions the
// exchange needs, Annuler gives up. What hinders each course is worked out
// on the engine's model: the base is never touched until Permuter.

#include <cstdint>
#include <vector>

#include "solver/base/PlacementManuelBase.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QTreeWidget;

namespace zem {

class TXebsSkinButton;

class TFichePermutationCours : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFichePermutationCours(QWidget* owner = nullptr);
  ~TFichePermutationCours() override;

  QLabel* PanelTitreCoursAPermuter = nullptr;
  QTreeWidget* MultiListesCoursAPermuter = nullptr;
  QLabel* PanelTitreCoursPermutable = nullptr;
  QTreeWidget* MultiListesCoursPermutable = nullptr;
  TXebsSkinButton* ButtonAnnuler = nullptr;
  TXebsSkinButton* ButtonPermuter = nullptr;

  std::uint32_t CoursAPermuter = 0, CoursPermutable = 0;
  // True while the reasons are worked out: the grids ignore clicks.
  bool EnCalcul = false;

  void DefinirCoursAPermuter(std::uint32_t cours);
  // The target: the reasons worked out, the lists filled again.
  void DefinirCoursPermutable(std::uint32_t cours);
  void Actualiser();
  void ButtonAnnulerClick();
  void ButtonPermuterClick();

 private:
  std::vector<TPlacementManuel::TLigneRaisons> diagnosticAPermuter_, diagnosticPermutable_;
};

namespace FicPermutationCours {

inline TFichePermutationCours* FichePermutationCours = nullptr;
inline bool PermutationOuverte = false;

// The window opened on the two courses (only the target changes when it is
// open already).
void OuvrirPermutation(std::uint32_t source, std::uint32_t cible);
// The window closed and the swap mode of the open grids ended (Toujours:
// even when the window is not open).
void TerminerPermutation(bool Toujours, bool AvecDomaines);

// The marks of a resource's reasons (the colour of its squares: 0 none,
// else the diagnostic's red, orange or green) and of the subject's.
std::uint32_t CouleurRaisonsRessource(TRaisons raisons);
std::uint32_t CouleurRaisonsMatiere(TRaisons raisons);
// Whether the resource is in the way (other courses there to move off).
bool RessourceGenante(TRaisons raisons);

void Initialiser();
void Finaliser();

}  // namespace FicPermutationCours
}  // namespace zem

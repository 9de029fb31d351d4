#pragma once
// The permutation window: the two courses of a swap side by side, each with
// its subject and resources, in red the resources that would hinder it at
// the other's place (other courses there to move off), with the marks of
// what else weighs there; Permuter exchanges them after the questions the
// exchange needs, Annuler gives up. What hinders each course is worked out
// on the engine's model: the base is never touched until Permuter.

#include <cstdint>
#include <string>
#include <vector>

#include "model/courses/WinCours.h"
#include "solver/base/PlacementManuelBase.h"
#include "ui/grids/WinLegendeDiagnostic.h"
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
  // The widest name of either list (at least 106) and the fixed width of
  // the lists, worked out by Disposer.
  int LargeurMaxLibelle = 106, LargeurClient = 0;
  // True while the reasons are worked out: the grids ignore clicks.
  bool EnCalcul = false;

  void DefinirCoursAPermuter(std::uint32_t cours);
  // The target: the reasons worked out, the lists filled again.
  void DefinirCoursPermutable(std::uint32_t cours);
  void Actualiser();
  // The lists sized to their contents (their names whole, every row shown
  // while the screen holds them), the window to the lists.
  void Disposer();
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

// A list filled with the subject and resource lines of a course from what
// hinders it (the course's own reasons first, genre LigneDuCours): the
// subject red for the subject rules' reasons, a resource red when it is in
// the way, and each row's marks from its reasons.
void RemplirListe(QTreeWidget* liste, std::uint32_t cours,
                  const std::vector<TPlacementManuel::TLigneRaisons>& lignes);

// The marks of a resource's reasons (the colour of its squares: 0 none,
// else the diagnostic's red, orange or green) and of the subject's.
std::uint32_t CouleurRaisonsRessource(TRaisons raisons);
std::uint32_t CouleurRaisonsMatiere(TRaisons raisons);
// Whether the resource is in the way (other courses there to move off).
bool RessourceGenante(TRaisons raisons);
// What the marks cell of a row shows, from its left edge: the two squares
// of the reasons' colour (a resource's only for the halves of the fortnight
// its course's week kind gives: 0 week A, 1 week B, 2 both), then the
// course sheet's letter pictures of the reasons (the half-board's and the
// sites' only where the base manages them). A square has no image.
struct TMarque {
  int Gauche = 0, Largeur = 0;
  std::uint32_t Couleur = 0;
  WinLegendeDiagnostic::TImage Image = WinLegendeDiagnostic::TImage::Aucune;
  bool operator==(const TMarque&) const = default;
};
// A course's subject as its row names it: the text of the subject not yet
// chosen for the default subject, else its code and " - " (9 characters at
// most) and its name, cut at 39 characters, then the course's election
// modality: " (S)", " (O)", " (F)" or " (N)".
std::string LibelleMatiereCours(const TCours& cours);
// The padlock drawn at the right of a resource's name: red when a course
// locked by hand is in its way there (reason 49), else green for a course
// locked by the engine (48); none for a subject.
WinLegendeDiagnostic::TImage VerrouDuNom(TRaisons raisons, bool matiere);
std::vector<TMarque> Marques(TRaisons raisons, bool matiere, std::uint8_t semaine,
                             bool demiPension, bool sites);

void Initialiser();
void Finaliser();

}  // namespace FicPermutationCours
}  // namespace zem

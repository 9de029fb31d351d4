#pragma once
// The meetings grid without its screen: the grid minutes, the columns it
// holds and how they follow the calculator, and the questions a placement
// or a change of length asks. The grid writes nothing itself: a move or a
// new length goes through the meeting calculator, which tells the grid
// (its placement observer) what to draw again.
//
// Grid minutes: with S the session's start and D its length, a minute of
// the day inside [S, S + D) is, in the planning, its distance from S; in
// the hour layout, its distance from the start of S's clock hour. 1440
// stands for none.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/meetings/WinCalculRencontres.h"
#include "features/meetings/WinJourneeRencontre.h"
#include "features/meetings/WinRbRct.h"

namespace zem {

namespace WinGrilleRencontre {

std::int32_t VersMinuteGrille(std::int32_t minute, std::uint32_t session, bool planning);
std::int32_t VersMinuteJournee(std::int32_t minute, std::uint32_t session, bool planning);
// The meeting's place and best place as grid minutes (position kept).
std::int32_t MinuteGrilleDeLaRencontre(std::uint32_t rencontre, bool planning);
std::int32_t MeilleureMinuteGrille(std::uint32_t rencontre, bool planning);
// The layout in force: the planning while its display is entered.
bool PlanningActif();
// The clock hours the session spans (0 without session).
int NombreDHeuresSession(std::uint32_t session);

// The longest length the meeting may take growing downward (sens > 0) or
// upward (sens < 0): its free minutes just after its end (before its
// start) for its teacher and each of its parents, without passing its clock
// hour nor the session, at most 30. A meeting not placed: 30.
std::int32_t DureeMaximaleRencontre(std::uint32_t rencontre, int sens);
// Edges: 0 the top moves up, 1 the top moves down, 2 the bottom moves down,
// 3 the bottom moves up. The shortest length is 3 minutes.
bool PeutRedimensionner(std::uint32_t rencontre, int bord);

// What the calculator's diagnostics say of a start minute for the meeting:
// another meeting of its teacher or of one of its parents would be
// displaced (conflit), one of them locked (verrou).
void ConflitALaPlace(std::uint32_t rencontre, std::int32_t minute, bool& conflit, bool& verrou);

// The question a placement asks, or its refusal.
struct TQuestionPlacement {
  bool Refus = false;         // a locked meeting may not be displaced
  bool Demander = false;      // otherwise answered Yes without asking
  std::string Message;        // the question, or the refusal's text
  std::string Titre;          // the refusal's title
};
TQuestionPlacement QuestionPlacement(bool conflit, bool verrou, bool nePasDepositionnerVerrouillees,
                                     bool demanderConfirmations);
// The state a meeting takes when the user places it.
std::uint8_t EtatApresPlacementManuel(std::uint8_t etat, std::uint8_t etatPoseALaMain);
// Whether a locked meeting can be picked at all.
bool PeutEtrePrise(std::uint8_t etat, bool permettreDeplacementVerrouillees);

// The column to scroll to for a block of the hour layout outside the grid
// display: the block's own column.
int ColonneARendreVisible(bool affichageGrille, std::int32_t placeGrille, int pixelGauche,
                          int largeurColonne);

// The meeting sheet's header over the selected meetings: "1 rencontre",
// "3 rencontres" or nothing; their cumulated length ("40 mn", "1h05"), or
// for one placed meeting its length, its day and its start.
std::string TitreFicheRencontre(const std::vector<std::uint32_t>& rencontres);
std::string DureeFicheRencontre(const std::vector<std::uint32_t>& rencontres);

void Initialiser();

}  // namespace WinGrilleRencontre

// The columns of one grid and how they follow the calculator: before a
// meeting moves its blocks are taken out of the columns that show it, after
// it moved they are laid again.
class TJourneesRencontre : public IObservateurPlacementRencontre {
 public:
  explicit TJourneesRencontre(IGrilleJourneesRencontre* grille = nullptr) : grille_(grille) {}

  void CreerJournees(int n, std::int32_t lignes, std::uint32_t session, bool planning);
  int NombreJournees() const { return static_cast<int>(journees_.size()); }
  TZemJourneeRencontre& Journee(int i) { return *journees_[static_cast<std::size_t>(i)]; }
  const TZemJourneeRencontre& Journee(int i) const { return *journees_[static_cast<std::size_t>(i)]; }
  void DefinirGenre(std::uint8_t genre);
  void DefinirRessource(std::uint32_t r);
  void DefinirRessource2(std::uint32_t r);
  std::uint8_t Genre() const { return journees_.empty() ? 0 : journees_[0]->Genre(); }
  std::uint32_t Ressource() const { return journees_.empty() ? 0 : journees_[0]->Ressource1(); }
  std::uint32_t Ressource2() const { return journees_.empty() ? 0 : journees_[0]->Ressource2(); }
  void ActualiserJournees();
  void AjouterRencontreAuxJournees(std::uint32_t rencontre);
  void RetirerRencontreDesJournees(std::uint32_t rencontre);
  // The block of a column that holds the meeting, or null.
  TBlocRencontre* BlocDeLaRencontre(std::uint32_t rencontre, int* colonne = nullptr) const;
  // The column where the meeting's place lies in the hour layout.
  int ColonneDeLaMinute(std::int32_t minuteGrille) const;

  void AvantPlacement(std::uint32_t rencontre, int drapeaux) override;
  void ApresPlacement(std::uint32_t rencontre, int drapeaux) override;

 private:
  IGrilleJourneesRencontre* grille_;
  std::vector<std::unique_ptr<TZemJourneeRencontre>> journees_;
};

}  // namespace zem

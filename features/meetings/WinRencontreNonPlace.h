#pragma once
// The meetings still to place of the person the meetings grid shows (a
// teacher, or a parent), in the current session, and "Tout placer": the
// automatic placement restricted to exactly these meetings. The
// restriction is handed to the calculator, which then leaves the meetings'
// extraction as it was on every way out (an error or a stop included);
// each run starts without the stop asked by a former one.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/meetings/WinCalculRencontres.h"

namespace zem {

class TRencontresNonPlacees : public IObservateurCalculRencontres {
 public:
  // 2 a teacher, another kind a parent; 0 for none.
  void DefinirRessource(std::uint8_t genre, std::uint32_t ressource);
  std::uint8_t GenreAffiche() const { return genre_; }
  std::uint32_t RessourceAffichee() const { return ressource_; }
  // The listed meetings collected again.
  void Actualiser();
  // Sorted meeting numbers.
  const std::vector<std::uint32_t>& RencontresAffichees() const { return affichees_; }
  bool ResteANePasPlacer() const { return !affichees_.empty(); }
  // Runs the placement of the listed meetings; false when there is none
  // or no session.
  bool ToutPlacer();
  void Arreter() { arretDemande_ = true; }
  bool ArretDemande() const { return arretDemande_; }
  // Called at each progress of the run (the screen pumps its messages
  // there so that "Arrêter" is heard) and after the list changed.
  std::function<void()> SurProgression;
  std::function<void()> SurChangement;

  void Progression(int genre) override;
  bool Interrompu() override;

 private:
  std::uint8_t genre_ = 0;
  std::uint32_t ressource_ = 0;
  std::vector<std::uint32_t> affichees_;
  bool arretDemande_ = false;
};

namespace WinRencontreNonPlace {

// Whether a meeting of the session is one to place for the person.
bool EstAPlacer(std::uint32_t rencontre);
std::vector<std::uint32_t> RencontresAPlacer(std::uint8_t genre, std::uint32_t ressource,
                                             std::uint32_t session);

void Initialiser();

}  // namespace WinRencontreNonPlace
}  // namespace zem

#pragma once
// The folding tab under a list of classes or groups: the courses not placed
// of the first selected row, and the students of the selected rows (the
// students' selection list docked in its own sheet). Beside the zoom grid
// both sheets may be offered; beside the class absences grid, the students
// alone. Which sheet is open and whether it is unfolded are remembered across
// showings (the students' sheet for every list, the courses' for each list
// kind).

#include <cstdint>
#include <string>

#include "ui/lists/PanneauCoursNonPlaces.h"

class QWidget;

namespace zem {

class TXebsSkinTabSheet;

class TPanneauCoursEtEleves : public TPanneauCoursNonPlaces {
 public:
  // The panel of the list of a list kind (3 classes, 5 groups), its students'
  // sheet captioned with the text of that key.
  TPanneauCoursEtEleves(QWidget* parent, std::uint8_t genreListe, const std::string& cleEleves);
  ~TPanneauCoursEtEleves() override;

  TXebsSkinTabSheet* TabEleve;

  // The students' sheet may be offered: beside the zoom grid or the class
  // absences grid, the base managing its students.
  static bool OngletElevesPossible();

  // The list is shown: the courses asked for or not, the sheet opened and
  // unfolded as last time.
  void Montrer(bool coursDemandes);
  // The list is hidden: the courses' window and the students given back.
  void Cacher();
  // The list's panel shrunk to leave room for the tab under it (in the same
  // parent as this panel), the list filling its panel. coursVisibles: the
  // courses' sheet may be shown; selection: some row is selected.
  void DisposerSous(QWidget& panneauListe, QWidget& liste, bool coursVisibles, bool selection);
  // The students' list docked while its sheet is open and unfolded, brought
  // up to date; withdrawn otherwise.
  void ActualiserListeEleves();
  // A sheet chosen or the tab folded: what is remembered follows, the
  // owner lays its list out again (which docks or withdraws the students).
  void AffichageCoursNonPlaceOuEleveChange();

 private:
  std::uint8_t genre_;
};

}  // namespace zem

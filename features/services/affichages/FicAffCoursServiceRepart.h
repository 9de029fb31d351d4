#pragma once
// The list of the courses that make up one distribution service: a row per
// course link of the service, with the course's duration, weeks,
// weighting, periods, subject and classes, the service's teacher and the
// time the link carries. The distribution by teacher shows it in a dialog,
// to read the details of a service's courses, or with a tick column to
// choose the courses to split off a service.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TXeSkinListe;

class TCadreListeCoursServicerepart : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TCadreListeCoursServicerepart(QWidget* parent = nullptr);
  ~TCadreListeCoursServicerepart() override;
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TCadreListeCoursServicerepart"; }

  // The rows of the service's course links; the tick column shown with
  // `avecSelection`. The dialog holding the frame takes the list's size.
  void Remplir(std::uint32_t service, bool avecSelection);
  // The links ticked, in the order they were ticked.
  void RecupererSelection(std::vector<std::uint32_t>& tableau) const;
  // A row's link ticked, or unticked when it was (rows from 1).
  void Basculer(int ligne);

  TXeSkinListe* FListeCours = nullptr;
  bool AvecSelection = false;
  std::vector<std::uint32_t> Relations;
  std::vector<std::uint32_t> Selection;

 private:
  void DeclarerColonnes();
};

namespace FicAffCoursServiceRepart {

// The dialog of a service's courses with the tick column: the links
// ticked when validated (none when cancelled).
std::vector<std::uint32_t> ChoisirCoursARepartir(std::uint32_t service);
// The dialog of a service's courses, to be read and closed, placed at a
// point of the screen (kept inside the rectangle given when it is not
// empty).
void AfficherDetailsDesCours(std::uint32_t service, int x, int y, int droite, int bas);

void Initialiser();

}  // namespace FicAffCoursServiceRepart
}  // namespace zem

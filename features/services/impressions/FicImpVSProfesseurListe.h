#pragma once
// The print of the teachers' service-sheet list (print number 4020100): one
// line per teacher of those the printer panel chooses, under the columns the
// user moves between the available and the printed ones in the form itself
// (name and first name always printed), titled on two rows where the grade
// and the assignment columns share a title.

#include <cstdint>
#include <vector>

#include "features/services/impressions/WinImpVSProfesseurListe.h"
#include "print/framework/XeSkinFormImpression.h"

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zem {

class TQRVCLReport;

class TFicheImpVSProfesseurListe : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpVSProfesseurListe(QWidget* parent = nullptr);

  QGroupBox* GroupBoxZoneImprimee;
  QListWidget* ListeDisponibles;
  QListWidget* ListeImprimees;
  QPushButton* BoutonImprimer;
  QPushButton* BoutonRetirer;
  QLineEdit* EditLargeur;

  // The columns moved from one list to the other (name and first name stay).
  void DeplacerColonnes(bool versImprimees);
  // The width typed for the current printed column applied (refused with
  // its message when null or not an integer).
  void ValiderLargeur();

 protected:
  // Return in the width entry validates the width, never the form's
  // default button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DefinirContenuListe();
};

namespace FicImpVSProfesseurListe {

// The report set up for these teachers (in print order) under the printed
// columns; the number of lines.
int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& professeurs);

void Initialiser();

}  // namespace FicImpVSProfesseurListe
}  // namespace zem

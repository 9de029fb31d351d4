#pragma once
// The state frame of a course, held by the state cell's dialog of the
// course list: unplace, lock always placed, lock at the same place, or
// unlock the course, each with its picture; what the course's state does
// not allow is disabled, and a course in failure or not placed leaves the
// dialog's validation disabled. The operation chosen is read when the
// dialog closes with its validation.

#include <cstdint>

#include "ui/skin/XeSkinFrame.h"

class QLabel;

namespace zem {

class TXeSkinRadioButton;

class TCadreEtatCours : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TCadreEtatCours(QWidget* parent = nullptr);
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TCadreEtatCours"; }

  // Prepared for one course (its state read, the course table's position
  // kept).
  void AfficherCours(std::uint32_t cours);

  QLabel *ImageNonPlace = nullptr, *ImageVTP = nullptr, *ImageVMP = nullptr, *ImageDV = nullptr,
         *ImageDR = nullptr;
  TXeSkinRadioButton *RadioDepositionner = nullptr, *RadioVerrouilleTP = nullptr,
                     *RadioVerrouillerMP = nullptr, *RadioDeverrouiller = nullptr;
  // The operation code chosen; the state of the course shown (4 when it is
  // not placed or is no course).
  std::uint32_t Operation = 0;
  std::uint8_t EtatCours = 4;

 private:
  void RadioClick(int tag);
};

namespace CadreEtatCours {

// The course's state changed from the state dialog: the dialog opened
// modally on the course; on validation, the operation chosen runs on the
// selection without a further confirmation. True when it was validated.
bool EditerEtatCours(std::uint32_t cours, QWidget* parent);

void Initialiser();

}  // namespace CadreEtatCours
}  // namespace zem

#pragma once
// The parents offered for parent delegates while the base manages its
// students: every parent under the initial letters of the surnames, a
// letter opened or closed by a click on it and all of them by the button
// beside the list; or, with the box checked, only the parents of one
// class's students, without letters. The parents chosen stay chosen while
// letters open and close. The dialog gives the parents chosen when it is
// closed with OK.

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "model/councils/WinAffParticipantConseil.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace zem {

class TCadreSelectionResponsableConseil : public QWidget {
  Q_OBJECT

 public:
  explicit TCadreSelectionResponsableConseil(QWidget* parent = nullptr);

  // Opened for a class (0: none, the box hidden): with a class, the box is
  // checked and only its parents are listed.
  void Initialiser(std::uint32_t classe);
  // The list made again as the box asks, the parents chosen kept.
  void Actualiser();
  // Every letter opened, or closed again.
  void BoutonDeploiementClick();
  // The parents chosen (in the order of the list).
  const std::vector<std::uint32_t>& Choisis() const { return selection_.Choisis; }
  const TSelectionResponsables& Selection() const { return selection_; }

  QCheckBox* CBFiltreClasse;
  QToolButton* BtnDeploiement;
  QLabel* LblNombre;
  QListWidget* ListeResponsables;

 private:
  void SurSelection();
  void Memoriser();
  void Restaurer();
  void RemplirLignes();

  TSelectionResponsables selection_;
  std::uint32_t classe_ = 0;
  bool deploye_ = false;
  bool remplissage_ = false;
  std::vector<std::uint32_t> memorises_;
};

namespace CadreSelectionResponsableConseil {

// The dialog "Responsables" over the frame, for a class or 0; true when it
// was closed with OK, the parents chosen then given in `choisis` (when
// given).
bool ChoisirResponsables(std::uint32_t classe, std::vector<std::uint32_t>* choisis);
void Initialiser();

}  // namespace CadreSelectionResponsableConseil
}  // namespace zem

#pragma once
// The dialog that types one text for the resources selected in the current
// list: a free information (40 characters at most) for teachers, classes or
// rooms, or an abbreviation (5 at most) for teachers. Valider gives the text
// to every selected resource that takes it (confirmed from two items);
// Annuler changes nothing.

#include <QLabel>

#include <cstdint>

#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;
class TXebsSkinEdit;

class TFicheSaisieRenseignement : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheSaisieRenseignement(QWidget* owner = nullptr);

  QWidget* PanelFond;
  QLabel* Label1;
  TXebsSkinEdit* EditRenseignement;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;
  // 0 the free information, 1 the abbreviation.
  std::uint8_t Genre = 0;

  // Lays the dialog out for its kind; the edit emptied and focused.
  void Disposer();

 protected:
  void showEvent(QShowEvent* e) override;
};

namespace FicSaisieRenseignement {

// Shows the dialog of that kind and applies the text validated.
void Saisir(std::uint8_t genre);

void Initialiser();

}  // namespace FicSaisieRenseignement
}  // namespace zem

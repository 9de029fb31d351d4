#pragma once
// The dialog of the wishes of the selected meetings: a column for the
// teacher's wish and one for the parents', four rows for the four levels, a
// mark on the level the meetings hold (a lighter mark when they hold
// several), and the priority the two wishes give in the caption. A click
// on a cell chooses that level for its side.

#include <QWidget>

#include "features/meetings/WinAffRencontre.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QTableWidget;

namespace zem {

class TXebsSkinButton;

class TFramePrioriteRencontre : public QWidget {
  Q_OBJECT

 public:
  explicit TFramePrioriteRencontre(QWidget* parent = nullptr);

  QTableWidget* ListePriorite;
  TVoeuxPriorite Voeux;

  void InitialiserPrioriteRencontres(const TVoeuxPriorite& voeux);
  void DefinirColonnesPriorite();
  // Column 0 the teacher, 1 the parents; row 0 to 3 the level.
  void Choisir(int colonne, int ligne);
  // Tells the dialog its caption changed.
  std::function<void(const std::string&)> SurPriorite;
};

class TFichePrioriteRencontre : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFichePrioriteRencontre(QWidget* owner = nullptr);

  TFramePrioriteRencontre* FramePriorite;
  TXebsSkinButton* BtnValider;
  TXebsSkinButton* BtnAnnuler;
};

namespace FicSelecPrioriteRencontre {

// The dialog over the wishes; false when cancelled.
bool ChoisirPriorite(TVoeuxPriorite& voeux);
void Initialiser();

}  // namespace FicSelecPrioriteRencontre
}  // namespace zem

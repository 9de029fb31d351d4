#pragma once
// The window that moves a student into another class: the student, his old
// and his new class, and the partitions of the new class with their parts,
// where the user ticks the parts the student joins (the parts incompatible
// with a ticked one greyed). Valider moves him, into the ticked parts and
// out of the parts of the new class left unticked; Annuler changes nothing.

#include <cstdint>

#include "ui/lists/ChangementClasse.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXeSkinListe;
class TXebsSkinButton;

class TFicheAffChangementClasse : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TFicheAffChangementClasse(std::uint32_t eleve, std::uint32_t ancienneClasse,
                            std::uint32_t nouvelleClasse, QWidget* owner = nullptr);

  // The window moving the current student into the class, when the class
  // has partitions (at once otherwise); true when moved.
  static bool ChangerDeClasse(std::uint32_t eleve, std::uint32_t nouvelleClasse);

  // A click on a line (from 0).
  void ListePartiesAffecteesSurSelection(std::size_t ligne);
  void BtnCreerValiderClick();

  QLabel* LabelEleve;
  QLabel* LabelAncienneClasse;
  QLabel* LabelNouvelleClasse;
  QLabel* PanelNomEleve;
  QLabel* PanelAncienneClasse;
  QLabel* PanelNouvelleClasse;
  QLabel* LabelPartiesAffectees;
  TXeSkinListe* ListePartiesAffectees;
  TXebsSkinButton* BtnCreerValider;
  TXebsSkinButton* BtnAnnulerFermer;
  ChangementClasse::TPartiesAffectees Parties;

 private:
  std::uint32_t eleve_, ancienneClasse_, nouvelleClasse_;
};

namespace FicAffChangementClasse {
void Initialiser();
void Finaliser();
}  // namespace FicAffChangementClasse

}  // namespace zem

#pragma once
// The window shown while student management is switched on, when parts of
// one class share students without a link: the pairs of parts, class by
// class, and the students of the pair chosen. The user restores a pair's
// link (its link cell) or takes the common students out of one part (their
// cells); Valider, possible once every pair is resolved, applies the
// choices; Annuler leaves management off.
//
// The management rules' screens are installed here too: the confirmation
// and the information with a check box, and the tab the main window shows
// after the summary.

#include <QDialog>

#include "ui/groups/WinAffEleve.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zem {

class TFichePartieElevesEnCommun : public QDialog {
  Q_OBJECT

 public:
  explicit TFichePartieElevesEnCommun(TElevesEnCommun& eleves, QWidget* parent = nullptr);

  QLabel* PremiereLigne;
  QLabel* TroisiemeLigne;
  QLabel* CinquiemeLigne;
  QLabel* TitreListeDePartie;
  QLabel* TitreEleveConcerne;
  QTreeWidget* ListeDeParties;
  QTreeWidget* ListeEleves;
  QPushButton* BoutonAnnuler;
  QPushButton* BoutonValider;

  // The rank of the pair whose students are shown.
  std::size_t PaireCourante() const { return paire_; }
  void ListeDePartiesSurRequeteSelection(std::size_t paire);
  void ListeElevesSurRequeteSelection(std::size_t eleve, int colonne);
  void BoutonValiderClick();
  bool Valide() const { return valide_; }

 private:
  void InitialiserAffichageListeDePartiesEleveEnCommun();
  void InitialiserAffichageListeEleveEnCommun();
  void ElementClique(QTreeWidgetItem* item, int colonne, bool eleves);
  void Cliquer(std::size_t rang, int colonne, bool eleves);

  TElevesEnCommun& eleves_;
  std::size_t paire_ = 1;
  bool valide_ = false;
};

namespace FicPartieElevesEnCommun {

// The window run over the pairs; true when validated.
bool ExecuterPartieElevesEnCommun(TElevesEnCommun& eleves);

void Initialiser();
void Finaliser();

}  // namespace FicPartieElevesEnCommun
}  // namespace zem

#pragma once
// The dialog that gives a base its week grid: the first day of the week, the
// worked days, the number of sequences of a day and the time step. For a new
// base it starts from 10 sequences of 30 minutes; for the conversion of a
// base it shows that base's grid and lets sequences be added or removed at
// either end of the day. Its Valider button creates and saves the empty base
// under a name the user chooses, with the grid chosen; the dialog stays open
// until that is done or given up. What is chosen stays in the dialog until
// then: the base open meanwhile stays open and unchanged, and Annuler leaves
// it so. The rules are WinParametresGrille's.

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <cstdint>
#include <functional>
#include <string>

#include "model/relations/WinParametresGrille.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;

// The worked days, one cell per day index: a worked day black on yellow, a
// day not worked grey.
class TListeJoursOuvres : public QWidget {
  Q_OBJECT

 public:
  explicit TListeJoursOuvres(QWidget* parent = nullptr);
  // The choice whose days are shown (none: nothing is).
  const WinParametresGrille::TChoixGrille* Choix = nullptr;
  static constexpr int LargeurColonne = 49;
  static constexpr int Hauteur = 22;
  // The column under a point (-1 outside).
  int ColonneEn(const QPoint& point) const;
  std::function<void(int colonne)> OnMouseDown;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

class TFicheParametresGrille : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  // The dialog starts from that choice.
  TFicheParametresGrille(QWidget* owner, const WinParametresGrille::TChoixGrille& choix);

  // The state of the conversion's shifts (ModeConversion, SequencesInitiales,
  // DecalageDebut, DecalageFin and the signs of the radio pairs).
  WinParametresGrille::TEtatGrille Etat;
  // The first day and the worked days chosen (the sequences and the time step
  // are taken from their controls at Valider).
  WinParametresGrille::TChoixGrille Choix;

  QWidget* PanelSections;
  QLabel* LabelPremierJour;
  QComboBox* CBPremierJour;
  QLabel* LabelJoursOuvres;
  TListeJoursOuvres* ListeJoursOuvres;
  QLabel* LabelJoursOuvresInfo1;
  QLabel* LabelSequences;
  QWidget* PanelDebutFin;
  QRadioButton* RBAjouterDebut;
  QRadioButton* RBEnleverDebut;
  QComboBox* CBSequencesDebut;
  QLabel* LabelEnDebutJournee;
  QRadioButton* RBAjouterFin;
  QRadioButton* RBEnleverFin;
  QComboBox* CBSequencesFin;
  QLabel* LabelEnFinJournee;
  QComboBox* CBSequences;
  QLabel* LabelSequencesInfo[3];
  QLabel* LabelPasHoraire;
  QRadioButton* RB10minutes;
  QRadioButton* RB15minutes;
  QRadioButton* RB30minutes;
  QRadioButton* RB1heure;
  QLabel* LabelPasHoraireInfo[3];
  QWidget* PanelBoutons;
  TXebsSkinButton* OKBtn;
  TXebsSkinButton* CancelBtn;

  // The form's events.
  void FormShow();
  void CBPremierJourChange(int indice);
  void ListeJoursOuvresMouseDown(int colonne);
  void CBSequencesDebutChange(int indice);
  void CBSequencesFinChange(int indice);
  void OnRBAjouterEnleverDebutClick();
  void OnRBAjouterEnleverFinClick();
  void OKBtnClick();
  void CancelBtnClick();

  void RemplirPremierJour();
  void Disposer();
  // Places per hour of the time step on, and the sequences chosen (0: none).
  int PlacesParHeure() const;
  int SequencesChoisies() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void RemplirSequencesDebut();
  void RemplirSequencesFin();
  void AfficherDecalages();
  bool remplissage_ = false;
};

namespace FicParametresGrille {

// Shows the grid dialog: for a new base (the current base's parameters reset
// once its name is accepted), or for the conversion of the file given (its
// header read first).
// True when the dialog closed with Valider after creating the base; in a
// conversion the start shift (negative when sequences are removed) goes to
// `decalageDebut` when given. A new base then has the identity of its
// establishment entered.
bool ParametrerGrille(bool conversion, std::int32_t* decalageDebut = nullptr,
                      const std::string& fichierConverti = {});

void Initialiser();

}  // namespace FicParametresGrille
}  // namespace zem

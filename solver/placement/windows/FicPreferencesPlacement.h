#pragma once
// The placement preferences and weights of the open base, edited in two
// panels that the calculation window and the placement page of the settings
// show inside themselves (the form itself is never shown): the preferences
// (check boxes and radio buttons written into the base at once) and the
// list of the weights shown, each typed in its value column and kept within
// the range the list shows beside its label.

#include <QWidget>

#include <string>

#include "solver/placement/WinOptio.h"

class QLabel;
class QTableWidget;

namespace zem {

class TXeSkinCheckBox;
class TXeSkinRadioButton;
class TXebsSkinButton;

class TFichePreferencesPlacement : public QWidget {
  Q_OBJECT

 public:
  explicit TFichePreferencesPlacement(QWidget* owner = nullptr);

  QWidget* PanelPreferences;
  QWidget* PanelCriteres;
  QLabel* LabelRegrouper;
  QLabel* LabelCoursQuinzaine;
  QLabel* LabelTrous;
  QLabel* LabelMaxHoraireMat;
  QLabel* LabelMaxHoraireRess;
  QLabel* LabelPlageCommeTrou;
  TXeSkinRadioButton* RadioButtonRegrouperMiJournee;
  TXeSkinRadioButton* RadioButtonRegrouperDebutJournee;
  TXeSkinCheckBox* CheckBoxRegrouperCoursQuinzaine;
  TXeSkinCheckBox* CheckBoxRepartirCoursQuinzaineMemeMatiere;
  TXeSkinRadioButton* RadioButtonMaxHMat_Q;
  TXeSkinRadioButton* RadioButtonMaxHMat_AB;
  TXeSkinRadioButton* RadioButtonMaxHRess_Q;
  TXeSkinRadioButton* RadioButtonMaxHRess_AB;
  TXeSkinCheckBox* CheckBoxLaisserTrousDemiHeure;
  TXeSkinCheckBox* CheckBoxPourLesProfs;
  TXeSkinCheckBox* CheckBoxPourLesClasses;
  TXebsSkinButton* ButtonReinitPreferences;
  QTableWidget* GrilleCriteres;
  TXebsSkinButton* ButtonReinitCriteres;

  // The weights as the list shows them, for the open base.
  WinOptio::TTableCriteres Criteres{};

  // Every control set from the base without running its handler; the reset
  // buttons enabled when what they reset differs from its defaults; the list
  // filled again with avecGrille.
  void Afficher(bool avecGrille);
  bool CriteresParDefaut() const;
  bool PreferencesParDefaut() const;
  void DefinirTaillePolice(int taille);

  // The handlers.
  void CheckBoxClick();
  void ButtonReinitPreferencesClick();
  void ButtonReinitCriteresClick();
  void GrilleCriteresDblClick();
  // The value typed in the row of a weight (rows from 1 under the title):
  // kept within its range, ignored when it is not a number, refused when
  // the base may not be changed.
  void SaisirCritere(int ligne, const std::string& texte);

 private:
  void RemplirGrille();
  void SignalerModification();
  bool remplissage_ = false;
};

namespace FicPreferencesPlacement {
void Initialiser();
}  // namespace FicPreferencesPlacement

}  // namespace zem

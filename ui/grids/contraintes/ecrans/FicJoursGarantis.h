#pragma once
// The controls that edit the maxima of working time of the teachers and
// classes selected (WinJoursGarantis): the panel of the maximum hours a
// day, a morning and an afternoon, and the panel of the guaranteed free
// days and half-days and of the half-days worked. The constraint grid shows
// both under its grid and saves each change at once; the window of
// guaranteed free periods shows the second and asks before it changes
// several resources.

#include <QDialog>
#include <QWidget>

#include <functional>
#include <vector>

#include "ui/grids/contraintes/WinJoursGarantis.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;

namespace zem {

class TXebsSkinComboBox;
class TXeSkinCheckBox;
class TXebsSkinButton;
class TXeSkinGroupBox;

class TPanelMaximumHoraire : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelMaximumHoraire(QWidget* parent = nullptr);

  QLabel *LabelMaximumHoraire, *LabelMaxJournee, *LabelMaxMatin, *LabelMaxApresMidi;
  TXebsSkinComboBox *ComboBoxMaxJournee, *ComboBoxMaxMatin, *ComboBoxMaxApresMidi;

  // The lists filled for those resources, showing the values they share.
  void Remplir(const std::vector<WinJoursGarantis::TRessource>& ressources);
  // The morning and afternoon lists up to the lengths of the half-days,
  // within the day's maximum chosen; their items kept, lowered to the last.
  void BornerCombosMaxDemiJournee();
  // The three items written into the resources.
  void EnregistrerMaxHoraires();
  // After a change saved (the resources changed).
  std::function<void(const std::vector<WinJoursGarantis::TRessource>& changees)> ApresEnregistrement;
  // Each change saved at once (the grid), or only when asked (the window).
  bool EnregistrementImmediat = true;
  bool Plusieurs() const { return ressources_.size() > 1; }
  const std::vector<WinJoursGarantis::TRessource>& Ressources() const { return ressources_; }

 private:
  void RemplirCombo(TXebsSkinComboBox& combo, int valeurs);
  std::vector<WinJoursGarantis::TRessource> ressources_;
  bool miseAJour_ = false;
};

class TPanelPlagesLibresGaranties : public QWidget {
  Q_OBJECT

 public:
  explicit TPanelPlagesLibresGaranties(QWidget* parent = nullptr);

  QLabel *LabelPlagesLibresGaranties, *LabelLiberer, *LabelJourneesLibres, *LabelDemiJourneesLibres;
  QLabel *LabelMaxDemiJournees, *LabelAutoriser, *LabelMatin, *LabelApresMidi;
  TXebsSkinComboBox *ComboBoxJourneesLibres, *ComboBoxDemiJourneesLibres, *ComboBoxMatin,
      *ComboBoxApresMidi;
  TXeSkinCheckBox *CheckBoxMatin, *CheckBoxApresMidi, *CheckBoxUneDemiJourneeParJour;

  void Remplir(const std::vector<WinJoursGarantis::TRessource>& ressources);
  // Laid out for classes: no row of guaranteed free days and half-days.
  void DisposerPourClasses();
  // A worked-half-day list enabled exactly when its box is checked; with
  // several resources a disabled list goes back to its "as is" item.
  void ActiverComboDemiJournees();
  // What the controls show.
  WinJoursGarantis::TPlagesLibres Plages() const;
  // With several resources, the user's confirmation that their values are
  // to be replaced.
  bool ConfirmerModification() const;
  // Written into the resources; with `demander` and several resources the
  // user confirms first. False when nothing was written.
  bool EnregistrerPlagesLibres(bool demander);
  // Each change saved at once (the grid), or only when asked (the window).
  bool EnregistrementImmediat = true;
  std::function<void(const std::vector<WinJoursGarantis::TRessource>& changees)> ApresEnregistrement;

 private:
  void Changement();
  std::vector<WinJoursGarantis::TRessource> ressources_;
  bool miseAJour_ = false;
};

// The window of the guaranteed free periods of the teachers (or classes)
// selected, run modally: the free days and half-days to guarantee (teachers
// only), the most mornings and afternoons worked, and work on one half-day a
// day. Valider closes it and writes the values, after a confirmation when
// there are several resources (No writes nothing); Annuler writes nothing.
class TFicheJoursGarantis : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TFicheJoursGarantis(const std::vector<WinJoursGarantis::TRessource>& ressources,
                      QWidget* parent = nullptr);

  TXeSkinCheckBox* CheckBoxTravailMouAM;
  TXeSkinGroupBox* GroupBoxPlagesGaranties;
  QLabel *LabelGarantir, *LabelJournees, *LabelDemiJours;
  TXebsSkinComboBox *ComboJournees, *ComboDemiJours;
  TXeSkinGroupBox* GroupBoxDemiJourTravail;
  TXeSkinCheckBox *CheckBoxMTravail, *CheckBoxAMTravail;
  TXebsSkinComboBox *ComboMTravail, *ComboAMTravail;
  TXebsSkinButton *BtnValider, *BtnAnnuler;

  void BtnValiderClick();
  // A half-day box clicked: its list enabled with it.
  void CheckBoxMouAMChange(TXeSkinCheckBox& sender);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  WinJoursGarantis::TPlagesLibres Plages() const;
  std::vector<WinJoursGarantis::TRessource> ressources_;
};

namespace FicJoursGarantis {

// The window opened for the resources; its modal result.
int AfficherJoursGarantis(const std::vector<WinJoursGarantis::TRessource>& ressources);

// What the windows of the maxima share: with several resources, the user's
// confirmation (the key's text) that their values are to be replaced; a
// window of one panel `haut` pixels from its top, with Valider and Annuler
// (captions by key) right-aligned under it, Annuler closing without change
// (the window's width).
bool ConfirmerRemplacementMaxima(bool plusieurs, const char* cle);
int DisposerFenetreMaxima(QDialog& f, QWidget& panel, int haut, const char* cleValider,
                          const char* cleAnnuler, TXebsSkinButton*& valider,
                          TXebsSkinButton*& annuler);

void Initialiser();
void Finaliser();

}  // namespace FicJoursGarantis
}  // namespace zem

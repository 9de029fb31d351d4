#pragma once
// The print of the teachers' wishes for the meetings: the list of the
// chosen teachers' meetings with the parents' wish and the teacher's own
// ticked (print number 8030201), or the sheet each teacher fills in
// (8030202). The options, shared by both, kept in each one's settings, each
// with its own page settings.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "print/meetings-absences/WinImpDesiderataProfesseur.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace zem {

class TQRVCLReport;
class TXebsSkinDateEdit;

class TFicheImpDesiderataProfesseur : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpDesiderataProfesseur(QWidget* parent = nullptr);
  ~TFicheImpDesiderataProfesseur() override;

  QGroupBox* RadioGroupChoixImpression;
  QRadioButton* RadioButtonDesiderata;
  QRadioButton* RadioButtonFicheRenseignement;
  QGroupBox* GroupBoxOption;
  QCheckBox* CheckBoxUneListeParProf;
  QGroupBox* GroupBoxEnteteFiche;
  QCheckBox* CheckBoxDateDeRetour;
  TXebsSkinDateEdit* DateRetourPicker;
  QGroupBox* GroupBoxCorpsFiche;
  QCheckBox* CheckBoxSaisieIndisponibilites;
  QCheckBox* CheckBoxPasDeRencontre;
  QCheckBox* CheckBoxAvecDureeRencontre;
  QGroupBox* GroupBoxTexteIntroduction;
  QCheckBox* CheckBoxTexteIntroduction;
  QPlainTextEdit* MemoTexteIntroduction;
  QGroupBox* GroupBoxLegende;
  QLineEdit* MemoFacultative;
  QLineEdit* MemoSouhaitee;
  QLineEdit* MemoPrioritaire;
  QLineEdit* MemoPasDeRencontre;

  const WinImpDesiderataProfesseur::TOptions& Options() const { return options_; }
  void CheckBoxClick();
  void DateRetourPickerDateChange();
  void MemoTexteIntroductionExit();
  void MemoLegendeExit(int niveau);
  void RadioButtonDesiderataClick();
  void RadioButtonFicheRenseignementClick();
  int PreparerLignes(TQRVCLReport& report);
  // The teachers of the panel's choice, in print order.
  std::vector<std::uint32_t> Professeurs() const;

 private:
  void EnregistrerOptions();
  void ChoisirMode(bool liste);
  void AppliquerOptions();
  std::int32_t NumeroDuMode() const;
  WinImpDesiderataProfesseur::TOptions options_;
  bool chargement_ = true;
};

namespace FicImpDesiderataProfesseur {

void Initialiser();

}  // namespace FicImpDesiderataProfesseur
}  // namespace zem

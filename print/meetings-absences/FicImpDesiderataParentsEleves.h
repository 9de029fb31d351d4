#pragma once
// The print of the parents' wishes for the meetings of the chosen students:
// the list of the wishes recorded (print number 8020201), one list per
// student (per parent when they meet apart) or one list for all with the
// student and parents columns; or the sheet each parent fills in and sends
// back (8020202). The options, shared by both, kept in each one's settings,
// each with its own page settings.

#include <cstdint>
#include <vector>

#include "print/framework/XeSkinFormImpression.h"
#include "print/meetings-absences/WinImpDesiderataParentsEleves.h"

#include <functional>
#include <string>

class QCheckBox;
class QImage;
class QRectF;
class QVBoxLayout;
class QWidget;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace zem {

class TQRVCLReport;
class TQRVCLBande;
class TXebsSkinDateEdit;

class TFicheImpDesiderataParentsEleves : public TXeSkinFormImpression {
  Q_OBJECT

 public:
  explicit TFicheImpDesiderataParentsEleves(QWidget* parent = nullptr);
  ~TFicheImpDesiderataParentsEleves() override;

  QGroupBox* RadioGroupChoixImpression;
  QRadioButton* RadioButtonDesiderata;
  QRadioButton* RadioButtonFicheRenseignement;
  QGroupBox* GroupBoxOption;
  QCheckBox* CheckBoxUneListeParEleve;
  QGroupBox* GroupBoxEnteteFiche;
  QCheckBox* CheckBoxAdresseDesParents;
  QCheckBox* CheckBoxEnveloppeAFenetre;
  QCheckBox* CheckBoxDateDeRetour;
  TXebsSkinDateEdit* DateRetourPicker;
  QGroupBox* GroupBoxCorpsFiche;
  QCheckBox* CheckBoxSaisieIndisponibilites;
  QCheckBox* CheckBoxPasDeRencontre;
  QCheckBox* CheckBoxPrenomProf;
  QCheckBox* CheckBoxNomProfPrincipal;
  QCheckBox* CheckBoxDesiderataProf;
  QGroupBox* GroupBoxTexteIntroduction;
  QCheckBox* CheckBoxTexteIntroduction;
  QPlainTextEdit* MemoTexteIntroduction;
  QGroupBox* GroupBoxLegende;
  QLineEdit* MemoFacultative;
  QLineEdit* MemoSouhaitee;
  QLineEdit* MemoPrioritaire;
  QLineEdit* MemoPasDeRencontre;

  const WinImpDesiderataParentsEleves::TOptions& Options() const { return options_; }
  void CheckBoxUneListeParEleveClick();
  // Each copies its control into its option and saves the options.
  void CheckBoxClick();
  void DateRetourPickerDateChange();
  void MemoTexteIntroductionExit();
  void MemoLegendeExit(int niveau);
  void RadioButtonDesiderataClick();
  void RadioButtonFicheRenseignementClick();
  // The orientation's change: the window envelope only in portrait.
  void OrientationClick();
  int PreparerLignes(TQRVCLReport& report);
  // The students of the panel's choice, in print order.
  std::vector<std::uint32_t> Eleves() const;

 private:
  void EnregistrerOptions();
  // The mode's print number, the options saved under both, the controls
  // shown for the mode.
  void ChoisirMode(bool liste);
  void AfficherOptions();
  std::int32_t NumeroDuMode() const;
  int PreparerFiches(TQRVCLReport& report);
  WinImpDesiderataParentsEleves::TOptions options_;
  bool chargement_ = true;
};

namespace FicImpDesiderataParentsEleves {

void Initialiser();

// Shared with the teachers' wishes print: the meetings' pictures (loaded
// once), the grid of the session drawn in a rectangle at the band's font,
// a text broken at words, the option controls made into their group.
const QImage& ImageRencontre(const char* nom);
void DessinerGrilleIndisponibilites(TQRVCLBande& b, const QRectF& zone);
void TexteEnParagraphe(TQRVCLBande& b, const QRectF& r, const std::string& texte, bool gras);
QCheckBox* CaseACocher(QWidget* parent, QVBoxLayout* disposition, const char* nom, const char* cle);
QGroupBox* Groupe(QWidget* parent, const char* nom, const char* cle);
// Calls its action when the watched control loses the focus.
void ALaSortie(QWidget* controle, std::function<void()> action);

}  // namespace FicImpDesiderataParentsEleves
}  // namespace zem

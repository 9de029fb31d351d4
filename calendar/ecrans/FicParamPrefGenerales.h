#pragma once
// The general preferences page of the settings: whether the program asks
// its confirmation questions, the names printed for weeks A and B, whether
// prints carry the base's name, how durations are typed, whether the tab of
// the distribution of services is shown, whether the base manages its
// students, and which MEF the MEF conformities follow. Some are parameters
// of the base, the others the user's settings of the base (its ".CFG"
// file); each change is written at once.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheParamPrefGenerales : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParamPrefGenerales(QWidget* owner = nullptr);

  QGroupBox* GroupBoxMessageZem;
  QCheckBox* CheckOptionConfirmer;
  QGroupBox* GroupBoxPreferencesImpression;
  QLineEdit* EditSemaineA;
  QLineEdit* EditSemaineB;
  QCheckBox* CheckImprimerNomBase;
  QGroupBox* GroupBoxModeDuree;
  QRadioButton* RadioButtonMinutes;
  QRadioButton* RadioButtonCentiemes;
  QGroupBox* GroupBoxRepartitionService;
  QCheckBox* CheckBoxAfficherRepartition;
  QGroupBox* GroupBoxGestionEleve;
  QCheckBox* CheckBoxGererEleve;
  QGroupBox* GroupBoxMEF;
  QRadioButton* RBGEP;
  QRadioButton* RBZem;

  void CheckOptionConfirmerClick();
  // The name of week A (tag 0) or B (tag 1) typed: 10 characters at most.
  void SemaineChange(int tag);
  void CheckImprimerNomBaseClick();
  void BasculerModeDuree();
  void CheckBoxAfficherRepartitionClick();
  void CheckBoxGererEleveMouseUp();
  void BasculerConformiteMEF(int tag);
};

namespace FicParamPrefGenerales {

// The name of the source an establishment was built from, as the MEF
// choice shows it (empty for a new base's or an unknown origin).
std::string NomOrigine(std::uint8_t origine);

// What the change of the students' management asks of the students' part
// of the program: whether the change may go on (turning it off in a base
// that holds students asks whether they are removed; turning it on runs
// the activation of the students' management with its questions). Without
// it, the management is turned on without a question, and turned off only
// in a base holding no student.
struct TServicesPrefGenerales {
  std::function<bool(bool gerer)> ChangerGestionEleves;
  // Once the change is made: the head-count columns of the lists follow it.
  std::function<void()> AdapterColonnesEffectifs;
};
inline TServicesPrefGenerales Services;

void Initialiser();
void Finaliser();

}  // namespace FicParamPrefGenerales
}  // namespace zem

#pragma once
// The guardians sheet of a student, the second tab of the student sheet
// display: the two guardians side by side ("Premier responsable", "Second
// responsable"), their details edited in place, each created (through the
// entry and identification dialogs) or removed by its button, the
// recipients of the meetings' letters, and whether the parents meet the
// teachers apart. A guardian is shared by brothers and sisters: the sheet
// says so and names them. The form is never shown: its panel is lent to the
// display (attach, refresh, detach).

#include <QWidget>

#include <cstdint>

#include "ui/groups/WinInfosEleve.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zem {

class TFicheAffichageInfosEleveResp : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheAffichageInfosEleveResp(QWidget* parent = nullptr);
  ~TFicheAffichageInfosEleveResp() override;

  // The controls of one guardian (1 or 2: index 0 or 1).
  struct TControles {
    QGroupBox* ZemPanelResp = nullptr;
    QComboBox* CBCivilite = nullptr;
    QLineEdit* ZemPanelNomResp = nullptr;
    QLineEdit* ZemPanelPrenoms = nullptr;
    QLineEdit* ZemPanelAdresse1 = nullptr;
    QLineEdit* ZemPanelAdresse2 = nullptr;
    QLineEdit* ZemPanelCP = nullptr;
    QComboBox* ComboBoxVille = nullptr;
    QLineEdit* ZemPanelEmail = nullptr;
    QLineEdit* MaskTel = nullptr;
    QLineEdit* MaskPortable = nullptr;
    QLineEdit* MaskAutreTelephone = nullptr;
    QCheckBox* CheckBoxDestinataire = nullptr;
    QCheckBox* CheckBoxSMS = nullptr;
    QWidget* ZemPanelRepercussion = nullptr;
    QLabel* LabelRepercussion = nullptr;
    QLabel* LabelsFreres[3] = {nullptr, nullptr, nullptr};
    QPushButton* BtnSaisirResponsable = nullptr;
  };

  QWidget* PanelInfosEleveResp;
  QWidget* PanelEleveResp;
  TControles Resp[2];
  QGroupBox* PanelComboRencontre;
  QCheckBox* CheckBoxRencontre;

  void Rafraichir();
  // What the button of guardian n (1 or 2) does: remove him after a
  // question, or enter one.
  void BtnResponsableClic(int rang);
  const WinInfosEleve::TResponsablesDeLEleve& Donnees() const { return donnees_; }

 private:
  void Construire(int n);
  void Afficher();
  void EcrireTexte(int n, QLineEdit* e, WinInfosEleve::TChampResponsable champ);
  void QuitterVille(int n);

  WinInfosEleve::TResponsablesDeLEleve donnees_;
  bool remplissage_ = false;
};

namespace FicAffInfosEleveResp {

inline TFicheAffichageInfosEleveResp* Fiche = nullptr;

void Attacher(QWidget* hote);
// Takes the panel back; the towns no one uses any more are deleted.
void Detacher();
bool EstAttache();
void Actualiser();

void Initialiser();
void Finaliser();

}  // namespace FicAffInfosEleveResp
}  // namespace zem

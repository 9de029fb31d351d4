#pragma once
// The relaxation settings: whether the resolution may relax soft limits at
// all, the families of limits the base uses with a lock each, the margin
// granted to each family, the most limits one resource may have relaxed, and
// the standard values. The form is never shown by itself: the failure
// resolution window takes its group box into its own layout, and the
// settings panel of the selected family is moved into that group box.
//
// Everything edited here lives in the base's relaxation set.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace zem {

class TAssouplissement;
class TJeuDAssouplissements;
class TXebsSkinButton;

class TFicheAssouplissements : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheAssouplissements(QWidget* owner);
  ~TFicheAssouplissements() override;

  // The families that can be relaxed, in the order of the list.
  enum class TFamille {
    IncompMat, SuccMat, MaxHMat, MaxHProf, MaxHClasse, DJT, PLG, PoidsPedag, Nombre
  };
  static constexpr int NombreFamilles = static_cast<int>(TFamille::Nombre);

  QGroupBox* GroupBoxViolContrainte;
  QRadioButton* RadioButtonSansAssoup;
  QRadioButton* RadioButtonAvecAssoup;
  QLabel* LabelMaxContraintes;
  QComboBox* ComboMaxContraintes;
  TXebsSkinButton* BtnValeursStandards;
  QToolButton* BoutonAideAssouplissement;
  QTableWidget* ListeContraintes;
  QWidget* PanelSeparateur;
  QLabel* MemoSiAssoupsInactifs;
  QWidget* PanelSansSelection;
  // Per family: its settings panel and its combo (the worked half-days
  // have a second one, for the afternoons).
  std::array<QWidget*, NombreFamilles> Panneaux{};
  std::array<QComboBox*, NombreFamilles> Combos{};
  QComboBox* ComboBoxDJT2 = nullptr;
  // The "préciser" buttons of the subject families.
  TXebsSkinButton* ButtonIncompMat = nullptr;
  TXebsSkinButton* ButtonSuccMat = nullptr;
  TXebsSkinButton* ButtonMaxHMat = nullptr;

  // The families listed, row by row (from 0).
  std::vector<TFamille> Lignes;
  QWidget* PanneauCourant = nullptr;
  bool SelectionFaite = false;

  // The relaxation of a family (nil when the set has none over the year).
  static TAssouplissement* AssouplissementDe(TFamille famille);
  // The relaxation of a listed row (from 0), nil out of range.
  TAssouplissement* AssouplissementDeLigne(int ligne) const;

  void Actualiser();
  void AfficherValeurs(int ligne);
  void AfficherPanneau(QWidget* panneau, TAssouplissement* assouplissement);
  std::string TexteLigne(int ligne) const;
  void ConstruireListe();
  void RemplirMaxContraintes(int n);
  // For a subject family, the subjects to relax are chosen first; answers
  // whether any subject stays relaxed for the type.
  bool ChoisirMatieres(std::uint8_t type);

  // The handlers.
  void ActiverAssoupSurClick(bool avec);
  void ComboValeurChange(QComboBox* combo);
  void ComboMaxContraintesChange();
  void BtnValeursStandardsClick();
  void ButtonParMatiereClick(std::uint8_t type);
  void ListeContraintesSurSelection();
  void BasculerVerrou(int ligne);
  void ListeContraintesDblClick();
  void BoutonAideAssouplissementClick();

  // The selected row (from 0), -1 when none.
  int LigneSelectionnee() const;

 private:
  void ConstruirePanneaux();
  void RafraichirListe();
  void SignalerModification();
  QPixmap* verrou_ = nullptr;
};

namespace FicAssouplissements {
void Initialiser();

// Positioning of a control against another one; without a reference the
// gap or offset is taken alone (centring: in the parent's client area).
void PlacerSous(QWidget* controle, const QWidget* reference, int ecart);
void PlacerADroiteDe(QWidget* controle, const QWidget* reference, int ecart);
void AlignerAGaucheDe(QWidget* controle, const QWidget* libelle, int decalage);
void AlignerEnHautDe(QWidget* controle, const QWidget* libelle, int decalage);
void CentrerVerticalement(QWidget* controle, const QWidget* libelle);
void CentrerHorizontalement(QWidget* controle, const QWidget* libelle);
}  // namespace FicAssouplissements

}  // namespace zem

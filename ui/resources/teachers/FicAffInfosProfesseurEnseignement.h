#pragma once
// The teacher's teaching sheet: the presentation of his post (discipline,
// function, status, nature of support, support, comment, contribution to the
// service obligation), the detail of his teaching hours per subject,
// audience and weighting with their totals, his personal complementary
// activities, his service in another establishment and his annual overtime.
// Like the identity sheet, only its panel is lent to a tab.

#include <QWidget>

#include <cstdint>

#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"

class QGroupBox;
class QLabel;
class QTableWidget;

namespace zem {

class TXeFlatBoutonImage;
class TXebsSkinComboBox;
class TXebsSkinEdit;

class TFicheAffichageInfosProfesseurEnseignement : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheAffichageInfosProfesseurEnseignement(QWidget* parent = nullptr);

  void RemplirInfosEnseignementProfesseur(std::uint32_t professeur);
  const WinAffInfosProfesseurEnseignement::TEnseignement& Enseignement() const { return e_; }
  std::uint32_t Professeur() const { return professeur_; }

  QWidget* PanelInfosProfesseurEnseignement;
  QGroupBox* ZemPanelPresentationPoste;
  TXebsSkinComboBox* CBDiscipline;
  TXebsSkinComboBox* CBFonction;
  TXebsSkinComboBox* CBStatut;
  TXebsSkinComboBox* CBNatureSupport;
  // The function and the support nature chosen for every teacher selected
  // in the list beside the sheet, with the service sheets' confirmations.
  TXeFlatBoutonImage* BtnFonction;
  TXeFlatBoutonImage* BtnNatureSupport;
  // The discipline, the status and the establishment of the complement of
  // service of the teacher shown, chosen in the selection pop-up, whose
  // "Nouveau" opens the list of each.
  TXeFlatBoutonImage* BtnDiscipline;
  TXeFlatBoutonImage* BtnStatut;
  TXeFlatBoutonImage* BtnEtablissementVS;
  TXebsSkinComboBox* CBSupport;
  TXebsSkinEdit* PanelCommentaire;
  TXebsSkinEdit* ZemPanelApprt;
  QTableWidget* ListeDetailHeures;
  QTableWidget* ListeTotaliteHeures;
  QGroupBox* ZemPanelAHE;
  QTableWidget* ListeAHEProfesseur;
  QTableWidget* ListeTotaliteAHEProfesseur;
  TXebsSkinComboBox* ComboBoxEtablissementVS;
  TXebsSkinEdit* PanelDureeServiceComplementaire;
  QLabel* LabelHSA;
  QLabel* LabelDefinitionHSA;
  QLabel* LabelDefinitionHSASuite;

 private:
  void Changer(const std::function<bool()>& ecrire);
  void RemplirCombos();
  std::uint32_t professeur_ = 0;
  bool remplissage_ = false;
  WinAffInfosProfesseurEnseignement::TEnseignement e_;
};

namespace FicAffInfosProfesseurEnseignement {

inline TFicheAffichageInfosProfesseurEnseignement* Fiche = nullptr;

void AfficherFicheEnseignement(QWidget* panneau);
void MasquerFicheEnseignement();
void ActualiserFicheEnseignement(std::uint32_t professeur);
bool FicheEnseignementAffichee();

void Initialiser();
void Finaliser();

}  // namespace FicAffInfosProfesseurEnseignement
}  // namespace zem

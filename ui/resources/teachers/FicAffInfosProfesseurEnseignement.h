#pragma once
// The teacher's teaching sheet: the presentation of his post (discipline,
// function, status, nature of support, support, comment, contribution to the
// service obligation), the detail of his teaching hours per subject,
// audience and weighting with their totals, his personal complementary
// activities, his service in another establishment and his annual overtime.
// Like the identity sheet, only its panel is lent to a tab.

#include <QWidget>

#include <cstdint>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"

class QGroupBox;
class QLabel;

namespace zem {

class TXeFlatBoutonImage;
class TXeSkinListe;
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
  // The detail of the hours and its totals, the activities and theirs:
  // skinned lists painted from the computation, their columns, font and
  // rows following the display's size.
  QWidget* PanelListeHeures;
  TXeSkinListe* ListeDetailHeures;
  TXeSkinListe* ListeTotaliteHeures;
  QGroupBox* ZemPanelAHE;
  QWidget* PanelAHEProfesseur;
  TXeSkinListe* ListeAHEProfesseur;
  TXeSkinListe* ListeTotaliteAHEProfesseur;
  TXebsSkinComboBox* ComboBoxEtablissementVS;
  TXebsSkinEdit* PanelDureeServiceComplementaire;
  QLabel* LabelHSA;
  QLabel* LabelDefinitionHSA;
  QLabel* LabelDefinitionHSASuite;

  // The columns' widths of the display's size, the lists' font and rows.
  void AppliquerTaille(const TypeTailleAffichage& taille);
  const TypeTailleAffichage& Taille() const { return taille_; }
  // What a cell shows: of the detail (column 0 to 6, row from 0), of its
  // totals (0 to 4), of the activities (0 or 1) and of their totals.
  std::string TexteDetail(std::size_t colonne, std::size_t ligne) const;
  std::string TexteTotalDetail(std::size_t colonne) const;
  std::string TexteACP(std::size_t colonne, std::size_t ligne) const;
  std::string TexteTotalACP(std::size_t colonne) const;

 private:
  void DisposerListes();
  void Changer(const std::function<bool()>& ecrire);
  void RemplirCombos();
  std::uint32_t professeur_ = 0;
  bool remplissage_ = false;
  WinAffInfosProfesseurEnseignement::TEnseignement e_;
  TypeTailleAffichage taille_;
};

namespace FicAffInfosProfesseurEnseignement {

inline TFicheAffichageInfosProfesseurEnseignement* Fiche = nullptr;

void AfficherFicheEnseignement(QWidget* panneau);
void MasquerFicheEnseignement();
void ActualiserFicheEnseignement(std::uint32_t professeur);
// The display's size, applied to the sheet shown and to those lent later.
void DefinirTaille(const TypeTailleAffichage& taille);
bool FicheEnseignementAffichee();

void Initialiser();
void Finaliser();

}  // namespace FicAffInfosProfesseurEnseignement
}  // namespace zem

#pragma once
// The teacher's identity sheet: his civil status and contact, and, when
// asked, his career (grade, echelon, recruitment discipline, assignment and
// service modalities, their dates, diploma, inspection mark). The form is
// never shown itself: its panel is lent to the tab of a display, and the
// form is freed at the next idle step after the tab is left. Each field
// writes its value when it is validated (Enter, Tab or leaving it) and the
// sheet is filled again from the base; in consultation every field is
// disabled.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ui/resources/teachers/WinAffInfosProfesseurIdent.h"

class QCheckBox;
class QLabel;
class QGridLayout;

namespace zem {

class TXeFlatBoutonImage;
class TXebsSkinComboBox;
class TXebsSkinEdit;

class TFicheAffichageInfosProfesseurIdent : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheAffichageInfosProfesseurIdent(QWidget* parent = nullptr);

  void Remplir(std::uint32_t professeur);
  std::uint32_t Professeur() const { return professeur_; }

  QWidget* PanelInfosProfesseurIdent;
  QWidget* ZemPanelIdentite;
  QWidget* PanelEtatCivil;
  QWidget* PanelInfosRecrutement;
  std::map<WinAffInfosProfesseurIdent::TChamp, TXebsSkinEdit*> Champs;
  TXebsSkinComboBox* CBCivilite;
  TXebsSkinComboBox* CBGrades;
  TXebsSkinComboBox* CBEchelons;
  TXebsSkinComboBox* CBDiscipline;
  TXebsSkinComboBox* CBModaliteAffectation;
  TXebsSkinComboBox* CBModaliteService;
  QCheckBox* CheckBoxSMS;
  TXebsSkinEdit* ZemPanelNoteInspection;
  QLabel* PanelDateNaissance;
  QLabel* PanelDateGrade;
  QLabel* PanelDateEchelon;
  QLabel* PanelDateAffectation;
  QLabel* PanelDateInspection;
  // The grade and the two modalities chosen for every teacher selected in
  // the list beside the sheet, with the service sheets' confirmations.
  TXeFlatBoutonImage* BtnGrade;
  TXeFlatBoutonImage* BtnModaliteAffectation;
  TXeFlatBoutonImage* BtnModaliteService;
  // The discipline of the details of the teacher shown chosen in the
  // selection pop-up, whose "Nouveau" opens the disciplines' settings page.
  TXeFlatBoutonImage* BtnDiscipline;
  bool ChoisirDiscipline();
  // The birth date chosen in the date pop-up of the service sheets, from
  // the stored date or today; true when one was validated.
  bool SaisirDateNaissance();

 private:
  void Changer(const std::function<bool()>& ecrire);
  std::uint32_t professeur_ = 0;
  bool remplissage_ = false;
};

namespace FicAffInfosProfesseurIdent {

inline TFicheAffichageInfosProfesseurIdent* Fiche = nullptr;
// The items of a combo: an item of "none" (when a key is given), then the
// records of a table in an index's order (the first left out when asked),
// each carrying its number; the item of a number.
void RemplirCombo(TXebsSkinComboBox& combo, const char* table, std::uint32_t index,
                  const char* cleAucun, bool sansPremier,
                  const std::function<std::string(std::uint32_t)>& libelle);
void SelectionnerCombo(TXebsSkinComboBox& combo, std::uint32_t numero);
// A field of a sheet with its "..." picture button beside it, which runs a
// change of the teachers selected in the list beside the sheet (the entry
// in progress ended first) and then `apres` (the sheet filled again).
// Returns the field and its button in one widget.
QWidget* ChampAvecBouton(QWidget* champ, TXeFlatBoutonImage*& bouton, const char* nom,
                         const std::function<bool()>& changer, const std::function<void()>& apres);

// The sheet lent to a panel, with its career half or not; given back.
void AfficherFicheIdentite(QWidget* panneau, bool carriere);
void MasquerFicheIdentite();
void ActualiserFicheIdentite(std::uint32_t professeur);
bool FicheIdentiteAffichee();

void Initialiser();
void Finaliser();

}  // namespace FicAffInfosProfesseurIdent
}  // namespace zem

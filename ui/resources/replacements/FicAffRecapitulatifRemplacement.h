#pragma once
// The summary of replacements of the absences work group (Absences >
// Professeurs > Remplacements): for the teachers selected in the teachers
// list beside it, over the absence period chosen on the display, each
// substitute's total row and, expanded, the pieces of courses he replaced
// with their date, subjects, absent teacher, classes and the places of each
// kind; the totals under them. While it is shown, the teachers list draws in
// bold the teachers who replaced in the period.

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "features/absences/WinAffAbsence.h"

class QLabel;
class QWidget;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TXebsSkinComboBox;
class TXebsSkinDateEdit;

class TFicheRecapitulatifRemplacement : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheRecapitulatifRemplacement(QWidget* parent = nullptr);
  ~TFicheRecapitulatifRemplacement() override;

  const char* ClasseFiche() const override { return "TFicheRecapitulatifRemplacement"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  std::string TitreAffichage() const override;

  // The level buttons; a click on a total row's cell (columns 2 to 12).
  void BtnRecapNivClick();
  void BasculerRemplacant(int ligne);
  // A click on a total row's letter cell: the substitute's letter of his
  // replacements, through the letters' mail merge.
  void EnvoyerCourrier(int ligne);
  void ComboPeriodeChange();
  void DateDebutPickerDateChange();
  void DateFinPickerDateChange();
  // The rows shown again and both lists placed.
  void RafraichirLignes();

  QWidget* PanelRecapitulatifRemplacement;
  TXeSkinPanelTitre* PanelTitreRecapitulatifRemplacement;
  QWidget* PanelDates;
  QLabel* LabelComboPeriode;
  TXebsSkinComboBox* ComboPeriode;
  QLabel* LabelDu;
  TXebsSkinDateEdit* DateDebutPicker;
  QLabel* LabelAu;
  TXebsSkinDateEdit* DateFinPicker;
  QWidget* PanelListeRecapitulatif;
  TXeSkinListe* ListeRecapitulatif;
  TXeSkinListe* ListeTotaux;
  QLabel* PanelMessage;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DefinirColonnes();
  void PanelDatesPreResize();
  void AfficherMessage(const char* cle);
  std::vector<std::uint32_t> selectionnes_;
  std::vector<WinAffAbsence::TElementPeriode> periodes_;
};

namespace FicAffRecapitulatifRemplacement {

inline TFicheRecapitulatifRemplacement* Instance = nullptr;
// The display is shown; the teachers of the base who replaced at least one
// course in the period (sorted).
inline bool RecapitulatifAffiche = false;
inline std::vector<std::uint32_t> RemplacantsDuRecapitulatif;
// The teachers list draws the teacher in bold.
bool EstProfesseurDuRecapitulatif(std::uint32_t professeur);

void Initialiser();
void Finaliser();

}  // namespace FicAffRecapitulatifRemplacement
}  // namespace zem

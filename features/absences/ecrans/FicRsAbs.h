#pragma once
// The summary of the absences of the absences work group: every occurrence
// an absence hit over the absence period, sorted by the columns under the
// list's two sort cursors, with the cumuls and the total the configuration
// (the key button) chooses to show.

#include <QPixmap>

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinResumeAbsence.h"
#include "features/absences/ecrans/FicPeriodeAbsence.h"

class QLabel;
class QWidget;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TXebsSkinComboBox;
class TXebsSkinDateEdit;

class TFicheResumeAbsence : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheResumeAbsence(QWidget* parent = nullptr);
  ~TFicheResumeAbsence() override;

  const char* ClasseFiche() const override { return "TFicheResumeAbsence"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  // The columns' widths and the rows' height of the display's size.
  void AppliquerTailles();
  // The period and its date entries brought within the bounds of a period.
  void AjusterDates();
  std::string TitreAffichage() const override;

  void ComboPeriodeChange();
  void DateDebutPickerDateChange();
  void DateFinPickerDateChange();
  void ListeResumeAbsenceSurTrierColonnes();
  void PanelTitreResumeAbsConfigurationClick();
  void Recalculer();
  void AfficherLignes();

  TXeSkinPanelTitre* PanelTitreResumeAbs;
  // The shared period bar: its combo and its two date entries.
  TPanneauPeriodeAbsence PanelCombo;
  TXeSkinListe* ListeResumeAbsence;

 private:
  void DefinirColonnes();
  void CalculerResume();
  // The names of the columns the list holds.
  std::vector<std::string> colonnes_;
  // The pictures of a reason's status, administrative and personal.
  QPixmap imageAdministratif_, imagePersonnel_;

};

namespace FicRsAbs {

inline TFicheResumeAbsence* Instance = nullptr;
inline bool Actif = false;
// The display mode of three kinds shown or not (none: unchanged).
std::uint8_t ModeDe(bool cumuls1, bool cumuls2, bool details, std::uint8_t avant);
// The mode after a click on a box of the configuration (0 the first-level
// cumuls, 1 the second-level cumuls, 2 the details); a click that would
// leave no kind of row shown switches another kind on.
std::uint8_t ModeApresCase(std::uint8_t mode, int boite);
// The mode the boxes ticked give from the mode before the dialog: each box
// changed counts as its click, in the boxes' order.
std::uint8_t ModeDesCases(std::uint8_t avant, bool cumuls1, bool cumuls2, bool details);
// The columns of the list, in order: the reasons and their status only
// outside consultation or in a mode that shows absence reasons, the site
// only when the base manages sites.
std::vector<std::string> ColonnesAffichees();
// A column's width at a display size (1 to 7; 0 beyond), the teacher's
// wider in consultation and the substitute's wider without the reasons; the
// rows' height at that size.
std::int32_t LargeurColonne(const std::string& nom, int taille, bool sansMotifs);
std::int32_t HauteurLigne(int taille);
// The hint of a cell of the row in the named column (empty: none).
std::string BulleCellule(const TLigneResumeAbsence& ligne, const std::string& nom);

void Initialiser();
void Finaliser();

}  // namespace FicRsAbs
}  // namespace zem

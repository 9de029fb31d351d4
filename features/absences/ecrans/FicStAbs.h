#pragma once
// The absence statistics of the absences work group: for the statistics
// period (its own, chosen in a period combo or by two dates), one row per
// day on which an absence hit a course, one row of the days without absence,
// and the totals of the period with their rates.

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

class TFicheStatAbsences : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheStatAbsences(QWidget* parent = nullptr);
  ~TFicheStatAbsences() override;

  const char* ClasseFiche() const override { return "TFicheStatAbsences"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  // Both lists' columns, rows and font at the display's size.
  void AppliquerTailles();
  // The statistics period and its date entries brought within the bounds of
  // a period (the period kept only while the display is shown).
  void AjusterDates();
  std::string TitreAffichage() const override;

  void ComboPeriodeChange();
  void DateDebutPickerChange();
  void DateFinPickerChange();
  void CalculerStatistiques();

  TXeSkinPanelTitre *PanelTitre, *PanelTitreBas;
  QWidget* PanelSaisieDates;
  QLabel *LabelPeriode, *LabelDu, *LabelAu;
  TXebsSkinComboBox* ComboPeriode;
  TXebsSkinDateEdit *DateDebutPicker, *DateFinPicker;
  TXeSkinListe* ListeTotalStatAbsences;
  TXeSkinListe* ListeStatAbsences;

 private:
  void DefinirColonnes();
  void MontrerDates();

  std::vector<WinAffAbsence::TElementPeriode> periodes_;
};

namespace FicStAbs {

inline TFicheStatAbsences* Instance = nullptr;
inline bool Actif = false;

// The width of a column ("1" to "9") of both lists at a display size (1 to
// 7; 0 beyond), and the rows' height there.
std::int32_t LargeurColonne(int colonne, int taille);
std::int32_t HauteurLigne(int taille);

void Initialiser();
void Finaliser();

}  // namespace FicStAbs
}  // namespace zem

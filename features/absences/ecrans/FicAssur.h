#pragma once
// The courses ensured and not ensured of the absences work group: for the
// teachers (or the classes and parts) selected in the current list and the
// absence period, every occurrence of a course an absence hit, with what
// became of it, in a tree of totals whose level buttons and clicks open and
// close the branches. In teacher mode a second list gives the totals per
// absence reason; in class mode the key button chooses which ensured
// occurrences are kept.

#include <cstdint>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/ecrans/FicPeriodeAbsence.h"

class QLabel;
class QWidget;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TXebsSkinComboBox;
class TXebsSkinDateEdit;

class TFicheAssure : public TFormAffichageZEM {
  Q_OBJECT

 public:
  // The teacher mode, or the class mode.
  explicit TFicheAssure(bool professeurs, QWidget* parent = nullptr);
  ~TFicheAssure() override;

  // One form per mode: the work groups keep their forms by class name.
  const char* ClasseFiche() const override {
    return professeurs_ ? "TFicheAssure" : "TFicheAssureClasses";
  }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  // The period and its date entries brought within the bounds of a period
  // (only while the display is shown).
  void AjusterDates();
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  std::string TitreAffichage() const override;

  bool EstAffichageProfesseurs() const { return professeurs_; }
  void ComboPeriodeChange();
  void DateDebutPickerDateChange();
  void DateFinPickerDateChange();
  void SpeedButtonClick();
  void TitreListeServicesAbsentsConfigurationClick();
  void BasculerBranche(int ligne);
  // Recomputes the rows and shows them.
  void RecalculerServicesAbsents();
  void RafraichirListes();

  TXeSkinPanelTitre* PanelTitreServiceAbsents;
  // The shared period bar: its combo and its two date entries.
  TPanneauPeriodeAbsence PanelCombo;
  TXeSkinListe* ListeServicesAbsents;
  QWidget* PanelFenetreStatsAbsences;
  TXeSkinPanelTitre* PanelTitreStatsAbsences;
  TXeSkinListe* ListeStatsAbsences;

 private:
  bool entre_ = false;
  void DefinirColonnes();
  void DefinirColonnesMotifs();
  void Calculer();

  bool professeurs_;
};

namespace FicAssur {

inline TFicheAssure* InstanceProfesseurs = nullptr;
inline TFicheAssure* InstanceClasses = nullptr;

void Initialiser();
void Finaliser();

}  // namespace FicAssur
}  // namespace zem

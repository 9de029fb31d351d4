#pragma once
// The summary of the absences of the absences work group: every occurrence
// an absence hit over the absence period, sorted by the columns under the
// list's two sort cursors, with the cumuls and the total the configuration
// (the key button) chooses to show.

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

class TFicheResumeAbsence : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheResumeAbsence(QWidget* parent = nullptr);
  ~TFicheResumeAbsence() override;

  const char* ClasseFiche() const override { return "TFicheResumeAbsence"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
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

};

namespace FicRsAbs {

inline TFicheResumeAbsence* Instance = nullptr;
inline bool Actif = false;
// The display mode of three kinds shown or not (none: unchanged).
std::uint8_t ModeDe(bool cumuls1, bool cumuls2, bool details, std::uint8_t avant);

void Initialiser();
void Finaliser();

}  // namespace FicRsAbs
}  // namespace zem

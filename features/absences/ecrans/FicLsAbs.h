#pragma once
// The absences list with services of the absences work group: for the
// teachers selected in the teachers list and the absence period, each
// stretch of absence with its dates, reason, status, the hours of the
// teacher's courses it covers (administrative or personal), the hours
// replaced and the decision; a group row opens or closes its details; the
// totals under the list. A click on a column's sort cursor sorts (not on the
// substitute's column).

#include <cstdint>
#include <string>

#include "app/FicAffichageZEM.h"
#include "features/absences/ecrans/FicPeriodeAbsence.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;

class TFicheListeAbsences : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheListeAbsences(QWidget* parent = nullptr);
  ~TFicheListeAbsences() override;

  const char* ClasseFiche() const override { return "TFicheListeAbsences"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  // The period and its date entries brought within the bounds of a period.
  void AjusterDates();
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  std::string TitreAffichage() const override;

  void RafraichirListes();
  // The list's sort cursor moved to a column.
  void ListeServicesAbsencesSurTrierColonnes();
  // The group row at that data row opened or closed.
  void BasculerGroupe(int ligne);
  // The absence period chosen in the combo or in a date entry: the rows
  // computed again.
  void ComboPeriodeChange();
  void ChangerDateDebut();
  void ChangerDateFin();

  TXeSkinPanelTitre* PanelTitreListeAbsences;
  // The period combo and the two date entries.
  TPanneauPeriodeAbsence PanelCombo;
  TXeSkinListe* ListeServicesAbsences;
  TXeSkinListe* ListeTotauxAbsences;

 private:
  void DefinirColonnes();
  void Calculer();
  // Both lists take the column widths of the display size and are as wide
  // as their columns need; the rows take the height the totals leave.
  void AppliquerTailles();
  void DisposerListes();
};

namespace FicLsAbs {

// The width of a column ("1" to "8") of both lists at a display size (1 to
// 9); sizes beyond 7 give no width.
int LargeurColonne(int colonne, int taille);

inline TFicheListeAbsences* Instance = nullptr;
inline bool AffichageEntre = false;

void Initialiser();
void Finaliser();

}  // namespace FicLsAbs
}  // namespace zem

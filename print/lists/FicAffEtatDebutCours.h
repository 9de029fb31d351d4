#pragma once
// The course-start display of the main window (teachers' tab of the data
// and of the absences work groups): one day of the course-start report, a
// date chooser with the previous and next days, and the choice of sorting by
// room or by teacher in the title bar.

#include <cstdint>
#include <string>

#include "app/FicAffichageZEM.h"
#include "framework/DateHeure.h"
#include "print/lists/WinAffEtatDebutCours.h"

class QLabel;
class QRect;
class QWidget;

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
class TXeSkinRadioButton;
class TXebsSkinButton;
class TXebsSkinDateEdit;
class TZemCustomList;

class TFicheEtatDebutCours : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheEtatDebutCours(QWidget* parent = nullptr);
  ~TFicheEtatDebutCours() override;

  const char* ClasseFiche() const override { return "TFicheEtatDebutCours"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override;
  // The report's columns at that size: beside the teachers list, whose own
  // columns would otherwise take the whole width and leave the report none.
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  std::string TitreAffichage() const override;

  // The report recomputed (or, on the same date and sort, only purged) and
  // the list or the day's message shown.
  void ActualiserEx(bool recalculer);
  void ChoixDateEtatDebutCoursChange();
  void BtnPrecedentClick();
  void BtnSuivantClick();
  // The mouse released on a sort button (its tag: 1 by room, 2 by teacher).
  void RBTriMouseUp(int tag);

  bool TriParSalle() const { return triParSalle_; }

  TXeSkinPanelTitre* TitreListeEtatDebutCours;
  QWidget* PanelTri;
  TXeSkinRadioButton* RBTriParSalle;
  TXeSkinRadioButton* RBTriParProf;
  QWidget* PanelDate;
  TXebsSkinButton* BtnPrecedent;
  TXebsSkinDateEdit* ChoixDateEtatDebutCours;
  TXebsSkinButton* BtnSuivant;
  QLabel* PanelAucunCours;
  TXeSkinListe* ListeEtatDebutCours;

 private:
  // The date chooser's bounds: the first and last dates of the school year.
  void BornerDate();
  void ActiverBoutons();
  // The columns' widths, order and visibility for the sort and the size.
  void DisposerColonnes();
  bool triParSalle_ = true;
  QWidget* panelListe_ = nullptr;
};

namespace FicAffEtatDebutCours {

inline TFicheEtatDebutCours* Instance = nullptr;
// The report the display shows.
inline TEtatDebutCours Etat;

// A body cell and a title cell of the display's list, for a report column.
void DessinerCelluleEtatDebutCours(TZemCustomList& liste, int colonne, const QRect& rect);
void DessinerTitreEtatDebutCours(TZemCustomList& liste, int colonne, const QRect& rect);

void Initialiser();
void Finaliser();

}  // namespace FicAffEtatDebutCours
}  // namespace zem

#pragma once
// The table of a whole meeting session (Rencontres, tab Rencontres, display
// Tableau): one row per student and parents met together, one column per
// teacher (grouped by the teachers' rooms when asked), and in each cell the
// times of that teacher's meetings with that family, coloured by the two
// wishes.

#include <cstdint>

#include "app/FicAffichageZEM.h"
#include "features/meetings/WinTableRencontre.h"

class QLabel;

namespace zem {

class TXeSkinCheckBox;
class TXeSkinListe;
class TXeSkinPanelTitre;
class TZemCustomList;

class TFicheTableRencontre : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheTableRencontre();
  ~TFicheTableRencontre() override;
  const char* ClasseFiche() const override { return "TFicheTableRencontre"; }

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelAffichageRencontre;
  QLabel* LabelMessage;
  QWidget* PanelFenetreRencontre;
  TXeSkinListe* TableRencontre;
  TXeSkinCheckBox* CheckBoxRegroupement;
  TXeSkinPanelTitre* PanelTitreTableau;

  const TTableRencontres& Table() const { return table_; }
  void CheckBoxRegroupementMouseUp();
  // Lays the display out, its table in the lists' font size of the display size.
  void PanelAffichageRencontrePreResize();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DefinirColonnes();
  void DessinerTitre(TZemCustomList& l, int colonne, int ligne, const QRect& r);
  void DessinerCellule(TZemCustomList& l, int colonne, int ligne, const QRect& r);

  TTableRencontres table_;
};

namespace FicAffTableRencontre {

// Group the columns by room (for the program's run; on at start).
inline bool RegrouperParSalleTable = true;
TFicheTableRencontre* Instance();
void Initialiser();
void Finaliser();

}  // namespace FicAffTableRencontre
}  // namespace zem

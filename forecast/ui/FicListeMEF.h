#pragma once
// The formations list of the forecast work group (list kind 8, column kind
// 12): one row per formation with its long label, code, headcount, level,
// students per class and second code; the cells typed over in place, a
// formation made on the creation row, the selected ones deleted, sorted by
// a column. Its selection is what the services display shows.

#include <QWidget>

#include <cstdint>
#include <vector>

#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TXeSkinListe;
class TXeSkinPanelTitre;
struct TLigneMEF;

// What the list window shares with the lists of formations: the selection,
// the resource behind a row and the counts, answered from the rows.
class TCustomFicheListeMEF : public TCustomFicheListe {
  Q_OBJECT

 public:
  using TCustomFicheListe::TCustomFicheListe;
  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override;
};

class TFicheListeMEF : public TCustomFicheListeMEF {
  Q_OBJECT

 public:
  explicit TFicheListeMEF(QWidget* parent = nullptr);
  ~TFicheListeMEF() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeMEF; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelFenetreMEF;
  TXeSkinPanelTitre* PanelTitreMEF;
  QWidget* PanelListeMEF;
  TXeSkinListe* ListeMEF;

  // The selection published: the kind's selection and extraction, the
  // formations the services display shows, the creation row's values; the
  // displays refreshed.
  void TraiterSelection();
  // The rows keyed again for the sort column, the selection kept.
  void Trier();
  void TrierSelonColonne(std::uint8_t colonne) override;

 private:
  void PanelFenetreMEFPreResize();
};

namespace FicListeMEF {

// The window shown (null when none).
TFicheListeMEF* FenetreCourante();
// The deletion of the formations selected in list kind 8, with its
// questions; whether the user confirmed.
bool SupprimerSelection();
// A level chosen in the program's selection pop-up among the levels in their
// label order (and "-" for none); false when none was chosen (the point is
// no longer used: the pop-up places itself).
bool ChoisirNiveau(QWidget* parent, const QPoint& ou, std::uint32_t& niveau);
// The values the creation row starts from.
TLigneMEF& LigneCreationMEF();

void Initialiser();
void Finaliser();

}  // namespace FicListeMEF
}  // namespace zem

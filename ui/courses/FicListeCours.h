#pragma once
// The course list: the list window of list kind 7, shown in the displays of
// the courses tab. Its rows are the extracted teaching courses of the
// displayed period in the order of the course list's two sort columns (the
// child courses under their fathers when they are shown); its columns come
// from the column table of the work group, each cell drawn by the course
// list's cell rules (grey, italic and indented children, state colours,
// pictures and the period strip). Selecting rows selects the courses (the
// grids and commands follow); the Delete key deletes the selected courses;
// a click on the state cell opens the course's state choice.
//
// A hint shows a cell's whole text, the drag ghost of a failed course says
// why it cannot be placed, and the counters under the list give the
// selected and extracted courses with their durations.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "ui/controls/vclliste.h"
#include "ui/lists/WinCustomFicheListe.h"

namespace zem {

class TCanevas;
class TXeSkinListe;
class TXeSkinPanelTitre;

// What every course list window shares: its rows and selection by course
// number, its element, its counts.
class TCustomFicheListeCours : public TCustomFicheListe {
  Q_OBJECT

 public:
  using TCustomFicheListe::TCustomFicheListe;
  void RecupereSelection(TListeNumeros& liste) override;
  void AppliquerSelection(const TListeNumeros& liste) override;
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override;
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override;
  // The courses of its rows, in their order.
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override;

  // The course of a data row (1-based; 0 when none) and the row of a course.
  std::uint32_t CoursDeLaLigne(int rang) const;
  int LigneDuCours(std::uint32_t cours) const;
  // The rows made again from the course table (the sort columns' order).
  void ActualiserLignes();

 protected:
  std::vector<std::uint32_t> lignes_;
};

class TFicheListeCours : public TCustomFicheListeCours {
  Q_OBJECT

 public:
  explicit TFicheListeCours(QWidget* parent = nullptr);
  ~TFicheListeCours() override;

  void Afficher(QWidget* parent, std::uint16_t options) override;
  TXeSkinListe* RecupereListe() override { return ListeCours; }
  void DefinirColonnes() override;
  void RestaurerColonnes() override;
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override;
  void Actualiser(std::uint8_t mode) override;
  void Masquer() override;

  QWidget* PanelFenetreCours;
  TXeSkinPanelTitre* PanelTitreCours;
  QWidget* PanelListeCours;
  TXeSkinListe* ListeCours;

  // The rows selected in the list become the course selection (under a
  // wait window beyond 50 rows), and the course sheet shows them.
  void TraiterSelectionCours();
  void ActualiserSelectionCours();
  // The counters under the list: the selection, the extraction.
  void AfficherEnteteListeCours();
  // Why a course is kept out of the export to the marks product, shown at
  // the mouse while the button is held on its export status.
  void AfficherDetailExport(std::uint16_t anomalies);
  // The courses the export makes of a course, in a dialog beside the list
  // while the button is held on its export status (when its status shows
  // the detail).
  void AfficherDetailCoursExport(std::uint32_t cours);
  void FermerDetailExport();
  QWidget* DetailExport() const { return popupExport_; }
  // The child courses shown under their fathers, or hidden.
  void ListeCoursBoutonDeploiementClick();
  void MettreAJourBoutonCoursFils();

 private:
  void Disposer();
  QPointer<QWidget> popupExport_;
};

namespace WinAffCoursCellules {
enum class TImage : std::uint8_t;
struct TContexte;
struct TCase;
}

namespace FicListeCours {

// A picture of the course list's cells drawn on a transparent square of
// that size.
QPixmap Image(WinAffCoursCellules::TImage image, int taille);
// The period strip of a course in a rectangle: with the displayed weeks,
// the boxes they meet raised; the closed periods hatched.
void DessinerPeriodesCours(TCanevas& c, std::uint32_t cours, const QRect& r, bool avecAffichage);
// The boxes of a period strip (WinAffCoursCellules::CasesPeriodes) drawn
// on a white rectangle.
void DessinerCasesPeriodes(TCanevas& c, const QRect& r, const std::vector<WinAffCoursCellules::TCase>& cases);
// A course's cell of a course column (its catalogue name), drawn by the
// course list's rules in that situation; the title of a course column (its
// first title row only): bold, its long title when it fits, else its short
// one. Other lists that show course columns draw them so.
void DessinerCelluleCours(TZemCustomList& l, const char* colonne, std::uint32_t cours, TListZemDrawState etat,
                          const QRect& r, const WinAffCoursCellules::TContexte& contexte);
void DessinerTitreCours(TZemCustomList& l, const char* nom, int ligne, const QRect& r);

void Initialiser();
void Finaliser();

}  // namespace FicListeCours
}  // namespace zem

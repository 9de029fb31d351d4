#pragma once
// The meetings grid display: the meetings of one person of the current
// session hour by hour (a column per clock hour, a row per minute), the
// person's unavailable minutes and the session's closed ones as cell
// colours, and the meetings as blocks. The person is the teacher selected
// in the teachers list, or the parents of the student selected in the
// students list (through the guardian tabs).

#include <cstdint>
#include <vector>

#include "app/FicAffichageZEM.h"

class QLabel;

namespace zem {

class TCustomGrille;
class TGrilleRencontre;
class TXeSkinPanelTitre;

class TFicheGrilleRencontre : public TFormAffichageZEM {
  Q_OBJECT

 public:
  TFicheGrilleRencontre();
  ~TFicheGrilleRencontre() override;
  const char* ClasseFiche() const override { return "TFicheGrilleRencontre"; }

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  bool AvecBarrePeriodes() override { return false; }

  QWidget* PanelGrilleRencontre;
  QLabel* LabelMessage;
  TXeSkinPanelTitre* PanelTitreDesiderata;
  TGrilleRencontre* Grille() const { return grille_; }
  // 2 teachers, 3 parents.
  std::uint8_t GenreAffiche() const { return genre_; }
  // The title's configuration button.
  void BtnLegendeClick();
  std::string TexteSansSelection() const;
  // The meeting sheet filled from the selection, beside the picked block.
  void MontrerFiche();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // The panel is laid out again when its host (the guardian tabs) sizes it.
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void CreerGrille(std::uint32_t session);
  void DessinerCelluleGrille(TCustomGrille& g, int x, int y, const QRect& r);
  void TitreGrille();
  void Disposer();
  // The selection drops the meetings the grid no longer shows (its
  // person's r1 and r2), the sheet following it.
  void NettoyerSelection(std::uint8_t liste, std::uint32_t r1, std::uint32_t r2);

  TGrilleRencontre* grille_ = nullptr;
  std::uint8_t genre_ = 2;
  std::uint32_t session_ = 0;
  std::int32_t debut_ = -1, duree_ = -1;
  std::vector<std::uint32_t> masque_;
};

namespace FicAffGrilleRencontre {

// The side of the meetings grids: 2 teachers, 3 parents.
inline std::uint8_t GenreGrilleRencontre = 2;
TFicheGrilleRencontre* Instance();
// The meetings of a person shown on the grid: the element becomes the only
// one selected in its list (teachers for side 2, students for side 3); the
// main window goes to the grid of that side when the side changes.
void AfficherAffichageRencontre(std::uint8_t cote, std::uint32_t element);
// An item of the meeting sheet (its kind in the summary): a teacher's
// grid, a student's parents', a parent's through the first of his
// children in the summary; nothing for subjects and rooms.
void AfficherRencontresDeLElement(std::uint8_t genre, std::uint32_t element);

void Initialiser();
void Finaliser();

}  // namespace FicAffGrilleRencontre
}  // namespace zem

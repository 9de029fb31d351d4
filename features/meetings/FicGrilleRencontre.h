#pragma once
// The meetings grid on screen: the columns of its logic (TJourneesRencontre)
// drawn on the skinned grid, and one shape per block on its cell panel.
// A click on a block selects its meeting; a second click picks it (the
// current block, a green frame, and the best place's frame appear); the
// current block is dragged, its top or bottom edge stretched, and a double
// click places it where it stands. Every move or new length goes through
// the meeting calculator, which tells the grid (its placement observer)
// what to draw again.

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "features/meetings/WinGrilleRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinRencontre.h"
#include "ui/skin/XeCustomGrille.h"

namespace zem {

class TGrilleRencontre;

// The shape of a block on the grid's cell panel.
class TBlocShapeRencontre : public QWidget {
  Q_OBJECT

 public:
  TBlocShapeRencontre(TBlocRencontre& bloc, TGrilleRencontre& grille);
  TBlocRencontre& Bloc() const { return bloc_; }
  // A drag is under way: the frame's top minute, its length.
  bool EnDeplacement() const { return glissement_ != 0; }
  std::int32_t PlaceCible() const { return placeCible_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int Epaisseur() const;
  // 0 the body, 2 the top edge, 3 the bottom edge, under the point.
  int BordSous(int y) const;
  void MontrerCadre();
  // The pointer over the block: 0 the default, 3 an edge that may go down,
  // 4 up, 5 both ways (the program's cursors of those numbers).
  void DefinirCurseur(int curseur);

  TBlocRencontre& bloc_;
  TGrilleRencontre& grille_;
  int glissement_ = 0;  // 1 a move, 2 a change of length
  int bord_ = 0;
  std::int32_t decalage_ = 0;     // rows between the block's top and the grab
  std::int32_t placeCible_ = 0;   // grid minute of the frame's top
  std::int32_t dureeCible_ = 0;
  int colonneCible_ = 0;
  std::int32_t limiteHaute_ = 0, limiteBasse_ = 0;  // minutes an edge may reach
  int curseur_ = 0;
};


class TGrilleRencontre : public TXeCustomGrille, public IGrilleJourneesRencontre,
                         public IObservateurPlacementRencontre {
  Q_OBJECT

 public:
  explicit TGrilleRencontre(QWidget* parent = nullptr);
  ~TGrilleRencontre() override;

  // The columns over the session: one per clock hour (60 rows) or, in the
  // planning, as many as asked over the session's minutes.
  void CreerJournees(int colonnes, std::uint32_t session, bool planning);
  TJourneesRencontre& Journees() { return journees_; }
  void DefinirGenre(std::uint8_t genre);
  void DefinirRessource(std::uint32_t r);
  void DefinirRessource2(std::uint32_t r);
  void ActualiserJournees();
  int NombreJournees() const { return journees_.NombreJournees(); }
  std::uint8_t Genre() const { return journees_.Genre(); }
  std::uint32_t Ressource() const { return journees_.Ressource(); }
  std::uint32_t Ressource2() const { return journees_.Ressource2(); }
  std::uint32_t Session() const { return session_; }
  bool Planning() const { return planning_; }

  TResumeSelectionRencontres* Selection = nullptr;
  // After the selection changed or a meeting moved (the display refreshes
  // its sheet and lists there).
  std::function<void()> SurSelection;
  std::function<void()> SurPlacement;
  // After the grid scrolled or was laid out again (titles kept beside it
  // follow).
  std::function<void()> SurDefilement;

  // The current block (the picked meeting), null when none is shown.
  TBlocRencontre* BlocCourant();
  // Where the current block stands, or where its frame stands while it is
  // dragged (a grid minute).
  std::int32_t PlaceDuBlocCourant() const;
  const TBlocRencontre& MeilleurePlace() const { return meilleure_; }
  std::uint32_t RencontreCourante() const {
    return courant_.Rencontres.empty() ? 0 : courant_.Rencontres.front();
  }
  // The shapes of the ordinary blocks, in column order.
  std::vector<TBlocShapeRencontre*> Formes() const;
  TBlocShapeRencontre* FormeCourante() const { return formeCourante_; }
  TBlocShapeRencontre* FormeDe(std::uint32_t rencontre) const;

  // A click on a block (Part of the selection: Ctrl toggles, a second click
  // picks).
  void SelectionnerRencontre(TBlocRencontre& bloc, std::uint32_t rencontre,
                             Qt::KeyboardModifiers shift);
  void CacherBlocCourant();
  // A meeting chosen outside the grid (the list of unplaced meetings)
  // becomes the selection, alone, and the current block: at its place, or
  // at its best place when it has none (the first column's first minute
  // without one), to be dragged and placed by a double click. False when
  // it cannot be picked or no column of the grid shows it.
  bool PrendreRencontre(std::uint32_t rencontre);
  // The current block placed where it stands (a double click).
  void PlacerBlocCourant();
  // The current block's meeting takes a new length, at the place given.
  void ModifierDureeBlocCourant(std::int32_t place, std::int32_t duree);
  // Scrolls so that the block shows.
  void RendreRencontreVisible(const TBlocRencontre& bloc);
  // Lays every shape out again.
  void PositionnerFormes();
  // The pixel rectangle of rows of a column on the cell panel.
  QRect RectBloc(int colonne, std::int32_t premiere, std::int32_t nombre) const;

  void InvaliderLignes(int colonne, std::int32_t premiere, std::int32_t derniere) override;
  void AvantPlacement(std::uint32_t rencontre, int drapeaux) override;
  void ApresPlacement(std::uint32_t rencontre, int drapeaux) override;

 protected:
  void PostResize() override;
  void TopLeftChanged() override;

 private:
  friend class TBlocShapeRencontre;
  void Synchroniser();
  void ApresChangement(std::uint32_t rencontre);
  // The length changed under the wait window (its former record kept to
  // be given back when the new length is refused).
  void ChangerDuree(std::uint32_t r, const TRencontre& avant, std::int32_t place,
                    std::int32_t duree);
  void PositionnerForme(TBlocShapeRencontre& forme);
  bool PositionnerMeilleurePlace();
  bool PositionnerBlocCourant(int colonne);
  int ColonneDe(const TBlocRencontre& bloc) const;

  TJourneesRencontre journees_{this};
  std::vector<QPointer<TBlocShapeRencontre>> formes_;
  TBlocRencontre courant_{GenreBlocRencontre::BlocCourant, nullptr};
  TBlocRencontre meilleure_{GenreBlocRencontre::BlocMeilleurePlace, nullptr};
  QPointer<TBlocShapeRencontre> formeCourante_, formeMeilleure_;
  std::uint32_t session_ = 0;
  bool planning_ = false;
  bool enPlacement_ = false;
};

namespace FicGrilleRencontre {

// The program's cursors 3, 4 and 5: an arrow with a handle whose heads
// point down, up, or both ways.
QCursor CurseurPoignee(int curseur);

// The colours of the cells of a picked meeting: cream where the calculator
// says it cannot start, light aqua where it can.
inline constexpr std::uint32_t CouleurRaison = 0xF0FBFF, CouleurLibre = 0xFFFF80;
// A minute of a person's unavailability mask (bit 0x20000000 the person
// unavailable, 0x40000000 the session closed) painted in its cell: both
// hatched over `fondHachures`, else the unavailable or closed colour, else
// grey.
inline constexpr std::uint32_t CouleurIndisponible = 0x2E31A7, CouleurFermee = 0x996633;
void PeindreDisponibilite(TCanevas& c, const QRect& r, std::uint32_t masque,
                          std::uint32_t fondHachures);

void Initialiser();

}  // namespace FicGrilleRencontre
}  // namespace zem

#pragma once
// The zoom-grid display: the week timetable of the main window's current
// resource and of up to three other resources side by side, each in a
// labelled grid (a title naming its resource over a zoom grid), the zoom
// choice below them. The first grid follows the current resource; the
// others keep what they were given; all four come back as they were when
// the display is shown again (for the same base).
//
// A refresh asked while the mouse is handled on a block of one of the grids
// waits for the event loop, so that no block is freed under its own
// handler.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/FicAffichageZEM.h"
#include "framework/Ensemble.h"
#include "ui/grids/AffichageGrilleZoom.h"

class QComboBox;
class QLabel;
class QPainter;
class QPoint;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zem {

class TGrilleZoom;
class TXeChoixPeriodes;
struct TSelectionCours;

// A zoom grid framed by what a timetable needs around it: a title naming
// its resource ("Grille vide" without one), in the selection colour while
// it is the current grid, with a course toggle for class and part grids and,
// for a failed course, the choice between the timetable and the diagnostic;
// under the grid a footer per worked day painted by the owner (the
// pedagogical weights of a class's day); under the footers, while the
// display lets each grid have its own weeks, the grid's period chooser. A
// click on the title asks to make it current.
class TGrilleZoomAvecLabel : public QWidget {
  Q_OBJECT

 public:
  TGrilleZoomAvecLabel(QWidget* parent, int numero);
  ~TGrilleZoomAvecLabel() override;

  const int Numero;
  TGrilleZoom* Grille() const { return grille_; }
  bool Selectionnee() const { return selectionnee_; }
  void DefinirSelection(bool valeur);
  // The display kind of the grid, then the resource it shows (0: none).
  void DefinirGenre(std::uint8_t genre);
  void ChangerObjet(std::uint32_t ressource);
  std::string Titre() const;
  std::function<void(TGrilleZoomAvecLabel& Sender)> OnClick;

  // The course toggle of the title (null while the grid has no class or
  // part to toggle), a click on it.
  QToolButton* BasculeCours() const { return bascule_; }
  void BasculerCours();
  // The two choices shown for a failed course (timetable, diagnostic).
  QRadioButton* BoutonEmploiDuTemps() const { return boutons_[0]; }
  QRadioButton* BoutonDiagnostic() const { return boutons_[1]; }
  void AfficherModeEchec(bool valeur);
  // The footer strip (shown for class and part grids while the establishment
  // limits the pedagogical weights) and its footers, one per day column.
  QWidget* PanelPieds() const { return panelPieds_; }
  QWidget* PiedDeColonne(int colonne) const;
  std::function<void(TGrilleZoomAvecLabel& Sender, int colonne, const QRect& r, QPainter& p)>
      SurAfficherPiedDeColonne;
  void ActualiserPied();
  void RedessinerLibelles();
  // The grid's own period chooser; a period picked there also becomes the
  // program's current period while the grid follows it.
  TXeChoixPeriodes* ChoixPeriodes() const { return choix_; }
  bool SuitPeriodeCourante = false;
  // Whether the display lets each grid choose its weeks (the chooser shown).
  std::function<bool()> ChoixDomaineDansGrille;
  void ActualiserPeriodes();
  // Toggle, chooser and rows brought up to date.
  void Actualiser();
  void Disposer();

  static constexpr int HauteurTitre = 22;
  static constexpr int HauteurPieds = 20;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DisposerPieds();
  void ActualiserTitre();
  void ActualiserBascule();
  void ChoisirPeriode(int rang, TypeDomaineHebdomadaire& semaines);
  TGrilleZoom* grille_;
  QLabel* titre_;
  QToolButton* bascule_ = nullptr;
  std::array<QRadioButton*, 2> boutons_{};
  QWidget* panelPieds_;
  std::array<QWidget*, 7> pieds_{};
  TXeChoixPeriodes* choix_;
  bool selectionnee_ = false;
};

class TXebsSkinButton;

class TFicheAffGrilleZoom : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheAffGrilleZoom(QWidget* parent = nullptr);
  ~TFicheAffGrilleZoom() override;

  const char* ClasseFiche() const override { return "TFicheAffGrilleZoom"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  QWidget* PanelGrilleZoom;
  QComboBox* ChoixZoom;
  // Each grid with its own weeks (its period chooser shown), or every grid
  // on the program's period; the button that switches it, shown with two
  // grids or more.
  QPushButton* BtnChoisirDomaineDansZEM;
  // The courses not placed of the first grid's resource, shown for the
  // course list with one grid.
  TXebsSkinButton* BtnCoursNonPlaces;
  void MettreAJourBoutonCoursNonPlaces();
  void BtnCoursNonPlacesClick();
  // The optimisation of the first grid's teacher or class alone, shown with
  // one grid; enabled when that resource has two placed courses or more.
  TXebsSkinButton* BtnOptimiser;
  void MettreAJourBoutonOptimiser();
  void BtnOptimiserClick();
  // The courses in the way of the current block marked in every grid, or
  // their marks taken off: enabled while a grid shows its current block
  // outside the swap mode; acts on the first such grid.
  TXebsSkinButton* BtnCoursGenants;
  void MettreAJourBoutonCoursGenants();
  void BtnCoursGenantsClick();
  bool ChoixDomaineDansGrille() const { return choixDomaine_; }
  void SetChoixDomaineDansGrille(bool valeur);
  // The four grids while the display is shown (null otherwise).
  std::array<TGrilleZoomAvecLabel*, AffichageGrilleZoom::NombreGrilles> Grilles{};
  // The grid the user works in (1 to 4).
  int GrilleCourante = 1;
  // The course selection the grids work on (not owned; null: the program's).
  TSelectionCours* Selection = nullptr;

  // Lays the grids out for the zoom choice in the panel.
  void Disposer();
  // A labelled grid clicked: it becomes the current grid.
  void SelectionnerGrilleCourante(TGrilleZoomAvecLabel& grille);
  // The zoom choice changed (refused for three or four grids on a screen
  // 800 pixels wide); the screen's width is given to tell.
  void ChoixZoomChange(int indice, int largeurEcran);
  // A refresh asked for is waiting for the event loop.
  bool ActualisationDifferee() const { return differee_; }

  // The shown grid under a point of the screen (1 to 4); 0 when none is, or
  // the display is not on screen.
  int GrilleSousLePoint(const QPoint& global) const;
  // A resource row of the course sheet (genre 0 teacher to 4 room; number 0:
  // nothing to show) released at a point of the screen: the shown grid
  // there becomes the current grid and shows the resource; false when no
  // shown grid is there, and nothing changes.
  bool DeposerRessourceSurGrille(const QPoint& global, std::uint8_t genre, std::uint32_t numero);
  // The current grid shows the resource. The part a part grid already shows
  // gives its class. In the first grid the resource becomes the main
  // window's current resource: its list chooses it (the tab of its kind
  // shown when the list is of another kind), the other grids keep what they
  // showed and, when the list could not keep it, the course selection is
  // selected again. The course sheet is hidden meanwhile and shown again as
  // it was; the current grid's ghost and current blocks are put back on the
  // one selected course where they stood.
  void AfficherRessourceDansGrilleCourante(std::uint8_t genre, std::uint32_t numero);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // The grids shown again as they are, with their buttons; beside a resource
  // list or the course list, the first grid focused and the course sheet,
  // when hidden, shown again on the selection.
  void ReafficherGrilles();
  void AppliquerDomaines();
  void MettreAJourBoutonDomaine();
  void PeindrePied(TGrilleZoomAvecLabel& grille, int colonne, const QRect& r, QPainter& p);
  // The grids' current blocks told to the button when shown or hidden.
  void SuivreBlocsCourants();
  // The first shown grid whose current block is shown outside the swap mode.
  TGrilleZoom* GrilleDesCoursGenants() const;
  bool differee_ = false;
  bool choixDomaine_ = false;
};

namespace FicAffGrilleZoom {
// The form of the display, registered for the timetable displays of the
// work group of the data.
inline TFicheAffGrilleZoom* FicheAffGrilleZoom = nullptr;
void Initialiser();
// The resource (genre 0 teacher to 4 room) becomes the main window's current
// resource, chosen in its list; the current display is refreshed, or, when
// the list shown is a resource list and the choice changed the kind of
// resource it lists, the timetable tab of that kind is shown.
void ChoisirRessourceCourante(std::uint8_t genre, std::uint32_t numero);
}  // namespace FicAffGrilleZoom

}  // namespace zem

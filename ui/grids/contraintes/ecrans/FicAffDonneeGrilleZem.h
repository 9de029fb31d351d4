#pragma once
// The constraint grid of the main window: the week of the resources selected
// in the current list on one grid (one column per day, one row per place of
// the day, each cell halved into its A weeks on the left and its B weeks on
// the right), their courses over their unavailabilities, optional
// unavailabilities and wishes. The user paints those with one of three
// brushes, one rectangle of cells per stroke, in the A weeks, the B weeks or
// every week; each stroke is written into the availability table at the
// release and the grid filled again from it.
//
// Groups and parts of classes are shown but never written, nor rooms that
// take their availabilities from a room group; with nothing editable
// selected, or while the base is open in consultation mode, the grid takes
// no stroke at all.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "model/courses/Occupation.h"
#include "framework/controles/ListeGeometrie.h"
#include "ui/grids/contraintes/WinTraceDispo.h"

class QLabel;
class QRect;

namespace zem {

struct TSelectionCours;
class TCanevas;
class TCustomGrille;
class TXeCustomGrille;
class TXeFlatBoutonImage;
class TXeSkinPanelTitre;
class TXeSkinRadioButton;
class TPanelMaximumHoraire;
class TPanelPlagesLibresGaranties;

class TFormAffGrilleZem : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFormAffGrilleZem(QWidget* parent = nullptr);
  ~TFormAffGrilleZem() override;

  const char* ClasseFiche() const override { return "TFormAffGrilleZem"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;

  QWidget* PanelGrilleZem;
  QLabel* PanelMessageGrilleZem;
  QWidget* PanelGrille;
  TXeSkinPanelTitre* TitreGrilleZem;
  TXeCustomGrille* GrilleZemRessource;
  QWidget* PanelDisposEtPeriode;
  TXeFlatBoutonImage *BtnIndisponibilites, *BtnOptionnelles, *BtnVoeux;
  QLabel *LabelDisponibilites, *LabelOptionnelles, *LabelVoeux;
  QWidget* PanelPeriode;
  TXeSkinRadioButton *BoutonSAB, *BoutonSA, *BoutonSB;
  // Under the grid, for teachers and classes: their maximum hours, and for
  // teachers their guaranteed free periods.
  QWidget* PanelContraintes;
  TPanelMaximumHoraire* PanelMaximumHoraire;
  TPanelPlagesLibresGaranties* PanelPlagesLibresGaranties;

  // The brush of a kind (0 wish, 1 optional, 2 unavailability) chosen, its
  // button pressed.
  void ChoisirPinceau(std::uint8_t genre);
  // The weeks the strokes edit (a period button released).
  void ChoisirPeriode(std::uint8_t periode);
  // What the grid's mouse does, on a cell.
  void SourisBas(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, TListCoord cellule);
  void SourisDeplacee(TListCoord cellule);
  void SourisHaut();

  // The grid takes strokes (its mouse handlers are attached).
  bool EditionAutorisee() const { return edition_; }
  bool EnCoursDeTrace() const { return trace_.EnCours(); }
  const TOccupation& OccupationAffichee() const { return occupation_; }
  // The courses of the course list are shown (their own availabilities).
  bool ModeCours() const { return modeCours_; }
  // A single failed course of the course list, tried at the place under the
  // pointer while it is over the cells: the place, the weeks (both when the
  // course takes both, else the half under the pointer), one place long.
  struct TApercu {
    bool Actif = false;
    std::uint32_t Cours = 0;
    std::int64_t Place = 0;
    std::uint8_t Semaine = 0;
    friend bool operator==(const TApercu&, const TApercu&) = default;
  };
  const TApercu& Apercu() const { return apercu_; }
  // The pointer over the cells, moving, and gone.
  void EntrerGrille(QPoint point);
  void DeplacerApercu(QPoint point);
  void QuitterGrille();
  const std::vector<WinTraceDispo::TRessourceChoisie>& Ressources() const { return ressources_; }
  // A cell of the grid (column the day, row the place of the day) painted on
  // a canvas, for cells of that size.
  void PeindreCellule(TCanevas& c, int largeurColonne, int hauteurLigne, int jour, int place,
                      const QRect& rect);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void Disposer();
  void AutoriserModification(bool autorisee);
  void AppliquerPinceau();
  void DessinerCellule(TCustomGrille& grille, int jour, int place, const QRect& rect);
  void EnregistrerDisposRessources();
  void RemplirContraintes();
  std::uint8_t GenreListe() const;

  // The cells the strokes paint: the resources' occupation, or the course
  // selection's marks.
  TOccupation& OccupationTrace();
  void PeindreCelluleCours(TCanevas& c, int largeurColonne, int hauteurLigne, int jour, int place,
                           const QRect& rect);

  TOccupation occupation_;
  bool comptage_ = false;
  bool modeCours_ = false;
  TSelectionCours* selectionCours_ = nullptr;
  bool eventFilter(QObject* objet, QEvent* e) override;
  bool PlacerApercu(QPoint point);
  TApercu apercu_;
  // What the last course stroke did: the courses fully and partly written.
  int coursReussis_ = 0, coursPartiels_ = 0;
  bool edition_ = false;
  std::vector<WinTraceDispo::TRessourceChoisie> ressources_;
  WinTraceDispo::TTraceDispo trace_;
};

namespace FicAffDonneeGrilleZem {

// What the display asks of the course sheet: the preview of the course
// under the pointer shown and evaluated there, or taken away.
struct TServices {
  std::function<void(const TFormAffGrilleZem::TApercu& apercu)> MontrerApercuCours;
};
inline TServices Services;

// The display's form, and whether it is shown (from its entry to its exit).
inline TFormAffGrilleZem* FicheAffGrilleZem = nullptr;
inline bool GrilleContraintesAffichee = false;
// The weeks the strokes edit (WinTraceDispo's periods), kept across entries.
inline std::uint8_t PeriodeGrille = WinTraceDispo::PeriodeAB;

// A cell (or a half) of a painted availability grid: filled and hatched from
// its flags, the hatching running on from its neighbours (column index along
// the halves, row).
void PeindreDrapeaux(TCanevas& canevas, const QRect& rect, std::uint32_t drapeaux, int colonne,
                     int ligne, int phaseColonne, int phaseLigne);
void PeindreCouleurs(TCanevas& canevas, const QRect& rect,
                     const WinTraceDispo::TCouleursDispo& couleurs, int colonne, int ligne,
                     int phaseColonne, int phaseLigne);
// The brush button's state and the grid's cursor for the shared brush, or the
// cursor of a grid that takes no stroke.
void AppliquerCurseur(TCustomGrille& grille, bool edition);
// The point size of the counts written in the cells, small enough for rows
// of a short place (0: the canvas's own font).
int TaillePoliceComptage(int placesParHeure);

void Initialiser();
void Finaliser();

}  // namespace FicAffDonneeGrilleZem
}  // namespace zem

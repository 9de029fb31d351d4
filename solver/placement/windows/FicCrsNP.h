#pragma once
// The window of the courses not placed of one resource: the courses of the
// resource (and of the resources it shares its courses with: a class's
// parts and groups, a room's room groups) that are in failure or not placed
// in the displayed period, why the last calculation left each in failure
// (the bubble over its column "4"), and the automatic placement of exactly
// those courses, which can be stopped. It is shown for a resource as a
// dialog, or set into a tab sheet of a resource list, which makes it follow
// its current resource.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/base/HoteProgramme.h"
#include "solver/placement/HoteMoteur.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QRect;
class QSize;

namespace zem {

struct TModelePlacement;
class TXeSkinListe;
class TXebsSkinButton;
class TXebsSkinGauge;

class TFicheCrsNonPlaces : public TXeSkinFormArrondie, public THoteProgramme {
  Q_OBJECT

 public:
  explicit TFicheCrsNonPlaces(QWidget* owner = nullptr);
  ~TFicheCrsNonPlaces() override;

  QWidget* PanelPere;
  QWidget* PanelTitreMultiSelection;
  QLabel* PanelTitre;
  TXeSkinListe* ListeCrsNP;
  TXebsSkinGauge* JaugeCalcul;
  TXebsSkinButton* BtnFermer;
  TXebsSkinButton* BtnArreter;
  TXebsSkinButton* BtnCalculer;
  TXebsSkinButton* BtnManuel;

  bool ModeModal = false;
  // The resource listed: its genre (TGenreRessource) and record number.
  std::uint8_t GenreRessource = 0x7F;
  std::uint32_t Ressource = 0;
  // The courses shown, in record order (row i shows the i-th).
  std::vector<std::uint32_t> CoursListes;
  // The courses that were extracted before a run.
  std::vector<std::uint32_t> CoursExtraitsAvant;
  // The course chosen for a manual placement in a dialog, brought up once
  // the dialog has closed (0: none).
  std::uint32_t CoursAPlacer = 0;
  // Told the number of courses listed each time the list is filled again:
  // the tab the window is docked in counts them in its caption.
  std::function<void(std::int32_t nombre)> SurNombreCours;

  void AfficherTitreMultiSelection(bool afficher);
  // The resource listed, and the list filled for it.
  void Definir(std::uint8_t genre, std::uint32_t numero);
  void Remplir();

  // The handlers.
  void BtnCalculerClick();
  void BtnArreterClick();
  void BtnManuelClick();
  // The bubble over a cell: the reason of a failure over column "4".
  std::string InfoFantome(int colonne, int ligne) const;

  // The courses of a resource that are in failure or not placed: not
  // children, in the displayed period (extracted or not as the caller
  // gives, by record number), one of their links or their children's on a
  // resource that shares its courses with it.
  static std::vector<std::uint32_t> CoursNonPlaces(const TModelePlacement& modele,
                                                   const std::vector<std::uint8_t>& dansPeriode,
                                                   std::uint8_t genre, std::uint32_t numero);

  // Docked, the window fills the tab sheet it is in: the list takes its
  // width, its resource columns sharing what the others leave, the gauge
  // and the run's buttons at the bottom, against the right edge.
  void DisposerDansFeuille(QSize taille);

  // The engine's host while the courses are placed.
  bool InterruptionDemandee() override;
  int Confirmer(const char* cle) override;
  void AfficherProgression(const TProgressionCalcul& progression) override;

 private:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void ActiverBoutons();
  void AjusterHauteur();
  // The texts of the rows, column by column.
  std::vector<std::vector<std::string>> textes_;
  bool arret_ = false;
  bool enCalcul_ = false;
};

namespace FicCrsNP {

// What the window asks of the course list, which installs it when it
// starts. Absent (a program without the course list), the window writes
// the course's duration, week choice, a failure mark and the names of its
// resources itself, under its own titles.
struct TServices {
  // A course's cell of a course column (its catalogue name), drawn by the
  // course list's rules for the list of the courses not placed (the number
  // of places the course can take, or the mark of its failure's reason).
  std::function<void(TZemCustomList& l, const char* colonne, std::uint32_t cours,
                     TListZemDrawState etat, const QRect& r)>
      DessinerCelluleCours;
  // The title of a course column, as the course list draws it.
  std::function<void(TZemCustomList& l, const char* colonne, int ligne, const QRect& r)>
      DessinerTitreCours;
};
inline TServices Services;

// The text of a course's failure reason (empty for a reason it does not
// know).
std::string TexteRaisonEchec(std::uint8_t raison);

// The window for a resource, shown as a dialog and freed once closed.
void AfficherModal(std::uint8_t genre, std::uint32_t numero);
// "Placement manuel": the course made the program's only selected one, the
// resource the program's current one, and the timetable grids brought up
// with the course under placement in the grid the user works in.
void PlacerALaMain(std::uint8_t genre, std::uint32_t numero, std::uint32_t cours);
// The window set into a tab sheet, and taken back from it.
TFicheCrsNonPlaces* Incorporer(QWidget* feuille);
void Retirer();
// The window there is, or null.
TFicheCrsNonPlaces* Fiche();

void Initialiser();
void Finaliser();

}  // namespace FicCrsNP
}  // namespace zem

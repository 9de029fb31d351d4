#pragma once
// The unavailability grid of a coherence failure: the week of the resources
// the failure involves (one column per day, one row per place of the day,
// each cell halved into its A weeks on the left and its B weeks on the
// right), on which the user paints or erases hard and optional
// unavailabilities with the mouse. Each stroke is written into the
// availability table at the release, through its own routines, so that the
// wizard's next check sees it and a journal undoes it.
//
// The form is never shown as a window: the variables window lends its group
// box to the wizard. A chooser above the grid picks what it shows: the
// failing course, one resource, or every resource together (the combined
// view, read only).

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"
#include "model/courses/Occupation.h"
#include "framework/controles/ListeGeometrie.h"
#include "ui/grids/contraintes/WinTraceDispo.h"

class QLabel;

namespace zem {

class TCustomGrille;
class TXeCustomCBRB;
class TXeCustomGrille;
class TXeFlatBoutonImage;
class TXeSkinCheckBox;
class TXeSkinGroupBox;
class TXeSkinRadioButton;
class TXebsSkinComboBox;

// The brush and the weeks edited, kept by the owner of the grid so that they
// outlast one failure. Brush: 2 hard unavailability, 1 optional one.
// Fortnight: 0 the A weeks, 1 the B weeks, 2 every week.
class IOptionsEditionIndisponibilites {
 public:
  virtual ~IOptionsEditionIndisponibilites() = default;
  virtual std::uint8_t GenreIndisponibilite() const = 0;
  virtual void SetGenreIndisponibilite(std::uint8_t genre) = 0;
  virtual std::uint8_t Quinzaine() const = 0;
  virtual void SetQuinzaine(std::uint8_t quinzaine) = 0;
};

class TFormIndisponibilites : public QWidget {
  Q_OBJECT

 public:
  // For an element of genre G (0 teacher, 1 course, 2 class, 4 room) and the
  // list of its associated resources of genre GL (1: none), over the weeks W.
  // A course brings its teachers, classes (a part counting as its class) and
  // rooms.
  TFormIndisponibilites(std::uint8_t genre, IOptionsEditionIndisponibilites& options,
                        const TypeDomaineHebdomadaire& semaines,
                        const std::vector<std::uint32_t>& liste, std::uint8_t genreListe,
                        std::uint32_t element);
  // For an element and one second resource.
  TFormIndisponibilites(std::uint8_t genre, IOptionsEditionIndisponibilites& options,
                        const TypeDomaineHebdomadaire& semaines, std::uint32_t second,
                        std::uint8_t genreSecond, std::uint32_t element);
  ~TFormIndisponibilites() override;

  TXeSkinGroupBox* SkinGroupBoxIndispos;
  QWidget* PanelOptionEdition;
  TXeFlatBoutonImage* BtnIndisponibilites;
  QLabel* LabelIndispoDure;
  TXeFlatBoutonImage* BtnOptionnelles;
  QLabel* LabelIndispoSouple;
  TXeSkinRadioButton *SkinRadioButtonH, *SkinRadioButtonQ1, *SkinRadioButtonQ2;
  QWidget* PanelRessources;
  TXeCustomGrille* GrilleRessource;
  // The chooser: two check boxes, or a combo, or a title, or nothing.
  std::array<TXeSkinCheckBox*, 2> CasesChoix{};
  TXebsSkinComboBox* ComboChoix = nullptr;
  QLabel* TitreChoix = nullptr;

  // The resources shown, by genre (0 to 4), each list sorted; whether some
  // were dropped for having no unavailability in the weeks.
  const std::array<std::vector<std::uint32_t>, 5>& Ressources() const { return ressources_; }
  bool RessourcesRetirees() const { return retirees_; }

  // What the chooser selects: (1, course) the course, (1, 0) every resource
  // together, else (genre, resource).
  std::pair<std::uint8_t, std::uint32_t> LireSelection() const;
  // The grid computed again from the base for the selection.
  void Calculer();
  const TOccupation& Occupation() const { return occupation_; }
  const TOccupation& OccupationCours() const { return occupationCours_; }

  // The weeks shown of a kind: 0 every week, 1 the A weeks, 2 the B weeks.
  static TypeDomaineHebdomadaire SemainesAffichees(std::uint8_t genre);

  // What the grid's mouse does, on a cell (column the day, row the place).
  void SourisBas(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, TListCoord cellule);
  void SourisDeplacee(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, TListCoord cellule);
  void SourisHaut();
  bool EnCoursDeTrace() const { return trace_.EnCours(); }

  void BtnIndisponibilitesClick();
  void BtnOptionnellesClick();
  void SkinRadioGroupQuinzaineClick(TXeCustomCBRB& radio);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // A click on a brush's label acts as a click on its button.
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Construire();
  void ConstruireSelectionneur();
  void RetirerRessourcesSansIndisponibilite();
  void ChoixModifie(int caseCliquee);
  void Activer(bool actif);
  void Enregistrer();
  void Disposer();
  void DessinerCellule(TCustomGrille& grille, int jour, int place, const QRect& rect);
  std::uint32_t DrapeauPinceau() const;
  bool VueCours() const;

  // The group box, lent to the wizard, may go with the wizard's area first.
  QPointer<QWidget> boite_;
  IOptionsEditionIndisponibilites& options_;
  TypeDomaineHebdomadaire semaines_;
  std::array<std::vector<std::uint32_t>, 5> ressources_;
  bool retirees_ = false;
  // The chooser's course (0: none) and its resources: classes, teachers,
  // rooms.
  std::uint32_t cours_ = 0;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> elements_;
  TOccupation occupation_, occupationCours_;
  WinTraceDispo::TTraceDispo trace_;
};

namespace FicIndisponibilites {
void Initialiser();
}  // namespace FicIndisponibilites

}  // namespace zem

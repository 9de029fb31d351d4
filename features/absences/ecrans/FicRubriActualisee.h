#pragma once
// The small floating window of one course occurrence once the teachers'
// absences are taken into account: the course as planned (duration, place,
// its subjects, teachers, groups, classes, parts and rooms) and, when it
// takes place with changes, the course as held (the part still held, the
// substitutes, the replacement's subject); a state line says whether the
// course is cancelled, replaced by a study hall, or held. A resource row
// dragged out of the window and dropped on the actualised timetable's grid
// shows that resource's actualised timetable there.

#include <cstdint>
#include <vector>

#include <QPoint>
#include <QWidget>

#include "features/absences/WinCoursActualise.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace zem {

class TFicheCoursActualisee : public QWidget {
  Q_OBJECT

 public:
  explicit TFicheCoursActualisee(QWidget* parent = nullptr);

  // Prepares the window for the occurrence (course, week set, worked day,
  // slot) and shows it; gives back the held span's offsets from the planned
  // one. False (hidden) when there is nothing to show.
  bool AfficherCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, int jourOuvre,
                     std::int32_t creneau, std::int32_t& decalageDebut, std::int32_t& decalageFin);
  const TCoursActualise& Etat() const { return etat_; }
  // A row of one of the two lists dropped at a point of the screen: over the
  // actualised timetable's grid, the window hides and the grid shows the
  // row's resource (not a subject); false when nothing was shown.
  bool DeposerLigne(QListWidgetItem* item, QPoint pointEcran);

  QLabel* LabelTitre;
  QLabel* LabelCoursNonAssure;
  QLabel* LabelInfosInitiales;
  QLabel* LabelCoursActualise;
  QLabel* LabelInfosActualisees;
  QListWidget* MultiListes;
  QListWidget* MultiListeActualisee;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void RemplirListes();
  void RemplirListe(QListWidget& liste, bool actualisee);
  std::string TexteInfos(std::int32_t debut, std::int32_t fin) const;
  // The row pressed in a list and whether it is being dragged.
  QListWidgetItem* ligneTenue_ = nullptr;
  QPoint pointPression_;
  bool glisse_ = false;

  TCoursActualise etat_;
  // The resources of the course by category (0 subjects, 1 teachers, 2
  // groups, 3 classes, 4 parts, 5 rooms).
  std::vector<std::uint32_t> ressources_[6];
};

namespace FicRubriActualisee {

// The one window, made on first use; hidden between uses.
TFicheCoursActualisee& Fiche();
bool FicheCreee();
void Cacher();

void Initialiser();
void Finaliser();

}  // namespace FicRubriActualisee
}  // namespace zem

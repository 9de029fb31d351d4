#pragma once
// The small floating window of one course occurrence once the teachers'
// absences are taken into account: the course as planned (duration, place,
// its subjects, teachers, groups, classes, parts and rooms) and, when it
// takes place with changes, the course as held (the part still held, the
// substitutes, the replacement's subject); a state line says whether the
// course is cancelled, replaced by a study hall, or held. Each side stacks
// six skinned lists, one per category; a resource row dragged out of the
// window, under its ghost bubble, and dropped on the actualised timetable's
// grid shows that resource's actualised timetable there.

#include <cstdint>
#include <vector>

#include <QPoint>
#include <QWidget>

#include "features/absences/WinCoursActualise.h"

class QLabel;

namespace zem {

class TXeMultiListes;
class TZemCustomList;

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
  // The resource a data row (from 1) of a list (1 subjects to 6 rooms) of
  // one side shows, and its state; 0 outside the rows.
  std::uint32_t RessourceDeLigne(bool actualisee, int indice, int ligne, std::uint8_t& etat) const;
  // The row selected in a list of one side dropped at a point of the screen:
  // over the actualised timetable's grid, the window hides and the grid
  // shows the row's resource (not a subject); false when nothing was shown.
  bool DeposerLigne(bool actualisee, int indice, QPoint pointEcran);
  // The resource chosen in the lists (genre, number; 0 for none); its genre
  // stays 255 until a resource list is chosen.
  std::uint8_t GenreChoisi = 255;
  std::uint32_t RessourceChoisie = 0;

  QLabel* LabelTitre;
  QLabel* LabelCoursNonAssure;
  QLabel* LabelInfosInitiales;
  QLabel* LabelCoursActualise;
  QLabel* LabelInfosActualisees;
  TXeMultiListes* MultiListes;
  TXeMultiListes* MultiListeActualisee;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void DeclarerColonnes(TXeMultiListes& m, bool actualisee);
  void RemplirListes();
  void DessinerCellule(TZemCustomList& l, bool actualisee, int colonne, int ligne, bool selectionnee,
                       const QRect& r);
  std::string TexteInfos(std::int32_t debut, std::int32_t fin) const;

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

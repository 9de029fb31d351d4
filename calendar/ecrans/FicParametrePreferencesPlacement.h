#pragma once
// The course placement preferences page of the settings: how courses placed
// or moved by hand treat the locked courses and which state a course placed
// by hand takes; below, the preferences of the automatic placement, whose
// panel the page hosts. The settings are the user's settings of the base.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <functional>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TFicheParametrePreferencesPlacement : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFicheParametrePreferencesPlacement(QWidget* owner = nullptr);

  QGroupBox* GroupBox7;
  QCheckBox* CheckVerrouillage;
  QCheckBox* CheckDeplacement;
  QCheckBox* CheckEtatPositionImpose;   // tag 1
  QCheckBox* CheckEtatPositionTjsPose;  // tag 2
  QGroupBox* GroupBoxChoixMeilleurePlace;
  // The hosted panel of the automatic placement's preferences (null when
  // none is given), in an area that scrolls when the page is too short to
  // show it whole.
  QWidget* PanelPreferences = nullptr;
  QScrollArea* DefilementPreferences = nullptr;

  void CheckVerrouillageClick();
  void CheckDeplacementClick();
  void CheckEtatPositionImposeClick(QCheckBox* boite);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The group as high as the panel needs, within the page.
  void DisposerPreferences();
};

namespace FicParametrePreferencesPlacement {

// What the manual placement boxes of the course and meeting pages share:
// "do not unplace the locked ones" allows or forbids moving them; unticked,
// moving them is allowed again and its box ticked and disabled.
void BasculerVerrouillage(QCheckBox* verrouillage, QCheckBox* deplacement, bool& nePasDeposer,
                          bool& deplacer);
// The box of "moving allowed" enabled as its setting allows.
void ActiverDeplacement(QCheckBox* deplacement, bool nePasDeposer);
// A picture of a lock (the red "VerrouRouge" of a locked course or the
// green "VerrouVert" of a course always placed) beside a box.
QLabel* ImageVerrou(QWidget* parent, const char* nom, const char* image, int x, int y);

// The panel of the automatic placement's preferences, made into the
// group given (its parent), its controls disabled in consultation. Without
// it the group stays empty.
struct TServicesPreferencesPlacement {
  std::function<QWidget*(QWidget* groupe, bool consultation)> CreerPanneauPreferences;
};
inline TServicesPreferencesPlacement Services;

void Initialiser();
void Finaliser();

}  // namespace FicParametrePreferencesPlacement
}  // namespace zem

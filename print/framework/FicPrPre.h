#pragma once
// The preview window of the hand-drawn prints: one modal window a page. Its
// buttons only set the run's flags and close it; the print loop then draws
// the next page, draws the same page again at the new zoom, draws the rest
// without showing it, or prints the whole document again on paper (or as
// web pages).

#include <QDialog>
#include <QImage>
#include <QRect>

#include <cstdint>

#include "print/framework/WinPrUtl.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace zem {

namespace FicPrPre {
// The index of the zoom list (9: "100%"), kept from one preview to the next.
inline int IndiceZoom = 9;
}  // namespace FicPrPre

class TFichePrevoir : public QDialog, public WinPrUtl::TApercuPage {
  Q_OBJECT
 public:
  explicit TFichePrevoir(QWidget* parent = nullptr);

  QFrame* PanelPrevoir;
  QScrollArea* ScrollBox1;
  QLabel* ImagePrevoir;
  QComboBox* BtnPercentage;
  QPushButton* BtnDiminuer;
  QPushButton* BtnGrandir;
  QPushButton* BtnSuivant;
  QPushButton* BtnLancerImpression;
  QPushButton* BtnTerminer;

  // The run's side.
  QImage& Image() override { return image_; }
  bool Boite(std::int32_t& Largeur, std::int32_t& Hauteur) const override;
  void Afficher(const WinPrUtl::TEtatApercu& Etat) override;

  void FormResize();
  void FormShow();
  void BtnSuivant1Click();
  void BtnFermerClick();
  void BtnLancerImpression1Click();
  void BtnGrandirClick();
  void BtnDiminuerClick();
  void BtnPercentageChange(int indice);

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Placer();
  void Zoomer(int pas);
  void Fermer();

  QImage image_;
  bool changement_ = false;
};

namespace FicPrPre {
// The monitor that shows the main window (the primary one without it).
QRect EcranPrincipal();
// Installs the window as the run's preview window.
void Initialiser();
}  // namespace FicPrPre

}  // namespace zem

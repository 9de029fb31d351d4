#pragma once
// The backdrop that covers the monitor of the main window, disabled, while a
// preview run shows its pages one by one.

#include <QDialog>

class QFrame;

namespace zem {

class TFichePrevoirPanel : public QDialog {
  Q_OBJECT
 public:
  explicit TFichePrevoirPanel(QWidget* parent = nullptr);
  QFrame* PanelPrevoir;
  void FormResize();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

}  // namespace zem

#pragma once
// The skinned group boxes: a frame in the skin's colours with its caption
// on the top line; and the group box whose caption is a check box, whose
// state enables or disables everything else in the box (then OnCBClick and
// SurActivation run, so that the owner may adjust single controls).

#include <QWidget>

#include <functional>
#include <string>

#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXeSkinCheckBox;

class TXeSkinGroupBox : public QWidget, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXeSkinGroupBox(QWidget* parent = nullptr);

  virtual void SetCaption(const std::string& caption);
  std::string Caption() const { return caption_; }
  // Whether the frame is drawn (the caption always is).
  void SetBordure(bool avecBordure);
  bool Bordure() const { return bordure_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  // Where the frame's caption ends on the top line (the line is not drawn there).
  virtual int FinLegende() const;
  // The height of the caption's line.
  int HauteurLegende() const;

 private:
  std::string caption_;
  bool bordure_ = true;
};

class TXeSkinCheckBoxGroupBox : public TXeSkinGroupBox {
  Q_OBJECT

 public:
  explicit TXeSkinCheckBoxGroupBox(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption) override;
  bool CBChecked() const;
  // Ticks the caption box as a click would (the box's state then applies).
  void SetCBChecked(bool coche);

  std::function<void(TXeSkinCheckBoxGroupBox& Sender)> OnCBClick;
  std::function<void(TXeSkinCheckBoxGroupBox& Sender)> SurActivation;

  TXeSkinCheckBox* CaseTitre;

 protected:
  int FinLegende() const override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AppliquerEtat();
  void Activer();
};

}  // namespace zem

#pragma once
// The skinned check boxes and radio buttons. Their state changes by a click
// of the user or by the program; SetChecked changes it, repaints and, when it
// changed, notifies: a check box runs its OnClick on every change, a radio
// button that becomes checked first unchecks the radio buttons of the same
// parent with the same group number, then runs its OnClick (a radio button
// that becomes unchecked runs nothing). SetCheckedSansNotification does the
// same without running OnClick, and nothing runs while the control is being
// loaded. A grayed check box reads as not checked.

#include <QAbstractButton>

#include <cstdint>
#include <functional>
#include <string>

#include "ui/skin/XeSkinnable.h"

namespace zem {

class TXeCustomCBRB : public QAbstractButton, public TXeCustomSkinnable {
  Q_OBJECT

 public:
  explicit TXeCustomCBRB(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  std::string Caption() const;

  virtual bool Checked() const = 0;
  void SetChecked(bool valeur);
  void SetCheckedSansNotification(bool valeur);

  int Tag = 0;
  // Set while the form that holds the control builds it: no notification.
  bool Chargement = false;
  std::function<void(TXeCustomCBRB& Sender)> OnClick;

  QSize sizeHint() const override;

 protected:
  // Sets the state; true when it changed.
  virtual bool Changer(bool valeur) = 0;
  // Whether a change to that state notifies.
  virtual bool NotifieChangement(bool valeur) const = 0;
  // What a click of the user does.
  virtual void Cliquer() = 0;
  // Draws the box or the circle in the rectangle.
  virtual void DessinerMarque(QPainter& p, const QRectF& r) const = 0;
  // After a change: repaints and, when asked and allowed, notifies.
  void Changement(bool valeur, bool notifier);

  void paintEvent(QPaintEvent* e) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  void Positionner(bool valeur, bool notifier);
};

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TXeCustomCheckBox : public TXeCustomCBRB {
  Q_OBJECT

 public:
  using TXeCustomCBRB::TXeCustomCBRB;

  bool Checked() const override { return state_ == TCheckBoxState::cbChecked; }
  TCheckBoxState State() const { return state_; }
  // Sets the state (grayed included) and notifies as SetChecked does.
  void SetState(TCheckBoxState etat);
  // A click of the user goes through the grayed state too.
  bool AllowGrayed = false;

 protected:
  bool Changer(bool valeur) override;
  bool NotifieChangement(bool) const override { return true; }
  void Cliquer() override;
  void DessinerMarque(QPainter& p, const QRectF& r) const override;

 private:
  TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
};

class TXeSkinCheckBox : public TXeCustomCheckBox {
  Q_OBJECT

 public:
  using TXeCustomCheckBox::TXeCustomCheckBox;
};

class TXeCustomRadioButton : public TXeCustomCBRB {
  Q_OBJECT

 public:
  using TXeCustomCBRB::TXeCustomCBRB;

  bool Checked() const override { return checked_; }
  // The group number: the radio buttons of a parent with the same number
  // are exclusive.
  int GroupIndex = 0;

 protected:
  bool Changer(bool valeur) override;
  bool NotifieChangement(bool valeur) const override { return valeur; }
  void Cliquer() override;
  void DessinerMarque(QPainter& p, const QRectF& r) const override;

 private:
  bool checked_ = false;
};

class TXeRadioButton : public TXeCustomRadioButton {
  Q_OBJECT

 public:
  using TXeCustomRadioButton::TXeCustomRadioButton;
};

class TXeSkinRadioButton : public TXeCustomRadioButton {
  Q_OBJECT

 public:
  using TXeCustomRadioButton::TXeCustomRadioButton;
};

}  // namespace zem

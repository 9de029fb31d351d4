#pragma once
// A flat picture button (the buttons of title bars and tool rows): its glyph
// comes from a picture of the program or is given; with a group index it
// stays pressed, one button down per group of the same parent (all up
// allowed).

#include <QToolButton>

#include <functional>
#include <string>

#include "ui/controls/graphpan.h"

namespace zem {

class TXeFlatBoutonImage : public QToolButton {
  Q_OBJECT

 public:
  explicit TXeFlatBoutonImage(QWidget* parent = nullptr);

  // The glyph from a PNG picture of the program (by name).
  void ChargerGlyphe(const std::string& NomRessource);
  void AffecterGlyphe(const QPixmap& Image);
  void SetCaption(const std::string& caption);

  void SetGroupIndex(int g) { groupIndex_ = g; }
  int GroupIndex() const { return groupIndex_; }
  // Pressed state; pressing one of a group releases the others.
  void SetEnfonce(bool enfonce);
  bool EstEnfonce() const { return enfonce_; }

  TColor CouleurTransparente = clNone;
  std::function<void(TXeFlatBoutonImage&)> OnMouseEnter, OnMouseLeave;

 protected:
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  void Clique();
  int groupIndex_ = 0;
  bool enfonce_ = false;
};

}  // namespace zem

#pragma once
// The preview of a mail merge's letters, one recipient at a time: the
// letter of the recipient shown composed from his template, the
// establishment's letterhead painted over its first page when the template
// asks for it, a zoom, and the previous and next recipients.

#include <memory>

#include "ui/skin/XeSkinFormArrondie.h"

class QLabel;
class QPainter;

namespace zem {

class TEditeurCourrier;
class TInfosPublipostage;
class TRubriquesCourrierZEM;
class TWinCourrier;
class TXebsSkinButton;
class TXebsSkinScrollBar;

class TFicheApercuCourrier : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  explicit TFicheApercuCourrier(QWidget* owner = nullptr);
  ~TFicheApercuCourrier() override;

  // The merge (not owned), its recipients built: the first one shown.
  void Initialiser(TInfosPublipostage* infos);
  void BtnPrecedentClick();
  void BtnSuivantClick();
  void ScrollBarZoomChange();
  void WPRichText1PaintWatermark(QPainter& toile);

  int Position() const { return position_; }
  TWinCourrier& Lettre() { return *lettre_; }
  // Whether the letter shown could be composed for its recipient.
  bool Compose() const { return compose_; }
  int Zoom() const { return zoom_; }

  TEditeurCourrier* WPPreview1;
  QWidget* PanelBas;
  QLabel* LabelZoom;
  TXebsSkinScrollBar* ScrollBarZoom;
  QLabel* LabelCompteur;
  TXebsSkinButton* BtnPrecedent;
  TXebsSkinButton* BtnSuivant;
  TXebsSkinButton* BtnFermer;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AfficherDestinataire();
  void Compteur();
  void Disposer();

  std::unique_ptr<TWinCourrier> lettre_;
  std::unique_ptr<TRubriquesCourrierZEM> rubriques_;
  TInfosPublipostage* infos_ = nullptr;
  int position_ = 0;
  int zoom_ = 80;
  bool compose_ = false;
};

namespace FicApercuCourrier {
void Initialiser();
}

}  // namespace zem

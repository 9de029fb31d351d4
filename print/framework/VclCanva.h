#pragma once
// The one switch between paper and preview for the hand-drawn prints: every
// page primitive is given in printer device units and drawn either 1:1 on
// the printer of the running job or, scaled, into the preview picture. The
// font, brush and pen are always those of the printer's canvas, copied
// before each primitive; texts are measured with the printer's metrics, so
// that the preview breaks lines and pages exactly as paper does.
//
// For tests, a record replaces the drawing: each primitive is one line with
// its kind, device rectangle, text, font height and colours.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zem {

namespace VclCanva {
// The Windows multiply-divide: a × b ÷ c rounded half away from zero, -1
// when c is 0.
int MulDiv(int a, int b, int c);
// The Windows text-layout flags the prints pass.
inline constexpr std::uint32_t DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                               DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20,
                               DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800;
// The same as Qt's alignment and wrapping flags.
int DrapeauxQt(std::uint32_t format);
// The pixels per inch of the screen the preview is made for.
inline constexpr int PixelsParPouceEcran = 96;
}  // namespace VclCanva

// The box that shows the preview picture: its client size and the extents
// of its scroll bars.
struct TBoiteApercu {
  int Largeur = 0, Hauteur = 0;
  int HauteurBarreHorizontale = 17, LargeurBarreVerticale = 17;
};

class TZemCanvasDestination {
 public:
  TZemCanvasDestination();

  bool SurImprimante() const { return surImprimante_; }
  bool SurEmail() const { return surEmail_; }
  bool AvecZoom() const { return avecZoom_; }
  bool PleinePage() const { return pleinePage_; }
  unsigned Zoom() const { return zoom_; }
  void SetSurImprimante(bool v);
  void SetSurEmail(bool v);
  void SetAvecZoom(bool v);
  void SetPleinePage(bool v);
  void SetZoom(unsigned v);
  // The preview picture (owned by the preview window) and its box.
  QImage* Image() const { return image_; }
  void SetImage(QImage* image);
  void SetBoite(std::optional<TBoiteApercu> boite);
  int Echelle() const { return echelle_; }
  // How many times the destination refreshed (a value set again does not).
  int Actualisations() const { return actualisations_; }

  void Actualiser();

  void TextOut(int x, int y, const std::string& texte);
  void TexteRect(QRect& rect, int x, int y, int angle, std::uint32_t format, std::string texte);
  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(const QRect& rect);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  int TextWidth(const std::string& texte);
  int TextHeight(const std::string& texte);
  void StretchDraw(const QRect& rect, const QImage& image);

  // Every primitive recorded into the lines instead of being drawn; none:
  // drawing again.
  void DefinirEnregistrement(std::vector<std::string>* lignes) { lignes_ = lignes; }

 private:
  // Runs the primitive on a painter mapped to printer device units.
  template <class F>
  void Dessiner(F&& f);
  void Enregistrer(const char* genre, const QRect& r, const std::string& texte);
  void Enregistrer(const char* genre, int x1, int y1, int x2, int y2, const std::string& texte);

  bool surImprimante_ = false, surEmail_ = false, avecZoom_ = true, pleinePage_ = false;
  unsigned zoom_ = 100;
  QImage* image_ = nullptr;
  std::optional<TBoiteApercu> boite_;
  int echelle_ = 100;
  bool enAttente_ = false;
  int actualisations_ = 0;
  QPoint position_;
  std::vector<std::string>* lignes_ = nullptr;
};

// The destination of the program's prints.
TZemCanvasDestination& ZemCanvasDestination();

namespace VclCanva {
void Initialiser();
void Finaliser();
}  // namespace VclCanva

}  // namespace zem

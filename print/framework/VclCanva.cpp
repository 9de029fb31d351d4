/*
 * Draws page primitives given in printer device units, either on the running job's painter or,
 * scaled, into a preview picture. Changed settings lead to Actualiser, which works out the
 * picture's size and echelle_; Dessiner then scales a painter accordingly, applies the printer
 * canvas and runs the primitive. While lignes_ is set, primitives write a text line instead and do
 * not reach Dessiner. A refresh asked for during a job waits in enAttente_ for the next primitive
 * drawn after it.
 */
#include "print/framework/VclCanva.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "print/framework/vclprint.h"

namespace zem {

namespace VclCanva {

// The product is formed in 64 bits, so it cannot overflow before the division. C++ division
// truncates towards zero, and the remainder tells whether to step one further out: 5 × 1 ÷ 2 gives
// 2 remainder 1 and becomes 3, -5 × 1 ÷ 2 becomes -3.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t p = std::int64_t{a} * b;
  std::int64_t q = p / c;
  const std::int64_t r = p % c;
  // Half away from zero.
  if (2 * std::llabs(r) >= std::llabs(std::int64_t{c})) q += ((p < 0) != (c < 0)) ? -1 : 1;
  return static_cast<int>(q);
}

// Centring wins when both it and right or bottom are set; neither bit means left or top.
// DT_SINGLELINE cancels the wrapping of DT_WORDBREAK: 0x31 gives AlignHCenter, AlignTop and
// TextSingleLine.
int DrapeauxQt(std::uint32_t format) {
  int f = 0;
  if (format & DT_CENTER)
    f |= Qt::AlignHCenter;
  else if (format & DT_RIGHT)
    f |= Qt::AlignRight;
  else
    f |= Qt::AlignLeft;
  if (format & DT_VCENTER)
    f |= Qt::AlignVCenter;
  else if (format & DT_BOTTOM)
    f |= Qt::AlignBottom;
  else
    f |= Qt::AlignTop;
  if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) f |= Qt::TextWordWrap;
  if (format & DT_SINGLELINE) f |= Qt::TextSingleLine;
  return f;
}

}  // namespace VclCanva

namespace {

QString VersQ(const std::string& ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}

std::string Hex(std::uint32_t c) {
  // Shown as RRGGBB, the colour being 0x00BBGGRR.
  return Format("%.2x%.2x%.2x", static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// Built on the first ZemCanvasDestination call; a reference taken before Initialiser or Finaliser
// dangles after it.
std::unique_ptr<TZemCanvasDestination> Destination;

}  // namespace

TZemCanvasDestination::TZemCanvasDestination() : zoom_(90) {}

// Like the other value setters, returns early on an equal value, because a refresh can blank the
// picture.
void TZemCanvasDestination::SetSurImprimante(bool v) {
  if (v == surImprimante_) return;
  surImprimante_ = v;
  Actualiser();
}
void TZemCanvasDestination::SetSurEmail(bool v) {
  if (v == surEmail_) return;
  surEmail_ = v;
  Actualiser();
}
void TZemCanvasDestination::SetAvecZoom(bool v) {
  if (v == avecZoom_) return;
  avecZoom_ = v;
  Actualiser();
}
void TZemCanvasDestination::SetPleinePage(bool v) {
  if (v == pleinePage_) return;
  pleinePage_ = v;
  Actualiser();
}
void TZemCanvasDestination::SetZoom(unsigned v) {
  if (v == zoom_) return;
  zoom_ = v;
  Actualiser();
}
void TZemCanvasDestination::SetImage(QImage* image) {
  image_ = image;
  Actualiser();
}
void TZemCanvasDestination::SetBoite(std::optional<TBoiteApercu> boite) {
  boite_ = boite;
  if (image_) Actualiser();
}

// Sets echelle_, the device units per hundred picture pixels, and the picture's size. In preview
// mode it ends with a blank sheet, so earlier drawing has to be repeated; in printer mode the
// picture is left alone.
void TZemCanvasDestination::Actualiser() {
  using VclCanva::MulDiv;
  TZemPrinter& imprimante = ZemPrinter();
  // Never while a job runs: the change waits for the next primitive after it.
  if (imprimante.Printing) {
    enAttente_ = true;
    return;
  }
  enAttente_ = false;
  ++actualisations_;
  if (surImprimante_) {
    imprimante.GetPageWidth();
    imprimante.GetPageHeight();
    echelle_ = 100;
    return;
  }
  if (!image_) return;
  int a = image_->width(), c = image_->height();
  if (boite_) {
    const TBoiteApercu& b = *boite_;
    const int largeurPage = imprimante.GetPageWidth();
    const int hauteurPage = imprimante.GetPageHeight();
    // At 600 units per inch this is 600 × 110 ÷ 96 = 687.5, rounded to 688, and a page 4960 units
    // wide becomes 721 pixels.
    echelle_ = MulDiv(imprimante.Resolution(), 110, VclCanva::PixelsParPouceEcran);
    const int w = MulDiv(largeurPage, 100, echelle_);
    const int h = MulDiv(hauteurPage, 100, echelle_);
    // A box smaller than one percent of the page still shows a picture of
    // one pixel at least.
    const auto ajuster = [&](int pourcent) {
      // One percent is taken off so that rounding does not push the picture past the box: a box
      // 510 high for an h of 1020 gives 50, then 49, and a height of 500.
      const int p = std::max(pourcent - 1, 1);
      a = std::max(MulDiv(w, p, 100), 1);
      c = std::max(MulDiv(h, p, 100), 1);
    };
    // Shrinks the size already reached, whereas ajuster starts again from the full w and h.
    const auto reduire = [&](int pourcent) {
      const int p = std::max(pourcent - 1, 1);
      a = std::max(MulDiv(a, p, 100), 1);
      c = std::max(MulDiv(c, p, 100), 1);
    };
    if (avecZoom_) {
      a = MulDiv(w, static_cast<int>(zoom_), 100);
      c = MulDiv(h, static_cast<int>(zoom_), 100);
    } else {
      a = w;
      c = h;
      // Orientation 1 fits the height first and then checks the width; otherwise the width comes
      // first. Without pleinePage_ the second check fits the first side again, less the strip
      // taken by the scroll bar.
      if (imprimante.GetOrientation() == 1) {
        if (b.Hauteur < h) ajuster(MulDiv(b.Hauteur, 100, h));
        if (pleinePage_) {
          if (b.Largeur < a) reduire(MulDiv(b.Largeur, 100, a));
        } else if (b.Largeur < a) {
          ajuster(MulDiv(b.Hauteur - b.HauteurBarreHorizontale, 100, h));
        }
      } else {
        if (b.Largeur < w) ajuster(MulDiv(b.Largeur, 100, w));
        if (pleinePage_) {
          if (b.Hauteur < c) reduire(MulDiv(b.Hauteur, 100, c));
        } else if (b.Hauteur < c) {
          ajuster(MulDiv(b.Largeur - b.LargeurBarreVerticale, 100, w));
        }
      }
      // Fitting changed the width, so the ratio is taken again: 4960 units over 353 pixels give
      // 1405.
      echelle_ = MulDiv(largeurPage, 100, a);
    }
    a = std::max(a, 1);
    c = std::max(c, 1);
  } else {
    echelle_ = 100;
    zoom_ = 100;
  }
  // A null image is 0 by 0, which without a box equals a and c, hence the separate test. Assigning
  // through the pointer keeps the owner's object in place.
  if (a != image_->width() || c != image_->height() || image_->isNull())
    *image_ = QImage(std::max(a, 1), std::max(c, 1), QImage::Format_RGB32);
  // The picture's own canvas brush: a blank sheet.
  image_->fill(Qt::white);
}

// A pending refresh runs first, because it may replace the picture and that must not happen under
// an open painter. Saving the state, or opening a new painter, keeps one primitive's clip,
// rotation or pen from reaching the next.
template <class F>
void TZemCanvasDestination::Dessiner(F&& f) {
  TZemPrinter& imprimante = ZemPrinter();
  if (enAttente_ && !imprimante.Printing) Actualiser();
  const TZemPrinterCanvas& canevas = imprimante.GetCanvas();
  if (surImprimante_) {
    QPainter& p = imprimante.GetCanvas().Painter();
    p.save();
    canevas.Appliquer(p);
    f(p);
    p.restore();
    return;
  }
  if (!image_ || image_->isNull()) return;
  QPainter p(image_);
  // Without the zoom, 100 ÷ 1405 turns 4960 units into 353 pixels; with a zoom of 90, 90 ÷ 688
  // gives 649.
  const double vue = avecZoom_ ? static_cast<double>(zoom_) : 100.0;
  const double echelle = vue / std::max(echelle_, 1);
  p.scale(echelle, echelle);
  canevas.Appliquer(p);
  f(p);
}

// QRect::right() is one less than left plus width, so the edges are computed: left 10 and width 30
// are recorded as 10 to 40.
void TZemCanvasDestination::Enregistrer(const char* genre, const QRect& r,
                                        const std::string& texte) {
  Enregistrer(genre, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), texte);
}

void TZemCanvasDestination::Enregistrer(const char* genre, int x1, int y1, int x2, int y2,
                                        const std::string& texte) {
  const TZemPrinterCanvas& c = ZemPrinter().GetCanvas();
  lignes_->push_back(Format("%s (%d,%d)-(%d,%d) \"%s\" h=%d police=%s pinceau=%s crayon=%s",
                            std::string(genre), x1, y1, x2, y2, texte, c.FontHeight(), Hex(c.FontColor),
                            c.BrushClear ? std::string("vide") : Hex(c.BrushColor),
                            Hex(c.PenColor)));
}

namespace {
// The font colour for texts, the pen for lines.
void CrayonTexte(QPainter& p, std::uint32_t couleur) {
  p.setPen(QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
                  static_cast<int>((couleur >> 16) & 0xFF)));
}
}  // namespace

void TZemCanvasDestination::TextOut(int x, int y, const std::string& texte) {
  const QSize t = ZemPrinter().MesurerTexte(ZemPrinter().GetCanvas().Font, texte);
  if (lignes_) return Enregistrer("TextOut", QRect(x, y, t.width(), t.height()), texte);
  const TZemPrinterCanvas& c = ZemPrinter().GetCanvas();
  Dessiner([&](QPainter& p) {
    if (!c.BrushClear) p.fillRect(QRect(x, y, t.width(), t.height()), p.brush());
    CrayonTexte(p, c.FontColor);
    p.drawText(QRect(x, y, t.width() + 1, t.height()), Qt::AlignLeft | Qt::AlignTop,
               VersQ(texte));
  });
}

// DT_CALCRECT at angle 0 only resizes rect, with or without a record, so the caller's layout stays
// the same. A rotated text starts at x, y and ignores the flags; an upright one uses rect and
// ignores x, y.
void TZemCanvasDestination::TexteRect(QRect& rect, int x, int y, int angle,
                                      std::uint32_t format, std::string texte) {
  TZemPrinter& imprimante = ZemPrinter();
  const TZemPrinterCanvas& c = imprimante.GetCanvas();
  if ((format & VclCanva::DT_CALCRECT) && texte.empty()) texte = " ";
  if (texte.size() > 255) texte.resize(255);
  const int drapeaux = VclCanva::DrapeauxQt(format);
  if (angle == 0 && (format & VclCanva::DT_CALCRECT)) {
    // The measured extent, from the rectangle's top left corner.
    const QRect mesure = imprimante.MesurerRect(c.Font, rect, drapeaux, texte);
    rect = QRect(rect.topLeft(), mesure.size());
    if (lignes_) Enregistrer("TexteRectCalcul", rect, texte);
    return;
  }
  if (lignes_) {
    if (angle != 0)
      return Enregistrer(Format("TexteRect%d", angle).c_str(), QRect(x, y, rect.width(), rect.height()),
                         texte);
    return Enregistrer("TexteRect", rect, texte);
  }
  Dessiner([&](QPainter& p) {
    CrayonTexte(p, c.FontColor);
    if (angle != 0) {
      // The clip is set before the rotation so that it stays upright in page units. Qt turns
      // clockwise for positive angles, hence the minus: 90 makes the text run upwards.
      p.setClipRect(rect);
      p.translate(x, y);
      p.rotate(-angle);
      const QSize t = imprimante.MesurerTexte(c.Font, texte);
      p.drawText(QRect(0, 0, t.width() + 1, t.height()), Qt::AlignLeft | Qt::AlignTop,
                 VersQ(texte));
    } else {
      p.drawText(rect, drapeaux, VersQ(texte));
    }
  });
}

void TZemCanvasDestination::Rectangle(int x1, int y1, int x2, int y2) {
  if (lignes_) return Enregistrer("Rectangle", QRect(x1, y1, x2 - x1, y2 - y1), {});
  Dessiner([&](QPainter& p) {
    // The outline inside the rectangle, as the system draws it.
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  });
}

void TZemCanvasDestination::FillRect(const QRect& rect) {
  if (lignes_) return Enregistrer("FillRect", rect, {});
  Dessiner([&](QPainter& p) {
    if (p.brush().style() != Qt::NoBrush) p.fillRect(rect, p.brush());
  });
}

void TZemCanvasDestination::MoveTo(int x, int y) {
  if (lignes_) Enregistrer("MoveTo", x, y, x, y, {});
  position_ = QPoint(x, y);
}

// The position advances even when recording or without a picture, so a chain of lines continues
// from the right point.
void TZemCanvasDestination::LineTo(int x, int y) {
  const QPoint de = position_;
  position_ = QPoint(x, y);
  if (lignes_) return Enregistrer("LineTo", de.x(), de.y(), x, y, {});
  Dessiner([&](QPainter& p) { p.drawLine(de, QPoint(x, y)); });
}

int TZemCanvasDestination::TextWidth(const std::string& texte) {
  return ZemPrinter().MesurerTexte(ZemPrinter().GetCanvas().Font, texte).width();
}

int TZemCanvasDestination::TextHeight(const std::string& texte) {
  return ZemPrinter().MesurerTexte(ZemPrinter().GetCanvas().Font, texte).height();
}

void TZemCanvasDestination::StretchDraw(const QRect& rect, const QImage& image) {
  if (lignes_) return Enregistrer("StretchDraw", rect, {});
  Dessiner([&](QPainter& p) { p.drawImage(rect, image); });
}

// The constructor leaves avecZoom_ true, so this first SetAvecZoom is a real change and asks for a
// refresh.
TZemCanvasDestination& ZemCanvasDestination() {
  if (!Destination) {
    Destination = std::make_unique<TZemCanvasDestination>();
    // The program's destination fits the page into its box.
    Destination->SetAvecZoom(false);
  }
  return *Destination;
}

namespace VclCanva {
void Initialiser() { Destination.reset(); }
void Finaliser() { Destination.reset(); }
}  // namespace VclCanva

}  // namespace zem

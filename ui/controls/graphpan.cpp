/*
 * Turns colour values and DrawText-style flags into Qt drawing. The cell writers lead to
 * EcrireTexte, which measures the text, lets PreparerEcriture settle the rectangle and flags, then
 * draws under a saved painter state. The colour functions convert to hue, luminance and saturation
 * with RGBVersTSL, change the luminance and return through TSLVersRGB. Nothing is kept between
 * calls except what some routines leave on the caller's painter, such as its pen or brush.
 */
#include "ui/controls/graphpan.h"

#include <QFontMetrics>
#include <QPaintEvent>

#include <algorithm>

#include "framework/PagesDeCode.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

struct TCouleurSysteme {
  TColor index;
  TColor valeur;
};

// Fixed values of the system colours.
constexpr TCouleurSysteme CouleursSysteme[] = {
    {0x05, 0xFFFFFF},  // window
    {0x08, 0x000000},  // window text
    {0x0D, 0xD77800},  // highlight
    {0x0E, 0xFFFFFF},  // highlight text
    {0x0F, 0xF0F0F0},  // button face
    {0x10, 0xA0A0A0},  // button shadow
    {0x11, 0x6D6D6D},  // grey text
    {0x12, 0x000000},  // button text
    {0x14, 0xFFFFFF},  // button highlight
    {0x18, 0xE1FFFF},  // tooltip background
};

int R(TColor c) { return static_cast<int>(c & 0xFF); }
int G(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
int B(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
TColor RGBCouleur(int r, int g, int b) {
  return static_cast<TColor>(r & 0xFF) | (static_cast<TColor>(g & 0xFF) << 8) |
         (static_cast<TColor>(b & 0xFF) << 16);
}

Qt::Alignment AlignementQt(std::uint32_t format) {
  Qt::Alignment a;
  if (format & DT_CENTER)
    a |= Qt::AlignHCenter;
  else if (format & DT_RIGHT)
    a |= Qt::AlignRight;
  else
    a |= Qt::AlignLeft;
  // Vertical alignment counts only together with DT_SINGLELINE; wrapped text stays at the top.
  // PreparerEcriture adds that flag to unwrapped text, so DT_VCENTER alone is enough for callers
  // of EcrireTexte.
  if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
    a |= Qt::AlignVCenter;
  else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
    a |= Qt::AlignBottom;
  else
    a |= Qt::AlignTop;
  return a;
}

int DrapeauxQt(std::uint32_t format) {
  int f = static_cast<int>(AlignementQt(format));
  if (format & DT_WORDBREAK) f |= Qt::TextWordWrap;
  if (format & DT_SINGLELINE) f |= Qt::TextSingleLine;
  // Without DT_NOPREFIX, Qt takes an ampersand as a shortcut mark and does not show it.
  if (!(format & DT_NOPREFIX)) f |= Qt::TextShowMnemonic;
  return f;
}

// Draws with a transparent background, clipped unless DT_NOCLIP, and puts
// the painter back as it was.
void Dessiner(QPainter& p, const QRect& r, const QString& texte, std::uint32_t format) {
  p.save();
  p.setBackgroundMode(Qt::TransparentMode);
  // The intersection keeps a clip the caller has already set; replacing it would let the text
  // spill outside.
  if (!(format & DT_NOCLIP)) p.setClipRect(r, Qt::IntersectClip);
  p.drawText(r, DrapeauxQt(format), texte);
  p.restore();
}

}  // namespace

TColor CouleurVersRGB(TColor couleur) {
  if (couleur & 0x80000000u) {
    // Only the low byte identifies a system colour. An index absent from the table gives black.
    const TColor index = couleur & 0xFF;
    for (const auto& s : CouleursSysteme)
      if (s.index == index) return s.valeur;
    return 0;
  }
  return couleur & 0xFFFFFF;
}

QColor VersQColor(TColor couleur) {
  const TColor c = CouleurVersRGB(couleur);
  return QColor(R(c), G(c), B(c));
}

TColor DepuisQColor(const QColor& c) { return RGBCouleur(c.red(), c.green(), c.blue()); }

namespace graphpan {

std::pair<QRect, std::uint32_t> PreparerEcriture(const QRect& Rect, int LargeurTexte,
                                                 std::uint32_t Format) {
  QRect r = Rect;
  std::uint32_t f = Format;
  // Centring needs three pixels to spare. In a rectangle 50 wide, a text of 47 stays centred (51 >
  // 51 is false), while one of 48 is written from the left, inset by 3, so that its beginning
  // stays visible.
  if ((f & DT_CENTER) && LargeurTexte + 4 > Rect.width() + 1) {
    r.adjust(3, 0, -3, 0);
    f &= ~DT_CENTER;
  }
  if (!(f & DT_WORDBREAK)) f |= DT_SINGLELINE;
  f |= DT_NOPREFIX;
  return {r, f};
}

void EcrireTexte(QPainter& Canvas, const QRect& Rect, const std::string& Texte,
                 std::uint32_t Format) {
  const QString t = VersQString(Texte);
  const int largeur = QFontMetrics(Canvas.font()).horizontalAdvance(t);
  const auto [r, f] = PreparerEcriture(Rect, largeur, Format);
  Dessiner(Canvas, r, t, f);
}

void EcrireTexteCellule(QPainter& Canvas, const QRect& Rect, int MargeH, int MargeHaut,
                        const std::string& Texte, std::uint32_t Format) {
  Canvas.fillRect(Rect, Canvas.brush());
  EcrireTexteCelluleSansFond(Canvas, Rect, MargeH, MargeHaut, Texte, Format);
}

void EcrireTexteCelluleSansFond(QPainter& Canvas, const QRect& Rect, int MargeH, int MargeHaut,
                                const std::string& Texte, std::uint32_t Format) {
  EcrireTexte(Canvas, Rect.adjusted(MargeH, MargeHaut, -MargeH, 0), Texte, Format);
}

bool TexteTientDans(QPainter& Canvas, const QRect& Rect, const std::string& Texte) {
  const QFontMetrics m(Canvas.font());
  const QString t = VersQString(Texte);
  return m.horizontalAdvance(t) <= Rect.width() && m.height() <= Rect.height();
}

std::string TexteAvecComplement(const std::string& Texte1, const std::string& Texte2,
                                QPainter& Canvas, const QRect& Rect, int MargeH, int MargeHaut) {
  // Texte1 is returned even when it does not fit by itself; only the joined text is measured.
  if (Texte1.empty()) return Texte2;
  if (Texte2.empty()) return Texte1;
  const std::string complet = Texte1 + " " + Texte2;
  const QRect zone = Rect.adjusted(MargeH, MargeHaut, -MargeH, 0);
  return TexteTientDans(Canvas, zone, complet) ? complet : Texte1;
}

void EcrireTexteAvecComplement(const std::string& Texte1, const std::string& Texte2,
                               QPainter& Canvas, const QRect& Rect, int MargeH, int MargeHaut) {
  // With two empty texts the cell is not even filled, so what was painted there before remains.
  if (Texte1.empty() && Texte2.empty()) return;
  EcrireTexteCellule(Canvas, Rect, MargeH, MargeHaut,
                     TexteAvecComplement(Texte1, Texte2, Canvas, Rect, MargeH, MargeHaut), 0);
}

void EcrireTexteCentreMultiLigne(QPainter& Canvas, const QRect& Rect, const std::string& Texte,
                                 bool Actif) {
  Canvas.fillRect(Rect, Canvas.brush());
  if (Texte.empty()) return;
  const QString t = VersQString(Texte);
  const int drapeaux = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
  // The height of 100000 leaves the wrapped text room to grow, so only the width shapes the
  // measurement.
  const QRect mesure =
      QFontMetrics(Canvas.font()).boundingRect(QRect(0, 0, Rect.width(), 100000), drapeaux, t);
  const int a = Actif ? 1 : 0;
  QRect r = Rect;
  // The 4 pixels keep the narrowed rectangle wider than the measured text, so it wraps as it did
  // when measured. For a width of 100 and a text of 60, ecartH is 36, d is 17 when Actif, and 66
  // pixels remain.
  const int ecartH = Rect.width() - (mesure.width() + 4);
  if (ecartH > 0) {
    const int d = (ecartH - a) / 2;
    r.adjust(d, 0, -d, 0);
  }
  if (mesure.height() < Rect.height()) {
    const int d = (Rect.height() - mesure.height() - a) / 2;
    r.adjust(0, d, 0, -d);
  }
  Canvas.save();
  Canvas.setBackgroundMode(Qt::TransparentMode);
  if (!Actif) {
    Canvas.setPen(VersQColor(clBtnHighlight));
    Canvas.drawText(r.translated(1, 1), drapeaux, t);
    Canvas.setPen(VersQColor(clBtnShadow));
  }
  Canvas.drawText(r, drapeaux, t);
  const QPen stylo = Canvas.pen();
  Canvas.restore();
  if (!Actif) Canvas.setPen(stylo);  // the canvas keeps the shadow colour
}

TPoliceOrientee CreerPoliceOrientee(const QFont& Police, int Angle) { return {Police, Angle}; }

void EcrireTexteOriente(QPainter& Canvas, const QRect& Rect, int DecalageX, int DecalageBas,
                        int Angle, const std::string& Texte) {
  const QString t = VersQString(Texte.substr(0, 255));
  // Set before save(), so the canvas still has no brush after the call.
  Canvas.setBrush(Qt::NoBrush);
  Canvas.save();
  Canvas.setBackgroundMode(Qt::TransparentMode);
  // The clip must come before the translation and rotation, or it would be turned along with the
  // text.
  Canvas.setClipRect(Rect, Qt::IntersectClip);
  // Rect.bottom() is the last row inside; the reference point lies on the
  // rectangle's bottom edge.
  Canvas.translate(Rect.left() + DecalageX, Rect.top() + Rect.height() - DecalageBas);
  // Qt turns clockwise for positive angles, hence the sign. Drawing at the ascent puts the top
  // left corner of the text, not its baseline, on the reference point.
  Canvas.rotate(-Angle);
  Canvas.drawText(QPoint(0, QFontMetrics(Canvas.font()).ascent()), t);
  Canvas.restore();
}

std::vector<TSegment> SegmentsHachures(const QRect& Rect, int Ecart) {
  std::vector<TSegment> segments;
  // A step of zero or less would keep the loop below from ending.
  if (Ecart <= 0) return segments;
  const int gauche = Rect.left(), haut = Rect.top();
  const int droite = Rect.left() + Rect.width(), bas = Rect.top() + Rect.height();
  const int hauteur = Rect.height();
  // Along a line x + y is constant, and c walks the top edge, then continues down the right one.
  // For a rectangle 10 by 4 at the origin and Ecart 5, c = 5 joins (4, 0) to (0, 4) and c = 10
  // joins (9, 0) to (5, 4).
  for (int c = gauche; c < droite + hauteur; c += Ecart) {
    TSegment s;
    s.Debut = c > droite ? QPoint(droite - 1, haut + c - droite) : QPoint(c - 1, haut);
    s.Fin =
        c > gauche + hauteur ? QPoint(c - 1 - hauteur, bas) : QPoint(gauche - 1, haut + c - gauche);
    segments.push_back(s);
  }
  return segments;
}

void HachurerRect(QPainter& Canvas, const QRect& Rect, int Ecart, TColor CouleurA,
                  TColor CouleurB) {
  QPen stylo = Canvas.pen();
  const QColor a = VersQColor(CouleurA), b = VersQColor(CouleurB);
  for (const TSegment& s : SegmentsHachures(Rect, Ecart)) {
    Canvas.setPen(stylo);
    Canvas.drawLine(s.Debut, s.Fin);
    // A pen that is not CouleurB turns to CouleurB, otherwise to CouleurA. The canvas keeps the
    // colour due for the next line.
    stylo.setColor(stylo.color().rgb() == b.rgb() ? a : b);
  }
  Canvas.setPen(stylo);
}

void PeindreCelluleFixe(QPainter& Canvas, const QRect& Rect, TColor CouleurFixe) {
  Canvas.fillRect(Rect.adjusted(0, 0, 0, 1), VersQColor(CouleurFixe));
}

// Integer arithmetic with half the divisor added for rounding. For clGreen (0, 128, 0), M + m is
// 128, so L = 30975 / 510 = 60, S = 240 and H = 80; TSLVersRGB turns these back into (0, 128, 0).
void RGBVersTSL(TColor Couleur, TypeTSL& TSL) {
  const TColor c = CouleurVersRGB(Couleur);
  const int r = R(c), g = G(c), b = B(c);
  const int M = std::max({r, g, b}), m = std::min({r, g, b});
  const int L = ((M + m) * 240 + 255) / 510;
  int S, H;
  if (M == m) {
    S = 0;
    // A grey has no hue. TSLVersRGB ignores this value when S is 0, but CouleurTexteContrastee
    // reads it, so a mid grey gets yellow text.
    H = 160;
  } else {
    const int d = M - m;
    if (L <= 120)
      S = (d * 240 + (M + m) / 2) / (M + m);
    else
      S = (d * 240 + (510 - M - m) / 2) / (510 - M - m);
    const int Rd = ((M - r) * 40 + d / 2) / d;
    const int Gd = ((M - g) * 40 + d / 2) / d;
    const int Bd = ((M - b) * 40 + d / 2) / d;
    if (r == M)
      H = Bd - Gd;
    else if (g == M)
      H = 80 + Rd - Bd;
    else
      H = 160 + Gd - Rd;
    // Magenta gives 0 - 40 = -40 here, which wraps to 200 on the circle of 240.
    if (H < 0) H += 240;
    if (H > 240) H -= 240;
  }
  TSL.Teinte = static_cast<std::uint16_t>(H);
  TSL.Luminance = static_cast<std::uint16_t>(L);
  TSL.Saturation = static_cast<std::uint16_t>(S);
}

// One channel's level along the hue circle: it rises from P to Q up to 40, stays at Q up to 120,
// falls back by 160 and then stays at P. The wrapping allows for the shifts of 80 either way made
// by TSLVersRGB.
int TeinteVersRGB(int P, int Q, int h) {
  if (h < 0) h += 240;
  if (h > 240) h -= 240;
  if (h < 40) return P + ((Q - P) * h + 20) / 40;
  if (h < 120) return Q;
  if (h < 160) return P + ((Q - P) * (160 - h) + 20) / 40;
  return P;
}

TColor TSLVersRGB(const TypeTSL& TSL) {
  const int H = TSL.Teinte, L = TSL.Luminance, S = TSL.Saturation;
  if (S == 0) {
    const int v = L * 255 / 240;
    return RGBCouleur(v, v, v);
  }
  const int M2 = L <= 120 ? (L * (240 + S) + 120) / 240 : L + S - (L * S + 120) / 240;
  const int M1 = 2 * L - M2;
  auto canal = [&](int h) { return (TeinteVersRGB(M1, M2, h) * 255 + 120) / 240; };
  return RGBCouleur(canal(H + 80), canal(H), canal(H - 80));
}

// Actif means that the change applies, not that something is enabled. Luminance moves halfway to
// 240: black goes from 0 to 120 and comes back as grey 127.
TColor EclaircirCouleur(bool Actif, TColor Couleur) {
  if (!Actif) return Couleur;
  TypeTSL t;
  RGBVersTSL(Couleur, t);
  t.Luminance = static_cast<std::uint16_t>(t.Luminance + (240 - t.Luminance) / 2);
  return TSLVersRGB(t);
}

TColor AssombrirCouleur(bool Actif, TColor Couleur) {
  if (!Actif) return Couleur;
  TypeTSL t;
  RGBVersTSL(Couleur, t);
  t.Luminance = static_cast<std::uint16_t>(t.Luminance * 7 / 12);
  return TSLVersRGB(t);
}

TColor CouleurSurFond(TColor Couleur, TColor Fond) {
  // Text keeps its own hue and saturation and only its luminance adapts. Pure red on the button
  // face (luminance 226) drops from 120 to 90 and becomes (191, 0, 0); on a ground below 76 it is
  // raised to 210.
  TypeTSL c, f;
  RGBVersTSL(Couleur, c);
  RGBVersTSL(Fond, f);
  // A colour darker than 30 would wrap below black: it stays black.
  c.Luminance = f.Luminance < 76 ? 210 : static_cast<std::uint16_t>(std::max(0, c.Luminance - 30));
  return TSLVersRGB(c);
}

TColor CouleurTexteContrastee(TColor Fond) {
  TypeTSL f;
  RGBVersTSL(Fond, f);
  if (f.Luminance <= 90) return clYellow;
  if (f.Luminance > 160) return clBlack;
  // Between 91 and 160 the hue decides: lime (80) takes black text, blue (160) takes yellow.
  return f.Teinte > 120 ? clYellow : clBlack;
}

}  // namespace graphpan

TGraphicPanel::TGraphicPanel(QWidget* parent) : QFrame(parent) {}

void TGraphicPanel::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  if (OnPaint) {
    QPainter p(this);
    OnPaint(*this, p);
  }
}

}  // namespace zem

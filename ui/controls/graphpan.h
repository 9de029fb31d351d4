#pragma once
// The small drawing routines with which lists and grids paint their cells,
// colour arithmetic on hue, luminance and saturation, hatching and rotated
// text, and TGraphicPanel, a panel painted by its owner.
//
// Colours are the program's colour values $00BBGGRR; system colours
// ($80000000 + index) have fixed values of their own so that every screen and
// print looks the same on every machine. Texts are Windows-1252. A "canvas"
// is a QPainter: its font, brush and pen are the canvas's.

#include <QFont>
#include <QFrame>
#include <QPainter>
#include <QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zem {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clHighlight = 0x8000000D;
inline constexpr TColor clHighlightText = 0x8000000E;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clGrayText = 0x80000011;
inline constexpr TColor clBtnText = 0x80000012;
inline constexpr TColor clBtnHighlight = 0x80000014;
inline constexpr TColor clInfoBk = 0x80000018;

// The colours of a place unavailable, unavailable softly and wished, which
// the grids of places and the settings' grids of the establishment paint
// alike.
inline constexpr TColor CouleurIndisponible = 0x2E31A7;
inline constexpr TColor CouleurIndisponibleSouple = 0x00A6DD;
inline constexpr TColor CouleurVoeu = 0x305A2E;

// The RGB value of a colour (system colours take their fixed values).
TColor CouleurVersRGB(TColor couleur);
QColor VersQColor(TColor couleur);
TColor DepuisQColor(const QColor& couleur);

// Flags of text drawing (DrawText).
inline constexpr std::uint32_t DT_LEFT = 0x0;
inline constexpr std::uint32_t DT_CENTER = 0x1;
inline constexpr std::uint32_t DT_RIGHT = 0x2;
inline constexpr std::uint32_t DT_VCENTER = 0x4;
inline constexpr std::uint32_t DT_BOTTOM = 0x8;
inline constexpr std::uint32_t DT_WORDBREAK = 0x10;
inline constexpr std::uint32_t DT_SINGLELINE = 0x20;
inline constexpr std::uint32_t DT_NOCLIP = 0x100;
inline constexpr std::uint32_t DT_CALCRECT = 0x400;
inline constexpr std::uint32_t DT_NOPREFIX = 0x800;

// Hue, luminance and saturation, each 0..240.
struct TypeTSL {
  std::uint16_t Teinte = 0;
  std::uint16_t Luminance = 0;
  std::uint16_t Saturation = 0;
};

namespace graphpan {

// Draws the text in the rectangle with a transparent background (Format: DT_
// flags). A centred text that does not fit is written left-aligned 3 pixels
// inside; DT_SINGLELINE is added unless DT_WORDBREAK is given; an ampersand
// is always shown as such.
void EcrireTexte(QPainter& Canvas, const QRect& Rect, const std::string& Texte,
                 std::uint32_t Format);
// The rectangle and flags EcrireTexte draws with, for a text of that width.
std::pair<QRect, std::uint32_t> PreparerEcriture(const QRect& Rect, int LargeurTexte,
                                                 std::uint32_t Format);
// Fills the rectangle with the canvas's brush, then writes the text in it
// reduced by MargeH left and right and MargeHaut at the top.
void EcrireTexteCellule(QPainter& Canvas, const QRect& Rect, int MargeH, int MargeHaut,
                        const std::string& Texte, std::uint32_t Format);
void EcrireTexteCelluleSansFond(QPainter& Canvas, const QRect& Rect, int MargeH, int MargeHaut,
                                const std::string& Texte, std::uint32_t Format);
// Texte1 + " " + Texte2 when it fits in the rectangle less the margins, else
// Texte1 alone; with one text only, that one.
void EcrireTexteAvecComplement(const std::string& Texte1, const std::string& Texte2,
                               QPainter& Canvas, const QRect& Rect, int MargeH, int MargeHaut);
// The text that EcrireTexteAvecComplement writes.
std::string TexteAvecComplement(const std::string& Texte1, const std::string& Texte2,
                                QPainter& Canvas, const QRect& Rect, int MargeH, int MargeHaut);
bool TexteTientDans(QPainter& Canvas, const QRect& Rect, const std::string& Texte);
// Fills the rectangle and writes the text word-wrapped and centred in it;
// engraved (highlight then shadow) when not Actif.
void EcrireTexteCentreMultiLigne(QPainter& Canvas, const QRect& Rect, const std::string& Texte,
                                 bool Actif);
// The font turned by Angle degrees (counter-clockwise).
struct TPoliceOrientee {
  QFont Police;
  int Angle = 0;
};
TPoliceOrientee CreerPoliceOrientee(const QFont& Police, int Angle);
// Writes the text (at most 255 characters) turned by Angle degrees from
// (Rect.left + DecalageX, Rect.bottom - DecalageBas), clipped to Rect.
void EcrireTexteOriente(QPainter& Canvas, const QRect& Rect, int DecalageX, int DecalageBas,
                        int Angle, const std::string& Texte);
// Diagonal lines at 45 degrees, one every Ecart pixels, alternating the two
// colours after the first line drawn in the pen's colour.
void HachurerRect(QPainter& Canvas, const QRect& Rect, int Ecart, TColor CouleurA, TColor CouleurB);
struct TSegment {
  QPoint Debut, Fin;
};
std::vector<TSegment> SegmentsHachures(const QRect& Rect, int Ecart);
// Fills the cell's rectangle, one pixel taller, with the fixed colour of its list.
void PeindreCelluleFixe(QPainter& Canvas, const QRect& Rect, TColor CouleurFixe);

// Colour arithmetic on a 0..240 scale.
void RGBVersTSL(TColor Couleur, TypeTSL& TSL);
TColor TSLVersRGB(const TypeTSL& TSL);
int TeinteVersRGB(int P, int Q, int h);
TColor EclaircirCouleur(bool Actif, TColor Couleur);
TColor AssombrirCouleur(bool Actif, TColor Couleur);
TColor CouleurSurFond(TColor Couleur, TColor Fond);
TColor CouleurTexteContrastee(TColor Fond);

}  // namespace graphpan

// A panel whose owner paints on it: OnPaint runs after the panel has painted
// itself.
class TGraphicPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TGraphicPanel(QWidget* parent = nullptr);
  std::function<void(TGraphicPanel& Sender, QPainter& Canvas)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace zem

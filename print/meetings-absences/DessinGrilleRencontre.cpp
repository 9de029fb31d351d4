/*
 * Works out which hours each page of a meeting planning shows, turns them into a geometry on the
 * sheet, and draws the hour grid, the meeting boxes and the legend swatches from it. The path runs
 * from the session's start and length to PageHeures and DiviseurColonnes, then to GeometrieGrille,
 * whose result feeds both DessinerGrilleHeures and BoiteRencontre; the rectangle of the latter is
 * what DessinerBoite fills. The calculations keep no state, while the drawing functions work
 * through the band's current font and painter, so text is measured only after its size is set.
 */
#include "print/meetings-absences/DessinGrilleRencontre.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "framework/PagesDeCode.h"
#include "framework/Times.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"

namespace zem {
namespace DessinGrilleRencontre {

namespace {

const QColor FaceBouton(0xF0, 0xF0, 0xF0);

// Rounds up to the full hour: 605 gives 660, while 600 stays 600.
std::int32_t ArrondiHeure(std::int32_t minute) { return (minute + 59) / 60 * 60; }

// Measured on the report's measuring device at the band's current size, so the size must be set
// before the call.
double HauteurT(TQRVCLBande& b, bool gras) {
  return QFontMetricsF(b.Report().Police(b.TaillePolice(), gras), &VclQrReport::DeviceMesure()).height();
}

// The band's font at a size in points, whatever the report's size.
void Taille(TQRVCLBande& b, const QColor& couleur, bool gras, double taille) {
  // DefinirPolice takes a difference from the report's size, hence the subtraction: 8 points in a
  // 10-point report passes -2.
  b.DefinirPolice(couleur, gras, taille - b.Report().TaillePolice);
}

// "#rrggbb", as the recorder names the fills.
std::string NomCouleur(const QColor& c) {
  static const char chiffres[] = "0123456789abcdef";
  std::string t = "#";
  for (const int v : {c.red(), c.green(), c.blue()}) {
    t += chiffres[(v >> 4) & 15];
    t += chiffres[v & 15];
  }
  return t;
}

// An invalid colour is neither recorded nor painted. The record holds the bounding rectangle, not
// the shape, and the painter's pen and brush are put back afterwards.
void Polygone(TQRVCLBande& b, const QPolygonF& forme, const QColor& couleur, const char* operation) {
  if (!couleur.isValid()) return;
  b.Enregistrer(operation, forme.boundingRect(), NomCouleur(couleur));
  QPainter& p = b.Peintre();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  p.drawPolygon(forme);
  p.restore();
}

}  // namespace

void Trait(TQRVCLBande& b, double x1, double y1, double x2, double y2) {
  b.Enregistrer("trait", QRectF(QPointF(x1, y1), QPointF(x2, y2)), "");
  // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's scale. The pen stays set
  // on the painter after the call.
  b.Peintre().setPen(QPen(Qt::black, 0));
  b.Peintre().drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void DefinirTaille(TQRVCLBande& b, bool gras, double taille) { Taille(b, Qt::black, gras, taille); }

TCouleursVoeux CouleursVoeux(bool noirEtBlanc) {
  if (noirEtBlanc) return {{QColor(255, 255, 255), FaceBouton, QColor(128, 128, 128), QColor(0, 0, 0)}, FaceBouton};
  return {{QColor(255, 255, 255), QColor(247, 185, 93), QColor(126, 236, 170), QColor(249, 89, 89)},
          QColor(255, 255, 175)};
}

// A valid value comes back unchanged, so PageHeures can pass its checked value on to
// NombrePagesGrille, which checks again.
int HeuresParPageValides(std::int32_t heures) { return heures >= 1 && heures <= 24 ? heures : 5; }

int NombrePagesGrille(std::int32_t debutSession, std::int32_t duree, int heuresParPage) {
  const int h = HeuresParPageValides(heuresParPage);
  // Counted from the start of the session's first hour, as the columns are. A session at 8:30
  // (510) lasting 300 minutes gives 30 + 300 = 330, hence two pages at 5 hours a page. A negative
  // length counts as zero.
  const std::int32_t minutes = debutSession % 60 + std::max(duree, 0);
  return std::max<std::int32_t>(1, (minutes + 60 * h - 1) / (60 * h));
}

TPageHeures PageHeures(std::int32_t debutSession, std::int32_t duree, int heuresParPage, int page) {
  const int h = HeuresParPageValides(heuresParPage);
  TPageHeures p;
  p.PremiereHeure = (page - 1) * h;
  p.Debut = 60 * p.PremiereHeure;
  p.Fin = p.Debut + 60 * h;
  // For that 8:30 session, page 2 has grid minutes 300 to 600 and starts at clock minute 480 + 300
  // = 780, 13:00.
  p.PremiereMinuteJour = debutSession - debutSession % 60 + p.Debut;
  p.Colonnes = h;
  if (page >= NombrePagesGrille(debutSession, duree, h)) {
    const std::int32_t fin = ArrondiHeure(debutSession + std::max(duree, 0));
    // The last page stops at the session's end rounded up: 810 becomes 840, so page 2 shows (840 -
    // 780) / 60 = 1 column. Fin still covers the full page, and a page number past the end is
    // clamped to 0 columns.
    p.Colonnes = std::clamp<std::int32_t>((fin - p.PremiereMinuteJour) / 60, 0, h);
  }
  return p;
}

int DiviseurColonnes(std::int32_t debutSession, std::int32_t duree, int heuresParPage, bool occuperEspace,
                     bool portrait) {
  const int h = HeuresParPageValides(heuresParPage);
  if (occuperEspace) {
    // The hours touched, partial ones included: 30 + 300 minutes give 6. The divisor is then the
    // smaller of this and the page's hours, never under 1 even for an empty session.
    const std::int32_t heuresSession = (debutSession % 60 + std::max(duree, 0) + 59) / 60;
    return std::max(1, std::min<int>(h, heuresSession));
  }
  // With 3 hours a page in landscape the width is still divided by 6, so the columns fill only
  // half of it.
  return std::max(h, portrait ? 4 : 6);
}

TGrilleHeures GeometrieGrille(const QRectF& cadre, double echelle, int diviseur, int colonnes) {
  TGrilleHeures g;
  g.Cadre = cadre;
  g.Echelle = echelle;
  g.Colonnes = colonnes;
  // One scale is taken off on each side. The width depends on the divisor, not on the columns
  // shown, so a shorter last page keeps the same column width and its grid ends earlier.
  g.Colonne = std::max(0.0, (cadre.width() - 2 * echelle) / std::max(diviseur, 1));
  // Three minute rows are kept for the hours' labels and the margins.
  const double h = cadre.height() - 3 * std::floor(cadre.height() / 60);
  // A frame 630 high gives 630 - 3 * 10 = 600, so a minute is 10 high: two rows above the grid,
  // one left below.
  g.Minute = std::max(0.0, h / 60);
  return g;
}

std::optional<QRectF> BoiteRencontre(const TGrilleHeures& g, const TPageHeures& page, std::int32_t u,
                                     std::int32_t duree) {
  if (u < page.Debut || u >= page.Fin || duree <= 0) return std::nullopt;
  const int colonne = u / 60 - page.PremiereHeure;
  // Needed besides the test on Fin, because a last page can show fewer columns than its minutes
  // span.
  if (colonne >= page.Colonnes) return std::nullopt;
  const double haut = g.HautMinutes() + (u % 60) * g.Minute;
  // A meeting does not run on into the next column: one starting at minute 45 for 30 minutes is
  // drawn 15 rows high.
  const double bas = std::min(haut + duree * g.Minute, g.BasMinutes());
  const double gauche = g.Gauche() + g.Colonne * colonne;
  return QRectF(QPointF(gauche, haut), QPointF(gauche + g.Colonne, bas));
}

double CoteTriangle(std::int32_t duree, double minute) { return std::min<std::int32_t>(duree, 3) * minute; }

QPolygonF TriangleCoin(const QRectF& boite, double cote) {
  const QPointF coin = boite.bottomRight();
  return QPolygonF({coin, QPointF(coin.x() - cote, coin.y()), QPointF(coin.x(), coin.y() - cote)});
}

int TDecoupageListe::NombrePages(std::uint32_t m) const {
  // A capacity of zero or less on either kind of page gives one page, and Page then lists nothing.
  if (Premiere <= 0 || Suivantes <= 0 || m <= static_cast<std::uint32_t>(Premiere)) return 1;
  const std::uint32_t reste = m - static_cast<std::uint32_t>(Premiere);
  const auto suivantes = static_cast<std::uint32_t>(Suivantes);
  // Rounded up: 25 meetings with 10 on the first page and 12 on the next ones leave 15, hence 1 +
  // 2 = 3 pages.
  return 1 + static_cast<int>((reste + suivantes - 1) / suivantes);
}

std::pair<std::uint32_t, std::uint32_t> TDecoupageListe::Page(std::uint32_t m, int page) const {
  if (Premiere <= 0 || Suivantes <= 0 || page < 1) return {m, 0};
  // In 64 bits so that a large page number cannot wrap round. With 10 then 12 a page, page 3
  // starts at rank 22 and lists the last 3 of 25 meetings.
  const std::uint64_t debut = page == 1 ? 0
                                        : static_cast<std::uint64_t>(Premiere) +
                                              static_cast<std::uint64_t>(page - 2) * static_cast<std::uint64_t>(Suivantes);
  if (debut >= m) return {m, 0};
  const auto capacite = static_cast<std::uint64_t>(page == 1 ? Premiere : Suivantes);
  return {static_cast<std::uint32_t>(debut), static_cast<std::uint32_t>(std::min<std::uint64_t>(capacite, m - debut))};
}

std::string LibellePage(const std::string& nom, int page, int pages) {
  return nom + " - " + std::to_string(page) + "/" + std::to_string(pages);
}

void DessinerLibellePage(TQRVCLBande& b, const QRectF& ligne, const std::string& libelle) {
  const double taille = b.TaillePolice();
  Taille(b, Qt::black, false, b.Report().TaillePolice - 2);
  // Moved up by the line's own height, so the label needs free space above that line.
  b.EcrireTexte(ligne.translated(0, -ligne.height()), Qt::AlignRight | Qt::AlignVCenter, libelle, false);
  Taille(b, Qt::black, false, taille);
}

double LargeurEchelle(TQRVCLBande& b) {
  const double taille = b.TaillePolice();
  // The size DessinerGrilleHeures writes its marks in; the two must stay equal for the scale to
  // fit them.
  Taille(b, Qt::black, false, 8);
  const double m = b.LargeurTexte("---50 min---");
  Taille(b, Qt::black, false, taille);
  return m;
}

void DessinerGrilleHeures(TQRVCLBande& b, const TGrilleHeures& g, const TPageHeures& page,
                          const TTextesGrille& textes) {
  const double taille = b.TaillePolice();
  Taille(b, Qt::black, false, 8);
  const double M = g.Echelle, C = g.Colonne, w = g.Minute;
  const bool decimal = !Times::Reglages().SaisieEnMinutes;
  for (int j = 0; j < g.Colonnes; ++j) {
    // The label fills the two minute rows between the frame's top and the first minute.
    const QRectF titre(g.Gauche() + j * C, g.Cadre.top(), C, 2 * w);
    b.EcrireTexte(titre, Qt::AlignCenter, TCustomTime::DureeEnChaine(page.PremiereMinuteJour + 60 * j, false, decimal),
                  false);
  }
  if (g.Colonnes <= 0) {
    // The size is restored on this early exit too.
    Taille(b, Qt::black, false, taille);
    return;
  }
  const double hauteurTexte = HauteurT(b, false);
  const double droite = g.Droite();
  for (int q = 0; q < 4; ++q) {
    const double hautQuart = g.HautMinutes() + q * 15 * w, basQuart = hautQuart + 15 * w;
    // Each quarter of an hour a framed box in every column.
    for (int j = 0; j <= g.Colonnes; ++j) Trait(b, g.Gauche() + j * C, hautQuart, g.Gauche() + j * C, basQuart);
    Trait(b, g.Gauche(), hautQuart, droite, hautQuart);
    Trait(b, g.Gauche(), basQuart, droite, basQuart);
    for (int i = 1; i <= 15; ++i) {
      const double bas = hautQuart + i * w;
      const bool finHeure = q == 3 && i == 15;
      // The left scale also carries the text marks, so its quarter ticks stay at M / 4 and only
      // the hour's end reaches M / 2; on the right each quarter does.
      const double gaucheCourt = (i % 5 == 0) ? M / 4 : M / 10;
      Trait(b, g.Gauche() - (finHeure ? M / 2 : gaucheCourt), bas, g.Gauche(), bas);
      const double droitCourt = i == 15 ? M / 2 : (i % 5 == 0) ? M / 4 : M / 10;
      Trait(b, droite, bas, droite + droitCourt, bas);
      // Ticks are drawn at the bottom of each minute, so the hour's top line needs its own pair,
      // once.
      if (q == 0 && i == 1) {
        Trait(b, g.Gauche() - M / 2, hautQuart, g.Gauche(), hautQuart);
        Trait(b, droite, hautQuart, droite + M / 2, hautQuart);
      }
      // The hour's end has no mark: Quarts holds three texts, for q from 0 to 2.
      if (i == 15 && q < 3)
        b.EcrireTexte(QRectF(g.Cadre.left(), bas - w + w / 4, M, 2 * hauteurTexte), Qt::AlignLeft | Qt::AlignTop,
                      textes.Quarts[static_cast<std::size_t>(q)], false);
    }
  }
  Taille(b, Qt::black, false, taille);
}

void DessinerBoite(TQRVCLBande& b, const QRectF& boite, const QColor& fond, const QColor& coin, double cote,
                   const std::vector<std::string>& lignes, int tailleMinimale, bool contenues) {
  const double taille = b.TaillePolice();
  // A wish of no level has no fill.
  if (fond.isValid()) b.RemplirFond(boite, fond, false);
  // The corner goes over the fill and under the frame, which therefore stays whole.
  if (coin.isValid()) Polygone(b, TriangleCoin(boite, cote), coin, "coin");
  b.TracerBordures(boite, Cotes::Tous);
  std::vector<std::string> texte;
  for (const std::string& l : lignes)
    if (!l.empty()) texte.push_back(l);
  if (!texte.empty()) {
    double t = taille;
    Taille(b, Qt::black, false, t);
    // Measured once at the starting size and not reduced along with the font.
    const double marge = 2 * b.LargeurTexte("i");
    const auto tropLarge = [&] {
      for (const std::string& l : texte)
        if (b.LargeurTexte(l) + marge > boite.width()) return true;
      return false;
    };
    // The font is set again at each step because the width and height tests measure at the band's
    // current size.
    const auto reduire = [&] {
      t -= 1;
      Taille(b, Qt::black, false, t);
    };
    while (tropLarge() && t > tailleMinimale) reduire();
    const auto n = static_cast<double>(texte.size());
    // An overflow under 2 units is accepted: three lines of 12 in a box of 35 keep their size. In
    // a box of 33 the font shrinks until the lines fit entirely or the smallest size is reached.
    if (n * HauteurT(b, false) - boite.height() >= 2) {
      while (n * HauteurT(b, false) > boite.height() && t > tailleMinimale) reduire();
      while (tropLarge() && t > tailleMinimale) reduire();
    }
    QRectF r = boite;
    // Centres the block vertically; when it is still taller than the box this starts above the
    // box's top.
    r.setTop(r.top() + (boite.height() - n * HauteurT(b, false)) / 2);
    for (std::size_t i = 0; i < texte.size(); ++i) {
      std::string l = texte[i];
      b.TronquerTexte(l, 0, i == 0 && l.find('(') != std::string::npos ? ".)" : ".", boite);
      // The top moves down even for a line left out, so the lines after it are left out as well.
      if (contenues && boite.bottom() - r.top() < HauteurT(b, false)) {
        r.setTop(r.top() + HauteurT(b, false));
        continue;
      }
      b.EcrireLigne(r, Qt::AlignHCenter | Qt::AlignTop, l, 0);
    }
  }
  Taille(b, Qt::black, false, taille);
}

void EcrireParagraphe(TQRVCLBande& b, const QRectF& r, const std::string& texte, bool gras) {
  // An empty text leaves no record either.
  if (texte.empty()) return;
  b.Enregistrer("paragraphe", r, texte);
  QPainter& p = b.Peintre();
  p.save();
  p.setFont(b.Report().Police(b.TaillePolice(), gras));
  p.setPen(Qt::black);
  const double marge = b.LargeurTexte("i");
  // The text is held in the ANSI code page and converted to UTF-16 for Qt; one "i" of margin is
  // kept on each side.
  p.drawText(r.adjusted(marge, 0, -marge, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(texte)));
  p.restore();
}

double HauteurTexte(TQRVCLBande& b, bool gras) { return HauteurT(b, gras); }

void DessinerPastille(TQRVCLBande& b, double x, double haut, double a, const QColor& couleur, bool entier) {
  const double q = a / 8;
  // The swatch starts one row height right of x: for a = 16 it is 16 wide and 12 high, with 2 free
  // above and below.
  const QRectF carre(QPointF(x + a, haut + q), QPointF(x + 2 * a, haut + a - q));
  if (entier) {
    // The square whose bottom-right corner is cut, as a box's corner is.
    const double coupe = a / 2;
    const QPolygonF forme({carre.topLeft(), carre.topRight(), QPointF(carre.right(), carre.bottom() - coupe),
                           QPointF(carre.right() - coupe, carre.bottom()), carre.bottomLeft()});
    Polygone(b, forme, couleur, "pastille");
    // Polygone has restored the painter, so the outline sets its own pen, and no brush, which
    // would otherwise cover the fill. With an invalid colour the outline alone is drawn.
    b.Peintre().setPen(QPen(Qt::black, 0));
    b.Peintre().setBrush(Qt::NoBrush);
    b.Peintre().drawPolygon(forme);
  } else {
    const QPolygonF coin = TriangleCoin(carre, a / 2);
    Polygone(b, coin, couleur, "pastille");
    b.Peintre().setPen(QPen(Qt::black, 0));
    b.Peintre().setBrush(Qt::NoBrush);
    b.Peintre().drawPolygon(coin);
  }
}

}  // namespace DessinGrilleRencontre
}  // namespace zem

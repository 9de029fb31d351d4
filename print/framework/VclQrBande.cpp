/*
 * Draws one page of a list print by walking its rows and calling the column procedures cell by
 * cell. ImprimerLignes borrows the caller's painter for the walk and moves the report's current
 * row forward, so the next page carries on from there. Column procedures draw through the helpers,
 * which share one current font and colour set by DefinirPolice. Operations are also told to the
 * report's recorder as text, if it has one. CalculerMesures must have set the row height and the
 * rows per page in the report before a page is drawn.
 */
#include "print/framework/VclQrBande.h"

#include <QFontMetricsF>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "framework/PagesDeCode.h"
#include "print/framework/VclQrReport.h"

namespace zem {

namespace {

QString VersQ(const std::string& ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}

std::string NomCouleur(const QColor& c) {
  return PagesDeCode::Utf16VersAnsi(c.name().toStdU16String());
}

using VclQrBande::Argent;
using VclQrBande::Gris;
const QColor Noir(0, 0, 0), FaceBouton(0xF0, 0xF0, 0xF0);

// Compares through rgb(), which ignores the alpha and the way the colour was specified, where
// QColor's own equality would count both.
bool Egale(const QColor& a, const QColor& b) { return a.rgb() == b.rgb(); }

}  // namespace

namespace VclQrBande {

// Works as a pair with CouleurTexte: without colour, a navy title fill turns white here while its
// white text turns black there, so the title stays readable.
QColor CouleurFond(const QColor& c, bool couleur, const QColor& couleurSkin) {
  if (couleur || Egale(c, Noir) || Egale(c, Argent) || Egale(c, Gris) ||
      (couleurSkin.isValid() && Egale(c, couleurSkin)))
    return c;
  return Qt::white;
}

QColor CouleurTexte(const QColor& c, bool couleur) {
  if (couleur || Egale(c, Noir) || Egale(c, Gris) || Egale(c, Argent) || Egale(c, FaceBouton))
    return c;
  return Noir;
}

}  // namespace VclQrBande

// The report is held by reference, so it must outlive the band.
TQRVCLBande::TQRVCLBande(TQRVCLReport& report) : report_(report) {}

TQRVCLBande::~TQRVCLBande() { ViderColonnes(); }

void TQRVCLBande::AjouterColonne(std::uint8_t reglage1, std::uint32_t reglage2, double largeur,
                                 TProcedureColonne procedure) {
  TColonne c;
  // Numbered from 1, as LargeurColonne, RectColonnes and the walk of ImprimerLignes count columns.
  c.Numero = static_cast<double>(colonnes_.size() + 1);
  c.Largeur = largeur;
  c.Reglage1 = reglage1;
  c.Reglage2 = reglage2;
  c.Procedure = std::move(procedure);
  colonnes_.push_back(std::move(c));
}

void TQRVCLBande::AjouterColonneMethode(std::uint8_t reglage1, std::uint32_t reglage2,
                                        double largeur, TProcedureColonneDonnee procedure,
                                        std::intptr_t donnee) {
  TColonne c;
  c.Numero = static_cast<double>(colonnes_.size() + 1);
  c.Largeur = largeur;
  c.Reglage1 = reglage1;
  c.Reglage2 = reglage2;
  // Only the procedure with a datum is set here; ImprimerLignes tests that one first and passes
  // Donnee back to it.
  c.ProcedureDonnee = std::move(procedure);
  c.Donnee = donnee;
  colonnes_.push_back(std::move(c));
}

void TQRVCLBande::ViderColonnes() { colonnes_.clear(); }

double TQRVCLBande::LargeurColonne(int colonne) const {
  // An unknown column has width 0, so RectColonnes can sum a range that runs past the last column.
  if (colonne < 1 || colonne > RecupereNombreColonnes()) return 0;
  return colonnes_[static_cast<std::size_t>(colonne - 1)].Largeur;
}

int TQRVCLBande::Ligne() const {
  // The report's counter runs on from page to page, so this is a rank in the whole print. On a
  // title row the counter still holds the last row of the page before, hence the 0.
  return EtatLigne.EstLigneFixe ? 0 : static_cast<int>(report_.LigneCourante);
}

QFont TQRVCLBande::Police() const { return report_.PoliceEcrite(taille_, gras_, italique_); }

double TQRVCLBande::LargeurTexte(const std::string& texte) const {
  return report_.LargeurTexte(taille_, gras_, italique_, texte);
}

// Builds one line: operation, left, top, width, height, then the detail. A white fill of 300 by 50
// at the origin gives "fond 0 0 300 50 #ffffff". Coordinates are rounded to whole tenths of a
// millimetre.
void TQRVCLBande::Enregistrer(const std::string& operation, const QRectF& r,
                              const std::string& detail) {
  if (!report_.Enregistreur) return;
  std::string e = operation;
  for (const double v : {r.left(), r.top(), r.width(), r.height()}) {
    e += ' ';
    e += std::to_string(std::lround(v));
  }
  if (!detail.empty()) {
    e += ' ';
    e += detail;
  }
  report_.Enregistreur(e);
}

void TQRVCLBande::RemplirFond(const QRectF& r, const QColor& couleur, bool appliquerRegle) {
  const QColor c = appliquerRegle
                       ? VclQrBande::CouleurFond(couleur, report_.Couleur, report_.CouleurSkin)
                       : couleur;
  // The colour noted is the one left after the black-and-white rule, and it is noted even when
  // there is no painter.
  Enregistrer("fond", r, NomCouleur(c));
  if (peintre_) peintre_->fillRect(r, c);
}

void TQRVCLBande::DefinirPolice(const QColor& couleur, bool gras, double ecart) {
  // Starts again from the report's size, so a reduction made by AjusterTexte ends here. Italic is
  // cleared too, so DefinirItalique has to come after this call.
  taille_ = report_.TaillePolice + ecart;
  gras_ = gras;
  italique_ = false;
  couleur_ = VclQrBande::CouleurTexte(couleur, report_.Couleur);
}

void TQRVCLBande::DefinirItalique(bool italique) { italique_ = italique; }

void TQRVCLBande::TracerBordures(const QRectF& r, int cotes, const QColor& couleur) {
  const QColor c = VclQrBande::CouleurTexte(couleur, report_.Couleur);
  // Unlike a fill or a text, a border without a painter is not recorded either.
  if ((cotes & 0xFF) == 0 || !peintre_) return;
  Enregistrer("bord", r, std::to_string(cotes & 0xFF));
  peintre_->save();
  peintre_->setPen(QPen(c, 1));
  if (cotes & Cotes::Haut) peintre_->drawLine(r.topLeft(), r.topRight());
  if (cotes & Cotes::Droite) peintre_->drawLine(r.topRight(), r.bottomRight());
  if (cotes & Cotes::Bas) peintre_->drawLine(r.bottomRight(), r.bottomLeft());
  if (cotes & Cotes::Gauche) peintre_->drawLine(r.bottomLeft(), r.topLeft());
  peintre_->restore();
}

// Uses the colour of the last DefinirPolice. Each line is placed by e, its distance from the
// top-left corner, measured down the left edge and then along the bottom. In a rectangle 100 wide
// and 40 high, e = 60 runs from 20 along the bottom to 60 along the top, and e = 120 from 80 along
// the bottom to 20 down the right edge.
void TQRVCLBande::Hachurer(const QRectF& r, int espacement, int epaisseur) {
  // A spacing of 0 would keep the loop below from ever ending.
  if (espacement <= 0 || epaisseur <= 0 || r.width() <= 0 || r.height() <= 0) return;
  const double l = r.width(), h = r.height();
  if (peintre_) {
    peintre_->save();
    peintre_->setPen(QPen(couleur_, 1));
  }
  for (double d = 0; d < l + h; d += espacement) {
    for (int k = 0; k < epaisseur; ++k) {
      const double e = d + k;
      // Beyond l + h the line would fall outside the bottom-right corner.
      if (e > l + h) break;
      // From the left or the bottom edge to the top or the right edge.
      const QPointF debut = e <= h ? QPointF(r.left(), r.top() + e)
                                   : QPointF(r.left() + e - h, r.bottom());
      const QPointF fin = e <= l ? QPointF(r.left() + e, r.top())
                                 : QPointF(r.right(), r.top() + e - l);
      // The end lies above the start, so the recorded height is negative.
      Enregistrer("trait", QRectF(debut, fin), "");
      if (peintre_) peintre_->drawLine(debut, fin);
    }
  }
  if (peintre_) peintre_->restore();
}

// Only the vertical extent comes from r; the left edge starts at the page origin set by
// ImprimerLignes. With widths 300, 500 and 200, columns 2 to 3 start 300 from the origin and are
// 700 wide.
QRectF TQRVCLBande::RectColonnes(const QRectF& r, int premiere, int derniere) const {
  double x = origineX_;
  for (int c = 1; c < premiere; ++c) x += LargeurColonne(c);
  double l = 0;
  for (int c = premiere; c <= derniere; ++c) l += LargeurColonne(c);
  return QRectF(x, r.top(), l, r.height());
}

// With an origin at 100 and rows 50 high, rows 2 to 3 run from 200 to 300; the + 1 takes in the
// whole last row.
QRectF TQRVCLBande::RectLignes(const QRectF& r, int premiere, int derniere) const {
  const double haut = origineY_ + premiere * HauteurLigne;
  const double bas = origineY_ + (derniere + 1) * HauteurLigne;
  return QRectF(r.left(), haut, r.width(), bas - haut);
}

bool TQRVCLBande::TronquerTexte(std::string& texte, double largeur, const std::string& suffixe,
                                const QRectF& r) const {
  if (texte.empty()) return false;
  // The two "i" are the side margins EcrireTexte leaves, so the width tested is the one really
  // available.
  const double a = (largeur != 0 ? largeur : r.width()) - 2 * LargeurTexte("i");
  if (a <= 0) {
    texte.clear();
    return false;
  }
  std::string travail = texte, candidat = texte;
  bool coupe = false;
  // The suffix is measured with the text, one byte being dropped per turn. If nothing of the text
  // fits, the suffix alone remains, whatever its width.
  while (!travail.empty() && LargeurTexte(candidat) >= a) {
    travail.pop_back();
    candidat = travail + suffixe;
    coupe = true;
  }
  texte = candidat;
  return coupe;
}

// The reduced size stays in taille_, so call this after DefinirPolice and before the EcrireTexte
// that should use it.
bool TQRVCLBande::AjusterTexte(std::string& texte, const QRectF& r, int minimum, bool couper,
                               const std::string& suffixe) {
  if (texte.empty()) return false;
  const double a = r.width() - 2 * LargeurTexte("i");
  // One point is the smallest font there is.
  while (LargeurTexte(texte) >= a && taille_ >= minimum && taille_ > 1) taille_ -= 1;
  if (couper && LargeurTexte(texte) > a) return TronquerTexte(texte, 0, suffixe, r);
  return false;
}

void TQRVCLBande::EcrireTexte(const QRectF& r, Qt::Alignment format, const std::string& texte,
                              bool couper, const std::string& suffixe) {
  std::string t = texte;
  if (couper) TronquerTexte(t, 0, suffixe, r);
  // A text emptied for lack of room is neither recorded nor drawn.
  if (t.empty()) return;
  const double marge = LargeurTexte("i");
  const QRectF dedans = r.adjusted(marge, 0, -marge, 0);
  // The detail holds the alignment flags, g or n for bold or normal, an i for italic, the colour
  // and the text as cut: "129 gi #000000 Total" for a bold italic text, left and vertically
  // centred.
  std::string detail = std::to_string(static_cast<int>(format));
  detail += gras_ ? " g" : " n";
  detail += italique_ ? "i " : " ";
  detail += NomCouleur(couleur_);
  detail += ' ';
  detail += t;
  Enregistrer("texte", r, detail);
  if (!peintre_) return;
  peintre_->save();
  peintre_->setFont(report_.PoliceEcrite(taille_, gras_, italique_));
  peintre_->setPen(couleur_);
  peintre_->drawText(dedans, static_cast<int>(format) | Qt::TextSingleLine, VersQ(t));
  peintre_->restore();
}

// An advance of 0 moves down by the text height, and a negative one lets the next text share the
// line. The bottom edge stays put, so r shrinks to the room left. An empty text still advances.
void TQRVCLBande::EcrireLigne(QRectF& r, Qt::Alignment format, const std::string& texte,
                              double avance) {
  EcrireTexte(r, format, texte, false);
  if (avance < 0) return;
  const double t = report_.HauteurTexte(taille_, gras_, italique_);
  r.setTop(r.top() + std::max(avance, t));
}

// The order matters: the fill would cover a text or border drawn earlier, and DefinirPolice would
// undo an italic set before it.
void TQRVCLBande::DessinerCellule(const QRectF& r, const QColor& fond, const QColor& couleurTexte,
                                  bool gras, bool italique, Qt::Alignment format,
                                  const std::string& texte, int cotes) {
  RemplirFond(r, fond);
  DefinirPolice(couleurTexte, gras);
  DefinirItalique(italique);
  EcrireTexte(r, format, texte, true, ".");
  TracerBordures(r, cotes, Qt::black);
}

void TQRVCLBande::CaseACocher(const QRectF& ligne, double gauche, bool coche,
                              const std::string& legende, bool gras, double ecart) {
  // A row 50 high gives a box of side 45, set 2.5 below the row's top.
  const double cote = std::max(0.0, ligne.height() - 5);
  const QRectF carre(gauche, ligne.top() + 2.5, cote, cote);
  TracerBordures(carre, Cotes::Tous, Qt::black);
  DefinirPolice(Qt::black, gras, ecart);
  EcrireTexte(QRectF(carre.right() + 4, ligne.top(),
                     std::max(0.0, ligne.right() - carre.right() - 4), ligne.height()),
              Qt::AlignLeft | Qt::AlignVCenter, legende);
  if (!coche) return;
  Enregistrer("coche", carre, "");
  if (!peintre_) return;
  peintre_->save();
  QPen pen(Noir);
  pen.setWidthF(3.4);
  peintre_->setPen(pen);
  // The tick is two strokes, a short one down to m and a long one up to z, in proportion to the
  // side: for 48, from (8, 24) to (18, 43.2) to (40, 4.8) within the box.
  const QPointF a(carre.left() + cote / 6, carre.top() + cote / 2),
      m(carre.left() + cote * 3 / 8, carre.bottom() - cote / 10),
      z(carre.left() + cote * 5 / 6, carre.top() + cote / 10);
  peintre_->drawLine(a, m);
  peintre_->drawLine(m, z);
  peintre_->restore();
}

void TQRVCLBande::CalculerMesures(double hauteur) {
  TQRVCLReport& r = report_;
  r.HauteurLigne = hauteur;
  // A printable height of 2770 with rows of 50 gives 55 whole rows; 2 title rows leave 53 for
  // data.
  const double lignes = hauteur > 0 ? std::floor(r.HauteurImprimable / hauteur) : 0;
  const double parPage = lignes - static_cast<double>(r.LignesFixes);
  // The test also keeps a negative count from being converted to an unsigned one, when the title
  // rows alone overfill the page.
  r.LignesParPage = parPage > 0 ? static_cast<std::uint32_t>(parPage) : 0;
  // Both widths are measured in the band's current font, as last set.
  r.LargeurCaractere = LargeurTexte("W");
  r.LargeurChiffre = LargeurTexte("9");
  r.ResolutionX = 254;
  if (r.TexteAMesurer.empty()) return;
  QFont f = r.Police(r.TailleTexteAMesurer > 0 ? r.TailleTexteAMesurer : taille_,
                     (r.StyleTexteAMesurer & 1) != 0, (r.StyleTexteAMesurer & 2) != 0);
  if (!r.PoliceTexteAMesurer.empty()) f.setFamily(VersQ(r.PoliceTexteAMesurer));
  const double largeur =
      QFontMetricsF(f, &VclQrReport::DeviceMesure()).horizontalAdvance(VersQ(r.TexteAMesurer));
  r.LargeurTexteMesure = largeur;
  // The printable width in pixels: no measure of lines without one.
  const long pixels = std::lround(r.ResolutionX * (r.LargeurImprimable / 10) / 25.4);
  r.LignesTexteMesure = pixels > 0 ? static_cast<int>(std::lround(largeur) / pixels) + 1 : 0;
}

// The last f rows of the print stay outside the frame: with 100 rows and f = 1, the frame closes
// under row 99 and row 100 only gets a line above it. Signed 64-bit values keep n - f from
// wrapping round.
void TQRVCLBande::CadreEtSeparateurs(const QRectF& cellule, int colonne, std::uint32_t courante) {
  const TQRVCLReport& r = report_;
  const std::int64_t n = r.NombreLignes, f = r.LignesFinHorsCadre, p = r.LignesParPage,
                     c = courante;
  // A page without data rows must stop here, because p divides below.
  if (n < f || p == 0) return;
  const bool dansCadre = n - f >= c;
  const bool fixe = EtatLigne.EstLigneFixe;
  if (r.TraitSeparationColonne && dansCadre && !fixe)
    TracerBordures(cellule, Cotes::Gauche | Cotes::Droite);
  if (r.Encadrement) {
    // The frame opens on the first data row of every page (also a page of
    // one row).
    if (EtatLigne.EstPremiereLigneDonnees && !(n == 1 && f == 1))
      TracerBordures(cellule, Cotes::Haut);
    if (dansCadre) {
      // Closes the frame at the foot of a full page. With a count begun at 0, title rows pass too,
      // since courante is then 0 or the last row of the page before, a multiple of p.
      if (c % p == 0) TracerBordures(cellule, Cotes::Bas);
      if (colonne == 1) TracerBordures(cellule, Cotes::Gauche);
      if (colonne == RecupereNombreColonnes()) TracerBordures(cellule, Cotes::Droite);
    }
    if (n - f == c) TracerBordures(cellule, Cotes::Bas);
    if (f != 0 && n - f + 1 == c) TracerBordures(cellule, Cotes::Haut);
  }
  if (r.TraitSeparation && dansCadre && !fixe) TracerBordures(cellule, Cotes::Haut | Cotes::Bas);
}

void TQRVCLBande::ImprimerLignes(QPainter& p, double x0, double y0, int page) {
  TQRVCLReport& r = report_;
  peintre_ = &p;
  page_ = page;
  taille_ = r.TaillePolice;
  gras_ = italique_ = false;
  couleur_ = Noir;
  HauteurLigne = r.HauteurLigne;
  origineX_ = x0;
  origineY_ = y0;
  // Positions the data on the page's first data row before the title rows are drawn, so that
  // titles can show values from it. The counter does not move, and the same row is read again when
  // its turn comes.
  if (r.OnLire && r.LigneCourante + 1 <= r.NombreLignes) r.OnLire(r, r.LigneCourante + 1);
  const std::uint32_t total = r.LignesFixes + r.LignesParPage;
  for (std::uint32_t j = 0; j < total; ++j) {
    EtatLigne = TEtatLigne{};
    rang_ = j;
    if (j < r.LignesFixes) {
      EtatLigne.EstLigneFixe = true;
    } else {
      EtatLigne.EstLigneDonnee = true;
      // Counts on past the last row, so a short last page is still filled with data rows. Their
      // procedures are called with LigneLue false and should test it before using the data.
      ++r.LigneCourante;
      if (r.LigneCourante <= r.NombreLignes) {
        EtatLigne.LigneLue = true;
        if (r.OnLire) r.OnLire(r, r.LigneCourante);
      }
    }
    if (j == r.LignesFixes) EtatLigne.EstPremiereLigneDonnees = true;
    if (j + 1 == total) EtatLigne.EstDerniereLigneDePage = true;
    // The test for a data row matters in an empty print, where the title rows would otherwise
    // match with 0 equal to 0.
    if (r.LigneCourante == r.NombreLignes && EtatLigne.EstLigneDonnee)
      EtatLigne.EstDerniereLigneDonnees = true;
    double x = x0;
    for (int k = 1; k <= RecupereNombreColonnes(); ++k) {
      // A reference into the column list: a column procedure must not add or empty columns while
      // the page is being drawn.
      const TColonne& col = colonnes_[static_cast<std::size_t>(k - 1)];
      const QRectF cellule(x, y0 + j * HauteurLigne, col.Largeur, HauteurLigne);
      // Each cell starts from the plain black font, so a style set by one column does not spread
      // to the next.
      DefinirPolice(Noir, false);
      if (col.ProcedureDonnee)
        col.ProcedureDonnee(*this, j, EtatLigne, p, cellule, col.Donnee);
      else if (col.Procedure)
        col.Procedure(*this, j, EtatLigne, p, cellule);
      // Drawn after the column procedure, whose fill would otherwise cover the lines.
      CadreEtSeparateurs(cellule, k, r.LigneCourante);
      x += col.Largeur;
    }
  }
  // The painter belongs to the caller. From here on Peintre() must not be used, and the helpers no
  // longer draw.
  peintre_ = nullptr;
}

}  // namespace zem

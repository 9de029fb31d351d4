/*
 * Lays out a list report in fixed page units and draws it with a QPainter. Preparer comes first:
 * it fixes the line count and the lines per page, then collects the columns. Imprimer and
 * PageEnImage both scale their painter and call DessinerPage, which sets the band's line, position
 * and painter before each column procedure draws through the band. The band's drawing methods also
 * describe what they draw to Enregistreur when one is set. LibererBandes drops the columns, after
 * which Preparer is needed again.
 */
#include "print/framework/QRVCLReport.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

const Traduction::TTexte TextesQRVCLReport[] = {
    {"VclQrReportImpressionImpossible", "Impression impossible : %s"},
    {"VclQrReportAucuneLigne", "il n'y a rien à imprimer."},
    {"VclQrReportPasDePlace", "la page ne peut contenir aucune ligne."},
    {"VclQrReportAucuneColonne", "aucune colonne n'est définie."},
    {"VclQrReportPage", "Page : %d"},
};

// For instance the 210 mm of a portrait A4 page give 210 * 300 / 25.4, about 2480.3 units.
constexpr double MmVersUnites(double mm) { return mm * TQRVCLReport::Resolution / 25.4; }

// The device the texts are measured on: the page units' resolution, so that
// every target lays out alike.
QImage& DeviceMesure() {
  // Built once. One pixel is enough, as only its resolution matters: 300 dots per inch are 11811
  // per metre.
  static QImage image = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(TQRVCLReport::Resolution / 0.0254));
    i.setDotsPerMeterX(dpm);
    i.setDotsPerMeterY(dpm);
    return i;
  }();
  return image;
}

// The reason is a translation key, put in place of "%s" in the translated message; a translation
// without "%s" is shown as it is.
void Refuser(const char* raison) {
  std::string t = Traduction::Traduire(QRVCLReport::CleImpressionImpossible);
  const std::size_t p = t.find("%s");
  if (p != std::string::npos) t.replace(p, 2, Traduction::Traduire(raison));
  VclDialogue::AfficherMessage(true, t, "", gmInformation, {mdbOk});
}

}  // namespace

// --- The band ----------------------------------------------------------------------------

void TQRVCLBande::AjouterColonneMethode(TProcedure procedure, double largeur) {
  colonnes_.push_back({std::move(procedure), largeur});
}

void TQRVCLBande::ViderColonnes() { colonnes_.clear(); }

double TQRVCLBande::LargeurColonne(int colonne) const {
  // Columns count from 1, and an unknown one is 0 wide, so a range running past the last column in
  // RectColonnes simply stops there.
  if (colonne < 1 || colonne > NombreColonnes()) return 0;
  return colonnes_[static_cast<std::size_t>(colonne - 1)].Largeur;
}

// The left edge is summed from the page margin, not taken from the cell, which gives only top and
// height. With a margin of 118 and widths 100, 200 and 300, columns 2 to 3 start at 218 and are
// 500 wide.
QRectF TQRVCLBande::RectColonnes(const QRectF& cellule, int premiere, int derniere) const {
  double x = gauche_;
  for (int c = 1; c < premiere; ++c) x += LargeurColonne(c);
  double l = 0;
  for (int c = premiere; c <= derniere; ++c) l += LargeurColonne(c);
  return QRectF(x, cellule.top(), l, cellule.height());
}

QRectF TQRVCLBande::RectLignes(const QRectF& cellule, int premiere, int derniere) const {
  return QRectF(cellule.left(), cellule.top() + premiere * hauteurLigne_, cellule.width(),
                (derniere - premiere + 1) * hauteurLigne_);
}

// Writes the operation, then left, top, width and height rounded to whole units, then the detail,
// as in "fond 118 118 500 42 #ffffff". These are page units, so the trace does not depend on the
// scale of the target.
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

namespace {
std::string NomCouleur(const QColor& c) { return DepuisQString(c.name()); }
}  // namespace

// With 1 fixed line and 20 data lines a page, this is position 21. A last page that is not full
// does not reach it; DerniereLigne tells its end.
bool TQRVCLBande::DernierePositionPage() const {
  return position_ == report_.LignesFixes + report_.LignesParPage();
}

bool TQRVCLBande::DerniereLigne() const { return ligne_ != 0 && ligne_ == report_.lignes_; }

void TQRVCLBande::RemplirFond(const QRectF& r, const QColor& couleur) {
  // Converted before recording, so the trace holds the colour as printed.
  const QColor c = report_.CouleurImprimee(couleur);
  Enregistrer("fond", r, NomCouleur(c));
  peintre_->fillRect(r, c);
}

// Lasts until the next DefinirPolice, which replaces the whole font.
void TQRVCLBande::DefinirItalique(bool italique) { police_.setItalic(italique); }

void TQRVCLBande::CaseACocher(const QRectF& ligne, double gauche, bool coche,
                              const std::string& legende, bool gras, double ecart) {
  const double cote = ligne.height() - 6;
  const QRectF carre(gauche, ligne.top() + 3, cote, cote);
  TracerBordures(carre, Qt::black);
  DefinirPolice(Qt::black, gras, ecart);
  EcrireTexte(QRectF(carre.right() + 5, ligne.top(), std::max(0.0, ligne.right() - carre.right() - 5),
                     ligne.height()),
              Qt::AlignLeft | Qt::AlignVCenter, legende);
  if (!coche) return;
  Enregistrer("coche", carre, "");
  peintre_->save();
  QPen pen(report_.CouleurImprimee(Qt::black));
  pen.setWidthF(4);
  peintre_->setPen(pen);
  const QPointF a(carre.left() + cote / 6, carre.top() + cote / 2),
      m(carre.left() + cote * 3 / 8, carre.bottom() - cote / 10),
      z(carre.left() + cote * 5 / 6, carre.top() + cote / 10);
  peintre_->drawLine(a, m);
  peintre_->drawLine(m, z);
  peintre_->restore();
}

void TQRVCLBande::DessinerCellule(const QRectF& r, const QColor& fond, const QColor& couleurTexte,
                                  bool gras, bool italique, Qt::Alignment alignement,
                                  const std::string& texte, int cotes) {
  // The background goes first, as it would cover the text and borders; the borders come last and
  // stay whole at the edges.
  RemplirFond(r, fond);
  DefinirPolice(couleurTexte, gras);
  DefinirItalique(italique);
  EcrireTexte(r, alignement, texte);
  if (cotes != 0) TracerBordures(r, Qt::black, cotes);
}

// Only stores the font and colour; EcrireTexte gives them to the painter.
void TQRVCLBande::DefinirPolice(const QColor& couleur, bool gras, double ecart) {
  police_ = report_.Police(gras, ecart);
  couleur_ = report_.CouleurImprimee(couleur);
}

void TQRVCLBande::TracerBordures(const QRectF& r, const QColor& couleur, int cotes,
                                 double epaisseur) {
  QPen pen(report_.CouleurImprimee(couleur));
  pen.setWidthF(epaisseur);
  // The sides are recorded as the sum of their flags, 9 for left and bottom; colour and thickness
  // are not part of the trace.
  Enregistrer("bord", r, std::to_string(cotes));
  peintre_->save();
  peintre_->setPen(pen);
  if (cotes & Cotes::Gauche) peintre_->drawLine(r.topLeft(), r.bottomLeft());
  if (cotes & Cotes::Haut) peintre_->drawLine(r.topLeft(), r.topRight());
  if (cotes & Cotes::Droite) peintre_->drawLine(r.topRight(), r.bottomRight());
  if (cotes & Cotes::Bas) peintre_->drawLine(r.bottomLeft(), r.bottomRight());
  peintre_->restore();
}

// Measured at the page resolution and not on the painter's device, so a text is cut at the same
// place in a preview and in a PDF.
double TQRVCLBande::LargeurTexte(const std::string& texte) const {
  return QFontMetricsF(police_, &DeviceMesure()).horizontalAdvance(VersQString(texte));
}

std::string TQRVCLBande::TronquerTexte(std::string texte, const std::string& suffixe,
                                       double largeur) const {
  // A text that fits is returned without the suffix. Otherwise the suffix counts in the width, and
  // it remains alone when no part of the text fits beside it.
  if (LargeurTexte(texte) <= largeur) return texte;
  while (!texte.empty() && LargeurTexte(texte + suffixe) > largeur) texte.pop_back();
  return texte + suffixe;
}

void TQRVCLBande::EcrireTexte(const QRectF& r, Qt::Alignment alignement,
                              const std::string& texte) {
  if (texte.empty()) return;
  const double marge = LargeurTexte("i");
  const QRectF dedans = r.adjusted(marge, 0, -marge, 0);
  const std::string t = TronquerTexte(texte, ".", std::max(0.0, dedans.width()));
  // The detail gives the alignment number, g or n for bold or not, i for italic, the colour and
  // the text as cut: "129 gi #000000 Total" is bold italic, left and vertically centred.
  std::string detail = std::to_string(static_cast<int>(alignement));
  detail += police_.bold() ? " g" : " n";
  detail += police_.italic() ? "i " : " ";
  detail += NomCouleur(couleur_);
  detail += " ";
  detail += t;
  Enregistrer("texte", r, detail);
  peintre_->save();
  peintre_->setFont(police_);
  peintre_->setPen(couleur_);
  peintre_->drawText(dedans, static_cast<int>(alignement) | Qt::TextSingleLine, VersQString(t));
  peintre_->restore();
}

// --- The report --------------------------------------------------------------------------

TQRVCLReport::TQRVCLReport() : bande_(*this) {}

double TQRVCLReport::LargeurPage() const { return MmVersUnites(Portrait ? 210 : 297); }
double TQRVCLReport::HauteurPage() const { return MmVersUnites(Portrait ? 297 : 210); }
double TQRVCLReport::LargeurUtile() const {
  return LargeurPage() - MmVersUnites(MargeGauche) - MmVersUnites(MargeDroite);
}

QFont TQRVCLReport::Police(bool gras, double ecart) const {
  QFont f(VersQString(NomPolice));
  // Sized in pixels that stand for page units, so the painter's scale alone adapts it to the
  // device: 8 points give 33, 10 points 42. At least 1, since Qt refuses a size of zero or less.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround((TaillePolice + ecart) * Resolution / 72))));
  f.setBold(gras);
  // Hinting would adjust the letters to each device's pixels and shift the widths away from those
  // measured.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QColor TQRVCLReport::CouleurImprimee(const QColor& c) const {
  if (!NoirEtBlanc) return c;
  // Weighted by the eye's sensitivity: pure green gives 0.59 * 255, so a grey of 150.
  const int g = static_cast<int>(std::lround(0.30 * c.red() + 0.59 * c.green() + 0.11 * c.blue()));
  return QColor(g, g, g);
}

double TQRVCLReport::HauteurLigne() const {
  // Rounded up to a whole unit, so that lines fall on whole steps from the first one.
  return std::ceil(QFontMetricsF(Police(), &DeviceMesure()).height() * CoefficientHauteurLigne);
}

// The header takes three lines and the footer two. In portrait with 10 mm margins and lines of 42,
// 3271 units remain and hold 77 lines; header and footer bring that to 72, and one fixed line to
// 71.
int TQRVCLReport::CalculerLignesParPage() const {
  double h = HauteurPage() - MmVersUnites(MargeHaut) - MmVersUnites(MargeBas);
  if (AfficherEntete) h -= 3 * HauteurLigne();
  if (AfficherPied) h -= 2 * HauteurLigne();
  const double l = HauteurLigne();
  if (l <= 0 || h <= 0) return 0;
  return std::max(0, static_cast<int>(std::floor(h / l)) - std::max(0, LignesFixes));
}

double TQRVCLReport::LargeurReference() const {
  return QFontMetricsF(Police(ReferenceGras), &DeviceMesure())
      .horizontalAdvance(VersQString(TexteReference));
}

QRectF TQRVCLReport::CarreCentre(const QRectF& r, double proportion) {
  const double cote = std::min(r.width(), r.height()) * proportion;
  return QRectF(r.center().x() - cote / 2, r.center().y() - cote / 2, cote, cote);
}

void TQRVCLReport::DessinerImage(TQRVCLBande& bande, const QRectF& r, const QImage& image) {
  // Recorded even for a null image, so the trace shows the place it was meant for.
  bande.Enregistrer("image", r, "");
  if (image.isNull()) return;
  QImage i = image;
  if (NoirEtBlanc) i = i.convertToFormat(QImage::Format_Grayscale8);
  bande.Peintre().drawImage(r, i);
}

// Stays unprepared unless every check passes. The page capacity is kept from here on, so a change
// of margins, font, header or fixed lines needs a new call.
bool TQRVCLReport::Preparer(int lignes) {
  prepare_ = false;
  lignes_ = lignes;
  lignesParPage_ = CalculerLignesParPage();
  if (lignesParPage_ <= 0) {
    Refuser("VclQrReportPasDePlace");
    return false;
  }
  if (lignes <= 0) {
    Refuser("VclQrReportAucuneLigne");
    return false;
  }
  // Emptied first, or a second preparation would add the same columns again. The line counts are
  // already set when DefinirColonne runs.
  bande_.ViderColonnes();
  if (DefinirColonne) DefinirColonne(bande_);
  if (bande_.NombreColonnes() == 0) {
    Refuser("VclQrReportAucuneColonne");
    return false;
  }
  prepare_ = true;
  return true;
}

int TQRVCLReport::NombrePages() const {
  if (!prepare_ || lignesParPage_ <= 0) return 0;
  // Rounds up: 45 lines at 20 a page give 64 / 20, so 3 pages.
  return (lignes_ + lignesParPage_ - 1) / lignesParPage_;
}

void TQRVCLReport::DessinerPage(QPainter& p, int page) {
  p.fillRect(QRectF(0, 0, LargeurPage(), HauteurPage()), Qt::white);
  const double h = HauteurLigne();
  double haut = MmVersUnites(MargeHaut);
  const double gauche = MmVersUnites(MargeGauche);
  // The painter is lent to the band for this page only and taken back at the end, so Peintre may
  // be used only from within the drawing calls.
  bande_.peintre_ = &p;
  bande_.page_ = page;
  bande_.gauche_ = gauche;
  bande_.hauteurLigne_ = h;
  if (AfficherEntete) {
    bande_.DefinirPolice(Qt::black, true, 2);
    std::string titre = Titre;
    if (AfficherNomBase && !NomBase.empty()) titre = NomBase + " - " + Titre;
    bande_.EcrireTexte(QRectF(gauche, haut, LargeurUtile(), 2 * h), Qt::AlignCenter, titre);
    // The title fills two lines; the third stays blank above the list.
    haut += 3 * h;
  }
  // Page 3 of 45 lines at 20 a page runs from 41 to min(45, 60), so to 45.
  const int premiere = (page - 1) * lignesParPage_ + 1;
  const int derniere = std::min(lignes_, page * lignesParPage_);
  const int fixes = std::max(0, LignesFixes);
  for (int f = 1; f <= fixes; ++f) {
    // Rank 0 is what LigneFixe tests; column procedures use it to tell titles from data.
    bande_.ligne_ = 0;
    bande_.position_ = f;
    const double y = haut + (f - 1) * h;
    double x = gauche;
    for (int c = 1; c <= bande_.NombreColonnes(); ++c) {
      const TQRVCLBande::TColonne& col = bande_.colonnes_[static_cast<std::size_t>(c - 1)];
      // Set again before each cell, so that a font, colour or italic chosen by one column does not
      // carry over to the next.
      bande_.DefinirPolice(Qt::black, false);
      if (col.Procedure) col.Procedure(bande_, c, QRectF(x, y, col.Largeur, h));
      x += col.Largeur;
    }
  }
  haut += fixes * h;
  for (int ligne = premiere; ligne <= derniere; ++ligne) {
    bande_.ligne_ = ligne;
    bande_.position_ = fixes + ligne - premiere + 1;
    // Called once a line, before its columns. Pages can be drawn in any order and more than once,
    // so the print must be able to make any line current again.
    if (Lire) Lire(ligne);
    const double y = haut + (ligne - premiere) * h;
    double x = gauche;
    for (int c = 1; c <= bande_.NombreColonnes(); ++c) {
      const TQRVCLBande::TColonne& col = bande_.colonnes_[static_cast<std::size_t>(c - 1)];
      bande_.DefinirPolice(Qt::black, false);
      if (col.Procedure) col.Procedure(bande_, c, QRectF(x, y, col.Largeur, h));
      x += col.Largeur;
    }
  }
  if (AfficherPied) {
    // The footer text and page number share the last line above the bottom margin; the other line
    // reserved for the footer stays blank.
    const double y = HauteurPage() - MmVersUnites(MargeBas) - h;
    bande_.DefinirPolice(Qt::black, false, -1);
    bande_.EcrireTexte(QRectF(gauche, y, LargeurUtile(), h), Qt::AlignLeft | Qt::AlignVCenter,
                       TextePied);
    std::string numero = Traduction::Traduire("VclQrReportPage");
    if (const std::size_t k = numero.find("%d"); k != std::string::npos)
      numero.replace(k, 2, std::to_string(page));
    bande_.EcrireTexte(QRectF(gauche, y, LargeurUtile(), h), Qt::AlignRight | Qt::AlignVCenter,
                       numero);
  }
  bande_.peintre_ = nullptr;
}

bool TQRVCLReport::Imprimer(QPagedPaintDevice& device) {
  if (!prepare_) return false;
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                   Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                   QMarginsF(0, 0, 0, 0)));
  QPainter p;
  if (!p.begin(&device)) return false;
  // The page units scaled to the device's paintable area.
  const double echelle = std::min(device.width() / LargeurPage(), device.height() / HauteurPage());
  for (int page = 1; page <= NombrePages(); ++page) {
    // Only between pages: the device already starts on its first one.
    if (page > 1) device.newPage();
    // The scale multiplies the current transform, so without this save it would build up from page
    // to page.
    p.save();
    p.scale(echelle, echelle);
    DessinerPage(p, page);
    p.restore();
  }
  return p.end();
}

QImage TQRVCLReport::PageEnImage(int page, double dpi) {
  const double echelle = dpi / Resolution;
  QImage image(static_cast<int>(std::lround(LargeurPage() * echelle)),
               static_cast<int>(std::lround(HauteurPage() * echelle)), QImage::Format_RGB32);
  image.fill(Qt::white);
  // An unprepared report or a page out of range gives a blank page of the right size. In portrait
  // at 100 dpi that is 827 by 1169 pixels.
  if (!prepare_ || page < 1 || page > NombrePages()) return image;
  const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  QPainter p(&image);
  p.scale(echelle, echelle);
  DessinerPage(p, page);
  return image;
}

std::string TQRVCLReport::EnregistrementPage(int page) {
  std::string trace;
  // The caller's recorder is set aside during the drawing and put back afterwards.
  auto ancien = std::move(Enregistreur);
  Enregistreur = [&trace](const std::string& e) {
    trace += e;
    trace += '\n';
  };
  // The image is thrown away, so a low resolution is enough: the trace is taken before scaling.
  // Lire and the column procedures run as for a real page.
  PageEnImage(page, 30);
  Enregistreur = std::move(ancien);
  return trace;
}

bool TQRVCLReport::EcrirePdf(const std::string& chemin) {
  QPdfWriter pdf(VersQString(chemin));
  // Set before the painter starts on the file. One dot of the PDF is then one page unit, and the
  // scale in Imprimer comes out close to 1.
  pdf.setResolution(static_cast<int>(Resolution));
  pdf.setCreator(QStringLiteral("ZEM"));
  pdf.setTitle(VersQString(Titre));
  return Imprimer(pdf);
}

// Frees the column procedures with whatever they captured. NombrePages then gives 0 and Imprimer
// returns false.
void TQRVCLReport::LibererBandes() {
  bande_.ViderColonnes();
  prepare_ = false;
}

namespace QRVCLReport {
void Initialiser() { Traduction::AjouterTextes(TextesQRVCLReport); }
}  // namespace QRVCLReport

}  // namespace zem

#pragma once
// The report of the list prints: columns defined once, lines fed one by one
// from the print's own store, laid out page after page, then drawn on any
// paged device (a printer, a PDF file) or into page images (the preview and
// the tests).
//
// The page is laid out in units of 1/300 inch whatever the device, so that a
// preview, a PDF and the paper paginate alike: the device is scaled to it.
// The text height of the report's font gives the height of a line; the room
// between the margins (less the header and footer when shown) gives the lines
// of a page. A band is one page: for each of its lines the report asks the
// print to make that line current (Lire), then calls each column's procedure
// with the rectangle of its cell; a procedure may draw over the next columns
// and lines (RectColonnes, RectLignes).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace zem {

class TQRVCLReport;

// Which sides of a rectangle a frame draws.
namespace Cotes {
inline constexpr int Gauche = 1, Haut = 2, Droite = 4, Bas = 8, Tous = 15;
}

class TQRVCLBande {
 public:
  using TProcedure = std::function<void(TQRVCLBande& bande, int colonne, const QRectF& cellule)>;

  explicit TQRVCLBande(TQRVCLReport& report) : report_(report) {}

  // A column drawn by a procedure, of a width in the report's page units.
  void AjouterColonneMethode(TProcedure procedure, double largeur);
  void ViderColonnes();
  int NombreColonnes() const { return static_cast<int>(colonnes_.size()); }
  double LargeurColonne(int colonne) const;

  // The cell's rectangle widened to columns premiere..derniere (from 1), or
  // heightened to the lines premiere..derniere counted from the cell's own
  // line (0).
  QRectF RectColonnes(const QRectF& cellule, int premiere, int derniere) const;
  QRectF RectLignes(const QRectF& cellule, int premiere, int derniere) const;

  void RemplirFond(const QRectF& r, const QColor& couleur);
  // The font of the next texts: the report's size (plus `ecart` points), bold or not.
  void DefinirPolice(const QColor& couleur, bool gras, double ecart = 0);
  void TracerBordures(const QRectF& r, const QColor& couleur, int cotes = Cotes::Tous,
                      double epaisseur = 1);
  // A text in the rectangle, within a margin of the width of "i" on each
  // side, shortened from its end with "." until it fits.
  void EcrireTexte(const QRectF& r, Qt::Alignment alignement, const std::string& texte);
  std::string TronquerTexte(std::string texte, const std::string& suffixe, double largeur) const;
  double LargeurTexte(const std::string& texte) const;

  QPainter& Peintre() { return *peintre_; }
  TQRVCLReport& Report() { return report_; }
  // The rank of the line being drawn in the whole report (from 1); 0 on a
  // fixed line.
  int Ligne() const { return ligne_; }
  // The line's position on its page, from 1, the fixed lines first.
  int Position() const { return position_; }
  // The page being drawn, from 1.
  int Page() const { return page_; }
  // A fixed line: one of the report's lines repeated at the top of every
  // page (column titles); no line is read for it.
  bool LigneFixe() const { return ligne_ == 0; }
  // The last line position of the page, and the last line of the report.
  bool DernierePositionPage() const;
  bool DerniereLigne() const;

  // A cell: its background, its font, its text, its borders.
  void DessinerCellule(const QRectF& r, const QColor& fond, const QColor& couleurTexte, bool gras,
                       bool italique, Qt::Alignment alignement, const std::string& texte,
                       int cotes = Cotes::Tous);
  // A box to tick, its side the line's height less 6, 3 below the line's
  // top at `gauche`, its caption 5 to its right in the given font; ticked
  // when asked.
  void CaseACocher(const QRectF& ligne, double gauche, bool coche, const std::string& legende,
                   bool gras = false, double ecart = -1);
  // The font of the next texts in italic (after DefinirPolice).
  void DefinirItalique(bool italique);

 private:
  friend class TQRVCLReport;
  struct TColonne {
    TProcedure Procedure;
    double Largeur = 0;
  };
  TQRVCLReport& report_;
  std::vector<TColonne> colonnes_;
  QPainter* peintre_ = nullptr;
  QFont police_;
  QColor couleur_ = Qt::black;
  int ligne_ = 0;
  int position_ = 0;
  int page_ = 0;
  double gauche_ = 0, hauteurLigne_ = 0;
  void Enregistrer(const std::string& operation, const QRectF& r, const std::string& detail);
};

class TQRVCLReport {
 public:
  TQRVCLReport();

  // Page units: 1/300 inch.
  static constexpr double Resolution = 300;

  // The page: portrait A4 by default; margins in millimetres.
  bool Portrait = true;
  double MargeGauche = 10, MargeDroite = 10, MargeHaut = 10, MargeBas = 10;
  double TaillePolice = 8;  // points
  std::string NomPolice = "Arial";
  double CoefficientHauteurLigne = 1.25;
  // The header (the title, the base's name when asked) and the footer
  // (the footer text, the page number).
  bool AfficherEntete = false, AfficherPied = false;
  bool AfficherNomBase = false;
  std::string Titre, NomBase, TextePied;
  // Fills, fonts and drawings in shades of grey.
  bool NoirEtBlanc = false;
  // Lines drawn at the top of every page before its data lines (column
  // titles): the lines a page holds count without them.
  int LignesFixes = 0;
  // The reference text whose width the print measures to size a column
  // (bold or not).
  std::string TexteReference;
  bool ReferenceGras = false;
  // The width of the reference text, in page units.
  double LargeurReference() const;
  // What the cells draw, one operation a line ("fond", "texte", "bord",
  // "image"), with its rectangle: the recording canvas the tests compare.
  std::function<void(const std::string& operation)> Enregistreur;

  // The print's events: the columns of a band, a line made current.
  std::function<void(TQRVCLBande& bande)> DefinirColonne;
  std::function<void(int ligne)> Lire;

  double LargeurPage() const;   // page units
  double HauteurPage() const;
  double LargeurUtile() const;  // between the margins
  double HauteurLigne() const;
  // The data lines a page holds, the fixed lines apart (0 when not even one
  // fits).
  int CalculerLignesParPage() const;
  int LignesParPage() const { return lignesParPage_; }

  // Ready to draw `lignes` lines: false with the message of the print layer
  // (no line, no room on the page, no column) shown.
  bool Preparer(int lignes);
  int NombrePages() const;
  // Every page drawn on the device (new pages between them); false when it
  // cannot be painted.
  bool Imprimer(QPagedPaintDevice& device);
  // One page drawn into an image of that resolution (white background).
  QImage PageEnImage(int page, double dpi = 100);
  // What the cells of a page draw, one operation a line (the recording
  // canvas).
  std::string EnregistrementPage(int page);
  // The whole report written as a PDF file.
  bool EcrirePdf(const std::string& chemin);
  void LibererBandes();

  QFont Police(bool gras = false, double ecart = 0) const;
  // A square of that proportion of the rectangle's smaller side, centred in it.
  static QRectF CarreCentre(const QRectF& r, double proportion);
  // A picture drawn in the rectangle, in grey when printing in black and white.
  void DessinerImage(TQRVCLBande& bande, const QRectF& r, const QImage& image);
  // A colour as printed: grey when printing in black and white.
  QColor CouleurImprimee(const QColor& c) const;

 private:
  friend class TQRVCLBande;
  void DessinerPage(QPainter& p, int page);
  int lignes_ = 0;
  int lignesParPage_ = 0;
  bool prepare_ = false;
  TQRVCLBande bande_;
};

namespace QRVCLReport {
inline constexpr const char* CleImpressionImpossible = "VclQrReportImpressionImpossible";
void Initialiser();
}  // namespace QRVCLReport

}  // namespace zem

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
  // The rank of the line being drawn in the whole report (from 1).
  int Ligne() const { return ligne_; }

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
  double gauche_ = 0, hauteurLigne_ = 0;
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

  // The print's events: the columns of a band, a line made current.
  std::function<void(TQRVCLBande& bande)> DefinirColonne;
  std::function<void(int ligne)> Lire;

  double LargeurPage() const;   // page units
  double HauteurPage() const;
  double LargeurUtile() const;  // between the margins
  double HauteurLigne() const;
  // The lines a page holds (0 when not even one fits).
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
  // The whole report written as a PDF file.
  bool EcrirePdf(const std::string& chemin);
  void LibererBandes();

  QFont Police(bool gras = false, double ecart = 0) const;
  // A colour as printed: grey when printing in black and white.
  QColor CouleurImprimee(const QColor& c) const;

 private:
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

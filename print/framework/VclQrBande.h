#pragma once
// One page of a list print: the page's columns, each with its width and the
// procedure that draws its cells, and the walk of the page's rows (the fixed
// title rows, then the data rows) that asks the print to position its data on
// each data row before calling every column with the cell's rectangle. The
// band also draws the frame and the separators the report asks for, and
// gives the column procedures their drawing helpers: fills and fonts under
// the black-and-white rule, borders by sides, texts cut or shrunk to a cell,
// hatching, rectangles over ranges of columns and rows.
//
// Measures are in tenths of a millimetre, which is also the pixel of the
// fixed-resolution device on which every text is measured: a cell's
// rectangle is in those units whatever the target.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem {

class TQRVCLReport;
class TQRVCLBande;

// Which sides of a rectangle a border draws.
namespace Cotes {
inline constexpr int Gauche = 1, Bas = 2, Droite = 4, Haut = 8, Tous = 15;
}

// What the band tells a column procedure about the row being drawn.
struct TEtatLigne {
  bool EstLigneFixe = false;             // a title row at the top of the page
  bool EstLigneDonnee = false;           // a data row
  bool EstPremiereLigneDonnees = false;  // the first data row of the page
  bool EstDerniereLigneDePage = false;   // the last row of the page
  bool EstDerniereLigneDonnees = false;  // the last data row of the whole print
  bool LigneLue = false;                 // a data row that exists and was read
};

// A column procedure: the band, the row on the page (from 0, title rows
// first), the row's state, the canvas and the cell; with a datum, the value
// given when the column was added (a column index, most often).
using TProcedureColonne =
    std::function<void(TQRVCLBande&, std::uint32_t, TEtatLigne&, QPainter&, const QRectF&)>;
using TProcedureColonneDonnee = std::function<void(TQRVCLBande&, std::uint32_t, TEtatLigne&,
                                                   QPainter&, const QRectF&, std::intptr_t)>;

class TQRVCLBande {
 public:
  explicit TQRVCLBande(TQRVCLReport& report);
  ~TQRVCLBande();
  TQRVCLBande(const TQRVCLBande&) = delete;
  TQRVCLBande& operator=(const TQRVCLBande&) = delete;

  // A column of that width (tenths of a millimetre); the two settings are
  // kept with it and draw nothing.
  void AjouterColonne(std::uint8_t reglage1, std::uint32_t reglage2, double largeur,
                      TProcedureColonne procedure);
  void AjouterColonneMethode(std::uint8_t reglage1, std::uint32_t reglage2, double largeur,
                             TProcedureColonneDonnee procedure, std::intptr_t donnee);
  void ViderColonnes();
  int RecupereNombreColonnes() const { return static_cast<int>(colonnes_.size()); }
  double LargeurColonne(int colonne) const;

  // Height of a row, tenths of a millimetre.
  double HauteurLigne = 0;
  // The state of the row being drawn.
  TEtatLigne EtatLigne;

  // A solid fill; in black and white any colour but black, silver, grey and
  // the skin's first colour becomes white (when the rule applies).
  void RemplirFond(const QRectF& r, const QColor& couleur, bool appliquerRegle = true);
  // The font of the next texts: its colour (black in black and white unless
  // black, grey, silver or the button face), bold or not, the report's size
  // plus `ecart` points.
  void DefinirPolice(const QColor& couleur, bool gras, double ecart = 0);
  void DefinirItalique(bool italique);
  // Sides by bits: 8 top, 4 right, 2 bottom, 1 left.
  void TracerBordures(const QRectF& r, int cotes, const QColor& couleur = Qt::black);
  // A colour given before the sides would read as sides and a colour.
  void TracerBordures(const QRectF& r, Qt::GlobalColor couleur, int cotes) = delete;
  // Lines at 45 degrees rising to the right, `espacement` apart along the
  // edges, each `epaisseur` one-unit lines thick, from the top-left corner.
  void Hachurer(const QRectF& r, int espacement, int epaisseur);
  // The rectangle over columns premiere..derniere (from 1), or over rows
  // premiere..derniere of the page (from 0, title rows first).
  QRectF RectColonnes(const QRectF& r, int premiere, int derniere) const;
  QRectF RectLignes(const QRectF& r, int premiere, int derniere) const;
  // A text in the rectangle within a margin of the width of "i" on each
  // side, on one line unless the format breaks words; cut from its end with
  // the suffix when asked.
  void EcrireTexte(const QRectF& r, Qt::Alignment format, const std::string& texte,
                   bool couper = true, const std::string& suffixe = ".");
  // A line of text, not cut, then the rectangle's top moved down by
  // `avance`, by the height of "T" at least, not at all when `avance` is
  // negative.
  void EcrireLigne(QRectF& r, Qt::Alignment format, const std::string& texte, double avance);
  // The text cut from its end, with the suffix, until it is narrower than
  // the width (the rectangle's when 0) less two "i"; emptied when no room
  // is left. True when it was shortened.
  bool TronquerTexte(std::string& texte, double largeur, const std::string& suffixe,
                     const QRectF& r) const;
  // The font made smaller, never under `minimum` nor under 1 point, until
  // the text fits the rectangle; then cut when asked. True when cut.
  bool AjusterTexte(std::string& texte, const QRectF& r, int minimum, bool couper,
                    const std::string& suffixe);
  // A cell: its background, font, text cut with ".", and black sides.
  void DessinerCellule(const QRectF& r, const QColor& fond, const QColor& couleurTexte, bool gras,
                       bool italique, Qt::Alignment format, const std::string& texte,
                       int cotes = Cotes::Tous);
  // A box to tick, its side the row's height less 0.5 mm, at `gauche`, its
  // caption to its right in the given font.
  void CaseACocher(const QRectF& ligne, double gauche, bool coche, const std::string& legende,
                   bool gras = false, double ecart = -1);

  double LargeurTexte(const std::string& texte) const;
  double TaillePolice() const { return taille_; }
  QPainter& Peintre() { return *peintre_; }
  TQRVCLReport& Report() { return report_; }

  // Shortcuts over the row being drawn: a title row; its place on the page
  // (from 1); the data row's rank in the print (0 on a title row); the page.
  bool LigneFixe() const { return EtatLigne.EstLigneFixe; }
  int Position() const { return static_cast<int>(rang_) + 1; }
  int Ligne() const;
  int Page() const { return page_; }

  // The page drawn from (x0, y0): each row, each column, frame and
  // separators. `page` is the page's number, from 1.
  void ImprimerLignes(QPainter& p, double x0, double y0, int page);
  // The trial run's measures: rows per page, character widths, the
  // measured text.
  void CalculerMesures(double hauteur);

  // What the report's recorder is told of a drawing operation.
  void Enregistrer(const std::string& operation, const QRectF& r, const std::string& detail);

 private:
  struct TColonne {
    double Numero = 0;
    double Largeur = 0;
    std::uint8_t Reglage1 = 0;
    std::uint32_t Reglage2 = 0;
    TProcedureColonne Procedure;
    TProcedureColonneDonnee ProcedureDonnee;
    std::intptr_t Donnee = 0;
  };
  void CadreEtSeparateurs(const QRectF& cellule, int colonne, std::uint32_t c);
  QFont Police() const;
  TQRVCLReport& report_;
  std::vector<TColonne> colonnes_;
  QPainter* peintre_ = nullptr;
  double taille_ = 10;
  bool gras_ = false, italique_ = false;
  QColor couleur_ = Qt::black;
  std::uint32_t rang_ = 0;
  int page_ = 0;
  double origineX_ = 0, origineY_ = 0;
};

namespace VclQrBande {
// The report's named colours: silver, the fill of headings and totals, and
// grey, as the prints name them.
inline const QColor Argent(0xC0, 0xC0, 0xC0), Gris(0x80, 0x80, 0x80);
// The black-and-white rule of fills and of texts.
QColor CouleurFond(const QColor& c, bool couleur, const QColor& couleurSkin);
QColor CouleurTexte(const QColor& c, bool couleur);
}  // namespace VclQrBande

}  // namespace zem

#pragma once
// The report through which every list print prints its rows: pages of
// fixed-height rows in columns, one band a page (VclQrBande), a page header
// with the titles, the date, the page number and the base's name, a page
// footer with the footer text and the fixed footer. A trial run measures the
// rows a page holds before the print arranges its rows; Preparer makes the
// page bands or refuses with the print layer's message; the pages are drawn
// on any paged device (a printer, a PDF file) or into page images.
//
// Every measure is in tenths of a millimetre, and every text is measured on
// one device of that resolution, so that the preview, a PDF and the paper
// paginate alike; margins are in millimetres as the settings panel gives
// them.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QRect>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/framework/VclQrBande.h"
#include "publish/mail/CourrierHTML.h"

class QPagedPaintDevice;
class QTemporaryDir;
class QPainter;

namespace zem {

// A label of the page header or footer, its place in its band.
struct TEtiquetteBande {
  std::string Texte;
  double Taille = 0;  // points
  bool Gras = false, Italique = false;
  Qt::Alignment Alignement = Qt::AlignLeft;
  double Haut = 0, Hauteur = 0;  // tenths of a millimetre, from the band's top
};

class TQRVCLReport {
 public:
  TQRVCLReport();
  ~TQRVCLReport();
  TQRVCLReport(const TQRVCLReport&) = delete;
  TQRVCLReport& operator=(const TQRVCLReport&) = delete;

  // Called for every page band made (PageEnCreation 0 during the trial run):
  // declares its columns.
  std::function<void(TQRVCLReport&, TQRVCLBande&)> OnDefinirColonne;
  // Positions the print's data on a data row (from 1); it answers nothing.
  std::function<void(TQRVCLReport&, std::uint32_t)> OnLire;

  bool Couleur = true;
  std::uint32_t LignesFixes = 1;
  std::uint32_t LignesFinHorsCadre = 0;
  bool ImprimeNomBaseEnTete = false;
  bool ImprimeDate = true;
  bool ImprimeNumeroPage = true;
  bool ImprimePiedDePage = true;
  bool ImprimeEnteteDePage = true;
  bool ImprimeCopyRight = true;
  int ProportionFontBande = 0;
  double CoeffHauteurLigne = 1.0;

  std::string TitrePage, TitrePrecisPage, PiedPage, NomBase;
  bool TraitSeparation = false, TraitSeparationColonne = false, Encadrement = false;
  bool CalculEnCours = false;
  bool LibererEntetesApresCalcul = true;

  // The page: paper, orientation, margins (millimetres), font, copies.
  QPageSize::PageSizeId Papier = QPageSize::A4;
  bool Portrait = true;
  double MargeHaut = 10, MargeBas = 10, MargeGauche = 10, MargeDroite = 10;
  std::string NomPolice = "Arial";
  int TaillePolice = 10;
  int Copies = 1;
  bool RectoVerso = false;
  // The skin's first colour, kept by fills in black and white.
  QColor CouleurSkin;

  // Measures of the trial run, tenths of a millimetre.
  double HauteurImprimable = 0, LargeurImprimable = 0;
  double HauteurLigne = 0, LargeurCaractere = 0, LargeurChiffre = 0;
  int ResolutionX = 0;
  std::uint32_t LignesParPage = 0;

  // A text the trial run measures (its font, size, style: 1 bold, 2 italic):
  // its width and the lines it takes across the printable width.
  std::string TexteAMesurer, PoliceTexteAMesurer;
  int TailleTexteAMesurer = 0, StyleTexteAMesurer = 0;
  double LargeurTexteMesure = 0;
  int LignesTexteMesure = 0;

  // Run state.
  std::uint32_t NombrePages = 0, PageEnCreation = 0, LigneCourante = 0, NombreLignes = 0;
  std::vector<std::unique_ptr<TQRVCLBande>> Pages;
  // The user printed from the preview.
  bool ImprimeDepuisApercu = false;

  // The header's labels (title, date and page, base name, precise title) and
  // the footer's (footer text, fixed footer), with the bands' heights; made
  // by the trial run, freed by LibererBandes.
  std::vector<TEtiquetteBande> Entete, Pied;
  double HauteurEntete = 0, HauteurPied = 0;
  bool EtiquettesCreees = false;

  void CalculerLignesParPage();
  // The trial run only when both printable measures are positive.
  void RecalculerLignesParPage();
  // The page bands made for that many data rows; false with the print
  // layer's message (no row, no room, no column), nothing left prepared.
  bool Preparer(std::uint32_t nombreLignes, bool recalculer = true);
  // Previewed (false) or printed (true when printed) by the program's
  // launcher.
  bool Lancer(bool apercu);
  void LibererBandes();
  // The pages that many rows take; 0 when no row fits a page.
  std::uint32_t NombreDePages(std::uint32_t lignes) const;

  void CreerBandesEnteteEtPied();
  void CreerBande(std::uint32_t index);

  // Page measures, tenths of a millimetre.
  double LargeurPage() const;
  double HauteurPage() const;

  // Every page drawn on the device; false when it cannot be painted.
  bool Imprimer(QPagedPaintDevice& device);
  // One page drawn into an image of that resolution (white background).
  QImage PageEnImage(std::uint32_t page, double dpi = 100);
  // What a page draws, one operation a line: the recording canvas.
  std::string EnregistrementPage(std::uint32_t page);
  std::function<void(const std::string&)> Enregistreur;
  bool EcrirePdf(const std::string& chemin);

  // A square of that proportion of the smaller side, centred in r.
  static void CarreCentre(QRect& r, double proportion);
  static QRectF CarreCentre(const QRectF& r, double proportion);
  // A picture over its background (invalid: none), grey in black and white.
  void DessinerImage(TQRVCLBande& bande, const QRectF& r, const QColor& fond,
                     const QImage& image);
  // The picture as printed: each pixel grey (0.30 R + 0.59 G + 0.11 B) in
  // black and white.
  QImage ImageImprimee(const QImage& image) const;
  // One colour of a picture drawn by hand, as ImageImprimee prints it.
  QColor CouleurImage(const QColor& c) const;

  // The report's font at a size (points), bold or italic.
  QFont Police(double taille, bool gras = false, bool italique = false) const;

  // The e-mail road: 0 print, 1 pages e-mailed, 2 pages without an
  // address printed. The pages become GIF pictures in a folder of this run
  // that only its owner can read, removed afterwards on every path.
  int ModeMail = 0;
  TListeMails Mails;
  std::uint32_t PagesExportees = 0;
  // ModeMail 1; the pages exported, the mails sent, the pictures removed;
  // true when every mail went.
  bool EnvoyerParMail();
  // ModeMail 2; the pages printed (no preview).
  bool ImprimerSansMail();
  // A mail to that recipient, with that page's picture attached.
  void AjouterMail(const std::string& sujet, const std::string& adresse, const std::string& nom,
                   std::uint32_t page);
  // That page's picture attached to the last mail (none: nothing).
  void AjouterPieceJointe(std::uint32_t page);
  bool EnvoyerMails();
  // Every page drawn (texts without smoothing) and written as a GIF
  // picture; false when the folder or a picture cannot be written.
  bool ExporterPagesEnImages();
  void SupprimerImagesTemporaires();
  // The picture file of a page (empty outside an export).
  std::string FichierPage(std::uint32_t page) const;
  bool PagePourMail(const std::string& adresse) const;
  bool PagePourImprimante(const std::string& adresse) const;
  bool PageAProduire(const std::string& adresse) const;

 private:
  friend class TQRVCLBande;
  void DessinerPage(QPainter& p, std::uint32_t page);
  void DessinerEtiquette(QPainter& p, const TEtiquetteBande& e, double haut, std::uint32_t page);
  std::string TexteEtiquette(const TEtiquetteBande& e, std::uint32_t page) const;
  void LibererEtiquettes();
  bool Refuser(const char* cle);
  QImage DessinerEnImage(std::uint32_t page, double dpi, bool lisse);
  bool enregistrement_ = false;
  std::unique_ptr<QTemporaryDir> dossier_;
  // The pictures DessinerImage printed, by picture, background and colour
  // mode: the same picture drawn again is the same image, which a PDF
  // holds once for every page that shows it rather than once per drawing.
  struct TImageImprimee {
    qint64 Source;
    QRgb Fond;
    bool AvecFond;
    bool Couleur;
    QImage Image;
  };
  std::vector<TImageImprimee> imagesImprimees_;
  // The fonts the bands write with, each built once with its measures and
  // the widths of the texts it measured: a print writes the same few fonts
  // and many of the same texts on every page.
  struct TPoliceRetenue;
  mutable std::vector<std::unique_ptr<TPoliceRetenue>> polices_;
  TPoliceRetenue& PoliceRetenue(double taille, bool gras, bool italique) const;
  // Police's font, and its measures on the measuring device.
  const QFont& PoliceEcrite(double taille, bool gras, bool italique) const;
  double LargeurTexte(double taille, bool gras, bool italique, const std::string& texte) const;
  double HauteurTexte(double taille, bool gras, bool italique) const;
};

namespace VclQrReport {

inline constexpr const char* CleImpressionImpossible = "VclQrReportImpressionImpossible";

// The launcher of a prepared report, installed by the print screens: the
// preview (which sets ImprimeDepuisApercu when the user prints from it) or
// the print; true when printed.
struct TServices {
  std::function<bool(TQRVCLReport&, bool apercu)> Lancer;
  // Sends the report's mails (the mail layer by default).
  std::function<bool(TListeMails&)> EnvoyerMails;
};

// A picture written as a GIF file (exact palette up to 256 colours, else
// the nearest colours of a fixed palette, no dithering). When the file
// exists and `page` is over 1, the picture is stacked under the file's first
// picture, stretched to its width, and false is answered; else true.
// Raises nothing: a file that cannot be written answers false too.
bool ImageEnGif(const QImage& image, const std::string& fichier, int page);
// The colours of a picture as a GIF palette would hold them (for checks).
QImage LireGif(const std::string& fichier);
TServices& Services();

// The device every text is measured on: one pixel a tenth of a millimetre.
QPaintDevice& DeviceMesure();

void Initialiser();

}  // namespace VclQrReport
}  // namespace zem

#pragma once
// The printer through which every hand-drawn print (timetables, plannings)
// reaches paper: the installed printers (the system's, given by the screens
// layer, and one that writes PDF files), the current printer with its device
// mode (paper, orientation, copies), the print job and its pages, the paper's
// name and size, and the device modes kept in the user's settings file.
//
// A device mode keeps the Windows fixed layout, so that a settings file
// written on either side reads on the other: the printer's name on 32 bytes,
// the fixed size at 36, the driver's own bytes at 38, the field mask at 40,
// orientation, paper number, paper length and width (tenths of a millimetre),
// copies, duplex, the form name at 70.

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPageLayout>
#include <QPainter>
#include <QSize>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;

namespace zem {

class EZemPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The device mode's bytes: the fixed part, then the driver's own bytes.
using TModeImprimante = std::vector<std::uint8_t>;

namespace vclprint {

// The fixed layout.
inline constexpr std::size_t TailleNomPeripherique = 32;
inline constexpr std::size_t PosTaille = 36, PosSupplement = 38, PosChamps = 40,
                             PosOrientation = 44, PosPapier = 46, PosLongueurPapier = 48,
                             PosLargeurPapier = 50, PosCopies = 54, PosRectoVerso = 62,
                             PosNomFormulaire = 70, TailleNomFormulaire = 32;
inline constexpr std::uint16_t TailleFixe = 156;
// Field mask bits.
inline constexpr std::uint32_t ChampOrientation = 0x1, ChampPapier = 0x2,
                               ChampLongueurPapier = 0x4, ChampLargeurPapier = 0x8,
                               ChampCopies = 0x100, ChampRectoVerso = 0x1000,
                               ChampAssemblage = 0x8000, ChampFormulaire = 0x10000;

std::uint16_t Lire16(const TModeImprimante& m, std::size_t pos);
std::uint32_t Lire32(const TModeImprimante& m, std::size_t pos);
void Ecrire16(TModeImprimante& m, std::size_t pos, std::uint16_t v);
void Ecrire32(TModeImprimante& m, std::size_t pos, std::uint32_t v);
// A zero-terminated text of a fixed field.
std::string LireTexte(const TModeImprimante& m, std::size_t pos, std::size_t taille);
void EcrireTexte(TModeImprimante& m, std::size_t pos, std::size_t taille, std::string_view texte);

// A device mode of the fixed size for a printer: its name, the paper number
// and its size in tenths of a millimetre (portrait), the orientation (1
// portrait, 2 landscape), the copies.
TModeImprimante NouveauMode(std::string_view peripherique, std::int16_t papier,
                            std::int16_t largeur, std::int16_t longueur,
                            std::int16_t orientation, std::int16_t copies);
// The page of a device mode in the toolkit's terms: the paper by its number
// when the toolkit knows it, else its length and width, else the default
// size of the number; landscape for any orientation but 1.
QPageLayout MiseEnPage(const TModeImprimante& mode);
// The other way: paper number, sizes and orientation taken from a page
// layout, the rest of the mode kept.
void AppliquerMiseEnPage(TModeImprimante& mode, const QPageLayout& page);

// A picture (a logo) stretched to the rectangle on a printer's page, in the
// device's units.
void ImprimerBitmap(QPainter& contexte, int gauche, int haut, int largeur, int hauteur,
                    const QImage& image);

// The paper's name of a number ("" outside the table), its short name (the
// first 68 numbers only, "" for the others) and default sizes in tenths of a
// millimetre.
std::string NomPapier(int numero);
std::string NomCourtPapier(int numero);
int LargeurPapierParDefaut(int numero);
int HauteurPapierParDefaut(int numero);

// A printer of the list, as the system (or the PDF entry) gives it.
class TTravailImpression {
 public:
  virtual ~TTravailImpression() = default;
  // The device the pages are drawn on, at the printer's resolution.
  virtual QPagedPaintDevice* Peripherique() = 0;
  // The job given up: what it wrote is thrown away where it can be.
  virtual void Abandonner() {}
};

class TPiloteImprimante {
 public:
  virtual ~TPiloteImprimante() = default;
  virtual std::string Nom() const = 0;
  // The driver's current settings; false when the driver gives none.
  virtual bool ModeCourant(TModeImprimante& mode) const = 0;
  // Dots per inch of the device.
  virtual int Resolution() const = 0;
  // The printable width and height in device pixels under a device mode
  // (none: the driver's current settings).
  virtual QSize TaillePage(const TModeImprimante* mode) const;
  // A job under the device mode; null when it cannot start.
  virtual std::unique_ptr<TTravailImpression> CommencerTravail(const std::string& titre,
                                                               const TModeImprimante* mode) = 0;
  // The texts' size on the device (font heights are device pixels): on one
  // line, and laid out in a rectangle under Qt's alignment flags.
  virtual QSize MesurerTexte(const QFont& police, const std::string& texte) const;
  virtual QRect MesurerRect(const QFont& police, const QRect& rect, int drapeaux,
                            const std::string& texte) const;
  // The device's font faces.
  virtual std::vector<std::string> Polices() const;
  // The printable margins (device pixels) of the page under a device mode.
  virtual QMargins Marges(const TModeImprimante* mode) const;
};

// The entry that writes PDF files at 600 dpi: each job asks for the file's
// name through the hook NomFichierPdf, or, with ZEM_DOSSIER_PDF set, goes
// to "<folder>/<Title>-<n>.pdf" without asking.
std::shared_ptr<TPiloteImprimante> PilotePdf();
inline constexpr const char* NomImprimantePdf = "PDF";
// The name ZEM_DOSSIER_PDF gives a job's file, the title's characters that
// a file name cannot hold replaced by "_"; empty without the setting.
std::string FichierPdfAutomatique(const std::string& titre);

struct TImprimantesSysteme {
  std::vector<std::shared_ptr<TPiloteImprimante>> Pilotes;
  // The default printer's name; empty: the system has none.
  std::string ParDefaut;
};
struct TServicesImprimante {
  // The system's printers, given by the screens layer.
  std::function<TImprimantesSysteme()> ImprimantesSysteme;
  // The file a PDF job writes, asked of the user; empty: the job is given up.
  std::function<std::string(const std::string& titre)> NomFichierPdf;
  // The driver's properties: the page set-up of the device mode; true when
  // it changed.
  std::function<bool(TPiloteImprimante& pilote, TModeImprimante& mode)> Proprietes;
};
inline TServicesImprimante Services;

void Initialiser();
void Finaliser();

}  // namespace vclprint

// One entry of the printers list.
struct TZemPrinterDevice {
  std::string Driver, Device, Port;
  // The device mode kept for this printer in the user's settings.
  std::shared_ptr<TModeImprimante> DeviceMode;
  std::shared_ptr<vclprint::TPiloteImprimante> Pilote;
  bool IsEqual(std::string_view driver, std::string_view device, std::string_view port) const;
};

class TZemPrinter;

// The current drawing attributes of every print, and the painter of the
// running job. Drawing on it outside a job is refused.
class TZemPrinterCanvas {
 public:
  explicit TZemPrinterCanvas(TZemPrinter& imprimante)
      : Font(QStringLiteral("Arial")), imprimante_(imprimante) {}
  // Its pixel size is the font height in device pixels. Arial by default,
  // whose metrics every machine has (or a face of the same metrics).
  QFont Font;
  std::uint32_t FontColor = 0;      // 0x00BBGGRR
  std::uint32_t BrushColor = 0xFFFFFF;
  bool BrushClear = false;
  std::uint32_t PenColor = 0;
  int PenWidth = 1;
  // The job's painter: refused (not printing) outside a job.
  QPainter& Painter();
  // The font height in device pixels.
  int FontHeight() const;
  void SetFontHeight(int hauteur);
  // The pen, brush and font on a painter.
  void Appliquer(QPainter& p) const;

 private:
  friend class TZemPrinter;
  TZemPrinter& imprimante_;
  std::unique_ptr<QPainter> painter_;
};

class TZemPrinter {
 public:
  TZemPrinter();
  ~TZemPrinter();
  TZemPrinter(const TZemPrinter&) = delete;
  TZemPrinter& operator=(const TZemPrinter&) = delete;

  std::string Title;
  int PageNumber = 0;
  bool Printing = false;
  bool Aborted = false;
  bool CanCopies = false, CanOrientation = false, CanCollate = false;

  TZemPrinterCanvas& GetCanvas();
  // The printers' display names (made once).
  const std::vector<std::string>& GetPrinters();
  TZemPrinterDevice& Entry(int index);
  void FreePrinters();
  std::vector<std::string> GetFonts();

  int GetPrinterIndex();
  void SetPrinterIndex(int index);
  void SelectionnerImprimante(int index);
  void SetPrinter(std::string_view device, std::string_view driver, std::string_view port,
                  std::shared_ptr<TModeImprimante> mode);
  void SetToDefaultPrinter();
  void ProprietesImprimante();

  int GetPageWidth();
  int GetPageHeight();
  // The printer's dots per inch and its text metrics (state 1).
  int Resolution();
  QSize MesurerTexte(const QFont& police, const std::string& texte);
  QRect MesurerRect(const QFont& police, const QRect& rect, int drapeaux, const std::string& texte);
  QMargins Marges();
  int GetCopies();
  void SetCopies(int copies);
  int GetOrientation();
  void SetOrientation(int orientation);
  // The device mode's paper number (0 without a device mode).
  int NumeroPapier();
  // Millimetres and the paper's name.
  void RecupereFormatPapier(int& largeur, int& hauteur, std::string& nom);

  void BeginDoc();
  void NewPage();
  void EndDoc();
  void FinirPage();
  void FinirDocument();
  void CommencerPage();
  void CheckPrinting(bool attendu) const;

  int NombreModesImprimantes();
  // The device modes in the settings file; no stream: nothing, and true.
  bool EcrireModes(std::ostream* flux);
  bool LireModes(std::istream* flux);
  bool LireModesAncienFormat(std::istream& flux, int nombre);

  // 0 no context, 1 information context, 2 device context.
  int Etat() const { return etat_; }
  void SetState(int etat);
  const TModeImprimante* ModeTenu() const { return mode_.get(); }

 private:
  TZemPrinterDevice& EntreeCourante();
  void CapacitesDepuisMode();
  void AppliquerModeLu(const TModeImprimante& lu);
  void ExigerMode();

  std::unique_ptr<TZemPrinterCanvas> canvas_;
  std::unique_ptr<std::vector<std::string>> noms_;
  std::vector<TZemPrinterDevice> entrees_;
  std::unique_ptr<std::vector<std::string>> polices_;
  std::string defaut_;
  int printerIndex_ = -1;
  int etat_ = 0;
  std::shared_ptr<TModeImprimante> mode_;
  std::unique_ptr<vclprint::TTravailImpression> travail_;
  bool pageOuverte_ = false;
};

// The one printer of the program.
TZemPrinter& ZemPrinter();

}  // namespace zem

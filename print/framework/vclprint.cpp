/*
 * Drives printing on top of Qt: one printer object keeps the device list, the chosen device's
 * settings block and the running job, while drivers turn a block into a page layout, pixel sizes
 * and a paint device. The block is a little-endian byte array read by offset, shared by pointer
 * between the chosen list entry and the printer object, and saved with the user's settings.
 * Choosing a printer ends in SetPrinter; measuring needs a valid entry but no job. BeginDoc opens
 * the job and the canvas's painter, NewPage moves on, and EndDoc releases both. Settings cannot be
 * changed through the setters while a job runs.
 */
#include "print/framework/vclprint.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>

#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "model/relations/WinParametreUtilisateur.h"

namespace zem {
namespace vclprint {

namespace {

// Every key given to Echec has its text here, and Initialiser registers the table. The two %s of
// vclprintSur receive the device and then the port.
const Traduction::TTexte Textes[] = {
    {"vclprintPasEnImpression", "L'imprimante n'imprime pas pour l'instant"},
    {"vclprintImpressionEnCours", "Impression en cours"},
    {"vclprintIndiceHorsLimites", "Indice imprimante hors limites"},
    {"vclprintImprimanteIncorrecte", "Imprimante sélectionnée incorrecte"},
    {"vclprintAucuneParDefaut", "Aucune imprimante par défaut sélectionnée"},
    {"vclprintNonSupportee", "Opération non supportée par l'imprimante sélectionnée"},
    {"vclprintSur", "%s sur %s"},
    {"vclprintTravailAbandonne", "L'impression n'a pas pu commencer"},
};

// The key is translated at the moment of the throw. Callers count on this not returning: they use
// the index or pointer they have just tested without a second branch.
[[noreturn]] void Echec(std::string_view cle) { throw EZemPrinter(Traduction::Traduire(cle)); }

// Strings in this code are in the ANSI code page while Qt works in UTF-16, so text passes through
// this function before reaching a Qt call.
QString VersQ(const std::string& ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}
std::string DepuisQ(const QString& s) { return PagesDeCode::Utf16VersAnsi(s.toStdU16String()); }

// The papers by Windows number, from 1: the printer list's name (with its
// size) and, for the first 68, the short name the print panel shows.
struct TPapierConnu {
  const char* Nom;
  const char* NomCourt = nullptr;
};
// The position is the key: row n - 1 describes paper n, so A4, the ninth row, is number 9.
// Inserting or removing a row would rename every paper after it.
constexpr TPapierConnu PapiersConnus[] = {
    {"Letter 8 12 x 11 in", "Letter"},
    {"Letter Small 8 12 x 11 in", "Letter Small"},
    {"Tabloid 11 x 17 in", "Tabloid"},
    {"Ledger 17 x 11 in", "Ledger"},
    {"Legal 8 12 x 14 in", "Legal"},
    {"Statement 5 12 x 8 12 in", "Statement"},
    {"Executive 7 14 x 10 12 in", "Executive"},
    {"A3 297 x 420 mm", "A3"},
    {"A4 210 x 297 mm", "A4"},
    {"A4 Small 210 x 297 mm", "A4 Small"},
    {"A5 148 x 210 mm", "A5"},
    {"B4 (JIS) 250 x 354", "B4"},
    {"B5 (JIS) 182 x 257 mm", "B5"},
    {"Folio 8 12 x 13 in", "Folio"},
    {"Quarto 215 x 275 mm", "Quarto"},
    {"10x14 in", "10X14"},
    {"11x17 in", "11X17"},
    {"Note 8 12 x 11 in", "Note"},
    {"Envelope #9 3 78 x 8 78", "Envelope #9"},
    {"Envelope #10 4 18 x 9 12", "Envelope #10"},
    {"Envelope #11 4 12 x 10 38", "Envelope #11"},
    {"Envelope #12 4 \\276 x 11", "Envelope #12"},
    {"Envelope #14 5 x 11 12", "Envelope #14"},
    {"C size sheet", "C Sheet"},
    {"D size sheet", "D Sheet"},
    {"E size sheet", "E Sheet"},
    {"Envelope DL 110 x 220mm", "Envelope DL"},
    {"Envelope C5 162 x 229 mm", "Envelope C5"},
    {"Envelope C3  324 x 458 mm", "Envelope C3"},
    {"Envelope C4  229 x 324 mm", "Envelope C4"},
    {"Envelope C6  114 x 162 mm", "Envelope C6"},
    {"Envelope C65 114 x 229 mm", "Envelope C65"},
    {"Envelope B4  250 x 353 mm", "Envelope B4"},
    {"Envelope B5  176 x 250 mm", "Envelope B5"},
    {"Envelope B6  176 x 125 mm", "Envelope B6"},
    {"Envelope 110 x 230 mm", "Envelope 110 x 230"},
    {"Envelope Monarch 3.875 x 7.5 in", "Envelope Monarch"},
    {"6 34 Envelope 3 58 x 6 12 in", "6 3/4 Envelope"},
    {"US Std Fanfold 14 78 x 11 in", "US Std Fanfold"},
    {"German Std Fanfold 8 12 x 12 in", "German Std Fanfold"},
    {"German Legal Fanfold 8 12 x 13 in", "German Legal Fanfold"},
    {"B4 (ISO) 250 x 353 mm", "B4 (ISO)"},
    {"Japanese Postcard 100 x 148 mm", "Japanese Postcard"},
    {"9 x 11 in", "9 x 11 in"},
    {"10 x 11 in", "10 x 11 in"},
    {"15 x 11 in", "15 x 11 in"},
    {"Envelope Invite 220 x 220 mm", "Envelope Invite"},
    {"RESERVED--DO NOT USE", "Reserved1"},
    {"RESERVED--DO NOT USE", "Reserved2"},
    {"Letter Extra 9 \\275 x 12 in", "Letter Extra"},
    {"Legal Extra 9 \\275 x 15 in", "Legal Extra"},
    {"Tabloid Extra 11.69 x 18 in", "Tabloid Extra"},
    {"A4 Extra 9.27 x 12.69 in", "A4 Extra"},
    {"Letter Transverse 8 \\275 x 11 in", "Letter Transverse"},
    {"A4 Transverse 210 x 297 mm", "A4 Transverse"},
    {"Letter Extra Transverse 9\\275 x 12 in", "Letter Extra Transverse"},
    {"SuperASuperAA4 227 x 356 mm", "SuperASuperAA4"},
    {"SuperBSuperBA3 305 x 487 mm", "SuperBSuperBA3"},
    {"Letter Plus 8.5 x 12.69 in", "Letter Plus"},
    {"A4 Plus 210 x 330 mm", "A4 Plus"},
    {"A5 Transverse 148 x 210 mm", "A5 Transverse"},
    {"B5 (JIS) Transverse 182 x 257 mm", "B5 (JIS) Transverse"},
    {"A3 Extra 322 x 445 mm", "A3 Extra"},
    {"A5 Extra 174 x 235 mm", "A5 Extra"},
    {"B5 (ISO) Extra 201 x 276 mm", "B5 (ISO) Extra"},
    {"A2 420 x 594 mm", "A2"},
    {"A3 Transverse 297 x 420 mm", "A3 Transverse"},
    {"A3 Extra Transverse 322 x 445 mm", "A3 Extra Transverse"},
    {"Japanese Double Postcard 200 x 148 mm"},
    {"A6 105 x 148 mm"},
    {"Japanese Envelope Kaku #2"},
    {"Japanese Envelope Kaku #3"},
    {"Japanese Envelope Chou #3"},
    {"Japanese Envelope Chou #4"},
    {"Letter Rotated 11 x 8 1/2 11 in"},
    {"A3 Rotated 420 x 297 mm"},
    {"A4 Rotated 297 x 210 mm"},
    {"A5 Rotated 210 x 148 mm"},
    {"B4 (JIS) Rotated 364 x 257 mm"},
    {"B5 (JIS) Rotated 257 x 182 mm"},
    {"Japanese Postcard Rotated 148 x 100 mm"},
    {"Double Japanese Postcard Rotated 148 x 200 mm"},
    {"A6 Rotated 148 x 105 mm"},
    {"Japanese Envelope Kaku #2 Rotated"},
    {"Japanese Envelope Kaku #3 Rotated"},
    {"Japanese Envelope Chou #3 Rotated"},
    {"Japanese Envelope Chou #4 Rotated"},
    {"B6 (JIS) 128 x 182 mm"},
    {"B6 (JIS) Rotated 182 x 128 mm"},
    {"12 x 11 in"},
    {"Japanese Envelope You #4"},
    {"Japanese Envelope You #4 Rotated"},
    {"PRC 16K 146 x 215 mm"},
    {"PRC 32K 97 x 151 mm"},
    {"PRC 32K(Big) 97 x 151 mm"},
    {"PRC Envelope #1 102 x 165 mm"},
    {"PRC Envelope #2 102 x 176 mm"},
    {"PRC Envelope #3 125 x 176 mm"},
    {"PRC Envelope #4 110 x 208 mm"},
    {"PRC Envelope #5 110 x 220 mm"},
    {"PRC Envelope #6 120 x 230 mm"},
    {"PRC Envelope #7 160 x 230 mm"},
    {"PRC Envelope #8 120 x 309 mm"},
    {"PRC Envelope #9 229 x 324 mm"},
    {"PRC Envelope #10 324 x 458 mm"},
    {"PRC 16K Rotated"},
    {"PRC 32K Rotated"},
    {"PRC 32K(Big) Rotated"},
    {"PRC Envelope #1 Rotated 165 x 102 mm"},
    {"PRC Envelope #2 Rotated 176 x 102 mm"},
    {"PRC Envelope #3 Rotated 176 x 125 mm"},
    {"PRC Envelope #4 Rotated 208 x 110 mm"},
    {"PRC Envelope #5 Rotated 220 x 110 mm"},
    {"PRC Envelope #6 Rotated 230 x 120 mm"},
    {"PRC Envelope #7 Rotated 230 x 160 mm"},
    {"PRC Envelope #8 Rotated 309 x 120 mm"},
    {"PRC Envelope #9 Rotated 324 x 229 mm"},
    {"PRC Envelope #10 Rotated 458 x 324 mm"},
};

// Gives null outside the table, which covers 0, negative numbers and the custom paper 256. Callers
// must test the result.
const TPapierConnu* PapierConnu(int numero) {
  return numero >= 1 && numero <= static_cast<int>(std::size(PapiersConnus))
             ? &PapiersConnus[numero - 1]
             : nullptr;
}

// The PDF entry: a page of the whole sheet at 600 dpi.
class TTravailPdf : public TTravailImpression {
 public:
  // Without a settings block the page is A4 portrait, the same paper that the driver's ModeCourant
  // describes.
  TTravailPdf(const std::string& fichier, const std::string& titre, const TModeImprimante* mode)
      : fichier_(fichier), ecrivain_(VersQ(fichier)) {
    // Must stay equal to what TPilotePdf::Resolution reports: TaillePage computes pixel sizes from
    // that figure, and drawings laid out with it would otherwise come out at another scale.
    ecrivain_.setResolution(600);
    ecrivain_.setTitle(VersQ(titre));
    ecrivain_.setCreator(QStringLiteral("ZEM"));
    QPageLayout page = mode ? MiseEnPage(*mode) : QPageLayout(QPageSize(QPageSize::A4),
                                                             QPageLayout::Portrait, QMarginsF());
    // The minimum comes down first because QPageLayout can refuse margins below it. With none
    // left, the painter's origin is the corner of the sheet, in agreement with the empty Marges of
    // this driver.
    page.setMinimumMargins(QMarginsF());
    page.setMargins(QMarginsF());
    ecrivain_.setPageLayout(page);
  }
  QPagedPaintDevice* Peripherique() override { return &ecrivain_; }
  // Only notes the request. The file goes when the job object is destroyed, which FinirDocument
  // does after ending the painter that writes to it.
  void Abandonner() override { abandonne_ = true; }
  ~TTravailPdf() override {
    if (abandonne_) {
      // Taking an error code keeps a missing file or a refused removal from throwing out of the
      // destructor.
      std::error_code e;
      std::filesystem::remove(PagesDeCode::AnsiVersUtf8(fichier_), e);
    }
  }

 private:
  std::string fichier_;
  QPdfWriter ecrivain_;
  bool abandonne_ = false;
};

class TPilotePdf : public TPiloteImprimante {
 public:
  std::string Nom() const override { return NomImprimantePdf; }
  // A new block on each call: A4 in tenths of a millimetre (2100 is 210 mm), portrait, one copy.
  // Changes made to an earlier block do not come back here.
  bool ModeCourant(TModeImprimante& mode) const override {
    mode = NouveauMode(NomImprimantePdf, 9, 2100, 2970, 1, 1);
    return true;
  }
  int Resolution() const override { return 600; }
  // The automatic folder wins over the hook, which is asked only when no automatic name was
  // produced. If both leave the name empty the result is null, and BeginDoc turns that into an
  // exception.
  std::unique_ptr<TTravailImpression> CommencerTravail(const std::string& titre,
                                                       const TModeImprimante* mode) override {
    std::string fichier = FichierPdfAutomatique(titre);
    if (fichier.empty() && Services.NomFichierPdf) fichier = Services.NomFichierPdf(titre);
    if (fichier.empty()) return nullptr;
    return std::make_unique<TTravailPdf>(fichier, titre, mode);
  }
};

}  // namespace

// Low byte first: 0x34 then 0x08 reads as 0x0834, or 2100. A read that would pass the end of the
// block gives 0, which the paper size readers treat as not set.
std::uint16_t Lire16(const TModeImprimante& m, std::size_t pos) {
  if (pos + 2 > m.size()) return 0;
  return static_cast<std::uint16_t>(m[pos] | (m[pos + 1] << 8));
}
std::uint32_t Lire32(const TModeImprimante& m, std::size_t pos) {
  if (pos + 4 > m.size()) return 0;
  // Each byte is widened before its shift; as a plain int, a high top byte shifted by 24 would run
  // into the sign bit.
  return static_cast<std::uint32_t>(m[pos]) | (static_cast<std::uint32_t>(m[pos + 1]) << 8) |
         (static_cast<std::uint32_t>(m[pos + 2]) << 16) |
         (static_cast<std::uint32_t>(m[pos + 3]) << 24);
}
// A write that would cross the end is dropped whole, so a short block is neither enlarged nor half
// written.
void Ecrire16(TModeImprimante& m, std::size_t pos, std::uint16_t v) {
  if (pos + 2 > m.size()) return;
  m[pos] = static_cast<std::uint8_t>(v & 0xFF);
  m[pos + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Ecrire32(TModeImprimante& m, std::size_t pos, std::uint32_t v) {
  if (pos + 4 > m.size()) return;
  for (std::size_t i = 0; i < 4; ++i) m[pos + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
// Stops at the first zero, at the end of the field or at the end of the block, whichever comes
// first, so a name that fills its field without a terminator still reads correctly.
std::string LireTexte(const TModeImprimante& m, std::size_t pos, std::size_t taille) {
  std::string s;
  for (std::size_t i = pos; i < pos + taille && i < m.size() && m[i] != 0; ++i)
    s.push_back(static_cast<char>(m[i]));
  return s;
}
// The field is cleared first so that a short name leaves no tail of a longer one. One byte is kept
// back, so taille must be at least 1; a field of 32 bytes holds 31 characters and longer text is
// cut.
void EcrireTexte(TModeImprimante& m, std::size_t pos, std::size_t taille, std::string_view texte) {
  if (pos + taille > m.size()) return;
  std::fill(m.begin() + static_cast<std::ptrdiff_t>(pos),
            m.begin() + static_cast<std::ptrdiff_t>(pos + taille), std::uint8_t{0});
  // The last byte stays the terminator.
  const std::size_t n = std::min(texte.size(), taille - 1);
  std::memcpy(m.data() + pos, texte.data(), n);
}

// Builds a block from zeros. Sizes are in tenths of a millimetre, width before length. The form
// name stays empty, so RecupereFormatPapier names the paper by its number instead.
TModeImprimante NouveauMode(std::string_view peripherique, std::int16_t papier,
                            std::int16_t largeur, std::int16_t longueur,
                            std::int16_t orientation, std::int16_t copies) {
  TModeImprimante m(TailleFixe, 0);
  EcrireTexte(m, 0, TailleNomPeripherique, peripherique);
  Ecrire16(m, 32, 0x0401);  // the layout's version
  Ecrire16(m, PosTaille, TailleFixe);
  // No driver data follows the fixed part, so the two declared sizes add up to the length of the
  // block. LireModesAncienFormat depends on such a sum to find where a record ends.
  Ecrire16(m, PosSupplement, 0);
  // These flags announce which fields count. CapacitesDepuisMode reads three of them, so a block
  // made here offers orientation, copies and collation.
  Ecrire32(m, PosChamps, ChampOrientation | ChampPapier | ChampLongueurPapier |
                             ChampLargeurPapier | ChampCopies | ChampRectoVerso |
                             ChampAssemblage);
  Ecrire16(m, PosOrientation, static_cast<std::uint16_t>(orientation));
  Ecrire16(m, PosPapier, static_cast<std::uint16_t>(papier));
  Ecrire16(m, PosLongueurPapier, static_cast<std::uint16_t>(longueur));
  Ecrire16(m, PosLargeurPapier, static_cast<std::uint16_t>(largeur));
  Ecrire16(m, PosCopies, static_cast<std::uint16_t>(copies));
  Ecrire16(m, PosRectoVerso, 1);  // simplex
  return m;
}

// A paper number that Qt knows decides the size alone, and the block's own width and length are
// then ignored. They serve for custom or unknown numbers, with the default sizes standing in for
// values that are zero or negative.
QPageLayout MiseEnPage(const TModeImprimante& mode) {
  const int numero = static_cast<std::int16_t>(Lire16(mode, PosPapier));
  const QPageSize::PageSizeId id = QPageSize::id(numero);
  QPageSize taille;
  if (id != QPageSize::Custom && numero > 0) {
    taille = QPageSize(id);
  } else {
    int l = static_cast<std::int16_t>(Lire16(mode, PosLargeurPapier));
    int h = static_cast<std::int16_t>(Lire16(mode, PosLongueurPapier));
    if (l <= 0) l = LargeurPapierParDefaut(numero);
    if (h <= 0) h = HauteurPapierParDefaut(numero);
    // Tenths become millimetres here, 2100 giving 210.0. ExactMatch is needed because Qt's default
    // policy would snap a custom size to a standard paper close to it.
    taille = QPageSize(QSizeF(l / 10.0, h / 10.0), QPageSize::Millimeter, QString(),
                       QPageSize::ExactMatch);
  }
  // Any value but 1 gives landscape, the same rule that GetOrientation follows; the two must agree
  // or the reported orientation would differ from the printed one.
  const auto orientation = static_cast<std::int16_t>(Lire16(mode, PosOrientation)) == 1
                               ? QPageLayout::Portrait
                               : QPageLayout::Landscape;
  return QPageLayout(taille, orientation, QMarginsF());
}

// The reverse of MiseEnPage. Only the paper number, the two sizes and the orientation change; the
// form name, the copies and the field flags keep their values. The sizes written are those of the
// unrotated paper.
void AppliquerMiseEnPage(TModeImprimante& mode, const QPageLayout& page) {
  const QPageSize taille = page.pageSize();
  int numero = taille.windowsId();
  // Qt gives no positive Windows number for a custom size, so the block gets 256, the number
  // NomPapier recognises as custom.
  if (numero <= 0) numero = 256;
  const QSizeF mm = taille.size(QPageSize::Millimeter);
  Ecrire16(mode, PosPapier, static_cast<std::uint16_t>(numero));
  // Rounded rather than cut, since the product in floating point can land just under the whole
  // number. Letter's 215.9 mm becomes 2159.
  Ecrire16(mode, PosLargeurPapier, static_cast<std::uint16_t>(std::lround(mm.width() * 10)));
  Ecrire16(mode, PosLongueurPapier, static_cast<std::uint16_t>(std::lround(mm.height() * 10)));
  Ecrire16(mode, PosOrientation, page.orientation() == QPageLayout::Portrait ? 1 : 2);
}

// The picture is stretched to fill the rectangle, so keeping its proportions is up to the caller.
void ImprimerBitmap(QPainter& contexte, int gauche, int haut, int largeur, int hauteur,
                    const QImage& image) {
  // Plain copy of the whole picture, whatever the device's colours: the
  // painter converts them.
  contexte.drawImage(QRect(gauche, haut, largeur, hauteur), image);
}

// The custom number lies outside the table and is answered first. An unknown number gives an empty
// string, on which RecupereFormatPapier falls back to the dimensions.
std::string NomPapier(int numero) {
  if (numero == 256) return "Personnalisé";
  const TPapierConnu* p = PapierConnu(numero);
  return p ? p->Nom : std::string();
}

// Rows after the first 68 have a null short name, and building a std::string from null is
// undefined, hence the second test.
std::string NomCourtPapier(int numero) {
  const TPapierConnu* p = PapierConnu(numero);
  return p && p->NomCourt ? p->NomCourt : std::string();
}

// In tenths of a millimetre, for blocks that give no width. Only A3, A5 and the two JIS B papers
// are told apart; any other number, Letter included, gets A4's 210 mm. The cases must match those
// of HauteurPapierParDefaut.
int LargeurPapierParDefaut(int numero) {
  switch (numero) {
    case 8: return 2970;
    case 11: return 1480;
    case 12: return 2500;
    case 13: return 1820;
    default: return 2100;
  }
}

int HauteurPapierParDefaut(int numero) {
  switch (numero) {
    case 8: return 4200;
    case 11: return 2100;
    case 12: return 3540;
    case 13: return 2570;
    default: return 2970;
  }
}

// Gives the printable size in device pixels. At 600 dpi, A4 is 210 * 600 / 25.4 = 4960.6, so 4961
// wide, and 7016 high, before margins. With no block it uses the driver's current one, or an A4
// portrait block if the driver has none.
QSize TPiloteImprimante::TaillePage(const TModeImprimante* mode) const {
  TModeImprimante courant;
  if (!mode) {
    if (!ModeCourant(courant)) courant = NouveauMode(Nom(), 9, 2100, 2970, 1, 1);
    // From here on mode is not null, and Marges below receives the same block as the page size. It
    // points at a local, so it must not be kept after the call.
    mode = &courant;
  }
  // From the paper's millimetres, which the toolkit keeps exact, rather
  // than from its points, which it rounds.
  const QPageLayout page = MiseEnPage(*mode);
  QSizeF mm = page.pageSize().size(QPageSize::Millimeter);
  // QPageLayout::pageSize returns the paper unrotated, so the turn is made here: A4 in landscape
  // becomes 7016 by 4961 pixels at 600 dpi.
  if (page.orientation() == QPageLayout::Landscape) mm.transpose();
  const auto pixels = [&](double v) {
    return static_cast<int>(std::lround(v * Resolution() / 25.4));
  };
  const QMargins m = Marges(mode);
  return QSize(pixels(mm.width()) - m.left() - m.right(),
               pixels(mm.height()) - m.top() - m.bottom());
}

namespace {
// A device of the printer's resolution: the metrics are those of paper,
// whatever the screen.
QImage PeripheriqueMesure(int resolution) {
  QImage image(1, 1, QImage::Format_RGB32);
  // Dots per inch become dots per metre: 600 / 0.0254 gives 23622. QFontMetrics reads this density
  // from the image to turn point sizes into pixels, so one pixel of image is enough.
  const int dpm = static_cast<int>(std::lround(resolution / 0.0254));
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  return image;
}
}  // namespace

// The height is that of the font's line, whatever the text: an empty string measures zero wide but
// a full line high.
QSize TPiloteImprimante::MesurerTexte(const QFont& police, const std::string& texte) const {
  QImage image = PeripheriqueMesure(Resolution());
  const QFontMetrics fm(police, &image);
  return QSize(fm.horizontalAdvance(VersQ(texte)), fm.height());
}

// The flags go to Qt as they are, so they must be Qt alignment and text flags. The result may
// extend beyond rect when the text does not fit.
QRect TPiloteImprimante::MesurerRect(const QFont& police, const QRect& rect, int drapeaux,
                                     const std::string& texte) const {
  QImage image = PeripheriqueMesure(Resolution());
  const QFontMetrics fm(police, &image);
  return fm.boundingRect(rect, drapeaux, VersQ(texte));
}

std::vector<std::string> TPiloteImprimante::Polices() const {
  std::vector<std::string> noms;
  for (const QString& f : QFontDatabase::families()) noms.push_back(DepuisQ(f));
  return noms;
}

// By default the whole sheet is printable, and TaillePage then subtracts nothing. A driver with
// unprintable borders overrides this, in device pixels.
QMargins TPiloteImprimante::Marges(const TModeImprimante*) const { return {}; }

std::shared_ptr<TPiloteImprimante> PilotePdf() { return std::make_shared<TPilotePdf>(); }

// Gives an empty name when the environment variable is unset or empty, which sends
// CommencerTravail on to the hook. The title "Bon 3/4" yields "Bon 3_4-1.pdf", then "Bon
// 3_4-2.pdf" if the first exists. The comparison with 32 is made on unsigned bytes because
// accented ANSI characters are negative in a signed char and would all turn into underscores.
std::string FichierPdfAutomatique(const std::string& titre) {
  const char* dossier = std::getenv("ZEM_DOSSIER_PDF");
  if (!dossier || !*dossier) return {};
  std::string nom = titre.empty() ? std::string("Impression") : titre;
  // A title is no path: nothing in it may leave the folder.
  for (char& c : nom)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) c = '_';
  if (nom == "." || nom == "..") nom = "_";
  const std::filesystem::path d(dossier);
  for (int n = 1;; ++n) {
    const std::string ansi = nom + "-" + std::to_string(n) + ".pdf";
    const std::filesystem::path f = d / PagesDeCode::AnsiVersUtf8(ansi);
    std::error_code e;
    if (!std::filesystem::exists(f, e)) return PagesDeCode::Utf8VersAnsi(f.string());
  }
}

namespace {
// The single printer object, made by Initialiser or by the first call to ZemPrinter. Destroying it
// ends a job still open.
std::unique_ptr<TZemPrinter> Imprimante;
}

// Services returns to its defaults here, so hooks must be installed after this call. The settings
// callbacks go through ZemPrinter() rather than holding a pointer, so they keep working if the
// object is replaced.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("vclprint::Services", "zem_print_dessin", Services,
                     {ZEM_CROCHET(TServicesImprimante, ImprimantesSysteme, "ImprimantesQt"),
                      ZEM_CROCHET(TServicesImprimante, NomFichierPdf, "ImprimantesQt"),
                      ZEM_CROCHET(TServicesImprimante, Proprietes, "ImprimantesQt")});
  Services = TServicesImprimante{};
  Imprimante = std::make_unique<TZemPrinter>();
  // The printers' device modes are kept with the user's settings.
  WinParametreUtilisateur::DefinirSection(
      WinParametreUtilisateur::TSection::Imprimante,
      {[](std::istream& flux) { return ZemPrinter().LireModes(&flux); },
       [](std::ostream& flux) { return ZemPrinter().EcrireModes(&flux); }, [] {}});
}

void Finaliser() {
  // The section goes first: one of its callbacks running after the reset would create a new
  // printer through ZemPrinter. The printer then goes while Services is still in place, as its
  // destructor may have a document to end.
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::Imprimante, {});
  Imprimante.reset();
  Services = TServicesImprimante{};
}

}  // namespace vclprint

using vclprint::Echec;

// Creates the printer on demand. The reference must not be kept across Initialiser or Finaliser,
// since both destroy the object behind it.
TZemPrinter& ZemPrinter() {
  if (!vclprint::Imprimante) vclprint::Imprimante = std::make_unique<TZemPrinter>();
  return *vclprint::Imprimante;
}

// The driver name plays no part. An entry with an empty port matches any port, so the entries
// GetPrinters builds without one are found by device name alone.
bool TZemPrinterDevice::IsEqual(std::string_view, std::string_view device,
                                std::string_view port) const {
  return Device == device && (Port.empty() || Port == port);
}

// The check also guards the pointer: BeginDoc sets painter_ before Printing becomes true, and
// FinirDocument clears it just before Printing becomes false.
QPainter& TZemPrinterCanvas::Painter() {
  imprimante_.CheckPrinting(true);
  return *painter_;
}

// Qt reports -1 for a font sized in points; callers get 0 then.
int TZemPrinterCanvas::FontHeight() const { return Font.pixelSize() > 0 ? Font.pixelSize() : 0; }

// Qt rejects a pixel size of zero or less, so the height is raised to at least 1.
void TZemPrinterCanvas::SetFontHeight(int hauteur) { Font.setPixelSize(std::max(hauteur, 1)); }

namespace {
// Red sits in the low byte: 0x0000FF is pure red and 0xFF0000 pure blue. The top byte is ignored.
QColor Couleur(std::uint32_t c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}
}  // namespace

void TZemPrinterCanvas::Appliquer(QPainter& p) const {
  p.setFont(Font);
  QPen crayon(Couleur(PenColor));
  // Width 0 is allowed: Qt draws such a pen one device pixel wide whatever the scale. Negative
  // widths are brought up to it.
  crayon.setWidth(std::max(PenWidth, 0));
  p.setPen(crayon);
  p.setBrush(BrushClear ? QBrush(Qt::NoBrush) : QBrush(Couleur(BrushColor)));
}

TZemPrinter::TZemPrinter() = default;

// An open job is finished normally, so its pages are kept unless Aborted was set. Nothing may
// escape a destructor, hence the catch.
TZemPrinter::~TZemPrinter() {
  try {
    if (Printing) EndDoc();
  } catch (const std::exception&) {
    // The job is lost with the program; nothing more can be said to anyone.
  }
}

// The canvas outlives the jobs: only its painter comes and goes, so the font, pen and brush carry
// over from one document to the next.
TZemPrinterCanvas& TZemPrinter::GetCanvas() {
  if (!canvas_) canvas_ = std::make_unique<TZemPrinterCanvas>(*this);
  return *canvas_;
}

// A null noms_ means the list has to be built. noms_ and entrees_ run in parallel and share the
// same index, so whatever adds to or skips one must do the same to the other.
const std::vector<std::string>& TZemPrinter::GetPrinters() {
  if (!noms_) {
    noms_ = std::make_unique<std::vector<std::string>>();
    entrees_.clear();
    vclprint::TImprimantesSysteme systeme;
    if (vclprint::Services.ImprimantesSysteme) systeme = vclprint::Services.ImprimantesSysteme();
    // Placed last, so the system's printers keep the first indexes and the list holds at least one
    // entry.
    systeme.Pilotes.push_back(vclprint::PilotePdf());
    defaut_ = systeme.ParDefaut;
    for (auto& p : systeme.Pilotes) {
      if (!p) continue;
      TZemPrinterDevice e;
      e.Device = p->Nom();
      e.Pilote = p;
      entrees_.push_back(std::move(e));
      noms_->push_back(p->Nom());
    }
  }
  return *noms_;
}

// The reference lasts only until entrees_ changes: SetPrinter may append an entry and FreePrinters
// empties the vector.
TZemPrinterDevice& TZemPrinter::Entry(int index) {
  GetPrinters();
  if (index < 0 || index >= static_cast<int>(entrees_.size()))
    Echec("vclprintIndiceHorsLimites");
  return entrees_[static_cast<std::size_t>(index)];
}

// The next GetPrinters asks the system again. Settings held by the entries go with them, but mode_
// shares ownership of its block, which therefore survives.
void TZemPrinter::FreePrinters() {
  noms_.reset();
  entrees_.clear();
}

// The families are read once per printer and returned as a copy; selecting a printer clears the
// cache.
std::vector<std::string> TZemPrinter::GetFonts() {
  SetState(1);
  if (!polices_)
    polices_ = std::make_unique<std::vector<std::string>>(EntreeCourante().Pilote->Polices());
  return *polices_;
}

// An index of -1 means that no printer is chosen yet, so even a plain read can select the default,
// load its settings, or throw if the default is not in the list.
int TZemPrinter::GetPrinterIndex() {
  if (printerIndex_ == -1) SetToDefaultPrinter();
  return printerIndex_;
}

void TZemPrinter::SetPrinterIndex(int index) {
  CheckPrinting(false);
  const int nombre = static_cast<int>(GetPrinters().size());
  // When either index is -1 the default printer is selected first. A request for -1 ends with
  // printerIndex_ back at -1 and the default's settings loaded, so the next GetPrinterIndex
  // selects the default again.
  if (index != -1 && printerIndex_ != -1) {
    if (index < 0 || index >= nombre) Echec("vclprintIndiceHorsLimites");
  } else {
    SetToDefaultPrinter();
  }
  // Whatever the current index, an index outside the list is refused.
  if (index < -1 || index >= nombre) Echec("vclprintIndiceHorsLimites");
  printerIndex_ = index;
  polices_.reset();
  SetState(0);
  if (index >= 0) {
    // The printer's own settings: those it keeps, else its driver's; never
    // the device mode of the printer chosen before.
    const TZemPrinterDevice e = entrees_[static_cast<std::size_t>(index)];
    // SetPrinter receives views of these strings and may grow entrees_, which would move the entry
    // they came from; they are therefore taken from a copy.
    SetPrinter(e.Device, e.Driver, e.Port, e.DeviceMode);
  }
}

// A negative index is ignored without error, while one past the end throws in Entry. Unlike
// SetPrinterIndex, this drops the settings the entry kept, so SetPrinter, given none, asks the
// driver for its current ones.
void TZemPrinter::SelectionnerImprimante(int index) {
  if (index < 0) return;
  TZemPrinterDevice& e = Entry(index);
  // The printer's own current settings replace those it kept.
  e.DeviceMode.reset();
  const TZemPrinterDevice copie = e;
  SetPrinter(copie.Device, copie.Driver, copie.Port, nullptr);
}

// Must run again whenever mode_ points to another block or the flags inside it change. Without a
// block all three capabilities are off.
void TZemPrinter::CapacitesDepuisMode() {
  const std::uint32_t champs = mode_ ? vclprint::Lire32(*mode_, vclprint::PosChamps) : 0;
  CanOrientation = (champs & vclprint::ChampOrientation) != 0;
  CanCopies = (champs & vclprint::ChampCopies) != 0;
  CanCollate = (champs & vclprint::ChampAssemblage) != 0;
}

// Passing a null block means taking the entry's kept settings, or the driver's if there are none.
// A block that is given becomes the current one but is not stored in the entry.
void TZemPrinter::SetPrinter(std::string_view device, std::string_view driver,
                             std::string_view port, std::shared_ptr<TModeImprimante> mode) {
  CheckPrinting(false);
  // Compares pointers, not contents: two equal blocks at different addresses still count as a
  // change.
  if (mode != mode_) {
    mode_ = std::move(mode);
    CapacitesDepuisMode();
  }
  polices_.reset();
  SetState(0);
  GetPrinters();
  int trouve = -1;
  for (std::size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].IsEqual(driver, device, port)) {
      trouve = static_cast<int>(i);
      break;
    }
  // An unknown device is added to both lists, without a driver. It can be selected, but
  // EntreeCourante refuses it as soon as it is used.
  if (trouve < 0) {
    TZemPrinterDevice e;
    e.Driver = std::string(driver);
    e.Device = std::string(device);
    e.Port = std::string(port);
    entrees_.push_back(e);
    noms_->push_back(
        Traduction::TraduireFormat("vclprintSur", std::string(device), std::string(port)));
    trouve = static_cast<int>(entrees_.size()) - 1;
  }
  printerIndex_ = trouve;
  TZemPrinterDevice& e = entrees_[static_cast<std::size_t>(trouve)];
  if (!e.Pilote) return;
  if (!mode_) {
    // The settings the printer kept in the user's settings, else the
    // driver's current ones, which it keeps from now on.
    if (!e.DeviceMode) {
      TModeImprimante m;
      if (e.Pilote->ModeCourant(m)) e.DeviceMode = std::make_shared<TModeImprimante>(std::move(m));
    }
    // The block is shared, not copied: what SetCopies and SetOrientation write through mode_ lands
    // in the entry too, and so in what EcrireModes saves.
    mode_ = e.DeviceMode;
  }
  CapacitesDepuisMode();
}

// The default is found by exact name. If the system names one that is missing from the list, this
// throws instead of falling back to the PDF entry.
void TZemPrinter::SetToDefaultPrinter() {
  GetPrinters();
  // Without a system default, the PDF entry, which is always there.
  const std::string nom = defaut_.empty() ? std::string(vclprint::NomImprimantePdf) : defaut_;
  for (std::size_t i = 0; i < entrees_.size(); ++i)
    if (entrees_[i].Device == nom) {
      const TZemPrinterDevice e = entrees_[i];
      SetPrinter(e.Device, e.Driver, e.Port, nullptr);
      return;
    }
  Echec("vclprintAucuneParDefaut");
}

void TZemPrinter::ProprietesImprimante() {
  // GetPrinterIndex comes first because it may select the default printer and so fill mode_, which
  // the next test reads.
  if (GetPrinterIndex() < 0 || !mode_ || !vclprint::Services.Proprietes) return;
  TZemPrinterDevice& e = EntreeCourante();
  if (vclprint::Services.Proprietes(*e.Pilote, *mode_)) {
    CapacitesDepuisMode();
    // The hook edits the block in place and may be called during a job. State 0 would be refused
    // then, so the state is left alone.
    if (!Printing) SetState(0);
  }
}

// Throws for an index out of range and for an entry without a driver, so callers use Pilote
// without testing it.
TZemPrinterDevice& TZemPrinter::EntreeCourante() {
  GetPrinters();
  const int i = GetPrinterIndex();
  if (i < 0 || i >= static_cast<int>(entrees_.size()) || !entrees_[static_cast<std::size_t>(i)].Pilote)
    Echec("vclprintImprimanteIncorrecte");
  return entrees_[static_cast<std::size_t>(i)];
}

// State 0 is idle, 1 is ready to measure and 2 belongs to a document. State 0 is refused while
// printing, which is what stops changes of settings. FinirDocument leaves the state at 2; the next
// change of printer or settings brings it back to 0.
void TZemPrinter::SetState(int etat) {
  if (etat == etat_) return;
  switch (etat) {
    case 0:
      CheckPrinting(false);
      etat_ = 0;
      return;
    case 1:
      // Measuring during a document must not lower its state.
      if (etat_ == 2) return;
      // Called for its checks alone: if it throws, etat_ keeps its former value.
      EntreeCourante();
      etat_ = 1;
      return;
    default:
      EntreeCourante();
      etat_ = 2;
      return;
  }
}

// In device pixels, less the margins, and computed anew from the block on each call, so a change
// of paper or orientation shows at once.
int TZemPrinter::GetPageWidth() {
  SetState(1);
  return EntreeCourante().Pilote->TaillePage(mode_.get()).width();
}

int TZemPrinter::GetPageHeight() {
  SetState(1);
  return EntreeCourante().Pilote->TaillePage(mode_.get()).height();
}

int TZemPrinter::Resolution() {
  SetState(1);
  return EntreeCourante().Pilote->Resolution();
}

QSize TZemPrinter::MesurerTexte(const QFont& police, const std::string& texte) {
  SetState(1);
  return EntreeCourante().Pilote->MesurerTexte(police, texte);
}

QRect TZemPrinter::MesurerRect(const QFont& police, const QRect& rect, int drapeaux,
                               const std::string& texte) {
  SetState(1);
  return EntreeCourante().Pilote->MesurerRect(police, rect, drapeaux, texte);
}

QMargins TZemPrinter::Marges() {
  SetState(1);
  return EntreeCourante().Pilote->Marges(mode_.get());
}

// GetPrinterIndex is called for its effect: with no printer chosen it selects the default, which
// normally fills mode_.
void TZemPrinter::ExigerMode() {
  GetPrinterIndex();
  if (!mode_) Echec("vclprintNonSupportee");
}

int TZemPrinter::GetCopies() {
  ExigerMode();
  return static_cast<std::int16_t>(vclprint::Lire16(*mode_, vclprint::PosCopies));
}

void TZemPrinter::SetCopies(int copies) {
  ExigerMode();
  CheckPrinting(false);
  // Returning to idle comes before the write, so the next measurement checks the printer again.
  SetState(0);
  vclprint::Ecrire16(*mode_, vclprint::PosCopies, static_cast<std::uint16_t>(copies));
}

// Callers see 0 for portrait and 1 for landscape, where the block holds 1 and 2.
int TZemPrinter::GetOrientation() {
  ExigerMode();
  return static_cast<std::int16_t>(vclprint::Lire16(*mode_, vclprint::PosOrientation)) == 1 ? 0 : 1;
}

void TZemPrinter::SetOrientation(int orientation) {
  ExigerMode();
  CheckPrinting(false);
  SetState(0);
  vclprint::Ecrire16(*mode_, vclprint::PosOrientation, orientation == 0 ? 1 : 2);
}

int TZemPrinter::NumeroPapier() {
  SetState(1);
  return mode_ ? static_cast<std::int16_t>(vclprint::Lire16(*mode_, vclprint::PosPapier)) : 0;
}

// Gives whole millimetres, cut rather than rounded: 2159 tenths become 215. The name is the
// block's form name, else the table's name, else the dimensions. With no block all reads give 0,
// so the result is 210, 297 and "210 x 297 mm".
void TZemPrinter::RecupereFormatPapier(int& largeur, int& hauteur, std::string& nom) {
  const int numero = NumeroPapier();
  const TModeImprimante vide;
  const TModeImprimante& m = mode_ ? *mode_ : vide;
  const int l = static_cast<std::int16_t>(vclprint::Lire16(m, vclprint::PosLargeurPapier));
  const int h = static_cast<std::int16_t>(vclprint::Lire16(m, vclprint::PosLongueurPapier));
  largeur = (l > 0 ? l : vclprint::LargeurPapierParDefaut(numero)) / 10;
  hauteur = (h > 0 ? h : vclprint::HauteurPapierParDefaut(numero)) / 10;
  nom = vclprint::LireTexte(m, vclprint::PosNomFormulaire, vclprint::TailleNomFormulaire);
  if (nom.empty()) nom = vclprint::NomPapier(numero);
  // The numbers are millimetres, and say so.
  if (nom.empty()) nom = Format("%d x %d mm", largeur, hauteur);
}

// One test serves both directions, and the message depends on which state was expected.
void TZemPrinter::CheckPrinting(bool attendu) const {
  if (Printing != attendu)
    Echec(attendu ? "vclprintPasEnImpression" : "vclprintImpressionEnCours");
}

// The job and painter stay in local variables until both work, so a failure leaves Printing false
// and the canvas without a painter.
void TZemPrinter::BeginDoc() {
  CheckPrinting(false);
  SetState(2);
  TZemPrinterDevice& e = EntreeCourante();
  auto travail = e.Pilote->CommencerTravail(Title, mode_.get());
  if (!travail || !travail->Peripherique()) Echec("vclprintTravailAbandonne");
  auto peintre = std::make_unique<QPainter>();
  if (!peintre->begin(travail->Peripherique())) {
    // The throw that follows destroys the local job, and a PDF job marked this way removes its
    // file at that moment.
    travail->Abandonner();
    Echec("vclprintImprimanteIncorrecte");
  }
  travail_ = std::move(travail);
  GetCanvas().painter_ = std::move(peintre);
  Printing = true;
  Aborted = false;
  PageNumber = 1;
  // QPainter::begin has already opened the first page, so asking for another here would put a
  // blank sheet in front.
  pageOuverte_ = true;
}

// Emits nothing on the device: it marks the page as finished and lets pending messages run. Their
// handlers can change the printer's state, which is why CommencerPage and FinirDocument check
// Printing again.
void TZemPrinter::FinirPage() {
  CheckPrinting(true);
  pageOuverte_ = false;
  // The user may act between pages; the printer refuses changes meanwhile.
  Noyau::TraiterMessages();
}

void TZemPrinter::CommencerPage() {
  CheckPrinting(true);
  // The new sheet is asked for here and not in FinirPage, so ending the document after its last
  // page does not add a blank one.
  if (!pageOuverte_) travail_->Peripherique()->newPage();
  pageOuverte_ = true;
  ++PageNumber;
}

void TZemPrinter::NewPage() {
  FinirPage();
  CommencerPage();
}

void TZemPrinter::EndDoc() {
  FinirPage();
  FinirDocument();
}

// The order matters: the painter ends while its device still exists, and the job is told of the
// abort before it is destroyed, since the PDF job decides in its destructor whether to delete the
// file. Then everything returns to its values outside a job.
void TZemPrinter::FinirDocument() {
  CheckPrinting(true);
  if (canvas_ && canvas_->painter_) {
    canvas_->painter_->end();
    canvas_->painter_.reset();
  }
  if (Aborted && travail_) travail_->Abandonner();
  travail_.reset();
  Printing = false;
  Aborted = false;
  PageNumber = 0;
  pageOuverte_ = false;
}

// EcrireModes writes this number as its record count, so the condition here must remain the same
// as the one its loop uses to skip entries.
int TZemPrinter::NombreModesImprimantes() {
  GetPrinters();
  return static_cast<int>(std::count_if(entrees_.begin(), entrees_.end(),
                                        [](const TZemPrinterDevice& e) { return e.DeviceMode != nullptr; }));
}

namespace {
// Writes low byte first whatever the machine, so 156 is stored as 9C 00 00 00. Entier32 reads it
// back.
void Octets32(std::uint8_t (&o)[4], std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) o[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}
std::int32_t Entier32(const std::uint8_t (&o)[4]) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(o[0]) |
                                   (static_cast<std::uint32_t>(o[1]) << 8) |
                                   (static_cast<std::uint32_t>(o[2]) << 16) |
                                   (static_cast<std::uint32_t>(o[3]) << 24));
}
// A record longer than the stream still holds is never allocated.
constexpr std::int32_t TailleModeMax = 1 << 20;
// Accepts 1 to 1048576 bytes. When the stream cannot tell how much is left, that upper limit is
// the only check on size.
bool TailleLisible(std::istream& flux, std::int64_t n) {
  if (n <= 0 || n > TailleModeMax) return false;
  const auto restant = FIO::OctetsRestants(flux);
  return !restant || static_cast<std::int64_t>(*restant) >= n;
}
}  // namespace

// Writes the count, then a length and the block for each printer that has settings. Counting first
// also builds the printer list if needed. No stream counts as success, and a failed write stops at
// once.
bool TZemPrinter::EcrireModes(std::ostream* flux) {
  if (!flux) return true;
  const auto& ecrire = FIO::Services.ProcEcrireBloc;
  std::uint8_t o[4];
  Octets32(o, NombreModesImprimantes());
  if (!ecrire(*flux, o, 4)) return false;
  for (const TZemPrinterDevice& e : entrees_) {
    if (!e.DeviceMode) continue;
    const auto n = static_cast<std::int32_t>(e.DeviceMode->size());
    Octets32(o, n);
    if (!ecrire(*flux, o, 4)) return false;
    if (!ecrire(*flux, e.DeviceMode->data(), n)) return false;
  }
  return true;
}

// Finds the printer by the device name at the start of the block, then overlays the saved bytes on
// the block it holds, or on the driver's current one, which fixes the length.
void TZemPrinter::AppliquerModeLu(const TModeImprimante& lu) {
  GetPrinters();
  const std::string nom = vclprint::LireTexte(lu, 0, vclprint::TailleNomPeripherique);
  auto it = std::find_if(entrees_.begin(), entrees_.end(),
                         [&](const TZemPrinterDevice& e) { return e.Device == nom; });
  // A printer no longer installed: its settings are passed over.
  if (it == entrees_.end() || !it->Pilote) return;
  if (!it->DeviceMode) {
    TModeImprimante m;
    if (!it->Pilote->ModeCourant(m)) return;
    it->DeviceMode = std::make_shared<TModeImprimante>(std::move(m));
    // The printer in use had no block until now, so it takes this one; otherwise the settings read
    // would not affect it before its next selection.
    if (printerIndex_ == static_cast<int>(it - entrees_.begin()) && !mode_) {
      mode_ = it->DeviceMode;
      CapacitesDepuisMode();
    }
  }
  // The bytes read are kept, never past the block the printer holds, whose
  // own sizes stay those of the block.
  TModeImprimante& m = *it->DeviceMode;
  const std::uint16_t taille = vclprint::Lire16(m, vclprint::PosTaille);
  const std::uint16_t supplement = vclprint::Lire16(m, vclprint::PosSupplement);
  // Copied in place to keep the block shared with mode_. With 220 bytes read and 156 held, the
  // first 156 are taken and the two declared sizes restored; with fewer bytes read, the end stays
  // as the driver set it.
  std::copy_n(lu.begin(), std::min(lu.size(), m.size()), m.begin());
  if (lu.size() != m.size()) {
    vclprint::Ecrire16(m, vclprint::PosTaille, taille);
    vclprint::Ecrire16(m, vclprint::PosSupplement, supplement);
  }
  if (mode_ == it->DeviceMode) CapacitesDepuisMode();
}

// Stops at the first record that cannot be read. Those already applied stay in force, so a false
// result does not mean that nothing changed.
bool TZemPrinter::LireModes(std::istream* flux) {
  if (!flux) return true;
  const auto& lire = FIO::Services.ProcLireBloc;
  std::uint8_t o[4];
  if (!lire(*flux, o, 4)) return false;
  const std::int32_t nombre = Entier32(o);
  if (nombre < 0) return false;
  for (std::int32_t i = 0; i < nombre; ++i) {
    if (!lire(*flux, o, 4)) return false;
    const std::int32_t n = Entier32(o);
    // The length block of the data comes first.
    if (!TailleLisible(*flux, std::int64_t{n} + 4)) return false;
    TModeImprimante lu(static_cast<std::size_t>(n));
    if (!lire(*flux, lu.data(), n)) return false;
    AppliquerModeLu(lu);
  }
  return true;
}

// Records in this format have no length in front and the caller supplies their number. Each header
// is read, the stream goes back to its start, and the whole record is read again, so the stream
// must support seeking.
bool TZemPrinter::LireModesAncienFormat(std::istream& flux, int nombre) {
  for (int i = 0; i < nombre; ++i) {
    const auto debut = flux.tellg();
    std::uint8_t entete[40] = {};
    flux.read(reinterpret_cast<char*>(entete), sizeof entete);
    if (flux.gcount() != static_cast<std::streamsize>(sizeof entete)) return false;
    flux.seekg(debut);
    // The length is the sum of two 16-bit sizes in the header: 9C 00 and 20 00 give 156 + 32 = 188
    // bytes. A sum below 40 is refused, as it could not even cover the header just read.
    const int n = (entete[36] | (entete[37] << 8)) + (entete[38] | (entete[39] << 8));
    if (!TailleLisible(flux, n) || n < static_cast<int>(sizeof entete)) return false;
    TModeImprimante lu(static_cast<std::size_t>(n));
    flux.read(reinterpret_cast<char*>(lu.data()), n);
    if (flux.gcount() != n) return false;
    AppliquerModeLu(lu);
  }
  return true;
}

}  // namespace zem

/*
 * Turns a row count into page bands and paints them through one drawing routine, whatever the
 * target. CalculerLignesParPage has to run first: it sizes the header and footer labels, derives
 * the printable area and measures one trial band. Preparer then builds one band per page in Pages,
 * and DessinerPage paints a page from that state for Imprimer, for page images and for recorded
 * traces. The mail route draws the pages as GIF files in a temporary folder that must outlive the
 * sending. Fonts, text widths and printed pictures are kept between drawings, keyed by the
 * settings they depend on.
 */
#include "print/framework/VclQrReport.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

// Initialiser registers these texts. Refuser and the footer look them up by key, so a key changed
// here must change at its callers too.
const Traduction::TTexte TextesVclQrReport[] = {
    {"VclQrReportImpressionImpossible", "Impression impossible"},
    {"VclQrReportAucuneDonneeAImprimer", "Il n'y a aucune donnée à imprimer."},
    {"VclQrReportEspaceImpressionInsuffisant",
     "L'espace d'impression est insuffisant : aucune ligne ne tient sur la page."},
    {"VclQrReportAucuneColonnesSelectionnee", "Aucune colonne n'est sélectionnée."},
    {"VclQrReportPiedFixe", "Édité avec ZEM"},
};

// The report's strings are held in the ANSI code page, so they pass through here before Qt
// measures or draws them.
QString EnQString(const std::string& ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}

// Size of the date, page and base-name labels for a band size s.
double TailleDate(double s) { return s <= 1 ? 1 : s <= 9 ? s - 1 : 8; }
// Size of the fixed footer.
double TaillePiedFixe(double s) { return s <= 3 ? 1 : s <= 9 ? s - 3 : 6; }

// These values index Entete and Pied, whose sizes (4 and 2) are set in CreerBandesEnteteEtPied; a
// new label needs both changed.
enum Etiquette { Titre, DatePage, NomDeBase, TitrePrecis };
enum EtiquettePied { TextePied, PiedFixe };

}  // namespace

namespace VclQrReport {

// Built on the first call and returned by reference, so a launcher or mail sender assigned through
// it serves every report.
TServices& Services() {
  static TServices s;
  return s;
}

// Font metrics taken against this image come out in tenths of a millimetre, the unit of the whole
// layout, with no conversion. Its single pixel is never drawn on; only its resolution matters.
QPaintDevice& DeviceMesure() {
  static QImage image = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    // 254 dots an inch: 10,000 a metre, one a tenth of a millimetre.
    i.setDotsPerMeterX(10000);
    i.setDotsPerMeterY(10000);
    return i;
  }();
  return image;
}

void Initialiser() { Traduction::AjouterTextes(TextesVclQrReport); }

namespace {

std::string CheminSysteme(const std::string& ansi) { return PagesDeCode::AnsiVersUtf8(ansi); }

// The palette of a picture: its own colours when there are 256 at most,
// else a fixed cube of 6 x 7 x 6 colours; each pixel takes the nearest.
bool EcrireGif(const QImage& source, const std::string& fichier) {
  // RGB32 gives one QRgb per pixel, which lets the scan lines below be read directly.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> index;
  std::vector<QRgb> palette;
  // The scan stops at the 257th colour, which is enough to know that the exact palette is
  // impossible.
  for (int y = 0; y < image.height() && palette.size() <= 256; ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The top byte is forced to opaque so that one colour has one key. The writing loop applies
      // the same mask, otherwise its lookups would miss.
      const QRgb c = ligne[x] | 0xFF000000u;
      // The size is read before the push, so the stored number is the colour's position in the
      // palette; a colour already seen adds nothing.
      if (index.emplace(c, static_cast<int>(palette.size())).second) palette.push_back(c);
      if (palette.size() > 256) break;
    }
  }
  const bool exacte = palette.size() <= 256;
  if (!exacte) {
    // The partial palette is dropped for 252 fixed entries. Red and blue step by 51; green takes
    // 0, 42, 85, 127, 170, 212 and 255 by integer division.
    palette.clear();
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 7; ++g)
        for (int b = 0; b < 6; ++b) palette.push_back(qRgb(r * 51, g * 255 / 6, b * 51));
  }
  // Compares squared RGB distances; on a tie the earliest entry wins. The starting value of -1
  // makes the first entry accepted whatever its distance.
  const auto plusProche = [&palette](QRgb c) {
    int meilleur = 0;
    long ecart = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
      const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                 db = qBlue(c) - qBlue(palette[i]);
      const long e = dr * dr + dg * dg + db * db;
      if (ecart < 0 || e < ecart) ecart = e, meilleur = static_cast<int>(i);
    }
    return meilleur;
  };
  // The map has 256 entries even for a smaller palette, because giflib wants a power of two; the
  // unused ones stay black.
  std::vector<GifColorType> couleurs(256, GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < palette.size(); ++i)
    couleurs[i] = GifColorType{static_cast<GifByteType>(qRed(palette[i])),
                               static_cast<GifByteType>(qGreen(palette[i])),
                               static_cast<GifByteType>(qBlue(palette[i]))};
  ColorMapObject* carte = GifMakeMapObject(256, couleurs.data());
  if (!carte) return false;
  int erreur = 0;
  // The false argument lets an existing file be overwritten.
  GifFileType* gif = EGifOpenFileName(CheminSysteme(fichier).c_str(), false, &erreur);
  bool ok = gif != nullptr;
  if (ok) {
    EGifSetGifVersion(gif, true);
    // The screen and image descriptors must precede the pixel lines. The null map makes the image
    // use the screen's colour map.
    ok = EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, carte) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> ligneGif(static_cast<std::size_t>(image.width()));
    // Remembers the nearest entry of each colour met, so the 252 distances are computed once per
    // colour and not once per pixel.
    std::map<QRgb, int> proches;
    for (int y = 0; ok && y < image.height(); ++y) {
      const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = ligne[x] | 0xFF000000u;
        int i;
        if (exacte) {
          // In the exact case the scan went over the whole picture, so the colour is present and
          // this lookup inserts nothing.
          i = index[c];
        } else {
          const auto p = proches.find(c);
          i = p != proches.end() ? p->second : (proches[c] = plusProche(c));
        }
        ligneGif[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(i);
      }
      ok = EGifPutLine(gif, ligneGif.data(), image.width()) == GIF_OK;
    }
    // The file is closed even after a failed line, to release the giflib handle, and a failure
    // while closing also makes the result false.
    if (EGifCloseFile(gif, &erreur) != GIF_OK) ok = false;
  }
  GifFreeMapObject(carte);
  return ok;
}

}  // namespace

// Answers a null image when the file cannot be read as a GIF; ImageEnGif relies on this.
QImage LireGif(const std::string& fichier) {
  return QImage(QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(fichier)), "GIF");
}

bool ImageEnGif(const QImage& image, const std::string& fichier, int page) {
  std::error_code e;
  // A file that exists but cannot be read, or a new picture of no width, falls through to a plain
  // overwrite. The width test also keeps the division below from dividing by zero.
  if (page > 1 && std::filesystem::exists(CheminSysteme(fichier), e)) {
    const QImage premiere = LireGif(fichier);
    if (!premiere.isNull() && image.width() > 0) {
      // The new picture under the first, stretched to its width.
      const int hauteur = static_cast<int>(
          std::lround(static_cast<double>(image.height()) * premiere.width() / image.width()));
      // The new part keeps its proportions: a 400 by 300 picture under a first one 800 wide
      // becomes 800 by 600, and the pile grows by 600 rows.
      QImage pile(premiere.width(), premiere.height() + hauteur, QImage::Format_RGB32);
      pile.fill(Qt::white);
      QPainter p(&pile);
      p.drawImage(0, 0, premiere);
      p.drawImage(QRect(0, premiere.height(), premiere.width(), hauteur), image);
      p.end();
      EcrireGif(pile, fichier);
      return false;
    }
  }
  return EcrireGif(image, fichier);
}

}  // namespace VclQrReport

TQRVCLReport::TQRVCLReport() = default;

// Defined here because the header only forward-declares QTemporaryDir, whose full type is needed
// to destroy it.
TQRVCLReport::~TQRVCLReport() { SupprimerImagesTemporaires(); }

// Millimetres times ten, the sides swapped in landscape: A4 gives 2100 in portrait and 2970 in
// landscape.
double TQRVCLReport::LargeurPage() const {
  const QSizeF s = QPageSize(Papier).size(QPageSize::Millimeter);
  return 10 * (Portrait ? s.width() : s.height());
}

double TQRVCLReport::HauteurPage() const {
  const QSizeF s = QPageSize(Papier).size(QPageSize::Millimeter);
  return 10 * (Portrait ? s.height() : s.width());
}

// Points become pixels of a tenth of a millimetre: 10 points is 10 * 254 / 72 = 35.28, so 35
// pixels. The floor of 1 is there because Qt refuses a pixel size of zero. Hinting is off so that
// glyph widths are not fitted to one device's pixel grid, which would make the pagination differ
// between outputs.
QFont TQRVCLReport::Police(double taille, bool gras, bool italique) const {
  QFont f(EnQString(NomPolice));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(taille * 254 / 72))));
  f.setBold(gras);
  f.setItalic(italique);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// One font with its metrics and the text widths already measured with it. The first four fields
// are the key.
struct TQRVCLReport::TPoliceRetenue {
  std::string Nom;
  int Pixels;
  bool Gras, Italique;
  QFont Police;
  QFontMetricsF Mesures;
  std::unordered_map<std::string, double> Largeurs;
};

TQRVCLReport::TPoliceRetenue& TQRVCLReport::PoliceRetenue(double taille, bool gras,
                                                          bool italique) const {
  // Must stay the same rounding as in Police, since it is the key of the font built there. Sizes
  // that round alike share an entry: 10 and 10.05 points both give 35.
  const int pixels = std::max(1, static_cast<int>(std::lround(taille * 254 / 72)));
  // The font name is part of the test, so changing NomPolice selects another entry and never
  // yields stale widths. Entries are held by pointer, so references already handed out survive the
  // growth of the list.
  for (const auto& p : polices_)
    if (p->Pixels == pixels && p->Gras == gras && p->Italique == italique && p->Nom == NomPolice)
      return *p;
  QFont f = Police(taille, gras, italique);
  polices_.push_back(std::unique_ptr<TPoliceRetenue>(new TPoliceRetenue{
      NomPolice, pixels, gras, italique, f, QFontMetricsF(f, &VclQrReport::DeviceMesure()), {}}));
  return *polices_.back();
}

const QFont& TQRVCLReport::PoliceEcrite(double taille, bool gras, bool italique) const {
  return PoliceRetenue(taille, gras, italique).Police;
}

double TQRVCLReport::LargeurTexte(double taille, bool gras, bool italique,
                                  const std::string& texte) const {
  TPoliceRetenue& p = PoliceRetenue(taille, gras, italique);
  if (const auto l = p.Largeurs.find(texte); l != p.Largeurs.end()) return l->second;
  // The texts of a long print are many: the widths kept start again.
  if (p.Largeurs.size() >= 50000) p.Largeurs.clear();
  // Measured only on a miss; the width kept is in tenths of a millimetre and belongs to this font
  // entry alone.
  const double largeur = p.Mesures.horizontalAdvance(EnQString(texte));
  p.Largeurs.emplace(texte, largeur);
  return largeur;
}

double TQRVCLReport::HauteurTexte(double taille, bool gras, bool italique) const {
  return PoliceRetenue(taille, gras, italique).Mesures.height();
}

// The constant false lets a caller show the message and give up in a single return.
bool TQRVCLReport::Refuser(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduction::Traduire(cle),
                               Traduction::Traduire(VclQrReport::CleImpressionImpossible),
                               gmInformation, {mdbOk});
  return false;
}

void TQRVCLReport::LibererEtiquettes() {
  Entete.clear();
  Pied.clear();
  HauteurEntete = HauteurPied = 0;
  EtiquettesCreees = false;
}

// Builds the labels and adds up the band heights, so it must run before HauteurImprimable is
// computed. If the title, date and precise title were 50, 40 and 45 high, h would be 75 + 40 +
// 67.5 = 182.5. The title would start at 66.25, the precise title at 137.5, and the header would
// be 205 high.
void TQRVCLReport::CreerBandesEnteteEtPied() {
  LibererEtiquettes();
  const double s = TaillePolice + ProportionFontBande;
  const auto hauteur = [this](const TEtiquetteBande& e) {
    return QFontMetricsF(Police(e.Taille, e.Gras, e.Italique), &VclQrReport::DeviceMesure())
        .height();
  };
  // Divided by ten because the title's room is worked out in millimetres, like the margins.
  const auto largeurMm = [this](const TEtiquetteBande& e, const std::string& t) {
    return QFontMetricsF(Police(e.Taille, e.Gras, e.Italique), &VclQrReport::DeviceMesure())
               .horizontalAdvance(EnQString(t)) /
           10;
  };
  Entete.resize(4);
  TEtiquetteBande& titre = Entete[Titre];
  titre.Taille = s + 2;
  titre.Gras = true;
  titre.Alignement = Qt::AlignHCenter;
  double h = 0;
  if (ImprimeEnteteDePage) {
    const double place = LargeurPage() / 10 - MargeGauche - MargeDroite;
    std::string travail = TitrePage, montre = TitrePage;
    // Shortens a title that is too wide one byte at a time and marks the cut with a full stop:
    // "Liste" becomes "List.", then "Lis.". The loop ends at the latest when nothing is left to
    // cut, leaving a lone full stop. With A4 portrait and 10 mm margins the room is 190 mm.
    while (!travail.empty() && largeurMm(titre, montre) > place) {
      travail.pop_back();
      montre = travail + ".";
    }
    titre.Texte = montre;
    titre.Hauteur = hauteur(titre);
    h = 1.5 * titre.Hauteur;
  }
  TEtiquetteBande& date = Entete[DatePage];
  date.Taille = TailleDate(s);
  date.Alignement = Qt::AlignRight;
  date.Hauteur = hauteur(date);
  // The date and the page number share one line, counted once.
  if (ImprimeDate || ImprimeNumeroPage) h += date.Hauteur;
  TEtiquetteBande& base = Entete[NomDeBase];
  base.Taille = TailleDate(s);
  base.Alignement = Qt::AlignLeft;
  base.Hauteur = hauteur(base);
  if (ImprimeNomBaseEnTete) {
    base.Texte = NomBase;
    // The base name sits at the left of the date line, so it adds height only when neither the
    // date nor the page number is there to make that line.
    if (!ImprimeDate && !ImprimeNumeroPage) h += base.Hauteur;
  }
  TEtiquetteBande& precis = Entete[TitrePrecis];
  precis.Taille = s + 1;
  precis.Gras = precis.Italique = true;
  precis.Alignement = Qt::AlignLeft;
  // With the page header off, both titles keep an empty text and a zero height: they take no room,
  // and DessinerEtiquette skips them.
  if (ImprimeEnteteDePage) {
    precis.Texte = TitrePrecisPage;
    precis.Hauteur = hauteur(precis);
    h += 1.5 * precis.Hauteur;
  }
  titre.Haut = h / 2 - titre.Hauteur / 2;
  precis.Haut = h - precis.Hauteur;
  HauteurEntete = h + precis.Hauteur / 2;

  Pied.resize(2);
  TEtiquetteBande& pied = Pied[TextePied];
  pied.Taille = s;
  pied.Gras = true;
  pied.Alignement = Qt::AlignLeft;
  double f = 0;
  pied.Hauteur = hauteur(pied);
  if (ImprimePiedDePage) {
    pied.Texte = PiedPage;
    f = pied.Hauteur;
  }
  TEtiquetteBande& fixe = Pied[PiedFixe];
  fixe.Taille = TaillePiedFixe(s);
  fixe.Alignement = Qt::AlignRight;
  fixe.Hauteur = hauteur(fixe);
  if (ImprimeCopyRight) {
    fixe.Texte = Traduction::Traduire("VclQrReportPiedFixe");
    if (!ImprimePiedDePage) f = fixe.Hauteur;
  }
  HauteurPied = f;
  pied.Haut = pied.Hauteur;
  fixe.Haut = ImprimePiedDePage ? 1.5 * pied.Hauteur : pied.Hauteur;
  // Tells Preparer that the labels match the current settings and need not be rebuilt.
  EtiquettesCreees = true;
}

// The band joins Pages before the callback runs, so the callback can reach it there.
// PageEnCreation must already be set, as it tells a trial band from a real page.
void TQRVCLReport::CreerBande(std::uint32_t index) {
  (void)index;
  Pages.push_back(std::make_unique<TQRVCLBande>(*this));
  if (OnDefinirColonne) OnDefinirColonne(*this, *Pages.back());
}

// Discards any prepared pages. The labels come first because their heights reduce the printable
// height: A4 portrait with 10 mm margins leaves 2970 - 200 = 2770 less header and footer, and a
// width of 2100 - 200 = 1900.
void TQRVCLReport::CalculerLignesParPage() {
  CalculEnCours = true;
  CreerBandesEnteteEtPied();
  HauteurImprimable = HauteurPage() - 10 * MargeHaut - HauteurEntete - 10 * MargeBas - HauteurPied;
  LargeurImprimable = LargeurPage() - 10 * MargeGauche - 10 * MargeDroite;
  Pages.clear();
  PageEnCreation = 0;
  CreerBande(0);
  // The trial run: a row is the height of "T" in the report's font.
  const double t =
      QFontMetricsF(Police(TaillePolice), &VclQrReport::DeviceMesure()).height();
  Pages[0]->CalculerMesures(t * CoeffHauteurLigne);
  Pages.clear();
  // Freeing the labels also zeroes the band heights, but HauteurImprimable has already taken them
  // into account and stays valid.
  if (LibererEntetesApresCalcul) LibererEtiquettes();
  CalculEnCours = false;
}

// Does nothing until a first CalculerLignesParPage has left positive measures, so Preparer cannot
// stand in for that first call.
void TQRVCLReport::RecalculerLignesParPage() {
  if (HauteurImprimable > 0 && LargeurImprimable > 0) CalculerLignesParPage();
}

std::uint32_t TQRVCLReport::NombreDePages(std::uint32_t lignes) const {
  // No row on a page: no page rather than a division by nothing.
  if (lignes == 0 || LignesParPage == 0) return 0;
  // Division rounded up: with 50 rows a page, 100 rows take 149 / 50 = 2 pages and 101 rows take
  // 150 / 50 = 3.
  return (lignes + LignesParPage - 1) / LignesParPage;
}

// The checks run in order: rows, room, then columns. The columns can only be checked once the
// bands exist, because the callback declares them.
bool TQRVCLReport::Preparer(std::uint32_t nombreLignes, bool recalculer) {
  NombrePages = 0;
  if (nombreLignes == 0) return Refuser("VclQrReportAucuneDonneeAImprimer");
  if (recalculer) {
    // Keeps the labels alive through the trial run, since the pages about to be made need them;
    // the flag then goes back to true.
    LibererEntetesApresCalcul = false;
    RecalculerLignesParPage();
    LibererEntetesApresCalcul = true;
  }
  if (LignesParPage == 0 || HauteurImprimable <= 0) {
    LibererBandes();
    return Refuser("VclQrReportEspaceImpressionInsuffisant");
  }
  // Without a recalculation, an earlier trial run may have freed the labels, and drawing indexes
  // Entete and Pied directly.
  if (!EtiquettesCreees) CreerBandesEnteteEtPied();
  Pages.clear();
  NombrePages = NombreDePages(nombreLignes);
  for (std::uint32_t i = 0; i < NombrePages; ++i) {
    // Numbered from 1, because 0 marks the trial run.
    PageEnCreation = i + 1;
    CreerBande(i);
  }
  PageEnCreation = 0;
  LigneCourante = 0;
  NombreLignes = nombreLignes;
  // Pages.back() exists here: with rows to print and at least one row per page, NombrePages is 1
  // or more.
  if (Pages.back()->RecupereNombreColonnes() == 0) {
    LibererBandes();
    return Refuser("VclQrReportAucuneColonnesSelectionnee");
  }
  return true;
}

void TQRVCLReport::LibererBandes() {
  Pages.clear();
  NombrePages = 0;
  LibererEtiquettes();
}

bool TQRVCLReport::Lancer(bool apercu) {
  // A print or a preview of every page, whatever road ran before.
  ModeMail = 0;
  ImprimeDepuisApercu = false;
  LigneCourante = 0;
  const auto& lancer = VclQrReport::Services().Lancer;
  const bool imprime = lancer ? lancer(*this, apercu) : false;
  // For a preview the launcher's answer is kept in ImprimeDepuisApercu and the caller gets false,
  // so code that needs to know whether the user printed must read that field.
  if (apercu) {
    ImprimeDepuisApercu = imprime;
    return false;
  }
  return imprime;
}

// Labels are recognised by their address, so e must be the element of Entete or Pied itself; a
// copy would lose the date or the year. While recording, fixed letters replace the clock, so a
// page gives the same trace at any moment.
std::string TQRVCLReport::TexteEtiquette(const TEtiquetteBande& e, std::uint32_t page) const {
  if (&e == &Entete[DatePage]) {
    std::string t;
    if (ImprimeDate)
      t = enregistrement_ ? "jj/mm/aaaa hh:nn:ss"
                          : FormatDateTime("dd/mm/yyyy hh:nn:ss", Now());
    if (ImprimeNumeroPage) {
      t += "  Page : ";
      t += std::to_string(page);
    }
    return t;
  }
  if (&e == &Pied[PiedFixe] && !e.Texte.empty())
    return e.Texte + " " + (enregistrement_ ? std::string("aaaa") : FormatDateTime("yyyy", Now()));
  return e.Texte;
}

// The rectangle spans the whole printable width and the alignment places the text in it, which is
// how the base name and the date share a line. An empty label is neither drawn nor recorded.
void TQRVCLReport::DessinerEtiquette(QPainter& p, const TEtiquetteBande& e, double haut,
                                     std::uint32_t page) {
  const std::string t = TexteEtiquette(e, page);
  if (t.empty()) return;
  const QRectF r(10 * MargeGauche, haut + e.Haut, LargeurImprimable, e.Hauteur);
  // The recorded line holds the rounded rectangle, the alignment number, the size with g for bold
  // and i for italic, then the text. Drawing still follows.
  if (Enregistreur) {
    std::string ligne = "etiquette";
    for (const double v : {r.left(), r.top(), r.width(), r.height()}) {
      ligne += ' ';
      ligne += std::to_string(std::lround(v));
    }
    ligne += ' ' + std::to_string(static_cast<int>(e.Alignement)) + ' ' + Format("%g", e.Taille);
    ligne += e.Gras ? "g" : "";
    ligne += e.Italique ? "i" : "";
    ligne += ' ' + t;
    Enregistreur(ligne);
  }
  p.save();
  p.setFont(Police(e.Taille, e.Gras, e.Italique));
  p.setPen(Qt::black);
  p.drawText(r, static_cast<int>(e.Alignement | Qt::AlignTop) | Qt::TextSingleLine, EnQString(t));
  p.restore();
}

// Pages count from 1, and a number out of range draws nothing. LigneCourante is worked out from
// the page, for example 100 for page 3 at 50 rows a page, so pages can be drawn singly and in any
// order.
void TQRVCLReport::DessinerPage(QPainter& p, std::uint32_t page) {
  if (page < 1 || page > Pages.size()) return;
  // The rows of the pages before this one were walked already.
  LigneCourante = (page - 1) * LignesParPage;
  const double gauche = 10 * MargeGauche, haut = 10 * MargeHaut;
  // The white ground must come before the labels and rows, or it would cover them.
  p.fillRect(QRectF(gauche, haut, LargeurPage() - gauche - 10 * MargeDroite,
                    HauteurPage() - haut - 10 * MargeBas),
             Qt::white);
  for (const TEtiquetteBande& e : Entete) DessinerEtiquette(p, e, haut, page);
  Pages[page - 1]->ImprimerLignes(p, gauche, haut + HauteurEntete, static_cast<int>(page));
  const double pied = HauteurPage() - 10 * MargeBas - HauteurPied;
  for (const TEtiquetteBande& e : Pied) DessinerEtiquette(p, e, pied, page);
}

bool TQRVCLReport::Imprimer(QPagedPaintDevice& device) {
  if (Pages.empty()) return false;
  // The layout is set before the painter opens so that the first page already has it. The device
  // margins are zero because DessinerPage applies the report's own.
  device.setPageLayout(QPageLayout(QPageSize(Papier),
                                   Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                   QMarginsF(0, 0, 0, 0)));
  QPainter p;
  if (!p.begin(&device)) return false;
  // One factor for both axes keeps the proportions, and the smaller ratio makes the whole page fit
  // the device.
  const double echelle = std::min(device.width() / LargeurPage(), device.height() / HauteurPage());
  LigneCourante = 0;
  for (std::uint32_t page = 1; page <= Pages.size(); ++page) {
    // Opening the painter already provides the first page; asking for one there would leave a
    // blank sheet.
    if (page > 1) device.newPage();
    p.save();
    p.scale(echelle, echelle);
    DessinerPage(p, page);
    p.restore();
  }
  return p.end();
}

QImage TQRVCLReport::PageEnImage(std::uint32_t page, double dpi) {
  return DessinerEnImage(page, dpi, true);
}

// Draws the page into a small image that is thrown away and keeps only the trace. Label positions
// are in tenths of a millimetre, so the 30 dpi does not affect them. The temporary recorder refers
// to a local string and must be replaced by the previous one before returning.
std::string TQRVCLReport::EnregistrementPage(std::uint32_t page) {
  std::string trace;
  auto ancien = std::move(Enregistreur);
  Enregistreur = [&trace](const std::string& e) {
    trace += e;
    trace += '\n';
  };
  enregistrement_ = true;
  PageEnImage(page, 30);
  enregistrement_ = false;
  Enregistreur = std::move(ancien);
  return trace;
}

bool TQRVCLReport::EcrirePdf(const std::string& chemin) {
  QPdfWriter pdf(EnQString(chemin));
  // At 254 dots an inch one PDF unit is a tenth of a millimetre, so the scale in Imprimer comes
  // out close to 1.
  pdf.setResolution(254);
  pdf.setCreator(QStringLiteral("ZEM"));
  pdf.setTitle(EnQString(TitrePage));
  return Imprimer(pdf);
}

bool TQRVCLReport::PagePourMail(const std::string& adresse) const {
  return ModeMail == 1 && !adresse.empty();
}

bool TQRVCLReport::PagePourImprimante(const std::string& adresse) const {
  return ModeMail == 0 || (ModeMail == 2 && adresse.empty());
}

// In mode 0 every page is produced, in mode 1 only those with an address, in mode 2 only those
// without. Modes 1 and 2 thus split the same pages between mail and paper.
bool TQRVCLReport::PageAProduire(const std::string& adresse) const {
  return PagePourMail(adresse) || PagePourImprimante(adresse);
}

// Numbers are padded to three digits: page 7 gives REPORT007.gif, and page 1000 simply takes four.
std::string TQRVCLReport::FichierPage(std::uint32_t page) const {
  if (!dossier_) return {};
  return PagesDeCode::Utf16VersAnsi(dossier_->path().toStdU16String()) + "/" +
         Format("REPORT%.3d.gif", static_cast<int>(page));
}

void TQRVCLReport::AjouterMail(const std::string& sujet, const std::string& adresse,
                               const std::string& nom, std::uint32_t page) {
  TCourrierHTML& c = Mails.Ajouter();
  c.AdresseDestinataire = adresse;
  std::string n = nom;
  // A name made only of spaces ends up empty: the first erase removes everything, and in the
  // second npos + 1 wraps to 0, which is valid on an empty string.
  n.erase(0, n.find_first_not_of(' '));
  n.erase(n.find_last_not_of(' ') + 1);
  c.NomDestinataire = n;
  c.Sujet = sujet;
  // Must follow Ajouter, because the picture goes to the last mail of the list. When called while
  // the page is being drawn, only the path is attached; the file is written once the drawing is
  // done.
  AjouterPieceJointe(page);
}

void TQRVCLReport::AjouterPieceJointe(std::uint32_t page) {
  // No mail yet: the page belongs to nobody's mail.
  if (Mails.Courriers().empty()) return;
  const std::string f = FichierPage(page);
  if (!f.empty()) Mails.AjouterPieceJointe(f);
}

// An installed sender takes precedence over the mail list's own. The list is emptied whatever the
// result, so a new attempt has to queue the mails again.
bool TQRVCLReport::EnvoyerMails() {
  const auto& envoyer = VclQrReport::Services().EnvoyerMails;
  const bool ok = envoyer ? envoyer(Mails) : Mails.Envoyer();
  Mails.Courriers().clear();
  return ok;
}

// At 100 dpi an A4 portrait page is 2100 * 100 / 254, rounded to 827 pixels, by 1169. A page out
// of range gives a blank white image of that size.
QImage TQRVCLReport::DessinerEnImage(std::uint32_t page, double dpi, bool lisse) {
  const double echelle = dpi / 254;
  QImage image(static_cast<int>(std::lround(LargeurPage() * echelle)),
               static_cast<int>(std::lround(HauteurPage() * echelle)), QImage::Format_RGB32);
  image.fill(Qt::white);
  if (page < 1 || page > Pages.size()) return image;
  const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, lisse);
  p.setRenderHint(QPainter::TextAntialiasing, lisse);
  p.scale(echelle, echelle);
  DessinerPage(p, page);
  return image;
}

bool TQRVCLReport::ExporterPagesEnImages() {
  // The previous run's folder goes first, so no old picture can pass for one of this run.
  SupprimerImagesTemporaires();
  // A folder of this run, readable by its owner only.
  dossier_ = std::make_unique<QTemporaryDir>();
  if (!dossier_->isValid()) {
    // Dropping the unusable folder makes FichierPage answer empty again.
    dossier_.reset();
    return false;
  }
  PagesExportees = 0;
  LigneCourante = 0;
  bool ok = true;
  for (std::uint32_t page = 1; page <= Pages.size(); ++page) {
    // Text without smoothing adds no intermediate shades, which helps the page stay within the 256
    // colours EcrireGif can keep exactly.
    const QImage image = DessinerEnImage(page, 100, false);
    // Page 1 is passed whatever the real number, so each file holds one page and nothing is
    // stacked.
    VclQrReport::ImageEnGif(image, FichierPage(page), 1);
    std::error_code e;
    if (!std::filesystem::exists(PagesDeCode::AnsiVersUtf8(FichierPage(page)), e)) ok = false;
    PagesExportees = page;
  }
  return ok;
}

void TQRVCLReport::SupprimerImagesTemporaires() {
  dossier_.reset();  // the folder and every picture in it
  PagesExportees = 0;
}

// The list is emptied before the export and sent right after it, so the mails have to be queued
// with AjouterMail while the pages are being drawn.
bool TQRVCLReport::EnvoyerParMail() {
  ModeMail = 1;
  Mails.Courriers().clear();
  // Removes the pictures on leaving the function, after a failed export as well as after sending.
  // The attachments therefore still exist while EnvoyerMails runs.
  struct TNettoyage {
    TQRVCLReport& r;
    ~TNettoyage() { r.SupprimerImagesTemporaires(); }
  } nettoyage{*this};
  if (!ExporterPagesEnImages()) return false;
  return EnvoyerMails();
}

bool TQRVCLReport::ImprimerSansMail() {
  ModeMail = 2;
  LigneCourante = 0;
  const auto& lancer = VclQrReport::Services().Lancer;
  return lancer ? lancer(*this, false) : false;
}

// In a 100 by 40 rectangle with a proportion of 0.5, the side is min(20, 50) = 20 and the square
// moves 40 right and 10 down. With a proportion above 1, a side the square exceeds gets no shift,
// so the square starts at that edge and overflows.
void TQRVCLReport::CarreCentre(QRect& r, double proportion) {
  const int l = r.width(), h = r.height();
  const int cote = static_cast<int>(
      std::min(std::lround(proportion * h), std::lround(proportion * l)));
  int gauche = r.left(), haut = r.top();
  if (cote < l) gauche += (l - cote) / 2;
  if (cote < h) haut += (h - cote) / 2;
  r = QRect(gauche, haut, cote, cote);
}

// The rectangle is rounded to whole units first, so the square has integer coordinates.
QRectF TQRVCLReport::CarreCentre(const QRectF& r, double proportion) {
  QRect e = r.toRect();
  CarreCentre(e, proportion);
  return QRectF(e);
}

// The weights add up to 1, so white stays white; red 200, green 100, blue 0 gives 60 + 59 = 119.
// The transparency is kept.
QColor TQRVCLReport::CouleurImage(const QColor& c) const {
  if (Couleur) return c;
  const int g = static_cast<int>(std::lround(0.30 * c.red() + 0.59 * c.green() + 0.11 * c.blue()));
  return QColor(g, g, g, c.alpha());
}

// ARGB32 lets each pixel be read as a QRgb with its transparency. The caller's picture is not
// altered, since scanLine detaches the shared data before writing.
QImage TQRVCLReport::ImageImprimee(const QImage& image) const {
  QImage i = image.convertToFormat(QImage::Format_ARGB32);
  if (Couleur) return i;
  for (int y = 0; y < i.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(i.scanLine(y));
    for (int x = 0; x < i.width(); ++x) {
      ligne[x] = CouleurImage(QColor::fromRgba(ligne[x])).rgba();
    }
  }
  return i;
}

void TQRVCLReport::DessinerImage(TQRVCLBande& bande, const QRectF& r, const QColor& fond,
                                 const QImage& image) {
  bande.Enregistrer("image", r, "");
  if (image.isNull()) return;
  // No background and a fully transparent black one both give 0 here, which is why AvecFond is
  // compared as well.
  const QRgb rgbFond = fond.isValid() ? fond.rgba() : 0;
  // Couleur is part of the key, so switching between colour and grey does not bring back a picture
  // made for the other mode.
  for (const TImageImprimee& i : imagesImprimees_)
    if (i.Source == image.cacheKey() && i.Fond == rgbFond && i.AvecFond == fond.isValid() &&
        i.Couleur == Couleur) {
      bande.Peintre().drawImage(r, i.Image);
      return;
    }
  QImage travail(image.size(), QImage::Format_ARGB32);
  travail.fill(fond.isValid() ? fond : QColor(Qt::transparent));
  {
    // The block closes the painter before travail is converted. The picture is laid over its
    // background first, so in black and white both turn grey together.
    QPainter q(&travail);
    q.drawImage(0, 0, image);
  }
  // A print draws a few pictures (marks, states) over and over; pictures
  // made for one drawing each would fill the list: it starts again.
  if (imagesImprimees_.size() >= 64) imagesImprimees_.clear();
  imagesImprimees_.push_back({image.cacheKey(), rgbFond, fond.isValid(), Couleur, ImageImprimee(travail)});
  bande.Peintre().drawImage(r, imagesImprimees_.back().Image);
}

}  // namespace zem

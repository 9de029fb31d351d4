#include "print/framework/VclQrReport.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

const Traduction::TTexte TextesVclQrReport[] = {
    {"VclQrReportImpressionImpossible", "Impression impossible"},
    {"VclQrReportAucuneDonneeAImprimer", "Il n'y a aucune donnée à imprimer."},
    {"VclQrReportEspaceImpressionInsuffisant",
     "L'espace d'impression est insuffisant : aucune ligne ne tient sur la page."},
    {"VclQrReportAucuneColonnesSelectionnee", "Aucune colonne n'est sélectionnée."},
    {"VclQrReportPiedFixe", "Édité avec ZEM"},
};

QString EnQString(const std::string& ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}

// Size of the date, page and base-name labels for a band size s.
double TailleDate(double s) { return s <= 1 ? 1 : s <= 9 ? s - 1 : 8; }
// Size of the fixed footer.
double TaillePiedFixe(double s) { return s <= 3 ? 1 : s <= 9 ? s - 3 : 6; }

enum Etiquette { Titre, DatePage, NomDeBase, TitrePrecis };
enum EtiquettePied { TextePied, PiedFixe };

}  // namespace

namespace VclQrReport {

TServices& Services() {
  static TServices s;
  return s;
}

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

}  // namespace VclQrReport

TQRVCLReport::TQRVCLReport() = default;

TQRVCLReport::~TQRVCLReport() = default;

double TQRVCLReport::LargeurPage() const {
  const QSizeF s = QPageSize(Papier).size(QPageSize::Millimeter);
  return 10 * (Portrait ? s.width() : s.height());
}

double TQRVCLReport::HauteurPage() const {
  const QSizeF s = QPageSize(Papier).size(QPageSize::Millimeter);
  return 10 * (Portrait ? s.height() : s.width());
}

QFont TQRVCLReport::Police(double taille, bool gras, bool italique) const {
  QFont f(EnQString(NomPolice));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(taille * 254 / 72))));
  f.setBold(gras);
  f.setItalic(italique);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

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

void TQRVCLReport::CreerBandesEnteteEtPied() {
  LibererEtiquettes();
  const double s = TaillePolice + ProportionFontBande;
  const auto hauteur = [this](const TEtiquetteBande& e) {
    return QFontMetricsF(Police(e.Taille, e.Gras, e.Italique), &VclQrReport::DeviceMesure())
        .height();
  };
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
  if (ImprimeDate || ImprimeNumeroPage) h += date.Hauteur;
  TEtiquetteBande& base = Entete[NomDeBase];
  base.Taille = TailleDate(s);
  base.Alignement = Qt::AlignLeft;
  base.Hauteur = hauteur(base);
  if (ImprimeNomBaseEnTete) {
    base.Texte = NomBase;
    if (!ImprimeDate && !ImprimeNumeroPage) h += base.Hauteur;
  }
  TEtiquetteBande& precis = Entete[TitrePrecis];
  precis.Taille = s + 1;
  precis.Gras = precis.Italique = true;
  precis.Alignement = Qt::AlignLeft;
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
  EtiquettesCreees = true;
}

void TQRVCLReport::CreerBande(std::uint32_t index) {
  (void)index;
  Pages.push_back(std::make_unique<TQRVCLBande>(*this));
  if (OnDefinirColonne) OnDefinirColonne(*this, *Pages.back());
}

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
  if (LibererEntetesApresCalcul) LibererEtiquettes();
  CalculEnCours = false;
}

void TQRVCLReport::RecalculerLignesParPage() {
  if (HauteurImprimable > 0 && LargeurImprimable > 0) CalculerLignesParPage();
}

std::uint32_t TQRVCLReport::NombreDePages(std::uint32_t lignes) const {
  // No row on a page: no page rather than a division by nothing.
  if (lignes == 0 || LignesParPage == 0) return 0;
  return (lignes + LignesParPage - 1) / LignesParPage;
}

bool TQRVCLReport::Preparer(std::uint32_t nombreLignes, bool recalculer) {
  NombrePages = 0;
  if (nombreLignes == 0) return Refuser("VclQrReportAucuneDonneeAImprimer");
  if (recalculer) {
    LibererEntetesApresCalcul = false;
    RecalculerLignesParPage();
    LibererEntetesApresCalcul = true;
  }
  if (LignesParPage == 0 || HauteurImprimable <= 0) {
    LibererBandes();
    return Refuser("VclQrReportEspaceImpressionInsuffisant");
  }
  if (!EtiquettesCreees) CreerBandesEnteteEtPied();
  Pages.clear();
  NombrePages = NombreDePages(nombreLignes);
  for (std::uint32_t i = 0; i < NombrePages; ++i) {
    PageEnCreation = i + 1;
    CreerBande(i);
  }
  PageEnCreation = 0;
  LigneCourante = 0;
  NombreLignes = nombreLignes;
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
  ImprimeDepuisApercu = false;
  LigneCourante = 0;
  const auto& lancer = VclQrReport::Services().Lancer;
  const bool imprime = lancer ? lancer(*this, apercu) : false;
  if (apercu) {
    ImprimeDepuisApercu = imprime;
    return false;
  }
  return imprime;
}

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

void TQRVCLReport::DessinerEtiquette(QPainter& p, const TEtiquetteBande& e, double haut,
                                     std::uint32_t page) {
  const std::string t = TexteEtiquette(e, page);
  if (t.empty()) return;
  const QRectF r(10 * MargeGauche, haut + e.Haut, LargeurImprimable, e.Hauteur);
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

void TQRVCLReport::DessinerPage(QPainter& p, std::uint32_t page) {
  if (page < 1 || page > Pages.size()) return;
  // The rows of the pages before this one were walked already.
  LigneCourante = (page - 1) * LignesParPage;
  const double gauche = 10 * MargeGauche, haut = 10 * MargeHaut;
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
  device.setPageLayout(QPageLayout(QPageSize(Papier),
                                   Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                   QMarginsF(0, 0, 0, 0)));
  QPainter p;
  if (!p.begin(&device)) return false;
  const double echelle = std::min(device.width() / LargeurPage(), device.height() / HauteurPage());
  LigneCourante = 0;
  for (std::uint32_t page = 1; page <= Pages.size(); ++page) {
    if (page > 1) device.newPage();
    p.save();
    p.scale(echelle, echelle);
    DessinerPage(p, page);
    p.restore();
  }
  return p.end();
}

QImage TQRVCLReport::PageEnImage(std::uint32_t page, double dpi) {
  const double echelle = dpi / 254;
  QImage image(static_cast<int>(std::lround(LargeurPage() * echelle)),
               static_cast<int>(std::lround(HauteurPage() * echelle)), QImage::Format_RGB32);
  image.fill(Qt::white);
  if (page < 1 || page > Pages.size()) return image;
  const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  QPainter p(&image);
  p.scale(echelle, echelle);
  DessinerPage(p, page);
  return image;
}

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
  pdf.setResolution(254);
  pdf.setCreator(QStringLiteral("ZEM"));
  pdf.setTitle(EnQString(TitrePage));
  return Imprimer(pdf);
}

void TQRVCLReport::CarreCentre(QRect& r, double proportion) {
  const int l = r.width(), h = r.height();
  const int cote = static_cast<int>(
      std::min(std::lround(proportion * h), std::lround(proportion * l)));
  int gauche = r.left(), haut = r.top();
  if (cote < l) gauche += (l - cote) / 2;
  if (cote < h) haut += (h - cote) / 2;
  r = QRect(gauche, haut, cote, cote);
}

QRectF TQRVCLReport::CarreCentre(const QRectF& r, double proportion) {
  QRect e = r.toRect();
  CarreCentre(e, proportion);
  return QRectF(e);
}

QColor TQRVCLReport::CouleurImage(const QColor& c) const {
  if (Couleur) return c;
  const int g = static_cast<int>(std::lround(0.30 * c.red() + 0.59 * c.green() + 0.11 * c.blue()));
  return QColor(g, g, g, c.alpha());
}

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
  QImage travail(image.size(), QImage::Format_ARGB32);
  travail.fill(fond.isValid() ? fond : QColor(Qt::transparent));
  {
    QPainter q(&travail);
    q.drawImage(0, 0, image);
  }
  bande.Peintre().drawImage(r, ImageImprimee(travail));
}

}  // namespace zem

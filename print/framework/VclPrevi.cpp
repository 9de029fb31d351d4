/*
 * Paints a small schematic of a printed page, with its margins, header, footer and sample grids,
 * and keeps two print options in the user's settings. A setter that changes a value schedules a
 * repaint; paintEvent passes a painter to Dessiner, which chooses the planning or the page of
 * miniatures. Both begin with DessinerFeuille, because it computes Feuille and Rapport, from which
 * the margin positions follow. Drawing steps also go to Traces when it is set. Initialiser
 * connects the options to the settings section and the old file format, and Finaliser disconnects
 * them.
 */
#include "print/framework/VclPrevi.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/framework/ParametresImpressionAnciens.h"
#include "print/framework/VclPrStp.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

const Traduction::TTexte TextesVclPrevi[] = {
    {"VclPreviPiedDePage", "Pied de page"},
    {"VclPreviDate", "Date"},
    {"VclPreviPage", "Page"},
    {"VclPreviBase", "Base"},
    {"VclPreviTitre", "Emploi du temps"},
};

int Arrondi(double v) { return static_cast<int>(std::lround(v)); }

QFont PolicePetite(int taille) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(taille);
  return f;
}

}  // namespace

// The footer label is translated at construction, so VclPrevi::Initialiser has to have registered
// the texts by then.
TVisualisation::TVisualisation(QWidget* owner) : QFrame(owner) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LibellePiedDePage = Traduction::Traduire("VclPreviPiedDePage");
}

// update() only schedules a paint, and Qt merges pending ones, so a run of setters usually costs
// one repaint. An equal value schedules none.
template <class T>
void TVisualisation::Changer(T& champ, const T& valeur) {
  if (champ == valeur) return;
  champ = valeur;
  update();
}

void TVisualisation::SetHauteurPage(int v) { Changer(HauteurPage, v); }
void TVisualisation::SetLargeurPage(int v) { Changer(LargeurPage, v); }
void TVisualisation::SetMargeGauche(int v) { Changer(MargeGauche, v); }
void TVisualisation::SetMargeDroite(int v) { Changer(MargeDroite, v); }
void TVisualisation::SetMargeHaut(int v) { Changer(MargeHaut, v); }
void TVisualisation::SetMargeBas(int v) { Changer(MargeBas, v); }
// Below one miniature a sheet would divide by nothing.
void TVisualisation::SetNombreX(int v) {
  if (v >= 1) Changer(NombreX, v);
}
void TVisualisation::SetNombreY(int v) {
  if (v >= 1) Changer(NombreY, v);
}
void TVisualisation::SetNombreRessources(int v) { Changer(NombreRessources, v); }
void TVisualisation::SetPiedDePage(bool v) { Changer(PiedDePage, v); }
void TVisualisation::SetFormat(TFormat v) { Changer(Format, v); }
void TVisualisation::SetOrientation(TOrientation v) { Changer(Orientation, v); }
void TVisualisation::SetTypeDessin(TTypeDessin v) { Changer(TypeDessin, v); }
void TVisualisation::SetItems1(const std::vector<std::string>& v) { Changer(Items1, v); }
void TVisualisation::SetItems2(const std::vector<std::string>& v) { Changer(Items2, v); }
void TVisualisation::SetLibellePiedDePage(const std::string& v) { Changer(LibellePiedDePage, v); }
void TVisualisation::SetAfficheLaDate(bool v) { Changer(AfficheLaDate, v); }
void TVisualisation::SetAfficheLeNumeroPage(bool v) { Changer(AfficheLeNumeroPage, v); }
void TVisualisation::SetAfficheNomDeLabase(bool v) { Changer(AfficheNomDeLabase, v); }
void TVisualisation::SetAfficheQuadrillage(bool v) { Changer(AfficheQuadrillage, v); }
void TVisualisation::SetAfficheDemiPension(bool v) { Changer(AfficheDemiPension, v); }
void TVisualisation::SetAfficheRecreationMatin(bool v) { Changer(AfficheRecreationMatin, v); }
void TVisualisation::SetAfficheRecreationSoir(bool v) { Changer(AfficheRecreationSoir, v); }
void TVisualisation::SetCommentaireTitre(const std::string& v) { Changer(CommentaireTitre, v); }
void TVisualisation::SetHorairesAffiches(TypeAffichageHorairesPrevi v) {
  Changer(HorairesAffiches, v);
}
void TVisualisation::SetColorierUneLigneSurDeux(bool v) { Changer(ColorierUneLigneSurDeux, v); }

// The four edges are valid only after DessinerFeuille has set Feuille and Rapport. Margins are in
// the page's unit: 15 at a ratio of 0.5 is 7.5, rounded to 8 pixels.
int TVisualisation::BordGauche() const { return Feuille.left() + Arrondi(MargeGauche * Rapport); }
int TVisualisation::BordDroit() const {
  return Feuille.left() + Feuille.width() - Arrondi(MargeDroite * Rapport);
}
int TVisualisation::BordHaut() const { return Feuille.top() + Arrondi(MargeHaut * Rapport); }
int TVisualisation::BordBas() const {
  return Feuille.top() + Feuille.height() - Arrondi(MargeBas * Rapport);
}

void TVisualisation::Tracer(const std::string& t) {
  if (Traces) Traces->push_back(t);
}

// The oversized rectangle keeps Qt from wrapping or cutting the text, so x, y is simply its top
// left corner.
void TVisualisation::Texte(QPainter& p, int x, int y, const std::string& t) {
  p.drawText(QRect(x, y, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, VersQString(t));
  Tracer("texte " + t);
}

void TVisualisation::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  QPainter p(this);
  Dessiner(p);
}

void TVisualisation::Dessiner(QPainter& p) {
  if (TypeDessin == Planning)
    DessinerPlanning(p);
  else
    DessinerPage(p);
  if (OnPaint) OnPaint();
}

// Fits the sheet in the panel, three pixels from the edges of its smaller side. For a page of 210
// by 297 in a panel of 200 by 300, n is 194 and the ratio 194 ÷ 297; the sheet is 137 by 194 at
// (31, 53). With Paysage the same page lies on its side, 194 by 137. The lower limits of 1 avoid a
// division by zero.
void TVisualisation::DessinerFeuille(QPainter& p) {
  const int n = std::max(std::min(width(), height()) - 6, 1);
  const double l = std::max(LargeurPage, 1), h = std::max(HauteurPage, 1);
  int w = n, hh = n;
  // The sheet's long side takes the panel's smaller side.
  if ((Format == Paysage) == (LargeurPage < HauteurPage)) {
    Rapport = n / (LargeurPage < HauteurPage ? h : l);
    hh = Arrondi((LargeurPage < HauteurPage ? l : h) * Rapport);
  } else {
    Rapport = n / (LargeurPage < HauteurPage ? h : l);
    w = Arrondi((LargeurPage < HauteurPage ? l : h) * Rapport);
  }
  Feuille = QRect((width() - w) / 2, (height() - hh) / 2, w, hh);
  p.setPen(CouleurFond);
  p.setBrush(CouleurFond);
  p.drawRect(Feuille.adjusted(0, 0, -1, -1));
  // Later drawRect calls on this painter are meant as outlines; a brush left set would fill them.
  p.setBrush(Qt::NoBrush);
}

void TVisualisation::DessinerMarges(QPainter& p) {
  p.setPen(QPen(CouleurMarge, 1, Qt::DotLine));
  const int g = Feuille.left(), d = Feuille.left() + Feuille.width();
  const int h = Feuille.top(), b = Feuille.top() + Feuille.height();
  p.drawLine(BordDroit(), h, BordDroit(), b);
  p.drawLine(g, BordBas(), d, BordBas());
  p.drawLine(BordGauche(), h, BordGauche(), b);
  p.drawLine(g, BordHaut(), d, BordHaut());
}

// The sheet comes first because it sets the scale for everything after it. The header is measured
// in the 5-point font it is drawn with, so the font is set before its position is computed.
void TVisualisation::DessinerPage(QPainter& p) {
  DessinerFeuille(p);
  DessinerMarges(p);
  p.setPen(QPen(CouleurFont, 1));
  p.setFont(PolicePetite(5));
  std::string entete;
  if (AfficheLaDate) entete += Traduction::Traduire("VclPreviDate") + " ";
  if (AfficheLeNumeroPage) entete += Traduction::Traduire("VclPreviPage") + " ";
  if (AfficheNomDeLabase) entete += Traduction::Traduire("VclPreviBase") + " ";
  if (!entete.empty())
    Texte(p, BordDroit() - p.fontMetrics().horizontalAdvance(VersQString(entete)), BordHaut() + 1,
          entete);
  int b = BordBas();
  if (PiedDePage) {
    TDessinImp::EcrireTexteAligne(p, QRect(QPoint(BordGauche() + 2, BordBas() - 7),
                                           QPoint(BordDroit(), BordBas())),
                                  LibellePiedDePage, 0, 2, true, ".");
    Tracer("pied " + LibellePiedDePage);
    // The bottom moves up by the footer's strip, so that the miniatures stop above it.
    b = BordBas() - 7;
  }
  p.setFont(PolicePetite(6));
  // With edges at 20 and 160 and two miniatures across, w is (140 - 2 + 1) ÷ 2 = 69; they start at
  // 21 and 90 and are 68 wide. The height formula also leaves the strip of 8 pixels at the top for
  // the header.
  const int w = (BordDroit() - BordGauche() - NombreX + 1) / NombreX;
  const int h = (b - BordHaut() - NombreY - 6) / NombreY;
  for (int i = 0; i < NombreX; ++i)
    for (int j = 0; j < NombreY; ++j)
      DessinerMiniature(p, BordGauche() + w * i + 1, BordHaut() + 8 + h * j, w - 1, h - 1);
}

// The top 9 pixels hold the title and the rest the grid. Row and column steps are fixed first,
// then rows are drawn downwards and columns across, each loop stopping where the box has no more
// room.
void TVisualisation::DessinerMiniature(QPainter& p, int x, int y, int W, int H) {
  const QFontMetrics fm = p.fontMetrics();
  const int fh = fm.height();
  std::string titre;
  if (TypeDessin == EmploiDuTemps)
    titre = Traduction::Traduire("VclPreviTitre") + " " + CommentaireTitre;
  else if (TypeDessin == Liste)
    titre = CommentaireTitre;
  if (!titre.empty()) {
    p.save();
    // The clip keeps a long title inside its own miniature; restore() lifts it before the grid is
    // drawn.
    p.setClipRect(QRect(QPoint(x + 2, y), QPoint(x + W - 2, y + H - 2)));
    Texte(p, x + (W - fm.horizontalAdvance(VersQString(titre))) / 2, y, titre);
    p.restore();
  }
  p.drawRect(x, y + 9, W, H - 9);
  const int G = H - 9;
  // Items2 is the time axis in both orientations: the columns for Ordonnee, the rows otherwise.
  const std::vector<std::string>& lignes = Orientation == Ordonnee ? Items1 : Items2;
  const std::vector<std::string>& colonnes = Orientation == Ordonnee ? Items2 : Items1;
  const int nl = static_cast<int>(lignes.size()), nc = static_cast<int>(colonnes.size());
  int c = 0, r = 0, maxLignes = nl;
  if (TypeDessin == EmploiDuTemps) {
    // The extra column and row hold the labels. The third label sets a minimum width, so fewer
    // columns may be shown: W 68 with five columns gives 11, but a label 14 wide raises it to 20
    // and only two columns fit.
    c = W / (nc + 1);
    r = G / (nl + 1);
    if (nc >= 3) c = std::max(c, fm.horizontalAdvance(VersQString(colonnes[2])) + 6);
    if (nl >= 3) r = std::max(r, fm.height() + 4);
  } else {
    // A list without column labels has no column to draw.
    c = nc > 0 ? (W - 5) / nc : 0;
    r = fh + 4;
    maxLignes = std::min(nl, 30);
  }
  r = std::max(r, 1);
  int yy = y + 9 + r;
  p.drawLine(x, yy, x + W, yy);
  // On the time axis a label may be left blank or replaced by its rank from 1; the other axis
  // shows its items' text.
  const auto libelle = [this](const std::vector<std::string>& l, int i, bool temps) {
    if (temps && HorairesAffiches == PreviHorairesDansCours) return std::string();
    if (temps && HorairesAffiches == PreviHorairesParSequence) return std::to_string(i + 1);
    return l[static_cast<std::size_t>(i)];
  };
  for (int i = 0; i < maxLignes && yy < y + H - fh - 4; ++i) {
    Tracer("rangee");
    if (TypeDessin == EmploiDuTemps) {
      const std::string t = libelle(lignes, i, Orientation == Abscisse);
      Texte(p, x + (c - fm.horizontalAdvance(VersQString(t))) / 2, yy + (r - fh) / 2, t);
      if (Orientation == Abscisse) {
        const auto trait = [&](const QColor& couleur, int yl) {
          p.save();
          p.setPen(couleur);
          p.drawLine(x, yl, x + W, yl);
          p.restore();
        };
        // These lines lie one pixel off the row's border at yy + r, so that the grid line drawn
        // there next does not cover them. The rows are fixed positions: breaks after the first and
        // seventh, the midday limits after the third and fifth.
        if ((i == 0 && AfficheRecreationMatin) || (i == 6 && AfficheRecreationSoir))
          trait(CouleurRecreation, yy + r + 1);
        if (AfficheDemiPension && i == 2) trait(CouleurDemiPension, yy + r + 1);
        if (AfficheDemiPension && i == 4) trait(CouleurDemiPension, yy + r - 1);
      }
    } else if (ColorierUneLigneSurDeux && i % 2 == 0) {
      // The band starts one pixel in and is r - 1 high, which leaves the row lines and the left
      // border visible.
      p.fillRect(QRect(x + 1, yy + 1, W - 1, r - 1), QColor(0xFF, 0xFF, 0x80));
    }
    yy += r;
    if (AfficheQuadrillage || Orientation == Ordonnee) p.drawLine(x, yy, x + W, yy);
  }
  // Without a positive step the columns would be drawn on top of each other.
  if (c <= 0) return;
  int xx = x;
  if (TypeDessin != Liste) {
    p.drawLine(x + c, y + 9, x + c, y + H);
    xx = x + c;
  }
  // For a list, c came from W - 5, so its columns end before the right border; for a timetable the
  // minimum width can make this test stop early.
  for (int n = 0; n < nc && xx + c < x + W; ++n) {
    Tracer("colonne");
    const std::string t = libelle(colonnes, n, Orientation == Ordonnee);
    Texte(p, xx + (c - fm.horizontalAdvance(VersQString(t))) / 2, y + 9 + (r - fh) / 2, t);
    if (Orientation == Ordonnee && TypeDessin == EmploiDuTemps) {
      const auto trait = [&](const QColor& couleur, int xl) {
        p.save();
        p.setPen(couleur);
        p.drawLine(xl, y + 9, xl, y + H);
        p.restore();
      };
      if ((n == 0 && AfficheRecreationMatin) || (n == 6 && AfficheRecreationSoir))
        trait(CouleurRecreation, xx + c - 1);
      if (AfficheDemiPension && (n == 2 || n == 4)) trait(CouleurDemiPension, xx + c - 1);
    }
    xx += c;
    if (AfficheQuadrillage || Orientation == Abscisse) p.drawLine(xx, y + 9, xx, y + H);
  }
}

// The blocks form a grid, but only the first one gets separations and labels. The space left of it
// and above it holds those labels.
void TVisualisation::DessinerPlanning(QPainter& p) {
  DessinerFeuille(p);
  DessinerMarges(p);
  p.setPen(QPen(CouleurFont, 2));
  p.setFont(PolicePetite(5));
  int b = BordBas();
  if (PiedDePage) {
    // The planning's own footer text, whatever the timetables' says.
    Texte(p, BordGauche() + 13, BordBas() - 10, Traduction::Traduire("VclPreviPiedDePage"));
    b = BordBas() - 10;
  }
  p.setFont(PolicePetite(6));
  const int fh = p.fontMetrics().height();
  // With edges at 20 and 160 and two blocks, bw is (140 - 11) ÷ 2 = 64; the blocks run from 34 to
  // 94 and from 98 to 158, with 4 pixels between them.
  const int bw = (BordDroit() - BordGauche() - 11) / NombreX;
  const int bh = (b - BordHaut() - 11) / NombreY;
  for (int l = 0; l < NombreX; ++l)
    for (int o = 0; o < NombreY; ++o) {
      Tracer("bloc");
      p.drawRect(QRect(QPoint(BordGauche() + bw * l + 14, BordHaut() + bh * o + 14),
                       QPoint(BordGauche() + bw * (l + 1) + 10, BordHaut() + bh * (o + 1) + 10)));
    }
  p.setPen(QPen(CouleurFont, 1));
  // No resource a block counts as one, on either axis.
  const int ressources = std::max(NombreRessources, 1);
  // Resources are stacked downwards here and set side by side in the other branch, so the bands
  // divide bh or bw. A label that would pass the end of the block ends its series, since the later
  // ones lie further out.
  if (Orientation == Ordonnee) {
    const int m = std::max((bh - 1) / ressources, 1);
    for (int k = 1; k < ressources; ++k) {
      Tracer("separation");
      const int yl = BordHaut() + 14 + m * k;
      p.drawLine(BordGauche() + 14, yl, BordGauche() + bw + 10, yl);
    }
    int x = BordGauche() + 11;
    for (const std::string& t : Items2) {
      const int l = p.fontMetrics().horizontalAdvance(VersQString(t));
      if (x + l > BordGauche() + bw + 10) break;
      Texte(p, x, BordHaut() + 1, t);
      x += l + 5;
    }
    for (std::size_t i = 0; i < Items1.size(); ++i) {
      const int yl = BordHaut() + 11 + (m - fh) / 2 + m * static_cast<int>(i);
      if (yl + fh > BordHaut() + bh + 10) break;
      Texte(p, BordGauche() + 2, yl, Items1[i]);
    }
  } else {
    const int m = std::max((bw - 1) / ressources, 1);
    for (int k = 1; k < ressources; ++k) {
      Tracer("separation");
      const int xl = BordGauche() + 14 + m * k;
      p.drawLine(xl, BordHaut() + 14, xl, BordHaut() + bh + 10);
    }
    for (std::size_t i = 0; i < Items1.size(); ++i) {
      const int xl = BordGauche() + 11 + m / 2 + m * static_cast<int>(i);
      if (xl > BordGauche() + bw + 10) break;
      Texte(p, xl, BordHaut() + 1, Items1[i]);
    }
    for (std::size_t i = 0; i < Items2.size(); ++i) {
      const int yl = BordHaut() + 14 + (fh + 4) * static_cast<int>(i);
      if (yl + fh > BordHaut() + bh + 10) break;
      Texte(p, BordGauche() + 1, yl, Items2[i]);
    }
  }
}

namespace VclPrevi {

namespace {

// The flag changes only after a successful read, and a byte other than 0 counts as true.
bool LireDrapeau(std::istream& flux, bool& drapeau) {
  std::uint8_t octet = 0;
  if (!FIO::Services.ProcLireBloc(flux, &octet, 1)) return false;
  drapeau = octet != 0;
  return true;
}

bool EcrireDrapeau(std::ostream& flux, bool drapeau) {
  const std::uint8_t octet = drapeau ? 1 : 0;
  return FIO::Services.ProcEcrireBloc(flux, &octet, 1);
}

}  // namespace

void InitialiserOptions() {
  ImprimerTout = true;
  DoublerParMail = true;
}

// The order, ImprimerTout then DoublerParMail, is the stored format and must match LireOptions.
// Without a stream nothing is written and the call succeeds.
bool EcrireOptions(std::ostream* Flux) {
  if (!Flux) return true;
  return EcrireDrapeau(*Flux, ImprimerTout) && EcrireDrapeau(*Flux, DoublerParMail);
}

bool LireOptions(std::istream* Flux) {
  if (!Flux) return true;
  return LireDrapeau(*Flux, ImprimerTout) && LireDrapeau(*Flux, DoublerParMail);
}

bool LireOptionsAncienFormat(std::istream& Flux, const TypeVersion& VersionFichier) {
  if (Version::EstAnterieure(VersionFichier, {9, 0, 0, 0})) return true;
  char octets[2] = {};
  Flux.read(octets, 2);
  if (Flux.gcount() != 2) return false;
  ImprimerTout = octets[0] != 0;
  DoublerParMail = octets[1] != 0;
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesVclPrevi);
  InitialiserOptions();
  ParametresImpressionAnciens::Services.LireOptionsApercu = &LireOptionsAncienFormat;
  // The section receives its reader, its writer and the function that restores the defaults; the
  // lambdas turn stream references into the pointers the functions take.
  WinParametreUtilisateur::DefinirSection(
      WinParametreUtilisateur::TSection::Apercu,
      {[](std::istream& flux) { return LireOptions(&flux); },
       [](std::ostream& flux) { return EcrireOptions(&flux); }, [] { InitialiserOptions(); }});
}

// Clears both registrations, so that neither service calls back into this module afterwards.
void Finaliser() {
  ParametresImpressionAnciens::Services.LireOptionsApercu = nullptr;
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::Apercu, {});
}

}  // namespace VclPrevi
}  // namespace zem

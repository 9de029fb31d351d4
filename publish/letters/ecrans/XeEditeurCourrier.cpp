/*
 * Edits a letter as a page: a text widget laid out for a zoomed resolution, two rulers, a tool
 * bar, skinned scroll bars outside the widget, and a spelling check. Page sizes come from the
 * document in twips, 1440 to the inch, and are turned into pixels through the resolution of
 * TAppareilZoom, so changing that one number rescales text, margins and rulers together. Disposer
 * places everything and is called again whenever the size, the zoom, the read-only state or the
 * visible scroll bars change. The tool bar writes formats through AppliquerFormat, and
 * MontrerFormat shows those of the cursor in return.
 */
#include "publish/letters/ecrans/XeEditeurCourrier.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/Traduction.h"
#include "publish/letters/CorrecteurOrthographe.h"
#include "publish/letters/TexteRiche.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinnable.h"
#include "ui/skin/XebsSkinScrollBar.h"

namespace zem {

namespace {

using Traduction::Traduire;

// The keys are those given to Traduire below. The editor's constructor reads its tool tips once,
// so Initialiser has to register this table before an editor is built.
const Traduction::TTexte TextesXeEditeurCourrier[] = {
    {"XeEditeurCourrierPolice", "Police"},
    {"XeEditeurCourrierTaille", "Taille"},
    {"XeEditeurCourrierCouleur", "Couleur du texte"},
    {"XeEditeurCourrierFond", "Couleur de fond"},
    {"XeEditeurCourrierSansFond", "Aucune"},
    {"XeEditeurCourrierGras", "Gras"},
    {"XeEditeurCourrierItalique", "Italique"},
    {"XeEditeurCourrierSouligne", "Souligné"},
    {"XeEditeurCourrierGauche", "Aligner à gauche"},
    {"XeEditeurCourrierDroite", "Aligner à droite"},
    {"XeEditeurCourrierJustifie", "Justifier"},
    {"XeEditeurCourrierCentre", "Centrer"},
    {"XeEditeurCourrierZoomPlus", "Agrandir"},
    {"XeEditeurCourrierZoomMoins", "Réduire"},
    {"XeEditeurCourrierAnnuler", "Annuler la frappe"},
    {"XeEditeurCourrierRetablir", "Rétablir"},
    {"XeEditeurCourrierCopier", "Copier"},
    {"XeEditeurCourrierCouper", "Couper"},
    {"XeEditeurCourrierColler", "Coller"},
    {"XeEditeurCourrierNoir", "Noir"},
    {"XeEditeurCourrierMarron", "Marron"},
    {"XeEditeurCourrierVert", "Vert"},
    {"XeEditeurCourrierOlive", "Olive"},
    {"XeEditeurCourrierBleuMarine", "Bleu marine"},
    {"XeEditeurCourrierPourpre", "Pourpre"},
    {"XeEditeurCourrierSarcelle", "Sarcelle"},
    {"XeEditeurCourrierGris", "Gris"},
    {"XeEditeurCourrierArgent", "Argent"},
    {"XeEditeurCourrierRouge", "Rouge"},
    {"XeEditeurCourrierVertClair", "Vert clair"},
    {"XeEditeurCourrierJaune", "Jaune"},
    {"XeEditeurCourrierBleu", "Bleu"},
    {"XeEditeurCourrierFuchsia", "Fuchsia"},
    {"XeEditeurCourrierTurquoise", "Turquoise"},
    {"XeEditeurCourrierBlanc", "Blanc"},
    {"XeEditeurCourrierOrthographe", "Orthographe"},
    {"XeEditeurCourrierMotInconnu", "Mot absent du dictionnaire :"},
    {"XeEditeurCourrierRemplacer", "Remplacer"},
    {"XeEditeurCourrierIgnorer", "Ignorer"},
    {"XeEditeurCourrierAjouter", "Ajouter au dictionnaire"},
    {"XeEditeurCourrierArreter", "Arrêter"},
};

// The colours a letter's text and background take: those of the letters'
// files, sixteen as the colour tables of rich text have them.
struct TCouleurListe {
  const char* Cle;
  // Written as 0xRRGGBB with no alpha. QColor's constructor from a QRgb ignores the alpha and
  // gives an opaque colour, so 0x000000 is solid black and not transparent.
  QRgb Couleur;
};
// Black has to stay first: MontrerFormat selects entry 0 of the text colours for a text that
// carries no colour of its own.
constexpr TCouleurListe Couleurs[] = {
    {"XeEditeurCourrierNoir", 0x000000},     {"XeEditeurCourrierMarron", 0x800000},
    {"XeEditeurCourrierVert", 0x008000},     {"XeEditeurCourrierOlive", 0x808000},
    {"XeEditeurCourrierBleuMarine", 0x000080}, {"XeEditeurCourrierPourpre", 0x800080},
    {"XeEditeurCourrierSarcelle", 0x008080}, {"XeEditeurCourrierGris", 0x808080},
    {"XeEditeurCourrierArgent", 0xC0C0C0},   {"XeEditeurCourrierRouge", 0xFF0000},
    {"XeEditeurCourrierVertClair", 0x00FF00}, {"XeEditeurCourrierJaune", 0xFFFF00},
    {"XeEditeurCourrierBleu", 0x0000FF},     {"XeEditeurCourrierFuchsia", 0xFF00FF},
    {"XeEditeurCourrierTurquoise", 0x00FFFF}, {"XeEditeurCourrierBlanc", 0xFFFFFF},
};
// In points, the unit of setFontPointSize. MontrerFormat looks a size up here by its value, and a
// size missing from the list leaves the box empty.
constexpr int Tailles[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int PasZoom = 10;
// In pixels, for both rulers; Disposer also starts the horizontal ruler and the panel this far
// from the left, so that the ruler lies exactly above the text.
constexpr int EpaisseurRegle = 18;
// The layout scales the document's fixed lengths (margins, indents, tab
// stops) from this resolution to the device's.
constexpr double ResolutionReference = 96.0;

QIcon Pastille(const QColor& couleur) {
  QPixmap p(14, 14);
  p.fill(couleur);
  QPainter t(&p);
  t.setPen(Qt::darkGray);
  // A one-pixel pen draws a rectangle one pixel larger than its stated size, so 13 by 13 borders
  // the whole 14 by 14 picture. The border keeps the white swatch visible on a white list.
  t.drawRect(0, 0, 13, 13);
  return QIcon(p);
}

// The bar's small pictures, drawn: the alignments as their lines, the
// clipboard's copy and paste.
QIcon Icone(const std::function<void(QPainter&)>& dessiner) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter t(&p);
  t.setPen(QPen(Qt::black, 1));
  dessiner(t);
  return QIcon(p);
}
QIcon IconeAlignement(Qt::Alignment alignement) {
  return Icone([alignement](QPainter& t) {
    // Five lines three pixels apart, at heights 2 to 14. The second, 9 long, runs from 1 to 9 when
    // left aligned, from 6 to 14 when right aligned and from 3 to 11 when centred; justified, all
    // five are 14 long.
    const int longueurs[] = {14, 9, 14, 7, 12};
    for (int i = 0; i < 5; ++i) {
      const int l = alignement == Qt::AlignJustify ? 14 : longueurs[i];
      const int x = alignement == Qt::AlignRight     ? 15 - l
                    : alignement == Qt::AlignHCenter ? (16 - l) / 2
                                                     : 1;
      t.drawLine(x, 2 + 3 * i, x + l - 1, 2 + 3 * i);
    }
  });
}
QIcon IconeCopier() {
  return Icone([](QPainter& t) {
    t.drawRect(1, 1, 8, 10);
    // The white fill hides the part of the back sheet that lies under the front one; it has to
    // come between the two outlines.
    t.fillRect(6, 5, 9, 10, Qt::white);
    t.drawRect(6, 5, 8, 10);
  });
}
QIcon IconeColler() {
  return Icone([](QPainter& t) {
    t.drawRect(2, 2, 11, 13);
    t.fillRect(5, 0, 6, 4, Qt::black);
    for (int y = 7; y <= 12; y += 3) t.drawLine(5, y, 10, y);
  });
}

// The misspelt words of each paragraph underlined, the letter's own
// formats untouched.
class TSoulignementOrthographe : public QSyntaxHighlighter {
 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;

 protected:
  // Called by Qt for one paragraph at a time, so the positions of the faults count from the
  // paragraph's start, as setFormat wants them. These formats live in the layout and not in the
  // document: they are neither saved with the letter nor recorded for undo.
  void highlightBlock(const QString& texte) override {
    const TCorrecteurOrthographe& c = TCorrecteurOrthographe::Programme();
    QTextCharFormat faute;
    faute.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    faute.setUnderlineColor(Qt::red);
    for (const TFauteOrthographe& f : c.Fautes(DepuisQString(texte)))
      setFormat(static_cast<int>(f.Debut), static_cast<int>(f.Longueur), faute);
  }
};

XeEditeurCourrier::TActionCorrection DialogueCorrection(QWidget* parent, const std::string& mot,
                                                        const std::vector<std::string>& suggestions,
                                                        std::string& remplacement) {
  using A = XeEditeurCourrier::TActionCorrection;
  // The dialogue lives on the stack and takes ownership of the widgets through its layout, so they
  // all go when the function returns.
  QDialog d(parent);
  d.setObjectName(QStringLiteral("DialogueOrthographe"));
  d.setWindowTitle(VersQString(Traduire("XeEditeurCourrierOrthographe")));
  auto* disposition = new QVBoxLayout(&d);
  disposition->addWidget(
      new QLabel(VersQString(Traduire("XeEditeurCourrierMotInconnu") + " " + mot)));
  // The first suggestion is proposed at once, or the word itself when there is none. Choosing
  // another in the list copies it into this field, where it can still be edited by hand.
  auto* saisie = new QLineEdit(VersQString(suggestions.empty() ? mot : suggestions.front()));
  disposition->addWidget(saisie);
  auto* liste = new QListWidget;
  for (const std::string& s : suggestions) liste->addItem(VersQString(s));
  QObject::connect(liste, &QListWidget::currentTextChanged, saisie, &QLineEdit::setText);
  disposition->addWidget(liste);
  auto* boutons = new QDialogButtonBox;
  // The value kept if no button sets another.
  A action = A::Arreter;
  const auto bouton = [&](const char* cle, A a) {
    QPushButton* b = boutons->addButton(VersQString(Traduire(cle)), QDialogButtonBox::ActionRole);
    // The dialogue and the action are captured by reference, which holds because exec returns
    // before either goes out of scope; a is copied, since it ends with each call of bouton. The
    // ActionRole closes nothing by itself, hence the accept here.
    QObject::connect(b, &QPushButton::clicked, &d, [&d, &action, a] {
      action = a;
      d.accept();
    });
  };
  bouton("XeEditeurCourrierRemplacer", A::Remplacer);
  bouton("XeEditeurCourrierIgnorer", A::Ignorer);
  bouton("XeEditeurCourrierAjouter", A::Ajouter);
  bouton("XeEditeurCourrierArreter", A::Arreter);
  disposition->addWidget(boutons);
  // Escape or the window's close button ends the whole check, as Arreter does, and leaves
  // remplacement as the caller gave it.
  if (d.exec() != QDialog::Accepted) return A::Arreter;
  remplacement = DepuisQString(saisie->text());
  return action;
}

}  // namespace

// --- The device of the zoom -----------------------------------------------------------

int TAppareilZoom::metric(PaintDeviceMetric m) const {
  // The layout asks this device for its resolution to turn points into pixels. It is never painted
  // on; it only answers questions, so a new Resolution is enough to zoom the fonts.
  switch (m) {
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return Resolution;
    case PdmWidth:
    case PdmHeight:
      // A nominal size in pixels. The millimetres below follow from it: at a resolution of 96,
      // 10000 * 25.4 / 96 gives 2645. The max keeps a resolution of zero from dividing.
      return 10000;
    case PdmWidthMM:
    case PdmHeightMM:
      return static_cast<int>(10000 * 25.4 / std::max(Resolution, 1));
    case PdmDepth:
      return 32;
    case PdmNumColors:
      return 1 << 24;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
  }
}

// --- The text -------------------------------------------------------------------------

TEditeurCourrier::TEditeurCourrier(QWidget* parent) : QTextEdit(parent) {
  // The vertical resolution serves both directions, here and in FixerZoom. The layout keeps only a
  // pointer to appareil_, which is why the destructor has to take it back.
  appareil_.Resolution = logicalDpiY();
  document()->documentLayout()->setPaintDevice(&appareil_);
}

TEditeurCourrier::~TEditeurCourrier() {
  // The document outlives this part of the editor: it must not keep the
  // device.
  if (QAbstractTextDocumentLayout* l = document()->documentLayout()) l->setPaintDevice(nullptr);
}

void TEditeurCourrier::FixerZoom(int pourcent) {
  pourcent = std::clamp(pourcent, ZoomMinimum, ZoomMaximum);
  // Nothing is laid out and no signal goes out for an unchanged zoom, so Disposer can ask for the
  // same one again at each resize.
  if (pourcent == zoom_) return;
  zoom_ = pourcent;
  // Rounded down: a page zoomed to a width never passes it.
  appareil_.Resolution =
      std::max(1, static_cast<int>(std::floor(logicalDpiY() * zoom_ / 100.0 + 1e-9)));
  // The layout holds the device's metrics: set again, it lays out anew.
  document()->documentLayout()->setPaintDevice(&appareil_);
  MettreEnPage();
  document()->markContentsDirty(0, document()->characterCount());
  // Emitted last, because the rulers listen to it and compute their marks from the new resolution
  // and margins.
  emit ZoomChange(zoom_);
}

void TEditeurCourrier::MettreEnPage() {
  QTextDocument* d = document();
  // Laying out is no edit of the letter: the modified flag is read before the document is touched
  // and put back at the end.
  const bool modifie = d->isModified();
  const TexteRiche::TPage page = TexteRiche::PageDe(*d);
  // The margin is one of the lengths the layout scales to the device.
  d->setDocumentMargin(page.Haut * ResolutionReference / 1440.0);
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  // The wrap width includes the document's margin on both sides, so twice the top margin is added
  // to the text's own width. For a page 12240 wide with margins of 1440 at 96 dots per inch: 9360
  // twips are 624 pixels, plus 192, making 816. It is kept at one pixel or more for margins wider
  // than the page.
  setLineWrapColumnOrWidth(std::max(
      static_cast<int>(std::lround(Pixels(page.Largeur - page.Gauche - page.Droite) +
                                   2 * Pixels(page.Haut))),
      1));
  d->setModified(modifie);
  viewport()->update();
}

int TEditeurCourrier::ZoomPourLargeur(int largeur) const {
  const TexteRiche::TPage page = TexteRiche::PageDe(*document());
  // The page's width in pixels at 100 percent. A page of 12240 twips at 96 dots per inch is 816
  // wide, so 612 pixels of room give a zoom of 75 before the limits apply. A page without width
  // leaves the zoom as it is.
  const double a100 = page.Largeur * logicalDpiY() / 1440.0;
  if (a100 <= 0) return zoom_;
  return std::clamp(static_cast<int>(std::floor(largeur * 100.0 / a100)), ZoomMinimum, ZoomMaximum);
}

QPointF TEditeurCourrier::OriginePage() const {
  const TexteRiche::TPage page = TexteRiche::PageDe(*document());
  // The layout rounds the scaled margin to the pixel.
  const double marge =
      std::round(document()->documentMargin() * Resolution() / ResolutionReference);
  // The text starts at marge on both axes, and the page's corner lies its own margins before that.
  // With a top of 1440 and a left of 720 at 96 dots per inch, marge is 96 and the corner is at 48,
  // 0. A left margin larger than the top one puts the corner at a negative x.
  return {marge - Pixels(page.Gauche), marge - Pixels(page.Haut)};
}

QPointF TEditeurCourrier::OriginePageVue() const {
  // From the document's coordinates to those of the viewport, which move with the scroll bars.
  return OriginePage() - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TEditeurCourrier::SoulignerFautes(bool oui) {
  // Asking for the state already in force does nothing; a second highlighter on the same document
  // is thus never made.
  if (oui == (soulignement_ != nullptr)) return;
  if (oui) {
    soulignement_ = new TSoulignementOrthographe(document());
  } else {
    // Deleting the highlighter detaches it from the document and takes its underlines away; the
    // letter's own formats remain.
    delete soulignement_;
    soulignement_ = nullptr;
  }
}

void TEditeurCourrier::paintEvent(QPaintEvent* e) {
  if (SurPeindreFiligrane) {
    // The block ends this painter before QTextEdit opens its own, as a widget takes one painter at
    // a time. Drawing first puts the watermark under the text, and the translation lets the
    // callback draw in the document's coordinates, so that it scrolls with the page.
    QPainter toile(viewport());
    toile.setClipRect(e->rect());
    toile.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    SurPeindreFiligrane(toile);
  }
  QTextEdit::paintEvent(e);
}

void TEditeurCourrier::keyPressEvent(QKeyEvent* e) {
  if (SurRaccourci && (e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A &&
      e->key() <= Qt::Key_Z) {
    // The letter becomes its control code, 1 for A to 26 for Z, so Ctrl+B arrives as 2. The
    // callback takes touche by reference and sets it to 0 to say that it has dealt with the key;
    // otherwise QTextEdit handles it as usual.
    char touche = static_cast<char>(e->key() - Qt::Key_A + 1);
    QTextCursor curseur = textCursor();
    SurRaccourci(touche, curseur);
    if (touche == 0) {
      // The callback worked on a copy of the cursor, so its move or selection shows only once it
      // is set back.
      setTextCursor(curseur);
      // Without a selection the style is that of what is typed next.
      if (!curseur.hasSelection()) setCurrentCharFormat(curseur.charFormat());
      e->accept();
      return;
    }
  }
  QTextEdit::keyPressEvent(e);
}

// --- The rulers -----------------------------------------------------------------------

TRegleCourrier::TRegleCourrier(Qt::Orientation orientation, TEditeurCourrier* editeur,
                               QWidget* parent)
    : QWidget(parent), CouleurFond(0xE8, 0xE8, 0xE8), orientation_(orientation), editeur_(editeur) {
  // The ruler keeps no copy of the page: each signal only asks for a repaint, and Reperes computes
  // anew. The cursor matters because the tab stops shown are those of its paragraph. The document
  // followed is the one the editor holds at this moment.
  const auto suivre = [this] { update(); };
  connect(editeur_, &TEditeurCourrier::ZoomChange, this, suivre);
  connect(editeur_, &QTextEdit::cursorPositionChanged, this, suivre);
  connect(editeur_->document(), &QTextDocument::contentsChanged, this, suivre);
  connect(orientation_ == Qt::Horizontal ? editeur_->horizontalScrollBar()
                                         : editeur_->verticalScrollBar(),
          &QScrollBar::valueChanged, this, suivre);
}

TRegleCourrier::TReperes TRegleCourrier::Reperes() const {
  const TexteRiche::TPage page = TexteRiche::PageDe(*editeur_->document());
  // The ruler's pixels from the editor's view.
  const QPoint decalage = editeur_->viewport()->mapTo(window(), QPoint(0, 0)) -
                          mapTo(window(), QPoint(0, 0));
  const QPointF origine = editeur_->OriginePageVue() + QPointF(decalage);
  TReperes r;
  if (orientation_ == Qt::Horizontal) {
    r.DebutPage = origine.x();
    r.DebutTexte = r.DebutPage + editeur_->Pixels(page.Gauche);
    r.FinTexte = r.DebutPage + editeur_->Pixels(page.Largeur - page.Droite);
    r.FinPage = r.DebutPage + editeur_->Pixels(page.Largeur);
    const QTextBlockFormat bloc = editeur_->textCursor().blockFormat();
    // Tab positions are fixed lengths for the layout, counted from the left of the text. A stop at
    // 96 stands 144 pixels from it when the resolution is 144.
    const double echelle = editeur_->Resolution() / ResolutionReference;
    for (const QTextOption::Tab& t : bloc.tabPositions())
      r.Tabulations.push_back(r.DebutTexte + t.position * echelle);
  } else {
    r.DebutPage = origine.y();
    r.DebutTexte = r.DebutPage + editeur_->Pixels(page.Haut);
    r.FinTexte = r.DebutPage + editeur_->Pixels(page.Hauteur - page.Bas);
    r.FinPage = r.DebutPage + editeur_->Pixels(page.Hauteur);
  }
  return r;
}

void TRegleCourrier::paintEvent(QPaintEvent*) {
  QPainter t(this);
  const bool h = orientation_ == Qt::Horizontal;
  const int longueur = h ? width() : height(), epaisseur = h ? height() : width();
  // The skin's first colour, as the window's panels have it.
  const TXebsSkinData* skin = TXeCustomSkinnable::SkinAutour(this);
  t.fillRect(rect(), skin ? VersQColor(skin->CouleurFond()) : CouleurFond);
  const TReperes r = Reperes();
  // Works along the ruler whichever its orientation, leaving two pixels on each side. Margins that
  // meet or cross leave no text band, and nothing is drawn.
  const auto bande = [&](double a, double b, const QColor& c) {
    if (b <= a) return;
    const QRectF z = h ? QRectF(a, 2, b - a, epaisseur - 4) : QRectF(2, a, epaisseur - 4, b - a);
    t.fillRect(z, c);
  };
  // The whole page in grey first, then the text area over it, so that the margins are what stays
  // grey.
  bande(r.DebutPage, r.FinPage, QColor(0xC8, 0xC8, 0xC8));
  bande(r.DebutTexte, r.FinTexte, isEnabled() ? Qt::white : QColor(0xF0, 0xF0, 0xF0));
  QFont police = font();
  police.setPixelSize(std::max(epaisseur / 2, 6));
  t.setFont(police);
  t.setPen(isEnabled() ? Qt::black : Qt::gray);
  // A mark each quarter of a centimetre, the centimetres numbered from the
  // page's edge.
  const double quart = editeur_->Pixels(1440.0 / 2.54 / 4);
  // A quarter is 9.45 pixels at 96 dots per inch, and the first number then falls at 37.8. Below
  // one pixel the marks would run together, and at zero p would stay at the page's start and the
  // loop would never end.
  if (quart >= 1) {
    for (int i = 1;; ++i) {
      const double p = r.DebutPage + i * quart;
      if (p > r.FinPage || p > longueur) break;
      // Marks scrolled off before the ruler's start are passed over, yet still counted, so the
      // numbers remain those of the page.
      if (p < 0) continue;
      if (i % 4 == 0) {
        const QString n = QString::number(i / 4);
        if (h)
          t.drawText(QRectF(p - 12, 0, 24, epaisseur), Qt::AlignCenter, n);
        else
          t.drawText(QRectF(0, p - 8, epaisseur, 16), Qt::AlignCenter, n);
      } else {
        // An even mark is the half centimetre and is twice as long as the quarters: 6 pixels
        // against 3 on a ruler 18 thick.
        const double l = i % 2 == 0 ? epaisseur / 3.0 : epaisseur / 6.0;
        const double m = epaisseur / 2.0;
        if (h)
          t.drawLine(QPointF(p, m - l / 2), QPointF(p, m + l / 2));
        else
          t.drawLine(QPointF(m - l / 2, p), QPointF(m + l / 2, p));
      }
    }
  }
  // The tab stops: a small corner at the bottom of the ruler.
  t.setPen(QPen(isEnabled() ? Qt::black : Qt::gray, 1.5));
  // Reperes fills this list for the horizontal ruler alone, so the vertical one draws none.
  for (const double p : r.Tabulations) {
    t.drawLine(QPointF(p, epaisseur - 7), QPointF(p, epaisseur - 2));
    t.drawLine(QPointF(p, epaisseur - 2), QPointF(p + 5, epaisseur - 2));
  }
}

// --- The whole editor -----------------------------------------------------------------

TXeEditeurCourrier::TXeEditeurCourrier(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("XeEditeurCourrier"));
  PanelEditeur = new QWidget(this);
  PanelEditeur->setObjectName(QStringLiteral("PanelEditeur"));
  WPRichText1 = new TEditeurCourrier(PanelEditeur);
  WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
  // The editor's own bars keep its range; the skinned ones outside show it.
  WPRichText1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  WPRichText1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  HorzScrollBar = new TXebsSkinScrollBar(Qt::Horizontal, PanelEditeur);
  HorzScrollBar->setObjectName(QStringLiteral("HorzScrollBar"));
  VertScrollBar = new TXebsSkinScrollBar(Qt::Vertical, PanelEditeur);
  VertScrollBar->setObjectName(QStringLiteral("VertScrollBar"));
  // Hidden until SuivreDefilement finds something to scroll.
  HorzScrollBar->hide();
  VertScrollBar->hide();
  WPRuler1 = new TRegleCourrier(Qt::Horizontal, WPRichText1, this);
  WPRuler1->setObjectName(QStringLiteral("WPRuler1"));
  WPVertRuler1 = new TRegleCourrier(Qt::Vertical, WPRichText1, this);
  WPVertRuler1->setObjectName(QStringLiteral("WPVertRuler1"));

  WPToolBar1 = new QToolBar(this);
  WPToolBar1->setObjectName(QStringLiteral("WPToolBar1"));
  WPToolBar1->setIconSize(QSize(14, 14));
  ListePolices = new QFontComboBox(WPToolBar1);
  ListePolices->setObjectName(QStringLiteral("WPPolice"));
  ListePolices->setToolTip(VersQString(Traduire("XeEditeurCourrierPolice")));
  ListePolices->setMaximumWidth(150);
  WPToolBar1->addWidget(ListePolices);
  // This signal also comes when the program sets the font, not just the user. MontrerFormat
  // therefore blocks it; otherwise moving the cursor would reformat the text.
  connect(ListePolices, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    QTextCharFormat c;
    c.setFontFamilies({f.family()});
    AppliquerFormat(c);
  });
  ListeTailles = new QComboBox(WPToolBar1);
  ListeTailles->setObjectName(QStringLiteral("WPTaille"));
  ListeTailles->setToolTip(VersQString(Traduire("XeEditeurCourrierTaille")));
  for (const int t : Tailles) ListeTailles->addItem(QString::number(t), t);
  WPToolBar1->addWidget(ListeTailles);
  // Unlike the font's signal, activated comes only from a choice of the user.
  connect(ListeTailles, &QComboBox::activated, this, [this](int i) {
    QTextCharFormat c;
    c.setFontPointSize(ListeTailles->itemData(i).toInt());
    AppliquerFormat(c);
  });
  const auto listeCouleurs = [this](const char* nom, const char* cle, bool sansCouleur) {
    auto* l = new QComboBox(WPToolBar1);
    l->setObjectName(QLatin1String(nom));
    l->setToolTip(VersQString(Traduire(cle)));
    l->setMaximumWidth(110);
    // An invalid colour marks the entry without background. Being first, it is also the one
    // MontrerFormat selects for a text that has none.
    if (sansCouleur) l->addItem(VersQString(Traduire("XeEditeurCourrierSansFond")), QColor());
    for (const TCouleurListe& c : Couleurs)
      l->addItem(Pastille(QColor(c.Couleur)), VersQString(Traduire(c.Cle)), QColor(c.Couleur));
    WPToolBar1->addWidget(l);
    return l;
  };
  ListeCouleurs = listeCouleurs("WPCouleur", "XeEditeurCourrierCouleur", false);
  connect(ListeCouleurs, &QComboBox::activated, this, [this](int i) {
    QTextCharFormat c;
    c.setForeground(ListeCouleurs->itemData(i).value<QColor>());
    AppliquerFormat(c);
  });
  ListeFonds = listeCouleurs("WPFond", "XeEditeurCourrierFond", true);
  connect(ListeFonds, &QComboBox::activated, this, [this](int i) {
    const QColor couleur = ListeFonds->itemData(i).value<QColor>();
    if (couleur.isValid()) {
      QTextCharFormat c;
      c.setBackground(couleur);
      AppliquerFormat(c);
      return;
    }
    // No background: the property taken off the selection, not merged.
    QTextCursor curseur = WPRichText1->textCursor();
    if (!curseur.hasSelection()) curseur.select(QTextCursor::WordUnderCursor);
    curseur.beginEditBlock();
    // Taken fragment by fragment, since one setCharFormat over the selection would give the whole
    // of it a single format and lose its mix of fonts and styles. Each piece is cut to the
    // selection: a fragment from 10 to 20 and a selection from 15 to 30 give 15 to 20. The edit
    // block around the loop makes it one undo step.
    for (QTextBlock b = WPRichText1->document()->findBlock(curseur.selectionStart());
         b.isValid() && b.position() < curseur.selectionEnd(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int debut = std::max(f.position(), curseur.selectionStart());
        const int fin = std::min(f.position() + f.length(), curseur.selectionEnd());
        if (debut >= fin) continue;
        QTextCursor c(WPRichText1->document());
        c.setPosition(debut);
        c.setPosition(fin, QTextCursor::KeepAnchor);
        QTextCharFormat format = f.charFormat();
        format.clearBackground();
        c.setCharFormat(format);
      }
    curseur.endEditBlock();
    WPRichText1->setFocus();
  });
  const auto bouton = [this](const char* nom, const char* cle, const QString& texte) {
    QAction* a = WPToolBar1->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    a->setToolTip(VersQString(Traduire(cle)));
    return a;
  };
  const auto style = [this, bouton](const char* nom, const char* cle, const QString& texte,
                                    auto appliquer) {
    // The state comes from the format at the cursor, and c receives only the property being
    // switched. As AppliquerFormat merges, a selection with several fonts or colours keeps them.
    connect(bouton(nom, cle, texte), &QAction::triggered, this, [this, appliquer] {
      QTextCharFormat c;
      appliquer(c, WPRichText1->currentCharFormat());
      AppliquerFormat(c);
    });
  };
  style("WPGras", "XeEditeurCourrierGras", QStringLiteral("G"),
        [](QTextCharFormat& c, const QTextCharFormat& a) {
          // Anything heavier than Medium counts as bold: a DemiBold text goes back to Normal, a
          // Medium one becomes Bold.
          c.setFontWeight(a.fontWeight() > QFont::Medium ? QFont::Normal : QFont::Bold);
        });
  style("WPItalique", "XeEditeurCourrierItalique", QStringLiteral("I"),
        [](QTextCharFormat& c, const QTextCharFormat& a) { c.setFontItalic(!a.fontItalic()); });
  style("WPSouligne", "XeEditeurCourrierSouligne", QStringLiteral("S"),
        [](QTextCharFormat& c, const QTextCharFormat& a) {
          c.setFontUnderline(!a.fontUnderline());
        });
  WPToolBar1->addSeparator();
  const struct {
    const char* Nom;
    const char* Cle;
    const char* Texte;
    Qt::Alignment Alignement;
  } alignements[] = {{"WPGauche", "XeEditeurCourrierGauche", "Gauche", Qt::AlignLeft},
                     {"WPDroite", "XeEditeurCourrierDroite", "Droite", Qt::AlignRight},
                     {"WPJustifie", "XeEditeurCourrierJustifie", "Justifie", Qt::AlignJustify},
                     {"WPCentre", "XeEditeurCourrierCentre", "Centre", Qt::AlignHCenter}};
  for (const auto& a : alignements) {
    QAction* action = bouton(a.Nom, a.Cle, QLatin1String(a.Texte));
    action->setIcon(IconeAlignement(a.Alignement));
    // The alignment is copied into the handler, because the table is local and gone when the
    // constructor returns. It applies to whole paragraphs, so no word has to be selected first.
    connect(action, &QAction::triggered, this,
            [this, al = a.Alignement] { WPRichText1->setAlignment(al); });
  }
  WPToolBar1->addSeparator();
  ActionZoomPlus = bouton("WPZoomPlus", "XeEditeurCourrierZoomPlus", QStringLiteral("+"));
  connect(ActionZoomPlus, &QAction::triggered, this, [this] { PasDeZoom(1); });
  ActionZoomMoins = bouton("WPZoomMoins", "XeEditeurCourrierZoomMoins", QStringLiteral("-"));
  connect(ActionZoomMoins, &QAction::triggered, this, [this] { PasDeZoom(-1); });
  WPToolBar1->addSeparator();
  connect(bouton("WPAnnuler", "XeEditeurCourrierAnnuler", QStringLiteral("↶")),
          &QAction::triggered, WPRichText1, &QTextEdit::undo);
  connect(bouton("WPRetablir", "XeEditeurCourrierRetablir", QStringLiteral("↷")),
          &QAction::triggered, WPRichText1, &QTextEdit::redo);
  QAction* copier = bouton("WPCopier", "XeEditeurCourrierCopier", QStringLiteral("C"));
  copier->setIcon(IconeCopier());
  connect(copier, &QAction::triggered, WPRichText1, &QTextEdit::copy);
  connect(bouton("WPCouper", "XeEditeurCourrierCouper", QStringLiteral("✂")), &QAction::triggered,
          WPRichText1, &QTextEdit::cut);
  QAction* coller = bouton("WPColler", "XeEditeurCourrierColler", QStringLiteral("V"));
  coller->setIcon(IconeColler());
  connect(coller, &QAction::triggered, WPRichText1, &QTextEdit::paste);

  connect(WPRichText1, &QTextEdit::currentCharFormatChanged, this,
          [this](const QTextCharFormat& f) { MontrerFormat(f); });
  // The hidden bars know the range and position after any typing, zoom or resize; both signals
  // bring them to the skinned bars.
  for (QScrollBar* b : {WPRichText1->horizontalScrollBar(), WPRichText1->verticalScrollBar()}) {
    connect(b, &QScrollBar::rangeChanged, this, [this] { SuivreDefilement(); });
    connect(b, &QScrollBar::valueChanged, this, [this] { SuivreDefilement(); });
  }
  HorzScrollBar->OnChange = [this](TXebsSkinScrollBar& b) {
    // While SuivreDefilement is setting the skinned bar, a change it raises is dropped here; an
    // intermediate position would otherwise scroll the editor.
    if (!suivi_) WPRichText1->horizontalScrollBar()->setValue(b.Position());
  };
  VertScrollBar->OnChange = [this](TXebsSkinScrollBar& b) {
    if (!suivi_) WPRichText1->verticalScrollBar()->setValue(b.Position());
  };
}

void TXeEditeurCourrier::AppliquerFormat(const QTextCharFormat& format) {
  if (WPRichText1->isReadOnly()) return;
  // On the selection, or on the word of the cursor and what is typed next.
  QTextCursor c = WPRichText1->textCursor();
  if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
  // Only the properties set in the format change. The second merge is for the typing format, and
  // the focus then returns from the tool bar to the text so that typing can go on.
  c.mergeCharFormat(format);
  WPRichText1->mergeCurrentCharFormat(format);
  WPRichText1->setFocus();
}

void TXeEditeurCourrier::MontrerFormat(const QTextCharFormat& f) {
  // The four lists are filled from the text here; without the blockers the font list would write
  // its value back into the letter.
  const QSignalBlocker p(ListePolices), t(ListeTailles), c(ListeCouleurs), b(ListeFonds);
  const QStringList familles = f.fontFamilies().toStringList();
  if (!familles.isEmpty()) ListePolices->setCurrentFont(QFont(familles.front()));
  const int taille = static_cast<int>(std::lround(f.fontPointSize()));
  // A format without a size in points gives 0 and empties the box. A size of 10.6 is rounded and
  // shown as 11.
  ListeTailles->setCurrentIndex(taille > 0 ? ListeTailles->findData(taille) : -1);
  const auto montrer = [](QComboBox* l, const QBrush& pinceau, bool present, int sinon) {
    // No colour in the format selects entry 0, Noir or Aucune. A colour that is set but not among
    // the sixteen is not found, and the box is left empty rather than showing a wrong name.
    const int i = present ? l->findData(pinceau.color()) : sinon;
    l->setCurrentIndex(i);
  };
  montrer(ListeCouleurs, f.foreground(), f.hasProperty(QTextFormat::ForegroundBrush), 0);
  montrer(ListeFonds, f.background(), f.hasProperty(QTextFormat::BackgroundBrush), 0);
}

void TXeEditeurCourrier::FixerLectureSeule(bool oui) {
  WPToolBar1->setVisible(!oui);
  WPRuler1->setEnabled(!oui);
  WPVertRuler1->setEnabled(!oui);
  WPRichText1->setReadOnly(oui);
  // The tool bar's height is given to or taken from the text, so everything has to be placed
  // again.
  Disposer();
}

void TXeEditeurCourrier::ZoomerALaLargeur() {
  // Stays in force at each later resize, until a step of zoom puts it off.
  alaLargeur_ = true;
  Disposer();
}

void TXeEditeurCourrier::PasDeZoom(int sens) {
  alaLargeur_ = false;
  // Steps of ten from where the width put the zoom.
  const int z = WPRichText1->Zoom();
  // Goes to the next multiple of ten in the direction asked. From 87, up gives 90 and down gives
  // 80; from 90, up gives 100 and down gives 80. FixerZoom holds the result within the limits.
  const int suivant = sens > 0 ? (z / PasZoom + 1) * PasZoom : ((z + PasZoom - 1) / PasZoom - 1) * PasZoom;
  WPRichText1->FixerZoom(suivant);
  Disposer();
}

void TXeEditeurCourrier::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

void TXeEditeurCourrier::Disposer() {
  const int l = width(), h = height();
  int y = 0;
  // The bar on the skin's first colour, as the rulers beside it.
  if (const TXebsSkinData* skin = TXeCustomSkinnable::SkinAutour(this)) {
    QPalette palette = WPToolBar1->palette();
    palette.setColor(QPalette::Window, VersQColor(skin->CouleurFond()));
    WPToolBar1->setPalette(palette);
    WPToolBar1->setAutoFillBackground(true);
  }
  // isVisibleTo tells whether the bar was hidden on purpose, even before the window itself is
  // shown; isVisible would be false then, and the bar would get no place.
  if (WPToolBar1->isVisibleTo(this)) {
    const int hb = WPToolBar1->sizeHint().height();
    WPToolBar1->setGeometry(0, 0, l, hb);
    y = hb;
  }
  WPRuler1->setGeometry(EpaisseurRegle, y, std::max(l - EpaisseurRegle, 0), EpaisseurRegle);
  y += EpaisseurRegle;
  WPVertRuler1->setGeometry(0, y, EpaisseurRegle, std::max(h - y, 0));
  // The panel is sized before the zoom is computed, because the zoom to the width starts from the
  // panel's width.
  PanelEditeur->setGeometry(EpaisseurRegle, y, std::max(l - EpaisseurRegle, 0), std::max(h - y, 0));
  // The width the page is zoomed to leaves room for the vertical bar, so
  // that the bar coming and going does not change the zoom.
  const int eb = VertScrollBar->sizeHint().width();
  if (alaLargeur_) {
    // The frame, and the caret's pixel at the end of the widest line.
    const int cadre = 2 * WPRichText1->frameWidth() + 2;
    WPRichText1->FixerZoom(WPRichText1->ZoomPourLargeur(PanelEditeur->width() - eb - cadre));
  }
  // Needed even after FixerZoom, which returns early when the zoom is unchanged although the
  // page's margins or width may have changed.
  WPRichText1->MettreEnPage();
  // PanelEditeurResize: the editor takes the panel less the visible bars.
  const int lp = PanelEditeur->width(), hp = PanelEditeur->height();
  const int ev = VertScrollBar->isVisibleTo(PanelEditeur) ? eb : 0;
  const int eh = HorzScrollBar->isVisibleTo(PanelEditeur) ? HorzScrollBar->sizeHint().height() : 0;
  // Resizing the editor can change its scroll range, which calls SuivreDefilement and, if a bar
  // appears or goes, this method again. It settles once the bars' visibility agrees with the
  // ranges.
  WPRichText1->setGeometry(0, 0, std::max(lp - ev, 0), std::max(hp - eh, 0));
  VertScrollBar->setGeometry(std::max(lp - ev, 0), 0, ev, std::max(hp - eh, 0));
  HorzScrollBar->setGeometry(0, std::max(hp - eh, 0), std::max(lp - ev, 0), eh);
  WPRuler1->update();
  WPVertRuler1->update();
}

void TXeEditeurCourrier::SuivreDefilement() {
  if (suivi_) return;
  suivi_ = true;
  bool change = false;
  const auto suivre = [&](QScrollBar* propre, TXebsSkinScrollBar* dehors) {
    // A bar is shown only when there is something to scroll. The range is copied before the value,
    // so that the position is set within the new limits.
    const bool visible = propre->maximum() > propre->minimum();
    dehors->setRange(propre->minimum(), propre->maximum());
    dehors->setPageStep(propre->pageStep());
    dehors->setSingleStep(propre->singleStep());
    dehors->setValue(propre->value());
    if (visible != dehors->isVisibleTo(PanelEditeur)) {
      dehors->setVisible(visible);
      change = true;
    }
  };
  suivre(WPRichText1->horizontalScrollBar(), HorzScrollBar);
  suivre(WPRichText1->verticalScrollBar(), VertScrollBar);
  // Released before Disposer, so that the range changes caused by the new sizes are followed in
  // their turn. Disposer is called only when a bar came or went, which ends the exchange.
  suivi_ = false;
  if (change) Disposer();
}

namespace XeEditeurCourrier {

void VerifierOrthographe(TEditeurCourrier& editeur, const TCorriger& corriger) {
  TCorrecteurOrthographe& correcteur = TCorrecteurOrthographe::Programme();
  const bool modifiable = !editeur.isReadOnly();
  std::size_t depuis = 0;
  for (;;) {
    // Read and checked again at each turn: a replacement moves the words after it, and a word
    // added or ignored can change the list of faults.
    const std::string texte = DepuisQString(editeur.document()->toPlainText());
    const std::vector<TFauteOrthographe> fautes = correcteur.Fautes(texte);
    // Only faults from depuis on are considered, so a word already answered is not asked about
    // twice, even if the replacement is itself unknown.
    const auto f = std::find_if(fautes.begin(), fautes.end(),
                                [&](const TFauteOrthographe& x) { return x.Debut >= depuis; });
    if (f == fautes.end()) break;
    const std::string mot = texte.substr(f->Debut, f->Longueur);
    QTextCursor c(editeur.document());
    c.setPosition(static_cast<int>(f->Debut));
    c.setPosition(static_cast<int>(f->Debut + f->Longueur), QTextCursor::KeepAnchor);
    // Selects the word in the editor, so that it is seen in its place while the question is open.
    editeur.setTextCursor(c);
    const std::vector<std::string> suggestions = correcteur.Suggestions(mot);
    std::string remplacement = mot;
    // With a corriger given, no dialogue opens and the function decides alone. It receives
    // remplacement already holding the word, to be changed for a replacement.
    const TActionCorrection action = corriger ? corriger(mot, suggestions, remplacement)
                                              : DialogueCorrection(&editeur, mot, suggestions,
                                                                   remplacement);
    if (action == TActionCorrection::Arreter) break;
    // In a read-only letter, or with an empty replacement, Remplacer changes nothing and the check
    // goes on after the word. A replacement of 7 for a word at 10 makes the next search start at
    // 17.
    if (action == TActionCorrection::Remplacer && modifiable && !remplacement.empty()) {
      c.insertText(VersQString(remplacement));
      depuis = f->Debut + remplacement.size();
    } else {
      if (action == TActionCorrection::Ajouter)
        correcteur.Ajouter(mot);
      else if (action == TActionCorrection::Ignorer)
        correcteur.Ignorer(mot);
      depuis = f->Debut + f->Longueur;
    }
  }
  // The words added or ignored may stand in paragraphs that were not edited, which Qt would not
  // highlight again by itself.
  if (editeur.Soulignement()) editeur.Soulignement()->rehighlight();
}

void Initialiser() { Traduction::AjouterTextes(TextesXeEditeurCourrier); }

}  // namespace XeEditeurCourrier
}  // namespace zem

/*
 * Shows a message in a modal window assembled from widgets that exist only once, in a hidden form,
 * and are moved into each new window by changing their parent. MontrerMessage drives it:
 * ConstruireFenetreMessage borrows the parts, sizes the window and resets the buttons, ShowModal
 * waits for the answer, then parts and control go back before the window is destroyed. Since the
 * parts are shared, one window at a time can hold them, and they keep the state of the previous
 * message until it is overwritten. InitialiserEcrans registers the texts, and FinaliserEcrans
 * frees the hidden form.
 */
#include "ui/controls/VclDialogueFenetre.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <memory>
#include <vector>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

const Traduction::TTexte TextesVclDialogueFenetre[] = {
    {"VclDialogue_RS_SZemMsgDlgInformation", "Information"},
    {"VclDialogue_RS_SZemMsgDlgConfirmation", "Confirmation"},
    {"VclDialogue_RS_SZemMsgDlgConseil", "Conseil"},
    {"VclDialogue_RS_SZemMsgDlgAideFenetre", "Aide"},
    {"VclDialogue_RS_SZemMsgDlgYes", "&Oui"},
    {"VclDialogue_RS_SZemMsgDlgNo", "&Non"},
    {"VclDialogue_RS_SZemMsgDlgCancel", "Annuler"},
    {"VclDialogue_RS_SZemMsgDlgValidate", "Valider"},
    {"VclDialogue_RS_SZemMsgDlgOK", "Fermer"},
    {"VclDialogue_RS_SZemMsgDlgYesToAll", "Oui pour tous"},
    {"VclDialogue_RS_SZemMsgDlgNoToAll", "Non pour tous"},
};

constexpr int LargeurFenetre = 500;
// The text band is 438 wide and keeps 15 pixels free on each side of the labels: 438 - 30 = 408.
constexpr int LargeurLabels = 408;
constexpr int HauteurMinBande = 118;
constexpr int HauteurMaxBande = 418;

QFont PoliceMessage(bool gras) {
  QFont f(QStringLiteral("Arial"));
  // Sized in pixels, like the fixed geometry of the window, so the text does not grow with the
  // screen's point scaling.
  f.setPixelSize(12);
  f.setBold(gras);
  return f;
}

QPalette Couleur(QWidget* w, TColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, VersQColor(c));
  return p;
}

void Colorer(QWidget* w, TColor c) {
  // Without this a child widget would not paint the Window colour of its palette.
  w->setAutoFillBackground(true);
  w->setPalette(Couleur(w, c));
}

// The pictures of the left band: a disc with a sign.
QPixmap Image(const QColor& fond, const QString& signe) {
  QPixmap pm(50, 70);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(fond);
  p.setPen(QPen(fond.darker(140), 2));
  // Centred in the 50 x 70 picture; the 3 pixels left at the sides keep the 2-pixel outline from
  // being cut.
  p.drawEllipse(QRect(3, 13, 44, 44));
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(30);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(3, 13, 44, 44), Qt::AlignCenter, signe);
  return pm;
}

QLabel* NouvelleImage(QWidget* parent, const char* nom, const QPixmap& pm) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(nom));
  // The pictures share this place, so no more than one may be visible at a time.
  l->setGeometry(4, 15, 50, 70);
  l->setAlignment(Qt::AlignCenter);
  l->setPixmap(pm);
  return l;
}

QLabel* NouveauLabel(QWidget* parent, const char* nom, bool gras) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(nom));
  l->setFont(PoliceMessage(gras));
  l->setTextFormat(Qt::PlainText);  // a message is text, never markup
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // No margin or indent, so that the text wraps at the full label width, as HauteurTexte assumes
  // when it measures.
  l->setContentsMargins(0, 0, 0, 0);
  l->setIndent(0);
  return l;
}

TZemSpeedButton* NouveauBouton(QWidget* parent, const char* nom, int resultat) {
  auto* b = new TZemSpeedButton(parent);
  b->setObjectName(QLatin1String(nom));
  b->setFont(PoliceMessage(true));
  b->ModalResult = resultat;
  // The x position is provisional, as ConstruireFenetreMessage places the buttons for each
  // message. In the 33-pixel band, 25 pixels of height leave 4 above and below.
  b->setGeometry(0, 4, 75, 25);
  return b;
}

// Returns the pointer by reference, so that callers can test it, fill it or reset it. Empty means
// that the hidden form does not exist.
std::unique_ptr<TZemMessageJPEG>& Fiche() {
  static std::unique_ptr<TZemMessageJPEG> fiche;
  return fiche;
}

}  // namespace

TZemMessageForm::TZemMessageForm(QWidget* parent)
    : TForme(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
  setFont(PoliceMessage(false));
  // MontrerMessage owns the window through a unique_ptr, so Qt must not delete it on closing as
  // well.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

TZemMessageForm::~TZemMessageForm() {
  // Runs before the QWidget destructor deletes the children. The test keeps RendreElements from
  // creating a new hidden form when there is none.
  if (Fiche()) VclDialogue::RendreElements();
}

// Builds the parts once, with placeholder sizes where the message decides the real ones. It
// creates widgets and pixmaps, so the Qt application object must already exist.
TZemMessageJPEG::TZemMessageJPEG(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheElementsMessage"));
  PanelPourLesImages = new QFrame(this);
  PanelPourLesImages->setObjectName(QStringLiteral("PanelPourLesImages"));
  PanelPourLesImages->resize(58, 118);
  ImageInformationND = NouvelleImage(PanelPourLesImages, "ImageInformationND",
                                     VclDialogue::ImageDuGenre(gmInformation));
  ImageConfirmationND = NouvelleImage(PanelPourLesImages, "ImageConfirmationND",
                                      VclDialogue::ImageDuGenre(gmConfirmation));
  ImageAideND = NouvelleImage(PanelPourLesImages, "ImageAideND", VclDialogue::ImageDuGenre(gmAide));

  PanelTitreTexteScrollbar = new QFrame(this);
  PanelTitreTexteScrollbar->setObjectName(QStringLiteral("PanelTitreTexteScrollbar"));
  PanelTitreEtTexte = new QFrame(PanelTitreTexteScrollbar);
  PanelTitreEtTexte->setObjectName(QStringLiteral("PanelTitreEtTexte"));
  Colorer(PanelTitreEtTexte, clWhite);
  Colorer(PanelTitreTexteScrollbar, clWhite);
  LabelTitre = NouveauLabel(PanelTitreEtTexte, "LabelTitre", true);
  LabelTexte = NouveauLabel(PanelTitreEtTexte, "LabelTexte", false);
  ScrollBarTitreEtTexte = new QScrollBar(Qt::Vertical, PanelTitreTexteScrollbar);
  ScrollBarTitreEtTexte->setObjectName(QStringLiteral("ScrollBarTitreEtTexte"));
  ScrollBarTitreEtTexte->resize(15, 100);
  ScrollBarTitreEtTexte->setPageStep(0);
  // The labels sit on an inner panel that slides behind the outer one; the bar's value is the
  // number of pixels hidden at the top.
  QObject::connect(ScrollBarTitreEtTexte, &QScrollBar::valueChanged, this,
                   [this] { ScrollBarTitreEtTexteChange(); });

  PanelPourLesBoutons = new QFrame(this);
  PanelPourLesBoutons->setObjectName(QStringLiteral("PanelPourLesBoutons"));
  PanelPourLesBoutons->resize(LargeurFenetre, 33);
  BoutonMDBYes = NouveauBouton(PanelPourLesBoutons, "BoutonMDBYes", mrYes);
  BoutonMDBNo = NouveauBouton(PanelPourLesBoutons, "BoutonMDBNo", mrNo);
  BoutonMDBCancel = NouveauBouton(PanelPourLesBoutons, "BoutonMDBCancel", mrCancel);
  BoutonMDBOk = NouveauBouton(PanelPourLesBoutons, "BoutonMDBOk", mrOk);
  BoutonMDBYesToAll = NouveauBouton(PanelPourLesBoutons, "BoutonMDBYesToAll", mrYesToAll);
  BoutonMDBNoToAll = NouveauBouton(PanelPourLesBoutons, "BoutonMDBNoToAll", mrNoToAll);
  hide();
}

void TZemMessageJPEG::ScrollBarTitreEtTexteChange() {
  PanelTitreEtTexte->move(0, -ScrollBarTitreEtTexte->value());
}

namespace VclDialogue {

QString TexteAffiche(const std::string& texte) {
  QString t = VersQString(RemplacerMarqueursLigne(texte));
  // Leaves a single character for each line break. The labels are measured on this same converted
  // text, so height and display agree.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

int HauteurTexte(const QFont& police, const QString& texte, int largeur) {
  const QString t = texte.isEmpty() ? QStringLiteral(" ") : texte;
  // The rectangle is high enough not to limit the result, and the flags match the word wrap and
  // left alignment of the labels.
  return QFontMetrics(police)
      .boundingRect(QRect(0, 0, largeur, 1000000), Qt::TextWordWrap | Qt::AlignLeft, t)
      .height();
}

// Measures at full width first, and again at the narrower width only if a scroll bar is needed,
// since the bar itself makes the texts wrap sooner. Heights of 15 and 200 give H = 238, a band of
// 238 and a client height of 275. With 15 and 500, H exceeds 418, so the labels shrink to 393 for
// a 15-pixel bar, the band stays at 418 and the client height is 455.
TDispositionMessage DisposerMessage(const QFont& PoliceTitre, const QString& Titre,
                                    const QFont& PoliceTexte, const QString& Texte,
                                    int LargeurBarre) {
  TDispositionMessage d;
  auto mesurer = [&] {
    d.HauteurTitre = HauteurTexte(PoliceTitre, Titre, d.LargeurLabels);
    d.HauteurTexte = HauteurTexte(PoliceTexte, Texte, d.LargeurLabels);
    // The 23 pixels are 4 above the heading, 15 between heading and text, and 4 below.
    d.H = d.HauteurTitre + d.HauteurTexte + 23;
  };
  d.LargeurLabels = LargeurLabels;
  mesurer();
  d.Defilement = d.H > HauteurMaxBande;
  if (d.Defilement) {
    d.LargeurLabels = LargeurLabels - LargeurBarre;
    mesurer();
  }
  if (d.H < HauteurMinBande) {
    d.HauteurClient = 155;
    d.HauteurBande = HauteurMinBande;
  } else if (d.H < HauteurMaxBande) {
    // The 37 pixels are the 4 above the band and the 33 of the button band. The fixed heights
    // follow the same sum: 118 + 37 = 155 and 418 + 37 = 455.
    d.HauteurClient = d.H + 37;
    d.HauteurBande = d.H;
  } else {
    d.HauteurClient = 455;
    d.HauteurBande = HauteurMaxBande;
  }
  return d;
}

// The grouping of kinds must agree with the switch in ConstruireFenetreMessage that chooses which
// picture label to show.
QPixmap ImageDuGenre(std::uint8_t Genre) {
  switch (Genre) {
    case gmMessage:
    case gmConseil:
    case gmInformation:
      return Image(QColor(0x33, 0x66, 0xCC), QStringLiteral("i"));
    case gmConfirmation:
      return Image(QColor(0x33, 0x99, 0x33), QStringLiteral("?"));
    case gmAide:
      return Image(QColor(0xCC, 0x88, 0x22), QStringLiteral("?"));
    default:
      return QPixmap();
  }
}

TZemMessageJPEG* FicheElementsMessage() {
  // Also creates the form again if it is called after FinaliserEcrans.
  if (!Fiche()) Fiche() = std::make_unique<TZemMessageJPEG>();
  return Fiche().get();
}

std::string MotDuGenre(std::uint8_t Genre, TBoutonsMessage Boutons) {
  const char* cle = CleMotDuGenre(Genre, Boutons);
  return cle ? Traduction::Traduire(cle) : std::string();
}

TColor CouleurDuGenre(std::uint8_t Genre) {
  switch (Genre) {
    case gmConfirmation:
      return 0x9999CC;
    case gmAide:
      return 0xCCCC99;
    default:
      return 0x99CC99;
  }
}

// Returns a window that the caller must delete. With a Controle, Texte and Titre are not shown and
// the control takes the place of the text band.
TZemMessageForm* ConstruireFenetreMessage(const std::string& Texte, const std::string& Titre,
                                          std::uint8_t Genre, TBoutonsMessage Boutons,
                                          QWidget* Controle) {
  TZemMessageJPEG* e = FicheElementsMessage();
  auto* f = new TZemMessageForm(FenetreDeRattachement());
  f->setWindowModality(Qt::ApplicationModal);
  int largeurClient = LargeurFenetre, hauteurClient = 0;

  e->PanelPourLesImages->setParent(f);
  e->PanelPourLesBoutons->setParent(f);
  // Changing the parent hides a widget in Qt, so each borrowed part has to be shown again.
  e->PanelPourLesImages->show();
  e->PanelPourLesBoutons->show();
  if (Controle) {
    e->PanelTitreTexteScrollbar->hide();
    Controle->setParent(f);
    // 62 is the 58-pixel picture band plus 4 at the right, and 37 is 4 above plus the button band:
    // a 300 x 200 control gives a 362 x 237 window.
    largeurClient = Controle->width() + 62;
    hauteurClient = Controle->height() + 37;
    Controle->move(58, 4);
    Controle->show();
  } else {
    QLabel* titre = e->LabelTitre;
    QLabel* texte = e->LabelTexte;
    e->PanelTitreTexteScrollbar->setParent(f);
    e->PanelTitreTexteScrollbar->show();
    texte->show();
    titre->setText(TexteAffiche(Titre));
    texte->setText(TexteAffiche(Texte));
    // The texts must be set in the labels before this, because they are measured from there.
    const TDispositionMessage d = DisposerMessage(titre->font(), titre->text(), texte->font(),
                                                  texte->text(), e->ScrollBarTitreEtTexte->width());
    const bool defilement = d.Defilement;
    e->ScrollBarTitreEtTexte->setVisible(defilement);
    titre->setGeometry(15, 4, d.LargeurLabels, d.HauteurTitre);
    texte->setGeometry(15, 4 + d.HauteurTitre + 15, d.LargeurLabels, d.HauteurTexte);
    const int h = d.H;
    const int bande = d.HauteurBande;
    hauteurClient = d.HauteurClient;
    const int largeurBande = 438;
    e->PanelTitreTexteScrollbar->setGeometry(58, 4, largeurBande, bande);
    QScrollBar* barre = e->ScrollBarTitreEtTexte;
    if (defilement) {
      e->PanelTitreEtTexte->setGeometry(0, 0, largeurBande - barre->width(), h);
      barre->setGeometry(largeurBande - barre->width(), 0, barre->width(), bande);
      barre->setMinimum(0);
      // At the maximum the bottom of the panel meets the bottom of the band: for h = 538 and a
      // band of 418 the bar runs from 0 to 120.
      barre->setMaximum(h - bande);
      // The bar may still hold the position reached in an earlier message.
      barre->setValue(0);
      e->ScrollBarTitreEtTexteChange();
    } else {
      e->PanelTitreEtTexte->setGeometry(0, 0, largeurBande, h);
    }
  }
  f->setFixedSize(largeurClient, hauteurClient);
  e->PanelPourLesImages->setGeometry(0, 0, 58, hauteurClient - 33);
  e->PanelPourLesBoutons->setGeometry(0, hauteurClient - 33, largeurClient, 33);

  const std::string mot = MotDuGenre(Genre, Boutons);
  // A kind beyond gmAide gets an empty title; it also gets no picture and the common colour.
  f->setWindowTitle(Genre <= gmAide ? VersQString(PrefixeTitre() + " - " + mot) : QString());
  const TColor couleur = CouleurDuGenre(Genre);
  Colorer(f, couleur);
  Colorer(e->PanelPourLesImages, couleur);
  Colorer(e->PanelPourLesBoutons, couleur);

  // All are hidden first, since the one shown for the previous message would otherwise remain.
  e->ImageInformationND->hide();
  e->ImageConfirmationND->hide();
  e->ImageAideND->hide();
  switch (Genre) {
    case gmMessage:
    case gmConseil:
    case gmInformation:
      e->ImageInformationND->show();
      break;
    case gmConfirmation:
      e->ImageConfirmationND->show();
      break;
    case gmAide:
      e->ImageAideND->show();
      break;
    default:
      break;
  }

  // Indexed by the mdb codes, so the order must follow them. Slots 4 and 5 have no button, and a
  // set from JeuBoutons must not name them.
  TZemSpeedButton* const parBouton[8] = {
      e->BoutonMDBYes, e->BoutonMDBNo, e->BoutonMDBCancel,   e->BoutonMDBOk,
      nullptr,         nullptr,        e->BoutonMDBYesToAll, e->BoutonMDBNoToAll};
  // Resets each shared button, whether used this time or not: a default or cancel flag left from
  // another message would make Enter or Escape press the wrong one.
  for (int n : {mdbYes, mdbNo, mdbCancel, mdbOk, mdbYesToAll, mdbNoToAll}) {
    TZemSpeedButton* b = parBouton[n];
    std::string legende(1, ' ');
    legende += Traduction::Traduire(CleLegendeBouton(n, Boutons));
    legende += ' ';
    b->SetCaption(legende);
    b->hide();
    b->Transparent = true;
    b->Flat = false;
    b->SetGroupIndex(0);
    b->SetDefault(false);
    b->Cancel = false;
    b->resize(n == mdbYesToAll || n == mdbNoToAll ? 97 : 75, 25);
  }
  e->LargeurBoutons = 0;

  const TJeuBoutons jeu = JeuBoutons(Boutons);
  // A negative index means that the set has no button for that key.
  if (jeu.Entree >= 0) parBouton[jeu.Entree]->SetDefault(true);
  if (jeu.Echap >= 0) parBouton[jeu.Echap]->Cancel = true;
  const int largeurBandeBoutons = e->PanelPourLesBoutons->width();
  // Placed from the right edge: the rightmost first.
  for (auto it = jeu.GaucheADroite.rbegin(); it != jeu.GaucheADroite.rend(); ++it) {
    TZemSpeedButton* b = parBouton[*it];
    // LargeurBoutons is the width already taken from the right. In a 500-pixel band, two 75-pixel
    // buttons go to 500 - 0 - 75 - 4 = 421 and 500 - 79 - 75 - 4 = 342, with 4 pixels between
    // them.
    b->move(largeurBandeBoutons - e->LargeurBoutons - b->width() - 4, 4);
    b->show();
    e->LargeurBoutons += b->width() + 4;
  }
  // Centred on the owner; without one, no position is set here.
  if (const QWidget* proprietaire = f->parentWidget()) {
    const QRect r = proprietaire->frameGeometry();
    f->move(r.center() - QPoint(largeurClient / 2, hauteurClient / 2));
  }
  return f;
}

// Can be called repeatedly, as happens on closing: parts already home are skipped. The labels,
// scroll bar and buttons travel with their panels, which arrive hidden because their parent
// changed.
void RendreElements() {
  TZemMessageJPEG* e = FicheElementsMessage();
  for (QWidget* partie : {static_cast<QWidget*>(e->PanelPourLesImages),
                          static_cast<QWidget*>(e->PanelTitreTexteScrollbar),
                          static_cast<QWidget*>(e->PanelPourLesBoutons)})
    if (partie->parentWidget() != e) partie->setParent(e);
}

std::int32_t MontrerMessage(const std::string& Texte, const std::string& Titre, std::uint8_t Genre,
                            TBoutonsMessage Boutons, QWidget* Controle) {
  // The pointers become null if the control or its former parent is destroyed while the window is
  // open, so nothing is given back to a dead widget.
  QPointer<QWidget> controle = Controle;
  QPointer<QWidget> parentControle = Controle ? Controle->parentWidget() : nullptr;
  // Geometry and visibility are read now because building the window moves the control and shows
  // it. Visibility is taken relative to the parent, so it holds even if the parent itself is
  // hidden.
  const QRect geometrieControle = Controle ? Controle->geometry() : QRect();
  const bool controleVisible = Controle && Controle->isVisibleTo(Controle->parentWidget());
  std::unique_ptr<TZemMessageForm> fenetre;
  struct Restitution {
    std::unique_ptr<TZemMessageForm>& f;
    QPointer<QWidget>& c;
    QPointer<QWidget>& p;
    QRect g;
    bool visible;
    // Runs on return and on an exception alike. The window is destroyed last, since it would
    // delete any part or control that was still its child.
    ~Restitution() {
      RendreElements();
      if (c && p) {
        c->setParent(p);
        c->setGeometry(g);
        // Comes after setParent, which hides the control.
        c->setVisible(visible);
      } else if (c) {
        // A control lent without a parent must not go with the window.
        c->hide();
        c->setParent(nullptr);
      }
      f.reset();
    }
  } restitution{fenetre, controle, parentControle, geometrieControle, controleVisible};
  // The guard already exists at this point, so parts and control go back even if building the
  // window throws.
  fenetre.reset(ConstruireFenetreMessage(Texte, Titre, Genre, Boutons, Controle));
  return fenetre->ShowModal();
}

void InstallerFenetreParDefaut() { DefinirFenetreParDefaut(MontrerMessage); }

void InitialiserEcrans() { Traduction::AjouterTextes(TextesVclDialogueFenetre); }

// Must run while the Qt application object still exists, because widgets may not outlive it; the
// static pointer would otherwise free the form only at program exit.
void FinaliserEcrans() { Fiche().reset(); }

}  // namespace VclDialogue
}  // namespace zem

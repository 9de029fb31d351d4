/*
 * Builds the skinned message window around either a text or a control lent by the caller, then
 * shows it modally or for a limited time. The modal path borrows the control, waits for the answer
 * and gives the control back before the window is destroyed. The timed path leaves the window to
 * delete itself on closing. Installer registers both entry points with VclDialogue, which then
 * reaches this code through them.
 */
#include "ui/skin/XeMessageSkinne.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <memory>

#include "framework/Traduction.h"
#include "ui/controls/VclDialogueFenetre.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

// Plain text format keeps Qt from reading markup in a message: "<b>" is shown as typed.
QLabel* Label(QWidget* parent, const char* nom, const QFont& police, const QString& texte) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(nom));
  l->setFont(police);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setText(texte);
  return l;
}

}  // namespace

TXeFicheMessage::TXeFicheMessage(const std::string& Texte, const std::string& Titre,
                                 std::uint8_t Genre, TBoutonsMessage BoutonsMsg, QWidget* Controle,
                                 QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheMessage"));
  setWindowModality(Qt::ApplicationModal);
  const TXebsSkinData* skin = Habillage(1);
  SetXeSkinData(skin);
  const std::string mot = VclDialogue::MotDuGenre(Genre, BoutonsMsg);
  // Only kinds up to gmAide get a caption; the others have an empty one.
  SetCaption(Genre <= gmAide ? VclDialogue::PrefixeTitre() + " - " + mot : std::string());
  QWidget* c = Client();

  int largeur = 500, hauteur = 0;
  ImageGenre = new QLabel(c);
  ImageGenre->setObjectName(QStringLiteral("ImageGenre"));
  ImageGenre->setAlignment(Qt::AlignCenter);
  ImageGenre->setPixmap(VclDialogue::ImageDuGenre(Genre));
  if (Controle) {
    // From here the dialog is the control's parent and would delete it with itself;
    // MontrerMessageSkinne takes it back first. setParent also hides the control, hence the show
    // below.
    Controle->setParent(c);
    // The 62 pixels are 58 on the left for the picture and 4 on the right; the 37 are 4 above and
    // 33 below for the buttons. A control of 200 x 100 gives a client area of 262 x 137.
    largeur = Controle->width() + 62;
    hauteur = Controle->height() + 37;
    Controle->move(58, 4);
    Controle->show();
  } else {
    QFont gras = skin->Police(true), normal = skin->Police(false);
    const QString titre = VclDialogue::TexteAffiche(Titre);
    const QString texte = VclDialogue::TexteAffiche(Texte);
    ZoneTexte = new QScrollArea(c);
    ZoneTexte->setObjectName(QStringLiteral("ZoneTexte"));
    ZoneTexte->setFrameShape(QFrame::NoFrame);
    ZoneTexte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar's width goes into the layout computation, and is taken off the page's width below
    // when the text has to scroll.
    const int barre = ZoneTexte->verticalScrollBar()->sizeHint().width();
    const auto d = VclDialogue::DisposerMessage(gras, titre, normal, texte, barre);
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette blanc = page->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    page->setPalette(blanc);
    LabelTitre = Label(page, "LabelTitre", gras, titre);
    LabelTexte = Label(page, "LabelTexte", normal, texte);
    LabelTitre->setGeometry(15, 4, d.LargeurLabels, d.HauteurTitre);
    LabelTexte->setGeometry(15, 4 + d.HauteurTitre + 15, d.LargeurLabels, d.HauteurTexte);
    // At least as high as the visible band, so that a short message still has white down to the
    // bottom.
    page->resize(438 - (d.Defilement ? barre : 0), std::max(d.H, d.HauteurBande));
    ZoneTexte->setWidget(page);
    ZoneTexte->setVerticalScrollBarPolicy(d.Defilement ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
    ZoneTexte->setGeometry(58, 4, 438, d.HauteurBande);
    hauteur = d.HauteurClient;
  }
  ImageGenre->setGeometry(4, 15, 50, 70);

  const VclDialogue::TJeuBoutons jeu = VclDialogue::JeuBoutons(BoutonsMsg);
  for (int n : jeu.GaucheADroite) {
    auto* b = new TXebsSkinButton(c);
    b->setObjectName(QStringLiteral("Bouton%1").arg(n));
    b->SetCaption(Traduction::Traduire(VclDialogue::CleLegendeBouton(n, BoutonsMsg)));
    b->ModalResult = VclDialogue::ResultatBouton(n);
    // The set of buttons names which one answers Enter and which one Escape; they may differ.
    b->SetDefault(n == jeu.Entree);
    b->Cancel = n == jeu.Echap;
    b->resize(XeBoiteDeDialogue::LargeurBouton(n == mdbYesToAll || n == mdbNoToAll), 25);
    Boutons.push_back(b);
  }
  // The buttons start 29 pixels above the bottom: being 25 high, they leave 4 below them. With the
  // control of 100 above, they are at 108, under its end at 104.
  XeBoiteDeDialogue::DisposerBoutons(Boutons, largeur, hauteur - 33 + 4);
  SetClientSize(largeur, hauteur);
  // Fixes the size just set, so it has to come after SetClientSize.
  setFixedSize(size());
  // Centred on the main window when one is visible; otherwise no position is set here.
  if (QWidget* p = FenetrePrincipaleVisible()) move(p->frameGeometry().center() - rect().center());
}

namespace XeMessageSkinne {

std::int32_t MontrerMessageSkinne(const std::string& Texte, const std::string& Titre,
                                  std::uint8_t Genre, TBoutonsMessage Boutons, QWidget* Controle) {
  // The control's parent, place and visibility are noted before the window is built, since its
  // constructor changes them. The QPointers become null if either widget is destroyed while the
  // dialog is open.
  QPointer<QWidget> controle = Controle;
  QPointer<QWidget> parent = Controle ? Controle->parentWidget() : nullptr;
  const QRect geometrie = Controle ? Controle->geometry() : QRect();
  const bool visible = Controle && Controle->isVisibleTo(Controle->parentWidget());
  std::unique_ptr<TXeFicheMessage> fenetre;
  // Declared before the window is created, so its destructor runs on every way out. It takes the
  // control out first and only then destroys the window, which would otherwise delete the control
  // as its child. Place and visibility are put back only if the former parent still exists.
  struct Restitution {
    std::unique_ptr<TXeFicheMessage>& f;
    QPointer<QWidget>& c;
    QPointer<QWidget>& p;
    QRect g;
    bool v;
    ~Restitution() {
      if (c) {
        c->hide();
        c->setParent(p);
        if (p) {
          c->setGeometry(g);
          c->setVisible(v);
        }
      }
      f.reset();
    }
  } restitution{fenetre, controle, parent, geometrie, visible};
  fenetre = std::make_unique<TXeFicheMessage>(Texte, Titre, Genre, Boutons, Controle,
                                              FenetreDeRattachement());
  return fenetre->ShowModal();
}

// The three unnamed integers are accepted for the procedure's signature and not used.
// MontrerMessageSkinne is handed over as the function that shows the window.
std::int32_t AfficherMessageSkinne(bool Afficher, const std::string& Texte,
                                   const std::string& Titre, std::uint8_t Genre,
                                   TBoutonsMessage Boutons, QWidget* Controle, std::int32_t,
                                   std::int32_t, std::int32_t, bool Immediat) {
  return VclDialogue::AfficherAvecFenetre(Afficher, Texte, Titre, Genre, Boutons, Controle,
                                          Immediat, MontrerMessageSkinne);
}

void AfficherMessageTemporiseSkinne(const std::string& Texte, const std::string& Titre,
                                    std::uint8_t Genre, int DelaiMs) {
  auto* f = new TXeFicheMessage(Texte, Titre, Genre, {mdbOk}, nullptr, FenetreDeRattachement());
  // Nothing keeps this window after the function returns, so closing it must also delete it.
  f->setAttribute(Qt::WA_DeleteOnClose);
  // Replaces the application-wide modality set by the constructor, and has to do so before the
  // window is shown.
  f->setWindowModality(Qt::NonModal);
  f->show();
  // With the window as context, the timer is dropped if the user closes it first. A negative delay
  // counts as 0.
  QTimer::singleShot(std::max(0, DelaiMs), f, [f] { f->close(); });
  for (TXebsSkinButton* b : f->Boutons)
    QObject::connect(b, &QAbstractButton::clicked, f, &QWidget::close);
}

void Installer() {
  VclDialogue::DefinirProcAfficherMessage(AfficherMessageSkinne);
  VclDialogue::DefinirProcAfficherMessageTemporise(AfficherMessageTemporiseSkinne);
}

}  // namespace XeMessageSkinne
}  // namespace zem

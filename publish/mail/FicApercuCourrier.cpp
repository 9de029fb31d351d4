/*
 * Shows the letters of a mail merge one recipient at a time, composed directly in the document of
 * the read-only editor on the form. The constructor builds the controls, the letter and its
 * rubrics once; Initialiser then gives the merge, and each move recomposes the letter and
 * refreshes the counter and the arrows. The flag compose_ links composing to painting: the
 * letterhead is drawn only while a letter composed for the current recipient is on show.
 */
#include "publish/mail/FicApercuCourrier.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/letters/ecrans/XeEditeurCourrier.h"
#include "publish/mail/FicPublipostage.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinScrollBar.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesApercuCourrier[] = {
    {"FicApercuCourrierTitre", "Aperçu des courriers"},
    {"WinConstFermer", "Fermer"},
};

// Height of the strip of controls; Disposer leaves the rest of the window to the preview.
constexpr int HauteurBas = 40;

}  // namespace

namespace FicApercuCourrier {
void Initialiser() { Traduction::AjouterTextes(TextesApercuCourrier); }
}  // namespace FicApercuCourrier

// WPPreview1 comes before lettre_, which works in its document. The size is set last because a
// resize leads to Disposer, which touches every control.
TFicheApercuCourrier::TFicheApercuCourrier(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheApercuCourrier"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicApercuCourrierTitre"));
  QWidget* c = Client();
  WPPreview1 = new TEditeurCourrier(c);
  WPPreview1->setObjectName(QStringLiteral("WPPreview1"));
  WPPreview1->setReadOnly(true);
  WPPreview1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  WPPreview1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PanelBas = new QWidget(c);
  PanelBas->setObjectName(QStringLiteral("PanelBas"));
  LabelZoom = new QLabel(PanelBas);
  LabelZoom->setObjectName(QStringLiteral("LabelZoom"));
  ScrollBarZoom = new TXebsSkinScrollBar(Qt::Horizontal, PanelBas);
  ScrollBarZoom->setObjectName(QStringLiteral("ScrollBarZoom"));
  ScrollBarZoom->SetParams(80, 1, 200);
  LabelCompteur = new QLabel(PanelBas);
  LabelCompteur->setObjectName(QStringLiteral("LabelCompteur"));
  LabelCompteur->setAlignment(Qt::AlignCenter);
  BtnPrecedent = new TXebsSkinButton(PanelBas);
  BtnPrecedent->setObjectName(QStringLiteral("BtnPrecedent"));
  BtnPrecedent->SetCaption("<");
  BtnSuivant = new TXebsSkinButton(PanelBas);
  BtnSuivant->setObjectName(QStringLiteral("BtnSuivant"));
  BtnSuivant->SetCaption(">");
  BtnFermer = new TXebsSkinButton(PanelBas);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnFermer->SetCaption(Traduire("WinConstFermer"));
  BtnFermer->ModalResult = mrCancel;
  BtnFermer->Cancel = true;
  // The letter is composed in the preview's own document.
  lettre_ = std::make_unique<TWinCourrier>(WPPreview1->document(), false);
  rubriques_ = std::make_unique<TRubriquesCourrierZEM>();
  WPPreview1->SurPeindreFiligrane = [this](QPainter& toile) { WPRichText1PaintWatermark(toile); };
  connect(BtnPrecedent, &QPushButton::clicked, this, [this] { BtnPrecedentClick(); });
  connect(BtnSuivant, &QPushButton::clicked, this, [this] { BtnSuivantClick(); });
  ScrollBarZoom->OnChange = [this](TXebsSkinScrollBar&) { ScrollBarZoomChange(); };
  // Called once by hand, so that the bar's starting position reaches the preview and the label
  // without waiting for a first move.
  ScrollBarZoomChange();
  SetClientSize(760, 620);
}

TFicheApercuCourrier::~TFicheApercuCourrier() {
  // The letter writes into the preview's document: it goes first.
  lettre_.reset();
}

// A null merge is accepted: the page stays blank and both arrows are hidden.
void TFicheApercuCourrier::Initialiser(TInfosPublipostage* infos) {
  infos_ = infos;
  position_ = 0;
  AfficherDestinataire();
  Compteur();
}

void TFicheApercuCourrier::AfficherDestinataire() {
  // Lowered before the attempt and raised only by a successful composition, so a missing merge, a
  // missing recipient and an unreadable template all end on the same cleared page.
  compose_ = false;
  TDestinataire* d = infos_ ? infos_->Destinataire(position_) : nullptr;
  if (d) compose_ = FicPublipostage::ComposerPourDestinataire(*lettre_, *rubriques_, *d);
  // Nothing of another recipient's letter stays on show.
  if (!compose_) WPPreview1->document()->clear();
  WPPreview1->MettreEnPage();
}

// Positions count from 0 and are shown from 1: with three recipients and position_ at 2, the label
// reads "3 / 3", the previous arrow shows and the next one is hidden.
void TFicheApercuCourrier::Compteur() {
  const int n = infos_ ? infos_->NombreDestinataires() : 0;
  BtnPrecedent->setVisible(position_ > 0);
  BtnSuivant->setVisible(position_ < n - 1);
  LabelCompteur->setText(VersQString(Format("%d / %d", position_ + 1, n)));
  WPPreview1->viewport()->update();
}

void TFicheApercuCourrier::BtnPrecedentClick() {
  // The bound is tested here too, since this public method can be called without the button, even
  // while it is hidden.
  if (position_ <= 0) return;
  --position_;
  AfficherDestinataire();
  Compteur();
}

void TFicheApercuCourrier::BtnSuivantClick() {
  if (!infos_ || position_ >= infos_->NombreDestinataires() - 1) return;
  ++position_;
  AfficherDestinataire();
  Compteur();
}

void TFicheApercuCourrier::ScrollBarZoomChange() {
  // The floor of 1 keeps the scale above zero whatever the bar reports.
  zoom_ = std::max(ScrollBarZoom->Position(), 1);
  // The page is drawn at that scale, its text and letterhead with it.
  WPPreview1->FixerZoom(zoom_);
  LabelZoom->setText(VersQString(Format("Zoom (%d%%)", zoom_)));
}

void TFicheApercuCourrier::WPRichText1PaintWatermark(QPainter& toile) {
  // compose_ is tested first, so the letterhead setting is read only from a letter that was really
  // composed.
  if (!compose_ || !lettre_->Entete().AvecEntete) return;
  // The letterhead only: the address window's frame is the editor's mark.
  const int dpi = WPPreview1->Resolution();
  // The origin moves to the page's corner, where the letterhead is measured from; restoring it
  // keeps the editor's later drawing in place.
  toile.save();
  toile.translate(WPPreview1->OriginePage());
  WinCourrierStructure::DessinerEnteteEtablissement(toile, 0, dpi, false, dpi);
  toile.restore();
}

void TFicheApercuCourrier::resizeEvent(QResizeEvent* e) {
  TXeSkinFormArrondie::resizeEvent(e);
  Disposer();
}

// The buttons follow the window's centre, with minimum positions that keep them apart when it is
// narrow. At a width of 760 they start at 270, 314, 450 and 632; at their minimums, 250, 294, 430
// and 480, each still begins after the end of the one before.
void TFicheApercuCourrier::Disposer() {
  const QWidget* c = Client();
  const int l = c->width(), h = c->height();
  WPPreview1->setGeometry(0, 0, l, std::max(h - HauteurBas, 0));
  PanelBas->setGeometry(0, std::max(h - HauteurBas, 0), l, HauteurBas);
  LabelZoom->setGeometry(8, 10, 90, 20);
  ScrollBarZoom->setGeometry(100, 12, 140, 16);
  BtnPrecedent->setGeometry(std::max(l / 2 - 110, 250), 7, 40, 26);
  LabelCompteur->setGeometry(std::max(l / 2 - 66, 294), 10, 132, 20);
  BtnSuivant->setGeometry(std::max(l / 2 + 70, 430), 7, 40, 26);
  BtnFermer->setGeometry(std::max(l - 128, 480), 7, 120, 26);
}

}  // namespace zem

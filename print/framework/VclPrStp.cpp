/*
 * Lets the user pick and configure a printer in a modal dialog, and writes aligned, shortened text
 * for the prints. Each dialog action changes the shared ZemPrinter at once, sets Modifie and calls
 * Actualiser, which reads the printer back into the widgets. Modifie also decides the modal result
 * when the close button is pressed. The text helpers are independent of the dialog and measure
 * with the font of the painter they are given.
 */
#include "print/framework/VclPrStp.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "print/framework/vclprint.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

const Traduction::TTexte TextesVclPrStp[] = {
    {"vclPrStpCaption", "Choix de l'imprimante"},
    {"vclPrStpImprimanteSelectionnee", "Imprimante sélectionnée"},
    {"vclPrStpImprimantesInstallees", "Imprimantes installées"},
    {"vclPrStpSelectionnerLImprimante", "Sélectionner l'imprimante"},
    {"vclPrStpFermer", "Fermer"},
    {"vclPrStpAnnuler", "Annuler"},
    {"vclPrStpConfigurer", "Configurer"},
    {"vclPrStpNonConnecte", "Aucune imprimante connectée"},
};

QString T(const char* cle) { return VersQString(Traduction::Traduire(cle)); }

int Largeur(const QPainter& p, const std::string& texte) {
  return p.fontMetrics().horizontalAdvance(VersQString(texte));
}

}  // namespace

// The captions are translated here, once, so VclPrStp::Initialiser has to run before a dialog is
// built. Children of a group box are placed relative to that box, and Qt deletes the widgets with
// their parents.
TFicheCnfImpression::TFicheCnfImpression(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheCnfImpression"));
  setWindowTitle(T("vclPrStpCaption"));
  GroupBox1 = new QGroupBox(T("vclPrStpImprimanteSelectionnee"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  LabelImprimanteSelection = new QLabel(GroupBox1);
  LabelImprimanteSelection->setObjectName(QStringLiteral("LabelImprimanteSelection"));
  GroupBox2 = new QGroupBox(T("vclPrStpImprimantesInstallees"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  ListeImprimantes = new QListWidget(GroupBox2);
  ListeImprimantes->setObjectName(QStringLiteral("ListeImprimantes"));
  BoutonDefaut = new QPushButton(T("vclPrStpSelectionnerLImprimante"), GroupBox2);
  BoutonDefaut->setObjectName(QStringLiteral("BoutonDefaut"));
  BoutonFermer = new QPushButton(T("vclPrStpFermer"), this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  BoutonConfigurer = new QPushButton(T("vclPrStpConfigurer"), this);
  BoutonConfigurer->setObjectName(QStringLiteral("BoutonConfigurer"));

  GroupBox1->setGeometry(8, 8, 337, 49);
  LabelImprimanteSelection->setGeometry(12, 20, 313, 20);
  GroupBox2->setGeometry(8, 64, 337, 185);
  ListeImprimantes->setGeometry(12, 20, 313, 121);
  BoutonDefaut->setGeometry(12, 148, 313, 25);
  BoutonConfigurer->setGeometry(8, 257, 120, 25);
  BoutonFermer->setGeometry(225, 257, 120, 25);
  setFixedSize(353, 290);

  connect(BoutonDefaut, &QPushButton::clicked, this, [this] { BoutonDefautClick(); });
  connect(ListeImprimantes, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem*) { BoutonDefautClick(); });
  connect(BoutonConfigurer, &QPushButton::clicked, this, [this] { BoutonConfigurerClick(); });
  connect(BoutonFermer, &QPushButton::clicked, this, [this] { done(Modifie ? mrOk : mrCancel); });
}

void TFicheCnfImpression::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

// Modifie is cleared first because Actualiser chooses the close button's caption from it.
void TFicheCnfImpression::FormShow() {
  Modifie = false;
  Actualiser();
}

// An index of -1, kept when GetPrinterIndex throws, shows the text for no printer and leaves no
// row current. The list is filled in the order of GetPrinters, so a row number is also a printer
// index; BoutonDefautClick relies on this.
void TFicheCnfImpression::Actualiser() {
  TZemPrinter& p = ZemPrinter();
  int indice = -1;
  try {
    indice = p.GetPrinterIndex();
  } catch (const EZemPrinter&) {
    // No default printer: none is connected yet.
  }
  const auto& noms = p.GetPrinters();
  LabelImprimanteSelection->setText(
      indice < 0 ? T("vclPrStpNonConnecte")
                 : VersQString(noms[static_cast<std::size_t>(indice)]));
  ListeImprimantes->clear();
  for (const std::string& n : noms) ListeImprimantes->addItem(VersQString(n));
  ListeImprimantes->setCurrentRow(indice);
  BoutonFermer->setText(Modifie ? T("vclPrStpFermer") : T("vclPrStpAnnuler"));
}

void TFicheCnfImpression::BoutonDefautClick() {
  const int ligne = ListeImprimantes->currentRow();
  if (ligne < 0) return;
  TZemPrinter& p = ZemPrinter();
  p.SetPrinterIndex(ligne);
  // The chosen printer takes its own current settings.
  p.SelectionnerImprimante(p.GetPrinterIndex());
  Modifie = true;
  Actualiser();
}

void TFicheCnfImpression::BoutonConfigurerClick() {
  ZemPrinter().ProprietesImprimante();
  Modifie = true;
  Actualiser();
}

int TZemPrinterSetup::Execute() {
  TFicheCnfImpression f;
  return f.exec();
}

// An alignment other than 1 or 2 counts as 0. In a rectangle 100 wide from 0, a text 30 wide
// starts at 70 when right-aligned and at 35 when centred. Shortening comes before measuring, so
// the position suits the text really drawn.
void TDessinImp::EcrireTexteAligne(QPainter& Canvas, const QRect& Rect, const std::string& Texte,
                                   int AlignementH, int AlignementV, bool Raccourcir,
                                   const std::string& Suffixe) {
  std::string texte = Texte;
  if (Raccourcir) TronquerAuRectangle(Canvas, Rect, Texte, Suffixe, texte);
  const QFontMetrics fm = Canvas.fontMetrics();
  const int w = fm.horizontalAdvance(VersQString(texte)), t = fm.height();
  const int gauche = Rect.left(), haut = Rect.top();
  const int droite = Rect.left() + Rect.width(), bas = Rect.top() + Rect.height();
  int y = haut;
  if (AlignementV == 1) y = bas - t;
  if (AlignementV == 2) y = (haut + bas - t) / 2;
  int x = gauche;
  if (AlignementH == 1) x = droite - w;
  if (AlignementH == 2) x = (gauche + droite - w) / 2;
  // The painter belongs to the caller, so its background mode is put back after the text.
  const Qt::BGMode fond = Canvas.backgroundMode();
  Canvas.setBackgroundMode(Qt::TransparentMode);
  Canvas.drawText(QRect(x, y, w + 1, t), Qt::AlignLeft | Qt::AlignTop, VersQString(texte));
  Canvas.setBackgroundMode(fond);
}

void TDessinImp::TronquerAuRectangle(QPainter& Canvas, const QRect& Rect, const std::string& Texte,
                                     const std::string& Suffixe, std::string& Resultat) {
  TronquerALargeur(Canvas, Rect.width(), Texte, Suffixe, Resultat);
}

// A text that fits is returned without the suffix. Otherwise one char at a time is removed from
// travail and the suffix added again before measuring: at 10 units a letter and a width of 40,
// "Lundi" with "." becomes "Lund." at 50, then "Lun." at 40. The parameter's trailing underscore
// keeps the measuring function Largeur visible.
void TDessinImp::TronquerALargeur(QPainter& Canvas, int Largeur_, const std::string& Texte,
                                  const std::string& Suffixe, std::string& Resultat) {
  Resultat = Texte;
  if (Largeur(Canvas, Texte) <= Largeur_) return;
  std::string travail = Texte;
  while (!travail.empty() && Largeur(Canvas, Resultat) > Largeur_) {
    travail.pop_back();
    Resultat = travail + Suffixe;
  }
}

namespace VclPrStp {
void Initialiser() { Traduction::AjouterTextes(TextesVclPrStp); }
}  // namespace VclPrStp

}  // namespace zem

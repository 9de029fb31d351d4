#include "publish/letters/ecrans/FicAffArchivePleinEcran.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "publish/letters/TexteRiche.h"
#include "publish/letters/WinAffArchiveCourrier.h"
#include "publish/letters/WinCourrierStructure.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinScrollBar.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicAffArchivePleinEcran[] = {
    {"FicAffArchivePleinEcranTitre", "Modification de la lettre"},
    {"FicAffArchivePleinEcranImprimerArchiver", "Imprimer et archiver"},
    {"FicAffArchivePleinEcranReimprimer", "Réimprimer une copie"},
    {"FicAffArchivePleinEcranAnnuler", "Annuler"},
    {"FicAffArchivePleinEcranHintEnteteEtablissement",
     "Imprimer la lettre avec l'en-tête de l'établissement"},
    {"FicAffArchivePleinEcranAvecEntete", "Avec en-tête"},
    {"FicAffArchivePleinEcranHintOrthographe", "Vérifier l'orthographe"},
    // The letter templates' editor shares this hint.
    {"FicAffLettreTypeHintCadreAdresse", "Afficher le cadre de l'adresse (enveloppe à fenêtre)"},
};

using Traduction::Traduire;

// The size of the window when the main window is not shown.
constexpr int LargeurParDefaut = 900, HauteurParDefaut = 650;
constexpr int HauteurBoutons = 44, HauteurOutils = 30, EpaisseurRegle = 18;

TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle, int resultat) {
  auto* b = new TXebsSkinButton(parent);
  b->setObjectName(QLatin1String(nom));
  b->SetCaption(Traduire(cle));
  b->ModalResult = resultat;
  return b;
}

QWidget* Panneau(QWidget* parent, const char* nom) {
  auto* p = new QWidget(parent);
  p->setObjectName(QLatin1String(nom));
  return p;
}

}  // namespace

TEditeurCourrier::TEditeurCourrier(QWidget* parent) : QTextEdit(parent) {}

void TEditeurCourrier::paintEvent(QPaintEvent* e) {
  if (SurPeindreFiligrane) {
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
    char touche = static_cast<char>(e->key() - Qt::Key_A + 1);
    QTextCursor curseur = textCursor();
    SurRaccourci(touche, curseur);
    if (touche == 0) {
      setTextCursor(curseur);
      // Without a selection the style is that of what is typed next.
      if (!curseur.hasSelection()) setCurrentCharFormat(curseur.charFormat());
      e->accept();
      return;
    }
  }
  QTextEdit::keyPressEvent(e);
}

TFicheArchivePleinEcran::TFicheArchivePleinEcran(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheArchivePleinEcran"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicAffArchivePleinEcranTitre"));
  QWidget* c = Client();

  WPToolBar1 = Panneau(c, "WPToolBar1");
  SBCadreAdresse = new TXeFlatBoutonImage(WPToolBar1);
  SBCadreAdresse->setObjectName(QStringLiteral("SBCadreAdresse"));
  SBCadreAdresse->setText(QStringLiteral("@"));
  SBCadreAdresse->setCheckable(true);
  SBCadreAdresse->setToolTip(VersQString(Traduire("FicAffLettreTypeHintCadreAdresse")));
  SBCadreAdresse->setGeometry(4, 3, 24, 24);
  FlatABC = new TXeFlatBoutonImage(WPToolBar1);
  FlatABC->setObjectName(QStringLiteral("FlatABC"));
  FlatABC->ChargerGlyphe("CorrecteurOrthographe");
  FlatABC->setToolTip(VersQString(Traduire("FicAffArchivePleinEcranHintOrthographe")));
  FlatABC->setGeometry(32, 3, 24, 24);
  CheckBoxEnteteEtablissement = new QCheckBox(WPToolBar1);
  CheckBoxEnteteEtablissement->setObjectName(QStringLiteral("CheckBoxEnteteEtablissement"));
  CheckBoxEnteteEtablissement->setText(VersQString(Traduire("FicAffArchivePleinEcranAvecEntete")));
  CheckBoxEnteteEtablissement->setToolTip(
      VersQString(Traduire("FicAffArchivePleinEcranHintEnteteEtablissement")));
  CheckBoxEnteteEtablissement->setGeometry(66, 4, 220, 22);

  WPRuler1 = Panneau(c, "WPRuler1");
  WPVertRuler1 = Panneau(c, "WPVertRuler1");
  PaneContainer = Panneau(c, "PaneContainer");
  WPRichText1 = new TEditeurCourrier(PaneContainer);
  WPRichText1->setObjectName(QStringLiteral("WPRichText1"));
  // The editor's own bars are the skinned ones, shown when the letter
  // passes the window.
  HorzScrollBar = new TXebsSkinScrollBar(Qt::Horizontal, this);
  HorzScrollBar->setObjectName(QStringLiteral("HorzScrollBar"));
  VertScrollBar = new TXebsSkinScrollBar(Qt::Vertical, this);
  VertScrollBar->setObjectName(QStringLiteral("VertScrollBar"));
  WPRichText1->setHorizontalScrollBar(HorzScrollBar);
  WPRichText1->setVerticalScrollBar(VertScrollBar);
  WPRichText1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  WPRichText1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  PanelBouton = Panneau(c, "PanelBouton");
  PanelBtnImprimer = Panneau(PanelBouton, "PanelBtnImprimer");
  BtnImprimerArchiver = Bouton(PanelBtnImprimer, "BtnImprimerArchiver",
                               "FicAffArchivePleinEcranImprimerArchiver", mrOk);
  BtnReImprimer =
      Bouton(PanelBtnImprimer, "BtnReImprimer", "FicAffArchivePleinEcranReimprimer", mrOk);
  BtnAnnuler = Bouton(PanelBtnImprimer, "BtnAnnuler", "FicAffArchivePleinEcranAnnuler", mrCancel);
  BtnAnnuler->Cancel = true;

  // FormCreate.
  BtnImprimerArchiver->setEnabled(false);
  lettre_ = std::make_unique<TWinCourrier>(WPRichText1->document());

  int largeur = LargeurParDefaut, hauteur = HauteurParDefaut;
  if (QWidget* principale = FenetrePrincipaleVisible()) {
    largeur = std::max(400, principale->width() - 150);
    hauteur = std::max(300, principale->height() - 150);
  }
  WPToolBar1->setGeometry(0, 0, largeur, HauteurOutils);
  WPRuler1->setGeometry(EpaisseurRegle, HauteurOutils, largeur - EpaisseurRegle, EpaisseurRegle);
  const int haut = HauteurOutils + EpaisseurRegle;
  const int corps = hauteur - haut - HauteurBoutons;
  WPVertRuler1->setGeometry(0, haut, EpaisseurRegle, corps);
  PaneContainer->setGeometry(EpaisseurRegle, haut, largeur - EpaisseurRegle, corps);
  WPRichText1->setGeometry(0, 0, largeur - EpaisseurRegle, corps);
  PanelBouton->setGeometry(0, hauteur - HauteurBoutons, largeur, HauteurBoutons);
  constexpr int LargeurBouton = 170, Ecart = 8;
  PanelBtnImprimer->setGeometry(largeur - 3 * LargeurBouton - 4 * Ecart, 0,
                                3 * LargeurBouton + 4 * Ecart, HauteurBoutons);
  BtnImprimerArchiver->setGeometry(Ecart, 8, LargeurBouton, 28);
  BtnReImprimer->setGeometry(2 * Ecart + LargeurBouton, 8, LargeurBouton, 28);
  BtnAnnuler->setGeometry(3 * Ecart + 2 * LargeurBouton, 8, LargeurBouton, 28);
  SetClientSize(largeur, hauteur);

  WPRichText1->SurPeindreFiligrane = [this](QPainter& toile) { WPRichText1PaintWatermark(toile); };
  WPRichText1->SurRaccourci = [this](char& touche, QTextCursor& curseur) {
    lettre_->TraiterRaccourci(touche, curseur);
  };
  connect(WPRichText1, &QTextEdit::textChanged, this, [this] {
    if (!chargement_) WPRichText1Change();
  });
  connect(BtnImprimerArchiver, &QPushButton::clicked, this, [this] { BtnImprimerArchiverClick(); });
  connect(CheckBoxEnteteEtablissement, &QCheckBox::clicked, this,
          [this] { CheckBoxEnteteEtablissementClick(); });
  connect(SBCadreAdresse, &QToolButton::clicked, this, [this] { SBCadreAdresseClick(); });
  connect(FlatABC, &QToolButton::clicked, this, [this] { FlatABCClick(); });
}

TFicheArchivePleinEcran::~TFicheArchivePleinEcran() {
  // The letter object holds the editor's document: freed first.
  lettre_.reset();
}

bool TFicheArchivePleinEcran::Charger(const std::string& nom) {
  chargement_ = true;
  const bool charge = lettre_->Charger(nom);
  if (!charge) WPRichText1->clear();
  // The page's margins around the text, as on paper.
  const TexteRiche::TPage page = TexteRiche::PageDe(*WPRichText1->document());
  WPRichText1->document()->setDocumentMargin(page.Haut * WPRichText1->logicalDpiY() / 1440.0);
  WPRichText1->document()->setModified(false);
  chargement_ = false;
  return charge;
}

void TFicheArchivePleinEcran::FormShow() {
  CheckBoxEnteteEtablissement->setChecked(lettre_->Entete().AvecEntete);
  SBCadreAdresse->setChecked(lettre_->Entete().AvecCadreAdresse);
  SBCadreAdresse->SetEnfonce(lettre_->Entete().AvecCadreAdresse);
}

void TFicheArchivePleinEcran::WPRichText1Change() {
  BtnReImprimer->setEnabled(false);
  BtnImprimerArchiver->setEnabled(true);
}

void TFicheArchivePleinEcran::CheckBoxEnteteEtablissementClick() {
  lettre_->FixerAvecEntete(CheckBoxEnteteEtablissement->isChecked());
  WPRichText1->viewport()->update();
}

void TFicheArchivePleinEcran::SBCadreAdresseClick() {
  lettre_->FixerAvecCadreAdresse(SBCadreAdresse->isChecked());
  SBCadreAdresse->SetEnfonce(SBCadreAdresse->isChecked());
  WPRichText1->viewport()->update();
}

void TFicheArchivePleinEcran::FlatABCClick() {
  // The letters have no spell checker yet: the button does nothing.
}

void TFicheArchivePleinEcran::WPRichText1PaintWatermark(QPainter& toile) {
  FicAffArchivePleinEcran::DessinerMarques(toile, *WPRichText1, *lettre_);
}

void TFicheArchivePleinEcran::BtnImprimerArchiverClick() { archiver_ = true; }

void TFicheArchivePleinEcran::FormClose(int resultat) {
  if (resultat != mrOk) return;
  if (archiver_) {
    const TLigneArchive* ligne = WinAffArchiveCourrier::TableArchive();
    std::string nom;
    if (ligne && lettre_->EnregistrerCourrierEnvoye(ligne->Genre, nom))
      FicAffArchivePleinEcran::AjouterCourrierDeLaLigneCourante(nom);
  }
  lettre_->ImprimerSurImprimante();
}

namespace FicAffArchivePleinEcran {

void DessinerMarques(QPainter& toile, QTextEdit& editeur, const TWinCourrier& lettre) {
  const TEnteteCourrier& e = lettre.Entete();
  if (!e.AvecCadreAdresse && !e.AvecEntete) return;
  // The marks are placed on the page; the text starts at the page's
  // margins, which the editor shows as its document's margin.
  const int dpiX = editeur.logicalDpiX(), dpiY = editeur.logicalDpiY();
  const TexteRiche::TPage page = TexteRiche::PageDe(*editeur.document());
  const double marge = editeur.document()->documentMargin();
  toile.save();
  toile.translate(marge - page.Gauche * dpiX / 1440.0, marge - page.Haut * dpiY / 1440.0);
  if (e.AvecCadreAdresse) WinCourrierStructure::DessinerCadreAdresse(toile, 0, dpiX, false, dpiY);
  if (e.AvecEntete) WinCourrierStructure::DessinerEnteteEtablissement(toile, 0, dpiX, false, dpiY);
  toile.restore();
}

bool AjouterCourrierDeLaLigneCourante(const std::string& nomFichier) {
  const TLigneArchive* ligne = WinAffArchiveCourrier::TableArchive();
  if (!ligne) return false;
  // A template deleted since the list was filled: the new letter has none,
  // as the deleted template's letters have, rather than no record for a
  // file kept in the folder.
  const std::uint32_t modele =
      ligne->NumeroModele != 0 && WinLettreType::ExisteLettreType(ligne->NumeroModele)
          ? ligne->NumeroModele
          : 0;
  return WinCourrierEnvoye::CreerCourrierEnvoye(ligne->Genre, ligne->Categorie,
                                                ligne->NumeroRessource, Now(),
                                                ligne->Destinataire.str(), nomFichier, modele);
}

void OuvrirPleinEcran(const std::string& nomFichier) {
  auto fiche = std::make_unique<TFicheArchivePleinEcran>(FenetreDeRattachement());
  fiche->Charger(nomFichier);
  fiche->FormShow();
  const int resultat = fiche->ShowModal();
  fiche->FormClose(resultat);
}

void Initialiser() { Traduction::AjouterTextes(TextesFicAffArchivePleinEcran); }

}  // namespace FicAffArchivePleinEcran
}  // namespace zem

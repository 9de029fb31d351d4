/*
 * Opens one sent letter in a modal window, to be printed again or archived as a new letter.
 * OuvrirPleinEcran drives it in a fixed order: the letter is loaded, the buttons are set from its
 * header, the window runs, and FormClose then acts on the result while the window object still
 * exists. The letter object works directly on the editor's document, so what is typed is what gets
 * saved and printed. Both printing buttons close with mrOk, and archiver_ alone tells them apart.
 * A new record is copied from the current row of the archive table, which must therefore still be
 * the row of the letter opened.
 */
#include "publish/letters/ecrans/FicAffArchivePleinEcran.h"

#include <QAction>
#include <QCheckBox>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>

#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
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

// Keys are read through Traduire while the window is being built, so Initialiser has to register
// this table before the first window is created.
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
// The strip of buttons under the editor: 8 pixels above, a button of 28 and 8 below make 44.
constexpr int HauteurBoutons = 44;

// The result given here is what FormClose receives once the button has closed the window: mrOk
// leads to printing, and another value ends the work there.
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

TFicheArchivePleinEcran::TFicheArchivePleinEcran(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheArchivePleinEcran"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicAffArchivePleinEcranTitre"));
  QWidget* c = Client();

  // The editor builds its own bar, rulers, page and scroll bars. The members set below only point
  // to those parts, so they must not be freed separately.
  Editeur = new TXeEditeurCourrier(c);
  WPToolBar1 = Editeur->WPToolBar1;
  WPRuler1 = Editeur->WPRuler1;
  WPVertRuler1 = Editeur->WPVertRuler1;
  PaneContainer = Editeur->PanelEditeur;
  PaneContainer->setObjectName(QStringLiteral("PaneContainer"));
  WPRichText1 = Editeur->WPRichText1;
  HorzScrollBar = Editeur->HorzScrollBar;
  VertScrollBar = Editeur->VertScrollBar;
  // The letter's own buttons first in the bar, before the formats.
  QAction* const debut = WPToolBar1->actions().value(0);
  // Each insertWidget puts its widget just before the same action, so the order of the calls is
  // the order on screen: frame button, spelling, letterhead box, separator, then the formats. With
  // an empty bar the action is null and Qt appends instead.
  SBCadreAdresse = new TXeFlatBoutonImage(WPToolBar1);
  SBCadreAdresse->setObjectName(QStringLiteral("SBCadreAdresse"));
  SBCadreAdresse->setText(QStringLiteral("@"));
  SBCadreAdresse->setCheckable(true);
  SBCadreAdresse->setToolTip(VersQString(Traduire("FicAffLettreTypeHintCadreAdresse")));
  WPToolBar1->insertWidget(debut, SBCadreAdresse);
  FlatABC = new TXeFlatBoutonImage(WPToolBar1);
  FlatABC->setObjectName(QStringLiteral("FlatABC"));
  FlatABC->ChargerGlyphe("CorrecteurOrthographe");
  FlatABC->setToolTip(VersQString(Traduire("FicAffArchivePleinEcranHintOrthographe")));
  WPToolBar1->insertWidget(debut, FlatABC);
  CheckBoxEnteteEtablissement = new QCheckBox(WPToolBar1);
  CheckBoxEnteteEtablissement->setObjectName(QStringLiteral("CheckBoxEnteteEtablissement"));
  CheckBoxEnteteEtablissement->setText(VersQString(Traduire("FicAffArchivePleinEcranAvecEntete")));
  CheckBoxEnteteEtablissement->setToolTip(
      VersQString(Traduire("FicAffArchivePleinEcranHintEnteteEtablissement")));
  WPToolBar1->insertWidget(debut, CheckBoxEnteteEtablissement);
  WPToolBar1->insertSeparator(debut);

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
  // Built on the editor's own document: loading through the letter fills the editor, and saving or
  // printing through it takes the text as edited.
  lettre_ = std::make_unique<TWinCourrier>(WPRichText1->document());

  // The window follows the main window less 150 pixels each way, with a floor of 400 by 300. A
  // main window of 1200 by 800 gives 1050 by 650: the editor takes the first 606 pixels of height
  // and the strip the last 44.
  int largeur = LargeurParDefaut, hauteur = HauteurParDefaut;
  if (QWidget* principale = FenetrePrincipaleVisible()) {
    largeur = std::max(400, principale->width() - 150);
    hauteur = std::max(300, principale->height() - 150);
  }
  Editeur->setGeometry(0, 0, largeur, hauteur - HauteurBoutons);
  PanelBouton->setGeometry(0, hauteur - HauteurBoutons, largeur, HauteurBoutons);
  constexpr int LargeurBouton = 170, Ecart = 8;
  // The three buttons are kept to the right: 3 x 170 + 4 x 8 = 542 pixels, so at the default width
  // of 900 their panel starts at 358.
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
  // A change of the letter's text or formats, not a new layout: zooming to a
  // new width and underlining misspelt words lay the page out again and
  // leave the letter as sent, still to be reprinted.
  connect(WPRichText1, &QTextEdit::textChanged, this, [this] {
    if (!chargement_ && WPRichText1->document()->isModified()) WPRichText1Change();
  });
  // BtnReImprimer and BtnAnnuler have no handler of their own: their modal result is enough, and
  // archiver_ stays false for them.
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

// The loading flag covers both the load and the zoom, so that the text changes they cause do not
// disable the reprint. When the load fails the editor is emptied and false is returned.
bool TFicheArchivePleinEcran::Charger(const std::string& nom) {
  chargement_ = true;
  const bool charge = lettre_->Charger(nom);
  if (!charge) WPRichText1->clear();
  // The letter as its page, zoomed to the window's width.
  Editeur->ZoomerALaLargeur();
  // The document must be unmodified before the loading flag falls: the change handler trusts
  // isModified, and a flag left by the load would make the next layout pass look like an edit.
  WPRichText1->document()->setModified(false);
  chargement_ = false;
  return charge;
}

// Reads the letter's header, so it comes after Charger. setChecked does not emit clicked, so
// setting the boxes here does not run their handlers.
void TFicheArchivePleinEcran::FormShow() {
  CheckBoxEnteteEtablissement->setChecked(lettre_->Entete().AvecEntete);
  SBCadreAdresse->setChecked(lettre_->Entete().AvecCadreAdresse);
  SBCadreAdresse->SetEnfonce(lettre_->Entete().AvecCadreAdresse);
  // The misspelt words underlined from the start, as in the templates'
  // editor.
  WPRichText1->SoulignerFautes(true);
}

// The switch goes one way: nothing enables the reprint again, so undoing the change leaves only
// the archiving button and the cancel button.
void TFicheArchivePleinEcran::WPRichText1Change() {
  BtnReImprimer->setEnabled(false);
  BtnImprimerArchiver->setEnabled(true);
}

// The letterhead is no part of the text. DessinerMarques paints it according to the letter's
// header at each repaint, hence the update of the viewport.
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
  WPRichText1->SoulignerFautes(true);
  XeEditeurCourrier::VerifierOrthographe(*WPRichText1, {});
}

void TFicheArchivePleinEcran::WPRichText1PaintWatermark(QPainter& toile) {
  FicAffArchivePleinEcran::DessinerMarques(toile, *WPRichText1, *lettre_);
}

// Only notes the choice. Saving and printing wait for FormClose, once the modal loop has ended.
void TFicheArchivePleinEcran::BtnImprimerArchiverClick() { archiver_ = true; }

// Cancelling leaves at once. The reprint goes straight to the printer, while archiving first saves
// the letter under a new name, because the record needs that name, and then adds the record.
// Printing does not depend on the archiving having succeeded.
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

// Shared with the templates' display, which paints its own editor through it. With neither mark
// asked for, the painter is not touched.
void DessinerMarques(QPainter& toile, const TEditeurCourrier& editeur, const TWinCourrier& lettre) {
  const TEnteteCourrier& e = lettre.Entete();
  if (!e.AvecCadreAdresse && !e.AvecEntete) return;
  // The marks are placed on the page, at the resolution of the zoom.
  const int dpiX = editeur.Resolution(), dpiY = editeur.Resolution();
  // The origin is moved to the page's corner so that the marks follow scrolling and zoom. Saving
  // and restoring keep that shift out of what the editor paints afterwards.
  toile.save();
  toile.translate(editeur.OriginePage());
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
  // Everything but the date, the file and possibly the template comes from the row. The date is
  // the moment of archiving, so the new letter does not take the date of the one it was made from.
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

/*
 * Lets the user set the heading of the letters: the logo and its size, five lines of text, two
 * fonts, the alignment and the frame, with a live preview. The controls write straight into the
 * current base's EnTete record, while the picture is kept by WinLogoEtablissement; after a change
 * the settings dialog is told and the preview is redrawn from the record. ChargerControles goes
 * the other way and clears charge_ meanwhile, so that filling the controls does not count as a
 * change. barres_ stops the two size bars from answering each other.
 */
#include "publish/letters/ecrans/FrameParametreEtablissementLogo.h"

#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "calendar/ecrans/FicParametre.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/ImageBitmap.h"
#include "model/relations/WinLogoEtablissement.h"
#include "model/relations/WinPreference.h"
#include "publish/letters/WinCourrierStructure.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/VCLBtns.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinScrollBar.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesFrameParametreEtablissementLogo[] = {
    {"WinEtatEntete", "Entête"},
    {"FicParametreEtablissementLogo", "Entête des courriers"},
    {"FicParametreAfficherLogo", "Afficher le logo"},
    {"FicParametreRedimensionnerImage", "Taille du logo"},
    {"FicParametreTailleHorizontale", "Largeur"},
    {"FicParametreTailleVerticale", "Hauteur"},
    {"FicParametreLigne", "Ligne"},
    {"FicParametreGarderProportions", "Garder les proportions"},
    {"FicParametreAfficherTexte", "Afficher le texte"},
    {"FicParametreAfficherTexteDroite", "Texte à droite du logo"},
    {"FicParametreAfficherTexteDessous", "Texte sous le logo"},
    {"FicParametreAfficherCadre", "Encadrer l'entête"},
    {"FicParametreApercu", "Aperçu"},
    {"FicParametreSupprimer", "Supprimer le logo"},
    {"FicParametreNormal", "Normal"},
    {"FicParametreItalique", "Italique"},
    {"FicParametreGras", "Gras"},
    {"FicParametreGrasItalique", "Gras italique"},
    {"FicParametreEtablissementConfirmationTailleLogo",
     "Cette image occupe plus d'un million d'octets : elle alourdira la base et chaque courrier "
     "imprimé. La prendre comme logo malgré tout ?"},
    {"FicParametreEtablissementImageIllisible",
     "Ce fichier n'est pas une image bitmap lisible : le logo n'est pas changé."},
};

// These are also the largest logo sizes that Bornes gives when the proportions are kept.
constexpr int LargeurApercu = 252, HauteurApercu = 84;
// The preview stands for the letterhead's 67 millimetres: the lines' points
// at that scale.
constexpr int ResolutionApercu = 96;

// The live record, not a copy: what is written through it counts at once for the preview.
TypeEnTete& EnTete() { return WinPreference::InfosBaseCourante().EnTete; }

// The record has five numbered fields instead of an array; this and the two functions below reach
// them by index, which must be 0 to 4.
std::int16_t& TailleDe(TypeEnTete& e, int i) {
  std::int16_t* t[] = {&e.Taille1, &e.Taille2, &e.Taille3, &e.Taille4, &e.Taille5};
  return *t[i];
}
std::int16_t& StyleDe(TypeEnTete& e, int i) {
  std::int16_t* t[] = {&e.Style1, &e.Style2, &e.Style3, &e.Style4, &e.Style5};
  return *t[i];
}
ShortString<50>& LigneDe(TypeEnTete& e, int i) {
  ShortString<50>* t[] = {&e.Ligne1, &e.Ligne2, &e.Ligne3, &e.Ligne4, &e.Ligne5};
  return *t[i];
}

// The font a combo shows: the one set when the list has it (case
// ignored), else none and the first; unset, Arial when there, else the first.
void ChoisirPolice(TXebsSkinComboBox& combo, const std::string& police, bool definie) {
  // Without a font set, Arial is looked for. Both names are put in capitals first, so "ARIAL"
  // finds "Arial".
  const std::string cherchee = definie ? police : std::string("Arial");
  for (int i = 0; i < combo.count(); ++i)
    if (MajusculesAnsi(DepuisQString(combo.itemText(i))) == MajusculesAnsi(cherchee)) {
      combo.SetItemIndex(i);
      return;
    }
  combo.SetItemIndex(combo.count() > 0 ? 0 : -1);
  if (definie) combo.setCurrentText(QString());
}

}  // namespace

namespace FrameParametreEtablissementLogo {

// The range of the two size bars. lh is the picture's width over its height and hl the inverse;
// when the proportions are free both are ignored and the defaults of TBornesTaille apply.
TBornesTaille Bornes(bool proportion, double lh, double hl) {
  TBornesTaille b;
  if (!proportion) return b;
  // The height is the limit as long as the width at height 84 stays within 252. A 200 x 100
  // picture has lh 2 and hl 0.5: at most 168 x 84, at least 28 x 14. A ratio of exactly 3 gives
  // 252 and still falls here.
  if (static_cast<int>(lh * 84) < 253) {
    b.MaxHauteur = 84;
    b.MaxLargeur = static_cast<int>(84 * lh);
    b.MinLargeur = 28;
    b.MinHauteur = static_cast<int>(28 * hl);
  } else {
    // A wider picture is limited by its width. With lh 4 and hl 0.25 the largest size is 252 x 63
    // and the smallest 112 x 28.
    b.MaxLargeur = 252;
    b.MaxHauteur = static_cast<int>(252 * hl);
    b.MinHauteur = 28;
    b.MinLargeur = static_cast<int>(28 * lh);
  }
  // A bar never runs backwards, however thin the picture.
  b.MinLargeur = std::min(b.MinLargeur, b.MaxLargeur);
  // For a 10 x 100 picture the largest size is 8 x 84, while the minima come out as 28 and 280;
  // they are brought down to 8 and 84.
  b.MinHauteur = std::min(b.MinHauteur, b.MaxHauteur);
  return b;
}

// Registers what the tab needs: the replaceable file chooser, the default logo, the texts, the way
// back for the logo and the tab itself.
void Initialiser() {
  Crochets::Declarer("FrameParametreEtablissementLogo::Services", "zem_publish_letters_ecrans",
                     Services, {ZEM_CROCHET_PAR_DEFAUT(TServices, ChoisirImage)});
  Services = TServices{};
  WinCourrierStructure::Services.LogoParDefaut = [] {
    return Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Bitmap, "LogoParDefaut");
  };
  Traduction::AjouterTextes(TextesFrameParametreEtablissementLogo);
  // The logo lives outside the base: Annuler gives back the one of the opening.
  FicParametre::EnregistrerRestauration([] {
    // The picture is copied when this outer function runs; the function it returns keeps that copy
    // and puts it back.
    const std::vector<std::uint8_t> avant = WinLogoEtablissement::Logo().EnBMP();
    return std::function<void()>([avant] {
      // An unchanged logo is left alone. An empty copy means there was none, so going back empties
      // it again.
      if (avant == WinLogoEtablissement::Logo().EnBMP()) return;
      if (avant.empty())
        WinLogoEtablissement::ViderLogo();
      else
        WinLogoEtablissement::ChargerLogo(avant);
    });
  });
  FicParametre::EnregistrerOnglet(
      {"ETAB", "ENTETE", "WinEtatEntete", 1,
       [](QWidget* owner) { return new TFrameEtablissementLogo(owner); }, -1, {}});
}

}  // namespace FrameParametreEtablissementLogo

// Creates the controls and wires their handlers, then places and fills them. Filling comes last
// because it touches nearly every control.
TFrameEtablissementLogo::TFrameEtablissementLogo(QWidget* parent) : TXeSkinFrame(parent) {
  setObjectName(QStringLiteral("FrameEtablissementLogo"));
  resize(744, 456);
  const auto nommer = [](QObject* o, const QString& nom) { o->setObjectName(nom); };
  PanelOption = new TXeSkinPanel(this);
  nommer(PanelOption, QStringLiteral("PanelOption"));
  GroupBox2 = new TXeSkinPanel(this);
  nommer(GroupBox2, QStringLiteral("GroupBox2"));
  ZemPanel2 = new TXeSkinPanelTitre(this);
  nommer(ZemPanel2, QStringLiteral("ZemPanel2"));
  ZemPanel2->SetBoutonFermer(false);
  ZemPanel2->SetCaption(Traduire("FicParametreEtablissementLogo"));
  // By default a box stores all the settings when clicked, through AffichageTexte.
  const auto caseACocher = [&](TXeSkinCheckBox*& c, const char* nom, const char* cle) {
    c = new TXeSkinCheckBox(PanelOption);
    nommer(c, QLatin1String(nom));
    c->SetCaption(Traduire(cle));
    c->OnClick = [this](TXeCustomCBRB&) { AffichageTexte(); };
  };
  caseACocher(AffLogoType, "AffLogoType", "FicParametreAfficherLogo");
  caseACocher(Proportion, "Proportion", "FicParametreGarderProportions");
  // Replaces the handler just given: this box changes the limits of the bars, and AffichageTexte
  // does not store it.
  Proportion->OnClick = [this](TXeCustomCBRB&) { DeterminerLesMaximas(); };
  caseACocher(AffTexte, "AffTexte", "FicParametreAfficherTexte");
  caseACocher(CBAffichageCadre, "CBAffichageCadre", "FicParametreAfficherCadre");
  AffichageTexteDroite = new TXeSkinRadioButton(PanelOption);
  nommer(AffichageTexteDroite, QStringLiteral("AffichageTexteDroite"));
  AffichageTexteDroite->SetCaption(Traduire("FicParametreAfficherTexteDroite"));
  AffichageTexteDessous = new TXeSkinRadioButton(PanelOption);
  nommer(AffichageTexteDessous, QStringLiteral("AffichageTexteDessous"));
  AffichageTexteDessous->SetCaption(Traduire("FicParametreAfficherTexteDessous"));
  // One choice with two buttons; only the state of AffichageTexteDroite is stored, the other being
  // its opposite.
  for (TXeSkinRadioButton* r : {AffichageTexteDroite, AffichageTexteDessous}) {
    r->GroupIndex = 1;
    r->OnClick = [this](TXeCustomCBRB&) { AffichageTexte(); };
  }
  ButtonModifier = new TXebsSkinButton(PanelOption);
  nommer(ButtonModifier, QStringLiteral("ButtonModifier"));
  ButtonModifier->SetCaption(Traduire("FicParametreModifier"));
  connect(ButtonModifier, &QPushButton::clicked, this, [this] { ButtonModifierClick(); });
  ButtonSupprimer = new TXebsSkinButton(PanelOption);
  nommer(ButtonSupprimer, QStringLiteral("ButtonSupprimer"));
  ButtonSupprimer->SetCaption(Traduire("FicParametreSupprimer"));
  connect(ButtonSupprimer, &QPushButton::clicked, this, [this] { ButtonSupprimerClick(); });
  ScrollW = new TXebsSkinScrollBar(Qt::Horizontal, PanelOption);
  nommer(ScrollW, QStringLiteral("ScrollW"));
  ScrollW->OnChange = [this](TXebsSkinScrollBar&) { ScrollWChange(); };
  ScrollH = new TXebsSkinScrollBar(Qt::Horizontal, PanelOption);
  nommer(ScrollH, QStringLiteral("ScrollH"));
  ScrollH->OnChange = [this](TXebsSkinScrollBar&) { ScrollHChange(); };
  QStringList polices = QFontDatabase::families();
  // Arial is what letters are written in: where the system has it only
  // under a metric-compatible substitute, the name still prints the same.
  if (!polices.contains(QStringLiteral("Arial"), Qt::CaseInsensitive)) {
    polices.append(QStringLiteral("Arial"));
    // Appending puts the name at the end, so the list is sorted again.
    polices.sort(Qt::CaseInsensitive);
  }
  for (int i = 0; i < 5; ++i) {
    const QString n = QString::number(i + 1);
    Ligne[i] = new TXebsSkinEdit(GroupBox2);
    nommer(Ligne[i], QStringLiteral("Ligne") + n);
    // The same limit as the ShortString<50> that receives the line.
    Ligne[i]->SetMaxLength(50);
    // The text is stored when the field is left, so the preview does not follow each key.
    Ligne[i]->OnExit = [this](TXebsSkinEdit&) { AffichageTexte(); };
    Taille[i] = new TXebsSkinComboBox(GroupBox2);
    nommer(Taille[i], QStringLiteral("Taille") + n);
    // Nine entries, 6 to 14: the index is the size minus 6, which ChargerControles relies on.
    for (int t = 6; t <= 14; ++t) Taille[i]->AjouterElement(std::to_string(t));
    Taille[i]->OnChange = [this](TXebsSkinComboBox&) { AffichageTexte(); };
    Style[i] = new TXebsSkinComboBox(GroupBox2);
    nommer(Style[i], QStringLiteral("Style") + n);
    // The order is the stored value: 0 normal, 1 italic, 2 bold, 3 bold italic. Changing it would
    // change the look of headings already saved.
    for (const char* cle : {"FicParametreNormal", "FicParametreItalique", "FicParametreGras",
                            "FicParametreGrasItalique"})
      Style[i]->AjouterElement(Traduire(cle));
    Style[i]->OnChange = [this](TXebsSkinComboBox&) { AffichageTexte(); };
  }
  const auto police = [&](TXebsSkinComboBox*& c, const char* nom) {
    c = new TXebsSkinComboBox(GroupBox2);
    nommer(c, QLatin1String(nom));
    c->addItems(polices);
    c->OnChange = [this](TXebsSkinComboBox&) { AffichageTexte(); };
  };
  police(Police1, "Police1");
  police(Police2, "Police2");
  for (QLabel** f : {&Font3, &Font4, &Font5}) *f = new QLabel(GroupBox2);
  nommer(Font3, QStringLiteral("Font3"));
  nommer(Font4, QStringLiteral("Font4"));
  nommer(Font5, QStringLiteral("Font5"));
  ZemPanel1 = new QWidget(GroupBox2);
  nommer(ZemPanel1, QStringLiteral("ZemPanel1"));
  const auto bouton = [&](TZemSpeedButton*& b, const char* nom, const char* texte, auto clic) {
    b = new TZemSpeedButton(ZemPanel1);
    nommer(b, QLatin1String(nom));
    b->SetCaption(texte);
    b->setCheckable(true);
    // Qt makes buttons exclusive among those of the same parent, hence the panel that holds just
    // these three.
    b->setAutoExclusive(true);
    connect(b, &QAbstractButton::clicked, this, clic);
  };
  bouton(Fer_Gauche, "Fer_Gauche", "|<", [this] { Fer_GaucheClick(); });
  bouton(Fer_Centrer, "Fer_Centrer", "><", [this] { Fer_CentrerClick(); });
  bouton(Fer_Droit, "Fer_Droit", ">|", [this] { Fer_DroitClick(); });
  // Created before CadreCanvas, so the preview lies on top of it and only the red border shows.
  Cadre = new QLabel(this);
  nommer(Cadre, QStringLiteral("Cadre"));
  Cadre->setStyleSheet(QStringLiteral("border: 2px solid red;"));
  CadreCanvas = new QLabel(this);
  nommer(CadreCanvas, QStringLiteral("CadreCanvas"));
  CadreCanvas->setCursor(Qt::PointingHandCursor);
  // A QLabel has no double-click signal, so the event is caught in eventFilter.
  CadreCanvas->installEventFilter(this);
  Disposer();
  ChargerControles();
}

bool TFrameEtablissementLogo::eventFilter(QObject* objet, QEvent* e) {
  if (objet == CadreCanvas && e->type() == QEvent::MouseButtonDblClick) {
    CadreCanvasDblClick();
    return true;
  }
  return TXeSkinFrame::eventFilter(objet, e);
}

// Fixed places in pixels; y runs down the left panel from one control to the next.
void TFrameEtablissementLogo::Disposer() {
  ZemPanel2->setGeometry(0, 0, 744, 20);
  PanelOption->setGeometry(0, 24, 300, 300);
  int y = 4;
  for (TXeSkinCheckBox* c : {AffLogoType, Proportion}) {
    c->setGeometry(8, y, 280, 20);
    y += 24;
  }
  ScrollW->setGeometry(8, y, 280, 18);
  ScrollH->setGeometry(8, y + 22, 280, 18);
  y += 48;
  ButtonModifier->setGeometry(8, y, 136, 24);
  ButtonSupprimer->setGeometry(152, y, 136, 24);
  y += 30;
  for (QWidget* c : std::initializer_list<QWidget*>{AffTexte, AffichageTexteDroite,
                                                    AffichageTexteDessous, CBAffichageCadre}) {
    c->setGeometry(8, y, 280, 20);
    y += 24;
  }
  GroupBox2->setGeometry(310, 24, 430, 220);
  for (int i = 0; i < 5; ++i) {
    Ligne[i]->setGeometry(8, 8 + 30 * i, 200, 22);
    Taille[i]->setGeometry(212, 8 + 30 * i, 50, 22);
    Style[i]->setGeometry(266, 8 + 30 * i, 100, 22);
  }
  Police1->setGeometry(8, 160, 200, 22);
  Police2->setGeometry(212, 160, 200, 22);
  Font3->setGeometry(370, 68, 60, 22);
  Font4->setGeometry(370, 98, 60, 22);
  Font5->setGeometry(370, 128, 60, 22);
  ZemPanel1->setGeometry(8, 188, 90, 26);
  Fer_Gauche->setGeometry(0, 0, 26, 24);
  Fer_Centrer->setGeometry(30, 0, 26, 24);
  Fer_Droit->setGeometry(60, 0, 26, 24);
  // Four pixels more each way than the preview, which is shifted by 2: exactly the width of the
  // border all round.
  Cadre->setGeometry(310, 260, LargeurApercu + 4, HauteurApercu + 4);
  CadreCanvas->setGeometry(312, 262, LargeurApercu, HauteurApercu);
}

// Must run after each change of picture and before DeterminerLesMaximas, which uses both ratios. A
// 200 x 50 logo gives 4 and 0.25; a missing picture counts as square, and sides of at least 1 rule
// out a division by zero.
void TFrameEtablissementLogo::PrendreRapports() {
  // Without a logo of the base's own, the default picture's proportions.
  const QImage logo = WinCourrierStructure::ImageLogo();
  const double l = logo.isNull() ? 1 : std::max(logo.width(), 1);
  const double h = logo.isNull() ? 1 : std::max(logo.height(), 1);
  largeurSurHauteur_ = l / h;
  hauteurSurLargeur_ = h / l;
}

// Fills the controls from the record. While charge_ is false the handlers that run on the way
// neither store the texts nor report a change.
void TFrameEtablissementLogo::ChargerControles() {
  charge_ = false;
  const TypeEnTete& e = EnTete();
  AffLogoType->SetCheckedSansNotification(e.AffLogoType != 0);
  Proportion->SetCheckedSansNotification(e.Proportion != 0);
  AffTexte->SetCheckedSansNotification(e.AffTexte != 0);
  CBAffichageCadre->SetCheckedSansNotification(e.AffichageCadre != 0);
  AffichageTexteDroite->SetCheckedSansNotification(e.AffichageTexteDroite != 0);
  AffichageTexteDessous->SetCheckedSansNotification(e.AffichageTexteDroite == 0);
  for (int i = 0; i < 5; ++i) {
    // The access functions need a record they could modify, which the constant reference above is
    // not.
    TypeEnTete& m = EnTete();
    Style[i]->SetItemIndex(std::clamp<int>(StyleDe(m, i), 0, 3));
    // A size of 10 selects index 4. Values outside 6 to 14 show the nearest end: an unset 0 gives
    // -6, brought to 0, so 6 is shown.
    Taille[i]->SetItemIndex(std::clamp<int>(TailleDe(m, i) - 6, 0, 8));
    Ligne[i]->SetText(LigneDe(m, i).str());
  }
  // The first font alone decides whether the fonts count as set, for both lists.
  const bool definie = !e.Police1.str().empty();
  ChoisirPolice(*Police1, e.Police1.str(), definie);
  ChoisirPolice(*Police2, e.Police2.str(), definie);
  for (QLabel* f : {Font3, Font4, Font5}) f->setText(QStringLiteral(" ") + Police2->currentText());
  PrendreRapports();
  // With no logo of its own the base gets the default picture at its largest size, in proportion:
  // the height bar goes to its end and ScrollHChange works out the width and stores both.
  if (WinLogoEtablissement::Logo().Vide()) {
    Proportion->SetCheckedSansNotification(true);
    EnTete().Proportion = 1;
    DeterminerLesMaximas();
    ScrollH->SetPosition(ScrollH->maximum());
    ScrollHChange();
  } else {
    DeterminerLesMaximas();
    barres_ = true;
    ScrollH->SetPosition(EnTete().HauteurLogo);
    ScrollW->SetPosition(EnTete().LargeurLogo);
    barres_ = false;
  }
  Fer_Gauche->setChecked(e.Alignement == 0);
  Fer_Centrer->setChecked(e.Alignement == 1);
  Fer_Droit->setChecked(e.Alignement == 2);
  charge_ = true;
  PeindreApercu();
}

// Stores the texts, sizes, styles, fonts and display boxes in one go, so any of their handlers can
// call it. The logo's size, its proportions and the alignment are stored by their own handlers.
void TFrameEtablissementLogo::AffichageTexte() {
  // While the controls are being filled, some still show old values that would overwrite the
  // record.
  if (!charge_ || FicParametre::InitialisationEnCours) return;
  TypeEnTete& e = EnTete();
  e.AffLogoType = AffLogoType->Checked() ? 1 : 0;
  e.AffichageTexteDroite = AffichageTexteDroite->Checked() ? 1 : 0;
  e.AffichageCadre = CBAffichageCadre->Checked() ? 1 : 0;
  e.AffTexte = AffTexte->Checked() ? 1 : 0;
  for (int i = 0; i < 5; ++i) {
    // The combos offer only 6 to 14.
    TailleDe(e, i) = static_cast<std::int16_t>(Taille[i]->currentText().toInt());
    LigneDe(e, i) = DepuisQString(Ligne[i]->text());
    // A list with nothing selected gives -1, stored as 0, the normal style.
    StyleDe(e, i) = static_cast<std::int16_t>(std::max(Style[i]->currentIndex(), 0));
  }
  // The fonts shown are stored even if the user never chose them: an Arial offered by default
  // counts as set from then on.
  e.Police1 = DepuisQString(Police1->currentText());
  e.Police2 = DepuisQString(Police2->currentText());
  for (QLabel* f : {Font3, Font4, Font5}) f->setText(Police2->currentText());
  FicParametre::SignalerModification();
  PeindreApercu();
}

// Stores the proportion box and gives the bars the limits that fit it. PrendreRapports must have
// run for the current picture.
void TFrameEtablissementLogo::DeterminerLesMaximas() {
  const bool proportion = Proportion->Checked();
  EnTete().Proportion = proportion ? 1 : 0;
  const FrameParametreEtablissementLogo::TBornesTaille b =
      FrameParametreEtablissementLogo::Bornes(proportion, largeurSurHauteur_, hauteurSurLargeur_);
  // A new range can push a bar's position; its handler must not answer before both ranges are in
  // place.
  barres_ = true;
  ScrollW->setRange(b.MinLargeur, b.MaxLargeur);
  ScrollH->setRange(b.MinHauteur, b.MaxHauteur);
  barres_ = false;
  // Kept proportions take the width as the guide and work out the height again.
  if (proportion) ScrollWChange();
}

// The width bar was moved: stores the size and, in proportion, brings the height along.
void TFrameEtablissementLogo::ScrollWChange() {
  // Setting the other bar would call its handler, which would work this one out again from a
  // rounded value. For a 300 x 200 picture, width 101 gives height 67, and 67 would give back
  // width 100: the bar would slip under the user's hand.
  if (barres_) return;
  barres_ = true;
  TypeEnTete& e = EnTete();
  e.LargeurLogo = ScrollW->Position();
  e.HauteurLogo = Proportion->Checked()
                      ? static_cast<std::int32_t>(e.LargeurLogo * hauteurSurLargeur_)
                      : ScrollH->Position();
  ScrollH->SetPosition(e.HauteurLogo);
  barres_ = false;
  if (charge_) FicParametre::SignalerModification();
  PeindreApercu();
}

// The same with the height as the guide: for a 300 x 200 picture, height 50 gives width 75.
void TFrameEtablissementLogo::ScrollHChange() {
  if (barres_) return;
  barres_ = true;
  TypeEnTete& e = EnTete();
  e.HauteurLogo = ScrollH->Position();
  e.LargeurLogo = Proportion->Checked()
                      ? static_cast<std::int32_t>(e.HauteurLogo * largeurSurHauteur_)
                      : ScrollW->Position();
  ScrollW->SetPosition(e.LargeurLogo);
  barres_ = false;
  if (charge_) FicParametre::SignalerModification();
  PeindreApercu();
}

// 0 is left, 1 centre and 2 right. The buttons are set here too, so they match the record whoever
// calls.
void TFrameEtablissementLogo::Aligner(std::uint8_t alignement) {
  EnTete().Alignement = alignement;
  Fer_Gauche->setChecked(alignement == 0);
  Fer_Centrer->setChecked(alignement == 1);
  Fer_Droit->setChecked(alignement == 2);
  FicParametre::SignalerModification();
  PeindreApercu();
}

// Chooses, reads and checks a picture before anything is replaced: each early return leaves the
// logo and the settings as they were.
void TFrameEtablissementLogo::ButtonModifierClick() {
  const std::string filtre = "Bitmaps (*.bmp)|*.bmp";
  std::string fichier;
  if (FrameParametreEtablissementLogo::Services.ChoisirImage)
    fichier = FrameParametreEtablissementLogo::Services.ChoisirImage(filtre);
  else
    fichier = DepuisQString(QFileDialog::getOpenFileName(this, QString(), QString(),
                                                         QStringLiteral("Bitmaps (*.bmp)")));
  if (fichier.empty()) return;
  std::ifstream flux(FIO::VersChemin(fichier), std::ios::binary);
  const std::vector<std::uint8_t> octets((std::istreambuf_iterator<char>(flux)),
                                         std::istreambuf_iterator<char>());
  TImageBitmap image;
  TBoutonsMessage boutons;
  // Reading through the iterators does not alter the state of the stream, so !flux means that the
  // file could not be opened.
  if (!flux || !image.ChargerBMP(octets)) {
    boutons.Inclure(mdbOk);
    VclDialogue::AfficherMessage(true, Traduire("FicParametreEtablissementImageIllisible"), "",
                                 gmInformation, boutons);
    return;
  }
  // The size is judged on the bytes that will be stored, not on those of the file chosen.
  const std::vector<std::uint8_t> enregistre = image.EnBMP();
  if (enregistre.size() > FrameParametreEtablissementLogo::TailleLogoSansQuestion) {
    boutons.Inclure(mdbYes);
    boutons.Inclure(mdbNo);
    // Any answer but yes, closing the dialog included, gives up.
    if (VclDialogue::AfficherMessage(true,
                                     Traduire("FicParametreEtablissementConfirmationTailleLogo"),
                                     "", gmConfirmation, boutons) != mrYes)
      return;
  }
  if (!WinLogoEtablissement::ChargerLogo(enregistre)) return;
  // The order matters: the ratios give the limits, and the limits give the maximum the height bar
  // is set to. A new 200 x 100 logo kept in proportion starts at 168 x 84.
  PrendreRapports();
  DeterminerLesMaximas();
  ScrollH->SetPosition(ScrollH->maximum());
  // Called outright, so the size is stored even if the bar was already at its end and did not
  // move.
  ScrollHChange();
  FicParametre::SignalerModification();
  AffichageTexte();
}

// Reloading the controls brings back the default picture's proportions and its largest size.
void TFrameEtablissementLogo::ButtonSupprimerClick() {
  WinLogoEtablissement::ViderLogo();
  FicParametre::SignalerModification();
  ChargerControles();
}

// Draws from the record and not from the controls, so a handler must store its value before
// calling this.
void TFrameEtablissementLogo::PeindreApercu() {
  QPixmap image(LargeurApercu, HauteurApercu);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is given to the label.
    QPainter toile(&image);
    WinCourrierStructure::DessinerEnteteDansZone(toile, QRect(0, 0, LargeurApercu, HauteurApercu),
                                                 ResolutionApercu, true);
  }
  CadreCanvas->setPixmap(image);
}

}  // namespace zem

/*
 * Builds and runs a modal dialog that lists the existing guardians matching an entry, and hands
 * back the number of the one picked, or 0. The form asks the model for the candidates, makes one
 * box per candidate, stacks the boxes in a scroll area by adding up the heights they return, then
 * sizes itself from the total. The radio buttons all go through one method that stores the choice
 * and redraws every button from it, so the stored number is the reference and the buttons only
 * mirror it. Two small functions also fill a civility combo and read it back.
 */
#include "ui/groups/FicAffIdentificationResponsable.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <string>

#include "framework/Crochets.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinVille.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/groups/WinSaisieResponsable.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace S = WinSaisieResponsable;

const Traduction::TTexte TextesIdentificationResponsable[] = {
    {"FicAffIdentificationResponsableTitre", "Identification du responsable"},
    {"FicAffIdentificationResponsablePanelHaut",
     "Cochez le responsable correspondant à votre saisie."},
    {"FicAffIdentificationResponsableNouveau", "Nouveau responsable"},
    {"FicAffIdentificationResponsableElevesACharge", "Élèves à charge :"},
    {"FicAffIdentificationResponsableValider", "Valider"},
    {"FicAffIdentificationResponsableAnnuler", "Annuler"},
};

constexpr int HauteurLigne = 20;

QLabel* Etiquette(QWidget* parent, const char* nom, const std::string& texte) {
  auto* l = new QLabel(VersQString(texte), parent);
  l->setObjectName(VersQString(nom));
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  l->setFont(f);
  return l;
}

}  // namespace

// The labels are created and shown or hidden here but get no geometry; Disposer must run
// afterwards, because it works from these visibility flags and from Eleves.
TBoiteInfosResponsable::TBoiteInfosResponsable(QWidget* parent, std::uint32_t responsable,
                                               int position)
    : QWidget(parent), Responsable(responsable), Position(position) {
  TResponsable r{};
  WinResponsable::Unite().CopierArticle(responsable, &r);
  RadioBouton = new QRadioButton(
      VersQString(WinCivilite::LibelleCivilite(r.Civilite) + " " + MajusculesAnsi(r.Nom.vue()) +
                  " " + r.Prenoms.str()),
      this);
  RadioBouton->setObjectName(QStringLiteral("RadioBouton"));
  // Exclusivity spans boxes with different parents, which Qt's automatic grouping of siblings does
  // not cover, so Choisir handles it for all the buttons.
  RadioBouton->setAutoExclusive(false);
  QFont gras(QStringLiteral("Arial"));
  gras.setPointSize(9);
  gras.setBold(true);
  RadioBouton->setFont(gras);
  LabelAdresse1 = Etiquette(this, "LabelAdresse1", r.Adresse1.str());
  LabelAdresse2 = Etiquette(this, "LabelAdresse2", r.Adresse2.str());
  LabelAdresse1->setVisible(!r.Adresse1.empty());
  LabelAdresse2->setVisible(!r.Adresse2.empty());
  LabelVille = Etiquette(this, "LabelVille", r.CodePostal.str() + " " + WinVille::LibelleVille(r.Ville));
  Eleves = S::ElevesDuResponsable(responsable);
  LabelTitreEleves =
      Etiquette(this, "LabelTitreEleves", "   " + Traduire("FicAffIdentificationResponsableElevesACharge") + " ");
  LabelEleve1 = Etiquette(this, "LabelEleve1", Eleves.size() > 0 ? "   -" + WinEleve::NomPrenomEleve(Eleves[0]) : "");
  LabelEleve2 = Etiquette(this, "LabelEleve2", Eleves.size() > 1 ? "   -" + WinEleve::NomPrenomEleve(Eleves[1]) : "");
  // The third line is a fixed ellipsis, not a name: with five students the box shows two names,
  // then this line.
  LabelEleve3 = Etiquette(this, "LabelEleve3", "   - ...");
  LabelTitreEleves->setVisible(!Eleves.empty());
  LabelEleve1->setVisible(!Eleves.empty());
  LabelEleve2->setVisible(Eleves.size() > 1);
  LabelEleve3->setVisible(Eleves.size() > 2);
}

// The height follows the taller column. One address gives 3 lines on the left (button, address,
// town); three students give 4 on the right (title, two names, ellipsis), so the box is 20 * 4 + 4
// = 84 high.
int TBoiteInfosResponsable::Disposer(int largeur, int haut) {
  int gauche = 1;  // the radio button
  // isVisibleTo rather than isVisible: the dialog is not on screen yet while it is laid out, so
  // isVisible would be false for every label.
  for (QLabel* l : {LabelAdresse1, LabelAdresse2}) gauche += l->isVisibleTo(this) ? 1 : 0;
  ++gauche;  // the town, always
  int droite = 0;
  for (QLabel* l : {LabelTitreEleves, LabelEleve1, LabelEleve2, LabelEleve3})
    droite += l->isVisibleTo(this) ? 1 : 0;
  const int hauteur = HauteurLigne * std::max(gauche, droite) + 4;
  setGeometry(0, haut, largeur, hauteur);
  // Two columns when the guardian has students.
  const int interieur = (largeur - 4) / (Eleves.empty() ? 1 : 2);
  RadioBouton->setGeometry(2, 2, interieur, HauteurLigne);
  int y = 22;
  for (QLabel* l : {LabelAdresse1, LabelAdresse2, LabelVille}) {
    // A hidden address takes no line, so the town moves up. The student labels below need no such
    // test, since the hidden ones are at the end.
    if (!l->isVisibleTo(this)) continue;
    l->setGeometry(17, y, interieur - 15, HauteurLigne);
    y += HauteurLigne;
  }
  LabelTitreEleves->setGeometry(interieur + 2, 2, interieur, HauteurLigne);
  int ye = 22;
  for (QLabel* l : {LabelEleve1, LabelEleve2, LabelEleve3}) {
    l->setGeometry(interieur + 2, ye, interieur, HauteurLigne);
    ye += HauteurLigne;
  }
  return hauteur;
}

// With no candidate the scroll area shrinks to its 4 pixel margin and only the new guardian button
// can be chosen.
TFicheIdentificationResponsable::TFicheIdentificationResponsable(QWidget* owner,
                                                                 const TSaisieResponsable& saisie,
                                                                 std::uint32_t exclu)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheIdentificationResponsable"));
  SetCaption(Traduire("FicAffIdentificationResponsableTitre"));
  QWidget* c = Client();
  PanelHaut = new QLabel(VersQString(Traduire("FicAffIdentificationResponsablePanelHaut")), c);
  PanelHaut->setObjectName(QStringLiteral("PanelHaut"));
  PanelHaut->setAlignment(Qt::AlignCenter);
  ScrollBoxInfos = new QScrollArea(c);
  ScrollBoxInfos->setObjectName(QStringLiteral("ScrollBoxInfos"));
  auto* contenu = new QWidget;
  contenu->setObjectName(QStringLiteral("ContenuInfos"));
  const std::vector<std::uint32_t> candidats = S::ResponsablesCorrespondants(saisie, exclu);
  int position = 0;
  for (const std::uint32_t r : candidats) {
    auto* b = new TBoiteInfosResponsable(contenu, r, ++position);
    Boites.push_back(b);
    // The number is captured by value because the loop variable is gone by the time of the click.
    // The clicked signal comes from the user's action and not from setChecked, so Choisir does not
    // call itself again.
    connect(b->RadioBouton, &QRadioButton::clicked, this, [this, r] { Choisir(r); });
  }
  PanelBas = new QWidget(c);
  PanelBas->setObjectName(QStringLiteral("PanelBas"));
  RdNouveauResponsable =
      new QRadioButton(VersQString(Traduire("FicAffIdentificationResponsableNouveau")), PanelBas);
  RdNouveauResponsable->setObjectName(QStringLiteral("RdNouveauResponsable"));
  RdNouveauResponsable->setAutoExclusive(false);
  connect(RdNouveauResponsable, &QRadioButton::clicked, this, [this] { Choisir(0); });
  BtnValider = new TXebsSkinButton(PanelBas);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicAffIdentificationResponsableValider"));
  BtnValider->ModalResult = 1;
  BtnAnnuler = new TXebsSkinButton(PanelBas);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicAffIdentificationResponsableAnnuler"));
  BtnAnnuler->ModalResult = 2;
  BtnAnnuler->Cancel = true;

  // Three candidates show at most; beyond, the box scrolls.
  const int largeur = 520, hautHaut = 30, hautBas = 40;
  int total = 0;
  // The scroll bar's width is taken off beforehand so that the bar does not cover the right of the
  // boxes.
  const int usable = largeur - 4 - (Boites.size() > 3 ? ScrollBoxInfos->verticalScrollBar()->sizeHint().width() : 0);
  // Each box starts where the previous one ended: heights of 84 and 44 give tops 0 and 84, and a
  // total of 128.
  for (TBoiteInfosResponsable* b : Boites) total += b->Disposer(usable, total);
  contenu->resize(usable, total);
  // The scroll area takes ownership of the content, created without a parent, and keeps the size
  // just given to it.
  ScrollBoxInfos->setWidget(contenu);
  // The limit is a height, 252 pixels, or three boxes of the tallest kind; four boxes of 44 take
  // 176 and show in full.
  const int visible = std::min(total, 3 * 84);
  SetClientSize(largeur, hautHaut + visible + 4 + hautBas);
  PanelHaut->setGeometry(0, 0, largeur, hautHaut);
  ScrollBoxInfos->setGeometry(0, hautHaut, largeur, visible + 4);
  PanelBas->setGeometry(0, hautHaut + visible + 4, largeur, hautBas);
  RdNouveauResponsable->setGeometry(10, 8, 200, 24);
  BtnValider->setGeometry(largeur - 200, 6, 90, 28);
  BtnAnnuler->setGeometry(largeur - 100, 6, 90, 28);
  // Comes last because it touches every button; the dialog opens with the new guardian checked.
  Choisir(0);
}

// Sets every button again, even the one clicked: without automatic exclusivity, clicking a checked
// button would uncheck it.
void TFicheIdentificationResponsable::Choisir(std::uint32_t responsable) {
  choix_ = responsable;
  for (TBoiteInfosResponsable* b : Boites) b->RadioBouton->setChecked(b->Responsable == choix_);
  RdNouveauResponsable->setChecked(choix_ == 0);
}

namespace FicAffIdentificationResponsable {

std::uint32_t IdentifierResponsable(const TSaisieResponsable& saisie, std::uint32_t exclu) {
  if (Services.Identifier) return Services.Identifier(saisie, exclu);
  TFicheIdentificationResponsable fiche(FenetreDeRattachement(), saisie, exclu);
  // A candidate checked before cancelling is dropped: only result 1, the one set on BtnValider,
  // lets the choice through.
  return fiche.ShowModal() == 1 ? fiche.Choix() : 0;
}

// Each item carries its civility number as data, so reading it back does not depend on the order.
// The index from ItemCivilite, however, must follow the same order as CivilitesParNom. Slots
// already connected to the combo may see passing indexes during the filling.
void RemplirCivilites(QComboBox* combo, std::uint32_t civilite) {
  combo->clear();
  for (const std::uint32_t c : S::CivilitesParNom())
    combo->addItem(VersQString(S::TexteCivilite(c)), c);
  combo->setCurrentIndex(S::ItemCivilite(civilite));
}

std::uint32_t CiviliteDeLItem(const QComboBox* combo) {
  // The index is -1 when the combo is empty or has nothing selected.
  return combo->currentIndex() < 0 ? 0 : combo->currentData().toUInt();
}

void Initialiser() {
  Traduction::AjouterTextes(TextesIdentificationResponsable);
  Crochets::Declarer("FicAffIdentificationResponsable::Services", "zem_ui_groups_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, Identifier)});
}

}  // namespace FicAffIdentificationResponsable
}  // namespace zem

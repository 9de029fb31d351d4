/*
 * Lays out two pictures, each with a bold title and an explanation, on a panel shown inside a help
 * message. The constructor places everything at fixed coordinates, then widens the panel to suit
 * the translated explanations. AfficherAide creates the form for the time of one message and hands
 * over its panel alone.
 */
#include "ui/courses/FicAidePlacementCours.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesAidePlacement[] = {
    {"FicAidePlacementCoursPlaceFixe", "Place fixe"},
    {"FicAidePlacementCoursExplicationsPlaceFixe",
     "Le cours garde sa place : le calcul ne le déplace pas pour placer d'autres cours."},
    {"FicAidePlacementCoursPlaceVariable", "Place variable"},
    {"FicAidePlacementCoursExplicationsPlaceVariable",
     "Le calcul peut déplacer le cours pour placer d'autres cours."},
};

// The picture ends at x 34 and the texts start at 44, which leaves 10 pixels between them.
QLabel* Image(QWidget* parent, const char* nom, const char* image, int y) {
  auto* l = new QLabel(parent);
  l->setObjectName(QLatin1String(nom));
  l->setPixmap(QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, image)));
  l->setGeometry(10, y, 24, 24);
  return l;
}

QLabel* Texte(QWidget* parent, const char* nom, const char* cle, int y, bool gras) {
  auto* l = new QLabel(VersQString(Traduire(cle)), parent);
  l->setObjectName(QLatin1String(nom));
  if (gras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  // Sized once the font is final, and before the constructor reads the label's right edge to set
  // the panel's width.
  l->adjustSize();
  l->move(44, y);
  return l;
}

}  // namespace

TFicheAidePlacementCours::TFicheAidePlacementCours(QWidget* parent) : TForme(parent) {
  setObjectName(QStringLiteral("FicheAidePlacementCours"));
  PanelAidePlacementCours = new QWidget(this);
  PanelAidePlacementCours->setObjectName(QStringLiteral("PanelAidePlacementCours"));
  QWidget* p = PanelAidePlacementCours;
  // A title shares its picture's y and the explanation sits 20 pixels lower; the second group
  // repeats the first 50 pixels down.
  ImageF = Image(p, "ImageF", "CoursFixe", 10);
  LabelPlaceFixe = Texte(p, "LabelPlaceFixe", "FicAidePlacementCoursPlaceFixe", 10, true);
  LabelExplicationsPlaceFixe = Texte(p, "LabelExplicationsPlaceFixe",
                                     "FicAidePlacementCoursExplicationsPlaceFixe", 30, false);
  ImageV = Image(p, "ImageV", "CoursVariable", 60);
  LabelPlaceVariable =
      Texte(p, "LabelPlaceVariable", "FicAidePlacementCoursPlaceVariable", 60, true);
  LabelExplicationsPlaceVariable =
      Texte(p, "LabelExplicationsPlaceVariable",
            "FicAidePlacementCoursExplicationsPlaceVariable", 80, false);
  // The panel as wide as its longest explanation needs.
  int largeur = 300;
  // An explanation ending at pixel 400 makes the panel 420 wide; shorter ones leave it at 300.
  for (const QLabel* l : {LabelExplicationsPlaceFixe, LabelExplicationsPlaceVariable})
    largeur = std::max(largeur, l->geometry().right() + 20);
  PanelAidePlacementCours->setGeometry(0, 0, largeur, 105);
  resize(PanelAidePlacementCours->size());
}

namespace FicAidePlacementCours {

void AfficherAide() {
  // A local form: the panel is its child and must exist until AfficherMessage returns.
  TFicheAidePlacementCours fiche;
  // The buttons are given as a bit mask, here with the mdbOk bit alone.
  VclDialogue::AfficherMessage(true, "", Traduire("FicCreatProprietesDePlacement"),
                               gmAide, BoutonsDeValeur(1u << mdbOk),
                               fiche.PanelAidePlacementCours);
}

void Initialiser() { Traduction::AjouterTextes(TextesAidePlacement); }

}  // namespace FicAidePlacementCours
}  // namespace zem

/*
 * Asks how course priorities are to change and hands the answer back as two booleans.
 * DemanderAffectationPriorite builds a new dialog for each question, adapts it to the number of
 * selected courses, ticks the default choice, runs it modally and reads the radio buttons once it
 * has closed. The buttons themselves hold the answer, and no other state is kept between calls.
 * SetSelection has to come after construction, since it rewrites texts on existing buttons and
 * then has the whole dialog laid out again.
 */
#include "features/councils/ecrans/FicChoixAffectationPrioriteCours.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

// The constructor uses the plural texts; SetSelection swaps in the "0Selection" and "1Selection"
// variants. Keys are matched as strings, so renaming one here means renaming it where it is looked
// up.
const Traduction::TTexte TextesChoixPriorite[] = {
    {"FicChoixAffectationPrioriteCoursTitre", "Priorité des cours gênants"},
    {"FicChoixAffectationPrioriteCoursAffecterTous", "Rendre prioritaires tous les cours"},
    {"FicChoixAffectationPrioriteCoursAffecterSelection", "Rendre prioritaires les cours sélectionnés"},
    {"FicChoixAffectationPrioriteCoursEnleverTous", "Rendre non prioritaires tous les cours"},
    {"FicChoixAffectationPrioriteCoursEnleverSelection", "Rendre non prioritaires les cours sélectionnés"},
    {"FicChoixAffectationPrioriteCoursAnnuler", "Annuler"},
    {"FicChoixAffectationPrioriteCoursValider", "Valider"},
    {"FicChoixAffectationPrioriteCoursAffecter0Selection",
     "Rendre prioritaires les cours sélectionnés (aucun cours sélectionné)"},
    {"FicChoixAffectationPrioriteCoursEnlever0Selection",
     "Rendre non prioritaires les cours sélectionnés (aucun cours sélectionné)"},
    {"FicChoixAffectationPrioriteCoursAffecter1Selection", "Rendre prioritaire le cours sélectionné"},
    {"FicChoixAffectationPrioriteCoursEnlever1Selection", "Rendre non prioritaire le cours sélectionné"},
};

// The parent passed in owns the button. Giving all four the same parent also makes Qt treat them
// as one exclusive group, so ticking one clears the others.
QRadioButton* Choix(QWidget* parent, const char* nom, const char* cle) {
  auto* b = new QRadioButton(VersQString(Traduire(cle)), parent);
  b->setObjectName(VersQString(nom));
  return b;
}

}  // namespace

TFicheChoixAffectationPrioriteCours::TFicheChoixAffectationPrioriteCours(QWidget* owner)
    : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheChoixAffectationPrioriteCours"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicChoixAffectationPrioriteCoursTitre"));
  QWidget* c = Client();
  PanelSaisie = new QWidget(c);
  PanelSaisie->setObjectName(QStringLiteral("PanelSaisie"));
  auto* v = new QVBoxLayout(PanelSaisie);
  BtnAffecterATousLesCours =
      Choix(PanelSaisie, "BtnAffecterATousLesCours", "FicChoixAffectationPrioriteCoursAffecterTous");
  BtnAffecterAuxCoursSelectionnes =
      Choix(PanelSaisie, "BtnAffecterAuxCoursSelectionnes", "FicChoixAffectationPrioriteCoursAffecterSelection");
  BtnEnleverATousLesCours =
      Choix(PanelSaisie, "BtnEnleverATousLesCours", "FicChoixAffectationPrioriteCoursEnleverTous");
  BtnEnleverAuxCoursSelectionnes =
      Choix(PanelSaisie, "BtnEnleverAuxCoursSelectionnes", "FicChoixAffectationPrioriteCoursEnleverSelection");
  for (QRadioButton* b : {BtnAffecterATousLesCours, BtnAffecterAuxCoursSelectionnes, BtnEnleverATousLesCours,
                          BtnEnleverAuxCoursSelectionnes})
    v->addWidget(b);
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicChoixAffectationPrioriteCoursValider"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicChoixAffectationPrioriteCoursAnnuler"));
  // Both buttons only set the modal result; ShowModal returns it, and the choices are read
  // afterwards by the caller.
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
  // Last, because the size is computed from the radio buttons already placed in the panel's
  // layout.
  Disposer();
}

// Laid out again whenever the choices' texts change: the texts for no
// selected course are the longest.
void TFicheChoixAffectationPrioriteCours::Disposer() {
  PanelSaisie->adjustSize();
  const QSize t = PanelSaisie->sizeHint();
  // The panel is at least 300 wide, with 6 on each side. For a hint of 420 by 110, largeur is 432:
  // Valider spans 336 to 426 and Annuler 240 to 330, both at y 124, and the client height is 156.
  const int largeur = std::max(t.width(), 300) + 12;
  PanelSaisie->setGeometry(6, 6, largeur - 12, t.height());
  BtnValider->setGeometry(largeur - 96, t.height() + 14, 90, 24);
  BtnAnnuler->setGeometry(largeur - 192, t.height() + 14, 90, 24);
  SetClientSize(largeur, t.height() + 46);
}

// Zero and one have their own wording; for two or more, neither branch runs and the constructor's
// plural texts stay on the new dialog. Only zero disables the two choices for selected courses.
// The layout is redone at the end because the new texts can change the panel's width.
void TFicheChoixAffectationPrioriteCours::SetSelection(std::int32_t nombre) {
  if (nombre == 0) {
    BtnAffecterAuxCoursSelectionnes->setText(VersQString(Traduire("FicChoixAffectationPrioriteCoursAffecter0Selection")));
    BtnEnleverAuxCoursSelectionnes->setText(VersQString(Traduire("FicChoixAffectationPrioriteCoursEnlever0Selection")));
  } else if (nombre == 1) {
    BtnAffecterAuxCoursSelectionnes->setText(VersQString(Traduire("FicChoixAffectationPrioriteCoursAffecter1Selection")));
    BtnEnleverAuxCoursSelectionnes->setText(VersQString(Traduire("FicChoixAffectationPrioriteCoursEnlever1Selection")));
  }
  BtnAffecterAuxCoursSelectionnes->setEnabled(nombre != 0);
  BtnEnleverAuxCoursSelectionnes->setEnabled(nombre != 0);
  Disposer();
}

// The default is a choice for all courses, which SetSelection never disables, so there is a valid
// answer even with nothing selected.
void TFicheChoixAffectationPrioriteCours::FormShow() { BtnAffecterATousLesCours->setChecked(true); }

namespace FicChoixAffectationPrioriteCours {

bool DemanderAffectationPriorite(std::int32_t selectionnes, bool& prioritaire, bool& tous) {
  TFicheChoixAffectationPrioriteCours fiche(FenetreDeRattachement());
  fiche.SetSelection(selectionnes);
  fiche.FormShow();
  const bool valide = fiche.ShowModal() == mrOk;
  // The four exclusive buttons encode two independent answers: "Enlever" for the selected courses
  // gives prioritaire false and tous false, "Affecter" for all gives true and true. Both outputs
  // are written even after a cancel, so they count only when the function returns true.
  prioritaire = fiche.BtnAffecterATousLesCours->isChecked() || fiche.BtnAffecterAuxCoursSelectionnes->isChecked();
  tous = fiche.BtnAffecterATousLesCours->isChecked() || fiche.BtnEnleverATousLesCours->isChecked();
  return valide;
}

// Registers the texts that the constructor and SetSelection look up by key, so it belongs before
// the first dialog is opened.
void Initialiser() { Traduction::AjouterTextes(TextesChoixPriorite); }

}  // namespace FicChoixAffectationPrioriteCours
}  // namespace zem

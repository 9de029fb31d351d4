/*
 * Shows a small modal window that returns one choice among four, numbered 0 to 3. Bit 1 of that
 * number means removing and bit 0 means the selection, and PreChoix, Preparer and Choix share this
 * coding. The constructor creates the controls and their captions from a key prefix; Preparer then
 * sets the title, the states and the positions, so it has to run before ShowModal.
 * SaisirRapidement chains these steps and reads the choice only after validation.
 */
#include "ui/courses/FicSaisieRapideContrainte.h"

#include <QLabel>

#include <algorithm>
#include <tuple>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

// Each key is the window's prefix followed by a suffix that the constructor spells out. Renaming a
// suffix means changing it there and in the table of the derived window too.
const Traduction::TTexte TextesSaisieRapide[] = {
    {"FicSaisieRapideContrainteSaisieRapide", "Saisie rapide"},
    {"FicSaisieRapideContrainteTitre", "Incompatibilité : "},
    {"FicSaisieRapideContrainteBtnValiser", "Valider"},
    {"FicSaisieRapideContrainteBtnAnnuler", "Annuler"},
    {"FicSaisieRapideContrainteAffecter", "Affecter"},
    {"FicSaisieRapideContrainteEnlever", "Enlever"},
    {"FicSaisieRapideContrainteTout", "à toutes les classes"},
    {"FicSaisieRapideContrainteSelection", "aux classes sélectionnées"},
};

constexpr int Bord = 8;
constexpr int Largeur = 300;

}  // namespace

TFicheSaisieRapideContrainte::TFicheSaisieRapideContrainte(const std::string& prefixe,
                                                           QWidget* owner)
    : TXeSkinFormArrondie(owner), prefixe_(prefixe) {
  setObjectName(QStringLiteral("FicheSaisieRapideContrainte"));
  SetXeSkinData(Habillage(0));
  SetCaption(Traduire(prefixe_ + "SaisieRapide"));
  QWidget* c = Client();
  const auto label = [c](const char* nom) {
    auto* l = new QLabel(c);
    l->setObjectName(QLatin1String(nom));
    return l;
  };
  LabelTitre = label("LabelTitre");
  LabelTitre->setWordWrap(true);
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  LabelAffecter = label("LabelAffecter");
  LabelAffecter->setText(VersQString(Traduire(prefixe_ + "Affecter")));
  LabelEnlever = label("LabelEnlever");
  LabelEnlever->setText(VersQString(Traduire(prefixe_ + "Enlever")));
  const auto radio = [this, c](const char* nom, const char* suffixe) {
    auto* r = new TXeSkinRadioButton(c);
    r->setObjectName(QLatin1String(nom));
    r->SetCaption(Traduire(prefixe_ + suffixe));
    return r;
  };
  // Both pairs take the same two captions; only the label above a pair tells assigning from
  // removing.
  RB1 = radio("RB1", "Tout");
  RB2 = radio("RB2", "Selection");
  RB3 = radio("RB3", "Tout");
  RB4 = radio("RB4", "Selection");
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire(prefixe_ + "BtnValiser"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire(prefixe_ + "BtnAnnuler"));
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] { SetModalResult(mrOk); });
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this,
                   [this] { SetModalResult(mrCancel); });
}

void TFicheSaisieRapideContrainte::Preparer(const std::string& titre, int preChoix,
                                            bool avecSelection) {
  LabelTitre->setText(VersQString(titre));
  RB2->setEnabled(avecSelection);
  RB4->setEnabled(avecSelection);
  // Without a selection a choice on it falls back on all the rows.
  if (!avecSelection && (preChoix & 1)) --preChoix;
  // The position in this array is the choice's number, so its order must stay the same as in
  // Choix.
  TXeSkinRadioButton* const boutons[] = {RB1, RB2, RB3, RB4};
  for (int i = 0; i < 4; ++i) boutons[i]->SetCheckedSansNotification(i == preChoix);
  // Both buttons take the size wanted by BtnValider, with a minimum of 80 by 22 pixels; the
  // caption of BtnAnnuler is not measured.
  const int hb = std::max(BtnValider->sizeHint().height(), 22);
  const int lb = std::max(BtnValider->sizeHint().width(), 80);
  int y = Bord;
  LabelTitre->setGeometry(Bord, y, Largeur - 2 * Bord, 34);
  y += 40;
  // Each pass places a label and its two buttons in a band of 70 pixels. The bands start at 48 and
  // 118, which puts the bottom buttons at 188; with a height of 22 the client area is 188 + 22 + 8
  // = 218 high.
  for (auto [label, a, b] : {std::tuple{LabelAffecter, RB1, RB2}, {LabelEnlever, RB3, RB4}}) {
    label->setGeometry(Bord, y, Largeur - 2 * Bord, 18);
    a->setGeometry(Bord + 16, y + 20, Largeur - 2 * Bord - 16, 20);
    b->setGeometry(Bord + 16, y + 42, Largeur - 2 * Bord - 16, 20);
    y += 70;
  }
  BtnValider->setGeometry(Largeur - Bord - 2 * lb - 6, y, lb, hb);
  BtnAnnuler->setGeometry(Largeur - Bord - lb, y, lb, hb);
  BtnValider->setDefault(true);
  SetClientSize(Largeur, y + hb + Bord);
  BtnValider->setFocus();
}

int TFicheSaisieRapideContrainte::Choix() const {
  const TXeSkinRadioButton* const boutons[] = {RB1, RB2, RB3, RB4};
  // A checked button counts only while enabled, so a choice on the selection can't come out when
  // no rows are selected.
  for (int i = 0; i < 4; ++i)
    if (boutons[i]->Checked() && boutons[i]->isEnabled()) return i;
  return -1;
}

namespace FicSaisieRapideContrainte {

int PreChoix(bool retirer, bool avecSelection) {
  // Removing on a selection gives 2 + 1 = 3, the index of RB4; assigning without one gives 0, RB1.
  return (retirer ? 2 : 0) + (avecSelection ? 1 : 0);
}

int SaisirRapidement(const std::string& prefixe, const std::string& titre, int preChoix,
                     bool avecSelection) {
  TFicheSaisieRapideContrainte fiche(prefixe, FenetreDeRattachement());
  fiche.Preparer(titre, preChoix, avecSelection);
  // -1 also comes back after validation if no enabled button is checked, so callers can't tell
  // that case from a cancel.
  return fiche.ShowModal() == mrOk ? fiche.Choix() : -1;
}

void Initialiser() { Traduction::AjouterTextes(TextesSaisieRapide); }

}  // namespace FicSaisieRapideContrainte
}  // namespace zem

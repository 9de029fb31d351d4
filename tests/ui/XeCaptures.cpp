// A sample of each kind of skinned control and dialog, drawn to a picture:
// every sample must draw; with ZEM_CAPTURES naming a folder, the pictures
// are written there as PNG files for a look.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/FicPanelZEMMessage.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeEcranPatience.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeMenus.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFormArrondie.h"
#include "ui/skin/XeSkinFrame.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/skin/XebsSkinPageControl.h"
#include "ui/skin/XebsSkinScrollBar.h"

namespace zem {
namespace {

// Draws the widget (shown first) and writes it when asked.
void Capturer(QWidget& w, const char* nom) {
  // Pending events are handled before the picture is taken, so that the layout and polish that
  // follow a show are done by then.
  w.show();
  QApplication::processEvents();
  const QPixmap image = w.grab();
  EXPECT_FALSE(image.isNull()) << nom;
  EXPECT_GT(image.width(), 10) << nom;
  // Without the variable, the test still checks that the widget draws. The folder name is decoded
  // as a file name, since the environment gives it in the system's encoding.
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(image.save(QFile::decodeName(dossier) + QStringLiteral("/%1.png").arg(nom))) << nom;
  }
  // Hidden again so that one sample does not stay on screen over the next.
  w.hide();
}

// The control belongs to its parent, which deletes it, so callers keep the pointer only to set it
// up. The position is relative to that parent: inside a group box, it counts from the box's
// corner.
template <class T>
T* Placer(QWidget* parent, int x, int y, int l, int h) {
  auto* c = new T(parent);
  c->setGeometry(x, y, l, h);
  return c;
}

// The content of the first dialog sample. The dialog is given a factory for this class and not an
// instance, so the controls are made in ChargerRessource.
class TCadreReglages : public TXeSkinFrame {
 public:
  explicit TCadreReglages(QWidget* parent) : TXeSkinFrame(parent) {}
  bool ChargerRessource() override {
    resize(360, 150);
    auto* puce = Placer<TXeSkinPuceTitre>(Contenu(), 8, 6, 300, 18);
    puce->SetCaption("Sauvegarde automatique");
    auto* groupe = Placer<TXeSkinCheckBoxGroupBox>(Contenu(), 8, 30, 340, 110);
    groupe->SetCaption("Enregistrer toutes les");
    auto* combo = Placer<TXebsSkinComboBox>(groupe, 12, 26, 120, 22);
    for (const char* t : {"5 minutes", "10 minutes", "30 minutes"}) combo->AjouterElement(t);
    combo->SetItemIndex(1);
    auto* date = Placer<TXebsSkinDateEdit>(groupe, 150, 26, 120, 22);
    // A fixed date keeps the picture the same from one day to the next.
    date->SetDateSansEvenement(EncodeDate(2024, 9, 2));
    auto* jauge = Placer<TXebsSkinGaugeLabels>(groupe, 12, 60, 300, 36);
    // 45 out of 120 is 37.5 percent, so the picture tells a share of the maximum from the bare
    // value.
    jauge->SetMaxValue(120);
    jauge->SetValue(45);
    jauge->ShowProgressText = true;
    groupe->SetCBChecked(true);
    return true;
  }
};

TEST(Captures, ControlsInTheSkinsColours) {
  TXeSkinFormArrondie fiche(nullptr, "Contrôles habillés");
  fiche.SetXeSkinData(Habillage(1));
  fiche.SetClientSize(520, 330);
  // The controls go into the client area and not onto the form itself. They all belong to the form
  // in the end, which removes them when it goes out of scope.
  QWidget* c = fiche.Client();
  auto* titre = Placer<TXeSkinPanelTitre>(c, 0, 0, 520, 24);
  titre->SetCaption("Emploi du temps de 6A");
  titre->SetBoutonConfiguration(true);
  titre->SetBasculeCours(true);
  const char* cases[] = {"Matières", "Classes et parties", "Salles"};
  // Rows are 22 pixels apart for a height of 20, so the tops are at 34, 56 and 78 and no two boxes
  // touch.
  for (int i = 0; i < 3; ++i) {
    auto* b = Placer<TXeSkinCheckBox>(c, 10, 34 + i * 22, 160, 20);
    b->SetCaption(cases[i]);
    // The second box is left unchecked, so that one picture shows both states.
    b->SetCheckedSansNotification(i != 1);
  }
  const char* radios[] = {"Hebdomadaire", "Quinzaine 1", "Quinzaine 2"};
  for (int i = 0; i < 3; ++i) {
    auto* r = Placer<TXeSkinRadioButton>(c, 180, 34 + i * 22, 140, 20);
    r->SetCaption(radios[i]);
    r->SetCheckedSansNotification(i == 0);
  }
  // The third column adds the states the first one lacks: grayed, then disabled.
  auto* gris = Placer<TXeSkinCheckBox>(c, 330, 34, 160, 20);
  gris->SetCaption("Grisée");
  gris->SetState(TCheckBoxState::cbGrayed);
  auto* inactive = Placer<TXeSkinCheckBox>(c, 330, 56, 160, 20);
  inactive->SetCaption("Inactive");
  inactive->setEnabled(false);
  auto* groupe = Placer<TXeSkinGroupBox>(c, 10, 108, 240, 90);
  groupe->SetCaption("Périodes");
  auto* edit = Placer<TXebsSkinEdit>(groupe, 10, 22, 140, 22);
  edit->SetText("Lycée Victor Hugo");
  auto* spin = Placer<TXebsSkinSpinEdit>(groupe, 160, 22, 60, 22);
  spin->SetValue(12);
  auto* masque = Placer<TXebsSkinMaskEdit>(groupe, 10, 52, 100, 22);
  // The mask comes first, so that the four digits of 0830 find their places around its colon.
  masque->SetEditMask("00:00;1;_");
  masque->SetText("0830");
  auto* panneau = Placer<TXebsSkinPanelEdit>(c, 260, 108, 240, 24);
  panneau->SetCaption("Date de grade : 01/09/2021");
  auto* memo = Placer<TXeSkinMemo>(c, 260, 140, 240, 58);
  memo->SetText("Première ligne\r\nDeuxième ligne");
  auto* pages = Placer<TXebsSkinPageControlPopup>(c, 10, 206, 300, 110);
  // The pages are not kept in variables: nothing else is set on them here, and the page control is
  // handed to each as it is made.
  new TXebsSkinTabSheet(pages, "Cours non placés");
  new TXebsSkinTabSheet(pages, "Liste des élèves");
  auto* jauge = Placer<TXebsSkinGauge>(c, 320, 206, 180, 18);
  jauge->SetValue(70);
  jauge->ShowProgressText = true;
  auto* barre = Placer<TXebsSkinScrollBar>(c, 320, 232, 180, 16);
  barre->setOrientation(Qt::Horizontal);
  barre->SetParams(30, 0, 100);
  auto* arrondi = Placer<TXePanelArrondi>(c, 320, 256, 180, 60);
  arrondi->SetBordure(true);
  arrondi->SetIndiceCouleur(2);
  Capturer(fiche, "controles");
}

TEST(Captures, DialogsOfEachKind) {
  // The prefix outlives the dialogs, so the one in force is kept and put back at the end. The
  // checks in Capturer do not leave the test when they fail, so that last line is still reached.
  const std::string prefixe = VclDialogue::PrefixeTitre();
  VclDialogue::DefinirPrefixeTitre("ZEM");
  {
    // Each sample has its own block, so one dialog is destroyed before the next is made.
    TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, "Réglages",
                             TXeSkinBoiteDeDialogue::FabriqueDe<TCadreReglages>(), nullptr);
    Capturer(d, "dialogue-cadre");
  }
  {
    TXeConfirmationNCheckBox d(nullptr, {XeBYes, XeBNo}, nullptr);
    d.SetTitreMessage("Vider la séance");
    d.SetMessage("La séance du lundi 8h00 sera vidée.");
    d.SetTitreQuestion("Que faut-il enlever ?");
    // The first two boxes are ticked and the third is not, for a picture of both.
    d.AjouterCaseACocher("Les matières", 0, "", -1, true);
    d.AjouterCaseACocher("Les classes et les parties", 0, "", -1, true);
    d.AjouterCaseACocher("Les salles", 2);
    Capturer(d, "dialogue-confirmation-cases");
  }
  {
    TXeSkinBoiteDeDialogueNCheckBox d(nullptr, {XeBCancel, XeBOK}, nullptr);
    d.SetCaption("Affectation");
    d.SetMessage("Quels groupes affecter ?");
    d.AjouterBoutonRadio("La sélection", 0, "0", -1, true);
    d.AjouterBoutonRadio("L'extraction", 0, "1");
    d.AjouterBoutonRadio("Tous", 0, "2");
    // The key given when the button was added finds it again: "1" is the extraction, shown
    // disabled between two enabled choices.
    d.SetActif("1", false);
    Capturer(d, "dialogue-radios");
  }
  {
    QWidget fiche;
    auto* panel = TFichePanelZEMMessage::CreerPanelZEMMessageAvecCheckBox(
        &fiche, "Services", "Que faut-il imprimer ?", 300, 0, 0, false,
        {{"Les services", nullptr, true}, {"Les totaux", nullptr, false}});
    // The panel is made as a child of a form that is never shown, so it would not appear.
    // Detached, it becomes a window of its own, and nobody deletes it any more, hence the guard on
    // the next line.
    panel->setParent(nullptr);
    std::unique_ptr<QWidget> garde(panel);
    Capturer(*panel, "panneau-message");
  }
  {
    auto fiche = XeEcranPatience::CreerFichePatience(nullptr, "Import SCONET", "Lecture des élèves",
                                                     true, true, true, "Traces de l'import");
    // The progress and the traces are set before the capture, so that the picture shows a bar
    // partly filled and a list with lines in it.
    fiche->SetPourcentage(35);
    fiche->AjouterTrace("Classe 6A : 28 élèves");
    fiche->AjouterTrace("Classe 6B : 27 élèves");
    Capturer(*fiche, "ecran-patience");
  }
  {
    TXePopupMenu menu;
    menu.addAction(QStringLiteral("Ouvrir"));
    menu.addSeparator();
    // The text after the tab is drawn by Qt as the shortcut, in its own column.
    menu.addAction(QStringLiteral("Enregistrer\tCtrl+S"))->setCheckable(true);
    // This reaches the last entry added, so it must stay before the next addAction.
    menu.actions().back()->setChecked(true);
    menu.addAction(QStringLiteral("Quitter"))->setEnabled(false);
    menu.Popup(0, 0);
    QApplication::processEvents();
    // An entry is made active once the menu is open, so that the picture shows the highlight too.
    menu.setActiveAction(menu.actions().front());
    Capturer(menu, "menu");
  }
  VclDialogue::DefinirPrefixeTitre(prefixe);
}

}  // namespace
}  // namespace zem

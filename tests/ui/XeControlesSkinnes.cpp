// The skinned controls: how skin data passes down, which events fire and when
// (check boxes and radio groups, combo boxes, dates, pages, edits), the
// in-place date entry as the open entry, and the sizes the owners lay out by.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <string>
#include <vector>

#include "XeEvenements.h"
#include "support/ApplicationEcrans.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/Canevas.h"
#include "framework/controles/Saisies.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/FicDateTimePicker.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFormArrondie.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XeSkinPanelArrondi.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/skin/XebsSkinPageControl.h"
#include "ui/skin/XebsSkinScrollBar.h"

namespace zem {
namespace {

// The window is skinned only after its tree is built, so the test covers the pass down to controls
// already there; the later blocks cover controls that arrive afterwards.
TEST(XeCustomSkinnable, SkinDataPassesToControlsWithoutTheirOwn) {
  TXeSkinFormArrondie fiche;
  auto* panneau = new TXeSkinPanel(fiche.Client());
  // Holds no skin of its own, so the pass down has to go through it to reach sous; a walk that
  // stopped at the first unskinned widget would leave sous bare.
  auto* simple = new QWidget(panneau);  // a plain widget between them
  auto* sous = new TXeSkinCheckBox(simple);
  auto* propre = new TXeSkinCheckBox(panneau);
  auto* dansPropre = new TXeSkinPanel(propre);
  TXebsSkinData bleu(XeConstantes::JeuCouleurs(14)), vert(XeConstantes::JeuCouleurs(16));
  std::vector<const TXebsSkinData*> changements;
  sous->SetSurChangementSkin([&](const TXebsSkinData* s) { changements.push_back(s); });
  int postInit = 0;
  sous->OnPostInitSkinData = [&] { ++postInit; };

  // Set before the window's skin on purpose: the later pass down from fiche must then leave propre
  // alone, and also dansPropre, which took its skin from propre and not from the window.
  propre->SetXeSkinData(&vert);
  fiche.SetXeSkinData(&bleu);
  EXPECT_EQ(panneau->GetXeSkinData(), &bleu);
  EXPECT_EQ(sous->GetXeSkinData(), &bleu);
  EXPECT_TRUE(sous->EstSkinne());
  EXPECT_EQ(propre->GetXeSkinData(), &vert);  // its own skin stays
  EXPECT_EQ(dansPropre->GetXeSkinData(), &vert);
  // Comparing the whole list pins both the skin reported and the number of reports: one change,
  // one entry, although the skin came down through two levels.
  EXPECT_EQ(changements, std::vector<const TXebsSkinData*>{&bleu});
  EXPECT_EQ(postInit, 1);
  // The panel takes the colour of its skin's set.
  EXPECT_EQ(panneau->Couleur(), CouleurDuJeu(bleu.SkinJeuxCouleurs(), 0));

  // A control made inside or moved into a skinned window takes its skin.
  auto* nouvelle = new TXeSkinCheckBox(fiche.Client());
  EXPECT_EQ(nouvelle->GetXeSkinData(), &bleu);
  TXeSkinCheckBox seule;
  EXPECT_FALSE(seule.EstSkinne());
  EXPECT_EQ(seule.SkinEffectif(), Habillage(0));
  auto* deplacee = new TXeSkinCheckBox;
  // Built without a parent and never given a skin directly, so setParent alone has to bring it the
  // panel's skin.
  deplacee->setParent(panneau);
  EXPECT_EQ(deplacee->GetXeSkinData(), &bleu);
  // Giving it none takes the surrounding skin again.
  propre->SetXeSkinData(nullptr);
  // A null skin therefore means "follow the parent", not "be unskinned", and the change runs on to
  // the controls inside, which leave vert with it.
  EXPECT_EQ(propre->GetXeSkinData(), &bleu);
  EXPECT_EQ(dansPropre->GetXeSkinData(), &bleu);
}

// A parent with check boxes and radio buttons, and the clicks they report.
struct Cases {
  // Parent of every box made here, so Qt deletes them with it and the tests hold plain pointers.
  // Radio buttons made by one Cases share this parent, which is what puts equal group numbers into
  // one group.
  QWidget parent;
  std::vector<std::string> clics;
  TXeSkinCheckBox* Case(const char* nom) {
    auto* c = new TXeSkinCheckBox(&parent);
    Suivre(c, nom);
    return c;
  }
  TXeSkinRadioButton* Radio(const char* nom, int groupe) {
    auto* r = new TXeSkinRadioButton(&parent);
    r->GroupIndex = groupe;
    Suivre(r, nom);
    return r;
  }
  // Takes the common base, so check boxes and radio buttons report into the same list, and the
  // order of clicks across both kinds can be compared.
  void Suivre(TXeCustomCBRB* c, const char* nom) {
    c->setObjectName(QLatin1String(nom));
    c->SetCaption(nom);
    // No layout sizes these boxes, so they take their own hint; a simulated click at half the
    // height then falls on the control.
    c->resize(c->sizeHint());
    // The handler keeps this and the pointer nom, not a copy of the text: the Cases must stay in
    // place and nom must outlive the box, which string literals do.
    c->OnClick = [this, nom](TXeCustomCBRB&) { clics.push_back(nom); };
  }
};

// Each row gives the starting state, the value set, the way it is set and the number of clicks
// expected. A report needs a real change, the notifying setter and no loading in progress.
TEST(XeCustomCBRB, CheckBoxNotifiesEveryChangeOfItsState) {
  struct Cas {
    const char* nom;
    bool depart;
    bool valeur;
    bool sansNotification;
    bool chargement;
    int clics;
  } cas[] = {
      {"ticked", false, true, false, false, 1},
      {"unticked", true, false, false, false, 1},
      {"unchanged", true, true, false, false, 0},
      {"without notification", false, true, true, false, 0},
      {"while loading", false, true, false, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Cases f;
    TXeSkinCheckBox* b = f.Case("b");
    // The starting state goes in silently and before Chargement is raised, so the count below
    // belongs to the tested change alone.
    b->SetCheckedSansNotification(c.depart);
    b->Chargement = c.chargement;
    if (c.sansNotification)
      b->SetCheckedSansNotification(c.valeur);
    else
      b->SetChecked(c.valeur);
    // Checked in each row: suppressing the report must not suppress the change itself.
    EXPECT_EQ(b->Checked(), c.valeur);
    EXPECT_EQ(static_cast<int>(f.clics.size()), c.clics);
  }
}

TEST(XeCustomCBRB, RadioButtonsOfAGroupWithinTheirParent) {
  Cases f;
  TXeSkinRadioButton* a1 = f.Radio("a1", 0);
  TXeSkinRadioButton* a2 = f.Radio("a2", 0);
  TXeSkinRadioButton* b1 = f.Radio("b1", 2);
  TXeSkinRadioButton* b2 = f.Radio("b2", 2);
  QWidget ailleurs;
  auto* autreParent = new TXeSkinRadioButton(&ailleurs);
  // Checked before the others so that a group search reaching beyond its own parent would show up
  // as this button going out.
  autreParent->SetCheckedSansNotification(true);
  a1->SetChecked(true);
  b1->SetChecked(true);
  // Checking b1 in group 2 after a1 in group 0 adds just its own entry; a1 is not touched.
  EXPECT_EQ(f.clics, (std::vector<std::string>{"a1", "b1"}));
  // Another of the group: the first goes out silently, the new one reports.
  a2->SetChecked(true);
  EXPECT_FALSE(a1->Checked());
  EXPECT_TRUE(b1->Checked());           // another group number
  EXPECT_TRUE(autreParent->Checked());  // another parent
  EXPECT_EQ(f.clics.back(), "a2");
  // Unchecking a radio button reports nothing; checking it silently unchecks the others.
  a2->SetChecked(false);
  // Three entries so far: a1, b1, a2. The next silent check of b2 must turn b1 off and still leave
  // three.
  EXPECT_EQ(f.clics.size(), 3u);
  b2->SetCheckedSansNotification(true);
  EXPECT_FALSE(b1->Checked());
  EXPECT_EQ(f.clics.size(), 3u);
  // A click of the user checks it; a click on the checked one does nothing.
  f.parent.resize(200, 100);
  b1->click();
  EXPECT_TRUE(b1->Checked());
  EXPECT_FALSE(b2->Checked());
  b1->click();
  EXPECT_TRUE(b1->Checked());
  // The click on b1 adds the fourth entry and turns b2 off without one; the second click on b1
  // adds nothing, as a radio button is not unchecked by clicking it.
  EXPECT_EQ(f.clics, (std::vector<std::string>{"a1", "b1", "a2", "b1"}));
}

// Covers the mouse, the space bar and click() on one box, then the three-state cycle: checked,
// grayed, unchecked.
TEST(XeCustomCBRB, UserClicksAndTheGrayedState) {
  Cases f;
  TXeSkinCheckBox* b = f.Case("b");
  tests::Cliquer(b, QPoint(5, b->height() / 2));
  EXPECT_TRUE(b->Checked());
  tests::Taper(b, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  EXPECT_FALSE(b->Checked());
  b->AllowGrayed = true;
  b->SetChecked(true);
  b->click();
  EXPECT_EQ(b->State(), TCheckBoxState::cbGrayed);
  EXPECT_FALSE(b->Checked());  // a grayed box reads as not checked
  b->click();
  EXPECT_EQ(b->State(), TCheckBoxState::cbUnchecked);
  // One report for each change: the mouse click, the space bar, SetChecked(true), the click to
  // grayed and the click to unchecked. Grayed to unchecked counts too, although Checked() reads
  // false on both sides.
  EXPECT_EQ(f.clics.size(), 5u);
  // The hint has to exceed the caption's width, as the box is drawn beside the text.
  EXPECT_GT(b->sizeHint().width(), QFontMetrics(b->font()).horizontalAdvance("b"));
}

TEST(XeCustomCBRB, TheFocusFrameLeavesTheCaptionReadable) {
  // A ticked box and a checked radio button, each with the focus: their
  // caption keeps the background under it, outlined only.
  for (const bool radio : {false, true}) {
    QWidget fenetre;
    fenetre.resize(200, 40);
    TXeCustomCBRB* c = radio ? static_cast<TXeCustomCBRB*>(new TXeSkinRadioButton(&fenetre))
                             : static_cast<TXeCustomCBRB*>(new TXeSkinCheckBox(&fenetre));
    c->SetCaption("Hebdomadaire");
    c->SetChecked(true);
    c->setGeometry(8, 10, 150, 18);
    fenetre.show();
    // Qt gives the keyboard focus only within the active window; without this the ASSERT on
    // hasFocus below could fail before anything is measured.
    QApplication::setActiveWindow(&fenetre);
    c->setFocus();
    ASSERT_TRUE(c->hasFocus()) << radio;
    const QImage image = c->grab().toImage();
    // Counts dark pixels in the caption's area only: starting at x = 24 skips the box on the left,
    // and the margins skip the control's edges. At 150 by 18 pixels the area is 86 by 14, so 1204
    // pixels, of which at most 401 may be dark. A filled focus rectangle would go far beyond that.
    int sombres = 0, total = 0;
    for (int y = 2; y < image.height() - 2; ++y)
      for (int x = 24; x < image.width() - 40; ++x, ++total)
        if (qGray(image.pixel(x, y)) < 80) ++sombres;
    // The letters alone are dark: far less than half of the caption's box.
    EXPECT_LT(sombres * 3, total) << (radio ? "radio button" : "check box") << " " << sombres
                                  << "/" << total;
  }
}

TEST(XeSkinCheckBoxGroupBox, CaptionBoxEnablesTheContentThenReports) {
  TXeSkinCheckBoxGroupBox g;
  g.SetCaption("Services");
  auto* enseignants = new TXeSkinCheckBox(&g);
  auto* avecEnseignants = new TXeSkinCheckBox(&g);
  std::vector<std::string> evenements;
  g.OnCBClick = [&](TXeSkinCheckBoxGroupBox&) { evenements.push_back("clic"); };
  // The owner's rule for avecEnseignants depends on a second box. It has to run after the group
  // has enabled its whole content, or the group would enable avecEnseignants again over the
  // owner's decision.
  g.SurActivation = [&](TXeSkinCheckBoxGroupBox& s) {
    evenements.push_back("activation");
    avecEnseignants->setEnabled(s.CBChecked() && enseignants->Checked());
  };
  // The caption box starts unchecked, so this changes no state, yet it still brings the content's
  // enabling into line. Owners can call it at start-up without setting off their own handlers.
  g.SetCBChecked(false);  // unchanged: the content follows, nothing reported
  EXPECT_FALSE(enseignants->isEnabled());
  EXPECT_TRUE(evenements.empty());
  // The user's way in: the click on the caption box enables the content, then calls OnCBClick,
  // then SurActivation, in the order the list below pins.
  g.CaseTitre->click();
  EXPECT_TRUE(g.CBChecked());
  EXPECT_TRUE(enseignants->isEnabled());
  EXPECT_FALSE(avecEnseignants->isEnabled());  // the owner's own rule, run after
  EXPECT_EQ(evenements, (std::vector<std::string>{"clic", "activation"}));
  g.SetCBChecked(false);
  EXPECT_FALSE(enseignants->isEnabled());
  // The caption box sits in the group but must escape the disabling, otherwise the user could not
  // turn the group on again.
  EXPECT_TRUE(g.CaseTitre->isEnabled());
  // Unlike the unchanged call above, this one changes the state, so the program's call reports
  // both events again: two and two make four.
  EXPECT_EQ(evenements.size(), 4u);
  EXPECT_EQ(g.CaseTitre->Caption(), "Services");
}

TEST(XebsSkinComboBox, OnlyTheUsersChoicesReport) {
  TXebsSkinComboBox c;
  int changements = 0;
  c.OnChange = [&](TXebsSkinComboBox&) { ++changements; };
  // Returns the index of the item added, 0 for the first. The second argument is the value stored
  // with it, read back by Valeur, so the item at index 2 gives 3.
  EXPECT_EQ(c.AjouterElement("Lundi", 1), 0);
  c.AjouterElement("Mardi", 2);
  c.AjouterElement("Mercredi", 3);
  EXPECT_EQ(c.IndiceDe("Mardi"), 1);
  // The search is exact, case included; -1 means not found, the same number ItemIndex uses for no
  // choice.
  EXPECT_EQ(c.IndiceDe("mardi"), -1);
  EXPECT_EQ(c.IndiceDe("Dimanche"), -1);
  EXPECT_EQ(c.Valeur(2), 3);
  c.SetItemIndex(2);
  EXPECT_EQ(c.Text(), "Mercredi");
  c.SetItemIndex(7);  // out of range: no item
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(changements, 0);
  // The user picks with the keyboard.
  c.SetItemIndex(0);
  // One step down from item 0 to item 1 counts as the user's choice, the first call of OnChange in
  // this test.
  tests::Taper(&c, Qt::Key_Down);
  EXPECT_EQ(c.ItemIndex(), 1);
  EXPECT_EQ(changements, 1);
  // Emptying drops the current item from 1 to -1 without a report, so owners can refill a list
  // without seeing a false choice.
  c.Vider();
  EXPECT_EQ(c.ItemIndex(), -1);
  EXPECT_EQ(c.count(), 0);
  EXPECT_EQ(changements, 1);
}

TEST(XebsSkinComboBox, OwnerDrawsItsItemsInTheListAndTheBox) {
  TXebsSkinComboBox c;
  c.AjouterElement("A");
  c.AjouterElement("B");
  c.SetItemHeight(17);
  std::vector<std::pair<int, bool>> dessins;
  // The last argument tells the closed box from the list's rows, which lets one handler draw both.
  c.OnDrawItem = [&](TXebsSkinComboBox&, int i, TCanevas& canevas, const QRect& r, bool,
                     bool boite) {
    dessins.emplace_back(i, boite);
    canevas.EcrireTexte(r, "x", DT_LEFT);
  };
  c.SetItemIndex(1);
  c.resize(120, 22);
  c.show();
  c.grab();
  ASSERT_FALSE(dessins.empty());
  // Only the last drawing is checked, as the number of paints may vary: it is item 1, drawn in the
  // box.
  EXPECT_EQ(dessins.back(), std::make_pair(1, true));
  // The height set for the items also decides the height of the list's rows, even with the owner
  // drawing them.
  EXPECT_EQ(c.view()->sizeHintForRow(0), 17);
}

TEST(XebsSkinDateEdit, BoundsAndTheSilentSetting) {
  TXebsSkinDateEdit d;
  int changements = 0;
  d.OnDateChange = [&](TXebsSkinDateEdit&) { ++changements; };
  const TDateTime debut = EncodeDate(2024, 9, 2), fin = EncodeDate(2025, 7, 4);
  d.SetMinDate(debut);
  d.SetMaxDate(fin);
  d.SetDateSansEvenement(EncodeDate(2024, 10, 15));
  EXPECT_EQ(d.Date(), EncodeDate(2024, 10, 15));
  EXPECT_EQ(changements, 0);
  d.SetDate(EncodeDate(2024, 11, 1));
  EXPECT_EQ(changements, 1);
  // 1 January 2030 lies past the upper bound and becomes 4 July 2025; the date is moved to the
  // nearest bound rather than refused.
  d.SetDate(EncodeDate(2030, 1, 1));  // kept within the bounds
  EXPECT_EQ(d.Date(), fin);
  d.SetDate(EncodeDate(2000, 1, 1));
  EXPECT_EQ(d.Date(), debut);
  // The drop-down calendar keeps the same bounds.
  EXPECT_EQ(XebsSkinDateEdit::DepuisQDate(d.Calendrier()->minimumDate()), debut);
  EXPECT_EQ(XebsSkinDateEdit::DepuisQDate(d.Calendrier()->maximumDate()), fin);
  // No bound again.
  d.SetMinDate(0);
  // The same date that was raised to debut a few lines up is now accepted, as a minimum of 0
  // stands for no lower bound.
  d.SetDate(EncodeDate(2000, 1, 1));
  EXPECT_EQ(d.Date(), EncodeDate(2000, 1, 1));
  // The fraction of a TDateTime is the time of day, 0.75 being 18:00; the conversion keeps the day
  // and does not round up to 1 March.
  EXPECT_EQ(XebsSkinDateEdit::VersQDate(EncodeDate(2024, 2, 29) + 0.75), QDate(2024, 2, 29));
}

// Enter in a date field of a window ends the field's entry, and nothing
// more: the date typed is taken (or refused and told), the window's default
// button is not pressed and the window stays open.
TEST(XebsSkinDateEdit, EnterTakesTheDateTypedAndLeavesTheWindowOpen) {
  struct Cas {
    const char* texte;
    TDateTime attendue;
    // Tells whether a change is expected at all. How many times OnDateChange fires while the
    // digits go in is left open.
    bool prise;
    int messages;
  } const cas[] = {
      {"15102024", EncodeDate(2024, 10, 15), true, 0},
      {"31022025", EncodeDate(2024, 9, 2), false, 1},  // no date: told, the old one kept
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    tests::ReponsesScriptees reponses;
    // Gives the message about the refused date an answer, so the test goes on without a user.
    reponses.ReponseParDefaut(mrOk);
    QDialog fenetre;
    auto* d = new TXebsSkinDateEdit(&fenetre);
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), &fenetre);
    // The trap for a stray Enter: if the key left the date field, the dialog would press this
    // button, clics would rise and accept would close the window with result 1.
    fermer->setDefault(true);
    int clics = 0;
    QObject::connect(fermer, &QPushButton::clicked, [&] { ++clics; });
    QObject::connect(fermer, &QPushButton::clicked, &fenetre, &QDialog::accept);
    d->SetDateSansEvenement(EncodeDate(2024, 9, 2));
    int changements = 0;
    d->OnDateChange = [&](TXebsSkinDateEdit&) { ++changements; };
    fenetre.show();
    d->setFocus();
    // Typing starts at the first position so that the eight digits fill day, month and year in
    // turn: 15, 10, 2024.
    d->findChild<QLineEdit*>()->setCursorPosition(0);
    tests::TaperTexte(d, c.texte);
    tests::Taper(d, Qt::Key_Return);
    EXPECT_EQ(d->Date(), c.attendue);
    EXPECT_EQ(changements > 0, c.prise);
    EXPECT_EQ(static_cast<int>(reponses.MessagesAffiches().size()), c.messages);
    EXPECT_EQ(clics, 0);
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.result(), 0);
  }
}

// The program's date pop-up opens at its share of the main window's width,
// a quarter of its height down, inside the main window.
TEST(FicDateTimePicker, OpensAtItsShareOfTheMainWindowInsideIt) {
  const QRect principale(100, 50, 1000, 800);
  const QSize taille(300, 250);
  struct Cas {
    // A share of 50 aims at x = 100 + 500 = 600, less half the width of 300, so 450; y is 50 + 800
    // / 4 = 250. A share of 0 gives -50, raised to the left edge at 100. A share of 100 gives 950,
    // lowered to 1100 - 300 = 800 so that the right edge fits.
    int position;
    QPoint attendu;
  } const cas[] = {
      {50, {450, 250}},  // centred on the middle
      {0, {100, 250}},   // kept inside on the left
      {100, {800, 250}},  // and on the right
      {150, {800, 250}},  // a share above 100 is 100
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(FicDateTimePicker::Emplacement(principale, taille, c.position), c.attendu);
  }
  // A window taller than the main window starts at its top.
  EXPECT_EQ(FicDateTimePicker::Emplacement(principale, QSize(300, 900), 50).y(), 50);
}

// A date is chosen within the limits and written back on Valider only; the
// window opens again where the user left it for the same share.
TEST(FicDateTimePicker, ChoosesADateWithinItsLimits) {
  const TDateTime debut = EncodeDate(2024, 9, 2), fin = EncodeDate(2025, 7, 4);
  struct Cas {
    TDateTime depart, choisie;
    bool valider;
    // SaisirDate returns 1 when validated and 2 when cancelled. In the cancelled row the date
    // chosen is dropped and the caller's variable keeps its starting value.
    std::int32_t resultat;
    TDateTime attendue;
  } const cas[] = {
      {EncodeDate(2024, 10, 1), EncodeDate(2024, 12, 24), true, 1, EncodeDate(2024, 12, 24)},
      {EncodeDate(2024, 10, 1), EncodeDate(2026, 1, 1), true, 1, fin},  // kept within
      {EncodeDate(2024, 10, 1), EncodeDate(2024, 12, 24), false, 2, EncodeDate(2024, 10, 1)},
  };
  // Lives across the rows, since the position is remembered from one opening to the next; the rows
  // all use the share 40, the condition for finding it again.
  QPoint laissee;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.resultat);
    std::string titre;
    QPoint ouverte;
    // Queued before SaisirDate is called because that call blocks until the window closes; the
    // timer fires inside the window's own event loop and plays the user. The references it
    // captures stay valid, as the function is still waiting in this pass.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      titre = DepuisQString(d->windowTitle());
      ouverte = d->pos();
      auto* calendrier = d->findChild<TXebsSkinMonthCalendar*>(QStringLiteral("Calendrier"));
      ASSERT_NE(calendrier, nullptr);
      calendrier->SetDate(c.choisie);
      // The user moves the window before closing it.
      d->move(d->pos() + QPoint(7, 9));
      d->findChild<QPushButton*>(c.valider ? QStringLiteral("BtnValider") : QStringLiteral("BtnAnnuler"))
          ->click();
    });
    TDateTime date = c.depart;
    // The upper limit comes before the lower one in the arguments; both are dates of the same
    // type, so the compiler would not notice a swap.
    EXPECT_EQ(FicDateTimePicker::SaisirDate(date, "Date de naissance", 40, fin, debut), c.resultat);
    EXPECT_EQ(date, c.attendue);
    EXPECT_EQ(titre, "Date de naissance");
    // Null on the first pass, when there is no earlier position to compare with.
    if (!laissee.isNull()) {
      EXPECT_EQ(ouverte, laissee);
    }
    laissee = ouverte + QPoint(7, 9);
  }
}

TEST(XebsSkinMonthCalendar, BoundsAndFirstDayOfTheWeek) {
  TXebsSkinMonthCalendar c;
  c.SetMinDate(EncodeDate(2024, 9, 2));
  c.SetMaxDate(EncodeDate(2024, 9, 30));
  // 25 December is past the upper bound, so the calendar shows 30 September.
  c.SetDate(EncodeDate(2024, 12, 25));
  EXPECT_EQ(c.Date(), EncodeDate(2024, 9, 30));
  // Days count from 1 for Monday to 7 for Sunday, as in Qt.
  c.SetPremierJourSemaine(7);
  EXPECT_EQ(c.firstDayOfWeek(), Qt::Sunday);
  c.SetPremierJourSemaine(0);  // outside 1..7: Monday
  EXPECT_EQ(c.firstDayOfWeek(), Qt::Monday);
  EXPECT_EQ(c.locale().language(), QLocale::French);
}

// Follows the field's life: registered by its constructor, an entry in progress once placed, ended
// by a key or by the program, and unregistered by its destructor.
TEST(ChampsSkinSaisieDate, IsTheOpenEntryUntilItGoesAndEndsAsTheOthers) {
  QWidget proprietaire;
  proprietaire.resize(300, 100);
  proprietaire.show();
  struct Cas {
    const char* nom;
    int touche;
    // When terminer is set, the entry is ended through Saisies and touche is not used; valider
    // then tells validation from cancelling. Without it, the key alone ends the entry.
    bool terminer, valider;
    // A set of flags, compared whole. The two ways of cancelling differ: Escape leaves esAnnulee
    // alone, while the program's cancelling also sets esValidee.
    std::uint8_t etat;
  } cas[] = {
      {"Enter", Qt::Key_Return, false, false, Saisies::esValidee | Saisies::esParTouche},
      {"Escape", Qt::Key_Escape, false, false, Saisies::esAnnulee},
      {"ended, validated", 0, true, true,
       Saisies::esValidee | Saisies::esParTouche | Saisies::esExterieur},
      {"ended, cancelled", 0, true, false, Saisies::esValidee | Saisies::esAnnulee},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    {
      // In a block of its own so that the destructor has run before the two checks after it.
      TChampsSkinSaisieDate champ(&proprietaire);
      EXPECT_EQ(Saisies::ChampSkinne(), &champ);
      EXPECT_FALSE(Saisies::SaisieEnCours());  // not shown yet
      champ.SetMinDate(EncodeDate(2024, 9, 2));
      champ.SetDate(EncodeDate(2024, 1, 1));
      EXPECT_EQ(champ.Date(), EncodeDate(2024, 9, 2));
      champ.Placer(QRect(10, 10, 120, 22));
      EXPECT_TRUE(Saisies::SaisieEnCours());
      // The state starts again from 0 on each placing, so nothing remains of the entry that the
      // previous row ended.
      EXPECT_EQ(Saisies::EtatSaisie(), 0);
      // TerminerSaisieEnCours takes the opposite sense, true to cancel, hence the negated valider.
      if (c.terminer)
        Saisies::TerminerSaisieEnCours(!c.valider);
      else
        tests::Taper(&champ, c.touche);
      EXPECT_EQ(Saisies::EtatSaisie(), c.etat);
    }
    EXPECT_EQ(Saisies::ChampSkinne(), nullptr);
    EXPECT_FALSE(Saisies::SaisieEnCours());
  }
}

TEST(XebsSkinEdit, MasksOfTheFormsInQtTerms) {
  // The form's mask holds up to three parts: mask, save flag, blank character. Qt keeps the first
  // and the last, with "_" when no blank is given. The digits swap, as 0 is a required digit in
  // the forms and 9 is the required one in Qt. A leading "!" is dropped, and letters that are
  // plain text in the form but codes in Qt, such as H and B, get a backslash.
  const std::pair<const char*, const char*> cas[] = {
      {"", ""},
      {"00/00/0000;1;_", "99/99/9999;_"},
      {"!99:99;0; ", "00:00; "},
      {"LL-aa-Cc-#", "AA-nn-Xx-#;_"},
      {">l<l", ">a<a;_"},
      {"\\0\\9 0", "\\0\\9 9;_"},
      {"Hh:Bb", "\\H\\h:\\B\\b;_"},
  };
  for (const auto& [forme, qt] : cas)
    EXPECT_EQ(XebsSkinEdit::MasqueQt(forme), QString(qt)) << forme;
  TXebsSkinMaskEdit e;
  int changements = 0;
  e.OnChange = [&](TXebsSkinEdit&) { ++changements; };
  e.SetEditMask("00/00/0000;1;_");
  // Only the digits are given; the mask supplies the separators, so 01022024 reads back as
  // 01/02/2024.
  e.SetText("01022024");
  EXPECT_EQ(e.Text(), "01/02/2024");
  EXPECT_GE(changements, 1);
}

TEST(XebsSkinEdit, TextsSpinAndNumbers) {
  TXebsSkinEdit e;
  std::vector<std::string> textes;
  e.OnChange = [&](TXebsSkinEdit& s) { textes.push_back(s.Text()); };
  // Accented letters must come back unchanged from the edit, as the text crosses from std::string
  // to Qt's strings and back.
  e.SetText("Élève");
  EXPECT_EQ(textes, std::vector<std::string>{"Élève"});
  e.SetMaxLength(3);
  EXPECT_EQ(e.maxLength(), 3);

  TXebsSkinSpinEdit s;
  int changements = 0;
  s.OnChange = [&](TXebsSkinSpinEdit&) { ++changements; };
  s.SetValue(-40);  // no bound while they are equal
  EXPECT_EQ(s.Value(), -40);
  // With the bounds now at 1 and 10, the value -40 no longer fits and is raised to 1, without a
  // call of OnChange.
  s.SetMinValue(1);
  s.SetMaxValue(10);
  EXPECT_EQ(s.Value(), 1);
  s.SetValue(99);
  EXPECT_EQ(s.Value(), 10);
  // The two counted changes are SetValue(-40) and SetValue(99), the second reported once although
  // it was lowered to 10.
  EXPECT_EQ(changements, 2);  // the bounds moving the value is no change

  TXebsSkinNumericEdit n;
  n.SetDecimals(1);
  n.SetValue(2.5);
  EXPECT_DOUBLE_EQ(n.Value(), 2.5);
}

TEST(XeSkinMemo, TheUserKeepsWithinTheMaximumLength) {
  TXeSkinMemo m;
  m.SetText("ab\r\ncd");
  EXPECT_EQ(m.Text(), "ab\r\ncd");
  EXPECT_EQ(m.NombreLignes(), 2);
  // Two letters, a break of two and two letters make 6, so 2 places are left: of "efg" only "ef"
  // goes in. Enter then needs two places, finds none and is ignored.
  m.SetMaxLength(8);  // 6 used, a line break counting for two
  m.moveCursor(QTextCursor::End);
  tests::TaperTexte(&m, "efg");
  EXPECT_EQ(m.Text(), "ab\r\ncdef");
  tests::Taper(&m, Qt::Key_Return);
  EXPECT_EQ(m.Text(), "ab\r\ncdef");
  // A paste keeps what fits; over a selection, the selection's room counts.
  m.selectAll();
  // With everything selected, all 8 places are free again: "1234" takes 4, the break 2, and "67"
  // the last 2. The clipboard's single line feed counts as the two characters it becomes in
  // Text().
  QApplication::clipboard()->setText(QStringLiteral("1234\n6789"));
  m.paste();
  EXPECT_EQ(m.Text(), "1234\r\n67");
  m.AjouterLigne("programme");  // the program is not bound by it
  EXPECT_EQ(m.NombreLignes(), 3);
}

TEST(XeSkinPanel, EntryRectanglesAndBorders) {
  TXebsSkinPanelEdit p;
  p.resize(100, 24);
  EXPECT_EQ(p.EpaisseurBords(), 1);  // its frame
  // The static form accepts any widget, so a caller need not know whether it holds a panel; a
  // plain QWidget gives 0.
  EXPECT_EQ(TXeSkinPanel::EpaisseurBords(&p), 1);
  QWidget autre;
  EXPECT_EQ(TXeSkinPanel::EpaisseurBords(&autre), 0);
  // With a border b, entry 0 starts at b + 2 and loses 2b + 2 in each direction: for b = 1, 100 by
  // 24 gives 96 by 20 at (3, 3). With b = 3 further down, it gives 92 by 16 at (5, 5).
  EXPECT_EQ(p.RectangleSaisie(0), QRect(3, 3, 96, 20));
  EXPECT_EQ(p.RectangleSaisie(1), QRect(3, 2, 95, 21));
  p.BevelOuter = TPanelBevel::bvRaised;
  p.BevelWidth = 2;
  // The frame's 1 and the raised bevel's 2 add up.
  EXPECT_EQ(p.EpaisseurBords(), 3);
  EXPECT_EQ(p.RectangleSaisie(0), QRect(5, 5, 92, 16));
  int clics = 0;
  p.OnClick = [&](TXebsSkinPanelEdit&) { ++clics; };
  tests::Cliquer(&p, QPoint(50, 12));
  EXPECT_EQ(clics, 1);
}

TEST(XeSkinPanel, OwnerLaysOutBeforeAndAfterAResize) {
  TXeSkinPanel p;
  std::vector<std::string> ordre;
  p.OnPreResize = [&](TZemCustomPanel& s) {
    ordre.push_back("avant " + std::to_string(s.width()));
  };
  p.OnPostResize = [&](TXeSkinPanel& s) { ordre.push_back("après " + std::to_string(s.width())); };
  // Shown first, because Qt delays the resize event of a hidden widget; what the first showing
  // reports is then cleared from the list.
  p.show();
  ordre.clear();
  p.resize(120, 40);
  QApplication::processEvents();
  // The handler called before already reads the new width of 120, so an owner can lay out for the
  // size to come in either handler.
  EXPECT_EQ(ordre, (std::vector<std::string>{"avant 120", "après 120"}));
}

TEST(XeSkinPanelArrondi, RoundedRegionsBySizeAndRadius) {
  using XeSkinPanelArrondi::RegionArrondie;
  EXPECT_TRUE(RegionArrondie(100, 50, XeSkinPanelArrondi::SansArrondi).isEmpty());
  EXPECT_TRUE(RegionArrondie(0, 50, 7).isEmpty());
  // A radius of 0 is a full rectangle, whereas SansArrondi above gives an empty region: the two
  // are not interchangeable.
  EXPECT_EQ(RegionArrondie(100, 50, 0), QRegion(0, 0, 100, 50));
  const QRegion r = RegionArrondie(100, 50, 10);
  EXPECT_EQ(r.boundingRect(), QRect(0, 0, 100, 50));
  EXPECT_FALSE(r.contains(QPoint(0, 0)));
  // The last pixel of a 100 by 50 area, the corner opposite (0, 0), is cut as well.
  EXPECT_FALSE(r.contains(QPoint(99, 49)));
  EXPECT_TRUE(r.contains(QPoint(50, 0)));
  EXPECT_TRUE(r.contains(QPoint(50, 25)));
  TXePanelArrondi panneau;
  panneau.resize(60, 30);
  EXPECT_FALSE(panneau.mask().contains(QPoint(0, 0)));
  panneau.SetXeRayonCourbure(-1);
  // For Qt, an empty mask means no mask, so the panel shows as a whole rectangle rather than
  // vanishing.
  EXPECT_TRUE(panneau.mask().isEmpty());
}

TEST(XebsSkinPageControl, ProgramPagesAreSilentUserChangesMayBeRefused) {
  TXebsSkinPageControl pages;
  // A sheet joins the control as it is constructed, and its index follows the order of
  // construction: a is 0, b is 1.
  auto* a = new TXebsSkinTabSheet(&pages, "Cours non placés");
  auto* b = new TXebsSkinTabSheet(&pages, "Élèves");
  EXPECT_EQ(b->PageIndex(), 1);
  EXPECT_EQ(a->Caption(), "Cours non placés");
  pages.resize(300, 200);
  pages.show();
  std::vector<std::string> evenements;
  bool permis = false;
  pages.OnChanging = [&](TXebsSkinPageControl&, bool& p) {
    evenements.push_back("avant");
    // The flag is the handler's answer: false keeps the current page and OnChange is not called.
    p = permis;
  };
  pages.OnChange = [&](TXebsSkinPageControl&) { evenements.push_back("après"); };
  pages.SetTabIndex(1);
  pages.SetTabIndex(0);
  EXPECT_TRUE(evenements.empty());
  // Taken once the control is sized and shown, so that the tab's rectangle is the one the clicks
  // will meet.
  const QPoint ongletB = pages.tabBar()->tabRect(1).center();
  tests::Cliquer(pages.tabBar(), ongletB);
  EXPECT_EQ(pages.TabIndex(), 0);  // refused
  permis = true;
  tests::Cliquer(pages.tabBar(), ongletB);
  EXPECT_EQ(pages.TabIndex(), 1);
  EXPECT_EQ(pages.Page(1), b);
  // The refused click leaves only "avant"; the accepted one leaves "avant" then "après".
  EXPECT_EQ(evenements, (std::vector<std::string>{"avant", "avant", "après"}));
}

TEST(XebsSkinPageControlPopup, FoldsToItsTabsAndReportsTheToggle) {
  TXebsSkinPageControlPopup pages;
  new TXebsSkinTabSheet(&pages, "Cours non placés");
  new TXebsSkinTabSheet(&pages, "Liste des élèves");
  pages.resize(300, 160);
  pages.show();
  int bascules = 0;
  pages.OnBascule = [&](TXebsSkinPageControlPopup&) { ++bascules; };
  EXPECT_TRUE(pages.Deplie());
  EXPECT_EQ(pages.HauteurCourante(), 160);
  // Folding shrinks the widget itself to the height of its tabs, while the 160 is remembered for
  // the unfolding below.
  pages.SetDeplie(false);
  EXPECT_EQ(pages.HauteurCourante(), pages.HauteurPliee());
  EXPECT_LT(pages.HauteurPliee(), 60);
  EXPECT_EQ(pages.height(), pages.HauteurPliee());
  EXPECT_EQ(bascules, 0);  // the program's folding reports nothing
  // A click on the current tab unfolds it again, to its height.
  tests::Cliquer(pages.tabBar(), pages.tabBar()->tabRect(0).center());
  EXPECT_TRUE(pages.Deplie());
  EXPECT_EQ(pages.HauteurCourante(), 160);
  EXPECT_EQ(bascules, 1);
  // The same click works both ways: on the current tab of an unfolded control, it folds it.
  tests::Cliquer(pages.tabBar(), pages.tabBar()->tabRect(0).center());
  EXPECT_FALSE(pages.Deplie());
  // Another tab of the folded control unfolds it as it shows.
  tests::Cliquer(pages.tabBar(), pages.tabBar()->tabRect(1).center());
  EXPECT_TRUE(pages.Deplie());
  EXPECT_EQ(pages.TabIndex(), 1);
  // Three user toggles: unfolded, folded, then unfolded by the other tab. The last one counts
  // once, although it also changes the page.
  EXPECT_EQ(bascules, 3);
}

TEST(XebsSkinGauge, ValuesWithinTheirBoundsAndTheLabels) {
  struct Cas {
    // The percentage is the value's place between the bounds: 0 within -10..10 is 10 of 20, so 50.
    // Equal bounds give 0 instead of a division by zero.
    std::int32_t min, max, valeur, attendue, pourcentage;
  } cas[] = {
      {0, 100, 40, 40, 40}, {0, 100, 140, 100, 100}, {10, 20, 5, 10, 0},
      {0, 0, 5, 0, 0},      {-10, 10, 0, 0, 50},
  };
  for (const Cas& c : cas) {
    TXebsSkinGauge g;
    // Bounds first, then the value, so that the value is clamped against the final range.
    g.SetMinValue(c.min);
    g.SetMaxValue(c.max);
    g.SetValue(c.valeur);
    EXPECT_EQ(g.Value(), c.attendue) << c.valeur;
    EXPECT_EQ(g.Pourcentage(), c.pourcentage) << c.valeur;
  }
  TXebsSkinGaugeLabels l;
  l.SetMaxValue(250);
  // Until a text is set, the labels show the bounds themselves; a text set afterwards replaces the
  // number without touching the bound.
  EXPECT_EQ(l.LibelleMin(), "0");
  EXPECT_EQ(l.LibelleMax(), "250");
  l.SetLibelleMax("250 cours");
  EXPECT_EQ(l.LibelleMax(), "250 cours");
  l.resize(200, 40);
  // Added to the starting value of 0: 125 of 250 is 50 percent, still measured on the number and
  // not on the label.
  l.AddProgress(125);
  EXPECT_EQ(l.Pourcentage(), 50);
  EXPECT_FALSE(l.grab().isNull());
}

TEST(XebsSkinScrollBar, PositionWithinItsBounds) {
  TXebsSkinScrollBar b(Qt::Vertical);
  int changements = 0;
  b.OnChange = [&](TXebsSkinScrollBar&) { ++changements; };
  // The order is position, minimum, maximum: 50 within 0..20 becomes 20.
  b.SetParams(50, 0, 20);
  EXPECT_EQ(b.Position(), 20);
  b.SetParams(5, 10, 0);  // crossed bounds: the minimum wins
  EXPECT_EQ(b.Position(), 10);
  // One report for each SetParams call, as each moved the position.
  EXPECT_EQ(changements, 2);
  TXebsSkinScrollBox boite;
  // The box's own scroll bars must be the ones Qt scrolls with, or moving them would leave the
  // content still.
  EXPECT_EQ(boite.verticalScrollBar(), boite.VertScrollBar());
  EXPECT_EQ(boite.horizontalScrollBar(), boite.HorzScrollBar());
}

TEST(XeSkinPanelTitre, CourseToggleAndConfigurationButton) {
  TXeSkinPanelTitre t;
  t.resize(300, 24);
  t.SetCaption("Emploi du temps");
  EXPECT_FALSE(t.BasculeCours());
  int bascules = 0, configurations = 0;
  t.OnBasculeCoursClick = [&] { ++bascules; };
  t.OnConfigurationClick = [&] { ++configurations; };
  // Given while the toggle is still off; the text is kept and reaches the button once
  // SetBasculeCours(true) is called.
  t.DefinirBulleBascule("Masquer les parties");
  t.SetBasculeCours(true);
  // An ASSERT, as the lines after it go through the buttons' pointers, which are null while the
  // toggle is off.
  ASSERT_TRUE(t.BasculeCours());
  // The panel is never shown, so isVisible would be false for both buttons; isHidden reads each
  // button's own setting.
  EXPECT_FALSE(t.BoutonCoursSelection->isHidden());
  EXPECT_TRUE(t.BoutonCoursTous->isHidden());
  EXPECT_EQ(t.BoutonCoursSelection->toolTip(), QStringLiteral("Masquer les parties"));
  // The click only calls the handler. The state, and with it the button shown, changes when the
  // owner calls SetAfficherCoursSelection.
  t.BoutonCoursSelection->click();
  EXPECT_EQ(bascules, 1);
  EXPECT_TRUE(t.AfficherCoursSelection());  // the owner sets the state
  t.SetAfficherCoursSelection(false);
  EXPECT_TRUE(t.BoutonCoursSelection->isHidden());
  EXPECT_FALSE(t.BoutonCoursTous->isHidden());
  t.SetBoutonConfiguration(true);
  t.SetBulleConfiguration("Configurer");
  EXPECT_EQ(t.BoutonConfiguration->toolTip(), QStringLiteral("Configurer"));
  // Right to left: close, configuration, toggle; the title stops before them.
  EXPECT_LT(t.BoutonCoursTous->x(), t.BoutonConfiguration->x());
  EXPECT_LE(t.LabelTitre->geometry().right(), t.BoutonCoursTous->x());
  t.BoutonConfiguration->click();
  EXPECT_EQ(configurations, 1);
  t.SetBasculeCours(false);
  // Turning the toggle off clears the pointer, so a caller must read it again after each change
  // and not keep a copy.
  EXPECT_EQ(t.BoutonCoursSelection, nullptr);

  TXeSkinPuceTitre puce;
  puce.SetCaption("Périodes");
  EXPECT_EQ(puce.Caption(), "Périodes");
  EXPECT_GT(puce.LargeurNecessaire(), 14);
}

}  // namespace
}  // namespace zem

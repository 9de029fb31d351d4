// The skinned dialogs: modal results of their buttons, Enter and Escape, their
// sizes, the frame they hold, the messages with check boxes and radio
// buttons, every confirmation built on them, the message panel lent to the
// message box, and the wait screen with its trace.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "support/ApplicationEcrans.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/FicConfirmerPBSalle.h"
#include "ui/skin/FicPanelZEMMessage.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeEcranPatience.h"
#include "ui/skin/XeMessageSkinne.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XeSkinFrame.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {
namespace {

// Close gives the same result as OK, so a caller can't tell them apart by the modal result alone.
// Help, no button and the unlisted number 42 all give mrNone.
TEST(XeCustomBoiteDeDialogue, ModalResultOfEachButton) {
  const std::pair<int, int> cas[] = {
      {XeBYes, mrYes},       {XeBYesToAll, mrYesToAll},
      {XeBNo, mrNo},         {XeBNoToAll, mrNoToAll},
      {XeBCancel, mrCancel}, {XeBOK, mrOk},
      {XeBFermer, mrOk},     {XeBRetry, mrRetry},
      {XeBAide, mrNone},     {XeBAucun, mrNone},
      {42, mrNone},
  };
  for (const auto& [bouton, resultat] : cas)
    EXPECT_EQ(TXeCustomBoiteDeDialogue::BoutonVersModalResult(bouton), resultat) << bouton;
  // The set of Cancel and OK is the set 96.
  EXPECT_EQ((TXeBoutons{XeBCancel, XeBOK}).Octets[0], 96);
}

TEST(XeCustomBoiteDeDialogue, ButtonsEnterEscapeAndTheCloseBox) {
  // entree and echap are the modal results expected from Return and Escape. boutonEntree and
  // boutonEchap are the buttons the dialog must then report as pressed. The legends are listed
  // from left to right as shown.
  struct Cas {
    const char* nom;
    TXeBoutons boutons;
    std::vector<std::string> legendes;
    int entree, boutonEntree, echap, boutonEchap;
  } cas[] = {
      {"cancel and OK",
       {XeBCancel, XeBOK},
       {"Annuler", "Valider"},
       mrOk,
       XeBOK,
       mrCancel,
       XeBCancel},
      {"yes and no", {XeBYes, XeBNo}, {"&Oui", "&Non"}, mrYes, XeBYes, mrNo, XeBNo},
      {"close", {XeBFermer}, {"Fermer"}, mrOk, XeBFermer, mrOk, XeBFermer},
      {"all four",
       {XeBYes, XeBYesToAll, XeBNo, XeBNoToAll},
       {"&Oui", "Oui pour tous", "&Non", "Non pour tous"},
       mrYes,
       XeBYes,
       mrNo,
       XeBNo},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // One dialog serves for three runs, Return, Escape and the close box, so a run must leave
    // neither a result nor a pressed button behind for the next.
    TXeCustomBoiteDeDialogue d(nullptr, c.boutons, nullptr);
    std::vector<TXebsSkinButton*> boutons;
    // Buttons are looked up by number and absent ones come back null, which gathers them in the
    // order of their numbers, not of their places.
    for (int b = 0; b < 9; ++b)
      if (d.Bouton(b)) boutons.push_back(d.Bouton(b));
    // Sorting by x puts them in the order of the expected legends, whatever order the set was
    // written in.
    std::sort(boutons.begin(), boutons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    // A fatal check, because the loop below indexes the legends by the number of buttons found.
    ASSERT_EQ(boutons.size(), c.legendes.size());
    for (std::size_t i = 0; i < boutons.size(); ++i)
      EXPECT_EQ(boutons[i]->Caption(), c.legendes[i]);
    // The row of buttons is set against the right: its last button ends 4 pixels before the
    // client's edge.
    EXPECT_EQ(boutons.back()->x() + boutons.back()->width(), d.ClientWidth() - 4);
    for (const auto& [touche, resultat, bouton] :
         {std::tuple{Qt::Key_Return, c.entree, c.boutonEntree},
          std::tuple{Qt::Key_Escape, c.echap, c.boutonEchap}}) {
      // The key press is planned before Executer, which doesn't return until the dialog is
      // answered. The init capture copies touche, because a structured binding can't be captured
      // by name before C++20.
      tests::SurFenetreModale([t = touche](QWidget* w) { tests::Touche(w, t); });
      EXPECT_EQ(d.Executer(), resultat);
      EXPECT_EQ(d.BoutonPresse(), bouton);
    }
    // The close box counts as a cancel with no button pressed, even in the dialog that has just
    // Close, where Escape gives mrOk and reports XeBFermer.
    tests::SurFenetreModale([](QWidget* w) {
      static_cast<TXeCustomBoiteDeDialogue*>(w)->PanelTitre()->BoutonFermer->click();
    });
    EXPECT_EQ(d.Executer(), mrCancel);
    EXPECT_EQ(d.BoutonPresse(), XeBAucun);
  }
}

TEST(XeCustomBoiteDeDialogue, ContentSizeAndTheWindowAroundIt) {
  TXeCustomBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, nullptr);
  // The client sizes are those of the content. The window adds the title, the row of buttons and a
  // border on both sides, hence the factor 2 in bords.
  d.SetClientWidth(300);
  d.SetClientHeight(120);
  EXPECT_EQ(d.Contenu()->size(), QSize(300, 120));
  const int bords = 2 * TXeSkinFormArrondie::Bordure;
  const int titre = d.PanelTitre()->height();
  EXPECT_EQ(d.size(),
            QSize(300 + bords, 120 + titre + TXeCustomBoiteDeDialogue::HauteurBoutons + bords));
  // Without its title the window gets shorter by the title's height and the content keeps its 300
  // x 120.
  d.SetAvecTitre(false);
  EXPECT_EQ(d.height(), 120 + TXeCustomBoiteDeDialogue::HauteurBoutons + bords);
  EXPECT_EQ(d.Contenu()->size(), QSize(300, 120));
  // With no title above, the OK button sits 4 pixels under the content: 120 + 4.
  EXPECT_EQ(d.Bouton(XeBOK)->y(), 124);
  EXPECT_EQ(d.Bouton(XeBYes), nullptr);
  d.SetBoutonActif(XeBOK, false);
  EXPECT_FALSE(d.Bouton(XeBOK)->isEnabled());
  d.SetBoutonActif(XeBYes, false);  // absent: nothing
  // The dialog is found by going up from the widget given: one inside the content reaches d, one
  // without a parent gives null.
  auto* dedans = new QWidget(d.Contenu());
  EXPECT_EQ(TXeCustomBoiteDeDialogue::BoiteDeDialogueParente(dedans), &d);
  QWidget ailleurs;
  EXPECT_EQ(TXeCustomBoiteDeDialogue::BoiteDeDialogueParente(&ailleurs), nullptr);
}

// A frame whose box disables the dialog's OK button, and its life.
std::vector<std::string>& VieCadre() {
  // The list outlives the frames, so their destruction can still be read once the dialog is gone.
  // It keeps its entries from one use to the next, so a test clears it first.
  static std::vector<std::string> vie;
  return vie;
}

class TCadreEssai : public TXeSkinFrame {
 public:
  explicit TCadreEssai(QWidget* parent) : TXeSkinFrame(parent) {}
  // Builds the frame's content and sets its handlers. OnCreate is assigned here, so it can be
  // called only after this method has run; the test expects one "créé" as soon as the dialog is
  // constructed.
  bool ChargerRessource() override {
    // This size becomes the size of the dialog's content, as the test checks.
    resize(220, 90);
    Case = new TXeSkinCheckBox(Contenu());
    Case->SetCaption("Autoriser");
    // The dialog is looked up at the moment of the click, so the frame keeps no pointer to it and
    // does nothing when it stands outside a dialog.
    Case->OnClick = [this](TXeCustomCBRB& c) {
      if (auto* d = TXeCustomBoiteDeDialogue::BoiteDeDialogueParente(this))
        d->SetBoutonActif(XeBOK, c.Checked());
    };
    OnCreate = [](TXeSkinFrame&) { VieCadre().push_back("créé"); };
    OnDestroy = [](TXeSkinFrame&) { VieCadre().push_back("détruit"); };
    return true;
  }
  // Null until ChargerRessource has run.
  TXeSkinCheckBox* Case = nullptr;
};

TEST(XeSkinBoiteDeDialogue, HoldsAFrameOfTheCallersClass) {
  VieCadre().clear();
  {
    // The dialog gets a factory rather than a frame and makes the frame itself. The enclosing
    // block destroys the dialog, and the frame with it, before the list is read again.
    TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, "Choix",
                             TXeSkinBoiteDeDialogue::FabriqueDe<TCadreEssai>(), nullptr);
    EXPECT_EQ(VieCadre(), std::vector<std::string>{"créé"});
    EXPECT_EQ(d.Caption(), "Choix");
    auto* cadre = dynamic_cast<TCadreEssai*>(d.Cadre());
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(d.Contenu()->size(), QSize(220, 90));
    EXPECT_EQ(cadre->GetXeSkinData(), d.GetXeSkinData());  // the dialog's skin
    // SetChecked runs the box's OnClick although nobody clicks: setting it to false is what
    // disables OK here. The run ends through Cancel, which stays enabled.
    tests::SurFenetreModale([cadre](QWidget* w) {
      auto* dlg = static_cast<TXeCustomBoiteDeDialogue*>(w);
      cadre->Case->SetChecked(false);
      cadre->Case->SetChecked(true);
      EXPECT_TRUE(dlg->Bouton(XeBOK)->isEnabled());
      cadre->Case->SetChecked(false);
      EXPECT_FALSE(dlg->Bouton(XeBOK)->isEnabled());
      dlg->Bouton(XeBCancel)->click();
    });
    EXPECT_EQ(d.Executer(), mrCancel);
  }
  EXPECT_EQ(VieCadre(), (std::vector<std::string>{"créé", "détruit"}));
  // With a picture on the frame's left.
  QPixmap image(40, 50);
  image.fill(Qt::red);
  TXeSkinBoiteDeDialogue d(nullptr, {XeBFermer}, "Nouveau",
                           TXeSkinBoiteDeDialogue::FabriqueDe<TCadreEssai>(), image, nullptr);
  // The picture is 40 wide and 8 more pixels separate it from the frame, which therefore starts at
  // 48. Its height of 50 is below the frame's 90, so the content's height doesn't change.
  EXPECT_EQ(d.Contenu()->size(), QSize(48 + 220, 90));
  EXPECT_EQ(d.Cadre()->x(), 48);
}

TEST(XeCustomNCheckBox, LayoutRedoneAfterEveryChange) {
  TXeSkinBoiteDeDialogueNCheckBox d(nullptr, {XeBCancel, XeBOK}, nullptr);
  d.SetLargeur(300);
  TXeCustomCBRB* a = d.AjouterCaseACocher("Matières");
  TXeCustomCBRB* b = d.AjouterCaseACocher("Salles", 2, "salles");
  // A margin of 8 on both sides leaves 300 - 16 = 284 for an item at level 0, and items are 20
  // high.
  EXPECT_EQ(a->geometry(), QRect(8, 8, 284, 20));
  // A level indents by 8, so level 2 starts at 8 + 16 = 24 and keeps 300 - 24 - 8 = 268. The right
  // edge stays where it was.
  EXPECT_EQ(b->geometry(), QRect(8 + 16, 28, 300 - 24 - 8, 20));
  EXPECT_EQ(d.ClientWidth(), 300);
  EXPECT_EQ(d.ClientHeight(), 8 + 40 + 8);
  d.SetTitreMessage("Vider la séance");
  const int titre = d.LabelTitreMessage->height();
  EXPECT_TRUE(d.LabelTitreMessage->font().bold());
  // A text shown above the items pushes them down by its own height and a gap of 6. The message
  // adds its height and another 6 below.
  EXPECT_EQ(a->y(), 8 + titre + 6);  // moved down at once
  d.SetMessage("Que faut-il enlever ?");
  EXPECT_EQ(a->y(), 8 + titre + 6 + d.LabelMessage->height() + 6);
  EXPECT_EQ(d.ClientHeight(), d.HauteurNecessaire());
  // A minimum height above what the items need wins over it.
  d.SetHauteurMin(400);
  EXPECT_EQ(d.ClientHeight(), 400);
  // Names, states and insertion.
  TXeCustomCBRB* premier = d.AjouterCaseACocher("Classes", 0, "", 0, true);
  // Inserted at position 0, the new box takes the first place and the former first one goes down
  // by one item's height, 20.
  EXPECT_EQ(premier->y(), a->y() - 20);
  EXPECT_EQ(d.Element("Classes"), premier);  // the caption as name
  EXPECT_TRUE(d.EstCochee("Classes"));
  d.SetCochee("salles", true);
  EXPECT_TRUE(d.EstCochee("salles"));
  d.SetActif("salles", false);
  EXPECT_FALSE(d.EstActif("salles"));
  // An unknown name reads as neither checked nor active, and setting it adds no item: the count
  // stays at 3.
  EXPECT_FALSE(d.EstCochee("inconnue"));
  EXPECT_FALSE(d.EstActif("inconnue"));
  d.SetCochee("inconnue", true);
  EXPECT_EQ(d.NombreElements(), 3);
}

// An item longer than the box widens it so that its caption shows whole,
// never beyond the widest box a small screen holds; the text labels follow.
TEST(XeCustomNCheckBox, ALongItemWidensTheBoxToShowItWhole) {
  TXeSkinBoiteDeDialogueNCheckBox d(nullptr, {XeBYes, XeBNo}, nullptr);
  d.SetLargeur(300);
  d.SetMessage("Voulez-vous mettre les professeurs proposés dans les cours correspondants ?");
  TXeCustomCBRB* c = d.AjouterCaseACocher(
      "Mettre le professeur non désigné dans les cours des services sans professeur proposé", 1);
  EXPECT_GE(c->width(), c->sizeHint().width());
  // Left margin 8, indent 8 for level 1, the item's own width, then right margin 8.
  EXPECT_EQ(d.ClientWidth(), 8 + 8 + c->sizeHint().width() + 8);
  EXPECT_EQ(d.LabelMessage->width(), d.ClientWidth() - 16);
  // 400 letters would need more than the widest box, so the width stops at LargeurMaximale.
  d.AjouterCaseACocher(std::string(400, 'x'));
  EXPECT_EQ(d.ClientWidth(), TCasesMessage::LargeurMaximale);
  EXPECT_EQ(d.Largeur(), 300);  // what the caller asked stays asked
}

TEST(XeCustomNCheckBox, RadioButtonsOfTheMessageAreExclusive) {
  TXeSkinBoiteDeDialogueNCheckBox d(nullptr, {XeBCancel, XeBOK}, nullptr);
  std::vector<std::string> clics;
  // The names "0", "1" and "2" differ from the captions, and it is by name that the items are
  // found below. The handler copies the pointer n, which stays valid because it points to a string
  // literal.
  for (const char* n : {"0", "1", "2"})
    d.AjouterBoutonRadio(std::string("Choix ") + n, 0, n, -1, false,
                         [&clics, n](TXeCustomCBRB&) { clics.push_back(n); });
  d.AjouterCaseACocher("Aussi", 0, "aussi", -1, true);
  d.SetCochee("1", true);  // set by the program: no click
  // A real click, unlike SetCochee above, runs the handler: the list ends up with "2" alone. It
  // also unchecks "1", set just before, and leaves the check box as it was.
  d.Element("2")->click();
  EXPECT_FALSE(d.EstCochee("1"));
  EXPECT_TRUE(d.EstCochee("2"));
  EXPECT_TRUE(d.EstCochee("aussi"));  // a check box is no radio
  EXPECT_EQ(clics, std::vector<std::string>{"2"});
}

// Answers the next dialog with items: clicks the items named, then the button.
void Repondre(std::vector<std::string> clics, int bouton, std::vector<std::string>* vus = nullptr) {
  // Call this before the call that opens the dialog. The names are moved into the action because
  // it runs after this function has returned; vus is kept as a pointer, so the caller's vector
  // must still exist then.
  tests::SurFenetreModale([clics = std::move(clics), bouton, vus](QWidget* w) {
    auto* d = dynamic_cast<TXeCustomNCheckBox*>(w);
    ASSERT_NE(d, nullptr);
    if (vus) {
      // The order in vus is fixed and the tests index it: the labels shown, then the items, then
      // the window's caption last. Labels left out by the caller are hidden and take no place.
      for (QLabel* l :
           {d->LabelTitreMessage, d->LabelMessage, d->LabelTitreQuestion, d->LabelMessageQuestion})
        if (!l->isHidden()) vus->push_back(DepuisQString(l->text()));
      // Items are looked up by the names "0", "1" and so on; one with another name is skipped.
      // This is read before the clicks below, so the marks show the state the dialog opened with.
      for (int i = 0; i < d->NombreElements(); ++i) {
        const TXeCustomCBRB* e = d->Element(std::to_string(i));
        if (e) vus->push_back(e->Caption() + (e->Checked() ? " [x]" : " [ ]"));
      }
      vus->push_back(d->Caption());
    }
    for (const std::string& n : clics) d->Element(n)->click();
    // Comes last, as the button ends the dialog.
    d->Bouton(bouton)->click();
  });
}

// The title prefix is shared by the whole program. It is saved and set to a known value so that
// captions such as "ZEM - Confirmation" can be compared, then given back for the tests that
// follow.
class Confirmations : public ::testing::Test {
 protected:
  void SetUp() override {
    prefixe_ = VclDialogue::PrefixeTitre();
    VclDialogue::DefinirPrefixeTitre("ZEM");
  }
  void TearDown() override { VclDialogue::DefinirPrefixeTitre(prefixe_); }
  std::string prefixe_;
};

TEST_F(Confirmations, OneCheckBoxGivenBackOnYes) {
  using TAppel = std::function<std::int32_t(bool afficher, bool& coche)>;
  // appel brings the three functions to one signature so that the same checks serve for all.
  // textes are the labels each must show, from top to bottom.
  struct Cas {
    const char* nom;
    TAppel appel;
    std::vector<std::string> textes;
  } cas[] = {
      {"message",
       [](bool a, bool& c) { return ConfirmerAvecCaseACocher("Supprimer ?", "Toujours", a, c); },
       {"Supprimer ?"}},
      {"title",
       [](bool a, bool& c) {
         return ConfirmerAvecTitreEtCaseACocher("Attention", "Supprimer ?", "Toujours", a, c);
       },
       {"Attention", "Supprimer ?"}},
      {"question",
       [](bool a, bool& c) {
         return ConfirmerAvecQuestionEtCaseACocher("Attention", "Trois cours", "Question",
                                                   "Supprimer ?", "Toujours", a, c);
       },
       {"Attention", "Trois cours", "Question", "Supprimer ?"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bool coche = false;
    // Not shown: Yes, nothing changed, no window.
    EXPECT_EQ(c.appel(false, coche), mrYes);
    EXPECT_FALSE(coche);
    std::vector<std::string> vus;
    // Ticks the only box, then answers Yes. vus still shows it as "[ ]", having been filled before
    // the click.
    Repondre({"0"}, XeBYes, &vus);
    EXPECT_EQ(c.appel(true, coche), mrYes);
    EXPECT_TRUE(coche);
    std::vector<std::string> attendus = c.textes;
    attendus.push_back("Toujours [ ]");
    attendus.push_back("ZEM - Confirmation");
    EXPECT_EQ(vus, attendus);
    // No: the box's state is not taken.
    Repondre({"0"}, XeBNo);
    // coche is still true from the Yes above, and the click made before No doesn't change it.
    EXPECT_EQ(c.appel(true, coche), mrNo);
    EXPECT_TRUE(coche);
  }
}

TEST_F(Confirmations, ChoiceBetweenTrueAndFalse) {
  // depart is the value passed in, apres the value expected back. The last case picks "Vrai" but
  // answers No, so the value stays false.
  struct Cas {
    bool depart;
    std::vector<std::string> clics;
    int bouton;
    std::int32_t resultat;
    bool apres;
  } cas[] = {
      {true, {}, XeBYes, mrYes, true},
      {true, {"1"}, XeBYes, mrYes, false},
      {false, {"0"}, XeBYes, mrYes, true},
      {false, {"0"}, XeBNo, mrNo, false},
  };
  for (const Cas& c : cas) {
    bool valeur = c.depart;
    std::vector<std::string> vus;
    Repondre(c.clics, c.bouton, &vus);
    EXPECT_EQ(ConfirmerChoixVraiFaux("T", "M", "TQ", "Q", "Vrai", "Faux", true, valeur),
              c.resultat);
    EXPECT_EQ(valeur, c.apres);
    // The four labels T, M, TQ and Q fill places 0 to 3, so the two radio buttons are at 4 and 5.
    // The one matching the starting value opens checked.
    EXPECT_EQ(vus[4], c.depart ? "Vrai [x]" : "Vrai [ ]");
    EXPECT_EQ(vus[5], c.depart ? "Faux [ ]" : "Faux [x]");
  }
  bool valeur = false;
  // Not shown: the answer is Yes at once and the value passed is kept.
  EXPECT_EQ(ConfirmerChoixVraiFaux("T", "M", "", "", "Vrai", "Faux", false, valeur), mrYes);
  EXPECT_FALSE(valeur);
}

TEST_F(Confirmations, InformationShownUntilItsBoxIsTicked) {
  bool coche = true;
  // A box already ticked is enough to skip the window, even when showing is asked for. The call
  // with false skips it too, and both answer mrOk.
  EXPECT_EQ(InformerAvecCaseACocher("Info", "Ne plus afficher", true, coche), mrOk);  // not shown
  coche = false;
  EXPECT_EQ(InformerAvecCaseACocher("Info", "Ne plus afficher", false, coche), mrOk);
  std::vector<std::string> vus;
  Repondre({"0"}, XeBFermer, &vus);
  EXPECT_EQ(InformerAvecCaseACocher("Info", "Ne plus afficher", true, coche), mrOk);
  EXPECT_TRUE(coche);
  EXPECT_EQ(vus.back(), "ZEM - Information");
}

TEST_F(Confirmations, SeveralBoxesGivenBackWhateverTheAnswer) {
  std::vector<TCaseConfirmation> cases = {{"Matières", true}, {"Classes", false}, {"Salles", true}};
  // The clicks reverse the first two boxes and leave the third. Unlike the confirmations with a
  // single box, the states come back even though the answer is No.
  Repondre({"0", "1"}, XeBNo);
  EXPECT_EQ(
      FicConfiNCheckBox::ConfirmerAvecCases("Vider ?", cases, gmConfirmation, BoutonsDeValeur(3)),
      mrNo);
  EXPECT_FALSE(cases[0].Coche);
  EXPECT_TRUE(cases[1].Coche);
  EXPECT_TRUE(cases[2].Coche);
}

TEST_F(Confirmations, TwoOptions) {
  int choix = 0;
  // The second option is clicked before Cancel, yet choix keeps its 0.
  Repondre({"1"}, XeBCancel);
  EXPECT_FALSE(FicConfiNCheckBox::ChoisirOption("Fusion", "Quelle base garder ?", "Celle-ci",
                                                "L'autre", choix));
  EXPECT_EQ(choix, 0);
  std::vector<std::string> vus;
  Repondre({"1"}, XeBOK, &vus);
  EXPECT_TRUE(FicConfiNCheckBox::ChoisirOption("Fusion", "Quelle base garder ?", "Celle-ci",
                                               "L'autre", choix));
  EXPECT_EQ(choix, 1);
  // The title and the message are at 0 and 1, so the first option is at 2.
  EXPECT_EQ(vus[2], "Celle-ci [x]");  // the default checked first
  // No click this time: OK returns the option the dialog opened on, which is the one choix held.
  Repondre({}, XeBOK);
  EXPECT_TRUE(FicConfiNCheckBox::ChoisirOption("F", "M", "a", "b", choix));
  EXPECT_EQ(choix, 1);  // kept
}

TEST_F(Confirmations, RoomProblemChoiceBits) {
  using namespace FicConfirmerPBSalle;
  // The choice is kept between calls, and the test counts on starting with both bits set.
  EXPECT_EQ(Choix(), ChoixEffectif | ChoixNombreProfs);
  EXPECT_EQ(ConfirmerProblemeSalle("Problèmes de salle", "Effectif", "Profs", false), mrYes);
  // Repondre isn't used here because these items answer to "Effectif" rather than to a number.
  tests::SurFenetreModale([](QWidget* w) {
    auto* d = dynamic_cast<TXeCustomNCheckBox*>(w);
    EXPECT_EQ(d->Caption(), "Problèmes de salle");
    d->Element("Effectif")->click();
    d->Bouton(XeBNo)->click();
  });
  EXPECT_EQ(ConfirmerProblemeSalle("Problèmes de salle", "Effectif", "Profs", true), mrNo);
  // Effectif was unticked, but No leaves both bits as they were. After the same click and Yes, its
  // bit is gone and the other remains.
  EXPECT_EQ(Choix(), ChoixEffectif | ChoixNombreProfs);
  tests::SurFenetreModale([](QWidget* w) {
    auto* d = dynamic_cast<TXeCustomNCheckBox*>(w);
    d->Element("Effectif")->click();
    d->Bouton(XeBYes)->click();
  });
  EXPECT_EQ(ConfirmerProblemeSalle("Problèmes de salle", "Effectif", "Profs", true), mrYes);
  EXPECT_EQ(Choix(), ChoixNombreProfs);
}

TEST(FichePanelZEMMessage, LentToTheMessageBox) {
  // Setting a message procedure returns the former one. It is kept and put back at the end, since
  // the procedure is shared beyond this test.
  auto precedente = VclDialogue::DefinirProcAfficherMessage({});
  XeMessageSkinne::Installer();
  QWidget fiche;
  std::vector<std::string> clics;
  std::vector<TElementPanelMessage> elements;
  for (const char* t : {"Classe", "Groupe"})
    elements.push_back({t, [&clics, t](TXeCustomCBRB&) { clics.push_back(t); }, false});
  auto* panel = TFichePanelZEMMessage::CreerPanelZEMMessageAvecCheckBox(
      &fiche, "Affecter", "Que faut-il affecter ?", 300, 80, 0, true, elements);
  // The width is taken as asked, while 80 is a lower bound that the content may exceed. In the
  // second panel 150 is the upper bound.
  EXPECT_EQ(panel->width(), 300);
  EXPECT_GE(panel->height(), 80);
  // While the message is open the panel belongs to the message's window. Afterwards it is back
  // under fiche, and its boxes can still be read.
  tests::SurFenetreModale([panel](QWidget* w) {
    EXPECT_EQ(panel->window(), w);
    panel->Element("Groupe")->click();
    tests::Touche(w, Qt::Key_Return);
  });
  EXPECT_EQ(VclDialogue::AfficherMessage(true, "", "", gmConfirmation, BoutonsDeValeur(3), panel),
            mrYes);
  EXPECT_EQ(clics, std::vector<std::string>{"Groupe"});
  EXPECT_TRUE(panel->EstCochee("Groupe"));
  EXPECT_EQ(panel->parentWidget(), &fiche);
  // Higher than it may be: it scrolls.
  std::vector<TElementPanelMessage> beaucoup(20, TElementPanelMessage{"Case", nullptr, false});
  auto* haut = TFichePanelZEMMessage::CreerPanelZEMMessageAvecCheckBox(&fiche, "T", "M", 300, 0,
                                                                       150, false, beaucoup);
  EXPECT_EQ(haut->height(), 150);
  EXPECT_EQ(haut->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  VclDialogue::DefinirProcAfficherMessage(std::move(precedente));
}

TEST(FichePatience, ProgressTraceInterruptionAndWaitingForTheClose) {
  auto fiche = XeEcranPatience::CreerFichePatience(nullptr, "Import SCONET", "Lecture du fichier",
                                                   true, true, true, "Traces de l'import");
  EXPECT_EQ(fiche->Caption(), "Import SCONET");
  EXPECT_EQ(DepuisQString(fiche->LabelMessage->text()), "Lecture du fichier");
  ASSERT_NE(fiche->Trace, nullptr);
  EXPECT_EQ(DepuisQString(fiche->LabelTrace->text()), "Traces de l'import");
  // valeur is position as a percentage of maximum: 100 of 400 gives 25, and 20 of 10 stops at 100.
  // With a maximum of 0 the gauge shows the 25 of the case before, so the order of the cases
  // matters.
  struct Cas {
    std::int32_t maximum, position, valeur;
  } cas[] = {{100, 40, 40}, {400, 100, 25}, {0, 50, 25}, {10, 20, 100}};
  for (const Cas& c : cas) {
    fiche->Maximum = c.maximum;
    fiche->SetProgression(c.position);
    EXPECT_EQ(fiche->Jauge->value(), c.valeur) << c.maximum << " " << c.position;
  }
  fiche->SetPourcentage(60);
  EXPECT_EQ(fiche->Jauge->text(), QStringLiteral("60 %"));
  fiche->SetMessage("Élèves");
  fiche->AjouterTrace("Classe 6A lue");
  fiche->AjouterTrace("Classe 6B lue");
  // Lines are joined by a carriage return and a line feed, with none after the last.
  EXPECT_EQ(fiche->Trace->Text(), "Classe 6A lue\r\nClasse 6B lue");
  EXPECT_FALSE(fiche->Interrompu());
  fiche->BoutonInterrompre->click();
  EXPECT_TRUE(fiche->Interrompu());
  // Interrupting raises a flag for the running work to read; it doesn't offer the Close button
  // yet.
  EXPECT_TRUE(fiche->BoutonFermer->isHidden());
  // The user reads the trace, then closes.
  bool modale = false;
  // Planned before AttendreFermeture, which returns only once the window is closed. Whether the
  // window is modal has to be noted from inside the wait, because no modal window is left
  // afterwards.
  QTimer::singleShot(10, [&] {
    modale = QGuiApplication::modalWindow() == fiche->windowHandle();
    fiche->BoutonFermer->click();
  });
  fiche->AttendreFermeture();
  EXPECT_TRUE(modale);
  EXPECT_FALSE(fiche->isVisible());
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
  // A click handled while the window is being shown closes it as well (a
  // second click, five seconds on, ends a wait that missed it).
  QTimer::singleShot(0, [&] { fiche->BoutonFermer->click(); });
  // A timer object rather than a static singleShot, so that it can be asked afterwards whether it
  // has fired. Still active means that the first click ended the wait; without this timer a missed
  // click would block the test.
  QTimer secours;
  secours.setSingleShot(true);
  QObject::connect(&secours, &QTimer::timeout, [&] { fiche->BoutonFermer->click(); });
  secours.start(5000);
  fiche->AttendreFermeture();
  EXPECT_TRUE(secours.isActive()) << "the first click was missed";
  EXPECT_FALSE(fiche->isVisible());

  auto simple = XeEcranPatience::CreerFichePatience(nullptr, "T", "M", false, false, false, "");
  // The window isn't shown, so isVisible would be false for any child. isVisibleTo tells whether
  // the gauge would appear with it. The gauge exists but is hidden, whereas the trace and the
  // interrupt button aren't created.
  EXPECT_FALSE(simple->Jauge->isVisibleTo(simple.get()));
  EXPECT_EQ(simple->Trace, nullptr);
  EXPECT_EQ(simple->BoutonInterrompre, nullptr);
  // Without a trace the line is dropped, so callers needn't check whether there is one.
  simple->AjouterTrace("ignorée");
}

}  // namespace
}  // namespace zem

// The e-mail choice before a print: not shown, it answers yes and runs
// nothing; "Retour" or the close box answer no and the closing procedure
// still reads the choice; the choices worded for each kind of recipients.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "print/framework/FicDialoguePublipostage.h"
#include "support/ApplicationEcrans.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

using D = TFicheDialoguePublipostage;

TEST(FicDialoguePublipostage, NotShownItAnswersYesAndRunsNothing) {
  ApplicationEcrans();
  int appels = 0;
  // Both callbacks count into the same variable, so a call to either the opening or the closing
  // one would show.
  EXPECT_TRUE(FicDialoguePublipostage::Executer(false, [&](D&) { ++appels; },
                                                [&](D&) { ++appels; }));
  EXPECT_EQ(appels, 0);
}

// Each case queues the user's answer first, then opens the window, because Executer returns only
// once the window is closed.
TEST(FicDialoguePublipostage, TheAnswerAndTheChoiceReadOnClosing) {
  ApplicationEcrans();
  struct Cas {
    const char* nom;
    bool mail;
    int fermeture;  // 0 "Imprimer / Mailer", 1 "Retour", 2 the close box
    // Executer's answer depends on the button alone: the "back" case ticks the e-mail choice and
    // still expects false.
    bool resultat;
  };
  const Cas cas[] = {{"print all", false, 0, true},
                     {"e-mail first", true, 0, true},
                     {"back", true, 1, false},
                     {"close box", false, 2, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Notes the order of events: the caption while the window is up, then "fermeture" from the
    // closing callback. The exact comparison below also catches a callback run twice.
    std::vector<std::string> vu;
    // Starts as the opposite of the expected value, so a closing callback that never runs can't
    // pass the last check.
    bool lu = !c.mail;
    SurFenetreModale([&](QWidget* w) {
      auto* d = qobject_cast<D*>(w);
      ASSERT_NE(d, nullptr);
      vu.push_back(d->Caption());
      // With mail false nothing is ticked, so those cases also check that the choice the window
      // opens with reads as false.
      if (c.mail) d->ChoixMail->SetChecked(true);
      if (c.fermeture == 0)
        d->ButtonImprimer->click();
      else if (c.fermeture == 1)
        d->ButtonRetour->click();
      else
        d->close();
    });
    const bool r = FicDialoguePublipostage::Executer(
        true, [](D& d) { FicDialoguePublipostage::Configurer(d, 1, true, false); },
        [&](D& d) {
          vu.push_back("fermeture");
          lu = FicDialoguePublipostage::MailPuisImpression(d);
        });
    EXPECT_EQ(r, c.resultat);
    EXPECT_EQ(vu, (std::vector<std::string>{"Publipostage", "fermeture"}));
    EXPECT_EQ(lu, c.mail);
  }
}

// Configures windows that are never shown and compares their captions with the wording expected
// for each kind of recipient.
TEST(FicDialoguePublipostage, TheChoicesWordedForTheRecipients) {
  ApplicationEcrans();
  const auto T = [](const char* cle) { return Traduction::Traduire(cle); };
  struct Cas {
    std::uint8_t genre;
    bool impression, generique;
    std::string double_, mail;
  };
  // Expected for genre 7, which has no wording of its own here: literal texts, not looked up
  // through a translation key.
  const std::string resDouble =
      "Imprimer et envoyer un double par email aux parents qui le souhaitent";
  const std::string resMail =
      "Envoyer par email aux parents qui le souhaitent et imprimer les autres";
  // Two rows differ from their neighbours by one flag. Without printing, genre 2 changes only its
  // mail wording, to MailOnly; with the generic flag, genre 0 takes the Destinataires texts in
  // place of the Professeurs ones.
  const Cas cas[] = {
      {2, true, false, T("FicDialoguePublipostageImprimerMailDoubleEleves"),
       T("FicDialoguePublipostageImprimerMailEleves")},
      {2, false, false, T("FicDialoguePublipostageImprimerMailDoubleEleves"),
       T("FicDialoguePublipostageMailOnly")},
      {0, true, false, T("FicDialoguePublipostageImprimerMailDoubleProfesseurs"),
       T("FicDialoguePublipostageImprimerMailProfesseurs")},
      {1, true, false, T("FicDialoguePublipostageImprimerMailDoubleResponsables"),
       T("FicDialoguePublipostageImprimerMailResponsables")},
      {0, true, true, T("FicDialoguePublipostageImprimerMailDoubleDestinataires"),
       T("FicDialoguePublipostageImprimerMailDestinataires")},
      {7, true, false, resDouble, resMail},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.genre) + (c.impression ? " with" : " without") +
                 (c.generique ? " generic" : ""));
    D d;
    // Ticked before Configurer so that the false expected from MailPuisImpression below shows that
    // Configurer resets the choice.
    d.ChoixMail->SetChecked(true);
    FicDialoguePublipostage::Configurer(d, c.genre, c.impression, c.generique);
    // An empty expected text would match an empty caption and prove nothing.
    EXPECT_FALSE(c.double_.empty());
    EXPECT_EQ(d.ChoixDouble->Caption(), c.double_);
    EXPECT_EQ(d.ChoixMail->Caption(), c.mail);
    EXPECT_FALSE(FicDialoguePublipostage::MailPuisImpression(d));
    EXPECT_EQ(d.GenreDestinataires, c.genre);
  }
}

// A caller's longer wording widens the window: each choice shows whole and
// the buttons stay inside.
TEST(FicDialoguePublipostage, TheWindowWidensToItsChoicesWording) {
  ApplicationEcrans();
  // One unbroken word of 120 letters, which can't be wrapped at a space.
  const std::string longue(120, 'x');
  SurFenetreModale([&](QWidget* w) {
    auto* d = qobject_cast<D*>(w);
    ASSERT_NE(d, nullptr);
    // The long caption goes to ChoixMail only, but both choices must keep at least the width their
    // own caption asks for and end inside the group.
    for (TXeSkinRadioButton* b : {d->ChoixDouble, d->ChoixMail}) {
      EXPECT_GE(b->width(), b->sizeHint().width()) << b->Caption();
      EXPECT_LE(b->geometry().right(), d->RadioGroupCourrier->width());
    }
    EXPECT_LE(d->ButtonImprimer->geometry().right(), d->PanelBoutons->width());
    // Closes the window, without which Executer below would not return.
    d->ButtonRetour->click();
  });
  // The caption is set in the opening callback, and the widths are measured once the window is up.
  FicDialoguePublipostage::Executer(
      true, [&](D& d) { d.ChoixMail->SetCaption(longue); }, [](D&) {});
}

}  // namespace
}  // namespace zem::tests

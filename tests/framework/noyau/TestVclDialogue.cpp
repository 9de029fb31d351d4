// The message box's road: the replaceable procedure, the answers given
// without showing, and the queue that shows one message at a time.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {
namespace {

using namespace VclDialogue;

// Messages are sent through AfficherMessage and followed to a recording window or to an installed
// procedure. A message not to be shown is answered from its buttons; a shown one joins a queue,
// and a drain hands the queued messages to the window one by one and returns the last answer. The
// recording window replaces the last step of that road, so the queue itself is what runs.
// Procedure, window and queue are shared by the process, so the tests put the procedures back and
// leave the queue empty.
struct Affiche {
  std::string Texte, Titre;
  std::uint8_t Genre;
  std::uint8_t Boutons;
};

// Installs the default procedure with a window that records what it shows
// and answers from a list; the window may run a step while "on screen".
class FenetreEnregistreuse {
 public:
  FenetreEnregistreuse() {
    // The previous procedure is kept for the destructor. The window installed next captures this
    // object, so it must be taken out before the object dies.
    precedenteProc_ = DefinirProcAfficherMessage({});
    precedenteFenetre_ =
        DefinirFenetreParDefaut([this](const std::string& t, const std::string& h, std::uint8_t g,
                                       TBoutonsMessage b, QWidget*) {
          // The message is recorded before the step runs and its answer is taken after it. A step
          // that throws therefore leaves the message recorded and uses up no answer.
          affiches.push_back({t, h, g, ValeurBoutons(b)});
          if (pendant) {
            // Moved to a local first, so the step may set a new pendant without destroying the
            // function being run.
            auto p = std::move(pendant);
            p();
          }
          // With no answer left the window gives mrCancel, so a test expecting anything else must
          // fill the list first.
          const std::int32_t r = reponses.empty() ? mrCancel : reponses.front();
          if (!reponses.empty()) reponses.erase(reponses.begin());
          return r;
        });
  }
  ~FenetreEnregistreuse() {
    DefinirFenetreParDefaut(std::move(precedenteFenetre_));
    DefinirProcAfficherMessage(std::move(precedenteProc_));
  }
  std::vector<Affiche> affiches;
  std::vector<std::int32_t> reponses;
  std::function<void()> pendant;  // runs once while the next message is on screen

 private:
  TProcAfficherMessage precedenteProc_;
  TProcFenetreMessage precedenteFenetre_;
};

TEST(VclDialogue, NotShownGivesTheDefaultAnswerAndQueuesNothing) {
  FenetreEnregistreuse f;
  // Ok gives mrOk with or without Cancel beside it, Yes gives mrYes, and an empty set gives mrYes
  // too. Cancel is not chosen in these cases.
  struct Cas {
    TBoutonsMessage boutons;
    std::int32_t attendu;
  } cas[] = {
      {{mdbOk}, mrOk},
      {{mdbYes, mdbNo}, mrYes},
      {{mdbOk, mdbCancel}, mrOk},
      {{mdbYes, mdbNo, mdbCancel}, mrYes},
      {{}, mrYes},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(AfficherMessage(false, "x", "", gmConfirmation, c.boutons), c.attendu)
        << c.boutons.EnChaine();
  }
  EXPECT_TRUE(f.affiches.empty());
  EXPECT_EQ(NombreMessagesEnFile(), 0);
}

TEST(VclDialogue, ShownMessageReturnsTheWindowsAnswer) {
  FenetreEnregistreuse f;
  f.reponses = {mrNo};
  EXPECT_EQ(AfficherMessage(true, "Supprimer ?", "Titre", gmConfirmation, {mdbYes, mdbNo}), mrNo);
  ASSERT_EQ(f.affiches.size(), 1u);
  EXPECT_EQ(f.affiches[0].Texte, "Supprimer ?");
  EXPECT_EQ(f.affiches[0].Titre, "Titre");
  EXPECT_EQ(f.affiches[0].Genre, gmConfirmation);
  // The set {mdbYes, mdbNo} has the value 3, the form in which the recorder keeps the buttons.
  EXPECT_EQ(f.affiches[0].Boutons, 3);
  EXPECT_EQ(NombreMessagesEnFile(), 0);
}

TEST(VclDialogue, NestedMessageAnswersCancelAndIsShownAfterwards) {
  FenetreEnregistreuse f;
  std::int32_t reponseImbriquee = -1;
  f.pendant = [&] {
    // Asked while the first message is on screen (a timer, a handler).
    reponseImbriquee = AfficherMessage(true, "second", "", gmConfirmation, {mdbYes, mdbNo});
  };
  // Answers are taken in the order of display. The nested call returns mrCancel at once, "premier"
  // then takes mrOk, and the same drain shows "second", which takes mrNo. The outer caller thus
  // receives the answer to the other message.
  f.reponses = {mrOk, mrNo};
  const std::int32_t r = AfficherMessage(true, "premier", "", gmMessage, {mdbOk});
  EXPECT_EQ(reponseImbriquee, mrCancel);
  ASSERT_EQ(f.affiches.size(), 2u);
  EXPECT_EQ(f.affiches[0].Texte, "premier");
  EXPECT_EQ(f.affiches[1].Texte, "second");
  // The drain answers with the last message it showed.
  EXPECT_EQ(r, mrNo);
  EXPECT_FALSE(VidageEnCours());
}

TEST(VclDialogue, QueuedWithoutImmediateIsShownByTheNextDrainInOrder) {
  FenetreEnregistreuse f;
  // The last argument, false, asks for queuing without a drain: the caller gets mrCancel at once,
  // before anyone has answered.
  EXPECT_EQ(AfficherMessage(true, "un", "", gmMessage, {mdbOk}, nullptr, 0, 0, 0, false), mrCancel);
  EXPECT_EQ(AfficherMessage(true, "deux", "", gmMessage, {mdbOk}, nullptr, 0, 0, 0, false),
            mrCancel);
  EXPECT_TRUE(f.affiches.empty());
  EXPECT_EQ(NombreMessagesEnFile(), 2);
  f.reponses = {mrOk, mrOk, mrYes};
  // This call drains the whole queue, its own message last, so mrYes, the third answer, is the one
  // it returns.
  EXPECT_EQ(AfficherMessage(true, "trois", "", gmConfirmation, {mdbYes, mdbNo}), mrYes);
  ASSERT_EQ(f.affiches.size(), 3u);
  EXPECT_EQ(f.affiches[0].Texte, "un");
  EXPECT_EQ(f.affiches[1].Texte, "deux");
  EXPECT_EQ(f.affiches[2].Texte, "trois");
  EXPECT_EQ(ViderFileMessages(), mrCancel);  // nothing left
}

TEST(VclDialogue, HeadingIsCutTo255Characters) {
  FenetreEnregistreuse f;
  AfficherMessage(true, "t", std::string(300, 'h'), gmMessage, {mdbOk});
  ASSERT_EQ(f.affiches.size(), 1u);
  EXPECT_EQ(f.affiches[0].Titre, std::string(255, 'h'));
}

TEST(VclDialogue, AFailingWindowDoesNotCloseTheQueueForGood) {
  FenetreEnregistreuse f;
  // The exception leaves from inside the drain. The message must have left the queue and the drain
  // flag must be down; with the flag still up, the next message would be treated as a nested one
  // and only queued.
  f.pendant = [] { throw std::runtime_error("fenêtre"); };
  EXPECT_THROW(AfficherMessage(true, "a", "", gmMessage, {mdbOk}), std::runtime_error);
  EXPECT_FALSE(VidageEnCours());
  EXPECT_EQ(NombreMessagesEnFile(), 0);
  f.reponses = {mrOk};
  EXPECT_EQ(AfficherMessage(true, "b", "", gmMessage, {mdbOk}), mrOk);
  EXPECT_EQ(f.affiches.back().Texte, "b");
}

TEST(VclDialogue, TheInstalledProcedureReceivesTheTenArguments) {
  int appels = 0;
  auto precedente = DefinirProcAfficherMessage(
      [&](bool a, const std::string& t, const std::string& h, std::uint8_t g, TBoutonsMessage b,
          QWidget* c, std::int32_t x, std::int32_t y, std::int32_t z, bool i) {
        ++appels;
        EXPECT_TRUE(a);
        EXPECT_EQ(t, "texte");
        EXPECT_EQ(h, "titre");
        EXPECT_EQ(g, gmAide);
        // Yes and No make 3, as in the earlier test, and the two buttons for all add 192, hence
        // 195.
        EXPECT_EQ(ValeurBoutons(b), 195);
        EXPECT_EQ(c, nullptr);
        EXPECT_EQ(x + y + z, 0);
        EXPECT_FALSE(i);
        return mrYesToAll;
      });
  EXPECT_EQ(AfficherMessage(true, "texte", "titre", gmAide,
                            {mdbYes, mdbNo, mdbYesToAll, mdbNoToAll}, nullptr, 0, 0, 0, false),
            mrYesToAll);
  EXPECT_EQ(appels, 1);
  DefinirProcAfficherMessage(std::move(precedente));
}

// A marker needs its backslash at both ends. Two adjacent markers each keep their own, so the
// doubled backslash in the middle closes one and opens the next; an unclosed marker stays as text.
TEST(VclDialogue, LineMarkersBecomeLineBreaks) {
  struct Cas {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {"", ""},
      {"un\\crlf\\deux", "un\r\ndeux"},
      {"\\crlf\\\\crlf\\", "\r\n\r\n"},
      {"un\\CRLF\\deux", "un\\CRLF\\deux"},  // case-sensitive
      {"\\crlf", "\\crlf"},
  };
  for (const Cas& c : cas) EXPECT_EQ(RemplacerMarqueursLigne(c.texte), c.attendu) << c.texte;
}

TEST(VclDialogue, ScriptedAnswersFollowTheContract) {
  tests::ReponsesScriptees reponses;
  reponses.Repondre(mrNo).Repondre(mrOk);
  // A hidden message is answered from its buttons and uses no scripted answer, so mrNo is still
  // there for "question". It is recorded all the same: three messages in all, two of them shown.
  EXPECT_EQ(AfficherMessage(false, "caché", "", gmConfirmation, {mdbYes, mdbNo}), mrYes);
  EXPECT_EQ(AfficherMessage(true, "question", "", gmConfirmation, {mdbYes, mdbNo}), mrNo);
  EXPECT_EQ(AfficherMessage(true, "info", "", gmMessage, {mdbOk}), mrOk);
  ASSERT_EQ(reponses.Messages().size(), 3u);
  const auto affiches = reponses.MessagesAffiches();
  ASSERT_EQ(affiches.size(), 2u);
  EXPECT_EQ(affiches[0].Texte, "question");
  EXPECT_EQ(affiches[1].Boutons, 8);
}

}  // namespace
}  // namespace zem

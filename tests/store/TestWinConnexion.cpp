// The connection at start-up, without the dialog's screen: when the dialog
// is needed, connecting without it, the identification of a code and a
// password, the teacher entry, and what is left when nobody was identified.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "framework/Codage.h"
#include "framework/Traduction.h"
#include "store/NetUser.h"
#include "store/Secret.h"
#include "store/Utilisateur.h"
#include "store/WinConnexion.h"
#include "store/WinFichier.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using std::chrono::milliseconds;
using WinConnexion::TEtatConnexion;
using WinConnexion::TFocusConnexion;

// The users, the connected code and the mode chosen are globals of their namespaces; the fixture
// replaces the services that would wait or show a screen.
class Connexion : public ::testing::Test {
 protected:
  void SetUp() override {
    // The delay after a failure is recorded instead of slept, so the tests run at once and can
    // compare the durations.
    Secret::Services.Attendre = [this](milliseconds d) { attentes_.push_back(d); };
    reponses_.ReponseParDefaut(mrOk);
    Utilisateur::CreerUtilisateursParDefaut();
    // Three users in all: the supervisor SPR and the guest INV, built in, and DUP, an ordinary
    // one.
    ASSERT_TRUE(Utilisateur::CreerUtilisateur("DUP"));
  }
  // Gives a user a password of his own (empty: none, the marker).
  static void MotDePasse(const char* code, const std::string& clair) {
    // Moves the current record to that user and leaves it there. A failed ASSERT ends this helper
    // only, not the test.
    ASSERT_TRUE(Utilisateur::AllerAUtilisateurDeCode(code));
    Utilisateur::Utilisateurs->MotDePasse->SetValeurClaire(
        clair.empty() ? std::string(Utilisateur::MarqueSansMotDePasse) : clair);
  }
  static std::string Connecte() { return Utilisateur::CodeUtilisateurConnecte.str(); }
  // The dialog answered by a code and a password typed, then validated
  // (once: a refused validation stands for a cancelled dialog).
  static void DialogueTape(const std::string& code, const std::string& motDePasse, bool accepte) {
    // Captures by copy, because the dialog runs later, from Connecter, when the arguments of
    // DialogueTape are gone. Each run builds a new state, as a new dialog would.
    WinConnexion::Services.AfficherDialogue = [=] {
      TEtatConnexion e;
      e.FormCreate();
      e.FormShow();
      e.SaisirCode(code);
      e.SaisirMotDePasse(motDePasse);
      EXPECT_EQ(e.BValiderClick(), accepte);
    };
  }
  std::string DernierMessage() const {
    const auto m = reponses_.MessagesAffiches();
    // An empty text when no message came, since back() needs at least one.
    return m.empty() ? std::string() : m.back().Texte;
  }
  static std::string T(const char* cle) { return Traduction::Traduire(cle); }

  std::vector<milliseconds> attentes_;
  ReponsesScriptees reponses_;
};

// Forcing the dialog and needing it are two separate things: in the "forced" case
// IdentificationNecessaire stays false, yet the dialog appears.
TEST_F(Connexion, TheDialogIsShownOnceAnyUserHasAPassword) {
  struct Cas {
    const char* nom;
    const char* avecMotDePasse;  // the user given a password (null: none)
    bool forcer;
    bool dialogue;
  } cas[] = {
      {"only the markers", nullptr, false, false},
      {"forced", nullptr, true, true},
      // The supervisor's password alone protects the start as well.
      {"the supervisor", "SPR", false, true},
      {"the guest", "INV", false, true},
      {"another user", "DUP", false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The users live through the whole loop, so each turn first puts them back to the marker;
    // otherwise the supervisor's password would decide the cases after it.
    for (const char* code : {"SPR", "INV", "DUP"}) MotDePasse(code, "");
    if (c.avecMotDePasse) MotDePasse(c.avecMotDePasse, "Secret");
    EXPECT_EQ(WinConnexion::IdentificationNecessaire(), c.avecMotDePasse != nullptr);
    int dialogues = 0;
    // Counts and identifies nobody, which is what a cancelled dialog amounts to: Connecter must
    // then leave no connected code and no supervisor.
    WinConnexion::Services.AfficherDialogue = [&] { ++dialogues; };  // cancelled
    WinConnexion::Connecter(c.forcer, "SPR");
    EXPECT_EQ(dialogues, c.dialogue ? 1 : 0);
    EXPECT_EQ(NetUser::ConnexionEtablie, !c.dialogue);
    EXPECT_EQ(Connecte(), c.dialogue ? "" : "SPR");
    EXPECT_EQ(Utilisateur::SuperviseurConnecte, c.dialogue ? 0 : 1);
  }
}

TEST_F(Connexion, TheBuiltInUsersDefaultPasswordAsksForTheDialog) {
  // The built-in users are created again with "Défaut" as default password, so they no longer hold
  // the marker and no user needs a password of his own for the dialog to be required.
  NetUser::RecreerTablesUtilisateurs("Défaut");
  Utilisateur::CreerUtilisateursParDefaut();
  EXPECT_TRUE(WinConnexion::IdentificationNecessaire());
}

TEST_F(Connexion, WithoutTheDialogOnlyAKnownCodeConnects) {
  struct Cas {
    const char* code;
    bool connecte;
    // The code is upper-cased and cut to three characters, so "spr" and "SPRX" both find SPR. An
    // empty code matches nobody.
    const char* connecteSous;
  } cas[] = {
      {"SPR", true, "SPR"}, {"spr", true, "SPR"}, {"SPRX", true, "SPR"},
      {"DUP", true, "DUP"}, {"XYZ", false, ""},   {"", false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    // Set to true beforehand, so that a failure is seen to clear it and not merely to leave it
    // false.
    NetUser::ConnexionEtablie = true;
    EXPECT_EQ(WinConnexion::ConnecterSansDialogue(c.code), c.connecte);
    EXPECT_EQ(NetUser::ConnexionEtablie, c.connecte);
    EXPECT_EQ(Connecte(), c.connecteSous);
    // Through the start-up's entry too, when nobody has a password.
    WinConnexion::Connecter(false, c.code);
    EXPECT_EQ(NetUser::ConnexionEtablie, c.connecte);
    EXPECT_EQ(Connecte(), c.connecteSous);
  }
}

TEST_F(Connexion, IdentifyingACodeAndAPassword) {
  const std::string inconnu = T("FicConnexionUtilisateurInconnu");
  const std::string incorrect = T("FicConnexionMotDePasseIncorrect");
  // The focus of a row is compared only when it has a message; in the others the value plays no
  // part. The guest's code typed by hand is answered as an unknown one, since INV connects through
  // the teacher entry only.
  struct Cas {
    const char* nom;
    bool enseignant;
    const char* code;
    const char* motDePasse;
    const char* motDePasseInvite;  // the guest's own (empty: the marker)
    const char* parDefaut;         // the built-in users' default password
    bool connecte;
    std::string message;
    TFocusConnexion focus;
    const char* utilisateur;  // the current user once connected
  } cas[] = {
      {"code and password", false, "DUP", "Secret", "", "", true, "", TFocusConnexion::Code, "DUP"},
      {"code typed in lower case", false, "dup", "Secret", "", "", true, "",
       TFocusConnexion::MotDePasse, "DUP"},
      {"password in another case", false, "DUP", "sECRET", "", "", true, "",
       TFocusConnexion::MotDePasse, "DUP"},
      {"wrong password", false, "DUP", "Secrets", "", "", false, incorrect,
       TFocusConnexion::MotDePasse, ""},
      {"empty password", false, "DUP", "", "", "", false, incorrect, TFocusConnexion::MotDePasse,
       ""},
      {"no password: anything goes", false, "SPR", "n'importe", "", "", true, "",
       TFocusConnexion::MotDePasse, "SPR"},
      {"unknown code", false, "XYZ", "Secret", "", "", false, inconnu, TFocusConnexion::Code, ""},
      {"the guest's code", false, "INV", "", "", "", false, inconnu, TFocusConnexion::Code, ""},
      {"no code: nothing happens", false, "", "Secret", "", "", false, "",
       TFocusConnexion::MotDePasse, ""},
      {"teacher entry", true, "", "", "", "", true, "", TFocusConnexion::Aucun, "INV"},
      {"teacher entry, guest with the default password", true, "", "", "Classe", "classe", true, "",
       TFocusConnexion::Aucun, "INV"},
      {"teacher entry, guest with his own password", true, "", "", "Classe", "", false, incorrect,
       TFocusConnexion::MotDePasse, ""},
  };
  // Set once, as no row changes it; the guest's password and the default one are set on each turn.
  MotDePasse("DUP", "Secret");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    MotDePasse("INV", c.motDePasseInvite);
    // The teacher entry lets the guest in when his password is the marker or the default one,
    // compared without regard to case: "Classe" passes with "classe", and is refused when the
    // default is empty.
    Utilisateur::MotDePasseParDefaut = c.parDefaut;
    // Must come before FormCreate, which takes the preselected entry from it.
    WinConnexion::ChoixModeEnseignant = c.enseignant;
    // Messages pile up over the rows, so only the difference counts.
    const std::size_t messages = reponses_.MessagesAffiches().size();
    TEtatConnexion e;
    e.FormCreate();
    e.FormShow();
    EXPECT_EQ(e.Focus, c.enseignant ? TFocusConnexion::Aucun : TFocusConnexion::Code);
    if (!c.enseignant) {
      // An empty code is not typed at all, which leaves the focus on the code field.
      if (*c.code) {
        e.SaisirCode(c.code);
        EXPECT_EQ(e.Focus, TFocusConnexion::MotDePasse);
      }
      e.SaisirMotDePasse(c.motDePasse);
    }
    // Cleared so that the focus checked afterwards can only come from the validation.
    e.Focus = TFocusConnexion::Aucun;
    EXPECT_EQ(e.BValiderClick(), c.connecte);
    EXPECT_EQ(NetUser::ConnexionEtablie, c.connecte);
    // The mode follows the entry chosen, even when the identification is refused.
    EXPECT_EQ(WinFichier::ModeEnseignant, c.enseignant);
    EXPECT_EQ(WinConnexion::ChoixModeEnseignant, c.enseignant);
    EXPECT_EQ(reponses_.MessagesAffiches().size(), messages + (c.message.empty() ? 0 : 1));
    if (!c.message.empty()) {
      EXPECT_EQ(DernierMessage(), c.message);
      EXPECT_EQ(e.Focus, c.focus);
    }
    if (c.connecte) {
      // Validation moves the current record to the identified user; recording the connected code
      // is left to Connecter.
      EXPECT_EQ(Utilisateur::Utilisateurs->Code.str(), c.utilisateur);
    }
    // Nobody counts as connected before the connection records him.
    EXPECT_EQ(Connecte(), "");
  }
}

TEST_F(Connexion, TheCodeIsShownUpperCasedAndThePasswordAsStars) {
  TEtatConnexion e;
  e.FormCreate();
  // Kept to three characters here too: "dupont" becomes DUP.
  e.SaisirCode("dupont");
  EXPECT_EQ(e.Code, "DUP");
  // One byte per character: 0xE9 is a small e acute and becomes 0xC9, its capital. Upper-casing
  // the letters a to z alone would fail here.
  e.SaisirMotDePasse("\xE9t\xE9 2024");
  EXPECT_EQ(e.MotDePasseSaisi().Texte(), "\xC9T\xC9 2024");
  // Forty characters are typed and 32 kept.
  e.SaisirMotDePasse(std::string(40, 'a'));
  EXPECT_EQ(e.MotDePasseSaisi().Texte().size(), 32u);
  // The teacher entry empties both and disables the administrative panel.
  e.CBChoixDuMode(true);
  EXPECT_FALSE(e.PanelAdminActif);
  EXPECT_EQ(e.Code, "");
  EXPECT_TRUE(e.MotDePasseSaisi().Vide());
  // Cleared first, to show that going back to the administrative entry puts the focus on the code.
  e.Focus = TFocusConnexion::Aucun;
  e.CBChoixDuMode(false);
  EXPECT_TRUE(e.PanelAdminActif);
  EXPECT_EQ(e.Focus, TFocusConnexion::Code);
  // While the radio buttons are being set up, their clicks do nothing.
  e.EnCreation = true;
  e.CBChoixDuMode(true);
  EXPECT_FALSE(e.ModeEnseignant);
}

// The two states are separate objects, so the choice passes from one to the other through the
// global ChoixModeEnseignant, written by the validation and read by FormCreate.
TEST_F(Connexion, TheEntryChosenIsPreselectedNextTime) {
  TEtatConnexion premier;
  premier.FormCreate();
  EXPECT_FALSE(premier.ModeEnseignant);
  EXPECT_TRUE(premier.PanelAdminActif);
  premier.CBChoixDuMode(true);
  // Accepted without a password because the guest still has the marker.
  ASSERT_TRUE(premier.BValiderClick());
  TEtatConnexion second;
  second.FormCreate();
  EXPECT_TRUE(second.ModeEnseignant);
  EXPECT_FALSE(second.PanelAdminActif);
}

TEST_F(Connexion, FailuresInARowWaitLongerAndASuccessStartsAgain) {
  MotDePasse("DUP", "Secret");
  TEtatConnexion e;
  e.FormCreate();
  e.SaisirCode("DUP");
  // The delay doubles with each failure in a row: 500, 1000 and 2000 ms here, then 4000 for the
  // unknown code. Changing the code does not start the count again.
  for (const char* faux : {"a", "b", "c"}) {
    e.SaisirMotDePasse(faux);
    EXPECT_FALSE(e.BValiderClick());
  }
  e.SaisirCode("XYZ");  // an unknown code counts as a failure too
  EXPECT_FALSE(e.BValiderClick());
  EXPECT_EQ(attentes_, (std::vector<milliseconds>{milliseconds(500), milliseconds(1000),
                                                  milliseconds(2000), milliseconds(4000)}));
  e.SaisirCode("DUP");
  e.SaisirMotDePasse("Secret");
  // Only this success does: the next failure waits 500 ms, not 8000.
  EXPECT_TRUE(e.BValiderClick());
  e.SaisirMotDePasse("d");
  EXPECT_FALSE(e.BValiderClick());
  EXPECT_EQ(attentes_.back(), milliseconds(500));
}

TEST_F(Connexion, AFailedOrCancelledDialogLeavesNobodyConnected) {
  MotDePasse("SPR", "Secret");
  // Traces of an earlier connection, which the failed one has to wipe out.
  Utilisateur::CodeUtilisateurConnecte = "DUP";
  Utilisateur::SuperviseurConnecte = 1;
  // The supervisor's code typed with a wrong password, then cancelled.
  DialogueTape("SPR", "faux", false);
  // The code passed is that of the supervisor, yet it must not connect him: once the dialog is
  // needed, only what is typed in it counts.
  WinConnexion::Connecter(false, "SPR");
  EXPECT_FALSE(NetUser::ConnexionEtablie);
  EXPECT_EQ(Connecte(), "");
  EXPECT_EQ(Utilisateur::SuperviseurConnecte, 0);
  EXPECT_FALSE(Utilisateur::UtilisateurConnecteEstSuperviseur());
  // The right password connects the supervisor.
  DialogueTape("spr", "secret", true);
  WinConnexion::Connecter(false, "SPR");
  EXPECT_TRUE(NetUser::ConnexionEtablie);
  EXPECT_EQ(Connecte(), "SPR");
  EXPECT_EQ(Utilisateur::SuperviseurConnecte, 1);
}

}  // namespace
}  // namespace zem::tests

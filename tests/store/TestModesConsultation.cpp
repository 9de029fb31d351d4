// The consultation modes of a base and the entry of a consultation password:
// the clear texts (compared whatever matches, wiped), the wait after failed
// checks, the defaults of the modes, which modes are defined, and which
// mode a typed password opens.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "framework/Codage.h"
#include "framework/Traduction.h"
#include "store/ModesConsultation.h"
#include "store/Secret.h"
#include "store/Utilisateur.h"
#include "store/WinFichier.h"
#include "store/WinMotDePasse.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using std::chrono::milliseconds;

// The tests below give this text two sides: stored as a password it makes its mode defined, yet an
// empty entry opens it and typing the marker itself is refused.
const std::string Marque(Utilisateur::MarqueSansMotDePasse);

TEST(Secret, TextsAreEqualOnlyWithEveryByte) {
  // The texts holding a NUL are built with an explicit length. From a plain literal, "a\0b" and
  // "a\0c" would both stop at "a" and compare equal, so the case would test nothing.
  struct Cas {
    std::string a, b;
    bool egaux;
  } cas[] = {
      {"", "", true},
      {"abc", "abc", true},
      {"abc", "abd", false},
      {"abc", "abcd", false},
      {"abcd", "abc", false},
      {"", "a", false},
      {"Secret", "secret", false},
      {"\xE9t\xE9", "\xC9T\xC9", false},  // accents and case count
      {std::string("a\0b", 3), std::string("a\0c", 3), false},
      {std::string("a\0", 2), "a", false},  // a NUL is a character
  };
  for (const Cas& c : cas) EXPECT_EQ(Secret::Egaux(c.a, c.b), c.egaux) << c.a << "|" << c.b;
}

TEST(Secret, WipedTextsLeaveNoCharacterBehind) {
  // Long enough to leave the string's inner buffer; then a shorter value.
  std::string s = "un mot de passe assez long";
  // The address and length are taken while the long text is in place. Assigning "court" then
  // overwrites six bytes, its terminator included, and " de passe assez long" stays behind it in
  // the buffer. A wipe limited to the current size would miss that tail.
  const char* p = s.data();
  const std::size_t longueur = s.size();
  s = "court";
  Secret::Effacer(s);
  EXPECT_TRUE(s.empty());
  // Building the string with a length compares all 26 bytes instead of stopping at the first NUL.
  // The read relies on Effacer leaving the buffer allocated.
  EXPECT_EQ(std::string(p, longueur), std::string(longueur, '\0'));

  // A text this short normally sits inside the string object, where a move copies the characters
  // and may leave the old ones in place. The source is still alive when q is read, so the check
  // sees whether the move wiped it.
  Secret::TTexteClair source("secret");
  const char* q = source.Texte().data();
  Secret::TTexteClair copie(std::move(source));
  EXPECT_EQ(copie.Texte(), "secret");
  EXPECT_EQ(std::string(q, 6), std::string(6, '\0'));
  std::string temporaire = "autre secret";
  const char* t = temporaire.data();
  // Taking over a plain string must wipe the caller's copy as well, here its 12 characters.
  Secret::TTexteClair pris(std::move(temporaire));
  EXPECT_EQ(pris.Texte(), "autre secret");
  EXPECT_EQ(std::string(t, 12), std::string(12, '\0'));
}

TEST(Secret, TheWaitDoublesWithEachFailureInARow) {
  // The wait is 500 ms doubled for each further failure, so 500 x 2 x 2 x 2 = 4000 at the fourth,
  // and stays at 8000 from the fifth. The count of 1000 checks that the ceiling holds where
  // repeated doubling would overflow.
  const std::pair<int, int> cas[] = {{0, 0},    {1, 500},  {2, 1000}, {3, 2000},
                                     {4, 4000}, {5, 8000}, {6, 8000}, {1000, 8000}};
  for (const auto& [echecs, delai] : cas)
    EXPECT_EQ(Secret::DelaiApresEchecs(echecs), milliseconds(delai)) << echecs;

  std::vector<milliseconds> attentes;
  // The replaced service records each wait instead of sleeping, so the test takes no real time and
  // can compare the exact sequence.
  Secret::Services.Attendre = [&](milliseconds d) { attentes.push_back(d); };
  Secret::TEchecs echecs;
  echecs.Echec();
  echecs.Echec();
  echecs.Echec();
  // Success adds no entry to the list and sets the count back to zero: the next failure waits 500
  // ms, where a fourth in a row would wait 4000.
  echecs.Succes();
  echecs.Echec();
  EXPECT_EQ(attentes, (std::vector<milliseconds>{milliseconds(500), milliseconds(1000),
                                                 milliseconds(2000), milliseconds(500)}));
}

TEST(ModesConsultation, TheDefaultsOfBothModes) {
  const ModesConsultation::TChampsConsultation p = ModesConsultation::Champs();
  // Both values differ from the defaults, so the reset has something to undo: a password in the
  // first mode, and in the second a feature whose default is 0.
  ModesConsultation::Coder("ancien", *p.MotDePasse[0]);
  p.Fonctionnalites[1]->Conseils = 1;
  ModesConsultation::ReinitialiserModesConsultation();
  for (int k = 0; k < 2; ++k) {
    // The coding of an empty text, not zeros: no mode is defined.
    EXPECT_EQ(p.MotDePasse[k]->size(), 16u);
    EXPECT_EQ(TMotDePasse::Decoder(p.MotDePasse[k]->vue()), "");
    EXPECT_FALSE(ModesConsultation::ModeDefini(k));
  }
  const TypeFonctionnalitesConsultation& m1 = *p.Fonctionnalites[0];
  const TypeFonctionnalitesConsultation& m2 = *p.Fonctionnalites[1];
  // Pointers to members let one table check the same field in both modes. Only the first mode's
  // default is listed, because the second mode has 0 for every feature here.
  struct Champ {
    const char* nom;
    std::uint8_t TypeFonctionnalitesConsultation::*champ;
    std::uint8_t mode1;
  } champs[] = {
      {"StructuresEtTRMD", &TypeFonctionnalitesConsultation::StructuresEtTRMD, 1},
      {"Conseils", &TypeFonctionnalitesConsultation::Conseils, 1},
      {"ModifImpression", &TypeFonctionnalitesConsultation::ModifImpression, 1},
      {"Services", &TypeFonctionnalitesConsultation::Services, 1},
      {"VSProfesseurs", &TypeFonctionnalitesConsultation::VSProfesseurs, 1},
      {"AbsencesSemaine", &TypeFonctionnalitesConsultation::AbsencesSemaine, 1},
      {"MotifsAbsence", &TypeFonctionnalitesConsultation::MotifsAbsence, 1},
      {"AbsencesParProfesseur", &TypeFonctionnalitesConsultation::AbsencesParProfesseur, 1},
      {"Rencontres", &TypeFonctionnalitesConsultation::Rencontres, 1},
      {"Impression", &TypeFonctionnalitesConsultation::Impression, 1},
      {"DonneesPersoProfesseurs", &TypeFonctionnalitesConsultation::DonneesPersoProfesseurs, 1},
      {"DonneesPersoEleves", &TypeFonctionnalitesConsultation::DonneesPersoEleves, 1},
      {"CourriersEtSMS", &TypeFonctionnalitesConsultation::CourriersEtSMS, 0},
  };
  for (const Champ& c : champs) {
    EXPECT_EQ(m1.*c.champ, c.mode1) << c.nom;
    EXPECT_EQ(m2.*c.champ, 0) << c.nom;
  }
  for (const TypeFonctionnalitesConsultation* m : {&m1, &m2}) {
    EXPECT_EQ(m->SemainesAvant, 0);
    EXPECT_EQ(m->SemainesApres, 1);
    // The OR is 0 only when all three reserved bytes are 0.
    EXPECT_EQ(m->Reserve[0] | m->Reserve[1] | m->Reserve[2], 0);
  }
}

TEST(ModesConsultation, AModeIsDefinedByANonEmptyPassword) {
  const ModesConsultation::TChampsConsultation p = ModesConsultation::Champs();
  struct Cas {
    const char* nom;
    std::string code;
    bool defini;
  } cas[] = {
      {"zeros, never coded", std::string(16, '\0'), false},
      {"empty field", "", false},
      {"coded empty text", TMotDePasse::Coder("", ""), false},
      {"a password", TMotDePasse::Coder("abc", ""), true},
      {"the marker", TMotDePasse::Coder(Marque, ""), true},
  };
  for (const Cas& c : cas) {
    for (int k = 0; k < 2; ++k) {
      // Resetting on each pass leaves the other mode undefined, so ExisteModeDefini can only
      // answer for mode k.
      ModesConsultation::ReinitialiserModesConsultation();
      *p.MotDePasse[k] = c.code;
      EXPECT_EQ(ModesConsultation::ModeDefini(k), c.defini) << c.nom << " " << k;
      EXPECT_FALSE(ModesConsultation::ModeDefini(1 - k)) << c.nom << " " << k;
      EXPECT_EQ(ModesConsultation::ExisteModeDefini(), c.defini) << c.nom << " " << k;
    }
  }
}

TEST(ModesConsultation, EveryFeatureIsInForceUntilAPasswordIsAccepted) {
  const TypeFonctionnalitesConsultation toutes = ModesConsultation::ToutesFonctionnalites();
  // Going through the bytes covers the whole structure, the week counts and reserved bytes
  // included, so a field added later must be 1 here too.
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&toutes);
  for (std::size_t i = 0; i < sizeof toutes; ++i) EXPECT_EQ(octets[i], 1) << i;
  EXPECT_EQ(ModesConsultation::FonctionnalitesSession, toutes);
}

TEST(MotDePasseConsultation, ATypedTextAgainstAStoredPassword) {
  struct Cas {
    const char* nom;
    std::string code;  // the stored coded form
    std::string saisi;
    bool accepte;
  } cas[] = {
      {"same text", TMotDePasse::Coder("Secret", ""), "Secret", true},
      {"other case", TMotDePasse::Coder("Secret", ""), "secret", false},
      {"accents count", TMotDePasse::Coder("\xE9t\xE9", ""), "ete", false},
      {"a prefix", TMotDePasse::Coder("Secret", ""), "Secre", false},
      {"longer", TMotDePasse::Coder("Secret", ""), "Secret ", false},
      {"empty entry", TMotDePasse::Coder("Secret", ""), "", false},
      {"never set, empty entry", TMotDePasse::Coder("", ""), "", true},
      {"never set, a text", TMotDePasse::Coder("", ""), "x", false},
      {"zeros, empty entry", std::string(16, '\0'), "", true},
      {"the marker, empty entry", TMotDePasse::Coder(Marque, ""), "", true},
      {"the marker typed", TMotDePasse::Coder(Marque, ""), Marque, false},
      {"the marker, a text", TMotDePasse::Coder(Marque, ""), "x", false},
  };
  // An empty entry is accepted only against a stored empty text, zeros or the marker; any other
  // entry must match the decoded text exactly.
  for (const Cas& c : cas)
    EXPECT_EQ(WinMotDePasse::VerifierMotDePasse(c.saisi, c.code), c.accepte) << c.nom;
}

class ValidationConsultation : public ::testing::Test {
 protected:
  void SetUp() override {
    Secret::Services.Attendre = [this](milliseconds d) { attentes_.push_back(d); };
    reponses_.ReponseParDefaut(mrOk);
    // The reset comes before the features are written, since it would put the defaults back over
    // them.
    ModesConsultation::ReinitialiserModesConsultation();
    f_[0] = TypeFonctionnalitesConsultation{};
    // Each mode gets a different set of features, so comparing the session with f_ shows which
    // mode was opened.
    f_[0].Conseils = 1;
    f_[1] = TypeFonctionnalitesConsultation{};
    f_[1].Impression = 1;
    f_[1].SemainesAvant = 3;
    *p_.Fonctionnalites[0] = f_[0];
    *p_.Fonctionnalites[1] = f_[1];
  }
  void MotsDePasse(const std::string& m1, const std::string& m2) {
    ModesConsultation::Coder(m1, *p_.MotDePasse[0]);
    ModesConsultation::Coder(m2, *p_.MotDePasse[1]);
  }

  // These point at the base's own fields: what the tests write through them is what Valider reads.
  ModesConsultation::TChampsConsultation p_ = ModesConsultation::Champs();
  TypeFonctionnalitesConsultation f_[2];
  std::vector<milliseconds> attentes_;
  ReponsesScriptees reponses_;
};

TEST_F(ValidationConsultation, ThePasswordTypedChoosesTheMode) {
  struct Cas {
    const char* nom;
    std::string mode1, mode2, saisi;
    int mode;  // 0: refused
  } cas[] = {
      {"mode 1", "Alpha", "Beta", "Alpha", 1},
      {"mode 2", "Alpha", "Beta", "Beta", 2},
      {"mode 1 in the other case", "Alpha", "Beta", "ALPHA", 0},
      {"empty entry", "Alpha", "Beta", "", 0},
      {"unknown", "Alpha", "Beta", "Gamma", 0},
      // A base whose lone second mode was not moved into the first place.
      {"empty first mode, empty entry", "", "Beta", "", 1},
      {"empty first mode, second's password", "", "Beta", "Beta", 2},
      {"the marker as first mode, empty entry", Marque, "Beta", "", 1},
      {"the marker as first mode, marker typed", Marque, "Beta", Marque, 0},
      {"same password for both: the first wins", "Alpha", "Alpha", "Alpha", 1},
  };
  // The first mode is tried before the second, which decides the case where both passwords are
  // "Alpha". The last case is an accepted one, so the count of failures is back to zero for the
  // next test.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    MotsDePasse(c.mode1, c.mode2);
    // An accepted case leaves its mode's features in the session; without this, a refused case
    // after it would find them there.
    ModesConsultation::ReinitialiserFonctionnalitesSession();
    // Starting from true makes both outcomes visible: acceptance turns it off, refusal leaves it
    // alone.
    WinFichier::ModeEnseignant = true;
    const std::size_t messages = reponses_.MessagesAffiches().size();
    EXPECT_EQ(WinMotDePasse::Valider(c.saisi), c.mode);
    if (c.mode != 0) {
      EXPECT_EQ(ModesConsultation::FonctionnalitesSession, f_[c.mode - 1]);
      EXPECT_FALSE(WinFichier::ModeEnseignant);
      EXPECT_EQ(reponses_.MessagesAffiches().size(), messages);
    } else {
      EXPECT_EQ(ModesConsultation::FonctionnalitesSession,
                ModesConsultation::ToutesFonctionnalites());
      EXPECT_TRUE(WinFichier::ModeEnseignant);
      ASSERT_EQ(reponses_.MessagesAffiches().size(), messages + 1);
      const MessageRecu m = reponses_.MessagesAffiches().back();
      EXPECT_EQ(m.Texte, Traduction::Traduire("FicMotDePassePourConsultationIncorrect"));
      EXPECT_EQ(m.Genre, gmInformation);
      // Boutons is a set of bits, one per button, so this value means the OK button alone.
      EXPECT_EQ(m.Boutons, 1u << mdbOk);
    }
  }
}

TEST_F(ValidationConsultation, WrongPasswordsInARowWaitLongerAndLonger) {
  // The count of failures lives on between calls of Valider, and the first wait is 500 ms only if
  // it starts at zero.
  MotsDePasse("Alpha", "Beta");
  for (const char* saisi : {"a", "b", "c", "d"}) EXPECT_EQ(WinMotDePasse::Valider(saisi), 0);
  EXPECT_EQ(attentes_, (std::vector<milliseconds>{milliseconds(500), milliseconds(1000),
                                                  milliseconds(2000), milliseconds(4000)}));
  // An accepted password starts the count again.
  EXPECT_EQ(WinMotDePasse::Valider("Beta"), 2);
  EXPECT_EQ(WinMotDePasse::Valider("e"), 0);
  // Without the return to zero this would be the fifth failure in a row and wait 8000 ms.
  EXPECT_EQ(attentes_.back(), milliseconds(500));
}

}  // namespace
}  // namespace zem::tests

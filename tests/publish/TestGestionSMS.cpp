// The SMS identifiers, the wording of their statuses, and the scrambling of
// the gateway's exchanges with its settings.

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/DateHeure.h"
#include "framework/Registre.h"
#include "publish/mail/ParametresInternet.h"
#include "publish/sms/GestionSMS.h"
#include "support/HorlogeFixe.h"

namespace zem {
namespace {

TEST(GestionSMS, AnIdentifierHoldsItsMomentToTheSecond) {
  // Twelve digits give the moment, from the two-digit year to the seconds, and three more give the
  // number modulo 1000: 1234 ends in 234, and 7 is padded to 007.
  const TDateTime moment = EncodeDate(2026, 12, 18) + EncodeTime(13, 4, 5, 0);
  tests::HorlogeFixe horloge(moment);
  struct TCas {
    std::uint32_t Numero;
    const char* Identifiant;
  };
  for (const TCas& c : {TCas{0, "261218130405000"}, TCas{7, "261218130405007"},
                        TCas{1234, "261218130405234"}, TCas{999, "261218130405999"}})
    EXPECT_EQ(GestionSMS::NouveauPNSMID(c.Numero), c.Identifiant) << c.Numero;
  // Dates count in days, so this tolerance is under a tenth of a millisecond: it absorbs rounding,
  // not a wrong second.
  EXPECT_NEAR(GestionSMS::DatePNSMID(GestionSMS::NouveauPNSMID(42)), moment, 1e-9);

  struct TCasDate {
    const char* Identifiant;
    TDateTime Moment;
  };
  // What cannot be read gives 0: letters, nothing, eleven digits, month 13, 30 February, hour 25,
  // an x in the seconds. Year 99 is read as 1999 and 24 as 2024. Twelve digits are enough, the
  // number at the end being optional.
  for (const TCasDate& c :
       {TCasDate{"ABC", 0}, TCasDate{"", 0}, TCasDate{"26121813040", 0},
        TCasDate{"261318130405000", 0}, TCasDate{"260230130405000", 0},
        TCasDate{"261218250405000", 0}, TCasDate{"26121813046x000", 0},
        TCasDate{"991231235959001", EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 59, 0)},
        TCasDate{"240229000000", EncodeDate(2024, 2, 29)}})
    EXPECT_NEAR(GestionSMS::DatePNSMID(c.Identifiant), c.Moment, 1e-9) << c.Identifiant;
}

TEST(GestionSMS, EachStatusHasItsWording) {
  struct TCas {
    std::int32_t Statut;
    const char* Erreur;
    const char* Libelle;
  };
  // For -1 the gateway's text is added to the wording, for 0 it is ignored. For other statuses it
  // is the wording, and the status number is shown only when that text is empty.
  for (const TCas& c : {TCas{-1, "", "Envoyé"}, TCas{-1, "en attente", "Envoyé - en attente"},
                        TCas{0, "", "Reçu"}, TCas{0, "ignoré", "Reçu"},
                        TCas{100, "Message vide", "Message vide"},
                        TCas{3, "Numéro invalide", "Numéro invalide"},
                        TCas{3, "", "Erreur inconnue (Statut=3)"},
                        TCas{-7, "", "Erreur inconnue (Statut=-7)"}})
    EXPECT_EQ(GestionSMS::LibelleStatutSMS(c.Statut, c.Erreur), c.Libelle) << c.Statut;
}

TEST(GestionSMS, TheScramblingFollowsItsRuleBothWays) {
  ParametresInternet::TReglagesPasserelle r;
  r.Graine = 0x1234;
  r.ConstanteA = 0x0101;
  r.ConstanteB = 3;
  // By hand: 0x41 ^ 0x12 = 0x53; key = (0x0101 - (0x1234 + 0x53) * 3) mod
  // 65536 = 0xC96C; 0x42 ^ 0xC9 = 0x8B.
  EXPECT_EQ(ParametresInternet::CrypterSMS("AB", r), "\x53\x8B");
  EXPECT_EQ(ParametresInternet::DecrypterSMS("\x53\x8B", r), "AB");
  std::string tous;
  // Every byte value, the null one included, twice over: 512 bytes, so each value is also met at a
  // second place in the sequence.
  for (int i = 0; i < 256; ++i) tous += static_cast<char>(i);
  tous += tous;
  for (const auto& reglages : {r, ParametresInternet::TReglagesPasserelle{}}) {
    const std::string brouille = ParametresInternet::CrypterSMS(tous, reglages);
    EXPECT_EQ(brouille.size(), tous.size());
    EXPECT_NE(brouille, tous);
    EXPECT_EQ(ParametresInternet::DecrypterSMS(brouille, reglages), tous);
  }
  EXPECT_EQ(ParametresInternet::CrypterSMS("", r), "");
}

TEST(GestionSMS, TheGatewaysSettingsHaveDefaultsAndRefuseWhatIsNoNumber) {
  const auto fichier = std::filesystem::path(testing::TempDir()) / "passerelle.ini";
  // An earlier run may have left its settings, and the first reading has to find none.
  std::filesystem::remove(fichier);
  Registre::DefinirFichierReglages(fichier.string());
  const ParametresInternet::TReglagesPasserelle defaut;
  auto lu = ParametresInternet::LireReglagesPasserelle();
  EXPECT_EQ(lu.Hote, "");  // no host: no SMS is sent
  EXPECT_EQ(lu.Graine, defaut.Graine);
  // In order: host, seed, constant A, constant B. 65535 is the highest value shown to be accepted,
  // 65536 being refused below.
  ParametresInternet::TReglagesPasserelle r{"sms.test.invalid", 1, 2, 65535};
  ASSERT_TRUE(ParametresInternet::EcrireReglagesPasserelle(r));
  lu = ParametresInternet::LireReglagesPasserelle();
  EXPECT_EQ(lu.Hote, "sms.test.invalid");
  EXPECT_EQ(lu.Graine, 1);
  EXPECT_EQ(lu.ConstanteA, 2);
  EXPECT_EQ(lu.ConstanteB, 65535);
  TRegistre registre;
  // One above the range, one below, one with a stray letter and an empty one. Each replaces the
  // valid seed 1, and the reading falls back on the default.
  for (const char* mauvais : {"65536", "-1", "12a", ""}) {
    registre.EcrireValeur(ParametresInternet::CleInternet, "GraineSMS", mauvais);
    EXPECT_EQ(ParametresInternet::LireReglagesPasserelle().Graine, defaut.Graine) << mauvais;
  }
  // The settings are turned away from this file before it is deleted.
  Registre::DefinirFichierReglages("");
  std::filesystem::remove(fichier);
}

}  // namespace
}  // namespace zem

// A sending of SMS on the mail merge's small school: each recipient's text
// personalised and recorded before it leaves, numbered in the batch; a
// recipient the base refuses skipped and counted; a text too long sending
// nothing; the stand-in gateway accepting the batch, or its first lot only;
// the refreshes writing the gateway's states back and bringing the
// messages the base did not know.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PasserelleDeTest.h"
#include "framework/DateHeure.h"
#include "framework/Registre.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "letters/PublipostageDeTest.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSMS.h"
#include "model/relations/WinSMSType.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/mail/ParametresInternet.h"
#include "publish/sms/GestionSMS.h"
#include "publish/sms/WinEnvoiSMS.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace G = GestionSMS;

std::string BaliseSMS(const char* fin) {
  return TRubriques::Balise(Traduction::Traduire(std::string("RubriqueCourrierZEM") + fin));
}

class EnvoiSMS : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    WinEnvoiSMS::Initialiser();
    racine_ =
        std::filesystem::path(testing::TempDir()) / ("envoi-sms-" + std::to_string(::getpid()));
    std::filesystem::remove_all(racine_);
    std::filesystem::create_directories(racine_);
    Registre::DefinirFichierReglages((racine_ / "reglages.ini").string());
  }
  void TearDown() override {
    destinataires_.clear();
    Registre::DefinirFichierReglages("");
    std::filesystem::remove_all(racine_);
    PublipostageDeTest::TearDown();
  }
  std::unique_ptr<TPasserelle> Demarrer(const std::string& mode) {
    return DemarrerPasserelle(racine_, mode);
  }
  // A student of the first class with a mobile number, as a recipient.
  TDestinataire& Destinataire(const std::string& prenom, const std::string& telephone) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = "Abel";
    e.Prenom = prenom;
    e.Telephone = telephone;
    e.AvecSMS = true;
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classes_[0], n, 2));
    destinataires_.push_back(std::make_unique<TDestinataireEleve>(infos_, n));
    return *destinataires_.back();
  }
  static std::string Fin(const std::string& pnsmid) { return pnsmid.substr(pnsmid.size() - 3); }

  std::filesystem::path racine_;
  TInfosPublipostageFromTableauAbsences infos_;
  std::vector<std::unique_ptr<TDestinataire>> destinataires_;
  ReponsesScriptees reponses_;
};

TEST_F(EnvoiSMS, EachRecipientsTextIsPersonalisedRecordedAndNumberedInTheBatch) {
  TWinEnvoiSMS envoi("Bonjour " + BaliseSMS("BalisePrenomNomEle") + ", rdv " +
                     MajusculesAnsi(BaliseSMS("BalisePrenomNomEle")) + ".");
  TDestinataire& ana = Destinataire("Ana", "0612345678");
  TDestinataire& tom = Destinataire("Tom", "06 98 76 54 32");
  TDestinataire& lea = Destinataire("Léa", "0611111111");
  // A template that no longer exists: the base refuses the record, and the
  // next recipient takes the number the refused one would have had.
  tom.LettreType = 999;
  EXPECT_TRUE(envoi.AjouterDestinataire(ana));
  EXPECT_FALSE(envoi.AjouterDestinataire(tom));
  EXPECT_TRUE(envoi.AjouterDestinataire(lea));
  ASSERT_EQ(envoi.Nombre(), 2u);
  EXPECT_EQ(envoi.NombreNonRetenus(), 1);
  const G::TypeTabSMS& lot = envoi.Lot();
  EXPECT_EQ(Fin(lot[0].PNSMID), "001");
  EXPECT_EQ(Fin(lot[1].PNSMID), "002");
  EXPECT_EQ(lot[0].Texte, "Bonjour Ana Abel, rdv Ana Abel.") << "the tag whatever its case";
  EXPECT_EQ(lot[1].Texte, "Bonjour Léa Abel, rdv Léa Abel.");
  EXPECT_EQ(lot[1].Telephone, "0611111111");
  // Recorded before anything leaves, waiting for the gateway.
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 2u);
  ASSERT_TRUE(WinSMS::ChercherPNSMID(lot[0].PNSMID));
  EXPECT_EQ(WinSMS::CodeStatutSMSCourant(), G::StatutEnvoye);
  EXPECT_EQ(WinSMS::GenreDestinataireSMSCourant(), WinSMS::GenreEleve);
  EXPECT_EQ(WinSMS::TexteSMSCourant(), "Bonjour Ana Abel, rdv Ana Abel.");
  EXPECT_TRUE(envoi.VerifierLongueur(false));
  // An empty text queues nobody.
  TWinEnvoiSMS vide("");
  EXPECT_FALSE(vide.AjouterDestinataire(ana));
  EXPECT_EQ(vide.NombreNonRetenus(), 1);
}

TEST_F(EnvoiSMS, AnIdentifierAlreadyInTheBaseTakesALaterSecond) {
  // Every identifier the batch's first message could take in the next few
  // seconds is in the base already.
  const TDateTime maintenant = Now();
  std::vector<std::string> pris;
  for (int s = 0; s < 5; ++s) {
    pris.push_back(G::NouveauPNSMID(1, maintenant + s / 86400.0));
    ASSERT_TRUE(WinSMS::CreerSMS(pris.back(), WinSMS::GenreEleve, 0, maintenant, 0, "", "x"));
  }
  TWinEnvoiSMS envoi("Bonjour");
  ASSERT_TRUE(envoi.AjouterDestinataire(Destinataire("Ana", "0612345678")));
  const std::string id = envoi.Lot()[0].PNSMID;
  EXPECT_EQ(Fin(id), "001");
  for (const std::string& p : pris) EXPECT_NE(id, p);
  EXPECT_EQ(envoi.NombreNonRetenus(), 0);
}

TEST_F(EnvoiSMS, ATextTooLongSendsNothingAndTakesTheRecordsBack) {
  TWinEnvoiSMS envoi(std::string(150, 'a') + BaliseSMS("BalisePrenomNomEle"));
  ASSERT_TRUE(envoi.AjouterDestinataire(Destinataire("Anastasia", "0612345678")));
  ASSERT_EQ(WinSMS::NombreDeSMSs(), 1u);
  EXPECT_FALSE(envoi.VerifierLongueur(false));
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(envoi.Envoyer());
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("WinEnvoiSMSLimiteDepassee"));
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 0u);
}

TEST_F(EnvoiSMS, TheGatewayAcceptsTheBatchAndEachMessageKeepsItsStatus) {
  auto p = Demarrer("ok");
  TWinEnvoiSMS envoi("Bonjour " + BaliseSMS("BalisePrenomNomEle"));
  ASSERT_TRUE(envoi.AjouterDestinataire(Destinataire("Ana", "0612345678")));
  ASSERT_TRUE(envoi.AjouterDestinataire(Destinataire("Tom", "")));
  ASSERT_TRUE(envoi.AjouterDestinataire(Destinataire("Léa", "0611111111")));
  reponses_.ReponseParDefaut(mrOk);
  ASSERT_TRUE(envoi.Envoyer());
  EXPECT_EQ(envoi.NombreEnvoyes(), 2);
  ASSERT_EQ(p->NombreRequetes(), 1);
  EXPECT_NE(p->Requete(1).Xml.find("Bonjour Ana Abel"), std::string::npos);
  ASSERT_TRUE(WinSMS::ChercherPNSMID(envoi.Lot()[1].PNSMID));
  EXPECT_EQ(WinSMS::CodeStatutSMSCourant(), G::StatutRefuse) << "no number";
  EXPECT_FALSE(WinSMS::ErreurSMSCourant().empty());
  ASSERT_TRUE(WinSMS::ChercherPNSMID(envoi.Lot()[2].PNSMID));
  EXPECT_EQ(WinSMS::CodeStatutSMSCourant(), G::StatutEnvoye);

  // The refresh of the two waiting: the stand-in answers each delivered
  // (status 0) at 0,07.
  WinPreference::InfosBaseCourante().DerniereMAJSMS = 0;
  ASSERT_TRUE(TWinEnvoiSMS::MettreAJour(false));
  EXPECT_GT(WinPreference::InfosBaseCourante().DerniereMAJSMS, 0.0);
  ASSERT_TRUE(WinSMS::ChercherPNSMID(envoi.Lot()[2].PNSMID));
  EXPECT_EQ(WinSMS::CodeStatutSMSCourant(), G::StatutRecu);
  EXPECT_DOUBLE_EQ(WinSMS::CoutSMSCourant(), 0.07);
  EXPECT_TRUE(WinSMS::ListerSMSEnAttente().empty());
}

TEST_F(EnvoiSMS, ALotTheGatewayAcceptedBeforeAnotherFailedKeepsItsRecords) {
  auto p = Demarrer("second");
  TWinEnvoiSMS envoi("Bonjour");
  for (int i = 0; i < 120; ++i)
    ASSERT_TRUE(envoi.AjouterDestinataire(Destinataire("E" + std::to_string(i), "0612345678")));
  reponses_.ReponseParDefaut(mrOk);
  EXPECT_FALSE(envoi.Envoyer());
  EXPECT_EQ(p->NombreRequetes(), 2);
  // The first hundred were sent: they stay, waiting for their states; the
  // twenty of the refused lot are gone.
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 100u);
  EXPECT_TRUE(WinSMS::ChercherPNSMID(envoi.Lot()[99].PNSMID));
  EXPECT_FALSE(WinSMS::ChercherPNSMID(envoi.Lot()[100].PNSMID));
  EXPECT_EQ(WinSMS::ListerSMSEnAttente().size(), 100u);
}

TEST_F(EnvoiSMS, AGlobalRefreshBringsBackTheMessagesTheBaseDidNotKnow) {
  auto p = Demarrer("ok");
  reponses_.ReponseParDefaut(mrOk);
  ASSERT_TRUE(TWinEnvoiSMS::MiseAJourGlobale(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31)));
  // The stand-in knows three messages of 18 December 2026, 13:04:05.
  ASSERT_EQ(WinSMS::NombreDeSMSs(), 3u);
  ASSERT_TRUE(WinSMS::ChercherPNSMID("261218130405000"));
  EXPECT_EQ(WinSMS::GenreDestinataireSMSCourant(), WinSMS::GenreEleve);
  EXPECT_EQ(WinSMS::DestinataireSMSCourant(), 0u);
  EXPECT_EQ(WinSMS::CodeStatutSMSCourant(), G::StatutRecu);
  EXPECT_EQ(WinSMS::DateEnvoiSMSCourant(), EncodeDate(2026, 12, 18) + EncodeTime(13, 4, 5, 0));
  // Again: the same three, their states written again, none added.
  ASSERT_TRUE(TWinEnvoiSMS::MiseAJourGlobale(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31)));
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 3u);
}

TEST_F(EnvoiSMS, TheIdentificationNamesTheProductAndTheMainEstablishment) {
  G::TypeEnteteSMS e;
  TWinEnvoiSMS::RemplirEntete(e);
  EXPECT_EQ(e.Client, "00000") << "no reference known";
  EXPECT_EQ(e.Produit, "ZEM");
  EXPECT_EQ(e.VersionProduit, "12");
  EXPECT_EQ(e.SousVersion, "0");
  EXPECT_EQ(e.Release, "9");
  EXPECT_EQ(e.SousRelease, "2");
}

}  // namespace
}  // namespace zem::tests

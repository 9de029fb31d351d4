// The SMS sending form on the mail merge's small school, offscreen: the
// template chosen by default, the counts of a class of twenty students of
// whom three can receive an SMS, the sending through the stand-in gateway
// after the question, the council merge's form left open with its
// guardians' templates naming the student hidden, the text saved into the
// template cut while the batch gets it whole, and the consultation mode.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QLabel>
#include <QPlainTextEdit>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "publish/PasserelleDeTest.h"
#include "framework/Format.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSMS.h"
#include "model/relations/WinSMSType.h"
#include "publish/letters/PublipostageDeTest.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/mail/ParametresInternet.h"
#include "publish/sms/GestionSMS.h"
#include "publish/sms/WinEnvoiSMS.h"
#include "publish/sms/ecrans/FicAffSMSType.h"
#include "publish/sms/ecrans/FicEditionEtEnvoiSMS.h"
#include "publish/sms/ecrans/XeActionPublipostageSMS.h"
#include "store/WinFichier.h"
#include "support/ReponsesScriptees.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace ST = WinSMSType;
using Traduction::Traduire;

class EditionEtEnvoiSMS : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    WinEnvoiSMS::Initialiser();
    WinAffSMSType::Initialiser();
    FicAffSMSType::Initialiser();
    XeActionPublipostageSMS::Initialiser();
    racine_ = std::filesystem::path(testing::TempDir()) /
              ("edition-envoi-sms-" + std::to_string(::getpid()));
    std::filesystem::remove_all(racine_);
    std::filesystem::create_directories(racine_);
    Registre::DefinirFichierReglages((racine_ / "reglages.ini").string());
  }
  void TearDown() override {
    WinFichier::ModeAccesBase = modeAvant_;
    XeActionPublipostageSMS::Finaliser();
    FicAffSMSType::Finaliser();
    Registre::DefinirFichierReglages("");
    std::filesystem::remove_all(racine_);
    PublipostageDeTest::TearDown();
  }
  std::unique_ptr<TPasserelle> Demarrer(const std::string& mode) {
    return DemarrerPasserelle(racine_, mode);
  }
  static std::uint32_t Modele(std::uint8_t genre, const char* nom, const std::string& texte,
                              bool defaut) {
    EXPECT_TRUE(ST::CreerSMSType(genre, ST::CategorieDivers, nom));
    const std::uint32_t n = ST::Unite().NumeroCourant();
    EXPECT_TRUE(ST::ModifierTexteSMSType(n, texte));
    EXPECT_TRUE(ST::ModifierEstDefautSMSType(n, defaut));
    return n;
  }
  // A class of twenty students of the first class; those of the ranks given
  // accept SMS with a valid mobile number, one accepts with a wrong one.
  void Classe(const std::vector<int>& avecSMS) {
    for (int i = 0; i < 20; ++i) {
      TEleve& e = *WinEleve::Unite().Tampon();
      WinEleve::InitialiserEleve(e);
      e.Nom = "Abel";
      e.Prenom = "E" + std::to_string(i);
      for (const int r : avecSMS)
        if (r == i) {
          e.AvecSMS = true;
          e.Telephone = std::string(i < 10 ? "061234560" : "06123456") + std::to_string(i);
        }
      if (i == 19) {
        e.AvecSMS = true;
        e.Telephone = "061234";
      }
      ASSERT_TRUE(WinEleve::InsererEleveCourant());
      ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(
          classes_[0], WinEleve::Unite().NumeroCourant(), 2));
    }
    listeCourante_ = 3;
    Liste(3, {classes_[0]}, {classes_[0]}, {classes_[0]});
    lignes_[{3, classes_[0]}] = {2, classes_[0]};
    ASSERT_EQ(infos_.Initialiser(), 1);
  }
  static std::string Texte(const QLabel* l) { return DepuisQString(l->text()); }

  std::filesystem::path racine_;
  TInfosPublipostageFromAffichageListe infos_;
  ReponsesScriptees reponses_;
  std::uint8_t modeAvant_ = WinFichier::ModeAccesBase;
};

TEST_F(EditionEtEnvoiSMS, AClassOfTwentyOfWhomThreeCanReceiveIsCountedAndSent) {
  const std::uint32_t convocation =
      Modele(ST::GenreResponsable, "Convocation", "Bonjour " + BaliseRubrique("BaliseCivNomResp"), true);
  const std::uint32_t rappel =
      Modele(ST::GenreEleve, "Rappel", "Bonjour " + BaliseRubrique("BalisePrenomNomEle") + " !", true);
  Classe({2, 5, 11});
  auto passerelle = Demarrer("accepte");
  TFicheEditionEtEnvoiSMS f;
  f.Initialiser(&infos_);
  f.XeSkinFormArrondieShow();
  // The guardians' default comes first in the order shown.
  EXPECT_EQ(f.Table().NumeroCourant, convocation);
  EXPECT_FALSE(f.BtnAjoutNom2->isHidden()) << "a guardians' template names the student too";
  // The students' template chosen in the list (its row after the guardians').
  int rang = 0;
  for (int r = 1; r <= f.Table().NombreLignesAffichees(); ++r)
    if (f.Table().ArticleAuRang(r)->NumeroArticle == rappel) rang = r;
  ASSERT_GT(rang, 0);
  f.ListeSMSType->ViderSelection();
  f.ListeSMSType->SelectionnerLigne(rang);
  f.ListeSMSTypeSurSelection();
  ASSERT_EQ(f.Table().NumeroCourant, rappel);
  EXPECT_TRUE(f.BtnAjoutNom2->isHidden());
  EXPECT_EQ(f.NombreDestinataires(), 20);
  EXPECT_EQ(f.NombreSMS(), 3);
  const std::string eleves = WinCourrierStructure::TexteCourtDestinataire(ST::GenreEleve);
  EXPECT_EQ(Texte(f.LabelNbDestinataires),
            Format(Traduire("FicEditionEtEnvoiSMSNbConcernes"), eleves, 20));
  EXPECT_EQ(Texte(f.LabelNbDestinatairesSansSMS),
            Format(Traduire("FicEditionEtEnvoiSMSNbSansSMS"), eleves, 17));
  EXPECT_EQ(Texte(f.LabelNbSMS), Format(Traduire("FicEditionEtEnvoiSMS"), 3));
  ASSERT_TRUE(f.BtnEnvoyer->isEnabled());
  reponses_.Repondre(mrYes).Repondre(mrOk);
  f.BtnEnvoyerClick(*f.BtnEnvoyer);
  const auto m = reponses_.MessagesAffiches();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Texte, Format(Traduire("FicEditionEtEnvoiSMSConfirmer"), 3));
  EXPECT_EQ(m[1].Texte, Format(Traduire("FicEditionEtEnvoiSMSNbEnvoisCorrects"), 3));
  // A class merge is over once sent.
  EXPECT_EQ(f.ModalResult(), mrOk);
  ASSERT_EQ(passerelle->NombreRequetes(), 1);
  const std::string xml = passerelle->Requete(1).Xml;
  for (const char* prenom : {"E2", "E5", "E11"})
    EXPECT_NE(xml.find(std::string("Bonjour ") + prenom + " Abel !"), std::string::npos) << prenom;
  EXPECT_EQ(xml.find("E19 Abel"), std::string::npos) << "a wrong number receives nothing";
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 3u);
  bool tous = true;
  WinSMS::ParcourirSMSs(0, [&] {
    tous = tous && WinSMS::CodeStatutSMSCourant() == GestionSMS::StatutEnvoye &&
           WinSMS::SMSTypeSMSCourant() == rappel;
    return false;
  });
  EXPECT_TRUE(tous);
  EXPECT_EQ(ST::TexteSMSType(rappel), "Bonjour " + BaliseRubrique("BalisePrenomNomEle") + " !")
      << "sending alone leaves the template's text";
}

TEST_F(EditionEtEnvoiSMS, SaveAndSendKeepsTheTemplatesCutTextAndAskedNoSendsNothing) {
  const std::uint32_t rappel = Modele(ST::GenreEleve, "Rappel", "Bonjour", true);
  Classe({2});
  auto passerelle = Demarrer("accepte");
  TFicheEditionEtEnvoiSMS f;
  f.Initialiser(&infos_);
  f.XeSkinFormArrondieShow();
  ASSERT_EQ(f.Table().NumeroCourant, rappel);
  const std::string long_(300, 'x');
  f.MemoTexte->setPlainText(VersQString(long_));
  // No.
  reponses_.Repondre(mrNo);
  f.BtnEnvoyerClick(*f.BtnEnregistrerEtEnvoyer);
  EXPECT_EQ(ST::TexteSMSType(rappel), std::string(160, 'x'));
  EXPECT_EQ(f.ModalResult(), 0);
  EXPECT_EQ(passerelle->NombreRequetes(), 0);
  // Yes: the batch has the whole text, over an SMS's length: refused, no record.
  reponses_.Repondre(mrYes).Repondre(mrOk);
  f.BtnEnvoyerClick(*f.BtnEnregistrerEtEnvoyer);
  const auto m = reponses_.MessagesAffiches();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[2].Texte, Traduire("WinEnvoiSMSLimiteDepassee"));
  EXPECT_EQ(f.ModalResult(), 0) << "the form stays open";
  EXPECT_EQ(passerelle->NombreRequetes(), 0);
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 0u);
  // An empty text cannot be sent.
  f.MemoTexte->clear();
  EXPECT_FALSE(f.BtnEnvoyer->isEnabled());
  EXPECT_FALSE(f.BtnEnregistrerEtEnvoyer->isEnabled());
}

TEST_F(EditionEtEnvoiSMS, ACouncilMergeHidesTheStudentsNameAndStaysOpen) {
  const std::uint32_t resp =
      Modele(ST::GenreResponsable, "Convocation", "Bonjour " + BaliseRubrique("BaliseCivNomResp"), true);
  Modele(ST::GenreResponsable, "Pour l'élève", "Conseil de " + BaliseRubrique("BalisePrenomNomEle"), false);
  const std::uint32_t rappel = Modele(ST::GenreEleve, "Rappel", "Conseil demain", true);
  Classe({4});
  auto passerelle = Demarrer("accepte");
  // The merge as a council's: its category, several kinds sent one after the other.
  infos_.Categorie = 1;
  infos_.MultiGenre = true;
  TFicheEditionEtEnvoiSMS f;
  f.Initialiser(&infos_);
  f.XeSkinFormArrondieShow();
  EXPECT_EQ(f.Table().NombreSMSTypeAffiches(), 2);
  EXPECT_EQ(f.Table().NumeroCourant, resp);
  EXPECT_FALSE(f.BtnAjoutNom1->isHidden());
  EXPECT_TRUE(f.BtnAjoutNom2->isHidden());
  EXPECT_EQ(f.BtnAnnuler->Caption(), Traduire("FicEditionEtEnvoiSMSFermer"));
  // No guardian here: nothing to send with the guardians' template.
  EXPECT_EQ(f.NombreDestinataires(), 0);
  EXPECT_FALSE(f.BtnEnvoyer->isEnabled());
  // The name button puts its tag at the caret.
  f.MemoTexte->setPlainText(QStringLiteral("A "));
  f.MemoTexte->moveCursor(QTextCursor::End);
  f.BtnAjoutNomClick(*f.BtnAjoutNom1);
  EXPECT_EQ(DepuisQString(f.MemoTexte->toPlainText()), "A " + BaliseRubrique("BaliseCivNomResp"));
  // The students' template: sent, and the form stays open for another kind.
  f.ListeSMSType->ViderSelection();
  for (int r = 1; r <= f.Table().NombreLignesAffichees(); ++r)
    if (f.Table().ArticleAuRang(r)->NumeroArticle == rappel) f.ListeSMSType->SelectionnerLigne(r);
  f.ListeSMSTypeSurSelection();
  ASSERT_EQ(f.NombreSMS(), 1);
  reponses_.Repondre(mrYes).Repondre(mrOk);
  f.BtnEnvoyerClick(*f.BtnEnvoyer);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte, Traduire("FicEditionEtEnvoiSMS1EnvoisCorrects"));
  EXPECT_EQ(passerelle->NombreRequetes(), 1);
  EXPECT_EQ(f.ModalResult(), 0);
}

TEST_F(EditionEtEnvoiSMS, TheRecipientsTheBaseRefusedAreCountedInTheReport) {
  const std::uint32_t rappel = Modele(ST::GenreEleve, "Rappel", "Bonjour", true);
  Classe({2, 5});
  auto passerelle = Demarrer("accepte");
  TFicheEditionEtEnvoiSMS f;
  f.Initialiser(&infos_);
  f.XeSkinFormArrondieShow();
  ASSERT_EQ(f.NombreSMS(), 2);
  // The template gone meanwhile (another user's deletion): the base refuses
  // each message's record, and the user is told.
  ASSERT_TRUE(ST::SupprimerSMSType(rappel));
  reponses_.Repondre(mrYes).Repondre(mrOk);
  EXPECT_FALSE(f.Envoyer());
  const auto m = reponses_.MessagesAffiches();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].Texte, Format(Traduire("FicEditionEtEnvoiSMSNonRetenus"), 2));
  EXPECT_EQ(WinSMS::NombreDeSMSs(), 0u);
  EXPECT_EQ(passerelle->NombreRequetes(), 0);
}

TEST_F(EditionEtEnvoiSMS, InConsultationNothingIsEnteredNorSent) {
  Modele(ST::GenreEleve, "Rappel", "Bonjour", true);
  Classe({2, 3});
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  TFicheEditionEtEnvoiSMS f;
  f.Initialiser(&infos_);
  f.XeSkinFormArrondieShow();
  EXPECT_TRUE(f.MemoTexte->isReadOnly());
  EXPECT_TRUE(f.PanelBalises->isHidden());
  EXPECT_EQ(f.ListeSMSType->ListeInterne()->FixedRows(), 1) << "no creation row";
  EXPECT_EQ(f.NombreSMS(), 2);
  EXPECT_FALSE(f.BtnEnvoyer->isEnabled());
  EXPECT_FALSE(f.BtnEnregistrerEtEnvoyer->isEnabled());
  TXeActionPublipostageSMS action(
      0, [] { return std::make_unique<TInfosPublipostageFromAffichageListe>(); });
  EXPECT_FALSE(action.Disponible());
}

TEST_F(EditionEtEnvoiSMS, TheActionOpensTheFormOnlyWithASource) {
  int ouvertures = 0;
  XeActionPublipostageSMS::Services.Executer = [&](TInfosPublipostage& infos) {
    ++ouvertures;
    EXPECT_EQ(infos.Support, 1);
    return true;
  };
  const auto action = [] {
    return TXeActionPublipostageSMS(
        1, [] { return std::make_unique<TInfosPublipostageFromAffichageListe>(); });
  };
  // No item in the list: no source, no form.
  listeCourante_ = 3;
  Liste(3, {}, {}, {});
  EXPECT_FALSE(action().LancerAvec(nullptr));
  EXPECT_EQ(ouvertures, 0);
  Classe({});
  EXPECT_TRUE(action().LancerAvec(nullptr));
  EXPECT_EQ(ouvertures, 1);
  // An action of the lists needs students managed.
  WinPreference::InfosBaseCourante().GererEleves = 1;
  EXPECT_TRUE(action().Disponible());
  WinPreference::InfosBaseCourante().GererEleves = 0;
  EXPECT_FALSE(action().Disponible());
  EXPECT_TRUE(TXeActionPublipostageSMS(0, nullptr).Disponible());
}

}  // namespace
}  // namespace zem::tests

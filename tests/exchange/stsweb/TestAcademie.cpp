// The academy of an import: its fields read, its establishment article, and
// its name written into the base's establishment through the change
// protocol.

#include <gtest/gtest.h>

#include <string>

#include "exchange/stsweb/ArticleAcademie.h"
#include "exchange/stsweb/KindsEssai.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinEtablissement.h"
#include "model/UniteTable.h"
#include "store/NetBase.h"

namespace zem::tests {
namespace {

// Each test starts from a new base and an import opened in mode 1. Its establishment table holds
// two articles, numbered in order of creation: 1 for 0750001A and 2 for 0750002B. The tests name
// them by those numbers.
class Academie : public ::testing::Test {
 protected:
  void SetUp() override {
    generateur::NouvelleBase(0);
    ie_.Mode = 1;
    ie_.OuvrirTables();
    etablissements_ = ie_.Table(NumeroTableEtablissements);
    ASSERT_NE(etablissements_, nullptr);
    for (const char* code : {"0750001A", "0750002B"}) {
      // A transient article stands for no row. It only carries the code to Creer, which adds the
      // row, and it is then freed here.
      TArticle* a = etablissements_->ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
      a->EcrireChaine(0, code);
      ASSERT_EQ(a->Creer(etablissements_), nullptr);
      a->Liberer();
    }
    academie_ = static_cast<TArticleAcademie*>(
        ClasseTArticleAcademie.ArticleTransitoire(nullptr, AucuneLigne));
    // The academy article comes straight from its class, not from a table of the import, so its
    // import is attached by hand.
    academie_->ImportExport = &ie_;
  }
  void TearDown() override {
    academie_->Liberer();
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
  TKindsEssai kinds_{{NumeroTableEtablissements}};
  TImportExport ie_;
  TTableImportExport* etablissements_ = nullptr;
  TArticleAcademie* academie_ = nullptr;
};

TEST_F(Academie, TheFieldsReadAreTheCodeAndTheName) {
  EXPECT_EQ(academie_->Convertir(0, "01"), nullptr);
  EXPECT_EQ(academie_->Convertir(1, "PARIS"), nullptr);
  EXPECT_EQ(academie_->Code(), "01");
  EXPECT_EQ(academie_->Libelle(), "PARIS");
  PErreurStatut s = academie_->Convertir(2, "7");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Message, "TArticleAcademie.Convertir : Champ inconnu !");
  EXPECT_EQ(s->Statut(), 0x44);
}

TEST_F(Academie, ItBelongsToTheEstablishmentArticleItWasReadUnder) {
  struct Cas {
    const char* quoi;
    TArticle* parent;
    std::uint32_t numero;
  };
  TArticle* copie = etablissements_->Article(2, 1);  // a transient copy of the second
  TArticle* blanc = etablissements_->ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne);
  const Cas cas[] = {
      {"no parent: unchanged", nullptr, 17},
      {"a row of the table", etablissements_->Article(1), 1},
      {"a transient copy", copie, 2},
      {"an article standing for no row", blanc, AucuneLigne},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Reset to 17 before each case, so that a number left alone (17) can be told from one set to
    // AucuneLigne.
    academie_->SetNumeroEtablissement(17);
    academie_->Parent = c.parent;
    EXPECT_EQ(academie_->LierAuParent(), nullptr);
    EXPECT_EQ(academie_->NumeroEtablissement(), c.numero);
  }
  // The two transient articles belong to the test. Article(1) is the table's own row and is not
  // freed.
  copie->Liberer();
  blanc->Liberer();
}

TEST_F(Academie, ItsNameBecomesTheAcademyOfTheEstablishmentThroughItsSetter) {
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  // Only row 2 is tied to a record of the base. Row 1 stays without one, which the warning at the
  // end depends on.
  etablissements_->AssocierNumero(2, principal);
  academie_->SetLibelle(std::string(40, 'A'));
  academie_->SetNumeroEtablissement(2);
  int modifications = 0;
  // The service is global and the lambda refers to a local counter, so the former one must be back
  // before this test returns.
  const auto precedent = UniteTable::Services.SignalerBaseModifiee;
  UniteTable::Services.SignalerBaseModifiee = [&modifications] { ++modifications; };
  EXPECT_EQ(academie_->Transferer(), nullptr);
  UniteTable::Services.SignalerBaseModifiee = precedent;
  // Forty letters go in and thirty come back: the establishment's field cuts the name.
  EXPECT_EQ(std::string(WinEtablissement::AcademieEtablissement(principal)), std::string(30, 'A'));
  EXPECT_EQ(modifications, 1);
  // An establishment article that went nowhere: the transfer's warning.
  academie_->SetNumeroEtablissement(1);
  PErreurStatut s = academie_->Transferer();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Message.starts_with("TArticleAcademie - Erreur lors du transfert vers ZEM"))
      << s->Message;
}

}  // namespace
}  // namespace zem::tests

// The details of the teachers: made on first access and never twice, the
// check of the teacher they belong to, the texts, the layout, and asking
// whether a teacher has details makes none.

#include <gtest/gtest.h>

#include <string>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "model/WinTraitement.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace I = WinInfosProfesseur;

// Each test starts from a fresh base to which one teacher, Dupont, is added; his number is taken
// from the current record right after the creation. The tests then reach the details through the
// current teacher or by that number.
class InfosProfesseurs : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
    dupont_ = WinProfesseur::Unite().NumeroCourant();
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t dupont_ = 0;
};

TEST_F(InfosProfesseurs, TheDetailsOfATeacherAreMadeOnFirstAccessAndNeverTwice) {
  // The access below takes no argument and works from the current teacher, so he is selected
  // first.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  // Asking whether the teacher has details makes none.
  EXPECT_EQ(WinProfesseur::UtilisationsProfesseurCourant(1u << 7), 0u);
  EXPECT_EQ(I::NombreDeInfosProfesseurs(), 0u);
  ASSERT_TRUE(I::AccederInfosProfesseurCourant());
  const std::uint32_t details = I::Unite().NumeroCourant();
  // This is a copy of the record, not a reference to the table's buffer, so the checks on it do
  // not depend on later moves.
  const TInfosProfesseur i = *I::Unite().Tampon();
  EXPECT_EQ(i.Professeur, dupont_);
  // The discipline starts at the default entry of its table, whereas the grade, the service and
  // the support start at 0.
  EXPECT_EQ(i.Discipline, UniteTable::NumeroParDefautDe("DISCIPLINE"));
  EXPECT_EQ(i.Grade, 0u);
  EXPECT_EQ(i.ModaliteService, 0u);
  EXPECT_EQ(i.Support, 0);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  EXPECT_EQ(WinProfesseur::UtilisationsProfesseurCourant(1u << 7), 1u << 7);
  // The second access finds the record made by the first: the number is the same and the count
  // stays at 1.
  ASSERT_TRUE(I::AccederInfosProfesseurCourant());
  EXPECT_EQ(I::Unite().NumeroCourant(), details);
  // An explicit creation is refused for a teacher who already has details, and for 99, which is no
  // teacher.
  EXPECT_FALSE(I::CreerInfosProfesseur(dupont_));
  EXPECT_FALSE(I::CreerInfosProfesseur(99));
  EXPECT_EQ(I::NombreDeInfosProfesseurs(), 1u);
}

TEST_F(InfosProfesseurs, SettersDoNothingForAnUnchangedValue) {
  ASSERT_TRUE(I::CreerInfosProfesseur(dupont_));
  EXPECT_FALSE(I::ModifierGradeInfosProfesseurCourant(0));
  EXPECT_FALSE(I::ModifierGradeInfosProfesseurCourant(5));  // no such grade
  EXPECT_TRUE(I::ModifierVilleInfosProfesseurCourant("Lyon 3e arrondissement et plus"));
  EXPECT_EQ(I::VilleInfosProfesseurCourant(), "Lyon 3e arrondissement et plus");
  EXPECT_FALSE(I::ModifierVilleInfosProfesseurCourant("Lyon 3e arrondissement et plus"));
  EXPECT_TRUE(I::ModifierSupportInfosProfesseurCourant(7));
  EXPECT_EQ(I::TexteSupportInfosProfesseurCourant(), "??");
  // An echelon of 0 is shown as an empty text, not as "0".
  EXPECT_EQ(I::TexteEchelonGradeInfosProfesseurCourant(), "");
  EXPECT_TRUE(I::ModifierEchelonGradeInfosProfesseurCourant(4));
  EXPECT_EQ(I::TexteEchelonGradeInfosProfesseurCourant(), "4");
  EXPECT_EQ(I::LibelleGradeInfosProfesseurCourant(), "");
  EXPECT_EQ(I::TexteDateGradeInfosProfesseurCourant(), "");
}

// Case matters: "Principal" gives 0, but "principal" gives 2, the value that unknown and empty
// texts also get.
TEST_F(InfosProfesseurs, TheKindOfSupportFromItsText) {
  const std::pair<const char*, std::uint8_t> cas[] = {
      {"P", 0},         {"Principal", 0}, {"S", 1}, {"Secondaire", 1},
      {"principal", 2}, {"Gelé", 2},      {"", 2}};
  for (const auto& [texte, support] : cas) EXPECT_EQ(I::SupportDeTexte(texte), support) << texte;
}

TEST_F(InfosProfesseurs, DetailsOfTheDefaultTeacherAreToldAndDeleted) {
  // The creation accepts the default teacher and only the check refuses it. Made first, these
  // details are the N°1 of the messages.
  ASSERT_TRUE(I::CreerInfosProfesseur(WinProfesseur::NumeroProfesseurParDefaut()));
  ASSERT_TRUE(I::CreerInfosProfesseur(dupont_));
  // One answer for each of the two messages expected.
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(I::VerifierTableInfosProfesseur(true, true));
  const auto messages = reponses_.MessagesAffiches();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Texte,
            "NumeroProfesseur incorrect pour l' InfosProfesseur InfosProfesseur : N°1;");
  EXPECT_EQ(messages[1].Texte,
            "Correction impossible pour l' InfosProfesseur InfosProfesseur : N°1;");
  // Only the default teacher's details are deleted; Dupont's remain, and the next check passes.
  EXPECT_EQ(I::NombreDeInfosProfesseurs(), 1u);
  EXPECT_TRUE(I::VerifierTableInfosProfesseur(true, true));
}

TEST_F(InfosProfesseurs, TheRecordIsReadAndWrittenAtItsOffsets) {
  // Fields not set here, such as the grade at offset 180, stay 0, and the record written back has
  // to match them too.
  OctetsArticle f(I::TailleFichier);
  f.Entier(0, 6)
      .Entier(4, WinProfesseur::IdentProfesseur(dupont_))
      .Texte(8, "Martin")
      .Texte(39, "3 rue des Lilas")
      .Texte(100, "69003")
      .Texte(106, "Lyon")
      .Texte(137, "0400000000")
      .Texte(158, "0600000000")
      .Entier(184, 5)
      .Entier(204, IdentParDefautDe("DISCIPLINE"))
      .Octet(208, 1)
      .Reel(216, 40000.0)
      .Reel(224, 41000.0)
      .Reel(232, 42000.0);
  TInfosProfesseur i{};
  // The teacher and the discipline are stored in the file by Ident; reading turns the teacher's
  // into his record number, and writing must restore both.
  ASSERT_TRUE(I::Unite().Lire(I::Unite().Description().Dispositions[0], f.data(), &i, 0x10, 0));
  EXPECT_EQ(i.Professeur, dupont_);
  EXPECT_EQ(i.Ville.str(), "Lyon");
  EXPECT_EQ(i.NumeroTel2.str(), "0600000000");
  EXPECT_EQ(i.EchelonGrade, 5);
  EXPECT_EQ(i.Support, 1);
  EXPECT_EQ(i.DateAffectation, 41000.0);
  std::vector<std::uint8_t> ecrit(I::TailleFichier, 0);
  ASSERT_TRUE(I::Unite().Ecrire(&i, ecrit.data(), 0x10, 1));
  EXPECT_EQ(ecrit, f.Octets());
  // A grade that does not exist: the record is left out.
  f.Entier(180, 99);
  EXPECT_FALSE(I::Unite().Lire(I::Unite().Description().Dispositions[0], f.data(), &i, 0x10, 0));
}

}  // namespace
}  // namespace zem::tests

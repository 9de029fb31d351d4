// The subjects of each student: their file layouts, the ordered list of a
// student (a subject put at an order moves the following ones, never past
// the last order), the checks, the old-format reading and the merge, and
// what the deletion of a subject or a student does to the list.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace M = WinRelationMatiereEleve;

// Each test starts from a new base holding one student and a run of subjects, changes the links
// between them through M, and compares the list that Liste rebuilds with the expected one. The
// functions of the model work on a current record: a creation leaves the new one current, and the
// calls named Courante then act on it, so the order of the calls matters. Messages raised on the
// way are gathered by the scripted answers and read back through Textes. After each test the queue
// of commands must be empty.
class MatieresDesEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    eleve_ = EleveDeTest("Curie", "Ève");
    // Twelve subjects fill a list and the one at index 12 is the thirteenth that gets refused, so
    // fewer than thirteen would break that test.
    for (int i = 0; i < 14; ++i) {
      const std::string code = "M" + std::to_string(i);
      // A subject that could not be created is skipped without a failure here, which would shift
      // the later indices; the first test asserts the count of 14 for this reason.
      if (WinMatiere::CreerMatiere(code, "Matière " + code))
        matieres_.push_back(WinMatiere::Unite().NumeroCourant());
    }
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // The subjects of the student's list by order, 0 for a free order.
  std::vector<std::uint32_t> Liste(std::uint32_t eleve) const {
    std::vector<std::uint32_t> liste;
    // The walk makes both the link and its subject current, which the two reads below rely on.
    // Returning false lets it go on to the next link.
    M::ParcourirMatieresDEleve(eleve, [&] {
      const std::uint32_t ordre = M::OrdreRelationMatiereEleveCourante();
      // Orders start at 1 and may come in any sequence. With orders 1, 2 and 5 the vector ends
      // with five entries, the third and fourth being 0. Its size is thus the highest order taken,
      // and free orders after it do not show.
      if (liste.size() < ordre) liste.resize(ordre, 0);
      liste[ordre - 1] = WinMatiere::Unite().NumeroCourant();
      return false;
    });
    return liste;
  }
  std::vector<std::string> Textes() const { return TextesAffiches(reponses_); }

  // Members are built in this order and destroyed in reverse, so the scripted answers exist before
  // the bases and outlast them.
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  DossierTemporaire dossier_;
  std::uint32_t eleve_ = 0;
  std::vector<std::uint32_t> matieres_;
};

using Numeros = std::vector<std::uint32_t>;

TEST_F(MatieresDesEleves, ASubjectPutAtATakenOrderMovesTheFollowingOnesUpToTheFirstFreeOrder) {
  ASSERT_EQ(matieres_.size(), 14u);
  const std::uint32_t a = matieres_[0], b = matieres_[1], c = matieres_[2], d = matieres_[3];
  struct Cas {
    const char* nom;
    // The entry at index o stands for order o + 1, with 0 for an order left free, as in what Liste
    // returns.
    Numeros avant;
    std::uint32_t ordre;
    bool reussi;
    Numeros apres;
  };
  // Second case traced: d takes order 1, a goes to 2 and b to 3, which was free, so c keeps order
  // 4.
  const Cas cas[] = {
      {"in the middle of a run", {a, b, c}, 2, true, {a, d, b, c}},
      {"the run stops at a free order", {a, b, 0, c}, 1, true, {d, a, b, c}},
      {"at a free order past the list", {a, b}, 5, true, {a, b, 0, 0, d}},
      {"already in the list", {a, b, c, d}, 2, false, {a, b, c, d}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // A student of its own for each case keeps the lists apart while the subjects are shared.
    const std::uint32_t eleve = EleveDeTest("Élève", k.nom);
    for (std::uint32_t o = 0; o < k.avant.size(); ++o)
      if (k.avant[o] != 0) {
        ASSERT_TRUE(M::CreerRelationMatiereEleve(k.avant[o], eleve, o + 1));
      }
    EXPECT_EQ(M::InsererMatiereEleveALOrdre(d, eleve, k.ordre), k.reussi);
    EXPECT_EQ(Liste(eleve), k.apres);
  }
  // Putting in a subject that the list already holds is refused silently, unlike the full list of
  // the next test.
  EXPECT_TRUE(Textes().empty());
}

// A list whose orders are all taken from the one asked to the last refuses
// a thirteenth subject with a message, and keeps its twelve.
TEST_F(MatieresDesEleves, AThirteenthSubjectIsRefusedWithAMessageAndTheListKept) {
  reponses_.ReponseParDefaut(1);
  Numeros douze(matieres_.begin(), matieres_.begin() + 12);
  for (std::uint32_t o = 0; o < 12; ++o)
    ASSERT_TRUE(M::CreerRelationMatiereEleve(douze[o], eleve_, o + 1));
  // Order 1 finds no free order up to 12, and order 13 lies past the last one; each refusal raises
  // one message, hence the two counted below.
  EXPECT_FALSE(M::InsererMatiereEleveALOrdre(matieres_[12], eleve_, 1));
  EXPECT_FALSE(M::InsererMatiereEleveALOrdre(matieres_[12], eleve_, 13));
  EXPECT_EQ(Liste(eleve_), douze);
  EXPECT_EQ(M::NombreDeRelationsMatiereEleve(), 12u);
  ASSERT_EQ(Textes().size(), 2u);
  // A search with rfind from position 0 matches only at the start, so the rest of the message is
  // left unchecked.
  EXPECT_EQ(Textes()[0].rfind("La liste des matières de l'élève est complète", 0), 0u);
  // With order 7 free, the subjects from order 3 move up to it.
  M::SupprimerRelationMatiereEleve(douze[6], eleve_);
  // The subjects of orders 3 to 6 move to 4 to 7, filling the gap, and those from order 8 on do
  // not move.
  EXPECT_TRUE(M::InsererMatiereEleveALOrdre(matieres_[12], eleve_, 3));
  EXPECT_EQ(Liste(eleve_), (Numeros{douze[0], douze[1], matieres_[12], douze[2], douze[3], douze[4],
                                    douze[5], douze[7], douze[8], douze[9], douze[10], douze[11]}));
}

// The table's field setter, as the frame describes it (the way a generic
// edit reaches it), refuses the default subject as the check does.
TEST_F(MatieresDesEleves, TheDescribedSetterOfTheSubjectRefusesTheDefaultSubject) {
  const std::uint32_t defaut = WinMatiere::NumeroMatiereParDefaut();
  ASSERT_TRUE(M::CreerRelationMatiereEleve(matieres_[0], eleve_, 1));
  EXPECT_FALSE(M::Unite().Modifier(M::ChampMatiere, defaut));
  // No subject has the number 99 in this base, so an unknown subject is refused like the default
  // one, and the buffer keeps its value.
  EXPECT_FALSE(M::Unite().Modifier(M::ChampMatiere, std::uint32_t{99}));
  EXPECT_EQ(M::Unite().Tampon()->Matiere, matieres_[0]);
  EXPECT_TRUE(M::Unite().Modifier(M::ChampMatiere, matieres_[1]));
  EXPECT_TRUE(M::VerifierTableRelationMatiereEleve(false, false));
}

TEST_F(MatieresDesEleves, TheDefaultSubjectOrAMissingStudentHasNoPlaceInAList) {
  const std::uint32_t defaut = WinMatiere::NumeroMatiereParDefaut();
  EXPECT_FALSE(M::CreerRelationMatiereEleve(defaut, eleve_, 1));
  EXPECT_FALSE(M::InsererMatiereEleveALOrdre(defaut, eleve_, 1));
  EXPECT_FALSE(M::CreerRelationMatiereEleve(matieres_[0], 99, 1));
  ASSERT_TRUE(M::CreerRelationMatiereEleve(matieres_[0], eleve_, 1));
  // A student holds a subject once, even at another order.
  EXPECT_FALSE(M::CreerRelationMatiereEleve(matieres_[0], eleve_, 2));
  EXPECT_FALSE(M::ModifierMatiereRelationMatiereEleveCourante(defaut));
  ASSERT_TRUE(M::CreerRelationMatiereEleve(matieres_[1], eleve_, 2));
  // The current link is the second one, just created; giving it the first one's subject would put
  // that subject twice in the list.
  EXPECT_FALSE(M::ModifierMatiereRelationMatiereEleveCourante(matieres_[0]));
  EXPECT_TRUE(M::ModifierMatiereRelationMatiereEleveCourante(matieres_[2]));
  // The number 2 shows that the refused creations used up no link number.
  EXPECT_EQ(M::DecrireRelationMatiereEleveCourante({0, 3, 4, 5}, "", 0, false, false),
            "RelationMatiereEleve : N°2; Matiere = " + std::to_string(matieres_[2]) +
                "; Eleve = " + std::to_string(eleve_) + "; Ordre = 2;");
}

TEST_F(MatieresDesEleves, ALinkIsReadAtItsOffsetsAndOneToTheDefaultSubjectIsReportedByTheCheck) {
  // The record holds the link's Ident at 0, the subject's at 4, the student's at 8 and the order
  // at 12. The file names records by Ident, memory by number, hence the two conversions below.
  const auto fichier = [](std::uint32_t matiere, std::uint32_t eleve) {
    OctetsArticle f(M::TailleFichier);
    f.Entier(0, 5).Entier(4, matiere).Entier(8, eleve).Entier(12, 3);
    return f;
  };
  const std::uint32_t matiere = WinMatiere::IdentMatiere(matieres_[0]),
                      eleve = WinEleve::IdentEleve(eleve_);
  const TDisposition& d = M::Unite().DispositionDe(Version::Creer("ZEM", 12, 0, 9, 2));
  TRelationMatiereEleve r{};
  const OctetsArticle f = fichier(matiere, eleve);
  ASSERT_TRUE(M::Unite().Lire(d, f.data(), &r, 0x10, 0));
  EXPECT_EQ(r.Matiere, matieres_[0]);
  EXPECT_EQ(r.Eleve, eleve_);
  EXPECT_EQ(r.Ordre, 3u);
  std::vector<std::uint8_t> ecrit(M::TailleFichier, 0);
  ASSERT_TRUE(M::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  // The whole record is compared, so the link's Ident 5 must survive the round trip too.
  EXPECT_EQ(ecrit, f.Octets());
  // An Ident that matches no subject or no student makes the reading fail.
  EXPECT_FALSE(M::Unite().Lire(d, fichier(99, eleve).data(), &r, 0, 0));
  EXPECT_FALSE(M::Unite().Lire(d, fichier(matiere, 99).data(), &r, 0, 0));
  // The default subject is read, and reported.
  const std::uint32_t defaut = WinMatiere::NumeroMatiereParDefaut();
  ASSERT_TRUE(
      M::Unite().Lire(d, fichier(WinMatiere::IdentMatiere(defaut), eleve).data(), &r, 0, 0));
  EXPECT_EQ(r.Matiere, defaut);
  ASSERT_TRUE(M::CreerRelationMatiereEleve(matieres_[0], eleve_, 1));
  // Creation and the setters refuse the default subject, so it is written straight into the buffer
  // and stored, to give the check something to report.
  M::Unite().Tampon()->Matiere = defaut;
  ASSERT_TRUE(Xi::Modifier(M::Unite().Handle()));
  reponses_.ReponseParDefaut(1);
  EXPECT_FALSE(M::VerifierTableRelationMatiereEleve(true, true));
  ASSERT_EQ(Textes().size(), 2u);
  EXPECT_EQ(Textes()[0].rfind("NumeroMatiere incorrect pour la relationMatiereEleve ", 0), 0u);
  EXPECT_EQ(Textes()[1].rfind("Correction impossible pour la relationMatiereEleve ", 0), 0u);
  // The link could not be mended, so the check removed it.
  EXPECT_EQ(M::NombreDeRelationsMatiereEleve(), 0u);
}

TEST_F(MatieresDesEleves, OldFilesGiveTheirPlacesAndAnotherBaseItsLinks) {
  // Old files before version 10: the places of the subject and the student.
  WinTranslation::CreerSiAbsent();
  // Old files name records by place: place 1 becomes the default subject, place 2 the subject M1,
  // and the student's place 1 is Ève.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 1,
                                                      WinMatiere::NumeroMatiereParDefaut()));
  ASSERT_TRUE(
      WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 2, matieres_[1]));
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinEleve::Unite().Handle(), 1, eleve_));
  // Old records hold the subject's place, the student's place and the order. Only the first gives
  // a link, at order 4: the second names the default subject, the third a student's place with no
  // correspondence.
  OctetsArticle a(12), defaut(12), sansEleve(12);
  a.Entier(0, 2).Entier(4, 1).Entier(8, 4);
  defaut.Entier(0, 1).Entier(4, 1).Entier(8, 1);
  sansEleve.Entier(0, 2).Entier(4, 2).Entier(8, 2);
  LireAncienFormat(dossier_.fichier("MatieresEleves.old"), Version::Creer("ZEM", 9, 0, 0, 0),
                   {a, defaut, sansEleve}, &M::LireRelationsMatiereEleveAncienFormat);
  EXPECT_EQ(Liste(eleve_), (Numeros{0, 0, 0, matieres_[1]}));
  WinTranslation::Liberer();
  // Merged: a link the target holds stays as it is.
  bases_.Nouvelle(1);
  const std::uint32_t eve = EleveDeTest("Curie", "Ève");
  ASSERT_TRUE(WinMatiere::CreerMatiere("M1", "Matière M1"));
  ASSERT_TRUE(M::CreerRelationMatiereEleve(WinMatiere::Unite().NumeroCourant(), eve, 1));
  ASSERT_TRUE(WinMatiere::CreerMatiere("GR", "Grec"));
  ASSERT_TRUE(M::CreerRelationMatiereEleve(WinMatiere::Unite().NumeroCourant(), eve, 2));
  // Base 0 receives the merge and is the one Liste reads afterwards, so it must be current again.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Grec", "GR"));
  // Numbers belong to a base, so the subject brought over is looked up again by label and code.
  const std::uint32_t grec = WinMatiere::Unite().NumeroCourant();
  // M1 stays at order 4 although the other base had it at 1, and Grec comes over at its own order
  // 2, which was free.
  EXPECT_EQ(Liste(eleve_), (Numeros{0, grec, 0, matieres_[1]}));
  WinTranslation::Liberer();
}

// The deletion of a subject or a student takes its links; every table then
// passes its check.
TEST_F(MatieresDesEleves, DeletingASubjectOrAStudentTakesItsLinks) {
  const std::uint32_t autre = EleveDeTest("Curie", "Irène");
  ASSERT_TRUE(M::CreerRelationMatiereEleve(matieres_[0], eleve_, 1));
  ASSERT_TRUE(M::CreerRelationMatiereEleve(matieres_[1], eleve_, 2));
  ASSERT_TRUE(M::CreerRelationMatiereEleve(matieres_[1], autre, 1));
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(matieres_[1]));
  // Only the bit of these links is asked for, and it comes back set because the current subject is
  // in two lists.
  EXPECT_EQ(WinMatiere::UtilisationsMatiereCourante(1u << M::BitMatieres), 1u << M::BitMatieres);
  Numeros eleves;
  M::ParcourirElevesDeMatiere(matieres_[1], [&] {
    eleves.push_back(WinEleve::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(eleves, (Numeros{eleve_, autre}));
  ASSERT_TRUE(WinMatiere::SupprimerMatiere(matieres_[1], false));
  EXPECT_EQ(Liste(eleve_), Numeros{matieres_[0]});
  EXPECT_EQ(Liste(autre), Numeros{});
  // The student's remaining link, to the first subject, goes with him, which leaves the table
  // empty.
  ASSERT_TRUE(WinEleve::SupprimerEleve(eleve_, false));
  EXPECT_EQ(M::NombreDeRelationsMatiereEleve(), 0u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests

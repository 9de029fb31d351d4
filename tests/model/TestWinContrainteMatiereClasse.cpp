// The subject-pair rules of the classes: twins, the kinds a new rule rules
// out, the whole school's rules given to the classes, the maximum kept equal
// in a twin, the checks, what the deletion of a class or a subject takes,
// the file record, the old format and the merge.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace CM = WinContrainteMatiereClasse;

// (class, subject 1, subject 2, kind) of every rule.
using Regle = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, int>;

class ContraintesMatieres : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    for (const char* code : {"MA", "FR", "AN"}) {
      ASSERT_TRUE(WinMatiere::CreerMatiere(code, code));
      matieres_.push_back(WinMatiere::Unite().NumeroCourant());
    }
    a_ = matieres_[0];
    b_ = matieres_[1];
    ASSERT_TRUE(WinClasse::CreerClasse("6A"));
    c_ = WinClasse::Unite().NumeroCourant();
  }
  void TearDown() override {
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
  std::set<Regle> Regles() {
    std::set<Regle> r;
    CM::ParcourirContraintesMatiereClasse(0, [&] {
      const TContrainteMatiereClasse& x = *CM::Unite().Tampon();
      r.insert({x.Classe, x.Matiere1, x.Matiere2, x.Incompatibilite});
      return false;
    });
    return r;
  }
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::vector<std::uint32_t> matieres_;
  std::uint32_t a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(ContraintesMatieres, ARuleHasItsTwinAndTheWholeSchoolsRule) {
  EXPECT_TRUE(CM::CreerContrainteMatiereClasse(c_, a_, b_, CM::MemeDemiJournee, 0, true, false));
  EXPECT_EQ(Regles(),
            (std::set<Regle>{{c_, a_, b_, 0}, {c_, b_, a_, 0}, {0, a_, b_, 1}, {0, b_, a_, 1}}));
  EXPECT_FALSE(CM::CreerContrainteMatiereClasse(c_, a_, b_, CM::MemeDemiJournee, 0, false, false));
  EXPECT_FALSE(CM::CreerContrainteMatiereClasse(99, a_, b_, CM::MemeJournee, 0, false, false));
  EXPECT_FALSE(CM::CreerContrainteMatiereClasse(c_, a_, 99, CM::MemeJournee, 0, false, false));
  // Deleting a rule takes its twin.
  ASSERT_TRUE(CM::AllerALaContrainteMatiereClasse(c_, b_, a_, 0));
  ASSERT_TRUE(CM::SupprimerContrainteMatiereClasseCourante(false));
  EXPECT_EQ(Regles(), (std::set<Regle>{{0, a_, b_, 1}, {0, b_, a_, 1}}));
  EXPECT_FALSE(CM::ContrainteGeneraleAbsente(a_, b_));
  EXPECT_TRUE(CM::ContrainteGeneraleAbsente(a_, matieres_[2]));
}

TEST_F(ContraintesMatieres, ANewKindRemovesTheKindsItRulesOut) {
  for (const int k : {0, 1, 2, 4, 5, 6})
    ASSERT_TRUE(
        CM::CreerContrainteMatiereClasse(c_, a_, b_, static_cast<std::uint8_t>(k), 2, false, false))
        << k;
  ASSERT_TRUE(
      CM::CreerContrainteMatiereClasse(c_, b_, a_, CM::SuccessionInterdite, 0, false, false));
  ASSERT_TRUE(
      CM::CreerContrainteMatiereClasse(c_, a_, b_, CM::SuccessionInterdite, 0, true, false));
  std::set<Regle> classe;
  for (const Regle& r : Regles())
    if (std::get<0>(r) == c_) classe.insert(r);
  EXPECT_EQ(classe, (std::set<Regle>{{c_, a_, b_, 4},
                                     {c_, b_, a_, 4},
                                     {c_, a_, b_, 5},
                                     {c_, b_, a_, 5},
                                     {c_, a_, b_, 3},
                                     {c_, b_, a_, 3}}));
  // A ban refuses a rule when asked; a same-day rule removes both bans.
  EXPECT_FALSE(CM::CreerContrainteMatiereClasse(c_, a_, b_, CM::MemeJournee, 0, true, true));
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(c_, a_, b_, CM::MemeJournee, 0, true, false));
  classe.clear();
  for (const Regle& r : Regles())
    if (std::get<0>(r) == c_) classe.insert(r);
  EXPECT_EQ(classe, (std::set<Regle>{{c_, a_, b_, 1}, {c_, b_, a_, 1}}));
}

TEST_F(ContraintesMatieres, TheWholeSchoolsRulesReachEveryClassAndEachNewOne) {
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(matieres_[2]));
  WinMatiere::Unite().Tampon()->MaxHeures = 4;
  ASSERT_TRUE(Xi::Modifier(WinMatiere::Unite().Handle()));
  // A subject with itself: one record, of the day maximum with its maximum.
  CM::CreerContrainteMatieresToutesClasses(matieres_[2], matieres_[2], CM::MemeJournee);
  CM::CreerContrainteMatieresToutesClasses(a_, b_, CM::DeuxJours);
  ASSERT_TRUE(CM::AllerALaContrainteMatiereClasse(c_, matieres_[2], matieres_[2], CM::MaxJournee));
  EXPECT_EQ(CM::MaxHeuresContrainteMatiereClasseCourante(), 4);
  ASSERT_TRUE(WinClasse::CreerClasse("6B"));
  const std::uint32_t c6B = WinClasse::Unite().NumeroCourant();
  // The whole school also keeps the same-day rule that each class's rule
  // made where it had none.
  std::set<Regle> attendu = {{0, a_, b_, 1}, {0, b_, a_, 1}, {0, matieres_[2], matieres_[2], 1}};
  for (const std::uint32_t c : {0u, c_, c6B}) {
    attendu.insert({c, matieres_[2], matieres_[2], 5});
    attendu.insert({c, a_, b_, 2});
    attendu.insert({c, b_, a_, 2});
  }
  EXPECT_EQ(Regles(), attendu);
  EXPECT_TRUE(CM::VerifierTableContrainteMatiereClasse(false, true));
  // Usage bits of the class and of the subject.
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6B));
  EXPECT_EQ(WinClasse::UtilisationsClasseCourante(0x2), 0x2u);
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(b_));
  EXPECT_EQ(WinMatiere::UtilisationsMatiereCourante(0x8), 0x8u);
  // Their deletions take the rules.
  ASSERT_TRUE(WinClasse::SupprimerClasse(c6B, false));
  ASSERT_TRUE(WinMatiere::SupprimerMatiere(b_, false));
  EXPECT_EQ(Regles(), (std::set<Regle>{{0, matieres_[2], matieres_[2], 1},
                                       {0, matieres_[2], matieres_[2], 5},
                                       {c_, matieres_[2], matieres_[2], 5}}));
}

// The whole school's rules are given to a new class one after the other in
// their key order, each ruling out for the class the kinds it forbids, a
// succession ban refusing it, and each leaving the whole school the same-day
// rule of its pair: a rule given may remove one given just before, and the
// maximum kept is that of the rule given last.
TEST_F(ContraintesMatieres, TheWholeSchoolsRulesGivenToANewClassInTurn) {
  // (subject 1, subject 2, kind, maximum), the subjects by their rank in matieres_.
  using R4 = std::tuple<int, int, int, int>;
  struct Cas {
    const char* nom;
    std::vector<R4> generales;
    std::set<R4> classe;        // the new class's rules
    std::set<R4> ajoutGeneral;  // the whole school's rules the class's made
  };
  const std::vector<Cas> cas = {
      {"same half-day then two days, each way",
       {{0, 1, 0, 0}, {0, 1, 2, 0}},
       {{0, 1, 2, 0}, {1, 0, 2, 0}},
       {{0, 1, 1, 0}, {1, 0, 1, 0}}},
      {"a ban removed by the other order's same half-day",
       {{0, 1, 3, 0}, {1, 0, 0, 0}},
       {{0, 1, 0, 0}, {1, 0, 0, 0}},
       {{0, 1, 1, 0}, {1, 0, 1, 0}}},
      {"maxima per half-day and per day kept together",
       {{0, 1, 4, 2}, {1, 0, 5, 3}, {2, 2, 5, 4}},
       {{0, 1, 4, 2}, {1, 0, 4, 2}, {0, 1, 5, 3}, {1, 0, 5, 3}, {2, 2, 5, 4}},
       {{0, 1, 1, 2}, {1, 0, 1, 2}, {2, 2, 1, 4}}},
      {"a same day given, then removed by the day maximum after it",
       {{0, 1, 5, 3}, {1, 0, 1, 0}, {1, 2, 5, 2}},
       {{0, 1, 5, 3}, {1, 0, 5, 3}, {1, 2, 5, 2}, {2, 1, 5, 2}},
       {{1, 2, 1, 2}, {2, 1, 1, 2}}},
  };
  const auto de = [&](std::uint32_t classe) {
    std::set<R4> r;
    CM::ParcourirContraintesDeClasse(classe, [&] {
      const TContrainteMatiereClasse& x = *CM::Unite().Tampon();
      const auto rang = [&](std::uint32_t m) {
        return static_cast<int>(std::find(matieres_.begin(), matieres_.end(), m) -
                                matieres_.begin());
      };
      r.insert({rang(x.Matiere1), rang(x.Matiere2), x.Incompatibilite, x.MaxHeures});
      return false;
    });
    return r;
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TearDown();
    matieres_.clear();
    SetUp();
    for (const auto& [m1, m2, genre, maximum] : k.generales)
      ASSERT_TRUE(CM::CreerContrainteMatiereClasse(0, matieres_[m1], matieres_[m2],
                                                   static_cast<std::uint8_t>(genre), maximum,
                                                   false, false));
    const std::set<R4> generales = de(0);
    ASSERT_TRUE(WinClasse::CreerClasse("6B"));
    const std::uint32_t c6B = WinClasse::Unite().NumeroCourant();
    EXPECT_EQ(de(c6B), k.classe);
    std::set<R4> attendu = generales;
    attendu.insert(k.ajoutGeneral.begin(), k.ajoutGeneral.end());
    EXPECT_EQ(de(0), attendu);
  }
}

// A class that holds rules already: its own count as those given do. Its
// ban refuses the whole school's rule of its pair, and goes with the rule of
// the other order; its day maximum of a subject goes for the same day.
TEST_F(ContraintesMatieres, TheWholeSchoolsRulesGivenToAClassThatHoldsSome) {
  const std::uint32_t c = matieres_[2];
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(c_, a_, b_, CM::SuccessionInterdite, 0, true, false));
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(c_, c, c, CM::MaxJournee, 2, true, false));
  // The class's rules made the same-day rules of the whole school.
  const std::set<Regle> generales = {{0, a_, b_, 1}, {0, b_, a_, 1}, {0, c, c, 1}};
  const auto de = [&](std::uint32_t classe) {
    std::set<Regle> r;
    for (const Regle& x : Regles())
      if (std::get<0>(x) == classe) r.insert(x);
    return r;
  };
  ASSERT_EQ(de(0), generales);
  CM::AppliquerContraintesGeneralesALaClasse(c_);
  EXPECT_EQ(de(c_), (std::set<Regle>{{c_, a_, b_, 1}, {c_, b_, a_, 1}, {c_, c, c, 1}}));
  ASSERT_TRUE(CM::AllerALaContrainteMatiereClasse(c_, c, c, CM::MemeJournee));
  EXPECT_EQ(CM::MaxHeuresContrainteMatiereClasseCourante(), 2);
  EXPECT_EQ(de(0), generales);
}

// The subjects found while a class is given the whole school's rules are
// not taken as still there once the table of subjects has changed: a rule
// left naming a subject gone (its record removed from the store alone) is
// given to no class made after.
TEST_F(ContraintesMatieres, AClassMadeAfterASubjectWentIsNotGivenItsRules) {
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(0, a_, b_, CM::MemeDemiJournee, 0, false, false));
  const auto de = [&](std::uint32_t classe) {
    std::set<Regle> r;
    for (const Regle& x : Regles())
      if (std::get<0>(x) == classe) r.insert(x);
    return r;
  };
  ASSERT_TRUE(WinClasse::CreerClasse("6B"));
  const std::uint32_t c6B = WinClasse::Unite().NumeroCourant();
  EXPECT_EQ(de(c6B), (std::set<Regle>{{c6B, a_, b_, 0}, {c6B, b_, a_, 0}}));
  ASSERT_TRUE(WinMatiere::Unite().AllerA(b_));
  ASSERT_TRUE(Xi::Supprimer(WinMatiere::Unite().Handle()));
  ASSERT_FALSE(WinMatiere::ExisteMatiere(b_));
  ASSERT_TRUE(WinClasse::CreerClasse("6C"));
  EXPECT_TRUE(de(WinClasse::Unite().NumeroCourant()).empty());
  // The subject that stays is still found for a class made after.
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(0, a_, a_, CM::MemeDemiJournee, 0, false, false));
  ASSERT_TRUE(WinClasse::CreerClasse("6D"));
  const std::uint32_t c6D = WinClasse::Unite().NumeroCourant();
  EXPECT_EQ(de(c6D), (std::set<Regle>{{c6D, a_, a_, 0}}));
}

TEST_F(ContraintesMatieres, TheMaximumOfATwinFollowsAndTheCheckTellsAMissingTwin) {
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(c_, a_, b_, CM::MaxDemiJournee, 2, false, false));
  ASSERT_TRUE(CM::AllerALaContrainteMatiereClasse(c_, a_, b_, CM::MaxDemiJournee));
  ASSERT_TRUE(CM::ModifierMaxHeuresContrainteMatiereClasseCourante(3));
  ASSERT_TRUE(CM::AllerALaContrainteMatiereClasse(c_, b_, a_, CM::MaxDemiJournee));
  EXPECT_EQ(CM::MaxHeuresContrainteMatiereClasseCourante(), 3);
  EXPECT_TRUE(CM::VerifierTableContrainteMatiereClasse(true, true));
  // A twin whose maximum differs.
  CM::Unite().Tampon()->MaxHeures = 1;
  ASSERT_TRUE(Xi::Modifier(CM::Unite().Handle()));
  const std::uint32_t n = CM::Unite().NumeroCourant();
  reponses_.Repondre(mrOk);
  EXPECT_FALSE(CM::Unite().AppliquerA(
      n, [] { return CM::VerifierContrainteMatiereClasseCourante(false, true); }));
  std::string genre;
  CM::TexteIncompatibilite(CM::MaxDemiJournee, genre);
  EXPECT_EQ(
      reponses_.MessagesAffiches()[0].Texte,
      "Contrainte symétrique incorrect pour la contrainteMatiereClasse ContrainteMatiereClasse "
      ": Classe = " +
          std::to_string(c_) + "; Matiere1 = " + std::to_string(b_) +
          "; Matiere2 = " + std::to_string(a_) + "; Incompatibilite = '" + genre + "';");
  // A rule of the default subject cannot be repaired.
  ASSERT_TRUE(CM::AllerALaContrainteMatiereClasse(n));
  CM::Unite().Tampon()->Matiere1 = WinMatiere::NumeroMatiereParDefaut();
  ASSERT_TRUE(Xi::Modifier(CM::Unite().Handle()));
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(CM::Unite().AppliquerA(
      n, [] { return CM::VerifierContrainteMatiereClasseCourante(true, true); }));
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte.rfind(
                "NumeroMatiere1 incorrect pour la contrainteMatiereClasse ", 0),
            0u);
  EXPECT_EQ(reponses_.MessagesAffiches()[2].Texte.rfind(
                "Correction impossible pour la contrainteMatiereClasse ", 0),
            0u);
  EXPECT_FALSE(CM::ExisteContrainteMatiereClasse(n));
}

TEST_F(ContraintesMatieres, TheFileRecordAndTheOldFormat) {
  const TDisposition& d = CM::Unite().DispositionDe(V(12, 0, 9, 0));
  ASSERT_EQ(d.Taille, 24u);
  OctetsArticle f(24);
  f.Entier(0, 9)
      .Entier(4, WinClasse::IdentClasse(c_))
      .Entier(8, WinMatiere::IdentMatiere(a_))
      .Entier(12, WinMatiere::IdentMatiere(b_))
      .Octet(16, CM::MaxJournee)
      .Entier(20, 6);
  TContrainteMatiereClasse r{};
  ASSERT_TRUE(CM::Unite().Lire(d, f.data(), &r, 0, 0));
  EXPECT_EQ(Regle(r.Classe, r.Matiere1, r.Matiere2, r.Incompatibilite), Regle(c_, a_, b_, 5));
  EXPECT_EQ(r.MaxHeures, 6);
  std::vector<std::uint8_t> ecrit(24, 0);
  ASSERT_TRUE(CM::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  f.Entier(4, 0);
  ASSERT_TRUE(CM::Unite().Lire(d, f.data(), &r, 0, 0));
  EXPECT_EQ(r.Classe, 0u);
  f.Entier(4, 77);
  EXPECT_FALSE(CM::Unite().Lire(d, f.data(), &r, 0, 0));
  // Old format: the class as a place of the old resource table.
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 1, a_);
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 2, b_);
  WinClasse::Services.ClasseDeRessourceAncienne = [&](std::uint32_t rang) -> std::uint32_t {
    return rang == 7 ? c_ : 0;
  };
  std::vector<OctetsArticle> anciens(3, OctetsArticle(20));
  anciens[0].Entier(0, 7).Entier(4, 1).Entier(8, 2).Octet(12, 2);
  anciens[1].Entier(0, 0).Entier(4, 2).Entier(8, 1).Octet(12, 4).Entier(16, 3);
  anciens[2].Entier(0, 8).Entier(4, 1).Entier(8, 2).Octet(12, 1);  // not a class
  LireAncienFormat(Fichier("ancien.bin"), V(9, 0, 0, 0), anciens,
                   &CM::LireContraintesMatiereClasseAncienFormat);
  EXPECT_EQ(Regles(), (std::set<Regle>{{c_, a_, b_, 2}, {0, b_, a_, 4}}));
}

TEST_F(ContraintesMatieres, AMergeTranslatesTheClassAndSubjectsAndFindsTheRuleAgain) {
  ASSERT_TRUE(CM::CreerContrainteMatiereClasse(c_, a_, b_, CM::MaxJournee, 2, false, false));
  bases_.Nouvelle(1);
  for (const char* code : {"MA", "FR"}) ASSERT_TRUE(WinMatiere::CreerMatiere(code, code));
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  NetBase::BaseCourante = 1;
  ASSERT_TRUE(NetBase::Base(1)->Fusionner(NetBase::Base(0), 1, nullptr));
  NetBase::BaseCourante = 1;
  EXPECT_EQ(CM::NombreDeContraintesMatiereClasse(), 4u);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  std::uint32_t n = 0;
  CM::ParcourirContraintesDeClasse(classe, [&] {
    ++n;
    EXPECT_EQ(CM::MaxHeuresContrainteMatiereClasseCourante(), 2);
    return false;
  });
  EXPECT_EQ(n, 2u);
  NetBase::BaseCourante = 0;
}

}  // namespace
}  // namespace zem::tests

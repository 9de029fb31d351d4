// The subjects of the formations: what a relation takes when it is made
// alone or as a daughter, its mother kept through the links and the file
// (where it is not stored), the file layouts, and what the deletion of a
// relation, a subject or a formation takes.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Version.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"

namespace zem::tests {
namespace {

namespace RM = WinRelationMatiereMEF;
namespace RR = WinRelationRelationsMatiereMEF;
using Numeros = std::vector<std::uint32_t>;

class MatieresDesFormations : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    ASSERT_TRUE(WinMEF::CreerMEF("10110", "001", "4G", "Quatrième", false));
    mef_ = WinMEF::Unite().NumeroCourant();
    ASSERT_TRUE(WinMEF::ModifierEffectifMEFMEFCourant(120));
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0422"));
    discipline_ = WinDiscipline::Unite().NumeroCourant();
    for (const char* code : {"MA", "FR"}) {
      ASSERT_TRUE(WinMatiere::CreerMatiere(code, code));
      matieres_.push_back(WinMatiere::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinMatiere::ModifierDisciplineMatiere(matieres_[0], discipline_));
    ASSERT_TRUE(WinMatiere::ModifierEffectifParGroupeMatiere(matieres_[0], 15));
  }
  // A relation alone, its number.
  std::uint32_t Seule(std::uint32_t matiere) {
    EXPECT_TRUE(RM::CreerRelationMatiereMEF(0, matiere, mef_, false));
    return RM::Unite().NumeroCourant();
  }
  static std::uint32_t Mere(std::uint32_t r) {
    return RM::Unite().Valeur(r, &TRelationMatiereMEF::RelationMatiereMEF);
  }
  static Numeros DuMEF(std::uint32_t mef) {
    Numeros v;
    RM::ParcourirRelationsMatiereMEFDuMEF(mef, [&] {
      v.push_back(RM::Unite().NumeroCourant());
      return false;
    });
    return v;
  }
  std::uint32_t mef_ = 0, discipline_ = 0;
  Numeros matieres_;
};

TEST_F(MatieresDesFormations, ARelationAloneIsItsOwnMotherAndADaughterTakesHersValues) {
  struct Cas {
    const char* nom;
    std::uint32_t mere, matiere, mef;
    bool reussi;
  };
  const std::uint32_t seule = Seule(matieres_[0]);
  const Cas cas[] = {
      {"the default subject", 0, WinMatiere::NumeroMatiereParDefaut(), mef_, false},
      {"no formation", 0, matieres_[0], 999, false},
      {"no subject", 0, 999, mef_, false},
      {"a mother that is no relation", 999, matieres_[1], mef_, false},
      {"a daughter of another subject", seule, matieres_[1], mef_, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(RM::CreerRelationMatiereMEF(c.mere, c.matiere, c.mef, false), c.reussi);
  }
  const std::uint32_t fille = RM::Unite().NumeroCourant();
  const TRelationMatiereMEF s = CopieArticle(RM::Unite(), seule);
  EXPECT_EQ(s.RelationMatiereMEF, seule);
  EXPECT_EQ(s.Discipline, discipline_);
  EXPECT_EQ(s.EffectifParGroupe, 15u);
  EXPECT_EQ(s.Effectif, 120u);
  EXPECT_EQ(s.Ponderation, WinPonderation::NumeroPonderationParDefaut());
  // The daughter's subject has another discipline and group head count:
  // hers are her mother's.
  const TRelationMatiereMEF f = CopieArticle(RM::Unite(), fille);
  EXPECT_EQ(f.RelationMatiereMEF, seule);
  EXPECT_EQ(f.Discipline, discipline_);
  EXPECT_EQ(f.EffectifParGroupe, 15u);
  EXPECT_EQ(f.Effectif, 120u);
  EXPECT_EQ(RR::MereDeLaRelationMatiereMEF(fille), seule);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(fille));
  EXPECT_FALSE(RM::CreerFilleRelationMatiereMEFCourante());
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(seule));
  EXPECT_TRUE(RM::EstRelationMatiereMEFCouranteMereAvecFilles());
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const TRelationMatiereMEF copie = CopieArticle(RM::Unite(), RM::Unite().NumeroCourant());
  EXPECT_EQ(copie.Matiere, matieres_[0]);
  EXPECT_TRUE(copie.CreationManuelle);
  EXPECT_EQ(RR::NombreDeFillesDeLaRelationMatiereMEF(seule), 2u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(MatieresDesFormations, DeletingARelationASubjectOrAFormationTakesWhatHangsOnIt) {
  struct Cas {
    const char* nom;
    // Deletes something of the relations made: a mother with two
    // daughters (of subjects 0, 1, 1) and a relation alone of subject 1.
    std::function<bool(std::uint32_t mere, std::uint32_t seule)> supprimer;
    std::size_t restent;       // relations left
    bool fillesSeules;        // the daughters left are their own mothers
  };
  const Cas cas[] = {
      {"the mother", [](std::uint32_t m, std::uint32_t) { return RM::SupprimerRelationMatiereMEF(m, false); },
       3, true},
      {"the mother's subject",
       [this](std::uint32_t, std::uint32_t) { return WinMatiere::SupprimerMatiere(matieres_[0], false); },
       3, true},
      {"the daughters' subject",
       [this](std::uint32_t, std::uint32_t) { return WinMatiere::SupprimerMatiere(matieres_[1], false); },
       1, true},
      {"the formation",
       [this](std::uint32_t, std::uint32_t) { return WinMEF::SupprimerMEF(mef_, false); }, 0, true},
      {"a relation alone", [](std::uint32_t, std::uint32_t s) { return RM::SupprimerRelationMatiereMEF(s, false); },
       3, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    const std::uint32_t mere = Seule(matieres_[0]);
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(mere, matieres_[1], mef_, false));
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(mere, matieres_[1], mef_, false));
    const std::uint32_t seule = Seule(matieres_[1]);
    ASSERT_TRUE(c.supprimer(mere, seule));
    EXPECT_EQ(RM::NombreDeRelationsMatiereMEF(), c.restent);
    for (const std::uint32_t r : DuMEF(mef_)) {
      const bool fille = RR::MereDeLaRelationMatiereMEF(r) != 0;
      EXPECT_EQ(Mere(r) == r, !fille) << r;
      if (c.fillesSeules) {
        EXPECT_FALSE(fille) << r;
      }
    }
    EXPECT_EQ(RR::NombreDeRelationsRelationsMatiereMEF(), c.fillesSeules ? 0u : 2u);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST_F(MatieresDesFormations, ARelationIsReadAtItsOffsetsAndItsMotherComesBackFromTheFile) {
  const std::uint32_t mere = Seule(matieres_[0]);
  ASSERT_TRUE(RM::CreerRelationMatiereMEF(mere, matieres_[1], mef_, false));
  const std::uint32_t fille = RM::Unite().NumeroCourant();
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(mere));
  ASSERT_TRUE(RM::ModifierDureeClasseEtablissementRelationMatiereMEFCourante(90));
  std::vector<std::uint8_t> ecrit(RM::TailleFichier, 0);
  TRelationMatiereMEF r = CopieArticle(RM::Unite(), mere);
  ASSERT_TRUE(RM::Unite().Ecrire(&r, ecrit.data(), 0, 4));
  OctetsArticle attendu(RM::TailleFichier);
  attendu.Entier(0, r.Ident)
      .Entier(4, IdentDans("MATIERE", matieres_[0]))
      .Entier(8, WinMEF::IdentMEF(mef_))
      .Entier(12, IdentDans("PONDERATION", r.Ponderation))
      .Entier(16, IdentDans("DISCIPLINE", discipline_))
      .Entier(20, 120)
      .Entier(24, 15)
      .Entier(40, 90);
  attendu.Octet(53, 1);  // its own mother
  EXPECT_EQ(ecrit, attendu.Octets());
  r = CopieArticle(RM::Unite(), fille);
  ASSERT_TRUE(RM::Unite().Ecrire(&r, ecrit.data(), 0, 4));
  EXPECT_EQ(ecrit[53], 0);  // a daughter

  // Before version 12 the reduced duration is missing and the flags sit 4
  // bytes earlier.
  OctetsArticle ancien(RM::TailleFichierAvant12);
  for (std::uint32_t o = 0; o < 44; ++o) ancien.Octet(o, attendu.Octets()[o]);
  ancien.Entier(44, 30).Octet(48, 2).Octet(50, 1);
  const TDisposition& d = RM::Unite().DispositionDe(Version::Creer("ZEM", 11, 0, 0, 0));
  TRelationMatiereMEF lu{};
  ASSERT_TRUE(RM::Unite().Lire(d, ancien.data(), &lu, 0x10, 0));
  EXPECT_EQ(lu.DureeDedoubleeEtablissement, 30u);
  EXPECT_EQ(lu.DureeReduiteEtablissement, 0u);
  EXPECT_EQ(lu.ModaliteDElection, 2);
  EXPECT_TRUE(lu.DepuisGEP);
  EXPECT_EQ(lu.Matiere, matieres_[0]);

  // Saved and read back: the mother is her own again, the daughter hers.
  const std::uint32_t identMere = RM::IdentRelationMatiereMEF(mere),
                      identFille = RM::IdentRelationMatiereMEF(fille);
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Base.zem")));
  ASSERT_TRUE(bases_.Charger(Fichier("Base.zem")));
  const std::uint32_t m = RM::NumeroRelationMatiereMEFDIdent(identMere),
                      f = RM::NumeroRelationMatiereMEFDIdent(identFille);
  ASSERT_NE(m, 0u);
  ASSERT_NE(f, 0u);
  EXPECT_EQ(Mere(m), m);
  EXPECT_EQ(Mere(f), m);
  EXPECT_EQ(RR::MereDeLaRelationMatiereMEF(f), m);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests

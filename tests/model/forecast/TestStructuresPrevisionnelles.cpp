// Next year's forecast structures: the structures made from the relations
// of the formations of a level, shared by equal relations, their class and
// group disciplines following their counts, what the deletion of a
// relation, a daughter's creation, a change of duration, of discipline or of
// a formation's level do to them, their checks and corrections, their file
// records, a base read back and merged into itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/ParametresDeTest.h"
#include "model/WinTranslation.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "framework/Traduction.h"
#include "store/ListeLocale.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"

namespace zem::tests {
namespace {

namespace ST = WinStructurePRV;
namespace RS = WinRelationStructureMatiereMEF;
namespace RD = WinRelationDisciplineStructurePRV;
namespace RM = WinRelationMatiereMEF;

// A seconde level of three classes and two formations: maths 3 h in class
// and 1 h split in both, French 4 h in the first and 3 h in the second,
// Latin an option (modality 3) of 2 h, history switched off.
class StructuresPrevisionnelles : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
    seconde_ = WinNiveau::Unite().NumeroCourant();
    ASSERT_TRUE(WinNiveau::CreerNiveau("Première"));
    premiere_ = WinNiveau::Unite().NumeroCourant();
    for (const char* nom : {"2A", "2B", "2C"}) {
      ASSERT_TRUE(WinClasse::CreerClasse(nom));
      classes_.push_back(WinClasse::Unite().NumeroCourant());
      ASSERT_TRUE(WinClasse::ModifierNiveauClasse(classes_.back(), seconde_, false));
    }
    maths_ = Matiere("MA", "Mathématiques");
    francais_ = Matiere("FR", "Français");
    latin_ = Matiere("LA", "Latin");
    histoire_ = Matiere("HG", "Histoire");
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
    dMaths_ = WinDiscipline::Unite().NumeroCourant();
    ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0202"));
    dLettres_ = WinDiscipline::Unite().NumeroCourant();
    mefA_ = Mef("20010", seconde_);
    mefB_ = Mef("20011", seconde_);
    mathsA_ = Relation(mefA_, maths_, 180, 60);
    mathsB_ = Relation(mefB_, maths_, 180, 60);
    francaisA_ = Relation(mefA_, francais_, 240);
    francaisB_ = Relation(mefB_, francais_, 180);
    latinA_ = Relation(mefA_, latin_, 120, 0, 0, 3);
    histoireA_ = Relation(mefA_, histoire_, 210);
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(histoireA_));
    RM::Unite().Tampon()->Desactivee = true;
    Xi::Modifier(RM::Unite().Handle());
  }

  static std::uint32_t Matiere(const char* code, const char* libelle) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    return WinMatiere::Unite().NumeroCourant();
  }

  static std::uint32_t Mef(const char* code, std::uint32_t niveau) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "001", code, code, false));
    const std::uint32_t n = WinMEF::Unite().NumeroCourant();
    WinMEF::Unite().Tampon()->Niveau = niveau;
    Xi::Modifier(WinMEF::Unite().Handle());
    return n;
  }

  static std::uint32_t Relation(std::uint32_t mef, std::uint32_t matiere, std::uint32_t classe,
                                std::uint32_t dedoublee = 0, std::uint32_t reduite = 0,
                                std::uint8_t modalite = 0) {
    EXPECT_TRUE(RM::CreerRelationMatiereMEF(0, matiere, mef, false));
    const std::uint32_t n = RM::Unite().NumeroCourant();
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    r.DureeClasseEtablissement = classe;
    r.DureeDedoubleeEtablissement = dedoublee;
    r.DureeReduiteEtablissement = reduite;
    r.ModaliteDElection = modalite;
    Xi::Modifier(RM::Unite().Handle());
    return n;
  }

  // The structure of a relation for a kind (made current); 0 for none.
  static std::uint32_t StructureDe(std::uint32_t relation, std::uint8_t genre) {
    std::uint32_t trouvee = 0;
    RS::ParcourirStructuresDeLaRelationMatiereMEF(relation, [&] {
      if (ST::Unite().Tampon()->GenreDuree != genre) return false;
      trouvee = ST::Unite().NumeroCourant();
      return true;
    });
    if (trouvee) ST::Unite().AllerA(trouvee);
    return trouvee;
  }

  static std::vector<std::uint32_t> Relations(std::uint32_t structure) {
    std::vector<std::uint32_t> v;
    RS::ParcourirRelationsMatiereMEFDeLaStructurePRV(structure, [&] {
      v.push_back(RM::Unite().NumeroCourant());
      return false;
    });
    return v;
  }

  // (kind, number, class) of a structure's discipline links.
  static std::vector<std::tuple<int, std::uint32_t, std::uint32_t>> Liens(std::uint32_t structure) {
    std::vector<std::tuple<int, std::uint32_t, std::uint32_t>> v;
    RD::ParcourirRelationsDisciplineDeLaStructurePRV(structure, [&] {
      const TRelationDisciplineStructurePRV& l = *RD::Unite().Tampon();
      v.emplace_back(l.GenreStructure, l.IndiceStructure, l.Classe);
      return false;
    });
    return v;
  }

  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  DossierTemporaire dossier_;
  BasesDeTest bases_;
  std::vector<std::uint32_t> classes_;
  std::uint32_t seconde_ = 0, premiere_ = 0, maths_ = 0, francais_ = 0, latin_ = 0, histoire_ = 0,
                dMaths_ = 0, dLettres_ = 0, mefA_ = 0, mefB_ = 0, mathsA_ = 0, mathsB_ = 0,
                francaisA_ = 0, francaisB_ = 0, latinA_ = 0, histoireA_ = 0;
};

TEST_F(StructuresPrevisionnelles, EqualRelationsShareAStructureOfEachKindTheyAreTaughtIn) {
  ST::CreerStructuresPRV();
  // Maths: a class structure and a split one, both shared by the two
  // formations; French: one of 4 h, one of 3 h; Latin: one in its modality;
  // history, switched off, none.
  const struct {
    std::uint32_t relation;
    std::uint8_t genre;
    std::uint32_t duree;
    std::size_t relations;
  } cas[] = {{mathsA_, 0, 180, 2}, {mathsA_, 1, 60, 2},  {mathsB_, 0, 180, 2},
             {francaisA_, 0, 240, 1}, {francaisB_, 0, 180, 1}, {latinA_, 0, 120, 1}};
  for (const auto& c : cas) {
    const std::uint32_t s = StructureDe(c.relation, c.genre);
    ASSERT_NE(s, 0u) << c.relation << " " << int(c.genre);
    const TStructurePRV st = CopieArticle(ST::Unite(), s);
    EXPECT_EQ(st.DureeMEF, c.duree);
    EXPECT_EQ(st.Niveau, seconde_);
    EXPECT_EQ(Relations(s).size(), c.relations);
  }
  EXPECT_EQ(CopieArticle(ST::Unite(), StructureDe(latinA_, 0)).Modalite, 3);
  EXPECT_EQ(StructureDe(mathsA_, 2), 0u);
  EXPECT_EQ(StructureDe(histoireA_, 0), 0u);
  EXPECT_EQ(ST::NombreDeStructuresPRV(), 5u);
  EXPECT_EQ(RS::NombreDeRelationsStructureMatiereMEF(), 7u);
  // Made again: nothing more.
  ST::CreerStructuresPRV();
  EXPECT_EQ(ST::NombreDeStructuresPRV(), 5u);
  EXPECT_EQ(RS::NombreDeRelationsStructureMatiereMEF(), 7u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(StructuresPrevisionnelles, AStructureIsRefusedForItsKeyTakenOrAWrongValue) {
  const std::uint32_t d = WinDiscipline::Unite().NumeroParDefaut();
  const std::uint32_t p = WinPonderation::Unite().NumeroParDefaut();
  ASSERT_TRUE(ST::CreerStructurePRV(seconde_, maths_, maths_, d, p, 180, 0, 0));
  const std::uint32_t parDefaut = WinMatiere::Unite().NumeroParDefaut();
  const struct {
    std::uint32_t niveau, matiere, sousMatiere, discipline, ponderation, duree;
    bool cree;
  } cas[] = {
      {seconde_, maths_, maths_, d, p, 180, false},      // the same eight values
      {seconde_, maths_, maths_, d, p, 120, true},       // another duration
      {0, maths_, maths_, d, p, 180, true},              // no level
      {999, maths_, maths_, d, p, 180, false},           // no such level
      {seconde_, parDefaut, maths_, d, p, 60, false},    // the default subject
      {seconde_, maths_, parDefaut, d, p, 60, false},    // nor as sub-subject
      {seconde_, maths_, maths_, 999, p, 60, false},     // no such discipline
      {seconde_, maths_, maths_, d, 999, 60, false},     // no such weighting
  };
  for (const auto& c : cas)
    EXPECT_EQ(ST::CreerStructurePRV(c.niveau, c.matiere, c.sousMatiere, c.discipline,
                                    c.ponderation, c.duree, 0, 0),
              c.cree)
        << c.niveau << " " << c.matiere << " " << c.duree;
}

// A structure's level set through its setter: one its subject is taught at
// in a formation of that level, else refused and the level kept (the level
// coherence has no mending: a level taken anyway left the table broken).
TEST_F(StructuresPrevisionnelles, AStructuresLevelIsOneItsSubjectIsTaughtAt) {
  ST::CreerStructuresPRV();
  const std::uint32_t s = StructureDe(mathsA_, 0);
  ASSERT_NE(s, 0u);
  ASSERT_TRUE(ST::Unite().AllerA(s));
  EXPECT_FALSE(ST::ModifierNiveauStructurePRVCourante(premiere_)) << "maths taught in no première";
  EXPECT_EQ(CopieArticle(ST::Unite(), s).Niveau, seconde_);
  // A formation of première teaching maths at another duration.
  Relation(Mef("20012", premiere_), maths_, 120);
  ASSERT_TRUE(ST::Unite().AllerA(s));
  EXPECT_TRUE(ST::ModifierNiveauStructurePRVCourante(premiere_));
  EXPECT_EQ(CopieArticle(ST::Unite(), s).Niveau, premiere_);
  EXPECT_TRUE(ST::Unite().VerifierTable(false, false));
}

TEST_F(StructuresPrevisionnelles, TheClassLinksFollowTheCountsOfClassesAndGroups) {
  ST::CreerStructuresPRV();
  const std::uint32_t s = StructureDe(francaisA_, 0);
  const std::uint32_t parDefaut = WinClasse::Unite().NumeroParDefaut();
  // As many classes as the level: each link carries a class of the level.
  bool change = true;
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(3, &change));
  EXPECT_FALSE(change);
  using L = std::vector<std::tuple<int, std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(Liens(s), (L{{0, 1, classes_[0]}, {0, 2, classes_[1]}, {0, 3, classes_[2]}}));
  // Four: the links lose their classes.
  ASSERT_TRUE(ST::AllerALaStructurePRV(s));
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(4, &change));
  EXPECT_TRUE(change);
  EXPECT_EQ(Liens(s), (L{{0, 1, parDefaut}, {0, 2, parDefaut}, {0, 3, parDefaut}, {0, 4, parDefaut}}));
  // Groups: four, then two (the last two go).
  ASSERT_TRUE(ST::AllerALaStructurePRV(s));
  ASSERT_TRUE(ST::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(4));
  ASSERT_TRUE(ST::AllerALaStructurePRV(s));
  ASSERT_TRUE(ST::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(2));
  const L liens = Liens(s);
  ASSERT_EQ(liens.size(), 6u);
  EXPECT_EQ(liens[4], (std::tuple<int, std::uint32_t, std::uint32_t>{1, 1, parDefaut}));
  EXPECT_EQ(liens[5], (std::tuple<int, std::uint32_t, std::uint32_t>{1, 2, parDefaut}));
  // The links take the first relation's discipline.
  ASSERT_TRUE(RD::AllerALaRelationDisciplineStructurePRV(RD::LiensDuGenre(s, 0).front()));
  EXPECT_EQ(RD::DisciplineRelationDisciplineStructurePRVCourante(),
            RM::Unite().Valeur(francaisA_, &TRelationMatiereMEF::Discipline));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A link deleted on its own (not by its structure's counts) leaves the
// structure a class or a group short of its count: its number is made again,
// with the default class, and the other links keep theirs.
TEST_F(StructuresPrevisionnelles, ALinkDeletedOnItsOwnIsMadeAgainSoThatTheCountsHold) {
  ST::CreerStructuresPRV();
  const std::uint32_t s = StructureDe(francaisA_, 0);
  const std::uint32_t parDefaut = WinClasse::Unite().NumeroParDefaut();
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(3, nullptr));
  ASSERT_TRUE(ST::AllerALaStructurePRV(s));
  ASSERT_TRUE(ST::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(2));
  using L = std::vector<std::tuple<int, std::uint32_t, std::uint32_t>>;
  ASSERT_EQ(Liens(s), (L{{0, 1, classes_[0]}, {0, 2, classes_[1]}, {0, 3, classes_[2]},
                         {1, 1, parDefaut}, {1, 2, parDefaut}}));
  ASSERT_TRUE(RD::Unite().Supprimer(RD::LienDeLaStructurePRV(s, RD::GenreClasse, 2), false));
  ASSERT_TRUE(RD::Unite().Supprimer(RD::LienDeLaStructurePRV(s, RD::GenreGroupe, 1), false));
  EXPECT_EQ(Liens(s), (L{{0, 1, classes_[0]}, {0, 2, parDefaut}, {0, 3, classes_[2]},
                         {1, 1, parDefaut}, {1, 2, parDefaut}}));
  const TStructurePRV x = CopieArticle(ST::Unite(), s);
  EXPECT_EQ(x.NombreClasses, 3u);
  EXPECT_EQ(x.NombreGroupes, 2u);
  EXPECT_TRUE(TablesIncorrectes().empty());
  // The structure's own lowering of its counts still takes links away.
  ASSERT_TRUE(ST::AllerALaStructurePRV(s));
  ASSERT_TRUE(ST::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(0));
  EXPECT_TRUE(RD::LiensDuGenre(s, RD::GenreGroupe).empty());
}

TEST_F(StructuresPrevisionnelles, ARelationLeavingItsStructureTakesItAwayWhenItWasAlone) {
  ST::CreerStructuresPRV();
  const std::uint32_t francais = StructureDe(francaisA_, 0);
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(3, nullptr));
  const std::uint32_t maths = StructureDe(mathsA_, 0);
  ASSERT_TRUE(RM::SupprimerRelationMatiereMEF(francaisA_, false));
  EXPECT_FALSE(ST::ExisteStructurePRV(francais));
  EXPECT_TRUE(Liens(francais).empty());
  ASSERT_TRUE(RM::SupprimerRelationMatiereMEF(mathsA_, false));
  EXPECT_TRUE(ST::ExisteStructurePRV(maths));
  EXPECT_EQ(Relations(maths), std::vector<std::uint32_t>{mathsB_});
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// Whoever deletes a structure's links (the relations' own routines, a
// command, a relation switched off), the structure goes with its last one,
// and only then.
TEST_F(StructuresPrevisionnelles, AStructureGoesWithItsLastLink) {
  ST::CreerStructuresPRV();
  const std::uint32_t maths = StructureDe(mathsA_, 0);
  const std::uint32_t francais = StructureDe(francaisA_, 0);
  ASSERT_EQ(Relations(maths), (std::vector<std::uint32_t>{mathsA_, mathsB_}));
  std::vector<std::uint32_t> liens;
  RS::ParcourirRelationsMatiereMEFDeLaStructurePRV(maths, [&] {
    liens.push_back(RS::Unite().NumeroCourant());
    return false;
  });
  ASSERT_EQ(liens.size(), 2u);
  ASSERT_TRUE(RS::Unite().Supprimer(liens[0], false));
  EXPECT_TRUE(ST::ExisteStructurePRV(maths));
  ASSERT_TRUE(RS::Unite().Supprimer(liens[1], false));
  EXPECT_FALSE(ST::ExisteStructurePRV(maths));
  // A structure deleted takes its links, and nothing else.
  ASSERT_TRUE(ST::SupprimerStructurePRV(francais));
  EXPECT_TRUE(Liens(francais).empty());
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(StructuresPrevisionnelles, TheFirstDaughterTakesOverHerMothersStructuresTheNextHaveTheirOwn) {
  ST::CreerStructuresPRV();
  const std::uint32_t classe = StructureDe(francaisA_, 0);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(francaisA_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t fille1 = RM::Unite().NumeroCourant();
  EXPECT_EQ(Relations(classe), std::vector<std::uint32_t>{fille1});
  EXPECT_EQ(StructureDe(francaisA_, 0), 0u);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(francaisA_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t fille2 = RM::Unite().NumeroCourant();
  // The daughter, a copy of her mother, has the same values: the same
  // structure.
  EXPECT_EQ(StructureDe(fille2, 0), classe);
  EXPECT_EQ(Relations(classe), (std::vector<std::uint32_t>{fille1, fille2}));
  // Deleting the second daughter leaves the first; deleting the first gives
  // the mother her structure back.
  ASSERT_TRUE(RM::SupprimerRelationMatiereMEF(fille2, false));
  ASSERT_TRUE(RM::SupprimerRelationMatiereMEF(fille1, false));
  EXPECT_NE(StructureDe(francaisA_, 0), 0u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(StructuresPrevisionnelles, AChangedDurationMovesTheRelationToItsNewStructure) {
  ST::CreerStructuresPRV();
  const std::uint32_t partagee = StructureDe(mathsA_, 0);
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(3, nullptr));
  const auto changer = [](std::uint32_t relation, std::uint32_t minutes) {
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(relation));
    ASSERT_TRUE(RM::ModifierDureeClasseEtablissementRelationMatiereMEFCourante(minutes));
  };
  // Shared: the relation moves to a structure of 4 h, the one it left loses
  // its class plan.
  changer(mathsA_, 240);
  const std::uint32_t nouvelle = StructureDe(mathsA_, 0);
  EXPECT_NE(nouvelle, partagee);
  EXPECT_EQ(CopieArticle(ST::Unite(), nouvelle).DureeMEF, 240u);
  EXPECT_EQ(CopieArticle(ST::Unite(), partagee).NombreClasses, 0u);
  EXPECT_TRUE(Liens(partagee).empty());
  EXPECT_EQ(Relations(partagee), std::vector<std::uint32_t>{mathsB_});
  // Alone: its structure is made again for the new duration.
  const std::uint32_t nombre = ST::NombreDeStructuresPRV();
  changer(mathsA_, 270);
  EXPECT_EQ(ST::NombreDeStructuresPRV(), nombre);
  EXPECT_EQ(CopieArticle(ST::Unite(), StructureDe(mathsA_, 0)).DureeMEF, 270u);
  // Nothing in class any more: no class structure.
  changer(mathsA_, 0);
  EXPECT_EQ(StructureDe(mathsA_, 0), 0u);
  EXPECT_EQ(ST::NombreDeStructuresPRV(), nombre - 1);
  // Taught in class again: a structure again.
  changer(mathsA_, 180);
  EXPECT_EQ(StructureDe(mathsA_, 0), partagee);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(StructuresPrevisionnelles, AChangedDisciplineIsFollowedByALoneStructureOrMovesTheRelation) {
  ST::CreerStructuresPRV();
  const std::uint32_t seule = StructureDe(francaisA_, 0);
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(3, nullptr));
  const std::uint32_t ancienne = RM::Unite().Valeur(francaisA_, &TRelationMatiereMEF::Discipline);
  const auto changer = [](std::uint32_t relation, std::uint32_t, std::uint32_t nouvelle) {
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(relation));
    ASSERT_TRUE(RM::ModifierDisciplineRelationMatiereMEFCourante(nouvelle));
  };
  // Alone: the structure takes it and keeps its plans, whose disciplines follow.
  changer(francaisA_, ancienne, dLettres_);
  EXPECT_EQ(StructureDe(francaisA_, 0), seule);
  EXPECT_EQ(CopieArticle(ST::Unite(), seule).Discipline, dLettres_);
  ASSERT_EQ(Liens(seule).size(), 3u);
  ASSERT_TRUE(RD::AllerALaRelationDisciplineStructurePRV(RD::LiensDuGenre(seule, 0).front()));
  EXPECT_EQ(RD::DisciplineRelationDisciplineStructurePRVCourante(), dLettres_);
  // Another structure has the values already: the relation joins it, whose
  // plans are emptied, and its own goes.
  const std::uint32_t autre = StructureDe(mathsA_, 1);
  ASSERT_TRUE(ST::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(2));
  const std::uint32_t mathsDiscipline = RM::Unite().Valeur(mathsA_, &TRelationMatiereMEF::Discipline);
  const std::uint32_t classeMaths = StructureDe(mathsA_, 0);
  changer(mathsA_, mathsDiscipline, dMaths_);
  changer(mathsB_, mathsDiscipline, dMaths_);
  EXPECT_FALSE(ST::ExisteStructurePRV(classeMaths) && Relations(classeMaths).empty());
  EXPECT_EQ(StructureDe(mathsA_, 1), StructureDe(mathsB_, 1));
  EXPECT_NE(StructureDe(mathsA_, 1), 0u);
  EXPECT_FALSE(ST::ExisteStructurePRV(autre) && Relations(autre).empty());
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(StructuresPrevisionnelles, AFormationChangingLevelTakesItsRelationsToTheNewLevel) {
  ST::CreerStructuresPRV();
  const std::uint32_t nombre = ST::NombreDeStructuresPRV();
  ASSERT_TRUE(WinMEF::Unite().AllerA(mefA_));
  ASSERT_TRUE(WinMEF::ModifierNiveauMEFCourant(premiere_));
  // Maths stays in seconde for the other formation; its class and split
  // structures are made again in première.
  EXPECT_EQ(ST::NombreDeStructuresPRV(), nombre + 2);
  EXPECT_EQ(CopieArticle(ST::Unite(), StructureDe(francaisA_, 0)).Niveau, premiere_);
  EXPECT_EQ(CopieArticle(ST::Unite(), StructureDe(mathsB_, 0)).Niveau, seconde_);
  EXPECT_EQ(Relations(StructureDe(mathsB_, 0)), std::vector<std::uint32_t>{mathsB_});
  // No level: no structure.
  ASSERT_TRUE(WinMEF::Unite().AllerA(mefA_));
  ASSERT_TRUE(WinMEF::ModifierNiveauMEFCourant(0));
  EXPECT_EQ(StructureDe(francaisA_, 0), 0u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(StructuresPrevisionnelles, TheChecksMendWhatTheyCanAndDeleteTheRest) {
  ST::CreerStructuresPRV();
  // A structure without a relation link is linked to the relations of its
  // subject and modality in the formations of its level.
  const std::uint32_t maths = StructureDe(mathsA_, 0);
  {
    std::vector<std::uint32_t> liens;
    RS::ParcourirRelationsMatiereMEFDeLaStructurePRV(maths, [&] {
      liens.push_back(RS::Unite().NumeroCourant());
      return false;
    });
    // Taken out of the store as a damaged file lacks them: deleted, the
    // last link would take its structure along.
    for (const std::uint32_t l : liens)
      ASSERT_TRUE(RS::Unite().AllerA(l) && Xi::Supprimer(RS::Unite().Handle()));
  }
  // A structure of a subject no formation of its level teaches.
  ASSERT_TRUE(ST::CreerStructurePRV(premiere_, latin_, latin_, WinDiscipline::Unite().NumeroParDefaut(),
                                    WinPonderation::Unite().NumeroParDefaut(), 60, 0, 0));
  const std::uint32_t incoherente = ST::Unite().NumeroCourant();
  // A count of classes without its links.
  const std::uint32_t francais = StructureDe(francaisA_, 0);
  ST::Unite().Tampon()->NombreClasses = 2;
  Xi::Modifier(ST::Unite().Handle());
  // A link to a relation switched off.
  ASSERT_TRUE(ST::CreerStructurePRV(seconde_, histoire_, histoire_, WinDiscipline::Unite().NumeroParDefaut(),
                                    WinPonderation::Unite().NumeroParDefaut(), 210, 0, 0));
  const std::uint32_t histoire = ST::Unite().NumeroCourant();
  ASSERT_TRUE(RS::CreerRelationStructureMatiereMEF(histoire, histoireA_));
  const std::uint32_t lienHistoire = RS::Unite().NumeroCourant();

  EXPECT_FALSE(ST::VerifierTableStructurePRV(false, false));
  EXPECT_FALSE(RS::VerifierTableRelationStructureMatiereMEF(false, false));
  EXPECT_TRUE(RS::VerifierTableRelationStructureMatiereMEF(true, false) == false);
  EXPECT_FALSE(RS::ExisteRelationStructureMatiereMEF(lienHistoire));
  ST::VerifierTableStructurePRV(true, false);
  EXPECT_EQ(Relations(maths), (std::vector<std::uint32_t>{mathsA_, mathsB_}));
  EXPECT_FALSE(ST::ExisteStructurePRV(incoherente));
  EXPECT_EQ(Liens(francais).size(), 2u);
  // The history structure had only its link to the switched-off relation.
  EXPECT_FALSE(ST::ExisteStructurePRV(histoire));
  EXPECT_TRUE(ST::VerifierTableStructurePRV(false, false));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(StructuresPrevisionnelles, TheFileRecordsOfEachLayoutGiveTheirValues) {
  ST::CreerStructuresPRV();
  const std::uint32_t s = StructureDe(mathsA_, 1);
  const TStructurePRV st = CopieArticle(ST::Unite(), s);
  OctetsArticle f(44);
  f.Entier(0, ST::IdentStructurePRV(s))
      .Entier(4, WinNiveau::IdentNiveau(seconde_))
      .Entier(8, WinMatiere::IdentMatiere(maths_))
      .Entier(12, WinMatiere::IdentMatiere(maths_))
      .Entier(16, WinDiscipline::IdentDiscipline(st.Discipline))
      .Entier(20, WinPonderation::IdentPonderation(st.Ponderation))
      .Entier(24, 60)
      .Entier(28, 35)
      .Entier(32, 3)
      .Entier(36, 2)
      .Octet(40, 2)
      .Octet(41, 4);
  const TypeVersion courante = V(12, 0, 9, 2);
  TStructurePRV lu{};
  ASSERT_TRUE(ST::Unite().Lire(ST::Unite().DispositionDe(courante), f.data(), &lu, 0, 0));
  EXPECT_EQ(lu.GenreDuree, 2);
  EXPECT_EQ(lu.Modalite, 4);
  EXPECT_EQ(lu.NombreGroupes, 2u);
  std::vector<std::uint8_t> ecrit(44, 0);
  ASSERT_TRUE(ST::Unite().Ecrire(&lu, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  // Before version 12 the byte is a split flag.
  for (const auto& [octet, genre] : {std::pair<int, int>{0, 0}, {1, 1}, {2, 1}, {255, 1}}) {
    OctetsArticle g = f;
    g.Octet(40, static_cast<std::uint8_t>(octet));
    ASSERT_TRUE(ST::Unite().Lire(ST::Unite().DispositionDe(V(11, 0, 5, 0)), g.data(), &lu, 0, 0));
    EXPECT_EQ(lu.GenreDuree, genre) << octet;
  }
  // A link: 12 and 24 bytes.
  const std::uint32_t relation = Relations(s).front();
  OctetsArticle l(12);
  l.Entier(0, 9).Entier(4, ST::IdentStructurePRV(s)).Entier(8, RM::Unite().Ident(relation));
  TRelationStructureMatiereMEF lien{};
  ASSERT_TRUE(RS::Unite().Lire(RS::Unite().DispositionDe(courante), l.data(), &lien, 0, 0));
  EXPECT_EQ(lien.StructurePRV, s);
  EXPECT_EQ(lien.RelationMatiereMEF, relation);
  OctetsArticle d(24);
  d.Entier(0, 5)
      .Entier(4, ST::IdentStructurePRV(s))
      .Entier(8, 2)
      .Entier(12, WinDiscipline::IdentDiscipline(dMaths_))
      .Entier(16, WinClasse::IdentClasse(classes_[1]))
      .Octet(20, 1);
  TRelationDisciplineStructurePRV ld{};
  ASSERT_TRUE(RD::Unite().Lire(RD::Unite().DispositionDe(courante), d.data(), &ld, 0, 0));
  EXPECT_EQ(ld.Classe, classes_[1]);
  EXPECT_EQ(ld.GenreStructure, 1);
  std::vector<std::uint8_t> ecritLien(24, 0);
  ASSERT_TRUE(RD::Unite().Ecrire(&ld, ecritLien.data(), 0, 1));
  EXPECT_EQ(ecritLien, d.Octets());
}

TEST_F(StructuresPrevisionnelles, ABaseIsReadBackTheSameAndMergedIntoItselfAddsNothing) {
  ST::CreerStructuresPRV();
  StructureDe(francaisA_, 0);
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(3, nullptr));
  StructureDe(mathsA_, 1);
  ASSERT_TRUE(ST::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(2));
  const auto compter = [] {
    return std::vector<std::uint32_t>{ST::NombreDeStructuresPRV(),
                                      RS::NombreDeRelationsStructureMatiereMEF(),
                                      RD::NombreDeRelationsDisciplineStructurePRV()};
  };
  const std::vector<std::uint32_t> avant = compter();
  EXPECT_EQ(avant, (std::vector<std::uint32_t>{5, 7, 5}));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Structures.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Structures.ZEM"), 1));
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  EXPECT_EQ(compter(), avant);
  EXPECT_TRUE(TablesIncorrectes().empty());
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Structures2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Structures.ZEM")) == LireOctets(Fichier("Structures2.ZEM")));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  NetBase::BaseCourante = 0;
  EXPECT_EQ(compter(), avant);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(StructuresPrevisionnelles, AnOldBaseGivesEachStructureTheDisciplineItsLinksOrRelationsAgreeOn) {
  ST::CreerStructuresPRV();
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1500"));
  const std::uint32_t autre = WinDiscipline::Unite().NumeroCourant();
  const std::uint32_t francais = StructureDe(francaisA_, 0);
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(2, nullptr));
  const std::uint32_t maths = StructureDe(mathsA_, 0);
  const std::uint32_t latin = StructureDe(latinA_, 0);
  const auto discipline = [](std::uint32_t relation, std::uint32_t d) {
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(relation));
    RM::Unite().Tampon()->Discipline = d;
    Xi::Modifier(RM::Unite().Handle());
  };
  // French: its links agree on the letters; Latin: no link, its relation's;
  // maths: no link, its relations disagree: its subject's.
  RD::ParcourirRelationsDisciplineDeLaStructurePRV(francais, [&] {
    RD::ModifierDisciplineRelationDisciplineStructurePRVCourante(dLettres_);
    return false;
  });
  discipline(latinA_, dLettres_);
  discipline(mathsA_, dLettres_);
  discipline(mathsB_, dMaths_);
  for (const std::uint32_t s : {francais, maths, latin}) {
    ASSERT_TRUE(ST::AllerALaStructurePRV(s));
    ST::Unite().Tampon()->Discipline = autre;
    Xi::Modifier(ST::Unite().Handle());
  }
  ST::TerminerLectureStructuresPRVAncienFormat();
  EXPECT_EQ(CopieArticle(ST::Unite(), francais).Discipline, dLettres_);
  EXPECT_EQ(CopieArticle(ST::Unite(), latin).Discipline, dLettres_);
  const std::uint32_t duSujet = WinMatiere::Unite().Valeur(maths_, &TMatiere::Discipline);
  EXPECT_EQ(CopieArticle(ST::Unite(), maths).Discipline,
            duSujet != 0 ? duSujet : WinDiscipline::Unite().NumeroParDefaut());
}

// An old base before version 10 names its records by their places: a
// structure or link whose place has no copy is left out, a split flag is
// the split kind, a class link without a class stands for the default
// class.
TEST_F(StructuresPrevisionnelles, AnOldBaseBeforeVersion10IsReadByPlaces) {
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(WinNiveau::Unite().Handle(), 1, seconde_);
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 2, maths_);
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 3, francais_);
  WinTranslation::MemoriserCorrespondance(WinPonderation::Unite().Handle(), 1,
                                          WinPonderation::Unite().NumeroParDefaut());
  WinTranslation::MemoriserCorrespondance(WinDiscipline::Unite().Handle(), 1, dMaths_);
  WinTranslation::MemoriserCorrespondance(RM::Unite().Handle(), 5, mathsA_);
  const auto structure = [](std::uint32_t matiere, std::uint32_t duree, std::uint8_t dedoublee) {
    return OctetsArticle(36)
        .Entier(0, 1)
        .Entier(4, matiere)
        .Entier(8, matiere)
        .Entier(12, 1)
        .Entier(16, duree)
        .Entier(20, 30)
        .Entier(24, 2)
        .Octet(32, dedoublee);
  };
  LireAncienFormat(Fichier("Structures.old"), V(9, 5, 0, 0),
                   {structure(2, 180, 0), structure(9, 60, 0), structure(3, 60, 1)},
                   &ST::LireStructuresPRVAncienFormat);
  ASSERT_EQ(ST::NombreDeStructuresPRV(), 2u);
  std::uint32_t maths = 1, francais = 3;
  ASSERT_TRUE(WinTranslation::TraduireReference(maths, ST::Unite().Handle()));
  ASSERT_TRUE(WinTranslation::TraduireReference(francais, ST::Unite().Handle()));
  const TStructurePRV m = CopieArticle(ST::Unite(), maths);
  EXPECT_EQ(m.Matiere, maths_);
  EXPECT_EQ(m.Niveau, seconde_);
  EXPECT_EQ(m.GenreDuree, 0);
  EXPECT_EQ(m.NombreClasses, 2u);
  EXPECT_EQ(m.Discipline, WinDiscipline::Unite().NumeroParDefaut());
  EXPECT_EQ(CopieArticle(ST::Unite(), francais).GenreDuree, 1);
  // The class links: the class by its place in the old resource table.
  const auto ancienne = WinClasse::Services.ClasseDeRessourceAncienne;
  WinClasse::Services.ClasseDeRessourceAncienne = [this](std::uint32_t rang) {
    return rang == 3 ? classes_[0] : 0u;
  };
  const auto lien = [](std::uint32_t indice, std::uint32_t classe) {
    return OctetsArticle(20).Entier(0, 1).Entier(4, indice).Entier(8, 1).Octet(12, 0).Entier(16, classe);
  };
  LireAncienFormat(Fichier("Disciplines.old"), V(9, 5, 0, 0), {lien(1, 3), lien(2, 0), lien(3, 7)},
                   &RD::LireRelationsDisciplineStructurePRVAncienFormat);
  WinClasse::Services.ClasseDeRessourceAncienne = ancienne;
  using L = std::vector<std::tuple<int, std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(Liens(maths), (L{{0, 1, classes_[0]}, {0, 2, WinClasse::Unite().NumeroParDefaut()}}));
  LireAncienFormat(Fichier("Relations.old"), V(9, 5, 0, 0),
                   {OctetsArticle(8).Entier(0, 1).Entier(4, 5), OctetsArticle(8).Entier(0, 1).Entier(4, 6)},
                   &RS::LireRelationsStructureMatiereMEFAncienFormat);
  EXPECT_EQ(Relations(maths), std::vector<std::uint32_t>{mathsA_});
}

// The relations' equivalence search, the walk over a mother and her
// daughters, the replacing actions and the modality's text.
TEST_F(StructuresPrevisionnelles, RelationsAreFoundByTheirValuesAndWalkedWithTheirDaughters) {
  const std::uint32_t p = WinPonderation::Unite().NumeroParDefaut();
  const struct {
    std::uint32_t mef, matiere;
    std::uint8_t modalite;
    std::uint32_t classe, dedoublee;
    std::uint32_t trouvee;  // 0: none
  } cas[] = {{mefA_, maths_, 0, 180, 60, mathsA_},   {mefB_, maths_, 0, 180, 60, mathsB_},
             {mefA_, maths_, 0, 180, 0, 0},          {mefA_, latin_, 3, 120, 0, latinA_},
             {mefA_, latin_, 0, 120, 0, 0},          {mefB_, francais_, 0, 180, 0, francaisB_}};
  for (const auto& c : cas) {
    const bool trouvee =
        RM::AllerALaRelationMatiereMEFEquivalente(c.mef, c.matiere, c.modalite, p, c.classe, c.dedoublee, 0);
    EXPECT_EQ(trouvee, c.trouvee != 0) << c.matiere << " " << c.classe << " " << c.dedoublee;
    if (trouvee) {
      EXPECT_EQ(RM::Unite().NumeroCourant(), c.trouvee);
    }
  }
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(francaisA_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t f1 = RM::Unite().NumeroCourant();
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(francaisA_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t f2 = RM::Unite().NumeroCourant();
  const auto visites = [&](bool avecFilles, std::uint32_t arret) {
    std::vector<std::uint32_t> v;
    EXPECT_TRUE(RM::AllerALaRelationMatiereMEF(francaisA_));
    RM::AppliquerALaRelationMatiereMEFCouranteEtASesFilles(
        [&] {
          v.push_back(RM::Unite().NumeroCourant());
          return RM::Unite().NumeroCourant() == arret;
        },
        avecFilles);
    EXPECT_EQ(RM::Unite().NumeroCourant(), francaisA_);
    return v;
  };
  EXPECT_EQ(visites(true, 0), (std::vector<std::uint32_t>{f1, f2, francaisA_}));
  EXPECT_EQ(visites(true, f1), (std::vector<std::uint32_t>{f1}));
  EXPECT_EQ(visites(false, 0), (std::vector<std::uint32_t>{francaisA_}));
  // The head counts of the relations that had the old one.
  RM::Unite().Tampon()->Effectif = 25;
  Xi::Modifier(RM::Unite().Handle());
  RM::ParcourirRelationsMatiereMEFDuMEF(mefA_, [] { return RM::RemplacerEffectifAction(25, 28); });
  EXPECT_EQ(RM::Unite().Valeur(francaisA_, &TRelationMatiereMEF::Effectif), 28u);
  EXPECT_NE(RM::Unite().Valeur(mathsA_, &TRelationMatiereMEF::Effectif), 28u);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(latinA_));
  EXPECT_EQ(RM::TexteModaliteDElectionRelationMatiereMEFCourante(), "F");
  // A walk with the deactivation action stops at history.
  std::uint32_t derniere = 0;
  RM::ParcourirRelationsMatiereMEFDuMEF(mefA_, [&] {
    derniere = RM::Unite().NumeroCourant();
    return RM::EstDesactiveeAction();
  });
  EXPECT_EQ(derniere, histoireA_);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// A relation's new weighting, modality or subject, as cases: alone in its
// structure it carries the structure with it and its plans; sharing it, it
// leaves for a structure of its values; a structure of those values already
// there takes it, its old one left without relation going.
TEST_F(StructuresPrevisionnelles, ANewWeightingModalityOrSubjectIsFollowedByTheStructures) {
  ST::CreerStructuresPRV();
  ASSERT_TRUE(WinPonderation::CreerPonderation(1234, false));
  const std::uint32_t ponderation = WinPonderation::Unite().NumeroCourant();
  // French of A alone in its 4 h structure, with two classes planned.
  const std::uint32_t francais = StructureDe(francaisA_, 0);
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(2, nullptr));
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(francaisA_));
  ASSERT_TRUE(RM::ModifierPonderationRelationMatiereMEFCourante(ponderation));
  EXPECT_EQ(StructureDe(francaisA_, 0), francais);
  EXPECT_EQ(CopieArticle(ST::Unite(), francais).Ponderation, ponderation);
  EXPECT_EQ(CopieArticle(ST::Unite(), francais).NombreClasses, 2u);
  // Maths of A shares its structures with B: it leaves both for new ones of
  // the new modality; B keeps the old ones.
  const std::uint32_t classe = StructureDe(mathsA_, 0), dedoublee = StructureDe(mathsA_, 1);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(mathsA_));
  ASSERT_TRUE(RM::ModifierModaliteDElectionRelationMatiereMEFCourante(1));
  EXPECT_EQ(StructureDe(mathsB_, 0), classe);
  EXPECT_EQ(StructureDe(mathsB_, 1), dedoublee);
  for (const std::uint8_t genre : {std::uint8_t{0}, std::uint8_t{1}}) {
    const std::uint32_t s = StructureDe(mathsA_, genre);
    ASSERT_NE(s, 0u);
    EXPECT_NE(s, genre == 0 ? classe : dedoublee);
    EXPECT_EQ(CopieArticle(ST::Unite(), s).Modalite, 1);
    EXPECT_EQ(Relations(s), std::vector<std::uint32_t>{mathsA_});
  }
  // B takes the same modality: it joins A's structures, and its old ones,
  // left without relation, go.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(mathsB_));
  ASSERT_TRUE(RM::ModifierModaliteDElectionRelationMatiereMEFCourante(1));
  EXPECT_EQ(StructureDe(mathsB_, 0), StructureDe(mathsA_, 0));
  EXPECT_EQ(StructureDe(mathsB_, 1), StructureDe(mathsA_, 1));
  EXPECT_FALSE(ST::ExisteStructurePRV(classe));
  EXPECT_FALSE(ST::ExisteStructurePRV(dedoublee));
  // Latin's relation given another subject: its lone structure follows.
  const std::uint32_t latin = StructureDe(latinA_, 0);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(latinA_));
  ASSERT_TRUE(RM::ModifierMatiereRelationMatiereMEFCourante(histoire_));
  EXPECT_EQ(StructureDe(latinA_, 0), latin);
  EXPECT_EQ(CopieArticle(ST::Unite(), latin).Matiere, histoire_);
  EXPECT_EQ(CopieArticle(ST::Unite(), latin).SousMatiere, histoire_);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// The table's own setter of a relation's field (as any caller may use it)
// carries the change over as the field's routine does: after a subject is
// deleted, a relation given another subject, weighting, modality,
// discipline or class duration through it is in the structures of its new
// values, and every check holds (a structure left with the old subject
// failed its level coherence).
TEST_F(StructuresPrevisionnelles, TheTablesSetterOfARelationsFieldCarriesItToTheStructures) {
  ST::CreerStructuresPRV();
  ASSERT_TRUE(WinPonderation::CreerPonderation(1234, false));
  const std::uint32_t ponderation = WinPonderation::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::Unite().Supprimer(histoire_, false));
  ASSERT_TRUE(TablesIncorrectes().empty());
  const struct {
    std::uint32_t relation;
    std::uint8_t champ;
    std::uint32_t valeur;
  } cas[] = {{latinA_, RM::ChampMatiere, francais_},
             {francaisB_, RM::ChampPonderation, ponderation},
             {mathsA_, RM::ChampModaliteDElection, 1},
             {mathsB_, RM::ChampDiscipline, dLettres_},
             {francaisA_, RM::ChampDureeClasseEtablissement, 150},
             {mathsB_, RM::ChampDureeDedoubleeEtablissement, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << "relation " << c.relation << ", field " << int(c.champ));
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(c.relation));
    if (c.champ == RM::ChampModaliteDElection)
      ASSERT_TRUE(RM::Unite().Modifier(c.champ, static_cast<std::uint8_t>(c.valeur)));
    else
      ASSERT_TRUE(RM::Unite().Modifier(c.champ, c.valeur));
    // Each kind it is taught in: the one structure of its values; none else.
    for (const std::uint8_t genre : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}}) {
      const std::uint32_t s = StructureDe(c.relation, genre);
      ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(c.relation));
      if (ST::DureeDuGenreRelationMatiereMEFCourante(genre) == 0) {
        EXPECT_EQ(s, 0u) << "kind " << int(genre);
        continue;
      }
      ASSERT_TRUE(ST::ChercherStructurePRVDeLaRelationMatiereMEFCourante(genre)) << int(genre);
      EXPECT_EQ(s, ST::Unite().NumeroCourant()) << "kind " << int(genre);
    }
    EXPECT_TRUE(TablesIncorrectes().empty());
  }
}

// A converted base's daughter taught in class and in split groups whose
// structures share out their real head counts differently is divided: she
// keeps the class duration and structure, a copy, her mother's daughter too,
// takes the split ones; a relation with a head count is left as it is.
TEST_F(StructuresPrevisionnelles, AConvertedBasesDaughterDividedGivesHerMotherASecondDaughter) {
  ASSERT_TRUE(WinMEF::ModifierEffectifMEFMEF(mefA_, 30));
  ASSERT_TRUE(WinMEF::ModifierEffectifMEFMEF(mefB_, 20));
  ST::CreerStructuresPRV();
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(mathsA_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t fille = RM::Unite().NumeroCourant();
  RM::Unite().Tampon()->Effectif = 0;
  ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(mathsB_));
  RM::Unite().Tampon()->Effectif = 20;
  ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
  // 50 students in the formations; 56 expected in class, 60 in split groups.
  for (const auto& [genre, reel] : {std::pair<std::uint8_t, std::uint32_t>{0, 56}, {1, 60}}) {
    ASSERT_NE(StructureDe(fille, genre), 0u);
    ST::Unite().Tampon()->EffectifReel = reel;
    ASSERT_TRUE(Xi::Modifier(ST::Unite().Handle()));
  }
  const std::uint32_t classe = StructureDe(fille, 0), dedoublee = StructureDe(fille, 1);
  const std::uint32_t avant = RM::NombreDeRelationsMatiereMEF();
  RM::RecalculerRelationsMatiereMEF();
  ASSERT_EQ(RM::NombreDeRelationsMatiereMEF(), avant + 1);
  const TRelationMatiereMEF f = CopieArticle(RM::Unite(), fille);
  EXPECT_EQ(f.DureeClasseEtablissement, 180u);
  EXPECT_EQ(f.DureeDedoubleeEtablissement, 0u);
  EXPECT_EQ(f.Effectif, 33u);
  EXPECT_EQ(StructureDe(fille, 0), classe);
  EXPECT_EQ(StructureDe(fille, 1), 0u);
  const std::vector<std::uint32_t> split = Relations(dedoublee);
  ASSERT_EQ(split.size(), 2u);
  const std::uint32_t copie = split[0] == mathsB_ ? split[1] : split[0];
  const TRelationMatiereMEF c = CopieArticle(RM::Unite(), copie);
  EXPECT_EQ(c.DureeClasseEtablissement, 0u);
  EXPECT_EQ(c.DureeDedoubleeEtablissement, 60u);
  EXPECT_EQ(c.Effectif, 35u);
  EXPECT_EQ(c.Matiere, maths_);
  EXPECT_EQ(c.MEF, mefA_);
  EXPECT_EQ(c.RelationMatiereMEF, mathsA_);
  EXPECT_EQ(WinRelationRelationsMatiereMEF::MereDeLaRelationMatiereMEF(copie), mathsA_);
  EXPECT_EQ(WinRelationRelationsMatiereMEF::NombreDeFillesDeLaRelationMatiereMEF(mathsA_), 2u);
  EXPECT_EQ(RM::Unite().Valeur(mathsB_, &TRelationMatiereMEF::Effectif), 20u);
  EXPECT_EQ(RM::Unite().Valeur(mathsB_, &TRelationMatiereMEF::DureeDedoubleeEtablissement), 60u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A formation's new headcount, typed on it or on a list of formations, goes
// to those of its subjects that still had the old one, emptying the counts
// drawn from it; a subject given its own headcount, another formation's
// subjects and a negative headcount stay out of it.
TEST_F(StructuresPrevisionnelles, AFormationsNewHeadcountGoesToTheSubjectsThatHadTheOldOne) {
  ST::CreerStructuresPRV();
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(francaisA_));
  ASSERT_TRUE(RM::ModifierEffectifRelationMatiereMEFCourante(24));
  const std::uint32_t francais = StructureDe(francaisA_, 0);
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(2, nullptr));
  const std::uint32_t latin = StructureDe(latinA_, 0);
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(1, nullptr));
  const auto effectifs = [&] {
    std::vector<std::uint32_t> v;
    for (const std::uint32_t r : {mathsA_, francaisA_, latinA_, histoireA_, mathsB_, francaisB_})
      v.push_back(RM::Unite().Valeur(r, &TRelationMatiereMEF::Effectif));
    return v;
  };
  const std::vector<std::uint32_t> depart = effectifs();
  ASSERT_EQ(depart, (std::vector<std::uint32_t>{0, 24, 0, 0, 0, 0}));
  const struct {
    std::vector<std::uint32_t> mefs;  // one: its own setter; several: the list's
    std::int32_t effectif;
    std::vector<std::uint32_t> attendus;  // maths A, French A, Latin A, history A, maths B, French B
  } cas[] = {
      {{mefA_}, 30, {30, 24, 30, 30, 0, 0}},
      {{mefA_}, 30, {30, 24, 30, 30, 0, 0}},
      {{mefA_}, 24, {24, 24, 24, 24, 0, 0}},
      // French now holds the formation's headcount again, and follows it.
      {{mefA_, mefB_}, 28, {28, 28, 28, 28, 28, 28}},
      {{mefB_}, -1, {28, 28, 28, 28, 28, 28}},
      {{mefB_}, 26, {28, 28, 28, 28, 28, 28}},
      {{mefA_}, 0, {0, 0, 0, 0, 28, 28}},
  };
  for (const auto& c : cas) {
    if (c.mefs.size() == 1) {
      ASSERT_TRUE(WinMEF::ModifierEffectifMEFMEF(c.mefs[0], c.effectif));
    } else {
      TListeNumeros liste{};
      for (const std::uint32_t m : c.mefs) Traces::InsererTrie(m, liste);
      ASSERT_TRUE(WinMEF::ModifierEffectifMEFMEFs(liste, c.effectif));
    }
    for (const std::uint32_t m : c.mefs) EXPECT_EQ(WinMEF::EffectifMEF(m), c.effectif);
    EXPECT_EQ(effectifs(), c.attendus) << c.mefs.size() << " " << c.effectif;
    if (&c == &cas[0]) {
      // Latin's class count was drawn from the old headcount; French kept its own.
      EXPECT_EQ(CopieArticle(ST::Unite(), latin).NombreClasses, 0u);
      EXPECT_EQ(CopieArticle(ST::Unite(), francais).NombreClasses, 2u);
    }
  }
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// A new headcount empties the counts made from the old one (class and split
// structures), a new number of students per group those of the split ones;
// the same value typed again changes nothing.
TEST_F(StructuresPrevisionnelles, ANewHeadcountEmptiesTheCountsMadeFromTheOldOne) {
  ST::CreerStructuresPRV();
  const std::uint32_t classe = StructureDe(mathsA_, 0);
  ASSERT_TRUE(ST::ModifierNombreClassesEtMettreAJourStructurePRVCourante(3, nullptr));
  const std::uint32_t dedoublee = StructureDe(mathsA_, 1);
  ASSERT_TRUE(ST::ModifierNombreGroupesEtMettreAJourStructurePRVCourante(6));
  const auto nombres = [&] {
    return std::make_pair(CopieArticle(ST::Unite(), classe).NombreClasses,
                          CopieArticle(ST::Unite(), dedoublee).NombreGroupes);
  };
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(mathsA_));
  const std::uint32_t effectif = RM::Unite().Tampon()->Effectif;
  ASSERT_TRUE(RM::ModifierEffectifRelationMatiereMEFCourante(effectif));
  EXPECT_EQ(nombres(), std::make_pair(3u, 6u));
  ASSERT_TRUE(RM::ModifierEffectifParGroupeRelationMatiereMEFCourante(12));
  EXPECT_EQ(nombres(), std::make_pair(3u, 0u));
  EXPECT_TRUE(RD::LiensDuGenre(dedoublee, RD::GenreGroupe).empty());
  ASSERT_TRUE(RM::ModifierEffectifRelationMatiereMEFCourante(effectif + 10));
  EXPECT_EQ(nombres(), std::make_pair(0u, 0u));
  EXPECT_TRUE(RD::LiensDuGenre(classe, RD::GenreClasse).empty());
}

// A relation moved by hand to the current structure of its kind: its old
// structure, left without relation, goes; a kind it is not taught in moves
// nothing.
TEST_F(StructuresPrevisionnelles, ARelationMovedToTheCurrentStructure) {
  ST::CreerStructuresPRV();
  const std::uint32_t quatre = StructureDe(francaisA_, 0), trois = StructureDe(francaisB_, 0);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(francaisA_));
  ASSERT_TRUE(ST::AllerALaStructurePRV(trois));
  EXPECT_FALSE(RS::DeplacerRelationVersStructurePRVCourante(1));
  EXPECT_TRUE(RS::DeplacerRelationVersStructurePRVCourante(0));
  EXPECT_EQ(StructureDe(francaisA_, 0), trois);
  EXPECT_FALSE(ST::ExisteStructurePRV(quatre));
  EXPECT_EQ(Relations(trois).size(), 2u);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

// The relations' list actions and texts: numbers added to and taken from a
// list (a switched-off relation or a mother with daughters left out of the
// leaves), the smallest students per group, a daughter's subjects, the
// flags' texts, the switched-off relations of a formation deleted.
TEST_F(StructuresPrevisionnelles, TheRelationsListActionsAndTexts) {
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(mathsA_));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t fille = RM::Unite().NumeroCourant();
  ASSERT_TRUE(RM::ModifierMatiereRelationMatiereMEFCourante(latin_));
  std::uint32_t mere = 0, propre = 0;
  RM::MatieresRelationMatiereMEFCourante(mere, propre);
  EXPECT_EQ(mere, maths_);
  EXPECT_EQ(propre, latin_);
  Traces::TListeLocale tout, feuilles;
  std::uint32_t minimum = 0xFFFFFFFFu;
  ASSERT_TRUE(WinMEF::Unite().AllerA(mefA_));
  RM::ParcourirRelationsMatiereMEFDuMEFCourant([&] {
    RM::AjouterALaListeAction(tout.L);
    RM::AjouterFeuilleActiveALaListeAction(feuilles.L);
    RM::EffectifParGroupeMinimumAction(minimum);
    return false;
  });
  const auto nombres = [](const TListeNumeros& l) {
    std::vector<std::uint32_t> v;
    for (std::uint32_t i = 1; i <= l.Nombre; ++i) v.push_back(l.Valeur(i));
    return v;
  };
  std::vector<std::uint32_t> attendus{mathsA_, francaisA_, latinA_, histoireA_, fille};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(nombres(tout.L), attendus);
  // The mother with a daughter and switched-off history are no leaves.
  std::vector<std::uint32_t> actives{francaisA_, latinA_, fille};
  std::sort(actives.begin(), actives.end());
  EXPECT_EQ(nombres(feuilles.L), actives);
  EXPECT_NE(minimum, 0xFFFFFFFFu);
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(fille));
  RM::RetirerDeLaListeAction(tout.L);
  EXPECT_EQ(tout.L.Nombre, 4u);
  EXPECT_EQ(RM::TexteCreationManuelleRelationMatiereMEFCourante(), Traduction::Traduire("WinConst/Vrai"));
  EXPECT_EQ(RM::TexteDepuisGEPRelationMatiereMEFCourante(), Traduction::Traduire("WinConst/Faux"));
  // The switched-off history of A goes, nothing else.
  ASSERT_TRUE(WinMEF::Unite().AllerA(mefA_));
  RM::SupprimerRelationsMatiereMEFDesactiveesDuMEFCourant();
  EXPECT_FALSE(RM::Unite().Existe(histoireA_));
  EXPECT_TRUE(RM::Unite().Existe(latinA_));
  EXPECT_TRUE(TablesIncorrectes().empty());
}

}  // namespace
}  // namespace zem::tests

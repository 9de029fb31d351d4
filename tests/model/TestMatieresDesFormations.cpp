// The subjects of the formations: what a relation takes when it is made
// alone or as a daughter, its mother kept through the links and the file
// (where it is not stored), the file layouts and those of old files, what
// the deletion of a relation, a subject or a formation takes, the checks,
// and the merge of another base's relations.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Garde.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/relations/WinFusionBases.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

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

// A subject's group size or discipline changed reaches the relations with
// the formations that still had the old one; a relation given its own
// keeps it.
TEST_F(MatieresDesFormations, ASubjectsGroupSizeAndDisciplineReachTheRelationsThatHadThem) {
  const std::uint32_t suit = Seule(matieres_[0]);
  ASSERT_TRUE(WinMEF::CreerMEF("10111", "001", "3G", "Troisième", false));
  const std::uint32_t autreMef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, matieres_[0], autreMef, false));
  const std::uint32_t propre = RM::Unite().NumeroCourant();
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t autre = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(RM::ModifierEffectifParGroupeRelationMatiereMEFCourante(20));
  ASSERT_TRUE(RM::ModifierDisciplineRelationMatiereMEF(propre, autre));
  ASSERT_EQ(RM::Unite().Valeur(suit, &TRelationMatiereMEF::EffectifParGroupe), 15u);
  ASSERT_EQ(RM::Unite().Valeur(suit, &TRelationMatiereMEF::Discipline), discipline_);

  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L0100"));
  const std::uint32_t nouvelle = WinDiscipline::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::ModifierEffectifParGroupeMatiere(matieres_[0], 18));
  ASSERT_TRUE(WinMatiere::ModifierDisciplineMatiere(matieres_[0], nouvelle));
  EXPECT_EQ(RM::Unite().Valeur(suit, &TRelationMatiereMEF::EffectifParGroupe), 18u);
  EXPECT_EQ(RM::Unite().Valeur(suit, &TRelationMatiereMEF::Discipline), nouvelle);
  EXPECT_EQ(RM::Unite().Valeur(propre, &TRelationMatiereMEF::EffectifParGroupe), 20u);
  EXPECT_EQ(RM::Unite().Valeur(propre, &TRelationMatiereMEF::Discipline), autre);
  // Another subject's change reaches none of them.
  ASSERT_TRUE(WinMatiere::ModifierEffectifParGroupeMatiere(matieres_[1], 18));
  EXPECT_EQ(RM::Unite().Valeur(propre, &TRelationMatiereMEF::EffectifParGroupe), 20u);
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

// Old files: the records of 32, 36 and 40 bytes by version, their subjects
// and weightings by their places, their formations translated once the base
// is read (a relation of a formation not read goes), the mother's place of
// the 40-byte records giving the daughters their mothers; files from
// version 10 hold the current layout, every relation its own mother.
TEST_F(MatieresDesFormations, OldFilesGiveTheirRelationsAndTheMothersOnceTheBaseIsRead) {
  struct Cas {
    const char* nom;
    std::uint32_t majeure, mineure, taille;
    bool avecMere, avecPonderation;
  };
  const Cas cas[] = {
      {"before 8.5", 8, 0, 32, false, false},
      {"before 9.0", 8, 5, 36, false, true},
      {"before 10", 9, 0, 40, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1500));
    const std::uint32_t ponderation = WinPonderation::Unite().NumeroCourant();
    WinTranslation::CreerSiAbsent();
    ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 3, matieres_[0]));
    ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 4, matieres_[1]));
    ASSERT_TRUE(
        WinTranslation::MemoriserCorrespondance(WinPonderation::Unite().Handle(), 2, ponderation));
    const std::uint32_t b = c.avecMere ? 4 : 0, d = b + (c.avecPonderation ? 12 : 8);
    const auto article = [&](std::uint32_t mere, std::uint32_t matiere, std::uint32_t mef) {
      OctetsArticle a(c.taille);
      if (c.avecMere) a.Entier(0, mere);
      a.Entier(b, matiere).Entier(b + 4, mef);
      if (c.avecPonderation) a.Entier(b + 8, 2);
      a.Entier(d, 60).Entier(d + 4, 120).Entier(d + 8, 30).Entier(d + 12, 90).Entier(d + 16, 45);
      a.Octet(d + 20, 3).Octet(d + 21, 1).Octet(d + 23, 1);
      return a;
    };
    // A mother (place 1), its daughter (place 2), a relation of a subject
    // not read, one of a formation not read.
    LireAncienFormat(Fichier("MatieresMEF.old"), Version::Creer("ZEM", c.majeure, c.mineure, 0, 0),
                     {article(1, 3, 1), article(1, 4, 1), article(1, 9, 1), article(1, 3, 5)},
                     &RM::LireRelationsMatiereMEFAncienFormat);
    EXPECT_EQ(RM::NombreDeRelationsMatiereMEF(), 3u);
    ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinMEF::Unite().Handle(), 1, mef_));
    RM::TerminerLectureRelationsMatiereMEFAncienFormat();
    RM::RecalculerRelationsMatiereMEF();
    const Numeros relations = DuMEF(mef_);
    ASSERT_EQ(relations.size(), 2u);
    ASSERT_EQ(RM::NombreDeRelationsMatiereMEF(), 2u);
    const TRelationMatiereMEF m = CopieArticle(RM::Unite(), relations[0]);
    EXPECT_EQ(m.Matiere, matieres_[0]);
    EXPECT_EQ(m.Ponderation,
              c.avecPonderation ? ponderation : WinPonderation::NumeroPonderationParDefaut());
    // Recomputed once the base is read: the subject's discipline and group
    // head count, the formation's head count.
    EXPECT_EQ(m.Discipline, discipline_);
    EXPECT_EQ(m.EffectifParGroupe, 15u);
    EXPECT_EQ(m.Effectif, 120u);
    EXPECT_EQ((std::vector<std::uint32_t>{m.DureeMinimum, m.DureeMaximum, m.DureeDedoublee,
                                          m.DureeClasseEtablissement,
                                          m.DureeDedoubleeEtablissement}),
              (std::vector<std::uint32_t>{60, 120, 30, 90, 45}));
    EXPECT_EQ(m.ModaliteDElection, 3);
    EXPECT_TRUE(m.DepuisGEP);
    EXPECT_FALSE(m.Desactivee);
    EXPECT_TRUE(m.CreationManuelle);
    EXPECT_EQ(Mere(relations[0]), relations[0]);
    EXPECT_EQ(Mere(relations[1]), c.avecMere ? relations[0] : relations[1]);
    EXPECT_EQ(RR::MereDeLaRelationMatiereMEF(relations[1]), c.avecMere ? relations[0] : 0u);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    WinTranslation::Liberer();
  }

  // From version 10: the current layout with Idents; no link is read, so
  // a relation flagged as a daughter is its own mother.
  bases_.Nouvelle();
  ASSERT_NO_FATAL_FAILURE(SetUp());
  OctetsArticle courant(RM::TailleFichier);
  courant.Entier(0, 7)
      .Entier(4, IdentDans("MATIERE", matieres_[1]))
      .Entier(8, WinMEF::IdentMEF(mef_))
      .Entier(12, IdentDans("PONDERATION", WinPonderation::NumeroPonderationParDefaut()))
      .Entier(16, IdentDans("DISCIPLINE", discipline_))
      .Entier(40, 60);
  LireAncienFormat(Fichier("MatieresMEF10.old"), Version::Creer("ZEM", 10, 0, 0, 0), {courant},
                   &RM::LireRelationsMatiereMEFAncienFormat);
  RM::TerminerLectureRelationsMatiereMEFAncienFormat();
  const std::uint32_t lue = RM::NumeroRelationMatiereMEFDIdent(7);
  ASSERT_NE(lue, 0u);
  EXPECT_EQ(Mere(lue), lue);
  EXPECT_EQ(RM::Unite().Valeur(lue, &TRelationMatiereMEF::MEF), mef_);
  WinTranslation::Liberer();
}

// The establishment's durations follow the programme's while they hold the
// value drawn from it; each change of the programme's durations keeps the
// split part within a fixed duration.
TEST_F(MatieresDesFormations, TheEstablishmentsDurationsFollowTheProgrammesWhileTheyHoldIt) {
  using D = std::vector<std::uint32_t>;  // minimum, maximum, split, class and split of the school
  struct Cas {
    const char* nom;
    D avant;
    std::function<bool()> changer;
    D apres;
  };
  const Cas cas[] = {
      {"a class part the school follows", {60, 60, 15, 45, 0},
       [] { return RM::ModifierDureeClasseRelationMatiereMEFCourante(45); }, {60, 60, 15, 45, 0}},
      {"a class part the school does not follow", {60, 60, 15, 30, 0},
       [] { return RM::ModifierDureeClasseRelationMatiereMEFCourante(45); }, {60, 60, 15, 30, 0}},
      {"a whole class duration", {60, 60, 0, 60, 0},
       [] { return RM::ModifierDureeClasseRelationMatiereMEFCourante(45); }, {45, 45, 0, 45, 0}},
      {"a range has no split part", {60, 60, 30, 60, 0},
       [] { return RM::ModifierDureesRelationMatiereMEFCourante(90, 120); }, {90, 120, 0, 90, 0}},
      {"a fixed duration shorter than its split part", {60, 60, 30, 30, 15},
       [] { return RM::ModifierDureesRelationMatiereMEFCourante(20, 20); }, {20, 20, 20, 30, 15}},
      {"a split part of a fixed duration", {60, 60, 15, 45, 15},
       [] { return RM::ModifierDureeDedoubleeEtAjusterRelationMatiereMEFCourante(30); },
       {75, 75, 30, 45, 30}},
      {"a split part of a range", {60, 90, 0, 60, 0},
       [] { return RM::ModifierDureeDedoubleeEtAjusterRelationMatiereMEFCourante(30); },
       {30, 30, 30, 60, 30}},
  };
  const std::uint32_t r = Seule(matieres_[0]);
  const auto durees = [r] {
    const TRelationMatiereMEF m = CopieArticle(RM::Unite(), r);
    return D{m.DureeMinimum, m.DureeMaximum, m.DureeDedoublee, m.DureeClasseEtablissement,
             m.DureeDedoubleeEtablissement};
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(r));
    ASSERT_TRUE(RM::ModifierDureeMinimumRelationMatiereMEFCourante(c.avant[0]));
    ASSERT_TRUE(RM::ModifierDureeMaximumRelationMatiereMEFCourante(c.avant[1]));
    ASSERT_TRUE(RM::ModifierDureeDedoubleeRelationMatiereMEFCourante(c.avant[2]));
    ASSERT_TRUE(RM::ModifierDureeClasseEtablissementRelationMatiereMEFCourante(c.avant[3]));
    ASSERT_TRUE(RM::ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourante(c.avant[4]));
    EXPECT_TRUE(c.changer());
    EXPECT_EQ(durees(), c.apres);
  }
  // A relation's subject is a subject, never the default one; its
  // weighting one that exists.
  ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(r));
  EXPECT_FALSE(RM::ModifierMatiereRelationMatiereMEFCourante(WinMatiere::NumeroMatiereParDefaut()));
  EXPECT_FALSE(RM::ModifierMatiereRelationMatiereMEFCourante(999));
  EXPECT_FALSE(RM::ModifierPonderationRelationMatiereMEFCourante(999));
  EXPECT_TRUE(RM::ModifierMatiereRelationMatiereMEFCourante(matieres_[1]));
  EXPECT_EQ(RM::Unite().Valeur(r, &TRelationMatiereMEF::Matiere), matieres_[1]);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// The checks: a mother that is no relation cannot be mended (the relation
// goes), a relation with daughters that is not its own mother becomes it,
// a link of a relation to itself goes.
TEST_F(MatieresDesFormations, TheChecksTellAndMendAWrongMother) {
  struct Cas {
    const char* nom;
    std::function<void(std::uint32_t mere, std::uint32_t fille)> abimer;
    std::vector<std::string> messages;
    std::size_t relations, liens;
  };
  const auto donnerMere = [](std::uint32_t relation, std::uint32_t mere) {
    ASSERT_TRUE(RM::AllerALaRelationMatiereMEF(relation));
    RM::Unite().Tampon()->RelationMatiereMEF = mere;
    ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
  };
  const Cas cas[] = {
      {"a mother that is no relation",
       [&](std::uint32_t, std::uint32_t f) { donnerMere(f, 99); },
       {"NumeroRelationMere incorrect pour la relationMatiereMEF RelationMatiereMEF : N°2;",
        "Correction impossible pour la relationMatiereMEF RelationMatiereMEF : N°2;"},
       1, 0},
      {"a mother that is not her own",
       [&](std::uint32_t m, std::uint32_t f) { donnerMere(m, f); },
       {"RelationMatiereMEF avec filles et non mèreRelationMatiereMEF : N°1;"},
       2, 1},
      {"a link of a relation to itself",
       [](std::uint32_t m, std::uint32_t) {
         ASSERT_TRUE(RR::Unite().Creer([m](void* a) {
           auto& r = *static_cast<TRelationRelationsMatiereMEF*>(a);
           r.RelationMere = m;
           r.RelationFille = m;
         }));
       },
       {"NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF "
        "RelationRelationsMatiereMEF : N°2;",
        "Correction impossible pour la RelationRelationsMatiereMEF "
        "RelationRelationsMatiereMEF : N°2;"},
       2, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    const std::uint32_t mere = Seule(matieres_[0]);
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(mere, matieres_[1], mef_, false));
    const std::uint32_t fille = RM::Unite().NumeroCourant();
    reponses_.ReponseParDefaut(1);
    c.abimer(mere, fille);
    EXPECT_NE(TablesIncorrectes(), std::vector<std::string>{});
    const std::size_t avant = Textes().size();
    RM::VerifierTableRelationMatiereMEF(true, true);
    RR::VerifierTableRelationRelationsMatiereMEF(true, true);
    const std::vector<std::string> textes = Textes();
    EXPECT_EQ(std::vector<std::string>(textes.begin() + static_cast<std::ptrdiff_t>(avant),
                                       textes.end()),
              c.messages);
    EXPECT_EQ(RM::NombreDeRelationsMatiereMEF(), c.relations);
    EXPECT_EQ(RR::NombreDeRelationsRelationsMatiereMEF(), c.liens);
    EXPECT_EQ(Mere(mere), mere);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

// Two bases merged: a relation of the other base takes an equivalent one
// of the open base of its kind that no other took, else comes over, its
// durations in whole places; a daughter comes over tied to the relation
// that stands for her mother.
TEST_F(MatieresDesFormations, AMergeTakesEachEquivalentRelationOnceAndBringsTheRestOver) {
  const std::uint32_t ma = Seule(matieres_[0]);
  const std::uint32_t fr = Seule(matieres_[1]);
  bases_.Nouvelle(1);
  {
    TGarde<std::int32_t> autre(NetBase::BaseCourante, 1);
    ASSERT_TRUE(WinMEF::CreerMEF("10110", "001", "4G", "Quatrième", false));
    const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
    std::vector<std::uint32_t> matieres;
    for (const char* code : {"MA", "FR"}) {
      ASSERT_TRUE(WinMatiere::CreerMatiere(code, code));
      matieres.push_back(WinMatiere::Unite().NumeroCourant());
    }
    // Two relations of MA alike, FR a mother with a daughter.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, matieres[0], mef, false));
    ASSERT_TRUE(RM::ModifierEffectifRelationMatiereMEFCourante(33));
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(0, matieres[1], mef, false));
    const std::uint32_t mere = RM::Unite().NumeroCourant();
    ASSERT_TRUE(RM::CreerRelationMatiereMEF(mere, matieres[1], mef, false));
    RM::Unite().Tampon()->DureeMinimum = 100;
    ASSERT_TRUE(Xi::Modifier(RM::Unite().Handle()));
  }
  TDonneesFusion options;
  WinFusion::InitialiserOptions(options);
  TRapportFusion rapport;
  ASSERT_TRUE(WinFusion::Executer(1, 0, 1, options, &rapport));
  NetBase::BaseCourante = 0;
  const Numeros relations = DuMEF(mef_);
  ASSERT_EQ(relations.size(), 4u);
  Numeros mas, frs;
  for (const std::uint32_t r : relations)
    (RM::Unite().Valeur(r, &TRelationMatiereMEF::Matiere) == matieres_[0] ? mas : frs).push_back(r);
  ASSERT_EQ(mas.size(), 2u);
  ASSERT_EQ(frs.size(), 2u);
  EXPECT_EQ(mas[0], ma);
  EXPECT_EQ(Mere(mas[1]), mas[1]);
  EXPECT_EQ(RM::Unite().Valeur(mas[1], &TRelationMatiereMEF::Effectif), 33u)
      << "the second relation alike comes over with its own values";
  const std::uint32_t fille = frs[0] == fr ? frs[1] : frs[0];
  EXPECT_EQ(Mere(fr), fr);
  EXPECT_EQ(Mere(fille), fr);
  EXPECT_EQ(RR::MereDeLaRelationMatiereMEF(fille), fr);
  EXPECT_EQ(RM::Unite().Valeur(fille, &TRelationMatiereMEF::DureeMinimum) % 30, 0u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  bases_.Liberer(1);
}

}  // namespace
}  // namespace zem::tests

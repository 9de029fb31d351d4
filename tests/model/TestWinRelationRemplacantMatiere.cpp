// The subjects a substitute can replace: the file records of every version
// (a pair an old file holds twice read once and counted), the pairs and
// their refusals, the walks, the subjects a teacher teaches, the deletions
// with the teachers and subjects, the checks and the merge.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CoursDeTest.h"
#include "OutilsTables.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace RemplMat = WinRelationRemplacantMatiere;
namespace RCR = WinRelationCoursRessource;

// Runs its tests on a school that already has the teachers Dupont and Martin and the subject
// maths, to which physics and chemistry are added here. The tests create or read pairs, then read
// them back through the walks, mostly with MatieresDe, and compare record numbers. Much of the
// state is shared: the current record of each table, the current base, the translation table and
// the service that finds old teachers. So a test moves to the right teacher or subject before it
// calls a function that works on the current one, and a test of file reading makes the table anew
// first.
class RemplacantsMatieres : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    ASSERT_TRUE(WinMatiere::CreerMatiere("PH", "Physique"));
    physique_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("CH", "Chimie"));
    chimie_ = WinMatiere::Unite().NumeroCourant();
  }
  // The service outlives the test, while the lambda that the test of old files installs reads the
  // fixture's members. Left in place, it would be called on a destroyed fixture.
  void TearDown() override {
    WinProfesseur::Services.ProfesseurDeRessourceAncienne = ancienne_;
    EcoleAvecCours::TearDown();
  }
  // The action returns false to let the walk go on to the next pair. On the way it checks that the
  // walk also moves the subject table to the subject of the current pair, since other actions rely
  // on that. A teacher without pairs gives an empty vector.
  static std::vector<std::uint32_t> MatieresDe(std::uint32_t professeur) {
    std::vector<std::uint32_t> v;
    RemplMat::ParcourirMatieresDuRemplacant(professeur, [&] {
      EXPECT_EQ(WinMatiere::Unite().NumeroCourant(), RemplMat::NumeroMatiereRelationCourante());
      v.push_back(RemplMat::NumeroMatiereRelationCourante());
      return false;
    });
    return v;
  }
  // EXPECT and not ASSERT, as the fatal checks of GoogleTest need a function returning void. After
  // a failed creation the number returned is thus that of whatever course is current.
  std::uint32_t CoursDe(std::uint32_t matiere) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere, ponderation_));
    EXPECT_TRUE(CoursSainCourant());
    return WinCours::Unite().NumeroCourant();
  }

  std::uint32_t physique_ = 0, chimie_ = 0;
  // Read when the fixture is built, so before SetUp and before a test body can replace the
  // service.
  decltype(WinProfesseur::Services.ProfesseurDeRessourceAncienne) ancienne_ =
      WinProfesseur::Services.ProfesseurDeRessourceAncienne;
};

// ---- File records

TEST_F(RemplacantsMatieres, TheFileRecordHoldsTheIdentsAndComesBackTheSame) {
  // The expected bytes: the pair's ident at 0, the teacher's at 4 and the subject's at 8. The file
  // holds idents where the record in memory holds record numbers, so reading has to look up both.
  OctetsArticle f(RemplMat::TailleFichier);
  f.Entier(0, 7)
      .Entier(4, WinProfesseur::IdentProfesseur(martin_))
      .Entier(8, WinMatiere::IdentMatiere(physique_));
  struct Cas {
    std::uint32_t identProfesseur, identMatiere;
    bool lu;
  };
  const Cas cas[] = {
      {WinProfesseur::IdentProfesseur(martin_), WinMatiere::IdentMatiere(physique_), true},
      {999, WinMatiere::IdentMatiere(physique_), false},     // teacher gone
      {WinProfesseur::IdentProfesseur(martin_), 999, false},  // subject gone
  };
  for (const Cas& c : cas) {
    OctetsArticle g(RemplMat::TailleFichier);
    g.Entier(0, 7).Entier(4, c.identProfesseur).Entier(8, c.identMatiere);
    TRelationRemplacantMatiere r{};
    // The position 40 is handed over by the caller and must end up in the record; it is not among
    // the bytes read.
    EXPECT_EQ(RemplMat::Unite().Lire(RemplMat::Unite().Description().Dispositions[0], g.data(), &r, 40, 0),
              c.lu);
    if (!c.lu) continue;
    EXPECT_EQ(r.Ident, 7u);
    EXPECT_EQ(r.Position, 40);
    EXPECT_EQ(r.NumeroRemplacant, martin_);
    EXPECT_EQ(r.NumeroMatiere, physique_);
    // Filled with 0xFF, so that a byte Ecrire leaves untouched shows up in the comparison.
    std::vector<std::uint8_t> ecrit(RemplMat::TailleFichier, 0xFF);
    ASSERT_TRUE(RemplMat::Unite().Ecrire(&r, ecrit.data(), 40, 1));
    EXPECT_EQ(ecrit, f.Octets());
  }
}

TEST_F(RemplacantsMatieres, OldFilesNameThePlacesAndAPairHeldTwiceIsReadOnceAndCounted) {
  // Old resources 4 and 5 are Dupont and Martin, 6 has no copy, 1 is the
  // default teacher; subject places 1 to 3 are the default subject, maths
  // and physics, 9 has no copy.
  WinProfesseur::Services.ProfesseurDeRessourceAncienne = [&](std::uint32_t rang) {
    return rang == 4   ? dupont_
           : rang == 5 ? martin_
           : rang == 1 ? WinProfesseur::NumeroProfesseurParDefaut()
                       : 0u;
  };
  WinTranslation::CreerSiAbsent();
  const std::uint32_t places[] = {WinMatiere::NumeroMatiereParDefaut(), maths_, physique_};
  for (std::uint32_t p = 1; p <= 3; ++p)
    WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), p, places[p - 1]);
  struct Cas {
    std::uint32_t professeur, matiere;
    bool garde;
  };
  // Of the eight records, the first, second and last make pairs: Dupont with maths, Martin with
  // physics, Dupont with physics. The last comes after all the refusals, to show that none of them
  // stops the reading.
  const Cas cas[] = {
      {4, 2, true},  {5, 3, true},  {4, 2, false},  // the same pair again
      {6, 2, false},                                // teacher without a copy
      {4, 9, false},                                // subject without a copy
      {1, 2, false},                                // the default teacher
      {5, 1, false},                                // the default subject
      {4, 3, true},                                 // read after the pair held twice
  };
  std::vector<OctetsArticle> articles;
  // Before version 10 a record has only the old teacher at 0 and the place of the subject at 4,
  // with no ident of its own.
  for (const Cas& c : cas)
    articles.push_back(OctetsArticle(RemplMat::TailleAvantVersion10)
                           .Entier(0, c.professeur)
                           .Entier(4, c.matiere));
  NetBase::Courante()->TableParNom(RemplMat::NomTable)->RecreerStock();
  LireAncien(&RemplMat::LireRelationsAncienFormat, articles, Version::Creer("ZEM", 9, 0, 0, 0));
  EXPECT_EQ(MatieresDe(dupont_), (std::vector<std::uint32_t>{maths_, physique_}));
  EXPECT_EQ(MatieresDe(martin_), (std::vector<std::uint32_t>{physique_}));
  // The pair held twice stands for the first one and is told in the report
  // of the records the reading left out.
  std::uint32_t troisieme = 3;
  ASSERT_TRUE(WinTranslation::TraduireReference(troisieme, RemplMat::Unite().Handle()));
  ASSERT_TRUE(RemplMat::AllerALaRelation(dupont_, maths_));
  EXPECT_EQ(troisieme, RemplMat::Unite().NumeroCourant());
  const auto& pertes = NetBase::Courante()->PertesLecture();
  ASSERT_EQ(pertes.size(), 1u);
  EXPECT_EQ(pertes[0].Table, RemplMat::NomTable);
  // Five records make no pair, yet the count is 1: those with a missing copy or a default teacher
  // or subject are dropped without being counted as duplicates.
  EXPECT_EQ(pertes[0].DoublonsSansNom, 1u);
  EXPECT_TRUE(pertes[0].Doublons.empty());
}

TEST_F(RemplacantsMatieres, FilesOfVersionTenKeepTheirIdentsAndRaiseTheLastOne) {
  NetBase::Courante()->TableParNom(RemplMat::NomTable)->RecreerStock();
  std::vector<OctetsArticle> articles(2, OctetsArticle(RemplMat::TailleFichier));
  articles[0].Entier(0, 12).Entier(4, WinProfesseur::IdentProfesseur(dupont_))
      .Entier(8, WinMatiere::IdentMatiere(maths_));
  articles[1].Entier(0, 30).Entier(4, WinProfesseur::IdentProfesseur(martin_))
      .Entier(8, WinMatiere::IdentMatiere(chimie_));
  // From version 10 on the records carry idents, so no translation of places is prepared here.
  LireAncien(&RemplMat::LireRelationsAncienFormat, articles, Version::Creer("ZEM", 10, 0, 0, 0));
  ASSERT_EQ(RemplMat::NombreDeRelations(), 2u);
  ASSERT_TRUE(RemplMat::CreerRelation(martin_, maths_));
  // One more than the highest ident read, 30, not the first free one: after 12 and 30, an ident of
  // 13 would be wrong.
  EXPECT_EQ(RemplMat::IdentRelation(RemplMat::Unite().NumeroCourant()), 31u);
}

// ---- Pairs

TEST_F(RemplacantsMatieres, PairsAreRefusedForDefaultOrMissingRecordsAndTwice) {
  CommandesDesModifications commandes;
  EXPECT_FALSE(MatieresDe(dupont_).size());
  // With no pair to visit the action isn't called, so its true cannot come back as the result of
  // the walk.
  EXPECT_FALSE(RemplMat::ParcourirMatieresDuRemplacant(dupont_, [] { return true; }));
  const std::uint32_t defautP = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t defautM = WinMatiere::NumeroMatiereParDefaut();
  for (const auto& [p, m] : {std::pair{defautP, maths_}, std::pair{dupont_, defautM},
                             std::pair{99u, maths_}, std::pair{dupont_, 99u}})
    EXPECT_FALSE(RemplMat::CreerRelation(p, m)) << p << " " << m;
  EXPECT_TRUE(commandes.Prendre().empty());
  // Physics before maths on purpose: the walk below gives maths first, which shows the order is
  // that of the subjects and not of creation.
  ASSERT_TRUE(RemplMat::CreerRelation(dupont_, physique_));
  ASSERT_TRUE(RemplMat::CreerRelation(dupont_, maths_));
  EXPECT_FALSE(RemplMat::CreerRelation(dupont_, maths_));
  EXPECT_EQ(RemplMat::NombreDeRelations(), 2u);
  // One command for each of the two pairs accepted; the duplicate refused in between sends none.
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x802E0100u, 0x802E0100u}));
  // The subjects of a substitute in subject order; the substitutes of a
  // subject in teacher order.
  ASSERT_TRUE(RemplMat::CreerRelation(martin_, maths_));
  EXPECT_EQ(MatieresDe(dupont_), (std::vector<std::uint32_t>{maths_, physique_}));
  std::vector<std::uint32_t> remplacants;
  RemplMat::ParcourirRemplacantsDeMatiere(maths_, [&] {
    remplacants.push_back(WinProfesseur::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(remplacants, (std::vector<std::uint32_t>{dupont_, martin_}));
  EXPECT_EQ(RemplMat::NombreDeMatieresDuRemplacant(dupont_), 2u);
  // A walk whose action deletes each record deletes all of them.
  RemplMat::ParcourirMatieresDuRemplacant(dupont_, &RemplMat::SupprimerRelationCouranteEtContinuer);
  EXPECT_TRUE(MatieresDe(dupont_).empty());
  EXPECT_EQ(RemplMat::NombreDeRelations(), 1u);
}

TEST_F(RemplacantsMatieres, AListDeletionKeepsTheNumbersThatAreNoLongerRecords) {
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  CommandesDesModifications commandes;
  // An empty list is a success and sends no command.
  EXPECT_TRUE(RemplMat::SupprimerRelations(liste));
  EXPECT_TRUE(commandes.Prendre().empty());
  for (std::uint32_t m : {maths_, physique_, chimie_}) ASSERT_TRUE(RemplMat::CreerRelation(martin_, m));
  RemplMat::ParcourirMatieresDuRemplacant(martin_, [&] { return RemplMat::AjouterRelationCouranteALaListe(liste); });
  ASSERT_EQ(liste.Nombre, 3u);
  // The list counts from 1, so this is the middle one of the three. It is deleted beforehand to
  // leave a stale number in the list.
  const std::uint32_t perdu = liste.Valeur(2);
  ASSERT_TRUE(RemplMat::SupprimerRelation(perdu, false));
  commandes.Prendre();
  EXPECT_TRUE(RemplMat::SupprimerRelations(liste));
  EXPECT_EQ(RemplMat::NombreDeRelations(), 0u);
  // The numbers deleted leave the list and the stale one stays, moved to the first place. The call
  // still returns true, so a caller has to look at the list to learn what was not deleted.
  ASSERT_EQ(liste.Nombre, 1u);
  EXPECT_EQ(liste.Valeur(1), perdu);
  Traces::LibererListe(liste);
}

TEST_F(RemplacantsMatieres, TheSubjectsTaughtAreTheLinksOwnElseTheCoursesEachOnce) {
  // Dupont teaches maths in c1 and c2 and a third course, physics in a
  // fourth whose link names chemistry; Martin teaches nothing else than c1.
  const std::uint32_t c3 = CoursDe(maths_);
  Lier(c3, dupont_, GProf);
  const std::uint32_t c4 = CoursDe(physique_);
  // The subject named on the link wins over that of the course: chemistry is listed and physics,
  // which only this course has, is not.
  const std::uint32_t lien = Lier(c4, dupont_, GProf);
  ASSERT_TRUE(RCR::AllerALaRelation(lien));
  ASSERT_TRUE(RCR::ModifierMatiereRelationCourante(chimie_));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  RemplMat::ListerMatieresEnseigneesProfesseurCourant(liste);
  // Copied out before the list is freed, as the elements belong to it.
  std::vector<std::uint32_t> vues(liste.Elements, liste.Elements + liste.Nombre);
  Traces::LibererListe(liste);
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{maths_, chimie_}));
  // Maths is there before the assignment, which must pass over it and add only chemistry.
  ASSERT_TRUE(RemplMat::CreerRelation(dupont_, maths_));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  RemplMat::AffecterMatieresEnseigneesProfesseurCourant();
  EXPECT_EQ(MatieresDe(dupont_), (std::vector<std::uint32_t>{maths_, chimie_}));
}

// ---- With the teachers and subjects

TEST_F(RemplacantsMatieres, PairsGoWithTheirTeacherAndSubjectAndMarkTheirUse) {
  ASSERT_TRUE(RemplMat::CreerRelation(martin_, physique_));
  ASSERT_TRUE(RemplMat::CreerRelation(martin_, chimie_));
  ASSERT_TRUE(RemplMat::CreerRelation(dupont_, chimie_));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(martin_));
  EXPECT_EQ(WinProfesseur::UtilisationsProfesseurCourant(1u << RemplMat::BitProfesseur),
            1u << RemplMat::BitProfesseur);
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(chimie_));
  EXPECT_EQ(WinMatiere::UtilisationsMatiereCourante(1u << RemplMat::BitMatiere), 1u << RemplMat::BitMatiere);
  // Maths is in no pair, so the same question gives 0.
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(maths_));
  EXPECT_EQ(WinMatiere::UtilisationsMatiereCourante(1u << RemplMat::BitMatiere), 0u);
  // Takes the chemistry pairs of both teachers, and leaves Martin his physics.
  ASSERT_TRUE(WinMatiere::SupprimerMatiere(chimie_, false));
  EXPECT_EQ(MatieresDe(martin_), (std::vector<std::uint32_t>{physique_}));
  EXPECT_TRUE(MatieresDe(dupont_).empty());
  ASSERT_TRUE(WinProfesseur::SupprimerProfesseur(martin_, false));
  EXPECT_EQ(RemplMat::NombreDeRelations(), 0u);
}

TEST_F(RemplacantsMatieres, TheCheckTellsAndDeletesAPairOfTheDefaultTeacherOrSubject) {
  ASSERT_TRUE(RemplMat::CreerRelation(dupont_, maths_));
  ASSERT_TRUE(RemplMat::CreerRelation(martin_, maths_));
  struct Cas {
    std::uint32_t TRelationRemplacantMatiere::*champ;
    std::uint32_t valeur;
    const char* message;
  };
  const Cas cas[] = {
      {&TRelationRemplacantMatiere::NumeroRemplacant, WinProfesseur::NumeroProfesseurParDefaut(),
       "NumeroRemplacant incorrect pour la relationRemplacantMatiere "},
      {&TRelationRemplacantMatiere::NumeroMatiere, WinMatiere::NumeroMatiereParDefaut(),
       "NumeroMatiere incorrect pour la relationRemplacantMatiere "},
  };
  // The pairs are numbered 1 and 2 in order of creation, and deleting the first does not renumber
  // the second. The first case therefore spoils Dupont's pair, the second Martin's.
  std::uint32_t numero = 1;
  for (const Cas& c : cas) {
    // Written straight into the record, because CreerRelation refuses the default teacher and
    // subject.
    ASSERT_TRUE(RemplMat::Unite().AppliquerA(numero, [&] {
      RemplMat::Unite().Tampon()->*c.champ = c.valeur;
      return Xi::Modifier(RemplMat::Unite().Handle());
    }));
    const std::string dump = "RelationRemplacantMatiere : N°" + std::to_string(numero) + ";";
    // Without correction the pair is told but kept, so the next call finds it again. With
    // correction it is deleted, as no default can replace the bad reference, and the check still
    // returns false.
    EXPECT_FALSE(RemplMat::VerifierTableRelation(false, true));
    EXPECT_EQ(Messages(), (std::vector<std::string>{c.message + dump}));
    EXPECT_FALSE(RemplMat::VerifierTableRelation(true, true));
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  c.message + dump,
                  "Correction impossible pour la relationRemplacantMatiere " + dump}));
    EXPECT_FALSE(RemplMat::ExisteRelation(numero));
    ++numero;
  }
  EXPECT_TRUE(RemplMat::VerifierTableRelation(false, true));
}

TEST_F(RemplacantsMatieres, TheDumpNamesTheTeacherAndTheSubject) {
  ASSERT_TRUE(RemplMat::CreerRelation(dupont_, maths_));
  // The fields come in the order of the list: 0 the number, 2 the ident, 3 the teacher, 4 the
  // subject. The records referred to follow, each on its own line.
  EXPECT_EQ(RemplMat::DecrireRelationCourante({0, 2, 3, 4}, "", 0, false, true),
            "RelationRemplacantMatiere : N°1; Ident = 1; Remplacant = " + std::to_string(dupont_) +
                "; Matiere = " + std::to_string(maths_) +
                ";\r\nProfesseur : Nom = 'Dupont';\r\nMatiere : Libelle = 'Mathématiques';");
}

TEST_F(RemplacantsMatieres, AMergeSkipsASubjectWithoutCopyAndMapsAPairAlreadyThere) {
  ASSERT_TRUE(RemplMat::CreerRelation(dupont_, maths_));
  const std::uint32_t existante = RemplMat::Unite().NumeroCourant();
  // Makes base 1 the current one, so the records created next belong to the source until
  // BaseCourante goes back to 0.
  bases_.Nouvelle(1);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "A"));
  const std::uint32_t dupontSource = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
  const std::uint32_t mathsSource = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("LA", "Latin"));
  const std::uint32_t latin = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(RemplMat::CreerRelation(dupontSource, latin));
  ASSERT_TRUE(RemplMat::CreerRelation(dupontSource, mathsSource));
  // The subjects take no part in this merge: the latin gets no copy, the
  // maths is the target's.
  for (std::int32_t b : {0, 1}) NetBase::Base(b)->TableParNom("MATIERE")->ModesDeFusion = {};
  WinTranslation::CreerSiAbsent();
  NetBase::BaseCourante = 0;
  // Done by hand, since the subjects are not merged. Maths alone gets a correspondence, so the
  // pair with latin has nothing to point to in the target and is skipped.
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().HandleDe(1), mathsSource, maths_);
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  EXPECT_EQ(MatieresDe(dupont_), (std::vector<std::uint32_t>{maths_}));
  // The pair already there stands for the source's: still one record, the
  // target's own.
  EXPECT_EQ(RemplMat::NombreDeRelations(), 1u);
  EXPECT_TRUE(RemplMat::ExisteRelation(existante));
}

}  // namespace
}  // namespace zem::tests

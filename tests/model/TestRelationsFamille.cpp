// The family assignments: an element of the family's kind in one sub-family
// of each family, its file layouts (the element's table chosen by the
// family's kind), moves between sub-families, walks, the deletion of an
// element, a family or a sub-family, checks and merge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace F = WinFamille;
namespace S = WinSousFamille;
namespace RF = WinRelationFamille;

// Rebuilds the same small base before a test and keeps the record numbers in members, so that the
// tests can name a subject, a teacher or a sub-family without looking it up. SetUp opens the base
// and fills it; TearDown checks that no command stayed open. Tests that loop over cases, or that
// merge, call bases_.Nouvelle and Peupler again, which overwrites the members with the numbers of
// the newest base.
class RelationsFamille : public ::testing::Test {
 public:
  // The base has to be there before Peupler, whose creations write into the current base. A fatal
  // failure inside Peupler leaves only that method, but gtest then skips the test body.
  void SetUp() override {
    bases_.Nouvelle();
    Peupler();
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // Two subjects, two teachers, a student; a subject family "Langues"
  // (Vivantes, Mortes), a second subject family "Options" (Euro), a teacher
  // family "Equipes" (Sciences), a student family "Profils" (Sportifs).
  void Peupler() {
    // A creation leaves the new record as the current one of its table. The number is therefore
    // read at once, before the next creation moves that position.
    ASSERT_TRUE(WinMatiere::CreerMatiere("ANG", "Anglais"));
    anglais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("LAT", "Latin"));
    latin_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Durand", "Anne"));
    durand_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Martin", "Paul"));
    martin_ = WinProfesseur::Unite().NumeroCourant();
    eleve_ = EleveDeTest("Petit", "Léa");
    ASSERT_NE(eleve_, 0u);
    // Langues and Options are of the same kind on purpose: a subject can then be moved inside one
    // family and also be placed in a second one.
    langues_ = Famille("Langues", F::FamMatiere);
    vivantes_ = SousFamille("Vivantes", langues_);
    mortes_ = SousFamille("Mortes", langues_);
    options_ = Famille("Options", F::FamMatiere);
    euro_ = SousFamille("Euro", options_);
    equipes_ = Famille("Equipes", F::FamProfesseur);
    sciences_ = SousFamille("Sciences", equipes_);
    profils_ = Famille("Profils", F::FamEleve);
    sportifs_ = SousFamille("Sportifs", profils_);
  }
  // Gives the number of the family just created, or 0 when the creation is refused.
  static std::uint32_t Famille(const char* nom, std::uint8_t genre) {
    return F::CreerFamille(nom, genre) ? F::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t SousFamille(const char* nom, std::uint32_t famille) {
    return S::CreerSousFamille(nom, famille) ? S::Unite().NumeroCourant() : 0;
  }
  // The element, sub-family pairs of a family's walk.
  static std::vector<std::pair<std::uint32_t, std::uint32_t>> Elements(std::uint32_t famille) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> r;
    // The walk makes an assignment current before calling the action, so the pair is read from the
    // current record. Returning false carries on to the next one; returning true would stop the
    // walk.
    RF::ParcourirElementsDeFamille(famille, [&] {
      r.emplace_back(RF::ElementRelationFamilleCourante(),
                     RF::SousFamilleRelationFamilleCourante());
      return false;
    });
    return r;
  }

  std::uint32_t anglais_ = 0, latin_ = 0, durand_ = 0, martin_ = 0, eleve_ = 0;
  std::uint32_t langues_ = 0, vivantes_ = 0, mortes_ = 0, options_ = 0, euro_ = 0;
  std::uint32_t equipes_ = 0, sciences_ = 0, profils_ = 0, sportifs_ = 0;
  ReponsesScriptees reponses_;
  // Declared after reponses_ and therefore destroyed before it: the scripted answers are still
  // there while the bases close.
  BasesDeTest bases_{false};
  DossierTemporaire dossier_;
};

TEST_F(RelationsFamille, AnElementMovesBetweenTheSubFamiliesOfAFamilyKeepingItsAssignment) {
  ASSERT_TRUE(RF::CreerRelationFamille(vivantes_, anglais_));
  // The Ident is kept to tell a move from a deletion followed by a new insertion: after the move
  // the assignment must still carry it.
  const std::uint32_t ident = RF::IdentRelationFamille(RF::Unite().NumeroCourant());
  ASSERT_TRUE(RF::CreerRelationFamille(mortes_, anglais_));
  // Both sub-families belong to langues_, and an element has one assignment per family. The second
  // creation therefore rewrites the first record: the count stays at 1 and the sub-family goes
  // from vivantes_ to mortes_.
  EXPECT_EQ(RF::NombreDeRelationsFamille(), 1u);
  ASSERT_TRUE(RF::AllerALaRelationFamille(langues_, anglais_));
  EXPECT_EQ(RF::SousFamilleRelationFamilleCourante(), mortes_);
  EXPECT_EQ(RF::IdentRelationFamille(RF::Unite().NumeroCourant()), ident);
  // Into the sub-family it is in already: written back unchanged.
  EXPECT_TRUE(RF::CreerRelationFamille(mortes_, anglais_));
  // A second subject family: a second assignment.
  ASSERT_TRUE(RF::CreerRelationFamille(euro_, anglais_));
  EXPECT_EQ(RF::NombreDeRelationsFamille(), 2u);
  // The search below starts from the current subject, so the subject is positioned first. On
  // success the sub-family found becomes the current one of its own table.
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(anglais_));
  ASSERT_TRUE(RF::AllerALaSousFamilleDeLaMatiereCourante(options_));
  EXPECT_EQ(S::Unite().NumeroCourant(), euro_);
  EXPECT_FALSE(RF::AllerALaSousFamilleDeLaMatiereCourante(equipes_));
}

TEST_F(RelationsFamille, AnElementMustExistInTheTableOfItsFamilysKind) {
  // A family of rooms and its sub-family can be created, yet no element can be placed there: labos
  // refuses anglais_ although that number exists as a subject.
  const std::uint32_t salles = Famille("Salles", F::FamSalle);
  const std::uint32_t labos = SousFamille("Labos", salles);
  struct Cas {
    std::uint32_t sousFamille, element;
    bool accepte;
  };
  // The cases share one base, so the count runs 0, 1, 2, 3 over the first row and must stay at 3
  // afterwards. 99 is a number without a record, tried as subject, teacher, student and sub-family
  // in turn; 0 names no element.
  const Cas cas[] = {
      {vivantes_, anglais_, true}, {sciences_, durand_, true}, {sportifs_, eleve_, true},
      {vivantes_, 99, false},      {sciences_, 99, false},     {sportifs_, 99, false},
      {labos, anglais_, false},    {99, anglais_, false},      {vivantes_, 0, false},
  };
  for (const Cas& c : cas) {
    const std::uint32_t avant = RF::NombreDeRelationsFamille();
    EXPECT_EQ(RF::CreerRelationFamille(c.sousFamille, c.element), c.accepte)
        << c.sousFamille << " " << c.element;
    EXPECT_EQ(RF::NombreDeRelationsFamille(), avant + (c.accepte ? 1u : 0u));
    // Checked after each case and not just in TearDown, so that a refusal which left its command
    // open is told at the case that caused it.
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
}

// The same Element value means a subject in a subject family and a teacher
// in a teacher family: each walk and each deletion keeps to its kind.
TEST_F(RelationsFamille, WalksAndUsageKeepToTheFamilysKind) {
  const std::uint32_t commun = anglais_;  // a subject and a teacher of that number
  // The test is meaningless unless the number is also that of a teacher, hence a precondition
  // rather than an expectation.
  ASSERT_TRUE(WinProfesseur::ExisteProfesseur(commun));
  ASSERT_TRUE(RF::CreerRelationFamille(vivantes_, commun));
  ASSERT_TRUE(RF::CreerRelationFamille(sciences_, commun));
  std::vector<std::uint32_t> familles;
  // The walk also positions the family table, which is why the action can read the family from F.
  // The family equipes_, holding the same Element value, must not appear here.
  RF::ParcourirFamillesDeMatiere(commun, [&] {
    familles.push_back(F::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(familles, std::vector<std::uint32_t>{langues_});
  familles.clear();
  RF::ParcourirFamillesDeProfesseur(commun, [&] {
    familles.push_back(F::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(familles, std::vector<std::uint32_t>{equipes_});
  ASSERT_TRUE(WinMatiere::AllerALaMatiere(commun));
  // The argument is a mask of the uses to look for and the result holds the bits found. The
  // assignment as a teacher has its own bit, so the subject and the teacher are asked separately.
  EXPECT_EQ(WinMatiere::UtilisationsMatiereCourante(1u << RF::BitMatiere), 1u << RF::BitMatiere);
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(commun));
  EXPECT_EQ(WinProfesseur::UtilisationsProfesseurCourant(1u << RF::BitProfesseur),
            1u << RF::BitProfesseur);
  ASSERT_TRUE(F::AllerALaFamille(langues_));
  // The same mask is put to a family that holds an assignment and, below, to a sub-family that
  // holds none: 2 comes back in the first case and 0 in the second.
  EXPECT_EQ(F::UtilisationsFamilleCourante(2u), 2u);
  ASSERT_TRUE(S::AllerALaSousFamille(mortes_));
  EXPECT_EQ(S::UtilisationsSousFamilleCourante(2u), 0u);
  // Deleting the subject leaves the teacher's assignment of the same value.
  ASSERT_TRUE(WinMatiere::SupprimerMatiere(commun, false));
  EXPECT_EQ(Elements(langues_).size(), 0u);
  EXPECT_EQ(Elements(equipes_),
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{commun, sciences_}}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(RelationsFamille, ASubFamilysWalkVisitsOnlyItsElementsInElementOrder) {
  // Inserted with latin_ before anglais_, so that a walk in order of insertion would give another
  // result than the order of the element numbers.
  ASSERT_TRUE(RF::CreerRelationFamille(mortes_, latin_));
  ASSERT_TRUE(RF::CreerRelationFamille(mortes_, anglais_));
  ASSERT_TRUE(RF::CreerRelationFamille(euro_, anglais_));
  ASSERT_TRUE(RF::CreerRelationFamille(sciences_, durand_));
  std::vector<std::uint32_t> vus;
  RF::ParcourirElementsDeSousFamille(mortes_, [&] {
    // Read from the subject table and not from the assignment: the walk must position the
    // element's own table too.
    vus.push_back(WinMatiere::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(vus,
            (std::vector<std::uint32_t>{std::min(anglais_, latin_), std::max(anglais_, latin_)}));
  EXPECT_TRUE(Elements(options_).size() == 1u);
  // A family of a kind without elements has nothing to walk.
  const std::uint32_t salles = Famille("Salles", F::FamSalle);
  // The action returns true, so a single visit would make the walk return true. False therefore
  // proves that nothing was visited.
  EXPECT_FALSE(RF::ParcourirElementsDeFamille(salles, [] { return true; }));
  // A walk whose action deletes each assignment goes through them all.
  ASSERT_TRUE(S::AllerALaSousFamille(mortes_));
  // Deleting the current assignment must not make the walk lose its place. Of the four assignments
  // the two of mortes_ go, which leaves those of euro_ and sciences_.
  RF::ParcourirElementsDeSousFamilleCourante(&RF::SupprimerRelationFamilleParcourue);
  EXPECT_EQ(RF::NombreDeRelationsFamille(), 2u);
}

// Whatever goes — an element of any kind, a family, a sub-family — its
// assignments go with it and every table still holds.
TEST_F(RelationsFamille, DeletingAnElementAFamilyOrASubFamilyTakesItsAssignments) {
  struct Cas {
    const char* quoi;
    // The deletion receives the fixture and reads the number when it is called, because Peupler
    // sets the members again for each case. The fixture's members are public for this: the
    // language would refuse protected ones through a reference to the base class.
    std::function<bool(RelationsFamille&)> supprimer;
    std::size_t restantes;
  };
  // Five assignments are made per case. A subject, a teacher, a student or the sub-family
  // vivantes_ takes one with it, leaving 4; the family langues_ takes those of both its
  // sub-families, leaving 3.
  const Cas cas[] = {
      {"matière",
       [](RelationsFamille& t) { return WinMatiere::SupprimerMatiere(t.anglais_, false); }, 4},
      {"professeur",
       [](RelationsFamille& t) { return WinProfesseur::SupprimerProfesseur(t.durand_, false); }, 4},
      {"élève", [](RelationsFamille& t) { return WinEleve::SupprimerEleve(t.eleve_, false); }, 4},
      {"famille", [](RelationsFamille& t) { return F::SupprimerFamille(t.langues_, false); }, 3},
      {"sous-famille",
       [](RelationsFamille& t) { return S::SupprimerSousFamille(t.vivantes_, false); }, 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // A case deletes records that the next one needs, so each starts again from a new base.
    bases_.Nouvelle();
    Peupler();
    ASSERT_TRUE(RF::CreerRelationFamille(vivantes_, anglais_));
    ASSERT_TRUE(RF::CreerRelationFamille(mortes_, latin_));
    ASSERT_TRUE(RF::CreerRelationFamille(sciences_, durand_));
    ASSERT_TRUE(RF::CreerRelationFamille(sciences_, martin_));
    ASSERT_TRUE(RF::CreerRelationFamille(sportifs_, eleve_));
    ASSERT_TRUE(c.supprimer(*this));
    EXPECT_EQ(RF::NombreDeRelationsFamille(), c.restantes);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST_F(RelationsFamille, AWrongAssignmentIsReportedAndDeleted) {
  // Several messages are shown per case, so a default answer is set instead of queueing one for
  // each.
  reponses_.ReponseParDefaut(1);
  struct Cas {
    // Place of the reference to spoil in the stored record. These are not the places of the file
    // layout, which has the element at 4, the family at 8 and the sub-family at 12.
    std::uint32_t decalage;
    const char* message;
  };
  const Cas cas[] = {
      {8, "NumeroElement incorrect pour la relationFamille RelationFamille : N°1;"},
      // A family that is gone names no table for the element, checked first.
      {12, "NumeroElement incorrect pour la relationFamille RelationFamille : N°1;"},
      {16, "NumeroSousFamille incorrect pour la relationFamille RelationFamille : N°1;"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.message);
    bases_.Nouvelle();
    Peupler();
    // The texts pile up over the whole test, since reponses_ outlives the cases. Those shown
    // before this point are counted here and dropped below, so that the indexes 0 to 2 refer to
    // this case.
    const std::size_t avant = TextesAffiches(reponses_).size();
    ASSERT_TRUE(RF::CreerRelationFamille(vivantes_, anglais_));
    ASSERT_TRUE(AbimerReference("RELATIONFAMILLE", 1, c.decalage));
    // With false the check reports the fault and leaves the record, so the count is still 1. With
    // true it also deletes the record, which cannot be repaired, and the count falls to 0. Both
    // calls return false, because both met a fault.
    EXPECT_FALSE(RF::VerifierTableRelationFamille(false, true));
    EXPECT_EQ(RF::NombreDeRelationsFamille(), 1u);
    EXPECT_FALSE(RF::VerifierTableRelationFamille(true, true));
    std::vector<std::string> textes = TextesAffiches(reponses_);
    textes.erase(textes.begin(), textes.begin() + static_cast<std::ptrdiff_t>(avant));
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0], c.message);
    EXPECT_EQ(textes[2], "Correction impossible pour la relationFamille RelationFamille : N°1;");
    EXPECT_EQ(RF::NombreDeRelationsFamille(), 0u);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
}

TEST_F(RelationsFamille, TheElementIsWrittenAndReadInTheTableOfTheFamilysKind) {
  const TypeVersion version = Version::Creer("ZEM", 12, 0, 9, 2);
  // Builds a file record of Ident 7. The family and the sub-family come as numbers and are turned
  // into Idents here; the element comes as an Ident already, because the table that gives it
  // depends on the kind.
  const auto fichier = [&](std::uint32_t element, std::uint32_t famille, std::uint32_t sf) {
    OctetsArticle f(RF::TailleFichier);
    f.Entier(0, 7)
        .Entier(4, element)
        .Entier(8, F::IdentFamille(famille))
        .Entier(12, S::IdentSousFamille(sf));
    return f;
  };
  struct Cas {
    std::uint32_t element, ident, famille, sousFamille;
  };
  const Cas cas[] = {
      {anglais_, WinMatiere::IdentMatiere(anglais_), langues_, vivantes_},
      {martin_, WinProfesseur::IdentProfesseur(martin_), equipes_, sciences_},
      {eleve_, WinEleve::IdentEleve(eleve_), profils_, sportifs_},
  };
  for (const Cas& c : cas) {
    const OctetsArticle f = fichier(c.ident, c.famille, c.sousFamille);
    TRelationFamille r{};
    // Reading turns the three Idents into numbers of this base. The element's Ident can be looked
    // up only once the family, and so its kind, is known.
    ASSERT_TRUE(RF::Unite().Lire(RF::Unite().DispositionDe(version), f.data(), &r, 0x20, 0));
    EXPECT_EQ(r.Element, c.element);
    EXPECT_EQ(r.Famille, c.famille);
    EXPECT_EQ(r.SousFamille, c.sousFamille);
    EXPECT_EQ(r.Ident, 7u);
    // The way back: the numbers become Idents again, and the bytes must equal those that were
    // read.
    std::vector<std::uint8_t> ecrit(RF::TailleFichier, 0);
    ASSERT_TRUE(RF::Unite().Ecrire(&r, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, f.Octets());
  }
  // An element, a family or a sub-family the file does not hold: left out.
  TRelationFamille r{};
  // One reference is spoilt per record: 999 stands as an Ident for the element, but as a record
  // number for the family and the sub-family. In the second record the sub-family is missing as
  // well.
  for (const OctetsArticle& f :
       {fichier(999, langues_, vivantes_), fichier(WinMatiere::IdentMatiere(anglais_), 999, 0),
        fichier(WinMatiere::IdentMatiere(anglais_), langues_, 999)})
    EXPECT_FALSE(RF::Unite().Lire(RF::Unite().DispositionDe(version), f.data(), &r, 0, 0));
}

TEST_F(RelationsFamille, AnOldFileNamesTheSubjectFamilysElementsByTheirPlaces) {
  const TypeVersion v9 = Version::Creer("ZEM", 9, 0, 0, 0);
  // The correspondences need their store first. An old file gives places instead of Idents, and
  // these three lines say which record now stands for place 1 in each table.
  WinTranslation::CreerSiAbsent();
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 1, latin_));
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(F::Unite().Handle(), 1, langues_));
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(S::Unite().Handle(), 1, mortes_));
  // Old records are 12 bytes long and have no Ident: three places of 4 bytes, the element's first.
  // The first record must end as latin_ in mortes_, since its places all lead through the
  // correspondences above.
  std::vector<OctetsArticle> articles(2, OctetsArticle(12));
  articles[0].Entier(0, 1).Entier(4, 1).Entier(8, 1);
  articles[1].Entier(0, 5).Entier(4, 1).Entier(8, 1);  // no subject at place 5: passed over
  LireAncienFormat(dossier_.fichier("RelationsFamille.old"), v9, articles,
                   &RF::LireRelationsFamilleAncienFormat);
  ASSERT_EQ(RF::NombreDeRelationsFamille(), 1u);
  ASSERT_TRUE(RF::AllerALaRelationFamille(langues_, latin_));
  EXPECT_EQ(RF::SousFamilleRelationFamilleCourante(), mortes_);
  WinTranslation::Liberer();
}

// Merging: an element already in the family of the target keeps its
// sub-family there; a new one joins the sub-family its source named.
TEST_F(RelationsFamille, AMergedAssignmentOfAnElementAlreadyPlacedKeepsTheTargets) {
  ASSERT_TRUE(RF::CreerRelationFamille(vivantes_, anglais_));
  // From here on the second base is the current one, and Peupler replaces the members by its
  // numbers. The two bases disagree on Anglais: Vivantes in the target, Mortes in the source.
  bases_.Nouvelle(1);
  Peupler();
  ASSERT_TRUE(RF::CreerRelationFamille(mortes_, anglais_));
  ASSERT_TRUE(RF::CreerRelationFamille(mortes_, latin_));
  ASSERT_TRUE(RF::CreerRelationFamille(sciences_, martin_));
  // The merge writes into base 0, and the searches that follow work on the current base, so it is
  // made current again.
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // The member langues_ now comes from the source base, so the family is looked up in the target
  // by its kind and name.
  const std::uint32_t langues =
      F::AllerALaFamilleDeNom(F::FamMatiere, "Langues") ? F::Unite().NumeroCourant() : 0;
  ASSERT_TRUE(RF::AllerALaRelationFamille(langues, anglais_));
  // Names are compared rather than numbers, because the expected sub-family is the target's own
  // record.
  EXPECT_EQ(S::NomSousFamille(RF::SousFamilleRelationFamilleCourante()), "Vivantes");
  // Latin existed in the target without an assignment, so the source's one is added there, under
  // the target's sub-family of the same name.
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeLibelleEtCode("Latin", "LAT"));
  ASSERT_TRUE(RF::AllerALaRelationFamille(langues, WinMatiere::Unite().NumeroCourant()));
  EXPECT_EQ(S::NomSousFamille(RF::SousFamilleRelationFamilleCourante()), "Mortes");
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests

// The groups: the default group, both layouts from their offsets, the GEP
// group and its name, the contract of a group against the GEP divisions of
// its classes (computed, kept in step, checked), the level of its classes,
// and the merge, whose contract now stands for the source's.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinNiveau.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

// The base class supplies the school e_, the scripted answers reponses_ and the bases bases_ that
// the tests below use.
class Groupes : public SurEcoleDeTest {};

TEST_F(Groupes, TheDefaultGroupIsAlwaysThereAndProtected) {
  const std::uint32_t defaut = WinGroupe::NumeroGroupeParDefaut();
  ASSERT_NE(defaut, 0u);
  // Name, origin and unforced deletion are refused for the default group, while a change of its
  // level is accepted.
  EXPECT_FALSE(WinGroupe::ModifierNomGroupe(defaut, "X"));
  EXPECT_FALSE(WinGroupe::ModifierCreeParRepartitionGroupe(defaut, true));
  EXPECT_FALSE(WinGroupe::SupprimerGroupe(defaut, false));
  EXPECT_TRUE(WinGroupe::ModifierNiveauGroupe(defaut, 0));
  // The school already has a group "Euro", and names are compared without regard to case.
  EXPECT_FALSE(WinGroupe::CreerGroupe("EURO"));
  // A new group joins the extraction, the default one never does.
  EXPECT_FALSE(WinGroupe::Unite().Valeur(defaut, &TGroupe::EstExtrait));
  // The new group becomes the current one, so the buffer read next is its own.
  ASSERT_TRUE(WinGroupe::CreerGroupe("Chorale"));
  EXPECT_TRUE(WinGroupe::Unite().Tampon()->EstExtrait);
  // A default group cannot be a component's group.
  EXPECT_FALSE(WinRelationGroupeComposante::CreerRelationGroupeComposante(defaut, e_.c5B, 2));
  // Forcing gets past the protection refused above, which gives the check a missing default group
  // to find.
  ASSERT_TRUE(WinGroupe::SupprimerGroupe(defaut, true));
  // The answer is queued before the check, since the check shows a message and needs a reply to
  // it.
  reponses_.Repondre(mrOk);
  // The check answers false when it finds a fault, even one it mends; the table check that follows
  // finds the group restored and answers true.
  EXPECT_FALSE(WinGroupe::VerifierGroupesParDefaut(true, true));
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte, "Il manque le Groupe par défaut");
  EXPECT_TRUE(WinGroupe::VerifierTableGroupe(true, true));
}

// A new contract of that code; its number, 0 when refused.
std::uint32_t NouveauContrat(const char* code) {
  // The current number is read after a successful creation alone; after a refusal it would be that
  // of some other contract.
  return WinContrat::CreerContrat(code) ? WinContrat::Unite().NumeroCourant() : 0;
}

// Builds the bytes of one group record. Both sizes share their fields up to offset 60, and the
// 64-byte layout adds the contract there. Level, GEP group and contract are given as Idents, not
// as record numbers. The same function gives the input and the bytes expected after writing.
OctetsArticle ArticleGroupeFichier(std::uint32_t taille, std::uint32_t niveau,
                                   std::uint32_t groupeGEP, std::uint32_t contrat) {
  OctetsArticle f(taille);
  f.Entier(0, 12)
      .Texte(4, "Latin")
      .Entier(24, 14)
      .Octet(28, 1)
      .Entier(32, niveau)
      .Entier(36, groupeGEP)
      .Texte(40, "LAT-3");
  if (taille == 64) f.Entier(60, contrat);
  return f;
}

TEST_F(Groupes, BothLayoutsAreReadAtTheirOffsets) {
  const std::uint32_t niveau = WinNiveau::NumeroNiveauDeCode("4");
  // The GEP group is inserted with Ident 4, so that the file's reference to it finds a record.
  const std::uint32_t groupeGEP = InsererArticleDe("GROUPEGEP", 4);
  const std::uint32_t contrat = NouveauContrat("A");
  const std::uint32_t identContrat = IdentDans("CONTRAT", contrat);
  // An Ident of 0 would turn the first case into the second one, a record without contract.
  ASSERT_NE(identContrat, 0u);
  // contratFichier is the Ident put in the file; contrat is the record number expected in memory.
  // lu tells whether the reading accepts the record.
  struct Cas {
    const char* nom;
    TypeVersion version;
    std::uint32_t taille, contratFichier;
    bool lu;
    std::uint32_t contrat;
  };
  const std::uint32_t defaut = UniteTable::NumeroParDefautDe("CONTRAT");
  const Cas cas[] = {
      {"the current layout", Version::Creer("ZEM", 12, 0, 0, 0), 64, identContrat, true, contrat},
      {"a contract of Ident 0", Version::Creer("ZEM", 11, 0, 1, 0), 64, 0, true, 0},
      {"a contract that is gone", Version::Creer("ZEM", 12, 0, 0, 0), 64, 99, false, 0},
      {"before 11.0.1.0: the default contract", Version::Creer("ZEM", 11, 0, 0, 9), 60, 0, true,
       defaut},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The version picks the layout, and the size shows that the right one was picked before any
    // field is compared.
    const TDisposition& d = WinGroupe::Unite().DispositionDe(c.version);
    ASSERT_EQ(d.Taille, c.taille);
    TGroupe g{};
    const OctetsArticle f = ArticleGroupeFichier(
        c.taille, IdentDans("NIVEAU", niveau), IdentDans("GROUPEGEP", groupeGEP), c.contratFichier);
    ASSERT_EQ(WinGroupe::Unite().Lire(d, f.data(), &g, 0x80, 0), c.lu);
    // After a refusal the content of g is not looked at.
    if (!c.lu) continue;
    EXPECT_EQ(g.Ident, 12u);
    EXPECT_EQ(g.Nom.str(), "Latin");
    EXPECT_EQ(g.Effectif, 14);
    EXPECT_TRUE(g.CreeParRepartition);
    // The file held the Ident of the level and the record holds its number: reading turns one into
    // the other, and writing turns it back.
    EXPECT_EQ(g.Niveau, niveau);
    EXPECT_EQ(g.GroupeGEP, groupeGEP);
    EXPECT_EQ(g.NomGroupeGEP.str(), "LAT-3");
    EXPECT_EQ(g.Contrat, c.contrat);
    // Writing uses the 64-byte layout whatever was read. A group read from 60 bytes is thus
    // written with the Ident of the default contract at offset 60.
    std::vector<std::uint8_t> ecrit(64, 0);
    ASSERT_TRUE(WinGroupe::Unite().Ecrire(&g, ecrit.data(), 0, 1));
    EXPECT_EQ(ecrit, ArticleGroupeFichier(64, IdentDans("NIVEAU", niveau),
                                          IdentDans("GROUPEGEP", groupeGEP),
                                          IdentDans("CONTRAT", c.contrat))
                         .Octets());
  }
}

// The GEP divisions of the school's classes and the contracts of those
// divisions, given to the groups through their service.
class ContratsDesGroupes : public Groupes {
 protected:
  // Builds three contracts, three divisions and a group "Mixte" holding classes 6A and 5B. The two
  // services read contratDe_ and code3_ at the time of each call, so a test changes their answers
  // by changing these fields.
  void SetUp() override {
    Groupes::SetUp();
    for (std::uint32_t i = 1; i <= 3; ++i) {
      // Turn 1 creates code "A", turn 2 "B" and turn 3 "3". Tests name them by these turns, 1 to
      // 3, and not by their record numbers.
      contrats_.push_back(NouveauContrat(i == 3 ? "3" : i == 1 ? "A" : "B"));
      ASSERT_NE(contrats_.back(), 0u);
      divisions_.push_back(DivisionGEPDeTest(("D" + std::to_string(i)).c_str()));
    }
    code3_ = contrats_[2];
    WinGroupe::Services.ContratDivisionGEP = [this](std::uint32_t division) {
      // count comes first because operator[] would add an entry for an unknown division. Such a
      // division gets the default contract.
      return contratDe_.count(division) ? contratDe_[division] : Contrat(0);
    };
    WinGroupe::Services.ContratDeCode3 = [this] { return code3_; };
    ASSERT_TRUE(WinGroupe::CreerGroupe("Mixte"));
    mixte_ = WinGroupe::Unite().NumeroCourant();
    for (std::uint32_t classe : {e_.c6A, e_.c5B})
      ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(mixte_, classe, 2));
  }
  // The classes' divisions (0: none; 99: a division that is gone), the
  // divisions' contracts (0 the default one, 1..3), the group's contract.
  void Poser(std::uint32_t division6A, std::uint32_t division5B, std::uint32_t contratD1,
             std::uint32_t contratD2, std::uint32_t contratGroupe) {
    // Indices 1 to 3 become division numbers, while 0 and 99 go through unchanged, to stand for no
    // division and for a record that does not exist.
    const auto division = [&](std::uint32_t d) {
      return d == 0 || d == 99 ? d : divisions_[d - 1];
    };
    const auto contrat = [&](std::uint32_t c) { return Contrat(c); };
    // The whole map is replaced, so nothing is left from the case before. The third division gets
    // the contract of code "3" in every case.
    contratDe_ = {{divisions_[0], contrat(contratD1)},
                  {divisions_[1], contrat(contratD2)},
                  {divisions_[2], contrats_[2]}};
    for (auto [classe, d] : {std::pair{e_.c6A, division6A}, std::pair{e_.c5B, division5B}}) {
      // The field is set in the buffer and stored directly. ModifierDivisionGEPClasse could bring
      // the group's contract in step, and the mismatch wanted here would be lost.
      ASSERT_TRUE(WinClasse::AllerALaClasse(classe));
      WinClasse::Unite().Tampon()->DivisionGEP = division(d);
      ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
    }
    // Comes last, so that the group is the current record when Poser returns; callers rely on
    // this.
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(mixte_));
    WinGroupe::Unite().Tampon()->Contrat = contrat(contratGroupe);
    ASSERT_TRUE(Xi::Modifier(WinGroupe::Unite().Handle()));
  }
  // Index 0 is the default contract and 1 to 3 are the created ones: Contrat(2) is contrats_[1],
  // of code "B".
  std::uint32_t Contrat(std::uint32_t i) const {
    return i == 0 ? WinContrat::NumeroContratParDefaut() : contrats_[i - 1];
  }

  std::vector<std::uint32_t> contrats_, divisions_;
  std::map<std::uint32_t, std::uint32_t> contratDe_;
  std::uint32_t code3_ = 0, mixte_ = 0;
};

TEST_F(ContratsDesGroupes, TheContractOfAGroupAgainstTheDivisionsOfItsClasses) {
  // The numbers are the indices Poser takes, and calcule is an index for Contrat, not a record
  // number.
  struct Cas {
    const char* nom;
    std::uint32_t division6A, division5B, contratD1, contratD2, contratGroupe;
    bool coherent;
    std::uint32_t calcule;
  };
  // A contract is computed when the classes' divisions agree on one; otherwise the result is the
  // default contract, as with "A" against "B". A class without division prevents agreement, but
  // division 99 is passed over: with 6A on 99 and 5B on the second division, "A" alone remains.
  // When "3" is computed, a group holding "A" is accepted, yet the computed value is still "3".
  const Cas cas[] = {
      {"one contract, the group's", 1, 2, 1, 1, 1, true, 1},
      {"one contract, not yet the group's", 1, 2, 1, 1, 0, false, 1},
      {"one contract, another one the group's", 1, 2, 1, 1, 2, false, 1},
      {"two contracts", 1, 2, 1, 2, 1, false, 0},
      {"a class without division", 1, 0, 1, 1, 1, false, 0},
      {"a division that is gone is passed over", 99, 2, 1, 1, 1, true, 1},
      {"the contract of code 3 stands for any other one", 3, 3, 1, 1, 1, true, 3},
      {"but not for the default one", 3, 3, 1, 1, 0, false, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Poser(c.division6A, c.division5B, c.contratD1, c.contratD2, c.contratGroupe);
    // A value no case expects: it shows that the output is filled in even when the answer is
    // false.
    std::uint32_t calcule = 77;
    EXPECT_EQ(WinGroupe::ContratGroupeCourantCoherent(calcule), c.coherent);
    EXPECT_EQ(calcule, Contrat(c.calcule));
  }
  // A group without classes computes the default contract.
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Soutien"));
  // Takes away the component through which this group has its classes, leaving it with none.
  ASSERT_TRUE(WinRelationGroupeComposante::AllerALaRelationGroupeComposante(e_.soutien, e_.g1, 3));
  ASSERT_TRUE(WinRelationGroupeComposante::SupprimerRelationGroupeComposanteCourante(false));
  // The check works on the current group, so the group is selected again after the deletion.
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.soutien));
  std::uint32_t calcule = 77;
  EXPECT_FALSE(WinGroupe::ContratGroupeCourantCoherent(calcule));
  EXPECT_EQ(calcule, Contrat(0));
}

TEST_F(ContratsDesGroupes, TheContractIsKeptInStepOnlyWhereTheEstablishmentAsksIt) {
  Poser(1, 2, 1, 1, 0);
  // Elsewhere: nothing changes.
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(mixte_));
  // Both divisions have contract "A" and the group the default one. There is a difference to mend,
  // and the call leaves it alone because the follow-up is not asked for.
  WinGroupe::ActualiserContratGroupeCourant();
  EXPECT_EQ(Article(WinGroupe::Unite(), mixte_).Contrat, Contrat(0));
  // A private establishment built from STS-Web: the group takes the contract
  // of its classes' divisions...
  WinGroupe::Services.ContratsSuivis = [] { return true; };
  WinGroupe::ActualiserContratGroupeCourant();
  EXPECT_EQ(Article(WinGroupe::Unite(), mixte_).Contrat, Contrat(1));
  // ... again when a class changes its division, and when the group's
  // components change.
  contratDe_[divisions_[2]] = Contrat(2);
  // From here no contract plays the part of code 3, so the comparisons are plain ones.
  code3_ = 0;
  // After this first change 6A is on "B" and 5B still on "A", which gives no common contract. The
  // second change brings both to "B", and the group follows.
  ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasse(e_.c6A, divisions_[2]));
  ASSERT_TRUE(WinClasse::ModifierDivisionGEPClasse(e_.c5B, divisions_[2]));
  EXPECT_EQ(Article(WinGroupe::Unite(), mixte_).Contrat, Contrat(2));
  // A new component brings its own group in step, whichever group is
  // current meanwhile.
  for (std::uint32_t g : {mixte_, e_.euro}) {
    // Both groups are put back on the default contract behind the services' back, so that a later
    // update shows. The loop ends with e_.euro current, while the component added next belongs to
    // mixte_.
    ASSERT_TRUE(WinGroupe::AllerAuGroupe(g));
    WinGroupe::Unite().Tampon()->Contrat = Contrat(0);
    ASSERT_TRUE(Xi::Modifier(WinGroupe::Unite().Handle()));
  }
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(mixte_, e_.g1, 3));
  EXPECT_EQ(Article(WinGroupe::Unite(), mixte_).Contrat, Contrat(2));
  // Still the default contract, though its classes would give "B": being current was not enough to
  // have it updated.
  EXPECT_EQ(Article(WinGroupe::Unite(), e_.euro).Contrat, Contrat(0));
  // Removing a component also triggers the update. Class 6A, which stays in this group, is on the
  // third division, now of contract "B".
  ASSERT_TRUE(WinRelationGroupeComposante::AllerALaRelationGroupeComposante(e_.euro, e_.c5B, 2));
  ASSERT_TRUE(WinRelationGroupeComposante::SupprimerRelationGroupeComposanteCourante(false));
  EXPECT_EQ(Article(WinGroupe::Unite(), e_.euro).Contrat, Contrat(2));
  EXPECT_EQ(Article(WinGroupe::Unite(), mixte_).Contrat, Contrat(2));
  EXPECT_TRUE(WinGroupe::VerifierContratsGroupes(false, false));
}

TEST_F(ContratsDesGroupes, AContractThatDoesNotStandIsToldAndMended) {
  // The divisions agree on "A" and the group has "B".
  Poser(1, 2, 1, 1, 2);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(mixte_));
  reponses_.Repondre(mrOk);
  // As elsewhere, false tells that a fault was found, although the same call mends it; the second
  // call then answers true.
  EXPECT_FALSE(WinGroupe::VerifierContratGroupeCourant(true, true));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "NumeroContrat incorrect vis à vis des composants du groupe Groupe : Nom = 'Mixte';");
  EXPECT_EQ(Article(WinGroupe::Unite(), mixte_).Contrat, Contrat(1));
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(mixte_));
  EXPECT_TRUE(WinGroupe::VerifierContratGroupeCourant(true, true));
  // Only where the establishment asks it is every group checked so.
  Poser(1, 2, 1, 1, 2);
  // The same mismatch is in place as before the mending, but the check of all groups passes over
  // it while ContratsSuivis does not ask for it.
  EXPECT_TRUE(WinGroupe::VerifierContratsGroupes(false, false));
  WinGroupe::Services.ContratsSuivis = [] { return true; };
  // Same data, other answer: the service alone makes the difference.
  EXPECT_FALSE(WinGroupe::VerifierContratsGroupes(false, false));
}

TEST_F(Groupes, TheLevelOfAGroupIsTheHighestOfItsClasses) {
  // Levels rank by their order in the table, not by their code: "6" is the first, and "4" stands
  // above "5".
  const std::uint32_t un = WinNiveau::NumeroNiveauDeCode("6");
  const std::uint32_t deux = WinNiveau::NumeroNiveauDeCode("5");
  const std::uint32_t trois = WinNiveau::NumeroNiveauDeCode("4");
  // The two classes get different levels, so the group's result tells the highest from the other:
  // 6A has "4", 5B has "5", and "4" is expected.
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e_.c6A, trois, false));
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e_.c5B, deux, false));
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  ASSERT_TRUE(WinGroupe::AppliquerNiveauDesClassesAuGroupeCourant());
  EXPECT_EQ(Article(WinGroupe::Unite(), e_.euro).Niveau, trois);
  // Without a class: the first level.
  ASSERT_TRUE(WinGroupe::CreerGroupe("Vide"));
  ASSERT_TRUE(WinGroupe::AppliquerNiveauDesClassesAuGroupeCourant());
  // The group just created is still current and has no class; the call succeeds all the same and
  // gives it level "6".
  EXPECT_EQ(WinGroupe::Unite().ValeurCourante(&TGroupe::Niveau), un);
  std::string noms;
  // The walk follows the name index, and each name is added to the text after a comma. The default
  // group is in the table but adds nothing to the text.
  WinGroupe::ParcourirGroupes(WinGroupe::IndexNom,
                              [&] { return WinGroupe::AjouterNomGroupeCourantAuTexte(noms); });
  EXPECT_EQ(noms, "Euro, Soutien, Vide");
}

TEST_F(Groupes, TheEstablishmentOfTheClassesOfAGroup) {
  const std::uint32_t lycee = EtablissementDeTest(1);
  const std::uint32_t college = EtablissementDeTest(2);
  for (std::uint32_t c : {e_.c6A, e_.c5B})
    ASSERT_TRUE(WinClasse::ModifierEtablissementClasse(c, lycee));
  // The first question below is about the current establishment, so it must be selected
  // beforehand; the second one takes its establishment as an argument.
  ASSERT_TRUE(UniteTable::Trouver("ETABLISSEMENT")->AllerA(lycee));
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  EXPECT_TRUE(WinGroupe::ToutesLesClassesDuGroupeCourantDansEtablissementCourant(false));
  EXPECT_TRUE(WinGroupe::UneClasseDuGroupeCourantDansEtablissement(lycee));
  // The classes are now split: "all of them" turns false, while "one of them" is true for the
  // establishment 5B has moved to.
  ASSERT_TRUE(WinClasse::ModifierEtablissementClasse(e_.c5B, college));
  // Selected again because the answers concern the current group, and the change of a class came
  // in between.
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  EXPECT_FALSE(WinGroupe::ToutesLesClassesDuGroupeCourantDansEtablissementCourant(false));
  EXPECT_TRUE(WinGroupe::UneClasseDuGroupeCourantDansEtablissement(college));
  // A group without classes answers the negation of the value given.
  ASSERT_TRUE(WinGroupe::CreerGroupe("Vide"));
  EXPECT_TRUE(WinGroupe::ToutesLesClassesDuGroupeCourantDansEtablissementCourant(false));
  EXPECT_FALSE(WinGroupe::ToutesLesClassesDuGroupeCourantDansEtablissementCourant(true));
}

TEST_F(Groupes, AGEPGroupGivesItsNameAndTakesItAway) {
  const std::uint32_t groupeGEP = InsererArticleDe("GROUPEGEP", 7);
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  // The name is set apart from the reference. Both are filled in so that the removal can be seen
  // to clear both.
  ASSERT_TRUE(WinGroupe::ModifierNomGroupeGEPGroupeCourant("EURO-GEP"));
  ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(groupeGEP));
  // Counts for the current GEP group, which is the one inserted at the start of the test.
  EXPECT_EQ(WinGroupe::NombreDeGroupesDuGroupeGEPCourant(), 1u);
  EXPECT_TRUE(WinGroupe::AllerAuGroupeDeGroupeGEP(groupeGEP));
  WinGroupe::RetirerGroupeGEPGroupeCourant();
  EXPECT_EQ(Article(WinGroupe::Unite(), e_.euro).GroupeGEP, 0u);
  EXPECT_EQ(Article(WinGroupe::Unite(), e_.euro).NomGroupeGEP.str(), "");
  // No GEP group has the number 55: the setter refuses a reference that leads to no record.
  EXPECT_FALSE(WinGroupe::ModifierGroupeGEPGroupe(e_.euro, 55));
}

// ---- Merge

TEST_F(Groupes, AMergedGroupsContractStandsForTheSourcesOrIsTheDefaultOne) {
  // The target numbers its contracts otherwise than the source: its second
  // contract is not the source's second one.
  const std::uint32_t autreContrat = NouveauContrat("Z");
  // Its number is not needed: this contract pushes "B" one place further in the target than in the
  // source.
  NouveauContrat("Y");
  const std::uint32_t contratBCible = NouveauContrat("B");
  bases_.Nouvelle(1);
  const std::uint32_t contratA = NouveauContrat("A");
  const std::uint32_t contratB = NouveauContrat("B");
  // These two conditions give the test its sense. "A" in the source has the same number as "Z" in
  // the target, and the two "B" have different numbers, so a contract copied by number would be
  // wrong in both cases.
  ASSERT_EQ(contratA, autreContrat);
  ASSERT_NE(contratB, contratBCible);
  ASSERT_TRUE(WinGroupe::CreerGroupe("Latin"));
  ASSERT_TRUE(WinGroupe::ModifierContratGroupeCourant(contratA));
  ASSERT_TRUE(WinGroupe::CreerGroupe("Grec"));
  ASSERT_TRUE(WinGroupe::ModifierContratGroupeCourant(contratB));
  // A contract that is no record, as a damaged base may hold: no copy.
  ASSERT_TRUE(WinGroupe::CreerGroupe("Russe"));
  // Written straight into the buffer, as 99 is the number of no contract.
  WinGroupe::Unite().Tampon()->Contrat = 99;
  ASSERT_TRUE(Xi::Modifier(WinGroupe::Unite().Handle()));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Grec"));
  // "B" exists in both bases, so the group points to the target's own record.
  EXPECT_EQ(WinGroupe::ContratGroupeCourant(), contratBCible);
  // A group brought by the merge joins the extraction like a newly created one.
  EXPECT_TRUE(WinGroupe::Unite().Tampon()->EstExtrait);
  // The source's contract brought by the merge, never the target's contract
  // of the same number.
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Latin"));
  // "A" did not exist in the target. Finding it by its code gives the number it received there,
  // which the group must hold.
  ASSERT_TRUE(WinContrat::AllerAuContratDeCode("A"));
  EXPECT_EQ(WinGroupe::ContratGroupeCourant(), WinContrat::Unite().NumeroCourant());
  EXPECT_NE(WinGroupe::ContratGroupeCourant(), autreContrat);
  // Without a copy: the default contract.
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Russe"));
  EXPECT_EQ(WinGroupe::ContratGroupeCourant(), WinContrat::NumeroContratParDefaut());
  WinTranslation::Liberer();
}

TEST_F(Groupes, AConversionLeavesOutAGroupWhoseGEPGroupHasNoCopy) {
  bases_.Nouvelle(1);
  // A GEP group the target has no copy of (its establishment is gone).
  const std::uint32_t groupeGEP = InsererArticleDe("GROUPEGEP", 3);
  // With its establishment reference damaged, the GEP group is not copied by the merge, so the
  // groups that point to it have nothing to be translated to.
  ASSERT_TRUE(AbimerReference("GROUPEGEP", groupeGEP, offsetof(TGroupeGEP, Etablissement)));
  ASSERT_TRUE(WinGroupe::CreerGroupe("Latin"));
  ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(groupeGEP));
  // This group has no GEP group and serves for comparison: it must come through the conversion
  // that drops "Latin".
  ASSERT_TRUE(WinGroupe::CreerGroupe("Grec"));
  NetBase::BaseCourante = 0;
  // Mode 3 is the conversion: a group whose GEP group cannot be translated is left out.
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 3, nullptr));
  EXPECT_FALSE(WinGroupe::AllerAuGroupeDeNom("Latin"));
  EXPECT_TRUE(WinGroupe::AllerAuGroupeDeNom("Grec"));
  // Mode 1, run from the same source, accepts the group and sets its GEP reference to 0. "Latin"
  // was absent until now, so the record found below comes from this second run.
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  ASSERT_TRUE(WinGroupe::AllerAuGroupeDeNom("Latin"));
  EXPECT_EQ(WinGroupe::GroupeGEPGroupeCourant(), 0u);
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests

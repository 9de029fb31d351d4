// The rows of the formations list and of the services of the formations
// shown: the sort keys, the edits written to the formation before the row,
// the deletion's questions; the merge of identical services of several
// formations, the sub-services' keys, the cell texts and the changes made
// through a row.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forecast/ui/WinDetailMEF.h"
#include "forecast/ui/WinPrevisionnel.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace P = WinPrevisionnel;
namespace D = WinDetailMEF;
namespace RM = WinRelationMatiereMEF;
using Traduction::Traduire;

struct Formations : ::testing::Test, EcoleGrilles {
  // Returns the number of the formation just created, which the creation leaves current. A
  // headcount of 0 is not written, and parMain false makes an imported formation, for which the
  // deletion asks a second question.
  std::uint32_t Mef(const char* code, const char* libelle, std::int32_t effectif = 0,
                    bool parMain = true) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "", "", libelle, parMain));
    const std::uint32_t m = WinMEF::Unite().NumeroCourant();
    if (effectif) {
      EXPECT_TRUE(WinMEF::ModifierEffectifMEFMEF(m, effectif));
    }
    return m;
  }
  // A relation of the subject in the formation with the establishment's
  // durations and headcounts.
  static std::uint32_t Relation(std::uint32_t mef, std::uint32_t matiere, std::uint32_t classe,
                                std::uint32_t effectif = 30, std::uint32_t parGroupe = 15,
                                std::uint32_t mere = 0) {
    // mere is 0 for a service of its own, otherwise the relation it is a sub-service of. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(RM::CreerRelationMatiereMEF(mere, matiere, mef, false));
    const std::uint32_t n = RM::Unite().NumeroCourant();
    // The creation leaves the new record in the buffer. The fields set there reach the base with
    // Modifier, so nothing may move to another record in between.
    TRelationMatiereMEF& r = *RM::Unite().Tampon();
    r.DureeClasseEtablissement = classe;
    r.Effectif = effectif;
    r.EffectifParGroupe = parGroupe;
    r.CreationManuelle = true;
    EXPECT_TRUE(Xi::Modifier(RM::Unite().Handle()));
    return n;
  }
  static std::vector<std::string> CodesDesLignes() {
    std::vector<std::string> codes;
    for (std::size_t r = 1; r <= P::NombreLignesMEF(); ++r) codes.push_back(P::LigneMEF(r)->Code.str());
    return codes;
  }
  static std::vector<std::string> NomsDesLignes() {
    std::vector<std::string> noms;
    // Hidden rows are left out: they come after the rows that NombreLignesAffichees counts.
    for (std::size_t r = 1; r <= D::NombreLignesAffichees(); ++r) noms.push_back(D::Ligne(r)->Nom.str());
    return noms;
  }
  // The rows and the display settings belong to the P and D namespaces, not to the fixture, and
  // would outlive the test. They are freed or put back here so that the next test does not inherit
  // them.
  ~Formations() override {
    P::LibererLignesMEF();
    D::Liberer();
    D::AfficherInutilises() = true;
    D::TypeTriDetail() = D::ColActivation;
  }
};

// A subject entered on the creation row of the services takes its place in
// the forecast of each formation shown: the structure of the formation's
// level, and a service in each planned class of the formation.
TEST_F(Formations, ASubjectAddedFromTheCreationRowReachesTheStructuresAndThePlannedClasses) {
  ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
  const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
  const std::uint32_t avecNiveau = Mef("2GT", "Seconde générale", 30);
  // The level and the planned class's link are set before the subject is added, since the
  // structures and services are made at that moment. The second formation has neither, to show
  // what is then left out.
  ASSERT_TRUE(WinMEF::ModifierNiveauMEF(avecNiveau, niveau));
  const std::uint32_t sansNiveau = Mef("CAP", "CAP", 12);
  ASSERT_TRUE(WinClassePrev::CreerClassePrev("2nde A"));
  const std::uint32_t classePrev = WinClassePrev::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationClassePrevMef::CreerRelationClassePrevMef(classePrev, avecNiveau, 30));
  // 2 counts the formations that took the subject, the one without a level included.
  ASSERT_EQ(D::AjouterMatiere(Maths, {avecNiveau, sansNiveau}), 2u);
  const struct {
    std::uint32_t mef;
    bool structure;
  } cas[] = {{avecNiveau, true}, {sansNiveau, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.mef);
    // Without this flag a formation lacking the relation would pass, as the check inside the
    // callback would simply not run.
    bool trouvee = false;
    RM::ParcourirRelationsMatiereMEFDuMEF(c.mef, [&] {
      if (RM::Unite().Tampon()->Matiere != Maths) return false;
      trouvee = true;
      // The search starts from the current relation, so it has to run inside the walk, while the
      // maths relation is the current one.
      EXPECT_EQ(WinStructurePRV::ChercherStructurePRVDeLaRelationMatiereMEFCourante(0), c.structure);
      return true;
    });
    EXPECT_TRUE(trouvee);
  }
  std::vector<std::uint32_t> matieres;
  WinServiceClassePrev::ParcourirServicesClassePrevDeLaClassePrev(classePrev, [&] {
    matieres.push_back(WinServiceClassePrev::Unite().Tampon()->Matiere);
    return false;
  }, false);
  // Exactly one service: the class is linked to the first formation, and the second adds nothing
  // to it.
  EXPECT_EQ(matieres, std::vector<std::uint32_t>{Maths});
}

TEST_F(Formations, TheSortKeysPutEmptyValuesLast) {
  ASSERT_TRUE(WinNiveau::CreerNiveau("Seconde"));
  const std::uint32_t seconde = WinNiveau::Unite().NumeroCourant();
  ASSERT_TRUE(WinNiveau::CreerNiveau("Première"));
  const std::uint32_t premiere = WinNiveau::Unite().NumeroCourant();
  // A1 and D1 have no headcount, no level and no headcount per class, while B1 and C1 receive all
  // three. The first two must therefore end every list sorted on one of those values.
  const std::uint32_t a = Mef("A1", "Terminale", 0), b = Mef("B1", "Seconde GT", 120),
                      c = Mef("C1", "Première G", 60), d = Mef("D1", "Bac pro", 0);
  ASSERT_TRUE(WinMEF::ModifierNiveauMEF(b, seconde));
  ASSERT_TRUE(WinMEF::ModifierNiveauMEF(c, premiere));
  ASSERT_TRUE(WinMEF::ModifierEffectifParClasseMEF(a, 0));
  ASSERT_TRUE(WinMEF::ModifierEffectifParClasseMEF(b, 35));
  ASSERT_TRUE(WinMEF::ModifierEffectifParClasseMEF(c, 24));
  ASSERT_TRUE(WinMEF::ModifierEffectifParClasseMEF(d, 0));
  // The level's rank follows the levels' labels: "Première" < "Seconde".
  struct Cas {
    std::uint8_t Type;
    std::vector<std::string> Ordre;
  };
  // C1 precedes B1 with 60 pupils against 120, and with 24 per class against 35. The empty ones
  // come out A1 then D1, although by label Bac pro (D1) would precede Terminale (A1).
  const Cas cas[] = {
      {P::TriLibelle, {"D1", "C1", "B1", "A1"}},
      {P::TriCode, {"A1", "B1", "C1", "D1"}},
      {P::TriEffectif, {"C1", "B1", "A1", "D1"}},
      {P::TriNiveau, {"C1", "B1", "A1", "D1"}},
      {P::TriEffectifParClasse, {"C1", "B1", "A1", "D1"}},
  };
  // The rows are created once and refilled for each sort. The type is set before RemplirLignesMEF,
  // which leaves the rows in that order.
  P::CreerLignesMEF();
  for (const Cas& c0 : cas) {
    P::TypeTriMEF() = c0.Type;
    P::RemplirLignesMEF();
    EXPECT_EQ(CodesDesLignes(), c0.Ordre) << "type " << int(c0.Type);
  }
  P::TrierLignesMEF(P::TriEffectif);
  // Row 4 is D1, whose headcount is 0. Its key is the one reserved for empty values; a plain 0
  // would have sorted it before the 60 of C1.
  EXPECT_EQ(P::LigneMEF(4)->CleTri, P::CleVide);
  // The fixture's destructor does not reset this sort type, so the test puts it back itself.
  P::TypeTriMEF() = P::TriLibelle;
}

TEST_F(Formations, ARefusedCodeLeavesTheFormationAndItsRowAsTheyWere) {
  const std::uint32_t a = Mef("20010", "Seconde"), b = Mef("20110", "Première");
  P::CreerLignesMEF();
  P::RemplirLignesMEF();
  // The pair of codes of b is taken: the base refuses, the row keeps its code.
  EXPECT_FALSE(P::ModifierTexteMEF(a, P::TTexteMEF::Code, "20110"));
  EXPECT_EQ(WinMEF::CodeMEF(a), "20010");
  // The row is looked up from the formation's number at each check, so the test does not depend on
  // where a changed text leaves it.
  EXPECT_EQ(P::LigneMEF(P::RangDuMEF(a))->Code.str(), "20010");
  // An accepted code and label reach both.
  EXPECT_TRUE(P::ModifierTexteMEF(a, P::TTexteMEF::Code, "20011"));
  EXPECT_TRUE(P::ModifierTexteMEF(b, P::TTexteMEF::LibelleLong, "Première générale"));
  EXPECT_EQ(WinMEF::CodeMEF(a), "20011");
  EXPECT_EQ(P::LigneMEF(P::RangDuMEF(a))->Code.str(), "20011");
  EXPECT_EQ(P::LigneMEF(P::RangDuMEF(b))->LibelleLong.str(), "Première générale");
  EXPECT_TRUE(WinMEF::VerifierTableMEF(false, false));
}

TEST_F(Formations, DeletingKeepsTheFormationsWithClassesAndAsksTwiceForImportedOnes) {
  // A and C are made by hand, B and D are imported, and A alone receives a class.
  const std::uint32_t avecClasse = Mef("A", "Avec classe"), importee = Mef("B", "Importée", 0, false),
                      libre = Mef("C", "Libre"), gardee = Mef("D", "Gardée", 0, false);
  ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(c6A, avecClasse));
  ReponsesScriptees reponses;
  // One question for all, a word for the formation with classes, a second
  // question for each imported one (Oui, then Non).
  reponses.Repondre(mrYes).Repondre(mrOk).Repondre(mrYes).Repondre(mrNo);
  // The order of this list is the order of the questions and must match the answers above: after
  // the common mrYes, A takes mrOk, B mrYes and D mrNo. C, made by hand and without a class, asks
  // nothing, hence 4 messages.
  std::vector<std::uint32_t> mefs{avecClasse, importee, libre, gardee};
  EXPECT_TRUE(P::SupprimerMEFs(mefs));
  // The call edits the list: the deleted formations leave it and the two kept ones remain in their
  // order. It returns true even though part of the request was not carried out.
  EXPECT_EQ(mefs, (std::vector<std::uint32_t>{avecClasse, gardee}));
  EXPECT_TRUE(WinMEF::ExisteMEF(avecClasse));
  EXPECT_FALSE(WinMEF::ExisteMEF(importee));
  EXPECT_FALSE(WinMEF::ExisteMEF(libre));
  EXPECT_TRUE(WinMEF::ExisteMEF(gardee));
  const auto m = reponses.MessagesAffiches();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_NE(m[0].Texte.find(Traduire("FicListeMEFCesMEF")), std::string::npos);
  EXPECT_NE(m[1].Texte.find("Avec classe"), std::string::npos);
  EXPECT_NE(m[2].Texte.find("Importée"), std::string::npos);
  // Non to the first question deletes nothing.
  ReponsesScriptees non;
  non.Repondre(mrNo);
  std::vector<std::uint32_t> une{gardee};
  EXPECT_FALSE(P::SupprimerMEFs(une));
  EXPECT_TRUE(WinMEF::ExisteMEF(gardee));
}

TEST_F(Formations, OneFormationShownHasNoFormationRowsAndNoMerge) {
  const std::uint32_t a = Mef("A", "Seconde");
  Relation(a, Maths, 180);
  Relation(a, Francais, 240);
  D::Construire({a});
  ASSERT_EQ(D::NombreLignes(), 2u);
  // With one formation, each row carries that formation's rank in the code index, where a row
  // shared by several has 0. Two relations give two rows, with no heading.
  for (std::size_t r = 1; r <= 2; ++r) EXPECT_EQ(D::Ligne(r)->RangMEF, Xi::RangDe(WinMEF::Unite().Handle(), a, WinMEF::IndexCodes));
}

TEST_F(Formations, IdenticalServicesOfTwoFormationsShareOneRow) {
  const std::uint32_t a = Mef("A", "Seconde", 20), b = Mef("B", "Première", 100);
  // The maths services last the same time and differ in headcounts, 30 by 15 and 25 by 12, which
  // does not prevent the merge. The French ones last 240 and 210 minutes and stay apart.
  const std::uint32_t ra = Relation(a, Maths, 180, 30, 15), rb = Relation(b, Maths, 180, 25, 12);
  const std::uint32_t fa = Relation(a, Francais, 240), fb = Relation(b, Francais, 210);
  D::Construire({a, b});
  // The common subjects' heading, the shared maths row, then each
  // formation's heading and its own French row.
  ASSERT_EQ(NomsDesLignes(),
            (std::vector<std::string>{Traduire("FicDetailMEFMatieresCommunes"), "Mathématiques",
                                      "Seconde", "Français", "Première", "Français"}));
  const TLigneDetailMEF& partagee = *D::Ligne(2);
  // Rank 0 says that the row belongs to no single formation. Its relations are held in ascending
  // order of number.
  EXPECT_EQ(partagee.RangMEF, 0u);
  EXPECT_EQ(partagee.Relations, (std::vector<std::uint32_t>{std::min(ra, rb), std::max(ra, rb)}));
  // 30 + 25 = 55: the headcounts of the relations are added, not the 20 and 100 of the formations.
  // Groups of 15 and 12 have no common value, so that cell reads XX.
  EXPECT_EQ(partagee.Effectif, 55);
  EXPECT_EQ(D::Texte(partagee, D::ColEffectifParGroupe), "XX");
  EXPECT_EQ(D::Ligne(4)->Relations, std::vector<std::uint32_t>{fa});
  EXPECT_EQ(D::Ligne(6)->Relations, std::vector<std::uint32_t>{fb});
  // A duration chosen on the shared row reaches both relations.
  EXPECT_TRUE(D::ModifierValeur(partagee, D::TValeurDetail::DureeClasseEtab, 120));
  EXPECT_EQ(RM::DureeClasseEtablissementRelationMatiereMEF(ra), 120u);
  EXPECT_EQ(RM::DureeClasseEtablissementRelationMatiereMEF(rb), 120u);
  // The headcount of a shared row is not typed.
  D::Construire({a, b});
  EXPECT_FALSE(D::ModifierValeur(*D::Ligne(2), D::TValeurDetail::Effectif, 10));
}

TEST_F(Formations, ARelationEqualToTwoOfTheOtherFormationTakesOneRowOnly) {
  const std::uint32_t a = Mef("A", "Seconde"), b = Mef("B", "Première");
  // Two identical maths services in b: the second does not join the row
  // the first made; a's joins the first.
  const std::uint32_t b1 = Relation(b, Maths, 180), b2 = Relation(b, Maths, 180);
  const std::uint32_t a1 = Relation(a, Maths, 180);
  // b is given first, so its two rows are there when a's relation is placed: a1 joins b1 and b2
  // stays alone. Three relations make two rows.
  D::Construire({b, a});
  std::vector<std::vector<std::uint32_t>> relations;
  // Headings have no subject and are skipped. The searches below look for each group wherever it
  // stands, as the order is not tested here.
  for (std::size_t r = 1; r <= D::NombreLignes(); ++r)
    if (D::Ligne(r)->Matiere) relations.push_back(D::Ligne(r)->Relations);
  ASSERT_EQ(relations.size(), 2u);
  EXPECT_NE(std::find(relations.begin(), relations.end(),
                      std::vector<std::uint32_t>{std::min(b1, a1), std::max(b1, a1)}),
            relations.end());
  EXPECT_NE(std::find(relations.begin(), relations.end(), std::vector<std::uint32_t>{b2}),
            relations.end());
}

TEST_F(Formations, MothersWithDifferentDaughtersStayApartAndDaughtersFollowTheirMother) {
  const std::uint32_t a = Mef("A", "Seconde"), b = Mef("B", "Première");
  // The mothers are alike in duration and headcounts, so the daughters, of 60 and 90 minutes, are
  // what keeps them apart.
  const std::uint32_t ma = Relation(a, Maths, 180), mb = Relation(b, Maths, 180);
  Relation(a, Francais, 240);
  // A daughter is created from the current relation, so the mother is made current first.
  // Afterwards the daughter is the current one, and her number can be read.
  ASSERT_TRUE(RM::Unite().AllerA(ma));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t filleA = RM::Unite().NumeroCourant();
  ASSERT_TRUE(RM::ModifierDureeClasseEtablissementRelationMatiereMEF(filleA, 60));
  ASSERT_TRUE(RM::Unite().AllerA(mb));
  ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
  const std::uint32_t filleB = RM::Unite().NumeroCourant();
  ASSERT_TRUE(RM::ModifierDureeClasseEtablissementRelationMatiereMEF(filleB, 90));
  for (const std::uint8_t type : {D::ColMatiere, D::ColDureeClasseEtab, D::ColDiscipline}) {
    D::TypeTriDetail() = type;
    D::Construire({a, b});
    // Each daughter right under her mother, in each formation's rows.
    for (const std::uint32_t fille : {filleA, filleB}) {
      const std::size_t r = D::RangDeLaRelation(fille);
      // The row above is read next, so the daughter must be found at rank 2 or further.
      ASSERT_GT(r, 1u);
      EXPECT_TRUE(D::Ligne(r)->EstSousService);
      // The row above holds the mother's number alone, which also shows that she was not merged
      // with the other formation's mother.
      EXPECT_EQ(D::Ligne(r - 1)->Relations,
                std::vector<std::uint32_t>{RM::Unite().Valeur(fille, &TRelationMatiereMEF::RelationMatiereMEF)});
      // A daughter sorts with her mother's key and not with her own value: in the sort by
      // duration, her 60 or 90 minutes against 180 could separate them.
      EXPECT_EQ(D::Ligne(r)->CleTri, D::Ligne(r - 1)->CleTri);
    }
  }
}

TEST_F(Formations, ADaughterOfAMotherMergedIntoAnotherFormationsRowTakesThatRowsKey) {
  const std::uint32_t a = Mef("A", "Seconde"), b = Mef("B", "Première");
  const std::uint32_t ma = Relation(a, Maths, 180), mb = Relation(b, Maths, 180);
  Relation(a, Francais, 240);
  Relation(b, Francais, 240);
  // Equivalent daughters (so the mothers merge) whose disciplines differ (so
  // the daughters do not).
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("L1300"));
  const std::uint32_t discipline = WinDiscipline::Unite().NumeroCourant();
  std::uint32_t filles[2] = {};
  int i = 0;
  // filles[0] is the daughter in a and filles[1] the one in b, following the order of the mothers.
  for (const std::uint32_t mere : {ma, mb}) {
    ASSERT_TRUE(RM::Unite().AllerA(mere));
    ASSERT_TRUE(RM::CreerFilleRelationMatiereMEFCourante());
    filles[i++] = RM::Unite().NumeroCourant();
  }
  ASSERT_TRUE(RM::ModifierDisciplineRelationMatiereMEF(filles[1], discipline));
  // The sort type is set before Construire, which gives the rows their keys.
  D::TypeTriDetail() = D::ColMatiere;
  D::Construire({a, b});
  const std::size_t meres = D::RangDeLaRelation(ma);
  // A row is found from either of the relations it holds: the same rank for both mothers proves
  // the merge before the key is looked at.
  ASSERT_EQ(D::RangDeLaRelation(mb), meres);
  const std::int32_t cleMere = D::Ligne(meres)->CleTri;
  const TLigneDetailMEF& filleB = *D::Ligne(D::RangDeLaRelation(filles[1]));
  ASSERT_EQ(filleB.Relations, std::vector<std::uint32_t>{filles[1]});
  // Its mother's own row is headed by a's relation: the key comes from the
  // row holding her, not the undefined key of a search that fails.
  EXPECT_EQ(filleB.CleTri, cleMere);
  // If both rows had the key of a failed search, the equality above would hold and prove nothing.
  EXPECT_NE(filleB.CleTri, D::CleMax);
}

TEST_F(Formations, CellTexts) {
  // The row is filled by hand, with no formation created for it: the texts are read from its
  // fields.
  TLigneDetailMEF l;
  l.Effectif = 28;
  struct Cas {
    std::uint32_t Min, Max, Ddb, Classe, Dedoublee, Reduite;
    std::int32_t ParGroupe;
    std::uint8_t Modalite;
    std::string Gep, MinMax, DdbGep, Eleve, Groupe, Me;
  };
  // Case 1: equal bounds of 180 with 60 split leave the min/max cell empty, and the pupil has 120
  // + 60 = 3h00. Case 2: bounds of 120 and 180 fill that cell and empty the class one. Case 3: the
  // reduced 30 minutes alone give the pupil 0h30. A group size of 0 reads as a dash, and a
  // modality of 0 as nothing.
  const Cas cas[] = {
      {180, 180, 60, 120, 60, 0, 0, 0, "2h00", "", "1h00", "3h00", "-", ""},
      {120, 180, 0, 120, 0, 0, 15, 3, "", "2h00/3h00", "", "2h00", "15", "F"},
      {0, 0, 0, 0, 0, 30, D::EffectifsDifferents, 5, "", "", "", "0h30", "XX", "X"},
  };
  // One row serves for all the cases, so each of them writes every field it lists and nothing is
  // carried over. The headcount of 28 is set once and must read the same throughout.
  for (const Cas& c : cas) {
    l.DureeMinimum = c.Min;
    l.DureeMaximum = c.Max;
    l.DureeDedoublee = c.Ddb;
    l.DureeClasseEtablissement = c.Classe;
    l.DureeDedoubleeEtablissement = c.Dedoublee;
    l.DureeReduiteEtablissement = c.Reduite;
    l.EffectifParGroupe = c.ParGroupe;
    l.ModaliteDElection = c.Modalite;
    EXPECT_EQ(D::Texte(l, D::ColDureeClasseGEP), c.Gep);
    EXPECT_EQ(D::Texte(l, D::ColDureesMinMax), c.MinMax);
    EXPECT_EQ(D::Texte(l, D::ColDureeDedoubleeGEP), c.DdbGep);
    EXPECT_EQ(D::Texte(l, D::ColDureeEleve), c.Eleve);
    EXPECT_EQ(D::Texte(l, D::ColEffectifParGroupe), c.Groupe);
    EXPECT_EQ(D::Texte(l, D::ColModalite), c.Me);
    EXPECT_EQ(D::Texte(l, D::ColEffectif), "28");
  }
}

TEST_F(Formations, AMaximumBelowTheMinimumIsToldEvenWithoutConfirmations) {
  const std::uint32_t a = Mef("A", "Seconde");
  const std::uint32_t r = Relation(a, Maths, 180);
  D::Construire({a});
  // Confirmations are switched off to show that this message does not depend on them. The setting
  // is global and is put back at the end for the tests that follow.
  WinParametreUtilisateur::Parametres().Confirmer = false;
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_FALSE(D::ModifierDureesMinMax(*D::Ligne(1), 180, 120));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
            Traduire("ficDetailMEFLaDureeMAxdoitEtreSuperieureADureeMin"));
  // The same two values the other way round are accepted without a message to answer, and both
  // bounds are written to the relation.
  EXPECT_TRUE(D::ModifierDureesMinMax(*D::Ligne(1), 120, 180));
  EXPECT_EQ(RM::DureeMinimumRelationMatiereMEF(r), 120u);
  EXPECT_EQ(RM::DureeMaximumRelationMatiereMEF(r), 180u);
  WinParametreUtilisateur::Parametres().Confirmer = true;
}

TEST_F(Formations, SwitchingAllAsksAccordingToTheStatesAndHiddenRowsSortLast) {
  const std::uint32_t a = Mef("A", "Seconde");
  const std::uint32_t m = Relation(a, Maths, 180), f = Relation(a, Francais, 240);
  ReponsesScriptees reponses;
  // All active: one question to switch them off.
  reponses.Repondre(mrYes);
  // One answer is scripted before each call. Oui accepts the switch proposed, which follows from
  // the states: off while all are active, on once all are off.
  EXPECT_TRUE(D::BasculerActivationDeTous({a}));
  EXPECT_TRUE(RM::DesactiveeRelationMatiereMEF(m));
  EXPECT_TRUE(RM::DesactiveeRelationMatiereMEF(f));
  // All off: one question to switch them on.
  reponses.Repondre(mrYes);
  EXPECT_TRUE(D::BasculerActivationDeTous({a}));
  EXPECT_FALSE(RM::DesactiveeRelationMatiereMEF(m));
  // A mix: the choice (Non: every service off).
  ASSERT_TRUE(RM::ModifierDesactiveeRelationMatiereMEF(f, true));
  reponses.Repondre(mrNo);
  EXPECT_TRUE(D::BasculerActivationDeTous({a}));
  EXPECT_TRUE(RM::DesactiveeRelationMatiereMEF(m));
  // m is switched on again, so that one active and one inactive service remain for the display.
  ASSERT_TRUE(RM::ModifierDesactiveeRelationMatiereMEF(m, false));
  // Hidden switched-off rows are not counted and come after the others.
  D::AfficherInutilises() = false;
  D::Construire({a});
  EXPECT_EQ(D::NombreLignes(), 2u);
  EXPECT_EQ(D::NombreLignesAffichees(), 1u);
  EXPECT_EQ(D::Ligne(1)->Relations, std::vector<std::uint32_t>{m});
  EXPECT_FALSE(D::Ligne(2)->Visible);
  D::AfficherInutilises() = true;
  // After the setting changes, AppliquerVisibilite brings the existing rows in line with it,
  // without a new Construire.
  D::AppliquerVisibilite();
  EXPECT_EQ(D::NombreLignesAffichees(), 2u);
}

}  // namespace
}  // namespace zem::tests

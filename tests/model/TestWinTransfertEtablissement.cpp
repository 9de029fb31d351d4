// Moving the data of one establishment of a base into the other: what moves,
// what is dropped, which establishment remains the main one, the choice of
// the user, the confirmation, and the base given back whole when a step
// fails.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinTransfertEtablissement.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinMatiereGEP.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::tests {
namespace {

namespace Tr = WinTransfertEtablissement;
namespace Et = WinEtablissement;

std::uint32_t Division(const char* nom, std::uint32_t etablissement) {
  // The unit's buffer is filled and then inserted. It may still hold another record, so it is
  // initialised before the fields are set. The number 0 stands for a failed insertion.
  TDivisionGEP& d = *WinDivisionGEP::Unite().Tampon();
  WinDivisionGEP::InitialiserDivisionGEP(d);
  d.Nom = nom;
  d.Etablissement = etablissement;
  return WinDivisionGEP::InsererDivisionGEPCourante() ? WinDivisionGEP::Unite().NumeroCourant() : 0;
}

std::uint32_t MatiereGEP(const char* code, std::uint32_t etablissement) {
  TMatiereGEP& m = *WinMatiereGEP::Unite().Tampon();
  WinMatiereGEP::InitialiserMatiereGEP(m);
  // The code also serves as matricule and label, so two subjects made with the same code differ
  // only by their establishment.
  m.Code = code;
  m.Matricule = code;
  m.Libelle = code;
  m.Etablissement = etablissement;
  return WinMatiereGEP::InsererMatiereGEPCourante() ? WinMatiereGEP::Unite().NumeroCourant() : 0;
}

// What each record of a table names (its label field) with its establishment.
template <class R>
std::vector<std::string> Contenu(TTableDe<R>& t) {
  std::vector<std::string> r;
  t.Parcourir(0, [&] {
    // The default record belongs to the table and not to an establishment, so it is left out.
    if (!t.EstParDefaut())
      r.push_back(t.Libelle(t.NumeroCourant()) + "/" + std::to_string(t.Tampon()->Etablissement));
    return false;
  });
  // In the order of the walk, so comparing two results also compares the order of the records.
  return r;
}

// Two establishments, with a class in each. For divisions and GEP subjects the second one holds
// one that clashes with the first (6A, 030201) and one that does not (5B, 061300), so each
// transfer has something to drop and something to move.
class Transfert : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    principal_ = Et::NumeroEtablissementPrincipal();
    second_ = EtablissementDeTest(1);
    ASSERT_NE(second_, 0u);
    // The modification works on the current class, so the class is made current first.
    ASSERT_TRUE(WinClasse::Unite().AllerA(e_.c5B));
    ASSERT_TRUE(WinClasse::ModifierEtablissementClasseCourante(second_));
    ASSERT_NE(Division("6A", principal_), 0u);
    ASSERT_NE(Division("6A", second_), 0u);  // named like one of the staying establishment
    ASSERT_NE(Division("5B", second_), 0u);
    ASSERT_NE(MatiereGEP("030201", principal_), 0u);
    ASSERT_NE(MatiereGEP("030201", second_), 0u);
    ASSERT_NE(MatiereGEP("061300", second_), 0u);
    ASSERT_TRUE(WinGroupeGEP::CreerGroupeGEP(second_, "Latin"));
  }

  std::uint32_t principal_ = 0, second_ = 0;
};

TEST_F(Transfert, EverythingOfTheEstablishmentThatGoesMovesOrIsDropped) {
  // The transfer asks for confirmation while it runs, so the answer has to be waiting beforehand.
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(Tr::TransfererEtablissement(principal_, {second_}));
  EXPECT_EQ(Et::NombreDEtablissements(), 1u);
  const std::string p = std::to_string(principal_);
  // Three divisions become two: the second 6A clashes by name and is dropped, while 5B keeps its
  // record and changes establishment.
  EXPECT_EQ(Contenu(WinDivisionGEP::Unite()), (std::vector<std::string>{"6A/" + p, "5B/" + p}));
  EXPECT_EQ(Contenu(WinMatiereGEP::Unite()).size(), 2u);  // one 030201, the staying one
  EXPECT_EQ(Contenu(WinGroupeGEP::Unite()), (std::vector<std::string>{"Latin/" + p}));
  for (std::uint32_t c : {e_.c6A, e_.c5B})
    EXPECT_EQ(WinClasse::Unite().ValeurDuModificateur(c, WinClasse::ChampEtablissement),
              principal_);
  EXPECT_EQ(Et::NumeroEtablissementPrincipal(), principal_);
  // Checks the other tables too: a link left to a dropped record would show here.
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  ASSERT_EQ(Textes().size(), 1u);
  // The single message is the confirmation, and it names the establishment that stays.
  EXPECT_NE(Textes()[0].find(Et::Unite().Libelle(principal_)), std::string::npos);
}

// A GEP subject or a GEP teacher that the staying establishment holds
// already gives its links to the staying one's; the services of the
// establishment that goes go.
TEST_F(Transfert, TheLinksOfASubjectOrATeacherThatCannotMoveGoToTheStayingOnes) {
  namespace M = WinMatiereGEP;
  namespace P = WinProfesseurGEP;
  ASSERT_TRUE(M::AllerALaMatiereGEPDeCode(principal_, "030201"));
  const std::uint32_t reste = M::Unite().NumeroCourant();
  ASSERT_TRUE(M::AllerALaMatiereGEPDeCode(second_, "030201"));
  const std::uint32_t part = M::Unite().NumeroCourant();
  const std::uint32_t eleve = InsererArticleDe("ELEVEGEP", 40);
  // Hangs on the subject that cannot move, so the link has to be passed to the staying one or it
  // would point to a deleted record.
  ASSERT_TRUE(WinRelationMatiereEleveGEP::CreerRelationMatiereEleveGEP(1, eleve, part));
  std::uint32_t professeurs[2] = {};
  for (int i = 0; i < 2; ++i) {
    TProfesseurGEP* p = P::Unite().Tampon();
    P::InitialiserProfesseurGEP(*p);
    // The same individual number in both establishments makes the second teacher one that the
    // staying establishment already holds.
    p->NumeroIndividu = "P1";
    p->Etablissement = i == 0 ? principal_ : second_;
    ASSERT_TRUE(P::InsererProfesseurGEPCourant());
    professeurs[i] = P::Unite().NumeroCourant();
  }
  ASSERT_TRUE(WinDivisionGEP::AllerALaDivisionGEP(second_, false, "5B"));
  const std::uint32_t division = WinDivisionGEP::Unite().NumeroCourant();
  // 5B itself moves, but its main teacher is the one who does not, so this field has to change to
  // the staying teacher.
  ASSERT_TRUE(WinDivisionGEP::ModifierProfPrincipalDivisionGEPCourante(professeurs[1]));
  ASSERT_TRUE(WinModaliteGEP::CreerModaliteGEP("CG"));
  TServiceGEP* s = WinServiceGEP::Unite().Tampon();
  WinServiceGEP::InitialiserServiceGEP(*s);
  s->Etablissement = second_;
  s->ModaliteGEP = WinModaliteGEP::Unite().NumeroCourant();
  s->MatiereGEP = part;
  s->ProfesseurGEP = professeurs[1];
  s->GroupeGEP = division;
  ASSERT_TRUE(WinServiceGEP::InsererServiceGEPCourant());
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(Tr::TransfererEtablissement(principal_, {second_}));
  EXPECT_FALSE(M::ExisteMatiereGEP(part));
  // The pupil's link is found again under the staying subject, with its other values unchanged.
  ASSERT_TRUE(WinRelationMatiereEleveGEP::AllerALaRelationMatiereEleveGEP(eleve, 1, reste));
  EXPECT_EQ(P::NombreDeProfesseursGEP(), 1u);
  EXPECT_EQ(WinDivisionGEP::Unite().Valeur(division, &TDivisionGEP::ProfPrincipal), professeurs[0]);
  EXPECT_EQ(WinServiceGEP::NombreDeServicesGEP(), 0u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Transfert, WhenTheMainEstablishmentGoesTheOtherBecomesTheMainOne) {
  // Only the main establishment has this date, so finding it on the other one afterwards shows
  // that it was handed over.
  ASSERT_TRUE(Et::ModifierDateFichiersGEPEtablissement(principal_, EncodeDate(2025, 6, 30)));
  reponses_.Repondre(mrYes);
  // Takes the establishment that is shown, not the one that stays: given the main one, it is the
  // main one that goes.
  ASSERT_TRUE(Tr::TransfererDepuisParametres(principal_));  // the main one is shown: it goes
  EXPECT_EQ(Et::NombreDEtablissements(), 1u);
  EXPECT_EQ(Et::NumeroEtablissementPrincipal(), second_);
  EXPECT_EQ(Et::DateFichiersGEPEtablissement(second_, "dd/mm/yyyy"), "30/06/2025");
  for (std::uint32_t c : {e_.c6A, e_.c5B})
    EXPECT_EQ(WinClasse::Unite().ValeurDuModificateur(c, WinClasse::ChampEtablissement), second_);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Transfert, DecliningTheConfirmationLeavesTheBaseUntouched) {
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(Tr::TransfererEtablissement(principal_, {second_}));
  EXPECT_EQ(Et::NombreDEtablissements(), 2u);
  // Still three, the clashing 6A included, so nothing is dropped before the answer.
  EXPECT_EQ(Contenu(WinDivisionGEP::Unite()).size(), 3u);
}

TEST_F(Transfert, AFailureHalfWayGivesTheBaseBackAsItWas) {
  // Taken before the transfer, to compare the contents once the failure has been undone.
  const auto divisions = Contenu(WinDivisionGEP::Unite());
  const auto matieres = Contenu(WinMatiereGEP::Unite());
  reponses_.Repondre(mrYes);
  int changements = 0;
  const auto precedent = UniteTable::Services.SignalerBaseModifiee;
  UniteTable::Services.SignalerBaseModifiee = [&] {
    // The fourth change reported fails, when earlier ones have already been made. Only that call
    // throws, so later ones, such as those of the undoing, go through.
    if (++changements == 4) throw std::runtime_error("panne");
  };
  EXPECT_THROW(Tr::TransfererEtablissement(principal_, {second_}), std::runtime_error);
  // Put back before the checks, as the hook refers to a local of this test.
  UniteTable::Services.SignalerBaseModifiee = precedent;
  EXPECT_GE(changements, 4);
  EXPECT_EQ(Et::NombreDEtablissements(), 2u);
  EXPECT_EQ(Contenu(WinDivisionGEP::Unite()), divisions);
  EXPECT_EQ(Contenu(WinMatiereGEP::Unite()), matieres);
  EXPECT_EQ(WinClasse::Unite().ValeurDuModificateur(e_.c5B, WinClasse::ChampEtablissement),
            second_);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(Transfert, TheChoiceNamesTheEstablishmentThatGoes) {
  struct Cas {
    int mode, choix;
    bool principalPart;
  };
  // The meaning of the choice turns round with the mode: in mode 1 the first choice sends the main
  // establishment away, in mode 0 the second one does.
  const Cas cas[] = {{1, 1, true}, {1, 2, false}, {0, 1, false}, {0, 2, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.mode * 10 + c.choix);
    std::vector<std::string> offerts;
    // Stands for the dialogue: notes the two texts offered and answers with the choice of the
    // case.
    Tr::Services.ChoisirEntreDeux = [&](const std::string& titre, const std::string&,
                                        const std::string& a, const std::string& b) {
      EXPECT_EQ(titre, "Fusionner les 2 établissements");
      offerts = {a, b};
      return c.choix;
    };
    std::uint32_t reste = 0;
    std::vector<std::uint32_t> partants;
    ASSERT_TRUE(Tr::ChoisirEtablissements(c.mode, reste, partants));
    EXPECT_EQ(partants, (std::vector<std::uint32_t>{c.principalPart ? principal_ : second_}));
    EXPECT_EQ(reste, c.principalPart ? second_ : principal_);
    ASSERT_EQ(offerts.size(), 2u);
    if (c.mode == 0) {
      EXPECT_NE(offerts[1].find("0750001"), std::string::npos);
    }
  }
  // 0 means that the user chose neither, so there is nothing to transfer.
  Tr::Services.ChoisirEntreDeux = [](const std::string&, const std::string&, const std::string&,
                                     const std::string&) { return 0; };
  std::uint32_t reste = 0;
  std::vector<std::uint32_t> partants;
  EXPECT_FALSE(Tr::ChoisirEtablissements(0, reste, partants));
}

TEST_F(Transfert, ABaseOfOneEstablishmentOffersNoChoice) {
  reponses_.Repondre(mrYes);
  // Leaves a single establishment, so there is no pair left to choose from.
  ASSERT_TRUE(Tr::TransfererEtablissement(principal_, {second_}));
  int demandes = 0;
  // Would give a valid first choice if it were called, so the refusal below has to come from the
  // number of establishments and not from the answer.
  Tr::Services.ChoisirEntreDeux = [&](const std::string&, const std::string&, const std::string&,
                                      const std::string&) { return ++demandes; };
  std::uint32_t reste = 0;
  std::vector<std::uint32_t> partants;
  EXPECT_FALSE(Tr::ChoisirEtablissements(0, reste, partants));
  EXPECT_EQ(demandes, 0);
}

}  // namespace
}  // namespace zem::tests

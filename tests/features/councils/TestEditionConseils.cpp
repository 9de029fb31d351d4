// The people and rooms of selected councils added, replaced and removed:
// a busy newcomer refused council by council and the refusing councils
// named in one message, a president or room already there replaced, other
// participants never refused, the questions and when they are asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/councils/ConseilsDeTest.h"
#include "features/councils/WinConvocationConseil.h"
#include "features/councils/WinEdCns.h"
#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {
namespace {

namespace ED = WinEdCns;
namespace CC = WinConseilDeClasse;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;

// Councils A (6A) at place 0, B (5B) at 4, C (4C) at 8, each two places
// long, and E (3D, not selected) at 8: E is presided by Petit, holds room
// S1 and convenes the CPE; A is presided by Durand and holds room S2.
class EditionConseils : public EcoleConseilsDeTest {
 protected:
  void SetUp() override {
    EcoleConseilsDeTest::SetUp();
    for (const char* nom : {"4C", "3D"}) {
      ASSERT_TRUE(WinClasse::CreerClasse(nom));
      autresClasses_.push_back(WinClasse::Unite().NumeroCourant());
    }
    CC::TParamCreationConseil p;
    p.TouteEquipe = true;
    p.Classes = autresClasses_;
    ASSERT_TRUE(CC::CreerConseilsDeSession(session_, p));
    a_ = conseils_[0];
    b_ = conseils_[1];
    c_ = p.ConseilsCrees[0];
    e_ = p.ConseilsCrees[1];
    const std::pair<std::uint32_t, std::int32_t> places[] = {{a_, 0}, {b_, 4}, {c_, 8}, {e_, 8}};
    for (const auto& [conseil, place] : places) {
      Placer(conseil, place);
      ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[conseil].Cours));
      WinCours::Unite().Tampon()->Duree = 2;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
    durand_ = President("Durand");
    petit_ = President("Petit");
    Presider(a_, durand_);
    Presider(e_, petit_);
    s1_ = Salle("S1");
    s2_ = Salle("S2");
    Lier(e_, s1_);
    Lier(a_, s2_);
    for (const char* nom : {"Leroy", "Blanc", "Roux"}) {
      ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil(nom));
      autres_.push_back(WinAutreParticipantConseil::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinConvocationConseil::CreerConvocation(e_, 4, autres_[0]));
  }
  void TearDown() override {
    ED::Services = {};
    WinParametreUtilisateur::Parametres().Confirmer = true;
    EcoleConseilsDeTest::TearDown();
  }

  std::uint32_t President(const char* nom) {
    EXPECT_TRUE(WinPresidentConseil::CreerPresidentConseil(nom));
    return WinPresidentConseil::Unite().NumeroCourant();
  }
  std::uint32_t Salle(const char* nom) {
    EXPECT_TRUE(WinSalle::CreerSalle(nom));
    return WinSalle::Unite().NumeroCourant();
  }
  void Presider(std::uint32_t conseil, std::uint32_t president) {
    ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[conseil].Cours));
    ASSERT_TRUE(WinCours::ModifierPresidentConseilCoursCourant(president));
  }
  void Lier(std::uint32_t conseil, std::uint32_t salle) {
    ASSERT_TRUE(RCR::CreerRelation(CC::Unite().Vue()[conseil].Cours, salle, RCR::Salle,
                                   WinPeriode::AnneeComplete));
  }
  std::vector<std::uint32_t> Salles(std::uint32_t conseil) {
    std::vector<std::uint32_t> r;
    for (const std::uint32_t l : RCR::RelationsDuCours(CC::Unite().Vue()[conseil].Cours, RCR::Salle))
      r.push_back(RCR::Unite().Vue()[l].Ressource);
    std::sort(r.begin(), r.end());
    return r;
  }
  std::vector<std::uint32_t> Convoques(std::uint32_t conseil) {
    std::vector<std::uint32_t> r;
    WinConvocationConseil::ParcourirConvocationsDuConseil(conseil, [&] {
      r.push_back(WinConvocationConseil::Unite().Tampon()->RessourceConvoquee);
      return false;
    });
    std::sort(r.begin(), r.end());
    return r;
  }
  static std::string Refus(const std::string& classes) {
    return Traduire("WinEdCnsConseilsOccupes") + "\r\n" + classes;
  }

  std::vector<std::uint32_t> autresClasses_, autres_;
  std::uint32_t a_ = 0, b_ = 0, c_ = 0, e_ = 0, durand_ = 0, petit_ = 0, s1_ = 0, s2_ = 0;
};

TEST_F(EditionConseils, APresidentReplacesTheOneThereAndIsRefusedWhereHeIsBusy) {
  ED::TEdition e;
  e.Section = ED::SectionPresident;
  reponses_.Repondre(mrYes).Repondre(mrOk);
  int autour = 0;
  ED::Services.AvantConseil = [&](std::uint32_t) { ++autour; };
  const ED::TResultat r = ED::AffecterParticipantsAuxConseils(e, {a_, b_, c_}, {petit_});
  EXPECT_TRUE(r.Accepte);
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{a_, b_}));
  EXPECT_EQ(r.Occupes, (std::vector<std::uint32_t>{c_}));
  EXPECT_EQ(CoursDe(a_).PresidentConseil, petit_);  // Durand replaced
  EXPECT_EQ(CoursDe(b_).PresidentConseil, petit_);
  EXPECT_EQ(CoursDe(c_).PresidentConseil, 0u);  // Petit presides E at that time
  EXPECT_EQ(autour, 3);
  const auto messages = reponses_.MessagesAffiches();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Texte,
            Traduire("WinEdCnsChaineAffecte") + " " + Traduire("WinEdCnsLePresident") + " " +
                Traduire("WinEdCnsALaSelection"));
  // The council that refused is named, not passed over.
  EXPECT_EQ(messages[1].Texte, Refus("4C"));
}

TEST_F(EditionConseils, AnswersAndQuestionsOfEachSection) {
  struct Cas {
    const char* Nom;
    bool Confirmer;
    std::int32_t Reponse;
    bool Accepte;
    bool Montree;
  };
  const Cas cas[] = {
      {"asked, yes", true, mrYes, true, true},
      {"asked, cancelled", true, mrCancel, false, true},
      {"confirmations off: not shown, yes", false, mrYes, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    WinParametreUtilisateur::Parametres().Confirmer = c.Confirmer;
    ReponsesScriptees reponses;
    if (c.Montree) reponses.Repondre(c.Reponse);
    ED::TEdition e;
    e.Section = ED::SectionAutres;
    const ED::TResultat r = ED::AffecterParticipantsAuxConseils(e, {b_}, {autres_[1], autres_[2]});
    EXPECT_EQ(r.Accepte, c.Accepte);
    ASSERT_EQ(reponses.Messages().size(), 1u);
    EXPECT_EQ(reponses.Messages()[0].Afficher, c.Montree);
    EXPECT_EQ(reponses.Messages()[0].Texte,
              Traduire("WinEdCnsChaineAjout") + " " + Traduire("WinEdCnsLesParticipants") + " " +
                  Traduire("WinEdCnsALaSelection"));
  }
  // Removal is always asked, confirmations off or not.
  WinParametreUtilisateur::Parametres().Confirmer = false;
  reponses_.Repondre(mrYes);
  const ED::TResultat r = ED::RetirerDesConseils(ED::SectionAutres, autres_[1], {a_, b_});
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{b_}));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduire("WinEdCnsSupprimer") + " " + Traduire("WinEdCnsparticipant") + " " +
                Traduire("WinEdCnsSelection"));
  EXPECT_EQ(Convoques(b_), (std::vector<std::uint32_t>{autres_[2]}));
}

TEST_F(EditionConseils, OtherParticipantsAreNeverBusyAndOnlyTheFirstChosenReplaces) {
  WinParametreUtilisateur::Parametres().Confirmer = false;
  ED::TEdition e;
  e.Section = ED::SectionAutres;
  // The CPE sits in E at C's time: convened to C all the same.
  ED::TResultat r = ED::AffecterParticipantsAuxConseils(e, {a_, c_}, {autres_[0]});
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{a_, c_}));
  EXPECT_TRUE(r.Occupes.empty());
  EXPECT_EQ(Convoques(c_), (std::vector<std::uint32_t>{autres_[0]}));
  // Replacing the CPE by two people in A convenes the first only.
  e.Ajout = false;
  e.Remplace = autres_[0];
  r = ED::AffecterParticipantsAuxConseils(e, {a_}, {autres_[1], autres_[2]});
  EXPECT_EQ(Convoques(a_), (std::vector<std::uint32_t>{autres_[1]}));
  // Replacing someone a council does not convene changes nothing there.
  r = ED::AffecterParticipantsAuxConseils(e, {b_}, {autres_[2]});
  EXPECT_TRUE(r.Modifies.empty());
  EXPECT_TRUE(Convoques(b_).empty());
}

TEST_F(EditionConseils, ARoomAddedToSeveralCouncilsReplacesTheirFirstRoomAndIsRefusedWhereBusy) {
  reponses_.Repondre(mrYes).Repondre(mrOk);
  ED::TEdition e;
  e.Section = ED::SectionSalles;
  const ED::TResultat r = ED::AffecterRessourcesAuxConseils(e, {a_, b_, c_}, {s1_});
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{a_, b_}));
  EXPECT_EQ(Salles(a_), (std::vector<std::uint32_t>{s1_}));  // S2 replaced
  EXPECT_EQ(Salles(b_), (std::vector<std::uint32_t>{s1_}));
  EXPECT_TRUE(Salles(c_).empty());  // S1 is in E at C's time
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, Refus("4C"));
  // Without a selected council nothing is asked nor changed.
  EXPECT_FALSE(ED::AffecterRessourcesAuxConseils(e, {}, {s2_}).Accepte);
}

TEST_F(EditionConseils, ATeacherIsAddedReplacedAndRemoved) {
  WinParametreUtilisateur::Parametres().Confirmer = false;
  ED::TEdition e;
  e.Section = ED::SectionProfesseurs;
  // Curie teaches A; Perrin added to A and C.
  ED::TResultat r = ED::AffecterRessourcesAuxConseils(e, {a_, c_}, {profs_[1]});
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{a_, c_}));
  // Curie replaces Perrin in C.
  e.Ajout = false;
  e.Remplace = profs_[1];
  r = ED::AffecterRessourcesAuxConseils(e, {c_}, {profs_[0]});
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{c_}));
  const auto profs = [&](std::uint32_t conseil) {
    std::vector<std::uint32_t> v;
    for (const std::uint32_t l :
         RCR::RelationsDuCours(CC::Unite().Vue()[conseil].Cours, RCR::Professeur))
      v.push_back(RCR::Unite().Vue()[l].Ressource);
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(profs(c_), (std::vector<std::uint32_t>{profs_[0]}));
  reponses_.Repondre(mrYes);
  r = ED::RetirerDesConseils(ED::SectionProfesseurs, profs_[1], {a_, b_, c_});
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{a_, b_}));
  EXPECT_EQ(profs(a_), (std::vector<std::uint32_t>{profs_[0]}));
}

// The chooser's colours and Valider: Petit presides E at C's time, the CPE
// is convened to E.
TEST_F(EditionConseils, TheChoosersColoursAndValider) {
  EXPECT_TRUE(ED::LibrePourLesConseils(ED::SectionPresident, petit_, {a_, b_}));
  EXPECT_FALSE(ED::LibrePourLesConseils(ED::SectionPresident, petit_, {a_, c_}));
  EXPECT_FALSE(ED::LibrePourLesConseils(ED::SectionAutres, autres_[0], {a_, c_}));
  EXPECT_TRUE(ED::LibrePourLesConseils(ED::SectionAutres, autres_[1], {a_, c_}));
  const struct {
    const char* Nom;
    std::uint8_t Section;
    std::vector<std::uint32_t> Choisis, Conseils;
    bool Consultation, Permis;
  } cas[] = {
      {"nothing chosen", ED::SectionAutres, {}, {a_}, false, false},
      {"consultation", ED::SectionAutres, {autres_[1]}, {a_}, true, false},
      {"a free president", ED::SectionPresident, {petit_}, {a_, b_}, false, true},
      {"a president busy in one", ED::SectionPresident, {petit_, durand_}, {a_, c_}, false, false},
      {"another participant, busy", ED::SectionAutres, {autres_[0]}, {c_}, false, true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ED::ValiderPermis(c.Section, c.Choisis, c.Conseils, c.Consultation), c.Permis) << c.Nom;
}

}  // namespace
}  // namespace zem::tests

// The people and rooms of selected councils added, replaced and removed:
// a busy newcomer refused council by council and the refusing councils
// named in one message, a president or room already there replaced, other
// participants never refused, the questions and when they are asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/councils/ConseilsDeTest.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEdCns.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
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
  // Builds one shared timetable for the tests below. With two places each, A covers 0-1, B 4-5,
  // and C and E both cover 8-9, so the one overlap is between C and E. Whoever or whatever E uses
  // is therefore busy for C and free for A and B.
  void SetUp() override {
    EcoleConseilsDeTest::SetUp();
    for (const char* nom : {"4C", "3D"}) {
      ASSERT_TRUE(WinClasse::CreerClasse(nom));
      // Creating a record leaves it as the current one, so its number has to be read before the
      // next class is created. The helpers President and Salle rely on the same thing.
      autresClasses_.push_back(WinClasse::Unite().NumeroCourant());
    }
    CC::TParamCreationConseil p;
    p.TouteEquipe = true;
    p.Classes = autresClasses_;
    ASSERT_TRUE(CC::CreerConseilsDeSession(session_, p));
    a_ = conseils_[0];
    b_ = conseils_[1];
    // The created councils are read back in the order of `Classes`: 4C was pushed first and
    // becomes C, 3D second and becomes E.
    c_ = p.ConseilsCrees[0];
    e_ = p.ConseilsCrees[1];
    const std::pair<std::uint32_t, std::int32_t> places[] = {{a_, 0}, {b_, 4}, {c_, 8}, {e_, 8}};
    for (const auto& [conseil, place] : places) {
      Placer(conseil, place);
      // The buffer edited next belongs to the current course, so the move to the council's course
      // has to come first. `Modifier` then writes the changed length back; without it the council
      // would not be known to last two places.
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
    // The order matters to the tests: Leroy is `autres_[0]`, the one convened to E below, while
    // Blanc and Roux, at 1 and 2, start with no council at all.
    for (const char* nom : {"Leroy", "Blanc", "Roux"}) {
      ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil(nom));
      autres_.push_back(WinAutreParticipantConseil::Unite().NumeroCourant());
    }
    ASSERT_TRUE(WinConvocationConseil::CreerConvocation(e_, 4, autres_[0]));
  }
  void TearDown() override {
    // The hooks set by tests capture locals of the test body by reference, and those are gone once
    // the body returns. Clearing the hooks keeps a later test from calling into them.
    ED::Services = {};
    // Several tests switch confirmations off in these shared parameters. Without this reset the
    // tests that expect a question would depend on the order in which they run.
    WinParametreUtilisateur::Parametres().Confirmer = true;
    EcoleConseilsDeTest::TearDown();
  }

  std::uint32_t President(const char* nom) {
    // A function that returns a value cannot use ASSERT, which does a plain `return`. A failed
    // creation is reported here, but the number of whatever record is current still goes back to
    // the caller.
    EXPECT_TRUE(WinPresidentConseil::CreerPresidentConseil(nom));
    return WinPresidentConseil::Unite().NumeroCourant();
  }
  std::uint32_t Salle(const char* nom) {
    EXPECT_TRUE(WinSalle::CreerSalle(nom));
    return WinSalle::Unite().NumeroCourant();
  }
  void Presider(std::uint32_t conseil, std::uint32_t president) {
    // A failed ASSERT leaves only this helper, not the test that called it. The president is then
    // set on the current course, hence the move first.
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
    // Sorted so that comparisons don't depend on the order in which the links are stored.
    // Duplicates are kept, so a room linked twice would show up as two entries.
    std::sort(r.begin(), r.end());
    return r;
  }
  std::vector<std::uint32_t> Convoques(std::uint32_t conseil) {
    std::vector<std::uint32_t> r;
    WinConvocationConseil::ParcourirConvocationsDuConseil(conseil, [&] {
      // The walk makes each convocation current in turn, so the person is read from the buffer and
      // not from an argument.
      r.push_back(WinConvocationConseil::Unite().Tampon()->RessourceConvoquee);
      return false;
    });
    std::sort(r.begin(), r.end());
    return r;
  }
  // Builds the whole expected refusal: the translated heading, a line break, then the class names.
  // Comparing full texts also proves that no other council is named.
  static std::string Refus(const std::string& classes) {
    return Traduire("WinEdCnsConseilsOccupes") + "\r\n" + classes;
  }

  std::vector<std::uint32_t> autresClasses_, autres_;
  std::uint32_t a_ = 0, b_ = 0, c_ = 0, e_ = 0, durand_ = 0, petit_ = 0, s1_ = 0, s2_ = 0;
};

TEST_F(EditionConseils, APresidentReplacesTheOneThereAndIsRefusedWhereHeIsBusy) {
  ED::TEdition e;
  e.Section = ED::SectionPresident;
  // Answers are used in the order of the messages: yes to the question, then OK to the notice
  // about the council that refused.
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
  // The hook runs for C too, though C refuses: three councils visited, two modified.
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
  // The three cases run on the same base. The first already convenes both people to B, so the
  // third adds them again; that is why the loop checks the answer and the question, not
  // `Modifies`.
  const Cas cas[] = {
      {"asked, yes", true, mrYes, true, true},
      {"asked, cancelled", true, mrCancel, false, true},
      {"confirmations off: not shown, yes", false, mrYes, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    WinParametreUtilisateur::Parametres().Confirmer = c.Confirmer;
    // A fresh script for each case, so the message count starts from zero. The fixture's own
    // `reponses_` sees none of these messages, as the count of one after the loop confirms.
    ReponsesScriptees reponses;
    // An answer is queued only when the question will be shown. With confirmations off the message
    // is still recorded, with `Afficher` false, and counts as a yes.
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
  // A is passed as well but does not convene this person, so it is not reported as modified.
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{b_}));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduire("WinEdCnsSupprimer") + " " + Traduire("WinEdCnsparticipant") + " " +
                Traduire("WinEdCnsSelection"));
  // One entry and not two: adding the same person to B a second time made no second convocation.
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
  // With `Ajout` off, `Remplace` says who gives up the seat. A convenes the CPE since the call
  // above, so there is a seat to take over.
  e.Remplace = autres_[0];
  r = ED::AffecterParticipantsAuxConseils(e, {a_}, {autres_[1], autres_[2]});
  EXPECT_EQ(Convoques(a_), (std::vector<std::uint32_t>{autres_[1]}));
  // Replacing someone a council does not convene changes nothing there.
  r = ED::AffecterParticipantsAuxConseils(e, {b_}, {autres_[2]});
  EXPECT_TRUE(r.Modifies.empty());
  EXPECT_TRUE(Convoques(b_).empty());
}

TEST_F(EditionConseils, ARoomAddedToSeveralCouncilsReplacesTheirFirstRoomAndIsRefusedWhereBusy) {
  // One yes for the question and one OK for the refusal by C. Both are used up by the first call,
  // so the last call of the test has no answer left for a question.
  reponses_.Repondre(mrYes).Repondre(mrOk);
  ED::TEdition e;
  e.Section = ED::SectionSalles;
  const ED::TResultat r = ED::AffecterRessourcesAuxConseils(e, {a_, b_, c_}, {s1_});
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{a_, b_}));
  EXPECT_EQ(Salles(a_), (std::vector<std::uint32_t>{s1_}));  // S2 replaced
  // B had no room to give up, so S1 is simply added there and B still counts as modified.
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
  // The same edit record is reused: the section stays, and only the mode and the person to replace
  // change.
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
  // Confirmations are off, yet the removal still needs an answer.
  reponses_.Repondre(mrYes);
  r = ED::RetirerDesConseils(ED::SectionProfesseurs, profs_[1], {a_, b_, c_});
  // Perrin was in B from the start and in A since the first call. C is left out because Curie took
  // his place there.
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{a_, b_}));
  EXPECT_EQ(profs(a_), (std::vector<std::uint32_t>{profs_[0]}));
}

// The chooser's colours and Valider: Petit presides E at C's time, the CPE
// is convened to E.
TEST_F(EditionConseils, TheChoosersColoursAndValider) {
  EXPECT_TRUE(ED::LibrePourLesConseils(ED::SectionPresident, petit_, {a_, b_}));
  // One busy council is enough for a no: Petit is free for A at 0 but presides E while C sits at
  // 8.
  EXPECT_FALSE(ED::LibrePourLesConseils(ED::SectionPresident, petit_, {a_, c_}));
  EXPECT_FALSE(ED::LibrePourLesConseils(ED::SectionAutres, autres_[0], {a_, c_}));
  EXPECT_TRUE(ED::LibrePourLesConseils(ED::SectionAutres, autres_[1], {a_, c_}));
  // Set beside the checks above, the table shows that being free and being allowed are separate:
  // the CPE is not free for C, yet choosing him is permitted, while a president busy in one of the
  // councils is not.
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

// The chooser's deletions, in turn on the same base: a president who
// presides and a convened participant are kept and named; the free ones go
// after the question, which names the one free, with their
// unavailabilities.
TEST_F(EditionConseils, TheChooserDeletesOnlyThoseWhoSitInNoCouncil) {
  namespace IP = WinIndisponibiliteParticipantConseil;
  const std::uint32_t martin = President("Martin");
  const std::uint32_t leroy = autres_[0], blanc = autres_[1], roux = autres_[2];
  // Gives Blanc an unavailability, so that the check after the loop can show it disappears along
  // with him.
  IP::AjouterIndisponibiliteParticipant(session_, 4, blanc, 0, 3);
  const std::string impossible = Traduire("FicEdPrsSupImpossible");
  // Presidents and other participants live in separate tables, so a number means something only
  // together with its section.
  const auto existe = [](std::uint8_t section, std::uint32_t n) {
    return section == ED::SectionPresident ? WinPresidentConseil::Unite().Existe(n)
                                           : WinAutreParticipantConseil::Unite().Existe(n);
  };
  // The order of the cases matters, since deletions last from one to the next. Blanc has to
  // survive the "no" of the second case to be deleted in the third.
  const struct {
    const char* Nom;
    std::uint8_t Section;
    std::vector<std::uint32_t> Choisis;
    int Reponse;  // to the question, 0 when none is expected
    std::vector<std::string> Messages;
    std::vector<std::uint32_t> Supprimes, Gardes;
  } cas[] = {
      {"a presiding president", ED::SectionPresident, {durand_}, 0,
       {impossible + "Durand participe à des conseils."}, {}, {durand_}},
      {"two free, answered no", ED::SectionAutres, {blanc, roux}, mrNo,
       {"Voulez-vous supprimer les participants sélectionnés ?"}, {}, {blanc, roux}},
      {"one convened and one free", ED::SectionAutres, {leroy, blanc}, mrYes,
       {impossible + "Leroy participe à des conseils.", "Voulez-vous supprimer Blanc ?"}, {blanc}, {leroy}},
      {"a free president", ED::SectionPresident, {martin}, mrYes, {"Voulez-vous supprimer Martin ?"}, {martin},
       {durand_}},
  };
  for (const auto& c : cas) {
    // The refusals are told, the question comes last.
    ReponsesScriptees reponses;
    // The last message gets the case's answer and those before it get OK. For Leroy and Blanc that
    // is OK to the refusal, then yes to the question. When `Reponse` is 0 the single message is a
    // refusal and gets OK too.
    for (std::size_t i = 0; i < c.Messages.size(); ++i)
      reponses.Repondre(i + 1 == c.Messages.size() && c.Reponse != 0 ? c.Reponse : mrOk);
    // The result tells whether anyone was deleted, so it is true even when part of the choice was
    // refused.
    EXPECT_EQ(ED::SupprimerChoisis(c.Section, c.Choisis), !c.Supprimes.empty()) << c.Nom;
    std::vector<std::string> textes;
    for (const MessageRecu& m : reponses.MessagesAffiches()) textes.push_back(m.Texte);
    EXPECT_EQ(textes, c.Messages) << c.Nom;
    for (const std::uint32_t n : c.Supprimes) EXPECT_FALSE(existe(c.Section, n)) << c.Nom;
    for (const std::uint32_t n : c.Gardes) EXPECT_TRUE(existe(c.Section, n)) << c.Nom;
  }
  EXPECT_TRUE(IP::PlagesDuParticipant(session_, 4, blanc).empty());
  // Both convened: neither goes, nothing is asked.
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(a_, 4, roux));
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_FALSE(ED::SupprimerChoisis(ED::SectionAutres, {leroy, roux}));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, impossible + Traduire("FicEdPrsTousLesParticipantsOccupes"));
  EXPECT_TRUE(WinAutreParticipantConseil::Unite().Existe(roux));
}

// The compulsory toggle: Curie is compulsory in E (3D, at 8) and optional
// in C (4C, at 8, the same time) and in B (5B, at 4); making him compulsory
// in C means unplacing C, not in B. A, C and E at 8 when `aHuit`.
class ObligationConseils : public EditionConseils {
 public:
  using EditionConseils::a_;
  using EditionConseils::b_;
  using EditionConseils::c_;

 protected:
  // Sets Curie's links before each scenario; `curie_` is 0 until this runs, and the other helpers
  // search by it. A moves to 8 on request, which makes it clash with E as C does.
  void Preparer(bool aHuit) {
    curie_ = profs_[0];
    if (aHuit) Placer(a_, 8);
    LierProfesseur(e_, true);
    LierProfesseur(c_, false);
    LierProfesseur(b_, false);
    // The base already has Curie teaching A, so that link is changed and no new one is made.
    RendreOptionnel(a_);
  }
  void LierProfesseur(std::uint32_t conseil, bool obligatoire) {
    ASSERT_TRUE(RCR::CreerRelation(CC::Unite().Vue()[conseil].Cours, curie_, RCR::Professeur,
                                   WinPeriode::AnneeComplete));
    DefinirObligatoire(conseil, obligatoire);
  }
  void DefinirObligatoire(std::uint32_t conseil, bool obligatoire) {
    // `Liens` returns a copy of the link numbers, so moving the current relation inside the loop
    // doesn't disturb the walk. The change applies to the current relation, so each link has to be
    // reached first.
    for (const std::uint32_t l : Liens(conseil)) {
      ASSERT_TRUE(RCR::AllerALaRelation(l));
      RCR::ModifierRessourceObligatoireRelationCourante(obligatoire);
    }
    // If Curie has no link to the council, this fails when asked for compulsory but passes for
    // optional, because `Obligatoire` answers false without a link.
    ASSERT_EQ(Obligatoire(conseil), obligatoire);
  }
  void RendreOptionnel(std::uint32_t conseil) { DefinirObligatoire(conseil, false); }
  std::vector<std::uint32_t> Liens(std::uint32_t conseil) {
    std::vector<std::uint32_t> r;
    for (const std::uint32_t l : RCR::RelationsDuCours(CC::Unite().Vue()[conseil].Cours, RCR::Professeur))
      if (RCR::Unite().Vue()[l].Ressource == curie_) r.push_back(l);
    return r;
  }
  bool Obligatoire(std::uint32_t conseil) {
    const std::vector<std::uint32_t> liens = Liens(conseil);
    // `all_of` is true on an empty list, so without the first test a council Curie has no part in
    // would count as compulsory.
    return !liens.empty() && std::all_of(liens.begin(), liens.end(), [](std::uint32_t l) {
      return RCR::Unite().Vue()[l].RessourceObligatoire;
    });
  }
  bool Place(std::uint32_t conseil) { return WinCours::EstPlace(CoursDe(conseil).Etat); }

  std::uint32_t curie_ = 0;
};

TEST_F(ObligationConseils, TheSimulationFindsTheCouncilsToUnplaceAndChangesNothing) {
  Preparer(true);
  // Counted after the links made by `Preparer`, so any difference later comes from the simulation
  // alone.
  const std::uint32_t avant = RCR::Unite().Nombre();
  std::vector<std::uint32_t> conseils = {a_, b_, c_};
  // The list is narrowed in place to the councils that clash. Curie is compulsory in E at 8, so A
  // and C at 8 stay in it and B at 4 drops out.
  CC::FiltrerConseilsEnConflitAvecProfesseur(curie_, false, ED::MasqueDepositionnement, conseils);
  EXPECT_EQ(conseils, (std::vector<std::uint32_t>{a_, c_}));
  // Perrin, made a participant of C for the simulation only, is busy
  // nowhere as compulsory; the link made to try is gone again.
  conseils = {c_};
  CC::FiltrerConseilsEnConflitAvecProfesseur(profs_[1], true, ED::MasqueDepositionnement, conseils);
  EXPECT_TRUE(conseils.empty());
  EXPECT_EQ(RCR::Unite().Nombre(), avant);
  // The simulation has to leave no trace: Curie is still optional in both councils found, and both
  // keep their place.
  EXPECT_FALSE(Obligatoire(a_));
  EXPECT_FALSE(Obligatoire(c_));
  EXPECT_TRUE(Place(a_));
  EXPECT_TRUE(Place(c_));
}

// A case of making Curie compulsory in some councils.
struct CasObligation {
  const char* Nom;
  bool AHuit;
  // Pointers to members, because the table of cases is built before any fixture exists and the
  // council numbers are known only after `SetUp`. `Numeros` turns them into numbers.
  std::vector<std::uint32_t ObligationConseils::*> Conseils;
  std::int32_t Reponse;  // to the yes/no question, 0 when none is asked
  int Choix;             // -1: no two-choice question; else unplace (1) or leave out (0)
  // The councils expected to be compulsory for Curie afterwards, and those expected to lose their
  // place.
  std::vector<std::uint32_t ObligationConseils::*> Obligatoires, Deplaces;
  // The translation key of the expected yes/no question, null when none is asked.
  const char* Question;
};

// Found by GoogleTest when it prints a parameter, so that a failure shows the case's name and not
// its raw bytes.
void PrintTo(const CasObligation& c, std::ostream* os) { *os << c.Nom; }

class ObligationConseilsCas : public ObligationConseils,
                              public ::testing::WithParamInterface<CasObligation> {
 protected:
  std::vector<std::uint32_t> Numeros(const std::vector<std::uint32_t ObligationConseils::*>& m) {
    std::vector<std::uint32_t> r;
    for (auto c : m) r.push_back(this->*c);
    return r;
  }
};

// Runs one case: sets the links, scripts the answers, makes Curie compulsory, then checks each
// council, the hooks and the exact list of messages.
TEST_P(ObligationConseilsCas, MakingATeacherCompulsoryAsksWhenCouncilsMustBeUnplaced) {
  const CasObligation& k = GetParam();
  Preparer(k.AHuit);
  const std::vector<std::uint32_t> conseils = Numeros(k.Conseils), obligatoires = Numeros(k.Obligatoires),
                                   deplaces = Numeros(k.Deplaces);
  int choix = 0;
  bool depositionnerPropose = false;
  // Stands in for the two-choice question. The flag `d` works both ways: it arrives with the
  // proposed choice, noted before it is overwritten, and leaves with the case's choice. Returning
  // true accepts the question, whichever choice is made.
  ED::Services.ConfirmerChoix = [&](const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, bool& d) {
    ++choix;
    depositionnerPropose = d;
    d = k.Choix == 1;
    return true;
  };
  std::vector<std::uint32_t> revenus;
  ED::Services.ApresConseil = [&](std::uint32_t c) { revenus.push_back(c); };
  if (k.Reponse != 0) reponses_.Repondre(k.Reponse);
  // Unplacing councils ends with a notice, so its OK is queued after the answer to the question.
  if (!deplaces.empty()) reponses_.Repondre(mrOk);
  const ED::TResultat r = ED::BasculerObligationConseils(ED::SectionProfesseurs, curie_, true, conseils);
  // Only a "no" refuses the whole change. Leaving some councils out through the two-choice
  // question still counts as accepted.
  EXPECT_EQ(r.Accepte, k.Reponse != mrNo);
  EXPECT_EQ(choix, k.Choix < 0 ? 0 : 1);
  if (k.Choix >= 0) {
    EXPECT_TRUE(depositionnerPropose);
  }
  // Checks every council asked for, not only those changed. In "SomeOnlyWhereNoneNeedsIt", B
  // becomes compulsory and is reported back, while C stays optional, keeps its place and is not
  // reported.
  for (const std::uint32_t c : conseils) {
    const bool obligatoire = std::count(obligatoires.begin(), obligatoires.end(), c) != 0;
    const bool deplace = std::count(deplaces.begin(), deplaces.end(), c) != 0;
    EXPECT_EQ(Obligatoire(c), obligatoire) << c;
    EXPECT_EQ(Place(c), !deplace) << c;
    // A council left out leaves the window's list and does not come back.
    EXPECT_EQ(std::count(revenus.begin(), revenus.end(), c) != 0, obligatoire) << c;
  }
  EXPECT_EQ(r.Depositionnes, deplaces);
  const auto messages = reponses_.MessagesAffiches();
  // `i` steps over the messages this case expects, in order. Comparing it with the total at the
  // end proves that nothing else was shown.
  std::size_t i = 0;
  if (k.Question) {
    ASSERT_GT(messages.size(), i);
    // Only part of the question is compared, since the message may hold more than the translated
    // phrase; the title must be exactly the teacher's name.
    EXPECT_NE(messages[i].Texte.find(Traduire(k.Question)), std::string::npos);
    EXPECT_EQ(messages[i].Titre, "Curie");
    ++i;
  }
  if (!deplaces.empty()) {
    ASSERT_GT(messages.size(), i);
    // The number of unplaced councils and a closing bracket follow the translated text, so it ends
    // in "2)" when A and C are both unplaced.
    EXPECT_EQ(messages[i].Texte,
              Traduire("WinEdCnsConseilsDepositionnes") + std::to_string(deplaces.size()) + ")");
    ++i;
  }
  EXPECT_EQ(messages.size(), i);
}

using F = ObligationConseils;
// The cases cover the three ways it can go: no council clashes and nothing is asked; all of them
// clash and a yes/no question is asked; only some clash and the two-choice question is asked.
// GoogleTest uses `Nom` in the test name, so names must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(
    Cas, ObligationConseilsCas,
    ::testing::Values(
        CasObligation{"NothingToUnplace", false, {&F::b_}, 0, -1, {&F::b_}, {}, nullptr},
        CasObligation{"OneCouncilNo", false, {&F::c_}, mrNo, -1, {}, {}, "WinEdCnsVoulezVousRendre1"},
        CasObligation{"OneCouncilYes", false, {&F::c_}, mrYes, -1, {&F::c_}, {&F::c_},
                      "WinEdCnsVoulezVousRendre1"},
        CasObligation{"SomeUnplacingThem", false, {&F::b_, &F::c_}, 0, 1, {&F::b_, &F::c_}, {&F::c_},
                      nullptr},
        CasObligation{"SomeOnlyWhereNoneNeedsIt", false, {&F::b_, &F::c_}, 0, 0, {&F::b_}, {}, nullptr},
        CasObligation{"AllOfThemYes", true, {&F::a_, &F::c_}, mrYes, -1, {&F::a_, &F::c_},
                      {&F::a_, &F::c_}, "WinEdCnsVoulezVousRendre"}),
    [](const ::testing::TestParamInfo<CasObligation>& i) { return std::string(i.param.Nom); });

TEST_F(ObligationConseils, MakingOptionalOrARoomAsksNothing) {
  Preparer(false);
  // `Preparer` left Curie optional in A. He is made compulsory again so that the call below has
  // something to change there, as it has in E.
  DefinirObligatoire(a_, true);
  ED::TResultat r = ED::BasculerObligationConseils(ED::SectionProfesseurs, curie_, false, {a_, e_});
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{a_, e_}));
  EXPECT_FALSE(Obligatoire(a_));
  EXPECT_FALSE(Obligatoire(e_));
  EXPECT_TRUE(Place(e_));
  // A room made optional in A, where it is, and not in B.
  r = ED::BasculerObligationConseils(ED::SectionSalles, s2_, false, {a_, b_});
  EXPECT_EQ(r.Modifies, (std::vector<std::uint32_t>{a_}));
  // `SetUp` linked S2 to A as its one room, so the first link is the one to check; `front` would
  // be undefined on an empty list.
  const std::uint32_t lien = RCR::RelationsDuCours(CC::Unite().Vue()[a_].Cours, RCR::Salle).front();
  EXPECT_FALSE(RCR::Unite().Vue()[lien].RessourceObligatoire);
  // No answer was scripted in this test, and neither the teacher nor the room led to a message.
  EXPECT_TRUE(reponses_.MessagesAffiches().empty());
  // Other sections have nothing to toggle.
  EXPECT_FALSE(ED::BasculerObligationConseils(ED::SectionPresident, durand_, true, {a_}).Accepte);
}

}  // namespace
}  // namespace zem::tests

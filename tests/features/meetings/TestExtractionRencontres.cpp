// Extracting the meetings of a session by criteria: the three modes, from
// the current list or not, the states, the resources (all or at least one)
// and the minutes chosen.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/meetings/RencontresDeTest.h"
#include "features/meetings/WinExtRencontre.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {
namespace extraction_rencontres {

namespace R = WinRencontre;

// Times are minutes since midnight, so this is 1020, or 17:00.
constexpr std::int32_t Soir = 17 * 60;

// Two teachers, three students (Eve and Paul with two parents, Léa with
// one), six meetings in one session, one more in another session; Dupont's
// room is B12, Martin has none.
class ExtractionRencontres : public RencontresDeTest {
 protected:
  // The base SetUp runs first because it makes the bases that all the records below go into.
  // Meetings come last, since they need the numbers of the session, students, teachers and
  // parents.
  void SetUp() override {
    RencontresDeTest::SetUp();
    dupont_ = Prof("Dupont");
    martin_ = Prof("Martin");
    ASSERT_TRUE(WinMatiere::CreerMatiere("ANG", "Anglais"));
    anglais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MAT", "Maths"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("HG", "Histoire"));
    histoire_ = WinMatiere::Unite().NumeroCourant();
    eve_ = Eleve("Eve", 2, parentsEve_);
    paul_ = Eleve("Paul", 2, parentsPaul_);
    lea_ = Eleve("Léa", 1, parentsLea_);
    session_ = Session(Soir, 120, 10);
    autre_ = Session(Soir, 120, 10);
    ASSERT_TRUE(WinSalle::CreerSalle("B12"));
    b12_ = WinSalle::Unite().NumeroCourant();
    // The room is tied to the teacher for this one session; no meeting is given a room directly.
    ASSERT_TRUE(WinRelationSessionRencontreProfSalle::CreerRelationSessionRencontreProfSalle(
        dupont_, b12_, session_));
    // 1 Dupont-Eve anglais, 2 Dupont-Paul maths, 3 Dupont-Léa anglais,
    // 4 Martin-Eve maths, 5 Martin-Paul histoire, 6 Martin-Léa anglais.
    r_ = {Rencontre(session_, eve_, dupont_, parentsEve_),
          Rencontre(session_, paul_, dupont_, {parentsPaul_[0]}),
          Rencontre(session_, lea_, dupont_, parentsLea_),
          Rencontre(session_, eve_, martin_, parentsEve_),
          Rencontre(session_, paul_, martin_, {parentsPaul_[1]}),
          Rencontre(session_, lea_, martin_, parentsLea_)};
    // Same student, teacher and parents as meeting 1, so only the session tells them apart. An
    // extraction that forgot to compare sessions would show up here.
    ailleurs_ = Rencontre(autre_, eve_, dupont_, parentsEve_);
    const std::uint32_t matieres[] = {anglais_, maths_, anglais_, maths_, histoire_, anglais_};
    // matieres runs parallel to r_: entry i is the subject of the meeting of rank i + 1.
    for (std::size_t i = 0; i < r_.size(); ++i) {
      ASSERT_TRUE(R::AllerALaRencontre(r_[i]));
      ASSERT_TRUE(R::ModifierPointeurMatiereRencontreCourante(matieres[i]));
    }
    // Tests start with the meetings extracted, the one in the other session included; Ailleurs()
    // relies on this.
    R::ExtraireRencontres();
  }
  // The extracted meetings of the session, as 1-based ranks in r_.
  std::string Extraites() const {
    // Ranks come out in ascending order, so the result compares directly with a literal such as
    // "25". One character per rank limits r_ to nine meetings.
    std::string s;
    for (std::size_t i = 0; i < r_.size(); ++i) {
      TRencontre a{};
      R::Unite().CopierArticle(r_[i], &a);
      if (a.EstExtraite) s += static_cast<char>('1' + i);
    }
    return s;
  }
  // Sets the whole starting list, not just additions: "13" marks 1 and 3 and clears 2, 4, 5 and 6,
  // and an empty string clears all six. The other session's meeting keeps its mark.
  void Extraire(const std::string& rangs) {
    for (std::size_t i = 0; i < r_.size(); ++i) {
      ASSERT_TRUE(R::AllerALaRencontre(r_[i]));
      R::ModifierEstExtraiteRencontreCourante(rangs.find(static_cast<char>('1' + i)) !=
                                              std::string::npos);
    }
  }
  // Writes state and place straight into the meeting without asking the calculator, so a test can
  // set up any combination. The default place, 1440, lies one past the last minute of the day,
  // 1439.
  void Etat(int rang, std::uint8_t etat, std::int32_t place = 1440) {
    ASSERT_TRUE(R::AllerALaRencontre(r_[static_cast<std::size_t>(rang - 1)]));
    ASSERT_TRUE(R::ModifierEtatRencontreCourante(etat));
    ASSERT_TRUE(R::ModifierPlaceRencontreCourante(place));
  }
  bool Ailleurs() const {
    TRencontre a{};
    R::Unite().CopierArticle(ailleurs_, &a);
    return a.EstExtraite;
  }

  std::uint32_t dupont_ = 0, martin_ = 0, anglais_ = 0, maths_ = 0, histoire_ = 0;
  std::uint32_t eve_ = 0, paul_ = 0, lea_ = 0, session_ = 0, autre_ = 0, b12_ = 0, ailleurs_ = 0;
  std::vector<std::uint32_t> parentsEve_, parentsPaul_, parentsLea_, r_;
};

TEST_F(ExtractionRencontres, EachModeWithCriteriaAndFromTheList) {
  struct Cas {
    const char* nom;
    // 0 replaces the list, 1 adds to it, 2 removes from it.
    std::uint8_t mode;
    bool depuisListe;
    // Ranks extracted before the run; apres holds those expected after it.
    const char* avant;
    std::int32_t voeuProf;  // 0: criterion off
    const char* apres;
  };
  // Meetings 2 and 5 made optional for the teacher, the others wished.
  const Cas cas[] = {
      {"replace: the optional ones", 0, false, "123456", 1, "25"},
      {"replace: from nothing", 0, false, "", 1, "25"},
      {"replace from the list: what is not extracted stays out", 0, true, "1234", 1, "2"},
      {"replace from the list, no criterion: the list unchanged", 0, true, "134", 0, "134"},
      {"add: the optional ones join", 1, false, "13", 1, "1235"},
      {"add, no criterion: everything", 1, false, "1", 0, "123456"},
      {"remove: the optional ones leave", 2, false, "123456", 1, "1346"},
      {"remove, no criterion: everything leaves", 2, false, "2345", 0, ""},
      {"remove from the list acts as remove", 2, true, "25", 1, ""},
  };
  // Only these two meetings differ from the rest in the teacher's wish, so the criterion selects
  // exactly "25" when nothing else limits it.
  for (const int rang : {2, 5}) {
    ASSERT_TRUE(R::AllerALaRencontre(r_[static_cast<std::size_t>(rang - 1)]));
    // The parents' side indispensable, so that the meeting is still to be held.
    ASSERT_TRUE(R::ModifierVoeuEleveRencontreCourante(Indispensable));
    ASSERT_TRUE(R::ModifierVoeuProfesseurRencontreCourante(Facultative));
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case sets its own starting list, so the order of the table does not matter.
    Extraire(c.avant);
    TExtractionRencontre x(session_);
    x.DefinirMode(c.mode);
    x.DefinirDepuisListe(c.depuisListe);
    // A voeuProf of 0 leaves the criterion off, and every meeting of the session then matches.
    // That is why an add without a criterion turns "1" into "123456".
    x.ActiverCritere(TExtractionRencontre::CritereVoeuProfesseur, c.voeuProf != 0);
    // The criterion counts wishes from one, so 1 selects Facultative. Adding 2 and 5 to "13" gives
    // "1235"; removing them from "123456" gives "1346".
    x.DefinirValeurCritere(TExtractionRencontre::CritereVoeuProfesseur, c.voeuProf);
    x.Appliquer();
    EXPECT_EQ(Extraites(), c.apres);
    // Another session's meeting is never touched.
    EXPECT_TRUE(Ailleurs());
  }
}

TEST_F(ExtractionRencontres, CriteriaOnLengthAndWishesCombine) {
  // Meetings 1 and 4 get 15 minutes, the others keep another length, and only 4 also has the
  // parents' wish changed. Each criterion added therefore narrows the result: "14", then "4".
  ASSERT_TRUE(R::AllerALaRencontre(r_[0]));
  ASSERT_TRUE(R::ModifierDureeRencontreCourante(15));
  ASSERT_TRUE(R::AllerALaRencontre(r_[3]));
  ASSERT_TRUE(R::ModifierDureeRencontreCourante(15));
  ASSERT_TRUE(R::ModifierVoeuEleveRencontreCourante(Indispensable));
  TExtractionRencontre x(session_);
  x.ActiverCritere(TExtractionRencontre::CritereDuree, true);
  x.DefinirValeurCritere(TExtractionRencontre::CritereDuree, 15);
  x.Appliquer();
  EXPECT_EQ(Extraites(), "14");
  x.ActiverCritere(TExtractionRencontre::CritereVoeuResponsable, true);
  // The value is the wish plus one, which leaves 0 free to mean no choice.
  x.DefinirValeurCritere(TExtractionRencontre::CritereVoeuResponsable, Indispensable + 1);
  x.Appliquer();
  EXPECT_EQ(Extraites(), "4");
  // An unknown name changes nothing.
  x.ActiverCritere("Inconnu", true);
  x.DefinirValeurCritere("Inconnu", 3);
  // With the length off, the parents' wish alone must still give "4". If the unknown name had
  // counted as a criterion, the result could have changed.
  x.ActiverCritere(TExtractionRencontre::CritereDuree, false);
  x.Appliquer();
  EXPECT_EQ(Extraites(), "4");
}

TEST_F(ExtractionRencontres, AMeetingThatNeedNotBeHeldIsNeverExtracted) {
  ASSERT_TRUE(R::AllerALaRencontre(r_[2]));
  // The teacher's side alone is changed, which shows that one side's refusal is enough to keep
  // meeting 3 out.
  ASSERT_TRUE(R::ModifierVoeuProfesseurRencontreCourante(PasDeRencontre));
  for (const int mode : {0, 1}) {
    // The list is emptied first, so that whatever appears was put there by this mode. Otherwise
    // meeting 3 could remain from the previous extraction in add mode.
    Extraire("");
    TExtractionRencontre x(session_);
    x.DefinirMode(static_cast<std::uint8_t>(mode));
    x.Appliquer();
    EXPECT_EQ(Extraites(), "12456");
  }
}

TEST_F(ExtractionRencontres, States) {
  Etat(1, Impose, Soir);
  Etat(2, ToujoursPose, Soir + 10);
  Etat(3, Pose, Soir + 20);
  // A failed meeting has no place, so the default of 1440 is kept.
  Etat(4, EnEchec);
  struct Cas {
    // One bit per state, bit n for state n. 0x0E is bits 1, 2 and 3, the placed meetings "123";
    // 0x11 is bits 0 and 4, the failed one and the two not placed, "456".
    std::uint8_t etats;
    const char* apres;
  };
  // 5 and 6 are not placed.
  for (const Cas& c : {Cas{0x0E, "123"}, Cas{0x06, "12"}, Cas{0x11, "456"}, Cas{0x01, "4"},
                       Cas{0x10, "56"}}) {
    SCOPED_TRACE(c.etats);
    TExtractionRencontre x(session_);
    x.DefinirAvecEtats(true);
    x.DefinirEtats(c.etats);
    x.Appliquer();
    EXPECT_EQ(Extraites(), c.apres);
  }
  // Without AvecEtats the states are not looked at.
  TExtractionRencontre x(session_);
  // Taken into account, this mask would leave only meeting 4, as in the case above.
  x.DefinirEtats(0x01);
  x.Appliquer();
  EXPECT_EQ(Extraites(), "123456");
}

TEST_F(ExtractionRencontres, ResourcesAllOrAtLeastOne) {
  // A resource is identified by kind and number together, as numbers of different kinds may
  // coincide.
  struct Item {
    std::uint8_t genre;
    std::uint32_t element;
  };
  struct Cas {
    const char* nom;
    std::vector<Item> items;
    bool toutes;
    const char* apres;
  };
  // Subjects are alternatives to one another even when all resources are required: English or
  // maths, with Martin, gives 4 and 6. With at least one, the sets are joined: Martin's 4, 5, 6
  // and Eve's 1, 4 make "1456". A room counts through its teacher in the session, so B12 gives
  // Dupont's "123".
  const std::vector<Cas> cas = {
      {"no item: every meeting", {}, true, "123456"},
      {"a teacher", {{ResumeProfesseur, dupont_}}, true, "123"},
      {"subjects are alternatives, the teacher required",
       {{ResumeMatiere, anglais_}, {ResumeMatiere, maths_}, {ResumeProfesseur, martin_}},
       true,
       "46"},
      {"a subject given keeps out the teacher's other subjects",
       {{ResumeMatiere, histoire_}, {ResumeProfesseur, martin_}},
       true,
       "5"},
      {"subjects alone", {{ResumeMatiere, anglais_}, {ResumeMatiere, histoire_}}, true, "1356"},
      {"a teacher and a student", {{ResumeProfesseur, martin_}, {ResumeEleve, lea_}}, true, "6"},
      {"at least one: a teacher or a student",
       {{ResumeProfesseur, martin_}, {ResumeEleve, eve_}},
       false,
       "1456"},
      {"a parent met", {{ResumeResponsable, parentsPaul_[1]}}, true, "5"},
      {"two parents, at least one",
       {{ResumeResponsable, parentsPaul_[0]}, {ResumeResponsable, parentsLea_[0]}},
       false,
       "236"},
      {"the teacher's room in the session", {{ResumeSalle, b12_}}, true, "123"},
      {"a room and a subject", {{ResumeSalle, b12_}, {ResumeMatiere, maths_}}, true, "2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TExtractionRencontre x(session_);
    // Items go directly into the extraction's own summary, filed under their kind.
    for (const Item& i : c.items) WinRbRct::AjouterAuResume(i.element, 1, x.Ressources, i.genre);
    x.DefinirToutesRessources(c.toutes);
    x.Appliquer();
    EXPECT_EQ(Extraites(), c.apres);
  }
}

TEST_F(ExtractionRencontres, MinutesChosen) {
  Etat(1, Pose, Soir);        // 17:00-17:09
  Etat(2, Pose, Soir + 10);   // 17:10-17:19
  Etat(3, Impose, Soir + 30); // 17:30-17:39
  // The same extraction serves the whole test, so chosen minutes add up from one step to the next
  // until they are unchosen.
  TExtractionRencontre x(session_);
  x.DefinirAvecEtats(true);
  x.DefinirEtats(0x0E);
  // No minute chosen: the occupation test is off, the states alone decide.
  x.Appliquer();
  EXPECT_EQ(Extraites(), "123");
  // 17:09 and 17:35 chosen: the meetings over them.
  x.ChoisirMinute(Soir + 9, true);
  // 17:09 is the last minute of meeting 1 and 17:35 falls inside meeting 3; meeting 2 covers
  // neither.
  x.ChoisirMinute(Soir + 35, true);
  x.Appliquer();
  EXPECT_EQ(Extraites(), "13");
  x.ChoisirMinute(Soir + 9, false);
  // One minute later the match passes from meeting 1 to meeting 2, so a meeting's end minute is
  // not part of it. 17:35 is still chosen, which keeps 3 in "23".
  x.ChoisirMinute(Soir + 10, true);
  x.Appliquer();
  EXPECT_EQ(Extraites(), "23");
  // Out-of-day minutes are ignored.
  x.ChoisirMinute(-1, true);
  // Valid minutes run from 0 to 1439, so -1 and 1440 test both sides of the range.
  x.ChoisirMinute(1440, true);
  EXPECT_FALSE(x.MinuteEstChoisie(1440));
}

// ---- The dialog's controls without the screen.

namespace X = WinExtRencontre;

// The boxes as "VPNE" (checked in capitals), then the button and the states.
std::string Cases(const X::TCasesEtats& c) {
  // Puts the whole state in one string, so a single comparison also catches a box that changed
  // when it should not have. Locked checked alone reads "Vpne bouton 6 avec".
  std::string s;
  s += c.Verrouilles ? 'V' : 'v';
  s += c.Places ? 'P' : 'p';
  s += c.NonPlaces ? 'N' : 'n';
  s += c.Echec ? 'E' : 'e';
  s += c.BoutonPlaces ? " bouton " : " - ";
  s += std::to_string(c.Etats);
  s += c.AvecEtats ? " avec" : " sans";
  return s;
}

TEST(CasesEtatsExtraction, EachBoxAndTheMinutesButton) {
  struct Pas {
    int cas;  // 0..3 a box, 4 the button
    bool valeur;
    const char* apres;
  };
  struct Cas {
    const char* nom;
    std::vector<Pas> pas;
  };
  // The number is the state mask: 6 is 2 + 4, 14 is 2 + 4 + 8, 17 is 1 + 16. Checking placed also
  // checks locked, and not placed also checks failures; the two groups exclude each other. Once no
  // box is left, the mask is 0 and the states are no longer used.
  const std::vector<Cas> cas = {
      {"locked: states 1 and 2, the button pressed", {{0, true, "Vpne bouton 6 avec"}}},
      {"placed: locked too, states 1 to 3", {{1, true, "VPne bouton 14 avec"}}},
      {"not placed: failures too, states 0 and 4", {{2, true, "vpNE - 17 avec"}}},
      {"failures: state 0", {{3, true, "vpnE - 1 avec"}}},
      {"not placed after placed: the button released",
       {{1, true, "VPne bouton 14 avec"}, {2, true, "vpNE - 17 avec"}}},
      {"placed unchecked while locked stays: the button stays",
       {{1, true, "VPne bouton 14 avec"}, {1, false, "Vpne bouton 6 avec"},
        {0, false, "vpne - 0 sans"}}},
      {"failures unchecked after not placed",
       {{2, true, "vpNE - 17 avec"}, {3, false, "vpNe - 16 avec"}, {2, false, "vpne - 0 sans"}}},
      {"the button: locked and placed", {{4, true, "VPne bouton 14 avec"}}},
      {"the button released keeps failures",
       {{3, true, "vpnE - 1 avec"}, {4, true, "VPne bouton 14 avec"}, {4, false, "vpne - 0 sans"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Fresh for each case but kept across its steps, since a step's result depends on what was
    // checked before. The string is compared after every step, not just the last.
    X::TCasesEtats e;
    for (const Pas& p : c.pas) {
      if (p.cas == 4)
        X::BasculerBoutonPlaces(e, p.valeur);
      else
        X::CocherCaseEtat(e, p.cas, p.valeur);
      EXPECT_EQ(Cases(e), p.apres);
    }
  }
}

TEST(CasesEtatsExtraction, CombosGiveTheCriteria) {
  // Session 0 is enough because the extraction is never applied; only its criteria are read.
  TExtractionRencontre x(0);
  // Returns -1 for an inactive criterion, so that off cannot be confused with a real value. The
  // pointer is used without a test, so only known names may be passed.
  const auto critere = [&](const char* nom) {
    const TCritereCardinal* c = x.Critere(nom);
    return c->Actif ? c->Valeur : -1;
  };
  // The length is the list position plus 2: position 8 gives 10 minutes and position 1 gives 3,
  // the shortest. Position 0 switches the criterion off.
  X::ChoisirDuree(x, 8);
  EXPECT_EQ(critere(TExtractionRencontre::CritereDuree), 10);
  X::ChoisirDuree(x, 1);
  EXPECT_EQ(critere(TExtractionRencontre::CritereDuree), 3);
  X::ChoisirDuree(x, 0);
  EXPECT_EQ(critere(TExtractionRencontre::CritereDuree), -1);
  // For wishes the list position is the criterion's value itself, and 0 again means off.
  X::ChoisirVoeuProfesseur(x, 3);
  EXPECT_EQ(critere(TExtractionRencontre::CritereVoeuProfesseur), 3);
  X::ChoisirVoeuResponsable(x, 1);
  EXPECT_EQ(critere(TExtractionRencontre::CritereVoeuResponsable), 1);
  X::ChoisirVoeuProfesseur(x, 0);
  EXPECT_EQ(critere(TExtractionRencontre::CritereVoeuProfesseur), -1);
}

TEST(CasesEtatsExtraction, TheChoiceOfAllResources) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::uint8_t, std::uint32_t>> items;
    bool force, offert;
  };
  // Force is expected where one meeting cannot hold everything chosen: two teachers, two rooms or
  // three parents. Offert is expected where both readings make sense, as with a teacher and a
  // student or two parents. Subjects are left out of the count, so two of them with one teacher
  // give neither.
  const std::vector<Cas> cas = {
      {"nothing", {}, false, false},
      {"a teacher", {{ResumeProfesseur, 5}}, false, false},
      {"subjects do not count", {{ResumeMatiere, 1}, {ResumeMatiere, 2}, {ResumeProfesseur, 5}},
       false, false},
      {"a teacher and a student", {{ResumeProfesseur, 5}, {ResumeEleve, 7}}, false, true},
      {"two teachers", {{ResumeProfesseur, 5}, {ResumeProfesseur, 6}}, true, false},
      {"two parents alone", {{ResumeResponsable, 5}, {ResumeResponsable, 6}}, false, true},
      {"three parents", {{ResumeResponsable, 5}, {ResumeResponsable, 6}, {ResumeResponsable, 7}},
       true, false},
      {"two rooms", {{ResumeSalle, 5}, {ResumeSalle, 6}}, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TResumeSelectionRencontres r;
    // The summary is reset before the items go in, so the choice depends on this case's items
    // alone.
    WinRbRct::ReinitialiserResume(r, 0);
    for (const auto& [genre, n] : c.items) WinRbRct::AjouterAuResume(n, 1, r, genre);
    const X::TChoixRessources choix = X::ChoixRessources(r);
    EXPECT_EQ(choix.Force, c.force);
    EXPECT_EQ(choix.Offert, c.offert);
  }
}

}  // namespace extraction_rencontres
}  // namespace zem::tests

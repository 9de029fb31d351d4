// The preferences of the teachers selected in the distribution by teacher:
// what several teachers share (subjects, levels, paired teachers), the
// changes made to all of them at once, and the questions asked before a
// change that goes against the services proposed to them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/repartition/WinAffPreferencesProfesseurs.h"
#include "model/repartition/WinAffRepartition.h"
#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfNiveau.h"
#include "model/services/WinRelationProfsIncompatibles.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/CoursDeTest.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace PP = WinAffPreferencesProfesseurs;
namespace PM = WinRelationProfMatiere;
namespace PN = WinRelationProfNiveau;
namespace PI = WinRelationProfsIncompatibles;
namespace SR = WinServiceRepartition;
namespace RC = WinRelationServiceRepartClasse;

// Checks what the distribution window shows and does for a selection of teachers: subject, level
// and pairing rows, changes made to the whole selection, and the questions asked before a change.
// SetUp adds two subjects, a third teacher and two levels to the inherited school; the static
// helpers then write links and services straight through the model, so that the PP functions are
// tested against data they did not make. The helpers lean on each table's current record, which a
// creation or a lookup moves, so a number or a buffer is read right after the call that positions
// it. The last test needs no school: it checks column widths by plain arithmetic.
class PreferencesProfesseurs : public EcoleAvecCours {
 protected:
  void SetUp() override {
    // The inherited setup comes first: the lines below already use the classes of e_, which this
    // class does not create.
    EcoleAvecCours::SetUp();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    // The number is taken before the next creation, which makes another subject the current one.
    francais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("LA", "Latin"));
    latin_ = WinMatiere::Unite().NumeroCourant();
    durand_ = Professeur("Durand");
    ASSERT_TRUE(WinNiveau::CreerNiveau("Sixième"));
    sixieme_ = WinNiveau::Unite().NumeroCourant();
    ASSERT_TRUE(WinNiveau::CreerNiveau("Cinquième"));
    cinquieme_ = WinNiveau::Unite().NumeroCourant();
    // The classes get their levels here because the level questions reach a level through the
    // classes of a service: a service for 6A counts for Sixième, one for 5B for Cinquième.
    ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e_.c6A, sixieme_, false));
    ASSERT_TRUE(WinClasse::ModifierNiveauClasse(e_.c5B, cinquieme_, false));
  }
  // A head service of a subject proposed to a teacher, for classes.
  static std::uint32_t Service(std::uint32_t matiere, std::uint32_t professeur,
                               const std::vector<std::uint32_t>& classes) {
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion can only stand in a function
    // returning void, and this one returns the service's number.
    EXPECT_TRUE(SR::CreerServiceRepartition(true, 0, matiere));
    const std::uint32_t s = SR::Unite().NumeroCourant();
    // The proposed teacher goes in Professeur, not in ProfInitial, the wished one. Both fields are
    // set in the current record's buffer, and one Modifier call then writes them.
    SR::Unite().Tampon()->Professeur = professeur;
    SR::Unite().Tampon()->EtatService = 1;
    EXPECT_TRUE(Xi::Modifier(SR::Unite().Handle()));
    for (std::uint32_t c : classes) EXPECT_TRUE(RC::CreerRelation(s, c));
    return s;
  }
  // The second call acts on the current relation, so it has to follow the creation directly.
  static void Matiere(std::uint32_t professeur, std::uint32_t matiere, bool principale) {
    ASSERT_TRUE(PM::CreerRelation(professeur, matiere));
    ASSERT_TRUE(PM::ModifierMatierePrincipaleRelationCourante(principale));
  }
  // Creation takes the priority but not the maximum, which is put in the new link's buffer and
  // written afterwards.
  static void Niveau(std::uint32_t professeur, std::uint32_t niveau, std::uint32_t ordre, std::uint32_t max) {
    ASSERT_TRUE(PN::CreerRelation(professeur, niveau, ordre));
    PN::Unite().Tampon()->NombreMaxClasses = max;
    ASSERT_TRUE(Xi::Modifier(PN::Unite().Handle()));
  }
  static bool Principale(std::uint32_t professeur, std::uint32_t matiere) {
    // The lookup takes the subject first, whereas PM::CreerRelation takes the teacher first; the
    // PN functions take the teacher first in both. All are plain 32-bit numbers, so the compiler
    // does not notice a swap.
    EXPECT_TRUE(PM::AllerALaRelation(matiere, professeur));
    return PM::Unite().Tampon()->MatierePrincipale;
  }
  // A teacher without the link gives a record of zeros, so a zero field alone does not prove that
  // the link exists; tests that need to know call PN::AllerALaRelation.
  static TRelationProfNiveau LienNiveau(std::uint32_t professeur, std::uint32_t niveau) {
    TRelationProfNiveau r{};
    if (PN::AllerALaRelation(professeur, niveau)) r = *PN::Unite().Tampon();
    return r;
  }
  // Subject rows as (subject, teachers, state).
  static std::vector<std::tuple<std::uint32_t, std::int32_t, std::int32_t>> LignesMatieres(
      const std::vector<std::uint32_t>& profs) {
    // Rows become tuples so that one comparison covers their values, their number and their order.
    std::vector<std::tuple<std::uint32_t, std::int32_t, std::int32_t>> v;
    for (const auto& l : PP::Matieres(profs)) v.emplace_back(l.Matiere, l.NombreProfesseurs, l.StatutMatiere);
    return v;
  }

  // GoogleTest builds a new fixture object for each test, so these start at zero and SetUp fills
  // them again every time.
  std::uint32_t francais_ = 0, latin_ = 0, durand_ = 0, sixieme_ = 0, cinquieme_ = 0;
};

TEST_F(PreferencesProfesseurs, SubjectRowsTellMainOptionalOrMixedInNameOrder) {
  Matiere(dupont_, maths_, true);
  Matiere(dupont_, latin_, false);
  Matiere(martin_, maths_, false);
  Matiere(martin_, francais_, true);
  Matiere(durand_, latin_, false);
  using L = std::tuple<std::uint32_t, std::int32_t, std::int32_t>;
  // Français, Latin, Mathématiques by their labels.
  EXPECT_EQ(LignesMatieres({}), (std::vector<L>{}));
  // State 0 is a main subject and 1 an optional one; the count is of selected teachers linked to
  // the subject.
  EXPECT_EQ(LignesMatieres({dupont_}), (std::vector<L>{{latin_, 1, 1}, {maths_, 1, 0}}));
  // Maths is main for Dupont and optional for Martin, hence two teachers and the mixed state 2.
  // French and Latin each have one linked teacher and keep that teacher's state.
  EXPECT_EQ(LignesMatieres({dupont_, martin_}),
            (std::vector<L>{{francais_, 1, 0}, {latin_, 1, 1}, {maths_, 2, 2}}));
  EXPECT_EQ(LignesMatieres({dupont_, durand_}), (std::vector<L>{{latin_, 2, 1}, {maths_, 1, 0}}));
}

TEST_F(PreferencesProfesseurs, SwitchingAddingAndRemovingSubjectsForEverySelectedTeacher) {
  Matiere(dupont_, maths_, false);
  Matiere(martin_, maths_, true);
  // The first selected teacher linked decides: Dupont's optional becomes main for both.
  PP::BasculerMatierePrincipale({durand_, dupont_, martin_}, maths_);
  // Durand is listed first but has no maths link, so he is passed over and Dupont decides. Martin
  // was main already and stays so: the new state is set for all, not flipped for each.
  EXPECT_TRUE(Principale(dupont_, maths_));
  EXPECT_TRUE(Principale(martin_, maths_));
  // Switching does not create a link for a selected teacher who had none.
  EXPECT_FALSE(PM::AllerALaRelation(maths_, durand_));
  PP::BasculerMatierePrincipale({martin_}, maths_);
  // Alone in the selection, Martin now decides: main becomes optional, and Dupont is untouched.
  EXPECT_FALSE(Principale(martin_, maths_));
  EXPECT_TRUE(Principale(dupont_, maths_));
  // Added as main; a link a teacher has stays as it is.
  PP::AjouterMatieres({martin_, durand_}, {maths_, latin_});
  // Martin's maths was made optional just above, which shows that adding does not raise an
  // existing link to main.
  EXPECT_FALSE(Principale(martin_, maths_));
  EXPECT_TRUE(Principale(durand_, maths_));
  EXPECT_TRUE(Principale(martin_, latin_));
  EXPECT_TRUE(Principale(durand_, latin_));
  PP::SupprimerMatiere({dupont_, martin_}, maths_);
  EXPECT_FALSE(PM::AllerALaRelation(maths_, dupont_));
  EXPECT_FALSE(PM::AllerALaRelation(maths_, martin_));
  EXPECT_TRUE(PM::AllerALaRelation(maths_, durand_));
}

TEST_F(PreferencesProfesseurs, LevelRowsShareOnlyWhatEveryTeacherHas) {
  Niveau(dupont_, sixieme_, 1, 3);
  Niveau(dupont_, cinquieme_, 2, 2);
  Niveau(martin_, sixieme_, 2, 3);
  Niveau(martin_, cinquieme_, 2, 4);
  // The priority comes first in the tuple, as it leads the order of the rows.
  const auto lignes = [&](const std::vector<std::uint32_t>& profs) {
    std::vector<std::tuple<std::int32_t, std::uint32_t, std::int32_t, std::int32_t>> v;
    for (const auto& l : PP::Niveaux(profs)) v.emplace_back(l.Ordre, l.Niveau, l.NombreProfesseurs, l.NombreMaxClasses);
    return v;
  };
  using L = std::tuple<std::int32_t, std::uint32_t, std::int32_t, std::int32_t>;
  // With one teacher the rows carry his own values, in order of priority.
  EXPECT_EQ(lignes({dupont_}), (std::vector<L>{{1, sixieme_, 1, 3}, {2, cinquieme_, 1, 2}}));
  // Priorities that differ show none (first), maxima that differ none.
  EXPECT_EQ(lignes({dupont_, martin_}), (std::vector<L>{{0, sixieme_, 2, 3}, {2, cinquieme_, 2, 0}}));
  EXPECT_EQ(lignes({durand_}), (std::vector<L>{}));
}

TEST_F(PreferencesProfesseurs, LevelChangesReachEveryLinkedTeacherAndAnExistingLevelKeepsItsPriority) {
  Niveau(dupont_, sixieme_, 3, 0);
  PP::AjouterNiveaux({dupont_, martin_}, {sixieme_, cinquieme_});
  // Dupont's priority of 3 survives the addition, while new links get 1, even his Cinquième, added
  // beside a level he already had.
  EXPECT_EQ(LienNiveau(dupont_, sixieme_).Ordre, 3u);
  EXPECT_EQ(LienNiveau(martin_, sixieme_).Ordre, 1u);
  EXPECT_EQ(LienNiveau(dupont_, cinquieme_).Ordre, 1u);
  PP::ModifierOrdreNiveau({dupont_, martin_, durand_}, sixieme_, 4);
  PP::ModifierMaxClassesNiveau({dupont_, martin_}, sixieme_, 12);
  for (std::uint32_t p : {dupont_, martin_}) {
    EXPECT_EQ(LienNiveau(p, sixieme_).Ordre, 4u);
    EXPECT_EQ(LienNiveau(p, sixieme_).NombreMaxClasses, 12u);
    EXPECT_EQ(LienNiveau(p, cinquieme_).NombreMaxClasses, 0u);
  }
  // Durand was in the selection for the priority change but had no link, and none was made for
  // him.
  EXPECT_FALSE(PN::AllerALaRelation(durand_, sixieme_));
  PP::SupprimerNiveau({martin_}, sixieme_);
  EXPECT_FALSE(PN::AllerALaRelation(martin_, sixieme_));
  EXPECT_TRUE(PN::AllerALaRelation(dupont_, sixieme_));
}

TEST_F(PreferencesProfesseurs, DeletionsAskOnlyWhenASelectedTeacherIsProposedForSuchAService) {
  // Only services are created here, no subject or level links: the questions depend on what is
  // proposed to the teachers, not on their preferences.
  Service(maths_, dupont_, {e_.c6A});
  Service(latin_, martin_, {e_.c5B});
  struct Cas {
    std::vector<std::uint32_t> profs;
    bool matiere;  // else the level
    std::uint32_t valeur;
    const char* debut;  // empty: no question
  };
  // The wording follows the number of teachers concerned, not the number selected: Dupont and
  // Durand together still give the singular for maths, since only Dupont has such a service.
  const Cas cas[] = {
      {{dupont_}, true, maths_, "Le professeur sélectionné est proposé"},
      {{dupont_, durand_}, true, maths_, "Le professeur sélectionné est proposé"},
      {{durand_}, true, maths_, ""},
      {{dupont_}, true, latin_, ""},
      {{dupont_, martin_}, true, francais_, ""},
      {{dupont_}, false, sixieme_, "Le professeur sélectionné est proposé pour un service d'une classe"},
      {{dupont_}, false, cinquieme_, ""},
      {{dupont_, martin_}, false, cinquieme_, "Le professeur sélectionné"},
  };
  for (const Cas& c : cas) {
    const std::string q = c.matiere ? PP::QuestionSuppressionMatiere(c.profs, c.valeur)
                                    : PP::QuestionSuppressionNiveau(c.profs, c.valeur);
    if (*c.debut == 0) {
      EXPECT_EQ(q, "") << c.valeur;
    } else {
      // rfind with position 0 can only match at the start, so a result of 0 means that the
      // question begins with this text.
      EXPECT_EQ(q.rfind(c.debut, 0), 0u) << q;
      EXPECT_NE(q.find("\r\nConfirmez-vous la suppression ?"), std::string::npos) << q;
    }
  }
  // With a maths service for Martin too, two selected teachers are concerned and the wording
  // changes to the plural form.
  Service(maths_, martin_, {e_.c6A});
  EXPECT_EQ(PP::QuestionSuppressionMatiere({dupont_, martin_}, maths_).rfind("L'un des professeurs sélectionnés", 0),
            0u);
}

TEST_F(PreferencesProfesseurs, ClassConflictsOverTheProposedServices) {
  // Dupont: French and Latin in 6A; Martin: maths in 5B; Durand: maths in 6A.
  Service(francais_, dupont_, {e_.c6A});
  Service(latin_, dupont_, {e_.c6A});
  Service(maths_, martin_, {e_.c5B});
  // Durand is the only one present in both classes, so he meets Dupont in 6A and Martin in 5B,
  // while those two share no class.
  Service(maths_, durand_, {e_.c6A, e_.c5B});
  // A teacher conflicts with himself when he has several subjects in one class, here French and
  // Latin in 6A.
  EXPECT_TRUE(PI::ProfesseursEnConflitDeClasse(dupont_, dupont_));
  EXPECT_FALSE(PI::ProfesseursEnConflitDeClasse(martin_, martin_));
  EXPECT_FALSE(PI::ProfesseursEnConflitDeClasse(durand_, durand_));  // one subject in two classes
  EXPECT_TRUE(PI::ProfesseursEnConflitDeClasse(dupont_, durand_));
  EXPECT_TRUE(PI::ProfesseursEnConflitDeClasse(martin_, durand_));
  EXPECT_FALSE(PI::ProfesseursEnConflitDeClasse(dupont_, martin_));
  // The questions: himself with several subjects; one or several selected
  // teachers sharing a class; none.
  const std::string lui = PP::QuestionIncompatibilite({dupont_}, dupont_);
  EXPECT_EQ(lui.rfind("Le professeur ", 0), 0u) << lui;
  EXPECT_NE(lui.find(" enseigne déjà plusieurs matières"), std::string::npos) << lui;
  EXPECT_NE(lui.find("\r\nConfirmez-vous l'incompatibilité ?"), std::string::npos) << lui;
  // Martin is both selected and the teacher to pair. Neither test finds a conflict: he has one
  // subject, and he shares no class with Dupont.
  const std::string un = PP::QuestionIncompatibilite({dupont_, martin_}, martin_);
  EXPECT_EQ(un, "");
  const std::string un2 = PP::QuestionIncompatibilite({dupont_}, durand_);
  EXPECT_EQ(un2.rfind("Le professeur sélectionné a une classe en commun avec ", 0), 0u) << un2;
  EXPECT_NE(un2.find(" !\r\n"), std::string::npos) << un2;
  const std::string plusieurs = PP::QuestionIncompatibilite({dupont_, martin_}, durand_);
  EXPECT_EQ(plusieurs.rfind("L'un des professeurs sélectionnés a une classe en commun avec ", 0), 0u)
      << plusieurs;
}

TEST_F(PreferencesProfesseurs, PairsAreMadeFromTheSelectedAndTakenAwayInEitherOrder) {
  // Pairs are stored with a direction; this one is made the other way round from those that
  // AjouterIncompatible creates below.
  ASSERT_TRUE(PI::CreerRelation(durand_, dupont_));
  // (Dupont, Durand) is made though (Durand, Dupont) exists; a pair with oneself counts.
  PP::AjouterIncompatible({dupont_, martin_}, durand_);
  EXPECT_TRUE(PI::AllerALaRelation(dupont_, durand_));
  EXPECT_TRUE(PI::AllerALaRelation(martin_, durand_));
  PP::AjouterIncompatible({dupont_}, dupont_);
  // The count is of pairs, not of teachers: Durand's row reaches 3 with two teachers selected,
  // from (Dupont, Durand), (Durand, Dupont) and (Martin, Durand).
  const auto lignes = PP::Incompatibles({dupont_, martin_});
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>> v;
  for (const auto& l : lignes) v.emplace_back(l.ProfesseurIncompatible, l.Professeur, l.NombreProfesseurs);
  using L = std::tuple<std::uint32_t, std::uint32_t, std::int32_t>;
  // In name order: Dupont (himself, once), Durand (two pairs from Dupont, one from Martin).
  EXPECT_EQ(v, (std::vector<L>{{dupont_, dupont_, 1}, {durand_, dupont_, 3}}));
  // One call takes away one pair per selected teacher, the selected-first one when it exists. The
  // reversed pair needs the second call below.
  PP::SupprimerIncompatible({dupont_, martin_}, durand_);
  EXPECT_FALSE(PI::AllerALaRelation(dupont_, durand_));
  EXPECT_FALSE(PI::AllerALaRelation(martin_, durand_));
  // Then the pair the other way round.
  EXPECT_TRUE(PI::AllerALaRelation(durand_, dupont_));
  PP::SupprimerIncompatible({dupont_}, durand_);
  EXPECT_FALSE(PI::AllerALaRelation(durand_, dupont_));
  EXPECT_TRUE(PI::AllerALaRelation(dupont_, dupont_));
}

// The columns of the window's lists brought to the list's width one pixel
// at a time, in turn from the first column, within their limits.
TEST(LargeursColonnesRepartition, ColumnsWidenAndNarrowInTurnWithinTheirLimits) {
  struct Cas {
    const char* Quoi;
    std::vector<std::int32_t> Largeurs, Minima, Maxima;
    std::int32_t Cible;
    std::vector<std::int32_t> Attendues;
  };
  // In the first case the widths total 30 for a target of 35: the five missing pixels go to
  // columns 1, 2, 3, 1, 2, giving 12, 12, 11. In the narrowing case ten pixels must go: the first
  // column can give 2 and the third 1, so the middle one gives 7 and ends at 13.
  const Cas cas[] = {
      {"the first columns take the odd pixels", {10, 10, 10}, {0, 0, 0}, {100, 100, 100}, 35,
       {12, 12, 11}},
      {"a column stops at its maximum, the others go on", {10, 10}, {0, 0}, {12, 100}, 30,
       {12, 18}},
      {"every column at its maximum: the target is not reached", {10, 10}, {0, 0}, {12, 20}, 40,
       {12, 20}},
      {"narrowed in turn, each down to its minimum", {20, 20, 20}, {18, 10, 19}, {40, 40, 40}, 50,
       {18, 13, 19}},
      {"every column at its minimum: the list stays wider", {20, 20}, {20, 15}, {40, 40}, 10,
       {20, 15}},
      {"a fixed column never moves", {16, 80}, {16, 60}, {16, 110}, 120, {16, 104}},
      {"already at the target", {30, 40}, {0, 0}, {50, 50}, 70, {30, 40}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(WinAffRepartition::AjusterLargeurs(c.Largeurs, c.Minima, c.Maxima, c.Cible),
              c.Attendues)
        << c.Quoi;
  // The tables keep each initial width within its limits.
  namespace AR = WinAffRepartition;
  // The tables are held as pointers, which carry no length, so each count is written by hand and
  // must follow its table: too small leaves columns unchecked, too large reads past the end.
  const std::pair<const AR::TLargeursColonne*, int> tables[] = {
      {AR::LargeursProfesseurs, 3}, {AR::LargeursMatieres, 2}, {AR::LargeursNiveaux, 3},
      {AR::LargeursIncompatibles, 1}, {AR::LargeursGrille, 9}};
  for (const auto& [table, n] : tables)
    for (int c = 0; c < n; ++c)
      for (int s = 0; s < 7; ++s) {
        // Each column has seven sets of widths, and the limits are checked within the same set.
        EXPECT_LE(table[c].Minimum[s], table[c].Initiale[s]) << table[c].Nom << " " << s;
        EXPECT_GE(table[c].Maximum[s], table[c].Initiale[s]) << table[c].Nom << " " << s;
      }
  EXPECT_EQ(WinAffRepartition::LargeursGrille[1].Minimum[6], 110);
  EXPECT_EQ(WinAffRepartition::LargeursGrille[1].Maximum[6], 190);
}

}  // namespace
}  // namespace zem::tests

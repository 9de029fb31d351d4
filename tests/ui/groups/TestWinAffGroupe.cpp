// Deleting groups: the default group and the groups courses use are
// refused with their reasons, the others deleted once the user agrees; and
// which groups are extracted.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/CoursDeLEcoleDeTest.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinGroupe.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/groups/WinAffGroupe.h"

namespace zem::tests {
namespace {
namespace suppression_groupes {

namespace G = WinAffGroupe;
// The kind under which a course's link to a group is stored. The same value writes the link in
// Utilise and looks it up in AllerALaRelationDuCours, so the two uses must agree.
constexpr std::uint8_t KGroupe = 1;

// Adds two groups that start with no course, so each test decides which of them becomes refusable.
class SuppressionGroupes : public CoursDeLEcoleDeTest {
 protected:
  void SetUp() override {
    CoursDeLEcoleDeTest::SetUp();
    for (const char* nom : {"Latin", "Chorale"}) {
      // CreerGroupe leaves the new group current, so its number is read at once, before the next
      // pass creates another. The first letter picks the member: 'L' fills latin_, the other name
      // chorale_.
      ASSERT_TRUE(WinGroupe::CreerGroupe(nom));
      (nom[0] == 'L' ? latin_ : chorale_) = WinGroupe::Unite().NumeroCourant();
    }
  }
  // Makes a new course at each call, so using a group twice gives it two courses.
  void Utilise(std::uint32_t groupe) { Lier(NouveauCours(), groupe, KGroupe); }
  static bool Existe(std::uint32_t g) { return WinGroupe::ExisteGroupe(g); }
  std::uint32_t latin_ = 0, chorale_ = 0;
};

// Works out the refusal and the question as plain texts. No dialogue opens, so no answer is
// scripted.
TEST_F(SuppressionGroupes, TheRefusalNamesItsGroupsAndReasons) {
  // The expected refusal reads this group's name from the base, so the case holds whatever the
  // default group is called.
  const std::uint32_t defaut = WinGroupe::NumeroGroupeParDefaut();
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> utilises;   // groups given a course
    std::vector<std::uint32_t> demandes;   // identifiers asked
    std::string refus;
    std::string question;  // empty: nothing asked
  };
  const std::uint32_t euro = e_.euro, soutien = e_.soutien;
  const Cas cas[] = {
      {"nothing refused, one group", {}, {latin_}, "", "Supprimer le groupe Latin ?"},
      {"nothing refused, two groups", {}, {latin_, chorale_}, "", "Supprimer ces 2 groupes ?"},
      {"component rows are left out",
       {},
       {latin_, (3u << 16) | latin_},
       "",
       "Supprimer le groupe Latin ?"},
      {"the default group alone",
       {},
       {defaut},
       "Le groupe " + std::string(WinGroupe::Unite().Valeur(defaut, &TGroupe::Nom)) +
           " ne peut pas être supprimé : c'est le groupe par défaut.",
       ""},
      {"one used among three",
       {latin_},
       {latin_, chorale_, soutien},
       "Le groupe Latin ne peut pas être supprimé : des cours l'utilisent.",
       "Supprimer les 2 autres groupes ?"},
      {"two refused for two reasons out of three",
       {latin_},
       {defaut, latin_, chorale_},
       "2 groupes sur 3 ne peuvent pas être supprimés : c'est le groupe par défaut ou des "
       "cours l'utilisent.",
       "Supprimer le groupe Chorale ?"},
      {"all refused", {latin_, euro}, {latin_, euro}, "Aucun de ces groupes ne peut être supprimé : des cours l'utilisent.", ""},
  };
  // Courses given in one case stay for the next ones: latin_ is in use from "one used among three"
  // onwards. The cases expecting it to be deletable must therefore come first, and soutien must
  // stay unused.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const std::uint32_t g : c.utilises) Utilise(g);
    const G::TSuppressionGroupes s =
        G::RetirerGroupesNonSupprimables(G::GroupesDesIdentifiants(c.demandes));
    EXPECT_EQ(s.Refus, c.refus);
    const G::TConfirmationGroupes q = G::ConfirmationSuppressionGroupes(s);
    EXPECT_EQ(q.Demander, !c.question.empty());
    // The line break appears only between two non-empty parts. With latin_ used among three
    // groups, the refusal, a break and "Supprimer les 2 autres groupes ?" follow each other; with
    // the default group alone, the refusal stands without a break.
    EXPECT_EQ(q.Texte, c.refus + (c.refus.empty() || c.question.empty() ? "" : "\n") + c.question);
  }
}

TEST_F(SuppressionGroupes, TheUserDecidesAndRefusedGroupsStay) {
  Utilise(latin_);
  reponses_.Repondre(mrNo);
  EXPECT_TRUE(G::SupprimerGroupes({latin_, chorale_}).empty());
  EXPECT_TRUE(Existe(chorale_));
  // The returned list is empty after Yes just as after No, so only Existe tells the two outcomes
  // apart.
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(G::SupprimerGroupes({latin_, chorale_}).empty());
  EXPECT_FALSE(Existe(chorale_));
  EXPECT_TRUE(Existe(latin_));
  // Only refused: told under its title, nothing asked.
  reponses_.Repondre(mrOk);
  // Messages pile up over the test, so the count is taken just before the call and must grow by
  // exactly one.
  const std::size_t avant = reponses_.MessagesAffiches().size();
  EXPECT_TRUE(G::SupprimerGroupes({latin_}).empty());
  ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
  EXPECT_EQ(reponses_.MessagesAffiches().back().Titre, "Suppression impossible");
  EXPECT_TRUE(Existe(latin_));
}

// Taking the name of groups off their courses deletes them whatever uses
// them (a component row standing for its group), never the default group;
// the courses stay, without the group; "Non" changes nothing.
TEST_F(SuppressionGroupes, TheNameOfTheGroupsIsTakenOffTheirCourses) {
  const std::uint32_t defaut = WinGroupe::NumeroGroupeParDefaut();
  const std::uint32_t cours = NouveauCours();
  Lier(cours, latin_, KGroupe);
  const auto lie = [&] {
    return WinRelationCoursRessource::AllerALaRelationDuCours(cours, KGroupe, latin_);
  };
  // The link must exist beforehand, or its absence at the end would prove nothing.
  ASSERT_TRUE(lie());
  reponses_.Repondre(mrNo);
  EXPECT_TRUE(G::SupprimerGroupesEtCours({latin_}).empty());
  ASSERT_FALSE(reponses_.MessagesAffiches().empty());
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Voulez-vous enlever le nom des groupes sélectionnés de leurs cours (les groupes seront "
            "supprimés) ?");
  EXPECT_TRUE(Existe(latin_));
  EXPECT_TRUE(lie());
  reponses_.Repondre(mrYes);
  // A component row carries its group's number in the low bits: were chorale_ 5, the identifier
  // would be 0x30005. Here it deletes chorale_, whereas GroupesDesIdentifiants leaves such rows
  // out. The default group is skipped without stopping the others.
  EXPECT_EQ(G::SupprimerGroupesEtCours({defaut, latin_, (3u << 16) | chorale_}),
            (std::vector<std::uint32_t>{std::min(latin_, chorale_), std::max(latin_, chorale_)}));
  EXPECT_FALSE(Existe(latin_));
  EXPECT_FALSE(Existe(chorale_));
  EXPECT_TRUE(Existe(defaut));
  EXPECT_TRUE(WinCours::Unite().Existe(cours));
  EXPECT_FALSE(lie());
}

TEST_F(SuppressionGroupes, ExtractionModes) {
  const std::uint32_t defaut = WinGroupe::NumeroGroupeParDefaut();
  // Lists the groups in a fixed order, which the expected vectors must follow because they are
  // compared element by element.
  const auto extraits = [&] {
    std::vector<std::uint32_t> v;
    for (const std::uint32_t g : {e_.euro, e_.soutien, latin_, chorale_})
      if (WinGroupe::Unite().Valeur(g, &TGroupe::EstExtrait)) v.push_back(g);
    return v;
  };
  const bool defautAvant = WinGroupe::Unite().Valeur(defaut, &TGroupe::EstExtrait);
  struct Cas {
    int mode;
    std::vector<std::uint32_t> selection, apres;
  };
  // Each row starts from the extraction the previous one left, so their order matters. Mode 0
  // extracts all four, 1 exactly the selection, 2 takes the selection out and 3 adds it: {latin_,
  // chorale_} minus latin_ leaves chorale_, then adding euro gives both. An empty selection
  // changes nothing in mode 2 but empties the extraction in mode 1.
  const Cas cas[] = {
      {0, {}, {e_.euro, e_.soutien, latin_, chorale_}},
      {1, {latin_, chorale_}, {latin_, chorale_}},
      {2, {latin_}, {chorale_}},
      {2, {}, {chorale_}},
      {3, {e_.euro}, {e_.euro, chorale_}},
      {1, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.mode);
    G::ExtraireGroupes(c.mode, c.selection);
    EXPECT_EQ(extraits(), c.apres);
  }
  // The default group keeps the flag it had before the first row, even though mode 0 extracts the
  // other groups.
  EXPECT_EQ(WinGroupe::Unite().Valeur(defaut, &TGroupe::EstExtrait), defautAvant);
}

}  // namespace suppression_groupes
}  // namespace
}  // namespace zem::tests

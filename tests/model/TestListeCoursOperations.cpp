// The course list's changes that other windows hand over, on the small
// school with two courses and a parent with one child: a new duration keeps
// a placed course at its place or is refused, and a store failure on the
// way leaves every course as it was; a new frequency for a course not
// placed; the deletion of courses after its confirmation, whole or not at
// all. Every table's check holds after each, and the journal undoes each.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "CoursDeTest.h"
#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "generateur/Generateur.h"
#include "model/courses/ListeCoursOperations.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace C = WinCours;
namespace O = ListeCoursOperations;

// What the operations may change of every course, and the links.
using TEtatCours = std::tuple<std::uint32_t, std::int32_t, std::uint8_t, std::int32_t, std::uint8_t,
                              std::uint8_t, TypeDomaineHebdomadaire>;
std::vector<TEtatCours> EtatDesCours() {
  std::vector<TEtatCours> v;
  C::Unite().Parcourir(0, [&] {
    const TCours& c = *C::Unite().Tampon();
    v.emplace_back(C::Unite().NumeroCourant(), c.Duree, c.Etat, c.Place, c.Periode,
                   c.ChoixSemaine, c.DomaineCours);
    return false;
  });
  v.emplace_back(WinRelationCoursRessource::NombreDeRelations(), 0, 0, 0, 0, 0,
                 TypeDomaineHebdomadaire{});
  return v;
}

// The message a refusal raises (empty when none).
std::string Refus(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const EZem& e) {
    return e.what();
  }
  return {};
}

class OperationsListeCours : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    // The weeks of the year and of each kind, which a placed course takes.
    generateur::SemainesDeLAnnee(true);
    pere_ = Cours(C::Enseignement);
    fils_ = Cours(C::Enseignement);
    ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere_, fils_));
    for (const auto& [cours, parente] : {std::pair{pere_, C::CoursPereDeFils},
                                         std::pair{fils_, C::CoursFils}}) {
      ASSERT_TRUE(C::AllerAuCours(cours));
      C::Unite().Tampon()->Parente = parente;
      if (parente == C::CoursFils) C::Unite().Tampon()->Place = 0;
      C::Unite().Tampon()->Duree = parente == C::CoursFils ? 1 : 2;
      ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
    parJour_ = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour;
    ASSERT_GE(parJour_, 3);
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // The course placed at a place of the week, every week.
  static void Placer(std::uint32_t cours, std::int32_t place) {
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::PlacerCoursCourant(C::Pose, false, Annee(), WinFrequence::SemaineAB, place);
  }
  static TCours Lu(std::uint32_t cours) { return Article(C::Unite(), cours); }

  std::uint32_t pere_ = 0, fils_ = 0;
  std::int32_t parJour_ = 0;
};

TEST_F(OperationsListeCours, ADurationChangeKeepsAPlacedCourseAtItsPlaceOrChangesNothing) {
  struct TCas {
    const char* Quoi;
    bool Place;
    // The place within the first day (from its end when negative).
    std::int32_t Debut;
    std::int32_t Duree;
    const char* Refus;  // null: accepted
    // The store's n-th update of a course refused (0: none).
    int Panne;
  };
  const TCas cas[] = {
      {"a course not placed", false, 0, 3, nullptr, 0},
      {"a placed course lengthened", true, 0, 2, nullptr, 0},
      {"a placed course shortened", true, 1, 1, nullptr, 0},
      {"a placed course passing its day's end", true, -1, 2,
       "ListeCoursOperations_DureeHorsJournee", 0},
      {"no duration", false, 0, 0, "ListeCoursOperations_DureeImpossible", 0},
      {"the store refusing to take it off its place", true, 0, 2,
       "ListeCoursOperations_DureeImpossible", 1},
      {"the store refusing to put it back", true, 0, 2, "ListeCoursOperations_DureeImpossible",
       3},
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    ASSERT_TRUE(C::ModifierDureeCours(c1_, k.Duree == 1 ? 2 : 1));
    const std::int32_t place = k.Debut < 0 ? parJour_ + k.Debut : k.Debut;
    if (k.Place) Placer(c1_, place);
    const TCours avant = Lu(c1_);
    const std::vector<TEtatCours> etat = EtatDesCours();
    Xi::TJournal journal;
    std::string refus;
    {
      void* cours = C::Unite().Handle();
      Xi::DefinirInjecteur([cours, rang = k.Panne, vus = 0](char o, const void* h) mutable {
        return rang != 0 && o == 'M' && h == cours && ++vus == rang;
      });
      refus = Refus([&] { O::ModifierDureeCours(c1_, k.Duree); });
      Xi::DefinirInjecteur({});
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    if (k.Refus != nullptr) {
      EXPECT_EQ(refus, Traduction::Traduire(k.Refus));
      EXPECT_TRUE(EtatDesCours() == etat);
      continue;
    }
    EXPECT_EQ(refus, "");
    const TCours apres = Lu(c1_);
    EXPECT_EQ(apres.Duree, k.Duree);
    EXPECT_EQ(apres.Etat, avant.Etat);
    EXPECT_EQ(apres.Place, avant.Place);
    EXPECT_TRUE(apres.DomaineCours == avant.DomaineCours);
    journal.Annuler();
    EXPECT_TRUE(EtatDesCours() == etat) << "the journal takes it back";
  }
}

TEST_F(OperationsListeCours, AParentKeepsItsChildrenWithinItAndAChildIsChangedThroughIt) {
  ASSERT_TRUE(C::ModifierDureeCours(fils_, 2));
  ASSERT_TRUE(C::AllerAuCours(fils_));
  C::Unite().Tampon()->Place = 1;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ASSERT_TRUE(C::ModifierDureeCours(pere_, 3));
  const std::vector<TEtatCours> etat = EtatDesCours();
  EXPECT_EQ(Refus([&] { O::ModifierDureeCours(pere_, 2); }),
            Traduction::Traduire("ListeCoursOperations_DureeFils"));
  EXPECT_EQ(Refus([&] { O::ModifierDureeCours(fils_, 1); }),
            Traduction::Traduire("ListeCoursOperations_DureeImpossible"));
  EXPECT_TRUE(EtatDesCours() == etat);
  EXPECT_EQ(Refus([&] { O::ModifierDureeCours(pere_, 4); }), "");
  EXPECT_EQ(Lu(pere_).Duree, 4);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(OperationsListeCours, TheFrequencyOfACourseNotPlacedIsWrittenAndAPlacedOneRefused) {
  struct TCas {
    std::uint8_t Periode, Choix;
  } const cas[] = {{WinFrequence::SemaineQ, 1},
                   {WinFrequence::SemaineQ, 2},
                   {WinFrequence::SemaineQ, 3},
                   {WinFrequence::SemaineAB, 3}};
  Xi::TJournal journal;
  const std::vector<TEtatCours> etat = EtatDesCours();
  for (const TCas& k : cas) {
    EXPECT_EQ(Refus([&] { O::ModifierFrequenceCours(c2_, k.Periode, k.Choix); }), "");
    EXPECT_EQ(Lu(c2_).Periode, k.Periode);
    EXPECT_EQ(Lu(c2_).ChoixSemaine, k.Choix);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  journal.Annuler();
  EXPECT_TRUE(EtatDesCours() == etat);
  // A placed course and a child are refused, nothing written.
  Placer(c1_, 0);
  const std::vector<TEtatCours> place = EtatDesCours();
  for (const std::uint32_t c : {c1_, fils_})
    EXPECT_EQ(Refus([&] { O::ModifierFrequenceCours(c, WinFrequence::SemaineQ, 1); }),
              Traduction::Traduire("ListeCoursOperations_FrequenceImpossible"));
  EXPECT_TRUE(EtatDesCours() == place);
}

TEST_F(OperationsListeCours, CoursesAreDeletedAfterTheConfirmationWholeOrNotAtAll) {
  const std::vector<TEtatCours> etat = EtatDesCours();
  // Declined: nothing goes.
  reponses_.Repondre(mrNo);
  EXPECT_TRUE(O::SupprimerCours({c2_, c1_}).empty());
  EXPECT_TRUE(EtatDesCours() == etat);
  // A failure on the second deletion keeps the first.
  reponses_.Repondre(mrYes);
  {
    void* cours = C::Unite().Handle();
    Xi::DefinirInjecteur([cours, vus = 0](char o, const void* h) mutable {
      return o == 'S' && h == cours && ++vus == 2;
    });
    EXPECT_EQ(Refus([&] { O::SupprimerCours({c2_, c1_}); }),
              Traduction::Traduire("ListeCoursOperations_SuppressionImpossible"));
    Xi::DefinirInjecteur({});
  }
  EXPECT_TRUE(EtatDesCours() == etat);
  // The child is passed over, the count asked is that of the others.
  reponses_.Repondre(mrYes);
  Xi::TJournal journal;
  EXPECT_EQ(O::SupprimerCours({c2_, fils_, c1_, c2_}), (std::vector<std::uint32_t>{c2_, c1_}));
  const std::vector<std::string> textes = Messages();
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes.back(), "Voulez-vous supprimer 2 cours ?");
  EXPECT_FALSE(C::ExisteCours(c1_));
  EXPECT_FALSE(C::ExisteCours(c2_));
  EXPECT_TRUE(C::ExisteCours(fils_));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  journal.Annuler();
  EXPECT_TRUE(EtatDesCours() == etat);
}

}  // namespace
}  // namespace zem::tests

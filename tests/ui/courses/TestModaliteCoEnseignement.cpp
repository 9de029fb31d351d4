// The modality and the co-teaching flag of the selected courses: how the
// chooser's box starts, which courses may take the flag (with a modality:
// nothing in the way; alone: a distribution mode, precisions and the links'
// own values cleared first), the room precisions deleted, a father's
// children that had its modality following it, the courses refused left as
// they were and counted.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPrecision.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/courses/WinPreci.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace A = WinAffCours;
namespace M = WinAffCoursModification;
namespace P = WinPrecision;
using TCase = M::TCaseCoEnseignement;
using Traduction::Traduire;

TCours Lu(std::uint32_t c) {
  TCours k{};
  C::Unite().CopierArticle(c, &k);
  return k;
}

std::uint32_t NombrePrecisions(std::uint32_t cours) {
  std::uint32_t n = 0;
  P::ParcourirPrecisionsDuCours(cours, [&n](void*) { return ++n, false; }, nullptr);
  return n;
}

// A small school with: Duo, two teachers (Dupont, Martin) of 6A in room
// 101; Solo, one teacher; a father of two children, one with a modality of
// its own.
struct EcoleCoEns : EcoleGrilles {
  std::uint32_t Duo = 0, Solo = 0, Pere = 0, F1 = 0, F2 = 0;
  std::uint32_t Atelier = 0, Groupe = 0, Autre = 0;
  bool confirmer_ = false;
  EcoleCoEns() {
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    EXPECT_TRUE(WinModalite::CreerModalite(0, "AT", "Atelier"));
    Atelier = WinModalite::Unite().NumeroCourant();
    EXPECT_TRUE(WinModalite::CreerModalite(0, "GR", "Groupe"));
    Groupe = WinModalite::Unite().NumeroCourant();
    EXPECT_TRUE(WinModalite::CreerModalite(0, "AU", "Autre"));
    Autre = WinModalite::Unite().NumeroCourant();
    Duo = Cours(Francais, 2, AB,
                {{L::Professeur, Dupont}, {L::Professeur, Martin}, {L::Classe, c6A}, {L::Salle, s101}});
    Solo = Cours(Maths, 2, AB, {{L::Professeur, Bernard}, {L::Classe, c5B}});
    Pere = Cours(Maths, 2, AB, {{L::Classe, c5B}});
    F1 = Cours(Maths, 2, AB, {{L::Professeur, Dupont}});
    F2 = Cours(Maths, 2, AB, {{L::Professeur, Martin}});
    Filiation(Pere, {{F1, 0}, {F2, 0}});
    EXPECT_TRUE(C::AllerAuCours(F2));
    EXPECT_TRUE(C::ModifierModaliteCoursCourant(Autre));
    for (const std::uint32_t c : {Duo, Solo, Pere, F1, F2}) {
      EXPECT_TRUE(C::AllerAuCours(c));
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
    confirmer_ = WinParametreUtilisateur::Parametres().Confirmer;
    WinParametreUtilisateur::Parametres().Confirmer = true;
    WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
  }
  ~EcoleCoEns() {
    WinParametreUtilisateur::Parametres().Confirmer = confirmer_;
    A::SelectionnerCours({});
  }
  // Duo given what keeps it from co-teaching but can be cleared: a
  // distribution mode, a room precision for Dupont, Martin's class
  // excluded, and Martin's own weighting.
  void EncombrerDuo() {
    const std::vector<std::uint32_t> profs = L::RelationsDuCours(Duo, L::Professeur);
    ASSERT_EQ(profs.size(), 2u);
    ASSERT_TRUE(C::AllerAuCours(Duo));
    ASSERT_TRUE(C::ModifierModeRepartitionCoursCourant(1));
    ASSERT_TRUE(P::CreerPrecision(profs[0], Duo, Dupont, s101, 4));
    ASSERT_TRUE(P::ModifierNbRessourcesPrecisionCourante(1));
    ASSERT_TRUE(P::CreerPrecision(profs[1], Duo, Martin, c6A, 2));
    ASSERT_TRUE(P::ModifierNbRessourcesPrecisionCourante(1));
    ASSERT_TRUE(L::Unite().AllerA(profs[1]));
    const std::uint32_t ponderation = WinPonderation::NumeroPonderationParDefaut();
    ASSERT_NE(ponderation, 0u);
    ASSERT_TRUE(L::ModifierPonderationRelationCourante(ponderation));
  }
};

TEST(ModaliteCoEnseignement, TheBoxStartsAsTheCoursesHaveTheFlag) {
  EcoleCoEns e;
  ASSERT_TRUE(C::AllerAuCours(e.Duo));
  ASSERT_TRUE(C::ModifierCoEnseignementCoursCourant(true));
  EXPECT_EQ(M::CaseCoEnseignementDe({e.Solo, e.Pere}), TCase::Decochee);
  EXPECT_EQ(M::CaseCoEnseignementDe({e.Duo}), TCase::Cochee);
  EXPECT_EQ(M::CaseCoEnseignementDe({e.Duo, e.Solo}), TCase::Grisee);
}

TEST(ModaliteCoEnseignement, TheFlagAloneClearsWhatCanBeClearedAndRefusesTheRest) {
  EcoleCoEns e;
  e.EncombrerDuo();
  ASSERT_EQ(NombrePrecisions(e.Duo), 2u);
  const TCours soloAvant = Lu(e.Solo);
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);  // the question on the two courses
  reponses.Repondre(mrOk);   // the count
  A::SelectionnerCours({e.Duo, e.Solo});
  EXPECT_EQ(M::AppliquerModalite(0, 1), 1);
  // Duo co-teaches: no mode, no precision, no own weighting left.
  const TCours duo = Lu(e.Duo);
  EXPECT_TRUE(duo.CoEnseignement);
  EXPECT_EQ(duo.ModeRepartition, 0);
  EXPECT_EQ(NombrePrecisions(e.Duo), 0u);
  for (const std::uint32_t lien : L::RelationsDuCours(e.Duo, L::Professeur)) {
    ASSERT_TRUE(L::Unite().AllerA(lien));
    EXPECT_FALSE(L::RelationCouranteAvecValeursPropres()) << lien;
  }
  ASSERT_TRUE(C::AllerAuCours(e.Duo));
  EXPECT_TRUE(C::CoEnseignementPossibleCoursCourant(WinDomaine::AnneeComplete));
  // Solo has one teacher: left as it was, and counted.
  EXPECT_FALSE(Lu(e.Solo).CoEnseignement);
  EXPECT_EQ(Lu(e.Solo).DomainePotentiel, soloAvant.DomainePotentiel);
  ASSERT_EQ(reponses.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses.MessagesAffiches()[1].Texte,
            Traduire("WinAffCoursDesCoursPasModifies") + " (1/2)");
  EXPECT_EQ(A::CopierSelectionCours(), std::vector<std::uint32_t>{e.Duo});
}

TEST(ModaliteCoEnseignement, WithAModalityTheFlagNeedsNothingInTheWay) {
  EcoleCoEns e;
  e.EncombrerDuo();
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  A::SelectionnerCours({e.Duo});
  // Its precisions stand in the way: neither the flag nor the modality.
  EXPECT_EQ(M::AppliquerModalite(e.Atelier, 1), 0);
  EXPECT_FALSE(Lu(e.Duo).CoEnseignement);
  EXPECT_NE(Lu(e.Duo).Modalite, e.Atelier);
  EXPECT_EQ(NombrePrecisions(e.Duo), 2u);
  // Cleared, the course takes both; its room precisions go first (none
  // left to take here) and the flag is cleared again with no condition.
  WinPreci::ReinitialiserPrecisionsDuCours(e.Duo);
  ASSERT_TRUE(C::AllerAuCours(e.Duo));
  ASSERT_TRUE(C::ModifierModeRepartitionCoursCourant(0));
  A::SelectionnerCours({e.Duo});
  EXPECT_EQ(M::AppliquerModalite(e.Atelier, 1), 1);
  EXPECT_TRUE(Lu(e.Duo).CoEnseignement);
  EXPECT_EQ(Lu(e.Duo).Modalite, e.Atelier);
  A::SelectionnerCours({e.Duo});
  EXPECT_EQ(M::AppliquerModalite(0, 0), 1);
  EXPECT_FALSE(Lu(e.Duo).CoEnseignement);
  // The flag alone asked of a course that already holds it: not changed.
  reponses.Repondre(mrOk);
  A::SelectionnerCours({e.Duo});
  EXPECT_EQ(M::AppliquerModalite(0, 0), 0);
}

TEST(ModaliteCoEnseignement, AFathersChildrenWithItsModalityFollowIt) {
  EcoleCoEns e;
  const std::uint32_t avant = Lu(e.Pere).Modalite;
  ASSERT_EQ(Lu(e.F1).Modalite, avant);
  ReponsesScriptees reponses;
  A::SelectionnerCours({e.Pere});
  EXPECT_EQ(M::AppliquerModalite(e.Groupe, -1), 1);
  EXPECT_EQ(Lu(e.Pere).Modalite, e.Groupe);
  EXPECT_EQ(Lu(e.F1).Modalite, e.Groupe);
  EXPECT_EQ(Lu(e.F2).Modalite, e.Autre) << "a child's own modality is kept";
  // A father cannot co-teach: the flag with the modality refuses it whole.
  reponses.Repondre(mrOk);
  A::SelectionnerCours({e.Pere});
  EXPECT_EQ(M::AppliquerModalite(e.Atelier, 1), 0);
  EXPECT_EQ(Lu(e.Pere).Modalite, e.Groupe);
  EXPECT_FALSE(Lu(e.Pere).CoEnseignement);
  // Every course holding the modality and no flag asked: nothing at all.
  const std::size_t vus = reponses.MessagesAffiches().size();
  A::SelectionnerCours({e.Pere});
  EXPECT_EQ(M::AppliquerModalite(e.Groupe, -1), 0);
  EXPECT_EQ(reponses.MessagesAffiches().size(), vus);
}

TEST(ModaliteCoEnseignement, TheRoomPrecisionsGoWhenTheFlagIsSet) {
  EcoleCoEns e;
  // A room precision only: the flag alone clears it (bit 0x20), and the
  // room deletion by genre leaves nothing either way.
  const std::vector<std::uint32_t> profs = L::RelationsDuCours(e.Duo, L::Professeur);
  ASSERT_TRUE(P::CreerPrecision(profs[1], e.Duo, e.Martin, e.s101, 4));
  ASSERT_TRUE(P::ModifierNbRessourcesPrecisionCourante(1));
  ASSERT_TRUE(C::AllerAuCours(e.Duo));
  std::uint8_t obstacles = 0xFF;
  EXPECT_EQ(C::ObstaclesCoEnseignementCoursCourant(WinDomaine::AnneeComplete) & 0x20, 0x20);
  EXPECT_TRUE(C::PreparerCoEnseignementCoursCourant(WinDomaine::AnneeComplete, obstacles));
  EXPECT_EQ(obstacles, 0);
  EXPECT_EQ(NombrePrecisions(e.Duo), 0u);
  // On Solo, one teacher: refused with the reason, nothing cleared.
  ASSERT_TRUE(C::AllerAuCours(e.Solo));
  ASSERT_TRUE(C::ModifierModeRepartitionCoursCourant(1));
  EXPECT_FALSE(C::PreparerCoEnseignementCoursCourant(WinDomaine::AnneeComplete, obstacles));
  EXPECT_EQ(obstacles & 0x01, 0x01);
  EXPECT_EQ(Lu(e.Solo).ModeRepartition, 1);
}

// A course made from two others carries their precisions: each teacher
// keeps the classes and rooms it had there, its part taken as its class.
TEST(ReporterPrecisions, EachTeacherKeepsWhatTheMergedCoursesGaveIt) {
  EcoleCoEns e;
  const std::uint32_t s1 = e.Cours(e.Francais, 2, AB,
                                   {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin},
                                    {L::Classe, e.c6A}, {L::Classe, e.c5B}, {L::Salle, e.s101}});
  const std::uint32_t s2 = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Dupont}, {L::PartieDeClasse, e.g1}});
  const std::vector<std::uint32_t> profs = L::RelationsDuCours(s1, L::Professeur);
  ASSERT_EQ(profs.size(), 2u);
  // In s1 Dupont does not take 5B and has room 101.
  ASSERT_TRUE(P::CreerPrecision(profs[0], s1, e.Dupont, e.c5B, 2));
  ASSERT_TRUE(P::ModifierNbRessourcesPrecisionCourante(1));
  ASSERT_TRUE(P::CreerPrecision(profs[0], s1, e.Dupont, e.s101, 4));
  ASSERT_TRUE(P::ModifierNbRessourcesPrecisionCourante(1));
  const std::uint32_t n = e.Cours(e.Francais, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Martin}, {L::Classe, e.c6A},
                                   {L::Classe, e.c5B}, {L::Salle, e.s101}, {L::Salle, e.s102}});
  ASSERT_TRUE(C::AllerAuCours(n));
  WinPreci::ReporterPrecisionsCours({s1, s2});
  EXPECT_EQ(C::Unite().NumeroCourant(), n);
  const auto avec = [n](std::uint8_t info, std::uint32_t prof, std::uint8_t genre) {
    TListesRessources r;
    WinPreci::RessourcesAssociees(info, n, prof, 0, WinDomaine::AnneeComplete, r);
    return r.Ressources[genre];
  };
  using Liste = std::vector<std::uint32_t>;
  EXPECT_EQ(avec(tiaClasses, e.Dupont, 2), Liste{e.c6A});
  EXPECT_EQ(avec(tiaClasses, e.Martin, 2), (Liste{std::min(e.c6A, e.c5B), std::max(e.c6A, e.c5B)}));
  EXPECT_EQ(avec(tiaSalles, e.Dupont, 4), Liste{e.s101});
  EXPECT_TRUE(avec(tiaSalles, e.Martin, 4).empty());
}

}  // namespace
}  // namespace zem::tests

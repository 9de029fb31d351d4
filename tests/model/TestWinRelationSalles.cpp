// The members of the room groups: the walks up and down the groups, the
// rooms that may join a group, no group ever inside itself, the ranks, the
// unavailabilities that follow a room in and out of a group, the layout of
// files before version 11, the checks and the merge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "SallesDeTest.h"
#include "framework/ArrayOfCardinal.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace S = WinSalle;
namespace RS = WinRelationSalles;

// Checks the room group relations on a small nested base that SetUp builds afresh for each test: A
// holds B and Q, B holds R, Libre stands alone. Tests change memberships through the relation
// functions, or write records straight into the tables to get states those functions refuse, then
// read the result back through walks, ranks, messages or hooks placed in RS::Services. Many calls
// work on a current record that an earlier call has chosen, so their order matters.
class GroupesDeSalles : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    // A of 6 holds B of 2 (which holds R) and the simple room Q; the room
    // Libre belongs to no group.
    a_ = NouvelleSalle("A", 6);
    b_ = NouvelleSalle("B", 2);
    r_ = NouvelleSalle("R");
    q_ = NouvelleSalle("Q");
    libre_ = NouvelleSalle("Libre");
    AjouterAuGroupe(a_, b_);
    AjouterAuGroupe(a_, q_);
    AjouterAuGroupe(b_, r_);
  }
  // A test that declares CommandesDesModifications has to take its commands with Prendre before it
  // ends, or this check fails. The other tests change groups without leaving a command in the
  // queue.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  // Collects names in the order of the walk. The action returns false to go on to the next room,
  // and NomSalleCourante works because the walk has made that room current. The bits of membres
  // choose which kinds of member are reported.
  std::vector<std::string> Noms(std::uint32_t groupe, int membres) {
    std::vector<std::string> noms;
    RS::ParcourirSallesDuGroupe(
        groupe,
        [&] {
          EXPECT_TRUE(RS::ParcoursGroupeEnCours);
          noms.push_back(S::NomSalleCourante());
          return false;
        },
        membres);
    return noms;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t a_ = 0, b_ = 0, r_ = 0, q_ = 0, libre_ = 0;
};

TEST_F(GroupesDeSalles, TheWalksGoUpToTheOutermostGroupAndDownToTheRoomsInside) {
  EXPECT_EQ(RS::GroupeDeSallesDeLaSalle(libre_), 0u);
  EXPECT_EQ(RS::GroupeDeSallesRacineDeLaSalle(libre_), 0u);
  // A room counts as inside itself, even one that belongs to no group.
  EXPECT_TRUE(RS::SalleEstDansGroupeDeSalles(libre_, libre_));
  EXPECT_EQ(RS::GroupeDeSallesDeLaSalle(r_), b_);
  EXPECT_EQ(RS::GroupeDeSallesRacineDeLaSalle(r_), a_);
  EXPECT_TRUE(RS::SalleEstDansGroupeDeSalles(r_, a_));
  EXPECT_FALSE(RS::SalleEstDansGroupeDeSalles(a_, r_));
  EXPECT_FALSE(RS::SalleEstDansGroupeDeSalles(q_, b_));
  TArrayOfCardinal englobants;
  // The list starts with the room itself and goes outwards, so R, two groups deep, gives three
  // entries.
  ASSERT_TRUE(RS::AjouterGroupesEnglobants(&englobants, r_, true));
  ASSERT_EQ(englobants.NombreElements(), 3);
  EXPECT_EQ(englobants.LireCellule(0), r_);
  EXPECT_EQ(englobants.LireCellule(1), b_);
  EXPECT_EQ(englobants.LireCellule(2), a_);
  EXPECT_FALSE(RS::AjouterGroupesEnglobants(nullptr, r_, true));
  ASSERT_TRUE(RS::AllerAuGroupeDeSallesRacineDeLaSalle(r_));
  EXPECT_EQ(S::Unite().NumeroCourant(), a_);
  // Down: B (a group, flag 2) then R (flag 4), Q (flag 1); the flags alone.
  EXPECT_EQ(Noms(a_, 7), (std::vector<std::string>{"B", "R", "Q"}));
  EXPECT_EQ(Noms(a_, 1), (std::vector<std::string>{"Q"}));
  EXPECT_EQ(Noms(a_, 2), (std::vector<std::string>{"B"}));
  // With 5 = 1 + 4 the walk still goes down into B to find R, though B itself is not reported.
  // Flag 1 alone misses R, which is not directly in A.
  EXPECT_EQ(Noms(a_, 5), (std::vector<std::string>{"R", "Q"}));
  EXPECT_FALSE(RS::ParcoursGroupeEnCours);
  // B counts for its 2 occurrences and Q for 1, so flags 3 give 3; flag 4 adds the single R and
  // gives 4.
  EXPECT_EQ(RS::NombreDOccurencesDesSallesDuGroupe(a_, 3), 3);
  EXPECT_EQ(RS::NombreDOccurencesDesSallesDuGroupe(a_, 7), 4);
  ASSERT_TRUE(S::AllerALaSalle(a_));
  // The question is put to the current room. Answering it depends on the members of A, yet A must
  // still be current afterwards, as the next check shows.
  EXPECT_TRUE(RS::GroupeDeSallesCourantContientGroupe());
  EXPECT_EQ(S::Unite().NumeroCourant(), a_);
  ASSERT_TRUE(S::AllerALaSalle(b_));
  EXPECT_FALSE(RS::GroupeDeSallesCourantContientGroupe());
  EXPECT_TRUE(RS::EstSalleMultiple(b_));
  EXPECT_FALSE(RS::EstSalleMultiple(q_));
  EXPECT_EQ(RS::RangMaxDuGroupe(a_), 2u);
  EXPECT_EQ(RS::RangMaxDuGroupe(libre_), 0u);
}

// Whether a room may join a group, by the rules on its site, capacity,
// memberships, occurrences and nesting.
struct CasDAdmission {
  const char* nom;
  const char* groupe;
  const char* salle;
  bool admise;
};

TEST_F(GroupesDeSalles, OnlyARoomThatFitsTheGroupMayJoinIt) {
  // B now asks for 20 places: Petite with 12 falls short, Grande with 30 passes, and Libre, which
  // was given no capacity, is not held to the limit.
  ASSERT_TRUE(S::ModifierCapaciteSalle(b_, 20));
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0xFF));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  NouvelleSalle("Petite", 1, 12);
  const std::uint32_t loin = NouvelleSalle("Loin");
  ASSERT_TRUE(S::ModifierSiteSalle(loin, annexe));
  const std::uint32_t grande = NouvelleSalle("Grande", 1, 30);
  const std::uint32_t groupe = NouvelleSalle("Groupe", 2);
  NouvelleSalle("Vide", 2);
  NouvelleSalle("Grand", 8);
  const auto numero = [](const char* nom) {
    return std::string(nom).empty() ? S::NumeroSalleParDefaut()
                                    : (S::AllerALaSalleDeNom(nom) ? S::Unite().NumeroCourant() : 0);
  };
  // The cases only ask and no room joins, so they do not affect each other. Vide fits Groupe
  // because 2 occurrences against 2 is enough room, while Grand has 8. A has 6 and would fit in
  // the 8 of Grand; it is refused because it already holds the group B.
  const CasDAdmission cas[] = {
      {"a free room of no capacity", "B", "Libre", true},
      {"a room large enough", "B", "Grande", true},
      {"a room smaller than the group", "B", "Petite", false},
      {"a room of another site", "B", "Loin", false},
      {"a room already in a group", "B", "Q", false},
      {"the group itself", "B", "B", false},
      {"the default room", "B", "", false},
      {"a group into a group inside a group", "B", "Vide", false},
      {"a group into a top-level group", "Groupe", "Vide", true},
      {"a group holding a group", "Grand", "A", false},
      {"more occurrences than the group", "Groupe", "Grand", false},
  };
  for (const CasDAdmission& c : cas)
    EXPECT_EQ(RS::EstSalleCompatibleAvecGroupe(numero(c.groupe), numero(c.salle)), c.admise)
        << c.nom;
  // B has 2 occurrences: with R in it, one more simple room fits, not two.
  ASSERT_TRUE(RS::CreerRelationSalles(b_, libre_, 2));
  // B accepted Grande in the table above. R and Libre now take 1 + 1 of its 2 occurrences, so the
  // same question gets the opposite answer.
  EXPECT_FALSE(RS::EstSalleCompatibleAvecGroupe(b_, grande));
  // The courses and unavailabilities of the year have their say.
  RS::Services.OccupationCompatible = [](std::uint32_t, std::uint32_t, const std::int32_t*,
                                         const std::int32_t*) { return 2; };
  // The 2 from OccupationCompatible comes back unchanged here, while EstSalleCompatibleAvecGroupe
  // turns it into a plain refusal. Groupe is still empty and in no group, so the other rules leave
  // Grande admissible.
  EXPECT_EQ(RS::PeutAjouterSalleAuGroupe(groupe, grande, 0, WinSite::NumeroSiteParDefaut(), 2,
                                         nullptr, nullptr, true),
            2);
  EXPECT_FALSE(RS::EstSalleCompatibleAvecGroupe(groupe, grande));
}

TEST_F(GroupesDeSalles, NoGroupContainsItselfDirectlyOrThroughAnother) {
  EXPECT_FALSE(RS::CreerRelationSalles(b_, b_, 1));
  EXPECT_FALSE(RS::CreerRelationSalles(b_, a_, 1));  // A holds B
  // A is not the direct group of R: the loop only shows by climbing from R through B.
  EXPECT_FALSE(RS::CreerRelationSalles(r_, a_, 1));
  EXPECT_FALSE(RS::CreerRelationSalles(a_, S::NumeroSalleParDefaut(), 1));
  EXPECT_FALSE(RS::CreerRelationSalles(a_, 99, 1));
  EXPECT_FALSE(RS::CreerRelationSalles(a_, b_, 1));  // the pair exists
  EXPECT_EQ(RS::NombreDeRelationsSalles(), 3u);
}

TEST_F(GroupesDeSalles, AFileMakingAGroupContainItselfLosesThatMembership) {
  // Written by hand: B in R as well as R in B.
  ASSERT_TRUE(RS::Unite().Creer([&](void* article) {
    // Filling the raw record goes round the loop check of CreerRelationSalles and makes a fourth
    // membership; one of the four must be gone after the trip through the file.
    auto& r = *static_cast<TRelationSalles*>(article);
    r.GroupeDeSalles = r_;
    r.Salle = b_;
    r.Rang = 1;
  }));
  ASSERT_TRUE(bases_.Enregistrer(dossier_.fichier("Boucle.ZEM")));
  ASSERT_TRUE(bases_.Charger(dossier_.fichier("Boucle.ZEM")));
  EXPECT_EQ(RS::NombreDeRelationsSalles(), 3u);
  // Whatever membership went, the walks up end.
  EXPECT_NE(RS::GroupeDeSallesRacineDeLaSalle(r_), r_);
  // The test does not fix which membership is dropped. It only forbids that A lies in R and R in A
  // at the same time.
  EXPECT_FALSE(RS::SalleEstDansGroupeDeSalles(a_, r_) && RS::SalleEstDansGroupeDeSalles(r_, a_));
}

TEST_F(GroupesDeSalles, JoiningAndLeavingAGroupMoveTheUnavailabilities) {
  std::vector<std::string> journal;
  // These two hooks stand in for the real work on unavailabilities and note each call, so journal
  // shows both what was asked and in which order.
  RS::Services.SupprimerDisponibilitesDeLaSalle = [&](std::uint32_t s) {
    journal.push_back("sans " + S::NomSalle(s));
  };
  RS::Services.CopierDisponibilitesDuGroupeSurLaSalle = [&](std::uint32_t g, std::uint32_t s) {
    journal.push_back(S::NomSalle(g) + ">" + S::NomSalle(s));
  };
  CommandesDesModifications commandes;
  ASSERT_TRUE(RS::CreerRelationSalles(a_, libre_, 3));
  ASSERT_TRUE(RS::AllerALaRelationSalles(b_, r_));
  ASSERT_TRUE(RS::SupprimerRelationSallesCourante(false));
  EXPECT_EQ(journal, (std::vector<std::string>{"sans Libre", "B>R"}));
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x80350100, 0x80350300}));
}

TEST_F(GroupesDeSalles, ARoomLeavingAGroupKeepsACopyOfItsUnavailabilities) {
  namespace D = WinDisponibilite;
  // Writes each entry as kind:first-last, so places 10 to 12 of kind 2 read 2:10-12. The action
  // ignores its argument and reads the buffer of the current record, which the walk has set.
  const auto disponibilites = [](std::uint32_t salle) {
    std::vector<std::string> d;
    D::ParcourirDisponibilitesArticle(
        D::GA_Salle, salle,
        [&](void*) {
          const TDisponibilite& r = *D::Unite().Tampon();
          d.push_back(std::to_string(r.GenreDisponibilite) + ":" + std::to_string(r.PlaceDebut) +
                      "-" + std::to_string(r.PlaceFin));
          return false;
        },
        nullptr, true, WinDomaine::AnneeComplete);
    return d;
  };
  CommandesDesModifications commandes;
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Salle, b_, D::GD_IndisponibiliteDure, 10, 12,
                                      WinDomaine::AnneeComplete));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Salle, libre_, D::GD_IndisponibiliteSouple, 3, 3,
                                      WinDomaine::AnneeComplete));
  ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Salle, libre_, D::GD_Voeu, 20, 21,
                                      WinDomaine::AnneeComplete));
  // In B, the room has only B's; out of it, a copy of them.
  ASSERT_TRUE(RS::CreerRelationSalles(b_, libre_, 2));
  EXPECT_TRUE(disponibilites(libre_).empty());
  ASSERT_TRUE(RS::AllerALaRelationSalles(b_, libre_));
  ASSERT_TRUE(RS::SupprimerRelationSallesCourante(false));
  // Only the entry of B is there: the 3-3 and 20-21 that Libre had before joining do not come
  // back. B keeps its own, so this is a copy and not a move.
  EXPECT_EQ(disponibilites(libre_), (std::vector<std::string>{"2:10-12"}));
  EXPECT_EQ(disponibilites(b_), (std::vector<std::string>{"2:10-12"}));
  // Takes the commands these changes pushed, so that TearDown finds the queue empty.
  commandes.Prendre();
}

TEST_F(GroupesDeSalles, TheRanksOfAGroupAreNumberedAgain) {
  // Rank 4 after 1 and 2 leaves a gap. Renumbering closes it and keeps the order: 1, 2, 4 become
  // 1, 2, 3.
  ASSERT_TRUE(RS::CreerRelationSalles(a_, libre_, 4));
  ASSERT_TRUE(RS::AllerALaRelationSalles(a_, q_));
  EXPECT_EQ(RS::RangRelationSallesCourante(), 2u);
  RS::RenumeroterSallesDuGroupe(a_);
  std::vector<std::uint32_t> rangs;
  RS::ParcourirRelationsDuGroupeParRang(a_, [&] {
    rangs.push_back(RS::RangRelationSallesCourante());
    return false;
  });
  EXPECT_EQ(rangs, (std::vector<std::uint32_t>{1, 2, 3}));
  ASSERT_TRUE(RS::AllerALaRelationSalles(a_, libre_));
  EXPECT_EQ(RS::RangRelationSallesCourante(), 3u);
}

TEST_F(GroupesDeSalles, BeforeVersionElevenAMemberTakesTheRankOfItsName) {
  // The version picks the layout. This one is three integers of 4 bytes, the idents of the
  // membership, the group and the room, with no place for a rank, which Lire must therefore work
  // out.
  const TDisposition& d = RS::Unite().DispositionDe(V(10, 9, 0, 0));
  ASSERT_EQ(d.Taille, 12u);
  OctetsArticle f(12);
  f.Entier(0, 40).Entier(4, S::IdentSalle(a_)).Entier(8, S::IdentSalle(libre_));
  TRelationSalles r{};
  ASSERT_TRUE(RS::Unite().Lire(d, f.data(), &r, 0x20, 0));
  EXPECT_EQ(r.GroupeDeSalles, a_);
  EXPECT_EQ(r.Salle, libre_);
  // The default room, A, B, Libre, Q, R: Libre is the fourth.
  EXPECT_EQ(r.Rang, 4u);
  // Reading the record moves the last ident up to the 40 found at offset 0, so that new records do
  // not take it again.
  EXPECT_EQ(RS::Unite().DernierIdent(), 40u);
  // A room that is no record leaves the membership out.
  f.Entier(8, 999);
  EXPECT_FALSE(RS::Unite().Lire(d, f.data(), &r, 0x20, 0));
}

TEST_F(GroupesDeSalles, AMembershipOfARoomOfOneOccurrenceIsReportedAndDeleted) {
  ASSERT_TRUE(S::AllerALaSalle(b_));
  // Changed in the buffer and stored directly, so B becomes a simple room while R is still
  // recorded as its member.
  S::Unite().Tampon()->NombreDOccurences = 1;
  ASSERT_TRUE(Xi::Modifier(S::Unite().Handle()));
  ASSERT_TRUE(RS::AllerALaRelationSalles(b_, r_));
  const std::uint32_t n = RS::Unite().NumeroCourant();
  TListeNumeros invalides;
  RS::ListerGroupesInvalides(invalides);
  ASSERT_EQ(invalides.Nombre, 1u);
  EXPECT_EQ(invalides.Valeur(1), b_);
  Traces::LibererListe(invalides);
  // One answer for each of the two messages: the fault, then the notice that it cannot be
  // corrected.
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_FALSE(RS::VerifierTableRelationSalles(true, true));
  const std::string numero = "RelationSalles : N°" + std::to_string(n) + ";";
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            "NumeroGroupe n'est pas un groupe de salle pour la RelationSalles " + numero);
  EXPECT_EQ(reponses_.MessagesAffiches()[1].Texte,
            "Correction impossible pour la RelationSalles " + numero);
  EXPECT_FALSE(RS::ExisteRelationSalles(n));
  EXPECT_TRUE(RS::VerifierTableRelationSalles(true, true));
}

TEST_F(GroupesDeSalles, TheDumpOfAMembershipShowsItsRoomsNotItsRank) {
  ASSERT_TRUE(RS::AllerALaRelationSalles(b_, r_));
  // With these arguments the two rooms appear as record numbers, then each is described on a line
  // of its own, the group before the member.
  EXPECT_EQ(RS::DecrireRelationSallesCourante({3, 4}, "", 0, false, true),
            "RelationSalles : Groupe de salles = " + std::to_string(b_) + "; Salle = " +
                std::to_string(r_) + ";\r\nSalle : Nom = 'B';\r\nSalle : Nom = 'R';");
}

// Adds a source base, number 1, beside base 0 of the parent fixture. Rooms of the two are matched
// by name: A is a group in both, while X is a group only in the source.
class FusionDesGroupes : public GroupesDeSalles {
 protected:
  void SetUp() override {
    GroupesDeSalles::SetUp();
    // The source: a group A (of 6) with S1 and S2, and a group X (a simple
    // room in the receiving base) with S3.
    bases_.Nouvelle(1);
    const std::uint32_t a = NouvelleSalle("A", 6);
    const std::uint32_t x = NouvelleSalle("X", 2);
    for (const char* s : {"S1", "S2"}) AjouterAuGroupe(a, NouvelleSalle(s));
    AjouterAuGroupe(x, NouvelleSalle("S3"));
    // NouvelleSalle creates in the current base, so this switch must come before X is made for the
    // receiving base.
    NetBase::BaseCourante = 0;
    NouvelleSalle("X");
  }
  void TearDown() override {
    // The parent's TearDown must run with base 0 current, whatever the test left.
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    GroupesDeSalles::TearDown();
  }
};

TEST_F(FusionDesGroupes, MergedMembersComeAfterTheMembersTheGroupHas) {
  std::vector<std::uint32_t> groupesCopies;
  int nonConserves = 0;
  RS::Services.SignalerMembreNonConserve = [&](const TContexteFusion&) { ++nonConserves; };
  RS::Services.CopierDisponibilitesVers = [&](const TContexteFusion&, std::uint32_t g,
                                              std::uint32_t) { groupesCopies.push_back(g); };
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // A had B and Q at ranks 1 and 2: S1 and S2 come at 2 + 1 + 1 and 2 + 1 + 2.
  for (const auto& [nom, rang] : {std::pair{"S1", 4u}, std::pair{"S2", 5u}}) {
    ASSERT_TRUE(S::AllerALaSalleDeNom(nom));
    // Finding the membership under a_ shows that the two groups named A became one. Rank 3 stays
    // unused.
    ASSERT_TRUE(RS::AllerALaRelationSalles(a_, S::Unite().NumeroCourant())) << nom;
    EXPECT_EQ(RS::RangRelationSallesCourante(), rang) << nom;
  }
  // X is no group here: S3 comes free, with the unavailabilities of its group.
  ASSERT_TRUE(S::AllerALaSalleDeNom("S3"));
  EXPECT_EQ(RS::GroupeDeSallesDeLaSalleCourante(), 0u);
  // The one membership that could not be kept is that of S3 in X. It also brings the single copy
  // of unavailabilities; S1 and S2 stay in a group and need none.
  EXPECT_EQ(nonConserves, 1);
  ASSERT_EQ(groupesCopies.size(), 1u);
}

}  // namespace
}  // namespace zem::tests

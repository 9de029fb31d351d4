// The teaching team of a class, of a part and of a group: who teaches it and
// for how long, with the class's parts or without them (classes list
// deployed), the principal teachers (one who teaches nothing keeps a grey
// row without time); the principal-teacher toggle: naming, a third naming
// replacing the second, removing the first while a second is set (the
// second moves up), a refused naming, the question about the council places
// of a principal teacher who teaches nothing, and a part's team untouched.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "EcoleClasses.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/relations/WinPrecision.h"
#include "support/ReponsesScriptees.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/resources/classes/WinAffEquipePedagogique.h"

namespace zem::tests {
namespace {

namespace EP = WinAffEquipePedagogique;
using TEquipe = TInfosAffichageListeEquipePedagogique;
// (name, minutes, principal, without courses)
using TLigneEcrite = std::tuple<std::string, std::int32_t, bool, bool>;

std::vector<TLigneEcrite> Lignes(const TEquipe& e) {
  std::vector<TLigneEcrite> v;
  for (std::uint32_t r = 1; r <= e.NombreLignes(); ++r) {
    const TLigneEquipePedagogique* l = e.Ligne(r);
    v.emplace_back(WinProfesseur::Unite().Vue().Si(l->Professeur)->Nom.str(), l->Minutes,
                   l->Principal, l->SansCours);
  }
  return v;
}

struct EcoleEquipe : EcoleClasses {
  EcoleEquipe() {
    // 6A: French 1h30 with Martin; its halves: maths 1h each with Dupont.
    Cours(Francais, 3, AB, {{L::Classe, c6A}, {L::Professeur, Martin}});
    Cours(Maths, 2, AB, {{L::PartieDeClasse, g1}, {L::Professeur, Dupont}});
    Cours(Maths, 2, AB, {{L::PartieDeClasse, g2}, {L::Professeur, Dupont}});
    Cours(Maths, 2, AB, {{L::Classe, c5B}, {L::Professeur, Bernard}});
  }
  static std::uint32_t Principal(std::uint32_t classe, bool second = false) {
    const TClasse* k = WinClasse::Unite().Vue().Si(classe);
    return second ? k->ProfPrincipal2 : k->ProfPrincipal;
  }
  // A session of four days from its start, and 6A's council in it: the
  // council's course.
  std::uint32_t ConseilDe6A(const char* session, TDateTime debut) const {
    EXPECT_TRUE(WinSessionConseil::CreerSessionConseil(session, debut, debut + 4));
    const std::uint32_t numero = WinSessionConseil::Unite().NumeroCourant();
    const std::uint32_t cours = WinConseilDeClasse::CreerCoursDeConseil();
    EXPECT_NE(cours, 0u);
    EXPECT_TRUE(WinConseilDeClasse::CreerConseil(numero, cours));
    EXPECT_TRUE(WinRelationCoursRessource::CreerRelation(cours, c6A, WinRelationCoursRessource::Classe,
                                                         WinPeriode::AnneeComplete));
    return cours;
  }
  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
};

TEST(EquipePedagogique, TheTeamCountsTheTaughtTimeOfTheResourceAndItsLinkedOnes) {
  EcoleEquipe e;
  const struct {
    const char* cas;
    std::uint8_t genre;
    std::uint32_t numero;
    bool deploye;
    TEquipe::TGenreEquipe attendu;
    std::vector<TLigneEcrite> lignes;
  } cas[] = {
      {"a class with its parts", L::Classe, e.c6A, false, TEquipe::EquipeClasse,
       {{"Dupont", 120, false, false}, {"Martin", 90, false, false}}},
      {"a class alone (list deployed)", L::Classe, e.c6A, true, TEquipe::EquipeClasse,
       {{"Martin", 90, false, false}}},
      {"a part with its class", L::PartieDeClasse, e.g1, true, TEquipe::EquipePartie,
       {{"Dupont", 60, false, false}, {"Martin", 90, false, false}}},
      {"a class of another teacher", L::Classe, e.c5B, false, TEquipe::EquipeClasse,
       {{"Bernard", 60, false, false}}},
      {"a group without courses", L::Groupe, e.groupe, false, TEquipe::EquipeAutre, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    TEquipe equipe(c.genre, c.numero, c.deploye, WinDomaine::AnneeComplete);
    EXPECT_EQ(equipe.Genre(), c.attendu);
    EXPECT_EQ(Lignes(equipe), c.lignes);
  }
}

// Who counts in a team: a teacher whom a precision keeps from the class in
// a course shared with another class takes no time of it; a teacher record
// standing for several people (an unnamed staff) is nobody's share; a course
// reached through the class and through its part counts once per teacher.
TEST(EquipePedagogique, OnlyRealPeopleTakingTheResourceInTheCourseCount) {
  EcoleEquipe e;
  // 6A and 5B together in sport, 1h: Martin takes 6A, Bernard 5B only.
  const std::uint32_t sport = e.Cours(e.Francais, 2, AB,
                                      {{L::Professeur, e.Martin}, {L::Professeur, e.Bernard},
                                       {L::Classe, e.c6A}, {L::Classe, e.c5B}});
  ASSERT_TRUE(L::AllerALaRelation(L::Professeur, e.Bernard, sport));
  const std::uint32_t lien = L::Unite().NumeroCourant();
  ASSERT_TRUE(WinPrecision::CreerPrecision(lien, sport, e.Bernard, e.c6A, L::Classe));
  ASSERT_TRUE(WinPrecision::ModifierNbRessourcesPrecisionCourante(1));
  // 6A and its first half together, 30 minutes, with Dupont.
  e.Cours(e.Maths, 1, AB, {{L::Classe, e.c6A}, {L::PartieDeClasse, e.g1}, {L::Professeur, e.Dupont}});
  {
    TEquipe equipe(L::Classe, e.c6A, false, WinDomaine::AnneeComplete);
    EXPECT_EQ(Lignes(equipe), (std::vector<TLigneEcrite>{{"Dupont", 150, false, false},
                                                          {"Martin", 150, false, false}}));
  }
  ASSERT_TRUE(WinProfesseur::ModifierNombreDOccurencesProfesseur(e.Dupont, 3));
  TEquipe equipe(L::Classe, e.c6A, false, WinDomaine::AnneeComplete);
  EXPECT_EQ(Lignes(equipe), (std::vector<TLigneEcrite>{{"Martin", 150, false, false}}));
}

TEST(EquipePedagogique, APrincipalTeacherWithoutCoursesHasARowWithoutTime) {
  EcoleEquipe e;
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasse(e.c6A, e.Bernard));
  ASSERT_TRUE(WinClasse::ModifierProfPrincipal2Classe(e.c6A, e.Martin));
  TEquipe equipe(L::Classe, e.c6A, false, WinDomaine::AnneeComplete);
  EXPECT_EQ(Lignes(equipe), (std::vector<TLigneEcrite>{{"Bernard", 0, true, true},
                                                        {"Dupont", 120, false, false},
                                                        {"Martin", 90, true, false}}));
  EXPECT_EQ(equipe.RangDuProfesseur(e.Martin), 3u);
  EXPECT_EQ(equipe.RangDuProfesseur(e.Bernard), 1u);
  // A part shows the principal teachers of its class.
  TEquipe partie(L::PartieDeClasse, e.g1, false, WinDomaine::AnneeComplete);
  EXPECT_EQ(partie.Classe(), e.c6A);
  EXPECT_EQ(std::get<2>(Lignes(partie).at(0)), true);
  EXPECT_TRUE(equipe.AllerAuRang(2));
  EXPECT_EQ(equipe.LigneCourante()->Professeur, e.Dupont);
  EXPECT_FALSE(equipe.AllerAuRang(4));
}

// Who belongs to a team when a substitute is sought among the teams of a
// course's classes and parts: who teaches the class, its parts or the part's
// class over the year, and the class's principal teachers even without a
// course; nobody else.
TEST(EquipePedagogique, ATeacherIsInTheTeamHeTeachesOrLeads) {
  EcoleEquipe e;
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasse(e.c6A, e.Bernard));
  const struct {
    const char* cas;
    std::uint8_t genre;
    std::uint32_t numero, professeur;
    bool dedans;
  } cas[] = {
      {"teaches the class's parts", L::Classe, e.c6A, e.Dupont, true},
      {"teaches the part's class", L::PartieDeClasse, e.g1, e.Martin, true},
      {"principal teacher without courses", L::Classe, e.c6A, e.Bernard, true},
      {"principal teacher of the part's class", L::PartieDeClasse, e.g2, e.Bernard, true},
      {"teaches another class", L::Classe, e.c5B, e.Martin, false},
      {"teaches none of the class's courses", L::Classe, e.c5B, e.Dupont, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_EQ(EP::EstDansEquipe(c.genre, c.numero, c.professeur), c.dedans);
  }
}

TEST(EquipePedagogique, ThePrincipalToggleNamesReplacesTheSecondAndMovesTheSecondUp) {
  EcoleEquipe e;
  ReponsesScriptees reponses;
  const auto basculer = [&](std::uint32_t professeur) {
    TEquipe equipe(L::Classe, e.c6A, false, WinDomaine::AnneeComplete);
    return EP::BasculerProfesseurPrincipal(equipe, equipe.RangDuProfesseur(professeur));
  };
  EXPECT_EQ(basculer(e.Martin), EP::Nomme);
  EXPECT_EQ(e.Principal(e.c6A), e.Martin);
  EXPECT_EQ(basculer(e.Dupont), EP::Nomme);
  EXPECT_EQ(e.Principal(e.c6A, true), e.Dupont);
  // Both set: a third naming replaces the second.
  ASSERT_TRUE(WinClasse::ModifierProfPrincipal2Classe(e.c6A, e.Bernard));
  EXPECT_EQ(basculer(e.Dupont), EP::Nomme);
  EXPECT_EQ(e.Principal(e.c6A), e.Martin);
  EXPECT_EQ(e.Principal(e.c6A, true), e.Dupont);
  // The first removed while a second is set: the second becomes the first,
  // so the class never reads ", Dupont".
  EXPECT_EQ(basculer(e.Martin), EP::Retire);
  EXPECT_EQ(e.Principal(e.c6A), e.Dupont);
  EXPECT_EQ(e.Principal(e.c6A, true), e.aucun);
  EXPECT_EQ(basculer(e.Dupont), EP::Retire);
  EXPECT_EQ(e.Principal(e.c6A), e.aucun);
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
}

TEST(EquipePedagogique, ARefusedNamingAndAPartsTeamChangeNothing) {
  EcoleEquipe e;
  ReponsesScriptees reponses;
  WinAffClasse::ServicesEdition.TesterNomination = [](std::uint32_t, std::uint32_t,
                                                      std::uint8_t& problemes) {
    problemes = 0x04;
    return false;
  };
  reponses.Repondre(mrNo);
  TEquipe equipe(L::Classe, e.c6A, false, WinDomaine::AnneeComplete);
  EXPECT_EQ(EP::BasculerProfesseurPrincipal(equipe, equipe.RangDuProfesseur(e.Martin)),
            EP::Refuse);
  EXPECT_EQ(e.Principal(e.c6A), e.aucun);
  WinAffClasse::ServicesEdition = {};
  TEquipe partie(L::PartieDeClasse, e.g1, false, WinDomaine::AnneeComplete);
  EXPECT_EQ(EP::BasculerProfesseurPrincipal(partie, 1), EP::RienChange);
  EXPECT_EQ(EP::BasculerProfesseurPrincipal(equipe, 7), EP::RienChange);
  EXPECT_EQ(e.Principal(e.c6A), e.aucun);
}

// Bernard, principal teacher of 6A without teaching it, sits on two of its
// councils: one of a session still to come, one of a session that ended.
// Removed from the principal teachers, he is offered to leave the councils
// to come only; "Non" keeps him there.
TEST(EquipePedagogique, RemovingAPrincipalWithoutCoursesOffersToDropHisCouncilPlaces) {
  namespace RCR = WinRelationCoursRessource;
  EcoleEquipe e;
  const auto conseil = [&](const char* nom, TDateTime debut) {
    const std::uint32_t cours = e.ConseilDe6A(nom, debut);
    EXPECT_TRUE(RCR::CreerRelation(cours, e.Bernard, RCR::Professeur, WinPeriode::AnneeComplete));
    return cours;
  };
  const std::uint32_t avenir = conseil("T1", std::trunc(Date()) + 1);
  const std::uint32_t passe = conseil("T0", std::trunc(Date()) - 30);
  const auto siege = [&](std::uint32_t cours) {
    return RCR::RelationsDuCours(cours, RCR::Professeur).size();
  };
  EXPECT_EQ(WinConseilDeClasse::ParticipationsProfesseurClasse(e.Bernard, e.c6A, Date()).size(), 1u);
  EXPECT_TRUE(WinConseilDeClasse::ParticipationsProfesseurClasse(e.Martin, e.c6A, Date()).empty());
  for (const int reponse : {mrNo, mrYes}) {
    SCOPED_TRACE(reponse);
    ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasse(e.c6A, e.Bernard));
    ReponsesScriptees reponses;
    reponses.Repondre(reponse);
    TEquipe equipe(L::Classe, e.c6A, false, WinDomaine::AnneeComplete);
    EXPECT_EQ(EP::BasculerProfesseurPrincipal(equipe, equipe.RangDuProfesseur(e.Bernard)),
              EP::Retire);
    EXPECT_EQ(e.Principal(e.c6A), e.aucun);
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("6A"), std::string::npos);
    EXPECT_EQ(siege(avenir), reponse == mrYes ? 0u : 1u);
    EXPECT_EQ(siege(passe), 1u);
  }
  // Nothing left to leave: no question.
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasse(e.c6A, e.Bernard));
  ReponsesScriptees reponses;
  TEquipe equipe(L::Classe, e.c6A, false, WinDomaine::AnneeComplete);
  EXPECT_EQ(EP::BasculerProfesseurPrincipal(equipe, equipe.RangDuProfesseur(e.Bernard)),
            EP::Retire);
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
}

// Martin, named principal teacher of 6A, takes a compulsory seat on the
// class's council still to come, not on the one already held; nothing is
// asked when that seat clashes with nothing.
TEST(EquipePedagogique, NamingAPrincipalSeatsHimCompulsorilyOnTheCouncilsToCome) {
  namespace RCR = WinRelationCoursRessource;
  EcoleEquipe e;
  const auto conseil = [&](const char* nom, TDateTime debut) { return e.ConseilDe6A(nom, debut); };
  const std::uint32_t avenir = conseil("T1", std::trunc(Date()) + 1);
  const std::uint32_t passe = conseil("T0", std::trunc(Date()) - 30);
  // The teacher's seats on a council course, each with its compulsory mark.
  const auto sieges = [&](std::uint32_t cours) {
    std::vector<bool> v;
    for (const std::uint32_t r : RCR::RelationsDuCours(cours, RCR::Professeur)) {
      TRelationCoursRessource l{};
      RCR::Unite().CopierArticle(r, &l);
      if (l.Ressource == e.Martin) v.push_back(l.RessourceObligatoire);
    }
    return v;
  };
  ReponsesScriptees reponses;
  TEquipe equipe(L::Classe, e.c6A, false, WinDomaine::AnneeComplete);
  EXPECT_EQ(EP::BasculerProfesseurPrincipal(equipe, equipe.RangDuProfesseur(e.Martin)), EP::Nomme);
  EXPECT_EQ(e.Principal(e.c6A), e.Martin);
  EXPECT_EQ(sieges(avenir), std::vector<bool>{true});
  EXPECT_TRUE(sieges(passe).empty());
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
}

}  // namespace
}  // namespace zem::tests

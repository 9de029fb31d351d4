// The summary of next year's services of a level's classes: a row per
// subject and mode (a second father of one subject in a class takes a
// second row), a column per class with the kinds of minutes it holds, the
// level chooser (the classes without level offered from one such class),
// and a cell switching its service, asked first when it is aligned; the
// question before switching services off, by what they lose.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace SP = WinServicePrevisionnel;
namespace R = WinAffPreparationRecapitulatifServiceClasse;
namespace PSC = WinAffPreparationServiceClasse;

class RecapitulatifServices : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.reset();
    bases_.emplace();
    ASSERT_TRUE(WinNiveau::CreerNiveau("Sixième B"));
    sixieme_ = WinNiveau::Unite().NumeroCourant();
    b_ = Classe("6B", sixieme_);
    a_ = Classe("6A", sixieme_);
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
  }
  static std::uint32_t Classe(const char* nom, std::uint32_t niveau) {
    EXPECT_TRUE(WinClasse::CreerClasse(nom));
    const std::uint32_t n = WinClasse::Unite().NumeroCourant();
    EXPECT_TRUE(WinClasse::ModifierNiveauClasse(n, niveau, false));
    return n;
  }
  static std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere, std::uint32_t classeMin,
                               std::uint32_t dedoublee = 0, std::uint32_t reduite = 0) {
    TServicePrevisionnel& s = *SP::Unite().Tampon();
    SP::InitialiserServicePrevisionnel(s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = classeMin;
    s.DureeDedoublee = dedoublee;
    s.DureeReduite = reduite;
    EXPECT_TRUE(SP::InsererServicePrevisionnelCourant());
    return SP::Unite().NumeroCourant();
  }

  // The services put together in one alignment, all under one alignment
  // subject (one service: aligned alone, as a service given its own teachers
  // is), with the teacher linked to that subject when given.
  static void Aligner(const std::vector<std::uint32_t>& services, std::uint32_t professeur = 0) {
    TServicePrevisionnel s{};
    ASSERT_TRUE(SP::Unite().CopierArticle(services.front(), &s));
    ASSERT_TRUE(WinAlignementPrevisionnel::CreerAlignementPrevisionnel(s.Matiere, 0));
    const std::uint32_t alignement = WinAlignementPrevisionnel::Unite().NumeroCourant();
    ASSERT_TRUE(WinAlignementMatierePrevisionnel::CreerAlignementMatierePrevisionnel(s.Matiere, alignement));
    const std::uint32_t sujet = WinAlignementMatierePrevisionnel::Unite().NumeroCourant();
    for (const std::uint32_t n : services) {
      ASSERT_TRUE(SP::AllerAuServicePrevisionnel(n));
      ASSERT_TRUE(SP::ModifierAlignementMatiereServicePrevisionnelCourant(sujet));
    }
    if (professeur != 0) {
      ASSERT_TRUE(WinRelationAlignementMatiere::CreerRelationAlignementMatiere(professeur, sujet));
    }
  }

  std::optional<BaseDesGrilles> bases_;
  std::uint32_t sixieme_ = 0, a_ = 0, b_ = 0, maths_ = 0, francais_ = 0;
};

TEST_F(RecapitulatifServices, RowsBySubjectColumnsByClassAndTheirKindsOfMinutes) {
  const std::uint32_t mathsA = Service(a_, maths_, 180, 60);
  Service(a_, maths_, 30);  // a second father of maths in 6A
  Service(b_, maths_, 240);
  Service(b_, francais_, 0, 0, 90);
  TInfosAffichagePreparationRecapitulatifServiceClasse infos(sixieme_);
  ASSERT_EQ(infos.Colonnes().size(), 2u);
  EXPECT_EQ(infos.Colonnes()[0].Classe, a_);  // name order
  EXPECT_EQ(infos.Colonnes()[0].Drapeaux, RecapClasse | RecapDedoublee);
  EXPECT_EQ(infos.Colonnes()[1].Drapeaux, RecapClasse | RecapReduite);
  // French, then maths twice (subjects by label).
  ASSERT_EQ(infos.Lignes().size(), 3u);
  struct Cas {
    std::uint32_t matiere, occurrence;
    bool dansA, dansB;
  };
  const std::vector<Cas> cas = {{francais_, 1, false, true}, {maths_, 1, true, true},
                                {maths_, 2, true, false}};
  for (std::size_t i = 0; i < cas.size(); ++i) {
    EXPECT_EQ(infos.Lignes()[i].Matiere, cas[i].matiere) << i;
    EXPECT_EQ(infos.Lignes()[i].Occurrence, cas[i].occurrence) << i;
    EXPECT_EQ(infos.Cellule(i, 0) != nullptr, cas[i].dansA) << i;
    EXPECT_EQ(infos.Cellule(i, 1) != nullptr, cas[i].dansB) << i;
  }
  ASSERT_NE(infos.Cellule(1, 0), nullptr);
  EXPECT_EQ(infos.Cellule(1, 0)->Service, mathsA);
  EXPECT_EQ(infos.Cellule(1, 0)->DureeDedoublee, 60u);
  EXPECT_TRUE(infos.Cellule(1, 0)->Actif);
}

TEST_F(RecapitulatifServices, ASingleClassWithoutLevelIsOffered) {
  struct Cas {
    int sansNiveau;
    std::size_t entrees;
  };
  for (const Cas c : {Cas{0, 1}, Cas{1, 2}, Cas{2, 2}}) {
    SetUp();
    for (int i = 0; i < c.sansNiveau; ++i)
      ASSERT_TRUE(WinClasse::CreerClasse(i == 0 ? "Ulis" : "Segpa"));
    const auto entrees = R::EntreesNiveaux();
    ASSERT_EQ(entrees.size(), c.entrees) << c.sansNiveau;
    EXPECT_EQ(entrees.back().first, sixieme_);
    if (c.sansNiveau > 0) {
      EXPECT_EQ(entrees.front().first, 0u);
      EXPECT_EQ(entrees.front().second, "Sans niveau");
      TInfosAffichagePreparationRecapitulatifServiceClasse infos(0);
      EXPECT_EQ(infos.Colonnes().size(), static_cast<std::size_t>(c.sansNiveau));
    }
  }
}

TEST_F(RecapitulatifServices, ACellSwitchesItsServiceAskingFirstWhenItHasATeacher) {
  const std::uint32_t simple = Service(a_, maths_, 180);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
  const std::uint32_t curie = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t avecProf = Service(b_, maths_, 180);
  // A service's own teachers hang on its alignment of one service.
  Aligner({avecProf}, curie);
  TInfosAffichagePreparationRecapitulatifServiceClasse infos(sixieme_);
  {
    ReponsesScriptees reponses;  // no question for a service on its own
    EXPECT_TRUE(infos.BasculerCellule(0, 0));
  }
  EXPECT_FALSE(infos.Cellule(0, 0)->Actif);
  TServicePrevisionnel s{};
  ASSERT_TRUE(SP::Unite().CopierArticle(simple, &s));
  EXPECT_TRUE(s.Desactive);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(infos.BasculerCellule(0, 1));
    EXPECT_TRUE(infos.Cellule(0, 1)->Actif);
  }
  const std::uint32_t liens = WinRelationAlignementMatiere::Unite().Nombre();
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(infos.BasculerCellule(0, 1));
    EXPECT_FALSE(infos.Cellule(0, 1)->Actif);
  }
  // Back on without a question.
  EXPECT_TRUE(infos.BasculerCellule(0, 0));
  EXPECT_TRUE(infos.Cellule(0, 0)->Actif);
  EXPECT_FALSE(infos.BasculerCellule(5, 0));
  // Switched off, it left its alignment and its teacher.
  ASSERT_TRUE(SP::Unite().CopierArticle(avecProf, &s));
  EXPECT_EQ(s.AlignementMatierePrevisionnel, 0u);
  EXPECT_EQ(WinRelationAlignementMatiere::Unite().Nombre(), liens - 1);
}

TEST_F(RecapitulatifServices, TheQuestionBeforeSwitchingOffSaysWhatTheServicesLose) {
  // 6A and 6B share an alignment of maths; 6A's French is aligned alone
  // with its teacher; 6B's French is on its own.
  const std::uint32_t mathsA = Service(a_, maths_, 180), mathsB = Service(b_, maths_, 180);
  const std::uint32_t francaisA = Service(a_, francais_, 240), francaisB = Service(b_, francais_, 240);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
  Aligner({mathsA, mathsB});
  Aligner({francaisA}, WinProfesseur::Unite().NumeroCourant());
  const std::string dansAlignement1 =
      "En désactivant ce service, vous le retirez de son alignement avec les autres classes.\r\n"
      "Confirmez-vous la désactivation du service ?";
  const std::string dansAlignementN =
      "En désactivant ces services, vous les retirez de leurs alignements avec les autres "
      "classes.\r\nConfirmez-vous la désactivation des services ?";
  const std::string avecProf1 =
      "En désactivant ce service, vous lui enlevez son ou ses professeurs.\r\n"
      "Confirmez-vous la désactivation du service ?";
  const std::string avecProfN =
      "En désactivant ces services, vous leur enlevez leurs professeurs.\r\n"
      "Confirmez-vous la désactivation des services ?";
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> services;
    std::string titre, texte;  // empty: no question, the answer is Yes
  };
  const std::vector<Cas> cas = {
      {"shared alignment", {mathsA}, "Service aligné", dansAlignement1},
      {"two shared", {mathsA, mathsB}, "Services alignés", dansAlignementN},
      {"alone with its teacher", {francaisA}, "Service avec professeur", avecProf1},
      {"alone and a plain one", {francaisA, francaisB}, "Services avec professeurs", avecProfN},
      // A shared alignment wins over one alone.
      {"shared and alone", {francaisA, mathsB}, "Services alignés", dansAlignementN},
      {"plain", {francaisB}, "", ""},
  };
  for (const Cas& c : cas) {
    for (const std::int32_t reponse : {mrYes, mrNo}) {
      ReponsesScriptees reponses;
      if (!c.titre.empty()) reponses.Repondre(reponse);
      const bool attendu = c.titre.empty() || reponse == mrYes;
      EXPECT_EQ(PSC::ConfirmerChangementActivation(c.services, false), attendu) << c.nom;
      if (c.titre.empty()) {
        EXPECT_TRUE(reponses.Messages().empty()) << c.nom;
        continue;
      }
      ASSERT_EQ(reponses.MessagesAffiches().size(), 1u) << c.nom;
      EXPECT_EQ(reponses.MessagesAffiches()[0].Titre, c.titre) << c.nom;
      EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, c.texte) << c.nom;
    }
  }
  // Nothing asked switching on; nothing to switch when no father is in the
  // given state.
  {
    ReponsesScriptees reponses;
    EXPECT_FALSE(PSC::ConfirmerChangementActivation({mathsA}, true));
    ASSERT_TRUE(SP::AllerAuServicePrevisionnel(francaisB));
    ASSERT_TRUE(SP::ModifierDesactiveServicePrevisionnelCourant(true));
    EXPECT_TRUE(PSC::ConfirmerChangementActivation({francaisB, mathsA}, true));
    EXPECT_TRUE(reponses.Messages().empty());
  }
  // With the confirmations turned off the question is not shown and counts
  // as Yes.
  const bool confirmer = WinParametreUtilisateur::Parametres().Confirmer;
  WinParametreUtilisateur::Parametres().Confirmer = false;
  {
    ReponsesScriptees reponses;
    EXPECT_TRUE(PSC::ConfirmerChangementActivation({mathsA}, false));
    ASSERT_EQ(reponses.Messages().size(), 1u);
    EXPECT_FALSE(reponses.Messages()[0].Afficher);
  }
  WinParametreUtilisateur::Parametres().Confirmer = confirmer;
}

TEST_F(RecapitulatifServices, OnlyAFatherInTheGivenStateIsSwitched) {
  const std::uint32_t pere = Service(a_, maths_, 180);
  const std::uint32_t autre = Service(b_, maths_, 180);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(pere));
  ASSERT_TRUE(WinServicePrev::AjouterServiceFilsClasse(60));
  const std::uint32_t fils = SP::Unite().NumeroCourant();
  ASSERT_NE(fils, pere);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(autre));
  const auto desactive = [](std::uint32_t n) {
    TServicePrevisionnel s{};
    EXPECT_TRUE(SP::Unite().CopierArticle(n, &s));
    return s.Desactive;
  };
  struct Cas {
    const char* nom;
    std::uint32_t service;
    bool etat, change;
  };
  for (const Cas& c : {Cas{"a son", fils, false, false}, Cas{"not in that state", pere, true, false},
                       Cas{"off", pere, false, true}, Cas{"on again", pere, true, true},
                       Cas{"no record", 9999, false, false}}) {
    const bool avant = desactive(c.service == 9999 ? pere : c.service);
    EXPECT_EQ(PSC::ChangerActivationService(c.service, c.etat), c.change) << c.nom;
    if (c.service != 9999) {
      EXPECT_EQ(desactive(c.service), c.change ? !avant : avant) << c.nom;
    }
    // The current service is the one before.
    EXPECT_EQ(SP::Unite().NumeroCourant(), autre) << c.nom;
  }
  // The father's sons follow it.
  EXPECT_FALSE(desactive(fils));
}

}  // namespace
}  // namespace zem::tests

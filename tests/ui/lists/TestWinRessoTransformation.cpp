// A class turned into a part of another class and a part into a class: the
// refusals (the default one before anything, a class with parts, a name
// already used, courses meeting those of the target class outside the
// shown partition), and the courses, groups and precisions carried to the
// new resource, every table's check passing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinResso.h"

namespace zem::tests {
namespace {
namespace transformation {

namespace R = WinResso;
using TR = R::TRefusTransformation;
namespace RGC = WinRelationGroupeComposante;
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

struct Transformation : ::testing::Test, EcoleGrilles {
  std::uint32_t demi = 0, c4C = 0, coursDe4C = 0;
  Transformation() {
    demi = WinPartieDeClasse::Unite().Vue()[g1].Partition;
    EXPECT_TRUE(WinClasse::CreerClasse("4C"));
    c4C = WinClasse::Unite().NumeroCourant();
    WinClasse::ModifierEffectifClasse(c4C, 12);
    // 4C has a course with Dupont on Monday 8:00, and is in the group.
    coursDe4C = Cours(Francais, 2, AB, {{0, Dupont}, {2, c4C}}, 0);
    EXPECT_TRUE(RGC::CreerRelationGroupeComposante(groupe, c4C, 2));
  }
  static bool TablesCorrectes() {
    bool ok = true;
    for (TUniteTable* u : UniteTable::Unites())
      if (!u->Brute() && u->Handle() && !u->VerifierTable(false, false)) {
        ADD_FAILURE() << u->Nom();
        ok = false;
      }
    return ok;
  }
  static std::vector<std::uint32_t> RessourcesDuCours(std::uint32_t cours, std::uint8_t genre) {
    std::vector<std::uint32_t> v;
    for (const std::uint32_t l : WinRelationCoursRessource::RelationsDuCours(cours, genre))
      v.push_back(WinRelationCoursRessource::Unite().Vue()[l].Ressource);
    return v;
  }
};

TEST_F(Transformation, TheRefusalsChangeNothing) {
  const auto avant = generateur::NombresDArticles();
  // 6A's own course at Monday 8:00 meets 4C's: incompatible; the
  // compatibility is that of 4C against 6A, not of 4C against itself.
  const std::uint32_t cours6A = Cours(Maths, 2, AB, {{0, Martin}, {2, c6A}}, 0);
  struct Cas {
    std::uint32_t classe, cible;
    TR refus;
  };
  const Cas cas[] = {
      {WinClasse::NumeroClasseParDefaut(), c6A, TR::ParDefaut},
      {c6A, c5B, TR::ContientDeja},
      {c4C, c6A, TR::Incompatibles},
  };
  for (const Cas& c : cas) EXPECT_EQ(R::RefusClasseEnPartie(c.classe, c.cible, demi, Annee), c.refus);
  // Over weeks where 6A's course does not run, or once it moved, 4C may go.
  Placer(cours6A, 4, AB);
  EXPECT_EQ(R::RefusClasseEnPartie(c4C, c6A, demi, Annee), TR::Aucun);
  // A part named like 4C in the partition.
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("4C", c6A, demi, false));
  EXPECT_EQ(R::RefusClasseEnPartie(c4C, c6A, demi, Annee), TR::DejaDansListe);
  // A part named like a class; the default part, refused before anything.
  EXPECT_EQ(R::RefusPartieEnClasse(WinPartieDeClasse::Unite().NumeroCourant()), TR::DejaDansListeDiv);
  EXPECT_EQ(R::RefusPartieEnClasse(WinPartieDeClasse::NumeroPartieDeClasseParDefaut()), TR::ParDefaut);
  // Told, and nothing made or deleted (beyond the course and part above).
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  EXPECT_FALSE(R::TransformerClasseEnPartie(WinClasse::NumeroClasseParDefaut(), c6A, demi));
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  auto apres = generateur::NombresDArticles();
  EXPECT_EQ(apres["CLASSE"], avant.at("CLASSE"));
  EXPECT_EQ(apres["PARTIEDECLASSE"], avant.at("PARTIEDECLASSE") + 1);
}

TEST_F(Transformation, AClassBecomesAPartWithItsCoursesGroupsAndPrecisions) {
  // A precision of 4C in the course (Dupont teaches 4C there).
  const auto liensProf = WinRelationCoursRessource::RelationsDuCours(coursDe4C, 0);
  ASSERT_EQ(liensProf.size(), 1u);
  ASSERT_TRUE(WinPrecision::CreerPrecision(liensProf[0], coursDe4C, Dupont, c4C, 2));
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  ASSERT_TRUE(R::TransformerClasseEnPartie(c4C, c6A, demi));
  EXPECT_FALSE(WinClasse::AllerALaClasseDeNom("4C"));
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(demi, "4C"));
  const std::uint32_t q = WinPartieDeClasse::Unite().NumeroCourant();
  const TPartieDeClasse partie = WinPartieDeClasse::Unite().Vue()[q];
  EXPECT_EQ(partie.Classe, c6A);
  EXPECT_EQ(partie.Effectif, 12);
  EXPECT_EQ(RessourcesDuCours(coursDe4C, 3), std::vector<std::uint32_t>{q});
  EXPECT_TRUE(RessourcesDuCours(coursDe4C, 2).empty());
  EXPECT_TRUE(RGC::ExisteComposanteDuGroupe(groupe, 3, q));
  EXPECT_TRUE(WinPrecision::ExistePrecision(liensProf[0], 3, q));
  EXPECT_TRUE(TablesCorrectes());

  // And back: the part becomes a class again, with the same.
  reponses.Repondre(mrYes);
  ASSERT_TRUE(R::TransformerPartieEnClasse(q));
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
  const std::uint32_t n = WinClasse::Unite().NumeroCourant();
  EXPECT_EQ(WinClasse::Unite().Vue()[n].Effectif, 12);
  // Shown in the classes list, which shows the extracted classes, and on
  // the first calendar.
  EXPECT_TRUE(WinClasse::Unite().Vue()[n].EstExtraite);
  EXPECT_EQ(WinClasse::Unite().Vue()[n].Calendrier, WinCalendrier::NumeroCalendrierDeRang(1));
  EXPECT_FALSE(WinPartieDeClasse::Unite().Existe(q) &&
               WinPartieDeClasse::Unite().Vue()[q].Nom.str() == "4C");
  EXPECT_EQ(RessourcesDuCours(coursDe4C, 2), std::vector<std::uint32_t>{n});
  EXPECT_TRUE(RGC::ExisteComposanteDuGroupe(groupe, 2, n));
  EXPECT_TRUE(WinPrecision::ExistePrecision(liensProf[0], 2, n));
  EXPECT_TRUE(TablesCorrectes());
}

TEST_F(Transformation, AFailedCreationChangesNothing) {
  // A part of that name made meanwhile (after the question): the creation
  // fails and 4C keeps its course and group.
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("4C", c6A, demi, false));
  EXPECT_EQ(R::ClasseEnPartie(c4C, c6A, demi), 0u);
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
  EXPECT_EQ(RessourcesDuCours(coursDe4C, 2), std::vector<std::uint32_t>{c4C});
  EXPECT_TRUE(RGC::ExisteComposanteDuGroupe(groupe, 2, c4C));
}

}  // namespace transformation
}  // namespace
}  // namespace zem::tests

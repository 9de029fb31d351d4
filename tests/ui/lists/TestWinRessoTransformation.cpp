// A class turned into a part of another class and a part into a class: the
// refusals (the default one before anything, a class with parts, a name
// already used, courses meeting those of the target class outside the
// shown partition), and the courses, groups and precisions carried to the
// new resource, every table's check passing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinEleve.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "ui/lists/ChangementClasse.h"
#include "ui/lists/WinResso.h"
#include "ui/lists/WinTri.h"

namespace zem::tests {
namespace {
namespace transformation {

namespace R = WinResso;
using TR = R::TRefusTransformation;
namespace RGC = WinRelationGroupeComposante;
namespace RE = WinRelationRessourceEleve;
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
  ReevaluationDeLaBase::Vider();
  ASSERT_TRUE(R::TransformerClasseEnPartie(c4C, c6A, demi));
  // The target class's courses, the one brought along among them, are to
  // be counted again.
  EXPECT_TRUE(ReevaluationDeLaBase::EstMarque(coursDe4C));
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
  // The target class and its parts (the new one too) are to be shown again.
  for (const std::uint32_t marquee : {q, g1})
    EXPECT_TRUE(WinMAJRessource::EstMarquee(TGenreRessource::PartieDeClasse, marquee)) << marquee;
  EXPECT_TRUE(WinMAJRessource::EstMarquee(TGenreRessource::Classe, c6A));
  EXPECT_TRUE(TablesCorrectes());
  WinMAJRessource::InitialiserMarques();

  // And back: the part becomes a class again, with the same; the classes
  // list is sorted again on its first column, the new class among them.
  std::vector<std::uint8_t> tris;
  const auto ancien = WinTri::Services.TrierListeClasses;
  WinTri::Services.TrierListeClasses = [&](std::uint8_t colonne) {
    EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
    tris.push_back(colonne);
  };
  reponses.Repondre(mrYes);
  ReevaluationDeLaBase::Vider();
  ASSERT_TRUE(R::TransformerPartieEnClasse(q));
  EXPECT_TRUE(ReevaluationDeLaBase::EstMarque(coursDe4C));
  WinTri::Services.TrierListeClasses = ancien;
  EXPECT_EQ(tris.size(), 1u);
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
  EXPECT_TRUE(WinMAJRessource::EstMarquee(TGenreRessource::Classe, n));
  EXPECT_TRUE(WinMAJRessource::EstMarquee(TGenreRessource::Classe, c6A));
  EXPECT_TRUE(WinMAJRessource::EstMarquee(TGenreRessource::PartieDeClasse, g1));
  EXPECT_TRUE(TablesCorrectes());
}

// Both transformations ask their question as the user chose to be asked
// for confirmations: without them they go ahead at once.
TEST_F(Transformation, TheQuestionFollowsTheUsersConfirmationPreference) {
  const bool avant = WinParametreUtilisateur::Parametres().Confirmer;
  WinParametreUtilisateur::Parametres().Confirmer = false;
  ReponsesScriptees reponses;
  ASSERT_TRUE(R::TransformerClasseEnPartie(c4C, c6A, demi));
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(demi, "4C"));
  ASSERT_TRUE(R::TransformerPartieEnClasse(WinPartieDeClasse::Unite().NumeroCourant()));
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
  // Asked, and answered no: nothing changes.
  WinParametreUtilisateur::Parametres().Confirmer = true;
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
  const std::uint32_t c = WinClasse::Unite().NumeroCourant();
  reponses.Repondre(mrNo);
  EXPECT_FALSE(R::TransformerClasseEnPartie(c, c6A, demi));
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
  WinParametreUtilisateur::Parametres().Confirmer = avant;
  EXPECT_TRUE(TablesCorrectes());
}

// A class turned into a part keeps its students: they join the target
// class and the new part; turned back into a class, the part's students are
// the new class's again, out of the target class and its other parts. The
// target class's own students stay as they were.
TEST_F(Transformation, TheStudentsFollowTheClassIntoThePartAndBack) {
  WinPreference::InfosBaseCourante().GererEleves = 1;
  const auto eleve = [](const char* nom, std::uint32_t classe, std::uint32_t partie) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = "Paul";
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(RE::CreerRelationRessourceEleve(classe, n, 2));
    if (partie) {
      EXPECT_TRUE(RE::CreerRelationRessourceEleve(partie, n, 3));
    }
    return n;
  };
  const std::uint32_t arnaud = eleve("Arnaud", c4C, 0), blanc = eleve("Blanc", c4C, 0);
  const std::uint32_t colin = eleve("Colin", c6A, g1);
  const std::vector<std::uint32_t> de4C{arnaud, blanc};
  const std::vector<std::uint32_t> de6A{colin};

  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  ASSERT_TRUE(R::TransformerClasseEnPartie(c4C, c6A, demi));
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(demi, "4C"));
  const std::uint32_t q = WinPartieDeClasse::Unite().NumeroCourant();
  EXPECT_EQ(RE::ElevesDeLaRessource(3, q), de4C);
  EXPECT_EQ(RE::ElevesDeLaRessource(2, c6A), (std::vector<std::uint32_t>{arnaud, blanc, colin}));
  EXPECT_EQ(RE::ElevesDeLaRessource(3, g1), de6A);
  EXPECT_TRUE(TablesCorrectes());

  reponses.Repondre(mrYes);
  ASSERT_TRUE(R::TransformerPartieEnClasse(q));
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
  const std::uint32_t n = WinClasse::Unite().NumeroCourant();
  EXPECT_EQ(RE::ElevesDeLaRessource(2, n), de4C);
  EXPECT_EQ(RE::ElevesDeLaRessource(2, c6A), de6A);
  EXPECT_EQ(RE::ElevesDeLaRessource(3, g1), de6A);
  for (const std::uint32_t e : de4C)
    EXPECT_FALSE(RE::ParcourirPartiesDeLEleve(e, [] { return true; })) << e;
  EXPECT_TRUE(TablesCorrectes());
  EXPECT_EQ(reponses.MessagesAffiches().size(), 2u);
}

// What the transformation and a class change made is what a saved and
// reopened base holds: the new part with its course, group, precision and
// students, the student moved with his part, every table's check passing.
TEST_F(Transformation, TheTransformationAndAClassChangeSurviveSaveAndReopen) {
  WinPreference::InfosBaseCourante().GererEleves = 1;
  const auto liensProf = WinRelationCoursRessource::RelationsDuCours(coursDe4C, 0);
  ASSERT_EQ(liensProf.size(), 1u);
  ASSERT_TRUE(WinPrecision::CreerPrecision(liensProf[0], coursDe4C, Dupont, c4C, 2));
  const auto eleve = [](const char* nom, std::uint32_t classe) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = "Paul";
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    EXPECT_TRUE(RE::CreerRelationRessourceEleve(classe, n, 2));
    return n;
  };
  eleve("Arnaud", c4C);
  const std::uint32_t colin = eleve("Colin", c5B);
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  ASSERT_TRUE(R::TransformerClasseEnPartie(c4C, c6A, demi));
  // Colin moves from 5B to 6A and its part G2.
  ChangementClasse::TPartiesAffectees parties;
  parties.Construire(c6A);
  for (std::size_t i = 0; i < parties.Lignes().size(); ++i)
    if (parties.Lignes()[i].Partie == g2) {
      ASSERT_TRUE(parties.Basculer(i));
    }
  ASSERT_TRUE(ChangementClasse::Appliquer(colin, c6A, parties));

  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Transformee.ZEM");
  struct Garde {
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));

  EXPECT_FALSE(WinClasse::AllerALaClasseDeNom("4C"));
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("6A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartition::AllerALaPartitionDeNom(classe, "Demi"));
  const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(partition, "4C"));
  const std::uint32_t q = WinPartieDeClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(partition, "G2"));
  const std::uint32_t partieG2 = WinPartieDeClasse::Unite().NumeroCourant();
  EXPECT_EQ(WinPartieDeClasse::Unite().Vue()[q].Effectif, 12);
  const auto noms = [](const std::vector<std::uint32_t>& eleves) {
    std::vector<std::string> v;
    for (const std::uint32_t e : eleves) v.push_back(WinEleve::Unite().Vue()[e].Nom.str());
    return v;
  };
  EXPECT_EQ(noms(RE::ElevesDeLaRessource(3, q)), std::vector<std::string>{"Arnaud"});
  EXPECT_EQ(noms(RE::ElevesDeLaRessource(3, partieG2)), std::vector<std::string>{"Colin"});
  EXPECT_EQ(noms(RE::ElevesDeLaRessource(2, classe)), (std::vector<std::string>{"Arnaud", "Colin"}));
  std::uint32_t cours = 0;
  for (const std::uint32_t c : WinAffRelationRessourceEleve::CoursDeLaPartie(q)) cours = c;
  ASSERT_NE(cours, 0u);
  const auto liens = WinRelationCoursRessource::RelationsDuCours(cours, 0);
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_TRUE(WinPrecision::ExistePrecision(liens[0], 3, q));
  EXPECT_EQ(WinAffRelationRessourceEleve::GroupesDeLaPartie(q).size(), 1u);
  EXPECT_TRUE(TablesCorrectes());
}

TEST_F(Transformation, AFailedCreationChangesNothing) {
  // A part of that name made meanwhile (after the question): the creation
  // fails and 4C keeps its course, group and GEP correspondences.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> effacees;
  R::ServicesTransformation.EffacerCorrespondanceGEP = [&](std::uint8_t g, std::uint32_t n) {
    effacees.emplace_back(g, n);
  };
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("4C", c6A, demi, false));
  EXPECT_EQ(R::ClasseEnPartie(c4C, c6A, demi), 0u);
  EXPECT_TRUE(WinClasse::AllerALaClasseDeNom("4C"));
  EXPECT_EQ(RessourcesDuCours(coursDe4C, 2), std::vector<std::uint32_t>{c4C});
  EXPECT_TRUE(RGC::ExisteComposanteDuGroupe(groupe, 2, c4C));
  EXPECT_TRUE(effacees.empty());
  R::ServicesTransformation.EffacerCorrespondanceGEP = nullptr;
}

// Once the new resource exists, the old one's GEP correspondences are
// cleared: a class's with its group's; a part's alone.
TEST_F(Transformation, TheGEPCorrespondencesOfTheOldResourceAreCleared) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> effacees;
  R::ServicesTransformation.EffacerCorrespondanceGEP = [&](std::uint8_t g, std::uint32_t n) {
    // Asked while the old resource and the new one both exist.
    EXPECT_TRUE(g == 3 ? WinClasse::AllerALaClasseDeNom("4C")
                       : WinPartieDeClasse::AllerALaPartieDeClasseDeNom(demi, "4C"));
    effacees.emplace_back(g, n);
  };
  const std::uint32_t q = R::ClasseEnPartie(c4C, c6A, demi);
  ASSERT_NE(q, 0u);
  std::sort(effacees.begin(), effacees.end());
  EXPECT_EQ(effacees, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{1, groupe}, {2, c4C}}));
  effacees.clear();
  ASSERT_NE(R::PartieEnClasse(q), 0u);
  EXPECT_EQ(effacees, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{3, q}}));
  R::ServicesTransformation.EffacerCorrespondanceGEP = nullptr;
}

}  // namespace transformation
}  // namespace
}  // namespace zem::tests

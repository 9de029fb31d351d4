// Next year's alignments prepared class by class: the grid's cells, the
// selection's Ctrl-click rules, teachers given (unchanged: nothing; two
// kinds of hours: two alignments), alignments undone, half-group names, and
// the timetable courses made from the forecast twice giving the same count;
// and a class's teaching team.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "forecast/ui/WinAffPreparationAlignement.h"
#include "forecast/ui/WinAffRepartitionEquipePedagogique.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationClasseMatiere.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "support/ReponsesScriptees.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace SP = WinServicePrevisionnel;
namespace CP = WinCoursPrevisionnel;
namespace AP = WinAlignementPrevisionnel;
namespace AM = WinAlignementMatierePrevisionnel;
namespace PA = WinAffPreparationAlignement;

class Alignements : public ::testing::Test, public EcoleGrilles {
 protected:
  // A father of a class with its forecast course.
  std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere, std::uint32_t classeEntiere,
                        std::uint32_t dedoublee = 0, std::uint32_t reduite = 0) {
    TServicePrevisionnel& s = *SP::Unite().Tampon();
    SP::InitialiserServicePrevisionnel(s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = classeEntiere;
    s.DureeDedoublee = dedoublee;
    s.DureeReduite = reduite;
    EXPECT_TRUE(SP::InsererServicePrevisionnelCourant());
    const std::uint32_t n = SP::Unite().NumeroCourant();
    EXPECT_TRUE(CP::CreerCoursPrevisionnelDuService(n, 0));
    return n;
  }
  static TServicePrevisionnel Lire(std::uint32_t s) {
    TServicePrevisionnel x{};
    SP::Unite().CopierArticle(s, &x);
    return x;
  }
  // The grid as "<subject>:<count per class>".
  static std::vector<std::string> Cellules(const PA::TGrilleAlignement& g) {
    std::vector<std::string> v;
    for (const auto& l : g.Lignes) {
      std::string t = WinMatiere::Unite().Libelle(l.Matiere) + ":";
      for (const auto& c : l.Services) t += std::to_string(c.size());
      v.push_back(t);
    }
    return v;
  }
  static std::uint32_t NombreCours() { return C::NombreDeCours(); }
};

TEST_F(Alignements, TheGridShowsCountedServicesBySubjectAndClass) {
  const std::uint32_t m6 = Service(c6A, Maths, 180);
  Service(c5B, Maths, 120);
  Service(c5B, Francais, 240);
  // Switched off, or without minutes: not shown.
  const std::uint32_t eteint = Service(c6A, Francais, 60);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(eteint));
  ASSERT_TRUE(SP::ModifierDesactiveServicePrevisionnelCourant(true));
  PA::TGrilleAlignement g = PA::ConstruireGrilleAlignement({c6A, c5B});
  // Classes in name order: 5B before 6A.
  EXPECT_EQ(g.Classes, (std::vector<std::uint32_t>{c5B, c6A}));
  EXPECT_EQ(Cellules(g), (std::vector<std::string>{WinMatiere::Unite().Libelle(Francais) + ":10",
                                                   WinMatiere::Unite().Libelle(Maths) + ":11"}));
  // A father with sons is never shown; its sons are.
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(m6));
  ASSERT_TRUE(WinServicePrev::AjouterServiceFilsClasse(60));
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(m6));
  ASSERT_TRUE(WinServicePrev::AjouterServiceFilsClasse(120));
  g = PA::ConstruireGrilleAlignement({c6A, c5B});
  EXPECT_EQ(Cellules(g)[1], WinMatiere::Unite().Libelle(Maths) + ":12");
  for (const std::uint32_t s : g.Lignes[1].Services[1]) EXPECT_NE(s, m6);
  // No class: no row.
  EXPECT_TRUE(PA::ConstruireGrilleAlignement({}).Lignes.empty());
}

TEST_F(Alignements, CtrlClickRulesAndWholeAlignmentsSelected) {
  const std::uint32_t a = Service(c6A, Maths, 180);
  const std::uint32_t b = Service(c5B, Maths, 180);
  const std::uint32_t autre = Service(c5B, Francais, 120);
  const PA::TGrilleAlignement g = PA::ConstruireGrilleAlignement({c6A, c5B});
  std::size_t l = 0, c = 0, t = 0;
  auto position = [&](std::uint32_t s) {
    EXPECT_TRUE(g.Position(s, l, c, t));
    return std::tuple(l, c, t);
  };
  struct Cas {
    bool modeAlignement;
    std::uint32_t deuxieme;
    std::vector<std::uint32_t> attendu;
  };
  for (const Cas& k : {Cas{true, b, {a, b}}, Cas{true, autre, {a}}, Cas{false, autre, {a, autre}}}) {
    PA::TSelectionAlignement s;
    auto [l1, c1, t1] = position(a);
    s.Cliquer(g, l1, c1, t1, false, k.modeAlignement);
    auto [l2, c2, t2] = position(k.deuxieme);
    s.Cliquer(g, l2, c2, t2, true, k.modeAlignement);
    std::vector<std::uint32_t> attendu = k.attendu;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(s.Services, attendu) << k.modeAlignement << " " << k.deuxieme;
  }
  EXPECT_TRUE(PA::SelectionAlignable({a, b}));
  EXPECT_FALSE(PA::SelectionAlignable({a, autre}));
  EXPECT_FALSE(PA::SelectionAlignable({a}));
  // Once aligned, one slice selects the alignment; Ctrl on it again empties.
  ASSERT_TRUE(WinServicePrev::AlignerServicesPrevisionnels({a, b}, PA::SansCouleur));
  const PA::TGrilleAlignement grille2 = PA::ConstruireGrilleAlignement({c6A, c5B});
  ASSERT_TRUE(grille2.Position(a, l, c, t));
  PA::TSelectionAlignement s;
  s.Cliquer(grille2, l, c, t, false, true);
  EXPECT_EQ(s.Services.size(), 2u);
  EXPECT_TRUE(PA::SelectionEstUnAlignement(s.Services));
  s.Cliquer(grille2, l, c, t, true, true);
  EXPECT_TRUE(s.Services.empty());
  // The slices clicked before a rebuild are selected again.
  s.Cliquer(grille2, l, c, t, false, true);
  s.Restaurer(PA::ConstruireGrilleAlignement({c6A, c5B}));
  EXPECT_EQ(s.Services.size(), 2u);
  // The slice under the mouse: 100 pixels, three services.
  EXPECT_EQ(PA::TrancheSousLaSouris(0, 100, 3), 1u);
  EXPECT_EQ(PA::TrancheSousLaSouris(34, 100, 3), 2u);
  EXPECT_EQ(PA::TrancheSousLaSouris(99, 100, 3), 3u);
}

TEST_F(Alignements, ACtrlClickOnAnotherCalendarAddsNothingInAlignmentMode) {
  const std::uint32_t a = Service(c6A, Maths, 180);
  const std::uint32_t b = Service(c5B, Maths, 180);
  ASSERT_TRUE(WinClasse::AllerALaClasse(c5B));
  WinClasse::Unite().Tampon()->Calendrier =
      WinClasse::Unite().Valeur(c6A, &TClasse::Calendrier) + 1;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  const PA::TGrilleAlignement g = PA::ConstruireGrilleAlignement({c6A, c5B});
  std::size_t l = 0, c = 0, t = 0;
  PA::TSelectionAlignement s;
  ASSERT_TRUE(g.Position(a, l, c, t));
  s.Cliquer(g, l, c, t, false, true);
  ASSERT_TRUE(g.Position(b, l, c, t));
  s.Cliquer(g, l, c, t, true, true);
  EXPECT_EQ(s.Services, std::vector<std::uint32_t>{a});
}

TEST_F(Alignements, TeachersGivenChangedAndRemoved) {
  const std::uint32_t un = Service(c6A, Maths, 180);
  const std::uint32_t deux = Service(c5B, Maths, 120, 60);
  // Unchanged: nothing at all is written.
  const std::uint64_t avant = AP::Unite().Modification() + SP::Unite().Modification();
  PA::AppliquerProfesseursAuService(un, {});
  EXPECT_EQ(AP::Unite().Modification() + SP::Unite().Modification(), avant);
  // One kind of hours: one alignment of its own holding the teacher and the course.
  PA::AppliquerProfesseursAuService(un, {Dupont});
  EXPECT_EQ(PA::ProfesseursDuService(un), std::vector<std::uint32_t>{Dupont});
  const std::uint32_t a = PA::AlignementDuService(un);
  ASSERT_NE(a, 0u);
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnel(0, a));
  EXPECT_FALSE(CP::AllerAuCoursPrevisionnel(un, 0));
  // Two kinds: two alignments, one per kind, each with the teachers and a course.
  PA::AppliquerProfesseursAuService(deux, {Martin, Bernard});
  const PA::TGrilleAlignement g = PA::ConstruireGrilleAlignement({c5B});
  ASSERT_EQ(g.Lignes.size(), 1u);
  ASSERT_EQ(g.Lignes[0].Services[0].size(), 2u);
  std::vector<std::uint32_t> alignements;
  for (const std::uint32_t fils : g.Lignes[0].Services[0]) {
    EXPECT_EQ(PA::ProfesseursDuService(fils).size(), 2u);
    alignements.push_back(PA::AlignementDuService(fils));
    EXPECT_TRUE(CP::AllerAuCoursPrevisionnel(0, alignements.back()));
  }
  EXPECT_NE(alignements[0], alignements[1]);
  EXPECT_EQ(Lire(g.Lignes[0].Services[0][0]).DureeClasse +
                Lire(g.Lignes[0].Services[0][1]).DureeClasse,
            120u);
  // One taken away, then all.
  PA::AppliquerProfesseursAuService(g.Lignes[0].Services[0][0], {Bernard});
  EXPECT_EQ(PA::ProfesseursDuService(g.Lignes[0].Services[0][0]),
            std::vector<std::uint32_t>{Bernard});
  PA::EnleverProfesseursDesServices(g.TousLesServices());
  for (const std::uint32_t s : g.TousLesServices()) EXPECT_TRUE(PA::ProfesseursDuService(s).empty());
}

TEST_F(Alignements, RemovingAlignmentsAsksAndDissolves) {
  const std::uint32_t a = Service(c6A, Maths, 180);
  const std::uint32_t b = Service(c5B, Maths, 180);
  ASSERT_TRUE(WinServicePrev::AlignerServicesPrevisionnels({a, b}, PA::SansCouleur));
  ReponsesScriptees reponses;
  reponses.Repondre(mrNo).Repondre(mrYes);
  EXPECT_FALSE(PA::SupprimerAlignements({c6A}, false, true));
  EXPECT_TRUE(PA::SelectionEstUnAlignement({a, b}));
  EXPECT_TRUE(PA::SupprimerAlignements({c6A}, false, true));
  EXPECT_FALSE(PA::SelectionEstUnAlignement({a, b}));
  // Each service keeps a course of its own.
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuService(a));
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuService(b));
}

TEST_F(Alignements, HalfGroupNames) {
  ASSERT_TRUE(WinClasse::AllerALaClasse(c6A));
  const std::string nom(WinClasse::Unite().Tampon()->Nom.vue());
  struct Cas {
    std::uint8_t nommage;
    int moitie;
    std::string attendu;
  };
  for (const Cas& k : {Cas{0, 1, "P1"}, Cas{1, 2, "G2"}, Cas{2, 1, nom + "P1"}, Cas{3, 2, nom + "G2"}})
    EXPECT_EQ(PA::NomDemiGroupe(c6A, k.nommage, k.moitie), k.attendu) << int(k.nommage);
  // A long class name is cut to 12 before the suffix.
  ASSERT_TRUE(WinClasse::CreerClasse("ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(PA::NomDemiGroupe(WinClasse::Unite().NumeroCourant(), 3, 1), "ABCDEFGHIJKLG1");
  // The part is made once, in the class's "Dédoublement" partition.
  const std::uint32_t p1 = PA::DemiGroupe(c5B, 0, 1);
  ASSERT_NE(p1, 0u);
  EXPECT_EQ(PA::DemiGroupe(c5B, 0, 1), p1);
  EXPECT_NE(PA::DemiGroupe(c5B, 0, 2), p1);
  EXPECT_TRUE(WinPartition::AllerALaPartitionDeNom(c5B, "Dédoublement"));
}

TEST_F(Alignements, CoursesMadeTwiceGiveTheSameCountAndTheUsersOwnStayUnplaced) {
  const std::uint32_t a = Service(c6A, Maths, 120, 60);
  const std::uint32_t b = Service(c5B, Maths, 120, 60);
  Service(c5B, Francais, 90);
  PA::AppliquerProfesseursAuService(a, {Dupont});
  // The user's own course of 5B, placed.
  const std::uint32_t propre = Cours(Francais, 2, AB, {{L::Classe, c5B}}, 3);
  const std::uint32_t depart = NombreCours();
  PA::TBilanCreation b1 = PA::CreerCours({}, 0, 0);
  const std::uint32_t apres1 = NombreCours();
  EXPECT_GT(b1.CoursCrees, 0u);
  EXPECT_EQ(apres1, depart + b1.CoursCrees);
  PA::TBilanCreation b2 = PA::CreerCours({}, 0, 0);
  EXPECT_EQ(NombreCours(), apres1);
  EXPECT_EQ(b2.CoursRemplaces, b1.CoursCrees);
  ASSERT_TRUE(C::AllerAuCours(propre));
  EXPECT_EQ(C::Unite().Tampon()->Etat, C::NonPlace);
  // The split hour of 5B goes to its two halves, "P1" and "P2".
  ASSERT_TRUE(WinPartition::AllerALaPartitionDeNom(c5B, "Dédoublement"));
  const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
  for (const char* nom : {"P1", "P2"}) {
    ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(partition, nom)) << nom;
    const std::uint32_t partie = WinPartieDeClasse::Unite().NumeroCourant();
    std::size_t n = 0;
    C::Unite().Parcourir(0, [&] {
      if (L::AllerALaRelationDuCours(C::Unite().NumeroCourant(), L::PartieDeClasse, partie)) ++n;
      return false;
    });
    EXPECT_EQ(n, 1u) << nom;
  }
  (void)b;
}

// The courses made give the classes their pedagogical weights' pairs with
// the subjects they teach them, and only those.
TEST_F(Alignements, TheCoursesMadeGiveTheirClassesTheWeightsOfTheirSubjects) {
  namespace RCM = WinRelationClasseMatiere;
  Service(c6A, Maths, 120);
  Service(c5B, Francais, 90);
  struct Paire {
    std::uint32_t classe, matiere;
    bool attendue;
  };
  const Paire paires[] = {{c6A, Maths, true}, {c5B, Francais, true}, {c6A, Francais, false}, {c5B, Maths, false}};
  for (const Paire& p : paires) {
    if (RCM::AllerALaRelationClasseMatiere(p.classe, p.matiere)) {
      ASSERT_TRUE(RCM::Unite().SupprimerCourant(true));
    }
  }
  PA::TBilanCreation bilan = PA::CreerCours({}, 0, 0);
  ASSERT_GT(bilan.CoursCrees, 0u);
  for (const Paire& p : paires)
    EXPECT_EQ(RCM::AllerALaRelationClasseMatiere(p.classe, p.matiere), p.attendue)
        << WinClasse::Unite().Libelle(p.classe) << " " << WinMatiere::Unite().Libelle(p.matiere);
}

TEST_F(Alignements, ASlotUnderOnePlaceMakesAOnePlaceCourseAndIsReported) {
  // 2 places an hour: 20 minutes is under one place, 45 no whole number.
  const std::uint32_t s = Service(c6A, Maths, 20);
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(s, 0));
  TCoursPrevisionnel k = *CP::Unite().Tampon();
  k.TableDureeCours = {20, 45, 60};
  k.TableNombreCours = {1, 1, 1};
  k.TablePeriodeCours = {2, 2, 2};
  k.TableGenreDureeCours = {0, 0, 0};
  CP::ModifierTablesCoursPrevisionnelCourant(k);
  const PA::TBilanCreation b = PA::CreerCours({c6A}, 0, 0);
  EXPECT_EQ(b.CoursCrees, 3u);
  EXPECT_EQ(b.CreneauxArrondis.size(), 2u);
  std::vector<std::int32_t> durees;
  C::Unite().Parcourir(0, [&] {
    if (C::Unite().Tampon()->Matiere == Maths) durees.push_back(C::Unite().Tampon()->Duree);
    return false;
  });
  std::sort(durees.begin(), durees.end());
  EXPECT_EQ(durees, (std::vector<std::int32_t>{1, 1, 2}));
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(AlignementsTextes, SliceHours) {
  struct Cas {
    std::uint32_t minutes;
    const char* texte;
  };
  for (const Cas& c : {Cas{120, "2"}, Cas{150, "2,5"}, Cas{135, "2,25"}, Cas{100, "1,67"},
                       Cas{20, "0,33"}, Cas{0, "0"}})
    EXPECT_EQ(PA::TexteHeuresTranche(c.minutes), c.texte) << c.minutes;
}

TEST_F(Alignements, TheDialogAlignsEditsAndUndoes) {
  const std::uint32_t a = Service(c6A, Maths, 180);
  const std::uint32_t b = Service(c5B, Maths, 180);
  const std::uint32_t f = Service(c5B, Francais, 180);
  PA::TEditionAlignement e;
  e.Charger(0, {a, b, f}, PA::SansCouleur);
  // Two subjects: the common subject is the default one; one team per subject.
  EXPECT_EQ(e.Matiere, WinMatiere::NumeroMatiereParDefaut());
  EXPECT_NE(e.Couleur, PA::SansCouleur);
  e.ChangerProfesseurs(Maths, {Dupont, Martin});
  e.ChangerProfesseurs(Francais, {Bernard});
  e.Valider();
  ASSERT_TRUE(PA::SelectionEstUnAlignement({a, b, f}));
  const std::uint32_t al = PA::AlignementDuService(a);
  EXPECT_EQ(PA::ProfesseursDuService(b).size(), 2u);
  EXPECT_EQ(PA::ProfesseursDuService(f), std::vector<std::uint32_t>{Bernard});
  // One course for the alignment, none of their own.
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnel(0, al));
  for (const std::uint32_t s : {a, b, f}) EXPECT_FALSE(CP::AllerAuCoursPrevisionnel(s, 0));
  // Edited: French taken out keeps its hours in a course of its own.
  e.Charger(al, {a}, PA::SansCouleur);
  EXPECT_EQ(e.LignesGardees().size(), 3u);
  e.Enlever({f});
  e.Valider();
  EXPECT_TRUE(PA::SelectionEstUnAlignement({a, b}));
  EXPECT_EQ(PA::AlignementDuService(f), 0u);
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(f, 0));
  EXPECT_EQ(CP::ChargeCoursPrevisionnelCourant(), 180u);
  // One line left: undone, each service with a course of its own.
  e.Charger(PA::AlignementDuService(a), {a}, PA::SansCouleur);
  e.Enlever({b});
  e.Valider();
  for (const std::uint32_t s : {a, b}) {
    EXPECT_EQ(PA::AlignementDuService(s), 0u);
    ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(s, 0));
    EXPECT_EQ(CP::ChargeCoursPrevisionnelCourant(), 180u);
  }
}

TEST_F(Alignements, WithoutAnyForecastCourseTheAlignmentsCourseComesFromTheDurations) {
  const std::uint32_t a = Service(c6A, Maths, 120, 60);
  const std::uint32_t b = Service(c5B, Maths, 120, 60);
  for (const std::uint32_t s : {a, b})
    if (CP::AllerAuCoursPrevisionnel(s, 0)) CP::SupprimerCoursPrevisionnelCourant(false);
  PA::TEditionAlignement e;
  e.Charger(0, {a, b}, PA::SansCouleur);
  e.Valider();
  // Split and whole-class hours: a son per kind; the split alignment is
  // dissolved again, the whole-class one stays with a course of 120 minutes.
  const PA::TGrilleAlignement g = PA::ConstruireGrilleAlignement({c6A, c5B});
  ASSERT_EQ(g.Lignes.size(), 1u);
  std::vector<std::uint32_t> classe;
  for (const std::uint32_t s : g.TousLesServices()) {
    const TServicePrevisionnel x = Lire(s);
    EXPECT_FALSE(x.EstPere);
    if (x.DureeClasse != 0) classe.push_back(s);
    // Every son keeps its hours in a course.
    EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuService(s)) << s;
    EXPECT_GT(CP::ChargeCoursPrevisionnelCourant(), 0u);
  }
  ASSERT_EQ(classe.size(), 2u);
  EXPECT_TRUE(PA::SelectionEstUnAlignement(classe));
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(0, PA::AlignementDuService(classe[0])));
  EXPECT_EQ(CP::ChargeCoursPrevisionnelCourant(), 120u);
}

TEST_F(Alignements, TheAssignmentGivesOneTeamPerSubject) {
  const std::uint32_t a = Service(c6A, Maths, 180);
  const std::uint32_t b = Service(c5B, Maths, 180);
  const std::uint32_t f = Service(c5B, Francais, 120);
  PA::TAffectationProfesseurs t;
  t.Charger({a, b, f});
  ASSERT_EQ(t.Lignes().size(), 3u);
  t.ChangerProfesseurs(Maths, {Martin});
  t.ChangerProfesseurs(Francais, {});
  t.Valider();
  EXPECT_EQ(PA::ProfesseursDuService(a), std::vector<std::uint32_t>{Martin});
  EXPECT_EQ(PA::ProfesseursDuService(b), std::vector<std::uint32_t>{Martin});
  EXPECT_TRUE(PA::ProfesseursDuService(f).empty());
}

}  // namespace
}  // namespace zem::tests


namespace zem::tests {
namespace {

namespace EQ = WinAffRepartitionEquipePedagogique;

class EquipePedagogique : public ::testing::Test, public EcoleGrilles {
 protected:
  std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere, std::uint32_t prof,
                        std::int32_t centiemes) {
    EXPECT_TRUE(WinServiceRepartition::CreerServiceRepartition(true, 0, matiere));
    const std::uint32_t n = WinServiceRepartition::Unite().NumeroCourant();
    TServiceRepartition& s = *WinServiceRepartition::Unite().Tampon();
    s.Professeur = prof;
    s.DureeService = centiemes;
    EXPECT_TRUE(Xi::Modifier(WinServiceRepartition::Unite().Handle()));
    EXPECT_TRUE(WinRelationServiceRepartClasse::CreerRelation(n, classe));
    return n;
  }
  // The rows as "<T|D|S>:<subject>:<hours>".
  static std::vector<std::string> Rangees(const EQ::TEquipe& e) {
    std::vector<std::string> v;
    for (const EQ::TLigneEquipe& l : e.Lignes())
      v.push_back(std::string(l.ServiceRepartition == 0 ? "T" : l.EstDetail ? "D" : "S") + ":" +
                  WinMatiere::Unite().Libelle(l.Matiere) + ":" + std::to_string(l.Heures));
    return v;
  }
};

TEST_F(EquipePedagogique, ASubjectOfTwoTeachersShowsItsTotalFirst) {
  Service(c6A, Maths, Dupont, 300);
  Service(c6A, Maths, Martin, 150);
  Service(c6A, Francais, Bernard, 400);
  Service(c5B, Francais, Bernard, 100);
  EQ::TEquipe e;
  e.Remplir(c6A);
  const std::string fr = WinMatiere::Unite().Libelle(Francais), ma = WinMatiere::Unite().Libelle(Maths);
  EXPECT_EQ(Rangees(e), (std::vector<std::string>{"S:" + fr + ":400", "T:" + ma + ":450",
                                                  "D:" + ma + ":300", "D:" + ma + ":150"}));
  EXPECT_EQ(e.Total(), 850);
  // By hours: the French service (400) before the maths total (450), its services following it.
  e.CalculerCles(5);
  EXPECT_EQ(Rangees(e).front(), "S:" + fr + ":400");
  EXPECT_EQ(Rangees(e)[1], "T:" + ma + ":450");
  // A class without formation: mode 1 ("S"); without service: no row, total 0.
  EXPECT_EQ(EQ::TEquipe::TexteModaliteEquipe(e.Lignes().front()), "S");
  EQ::TEquipe vide;
  ASSERT_TRUE(WinClasse::CreerClasse("3Z"));
  vide.Remplir(WinClasse::Unite().NumeroCourant());
  EXPECT_TRUE(vide.Lignes().empty());
  EXPECT_EQ(vide.Total(), 0);
}

}  // namespace
}  // namespace zem::tests


namespace zem::tests {
namespace {

TEST_F(Alignements, DecliningTheCoursesChangesNeitherTheNamingNorTheCourses) {
  Service(c6A, Maths, 60, 60);
  std::uint8_t& nommage = WinParametreUtilisateur::Parametres().NommagePartie;
  const std::uint8_t avant = nommage;
  const auto ancien = PA::Services.ConfirmerPartition;
  int reponse = mrNo;
  PA::Services.ConfirmerPartition = [&reponse](std::uint8_t& choix, const std::string&, const std::string&,
                                               const std::string&) {
    if (reponse == mrYes) choix = 1;
    return reponse;
  };
  PatiencesScriptees patiences;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrNo);
  nommage = 0;
  const std::uint32_t cours = C::NombreDeCours();
  EXPECT_FALSE(PA::CreerCoursDepuisPrevisions(false, {}, 0));
  EXPECT_EQ(nommage, 0);
  EXPECT_EQ(C::NombreDeCours(), cours);
  // Yes with "G": the naming kept, the split hour in "G1" and "G2".
  reponse = mrYes;
  EXPECT_TRUE(PA::CreerCoursDepuisPrevisions(false, {}, 0));
  EXPECT_EQ(nommage, 1);
  EXPECT_GT(C::NombreDeCours(), cours);
  ASSERT_TRUE(WinPartition::AllerALaPartitionDeNom(c6A, "Dédoublement"));
  EXPECT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasseDeNom(WinPartition::Unite().NumeroCourant(), "G2"));
  PA::Services.ConfirmerPartition = ancien;
  nommage = avant;
}

}  // namespace
}  // namespace zem::tests


// What the alignments, teachers and courses made leave in the base, through
// a save and a reopening; and what Annuler and consultation leave.

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <set>

#include "model/forecast/WinRelationCoursServicePrevisionnel.h"
#include "forecast/ui/FicAffPreparationAlignement.h"
#include "forecast/ui/FicAffectationProfesseur.h"
#include "forecast/ui/FicAlignement.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "support/DossierTemporaire.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace RCS = WinRelationCoursServicePrevisionnel;

class AlignementsEnregistres : public Alignements {
 protected:
  static std::string NomClasse(std::uint32_t c) { return WinClasse::Unite().Valeur(c, &TClasse::Nom); }
  static std::string Cle(std::uint32_t s) {
    const TServicePrevisionnel x = Lire(s);
    std::string t = NomClasse(x.Classe);
    t += "/";
    t += WinMatiere::Unite().Libelle(x.Matiere);
    t += "/" + std::to_string(x.DureeClasse) + "+" + std::to_string(x.DureeDedoublee) + "+" +
         std::to_string(x.DureeReduite);
    return t;
  }
  // Every service of the grid by names: its minutes, its alignment (the
  // services it shares it with, and its subject), its teachers, the minutes
  // of its forecast course; then the timetable courses and their links to
  // the forecast, counted.
  static std::vector<std::string> Etat() {
    const PA::TGrilleAlignement g = PA::ConstruireGrilleAlignement(PA::ClassesDuNiveau(0));
    std::vector<std::string> v;
    for (const std::uint32_t s : g.TousLesServices()) {
      std::string t = Cle(s);
      const std::uint32_t a = PA::AlignementDuService(s);
      if (a != 0) {
        t += " aligné(" + WinMatiere::Unite().Libelle(AP::Unite().Valeur(a, &TAlignementPrevisionnel::Matiere)) + ":";
        std::vector<std::string> avec;
        for (const std::uint32_t autre : PA::ServicesDeLAlignement(g, a)) avec.push_back(Cle(autre));
        std::sort(avec.begin(), avec.end());
        for (const std::string& k : avec) t += " " + k;
        t += ")";
      }
      t += " profs:";
      for (const std::uint32_t p : PA::ProfesseursDuService(s)) t += " " + WinProfesseur::LibelleProfesseur(p, 3);
      t += " cours:";
      if (CP::AllerAuCoursPrevisionnelDuService(s)) t += std::to_string(CP::ChargeCoursPrevisionnelCourant());
      v.push_back(t);
    }
    std::sort(v.begin(), v.end());
    v.push_back("cours " + std::to_string(C::NombreDeCours()));
    std::size_t liens = 0;
    RCS::Unite().Parcourir(0, [&] {
      ++liens;
      return false;
    });
    v.push_back("liens " + std::to_string(liens));
    return v;
  }
  static bool Relire(const std::string& fichier) {
    struct Garde {
      Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
      ~Garde() { Version::Services.FournisseurVersion = Ancien; }
    } garde;
    Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
    if (!generateur::EnregistrerBase(fichier)) return false;
    generateur::LibererBase(0);
    return generateur::ChargerBase(fichier, 0);
  }
  // A service of the base by its class's name and its subject (after a
  // reopening the numbers are read again).
  static std::uint32_t ServiceDe(const std::string& classe, std::uint32_t matiere) {
    std::uint32_t trouve = 0;
    for (const std::uint32_t s : PA::ConstruireGrilleAlignement(PA::ClassesDuNiveau(0)).TousLesServices()) {
      const TServicePrevisionnel x = Lire(s);
      if (NomClasse(x.Classe) == classe && x.Matiere == matiere && trouve == 0) trouve = s;
    }
    return trouve;
  }
  static std::uint32_t ProfesseurDeNom(const std::string& nom) {
    std::uint32_t p = 0;
    WinProfesseur::Unite().Parcourir(0, [&] {
      if (WinProfesseur::LibelleProfesseur(WinProfesseur::Unite().NumeroCourant(), 0) != nom) return false;
      p = WinProfesseur::Unite().NumeroCourant();
      return true;
    });
    return p;
  }
};

TEST_F(AlignementsEnregistres, WhatIsMadeComesBackAfterASaveAndTheCoursesMadeAgainKeepTheirCount) {
  const std::uint32_t a = Service(c6A, Maths, 180);
  const std::uint32_t b = Service(c5B, Maths, 180);
  const std::uint32_t f = Service(c5B, Francais, 120);
  const std::uint32_t d = Service(c6A, Francais, 60, 60);
  // Made: 6A and 5B maths aligned with a team; French of 5B given a
  // teacher; French of 6A, of two kinds, given two teachers.
  PA::TEditionAlignement e;
  e.Charger(0, {a, b}, PA::SansCouleur);
  e.ChangerProfesseurs(Maths, {Dupont, Martin});
  e.Valider();
  PA::AppliquerProfesseursAuService(f, {Bernard});
  PA::AppliquerProfesseursAuService(d, {Martin, Bernard});
  const PA::TBilanCreation premier = PA::CreerCours({}, 0, 0);
  ASSERT_GT(premier.CoursCrees, 0u);
  const std::vector<std::string> avant = Etat();
  DossierTemporaire dossier;
  ASSERT_TRUE(Relire(dossier.fichier("alignements.zem")));
  EXPECT_EQ(Etat(), avant);
  // Made again after the reopening: the previous run's courses replaced, none doubled.
  const PA::TBilanCreation second = PA::CreerCours({}, 0, 0);
  EXPECT_EQ(second.CoursRemplaces, premier.CoursCrees);
  EXPECT_EQ(second.CoursCrees, premier.CoursCrees);
  EXPECT_EQ(Etat(), avant);

  // Edited: 5B's French joins the maths alignment (its subject takes its
  // own team), then a teacher leaves the maths team.
  const std::uint32_t maths6 = ServiceDe("6A", Maths), maths5 = ServiceDe("5B", Maths);
  const std::uint32_t francais5 = ServiceDe("5B", Francais);
  ASSERT_NE(maths6 * maths5 * francais5, 0u);
  e.Charger(PA::AlignementDuService(maths6), {maths6, francais5}, PA::SansCouleur);
  ASSERT_EQ(e.LignesGardees().size(), 3u);
  e.ChangerProfesseurs(Maths, {ProfesseurDeNom("Dupont")});
  e.Valider();
  ASSERT_TRUE(PA::SelectionEstUnAlignement({maths6, maths5, francais5}));
  const std::vector<std::string> edite = Etat();
  ASSERT_TRUE(Relire(dossier.fichier("alignements.zem")));
  EXPECT_EQ(Etat(), edite);

  // Undone: one line kept; teachers removed from every service; every
  // alignment left removed.
  const std::uint32_t m6 = ServiceDe("6A", Maths);
  e.Charger(PA::AlignementDuService(m6), {m6}, PA::SansCouleur);
  std::vector<std::uint32_t> autres;
  for (const PA::TLigneAlignement& l : e.LignesGardees())
    if (l.Service != m6) autres.push_back(l.Service);
  e.Enlever(autres);
  e.Valider();
  EXPECT_EQ(PA::AlignementDuService(m6), 0u);
  PA::EnleverProfesseursDesServices(PA::ConstruireGrilleAlignement(PA::ClassesDuNiveau(0)).TousLesServices());
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  EXPECT_TRUE(PA::SupprimerAlignements({}, true, true));
  const std::vector<std::string> defait = Etat();
  for (const std::string& l : defait) {
    EXPECT_EQ(l.find("aligné"), std::string::npos) << l;
    if (l.find("profs:") != std::string::npos) {
      EXPECT_NE(l.find("profs: cours:"), std::string::npos) << l;
    }
  }
  ASSERT_TRUE(Relire(dossier.fichier("alignements.zem")));
  EXPECT_EQ(Etat(), defait);
}

// The dialogs answered from a timer: the frame's team of a subject changed,
// then Annuler or Valider.
bool RepondreAuDialogue(const char* nom, std::uint32_t matiere, std::vector<std::uint32_t> equipe, bool valider,
                        const std::function<bool()>& ouvrir) {
  QTimer minuterie;
  minuterie.setInterval(5);
  bool vu = false;
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    TXeSkinBoiteDeDialogue* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(nom) && w->isVisible()) d = dynamic_cast<TXeSkinBoiteDeDialogue*>(w);
    if (!d) return;
    minuterie.stop();
    vu = true;
    if (auto* cadre = dynamic_cast<TFrameServicesAlignement*>(d->Cadre())) cadre->ChangerEquipe(matiere, equipe);
    d->Bouton(valider ? XeBOK : XeBCancel)->click();
  });
  minuterie.start();
  const bool r = ouvrir();
  minuterie.stop();
  EXPECT_TRUE(vu) << nom;
  return r;
}

TEST_F(AlignementsEnregistres, AnnulerInTheDialogsChangesNothing) {
  const std::uint32_t a = Service(c6A, Maths, 180);
  const std::uint32_t b = Service(c5B, Maths, 180);
  const std::vector<std::string> avant = Etat();
  struct Cas {
    const char* dialogue;
    std::function<bool()> ouvrir;
  };
  const Cas cas[] = {
      {"FicheAlignement", [&] { return FicAlignement::EditerAlignement(0, {a, b}, PA::SansCouleur); }},
      {"FicheAffectationProfesseur", [&] { return FicAffectationProfesseur::AffecterProfesseurs({a, b}); }},
  };
  for (const Cas& k : cas) {
    EXPECT_FALSE(RepondreAuDialogue(k.dialogue, Maths, {Dupont}, false, k.ouvrir)) << k.dialogue;
    EXPECT_EQ(Etat(), avant) << k.dialogue;
  }
  // Valider writes what was chosen: the teachers given, the alignment made.
  EXPECT_TRUE(RepondreAuDialogue("FicheAffectationProfesseur", Maths, {Dupont}, true, cas[1].ouvrir));
  EXPECT_EQ(PA::ProfesseursDuService(a), std::vector<std::uint32_t>{Dupont});
  EXPECT_TRUE(RepondreAuDialogue("FicheAlignement", Maths, {Martin}, true, cas[0].ouvrir));
  EXPECT_TRUE(PA::SelectionEstUnAlignement({a, b}));
  EXPECT_EQ(PA::ProfesseursDuService(b), std::vector<std::uint32_t>{Martin});
}

TEST_F(AlignementsEnregistres, InConsultationTheDisplayChangesNothing) {
  const std::uint32_t a = Service(c6A, Maths, 180);
  const std::uint32_t b = Service(c5B, Maths, 180);
  Service(c5B, Francais, 60, 60);
  PA::AppliquerProfesseursAuService(a, {Dupont});
  const std::vector<std::string> avant = Etat();
  for (const bool professeurs : {false, true}) {
    TFicheAlignementClasse fiche(professeurs);
    QWidget hote;
    fiche.PanelFond->setParent(&hote);
    hote.resize(900, 600);
    fiche.PanelFond->setGeometry(0, 0, 900, 600);
    hote.show();
    WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
    fiche.Entrer();
    fiche.ChoisirNiveau(0);
    ASSERT_FALSE(fiche.Grille().Lignes.empty());
    std::size_t l = 0, c = 0, t = 0;
    ASSERT_TRUE(fiche.Grille().Position(a, l, c, t));
    fiche.CliquerTranche(l, c, t, false);
    ASSERT_TRUE(fiche.Grille().Position(b, l, c, t));
    fiche.CliquerTranche(l, c, t, true);
    EXPECT_EQ(fiche.Selection().Services.size(), 2u) << professeurs;
    // Every button disabled; every operation, from the buttons or the
    // menu, refused without a question.
    for (QWidget* w : {static_cast<QWidget*>(fiche.BtnAligner), static_cast<QWidget*>(fiche.BtnCreerCours),
                       static_cast<QWidget*>(fiche.BtnSupprimerAlignement), static_cast<QWidget*>(fiche.BtnEnleverProf),
                       static_cast<QWidget*>(fiche.BtnEnleverProfNiveau)})
      EXPECT_FALSE(w->isEnabled()) << DepuisQString(w->objectName());
    ReponsesScriptees reponses;  // no answer: a question would fail the test
    fiche.AlignerSelection();
    fiche.AffecterSelection();
    fiche.EditerSelection();
    fiche.DefaireAlignementSelection();
    fiche.BtnCreerCoursClick();
    fiche.BtnSupprimerAlignementClick();
    fiche.BtnEnleverProfClick();
    fiche.BtnEnleverProfNiveauClick();
    EXPECT_EQ(Etat(), avant) << professeurs;
    fiche.Sortir();
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
  }
}

TEST_F(AlignementsEnregistres, TwoClassesAlignedGivenTeachersMakeCoursesOfTheirHalfGroups) {
  // 6A and 5B: maths 2 h in class and 1 h split, aligned, Dupont and Martin
  // teaching; the level's courses made with halves named "G".
  const std::uint32_t a = Service(c6A, Maths, 120, 60);
  const std::uint32_t b = Service(c5B, Maths, 120, 60);
  PA::TEditionAlignement e;
  e.Charger(0, {a, b}, PA::SansCouleur);
  e.Valider();
  PA::TAffectationProfesseurs t;
  t.Charger(PA::ConstruireGrilleAlignement({c6A, c5B}).TousLesServices());
  t.ChangerProfesseurs(Maths, {Dupont, Martin});
  t.Valider();
  const PA::TBilanCreation bilan = PA::CreerCours({c6A, c5B}, 0, 1);
  EXPECT_TRUE(bilan.CreneauxArrondis.empty());
  // What the course list shows of the courses made: the classes and their
  // halves, the teachers, the durations.
  std::set<std::uint32_t> faits;
  RCS::Unite().Parcourir(0, [&] {
    if (!RCS::Unite().Tampon()->CreationManuelle) faits.insert(RCS::Unite().Tampon()->Cours);
    return false;
  });
  EXPECT_EQ(faits.size(), bilan.CoursCrees);
  std::vector<std::string> lignes;
  for (const std::uint32_t k : faits) {
    ASSERT_TRUE(C::AllerAuCours(k));
    std::uint8_t genres = 0;
    std::string l = WinAffMatiere::TexteClassesCours(genres, ", ", AnneeEntiere);
    l += " | " + WinAffMatiere::TexteProfesseursCours(", ", AnneeEntiere);
    l += " |" + WinAffMatiere::TexteDureeCours();
    lignes.push_back(l);
  }
  std::sort(lignes.begin(), lignes.end());
  // The whole-class hours aligned: two courses of both classes; the split
  // hour, whose alignment the dialog dissolves, one course per half.
  const std::string equipe = " | Dupont Léa, Martin Léa | 1h00";
  EXPECT_EQ(lignes, (std::vector<std::string>{"6A, 5B" + equipe, "6A, 5B" + equipe, "<5B> G1" + equipe,
                                              "<5B> G2" + equipe, "<6A> G1" + equipe, "<6A> G2" + equipe}));
}

}  // namespace
}  // namespace zem::tests


// The subjects of the grid grouped by a subject family.

#include <QMenu>

#include "model/relations/WinFamille.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinSousFamille.h"

namespace zem::tests {
namespace {

TEST_F(AlignementsEnregistres, TheSubjectsGroupedByAFamilyTheOthersLast) {
  ASSERT_TRUE(WinMatiere::CreerMatiere("ANG", "Anglais"));
  const std::uint32_t anglais = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("PHY", "Physique"));
  const std::uint32_t physique = WinMatiere::Unite().NumeroCourant();
  for (const std::uint32_t m : {Francais, Maths, anglais, physique}) Service(c6A, m, 60);
  ASSERT_TRUE(WinFamille::CreerFamille("POLES", WinFamille::FamMatiere));
  const std::uint32_t famille = WinFamille::Unite().NumeroCourant();
  for (const auto& [nom, matieres] : {std::pair<const char*, std::vector<std::uint32_t>>{"Sciences", {physique}},
                                      {"Lettres", {Maths, anglais}}}) {
    ASSERT_TRUE(WinSousFamille::CreerSousFamille(nom, famille));
    const std::uint32_t sf = WinSousFamille::Unite().NumeroCourant();
    for (const std::uint32_t m : matieres) ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(sf, m));
  }
  auto ordre = [](const PA::TGrilleAlignement& g) {
    std::vector<std::string> v;
    for (const PA::TLigneGrilleAlignement& l : g.Lignes) v.push_back(WinMatiere::Unite().Libelle(l.Matiere));
    return v;
  };
  const std::string ma = WinMatiere::Unite().Libelle(Maths), fr = WinMatiere::Unite().Libelle(Francais);
  struct Cas {
    std::uint32_t famille;
    std::vector<std::string> attendu;
  };
  for (const Cas& k : {Cas{0, {"Anglais", fr, ma, "Physique"}},
                       // "Lettres" before "Sciences"; French, in none, last.
                       Cas{famille, {"Anglais", ma, "Physique", fr}}})
    EXPECT_EQ(ordre(PA::ConstruireGrilleAlignement({c6A}, k.famille)), k.attendu) << k.famille;

  // On screen: the title's menu offers the label order (ticked) and the
  // family; choosing it regroups the rows, and the choice is kept.
  TFicheAlignementClasse fiche(false);
  fiche.Entrer();
  fiche.ChoisirNiveau(0);
  QMenu menu;
  fiche.RemplirMenuTriParFamille(menu);
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_TRUE(menu.actions()[0]->isChecked());
  EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("POLES"));
  menu.actions()[1]->trigger();
  EXPECT_EQ(PA::FamilleDeTri(), famille);
  EXPECT_EQ(ordre(fiche.Grille()), (std::vector<std::string>{"Anglais", ma, "Physique", fr}));
  fiche.RemplirMenuTriParFamille(menu);
  EXPECT_TRUE(menu.actions()[1]->isChecked());
  menu.actions()[0]->trigger();
  EXPECT_EQ(ordre(fiche.Grille()), (std::vector<std::string>{"Anglais", fr, ma, "Physique"}));
  fiche.Sortir();
}

}  // namespace
}  // namespace zem::tests


namespace zem::tests {
namespace {

TEST_F(Alignements, ACourseRefusedDuringTheRunIsToldAtTheEndNotInTheMiddle) {
  // 6A and 5B aligned on different calendars: the creation refuses their
  // course; the run goes on and the refusal waits for the end message.
  const std::uint32_t a = Service(c6A, Maths, 60);
  const std::uint32_t b = Service(c5B, Maths, 60);
  Service(c6A, Francais, 60);
  ASSERT_TRUE(WinServicePrev::AlignerServicesPrevisionnels({a, b}, PA::SansCouleur));
  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t autre = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinClasse::AllerALaClasse(c5B));
  WinClasse::Unite().Tampon()->Calendrier = WinClasse::Unite().Valeur(autre, &TClasse::Calendrier) + 1;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  ReponsesScriptees reponses;  // no message may be shown during the run
  const PA::TBilanCreation bilan = PA::CreerCours({}, 0, 0);
  EXPECT_TRUE(reponses.MessagesAffiches().empty());
  EXPECT_EQ(bilan.CoursCrees, 1u);  // French of 6A
  ASSERT_EQ(bilan.Remarques.size(), 1u);
  EXPECT_EQ(bilan.Remarques[0].rfind("6A " + WinMatiere::Unite().Libelle(Maths) + " 60 min : ", 0), 0u)
      << bilan.Remarques[0];
}

}  // namespace
}  // namespace zem::tests


#include "model/relations/WinPrecision.h"

namespace zem::tests {
namespace {

TEST_F(Alignements, AnAlignmentOfTwoSubjectsGivesEachTeacherHisSubjectAndHisClasses) {
  // Maths of 6A (Dupont) and French of 5B (Bernard) taught together; Martin
  // teaches both subjects.
  const std::uint32_t m = Service(c6A, Maths, 60);
  const std::uint32_t f = Service(c5B, Francais, 60);
  PA::TEditionAlignement e;
  e.Charger(0, {m, f}, PA::SansCouleur);
  e.ChangerProfesseurs(Maths, {Dupont, Martin});
  e.ChangerProfesseurs(Francais, {Bernard, Martin});
  e.Valider();
  ASSERT_TRUE(PA::SelectionEstUnAlignement({m, f}));
  const PA::TBilanCreation b = PA::CreerCours({}, 0, 0);
  ASSERT_EQ(b.CoursCrees, 1u);
  std::uint32_t cours = 0;
  C::Unite().Parcourir(0, [&] {
    if (L::AllerALaRelationDuCours(C::Unite().NumeroCourant(), L::Classe, c5B) &&
        L::AllerALaRelationDuCours(C::Unite().NumeroCourant(), L::Classe, c6A))
      cours = C::Unite().NumeroCourant();
    return cours != 0;
  });
  ASSERT_NE(cours, 0u);
  // Each teacher's link takes the subject of his service (the course's is
  // the default subject, the services' differing).
  struct Cas {
    std::uint32_t professeur;
    std::uint32_t matiere;
    std::vector<std::uint32_t> precisions;  // the classes he is given
  };
  for (const Cas& k : {Cas{Dupont, Maths, {c5B}}, Cas{Bernard, Francais, {c6A}}, Cas{Martin, 0, {}}}) {
    ASSERT_TRUE(L::AllerALaRelationDuCours(cours, L::Professeur, k.professeur)) << k.professeur;
    if (k.matiere != 0) {
      EXPECT_EQ(L::Unite().Tampon()->Matiere, k.matiere) << k.professeur;
    }
    std::vector<std::uint32_t> classes;
    WinPrecision::Unite().Parcourir(0, [&] {
      const TPrecision& p = *WinPrecision::Unite().Tampon();
      if (p.Cours == cours && p.Professeur == k.professeur) {
        EXPECT_EQ(p.NbRessources, 1);
        EXPECT_EQ(p.GenreRessource, L::Classe);
        classes.push_back(p.Ressource);
      }
      return false;
    });
    EXPECT_EQ(classes, k.precisions) << k.professeur;
  }
}

}  // namespace
}  // namespace zem::tests


// The courses made over a whole generated school: each one carries the
// teachers of its services, no one else.

#include <map>

#include "generateur/Generateur.h"
#include "model/courses/WinRelationCoursRessource.h"

namespace zem::tests {
namespace {

TEST(AlignementsGeneres, EveryCourseMadeCarriesTheTeachersOfItsServicesAndNoOneElse) {
  generateur::TProgrammeDeBase programme;
  programme.NouvelleBase(0);
  generateur::TTaille taille = generateur::College();
  taille.ServicesPrevisionnels = 120;
  taille.AlignementsPrevisionnels = 8;
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(2026, taille, base, &erreur)) << erreur;
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrYes);
  // Once for every level, then once more for the first level's classes.
  const std::vector<std::uint32_t> niveaux = PA::NiveauxProposes();
  ASSERT_FALSE(niveaux.empty());
  for (const std::uint32_t niveau : {0u, niveaux.front()}) {
    const PA::TBilanCreation bilan =
        PA::CreerCours(niveau == 0 ? std::vector<std::uint32_t>{} : PA::ClassesDuNiveau(niveau), niveau, 0);
    ASSERT_GT(bilan.CoursCrees, 0u) << niveau;
    std::map<std::uint32_t, std::set<std::uint32_t>> attendus, portes;
    RCS::Unite().Parcourir(0, [&] {
      const TRelationCoursServicePrevisionnel& r = *RCS::Unite().Tampon();
      std::set<std::uint32_t>& a = attendus[r.Cours];
      for (const std::uint32_t p : PA::ProfesseursDuService(r.ServicePrevisionnel)) a.insert(p);
      return false;
    });
    WinRelationCoursRessource::Unite().Parcourir(0, [&] {
      const TRelationCoursRessource& r = *WinRelationCoursRessource::Unite().Tampon();
      if (r.GenreRessource == WinRelationCoursRessource::Professeur && attendus.count(r.Cours))
        portes[r.Cours].insert(r.Ressource);
      return false;
    });
    std::size_t differents = 0;
    for (const auto& [cours, profs] : attendus) {
      const std::set<std::uint32_t>& vus = portes[cours];
      if (vus == profs) continue;
      if (++differents > 3) continue;
      std::string t;
      for (const std::uint32_t p : vus) t += " " + WinProfesseur::LibelleProfesseur(p, 3);
      t += " /";
      for (const std::uint32_t p : profs) t += " " + WinProfesseur::LibelleProfesseur(p, 3);
      ADD_FAILURE() << "course " << cours << ":" << t;
    }
    EXPECT_EQ(differents, 0u) << "of " << attendus.size() << " courses, level " << niveau;
  }
}

// The alignment's subject and colour chosen again from their panels by a
// double click: the subject through the program's subject chooser (here
// answered by script), the colour through the program's colour dialog;
// what was chosen is shown at once and written on Valider only.

// The dialog's child of that name, once the dialog is shown.
QWidget* EnfantDuDialogue(const char* nom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("FicheAlignement") && w->isVisible())
      return w->findChild<QWidget*>(QLatin1String(nom));
  return nullptr;
}

void DoubleCliquerPanneau(QWidget& w) {
  const QPoint p = w.rect().center();
  QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(p), QPointF(w.mapToGlobal(p)), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

TEST_F(AlignementsEnregistres, TheSubjectAndTheColourChosenFromTheirPanels) {
  const std::uint32_t a = Service(c6A, Maths, 180);
  const std::uint32_t b = Service(c5B, Maths, 180);
  const std::uint32_t depart = PA::AlignementDuService(a);
  ASSERT_EQ(depart, 0u);
  auto& crochet = FicAffectationProfesseur::Services.ChoisirMatiere;
  const auto ancien = crochet;
  const std::string francais = "    " + WinMatiere::Unite().Libelle(Francais);
  const std::string aucune = FicAlignement::TexteMatiere(0);
  constexpr std::uint32_t Bleu = 0xFF0000;  // blue-green-red from the low byte
  enum class Quoi { Matiere, Couleur };
  struct Cas {
    const char* quoi;
    Quoi panneau;
    // The chooser's answer (subject chooser) or the colour dialog's choice
    // (an invalid colour: cancelled).
    bool choisi;
    bool valider;
    std::string texteAttendu;  // the subject panel once chosen
    std::uint32_t matiere, couleur;  // written on Valider (0: the default / unchanged)
  };
  const Cas cas[] = {
      {"subject chosen, validated", Quoi::Matiere, true, true, francais, Francais, 0},
      {"subject chosen, cancelled", Quoi::Matiere, true, false, francais, 0, 0},
      {"subject refused by the chooser", Quoi::Matiere, false, true, "", Maths, 0},
      {"colour chosen, validated", Quoi::Couleur, true, true, "", Maths, Bleu},
      {"colour dialog cancelled", Quoi::Couleur, false, true, "", Maths, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // Each case on the two services alone.
    if (const std::uint32_t al = PA::AlignementDuService(a); al != 0) {
      PA::TEditionAlignement e;
      e.Charger(al, {a}, PA::SansCouleur);
      e.Enlever({b});
      e.Valider();
    }
    ASSERT_EQ(PA::AlignementDuService(a), 0u);
    std::uint32_t demandes = 0;
    crochet = [&](std::uint32_t& matiere, const QRect& pres) {
      ++demandes;
      EXPECT_FALSE(pres.isEmpty());
      if (!k.choisi) return false;
      matiere = Francais;
      return true;
    };
    // The colour the dialog opened with, and the panels once chosen.
    std::uint32_t couleurInitiale = 0;
    std::string texte;
    TColor couleurPanneau = 0;
    int etape = 0;
    QTimer minuterie;
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
      if (etape == 0) {
        QWidget* panneau = EnfantDuDialogue(k.panneau == Quoi::Matiere ? "PanelMatiere" : "PanelCouleur");
        if (!panneau) return;
        etape = 1;
        // Opened from the event loop, so that this timer goes on meanwhile.
        QMetaObject::invokeMethod(panneau, [panneau] { DoubleCliquerPanneau(*panneau); }, Qt::QueuedConnection);
        return;
      }
      if (etape == 1 && k.panneau == Quoi::Couleur) {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        couleurInitiale = static_cast<std::uint32_t>(DepuisQColor(d->currentColor()));
        // Over the modal dialog, modal to it alone (two application-modal
        // windows hand the focus to each other without end under some
        // window managers).
        EXPECT_EQ(d->windowModality(), Qt::WindowModal);
        if (k.choisi) {
          d->setCurrentColor(QColor(0, 0, 0xFF));
          d->accept();
        } else {
          d->reject();
        }
        etape = 2;
        return;
      }
      if (k.panneau == Quoi::Matiere && demandes == 0) return;
      auto* panneauMatiere = qobject_cast<QLabel*>(EnfantDuDialogue("PanelMatiere"));
      QWidget* panneauCouleur = EnfantDuDialogue("PanelCouleur");
      if (!panneauMatiere || !panneauCouleur || qobject_cast<QColorDialog*>(QApplication::activeModalWidget()))
        return;
      minuterie.stop();
      texte = DepuisQString(panneauMatiere->text());
      couleurPanneau = DepuisQColor(panneauCouleur->palette().color(QPalette::Window));
      TXeSkinBoiteDeDialogue* d = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FicheAlignement") && w->isVisible())
          d = dynamic_cast<TXeSkinBoiteDeDialogue*>(w);
      ASSERT_NE(d, nullptr);
      d->Bouton(k.valider ? XeBOK : XeBCancel)->click();
    });
    minuterie.start();
    const bool valide = FicAlignement::EditerAlignement(0, {a, b}, PA::SansCouleur);
    minuterie.stop();
    EXPECT_EQ(valide, k.valider);
    if (k.panneau == Quoi::Matiere) {
      EXPECT_EQ(demandes, 1u);
      // Refused: the common subject of the services stays.
      EXPECT_EQ(texte, k.texteAttendu.empty() ? "    " + WinMatiere::Unite().Libelle(Maths) : k.texteAttendu);
    } else {
      EXPECT_EQ(demandes, 0u);
      EXPECT_NE(couleurInitiale, 0u);  // opened on the alignment's colour
      EXPECT_EQ(static_cast<std::uint32_t>(couleurPanneau), k.choisi ? Bleu : couleurInitiale);
    }
    const std::uint32_t al = PA::AlignementDuService(a);
    if (!k.valider) {
      EXPECT_EQ(al, 0u);
      continue;
    }
    ASSERT_NE(al, 0u);
    EXPECT_EQ(AP::Unite().Valeur(al, &TAlignementPrevisionnel::Matiere), k.matiere);
    if (k.couleur != 0) {
      EXPECT_EQ(AP::Unite().Valeur(al, &TAlignementPrevisionnel::Couleur), k.couleur);
    }
    if (k.panneau == Quoi::Couleur && !k.choisi) {
      EXPECT_EQ(AP::Unite().Valeur(al, &TAlignementPrevisionnel::Couleur), couleurInitiale);
    }
  }
  EXPECT_EQ(aucune, "    Non encore désignée");
  crochet = ancien;
}

}  // namespace
}  // namespace zem::tests

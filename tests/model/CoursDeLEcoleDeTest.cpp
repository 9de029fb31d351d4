#include "CoursDeLEcoleDeTest.h"

#include "OutilsTables.h"
#include "SallesDeTest.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"

namespace zem::tests {

void CoursDeLEcoleDeTest::SetUp() {
  SurEcoleDeTest::SetUp();
  for (auto [numero, code, libelle] :
       {std::tuple{&ma_, "MA", "Mathématiques"}, std::tuple{&fr_, "FR", "Français"},
        std::tuple{&an_, "AN", "Anglais"}}) {
    ASSERT_TRUE(WinMatiere::CreerMatiere(code, libelle));
    *numero = WinMatiere::Unite().NumeroCourant();
  }
  ponderation_ = ArticleDe("PONDERATION", 6);
  for (auto [numero, nom] : {std::pair{&dupont_, "Dupont"}, std::pair{&martin_, "Martin"}}) {
    ASSERT_TRUE(WinProfesseur::CreerProfesseur(nom, "A"));
    *numero = WinProfesseur::Unite().NumeroCourant();
  }
  s1_ = NouvelleSalle("S1");
}

std::uint32_t CoursDeLEcoleDeTest::NouveauCours(std::uint32_t matiere) {
  EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere ? matiere : ma_, ponderation_));
  WinCours::NouvelIdentifiantCoursCourant();
  TCours& c = *WinCours::Unite().Tampon();
  c.DomainePotentiel = Semaines(1, 52);
  c.Periode = WinFrequence::SemaineAB;
  c.CoursPere = WinCours::Unite().NumeroCourant();
  // What the course checks ask of a course the user made: a duration, the
  // place of no place while it is not placed, and the first calendar once
  // the base holds calendars.
  c.Duree = 2;
  c.Place = WinCours::PlaceNonPlace();
  c.Calendrier = WinCalendrier::NumeroCalendrierDeRang(1);
  EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  return WinCours::Unite().NumeroCourant();
}

void CoursDeLEcoleDeTest::Lier(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                               const TypeDomaineHebdomadaire& semaines) {
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, ressource, genre, semaines));
}

void CoursDeLEcoleDeTest::Filiation(std::uint32_t pere, std::uint32_t fils) {
  ASSERT_TRUE(WinRelationCours::CreerRelationCours(pere, fils));
  Fixer(pere, &TCours::Parente, WinCours::CoursPereDeFils);
  Fixer(fils, &TCours::Parente, WinCours::CoursFils);
  // A child's place counts from its parent's: it starts with it.
  Fixer(fils, &TCours::Place, std::int32_t{0});
}

}  // namespace zem::tests

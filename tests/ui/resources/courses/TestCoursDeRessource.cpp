// The courses of the selected resources as a tree: a teacher's rows by
// level (resource, subjects split by their other resources, courses) with
// summed occupations; a class with its parts (the class row and its title
// by the parts selected); a complex course listed by its sessions; the tree
// opened and closed row by row; and a teacher's weighting changed only in
// the courses he teaches, on his own link when he shares the course.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinPonderation.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/courses/WinAffCoursDeRessource.h"

namespace zem::tests {
namespace {

namespace CR = WinAffCoursDeRessource;
using TSel = std::vector<CR::TRessourceSelectionnee>;

struct EcoleCours : EcoleGrilles {
  std::uint32_t francais6A = 0, maths1 = 0, maths2 = 0, maths5B = 0, francais5B = 0;
  EcoleCours() {
    francais6A = Cours(Francais, 2, AB, {{L::Classe, c6A}, {L::Professeur, Dupont}});
    maths1 = Cours(Maths, 2, AB, {{L::PartieDeClasse, g1}, {L::Professeur, Martin}});
    maths2 = Cours(Maths, 2, AB, {{L::PartieDeClasse, g2}, {L::Professeur, Martin}});
    maths5B = Cours(Maths, 3, AB, {{L::Classe, c5B}, {L::Professeur, Dupont}});
    francais5B = Cours(Francais, 2, AB,
                       {{L::Classe, c5B}, {L::Professeur, Dupont}, {L::Professeur, Martin}});
    CR::Reglages() = {};
    CR::DefinirNiveau(CR::ListeProfesseurs, 2);
    CR::DefinirNiveau(CR::ListeClasses, 1);
  }
  ~EcoleCours() { WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante()); }

  // The visible rows: kind letter (K class, R resource, M subject, C
  // course), the first column's or subject's text, the weekly minutes.
  static std::vector<std::string> Vues(const TableCoursRessource& t) {
    std::vector<std::string> v;
    for (const std::uint32_t i : CR::LignesVisibles(t)) {
      const LigneCoursRessource& l = t.Lignes[i];
      std::string s = l.EstClasse() ? "K " : l.EstRessource() ? "R " : l.EstMatiere() ? "M " : "C ";
      s += l.EstMatiere() || l.EstCours() ? CR::TexteMatiere(l) : CR::TexteRessource(t, l);
      if (l.EstMatiere()) s += " [" + CR::TexteAutresRessources(l) + "]";
      s += " " + std::to_string(l.OccupationHebdo / 60);
      v.push_back(s);
    }
    return v;
  }
};

TEST(CoursDeRessource, ATeachersRowsByLevelWithTheirOccupations) {
  EcoleCours e;
  TableCoursRessource t;
  CR::ConstruireLignes({{L::Professeur, e.Dupont}}, CR::ListeProfesseurs, t, {}, 0);
  const std::vector<std::string> niveau2 = {
      "R Dupont L. 210",
      "M Français [6A] 60",
      "M Français [Martin L., 5B] 60",
      "M Mathématiques [5B] 90",
  };
  EXPECT_EQ(EcoleCours::Vues(t), niveau2);
  CR::ChangerNiveau(t, 3);
  EXPECT_EQ(EcoleCours::Vues(t),
            (std::vector<std::string>{"R Dupont L. 210", "M Français [6A] 60", "C Français 60",
                                      "M Français [Martin L., 5B] 60", "C Français 60",
                                      "M Mathématiques [5B] 90", "C Mathématiques 90"}));
  CR::ChangerNiveau(t, 1);
  EXPECT_EQ(EcoleCours::Vues(t), (std::vector<std::string>{"R Dupont L. 210"}));
  // Opened row by row: the resource shows its subjects, a subject its course.
  CR::BasculerLigne(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t), niveau2);
  CR::BasculerLigne(t, CR::LignesVisibles(t)[3]);
  EXPECT_EQ(EcoleCours::Vues(t).size(), 5u);
  EXPECT_EQ(EcoleCours::Vues(t).back(), "C Mathématiques 90");
  // Closing the resource hides its subjects and courses.
  CR::BasculerLigne(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t), (std::vector<std::string>{"R Dupont L. 210"}));
  // A course row neither opens nor closes.
  const std::size_t nombre = t.Lignes.size();
  CR::BasculerLigne(t, static_cast<std::uint32_t>(nombre - 1));
  EXPECT_EQ(EcoleCours::Vues(t).size(), 1u);
}

TEST(CoursDeRessource, AClassBringsItsPartsAndTitlesItsRowByThePartsSelected) {
  EcoleCours e;
  const struct {
    const char* cas;
    TSel selection;
    std::vector<std::string> vues;
  } cas[] = {
      {"the class", {{L::Classe, e.c6A}},
       {"K 6A et ses parties 180", "R 6A 60", "R   G1 60", "R   G2 60"}},
      {"the class and one part", {{L::Classe, e.c6A}, {L::PartieDeClasse, e.g1}},
       {"K 6A et G1 180", "R 6A 60", "R   G1 60", "R   G2 60"}},
      {"two parts", {{L::PartieDeClasse, e.g1}, {L::PartieDeClasse, e.g2}},
       {"K 6A et 2 parties 180", "R 6A 60", "R   G1 60", "R   G2 60"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    TableCoursRessource t;
    CR::ConstruireLignes(c.selection, CR::ListeClasses, t, {}, 0);
    EXPECT_EQ(EcoleCours::Vues(t), c.vues);
  }
  // Parts hidden by the toggle under the class-and-parts setting.
  CR::Reglages().ClassesEtParties = true;
  CR::Reglages().AfficherParties = false;
  TableCoursRessource t;
  CR::ConstruireLignes({{L::Classe, e.c6A}}, CR::ListeClasses, t, {}, 0);
  EXPECT_EQ(EcoleCours::Vues(t), (std::vector<std::string>{"K 6A sans ses parties 60", "R 6A 60"}));
  // Level 0 shows the class rows alone; opening a class shows its resources.
  CR::Reglages() = {};
  CR::ConstruireLignes({{L::Classe, e.c6A}}, CR::ListeClasses, t, {}, 0);
  CR::ChangerNiveau(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t).size(), 1u);
  CR::BasculerLigne(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t).size(), 4u);
  CR::BasculerLigne(t, 0);
  EXPECT_EQ(EcoleCours::Vues(t).size(), 1u);
}

TEST(CoursDeRessource, AComplexCourseIsListedByItsSessions) {
  EcoleCours e;
  const std::uint32_t pere =
      e.Cours(e.Maths, 4, AB, {{L::Classe, e.c5B}, {L::Professeur, e.Bernard}});
  const std::uint32_t fils =
      e.Cours(e.Maths, 2, AB, {{L::Classe, e.c5B}, {L::Professeur, e.Bernard}});
  EcoleGrilles::Filiation(pere, {{fils, 0}});
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  TableCoursRessource t;
  CR::ConstruireLignes({{L::Professeur, e.Bernard}}, CR::ListeProfesseurs, t, {}, 0);
  std::vector<const LigneCoursRessource*> cours;
  for (const LigneCoursRessource& l : t.Lignes)
    if (l.EstCours()) cours.push_back(&l);
  ASSERT_EQ(cours.size(), 1u);
  EXPECT_EQ(cours[0]->Cours, fils);
  EXPECT_TRUE(cours[0]->EstSeance);
  EXPECT_EQ(cours[0]->CoursPere, pere);
}

TEST(CoursDeRessource, ATeachersWeightingChangesOnlyTheCoursesHeTeaches) {
  EcoleCours e;
  ReponsesScriptees reponses;
  if (!WinPonderation::CreerPonderation(1500, false)) {
    ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1500));
  }
  const std::uint32_t p = WinPonderation::Unite().NumeroCourant();
  TSelectionCours& resume = WinRubri::SelectionCourante();
  for (const std::uint32_t c : {e.maths5B, e.maths1, e.francais5B})
    WinRubri::AjouterCoursASelection(c, false, resume, AnneeEntiere);
  reponses.Repondre(mrYes);  // the confirmation of a change of several courses
  EXPECT_EQ(CR::ModifierPonderationProfesseur(e.Dupont, p), 2);
  ASSERT_TRUE(C::AllerAuCours(e.maths5B));
  EXPECT_EQ(C::PonderationDuCoursCourant(), p);
  // Martin's course, selected with them, keeps its weighting.
  ASSERT_TRUE(C::AllerAuCours(e.maths1));
  EXPECT_NE(C::PonderationDuCoursCourant(), p);
  // The shared course: Dupont's link alone.
  ASSERT_TRUE(L::AllerALaRelation(L::Professeur, e.Dupont, e.francais5B));
  EXPECT_EQ(L::Unite().Tampon()->Ponderation, p);
  ASSERT_TRUE(L::AllerALaRelation(L::Professeur, e.Martin, e.francais5B));
  EXPECT_NE(L::Unite().Tampon()->Ponderation, p);
  ASSERT_TRUE(C::AllerAuCours(e.francais5B));
  EXPECT_NE(C::PonderationDuCoursCourant(), p);
  // The weighted occupation of the row follows.
  TableCoursRessource t;
  CR::DefinirNiveau(CR::ListeProfesseurs, 3);
  CR::ConstruireLignes({{L::Professeur, e.Dupont}}, CR::ListeProfesseurs, t, {}, 0);
  for (const LigneCoursRessource& l : t.Lignes) {
    if (l.Cours == e.maths5B) {
      EXPECT_EQ(l.OccupationPondereeHebdo, l.OccupationHebdo * 3 / 2);
    }
  }
}

}  // namespace
}  // namespace zem::tests

// A teacher's teaching over the year: rows by subject, whole audience and
// weighting, courses merged, prorated, parents left out, a group standing
// for its classes, zero weightings by the option; the overtime texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/courses/WinCours.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/teachers/WinAffInfosProfesseurEnseignement.h"

namespace zem::tests {
namespace {

namespace E = WinAffInfosProfesseurEnseignement;

// Builds small timetables for the teacher Dupont and checks the rows and totals that
// E::CalculerEnseignement derives from them. EcoleEnseignement adds one-hour courses to the base
// school, Lignes flattens the computed rows together with their two texts, and Comparer sets them
// against the expected rows. Durations are in seconds, so one weekly hour is 3600, and weightings
// are in thousandths, with 1000 as the neutral rate. The option that shows zero weightings
// outlives a single calculation, so the table test sets it before each case and again at its end.
constexpr std::uint8_t Prof = 0, Grp = 1, Cla = 2;

struct EcoleEnseignement : EcoleGrilles {
  // Finds the weighting of this value or creates it, so two courses at 1100 share one record. The
  // number returned is that of the table's current record, which the search or the creation has
  // just set.
  std::uint32_t Ponderation(std::int32_t valeur) {
    if (!WinPonderation::AllerALaPonderationDeValeur(valeur)) {
      EXPECT_TRUE(WinPonderation::CreerPonderation(valeur, false));
    }
    return WinPonderation::Unite().NumeroCourant();
  }
  // A course of one hour a week (two places) of Dupont.
  std::uint32_t Heure(std::uint32_t matiere,
                      std::vector<std::pair<std::uint8_t, std::uint32_t>> liens,
                      std::int32_t valeur = 1000, std::uint8_t semaine = AB) {
    // Dupont goes in front of the links given, so a case lists only the audience; an empty list
    // gives a course with a teacher and no audience.
    liens.insert(liens.begin(), {Prof, Dupont});
    const std::uint32_t c = Cours(matiere, 2, semaine, liens);
    // At 1000 no weighting is assigned and the course stays as Cours made it.
    if (valeur != 1000) {
      const std::uint32_t p = Ponderation(valeur);
      // The change of weighting acts on the current course, so the new course has to be made
      // current first.
      EXPECT_TRUE(C::AllerAuCours(c));
      EXPECT_TRUE(C::ModifierPonderationCoursCourant(p, AnneeEntiere));
    }
    return c;
  }
};

// One row as the sheet shows it. The field ponderation holds the seconds gained or lost through
// the weighting, not the rate; the rate appears only as text in taux.
struct Ligne {
  std::string libelle;
  std::int32_t heures, ponderation;
  std::string taux, heuresPonderation;
};

std::vector<Ligne> Lignes(const E::TEnseignement& e) {
  std::vector<Ligne> v;
  for (const E::TLigneDetailHeures& l : e.Lignes)
    v.push_back({l.Libelle, l.Heures, l.HeuresPonderation, E::TexteTaux(l),
                 E::TexteHeuresPonderation(l)});
  return v;
}

void Comparer(const std::vector<Ligne>& obtenues, const std::vector<Ligne>& attendues) {
  // A difference in size ends this function at once, which keeps attendues[i] within bounds below.
  // The caller still goes on to check the totals.
  ASSERT_EQ(obtenues.size(), attendues.size());
  for (std::size_t i = 0; i < obtenues.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(obtenues[i].libelle, attendues[i].libelle);
    EXPECT_EQ(obtenues[i].heures, attendues[i].heures);
    EXPECT_EQ(obtenues[i].ponderation, attendues[i].ponderation);
    EXPECT_EQ(obtenues[i].taux, attendues[i].taux);
    EXPECT_EQ(obtenues[i].heuresPonderation, attendues[i].heuresPonderation);
  }
}

TEST(EnseignementProfesseur, TheRowsOfTheCasesOfASheet) {
  struct Cas {
    const char* nom;
    std::function<void(EcoleEnseignement&)> preparer;
    std::vector<Ligne> attendues;
    std::int32_t totalHeures, totalPonderation;
  };
  const std::vector<Cas> cas = {
      {"two hours of one subject and class at 1100 merge into one row of 12 minutes more",
       [](EcoleEnseignement& e) {
         // Each hour at 1100 gives 3600 × 1100 / 1000 = 3960, that is 360 seconds more; two of
         // them give 720, shown as 0h12.
         e.Heure(e.Francais, {{Cla, e.c6A}}, 1100);
         e.Heure(e.Francais, {{Cla, e.c6A}}, 1100);
       },
       {{"6A", 7200, 720, "1,100", "0h12"}}, 7200, 720},
      {"at the neutral rate the rate and its hours are empty",
       [](EcoleEnseignement& e) {
         e.Heure(e.Francais, {{Cla, e.c6A}});
         e.Heure(e.Francais, {{Cla, e.c6A}});
       },
       {{"6A", 7200, 0, "", ""}}, 7200, 0},
      {"another rate, class or subject makes another row, subjects in their order",
       [](EcoleEnseignement& e) {
         // The maths course is created first but expected last, so the order of creation cannot
         // pass for the order of subjects. Within French, 5B comes before 6A, and 6A at the
         // neutral rate before 6A at 1,100.
         e.Heure(e.Maths, {{Cla, e.c6A}});
         e.Heure(e.Francais, {{Cla, e.c6A}}, 1100);
         e.Heure(e.Francais, {{Cla, e.c6A}});
         e.Heure(e.Francais, {{Cla, e.c5B}});
       },
       {{"5B", 3600, 0, "", ""}, {"6A", 3600, 0, "", ""}, {"6A", 3600, 360, "1,100", "0h06"},
        {"6A", 3600, 0, "", ""}},
       14400, 360},
      {"a course held one week in two counts half its hour",
       [](EcoleEnseignement& e) { e.Heure(e.Francais, {{Cla, e.c6A}}, 1000, A); },
       {{"6A", 1800, 0, "", ""}}, 1800, 0},
      {"a parent course is left out, its child counted",
       [](EcoleEnseignement& e) {
         const std::uint32_t pere = e.Heure(e.Francais, {{Cla, e.c6A}});
         const std::uint32_t fils = e.Heure(e.Maths, {{Cla, e.c6A}});
         // The link is made once both courses exist. Counting the parent as well would give 7200
         // seconds instead of 3600.
         EcoleGrilles::Filiation(pere, {{fils, 0}});
       },
       {{"6A", 3600, 0, "", ""}}, 3600, 0},
      {"a group whose classes are all there stands for them",
       [](EcoleEnseignement& e) {
         ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.c6A, 2));
         ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.c5B, 2));
         // This audience names both classes and the group they make up, the next one names the
         // group alone. Both reduce to the group, labelled Latin, and merge into 7200 seconds; 6A
         // on its own in maths keeps its own row.
         e.Heure(e.Francais, {{Cla, e.c6A}, {Cla, e.c5B}, {Grp, e.groupe}});
         e.Heure(e.Francais, {{Grp, e.groupe}});
         e.Heure(e.Maths, {{Cla, e.c6A}});
       },
       {{"Latin", 7200, 0, "", ""}, {"6A", 3600, 0, "", ""}}, 10800, 0},
      {"a course of zero weighting is left out while the option is off",
       [](EcoleEnseignement& e) {
         e.Heure(e.Francais, {{Cla, e.c6A}}, 0);
         e.Heure(e.Maths, {{Cla, e.c6A}});
       },
       {{"6A", 3600, 0, "", ""}}, 3600, 0},
      {"and listed at 0,000 while it is on",
       [](EcoleEnseignement& e) {
         // The option is read when the rows are calculated, after this preparation. At rate 0 the
         // hour loses its whole length: 0 - 3600 = -3600, shown as -1h00.
         E::DefinirAfficherPonderationNulle(true);
         e.Heure(e.Francais, {{Cla, e.c6A}}, 0);
       },
       {{"6A", 3600, -3600, "0,000", "-1h00"}}, 3600, -3600},
      {"a course without audience has the empty key",
       [](EcoleEnseignement& e) {
         e.Heure(e.Francais, {});
         e.Heure(e.Francais, {});
       },
       {{"", 7200, 0, "", ""}}, 7200, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Reset before each case, since the case that turns the option on would otherwise change the
    // ones after it.
    E::DefinirAfficherPonderationNulle(false);
    EcoleEnseignement e;
    c.preparer(e);
    const E::TEnseignement r = E::CalculerEnseignement(e.Dupont);
    Comparer(Lignes(r), c.attendues);
    EXPECT_EQ(r.TotalHeures, c.totalHeures);
    EXPECT_EQ(r.TotalPonderation, c.totalPonderation);
    // Martin is given no course in these cases, so a row here would mean that Dupont's courses
    // leak to another teacher.
    EXPECT_TRUE(E::CalculerEnseignement(e.Martin).Lignes.empty());
  }
  // Leaves the option off for the tests that run afterwards in the same process.
  E::DefinirAfficherPonderationNulle(false);
}

TEST(EnseignementProfesseur, TwoLongAudiencesThatDifferAtTheirEndStayApart) {
  EcoleEnseignement e;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> a, b;
  for (int i = 0; i < 40; ++i) {
    std::string nom = "C";
    nom += std::to_string(100 + i);
    ASSERT_TRUE(WinClasse::CreerClasse(nom));
    const std::uint32_t k = WinClasse::Unite().NumeroCourant();
    // Both lists take classes 0 to 37, then a ends with class 38 and b with class 39. The 38
    // shared names of four characters already make 152, so the difference lies beyond the 150
    // characters allowed to a label.
    if (i < 39) a.push_back({Cla, k});
    if (i < 38 || i == 39) b.push_back({Cla, k});
  }
  e.Heure(e.Francais, a);
  e.Heure(e.Francais, b);
  const E::TEnseignement r = E::CalculerEnseignement(e.Dupont);
  // If rows were merged on a key cut like the label, the two courses would fall into a single row
  // of 7200 seconds.
  ASSERT_EQ(r.Lignes.size(), 2u);
  EXPECT_GT(r.Lignes[0].Cle.size(), 150u);
  EXPECT_NE(r.Lignes[0].Cle, r.Lignes[1].Cle);
  EXPECT_EQ(r.Lignes[0].Heures, 3600);
  EXPECT_EQ(r.Lignes[1].Heures, 3600);
  EXPECT_LE(r.Lignes[0].Libelle.size(), 150u);
}

TEST(EnseignementProfesseur, OvertimeTexts) {
  struct Cas {
    std::int32_t minutes;
    const char* texte;
  };
  // The argument is in minutes. Zero has its own wording, a negative value is put in brackets as a
  // shortfall (-90 is -1h30), and a positive one is written plainly.
  for (const Cas& c : {Cas{0, "Heures supplémentaires annuelles : service complet"},
                       Cas{-90, "Heures supplémentaires annuelles : service incomplet (-1h30)"},
                       Cas{75, "Heures supplémentaires annuelles : 1h15"}})
    EXPECT_EQ(E::TexteHSA(c.minutes), c.texte) << c.minutes;
  // Rounds to the nearest minute, with halves going away from zero: 89 / 60 is under 1.5 and gives
  // 1, 90 / 60 is exactly 1.5 and gives 2, and -90 gives -2 where truncation would give -1.
  EXPECT_EQ(E::SecondesEnMinutes(89), 1);
  EXPECT_EQ(E::SecondesEnMinutes(90), 2);
  EXPECT_EQ(E::SecondesEnMinutes(-90), -2);
}

}  // namespace
}  // namespace zem::tests

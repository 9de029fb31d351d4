// The courses not ensured: the occurrences an absence hits (pieces by week,
// partial courses, the period's cut, the courses that never count),
// co-teaching runs, the totals by teacher, subject and reason, the levels
// and branches, and the class mode with its options, its course rows of
// co-taught occurrences and its parts of classes.

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinAssure.h"
#include "model/resources/WinDuree.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/relations/WinPartition.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinSalle.h"

namespace zem::tests {
namespace {

namespace X = WinAssure;
namespace RCR = WinRelationCoursRessource;

class CoursNonAssures : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    X::Initialiser();
    WinParametreUtilisateur::Parametres().ValeursAbsences = {2, 2};
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    lundi_ = infos.DateDebutAnnee;
    WA::DateDebutAbsences = infos.DateDebutAnnee;
    WA::DateFinAbsences = infos.DateFinAnnee;
    ASSERT_TRUE(WinClasse::CreerClasse("3A"));
    classe_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinPartition::CreerPartition("Demi", classe_, false));
    const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
    ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("3A-G1", classe_, partition, false));
    partie_ = WinPartieDeClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinSalle::CreerSalle("S1"));
    salle_ = WinSalle::Unite().NumeroCourant();
  }
  void TearDown() override {
    X::Vider();
    WinParametreUtilisateur::Parametres().ValeursAbsences = {0, 0};
    Absen::TearDown();
  }
  static std::int32_t C(std::int32_t g, int semaine) { return WA::PlaceAbsenceDePlaceGrille(g, semaine); }
  // A course of the teachers for class 3A (or a part) in room S1.
  std::uint32_t CoursClasse(std::vector<std::uint32_t> profs, std::int32_t place,
                            std::int32_t duree, bool co = false, bool dePartie = false) {
    const std::uint32_t c = Cours(profs, place, duree, co);
    const auto an = TypeDomaineHebdomadaire::Intervalle(1, 52);
    EXPECT_TRUE(dePartie ? RCR::CreerRelation(c, partie_, RCR::PartieDeClasse, an)
                         : RCR::CreerRelation(c, classe_, RCR::Classe, an));
    EXPECT_TRUE(RCR::CreerRelation(c, salle_, RCR::Salle, an));
    return c;
  }
  // The teacher rows as "teacher/subject rank/place:minutes=state", in
  // display order, visible rows only.
  std::vector<std::string> VuesProfesseurs() {
    std::vector<std::string> v;
    for (std::size_t i : X::Ordre(true)) {
      const TServiceAbsentProfesseur& l = X::LignesProfesseurs()[i];
      std::string t = l.RangMatiere == 0 ? "T " : l.RangCours == 0 ? "  S " : "    ";
      t += X::TexteProfesseur(l);
      if (l.RangCours != 0) {
        t += " " + std::to_string(l.Place);
        t += " =" + std::to_string(l.Etat);
      }
      t += " " + std::to_string(l.Duree);
      v.push_back(t);
    }
    return v;
  }
  std::vector<std::string> VuesClasses() {
    std::vector<std::string> v;
    for (std::size_t i : X::Ordre(false)) {
      const TServiceAbsentClasse& l = X::LignesClasses()[i];
      std::string t = l.RangMatiere == 0 ? "" : l.RangCours == 0 ? "  " : "    ";
      t += X::TexteClasse(l);
      if (l.RangCours != 0) {
        t += " [" + X::TexteProfesseurClasse(l) + "]";
        t += " " + std::to_string(l.Place);
        t += " =" + std::to_string(l.Etat);
        t += " " + X::TexteSalleClasse(l);
      }
      t += " " + std::to_string(l.Duree);
      v.push_back(t);
    }
    return v;
  }
  std::string Prof(std::uint32_t p) { return WinProfesseur::LibelleProfesseur(p, 3); }

  TDateTime lundi_ = 0;
  std::uint32_t classe_ = 0, partie_ = 0, salle_ = 0;
};

TEST_F(CoursNonAssures, TheOccurrencesAnAbsenceHitsGiveOneRowEach) {
  struct Cas {
    const char* nom;
    std::int32_t debut, fin;  // the absence
    int finPeriode;           // days after the year's start; -1 the whole year
    std::vector<std::pair<std::int32_t, std::uint32_t>> attendus;  // place, minutes
  };
  // Dupont: Monday 1..2, Wednesday 4, Friday 5, every week.
  Cours({dupont_}, 1, 2);
  Cours({dupont_}, Mercredi + 4, 1);
  Cours({dupont_}, Vendredi + 5, 1);
  const std::vector<Cas> cas = {
      {"from Friday to the next Tuesday: two pieces, the Monday found through the second",
       C(Vendredi, 3), C(Mardi + 9, 4), -1, {{C(Vendredi + 5, 3), 60}, {C(1, 4), 120}}},
      {"only the second hour of a two-hour course", C(2, 3), C(3, 3), -1, {{C(2, 3), 60}}},
      {"the period ending on Wednesday cuts the absence running to Friday", C(0, 3),
       C(Vendredi + 9, 3), 7 * 2 + 2, {{C(1, 3), 120}, {C(Mercredi + 4, 3), 60}}},
      {"an absence between the courses", C(Mardi, 3), C(Mardi + 9, 3), -1, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    SupprimerAbsences();
    Absence(dupont_, k.debut, k.fin);
    WA::DateFinAbsences = k.finPeriode < 0 ? WinPreference::InfosBaseCourante().DateFinAnnee
                                          : lundi_ + k.finPeriode;
    X::CalculerServicesAbsentsProfesseurs({dupont_});
    std::vector<std::pair<std::int32_t, std::uint32_t>> lus;
    for (std::size_t i : X::Ordre(true)) {
      const TServiceAbsentProfesseur& l = X::LignesProfesseurs()[i];
      if (l.RangCours != 0) lus.emplace_back(l.Place, l.Duree);
    }
    EXPECT_EQ(lus, k.attendus);
  }
}

TEST_F(CoursNonAssures, CoursesThatDoNotCountGiveNoRow) {
  const std::uint32_t horsDomaine = Cours({dupont_}, 1, 1, false, 10, 20);
  const std::uint32_t nonPlace = Cours({dupont_}, 2, 1);
  ASSERT_TRUE(WinCours::AllerAuCours(nonPlace));
  WinCours::Unite().Tampon()->Etat = 4;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const std::uint32_t conseil = Cours({dupont_}, 3, 1);
  ASSERT_TRUE(WinCours::AllerAuCours(conseil));
  WinCours::Unite().Tampon()->StatutCours = 1;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  Cours({dupont_}, Mardi + 1, 1);  // on a public holiday in week 3
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi_ + 15, lundi_ + 15));
  (void)horsDomaine;
  Absence(dupont_, C(0, 3), C(Mardi + 9, 3));
  X::CalculerServicesAbsentsProfesseurs({dupont_});
  EXPECT_TRUE(X::LignesProfesseurs().empty());
  EXPECT_TRUE(X::TotauxMotifs().empty());
}

TEST_F(CoursNonAssures, ACoTaughtCourseGivesOneRowPerRunOfOneOutcome) {
  // Dupont and Martin co-teach Monday 1..2; Dupont absent: replaced by
  // Durand for the first place, cancelled for the second.
  Cours({dupont_, martin_}, 1, 2, true);
  Absence(dupont_, C(0, 3), C(1, 3), static_cast<std::int32_t>(durand_));
  Absence(dupont_, C(2, 3), C(9, 3), -2);
  X::CalculerServicesAbsentsProfesseurs({dupont_});
  EXPECT_EQ(VuesProfesseurs(),
            (std::vector<std::string>{
                "T " + Prof(dupont_) + " 120", "  S " + Prof(dupont_) + " 120",
                "    " + Prof(dupont_) + " " + std::to_string(C(1, 3)) + " =" +
                    std::to_string(durand_) + " 60",
                "    " + Prof(dupont_) + " " + std::to_string(C(2, 3)) + " =-2 60"}));
  // Martin present: the course is maintained for nobody else's row.
  X::CalculerServicesAbsentsProfesseurs({martin_});
  EXPECT_TRUE(X::LignesProfesseurs().empty());
}

TEST_F(CoursNonAssures, TotalsByTeacherSubjectAndReasonWithWeightedDurations) {
  Cours({dupont_}, 1, 2);
  Cours({martin_}, Mardi, 1);
  Absence(dupont_, C(0, 3), C(9, 3));
  Absence(dupont_, C(0, 4), C(9, 4), -1);
  Absence(martin_, C(Mardi, 3), C(Mardi + 9, 3));
  X::CalculerServicesAbsentsProfesseurs({martin_, dupont_});
  std::uint32_t totalDupont = 0, totalMartin = 0, details = 0;
  for (const TServiceAbsentProfesseur& l : X::LignesProfesseurs()) {
    if (l.RangMatiere == 0) (l.Professeur == dupont_ ? totalDupont : totalMartin) += l.Duree;
    if (l.RangCours != 0) ++details;
  }
  EXPECT_EQ(totalDupont, 240u);
  EXPECT_EQ(totalMartin, 60u);
  EXPECT_EQ(details, 3u);
  ASSERT_EQ(X::TotauxMotifs().size(), 1u);
  const TTotalMotifAbsence& t = X::TotauxMotifs()[0];
  EXPECT_EQ(t.Duree, 300u);
  EXPECT_EQ(t.Professeurs.size(), 2u);
  // The course's weighting applies to each row.
  ASSERT_TRUE(WinCours::AllerAuCours(1));
  const std::int32_t v = WinPonderation::ValeurPonderation(WinCours::Unite().Tampon()->Ponderation);
  const std::int32_t f = v > 0 ? v : 1000;
  EXPECT_EQ(t.DureePonderee, static_cast<std::uint32_t>(2 * WinPonderation::AppliquerPonderation(120, f) +
                                                        WinPonderation::AppliquerPonderation(60, f)));
  // Texts of the states.
  EXPECT_EQ(X::TexteEtat(0), "");
  EXPECT_EQ(X::TexteEtat(-1), "Permanence");
  EXPECT_EQ(X::TexteEtat(-2), "Annulé");
  EXPECT_EQ(X::TexteEtat(-3), "Annulé");
  EXPECT_EQ(X::TexteEtat(-4), "Maintenu");
  EXPECT_EQ(X::TexteEtat(static_cast<std::int32_t>(durand_)), Prof(durand_));
}

TEST_F(CoursNonAssures, LevelsAndBranchesOpenAndCloseUnderARow) {
  Cours({dupont_}, 1, 2);
  Absence(dupont_, C(0, 3), C(9, 3));
  Absence(dupont_, C(0, 4), C(9, 4));
  X::CalculerServicesAbsentsProfesseurs({dupont_});
  EXPECT_EQ(X::NombreLignesVisibles(true), 4u);
  X::ChangerNiveau(true, 0);
  EXPECT_EQ(WinParametreUtilisateur::Parametres().ValeursAbsences[0], 0);
  EXPECT_EQ(VuesProfesseurs(), std::vector<std::string>{"T " + Prof(dupont_) + " 240"});
  // A click on the teacher shows its subject rows; a click on the subject
  // its details; a click on the teacher again closes everything.
  ASSERT_TRUE(X::BasculerBranche(true, 0));
  EXPECT_EQ(X::NombreLignesVisibles(true), 2u);
  ASSERT_TRUE(X::BasculerBranche(true, 1));
  EXPECT_EQ(X::NombreLignesVisibles(true), 4u);
  EXPECT_FALSE(X::BasculerBranche(true, 2));  // a detail row
  ASSERT_TRUE(X::BasculerBranche(true, 0));
  EXPECT_EQ(X::NombreLignesVisibles(true), 1u);
  X::ChangerNiveau(true, 1);
  EXPECT_EQ(X::NombreLignesVisibles(true), 2u);
  // The level of a new computation is the kept one.
  X::CalculerServicesAbsentsProfesseurs({dupont_});
  EXPECT_EQ(X::NombreLignesVisibles(true), 2u);
}

TEST_F(CoursNonAssures, TheClassModeOptionsKeepCancelledCoursesAlways) {
  // Monday: 1 nothing decided, 2 replaced, 3 supervised, 4 cancelled;
  // Tuesday: a co-taught course with Martin, Dupont absent (maintained).
  for (std::int32_t p : {1, 2, 3, 4}) CoursClasse({dupont_}, p, 1);
  CoursClasse({dupont_, martin_}, Mardi + 1, 1, true);
  Absence(dupont_, C(1, 3), C(1, 3));
  Absence(dupont_, C(2, 3), C(2, 3), static_cast<std::int32_t>(durand_));
  Absence(dupont_, C(3, 3), C(3, 3), -1);
  Absence(dupont_, C(4, 3), C(4, 3), -2);
  Absence(dupont_, C(Mardi + 1, 3), C(Mardi + 1, 3));
  struct Cas {
    bool remplacements, permanences, coEnseignements;
    std::vector<std::int32_t> etats;  // of the detail rows, by place
  };
  for (const Cas& k : {Cas{true, true, true, {0, static_cast<std::int32_t>(durand_), -1, -2, -4}},
                       Cas{false, true, true, {0, -1, -2, -4}},
                       Cas{true, false, false, {0, static_cast<std::int32_t>(durand_), -2}},
                       Cas{false, false, false, {0, -2}}}) {
    SCOPED_TRACE(std::to_string(k.remplacements) + std::to_string(k.permanences) +
                 std::to_string(k.coEnseignements));
    X::AfficherRemplacements = k.remplacements;
    X::AfficherPermanences = k.permanences;
    X::AfficherCoEnseignements = k.coEnseignements;
    X::CalculerServicesAbsentsClasses({{RCR::Classe, classe_}});
    std::vector<std::pair<std::int32_t, std::int32_t>> lus;
    for (const TServiceAbsentClasse& l : X::LignesClasses())
      if (l.RangCours != 0 && l.Professeur != 0) lus.emplace_back(l.Place, l.Etat);
    std::sort(lus.begin(), lus.end());
    std::vector<std::int32_t> etats;
    for (auto [p, e] : lus) etats.push_back(e);
    EXPECT_EQ(etats, k.etats);
  }
}

TEST_F(CoursNonAssures, TwoAbsentCoTeachersCountTheOccurrenceOnceOnItsCourseRow) {
  CoursClasse({dupont_, martin_}, 1, 2, true);
  Absence(dupont_, C(0, 3), C(9, 3));
  Absence(martin_, C(0, 3), C(9, 3));
  X::CalculerServicesAbsentsClasses({{RCR::Classe, classe_}}, true);
  const std::string place = std::to_string(C(1, 3));
  const std::vector<std::string> attendu = {
      "3A 120",
      "  3A 120",
      "    3A [" + Prof(dupont_) + ", " + Prof(martin_) + "] " + place + " =-3 S1 120",
      "    3A [    " + Prof(dupont_) + "] " + place + " =-3  0",
      "    3A [    " + Prof(martin_) + "] " + place + " =-3  0",
  };
  std::vector<std::string> vues = VuesClasses();
  // The two teacher rows follow the course row, by teacher rank.
  ASSERT_EQ(vues.size(), attendu.size());
  EXPECT_EQ(vues[0], attendu[0]);
  EXPECT_EQ(vues[1], attendu[1]);
  EXPECT_EQ(vues[2], attendu[2]);
  std::sort(vues.begin() + 3, vues.end());
  std::vector<std::string> profs(attendu.begin() + 3, attendu.end());
  std::sort(profs.begin(), profs.end());
  EXPECT_EQ(std::vector<std::string>(vues.begin() + 3, vues.end()), profs);
  for (const TServiceAbsentClasse& l : X::LignesClasses())
    if (l.Professeur != 0) {
      EXPECT_TRUE(X::EstProfesseurSansDuree(l));
    }
}

TEST_F(CoursNonAssures, APartOfClassComesUnderItsClassHeader) {
  CoursClasse({dupont_}, 1, 1, false, true);
  Absence(dupont_, C(0, 3), C(9, 3));
  X::CalculerServicesAbsentsClasses({{RCR::Classe, classe_}});
  EXPECT_EQ(VuesClasses(),
            (std::vector<std::string>{"3A 0", X::TexteClasse(X::LignesClasses()[0]) + " 60",
                                      "  " + X::TexteClasse(X::LignesClasses()[0]) + " 60",
                                      "    " + X::TexteClasse(X::LignesClasses()[0]) + " [" +
                                          Prof(dupont_) + "] " + std::to_string(C(1, 3)) +
                                          " =0 S1 60"}));
}

// The text a replacement letter gives for its absences: the absent teacher
// named once above his lines, or on each line when several teachers are
// absent; every week of an absence, not only its first; the lines in the
// order of their places; a public holiday left out.
TEST_F(CoursNonAssures, TheReplacementLettersTextTellsEveryWeekOfItsAbsences) {
  WinCourrierRubriquesZEM::Initialiser();
  CoursClasse({dupont_}, 1, 2);            // Monday 1..2, 3A in S1
  CoursClasse({dupont_}, Vendredi + 5, 1);  // Friday 5
  CoursClasse({martin_}, Mardi + 3, 1);     // Tuesday 3
  const std::string d = WinProfesseur::LibelleProfesseur(dupont_, 5);
  const std::string m = WinProfesseur::LibelleProfesseur(martin_, 5);
  const std::string maths = WinMatiere::LibelleMatiere(maths_);
  const std::string les = Traduction::Traduire("WinCourrierRubriquesZEMRemplacementsTexteLes");
  auto ligne = [&](std::int32_t premiere, std::int32_t derniere, std::int32_t places) {
    return WinAffAbsence::TexteDatesAbsence(premiere, derniere) + " : " + maths + " - 3A - S1, soit " +
           WinDuree::DureeEnTexte(2 * static_cast<std::uint32_t>(places), false) + "\n";
  };
  auto absence = [&](std::uint32_t prof, std::int32_t debut, std::int32_t fin) {
    EXPECT_TRUE(A::CreerAbsence(debut, fin, motif_, prof, 0, maths_));
    return A::Unite().NumeroCourant();
  };
  auto texte = [](const std::vector<std::uint32_t>& absences) {
    return WinCourrierRubriquesZEM::TexteRemplacements(X::AbsencesPublipostees(absences));
  };

  // One absence, one course.
  const std::uint32_t lundi = absence(dupont_, C(0, 3), C(9, 3));
  EXPECT_EQ(texte({lundi}), d + "\n- Le " + ligne(C(1, 3), C(2, 3), 2));

  // From Friday of week 3 to Monday of week 4: the Monday of the second week
  // is told too, after the Friday.
  SupprimerAbsences();
  const std::uint32_t deuxSemaines = absence(dupont_, C(Vendredi, 3), C(9, 4));
  EXPECT_EQ(texte({deuxSemaines}), d + "\n" + les + "\n- " +
                                       ligne(C(Vendredi + 5, 3), C(Vendredi + 5, 3), 1) + "- " +
                                       ligne(C(1, 4), C(2, 4), 2));

  // Two teachers: each line names its teacher; the absences by first place
  // whatever the order given.
  const std::uint32_t mardi = absence(martin_, C(Mardi, 3), C(Mardi + 9, 3));
  EXPECT_EQ(texte({deuxSemaines, mardi}),
            "- " + m + " le " + ligne(C(Mardi + 3, 3), C(Mardi + 3, 3), 1) + "- " + d + " le " +
                ligne(C(Vendredi + 5, 3), C(Vendredi + 5, 3), 1) + "- " + d + " le " +
                ligne(C(1, 4), C(2, 4), 2));

  // A public holiday on Monday of week 4 leaves that line out.
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi_ + 21, lundi_ + 21));
  EXPECT_EQ(texte({deuxSemaines}),
            d + "\n- Le " + ligne(C(Vendredi + 5, 3), C(Vendredi + 5, 3), 1));

  // No absence given, or none found: nothing.
  EXPECT_EQ(texte({}), "");
  EXPECT_EQ(texte({9999}), "");
}

}  // namespace
}  // namespace zem::tests

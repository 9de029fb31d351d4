// The courses a substitute takes over: the occurrences kept per week and
// clipped to the absence, the questions the absences grid's blocks ask of
// them, and the day rows of a substitute's zoom grid that enter them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EcoleGrilles.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "ui/grids/InfosCoursRemplaces.h"

namespace zem::tests {
namespace {

// Weeks A are the odd weeks of the school, weeks B the even ones.
struct Remplaces : EcoleGrilles {
  std::uint32_t Motif = 0;
  std::int32_t Ppj = 0;
  Remplaces() {
    EXPECT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
    Motif = WinMotifAbsence::Unite().NumeroCourant();
    Ppj = WinPreference::InfosBaseCourante().PlacesParJour;
  }
  // A place of the year: week (from 1), day of the week (from 0), slot.
  std::int32_t Place(int semaine, int jour, int creneau) const {
    return ((semaine - 1) * 7 + jour) * Ppj + creneau;
  }
  void Absence(std::uint32_t prof, std::int32_t debut, std::int32_t fin, std::int32_t decision,
               std::uint32_t matiere) {
    EXPECT_TRUE(WinAbsence::CreerAbsence(debut, fin, Motif, prof, decision, matiere));
  }
  static TypeDomaineHebdomadaire Semaines(std::initializer_list<int> liste) {
    TypeDomaineHebdomadaire s{};
    for (int w : liste) s.Inclure(w);
    return s;
  }
};

// (course, first, last, week, absent teacher, subject) of every occurrence.
struct Occ {
  std::uint32_t Cours;
  std::int32_t Debut, Fin, Semaine;
  std::uint32_t Professeur, Matiere;
  bool operator==(const Occ&) const = default;
};
std::vector<Occ> Ecrites(const TInfosCoursRemplaces& infos, std::uint32_t remplacant) {
  std::vector<Occ> v;
  for (const auto& [cle, o] : infos.Occurrences())
    if (o.Remplacant == remplacant)
      v.push_back({o.Cours, o.PlaceDebut, o.PlaceFin, o.Semaine, o.Professeur, o.Matiere});
  return v;
}
void PrintTo(const Occ& o, std::ostream* os) {
  *os << "{cours " << o.Cours << ", " << o.Debut << ".." << o.Fin << ", semaine " << o.Semaine
      << ", prof " << o.Professeur << ", matiere " << o.Matiere << "}";
}

// Which occurrences an absence replaced by Martin gives: only the placed
// teaching courses of the absent teacher that the absence meets, each from
// where the absence starts in it to where it ends, one per week shown of
// the course's week kind; nothing for another decision nor outside the
// weeks considered.
TEST(InfosCoursRemplaces, TheOccurrencesAreTheAbsentTeachersCoursesClippedToTheAbsence) {
  struct TCas {
    const char* Nom;
    int Jour, DebutAbs, FinAbs;  // week 1, day and slots of the absence
    int SemaineFin;              // the absence ends on that week's Monday (0: same day)
    std::int32_t Decision;       // 0: Martin
    std::vector<int> Semaines;
    std::uint8_t SemaineCours = AB;
    std::vector<std::tuple<int, int, int>> Attendues;  // first slot, last slot, week
  };
  const std::vector<TCas> cas = {
      // A substitute replacing slots 4..6 of a course of four places from 3.
      {"inside the course", 0, 4, 6, 0, 0, {1}, AB, {{4, 6, 1}}},
      {"over the whole day", 0, 0, 19, 0, 0, {1}, AB, {{3, 6, 1}}},
      {"the absence before the course", 0, 0, 2, 0, 0, {1}, AB, {}},
      {"another day", 1, 0, 19, 0, 0, {1}, AB, {}},
      {"a study hall", 0, 0, 19, 0, -1, {1}, AB, {}},
      {"a week not considered", 0, 0, 19, 0, 0, {2, 3}, AB, {}},
      {"over a week end", 4, 0, 19, 2, 0, {1, 2, 3}, AB, {{3, 6, 2}}},
      {"a course of weeks B", 4, 0, 19, 2, 0, {1, 2}, B, {{3, 6, 2}}},
      {"a course of weeks A", 4, 0, 19, 2, 0, {1, 2}, A, {}},
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.Nom);
    Remplaces e;
    const std::uint32_t cours = e.Cours(e.Maths, 4, k.SemaineCours, {{L::Professeur, e.Dupont}}, 3);
    // Martin's own course is none of his replacements.
    e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Martin}}, 10);
    const std::int32_t debut = e.Place(1, k.Jour, k.DebutAbs);
    const std::int32_t fin =
        k.SemaineFin ? e.Place(k.SemaineFin, 0, 19) : e.Place(1, k.Jour, k.FinAbs);
    e.Absence(e.Dupont, debut, fin, k.Decision == 0 ? static_cast<std::int32_t>(e.Martin) : k.Decision,
              e.Francais);
    TInfosCoursRemplaces infos;
    TypeDomaineHebdomadaire semaines{};
    for (int w : k.Semaines) semaines.Inclure(w);
    infos.DefinirSemaines(semaines);
    infos.DefinirProfesseur(e.Martin);
    std::vector<Occ> attendues;
    for (const auto& [a, b, w] : k.Attendues)
      attendues.push_back({cours, a, b, w, e.Dupont, e.Francais});
    EXPECT_EQ(Ecrites(infos, e.Martin), attendues);
    EXPECT_TRUE(Ecrites(infos, e.Dupont).empty()) << "the absent teacher replaces nobody";
  }
}

// What the blocks of the absences grid ask: the course's places narrowed to
// those replaced and the weeks where they are, the subject and the absent
// teacher of a replacement, whether a place is replaced.
TEST(InfosCoursRemplaces, TheRangesSubjectAndTeacherOfAReplacedCourse) {
  Remplaces e;
  const std::uint32_t cours = e.Cours(e.Maths, 4, AB, {{L::Professeur, e.Dupont}}, 3);
  const std::uint32_t autre = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}}, 12);
  // Week 1: Martin replaces slots 4..5; week 3: slots 5..6; week 2 nobody.
  e.Absence(e.Dupont, e.Place(1, 0, 4), e.Place(1, 0, 5), static_cast<std::int32_t>(e.Martin),
            e.Francais);
  e.Absence(e.Dupont, e.Place(3, 0, 5), e.Place(3, 0, 6), static_cast<std::int32_t>(e.Martin),
            e.Maths);
  e.Absence(e.Dupont, e.Place(2, 0, 0), e.Place(2, 0, 19), 0, e.Maths);
  TInfosCoursRemplaces infos;
  infos.DefinirSemaines(Remplaces::Semaines({1, 2, 3}));
  infos.DefinirProfesseur(e.Martin);

  struct TCas {
    std::vector<int> Semaines;
    std::int32_t Premiere, Derniere;
    std::int32_t PremiereAttendue, DerniereAttendue;
    std::vector<int> SemainesAttendues;
  };
  for (const TCas& k : std::vector<TCas>{
           {{1, 2, 3}, 3, 6, 4, 6, {1, 3}},
           {{1}, 3, 6, 4, 5, {1}},
           {{2}, 3, 6, 3, 6, {}},  // nothing replaced: the range unchanged
           {{3}, 3, 4, 3, 4, {}},  // week 3's replacement starts after
           {{1, 3}, 5, 6, 5, 6, {3}},
       }) {
    std::int32_t premiere = k.Premiere, derniere = k.Derniere;
    TypeDomaineHebdomadaire semaines{};
    for (int w : k.Semaines) semaines.Inclure(w);
    infos.PlagesRemplacees(e.Martin, cours, premiere, derniere, semaines);
    TypeDomaineHebdomadaire attendues{};
    for (int w : k.SemainesAttendues) attendues.Inclure(w);
    EXPECT_EQ(premiere, k.PremiereAttendue) << k.Premiere << ".." << k.Derniere;
    EXPECT_EQ(derniere, k.DerniereAttendue) << k.Premiere << ".." << k.Derniere;
    EXPECT_TRUE(semaines == attendues) << k.Premiere << ".." << k.Derniere;
  }

  const TypeDomaineHebdomadaire toutes = Remplaces::Semaines({1, 2, 3});
  EXPECT_EQ(infos.MatiereRemplacement(cours, e.Martin, 4, toutes), e.Francais);
  EXPECT_EQ(infos.MatiereRemplacement(cours, e.Martin, 5, toutes), e.Maths);
  EXPECT_EQ(infos.MatiereRemplacement(cours, e.Martin, 3, toutes),
            WinMatiere::NumeroMatiereParDefaut());
  EXPECT_EQ(infos.MatiereRemplacement(autre, e.Martin, 4, toutes),
            WinMatiere::NumeroMatiereParDefaut());
  EXPECT_EQ(infos.ProfesseurRemplace(cours, e.Martin, 4, toutes), e.Dupont);
  EXPECT_EQ(infos.ProfesseurRemplace(cours, e.Bernard, 4, toutes), 0u);

  struct TPlace {
    std::int32_t Place;
    std::vector<int> Semaines;
    bool Remplace;
  };
  for (const TPlace& k : std::vector<TPlace>{{3, {1, 3}, false},
                                             {4, {1}, true},
                                             {5, {1}, true},
                                             {6, {1}, false},
                                             {6, {3}, true},
                                             {4, {2, 3}, false}}) {
    TypeDomaineHebdomadaire s{};
    for (int w : k.Semaines) s.Inclure(w);
    EXPECT_EQ(infos.EstRemplaceALaPlace(e.Martin, cours, k.Place, s), k.Remplace) << k.Place;
  }
  EXPECT_FALSE(infos.EstRemplaceALaPlace(e.Bernard, cours, 4, toutes));
}

// The substitutes held: one alone, one more (once), the weeks changed with
// the occurrences rebuilt for every substitute held, emptied.
TEST(InfosCoursRemplaces, TheSubstitutesAndWeeksHeldRebuildTheOccurrences) {
  Remplaces e;
  const std::uint32_t cours = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Dupont}}, 3);
  e.Absence(e.Dupont, e.Place(1, 0, 3), e.Place(1, 0, 4), static_cast<std::int32_t>(e.Martin),
            e.Maths);
  e.Absence(e.Dupont, e.Place(2, 0, 3), e.Place(2, 0, 4), static_cast<std::int32_t>(e.Bernard),
            e.Maths);
  TInfosCoursRemplaces infos;
  infos.DefinirSemaines(Remplaces::Semaines({1}));
  infos.DefinirProfesseur(e.Martin);
  EXPECT_EQ(infos.Occurrences().size(), 1u);
  infos.AjouterProfesseur(e.Bernard);
  infos.AjouterProfesseur(e.Bernard);
  EXPECT_EQ(infos.Professeurs(), (std::vector<std::uint32_t>{e.Martin, e.Bernard}));
  EXPECT_EQ(infos.Occurrences().size(), 1u) << "Bernard replaces nothing in week 1";
  infos.DefinirSemaines(Remplaces::Semaines({1, 2}));
  EXPECT_EQ(Ecrites(infos, e.Martin), (std::vector<Occ>{{cours, 3, 4, 1, e.Dupont, e.Maths}}));
  EXPECT_EQ(Ecrites(infos, e.Bernard), (std::vector<Occ>{{cours, 3, 4, 2, e.Dupont, e.Maths}}));
  EXPECT_EQ(infos.OccurrencesDeLaSemaine(e.Bernard, 2).size(), 1u);
  EXPECT_TRUE(infos.OccurrencesDeLaSemaine(e.Bernard, 1).empty());
  infos.DefinirProfesseur(e.Bernard);
  EXPECT_EQ(Ecrites(infos, e.Martin), std::vector<Occ>{});
  infos.Vider();
  EXPECT_TRUE(infos.Occurrences().empty());
}

// A substitute's zoom grid in the absences mode that shows his replacements
// holds, besides his own courses, the places he replaces: from where his
// replacement starts to where it ends, on the day it falls.
TEST(InfosCoursRemplaces, ASubstitutesDayRowEntersThePlacesHeReplaces) {
  Remplaces e;
  const std::uint32_t cours = e.Cours(e.Maths, 4, AB, {{L::Professeur, e.Dupont}}, 3);
  const std::uint32_t sien = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Martin}}, 12);
  e.Absence(e.Dupont, e.Place(1, 0, 4), e.Place(1, 0, 6), static_cast<std::int32_t>(e.Martin),
            e.Francais);
  GrilleDeTest grille;
  grille.DefinirSemaines(Remplaces::Semaines({1}));
  grille.DefinirGenre(WinMulti::AffichageProfesseur);
  grille.DefinirRessource(e.Martin);
  const auto places = [&](int jour) {
    std::vector<std::pair<std::int32_t, std::vector<std::uint32_t>>> v;
    const TZemJourneeRessource& l = grille.Ligne(jour);
    for (std::size_t i = 0; i < l.CoursParPlace().size(); ++i)
      if (!l.CoursParPlace()[i].empty()) v.push_back({static_cast<std::int32_t>(i), l.CoursParPlace()[i]});
    return v;
  };
  using V = std::vector<std::pair<std::int32_t, std::vector<std::uint32_t>>>;
  grille.ActualiserLignes();
  EXPECT_EQ(places(0), (V{{12, {sien}}, {13, {sien}}})) << "without the absences mode";
  grille.DefinirModeAbsences(2);
  grille.ActualiserLignes();
  EXPECT_EQ(places(0), (V{{4, {cours}}, {5, {cours}}, {6, {cours}}, {12, {sien}}, {13, {sien}}}));
  EXPECT_TRUE(places(1).empty());
  grille.DefinirSemaines(Remplaces::Semaines({2}));
  grille.ActualiserLignes();
  EXPECT_EQ(places(0), (V{{12, {sien}}, {13, {sien}}})) << "week 2: nothing replaced";
}

}  // namespace
}  // namespace zem::tests

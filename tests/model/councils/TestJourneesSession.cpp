// A council session's day as a day column shows it: the councils on each
// place of the day, the blocks they make, their columns; the teaching
// courses in a council's way on that day; and the priority of the courses
// in the way of a session changed by the user.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "tests/model/councils/SessionDeDeuxJours.h"

namespace zem::tests {
namespace {

namespace CC = WinConseilDeClasse;
namespace CG = WinCoursGenantSession;
using TListes = std::vector<std::vector<std::uint32_t>>;

// What a day column is told.
struct TGrilleEspion : IGrilleJournee {
  int Appels = 0;
  bool Valide = false;
  void JourneeChangee(const TJourneeBlocs&, bool valide) override {
    ++Appels;
    Valide = valide;
  }
};

TListes Listes(const TJourneeBlocs& j) {
  TListes r;
  for (std::int32_t q = 0; q < j.NombrePlaces(); ++q) r.push_back(*j.ListeDeLaPlace(q));
  return r;
}

struct TBlocAttendu {
  std::vector<std::uint32_t> Cours;
  std::int32_t Place, Duree, Colonnes;
};
void VerifierBlocs(const TJourneeBlocs& j, const std::vector<TBlocAttendu>& attendus, const std::string& cas) {
  ASSERT_EQ(j.Blocs().size(), attendus.size()) << cas;
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    std::vector<std::uint32_t> attendu = attendus[i].Cours;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(j.Blocs()[i].Cours, attendu) << cas << ", block " << i;
    EXPECT_EQ(j.Blocs()[i].Place, attendus[i].Place) << cas << ", block " << i;
    EXPECT_EQ(j.Blocs()[i].Duree, attendus[i].Duree) << cas << ", block " << i;
    EXPECT_EQ(j.Blocs()[i].NombreColonnes, attendus[i].Colonnes) << cas << ", block " << i;
  }
}

class JourneesSession : public SessionDeDeuxJoursDeTest {
 protected:
  static TDateTime Lundi() { return DateCn(2025, 11, 17); }
  static TDateTime Mardi() { return DateCn(2025, 11, 18); }
};

TEST_F(JourneesSession, TheFrameOfADayFollowsTheSessionsWorkedDaysAndItsLength) {
  struct Cas {
    const char* Nom;
    TDateTime Date;
    std::int32_t PlacesDansSession;  // 0: the session's own
    TDateTime DateGardee;
    std::int32_t Premiere, Nombre;
    bool Valide;
  };
  const Cas cas[] = {
      {"Monday", Lundi(), 0, Lundi(), 0, 8, true},
      {"Tuesday", Mardi(), 0, Mardi(), 8, 8, true},
      {"Saturday, not worked", DateCn(2025, 11, 22), 0, 0, 0, 0, false},
      {"Wednesday, after the session", DateCn(2025, 11, 19), 0, DateCn(2025, 11, 19), 0, 0, false},
      {"Tuesday of a session too short for it", Mardi(), 12, Mardi(), 8, 8, false},
  };
  const std::uint32_t lundi = Conseil(0, {{0, true}}, 2);
  const std::uint32_t mardi = Conseil(1, {{1, true}}, 2);
  Placer(lundi, 1);
  Placer(mardi, 8 + 1);
  for (const Cas& k : cas) {
    Session([&](TSessionConseil& s) { s.PlacesDansSession = k.PlacesDansSession ? k.PlacesDansSession : 16; });
    TGrilleEspion grille;
    TZemJourneeSession j;
    j.Grille = &grille;
    j.SetNumeroSession(session_);
    j.SetDate(k.Date);
    EXPECT_EQ(j.Date(), k.DateGardee) << k.Nom;
    EXPECT_EQ(j.PremierePlace(), k.Premiere) << k.Nom;
    EXPECT_EQ(j.NombrePlaces(), k.Nombre) << k.Nom;
    EXPECT_EQ(grille.Valide, k.Valide) << k.Nom;
    EXPECT_GT(grille.Appels, 0) << k.Nom;
    if (!k.Valide) {
      EXPECT_TRUE(j.Blocs().empty()) << k.Nom;
      for (const auto& l : Listes(j)) EXPECT_TRUE(l.empty()) << k.Nom;
    } else {
      ASSERT_EQ(j.Blocs().size(), 1u) << k.Nom;
      EXPECT_EQ(j.Blocs()[0].Cours, std::vector<std::uint32_t>{k.Date == Lundi() ? lundi : mardi}) << k.Nom;
    }
  }
  // A column moved from a day of the session to a day after it shows
  // nothing more: its blocks go, and it is told so.
  TGrilleEspion grille;
  TZemJourneeSession colonne;
  colonne.Grille = &grille;
  colonne.SetNumeroSession(session_);
  colonne.SetDate(Lundi());
  ASSERT_EQ(colonne.Blocs().size(), 1u);
  colonne.SetDate(DateCn(2025, 11, 19));
  EXPECT_TRUE(colonne.Blocs().empty());
  EXPECT_FALSE(grille.Valide);
  TZemJourneeSession sansSession;
  sansSession.SetDate(Mardi());
  EXPECT_EQ(sansSession.NombrePlaces(), 0);
  EXPECT_EQ(sansSession.ListeDeLaPlace(0), nullptr);
}

TEST_F(JourneesSession, BlocksJoinTheRunsOfPlacesLinkedByCouncilsAndFollowEachAdditionAndRemoval) {
  const std::uint32_t a = Conseil(0, {{0, true}}, 2);
  const std::uint32_t b = Conseil(1, {{1, true}}, 3);
  const std::uint32_t c = Conseil(2, {{2, true}}, 1);
  const std::uint32_t e = Conseil(3, {{3, true}}, 4);
  const std::uint32_t lundi = Conseil(4, {{4, true}}, 2);
  Placer(a, 8 + 1);      // Tuesday 1-2
  Placer(b, 8 + 2);      // 2-4
  Placer(c, 8 + 6);      // 6
  Placer(lundi, 1);      // Monday: never on Tuesday
  Placer(e, 8 + 3, WinCours::NonPlace);
  TGrilleEspion grille;
  TZemJourneeSession j;
  j.Grille = &grille;
  j.SetNumeroSession(session_);
  j.SetDate(Mardi());
  const std::uint32_t A = a, B = b, C = c, E = e;
  EXPECT_EQ(Listes(j), (TListes{{}, {A}, {std::min(A, B), std::max(A, B)}, {B}, {B}, {}, {C}, {}}));
  VerifierBlocs(j, {{{A, B}, 9, 4, 2}, {{C}, 14, 1, 1}}, "as read");
  // Taken out: the other blocks stay; a council not there answers false.
  EXPECT_TRUE(j.RetirerConseil(b));
  EXPECT_FALSE(j.RetirerConseil(b));
  EXPECT_FALSE(j.RetirerConseil(lundi));
  VerifierBlocs(j, {{{A}, 9, 2, 1}, {{C}, 14, 1, 1}}, "B taken out");
  // A council placed over 3-6 links with C on place 6 and stands beside A.
  Placer(e, 8 + 3);
  const int appels = grille.Appels;
  j.AjouterConseil(e);
  EXPECT_GT(grille.Appels, appels);
  VerifierBlocs(j, {{{A}, 9, 2, 1}, {{E, C}, 11, 4, 2}}, "E added");
  // Added on Monday's structure: not its day.
  TZemJourneeSession l;
  l.SetNumeroSession(session_);
  l.SetDate(Lundi());
  l.AjouterConseil(e);
  VerifierBlocs(l, {{{lundi}, 1, 2, 1}}, "Monday");
}

TEST_F(JourneesSession, TheLongerCouncilsTakeTheLowerColumnsForTheirWholeLength) {
  struct Cas {
    const char* Nom;
    // (length, Tuesday place) of each council, in the order they are made.
    std::vector<std::pair<std::int32_t, std::int32_t>> Conseils;
    std::vector<std::int32_t> Colonnes;
  };
  const Cas cas[] = {
      {"1 hour then 2 hours at one start", {{2, 0}, {4, 0}}, {2, 1}},
      {"2 hours then 1 hour at one start", {{4, 0}, {2, 0}}, {1, 2}},
      {"three at one start, shortest made first", {{1, 3}, {2, 3}, {3, 3}}, {3, 2, 1}},
      {"a later council takes the column freed", {{4, 0}, {2, 0}, {2, 2}}, {1, 2, 2}},
      {"one after the other", {{2, 0}, {2, 2}}, {1, 1}},
      {"overlapping, the later beside", {{2, 0}, {2, 1}}, {1, 2}},
  };
  // Three councils, made in this order; each case gives the first ones a
  // length and a Tuesday place, the others are unplaced.
  const std::vector<std::uint32_t> tous = {Conseil(0, {{0, true}}), Conseil(1, {{1, true}}),
                                           Conseil(2, {{2, true}})};
  for (const Cas& k : cas) {
    std::vector<std::uint32_t> conseils;
    for (std::size_t i = 0; i < tous.size(); ++i) {
      if (i >= k.Conseils.size()) {
        Placer(tous[i], CC::PlaceNonPlacee, WinCours::NonPlace);
        continue;
      }
      Ecrire(tous[i], [&](TCours& c) { c.Duree = k.Conseils[i].first; });
      Placer(tous[i], 8 + k.Conseils[i].second);
      conseils.push_back(tous[i]);
    }
    TZemJourneeSession j;
    j.SetNumeroSession(session_);
    j.SetDate(Mardi());
    j.RangerConseilsEnColonnes();
    for (std::size_t i = 0; i < conseils.size(); ++i) {
      EXPECT_EQ(j.ColonneDuConseil(conseils[i]), k.Colonnes[i]) << k.Nom << ", council " << i;
      // The same column on every place it covers.
      const TCours& c = WinCours::Unite().Vue()[conseils[i]];
      for (std::int32_t q = c.Place - 8; q < c.Place - 8 + c.Duree; ++q) {
        const auto& l = *j.ListeDeLaPlace(q);
        const auto p = std::find(l.begin(), l.end(), conseils[i]);
        ASSERT_NE(p, l.end()) << k.Nom;
        if (static_cast<std::int32_t>(l.size()) >= k.Colonnes[i]) {
          EXPECT_EQ(p - l.begin() + 1, k.Colonnes[i]) << k.Nom << ", council " << i << ", place " << q;
        }
      }
    }
    EXPECT_EQ(j.ColonneDuConseil(0), 0);
  }
}

TEST_F(JourneesSession, TheCoursesInACouncilsWayOnADayKeepTheModesFilterAndTheirWeeks) {
  const std::uint32_t conseil = conseils_[Conseil(0, {{0, true}}, 2)];
  const std::uint32_t prioritaire = Enseignement(0, 1, 2, 2, true);  // Tuesday 2-3
  const std::uint32_t ordinaire = Enseignement(0, 1, 3, 2, false);   // Tuesday 3-4
  Enseignement(0, 0, 5, 1, true);                                    // Monday
  Enseignement(1, 1, 2, 2, true);                                    // another teacher's
  // A Tuesday course of every week but this one is never in the way.
  const std::uint32_t autreSemaine = Enseignement(0, 1, 6, 1, true);
  Ecrire(autreSemaine, [&](TCours& c) {
    c.DomaineCours = WinPeriode::AnneeComplete;
    c.DomaineCours.Exclure(static_cast<int>(WinFrequence::NumeroSemaineDeDate(Mardi())));
  });
  struct Cas {
    std::uint8_t Mode;
    TListes Listes;
    std::vector<TBlocAttendu> Blocs;
  };
  const std::uint32_t P = prioritaire, O = ordinaire;
  const Cas cas[] = {
      {0, {{}, {}, {P}, {P, O}, {O}, {}, {}, {}}, {{{P, O}, 10, 3, 2}}},
      {1, {{}, {}, {P}, {P}, {}, {}, {}, {}}, {{{P}, 10, 2, 1}}},
      {2, {{}, {}, {}, {}, {}, {}, {}, {}}, {}},
  };
  for (const Cas& k : cas) {
    TZemJourneeOccGenante j;
    j.SetMode(k.Mode);
    j.SetNumeroConseil(conseil);
    EXPECT_EQ(j.NumeroSessionConseil(), session_);
    j.SetDate(Mardi());
    EXPECT_EQ(Listes(j), k.Listes) << "mode " << int(k.Mode);
    VerifierBlocs(j, k.Blocs, "mode " + std::to_string(k.Mode));
    for (const TBlocJournee& b : j.Blocs()) {
      EXPECT_EQ(b.Genre, 5);
      EXPECT_EQ(b.Date, Mardi());
    }
  }
  // One course taken out and back.
  TZemJourneeOccGenante j;
  j.SetNumeroConseil(conseil);
  j.SetDate(Mardi());
  EXPECT_TRUE(j.RetirerCoursGenant(ordinaire));
  VerifierBlocs(j, {{{P}, 10, 2, 1}}, "taken out");
  j.AjouterCoursGenant(ordinaire);
  VerifierBlocs(j, {{{P, O}, 10, 3, 2}}, "back");
}

// ---- The priority of the courses in the way

class PrioriteCoursGenants : public JourneesSession {
 protected:
  bool Prioritaire(std::uint32_t cours) {
    EXPECT_TRUE(CG::ChercherCoursGenantSession(session_, cours));
    return CG::Unite().Tampon()->EstGenant;
  }
  static void Selectionner(const std::vector<std::uint32_t>& cours) {
    TSelectionCours& s = WinRubri::SelectionCourante();
    WinRubri::ReinitialiserSelection(s);
    for (const std::uint32_t c : cours) WinRubri::AjouterCoursASelection(c, false, s, WinPeriode::AnneeComplete);
  }
};

TEST_F(PrioriteCoursGenants, TheCoursesInTheWayOfASessionAreThoseOfItsCouncilsPeopleDuringItEachOnce) {
  // Teacher 0 sits in two councils, teacher 1 in one, teacher 2 in none.
  Conseil(0, {{0, true}, {1, false}}, 2);
  Conseil(1, {{0, true}}, 2);
  const std::uint32_t deuxConseils = Enseignement(0, 0, 2, 1, true);
  const std::uint32_t unConseil = Enseignement(1, 1, 3, 1, false);
  const std::uint32_t aucunConseil = Enseignement(2, 0, 2, 1, true);
  // Outside the session's evening frame (its day has 8 places), and in no
  // week of the session.
  const std::uint32_t horsFenetre = Enseignement(0, 1, 9, 1, true);
  const std::uint32_t horsSemaines = Enseignement(0, 1, 5, 1, true);
  Ecrire(horsSemaines, [&](TCours& c) {
    c.DomaineCours = WinPeriode::AnneeComplete;
    c.DomaineCours.Exclure(static_cast<int>(WinFrequence::NumeroSemaineDeDate(Lundi())));
  });
  // Not placed: no occurrence.
  const std::uint32_t nonPlace = Enseignement(1, 0, 6, 1, true);
  Ecrire(nonPlace, [&](TCours& c) { c.Etat = WinCours::NonPlace; });
  std::vector<std::uint32_t> attendus = {deuxConseils, unConseil};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(WinAffSessionConseil::CoursGenantsDeLaSession(session_), attendus);
  for (const std::uint32_t c : {aucunConseil, horsFenetre, horsSemaines, nonPlace})
    EXPECT_TRUE(CG::ChercherCoursGenantSession(session_, c)) << "course " << c << " has its record all the same";
  EXPECT_TRUE(WinAffSessionConseil::CoursGenantsDeLaSession(0).empty());
}

TEST_F(PrioriteCoursGenants, TheSelectionOrEveryCourseChangesButNotUnderAPlacedCouncil) {
  const std::uint32_t lundi = Enseignement(0, 0, 2, 1, false);   // Monday 2
  const std::uint32_t mardi = Enseignement(0, 1, 4, 2, false);   // Tuesday 4-5
  const std::uint32_t autre = Enseignement(1, 0, 6, 1, true);    // another teacher's
  const std::uint32_t sousConseil = Enseignement(2, 1, 0, 1, false);
  // A council of teacher 0 (not compulsory) placed over Tuesday 5: its
  // course there may not become priority. Teacher 2's council is unplaced.
  Placer(Conseil(0, {{0, false}}, 2), 8 + 5);
  Conseil(1, {{2, true}}, 2);
  struct Cas {
    const char* Nom;
    std::vector<std::uint32_t> Selection;
    bool SelectionSeulement, Prioritaire;
    WinAffSessionConseil::TResultatPriorite Resultat;
    std::vector<std::uint32_t> Prioritaires;  // of the four afterwards
  };
  const Cas cas[] = {
      {"the selection made priority", {lundi, mardi}, true, true, {1, 1}, {lundi, autre}},
      {"again: nothing to change", {lundi, mardi}, true, true, {0, 1}, {lundi, autre}},
      {"every course made priority", {}, false, true, {1, 1}, {lundi, autre, sousConseil}},
      {"the selection made ordinary", {lundi, autre}, true, false, {2, 0}, {sousConseil}},
      {"every course made ordinary", {}, false, false, {1, 0}, {}},
  };
  for (const Cas& k : cas) {
    Selectionner(k.Selection);
    const auto r = WinAffSessionConseil::ChangerPrioriteCoursGenants(session_, k.SelectionSeulement, k.Prioritaire);
    EXPECT_EQ(r.Changes, k.Resultat.Changes) << k.Nom;
    EXPECT_EQ(r.Refuses, k.Resultat.Refuses) << k.Nom;
    std::vector<std::uint32_t> prioritaires;
    for (const std::uint32_t c : {lundi, mardi, autre, sousConseil})
      if (Prioritaire(c)) prioritaires.push_back(c);
    EXPECT_EQ(prioritaires, k.Prioritaires) << k.Nom;
  }
  // The selection is left as it was.
  Selectionner({lundi});
  WinAffSessionConseil::ChangerPrioriteCoursGenants(session_, true, true);
  EXPECT_EQ(WinRubri::SelectionCourante().Cours.Nombre, 1u);
}

}  // namespace
}  // namespace zem::tests

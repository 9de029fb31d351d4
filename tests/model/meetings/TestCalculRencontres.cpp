// The meeting calculator, its step-by-step solver and the reasons of
// failures: what an evaluation marks impossible and why, how a placement
// treats locked meetings and displaces the others, what a session's
// calculation and the solver leave (checked by a checker of its own written
// from the rules of a session, not from the calculator), and that the same
// base gives the same placements.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/meetings/WinCalculRencontres.h"
#include "features/meetings/RencontresDeTest.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinRaisonEchecRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinResoluteurRencontre.h"
#include "model/meetings/WinResolution.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace RSR = WinSessionRencontre;
namespace RRE = WinRencontre;
namespace RRR = WinRelationRencontreResponsable;
namespace RDR = WinDisponibiliteRencontre;
namespace Calcul = WinCalculRencontres;

// Places and session bounds are minutes counted from midnight, so 17:00 is 1020. A meeting that
// holds no place carries 1440, one past the last minute of the day.
constexpr std::int32_t H17 = 17 * 60;

// ---- An independent checker of a session's hard rules

struct TEtatRencontre {
  // A copy of one meeting at a given moment. R is held by value, so a picture taken before a run
  // can still be compared with one taken after it.
  std::uint32_t Numero = 0;
  TRencontre R{};
  std::vector<std::uint32_t> Parents;
};

// Copies the meetings of a session from the table, then looks up the parents of each one in a
// second walk, once the walk over the meetings is over. The callbacks return false so that the
// walk goes on to the next record.
std::vector<TEtatRencontre> Photographie(std::uint32_t session) {
  std::vector<TEtatRencontre> v;
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    TEtatRencontre e;
    e.Numero = RRE::Unite().NumeroCourant();
    e.R = *RRE::Unite().Tampon();
    v.push_back(e);
    return false;
  });
  for (TEtatRencontre& e : v)
    RRR::ParcourirResponsablesDeLaRencontre(e.Numero, [&] {
      e.Parents.push_back(RRR::Unite().Tampon()->Responsable);
      return false;
    });
  // Sorting by number makes two pictures comparable whatever order the table is walked in.
  // Placements relies on it when it compares texts character by character.
  std::sort(v.begin(), v.end(),
            [](const TEtatRencontre& a, const TEtatRencontre& b) { return a.Numero < b.Numero; });
  return v;
}

// Tells whether a minute is closed for one element of the session. An element without an
// availability record counts as free, because the search fails and the second half of the
// condition is not read. The search moves the table's current record, hence the guard taken first.
bool Indisponible(std::uint32_t session, std::uint8_t genre, std::uint32_t element,
                  std::int32_t minute) {
  TGardePosition garde(RDR::Unite());
  return RDR::AllerALaDisponibiliteRencontre(session, genre, element) &&
         RDR::MinuteIndisponible(RDR::Unite().Tampon()->MinutesIndisponibles, minute);
}

// Every rule a run must keep, against the meetings before it: the rules
// broken, in words.
std::vector<std::string> ReglesEnfreintes(std::uint32_t session,
                                          const std::vector<TEtatRencontre>& avant) {
  // An empty list means that no rule is broken, so tests compare the result with an empty vector
  // and a failure prints the broken rules. With an empty "avant", the comparisons with the earlier
  // state are skipped and only the rules of the present state are checked.
  std::vector<std::string> fautes;
  auto faute = [&](std::uint32_t n, const std::string& quoi) {
    fautes.push_back("meeting " + std::to_string(n) + ": " + quoi);
  };
  TSessionRencontre s = CopieArticle(RSR::Unite(), session);
  // The end is exclusive: a session of 120 minutes from 1020 ends at 1140, and a meeting may
  // finish exactly there.
  const std::int32_t fin = s.DebutSession + s.Duree;
  const std::vector<TEtatRencontre> apres = Photographie(session);
  // The states 1 to 3 are tested here directly, not through RRE::EstPlacee, so that the checker
  // does not lean on the code under test.
  auto placee = [](const TRencontre& r) { return r.Etat >= 1 && r.Etat <= 3; };
  for (const TEtatRencontre& e : apres) {
    const TRencontre& r = e.R;
    if (!placee(r)) {
      // A meeting without a place, failed or merely waiting, must hold 1440; any other value would
      // be a leftover of an earlier placement.
      if (r.Place != 1440) faute(e.Numero, "unplaced with a place");
      continue;
    }
    if (r.Place < s.DebutSession || r.Place + r.Duree > fin) faute(e.Numero, "outside the session");
    // The last occupied minute is compared, not the end, so finishing on the hour is allowed. For
    // 10 minutes, 1070 occupies up to 1079 and both divide to 17; 1071 reaches 1080, which divides
    // to 18.
    if (r.Place / 60 != (r.Place + r.Duree - 1) / 60) faute(e.Numero, "crosses an o'clock minute");
    // Minutes are tested one by one, so a meeting lying over several closed minutes is reported
    // once for each of them.
    for (std::int32_t m = r.Place; m < r.Place + r.Duree; ++m) {
      if (Indisponible(session, GenreSession, session, m)) faute(e.Numero, "in a closed minute");
      if (Indisponible(session, GenreProfesseur, r.PointeurProfesseur, m))
        faute(e.Numero, "in an unavailable minute of its teacher");
      for (const std::uint32_t p : e.Parents)
        if (Indisponible(session, GenreResponsable, p, m))
          faute(e.Numero, "in an unavailable minute of a parent");
    }
  }
  // Starting j after i compares each pair once and never a meeting with itself. Pairs sharing
  // neither a teacher nor a parent may overlap freely.
  for (std::size_t i = 0; i < apres.size(); ++i)
    for (std::size_t j = i + 1; j < apres.size(); ++j) {
      const TRencontre &a = apres[i].R, &b = apres[j].R;
      if (!placee(a) || !placee(b)) continue;
      const bool memeProf = a.PointeurProfesseur == b.PointeurProfesseur;
      bool memeParent = false;
      for (const std::uint32_t p : apres[i].Parents)
        if (std::count(apres[j].Parents.begin(), apres[j].Parents.end(), p)) memeParent = true;
      if (!memeProf && !memeParent) continue;
      // Of the two signed distances, the larger is the real gap. For 10-minute meetings at 1020
      // and 1035 they are 5 and -25, giving 5. At 1020 and 1025 they are -5 and -15, giving -5, an
      // overlap. Zero means back to back.
      const std::int32_t ecart = std::max(b.Place - (a.Place + a.Duree), a.Place - (b.Place + b.Duree));
      if (ecart < 0) faute(apres[i].Numero, "at the same time as " + std::to_string(apres[j].Numero));
      // A pause counts only for the kind of person the two meetings share; when they share both a
      // teacher and a parent, the longer pause applies. An overlap is reported above and not a
      // second time as a short pause.
      const std::int32_t pause = std::max(memeProf ? s.DureeInterRencontresProfesseurs : 0,
                                          memeParent ? s.DureeInterRencontresResponsables : 0);
      if (ecart >= 0 && ecart < pause)
        faute(apres[i].Numero, "closer than the pause to " + std::to_string(apres[j].Numero));
    }
  for (const TEtatRencontre& e : avant) {
    // Meetings are matched by number, and one that no longer exists is skipped, since its deletion
    // breaks no rule of placement.
    const auto i = std::find_if(apres.begin(), apres.end(),
                                [&](const TEtatRencontre& x) { return x.Numero == e.Numero; });
    if (i == apres.end()) continue;
    // The two protected states differ: a meeting in state Impose must keep both its state and its
    // place, while one in state ToujoursPose may change place as long as it keeps its state.
    if (e.R.Etat == Impose && (i->R.Etat != Impose || i->R.Place != e.R.Place))
      faute(e.Numero, "a locked meeting moved");
    if (e.R.Etat == ToujoursPose && i->R.Etat != ToujoursPose)
      faute(e.Numero, "an always-placed meeting unplaced");
    // Only meetings placed during the run are judged here; one that was already placed may stay,
    // even if it is not extracted.
    if (!placee(e.R) && placee(i->R) &&
        (!i->R.EstExtraite || RRE::RencontreNonRequise(i->R.VoeuEleve, i->R.VoeuProfesseur)))
      faute(e.Numero, "placed though not extracted or not required");
  }
  return fautes;
}

// ---- Observers

struct ObservateurCalcul : IObservateurCalculRencontres {
  // Counts what the calculation reports. A negative InterrompreApres, the default, means that it
  // is never interrupted.
  int Placements = 0, InterrompreApres = -1, Fins = 0, Visites = 0;
  void Progression(int genre) override {
    if (genre == 4) ++Fins;
    if (genre == 2) ++Visites;
  }
  // The answer depends on placements already reported: with InterrompreApres at 1, the calculation
  // goes on until its first placement and is told to stop at the next question.
  bool Interrompu() override { return InterrompreApres >= 0 && Placements >= InterrompreApres; }
  void RencontrePlacee(std::uint32_t, std::int32_t) override { ++Placements; }
};

struct ObservateurResolution : IObservateurResolution {
  // Keeps the results in the order they are reported, so a test can check their number as well as
  // their values.
  std::vector<int> Resultats;
  int Passes = 0;
  long Appels = 0, InterrompreApres = -1;
  void DebutResolution(std::size_t, std::size_t) override {}
  void Resultat(int genre) override { Resultats.push_back(genre); }
  void FinPasse() override { ++Passes; }
  // Counts the questions themselves, and only when a limit is set. A limit of 0 interrupts at the
  // first question, a limit of 3 lets three pass and interrupts at the fourth.
  bool Interrompu() override { return InterrompreApres >= 0 && ++Appels > InterrompreApres; }
};

// Records the code announced before and after each change in separate lists, so a test can check
// that the announcements come in matching pairs.
struct ObservateurPlacement : IObservateurPlacementRencontre {
  std::vector<int> Avant, Apres;
  void AvantPlacement(std::uint32_t, int d) override { Avant.push_back(d); }
  void ApresPlacement(std::uint32_t, int d) override { Apres.push_back(d); }
};

// ---- A school to place meetings in

class CalculRencontres : public RencontresDeTest {
 protected:
  // Evaluates a meeting strictly with diagnostics.
  void Evaluer(std::uint32_t r, TRaisonsRencontre relaxes = 0) {
    // A fatal assertion leaves only this helper, not the calling test. The evaluation works on the
    // current meeting, so the positioning must come first.
    ASSERT_TRUE(RRE::AllerALaRencontre(r));
    Calcul::EvaluerRencontreCourante(0, true, false, relaxes);
  }
  // Returns a copy, so the value read does not change when a later call moves the table to another
  // record.
  static TRencontre Art(std::uint32_t r) { return CopieArticle(RRE::Unite(), r); }
  // The calculator is shared, and Possible and AUneRaison read what the last evaluation left in
  // it. Evaluate the meeting again after any change before asking them.
  static const TCalculateurRencontres& C() { return Calcul::CalculateurRencontres(); }
  static bool Possible(std::int32_t s) { return C().Valeurs().EstPossible(s); }
  // The reasons of a start are a mask in which reason r is bit r, so one start can carry several
  // at once.
  static bool AUneRaison(std::int32_t s, int r) { return (C().Diagnostics().Raisons(s) >> r) & 1; }

  void Calculer(std::uint32_t session, ObservateurCalcul& o) {
    Calcul::CalculateurRencontres().PlacerRencontresDeLaSession(session, o, true);
  }

  // A school: teachers, students with one or two parents, each student
  // meeting three teachers in a session with pauses, unavailable minutes of
  // the session, of a teacher and of a parent, and two meetings locked.
  std::uint32_t Ecole(int nombreEleves) {
    // Two hours from 17:00 with meetings of 10 minutes, no pause for teachers and 5 minutes for
    // parents.
    const std::uint32_t s = Session(H17, 120, 10, 0, 5);
    std::vector<std::uint32_t> profs;
    for (int i = 0; i < 6; ++i) profs.push_back(Prof("Prof" + std::to_string(i)));
    // Both ends of an unavailability are included: the session is closed from 18:00 to 18:04, and
    // the second teacher is away from 17:00 to 17:29.
    Indispo(s, GenreSession, s, H17 + 60, H17 + 64);
    Indispo(s, GenreProfesseur, profs[1], H17, H17 + 29);
    // A small generator with a fixed seed gives the same school on each run, which the tests on
    // repeated placements need. The unsigned product wraps around by definition, and the draw uses
    // the upper 16 bits.
    std::uint32_t graine = 12345;
    auto hasard = [&](std::uint32_t n) {
      graine = graine * 1103515245u + 12345u;
      return (graine >> 16) % n;
    };
    for (int e = 0; e < nombreEleves; ++e) {
      std::vector<std::uint32_t> parents;
      // Students of even rank get one parent and those of odd rank two, so both cases occur. The
      // fourth student's first parent is away from 17:30 to 18:29.
      const std::uint32_t eleve = Eleve("Eleve" + std::to_string(e), 1 + e % 2, parents);
      if (e == 3) Indispo(s, GenreResponsable, parents[0], H17 + 30, H17 + 89);
      // The set drops a teacher drawn twice, so drawing goes on until there are three different
      // ones. It also hands them out in increasing number, which fixes the order in which meetings
      // are created.
      std::set<std::uint32_t> choisis;
      while (choisis.size() < 3) choisis.insert(profs[hasard(6)]);
      int k = 0;
      for (const std::uint32_t p : choisis) {
        const std::uint32_t r = Rencontre(s, eleve, p, parents);
        // The assertion is not a fatal one because this function returns a value, and fatal
        // assertions need a void function.
        EXPECT_TRUE(RRE::AllerALaRencontre(r));
        RRE::ModifierVoeuProfesseurRencontreCourante(k == 0 ? Indispensable : Souhaitee);
        // For students 6, 13, 20 and so on, the third meeting is made not required, so a
        // calculation has meetings that it must leave alone.
        if (e % 7 == 6 && k == 2) RRE::ModifierVoeuEleveRencontreCourante(PasDeRencontre);
        ++k;
      }
    }
    return s;
  }

};

// ---- Constraints

TEST_F(CalculRencontres, AMeetingNeverCrossesAnHourNorPassesTheSessionsEnd) {
  // Two hours from 17:00, with meetings of 15 minutes.
  const std::uint32_t s = Session(H17, 120, 15);
  const std::uint32_t t = Prof("Curie");
  std::vector<std::uint32_t> parents;
  const std::uint32_t e = Eleve("Eve", 1, parents);
  const std::uint32_t r = Rencontre(s, e, t, parents);
  Evaluer(r);
  for (std::int32_t x = H17; x < H17 + 120; ++x) {
    // The last good start before 18:00 is 1065, which ends at 1080; from 1066 to 1079 the hour is
    // crossed. In the second hour 1125 ends at 1140, the end of the session, so 1126 to 1139 are
    // refused as well. Both groups carry reason 53.
    const bool attendu = !((x >= 1066 && x <= 1079) || (x >= 1126 && x <= 1139));
    EXPECT_EQ(Possible(x), attendu) << x;
    if (!attendu) {
      EXPECT_TRUE(AUneRaison(x, 53)) << x;
    }
  }
  // A meeting of one minute fits everywhere in the session.
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  // The duration is changed in the current record's buffer and the evaluation called directly,
  // without going through Evaluer, which would first position on the meeting again.
  RRE::Unite().Tampon()->Duree = 1;
  Calcul::EvaluerRencontreCourante(0, true, false, 0);
  for (std::int32_t x = H17; x < H17 + 120; ++x) EXPECT_TRUE(Possible(x)) << x;
}

// What each kind of obstacle marks, with its reason and whom it is
// attributed to.
TEST_F(CalculRencontres, EachObstacleMarksTheStartsCoveringItWithItsReason) {
  const std::uint32_t s = Session(H17, 120, 10, 0, 5);
  const std::uint32_t t = Prof("Curie"), u = Prof("Perrin");
  std::vector<std::uint32_t> pe, pp;
  const std::uint32_t eve = Eleve("Eve", 2, pe), paul = Eleve("Paul", 1, pp);
  const std::uint32_t m = Rencontre(s, eve, t, pe);
  // This meeting shares only its teacher with the one evaluated, and the next one shares only the
  // student and parents. Each obstacle can therefore be traced to one kind of person.
  const std::uint32_t autre = Rencontre(s, paul, t, pp);
  const std::uint32_t parentAutre = Rencontre(s, eve, u, pe);
  Indispo(s, GenreSession, s, H17 + 115, H17 + 115);
  Indispo(s, GenreProfesseur, t, H17 + 40, H17 + 41);
  struct TCas {
    const char* Quoi;
    std::uint8_t Etat;
    int Raison;
  };
  // The same obstacles are tried in three states. The blocked starts stay the same and only the
  // reason changes, since its number tells the state of the meeting in the way.
  for (const TCas& c : {TCas{"placed", Pose, 47}, TCas{"always placed", ToujoursPose, 48},
                        TCas{"locked", Impose, 49}}) {
    SCOPED_TRACE(c.Quoi);
    // The obstacle is unplaced first so that each state begins with a fresh placement instead of a
    // change of the previous one.
    ASSERT_TRUE(Placer(autre, NonPlace, 1440));
    ASSERT_TRUE(Placer(autre, c.Etat, H17 + 20));
    ASSERT_TRUE(Placer(parentAutre, c.Etat, H17 + 80));
    Evaluer(m);
    // Closed minute 18:55: starts 18:46..18:55.
    EXPECT_FALSE(Possible(H17 + 106));
    // A start at 18:45 occupies up to 18:54 and just misses the closed minute; 18:46 would reach
    // it.
    EXPECT_TRUE(Possible(H17 + 105));
    EXPECT_TRUE(AUneRaison(H17 + 108, 42));
    // The teacher's unavailable minutes and meeting, attributed to him.
    EXPECT_FALSE(Possible(H17 + 31));
    // The shift binds tighter than the mask, so this reads bit 44 of the reasons. The start at
    // 17:35 covers 17:40 and 17:41, the teacher's closed minutes, and the reason is recorded
    // against him.
    EXPECT_TRUE(C().Diagnostics().RaisonsRessource(RessourceProfesseur, t, H17 + 35) >> 44 & 1);
    // The teacher's other meeting occupies 17:20 to 17:29. A start at 17:11 runs into its first
    // minute and one at 17:29 into its last, while 17:10 ends exactly when it begins, which a
    // teacher's pause of 0 allows.
    EXPECT_FALSE(Possible(H17 + 11));
    EXPECT_FALSE(Possible(H17 + 29));
    EXPECT_TRUE(Possible(H17 + 10));
    EXPECT_TRUE(C().Diagnostics().RaisonsRessource(RessourceProfesseur, t, H17 + 20) >> c.Raison & 1);
    // The parents' other meeting and their pause of 5 on either side.
    EXPECT_TRUE(Possible(H17 + 65));
    // The parents' other meeting runs from 18:20 to 18:30. Starting at 18:05 ends at 18:15 and
    // leaves the 5 minutes; 18:06 leaves 4. Afterwards 18:34 leaves 4 and 18:35 leaves 5.
    EXPECT_FALSE(Possible(H17 + 66));
    EXPECT_FALSE(Possible(H17 + 94));
    EXPECT_TRUE(Possible(H17 + 95));
    EXPECT_TRUE(C().Diagnostics().RaisonsRessource(RessourceResponsable, pe[0], H17 + 80) >> c.Raison & 1);
    // Reason 32 is the pause, and it is found on the second parent too: an obstacle is attributed
    // to each parent concerned, not only to the first.
    EXPECT_TRUE(C().Diagnostics().RaisonsRessource(RessourceResponsable, pe[1], H17 + 94) >> 32 & 1);
    ASSERT_TRUE(Placer(parentAutre, NonPlace, 1440));
  }
  // Relaxing the pause switches it off; relaxing a reason that is never
  // relaxed changes nothing.
  ASSERT_TRUE(Placer(parentAutre, Pose, H17 + 80));
  // Without the pause only overlap counts: 18:06 ends at 18:16, before the other meeting, and
  // 18:34 begins after its end at 18:30.
  Evaluer(m, Raison(32));
  EXPECT_TRUE(Possible(H17 + 66));
  EXPECT_TRUE(Possible(H17 + 94));
  // None of these three reasons can be relaxed, and the relaxing of the previous evaluation does
  // not carry over. So 18:06 fails on the pause again, 17:35 on the teacher's closed minutes and
  // 18:25 on the overlap with the parents' meeting.
  Evaluer(m, Raison(44) | Raison(47) | Raison(53));
  EXPECT_FALSE(Possible(H17 + 66));
  EXPECT_FALSE(Possible(H17 + 35));
  EXPECT_FALSE(Possible(H17 + 85));
}

TEST_F(CalculRencontres, APauseOfZeroForTeachersKeepsOnlyTheParentsPause) {
  const std::uint32_t s = Session(H17, 60, 10, 0, 10);
  const std::uint32_t t = Prof("Curie");
  std::vector<std::uint32_t> pe, pp;
  const std::uint32_t eve = Eleve("Eve", 1, pe), paul = Eleve("Paul", 1, pp);
  const std::uint32_t a = Rencontre(s, eve, t, pe), b = Rencontre(s, paul, t, pp);
  ASSERT_TRUE(Placer(b, Pose, H17 + 20));
  Evaluer(a);
  // The two meetings share a teacher but no parent, so the parents' pause of 10 does not apply and
  // both starts touching the other meeting are possible.
  EXPECT_TRUE(Possible(H17 + 10));
  EXPECT_TRUE(Possible(H17 + 30));
  ASSERT_TRUE(RSR::AllerALaSessionRencontre(s));
  // With a teacher's pause of 5 around a meeting from 17:20 to 17:30, 17:34 leaves only 4 minutes
  // and 17:35 leaves 5. Before it, 17:05 ends at 17:15 and leaves exactly 5.
  ASSERT_TRUE(RSR::ModifierDureeInterRencontresProfesseursSessionRencontreCourante(5));
  Evaluer(a);
  EXPECT_FALSE(Possible(H17 + 10));
  EXPECT_FALSE(Possible(H17 + 34));
  EXPECT_TRUE(Possible(H17 + 35));
  EXPECT_TRUE(Possible(H17 + 5));
}

// Compactness: nothing without another meeting; then the start that fills
// a gap exactly beats the start in the middle of a long gap, and a start
// next to the other meeting beats one far from it.
TEST_F(CalculRencontres, TheTeachersMeetingsAreKeptTogether) {
  const std::uint32_t s = Session(H17, 60, 10);
  const std::uint32_t t = Prof("Curie");
  std::vector<std::uint32_t> pa, pb, pc;
  const std::uint32_t a = Rencontre(s, Eleve("A", 1, pa), t, pa);
  const std::uint32_t b = Rencontre(s, Eleve("B", 1, pb), t, pb);
  const std::uint32_t c = Rencontre(s, Eleve("C", 1, pc), t, pc);
  Evaluer(a);
  // The last start that fits is 17:50. With no other meeting of the teacher, nothing tells these
  // starts apart.
  for (std::int32_t x = H17; x <= H17 + 50; ++x) EXPECT_EQ(C().Valeurs().Valeur(x), 0) << x;
  ASSERT_TRUE(Placer(b, Pose, H17 + 20));
  Evaluer(a);
  // A higher value is a better start. On each side of the meeting at 17:20, the start that touches
  // it beats the one leaving 10 idle minutes.
  EXPECT_GT(C().Valeurs().Valeur(H17 + 30), C().Valeurs().Valeur(H17 + 40));
  EXPECT_GT(C().Valeurs().Valeur(H17 + 10), C().Valeurs().Valeur(H17));
  ASSERT_TRUE(Placer(c, Pose, H17 + 40));
  Evaluer(a);
  // The teacher's meetings now leave a gap from 17:30 to 17:40, exactly the length of this one.
  // Filling it costs nothing, so its value is 0, whereas 17:05 leaves 5 idle minutes before 17:20.
  EXPECT_EQ(C().Valeurs().Valeur(H17 + 30), 0);
  EXPECT_LT(C().Valeurs().Valeur(H17 + 5), C().Valeurs().Valeur(H17 + 10));
  ASSERT_TRUE(RRE::AllerALaRencontre(a));
  // The evaluation also writes its best start into the meeting's record, where other code reads
  // it.
  EXPECT_EQ(RRE::Unite().Tampon()->MeilleurePlace, H17 + 30);
}

// ---- Evaluation

TEST_F(CalculRencontres, TheUrgencyFollowsTheNumberOfPlacesAndThePriority) {
  const std::uint32_t s = Session(H17, 20, 10);
  const std::uint32_t t = Prof("Curie");
  std::vector<std::uint32_t> pe;
  const std::uint32_t eve = Eleve("Eve", 2, pe);
  const std::uint32_t r = Rencontre(s, eve, t, pe);
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(RRE::ModifierVoeuProfesseurRencontreCourante(Indispensable));
  // Starts 17:00..17:10: every value 0, the earliest is best; the regret is
  // 0, the squared count 11 x 11, class 1.
  Evaluer(r);
  TRencontre m = Art(r);
  EXPECT_EQ(m.MeilleurePlace, H17);
  // The more places a meeting has, the larger this number and the less urgent the meeting; 121 -
  // 4000000 gives -3999879.
  EXPECT_EQ(m.NonUrgence, 121 - 4000000);
  // One possible start: 10 x (parents - 10 x duration) + 1 + the class's
  // offset.
  Indispo(s, GenreProfesseur, t, H17 + 9, H17 + 9);
  // Each start from 17:00 to 17:09 covers minute 17:09, and 17:10 covers 17:19. With both closed
  // no start is left, the best place becomes 1440 and the count added below is 0, for a total of
  // -4000980.
  Indispo(s, GenreProfesseur, t, H17 + 19, H17 + 19);
  Evaluer(r);
  m = Art(r);
  EXPECT_EQ(m.MeilleurePlace, 1440);
  EXPECT_EQ(m.NonUrgence, 10 * (2 - 100) + 0 - 4000000);
  ASSERT_TRUE(RDR::AllerALaDisponibiliteRencontre(s, GenreProfesseur, t));
  // Opening 17:19 again leaves 17:10 as the only start. The count becomes 1 and the total
  // -4000979, slightly less urgent than a meeting with no start at all.
  ASSERT_TRUE(RDR::RetirerMinuteIndisponible(H17 + 19));
  Evaluer(r);
  m = Art(r);
  EXPECT_EQ(m.MeilleurePlace, H17 + 10);
  EXPECT_EQ(m.NonUrgence, 10 * (2 - 100) + 1 - 4000000);
  // Longer than the session: no start at all.
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(RRE::ModifierDureeRencontreCourante(25));
  Evaluer(r);
  m = Art(r);
  EXPECT_EQ(m.MeilleurePlace, 1440);
  // The duration weighs in the formula: 10 x (2 - 250) is -2480, so the longer meeting ranks as
  // more urgent than the 10-minute one.
  EXPECT_EQ(m.NonUrgence, 10 * (2 - 250) - 4000000);
  ObservateurCalcul o;
  Calculer(s, o);
  // A meeting with no possible start ends as a failure holding no place, and the calculation still
  // reports its end once.
  EXPECT_EQ(Art(r).Etat, EnEchec);
  EXPECT_EQ(Art(r).Place, 1440);
  EXPECT_EQ(o.Fins, 1);
}

// ---- Placing

TEST_F(CalculRencontres, APlaceOutsideTheSessionOrAcrossAnHourIsRefused) {
  const std::uint32_t s = Session(H17, 120, 10);
  const std::uint32_t t = Prof("Curie");
  std::vector<std::uint32_t> pe;
  const std::uint32_t r = Rencontre(s, Eleve("Eve", 1, pe), t, pe);
  // The first place is before the session, the second would end at 19:05, after its end, and the
  // third would run from 17:55 to 18:05. The last is late in the evening and would run past
  // midnight. A refusal leaves the meeting as it was.
  for (const std::int32_t place : {H17 - 5, H17 + 115, H17 + 55, 1435}) {
    EXPECT_FALSE(Placer(r, Pose, place)) << place;
    EXPECT_EQ(Art(r).Etat, NonPlace);
  }
  ObservateurPlacement o;
  EXPECT_TRUE(Placer(r, Pose, H17 + 50, true, &o));
  EXPECT_TRUE(Placer(r, Pose, H17 + 50, true, &o));  // nothing changes
  EXPECT_TRUE(Placer(r, Impose, H17 + 50, true, &o));
  EXPECT_TRUE(Placer(r, Impose, H17 + 20, true, &o));
  EXPECT_TRUE(Placer(r, NonPlace, 1440, true, &o));
  // Five calls give four codes, since placing again in the same state at the same place announces
  // nothing. Placing and unplacing, which change both state and place, give 7; locking on the spot
  // gives 2; moving without a change of state gives 6.
  EXPECT_EQ(o.Avant, (std::vector<int>{7, 2, 6, 7}));
  EXPECT_EQ(o.Apres, o.Avant);
  EXPECT_EQ(Art(r).Place, 1440);
}

// Who may move, unplace or displace a locked meeting: a user unless the
// option says not to; never the calculation.
TEST_F(CalculRencontres, LockedMeetingsFollowTheOptionAndTheCaller) {
  const std::uint32_t s = Session(H17, 60, 10);
  const std::uint32_t t = Prof("Curie");
  std::vector<std::uint32_t> pe, pp;
  const std::uint32_t a = Rencontre(s, Eleve("Eve", 1, pe), t, pe);
  const std::uint32_t b = Rencontre(s, Eleve("Paul", 1, pp), t, pp);
  struct TCas {
    std::uint8_t Etat;
    bool Manuel, Option;
    // What is expected to be accepted: moving the meeting in its own state, unplacing it, and
    // placing another meeting over it.
    bool Deplacer, Retirer, Deloger;
  };
  const TCas cas[] = {
      {Impose, true, false, true, true, true},        {Impose, true, true, false, false, false},
      {Impose, false, false, false, false, false},    {ToujoursPose, true, false, true, true, true},
      {ToujoursPose, true, true, true, false, false}, {ToujoursPose, false, false, true, false, false},
      {Pose, false, true, true, true, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Etat) << " manuel " << c.Manuel << " option " << c.Option);
    // The option is lifted before the reset because the previous case may have left a locked
    // meeting that it forbids to unplace. It takes the value of the case only once the meeting is
    // in place.
    WinParametreUtilisateur::Parametres().RencontresNePasDeplacerVerrouillees = false;
    ASSERT_TRUE(Placer(a, NonPlace, 1440));
    ASSERT_TRUE(Placer(b, NonPlace, 1440));
    ASSERT_TRUE(Placer(a, c.Etat, H17));
    WinParametreUtilisateur::Parametres().RencontresNePasDeplacerVerrouillees = c.Option;
    EXPECT_EQ(Placer(a, c.Etat, H17 + 20, c.Manuel), c.Deplacer);
    // The place is read back because the move may have been refused: it is 17:20 after an accepted
    // move and 17:00 otherwise.
    const std::int32_t ici = Art(a).Place;
    EXPECT_EQ(Placer(a, NonPlace, 1440, c.Manuel), c.Retirer);
    if (c.Retirer) {
      // If the unplacing was accepted, the meeting is put back so that the last attempt has
      // something to displace.
      ASSERT_TRUE(Placer(a, c.Etat, ici, true));
    }
    EXPECT_EQ(Placer(b, Pose, ici, c.Manuel), c.Deloger);
    // An accepted placement unplaces the meeting in its way, and a refused one leaves both
    // untouched.
    EXPECT_EQ(Art(a).Etat == NonPlace, c.Deloger);
    EXPECT_EQ(Art(b).Place, c.Deloger ? ici : 1440);
  }
}

TEST_F(CalculRencontres, AWishThatNeedsNoMeetingUnplacesIt) {
  const std::uint32_t s = Session(H17, 60, 10);
  std::vector<std::uint32_t> pe;
  const std::uint32_t r = Rencontre(s, Eleve("Eve", 1, pe), Prof("Curie"), pe);
  ASSERT_TRUE(Placer(r, Pose, H17 + 10));
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  // The change of wish unplaces the meeting by itself; nothing else is called between it and the
  // checks.
  ASSERT_TRUE(RRE::ModifierVoeuProfesseurRencontreCourante(PasDeRencontre));
  EXPECT_EQ(Art(r).Etat, NonPlace);
  EXPECT_EQ(Art(r).Place, 1440);
}

TEST_F(CalculRencontres, AParentsConflictAtAMeetingsPlaceIsFound) {
  const std::uint32_t s = Session(H17, 60, 10);
  const std::uint32_t t = Prof("Curie"), u = Prof("Perrin");
  std::vector<std::uint32_t> pe, autres;
  const std::uint32_t eve = Eleve("Eve", 1, pe);
  Eleve("Paul", 2, autres);
  const std::uint32_t r = Rencontre(s, eve, t, pe);
  // The second meeting is given a parent from the other family, so that parent is busy at 17:30
  // without attending the first meeting.
  const std::uint32_t q = Rencontre(s, eve, u, {autres[0]});
  ASSERT_TRUE(Placer(r, Pose, H17 + 10));
  ASSERT_TRUE(Placer(q, Pose, H17 + 30));
  Indispo(s, GenreResponsable, autres[1], H17 + 19, H17 + 19);
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  // The question is asked for a parent who is not in the current meeting, which lasts from 17:10
  // to 17:19. The first parent is busy only from 17:30, but the second is away at 17:19, its last
  // minute.
  EXPECT_FALSE(Calcul::ConflitResponsableALaPlaceCourante(autres[0]));
  EXPECT_TRUE(Calcul::ConflitResponsableALaPlaceCourante(autres[1]));
  ASSERT_TRUE(Placer(q, Pose, H17 + 15));
  // Placing the other meeting may change the current record, and the question is about the current
  // meeting, so it is selected again. From 17:15 the other meeting overlaps it by 5 minutes.
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  EXPECT_TRUE(Calcul::ConflitResponsableALaPlaceCourante(autres[0]));
}

// ---- The session's calculation

TEST_F(CalculRencontres, TheCalculationKeepsEveryRuleAndPlacesOnlyWhatItMay) {
  const std::uint32_t s = Ecole(20);
  const std::vector<TEtatRencontre> tout = Photographie(s);
  // A locked meeting and an always-placed one, placed by hand where they
  // may be; one meeting left out of the extraction.
  for (const auto& [i, etat] : {std::pair{0, Impose}, std::pair{4, ToujoursPose}}) {
    // The evaluation leaves the best place in the record, which is then used for the placement by
    // hand. The second meeting is evaluated after the first is placed, so it takes that one into
    // account.
    Evaluer(tout[static_cast<std::size_t>(i)].Numero);
    ASSERT_TRUE(Placer(tout[static_cast<std::size_t>(i)].Numero, etat,
                       Art(tout[static_cast<std::size_t>(i)].Numero).MeilleurePlace));
  }
  ASSERT_TRUE(RRE::AllerALaRencontre(tout[7].Numero));
  ASSERT_TRUE(RRE::ModifierEstExtraiteRencontreCourante(false));
  // The picture is taken after the placements by hand, so the checker can tell whether the
  // calculation moved a locked meeting or unplaced an always-placed one.
  const std::vector<TEtatRencontre> avant = Photographie(s);
  ObservateurCalcul o;
  Calculer(s, o);
  EXPECT_EQ(ReglesEnfreintes(s, avant), std::vector<std::string>{});
  std::size_t placees = 0, echecs = 0;
  for (const TEtatRencontre& e : Photographie(s)) {
    // A meeting that is not required or not extracted must stay untouched; any other must come out
    // either placed or failed, never still waiting.
    const bool requise = !RRE::RencontreNonRequise(e.R.VoeuEleve, e.R.VoeuProfesseur);
    if (e.Numero == tout[7].Numero || !requise) {
      EXPECT_EQ(e.R.Etat, NonPlace) << e.Numero;
      continue;
    }
    EXPECT_TRUE(e.R.Etat != NonPlace) << e.Numero;
    (e.R.Etat == EnEchec ? echecs : placees) += 1;
  }
  EXPECT_GT(placees, echecs);
  // Nothing may remain marked for evaluation when the calculation ends, or a later run would start
  // from a pending count.
  EXPECT_EQ(C().NombreAReevaluer(), 0);
  EXPECT_EQ(o.Fins, 1);
  EXPECT_GT(o.Visites, 0);
  // Deleting a teacher, a student, a parent and the subject afterwards
  // leaves every check passing.
  EXPECT_TRUE(WinProfesseur::SupprimerProfesseur(tout[1].R.PointeurProfesseur, false));
  EXPECT_TRUE(WinEleve::SupprimerEleve(tout[9].R.PointeurEleve, false));
  EXPECT_TRUE(WinResponsable::SupprimerResponsable(tout[20].Parents.at(0), false));
  // With no earlier picture to compare, only the rules among the remaining meetings are checked,
  // and the tables are then checked for consistency.
  EXPECT_EQ(ReglesEnfreintes(s, {}), std::vector<std::string>{});
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(CalculRencontres, AStopOrAnInterruptionEndsTheCalculationAtOnce) {
  // Two teachers, a session with room for one meeting of each: the third
  // meeting of the first teacher fails.
  const std::uint32_t s = Session(H17, 20, 10);
  const std::uint32_t t = Prof("Curie");
  std::vector<std::uint32_t> p;
  std::vector<std::uint32_t> r;
  // Four meetings of 10 minutes with the same teacher compete for a session of 20 minutes, which
  // holds two.
  for (int i = 0; i < 4; ++i) r.push_back(Rencontre(s, Eleve("E" + std::to_string(i), 1, p), t, p));
  {
    ObservateurCalcul o;
    // The flag belongs to the shared calculator and outlives this call, so it is cleared right
    // after the run; otherwise the second half of the test would stop at a failure too.
    Calcul::CalculateurRencontres().ArretAuPremierEchec = true;
    Calculer(s, o);
    Calcul::CalculateurRencontres().ArretAuPremierEchec = false;
    int echecs = 0, attente = 0;
    for (const std::uint32_t x : r) {
      echecs += Art(x).Etat == EnEchec;
      attente += Art(x).Etat == NonPlace;
    }
    // Two meetings were placed, one failed and the last was not tried. No visit is counted because
    // the calculation stops before it begins to improve the placements.
    EXPECT_EQ(echecs, 1);
    EXPECT_EQ(attente, 1);
    EXPECT_EQ(o.Visites, 0);
  }
  for (const std::uint32_t x : r) ASSERT_TRUE(Placer(x, NonPlace, 1440));
  {
    ObservateurCalcul o;
    // Stops after the first placement: the three other meetings stay waiting instead of being
    // marked as failures, and the end is still reported once.
    o.InterrompreApres = 1;
    Calculer(s, o);
    int placees = 0, attente = 0;
    for (const std::uint32_t x : r) {
      placees += RRE::EstPlacee(Art(x).Etat);
      attente += Art(x).Etat == NonPlace;
    }
    EXPECT_EQ(placees, 1);
    EXPECT_EQ(attente, 3);
    EXPECT_EQ(o.Visites, 0);
    EXPECT_EQ(o.Fins, 1);
  }
}

// An improvement pass in which a meeting moved calls for another, even
// when its last re-placement placed a failed meeting.
TEST_F(CalculRencontres, AnyMoveOfAnImprovementPassCallsForAnother) {
  const std::uint32_t s = Session(H17, 20, 10);
  const std::uint32_t t = Prof("Curie");
  std::vector<std::uint32_t> pa, pb;
  const std::uint32_t a = Rencontre(s, Eleve("A", 1, pa), t, pa);
  const std::uint32_t b = Rencontre(s, Eleve("B", 1, pb), t, pb);
  // A in the middle leaves no room for B until it moves.
  ASSERT_TRUE(Placer(a, Pose, H17 + 5));
  ObservateurCalcul o;
  Calculer(s, o);
  // At 17:05 the first meeting leaves 5 minutes on each side, too few for a meeting of 10. Once it
  // moves to 17:00, the second fits at 17:10.
  EXPECT_EQ(Art(a).Place, H17);
  EXPECT_EQ(Art(b).Place, H17 + 10);
  EXPECT_EQ(Art(b).Etat, Pose);
  // Two passes over the two meetings: the second finds nothing to move.
  EXPECT_EQ(o.Visites, 4);
}

// Writes each meeting as number:state@place. Two runs that agree on all states and places give
// equal texts, and the text can be sent through a pipe.
std::string Placements(std::uint32_t session) {
  std::ostringstream o;
  for (const TEtatRencontre& e : Photographie(session))
    o << e.Numero << ':' << int(e.R.Etat) << '@' << e.R.Place << ' ';
  return o.str();
}

// The same base gives the same placements, run after run and in another
// process.
TEST_F(CalculRencontres, TheSameBaseGivesTheSamePlacements) {
  const std::uint32_t s = Ecole(24);
  ObservateurCalcul o;
  Calculer(s, o);
  const std::string premier = Placements(s);
  // Each meeting goes back to the waiting state, the failed ones included, so the second run
  // starts from the same base as the first.
  RRE::ParcourirRencontresDeLaSession(s, [] {
    Calcul::PlacerRencontreCourante(NonPlace, 1440, true);
    return false;
  });
  // A new calculator makes sure that the equality does not rest on something remembered from the
  // first run.
  Calcul::CreerCalculateur();
  Calculer(s, o);
  EXPECT_EQ(Placements(s), premier);

  RRE::ParcourirRencontresDeLaSession(s, [] {
    Calcul::PlacerRencontreCourante(NonPlace, 1440, true);
    return false;
  });
  // The child process starts as a copy of this one, base included, computes the placements on its
  // own and sends their text back through the pipe.
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t fils = fork();
  ASSERT_GE(fils, 0);
  if (fils == 0) {
    close(tube[0]);
    Calcul::CreerCalculateur();
    ObservateurCalcul autre;
    Calculer(s, autre);
    const std::string texte = Placements(s);
    const ssize_t n = write(tube[1], texte.data(), texte.size());
    // The child leaves by _exit so that it runs neither the clean-up of the fixture nor the rest
    // of the test program, which belong to the parent. A text not written in full gives exit code
    // 1.
    _exit(n == static_cast<ssize_t>(texte.size()) ? 0 : 1);
  }
  // The parent must close its own writing end: while it stays open, the read below would never see
  // the end of the data and would wait for ever.
  close(tube[1]);
  std::string recu;
  char tampon[4096];
  for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;) recu.append(tampon, static_cast<std::size_t>(n));
  close(tube[0]);
  int statut = 0;
  // The child is waited for only after the pipe has been read to its end, so it cannot be left
  // blocked on a full pipe. Its exit code is checked apart from the text.
  waitpid(fils, &statut, 0);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  EXPECT_EQ(recu, premier);
}

// ---- The step-by-step solver

// A session of two places of 5 minutes. The teacher holds a meeting at
// 17:00; the parents of the failed meeting hold one at 17:05: the failed
// meeting gets in only by displacing one of them.
class SolveurRencontres : public CalculRencontres {
 protected:
  // At 17:00 the failed meeting meets its teacher's other meeting, and at 17:05 that of its
  // parents. Either one can move to the other place, so displacing a single meeting is enough.
  void Construire() {
    s_ = Session(H17, 10, 5);
    t_ = Prof("Curie");
    u_ = Prof("Perrin");
    std::vector<std::uint32_t> p1, p2;
    const std::uint32_t e1 = Eleve("Un", 1, p1), e2 = Eleve("Deux", 1, p2);
    m1_ = Rencontre(s_, e1, t_, p1);
    echec_ = Rencontre(s_, e2, t_, p2);
    m3_ = Rencontre(s_, e2, u_, p2);
    ASSERT_TRUE(Placer(m1_, Pose, H17));
    ASSERT_TRUE(Placer(m3_, Pose, H17 + 5));
    // The failure is set by hand, without a calculation, so the solver has exactly one to deal
    // with.
    ASSERT_TRUE(Placer(echec_, EnEchec, 1440));
    // The solver is not given a session as an argument; the current session is set here for it.
    RSR::SessionRencontreCourante() = s_;
  }
  std::uint32_t s_ = 0, t_ = 0, u_ = 0, m1_ = 0, echec_ = 0, m3_ = 0;
};

TEST_F(SolveurRencontres, AFailureIsPlacedByDisplacingAndPlacingAgain) {
  Construire();
  const std::vector<TEtatRencontre> avant = Photographie(s_);
  TResoluteurRencontre solveur;
  ObservateurResolution o;
  solveur.Resoudre(3, &o);
  EXPECT_EQ(o.Resultats, std::vector<int>{0});
  EXPECT_TRUE(solveur.Echecs->empty());
  // Which of the two meetings was moved is not fixed by the test: both outcomes are right as long
  // as all three are placed and no rule is broken.
  for (const std::uint32_t r : {m1_, echec_, m3_}) EXPECT_TRUE(RRE::EstPlacee(Art(r).Etat)) << r;
  EXPECT_EQ(ReglesEnfreintes(s_, avant), std::vector<std::string>{});
}

TEST_F(SolveurRencontres, AFreeBestPlaceIsTakenWithoutDisplacing) {
  Construire();
  // With the parents' meeting gone, 17:05 is free for teacher and parents alike. The unplaced
  // meeting is waiting, not failed, so the solver is not expected to place it.
  ASSERT_TRUE(Placer(m3_, NonPlace, 1440));
  TResoluteurRencontre solveur;
  ObservateurResolution o;
  solveur.Resoudre(3, &o);
  EXPECT_EQ(o.Resultats, std::vector<int>{0});
  EXPECT_EQ(Art(m1_).Place, H17);
  EXPECT_EQ(Art(echec_).Place, H17 + 5);
}

// With depth 1 a solution displaces nothing: it tries the best place and
// waits for a deeper pass.
TEST_F(SolveurRencontres, DepthOneNeverDisplaces) {
  Construire();
  TSolutionRencontre solution(echec_, 3, 1);
  solution.Preparer();
  EXPECT_FALSE(solution.Resoudre(true, nullptr, PlaceAucune, 0));
  // The flag tells a failure caused by the depth limit from one where everything has been tried,
  // so the attempt is worth repeating with more depth.
  EXPECT_TRUE(solution.ProfondeurAtteinte);
  EXPECT_EQ(Art(m1_).Place, H17);
  EXPECT_EQ(Art(m3_).Place, H17 + 5);
  EXPECT_EQ(Art(echec_).Etat, EnEchec);
}

// Locked meetings are never displaced: the failure is definitive, with
// its reason kept on the meeting.
TEST_F(SolveurRencontres, LockedObstaclesMakeTheFailureDefinitive) {
  for (const std::uint8_t etat : {Impose, ToujoursPose}) {
    SCOPED_TRACE(int(etat));
    // Each state needs a new base, because Construire creates the school again, and a new
    // calculator to go with it.
    bases_.Nouvelle();
    Calcul::CreerCalculateur();
    Construire();
    ASSERT_TRUE(Placer(m1_, etat, H17));
    ASSERT_TRUE(Placer(m3_, etat, H17 + 5));
    TResoluteurRencontre solveur;
    ObservateurResolution o;
    solveur.Resoudre(3, &o);
    // Result 1 goes with a definitive failure, whereas a solved one gives 0. The code is written
    // on the meeting, and the reason is built again from it.
    EXPECT_EQ(o.Resultats, std::vector<int>{1});
    EXPECT_EQ(Art(echec_).CodeEchec, 1);
    EXPECT_EQ(WinRaisonEchecRencontre::RaisonDeLaRencontre(echec_)->Libelle(),
              "Aucune solution trouvée");
    EXPECT_EQ(Art(m1_).Place, H17);
    EXPECT_EQ(Art(m3_).Place, H17 + 5);
  }
}

// An interrupted run leaves every meeting where it was.
TEST_F(SolveurRencontres, AnInterruptedRunPutsEveryDisplacedMeetingBack) {
  // Each turn lets one more question pass before interrupting, so the run is cut at successive
  // points, including while a displaced meeting is out of its place.
  for (long apres = 0; apres < 12; ++apres) {
    SCOPED_TRACE(apres);
    bases_.Nouvelle();
    Calcul::CreerCalculateur();
    Construire();
    const std::string avant = Placements(s_);
    TResoluteurRencontre solveur;
    ObservateurResolution o;
    o.InterrompreApres = apres;
    solveur.Resoudre(3, &o);
    // No result means that the run was cut before the failure was settled. Everything must then be
    // back in place and the failure still listed. If a result was reported, only the general rules
    // are checked, below.
    if (o.Resultats.empty()) {
      EXPECT_EQ(Placements(s_), avant);
      EXPECT_EQ(solveur.Echecs->size(), 1u);
    }
    EXPECT_EQ(ReglesEnfreintes(s_, {}), std::vector<std::string>{});
  }
}

// A solver whose every place is taken by a new object: every attempt
// reaches the depth limit. The passes stop on their bound and say so.
TEST(Resolution, PassesThatAlwaysReachTheDepthLimitStop) {
  using WinResolution::TPlacement;
  using WinResolution::TResoluteur;
  using WinResolution::TSolution;
  struct Placement : TPlacement {
    void Memoriser(std::uint32_t o) override {
      Objet = o;
      Place = 0;
      Duree = 1;
    }
    bool Restaurer() override { return true; }
    void RetirerObjet(std::uint32_t) override {}
    bool ChercherMeilleurePlace() override { return false; }
    bool EstPossible(bool) override { return true; }
    // The conflict is always with the next object, so the chain 1, 2, 3 and so on never comes back
    // to an object already met; only the depth limit can end it.
    bool Conflits(std::vector<std::uint32_t>& l) override {
      l = {Objet + 1};
      return true;
    }
  };
  struct Solution : TSolution {
    using TSolution::TSolution;
    std::unique_ptr<TPlacement> CreerPlacement() override { return std::make_unique<Placement>(); }
    // No attempt is ever remembered, which removes the other way a search could run out of
    // possibilities.
    bool DejaEssayee(const TPlacement&) override { return false; }
    void NoterEssai(const TPlacement&) override {}
    void OublierEssais() override {}
    std::unique_ptr<TSolution> Creer(std::uint32_t o, int l, int p) override {
      return std::make_unique<Solution>(o, 0, 0, l, p);
    }
  };
  struct Resoluteur : TResoluteur {
    std::vector<std::uint32_t> Notes;
    void NoterEchec(std::uint32_t o, const TRaisonEchec*) override { Notes.push_back(o); }
    void ParcourirLies(std::uint32_t, const std::function<void(std::uint32_t)>&) override {}
    // Gives the solver a single failure, object 1, at the head of the chain of conflicts.
    void CollecterEchecs(std::vector<std::uint32_t>& l) override { l = {1}; }
    std::unique_ptr<TRaisonEchec> CreerRaisonToutEssaye() override { return nullptr; }
    std::unique_ptr<TSolution> CreerSolution(std::uint32_t o, int l, int p) override {
      return std::make_unique<Solution>(o, 0, 0, l, p);
    }
  } r;
  ObservateurResolution o;
  r.ProfondeurMaximale = 6;
  r.Resoudre(3, &o);
  EXPECT_TRUE(r.ArretParLimite);
  EXPECT_EQ(o.Passes, 5);
  EXPECT_EQ(r.Echecs->size(), 1u);
  // Five passes each end with result 2, the depth limit reached, and the failure stays in the list
  // without being settled.
  EXPECT_EQ(o.Resultats, std::vector<int>(5, 2));
}

// The solver over a whole session after its calculation keeps every rule.
TEST_F(CalculRencontres, TheSolverAfterTheCalculationKeepsEveryRule) {
  const std::uint32_t s = Ecole(22);
  ObservateurCalcul oc;
  Calculer(s, oc);
  // The picture is taken after the calculation, so the comparison covers only what the solver
  // changed.
  const std::vector<TEtatRencontre> avant = Photographie(s);
  RSR::SessionRencontreCourante() = s;
  TResoluteurRencontre solveur;
  ObservateurResolution o;
  solveur.Resoudre(3, &o);
  EXPECT_EQ(ReglesEnfreintes(s, avant), std::vector<std::string>{});
  // Each failure left is judged (its reason noted) or still waits, when
  // the passes stopped on their bound.
  EXPECT_EQ(solveur.ArretParLimite, !solveur.Echecs->empty());
  for (const TEtatRencontre& e : Photographie(s))
    if (e.R.Etat == EnEchec) {
      // The search by halves needs the solver's list to be sorted by meeting number.
      const bool attend = std::binary_search(solveur.Echecs->begin(), solveur.Echecs->end(), e.Numero);
      // The inequality of two booleans means exactly one of them: a failure has a code and is no
      // longer listed, or has none and still waits.
      EXPECT_NE(e.R.CodeEchec != 0, attend) << e.Numero;
    }
}

// ---- Reasons

TEST_F(CalculRencontres, TheReasonsOfAFailure) {
  // Crossed unavailability: free runs of 15 minutes for a meeting of 20.
  {
    const std::uint32_t s = Session(H17, 60, 20);
    const std::uint32_t t = Prof("Curie");
    std::vector<std::uint32_t> pe;
    const std::uint32_t r = Rencontre(s, Eleve("Eve", 1, pe), t, pe);
    // The closings of the session, the teacher and the meeting itself leave 17:00 to 17:14, 17:20
    // to 17:34 and 17:40 to 17:54. No single one explains the failure; together they leave no run
    // of 20 minutes.
    Indispo(s, GenreSession, s, H17 + 15, H17 + 19);
    Indispo(s, GenreProfesseur, t, H17 + 35, H17 + 39);
    Indispo(s, GenreRencontre, r, H17 + 55, H17 + 59);
    TAnalyseurEchecRencontreParIndispoCroisee a;
    EXPECT_TRUE(a.Analyser(r));
    EXPECT_EQ(a.Raison(0)->Code(), 3);
    // Opening 17:55 to 17:59 again makes a run of 20 minutes from 17:40, so this reason no longer
    // holds.
    for (std::int32_t x = H17 + 55; x < H17 + 60; ++x) {
      ASSERT_TRUE(RDR::AllerALaDisponibiliteRencontre(s, GenreRencontre, r));
      ASSERT_TRUE(RDR::RetirerMinuteIndisponible(x));
    }
    EXPECT_FALSE(a.Analyser(r));
  }
  // A teacher with 8 meetings of 15 minutes in 100 minutes.
  {
    const std::uint32_t s = Session(H17 + 120, 100, 15);
    const std::uint32_t t = Prof("Fermi");
    std::vector<std::uint32_t> r;
    std::vector<std::uint32_t> p;
    for (int i = 0; i < 8; ++i) r.push_back(Rencontre(s, Eleve("F" + std::to_string(i), 1, p), t, p));
    for (int i = 1; i < 8; ++i) {
      ASSERT_TRUE(RRE::AllerALaRencontre(r[static_cast<std::size_t>(i)]));
      // Only the state is set, without looking for a place: eight meetings of 15 minutes need 120
      // minutes and could not all be placed in 100.
      ASSERT_TRUE(RRE::ModifierEtatRencontreCourante(Pose));
    }
    TAnalyseurEchecRencontreParSaturation a;
    EXPECT_TRUE(a.Analyser(r[0]));
    EXPECT_EQ(a.Raison(0)->Code(), 2);
    EXPECT_EQ(a.Raison(0)->Libelle(), "Pas assez de places disponibles pour le professeur Fermi");
  }
  // A parent with 3 meetings of 20 in 75 minutes and a pause of 10; the
  // unavailable minutes outside the session do not count.
  {
    // Three meetings of 20 minutes take 60 and would fit in 75, but the two pauses between them
    // bring the total to 80. This is why the text suggests shortening the pause.
    const std::uint32_t s = Session(H17 + 240, 75, 20, 0, 10);
    std::vector<std::uint32_t> p;
    const std::uint32_t e = Eleve("Lise", 1, p);
    std::vector<std::uint32_t> r;
    for (const char* n : {"Meitner", "Hahn", "Bohr"}) r.push_back(Rencontre(s, e, Prof(n), p));
    Indispo(s, GenreResponsable, p[0], H17, H17 + 200);
    for (int i = 1; i < 3; ++i) {
      ASSERT_TRUE(RRE::AllerALaRencontre(r[static_cast<std::size_t>(i)]));
      ASSERT_TRUE(RRE::ModifierEtatRencontreCourante(Pose));
    }
    EXPECT_EQ(WinRaisonEchecRencontre::MinutesIndisponiblesRessource(s, GenreResponsable, p[0]), 0);
    TAnalyseurEchecRencontreParSaturation a;
    EXPECT_TRUE(a.Analyser(r[0]));
    // 65794 is 0x10102: its low byte is the same 2 as for the saturated teacher, and the higher
    // bits make the difference.
    EXPECT_EQ(a.Raison(0)->Code(), 65794);
    EXPECT_EQ(a.Raison(0)->Libelle(),
              "Pas assez de places disponibles pour le responsable Lise (diminuer la durée "
              "inter-rencontres?)");
    // The code kept on the meeting names the parent again.
    ASSERT_TRUE(RRE::AllerALaRencontre(r[0]));
    // The parent is stored with the code because the code alone does not say who is saturated.
    ASSERT_TRUE(RRE::ModifierCodeEchecRencontreCourante(a.Raison(0)->Code(), p[0]));
    EXPECT_EQ(WinRaisonEchecRencontre::RaisonDeLaRencontre(r[0])->Libelle(), a.Raison(0)->Libelle());
  }
  // 256 and 0x104 have 0 and 4 as their low byte and are refused like 0 and 4 themselves, whatever
  // their higher bits.
  for (const std::int32_t code : {0, 4, 256, 0x104})
    EXPECT_EQ(WinRaisonEchecRencontre::CreerDepuisCode(code), nullptr) << code;
  // The low byte 2 is known, but no person comes with the code, so the text falls back on a
  // general wording.
  EXPECT_EQ(WinRaisonEchecRencontre::CreerDepuisCode(2 + 512)->Libelle(),
            "Pas assez de places disponibles pour une ressource");
}

// ---- Opening a base

TEST_F(CalculRencontres, AtOpeningAPlacedMeetingOutsideItsSessionFails) {
  const std::uint32_t s = Session(H17, 60, 10);
  std::vector<std::uint32_t> pe;
  const std::uint32_t eleve = Eleve("Eve", 1, pe);
  const std::uint32_t t = Prof("Curie");
  const std::uint32_t dedans = Rencontre(s, eleve, t, pe);
  const std::uint32_t dehors = Rencontre(s, eleve, Prof("Perrin"), pe);
  ASSERT_TRUE(Placer(dedans, Pose, H17 + 10));
  ASSERT_TRUE(Placer(dehors, Impose, H17 + 40));
  // The session shortened under it, as an older base may hold it.
  ASSERT_TRUE(RSR::AllerALaSessionRencontre(s));
  // The session now ends at 17:30. The meeting at 17:10 is still inside, and the locked one at
  // 17:40 lies outside; shortening the session does not unplace it at this point.
  ASSERT_TRUE(RSR::ModifierDureeSessionRencontreCourante(30));
  // The option protecting locked meetings is on, to show that it does not keep a meeting outside
  // its session when the base is opened.
  WinParametreUtilisateur::Parametres().RencontresNePasDeplacerVerrouillees = true;
  const std::string fichier = dossier_.fichier("Rencontres.ZEM");
  ASSERT_TRUE(bases_.Enregistrer(fichier));
  ASSERT_TRUE(bases_.Charger(fichier, 1));
  const TSessionRencontre lue = CopieArticle(RSR::Unite(), 1);
  EXPECT_EQ(lue.Duree, 30);
  // The map is keyed by state, so the meetings are found after loading without relying on their
  // numbers. The two are expected in different states; if they shared one, the second would
  // replace the first and a presence check would fail.
  std::map<std::int32_t, TRencontre> parPlace;
  RRE::Unite().Parcourir(0, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    parPlace[r.Etat] = r;
    return false;
  });
  // Presence is checked before indexing, because the index operator would insert an empty meeting
  // for a missing state.
  ASSERT_TRUE(parPlace.count(Pose));
  EXPECT_EQ(parPlace[Pose].Place, H17 + 10);
  ASSERT_TRUE(parPlace.count(EnEchec));
  EXPECT_EQ(parPlace[EnEchec].Place, 1440);
  EXPECT_EQ(ReglesEnfreintes(1, {}), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests

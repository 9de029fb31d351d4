// The meetings grid without its screen: the planning settings' record, the
// columns and their groups of meetings, the blocks' rows, the two minute
// scales, the limits of a change of length, the questions of a placement,
// and "Tout placer", limited to the listed meetings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "features/meetings/RencontresDeTest.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinBlocRencontre.h"
#include "features/meetings/WinGrilleRencontre.h"
#include "features/meetings/WinJourneeRencontre.h"
#include "model/meetings/WinPlanningRencontres.h"
#include "features/meetings/WinRencontreNonPlace.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace Plan = WinPlanningRencontres;
namespace GR = WinGrilleRencontre;

// ---- The planning settings

TEST(PlanningRencontres, TheDefaultRecordLiesAtItsOffsetsAndComesBack) {
  const TOctetsPlanningRencontres o = Plan::Encoder(Plan::ConfigurationParDefaut());
  EXPECT_EQ(o[0], 1);
  // Teachers' side, subject: shown, offered, line 2; teacher: not offered.
  EXPECT_EQ(o[4], 1);
  EXPECT_EQ(o[5], 1);
  EXPECT_EQ(o[8], 2);
  EXPECT_EQ(o[12 + 1], 0);
  // Parents' side, room (kind 4): line 3; parents (kind 3): not offered.
  EXPECT_EQ(o[44 + 32 + 4], 3);
  EXPECT_EQ(o[44 + 24 + 1], 0);
  EXPECT_EQ(Plan::Decoder(o), Plan::ConfigurationParDefaut());
  // Bytes that say nothing (a settings file without the record) or break
  // the lines give the defaults.
  EXPECT_EQ(Plan::Decoder(TOctetsPlanningRencontres{}), Plan::ConfigurationParDefaut());
  TOctetsPlanningRencontres doublon = o;
  doublon[8] = 0;  // the subject on the student's line
  EXPECT_EQ(Plan::Decoder(doublon), Plan::ConfigurationParDefaut());
}

TEST(PlanningRencontres, SwapsAndTicksKeepEachSideApart) {
  TConfigurationPlanningRencontres c = Plan::ConfigurationParDefaut();
  struct TCas {
    std::uint8_t Cote;
    int A, B;
    std::vector<int> Genres;  // the kinds of lines 0 to 3 afterwards
  } cas[] = {
      {CoteProfesseurs, 0, 1, {3, 2, 0, 4}},
      {CoteProfesseurs, 3, 2, {3, 2, 4, 0}},
      {CoteResponsables, 1, 0, {2, 1, 0, 4}},
      {CoteResponsables, 3, 4, {2, 1, 0, 4}},  // no fifth line: nothing
  };
  for (const TCas& k : cas) {
    Plan::EchangerLignes(c, k.Cote, k.A, k.B);
    std::vector<int> g;
    for (int l = 0; l < 4; ++l) g.push_back(Plan::GenreDeLaLigne(c, k.Cote, l));
    EXPECT_EQ(g, k.Genres) << int(k.Cote) << " " << k.A << "-" << k.B;
    EXPECT_TRUE(Plan::EstValide(c));
  }
  Plan::BasculerLigne(c, CoteProfesseurs, 0);
  EXPECT_EQ(Plan::GenreAfficheALaLigne(c, CoteProfesseurs, 0), -1);
  EXPECT_EQ(Plan::GenreAfficheALaLigne(c, CoteResponsables, 0), 2);
  EXPECT_EQ(Plan::Decoder(Plan::Encoder(c)), c);
}

// ---- Columns and blocks

constexpr std::int32_t H17 = 17 * 60;

struct GrilleDeTest : IGrilleJourneesRencontre {
  std::vector<std::tuple<int, int, int>> Invalidations;
  void InvaliderLignes(int c, std::int32_t a, std::int32_t b) override {
    Invalidations.emplace_back(c, a, b);
  }
};

// A block as compared: its place, length and meetings.
using TBlocVu = std::tuple<std::int32_t, std::int32_t, std::vector<std::uint32_t>>;
std::vector<TBlocVu> Blocs(const TZemJourneeRencontre& j) {
  std::vector<TBlocVu> v;
  for (const auto& b : j.Blocs()) v.emplace_back(b->Place, b->Duree, b->Rencontres);
  std::sort(v.begin(), v.end());
  return v;
}

class GrilleRencontres : public RencontresDeTest {
 protected:
  void SetUp() override {
    RencontresDeTest::SetUp();
    prof_ = Prof("Martin");
    autre_ = Prof("Durand");
  }
  // A meeting of the teacher with a new student and his parent.
  std::uint32_t RencontreDe(std::uint32_t session, std::uint32_t prof, std::int32_t duree = 10) {
    std::vector<std::uint32_t> parents;
    const std::uint32_t e = Eleve("E" + std::to_string(++eleves_), 1, parents);
    const std::uint32_t r = Rencontre(session, e, prof, parents);
    EXPECT_TRUE(WinRencontre::AllerALaRencontre(r));
    WinRencontre::Unite().Tampon()->Duree = duree;
    EXPECT_TRUE(Xi::Modifier(WinRencontre::Unite().Handle()));
    return r;
  }
  // Written as the data may hold it (overlaps included), not through the
  // calculator.
  static void Ecrire(std::uint32_t r, std::int32_t place, std::uint8_t etat = Pose) {
    ASSERT_TRUE(WinRencontre::AllerALaRencontre(r));
    WinRencontre::Unite().Tampon()->Place = place;
    WinRencontre::Unite().Tampon()->Etat = place < 1440 ? etat : static_cast<std::uint8_t>(NonPlace);
    ASSERT_TRUE(Xi::Modifier(WinRencontre::Unite().Handle()));
  }
  static void Duree(std::uint32_t r, std::int32_t d) {
    ASSERT_TRUE(WinRencontre::AllerALaRencontre(r));
    WinRencontre::Unite().Tampon()->Duree = d;
    ASSERT_TRUE(Xi::Modifier(WinRencontre::Unite().Handle()));
  }

  std::uint32_t prof_ = 0, autre_ = 0;
  int eleves_ = 0;
};

TEST_F(GrilleRencontres, GroupsOfMeetingsGiveOneBlockEach) {
  const std::uint32_t s = Session(H17, 120, 10);
  // A 10 minutes, B 15, C 10.
  const std::uint32_t a = RencontreDe(s, prof_), b = RencontreDe(s, prof_, 15),
                      c = RencontreDe(s, prof_);
  struct TCas {
    const char* Nom;
    std::int32_t A, B, C;  // minutes after 17:00 (1440: not placed)
    std::vector<TBlocVu> Attendus;
  } cas[] = {
      {"overlap by one minute", 0, 9, 1440, {{0, 24, {a, b}}}},
      {"touching", 0, 10, 1440, {{0, 10, {a}}, {10, 15, {b}}}},
      {"a chain of three", 0, 5, 15, {{0, 25, {a, b, c}}}},
      {"the hour's end", 50, 45, 60, {{45, 15, {a, b}}, {60, 10, {c}}}},
      {"not placed", 1440, 20, 1440, {{20, 15, {b}}}},
  };
  for (const TCas& k : cas) {
    for (const auto& [r, m] : {std::pair{a, k.A}, {b, k.B}, {c, k.C}})
      Ecrire(r, m == 1440 ? 1440 : H17 + m);
    TJourneesRencontre j;
    j.CreerJournees(2, 60, s, false);
    j.DefinirGenre(CoteProfesseurs);
    j.DefinirRessource(prof_);
    std::vector<TBlocVu> vus = Blocs(j.Journee(0));
    const auto deuxieme = Blocs(j.Journee(1));
    vus.insert(vus.end(), deuxieme.begin(), deuxieme.end());
    EXPECT_EQ(vus, k.Attendus) << k.Nom;
    // A conflict shows as such.
    const TBlocRencontre* bloc = j.BlocDeLaRencontre(a);
    if (bloc) {
      EXPECT_EQ(bloc->EstConflit(), bloc->NombreRencontres() > 1) << k.Nom;
    }
  }
}

TEST_F(GrilleRencontres, AColumnKnowsItsValidMinutes) {
  struct TCas {
    std::int32_t Debut, Duree;
    std::vector<std::pair<std::int32_t, std::int32_t>> Minutes;  // per column
  } cas[] = {
      {8 * 60 + 45, 90, {{45, 59}, {60, 119}, {120, 134}}},
      {17 * 60, 120, {{0, 59}, {60, 119}}},
      // An hour or less across an hour: the first column ends at its own
      // last row (its minutes beyond the column cannot be dropped on).
      {8 * 60 + 45, 30, {{45, 59}, {60, 74}}},
      {9 * 60 + 10, 20, {{10, 29}}},
  };
  for (const TCas& k : cas) {
    const std::uint32_t s = Session(k.Debut, k.Duree, 10);
    const int n = GR::NombreDHeuresSession(s);
    ASSERT_EQ(n, static_cast<int>(k.Minutes.size())) << k.Debut;
    TJourneesRencontre j;
    j.CreerJournees(n, 60, s, false);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(j.Journee(i).PremiereMinute(), k.Minutes[static_cast<std::size_t>(i)].first);
      EXPECT_EQ(j.Journee(i).DerniereMinute(), k.Minutes[static_cast<std::size_t>(i)].second)
          << k.Debut << "+" << k.Duree << " column " << i;
    }
  }
}

TEST_F(GrilleRencontres, AColumnLaysOnlyItsPersonsPlacedMeetingsInsideItsMinutes) {
  const std::uint32_t s = Session(8 * 60 + 45, 30, 5);
  const std::uint32_t a = RencontreDe(s, prof_, 5), b = RencontreDe(s, prof_, 5),
                      c = RencontreDe(s, autre_, 5);
  Ecrire(a, 8 * 60 + 50);
  Ecrire(b, 8 * 60 + 59);  // starts on the first column's last minute
  Ecrire(c, 8 * 60 + 50);
  GrilleDeTest g;
  TJourneesRencontre j(&g);
  j.CreerJournees(2, 60, s, false);
  // Without a resource: no block, but the cells are painted again.
  EXPECT_TRUE(j.Journee(0).Blocs().empty());
  EXPECT_FALSE(g.Invalidations.empty());
  j.DefinirGenre(CoteProfesseurs);
  j.DefinirRessource(prof_);
  EXPECT_EQ(Blocs(j.Journee(0)), (std::vector<TBlocVu>{{50, 5, {a}}}));
  EXPECT_TRUE(j.Journee(1).Blocs().empty());
  // The kind changed: both resources cleared, nothing shown.
  j.DefinirGenre(CoteResponsables);
  EXPECT_EQ(j.Ressource(), 0u);
  EXPECT_TRUE(j.Journee(0).Blocs().empty());
}

TEST_F(GrilleRencontres, IncrementalBlocksEqualAFullRebuildAfterRandomMoves) {
  const std::uint32_t s = Session(H17, 120, 10);
  std::vector<std::uint32_t> rs;
  for (int i = 0; i < 14; ++i) rs.push_back(RencontreDe(s, prof_, 3 + i % 9));
  for (const bool planning : {false, true}) {
    for (const std::uint32_t r : rs) Ecrire(r, 1440);
    TJourneesRencontre j;
    j.CreerJournees(planning ? 1 : 2, planning ? 120 : 60, s, planning);
    j.DefinirGenre(CoteProfesseurs);
    j.DefinirRessource(prof_);
    std::uint32_t graine = 4242;
    auto hasard = [&](std::uint32_t n) {
      graine = graine * 1103515245u + 12345u;
      return (graine >> 16) % n;
    };
    for (int pas = 0; pas < 300; ++pas) {
      const std::uint32_t r = rs[hasard(static_cast<std::uint32_t>(rs.size()))];
      const std::int32_t d = WinRencontre::DureeRencontre(r);
      // A start that keeps the meeting inside its clock hour, or none.
      std::int32_t m = 1440;
      if (hasard(6) != 0) {
        const std::int32_t heure = static_cast<std::int32_t>(hasard(2)) * 60;
        m = H17 + heure + static_cast<std::int32_t>(hasard(static_cast<std::uint32_t>(61 - d)));
      }
      j.AvantPlacement(r, 4);
      Ecrire(r, m);
      j.ApresPlacement(r, 4);
      TJourneesRencontre complet;
      complet.CreerJournees(j.NombreJournees(), planning ? 120 : 60, s, planning);
      complet.DefinirGenre(CoteProfesseurs);
      complet.DefinirRessource(prof_);
      for (int c = 0; c < j.NombreJournees(); ++c)
        ASSERT_EQ(Blocs(j.Journee(c)), Blocs(complet.Journee(c)))
            << "step " << pas << " column " << c << (planning ? " planning" : " hours");
    }
  }
}

TEST_F(GrilleRencontres, ABlocksRowsFollowItsLayout) {
  const std::uint32_t s = Session(H17 + 30, 60, 10);
  const std::uint32_t a = RencontreDe(s, prof_), b = RencontreDe(s, prof_);
  Ecrire(a, H17 + 70);
  Ecrire(b, 1440);
  ASSERT_TRUE(WinRencontre::AllerALaRencontre(b));
  WinRencontre::Unite().Tampon()->MeilleurePlace = H17 + 40;
  ASSERT_TRUE(Xi::Modifier(WinRencontre::Unite().Handle()));
  TJourneesRencontre heures;
  heures.CreerJournees(2, 60, s, false);
  TBlocRencontre bloc(BlocCourant, &heures.Journee(1));
  bloc.DefinirRencontre(a);
  std::int32_t premiere = 0, nombre = 0;
  ASSERT_TRUE(bloc.Lignes(premiere, nombre));
  EXPECT_EQ(bloc.Place, 70);
  EXPECT_EQ(premiere, 10);  // within its hour
  EXPECT_EQ(nombre, 10);
  // Not placed: at its best place, and a double click always places it.
  TBlocRencontre nonPlace(BlocCourant, &heures.Journee(0));
  nonPlace.DefinirRencontre(b);
  EXPECT_EQ(nonPlace.Place, 40);
  EXPECT_EQ(nonPlace.PlaceOrigine, 1440);
  TJourneesRencontre planning;
  planning.CreerJournees(1, 60, s, true);
  TBlocRencontre p(BlocCourant, &planning.Journee(0));
  p.DefinirRencontre(a);
  ASSERT_TRUE(p.Lignes(premiere, nombre));
  EXPECT_EQ(premiere, 40);  // since the session's start
}

TEST_F(GrilleRencontres, TheTwoMinuteScales) {
  const std::uint32_t s = Session(8 * 60 + 45, 90, 10);
  struct TCas {
    std::int32_t Jour;
    bool Planning;
    std::int32_t Grille;
  } cas[] = {
      {8 * 60 + 45, false, 45}, {8 * 60 + 45, true, 0},    {10 * 60 + 14, false, 134},
      {10 * 60 + 14, true, 89}, {10 * 60 + 15, false, 1440}, {8 * 60 + 44, true, 1440},
  };
  for (const TCas& k : cas) {
    EXPECT_EQ(GR::VersMinuteGrille(k.Jour, s, k.Planning), k.Grille) << k.Jour;
    if (k.Grille != 1440) {
      EXPECT_EQ(GR::VersMinuteJournee(k.Grille, s, k.Planning), k.Jour);
    }
  }
}

TEST_F(GrilleRencontres, ALengthGrowsOnlyIntoFreeMinutesOfItsHour) {
  const std::uint32_t s = Session(H17, 120, 10);
  std::vector<std::uint32_t> parents;
  const std::uint32_t e = Eleve("Commun", 1, parents);
  const std::uint32_t r = Rencontre(s, e, prof_, parents);
  const std::uint32_t voisin = RencontreDe(s, prof_);
  const std::uint32_t parent = Rencontre(s, e, autre_, parents);  // the same parent
  Duree(r, 10);
  Duree(parent, 10);
  struct TCas {
    const char* Nom;
    std::int32_t Place, Voisin, Parent;
    std::int32_t Bas, Haut;  // longest length growing down, up
    std::vector<bool> Bords;  // edges 0 to 3
  } cas[] = {
      {"free around", H17 + 20, 1440, 1440, 30, 30, {true, true, true, true}},
      {"teacher after", H17 + 20, H17 + 33, 1440, 13, 30, {true, true, true, true}},
      {"parent before", H17 + 20, 1440, H17 + 5, 30, 15, {true, true, true, true}},
      {"ends on the hour", H17 + 50, 1440, 1440, 10, 30, {true, true, false, true}},
      {"starts the session", H17, H17 + 10, 1440, 10, 10, {false, true, false, true}},
  };
  for (const TCas& k : cas) {
    Ecrire(voisin, k.Voisin);
    Ecrire(parent, k.Parent);
    Ecrire(r, k.Place);
    EXPECT_EQ(GR::DureeMaximaleRencontre(r, 1), k.Bas) << k.Nom;
    EXPECT_EQ(GR::DureeMaximaleRencontre(r, -1), k.Haut) << k.Nom;
    for (int bord = 0; bord < 4; ++bord)
      EXPECT_EQ(GR::PeutRedimensionner(r, bord), k.Bords[static_cast<std::size_t>(bord)])
          << k.Nom << " edge " << bord;
  }
  // Three minutes cannot shrink; not placed: up to 30.
  Duree(r, 3);
  EXPECT_FALSE(GR::PeutRedimensionner(r, 1));
  EXPECT_FALSE(GR::PeutRedimensionner(r, 3));
  Ecrire(r, 1440);
  EXPECT_EQ(GR::DureeMaximaleRencontre(r, 1), 30);
}

TEST_F(GrilleRencontres, ThePlacementQuestions) {
  struct TCas {
    bool Conflit, Verrou, Option, Confirmations;
    bool Refus, Demander;
    std::string Debut;
  } cas[] = {
      {true, true, true, true, true, false, "Une rencontre verrouillée"},
      {true, true, false, false, false, true, "Des rencontres seront dépositionnées, dont"},
      {true, false, true, false, false, true, "Des rencontres seront dépositionnées.\n"},
      {false, false, false, true, false, true, "Confirmez-vous"},
      {false, false, true, false, false, false, "Confirmez-vous"},
  };
  for (const TCas& k : cas) {
    const auto q = GR::QuestionPlacement(k.Conflit, k.Verrou, k.Option, k.Confirmations);
    EXPECT_EQ(q.Refus, k.Refus);
    EXPECT_EQ(q.Demander, k.Demander);
    EXPECT_EQ(q.Message.rfind(k.Debut, 0), 0u) << q.Message;
  }
  // The state a meeting placed by hand takes.
  EXPECT_EQ(GR::EtatApresPlacementManuel(Impose, Pose), Impose);
  EXPECT_EQ(GR::EtatApresPlacementManuel(ToujoursPose, Pose), ToujoursPose);
  EXPECT_EQ(GR::EtatApresPlacementManuel(ToujoursPose, Impose), Impose);
  EXPECT_EQ(GR::EtatApresPlacementManuel(NonPlace, Impose), Impose);
  EXPECT_EQ(GR::EtatApresPlacementManuel(EnEchec, Pose), Pose);
  EXPECT_FALSE(GR::PeutEtrePrise(Impose, false));
  EXPECT_TRUE(GR::PeutEtrePrise(ToujoursPose, false));
}

TEST_F(GrilleRencontres, TheDiagnosticsTellAConflictAndALock) {
  const std::uint32_t s = Session(H17, 120, 10);
  const std::uint32_t a = RencontreDe(s, prof_), b = RencontreDe(s, prof_),
                      c = RencontreDe(s, prof_);
  ASSERT_TRUE(Placer(a, Pose, H17));
  ASSERT_TRUE(Placer(b, Impose, H17 + 20));
  ASSERT_TRUE(WinRencontre::AllerALaRencontre(c));
  WinCalculRencontres::DiagnostiquerRencontreCourante(true);
  bool conflit = false, verrou = false;
  GR::ConflitALaPlace(c, H17 + 5, conflit, verrou);
  EXPECT_TRUE(conflit);
  EXPECT_FALSE(verrou);
  GR::ConflitALaPlace(c, H17 + 20, conflit, verrou);
  EXPECT_TRUE(conflit);
  EXPECT_TRUE(verrou);
  GR::ConflitALaPlace(c, H17 + 40, conflit, verrou);
  EXPECT_FALSE(conflit);
}

TEST(GrilleRencontresColonnes, ABlockOutsideTheGridDisplayIsScrolledToItsOwnColumn) {
  EXPECT_EQ(GR::ColonneARendreVisible(false, 0, 250, 100), 2);
  EXPECT_EQ(GR::ColonneARendreVisible(false, 0, 0, 100), 0);
  EXPECT_EQ(GR::ColonneARendreVisible(true, 135, 0, 100), 2);
}

TEST_F(GrilleRencontres, ABlocksLinesFollowTheSettings) {
  const std::uint32_t s = Session(H17, 120, 10);
  const std::uint32_t r = RencontreDe(s, prof_);
  TConfigurationPlanningRencontres c = Plan::ConfigurationParDefaut();
  std::int32_t decalage = 0;
  // The teacher has no room in the session: 3 lines (student, parents,
  // subject), centred in the 10 rows.
  EXPECT_EQ(WinBlocRencontre::NombreLignesInformation(r), 3);
  auto lignes = WinBlocRencontre::LignesRencontre(r, CoteProfesseurs, 0, c, decalage);
  ASSERT_EQ(lignes.size(), 2u);  // no subject on this meeting
  EXPECT_EQ(lignes[0].rfind("E", 0), 0u);
  EXPECT_EQ(decalage, 3);
  // Every line unticked: no text, the colours stay.
  for (int l = 0; l < 4; ++l) Plan::BasculerLigne(c, CoteProfesseurs, l);
  EXPECT_TRUE(WinBlocRencontre::LignesRencontre(r, CoteProfesseurs, 0, c, decalage).empty());
  EXPECT_EQ(WinBlocRencontre::CouleurFond(r, CoteProfesseurs, true), 0x5DB9F7u);
  EXPECT_EQ(WinBlocRencontre::CouleurFond(r, CoteProfesseurs, false), 0xC0C0C0u);
  std::uint32_t coin = 0;
  EXPECT_FALSE(WinBlocRencontre::CouleurCoin(r, CoteProfesseurs, true, coin));
  ASSERT_TRUE(WinRencontre::AllerALaRencontre(r));
  WinRencontre::ModifierVoeuEleveRencontreCourante(Indispensable);
  EXPECT_TRUE(WinBlocRencontre::CouleurCoin(r, CoteProfesseurs, true, coin));
  EXPECT_EQ(coin, 0xAAEC7Eu);
  EXPECT_FALSE(WinBlocRencontre::CouleurCoin(r, CoteProfesseurs, false, coin));
}

TEST_F(GrilleRencontres, TheSheetsHeaderSumsTheSelectionUp) {
  const std::uint32_t s = Session(H17, 120, 10);
  const std::uint32_t a = RencontreDe(s, prof_, 20), b = RencontreDe(s, prof_, 20),
                      c = RencontreDe(s, prof_, 25);
  Ecrire(a, 1440);
  EXPECT_EQ(GR::TitreFicheRencontre({}), "");
  EXPECT_EQ(GR::TitreFicheRencontre({a}), "1 rencontre");
  EXPECT_EQ(GR::TitreFicheRencontre({a, b, c}), "3 rencontres");
  // One meeting not placed: its length alone.
  EXPECT_EQ(GR::DureeFicheRencontre({a}), "20 mn");
  EXPECT_EQ(GR::DureeFicheRencontre({a, b, c}), "Durée cumulée : 1h05");
  // One placed: its day and start follow.
  Ecrire(c, H17 + 5);
  const std::string t = GR::DureeFicheRencontre({c});
  EXPECT_EQ(t.rfind("25 mn - ", 0), 0u) << t;
  EXPECT_EQ(t.substr(t.size() - 8), " - 17h05") << t;
}

// ---- "Tout placer"

struct ObservateurMuet : IObservateurCalculRencontres {
  void Progression(int) override {}
  bool Interrompu() override { return false; }
};

// Every meeting's extraction flag, by number.
std::vector<std::pair<std::uint32_t, bool>> Extraction() {
  std::vector<std::pair<std::uint32_t, bool>> v;
  WinRencontre::Unite().Parcourir(0, [&] {
    v.emplace_back(WinRencontre::Unite().NumeroCourant(),
                   WinRencontre::Unite().Tampon()->EstExtraite);
    return false;
  });
  return v;
}

TEST_F(GrilleRencontres, ToutPlacerPlacesTheListAndGivesTheExtractionBackExactly) {
  const std::uint32_t s = Session(H17, 120, 10);
  WinSessionRencontre::SessionRencontreCourante() = s;
  std::vector<std::uint32_t> miens, autres;
  for (int i = 0; i < 3; ++i) miens.push_back(RencontreDe(s, prof_));
  for (int i = 0; i < 2; ++i) autres.push_back(RencontreDe(s, autre_));
  // Before: one of the listed meetings extracted, one of the others too.
  for (const std::uint32_t r : miens) Ecrire(r, 1440);
  for (const std::uint32_t r : autres) Ecrire(r, 1440);
  auto extraire = [](std::uint32_t r, bool v) {
    ASSERT_TRUE(WinRencontre::AllerALaRencontre(r));
    ASSERT_TRUE(WinRencontre::ModifierEstExtraiteRencontreCourante(v));
  };
  for (const std::uint32_t r : miens) extraire(r, r == miens[0]);
  extraire(autres[0], true);
  extraire(autres[1], false);
  const auto avant = Extraction();

  TRencontresNonPlacees liste;
  liste.DefinirRessource(2, prof_);
  ASSERT_EQ(liste.RencontresAffichees(), miens);
  // A stop asked by a former run does not stop this one.
  liste.Arreter();
  ASSERT_TRUE(liste.ToutPlacer());
  EXPECT_TRUE(liste.RencontresAffichees().empty());
  for (const std::uint32_t r : miens) EXPECT_TRUE(WinRencontre::EstPlacee(CopieArticle(WinRencontre::Unite(), r).Etat));
  for (const std::uint32_t r : autres) EXPECT_EQ(CopieArticle(WinRencontre::Unite(), r).Place, 1440);
  EXPECT_EQ(Extraction(), avant);

  // An error in the middle of a run gives the extraction back as well.
  for (const std::uint32_t r : miens) Ecrire(r, 1440);
  liste.Actualiser();
  bool panne = true;
  liste.SurProgression = [&] {
    if (std::exchange(panne, false)) throw std::runtime_error("panne");
  };
  EXPECT_THROW(liste.ToutPlacer(), std::runtime_error);
  EXPECT_EQ(Extraction(), avant);
  // The limit to the list ends with the run, even so: a run over the whole
  // session then places the other teacher's extracted meeting.
  ObservateurMuet observateur;
  WinCalculRencontres::CalculateurRencontres().PlacerRencontresDeLaSession(s, observateur, false);
  EXPECT_LT(CopieArticle(WinRencontre::Unite(), autres[0]).Place, 1440);
  EXPECT_EQ(CopieArticle(WinRencontre::Unite(), autres[1]).Place, 1440);
}

// The run is the listed meetings' own: another teacher's meetings keep
// every byte (a placed one is neither re-evaluated nor moved to a better
// place, an extracted one waiting is not placed), no extraction flag is
// written, and the listed meetings get the places a run over an extraction
// of exactly them gives.
TEST_F(GrilleRencontres, ToutPlacerTouchesOnlyTheListedMeetings) {
  const std::uint32_t s = Session(H17, 120, 10);
  WinSessionRencontre::SessionRencontreCourante() = s;
  std::vector<std::uint32_t> miens;
  for (int i = 0; i < 4; ++i) miens.push_back(RencontreDe(s, prof_, i < 2 ? 10 : 20));
  // His locked meeting at the start: linked to the listed ones.
  const std::uint32_t verrou = RencontreDe(s, prof_);
  Ecrire(verrou, H17, Impose);
  // The other teacher's: one placed with a best place out of date, one
  // extracted and waiting.
  const std::uint32_t placee = RencontreDe(s, autre_), attente = RencontreDe(s, autre_);
  Ecrire(placee, H17 + 50);
  ASSERT_TRUE(WinRencontre::AllerALaRencontre(placee));
  WinRencontre::Unite().Tampon()->MeilleurePlace = 1440;
  ASSERT_TRUE(Xi::Modifier(WinRencontre::Unite().Handle()));
  for (const std::uint32_t r : miens) Ecrire(r, 1440);
  Ecrire(attente, 1440);
  // One listed meeting not extracted: the list decides, not the flag.
  ASSERT_TRUE(WinRencontre::AllerALaRencontre(miens[1]));
  ASSERT_TRUE(WinRencontre::ModifierEstExtraiteRencontreCourante(false));
  const auto extraction = Extraction();
  const TRencontre autre1 = CopieArticle(WinRencontre::Unite(), placee),
                   autre2 = CopieArticle(WinRencontre::Unite(), attente);

  TRencontresNonPlacees liste;
  liste.DefinirRessource(2, prof_);
  ASSERT_EQ(liste.RencontresAffichees(), miens);
  ASSERT_TRUE(liste.ToutPlacer());
  EXPECT_TRUE(liste.RencontresAffichees().empty());
  std::vector<std::int32_t> places;
  for (const std::uint32_t r : miens)
    places.push_back(CopieArticle(WinRencontre::Unite(), r).Place);
  for (const std::int32_t p : places) EXPECT_LT(p, 1440);
  EXPECT_EQ(CopieArticle(WinRencontre::Unite(), verrou).Place, H17);
  EXPECT_EQ(std::memcmp(&autre1, WinRencontre::Unite().Vue().Si(placee), sizeof autre1), 0);
  EXPECT_EQ(std::memcmp(&autre2, WinRencontre::Unite().Vue().Si(attente), sizeof autre2), 0);
  EXPECT_EQ(Extraction(), extraction);

  // The same meetings placed by a run over the extraction of them alone.
  for (const std::uint32_t r : miens) Ecrire(r, 1440);
  for (const auto& [n, extraite] : extraction) {
    ASSERT_TRUE(WinRencontre::AllerALaRencontre(n));
    WinRencontre::Unite().Tampon()->EstExtraite =
        std::find(miens.begin(), miens.end(), n) != miens.end();
    ASSERT_TRUE(Xi::Modifier(WinRencontre::Unite().Handle()));
  }
  ObservateurMuet observateur;
  WinCalculRencontres::CalculateurRencontres().PlacerRencontresDeLaSession(s, observateur, false);
  std::vector<std::int32_t> parExtraction;
  for (const std::uint32_t r : miens)
    parExtraction.push_back(CopieArticle(WinRencontre::Unite(), r).Place);
  EXPECT_EQ(parExtraction, places);
}

TEST_F(GrilleRencontres, NothingToPlaceLeavesTheButtonOff) {
  const std::uint32_t s = Session(H17, 120, 10);
  WinSessionRencontre::SessionRencontreCourante() = s;
  const std::uint32_t r = RencontreDe(s, prof_);
  Ecrire(r, H17);
  TRencontresNonPlacees liste;
  liste.DefinirRessource(2, prof_);
  EXPECT_FALSE(liste.ResteANePasPlacer());
  EXPECT_FALSE(liste.ToutPlacer());
}

}  // namespace
}  // namespace zem::tests

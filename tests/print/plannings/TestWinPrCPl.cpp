// What the councils' planning works out before it draws: the days printed
// counted in worked days (with and without the days that hold no council),
// councils cut to the printed places at either end or at both, the overlap
// groups, the lanes (touching councils sharing one, spans, a session's day
// longer than 144 places), a council's rectangle by its lane and its week,
// the geometry of the four layouts and the second title.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "print/plannings/WinPrCPl.h"

namespace zem::tests {
namespace {

using namespace WinPrCPl;

// Monday to Friday: day 0 of the dates (30 December 1899) was a Saturday.
bool DuLundiAuVendredi(TDateTime d) {
  return static_cast<std::int64_t>(std::floor(d)) % 7 >= 2;
}

// A session from Monday 17 November 2025, four places a day, printed from
// Tuesday 18 to Tuesday 25 November, places 1 to 2.
TEntreesJours SessionDeNovembre(bool avecJoursSansConseil) {
  TEntreesJours e;
  e.DebutSession = EncodeDate(2025, 11, 17);
  e.DureeParJour = 4;
  e.PremiereDate = EncodeDate(2025, 11, 18);
  e.DerniereDate = EncodeDate(2025, 11, 25);
  e.AvecJoursSansConseil = avecJoursSansConseil;
  e.PremierePlace = 1;
  e.FinPlaces = 3;
  e.Ouvre = DuLundiAuVendredi;
  return e;
}

TEST(PlanningConseils, DaysAreCountedInWorkedDaysFromTheFirstPrintedDate) {
  const TEntreesJours e = SessionDeNovembre(false);
  EXPECT_EQ(JoursOuvresDepuisDebut(e, EncodeDate(2025, 11, 17)), 0);
  EXPECT_EQ(JoursOuvresDepuisDebut(e, EncodeDate(2025, 11, 18)), 1);
  // The weekend counts nothing.
  EXPECT_EQ(JoursOuvresDepuisDebut(e, EncodeDate(2025, 11, 23)), 4);
  EXPECT_EQ(JoursOuvresDepuisDebut(e, EncodeDate(2025, 11, 24)), 5);
  EXPECT_EQ(DateDuDecalage(e, 0), EncodeDate(2025, 11, 18));
  EXPECT_EQ(DateDuDecalage(e, 3), EncodeDate(2025, 11, 21));
  EXPECT_EQ(DateDuDecalage(e, 4), EncodeDate(2025, 11, 24));
}

TEST(PlanningConseils, TheDaysPrintedWithAndWithoutTheDaysWithoutACouncil) {
  // Council courses 10 to 15 by the day of the session they fall on
  // (Monday 17 is day 0) and their slot.
  const std::vector<TConseilSession> conseils = {
      {10, 0 * 4 + 1, 1, true, false},   // Monday 17: before the dates printed
      {11, 1 * 4 + 1, 1, true, false},   // Tuesday 18
      {12, 4 * 4 + 2, 1, true, false},   // Friday 21
      {13, 5 * 4 + 0, 4, true, false},   // Monday 24, over every printed place and more
      {14, 5 * 4 + 3, 1, true, false},   // Monday 24, after the printed places
      {15, 7 * 4 + 1, 1, true, false},   // Wednesday 26: after the dates printed
      {16, 2 * 4 + 1, 1, false, false},  // not placed
  };
  struct CasJours {
    bool AvecJoursSansConseil;
    std::vector<TJourPlanning> Jours;
  };
  const TDateTime mardi = EncodeDate(2025, 11, 18);
  const CasJours cas[] = {
      {false,
       {{0, mardi, {11}}, {3, mardi + 3, {12}}, {4, mardi + 6, {13}}}},
      {true,
       {{0, mardi, {11}},
        {1, mardi + 1, {}},
        {2, mardi + 2, {}},
        {3, mardi + 3, {12}},
        {4, mardi + 6, {13}},
        {5, mardi + 7, {}}}},
  };
  for (const CasJours& c : cas)
    EXPECT_EQ(JoursAImprimer(SessionDeNovembre(c.AvecJoursSansConseil), conseils), c.Jours)
        << c.AvecJoursSansConseil;
  // Without the days without a council and none in the dates: no day.
  EXPECT_TRUE(JoursAImprimer(SessionDeNovembre(false), {conseils[0], conseils[5]}).empty());
}

TEST(PlanningConseils, CouncilsAreCutToThePrintedPlacesAtEitherEndOrBoth) {
  // A day of 8 places printed from place 2 to place 5; the councils on the
  // session's third day (places 16 to 23).
  struct CasCoupe {
    std::int32_t Slot, Duree;
    bool Dedans;
    std::int32_t Slot2, Longueur;
  };
  const CasCoupe cas[] = {
      {0, 2, false, 0, 0},  // ends where the printing starts
      {0, 3, true, 2, 1},   // starts before
      {5, 3, true, 5, 1},   // ends after
      {1, 7, true, 2, 4},   // over both ends: the printed range, not beyond it
      {3, 2, true, 3, 2},   // inside
      {6, 1, false, 0, 0},  // starts where the printing ends
  };
  for (const CasCoupe& c : cas) {
    TElementJour e;
    ASSERT_EQ(CouperAuxPlaces(16 + c.Slot, c.Duree, 8, 2, 6, e), c.Dedans) << c.Slot;
    if (!c.Dedans) continue;
    EXPECT_EQ(e.Place, 16 + c.Slot2) << c.Slot;
    EXPECT_EQ(e.Longueur, c.Longueur) << c.Slot;
  }
}

TEST(PlanningConseils, OverlappingCouncilsFormGroupsWhoseEndsShowTheirTimes) {
  // Two days of 4 places; the last council ends beyond the session.
  const std::vector<TElementJour> elements = {
      {1, 2, 2}, {0, 2, 1}, {4, 1, 3}, {5, 1, 4}, {7, 2, 5}};
  for (const bool discontinus : {false, true}) {
    const std::vector<TGroupeConseils> attendus = {
        {0, 3, true, {1, 2}},
        // Followed at once by the next group.
        {4, 1, discontinus, {3}},
        {5, 1, true, {4}},
    };
    EXPECT_EQ(Regrouper(elements, 8, 4, discontinus), attendus) << discontinus;
  }
  // A group that ends at the end of the day.
  EXPECT_EQ(Regrouper({{2, 2, 1}}, 8, 4, false),
            (std::vector<TGroupeConseils>{{2, 2, false, {1}}}));
}

// A council of a group for the lanes: its course, place and length, week.
TConseilPlace ConseilDuGroupe(std::uint32_t cours, std::int32_t place, std::int32_t longueur,
                      std::uint8_t semaine = 2) {
  TConseilPlace c;
  c.Cours = cours;
  c.Place = place;
  c.Longueur = longueur;
  c.Semaine = semaine;
  return c;
}

struct CouloirAttendu {
  std::uint32_t Cours;
  std::int32_t Couloir, Couloirs, Largeur;
};
std::vector<CouloirAttendu> LesCouloirs(std::vector<TConseilPlace> c, std::int32_t dureeParJour) {
  RepartirEnCouloirs(c, dureeParJour, false);
  std::vector<CouloirAttendu> r;
  for (const TConseilPlace& k : c) r.push_back({k.Cours, k.Couloir, k.Couloirs, k.Largeur});
  return r;
}
bool operator==(const CouloirAttendu& a, const CouloirAttendu& b) {
  return a.Cours == b.Cours && a.Couloir == b.Couloir && a.Couloirs == b.Couloirs &&
         a.Largeur == b.Largeur;
}
void PrintTo(const CouloirAttendu& c, std::ostream* o) {
  *o << "{" << c.Cours << ": " << c.Couloir << "/" << c.Couloirs << " x" << c.Largeur << "}";
}

TEST(PlanningConseils, LanesAreSharedByTouchingCouncilsAndWidenOverFreeLanes) {
  struct CasCouloirs {
    const char* Nom;
    std::vector<TConseilPlace> Conseils;
    std::int32_t DureeParJour;
    std::vector<CouloirAttendu> Attendus;
  };
  const CasCouloirs cas[] = {
      {"touching", {ConseilDuGroupe(1, 0, 2), ConseilDuGroupe(2, 2, 2)}, 4, {{1, 1, 1, 1}, {2, 1, 1, 1}}},
      {"overlapping", {ConseilDuGroupe(1, 0, 3), ConseilDuGroupe(2, 1, 2)}, 4, {{1, 1, 2, 1}, {2, 2, 2, 1}}},
      // The third takes the first lane again and widens over the second.
      {"span",
       {ConseilDuGroupe(1, 0, 2), ConseilDuGroupe(2, 1, 2), ConseilDuGroupe(3, 3, 1)},
       4,
       {{1, 1, 2, 1}, {2, 2, 2, 1}, {3, 1, 2, 2}}},
      // Week A before week B, whatever their places.
      {"weeks",
       {ConseilDuGroupe(1, 0, 2, 1), ConseilDuGroupe(2, 1, 2, 0)},
       4,
       {{2, 1, 2, 1}, {1, 2, 2, 1}}},
      // Five-minute places over a long evening: past the 144th place of the
      // day, the lanes still hold the councils.
      {"long day",
       {ConseilDuGroupe(1, 150, 5), ConseilDuGroupe(2, 152, 2), ConseilDuGroupe(3, 155, 3)},
       160,
       {{1, 1, 2, 1}, {2, 2, 2, 1}, {3, 1, 2, 2}}},
  };
  for (const CasCouloirs& c : cas) EXPECT_EQ(LesCouloirs(c.Conseils, c.DureeParJour), c.Attendus) << c.Nom;
}

TEST(PlanningConseils, TimesOfCouncilsStartingOrEndingTogetherFollowTheirDiscontinuity) {
  for (const bool discontinus : {false, true}) {
    std::vector<TConseilPlace> c = {ConseilDuGroupe(1, 1, 2), ConseilDuGroupe(2, 1, 1), ConseilDuGroupe(3, 3, 1)};
    for (TConseilPlace& k : c) k.HoraireDebut = k.HoraireFin = true;
    RepartirEnCouloirs(c, 4, discontinus);
    // By place then length: 2 (1, 1), 1 (1, 2), 3 (3, 1).
    ASSERT_EQ(c[0].Cours, 2u);
    EXPECT_TRUE(c[0].HoraireDebut);
    EXPECT_EQ(c[1].HoraireDebut, discontinus);  // starts with 2
    // 1 ends where 3 starts.
    EXPECT_EQ(c[1].HoraireFin, discontinus);
    EXPECT_TRUE(c[2].HoraireDebut);
    EXPECT_TRUE(c[2].HoraireFin);
  }
}

TEST(PlanningConseils, ACouncilsRectangleFollowsItsLaneSpanAndWeek) {
  TMiseEnPage m;
  m.PremierePlace = 2;
  m.GL = 100;
  m.GT = 50;
  m.CW = 10;
  m.RH = 40;
  m.Bande = 40;
  m.JoursParPage = 3;
  struct CasRectangle {
    const char* Nom;
    std::int32_t Etat, Rang, Couloir, Couloirs, Largeur;
    std::uint8_t Semaine;
    WinPrCPl::TRectangle Attendu;
  };
  // Slot 3 of a day of 8 places, two places long.
  const CasRectangle cas[] = {
      {"alone", 3, 0, 1, 1, 1, 2, {110, 50, 130, 90}},
      {"second day", 3, 1, 1, 1, 1, 2, {110, 90, 130, 130}},
      {"week A", 3, 0, 1, 1, 1, 0, {110, 50, 130, 70}},
      {"week B", 3, 0, 1, 1, 1, 1, {110, 70, 130, 90}},
      {"second lane", 3, 0, 2, 2, 1, 2, {110, 70, 130, 90}},
      {"first lane over two", 3, 0, 1, 2, 2, 2, {110, 50, 130, 90}},
      {"first of three", 1, 0, 1, 3, 1, 2, {110, 50, 130, 64}},
      // Days across: the places down the page, the day's column across.
      {"days across", 0, 1, 1, 1, 1, 2, {140, 90, 180, 170}},
      {"days across, week B", 2, 0, 1, 1, 1, 1, {120, 90, 140, 170}},
  };
  for (const CasRectangle& c : cas) {
    TMiseEnPage p = m;
    p.Etat = c.Etat;
    if (!p.HeuresEnTravers()) {
      p.GL = 100;
      p.GT = 50;
      p.CW = 40;  // the day's column
      p.RH = 40;  // a place
    }
    TConseilPlace k = ConseilDuGroupe(1, 8 + 3, 2, c.Semaine);
    k.Couloir = c.Couloir;
    k.Couloirs = c.Couloirs;
    k.Largeur = c.Largeur;
    EXPECT_EQ(RectangleConseil(p, c.Rang, k, 8), c.Attendu) << c.Nom;
  }
}

TEST(PlanningConseils, TheGeometryOfTheFourLayouts) {
  TEntreesMiseEnPage e;
  e.MargeGauche = e.MargeHaut = e.MargeDroite = e.MargeBas = 100;
  e.LargeurLegendes = 300;
  e.HauteurPied = 200;
  e.PremierePlace = 0;
  e.DernierePlace = 9;
  e.JoursParPage = 5;
  e.Diviseur = 10;
  struct CasMiseEnPage {
    bool Portrait, Heures;
    TMiseEnPage Attendue;
  };
  const auto mise = [](std::int32_t etat, std::int32_t W, std::int32_t H, std::int32_t T,
                       std::int32_t GT, std::int32_t GL, std::int32_t LX, std::int32_t CW,
                       std::int32_t GR, std::int32_t RH, std::int32_t GB, std::int32_t bande,
                       std::int32_t titre2) {
    TMiseEnPage m;
    m.Etat = etat;
    m.FinPlaces = 10;
    m.NombrePlaces = 10;
    m.JoursParPage = 5;
    m.L = 300;
    m.W = W;
    m.H = H;
    m.T = T;
    m.YEnteteLigne = H / 10;
    m.GT = GT;
    m.GL = GL;
    m.LX = LX;
    m.CW = CW;
    m.GR = GR;
    m.RH = RH;
    m.GB = GB;
    m.Bande = bande;
    m.EpaisseurMin = bande / 10;
    m.YTitre2 = titre2;
    m.XLimiteEntete = GR - W / 5;
    return m;
  };
  const CasMiseEnPage cas[] = {
      // Portrait 2000 x 3000: 1800 wide, 2600 high once the footer is off.
      {true, false, mise(0, 1800, 2600, 53, 325, 69, 0, 346, 1799, 227, 2595, 346, 132)},
      {true, true, mise(1, 1800, 2600, 53, 325, 300, 30, 150, 1800, 455, 2600, 455, 132)},
      // Landscape 3000 x 2000: 2800 wide, 1600 high.
      {false, false, mise(2, 2800, 1600, 47, 200, 107, 0, 538, 2797, 140, 1600, 538, 94)},
      {false, true, mise(3, 2800, 1600, 47, 200, 300, 30, 250, 2800, 280, 1600, 280, 94)},
  };
  for (const CasMiseEnPage& c : cas) {
    TEntreesMiseEnPage p = e;
    p.Portrait = c.Portrait;
    p.HeuresEnAbscisse = c.Heures;
    p.LargeurPage = c.Portrait ? 2000 : 3000;
    p.HauteurPage = c.Portrait ? 3000 : 2000;
    EXPECT_EQ(CalculerMiseEnPage(p), c.Attendue) << c.Portrait << c.Heures;
  }
  // One place printed: the times go inside the councils.
  e.DernierePlace = 0;
  EXPECT_TRUE(CalculerMiseEnPage(e).HorairesDansConseils);
}

TEST(PlanningConseils, TheSecondTitleBracketsItsDateOrItsRange) {
  const TDateTime lundi = EncodeDate(2025, 11, 17);
  EXPECT_EQ(SecondTitre("1er trimestre", lundi, lundi), "1er trimestre  (lundi 17 novembre)");
  EXPECT_EQ(SecondTitre("1er trimestre", lundi, lundi + 4),
            "1er trimestre  (Du lundi 17 novembre au vendredi 21 novembre)");
}

}  // namespace
}  // namespace zem::tests

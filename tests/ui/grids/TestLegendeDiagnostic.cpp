// The vocabulary of the placement diagnostic: the line and picture of each
// reason by the kind of row, the families of the letters, and the strip of
// a course-sheet row: the width of its period bar for any count of periods
// (none and one included), its width from what it shows, and the week
// halves it keeps, a half that is no half of the fortnight included.

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "ui/grids/WinLegendeDiagnostic.h"

namespace zem::tests {
namespace {

namespace D = WinLegendeDiagnostic;
using Bande = D::TBandeDiagnostic;

TEST(LegendeDiagnostic, ThePeriodBarIsNeverNegativeAndNeverDividesByZero) {
  const std::pair<int, int> cas[] = {{-2, 0}, {0, 0}, {1, 1}, {2, 31}, {4, 31},
                                     {7, 31}, {8, 36}, {53, 261}, {400, 261}};
  for (const auto& [periodes, largeur] : cas)
    EXPECT_EQ(Bande::LargeurBarrePeriodes(periodes), largeur) << periodes;
  const std::tuple<int, int, int> necessaire[] = {{2, 5, 50}, {2, -1, 74}, {2, 0, 10}, {1, 5, 0}};
  for (const auto& [genre, n, largeur] : necessaire)
    EXPECT_EQ(Bande::LargeurNecessaire(genre, n), largeur);
  EXPECT_EQ(Bande::PartsBarre(31, 0), (std::vector<std::pair<int, int>>{}));
  EXPECT_EQ(Bande::PartsBarre(31, 3),
            (std::vector<std::pair<int, int>>{{0, 9}, {10, 19}, {20, 29}}));
}

TEST(LegendeDiagnostic, TheStripIsAsWideAsWhatItShows) {
  Bande b;
  EXPECT_EQ(b.Largeur(), 0);
  b.DefinirBarre(true, 4);
  b.DefinirCapacite(true);
  b.DefinirAucuneSeance(true);
  b.DefinirVerrou(true);
  b.DefinirNombreLettres(5);
  EXPECT_EQ(b.Largeur(), 31 + 7 + 15 + 10 + 40);
  b.DefinirBarre(true, 0);
  b.DefinirVerrou(false);
  EXPECT_EQ(b.Largeur(), 7 + 15 + 40);
  // The padlock keeps its reasons while shown, fresh when shown again.
  b.DefinirVerrou(true);
  b.DefinirRaisonsVerrou(RaisonSeule(49) | RaisonSeule(12));
  EXPECT_EQ(b.RaisonsVerrou(), RaisonSeule(49));
  b.DefinirVerrou(false);
  b.DefinirVerrou(true);
  EXPECT_EQ(b.RaisonsVerrou(), 0u);
}

TEST(LegendeDiagnostic, EachLetterTakesItsFamilyAndEachHalfItsOwnReasons) {
  Bande b;
  b.DefinirNombreLettres(D::NombreLettres);
  TRaisons toutes = 0;
  for (int n = 0; n <= 53; ++n) toutes |= RaisonSeule(n);
  b.DefinirRaisonsLettres(toutes);
  for (int l = 1; l <= D::NombreLettres; ++l) {
    EXPECT_EQ(b.RaisonsLettre(l) & ~D::FamilleLettre(l), 0u) << l;
    for (int m = 1; m < l; ++m) EXPECT_EQ(D::FamilleLettre(l) & D::FamilleLettre(m), 0u);
  }
  EXPECT_EQ(b.RaisonsLettre(1), RaisonSeule(12) | RaisonSeule(20));
  EXPECT_EQ(b.RaisonsLettre(9), 0u);
  // The subject's halves: 2 fills both, 3 (a block of no week kind) none.
  const TRaisons r = RaisonSeule(42) | RaisonSeule(2);
  struct Cas {
    int Demi;
    TRaisons A, B;
  };
  for (const Cas& c : {Cas{0, RaisonSeule(42), 0}, Cas{1, 0, RaisonSeule(42)},
                       Cas{2, RaisonSeule(42), RaisonSeule(42)}, Cas{3, 0, 0}, Cas{-1, 0, 0}}) {
    b.DefinirRaisonsDemiMatiere(0, RaisonSeule(29));
    b.DefinirRaisonsDemiMatiere(c.Demi, r);
    EXPECT_EQ(b.RaisonsDemiMatiere(0), c.A) << c.Demi;
    EXPECT_EQ(b.RaisonsDemiMatiere(1), c.B) << c.Demi;
    b.DefinirRaisonsDemiRessource(c.Demi, r);
    EXPECT_EQ(b.RaisonsDemiRessource(0), c.Demi == 0 ? RaisonSeule(2) : 0u) << c.Demi;
    EXPECT_EQ(b.RaisonsDemiRessource(1), c.Demi == 1 ? RaisonSeule(2) : 0u) << c.Demi;
  }
}

TEST(LegendeDiagnostic, EachReasonSpellsItselfOutByTheKindOfItsRow) {
  const auto cles = [](TRaisons r, std::uint8_t genre) {
    std::vector<std::string> c;
    for (const auto& l : D::LignesRaisons(r, genre))
      for (const std::string& k : l.Cles) c.push_back(k);
    return c;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(cles(RaisonSeule(2), 1), V{"FicLegendeDiagnosticVoeuProf"});
  EXPECT_EQ(cles(RaisonSeule(2), 2), V{});
  EXPECT_EQ(cles(RaisonSeule(44), 4), V{"FicLegendeDiagnosticIndispoClasse"});
  EXPECT_EQ(cles(RaisonSeule(5), 1), (V{"FicLegendeDiagnosticMaxHoraireRessourceMatin",
                                        "FicLegendeDiagnosticMaxHoraireAB"}));
  EXPECT_EQ(cles(RaisonSeule(40) | RaisonSeule(41), 3),
            V{"FicLegendeDiagnosticDemiPensionPasDeService"});
  EXPECT_EQ(cles(RaisonSeule(41), 3), V{"FicLegendeDiagnosticDemiPensionMaximaDepasses"});
  for (const int sans : {0, 45, 46, 47, 50, 51, 53})
    EXPECT_TRUE(D::LignesRaisons(RaisonSeule(sans), 1).empty()) << sans;
  // Every line has its French text.
  TRaisons toutes = 0;
  for (int n = 0; n <= 53; ++n) toutes |= RaisonSeule(n);
  for (std::uint8_t genre = 0; genre <= 5; ++genre)
    for (const std::string& c : cles(toutes, genre))
      EXPECT_FALSE(Traduction::Traduire(c).empty()) << c;
  EXPECT_EQ(D::LignesRaisons(RaisonSeule(49), 1).front().Image, D::TImage::VerrouRouge);
}

// The hint of a picture: the lines of its reasons, the hard ones first and
// each set read backwards; a maximum without the A/B weeks hides the one
// with them; relaxed reasons say so, and only relaxed ones frame the
// picture; the subjects of a reason named by pairs, a line each.
TEST(LegendeDiagnostic, APictureSpellsItsReasonsOutInItsHint) {
  const auto t = [](const char* cle) { return Traduction::Traduire(cle); };
  const std::string assoupli = ' ' + t("FicLegendeDiagnosticAssouplissement");
  const std::string ab = ' ' + t("FicLegendeDiagnosticMaxHoraireAB");
  const auto nom = [](std::uint32_t m) { return std::string(m == 1 ? "Français" : "Maths"); };
  const auto raisons = [](std::initializer_list<int> l) {
    TRaisons r = 0;
    for (const int n : l) r |= RaisonSeule(n);
    return r;
  };
  D::TMatieresRaisons aucune{}, matieres{};
  matieres[14] = {1, 1, 2, 0};
  matieres[21] = {1, 2, 0, 0};
  struct Cas {
    const char* Quoi;
    TRaisons Dures, Assouplies;
    std::uint8_t Genre;
    D::TIndiceDiagnostic Attendu;
  };
  const std::string jour = t("FicLegendeDiagnosticMaxHoraireRessourceJournee");
  const std::string garantie = t("FicLegendeDiagnosticPlageHoraireGarantie");
  const std::string succession = t("FicLegendeDiagnosticSuccessionMatiere");
  const std::vector<Cas> cas = {
      {"8 hides 4", raisons({8, 4}), 0, 1, {D::TImage::MHRessource, jour, true, false}},
      {"40 hides 41", raisons({40, 41}), 0, 3,
       {D::TImage::DemiPension, t("FicLegendeDiagnosticDemiPensionPasDeService"), true, false}},
      {"41 alone", raisons({41}), 0, 3,
       {D::TImage::DemiPension, t("FicLegendeDiagnosticDemiPensionMaximaDepasses"), true, false}},
      {"relaxed only: framed, each line said relaxed, the last read in front",
       0, raisons({4, 12}), 1,
       {D::TImage::Garantie, garantie + assoupli + "\r\n" + jour + ab + assoupli, true, true}},
      {"a hard reason takes the frame off and goes in front", raisons({20}), raisons({4, 12}), 1,
       {D::TImage::Recreation,
        t("FicLegendeDiagnosticRecreation") + "\r\n" + garantie + assoupli + "\r\n" + jour + ab +
            assoupli,
        true, false}},
      {"44 on a group's row: the picture without a line", raisons({44}), 0, 2,
       {D::TImage::DemiIndispo, "", true, false}},
      {"a wish on a group's row hides the hint", raisons({2}), 0, 2,
       {D::TImage::DemiVoeu, "", false, false}},
      {"a teacher's wish", raisons({2}), 0, 1,
       {D::TImage::DemiVoeu, t("FicLegendeDiagnosticVoeuProf"), true, false}},
      {"a relaxed succession: one subject named once, the third on a line of its own", 0,
       raisons({14}), 3,
       {D::TImage::Succession,
        succession + " Français" + assoupli + "\r\n" + succession + " Maths" + assoupli, true,
        true}},
      {"the subjects of a maximum, then the A/B weeks", raisons({21}), 0, 3,
       {D::TImage::MHMatiere,
        t("FicLegendeDiagnosticMaxHoraireMatiereJournee") + " Français " +
            t("FicLegendeDiagnosticEt") + " Maths" + ab,
        true, false}},
      {"nothing", 0, 0, 1, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    const bool assouplies = c.Assouplies != 0;
    EXPECT_EQ(D::IndiceRaisons(c.Dures, c.Assouplies, c.Genre, assouplies ? aucune : matieres,
                               assouplies ? matieres : aucune, nom),
              c.Attendu);
  }
  // The other pictures of a strip and its bar.
  EXPECT_EQ(D::IndiceCapacite().Image, D::TImage::Chevron);
  EXPECT_EQ(D::IndiceCapacite().Indice, t("FicLegendeDiagnosticCapaSalleInsuffisante"));
  EXPECT_EQ(D::IndiceAucuneSeance(2, 5),
            (D::TIndiceDiagnostic{D::TImage::CoursPersoMalPrecise,
                                  t("FicLegendeDiagnosticAucuneSeanceAvecSalle"), true, false}));
  EXPECT_EQ(D::IndiceAucuneSeance(1, 0), D::TIndiceDiagnostic{});
  EXPECT_EQ(D::IndiceBarrePeriodes(3), t("FicLegendeDiagnosticPeriodeClasse"));
  EXPECT_EQ(D::IndiceBarrePeriodes(2), "");
}

}  // namespace
}  // namespace zem::tests

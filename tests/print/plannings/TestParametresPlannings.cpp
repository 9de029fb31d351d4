// The planning print settings: the file layout of their defaults read at
// each offset, a block written by hand read and written back byte for byte,
// the block read by the settings file's version, the bounds that send the
// whole record back to its defaults, and the default day chosen from the
// planning display.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Version.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ParametresPlannings.h"
#include "print/plannings/SemaineDeTest.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"

namespace zem::tests {
namespace {

namespace P = ParametresPlannings;
using TPla = TypeParametresPlannings;
TPla& Pla() { return P::Parametres; }

TypeVersion VersionPla(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return Version::Creer("ZEM", a, b, c, d);
}

struct ReglagesPlannings : SemaineDeTest {
  ~ReglagesPlannings() override { P::InitialiserParametresPlannings(true); }
};

// The block as written: its 32-bit length, then its bytes.
std::string Ecrit() {
  std::ostringstream o;
  EXPECT_TRUE(P::EcrireParametresPlannings(&o));
  return o.str();
}
std::vector<std::uint8_t> Octets() {
  const std::string s = Ecrit();
  EXPECT_EQ(s.size(), 4u + P::TailleBloc);
  EXPECT_EQ(OctetsFichier::Lire32(reinterpret_cast<const std::uint8_t*>(s.data())), P::TailleBloc);
  return std::vector<std::uint8_t>(s.begin() + 4, s.end());
}
std::string AvecLongueur(const std::vector<std::uint8_t>& octets, std::uint32_t longueur) {
  std::string s(4, '\0');
  OctetsFichier::Ecrire32(reinterpret_cast<std::uint8_t*>(s.data()), longueur);
  s.append(reinterpret_cast<const char*>(octets.data()), octets.size());
  return s;
}
std::int32_t Entier(const std::vector<std::uint8_t>& o, std::size_t offset) {
  return static_cast<std::int32_t>(OctetsFichier::Lire32(o.data() + offset));
}

TEST_F(ReglagesPlannings, TheDefaultsLieAtTheirOffsetsInEveryKind) {
  TypeGeometrieGrille& g = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0);
  g.NombreJours = 6;
  g.PlacesParJour = 20;
  P::InitialiserParametresPlannings(false);
  const std::vector<std::uint8_t> o = Octets();
  // Offset of kind 0, width of one element (1 or 4), default of each kind.
  struct Cas {
    std::size_t Offset, Largeur;
    std::int32_t Defaut;
  };
  const Cas cas[] = {
      {28, 1, 1},   {32, 1, 1},   {36, 1, 1},   {40, 1, 0},    {64, 1, 0},   {92, 1, 0},
      {96, 1, 0},   {100, 1, 1},  {104, 1, 0},  {108, 1, 0},   {112, 1, 1},  {116, 1, 1},
      {120, 1, 1},  {124, 1, 1},  {128, 1, 0},  {132, 1, 0},   {136, 1, 0},  {140, 1, 0},
      {144, 1, 0},  {148, 1, 1},  {152, 4, 1},  {168, 4, 1},   {184, 4, 1},  {200, 4, 10},
      {216, 4, 10}, {232, 4, 10}, {248, 4, 10}, {264, 4, 100}, {280, 4, 1},  {296, 4, 6},
      {312, 4, 0},  {328, 4, 19}, {344, 4, 6},  {360, 4, 20},  {376, 4, 6},  {392, 4, 1},
      {408, 4, 6},  {424, 4, 1},  {440, 4, 10}, {456, 4, 12},  {472, 4, 1},  {488, 4, 1},
      {3596, 1, 0}, {3608, 1, 0}, {3636, 1, 0}, {3644, 1, 0},  {3648, 1, 1}, {3652, 1, 0},
      {3656, 1, 1}, {3660, 1, 0}, {3668, 1, 0}, {3672, 1, 1},
  };
  for (const Cas& c : cas)
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t a = c.Offset + k * c.Largeur;
      EXPECT_EQ(c.Largeur == 1 ? o[a] : Entier(o, a), c.Defaut) << c.Offset << " kind " << k;
    }
  for (std::size_t k = 0; k < 4; ++k) {
    // Day position 1 only; the classes alone with their group named.
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(o[4 * (d - 1) + k], d == 1 ? 1 : 0) << d;
    EXPECT_EQ(o[3664 + k], k == 1 ? 1 : 0) << k;
    EXPECT_EQ(o[2568 + 256 * k], 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&o[2569 + 256 * k]), 5), "Arial");
    EXPECT_EQ(o[520 + 256 * k], 0);
    EXPECT_EQ(o[1544 + 256 * k], 0);
  }
  for (std::size_t i = 504; i < 520; ++i) EXPECT_EQ(o[i], 0);
  EXPECT_FALSE(P::ParametresPlanningsIncorrects());
  P::InitialiserParametresPlannings(true);
  EXPECT_EQ(Octets(), std::vector<std::uint8_t>(P::TailleBloc, 0));
  EXPECT_TRUE(P::ParametresPlanningsIncorrects()) << "a zero-filled block is reset at the next print";
}

// Every byte of the block a value of its own, the texts counted, the
// fitting flag 0: read, then written, gives the same bytes, reserved
// fields included.
std::vector<std::uint8_t> BlocReconnaissable() {
  std::vector<std::uint8_t> o(P::TailleBloc, 0);
  for (std::size_t i = 0; i < 520; ++i) o[i] = static_cast<std::uint8_t>(i * 7 + 3);
  for (std::size_t i = 3592; i < P::TailleBloc; ++i) o[i] = static_cast<std::uint8_t>(i * 5 + 1);
  const char* textes[] = {"Semaine A", "", "Réunion", "x", "Pied", "de", "page", "",
                          "Arial", "Times New Roman", "Courier", "Verdana"};
  for (std::size_t t = 0; t < 12; ++t) {
    const std::string s = textes[t];
    o[520 + 256 * t] = static_cast<std::uint8_t>(s.size());
    std::copy(s.begin(), s.end(), o.begin() + static_cast<std::ptrdiff_t>(521 + 256 * t));
  }
  for (std::size_t k = 0; k < 4; ++k) o[3644 + k] = 0;
  return o;
}

TEST_F(ReglagesPlannings, ABlockWrittenByHandIsReadAndWrittenBackByteForByte) {
  const std::vector<std::uint8_t> o = BlocReconnaissable();
  std::istringstream i(AvecLongueur(o, P::TailleBloc));
  ASSERT_TRUE(P::LireParametresPlannings(&i, VersionPla(12, 0, 9, 2)));
  EXPECT_EQ(i.peek(), std::char_traits<char>::eof());
  EXPECT_EQ(Pla().Commentaire[2].vue(), "Réunion");
  EXPECT_EQ(Pla().Police[1].vue(), "Times New Roman");
  EXPECT_EQ(Pla().NombreX[1], Entier(o, 156));
  EXPECT_EQ(Pla().Jour(3, 2), o[4 * 2 + 2]);
  EXPECT_EQ(Pla().SansNomCompletParties[3], o[3675]);
  EXPECT_TRUE(Octets() == o);
  // The automatic fitting of the range is never written.
  Pla().AjusterPlage = {1, 1, 0, 1};
  EXPECT_TRUE(Octets() == o);
  // No stream: nothing read or written, and success.
  EXPECT_TRUE(P::LireParametresPlannings(nullptr, VersionPla(12, 0, 9, 2)));
  EXPECT_TRUE(P::EcrireParametresPlannings(nullptr));
}

TEST_F(ReglagesPlannings, TheBlockIsReadByTheVersionOfTheSettingsFile) {
  struct Cas {
    TypeVersion Version;
    std::uint32_t Stocke;  // the block's length in the file
    bool Lu;
    // After the read, kind 1's group precision, only parts, no full name of parts.
    std::uint8_t GroupePrecise, UniquementParties, SansNomComplet;
  };
  const std::vector<std::uint8_t> o = BlocReconnaissable();
  const Cas cas[] = {
      // Before 10.0.4.0: 3,664 bytes, no group precision in any kind.
      {VersionPla(10, 0, 3, 0), 3664, true, 0, 0, 1},
      {VersionPla(9, 5, 0, 0), 3664, true, 0, 0, 1},
      // Before 11.0.2.1: 3,668 bytes, the group precision read.
      {VersionPla(10, 0, 4, 0), 3668, true, o[3665], 0, 1},
      {VersionPla(11, 0, 2, 0), 3668, true, o[3665], 0, 1},
      // Later: exactly the whole block.
      {VersionPla(11, 0, 2, 1), 3676, true, o[3665], o[3669], o[3673]},
      {VersionPla(12, 0, 9, 2), 3676, true, o[3665], o[3669], o[3673]},
      // A length other than the version's: skipped and false.
      {VersionPla(12, 0, 9, 2), 3668, false, 0, 0, 1},
      {VersionPla(11, 0, 2, 0), 3676, false, 0, 0, 1},
      {VersionPla(10, 0, 3, 0), 3676, false, 0, 0, 1},
  };
  for (const Cas& c : cas) {
    // What another base left in the instance must not survive the read.
    P::InitialiserParametresPlannings(false);
    Pla().GroupePrecise.fill(1);
    Pla().UniquementParties.fill(1);
    Pla().SansNomCompletParties.fill(0);
    const std::vector<std::uint8_t> stocke(o.begin(), o.begin() + c.Stocke);
    std::istringstream i(AvecLongueur(stocke, c.Stocke) + "suite");
    EXPECT_EQ(P::LireParametresPlannings(&i, c.Version), c.Lu) << c.Stocke;
    // Read or skipped, the stream is after the block.
    std::string reste;
    i >> reste;
    EXPECT_EQ(reste, "suite") << c.Stocke;
    if (c.Lu) {
      EXPECT_EQ(Pla().GroupePrecise[1], c.GroupePrecise) << c.Stocke;
      EXPECT_EQ(Pla().UniquementParties[1], c.UniquementParties) << c.Stocke;
      EXPECT_EQ(Pla().SansNomCompletParties[1], c.SansNomComplet) << c.Stocke;
      EXPECT_EQ(Pla().ChoixDonnees[2], o[3662]) << c.Stocke;
      EXPECT_EQ(Pla().Commentaire[0].vue(), "Semaine A");
      for (std::size_t k = 0; k < 4; ++k) {
        if (c.Stocke == 3664) {
          EXPECT_EQ(Pla().GroupePrecise[k], 0) << k;
        }
        if (c.Stocke < 3676) {
          EXPECT_EQ(Pla().SansNomCompletParties[k], 1) << k;
        }
      }
    } else {
      // Nothing taken from the stored block.
      EXPECT_EQ(Pla().Commentaire[0].vue(), "");
    }
  }
}

TEST_F(ReglagesPlannings, OneValueOutOfItsBoundsInAnyKindResetsTheWholeBlock) {
  using F = TEntiersPlannings TPla::*;
  struct Cas {
    F Champ;
    std::int32_t Valeur;
    bool Incorrect;
  };
  // A base week of 5 days of 10 places.
  const Cas cas[] = {
      {&TPla::PremierePlace, -1, true},      {&TPla::PremierePlace, 9, false},
      {&TPla::PremierePlace, 10, true},      {&TPla::DernierePlace, 10, true},
      {&TPla::DernierePlace, -1, true},      {&TPla::PremierJour, 0, true},
      {&TPla::PremierJour, 5, false},        {&TPla::PremierJour, 6, true},
      {&TPla::DernierJour, 6, true},         {&TPla::DernierJour, 0, true},
      {&TPla::TailleTexte, 21, true},        {&TPla::TailleTexte, 20, false},
      {&TPla::TailleTexte, 0, true},         {&TPla::TailleTexteMin, 7, true},
      {&TPla::TailleTexteMin, 6, false},     {&TPla::TailleNoms, 0, true},
      {&TPla::TailleNomsMin, 21, true},      {&TPla::TailleNomsMin, 7, true},
      {&TPla::Reserve376, 0, true},          {&TPla::Reserve376, 21, true},
      {&TPla::GrillesParPage, 0, true},      {&TPla::GrillesParPage, 6, false},
      {&TPla::GrillesParPage, 7, true},      {&TPla::RessourcesParGrille, 0, true},
      {&TPla::RessourcesParGrille, 199, false}, {&TPla::RessourcesParGrille, 200, true},
      {&TPla::LargeurTitreLignes, 0, true},  {&TPla::LargeurTitreLignes, 200, true},
      {&TPla::MargeGauche, 250, false},      {&TPla::MargeGauche, 251, true},
      {&TPla::MargeHaut, -1, true},          {&TPla::MargeDroite, 251, true},
      {&TPla::MargeBas, 251, true},          {&TPla::MargeBas, 0, false},
      // What the drawing divides by or lays grids out with.
      {&TPla::NombreX, 0, true},             {&TPla::NombreX, 7, false},
      {&TPla::NombreX, 8, true},             {&TPla::NombreY, 0, true},
      {&TPla::NombreY, -7, true},            {&TPla::Reserve440, 0, true},
      {&TPla::Reserve440, 199, false},
  };
  for (std::size_t k = 0; k < 4; ++k)
    for (const Cas& c : cas) {
      P::InitialiserParametresPlannings(false);
      (Pla().*c.Champ)[k] = c.Valeur;
      EXPECT_EQ(P::ParametresPlanningsIncorrects(), c.Incorrect)
          << "kind " << k << " value " << c.Valeur << " case " << (&c - cas);
    }
  // The last place before the first, the last day before the first.
  P::InitialiserParametresPlannings(false);
  Pla().PremierePlace[2] = 5;
  Pla().DernierePlace[2] = 4;
  EXPECT_TRUE(P::ParametresPlanningsIncorrects());
  P::InitialiserParametresPlannings(false);
  Pla().PremierJour[3] = 3;
  Pla().DernierJour[3] = 2;
  EXPECT_TRUE(P::ParametresPlanningsIncorrects());
}

// The current base's first day and worked days, given back after the test.
struct JoursDeBase : ReglagesPlannings {
  TypeInfosBase avant = WinPreference::InfosBaseCourante();
  ~JoursDeBase() override { WinPreference::InfosBaseCourante() = avant; }
  void Fixer(int premier, std::array<std::uint8_t, 7> ouvres) {
    TypeInfosBase& b = WinPreference::InfosBaseCourante();
    b.PremierJourDeLaSemaine = premier;
    for (std::size_t i = 0; i < 7; ++i) b.JoursOuvres[i] = ouvres[i];
  }
};

TEST_F(JoursDeBase, KindsWithNoDayCheckedGetTheDayTheDisplayShows) {
  struct Cas {
    int Premier;                      // DayOfWeek of the first day (2 Monday)
    std::array<std::uint8_t, 7> Ouvres;  // by day position
    int Index;                        // in the display's list of worked days
    std::array<std::uint8_t, 7> Attendus;
  };
  const Cas cas[] = {
      // Monday to Friday, Monday first: the second worked day.
      {2, {1, 1, 1, 1, 1, 0, 0}, 1, {0, 1, 0, 0, 0, 0, 0}},
      {2, {1, 1, 1, 1, 1, 0, 0}, 0, {1, 0, 0, 0, 0, 0, 0}},
      {2, {1, 1, 1, 1, 1, 0, 0}, 4, {0, 0, 0, 0, 1, 0, 0}},
      // No such worked day: nothing checked.
      {2, {1, 1, 1, 1, 1, 0, 0}, 5, {0, 0, 0, 0, 0, 0, 0}},
      {2, {1, 1, 1, 1, 1, 0, 0}, -1, {0, 0, 0, 0, 0, 0, 0}},
      // Wednesday first, Saturday and Sunday off: the fourth worked day
      // is Monday, in position 6.
      {4, {1, 1, 1, 0, 0, 1, 1}, 3, {0, 0, 0, 0, 0, 1, 0}},
      // Wednesday and Thursday off: the first worked day is Friday, in
      // position 3.
      {4, {0, 0, 1, 0, 0, 1, 1}, 0, {0, 0, 1, 0, 0, 0, 0}},
  };
  for (const Cas& c : cas) {
    Fixer(c.Premier, c.Ouvres);
    P::InitialiserParametresPlannings(false);
    // Kinds 0 and 2 have no day checked; kind 1 keeps its own.
    for (int d = 1; d <= 7; ++d) Pla().Jour(d, 0) = Pla().Jour(d, 1) = Pla().Jour(d, 2) = 0;
    Pla().Jour(4, 1) = 1;
    P::CocherJourAffiche(c.Index);
    for (int d = 1; d <= 7; ++d) {
      EXPECT_EQ(Pla().Jour(d, 0), c.Attendus[d - 1]) << "index " << c.Index << " position " << d;
      EXPECT_EQ(Pla().Jour(d, 2), c.Attendus[d - 1]) << "index " << c.Index << " position " << d;
      EXPECT_EQ(Pla().Jour(d, 1), d == 4 ? 1 : 0);
      EXPECT_EQ(Pla().Jour(d, 3), d == 1 ? 1 : 0);
    }
  }
}

TEST_F(JoursDeBase, AfterTheDefaultsTheDefaultDayChangesNothing) {
  Fixer(2, {1, 1, 1, 1, 1, 0, 0});
  P::InitialiserParametresPlannings(false);
  const std::vector<std::uint8_t> defauts = Octets();
  P::CocherJourAffiche(3);
  EXPECT_TRUE(Octets() == defauts);
}

}  // namespace
}  // namespace zem::tests

namespace zem::tests {
namespace {

TEST(FeuillePlanning, TheGridsOfASheetHoldingTheChosenDays) {
  struct CasFeuille {
    std::int32_t Jours;
    P::TGrillesFeuille UniquePaysage, UniquePortrait, ParJourPaysage, ParJourPortrait;
  };
  const CasFeuille cas[] = {
      {1, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, {2, {2, 1}, {1, 2}, {2, 1}, {1, 2}},
      {3, {3, 1}, {1, 3}, {3, 1}, {1, 3}}, {4, {4, 1}, {1, 4}, {2, 2}, {2, 2}},
      {5, {5, 1}, {1, 5}, {3, 2}, {2, 3}}, {6, {6, 1}, {1, 6}, {3, 2}, {2, 3}},
      {7, {7, 1}, {1, 7}, {4, 2}, {2, 4}}, {0, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
      {8, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
  };
  for (const CasFeuille& c : cas) {
    EXPECT_EQ(P::DisposerJoursSurUnePage(c.Jours, true, false), c.UniquePaysage) << c.Jours;
    EXPECT_EQ(P::DisposerJoursSurUnePage(c.Jours, true, true), c.UniquePortrait) << c.Jours;
    EXPECT_EQ(P::DisposerJoursSurUnePage(c.Jours, false, false), c.ParJourPaysage) << c.Jours;
    EXPECT_EQ(P::DisposerJoursSurUnePage(c.Jours, false, true), c.ParJourPortrait) << c.Jours;
  }
  // A day a page: the grids along the places.
  EXPECT_EQ(P::DisposerGrillesParPage(3, true), (P::TGrillesFeuille{3, 1}));
  EXPECT_EQ(P::DisposerGrillesParPage(3, false), (P::TGrillesFeuille{1, 3}));
}

TEST(FeuillePlanning, MarginsGridsAPageAndRowTitlesAreBounded) {
  struct CasMarge {
    std::int32_t V, Opposee, Etendue, Attendue;
  };
  const CasMarge marges[] = {
      // Landscape, 210 mm down: a limit of 140.
      {99, 99, 210, 41}, {99, 41, 210, 99}, {10, 10, 210, 10},
      // Portrait, 297 mm down: a limit of 198.
      {99, 99, 297, 99}, {150, 10, 297, 150}, {190, 10, 297, 188},
      // The opposite margin already past the limit: 0, never negative.
      {20, 150, 210, 0},
  };
  for (const CasMarge& c : marges)
    EXPECT_EQ(P::LimiterMarge(c.V, c.Opposee, c.Etendue), c.Attendue) << c.V << " " << c.Opposee;
  struct CasGrilles {
    std::int32_t N, Largeur, Etendue, Attendu;
  };
  const CasGrilles grilles[] = {
      {6, 20, 297, 6}, {6, 30, 297, 4},
      // No bound from row titles of no width; at least one grid.
      {6, 0, 297, 6}, {6, 200, 297, 1},
  };
  for (const CasGrilles& c : grilles)
    EXPECT_EQ(P::BornerGrillesParPage(c.N, c.Largeur, c.Etendue), c.Attendu) << c.Largeur;
  // 5,0 cm with two grids across a portrait A4 sheet: 1,0 cm.
  EXPECT_EQ(P::BornerLargeurTitres(50, 210, 2), 10);
  EXPECT_EQ(P::BornerLargeurTitres(8, 210, 2), 8);
}

}  // namespace
}  // namespace zem::tests

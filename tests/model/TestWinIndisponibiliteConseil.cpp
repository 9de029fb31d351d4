// The unavailabilities of class councils: ranges of session places joined,
// cut and split, grid selections, the ranges of the half-days a base does
// not work, the per-place mask, the moves of a session, the checks, the
// dump and the file records.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "BaseDeTest.h"
#include "ConseilsDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "store/FluxFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace ICS = WinIndisponibiliteConseil;
using Plages = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Each test gets a fresh base holding one session and two councils. Ranges usually go in through
// Remplir, an operation changes them, and De reads them back for comparison. Places count from 0
// at the session's start, so day d begins at d times the places per day, and both ends of a range
// belong to it.
class IndisponibilitesConseil : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    // Four days of eight places make places 0 to 31; the grid, shift and check tests count on
    // these numbers.
    session_ = SessionDeTest{.Jours = 4, .PlacesParJour = 8}.Creer();
    conseil_ = ConseilDeTest(5, session_);
    autre_ = ConseilDeTest(6, session_);
    // One failed creation (number 0) makes the product 0, and a fatal failure here keeps the test
    // body from running.
    ASSERT_NE(session_ * conseil_ * autre_, 0u);
  }
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }

  // A council's ranges in the order of index 3.
  static Plages De(std::uint32_t conseil) {
    // The walk covers the ranges of all councils, hence the filter; returning false lets it go on
    // to the next record.
    Plages p;
    ICS::ParcourirIndisponibilitesConseil(ICS::IndexConseil, [&] {
      const TIndisponibiliteConseil& i = *ICS::Unite().Tampon();
      if (i.ConseilDeClasse == conseil) p.push_back({i.PlaceDebut, i.PlaceFin});
      return false;
    });
    return p;
  }
  void Remplir(const Plages& plages) {
    // The creation stores a range as given, without joining it to its neighbours, so overlapping
    // ranges can be planted for the checks. A failed assertion leaves only this helper, and the
    // test itself goes on.
    for (const auto& [d, f] : plages) ASSERT_TRUE(ICS::CreerIndisponibiliteConseil(conseil_, d, f));
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t session_ = 0, conseil_ = 0, autre_ = 0;
};

// avant is stored first, then debut to fin, both included, is added or removed; apres is what must
// remain, in order of first place.
struct CasOperation {
  const char* nom;
  Plages avant;
  bool ajouter;
  std::uint32_t debut, fin;
  Plages apres;
};

// Touching counts as overlapping when adding: 4 to 4 between 0 to 3 and 5 to 9 gives 0 to 9.
// Removing may split a range: 4 to 6 taken out of 0 to 10 leaves 0 to 3 and 7 to 10. At 0xFFFFFFFF
// the next place, computed in 32 bits, would be 0, and the range 0 to 0 must not be taken for a
// neighbour.
TEST_F(IndisponibilitesConseil, RangesAreJoinedWhenAddedAndCutWhenRemoved) {
  // clang-format off
  const CasOperation cas[] = {
      {"added into an empty council", {}, true, 4, 6, {{4, 6}}},
      {"added overlapping the start", {{10, 12}}, true, 5, 10, {{5, 12}}},
      {"added touching the start", {{10, 12}}, true, 5, 9, {{5, 12}}},
      {"added touching the end", {{10, 12}}, true, 13, 15, {{10, 15}}},
      {"added apart", {{10, 12}}, true, 3, 4, {{3, 4}, {10, 12}}},
      {"added over three", {{0, 3}, {8, 9}, {19, 30}}, true, 2, 20, {{0, 30}}},
      {"added bridging two", {{0, 3}, {5, 9}}, true, 4, 4, {{0, 9}}},
      {"added already covered", {{0, 10}}, true, 2, 5, {{0, 10}}},
      {"added at the last place", {{0, 0}}, true, 0xFFFFFFFE, 0xFFFFFFFF, {{0, 0}, {0xFFFFFFFE, 0xFFFFFFFF}}},
      {"removed from the middle", {{0, 10}}, false, 4, 6, {{0, 3}, {7, 10}}},
      {"removed over two", {{5, 8}, {12, 15}}, false, 0, 20, {}},
      {"removed over the end of one", {{5, 8}, {12, 15}}, false, 7, 13, {{5, 6}, {14, 15}}},
      {"removed from the start", {{5, 8}}, false, 5, 6, {{7, 8}}},
      {"removed from the end", {{5, 8}}, false, 8, 8, {{5, 7}}},
      {"removed beside", {{5, 8}}, false, 9, 12, {{5, 8}}},
      {"removed exactly", {{5, 8}, {10, 11}}, false, 10, 11, {{5, 8}}},
  };
  // clang-format on
  for (const CasOperation& c : cas) {
    SCOPED_TRACE(c.nom);
    bases_.Nouvelle();
    session_ = SessionDeTest{}.Creer();
    conseil_ = ConseilDeTest(5, session_);
    autre_ = ConseilDeTest(6, session_);
    // This range shares places with all the cases but the one at the last place, so an operation
    // that ignored the council would join or cut it.
    ASSERT_TRUE(ICS::CreerIndisponibiliteConseil(autre_, 0, 40));
    Remplir(c.avant);
    if (c.ajouter)
      ICS::AjouterIndisponibiliteConseil(conseil_, c.debut, c.fin);
    else
      ICS::RetirerIndisponibiliteConseil(conseil_, c.debut, c.fin);
    EXPECT_EQ(De(conseil_), c.apres);
    EXPECT_EQ(De(autre_), (Plages{{0, 40}}));  // another council's range is left alone
  }
}

// A rectangle is first day, first place, last day, last place, counted from 0. Whole days 1 to 2
// leave no gap between them and give one range, 1 * 8 + 0 = 8 to 2 * 8 + 7 = 23. Places 2 to 3
// give a range per day, 10 to 11 and 18 to 19.
TEST_F(IndisponibilitesConseil, AGridSelectionIsOneRangeOfWholeDaysOrOnePerDay) {
  struct Cas {
    const char* nom;
    ICS::TRectangleSession rectangle;
    Plages apres;
  };
  const Cas cas[] = {
      {"whole days 1 to 2", {1, 0, 2, 7}, {{8, 23}}},
      {"places 2 to 3 of days 1 to 2", {1, 2, 2, 3}, {{10, 11}, {18, 19}}},
      {"days the wrong way", {2, 2, 1, 3}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ICS::AjouterIndisponibilitesConseilRectangle(conseil_, c.rectangle, 8);
    EXPECT_EQ(De(conseil_), c.apres);
    // Removing the same rectangle must undo the adding completely; it also empties the council for
    // the next case, as the base is not renewed here.
    ICS::RetirerIndisponibilitesConseilRectangle(conseil_, c.rectangle, 8);
    EXPECT_TRUE(De(conseil_).empty());
  }
}

// Days not worked take no place in the session, so Wednesday is day 1, from place 16, and Friday
// day 3, from place 48. Noon is half-hour 24, less the 16 before 08:00: place 8 of the day; 14:00
// is place 12. Wednesday is blocked from 16 + 8 = 24 to 31, Friday from 48 to 48 + 12 - 1 = 59, so
// the midday break goes with the closed half-day.
TEST_F(IndisponibilitesConseil, TheHalfDaysTheBaseDoesNotWorkBlockTheirPartOfEachSessionDay) {
  // A week from Monday 1 September 2025; the base works Monday, Wednesday,
  // Thursday and Friday, not on Wednesday afternoons nor Friday mornings.
  const TDateTime lundi = EncodeDate(2025, 9, 1);
  TypeInfosBase& base = WinPreference::InfosBase(0);
  for (auto& j : base.JoursOuvres) j = 0;
  for (auto& m : base.MatinsNonTravailles) m = 0;
  for (auto& a : base.ApresMidisNonTravailles) a = 0;
  for (const int jour : {0, 2, 3, 4})
    base.JoursOuvres[WinJoursOuvres::IndiceDuJourDeLaDate(lundi + jour)] = 1;
  base.ApresMidisNonTravailles[WinJoursOuvres::IndiceDuJourDeLaDate(lundi + 2)] = 1;
  base.MatinsNonTravailles[WinJoursOuvres::IndiceDuJourDeLaDate(lundi + 4)] = 1;
  base.PlacesParHeure = 2;
  base.DemiPension.DebutDemiPension = 24;  // the morning ends at 12:00
  base.DemiPension.FinDemiPension = 28;    // the afternoon begins at 14:00
  // Session days of 16 places (two an hour) from 08:00 to 16:00.
  const std::uint32_t semaine = SessionDeTest{.Ident = 2,
                                              .Debut = lundi,
                                              .Jours = 7,
                                              .PlacesParJour = 16,
                                              .PlacesParHeure = 2,
                                              .PlaceRelativeAZem = 16}
                                    .Creer();
  const std::uint32_t conseil = ConseilDeTest(9, semaine);
  // The half-days are applied to the current council, so it has to be selected first.
  ASSERT_TRUE(WinConseilDeClasse::Unite().AllerA(conseil));
  ICS::CreerIndisponibilitesConseilCourantSelonDemiJournees();
  // Wednesday (second worked day): from 12:00 to the end of the day; Friday
  // (fourth): from the start of the day to 14:00.
  EXPECT_EQ(De(conseil), (Plages{{24, 31}, {48, 59}}));
}

// A session whose first day, read from the file, is no date the program
// handles (not a number, far beyond its years) cannot be read: its days are
// not counted from it, and no half-day is blocked.
TEST_F(IndisponibilitesConseil, ASessionOfNoDateBlocksNoHalfDay) {
  // With all days worked and all afternoons closed, a readable first day would give blocked
  // places; an empty result shows that the date stopped the computation.
  TypeInfosBase& base = WinPreference::InfosBase(0);
  for (auto& j : base.JoursOuvres) j = 1;
  for (auto& a : base.ApresMidisNonTravailles) a = 1;
  base.PlacesParHeure = 2;
  base.DemiPension.DebutDemiPension = 24;
  base.DemiPension.FinDemiPension = 28;
  std::uint32_t ident = 10;
  for (const TDateTime debut : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300,
                                std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(debut);
    const std::uint32_t session = SessionDeTest{.Ident = ++ident, .Debut = debut}.Creer();
    const std::uint32_t conseil = ConseilDeTest(++ident, session);
    ASSERT_NE(session * conseil, 0u);
    TSessionConseil infos;
    EXPECT_FALSE(WinSessionConseil::CopierSessionConseil(session, infos));
    ASSERT_TRUE(WinConseilDeClasse::Unite().AllerA(conseil));
    ICS::CreerIndisponibilitesConseilCourantSelonDemiJournees();
    EXPECT_EQ(De(conseil), Plages{});
  }
}

// Word i stands for place i. Given true, places 1 and 5 get both bits; word 2, already filled,
// keeps its value without B30; bit 26 goes from word 0, where the council is free; B30 on the free
// place 3 stays. Given false, places 1, 2 and 5 get B30 alone.
TEST_F(IndisponibilitesConseil, TheMaskMarksTheUnavailablePlacesNotAlreadyMarked) {
  Remplir({{1, 2}, {5, 5}});
  constexpr std::uint32_t B26 = 1u << 26, B30 = 1u << 30;
  std::vector<std::uint32_t> mots = {B26, 0, B26 | 7, B30, 0, 0};
  ICS::MarquerIndisponibilitesConseil(conseil_, true, mots);
  EXPECT_EQ(mots, (std::vector<std::uint32_t>{0, B30 | B26, B26 | 7, B30, 0, B30 | B26}));
  EXPECT_TRUE(ICS::DernierDrapeauMarquage());
  mots = {0, 0, 0, 0, 0, 0, 0, 0};
  ICS::MarquerIndisponibilitesConseil(conseil_, false, mots);
  EXPECT_EQ(mots, (std::vector<std::uint32_t>{0, B30, B30, 0, 0, B30, 0, 0}));
  EXPECT_FALSE(ICS::DernierDrapeauMarquage());
  // A range past the words given marks nothing beyond them.
  std::vector<std::uint32_t> court = {0, 0};
  ICS::MarquerIndisponibilitesConseil(conseil_, false, court);
  EXPECT_EQ(court, (std::vector<std::uint32_t>{0, B30}));
}

TEST_F(IndisponibilitesConseil, TheRangesFollowTheirSessionsNewFirstDayAndDayLength) {
  Remplir({{10, 11}, {18, 21}});
  ASSERT_TRUE(WinSessionConseil::Unite().AllerA(session_));
  // One day earlier is 8 places less: 10 to 11 becomes 2 to 3. The callback changes the record the
  // walk stands on, yet both ranges must be reached, each once.
  ICS::ParcourirIndisponibilitesDuConseil(
      conseil_, [] { return ICS::DecalerIndisponibiliteConseilCourante(1); });
  EXPECT_EQ(De(conseil_), (Plages{{2, 3}, {10, 13}}));
  // Eight places a day become six, the first two of each day gone.
  ICS::ParcourirIndisponibilitesDuConseil(
      conseil_, [] { return ICS::ChangerDureeJourIndisponibiliteConseilCourante(2, 6); });
  // The new place is the day times 6 plus the old place in the day less 2: 10 is day 1, place 2,
  // so 6; 13 is day 1, place 5, so 9.
  EXPECT_EQ(De(conseil_), (Plages{{0, 1}, {6, 9}}));
}

// The messages number the ranges in order of creation. 1 and 2 overlap and become 0 to 9; 4 runs
// past place 31 and is cut to 30 to 31; 5 begins past it, so nothing of it can be kept; 6 has lost
// its council.
TEST_F(IndisponibilitesConseil, TheChecksDropJoinAndClipRanges) {
  // Session of 4 days of 8 places: 32 places.
  Remplir({{0, 5}, {3, 9}, {20, 21}, {30, 35}, {40, 41}});
  ASSERT_TRUE(ICS::CreerIndisponibiliteConseil(autre_, 1, 1));
  // The other council disappears.
  ASSERT_TRUE(WinConseilDeClasse::Unite().AllerA(autre_));
  // Deleting the council's record directly leaves its range behind, which gives the check a range
  // without an owner.
  ASSERT_TRUE(Xi::Supprimer(WinConseilDeClasse::Unite().Handle()));
  reponses_.ReponseParDefaut(mrOk);
  // The result is false because errors were found, even though they are corrected in the same
  // call; the second check below finds none.
  EXPECT_FALSE(ICS::VerifierTableIndisponibiliteConseil(true, true));
  EXPECT_EQ(
      TextesAffiches(reponses_),
      (std::vector<std::string>{
          "Il existe des doublons pour la disponibilite de conseil : "
          "IndisponibiliteConseil : N°1;",
          "Débordement de session dans indisponibiliteConseil IndisponibiliteConseil : N°4;",
          "Débordement de session dans indisponibiliteConseil IndisponibiliteConseil : N°5;",
          "Correction impossible pour la indisponibiliteConseil IndisponibiliteConseil : N°5;",
          "NumeroConseil incorrect pour la indisponibiliteConseil IndisponibiliteConseil : N°6;",
          "Correction impossible pour la indisponibiliteConseil IndisponibiliteConseil : N°6;",
      }));
  EXPECT_EQ(De(conseil_), (Plages{{0, 9}, {20, 21}, {30, 31}}));
  EXPECT_EQ(ICS::NombreDIndisponibilitesConseil(), 3u);
  EXPECT_TRUE(ICS::VerifierTableIndisponibiliteConseil(true, true));
  // A creation for a council that is no record changes nothing.
  EXPECT_FALSE(ICS::CreerIndisponibiliteConseil(autre_, 2, 3));
  EXPECT_FALSE(ICS::CreerIndisponibiliteConseil(0, 2, 3));
  EXPECT_EQ(ICS::NombreDIndisponibilitesConseil(), 3u);
}

TEST_F(IndisponibilitesConseil, CommandCodesAndTheDump) {
  CommandesDesModifications commandes;
  ASSERT_TRUE(ICS::CreerIndisponibiliteConseil(conseil_, 3, 4));
  ASSERT_TRUE(ICS::ModifierPlacesIndisponibiliteConseilCourante(6, 7));
  // The list picks the fields to write, 0 being the record's number. The fourth argument chooses
  // how the council appears: true gives its Ident, 5, and false, in the next call, its record
  // number.
  EXPECT_EQ(ICS::DecrireIndisponibiliteConseilCourante({0, 2, 3, 4, 5}, "fin", 0, true, false),
            "IndisponibiliteConseil : N°1; Ident = 1; ConseilDeClasse = 5; PlaceDebut = '6'; "
            "PlaceFin = '7'; fin");
  EXPECT_EQ(ICS::DecrireIndisponibiliteConseilCourante({3}, "", 0, false, false),
            "IndisponibiliteConseil : ConseilDeClasse = " + std::to_string(conseil_) + ";");
  ASSERT_TRUE(ICS::SupprimerIndisponibiliteConseilCourante(false));
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x80220100, 0x80220202, 0x80220300}));
  EXPECT_EQ(WinTraitement::NomCommande(0x80220202), "CM_MODIFIER_PLACES_INDISPONIBILITECONSEIL");
  EXPECT_EQ(WinTraitement::NomCommande(0x80220301),
            "CM_SUPPRIMER_INDISPONIBILITESCONSEIL_DU_TABLEAU");
  EXPECT_FALSE(ICS::EstIndisponibiliteConseilParDefaut());
}

TEST_F(IndisponibilitesConseil, TheFileRecordsOfTheCurrentAndTheOldFormat) {
  // Four integers follow each other here: Ident, the council's Ident, first place, last place.
  // Reading turns the council's Ident into its record number and writing turns it back, so the
  // bytes must come out the same.
  const TDisposition& d = ICS::Unite().DispositionDe(V(12, 0, 9, 2));
  ASSERT_EQ(d.Taille, 16u);
  OctetsArticle f(16);
  f.Entier(0, 7).Entier(4, 5).Entier(8, 3).Entier(12, 9);
  TIndisponibiliteConseil r{};
  ASSERT_TRUE(ICS::Unite().Lire(d, f.data(), &r, 0x30, 0));
  EXPECT_EQ(r.ConseilDeClasse, conseil_);
  EXPECT_EQ(r.PlaceDebut, 3u);
  EXPECT_EQ(r.PlaceFin, 9u);
  std::vector<std::uint8_t> ecrit(16, 0);
  ASSERT_TRUE(ICS::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  f.Entier(4, 55);  // no council of that Ident: refused
  EXPECT_FALSE(ICS::Unite().Lire(d, f.data(), &r, 0, 0));

  // Before version 10: the council's place in the old file, its copy
  // recorded while the councils were read.
  WinTranslation::CreerSiAbsent();
  // The old record names its council by place in the file, so the link from place 2 to autre_ must
  // be recorded before the ranges are read.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(
      WinConseilDeClasse::Unite().Handle(), 2, autre_));
  std::vector<OctetsArticle> anciens;
  // No link is recorded for place 3, so its range is dropped and only that of place 2 is stored.
  for (const std::uint32_t ordinal : {2u, 3u}) {
    OctetsArticle a(12);
    a.Entier(0, ordinal).Entier(4, 1).Entier(8, 6);
    anciens.push_back(a);
  }
  LireAncienFormat(dossier_.fichier("Ancien.dat"), V(9, 0, 0, 0), anciens,
                   [](TFluxFichier& flux, std::uint32_t n, bool stocker) {
                     ICS::LireIndisponibilitesConseilAncienFormat(flux, n, stocker);
                   });
  EXPECT_EQ(De(autre_), (Plages{{1, 6}}));
  EXPECT_EQ(ICS::NombreDIndisponibilitesConseil(), 1u);
  WinTranslation::Liberer();
}

}  // namespace
}  // namespace zem::tests

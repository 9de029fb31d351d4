// The absence statistics: rates truncated and written with the decimal
// comma, teacher-places of co-taught courses, what lowers the perceived and
// the real rates, the row of the days without absence, the statistics
// period's ends, and one day index whatever weekday the year starts on.

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinListeAbsences.h"
#include "features/absences/WinStatAbsences.h"
#include "framework/Format.h"
#include "framework/Regional.h"

#include <cmath>
#include <functional>

namespace zem::tests {
namespace {

namespace St = WinStatAbsences;

class StatAbsences : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    St::Initialiser();
    lundi_ = WinPreference::InfosBaseCourante().DateDebutAnnee;
    // Week 3, Monday to Friday.
    WA::DateDebutStatistiques = lundi_ + 14;
    WA::DateFinStatistiques = lundi_ + 18;
    ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsence(motif_));
    WinMotifAbsence::Unite().Tampon()->StatutMotif = 1;  // personal
    ASSERT_TRUE(Xi::Modifier(WinMotifAbsence::Unite().Handle()));
    ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Formation"));
    administratif_ = WinMotifAbsence::Unite().NumeroCourant();
    WinMotifAbsence::Unite().Tampon()->StatutMotif = 0;
    ASSERT_TRUE(Xi::Modifier(WinMotifAbsence::Unite().Handle()));
  }
  void TearDown() override {
    St::Vider();
    Absen::TearDown();
  }
  static std::int32_t C(std::int32_t g, int semaine) { return WA::PlaceAbsenceDePlaceGrille(g, semaine); }
  // The row of a day of week 3 (0 Monday).
  const TLigneStatAbsence* Jour(int jour) const {
    for (const TLigneStatAbsence& l : St::Lignes())
      if (!l.SansAbsence && l.Date == lundi_ + 14 + jour) return &l;
    return nullptr;
  }
  TDateTime lundi_ = 0;
  std::uint32_t administratif_ = 0;
};

TEST(TauxAbsence, RatesAreTruncatedToTwoDecimalsWithTheDecimalComma) {
  struct Cas {
    std::uint32_t x, y;
    const char* texte;
  };
  for (const Cas& k : {Cas{1, 3, "33,33%"}, Cas{2, 3, "66,66%"}, Cas{1, 2, "50%"},
                       Cas{1, 10, "10%"}, Cas{3, 40, "7,5%"}, Cas{0, 5, "0,00%"},
                       Cas{5, 0, "0,00%"}, Cas{3, 3, "100%"},
                       // A large school's year: x x 10000 passes 32 bits.
                       Cas{600000, 1200000, "50%"}}) {
    SCOPED_TRACE(std::to_string(k.x) + "/" + std::to_string(k.y));
    EXPECT_EQ(St::Taux(k.x, k.y), k.texte);
  }
}

TEST_F(StatAbsences, PlacesNotHeldReplacedAndAdministrativeByDay) {
  // Monday: Dupont 1..3 (3 places). Tuesday: Martin 0..1. Wednesday: a
  // course co-taught by Dupont and Martin, 2 places.
  Cours({dupont_}, 1, 3);
  Cours({martin_}, Mardi, 2);
  Cours({dupont_, martin_}, Mercredi, 2, true);
  struct Cas {
    const char* nom;
    std::function<void()> absences;
    int jour;
    std::uint32_t prevu, nonAssure, remplace, administratif;
    const char *absence, *percu, *reel;
  };
  const std::vector<Cas> cas = {
      {"one place of three, nothing decided", [&] { Absence(dupont_, C(1, 3), C(1, 3)); }, 0, 3, 1,
       0, 0, "33,33%", "33,33%", "33,33%"},
      {"a substitute lowers the perceived rate only",
       [&] { Absence(dupont_, C(1, 3), C(2, 3), static_cast<std::int32_t>(durand_)); }, 0, 3, 2,
       2, 0, "66,66%", "0,00%", "66,66%"},
      {"supervised study is no replacement", [&] { Absence(dupont_, C(1, 3), C(3, 3), -1); }, 0, 3,
       3, 0, 0, "100%", "100%", "100%"},
      {"an administrative reason lowers the real rate only",
       [&] { EXPECT_TRUE(A::CreerAbsence(C(Mardi, 3), C(Mardi, 3), administratif_, martin_, 0, matiere_)); },
       1, 2, 1, 0, 1, "50%", "50%", "0,00%"},
      {"both co-teachers absent: every teacher-place counts",
       [&] {
         Absence(dupont_, C(Mercredi, 3), C(Mercredi + 9, 3));
         Absence(martin_, C(Mercredi, 3), C(Mercredi + 9, 3));
       },
       2, 4, 4, 0, 0, "100%", "100%", "100%"},
      {"one co-teacher absent: the course is maintained", [&] { Absence(dupont_, C(Mercredi, 3), C(Mercredi + 9, 3)); },
       2, 4, 2, 2, 0, "50%", "0,00%", "50%"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    SupprimerAbsences();
    k.absences();
    St::CalculerStatistiques();
    const TLigneStatAbsence* l = Jour(k.jour);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Prevu, k.prevu);
    EXPECT_EQ(l->NonAssure, k.nonAssure);
    EXPECT_EQ(l->Remplace, k.remplace);
    EXPECT_EQ(l->Administratif, k.administratif);
    EXPECT_EQ(St::TexteTauxAbsence(*l), k.absence);
    EXPECT_EQ(St::TexteTauxPercu(*l), k.percu);
    EXPECT_EQ(St::TexteTauxReel(*l), k.reel);
    EXPECT_EQ(St::Totaux().NonAssure, k.nonAssure);
  }
}

TEST_F(StatAbsences, TheDaysWithoutAbsenceGatherOnOneRow) {
  Cours({dupont_}, 1, 3);
  Cours({dupont_}, Mardi + 1, 1);
  // No absence: the five days on one row, with their planned places.
  St::CalculerStatistiques();
  ASSERT_EQ(St::Lignes().size(), 1u);
  EXPECT_TRUE(St::Lignes()[0].SansAbsence);
  EXPECT_EQ(St::TexteDate(St::Lignes()[0]), "5 jours");
  EXPECT_EQ(St::TexteJour(St::Lignes()[0]), "");
  EXPECT_EQ(St::Lignes()[0].Prevu, 4u);
  EXPECT_EQ(St::Totaux().Prevu, 4u);
  EXPECT_EQ(St::TexteTotalTauxAbsence(), "0,00%");
  // An absence on Monday, the period Monday and Tuesday: Tuesday alone,
  // named, on the row without absence, which comes first.
  Absence(dupont_, C(0, 3), C(9, 3));
  WA::DateFinStatistiques = lundi_ + 15;
  St::CalculerStatistiques();
  ASSERT_EQ(St::Lignes().size(), 2u);
  EXPECT_TRUE(St::Lignes()[0].SansAbsence);
  EXPECT_EQ(St::TexteDate(St::Lignes()[0]), FormatDateTime("dd/mm/yyyy", lundi_ + 15));
  EXPECT_EQ(St::TexteJour(St::Lignes()[0]), Regional().NomsJoursCourts[2]);
  EXPECT_EQ(St::Lignes()[1].Date, lundi_ + 14);
  EXPECT_EQ(St::TexteTotalTauxAbsence(), "75%");
}

TEST_F(StatAbsences, OneDayIndexWhateverWeekdayTheYearStartsOn) {
  // The year starts on a Wednesday: its day 0 is a Wednesday, and the
  // base's worked days count from it. The planned places of the period are
  // those of its days, with or without absence.
  TypeInfosBase& infos = WinPreference::InfosBase(0);
  infos.DateDebutAnnee = lundi_ + 2;
  lundi_ = infos.DateDebutAnnee;
  Cours({dupont_}, 1, 3);
  Cours({dupont_}, Mardi + 1, 2);
  Cours({martin_}, Jeudi + 1, 1);
  Absence(dupont_, C(1, 3), C(1, 3));
  WA::DateDebutStatistiques = lundi_ + 14;
  WA::DateFinStatistiques = lundi_ + 20;
  St::CalculerStatistiques();
  std::uint32_t somme = 0;
  for (const TLigneStatAbsence& l : St::Lignes()) somme += l.Prevu;
  EXPECT_EQ(St::Totaux().Prevu, 6u);
  EXPECT_EQ(somme, St::Totaux().Prevu);
  ASSERT_NE(Jour(0), nullptr);
  EXPECT_EQ(Jour(0)->Prevu, 3u);
}

TEST_F(StatAbsences, TheStatisticsPeriodKeepsAStartOnTheLastDay) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TDateTime derniere = std::floor(infos.DateFinAnnee);
  WA::DateDebutStatistiques = derniere;
  WA::DateFinStatistiques = derniere;
  St::AjusterDates();
  EXPECT_EQ(WA::DateDebutStatistiques, derniere);
  // A start past the end pulls the end; an end before the start pulls it.
  ASSERT_TRUE(St::FixerDateDebut(lundi_ + 20));
  ASSERT_TRUE(St::FixerDateFin(lundi_ + 10));
  EXPECT_EQ(WA::DateDebutStatistiques, lundi_ + 10);
  EXPECT_EQ(WA::DateFinStatistiques, lundi_ + 10);
  ASSERT_TRUE(St::FixerDateDebut(lundi_ + 12));
  EXPECT_EQ(WA::DateFinStatistiques, lundi_ + 12);
  EXPECT_FALSE(St::FixerDateDebut(derniere + 1));
  // The absences' period keeps a start on the last day too.
  TDateTime debut = derniere, fin = derniere;
  WinListeAbsences::AjusterDates(debut, fin);
  EXPECT_EQ(debut, derniere);
}

}  // namespace
}  // namespace zem::tests

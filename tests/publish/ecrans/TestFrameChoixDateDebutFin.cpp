// The period frame on the mail merge's small school, with a calendar of its
// own: the entries of its list (the year, today, the runs of a calendar's
// periods, the months between the bounds), the dates brought within the
// bounds, the entry matching the dates, and the start and end dragging each
// other along.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "publish/letters/PublipostageDeTest.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "publish/ecrans/FrameChoixDateDebutFin.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem::tests {
namespace {

using Entree = std::tuple<std::string, TDateTime, TDateTime>;

TDateTime Jour(int a, int m, int j) { return EncodeDate(a, m, j); }
const TDateTime FinDeJour = EncodeTime(23, 59, 59, 999);

TypeDomaineHebdomadaire Semaines(std::initializer_list<std::pair<int, int>> suites) {
  TypeDomaineHebdomadaire d;
  for (const auto& [a, b] : suites) d += TypeDomaineHebdomadaire::Intervalle(a, b);
  return d;
}

class FramePeriode : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    FrameChoixDateDebutFin::Initialiser();
    horloge_ = DefinirHorloge([this] { return aujourdhui_; });
    frame_ = TXeCustomFrame::Creer<TFrameChoixDates>(nullptr);
    frame_->SurChangementPeriode = [this](TFrameChoixDates&, TDateTime d, TDateTime f) {
      signales_.emplace_back(d, f);
    };
  }
  void TearDown() override {
    delete frame_;
    DefinirHorloge(horloge_);
    PublipostageDeTest::TearDown();
  }
  void Calendrier(const char* nom, std::uint32_t rang) {
    ASSERT_TRUE(WinCalendrier::CreerCalendrier(nom, WinCalendrier::ModelePersonnalise, rang));
    calendrier_ = WinCalendrier::Unite().NumeroCourant();
    ASSERT_TRUE(WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(calendrier_));
  }
  std::vector<Entree> Entrees() const {
    std::vector<Entree> e;
    for (const auto& p : frame_->Periodes()) e.emplace_back(p->Libelle, p->Debut, p->Fin);
    EXPECT_EQ(frame_->ComboPeriode->count(), static_cast<int>(e.size()));
    return e;
  }
  static std::string Mois(int m, int a) { return WinParametre::NomMoisLong(m) + " " + std::to_string(a); }
  std::string Libelle() const {
    std::string l = "?";
    frame_->LibellePeriode(l);
    return l;
  }

  // A school year from Monday 1 September 2025, its 52 weeks.
  const TDateTime debutAnnee_ = Jour(2025, 9, 1), finAnnee_ = Jour(2026, 8, 30);
  TDateTime aujourdhui_ = Jour(2026, 3, 10) + 0.4;
  THorloge horloge_;
  TFrameChoixDates* frame_ = nullptr;
  std::uint32_t calendrier_ = 0;
  std::vector<std::pair<TDateTime, TDateTime>> signales_;
};

TEST_F(FramePeriode, TheListHoldsTheYearTodayThePeriodsByRunsAndTheMonths) {
  Calendrier("Libre", 1);
  ASSERT_TRUE(WinPeriode::CreerPeriode("Stage", Semaines({{1, 4}, {10, 12}}), calendrier_));
  ASSERT_TRUE(WinPeriode::CreerPeriode("Toute l'année", Semaines({{1, 52}}), calendrier_));
  ASSERT_TRUE(WinPeriode::CreerPeriode("Option", Semaines({{20, 23}}), calendrier_));
  // A name as long as a period's name goes (25): its runs' numbers whole.
  ASSERT_TRUE(WinPeriode::CreerPeriode("Accompagnement personnali", Semaines({{30, 31}, {40, 40}}),
                                       calendrier_));
  frame_->Initialiser(debutAnnee_, finAnnee_, debutAnnee_, finAnnee_, debutAnnee_, finAnnee_);
  std::vector<Entree> attendu = {
      {Traduction::Traduire("FicAbsenAnneeComplete"), debutAnnee_, finAnnee_},
      {Traduction::Traduire("FicAbsenAujourdhui"), Jour(2026, 3, 10), Jour(2026, 3, 10)},
      {"Stage (1)", debutAnnee_, debutAnnee_ + 27},
      {"Stage (2)", debutAnnee_ + 63, debutAnnee_ + 83},
      {"Option", debutAnnee_ + 133, debutAnnee_ + 160},
      {"Accompagnement personnali (1)", debutAnnee_ + 203, debutAnnee_ + 216},
      {"Accompagnement personnali (2)", debutAnnee_ + 273, debutAnnee_ + 279},
  };
  for (int i = 0; i < 12; ++i) {
    const int m = (8 + i) % 12 + 1, a = m >= 9 ? 2025 : 2026;
    attendu.emplace_back(Mois(m, a), Jour(a, m, 1),
                         i == 11 ? finAnnee_ : Jour(a, m, JoursDansMois(a, m)) + FinDeJour);
  }
  EXPECT_EQ(Entrees(), attendu);
  // The year's dates: its entry selected, the first that matches.
  EXPECT_EQ(frame_->ComboPeriode->ItemIndex(), 0);
  EXPECT_EQ(Libelle(), Traduction::Traduire("FicAbsenAnneeComplete"));
}

TEST_F(FramePeriode, BoundsOfASchoolYearGiveElevenMonthsAndNeitherYearNorTodayOutside) {
  // Today in the summer, after the bounds; the year reaches beyond them.
  aujourdhui_ = Jour(2026, 7, 20);
  frame_->Initialiser(debutAnnee_, finAnnee_, debutAnnee_, Jour(2026, 7, 5), debutAnnee_,
                      Jour(2026, 7, 5));
  const std::vector<Entree> e = Entrees();
  ASSERT_EQ(e.size(), 11u);
  EXPECT_EQ(e.front(), Entree(Mois(9, 2025), Jour(2025, 9, 1), Jour(2025, 9, 30) + FinDeJour));
  EXPECT_EQ(e[4], Entree(Mois(1, 2026), Jour(2026, 1, 1), Jour(2026, 1, 31) + FinDeJour));
  EXPECT_EQ(e.back(), Entree(Mois(7, 2026), Jour(2026, 7, 1), Jour(2026, 7, 5)));
  // The first month starts at the lower bound when it is later.
  frame_->Initialiser(debutAnnee_, finAnnee_, Jour(2025, 9, 3) + 0.5, Jour(2025, 10, 5),
                      debutAnnee_, finAnnee_);
  EXPECT_EQ(Entrees(), (std::vector<Entree>{
                           {Mois(9, 2025), Jour(2025, 9, 3) + 0.5, Jour(2025, 9, 30) + FinDeJour},
                           {Mois(10, 2025), Jour(2025, 10, 1), Jour(2025, 10, 5)}}));
}

TEST_F(FramePeriode, DatesOutOfTheBoundsComeBackAsTheBoundsAndTheMatchingEntryIsSelected) {
  const TDateTime min = Jour(2025, 9, 1), max = Jour(2026, 7, 5);
  struct Cas {
    TDateTime Debut, Fin;
    TDateTime DebutAttendu, FinAttendue;
    std::string Libelle;
  };
  const Cas cas[] = {
      // Out of the bounds on both sides: the bounds, which are no entry.
      {Jour(2025, 8, 1), Jour(2026, 8, 1), min, max, ""},
      // A start equal to the upper bound is kept.
      {max, max, max, max, ""},
      // March whole: its entry.
      {Jour(2026, 3, 1), Jour(2026, 3, 31) + FinDeJour, Jour(2026, 3, 1),
       Jour(2026, 3, 31) + FinDeJour, Mois(3, 2026)},
      // March to its last day's midnight: no entry matches exactly.
      {Jour(2026, 3, 1), Jour(2026, 3, 31), Jour(2026, 3, 1), Jour(2026, 3, 31), ""},
      // Today.
      {Jour(2026, 3, 10), Jour(2026, 3, 10), Jour(2026, 3, 10), Jour(2026, 3, 10),
       Traduction::Traduire("FicAbsenAujourdhui")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Libelle);
    frame_->Initialiser(debutAnnee_, finAnnee_, min, max, c.Debut, c.Fin);
    EXPECT_EQ(frame_->Debut(), c.DebutAttendu);
    EXPECT_EQ(frame_->Fin(), c.FinAttendue);
    EXPECT_EQ(frame_->DateDebutPicker->Date(), std::floor(c.DebutAttendu));
    EXPECT_EQ(frame_->DateFinPicker->Date(), std::floor(c.FinAttendue));
    EXPECT_EQ(Libelle(), c.Libelle);
    EXPECT_EQ(frame_->ComboPeriode->ItemIndex() < 0, c.Libelle.empty());
  }
  // The pickers are bounded alike, and setting them told the owner nothing.
  EXPECT_EQ(XebsSkinDateEdit::DepuisQDate(frame_->DateDebutPicker->minimumDate()), min);
  EXPECT_EQ(XebsSkinDateEdit::DepuisQDate(frame_->DateFinPicker->maximumDate()), max);
  EXPECT_TRUE(signales_.empty());
  // Bounds narrowed below the pickers' old ones are taken whole.
  frame_->Initialiser(debutAnnee_, finAnnee_, Jour(2024, 9, 1), Jour(2024, 12, 1), 0, 0);
  EXPECT_EQ(frame_->Debut(), Jour(2024, 9, 1));
  EXPECT_EQ(frame_->Fin(), Jour(2024, 12, 1));
  EXPECT_EQ(frame_->DateFinPicker->Date(), Jour(2024, 12, 1));
}

TEST_F(FramePeriode, TheStartDragsTheEndAlongAndTheEndTheStart) {
  frame_->Initialiser(debutAnnee_, finAnnee_, debutAnnee_, finAnnee_, Jour(2026, 3, 1),
                      Jour(2026, 3, 31) + FinDeJour);
  ASSERT_EQ(Libelle(), Mois(3, 2026));
  // A start after the end: the end follows.
  frame_->DateDebutPicker->SetDate(Jour(2026, 4, 10));
  EXPECT_EQ(frame_->Fin(), Jour(2026, 4, 10));
  EXPECT_EQ(frame_->DateFinPicker->Date(), Jour(2026, 4, 10));
  EXPECT_EQ(Libelle(), "");
  // An end before the start: the start follows.
  frame_->DateFinPicker->SetDate(Jour(2026, 3, 10));
  EXPECT_EQ(frame_->Debut(), Jour(2026, 3, 10));
  EXPECT_EQ(frame_->DateDebutPicker->Date(), Jour(2026, 3, 10));
  EXPECT_EQ(Libelle(), Traduction::Traduire("FicAbsenAujourdhui")) << "the dates are today's";
  // An end moved within the period leaves the start.
  frame_->DateFinPicker->SetDate(Jour(2026, 3, 20));
  EXPECT_EQ(frame_->Debut(), Jour(2026, 3, 10));
  EXPECT_EQ(signales_, (std::vector<std::pair<TDateTime, TDateTime>>{
                           {Jour(2026, 4, 10), Jour(2026, 4, 10)},
                           {Jour(2026, 3, 10), Jour(2026, 3, 10)},
                           {Jour(2026, 3, 10), Jour(2026, 3, 20)}}));
  // An entry picked from the list: its dates, shown by both pickers.
  signales_.clear();
  const int fevrier = frame_->ComboPeriode->IndiceDe(Mois(2, 2026));
  ASSERT_GE(fevrier, 0);
  frame_->ComboPeriode->SetItemIndex(fevrier);
  frame_->ComboPeriodeChange();
  EXPECT_EQ(signales_, (std::vector<std::pair<TDateTime, TDateTime>>{
                           {Jour(2026, 2, 1), Jour(2026, 2, 28) + FinDeJour}}));
  EXPECT_EQ(frame_->DateDebutPicker->Date(), Jour(2026, 2, 1));
  EXPECT_EQ(frame_->DateFinPicker->Date(), Jour(2026, 2, 28));
  // No entry selected: nothing changes, nothing is told.
  signales_.clear();
  frame_->ComboPeriode->SetItemIndex(-1);
  frame_->ComboPeriodeChange();
  EXPECT_TRUE(signales_.empty());
  EXPECT_EQ(frame_->Debut(), Jour(2026, 2, 1));
}

}  // namespace
}  // namespace zem::tests

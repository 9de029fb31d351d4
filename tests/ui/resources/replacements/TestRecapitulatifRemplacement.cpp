// The summary of replacements: the pieces of courses each substitute
// replaced within the absence period, cut by week, with their places split
// into priority 1, priority 2, in the establishment anyway and other; the
// total rows, the totals, the levels and the texts. Building it writes
// nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinListeAbsences.h"
#include "framework/DateHeure.h"
#include "support/HorlogeFixe.h"
#include "store/ModesConsultation.h"
#include "store/WinFichier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinSalle.h"
#include "ui/resources/replacements/WinAffRecapitulatifRemplacement.h"

namespace zem::tests {
namespace {

namespace RecapR = WinAffRecapitulatifRemplacement;

class RecapitulatifRemplacements : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    WA::DateDebutAbsences = infos.DateDebutAnnee;
    WA::DateFinAbsences = infos.DateFinAnnee;
  }
  void TearDown() override {
    RecapR::DetruireRecapitulatif();
    Absen::TearDown();
  }
  // A row as (substitute, first and last place, P1, P2, Etab, Autre, total).
  struct Vue {
    std::uint32_t Remplacant;
    bool Total;
    std::int32_t Debut, Fin, P1, P2, Etab, Autre, Nombre;
    bool operator==(const Vue&) const = default;
  };
  static std::vector<Vue> Lignes() {
    std::vector<Vue> v;
    for (const TLigneRecapitulatif& l : RecapR::Lignes())
      v.push_back({l.NumeroRemplacant, l.EstTotal, l.PlaceDebut, l.PlaceFin, l.NombreP1,
                   l.NombreP2, l.NombreEtab, l.NombreAutre, l.NombreTotal});
    return v;
  }
  friend void PrintTo(const Vue& v, std::ostream* os) {
    *os << "{" << v.Remplacant << (v.Total ? " total " : " ") << v.Debut << ".." << v.Fin << " P1 "
        << v.P1 << " P2 " << v.P2 << " E " << v.Etab << " A " << v.Autre << " = " << v.Nombre
        << "}";
  }
};

// A case of the pieces replaced: what the base holds besides the fixture's
// (Martin replaces Dupont), and Martin's rows as (first place, last place).
class RecapitulatifRemplacements;
struct CasPieces {
  const char* nom;
  std::function<void(RecapitulatifRemplacements&)> preparer;
  std::vector<std::array<std::int32_t, 2>> places;
};
void PrintTo(const CasPieces& c, std::ostream* os) { *os << c.nom; }

class PiecesRemplacees : public RecapitulatifRemplacements, public ::testing::WithParamInterface<CasPieces> {
 public:
  using Absen::Absence;
  using Absen::Cours;
  std::int32_t Martin() const { return static_cast<std::int32_t>(martin_); }
  std::uint32_t Dupont() const { return dupont_; }
  std::int32_t Durand() const { return static_cast<std::int32_t>(durand_); }
};

TDateTime LundiDeRentree() { return WinPreference::InfosBaseCourante().DateDebutAnnee; }

const CasPieces CasDesPieces[] = {
    {"an absence over two weeks is read week by week: the Tuesday course twice",
     [](RecapitulatifRemplacements& r) {
       auto& t = static_cast<PiecesRemplacees&>(r);
       t.Cours({t.Dupont()}, Mardi, 2);
       t.Absence(t.Dupont(), 0, S + 2 * Ppj + 9, t.Martin());
     },
     {{Ppj, Ppj + 1}, {S + Ppj, S + Ppj + 1}}},
    {"Friday to the first place of the next week: that one place is a piece",
     [](RecapitulatifRemplacements& r) {
       auto& t = static_cast<PiecesRemplacees&>(r);
       t.Cours({t.Dupont()}, 0, 1);
       t.Absence(t.Dupont(), 4 * Ppj, S, t.Martin());
     },
     {{S, S}}},
    {"a course beginning before the absence counts from the absence's first place",
     [](RecapitulatifRemplacements& r) {
       auto& t = static_cast<PiecesRemplacees&>(r);
       t.Cours({t.Dupont()}, Mardi, 4);
       t.Absence(t.Dupont(), Ppj + 2, Ppj + 7, t.Martin());
     },
     {{Ppj + 2, Ppj + 3}}},
    {"a course running past the absence's end counts up to its last place",
     [](RecapitulatifRemplacements& r) {
       auto& t = static_cast<PiecesRemplacees&>(r);
       t.Cours({t.Dupont()}, Mardi + 1, 4);
       t.Absence(t.Dupont(), 0, Ppj + 2, t.Martin());
     },
     {{Ppj + 1, Ppj + 2}}},
    {"a course on a public holiday is not replaced",
     [](RecapitulatifRemplacements& r) {
       auto& t = static_cast<PiecesRemplacees&>(r);
       t.Cours({t.Dupont()}, Mardi, 2);
       t.Cours({t.Dupont()}, Mercredi, 1);
       ASSERT_TRUE(WinJourFerie::CreerJourFerie(LundiDeRentree() + 1, LundiDeRentree() + 1));
       t.Absence(t.Dupont(), 0, 5 * Ppj - 1, t.Martin());
     },
     {{2 * Ppj, 2 * Ppj}}},
    {"a week outside the course's weeks gives nothing",
     [](RecapitulatifRemplacements& r) {
       auto& t = static_cast<PiecesRemplacees&>(r);
       t.Cours({t.Dupont()}, Mardi, 2, false, 2, 52);
       t.Absence(t.Dupont(), 0, S + 5 * Ppj - 1, t.Martin());
     },
     {{S + Ppj, S + Ppj + 1}}},
    {"a parent course is skipped",
     [](RecapitulatifRemplacements& r) {
       auto& t = static_cast<PiecesRemplacees&>(r);
       const std::uint32_t parent = t.Cours({t.Dupont()}, Mardi, 2);
       ASSERT_TRUE(WinCours::AllerAuCours(parent));
       WinCours::Unite().Tampon()->Parente = 1;
       ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
       t.Cours({t.Dupont()}, Jeudi, 1);
       t.Absence(t.Dupont(), 0, 5 * Ppj - 1, t.Martin());
     },
     {{3 * Ppj, 3 * Ppj}}},
    {"courses outside the period are left out",
     [](RecapitulatifRemplacements& r) {
       auto& t = static_cast<PiecesRemplacees&>(r);
       t.Cours({t.Dupont()}, Mardi, 2);
       t.Absence(t.Dupont(), 0, 2 * S - 1, t.Martin());
       WA::DateDebutAbsences = LundiDeRentree() + 7;
       WA::DateFinAbsences = LundiDeRentree() + 8;
     },
     {{S + Ppj, S + Ppj + 1}}},
    {"an absence without substitute or replaced by another teacher is not his",
     [](RecapitulatifRemplacements& r) {
       auto& t = static_cast<PiecesRemplacees&>(r);
       t.Cours({t.Dupont()}, Mardi, 2);
       t.Absence(t.Dupont(), 0, Ppj + 9);
       t.Absence(t.Dupont(), 2 * S, 2 * S + Ppj + 9, t.Durand());
     },
     {}},
};

TEST_P(PiecesRemplacees, PiecesOfCoursesReplacedWithinThePeriod) {
  const CasPieces& c = GetParam();
  c.preparer(*this);
  const auto absences = Absences(dupont_);
  const int modifiee = modifiee_;
  RecapR::ConstruireRecapitulatif({martin_, durand_}, 2, true);
  std::vector<std::array<std::int32_t, 2>> places;
  for (const TLigneRecapitulatif& l : RecapR::Lignes())
    if (l.NumeroRemplacant == martin_ && !l.EstTotal) places.push_back({l.PlaceDebut, l.PlaceFin});
  EXPECT_EQ(places, c.places);
  // A total row first for a substitute with replacements; none without.
  bool total = false;
  for (const TLigneRecapitulatif& l : RecapR::Lignes())
    if (l.NumeroRemplacant == martin_) {
      total = l.EstTotal;
      break;
    }
  EXPECT_EQ(total, !c.places.empty());
  // Nothing written: the absences as they were, the base not modified.
  EXPECT_EQ(Absences(dupont_), absences);
  EXPECT_EQ(modifiee_, modifiee);
}

INSTANTIATE_TEST_SUITE_P(Cas, PiecesRemplacees, ::testing::ValuesIn(CasDesPieces));

TEST_F(RecapitulatifRemplacements, PlacesAreClassedByRangesThenPresenceAndAddUpInTotals) {
  // Dupont's Tuesday course of three places 2..4, and a Thursday course.
  const std::uint32_t mardi = Cours({dupont_}, Mardi + 2, 3);
  Cours({dupont_}, Jeudi, 2);
  // Martin: priority 1 over places 2..3 of Tuesday in week 1 only; priority
  // 2 over Thursday's first place; he teaches on Tuesday afternoon.
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(0, martin_, 3, Mardi + 2, Mardi + 3,
                                                   TypeDomaineHebdomadaire::Intervalle(1, 1)));
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(0, martin_, 4, Jeudi, Jeudi,
                                                   TypeDomaineHebdomadaire::Intervalle(1, 52)));
  Cours({martin_}, Mardi + 7, 1);
  // Week 1 and week 2, Martin replacing; Durand replaces one course in week 3.
  const std::uint32_t a1 = Absence(dupont_, 0, S - 1, static_cast<std::int32_t>(martin_));
  const std::uint32_t a2 = Absence(dupont_, S, 2 * S - 1, static_cast<std::int32_t>(martin_));
  Absence(dupont_, 2 * S + Ppj, 2 * S + Ppj + 9, static_cast<std::int32_t>(durand_));
  // A class and a room with Dupont in the Tuesday course.
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinSalle::CreerSalle("S1"));
  const std::uint32_t salle = WinSalle::Unite().NumeroCourant();
  const auto annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(mardi, classe,
                                                       WinRelationCoursRessource::Classe, annee));
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(mardi, salle,
                                                       WinRelationCoursRessource::Salle, annee));

  RecapR::ConstruireRecapitulatif({martin_, durand_}, 2, true);
  const bool martinAvant = WinRessource::RangRessource(TGenreRessource::Professeur, martin_) <
                           WinRessource::RangRessource(TGenreRessource::Professeur, durand_);
  const std::vector<Vue> martin = {
      {martin_, true, 0, 0, 2, 2, 4, 2, 10},
      // Tuesday of week 1: two places of priority 1, one in the establishment.
      {martin_, false, Mardi + 2, Mardi + 4, 2, 0, 1, 0, 3},
      // Thursday of week 1: priority 2, then nothing.
      {martin_, false, Jeudi, Jeudi + 1, 0, 1, 0, 1, 2},
      // Week 2: the priority-1 range is over, he is there on Tuesday.
      {martin_, false, S + Mardi + 2, S + Mardi + 4, 0, 0, 3, 0, 3},
      {martin_, false, S + Jeudi, S + Jeudi + 1, 0, 1, 0, 1, 2},
  };
  // Durand has no range and no course: everything is other.
  const std::vector<Vue> durand = {{durand_, true, 0, 0, 0, 0, 0, 3, 3},
                                   {durand_, false, 2 * S + Mardi + 2, 2 * S + Mardi + 4, 0, 0, 0, 3, 3}};
  std::vector<Vue> attendu = martinAvant ? martin : durand;
  for (const Vue& v : martinAvant ? durand : martin) attendu.push_back(v);
  EXPECT_EQ(Lignes(), attendu);
  EXPECT_EQ(RecapR::TotalP1(), 2);
  EXPECT_EQ(RecapR::TotalP2(), 2);
  EXPECT_EQ(RecapR::TotalEtab(), 4);
  EXPECT_EQ(RecapR::TotalAutre(), 5);
  // The replaced course's class and room; the absences of Martin's rows.
  const TLigneRecapitulatif* l = nullptr;
  for (const TLigneRecapitulatif& x : RecapR::Lignes())
    if (!x.EstTotal && x.PlaceDebut == Mardi + 2) l = &x;
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(RecapR::TexteClasses(*l), "6A");
  EXPECT_EQ(l->Salle, salle);
  EXPECT_EQ(l->NumeroProfesseurAbsent, dupont_);
  EXPECT_EQ(l->MatiereCours, maths_);
  EXPECT_EQ(RecapR::AbsencesDuRemplacant(martin_), (std::vector<std::uint32_t>{a1, a1, a2, a2}));

  // Levels: the substitutes' rows only, then every row; one substitute
  // expanded alone.
  RecapR::ConstruireRecapitulatif({martin_, durand_}, 1, true);
  EXPECT_EQ(RecapR::NombreLignesVisibles(), 2u);
  EXPECT_FALSE(RecapR::EstRemplacantDeploye(martin_));
  RecapR::DeployerRemplacant(martin_, true);
  EXPECT_TRUE(RecapR::EstRemplacantDeploye(martin_));
  EXPECT_EQ(RecapR::NombreLignesVisibles(), 6u);
  const TLigneRecapitulatif* premiere = RecapR::LigneVisible(1);
  ASSERT_NE(premiere, nullptr);
  EXPECT_TRUE(premiere->EstTotal);
  RecapR::DeployerRemplacants({martin_, durand_}, 2);
  EXPECT_EQ(RecapR::NombreLignesVisibles(), 7u);
  EXPECT_EQ(RecapR::LigneVisible(8), nullptr);
  // Every substitute of the base who replaced in the period.
  std::vector<std::uint32_t> tous = {martin_, durand_};
  std::sort(tous.begin(), tous.end());
  EXPECT_EQ(RecapR::ListerRemplacantsDuRecapitulatif(), tous);
  // An empty list: no row, no total.
  RecapR::ConstruireRecapitulatif({}, 1, true);
  EXPECT_TRUE(RecapR::EstVide());
  EXPECT_EQ(RecapR::TotalAutre(), 0);
}

// The weeks a consultation mode may see, around today: from the start of
// today's school week (a Monday here), the weeks before and after it,
// never outside the year.
TEST(PeriodeEnConsultation, TheBoundsAroundToday) {
  const TDateTime f = EncodeDate(2025, 9, 1), l = EncodeDate(2026, 6, 30);
  struct Cas {
    const char* nom;
    TDateTime aujourdhui;
    std::int32_t avant, apres;
    TDateTime debut, fin;
  };
  const Cas cas[] = {
      {"a Wednesday, the defaults: this week and the next",
       EncodeDate(2025, 10, 15), 0, 1, EncodeDate(2025, 10, 13), EncodeDate(2025, 10, 26)},
      {"a Monday, one week before and none after", EncodeDate(2025, 10, 13), 1, 0,
       EncodeDate(2025, 10, 6), EncodeDate(2025, 10, 19)},
      {"a Sunday belongs to the week of its Monday", EncodeDate(2025, 10, 19), 0, 0,
       EncodeDate(2025, 10, 13), EncodeDate(2025, 10, 19)},
      {"before the year: its first weeks", EncodeDate(2025, 8, 20), 3, 1, f,
       EncodeDate(2025, 9, 14)},
      {"after the year: its last days", EncodeDate(2026, 7, 10), 0, 4,
       EncodeDate(2026, 6, 24), l},
      {"the year's last week, cut at its last day", EncodeDate(2026, 6, 29), 0, 1,
       EncodeDate(2026, 6, 29), l},
      {"the year's first week with weeks before: from its first day",
       EncodeDate(2025, 9, 3), 2, 0, f, EncodeDate(2025, 9, 7)},
      {"counts past a year (every feature allowed): the whole year",
       EncodeDate(2025, 12, 3), 0x01010101, 0x01010101, f, l},
      {"negative counts are none", EncodeDate(2025, 12, 3), -5, -5, EncodeDate(2025, 12, 1),
       EncodeDate(2025, 12, 7)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TDateTime debut = 0, fin = 0;
    WinListeAbsences::BornesConsultation(f, l, c.aujourdhui + 0.6, c.avant, c.apres, debut, fin);
    EXPECT_EQ(debut, c.debut);
    EXPECT_EQ(fin, c.fin);
  }
}

// In consultation mode, the period of the absence windows stays within the
// weeks the mode shows: a date picked outside them changes nothing, the
// stored dates are brought back within them, the combo offers the year alone.
TEST_F(RecapitulatifRemplacements, InConsultationThePeriodStaysAroundToday) {
  const TDateTime premier = LundiDeRentree();
  const TDateTime mercredi = premier + 7 * 6 + 2;  // the Wednesday of week 7
  const HorlogeFixe horloge(mercredi + 0.4);
  const TypeFonctionnalitesConsultation session = ModesConsultation::FonctionnalitesSession;
  ModesConsultation::FonctionnalitesSession = ModesConsultation::FonctionnalitesParDefaut(0);
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  TDateTime debut = 0, fin = 0;
  WinListeAbsences::BornesPeriodeAbsences(debut, fin);
  EXPECT_EQ(debut, premier + 7 * 6);
  EXPECT_EQ(fin, premier + 7 * 7 + 6);
  // A start picked the week before is ignored; one within is kept.
  WA::DateDebutAbsences = WA::DateFinAbsences = mercredi;
  EXPECT_FALSE(WinAffAbsence::FixerDateDebutAbsences(mercredi - 7));
  EXPECT_EQ(WA::DateDebutAbsences, mercredi);
  EXPECT_TRUE(WinAffAbsence::FixerDateFinAbsences(mercredi + 7));
  EXPECT_EQ(WA::DateFinAbsences, mercredi + 7);
  // The whole year's item is the weeks shown.
  const auto elements = WinAffAbsence::ElementsPeriode();
  EXPECT_EQ(elements.size(), 1u);
  if (!elements.empty()) {
    EXPECT_EQ(elements[0].Debut, premier + 7 * 6);
    EXPECT_EQ(elements[0].Fin, premier + 7 * 7 + 6);
  }
  // Dates from before the consultation are brought within the weeks shown.
  debut = premier;
  fin = premier + 200;
  WinListeAbsences::AjusterDates(debut, fin);
  EXPECT_EQ(debut, premier + 7 * 6);
  EXPECT_EQ(fin, premier + 7 * 7 + 6);
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  ModesConsultation::FonctionnalitesSession = session;
  // Out of consultation, the whole year again.
  WinListeAbsences::BornesPeriodeAbsences(debut, fin);
  EXPECT_EQ(debut, premier);
}

TEST_F(RecapitulatifRemplacements, DurationTexts) {
  EXPECT_EQ(RecapR::TexteDuree(0, false), "");
  EXPECT_EQ(RecapR::TexteDuree(0, true), WinDuree::DureeEnTexte(0, true));
  EXPECT_EQ(RecapR::TexteDuree(3, false), WinDuree::DureeEnTexte(6, true));
  EXPECT_NE(RecapR::TexteDuree(3, false), "");
}

}  // namespace
}  // namespace zem::tests

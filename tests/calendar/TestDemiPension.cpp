// The half-board settings: an hour made a place of the day, the lunch range
// and services given their defaults, bounded and checked, the bounds of the
// active services, and the services that the placed courses of a resource
// leave free on each day for each week kind.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CalendrierDeBase.h"
#include "model/relations/WinDemiP.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPartition.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::tests::demipension {
namespace {

using Services = std::vector<std::pair<std::int32_t, std::int32_t>>;

class DemiPension : public SurBaseCalendrier {
 protected:
  // The default grid (5 days of 10 hours of 2 places), the places from 8:00.
  void SetUp() override {
    SurBaseCalendrier::SetUp();
    ASSERT_EQ(P().PlacesParJour, 20);
    ASSERT_EQ(P().HeuresParJour, 10);
    WinOuverture::TDonneesBase& d =
        WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    d.Horaires1.assign(21, THorairePlace{});
    d.Horaires2.assign(21, THorairePlace{});
    Horaires::HorairesParDefaut();
  }
  static TypeInfosBase& P() { return WinPreference::InfosBaseCourante(); }
  static TParametresDemiPension& B() { return P().DemiPension; }
  // The lunch range and the services (start, end), the first n active.
  static void Definir(std::int32_t debut, std::int32_t fin, const Services& services, int actifs) {
    B().DemiPension = 1;
    B().DebutDemiPension = debut;
    B().FinDemiPension = fin;
    for (int s = 0; s < 4; ++s) {
      TServiceDemiPension& x = B().ServiceDemiPension[s];
      x.DebutService = services[static_cast<std::size_t>(s)].first;
      x.FinService = services[static_cast<std::size_t>(s)].second;
      x.ServiceActif = s < actifs ? 1 : 0;
    }
  }
  static Services Lire() {
    Services r;
    for (const TServiceDemiPension& s : B().ServiceDemiPension)
      r.emplace_back(s.DebutService, s.FinService);
    return r;
  }
};

TEST_F(DemiPension, AnHourIsThePlaceThatStartsAtItOrLater) {
  const double midi = 0.5;
  EXPECT_EQ(WinDemiP::PlaceDeLHeure(false, midi), 8);
  EXPECT_EQ(WinDemiP::PlaceDeLHeure(true, midi), 8);
  EXPECT_EQ(WinDemiP::PlaceDeLHeure(false, 8.0 / 24), 0);
  // No place starts so late: half the day less one.
  EXPECT_EQ(WinDemiP::PlaceDeLHeure(false, 23.0 / 24), 9);
  // The places from 8:30: noon is place 7, on a full hour's place 8.
  Horaires::RecalculerHoraires(0, Horaires::TableDebuts, false, false, "08h30");
  EXPECT_EQ(WinDemiP::PlaceDeLHeure(false, midi), 7);
  EXPECT_EQ(WinDemiP::PlaceDeLHeure(true, midi), 8);
  // Places without a time are passed over.
  WinOuverture::DonneesBases[0].Horaires1[7].Heure = "";
  EXPECT_EQ(WinDemiP::PlaceDeLHeure(false, midi), 8);

  // The defaults: an hour from noon, every service one place from its start.
  Definir(1, 2, {{5, 5}, {6, 7}, {0, 3}, {9, 9}}, 4);
  Horaires::HorairesParDefaut();
  WinDemiP::InitialiserDemiPension(P());
  EXPECT_EQ(B().DebutDemiPension, 8);
  EXPECT_EQ(B().FinDemiPension, 10);
  EXPECT_EQ(B().DemiPension, 0);
  EXPECT_EQ(Lire(), (Services{{8, 9}, {8, 9}, {8, 9}, {8, 9}}));
  for (const TServiceDemiPension& s : B().ServiceDemiPension) EXPECT_EQ(s.ServiceActif, 0);
  // New day flags: as many as the grid's days.
  std::uint8_t jours[7];
  WinDemiP::InitialiserJoursDemiPension(jours);
  EXPECT_EQ(std::vector<std::uint8_t>(jours, jours + 7),
            (std::vector<std::uint8_t>{1, 1, 1, 1, 1, 0, 0}));
}

TEST_F(DemiPension, ServicesAreBoundedAndChecked) {
  Definir(8, 10, {{5, 5}, {11, 12}, {3, 12}, {9, 9}}, 2);
  EXPECT_TRUE(WinDemiP::DemiPensionIncorrecte());  // services outside the range
  WinDemiP::BornerServices();
  EXPECT_EQ(Lire(), (Services{{8, 9}, {9, 10}, {8, 10}, {8, 9}}));
  EXPECT_FALSE(WinDemiP::DemiPensionIncorrecte());
  // Without half-board nothing is bounded.
  Definir(8, 10, {{5, 5}, {11, 12}, {3, 12}, {9, 9}}, 2);
  B().DemiPension = 0;
  WinDemiP::BornerServices();
  EXPECT_EQ(Lire(), (Services{{5, 5}, {11, 12}, {3, 12}, {9, 9}}));

  struct Cas {
    std::int32_t debut, fin;
    bool incorrecte;
  };
  for (const Cas& c : std::vector<Cas>{{0, 2, true}, {8, 20, true}, {9, 8, true}, {8, 10, false}}) {
    Definir(c.debut, c.fin,
            {{c.debut, c.debut}, {c.debut, c.debut}, {c.debut, c.debut}, {c.debut, c.debut}}, 1);
    EXPECT_EQ(WinDemiP::DemiPensionIncorrecte(), c.incorrecte) << c.debut << "-" << c.fin;
  }

  // The active services' bounds and the shortest of those from the first.
  Definir(8, 12, {{8, 10}, {10, 11}, {11, 11}, {9, 12}}, 2);
  EXPECT_EQ(WinDemiP::DureeMinimaleService(), 1);
  EXPECT_EQ(WinDemiP::PremierDebutService(), 8);
  EXPECT_EQ(WinDemiP::DernierDebutService(), 10);
  EXPECT_EQ(WinDemiP::PremiereFinService(), 10);
  EXPECT_EQ(WinDemiP::DerniereFinService(), 11);
  B().ServiceDemiPension[3].ServiceActif = 1;  // not taken: the third is off
  EXPECT_EQ(WinDemiP::DureeMinimaleService(), 1);
  EXPECT_EQ(WinDemiP::DerniereFinService(), 12);
  Definir(8, 12, {{8, 10}, {10, 11}, {11, 11}, {9, 12}}, 0);
  EXPECT_EQ(WinDemiP::DureeMinimaleService(), 0);
  EXPECT_EQ(WinDemiP::PremierDebutService(), 20);
  EXPECT_EQ(WinDemiP::DerniereFinService(), 0);
  B().DemiPension = 0;
  EXPECT_EQ(WinDemiP::CouleurDemiPension(), WinDemiP::CouleurDemiPensionInactive);
  B().DemiPension = 1;
  EXPECT_EQ(WinDemiP::CouleurDemiPension(), WinDemiP::CouleurDemiPensionActive);
}

TEST_F(DemiPension, PlacedCoursesTakeTheServicesTheyMeetOnTheirDayAndWeeks) {
  // Lunch from place 8 to 12 in four services of one place; every day.
  Definir(8, 12, {{8, 9}, {9, 10}, {10, 11}, {11, 12}}, 4);
  for (std::uint8_t& j : P().JoursConcernesParDemiPension) j = 1;
  P().JoursConcernesParDemiPension[4] = 0;
  const std::uint32_t classe = Classe("3A", 0);
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Jean"));
  const std::uint32_t prof = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // A course of the class at a place of a week kind (none: not placed).
  const auto cours = [&](std::uint8_t genre, std::uint32_t ressource, std::int32_t duree,
                         std::int32_t place, std::uint8_t periode) {
    ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, maths,
                                     WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    ASSERT_TRUE(WinCours::ModifierDureeCoursCourant(duree));
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(c, ressource, genre, annee));
    ASSERT_TRUE(WinCours::AllerAuCours(c));
    if (place >= 0) WinCours::PlacerCoursCourant(WinCours::Pose, true, annee, periode, place);
  };
  // Tuesday (day 1) places 8 and 9, every week: services 1 and 2.
  cours(2, classe, 2, 20 + 8, WinFrequence::SemaineAB);
  // Wednesday place 11, weeks A: service 4 in weeks A only.
  cours(2, classe, 1, 40 + 11, WinFrequence::SemaineA);
  // Thursday places 6 to 8, weeks B: it reaches service 1.
  cours(2, classe, 3, 60 + 6, WinFrequence::SemaineB);
  // Monday: a course before lunch, one not placed, a teacher's course.
  cours(2, classe, 2, 0 + 6, WinFrequence::SemaineAB);
  cours(2, classe, 2, -1, WinFrequence::SemaineAB);
  cours(0, prof, 2, 0 + 8, WinFrequence::SemaineAB);
  // Friday is not a half-board day: its course takes nothing.
  cours(2, classe, 4, 80 + 8, WinFrequence::SemaineAB);

  const WinDemiP::TServicesLibres l = WinDemiP::CalculerServicesLibres(2, classe);
  // Week kind 0 (A or every week), then 1 (B), days 0 to 6.
  const std::array<std::uint8_t, 7> a = {0xF, 0xC, 0x7, 0xF, 0xF, 0xF, 0xF};
  const std::array<std::uint8_t, 7> b = {0xF, 0xC, 0xF, 0xE, 0xF, 0xF, 0xF};
  EXPECT_EQ(l.Libres[0], a);
  EXPECT_EQ(l.Libres[1], b);
  // Bounds: the start of the last free service, the end of the first.
  EXPECT_EQ(l.DebutDernierLibre[1][0], 11);
  EXPECT_EQ(l.FinPremierLibre[1][0], 11);
  EXPECT_EQ(l.DebutDernierLibre[2][0], 10);
  EXPECT_EQ(l.FinPremierLibre[2][0], 9);
  EXPECT_EQ(l.FinPremierLibre[3][1], 10);
  EXPECT_EQ(l.FinPremierLibre[3][0], 9);
  // A day that is not a half-board day keeps the middle of the range.
  EXPECT_EQ(l.DebutDernierLibre[4][0], 10);
  // The teacher's own course takes services 1 and 2 on Monday.
  const WinDemiP::TServicesLibres t = WinDemiP::CalculerServicesLibres(0, prof);
  EXPECT_EQ(t.Libres[0][0], 0xC);
  EXPECT_EQ(t.Libres[1][1], 0xF);

  // Every service taken: the bounds are the range's end and start.
  cours(2, classe, 2, 20 + 10, WinFrequence::SemaineAB);
  const WinDemiP::TServicesLibres plein = WinDemiP::CalculerServicesLibres(2, classe);
  EXPECT_EQ(plein.Libres[0][1], 0);
  EXPECT_EQ(plein.DebutDernierLibre[1][1], 12);
  EXPECT_EQ(plein.FinPremierLibre[1][1], 8);
  // Without half-board: every bound the middle of the range.
  B().DemiPension = 0;
  const WinDemiP::TServicesLibres sans = WinDemiP::CalculerServicesLibres(2, classe);
  EXPECT_EQ(sans.DebutDernierLibre[1][1], 10);
  EXPECT_EQ(sans.FinPremierLibre[1][1], 10);
}

// For a part of a class, the courses that leave it no lunch service on
// their day are marked extracted, whichever of its resources they are of.
TEST_F(DemiPension, ThePartsFreeServicesMarkTheCoursesThatLeaveNoneExtracted) {
  Definir(8, 12, {{8, 9}, {9, 10}, {10, 11}, {11, 12}}, 4);
  for (std::uint8_t& j : P().JoursConcernesParDemiPension) j = 1;
  const std::uint32_t classe = Classe("3A", 0);
  ASSERT_TRUE(WinPartition::CreerPartition("Groupes", classe, false));
  const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("G1", classe, partition, false));
  const std::uint32_t partie = WinPartieDeClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  const auto cours = [&](std::uint8_t genre, std::uint32_t ressource, std::int32_t duree,
                         std::int32_t place) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, maths,
                                     WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(WinCours::ModifierDureeCoursCourant(duree));
    EXPECT_TRUE(WinRelationCoursRessource::CreerRelation(c, ressource, genre, annee));
    EXPECT_TRUE(WinCours::AllerAuCours(c));
    WinCours::PlacerCoursCourant(WinCours::Pose, false, annee, WinFrequence::SemaineAB, place);
    return c;
  };
  // Monday: the class's course takes every service; Tuesday: the part's
  // course takes two of the four.
  const std::uint32_t lundi = cours(2, classe, 4, 0 + 8);
  cours(3, partie, 2, 20 + 8);
  std::vector<std::uint32_t> extraits;
  WinDemiP::Services.ExtraireCoursCourant = [&] {
    extraits.push_back(WinCours::Unite().NumeroCourant());
  };
  const WinDemiP::TServicesLibres l = WinDemiP::CalculerServicesLibres(3, partie);
  WinDemiP::Services.ExtraireCoursCourant = nullptr;
  EXPECT_EQ(l.Libres[0][0], 0);
  EXPECT_EQ(l.Libres[0][1], 0xC);
  EXPECT_EQ(extraits, std::vector<std::uint32_t>{lundi});
  // The class's own services mark nothing.
  extraits.clear();
  WinDemiP::Services.ExtraireCoursCourant = [&] { extraits.push_back(1); };
  WinDemiP::CalculerServicesLibres(2, classe);
  WinDemiP::Services.ExtraireCoursCourant = nullptr;
  EXPECT_TRUE(extraits.empty());
}

}  // namespace
}  // namespace zem::tests::demipension

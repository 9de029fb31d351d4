// The councils' automatic placement: the values of a council's places, its
// best place and urgency, the greedy pass and the failure treatment, checked
// on small sessions where each rule shows, and by a checker of the hard
// rules written apart from the calculation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinDupliquerSession.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinOptCn.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "model/BaseDeTest.h"
#include "model/OutilsTables.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "tests/generateur/Generateur.h"
#include "tests/generateur/ProgrammeDeBase.h"
#include "tests/generateur/SessionConseilsBanc.h"
#include "tests/model/councils/SessionDeDeuxJours.h"

#include <sys/wait.h>
#include <unistd.h>

namespace zem::tests {
namespace {

namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
namespace CG = WinCoursGenantSession;
namespace IP = WinIndisponibiliteParticipantConseil;
namespace RCR = WinRelationCoursRessource;
using WinCalCn::ValeurImpossible;

// ---- Window values against a plain recount

std::vector<std::int32_t> FenetresNaives(const std::vector<std::int32_t>& brutes, std::int32_t d,
                                         std::int32_t p) {
  std::vector<std::int32_t> w(brutes.size());
  for (std::size_t s = 0; s < brutes.size(); ++s) {
    if (static_cast<std::int32_t>(s) % p > p - d) {
      w[s] = ValeurImpossible;
      continue;
    }
    std::int64_t somme = 0;
    bool impossible = false;
    for (std::int32_t i = 0; i < d; ++i) {
      if (brutes[s + static_cast<std::size_t>(i)] == ValeurImpossible) impossible = true;
      somme += brutes[s + static_cast<std::size_t>(i)];
    }
    w[s] = impossible ? ValeurImpossible : static_cast<std::int32_t>(somme);
  }
  return w;
}

TEST(ValeursFenetreConseil, SlidingSumsEqualFreshSumsAndNoStartRunsPastItsDay) {
  const std::int32_t I = ValeurImpossible;
  struct Cas {
    std::vector<std::int32_t> Brutes;
    std::int32_t Duree, ParJour;
  };
  const std::vector<Cas> cas = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, 3, 8},
      {{0, -3, -10, 0, I, 0, -30, 0, -3, -3, 0, 0, I, I, 0, 0}, 3, 8},
      {{-3, I, -10, -10, 0, -30, 0, -3, 0, 0, -10, I}, 2, 4},
      {{-30, -3, I, -10, 0, 0}, 1, 6},
      {{0, -10, -10, I, -3, 0, 0, -30, 0, I, -3, -3}, 6, 6},
  };
  for (const Cas& c : cas) {
    std::vector<std::int32_t> v = c.Brutes;
    WinCalCn::TMeilleurePlace m;
    WinCalCn::ValeursFenetre(v, c.Duree, c.ParJour, &m);
    EXPECT_EQ(v, FenetresNaives(c.Brutes, c.Duree, c.ParJour)) << c.Duree << "/" << c.ParJour;
    const auto possibles = std::count_if(v.begin(), v.end(), [&](std::int32_t x) { return x != I; });
    EXPECT_EQ(m.Nombre, possibles);
  }
  // A council of 3 places in a day of 8: no start at places 6 and 7.
  std::vector<std::int32_t> v(16, 0);
  WinCalCn::ValeursFenetre(v, 3, 8, nullptr);
  for (const std::size_t s : {6u, 7u, 14u, 15u}) EXPECT_EQ(v[s], I) << s;
  for (const std::size_t s : {0u, 5u, 8u, 13u}) EXPECT_EQ(v[s], 0) << s;
}

TEST(ValeursFenetreConseil, TheBestPlaceIsTheLowestOfTheHighestValuesAndItsUrgencyFollows) {
  std::vector<std::int32_t> v = {-10, 0, -3, 0, ValeurImpossible, 0};
  WinCalCn::TMeilleurePlace m;
  WinCalCn::ValeursFenetre(v, 1, 6, &m);
  EXPECT_EQ(m.Place, 1);
  EXPECT_EQ(m.Valeur, 0);
  EXPECT_EQ(m.Seconde, 0);  // an equal value becomes the second
  EXPECT_EQ(m.Nombre, 5);
  // Every place free: (Round(ln n) - 10) x 100 000 000 + n.
  WinCalCn::TMeilleurePlace libres{12, 0, 0, 0};
  EXPECT_EQ(WinCalCn::NonUrgence(libres), (2 - 10) * 100000000 + 12);
  // One possible place: -999 999 999 - 100 000 x best.
  WinCalCn::TMeilleurePlace une{1, 4, -13, ValeurImpossible};
  EXPECT_EQ(WinCalCn::NonUrgence(une), -999999999 + 1300000);
  WinCalCn::TMeilleurePlace aucune;
  EXPECT_EQ(WinCalCn::NonUrgence(aucune), ValeurImpossible);
  // Fewer places, more urgent, whatever their values.
  WinCalCn::TMeilleurePlace peu{3, 0, -30, -30}, beaucoup{40, 0, 0, 0};
  EXPECT_LT(WinCalCn::NonUrgence(peu), WinCalCn::NonUrgence(beaucoup));
}

// The hard rules, read from the tables apart from the calculation.
std::vector<std::string> ReglesEnfreintesDeSession(std::uint32_t session,
                                                 const std::map<std::uint32_t, TCours>& avant) {
  std::vector<std::string> fautes;
  TSessionConseil s{};
  SC::CopierSessionConseil(session, s);
  const std::int32_t p = s.DureeParJour;
  struct T {
    std::uint32_t Cours;
    std::int32_t Debut, Fin;
    std::uint32_t President;
    std::vector<std::uint32_t> Obligatoires;
  };
  std::vector<T> places;
  std::map<std::int32_t, int> parPlace;
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session)) {
    const TConseilDeClasse& k = CC::Unite().Vue()[conseil];
    const TCours& c = WinCours::Unite().Vue()[k.Cours];
    const std::string nom = "council " + std::to_string(k.Cours);
    const auto a = avant.find(k.Cours);
    if (a != avant.end() && (a->second.Etat == WinCours::Impose || !k.EstExtrait) &&
        (a->second.Etat != c.Etat || (WinCalCn::EstPlace(c.Etat) && a->second.Place != c.Place)))
      fautes.push_back(nom + " locked or not extracted, yet moved");
    if (!WinCalCn::EstPlace(c.Etat)) continue;
    const std::int32_t debut = c.Place, fin = c.Place + c.Duree - 1;
    if (debut < 0 || fin >= s.PlacesDansSession || debut / p != fin / p) fautes.push_back(nom + " outside one day");
    if (WinJourFerie::EstJourFerie(SC::DateDuJourDeSession(s, debut / p))) fautes.push_back(nom + " on a holiday");
    auto croise = [&](std::uint32_t a1, std::uint32_t b1) { return !(b1 < static_cast<std::uint32_t>(debut) || a1 > static_cast<std::uint32_t>(fin)); };
    WinIndisponibiliteConseil::ParcourirIndisponibilitesDuConseil(conseil, [&] {
      const TIndisponibiliteConseil& i = *WinIndisponibiliteConseil::Unite().Tampon();
      if (croise(i.PlaceDebut, i.PlaceFin)) fautes.push_back(nom + " over its unavailability");
      return false;
    });
    T t{k.Cours, debut, fin, c.PresidentConseil, {}};
    if (c.PresidentConseil)
      for (const auto& [a1, b1] : IP::PlagesDuParticipant(session, 1, c.PresidentConseil))
        if (croise(a1, b1)) fautes.push_back(nom + " over its president's unavailability");
    RCR::Unite().Parcourir(0, [&] {
      const TRelationCoursRessource& l = *RCR::Unite().Tampon();
      if (l.Cours != k.Cours || l.GenreRessource != 0 || !l.RessourceObligatoire) return false;
      t.Obligatoires.push_back(l.Ressource);
      return false;
    });
    for (const std::uint32_t prof : t.Obligatoires) {
      for (const auto& [a1, b1] : IP::PlagesDuParticipant(session, 0, prof))
        if (croise(a1, b1)) fautes.push_back(nom + " over a compulsory teacher's unavailability");
      // A priority course of the teacher over the council.
      RCR::Unite().Parcourir(0, [&] {
        const TRelationCoursRessource& l = *RCR::Unite().Tampon();
        if (l.GenreRessource != 0 || l.Ressource != prof) return false;
        const TCours& e = WinCours::Unite().Vue()[l.Cours];
        if (e.StatutCours != WinCours::Enseignement || !WinCalCn::EstPlace(e.Etat)) return false;
        TGardePosition g(CG::Unite());
        if (!CG::ChercherCoursGenantSession(session, l.Cours) || !CG::Unite().Tampon()->EstGenant) return false;
        TGardePosition gc(WinCours::Unite());
        WinCours::AllerAuCours(l.Cours);
        SC::AllerALaSessionConseil(session);
        CG::ParcourirOccurrencesDuCoursCourantDansSession([&](std::int32_t q, std::int32_t d) {
          if (croise(static_cast<std::uint32_t>(q), static_cast<std::uint32_t>(q + d - 1)))
            fautes.push_back(nom + " over a priority course of a compulsory teacher");
          return false;
        });
        return false;
      });
    }
    for (std::int32_t q = debut; q <= fin; ++q) ++parPlace[q];
    places.push_back(t);
  }
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      const T &a = places[i], &b = places[j];
      if (a.Fin < b.Debut || b.Fin < a.Debut) continue;
      if (a.President && a.President == b.President) fautes.push_back("one president in two councils at once");
      for (const std::uint32_t x : a.Obligatoires)
        if (std::find(b.Obligatoires.begin(), b.Obligatoires.end(), x) != b.Obligatoires.end())
          fautes.push_back("one compulsory teacher in two councils at once");
    }
  if (s.NbMaxConseils > 0)
    for (const auto& [q, n] : parPlace)
      if (n > s.NbMaxConseils) fautes.push_back("more councils than the maximum at place " + std::to_string(q));
  return fautes;
}
std::map<std::uint32_t, TCours> EtatsDeSession(std::uint32_t session) {
  std::map<std::uint32_t, TCours> m;
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session)) {
    const std::uint32_t cours = CC::Unite().Vue()[conseil].Cours;
    m[cours] = WinCours::Unite().Vue()[cours];
  }
  return m;
}

// ---- The small school of two days

class CalculConseils : public SessionDeDeuxJoursDeTest {
 protected:
  // The raw values of a council of one place (its windows are its places):
  // strict, then relaxed.
  std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>> Valeurs(std::uint32_t cours) {
    WinCalCn::TContexteConseils contexte(session_);
    WinCalCn::DefinirContexte(&contexte);
    WinCalCn::CreerValeursPlaces(false);
    WinCalCn::CreerValeursPlaces(true);
    WinCalCn::EvaluerConseil(cours);
    auto r = std::make_pair(*WinCalCn::ValeursPlacesStrictes(), *WinCalCn::ValeursPlacesAvecDeplacement());
    WinCalCn::LibererValeursPlaces(false);
    WinCalCn::LibererValeursPlaces(true);
    WinCalCn::DefinirContexte(nullptr);
    return r;
  }
  void Calculer() { WinCalCn::CalculerConseils(session_, nullptr); }

  std::vector<std::string> ReglesEnfreintes(const std::map<std::uint32_t, TCours>& avant) {
    return ReglesEnfreintesDeSession(session_, avant);
  }
  std::map<std::uint32_t, TCours> Etats() { return EtatsDeSession(session_); }
};

TEST_F(CalculConseils, EachObstacleGivesItsValueInTheStrictAndRelaxedArrays) {
  const std::int32_t I = ValeurImpossible;
  const std::uint32_t c = Conseil(0, {{0, true}, {1, false}}, 1, 0);
  // Teaching courses on Monday: of the compulsory teacher at 0-1 (not
  // priority) and 2 (priority); of the other at 4 (not priority) and 5
  // (priority).
  Enseignement(0, 0, 0, 2, false);
  Enseignement(0, 0, 2, 1, true);
  Enseignement(1, 0, 4, 1, false);
  Enseignement(1, 0, 5, 1, true);
  // Tuesday: the other teacher unavailable at 8 (-30), the compulsory one at
  // 9 (impossible), the president at 10, the council itself at 11.
  ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, 8, 8, 0, profs_[1]));
  ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, 9, 9, 0, profs_[0]));
  ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, 10, 10, 1, presidents_[0]));
  ASSERT_TRUE(WinIndisponibiliteConseil::CreerIndisponibiliteConseil(conseils_[c], 11, 11));
  // A council of the same president at 12, one sharing the compulsory
  // teacher (compulsory there too) at 13, one sharing the other at 14.
  Placer(Conseil(1, {}, 1, 0), 12);
  Placer(Conseil(2, {{0, true}}, 1), 13);
  Placer(Conseil(3, {{1, true}}, 1), 14);
  const auto [strictes, relachees] = Valeurs(c);
  const std::vector<std::int32_t> attendues = {-10, -10, I, 0, -3, -30, 0, 0, -30, I, I, I, I, I, -30, 0};
  EXPECT_EQ(strictes, attendues);
  // Relaxed: the related councils' places are free (the search may move
  // them); a council of a teacher who is not compulsory still weighs.
  std::vector<std::int32_t> relachesAttendues = attendues;
  relachesAttendues[12] = relachesAttendues[13] = 0;
  EXPECT_EQ(relachees, relachesAttendues);
}

TEST_F(CalculConseils, APriorityGivenOrTakenByTheUserBlocksOrOnlyCostsThePlacesOfItsCourse) {
  const std::int32_t I = ValeurImpossible;
  // Teacher 0 compulsory in the first council, optional in the second.
  const std::uint32_t obligatoire = Conseil(0, {{0, true}}, 1);
  const std::uint32_t facultatif = Conseil(1, {{0, false}, {1, true}}, 1);
  Enseignement(0, 0, 3, 1, false);  // Monday's place 3
  struct Cas {
    bool Prioritaire;
    std::int32_t Obligatoire, Facultatif;
  };
  for (const Cas& k : {Cas{true, I, -30}, Cas{false, -10, -3}, Cas{true, I, -30}}) {
    WinAffSessionConseil::ChangerPrioriteCoursGenants(session_, false, k.Prioritaire);
    const auto [o, ignore1] = Valeurs(obligatoire);
    const auto [f, ignore2] = Valeurs(facultatif);
    EXPECT_EQ(o[3], k.Obligatoire) << "priority " << k.Prioritaire;
    EXPECT_EQ(f[3], k.Facultatif) << "priority " << k.Prioritaire;
    EXPECT_EQ(o[2], 0);
  }
  // The calculation then leaves place 3 to the optional teacher's council
  // only: with every other place of the compulsory one's blocked, it fails.
  for (std::int32_t p = 0; p < 16; ++p) {
    if (p != 3) {
      ASSERT_TRUE(WinIndisponibiliteConseil::CreerIndisponibiliteConseil(conseils_[obligatoire], p, p));
    }
  }
  Calculer();
  EXPECT_FALSE(WinCalCn::EstPlace(Cours(obligatoire).Etat));
  WinAffSessionConseil::ChangerPrioriteCoursGenants(session_, false, false);
  WinCalCn::ReinitialiserConseilsSession(session_);
  Calculer();
  EXPECT_TRUE(WinCalCn::EstPlace(Cours(obligatoire).Etat));
  EXPECT_EQ(Cours(obligatoire).Place, 3);
}

TEST_F(CalculConseils, TheMaximumOfCouncilsAndTheHolidaysBlockTheStrictArray) {
  const std::int32_t I = ValeurImpossible;
  Session([](TSessionConseil& s) { s.NbMaxConseils = 2; });
  const std::uint32_t c = Conseil(0, {{0, true}}, 1);
  // Place 1: two councils unrelated; place 3: one related (same teacher),
  // one not; place 5: one only.
  Placer(Conseil(1, {{2, true}}, 1), 1);
  Placer(Conseil(2, {{3, true}}, 1), 1);
  Placer(Conseil(3, {{0, true}}, 1), 3);
  Placer(Conseil(4, {{4, true}}, 1), 3);
  Placer(Conseil(5, {{5, true}}, 1), 5);
  // Tuesday 18 November a holiday.
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(DateCn(2025, 11, 18), DateCn(2025, 11, 18)));
  const auto [strictes, relachees] = Valeurs(c);
  for (std::size_t p = 8; p < 16; ++p) {
    EXPECT_EQ(strictes[p], I) << p;
    EXPECT_EQ(relachees[p], 0) << p;
  }
  EXPECT_EQ(strictes[1], I);
  EXPECT_EQ(relachees[1], I);
  EXPECT_EQ(strictes[3], I);
  EXPECT_EQ(relachees[3], 0);
  EXPECT_EQ(strictes[5], 0);
  EXPECT_EQ(strictes[0], 0);
}

TEST_F(CalculConseils, TheGreedyPassTakesTheBestPlaceAndTheLowestAmongEquals) {
  // Teacher 0 busy (not priority, compulsory: -10) from 0 to 5 on Monday,
  // then free at 6-7; council A (teacher 0) goes to 6. Council B (teacher 1,
  // free everywhere) to place 0.
  Enseignement(0, 0, 0, 6, false);
  Enseignement(0, 1, 0, 8, false);
  const std::uint32_t a = Conseil(0, {{0, true}}, 2);
  const std::uint32_t b = Conseil(1, {{1, true}}, 2);
  Calculer();
  EXPECT_EQ(Cours(a).Etat, WinCours::Pose);
  EXPECT_EQ(Cours(a).Place, 6);
  EXPECT_EQ(Cours(b).Etat, WinCours::Pose);
  EXPECT_EQ(Cours(b).Place, 0);
  // With one possible place, its urgency.
  EXPECT_EQ(Cours(a).ValeurMeilleurePlace, 0);
}

TEST_F(CalculConseils, TwoCouncilsForTheLastPlaceOfATeacherThenTheSearchMovesTheFirst) {
  // Teacher 0 is free on Monday at 0-1 and 2-3 only (priority courses
  // elsewhere); council A (teacher 0 and 1) can go only at 0-1 or 2-3, and
  // council B (teacher 0 and 2) only at 0-1 because teacher 2 is away after.
  Enseignement(0, 0, 4, 4, true);
  Enseignement(0, 1, 0, 8, true);
  ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, 2, 15, 0, profs_[2]));
  const std::uint32_t a = Conseil(0, {{0, true}, {1, true}}, 2);
  const std::uint32_t b = Conseil(1, {{0, true}, {2, true}}, 2);
  // B has one place and is placed first; A then takes 2-3.
  Calculer();
  EXPECT_EQ(Cours(b).Place, 0);
  EXPECT_EQ(Cours(a).Place, 2);
  // Had A been placed at 0 already, the search moves it to free B's place.
  Placer(a, 0);
  Ecrire(b, [](TCours& c) { c.Etat = WinCours::EnEchec; c.Place = WinCalCn::AucunePlace; });
  WinCalCn::TContexteConseils contexte(session_);
  WinCalCn::DefinirContexte(&contexte);
  WinOptCn::TraiterEchecsConseils(false);
  WinCalCn::DefinirContexte(nullptr);
  EXPECT_EQ(Cours(b).Etat, WinCours::Pose);
  EXPECT_EQ(Cours(b).Place, 0);
  EXPECT_EQ(Cours(a).Etat, WinCours::Pose);
  EXPECT_EQ(Cours(a).Place, 2);
  EXPECT_EQ(ReglesEnfreintes({}), std::vector<std::string>{});
}

TEST_F(CalculConseils, ALockedCouncilIsNeverMovedAndTheFailureGetsItsReason) {
  Enseignement(0, 0, 2, 6, true);
  Enseignement(0, 1, 0, 8, true);
  // Teacher 0 free only at 0-1 of Monday, where A is locked.
  const std::uint32_t a = Conseil(0, {{0, true}}, 2);
  const std::uint32_t b = Conseil(1, {{0, true}}, 2);
  Placer(a, 0, WinCours::Impose);
  const auto avant = Etats();
  Calculer();
  EXPECT_EQ(Cours(a).Etat, WinCours::Impose);
  EXPECT_EQ(Cours(a).Place, 0);
  EXPECT_EQ(Cours(b).Etat, WinCours::EnEchec);
  EXPECT_EQ(Cours(b).RaisonEchec, WinOptCn::RaisonSansSolution);
  EXPECT_EQ(ReglesEnfreintes(avant), std::vector<std::string>{});
}

TEST_F(CalculConseils, ACouncilWithoutAnyStartGetsReasonTwoWithoutASearch) {
  // Its own unavailability covers the whole session.
  const std::uint32_t a = Conseil(0, {{0, true}}, 2);
  ASSERT_TRUE(WinIndisponibiliteConseil::CreerIndisponibiliteConseil(conseils_[a], 0, 15));
  Calculer();
  EXPECT_EQ(Cours(a).Etat, WinCours::EnEchec);
  EXPECT_EQ(Cours(a).RaisonEchec, WinOptCn::RaisonAucunePlace);
  EXPECT_EQ(WinOptCn::Bilan().PlacesEssayees, 0u);
}

TEST_F(CalculConseils, TheLimitOfCouncilsMovedForOnePlaceIsThreeFromTheCalculationAndFourFromTheResolution) {
  // Place 0-3 of Monday only for F (teacher 0 everywhere else busy by
  // priority courses); four councils of teacher 0, one place each, sit at 0,
  // 1, 2, 3 and can go on Monday 4-7 as well.
  Enseignement(0, 1, 0, 8, true);
  ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, 4, 7, 0, profs_[1]));
  const std::uint32_t f = Conseil(0, {{0, true}, {1, true}}, 4);
  std::vector<std::uint32_t> autres;
  for (int k = 1; k <= 4; ++k) {
    autres.push_back(Conseil(k, {{0, true}}, 1));
    Placer(autres.back(), k - 1);
  }
  for (const bool solutioneur : {false, true}) {
    for (int k = 0; k < 4; ++k) Placer(autres[static_cast<std::size_t>(k)], k);
    Ecrire(f, [](TCours& c) { c.Etat = WinCours::EnEchec; c.Place = WinCalCn::AucunePlace; c.RaisonEchec = 0; });
    WinCalCn::TContexteConseils contexte(session_);
    WinCalCn::DefinirContexte(&contexte);
    std::int32_t echecs = 1;
    WinOptCn::TraiterEchecsConseils(solutioneur, solutioneur ? &echecs : nullptr);
    WinCalCn::DefinirContexte(nullptr);
    if (solutioneur) {
      EXPECT_EQ(Cours(f).Place, 0);
      EXPECT_EQ(echecs, 0);
      for (const std::uint32_t x : autres) EXPECT_GE(Cours(x).Place, 4);
    } else {
      EXPECT_EQ(Cours(f).Etat, WinCours::EnEchec);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(Cours(autres[static_cast<std::size_t>(k)]).Place, k);
    }
    EXPECT_EQ(ReglesEnfreintes({}), std::vector<std::string>{}) << solutioneur;
  }
}

TEST_F(CalculConseils, ASpentBudgetOrAnInterruptionPutsEveryMovedCouncilBack) {
  Enseignement(0, 1, 0, 8, true);
  ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, 4, 7, 0, profs_[1]));
  const std::uint32_t f = Conseil(0, {{0, true}, {1, true}}, 4);
  std::vector<std::uint32_t> autres;
  for (int k = 1; k <= 3; ++k) {
    autres.push_back(Conseil(k, {{0, true}}, 1));
    Placer(autres.back(), k - 1);
  }
  struct Cas {
    std::uint64_t Budget;
    bool Interrompre;
  };
  for (const Cas cas : {Cas{1, false}, Cas{0, true}}) {
    for (int k = 0; k < 3; ++k) Placer(autres[static_cast<std::size_t>(k)], k);
    Ecrire(f, [](TCours& c) { c.Etat = WinCours::EnEchec; c.Place = WinCalCn::AucunePlace; c.RaisonEchec = 0; });
    WinOptCn::Options.PlacesParEchec = cas.Budget;
    // The interruption comes with the first council moved aside.
    struct Interrupteur : IObservateurCalculConseils {
      bool Actif = false;
      int Appels = 0;
      void TraiterMessages() override {
        if (Actif && ++Appels == 2) WinCalCn::CalculInterrompu = true;
      }
    } interrupteur;
    interrupteur.Actif = cas.Interrompre;
    WinCalCn::CalculInterrompu = false;
    WinCalCn::TContexteConseils contexte(session_);
    WinCalCn::DefinirContexte(&contexte);
    WinCalCn::DefinirObservateur(&interrupteur);
    WinOptCn::TraiterEchecsConseils(false);
    WinCalCn::DefinirObservateur(nullptr);
    WinCalCn::DefinirContexte(nullptr);
    EXPECT_EQ(Cours(f).Etat, WinCours::EnEchec);
    EXPECT_EQ(Cours(f).RaisonEchec, WinOptCn::RaisonSansSolution);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Cours(autres[static_cast<std::size_t>(k)]).Place, k) << cas.Budget;
      EXPECT_EQ(Cours(autres[static_cast<std::size_t>(k)]).Etat, WinCours::Pose) << cas.Budget;
    }
    if (!cas.Interrompre) {
      EXPECT_EQ(WinOptCn::Bilan().BudgetsEpuises, 1u);
    }
  }
}

TEST_F(CalculConseils, PlacingACouncilScoresAgainTheUnplacedCouncilsItHinders) {
  const std::uint32_t a = Conseil(0, {{0, true}}, 2);
  const std::uint32_t b = Conseil(1, {{0, true}}, 2);
  WinCalCn::TContexteConseils contexte(session_);
  WinCalCn::DefinirContexte(&contexte);
  WinCalCn::EvaluerConseilsExtraits();
  EXPECT_EQ(Cours(b).MeilleurePlace, 0);
  WinCalCn::PlacerConseil(a, WinCours::Pose, 0, true);
  EXPECT_EQ(Cours(b).MeilleurePlace, 2);
  // Moved from one place to another (placed both times): nothing scored.
  WinCalCn::PlacerConseil(a, WinCours::Pose, 2, true);
  EXPECT_EQ(Cours(b).MeilleurePlace, 2);
  WinCalCn::DefinirContexte(nullptr);
}

TEST_F(CalculConseils, ASessionOfManyCouncilsBreaksNoHardRuleAndGivesTheSamePlacesTwice) {
  Session([](TSessionConseil& s) { s.NbMaxConseils = 3; });
  // Twelve councils of two compulsory teachers each among six, two
  // presidents, teaching courses of every teacher, some unavailabilities.
  std::vector<std::uint32_t> conseils;
  for (int k = 0; k < 12; ++k) {
    conseils.push_back(Conseil(k % 6, {{k % 6, true}, {(k + 1) % 6, true}, {(k + 3) % 6, false}}, 2, k % 2));
    Enseignement(k % 6, k % 2, (k * 3) % 8, 1, k % 3 == 0);
  }
  ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, 0, 3, 0, profs_[2]));
  ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, 12, 15, 1, presidents_[1]));
  Placer(conseils[5], 8, WinCours::Impose);
  const auto avant = Etats();
  Calculer();
  const auto premier = Etats();
  EXPECT_EQ(ReglesEnfreintes(avant), std::vector<std::string>{});
  int places = 0;
  for (const auto& [cours, c] : premier) places += WinCalCn::EstPlace(c.Etat);
  EXPECT_GE(places, 6);
  // Again from the same start: the same places.
  for (const auto& [cours, c] : avant) {
    const TCours r = c;
    Ecrire(cours, [&](TCours& x) {
      x.Etat = r.Etat;
      x.Place = r.Place;
    });
  }
  Calculer();
  const auto second = Etats();
  for (const auto& [cours, c] : premier) {
    EXPECT_EQ(second.at(cours).Place, c.Place) << cours;
    EXPECT_EQ(second.at(cours).Etat, c.Etat) << cours;
  }
}

TEST_F(CalculConseils, TheWindowCountsShowWhatIsPlacedLockedAndLeftAndTheFailuresTreated) {
  // Ten extracted councils: 3 placed, 1 locked, 6 unplaced; one more not
  // extracted and placed.
  std::vector<std::uint32_t> c;
  for (int k = 0; k < 11; ++k) c.push_back(Conseil(k % 6, {{k % 6, true}}, 1));
  for (int k = 0; k < 3; ++k) Placer(c[static_cast<std::size_t>(k)], k);
  Placer(c[3], 4, WinCours::Impose);
  Placer(c[10], 5);
  ASSERT_TRUE(CC::AllerAuConseil(conseils_[c[10]]));
  CC::Unite().Tampon()->EstExtrait = false;
  ASSERT_TRUE(Xi::Modifier(CC::Unite().Handle()));
  WinCalCn::TCompteursConseils n;
  WinCalCn::RecompterConseils(session_, 0, n);
  EXPECT_EQ(n.Extraits, (std::array<std::int32_t, 5>{0, 1, 0, 3, 6}));
  EXPECT_EQ(n.Tous, (std::array<std::int32_t, 5>{0, 1, 0, 4, 6}));
  EXPECT_EQ(n.Total - n.Reste, 4);
  EXPECT_EQ(n.Total, 10);
  // Four failures treated one by one: one left in failure (its reason
  // given), then the same one placed.
  for (int k = 4; k < 8; ++k) Placer(c[static_cast<std::size_t>(k)], WinCalCn::AucunePlace, WinCours::EnEchec);
  WinCalCn::CommencerTraitementEchecs(session_, n);
  EXPECT_EQ(n.Total, 4);
  Ecrire(c[4], [](TCours& x) { x.RaisonEchec = 9; });
  WinCalCn::RecompterConseils(session_, 2, n);
  EXPECT_EQ(n.Total - n.Reste, 1);
  EXPECT_EQ(n.Extraits[0], 1);
  EXPECT_EQ(n.Extraits[4], 3);
  Ecrire(c[4], [](TCours& x) { x.RaisonEchec = 0; });
  Placer(c[4], 6);
  WinCalCn::RecompterConseils(session_, 2, n);
  EXPECT_EQ(n.Extraits[0], 0);
  EXPECT_EQ(n.Extraits[4], 3);
  EXPECT_EQ(WinCalCn::SessionCourante(), session_);
}

TEST_F(CalculConseils, ACopyOnTheSameWeekdayKeepsPlacesAndUnavailabilitiesAndOnAnotherDropsThem) {
  const std::uint32_t a = Conseil(0, {{0, true}, {1, false}}, 3, 0);
  Placer(a, 3);
  ASSERT_TRUE(WinIndisponibiliteConseil::CreerIndisponibiliteConseil(conseils_[a], 5, 6));
  ASSERT_TRUE(IP::CreerIndisponibiliteParticipant(session_, 8, 9, 0, profs_[0]));
  const std::uint32_t e = Enseignement(1, 0, 2, 1, false);
  // The fixture's hand-made courses fail the course checks already: the
  // copy may add no table to those.
  const std::vector<std::string> incorrectes = TablesIncorrectes();
  struct Cas {
    const char* Nom;
    TDateTime Debut;
    bool MemeJour;
  };
  for (const Cas& cas : {Cas{"T2", DateCn(2025, 11, 24), true}, Cas{"T3", DateCn(2025, 11, 25), false}}) {
    std::string erreur;
    const std::uint32_t n = WinDupliquerSession::DupliquerSession(session_, cas.Nom, cas.Debut, {}, &erreur);
    ASSERT_NE(n, 0u) << erreur;
    EXPECT_EQ(SC::JoursDansSessionSessionConseil(n), 2);
    const std::vector<std::uint32_t> copies = CC::ListeConseilsDeSession(n);
    ASSERT_EQ(copies.size(), 1u);
    const TConseilDeClasse k = CC::Unite().Vue()[copies[0]];
    const TCours& c = Cours(k.Cours);
    EXPECT_NE(k.Cours, a);
    EXPECT_EQ(c.Duree, 3);
    EXPECT_EQ(c.PresidentConseil, presidents_[0]);
    // Its teachers, compulsory or not, as in the original.
    std::vector<std::pair<std::uint32_t, bool>> profs;
    RCR::Unite().Parcourir(0, [&] {
      const TRelationCoursRessource& l = *RCR::Unite().Tampon();
      if (l.Cours == k.Cours && l.GenreRessource == 0) profs.emplace_back(l.Ressource, l.RessourceObligatoire);
      return false;
    });
    std::sort(profs.begin(), profs.end());
    EXPECT_EQ(profs, (std::vector<std::pair<std::uint32_t, bool>>{{profs_[0], true}, {profs_[1], false}}));
    ASSERT_TRUE(CG::ChercherCoursGenantSession(n, e));
    EXPECT_FALSE(CG::Unite().Tampon()->EstGenant);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> propres;
    WinIndisponibiliteConseil::ParcourirIndisponibilitesDuConseil(copies[0], [&] {
      propres.emplace_back(WinIndisponibiliteConseil::Unite().Tampon()->PlaceDebut,
                           WinIndisponibiliteConseil::Unite().Tampon()->PlaceFin);
      return false;
    });
    if (cas.MemeJour) {
      EXPECT_EQ(c.Etat, WinCours::Pose);
      EXPECT_EQ(c.Place, 3);
      EXPECT_EQ(propres, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{5, 6}}));
      EXPECT_EQ(IP::PlagesDuParticipant(n, 0, profs_[0]),
                (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{8, 9}}));
    } else {
      EXPECT_EQ(c.Etat, WinCours::NonPlace);
      EXPECT_EQ(c.Place, WinCalCn::AucunePlace);
      EXPECT_TRUE(propres.empty());
      EXPECT_TRUE(IP::PlagesDuParticipant(n, 0, profs_[0]).empty());
    }
  }
  // The original is untouched.
  EXPECT_EQ(Cours(a).Place, 3);
  // A name in use, a day not worked: refused, nothing made.
  const std::size_t sessions = SC::Unite().Nombre();
  std::string erreur;
  EXPECT_EQ(WinDupliquerSession::DupliquerSession(session_, "t2", DateCn(2025, 12, 1), {}, &erreur), 0u);
  EXPECT_FALSE(erreur.empty());
  EXPECT_EQ(WinDupliquerSession::DupliquerSession(session_, "T4", DateCn(2025, 11, 22), {}, &erreur), 0u);
  EXPECT_EQ(SC::Unite().Nombre(), sessions);
  EXPECT_EQ(TablesIncorrectes(), incorrectes);
}

TEST_F(CalculConseils, PermutingADayMovesItsFirstCouncilsToItsEndAndTheOthersEarlier) {
  // 17h to 20h in half-hours; councils of one hour at 17h, 18h and 19h.
  Session([](TSessionConseil& s) {
    s.DureeParJour = 6;
    s.PlacesDansSession = 12;
  });
  struct Cas {
    bool MemesProfesseurs;
    std::int32_t Maximum;
    bool IndisponibleEnFin;
    std::vector<std::int32_t> Attendues;  // the places of the councils first at 17h, 18h, 19h
  };
  const std::vector<Cas> cas = {
      {true, 0, false, {4, 0, 2}},
      {false, 1, false, {4, 0, 2}},
      {false, 0, false, {0, 0, 0}},
      // The first council cannot go at the end: the day stays as it was.
      {true, 0, true, {0, 2, 4}},
  };
  for (const Cas& c : cas) {
    Session([&](TSessionConseil& s) { s.NbMaxConseils = c.Maximum; });
    std::vector<std::uint32_t> conseils;
    for (int k = 0; k < 3; ++k) {
      conseils.push_back(Conseil(k, {{c.MemesProfesseurs ? 0 : k, true}}, 2));
      Placer(conseils.back(), 2 * k);
    }
    const std::uint32_t mardi = Conseil(3, {{0, true}}, 2);
    Placer(mardi, 7);
    if (c.IndisponibleEnFin) {
      ASSERT_TRUE(WinIndisponibiliteConseil::CreerIndisponibiliteConseil(conseils_[conseils[0]], 4, 5));
    }
    WinDupliquerSession::PermuterConseilsSession(session_);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Cours(conseils[static_cast<std::size_t>(k)]).Place, c.Attendues[static_cast<std::size_t>(k)])
          << k << " " << c.MemesProfesseurs << c.Maximum << c.IndisponibleEnFin;
      EXPECT_EQ(Cours(conseils[static_cast<std::size_t>(k)]).Etat, WinCours::Pose);
    }
    // Alone on its day, the council stays.
    EXPECT_EQ(Cours(mardi).Place, 7);
    for (const std::uint32_t x : conseils) CC::SupprimerConseil(conseils_[x], true);
    CC::SupprimerConseil(conseils_[mardi], true);
  }
}

// The benchmark's session on the generated collège: the calculation breaks
// no hard rule, and gives the same places in another process.
std::string PlacesDuBanc(std::vector<std::string>* fautes) {
  generateur::TProgrammeDeBase programme;
  programme.NouvelleBase(0);
  generateur::TBaseGeneree base;
  std::string erreur;
  if (!generateur::Generer(2026, generateur::College(), base, &erreur)) return "generation: " + erreur;
  generateur::TSessionConseilsBanc s;
  if (!generateur::SessionConseilsBanc(s, &erreur)) return "session: " + erreur;
  const auto avant = EtatsDeSession(s.Session);
  WinCalCn::CalculerConseils(s.Session, nullptr);
  if (fautes) *fautes = ReglesEnfreintesDeSession(s.Session, avant);
  std::string places;
  for (const auto& [cours, c] : EtatsDeSession(s.Session))
    places += std::to_string(WinCours::Unite().Vue()[cours].IdentifiantCours) + ":" +
              std::to_string(c.Etat) + "@" + std::to_string(c.Place) + "/" +
              std::to_string(c.RaisonEchec) + " ";
  return places;
}

TEST(ConseilsDuBanc, TheSessionBreaksNoHardRuleAndIsPlacedAlikeInTwoProcesses) {
  std::vector<std::string> fautes;
  const std::string ici = PlacesDuBanc(&fautes);
  EXPECT_EQ(fautes, std::vector<std::string>{});
  EXPECT_NE(ici.find("3@"), std::string::npos) << ici;
  EXPECT_EQ(PlacesDuBanc(nullptr), ici);
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    close(tube[0]);
    const std::string la = PlacesDuBanc(nullptr);
    const ssize_t n = write(tube[1], la.data(), la.size());
    close(tube[1]);
    _exit(n == static_cast<ssize_t>(la.size()) ? 0 : 1);
  }
  close(tube[1]);
  std::string la;
  char tampon[4096];
  for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;) la.append(tampon, static_cast<std::size_t>(n));
  close(tube[0]);
  int statut = 0;
  waitpid(enfant, &statut, 0);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  EXPECT_EQ(la, ici);
}

}  // namespace
}  // namespace zem::tests

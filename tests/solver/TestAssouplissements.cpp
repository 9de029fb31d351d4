// The relaxations: each kind measures a week against the resource's limits
// and lets its margin take from the excess, as a table of (limit, measure,
// margin) -> excess and verdict; the set a base starts with, found by code,
// genre and weeks; and the stored block read back into a set.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>

#include "ModeleDeTest.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/violations/WinAssouplissement.h"
#include "solver/placement/violations/WinDefViolations.h"

namespace zem::tests {
namespace {

TCleViolation Cle(std::uint8_t type, std::uint8_t plage = 4, std::uint8_t genre = 0) {
  TCleViolation c;
  c.GenreRessource = genre;
  c.Ressource = 1;
  c.Plage = plage;
  c.TypeContrainte = type;
  return c;
}

TMesureViolation Mesure(std::initializer_list<std::uint32_t> octets) {
  TMesureViolation m;
  std::size_t i = 0;
  for (std::uint32_t o : octets) m.Octets[i++] = o;
  return m;
}

// A week of a teacher as day triples (morning, midday, afternoon).
TMesureViolation Semaine(std::initializer_list<std::array<std::uint32_t, 3>> jours) {
  TMesureViolation m;
  std::size_t j = 0;
  for (const auto& t : jours) {
    for (std::size_t k = 0; k < 3; ++k) m.Octets[3 * j + k] = t[k];
    ++j;
  }
  return m;
}

struct Verdict {
  std::array<std::int8_t, 4> excedents;
  bool respecte;
  bool respecteForce;
};

void Verifier(const TAssouplissement& a, const TCleViolation& cle, const TMesureViolation& m,
              const TLimitesAssouplissement& l, const Verdict& attendu) {
  TResultatAssouplissement v;
  a.Evaluer(cle, m, l, v);
  EXPECT_EQ(v.Excedents, attendu.excedents);
  EXPECT_EQ(v.Respecte, attendu.respecte);
  EXPECT_EQ(a.EstAcceptee(v), attendu.respecte);
  a.Forcer(v);
  EXPECT_EQ(v.Respecte, attendu.respecteForce);
}

TEST(Assouplissements, MaximumHoursByPartOfTheDay) {
  TAssouplissementMaxHoraireRessource a(4, Hebdo::Annee, WinAssouplissement::BitProfesseur);
  a.Seuil = 2;
  TLimitesAssouplissement l;
  l.MaxHeuresParJour = 12;
  l.MaxHeuresMatin = 6;
  l.MaxHeuresApresMidi = 5;
  struct Cas {
    const char* nom;
    std::uint8_t plage;
    std::uint32_t mesure;
    Verdict attendu;
  };
  const Cas cas[] = {
      {"morning within", 1, 6, {{0, 0, 0, 0}, true, true}},
      {"morning by 2, margin 2", 1, 8, {{2, 0, 0, 0}, false, true}},
      {"afternoon by 3, margin 2", 2, 8, {{3, 0, 0, 0}, false, false}},
      {"either half, the two added", 3, 12, {{1, 0, 0, 0}, false, true}},
      {"the day", 4, 13, {{1, 0, 0, 0}, false, true}},
      {"the week has no limit", 5, 3, {{3, 0, 0, 0}, false, false}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Verifier(a, Cle(4, c.plage), Mesure({c.mesure}), l, c.attendu);
  }
}

TEST(Assouplissements, SubjectRulesAndTheirTickedSubjects) {
  TAssouplissementMatieres a(21, Hebdo::Annee, WinAssouplissement::BitClasse);
  a.Seuil = 1;
  TLimitesAssouplissement l;
  l.MaxHeuresContrainteMatiere = 4;
  struct Cas {
    const char* nom;
    std::uint8_t type;
    std::uint32_t mesure;
    Verdict attendu;
  };
  const Cas cas[] = {
      {"incompatible subjects met once", 14, 1, {{1, 0, 0, 0}, false, true}},
      {"a succession met twice", 16, 3, {{2, 0, 0, 0}, false, false}},
      {"a maximum of the rule within", 21, 4, {{0, 0, 0, 0}, true, true}},
      {"a maximum of the rule passed by 1", 21, 5, {{1, 0, 0, 0}, false, true}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Verifier(a, Cle(c.type, 4, 2), Mesure({c.mesure}), l, c.attendu);
  }
  // Only when both subjects of the rule are ticked for the class.
  for (const auto& [m1, m2, applicable] :
       {std::tuple{true, true, true}, {true, false, false}, {false, true, false}}) {
    l.Matiere1Assouplie = m1;
    l.Matiere2Assouplie = m2;
    EXPECT_EQ(a.EstApplicable(Cle(21, 4, 2), l), applicable);
  }
  EXPECT_TRUE(a.EstApplicable(Cle(20, 4, 2), l));
}

TEST(Assouplissements, PedagogicalWeightsByPartOfTheDay) {
  TAssouplissementPoidsPedagogiques a(33, Hebdo::Annee, WinAssouplissement::BitClasse);
  a.Seuil = 3;
  TLimitesAssouplissement l;
  l.PlacesParHeure = 2;
  l.LimitePoidsMatin = 10;
  l.LimitePoidsApresMidi = 8;
  l.LimitePoidsJournee = 15;
  struct Cas {
    const char* nom;
    std::uint8_t plage;
    std::uint32_t mesure;
    Verdict attendu;
  };
  const Cas cas[] = {
      {"morning", 1, 21, {{1, 0, 0, 0}, false, true}},
      {"afternoon", 2, 16, {{0, 0, 0, 0}, true, true}},
      {"either half: the two maxima added", 3, 40, {{4, 0, 0, 0}, false, false}},
      {"the day", 4, 32, {{2, 0, 0, 0}, false, true}},
      {"the week: the measure itself", 5, 3, {{3, 0, 0, 0}, false, true}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Verifier(a, Cle(33, c.plage, 2), Mesure({c.mesure}), l, c.attendu);
  }
}

TEST(Assouplissements, GuaranteedFreeDaysAndHalfDays) {
  TAssouplissementPLG a(12, Hebdo::Annee, WinAssouplissement::BitProfesseur);
  TLimitesAssouplissement l;
  l.JoursParSemaine = 5;
  l.ApresMidisNonTravailles = 0x04;  // Wednesday afternoon closed
  struct Cas {
    const char* nom;
    std::int32_t jours, demiJours;
    std::int8_t seuil;
    TMesureViolation semaine;
    Verdict attendu;
  };
  const TMesureViolation pleine = Semaine({{1, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 0, 1}, {1, 0, 1}});
  const TMesureViolation mercrediLibre =
      Semaine({{1, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 1}});
  const TMesureViolation lundiMatinLibre =
      Semaine({{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 0, 1}, {1, 0, 1}});
  const Cas cas[] = {
      {"one day asked, none free, margin 2", 1, 0, 2, pleine, {{1, 0, 0, 0}, false, true}},
      {"one day asked, none free, margin 1", 1, 0, 1, pleine, {{1, 0, 0, 0}, false, false}},
      {"Wednesday free, of one open half-day", 1, 0, 1, mercrediLibre, {{0, 0, 0, 0}, true, true}},
      {"one half-day asked, Monday morning free",
       0,
       1,
       1,
       lundiMatinLibre,
       {{0, 0, 0, 0}, true, true}},
      {"two half-days asked, one free", 0, 2, 1, lundiMatinLibre, {{0, 1, 0, 0}, false, true}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    l.JoursLibresGarantis = c.jours;
    l.DemiJoursLibresGarantis = c.demiJours;
    a.Seuil = c.seuil;
    Verifier(a, Cle(12, 5), c.semaine, l, c.attendu);
  }
  // A missing free day and a margin of 2: the first unit turns it into a
  // missing half-day, the second takes it away.
  TResultatAssouplissement v;
  v.Excedents = {1, 0, 0, 0};
  a.Seuil = 2;
  a.Forcer(v);
  EXPECT_EQ(v.Excedents, (std::array<std::int8_t, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(v.Respecte);
}

TEST(Assouplissements, WorkedHalfDays) {
  TAssouplissementDJT a(13, Hebdo::Annee, WinAssouplissement::BitProfesseur);
  a.SeuilMatins = 1;
  a.SeuilApresMidis = 1;
  TLimitesAssouplissement l;
  // Mornings Monday to Thursday, afternoons Monday and Tuesday, a lunch duty Friday.
  const TMesureViolation semaine = Semaine({{1, 0, 1}, {1, 0, 1}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  struct Cas {
    const char* nom;
    std::int32_t matins, apresMidis;
    bool demiJournee;
    Verdict attendu;
  };
  const Cas cas[] = {
      {"no limit (8)", 8, 8, false, {{-4, -6, -9, 0}, true, true}},
      {"three mornings", 3, 8, false, {{1, -6, -4, 0}, false, true}},
      {"two mornings, one afternoon", 2, 1, false, {{2, 1, 4, 0}, false, false}},
      {"half-days only asked: two whole days", 8, 8, true, {{-4, -6, -9, 2}, false, false}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    l.MaxMatinsTravailles = c.matins;
    l.MaxApresMidisTravailles = c.apresMidis;
    l.TravailEnDemiJournee = c.demiJournee;
    Verifier(a, Cle(13, 5), semaine, l, c.attendu);
  }
}

TEST(Assouplissements, ACounterPassedIsAcceptedWithinTheMarginOrWhatTheRecordedViolationStandsAt) {
  // A simple threshold (maximum hours) accepts a new excess up to its
  // threshold; every relaxation accepts again, while actif, what the
  // violation recorded in that week already stands at. The counter's
  // threshold then goes down by the amount, so that it may reach the
  // allowance and no more.
  struct Cas {
    const char* nom;
    bool seuilSimple;
    std::int8_t seuil;
    bool actif, dansEnregistree;
    std::int32_t enregistre, excedent;
    bool accepte;
    std::int32_t montant;
  };
  const Cas cas[] = {
      {"recorded, not actif", false, 0, false, true, 3, 1, false, 0},
      {"actif, week not violated", false, 0, true, false, 3, 1, false, 0},
      {"actif, as recorded", false, 0, true, true, 2, 2, true, 1},
      {"actif, under recorded", false, 0, true, true, 3, 1, true, 3},
      {"actif, over recorded", false, 0, true, true, 2, 3, false, 0},
      {"threshold 1, excess 1", true, 1, false, false, 0, 1, true, 1},
      {"threshold 1, excess 2", true, 1, false, false, 0, 2, false, 0},
      {"threshold 2, excess 1", true, 2, false, false, 0, 1, true, 2},
      {"threshold 1, recorded 3, excess 3", true, 1, true, true, 3, 3, true, 1},
      {"threshold 1, recorded 1, excess 2", true, 1, true, true, 1, 2, false, 0},
  };
  for (const Cas& k : cas) {
    TAssouplissementMaxHoraireRessource seuil(4, Hebdo::Annee, WinAssouplissement::BitProfesseur);
    seuil.Seuil = k.seuil;
    TAssouplissementPLG plg(12, Hebdo::Annee, WinAssouplissement::BitProfesseur);
    plg.Seuil = 5;  // its margin counts free days, not counters
    const TAssouplissement& a = k.seuilSimple ? static_cast<const TAssouplissement&>(seuil) : plg;
    TDepassementCompteur d;
    d.Excedent = k.excedent;
    d.DansViolationEnregistree = k.dansEnregistree;
    d.ExcedentEnregistre = k.enregistre;
    std::int32_t montant = 0;
    EXPECT_EQ(a.DepassementAccepte(d, k.actif, montant), k.accepte) << k.nom;
    if (k.accepte) {
      EXPECT_EQ(montant, k.montant) << k.nom;
    }
  }
}

TEST(Assouplissements, ARecordedViolationStaysAcceptableOnlyWhileNoWeekGrowsWorse) {
  // A teacher of at most 2 places a day, recorded at 3 places in weeks 1
  // and 2 (an excess of 1) and 4 places in week 3 (an excess of 2).
  TAssouplissementMaxHoraireRessource a(4, S({1, 2, 3}), WinAssouplissement::BitProfesseur);
  TViolationModele v;
  v.Cle = Cle(4, 4);  // the day
  v.DomaineViole = S({1, 2, 3});
  v.Mesures[1] = v.Mesures[2] = Mesure({3});
  v.Mesures[3] = Mesure({4});
  TLimitesAssouplissement l;
  l.MaxHeuresParJour = 2;
  struct Cas {
    std::int8_t excedent;
    TSemaines semaines;
    bool acceptable;
  };
  const Cas cas[] = {
      {1, S({1, 2}), true}, {2, S({1}), false}, {2, S({3}), true},
      {3, S({3}), false},   {3, S({4}), true},  {2, S({1, 3}), false},
  };
  for (const Cas& k : cas) {
    TResultatAssouplissement verdict;
    verdict.Respecte = false;
    verdict.Excedents[0] = k.excedent;
    EXPECT_EQ(a.SemainesAcceptables(verdict, k.semaines, v, l), k.acceptable)
        << int{k.excedent} << " " << k.semaines;
  }
}

TEST(Assouplissements, TheDefaultSetAndItsStoredBlock) {
  auto jeu = WinDefViolations::CreerAssouplissements();
  ASSERT_EQ(jeu->Nombre(), 8u);
  struct Cas {
    std::uint8_t type, genre;
    int rang;  // -1: none
  };
  const Cas cas[] = {{4, 0, 0},  {4, 2, 1},  {4, 3, 1},  {4, 4, -1}, {12, 0, 2}, {13, 2, -1},
                     {14, 3, 4}, {15, 2, 5}, {21, 2, 6}, {33, 3, 7}, {16, 2, -1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.genre));
    EXPECT_EQ(jeu->Trouver(c.type, c.genre, Hebdo::Seule(10)),
              c.rang < 0 ? nullptr : jeu->Assouplissement(static_cast<std::size_t>(c.rang)));
  }
  // Every relaxation starts off; the block written and read into a new set
  // gives back the settings.
  for (std::size_t i = 0; i < jeu->Nombre(); ++i) EXPECT_EQ(jeu->Assouplissement(i)->Actif, 0);
  jeu->ToutReinitialiser();
  static_cast<TAssouplissementSeuilSimple*>(jeu->Assouplissement(1))->Seuil = 3;
  jeu->Assouplissement(1)->Applique = true;
  static_cast<TAssouplissementDJT*>(jeu->Assouplissement(3))->SeuilApresMidis = 2;
  jeu->Assouplissement(6)->Activer(0);
  jeu->NombreMaxContraintesAssouplies = 4;
  TJeuDAssouplissements::TBloc bloc;
  jeu->Ecrire(bloc);
  // Entry 1: the lowest genre (class), code 4, applied, on, margin 3.
  EXPECT_EQ(bloc[16 + 7], 2);
  EXPECT_EQ(bloc[16 + 8], 4);
  EXPECT_EQ(bloc[16 + 9], 1);
  EXPECT_EQ(bloc[16 + 10], 1);
  EXPECT_EQ(bloc[16 + 11], 3);
  EXPECT_EQ(bloc[192], 4);
  EXPECT_EQ(bloc[8 * 16], 0);  // entries past the set are zero

  auto relu = WinDefViolations::CreerAssouplissements();
  relu->Lire(bloc);
  TJeuDAssouplissements::TBloc bloc2;
  relu->Ecrire(bloc2);
  EXPECT_EQ(bloc2, bloc);
  EXPECT_EQ(relu->NombreMaxContraintesAssouplies, 4);
  EXPECT_EQ(static_cast<TAssouplissementDJT*>(relu->Assouplissement(3))->SeuilApresMidis, 2);
  // A limit of 0 reads as 1.
  bloc[192] = 0;
  relu->Lire(bloc);
  EXPECT_EQ(relu->NombreMaxContraintesAssouplies, 1);

  // The block of the files before version 11: a leading byte, its first 8
  // entries from offset 1, the limit at offset 129.
  TJeuDAssouplissements::TBloc courant;
  jeu->Ecrire(courant);
  std::array<std::uint8_t, TJeuDAssouplissements::TailleBlocAncien> ancien{};
  ancien[0] = 0x5A;
  std::copy(courant.begin(), courant.begin() + 128, ancien.begin() + 1);
  ancien[129] = 3;
  auto vieux = WinDefViolations::CreerAssouplissements();
  vieux->LireAncienFormat(ancien);
  EXPECT_EQ(vieux->NombreMaxContraintesAssouplies, 3);
  EXPECT_EQ(static_cast<TAssouplissementSeuilSimple*>(vieux->Assouplissement(1))->Seuil, 3);
  EXPECT_TRUE(vieux->Assouplissement(1)->Applique);
  EXPECT_EQ(vieux->Assouplissement(6)->Actif, 0);
}

}  // namespace
}  // namespace zem::tests

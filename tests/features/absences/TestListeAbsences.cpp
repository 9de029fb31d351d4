// The absences list with services: stretches of absence, group rows and
// their details, the hours counted in the columns of the reason's status
// and the replaced hours, the totals, the sorts; rows kept by teacher
// number; the period's dates.

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinListeAbsences.h"

#include <array>
#include <cmath>
#include <sstream>

#include "model/relations/WinParametreUtilisateur.h"

namespace zem::tests {
namespace {

namespace L = WinListeAbsences;

class ListeAbsences : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    L::Initialiser();
    const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
    WA::DateDebutAbsences = infos.DateDebutAnnee;
    WA::DateFinAbsences = infos.DateFinAnnee;
    ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Formation"));
    formation_ = WinMotifAbsence::Unite().NumeroCourant();
    // Maladie administrative, Formation personal, for these tests.
    for (auto [motif, statut] : {std::pair{motif_, 0}, std::pair{formation_, 1}}) {
      ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsence(motif));
      WinMotifAbsence::Unite().Tampon()->StatutMotif = static_cast<std::uint8_t>(statut);
      ASSERT_TRUE(Xi::Modifier(WinMotifAbsence::Unite().Handle()));
    }
    // Dupont teaches Monday 1..2, Tuesday 3, Thursday 0..1 and Friday 5
    // every week: 6 places from Monday to Friday.
    for (auto [place, duree] : {std::pair{1, 2}, std::pair{Mardi + 3, 1}, std::pair{Jeudi, 2},
                                std::pair{Vendredi + 5, 1}})
      Cours({dupont_}, place, duree);
  }
  void TearDown() override {
    L::Vider();
    Absen::TearDown();
  }
  static std::int32_t C(std::int32_t g, int semaine) {
    return WA::PlaceAbsenceDePlaceGrille(g, semaine);
  }
  // The shown rows as "first-last R:replaced A:admin P:personal =substitute".
  std::vector<std::string> Vues() {
    std::vector<std::string> v;
    for (std::size_t i : L::Ordre()) {
      const TLigneListeAbsences& l = L::Lignes()[i];
      v.push_back(std::string(l.EstDetail ? "  " : "") + (l.EstGroupe ? "G " : "") +
                  std::to_string(l.PlaceDebut) + "-" + std::to_string(l.PlaceFin) +
                  " R:" + std::to_string(l.PlacesRemplacees) +
                  " A:" + std::to_string(l.PlacesMotifAdministratif) +
                  " P:" + std::to_string(l.PlacesMotifPersonnel) + " =" + L::TexteRemplacement(l));
    }
    return v;
  }
  std::string Ligne(std::int32_t d, std::int32_t f, int r, int a, int p, const std::string& qui,
                    const char* prefixe = "") {
    return std::string(prefixe) + std::to_string(d) + "-" + std::to_string(f) +
           " R:" + std::to_string(r) + " A:" + std::to_string(a) + " P:" + std::to_string(p) +
           " =" + qui;
  }
  std::uint32_t formation_ = 0;
};

TEST_F(ListeAbsences, OneStretchGivesOneRowWithItsHoursByTheDecision) {
  // Monday and Tuesday of week 3: 3 places of Dupont's courses.
  const std::int32_t d = C(0, 3), f = C(Mardi + 9, 3);
  const std::string durand = WinProfesseur::LibelleProfesseur(durand_, 3);
  struct Cas {
    const char* nom;
    std::int32_t decision;
    int remplacees;
    std::string qui;
  };
  for (const Cas& k : {Cas{"a substitute", static_cast<std::int32_t>(durand_), 3, durand},
                       Cas{"nothing decided", 0, 0, ""},
                       Cas{"supervised study", -1, 3, "Permanence"},
                       Cas{"cancelled", -2, 3, ""}}) {
    SCOPED_TRACE(k.nom);
    A::SupprimerToutesLesAbsences();
    Absence(dupont_, d, f, k.decision);
    L::CalculerAbsencesProfesseurs({dupont_});
    EXPECT_EQ(Vues(), (std::vector<std::string>{Ligne(d, f, k.remplacees, 3, 0, k.qui)}));
    EXPECT_EQ(L::TotalMotifAdministratif(), 3);
    EXPECT_EQ(L::TotalRemplacement(), k.remplacees);
    EXPECT_EQ(L::TexteHeures(L::Lignes()[0].PlacesRemplacees), k.remplacees ? L::TexteTotal(3) : "-");
  }
}

TEST_F(ListeAbsences, TwoDecisionsOverAWeekendMakeAGroupOfTwoDetails) {
  // Thursday-Friday of week 3 replaced by Martin, Monday-Tuesday of week 4
  // by Durand; a personal reason.
  const bool personnel = true;
  const auto m = static_cast<std::int32_t>(martin_), du = static_cast<std::int32_t>(durand_);
  ASSERT_TRUE(A::CreerAbsence(C(Jeudi, 3), C(Vendredi + 9, 3), formation_, dupont_, m, matiere_));
  ASSERT_TRUE(A::CreerAbsence(C(0, 4), C(Mardi + 9, 4), formation_, dupont_, du, matiere_));
  L::CalculerAbsencesProfesseurs({dupont_});
  const auto statut = [&](int n) { return personnel ? std::pair{0, n} : std::pair{n, 0}; };
  const auto [a6, p6] = statut(6);
  EXPECT_EQ(Vues(), (std::vector<std::string>{
                        Ligne(C(Jeudi, 3), C(Mardi + 9, 4), 6, a6, p6, "", "G ")}));
  EXPECT_EQ(L::TotalRemplacement(), 6) << "the group counted once";
  // Opening it shows Martin's then Durand's row.
  ASSERT_TRUE(L::BasculerGroupe(0));
  const auto [a3, p3] = statut(3);
  EXPECT_EQ(Vues(), (std::vector<std::string>{
                        Ligne(C(Jeudi, 3), C(Mardi + 9, 4), 6, a6, p6, "", "G "),
                        Ligne(C(Jeudi, 3), C(Vendredi + 9, 3), 3, a3, p3,
                              WinProfesseur::LibelleProfesseur(martin_, 3), "  "),
                        Ligne(C(0, 4), C(Mardi + 9, 4), 3, a3, p3,
                              WinProfesseur::LibelleProfesseur(durand_, 3), "  ")}));
  ASSERT_TRUE(L::BasculerGroupe(0));
  EXPECT_EQ(Vues().size(), 1u) << "closed again";
  EXPECT_FALSE(L::BasculerGroupe(5));
  // Different reasons: two rows.
  A::SupprimerToutesLesAbsences();
  ASSERT_TRUE(A::CreerAbsence(C(Jeudi, 3), C(Vendredi + 9, 3), formation_, dupont_, m, matiere_));
  Absence(dupont_, C(0, 4), C(Mardi + 9, 4), du);
  L::CalculerAbsencesProfesseurs({dupont_});
  EXPECT_EQ(Vues().size(), 2u);
}

TEST_F(ListeAbsences, TeachersOfOneLabelKeepTheirOwnRowsAndHours) {
  ASSERT_TRUE(P::CreerProfesseur("Dupont", "Xavier"));
  const std::uint32_t autre = P::Unite().NumeroCourant();
  ASSERT_EQ(P::LibelleProfesseur(autre, 3), P::LibelleProfesseur(dupont_, 3));
  // The other Dupont teaches nothing; absent on Tuesday right after ours.
  Absence(dupont_, C(0, 3), C(9, 3));
  Absence(autre, C(Mardi, 3), C(Mardi + 9, 3));
  L::CalculerAbsencesProfesseurs({dupont_, autre});
  EXPECT_EQ(Vues(), (std::vector<std::string>{Ligne(C(0, 3), C(9, 3), 0, 2, 0, ""),
                                              Ligne(C(Mardi, 3), C(Mardi + 9, 3), 0, 0, 0, "")}));
  EXPECT_EQ(L::TotalMotifAdministratif(), 2);
}

TEST_F(ListeAbsences, ThePeriodCutsRowsToItsWorkedDays) {
  // The period starts on Saturday of week 2: an absence over that weekend
  // alone gives no row; one running into Monday starts on Monday.
  const TDateTime debutAnnee = WinPreference::InfosBaseCourante().DateDebutAnnee;
  WA::DateDebutAbsences = debutAnnee + 12;
  Absence(dupont_, C(0, 2) + 5 * Ppj, C(0, 2) + 7 * Ppj - 1);
  L::CalculerAbsencesProfesseurs({dupont_});
  EXPECT_TRUE(Vues().empty());
  A::SupprimerToutesLesAbsences();
  Absence(dupont_, C(0, 2) + 5 * Ppj, C(9, 3));
  L::CalculerAbsencesProfesseurs({dupont_});
  EXPECT_EQ(Vues(), (std::vector<std::string>{Ligne(C(0, 3), C(9, 3), 0, 2, 0, "")}));
  // An absence wholly before the period gives nothing.
  WA::DateDebutAbsences = debutAnnee + 21;
  L::CalculerAbsencesProfesseurs({dupont_});
  EXPECT_TRUE(Vues().empty());
}

TEST_F(ListeAbsences, SortsKeepDetailsUnderTheirGroupAndTheSubstituteColumnDoesNotSort) {
  const auto m = static_cast<std::int32_t>(martin_);
  // Week 3: Monday alone (2 places); week 5: Thursday replaced then Friday
  // with nothing decided (a group of 3 places); week 7: Tuesday (1 place).
  Absence(dupont_, C(0, 3), C(9, 3));
  Absence(dupont_, C(Jeudi, 5), C(Jeudi + 9, 5), m);
  Absence(dupont_, C(Vendredi, 5), C(Vendredi + 9, 5));
  Absence(dupont_, C(Mardi, 7), C(Mardi + 9, 7));
  L::CalculerAbsencesProfesseurs({dupont_});
  auto admin = [&] {
    std::vector<int> v;
    for (std::size_t i : L::Ordre()) v.push_back(L::Lignes()[i].PlacesMotifAdministratif);
    return v;
  };
  EXPECT_EQ(admin(), (std::vector<int>{2, 3, 1})) << "by name, then first place";
  ASSERT_TRUE(L::Trier("5"));
  EXPECT_EQ(admin(), (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(L::BasculerGroupe(2));
  EXPECT_EQ(admin(), (std::vector<int>{1, 2, 3, 2})) << "the detail under its group";
  EXPECT_FALSE(L::Trier("8"));
  EXPECT_EQ(L::ColonneTri(), "5");
  EXPECT_EQ(admin(), (std::vector<int>{1, 2, 3, 2}));
  // A new computation closes every group.
  L::CalculerAbsencesProfesseurs({dupont_}, "5");
  EXPECT_EQ(admin(), (std::vector<int>{1, 2, 3}));
}

TEST_F(ListeAbsences, APeriodMayStartOnTheYearsLastDay) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TDateTime premier = std::floor(infos.DateDebutAnnee), dernier = std::floor(infos.DateFinAnnee);
  struct Cas {
    TDateTime debut, fin, debutAttendu, finAttendue;
  };
  for (const Cas& k : {Cas{dernier, dernier, dernier, dernier},
                       Cas{premier - 3, dernier + 3, premier, dernier},
                       Cas{dernier + 1, dernier + 2, premier, dernier},
                       Cas{premier + 10, premier + 20, premier + 10, premier + 20}}) {
    TDateTime d = k.debut, f = k.fin;
    L::AjusterDates(d, f);
    EXPECT_EQ(d, k.debutAttendu);
    EXPECT_EQ(f, k.finAttendue);
  }
}

// The absence period, and the statistics' one beside it, are kept with the
// user's settings of the base: written with them and read back; a base
// without settings keeps the period in force.
TEST_F(ListeAbsences, ThePeriodIsKeptWithTheUsersSettings) {
  namespace PU = WinParametreUtilisateur;
  const std::array<TDateTime, 4> periode{46000.0, 46030.0, 46001.0, 46031.0};
  WA::DateDebutAbsences = periode[0];
  WA::DateFinAbsences = periode[1];
  WA::DateDebutStatistiques = periode[2];
  WA::DateFinStatistiques = periode[3];
  std::ostringstream sortie;
  ASSERT_TRUE(PU::EcrireParametresUtilisateur(sortie));
  WA::DateDebutAbsences = WA::DateFinAbsences = WA::DateDebutStatistiques = WA::DateFinStatistiques = 0;
  std::istringstream entree(sortie.str());
  ASSERT_TRUE(PU::LireParametresUtilisateur(&entree));
  const auto Lue = [] {
    return std::array<TDateTime, 4>{WA::DateDebutAbsences, WA::DateFinAbsences,
                                    WA::DateDebutStatistiques, WA::DateFinStatistiques};
  };
  EXPECT_EQ(Lue(), periode);
  PU::LireParametresUtilisateur(nullptr);
  EXPECT_EQ(Lue(), periode);
}

}  // namespace
}  // namespace zem::tests

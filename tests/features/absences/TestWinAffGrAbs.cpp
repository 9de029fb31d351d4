// The rows of the list under the absences grid: continuous absences as one
// row, their course rows (co-taught courses cut by outcome), the "+++" of
// rows of several decisions, the letters still to send and the expansion
// kept through a rebuild.

#include <array>
#include <cstdio>

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinAffGrAbs.h"
#include "store/WinOuverture.h"
#include "framework/Traduction.h"
#include "model/resources/WinDuree.h"

namespace zem::tests {
namespace {

namespace L = WinAffGrAbs;

class LignesAbs : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    L::Initialiser();
    WinAffAbsence::Initialiser();
  }
  static std::int32_t C(std::int32_t g, int semaine) {
    return WA::PlaceAbsenceDePlaceGrille(g, semaine);
  }
  std::uint32_t AbsenceDe(std::uint32_t prof, std::uint32_t motif, std::int32_t debut,
                          std::int32_t fin, std::int32_t decision = 0) {
    EXPECT_TRUE(A::CreerAbsence(debut, fin, motif, prof, decision, maths_));
    return A::Unite().NumeroCourant();
  }
  // Rows as (first place, last place, decision, places), absence rows
  // flagged, in the list's order, hidden rows too.
  struct Vue {
    bool Absence;
    std::int32_t Debut, Fin, Remplacant;
    std::uint32_t Places;
    bool operator==(const Vue&) const = default;
  };
  std::vector<Vue> Vues() const {
    std::vector<Vue> v;
    for (std::size_t i = 0; i < lignes_.NombreLignes(); ++i) {
      const TLigneAbsence& l = lignes_.Ligne(i);
      v.push_back({l.EstLigneAbsence(), l.PlaceDebut, l.PlaceFin, l.Remplacant, l.NombrePlaces});
    }
    return v;
  }
  void Remplir(std::vector<std::uint32_t> profs) { lignes_.Remplir(profs); }
  std::uint32_t Autre() {
    EXPECT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Formation"));
    return WinMotifAbsence::Unite().NumeroCourant();
  }
  L::TLignesAbsences lignes_;
};

TEST_F(LignesAbs, AbsencesWithNoValidPlaceBetweenThemMakeOneRowOfOneReason) {
  AbsenceDe(dupont_, motif_, C(Vendredi, 2), C(Vendredi + 9, 2));
  AbsenceDe(dupont_, motif_, C(0, 3), C(9, 3));
  Remplir({dupont_});
  EXPECT_EQ(Vues(), (std::vector<Vue>{{true, C(Vendredi, 2), C(9, 3), 0, 0}}));
  EXPECT_EQ(L::TexteHeuresNonAssurees(lignes_.Ligne(0)), "-");
  // Without courses the row does not expand.
  lignes_.BasculerDeploiement(0);
  EXPECT_FALSE(lignes_.Ligne(0).Deploye);
  // Another reason on Monday: two rows.
  ASSERT_TRUE(A::AllerAAbsenceCouvrant(dupont_, C(0, 3)));
  ASSERT_TRUE(A::SupprimerAbsenceCourante(true));
  AbsenceDe(dupont_, Autre(), C(0, 3), C(9, 3));
  Remplir({dupont_});
  EXPECT_EQ(lignes_.NombreLignesVisibles(), 2u);
}

TEST_F(LignesAbs, ARowTellsTheCoursesItLeavesNotEnsuredOverItsWeeks) {
  Cours({dupont_}, Mardi + 2, 2);
  // Outside its weeks, and a holiday: no row.
  Cours({dupont_}, Mercredi + 1, 1, false, 5, 52);
  Cours({dupont_}, Jeudi + 1, 1);
  // Thursday of week 2.
  const TDateTime jeudi2 = WinPreference::InfosBaseCourante().DateDebutAnnee + 10;
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(jeudi2, jeudi2));
  AbsenceDe(dupont_, motif_, C(Mardi, 2), C(Mardi + 9, 3));
  Remplir({dupont_});
  EXPECT_EQ(Vues(), (std::vector<Vue>{
                        {true, C(Mardi, 2), C(Mardi + 9, 3), 0, 4},
                        {false, C(Mardi + 2, 2), C(Mardi + 3, 2), 0, 2},
                        {false, C(Mardi + 2, 3), C(Mardi + 3, 3), 0, 2},
                    }));
  EXPECT_EQ(lignes_.NombreLignesVisibles(), 1u);
  // Expanded, its course rows show, and stay shown after a rebuild.
  lignes_.BasculerDeploiement(0);
  EXPECT_EQ(lignes_.NombreLignesVisibles(), 3u);
  Remplir({dupont_});
  EXPECT_EQ(lignes_.NombreLignesVisibles(), 3u);
  EXPECT_TRUE(lignes_.Ligne(0).Deploye);
  lignes_.BasculerDeploiement(0);
  EXPECT_EQ(lignes_.NombreLignesVisibles(), 1u);
}

TEST_F(LignesAbs, SeveralDecisionsShowAsPlusAndTheLetterWaitsForItsSubstitute) {
  Cours({dupont_}, Mardi + 2, 2);
  Cours({dupont_}, Mercredi + 1, 1);
  const auto d = static_cast<std::int32_t>(durand_);
  const std::uint32_t mardi = AbsenceDe(dupont_, motif_, C(Mardi, 2), C(Mardi + 9, 2), d);
  AbsenceDe(dupont_, motif_, C(Mercredi, 2), C(Mercredi + 9, 2), -1);
  Remplir({dupont_, martin_});
  ASSERT_EQ(lignes_.NombreLignes(), 3u);
  const TLigneAbsence& ligne = lignes_.Ligne(0);
  EXPECT_EQ(ligne.Remplacant, static_cast<std::int32_t>(L::Divers));
  EXPECT_EQ(L::TexteRemplacement(ligne.Remplacant), "+++");
  EXPECT_EQ(ligne.Absence, 0u);
  EXPECT_EQ(ligne.Matiere, maths_);
  EXPECT_TRUE(lignes_.LigneAvecRemplacant(ligne));
  EXPECT_TRUE(ligne.CourrierAEnvoyer);
  EXPECT_EQ(lignes_.AbsencesDeLaLigne(ligne), (std::vector<std::uint32_t>{mardi}));
  EXPECT_EQ(L::TexteRemplacement(lignes_.Ligne(2).Remplacant), "Permanence");
  EXPECT_FALSE(lignes_.Ligne(2).CourrierAEnvoyer);
  // Once the letter is produced, nothing is left to send.
  ASSERT_TRUE(A::ModifierSuiviCourrierAbsence(mardi, 1));
  Remplir({dupont_, martin_});
  EXPECT_FALSE(lignes_.Ligne(0).CourrierAEnvoyer);
  EXPECT_TRUE(lignes_.AbsencesDeLaLigne(lignes_.Ligne(0)).empty());
}

TEST_F(LignesAbs, ACoTaughtCourseIsCutWhereItsOutcomeChanges) {
  Cours({dupont_, martin_}, Jeudi + 2, 3, true);
  AbsenceDe(dupont_, motif_, C(Jeudi, 2), C(Jeudi + 9, 2));
  AbsenceDe(martin_, motif_, C(Jeudi + 4, 2), C(Jeudi + 4, 2));
  Remplir({dupont_});
  EXPECT_EQ(Vues(), (std::vector<Vue>{
                        {true, C(Jeudi, 2), C(Jeudi + 9, 2), static_cast<std::int32_t>(L::Divers), 3},
                        {false, C(Jeudi + 2, 2), C(Jeudi + 3, 2), -4, 2},
                        {false, C(Jeudi + 4, 2), C(Jeudi + 4, 2), -3, 1},
                    }));
}

TEST_F(LignesAbs, TeachersComeInTheOrderOfTheirNames) {
  AbsenceDe(martin_, motif_, C(0, 2), C(0, 2));
  AbsenceDe(dupont_, motif_, C(1, 2), C(1, 2));
  AbsenceDe(durand_, motif_, C(2, 2), C(2, 2));
  Remplir({martin_, durand_, dupont_});
  ASSERT_EQ(lignes_.NombreLignes(), 3u);
  EXPECT_EQ(lignes_.Ligne(0).Professeur, dupont_);
  EXPECT_EQ(lignes_.Ligne(1).Professeur, durand_);
  EXPECT_EQ(lignes_.Ligne(2).Professeur, martin_);
}

TEST_F(LignesAbs, TheDatesOfARangeSayItsDaysAndHours) {
  auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  d.Horaires1.assign(Ppj + 1, {});
  d.Horaires2.assign(Ppj + 1, {});
  d.Horaires1[2].Heure = "09h00";
  d.Horaires2[3].Heure = "11h00";
  // The year starts on Monday 1 September 2025.
  EXPECT_EQ(WinAffAbsence::TexteDatesAbsence(C(Mardi + 2, 1), C(Mardi + 3, 1)),
            "02/09 de 09h00 à 11h00");
  EXPECT_EQ(WinAffAbsence::TexteDatesAbsence(C(2, 1), C(Mardi + 3, 2)),
            "01/09 à 09h00 au 09/09 à 11h00");
}

// A click on one place of a longer course stands for the whole course: its
// places are all proposed, where the teacher is absent; a range over two
// courses takes both whole.
TEST_F(LignesAbs, AClickOnACourseProposesItsWholeLength) {
  const std::uint32_t long_ = Cours({dupont_}, Mardi + 2, 3);
  const std::uint32_t court = Cours({dupont_}, Mardi + 6, 2);
  AbsenceDe(dupont_, motif_, C(Mardi, 2), C(Mardi + 9, 2));
  struct Cas {
    std::int32_t Debut, Fin;
    std::vector<std::int32_t> Places;
    std::vector<std::uint32_t> Cours;
  } const cas[] = {
      {Mardi + 3, Mardi + 3, {C(Mardi + 2, 2), C(Mardi + 3, 2), C(Mardi + 4, 2)}, {long_, long_, long_}},
      {Mardi + 4, Mardi + 6,
       {C(Mardi + 2, 2), C(Mardi + 3, 2), C(Mardi + 4, 2), C(Mardi + 6, 2), C(Mardi + 7, 2)},
       {long_, long_, long_, court, court}},
      {Mardi + 5, Mardi + 5, {}, {}},  // between the courses: nothing
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Debut);
    TContexteRemplacement k;
    k.Professeur = dupont_;
    k.PlaceDebut = C(c.Debut, 2);
    k.PlaceFin = C(c.Fin, 2);
    L::CalculerCoursARemplacer(k);
    EXPECT_EQ(k.Places, c.Places);
    EXPECT_EQ(k.Cours, c.Cours);
  }
}

TEST_F(LignesAbs, ASubstituteIsChosenAmongTheFreeTeachersAndTakesHisPlaces) {
  const std::uint32_t cours = Cours({dupont_}, Mardi + 2, 2);
  Cours({martin_}, Mardi + 2, 1);
  for (std::uint32_t p : {martin_, durand_}) {
    ASSERT_TRUE(P::AllerAuProfesseur(p));
    ASSERT_TRUE(P::ModifierRemplacantPotentielProfesseurCourant(true));
  }
  AbsenceDe(dupont_, motif_, C(Mardi, 2), C(Mardi + 9, 2));
  TContexteRemplacement k;
  k.Professeur = dupont_;
  k.PlaceDebut = C(Mardi, 2);
  k.PlaceFin = C(Mardi + 9, 2);
  L::CalculerCoursARemplacer(k);
  EXPECT_EQ(k.Places, (std::vector<std::int32_t>{C(Mardi + 2, 2), C(Mardi + 3, 2)}));
  EXPECT_EQ(k.Cours, (std::vector<std::uint32_t>{cours, cours}));
  // Durand already replaces Martin for two places this month (September)
  // and three in October.
  AbsenceDe(martin_, motif_, C(Jeudi + 2, 3), C(Jeudi + 3, 3), static_cast<std::int32_t>(durand_));
  AbsenceDe(martin_, motif_, C(Mardi + 2, 6), C(Mardi + 4, 6), static_cast<std::int32_t>(durand_));
  const std::vector<L::TCandidatRemplacement> candidats = L::CandidatsRemplacement(k);
  // A study hall, no cancellation (the course is not co-taught), nobody,
  // Durand on both places, Martin on the one where he does not teach.
  ASSERT_EQ(candidats.size(), 5u);
  EXPECT_EQ(candidats[0].Remplacant, -1);
  EXPECT_EQ(candidats[0].Places.size(), 2u);
  EXPECT_EQ(candidats[1].Remplacant, -2);
  EXPECT_TRUE(candidats[1].Places.empty());
  EXPECT_EQ(candidats[2].Remplacant, 0);
  EXPECT_EQ(candidats[2].Places, k.Places);
  EXPECT_EQ(candidats[3].Remplacant, static_cast<std::int32_t>(durand_));
  EXPECT_EQ(candidats[3].Places.size(), 2u);
  EXPECT_EQ(candidats[3].Total, 2u);
  EXPECT_EQ(candidats[4].Remplacant, static_cast<std::int32_t>(martin_));
  EXPECT_EQ(candidats[4].Places, (std::vector<std::int32_t>{C(Mardi + 3, 2)}));
  EXPECT_EQ(candidats[4].Total, 0u);
  // Over the year Durand's October places count too.
  std::vector<L::TCandidatRemplacement> annee = candidats;
  L::CalculerTotaux(annee, k.PlaceDebut, L::PeriodeAnnee);
  EXPECT_EQ(annee[3].Total, 5u);
  EXPECT_EQ(annee[0].Total, 0u);
  // The absent teacher is never among them.
  for (const L::TCandidatRemplacement& c : candidats)
    EXPECT_NE(c.Remplacant, static_cast<std::int32_t>(dupont_));
  L::AppliquerRemplacement(k, candidats[3]);
  Remplir({dupont_});
  ASSERT_EQ(lignes_.NombreLignes(), 2u);
  EXPECT_EQ(lignes_.Ligne(0).Remplacant, static_cast<std::int32_t>(durand_));
  EXPECT_EQ(lignes_.Ligne(1).Remplacant, static_cast<std::int32_t>(durand_));
  EXPECT_EQ(lignes_.Ligne(1).Matiere, maths_);
  EXPECT_TRUE(lignes_.Ligne(0).CourrierAEnvoyer);
  // The substitute teaches French there: the replaced places only change.
  ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
  const std::uint32_t francais = WinMatiere::Unite().NumeroCourant();
  lignes_.AffecterMatiereLigne(lignes_.Ligne(0), francais);
  std::vector<std::pair<std::int32_t, std::uint32_t>> matieres;
  A::ParcourirAbsences(A::IndexProfesseurDebut, [&] {
    const TAbsence& a = *A::Unite().Tampon();
    if (a.Professeur == dupont_) matieres.emplace_back(a.PlaceDebut, a.Matiere);
    return false;
  });
  EXPECT_EQ(matieres, (std::vector<std::pair<std::int32_t, std::uint32_t>>{
                          {C(Mardi, 2), maths_}, {C(Mardi + 2, 2), francais}, {C(Mardi + 4, 2), maths_}}));
  Remplir({dupont_});
  EXPECT_EQ(lignes_.Ligne(1).Matiere, francais);
  // The substitute and his subject are saved and read again.
  {
    const std::string fichier = ::testing::TempDir() + "CommandesLignesAbsences.ZEM";
    ASSERT_TRUE(bases_.Enregistrer(fichier));
    ASSERT_TRUE(bases_.Charger(fichier));
    std::remove(fichier.c_str());
    std::vector<std::pair<std::int32_t, std::uint32_t>> relues;
    std::vector<std::int32_t> decisions;
    A::ParcourirAbsences(A::IndexProfesseurDebut, [&] {
      const TAbsence& a = *A::Unite().Tampon();
      if (a.Professeur != dupont_) return false;
      relues.emplace_back(a.PlaceDebut, a.Matiere);
      decisions.push_back(A::RemplacantAbsenceCourante());
      return false;
    });
    EXPECT_EQ(relues, matieres);
    EXPECT_EQ(decisions, (std::vector<std::int32_t>{0, static_cast<std::int32_t>(durand_), 0}));
    // The school's grid of this fixture is set in memory only.
    Grille(0);
  }
  // Nobody takes the range's decisions back: the whole range still absent,
  // nothing decided anywhere (the subject given above stays on its part).
  L::AppliquerRemplacement(k, candidats[2]);
  std::vector<std::array<std::int32_t, 3>> restent;
  A::ParcourirAbsencesDuProfesseur(dupont_, [&] {
    const TAbsence& a = *A::Unite().Tampon();
    restent.push_back({a.PlaceDebut, a.PlaceFin, A::RemplacantAbsenceCourante()});
    return false;
  });
  EXPECT_EQ(restent, (std::vector<std::array<std::int32_t, 3>>{{C(Mardi, 2), C(Mardi + 1, 2), 0},
                                                               {C(Mardi + 2, 2), C(Mardi + 3, 2), 0},
                                                               {C(Mardi + 4, 2), C(Mardi + 9, 2), 0}}));
}

// Before a substitute is chosen, what the colleague decided on the
// co-taught courses of the range: the choice refused when he cancelled
// every place, a message counting his cancellations and study halls.
TEST_F(LignesAbs, TheCoTaughtCoursesOfTheRangeAreSaidBeforeASubstituteIsChosen) {
  // Tuesday of week 2: two co-taught places with Martin, then an ordinary
  // course of two places; Dupont absent over all of them.
  Cours({dupont_, martin_}, Mardi + 2, 1, true);
  Cours({dupont_, martin_}, Mardi + 3, 1, true);
  Cours({dupont_}, Mardi + 4, 2);
  AbsenceDe(dupont_, motif_, C(Mardi + 2, 2), C(Mardi + 5, 2));
  const auto duree = [](std::uint32_t places) { return WinDuree::DureeEnTexte(2 * places, false); };
  const std::string annulees2sur4 =
      Traduction::TraduireFormat("FicGrAbsNCoursDeCoEnseignementAnnuleParLautreProf", duree(2), duree(4));
  const std::string annulee1sur4 =
      Traduction::TraduireFormat("FicGrAbsNCoursDeCoEnseignementAnnuleParLautreProf", duree(1), duree(4));
  const std::string permanence1sur4 = Traduction::TraduireFormat(
      "FicGrAbsNCoursDeCoEnseignementPermanenceParLautreProf", duree(1), duree(4));
  struct Cas {
    const char* Nom;
    std::int32_t Martin2, Martin3;  // Martin's decision on each co-taught place (1: present)
    std::int32_t Fin;               // the range's last grid place
    bool Continuer;
    std::string Titre, Texte;
  };
  const Cas cas[] = {
      {"both present", 1, 1, Mardi + 5, true, "", ""},
      {"both cancelled, only they", -2, -2, Mardi + 3, false,
       Traduction::Traduire("FicGrAbsRemplacementImpossible"),
       Traduction::Traduire("FicGrAbsCoursDeCoEnseignementAnnuleParLautreProf")},
      {"both study halls, only they", -1, -1, Mardi + 3, true,
       Traduction::Traduire("FicGrAbsAffectatationRemplacantImpossible"),
       Traduction::Traduire("FicGrAbsCoursDeCoEnseignementPermanenceParLautreProf")},
      {"one study hall", -1, 1, Mardi + 5, true, "", permanence1sur4},
      {"one cancelled, one study hall", -2, -1, Mardi + 5, true, "",
       annulee1sur4 + "\n" + permanence1sur4},
      {"both cancelled among four", -2, -2, Mardi + 5, true, "", annulees2sur4},
  };
  for (const Cas& c : cas) {
    // Martin's absences only change from case to case.
    std::vector<std::uint32_t> siennes;
    A::ParcourirAbsencesDuProfesseur(martin_, [&] {
      siennes.push_back(A::Unite().NumeroCourant());
      return false;
    });
    for (std::uint32_t n : siennes)
      if (A::AllerAAbsence(n)) A::SupprimerAbsenceCourante(true);
    if (c.Martin2 != 1) AbsenceDe(martin_, motif_, C(Mardi + 2, 2), C(Mardi + 2, 2), c.Martin2);
    if (c.Martin3 != 1) AbsenceDe(martin_, motif_, C(Mardi + 3, 2), C(Mardi + 3, 2), c.Martin3);
    TContexteRemplacement k;
    k.Professeur = dupont_;
    k.PlaceDebut = C(Mardi + 2, 2);
    k.PlaceFin = C(c.Fin, 2);
    L::CalculerCoursARemplacer(k);
    ASSERT_EQ(k.Places.size(), static_cast<std::size_t>(c.Fin - Mardi - 1)) << c.Nom;
    const L::TVerificationCoEnseignement v = L::VerifierCoEnseignement(k);
    EXPECT_EQ(v.Continuer, c.Continuer) << c.Nom;
    EXPECT_EQ(v.Titre, c.Titre) << c.Nom;
    EXPECT_EQ(v.Texte, c.Texte) << c.Nom;
  }
}

TEST_F(LignesAbs, ThePeriodOfAPlaceAndTheReplacementsInsideIt) {
  // The year starts on Monday 1 September 2025, ten places a day.
  struct Cas {
    int Periode;
    std::int32_t Place, Debut, Fin;
  };
  for (const Cas& c : {Cas{L::PeriodeMois, C(Mardi, 2), 0, 299}, Cas{L::PeriodeMois, 0, 0, 299},
                       Cas{L::PeriodeMois, 299, 0, 299}, Cas{L::PeriodeMois, 300, 300, 609},
                       Cas{L::PeriodeMois, C(Mardi + 2, 6), 300, 609},
                       Cas{L::PeriodeSemaine, C(Mardi, 2), 70, 139},
                       Cas{L::PeriodeSemaine, 69, 0, 69},
                       Cas{L::PeriodeAnnee, C(Mardi, 2), 0, 53 * 70 - 1}}) {
    std::int32_t debut = -1, fin = -1;
    L::BornesPeriode(c.Periode, c.Place, debut, fin);
    EXPECT_EQ(debut, c.Debut) << c.Periode << " " << c.Place;
    EXPECT_EQ(fin, c.Fin) << c.Periode << " " << c.Place;
  }
  // A replacement across the end of September counts its places inside
  // each month; another teacher's do not count.
  AbsenceDe(martin_, motif_, 295, 304, static_cast<std::int32_t>(durand_));
  AbsenceDe(dupont_, motif_, 10, 12, static_cast<std::int32_t>(martin_));
  EXPECT_EQ(L::PlacesRemplaceesEntre(durand_, 0, 299), 5u);
  EXPECT_EQ(L::PlacesRemplaceesEntre(durand_, 300, 609), 5u);
  EXPECT_EQ(L::PlacesRemplaceesEntre(martin_, 0, 299), 3u);
  EXPECT_EQ(L::PlacesRemplaceesEntre(dupont_, 0, 299), 0u);
}

}  // namespace
}  // namespace zem::tests

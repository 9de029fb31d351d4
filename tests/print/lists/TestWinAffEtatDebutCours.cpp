// The course-start report of a day: who starts where, absences and
// replacements taken into account, the groups by hour and site, their keys,
// the purge and the texts of the columns.

#include <cmath>

#include "features/absences/AbsencesDeTest.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinSalle.h"
#include "print/lists/WinAffEtatDebutCours.h"

namespace zem::tests {
namespace {

namespace E = WinAffEtatDebutCours;
namespace RCR = WinRelationCoursRessource;

// Checks the report that lists, for one date, the teachers at the slot where they start, under
// hour rows and, on request, site rows. The tests place courses, rooms and absences in the base,
// run Calculer into etat_, then compare it with the text rows built by Lignes. SetUp has to fix
// lundi_ first, as it is the default date. Lignes moves the current row of etat_, so a test that
// inspects one row afterwards must move there again.
class EtatDebutCours : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    E::Initialiser();
    // floor drops any time of day. Fourteen days after a year starting on a Monday is the Monday
    // of week 3, the week given to the absence conversions below.
    lundi_ = std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee) + 14;  // week 3
    // DayOfWeek counts Sunday as 1, so 2 is Monday. A failure here keeps the test body from
    // running.
    ASSERT_EQ(DayOfWeek(lundi_), 2);
  }
  // Creation leaves the new room current: its number is read there and the site change acts on it,
  // so nothing may move the unit in between. Site 0 sets none. EXPECT is used because ASSERT
  // cannot stand in a function that returns a value.
  std::uint32_t Salle(const char* nom, std::uint32_t site = 0) {
    EXPECT_TRUE(WinSalle::CreerSalle(nom));
    const std::uint32_t s = WinSalle::Unite().NumeroCourant();
    if (site != 0) {
      EXPECT_TRUE(WinSalle::ModifierSiteSalleCourante(site));
    }
    return s;
  }
  // The relation spans weeks 1 to 52, so the room also holds in week 3, where the report dates
  // fall.
  void Dans(std::uint32_t cours, std::uint32_t salle) {
    EXPECT_TRUE(
        RCR::CreerRelation(cours, salle, RCR::Salle, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  }
  // A date of 0 stands for lundi_, since a default argument cannot name a member of the object.
  void Calculer(bool parSalle = true, bool sites = false, TDateTime date = 0) {
    E::CalculerEtatDebutCours(etat_, parSalle, sites, E::ChoixTous, date == 0 ? lundi_ : date);
  }
  // Each row in order: "H start count-text", "S site count", "P teacher
  // start [rooms]" (a teacher by his name).
  std::vector<std::string> Lignes() {
    std::vector<std::string> v;
    for (std::size_t r = 1; r <= etat_.NombreLignes(); ++r) {
      // Rows count from 1. The move comes first because LigneCourante and TexteColonne read the
      // current row.
      E::AllerALaLigne(etat_, r);
      const TLigneEtatDebutCours& l = *etat_.LigneCourante();
      std::string t;
      if (l.Genre == E::LigneHeure) {
        E::TexteColonne(etat_, E::ColProfesseur, false, t);
        v.push_back("H " + std::to_string(l.Debut) + " " + t);
      } else if (l.Genre == E::LigneSite) {
        E::TexteColonne(etat_, E::ColSite, false, t);
        v.push_back("S " + t + " " + std::to_string(l.Nombre));
      } else {
        std::string salles;
        E::TexteColonne(etat_, E::ColSalles, false, salles);
        v.push_back("P " + WinProfesseur::LibelleProfesseur(l.Professeur, 0) + " " +
                    std::to_string(l.Debut) + " [" + salles + "]");
      }
    }
    return v;
  }
  using V = std::vector<std::string>;
  TEtatDebutCours etat_;
  TDateTime lundi_ = 0;
};

TEST_F(EtatDebutCours, ADayNotWorkedOrAHolidayGivesNoRow) {
  // One single-slot course a day from Monday to Friday. Starts are slots of the week, not of the
  // day: Wednesday's is 2 * Ppj + 2, expected below as 22, hence 10 slots a day.
  for (std::int32_t jour = 0; jour < 5; ++jour) Cours({dupont_}, jour * Ppj + 2, 1);
  // Tuesday keeps its course, so its empty report comes from the holiday alone.
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(lundi_ + 1, lundi_ + 1));
  struct Cas {
    TDateTime date;
    bool ouvre;
    V lignes;
  };
  for (const Cas& k : {Cas{lundi_, true, {"H 2 1 professeur", "P Dupont 2 []"}},
                       Cas{lundi_ + 1, false, {}},  // the holiday
                       Cas{lundi_ + 2, true, {"H 22 1 professeur", "P Dupont 22 []"}},
                       Cas{lundi_ + 5, false, {}}}) {  // Saturday
    SCOPED_TRACE(k.date - lundi_);
    Calculer(true, false, k.date);
    EXPECT_EQ(E::EstJourOuvre(k.date), k.ouvre);
    EXPECT_EQ(Lignes(), k.lignes);
  }
}

TEST_F(EtatDebutCours, AnAbsentTeacherStartsAtTheFirstPlaceOfHisCourseWhereHeIsPresent) {
  Cours({dupont_}, 2, 3);  // Monday, slots 2 to 4
  struct Cas {
    std::int32_t debut, fin;  // the absence's slots on Monday (none: -1)
    V lignes;
  };
  // The start is the first slot of the course outside the absence: absent from 0 to 3, he still
  // has slot 4 of 2 to 4. An absence at 3 changes nothing, as he is present at 2.
  for (const Cas& k : {Cas{-1, -1, {"H 2 1 professeur", "P Dupont 2 []"}},
                       Cas{2, 2, {"H 3 1 professeur", "P Dupont 3 []"}},
                       Cas{0, 3, {"H 4 1 professeur", "P Dupont 4 []"}},
                       Cas{2, 4, {}},  // absent for the whole course: it does not count
                       Cas{3, 3, {"H 2 1 professeur", "P Dupont 2 []"}}}) {
    SCOPED_TRACE(k.debut);
    // Without this the absences would add up, and the last case would still miss slots 2 to 4.
    SupprimerAbsences();
    if (k.debut >= 0)
      Absence(dupont_, WA::PlaceAbsenceDePlaceGrille(k.debut, 3),
              WA::PlaceAbsenceDePlaceGrille(k.fin, 3));
    Calculer();
    EXPECT_EQ(Lignes(), k.lignes);
  }
  // A later course of the day takes over when the first one does not count.
  SupprimerAbsences();
  Cours({dupont_}, 6, 1);
  Absence(dupont_, WA::PlaceAbsenceDePlaceGrille(2, 3), WA::PlaceAbsenceDePlaceGrille(4, 3));
  Calculer();
  EXPECT_EQ(Lignes(), (V{"H 6 1 professeur", "P Dupont 6 []"}));
}

TEST_F(EtatDebutCours, ACoTaughtCourseCountsForThePresentTeacherOnlyWhileItIsHeld) {
  // Martin has no other course, so his absence leaves him without a row in both cases. Dupont
  // falls back on slot 6 when the shared course is cancelled.
  Cours({dupont_, martin_}, 2, 1, true);
  Cours({dupont_}, 6, 1);
  const std::int32_t p = WA::PlaceAbsenceDePlaceGrille(2, 3);
  struct Cas {
    std::int32_t decision;  // of Martin's absence
    V lignes;
  };
  for (const Cas& k : {Cas{0, {"H 2 1 professeur", "P Dupont 2 []"}},      // held by Dupont alone
                       Cas{-2, {"H 6 1 professeur", "P Dupont 6 []"}}}) {  // cancelled
    SCOPED_TRACE(k.decision);
    SupprimerAbsences();
    Absence(martin_, p, p, k.decision);
    Calculer();
    EXPECT_EQ(Lignes(), k.lignes);
  }
}

TEST_F(EtatDebutCours,
       AnEarlierReplacementWinsWithTheAbsentColleaguesRoomsEqualPlacesKeepTheOwnCourse) {
  const std::uint32_t a1 = Salle("A1"), b2 = Salle("B2");
  const std::uint32_t deMartin = Cours({martin_}, 1, 1);
  Dans(deMartin, a1);
  // The last argument is the decision on the absence: here a teacher's number, making Durand the
  // replacement, where the co-teaching test passes 0 or -2.
  Absence(martin_, WA::PlaceAbsenceDePlaceGrille(1, 3), WA::PlaceAbsenceDePlaceGrille(1, 3),
          static_cast<std::int32_t>(durand_));
  struct Cas {
    std::int32_t propre;  // Durand's own course's slot
    std::uint32_t cours;  // the course he starts with (0: Martin's)
    V lignes;
  };
  const std::uint32_t plusTard = Cours({durand_}, 3, 1);
  Dans(plusTard, b2);
  Calculer();
  EXPECT_EQ(Lignes(), (V{"H 1 1 professeur", "P Durand 1 [A1]"}));
  // Row 1 is the hour, row 2 the teacher. Cours tells which course gave the start.
  E::AllerALaLigne(etat_, 2);
  EXPECT_EQ(etat_.LigneCourante()->Cours, deMartin);
  // On the same place his own course wins, in its own rooms.
  const std::uint32_t memePlace = Cours({durand_}, 1, 1);
  Dans(memePlace, b2);
  Calculer();
  EXPECT_EQ(Lignes(), (V{"H 1 1 professeur", "P Durand 1 [B2]"}));
  E::AllerALaLigne(etat_, 2);
  EXPECT_EQ(etat_.LigneCourante()->Cours, memePlace);
}

TEST_F(EtatDebutCours, ByRoomEqualRoomsKeepTheVisitOrderAndATeacherWithoutRoomComesLast) {
  const std::uint32_t b1 = Salle("B1"), a1 = Salle("A1");
  // Durand, before Martin by name, has no room; Martin and Dupont share
  // B1; at another hour Martin's rooms A1 and B1 come before Dupont's B1
  // alone.
  Cours({durand_}, 2, 1);
  Dans(Cours({martin_}, 2, 1), b1);
  Dans(Cours({dupont_}, 2, 1), b1);
  Calculer();
  EXPECT_EQ(Lignes(),
            (V{"H 2 3 professeurs", "P Dupont 2 [B1]", "P Martin 2 [B1]", "P Durand 2 []"}));
  Calculer(false);
  EXPECT_EQ(Lignes(),
            (V{"H 2 3 professeurs", "P Dupont 2 [B1]", "P Durand 2 []", "P Martin 2 [B1]"}));
  // The teachers selected in the teachers' list are visited in the
  // selection's order; an item that is no longer a teacher is skipped.
  TListeNumeros& selection = WinAffichage::InfosListe(E::GenreListeProfesseurs).Selection;
  for (std::uint32_t n : {martin_, 999u, dupont_}) ASSERT_TRUE(Traces::AjouterEnFin(n, selection));
  // Both choices are passed and the selection wins. Durand, not selected, has no row, and the hour
  // counts 2.
  E::CalculerEtatDebutCours(etat_, true, false, E::ChoixSelection | E::ChoixTous, lundi_);
  EXPECT_EQ(etat_.Choix, E::ChoixSelection);
  EXPECT_EQ(Lignes(), (V{"H 2 2 professeurs", "P Martin 2 [B1]", "P Dupont 2 [B1]"}));
  Traces::ViderListe(selection);
  SupprimerAbsences();
  // These absences cover the single-slot courses at 2, so those at 5 become the starts. Durand has
  // none there and drops out.
  Absence(dupont_, WA::PlaceAbsenceDePlaceGrille(2, 3), WA::PlaceAbsenceDePlaceGrille(2, 3));
  Absence(martin_, WA::PlaceAbsenceDePlaceGrille(2, 3), WA::PlaceAbsenceDePlaceGrille(2, 3));
  Absence(durand_, WA::PlaceAbsenceDePlaceGrille(2, 3), WA::PlaceAbsenceDePlaceGrille(2, 3));
  Dans(Cours({dupont_}, 5, 1), b1);
  const std::uint32_t m = Cours({martin_}, 5, 1);
  Dans(m, b1);
  // B1 was attached first, yet the text reads A1, B1. Martin precedes Dupont because A1 sorts
  // before B1, against the order of their names.
  Dans(m, a1);
  Calculer();
  EXPECT_EQ(Lignes(), (V{"H 5 2 professeurs", "P Martin 5 [A1, B1]", "P Dupont 5 [B1]"}));
}

TEST_F(EtatDebutCours, SitesGroupTheTeachersOfAnHourWhenSortingByRoom) {
  ASSERT_TRUE(WinSite::CreerSite("Nord", 0));
  const std::uint32_t nord = WinSite::Unite().NumeroCourant();
  ASSERT_TRUE(WinSite::CreerSite("Annexe", 0));
  const std::uint32_t annexe = WinSite::Unite().NumeroCourant();
  Dans(Cours({dupont_}, 2, 1), Salle("N1", nord));
  Dans(Cours({martin_}, 2, 1), Salle("X1", annexe));
  Dans(Cours({durand_}, 2, 1), Salle("X2", annexe));
  Calculer(true, true);
  // A site row counts its own teachers: 2 and 1 make the hour's 3. Inside Annexe the rooms decide,
  // X1 before X2, so Martin precedes Durand.
  EXPECT_EQ(Lignes(), (V{"H 2 3 professeurs", "S Annexe 2", "P Martin 2 [X1]", "P Durand 2 [X2]",
                         "S Nord 1", "P Dupont 2 [N1]"}));
  // By teacher there is no site row, the site is written on each teacher.
  Calculer(false, true);
  EXPECT_EQ(Lignes(),
            (V{"H 2 3 professeurs", "P Dupont 2 [N1]", "P Durand 2 [X2]", "P Martin 2 [X1]"}));
  E::AllerALaLigne(etat_, 2);
  std::string site;
  E::TexteColonne(etat_, E::ColSite, true, site);
  EXPECT_EQ(site, "Nord");
}

TEST_F(EtatDebutCours, APurgeRemovesDeletedTeachersAndTheHourAndSiteRowsTheyWereTheLastOf) {
  ASSERT_TRUE(WinSite::CreerSite("Nord", 0));
  const std::uint32_t nord = WinSite::Unite().NumeroCourant();
  const std::uint32_t n1 = Salle("N1", nord);
  const std::uint32_t seul = Cours({dupont_}, 2, 1);
  Dans(seul, n1);
  Dans(Cours({martin_}, 4, 1), n1);
  Dans(Cours({durand_}, 4, 1), n1);
  Calculer(true, true);
  ASSERT_EQ(Lignes(), (V{"H 2 1 professeur", "S Nord 1", "P Dupont 2 [N1]", "H 4 2 professeurs",
                         "S Nord 2", "P Durand 4 [N1]", "P Martin 4 [N1]"}));
  // Supprimer acts on the unit's current record, so the move must succeed first, or another record
  // would be deleted.
  ASSERT_TRUE(WinCours::AllerAuCours(seul));
  ASSERT_TRUE(Xi::Supprimer(WinCours::Unite().Handle()));
  ASSERT_TRUE(P::Unite().AllerA(martin_));
  ASSERT_TRUE(Xi::Supprimer(P::Unite().Handle()));
  // The purge works on the rows already in etat_, with no new calculation. Dupont goes because his
  // course is deleted, Martin because he is himself. Hour 2 vanishes with its site row; hour 4 and
  // its Nord row drop from 2 to 1.
  E::PurgerEtatDebutCours(etat_);
  EXPECT_EQ(Lignes(), (V{"H 4 1 professeur", "S Nord 1", "P Durand 4 [N1]"}));
}

TEST_F(EtatDebutCours, TheHourTextTakesAPlusAfterTheFirstPlaceOfAnHour) {
  TypeInfosBase& infos = WinPreference::InfosBase(0);
  infos.OptionAffichageGrille = 1;
  // With two slots an hour, slot 2 gives 2 / 2 = 1, remainder 0: label 9h. Slot 5 gives 5 / 2 = 2,
  // remainder 1: label 10h with the plus.
  infos.PlacesParHeure = 2;
  std::vector<TSequenceHoraire>& s = WinPreference::SequencesHoraires(0);
  s.assign(5, TSequenceHoraire{});
  const char* libelles[] = {"8h", "9h", "10h", "11h", "12h"};
  for (std::size_t i = 0; i < 5; ++i) s[i].Libelle = libelles[i];
  Cours({dupont_}, 2, 1);
  Cours({martin_}, 5, 1);
  Calculer();
  std::vector<std::string> heures;
  for (std::size_t r = 1; r <= etat_.NombreLignes(); ++r) {
    E::AllerALaLigne(etat_, r);
    std::string t;
    E::TexteColonne(etat_, E::ColHeure, false, t);
    heures.push_back(t);
  }
  EXPECT_EQ(heures, (V{"  9h", "", "  10h+", ""}));
}

TEST_F(EtatDebutCours, ColumnsTakeTheirPositionAndWidthBySortAndSize) {
  EXPECT_EQ(E::ColonneALaPosition(true, 2), E::ColSite);
  // Sorting by teacher brings the teacher to position 2, which the site holds when sorting by
  // room, and puts the site at 4.
  EXPECT_EQ(E::ColonneALaPosition(false, 2), E::ColProfesseur);
  EXPECT_EQ(E::ColonneALaPosition(false, 4), E::ColSite);
  EXPECT_EQ(E::ColonneALaPosition(true, 5), -1);
  EXPECT_EQ(E::LargeurColonne(E::ColSalles, 10), 200);
  EXPECT_EQ(E::LargeurColonne(E::ColHeure, 8), 0);
  EXPECT_EQ(E::LargeurColonne(E::ColHeure, 11), 0);
}

}  // namespace
}  // namespace zem::tests

// The académies and the school holidays of their zones: the calendars read
// from the program's data (and a malformed text refused whole), the year of
// the tables a school year belongs to, whether a zone's calendar covers the
// base's school year, the names compared without case nor accents.

#include <gtest/gtest.h>

#include <string>

#include "CalendrierDeBase.h"
#include "calendar/WinAcademie.h"
#include "framework/DateHeure.h"
#include "model/UniteTable.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"

namespace zem::tests::academies {
namespace {

namespace W = WinAcademie;

// Checks the school-holiday lookups at two levels. The first two tests query the calendars and
// académie names on their own; the last two overwrite the dates of the open base, because
// availability and date setting read the school year from there. The loaded calendars are shared
// by the whole unit, so the test that reads its own texts ends by loading the program's data
// again.
TEST(Academies, TheCalendarsAreDataAndAZoneOrYearTheyDoNotHoldHasNone) {
  // Read when the unit started.
  const W::TypeTableauVacancesScolaires lyon = W::VacancesScolaires(2006, 1);
  // Stops the test on a wrong count, since front() and back() below need a list that is not empty.
  ASSERT_EQ(lyon.size(), 6u);
  // A range ends on the day classes resume: the summer one ends on 4 September 2006, which is also
  // the first day expected when the académie's dates are applied.
  EXPECT_EQ(lyon.front(), (W::TPlageVacances{EncodeDate(2006, 7, 31), EncodeDate(2006, 9, 4)}));
  EXPECT_EQ(lyon.back(), (W::TPlageVacances{EncodeDate(2007, 7, 4), EncodeDate(2007, 8, 31)}));
  EXPECT_EQ(W::VacancesScolaires(2006, 13).size(), 10u);
  // A year or a zone not held: nothing, never a guess.
  EXPECT_TRUE(W::VacancesScolaires(2011, 1).empty());
  EXPECT_TRUE(W::VacancesScolaires(2006, 11).empty());
  EXPECT_TRUE(W::VacancesScolaires(2005, 13).empty());

  struct Cas {
    const char* texte;
    const char* erreur;  // empty: read
  };
  // Order matters: the first text loads two ranges for zone 2 in 2010, and the refused ones must
  // leave those two. The repeated zone and year shows it best: its valid first line holds a single
  // range, so keeping that line would give a size of 1.
  const Cas cas[] = {
      {"# comment\n\n2;2010;2010-07-31..2010-09-02;2011-07-02..2011-08-31\n", ""},
      {"2;2010;2010-07-31..2010-09-02\n2;2010;2010-07-31..2010-09-03\n",
       "Ligne 2 du calendrier des vacances incorrecte : 2;2010;2010-07-31..2010-09-03"},
      {"14;2010;2010-07-31..2010-09-02\n",
       "Ligne 1 du calendrier des vacances incorrecte : 14;2010;2010-07-31..2010-09-02"},
      {"2;2010;2010-09-02..2010-07-31\n",
       "Ligne 1 du calendrier des vacances incorrecte : 2;2010;2010-09-02..2010-07-31"},
      {"2;2010;2010-02-30..2010-09-02\n",
       "Ligne 1 du calendrier des vacances incorrecte : 2;2010;2010-02-30..2010-09-02"},
      {"2;2010\n", "Ligne 1 du calendrier des vacances incorrecte : 2;2010"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    std::string erreur;
    EXPECT_EQ(W::LireCalendriers(c.texte, erreur), std::string(c.erreur).empty());
    EXPECT_EQ(erreur, c.erreur);
    // A text refused keeps the calendars read before it.
    EXPECT_EQ(W::VacancesScolaires(2010, 2).size(), 2u);
  }
  // Unloading then reloading drops the zone 2 calendar read above and brings back the program's
  // own data for later tests.
  W::Finaliser();
  W::Initialiser();
  EXPECT_TRUE(W::VacancesScolaires(2010, 2).empty());
  EXPECT_EQ(W::VacancesScolaires(2006, 1), lyon);
}

TEST(Academies, ANameFindsItsAcademieWithoutCaseNorAccents) {
  struct Cas {
    const char* nom;
    int academie, zone;
    const char* texteZone;
  };
  const Cas cas[] = {
      {"Lyon", 15, 1, "A"},
      {"CRETEIL", 8, 3, "C"},
      {"besancon", 3, 2, "B"},
      {"Réunion", 29, 8, "Réunion"},
      {"NOUVELLE CALÉDONIE", 22, 10, "Nouvelle Calédonie"},
      {"Atlantide", 0, 0, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(W::AcademieDeNom(c.nom), c.academie);
    // Takes the expected number rather than the one just found, so a failed name lookup does not
    // also fail the zone checks.
    EXPECT_EQ(W::ZoneAcademie(c.academie), c.zone);
    EXPECT_EQ(W::TexteZone(c.academie), c.texteZone);
  }
}

// A separate suite name is needed because GoogleTest refuses TEST and TEST_F under one name.
class AcademiesSurBase : public SurBaseCalendrier {};

TEST_F(AcademiesSurBase, AZoneIsAvailableWhenItsCalendarCoversTheSchoolYear) {
  // A reference, not a copy: VacancesDisponibles receives only a zone, so the dates written here
  // are how it learns the year.
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  struct Cas {
    const char* nom;
    TDateTime premier, dernier;
    int zone, annee;
    TDateTime reference;
    bool disponible;
  };
  // The reference is the 1 January nearest the first day: 5 December 2005 is 27 days from 1
  // January 2006. Zones 10 and 13 take that January's year as table year, while zones 1 and 11
  // take the year before, so January 2007 gives 2006.
  const Cas cas[] = {
      {"Lyon 2006", EncodeDate(2006, 9, 4), EncodeDate(2007, 7, 1), 1, 2006, EncodeDate(2007, 1, 1),
       true},
      {"a year ending before August", EncodeDate(2007, 1, 8), EncodeDate(2007, 7, 29), 1, 2006,
       EncodeDate(2007, 1, 1), true},
      {"no calendar for 2011", EncodeDate(2011, 9, 5), EncodeDate(2012, 7, 1), 1, 2011,
       EncodeDate(2012, 1, 1), false},
      {"the calendar year, nearer the next January", EncodeDate(2005, 12, 5),
       EncodeDate(2006, 11, 26), 13, 2006, EncodeDate(2006, 1, 1), true},
      {"the calendar year", EncodeDate(2006, 2, 6), EncodeDate(2006, 12, 17), 10, 2006,
       EncodeDate(2006, 1, 1), true},
      {"never for zone 11", EncodeDate(2006, 9, 4), EncodeDate(2007, 7, 1), 11, 2006,
       EncodeDate(2007, 1, 1), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    infos.DateDebutAnnee = c.premier;
    infos.DateFinAnnee = c.dernier;
    // Cleared on each pass so that a value left by the previous case cannot match.
    TDateTime reference = 0;
    EXPECT_EQ(W::AnneeDeTable(c.zone, c.premier, c.dernier, reference), c.annee);
    EXPECT_EQ(reference, c.reference);
    EXPECT_EQ(W::VacancesDisponibles(c.zone), c.disponible);
  }
  infos.DateDebutAnnee = EncodeDate(2011, 9, 5);
  infos.DateFinAnnee = EncodeDate(2012, 7, 1);
  // Zone 0, the one an unknown name gets, still depends on the year: refused for 2011-2012,
  // accepted for 2006-2007.
  EXPECT_FALSE(W::VacancesDisponibles(0));
  infos.DateDebutAnnee = EncodeDate(2006, 9, 4);
  infos.DateFinAnnee = EncodeDate(2007, 7, 1);
  EXPECT_TRUE(W::VacancesDisponibles(0));
}

TEST_F(AcademiesSurBase, TheAcademiesCalendarSetsTheYearsDatesAndItsHolidays) {
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  struct Cas {
    const char* nom;
    W::TChoixDates choix;
    bool datesChangees;
    TDateTime premier, dernier;
    bool toussaint, premierMai;  // 30 October 2006, 1 May 2007 a holiday
  };
  // The first day already matches the calendar but the last does not, so a date change shows only
  // in the last day. The summer range starts on Wednesday 4 July 2007, and the year then runs to
  // that week's Sunday, 8 July.
  const TDateTime debut = EncodeDate(2006, 9, 4), fin = EncodeDate(2007, 6, 24);
  // In the choice, the last flag asks for the zone's holidays and the one before it for the
  // national ones. Giving only the number leaves the flags at their defaults, which ask for
  // everything.
  const Cas cas[] = {
      {"everything", {15}, true, debut, EncodeDate(2007, 7, 8), true, true},
      {"the zone's holidays only", {15, false, false, false, true}, false, debut, fin, true, false},
      {"the national holidays only",
       {15, false, false, true, false},
       false,
       debut,
       fin,
       false,
       true},
      // No calendar for the zone: the national holidays, once asked.
      {"no calendar", {26}, false, debut, fin, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Rebuilds the base for each case, otherwise holidays entered by one case would still be found
    // by the next. The calls stay paired with the SetUp and TearDown that GoogleTest runs around
    // the body.
    TearDown();
    SetUp();
    reponses_.ReponseParDefaut(mrYes);
    infos.DateDebutAnnee = debut;
    infos.DateFinAnnee = fin;
    // The dates were written straight into the base's settings, so the weeks derived from them are
    // recomputed before the change.
    WinDomaine::CalculerSemainesDeLAnnee();
    EXPECT_EQ(W::AffecterDatesAcademie(c.choix), c.datesChangees);
    EXPECT_EQ(infos.DateDebutAnnee, c.premier);
    EXPECT_EQ(infos.DateFinAnnee, c.dernier);
    EXPECT_EQ(WinJourFerie::EstJourFerie(EncodeDate(2006, 10, 30)), c.toussaint);
    // The Monday after the autumn break stays a school day even when the zone's holidays are
    // entered.
    EXPECT_FALSE(WinJourFerie::EstJourFerie(EncodeDate(2006, 11, 6)));
    EXPECT_EQ(WinJourFerie::EstJourFerie(EncodeDate(2007, 5, 1)), c.premierMai);
    // The record must be the current one before its buffer is read below.
    ASSERT_TRUE(WinEtablissement::Unite().AllerA(WinEtablissement::NumeroEtablissementPrincipal()));
    // The school stores the académie as a name, so it is turned back into a number. It is recorded
    // in every case, even when no dates change or the zone has no calendar.
    EXPECT_EQ(W::AcademieDeNom(WinEtablissement::Unite().Tampon()->Academie.str()),
              c.choix.Academie);
    for (TUniteTable* u : UniteTable::Unites())
      if (!u->Brute() && u->Handle()) {
        EXPECT_TRUE(u->VerifierTable(false, false)) << u->Nom();
      }
  }
}

}  // namespace
}  // namespace zem::tests::academies

// What a page writes around its grid, as tables of cases: the worked days
// and their headings, the printed names of resources and the principal
// teachers of a class, the page titles, the names fitted into their column,
// and the three labellings of the place axis, read from the destination's
// record.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/DateHeure.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/vclprint.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;

// One primitive of the record: its kind, corners and text.
struct TraceTitre {
  std::string genre, texte;
  // The corners keep these zeros when a record line does not match the expected pattern.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The small school, the test printers, the primitives recorded; the display
// state and the hooks these routines read put back at the end.
struct PageTitres : EcoleGrilles {
  // The test printers go in before the print state is initialised, and recording starts before the
  // canvas is prepared, so whatever that step draws is recorded as well. Tests that need a clean
  // record clear lignes themselves.
  PageTitres() {
    InstallerImprimantesDeTest();
    U::Initialiser();
    ZemCanvasDestination().DefinirEnregistrement(&lignes);
    U::PreparerCanevas();
  }
  ~PageTitres() {
    // The destination holds a pointer to lignes, which dies with this object, so it has to be
    // detached first.
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    U::LibererPeriodesImprimees();
    WinAffichage::GroupeDeTravailCourant = 0;
    WinAffichage::OngletCourant = 255;
    WinAffichage::NumeroAffichageCourant = 0;
    WinAffichage::EtatAffichages.Planning = false;
    WinDomaine::SemainesSelectionnees = AnneeEntiere;
    // Several tests install hooks that capture their locals by reference; emptying the hooks keeps
    // a later test from calling into variables that no longer exist.
    U::Services = {};
  }
  // Turns the record's lines of one kind into corners and text, in drawing order. Tests index the
  // result, so that order is part of what they check.
  std::vector<TraceTitre> De(const std::string& genre) const {
    std::vector<TraceTitre> r;
    for (const std::string& l : lignes) {
      // The space after the kind is part of the match, so a kind whose name merely begins with the
      // same letters is left out.
      if (l.rfind(genre + " ", 0) != 0) continue;
      TraceTitre t;
      t.genre = genre;
      std::sscanf(l.c_str() + genre.size(), " (%d,%d)-(%d,%d)", &t.x1, &t.y1, &t.x2, &t.y2);
      // The text is what lies between the first two quotes. A line without quotes gives the whole
      // line as text, through the wrap-around of npos, so for such kinds only the corners are
      // worth reading.
      const std::size_t a = l.find('"'), b = l.find('"', a + 1);
      t.texte = l.substr(a + 1, b - a - 1);
      r.push_back(t);
    }
    return r;
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> r;
    for (const TraceTitre& t : De("TextOut")) r.push_back(t.texte);
    return r;
  }
  std::vector<std::string> lignes;
};

// Index 0 is the week's first day, whichever that is: premierJour 2 makes it Monday, 1 makes it
// Sunday. Seven values are expected; a shorter list would leave the remaining days as they were.
void FixerJoursOuvres(std::initializer_list<std::uint8_t> jours, int premierJour) {
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  std::size_t i = 0;
  for (std::uint8_t j : jours) b.JoursOuvres[i++] = j;
  b.PremierJourDeLaSemaine = premierJour;
}

TEST(WinPrUtlTitres, TheWorkedDaysAndTheirHeadings) {
  PageTitres p;
  struct Cas {
    const char* nom;
    std::initializer_list<std::uint8_t> jours;
    int premier;
    std::vector<std::string> noms;  // NomJourOuvre 1 to 7
    std::vector<int> semaine;       // JourSemaineOuvre 1 to 7
    int premierOuvre;
    std::vector<int> colonnes, avant, nonOuvres;  // by day index 0 to 6
  };
  // Weekday numbers are the first day plus the index: with Sunday first (1), index 1 is 2,
  // "LUNDI". The column counts worked days up to and including the day, less one, so -1 means none
  // yet. The count before a day excludes the day itself. Column and days not worked add up to the
  // index: Saturday in the first case has column 4 and 1 day not worked, making 5.
  const Cas cas[] = {
      {"Monday to Friday, no Saturday", {1, 1, 1, 1, 1, 0, 0}, 2,
       {"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "", ""},
       {2, 3, 4, 5, 6, 0, 0}, 0,
       {0, 1, 2, 3, 4, 4, 4}, {0, 1, 2, 3, 4, 5, 5}, {0, 0, 0, 0, 0, 1, 2}},
      {"Monday not worked, Saturday worked", {0, 1, 1, 1, 1, 1, 0}, 2,
       {"MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI", "", ""},
       {3, 4, 5, 6, 7, 0, 0}, 1,
       {-1, 0, 1, 2, 3, 4, 4}, {0, 0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1, 2}},
      {"a week starting on Sunday", {0, 1, 1, 0, 0, 0, 0}, 1,
       {"LUNDI", "MARDI", "", "", "", "", ""}, {2, 3, 0, 0, 0, 0, 0}, 1,
       {-1, 0, 1, 1, 1, 1, 1}, {0, 0, 1, 2, 2, 2, 2}, {1, 1, 1, 2, 3, 4, 5}},
      {"no day worked", {0, 0, 0, 0, 0, 0, 0}, 2, {"", "", "", "", "", "", ""},
       {0, 0, 0, 0, 0, 0, 0}, 7,
       {-1, -1, -1, -1, -1, -1, -1}, {0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    FixerJoursOuvres(c.jours, c.premier);
    for (int n = 1; n <= 7; ++n) {
      // The marker shows that the routine really writes: past the last worked day it empties the
      // text, where NomJourDIndice further down leaves it alone.
      std::string t = "reste";
      U::NomJourOuvre(n, t);
      EXPECT_EQ(t, c.noms[static_cast<std::size_t>(n - 1)]) << n;
      EXPECT_EQ(U::JourSemaineOuvre(n), c.semaine[static_cast<std::size_t>(n - 1)]) << n;
    }
    // When no day is worked the answer is 7, one past the last index, and not -1.
    EXPECT_EQ(U::PremierJourOuvre(), c.premierOuvre);
    for (int d = 0; d < 7; ++d) {
      const auto i = static_cast<std::size_t>(d);
      EXPECT_EQ(U::ColonneDuJour(d), c.colonnes[i]) << d;
      EXPECT_EQ(U::JoursOuvresAvant(d), c.avant[i]) << d;
      EXPECT_EQ(U::JoursNonOuvresJusqua(d), c.nonOuvres[i]) << d;
    }
  }
  // A day not worked leaves the heading as it was.
  FixerJoursOuvres({1, 1, 1, 1, 1, 0, 0}, 2);
  std::string t = "reste";
  // With the week starting on Monday, index 5 is Saturday, not worked here, and index 4 is Friday.
  U::NomJourDIndice(5, t);
  EXPECT_EQ(t, "reste");
  U::NomJourDIndice(4, t);
  EXPECT_EQ(t, "VENDREDI");
  // The genres' headings; another value leaves the text.
  U::TitreGenre(U::GenreSalle, t);
  EXPECT_EQ(t, "SALLES");
  // 9 is not a genre with a heading, so the heading of the call before must still be there.
  U::TitreGenre(9, t);
  EXPECT_EQ(t, "SALLES");
}

TEST(WinPrUtlTitres, TheDaysNotPrintedUpToADay) {
  PageTitres p;
  U::PremierJour = 2;
  // The entries switched off are the third and the fifth. The count therefore becomes 1 at day 3
  // and 2 at day 5, and stays at 2 up to day 7.
  U::JoursImprimes = {true, true, false, true, false, true, true};
  struct Cas {
    bool sans;
    int jour, nombre;
  };
  for (const Cas& c : {Cas{false, 7, 0}, Cas{true, 1, 0}, Cas{true, 2, 0}, Cas{true, 3, 1},
                       Cas{true, 5, 2}, Cas{true, 7, 2}}) {
    // With the option off, the count is 0 even at day 7, although two days are not printed.
    U::SansJoursNonOuvres = c.sans;
    EXPECT_EQ(U::NombreJoursNonImprimesJusqua(c.jour), c.nombre) << c.sans << " " << c.jour;
  }
}

// Dupont with the abbreviation "DUP" and the civility "M.".
void DupontAbrege(const PageTitres& p) {
  // Looks the civility up before creating it, so a base that already has "M." does not get a
  // second one. Either way it is left current, and the next line reads its number.
  ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle("M.") || WinCivilite::CreerCivilite("M."));
  const std::uint32_t m = WinCivilite::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(p.Dupont));
  ASSERT_TRUE(WinProfesseur::ModifierAbrevProfesseurCourant("DUP"));
  ASSERT_TRUE(WinProfesseur::ModifierCiviliteProfesseurCourant(m));
}

TEST(WinPrUtlTitres, ThePrintedNameOfAResource) {
  PageTitres p;
  DupontAbrege(p);
  struct Cas {
    const char* nom;
    bool planning;
    U::TAbreviationsImpression impression;
    bool civilites;
    std::string attendu;
  };
  // The three values are the kind, the first option and the second. In a timetable, kinds 1 and 2
  // look at the first option and kind 3 at the second; in a planning, kind 3 does not abbreviate
  // even with both options set. An abbreviation replaces the whole name, so no civility goes
  // before it.
  const Cas cas[] = {
      {"no abbreviation asked", false, {0, true, true}, false, "Dupont"},
      {"timetable kind 1, first option", false, {1, true, false}, false, "DUP"},
      {"timetable kind 2, second option only", false, {2, false, true}, false, "Dupont"},
      {"timetable kind 3, second option", false, {3, false, true}, false, "DUP"},
      {"timetable kind 3, first option only", false, {3, true, false}, false, "Dupont"},
      {"planning kind 2, its option", true, {2, true, false}, false, "DUP"},
      {"planning kind 3 never", true, {3, true, true}, false, "Dupont"},
      {"civility without abbreviation", false, {0, false, false}, true, "M. Dupont"},
      {"the abbreviation without civility", false, {1, true, false}, true, "DUP"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    WinAffichage::EtatAffichages.Planning = c.planning;
    U::Services.AbreviationsImpression = [&c](bool planning) {
      // The routine must hand the hook the display state set just above. EXPECT is used because
      // the lambda returns a value, which rules out ASSERT.
      EXPECT_EQ(planning, c.planning);
      return c.impression;
    };
    U::Services.CivilitesAvantNoms = [&c] { return c.civilites; };
    std::string t;
    U::NomRessourceImprime(U::GenreProfesseur, t);
    EXPECT_EQ(t, c.attendu);
  }
  // A teacher without abbreviation keeps his name.
  U::Services.CivilitesAvantNoms = {};
  U::Services.AbreviationsImpression = [](bool) { return U::TAbreviationsImpression{1, true, true}; };
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(p.Martin));
  std::string t;
  U::NomRessourceImprime(U::GenreProfesseur, t);
  EXPECT_EQ(t, "Martin");
  // A part alone, or with its class.
  ASSERT_TRUE(WinPartieDeClasse::Unite().AllerA(p.g1));
  U::NomRessourceImprime(U::GenrePartie, t);
  EXPECT_EQ(t, "G1");
  // The option alone changes the result for the same current part: first "G1", then the label that
  // also contains its class, 6A.
  U::PartieAvecClasse = true;
  U::NomRessourceImprime(U::GenrePartie, t);
  EXPECT_EQ(t, WinPartieDeClasse::LibellePartieDeClasseCourante(2));
  EXPECT_NE(t.find("6A"), std::string::npos);
  ASSERT_TRUE(WinSalle::Unite().AllerA(p.s101));
  U::NomRessourceImprime(U::GenreSalle, t);
  EXPECT_EQ(t, "S101");

  // In the actualised week a class's block names the replacing teacher of
  // its absent teacher, and him alone; the teacher's table stays where it
  // was. A teacher's own timetable keeps its name.
  U::Services.AbreviationsImpression = {};
  // Martin is absent and Bernard stands in for him. The swap needs three conditions at once: the
  // actualised week, a class being printed, and the absent teacher being current. Each of the
  // other cases drops one of them.
  U::AbsentDuBloc = p.Martin;
  U::RemplacantDuBloc = p.Bernard;
  struct CasActualise {
    const char* nom;
    bool actualisee;
    std::uint8_t imprime;
    std::uint32_t professeur;
    std::string attendu;
  };
  const CasActualise actualises[] = {
      {"the absent teacher replaced", true, U::GenreClasse, p.Martin, "Bernard"},
      {"another teacher of the block", true, U::GenreClasse, p.Dupont, "Dupont"},
      {"a teacher's timetable", true, U::GenreProfesseur, p.Martin, "Martin"},
      {"outside the actualised week", false, U::GenreClasse, p.Martin, "Martin"},
  };
  for (const CasActualise& c : actualises) {
    SCOPED_TRACE(c.nom);
    U::SemaineActualisee = c.actualisee;
    U::GenreImprime = c.imprime;
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(c.professeur));
    U::NomRessourceImprimeActualise(U::GenreProfesseur, t);
    EXPECT_EQ(t, c.attendu);
    // Finding the replacing teacher's name means reading another row, so the routine has to return
    // to the teacher the caller had current.
    EXPECT_EQ(WinProfesseur::Unite().NumeroCourant(), c.professeur);
  }
  // The fixture's destructor does not reset these two, so the test does it itself.
  U::SemaineActualisee = false;
  U::GenreImprime = U::GenreProfesseur;
}

TEST(WinPrUtlTitres, ThePrincipalTeachersOfAClass) {
  PageTitres p;
  DupontAbrege(p);
  U::Services.CivilitesAvantNoms = [] { return true; };
  // The default teacher, without a name, stands for none.
  const std::uint32_t aucun = WinRessource::NumeroRessourceParDefaut(TGenreRessource::Professeur);
  ASSERT_NE(aucun, 0u);
  struct Cas {
    const char* nom;
    std::uint32_t premier, second;
    std::string attendu;
  };
  // The heading turns plural with two teachers. The double space before Martin comes from his
  // empty civility: the space that follows a civility is written even when there is none.
  const Cas cas[] = {
      {"none", aucun, aucun, ""},
      {"one", p.Dupont, aucun, "Professeur principal : M. Dupont"},
      {"two", p.Dupont, p.Martin, "Professeurs principaux : M. Dupont;  Martin"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(WinClasse::Unite().AllerA(p.c6A));
    ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(c.premier));
    ASSERT_TRUE(WinClasse::ModifierProfPrincipal2ClasseCourante(c.second));
    // Bernard is neither of the two principal teachers, so the check at the end of the loop shows
    // that the routine puts the teachers' table back after visiting them.
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(p.Bernard));
    // The marker has to disappear even when there is no principal teacher: the text is emptied,
    // not left.
    std::string t = "reste";
    U::TexteProfesseursPrincipaux(t);
    EXPECT_EQ(t, c.attendu);
    EXPECT_EQ(WinProfesseur::Unite().NumeroCourant(), p.Bernard);
  }
}

// The page of a title: one zone as wide as the grid.
void PageDeTitre(std::int32_t largeur) {
  // The title is drawn at 4/5 of this height, so 40, and its second line at 20. HauteurTexteMin is
  // the floor a title may shrink to.
  U::HauteurTitre = 50;
  U::HauteurTexte = 30;
  U::HauteurTexteMin = 10;
  // With the zone as wide as the grid there is one timetable across, so the last zone starts at 0.
  U::LargeurZone = U::DroiteGrille = largeur;
  U::YTitre = 100;
  U::TypeImpression = 0;
}

TEST(WinPrUtlTitres, ThePageTitles) {
  PageTitres p;
  DupontAbrege(p);
  ASSERT_TRUE(WinClasse::Unite().AllerA(p.c6A));
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(p.Dupont));
  ASSERT_TRUE(WinClasse::ModifierProfPrincipal2ClasseCourante(p.Martin));
  ASSERT_TRUE(WinClasse::Unite().AllerA(p.c5B));
  // Dupont now leads two classes. His own title lists them as "5B, 6A", although 6A was given to
  // him first.
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(p.Dupont));
  TEleve& e = *WinEleve::Unite().Tampon();
  // The buffer is initialised before the names are set, so the new student does not inherit fields
  // from the row read last.
  WinEleve::InitialiserEleve(e);
  e.Nom = "Curie";
  e.Prenom = "Eve";
  ASSERT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t eve = WinEleve::Unite().NumeroCourant();
  // The title finds the student's class through this relation; the current class is 5B, yet "(6A)"
  // is expected.
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(p.c6A, eve, 2));
  ASSERT_TRUE(WinSalle::Unite().AllerA(p.s102));
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalleCourante(3));
  // Weeks are counted in sevens from this date. Week 3 starts 14 days later, on 15 September, and
  // week 5 runs from 29 September to 5 October: the two dates expected in the period's title.
  WinPreference::InfosBaseCourante().DateDebutAnnee = EncodeDate(2026, 9, 1);
  FixerJoursOuvres({1, 1, 1, 1, 1, 0, 0}, 2);

  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    std::vector<std::string> textes;
  };
  // Each case changes only what differs from the state the loop sets up. A title that ends in a
  // space is one whose complement is empty, since the space before the complement is written
  // regardless.
  const Cas cas[] = {
      {"a student with its class and its principal teachers",
       [&] {
         WinAffichage::GroupeDeTravailCourant = 3;
         WinAffichage::OngletCourant = 3;
         U::EleveImprime = static_cast<std::int32_t>(eve);
         U::GenreImprime = U::GenreClasse;
         U::MasquerProfsPrincipauxClasse = false;
         U::Services.ComplementTitre = [] { return std::string("2026"); };
       },
       {"Curie Eve  (6A) 2026", "(Professeurs principaux : Dupont; Martin)"}},
      {"the principal teachers hidden",
       [&] {
         WinAffichage::GroupeDeTravailCourant = 3;
         WinAffichage::OngletCourant = 3;
         U::EleveImprime = static_cast<std::int32_t>(eve);
       },
       {"Curie Eve  (6A) "}},
      {"a teacher with the classes he leads",
       [&] {
         U::GenreImprime = U::GenreProfesseur;
         ASSERT_TRUE(WinProfesseur::Unite().AllerA(p.Dupont));
         U::MasquerProfPrincipal = false;
       },
       {"Dupont Léa ", "(Professeur principal de : 5B, 6A)"}},
      {"a teacher with his civility, the occupation display",
       [&] {
         // The display number 2 in work group 3 is what adds "Occupation de". The classes he leads
         // are not listed, because this case leaves MasquerProfPrincipal as Initialiser set it.
         U::GenreImprime = U::GenreProfesseur;
         ASSERT_TRUE(WinProfesseur::Unite().AllerA(p.Dupont));
         U::Services.CivilitesAvantNoms = [] { return true; };
         WinAffichage::GroupeDeTravailCourant = 3;
         WinAffichage::NumeroAffichageCourant = 2;
       },
       {"Occupation de M. Dupont Léa "}},
      {"a room of 3 occurrences",
       [&] {
         U::GenreImprime = U::GenreSalle;
         ASSERT_TRUE(WinSalle::Unite().AllerA(p.s102));
       },
       {"S102  [3]"}},
      {"a period with its dates",
       [&] {
         U::GenreImprime = U::GenreClasse;
         ASSERT_TRUE(WinClasse::Unite().AllerA(p.c5B));
         U::AvecDatesPeriode = true;
         // The selected weeks are the same as the period's, 3 to 5, which is how the title finds
         // the label of the period it prints.
         WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(3, 5);
         U::CreerPeriodesImprimees();
         U::TPeriodeImprimee periode{};
         periode.Semaines = TypeDomaineHebdomadaire::Intervalle(3, 5);
         periode.Libelle = "Trimestre 1";
         periode.GroupeRang = 1;
         *U::TablePeriodesImprimees = periode;
         ASSERT_TRUE(Xi::Inserer(U::TablePeriodesImprimees));
       },
       {"5B  - Trimestre 1 (Du 15/09/26 Au 05/10/26)"}},
      {"the period without its dates",
       [&] {
         U::GenreImprime = U::GenreClasse;
         ASSERT_TRUE(WinClasse::Unite().AllerA(p.c5B));
         WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(3, 5);
         // The table is created but left empty, and the dates option is off, so neither a label
         // nor dates follow the class.
         U::CreerPeriodesImprimees();
       },
       {"5B "}},
      {"a planning ends with its day",
       [&] {
         U::TypeImpression = 3;
         U::GenreImprime = U::GenreProfesseur;
       },
       {"PLANNING DES PROFESSEURS DU MERCREDI"}},
      {"a planning of chained days",
       [&] {
         U::TypeImpression = 3;
         U::GenreImprime = U::GenreSalle;
         // A non-zero offset marks chained days. The title then takes the short heading of the
         // genre and the current room's occurrences, in place of "PLANNING DES".
         U::DecalageHorizontal = 40;
         ASSERT_TRUE(WinSalle::Unite().AllerA(p.s102));
       },
       {"SALLES DU MERCREDI [3]"}},
      {"a list of resources",
       [&] { U::TypeImpression = 1; },
       {"LISTE DES RESSOURCES"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    p.lignes.clear();
    // Clears what the case before left behind, hooks included: the second case expects no "2026",
    // although the first one installed it.
    U::Initialiser();
    U::PreparerCanevas();
    WinAffichage::GroupeDeTravailCourant = 0;
    WinAffichage::OngletCourant = 255;
    WinAffichage::NumeroAffichageCourant = 0;
    WinDomaine::SemainesSelectionnees = AnneeEntiere;
    // Comes after Initialiser, so the page sizes hold, and before the case's own preparation,
    // which may change the print type set here.
    PageDeTitre(100000);
    // An ASSERT inside the lambda leaves only the lambda; this wrapper stops the whole test when
    // the preparation fails.
    ASSERT_NO_FATAL_FAILURE(c.preparer());
    const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
    // Day 2 is Wednesday, as days count from 0 and the week starts on Monday. The value only shows
    // in the titles of plannings.
    U::EcrireTitrePage(2, 1);
    // A student's title has to visit the class 6A and a teacher's the classes he leads, so the
    // current class must be restored.
    EXPECT_EQ(WinClasse::Unite().NumeroCourant(), classe);
    EXPECT_EQ(p.Textes(), c.textes);
    // Only the main line is remembered; the line of principal teachers is not part of it.
    EXPECT_EQ(U::DernierTitre, c.textes.front());
    U::DecalageHorizontal = 0;
    U::LibererPeriodesImprimees();
  }
}

TEST(WinPrUtlTitres, ATitleCentredShrunkThenCut) {
  PageTitres p;
  ASSERT_TRUE(WinClasse::Unite().AllerA(p.c6A));
  U::GenreImprime = U::GenreClasse;
  U::Services.ComplementTitre = [] { return std::string("Emploi du temps de l'année entière"); };
  // Wide enough: centred at 4/5 of the title's height.
  PageDeTitre(20000);
  U::EcrireTitrePage(0, 1);
  auto t = p.De("TextOut");
  ASSERT_EQ(t.size(), 1u);
  // 40 is 4/5 of the title's height of 50.
  EXPECT_NE(p.lignes.front().find(" h=40 "), std::string::npos) << p.lignes.front();
  const int largeur = t[0].x2 - t[0].x1;
  EXPECT_EQ(t[0].x1, (20000 - largeur) / 2);
  EXPECT_EQ(t[0].texte, "6A Emploi du temps de l'année entière");
  // A zone a little narrower: shrunk, whole.
  p.lignes.clear();
  // Three quarters of the width calls for a height of about 30, well above the floor of 10, so
  // shrinking is enough and no letter is lost.
  PageDeTitre(largeur * 3 / 4);
  U::EcrireTitrePage(0, 1);
  t = p.De("TextOut");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].texte, "6A Emploi du temps de l'année entière");
  EXPECT_LE(t[0].x2 - t[0].x1, largeur * 3 / 4);
  EXPECT_EQ(p.lignes.front().find(" h=40 "), std::string::npos);
  // Far too narrow: at the floor, cut with one ".".
  p.lignes.clear();
  // At the floor of 10 the title still takes about a quarter of its width at 40. A sixth cannot
  // hold it, which forces the cut.
  PageDeTitre(largeur / 6);
  U::EcrireTitrePage(0, 1);
  t = p.De("TextOut");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NE(p.lignes.front().find(" h=10 "), std::string::npos) << p.lignes.front();
  ASSERT_GT(t[0].texte.size(), 1u);
  EXPECT_EQ(t[0].texte.back(), '.');
  // The cut adds one full stop, not a row of dots, and the letters go from the end, so the class's
  // name stays readable.
  EXPECT_NE(t[0].texte[t[0].texte.size() - 2], '.');
  EXPECT_EQ(t[0].texte.rfind("6A", 0), 0u);
  EXPECT_LT(t[0].x2 - t[0].x1, largeur / 6);
  // Several timetables across: the title centred on the last zone, the
  // second line right-aligned on the grid.
  p.lignes.clear();
  PageDeTitre(20000);
  // Two zones of 10000 in a grid of 20000: the last one starts at 10000, and the title is centred
  // from there.
  U::LargeurZone = 10000;
  U::MasquerProfsPrincipauxClasse = false;
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(p.Dupont));
  U::EcrireTitrePage(0, 1);
  t = p.De("TextOut");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].x1, 10000 + (10000 - (t[0].x2 - t[0].x1)) / 2);
  EXPECT_EQ(t[1].texte, "(Professeur principal : Dupont)");
  EXPECT_EQ(t[1].x2, 20000);
  // The second line starts right where the first one ends, so its place depends on the height the
  // title was drawn at.
  EXPECT_EQ(t[1].y1, 100 + (t[0].y2 - t[0].y1));
  EXPECT_NE(p.lignes.back().find(" h=20 "), std::string::npos) << p.lignes.back();
}

TEST(WinPrUtlTitres, TheNamesFittedIntoTheirColumn) {
  PageTitres p;
  ASSERT_TRUE(WinSalle::Unite().AllerA(p.s102));
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalleCourante(3));
  TZemCanvasDestination& d = ZemCanvasDestination();
  ZemPrinter().GetCanvas().SetFontHeight(40);
  // Both widths are measured at height 40, the starting height of the cases that use them, so a
  // column can be set to hold the bare name but not the name with its occurrences.
  const int s102 = d.TextWidth("S102"), s102Occ = d.TextWidth("S102[3]");
  ASSERT_LT(s102, s102Occ);
  struct Cas {
    const char* nom;
    std::uint8_t disposition;
    int hauteur, minimum, largeur;
    std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
    std::function<void(int)> verifier;
  };
  // Changes the canvas's font height as a side effect, so it must not run before the check of the
  // height the routine left.
  const auto fit = [&](int h, int largeur) {
    ZemPrinter().GetCanvas().SetFontHeight(h);
    return d.TextWidth("S102[3]") <= largeur;
  };
  // Six units of the column are kept free: a column of the text's width plus 6 just holds it.
  // Heights go down by 2, and the first that fits is kept, so h fits and h + 2 does not. From 11 a
  // step would give 9, under the floor, so the result is 10; from 40 with a floor of 15 it goes
  // through 16 to 15.
  const Cas cas[] = {
      {"names that fit keep the height", 1, 40, 10, s102Occ + 6,
       {{U::GenreProfesseur, p.Dupont}, {U::GenreSalle, p.s102}},
       [](int h) { EXPECT_EQ(h, 40); }},
      {"a room's occurrences count: by twos until it fits", 1, 40, 10, s102 + 6,
       {{U::GenreClasse, p.c6A}, {U::GenreSalle, p.s102}},
       [&](int h) {
         EXPECT_LT(h, 40);
         EXPECT_EQ((40 - h) % 2, 0);
         EXPECT_TRUE(fit(h, s102));
         EXPECT_FALSE(fit(h + 2, s102));
       }},
      {"one above the floor goes to it", 1, 11, 10, 1, {{U::GenreSalle, p.s102}},
       [](int h) { EXPECT_EQ(h, 10); }},
      {"never below the floor", 1, 40, 15, 1, {{U::GenreSalle, p.s102}},
       [](int h) { EXPECT_EQ(h, 15); }},
      {"in a grid's cell, the cell's width", 0, 40, 10, s102Occ + 6, {{U::GenreSalle, p.s102}},
       [](int h) { EXPECT_EQ(h, 40); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::Disposition = c.disposition;
    U::HauteurNoms = c.hauteur;
    U::HauteurNomsMin = c.minimum;
    U::HauteurTexte = 30;
    // The width that the layout should not use is set to 1. Reading the wrong one would drive the
    // height down to the floor and fail the cases expecting 40.
    U::LargeurNoms = c.disposition == 1 ? c.largeur : 1;
    U::LargeurCase = c.disposition == 1 ? 1 : c.largeur;
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(p.Martin));
    U::AjusterPoliceNoms(c.ressources);
    // The canvas has to come back to the text's height, 30, and not stay at the height tried last.
    // This is checked before the verifier, which sets the font itself.
    EXPECT_EQ(ZemPrinter().GetCanvas().FontHeight(), 30);
    EXPECT_EQ(WinProfesseur::Unite().NumeroCourant(), p.Martin);
    c.verifier(U::HauteurNoms);
  }
}

// The day's times: 2 places an hour from 08h00, a break of a quarter of an
// hour before place 6 (11h15 instead of 11h00); the starts of full hours and
// the ends of full hours shown.
void HorairesDuJourTitres() {
  // Fills the two time tables, Horaires1 with the start of each place and Horaires2 with its end.
  // They differ from each other only at the break: place 5 ends at 11h00 and place 6 starts at
  // 11h15.
  auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const int places = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour;
  // One entry more than there are places, so that the boundary after the last place can be read
  // too.
  donnees.Horaires1.assign(static_cast<std::size_t>(places + 1), THorairePlace{});
  donnees.Horaires2.assign(static_cast<std::size_t>(places + 1), THorairePlace{});
  const auto texte = [](int minutes) {
    char t[8];
    // The hour is taken modulo 24, so that late places still give two digits and the five
    // characters fit the buffer.
    std::snprintf(t, sizeof t, "%02dh%02d", minutes / 60 % 24, minutes % 60);
    return std::string(t);
  };
  for (int i = 0; i <= places; ++i) {
    // Place 4 gives 480 + 120 = 600 minutes, 10h00. Place 6 gives 480 + 180 + 15 = 675, 11h15.
    const int debut = 8 * 60 + 30 * i + (i >= 6 ? 15 : 0);
    THorairePlace& d = donnees.Horaires1[static_cast<std::size_t>(i)];
    THorairePlace& f = donnees.Horaires2[static_cast<std::size_t>(i)];
    d.Heure = texte(debut);
    f.Heure = texte(debut + 30);
    // With two places an hour, even places start an hour and odd places end one. Only those times
    // carry the mark for printing.
    d.AfficheImpression = i % 2 == 0;
    f.AfficheImpression = (i + 1) % 2 == 0;
  }
}

// The axis's page: cells of 100 across from x = 500, the labels' row at
// 200, the grid from 300 to 900.
void PageDAxe() {
  U::HauteurTexte = U::HauteurTitre = 30;
  U::HauteurTexteMin = 10;
  // Cells are as high as they are wide, so the same distances hold whether the axis runs across or
  // down.
  U::LargeurCase = U::HauteurCase = 100;
  U::YTitre = 50;
  U::YLibellesColonnes = 200;
  U::XLibellesLignes = 20;
  U::GaucheGrille = 300;
  U::HautGrille = 300;
  U::DroiteGrille = 2000;
  U::BasGrille = 900;
}

TEST(WinPrUtlTitres, TheStartAndEndTimesOfThePlaces) {
  PageTitres p;
  // The times, boundaries and hour numbers expected below hold only for two places an hour.
  ASSERT_EQ(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParHeure, 2);
  HorairesDuJourTitres();
  PageDAxe();
  struct Cas {
    const char* nom;
    int premiere, fin;
    bool coupure;
  };
  // The break lies at boundary 6. It counts when the range starts before it and reaches it, so 0
  // to 6 has a break, while 6 to 12, which begins after it, has none.
  for (const Cas& c : {Cas{"the break inside", 4, 8, true}, Cas{"the break at the last boundary", 0, 6, true},
                       Cas{"before the break", 0, 5, false},
                       Cas{"after the break", 6, 12, false}}) {
    U::PremierePlace = c.premiere;
    U::FinPlaces = c.fin;
    EXPECT_EQ(U::JourneeAvecCoupure(), c.coupure) << c.nom;
  }
  // Place 4 stands at 500, so boundary 6 is at 500 + 2 x 100 = 700 and the last, 8, at 900.
  U::PremierePlace = 4;
  U::FinPlaces = 8;
  for (const bool jusquAuBas : {false, true}) {
    SCOPED_TRACE(jusquAuBas);
    p.lignes.clear();
    U::TraitsHorairesSurGrille = jusquAuBas;
    U::EcrireHorairesPlaces(true, 500);
    const auto t = p.De("TextOut");
    ASSERT_EQ(t.size(), 4u);
    // 10h00 at the first boundary; the break's end and start on the boundary
    // of place 6, one either side; the last end at the last boundary.
    EXPECT_EQ(t[0].texte, "10h00");
    // A start is written to the right of its boundary and an end to the left of it. That is what
    // lets both times of the break share the boundary at 700 without overlapping.
    EXPECT_EQ(t[0].x1, 500);
    EXPECT_EQ(t[1].texte, "11h15");
    EXPECT_EQ(t[1].x1, 700);
    EXPECT_EQ(t[2].texte, "11h00");
    EXPECT_EQ(t[2].x2, 700);
    EXPECT_EQ(t[3].texte, "12h15");
    EXPECT_EQ(t[3].x2, 900);
    // Shrunk to 2 x 100 x 4 / 17 = 47.
    for (const TraceTitre& l : t) EXPECT_LE(l.x2 - l.x1, 47) << l.texte;
    std::vector<int> xs;
    for (const TraceTitre& l : p.De("LineTo")) {
      EXPECT_EQ(l.y1, 200);
      EXPECT_EQ(l.y2, jusquAuBas ? 900 : 300);
      xs.push_back(l.x2);
    }
    // One line for each boundary with a time; the break's two times share theirs.
    EXPECT_EQ(xs, (std::vector<int>{500, 700, 900}));
  }
  // Vertically: the labels in the column, the lines across.
  p.lignes.clear();
  U::TraitsHorairesSurGrille = false;
  // Down the page from 400, boundary 6 falls at 600. The start after the break hangs below it and
  // the end before the break sits above it.
  U::EcrireHorairesPlaces(false, 400);
  const auto t = p.De("TextOut");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].texte, "11h15");
  EXPECT_EQ(t[1].y1, 600);
  EXPECT_EQ(t[2].texte, "11h00");
  EXPECT_EQ(t[2].y2, 600);
  for (const TraceTitre& l : t) {
    EXPECT_EQ(l.x1, 20);
    EXPECT_LE(l.x2, 300);
  }
  for (const TraceTitre& l : p.De("LineTo")) {
    EXPECT_EQ(l.x1, 20);
    EXPECT_EQ(l.x2, 300);
  }
  // A planning of chained days: the hour numbers in bold over the hour
  // ended, thick lines from the title down to the bottom at the bounds.
  p.lignes.clear();
  // The offset alone switches to the layout of chained days: numbers replace the times, and the
  // lines reach the bottom of the grid although TraitsHorairesSurGrille is off.
  U::DecalageHorizontal = 40;
  U::EcrireHorairesPlaces(true, 500);
  const auto heures = p.De("TextOut");
  ASSERT_EQ(heures.size(), 2u);
  // Places 4 and 5 complete the day's third hour and places 6 and 7 the fourth. The numbers count
  // from the start of the day, not from the first place printed.
  EXPECT_EQ(heures[0].texte, "3");
  EXPECT_EQ(heures[1].texte, "4");
  EXPECT_NEAR(heures[0].x1 + heures[0].x2, 2 * (500 + 40 + 100), 1);  // centred on cells 0 and 1
  const auto traits = p.De("LineTo");
  ASSERT_EQ(traits.size(), 3u);
  // The two outer lines start at the title, 50. The one between the hours starts below the labels'
  // row, which tells days apart from hours.
  EXPECT_EQ(traits[0].y1, 50);
  EXPECT_GT(traits[1].y1, 200);
  EXPECT_EQ(traits[2].y1, 50);
  for (const TraceTitre& l : traits) EXPECT_EQ(l.y2, 900);
  // The thick pen must not remain for whatever is drawn next.
  EXPECT_EQ(ZemPrinter().GetCanvas().PenWidth, 1);
}

TEST(WinPrUtlTitres, TheHoursOfTheDay) {
  PageTitres p;
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  std::vector<TSequenceHoraire>& s = WinPreference::SequencesHoraires(NetBase::BaseCourante);
  // One label for each hour of the grid, replaced as a whole so that the cases do not depend on
  // the labels the base came with.
  s.assign(static_cast<std::size_t>(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).NombreHeures),
           TSequenceHoraire{});
  for (std::size_t i = 0; i < s.size(); ++i) s[i].Libelle = std::to_string(8 + i) + "h";
  // An hour without a label still has its place: a single space is written, so the texts and the
  // lines stay matched by index.
  s[2].Libelle = "";
  PageDAxe();
  U::PremierePlace = 0;
  U::FinPlaces = 20;
  struct Cas {
    const char* nom;
    bool pleines;
    std::vector<std::string> textes;
    std::vector<int> debuts;  // the columns of the hours' first cells
  };
  // In the second case the morning keeps hours at 0, 2, 4 and 6, then the count restarts at place
  // 9. Its label is that of hour 9 / 2 = 4, "12h". An hour from place 19 would run past the end at
  // 20, so there are nine and not ten.
  const Cas cas[] = {
      {"on the hour", false, {"8h", "9h", " ", "11h", "12h", "13h", "14h", "15h", "16h", "17h"},
       {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
      // The afternoon starts at place 9: its hours from there, each with the
      // label of the hour before.
      {"the afternoon off the hour", true, {"8h", "9h", " ", "11h", "12h", "13h", "14h", "15h", "16h"},
       {0, 2, 4, 6, 9, 11, 13, 15, 17}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    p.lignes.clear();
    b.HeuresPleinesApresPause = c.pleines;
    b.DemiPension.FinDemiPension = 9;
    U::TraitsHorairesSurGrille = true;
    U::EcrireHeures(true, 500);
    const auto t = p.De("TextOut");
    EXPECT_EQ(p.Textes(), c.textes);
    const auto traits = p.De("LineTo");
    // One line at the start of each hour and one more closing the last place, at 500 + 20 x 100 =
    // 2500.
    ASSERT_EQ(traits.size(), c.debuts.size() + 1);
    for (std::size_t i = 0; i < c.debuts.size(); ++i) {
      EXPECT_EQ(traits[i].x2, 500 + 100 * c.debuts[i]) << i;
      EXPECT_EQ(traits[i].y2, 900);
      // Centred over the hour's two cells.
      EXPECT_NEAR(t[i].x1 + t[i].x2, 2 * (500 + 100 * c.debuts[i] + 100), 1) << i;
    }
    EXPECT_EQ(traits.back().x2, 2500);
  }
  b.HeuresPleinesApresPause = false;
}

TEST(WinPrUtlTitres, TheBoundsOfTheDay) {
  PageTitres p;
  HorairesDuJourTitres();
  PageDAxe();
  // Starts in the middle of an hour on purpose: 08h30 does not carry the mark for printing, and it
  // is written all the same, since the bounds of the day do not depend on that mark.
  U::PremierePlace = 1;
  U::FinPlaces = 8;
  for (const bool jusquAuBas : {false, true}) {
    SCOPED_TRACE(jusquAuBas);
    p.lignes.clear();
    U::TraitsHorairesSurGrille = jusquAuBas;
    U::EcrireBornesJournee(true, 500);
    const auto t = p.De("TextOut");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].texte, "08h30");
    // Both times end on their boundary, the start of the day too, unlike the starts written by
    // EcrireHorairesPlaces.
    EXPECT_EQ(t[0].x2, 500);
    EXPECT_EQ(t[1].texte, "12h15");
    EXPECT_EQ(t[1].x2, 500 + 7 * 100);
    // Bold and underlined: measured as such, wider than plain.
    TZemPrinterCanvas& c = ZemPrinter().GetCanvas();
    // The height is set first, so that the plain and the bold widths are both measured at the 30
    // the labels were written with.
    c.SetFontHeight(30);
    const int normal = ZemCanvasDestination().TextWidth("12h15");
    c.Font.setBold(true);
    c.Font.setUnderline(true);
    EXPECT_EQ(t[1].x2 - t[1].x1, ZemCanvasDestination().TextWidth("12h15"));
    EXPECT_GT(t[1].x2 - t[1].x1, normal);
    // Puts the font back to plain so that the second pass of the loop starts from the same state
    // as the first.
    c.Font.setBold(false);
    c.Font.setUnderline(false);
    // Lines at the hour boundaries 2, 4, 6 and the last, 8: from the grid's
    // top, the last from the labels' row.
    std::vector<std::pair<int, int>> traits;
    for (const TraceTitre& l : p.De("LineTo")) {
      EXPECT_EQ(l.y2, jusquAuBas ? 900 : 300);
      // Place 1 stands at 500, so the hour boundaries 2, 4 and 6 fall at 600, 800 and 1000, and
      // the last one, 8, at 1200. When the lines are not drawn down the grid, only the last
      // remains.
      traits.push_back({l.x2, l.y1});
    }
    if (jusquAuBas)
      EXPECT_EQ(traits, (std::vector<std::pair<int, int>>{{600, 300}, {800, 300}, {1000, 300},
                                                          {1200, 200}}));
    else
      EXPECT_EQ(traits, (std::vector<std::pair<int, int>>{{1200, 200}}));
  }
  EXPECT_FALSE(ZemPrinter().GetCanvas().Font.bold());
  EXPECT_FALSE(ZemPrinter().GetCanvas().Font.underline());
  // Vertically: in the label column, bottom-aligned an eighth of the text's
  // height below their boundary; the lines across the grid.
  p.lignes.clear();
  U::TraitsHorairesSurGrille = true;
  U::EcrireBornesJournee(false, 400);
  const auto t = p.De("TextOut");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].x1, 20);
  // The eighth is an integer division: 30 / 8 gives 3, so the first label ends at 403 and the last
  // at 1103.
  EXPECT_EQ(t[0].y2, 400 + 30 / 8);
  EXPECT_EQ(t[1].y2, 400 + 7 * 100 + 30 / 8);
  std::vector<int> ys;
  for (const TraceTitre& l : p.De("LineTo")) {
    // Here the lines begin at the grid's left edge, the last one included, where across the page
    // the last began at the labels' row.
    EXPECT_EQ(l.x1, 300);
    EXPECT_EQ(l.x2, 2000);
    ys.push_back(l.y2);
  }
  // From 400 with place 1 first, boundaries 2, 4, 6 and 8 fall at 500, 700, 900 and 1100.
  EXPECT_EQ(ys, (std::vector<int>{500, 700, 900, 1100}));
}

}  // namespace
}  // namespace zem::tests

// The course sheet's rules: its information rows for no course, one course
// and several, whether it may change them (the notice computed at every
// fill), the period strip's width, the diagnosis letters, and where it goes
// beside the block held on a grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinSalle.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/resources/courses/WinFicheCours.h"
#include "ui/resources/courses/WinListeCours.h"

namespace zem::tests {
namespace {

namespace F = WinFicheCours;
using Traduction::Traduire;

struct EcoleFiche : EcoleGrilles {
  std::uint32_t X = 0, Y = 0;
  EcoleFiche() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}, {L::Salle, s101}}, 4, C::Pose);
    Y = Cours(Maths, 3, AB, {{L::Professeur, Martin}, {L::Classe, c6A}});
    for (const std::uint32_t c : {X, Y}) {
      C::AllerAuCours(c);
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      Xi::Modifier(C::Unite().Handle());
    }
  }
  ~EcoleFiche() { WinAffCours::SelectionnerCours({}); }
  TSelectionCours& Resume(const std::vector<std::uint32_t>& cours) {
    WinAffCours::SelectionnerCours(cours);
    return WinRubri::SelectionCourante();
  }
};

// A calendar of two semesters in the first slot: its periods (none when it
// could not be made).
std::vector<std::uint32_t> Semestres(std::uint32_t& calendrier) {
  std::vector<std::uint32_t> periodes;
  if (!WinCalendrier::CreerCalendrier("Semestres", WinCalendrier::ModeleSemestriel, 1)) return periodes;
  calendrier = WinCalendrier::Unite().NumeroCourant();
  if (!WinPeriode::CreerPeriodesSemestrielles(calendrier)) return periodes;
  WinPeriode::ParcourirPeriodesDuCalendrier(
      calendrier,
      [&] {
        periodes.push_back(WinPeriode::Unite().NumeroCourant());
        return false;
      },
      false, true);
  return periodes;
}

F::TContexteFiche Contexte(std::uint8_t groupe, bool semainesOuvertes, bool multi = false) {
  F::TContexteFiche x;
  x.GroupeDeTravail = groupe;
  x.ZoomMultiCalendrier = multi;
  x.SemainesAffichees = AnneeEntiere;
  x.SemainesCommunes = semainesOuvertes ? AnneeEntiere : TypeDomaineHebdomadaire();
  return x;
}

TEST(FicheCours, TheInformationRowsFollowTheNumberOfCourses) {
  EcoleFiche e;
  // No course: the plural title without a number, no duration, no state.
  const F::TInformations vide = F::RemplirInformations(e.Resume({}), Contexte(3, true));
  EXPECT_EQ(vide.Titre, Traduire("FicRubriCoursMinuscules"));
  EXPECT_FALSE(vide.DureeVisible);
  EXPECT_FALSE(vide.PlaceVisible);
  EXPECT_FALSE(vide.EtatVisible);
  // One placed course: its duration, its day and hour, its week kind, its
  // free places and state.
  const F::TInformations un = F::RemplirInformations(e.Resume({e.X}), Contexte(3, true));
  EXPECT_EQ(un.Titre, "1 " + Traduire("FicRubriCoursMinuscule"));
  EXPECT_TRUE(un.DureeVisible);
  EXPECT_FALSE(un.Duree.empty());
  EXPECT_TRUE(un.PlaceVisible);
  EXPECT_NE(un.Place.find(Traduire("FicRubriA")), std::string::npos) << un.Place;
  EXPECT_TRUE(un.FrequenceVisible);
  EXPECT_TRUE(un.PlacesLibresVisible);
  EXPECT_TRUE(un.EtatVisible);
  EXPECT_EQ(un.Etat, C::Pose);
  // The course not placed: no place.
  EXPECT_FALSE(F::RemplirInformations(e.Resume({e.Y}), Contexte(3, true)).PlaceVisible);
  // Two courses: the cumulated duration; nothing of one course.
  const F::TInformations deux = F::RemplirInformations(e.Resume({e.X, e.Y}), Contexte(3, true));
  EXPECT_EQ(deux.Titre, "2 " + Traduire("FicRubriCoursMinuscules"));
  EXPECT_EQ(deux.Duree.rfind(Traduire("FicRubriDureeCumulee") + " ", 0), 0u) << deux.Duree;
  for (const bool visible : {deux.PlaceVisible, deux.FrequenceVisible, deux.PlacesLibresVisible,
                             deux.SiteVisible, deux.EffectifVisible, deux.BandeVisible, deux.EtatVisible})
    EXPECT_FALSE(visible);
}

TEST(FicheCours, TheNoticeOfCoursesNotModifiableIsComputedAtEveryFill) {
  EcoleFiche e;
  struct Cas {
    std::vector<std::uint32_t> Cours;
    std::uint8_t Groupe;
    bool SemainesOuvertes, Modifiable, Notice;
  };
  // Before, the notice was set for one course only: several courses kept
  // what the last one-course fill left.
  const Cas cas[] = {
      {{e.X}, 3, false, false, true},
      {{e.X, e.Y}, 3, true, true, false},
      {{e.X, e.Y}, 3, false, false, true},
      {{e.X}, 3, true, true, false},
      {{e.X, e.Y}, 7, true, false, false},  // councils: never modifiable, no notice
      {{e.X}, 1, false, true, false},       // forecast: modifiable
  };
  for (const Cas& c : cas) {
    const F::TInformations i =
        F::RemplirInformations(e.Resume(c.Cours), Contexte(c.Groupe, c.SemainesOuvertes));
    EXPECT_EQ(i.Modifiable, c.Modifiable) << c.Cours.size() << " " << int(c.Groupe);
    EXPECT_EQ(i.NonModifiableVisible, c.Notice) << c.Cours.size() << " " << int(c.Groupe);
    EXPECT_EQ(i.Rangees, c.Notice ? 3 : 2);
  }
}

TEST(FicheCours, ARefusalIsExplainedOnlyInTheTimetableGroupWithSeveralCalendars) {
  EcoleFiche e;
  // A single calendar (or another work group): no message at all.
  EXPECT_EQ(F::RaisonNonModifiable(e.Resume({e.X}), Contexte(3, false)), "");
  EXPECT_EQ(F::RaisonNonModifiable(e.Resume({e.X}), Contexte(7, false, true)), "");
}

// With two calendars, why a sheet that may not change its courses refuses:
// the first case that applies, for one course and for two.
TEST(FicheCours, ARefusalWithSeveralCalendarsSaysTheFirstReasonThatApplies) {
  EcoleFiche e;
  std::uint32_t semestres = 0;
  const std::vector<std::uint32_t> periodes = Semestres(semestres);
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Trimestres", WinCalendrier::ModeleTrimestriel, 2));
  ASSERT_EQ(periodes.size(), 2u);
  const std::uint32_t s1 = periodes[0];
  const TypeDomaineHebdomadaire w1 = WinPeriode::DomaineDeLaPeriode(s1);
  const TypeDomaineHebdomadaire w2 = AnneeEntiere - w1;
  for (const std::uint32_t c : {e.X, e.Y}) {
    C::AllerAuCours(c);
    C::Unite().Tampon()->Calendrier = semestres;
    Xi::Modifier(C::Unite().Handle());
  }
  // X is placed on the second semester's weeks only.
  C::AllerAuCours(e.X);
  C::Unite().Tampon()->DomaineCours = w2;
  Xi::Modifier(C::Unite().Handle());
  const auto feriees = WinPreference::InfosBaseCourante().SemainesFeriees;
  const auto domaines = WinDomaine::DomainesCourants;
  const auto periodeAvant = WinDomaine::PeriodeSelectionnee;
  struct Cas {
    const char* Quoi;
    std::vector<std::uint32_t> Cours;
    bool Multi = false, Cloturee = false;
    TypeDomaineHebdomadaire Ouvertes, Feriees;
    std::string Raison;
  };
  const std::string calendriers = Traduire("FicRubriCalendrierDuCours") + " : Semestres\r\n" +
                                  Traduire("FicRubriCalendrierPeriodeActive") + " : " +
                                  WinPeriode::LibellesCalendriersDeLaPeriode(s1);
  const Cas cas[] = {
      {"several calendars shown", {e.X}, true, true, {}, {},
       Traduire("FicRubriPasDeModificationEnAffichageMulticalendrierAvecPeriodesDifferentes")},
      {"closed period", {e.X}, false, true, {}, {},
       Traduire("FicRubriPeriodeActiveCloturee") + WinPeriode::LibellePeriode(s1)},
      {"no open week", {e.X}, false, false, {}, {}, Traduire("FicRubriEnsemblePeriodesCloturees")},
      {"open weeks all holidays, one course", {e.Y}, false, false, w1, w1,
       Traduire("FicRubriUnCoursSansSceanceSurPeriode")},
      {"open weeks all holidays, two courses", {e.Y, e.X}, false, false, w1, w1,
       Traduire("FicRubriLesCoursSansSceanceSurPeriode")},
      {"placed outside the open weeks", {e.X}, false, false, w1, {},
       Traduire("FicRubriUnCoursSansSceanceSurPeriode")},
      {"otherwise the calendars", {e.Y}, false, false, w1, {}, calendriers},
      {"otherwise the calendars, placed within", {e.X}, false, false, w2, {},
       calendriers},
  };
  WinDomaine::PeriodeSelectionnee = s1;
  for (const Cas& c : cas) {
    ASSERT_TRUE(WinPeriode::Unite().AllerA(s1));
    WinPeriode::ModifierEstClotureePeriodeCourante(c.Cloturee);
    WinDomaine::DomainesCourants[1] = c.Ouvertes;
    WinPreference::InfosBaseCourante().SemainesFeriees = c.Feriees;
    EXPECT_EQ(F::RaisonNonModifiable(e.Resume(c.Cours), Contexte(3, false, c.Multi)), c.Raison) << c.Quoi;
    // Never a word outside the timetable work group.
    EXPECT_EQ(F::RaisonNonModifiable(e.Resume(c.Cours), Contexte(7, false, c.Multi)), "") << c.Quoi;
  }
  WinPreference::InfosBaseCourante().SemainesFeriees = feriees;
  WinDomaine::DomainesCourants = domaines;
  WinDomaine::PeriodeSelectionnee = periodeAvant;
}

// The badge of a resource row while a block is held: the reasons at its
// week kind for the letters, each half of the fortnight its own (a block of
// one week leaves the other half empty), the padlock on the zoom grids only,
// the name in the alert colour for the courses in the way.
TEST(FicheCours, TheBadgeOfAHeldBlockTellsEachHalfAndTheCoursesInTheWay) {
  constexpr std::uint8_t SA = 0, SB = 1, SAB = 2;
  // The resource's reasons by week kind: 5 in week A, 6 in week B, and 48
  // (a fixed course in the way) in both.
  const auto raisons = [](std::uint8_t semaine) -> TRaisons {
    switch (semaine) {
      case SA: return RaisonSeule(5);
      case SB: return RaisonSeule(6) | RaisonSeule(48);
      default: return RaisonSeule(5) | RaisonSeule(6) | RaisonSeule(48);
    }
  };
  struct Cas {
    const char* Quoi;
    bool Tenu;
    std::uint8_t Semaine;
    bool Zoom;
    TRaisons Lettres, A, B, Verrou;
    bool Alerte;
  };
  const TRaisons tout = RaisonSeule(5) | RaisonSeule(6) | RaisonSeule(48);
  const Cas cas[] = {
      {"nothing held", false, SAB, true, 0, 0, 0, 0, false},
      {"both weeks", true, SAB, true, tout, RaisonSeule(5), RaisonSeule(6) | RaisonSeule(48),
       RaisonSeule(48), true},
      {"week A: no B half", true, SA, true, RaisonSeule(5), RaisonSeule(5), 0, 0, false},
      {"week B: no A half", true, SB, true, RaisonSeule(6) | RaisonSeule(48), 0,
       RaisonSeule(6) | RaisonSeule(48), RaisonSeule(48), true},
      {"not on the zoom grids: no padlock", true, SAB, false, tout, RaisonSeule(5),
       RaisonSeule(6) | RaisonSeule(48), 0, true},
  };
  for (const Cas& c : cas) {
    const F::TBadgeTenu b = F::BadgeBlocTenu(c.Tenu, c.Semaine, c.Zoom, raisons);
    EXPECT_EQ(b.Lettres, c.Lettres) << c.Quoi;
    EXPECT_EQ(b.DemiA, c.A) << c.Quoi;
    EXPECT_EQ(b.DemiB, c.B) << c.Quoi;
    EXPECT_EQ(b.Verrou, c.Verrou) << c.Quoi;
    EXPECT_EQ(b.Alerte, c.Alerte) << c.Quoi;
  }
  // 47 (courses to move off) is an alert without a padlock.
  const F::TBadgeTenu deplacer =
      F::BadgeBlocTenu(true, SAB, true, [](std::uint8_t) { return RaisonSeule(47); });
  EXPECT_TRUE(deplacer.Alerte);
  EXPECT_EQ(deplacer.Verrou, 0u);
  // The subject's name: red for a clash of subjects, 14 to 19 and 21 to 28.
  for (const int r : {14, 19, 21, 28}) EXPECT_TRUE(F::MatiereEnAlerte(RaisonSeule(r))) << r;
  for (const int r : {13, 20, 29, 47}) EXPECT_FALSE(F::MatiereEnAlerte(RaisonSeule(r))) << r;
}

// The count column's hint of a resource row while a block is held: busy
// (47), then the green padlock (48) and the red one (49) in its place; each
// list its own words; nothing for the subject row.
TEST(FicheCours, TheCountColumnsHintSaysWhatKeepsTheResourceBusy) {
  struct Cas {
    std::uint8_t Categorie;
    TRaisons Lettres, Verrou;
    const char* Cle;
  };
  const TRaisons occupe = RaisonSeule(47), vert = RaisonSeule(48), rouge = RaisonSeule(49);
  const Cas cas[] = {
      {WinRubri::CategorieProfesseur, 0, 0, ""},
      {WinRubri::CategorieProfesseur, RaisonSeule(5), 0, ""},
      {WinRubri::CategorieProfesseur, occupe, 0, "FicRubriProfOccupeCours"},
      {WinRubri::CategorieProfesseur, occupe | vert, vert, "FicRubriProfOccupeCoursVerrouVert"},
      {WinRubri::CategorieProfesseur, occupe | vert | rouge, vert | rouge,
       "FicRubriProfOccupeCoursVerrouRouge"},
      // Off the zoom grids no padlock: busy only.
      {WinRubri::CategorieGroupe, occupe | vert, 0, "FicRubriGroupeOccupeCours"},
      {WinRubri::CategorieClasse, vert, vert, "FicRubriClasseOccupeCoursVerrouVert"},
      {WinRubri::CategoriePartie, rouge, rouge, "FicRubriPartieOccupeCoursVerrouRouge"},
      {WinRubri::CategorieSalle, occupe, 0, "FicRubriSalleOccupeCours"},
      {WinRubri::CategorieMatiere, occupe | rouge, rouge, ""},
  };
  for (const Cas& c : cas) {
    F::TBadgeTenu b;
    b.Lettres = c.Lettres;
    b.Verrou = c.Verrou;
    const std::string cle = F::CleIndiceOccupation(c.Categorie, b);
    EXPECT_EQ(cle, c.Cle) << int(c.Categorie) << " " << c.Lettres << " " << c.Verrou;
    // Every key has its French words.
    if (!cle.empty()) {
      EXPECT_NE(Traduire(cle), cle);
    }
  }
}

// The periods a resource's link meets within the summary's weeks are shown
// only when the summary covers part of the year and the link meets fewer
// periods there than the course does over its potential weeks.
TEST(FicheCours, ALinkShowsThePeriodsItMeetsWhenItLeavesSomeOut) {
  const auto semaines = [](int de, int a) { return TypeDomaineHebdomadaire::Intervalle(de, a); };
  const std::vector<F::TPeriodeCouleur> periodes = {
      {semaines(1, 13), 0x10}, {semaines(14, 26), 0x20}, {semaines(27, 52), 0x30}};
  struct Cas {
    const char* Quoi;
    TypeDomaineHebdomadaire Lien, Resume, Potentiel;
    std::vector<std::uint32_t> Couleurs;
  };
  const TypeDomaineHebdomadaire annee = semaines(1, 52);
  const Cas cas[] = {
      {"the whole year shown", semaines(1, 13), annee, annee, {}},
      {"a link of one period, two shown", semaines(1, 13), semaines(1, 26), annee, {0x10}},
      {"a link over the year, two shown", annee, semaines(1, 26), annee, {0x10, 0x20}},
      {"a link over the year, the course on two periods", annee, semaines(1, 26),
       semaines(1, 26), {}},
      {"a link outside the weeks shown", semaines(27, 52), semaines(1, 26), annee, {}},
      {"a link meeting a period by one week", semaines(13, 13), semaines(1, 30), annee, {0x10}},
      {"no link weeks", {}, semaines(1, 26), annee, {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(F::CouleursPeriodesLien(periodes, c.Lien, c.Resume, c.Potentiel), c.Couleurs) << c.Quoi;
  EXPECT_EQ(F::NombreSuitesPeriodes(periodes, semaines(13, 14)), 2);
  EXPECT_EQ(F::NombreSuitesPeriodes(periodes, {}), 0);
  EXPECT_TRUE(F::CouleursPeriodesLien({}, annee, semaines(1, 26), annee).empty());
}

// On a base: the room linked over the first semester only, of a course of
// the semesters' calendar, shows that semester's colours while the summary
// covers the first semester and a week of the second; the teacher, linked
// over the year, shows none; nor does any row when the summary is the year.
TEST(FicheCours, ARowOfALinkOverOnePeriodShowsItsColours) {
  EcoleFiche e;
  std::uint32_t semestres = 0;
  const std::vector<std::uint32_t> periodes = Semestres(semestres);
  ASSERT_EQ(periodes.size(), 2u);
  const TypeDomaineHebdomadaire w1 = WinPeriode::DomaineDeLaPeriode(periodes[0]);
  const TypeDomaineHebdomadaire w2 = AnneeEntiere - w1;
  ASSERT_FALSE(w1.Vide());
  ASSERT_FALSE(w2.Vide());
  C::AllerAuCours(e.X);
  C::Unite().Tampon()->Calendrier = semestres;
  C::Unite().Tampon()->DomainePotentiel = AnneeEntiere;
  Xi::Modifier(C::Unite().Handle());
  ASSERT_TRUE(WinRelationCoursRessource::AllerALaRelationDuCours(e.X, L::Salle, e.s101));
  ASSERT_TRUE(WinRelationCoursRessource::ModifierDomaineRelationCourante(w1));
  std::vector<WinAffCoursCellules::TSuitePeriode> suites;
  ASSERT_TRUE(WinAffCoursCellules::SuitesPeriodesDuCours(e.X, suites));
  std::vector<std::uint32_t> attendues;
  for (const auto& p : suites)
    if (!(p.Semaines * w1).Vide()) attendues.push_back(p.Couleur);
  ASSERT_FALSE(attendues.empty());
  ASSERT_LT(attendues.size(), suites.size());
  int premiere2 = 1;
  while (!w2.Contient(premiere2)) ++premiere2;
  TSelectionCours& s = e.Resume({e.X});
  s.Semaines = w1 + TypeDomaineHebdomadaire::Intervalle(premiere2, premiere2);
  EXPECT_EQ(F::MarquesRessource(s, WinRubri::CategorieSalle, e.s101).CouleursLien, attendues);
  EXPECT_TRUE(F::MarquesRessource(s, WinRubri::CategorieProfesseur, e.Dupont).CouleursLien.empty());
  s.Semaines = AnneeEntiere;
  EXPECT_TRUE(F::MarquesRessource(s, WinRubri::CategorieSalle, e.s101).CouleursLien.empty());
  // Two courses: no colours.
  TSelectionCours& deux = e.Resume({e.X, e.Y});
  deux.Semaines = w1;
  EXPECT_TRUE(F::MarquesRessource(deux, WinRubri::CategorieSalle, e.s101).CouleursLien.empty());
}

TEST(FicheCours, ThePeriodStripWidthFollowsThePeriods) {
  struct Cas {
    int Q, Largeur;
  };
  for (const Cas& c : {Cas{0, 1}, Cas{2, 31}, Cas{7, 36}, Cas{52, 261}, Cas{100, 261}})
    EXPECT_EQ(F::LargeurBandePeriodes(c.Q), c.Largeur) << c.Q;
}

TEST(FicheCours, TheDiagnosisLettersComeInTheirOrder) {
  const auto lettres = [](std::vector<int> raisons) {
    std::vector<std::string> cles;
    for (const F::TLettre& l : F::LettresDiagnostic([&](int r) {
           return std::find(raisons.begin(), raisons.end(), r) != raisons.end();
         }))
      cles.push_back(l.Cle);
    return cles;
  };
  EXPECT_EQ(lettres({40, 5, 12}), (std::vector<std::string>{"LettreBitmapGarantie", "LettreBitmapMHRessource",
                                                             "LettreBitmapDemiPension"}));
  EXPECT_EQ(lettres({20, 29, 2}), std::vector<std::string>{});
  EXPECT_EQ(lettres({28, 36, 37, 13}),
            (std::vector<std::string>{"LettreBitmapJournee", "LettreBitmapIncompatibilite",
                                      "LettreBitmapPoids", "LettreBitmapSite"}));
}

// The chooser's diagnosis cell: a bar of the resource's colour (unavailable
// before the A/B weeks before busy), then the letters 8 pixels apart from
// one pixel past the bar, whether the bar is drawn or not.
TEST(FicheCours, TheChoosersDiagnosisCellHasItsBarThenItsLetters) {
  struct Cas {
    std::vector<int> Raisons;
    std::uint32_t Barre;
    std::vector<int> X;
  };
  constexpr std::uint32_t Rouge = 0x0000FF, Orange = 0x00BFFF, Vert = 0x00C000;
  const Cas cas[] = {
      {{44, 30, 2, 12}, Rouge, {109}},
      {{30, 2}, Orange, {}},
      {{2, 5, 40}, Vert, {109, 117}},
      {{13}, 0, {109}},
      {{}, 0, {}},
  };
  for (const Cas& c : cas) {
    const F::TCelluleDiagnostic d = F::CelluleDiagnostic(
        100, [&](int r) { return std::find(c.Raisons.begin(), c.Raisons.end(), r) != c.Raisons.end(); });
    EXPECT_EQ(d.Barre, c.Barre) << c.Raisons.size();
    EXPECT_EQ(d.XBarre, 102);
    std::vector<int> x;
    for (const auto& l : d.Lettres) x.push_back(l.second);
    EXPECT_EQ(x, c.X) << c.Raisons.size();
  }
}

// The headings of the chooser's calendar sections: the quarterly and
// half-yearly calendars in their own words for each kind, another calendar
// by the kind and its label.
TEST(FicheCours, TheChoosersCalendarSectionsAreHeadedByTheirCalendars) {
  EcoleFiche e;
  std::uint32_t semestres = 0;
  ASSERT_EQ(Semestres(semestres).size(), 2u);
  ASSERT_TRUE(WinCalendrier::CreerCalendrier("Options", WinCalendrier::ModelePersonnalise, 2));
  WinCalendrier::AllerAuCalendrier(semestres);
  ASSERT_TRUE(WinCalendrier::ModifierLibelleCalendrierCourant(Traduire("WinCalendrierSemestriel")));
  struct Cas {
    std::uint32_t Rang;
    std::uint8_t Genre;
    std::string Titre;
  };
  const Cas cas[] = {
      {1, 1, "Groupes semestriels"}, {1, 2, "Classes semestrielles"}, {1, 3, "Parties semestrielles"},
      {2, 1, "Groupes Options"},     {2, 2, "Classes Options"},       {2, 3, "Parties Options"},
  };
  for (const Cas& c : cas) EXPECT_EQ(F::TitreSectionCalendrier(c.Rang, c.Genre), c.Titre) << c.Rang << " " << int(c.Genre);
  WinCalendrier::AllerAuCalendrier(semestres);
  ASSERT_TRUE(WinCalendrier::ModifierLibelleCalendrierCourant(Traduire("WinCalendrierTrimestriel")));
  EXPECT_EQ(F::TitreSectionCalendrier(1, 2), "Classes trimestrielles");
}

TEST(FicheCours, ABlockEndingAtTheDaysLastPlaceEndsAtTheGridsBottom) {
  F::TGeometrieGrille g;
  g.LargeurTitresLignes = 40;
  g.HauteurTitresColonnes = 20;
  g.HautGrille = 5;
  g.LargeurColonne = 100;
  g.HauteurLigne = 10;
  g.PlacesParJour = 20;
  // Tuesday (day 1), places 18 and 19: the last two of the day. Before, the
  // bottom was taken from (place + duration) mod places per day, the grid's
  // top.
  const F::TRect r = F::RectangleBloc(20 + 18, 2, g);
  EXPECT_EQ(r.Gauche, 140);
  EXPECT_EQ(r.Droite, 240);
  EXPECT_EQ(r.Haut, 25 + 180);
  EXPECT_EQ(r.Bas, 25 + 200);
  EXPECT_GT(r.Bas, r.Haut);
  const F::TRect debut = F::RectangleBloc(0, 3, g);
  EXPECT_EQ(debut.Haut, 25);
  EXPECT_EQ(debut.Bas, 55);
}

TEST(FicheCours, TheSheetStandsBesideTheBlock) {
  const F::TRect bloc{500, 300, 600, 340};
  struct Cas {
    F::TRect Fiche;
    int Gauche;
  };
  const Cas cas[] = {
      {{100, 100, 300, 400}, 100},  // apart from the block: unchanged
      {{450, 100, 650, 400}, 300},  // over it: its right edge on the block's left
      {{150, 100, 650, 400}, 15},   // no room left of the block: desktop left + 15
      {{5, 100, 205, 400}, 15},     // at the desktop's edge
  };
  for (const Cas& c : cas) EXPECT_EQ(F::GaucheFichePresDuBloc(c.Fiche, bloc, 0), c.Gauche) << c.Fiche.Gauche;
}

TEST(FicheCours, TheListsHintsNameTheCoursesResources) {
  EcoleFiche e;
  C::AllerAuCours(e.X);
  EXPECT_EQ(WinListeCours::TexteHintCoursCourant("ColCoursProf", AnneeEntiere),
            WinAffMatiere::TexteProfesseursCours(", ", AnneeEntiere));
  EXPECT_NE(WinListeCours::TexteHintCoursCourant("ColCoursSalle", AnneeEntiere), "");
  EXPECT_EQ(WinListeCours::TexteHintCoursCourant("ColCoursDuree", AnneeEntiere), "");
  EXPECT_NE(WinListeCours::TexteFantomeCoursCourant(AnneeEntiere).find(" -- "), std::string::npos);
  EXPECT_EQ(C::Unite().NumeroCourant(), e.X);
}

TEST(FicheCours, AComplexCourseCountsItsSessionsAndASessionTakesItsParentsState) {
  EcoleFiche e;
  const std::uint32_t pere =
      e.Cours(e.Maths, 4, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c5B}}, 20, C::Impose);
  const std::uint32_t s1 = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  const std::uint32_t s2 = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c5B}});
  e.Filiation(pere, {{s1, 0}, {s2, 2}});
  for (const std::uint32_t c : {pere, s1, s2}) {
    C::AllerAuCours(c);
    C::Unite().Tampon()->EstExtrait = true;
    C::Unite().Tampon()->DansDomaine = true;
    Xi::Modifier(C::Unite().Handle());
  }
  struct Cas {
    std::uint32_t Cours;
    std::string Titre, Duree;
    bool PlacesLibres;
    std::uint8_t Etat;
  };
  const Cas cas[] = {
      {pere, "1 " + Traduire("FicRubriCoursMinuscule"), "2 " + Traduire("FicRubriSeances"), true, C::Impose},
      {s1, "1 " + Traduire("FicRubriSeanceMinuscule"), "", false, C::Impose},
  };
  for (const Cas& c : cas) {
    const F::TInformations i = F::RemplirInformations(e.Resume({c.Cours}), Contexte(3, true));
    EXPECT_EQ(i.Titre, c.Titre);
    if (!c.Duree.empty()) {
      EXPECT_EQ(i.Duree, c.Duree);
    }
    EXPECT_EQ(i.PlacesLibresVisible, c.PlacesLibres) << c.Titre;
    EXPECT_EQ(i.Etat, c.Etat) << c.Titre;
    EXPECT_TRUE(i.EtatVisible);
  }
}

TEST(FicheCours, ARoomRowIsMarkedWhenItsSeatsAreFewerThanTheStudents) {
  EcoleFiche e;
  ASSERT_TRUE(WinClasse::Unite().AllerA(e.c6A));
  WinClasse::Unite().Tampon()->Effectif = 30;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  C::AllerAuCours(e.X);
  ASSERT_EQ(WinAffMatiere::EffectifCours(AnneeEntiere), 30);
  struct Cas {
    std::int32_t Places;
    std::vector<std::uint32_t> Cours;
    std::uint8_t Categorie;
    bool Marque;
  };
  const Cas cas[] = {
      {20, {e.X}, WinRubri::CategorieSalle, true},
      {30, {e.X}, WinRubri::CategorieSalle, false},
      {0, {e.X}, WinRubri::CategorieSalle, false},  // seats not given
      {20, {e.X, e.Y}, WinRubri::CategorieSalle, false},  // several courses: no mark
      {20, {e.X}, WinRubri::CategorieProfesseur, false},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(WinSalle::ModifierCapaciteSalle(e.s101, c.Places));
    const std::uint32_t numero = c.Categorie == WinRubri::CategorieSalle ? e.s101 : e.Dupont;
    const F::TMarquesRessource m = F::MarquesRessource(e.Resume(c.Cours), c.Categorie, numero);
    EXPECT_EQ(m.Capacite, c.Marque) << c.Places << " " << c.Cours.size() << " " << int(c.Categorie);
    EXPECT_EQ(m.NonReparti, 0);
  }
}

TEST(FicheCours, TheWidthsFollowTheLabelsTheInformationAndTheLegend) {
  // The name column: the longest label + 12, + 15 for a subject, + the
  // period strip for a resource; at least 106.
  struct CasNoms {
    std::vector<F::TLibelleLargeur> Libelles;
    int Bande, ImageBloc, Noms;
  };
  const CasNoms noms[] = {
      {{}, 31, -1, 106},
      {{{50, true}, {60, false}}, 0, -1, 106},
      {{{100, true}}, 31, -1, 127},
      {{{100, false}}, 31, -1, 143},
      {{{100, true}, {100, false}}, 0, -1, 127},
      {{{100, false}}, 0, 20, 122},  // the zoom grids' block picture instead of 12
  };
  for (const CasNoms& c : noms)
    EXPECT_EQ(F::LargeurNoms(c.Libelles, c.Bande, c.ImageBloc), c.Noms) << c.Libelles.size() << " " << c.Bande;
  struct Cas {
    int Informations, Noms, Badge;
    bool Legende;
    F::TLargeurs Attendu;
    int LargeurLegende = 0;
  };
  // Column 3 is 15, the lines 1: the list is column 2 + names + 15 + 4.
  const Cas cas[] = {
      {100, 106, 0, false, {106, 30, 155, 199}},  // the lists decide
      {300, 106, 0, false, {272, 30, 155, 365}},  // the information rows decide: column 1 takes the rest
      {100, 106, 0, true, {233, 30, 282, 326}},   // the legend: at least 282
      {100, 106, 70, false, {106, 72, 197, 241}}, // a block held: the badge's width + 2
      {100, 106, 0, true, {311, 30, 360, 404}, 360},  // a legend wider than 282
      {100, 106, 0, false, {106, 30, 155, 199}, 360}, // ... only when shown
  };
  for (const Cas& c : cas) {
    F::TEntreeLargeurs e;
    e.LargeurInformations = c.Informations;
    e.LargeurNoms = c.Noms;
    e.Colonne3 = 15;
    e.LargeurBadge = c.Badge;
    e.LegendeVisible = c.Legende;
    e.LargeurLegende = c.LargeurLegende;
    const F::TLargeurs l = F::Largeurs(e);
    EXPECT_EQ(l.Colonne1, c.Attendu.Colonne1) << c.Informations << " " << c.Legende;
    EXPECT_EQ(l.Colonne2, c.Attendu.Colonne2) << c.Informations << " " << c.Legende;
    EXPECT_EQ(l.Liste, c.Attendu.Liste) << c.Informations << " " << c.Legende;
    EXPECT_EQ(l.Client, c.Attendu.Client) << c.Informations << " " << c.Legende;
    // The columns fill the sheet between its edges.
    EXPECT_EQ(l.Colonne1 + l.Colonne2 + 15 + 4 + 2 * 17 + 10, l.Client);
  }
}

TEST(FicheCours, ALabelAsWideAsTheLongestReadsWholeInItsNameColumn) {
  // The column sized for the longest label must leave that label the room
  // it is written in: a subject's past its colour square, a resource's with
  // or without the period strip, and beside the zoom grids' block picture.
  struct Cas {
    int Largeur;
    bool Matiere;
    int Bande, ImageBloc;
  };
  const Cas cas[] = {
      {140, true, 0, -1}, {140, true, 31, -1}, {140, true, 0, 20},
      {140, false, 0, -1}, {140, false, 31, -1}, {140, false, 0, 20},
      {95, true, 0, -1},  // at the 106 floor
  };
  for (const Cas& c : cas) {
    const int noms = F::LargeurNoms({{c.Largeur, c.Matiere}}, c.Bande, c.ImageBloc);
    const QRect zone = F::ZoneLibelle(QRect(0, 0, noms, 16), c.Matiere);
    EXPECT_GE(zone.width(), c.Largeur) << c.Largeur << (c.Matiere ? " subject " : " resource ") << c.Bande << " "
                                       << c.ImageBloc;
    EXPECT_GT(zone.left(), c.Matiere ? 15 : 0) << "the label starts past the colour square";
  }
}

TEST(FicheCours, TheSmallestHeightKeepsARowOfEachListTheLegendAndTheGrip) {
  struct Cas {
    std::vector<int> Listes;
    int Legende, Entete, Poignee, Hauteur;
  };
  const Cas cas[] = {
      {{36, 36, 19, 19, 19, 36}, 0, 60, 12, 165 - 5 + 1 + 60 + 12 + 4},
      {{36, 36, 19, 19, 19, 36}, 90, 60, 12, 165 - 5 + 1 + 90 + 60 + 12 + 4},
      {{36, 36, 19, 19, 19, 36}, 0, 78, 12, 165 - 5 + 1 + 78 + 12 + 4},  // the notice's third row
      {{19}, 0, 60, 12, 19 + 1 + 60 + 12 + 4},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(F::HauteurMinimale(c.Listes, c.Legende, c.Entete, c.Poignee), c.Hauteur) << c.Legende << " " << c.Entete;
}

TEST(FicheCours, TheChoosersColumnsCaptionAndChoiceFollowItsUse) {
  using Colonnes = std::vector<std::string>;
  const auto noms = [](const F::TUsageChoix& u) {
    Colonnes n;
    for (const F::TColonneChoix& c : F::ColonnesChoix(u)) n.push_back(c.Nom + ":" + std::to_string(c.Largeur) +
                                                                      (c.Sections ? "s" : "") + (c.Edition ? "e" : ""));
    return n;
  };
  struct Cas {
    F::TUsageChoix Usage;
    Colonnes Attendu;
    const char* Titre;
  };
  const auto usage = [](std::uint8_t genre, std::uint8_t contexte, bool places, bool remplacement, bool compatibilite,
                        bool sections, bool diagnostic, bool planning = false) {
    F::TUsageChoix u;
    u.Genre = genre;
    u.Contexte = contexte;
    u.CoursPlaces = places;
    u.Remplacement = remplacement;
    u.Compatibilite = compatibilite;
    u.Sections = sections;
    u.Diagnostic = diagnostic;
    u.Planning = planning;
    return u;
  };
  const Cas cas[] = {
      // Rooms from the sheet, nothing placed: the number of a room group typed in.
      {usage(4, 0, false, false, false, false, true),
       {"Nom:165", "GroupeOuEffectif:40", "NbOccurenceAjoutees:40e", "Diagnostic:60"},
       "WinLibreSalle"},
      // Placed courses: the number is not typed, the caption is plural.
      {usage(4, 0, true, false, false, false, true),
       {"Nom:165", "GroupeOuEffectif:40", "NbOccurenceAjoutees:40", "Diagnostic:60"},
       "WinLibreSalles"},
      // A room replaced: one room, no number.
      {usage(4, 0, false, true, false, false, false), {"Nom:165", "GroupeOuEffectif:40", "NbOccurenceAjoutees:40"},
       "WinLibreSalle"},
      // From the creation form even over placed courses.
      {usage(4, 1, true, false, false, false, false), {"Nom:165", "GroupeOuEffectif:40", "NbOccurenceAjoutees:40e"},
       "WinLibreSalle"},
      {usage(0, 0, true, false, true, true, true), {"Compatibilite:30", "Nom:200", "Diagnostic:60"},
       "WinLibreProfesseurs"},
      {usage(2, 0, false, false, false, true, true), {"Nom:200s", "Diagnostic:60"}, "WinLibreClasse"},
      {usage(3, 0, false, false, false, false, false), {"Nom:250"}, "WinLibrePartieDivision"},
      {usage(3, 0, false, false, false, true, false), {"Nom:200s"}, "WinLibrePartieDivision"},
      {usage(1, 3, true, false, false, false, true), {"Nom:200", "Diagnostic:60"}, "WinLibreGroupe"},
      // For the planning.
      {usage(0, 0, false, false, false, false, false, true), {"1:175", "2:35"}, "WinLibreChoisirProfesseurs"},
      {usage(4, 0, false, false, false, false, false, true), {"1:175", "2:35"}, "WinLibreChoisirSalles"},
      {usage(2, 0, false, false, false, false, false, true), {"1:170"}, "WinLibreChoisirClasses"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(noms(c.Usage), c.Attendu) << c.Titre;
    EXPECT_EQ(F::TitreChoix(c.Usage), Traduire(c.Titre));
  }
  // Several rows: from the forms; from the sheet for one course, no row
  // chosen in it, and not groups.
  struct CasMultiple {
    std::uint8_t Genre, Contexte;
    std::uint32_t Cours;
    bool LigneChoisie, Multiple;
  };
  const CasMultiple multiples[] = {
      {0, 0, 1, false, true}, {1, 0, 1, false, false}, {0, 0, 2, false, false}, {4, 0, 1, true, false},
      {1, 1, 3, true, true},  {1, 3, 0, false, true},  {2, 4, 2, false, true},
  };
  for (const CasMultiple& c : multiples)
    EXPECT_EQ(F::ChoixMultiple(usage(c.Genre, c.Contexte, false, false, false, false, false), c.Cours, c.LigneChoisie),
              c.Multiple)
        << int(c.Genre) << " " << int(c.Contexte) << " " << c.Cours;
}

TEST(FicheCours, TheNumberOfRoomsOfAGroupIsKeptBetweenOneAndTheFreeOnes) {
  struct Cas {
    std::uint32_t Saisi, Maximum, Nombre;
    const char* Titre;
  };
  const Cas cas[] = {{2, 3, 2, nullptr}, {3, 3, 3, nullptr}, {5, 3, 3, "WinLibreNbOccurrenceTropGrand"},
                     {0, 3, 1, "WinLibreNbOccurrence"}, {1, 1, 1, nullptr}};
  for (const Cas& c : cas) {
    const F::TNombreAAjouter n = F::NombreAAjouter(c.Saisi, c.Maximum);
    EXPECT_EQ(n.Nombre, c.Nombre) << c.Saisi;
    EXPECT_EQ(n.Titre, c.Titre ? Traduire(c.Titre) : std::string()) << c.Saisi;
  }
  // Too many: the message gives the maximum.
  EXPECT_EQ(F::NombreAAjouter(5, 3).Texte, Traduire("WinLibreSaisirNombreInferieurOuEgal") + " 3");
  EXPECT_EQ(F::NombreAAjouter(0, 3).Texte, Traduire("WinLibreNbOccurrencePasInferieurA1"));
}

}  // namespace
}  // namespace zem::tests

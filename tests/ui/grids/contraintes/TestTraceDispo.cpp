// The stroke of a brush over a teacher's week grid (5 days of 20 places,
// weeks A odd and B even) and the records it leaves: each case paints from a
// start cell through the cells reached, as the mouse does, over what the
// teacher held, and compares the teacher's records after the release. The
// table is not touched before the release.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "store/Traces.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/grids/EnregistrementsDispo.h"
#include "ui/grids/contraintes/WinTraceDispo.h"

namespace zem::tests {
namespace {

namespace D = WinDisponibilite;
namespace T = WinTraceDispo;
using Textes = std::vector<std::string>;

// The records of an owner as "kind first-last weeks", sorted.

struct Case {
  int Jour, Place;
};

// A stroke of the constraint grid on the teachers' list: pressed on the
// first cell, moved over the others, released; the occupation shown is
// filled from the table before and after, as the display does.
bool Tracer(std::uint32_t prof, std::uint8_t genre, std::uint8_t periode,
            const std::vector<Case>& chemin, TOccupation* apercu = nullptr) {
  const std::vector<T::TRessourceChoisie> ressources = {{0, prof}};
  TOccupation o;
  bool comptage = false;
  T::RemplirOccupation(ressources, o, comptage);
  const std::uint32_t pinceau = T::PinceauDuGenre(genre);
  const Case& c0 = chemin.front();
  T::TTraceDispo trace;
  trace.Commencer(
      o, 20, c0.Jour, c0.Place, pinceau, periode,
      T::TraceRetire(o, static_cast<std::size_t>(c0.Jour * 20 + c0.Place), pinceau, periode), true);
  const std::uint64_t avant = D::Unite().Modification();
  for (std::size_t i = 1; i < chemin.size(); ++i) trace.Etendre(o, chemin[i].Jour, chemin[i].Place);
  EXPECT_EQ(D::Unite().Modification(), avant) << "the table is written during the stroke";
  if (apercu) *apercu = o;
  if (!trace.Terminer()) return false;
  return T::EcrireTraceRessources(ressources, trace.Zone(), pinceau, !trace.Retire(), periode);
}

struct CasTrace {
  const char* Nom;
  // Records the teacher holds first: kind, first place, last place, period.
  std::vector<std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, std::uint8_t>> Avant;
  std::uint8_t Genre, Periode;
  std::vector<Case> Chemin;
  Textes Apres;
};

TEST(TraceDispo, StrokesBecomeOneRecordPerDayColumnInTheWeeksOfTheirPeriod) {
  const std::string
      tout = "[1..52]",
      a = "[1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41,43,45,47,49,51]",
      b = "[2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36,38,40,42,44,46,48,50,52]";
  const CasTrace cas[] = {
      {"unavailability over two days, every week",
       {},
       2,
       T::PeriodeAB,
       {{1, 3}, {1, 4}, {2, 5}},
       {"2 23-25 " + tout, "2 43-45 " + tout}},
      {"optional unavailability, weeks A", {}, 1, T::PeriodeA, {{0, 0}, {0, 1}}, {"1 0-1 " + a}},
      {"wish, weeks B, dragged backwards",
       {},
       0,
       T::PeriodeB,
       {{3, 9}, {2, 7}},
       {"0 47-49 " + b, "0 67-69 " + b}},
      {"a click without moving toggles one cell",
       {},
       2,
       T::PeriodeAB,
       {{4, 19}},
       {"2 99-99 " + tout}},
      {"a stroke back on its start cell writes nothing",
       {},
       2,
       T::PeriodeAB,
       {{0, 2}, {0, 3}, {1, 3}, {0, 2}},
       {}},
      {"started on the brush's flag, the stroke removes over the rectangle",
       {{2, 20, 29, T::PeriodeAB}},
       2,
       T::PeriodeAB,
       {{1, 4}, {1, 6}},
       {"2 20-23 " + tout, "2 27-29 " + tout}},
      {"every week: a flag in the B weeks only is enough to remove",
       {{2, 20, 29, T::PeriodeB}},
       2,
       T::PeriodeAB,
       {{1, 0}, {1, 9}},
       {}},
      {"weeks A: a flag in the B weeks only does not make a removal",
       {{2, 20, 29, T::PeriodeB}},
       2,
       T::PeriodeA,
       {{1, 0}, {1, 1}},
       {"2 20-21 " + tout, "2 22-29 " + b}},
      {"removing the A weeks of an every-week unavailability leaves its B weeks",
       {{2, 40, 41, T::PeriodeAB}},
       2,
       T::PeriodeA,
       {{2, 0}, {2, 1}},
       {"2 40-41 " + b}},
      {"a wish painted over an unavailability of every week is not stored",
       {{2, 60, 63, T::PeriodeAB}},
       0,
       T::PeriodeAB,
       {{3, 0}, {3, 5}},
       {"0 64-65 " + tout, "2 60-63 " + tout}},
      {"an unavailability over wishes takes their place",
       {{0, 0, 5, T::PeriodeAB}},
       2,
       T::PeriodeAB,
       {{0, 2}, {0, 3}},
       {"0 0-1 " + tout, "0 4-5 " + tout, "2 2-3 " + tout}},
      {"adjacent strokes of one kind end as one record",
       {{1, 80, 81, T::PeriodeAB}},
       1,
       T::PeriodeAB,
       {{4, 2}, {4, 3}},
       {"1 80-83 " + tout}},
  };
  for (const CasTrace& c : cas) {
    EcoleGrilles ecole;
    for (const auto& [genre, debut, fin, periode] : c.Avant)
      ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, ecole.Dupont, genre, debut, fin,
                                          T::SemainesDePeriode(periode)))
          << c.Nom;
    Tracer(ecole.Dupont, c.Genre, c.Periode, c.Chemin);
    EXPECT_EQ(Enregistrements(D::GA_Professeur, ecole.Dupont), c.Apres) << c.Nom;
    EXPECT_TRUE(Enregistrements(D::GA_Professeur, ecole.Martin).empty()) << c.Nom;
  }
}

// A year shorter than the calendar: an unavailability recorded over every
// week of the calendar, erased over the year's weeks, leaves no record of
// the weeks beyond the year alone, and every record passes the table's check.
TEST(TraceDispo, ErasingOverTheYearLeavesNoRecordOfTheWeeksBeyondIt) {
  const std::string tout = "[1..52]";
  struct Cas {
    const char* Nom;
    std::vector<Case> Chemin;
    Textes Apres;
  } const cas[] = {
      {"the whole record", {{1, 0}, {1, 9}}, {}},
      {"part of its places", {{1, 4}, {1, 6}}, {"2 20-23 " + tout, "2 27-29 " + tout}},
  };
  for (const Cas& c : cas) {
    EcoleGrilles ecole;
    WinPreference::InfosBaseCourante().SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 44);
    ASSERT_TRUE(D::AjouterDisponibilite(D::GA_Professeur, ecole.Dupont, 2, 20, 29,
                                        TypeDomaineHebdomadaire::Intervalle(1, 52)));
    Tracer(ecole.Dupont, 2, T::PeriodeAB, c.Chemin);
    EXPECT_EQ(Enregistrements(D::GA_Professeur, ecole.Dupont), c.Apres) << c.Nom;
    EXPECT_TRUE(D::VerifierTableDisponibilite(false, false)) << c.Nom;
  }
}

TEST(TraceDispo, ThePreviewChangesOnlyTheHalvesOfItsPeriodAndShrinksWhenDraggedBack) {
  EcoleGrilles ecole;
  struct Cas {
    std::uint8_t Periode;
    bool A, B;
  };
  for (const Cas c : {Cas{T::PeriodeA, true, false}, Cas{T::PeriodeB, false, true},
                      Cas{T::PeriodeAB, true, true}}) {
    TOccupation o;
    bool comptage = false;
    T::RemplirOccupation({{0, ecole.Dupont}}, o, comptage);
    T::TTraceDispo trace;
    trace.Commencer(o, 20, 1, 2, Cellule::Bit30, c.Periode, false, true);
    EXPECT_EQ(trace.Etendre(o, 2, 4), (TZoneTrace{1, 2, 2, 4}));
    // Dragged back: the rectangle left is repainted as it was.
    EXPECT_EQ(trace.Etendre(o, 1, 3), (TZoneTrace{1, 2, 2, 4}));
    EXPECT_EQ(trace.Etendre(o, 1, 3), TZoneTrace{}) << "the same cell again repaints nothing";
    for (int i = 0; i < 100; ++i) {
      const bool dedans = (i == 22 || i == 23);
      EXPECT_EQ((o.A[i] & Cellule::Bit30) != 0, dedans && c.A) << i;
      EXPECT_EQ((o.B[i] & Cellule::Bit30) != 0, dedans && c.B) << i;
    }
    trace.Terminer();
  }
}

TEST(TraceDispo, TheSelectionIsReadFromOneListAndOnlyTeachersClassesAndOwnRoomsAreWritten) {
  EcoleGrilles ecole;
  TypeInfosListe& profs = WinAffichage::InfosListe(2);
  Traces::ViderListe(profs.Selection);
  Traces::ViderListe(profs.Extraction);
  Traces::AjouterEnFin(ecole.Dupont, profs.Selection);
  Traces::AjouterEnFin(ecole.Bernard, profs.Selection);
  // The other list of the kind holds one item only: the count does not come
  // from it.
  Traces::AjouterEnFin(ecole.Martin, profs.Extraction);
  const std::vector<T::TRessourceChoisie> choisis = T::RessourcesSelectionnees(2);
  EXPECT_EQ(choisis, (std::vector<T::TRessourceChoisie>{{0, ecole.Dupont}, {0, ecole.Bernard}}));
  Traces::ViderListe(profs.Selection);
  Traces::ViderListe(profs.Extraction);

  const std::vector<T::TRessourceChoisie> melange = {
      {0, ecole.Martin}, {1, ecole.groupe}, {2, ecole.c5B}, {3, ecole.g1}, {4, ecole.s101}};
  ASSERT_TRUE(T::EcrireTraceRessources(melange, {0, 0, 0, 1}, Cellule::Bit30, true, T::PeriodeAB));
  EXPECT_EQ(Enregistrements(D::GA_Professeur, ecole.Martin).size(), 1u);
  EXPECT_EQ(Enregistrements(D::GA_Classe, ecole.c5B).size(), 1u);
  EXPECT_EQ(Enregistrements(D::GA_Salle, ecole.s101).size(), 1u);
  // Nothing for the group and the part: no record of anyone else either.
  EXPECT_EQ(D::Unite().Nombre(), 3u);
}

// A class selected among the groups' components is shown, not edited: only
// the classes' screen (or another that is not the groups') edits it.
TEST(TraceDispo, AClassIsEditableOnEveryResourceScreenButTheGroups) {
  EcoleGrilles ecole;
  struct Cas {
    const char* Nom;
    std::vector<T::TRessourceChoisie> Ressources;
    std::uint8_t GenreListe;
    bool Editable;
  };
  const T::TRessourceChoisie classe{2, ecole.c5B};
  for (const Cas& c : {Cas{"a class on the classes' screen", {classe}, 3, true},
                       Cas{"a class among the groups' components", {classe}, 5, false},
                       Cas{"a group and its class on the groups' screen",
                           {{1, ecole.groupe}, classe}, 5, false},
                       Cas{"a teacher beside the class on the groups' screen",
                           {classe, {0, ecole.Martin}}, 5, true},
                       Cas{"a room of its own on the groups' screen", {{4, ecole.s101}}, 5, true},
                       Cas{"a part of class anywhere", {{3, ecole.g1}}, 3, false}})
    EXPECT_EQ(T::SelectionEditable(c.Ressources, c.GenreListe), c.Editable) << c.Nom;
}

}  // namespace
}  // namespace zem::tests

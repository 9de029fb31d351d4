#pragma once
// What the teachers' absences do to the timetable. An absence covers a range
// of calendar places and carries a decision (Remplacant: a substitute above
// 0, 0 nothing decided, -1 supervised study, -2 cancelled); from it, the
// course and its teachers, the state of each weekly occurrence of a course is
// computed on demand, never stored. After every automatic placement and every
// change of a course the decisions are checked again: a decision whose course
// left its places goes back to nothing decided.
//
// Three numberings of places (ppj = places of a day):
//   - grid place: rank of the day among the worked days x ppj + slot, as the
//     Place of a course; the grid's places per week mean no place;
//   - week place: day index (0 = the weekday of the school year's first
//     date) x ppj + slot, over seven days;
//   - calendar place: days since the first date of the school year x ppj +
//     slot; the places of an absence, both included.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/relations/WinParametreUtilisateur.h"

namespace zem {

// The state of one teacher of a course at one calendar place, and of an
// occurrence of a course.
namespace EtatAbsence {
inline constexpr std::uint8_t Present = 0;       // teacher: not absent; occurrence: held
inline constexpr std::uint8_t AbsentSeul = 1;    // teacher absent, nothing decided
inline constexpr std::uint8_t TousAbsents = 2;   // every teacher absent, nothing decided
inline constexpr std::uint8_t Permanence = 3;    // supervised study
inline constexpr std::uint8_t Annule = 4;        // cancelled
inline constexpr std::uint8_t Remplace = 5;      // replaced
inline constexpr std::uint8_t Maintenu = 6;      // co-teaching goes on with who is present
}  // namespace EtatAbsence

// The state of one co-taught course at one calendar place: one entry per
// teacher linked in that week, in increasing order of their numbers. A
// co-taught course has two teachers; a third one linked is not counted.
class TEtatAbsenceCoursCoEnseignementPlace {
 public:
  struct TEntree {
    std::uint32_t Professeur = 0;
    std::uint8_t Etat = EtatAbsence::Present;
    std::int32_t Remplacant = 0;  // the decision of the teacher's absence
  };

  TEtatAbsenceCoursCoEnseignementPlace(std::uint32_t cours, std::int32_t place);
  // Another place of the same course.
  void ChangerPlace(std::int32_t place);

  std::uint8_t EtatCours() const;
  std::uint8_t EtatProfesseur(std::uint32_t professeur) const;
  // The substitute's number (state 5), -1 supervised, -2 cancelled, -3 every
  // teacher absent, -4 maintained, 0 otherwise.
  std::int32_t RemplacementProfesseur(std::uint32_t professeur) const;
  std::uint8_t EtatAutresProfesseurs(std::uint32_t professeur) const;
  // The teacher of entry i (from 1); 0 past the entries.
  std::uint32_t Professeur(std::uint32_t i) const;

  std::uint32_t Nombre = 0;
  std::uint32_t Cours = 0;
  std::int32_t Place = 0;
  std::array<TEntree, 2> Entrees{};

 private:
  const TEntree* EntreeDe(std::uint32_t professeur) const;
};

namespace WinAbsen {

// ---- Numberings (current base)
std::int32_t PlacesParJour();
// 7 x places per day.
std::int32_t PlacesParSemaine();
// The grid's places per week (worked days x places per day): no place.
std::int32_t PlacesGrilleParSemaine();
bool JourOuvreDIndice(int indice);

std::int32_t PlaceSemaineDePlaceGrille(std::int32_t place);
std::int32_t PlaceGrilleDePlaceSemaine(std::int32_t place, bool& valide);
std::int32_t PlaceAbsenceDePlaceGrille(std::int32_t place, int semaine);
std::int32_t PlaceGrilleDePlaceAbsence(std::int32_t place, int& semaine, bool& valide);
std::int32_t PlaceAbsenceDePlaceSemaine(std::int32_t place, int semaine);
TDateTime DateDePlaceAbsence(std::int32_t place);
std::int32_t PlaceAbsenceDeDate(TDateTime date);
int IndiceJourDeDate(TDateTime date);
int IndiceJourDePlaceAbsence(std::int32_t place);
int SemaineDePlaceAbsence(std::int32_t place);

// A worked day that is no public holiday.
bool EstPlaceValide(std::int32_t place);
// Its date is no public holiday.
bool EstPlaceOuvree(std::int32_t place);
bool EstPlaceFeriee(std::int32_t placeGrille, int semaine);
std::int32_t DebutJourValideSuivant(std::int32_t place);
// -1 when no valid day lies between the first date of the year and the place.
std::int32_t FinJourValidePrecedent(std::int32_t place);
std::int32_t PlaceValideOuSuivante(std::int32_t place);
std::int32_t PlaceValideOuPrecedente(std::int32_t place);

// The current absence meets the week; its grid places within the week.
bool AbsenceCouranteDansSemaine(int semaine);
std::int32_t DebutAbsenceCouranteDansSemaine(int semaine);
std::int32_t FinAbsenceCouranteDansSemaine(int semaine);

// The co-taught course of the current teacher covering a week place.
bool CoursCoEnseignementProfesseurAPlace(int semaine, std::int32_t placeSemaine,
                                         std::uint32_t& cours);

// ---- Occurrence states
// The decision of the teacher's absence covering the calendar place, made
// current (positions of the absences not kept); false when none.
bool AbsenceCouvrantPlace(std::uint32_t professeur, std::int32_t place, std::int32_t& decision);
// A teacher's state from the decision of his absence.
std::uint8_t EtatDeDecision(std::int32_t decision);

bool CoursAnnuleAPlace(std::uint32_t cours, std::int32_t place);
bool CoursAssureAPlace(std::uint32_t cours, std::int32_t place);
bool CoursMaintenuAPlace(std::uint32_t cours, std::int32_t place);
// The state of an occurrence as a resource (genre, number) sees it.
std::uint8_t EtatCoursAPlace(std::uint32_t cours, std::int32_t placeGrille, int semaine,
                             std::uint8_t genre, std::uint32_t ressource);

// ---- Decisions checked again
// Every teacher's decisions; inside a wait window from 31 absences on.
void ActualiserAbsences(bool attente);
// The decisions of the teachers of the current course in the weeks.
void ActualiserAbsencesDuCours(const TypeDomaineHebdomadaire& semaines);
void VerifierDecisions();
void VerifierDecisionsProfesseurCourant(bool& modifie);
// The current absence's decision reset when the teacher no longer teaches on
// every valid place of it, each week against that week's courses.
void VerifierDecisionAbsenceCourante(bool& reinitialise);

// ---- Others
void CalculerDemiJourneesAbsenceProfesseurCourant();
// The school year cut to the weeks premiere..derniere: absences renumbered
// from the first kept week, those wholly outside deleted.
void RecadrerAbsences(int premiere, int derniere);
// Planned teacher places per week and day: cell (week - 1) x 7 + day index,
// two counters each.
using TPlacesPrevues = std::vector<std::array<std::int32_t, 2>>;
void CalculerPlacesPrevues(TPlacesPrevues& table);

// ---- Shared state of the absence windows
// The absence period and the statistics' period live in the user's settings
// of the base, saved and read back with them.
inline TDateTime& DateDebutAbsences =
    WinParametreUtilisateur::Parametres().PeriodesStatistiquesAbsences[0];
inline TDateTime& DateFinAbsences =
    WinParametreUtilisateur::Parametres().PeriodesStatistiquesAbsences[1];
inline TDateTime& DateDebutStatistiques =
    WinParametreUtilisateur::Parametres().PeriodesStatistiquesAbsences[2];
inline TDateTime& DateFinStatistiques =
    WinParametreUtilisateur::Parametres().PeriodesStatistiquesAbsences[3];
inline TypeDomaineHebdomadaire SemainesGrilleAbsences{}, SemainesPlanningAbsences{},
    SemainesGrilleAbsenceClasse{};
void InitialiserSemainesAffichees();
// The weeks the absences grid shows from now on: the actualised timetable
// opens on the first of them, the week being worked on (unchanged when
// there is none).
void ChoisirSemainesGrilleAbsences(const TypeDomaineHebdomadaire& semaines);
// The school year cut to the weeks premiere..derniere of a year of
// `semainesAnciennes` weeks: the displayed week sets renumbered from the
// first kept week; a set of every week of the year stays every week; a set
// wholly outside becomes the week of today (week 1 when today lies more than
// a week before the kept weeks, the last kept week when after them).
void RecadrerSemainesAbsences(int premiere, int derniere, int semainesAnciennes,
                              TDateTime aujourdhui);
// The teachers' computed values (half-days of absence) marked for update
// and the current list shown again; with it, the current display.
void ActualiserListesProfesseurs();
void RafraichirAffichagesAbsences();

void Initialiser();
void Finaliser();

}  // namespace WinAbsen
}  // namespace zem

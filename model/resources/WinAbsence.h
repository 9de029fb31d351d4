#pragma once
// The absences of the teachers (table ABSENCE): who is absent (PROFESSEUR),
// from which place to which place of the school year (both included), for
// which reason (MOTIFABSENCE), for which subject (MATIERE), who replaces the
// teacher (a teacher, 0 for none, -1 and -2 further values without a
// teacher), and the follow-up state of the letters about it.
//
// Places of an absence are year places: the days from the first date of the
// school year times the places per day, plus the place within the day. A
// calendar week holds seven days of places; the week of a year place p is
// p div (7 x places per day) + 1, its day index (that of the worked-day
// flags) its day count mod 7.
//
// Every change made here is told to the automatic export (the teachers'
// absences) and dates the change of each course occurrence the absence
// covers; the setters of places, replacement and subject also set the
// letters' follow-up back to 0. (Teacher, reason, first place) is unique.
//
//   File record (32 bytes): Ident 0, PlaceDebut 4, PlaceFin 8, reason
//   Ident 12, teacher Ident 16, Remplacant 20 (the teacher's Ident, or the
//   value itself when 0 or negative), subject Ident 24, SuiviCourrier 28.
//   Files before 12.0.2: 28 bytes (no SuiviCourrier); before 11: 24 bytes
//   (no subject: the default subject).
//   Old-format files before version 10: 20 bytes: teacher 0, reason 4,
//   PlaceDebut 8, PlaceFin 12, replacement 16 (the teachers as places of
//   the old resource table, the reason as its place in its table).

#include <cstdint>
#include <functional>
#include <string>

#include "framework/DateHeure.h"
#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;
struct TContexteFusion;

struct TAbsence {
  std::int32_t Position;
  std::uint32_t Ident;
  std::int32_t PlaceDebut;
  std::int32_t PlaceFin;
  std::uint32_t Motif;
  std::uint32_t Professeur;
  // A teacher's number, 0, or a negative value held in its 32 bits.
  std::uint32_t Remplacant;
  std::uint32_t Matiere;
  std::int32_t SuiviCourrier;
};

namespace WinAbsence {

inline constexpr std::uint8_t CodeTable = 0x11;
inline constexpr std::uint32_t TailleFichier = 32;
// Indexes: 3 (Professeur, Motif, PlaceDebut) unique; 4 (Professeur,
// PlaceDebut, Motif); 5 (Professeur, PlaceFin); 6 (Remplacant, PlaceFin).
inline constexpr std::uint32_t IndexProfesseurMotif = 3, IndexProfesseurDebut = 4,
                               IndexProfesseurFin = 5, IndexRemplacantFin = 6;
// Commands 0x801102nn; the follow-up of the letters is changed under
// 0x800A0206, a command of the absence reasons' module.
inline constexpr std::uint8_t ChampPlaceDebut = 0x00, ChampPlaceFin = 0x02, ChampRemplacant = 0x08,
                              ChampLesPlaces = 0x0A, ChampRegrouper = 0x0C, ChampMatiere = 0x0D,
                              ChampSuiviCourrier = 0x06, CodeSuiviCourrier = 0x0A;
inline constexpr int DecrirePlaceDebut = 3, DecrirePlaceFin = 4, DecrireMotif = 5,
                     DecrireProfesseur = 6, DecrireRemplacant = 7, DecrireMatiere = 8;
// Values of the replacement that name no teacher.
inline constexpr std::int32_t SansRemplacant = 0;

// The common pattern: DeclarerTableAbsence, DefinirIndexAbsence,
// CreerAbsencesParDefaut (its command code only), InsererAbsenceCourante
// (with the absence's side effects), SupprimerAbsenceCourante (the courses
// dated first; nothing cascades), VerifierAbsenceCourante (reason, teacher,
// replacement, subject, order of the places), VerifierTableAbsence,
// DecrireAbsenceCourante, FusionnerAbsences, LireAbsencesAncienFormat...
ZEM_ROUTINES_TABLE(TAbsence, Absence, Absences, AAbsence, DAbsences, Courante, Absences);
// The checks VerifierAbsenceCourante runs in this order, each callable on its
// own on the current absence (the frame's protocol: told, mended when asked,
// the absence deleted when it cannot be): a reason that is a record; a
// teacher, and a replacement above 0, that are neither the default nor the
// undesignated teacher (a wrong replacement is taken away); a subject that
// is a record (the default subject given); the first place not after the
// last.
bool VerifierMotifAbsenceCourante(bool corriger, bool signaler);
bool VerifierProfesseurAbsenceCourante(bool corriger, bool signaler);
bool VerifierRemplacantAbsenceCourante(bool corriger, bool signaler);
bool VerifierMatiereAbsenceCourante(bool corriger, bool signaler);
bool VerifierOrdrePlacesAbsenceCourante(bool corriger, bool signaler);
ZEM_CHAMP_TABLE(PlaceDebut, Absence, Courante);
ZEM_CHAMP_TABLE(PlaceFin, Absence, Courante);
ZEM_CHAMP_TABLE(Motif, Absence, Courante);
ZEM_CHAMP_TABLE(Professeur, Absence, Courante);
ZEM_CHAMP_TABLE(Matiere, Absence, Courante);
// SuiviCourrierAbsence: 0 when not a record.
ZEM_CHAMP_TABLE(SuiviCourrier, Absence, Courante);

// The replacement as the signed value it stands for.
std::int32_t RemplacantAbsenceCourante();
std::int32_t RemplacantAbsence(std::uint32_t numero);

// Refused unless the reason, the teacher, the replacement when above 0 and
// the subject are records; the new absence current.
bool CreerAbsence(std::int32_t debut, std::int32_t fin, std::uint32_t motif,
                  std::uint32_t professeur, std::int32_t remplacant, std::uint32_t matiere);
// The setters, with the absence's side effects (the courses dated before
// and after a change of places or replacement). A change of places that
// would put the first after the last is refused (false, nothing dated).
bool ModifierPlaceDebutAbsenceCourante(std::int32_t place);
bool ModifierPlaceFinAbsenceCourante(std::int32_t place);
bool ModifierPlacesAbsenceCourante(std::int32_t debut, std::int32_t fin);
// 0, -1 and -2 as they stand; any other value must be a teacher.
bool ModifierRemplacantAbsenceCourante(std::int32_t remplacant);
bool ModifierMatiereAbsenceCourante(std::uint32_t matiere);
bool ModifierSuiviCourrierAbsenceCourante(std::int32_t suivi);
bool ModifierSuiviCourrierAbsence(std::uint32_t numero, std::int32_t suivi);
// Every absence deleted under one command, then the reset.
void SupprimerToutesLesAbsences();
bool AjouterAbsenceCouranteALaListe(TListeNumeros& liste);

// Year places of the current base.
std::int32_t PlacesParSemaineCalendaire();
int SemaineDePlace(std::int32_t place);
int IndiceJourDePlace(std::int32_t place);
TDateTime DateDePlace(std::int32_t place);

// Queries (positions kept).
bool EstProfesseurAbsent(std::uint32_t professeur, std::int32_t place);
bool EstProfesseurCourantAbsent(std::int32_t place);
bool EstProfesseurCourantRemplacant(std::int32_t place);
bool ExisteAbsenceCouvrant(std::uint32_t professeur, std::int32_t debut, std::int32_t fin);
bool ExisteAbsenceHorsSemaines(int premiere, int derniere);
// The absence of the teacher covering the place, or the one in which he
// replaces a colleague there, made current (the position not kept).
bool AllerAAbsenceCouvrant(std::uint32_t professeur, std::int32_t place);
bool AllerAAbsenceRemplaceeCouvrant(std::uint32_t remplacant, std::int32_t place);

// Joins the contiguous absences of a teacher (the days not worked between
// them bridged); of every teacher.
void RegrouperAbsencesContinuesProf(std::uint32_t professeur);
void RegrouperToutesLesAbsences();

// Walkers: each absence made current, positions kept, the first action
// answering true stops the walk (its result). The action may delete the
// absence it is given.
bool ParcourirAbsencesDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirAbsencesDuProfesseurCourant(const std::function<bool()>& action);
bool ParcourirAbsencesDuRemplacant(std::uint32_t remplacant, const std::function<bool()>& action);
bool ParcourirAbsencesDuRemplacantCourant(const std::function<bool()>& action);
bool ParcourirAbsencesDuMotif(std::uint32_t motif, const std::function<bool()>& action);
bool ParcourirAbsencesDuMotifCourant(const std::function<bool()>& action);
bool ParcourirAbsencesDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirAbsencesDeLaMatiereCourante(const std::function<bool()>& action);
// The same cut into calendar weeks: an absence over several weeks is shown
// piece by piece (its places set to each piece), then put back as it was.
bool ParcourirAbsencesDuProfesseurParSemaine(std::uint32_t professeur,
                                             const std::function<bool()>& action);
bool ParcourirAbsencesDuProfesseurCourantParSemaine(const std::function<bool()>& action);
bool ParcourirAbsencesDuRemplacantParSemaine(std::uint32_t remplacant,
                                             const std::function<bool()>& action);
bool ParcourirAbsencesDuRemplacantCourantParSemaine(const std::function<bool()>& action);

// The teaching courses of the absent teacher that the current absence
// covers, each current with the year place of its occurrence.
bool ParcourirCoursAbsenceCourante(const std::function<bool(std::int32_t placeAnnee)>& action);
// Each such occurrence dated as changed at `date`.
void NoterModificationCoursAbsence(TDateTime date);

// The places of an absence of the source base of a merge in the target
// base; false when nothing of it lies in the target's year.
bool ConvertirPlacesAbsenceEntreBases(const TContexteFusion& contexte, std::int32_t& debut,
                                      std::int32_t& fin, std::int32_t decalageHeures);

// A teaching course as the absences see it.
struct TCoursVu {
  std::int32_t Place = 0;  // week-grid place
  std::int32_t Duree = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t RangCalendrier = 0;
};

// Services of other parts of the program, set by them as they are built.
struct TServices {
  // The year place of a week-grid place in a week, for a calendar's rank.
  std::function<std::int32_t(int semaine, std::int32_t place, std::uint32_t rang)> PlaceAnneeCours;
  std::function<void()> RafraichirAffichagesAbsences;
  // Every decision checked again after the timetable changed (a run, a
  // window of the solver closed), inside a wait window when asked; those of
  // the current course's teachers after the course changed in the weeks.
  std::function<void(bool attente)> ActualiserAbsences;
  std::function<void(const TypeDomaineHebdomadaire& semaines)> ActualiserAbsencesDuCours;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinAbsence
}  // namespace zem

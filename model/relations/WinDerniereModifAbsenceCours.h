#pragma once
// When the absence state of one occurrence of a course last changed (table
// "DerniereModifAbsenceCours", its name in mixed case): one record per
// course, teacher (the absent teacher or the replacement) and date of the
// occurrence, holding the time of the change. Every change of an absence
// notes the occurrences it covers; the web publication looks for the
// occurrences of a period changed after a given time. Records go with their
// course and with their teacher; a merge of bases carries none.
//
//   File record (32 bytes, the only layout): Ident 0, course Ident 4,
//   teacher Ident 8, 4 reserved bytes (0), DateCours 16, DateModif 24.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "model/resources/WinAbsence.h"

namespace zem {

struct TDerniereModifAbsenceCours {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Cours;
  std::uint32_t Professeur;
  TDateTime DateCours;  // the date of the occurrence
  TDateTime DateModif;  // the time of the last change of its absence state
};

namespace WinDerniereModifAbsenceCours {

inline constexpr const char* NomTable = "DerniereModifAbsenceCours";
inline constexpr std::uint8_t CodeTable = 0x92;
inline constexpr std::uint32_t TailleFichier = 32;
// Index 3: (Cours, Professeur, DateCours), unique; index 4: Professeur.
inline constexpr std::uint32_t IndexCoursProfesseurDate = 3, IndexProfesseur = 4;
inline constexpr std::uint8_t ChampDateModif = 0x00;
inline constexpr int DecrireCours = 3, DecrireProfesseur = 4, DecrireDateCours = 5,
                     DecrireDateModif = 6;

// The common pattern: DeclarerTableDerniereModifAbsenceCours,
// DefinirIndexDerniereModifAbsenceCours, CreerDernieresModifsAbsenceCoursParDefaut
// (its command code only), InsererDerniereModifAbsenceCoursCourante,
// SupprimerDerniereModifAbsenceCoursCourante (never refused),
// VerifierDerniereModifAbsenceCoursCourante (the course, then the teacher;
// nothing to fall back on), VerifierTableDerniereModifAbsenceCours,
// DecrireDerniereModifAbsenceCoursCourante...
ZEM_ROUTINES_TABLE(TDerniereModifAbsenceCours, DerniereModifAbsenceCours,
                   DernieresModifsAbsenceCours, ADerniereModifAbsenceCours,
                   DeDernieresModifsAbsenceCours, Courante, DernieresModifsAbsenceCours);
ZEM_CHAMP_TABLE(Cours, DerniereModifAbsenceCours, Courante);
ZEM_CHAMP_TABLE(Professeur, DerniereModifAbsenceCours, Courante);
ZEM_CHAMP_TABLE(DateCours, DerniereModifAbsenceCours, Courante);
ZEM_CHAMP_TABLE(DateModif, DerniereModifAbsenceCours, Courante);
ZEM_MODIFIER_TABLE(DateModif, DerniereModifAbsenceCours, Courante, ChampDateModif);
ZEM_REFERENCE_TABLE(Cours, Cours, DerniereModifAbsenceCours, DernieresModifsAbsenceCours, Courante);
ZEM_REFERENCE_TABLE(Professeur, Professeur, DerniereModifAbsenceCours, DernieresModifsAbsenceCours,
                    Courante);

// The record of a course, teacher and date made current.
bool AllerADerniereModifAbsenceCours(std::uint32_t cours, std::uint32_t professeur,
                                     TDateTime dateCours);
// For the current course: the change of the occurrence of that date noted
// for the absent teacher and, when above 0, for the replacement (a record
// made, or its time of change set). Positions kept.
void MemoriserModificationAbsence(std::uint32_t professeur, std::int32_t remplacant,
                                  TDateTime dateModif, TDateTime dateCours);
// The teaching courses of a teacher during a week, each made current.
bool ParcourirCoursDuProfesseur(std::uint32_t professeur, int semaine,
                                const std::function<bool(const WinAbsence::TCoursVu&)>& action);

// The records of a course in the order of index 3 (by teacher, then date),
// of a teacher; each made current; the action may delete the record it is
// given; true when an action answered true; positions kept.
bool ParcourirDernieresModifsAbsenceDuCours(std::uint32_t cours,
                                            const std::function<bool()>& action);
bool ParcourirDernieresModifsAbsenceDuCoursCourant(const std::function<bool()>& action);
bool ParcourirDernieresModifsAbsenceDuProfesseur(std::uint32_t professeur,
                                                 const std::function<bool()>& action);
bool ParcourirDernieresModifsAbsenceDuProfesseurCourant(const std::function<bool()>& action);

// Purges: the current course's records changed before the date; the
// records of occurrences outside [debut, fin]; every record (under its
// command code, then the reset).
void SupprimerDernieresModifsAbsenceDuCoursCourantAvant(TDateTime date);
void SupprimerDernieresModifsAbsenceHorsPeriode(TDateTime debut, TDateTime fin);
void SupprimerToutesLesDernieresModifsAbsenceCours();

// Filters of the publication's walks, on the current record: the occurrence
// lies in [d1, d2] and changed after d3; and, for a resource, the record's
// teacher is that resource (a teacher, genre 0) or accompanies it in the
// current course over the weeks of [d1, d2].
bool EstModificationRecenteCourante(TDateTime d1, TDateTime d2, TDateTime d3);
bool EstModificationRecenteDeRessourceCourante(std::uint8_t genre, std::uint32_t ressource,
                                               TDateTime d1, TDateTime d2, TDateTime d3);

// Services of other parts of the program, set by them as they are built.
struct TServices {
  // The teachers that accompany a resource in the current course over the
  // weeks given, in increasing order.
  std::function<std::vector<std::uint32_t>(std::uint8_t genre, std::uint32_t ressource,
                                           const TypeDomaineHebdomadaire& semaines)>
      RessourcesAssociees;
  // The current course's last change given the date (written) and its
  // records here the same date: the course list's, which shows that date.
  // The placement of a course calls it when it changed the course.
  std::function<void(TDateTime date)> DaterCoursCourant;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinDerniereModifAbsenceCours
}  // namespace zem

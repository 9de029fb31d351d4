#pragma once
// The sorting of the lists: the column each list is sorted by (a catalogue
// index of WinColon), the sort values of courses, subjects and students
// computed from those choices, the sorts of the other lists run through
// their own units, and the 26 bytes of the choices in the user's settings
// file of the base (its section of sorts, one block of one byte each).
//
// A sort value is a 32-bit integer (courses, subjects) or a text of at most
// 40 characters (students); what must come last takes 2147483647 or "zzzz",
// and a missing reference sorts last. Values that the plain formulas would
// carry past 32 bits (the periods of a course when a base has more than 30
// periods, the date of a change more than about six years after the start
// of the school year) are computed wide and brought back into 32 bits
// keeping their order.
//
// The keys of every course are computed against a context (the name-order
// ranks of every table a column reads, kept while those tables do not
// change), so that a sort is the keys of each course once, then one sort of
// record numbers (the row sources of the lists).

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

struct TCours;

namespace WinTri {

inline constexpr std::int32_t MaxInt = 2147483647;
inline constexpr const char* CleDerniere = "zzzz";

// The choices kept in the settings file, with their defaults.
struct TReglagesTri {
  std::array<std::uint8_t, 2> Matieres{3, 3};  // criterion of variants 0 and 1
  std::array<std::uint8_t, 3> Professeurs{2, 2, 2};
  std::array<std::uint8_t, 3> Groupes{1, 1, 1};
  std::array<std::uint8_t, 3> Classes{1, 1, 1};
  std::array<std::uint8_t, 3> Salles{1, 1, 1};
  // The main course order's first and second columns; the second order's.
  std::array<std::uint8_t, 2> CoursPrincipal{7, 11};
  std::array<std::uint8_t, 2> CoursSecond{1, 11};
  std::array<std::uint8_t, 3> MEF{1, 1, 1};
  // The main students list's two columns, a second list's two, a third
  // list's one (used for both keys).
  std::array<std::uint8_t, 5> Eleves{1, 2, 1, 2, 1};
};
inline constexpr std::size_t OctetsReglages = 26;
// The 26 bytes in the file's order, and back (a byte above its maximum
// takes its default).
std::array<std::uint8_t, OctetsReglages> EnOctets(const TReglagesTri& r);
TReglagesTri DepuisOctets(const std::array<std::uint8_t, OctetsReglages>& o);

// The state of the sorts.
struct TEtatTri {
  TReglagesTri Reglages;
  // The subjects' criterion in use; the poles' columns (not saved).
  std::uint8_t CritereMatieres = 3;
  std::array<std::uint8_t, 3> Poles{1, 1, 1};
  // The variant each resource list was last sorted as.
  std::uint8_t VarianteProfesseurs = 0, VarianteClasses = 0, VarianteGroupes = 0,
               VarianteSalles = 0, VariantePoles = 0;
  // The lists marked to be sorted.
  bool ProfesseursATrier = false, PolesATrier = false, MatieresATrier = false,
       ClassesATrier = false, GroupesATrier = false, SallesATrier = false, MEFATrier = false;
  // The course order by state and non-urgency in place of the chosen columns.
  bool OrdreSpecialCours = false;
  // The pending course keys (bit 2 key 1, bit 4 key 2) and the columns in use.
  std::uint8_t CoursAFaire = 0;
  std::array<std::uint8_t, 2> ColonnesCours{7, 11};
  std::uint8_t ElevesAFaire = 0;
  std::array<std::uint8_t, 2> ColonnesEleves{1, 2};
  // No list holds the mouse cursor.
  bool CurseurLibre = true;
  // The idle step sorts the teachers or classes list again.
  bool TriAuRepos = false;
};
TEtatTri& Etat();

// What the sorts ask of the lists not built yet. Each has the least
// behaviour until its list installs its own (docs/placeholders.md).
struct TServices {
  // Each list's own sort: the list of that kind that is shown ordered by a
  // catalogue column (teachers, classes, groups, rooms, disciplinary poles,
  // formations). Absent: that list is not shown, nothing to sort.
  std::function<void(std::uint8_t colonne)> TrierListeProfesseurs;
  std::function<void(std::uint8_t colonne)> TrierListeClasses;
  std::function<void(std::uint8_t colonne)> TrierListeGroupes;
  std::function<void(std::uint8_t colonne)> TrierListeSalles;
  std::function<void(std::uint8_t colonne)> TrierListePoles;
  std::function<void(std::uint8_t colonne)> TrierListeMEF;
  // The text of a student's column (catalogue index) that only the
  // students' lists know (class, majority, formation, options, groups,
  // delegate, family). Absent: empty.
  std::function<std::string(std::uint8_t indice, std::uint32_t eleve)> TexteEleve;
  // The number of responsible persons of a student. Absent: 0.
  std::function<std::int32_t(std::uint32_t eleve)> NombreResponsablesEleve;
};
inline TServices Services;

// ---- Courses

// The ranks a course column reads, built again when their tables change.
class TContexteTri;
const TContexteTri& Contexte();

// The sort value of a course for a catalogue column (an index of
// WinColon's course catalogue; 0 the placeholder: its non-urgency).
std::int32_t ValeurTriColonneCours(const TContexteTri& contexte, std::uint32_t cours,
                                   std::uint8_t colonne);
// The same for the current course by the column's name (empty: 0).
std::int32_t ValeurTriColonneCours(std::string_view nom);
// The frequency class of a course.
std::int32_t ClasseFrequenceCours(const TCours& c);
// The key of the date of the last change, with the day the school year's
// keys count from: the latest change first, a change before that day last.
std::int32_t CleDateModification(TDateTime derniereModif, TDateTime d0);
TDateTime OrigineDatesModification();
// The periods' key of a course: its calendar's rank, then one bit per
// period it meets (the first period the highest), brought into 32 bits.
std::int32_t ClePeriodes(std::uint32_t rangCalendrier, std::uint32_t nombrePeriodes,
                         const std::vector<std::uint32_t>& rangsPeriodes);

// The keys of the current course as the flags ask (bit 2 key 1, bit 4 key
// 2), or its state and non-urgency in the special order; a parent gives
// them to its children (flags not 0); a child is left alone.
void CalculerClesTriCours(std::uint8_t flags);
// A value the courses are sorted by changed in the table of one of these
// catalogue columns: the keys of the course order's columns among them are
// marked to be computed again (bit 2 the first, bit 4 the second), before
// the course list is next shown; keys already marked stay marked.
void DemanderTriCoursSelonColonnes(std::initializer_list<std::uint8_t> colonnes);
// Every course's keys (nothing when AFaire is 0, which it becomes).
void TrierCours(std::uint8_t& AFaire, std::uint8_t colonne1, std::uint8_t colonne2,
                bool avecAttente, bool garderSelection, bool actualiser);
// The course catalogue's column of the courses' state.
inline constexpr std::uint8_t ColonneTriEtat = 7;
// A run placed or took off courses: every course's keys of the course
// order's columns that read the state computed again (bit 2 the first, bit
// 4 the second; both when both read it), under the wait message, the list
// showing the same courses selected in their new order and refreshed.
// Nothing when neither column reads the state.
void TrierCoursSelonEtat();

// ---- Subjects

std::int32_t CalculerCleTriMatiere(std::uint32_t matiere, std::uint8_t critere);
void DemanderTriMatieres(std::uint8_t variante, bool avecAttente, bool actualiser);
void TrierMatieres(bool avecAttente);

// ---- Resource lists and poles

void TrierProfesseurs(std::uint8_t variante, bool avecAttente, bool actualiser);
void TrierClasses(std::uint8_t variante, bool avecAttente, bool actualiser);
void TrierGroupes(std::uint8_t variante, bool avecAttente, bool actualiser);
void TrierSalles(std::uint8_t variante, bool avecAttente, bool actualiser);
void TrierPoles(std::uint8_t variante, bool avecAttente);
// The list of a kind of data sorted again after an import (0 subjects, 1
// teachers, 2 groups, 3 classes, 4 rooms, 5 courses, 6 students, 7
// formations).
void TrierApresImport(std::uint8_t genre);
// The idle step's sort: the teachers or classes list shown sorted again
// when marked and sorted by a column its statistics change.
void TrierAuRepos();

// ---- Students

// The key of a student for a catalogue column; "zzzz" for a name that is
// no student column.
ShortString<40> CleTriEleve(std::uint8_t indice, std::uint32_t eleve);
// The keys of every row of the students list's sort-row table (nothing
// when AFaire is 0, which it becomes).
void TrierEleves(std::uint8_t& AFaire, std::uint8_t colonne1, std::uint8_t colonne2);
// The students list's sort-row table (nil while the list does not exist).
inline void* TableTriEleves = nullptr;

// ---- Settings

void InitialiserTris();
bool LireParametresTri(std::istream* flux);
bool EcrireParametresTri(std::ostream* flux);

void Initialiser();
void Finaliser();

}  // namespace WinTri
}  // namespace zem

#pragma once
// The student group that gathers the classes and parts of a course taught
// to several of them at once: a course keeps its links to its classes and
// parts and can, besides them, be linked to one group whose components are
// exactly those classes and parts. Here: the names of such groups (numbered
// names, names given by the user, names that look generated), whether a
// course still needs its group, a class or part added to a group or taken
// from it with its courses and precisions kept in step, a group applied to
// a course, and the two commands of the Edit menu that name the gathering
// of the selected course or rename its group.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinGroup {

// ---- Names
// A free group name (no group has it), in capitals, at most 16 characters.
// With a base name: the base, else the base cut to 14 followed by 01, 02,
// ... 99. Without: the letter and the prefix followed by G1 ... G9, then 10,
// 11, ... Empty when every numbered name is taken: the caller refuses the
// creation (numbering past 99 would no longer fit in 16 characters).
std::string NomGroupeUnique(std::string_view lettre, std::string_view prefixe,
                            std::string_view base);
// The group's name looks generated: the group has a subject, the first blank
// of its name is its second character and its name ends with two digits.
bool EstNomGroupeGenere(std::uint32_t groupe);

// ---- Covering
// The current course has exactly one group over W and every class and part
// it has over W is a component of it.
bool ClassesCouvertesParGroupe(const TypeDomaineHebdomadaire& w);
// In some period of its calendar that meets its potential weeks the current
// course is not covered.
bool GroupeAGenerer();

// ---- Generation
// What the generation keeps between calls: the threshold of parts from which
// a course gets its group (2; the service distribution sets 1 around its
// call), the generation under way, the multi-teacher rule, the replace
// mode, and the last group created.
inline std::int32_t Seuil = 2;
inline bool ModeGeneration = false;
inline bool RegleMultiProfesseurs = false;
inline bool ModeRemplacement = true;
inline std::uint32_t DernierGroupeCree = 0;

// What a call of AffecterGroupeAuCours passes: a forced creation, a name (at
// most 16 characters, may be empty), the weeks.
struct TParametresGroupe {
  bool Force = false;
  std::string Nom;
  TypeDomaineHebdomadaire Semaines;
};
// The group of the current course: an existing group with exactly its
// classes and parts, or one made for it, linked to it over the weeks in
// place of its groups. The old groups go only once the new one is obtained:
// a course whose group cannot be made keeps the ones it had. Without
// parameters only an existing group is taken (replace mode on).
void AffecterGroupeAuCours();
void AffecterGroupeAuCours(const TParametresGroupe& parametres);
// A group made for the course: named from the subject's code and the first
// letter of its first class (or the given name, made unique), with the
// course's classes and parts as components, in the extraction and linked to
// the subject. The subject is the course's, or the own subject of its first
// teacher link that names another, or the one the distribution noted for
// the course. False, and no group, when no name is free or the store is full.
bool CreerGroupePourCours(std::uint32_t cours, std::string_view nom, std::uint32_t& groupe);
// Every teaching course (not a complex course, not distributed, of the
// current establishment when asked) not covered by its group over the year;
// the same for the courses of a list.
void GenererGroupes(bool regleMultiProfesseurs, bool remplacer, bool etablissementCourant);
void GenererGroupesDesCours(const std::vector<std::uint32_t>& cours, bool regleMultiProfesseurs,
                            bool remplacer);
// Before the services of an export are counted: the child teaching courses
// of the displayed domain given their students' group (replace mode on),
// then every course as GenererGroupes does, the rule of several teachers on.
void GenererGroupesAvantServices(bool etablissementCourant);

// ---- The subjects of the courses the service distribution makes
// While it runs, the distribution notes for each course it makes the
// subject that course teaches (a teacher's own subject rather than his
// course's): a group made for such a course takes that subject, so its
// name and its subject link follow what the course really teaches. The
// store exists only while a distribution runs (created empty, anything
// left before freed), holds each (course, subject) pair once, and is
// freed at the end of the run and at program end.
void CreerCorrespondances();
// The pair noted; false, nothing noted, when no store exists or the pair
// is already there.
bool AjouterCorrespondance(std::uint32_t cours, std::uint32_t matiere);
void LibererCorrespondances();
bool CorrespondancesExistent();
// The subject of the course's first pair (lowest subject number); 0 when
// the store is absent or holds none for it.
std::uint32_t MatiereCorrespondante(std::uint32_t cours);

// ---- Components
// X (genre 2 class, 3 part) added to group G: every course of G gets X over
// its weeks, G's precisions are copied for X, G takes the level of a single
// component. False when the addition is refused (X or G missing, a default
// record, X a component already): nothing else changes.
bool AjouterComposanteAuGroupe(std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe);
// X taken from G: every course of G loses X and the groups that contain it;
// a group left without components leaves its courses. False when X is not a
// component of G.
bool RetirerComposanteDuGroupe(std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe);

// ---- Identification
// The classes the two groups reach (a part counting as its class) are the same.
bool MemesClasses(std::uint32_t g1, std::uint32_t g2);
// G2 made one with G1 over W: every course of G2 takes G1 (with G1's
// components) in its place, at its own place, when G1 is free there; when
// one course cannot, every course moved is given G2 back and false is
// answered, both groups as they were. On success G2 is deleted.
bool IdentifierGroupes(std::uint32_t g1, std::uint32_t g2, const TypeDomaineHebdomadaire& w);
// The same after checks and a question: refused with a message for groups
// of different classes; the question may swap the groups (the kept one is
// the user's choice); the end reported.
void IdentifierGroupesAvecConfirmation(std::uint32_t& g1, std::uint32_t& g2,
                                       const TypeDomaineHebdomadaire& w);

// ---- Applying a group
// G linked to the course over the weeks of its periods in which the course's
// classes and parts are exactly G's components, in place of its groups then;
// the course becomes the course sheet's selection.
void AppliquerGroupeAuCours(std::uint32_t groupe, std::uint32_t cours);

// ---- The Edit menu's commands, on the first course of the course sheet's selection
void NommerRegroupement();
void ModifierNomGroupe();
// What the menus read of the selection: its one course's gathering is
// named (a group covers it), and the number of its classes and parts.
void EtatRegroupement(bool& nomme, std::int32_t& classesEtParties);

// What the commands ask of the screens.
struct TServices {
  // The group-name entry (the name shown at start, the name given); false
  // when cancelled. Absent: cancelled.
  std::function<bool(std::string& nom)> SaisirNomGroupe;
  // The course blocks of the zoom grids and the planning hidden before the
  // change, and the selection's blocks drawn again after it. Absent: nothing.
  std::function<void()> CacherBlocs;
  std::function<void()> RedessinerBlocs;
  // The warning sound of a refused name. Absent: none.
  std::function<void()> Bip;
  // The question of the identification of two groups, which may swap them
  // (the first kept). Absent: a Yes / No question on the two names.
  std::function<bool(std::uint32_t& garde, std::uint32_t& fusionne)> ConfirmerDeuxGroupes;
  // The current list refreshed after an identification. Absent: nothing.
  std::function<void()> ActualiserListe;
};
inline TServices Services;

void Initialiser();
// Program end: the store of the distribution's subjects freed.
void Finaliser();

}  // namespace zem::WinGroup

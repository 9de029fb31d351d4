#pragma once
// The columns of the list export: the fields the user chose, in his order,
// turned into the columns of the export component, each with the writer
// that gives its cell from the current records of the base. The export
// dialog walks the records (first, next) and makes each one current; a
// writer reads only the current records.
//
// A kind's columns are a table (field code, header key, width, writer,
// right alignment in fixed width) read by one routine: a kind states only
// its table.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "model/resources/WinRessource.h"

namespace zem {

class TFichierExport;

namespace WinExpor {

// The kinds of list, as the dialog numbers them.
inline constexpr int GenreMatieres = 0;
inline constexpr int GenreProfesseurs = 1;
inline constexpr int GenreGroupes = 2;
inline constexpr int GenreClasses = 3;
inline constexpr int GenreSalles = 4;
inline constexpr int GenreCours = 5;
inline constexpr int GenreServicesProfesseurs = 6;
inline constexpr int GenreServicesClasses = 7;
inline constexpr int GenreEleves = 8;

// The running row number (the dialog sets it to 0 before each run; the
// numbering writers raise it), and the sub-rows of the lists that have them.
extern std::int32_t NumeroLigneExport;
extern std::int32_t IndiceSousLigne;
extern std::int32_t NombreSousLignes;

// The kind of the current row of the groups list (a group, or a class or
// part of class shown under it) and of the classes list (a class, or a part
// under it), set by the walk from the list's rows; whether the groups list
// shows the components as rows of their own.
inline constexpr std::uint8_t LigneGroupe = 0, LigneClasse = 1, LignePartie = 2;
extern std::uint8_t GenreLigneGroupes;
extern std::uint8_t GenreLigneClasses;  // 0 a class, 1 a part of class
extern bool ComposantesEnLignes;
// What AjouterNomRessourceCourante writes: a group followed by its
// components, a part of class by its full label, a teacher's first name.
extern bool AvecComposantes;
extern bool NomCompletPartie;
extern bool AvecPrenom;

// One line of a kind's table. The writer gives the cell of the current
// record; with fixed-width text, a line with an alignment gives it
// right-aligned on that many characters.
struct TChampExport {
  std::int16_t Code;
  const char* Cle;  // the header's key
  std::int32_t Largeur;
  std::string (*Ecrire)();
  std::int32_t Alignement = 0;  // 0: as it stands
};

// Empties the component and declares a column for each of the first
// `nombreChamps` codes of `ordre` (up to its first 0) that the table holds,
// in that order; a code the table does not hold declares nothing.
void DeclarerColonnes(TFichierExport& composant, std::span<const TChampExport> table,
                      std::span<const std::int16_t> ordre, int nombreChamps);

// The column routines of the kinds, over the user's choices kept with the
// base: the first `nombreChamps` codes of the kind's chosen fields.
void DefinirColonnesMatieres(TFichierExport& composant, int nombreChamps);
void DefinirColonnesProfesseurs(TFichierExport& composant, int nombreChamps);
void DefinirColonnesGroupes(TFichierExport& composant, int nombreChamps);
void DefinirColonnesClasses(TFichierExport& composant, int nombreChamps);
void DefinirColonnesSalles(TFichierExport& composant, int nombreChamps);
void DefinirColonnesEleves(TFichierExport& composant, int nombreChamps);
void DefinirColonnesCours(TFichierExport& composant, int nombreChamps);
void DefinirColonnesServicesProfesseurs(TFichierExport& composant, int nombreChamps);
void DefinirColonnesServicesClasses(TFichierExport& composant, int nombreChamps);
// The columns of a kind (GenreMatieres...) over all its chosen fields; a
// kind whose writers are not there declares none.
void DefinitionsColonnes(TFichierExport& composant, int genre);

// ---- Courses: the current course of COURS, over the export period.

// The weeks of the export period (the dialog's choice; every week until it
// chooses).
extern TypeDomaineHebdomadaire SemainesExport;

// The current course's links with teachers whose weeks meet the weeks, in
// the links' order (their numbers).
std::vector<std::uint32_t> LiensProfesseursCoursCourant(const TypeDomaineHebdomadaire& semaines);
// The current course is a simple teaching course taught together.
bool CoursCourantCoEnseigne();
// The rows the current course gives in the courses list: with the option of
// deployed courses, a simple course not taught together gives one per
// teacher linked during the period; any other course one.
std::int32_t NombreLignesCoursCourant();
// The current row is one of a deployed course (a simple course not taught
// together with two teachers or more during the period, the option set).
bool LigneCoursDeployee();

// The current course's resources of a genre linked during the weeks,
// appended to the text (emptied first): teachers and rooms in the links'
// order; for genre 2 its groups, classes and parts by
// EcrireRessourcesDeTableau.
void ResumeRessourcesCours(TGenreRessource genre, const TypeDomaineHebdomadaire& semaines,
                           std::string& texte);
// Groups, then classes, then parts, each list in name order: a resource
// already written, or a component of a group already written, is skipped.
void EcrireRessourcesDeTableau(std::vector<std::uint32_t> groupes, std::vector<std::uint32_t> classes,
                               std::vector<std::uint32_t> parties, std::string& texte);
// For a deployed row: the resources of the teacher link of rank
// IndiceSousLigne during the weeks (genre 0 its teacher; 2 the groups,
// classes and parts he takes; 4 his rooms). A teacher with no precision of
// that genre takes all the course's.
void ResumeResponsablesCoursDeploye(TGenreRessource genre, const TypeDomaineHebdomadaire& semaines,
                                    std::string& texte);
// The row number of the courses list: N, or N.01, N.02... for the rows of a
// deployed course (the number raised on its first row only).
std::string EcrireNumeroCours();

// The complex courses split where a resource joins or leaves them (teaching
// courses that are no child courses; of the current establishment only when
// asked), compaction left suspended; RecompacterCours resumes it (one level)
// and compacts the base's courses.
void DeployerCoursComplexes(std::uint8_t avecProfesseurs, std::uint8_t restreindreAEtablissement);
void RecompacterCours();

// ---- Services: the current row of the services display.

// A row of the services display as the export reads it. Durations are in
// half places, as the duration formatter takes them; a field the row does
// not have is 0 or empty.
struct TLigneServiceExport {
  bool ParClasse = false;            // the display is by class
  std::uint32_t Ressource = 0;       // a teacher, or a class or part by class
  TGenreRessource GenreRessource = TGenreRessource::Professeur;
  std::uint32_t Matiere = 0;
  std::uint32_t Cours = 0;
  std::uint32_t Discipline = 0;
  std::uint32_t Modalite = 0;
  std::uint32_t Ponderation = 0;
  bool AvecPonderations = false;     // the display shows the weightings
  std::string Alternance;            // as the display shows it
  std::vector<std::string> Professeurs;  // the labels of the row's teachers
  std::vector<std::string> Classes;      // the names of the row's classes
  std::vector<std::string> Ressources;   // the course's resources listed, genre after genre
  std::int32_t Apport = 0, Enseigne = 0, Pondere = 0, Total = 0, AHE = 0, HSA = 0;
};
// A row of a resource list as the export walks it: the record and what the
// row is (for groups: LigneGroupe, LigneClasse or LignePartie; for classes:
// 0 a class, 1 a part of class).
struct TLigneListe {
  std::uint32_t Numero = 0;
  std::uint8_t Genre = 0;
};

// What the export asks of the list windows and of the services display.
struct TServices {
  // The rows of the teachers', groups', classes' and rooms' lists as each
  // list sorts them, with the rows the export takes (the extracted teachers;
  // the groups with their classes and parts, the classes with their parts;
  // the extracted rooms).
  std::function<std::vector<TLigneListe>()> LignesProfesseurs;
  std::function<std::vector<TLigneListe>()> LignesGroupes;
  std::function<std::vector<TLigneListe>()> LignesClasses;
  std::function<std::vector<TLigneListe>()> LignesSalles;
  // The value of the teachers list's overtime column for the current
  // teacher, as that list writes it.
  std::function<std::string()> HSAProfesseurCourant;
  // The services the current display shows: 0 none, 1 the teachers', 2 the
  // classes'; and its rows in their order.
  std::function<int()> ServicesAffiches;
  std::function<std::vector<TLigneServiceExport>()> LignesServices;
  // The courses list shows the child courses (then each child's own
  // extraction counts; else a child follows its parent's).
  std::function<bool()> CoursFilsAffiches;
};
inline TServices Services;
// The row of the services display the export walk made current.
extern TLigneServiceExport LigneServiceExport;

// Appends the current resource's name of that genre to the text, after
// the separator of several resources when the text is not empty.
void AjouterNomRessourceCourante(TGenreRessource genre, std::string& texte);

// The plain row number: the next one; the sub-numbered rows of the groups
// and classes lists (1, 1.01, 1.02, 2...); their names.
std::string EcrireNumero();
std::string EcrireNumeroGroupe();
std::string EcrireNumeroClasse();
std::string EcrireNomGroupe();
std::string EcrireNomClasse();
// A text right-aligned on `largeur` characters, blank-padded on the left
// (a longer text stays whole).
std::string AlignerADroite(std::string texte, std::int32_t largeur);

// The courses an export of the timetable sends: neither child courses
// (unless asked) nor class councils, of the current establishment only in
// a base of several; a sorted list of course numbers, kept until freed.
void ListerCoursExport(bool avecCoursFils, bool multiEtablissement);
const std::vector<std::uint32_t>& ListeCoursExport();
void LibererListeCoursExport();

// The texts of the courses and services columns (WinExporCours.cpp).
void InitialiserCours();

void Initialiser();
void Finaliser();

}  // namespace WinExpor
}  // namespace zem

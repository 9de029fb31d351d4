#pragma once
// The courses of the resources selected in a teachers, groups or classes
// list, as rows of a tree: one row per link between a listed resource and a
// course (a complex course by its sessions), and aggregate rows per subject
// (with its modality and other resources), per resource and per class,
// each carrying the weekly and yearly occupations of the rows below it.
// Rows are kept in the order the list shows them; only their visibility
// changes when the tree opens or closes. Also the texts of the columns and
// the change of a teacher's weighting in the selected courses.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "ui/courses/WinAffCoursCellules.h"

namespace zem {

struct LigneCoursRessource {
  bool Visible = false;
  bool EstSeance = false;
  std::uint32_t Cours = 0;      // 0 on aggregate rows
  std::uint32_t CoursPere = 0;  // the parent of a session, else the course
  std::int32_t RangModalite = 0;
  std::uint32_t Alternance = 0;
  std::uint32_t Ponderation = 0;
  std::uint8_t GenreAffiche = 0;  // 2 for a part of class, else the link's genre
  std::uint8_t Genre = 0;         // the linked resource's own genre
  std::uint32_t RessourceAffichee = 0;
  std::int32_t RangRessourceAffichee = 0;
  std::uint32_t Ressource = 0;  // 0 on class rows
  std::int32_t RangRessource = 0;
  std::int32_t RangMatiere = 0;  // 0 on resource and class rows
  std::int32_t Duree = 0;        // seconds
  std::int32_t OccupationHebdo = 0;
  std::int32_t OccupationPondereeHebdo = 0;
  std::int32_t OccupationAnnuelle = 0;
  std::int32_t OccupationPondereeAnnuelle = 0;
  TypeDomaineHebdomadaire Semaines;
  // The other resources of the course, by genre 0..4, sorted.
  std::array<std::vector<std::uint32_t>, 5> AutresRessources;

  bool EstCours() const { return Cours != 0; }
  bool EstClasse() const { return Cours == 0 && Ressource == 0; }
  bool EstRessource() const { return Cours == 0 && Ressource != 0 && RangMatiere == 0; }
  bool EstMatiere() const { return Cours == 0 && RangMatiere != 0; }
};

// The rows of one selection, in the list's order (the key without the
// visibility: a class, its resources, their subjects, their courses).
namespace WinAffCoursDeRessource {
// A selected resource: genre (0 teacher, 1 group, 2 class, 3 part) and number.
struct TRessourceSelectionnee {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
};
}  // namespace WinAffCoursDeRessource

struct TableCoursRessource {
  std::uint8_t Genre = 0;  // of the first selected resource: 0 teacher, 1 group, 2 class, 3 part
  std::uint32_t Numero = 0;
  std::vector<LigneCoursRessource> Lignes;
  std::vector<WinAffCoursDeRessource::TRessourceSelectionnee> Selection;
  bool Construite = false;
};

namespace WinAffCoursDeRessource {

// The listed kind: 0 teachers, 1 groups, 2 classes (parts included).
enum TGenreListe : std::uint8_t { ListeProfesseurs = 0, ListeGroupes = 1, ListeClasses = 2 };

// The display's two toggles, both on at start: a listed class brings its
// parts, a listed part its class.
struct TReglages {
  bool AfficherParties = true;
  bool AfficherClasses = true;
};
TReglages& Reglages();
// The class-and-parts setting: the classes list shows the parts as rows of
// their own (kept with the user's settings). On, the two toggles decide;
// off, a class always brings its parts and a part its class.
bool ClassesEtParties();

// The class-and-parts toggle of the display's title: shown beside the
// classes list while the setting is on. For a class listed first it hides
// or shows the parts, for a part its class; its hint says what a click
// does, and the selection picture shows while the courses of the selection
// alone are listed.
struct TEtatBascule {
  bool Visible = false;
  bool CoursSelection = false;
  std::string Bulle;  // the key of the hint
};
TEtatBascule EtatBascule(TGenreListe liste, const TableCoursRessource& table);
// A click on the toggle: the toggle of the genre listed first inverted
// (true when there was one to invert).
bool BasculerParente(const TableCoursRessource& table);

// The stored level of a listed kind (teachers 2, groups 2, classes 1 by
// default), kept with the user settings.
std::int32_t Niveau(TGenreListe liste);
void DefinirNiveau(TGenreListe liste, std::int32_t niveau);

// The rows of the selected resources over the weeks of the selected
// period (W, the whole year when empty; P the period's record, 0 for none).
void ConstruireLignes(const std::vector<TRessourceSelectionnee>& selection, TGenreListe liste,
                      TableCoursRessource& table, const TypeDomaineHebdomadaire& w,
                      std::uint32_t periode);
void LibererLignes(TableCoursRessource& table);

// The visible rows in the list's order (indexes into Lignes).
std::vector<std::uint32_t> LignesVisibles(const TableCoursRessource& table);
// The tree opened to level L (1 resources, 2 subjects, 3 courses; class
// rows are always shown).
void ChangerNiveau(TableCoursRessource& table, std::int32_t niveau);
// An aggregate row opened or closed (nothing on a course row).
void BasculerLigne(TableCoursRessource& table, std::uint32_t indice);

// ---- Texts of a row
std::string TexteRessource(const TableCoursRessource& table, const LigneCoursRessource& l);
std::string TexteClasse(const TableCoursRessource& table, const LigneCoursRessource& l);
std::string TexteClasseSeule(const LigneCoursRessource& l);
std::string TexteMatiere(const LigneCoursRessource& l);
std::string TexteAutresRessources(const LigneCoursRessource& l);
// The code of the row's modality (the default one's too), empty without one.
std::string TexteModalite(const LigneCoursRessource& l);
// The alternation's code; for an automatic one, that of the alternation
// that fits the course, and `automatique` is raised.
std::string TexteAlternance(const LigneCoursRessource& l, bool& automatique);
std::string TexteDuree(const LigneCoursRessource& l);
std::string TexteOccupationHebdo(const LigneCoursRessource& l);
std::string TexteOccupationAnnuelle(const LigneCoursRessource& l);
std::string TexteOccupationPondereeHebdo(const LigneCoursRessource& l);
std::string TexteOccupationPondereeAnnuelle(const LigneCoursRessource& l);
std::string TextePonderation(const LigneCoursRessource& l);
// Seconds as a duration, to the nearest minute, in the user's duration form.
std::string TexteSecondes(std::int32_t secondes);

// The number of parts of a class among the selected resources.
std::int32_t NombrePartiesSelectionnees(const TableCoursRessource& table, std::uint32_t classe);

// ---- The course summary
// The courses of the visible rows given (ranks into LignesVisibles, its
// aggregate rows skipped) become the current course summary over the
// selected weeks, their parent courses the course list's selection (list
// kind 7); the occupations of the summary computed. The course sheet is not
// told: its caller does that.
void SelectionnerCoursDesLignes(const TableCoursRessource& table,
                                const std::vector<std::uint32_t>& visibles,
                                const std::vector<int>& rangees);

// ---- The pictures of a course row, by the course list's rules

struct TImagesLigne {
  // The state's picture (the parent's for a session), the session mark
  // beside it.
  WinAffCoursCellules::TImage Etat = WinAffCoursCellules::TImage::Aucune;
  bool Seance = false;
  // The co-teaching mark at the right of the modality; the modality in red
  // when it does not allow the co-teaching.
  WinAffCoursCellules::TImage CoEnseignement = WinAffCoursCellules::TImage::Aucune;
  bool ModaliteRouge = false;
};
TImagesLigne ImagesLigne(const LigneCoursRessource& l);
// The period strip of a row in a rectangle: the periods of its course's
// calendar, coloured where the row's weeks meet them, inset by 1; none on
// a row without a duration or a course without a calendar of rank 1 or 2.
std::vector<WinAffCoursCellules::TCase> BandePeriodes(const LigneCoursRessource& l, int gauche,
                                                      int haut, int droite, int bas);

// ---- The edits of a course row

// The columns whose cell edits a course row's course.
enum class TEdition : std::uint8_t { Modalite, Duree, Alternance, Ponderation };
// The edit of a cell of row `indice`: on a course row, its course joins the
// course summary when it is not in it, then the course list's chooser of
// that property and its change of the summary's courses (the questions, the
// refusals and the count told as it tells them); the summary is kept. The
// weighting, on a teacher's row only, is the program's weighting chooser
// and the teacher's weighting in the summary's courses he teaches. False
// on an aggregate row, which the caller opens or closes instead, and on the
// weighting of another resource's row.
bool EditerCellule(const TableCoursRessource& table, std::uint32_t indice, TEdition edition);

// ---- A teacher's weighting
// In every course of the current course summary linked to the teacher (a
// course of another teacher selected with them keeps its own): alone on
// a course, the course's weighting; with other teachers, the teacher's link
// over the course's open weeks. The closed periods' questions and refusals
// are asked first. Returns the number of courses changed.
std::int32_t ModifierPonderationProfesseur(std::uint32_t professeur, std::uint32_t ponderation);

void Initialiser();

}  // namespace WinAffCoursDeRessource
}  // namespace zem

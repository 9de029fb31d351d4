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

// The settings the rows follow.
struct TReglages {
  // The class-and-parts setting: when on, the two toggles decide whether a
  // listed class brings its parts and a listed part its class; off, they do.
  bool ClassesEtParties = false;
  bool AfficherParties = true;
  bool AfficherClasses = true;
};
TReglages& Reglages();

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

#pragma once
// The resource layer: the five tables of the resources a course can use
// (teachers, groups, classes, parts of classes, rooms) seen alike. A resource
// is a pair (genre, record number); every operation here dispatches on the
// genre to the table registered under its name, which it reaches through the
// frame's registry, so that it needs none of their headers.
//
// Callers often hold a genre in one byte whose bit 7 carries a mark of their
// own. Such a byte is normalised once (NormaliserGenre: the genre and the
// mark apart): the operations take the genre alone, so that every
// dispatcher, overlap test and visit action compares the same value and a
// marked genre is never taken for another.
//
// The relations between resources (the class of a part, the parts of a
// class, the components of a group, the parts linked to a part) and the
// walks of the courses belong to tables built elsewhere: they are reached
// through services those tables install (Services), which give no relation
// and no course until they do.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

class TUniteTable;
struct TListeNumeros;

enum class TGenreRessource : std::uint8_t {
  Professeur = 0,
  Groupe = 1,
  Classe = 2,
  PartieDeClasse = 3,
  Salle = 4,
  Aucun = 0x7F,  // a byte that names no genre
};
inline constexpr std::size_t NombreGenresRessource = 5;
// The mark a caller may carry in bit 7 of a genre byte.
inline constexpr std::uint8_t MarqueGenreRessource = 0x80;

struct TGenreMarque {
  TGenreRessource Genre = TGenreRessource::Aucun;
  bool Marque = false;
};

constexpr TGenreMarque NormaliserGenre(std::uint8_t octet) {
  const auto g = static_cast<std::uint8_t>(octet & 0x7F);
  return {g < NombreGenresRessource ? static_cast<TGenreRessource>(g) : TGenreRessource::Aucun,
          (octet & MarqueGenreRessource) != 0};
}
constexpr TGenreRessource GenreDe(std::uint8_t octet) { return NormaliserGenre(octet).Genre; }
constexpr std::uint8_t OctetDe(TGenreRessource genre) { return static_cast<std::uint8_t>(genre); }
constexpr bool EstGenreRessource(TGenreRessource genre) {
  return static_cast<std::uint8_t>(genre) < NombreGenresRessource;
}
// The genres in their order, for walks over the five tables.
inline constexpr std::array<TGenreRessource, NombreGenresRessource> GenresRessource = {
    TGenreRessource::Professeur, TGenreRessource::Groupe, TGenreRessource::Classe,
    TGenreRessource::PartieDeClasse, TGenreRessource::Salle};

// What a walk of resources hands each visit action: the caller's data, the
// visited resource (the current record of its table during the call), its
// number of occurrences and the weeks of the visit.
struct TInfosRessourceParcourue {
  void* Donnees = nullptr;
  TGenreRessource Genre = TGenreRessource::Aucun;
  std::uint32_t Numero = 0;
  std::int32_t NombreDOccurences = 0;
  TypeDomaineHebdomadaire Semaines;
};
// A visit action: true stops the walk and becomes its answer.
using TActionVisite = std::function<bool(TInfosRessourceParcourue& infos)>;

namespace WinRessource {

// Set by the walks of the courses' resources, while they run, to whether the
// resource concerned has several occurrences.
inline bool RessourceMultiple = false;

// The unit of a genre's table (nil for no genre, or while no unit of that
// name exists), and its store in the current base.
TUniteTable* UniteRessource(TGenreRessource genre);
void* TableRessource(TGenreRessource genre);
// The index of the names: 3 (0 for no genre).
std::uint32_t IndexDesNomsRessource(TGenreRessource genre);
// The pattern lookups of the genre's table (position kept; 0 or false for no genre).
std::uint32_t IdentRessource(TGenreRessource genre, std::uint32_t numero);
std::uint32_t NumeroRessourceDIdent(TGenreRessource genre, std::uint32_t ident);
bool ExisteRessource(TGenreRessource genre, std::uint32_t numero);
bool ExisteIdentRessource(TGenreRessource genre, std::uint32_t ident);
std::uint32_t NumeroRessourceParDefaut(TGenreRessource genre);
bool AllerALaRessourceParDefaut(TGenreRessource genre);
// The current record is the default one (for teachers, also the
// undesignated teacher when asked).
bool EstRessourceParDefaut(TGenreRessource genre, bool avecNonDesigne);
// Ranks in the order of the names (1 first; 0 out of range or none).
std::uint32_t NumeroRessourceDeRang(TGenreRessource genre, std::uint32_t rang);
std::uint32_t RangRessourceCourante(TGenreRessource genre);
std::uint32_t RangRessource(TGenreRessource genre, std::uint32_t numero);
// Teachers and rooms: their field; groups, classes and parts: 1.
std::int32_t NombreDOccurencesRessourceCourante(TGenreRessource genre);
// Position kept; 0 when not a record.
std::int32_t NombreDOccurencesRessource(TGenreRessource genre, std::uint32_t numero);
// The translated name of a genre, its technical name; "???" for no genre.
std::string NomGenreRessource(TGenreRessource genre);
std::string LibelleTechniqueGenreRessource(TGenreRessource genre);

// Two resources can overlap only when both are teachers, both are rooms, or
// both are among groups, classes and parts.
bool GenresIncomparables(TGenreRessource genre1, TGenreRessource genre2);
// Symmetric: the two resources cannot be used at the same time.
bool RessourcesSeChevauchent(TGenreRessource genre1, std::uint32_t numero1, TGenreRessource genre2,
                             std::uint32_t numero2);
// Directed: the activity of resource 2 occupies resource 1.
bool RessourceConcerneeParRessource(TGenreRessource genre1, std::uint32_t numero1,
                                    TGenreRessource genre2, std::uint32_t numero2);

// The classes the courses of a list reach (their classes, the classes of
// their parts and of their groups' components), into a sorted list.
void AjouterClassesDesCours(const TListeNumeros& cours, TListeNumeros& classes);
void AjouterClassesDuCours(std::uint32_t cours, TListeNumeros& classes);

// Visit actions.
// A teacher or a room of several occurrences.
bool RessourceVisiteeMultiple(TInfosRessourceParcourue& infos);
// A room of several occurrences, or with members.
bool SalleVisiteeNonSimple(TInfosRessourceParcourue& infos);
// Donnees: a calendar number. A teaching course of the resource (or one of
// its children) whose weeks are not whole periods of that calendar.
bool RessourceVisiteeAvecCoursHorsCalendrier(TInfosRessourceParcourue& infos);
// Donnees: a calendar number, given to each teaching course of the resource.
bool AppliquerCalendrierAuxCoursDeLaRessourceVisitee(TInfosRessourceParcourue& infos);
// Donnees: a TReportNiveau. The groups of the visited class or part at the
// old level take the new one, when asked.
struct TReportNiveau {
  bool Reporter = false;
  std::uint32_t Ancien = 0;
  std::uint32_t Nouveau = 0;
};
bool ReporterNiveauSurGroupesDeLaRessourceVisitee(TInfosRessourceParcourue& infos);
// Donnees: a sorted TListeNumeros. The classes of the teaching courses of the
// visited class or part (each linked class and the class of each linked part).
bool AjouterClassesDesCoursDeLaRessourceVisitee(TInfosRessourceParcourue& infos);
// Donnees: a sorted TListeNumeros. A class, the class of a part, the classes
// of a group's components.
bool AjouterClasseDeLaRessourceVisitee(TInfosRessourceParcourue& infos);

// The visit record of a resource, the current record of its table: its
// number of occurrences, the whole year.
TInfosRessourceParcourue InfosVisite(void* donnees, TGenreRessource genre, std::uint32_t numero);

// The filter of a walk over a genre's table: its current record is not its
// default record (for teachers the plain default teacher only).
bool RessourceCouranteNonParDefaut(TGenreRessource genre);

// The relations between resources and the walks of the courses, installed by
// the tables that hold them. Each action is called with the record it names
// current in its table; the walks keep the positions of the tables they walk.
struct TServices {
  // The class of a part of class (0 when not a record).
  std::function<std::uint32_t(std::uint32_t partie)> ClassePartieDeClasse;
  // The parts of the current class.
  std::function<bool(const std::function<bool()>& action)> ParcourirPartiesDeLaClasseCourante;
  // The level of the current group, and its setter.
  std::function<std::uint32_t()> NiveauGroupeCourant;
  std::function<bool(std::uint32_t niveau)> ModifierNiveauGroupeCourant;
  // The resources of the current course whose links meet the weeks (all of
  // them with horsSemaines), the links of a resource merged; each visited with
  // the link's weeks.
  std::function<bool(const TypeDomaineHebdomadaire& semaines, bool horsSemaines,
                     const TActionVisite& action)>
      ParcourirRessourcesCoursCourant;
  // The teaching courses of the current resource of a genre, every week,
  // each made the current course.
  std::function<bool(TGenreRessource genre, const std::function<bool()>& action)>
      ParcourirCoursDeRessourceCourante;
  // The current course, or one of its children, has weeks or a link whose
  // weeks are not whole periods of the calendar; the current course gets the
  // calendar.
  std::function<bool(std::uint32_t calendrier)> CoursCourantHorsCalendrier;
  std::function<bool(std::uint32_t calendrier)> ModifierCalendrierCoursCourant;
  // The classes or parts a student belongs to, in record order.
  std::function<std::vector<std::uint32_t>(TGenreRessource genre)> RessourcesDeLEleveCourant;
};
inline TServices Services;

// Through the services: the class of a part; whether a group holds a component.
std::uint32_t ClassePartieDeClasse(std::uint32_t partie);
bool ExisteComposanteDuGroupe(std::uint32_t groupe, TGenreRessource genre, std::uint32_t numero);
bool ExisteRelationPartiesDeClasse(std::uint32_t partie1, std::uint32_t partie2);

void Initialiser();

}  // namespace WinRessource
}  // namespace zem

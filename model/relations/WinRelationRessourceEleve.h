#pragma once
// The students of the classes and parts of classes (table
// RELATIONRESSOURCEELEVE): one link per membership of a student in a class
// (genre 2) or a part of a class (genre 3), never the default class or part,
// each held once. A student's groups are those whose components (classes
// and parts, RELATIONGROUPECOMPOSANTE) hold him. A student has one class
// (the table does not enforce it: WinAffRelationRessourceEleve puts students
// in classes and parts).
//
//   File record (16 bytes): Ident 0, GenreRessource 4, 3 bytes of zeros,
//   Ident of the class or part 8, Ident of the student 12.
//   Old-format files before version 10 (no Ident), 12 bytes: the genre 0,
//   the resource by its place in the old resource table 4, the student by
//   its place in the students' section 8.
//
// A student leaving his class leaves its parts; a student leaving a part
// has the links between that part and the others reviewed: a link whose
// two parts keep no student in common is deleted (quietly) or the user is
// asked whether to keep it, no longer compulsory.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/UniteTable.h"
#include "model/resources/WinRessource.h"

namespace zem {

struct TListeNumeros;

struct TRelationRessourceEleve {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint8_t GenreRessource;  // 2 class, 3 part of a class
  std::uint32_t NumeroRessource;
  std::uint32_t NumeroEleve;
};

namespace WinRelationRessourceEleve {

inline constexpr std::uint8_t CodeTable = 0x5A;
inline constexpr std::uint32_t TailleFichier = 16;
// Indexes: 3 (genre, resource, student) unique; 4 (student, genre,
// resource); 5 (genre, student).
inline constexpr std::uint32_t IndexRessource = 3, IndexEleve = 4, IndexGenreEleve = 5;
inline constexpr std::uint8_t GenreClasse = 2, GenrePartie = 3;
inline constexpr int DecrireGenreRessource = 3, DecrireRessource = 4, DecrireEleve = 5;
// The usage bits the links set in the classes and the parts.
inline constexpr int BitClasses = 15, BitParties = 5;

// The pattern's routines (DeclarerTableRelationRessourceEleve,
// InsererRelationRessourceEleveCourante, VerifierTableRelationRessourceEleve,
// DecrireRelationRessourceEleve...). No default link.
ZEM_ROUTINES_TABLE(TRelationRessourceEleve, RelationRessourceEleve, RelationsRessourceEleve,
                   ALaRelationRessourceEleve, DeRelationsRessourceEleve, Courante,
                   RelationsRessourceEleve);

// ---- Lookups (the link found current)
bool AllerALaRelationRessourceEleve(std::uint8_t genre, std::uint32_t ressource,
                                    std::uint32_t eleve);
bool AllerALaRelationRessourceEleveParEleve(std::uint32_t eleve, std::uint8_t genre,
                                            std::uint32_t ressource);
// The student's first link of that genre.
bool AllerALaRelationDuGenreDeLEleve(std::uint8_t genre, std::uint32_t eleve);

// ---- The class of a student (positions kept unless said)
// 0 for a student without class.
std::uint32_t ClasseDeLEleve(std::uint32_t eleve);
std::uint32_t ClasseDeLEleveCourant();
// The class made current in CLASSE; false without one.
bool AllerAClasseDeLEleve(std::uint32_t eleve);
std::string NomClasseDeLEleve(std::uint32_t eleve);
bool EleveCourantAUneClasse();
bool EleveCourantSansClasse();
// Filter: that student's class is the current class.
bool EleveDansLaClasseCourante(std::uint32_t eleve);
bool EleveCourantDansLaRessource(std::uint32_t ressource, std::uint8_t genre);
// The student's class has a level (not 0); a student without class has none.
bool ClasseDeLEleveAvecNiveau(std::uint32_t eleve);
bool ClasseDeLEleveSansNiveau(std::uint32_t eleve);
bool ClasseDeLEleveCourantAvecNiveau();
bool ClasseDeLEleveCourantSansNiveau();
// The student's class is of the establishment; `defaut` without a class.
bool ClasseDeLEleveCourantDeLEtablissement(std::uint32_t etablissement, bool defaut);
bool ClasseDeLEleveDeLEtablissement(std::uint32_t eleve, std::uint32_t etablissement, bool defaut);
// The current student's class or one of his parts is a group's component.
bool EleveCourantDansUnGroupe();
bool EleveCourantDansAucunGroupe();

// ---- Creation and deletion
// False for another genre, a resource that is no class (part) or the
// default one, a student that is none, or a link already there.
bool CreerRelationRessourceEleve(std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre);
// The current link deleted with what goes with it; `silencieux`: the links
// between parts are reviewed without asking. A class left: the student's
// council delegates of that class are deleted with `cascade`, else kept
// without their student.
bool SupprimerRelationRessourceEleveCourante(bool cascade, bool silencieux, bool forcer);
bool SupprimerRelationRessourceEleve(std::uint8_t genre, std::uint32_t ressource,
                                     std::uint32_t eleve, bool cascade);
bool SupprimerClasseDeLEleve(std::uint32_t eleve, bool cascade);
// Every student of each part of the list taken out of it, as one series:
// an answer "yes to all" or "no to all" serves the series.
void RetirerElevesDesParties(const TListeNumeros& parties);
// Putting a student in a class or a part follows the rules of
// WinAffRelationRessourceEleve::AffecterEleveALaRessource.

// ---- Walks over the students of a resource (each student current in
// ELEVE; positions kept; the action may delete the link it visits)
bool ParcourirElevesDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                  const std::function<bool()>& action);
bool ParcourirElevesDeLaClasse(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirElevesDeLaPartie(std::uint32_t partie, const std::function<bool()>& action);
bool ParcourirElevesDeLaRessourceCourante(std::uint8_t genre, const std::function<bool()>& action);
std::uint32_t NombreDElevesDeLaRessourceCourante(std::uint8_t genre);
// The students of each component of a group (a student of two components
// visited twice).
bool ParcourirElevesDuGroupe(std::uint32_t groupe, const std::function<bool()>& action);
// The students of a resource, sorted.
std::vector<std::uint32_t> ElevesDeLaRessource(std::uint8_t genre, std::uint32_t ressource);

// ---- Walks over the resources of a student (each current in its table)
bool ParcourirClassesDeLEleve(std::uint32_t eleve, const std::function<bool()>& action);
bool ParcourirPartiesDeLEleve(std::uint32_t eleve, const std::function<bool()>& action);
bool ParcourirClassesDeLEleveCourant(const std::function<bool()>& action);
bool ParcourirPartiesDeLEleveCourant(const std::function<bool()>& action);
std::uint32_t NombreDeClassesDeLEleveCourant();
std::uint32_t NombreDePartiesDeLEleveCourant();
// Every link of the student in index 4 order, its class or part current.
bool ParcourirRessourcesDeLEleve(
    std::uint32_t eleve,
    const std::function<bool(std::uint8_t genre, std::uint32_t ressource)>& action);
// The groups of a student, each once, ascending.
std::vector<std::uint32_t> GroupesDeLEleve(std::uint32_t eleve);
void ListeDesGroupesDeLEleve(std::uint32_t eleve, TListeNumeros& liste);
bool ParcourirGroupesDeLEleve(std::uint32_t eleve, const std::function<bool()>& action);
std::uint32_t NombreDeGroupesDeLEleve(std::uint32_t eleve);
std::uint32_t NombreDeGroupesDeLEleveCourant();
std::uint32_t NombreMaximumDeGroupesParEleve();
// The names the exports know these by: the most groups of a student, the
// current student's groups, a student of the establishment (`defaut`
// for a student without class).
inline std::uint32_t NombreMaxDeGroupesParEleve() { return NombreMaximumDeGroupesParEleve(); }
std::vector<std::uint32_t> GroupesDeLEleveCourant();
inline bool EleveDeLEtablissement(std::uint32_t eleve, std::uint32_t etablissement, bool defaut) {
  return ClasseDeLEleveDeLEtablissement(eleve, etablissement, defaut);
}

// The name of the current link's genre.
std::string NomGenreRelationRessourceEleveCourante();

// The classes or parts the current student belongs to, in record order.
std::vector<std::uint32_t> RessourcesDeLEleveCourant(TGenreRessource genre);

// Whether a student who is in a class has that regime, that exit regime.
bool RegimeDUnEleveEnClasse(std::uint32_t regime);
bool RegimeSortieDUnEleveEnClasse(std::uint32_t regime);

void Initialiser();
void Finaliser();

}  // namespace WinRelationRessourceEleve
}  // namespace zem

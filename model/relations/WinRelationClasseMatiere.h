#pragma once
// The weights of the subjects of classes (table RELATIONCLASSEMATIERE): one
// record per pair (class, subject) taught, with the pedagogical weight of one
// place of that subject for the class's pupils (1 for a new pair). The table
// follows the teaching courses: a pair is made when a course teaches the
// subject to the class (or to one of its parts or groups) and goes when no
// teaching course does any more.
//
//   File record (16 bytes): Ident 0, Idents of Classe 4 and Matiere 8,
//   Poids 12.
//   Old-format files from 8.0.8 up to version 10: 12 bytes, the class as its
//   place in the old file's resource section, the subject as its place in the
//   subject section, Poids; earlier files hold nothing of the table.

#include <cstdint>
#include <functional>
#include <set>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TRelationClasseMatiere {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Classe;
  std::uint32_t Matiere;
  std::uint32_t Poids;
};

namespace WinRelationClasseMatiere {

inline constexpr const char* NomTable = "RELATIONCLASSEMATIERE";
inline constexpr std::uint8_t CodeTable = 0x44;
inline constexpr std::uint32_t TailleFichier = 16;
// Index 3: (Classe, Matiere), unique; 4: (Matiere, Classe).
inline constexpr std::uint32_t IndexClasse = 3;
inline constexpr std::uint32_t IndexMatiere = 4;
inline constexpr std::uint8_t ChampPoids = 0x04;
inline constexpr int DecrireClasse = 3, DecrireMatiere = 4, DecrirePoids = 5;

// A sorted set of record numbers (subjects, classes).
using TNumeros = std::set<std::uint32_t>;

// The common pattern: DeclarerTableRelationClasseMatiere,
// InsererRelationClasseMatiereCourante, SupprimerRelationClasseMatiereCourante
// (never refused: no default record), SupprimerRelationsClasseMatiere (a list,
// the last number first), VerifierRelationClasseMatiereCourante (the class,
// then the subject, neither a default record; nothing to fall back on, so a
// wrong pair is deleted when correcting), VerifierTableRelationClasseMatiere,
// DecrireRelationClasseMatiereCourante, FusionnerRelationsClasseMatiere (a
// pair the target holds keeps its weight), LireRelationsClasseMatiereAncienFormat
// (a pair met twice stands for the first)...
ZEM_ROUTINES_TABLE(TRelationClasseMatiere, RelationClasseMatiere, RelationsClasseMatiere,
                   ALaRelationClasseMatiere, DeRelationsClasseMatiere, Courante,
                   RelationsClasseMatiere);
ZEM_CHAMP_TABLE(Classe, RelationClasseMatiere, Courante);
ZEM_CHAMP_TABLE(Matiere, RelationClasseMatiere, Courante);
ZEM_CHAMP_TABLE(Poids, RelationClasseMatiere, Courante);
ZEM_MODIFIER_TABLE(Poids, RelationClasseMatiere, Courante, ChampPoids);
ZEM_REFERENCE_TABLE(Classe, Classe, RelationClasseMatiere, RelationsClasseMatiere, Courante);
ZEM_REFERENCE_TABLE(Matiere, Matiere, RelationClasseMatiere, RelationsClasseMatiere, Courante);

// The pair made current (index 3, exact).
bool AllerALaRelationClasseMatiere(std::uint32_t classe, std::uint32_t matiere);
// A new pair (then current): false, nothing pushed, for a missing or
// default class or subject; false when the pair exists.
bool CreerRelationClasseMatiere(std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids);
// The pairs of a class in subject order, each subject made current (the
// positions of the table and of the subjects kept); and the pairs of a
// subject in class order, each class made current. An action answering true
// ends the walk and is its answer.
bool ParcourirMatieresDeLaClasse(std::uint32_t classe, const std::function<bool()>& action);
bool ParcourirMatieresDeLaClasseCourante(const std::function<bool()>& action);
bool ParcourirClassesDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirClassesDeLaMatiereCourante(const std::function<bool()>& action);
// The pairs (class, m) of the subjects given that do not exist, made with
// weight 1: true when one was made.
bool CreerRelationsManquantesDeLaClasse(std::uint32_t classe, const TNumeros& matieres);
// Every pair a teaching course needs (for each of its classes and parts)
// made with weight 1.
void CreerRelationsClasseMatiereManquantes();
// A teaching course linked to the class or to one of its parts teaches the
// subject to it; true for a class or subject 0.
bool EstRelationClasseMatiereUtilisee(std::uint32_t classe, std::uint32_t matiere);
// The pairs no course uses deleted: of the whole table; of the classes given.
// The classes of the pairs deleted are added to the classes to refresh.
void SupprimerRelationsInutiles();
void SupprimerRelationsInutilesDesClasses(const TNumeros& classes);

// What the table needs from the units above it, given when they start
// (nothing until then: no subject taught, no class to refresh).
struct TServices {
  // The subjects a course teaches to a resource (genre, record number), added
  // to the set; with the course's own subject as well when asked.
  std::function<void(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                     bool avecMatiereDuCours, TNumeros& matieres)>
      MatieresDuCoursPourRessource;
  // A class whose weights the subject-weights screen must show again.
  std::function<void(std::uint32_t classe)> AjouterClasseAActualiser;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace WinRelationClasseMatiere
}  // namespace zem

#pragma once
// The precisions of the courses (table PRECISION). A course may have several
// teachers and several groups, classes, parts of classes or rooms; a
// precision says which of those resources one teacher of the course takes:
// in course C, teacher T, through his link L to the course, takes resource R
// of genre G (1 group, 2 class, 3 part of a class, 4 room), with a count
// NbRessources. A teacher link names a resource at most once.
//
// The course editing creates and changes them, the links and the resources
// delete them with themselves, the checks keep them in step with the links
// of their course.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "model/courses/WinRelationCoursRessource.h"

namespace zem {

struct TListeNumeros;

struct TPrecision {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t RelationCoursRessource;  // the teacher's link (genre 0)
  std::uint32_t Cours;
  std::uint32_t Professeur;  // never the default teacher
  std::uint32_t Ressource;   // in the table of its genre
  std::int32_t NbRessources;
  std::uint8_t GenreRessource;  // 1 group, 2 class, 3 part of a class, 4 room
};

namespace WinPrecision {

inline constexpr const char* NomTable = "PRECISION";
inline constexpr std::uint8_t CodeTable = 0x6E;
inline constexpr std::uint32_t TailleFichier = 28;
// Index 3: (link, genre, resource), unique; 4: (course, genre, resource,
// teacher); 5: (genre, resource, course).
inline constexpr std::uint32_t IndexRelation = 3;
inline constexpr std::uint32_t IndexCours = 4;
inline constexpr std::uint32_t IndexRessource = 5;
// Setter fields (0x806E02nn).
inline constexpr std::uint8_t ChampRelation = 0x00, ChampCours = 0x02, ChampProfesseur = 0x04,
                              ChampRessource = 0x06, ChampNbRessources = 0x08,
                              ChampGenreRessource = 0x0A;
inline constexpr std::uint8_t GenreSalle = 4;

// The common pattern: DeclarerTablePrecision, InitialiserPrecision,
// InsererPrecisionCourante, SupprimerPrecisionCourante (never refused: there
// is no default precision), SupprimerPrecisions (a list), AppliquerAuxPrecisions,
// VerifierPrecisionCourante (the nine checks), VerifierTablePrecision,
// DecrirePrecisionCourante, DecrirePrecision, FusionnerPrecisions...
ZEM_ROUTINES_TABLE(TPrecision, Precision, Precisions, ALaPrecision, DePrecisions, Courante,
                   Precisions);
ZEM_CHAMP_TABLE(RelationCoursRessource, Precision, Courante);
ZEM_CHAMP_TABLE(Cours, Precision, Courante);
ZEM_CHAMP_TABLE(Professeur, Precision, Courante);
ZEM_CHAMP_TABLE(Ressource, Precision, Courante);
ZEM_CHAMP_TABLE(NbRessources, Precision, Courante);
ZEM_CHAMP_TABLE(GenreRessource, Precision, Courante);
ZEM_MODIFIER_TABLE(NbRessources, Precision, Courante, ChampNbRessources);

// Refused (false, nothing done) unless the link, the course and the teacher
// (not the default one) are records, the genre is 1 to 4 and the resource a
// record of its table; false too when the link already names the resource.
// The new precision (count 0) is current.
bool CreerPrecision(std::uint32_t relation, std::uint32_t cours, std::uint32_t professeur,
                    std::uint32_t ressource, std::uint8_t genre);
// The precision of (link, genre, resource) made current.
bool ExistePrecision(std::uint32_t relation, std::uint8_t genre, std::uint32_t ressource);
inline bool SupprimerPrecision(std::uint32_t numero) { return SupprimerPrecision(numero, false); }
// The precisions of a course naming a resource, with their links.
std::vector<WinRelationCoursRessource::TPrecisionDeLien> PrecisionsDe(std::uint32_t cours,
                                                                      std::uint8_t genre,
                                                                      std::uint32_t ressource);
// The current course's precisions of a genre deleted.
void SupprimerPrecisionsDeGenreDuCoursCourant(std::uint8_t genre);

// Setters of the current precision: the link must be a record (and not make
// the precision a second one of its link for its resource); the course a
// record; the teacher a record other than the default teacher.
bool ModifierRelationPrecisionCourante(std::uint32_t relation);
bool ModifierCoursPrecisionCourante(std::uint32_t cours);
bool ModifierProfesseurPrecisionCourante(std::uint32_t professeur);

// ---- Walks: each precision made current in the walk's order (collected
// first, so the action may delete it) until the action answers true (the
// result); the position kept.
using TActionPrecision = std::function<bool(void* donnees)>;
bool ParcourirPrecisionsDeRelation(std::uint32_t relation, const TActionPrecision& action,
                                   void* donnees);
bool ParcourirPrecisionsDuCours(std::uint32_t cours, const TActionPrecision& action, void* donnees);
bool ParcourirPrecisionsDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                    const TActionPrecision& action, void* donnees);
// In record order.
bool ParcourirPrecisionsDuProfesseur(std::uint32_t professeur, const TActionPrecision& action,
                                     void* donnees);
// The same for the current record of the link, course, teacher or genre's table.
bool ParcourirPrecisionsDeRelationCourante(const TActionPrecision& action, void* donnees);
bool ParcourirPrecisionsDuCoursCourant(const TActionPrecision& action, void* donnees);
bool ParcourirPrecisionsDuProfesseurCourant(const TActionPrecision& action, void* donnees);
bool ParcourirPrecisionsDeRessourceCourante(std::uint8_t genre, const TActionPrecision& action,
                                            void* donnees);

std::uint32_t NombreDePrecisionsDuCoursCourant();
// Those whose resource is not a room.
std::uint32_t NombrePrecisionsHorsSallesDuCoursCourant();

// The precisions of a resource in a course: for a teacher (genre 0) every
// precision of the course with that teacher, otherwise those of (course,
// genre, resource); deleted.
void SupprimerPrecisionsRessourceCours(std::uint8_t genre, std::uint32_t ressource,
                                       std::uint32_t cours);

// ---- The nine checks of the current precision, in their order (the first
// that fails ends the list).
bool VerifierCoursPrecisionCourante(bool corriger, bool signaler);
bool VerifierProfesseurPrecisionCourante(bool corriger, bool signaler);
bool VerifierRelationPrecisionCourante(bool corriger, bool signaler);
bool VerifierProfesseurDansCoursPrecisionCourante(bool corriger, bool signaler);
bool VerifierRessourcePrecisionCourante(bool corriger, bool signaler);
bool VerifierRessourceDansCoursPrecisionCourante(bool corriger, bool signaler);
bool VerifierCoursDeRelationPrecisionCourante(bool corriger, bool signaler);
bool VerifierGenreDeRelationPrecisionCourante(bool corriger, bool signaler);
bool VerifierRessourceDeRelationPrecisionCourante(bool corriger, bool signaler);

void Initialiser();
void Finaliser();

}  // namespace WinPrecision
}  // namespace zem

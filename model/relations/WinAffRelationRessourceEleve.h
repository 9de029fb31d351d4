#pragma once
// Putting a student in a class or a part of a class, and what follows: two
// parts of one class that share a student are linked compulsorily (their
// courses are never placed at the same time), so a student may only join a
// part whose courses can never meet those of his other parts.
//
// Two parts are incompatible when a group holds them both, or when a course
// of one would have to be placed at the same time as the other: the course
// is linked to it, a sibling child course overlapping it is, or the course is
// placed over a course of the part (of its class when the part has none) in
// the same weeks. A council or a parent course never conflicts.

#include <cstdint>
#include <vector>

namespace zem::WinAffRelationRessourceEleve {

// The answer kept while several students leave parts at once: -1 outside a
// series, 0 at its start, then the last answer of the link review (yes, no,
// yes to all, no to all); "yes to all" and "no to all" serve the rest of
// the series without asking.
inline std::int32_t ReponseLiens = -1;

// Whether, leaving one student aside, two parts still share a student.
bool PartiesAvecElevesEnCommun(std::uint32_t partie1, std::uint32_t partie2,
                               std::uint32_t eleve);

// Whether a course would have to be placed at the same time as a part's
// courses (the rule above). Positions kept.
bool CoursEnConflitAvecLaPartie(std::uint32_t cours, std::uint32_t partie);

// Whether a placed teaching course of a resource (genre 1 group, 2 class,
// 3 part; parent courses aside), other than the given course, overlaps
// that course's place in its weeks: the resource is busy when the course
// meets. False when the course is not placed. Positions kept.
bool CoursPlaceEnConflitAvecLaRessource(std::uint32_t cours, std::uint8_t genre,
                                        std::uint32_t ressource);
// The teaching courses linked to a part over the year, each once, and the
// groups holding a part, ascending.
std::vector<std::uint32_t> CoursDeLaPartie(std::uint32_t partie);
std::vector<std::uint32_t> GroupesDeLaPartie(std::uint32_t partie);

// Whether parts a and b may not share a student: a group holds both, or a
// course of b conflicts with a. False for the same part. Positions kept.
bool PartiesIncompatibles(std::uint32_t a, std::uint32_t b);

// Why an assignment was refused.
enum class TRefusAffectation : std::uint8_t {
  Aucun,
  RessourceInvalide,   // no such class, part or student; the default one
  AutreClasse,         // a part of a class that is not the student's
  CoursSimultanes,     // a part incompatible with one of the student's parts
};

// The student put in the class (genre 2) or the part (genre 3):
// - a class: nothing when it is already his class; otherwise he leaves his
//   class (and its parts, with the base's student management as the
//   cascade flag) and joins the new one;
// - a part: a student without class is first put in the part's class; the
//   part must be of his class and compatible with each of his parts; once
//   in, it is linked compulsorily to each of his other parts.
// True when the student is in the resource afterwards. A refusal of a part
// is told to the user when `signaler`, with its reason.
bool AffecterEleveALaRessource(std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre,
                               bool signaler);
// The same, giving the reason of a refusal.
TRefusAffectation AffecterEleve(std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre,
                                bool signaler);

// Both directions of the link between two parts of one class made
// compulsory (created when missing); nothing for the same part or parts of
// two classes.
void LierPartiesObligatoirement(std::uint32_t a, std::uint32_t b);

// ---- Actions over the students for the GEP exchange (each answers false,
// so that a walk visits every student)
// The current student, when he has no class, put in the class tied to his
// GEP division (out of any class when no class is tied to it).
bool AffecterEleveSansClasseALaClasseDeSaDivision();
// The current student put in the class tied to his GEP division (nothing
// when his division is unknown; out of his class when no class is tied).
void AffecterEleveCourantALaClasseDeSaDivision();
// The current student put in each listed part of his class; `echec` set
// at each refusal.
bool AffecterEleveCourantAuxPartiesDeSaClasse(const std::vector<std::uint32_t>& parties,
                                              bool& echec);

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffRelationRessourceEleve

#pragma once
// Course compaction: the courses made from one another by a split on weeks
// (they share an IdentifiantCours) are merged back into one course when they
// cover disjoint weeks and are otherwise alike, so that a course split and
// then placed back the same way becomes one course again. Work that must not
// compact halfway suspends it.

#include <cstdint>
#include <functional>
#include <vector>

namespace zem::WinCompactageCours {

// Compaction does nothing while the counter is above 0.
inline int NiveauSuspension = 0;
// True while one course is being merged into another.
inline bool FusionEnCours = false;

// The 22 criteria of equivalence, bits 0 to 21 (see SontCoursEquivalents).
inline constexpr std::uint32_t TousLesCriteres = 0x3FFFFF;

// Raises the counter (calls nest); lowers it by 1 (never below 0), or to 0
// with Tout.
void SuspendreCompactage();
void ReprendreCompactage(bool tout);

// The current course (its parent for a child) merged with every equivalent
// copy, one at a time, the candidates sought again after each merge: true
// when one merge happened; false at once while suspended. The current
// course is made current again.
bool CompacterCoursCourant();
// CompacterCoursCourant on each live course of the list, in its order: the
// AND of their answers (true for an empty list); COURS position kept.
bool CompacterCours(const std::vector<std::uint32_t>& cours);
// Course B merged into course A (their weeks, links, state and extraction;
// for parents, each child of A with its like under B), then B taken out of
// the grid and deleted with its children; A is current. For those who know
// the two are alike (the placement engine writing back the merges it made).
void FusionnerCours(std::uint32_t a, std::uint32_t b);

// Two live courses meet every criterion whose bit is set: 0 Parente, 1 (for
// parents) CoursFilsVolatiles, 2 Matiere, 3 Site, 4 Ponderation, 5
// AlternanceAutomatique on both, 6 Modalite, 7 CoEnseignement (and, when set,
// the same resources), 8 Discipline, 9 ModaliteDElection, 10 AvecInterClasse,
// 11 InfosCours, 12 LibelleCours, 13 Etat (failed and not placed alike), 14
// Place, 15 Duree, 16 Periode, 17 ChoixSemaine, 18 disjoint DomaineCours, 19
// disjoint DomainePotentiel, 20 ModeRepartition, 21 the resources (for a
// simple B the teacher lines alike, and the same resources when a line has
// values of its own; for a parent or child B the same resources).
bool SontCoursEquivalents(std::uint32_t a, std::uint32_t b, std::uint32_t criteres);
// The resources of both courses' links meeting each one's potential weeks,
// genre by genre, repeats kept, are the same.
bool MemesRessourcesDesCours(std::uint32_t a, std::uint32_t b);
// The teacher lines of A and their homologous lines in B are alike (values
// of their own and precisions); Particulier tells whether a line has values
// of its own or precisions.
bool ComparerProfesseursDesCours(std::uint32_t a, std::uint32_t b, bool& particulier);

// The current course's record written as it stands in the buffer, the change
// reported (fields the course has no setter for).
void EcrireCoursCourant();

// The precisions of a link copied onto another link, of a course.
void CopierPrecisionsDuLien(std::uint32_t lienSource, std::uint32_t lienCible, std::uint32_t cours);

// What compaction and splitting need from units not built into this library,
// given when they start (absent: the least behaviour said).
struct TServices {
  // A course taken out of the grid and deleted with its children (absent:
  // the children deleted, then the course).
  std::function<void(std::uint32_t cours)> RetirerCoursDeLaGrille;
  // The resources of a course marked for update (absent: nothing).
  std::function<void(std::uint32_t cours)> MarquerRessourcesDuCours;
  // The violations recorded for a course moved onto another (absent: nothing).
  std::function<void(std::uint32_t depuis, std::uint32_t vers)> TransfererViolations;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinCompactageCours

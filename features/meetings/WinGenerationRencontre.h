#pragma once
// Meetings made from the timetable, and kept in line with a session's hours.
//
// For each class taking part in a session, each of its students meets each
// teacher who teaches him during the session's period, with his parents.
// The meetings are made when a class joins a session or when the user asks
// to bring a session up to date, removed when a class leaves it; when a
// session's hours change, its placed meetings move with it or are unplaced
// where they no longer fit. Kept apart from the meetings' table because it
// reads the teachers who accompany a class in a course, which the grids'
// logic works out.

#include <cstdint>

#include <set>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinGenerationRencontre {

// Which parents a generation links: the first, the second, both.
inline constexpr int PremierResponsable = 1, SecondResponsable = 2, LesDeuxResponsables = 3;

// A student's parents record: his first and second parents, met apart or
// together.
struct TParentsEleve {
  std::uint32_t Premier = 0, Second = 0;
  bool Separes = false;
};
// False, p left as it is, for a student without a parents record.
bool ParentsDeLEleve(std::uint32_t eleve, TParentsEleve& p);

// The weeks of the session's period (the whole year without period).
TypeDomaineHebdomadaire SemainesSessionRencontre(std::uint32_t session);

// The meetings of the students of the class made or completed for the
// session (both parents linked). Existing meetings are never deleted: their
// subject, wishes, state and place stay; a parent newly linked who is busy
// at a meeting's place unplaces it.
void GenererRencontresDeLaClasse(std::uint32_t classe, std::uint32_t session);
// The class belongs to the session: its meetings made (under a wait
// window); else its meetings in the session removed.
void MettreAJourRencontresDeLaClasseDansLaSession(std::uint32_t classe, std::uint32_t session);
// Every class of the session brought up to date.
void MettreAJourRencontresDeLaSession(std::uint32_t session);
// The same generation for one student of a class of the session; false when
// the student, his class or the session is missing, or the class takes no
// part in the session.
bool GenererRencontresDeLEleve(std::uint32_t eleve, std::uint32_t session, int responsables);
// The student's meetings in the session brought in line with his parents
// met apart or together. Apart: a meeting with both parents is split, the
// second parent's copy not placed. Together: the meetings with one teacher
// become one (the placed one kept, else the first), linked to every parent
// of the others, and unplaced when a parent joined is busy at its place.
// The number of meetings split or joined.
std::int32_t AccorderRencontresDeLEleve(std::uint32_t eleve, std::uint32_t session);
// The sessions the student's class takes part in.
std::vector<std::uint32_t> SessionsDeLEleve(std::uint32_t eleve);
// What a change of the student's parents asks of his meetings, in every
// session of his class: split or joined as his parents are met; a guardian
// given (rank 1 or 2, or both when met together with the other) gets his
// meetings.
void AjusterRencontresSeparees(std::uint32_t eleve);
void AjusterRencontresAuResponsable(std::uint32_t eleve, int rang, bool commun);
// For each student of the class: the unavailabilities of his parents in the
// session go unless another child of theirs still has meetings there; then
// his meetings in the session go.
void RetirerRencontresDeLaClasse(std::uint32_t classe, std::uint32_t session);

// A copy of the current meeting, unplaced and extracted, with a new Ident;
// linked to the student's parents when asked. The copy is current.
bool DupliquerRencontreCourante(bool lierResponsables);

// The placed meetings of the session that no longer lie inside its hours
// unplaced (as a user's action).
void DeposerRencontresHorsSession(std::uint32_t session);
// Every meeting of the session unplaced.
void DeposerRencontresDeLaSession(std::uint32_t session);
// Before the session's start changes: its placed meetings moved by the
// change; a meeting that lands on an unavailable minute of its teacher or a
// parent, across a clock hour or outside the day is unplaced.
void DeplacerRencontresDeLaSession(std::uint32_t session, std::int32_t nouveauDebut);
// Some placed meeting of the session is followed, closer than the gap, by
// another placed meeting of the same teacher (professeurs) or of one of its
// parents. False for a gap of 0.
bool EcartInterRencontresNonRespecte(std::uint32_t session, bool professeurs, std::int32_t ecart);

// The teachers who teach the student over the session's weeks, through
// his class's courses and his parts' courses.
std::set<std::uint32_t> ProfesseursDeLEleve(std::uint32_t eleve, std::uint32_t classe,
                                            std::uint32_t session);

void Initialiser();

}  // namespace zem::WinGenerationRencontre

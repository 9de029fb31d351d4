#pragma once
// The distribution services built from the courses and kept in line with
// them: every teaching course gives, for each of its teacher links (once
// when it has none), a service carrying the course's weekly time over the
// link's weeks, taught to the classes the link reaches; alike services are
// merged so that one service stands for one teacher slot of a subject in a
// set of classes. Bringing an existing distribution in line keeps what was
// decided on it (the teachers given, states, families) for the links whose
// courses are still there. Then each teacher's remaining time is computed
// again. Durations of services are hours x 100; teachers' times minutes.

#include <cstdint>
#include <vector>

#include "framework/Ensemble.h"

namespace zem::WinServiceRepartition {

// The time a course carries for a service, hours x 100: its places over
// the places of an hour, pro rata of the weeks (of the teacher's link of
// that rank meeting them, 0 when none; of the course without teacher),
// then weighted by the link's own weighting, else the course's.
std::int32_t DureeServiceDuCoursCourant(std::uint32_t professeur, std::int32_t indice,
                                        const TypeDomaineHebdomadaire& semaines);
// The services of the current course over the weeks: one per teacher link
// meeting them, or one without teacher when none does.
void CreerServicesDuCoursCourant(const TypeDomaineHebdomadaire& semaines);
// The week sets the current course's services are made over: none for a
// parent (its children give them); each period of its calendar that meets
// it when it runs all year and one of its links other than rooms covers
// only part of the year; else the whole year.
std::vector<TypeDomaineHebdomadaire> SemainesDesServicesDuCoursCourant();
// The services of the current course over each of those week sets.
void CreerServicesDuCoursCourantParPeriodes();
// The current service merged with the first alike service (same subject,
// discipline, teachers and classes, and courses that do not clash); true
// when merged (the current service is then the one that stays).
bool FusionnerServiceIdentique();
// A course link that carries part of its service detached into a head of
// its own: a copy of the service with its classes, keeping its head's
// state and teachers, takes the link and its time (the service and its
// parent lose it). That head made current; its number, 0 when refused.
std::uint32_t DetacherRelation(std::uint32_t lien);
// The distribution emptied and built again from every teaching course.
void ConstruireServicesDepuisCours();
// The distribution built (when empty, with the teachers' subjects and
// levels first) or brought in line with the courses, then every teacher's
// remaining time computed again.
void MettreAJourRepartition();
// DureeRestante of the current teacher: his service quota less his AHE and
// discharge (0 at least), less the services given to him; the default and
// undesignated teachers are left alone. Always false (a walk action).
bool CalculerDureeRestanteProfesseurAction();
void CalculerDureesRestantes();
// Every head service given back: an attributed one returns its time to its
// teacher (in minutes); attributed and failed ones lose their teacher;
// locked ones stay; none stays attached to a run.
void AnnulerAttributions();
// After a change of the teacher's discipline: the services he holds
// (parents and their children) that are for a teacher of their discipline
// and have a teacher or an initial teacher go back to not attributed, with
// neither.
void LibererServicesDeLaDiscipline(std::uint32_t professeur);

}  // namespace zem::WinServiceRepartition

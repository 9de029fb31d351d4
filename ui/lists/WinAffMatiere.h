#pragma once
// The texts of the current course, the same wherever a course is written
// (the course list, the course sheet, prints, exports): its duration, day
// and hour, possible places, discipline, teachers, groups and classes, head
// count, site, subject, number of weeks and alternation, modality,
// weighting, label, distribution mode, date of last change and group to
// generate. Every text is of the current course of COURS, which none of
// them moves; the subject, discipline, alternation, modality, weighting and
// label they write are made current in their own tables.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "store/Traces.h"

namespace zem::WinAffMatiere {

// The links of a course to the resources of a genre whose weeks meet the
// weeks, read where they are stored (the link and its number), in the order
// of their resources; no table's current record moves.
template <class F>
void PourLesLiensDuCours(std::uint32_t cours, std::uint8_t genre,
                         const TypeDomaineHebdomadaire& semaines, F&& f) {
  const auto vue = WinRelationCoursRessource::Unite().Vue();
  if (!vue.Handle()) return;
  for (auto k = vue.Depuis(WinRelationCoursRessource::IndexCours,
                           [&](TRelationCoursRessource& r) {
                             r.Cours = cours;
                             r.GenreRessource = genre;
                             r.Ressource = 0;
                           });
       k.Valide() && k->Cours == cours && k->GenreRessource == genre; k.Suivant())
    if (!(k->DomaineRelation * semaines).Vide()) f(*k, k.Numero());
}

std::string TexteDureeCours();
// Of a placed course only (empty otherwise).
std::string TexteHeureCours();
std::string TexteJourCours();
// Empty for a child course.
std::string TexteNbPlacesPossiblesCours();
std::string TexteDisciplineCours(std::string_view separateur);
// The teachers linked during the weeks, into a sorted list without duplicates.
void ListeProfesseursCours(TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines);
// The teachers: labels joined by ", " (or the separator), a count " (n)"
// after a teacher linked n > 1 times.
std::string TexteProfesseursCours(std::string_view separateur,
                                  const TypeDomaineHebdomadaire& semaines);
// The groups, then the classes and parts that are no component of them.
std::string TexteClassesCours(std::uint8_t& genres, std::string_view separateur,
                              const TypeDomaineHebdomadaire& semaines);
std::int32_t NombreClassesCours(std::uint8_t& genres, const TypeDomaineHebdomadaire& semaines);
std::int32_t EffectifCours(const TypeDomaineHebdomadaire& semaines);
std::string TexteEffectifCours(const TypeDomaineHebdomadaire& semaines);
// Its site, or the sites of its rooms with their rooms.
std::string TexteSiteCours(const TypeDomaineHebdomadaire& semaines);
std::string TexteMatiereCours();
std::string TexteNombreSemainesCours(const TypeDomaineHebdomadaire& semaines, bool etoile);
std::string TexteAlternanceCours(std::uint8_t mode, bool etoile,
                                 const TypeDomaineHebdomadaire& semaines);
std::string TexteModaliteCours();
std::string TextePonderationCours();
std::string TexteLibelleCours();
std::string TexteRepartitionCours();
// The date and time of the change; a change made today as the text of
// "FicCoursAjourdhui", a blank and its time.
std::string TexteDateModificationCours();
std::string TexteGroupeAGenererCours(const TypeDomaineHebdomadaire& semaines);

// The date and time as the program writes them by default: the short date,
// then a blank and the long time unless the time is exactly midnight.
std::string TexteDateHeure(TDateTime date);

// What the texts ask of parts not built yet.
struct TServices {
  // The name of the GEP group of the course's imported service (empty when
  // none). Absent: empty.
  std::function<std::string(std::uint32_t cours)> NomGroupeServiceGEPDuCours;
  // The evaluation of a course brought up to date when it is marked stale
  // (not while a calculation window shows). Absent: its stored count of
  // possible places is taken.
  std::function<void(std::uint32_t cours)> ReevaluerCoursSiMarque;
};
inline TServices Services;

void Initialiser();
void Finaliser();

}  // namespace zem::WinAffMatiere

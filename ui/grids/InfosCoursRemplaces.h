#pragma once
// The occurrences of courses that given substitutes take over given weeks:
// for each absence a held substitute replaces, the absent teacher's placed
// teaching courses met by the absence, week by week, each clipped to the
// part of the absence inside that week. The zoom grid enters a substitute's
// extra courses from them, and the teachers' absences grid tells on its
// blocks where its teacher replaces a colleague and in which subject.
//
// Held in memory only by the display that made it; rebuilt whenever its
// substitutes or its weeks change. Places are places of the worked week
// (the grid's), weeks 1..52.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

// One replaced occurrence of a course.
struct TOccurrenceRemplacee {
  std::uint32_t Cours = 0;
  std::int32_t PlaceDebut = 0;  // first and last place of the week replaced
  std::int32_t PlaceFin = 0;
  std::int32_t Semaine = 0;
  std::uint32_t Remplacant = 0;
  std::uint32_t Professeur = 0;  // the absent teacher
  std::uint32_t Matiere = 0;     // the subject of the replacement
};

class TInfosCoursRemplaces {
 public:
  // Keyed by substitute, course, first place and week: one occurrence each.
  using TCle = std::tuple<std::uint32_t, std::uint32_t, std::int32_t, std::int32_t>;
  using TOccurrences = std::map<TCle, TOccurrenceRemplacee>;

  // Empties the occurrences (the substitutes and weeks are kept).
  void Vider();
  // That teacher alone held; the occurrences rebuilt.
  void DefinirProfesseur(std::uint32_t professeur);
  // The teacher held too (once) and his occurrences added.
  void AjouterProfesseur(std::uint32_t professeur);
  // The weeks considered; the occurrences rebuilt for every held substitute.
  void DefinirSemaines(const TypeDomaineHebdomadaire& semaines);

  const std::vector<std::uint32_t>& Professeurs() const { return professeurs_; }
  const TypeDomaineHebdomadaire& Semaines() const { return semaines_; }
  const TOccurrences& Occurrences() const { return occurrences_; }
  // The substitute's occurrences of one week, in (course, first place) order.
  std::vector<TOccurrenceRemplacee> OccurrencesDeLaSemaine(std::uint32_t remplacant,
                                                           std::int32_t semaine) const;

  // The course's places premiere..derniere narrowed to those the substitute
  // replaces in the weeks given, which become the weeks where he does (empty
  // when nowhere: premiere and derniere then unchanged).
  void PlagesRemplacees(std::uint32_t remplacant, std::uint32_t cours, std::int32_t& premiere,
                        std::int32_t& derniere, TypeDomaineHebdomadaire& semaines) const;
  // Of the first occurrence (substitute, course, first place) in the weeks,
  // by increasing week: its subject (the default subject when none), its
  // absent teacher (0 when none).
  std::uint32_t MatiereRemplacement(std::uint32_t cours, std::uint32_t remplacant,
                                    std::int32_t premiere,
                                    const TypeDomaineHebdomadaire& semaines) const;
  std::uint32_t ProfesseurRemplace(std::uint32_t cours, std::uint32_t remplacant,
                                   std::int32_t premiere,
                                   const TypeDomaineHebdomadaire& semaines) const;
  // The substitute replaces the course at that place in one of the weeks.
  bool EstRemplaceALaPlace(std::uint32_t remplacant, std::uint32_t cours, std::int32_t place,
                           const TypeDomaineHebdomadaire& semaines) const;

 private:
  void Reconstruire();
  void AjouterOccurrencesDe(std::uint32_t remplacant);
  const TOccurrenceRemplacee* PremiereOccurrence(std::uint32_t cours, std::uint32_t remplacant,
                                                 std::int32_t premiere,
                                                 const TypeDomaineHebdomadaire& semaines) const;

  std::vector<std::uint32_t> professeurs_;
  TypeDomaineHebdomadaire semaines_{};
  TOccurrences occurrences_;
};

}  // namespace zem

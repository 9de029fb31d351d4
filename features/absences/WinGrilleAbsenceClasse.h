#pragma once
// The class absence model behind the actualised timetable of one resource
// for one week: for each place of the week (week places, seven days), the
// courses of the resource that an absence of one of their teachers touches
// there, with that absence; for a teacher, also the courses of the absent
// colleagues he replaces. The zoom grid marks a course block from it (red:
// not ensured, blue: every absence met names a substitute), and the print
// of actualised timetables fills its own copy.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

// One place of the week: three parallel sequences, the i-th items forming
// one entry, in the order they were found (a pair may come twice, through a
// class and one of its parts).
struct TPlaceAbsenceClasse {
  std::vector<std::uint32_t> Cours;
  std::vector<std::uint32_t> Absences;
  // false: the course loses one of its teachers here; true: the shown
  // teacher replaces the absent one in that course.
  std::vector<bool> EstRemplacement;
};

class TModeleAbsenceClasse {
 public:
  // One empty cell per place of the week of the current base.
  void Allouer();
  void Vider();
  void Ajouter(std::int32_t placeSemaine, std::uint32_t cours, std::uint32_t absence,
               bool remplacement);
  // An empty cell past the model's places.
  const TPlaceAbsenceClasse& Cellule(std::int32_t placeSemaine) const;
  std::size_t NombreCellules() const { return cellules_.size(); }

  // The resource it was filled for (a student's: his class's genre).
  std::uint8_t GenreRessource = 0;
  std::uint32_t Ressource = 0;

 private:
  std::vector<TPlaceAbsenceClasse> cellules_;
};

namespace WinGrilleAbsenceClasse {

// The mark of a course block: none, not ensured (red), replaced (blue).
inline constexpr std::uint8_t SansMarque = 0, MarqueNonAssure = 1, MarqueRemplace = 2;

// The model for a resource (genre 0 teacher, 1 group, 2 class, 3 part, 4
// room) over the first week of the set: a class with its parts when
// avecParties, a part after its class when avecClasses.
void RemplirModele(TModeleAbsenceClasse& modele, std::uint8_t genre, std::uint32_t numero,
                   bool avecParties, bool avecClasses, const TypeDomaineHebdomadaire& semaines);
// The model for a student: his class, then each of his parts, alone.
void RemplirModeleEleve(TModeleAbsenceClasse& modele, std::uint32_t eleve,
                        const TypeDomaineHebdomadaire& semaines);
// The student the actualised timetable shows, by the list kind of its
// display (2 teachers, 3 classes, 4 students, 5 groups, 6 rooms): in the
// students' tab the first student selected in its list, under a classes' or
// groups' list the student designated in the students' list docked under
// it; 0 when none. modeEleve: the display is in its student mode (always
// in the students' tab, under the others only while a student is
// designated).
std::uint32_t EleveAffiche(std::uint8_t genreListe, bool& modeEleve);
// The resource of a student's title: his surname and first name, then his
// class between brackets with no blank before ("MARTIN Léa(6A)").
std::string NomEleveAvecClasse(std::uint32_t eleve);

// The mark of a course block whose first week place and duration are given.
std::uint8_t MarqueBloc(const TModeleAbsenceClasse& modele, std::uint32_t cours,
                        std::int32_t placeSemaine, std::int32_t duree);

// The outcome of each place of a course block (its first week place and
// duration) over the model's resource, consecutive places of one outcome
// as one segment: 1 held, 2 out of the school (an absent teacher's class,
// a cancelled co-taught course), 3 study hall, 4 replaced by a teacher, 5
// absent or cancelled (a teacher's row), 6 the teacher replaces a
// colleague, 7 a co-taught course kept by the other teacher; titles in
// their colour (none for 1 and 7). Consecutive places make one segment when
// they say the same through the same entries.
struct TSegmentAbsenceClasse {
  std::uint8_t Genre = 0;
  std::int32_t Premiere = 0, Derniere = 0;  // week places, both included
  std::string Titre, SousTitre;
  std::uint32_t CouleurTitre = 0;
  // The entries the segment shows (kinds 2, 3, 4, 6, 7): each absent teacher of the
  // course with the teacher who replaces him (0: nobody), in the order found.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Professeurs;
  // The subject of the replacement (kinds 4, 6 and 7: the replaced
  // absence's subject); 0 when none.
  std::uint32_t Matiere = 0;
};
std::vector<TSegmentAbsenceClasse> SegmentsBloc(const TModeleAbsenceClasse& modele,
                                                std::uint32_t cours, std::int32_t placeSemaine,
                                                std::int32_t duree);

// The model of the display shown (nullptr when none): the zoom grid reads
// it in its class-absence mode.
inline const TModeleAbsenceClasse* ModeleAffiche = nullptr;

// The print's own model, for one resource with the grid's two switches.
void CreerModeleImpression();
void RemplirModeleImpression(std::uint8_t genre, std::uint32_t numero);
void LibererModeleImpression();
const TModeleAbsenceClasse& ModeleImpression();

// The period to go back to when the display is left: the one saved on
// entry when it still exists, else the full-year period; its weeks.
std::uint32_t PeriodeEnSortie(std::uint32_t periodeSauvee, TypeDomaineHebdomadaire& semaines);

void Initialiser();

}  // namespace WinGrilleAbsenceClasse
}  // namespace zem

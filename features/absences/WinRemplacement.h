#pragma once
// The replacement of absent teachers: the places a candidate substitute may
// take under the search options, the decisions given to places of an absent
// teacher (an absence cut around a decided place), with their consequences on
// a co-taught course, and the replacements a teacher gave released when he
// becomes absent himself.
//
// Nothing here writes the base to test a candidate: the feasibility of a
// place is read from his unavailabilities and his courses.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zem {

// The replacement being prepared for an absent teacher.
struct TContexteRemplacement {
  std::int32_t PlaceDebut = 0, PlaceFin = 0;  // calendar places of the range
  std::uint32_t Professeur = 0;               // the absent teacher
  std::vector<std::int32_t> Places;           // sorted calendar places to replace
  std::vector<std::uint32_t> Cours;           // the course of each place
  // The absent teachers being handled (selected in the list): never candidates.
  std::vector<std::uint32_t> ProfesseursSelectionnes;
  // The search options: at most one of the first six (none: every free
  // potential substitute), the last two as check boxes.
  bool TousLesProfs = false, Present = false, PresentDemiJournee = false, AyantUnTrou = false,
       AyantP1 = false, AyantP2 = false;
  bool EquipePedagogique = false, Matieres = false;
};

// One absence whose replacement was taken away.
struct TRemplacementSupprime {
  std::uint32_t Absence = 0;
  std::string LibelleProfesseur;
  std::uint32_t Professeur = 0;
  // The part of the absence inside the released range.
  std::int32_t Debut = 0, Fin = 0;
  int Semaine = 0;  // week of the absence's first place
};

namespace WinRemplacement {

// ---- Priority ranges and presence
// The teacher has a replacement range of the availability kind (3 priority
// 1, 4 priority 2) valid in the week over the grid place.
bool EstDansPlagePriorite(std::uint32_t professeur, int genre, int semaine,
                          std::int32_t placeGrille);
// For each worked day of the grid (by rank), whether the teacher has a
// placed teaching course of that week on it: he is in the establishment
// that day anyway.
std::vector<bool> JoursDePresence(std::uint32_t professeur, int semaine);

// ---- Proposals (the candidate is the current teacher)
std::vector<std::int32_t> PlacesProposeesAuProfesseurCourant(const TContexteRemplacement& contexte);
std::vector<std::int32_t> PlacesProposeesAuRemplacant(const TContexteRemplacement& contexte,
                                                      const std::vector<std::uint32_t>& matieres);
// The candidate is free at the grid place in the week: neither unavailable
// nor teaching there.
bool PlaceRemplacable(std::int32_t placeGrille, int semaine, std::uint32_t professeurAbsent,
                      std::uint32_t cours);

// The places (with the course at the same index) of co-taught courses whose
// other teachers' state, as the teacher sees it, is cancelled, supervised
// study, either; the places of co-taught courses.
std::vector<std::int32_t> PlacesAnnuleesParAutreProfesseur(std::uint32_t professeur,
                                                           const std::vector<std::int32_t>& places,
                                                           const std::vector<std::uint32_t>& cours);
std::vector<std::int32_t> PlacesEnPermanenceParAutreProfesseur(
    std::uint32_t professeur, const std::vector<std::int32_t>& places,
    const std::vector<std::uint32_t>& cours);
std::vector<std::int32_t> PlacesNonProposables(std::uint32_t professeur,
                                               const std::vector<std::int32_t>& places,
                                               const std::vector<std::uint32_t>& cours);
std::vector<std::int32_t> PlacesCoEnseignement(const std::vector<std::int32_t>& places,
                                               const std::vector<std::uint32_t>& cours);

// ---- Decisions
// The decision given to one place of the current absence (the absence that
// holds it cut around it); subject -1: the absence's own. The absent teacher
// is never his own substitute. The pieces are made before the absence is
// shortened: a refused piece leaves the absence whole.
bool AffecterDecisionAPlace(std::int32_t place, std::int32_t decision, std::int32_t matiere);
bool AffecterDecisionAPlaceDuProfesseur(std::int32_t place, std::uint32_t professeur,
                                        std::int32_t decision, std::int32_t matiere);
// The decision given to the teacher's places (the subject of each at the same
// index); no place and decision 0: every place from premiere to derniere
// back to nothing decided.
void AffecterRemplacementAuxPlaces(const std::vector<std::int32_t>& places, std::int32_t premiere,
                                   std::int32_t derniere, std::uint32_t professeur,
                                   std::int32_t decision, const std::vector<std::int32_t>& matieres);

// ---- A substitute becoming absent
bool LibererRemplacementAPlace(std::int32_t place, std::int32_t professeur,
                               std::vector<TRemplacementSupprime>& liste, std::int32_t premiere,
                               std::int32_t derniere);
void LibererRemplacementsDuProfesseur(std::int32_t premiere, std::int32_t derniere,
                                      std::uint32_t professeur,
                                      std::vector<TRemplacementSupprime>& liste);
void AjouterRemplacementSupprime(std::uint32_t absence, std::vector<TRemplacementSupprime>& liste,
                                 std::int32_t premiere, std::int32_t derniere);


void Initialiser();

}  // namespace WinRemplacement
}  // namespace zem

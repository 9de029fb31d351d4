#pragma once
// What the course creation window edits and decides, without its screen:
// the selection of the course to make (subject, resources, week kind and
// choice, duration, flags, availability marks), the calendar and the periods
// chosen, the pre-fill from the lists' selections, the painting of the
// availability grid, the frequency, and the making of the copies (creation)
// or of the course that replaces the merged ones (merge).
//
// The state outlives the window: the selection is emptied at each opening,
// the recreation flag, the calendar and the periods are kept.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "model/courses/Occupation.h"

namespace zem {

struct TSelectionCours;

namespace WinCreationCours {

TSelectionCours& Selection();
inline bool RecreationParDefaut = false;
inline std::uint32_t CalendrierCreation = 0;
// The periods chosen (sorted record numbers).
std::vector<std::uint32_t>& PeriodesChoisies();

// The selection emptied: week kind 2, either week, one hour, one empty node
// per category, no mark.
void Reinitialiser();

// ---- Resources of the course to make
// The resource and those linked to it (a group's components when asked)
// become nodes of their category (count 1 each), the marks recomputed.
void AjouterElement(std::uint8_t genre, std::uint32_t numero, bool avecComposantes);
// The same without drawing the marks again (a caller adding many draws them once).
void AjouterElementSansMarques(std::uint8_t genre, std::uint32_t numero, bool avecComposantes);
// The occurrences of a resource not yet taken by the selection (a teacher's
// or a room's occurrences less the counts of its nodes; 1 for the others).
std::int32_t OccurrencesDisponibles(std::uint8_t genre, std::uint32_t numero);
// The availability marks of the chosen resources drawn again; the marks
// painted for the course and the weeks it does not concern are kept.
void ActualiserSelection();
// Exactly one subject and at least one resource.
bool PeutValider();
// In creation: the subject the teachers of the selection share (the default
// subject not counted) becomes the subject node, unless one is there.
void DeduireMatiere();

// The entries of the window's lists. A subject chosen: on an edited row it
// replaces that row's subject, otherwise it is added unless there. A
// resource chosen (count: the occurrences asked for a room): refused with
// the key of the message to show when it is a group without component or
// when the selection already holds all its occurrences; on an edited row it
// replaces that row's resource. Empty when done.
void ChoisirMatiere(std::uint32_t matiere, std::int32_t remplacee, std::uint32_t modalite = 0);
std::string ChoisirRessource(std::uint8_t genre, std::uint32_t numero, std::int32_t compte,
                             std::int32_t remplacee);
// A resource row deleted: one count less, the node gone at 0; a class takes
// its parts with it, a part its class. Subject rows stay (a course has one
// subject: choosing another on the row replaces it).
void SupprimerRessource(std::uint8_t categorie, std::int32_t numero);

// ---- Pre-fill from the lists
struct TElementSelectionne {
  std::uint32_t Numero = 0;  // the resource of the row; 0 for none
  std::uint32_t Genre = 0;
  std::uint32_t NumeroElement = 0;  // the row's own element
  std::uint32_t GenreElement = 0;
};
enum class TIssuePreRemplissage { Ouvrir, CalendriersIncoherents, AucunGroupeAvecComposantes };
struct TPreRemplissage {
  TIssuePreRemplissage Issue = TIssuePreRemplissage::Ouvrir;
  bool GroupesSansComposantes = false;  // some were left out: a notice
  std::uint32_t CalendrierNote = 0;
};
// typeListe: the kind of list shown last (0 subjects, 4 groups...);
// genreListe: the list kind of the current display (1 subjects, 2 teachers,
// 7 courses...); matieres: the subjects selected in the subject list.
TPreRemplissage PreRemplir(std::uint8_t typeListe, std::uint8_t genreListe,
                           const std::vector<std::uint32_t>& matieres,
                           const std::vector<TElementSelectionne>& elements);
// The periods first chosen: those of the noted calendar that lie within its
// current weeks, else those of the calendars holding the displayed period,
// else (no calendar) the full-year period.
void ChoisirPeriodesInitiales(std::uint32_t calendrierNote, std::uint32_t periodeAffichee);

// ---- Merge
// The selection filled from the courses (subjects dropped when they differ,
// groups replaced by their classes and parts); the longest duration given.
std::int32_t PreparerFusion(const std::vector<std::uint32_t>& cours);
// The periods that lie within the potential weeks of the courses, in the
// calendar of the first.
void ChoisirPeriodesFusion(const std::vector<std::uint32_t>& cours);

// ---- Calendar and periods
// The calendar of the first group, class or part chosen (the choice emptied
// when its last period is not in it); every period of the calendar chosen
// when none is. Gives the rank whose period list is enabled (0: both).
std::uint32_t ChoisirCalendrier();
bool AnneeCompleteChoisie();
// A click on an entry of a calendar's period list, on its title row.
void CliquerPeriode(std::uint32_t calendrier, std::uint32_t periode);
void CliquerTitrePeriodes(std::uint32_t calendrier);
// The weeks of the chosen periods; the whole year when none.
TypeDomaineHebdomadaire SemainesChoisies();

// ---- Frequency: the week kinds of the box's items, in item order.
inline constexpr std::uint8_t FrequencesDesItems[4] = {2, 3, 0, 1};
void ChoisirFrequence(std::uint8_t semaine);

// ---- The availability grid (place = column × places per day + row)
inline constexpr std::uint32_t NonConcerne = 0x01000000;
inline constexpr std::uint32_t Indisponible = 0x40000000;
inline constexpr std::uint32_t IndisponibleSouple = 0x02000000;
inline constexpr std::uint32_t Voeu = 0x20000000;
inline constexpr std::uint32_t MarquePropre = 0x04000000;
inline constexpr std::uint32_t Hachure = 0x10000000;
// The brush mode (2 unavailability, 1 optional, 0 wish) into its flag.
std::uint32_t DrapeauPinceau(std::uint8_t mode);
// The flag that gives a half cell its colour (0: background).
std::uint32_t DrapeauCouleur(std::uint32_t cellule);

class TPeinture {
 public:
  // The mouse down on a cell: paint, or erase when the cell's first week
  // already holds the brush's flag; the marks before are kept to undo the
  // rectangle as it moves.
  void Commencer(std::int32_t colonne, std::int32_t ligne, std::uint32_t pinceau);
  // The rectangle from the anchor to this cell painted on the marks from
  // before the press; false when the cell did not change.
  bool Deplacer(std::int32_t colonne, std::int32_t ligne);
  void Terminer() { enCours_ = false; }
  bool EnCours() const { return enCours_; }

 private:
  bool enCours_ = false, premier_ = false, effacer_ = false;
  std::uint32_t pinceau_ = 0;
  std::int32_t colonneAncre_ = 0, ligneAncre_ = 0, derniere_ = -1;
  TOccupation sauvegarde_;
};

// ---- Validation
struct TValidation {
  bool Fusion = false;
  std::int32_t Duree = 1;        // places
  std::int32_t Exemplaires = 1;  // 1 to 10
  bool PlaceVariable = false;
  std::uint32_t Site = 0;                 // 0: none chosen
  std::vector<std::uint32_t> Fusionnes;  // merge: the courses merged
};
// The copies made (each through the course made from a selection, stopping
// at the first refusal), selected afterwards; in a merge the merged courses
// are deleted once at least one course was made, and kept otherwise.
std::vector<std::uint32_t> Valider(const TValidation& v);

// What the validation asks of the units above it (installed by FicRubri):
// the classes and parts of the current course gathered into one group of
// theirs, linked to it over the weeks.
struct TServices {
  std::function<void(const TypeDomaineHebdomadaire& semaines)> RegrouperClasses;
};
inline TServices Services;

// The course made lies outside the weeks shown: the whole year shown, its
// own period (the full-year period's record, whatever its number) displayed.
bool CoursHorsSemainesAffichees(std::uint32_t cours);
void AfficherToutLAnnee();

void Initialiser();
void Finaliser();

}  // namespace WinCreationCours
}  // namespace zem

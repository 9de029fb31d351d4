#pragma once
// Next year's alignments prepared class by class: the grid of the forecast
// services of the shown classes (a row per subject, a cell per class, a
// slice per service), the selection of slices with its rules, the split of
// a father by kind of hours, the teachers of a service given and removed,
// every alignment of the classes undone, and the timetable courses made
// from the forecast courses (a run replacing what the previous run made).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/forecast/WinCoursPrevisionnel.h"

namespace zem {
class TRangsIndex;
}

namespace zem::WinAffPreparationAlignement {

inline constexpr std::uint32_t SansCouleur = 0x1FFFFFFF;

// ---- The grid

struct TLigneGrilleAlignement {
  std::uint32_t Matiere = 0;
  std::uint32_t RangMatiere = 0;  // in the subjects by label then code
  std::int32_t CleFamille = -1;   // rank of the subject's sub-family in the grouping, else -1
  // One list per shown class, in class order: its services of the subject.
  std::vector<std::vector<std::uint32_t>> Services;
  std::vector<std::vector<std::uint32_t>> Couleurs;  // their alignments' colours
};

struct TGrilleAlignement {
  std::vector<std::uint32_t> Classes;
  std::vector<TLigneGrilleAlignement> Lignes;
  std::map<std::uint32_t, std::vector<std::uint32_t>> ProfesseursDuService;

  // The service of a slice (row and column from 0, slice from 1); 0 for none.
  std::uint32_t Service(std::size_t ligne, std::size_t colonne, std::size_t tranche) const;
  // Where a service is: row, column, slice; false when not in the grid.
  bool Position(std::uint32_t service, std::size_t& ligne, std::size_t& colonne,
                std::size_t& tranche) const;
  std::vector<std::uint32_t> TousLesServices() const;
};

// The rows of the classes given (sorted by class name first); `famille` the
// family that groups the subjects (0 none): its sub-families in name order,
// each by subject label, then the subjects in none of them.
TGrilleAlignement ConstruireGrilleAlignement(std::vector<std::uint32_t> classes,
                                             std::uint32_t famille = 0);
// The subject families, in name order.
std::vector<std::uint32_t> FamillesDeMatieres();
// The family that groups the grid's subjects: the one kept for the current
// work group and list kind while it is a subject family, else 0 (by label).
std::uint32_t FamilleDeTri();
void ChoisirFamilleDeTri(std::uint32_t famille);
// A counted service: active, with a subject and minutes, not a father with sons.
bool EstServiceDeLaGrille(std::uint32_t service);
// The teachers of a service, in teacher name order: those of its alignment
// subject, else its own teacher when set.
std::vector<std::uint32_t> ProfesseursDuService(std::uint32_t service);
// The same with the teachers' ranks in name order read once by the caller.
std::vector<std::uint32_t> ProfesseursDuService(std::uint32_t service, const TRangsIndex& rangs);

// Each teacher's forecast occupation: the minutes of the services he
// teaches that have a forecast course (their own or their alignment's).
std::map<std::uint32_t, std::uint32_t> OccupationsPrevisionnelles();

// ---- Levels and classes

// The levels of the structures that have classes and of the classes, in the
// levels' order (no default level).
std::vector<std::uint32_t> NiveauxProposes();
// The classes of a level (0: every class), default class left out, in name order.
std::vector<std::uint32_t> ClassesDuNiveau(std::uint32_t niveau);

// ---- The selection

// Two services or more, each with the same three durations.
bool SelectionAlignable(const std::vector<std::uint32_t>& services);
// Two services or more, all in the same alignment.
bool SelectionEstUnAlignement(const std::vector<std::uint32_t>& services);
// The alignment of a service (0 none).
std::uint32_t AlignementDuService(std::uint32_t service);
// Every service of an alignment shown in the grid.
std::vector<std::uint32_t> ServicesDeLAlignement(const TGrilleAlignement& grille,
                                                 std::uint32_t alignement);

struct TSelectionAlignement {
  std::vector<std::uint32_t> Services;  // sorted
  std::vector<std::string> Positions;   // "row,column,slice" of the slices clicked

  bool Contient(std::uint32_t service) const;
  void Vider() {
    Services.clear();
    Positions.clear();
  }
  // A click on a slice (row and column from 0, slice from 1), Ctrl held or
  // not; in alignment mode a service added with Ctrl must have the first
  // one's durations and calendar. The alignments met are completed.
  void Cliquer(const TGrilleAlignement& grille, std::size_t ligne, std::size_t colonne,
               std::size_t tranche, bool ctrl, bool modeAlignement);
  // After the grid is made again: the slices clicked that still exist.
  void Restaurer(const TGrilleAlignement& grille);
  void CompleterAlignements(const TGrilleAlignement& grille);
};

// A slice's hours: minutes as decimal hours to the hundredth, "," as
// separator, no trailing zero (150 minutes: "2,5"; 120: "2").
std::string TexteHeuresTranche(std::uint32_t minutes);

// The slice under a mouse x within a cell of that width holding n services (1 on).
std::size_t TrancheSousLaSouris(int x, int largeurCellule, std::size_t nombre);

// ---- Operations on services

// The subject of the first service, or the default subject as soon as
// another differs.
std::uint32_t MatiereCommuneDesServices(const std::vector<std::uint32_t>& services);
// The current service, a father, leaves its alignment and gets a son of
// the kind's minutes only (0 whole class, 1 split, 2 reduced), made current.
bool DetacherFilsDuService(int genre);
// A one-service alignment of no colour for the current service.
bool AlignementIsole();
// The teachers given to a service (numbers); nothing when unchanged.
void AppliquerProfesseursAuService(std::uint32_t service, std::vector<std::uint32_t> professeurs);
void AppliquerProfesseursAuService(std::uint32_t service, std::vector<std::uint32_t> professeurs,
                                   const TRangsIndex& rangs);
void EnleverProfesseursDesServices(const std::vector<std::uint32_t>& services);
// Every alignment of the services of the classes dissolved (asking first
// when asked, with the all-levels text or the level's); false when the
// user declined.
bool SupprimerAlignements(const std::vector<std::uint32_t>& classes, bool tousNiveaux,
                          bool demander);

// ---- The alignment dialog's working state (nothing written before Valider)

struct TLigneAlignement {
  std::uint32_t Service = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Duree = 0;  // the service's three durations together, minutes
  bool DansAlignement = true;
};

class TEditionAlignement {
 public:
  // The alignment edited (0: a new one), the services chosen, a colour
  // (SansCouleur: the least used of the first service's level).
  void Charger(std::uint32_t alignement, const std::vector<std::uint32_t>& services,
               std::uint32_t couleur);
  // The lines kept, in (subject, class) order, then those taken out.
  const std::vector<TLigneAlignement>& Lignes() const { return lignes_; }
  std::vector<TLigneAlignement> LignesGardees() const;
  void Enlever(const std::vector<std::uint32_t>& services);
  // One team of teachers per subject of the alignment.
  std::vector<std::uint32_t> ProfesseursDeLaMatiere(std::uint32_t matiere) const;
  void ChangerProfesseurs(std::uint32_t matiere, std::vector<std::uint32_t> professeurs);
  std::uint32_t Matiere = 0;
  std::uint32_t Couleur = SansCouleur;
  // Writes the alignment(s): fewer than two lines kept undo it, each service
  // with a course of its own; otherwise one alignment per kind of hours of
  // the first line. A service left out keeps its hours in a course of its own.
  void Valider();

 private:
  std::vector<TLigneAlignement> lignes_;
  std::map<std::uint32_t, std::vector<std::uint32_t>> equipes_;  // subject -> teachers
  std::vector<std::uint32_t> alignements_;                       // loaded
  bool avecModele_ = false;
  TCoursPrevisionnel modele_{};
};

// ---- The teacher assignment's working state

class TAffectationProfesseurs {
 public:
  void Charger(const std::vector<std::uint32_t>& services);
  const std::vector<TLigneAlignement>& Lignes() const { return lignes_; }
  std::vector<std::uint32_t> ProfesseursDeLaMatiere(std::uint32_t matiere) const;
  void ChangerProfesseurs(std::uint32_t matiere, std::vector<std::uint32_t> professeurs);
  // Each line's subject team applied to its service.
  void Valider();

 private:
  std::vector<TLigneAlignement> lignes_;
  std::map<std::uint32_t, std::vector<std::uint32_t>> equipes_;
};

// ---- The timetable courses made from the forecast

// The name of half `moitie` (1 or 2) of a class under the naming (0 "P",
// 1 "G", 2 and 3 the class name cut to 12 then "P" or "G").
std::string NomDemiGroupe(std::uint32_t classe, std::uint8_t nommage, int moitie);
// The part of the class's "Dédoublement" partition of that name, made when
// missing; 0 when it cannot be.
std::uint32_t DemiGroupe(std::uint32_t classe, std::uint8_t nommage, int moitie);

struct TBilanCreation {
  std::uint32_t CoursCrees = 0;
  std::uint32_t CoursRemplaces = 0;  // made by the previous run, deleted
  std::uint32_t CoursRetires = 0;    // the user's own, unplaced
  // Slots whose minutes are no whole number of places ("6A Maths 50 min").
  std::vector<std::string> CreneauxArrondis;
  // What the course creation said of a slot (a course refused, resources
  // left out), gathered for the end message instead of one message each
  // in the middle of the run: "<slot>: <message>".
  std::vector<std::string> Remarques;
};
// The run without its questions: the courses of the classes (every class
// when `classes` is empty) unplaced, those of the previous run over the
// same forecast courses deleted, then each forecast course of the level (0:
// all) turned into timetable courses, half groups named by `nommage`.
TBilanCreation CreerCours(const std::vector<std::uint32_t>& classes, std::uint32_t niveau,
                          std::uint8_t nommage);
// The whole command: the question with the naming choice (kept in the
// user's parameters on Yes), the run under a wait window, the end message
// (with the slots rounded) offering the course list. False when declined.
bool CreerCoursDepuisPrevisions(bool unNiveau, const std::vector<std::uint32_t>& classes,
                                std::uint32_t niveau);

struct TServices {
  // The confirmation with the half-group naming: the modal result (6 Yes),
  // `choix` changed on Yes only. Installed by the screens.
  std::function<int(std::uint8_t& choix, const std::string& titre, const std::string& texte,
                    const std::string& question)>
      ConfirmerPartition;
  // Shows the course list display.
  std::function<void()> AfficherListeCours;
};
inline TServices Services;

void Initialiser();

}  // namespace zem::WinAffPreparationAlignement

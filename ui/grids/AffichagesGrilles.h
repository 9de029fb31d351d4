#pragma once
// What every timetable grid reads of the program's displays and of the
// grids' own switches: which displays are shown (each display sets its flag
// while it is the current one, so that rows, blocks and grids read the flags
// instead of asking the forms), and the state the grids share.

namespace zem::WinGrill {

struct TAffichages {
  bool GrilleZoomActive = false;           // the zoom-grid display
  bool PlanningAffiche = false;            // the planning display
  bool GrilleAbsencesProfesseurs = false;  // the teachers' absences grid
  bool GrilleAbsencesClasse = false;       // the class absences grid
  bool PrecisionsAffichees = false;        // the course precisions form
  bool IndisponibilitesSession = false;    // the teachers' unavailabilities of a council session
  bool ListesClassesDeployees = false;     // the class lists show their parts
  int IndiceZoom = 0;                      // grids of the zoom-grid display minus one
  int GenreListeAffichee = 0;              // the kind of list window last shown (6: courses)
  bool PermutationEnPreparation = false;   // the permutation of two courses is being prepared
};
inline TAffichages Affichages;

// A press on a grid's cells; the course of the last selection was placed;
// the parts shown in the classes' grids and the classes in the parts' (and
// the same in the absences grids), toggled by the title buttons.
inline bool ClicDansGrille = false;
// A block's shape is handling the mouse (the displays then wait for the
// event loop before they free blocks).
inline int SourisSurBloc = 0;
inline bool CoursSelectionnePlace = false;
inline bool AfficherPartiesDansClasses = true;
inline bool AfficherClassesDansParties = true;
inline bool AfficherPartiesDansClassesAbsences = true;
inline bool AfficherClassesDansPartiesAbsences = true;

}  // namespace zem::WinGrill

#pragma once
// The courses in the way of the course of a zoom grid's current block: the
// placed courses that share a resource with it where the block stands (its
// place and week kind, over the grid's weeks), so that the user sees what a
// drop there would move off. They are marked in every grid the timetable
// display shows (a block of several courses shows that course on its strip,
// and each course's cell is framed) until the marks are taken off.
//
// One list of them exists at a time, for the whole program, from a search
// to its clearing. The search works on the engine's model: the base is not
// touched.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

class TModeleGrilleZoom;

namespace WinGrill {

// ---- The list

// The courses in the way of the course at a place of the week in a week
// kind over the weeks, kept as the list (replacing the one before).
void ChercherCoursGenants(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                          std::int32_t place, std::uint8_t semaine);
// The list dropped; true when there was one.
bool LibererCoursGenants();
bool CoursGenantsCalcules();
// Its courses, sorted (none without a list).
const std::vector<std::uint32_t>& CoursGenants();
bool EstCoursGenant(std::uint32_t cours);

// ---- On the grids

// The grid may show the marks: it is not busy with a search, not in swap
// mode, and the list exists.
bool CoursGenantsDisponibles(const TModeleGrilleZoom& grille);
// The courses in the way of the grid's current block, where the block
// stands now, searched and marked in every grid shown (nothing while the
// grid is busy, in swap mode, or its current block is hidden); the grid's
// SurCoursGenantsAffiches told.
void MontrerCoursGenants(TModeleGrilleZoom& grille);
// The marks taken off every grid shown and the list dropped; the grid's
// SurCoursGenantsMasques told. Nothing without a list.
void CacherCoursGenants(TModeleGrilleZoom& grille);
// The marks shown (afficher) or taken off, in the grid alone or in every
// grid the timetable display shows (the grid alone when it shows none).
void MarquerCoursGenants(TModeleGrilleZoom& grille, bool afficher, bool toutesLesGrilles);
// The marks taken off when the grid shows them, else searched and shown.
void BasculerCoursGenants(TModeleGrilleZoom& grille);
// The caption of the command that does it ("FicGZoomDesactiverCoursGenants"
// while some grid shows the marks, else "FicGZoomBtnCoursgenants").
std::string LegendeCoursGenants(bool montres);

void InitialiserCoursGenants();
void FinaliserCoursGenants();

}  // namespace WinGrill
}  // namespace zem

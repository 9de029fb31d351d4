#pragma once
// The courses a course of a zoom grid could exchange its place with: an
// Alt-click on the selected course searches them among the courses of the
// grid's resource (and of the resources linked to it), over the grid's
// weeks; they join the selection so that every grid shows them, and only a
// click on one of them makes it the other course of the swap.
//
// The search works on the engine's model: the base is not touched.

#include <cstdint>
#include <vector>

#include "framework/Ensemble.h"
#include "solver/modele/Semaines.h"

namespace zem {

class TModeleGrilleZoom;

namespace WinGrill {

// The courses found by the last search, in increasing order (those a swap
// cannot take because they overlap another candidate left out); none after
// the swap ends.
const std::vector<std::uint32_t>& CandidatsPermutation();
bool EstCandidatPermutation(std::uint32_t cours);
void OublierCandidatsPermutation();
// The course the last search was made for (0: none, or a search for a
// place).
std::uint32_t SourceCandidatsPermutation();
// Whether the course is one of the candidates of the last search for a
// course, with what would hinder each side: the source at the course's
// place (ici), the course at the source's (laBas). Reason 50 on a side:
// that course fits there only without its rooms.
bool RaisonsPermutationCours(std::uint32_t cours, TRaisons& ici, TRaisons& laBas);

// The search for a course at its place, over the weeks, among the courses
// of the resource of a genre (0 teacher, 1 group, 2 class, 3 part, 4 room):
// the candidates kept and returned. A course the engine does not know, or
// that is not placed, finds none.
std::vector<std::uint32_t> ChercherPermutations(std::uint8_t genre, std::uint32_t ressource,
                                                std::uint32_t cours,
                                                const TypeDomaineHebdomadaire& semaines);

// The grid's search for the course: the grid in swap mode with the course
// as the source and no target, the candidates searched among those of the
// grid's resource over its weeks and added to its selection, and every
// grid's blocks of the selection brought up to date.
void RechercherPermutationsCours(TModeleGrilleZoom& grille, std::uint32_t cours);

// The courses of the resource that could move into a place of the week in
// the weeks of a half of the fortnight (0 A, 1 B), over the weeks.
std::vector<std::uint32_t> ChercherCoursPourLaPlace(std::uint8_t genre, std::uint32_t ressource,
                                                    std::int32_t place, std::uint8_t demi,
                                                    const TypeDomaineHebdomadaire& semaines);

// The grid's search for a cell (column and row from 0; demiB: the right
// half of the cell): the grid in swap mode without source or target, its
// selection emptied and given the courses of its resource that could move
// into the cell, every grid's blocks of the old and new selection brought
// up to date.
void RechercherPermutationsCellule(TModeleGrilleZoom& grille, int colonne, int ligne,
                                   bool demiB);

}  // namespace WinGrill
}  // namespace zem

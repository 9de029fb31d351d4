#pragma once
// The courses of a timetable drawn into its grid: every overlap group of
// every printed day, its blocks filled in their colours with their texts
// fitted between the wished and the smallest size, their start and end
// times, periods and week written in small boxes, or, for a group too large
// to draw one by one, grey blocks with a reference number whose courses the
// list of references names after the timetable; then the grid's frame and
// the texts under it.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinPrZem {

// Draws every overlap group of the timetable of the resource printed, the
// grid's frame and the texts under the grid.
void DessinerCoursEtComplements(std::int32_t Page, std::uint8_t Mode);
// The blocks of the current overlap group (built by the toolbox).
void DessinerBlocsCours(std::uint8_t Mode);
// The grey block of the current overlap group, too large to draw.
void DessinerBlocsRenvoi(std::uint8_t Mode);
// The actualised week: the fill and text colours of the current block for
// its mark, and its text in a band at its top.
void ColorerBlocActualise();
void EcrireTexteActualise(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2);
// Whether the list of references is printed after the timetable's page.
bool ListeRenvoisAImprimer();
// After the timetable's page, the list of its references on pages of their
// own when it is printed and a number was given; the last of them is left
// for the run to end. False when there is none.
bool ImprimerListeRenvoisApresPage(std::int32_t& NumeroPage, bool DernierePage);

// An overlap group of more courses than this is drawn as a grey block.
inline constexpr std::uint32_t MaxCoursParGroupe = 20;
inline constexpr std::uint32_t GrisRenvoi = 0xE1E1E1;

// The sizes a block tries from Depart down to Minimum, shrunk as every
// print text is (WinPrUtl's HauteurSuivante, half-way with Vitesse).
std::vector<std::int32_t> TaillesEssayees(std::int32_t Depart, std::int32_t Minimum, bool Vitesse);
// The course is held in every week of the year for the printed resource.
bool CoursToutesSemaines(std::uint32_t Cours);
// The periods of the course (other than the whole year) in which the
// printed resource takes it, joined by two blanks, by their names or their
// abbreviations; empty when the print does not write them.
std::string TextePeriodesDuCours(std::uint32_t Cours, bool Abreviations);
// The week text of the current block: " " + week A's or B's name + " ".
std::string TexteSemaineDuBloc();
// The start and end time labels the current block writes (empty: none).
std::string HoraireDebutDuBloc();
std::string HoraireFinDuBloc();

}  // namespace zem::WinPrZem

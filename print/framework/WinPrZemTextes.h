#pragma once
// What a timetable print writes under the grid: for a teacher, the line of
// his service totals, the composition of the groups he teaches, his
// information text and the legend of the replacement slots; for a class or
// a part, its teaching team and, for a class, its information text. The
// room these texts need is measured over the run's resources before the
// grid is laid out, so that every timetable of a run has the same grid.

#include <cstdint>
#include <string>
#include <vector>

namespace zem::WinPrZem {

// The parts of the current teacher's totals line (empty: nothing to write).
std::string TexteTotaux();
// The totals line of the current teacher, under the grid.
void EcrireTotaux();
// The entries of the groups' legend of a teacher, each group once in the
// order of their numbers: its name, and the components on its two lines.
struct TEntreeLegende {
  std::uint32_t Groupe = 0;
  std::string Nom, Ligne1, Ligne2;
};
std::vector<TEntreeLegende> EntreesLegende(std::uint32_t Professeur, std::int32_t Largeur);
// The groups of the current teacher gathered into the legend; its lines.
std::int32_t LignesLegendeGroupes(std::uint8_t Genre);
// The columns of the legend of the current teacher.
std::int32_t ColonnesLegendeGroupes();
// The legend of the groups, the information text and the replacement
// legend of the teacher, from Y in lines of HauteurLigne.
void EcrireLegendeGroupes(std::uint8_t Genre, std::uint32_t Ressource, std::int32_t Y,
                          std::int32_t HauteurLigne);
// The largest height of the teaching team's list, and of the teachers'
// texts, over the resources of a run (the resource printed given back).
std::int32_t HauteurListeEquipe(const std::vector<std::uint32_t>& Ressources);
std::int32_t HauteurLegendeGroupes(const std::vector<std::uint32_t>& Ressources);
// Everything under the grid of the resource printed.
void DessinerTextesSousGrille();

// The reduced font of the texts under the grid (from the wished size in
// points and the current size), and the teachers' two-thirds size.
std::int32_t TailleReduite();
std::int32_t TailleDeuxTiers();

void InitialiserTextesSousGrille();

}  // namespace zem::WinPrZem

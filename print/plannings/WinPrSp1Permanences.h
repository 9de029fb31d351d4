#pragma once
// The study-hall supervision timetable: for the week of the free-classes
// display, one page with a band for each printed day and, in it, a box at
// its time for each study-hall range (the consecutive places where the same
// classes and parts have no course held), labelled with the number of its
// classes and their head count, a "?" after a head count that is only a
// maximum, explained by the red legend under the grid. Drawn from the free
// classes' print settings.

#include <cstdint>
#include <string>
#include <vector>

#include "print/plannings/ImpressionsClassesLibres.h"
#include "print/plannings/WinPermanenceClasse.h"

namespace zem::WinPrSp1 {

// A range as the page draws it: its number of classes, its first and last
// places in the week grid, its head count text.
struct TPlageImprimee {
  std::int32_t NombreClasses = 0;
  std::int32_t Premiere = 0, Derniere = 0;
  std::string Effectif;
  friend bool operator==(const TPlageImprimee&, const TPlageImprimee&) = default;
};

// The ranges of a worked day (its rank, from 0) that lie within the printed
// places of the day (both printed), each once, by first then last place.
std::vector<TPlageImprimee> PlagesDuJour(const TPermanenceClasse& permanence, int jour,
                                         std::int32_t heureDebut, std::int32_t heureFin);

// The page's geometry from the usable width and height (after the margins
// and the footer), in pixels. With timetables across a sheet, the width is
// shared between them, a fortieth of it between two, and the grid takes
// the first one's.
struct TEntreesPermanences {
  std::int32_t Largeur = 0, Hauteur = 0;
  bool Portrait = false;
  bool HeuresEnAbscisse = false;  // the places across, the days as rows
  std::int32_t Jours = 1, Places = 1;
  std::int32_t Diviseur = 10;
  std::int32_t NombreX = 1;  // timetables across the sheet
};
struct TMiseEnPagePermanences {
  std::int32_t T = 0;  // the text size; the title is 3T/2
  std::int32_t YEntete = 0, HautGrille = 0, XLegende = 0, GaucheGrille = 0;
  std::int32_t LargeurColonne = 0, HauteurLigne = 0, DroiteGrille = 0, BasGrille = 0;
  std::int32_t Dixieme = 0;  // the band's smallest useful thickness
  std::int32_t LargeurBloc = 0;  // the width a timetable has on the sheet
  friend bool operator==(const TMiseEnPagePermanences&, const TMiseEnPagePermanences&) = default;
};
TMiseEnPagePermanences CalculerMiseEnPage(const TEntreesPermanences& e);

// The page title: "Gestion des permanences", " -" for one day, the printed
// days with their dates, " - " and the settings' comment when there is one.
std::string Titre(int semaine, int premierJour, int dernierJour, const std::string& commentaire);

// The display's week: nothing shown or no class extracted, or a last place
// before the first, says so and prints nothing; otherwise the run under
// the print wait window.
void ImprimerEmploisDuTempsPermanence(const ImpressionsClassesLibres::TAffichage& affichage);
// The run itself: the page, on the destination chosen.
void ImprimerPermanences(const ImpressionsClassesLibres::TAffichage& affichage);

void InitialiserPermanences();

}  // namespace zem::WinPrSp1

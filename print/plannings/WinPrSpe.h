#pragma once
// The special planning of the classes without courses: for the week of the
// free-classes display, a block for each printed day side by side, the
// places of the day across; a row for each class and each part of class
// that has a study-hall range that day (a part's row after its class's),
// each range a yellow bar in its row; an optional last row gives, for each
// range of the day, the number of students without a course. Drawn from
// the special plannings' settings, entry in use.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/plannings/ImpressionsClassesLibres.h"
#include "print/plannings/WinPermanenceClasse.h"

namespace zem::WinPrSpe {

// A row record: a class (genre 2) or part (genre 3) over one range of a
// printed day (worked-day rank, from 0), or a class printed without range,
// or the totals row's record of a day.
struct TLigneSpe {
  int Jour = 0;
  std::uint32_t RangClasse = 0, RangPartie = 0;  // the part's from 1, 0 for a class
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  std::int32_t NombreClasses = 0;
  std::int32_t Premiere = 0, Derniere = 0;  // in the week grid
  std::int32_t Effectif = 0;
  std::string TexteEffectif;
  std::int32_t Ligne = 0;  // from 1; the totals row last
  bool SansPlage = false, Totaux = false;
};
// The head count of the students of a range of a day, for the totals row.
struct TTotalSpe {
  int Jour = 0;
  std::int32_t Premiere = 0, Derniere = 0, Effectif = 0;
  friend bool operator==(const TTotalSpe&, const TTotalSpe&) = default;
};
struct TContenuSpe {
  std::vector<TLigneSpe> Lignes;  // by row number
  std::vector<TTotalSpe> Totaux;  // by day, first, last place
  std::int32_t NombreLignes = 0;
};

// The rows of the printed days (worked-day ranks) for the ranges within the
// printed places of a day; with `totaux`, the totals row last; with
// `toujoursOccupees`, every class and part of the computation without a
// range still has its row.
TContenuSpe Contenu(const TPermanenceClasse& permanence, const std::vector<int>& jours,
                    std::int32_t heureDebut, std::int32_t heureFin, bool totaux,
                    bool toujoursOccupees);

// A row's title: the totals' caption, or the class's name or the part's
// label (full when asked) with its head count, "-" when none was given;
// the count of its students then, where the base manages them and the
// program's setting shows the computed head counts.
std::string TitreLigne(const TLigneSpe& ligne, bool nomComplet);

// The page's geometry (pixels): the row titles' width, the page's width
// and height after the margins, the footer's height, the printed days and
// places and rows a page.
struct TEntreesSpe {
  std::int32_t LargeurPage = 0, HauteurPage = 0, LargeurTitres = 0, HauteurPied = 0;
  bool Portrait = false;
  std::int32_t Jours = 1, Places = 1, RessourcesParGrille = 1;
  bool Totaux = false;
};
struct TMiseEnPageSpe {
  std::int32_t W = 0, H = 0, T = 0;  // a block's width, the height, the title size
  std::int32_t YEntete = 0, HautGrille = 0, GaucheGrille = 8, LargeurColonne = 0;
  std::int32_t R = 1, HauteurLigne = 0, BasGrille = 0;
  friend bool operator==(const TMiseEnPageSpe&, const TMiseEnPageSpe&) = default;
};
TMiseEnPageSpe CalculerMiseEnPage(const TEntreesSpe& e);

// The printed days of the settings' entry in use: the worked days ticked,
// as worked-day ranks.
std::vector<int> JoursImprimes();

// The display's week: nothing extracted says so and prints nothing;
// otherwise the run under the print wait window.
void ImprimerClassesSansCours(const ImpressionsClassesLibres::TAffichage& affichage);
// The run itself, page after page, on the destination chosen.
void Imprimer(const ImpressionsClassesLibres::TAffichage& affichage);
// The pages it drew last.
inline std::int32_t PagesImprimees = 0;

void Initialiser();

}  // namespace zem::WinPrSpe

#pragma once
// The drawing of the plannings: for one day, the courses of many resources
// side by side, one axis holding the printed places of the day and the
// other the resources, a band each. The page is cut into blocks (grids):
// NX across and NY down a sheet, each of R resources; with one day a page,
// a page holds G blocks of the same day, and with every chosen day on one
// page, each block is a day of the same slice of R resources.
//
// Here, the geometry of those blocks in the page's pixels, worked out once
// a run from the planning settings and the page, and where each resource
// and each day block falls; the run draws with the page toolbox.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/framework/WinPrZem.h"

namespace zem::WinPrPla {

// What the geometry is worked out from: the page and its margins in
// pixels, the layout choices of the settings, and the sizes already in
// pixels.
struct TEntreesMiseEnPage {
  std::int32_t LargeurPage = 0, HauteurPage = 0;  // PW, PH
  std::int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
  bool Portrait = false;
  bool PlacesEnTravers = false;  // the places along the width
  bool TousJoursSurUnePage = false, GrilleUnique = false;
  std::int32_t JoursCoches = 1;  // the days ticked
  std::int32_t GrillesParPage = 1, NombreX = 1, NombreY = 1;
  std::int32_t PremierePlace = 0, DernierePlace = 0;  // of the day, both printed
  std::int32_t RessourcesParGrille = 1;
  std::int32_t LargeurTitres = 0;  // the row titles' width
  std::int32_t TailleTexte = 0;    // the course texts' height
  std::int32_t Diviseur = 1;       // of the band's thickness
  std::int32_t HauteurPied = 0;    // the footer's band, as measured on the usable width
};

// The geometry of the first block of a page (origin 0, 0). The state: 0
// portrait with the places down, 1 portrait with the places across, 2
// landscape down, 3 landscape across.
struct TMiseEnPage {
  std::int32_t Etat = 0;
  bool GrilleUnique = false;  // the printed days on one grid along the places
  std::int32_t G = 1, NX = 1, NY = 1, R = 1;
  std::int32_t PremierePlace = 0, FinPlaces = 0, NP = 1;  // FP, EP, EP - FP
  std::int32_t OX = 0, UW = 0, UH = 0, BW = 0, BH = 0, H = 0;
  std::int32_t RT = 0;  // the row titles' width, places across only
  std::int32_t TS = 0, LX = 0, HY = 0, GT = 0, GL = 0, CW = 0, GR = 0, RH = 0, GB = 0;
  std::int32_t Dixieme = 0;   // the band's thickness by the divisor
  std::int32_t SW = 0, SH = 0;  // the step from a block to the next, across and down
  bool HorairesDansCours = false;  // forced when a single place is printed

  friend bool operator==(const TMiseEnPage&, const TMiseEnPage&) = default;
};

// The geometry; the settings' bounds (checked before every print) keep the
// counts it divides by at 1 or more.
TMiseEnPage CalculerMiseEnPage(const TEntreesMiseEnPage& e, bool HoraireDansCours);

// Where one resource of a day falls when a day goes on a page: its page
// (from 0), its block's origin, its band in the block (from 0), whether it
// opens a block (title and grid drawn first) and whether the page ends with
// it.
struct TPlaceRessource {
  std::int32_t Page = 0, X0 = 0, Y0 = 0, Bande = 0;
  bool DebutBloc = false, FinPage = false;
  friend bool operator==(const TPlaceRessource&, const TPlaceRessource&) = default;
};
std::vector<TPlaceRessource> PlacerRessources(std::int32_t Nombre, const TMiseEnPage& m);

// The origin of the k-th day block (from 0) of a page holding every
// chosen day: row by row with the places across, column by column with the
// places down.
struct TOrigine {
  std::int32_t X0 = 0, Y0 = 0;
  friend bool operator==(const TOrigine&, const TOrigine&) = default;
};
TOrigine PlacerBlocJour(std::int32_t k, const TMiseEnPage& m);

// ---------------------------------------------------------------------------
// The run

// A resource printed: its kind (WinPrUtl's genres) and its record.
struct TRessourceImprimee {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
};

// A period group of the run: the period (0: each resource's first printed
// period) and its name.
struct TGroupePeriode {
  std::uint32_t Periode = 0;
  std::string Libelle;
};
// The period groups a run prints, a pass over the resources each: with one
// grid a period asked (and not the whole year's courses only) while the
// whole year is shown, every period the kind's prints cover, in their pages'
// order; otherwise the period shown alone.
std::vector<TGroupePeriode> GroupesDePeriodes(std::uint8_t Genre);

// The geometry of the run in progress, and the pages it ended.
inline TMiseEnPage MiseEnPage;
inline std::int32_t PagesImprimees = 0;
// An overlap group of more courses than this is drawn as one box.
inline constexpr std::uint32_t SeuilDebordement = 15;

// What the course boxes write for a resource of that kind (WinPrUtl's
// genres), from the slot of the planning settings in use: each content its
// kind's field hides, the group named unless the kind hides the classes
// (for classes, the groups and parts), every content hidden, or all but the
// subject.
WinPrZem::TContenusBlocs ContenusDuGenre(std::uint8_t Genre);
// What a row of the courses' planning writes: nothing, or (with content
// asked) the first information the planning display shows for the row's
// kind, when that kind writes it.
WinPrZem::TContenusBlocs ContenusPlanningCours(std::uint8_t Genre, bool AvecContenu);

// The planning of a disciplinary pole's teachers, set by its print for the
// stay of its window: the resources are the pole's teachers in name order
// (the data chosen does not count), and the titles end with the pole's
// text.
inline bool PlanningPole = false;
inline std::uint32_t PoleImprime = 0;
// The pole's label, then " - Coordinateur " and its coordinator's name when
// it has one; empty for no pole.
std::string TextePole(std::uint32_t Pole);

// The plannings of the kind of the planning settings in use, on the
// destination the window chose: nothing to print, or a last place before
// the first, says so and draws nothing; otherwise the run under its wait
// window.
void ImprimerPlannings();
// The run itself (what the wait window runs): every ticked day, one a page
// or all on one page.
void ExecuterImpression();

// A one-day planning that another print draws on this engine, from the
// planning settings in use: its own resources, block title, names and
// course boxes; a single pass (no period groups), a day a page.
struct TNomBande {
  std::string Texte;
  bool Gras = true, Italique = false;
};
struct TVariante {
  std::vector<TRessourceImprimee> Ressources;
  std::int32_t Jour = 0;  // the day's index in the week (from 0)
  std::function<std::string()> TitreBloc;
  std::function<TNomBande(const TRessourceImprimee&)> Nom;
  // Fills the toolbox's store of the courses of the day (its index in the
  // week) for the band's resource (made current), grouped; false when it
  // has none.
  std::function<bool(const TRessourceImprimee&, std::int32_t jour)> CollecterCours;
  // Laid out as the settings' days on one page and single grid say, still
  // a day a page; with the single grid, the day's bounds thickened after
  // each band.
  bool DisposeeCommeLesJours = false;
  // The fill of a box whose contents are all hidden.
  std::uint32_t FondBlocsVides = WinPrZem::FondBlocVide;
};
void ExecuterVariante(const TVariante& v);

void Initialiser();

}  // namespace zem::WinPrPla

#pragma once
// The drawing of the councils' planning of the current council session: a
// band per day, the places of the session's day along the band and a box
// per council at its time, written with its class, its chairperson, its
// rooms and the closing date of its marks. Days are counted in worked days
// from the first printed date; a day's councils that overlap share its
// band in lanes, and a group too large for lanes is drawn as one numbered
// box. The settings are the council planning print settings, which the
// drawing never writes.
//
// Here, the pieces worked out before anything is drawn (the page's
// geometry, the days printed, the councils cut to the printed places, the
// overlap groups and their lanes, a council's rectangle, the titles), then
// the run, which draws them on the page toolbox.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/DateHeure.h"

namespace zem::WinPrCPl {

// ---------------------------------------------------------------------------
// The page's geometry

// What it is worked out from: the page and its margins, the legends' width
// and the footer's height in pixels, and the layout choices.
struct TEntreesMiseEnPage {
  std::int32_t LargeurPage = 0, HauteurPage = 0;
  std::int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
  std::int32_t LargeurLegendes = 0;
  std::int32_t HauteurPied = 0;
  bool Portrait = false;
  bool HeuresEnAbscisse = false;  // the places across, the days as rows
  bool HoraireDansConseil = false;
  std::int32_t PremierePlace = 0, DernierePlace = 0;  // of the session's day, both printed
  std::int32_t JoursParPage = 1;
  std::int32_t Diviseur = 10;
};

// Lengths in pixels from the margins' top-left corner. Etat: 0 portrait
// with the days across, 1 portrait with the places across, 2 and 3 the
// same in landscape.
struct TMiseEnPage {
  std::int32_t Etat = 0;
  std::int32_t PremierePlace = 0, FinPlaces = 0, NombrePlaces = 1;
  std::int32_t JoursParPage = 1;
  std::int32_t W = 0, H = 0;   // usable width, and height above the footer
  std::int32_t T = 0;          // the titles' height
  std::int32_t YEnteteLigne = 0;  // the days' labels when the days are across
  std::int32_t GT = 0, GL = 0, GR = 0, GB = 0;  // the grid's sides
  std::int32_t LX = 0;         // the legends' x
  std::int32_t L = 0;          // the legends' width
  std::int32_t CW = 0, RH = 0;  // a column's width, a row's height
  std::int32_t Bande = 0;      // a day band's thickness
  std::int32_t EpaisseurMin = 0;
  std::int32_t YTitre2 = 0;    // the second title line
  std::int32_t XLimiteEntete = 0;
  bool HorairesDansConseils = false;  // forced when a single place is printed
  bool HeuresEnTravers() const { return Etat == 1 || Etat == 3; }

  friend bool operator==(const TMiseEnPage&, const TMiseEnPage&) = default;
};

// The settings' bounds (checked before every print) keep the counts it
// divides by at 1 or more.
TMiseEnPage CalculerMiseEnPage(const TEntreesMiseEnPage& e);

// ---------------------------------------------------------------------------
// The days printed

// A council of the session as the days read it: its course's place in the
// session, its length, whether it is placed, and whether the course is a
// parent.
struct TConseilSession {
  std::uint32_t Cours = 0;
  std::int32_t Place = 0, Duree = 0;
  bool EstPlace = false;
  bool Parent = false;
};

// A day printed: its offset from the first printed date counted in worked
// days, its date, its council courses in number order.
struct TJourPlanning {
  std::uint32_t Decalage = 0;
  TDateTime Date = 0;
  std::vector<std::uint32_t> Cours;
  friend bool operator==(const TJourPlanning&, const TJourPlanning&) = default;
};

// What the days are worked out from: the session's first date and the
// places of its day, the dates printed, the base's worked days.
struct TEntreesJours {
  TDateTime DebutSession = 0;
  std::int32_t DureeParJour = 1;
  TDateTime PremiereDate = 0, DerniereDate = 0;
  bool AvecJoursSansConseil = false;
  std::int32_t PremierePlace = 0, FinPlaces = 1;  // printed, the end excluded
  std::function<bool(TDateTime)> Ouvre;           // a worked day
};

// The worked days after the session's first date up to that date, both
// included.
std::int32_t JoursOuvresDepuisDebut(const TEntreesJours& e, TDateTime Date);
// The date of an offset: the first printed date advanced by that many
// worked days.
TDateTime DateDuDecalage(const TEntreesJours& e, std::uint32_t Decalage);
// Every day printed, in offset order: with the days without a council,
// each worked day of the dates; else the days whose councils meet the
// printed places (one that starts before them and ends after them too).
std::vector<TJourPlanning> JoursAImprimer(const TEntreesJours& e,
                                          const std::vector<TConseilSession>& Conseils);

// ---------------------------------------------------------------------------
// A day's councils

// A council cut to the printed places: its place in the session, its
// length, its course.
struct TElementJour {
  std::int32_t Place = 0, Longueur = 0;
  std::uint32_t Cours = 0;
  friend bool operator==(const TElementJour&, const TElementJour&) = default;
};
// The council at that place for that length cut to the printed places
// [Premiere, Fin) of a day of DureeParJour places; false when it is
// outside them.
bool CouperAuxPlaces(std::int32_t Place, std::int32_t Duree, std::int32_t DureeParJour,
                     std::int32_t Premiere, std::int32_t Fin, TElementJour& Element);

// Councils that overlap, in the order they opened: the span they cover,
// whether its end shows its time, their courses in number order.
struct TGroupeConseils {
  std::int32_t Debut = 0, Longueur = 0;
  bool HoraireFin = true;
  std::vector<std::uint32_t> Cours;
  friend bool operator==(const TGroupeConseils&, const TGroupeConseils&) = default;
};
// The groups of a day's councils taken in (place, course) order: each joins
// the first group it overlaps, else opens one, unless it ends beyond the
// session's places. A group that ends where another starts, or at the end
// of a day, shows its end time only when the times are discontinuous.
std::vector<TGroupeConseils> Regrouper(std::vector<TElementJour> Elements,
                                       std::int32_t PlacesDansSession, std::int32_t DureeParJour,
                                       bool HorairesDiscontinus);

// A council of a group as it is drawn.
struct TConseilPlace {
  std::uint32_t Cours = 0;
  std::int32_t Place = 0, Longueur = 0;
  std::uint8_t Semaine = 2;  // 0 week A, 1 week B, 2 every week, 3 fortnight
  std::int32_t Couloir = 1, Couloirs = 1, Largeur = 1;
  bool HoraireDebut = false, HoraireFin = false;
  std::int32_t DistanceDebut = 0, DistanceFin = 0;
  friend bool operator==(const TConseilPlace&, const TConseilPlace&) = default;
};
// The councils of a group laid in lanes, ordered by (week, place, length):
// each takes the first lane free over its places (councils that only touch
// share one), every one counts the lanes used, and each widens over the
// following lanes free over its places. The lanes' grid holds the day's
// half-places, however many places the session's day has. The time flags
// of councils starting or ending together become the times'
// discontinuity.
void RepartirEnCouloirs(std::vector<TConseilPlace>& Conseils, std::int32_t DureeParJour,
                        bool HorairesDiscontinus);

// A council's rectangle on the page, in the band of the day's row.
struct TRectangle {
  std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  friend bool operator==(const TRectangle&, const TRectangle&) = default;
};
TRectangle RectangleConseil(const TMiseEnPage& m, std::int32_t Rang, const TConseilPlace& c,
                            std::int32_t DureeParJour);

// ---------------------------------------------------------------------------
// The titles

// The second title line: the session's label, then its page's date, or
// its first and last dates, in brackets.
std::string SecondTitre(const std::string& Libelle, TDateTime Premiere, TDateTime Derniere);

// ---------------------------------------------------------------------------
// The run

// The planning of the current session on the destination the window
// chose: a last place before the first says so and draws nothing;
// otherwise the run under its wait window.
void ImprimerPlanningsConseils();
// The run itself (what the wait window runs).
void Imprimer();
// The geometry of the last run.
inline TMiseEnPage MiseEnPage;
// The pages the last run ended, and the boxes of its groups too large.
inline std::int32_t PagesImprimees = 0;
inline std::int32_t Debordements = 0;
// A group of more councils than this is drawn as one box.
inline constexpr std::size_t SeuilDebordement = 20;

void Initialiser();

}  // namespace zem::WinPrCPl

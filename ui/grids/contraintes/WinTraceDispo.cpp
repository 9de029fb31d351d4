/*
 * Turns mouse strokes on a week grid into painted cells, then into availability records, and fills
 * the occupations that the grids draw. A stroke runs through Commencer, then Etendre for the cells
 * reached, then Terminer; its owner then hands Zone() to EcrireTrace, EcrireTraceRessources or
 * EcrireTraceCours. A cell's index is day * places per day + place, so painting, removal tests and
 * records must agree on the number of places. The same flag bit can mean different things for a
 * resource and for a course, which is why brushes, removal tests and colours come in two versions.
 */
#include "ui/grids/contraintes/WinTraceDispo.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinRubri.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"

namespace zem {

// The empty cases must come first: the default empty rectangle is {0, 0, -1, -1}, and folding it
// into {3, 2, 4, 5} with min and max would give {0, 0, 4, 5} instead of leaving the other one
// unchanged.
TZoneTrace TZoneTrace::Union(const TZoneTrace& autre) const {
  if (EstVide()) return autre;
  if (autre.EstVide()) return *this;
  return {std::min(Left, autre.Left), std::min(Top, autre.Top), std::max(Right, autre.Right),
          std::max(Bottom, autre.Bottom)};
}

namespace WinTraceDispo {

namespace D = WinDisponibilite;

// Bit 28 is tested before bit 30, so a value holding both counts as a wish. A value with neither
// falls to the optional kind.
std::uint8_t GenreDuPinceau(std::uint32_t pinceau) {
  if (pinceau & Cellule::Bit28) return D::GD_Voeu;
  if (pinceau & Cellule::Bit30) return D::GD_IndisponibiliteDure;
  return D::GD_IndisponibiliteSouple;
}

// Any kind other than the first two maps to bit 30, so an unexpected value behaves as a hard
// unavailability.
std::uint32_t PinceauDuGenre(std::uint8_t genre) {
  switch (genre) {
    case D::GD_Voeu:
      return Cellule::Bit28;
    case D::GD_IndisponibiliteSouple:
      return Cellule::Bit29;
    default:
      return Cellule::Bit30;
  }
}

// With both halves edited, one half carrying the brush is enough to remove: a cell marked in A but
// not in B starts a removal over both. An index past a half's end counts as not carrying the
// brush.
bool TraceRetire(const TOccupation& occupation, std::size_t indice, std::uint32_t pinceau,
                 std::uint8_t periode) {
  const auto porte = [&](const std::vector<std::uint32_t>& moitie) {
    return indice < moitie.size() && (moitie[indice] & pinceau) != 0;
  };
  switch (periode) {
    case PeriodeA:
      return porte(occupation.A);
    case PeriodeB:
      return porte(occupation.B);
    default:
      return porte(occupation.A) || porte(occupation.B);
  }
}

bool TraceStandardRetire(std::uint32_t cellule, std::uint32_t pinceau) {
  // This is equality and not a bit test: a cell with bits 28 and 30 under a bit 30 brush does not
  // match, so the stroke adds. Bit 27 is dropped from the cell's side only, so the brush is
  // expected without it.
  return (Cellule::Drapeaux(cellule) & ~Cellule::Bit27) == (pinceau & Cellule::MasqueDrapeaux);
}

// The caller decides `retire` from the start cell before the call, and it stays fixed for the
// whole stroke, whatever the cells crossed later contain. Start and current cell are equal here,
// so the first rectangle is one cell.
void TTraceDispo::Commencer(TOccupation& occupation, int placesParJour, int jour, int place,
                            std::uint32_t pinceau, std::uint8_t periode, bool retire,
                            bool annulerAuRetour, bool cours) {
  cours_ = cours;
  // With 0 places per day, the index formula would send every day to the same cells.
  placesParJour_ = std::max(placesParJour, 1);
  jour0_ = jour_ = jour;
  place0_ = place_ = place;
  pinceau_ = pinceau;
  periode_ = periode;
  retire_ = retire;
  annulerAuRetour_ = annulerAuRetour;
  quittee_ = false;
  // The copy must precede the painting, otherwise Etendre would restore a start cell that is
  // already painted.
  copie_ = occupation;
  enCours_ = true;
  Peindre(occupation, Zone());
}

// Puts the two corners in order whatever the direction of the drag: a start at day 3, place 5 and
// a current cell at day 1, place 7 give {1, 5, 3, 7}. The corners survive Terminer, so the zone
// can still be read when the stroke is written.
TZoneTrace TTraceDispo::Zone() const {
  return {std::min(jour0_, jour_), std::min(place0_, place_), std::max(jour0_, jour_),
          std::max(place0_, place_)};
}

// Indices past the end of a half are skipped, but a place must stay below placesParJour_: with 10
// places per day, place 12 of day 1 would be index 22, which is place 2 of day 2.
void TTraceDispo::Peindre(TOccupation& occupation, const TZoneTrace& zone) const {
  const auto appliquer = [this](std::uint32_t& cellule) {
    if (cours_)
      cellule = retire_ ? WinDispo::EffacerDrapeauxCours(pinceau_, cellule, true)
                        : WinDispo::PeindreDrapeauxCours(pinceau_, cellule, true);
    else
      cellule = retire_ ? WinDispo::EffacerDrapeauxRessource(pinceau_, cellule, true)
                        : WinDispo::PeindreDrapeauxRessource(pinceau_, cellule, true);
  };
  for (int j = zone.Left; j <= zone.Right; ++j)
    for (int p = zone.Top; p <= zone.Bottom; ++p) {
      const auto i = static_cast<std::size_t>(j) * static_cast<std::size_t>(placesParJour_) +
                     static_cast<std::size_t>(p);
      // PeriodeAB passes both tests and paints the two halves; PeriodeA and PeriodeB each fail one
      // of them.
      if (periode_ != PeriodeB && i < occupation.A.size()) appliquer(occupation.A[i]);
      if (periode_ != PeriodeA && i < occupation.B.size()) appliquer(occupation.B[i]);
    }
}

// Restores the old rectangle from the copy, then paints the new one. From start (1, 2) with (3, 4)
// reached, moving back to (2, 2) restores days 1 to 3, places 2 to 4, paints days 1 to 2 at place
// 2, and returns {1, 2, 3, 4} so that the cells given up are redrawn too.
TZoneTrace TTraceDispo::Etendre(TOccupation& occupation, int jour, int place) {
  if (!enCours_ || (jour == jour_ && place == place_)) return {};
  // Stays true once set: coming back to the start cell does not clear it, which is how Terminer
  // tells a return from a plain click.
  if (jour != jour0_ || place != place0_) quittee_ = true;
  const TZoneTrace avant = Zone();
  jour_ = jour;
  place_ = place;
  // Only the cells of the old rectangle can differ from the copy.
  for (int j = avant.Left; j <= avant.Right; ++j)
    for (int p = avant.Top; p <= avant.Bottom; ++p) {
      const auto i = static_cast<std::size_t>(j) * static_cast<std::size_t>(placesParJour_) +
                     static_cast<std::size_t>(p);
      // Both sizes are tested because the occupation is passed in again at each call and need not
      // have the size of the copy.
      if (i < occupation.A.size() && i < copie_.A.size()) occupation.A[i] = copie_.A[i];
      if (i < occupation.B.size() && i < copie_.B.size()) occupation.B[i] = copie_.B[i];
    }
  Peindre(occupation, Zone());
  return avant.Union(Zone());
}

// A click that never left its start cell is written; one that left and came back is dropped if
// annulerAuRetour_ was asked for. A second call returns false. The copy is released, while the
// brush, the period and the mode remain readable for the writing.
bool TTraceDispo::Terminer() {
  if (!enCours_) return false;
  enCours_ = false;
  copie_ = {};
  return !(annulerAuRetour_ && quittee_ && jour_ == jour0_ && place_ == place0_);
}

bool EcrireTrace(std::uint8_t genreArticle, std::uint32_t numero, std::uint8_t genre,
                 const TZoneTrace& zone, int placesParJour, bool ajoute,
                 const TypeDomaineHebdomadaire& semaines) {
  // Nothing to write counts as success, not as failure.
  if (zone.EstVide() || zone.Left < 0 || zone.Top < 0 || semaines.Vide()) return true;
  bool ok = true;
  for (int j = zone.Left; j <= zone.Right; ++j) {
    // One range per day, since the rectangle's rows do not follow on from one day to the next:
    // with 10 places per day, days 1 to 2 and places 3 to 5 give the ranges 13 to 15 and 23 to 25.
    const auto premiere = static_cast<std::uint32_t>(j * placesParJour + zone.Top);
    const auto derniere = static_cast<std::uint32_t>(j * placesParJour + zone.Bottom);
    // The call stands to the left of &&, so the remaining days are still written after one has
    // failed; `ok` only remembers the failure.
    ok =
        (ajoute ? D::AjouterDisponibilite(genreArticle, numero, genre, premiere, derniere, semaines)
                : D::RetirerDisponibilite(genreArticle, numero, genre, premiere, derniere,
                                          semaines)) &&
        ok;
  }
  return ok;
}

TypeDomaineHebdomadaire SemainesDePeriode(std::uint8_t periode) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  switch (periode) {
    case PeriodeA:
      return infos.SemainesQ1 * annee;
    case PeriodeB:
      return infos.SemainesQ2 * annee;
    default:
      return infos.SemainesAnnee * annee;
  }
}

int PlacesParJour() {
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParJour, 1);
}

// Week sets are compared rather than a setting read. If the base has no weeks at all, the sets are
// all empty and equal, and the answer is also true.
bool SansQuinzaines() {
  const TypeDomaineHebdomadaire toutes = SemainesDePeriode(PeriodeAB);
  return SemainesDePeriode(PeriodeA) == toutes || SemainesDePeriode(PeriodeB) == toutes;
}

std::vector<TRessourceChoisie> RessourcesSelectionnees(std::uint8_t genreListe) {
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  std::vector<TRessourceChoisie> ressources;
  // Used when the list has no conversion of its own. A list kind not named here has no resource
  // genre, so its items are dropped and the result is empty.
  const auto genreDeListe = [genreListe](std::uint32_t& genre) {
    switch (genreListe) {
      case 2:
        genre = 0;
        return true;
      case 3:
        genre = 2;
        return true;
      case 5:
        genre = 1;
        return true;
      case 6:
        genre = 4;
        return true;
      default:
        return false;
    }
  };
  for (std::uint32_t p = 1; p <= infos.Selection.Nombre; ++p) {
    // Selection positions count from 1. The item itself serves as record number unless the
    // conversion replaces it.
    const std::uint32_t element = infos.Selection.Valeur(p);
    std::uint32_t numero = element, genre = 0;
    const bool connu = infos.ElementVersRessource
                           ? infos.ElementVersRessource(element, numero, genre)
                           : genreDeListe(genre);
    // The genre is checked against its bound before being narrowed to eight bits, so a large value
    // cannot wrap into a valid genre.
    if (connu && genre < NombreGenresRessource && numero != 0)
      ressources.emplace_back(static_cast<std::uint8_t>(genre), numero);
  }
  return ressources;
}

// A room counts only when it is the owner of its own availabilities; groups and parts of classes
// fall through to false.
bool RessourceEditable(const TRessourceChoisie& r) {
  switch (static_cast<TGenreRessource>(r.first)) {
    case TGenreRessource::Professeur:
    case TGenreRessource::Classe:
      return true;
    case TGenreRessource::Salle:
      return D::ProprietaireDesDisponibilites(r.first, r.second) == r.second;
    default:
      break;
  }
  return false;
}

// One editable resource is enough, and an empty list gives false.
bool SelectionEditable(const std::vector<TRessourceChoisie>& ressources, std::uint8_t genreListe) {
  const bool ecranDesGroupes = genreListe == 5;
  return std::any_of(ressources.begin(), ressources.end(), [ecranDesGroupes](const TRessourceChoisie& r) {
    if (ecranDesGroupes && r.first == OctetDe(TGenreRessource::Classe)) return false;
    return RessourceEditable(r);
  });
}

bool EcrireTraceRessources(const std::vector<TRessourceChoisie>& ressources, const TZoneTrace& zone,
                           std::uint32_t pinceau, bool ajoute, std::uint8_t periode) {
  // Places per day and weeks are computed once, so all the resources receive the same ranges.
  // Resources that are not editable are skipped without counting as failures.
  const int ppj = PlacesParJour();
  const TypeDomaineHebdomadaire semaines = SemainesDePeriode(periode);
  bool ok = true;
  // A part of a class, or a group, carries no availabilities of its own: the
  // stroke goes to the editable resources only, each into its own records.
  for (const TRessourceChoisie& r : ressources)
    if (RessourceEditable(r))
      ok = EcrireTrace(D::GenreArticleDeGenreRessource(r.first), r.second, GenreDuPinceau(pinceau),
                       zone, ppj, ajoute, semaines) &&
           ok;
  return ok;
}

void RemplirOccupation(const std::vector<TRessourceChoisie>& ressources, TOccupation& occupation,
                       bool& comptage) {
  RemplirOccupationSemaines(ressources, TypeDomaineHebdomadaire::Intervalle(1, 52), occupation,
                            comptage);
}

void RemplirOccupationSemaines(const std::vector<TRessourceChoisie>& ressources,
                               const TypeDomaineHebdomadaire& annee, TOccupation& occupation,
                               bool& comptage) {
  // With an empty list, the caller gets this fresh occupation and a false count mode.
  WinDispo::CreerOccupation(occupation);
  comptage = false;
  bool premier = true;
  for (const TRessourceChoisie& r : ressources) {
    // Declared inside the loop so that nothing loaded for one resource carries over to the next.
    TZemAnnuelRessource annuel;
    const bool partie = r.first == OctetDe(TGenreRessource::PartieDeClasse);
    if (r.first == OctetDe(TGenreRessource::Groupe)) {
      annuel.AjouterCoursRessource(r.first, r.second, true, annee, 0, false);
      annuel.AjouterIndisponibilitesRessource(r.first, r.second, annee, true);
    } else {
      annuel.AjouterRessource(r.first, r.second, !partie, annee, 0, false);
    }
    TOccupation t;
    WinDispo::CreerOccupation(t);
    annuel.VersOccupation(t, annee);
    comptage = annuel.ModeComptage();
    // The first resource is moved in whole; the following ones are merged under the count mode
    // just read from their own `annuel`.
    if (premier)
      occupation = std::move(t);
    else
      WinDispo::AjouterOccupation(comptage, t, occupation);
    premier = false;
  }
}

// Flags of several records accumulate on a place, but bit 27 is set or cleared by the last record
// visited. A hard record covering W followed by a wish covering part of it leaves bits 30 and 28
// without bit 27, so the place is drawn hatched.
void RemplirOccupationStandard(std::uint8_t genreArticle, std::uint32_t numero,
                               const TypeDomaineHebdomadaire& w, TOccupation& occupation) {
  WinDispo::CreerOccupation(occupation);
  D::ParcourirDisponibilitesArticle(
      genreArticle, numero,
      [&](void*) {
        const TDisponibilite& r = *D::Unite().Tampon();
        // Kinds above the hard one are capped to it before the flag is chosen.
        const std::uint32_t drapeau =
            PinceauDuGenre(std::min<std::uint8_t>(r.GenreDisponibilite, D::GD_IndisponibiliteDure));
        const bool entier = w.Inclus(r.DomaineDisponibilite);
        for (std::uint32_t p = r.PlaceDebut; p <= r.PlaceFin && p < occupation.A.size(); ++p) {
          std::uint32_t& c = occupation.A[p];
          c |= drapeau;
          c = entier ? (c | Cellule::Bit27) : (c & ~Cellule::Bit27);
        }
        return false;
      },
      nullptr, false, w);
}

// With bits 27, 28 and 30, the result is one solid fill in the hard colour; with 28 and 30 alone,
// both sets of lines are drawn. With no flag at all the cell is still called hatched, but its
// colours all equal `sansTrait`, so nothing shows.
TCouleursDispo CouleursDispo(std::uint32_t drapeaux, std::uint32_t sansTrait) {
  const WinDispo::TCouleursCellules& c = WinDispo::Couleurs;
  TCouleursDispo r;
  r.Fond = r.Souple = r.Voeu = r.Dure = sansTrait;
  if (drapeaux & Cellule::Bit27) {
    if (drapeaux & Cellule::Bit30)
      r.Fond = c.DureEntiere;
    else if (drapeaux & Cellule::Bit29)
      r.Fond = c.SoupleEntiere;
    else if (drapeaux & Cellule::Bit28)
      r.Fond = c.VoeuEntier;
    return r;
  }
  r.Hachuree = true;
  if (drapeaux & Cellule::Bit29) r.Souple = c.Souple;
  if (drapeaux & Cellule::Bit28) r.Voeu = c.Voeu;
  if (drapeaux & Cellule::Bit30) r.Dure = c.Dure;
  return r;
}

// From 13 pixels up, size plus phase is a multiple of 12: 30 gives 6, and 24 gives 12. Below that,
// the phase is what remains of 12 after fitting in whole cells: 5 gives 2. The first test also
// avoids a modulo by zero.
int PhaseHachures(int taille) {
  if (taille <= 0) return 0;
  return taille < 13 ? 12 % taille : 12 - taille % 12;
}

// The order of strength differs from that of CouleursDispo: with bits 26, 29 and 30, the fill
// takes the wish colour, because the wish is tested after the hard mark. Keep the order of these
// tests.
TCouleursDispo CouleursDispoCours(std::uint32_t drapeaux, std::uint32_t sansTrait) {
  const WinDispo::TCouleursCellules& c = WinDispo::Couleurs;
  TCouleursDispo r;
  r.Fond = r.Souple = r.Voeu = r.Dure = sansTrait;
  if (drapeaux & Cellule::Bit26) {
    // The last mark set wins.
    if (drapeaux & Cellule::Bit30) r.Fond = c.DureEntiere;
    if (drapeaux & Cellule::Bit25) r.Fond = c.SoupleEntiere;
    if (drapeaux & Cellule::Bit29) r.Fond = c.VoeuEntier;
    if (drapeaux & Cellule::Bit24) r.Fond = CouleurMarqueCours;
    if (drapeaux & (Cellule::Bit27 | Cellule::Bit28)) {
      r.Hachuree = true;
      r.Souple = 0xFFFFFF;
      r.Voeu = r.Dure = r.Fond;
    }
    return r;
  }
  r.Hachuree = true;
  if (drapeaux & Cellule::Bit25) r.Souple = c.Souple;
  if (drapeaux & Cellule::Bit29) r.Voeu = c.Voeu;
  // The dark mark and the hard mark share one set of lines, so bit 24 hides bit 30 here.
  if (drapeaux & Cellule::Bit24)
    r.Dure = CouleurMarqueCours;
  else if (drapeaux & Cellule::Bit30)
    r.Dure = c.Dure;
  return r;
}

// Returns the program's shared selection, reset at the start, so references to it taken earlier
// see the new contents. If the course table is not open, it comes back empty.
TSelectionCours& RemplirSelectionCours() {
  TSelectionCours& s = WinRubri::SelectionCourante();
  WinRubri::ReinitialiserSelection(s);
  const TypeInfosListe& infos = WinAffichage::InfosListe(7);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  if (!WinCours::Unite().Handle()) return s;
  // Taken before the loop because AllerA moves the position of the shared course table.
  TGardePosition garde(WinCours::Unite());
  for (std::uint32_t p = 1; p <= infos.Selection.Nombre; ++p) {
    const std::uint32_t element = infos.Selection.Valeur(p);
    std::uint32_t cours = element, genre = 0;
    if (infos.ElementVersRessource && !infos.ElementVersRessource(element, cours, genre)) continue;
    // Item 0 and courses whose record is not found are left out of the selection.
    if (cours != 0 && WinCours::Unite().AllerA(cours))
      WinRubri::AjouterCoursASelection(cours, false, s, annee);
  }
  // Must follow the loop, since the marks are worked out from all the courses gathered.
  WinRubri::CalculerOccupationsSelection(s);
  return s;
}

bool SelectionCoursEditable(const TSelectionCours& s) {
  if (!WinCours::Unite().Handle() || WinCours::Unite().Nombre() == 0) return false;
  for (std::uint32_t i = 1; i <= s.Cours.Nombre; ++i)
    if (!WinCours::EstCoursFils(s.Cours.Valeur(i))) return true;
  return false;
}

bool TraceCoursRetire(const TOccupation& occupation, std::size_t indice,
                      std::uint32_t pinceauCours) {
  if (indice >= occupation.A.size()) return false;
  // Keeps bits 24 to 30 and then drops bit 24, so neither the low bits nor the dark mark can make
  // a stroke remove. Reading the A half is enough because course strokes paint both halves.
  const std::uint32_t cellule = occupation.A[indice] & 0x7F000000u & ~Cellule::Bit24;
  return (cellule & pinceauCours) != 0;
}

void EcrireTraceCours(const TSelectionCours& s, const TZoneTrace& zone, std::uint8_t genre,
                      bool ajoute, int& reussis, int& partiels) {
  // Cleared before the early return, so an empty stroke reports 0 and 0 rather than the counts of
  // the previous one.
  reussis = partiels = 0;
  if (zone.EstVide() || s.Cours.Nombre == 0) return;
  TGardePosition garde(WinCours::Unite());
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  if (ajoute)
    D::AjouterDisponibiliteCoursJours(s.Cours, genre, annee, zone.Left, zone.Right, zone.Top,
                                      zone.Bottom, reussis, partiels);
  else
    D::RetirerDisponibiliteCoursJours(s.Cours, genre, annee, zone.Left, zone.Right, zone.Top,
                                      zone.Bottom, reussis, partiels);
}

// On false, the output arguments are left untouched. For a child course, its own place is an
// offset: a parent at 20 and a child at 2 give a first place of 22.
bool PlacesDuCours(std::uint32_t cours, std::int64_t& premiere, std::int32_t& duree,
                   std::uint8_t& semaine) {
  TCours c{};
  if (!WinCours::Unite().Handle() || !WinCours::Unite().CopierArticle(cours, &c)) return false;
  premiere = c.Place;
  if (c.Parente == WinCours::CoursFils) {
    TCours pere{};
    if (WinCours::Unite().CopierArticle(c.CoursPere, &pere)) premiere += pere.Place;
  }
  duree = c.Duree;
  semaine = c.Periode;
  return true;
}

}  // namespace WinTraceDispo
}  // namespace zem

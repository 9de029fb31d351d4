/*
 * Works out what takes up each place of a resource's week, either week by week over a year or
 * folded straight into A and B halves, and edits the flags of single cells. Both ways walk the
 * resource's relations and read whichever record the walk has made current in WinCours and
 * WinDisponibilite, so a callback depends on that record staying put until it has read it. The
 * annual way can be folded into halves afterwards; the direct way fills a temporary occupation per
 * resource and then merges it. A course being moved on a grid counts at its tentative place in the
 * annual way, while the direct way can leave courses out through CoursExclu.
 */
#include "model/courses/WinDispo.h"

#include <algorithm>
#include <cstring>

#include "framework/Crochets.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem {

namespace DispoAnnuel {

using TDomaine = TypeDomaineHebdomadaire;
namespace RCR = WinRelationCoursRessource;
constexpr std::uint8_t GenreGroupe = 1, GenreClasse = 2, GenrePartie = 3, GenreSalle = 4;

std::uint32_t PlacesSemaine() {
  // A negative size becomes 0 before the cast, which would otherwise turn it into a huge column
  // count. With 0 the grids and occupations are empty and their loops do nothing.
  const std::int32_t p = WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParSemaine;
  return p > 0 ? static_cast<std::uint32_t>(p) : 0;
}

// The places of the week of the main base, beyond which a course is not placed.
std::int64_t PlacesSemainePrincipale() {
  // Kept signed and 64 bits wide so that callers can compare it with place + duration without
  // wrapping. A limit of 0 or less rejects every course.
  return WinPreference::DimensionsGrille(0).PlacesParSemaine;
}

// The resource and those linked to it, each given to the action until it answers true.
void VisiterLiees(std::uint8_t genre, std::uint32_t numero,
                  const std::function<void(std::uint8_t, std::uint32_t)>& action) {
  // Without this service only the resource itself is visited, and nothing linked to it is
  // gathered.
  if (RCR::Services.ParcourirRessourcesLiees) {
    RCR::Services.ParcourirRessourcesLiees(genre, numero, false, false,
                                           [&](std::uint8_t g, std::uint32_t n) {
                                             // The action has no result, so the wrapper answers
                                             // false each time and lets the walk go on.
                                             action(g, n);
                                             return false;
                                           });
  } else {
    action(genre, numero);
  }
}

// The owner of the availabilities of a resource, as a resource (genre, number).
void Proprietaire(std::uint8_t& genre, std::uint32_t& numero) {
  // A part of a class answers with its class, and a room with whatever owner WinDisponibilite
  // gives it. Other kinds pass unchanged. Callers test the number for 0 afterwards.
  if (genre == GenrePartie) {
    genre = GenreClasse;
    numero = WinPartieDeClasse::ClassePartieDeClasse(numero);
  } else if (genre == GenreSalle) {
    numero = WinDisponibilite::ProprietaireDesDisponibilites(genre, numero);
  }
}

// The place, duration and weeks of the current course, or the tentative ones
// of the course being moved on a grid.
void PlaceDuCoursCourant(std::int64_t& place, std::int64_t& duree, TDomaine& semaines) {
  // Reads the current record of WinCours, so it belongs inside a walk over courses. The stored
  // values are set first and replaced only when the moved course is this very one.
  const TCours& c = *WinCours::Unite().Tampon();
  place = WinCours::PlaceCoursCourant();
  duree = c.Duree;
  semaines = c.DomaineCours;
  std::uint32_t deplace = 0;
  std::int32_t p = 0, d = 0;
  TDomaine s;
  if (WinDispo::Services.CoursDeplace && WinDispo::Services.CoursDeplace(deplace, p, d, s) &&
      deplace == WinCours::Unite().NumeroCourant()) {
    // The tentative place of a child is relative to its parent, so the parent's place is added.
    // The sum is capped at the week size: with 100 places, a parent at 95 and a child at 10 give
    // 100, which AjouterCours then rejects as outside the week.
    place = p;
    if (c.Parente == WinCours::CoursFils)
      place = std::min<std::int64_t>(
          std::int64_t{WinCours::Unite().Valeur(c.CoursPere, &TCours::Place)} + p,
          PlacesSemainePrincipale());
    duree = d;
    semaines = s;
  }
}

// value + 1 in count mode; otherwise the course, or a conflict when another is there.
std::uint32_t Occuper(std::uint32_t cellule, std::uint32_t cours, bool comptage) {
  const std::uint32_t v = Cellule::Valeur(cellule), f = Cellule::Drapeaux(cellule);
  // The count stops at the greatest value a cell can hold; one more would carry into the flag
  // bits.
  if (comptage) return f | std::min<std::uint32_t>(v + 1, Cellule::MasqueValeur);
  return f | (v != 0 ? Cellule::Conflit : cours);
}

}  // namespace DispoAnnuel

// ---------------------------------------------------------------------------
// TZemAnnuel

TZemAnnuel::TZemAnnuel(std::int32_t colonnes)
    : colonnes_(colonnes > 0 ? static_cast<std::uint32_t>(colonnes) : DispoAnnuel::PlacesSemaine()),
      cellules_(NombreLignes * colonnes_, 0) {}

void TZemAnnuel::Vider(std::int32_t ligne) {
  if (ligne == -1)
    std::fill(cellules_.begin(), cellules_.end(), 0);
  else if (ligne >= 0 && static_cast<std::uint32_t>(ligne) < NombreLignes)
    std::fill_n(cellules_.begin() + static_cast<std::ptrdiff_t>(ligne * colonnes_), colonnes_, 0);
}

// The vector gets its size in the constructor and is only refilled afterwards, so the pointer
// stays valid as long as the grid. It is null outside the grid.
std::uint32_t* TZemAnnuel::Adresse(std::uint32_t ligne, std::uint32_t colonne) {
  // The column needs its own test: with 60 columns, row 1 column 60 would otherwise land on row 2
  // column 0.
  if (ligne >= NombreLignes || colonne >= colonnes_) return nullptr;
  return &cellules_[ligne * colonnes_ + colonne];
}

std::uint32_t TZemAnnuel::Cellule(std::uint32_t ligne, std::uint32_t colonne) const {
  if (ligne >= NombreLignes || colonne >= colonnes_) return 0;
  return cellules_[ligne * colonnes_ + colonne];
}

void TZemAnnuel::FixerCellule(std::uint32_t ligne, std::uint32_t colonne, std::uint32_t cellule) {
  if (std::uint32_t* c = Adresse(ligne, colonne)) *c = cellule;
}

std::uint32_t TZemAnnuel::ValeurCellule(std::uint32_t ligne, std::uint32_t colonne) const {
  return Cellule::Valeur(Cellule(ligne, colonne));
}

std::uint32_t TZemAnnuel::DrapeauxCellule(std::uint32_t ligne, std::uint32_t colonne) const {
  return Cellule::Drapeaux(Cellule(ligne, colonne));
}

void TZemAnnuel::FixerValeurCellule(std::uint32_t ligne, std::uint32_t colonne,
                                    std::uint32_t valeur) {
  // The value is joined in without a mask, so it must fit in the value bits; the flags of
  // FixerDrapeauxCellule, by contrast, are masked.
  if (std::uint32_t* c = Adresse(ligne, colonne)) *c = valeur | Cellule::Drapeaux(*c);
}

void TZemAnnuel::FixerDrapeauxCellule(std::uint32_t ligne, std::uint32_t colonne,
                                      std::uint32_t drapeaux) {
  if (std::uint32_t* c = Adresse(ligne, colonne))
    *c = Cellule::Valeur(*c) | (drapeaux & Cellule::MasqueDrapeaux);
}

void TZemAnnuel::CopierJourDeLigne(std::uint32_t ligne, std::uint32_t jour,
                                   std::uint32_t placesParJour, std::uint32_t* tampon) const {
  if (!tampon) return;
  // Days count from 0: day 2 with 10 places a day copies columns 20 to 29. The buffer must hold
  // placesParJour cells, and places beyond the grid are written as 0.
  for (std::uint32_t p = 0; p < placesParJour; ++p)
    tampon[p] = Cellule(ligne, jour * placesParJour + p);
}

// ---------------------------------------------------------------------------
// TZemAnnuelRessource

void TZemAnnuelRessource::Vider(std::int32_t ligne) {
  TZemAnnuel::Vider(ligne);
  // Emptying a single row also resets these for the whole grid. The kind of resource and the
  // choice made by CompterLesCours survive.
  comptage_ = false;
  ressource_ = 0;
  ajoutees_ = 0;
}

void TZemAnnuelRessource::Ajouter(std::uint8_t genre, std::uint32_t numero, bool liees,
                                  const TypeDomaineHebdomadaire& w, std::uint32_t coursPereExclu,
                                  bool extraitsSeulement, bool indisponibilites, bool cours) {
  // Every public way of adding ends up here. Cells are added to what the grid already holds, so
  // several calls pile up until Vider.
  ++ajoutees_;
  ressource_ = numero;
  genre_ = genre;
  // Decided anew at each call from the resource asked for, not from the linked ones, and before
  // any cell is written. A room of 3 occurrences gets counts, a room of 1 gets course numbers.
  // VersOccupation later uses the mode left by the last call.
  comptage_ = compterToujours_ || (genre == DispoAnnuel::GenreSalle &&
                                   DispoAnnuel::RCR::NombreDOccurencesRessource(genre, numero) > 1);
  const auto visiter = [&](std::uint8_t g, std::uint32_t n) {
    // Groups contribute courses only; their availabilities are not looked up.
    if (indisponibilites && g != DispoAnnuel::GenreGroupe) AjouterIndisponibilites(g, n, w);
    if (cours) AjouterCours(g, n, w, coursPereExclu, extraitsSeulement);
  };
  if (liees)
    DispoAnnuel::VisiterLiees(genre, numero, visiter);
  else
    visiter(genre, numero);
}

void TZemAnnuelRessource::AjouterIndisponibilites(std::uint8_t genre, std::uint32_t numero,
                                                  const TypeDomaineHebdomadaire& w) {
  // genre and numero are local copies, so the switch to the owner does not reach the courses read
  // afterwards for the same resource.
  DispoAnnuel::Proprietaire(genre, numero);
  if (numero == 0) return;
  WinDisponibilite::ParcourirDisponibilitesArticle(
      WinDisponibilite::GenreArticleDeGenreRessource(genre), numero,
      [&](void*) {
        const TDisponibilite& r = *WinDisponibilite::Unite().Tampon();
        const std::uint32_t drapeau =
            r.GenreDisponibilite == WinDisponibilite::GD_Voeu                    ? Cellule::Bit28
            : r.GenreDisponibilite == WinDisponibilite::GD_IndisponibiliteSouple ? Cellule::Bit29
            : r.GenreDisponibilite == WinDisponibilite::GD_IndisponibiliteDure   ? Cellule::Bit30
                                                                                 : 0;
        // Any other kind of availability leaves no mark on the grid.
        if (drapeau == 0) return false;
        // Only the weeks that the availability and the requested period share are marked.
        const TypeDomaineHebdomadaire s = r.DomaineDisponibilite * w;
        // The last place is cut to the grid: PlaceFin 120 with 100 columns gives 99. With no
        // columns it gives 0, and the Colonnes() test in the loop below then keeps Adresse's null
        // from being dereferenced.
        const std::uint32_t fin = std::min(r.PlaceFin, Colonnes() ? Colonnes() - 1 : 0);
        for (int i = 1; i <= 52; ++i) {
          if (!s.Contient(i)) continue;
          for (std::uint32_t p = r.PlaceDebut; p <= fin && Colonnes(); ++p) {
            *Adresse(static_cast<std::uint32_t>(i), p) |= drapeau;
            *Adresse(0, p) |= drapeau;
          }
        }
        return false;
      },
      nullptr, false, w);
}

void TZemAnnuelRessource::AjouterCours(std::uint8_t genre, std::uint32_t numero,
                                       const TypeDomaineHebdomadaire& w,
                                       std::uint32_t coursPereExclu, bool extraitsSeulement) {
  // The limit comes from the main base while the columns may come from the current one, so the two
  // can differ; hence the null test on each cell further down.
  const std::int64_t limite = DispoAnnuel::PlacesSemainePrincipale();
  DispoAnnuel::RCR::ParcourirCoursDeRessource(
      genre, numero, WinCours::Enseignement,
      [&](void*) {
        const TCours& c = *WinCours::Unite().Tampon();
        if (extraitsSeulement && !c.EstExtrait) return false;
        // A parent split into children is skipped, and its children are placed as courses of their
        // own.
        if (c.Parente == WinCours::CoursPereDeFils) return false;
        // Children of the excluded parent are skipped, whatever their place; 0 excludes nobody.
        if (coursPereExclu != 0 && c.Parente == WinCours::CoursFils &&
            c.CoursPere == coursPereExclu)
          return false;
        std::int64_t place = 0, duree = 0;
        TypeDomaineHebdomadaire semaines;
        DispoAnnuel::PlaceDuCoursCourant(place, duree, semaines);
        // A course whose last place leaves the week is dropped whole. With a limit of 100, place
        // 98 and duration 2 end at 99 and are kept; duration 3 ends at 100 and is refused.
        if (place < 0 || place >= limite || place + duree - 1 >= limite) return false;
        semaines *= w;
        // The relation is current during this walk, and the resource may take part in the course
        // for only some of its weeks.
        semaines *= DispoAnnuel::RCR::Unite().Tampon()->DomaineRelation;
        const std::uint32_t cours = WinCours::Unite().NumeroCourant();
        for (int i = 1; i <= 52; ++i) {
          if (!semaines.Contient(i)) continue;
          for (std::int64_t p = place; p < place + duree; ++p) {
            std::uint32_t* cellule =
                Adresse(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(p));
            if (!cellule) continue;
            *cellule = DispoAnnuel::Occuper(*cellule, cours, comptage_);
            // Row 0 keeps the greatest value found in any week, not a merge of the weeks. Course
            // 12 in week 3 and course 40 in week 4 leave 40 there; a conflict shows only if some
            // week has one, its mark being above every course number. The column was just checked,
            // so this address is not null.
            std::uint32_t* annee = Adresse(0, static_cast<std::uint32_t>(p));
            if (Cellule::Valeur(*annee) < Cellule::Valeur(*cellule))
              *annee = Cellule::Drapeaux(*annee) | Cellule::Valeur(*cellule);
          }
        }
        return false;
      },
      nullptr, false, false, false, w);
}

void TZemAnnuelRessource::AjouterRessource(std::uint8_t genre, std::uint32_t numero, bool liees,
                                           const TypeDomaineHebdomadaire& w,
                                           std::uint32_t coursPereExclu, bool extraitsSeulement) {
  Ajouter(genre, numero, liees, w, coursPereExclu, extraitsSeulement, true, true);
}

void TZemAnnuelRessource::AjouterRessourceCourante(std::uint8_t genre, bool liees,
                                                   const TypeDomaineHebdomadaire& w,
                                                   std::uint32_t coursPereExclu) {
  // With no unit for the kind, the number passed on is 0.
  TUniteTable* u = DispoAnnuel::RCR::UniteDuGenre(genre);
  AjouterRessource(genre, u ? u->NumeroCourant() : 0, liees, w, coursPereExclu, false);
}

void TZemAnnuelRessource::AjouterCoursRessource(std::uint8_t genre, std::uint32_t numero,
                                                bool liees, const TypeDomaineHebdomadaire& w,
                                                std::uint32_t coursPereExclu,
                                                bool extraitsSeulement) {
  Ajouter(genre, numero, liees, w, coursPereExclu, extraitsSeulement, false, true);
}

void TZemAnnuelRessource::AjouterIndisponibilitesRessource(std::uint8_t genre, std::uint32_t numero,
                                                           const TypeDomaineHebdomadaire& w,
                                                           bool liees) {
  // This still passes through Ajouter, so it counts as an addition and sets the count mode again
  // even though no course is read.
  Ajouter(genre, numero, liees, w, 0, false, true, false);
}

void TZemAnnuelRessource::VersOccupation(TOccupation& occupation,
                                         const TypeDomaineHebdomadaire& w) const {
  // Whatever the occupation held is discarded, and its size becomes that of the grid.
  occupation.A.assign(Colonnes(), 0);
  occupation.B.assign(Colonnes(), 0);
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // These tell a half that has met no week yet from one whose first week had no flags; both would
  // otherwise look like 0.
  bool premiereA = true, premiereB = true;
  for (int i = 1; i <= 52; ++i) {
    if (!w.Contient(i)) continue;
    std::vector<std::uint32_t>* cible = nullptr;
    bool* premiere = nullptr;
    // A week found in both sets goes to the A half, and a week in neither is ignored.
    if (infos.SemainesQ1.Contient(i)) {
      cible = &occupation.A;
      premiere = &premiereA;
    } else if (infos.SemainesQ2.Contient(i)) {
      cible = &occupation.B;
      premiere = &premiereB;
    } else {
      continue;
    }
    for (std::uint32_t j = 0; j < Colonnes(); ++j) {
      const std::uint32_t c = Cellule(static_cast<std::uint32_t>(i), j);
      const std::uint32_t v = Cellule::Valeur(c);
      std::uint32_t f = Cellule::Drapeaux(c);
      std::uint32_t& t = (*cible)[j];
      std::uint32_t vt = Cellule::Valeur(t), ft = Cellule::Drapeaux(t);
      // Counts keep the busiest week: 2 and 3 give 3. Course numbers must agree across the weeks:
      // 12 and 12 stay 12, while 12 and 40 give a conflict, unlike row 0 of the grid.
      if (comptage_)
        vt = std::max(vt, v);
      else if (v != 0)
        vt = vt == 0 ? v : (vt != v ? Cellule::Conflit : vt);
      // Bit27 says that the flags hold in all the folded weeks. It is set on each flagged week and
      // removed as soon as two weeks differ. Bit30 in week 1 alone starts as Bit30 with Bit27; a
      // week 3 without flags then leaves Bit30 only, and later weeks cannot bring Bit27 back.
      if (f != 0) f |= Cellule::Bit27;
      if (*premiere)
        ft = f;
      else if (f != ft)
        ft = (f | ft) & ~Cellule::Bit27;
      t = ft | vt;
    }
    *premiere = false;
  }
}

// ---------------------------------------------------------------------------
// WinDispo

namespace WinDispo {

using namespace DispoAnnuel;

void DecomposerCellule(std::uint32_t cellule, std::uint32_t& valeur, std::uint32_t& drapeaux) {
  valeur = Cellule::Valeur(cellule);
  drapeaux = Cellule::Drapeaux(cellule);
}

std::uint32_t ComposerCellule(std::uint32_t drapeaux, std::uint32_t valeur,
                              std::uint32_t& cellule) {
  // The two parts are joined unmasked, so each must already stay within its own bits. The finished
  // cell goes to the reference; the returned number is only the flags.
  cellule = drapeaux | valeur;
  return drapeaux;
}

void DecomposerCelluleDiagnostic(std::uint32_t cellule, std::uint32_t& drapeaux, bool& bit28,
                                 std::uint32_t& valeur) {
  DecomposerCellule(cellule, valeur, drapeaux);
  bit28 = (cellule & Cellule::Bit28) != 0;
}

void ComposerCelluleDiagnostic(std::uint32_t drapeaux, bool bit28, std::uint32_t valeur,
                               std::uint32_t& cellule) {
  // Passing false for bit28 does not clear a Bit28 already present in drapeaux.
  cellule = drapeaux | valeur | (bit28 ? Cellule::Bit28 : 0);
}

void CreerOccupation(TOccupation& occupation) {
  // Sized by the base current at the time of the call; earlier contents are lost.
  occupation.A.assign(PlacesSemaine(), 0);
  occupation.B.assign(PlacesSemaine(), 0);
}

void LibererOccupation(TOccupation& occupation) {
  // clear alone would keep the memory reserved, hence the request to shrink.
  occupation.A.clear();
  occupation.A.shrink_to_fit();
  occupation.B.clear();
  occupation.B.shrink_to_fit();
}

void ViderOccupation(TOccupation& occupation) {
  // The sizes stay, so the occupation can be filled again without being created anew.
  std::fill(occupation.A.begin(), occupation.A.end(), 0);
  std::fill(occupation.B.begin(), occupation.B.end(), 0);
}

void CopierOccupation(const TOccupation& source, TOccupation& cible) {
  cible.A = source.A;
  cible.B = source.B;
}

namespace {

// Each place of both halves (the places both occupations have).
template <class F>
void PlaceParPlace(const TOccupation& a, const TOccupation& b, F&& f) {
  // Stopping at the shorter half lets occupations of different sizes, or unallocated ones, be
  // compared; extra places are ignored.
  for (std::size_t p = 0; p < std::min(a.A.size(), b.A.size()); ++p) f(a.A[p], b.A[p], p, true);
  for (std::size_t p = 0; p < std::min(a.B.size(), b.B.size()); ++p) f(a.B[p], b.B[p], p, false);
}

// Chosen when the second occupation can be modified; the action then receives the target cell by
// reference and may rewrite it.
template <class F>
void PlaceParPlace(const TOccupation& source, TOccupation& cible, F&& f) {
  for (std::size_t p = 0; p < std::min(source.A.size(), cible.A.size()); ++p)
    f(source.A[p], cible.A[p]);
  for (std::size_t p = 0; p < std::min(source.B.size(), cible.B.size()); ++p)
    f(source.B[p], cible.B[p]);
}

}  // namespace

void CombinerOccupations(const TOccupation& source, TOccupation& cible, bool copie,
                         bool soupleCommeDure) {
  PlaceParPlace(source, cible, [&](std::uint32_t s, std::uint32_t& t) {
    std::uint32_t fs = Cellule::Drapeaux(s);
    // The soft flag becomes the hard one before any comparison, in the local copy only, so the
    // source is untouched.
    if (soupleCommeDure && (fs & Cellule::Bit29)) fs = (fs & ~Cellule::Bit29) | Cellule::Bit30;
    const std::uint32_t ft = Cellule::Drapeaux(t);
    if (copie) {
      // The target's flags are kept but its own value is replaced, even by 0.
      t = fs | Cellule::Valeur(s) | ft;
      return;
    }
    // Bit27 survives only if the source has it and brings no flag the target lacks. Source 27+30
    // on target 27+29+30 leaves the target's flags; on a target with 29 alone it gives 29+30
    // without 27. A source without flags also removes Bit27. In both outcomes the target's value
    // disappears.
    const bool garder = (fs & Cellule::Bit27) && (fs & ft) == fs;
    t = garder ? ft : (fs | ft) & ~Cellule::Bit27;
  });
}

bool OccupationsCompatibles(const TOccupation& a, const TOccupation& b) {
  bool compatibles = true;
  PlaceParPlace(a, b, [&](std::uint32_t x, std::uint32_t y, std::size_t, bool) {
    // Flags play no part, and an empty place on either side agrees with anything. Equal values
    // agree too, two conflict marks included.
    const std::uint32_t vx = Cellule::Valeur(x), vy = Cellule::Valeur(y);
    if (vx != 0 && vy != 0 && vx != vy) compatibles = false;
  });
  return compatibles;
}

void AjouterOccupation(bool comptage, const TOccupation& source, TOccupation& cible) {
  PlaceParPlace(source, cible, [&](std::uint32_t s, std::uint32_t& t) {
    const std::uint32_t v = Cellule::Valeur(s);
    std::uint32_t vt = Cellule::Valeur(t);
    if (v != 0) {
      // Counts add up, 2 and 3 giving 5, and stop at the largest value so as not to spill into the
      // flags. Course numbers stay when equal and become a conflict when they differ.
      if (comptage)
        vt = std::min<std::uint32_t>(vt + v, Cellule::MasqueValeur);
      else
        vt = vt == 0 ? v : (vt != v ? Cellule::Conflit : vt);
    }
    t = Cellule::Drapeaux(t) | Cellule::Drapeaux(s) | vt;
  });
}

namespace {

// One visited resource: its courses and its availabilities into a temporary
// occupation, added to the occupation.
void AjouterRessourceVisitee(std::uint8_t genre, std::uint32_t numero, bool comptageGlobal,
                             const TDomaine& w, TOccupation& occupation) {
  // Each visited resource decides for itself: several occurrences are enough, while the caller's
  // request takes effect only together with RessourceMultiple.
  const bool comptage = RCR::NombreDOccurencesRessource(genre, numero) > 1 ||
                        (comptageGlobal && RCR::RessourceMultiple);
  // Within one resource, outside count mode, a course simply takes the cell. Conflicts come from
  // merging this temporary occupation into the shared one, so resources must not write directly
  // into the latter.
  TOccupation t;
  CreerOccupation(t);
  const std::int64_t limite = PlacesSemainePrincipale();
  RCR::ParcourirCoursDeRessource(
      genre, numero, WinCours::Enseignement,
      [&](void*) {
        const TCours& c = *WinCours::Unite().Tampon();
        const std::uint32_t cours = WinCours::Unite().NumeroCourant();
        if (Services.CoursExclu && Services.CoursExclu(cours)) return false;
        if (c.Parente == WinCours::CoursPereDeFils) return false;
        const std::int64_t place = WinCours::PlaceCoursCourant();
        if (place < 0 || place >= limite) return false;
        // Only the start has to lie within the week here; a course running past the end is cut
        // short, where AjouterCours would drop it.
        for (std::int64_t p = place;
             p < place + c.Duree && p < static_cast<std::int64_t>(t.Places()); ++p) {
          const auto i = static_cast<std::size_t>(p);
          const auto ecrire = [&](std::uint32_t& cellule) {
            cellule = Cellule::Drapeaux(cellule) |
                      (comptage ? std::min<std::uint32_t>(Cellule::Valeur(cellule) + 1,
                                                          Cellule::MasqueValeur)
                                : cours);
          };
          // Each half is skipped only for a course of the opposite week, so any other period fills
          // both.
          if (c.Periode != WinFrequence::SemaineA) ecrire(t.B[i]);
          if (c.Periode != WinFrequence::SemaineB) ecrire(t.A[i]);
        }
        return false;
      },
      nullptr, false, false, false, w);
  if (genre != GenreGroupe) {
    std::uint8_t g = genre;
    std::uint32_t n = numero;
    Proprietaire(g, n);
    if (n != 0) WinDisponibilite::MarquerDisponibilitesRessource(g, n, w, t);
  }
  AjouterOccupation(comptage, t, occupation);
}

}  // namespace

void RemplirOccupationRessource(std::uint8_t genre, std::uint32_t numero, bool comptage,
                                const TDomaine& w, TOccupation& occupation) {
  // Starts from empty cells, then each visited resource is merged in turn.
  CreerOccupation(occupation);
  VisiterLiees(genre, numero, [&](std::uint8_t g, std::uint32_t n) {
    AjouterRessourceVisitee(g, n, comptage, w, occupation);
  });
}

void RemplirOccupationRessourceCourante(std::uint8_t genre, bool comptage, const TDomaine& w,
                                        TOccupation& occupation) {
  TUniteTable* u = RCR::UniteDuGenre(genre);
  RemplirOccupationRessource(genre, u ? u->NumeroCourant() : 0, comptage, w, occupation);
}

void AjouterRessourceAOccupation(std::uint8_t genre, std::uint32_t numero, bool comptage,
                                 const TDomaine& w, TOccupation& occupation) {
  // Existing contents are kept, so calls can follow one another; the occupation is created even
  // when the number is 0 and nothing gets added.
  if (!occupation.Allouee()) CreerOccupation(occupation);
  if (numero != 0) AjouterRessourceVisitee(genre, numero, comptage, w, occupation);
}

void AjouterPartieAOccupation(bool comptage, const TDomaine& w, TOccupation& occupation) {
  TUniteTable* u = RCR::UniteDuGenre(GenrePartie);
  // The occupation exists after this call even when no part is current.
  if (!occupation.Allouee()) CreerOccupation(occupation);
  if (u && u->NumeroCourant() != 0)
    AjouterRessourceVisitee(GenrePartie, u->NumeroCourant(), comptage, w, occupation);
}

void ReduireOccupation(TOccupation& occupation) {
  constexpr std::uint32_t gardes =
      Cellule::Bit24 | Cellule::Bit25 | Cellule::Bit26 | Cellule::Bit29 | Cellule::Bit30;
  for (auto* moitie : {&occupation.A, &occupation.B})
    for (std::uint32_t& c : *moitie) {
      // The value goes too: course 12 with Bit27 and Bit30 becomes Bit30 alone, and a course
      // without flags becomes 0.
      c &= gardes;
      if (c == gardes) c = 0;
    }
}

// ---- Painting

std::uint32_t PeindreDrapeauxRessource(std::uint32_t pinceau, std::uint32_t cellule, bool entier) {
  // The stronger flag wins, in the order Bit30, Bit29, Bit28, and Bit27 marks the flag as holding
  // for the whole kind. The value is kept in every case.
  const std::uint32_t valeur = Cellule::Valeur(cellule);
  const std::uint32_t entierBit = entier ? Cellule::Bit27 : 0;
  if (pinceau == Cellule::Bit28) {
    if (!(cellule & (Cellule::Bit30 | Cellule::Bit29))) return cellule | pinceau | entierBit;
    // A stronger flag that does not cover the whole kind leaves room for a wish that does; both
    // then stand together, without Bit27.
    if (entier && !(cellule & Cellule::Bit27)) return cellule | pinceau;
    return cellule;
  }
  if (pinceau == Cellule::Bit29) {
    // Over anything but Bit30, the soft flag replaces all the flags: 12 with Bit28, painted whole,
    // becomes 12 with Bit29 and Bit27.
    if (!(cellule & Cellule::Bit30)) return valeur | pinceau | entierBit;
    if (entier && !(cellule & Cellule::Bit27)) return cellule | pinceau;
    return cellule;
  }
  // Other brushes replace every flag, so painting Bit30 removes wishes and soft flags.
  return valeur | (pinceau & Cellule::MasqueDrapeaux) | entierBit;
}

std::uint32_t EffacerDrapeauxRessource(std::uint32_t pinceau, std::uint32_t cellule, bool entier) {
  std::uint32_t r = cellule & ~(pinceau & Cellule::MasqueDrapeaux);
  // The test reads the cell as it was before erasing: one already without flags gains Bit27,
  // whereas one that has just lost its last flag does not.
  if (entier && Cellule::Drapeaux(cellule) == 0) r |= Cellule::Bit27;
  return r;
}

std::uint32_t RemplacerDrapeauxCellule(std::uint32_t pinceau, std::uint32_t cellule) {
  // An empty brush changes nothing rather than wiping the flags.
  if (pinceau == 0) return cellule;
  return Cellule::Valeur(cellule) | (pinceau & Cellule::MasqueDrapeaux);
}

std::uint32_t PeindreDrapeauxCours(std::uint32_t pinceau, std::uint32_t cellule, bool entier) {
  // For courses Bit26 plays the part Bit27 has for resources, and the order of strength is Bit30,
  // Bit25, Bit29. Flags outside this set are kept.
  const std::uint32_t entierBit = entier ? Cellule::Bit26 : 0;
  if (pinceau == Cellule::Bit29) {
    if (cellule & (Cellule::Bit30 | Cellule::Bit25)) {
      // Under a stronger flag that is not whole, the weaker one is added beside it without Bit26.
      if (entier && !(cellule & Cellule::Bit26)) return cellule | Cellule::Bit29;
      return cellule;
    }
    return cellule | Cellule::Bit29 | entierBit;
  }
  if (pinceau == Cellule::Bit25) {
    if (cellule & Cellule::Bit30) {
      if (entier && !(cellule & Cellule::Bit26)) return cellule | Cellule::Bit25;
      return cellule;
    }
    // Bit29 gives way to the stronger Bit25, while a Bit26 already there remains even if entier is
    // false.
    return (cellule & ~(Cellule::Bit29 | Cellule::Bit25)) | Cellule::Bit25 | entierBit;
  }
  if (pinceau == Cellule::Bit30)
    return (cellule & ~(Cellule::Bit25 | Cellule::Bit29)) | Cellule::Bit30 | entierBit;
  return cellule;
}

std::uint32_t EffacerDrapeauxCours(std::uint32_t pinceau, std::uint32_t cellule, bool entier) {
  std::uint32_t r = cellule & ~(pinceau & Cellule::MasqueDrapeaux);
  if (!entier) return r & ~Cellule::Bit26;
  // When nothing but Bit24 is left, the cell is reduced to its value and Bit26, so Bit24 goes as
  // well. Erasing Bit30 from 12 with Bit30 gives 12 with Bit26.
  if ((Cellule::Drapeaux(r) & ~Cellule::Bit24) == 0) r = Cellule::Valeur(r) | Cellule::Bit26;
  return r;
}

// A room's occurrences are checked against its busiest place of the year.
std::int32_t OccupationMaximaleSalleCourante() {
  TZemAnnuelRessource annee;
  // Linked resources and unavailabilities are left out, so only the room's own courses over weeks
  // 1 to 52 reach this temporary grid.
  annee.AjouterCoursRessource(DispoAnnuel::GenreSalle, WinSalle::Unite().NumeroCourant(), false,
                              TypeDomaineHebdomadaire::Intervalle(1, 52), 0, false);
  std::uint32_t maximum = 0;
  // Row 0 already holds the greatest value of the weeks, so one row is enough. In count mode, 2
  // courses in week 5 and 3 in week 9 at one place leave 3 there.
  for (std::uint32_t p = 0; p < annee.Colonnes(); ++p)
    maximum = std::max(maximum, annee.ValeurCellule(0, p));
  return static_cast<std::int32_t>(maximum);
}

void Initialiser() {
  Crochets::Declarer("WinDispo::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServices, CoursDeplace),
                         ZEM_CROCHET_PROVISOIRE(TServices, CoursExclu),
                     });
  PinceauRessource = Cellule::Bit30;
  PinceauCours = Cellule::Bit30;
  ModeAffichage = 2;
  // In 0x00BBGGRR order, both hard colours are the same red, so the whole kind cannot be told
  // apart by colour for that flag.
  Couleurs = {0x0000FF, 0x00BFFF, 0x008000, 0x0000FF, 0x00FFFF, 0x00FF00};
  // Clears both hooks, so this has to run before the grids install theirs; a later call would drop
  // them.
  Services = {};
}

}  // namespace WinDispo
}  // namespace zem

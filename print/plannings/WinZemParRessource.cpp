/*
 * Fills and keeps one week occupation per resource, by genre and number, for the current set of
 * weeks. CalculerGenre runs CalculerRessource on each record of a table; that one zeroes or
 * creates the entry, then Remplir writes the courses and, after them, the unavailability flags.
 * The walks move the tables' current records, so the position in the resource's table is saved and
 * restored around them.
 */
#include "print/plannings/WinZemParRessource.h"

#include <algorithm>
#include <vector>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDispo.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"

namespace zem {

namespace {

namespace RCR = WinRelationCoursRessource;
constexpr std::uint8_t GGroupe = 1, GClasse = 2, GPartie = 3;

// The courses of the resource over the weeks into the zeroed occupation
// (for a class or a part also those of the groups it is a component of:
// their courses are its own courses), then its unavailability flags (a
// part's are its class's, a room's those of its room group).
void Remplir(std::uint8_t genre, std::uint32_t numero, bool comptage,
             const TypeDomaineHebdomadaire& w, TOccupation& o) {
  // Both the grid's week and the arrays' size bound the writes, so a course that runs past the end
  // is cut there.
  const std::int64_t limite =
      std::min<std::int64_t>(WinPreference::DimensionsGrille(0).PlacesParSemaine,
                             static_cast<std::int64_t>(o.Places()));
  const auto ecrireCours = [&](std::uint8_t g, std::uint32_t n) {
    RCR::ParcourirCoursDeRessource(
        g, n, WinCours::Enseignement,
        [&](void*) {
          const TCours& c = *WinCours::Unite().Tampon();
          if (c.Parente == WinCours::CoursPereDeFils) return false;
          const std::uint32_t cours = WinCours::Unite().NumeroCourant();
          const std::int64_t debut = WinCours::PlaceCoursCourant();
          if (debut < 0) return false;
          // Replaces the cell's value and keeps its flags. A count stops at MasqueValeur instead
          // of growing past the value bits.
          const auto ecrire = [&](std::uint32_t& cellule) {
            cellule = Cellule::Drapeaux(cellule) |
                      (comptage ? std::min<std::uint32_t>(Cellule::Valeur(cellule) + 1,
                                                          Cellule::MasqueValeur)
                                : cours);
          };
          // A course at place 10 with a Duree of 3 fills cells 10, 11 and 12: in half A unless it
          // is held in week B only, in half B unless in week A only.
          for (std::int64_t p = debut; p < debut + c.Duree && p < limite; ++p) {
            const auto i = static_cast<std::size_t>(p);
            if (c.Periode != WinFrequence::SemaineB) ecrire(o.A[i]);
            if (c.Periode != WinFrequence::SemaineA) ecrire(o.B[i]);
          }
          return false;
        },
        nullptr, false, false, false, w);
  };
  ecrireCours(genre, numero);
  if (genre == GClasse || genre == GPartie) {
    // The groups are noted first, so that their walk is over before the course walks begin.
    std::vector<std::uint32_t> groupes;
    WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(genre, numero, [&] {
      groupes.push_back(WinRelationGroupeComposante::Unite().Tampon()->Groupe);
      return false;
    });
    for (const std::uint32_t g : groupes) ecrireCours(GGroupe, g);
  }
  if (genre == GGroupe) return;
  // For a part the owner is a class, so the genre has to change along with the number. Owner 0
  // adds no flags.
  const std::uint8_t g = genre == GPartie ? GClasse : genre;
  const std::uint32_t proprietaire = WinDisponibilite::ProprietaireDesDisponibilites(genre, numero);
  if (proprietaire != 0) WinDisponibilite::MarquerDisponibilitesRessource(g, proprietaire, w, o);
}

}  // namespace

TZemRessource::TZemRessource() { WinDispo::CreerOccupation(Occupation); }

TZemRessource::~TZemRessource() { WinDispo::LibererOccupation(Occupation); }

void TZemParRessource::Vider() {
  for (auto& m : parGenre_) m.clear();
}

void TZemParRessource::DefinirSemaines(const TypeDomaineHebdomadaire& semaines) {
  // Entries do not note their weeks, so none may outlive a change of them.
  if (semaines == semaines_) return;
  semaines_ = semaines;
  Vider();
}

// The entry is made before the record is looked for, which is why number 0, or one without a
// record, still ends with a zeroed entry.
void TZemParRessource::CalculerRessource(std::uint8_t genre, std::uint32_t numero, bool comptage) {
  if (genre >= NombreGenres) return;
  std::unique_ptr<TZemRessource>& entree = parGenre_[genre][numero];
  if (entree)
    WinDispo::ViderOccupation(entree->Occupation);
  else
    entree = std::make_unique<TZemRessource>();
  TUniteTable* u = RCR::UniteDuGenre(genre);
  if (!u) return;
  TGardePosition garde(*u);
  if (numero != 0 && u->AllerA(numero)) Remplir(genre, numero, comptage, semaines_, entree->Occupation);
}

void TZemParRessource::CalculerGenre(std::uint8_t genre, bool comptage) {
  TUniteTable* u = genre < NombreGenres ? RCR::UniteDuGenre(genre) : nullptr;
  if (!u) return;
  TGardePosition garde(*u);
  u->Parcourir(0, [&] {
    // This call moves the very table being walked; its own guard puts the record back before the
    // walk goes on.
    CalculerRessource(genre, u->NumeroCourant(), comptage);
    return false;
  });
}

const TOccupation* TZemParRessource::Occupation(std::uint8_t genre, std::uint32_t numero) const {
  if (genre >= NombreGenres) return nullptr;
  const auto i = parGenre_[genre].find(numero);
  return i == parGenre_[genre].end() ? nullptr : &i->second->Occupation;
}

std::size_t TZemParRessource::NombreEntrees(std::uint8_t genre) const {
  return genre < NombreGenres ? parGenre_[genre].size() : 0;
}

}  // namespace zem

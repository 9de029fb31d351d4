#pragma once
// The cousins of a course: the courses that share, during a week set, a
// resource with a given resource or with the course, directly or through
// the resources linked to it. A course given to a class occupies its parts;
// a course given to a part occupies its class and the parts in relation with
// it; a course given to a group occupies its classes and parts; a room group
// holds its rooms. So the search from a resource walks the courses of:
//   a teacher: the teacher;
//   a class: the class, its parts, and the groups holding either;
//   a part: the part, its class, the parts in relation with it, and the
//     groups holding the part or its class;
//   a group: the group, its classes and parts, and the parts of its classes;
//   a room: the room and every room and group inside it, or, when asked,
//     every room and group of its outermost room group.
// The resources are walked genre by genre (teachers, classes, parts, rooms,
// then groups), each genre in increasing number, and each resource's links
// in link order; a link is reported with the weeks it shares with the
// search. The search object keeps its lists from one search to the next, so
// that a search allocates nothing once they have grown.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

// The filter a search of cousins keeps a course by (true: kept): the course
// and the weeks in which it meets the search. The engine's own walks take
// any callable; the screens hand theirs under this type.
using TFiltreCousin = std::function<bool(std::uint32_t cours, TSemaines semaines)>;

class TRechercheCousins {
 public:
  explicit TRechercheCousins(const TModelePlacement& modele) : Modele_(&modele) {}

  // The resource and those linked to it, per genre (sorted, no repeats).
  void Collecter(std::uint8_t genre, std::uint32_t ressource, bool sallesDuGroupe);
  const std::vector<std::uint32_t>& Collectees(std::uint8_t genre) const {
    return Ressources_[genre];
  }

  // action(lien, semaines) for every teaching course's link of the resources
  // collected from (genre, ressource) whose weeks meet the weeks; the first
  // true ends the search with true.
  template <class Action>
  bool RechercherCousinsDeRessource(std::uint8_t genre, std::uint32_t ressource, TSemaines semaines,
                                    bool sallesDuGroupe, Action&& action) {
    Collecter(genre, ressource, sallesDuGroupe);
    return Parcourir(semaines, action);
  }
  // The same, each collected resource walked over the weeks semainesDe(genre,
  // resource) gives it (none: not walked), in the same order.
  template <class SemainesDe, class Action>
  bool RechercherCousinsDeRessourceSelon(std::uint8_t genre, std::uint32_t ressource,
                                         bool sallesDuGroupe, SemainesDe&& semainesDe,
                                         Action&& action) {
    Collecter(genre, ressource, sallesDuGroupe);
    return ParcourirSelon(semainesDe, action);
  }
  // The same from every resource of the course during the weeks, each with
  // the weeks of its link.
  template <class Action>
  bool RechercherCousinsDuCours(std::uint32_t cours, TSemaines semaines, bool sallesDuGroupe,
                                Action&& action) {
    const TModelePlacement& m = *Modele_;
    for (std::uint32_t l : m.LiensDuCours(cours)) {
      const TSemaines w = m.LienSemaines[l] & semaines;
      if (w == 0) continue;
      if (RechercherCousinsDeRessource(m.LienGenre[l], m.LienRessource[l], w, sallesDuGroupe,
                                       action))
        return true;
    }
    return false;
  }

  // The course numbers (or, parLiens, the link numbers) found, sorted without
  // repeats; filtre(cours, semaines) keeps a course when given.
  template <class Filtre>
  void ListerCousinsDeRessource(std::uint8_t genre, std::uint32_t ressource, TSemaines semaines,
                                std::vector<std::uint32_t>& liste, Filtre&& filtre, bool parLiens,
                                bool sallesDuGroupe) {
    RechercherCousinsDeRessource(genre, ressource, semaines, sallesDuGroupe,
                                 [&](std::uint32_t lien, TSemaines w) {
                                   Retenir(lien, w, liste, filtre, parLiens);
                                   return false;
                                 });
  }
  template <class Filtre>
  void ListerCousinsDuCours(std::uint32_t cours, TSemaines semaines,
                            std::vector<std::uint32_t>& liste, Filtre&& filtre, bool parLiens,
                            bool sallesDuGroupe) {
    RechercherCousinsDuCours(cours, semaines, sallesDuGroupe, [&](std::uint32_t lien, TSemaines w) {
      Retenir(lien, w, liste, filtre, parLiens);
      return false;
    });
  }

 private:
  template <class Action>
  bool Parcourir(TSemaines semaines, Action& action) {
    const auto toutes = [semaines](std::uint8_t, std::uint32_t) { return semaines; };
    return ParcourirSelon(toutes, action);
  }
  template <class SemainesDe, class Action>
  bool ParcourirSelon(SemainesDe& semainesDe, Action& action) {
    const TModelePlacement& m = *Modele_;
    for (std::uint8_t genre : OrdreGenres)
      for (std::uint32_t r : Ressources_[genre]) {
        const TSemaines semaines = semainesDe(genre, r);
        if (semaines == 0) continue;
        for (std::uint32_t l : m.LiensDeRessource(genre, r)) {
          const TSemaines w = m.LienSemaines[l] & semaines;
          const std::uint32_t c = m.LienCours[l];
          if (w == 0 || !m.EstCours(c) || m.StatutCours[c] != 0) continue;
          if (action(l, w)) return true;
        }
      }
    return false;
  }
  template <class Filtre>
  void Retenir(std::uint32_t lien, TSemaines semaines, std::vector<std::uint32_t>& liste,
               Filtre& filtre, bool parLiens) {
    const std::uint32_t c = Modele_->LienCours[lien];
    if (!filtre(c, semaines)) return;
    Inserer(liste, parLiens ? lien : c);
  }
  static void Inserer(std::vector<std::uint32_t>& liste, std::uint32_t n);
  void AjouterSallesInterieures(std::uint32_t groupe, int profondeur);

  static constexpr std::array<std::uint8_t, 5> OrdreGenres{
      GenreProfesseur, GenreClasse, GenrePartieDeClasse, GenreSalle, GenreGroupe};
  const TModelePlacement* Modele_;
  std::array<std::vector<std::uint32_t>, 5> Ressources_;
  std::vector<std::uint32_t> Groupes_;
};

// The links a search of cousins from a resource walks, kept per resource
// while the model's structure holds: the resources linked to one, their
// links, which course each link is of and whether that course exists,
// teaches and has children are all set at indexing, so that from one
// indexing to the next the same search walks the same links. Only the links
// of teaching courses that are not parents and that have weeks are kept
// (the engine's rules retain no parent), in the order of the search; a
// link's weeks and its course's place and state are read at each use, as
// they change between two evaluations. Asked sorted, the same links in
// increasing number. The links given hold until the next call.
class TLiensDesCousins {
 public:
  explicit TLiensDesCousins(const TModelePlacement& modele) : Modele_(&modele), Recherche_(modele) {}

  std::span<const std::uint32_t> Liens(std::uint8_t genre, std::uint32_t ressource,
                                       bool sallesDuGroupe, bool tries = false);

 private:
  struct TPlage {
    std::uint64_t Structure = 0;
    bool Connue = false;
    std::uint32_t Debut = 0;
    std::uint32_t Nombre = 0;
  };
  // What a search walks now, for the check of the links kept.
  void Chercher(std::uint8_t genre, std::uint32_t ressource, bool sallesDuGroupe,
                std::vector<std::uint32_t>& liens);

  const TModelePlacement* Modele_;
  TRechercheCousins Recherche_;
  // By genre, the room searches through their outermost group apart.
  std::array<std::vector<TPlage>, 6> Plages_;
  std::vector<std::uint32_t> Liens_;
  std::uint64_t Structure_ = 0;
  std::vector<std::uint32_t> Verification_;
};

namespace WinRechercheCousins {

// Every course is kept.
inline bool SansFiltre(std::uint32_t, TSemaines) { return true; }
// A course that is not a parent, is placed and whose weeks meet the weeks.
bool FiltreCoursPlaceDansSemaines(const TModelePlacement& modele, std::uint32_t cours,
                                  TSemaines semaines);
// A course that is not a parent and whose potential weeks meet the weeks.
bool FiltreCoursPossibleDansSemaines(const TModelePlacement& modele, std::uint32_t cours,
                                     TSemaines semaines);

}  // namespace WinRechercheCousins

}  // namespace zem

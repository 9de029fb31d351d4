/*
 * Gathers, for a resource, the resources whose courses can meet its own, and keeps the links such
 * a search finds. Collecter fills one list per genre, which the search templates walk right after,
 * so a new search replaces the lists of the last. Liens runs the search when a resource has no
 * valid range, stores the links in one shared vector and hands out a view of them until the
 * model's structure generation changes.
 */
#include "solver/placement/WinRechercheCousins.h"

#include <algorithm>

#include "framework/Assertion.h"

namespace zem {

// Binary search keeps the list increasing and free of repeats: into {2, 5, 9}, 6 goes before 9 and
// 5 changes nothing.
void TRechercheCousins::Inserer(std::vector<std::uint32_t>& liste, std::uint32_t n) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), n);
  if (it == liste.end() || *it != n) liste.insert(it, n);
}

// Goes down depth first and keeps the inner groups as well as the rooms. The starting group itself
// is not inserted here; the caller does that.
void TRechercheCousins::AjouterSallesInterieures(std::uint32_t groupe, int profondeur) {
  // Room groups nest; a loop in the data stops at the depth of the rooms.
  if (profondeur > static_cast<int>(Modele_->GroupeDeSallesDeLaSalle.size())) return;
  for (std::uint32_t s : Modele_->SallesDuGroupe(groupe)) {
    Inserer(Ressources_[GenreSalle], s);
    AjouterSallesInterieures(s, profondeur + 1);
  }
}

void TRechercheCousins::Collecter(std::uint8_t genre, std::uint32_t ressource,
                                  bool sallesDuGroupe) {
  for (auto& liste : Ressources_) liste.clear();
  const TModelePlacement& m = *Modele_;
  auto& groupes = Ressources_[GenreGroupe];
  auto ajouterGroupes = [&](std::uint8_t g, std::uint32_t n) {
    m.GroupesDeLaComposante(g, n, Groupes_);
    for (std::uint32_t x : Groupes_) Inserer(groupes, x);
  };
  auto ajouterClasse = [&](std::uint32_t classe) {
    Inserer(Ressources_[GenreClasse], classe);
    ajouterGroupes(GenreClasse, classe);
    for (std::uint32_t p : m.PartiesDeClasse(classe)) {
      Inserer(Ressources_[GenrePartieDeClasse], p);
      ajouterGroupes(GenrePartieDeClasse, p);
    }
  };
  switch (genre) {
    case GenreProfesseur:
      Inserer(Ressources_[GenreProfesseur], ressource);
      break;
    case GenreClasse:
      ajouterClasse(ressource);
      break;
    // The other parts of the class stay out unless a relation names them, which is why
    // ajouterClasse is not used here.
    case GenrePartieDeClasse: {
      Inserer(Ressources_[GenrePartieDeClasse], ressource);
      ajouterGroupes(GenrePartieDeClasse, ressource);
      const std::uint32_t classe = m.ClassePartie(ressource);
      if (classe != 0) {
        Inserer(Ressources_[GenreClasse], classe);
        ajouterGroupes(GenreClasse, classe);
      }
      // A pair holds both ways: with (4, 7), a search from 7 collects 4 and one from 4 collects 7.
      for (const auto& [a, b] : m.RelationsParties) {
        if (a == ressource) Inserer(Ressources_[GenrePartieDeClasse], b);
        if (b == ressource) Inserer(Ressources_[GenrePartieDeClasse], a);
      }
      break;
    }
    case GenreGroupe:
      Inserer(groupes, ressource);
      for (const auto& c : m.ComposantesDuGroupe(ressource)) {
        if (c.Genre == GenreClasse) {
          Inserer(Ressources_[GenreClasse], c.Numero);
          for (std::uint32_t p : m.PartiesDeClasse(c.Numero))
            Inserer(Ressources_[GenrePartieDeClasse], p);
        } else if (c.Genre == GenrePartieDeClasse) {
          Inserer(Ressources_[GenrePartieDeClasse], c.Numero);
        }
      }
      break;
    case GenreSalle: {
      std::uint32_t sommet = ressource;
      if (sallesDuGroupe) {
        // 0 means that no group holds the room, and the search then starts from the room itself.
        const std::uint32_t racine = m.GroupeDeSallesRacine(ressource);
        if (racine != 0) sommet = racine;
      }
      Inserer(Ressources_[GenreSalle], sommet);
      AjouterSallesInterieures(sommet, 0);
      break;
    }
    default:
      break;
  }
}

// Appends to the list without clearing it, which lets Liens fill the end of its shared vector.
void TLiensDesCousins::Chercher(std::uint8_t genre, std::uint32_t ressource, bool sallesDuGroupe,
                                std::vector<std::uint32_t>& liens) {
  const TModelePlacement& m = *Modele_;
  Recherche_.RechercherCousinsDeRessource(genre, ressource, ~TSemaines{0}, sallesDuGroupe,
                                          [&](std::uint32_t lien, TSemaines) {
                                            if (m.Parente[m.LienCours[lien]] != CoursParent)
                                              liens.push_back(lien);
                                            return false;
                                          });
}

std::span<const std::uint32_t> TLiensDesCousins::Liens(std::uint8_t genre, std::uint32_t ressource,
                                                       bool sallesDuGroupe, bool tries) {
  const TModelePlacement& m = *Modele_;
  const std::uint64_t structure = m.GenerationStructure();
  if (structure != Structure_) {
    // Indexed again: every range kept is of the links before.
    Liens_.clear();
    // Plages_ needs no clearing: a range carries the structure it was searched under, and the test
    // below rejects one from an earlier structure.
    Structure_ = structure;
  }
  const std::size_t cle = genre == GenreSalle && sallesDuGroupe ? 5 : genre;
  if (cle >= Plages_.size()) return {};
  std::vector<TPlage>& plages = Plages_[cle];
  if (ressource >= plages.size()) plages.resize(ressource + 1);
  TPlage& p = plages[ressource];
  // Connue is tested too since a new range has structure 0, which the structure test alone could
  // take for a valid one.
  if (!p.Connue || p.Structure != structure) {
    // Searched over every week: a link of no week, never walked whatever
    // the weeks searched, is the only one left out.
    p.Debut = static_cast<std::uint32_t>(Liens_.size());
    Chercher(genre, ressource, sallesDuGroupe, Liens_);
    p.Nombre = static_cast<std::uint32_t>(Liens_.size()) - p.Debut;
    // The same links sorted follow them.
    Liens_.insert(Liens_.end(), Liens_.begin() + p.Debut, Liens_.end());
    // Both halves have Nombre links: 9, 4, 7 found at 10 to 12 are followed by 4, 7, 9 at 13 to
    // 15.
    std::sort(Liens_.begin() + p.Debut + p.Nombre, Liens_.end());
    p.Structure = structure;
    p.Connue = true;
  }
  const std::span<const std::uint32_t> liens(Liens_.data() + p.Debut + (tries ? p.Nombre : 0),
                                             p.Nombre);
#ifdef ZEM_INVARIANTS
  Verification_.clear();
  Chercher(genre, ressource, sallesDuGroupe, Verification_);
  if (tries) std::sort(Verification_.begin(), Verification_.end());
  ZEM_ASSERT_MSG(std::equal(liens.begin(), liens.end(), Verification_.begin(), Verification_.end()),
                 "the links kept for a resource's cousins are those a search walks");
#endif
  return liens;
}

namespace WinRechercheCousins {

// EstCours comes first so that the arrays are read for an existing course; the state test takes
// the whole range from Impose to Pose.
bool FiltreCoursPlaceDansSemaines(const TModelePlacement& m, std::uint32_t cours,
                                  TSemaines semaines) {
  return m.EstCours(cours) && m.Parente[cours] != CoursParent && m.Etat[cours] >= Impose &&
         m.Etat[cours] <= Pose && (m.DomaineCours[cours] & semaines) != 0;
}

// Reads neither the state nor the place, so an unplaced course can pass.
bool FiltreCoursPossibleDansSemaines(const TModelePlacement& m, std::uint32_t cours,
                                     TSemaines semaines) {
  return m.EstCours(cours) && m.Parente[cours] != CoursParent &&
         (m.DomainePotentiel[cours] & semaines) != 0;
}

}  // namespace WinRechercheCousins

}  // namespace zem

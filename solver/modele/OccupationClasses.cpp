/*
 * Counts the places that courses hold per class or part of class and per week, in two independent
 * ways. Dimensionner zeroes two flat tables, one line per resource; Appliquer then adds or
 * withdraws a course's duration on the lines its links lead to, and Hebdo reads one cell back.
 * Compter leaves the tables aside and recounts from the model's links. Both ways spread links
 * through the same walk of related resources. The lines a course touches are found once and kept
 * until the model's structure generation moves or the tables are sized again.
 */
#include "solver/modele/OccupationClasses.h"

#include <algorithm>

#include "framework/Assertion.h"

namespace zem {

namespace {

// The resources whose courses a class or a part shares: a class's parts; a
// part's class and the parts in relation with it. The relation is mutual,
// so a course linked to one of them counts for the other.
template <class F>
void PourChaqueLiee(const TModelePlacement& m, std::uint8_t genre, std::uint32_t r, F&& f) {
  // The resource itself comes first. With part 4 in class 2 and the pair (4, 7), the calls are
  // part 4, class 2, part 7; the other parts of class 2 are not reached unless a pair names them.
  // A pair listed twice gives its part twice, so the callers remove duplicates.
  f(genre, r);
  if (genre == GenreClasse) {
    for (const std::uint32_t p : m.PartiesDeClasse(r)) f(GenrePartieDeClasse, p);
    return;
  }
  if (genre != GenrePartieDeClasse) return;
  const std::uint32_t classe = m.ClassePartie(r);
  if (classe != 0) f(GenreClasse, classe);
  for (const auto& [a, b] : m.RelationsParties) {
    if (a == r && b != r) f(GenrePartieDeClasse, b);
    if (b == r && a != r) f(GenrePartieDeClasse, a);
  }
}

bool EstClasseOuPartie(std::uint8_t genre) {
  return genre == GenreClasse || genre == GenrePartieDeClasse;
}

}  // namespace

void TOccupationClasses::Dimensionner(const TModelePlacement& m, const TIndexSemaines& index) {
  Index_ = index;
  // Lines are indexed by the resource's number itself, so each table needs one line more than the
  // highest number: a highest class of 12 takes 13 lines, and with 4 indexed weeks 52 cells. The
  // links are read too, since they may name a higher number than the parts' table does.
  std::size_t classes = m.ClasseDePartie.size() > 0 ? 1 : 0;
  std::size_t parties = m.ClasseDePartie.size();
  for (std::size_t p = 1; p < m.ClasseDePartie.size(); ++p)
    classes = std::max<std::size_t>(classes, m.ClasseDePartie[p] + 1);
  for (std::size_t l = 1; l < m.LienRessource.size(); ++l) {
    if (m.LienGenre[l] == GenreClasse)
      classes = std::max<std::size_t>(classes, m.LienRessource[l] + 1);
    if (m.LienGenre[l] == GenrePartieDeClasse)
      parties = std::max<std::size_t>(parties, m.LienRessource[l] + 1);
  }
  const auto n = static_cast<std::size_t>(index.Nombre());
  Classes_.assign(classes * n, 0);
  Parties_.assign(parties * n, 0);
  // The lines kept for the courses are of the counts before.
  Plages_.clear();
  Concernees_.clear();
  Lignes_.clear();
}

std::int32_t* TOccupationClasses::Ligne(std::uint8_t genre, std::uint32_t r) {
  std::vector<std::int32_t>& t = genre == GenreClasse ? Classes_ : Parties_;
  const auto n = static_cast<std::size_t>(Index_.Nombre());
  // The other genres select Parties_ above but are refused here. With 4 weeks and 52 cells, class
  // 12 ends at cell 52 and passes; class 13 would end at 56 and gets null.
  if (!EstClasseOuPartie(genre) || n == 0 || (static_cast<std::size_t>(r) + 1) * n > t.size())
    return nullptr;
  return t.data() + static_cast<std::size_t>(r) * n;
}

std::int32_t TOccupationClasses::Hebdo(std::uint8_t genre, std::uint32_t r, int semaine) const {
  const int k = Index_.Rang(semaine);
  if (k < 0) return 0;
  const std::int32_t* ligne = const_cast<TOccupationClasses*>(this)->Ligne(genre, r);
  return ligne != nullptr ? ligne[k] : 0;
}

void TOccupationClasses::AjouterConcernees(const TModelePlacement& m, std::uint32_t cours,
                                           std::vector<TConcernee>& concernees) {
  // The list may already hold other courses' entries; duplicates are looked for from this start
  // only, so that each course keeps a complete range of its own.
  const std::size_t debut = concernees.size();
  for (const std::uint32_t l : m.LiensDuCours(cours)) {
    if (!EstClasseOuPartie(m.LienGenre[l])) continue;
    PourChaqueLiee(m, m.LienGenre[l], m.LienRessource[l], [&](std::uint8_t g, std::uint32_t r) {
      const TConcernee x{g, r};
      const auto deja = concernees.begin() + static_cast<std::ptrdiff_t>(debut);
      if (std::find(deja, concernees.end(), x) == concernees.end()) concernees.push_back(x);
    });
  }
}

const TOccupationClasses::TPlage& TOccupationClasses::Plage(const TModelePlacement& m,
                                                            std::uint32_t cours) {
  // What they depend on (the links, the parts of the classes, the relations
  // of the parts) changes only when the model is indexed again.
  if (m.GenerationStructure() != Structure_) {
    Plages_.clear();
    Concernees_.clear();
    Lignes_.clear();
    Structure_ = m.GenerationStructure();
  }
  if (cours >= Plages_.size()) Plages_.resize(static_cast<std::size_t>(cours) + 1);
  TPlage& p = Plages_[cours];
  if (!p.Connue) {
    p.Debut = static_cast<std::uint32_t>(Concernees_.size());
    AjouterConcernees(m, cours, Concernees_);
    p.Nombre = static_cast<std::uint32_t>(Concernees_.size()) - p.Debut;
    p.DebutLignes = static_cast<std::uint32_t>(Lignes_.size());
    for (std::uint32_t i = p.Debut; i < p.Debut + p.Nombre; ++i) {
      const auto [genre, r] = Concernees_[i];
      const std::int32_t* ligne = Ligne(genre, r);
      if (ligne == nullptr) continue;
      const std::vector<std::int32_t>& t = genre == GenreClasse ? Classes_ : Parties_;
      // Kept as an offset into the table. A resource without a line is skipped above, so a course
      // can have fewer lines than resources.
      Lignes_.push_back({genre != GenreClasse, static_cast<std::uint32_t>(ligne - t.data())});
    }
    p.NombreLignes = static_cast<std::uint32_t>(Lignes_.size()) - p.DebutLignes;
    p.Connue = true;
  }
#ifdef ZEM_INVARIANTS
  std::vector<TConcernee> recomptees;
  AjouterConcernees(m, cours, recomptees);
  ZEM_ASSERT_MSG(std::equal(Concernees_.begin() + p.Debut, Concernees_.begin() + p.Debut + p.Nombre,
                            recomptees.begin(), recomptees.end()),
                 "the classes and parts kept for a course are those of its links");
  std::size_t k = p.DebutLignes;
  bool egales = true;
  for (const auto& [genre, r] : recomptees) {
    const std::int32_t* ligne = Ligne(genre, r);
    if (ligne == nullptr) continue;
    egales = egales && k < p.DebutLignes + p.NombreLignes &&
             (Lignes_[k].Partie ? Parties_ : Classes_).data() + Lignes_[k].Debut == ligne;
    ++k;
  }
  ZEM_ASSERT_MSG(egales && k == p.DebutLignes + p.NombreLignes,
                 "the lines kept for a course are those of its classes and parts");
#endif
  return p;
}

// The caller decides whether the course is placed. Its duration is read from the model at each
// call, so a withdrawal cancels an addition only with the same weeks and an unchanged duration.
// Weeks outside the index are ignored.
void TOccupationClasses::Appliquer(const TModelePlacement& m, std::uint32_t cours,
                                   TSemaines semaines, int sens) {
  if (!m.EstCours(cours)) return;
  const std::int32_t duree = m.Duree[cours];
  const TPlage& p = Plage(m, cours);
  for (std::uint32_t i = p.DebutLignes; i < p.DebutLignes + p.NombreLignes; ++i) {
    const TLigne x = Lignes_[i];
    std::int32_t* const ligne = (x.Partie ? Parties_ : Classes_).data() + x.Debut;
    Index_.PourChaque(semaines, [&](int, int k) {
      std::int32_t& h = ligne[k];
      h = std::max(0, h + sens * duree);
    });
  }
}

bool TOccupationClasses::Occupe(const TModelePlacement& m, std::uint32_t cours) {
  if (!m.EstCours(cours) || m.Parente[cours] == CoursParent || !EstEtatPlace(m.Etat[cours]))
    return false;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  // A child's place is an offset from its parent's, so the parent has to stand within the week
  // before the child's own place means anything.
  if (m.Parente[cours] == CoursFils) {
    const std::uint32_t pere = m.CoursPere[cours];
    if (!m.EstCours(pere) || m.Place[pere] < 0 || m.Place[pere] >= aucune) return false;
  }
  const std::int32_t place = m.PlaceCours(cours);
  return place >= 0 && place < aucune;
}

void TOccupationClasses::Compter(const TModelePlacement& m, std::uint8_t genre,
                                 std::uint32_t r, TSemaines semaines,
                                 std::array<std::int32_t, 53>& hebdo,
                                 std::vector<std::uint32_t>& vus) {
  semaines &= Hebdo::Annee;
  Hebdo::PourChaque(semaines, [&](int w) { hebdo[static_cast<std::size_t>(w)] = 0; });
  vus.clear();
  PourChaqueLiee(m, genre, r, [&](std::uint8_t g, std::uint32_t x) {
    for (const std::uint32_t l : m.LiensDeRessource(g, x)) {
      const std::uint32_t c = m.LienCours[l];
      // A course linked to a class and to two of its parts is met three times; vus lets it add its
      // duration once.
      if (!Occupe(m, c) || std::find(vus.begin(), vus.end(), c) != vus.end()) continue;
      vus.push_back(c);
      Hebdo::PourChaque(semaines & m.DomaineCours[c],
                        [&](int w) { hebdo[static_cast<std::size_t>(w)] += m.Duree[c]; });
    }
  });
}

}  // namespace zem

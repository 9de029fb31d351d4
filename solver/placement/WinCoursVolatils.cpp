/*
 * Walks the ways a parent's children can be laid out inside it, estimates how many there are, and
 * keeps the best layout found for each place of the parent. The walk is a depth-first recursion,
 * one level per child, that writes offsets and week kinds straight into the model and puts them
 * back on the way out. A code of one letter per child describes a layout, both for the walk's
 * action and in the strings kept by TArrangementsVolatils. Commencer must run before Retenir,
 * since it sizes those strings.
 */
#include "solver/placement/WinCoursVolatils.h"

#include <algorithm>
#include <vector>

#include "solver/placement/WinPlacement.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem::WinCoursVolatils {

namespace {

bool EstHebdomadaire(const TModelePlacement& m, std::uint32_t c) {
  return m.Periode[c] == SemaineAB;
}

// The pairs of children that may not overlap, by rank among the children.
struct TPairesFils {
  std::size_t N = 0;
  std::vector<std::uint8_t> Conflit;
  bool operator()(std::size_t a, std::size_t b) const { return Conflit[a * N + b] != 0; }
};

// Fills a symmetric N x N table so that either argument order works; the diagonal stays 0. With
// three children, the pair (2, 1) sits at 2 * 3 + 1 = 7 and again at 1 * 3 + 2 = 5.
TPairesFils RemplirPaires(const TModelePlacement& m, std::span<const std::uint32_t> enfants) {
  TPairesFils p;
  p.N = enfants.size();
  p.Conflit.assign(p.N * p.N, 0);
  for (std::size_t i = 0; i < p.N; ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (RessourceCommune(m, enfants[i], enfants[j])) p.Conflit[i * p.N + j] = p.Conflit[j * p.N + i] = 1;
  return p;
}

// The largest total duration of a set of the candidates conflicting with
// each other, a weekly child weighing twice its duration beside a child of
// one half of the fortnight.
std::int32_t MesurerClique(const TModelePlacement& m, std::span<const std::uint32_t> enfants,
                           const TPairesFils& paires, const std::vector<std::size_t>& candidats,
                           std::vector<std::size_t>& clique, std::size_t depuis, bool doubler) {
  std::int32_t meilleure = 0;
  for (const std::size_t y : clique) {
    const std::uint32_t c = enfants[y];
    meilleure += m.Duree[c] * (doubler && EstHebdomadaire(m, c) ? 2 : 1);
  }
  // Starting each deeper search at k + 1 visits a set of candidates once, whatever its order. An
  // empty clique accepts any candidate, and clique serves as a stack, restored by pop_back before
  // the next try.
  for (std::size_t k = depuis; k < candidats.size(); ++k) {
    const std::size_t y = candidats[k];
    if (!std::all_of(clique.begin(), clique.end(), [&](std::size_t z) { return paires(y, z); })) continue;
    clique.push_back(y);
    meilleure = std::max(meilleure, MesurerClique(m, enfants, paires, candidats, clique, k + 1, doubler));
    clique.pop_back();
  }
  return meilleure;
}

struct TEnumeration {
  TModelePlacement& M;
  std::span<const std::uint32_t> Enfants;
  const TPairesFils& Paires;
  const std::function<bool(std::string_view, bool)>& Action;
  std::int32_t D;
  std::string Code;
  std::vector<std::size_t> Liste;

  // The child y (placed earlier) is in the way of x at offset j in the week kind k.
  bool Chevauche(std::uint32_t x, std::int32_t j, std::uint32_t y, std::uint8_t k) const {
    // Different halves of the fortnight do not meet, so the offsets matter only when one of the
    // two is weekly or both have the same week kind.
    if (!(EstHebdomadaire(M, y) || k == SemaineAB || M.Periode[y] == k)) return false;
    return j < M.Place[y] + M.Duree[y] && M.Place[y] < j + M.Duree[x];
  }

  bool Enumerer(std::size_t i, bool courant, std::uint8_t genre) {
    const std::uint32_t x = Enfants[i];
    Code.push_back('?');
    const std::int32_t anciennePlace = M.Place[x];
    const std::uint8_t anciennePeriode = M.Periode[x];
    Liste.push_back(i);
    std::vector<std::uint8_t> genres;
    // Under a SemaineQ parent the first child tries both halves and passes its choice down, so all
    // the children share it; under a weekly parent each non-weekly child chooses for itself and
    // genre stays SemaineAB. The child's week kind is read here before the loop below overwrites
    // it.
    if (genre == SemaineQ || (genre == SemaineAB && !EstHebdomadaire(M, x)))
      genres = {SemaineA, SemaineB};
    else
      genres = {genre};
    bool fini = false;
    for (const std::uint8_t k : genres) {
      for (std::int32_t j = 0; !fini && j <= D - M.Duree[x]; ++j) {
        // Past every earlier child in the way, latest first, until none is.
        bool deplace = true;
        while (deplace && j <= D - M.Duree[x]) {
          deplace = false;
          for (auto y = Liste.rbegin() + 1; y != Liste.rend(); ++y)
            if (Paires(i, *y) && Chevauche(x, j, Enfants[*y], k)) {
              // Jumping to the end of y skips offsets that would all overlap it: with y at 0 for 2
              // and x of length 1, j goes from 0 to 2. The scan then restarts, because the new
              // offset may run into a child already checked. j only grows, so the loop ends.
              j = M.Place[Enfants[*y]] + M.Duree[Enfants[*y]];
              deplace = true;
              break;
            }
        }
        if (j > D - M.Duree[x]) break;
        M.DefinirPlace(x, j);
        M.DefinirPeriode(x, k);
        Code.back() = LettreArrangement(j, k);
        const bool estCourant = courant && j == anciennePlace && k == anciennePeriode;
        if (i + 1 < Enfants.size())
          fini = Enumerer(i + 1, estCourant, genre == SemaineQ ? k : genre);
        else
          fini = Action(Code, estCourant);
      }
      if (fini) break;
    }
    // Also reached after a true answer, so each level restores its child even when the walk stops
    // early.
    M.DefinirPlace(x, anciennePlace);
    M.DefinirPeriode(x, anciennePeriode);
    Liste.pop_back();
    Code.pop_back();
    return fini;
  }
};

}  // namespace

bool RessourceCommune(const TModelePlacement& m, std::uint32_t a, std::uint32_t b) {
  for (const std::uint32_t la : m.LiensDuCours(a))
    for (const std::uint32_t lb : m.LiensDuCours(b))
      if (m.LienGenre[la] == m.LienGenre[lb] && m.LienRessource[la] == m.LienRessource[lb]) return true;
  return false;
}

char LettreArrangement(std::int32_t decalage, std::uint8_t periode) {
  // Offset 2 gives 'E' (65 + 4) for the weeks A or every week, and 'F' for the weeks B. The letter
  // alone does not tell a weekly child from one of the weeks A.
  return static_cast<char>(65 + 2 * decalage + (periode == SemaineB ? 1 : 0));
}

std::int32_t NombreDeCombinaisons(const TModelePlacement& m, std::uint32_t parent) {
  if (!m.EstCours(parent)) return 1;
  const auto enfants = m.Enfants(parent);
  const TPairesFils paires = RemplirPaires(m, enfants);
  const std::int32_t d = m.Duree[parent];
  std::int32_t resultat = 1;
  for (std::size_t i = 0; i < enfants.size(); ++i) {
    const std::uint32_t x = enfants[i];
    const bool quinzaine = !EstHebdomadaire(m, x);
    std::int32_t c = std::max(0, d - m.Duree[x] + 1) * (quinzaine ? 2 : 1);
    std::vector<std::size_t> candidats;
    for (std::size_t j = 0; j < i; ++j)
      if (paires(i, j)) candidats.push_back(j);
    std::vector<std::size_t> clique;
    const std::int32_t cliqueMax = MesurerClique(m, enfants, paires, candidats, clique, 0, quinzaine);
    // A child's possible offsets are reduced by what its largest conflicting group takes up, with
    // a floor of 1 (2 for a non-weekly child). In a parent of 4 with two conflicting weekly
    // children of 2, the first counts 4 - 2 + 1 = 3 and the second 3 - 2 = 1, so the estimate is
    // 3.
    if (c > cliqueMax)
      c -= cliqueMax;
    else
      c = quinzaine ? 2 : 1;
    resultat *= c;
    // Past the limit the exact product no longer matters: the value returned only tells that the
    // limit is exceeded.
    if (resultat > LimiteCombinaisons) break;
  }
  return resultat;
}

bool EstParentVolatil(const TModelePlacement& m, std::uint32_t cours) {
  return m.EstCours(cours) && m.Parente[cours] == CoursParent && cours < m.CoursFilsVolatiles.size() &&
         m.CoursFilsVolatiles[cours] != 0 && !m.Enfants(cours).empty();
}

bool TropDeCombinaisons(const TModelePlacement& m, std::uint32_t cours) {
  if (!m.EstCours(cours)) return false;
  return NombreDeCombinaisons(m, m.CoursPere[cours]) > LimiteCombinaisons;
}

std::string CodeArrangementCourant(const TModelePlacement& m, std::uint32_t parent) {
  std::string code;
  if (!m.EstCours(parent) || m.Parente[parent] != CoursParent) return code;
  for (const std::uint32_t f : m.Enfants(parent)) code.push_back(LettreArrangement(m.Place[f], m.Periode[f]));
  return code;
}

bool ParcourirArrangements(TModelePlacement& m, std::uint32_t parent,
                           const std::function<bool(std::string_view, bool)>& action,
                           TPlacement* placement) {
  if (!m.EstCours(parent) || m.Parente[parent] != CoursParent) return false;
  const auto enfants = m.Enfants(parent);
  if (enfants.empty()) return false;
  const TPairesFils paires = RemplirPaires(m, enfants);
  const std::uint8_t genre = m.Periode[parent];
  const std::int32_t place = m.Place[parent];
  const std::uint8_t etat = m.Etat[parent];
  const TSemaines semaines = m.DomaineCours[parent];
  bool marquer = true;
  const bool deplacer = placement != nullptr && EstEtatPlace(etat);
  if (placement != nullptr) {
    marquer = placement->Options.MarquerCousins;
    // Stays off for both PlacerCours calls below, and gets its former value back only after the
    // second one.
    placement->Options.MarquerCousins = false;
  }
  if (deplacer) placement->PlacerCours(parent, NonPlace, m.Geometrie.PlacesParSemaine, genre, semaines);
  TEnumeration e{m, enfants, paires, action, m.Duree[parent], {}, {}};
  const bool resultat = e.Enumerer(0, true, genre);
  if (deplacer) placement->PlacerCours(parent, etat, place, genre, semaines);
  if (placement != nullptr) placement->Options.MarquerCousins = marquer;
  return resultat;
}

void AppliquerArrangement(TPlacement& placement, std::uint32_t parent, std::string_view code) {
  const TModelePlacement& m = placement.Modele();
  if (!m.EstCours(parent) || m.Parente[parent] != CoursParent) return;
  const auto enfants = m.Enfants(parent);
  for (std::size_t i = 0; i < enfants.size() && i < code.size(); ++i) {
    const std::uint32_t f = enfants[i];
    const int lettre = static_cast<unsigned char>(code[i]);
    std::uint8_t periode = m.Periode[f];
    // Odd letters are the weeks A and even ones the weeks B, since 'A' is 65: 'D' (68) gives
    // offset (68 - 65) / 2 = 1 in the weeks B.
    if (EstHebdomadaire(m, parent) && !EstHebdomadaire(m, f))
      periode = lettre % 2 == 0 ? std::uint8_t{SemaineB} : std::uint8_t{SemaineA};
    placement.PlacerCours(f, NonPlace, (lettre - 65) / 2, periode, m.DomainePotentiel[f]);
  }
}

}  // namespace zem::WinCoursVolatils

namespace zem {

void TArrangementsVolatils::Commencer(const TModelePlacement& m, std::uint32_t parent) {
  Cours_ = parent;
  const std::string code = WinCoursVolatils::CodeArrangementCourant(m, parent);
  Longueur_ = code.size();
  std::string tout;
  // One slot of Longueur_ letters per place, so place i starts at i * Longueur_; with three
  // children, place 4 starts at 12.
  for (std::int32_t p = 0; p < m.Geometrie.PlacesParSemaine; ++p) tout += code;
  Codes_ = {tout, tout};
}

void TArrangementsVolatils::Retenir(const TModelePlacement& m, std::uint8_t periode,
                                    TSemaines semaines, const TValeursPlaces& temporaires,
                                    std::string_view code, TValeursPlaces& valeurs) {
  const std::size_t choix = periode == SemaineA ? 1 : periode == SemaineB ? 2 : 0;
  const TSemaines w = semaines & m.SemainesFrequences[choix];
  if (w == 0 || code.size() != Longueur_) return;
  std::string& codes = Codes_[periode == SemaineB ? 1 : 0];
  const int places = std::min(valeurs.NombrePlaces(), temporaires.NombrePlaces());
  for (int i = 0; i < places; ++i) {
    if (valeurs.Minimum(w, i) >= temporaires.Minimum(w, i)) continue;
    valeurs.ReprendrePlace(temporaires, w, i);
    const std::size_t debut = static_cast<std::size_t>(i) * Longueur_;
    if (debut + Longueur_ <= codes.size()) codes.replace(debut, Longueur_, code);
  }
}

// The view points into Codes_, so it must not be kept across a later Commencer or Retenir. A
// negative place reads as place 0.
std::string_view TArrangementsVolatils::Code(int indice, std::int32_t place) const {
  const std::string& codes = Codes_[indice == 1 ? 1 : 0];
  const std::size_t debut = static_cast<std::size_t>(std::max(0, place)) * Longueur_;
  if (Longueur_ == 0 || debut + Longueur_ > codes.size()) return {};
  return std::string_view(codes).substr(debut, Longueur_);
}

}  // namespace zem

/*
 * Keeps a column's rows, each a sorted list of the meetings that cover one minute, and the blocks
 * cut from runs of linked rows. A change of start, person or layout ends in Reconstruire, which
 * empties both, fetches the person's meetings, lays them on the rows and cuts the blocks.
 * MettreAJour does the same for one meeting over the stretch it touches. Both paths go through
 * Poser and ConstruireBlocs, which keeps their blocks alike. Minutes turn into rows by subtracting
 * debut_, and the grid is told of rows, not minutes.
 */
#include "features/meetings/WinJourneeRencontre.h"

#include <algorithm>
#include <set>

#include "features/meetings/WinGrilleRencontre.h"
#include "model/meetings/WinLegendeGrilleRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"

namespace zem {

namespace {

// One past 1439, the last minute of a day, so it cannot be mistaken for a place.
constexpr std::int32_t Aucune = 1440;

// The vector must already be ascending. A number it holds is not added twice, so laying a meeting
// again changes nothing.
void InsererTrie(std::vector<std::uint32_t>& v, std::uint32_t n) {
  const auto it = std::lower_bound(v.begin(), v.end(), n);
  if (it == v.end() || *it != n) v.insert(it, n);
}
void RetirerTrie(std::vector<std::uint32_t>& v, std::uint32_t n) {
  const auto it = std::lower_bound(v.begin(), v.end(), n);
  if (it != v.end() && *it == n) v.erase(it);
}
bool Partage(const std::vector<std::uint32_t>& ligne, const std::set<std::uint32_t>& ensemble) {
  return std::any_of(ligne.begin(), ligne.end(),
                     [&](std::uint32_t n) { return ensemble.count(n) != 0; });
}

}  // namespace

// Empties the rows but neither touches blocs_ nor rebuilds, so a rebuild has to follow, as in
// Configurer. A negative count gives no rows.
void TZemJourneeRencontre::DefinirNombreDeLignes(std::int32_t n) {
  if (n == NombreDeLignes()) return;
  parMinute_.assign(static_cast<std::size_t>(std::max(n, 0)), {});
  for (auto& l : parMinute_) l.reserve(5);
}

void TZemJourneeRencontre::DefinirDebut(std::int32_t minute) {
  if (minute == debut_) return;
  debut_ = minute;
  Reconstruire();
}

void TZemJourneeRencontre::DefinirRessource1(std::uint32_t r) {
  if (r == ressource1_) return;
  ressource1_ = r;
  Reconstruire();
}

void TZemJourneeRencontre::DefinirRessource2(std::uint32_t r) {
  if (r == ressource2_) return;
  ressource2_ = r;
  Reconstruire();
}

// The resources are cleared while genre_ still has its old value, so a number of one kind is never
// looked up as the other.
void TZemJourneeRencontre::DefinirGenre(std::uint8_t genre) {
  if (genre == genre_) return;
  DefinirRessource1(0);
  DefinirRessource2(0);
  genre_ = genre;
}

void TZemJourneeRencontre::Configurer(IGrilleJourneesRencontre* grille, int c, std::int32_t n,
                                      int k, std::uint32_t session, bool planning) {
  grille_ = grille;
  indice_ = c - 1;
  session_ = session;
  planning_ = planning;
  DefinirNombreDeLignes(n);
  if (planning) {
    DefinirDebut(0);
    premiere_ = 0;
    derniere_ = n - 1;
  } else {
    TSessionRencontre s{};
    WinSessionRencontre::Unite().CopierArticle(session, &s);
    const std::int32_t S = s.DebutSession, D = s.Duree;
    // Example for the hour layout: S = 500 (8:20), D = 90, n = 60, k = 2. Column 1 starts at 0 and
    // is valid from 20 to 59. Column 2 starts at 60 and, the session ending at 590 (9:50, so r =
    // 50), is valid from 60 to 109.
    DefinirDebut((c - 1) * n);
    premiere_ = debut_;
    derniere_ = debut_ + n - 1;
    if (c == 1) {
      premiere_ = S % 60 + debut_;
      // A session of an hour or less that crosses an hour ends in the next
      // column: this one ends at its own last row, so that its minutes can
      // still take a meeting.
      if (D <= 60) derniere_ = std::min(premiere_ + D - 1, debut_ + n - 1);
    }
    if (c >= k) {
      // A remainder of 0 means the session ends on the hour, and the last column keeps its full
      // height.
      const std::int32_t r = (S + D) % 60;
      if (r != 0) derniere_ = std::min(derniere_, debut_ + r - 1);
    }
  }
  Reconstruire();
}

void TZemJourneeRencontre::Invalider(std::int32_t premiere, std::int32_t derniere) {
  if (grille_ && NombreDeLignes() > 0) grille_->InvaliderLignes(indice_, premiere, derniere);
}

void TZemJourneeRencontre::DefinirVisibiliteBlocs(bool visible) {
  for (auto& b : blocs_) b->Visible = visible;
}

// 0 marks an empty slot on either side, so it is excluded before comparing; otherwise a meeting
// without a teacher would match a column without one.
bool TZemJourneeRencontre::EstRencontreDeLaJournee(std::uint32_t rencontre) const {
  if (genre_ == CoteProfesseurs)
    return ressource1_ != 0 && WinRencontre::PointeurProfesseurRencontre(rencontre) == ressource1_;
  if (genre_ != CoteResponsables) return false;
  for (const std::uint32_t p : WinLegendeGrilleRencontre::ResponsablesDeLaRencontre(rencontre))
    if (p != 0 && (p == ressource1_ || p == ressource2_)) return true;
  return false;
}

void TZemJourneeRencontre::Poser(std::uint32_t rencontre, std::int32_t debut, std::int32_t duree,
                                 bool ajouter) {
  // Minutes outside the column are skipped, not refused. With debut_ = 60 and 60 rows, a meeting
  // at 115 for 10 minutes fills rows 55 to 59 and the rest is dropped.
  for (std::int32_t m = debut; m < debut + duree; ++m) {
    const std::int32_t l = m - debut_;
    if (l < 0 || l >= NombreDeLignes()) continue;
    auto& v = parMinute_[static_cast<std::size_t>(l)];
    if (ajouter)
      InsererTrie(v, rencontre);
    else
      RetirerTrie(v, rencontre);
  }
}

void TZemJourneeRencontre::PoserRencontre(std::uint32_t rencontre) {
  const std::int32_t m = WinGrilleRencontre::MinuteGrilleDeLaRencontre(rencontre, planning_);
  // Only the start is tested against the valid minutes, and derniere_ itself is not accepted as a
  // start.
  if (m == Aucune || m < premiere_ || m >= derniere_) return;
  Poser(rencontre, m, WinRencontre::DureeRencontre(rencontre), true);
}

void TZemJourneeRencontre::Reconstruire() {
  blocs_.clear();
  for (auto& l : parMinute_) l.clear();
  const std::int32_t n = NombreDeLignes();
  std::vector<std::uint32_t> rencontres;
  if (genre_ == CoteProfesseurs && ressource1_ != 0) {
    rencontres = WinLegendeGrilleRencontre::RencontresDeLaRessource(RessourceProfesseur,
                                                                     ressource1_, session_);
  } else if (genre_ == CoteResponsables && (ressource1_ != 0 || ressource2_ != 0)) {
    // A meeting both parents attend comes back from both queries; the sorted insert keeps it once.
    for (const std::uint32_t p : {ressource1_, ressource2_}) {
      if (p == 0) continue;
      for (const std::uint32_t r : WinLegendeGrilleRencontre::RencontresDeLaRessource(
               RessourceResponsable, p, session_))
        InsererTrie(rencontres, r);
    }
  } else {
    Invalider(0, n - 1);
    return;
  }
  for (const std::uint32_t r : rencontres) PoserRencontre(r);
  ConstruireBlocs(debut_, n);
  Invalider(0, n - 1);
  DefinirVisibiliteBlocs(true);
}

// The set of meetings grows as rows join, so links are followed through intermediate meetings.
// With A on rows 0-9, B on 5-14 and C on 15-19, starting at row 12 finds B, climbs to row 9 where
// A joins, and stops at 0. The walk down from there ends before row 15, which shares nothing:
// premiere 0, nombre 15.
void TZemJourneeRencontre::EtendreGroupe(std::int32_t r, std::int32_t& premiere,
                                         std::int32_t& nombre,
                                         std::vector<std::uint32_t>& rencontres) const {
  std::set<std::uint32_t> ensemble;
  premiere = r;
  nombre = 0;
  rencontres.clear();
  const std::int32_t n = NombreDeLignes();
  if (r < 0 || r >= n) return;
  auto ajouter = [&](std::int32_t l) {
    for (const std::uint32_t x : parMinute_[static_cast<std::size_t>(l)]) ensemble.insert(x);
  };
  ajouter(r);
  if (ensemble.empty()) return;
  while (r > 0 && Partage(parMinute_[static_cast<std::size_t>(r - 1)], ensemble)) {
    --r;
    ajouter(r);
  }
  premiere = r;
  std::int32_t l = r;
  while (l < n && (l == r || Partage(parMinute_[static_cast<std::size_t>(l)], ensemble))) {
    ajouter(l);
    ++l;
  }
  nombre = l - premiere;
  rencontres.assign(ensemble.begin(), ensemble.end());
}

// Takes grid minutes. A group may begin before or run past the range asked for, so the caller must
// first have removed every block the range meets, or a group would get two.
void TZemJourneeRencontre::ConstruireBlocs(std::int32_t debut, std::int32_t longueur) {
  std::int32_t ligne = debut - debut_;
  const std::int32_t fin = std::min(debut - debut_ + longueur, NombreDeLignes());
  if (ligne < 0) ligne = 0;
  while (ligne < fin) {
    std::int32_t premiere = 0, nombre = 0;
    std::vector<std::uint32_t> rencontres;
    EtendreGroupe(ligne, premiere, nombre, rencontres);
    if (nombre == 0) {
      ++ligne;
      continue;
    }
    auto bloc = std::make_unique<TBlocRencontre>(BlocGroupe, this);
    bloc->DefinirListeRencontres(rencontres);
    bloc->Place = premiere + debut_;
    bloc->Duree = nombre;
    bloc->Visible = true;
    blocs_.push_back(std::move(bloc));
    // Jumps past the whole group; as it contains ligne, the loop always moves forward.
    ligne = premiere + nombre;
  }
  // An incremental update appends its blocks after the ones kept, so the order by Place has to be
  // restored.
  std::sort(blocs_.begin(), blocs_.end(),
            [](const auto& a, const auto& b) { return a->Place < b->Place; });
}

// The place and length are read at the time of the call, so a removal must run before the meeting
// moves and an addition after. Whether the meeting concerns this column's person is not tested
// here; EstRencontreDeLaJournee answers that.
void TZemJourneeRencontre::MettreAJour(std::uint32_t rencontre, bool ajouter) {
  const std::int32_t m = WinGrilleRencontre::MinuteGrilleDeLaRencontre(rencontre, planning_);
  if (m == Aucune || m < debut_ || m >= debut_ + NombreDeLignes()) return;
  // A meeting is only laid on the column's valid minutes (as a rebuild does).
  if (ajouter && (m < premiere_ || m >= derniere_)) return;
  const std::int32_t duree = WinRencontre::DureeRencontre(rencontre);
  std::int32_t a = m, b = m + duree;
  // Every block that meets the meeting's rows goes: its groups join the
  // meeting's (placed) or may split (taken out).
  for (auto it = blocs_.begin(); it != blocs_.end();) {
    TBlocRencontre& bl = **it;
    // The binary search needs ascending numbers, the order in which EtendreGroupe hands them over.
    const bool tient = std::binary_search(bl.Rencontres.begin(), bl.Rencontres.end(), rencontre);
    if (tient || (bl.Place < m + duree && m < bl.Place + bl.Duree)) {
      // Widens the stretch to whole blocks. A meeting at 80 for 10 minutes that meets a block
      // covering 75 to 81 gives a = 75 and b = 90, so the rows the old block covered are grouped
      // again too.
      a = std::min(a, bl.Place);
      b = std::max(b, bl.Place + bl.Duree);
      it = blocs_.erase(it);
    } else {
      ++it;
    }
  }
  Poser(rencontre, m, duree, ajouter);
  ConstruireBlocs(a, b - a);
  Invalider(a - debut_, b - debut_ - 1);
}

void TZemJourneeRencontre::AjouterRencontre(std::uint32_t rencontre) { MettreAJour(rencontre, true); }

void TZemJourneeRencontre::RetirerRencontre(std::uint32_t rencontre) {
  TGardePosition garde(WinRencontre::Unite());
  MettreAJour(rencontre, false);
}

}  // namespace zem

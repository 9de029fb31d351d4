/*
 * Finds what stands in the way of a course tried at a place: placed courses that meet it on a
 * teacher, a class, a part or a room, and rooms of several occurrences that would overflow.
 * Analyser turns a child's trial into its parent's, and AnalyserCours walks the links of each
 * course, through the views of an open sweep if there are some, else through cousin ranges
 * refreshed by version numbers. Both walks end in Retenir, which records a course at once or
 * counts it on rooms that Juger weighs afterwards. Kinds gather in one byte, and a kind of the
 * mask stops the work.
 */
#include "solver/placement/WinAnalyseSuperposition.h"

#include <algorithm>
#include <limits>
#include <span>
#include <type_traits>

#include "framework/Assertion.h"
#include "solver/placement/WinContraintesCours.h"

namespace zem {

namespace {

// The weeks of a course's week kind, every week for the kinds AB and Q.
TSemaines SemainesDuGenre(const TModelePlacement& m, std::uint8_t periode) {
  return periode == SemaineA || periode == SemaineB ? m.DomaineDeSemaine(periode) : Hebdo::Annee;
}

// The weeks a placed course x can share with the course analysed through
// its link: a visit of the cousin finds weeks in common only among them.
TSemaines SemainesDuCousin(const TModelePlacement& m, std::uint32_t lien, std::uint32_t x) {
  return m.LienSemaines[lien] & m.DomaineCours[x] & m.DomaineDeSemaine(m.Periode[x]);
}

// The kinds a course in the way brings.
std::uint8_t GenresGenant(const TModelePlacement& m, std::uint32_t x) {
  std::uint8_t genres = SuperpositionGenant;
  if (m.Etat[x] == Impose) genres |= SuperpositionImpose;
  if (m.Etat[x] == ToujoursPose) genres |= SuperpositionToujoursPose;
  return genres;
}

}  // namespace

// Keeps Genants_ sorted and without duplicates: 5 added to {3, 9} gives {3, 5, 9}, and added again
// changes nothing. Juger looks courses up in it by binary search, which needs that order.
void TAnalyseurSuperposition::AjouterGenant(std::uint32_t cours) {
  const auto it = std::lower_bound(Genants_.begin(), Genants_.end(), cours);
  if (it == Genants_.end() || *it != cours) Genants_.insert(it, cours);
}

// Returns the kinds met, as bits. The lists of results are emptied first, also for a number that
// is no course, which gives 0. With a mask of 0 the analysis runs to its end; with another mask it
// may stop early, and the lists then hold only what was met before the stop.
std::uint8_t TAnalyseurSuperposition::Analyser(std::uint32_t cours, TPlacementEssai placement,
                                               std::uint8_t masque) {
  const TModelePlacement& m = Modele_;
  Genants_.clear();
  Salles_.clear();
  Surcharges_.clear();
  if (!m.EstCours(cours)) return 0;
  Masque_ = masque;
  Cours_ = cours;
  // Views serve only the course of the innermost open sweep. Sweeps are filed under the parent's
  // number, so a child is compared through its parent.
  Balaye_ =
      NombreBalayages_ > 0 && Balayages_[NombreBalayages_ - 1].Cours ==
                                  (m.Parente[cours] == CoursFils ? m.CoursPere[cours] : cours);
  // Done before the switch, so that a child's trial is cut to the child's own potential weeks and
  // week kind before it is handed to the parent.
  placement.Semaines &= m.DomainePotentiel[cours] & m.DomaineDeSemaine(placement.Semaine);
  switch (m.Parente[cours]) {
    case CoursParent:
      return AnalyserEnfants(cours, placement);
    case CoursFils: {
      const std::uint32_t pere = m.CoursPere[cours];
      // A child's place is its offset from the parent, so subtracting it gives the parent's start:
      // a child of offset 2 tried at 14 puts the parent at 12, and its siblings are then tried
      // from 12 as well.
      placement.Place -= m.Place[cours];
      placement.Duree = m.Duree[pere];
      if (m.Periode[pere] == SemaineAB) placement.Semaine = SemaineAB;
      Cours_ = pere;
      return AnalyserEnfants(pere, placement);
    }
    default:
      CoursPere_ = 0;
      PlacePere_ = m.Geometrie.PlacesParSemaine;
      return AnalyserCours(cours, placement);
  }
}

// Tries each child at the parent's place plus the child's offset. Genants_ and Surcharges_ gather
// over the children, while AnalyserCours starts the room counts again for each one.
std::uint8_t TAnalyseurSuperposition::AnalyserEnfants(std::uint32_t pere,
                                                      const TPlacementEssai& placement) {
  const TModelePlacement& m = Modele_;
  CoursPere_ = pere;
  PlacePere_ = placement.Place;
  std::uint8_t genres = 0;
  for (const std::uint32_t f : m.Enfants(pere)) {
    TPlacementEssai p = placement;
    p.Place = placement.Place + m.Place[f];
    p.Duree = m.Duree[f];
    if (placement.Semaine == SemaineAB) p.Semaine = m.Periode[f];
    p.Semaines &= m.DomaineDeSemaine(p.Semaine);
    genres |= AnalyserCours(f, p);
    if ((genres & Masque_) != 0) break;
  }
  return genres;
}

// Here and in the functions that call it, true means that a kind of the mask has been met and the
// walk must stop; with a mask of 0 it is never true.
inline bool TAnalyseurSuperposition::Gener(std::uint32_t x, std::uint8_t& genres) {
  AjouterGenant(x);
  genres |= GenresGenant(Modele_, x);
  return (genres & Masque_) != 0;
}

inline bool TAnalyseurSuperposition::Retenir(std::uint32_t cours, const TPlacementEssai& placement,
                                             std::uint32_t lien, std::uint32_t x, bool famille,
                                             std::int32_t placeX, TSemaines communes,
                                             std::uint8_t& genres) {
  const std::uint8_t genre = Modele_.LienGenre[lien];
  // On a teacher, a class or a part, sharing a place and a week is enough to be in the way, and
  // the course's own family is exempt. A room has to go through its number of occurrences, where
  // the family counts too.
  if (genre == GenreProfesseur || genre == GenreClasse || genre == GenrePartieDeClasse)
    return !famille && Gener(x, genres);
  return RetenirSurSalle(cours, placement, lien, x, famille, placeX, communes, genres);
}

bool TAnalyseurSuperposition::RetenirSurSalle(std::uint32_t cours,
                                              const TPlacementEssai& placement,
                                              std::uint32_t lien, std::uint32_t x, bool famille,
                                              std::int32_t placeX, TSemaines communes,
                                              std::uint8_t& genres) {
  const TModelePlacement& m = Modele_;
  const std::uint8_t genre = m.LienGenre[lien];
  const std::uint32_t r = m.LienRessource[lien];
  if (genre != GenreSalle) return (genres & Masque_) != 0;
  // A room of one occurrence: in the way where the course takes it.
  if (m.NombreDOccurences(GenreSalle, r) <= 1 &&
      m.RessourceDansCours(Cours_, GenreSalle, r, communes, true))
    return !famille && Gener(x, genres);
  std::uint8_t genresX = GenresGenant(m, x);
  // A course counted on the room that lies in the displayed weeks of its
  // calendar (over any of its weeks when it cannot be split).
  const TSemaines courantes = m.SemainesCourantesCours[x];
  if ((courantes & (m.Fractionnable[x] != 0 ? communes : m.DomaineCours[x])) != 0)
    genresX |= SuperpositionSemaineCourante;
  if (SemainesComptees_.size() < m.LienCours.size())
    SemainesComptees_.resize(m.LienCours.size(), 0);
  // One link can be met through several links of the course. Only the weeks not yet counted go on:
  // a link counted over weeks 3 to 5 and met again over 4 to 7 adds 6 and 7. Without this, one
  // course would fill two occurrences.
  TSemaines& comptees = SemainesComptees_[lien];
  if (comptees == 0) LiensComptes_.push_back(lien);
  const TSemaines nouvelles = communes & ~comptees;
  comptees |= communes;
  // The count climbs from the room to its groups until 0, and each level with more than one
  // occurrence gets its own count. The course and its family enter with the plain kind only, so
  // that their own states never make them match another kind of the mask.
  if (nouvelles != 0)
    for (std::uint32_t s = r; s != 0; s = m.GroupeDeSalles(s))
      if (m.NombreDOccurences(GenreSalle, s) > 1)
        Compter(x, s, placeX, nouvelles,
                x == cours || famille ? std::uint8_t{SuperpositionGenant} : genresX, placement);
  return (genres & Masque_) != 0;
}

// Reads a cousin's places again. An unplaced course gets an inverted range, from the largest
// integer to the smallest, which the overlap tests always reject, since its start is not before
// the end of the trial.
void TAnalyseurSuperposition::Relire(TCousin& k, std::uint64_t version) const {
  const TModelePlacement& m = Modele_;
  const std::uint32_t x = k.Cours;
  if (EstCoursPlace(m, x)) {
    k.Debut = m.PlaceCours(x);
    k.Fin = k.Debut + m.Duree[x];
  } else {
    k.Debut = std::numeric_limits<std::int32_t>::max();
    k.Fin = std::numeric_limits<std::int32_t>::min();
  }
  k.Version = version;
}

// Builds a resource's cousins at the first request and keeps them in one flat array shared by the
// resources. Ranges hold indices because that array moves as it grows. The reference returned
// points into a vector that a later request may resize, so it must not be kept across requests.
const TAnalyseurSuperposition::TPlageCousins& TAnalyseurSuperposition::Plage(
    std::uint8_t genre, std::uint32_t ressource) {
  const TModelePlacement& m = Modele_;
  const std::uint64_t structure = m.GenerationStructure();
  if (structure != Structure_) {
    // Indexed again: every range kept is of the links before.
    Cousins_.clear();
    Troncons_.clear();
    Structure_ = structure;
  }
  static const TPlageCousins aucune;
  if (genre >= Plages_.size()) return aucune;
  std::vector<TPlageCousins>& plages = Plages_[genre];
  if (ressource >= plages.size()) plages.resize(static_cast<std::size_t>(ressource) + 1);
  TPlageCousins& p = plages[ressource];
  // A change of structure empties the shared arrays but leaves the old ranges in Plages_. Each one
  // carries the structure it was built for, and this comparison is what stops an old range from
  // indexing the new arrays.
  if (!p.Connue || p.Structure != structure) {
    const std::span<const std::uint32_t> liens = Liens_.Liens(genre, ressource, false);
    p.Debut = static_cast<std::uint32_t>(Cousins_.size());
    p.DebutTroncons = static_cast<std::uint32_t>(Troncons_.size());
    for (std::size_t i = 0; i < liens.size(); ++i) {
      const std::uint32_t lien = liens[i];
      // A course reached through a group's link stands in no one's way and
      // fills no room (it does through its own classes' and rooms' links):
      // the groups' links, walked last, are left.
      if (m.LienGenre[lien] == GenreGroupe) {
        ZEM_ASSERT_MSG(std::all_of(liens.begin() + static_cast<std::ptrdiff_t>(i), liens.end(),
                                   [&](std::uint32_t l) { return m.LienGenre[l] == GenreGroupe; }),
                       "the groups' links come last in a search of cousins");
        break;
      }
      const std::uint8_t g = m.LienGenre[lien];
      const std::uint32_t r = m.LienRessource[lien];
      // A run groups consecutive links of the same resource, so that one resource version covers
      // it: links on rooms 5, 5, then 9 make runs of 2 and 1. The first test keeps this range from
      // extending the last run of the range built before it.
      if (Troncons_.size() == p.DebutTroncons || Troncons_.back().Genre != g ||
          Troncons_.back().Ressource != r) {
        TTronconCousins& t = Troncons_.emplace_back();
        t.Genre = g;
        t.Ressource = r;
        t.Debut = static_cast<std::uint32_t>(Cousins_.size());
      }
      ++Troncons_.back().Nombre;
      TCousin& k = Cousins_.emplace_back();
      k.Lien = lien;
      k.Cours = m.LienCours[lien];
      if (m.Parente[k.Cours] == CoursFils) k.Pere = m.CoursPere[k.Cours];
      k.Salle = g == GenreSalle;
      Relire(k, m.VersionCours(k.Cours));
    }
    p.Nombre = static_cast<std::uint32_t>(Cousins_.size()) - p.Debut;
    p.NombreTroncons = static_cast<std::uint32_t>(Troncons_.size()) - p.DebutTroncons;
    for (std::uint32_t i = p.DebutTroncons; i < Troncons_.size(); ++i) {
      TTronconCousins& t = Troncons_[i];
      t.Version = m.VersionRessource(t.Genre, t.Ressource);
      t.Lue = true;
    }
    p.Structure = structure;
    p.Connue = true;
  }
#ifdef ZEM_INVARIANTS
  const std::span<const TCousin> cousins(Cousins_.data() + p.Debut, p.Nombre);
  const std::span<const std::uint32_t> liens = Liens_.Liens(genre, ressource, false);
  ZEM_ASSERT_MSG(cousins.size() <= liens.size() &&
                     std::equal(cousins.begin(), cousins.end(), liens.begin(),
                                [](const TCousin& k, std::uint32_t l) { return k.Lien == l; }) &&
                     std::all_of(liens.begin() + static_cast<std::ptrdiff_t>(cousins.size()),
                                 liens.end(),
                                 [&](std::uint32_t l) { return m.LienGenre[l] == GenreGroupe; }),
                 "the cousins kept for a resource are the links a search walks, groups aside");
#endif
  return p;
}

std::span<TAnalyseurSuperposition::TCousin> TAnalyseurSuperposition::Cousins(
    std::uint8_t genre, std::uint32_t ressource) {
  const TPlageCousins& p = Plage(genre, ressource);
  return {Cousins_.data() + p.Debut, p.Nombre};
}

// Visits a link whose course may be the one tried or a sibling. These stand where the trial puts
// them, not where the model has them: the course at placement.Place, a sibling at PlacePere_ plus
// its offset. With the parent tried at 12, a sibling of offset 3 stands at 15.
bool TAnalyseurSuperposition::VisiterFamille(std::uint32_t cours, const TPlacementEssai& placement,
                                             std::uint32_t lien, TSemaines semainesLien,
                                             std::uint8_t& genres) {
  const TModelePlacement& m = Modele_;
  const std::uint32_t x = m.LienCours[lien];
  // The links kept are of existing teaching courses that are not parents
  // (a parent stands in no one's way: its children do).
  ZEM_ASSERT(m.EstCours(x) && m.Parente[x] != CoursParent);
  const std::uint8_t parente = m.Parente[x];
  const bool famille =
      (parente == CoursFils && CoursPere_ != 0 && m.CoursPere[x] == CoursPere_) || x == cours;
  std::int32_t placeX = 0;
  if (x == cours)
    placeX = placement.Place;
  else if (famille)
    placeX = m.Place[x] + PlacePere_;
  else if (EstCoursPlace(m, x))
    placeX = m.PlaceCoursExistant(x, parente);
  else
    return false;
  // Ranges exclude their end: a trial of 4 places at 10 takes 10 to 13, so a course starting at
  // 14, or one whose last place is 9, does not meet it.
  if (placeX >= placement.Place + placement.Duree || placeX + m.Duree[x] <= placement.Place)
    return false;
  TSemaines communes = semainesLien & placement.Semaines;
  // The family is only being tried, so its potential weeks count; another course counts over the
  // weeks it is placed in.
  if (famille)
    communes &= m.DomainePotentiel[x] & SemainesDuGenre(m, m.Periode[x]);
  else
    communes &= m.DomaineCours[x] & m.DomaineDeSemaine(m.Periode[x]);
  if (communes == 0) return false;
  return Retenir(cours, placement, lien, x, famille, placeX, communes, genres);
}

inline bool TAnalyseurSuperposition::VisiterLienFamille(std::uint32_t cours,
                                                        const TPlacementEssai& placement,
                                                        std::uint32_t lien, TSemaines w,
                                                        std::uint8_t& genres) {
  const TSemaines semainesLien = Modele_.LienSemaines[lien] & w;
  return semainesLien != 0 && VisiterFamille(cours, placement, lien, semainesLien, genres);
}

inline bool TAnalyseurSuperposition::RetenirCousin(std::uint32_t cours,
                                                   const TPlacementEssai& placement,
                                                   std::uint32_t lien, std::uint32_t x,
                                                   std::int32_t placeX, TSemaines w,
                                                   std::uint8_t& genres) {
  const TModelePlacement& m = Modele_;
  const TSemaines communes = SemainesDuCousin(m, lien, x) & w;
  return communes != 0 && Retenir(cours, placement, lien, x, false, placeX, communes, genres);
}

bool TAnalyseurSuperposition::ParcourirCousins(const TPlageCousins& plage, std::uint32_t cours,
                                               const TPlacementEssai& placement, TSemaines w,
                                               std::uint8_t& genres) {
  const TModelePlacement& m = Modele_;
  const std::int32_t debut = placement.Place;
  const std::int32_t fin = placement.Place + placement.Duree;
  const std::uint32_t pere = CoursPere_;
  // The links of the resource's cousins in the order a search walks them;
  // each met with the weeks it shares with the course's link. The course
  // itself and its family stand at the place tried; any other course
  // where it was placed. A run whose resource's version has not moved
  // since its cousins were read is walked as it is; in another, each
  // cousin is read again when its course's version has moved, the family
  // too, so that the run is then read whole for the analyses of any
  // course. The course and its family are in no one's way on a teacher's
  // or a class's link, so that there a cousin away from the place tried
  // is left before asking whether it is of the family; only a room's
  // counts them, wherever they were placed.
  const auto parcourir = [&](std::span<TCousin> cousins, auto relire, auto salle) {
    for (TCousin& k : cousins) {
      if constexpr (decltype(relire)::value) {
        const std::uint64_t version = m.VersionCours(k.Cours);
        if (k.Version != version) Relire(k, version);
      }
#ifdef ZEM_INVARIANTS
      {
        TCousin lu = k;
        Relire(lu, m.VersionCours(k.Cours));
        ZEM_ASSERT_MSG(lu.Debut == k.Debut && lu.Fin == k.Fin,
                       "a cousin's places kept are those of its course now");
      }
#endif
      const bool loin = k.Debut >= fin || k.Fin <= debut;
      if constexpr (!decltype(salle)::value)
        if (loin) continue;
      if (k.Cours == cours || k.Pere == pere) {
        if constexpr (decltype(salle)::value)
          if (VisiterLienFamille(cours, placement, k.Lien, w, genres)) return true;
        continue;
      }
      if (!loin && RetenirCousin(cours, placement, k.Lien, k.Cours, k.Debut, w, genres))
        return true;
    }
    return false;
  };
  const std::span<TTronconCousins> troncons(Troncons_.data() + plage.DebutTroncons,
                                            plage.NombreTroncons);
  for (TTronconCousins& t : troncons) {
    const std::span<TCousin> cousins(Cousins_.data() + t.Debut, t.Nombre);
    const std::uint64_t version = m.VersionRessource(t.Genre, t.Ressource);
    const bool lue = t.Lue && t.Version == version;
    if (t.Genre == GenreSalle ? (lue ? parcourir(cousins, std::false_type{}, std::true_type{})
                                     : parcourir(cousins, std::true_type{}, std::true_type{}))
                              : (lue ? parcourir(cousins, std::false_type{}, std::false_type{})
                                     : parcourir(cousins, std::true_type{}, std::false_type{})))
      return true;
    // Reached only when the run was walked to its end. A walk that stops early does not mark the
    // run, because the cousins after the stop may not have been read again; the next walk then
    // checks them.
    t.Version = version;
    t.Lue = true;
  }
  return false;
}

// Opens a sweep: while it is the innermost, analyses of this course read frozen views of its
// cousins. Courses may be taken off during the sweep, but one placed or moved would not be seen at
// its new place. Each opening needs its FermerBalayage.
void TAnalyseurSuperposition::OuvrirBalayage(std::uint32_t cours) {
  const TModelePlacement& m = Modele_;
  if (Balayages_.size() <= NombreBalayages_) Balayages_.emplace_back();
  TBalayage& b = Balayages_[NombreBalayages_++];
  // A child's analyses are its parent's.
  if (m.EstCours(cours) && m.Parente[cours] == CoursFils) cours = m.CoursPere[cours];
  b.Cours = cours;
  b.Vues.clear();
  b.Suivante = 0;
  b.Cousins.clear();
  b.DebutsPlaces.clear();
  b.Places.clear();
  b.Familles.clear();
  // The sweep is already on the stack at this point, so even one opened for no course has to be
  // closed.
  if (!m.EstCours(cours)) return;
  // The views of every resource the analyses of the course walk, as the
  // model is now.
  const std::uint32_t pere = CoursPere_;
  auto voir = [&](std::uint32_t c) {
    for (const std::uint32_t l : m.LiensDuCours(c))
      if (m.LienGenre[l] != GenreGroupe && Vue(c, m.LienGenre[l], m.LienRessource[l]) == nullptr)
        Voir(c, m.LienGenre[l], m.LienRessource[l]);
  };
  if (m.Parente[cours] == CoursParent) {
    // Voir tells the family by CoursPere_, so it is set here as the analyses will set it, then put
    // back.
    CoursPere_ = cours;
    for (const std::uint32_t f : m.Enfants(cours)) voir(f);
  } else {
    CoursPere_ = 0;
    voir(cours);
  }
  CoursPere_ = pere;
  b.Suivante = 0;
}

void TAnalyseurSuperposition::FermerBalayage() {
  ZEM_ASSERT(NombreBalayages_ > 0);
  if (NombreBalayages_ > 0) --NombreBalayages_;
}

// Finds the innermost sweep's view of a resource for a course; it requires an open sweep. Views
// are made in the order of the links, so the one wanted is usually at the cursor; otherwise the
// list is searched from its start, as when a new analysis returns to the first link. On null,
// AnalyserCours walks the cousin ranges instead.
TAnalyseurSuperposition::TVueCousins* TAnalyseurSuperposition::Vue(std::uint32_t cours,
                                                                   std::uint8_t genre,
                                                                   std::uint32_t ressource) {
  TBalayage& b = Balayages_[NombreBalayages_ - 1];
  auto est = [&](const TVueCousins& v) {
    return v.Cours == cours && v.Ressource == ressource && v.Genre == genre;
  };
  TVueCousins* vue = nullptr;
  if (b.Suivante < b.Vues.size() && est(b.Vues[b.Suivante])) {
    vue = &b.Vues[b.Suivante];
  } else {
    for (TVueCousins& v : b.Vues)
      if (est(v)) {
        vue = &v;
        break;
      }
  }
  // Indexed again since (a split or a merge): the view no longer tells.
  if (vue == nullptr || vue->Structure != Modele_.GenerationStructure()) return nullptr;
  b.Suivante = static_cast<std::size_t>(vue - b.Vues.data()) + 1;
  return vue;
}

// Freezes the cousins of one resource for the open sweep: places and shared weeks are copied, and
// unplaced courses outside the family left out. CoursPere_ must already be that of the analyses,
// as it decides who is family.
void TAnalyseurSuperposition::Voir(std::uint32_t cours, std::uint8_t genre,
                                   std::uint32_t ressource) {
  const TModelePlacement& m = Modele_;
  TBalayage& b = Balayages_[NombreBalayages_ - 1];
  const std::span<TCousin> cousins = Cousins(genre, ressource);
  const std::uint64_t structure = m.GenerationStructure();
  TVueCousins* vue = &b.Vues.emplace_back();
  vue->Cours = cours;
  vue->Genre = genre;
  vue->Ressource = ressource;
  vue->Structure = structure;
  vue->Debut = static_cast<std::uint32_t>(b.Cousins.size());
  const std::uint32_t pere = CoursPere_;
  const std::int32_t places = m.Geometrie.PlacesParSemaine;
  // Stays true while each cousin kept outside the family has a non-empty range inside the week.
  // PreparerPlaces indexes arrays by place, so a single cousin outside the week turns the lookup
  // by place off for the whole view.
  bool dansLaSemaine = places > 0;
  for (TCousin& k : cousins) {
    const bool famille = k.Cours == cours || k.Pere == pere;
    // The family stands in no one's way but on a room.
    if (famille && !k.Salle) continue;
    if (!famille) {
      const std::uint64_t version = m.VersionCours(k.Cours);
      if (k.Version != version) Relire(k, version);
      // Not placed: its range is empty whatever the place tried.
      if (k.Debut == std::numeric_limits<std::int32_t>::max() &&
          k.Fin == std::numeric_limits<std::int32_t>::min())
        continue;
      dansLaSemaine = dansLaSemaine && k.Debut >= 0 && k.Debut < k.Fin && k.Fin <= places;
    }
    // The family gets every week because its weeks depend on the trial: the week filter of
    // ParcourirVue then never drops it, and VisiterFamille works out the real ones.
    b.Cousins.push_back({k.Lien, k.Cours, k.Debut, k.Fin,
                         famille ? ~TSemaines{0} : SemainesDuCousin(m, k.Lien, k.Cours), famille});
  }
  vue->Nombre = static_cast<std::uint32_t>(b.Cousins.size()) - vue->Debut;
  vue->DebutFamille = static_cast<std::uint32_t>(b.Familles.size());
  for (std::uint32_t r = 0; r < vue->Nombre; ++r)
    if (b.Cousins[vue->Debut + r].Famille) b.Familles.push_back(r);
  vue->NombreFamille = static_cast<std::uint32_t>(b.Familles.size()) - vue->DebutFamille;
  vue->ParPlace = dansLaSemaine;
  vue->PlacesPretes = false;
}

// Lists, for each place of the week, the ranks of the cousins that take it, by a counting sort;
// the view must have ParPlace set. Cousin 0 on places 2 and 3 and cousin 1 on 3 and 4 give counts
// of 1, 2 and 1 for places 2, 3 and 4. If b.Places was empty, the starts are 0, 1 and 3, and the
// ranks written 0, 0, 1, 1.
void TAnalyseurSuperposition::PreparerPlaces(TVueCousins& vue) {
  const TModelePlacement& m = Modele_;
  TBalayage& b = Balayages_[NombreBalayages_ - 1];
  // Each place's entries, counted, then written in the view's order.
  const auto n = static_cast<std::size_t>(m.Geometrie.PlacesParSemaine);
  vue.DebutPlaces = static_cast<std::uint32_t>(b.DebutsPlaces.size());
  b.DebutsPlaces.resize(b.DebutsPlaces.size() + n + 1, 0);
  std::uint32_t* debuts = b.DebutsPlaces.data() + vue.DebutPlaces;
  const std::span<const TCousinVu> vus(b.Cousins.data() + vue.Debut, vue.Nombre);
  // The count of place p goes to cell p + 1, so the running sum turns each cell into the start of
  // its own place, and the last of the n + 1 cells into the end of the list.
  for (const TCousinVu& v : vus)
    if (!v.Famille)
      for (std::int32_t p = v.Debut; p < v.Fin; ++p) ++debuts[p + 1];
  debuts[0] = static_cast<std::uint32_t>(b.Places.size());
  for (std::size_t p = 1; p <= n; ++p) debuts[p] += debuts[p - 1];
  b.Places.resize(debuts[n]);
  // A copy of the starts serves as write positions, since the starts themselves are read later.
  // Cousins are written by increasing rank, so each place lists them in the view's order.
  Suivants_.assign(debuts, debuts + n);
  for (std::uint32_t r = 0; r < vus.size(); ++r)
    if (!vus[r].Famille)
      for (std::int32_t p = vus[r].Debut; p < vus[r].Fin; ++p)
        b.Places[Suivants_[static_cast<std::size_t>(p)]++] = r;
  vue.PlacesPretes = true;
}

bool TAnalyseurSuperposition::VisiterVu(const TCousinVu& v, std::uint32_t cours,
                                        const TPlacementEssai& placement, TSemaines w,
                                        std::uint8_t& genres) {
  if (v.Famille) return VisiterLienFamille(cours, placement, v.Lien, w, genres);
  const std::uint32_t x = v.Cours;
  if (v.Debut >= placement.Place + placement.Duree || v.Fin <= placement.Place) return false;
  // Taken off since the sweep opened.
  if (!EstCoursPlace(Modele_, x)) return false;
  return RetenirCousin(cours, placement, v.Lien, x, v.Debut, w, genres);
}

bool TAnalyseurSuperposition::ParcourirVue(TVueCousins& vue, std::uint32_t cours,
                                           const TPlacementEssai& placement, TSemaines w,
                                           std::uint8_t& genres) {
  const TModelePlacement& m = Modele_;
  const TBalayage& b = Balayages_[NombreBalayages_ - 1];
  const std::span<const TCousinVu> vus(b.Cousins.data() + vue.Debut, vue.Nombre);
  const std::int32_t debut = placement.Place;
  const std::int32_t fin = placement.Place + placement.Duree;
#ifdef ZEM_INVARIANTS
  {
    // Every cousin placed now is where the view has it.
    TCousin lu;
    for (const TCousin& k : Cousins(vue.Genre, vue.Ressource)) {
      if (k.Cours == cours || k.Pere == CoursPere_) continue;
      lu.Cours = k.Cours;
      Relire(lu, m.VersionCours(k.Cours));
      if (lu.Debut > lu.Fin) continue;
      ZEM_ASSERT_MSG(std::any_of(vus.begin(), vus.end(),
                                 [&](const TCousinVu& v) {
                                   return v.Lien == k.Lien && v.Debut == lu.Debut &&
                                          v.Fin == lu.Fin &&
                                          v.Semaines == SemainesDuCousin(m, k.Lien, k.Cours);
                                 }),
                     "at each analysis of a sweep's course, the model is as it was when the "
                     "sweep opened but for courses taken off");
    }
  }
#endif
  // Only the family and the cousins that take a place of the placement can
  // be in its way: when every one lies within the week, those are found
  // from the places, each once, at the first one of the placement it takes;
  // otherwise every cousin kept is walked, in order. A cousin sharing none
  // of the weeks w is left before its visit, which would find nothing in
  // common.
  if (vue.ParPlace && debut >= 0 && debut < fin && fin <= m.Geometrie.PlacesParSemaine) {
    if (!vue.PlacesPretes) PreparerPlaces(vue);
    const std::uint32_t* debuts = b.DebutsPlaces.data() + vue.DebutPlaces;
    const auto auxPlaces = [&](auto&& visiter) {
      for (std::int32_t p = debut; p < fin; ++p) {
        const auto q = static_cast<std::size_t>(p);
        for (std::uint32_t i = debuts[q]; i < debuts[q + 1]; ++i) {
          const std::uint32_t r = b.Places[i];
          const TCousinVu& v = vus[r];
          // A cousin is listed under every place it takes but visited at one only: one on places 8
          // to 11, against a trial on 10 to 13, is listed at 10 and 11 and visited at 10, the
          // larger of the two starts.
          if ((v.Semaines & w) != 0 && std::max(v.Debut, debut) == p) visiter(r);
        }
      }
    };
    const std::span<const std::uint32_t> famille(b.Familles.data() + vue.DebutFamille,
                                                 vue.NombreFamille);
    // Without a mask nothing stops the analysis, and what it retains of a
    // cousin (a course in the way, the weeks a room counts of a link) does
    // not hang on the order the cousins come in: those of the places, then
    // the family.
    if (Masque_ == 0) {
      auxPlaces([&](std::uint32_t r) { VisiterVu(vus[r], cours, placement, w, genres); });
      for (const std::uint32_t r : famille) VisiterVu(vus[r], cours, placement, w, genres);
      return false;
    }
    // With one, the first kind of the mask found ends it: they are met in
    // the view's order, as the walk of every cousin meets them.
    std::vector<std::uint32_t>& rangs = Rangs_;
    rangs.assign(famille.begin(), famille.end());
    auxPlaces([&](std::uint32_t r) { rangs.push_back(r); });
    std::sort(rangs.begin(), rangs.end());
    for (const std::uint32_t r : rangs)
      if (VisiterVu(vus[r], cours, placement, w, genres)) return true;
    return false;
  }
  for (const TCousinVu& v : vus)
    if ((v.Semaines & w) != 0 && VisiterVu(v, cours, placement, w, genres)) return true;
  return false;
}

std::uint8_t TAnalyseurSuperposition::AnalyserCours(std::uint32_t cours,
                                                    const TPlacementEssai& placement) {
  const TModelePlacement& m = Modele_;
  Salles_.clear();
  for (const std::uint32_t l : LiensComptes_) SemainesComptees_[l] = 0;
  LiensComptes_.clear();
  std::uint8_t genres = 0;
  bool arret = false;
  for (const std::uint32_t l : m.LiensDuCours(cours)) {
    const TSemaines w = m.LienSemaines[l] & placement.Semaines;
    if (w == 0 || m.LienGenre[l] == GenreGroupe) continue;
    TVueCousins* vue = Balaye_ ? Vue(cours, m.LienGenre[l], m.LienRessource[l]) : nullptr;
    if (vue != nullptr ? ParcourirVue(*vue, cours, placement, w, genres)
                       : ParcourirCousins(Plage(m.LienGenre[l], m.LienRessource[l]), cours,
                                          placement, w, genres)) {
      // A stop leaves the room counts partial, so they are not judged below.
      arret = true;
      break;
    }
  }
  // The rooms and room groups of several occurrences the course takes, in
  // the order of its links, judged when the walk counted some course there.
  if (arret || Salles_.empty()) return genres;
  std::vector<std::uint32_t> salles;
  for (const std::uint32_t l : m.LiensDuCours(cours)) {
    if (m.LienGenre[l] != GenreSalle || (m.LienSemaines[l] & placement.Semaines) == 0) continue;
    for (std::uint32_t s = m.LienRessource[l]; s != 0; s = m.GroupeDeSalles(s))
      if (m.NombreDOccurences(GenreSalle, s) > 1) salles.push_back(s);
  }
  // The order matters: a course that Juger finds in the way in one room joins Genants_ and no
  // longer counts in the rooms judged after it.
  for (const std::uint32_t s : salles) {
    const auto it = Salles_.find(s);
    if (it == Salles_.end()) continue;
    genres |= Juger(s, it->second, placement);
    if ((genres & Masque_) != 0) break;
  }
  return genres;
}

// Gives the occurrences of the room left free to the course where it is placed now. For a parent
// it is the largest value among its children (plusGrand) or the smallest. The largest starts from
// 0 and the smallest from 2147483647, which is returned as it is when there is no child.
std::int32_t TAnalyseurSuperposition::AnalyserDeuxCours(std::uint32_t cours, std::uint32_t salle,
                                                        bool plusGrand, TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  Genants_.clear();
  Salles_.clear();
  if (!m.EstCours(cours)) return 0;
  Masque_ = 0;
  if (m.Parente[cours] != CoursParent) return OccurrencesLibres(cours, salle, semaines);
  const std::int32_t occurrences = m.NombreDOccurences(GenreSalle, salle);
  std::int32_t resultat = plusGrand ? 0 : 2147483647;
  for (const std::uint32_t f : m.Enfants(cours)) {
    const std::int32_t n = OccurrencesLibres(f, salle, semaines);
    resultat = plusGrand ? std::max(resultat, n) : std::min(resultat, n);
    if (plusGrand ? resultat >= occurrences : resultat < 1) break;
  }
  return resultat;
}

// Counts the other courses that overlap the course's present place, then takes the smallest margin
// over the room and the groups above it. A room of 3 with 2 taken at its fullest place and week
// leaves 1; if its group of 5 has 5 taken, the result is 0.
std::int32_t TAnalyseurSuperposition::OccurrencesLibres(std::uint32_t cours, std::uint32_t salle,
                                                        TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  Salles_.clear();
  Cours_ = cours;
  CoursPere_ = m.Parente[cours] == CoursFils ? m.CoursPere[cours] : 0;
  const TPlacementEssai p{m.PlaceCours(cours), m.Duree[cours], m.Periode[cours],
                         semaines & m.DomaineCours[cours]};
  Recherche_.RechercherCousinsDeRessource(
      GenreSalle, salle, p.Semaines, false, [&](std::uint32_t lien, TSemaines semainesLien) {
        const std::uint32_t x = m.LienCours[lien];
        // The course itself and its own family take no occurrence from it.
        if (x == cours || m.Parente[x] == CoursParent || !EstCoursPlace(m, x) ||
            (CoursPere_ != 0 && m.CoursPere[x] == CoursPere_) || m.LienGenre[lien] != GenreSalle)
          return false;
        const std::int32_t placeX = m.PlaceCours(x);
        if (placeX >= p.Place + p.Duree || placeX + m.Duree[x] <= p.Place) return false;
        const TSemaines communes = semainesLien & p.Semaines & m.DomaineCours[x];
        if (communes == 0) return false;
        for (std::uint32_t s = m.LienRessource[lien]; s != 0; s = m.GroupeDeSalles(s))
          if (m.NombreDOccurences(GenreSalle, s) > 1)
            Compter(x, s, placeX, communes, SuperpositionGenant, p);
        return false;
      });
  std::int32_t resultat = m.NombreDOccurences(GenreSalle, salle);
  for (std::uint32_t s = salle; s != 0 && resultat > 0; s = m.GroupeDeSalles(s)) {
    const auto it = Salles_.find(s);
    if (it == Salles_.end()) continue;
    const std::int32_t n = it->second.NombreDOccurences;
    for (std::size_t d = 0; d < static_cast<std::size_t>(std::max(p.Duree, 0)); ++d) {
      std::int32_t haut = 0;
      // For one place of the course, the week with the most occurrences taken decides, since the
      // margin has to hold in every week.
      Hebdo::PourChaque(p.Semaines, [&](int w) {
        std::int32_t total = 0;
        for (const auto& [c, o] : it->second.Occurrences) total += o.ParPlace[d][static_cast<std::size_t>(w)];
        haut = std::max(haut, total);
      });
      resultat = std::min(resultat, n - haut);
      if (resultat <= 0) return 0;
    }
  }
  return resultat;
}

// Adds a course to a room's count for the places it shares with the trial. Children are filed
// under their parent's number, so that a family is judged as one occupant, and their kinds are
// joined: one imposed child outside the tried family gives the imposed kind to its whole family.
void TAnalyseurSuperposition::Compter(std::uint32_t x, std::uint32_t salle, std::int32_t placeX,
                                      TSemaines semaines, std::uint8_t genres,
                                      const TPlacementEssai& placement) {
  const TModelePlacement& m = Modele_;
  TInfoGroupe& info = Salles_[salle];
  info.NombreDOccurences = m.NombreDOccurences(GenreSalle, salle);
  const std::uint32_t cle = m.Parente[x] == CoursFils ? m.CoursPere[x] : x;
  TOccurrences& o = info.Occurrences[cle];
  if (o.ParPlace.empty())
    o.ParPlace.assign(static_cast<std::size_t>(std::max(placement.Duree, 0)), {});
  o.Genres |= genres;
  for (std::int32_t p = placeX; p < placeX + m.Duree[x]; ++p) {
    // Places are counted from the start of the trial: with a trial at 20, a course on 19 and 20
    // gives -1, left out, then 0, counted.
    const std::int32_t d = p - placement.Place;
    if (d < 0 || d >= placement.Duree) continue;
    Hebdo::PourChaque(semaines, [&](int w) { ++o.ParPlace[static_cast<std::size_t>(d)][w]; });
  }
}

// Weighs one room's count against its occurrences; 0 when nothing exceeds them. The course, its
// family and any occupant with a kind of the mask are fixed. Another occupant that does not fit
// beside the fixed ones is in the way. If those left still overflow together, no course is
// recorded and the room is reported as overloaded instead.
std::uint8_t TAnalyseurSuperposition::Juger(std::uint32_t salle, TInfoGroupe& info,
                                            const TPlacementEssai& placement) {
  const std::size_t n = static_cast<std::size_t>(std::max(placement.Duree, 0));
  using TTable = std::vector<std::array<std::int32_t, 53>>;
  TTable total(n), fixe(n);
  std::uint8_t genresFixes = 0;
  auto estFixe = [&](std::uint32_t c, const TOccurrences& o) {
    return (o.Genres & Masque_) != 0 || c == Cours_ || (CoursPere_ != 0 && c == CoursPere_);
  };
  auto ajouter = [&](TTable& t, const TOccurrences& o) {
    for (std::size_t d = 0; d < n; ++d)
      for (std::size_t w = 0; w < 53; ++w) t[d][w] += o.ParPlace[d][w];
  };
  auto depasse = [&](const TTable& t, std::int32_t limite) {
    for (std::size_t d = 0; d < n; ++d)
      for (std::size_t w = 0; w < 53; ++w)
        if (t[d][w] > limite) return true;
    return false;
  };
  for (const auto& [c, o] : info.Occurrences) {
    // A course already found in the way is taken as gone, so it fills nothing here.
    if (std::binary_search(Genants_.begin(), Genants_.end(), c)) continue;
    ajouter(total, o);
    if (estFixe(c, o)) {
      ajouter(fixe, o);
      genresFixes |= o.Genres;
    }
  }
  const std::int32_t occurrences = info.NombreDOccurences;
  if (!depasse(total, occurrences)) return 0;
  std::uint8_t genres = 0;
  // Held back until the overload test: an overloaded room adds no course to Genants_, and the list
  // must not change while the loop below searches it.
  std::vector<std::uint32_t> genants;
  TTable reste(n);
  // With 2 occurrences and 1 taken by the course tried, an occupant needing 2 in one place and
  // week exceeds the 1 left and is in the way. Two occupants needing 1 each both fit, yet the
  // three together make 3 and the room is overloaded.
  for (const auto& [c, o] : info.Occurrences) {
    if (std::binary_search(Genants_.begin(), Genants_.end(), c)) continue;
    bool deTrop = false;
    if (!estFixe(c, o))
      for (std::size_t d = 0; d < n && !deTrop; ++d)
        for (std::size_t w = 0; w < 53; ++w)
          if (o.ParPlace[d][w] > occurrences - fixe[d][w]) {
            deTrop = true;
            break;
          }
    if (deTrop) {
      genants.push_back(c);
      genres |= o.Genres;
    } else {
      ajouter(reste, o);
    }
  }
  if (depasse(reste, occurrences)) {
    TSalleSurchargee& s = Surcharges_.emplace_back();
    s.Salle = salle;
    s.NombreDOccurences = occurrences;
    for (const auto& [c, o] : info.Occurrences)
      if (!std::binary_search(Genants_.begin(), Genants_.end(), c))
        s.Occupants.push_back({c, estFixe(c, o), o});
    return genresFixes | SuperpositionSurcharge;
  }
  for (const std::uint32_t c : genants) AjouterGenant(c);
  return genres;
}

}  // namespace zem

/*
 * Builds a course's mask from the top down and then answers queries on it. Construire resets the
 * whole state and sizes the tables, AjouterCours picks the weeks of the course or of each child,
 * AjouterLien turns one resource link into a range of offsets, and AjouterOccupation updates the
 * cells. The queries translate a week to its rank in Index_ or test it in an offset's week set, so
 * they rely on the same Index_ and NombreDecalages_ that sized the tables.
 */
#include "solver/placement/WinMasqueCours.h"

#include <algorithm>
#include <atomic>

#include "solver/placement/ValeurPlace.h"

namespace zem {

TMasqueCours::TMasqueCours(const TModelePlacement& modele, const TIndexSemaines& index,
                           std::uint32_t cours, TSemaines semaines, bool decalageUnique,
                           std::uint8_t genreFiltre, std::uint32_t ressourceComptee,
                           std::uint32_t ressourceRetenue) {
  Construire(modele, index, cours, semaines, decalageUnique, genreFiltre, ressourceComptee,
             ressourceRetenue);
}

void TMasqueCours::Construire(const TModelePlacement& modele, const TIndexSemaines& index,
                              std::uint32_t cours, TSemaines semaines, bool decalageUnique,
                              std::uint8_t genreFiltre, std::uint32_t ressourceComptee,
                              std::uint32_t ressourceRetenue) {
  // One genre serves both filters here: the counted and the retained resource are both looked up
  // under genreFiltre.
  Construire(modele, index, cours, semaines, decalageUnique, genreFiltre, ressourceComptee,
             genreFiltre, ressourceRetenue);
}

void TMasqueCours::Construire(const TModelePlacement& modele, const TIndexSemaines& index,
                              std::uint32_t cours, TSemaines semaines, bool decalageUnique,
                              std::uint8_t genreCompte, std::uint32_t ressourceComptee,
                              std::uint8_t genreRetenu, std::uint32_t ressourceRetenue) {
  // Shared by every thread that builds masks; relaxed order is enough because only the uniqueness
  // of the number matters. The first construction gets 1, which leaves 0 to masks never built.
  static std::atomic<std::uint64_t> derniere{0};
  Construction_ = derniere.fetch_add(1, std::memory_order_relaxed) + 1;
  CoursMasque_ = cours;
  GenreFiltre_ = genreCompte;
  GenreRetenu_ = genreRetenu;
  RessourceComptee_ = ressourceComptee;
  RessourceRetenue_ = ressourceRetenue;
  // Set before any call to ParSemaine or Cellule, since both depend on the number of indexed
  // weeks.
  Index_ = index;
  NombreDecalages_ = 0;
  Semaines_ = 0;
  EstPere_ = false;
  PereHebdomadaire_ = false;
  Vide_ = true;
  DecalagesAuDela_.clear();
  NombreRessources_.clear();
  CoursOccupant_.clear();
  // Every indexed week reads as empty, even in the mask of no course.
  SemainesEnPlace_.fill({});
  if (index.Nombre() > static_cast<int>(SemainesEnPlace))
    SemainesAuDela_.assign(static_cast<std::size_t>(index.Nombre()), {});
  else
    SemainesAuDela_.clear();
  // NombreDecalages_ is still 0 here, so the queries by offset return before they touch the
  // emptied tables.
  if (!modele.EstCours(cours)) return;

  // With decalageUnique the mask keeps offset 0 alone, whatever the duration; a negative duration
  // gives no offset.
  NombreDecalages_ = decalageUnique ? 1 : std::max(modele.Duree[cours], 0);
  const auto k = static_cast<std::size_t>(index.Nombre());
  const auto n = static_cast<std::size_t>(NombreDecalages_);
  DecalagesEnPlace_.fill(0);
  if (NombreDecalages_ > DecalagesEnPlace) DecalagesAuDela_.assign(n, 0);
  // One cell per offset and indexed week, in the order Cellule computes: 3 offsets over 2 weeks
  // make 6 cells, and offset 2 at rank 1 is cell 2 * 2 + 1 = 5.
  NombreRessources_.assign(n * k, 0);
  CoursOccupant_.assign(n * k, 0);
  TSemaineMasque* const parSemaine = ParSemaine();
  // Premier starts past the last offset so that the later min can only lower it. A week asked but
  // never occupied therefore reads Premier = NombreDecalages_ with Occupations 0, while an indexed
  // week not asked keeps 0.
  index.PourChaque(semaines, [&](int, int rang) { parSemaine[rang].Premier = NombreDecalages_; });

  Semaines_ = semaines & modele.DomainePotentiel[cours];
  if (Semaines_ == 0) return;
  if (modele.Parente[cours] == CoursParent) {
    EstPere_ = true;
    PereHebdomadaire_ = modele.Periode[cours] == SemaineAB;
    // Only the children's links fill a parent's mask; links held by the parent itself are not
    // added.
    for (std::uint32_t fils : modele.Enfants(cours)) AjouterCours(modele, fils);
  } else {
    if (modele.Parente[cours] == CoursFils) {
      const std::uint32_t pere = modele.CoursPere[cours];
      PereHebdomadaire_ = modele.EstCours(pere) && modele.Periode[pere] == SemaineAB;
    }
    AjouterCours(modele, cours);
  }
}

void TMasqueCours::AjouterCours(const TModelePlacement& modele, std::uint32_t cours) {
  TSemaines w = Semaines_ & modele.DomainePotentiel[cours];
  // A child sits only in the weeks of its own kind of weeks. (The mask of a
  // child course itself keeps its offsets from 0: only a parent's mask
  // places its children at their offsets.)
  if (modele.Parente[cours] == CoursFils) w &= modele.DomaineDeSemaine(modele.Periode[cours]);
  if (w == 0) return;
  for (std::uint32_t lien : modele.LiensDuCours(cours))
    if ((modele.LienSemaines[lien] & w) != 0) AjouterLien(modele, lien, w, cours);
}

void TMasqueCours::AjouterLien(const TModelePlacement& modele, std::uint32_t lien,
                               TSemaines semaines, std::uint32_t cours) {
  const TSemaines w = modele.LienSemaines[lien] & semaines;
  if (w == 0) return;
  // Place is read as an offset only for a child within its parent's mask; otherwise the course
  // starts at offset 0.
  const std::int32_t o = EstPere_ && modele.Parente[cours] == CoursFils ? modele.Place[cours] : 0;
  // Added in 64 bits so that a large Place cannot overflow, then clipped to the mask. In a parent
  // of 4 offsets, a child of duration 2 at offset 3 gives e = min(5, 4) = 4 and covers offset 3
  // alone; at offset -1 it gives e = 1 and covers offset 0 alone.
  const std::int32_t e = static_cast<std::int32_t>(
      std::min<std::int64_t>(std::int64_t{o} + modele.Duree[cours], NombreDecalages_));
  const std::int32_t debut = std::max(o, 0);
  const std::uint8_t genre = modele.LienGenre[lien];
  const std::uint32_t ressource = modele.LienRessource[lien];
  const bool comptee =
      RessourceComptee_ == 0 ||
      modele.RessourcesSeChevauchent(genre, ressource, GenreFiltre_, RessourceComptee_);
  // Counted before the retained filter below, so a cell can hold a count at an offset that this
  // link does not mark as occupied.
  if (comptee)
    for (std::int32_t i = debut; i < e; ++i)
      Index_.PourChaque(w, [&](int, int rang) {
        std::int32_t& n = NombreRessources_[Cellule(i, rang)];
        n = ValeurPlace::Ajouter(n, 1);
      });
  // The resource kept is most often the one counted: the answer is the same.
  if (RessourceRetenue_ != 0 &&
      !(GenreRetenu_ == GenreFiltre_ && RessourceRetenue_ == RessourceComptee_
            ? comptee
            : modele.RessourcesSeChevauchent(genre, ressource, GenreRetenu_, RessourceRetenue_)))
    return;
  const std::int32_t poids =
      genre == GenreClasse || genre == GenrePartieDeClasse ? modele.LienPoids[lien] : 0;
  for (std::int32_t i = debut; i < e; ++i) AjouterOccupation(w, i, poids, modele.LienCours[lien]);
}

// Called once per retained link and offset, so the same cell may be reached several times: the
// weight adds up at each call, the number of offsets occupied only at the first one for a given
// week.
void TMasqueCours::AjouterOccupation(TSemaines semaines, int decalage, std::int32_t poids,
                                     std::uint32_t cours) {
  if (semaines == 0 || cours == 0) return;
  TSemaines& occupees = SemainesDecalages()[decalage];
  TSemaineMasque* const parSemaine = ParSemaine();
  Index_.PourChaque(semaines, [&](int w, int rang) {
    TSemaineMasque& x = parSemaine[rang];
    if (!Hebdo::Contient(occupees, w)) x.Occupations = ValeurPlace::Ajouter(x.Occupations, 1);
    x.Poids = ValeurPlace::Ajouter(x.Poids, poids);
    std::uint32_t& occupant = CoursOccupant_[Cellule(decalage, rang)];
    // Once two different courses have met in a cell it stays PlusieursCours: courses 12, 12, 15,
    // 12 leave 12, 12, PlusieursCours, PlusieursCours.
    occupant = occupant != 0 && occupant != cours ? PlusieursCours : cours;
    x.Premier = std::min(x.Premier, decalage);
    x.Dernier = std::max(x.Dernier, decalage);
  });
  // Merged only after the loop, which needs the earlier weeks to tell a new occupation from a
  // repeated one.
  occupees |= semaines;
  Vide_ = false;
}

// Construction_ is left out on purpose, and Vide_ follows from the offsets' weeks. The offset
// count and the index are compared before the ranges, so both sides of each std::equal have the
// same length.
bool TMasqueCours::MemeContenu(const TMasqueCours& autre) const {
  return CoursMasque_ == autre.CoursMasque_ && RessourceRetenue_ == autre.RessourceRetenue_ &&
         RessourceComptee_ == autre.RessourceComptee_ && GenreFiltre_ == autre.GenreFiltre_ &&
         GenreRetenu_ == autre.GenreRetenu_ && NombreDecalages_ == autre.NombreDecalages_ &&
         Semaines_ == autre.Semaines_ && EstPere_ == autre.EstPere_ &&
         PereHebdomadaire_ == autre.PereHebdomadaire_ && Index_ == autre.Index_ &&
         std::equal(SemainesDecalages(), SemainesDecalages() + NombreDecalages_,
                    autre.SemainesDecalages()) &&
         NombreRessources_ == autre.NombreRessources_ && CoursOccupant_ == autre.CoursOccupant_ &&
         std::equal(ParSemaine(), ParSemaine() + Index_.Nombre(), autre.ParSemaine());
}

std::int32_t TMasqueCours::NombreRessources(int semaine, int decalage) const {
  const int k = Index_.Rang(semaine);
  if (k < 0 || decalage < 0 || decalage >= NombreDecalages_) return 0;
  return NombreRessources_[Cellule(decalage, k)];
}

std::int32_t TMasqueCours::MaxRessources(TSemaines semaines, int decalage) const {
  // Without an indexed week in the set the loop would visit nothing and INT32_MIN would be
  // returned.
  if (decalage < 0 || decalage >= NombreDecalages_ || (semaines & Index_.Semaines()) == 0) return 0;
  std::int32_t m = INT32_MIN;
  Index_.PourChaque(semaines, [&](int, int rang) {
    m = std::max(m, NombreRessources_[Cellule(decalage, rang)]);
  });
  return m;
}

std::uint32_t TMasqueCours::Cours(int semaine, int decalage) const {
  const int k = Index_.Rang(semaine);
  if (k < 0 || decalage < 0 || decalage >= NombreDecalages_) return 0;
  return CoursOccupant_[Cellule(decalage, k)];
}

// Tests the week itself in each offset's set rather than its rank, so the index plays no part;
// places is cleared first.
void TMasqueCours::PlacesOccupees(int semaine, int premierePlace, TEnsemble256& places) const {
  places = TEnsemble256{};
  const TSemaines* const decalages = SemainesDecalages();
  for (std::int32_t i = 0; i < NombreDecalages_; ++i)
    if (Hebdo::Contient(decalages[i], semaine))
      Ensemble256::Inclure(places, premierePlace + i);
}

std::uint64_t TMasqueCours::MotifSemaine(int semaine) const {
  std::uint64_t motif = 0;
  // Capped at 64 because a shift by the full width of the word is undefined. Offsets 0 and 2
  // occupied give 1 + 4 = 5.
  const std::int32_t n = std::min(NombreDecalages_, 64);
  const TSemaines* const decalages = SemainesDecalages();
  for (std::int32_t i = 0; i < n; ++i)
    if (Hebdo::Contient(decalages[i], semaine))
      motif |= std::uint64_t{1} << i;
  return motif;
}

}  // namespace zem

#pragma once
// The mask of a course: for each offset 0 .. Duree - 1 of a course (or for a
// single offset), the weeks in which that offset is really occupied, how many
// of the counted resources occupy it and which course does; for each week,
// the weight of the classes involved, the number of offsets occupied and the
// first and last of them. A parent course is occupied at an offset only in
// the weeks in which one of its children sits there, and a resource may be
// linked to a course in some weeks only: the place walks mark a start place
// only in the weeks in which the course covers the place.
//
// The values per week are kept for the weeks of the evaluation's index only;
// a week outside it reads as 0, and an offset outside the mask as empty.
// A mask is built again for every resource of every evaluation: Construire
// refills it in the memory it already holds.

#include <array>
#include <cstdint>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/Ensemble256.h"

namespace zem {

class TMasqueCours {
 public:
  // The value of Cours for an offset held by several different courses.
  static constexpr std::uint32_t PlusieursCours = 2147483647;

  TMasqueCours() = default;
  // The mask of a course for the weeks asked. A counted resource (0: none)
  // limits the resource counts to the links whose resource overlaps it, a
  // retained resource (0: none) limits the occupations the same way; both
  // are of genreFiltre.
  TMasqueCours(const TModelePlacement& modele, const TIndexSemaines& index, std::uint32_t cours,
               TSemaines semaines, bool decalageUnique, std::uint8_t genreFiltre = 0,
               std::uint32_t ressourceComptee = 0, std::uint32_t ressourceRetenue = 0);
  void Construire(const TModelePlacement& modele, const TIndexSemaines& index, std::uint32_t cours,
                  TSemaines semaines, bool decalageUnique, std::uint8_t genreFiltre = 0,
                  std::uint32_t ressourceComptee = 0, std::uint32_t ressourceRetenue = 0);
  // The same, the retained resource of a genre of its own: a resource given
  // to a course is counted by its own links, wherever the course holds the
  // resource it would take the place of (or wherever the course sits).
  void Construire(const TModelePlacement& modele, const TIndexSemaines& index, std::uint32_t cours,
                  TSemaines semaines, bool decalageUnique, std::uint8_t genreCompte,
                  std::uint32_t ressourceComptee, std::uint8_t genreRetenu,
                  std::uint32_t ressourceRetenue);

  std::uint32_t CoursMasque() const { return CoursMasque_; }
  std::uint32_t RessourceRetenue() const { return RessourceRetenue_; }
  std::uint32_t RessourceComptee() const { return RessourceComptee_; }
  std::uint8_t GenreFiltre() const { return GenreFiltre_; }
  std::uint8_t GenreRetenu() const { return GenreRetenu_; }
  // Given anew at each Construire, never the same for two constructions (a
  // copy keeps it with the contents): equal, two masks hold the same.
  std::uint64_t Construction() const { return Construction_; }
  // Two masks hold the same, whatever their constructions.
  bool MemeContenu(const TMasqueCours& autre) const;
  std::int32_t NombreDecalages() const { return NombreDecalages_; }
  bool EstPere() const { return EstPere_; }
  bool PereHebdomadaire() const { return PereHebdomadaire_; }
  // The weeks asked, within the course's potential weeks.
  TSemaines Semaines() const { return Semaines_; }
  // The occupied weeks of an offset (empty outside the mask).
  TSemaines Semaines(int decalage) const {
    return decalage >= 0 && decalage < NombreDecalages_
               ? SemainesDecalages()[decalage]
               : 0;
  }
  std::int32_t NombreRessources(int semaine, int decalage) const;
  // The largest count of the weeks of the set at the offset; 0 for an empty set.
  std::int32_t MaxRessources(TSemaines semaines, int decalage) const;
  // The course occupying the offset in the week: 0 when none, PlusieursCours
  // when several different courses do.
  std::uint32_t Cours(int semaine, int decalage) const;
  // No offset occupied in any week.
  bool EstVide() const { return Vide_; }
  // Member premierePlace + i for every offset i occupied in the week (members
  // beyond 255 dropped).
  void PlacesOccupees(int semaine, int premierePlace, TEnsemble256& places) const;
  // Bit i for every offset i below 64 occupied in the week: the places of a
  // start q within a day of 64 places are this word shifted by q.
  std::uint64_t MotifSemaine(int semaine) const;
  std::int32_t PoidsSemaine(int semaine) const { return LireSemaine(semaine).Poids; }
  std::int32_t OccupationsSemaine(int semaine) const { return LireSemaine(semaine).Occupations; }
  std::int32_t PremierDecalage(int semaine) const { return LireSemaine(semaine).Premier; }
  std::int32_t DernierDecalage(int semaine) const { return LireSemaine(semaine).Dernier; }
  // The week's number of offsets occupied, first and last, its cell looked
  // up once.
  struct TBornesSemaine {
    std::int32_t Occupations = 0;
    std::int32_t Premier = 0;
    std::int32_t Dernier = 0;
  };
  TBornesSemaine BornesSemaine(int semaine) const {
    const TSemaineMasque& x = LireSemaine(semaine);
    return {x.Occupations, x.Premier, x.Dernier};
  }

 private:
  // What the mask holds of an indexed week, read together (all 0 when made
  // with {}).
  struct TSemaineMasque {
    std::int32_t Poids;
    std::int32_t Occupations;
    std::int32_t Premier;
    std::int32_t Dernier;
    friend bool operator==(const TSemaineMasque&, const TSemaineMasque&) = default;
  };
  // The weeks of an index of a few weeks (most often one, or weeks A and B)
  // are held in the mask itself, next to what a rule reads first of it.
  static constexpr std::size_t SemainesEnPlace = 2;
  static constexpr TSemaineMasque SemaineVide{0, 0, 0, 0};
  TSemaineMasque* ParSemaine() {
    return Index_.Nombre() <= static_cast<int>(SemainesEnPlace) ? SemainesEnPlace_.data()
                                                                 : SemainesAuDela_.data();
  }
  const TSemaineMasque* ParSemaine() const {
    return Index_.Nombre() <= static_cast<int>(SemainesEnPlace) ? SemainesEnPlace_.data()
                                                                 : SemainesAuDela_.data();
  }
  // The offsets of a course of a few places are held in the mask itself as
  // well.
  static constexpr std::int32_t DecalagesEnPlace = 4;
  TSemaines* SemainesDecalages() {
    return NombreDecalages_ <= DecalagesEnPlace ? DecalagesEnPlace_.data()
                                                : DecalagesAuDela_.data();
  }
  const TSemaines* SemainesDecalages() const {
    return NombreDecalages_ <= DecalagesEnPlace ? DecalagesEnPlace_.data()
                                                : DecalagesAuDela_.data();
  }
  const TSemaineMasque& LireSemaine(int semaine) const {
    const int k = Index_.Rang(semaine);
    return k >= 0 ? ParSemaine()[k] : SemaineVide;
  }
  std::size_t Cellule(int decalage, int rang) const {
    return static_cast<std::size_t>(decalage) * static_cast<std::size_t>(Index_.Nombre()) +
           static_cast<std::size_t>(rang);
  }
  void AjouterCours(const TModelePlacement& modele, std::uint32_t cours);
  void AjouterLien(const TModelePlacement& modele, std::uint32_t lien, TSemaines semaines,
                   std::uint32_t cours);
  void AjouterOccupation(TSemaines semaines, int decalage, std::int32_t poids, std::uint32_t cours);

  // What a rule reads first of a mask kept for a course, together at its
  // start: a mask is met cold, one of many, and its emptiness, its weeks'
  // bounds and its offsets' weeks were read from lines of the memory's
  // cache of their own.
  std::int32_t NombreDecalages_ = 0;
  // No offset occupied in any week, kept as the offsets are filled.
  bool Vide_ = true;
  bool EstPere_ = false;
  bool PereHebdomadaire_ = false;
  TSemaines Semaines_ = 0;
  // Per offset, its occupied weeks, here for a few offsets, else beyond.
  std::array<TSemaines, DecalagesEnPlace> DecalagesEnPlace_{};
  // Per indexed week, here for an index of a few weeks, else beyond.
  std::array<TSemaineMasque, SemainesEnPlace> SemainesEnPlace_{};
  std::vector<TSemaines> DecalagesAuDela_;
  // Per offset and indexed week: the count of resources and the occupying
  // course.
  std::uint64_t Construction_ = 0;
  std::uint32_t CoursMasque_ = 0;
  std::uint32_t RessourceRetenue_ = 0;
  std::uint32_t RessourceComptee_ = 0;
  std::uint8_t GenreFiltre_ = 0;
  std::uint8_t GenreRetenu_ = 0;
  TIndexSemaines Index_;
  std::vector<std::int32_t> NombreRessources_;
  std::vector<std::uint32_t> CoursOccupant_;
  std::vector<TSemaineMasque> SemainesAuDela_;
};

}  // namespace zem

#pragma once
// The overlap analyser: for one course and one trial placement (a place, a
// length, a week kind and weeks), which kinds of overlap the placement would
// make with the courses already placed, and which courses stand in the way.
// Two courses overlap when they share a resource, their places meet in time
// and their weeks meet; rooms of several occurrences and room groups are
// counted occurrence by occurrence instead. The children of one parent never
// stand in one another's way.
//
// The placement operation asks it which courses to move off a place; the
// grids and lists ask it whether a place is free.

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinRechercheCousins.h"

namespace zem {

// Kinds of overlap (the analysis's result and the caller's mask alike).
enum : std::uint8_t {
  SuperpositionImpose = 1,          // a course in the way is imposed
  SuperpositionToujoursPose = 2,    // a course in the way is always placed
  SuperpositionSemaineCourante = 4, // a course on a room of several occurrences lies in the current weeks
  SuperpositionSurcharge = 8,       // a room of several occurrences stays over-booked
  SuperpositionGenant = 16,         // some placed course is in the way
};

struct TPlacementEssai {
  std::int32_t Place = 0;
  std::int32_t Duree = 1;
  std::uint8_t Semaine = SemaineAB;
  TSemaines Semaines = 0;
};

class TAnalyseurSuperposition {
 public:
  explicit TAnalyseurSuperposition(const TModelePlacement& modele)
      : Modele_(modele), Recherche_(modele), Liens_(modele) {}

  // The kinds the placement of the course would make; the analysis stops at
  // the first kind of the mask found.
  std::uint8_t Analyser(std::uint32_t cours, TPlacementEssai placement, std::uint8_t masque);
  bool Superpose(std::uint32_t cours, const TPlacementEssai& placement, std::uint8_t masque) {
    return (Analyser(cours, placement, masque) & masque) != 0;
  }
  // How many occurrences of the room are still free for the course at its
  // place over the weeks (within its own), counting the other placed courses
  // of the room and of its room groups; for a parent, the largest (or the
  // smallest) over its children.
  std::int32_t AnalyserDeuxCours(std::uint32_t cours, std::uint32_t salle, bool plusGrand,
                                 TSemaines semaines);
  // The courses in the way found by the last analysis, sorted.
  const std::vector<std::uint32_t>& CoursGenants() const { return Genants_; }

  // A sweep of the places of one course: while it is the innermost one
  // open, its caller holds that at each analysis of the course the model is
  // as it was when the sweep opened but for courses taken off since
  // (whatever else changed in between put back exactly), so that the
  // analyses, one place after another, read each resource's cousins as the
  // opening found them: the placed ones only, without asking each course
  // whether it moved, only those at the place whether they are still
  // placed. The analyses of other courses are made as without a sweep.
  // Sweeps nest; each closes in the reverse order.
  void OuvrirBalayage(std::uint32_t cours);
  void FermerBalayage();

  // The courses counted on a room of several occurrences: per course (its
  // parent for a child), its kinds and, per offset of the placement and per
  // week, how many of its places lie there.
  struct TOccurrences {
    std::uint8_t Genres = 0;
    std::vector<std::array<std::int32_t, 53>> ParPlace;
  };
  // A room of several occurrences (or room group) that the last analysis
  // found over-booked whichever of the courses in the way left: the
  // courses counted on it at the placement (the analysed course and those
  // the mask fixes marked fixed), for a search that frees it by lifting
  // some of the others.
  struct TOccupantSalle {
    std::uint32_t Cours = 0;
    bool Fixe = false;
    TOccurrences Occurrences;
  };
  struct TSalleSurchargee {
    std::uint32_t Salle = 0;
    std::int32_t NombreDOccurences = 1;
    std::vector<TOccupantSalle> Occupants;
  };
  const std::vector<TSalleSurchargee>& SallesSurchargees() const { return Surcharges_; }

 private:
  struct TInfoGroupe {
    std::int32_t NombreDOccurences = 1;
    std::map<std::uint32_t, TOccurrences> Occurrences;
  };

  // A cousin's link as the analysis walks it: its course (and the parent
  // of a child, AucunPere otherwise), whether the link is a room's, and the
  // places the course took (an empty range when it was not placed) at the
  // version of the course read last.
  static constexpr std::uint32_t AucunPere = 0xFFFFFFFFu;
  struct TCousin {
    std::uint32_t Lien = 0;
    std::uint32_t Cours = 0;
    std::uint32_t Pere = AucunPere;
    std::int32_t Debut = 0;
    std::int32_t Fin = 0;
    bool Salle = false;
    std::uint64_t Version = 0;
  };
  // The cousins met through the links of one resource, in a run (a search
  // walks each resource's links together): once read whole (Lue), their
  // places kept are those of their courses now for as long as the
  // resource's version stays Version, as every change of a course moves
  // the versions of the resources of its links and of its children's.
  struct TTronconCousins {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    std::uint32_t Debut = 0;
    std::uint32_t Nombre = 0;
    bool Lue = false;
    std::uint64_t Version = 0;
  };
  struct TPlageCousins {
    std::uint64_t Structure = 0;
    bool Connue = false;
    std::uint32_t Debut = 0;
    std::uint32_t Nombre = 0;
    std::uint32_t DebutTroncons = 0;
    std::uint32_t NombreTroncons = 0;
  };
  // The links an analysis walks from the resource, in the order of a search
  // of cousins, the groups' links left out, and their runs by resource;
  // they hold until the next call.
  const TPlageCousins& Plage(std::uint8_t genre, std::uint32_t ressource);
  std::span<TCousin> Cousins(std::uint8_t genre, std::uint32_t ressource);
  // What a sweep keeps of one resource's cousins for the course analysed:
  // in their order, the course's family (Famille) and the other courses
  // that were placed, with their places then; and, for each place of the
  // week, the placed ones that take it (ParPlace, when every one lies
  // within the week). Semaines holds the weeks a placed cousin can share
  // with the course through the link (every week for the family), so that
  // one that meets none of the weeks walked is passed without a visit.
  struct TCousinVu {
    std::uint32_t Lien = 0;
    std::uint32_t Cours = 0;
    std::int32_t Debut = 0;
    std::int32_t Fin = 0;
    TSemaines Semaines = 0;
    bool Famille = false;
  };
  struct TVueCousins {
    std::uint32_t Cours = 0;
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    std::uint64_t Structure = 0;
    std::uint32_t Debut = 0;
    std::uint32_t Nombre = 0;
    bool ParPlace = false;
    bool PlacesPretes = false;
    std::uint32_t DebutPlaces = 0;
    std::uint32_t DebutFamille = 0;
    std::uint32_t NombreFamille = 0;
  };
  struct TBalayage {
    std::uint32_t Cours = 0;
    std::vector<TVueCousins> Vues;
    // The view after the one found last: the analyses of one course ask
    // for their views in the same order each time.
    std::size_t Suivante = 0;
    std::vector<TCousinVu> Cousins;
    // By view, the first of each place's entries in Places, one more for
    // the end; the entries are the ranks of the cousins in the view.
    std::vector<std::uint32_t> DebutsPlaces;
    std::vector<std::uint32_t> Places;
    // By view, the ranks of the family's entries.
    std::vector<std::uint32_t> Familles;
  };
  // The innermost sweep's view of the resource's cousins for the course,
  // taken at its first analysis.
  // The innermost sweep's view, none when the model was indexed again since
  // the sweep opened.
  TVueCousins* Vue(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource);
  void Voir(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource);
  // The view's entries by place, made at the first analysis that reads them.
  [[gnu::noinline]] void PreparerPlaces(TVueCousins& vue);
  bool ParcourirVue(TVueCousins& vue, std::uint32_t cours, const TPlacementEssai& placement,
                    TSemaines w, std::uint8_t& genres);
  bool VisiterVu(const TCousinVu& v, std::uint32_t cours, const TPlacementEssai& placement,
                 TSemaines w, std::uint8_t& genres);
  [[gnu::noinline]] void Relire(TCousin& cousin, std::uint64_t version) const;
  std::uint8_t AnalyserCours(std::uint32_t cours, const TPlacementEssai& placement);
  // The cousins of one resource of the course met over the weeks w: true
  // when the analysis stops. The course itself and its family, met at the
  // place tried, are visited apart.
  bool ParcourirCousins(const TPlageCousins& plage, std::uint32_t cours,
                        const TPlacementEssai& placement, TSemaines w, std::uint8_t& genres);
  [[gnu::noinline]] bool VisiterFamille(std::uint32_t cours, const TPlacementEssai& placement,
                                        std::uint32_t lien, TSemaines semainesLien,
                                        std::uint8_t& genres);
  // What a linked course x in the way at placeX in the weeks communes
  // brings to the analysis, through the link: true when the analysis stops.
  // On a teacher's, a class's or a part's link, x is in the way (but for the
  // family); what a room's link brings is kept out of the walk over the
  // cousins' links, which most of them leave before it.
  bool Retenir(std::uint32_t cours, const TPlacementEssai& placement, std::uint32_t lien,
               std::uint32_t x, bool famille, std::int32_t placeX, TSemaines communes,
               std::uint8_t& genres);
  [[gnu::noinline]] bool RetenirSurSalle(std::uint32_t cours, const TPlacementEssai& placement,
                                         std::uint32_t lien, std::uint32_t x, bool famille,
                                         std::int32_t placeX, TSemaines communes,
                                         std::uint8_t& genres);
  // The course x in the way: true when the analysis stops.
  bool Gener(std::uint32_t x, std::uint8_t& genres);
  // The family's link, and a placed cousin x at placeX overlapping the
  // place tried, met over the weeks w: the visits of the walk over a
  // resource's cousins and of a sweep's view alike.
  bool VisiterLienFamille(std::uint32_t cours, const TPlacementEssai& placement,
                          std::uint32_t lien, TSemaines w, std::uint8_t& genres);
  bool RetenirCousin(std::uint32_t cours, const TPlacementEssai& placement, std::uint32_t lien,
                     std::uint32_t x, std::int32_t placeX, TSemaines w, std::uint8_t& genres);
  std::int32_t OccurrencesLibres(std::uint32_t cours, std::uint32_t salle, TSemaines semaines);
  std::uint8_t AnalyserEnfants(std::uint32_t pere, const TPlacementEssai& placement);
  void Compter(std::uint32_t x, std::uint32_t salle, std::int32_t placeX, TSemaines semaines,
               std::uint8_t genres, const TPlacementEssai& placement);
  std::uint8_t Juger(std::uint32_t salle, TInfoGroupe& info, const TPlacementEssai& placement);
  void AjouterGenant(std::uint32_t cours);

  const TModelePlacement& Modele_;
  TRechercheCousins Recherche_;
  // The links an analysis walks from each resource of the course, kept
  // while the model's structure holds: the analyses of one course at place
  // after place walk the same links, only their courses' places change,
  // and each is read again only when its course's version has moved.
  TLiensDesCousins Liens_;
  std::array<std::vector<TPlageCousins>, 5> Plages_;
  std::vector<TCousin> Cousins_;
  std::vector<TTronconCousins> Troncons_;
  std::uint64_t Structure_ = 0;
  std::uint32_t Cours_ = 0;
  std::uint8_t Masque_ = 0;
  std::uint32_t CoursPere_ = 0;
  std::int32_t PlacePere_ = 0;
  std::vector<std::uint32_t> Genants_;
  std::map<std::uint32_t, TInfoGroupe> Salles_;
  std::vector<TSalleSurchargee> Surcharges_;
  // The weeks already counted on the rooms for each link met by the current
  // analysis: a course linked twice to a room, or to a room and its group,
  // reaches the room's links once per own link, and each must count once.
  std::vector<TSemaines> SemainesComptees_;
  std::vector<std::uint32_t> LiensComptes_;
  // The sweeps open, the innermost last, and the number of them (the
  // entries beyond keep their memory for the next ones).
  std::vector<TBalayage> Balayages_;
  std::size_t NombreBalayages_ = 0;
  // The analysis in hand is of the innermost sweep's course.
  bool Balaye_ = false;
  std::vector<std::uint32_t> Suivants_;
  // The ranks in a view of the cousins one analysis visits.
  std::vector<std::uint32_t> Rangs_;
};

}  // namespace zem

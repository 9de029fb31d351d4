#pragma once
// The day rows of the timetable grids. A row (TZemJourneeRessource) is one
// day of a resource's week (or any stretch of places of one day layout) for
// a set of weeks: it collects the courses placed in each of its places,
// folds the resource's occupation into one cell per place for the A weeks
// and one for the B weeks, and turns the collected courses into blocks. A
// block is a maximal stretch of one day whose places are chained by shared
// courses; in a row showing both weeks side by side, a stretch whose courses
// are some of week A and some of week B gives a block for each half.
//
// A row recomputes itself when one of its defining properties changes, and
// adds or removes one course by rebuilding only the blocks over the places
// it touches: every open grid follows a change of course so.
//
// Display kinds (rows, grids, blocks): 0 none, 1 teacher, 2 group, 3 class,
// 4 part of a class, 5 room, 6 student. Resource genres: 0 teacher, 1
// group, 2 class, 3 part of a class, 4 room.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/Blocs.h"

namespace zem {

using TListeBlocs = std::vector<std::unique_ptr<TBloc>>;

// A stretch of places and its week kind.
struct TEtendue {
  std::int64_t Place = 0;
  std::int64_t Longueur = 0;
  std::uint8_t Semaine = SemaineAB;
};

class TZemJourneeRessource : public TLigneBlocs {
 public:
  explicit TZemJourneeRessource(TGrilleBlocs* grille = nullptr);
  ~TZemJourneeRessource() override;
  TZemJourneeRessource(const TZemJourneeRessource&) = delete;
  TZemJourneeRessource& operator=(const TZemJourneeRessource&) = delete;

  TGrilleBlocs* Grille() const { return grille_; }
  std::uint8_t Genre() const override { return genre_; }
  std::uint32_t Ressource() const override { return ressource_; }
  std::uint8_t Mode() const override { return mode_; }
  const TypeDomaineHebdomadaire& Semaines() const { return semaines_; }
  std::uint8_t StatutCours() const { return statutCours_; }
  std::uint8_t ModeAbsences() const { return modeAbsences_; }
  TDateTime Date() const { return date_; }
  bool Active() const { return active_; }

  // Setters: each does nothing when the value is unchanged, else recomputes
  // (the kind clears the resource first; the week set and the absence mode
  // are only stored; the mode 3 is refused).
  void DefinirGenre(std::uint8_t genre);
  void DefinirRessource(std::uint32_t ressource);
  void DefinirMode(std::uint8_t mode);
  void DefinirSemaines(const TypeDomaineHebdomadaire& semaines);
  void DefinirModeAbsences(std::uint8_t mode);
  void DefinirDate(TDateTime date);
  void DefinirActive(bool active);
  void DefinirStatutCours(std::uint8_t statut);
  // Per day layout (0 teaching courses, 1 council sessions): the first place
  // of the row in the week grid, the places of a day, the places the row
  // spans. The first two recompute when the layout is the row's; the number
  // of places allocates the per-place data again.
  void DefinirPremierePlace(std::uint8_t disposition, std::int64_t place);
  void DefinirPlacesParJour(std::uint8_t disposition, std::int64_t n);
  void DefinirNombrePlaces(std::uint8_t disposition, std::int64_t n);
  std::int64_t PremierePlace(std::uint8_t disposition) const;
  std::int64_t PlacesParJour(std::uint8_t disposition) const;
  std::int64_t NombrePlaces(std::uint8_t disposition) const;
  // Of the row's own layout.
  std::int64_t PremierePlace() const override { return PremierePlace(statutCours_); }
  std::int64_t NombrePlaces() const override { return NombrePlaces(statutCours_); }

  // The per-place data: the sorted courses of each place, the occupation
  // cells of the A weeks and of the B weeks (empty while not allocated).
  const std::vector<std::vector<std::uint32_t>>& CoursParPlace() const { return coursParPlace_; }
  const std::vector<std::uint32_t>& OccupationA() const { return occupationA_; }
  const std::vector<std::uint32_t>& OccupationB() const { return occupationB_; }
  // The blocks (owned), in the order they were built.
  const TListeBlocs& Blocs() const { return blocs_; }
  TListeBlocs& Blocs() { return blocs_; }

  // Recomputes the row: courses, occupation, blocks.
  void Actualiser();
  // One course added or removed, the blocks over its places rebuilt.
  void AjouterCours(std::uint32_t cours);
  void RetirerCours(std::uint32_t cours);
  // Every block laid out again (after a resize).
  void PositionnerBlocs();
  // Shows or hides every block.
  void MontrerBlocs(bool visible);
  // One resource's courses and occupation entered into the row.
  void AjouterRessource(std::uint8_t genre, std::uint32_t ressource);
  // The blocks of a stretch built (Debut: a place of the week).
  void ConstruireBlocs(std::int64_t debut, std::int64_t longueur, std::uint8_t mode, bool scinder);
  // The current course entered when it passes the row's filter (placed,
  // teaching, not a parent, in the row's weeks through the current link, in
  // the row's stretch, of the row's status).
  void AjouterCoursCourant();
  // Whether the course is held, at a place of the week, on the row's date.
  bool CoursMaintenu(std::uint32_t cours, std::int64_t place) const;
  // The availability flags of the row's resource at a place of the row (from
  // 0) over the A weeks and over the B weeks of its week set (the course
  // weeks view paints them): read once for every place of the row, kept
  // until the row is recomputed or its weeks change.
  void DrapeauxDisponibilite(std::int64_t i, std::uint32_t& a, std::uint32_t& b) const;

 private:
  struct TDisposition {
    std::int64_t PremierePlace = 0;
    std::int64_t PlacesParJour = 20;
    std::int64_t NombrePlaces = 20;
  };
  void Allouer();
  void Liberer();
  // A field whose change frees the per-place data, allocates it again and
  // recomputes the row.
  template <class V>
  void Reallouer(V& champ, const V& valeur);
  void Vider();
  bool Calculable() const;
  void AjouterCoursAuxPlaces(std::uint32_t cours, std::int64_t place, std::int64_t duree);
  // From every place of the row.
  void RetirerCoursDesPlaces(std::uint32_t cours);
  void FusionnerOccupation(std::uint8_t genre, std::uint32_t ressource);
  void AjouterAbsencesProfesseur();
  // The resources the row enters: (genre, number).
  std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesEntrees() const;
  // The places of the week a course (or its children) is entered at by the
  // row, as the recompute enters them.
  std::vector<std::pair<std::uint32_t, Blocs::TPlaceCours>> EntreesDuCours(
      std::uint32_t cours) const;
  bool FiltrePlace(std::int64_t place) const;
  void RetirerBlocsDeLEtendue(TEtendue& e);
  std::uint8_t GenreNouveauBloc() const;
  // The run of places from p (back to its start, on to its end) whose
  // places are chained by courses fitting the week mode, and its courses.
  struct TSuite {
    std::int64_t Debut = 0;
    std::int64_t Nombre = 0;
    std::vector<std::uint32_t> Cours;
  };
  TSuite EtendueBloc(std::int64_t p, std::uint8_t mode) const;
  void CreerBlocSuivant(std::int64_t& p, std::size_t& enAttente, std::uint8_t mode, bool scinder);
  void Invalider();

  TGrilleBlocs* grille_;
  std::uint8_t genre_ = 0;
  std::uint32_t ressource_ = 0;
  std::uint8_t mode_ = 2;
  TypeDomaineHebdomadaire semaines_;
  TDisposition dispositions_[2];
  std::uint8_t statutCours_ = 0;
  std::uint8_t modeAbsences_ = 0;
  TDateTime date_ = 0;
  bool active_ = true;
  TListeBlocs blocs_;
  std::vector<std::vector<std::uint32_t>> coursParPlace_;
  std::vector<std::uint32_t> occupationA_, occupationB_;
  mutable std::vector<std::uint32_t> disponibiliteA_, disponibiliteB_;
  mutable bool disponibilitesLues_ = false;
};

namespace WinMulti {

// Display kind to resource genre and back, on the low 7 bits: 2 group, 3
// class, 4 part, 5 room; 1 teacher, 0 and 6 give the teacher genre.
std::uint8_t GenreDeLAffichage(std::uint8_t affichage);
std::uint8_t AffichageDuGenre(std::uint8_t genre);
inline constexpr std::uint8_t AffichageAucun = 0, AffichageProfesseur = 1, AffichageGroupe = 2,
                              AffichageClasse = 3, AffichagePartie = 4, AffichageSalle = 5,
                              AffichageEleve = 6;
// The name of a resource by its genre (0 teacher, 1 group, 2 class, 3 part,
// 4 room); empty for another genre.
std::string NomRessource(std::uint8_t genre, std::uint32_t numero);

// Block lists: indexes count from 1.
std::size_t AjouterBloc(std::unique_ptr<TBloc> bloc, TListeBlocs& liste);
// The block at the index freed, its entry removed.
void SupprimerBloc(std::size_t indice, TListeBlocs& liste);
void LibererBlocs(TListeBlocs& liste);
// The index of every block of the list for which the test answers true.
std::vector<std::size_t> ListerBlocs(const TListeBlocs& liste,
                                     const std::function<bool(const TBloc& bloc)>& test);
// The blocks whose places meet [place, place + longueur).
std::vector<std::size_t> BlocsChevauchantEtendue(std::int64_t place, std::int64_t longueur,
                                                 const TListeBlocs& liste);
// The blocks meeting the course's places with a compatible week kind (the
// block's is both weeks, or the course's is both or none, or they agree).
std::vector<std::size_t> BlocsDuCours(std::uint32_t cours, const TListeBlocs& liste);
// The blocks of the indexes freed, the stretch widened to cover them (both
// weeks as soon as a block is of both weeks or of another week kind; a
// stretch of no place starts as the first block).
void RetirerBlocs(const std::vector<std::size_t>& indices, TListeBlocs& liste, TEtendue& etendue);
// Every block meeting the stretch freed; the stretch (both weeks) widened to cover them.
void RetirerBlocsEtendue(std::int64_t place, std::int64_t longueur, TListeBlocs& liste,
                         TEtendue& etendue);
// Every block of BlocsDuCours freed, the course's stretch widened to cover
// them (both weeks when a block is of both weeks or of another kind).
void RetirerBlocsDuCours(std::uint32_t cours, TListeBlocs& liste, TEtendue& etendue);
// The blocks holding the course or, for a parent, one of its children.
std::vector<std::size_t> BlocsContenantCours(std::uint32_t cours, const TListeBlocs& liste);

}  // namespace WinMulti
}  // namespace zem

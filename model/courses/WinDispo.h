#pragma once
// What occupies the places of a resource, seen two ways.
//
// The annual grid (TZemAnnuel): one row per week of the year (rows 1 to 52)
// and row 0 for the whole year, one cell per place of the week. For one
// resource and the resources linked to it (TZemAnnuelRessource) each cell
// holds the course found there (0xFFFFFF when several meet, or a count of
// courses for a room of several occurrences) and the flags of the wishes
// and unavailabilities that apply; row 0 gathers the flags of every week
// and the greatest value.
//
// The week-pair occupation (TOccupation): the same cells folded into one
// array for the A weeks and one for the B weeks, which the grids, the
// unavailability editor, the diagnostics and the selection summary read.
// Cells are composed and painted here; the availabilities mark their own
// flags (WinDisponibilite).

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Ensemble.h"
#include "model/courses/Occupation.h"

namespace zem {

class TZemAnnuel {
 public:
  static constexpr std::uint32_t NombreLignes = 53;

  // One cell per place of the week of the current base when 0 is given.
  explicit TZemAnnuel(std::int32_t colonnes = 0);
  virtual ~TZemAnnuel() = default;
  TZemAnnuel(const TZemAnnuel&) = delete;
  TZemAnnuel& operator=(const TZemAnnuel&) = delete;

  // -1: every row emptied; 0 to 52: that row; anything else: nothing.
  virtual void Vider(std::int32_t ligne);

  std::uint32_t Colonnes() const { return colonnes_; }
  // 0 outside the grid; storing outside it does nothing.
  std::uint32_t Cellule(std::uint32_t ligne, std::uint32_t colonne) const;
  void FixerCellule(std::uint32_t ligne, std::uint32_t colonne, std::uint32_t cellule);
  std::uint32_t ValeurCellule(std::uint32_t ligne, std::uint32_t colonne) const;
  std::uint32_t DrapeauxCellule(std::uint32_t ligne, std::uint32_t colonne) const;
  // The value with the cell's flags kept; the flags with its value kept.
  void FixerValeurCellule(std::uint32_t ligne, std::uint32_t colonne, std::uint32_t valeur);
  void FixerDrapeauxCellule(std::uint32_t ligne, std::uint32_t colonne, std::uint32_t drapeaux);
  // The cells of one day of a row copied into the buffer (none given: nothing).
  void CopierJourDeLigne(std::uint32_t ligne, std::uint32_t jour, std::uint32_t placesParJour,
                         std::uint32_t* tampon) const;

 protected:
  std::uint32_t* Adresse(std::uint32_t ligne, std::uint32_t colonne);

 private:
  std::uint32_t colonnes_ = 0;
  std::vector<std::uint32_t> cellules_;  // row after row
};

class TZemAnnuelRessource : public TZemAnnuel {
 public:
  explicit TZemAnnuelRessource(std::int32_t colonnes = 0) : TZemAnnuel(colonnes) {}

  void Vider(std::int32_t ligne) override;

  bool ModeComptage() const { return comptage_; }
  // The courses of every resource added from now on counted, as those of a
  // room of several occurrences: a room group's grid gathering its members'.
  void CompterLesCours() { compterToujours_ = true; }
  std::uint32_t Ressource() const { return ressource_; }
  std::uint8_t GenreRessource() const { return genre_; }
  std::int32_t RessourcesAjoutees() const { return ajoutees_; }

  // The resource and the resources linked to it: their unavailabilities and
  // their teaching courses during W (not the children of the excluded
  // parent course; only the extracted ones when asked).
  void AjouterRessource(std::uint8_t genre, std::uint32_t numero, bool liees,
                        const TypeDomaineHebdomadaire& w, std::uint32_t coursPereExclu,
                        bool extraitsSeulement);
  void AjouterRessourceCourante(std::uint8_t genre, bool liees, const TypeDomaineHebdomadaire& w,
                                std::uint32_t coursPereExclu);
  void AjouterCoursRessource(std::uint8_t genre, std::uint32_t numero, bool liees,
                             const TypeDomaineHebdomadaire& w, std::uint32_t coursPereExclu,
                             bool extraitsSeulement);
  void AjouterIndisponibilitesRessource(std::uint8_t genre, std::uint32_t numero,
                                        const TypeDomaineHebdomadaire& w, bool liees);
  // The weeks of W folded into the A and B halves.
  void VersOccupation(TOccupation& occupation, const TypeDomaineHebdomadaire& w) const;

 private:
  void Ajouter(std::uint8_t genre, std::uint32_t numero, bool liees,
               const TypeDomaineHebdomadaire& w, std::uint32_t coursPereExclu,
               bool extraitsSeulement, bool indisponibilites, bool cours);
  void AjouterIndisponibilites(std::uint8_t genre, std::uint32_t numero,
                               const TypeDomaineHebdomadaire& w);
  void AjouterCours(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& w,
                    std::uint32_t coursPereExclu, bool extraitsSeulement);

  bool comptage_ = false;
  bool compterToujours_ = false;
  std::uint32_t ressource_ = 0;
  std::uint8_t genre_ = 0;
  std::int32_t ajoutees_ = 0;
};

namespace WinDispo {

// ---- Cells
void DecomposerCellule(std::uint32_t cellule, std::uint32_t& valeur, std::uint32_t& drapeaux);
std::uint32_t ComposerCellule(std::uint32_t drapeaux, std::uint32_t valeur, std::uint32_t& cellule);
void DecomposerCelluleDiagnostic(std::uint32_t cellule, std::uint32_t& drapeaux, bool& bit28,
                                 std::uint32_t& valeur);
void ComposerCelluleDiagnostic(std::uint32_t drapeaux, bool bit28, std::uint32_t valeur,
                               std::uint32_t& cellule);

// ---- Occupations: both halves of one cell per place of the week of the
// current base, zeroed.
void CreerOccupation(TOccupation& occupation);
void LibererOccupation(TOccupation& occupation);
void ViderOccupation(TOccupation& occupation);
void CopierOccupation(const TOccupation& source, TOccupation& cible);

// Place by place in both halves: with `copie`, the target takes the source's
// cell with its own flags; otherwise only flags remain, kept when the
// source's are whole-kind flags the target already has, else joined.
void CombinerOccupations(const TOccupation& source, TOccupation& cible, bool copie,
                         bool soupleCommeDure);
// No place where both hold a different course.
bool OccupationsCompatibles(const TOccupation& a, const TOccupation& b);
// The source's courses counted (or met) into the target, with its flags.
void AjouterOccupation(bool comptage, const TOccupation& source, TOccupation& cible);
// The courses and unavailabilities of a resource and of the resources linked to it during W.
void RemplirOccupationRessource(std::uint8_t genre, std::uint32_t numero, bool comptage,
                                const TypeDomaineHebdomadaire& w, TOccupation& occupation);
void RemplirOccupationRessourceCourante(std::uint8_t genre, bool comptage,
                                        const TypeDomaineHebdomadaire& w, TOccupation& occupation);
// One resource alone (not its linked ones), added to the occupation.
void AjouterRessourceAOccupation(std::uint8_t genre, std::uint32_t numero, bool comptage,
                                 const TypeDomaineHebdomadaire& w, TOccupation& occupation);
// The current part of a class alone, added to the occupation.
void AjouterPartieAOccupation(bool comptage, const TypeDomaineHebdomadaire& w,
                              TOccupation& occupation);
// Every cell keeps only the flags 24, 25, 26, 29 and 30; one with all five becomes 0.
void ReduireOccupation(TOccupation& occupation);

// ---- Painting in the unavailability editor (the brush is a flag set)
std::uint32_t PeindreDrapeauxRessource(std::uint32_t pinceau, std::uint32_t cellule, bool entier);
std::uint32_t EffacerDrapeauxRessource(std::uint32_t pinceau, std::uint32_t cellule, bool entier);
std::uint32_t RemplacerDrapeauxCellule(std::uint32_t pinceau, std::uint32_t cellule);
std::uint32_t PeindreDrapeauxCours(std::uint32_t pinceau, std::uint32_t cellule, bool entier);
std::uint32_t EffacerDrapeauxCours(std::uint32_t pinceau, std::uint32_t cellule, bool entier);

// The painting state the editor and the grids share.
inline std::uint32_t PinceauRessource = Cellule::Bit30;
inline std::uint32_t PinceauCours = Cellule::Bit30;
inline std::int32_t ModeAffichage = 2;
// The colours of the cells (0x00BBGGRR) by flags: hard, soft, wish, each of
// the whole kind and then not.
struct TCouleursCellules {
  std::uint32_t DureEntiere, SoupleEntiere, VoeuEntier, Dure, Souple, Voeu;
};
inline TCouleursCellules Couleurs{};

// What the grids tell of the course being moved (nothing while no grid is built).
struct TServices {
  // The course being moved on a grid: its number, and its tentative place,
  // duration and weeks; false when none.
  std::function<bool(std::uint32_t& cours, std::int32_t& place, std::int32_t& duree,
                     TypeDomaineHebdomadaire& semaines)>
      CoursDeplace;
  // The course left out of the occupations while it is moved.
  std::function<bool(std::uint32_t cours)> CoursExclu;
};
inline TServices Services;

// The most courses the current room hosts at one place of the week grid over
// the whole year.
std::int32_t OccupationMaximaleSalleCourante();

void Initialiser();

}  // namespace WinDispo
}  // namespace zem

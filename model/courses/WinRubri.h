#pragma once
// The summary of the courses selected in a grid or a course sheet: the
// subjects and the resources of the selection by category, each with how
// many of the selected courses use it, the total duration, the week kind,
// and, for a single course, the week occupation of each of its resources and
// a per-place diagnostic of the conflicts.
//
// The summary is a chain of nodes grouped by category (0 subject, 1 teacher,
// 2 group, 3 class, 4 part of a class, 5 room), each category headed by a
// node of number 0; within a category the nodes stay in the order they were
// added. One program-wide selection exists (SelectionCourante); windows may
// build others.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/Ensemble.h"
#include "model/courses/Occupation.h"
#include "store/Traces.h"

namespace zem {

struct TNoeudSelection {
  std::int32_t Numero = 0;   // the subject or the resource; 0 for a header
  std::int32_t SousCle = 0;  // a subject's election modality; 0 otherwise
  std::uint8_t Categorie = 0;
  std::int32_t Compte = 0;  // one per course for a subject, one per link for a resource
  TOccupation Occupation;   // the resource's occupation, made on first need
  std::unique_ptr<TNoeudSelection> Suivant;
};

struct TSelectionCours {
  TSelectionCours() = default;
  ~TSelectionCours();
  TSelectionCours(const TSelectionCours&) = delete;
  TSelectionCours& operator=(const TSelectionCours&) = delete;

  std::uint8_t Semaine = 0;  // week kind; 2 (A and B) once emptied
  std::uint8_t EstAlterne = 0;
  std::int32_t Duree = 0;          // grid places
  std::int32_t DureeExtraite = 0;  // of the extracted courses, pro rata of their weeks
  TListeNumeros Cours{};           // sorted
  std::int32_t NombreNoeuds = 0;
  std::unique_ptr<TNoeudSelection> Noeuds;
  std::array<std::int32_t, 6> DebutCategorie{};  // 1-based position of each header
  std::array<std::int32_t, 6> NombreParCategorie{};
  TOccupation OccupationPlaces;     // for the selection's users
  TOccupation OccupationSelection;  // per place, counts of the nodes in conflict
  TOccupation Diagnostic;           // marks of the courses and conflict counts
  bool GroupeSeul = false;
  bool AvecInterClasse = false;
  bool TousCoursFils = false;
  bool CoursEnEchec = false;
  TypeDomaineHebdomadaire Semaines;
  // For a course to make: its week choice (1 first week, 2 second, 3
  // either), its variable place, and its availability marks (flags of the
  // week-pair cells: the chosen resources' and its own, painted).
  std::uint8_t ChoixSemaine = 3;
  bool Fractionnable = false;
  TOccupation Disponibilites;
};

namespace WinRubri {

inline constexpr std::uint8_t CategorieMatiere = 0, CategorieProfesseur = 1, CategorieGroupe = 2,
                              CategorieClasse = 3, CategoriePartie = 4, CategorieSalle = 5;
inline constexpr std::uint8_t NombreCategories = 6;

// Genre g (0..3) gives category g + 1, any other 5; back: 2 → 1, 3 → 2,
// 4 → 3, 5 and above → 4, 0 and 1 → 0.
std::uint8_t CategorieDeGenre(std::uint8_t genre);
std::uint8_t GenreDeCategorie(std::uint8_t categorie);

// The program-wide selection (made at the unit's start, freed at its end),
// and the flag of the windows that change it, which the summary's refresh
// tests and clears.
TSelectionCours& SelectionCourante();
inline bool AffichageSelectionAFaire = false;
// The selection whose nodes are being computed.
inline TSelectionCours* SelectionEnCalcul = nullptr;

// Emptied and made again: no course, the six headers, week kind 2, one
// hour, no week.
void ReinitialiserSelection(TSelectionCours& selection);
void LibererContenuSelection(TSelectionCours* selection);

// A course added (nothing when it is there already) with its subject and
// the resources of its links meeting W, links kept apart; the occupations
// computed when asked. The positions of the courses and links are kept.
void AjouterCoursASelection(std::uint32_t cours, bool calculer, TSelectionCours& selection,
                            const TypeDomaineHebdomadaire& w);
// The current course, the selection reset first unless adding.
void AjouterCoursCourantASelection(bool ajouter, bool calculer, TSelectionCours& selection,
                                   const TypeDomaineHebdomadaire& w);
void RetirerCoursDeSelection(std::uint32_t cours, bool calculer, TSelectionCours& selection,
                             const TypeDomaineHebdomadaire& w);
void CalculerOccupationsSelection(TSelectionCours& selection);

// ---- The selection of the course-creation window
// The courses of the program-wide selection added to S over the selected
// weeks, the program-wide occupations recomputed; of more than two subjects
// S keeps the first.
void ChargerSelectionCourante(TSelectionCours& selection);
// ChargerSelectionCourante, then one group at most; the classes and parts
// beyond the first of their category are taken out and put back once each
// with a count of 1 (a class with every part of it, a part unless there).
void PreparerSelectionDeCreation(TSelectionCours& selection);

// ---- The chain
void AjouterNoeud(std::int32_t numero, std::int32_t sousCle, std::int32_t compte,
                  std::uint8_t categorie, TSelectionCours& selection);
// The node loses the count; unlinked when asked or at 0. A subject node's
// sub-key is, when the free-resource context is 0, the election modality of
// the first course of the program-wide selection of the current subject.
void DiminuerNoeud(std::int32_t numero, std::int32_t sousCleNonLue, std::int32_t compte,
                   std::uint8_t categorie, bool retirer, TSelectionCours& selection);
// That node unlinked (nothing for a header or a node not in the chain).
void RetirerNoeud(const TNoeudSelection* noeud, TSelectionCours& selection);
TNoeudSelection* ParcourirNoeuds(
    TNoeudSelection* tete, const std::function<bool(TNoeudSelection& noeud, void* donnees)>& test,
    void* donnees);
TNoeudSelection* ChercherNoeud(std::int32_t numero, std::int32_t sousCle, std::uint8_t categorie,
                               TNoeudSelection* tete);
TNoeudSelection* ChercherNoeudDeGenre(std::uint8_t genre, std::int32_t numero,
                                      TNoeudSelection* tete);
// The n-th node of a category, its header first.
TNoeudSelection* NoeudDeCategorie(std::int32_t n, std::uint8_t categorie,
                                  TSelectionCours& selection);
TNoeudSelection* NiemeNoeud(std::int32_t n, TNoeudSelection* noeud);
std::int32_t RangDuNoeud(TNoeudSelection* debut, TNoeudSelection* noeud);
// The category of the node at a rank; true when it is the category's header.
bool CategorieDuRang(std::int32_t rang, const TSelectionCours& selection, std::uint8_t& categorie,
                     std::string& texte);
bool EstNoeudParDefaut(const TNoeudSelection* noeud);
// A subject node's name followed by its election modality (" (S) ", " (O) ",
// " (F) " or " (N) " for sub-keys 1 to 4), the name cut from its end until
// both are narrower than the width by the measure given.
std::string TexteAvecModalite(std::string nom, std::int32_t sousCle,
                              const std::function<int(const std::string&)>& mesure, int largeur);

// The resource of the selection the resource display shows (its last one
// when in the selection, else the first of its preferred genre, else the
// first resource), made current and shown.
void AfficherRessourceDeSelection(TSelectionCours& selection);

// What the summary asks of other parts of the program (stand-ins until
// they are there).
// The context of the free-resource search, program-wide: 1 while the
// course creation form is open (its choices act on the selection of the
// course being created), 3 while the course extraction dialog is open (its
// choices act on the extraction's selection), 0 otherwise.
inline std::uint8_t ContexteRecherche = 0;
inline constexpr std::uint8_t ContexteCreationCours = 1, ContexteExtractionCours = 3;

struct TServices {
  // A course's duration pro rata of its weeks, the course current.
  std::function<std::int32_t()> DureeProRataCoursCourant;
  // The resource display: its last resource shown (false when none), its
  // preferred genre, and the showing of a resource made current.
  std::function<bool(std::uint8_t& genre, std::uint32_t& numero)> DerniereRessourceAffichee;
  std::function<std::uint8_t()> GenrePrefere;
  std::function<void(std::uint8_t genre, std::uint32_t numero)> AfficherRessource;
};
inline TServices Services;

// The course sheet, a window that shows the program-wide summary: it
// installs these at its creation (absent: no sheet). Actualiser acts only
// while AffichageSelectionAFaire is raised, and lowers it; with avecCours an
// empty summary leaves the sheet hidden. Remplir refills it from a summary
// (hidden when it holds no course), Rafraichir repaints it from the current
// summary and the courses' records as they are now (nothing while it is
// hidden), Masquer hides it; Coin tells where it stands.
struct TFicheCours {
  std::function<void(TSelectionCours& selection, bool avecCours)> Actualiser;
  std::function<void(TSelectionCours& selection)> Remplir;
  std::function<void()> Rafraichir;
  std::function<void()> Masquer;
  // The sheet's top-left corner on the screen; false when it is not shown.
  std::function<bool(int& x, int& y)> Coin;
};
inline TFicheCours Fiche;
// The sheet told that the summary changed (the flag raised, then refreshed).
inline void SignalerFicheCours(TSelectionCours& selection, bool avecCours) {
  AffichageSelectionAFaire = true;
  if (Fiche.Actualiser) Fiche.Actualiser(selection, avecCours);
}
inline void MasquerFicheCours() {
  if (Fiche.Masquer) Fiche.Masquer();
}

void Initialiser();
void Finaliser();

}  // namespace WinRubri
}  // namespace zem

#pragma once
// The timetable grids' logic: the routines every day grid shares (the kind
// of line before a place, the titles of the rows and columns from the base's
// day layout, the hatching of a cell, the places of half-days not worked,
// the tables of the information lines blocks write), and the zoom grid's
// model: the week of one resource (or of several, row by row) as one row
// object per day, the week set, the modes, the current block, the course
// weeks view, and the redraw protocol through which every open grid follows
// a changed course.
//
// The model knows nothing of pixels or widgets: the grid control that
// derives from it (GrilleZoom) gives it its cells' geometry, invalidates its
// cells and makes the views of its blocks.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/Blocs.h"
#include "ui/grids/WinMulti.h"

namespace zem {

class TInfosCoursRemplaces;

struct TSelectionCours;

// The keys held during a click on a course.
inline constexpr std::uint8_t ClicCtrl = 1, ClicAlt = 2, ClicDouble = 4, ClicMajuscule = 8;

// The selection options of a grid (those of the grid control).
inline constexpr int SelectionAucune = 0, SelectionLigne = 1, SelectionColonne = 2;

class TModeleGrilleZoom : public TGrilleBlocs {
 public:
  TModeleGrilleZoom();
  ~TModeleGrilleZoom() override;
  TModeleGrilleZoom(const TModeleGrilleZoom&) = delete;
  TModeleGrilleZoom& operator=(const TModeleGrilleZoom&) = delete;

  // ---- What the grid control gives (besides its orientation and cells)
  // Cells along a row object (RowCount with orientation 2, ColCount with 1).
  virtual int LongueurGrille() const = 0;
  virtual int LargeurColonne() const = 0;
  virtual int HauteurLigne() const = 0;
  virtual void InvaliderCellules(int c0, int r0, int c1, int r1) = 0;
  virtual int OptionSelection() const { return SelectionAucune; }
  // The selected column and row, from 1 (0: none).
  virtual int ColonneSelectionnee() const { return 0; }
  virtual int LigneSelectionnee() const { return 0; }
  virtual int NombreColonnesGrille() const { return 0; }
  virtual int NombreLignesGrille() const { return 0; }
  // The first column and row in view and how many are shown.
  virtual int PremiereColonneVue() const { return 0; }
  virtual int PremiereLigneVue() const { return 0; }
  virtual int ColonnesVisibles() const { return 0; }
  virtual int LignesVisibles() const { return 0; }
  bool UneSeuleInfoGrille() const override { return UneSeuleInfo; }
  // The cell panel's size in pixels (the cells' by default).
  virtual int LargeurPanneau() const;
  virtual int HauteurPanneau() const;
  // The cell (column, row) under a pixel of the cell panel, brought within
  // the grid's cells; a cell scrolled into view.
  void CelluleDuPixel(int x, int y, int& colonne, int& ligne) const;
  virtual void RendreCelluleVisible(int, int) {}

  // ---- Operations the concrete grids give (nothing here)
  void DefinirVueSemainesCours(bool active) override;
  virtual void CacherBlocCourant();
  virtual void ChangerFrequenceCours() {}
  virtual void ChangerDureeCours() {}
  virtual void PlacerCoursDuBloc() {}
  // A course of a block clicked, with the keys held (ClicCtrl, ClicAlt,
  // ClicDouble, ClicMajuscule).
  virtual void SelectionnerCours(TBloc* bloc, std::uint32_t cours, std::uint8_t touches);
  virtual void MontrerPlaceCours(TBloc*) {}

  // ---- Rows
  // Every row freed, n rows made: row i over the places of day i of layout
  // 0, active unless partial updating is on.
  void CreerLignes(int n);
  int NombreLignes() const { return static_cast<int>(lignes_.size()); }
  // The row at an index from 0 (EListError outside).
  TZemJourneeRessource& Ligne(int i) const;
  int IndiceLigne(const TLigneBlocs* ligne) const override;

  // Per row (each recomputes the row; see the row's setters).
  void DefinirGenreLigne(int i, std::uint8_t genre);
  std::uint8_t GenreLigne(int i) const { return Ligne(i).Genre(); }
  void DefinirRessourceLigne(int i, std::uint32_t ressource);
  std::uint32_t RessourceLigne(int i) const { return Ligne(i).Ressource(); }
  void DefinirModeLigne(int i, std::uint8_t mode);
  std::uint8_t ModeLigne(int i) const { return Ligne(i).Mode(); }
  // A new week set is only stored; the same one recomputes the row.
  void DefinirSemainesLigne(int i, const TypeDomaineHebdomadaire& semaines);
  const TypeDomaineHebdomadaire& SemainesLigne(int i) const { return Ligne(i).Semaines(); }
  void DefinirPremierePlaceLigne(int i, std::int64_t place);
  std::int64_t PremierePlaceLigne(int i) const { return Ligne(i).PremierePlace(0); }
  void DefinirModeAbsencesLigne(int i, std::uint8_t mode) { Ligne(i).DefinirModeAbsences(mode); }
  std::uint8_t ModeAbsencesLigne(int i) const { return Ligne(i).ModeAbsences(); }
  void DefinirDateLigne(int i, TDateTime date);
  void ActualiserLigne(int i) { Ligne(i).Actualiser(); }

  // ---- The whole grid
  // Row 0's kind (0 without rows); every row's.
  std::uint8_t Genre() const;
  void DefinirGenre(std::uint8_t genre);
  void DefinirRessource(std::uint32_t ressource);
  // Row 0's mode (2 without rows); every row whose mode differs.
  std::uint8_t Mode() const override;
  void DefinirMode(std::uint8_t mode);
  // Row 0's absence mode (0, nothing shown, without rows); every row's.
  std::uint8_t ModeAbsences() const;
  void DefinirModeAbsences(std::uint8_t mode);
  const TypeDomaineHebdomadaire& Semaines() const { return semaines_; }
  void DefinirSemaines(const TypeDomaineHebdomadaire& semaines);
  void DefinirDate(TDateTime date);
  std::uint32_t Calendrier() const { return calendrier_; }
  void DefinirCalendrier(std::uint32_t calendrier) { calendrier_ = calendrier; }
  bool FiltrageRessourcesLiees() const override { return filtrageRessourcesLiees_; }
  void DefinirFiltrageRessourcesLiees(bool valeur);
  // The resource the grid shows: the first worked day's row, or the next one
  // while a one-week grid's day is a public holiday; 0 without rows.
  std::uint32_t RessourceAffichee() const;
  void ActualiserLignes();
  // The courses its teacher takes over, which the blocks of an absences
  // grid tell place by place (owned by the display; none by default).
  const TInfosCoursRemplaces* CoursRemplaces() const { return coursRemplaces_; }
  void DefinirCoursRemplaces(const TInfosCoursRemplaces* infos) { coursRemplaces_ = infos; }
  void RedessinerBlocs();
  // Shows or hides, in every row, the blocks holding the course.
  void MontrerBlocsDuCours(std::uint32_t cours, bool visible);
  // The buttons of the blocks holding the courses follow the selection
  // (repainted, or only marked).
  void ActualiserBlocsDesCours(const std::vector<std::uint32_t>& cours);
  void MarquerBlocsDesCours(const std::vector<std::uint32_t>& cours);
  // The course added to, or removed from, every row whose resource takes
  // part in it.
  void AjouterCoursAuxLignes(std::uint32_t cours);
  void RetirerCoursDesLignes(std::uint32_t cours);
  void InvaliderLignesDuCours(std::uint32_t cours) override;
  void InvaliderLigne(const TLigneBlocs& ligne) override;
  // The row the current block goes on for the current course, and whether
  // its place is known; nil when the grid has no row for it.
  TZemJourneeRessource* LigneDuBlocCourant(bool& placeConnue) const;
  // The current block loaded with the current course (on a block's row when
  // given); true when the row's resource takes part in the course.
  bool PlacerBlocCourant(TBloc* bloc);
  // Whether a row's resource takes part in the course (with the flags of the
  // grid's tests, or those of the redraw protocol).
  bool RessourceConcernee(const TZemJourneeRessource& ligne, std::uint32_t cours,
                          bool protocole) const;

  // ---- Modes
  bool ActualisationPartielle = false;
  bool EnTraitement = false;
  bool RechercheParClic = false;
  bool UneSeuleInfo = false;
  bool ModeAffichageCoursPermutables() const { return permutables_; }
  bool ModeAffichageCoursEnEchec() const { return enEchec_; }
  bool ModeAffichageDiagnosticEchec() const override { return diagnostic_; }
  void SetModeAffichageCoursPermutables(bool valeur);
  void SetModeAffichageCoursEnEchec(bool valeur);
  void SetModeAffichageDiagnosticEchec(bool valeur);
  std::uint32_t NumeroCoursSourcePermutation() const { return source_; }
  std::uint32_t NumeroCoursCiblePermutation() const { return cible_; }
  void SetNumeroCoursSourcePermutation(std::uint32_t cours);
  void SetNumeroCoursCiblePermutation(std::uint32_t cours);
  std::function<void(TModeleGrilleZoom&grille, bool valeur)> SurChangementModePermutation,
      SurChangementModeEchec, SurChangementModeDiagnostic;
  std::function<void(TModeleGrilleZoom&grille, std::uint32_t cours)> SurChangementCoursSource,
      SurChangementCoursCible;
  // The courses in the way of the current block marked, their marks taken off.
  std::function<void(TModeleGrilleZoom& grille)> SurCoursGenantsAffiches, SurCoursGenantsMasques;
  // The course weeks view switched on or off.
  std::function<void(TModeleGrilleZoom& grille)> SurVueCoursChange;
  // The redraw protocol has visited this grid for a course that changed:
  // the display's own buttons that count its courses follow.
  std::function<void(TModeleGrilleZoom& grille)> SurCoursActualises;

  // The course weeks view: the rows show the weeks of the selected course.
  bool VueSemainesCours() const { return vueSemainesCours_; }
  std::uint32_t CoursVue() const { return coursVue_; }
  const TypeDomaineHebdomadaire& SemainesCoursVue() const { return semainesCoursVue_; }

  // The course selection the grid works on (not owned; set by its owner).
  TSelectionCours* Selection = nullptr;
  // The selection's courses (none without selection).
  bool AvecSelection() const override { return Selection != nullptr; }
  std::vector<std::uint32_t> CoursSelectionnes() const override;

  TBloc* BlocCourant() const override { return blocCourant_.get(); }

  // Every row and the current block freed (a grid control calls it first
  // thing when it is destroyed, while its cells still stand).
  void LibererLignes();

  // Layout of the blocks after a resize.
  void PositionnerTousLesBlocs();
  // Partial updating: each row active exactly while in view.
  void ActiverLignesEnVue();

 protected:
  // Made once the grid control stands (the constructor of the concrete grid
  // calls it): rows for the days of layout 0, the current block.
  void Construire();
  void ActiverVueSemaines(bool active);

 private:
  void ClasserCoursDeLaVue();
  std::vector<std::unique_ptr<TZemJourneeRessource>> lignes_;
  std::unique_ptr<TBloc> blocCourant_;
  TypeDomaineHebdomadaire semaines_;
  std::uint32_t calendrier_ = 0;
  const TInfosCoursRemplaces* coursRemplaces_ = nullptr;
  bool filtrageRessourcesLiees_ = false;
  bool permutables_ = false, enEchec_ = false, diagnostic_ = false;
  bool vueSemainesCours_ = false;
  std::uint32_t source_ = 0, cible_ = 0;
  std::uint32_t coursVue_ = 0;
  TypeDomaineHebdomadaire semainesCoursVue_;
  std::vector<std::uint32_t> coursMasquesParVue_, coursMontresParVue_;
};

namespace WinGrill {

// A colour argument of the hatching routines equal to it draws no line.
inline constexpr std::uint32_t CouleurSansTrait = 0x808080;

// The open zoom grids, in the order the redraw protocol visits them: each
// display adds its grids while it shows them.
void AjouterGrilleOuverte(TModeleGrilleZoom* grille);
void RetirerGrilleOuverte(TModeleGrilleZoom* grille);
const std::vector<TModeleGrilleZoom*>& GrillesOuvertes();

// The redraw protocol: before a course's place, weeks or resources change,
// ActualiserCoursDansGrilles (course, false); after, (course, true). Each
// open grid hides the course's blocks, removes (adds) it in the rows it
// concerns and shows its blocks again.
void ActualiserCoursDansGrilles(std::uint32_t cours, bool afficher);
void ActualiserListeCoursDansGrilles(const std::vector<std::uint32_t>& cours, bool afficher);
void ActualiserToutesLesGrilles();
void CacherBlocsCourants();
void ActualiserBlocsDansGrilles(const std::vector<std::uint32_t>& cours);
// What the grids ask of the displays not built yet (absent: nothing; see
// docs/placeholders.md).
struct TServices {
  // After each grid the redraw protocol visited: the display's own buttons
  // brought up to date.
  std::function<void(TModeleGrilleZoom& grille)> ApresActualisationGrille;
  // The day the planning display has chosen, for its grid.
  std::function<int(const TModeleGrilleZoom& grille)> JourPlanning;
  // The program's current resource of the selected course (its genre and
  // number); false when none.
  std::function<bool(std::uint8_t& genre, std::uint32_t& ressource)> RessourceCouranteDuCours;
  // The menu's precision by teacher run at the next idle step (a double
  // click on a father course of several teachers).
  std::function<void()> DifferePreciserParProfesseur;
  // The course list selects these courses: its rows, the shared summary
  // rebuilt over the displayed weeks and the course sheet refilled from it;
  // then the current display and list are refreshed. Absent, the summary
  // alone is rebuilt and the sheet refilled.
  std::function<void(const std::vector<std::uint32_t>& cours)> SelectionnerCoursDansListe;
};
inline TServices Services;
// The courses given become the shared selection, as that service does it.
void SelectionnerCoursDansListe(const std::vector<std::uint32_t>& cours);

// The courses a course weeks view hides and shows, among the candidates: a
// teaching course other than the course's children goes into the first when
// its weeks meet the grid's but not the course's, into the second in the
// other case.
void ClasserCoursVueSemaines(std::uint32_t coursVue, const std::vector<std::uint32_t>& candidats,
                             const TypeDomaineHebdomadaire& semainesGrille,
                             const TypeDomaineHebdomadaire& semainesCours,
                             std::vector<std::uint32_t>& masques,
                             std::vector<std::uint32_t>& montres);

// ---- Day-grid routines

// The kind of the line before a place of the day, the places of an hour
// being `periode`: 0 full (an hour starts), 1 the middle of the hour, 2 a
// short tick. From the afternoon's first place (DebutApresMidi, when not 0)
// the hours are counted from it.
int TypeSeparation(int placeDuJour, int periode, int debutApresMidi);
// The first place of the afternoon when the hours restart on it, else 0.
int DebutApresMidi();
// The place of the week lies in a half-day (or a day) the base does not work.
bool DemiJourneeNonOuvree(std::int64_t place, std::int32_t base);
// The places of a week that lie in half-days (or days) the base does not
// work: the one count every part of the program reads.
std::int32_t NombrePlacesNonOuvrees(std::int32_t base);
// The titles of the rows of a day grid of layout `disposition`: one per row
// (the hour's label on the middle row of each hour) when the base shows
// whole hours, else one per line between rows (the start of each labelled
// place, the end of the last).
void RemplirTitresLignes(std::vector<std::string>& liste, int nombreLignes, int disposition);
// The long names of the worked days, in order, as many as the grid of that
// day layout has days.
std::vector<std::string> TitresColonnes(int disposition = 0);
// Whether the base's labels of the places exist (a base open).
bool LibellesPlacesAlloues();
// The titles sit on their rows (one place per hour in that day layout,
// whole hours shown).
bool TitresCentres(int disposition = 0);

// The hatching of a cell: pairs of adjacent diagonal lines rising to the
// right, one pair every `periode` pixels, for each colour that is not
// CouleurSansTrait (3 or 5 colours at starts 3, 7, 11, 15, 19), the pattern
// shifted per column and row so that it runs on across cells.
struct TTraitHachure {
  int X0, Y0, X1, Y1;
  std::uint32_t Couleur;
  friend bool operator==(const TTraitHachure&, const TTraitHachure&) = default;
};
std::vector<TTraitHachure> TraitsHachures(const TRectangle& r, int periode,
                                          const std::vector<std::uint32_t>& couleurs, int colonne,
                                          int ligne, int origine, int decalageColonne,
                                          int decalageLigne);

// The tables of the information blocks write, kept with the user's settings
// of the base (90 bytes): two tables (0 zoom grids, 1 plannings) of five
// rows (teachers, groups, classes, parts, rooms) of nine bytes: the chosen
// first information, one waiting to be applied, the order of the others.
// Indexes outside the tables raise EListError.
std::uint8_t& OrdreInfosBlocs(int table, int ligne, int octet);
std::uint8_t& OrdreInfosBlocsReference(int ligne, int octet);
// The display kind whose row the routines below change.
inline std::uint8_t GenreAffichageInfos = 0;
// The defaults of both tables (the settings' bytes given), and the reference
// rows copied from table 1.
void OrdreInfosBlocsParDefaut(std::array<std::uint8_t, 90>& octets);
void InitialiserOrdreInfosBlocs();
void CopierOrdreInfosBlocs();
void DefinirInfoPrincipaleBloc(std::uint8_t info, int table);
void AjusterOrdreInfosBlocs();

void Initialiser();
void Finaliser();

}  // namespace WinGrill
}  // namespace zem

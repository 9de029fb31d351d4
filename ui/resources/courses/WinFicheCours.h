#pragma once
// The course sheet's rules that hold without a screen: the information rows
// it shows for a summary of selected courses, whether the sheet may change
// them and, when not, why, the labels of its rows, its widths, and where it
// goes beside the block the user holds on a timetable grid.

#include <QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "solver/modele/Semaines.h"

namespace zem {

struct TSelectionCours;
struct TNoeudSelection;

namespace WinFicheCours {

// What the fill reads of the program's state.
struct TContexteFiche {
  std::uint8_t GroupeDeTravail = 0;  // 3 timetable, 7 councils
  bool BlocTenu = false;             // a block is held on a grid
  // The zoom-grid display is current and shows several calendars whose
  // periods differ.
  bool ZoomMultiCalendrier = false;
  // The weeks common to the calendars of the selected period; the displayed
  // weeks.
  TypeDomaineHebdomadaire SemainesCommunes, SemainesAffichees;
};

inline constexpr std::uint8_t GroupeEmploiDuTemps = 3, GroupeConseils = 7;

// The information rows of the sheet.
struct TInformations {
  std::string Titre;
  bool DureeVisible = false;
  std::string Duree;
  bool PlaceVisible = false;
  std::string Place;
  bool FrequenceVisible = false, FrequenceSoulignee = false;
  std::string Frequence;
  bool PlacesLibresVisible = false, PlacesLibresRouges = false;
  std::string PlacesLibres;
  bool SiteVisible = false;
  std::string Site;
  bool EffectifVisible = false;
  std::string Effectif;
  bool CoEnseignement = false;
  bool Modifiable = true;
  bool NonModifiableVisible = false;
  std::string NonModifiable;
  bool BandeVisible = false;
  int LargeurBande = 0;
  std::uint32_t CoursBande = 0;  // the course whose period strip is drawn
  bool EtatVisible = false;
  std::uint8_t Etat = 0;  // of the course, of its parent for a séance
  bool SeancesSeules = false;
  std::uint32_t Cours = 0;  // the first selected course
  int Rangees = 2;          // the information rows laid out
};

// The rows for a summary; the course table's position is kept.
TInformations RemplirInformations(const TSelectionCours& selection, const TContexteFiche& contexte);

// The width of the period strip for q periods (the PERIODE records less
// the full year): min(261, 1 + q x max(30 div q, 5)), 1 for none.
int LargeurBandePeriodes(int q);
// The sheet's widths. The name column is as wide as the longest label of
// the summary (at least 106): a label's width + 12 (or, while the zoom grids
// are shown, their block picture's width + 2), + 15 for a subject's colour
// square, + the period strip's width for a resource's link periods.
struct TLibelleLargeur {
  int Largeur = 0;
  bool Matiere = false;
};
int LargeurNoms(const std::vector<TLibelleLargeur>& libelles, int largeurBande, int largeurImageBloc = -1);
// Where a row's label is written in its name cell: 5 pixels in from each
// edge, a subject's 20 from the left, past its colour square. The name
// column's width above leaves each label this room.
QRect ZoneLibelle(const QRect& cellule, bool matiere);
struct TEntreeLargeurs {
  int LargeurInformations = 0;  // the information rows' need
  int LargeurNoms = 106;
  int Colonne3 = 0;             // the lists' scroll room
  int EpaisseurLigne = 1;
  int LargeurBadge = 0;         // while a block is held: the badge's width (0: none held)
  bool LegendeVisible = false;
  // The legend's own width, when wider than the 282 pixels it asks at least.
  int LargeurLegende = 0;
};
struct TLargeurs {
  int Colonne1 = 0, Colonne2 = 0, Liste = 0, Client = 0;
};
TLargeurs Largeurs(const TEntreeLargeurs& e);
// The sheet's smallest height: each list with its title row and at most one
// data row (the heights given), the lists overlapping by a pixel, the legend
// when shown, the header and the grip.
int HauteurMinimale(const std::vector<int>& hauteursListes, int hauteurLegende, int hauteurEntete,
                    int hauteurPoignee);

// The columns of the free-resource chooser.
struct TColonneChoix {
  std::string Nom;
  int Largeur = 0;
  bool Sections = false;  // the name drawn under calendar headers
  bool Edition = false;   // the number of rooms of a room group typed in
};
struct TUsageChoix {
  std::uint8_t Genre = 0;        // 0 teacher ... 4 room
  std::uint8_t Contexte = 0;     // 0, 2 the sheet; 1, 4 creation; 3 extraction
  bool CoursPlaces = false;      // the summary holds placed courses
  bool Remplacement = false;     // a resource is being replaced
  bool Compatibilite = false;    // the pop-up assesses compatibility
  bool Sections = false;         // the pop-up groups its rows by calendar
  bool Diagnostic = false;       // the pop-up shows why a resource is not free
  bool Planning = false;         // chosen for the planning, not for courses
};
std::vector<TColonneChoix> ColonnesChoix(const TUsageChoix& u);
// The caption of the chooser.
std::string TitreChoix(const TUsageChoix& u);
// Several rows may be chosen: from the creation or extraction forms, or
// from the sheet adding to one course other than groups.
bool ChoixMultiple(const TUsageChoix& u, std::uint32_t nombreCours, bool ressourceSelectionneeDansFiche);
// The number of rooms of a room group typed in the chooser: taken when it
// lies in 1 .. maximum, else the nearest bound and why (the message's title
// and text; empty when taken as typed).
struct TNombreAAjouter {
  std::uint32_t Nombre = 1;
  std::string Titre, Texte;
};
TNombreAAjouter NombreAAjouter(std::uint32_t saisi, std::uint32_t maximum);

// The marks of a resource row of the sheet when one course is selected:
// the course not a séance, distributed, and the resource (a group, class,
// part or room) not taken up whole by its séances (2 for a complex course's
// variant of the mark); a room whose seats are fewer than the course's
// students over the summary's weeks.
// With one course and a summary over part of the year, the colours of the
// periods the resource's link meets within the summary's weeks, when they
// are fewer than the course's own periods (none otherwise).
struct TMarquesRessource {
  int NonReparti = 0;
  bool Capacite = false;
  std::vector<std::uint32_t> CouleursLien;
};
TMarquesRessource MarquesRessource(const TSelectionCours& selection, std::uint8_t categorie,
                                   std::uint32_t numero);

// What the badge of a resource row shows while a block is held on a grid
// (nothing when none is): the reasons at the block's place and week kind
// for the letters, those of each half of the fortnight (a block of week A
// leaves the B half empty, and the reverse), the padlock's reasons (48 and
// 49, on the zoom grids only), and whether the name takes the alert colour
// (47 to 49: courses in the way). `raisons` gives the resource's reasons at
// the block's place for a week kind.
struct TBadgeTenu {
  TRaisons Lettres = 0, DemiA = 0, DemiB = 0, Verrou = 0;
  bool Alerte = false;
};
TBadgeTenu BadgeBlocTenu(bool tenu, std::uint8_t semaine, bool grilleZoom,
                         const std::function<TRaisons(std::uint8_t semaine)>& raisons);
// The periods of a course's calendar (runs of consecutive weeks, in the
// order of their weeks) with their colours.
struct TPeriodeCouleur {
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Couleur = 0;
};
// The colours of the periods that a resource's link to the course meets
// within the summary's weeks; none when the summary covers the whole year,
// when the link meets none of them there, or when it meets at least as many
// as the course's potential weeks do (the link then follows the course).
std::vector<std::uint32_t> CouleursPeriodesLien(const std::vector<TPeriodeCouleur>& periodes,
                                                const TypeDomaineHebdomadaire& lien,
                                                const TypeDomaineHebdomadaire& resume,
                                                const TypeDomaineHebdomadaire& potentiel);
// The number of those periods the weeks meet.
int NombreSuitesPeriodes(const std::vector<TPeriodeCouleur>& periodes,
                         const TypeDomaineHebdomadaire& semaines);

// The hint of a resource row's count column while a block is held, from
// the badge's reasons: the resource busy with a course at the block's
// place (47), with a course locked softly (48, green padlock) or hard (49,
// red padlock), the later ones replacing the earlier; empty for the
// subject row or none of them.
std::string CleIndiceOccupation(std::uint8_t categorie, const TBadgeTenu& badge);

// While a block is held the subject's name turns red when the reasons at its
// place hold an incompatibility between subjects (14 to 19, 21 to 28).
bool MatiereEnAlerte(TRaisons raisons);

// The kinds of diagnostic a badge shows: 8 with site management, else 7
// with journeys, else 6 with half-board, else 5.
int NombreGenresDiagnostic();

// Why the sheet refuses an edit: the message, or nothing (no message is
// shown outside the timetable work group or with a single calendar).
std::string RaisonNonModifiable(const TSelectionCours& selection, const TContexteFiche& contexte);

// The label of a node of the summary: a subject as code, " - ", long name
// and the suffix of its modality; a resource as its name (a room followed by
// its room group in brackets); the text of "FicRubriAucun" when empty.
std::string LibelleNoeud(const TNoeudSelection& noeud);
std::string SuffixeModalite(std::int32_t modalite);
// The category titles of the six lists.
std::string TitreCategorie(std::uint8_t categorie);

// The rectangle of a placed course's block on a zoom grid, in the grid's
// coordinates: its column is its day, its rows run from its place in the
// day for its duration.
struct TRect {
  int Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
};
struct TGeometrieGrille {
  int LargeurTitresLignes = 0, HauteurTitresColonnes = 0, HautGrille = 0;
  int LargeurColonne = 0, HauteurLigne = 0;
  int PlacesParJour = 1;
};
TRect RectangleBloc(std::int32_t place, std::int32_t duree, const TGeometrieGrille& g);
// The sheet's new left edge beside the block (screen coordinates): kept
// when it lies right of the desktop's left + 10 and does not overlap the
// block, else its right edge on the block's left, else desktop left + 15.
int GaucheFichePresDuBloc(const TRect& fiche, const TRect& bloc, int gaucheBureau);

// The letter pictures of the free-resource chooser's diagnosis for a set of
// placement reasons, left to right: each letter's key and its colour
// (0xBBGGRR).
struct TLettre {
  const char* Cle;
  std::uint32_t Couleur;
};
std::vector<TLettre> LettresDiagnostic(const std::function<bool(int raison)>& raison);
// The diagnosis cell of a free-resource chooser's row: a bar of the
// resource's colour (0: none) then its letters, at their left edges.
struct TCelluleDiagnostic {
  std::uint32_t Barre = 0;
  int XBarre = 0, LargeurBarre = 6;
  std::vector<std::pair<TLettre, int>> Lettres;  // with its left edge
};
// The heading of a calendar section of the chooser (calendar rank 1 or 2)
// for groups, classes or parts (resource genres 1, 2, 3): its own words for
// the quarterly and half-yearly calendars, else the kind and the label.
std::string TitreSectionCalendrier(std::uint32_t rang, std::uint8_t genre);
TCelluleDiagnostic CelluleDiagnostic(int gauche, const std::function<bool(int raison)>& raison);

void Initialiser();
void Finaliser();

}  // namespace WinFicheCours
}  // namespace zem

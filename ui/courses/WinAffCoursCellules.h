#pragma once
// What each cell of the course list shows for a course: its text (or
// picture), alignment, font, colour, and whether its background is grey
// (the list's secondary colour). The rules are the list's, computed from the
// course's record and the situation (consultation, work group, displayed
// period), so that they can be told apart from the painting; the list
// window only paints what they give. The period strip of a course is here
// too: its boxes, their colours, raised frames and hatching.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Ensemble.h"

namespace zem {

struct TCours;

namespace WinAffCoursCellules {

// The pictures of the cells (their look is the list window's).
enum class TImage : std::uint8_t {
  Aucune,
  CoursVariable,
  CoursFixe,
  IRouge,
  IVert,
  EtatEnEchec,
  VerrouRouge,
  VerrouVert,
  EtatPlace,
  EtatNonPlace,
  CocheCroixRouge,
  PointDExclamation,
  CoursPerso,
  CoursPersoMalPrecise,
  CoursPersoFils,
  CoEnseignement,
  ExportService,
  ExportServiceRouge,
  ExportCours,
  ExportCoursRouge,
  ExportPasExporte,
  DeployerDetail,
};

// The situation the cells are drawn in.
struct TContexte {
  bool Consultation = false;           // the base opened read-only
  std::uint8_t GroupeDeTravail = 3;    // 7: the councils
  bool PeriodeCloturee = false;        // the displayed period is closed
  bool ListeNonPlaces = false;         // the list of the unplaced-courses window
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
};

// Text colours in the Windows order ($00BBGGRR).
inline constexpr std::uint32_t Rouge = 0x0000FF, Noir = 0x000000, Bleu = 0xFF0000,
                               Blanc = 0xFFFFFF;
// The text colour of a course's state.
std::uint32_t CouleurEtat(std::uint8_t etat);

struct TCellule {
  std::string Texte;
  std::string TexteDroite;  // the hour, right-aligned after the day
  enum TAlignement : std::uint8_t { Gauche, Centre, Droite } Alignement = Gauche;
  bool Gris = false;
  bool Blanc = false;  // filled white (a cell always filled)
  bool Italique = false, Retrait = false, Gras = false, Souligne = false;
  std::uint32_t Couleur = Noir;
  TImage Image = TImage::Aucune;
  // A second picture: in the top right corner (distribution), or at the
  // right edge (the export's warning, the co-teaching mark), or at the left
  // (the anchor of a child on the grid).
  TImage ImageCoin = TImage::Aucune;
  bool Avertissement = false, Detail = false, Ancre = false;
  // A rectangle of a colour over the cell (the subject's), inset by a
  // margin; the whole background in a colour (the state column).
  bool AvecRectangle = false;
  std::uint32_t CouleurRectangle = 0;
  int Marge = 0;
  bool AvecFond = false;
  std::uint32_t Fond = 0;
  bool BandePeriodes = false;  // the period strip is drawn
  bool Vide = false;           // nothing drawn, not even the background
};

// The cell of a column (its catalogue name) for the current course of the
// course table; the table's position is kept.
TCellule CelluleCoursCourant(std::string_view colonne, const TContexte& contexte);

// The rooms of the current course linked during the weeks: their names
// joined by ", ", " (n)" after a room linked n times.
std::string TexteSallesCours(const TypeDomaineHebdomadaire& semaines);

// ---- The period strip

struct TCase {
  int Gauche = 0, Droite = 0, Haut = 0, Bas = 0;  // right and bottom excluded
  std::uint32_t Couleur = Blanc;
  bool Relief = false;   // a raised frame: the box met by the displayed weeks
  bool Hachure = false;  // a closed period
  int HGauche = 0, HDroite = 0, HHaut = 0, HBas = 0;  // the hatched part
};
// The runs of consecutive weeks of the periods of a course's calendar, in
// the order of their weeks, each with its period's colour and closure;
// false (and none) for a course without a calendar of rank 1 or 2.
struct TSuitePeriode {
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Couleur = 0;
  bool Cloturee = false;
};
bool SuitesPeriodesDuCours(std::uint32_t cours, std::vector<TSuitePeriode>& suites);
// The boxes of a course's periods in a rectangle (left, top, right,
// bottom): none without a calendar of rank 1 or 2. With the displayed
// weeks, the boxes have a margin of 1 and the ones met by them a raised
// frame; with the closures, the closed periods met are hatched. A period
// takes its colour when it meets the course's weeks, or the weeks given
// (the weeks of one resource's link to it).
std::vector<TCase> CasesPeriodes(std::uint32_t cours, int gauche, int haut, int droite, int bas,
                                 bool avecAffichage, bool avecClotures,
                                 const TypeDomaineHebdomadaire& affichage,
                                 const TypeDomaineHebdomadaire* semaines = nullptr);
// min(maximum, marge + largeurCase × max((disponible − marge) div largeurCase, 5)).
int LargeurBandePeriodes(int disponible, int maximum, int marge, int largeurCase);

void Initialiser();

}  // namespace WinAffCoursCellules
}  // namespace zem

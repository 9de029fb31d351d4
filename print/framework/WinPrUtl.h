#pragma once
// The toolbox with which timetable, planning and resource-list pages are
// drawn by hand: the page state that a print form fills (margins, font
// heights, grid geometry, options), converted once to the printer's device
// pixels, and the primitives that take page coordinates, add the margins
// and draw through the program's canvas destination, with the font, brush
// and pen of the printer's canvas.
//
// Also what the prints ask of the resources and courses they draw: the
// resource of a kind at a rank in name order, and the colour of a course's
// cell, its subject's, or its site's when the base manages sites and the
// user chose site colours for the kind of resource printed.

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"

namespace zem::WinPrUtl {

// The kinds of resource a print draws.
inline constexpr std::uint8_t GenreProfesseur = 0, GenreGroupe = 1, GenreClasse = 2,
                              GenrePartie = 3, GenreSalle = 4;
// The kind of the resource being printed, set by the print before it draws
// that resource.
inline std::uint8_t GenreImprime = GenreProfesseur;

// The page state. Lengths are device pixels once ConvertirMesuresPage has
// run; before, margins and LargeurNoms are millimetres and font heights the
// program's font units.
inline std::int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
// Added to every x (the names column when the days of a planning are chained).
inline std::int32_t DecalageHorizontal = 0;
// Ordinary texts' font height, which every routine that changes the font
// puts back at its end; the floor of the shrinking.
inline std::int32_t HauteurTexte = 0, HauteurTexteMin = 0;
inline std::int32_t LargeurNoms = 0, HauteurNoms = 0, HauteurNomsMin = 0;
inline std::int32_t HauteurTitre = 0;
// ReduireHauteurTexte halves the gap to the floor (else loses 2).
inline bool ReductionParMoitie = true;
inline std::int32_t ZoomApercu = 100;
inline bool SansEtiquettes = false;
// The device rectangle of the last boxed label.
inline QRect RectangleEtiquette;

// What the print form sets before it draws a page.
inline std::uint8_t TypeImpression = 0;  // 0 timetable, 1 resources, 3 planning, 4 special
inline std::int32_t RessourceImprimee = 0, EleveImprime = 0;
inline bool SemaineActualisee = false, RegenerationWeb = false;
inline std::uint8_t Disposition = 0;
inline std::int32_t PremierJour = 0, DernierJour = 0, PremierePlace = 0, FinPlaces = 0,
                    NombrePlaces = 0, NombreX = 0, NombreY = 0, LargeurZone = 0,
                    HauteurZone = 0, YTitre = 0, XLibellesLignes = 0, YLibellesColonnes = 0,
                    GaucheGrille = 0, HautGrille = 0, DroiteGrille = 0, BasGrille = 0,
                    LargeurCase = 0, HauteurCase = 0;
// The layout of a timetable page under the names its layout gives them.
// Most are the grid's values above under a second name, so that the
// toolbox's routines and the layout read one value.
inline std::int32_t& LargeurEmploiDuTemps = LargeurZone;
inline std::int32_t& HauteurEmploiDuTemps = HauteurZone;
inline std::int32_t& HauteurBandeau = HauteurTitre;
inline std::int32_t& XLibelles = XLibellesLignes;
inline std::int32_t& XGrille = GaucheGrille;
inline std::int32_t& XDroite = DroiteGrille;
inline std::int32_t& YGrille = HautGrille;
inline std::int32_t& YBas = BasGrille;
inline std::int32_t& LargeurColonne = LargeurCase;
inline std::int32_t& HauteurLigne = HauteurCase;
inline std::int32_t& FinPlace = FinPlaces;
inline std::int32_t& TaillePolice = HauteurTexte;
inline std::int32_t& TaillePoliceMinimale = HauteurTexteMin;
// The labels of the horizontal axis go on YLibellesColonnes, the line under
// the title (YEntete is the information line's). The footer band's height
// of a timetable (HauteurPiedDePage measures it); the top of the frame;
// where right-aligned header items start.
inline std::int32_t HauteurPiedEmploiDuTemps = 0, YHaut = 0, XDroiteEntete = 0;
// The days of the week (index 0 to 6) that hold courses of the resource,
// and how many days of the printed range are left out for holding none.
inline std::array<bool, 7> JoursUtiles{};
inline std::int32_t JoursMasques = 0;
// The cell's size across the days divided by the settings' divisor: a block
// smaller counts as too small to write in.
inline std::int32_t SeuilCellule = 0;

// The flags through which the preview and the print dialogs steer a run.
inline bool ContinuerApercu = false, ZoomApercuInterdit = false, ApercuARedessiner = false,
            LancerImpressionDemandee = false, ModeHTML = false, GenerationHTML = false;
inline std::int32_t NombreCopies = 1;

// The information line (establishment, base file, date, page number) and the
// footer lines every page of a run carries.
inline std::int32_t DernierePageNumerotee = 0;  // sheet whose line was written last
inline bool AvecDate = false, AvecNumeroPage = false, AvecNomFichier = false;
inline std::int32_t HauteurMaxEntete = 0, YEntete = 0, RetraitCommentaire = 0;
inline std::int32_t HauteurZoneInitiale = 0, HauteurAnnexeProfesseur = 0,
                    HauteurAnnexeClasse = 0;
inline bool SansAnnexe = true, SansAnnexeClasse = true, ImpressionPlanningsSpeciaux = true;
// The days of a planning chained on one grid; the reference number of a
// numbered list and whether the list of references is printed.
inline bool JoursEnchaines = false, AvecListeRenvois = false;
inline std::int32_t NumeroRenvoi = 0;
// The pages become pictures (web pages) rather than paper or preview; the
// size of those pictures, drawn 1:1 in the printer's units (empty: the
// page's).
inline bool ExporterPages = false;
inline QSize TailleImagePage;

// The window in which one page of a run is previewed (the screens build it):
// its picture, the box that shows it, and the modal showing of the page.
struct TEtatApercu {
  bool DernierePage = false;
  bool ZoomVisible = true;
  bool DiminuerActif = true, GrandirActif = true;
};
class TApercuPage {
 public:
  virtual ~TApercuPage() = default;
  virtual QImage& Image() = 0;
  // Width and height of the box's client area; none: drawn 1:1.
  virtual bool Boite(std::int32_t& Largeur, std::int32_t& Hauteur) const = 0;
  // Shown modally; its buttons only set the flags of the run.
  virtual void Afficher(const TEtatApercu& Etat) = 0;
};

// What the run hands over with a page picture.
struct TPageExportee {
  std::uint8_t Genre = 0;
  std::int32_t Ressource = 0, Eleve = 0;
  std::int32_t Page = 0;
  // The record of the period of the page (0: none).
  std::uint32_t Periode = 0;
};

// A row of a list window as a print goes through it.
struct TLigneListeImprimee {
  std::uint32_t Ressource = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Valeur = 0;
};

// What the print settings in force say of teachers' abbreviations.
struct TAbreviationsImpression {
  std::uint8_t Type = 0;
  bool Option1 = false, Option2 = false;
};

// What the actualised week says of a course at a place of the week: each
// absent teacher with who replaces him (a teacher, or -1 for a study hall,
// -2 for a course cancelled or held outside the school), and the subject
// taught in replacement (0: none).
inline constexpr std::int64_t RemplacementPermanence = -1, RemplacementAnnule = -2;
struct TAbsencesALaPlace {
  std::vector<std::pair<std::uint32_t, std::int64_t>> Absents;
  std::uint32_t MatiereRemplacement = 0;
};

struct TServicesWinPrUtl {
  // A new preview window; none: the page is drawn into a picture no one
  // sees.
  std::function<std::unique_ptr<TApercuPage>()> CreerApercu;
  // A finished page's picture, for the web publication or an e-mail.
  std::function<void(const QImage& Image, const TPageExportee& Page)> EnregistrerImagePage;
  // The footer text of the print settings in force for TypeImpression.
  std::function<std::string()> PiedDePage;
  // Whether the lists of a genre show the components of groups or the
  // parts of classes.
  std::function<bool(std::uint8_t Genre)> ComposantesAffichees;
  // While the absences work group shows its planning tab: the weeks chosen
  // in that planning (false otherwise).
  std::function<bool(TypeDomaineHebdomadaire& Semaines)> SemainesPlanningAbsences;
  // The print kind of the settings in force (the planning's when Planning)
  // and their two options of teachers' abbreviations; none: no
  // abbreviation.
  std::function<TAbreviationsImpression(bool Planning)> AbreviationsImpression;
  // The absences work group is the one shown.
  std::function<bool()> GroupeTravailAbsences;
  // With the absences work group's option of showing only its planning's
  // courses: whether the course is one of them; none: the option is off.
  std::function<bool(std::uint32_t Cours)> CoursDuPlanningAbsences;
  // In the actualised week, the courses the absences and replacements move
  // to the resource (genre, number) on the day (an index of the week); none:
  // only the resource's own courses are drawn.
  std::function<std::vector<std::uint32_t>(std::uint8_t Genre, std::uint32_t Ressource,
                                           std::int32_t Jour)>
      CoursActualisesDuJour;
  // In the actualised week, the table of the week's places: what the
  // absences do to the course at a place of the week; none: nothing.
  std::function<TAbsencesALaPlace(std::uint32_t Cours, std::int32_t Place)> AbsencesALaPlace;
  // The display option that writes the civility before a teacher's name.
  std::function<bool()> CivilitesAvantNoms;
  // A teacher's overtime (HSA) as the teachers' list writes it; none: empty.
  std::function<std::string(std::uint32_t Professeur)> TexteHSAProfesseur;
  // The title complement of the timetable print settings in force.
  std::function<std::string()> ComplementTitre;
  // The list windows' initialisers: the rows of a genre's list for a choice
  // code (the list's own option word), in the order the list is sorted by;
  // each row's resource, its genre and the second number the row gives.
  std::function<std::vector<TLigneListeImprimee>(std::uint16_t Code)> InitialiserListeProfesseurs;
  std::function<std::vector<TLigneListeImprimee>(std::uint16_t Code)> InitialiserListeGroupes;
  std::function<std::vector<TLigneListeImprimee>(std::uint16_t Code)> InitialiserListeClasses;
  std::function<std::vector<TLigneListeImprimee>(std::uint16_t Code)> InitialiserListeSalles;
};
inline TServicesWinPrUtl Services;

// The run: DebuterImpression; for every page its drawing, EcrireEntetePage,
// PageSuivante (DernierePage on the last one); TerminerImpression.
void DebuterImpression();
void PageSuivante(std::int32_t& NumeroPage, bool DernierePage);
void TerminerImpression(bool PageDessinee, bool AvecPiedFixe);
// What the preview window shows for the page just drawn.
TEtatApercu EtatApercu(bool DernierePage);
void AfficherApercu(bool DernierePage);
// Counts the page and writes its information line and footer lines.
void EcrireEntetePage(std::int32_t& NumeroPage);
// The sheet of a page: several timetables a sheet share its number.
std::int32_t NumeroFeuille(std::int32_t NumeroPage);
// The footer text cut into at most five lines narrower than the width; a
// word wider than a line is written alone, cut to fit.
std::vector<std::string> LignesPiedDePage(std::string Texte, std::int32_t Largeur);
// The preview window of the run (none outside a preview run).
TApercuPage* ApercuCourant();

// What a print goes through: 0 the selection of the current list, 1 the
// extracted resources, 2 all of them; kept from one print to the next.
inline constexpr std::uint8_t ChoixSelection = 0, ChoixExtraction = 1, ChoixTout = 2;
inline std::uint8_t ChoixRessourcesImprimees = ChoixSelection;
// The resources of a genre the choice prints: for the selection, the
// selected count of the current list; otherwise every record (extracted
// ones for the extraction): never the undesignated teacher; a group with its
// components and a class with its parts when the display shows them; parts
// of classes whether extracted or not.
std::int32_t NombreRessourcesDuGenre(std::uint8_t Choix, std::uint8_t Genre);
// What the choice would print on the current display, the first that
// matches: the disciplinary poles, the MEF tab's list, the students tab, a
// MEF list, the subjects list (all: every subject but the default one), the
// councils of the current session, a resource list of teachers, classes,
// groups or rooms, the planning display or the actualised week (the
// genre's count), the courses list (all: the teaching courses that are no
// child); 0 on any other display.
std::int32_t NombreRessourcesAImprimer(std::uint8_t Choix);
// Whether ChoixRessourcesImprimees would print nothing on the current
// display (false where it cannot tell).
bool RienAImprimer();
// ChoixRessourcesImprimees set to the first choice that prints something
// on the subjects list, the students tab, a resource list, the planning
// display and the courses list: the selection, else the extraction, else
// everything; the councils always print everything; unchanged on another
// display.
void ChoisirSelectionParDefaut();

// ---- The periods a print covers
//
// When the whole year is shown a print may give a page per period of the
// resource's calendar; when one period is shown the print is for it alone.
// The pages take the periods in the store's page order, the first at rank 1.

// The rank in page order of the period of the page being drawn; one page a
// period when the whole year is shown; one page for the whole year.
inline std::int32_t PeriodeImprimee = 2;
inline bool ParPeriode = false, AnneeEntiere = true;

struct TPeriodeImprimee {
  TypeDomaineHebdomadaire Semaines;
  ShortString<255> Abreviation;
  ShortString<255> Libelle;
  // 1, the rank of a class's calendar, or 0 for another genre's calendar.
  std::uint32_t GroupeRang;
  // The period the main window shows, or the period's rank in the
  // resource's calendar for a regenerated web page.
  std::uint32_t PeriodeAffichee;
  std::uint32_t Periode;  // record of the period table
};
// Index 1: (Semaines, Libelle), unique; index 2: the page order (GroupeRang,
// PeriodeAffichee, Semaines, Libelle).
inline constexpr std::uint32_t IndexPeriodeUnique = 1, IndexPagesPeriodes = 2;
// The store of the periods printed (nil outside a print); its buffer is the
// current period.
inline TPeriodeImprimee* TablePeriodesImprimees = nullptr;

// The store created empty (an existing one destroyed first); destroyed.
void CreerPeriodesImprimees();
void LibererPeriodesImprimees();
// The store filled with the periods the print of the resource covers: the
// current record of the genre's table, whose calendar decides (Ressource 0:
// no resource, every period); only the period shown when the main window
// does not show the whole year.
void RemplirPeriodesImprimees(std::uint8_t Genre, std::uint32_t Ressource);
std::uint32_t NombrePeriodesImprimees();
// The period at that rank (from 1) in page order made current.
bool AllerALaPeriodeImprimee(std::int32_t Rang);
// The week kind (0 A, 1 B, 2 every week, 3 fortnight) under which a course
// shows for the current period: every week when the period is made of weeks
// of one kind only. For the actualised week: 2 when the course is on in the
// chosen week, else 0.
std::uint8_t AlternanceAImprimer(std::uint8_t Genre);
// Whether the current resource of the genre takes part in the course during
// the weeks: through its own link (the link's weeks meet them); for a class
// whose grids show its parts' courses, through a part's link; for a part
// whose grids show its class's courses, through its class's link or a link
// of a group it belongs to (then any week given counts). The absence
// planning's weeks and the actualised week stand for the weeks given when
// they are shown. The course table's position kept.
bool RessourceConcerneeSurPeriode(std::uint8_t Genre, std::uint32_t Cours,
                                  const TypeDomaineHebdomadaire& Semaines);
// The same three ways, the link covering the whole year.
bool RessourceSurAnneeComplete(std::uint8_t Genre, std::uint32_t Cours);
// ---- The resources a print goes through

// The e-mail filters of a print: none, only those with an address, only
// those without one.
inline constexpr std::uint8_t FiltreAucun = 0, FiltreAvecEMail = 1, FiltreSansEMail = 2;
// The choice codes of the list windows' initialisers for all, the extracted
// ones and the selection, by genre (teachers, groups, classes, parts, rooms).
struct TCodesListe {
  std::uint16_t Tout = 0, Extraction = 0, Selection = 0;
};
TCodesListe CodesListeAImprimer(std::uint8_t Genre);
TCodesListe CodesListeSelonChoix(std::uint8_t Genre);
// The rows of the genre's list window for a choice code (none when no
// window of that genre gave its initialiser).
std::vector<TLigneListeImprimee> LignesDeListe(std::uint8_t Genre, std::uint16_t Code);
// The kept selection of a list kind, for the initialisers of its rows.
std::vector<std::uint32_t> SelectionDeLaListe(std::uint8_t GenreListe);
// A resource appended once, or once a page of a period (every period
// counted but one) when the whole year is shown and printed period by
// period: the store's periods, or, for a class or a part on the data's
// classes or groups tab, those of its calendar with the whole year (the
// whole year alone without a calendar).
void AjouterAvecPeriodes(std::vector<std::uint32_t>& Ressources, std::vector<std::uint32_t>& Valeurs,
                         std::uint32_t Ressource, std::uint32_t Valeur, std::uint8_t Genre);
// A teacher, a class or a room: the current record of the genre's table
// appended as AjouterAvecPeriodes does, its genre as value; a group or a
// part appends nothing. True when the list is not empty.
bool AjouterRessourceCourante(std::vector<std::uint32_t>& Ressources,
                              std::vector<std::uint32_t>& Valeurs, std::uint8_t Genre);
// The resources of the genre that ChoixRessourcesImprimees prints, one entry
// a page, each with its genre; the e-mail filter applies to teachers. True
// when not empty.
bool ListeRessourcesAImprimer(std::vector<std::uint32_t>& Ressources,
                              std::vector<std::uint32_t>& Valeurs, std::uint8_t Genre,
                              std::uint8_t Filtre);
// The resources of the genre for ChoixRessourcesImprimees, once each: the
// value is 0 for teachers, 4 for rooms, the row's second number for groups
// and classes.
bool ListeRessourcesSelonChoix(std::vector<std::uint32_t>& Ressources,
                               std::vector<std::uint32_t>& Valeurs, std::uint8_t Genre);
// Whether the print of the genre would go through no resource (with the
// e-mail filter); the page state and the period store as they were.
bool RessourcesSansPage(std::uint8_t Genre);
bool RessourcesSansPageFiltre(std::uint8_t Genre, std::uint8_t Filtre);

// Whether the current course's potential weeks hold every period of ranks
// 2 to n of the store entirely; the store's position kept.
bool CoursSurToutesPeriodes(std::int32_t n);

// Converts the page state to device pixels for the current printer and
// orientation (once per run); with Noms, the names' settings too.
void ConvertirMesuresPage(bool Noms);
void DefinirHauteurPolice(std::int32_t Hauteur);
void FixerHauteurPolice(std::int32_t Hauteur);
// Page coordinates: x from the left margin (plus the shift), y from the top.
void EcrireTexte(std::int32_t x, std::int32_t y, const std::string& Texte);
void EcrireTexteRect(const QRect& Rect, std::int32_t x, std::int32_t y, const std::string& Texte,
                     std::uint16_t Format, std::int32_t Angle);
void TracerRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
QRect RectanglePage(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
QRect RectanglePageVertical(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void TracerCadre(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void DeplacerA(std::int32_t x, std::int32_t y);
void TracerLigneVers(std::int32_t x, std::int32_t y);
void PreparerCanevas();
// Black (0) on a light colour, white (0xFFFFFF) on a dark one.
std::uint32_t CouleurTexteContrastee(std::uint32_t Couleur);
void TronquerALaLargeur(std::string& Texte, std::int32_t Largeur);
std::int32_t PositifOuNul(std::int32_t Valeur);
void ExtraireLigne(std::string& Texte, std::string& Ligne);
std::int32_t HauteurPiedDePage(std::int32_t Largeur, const std::string& Texte);
void ReduirePoliceALaLargeur(const std::string& Texte, std::int32_t Largeur);
void LimiterPoliceALaHauteur(const std::string& Texte, std::int32_t Limite);
bool ReduirePoliceTitre(std::int32_t Largeur, const std::string& Texte, std::int32_t& Hauteur);
// The next height of a text shrunk towards its floor: the floor at once
// from one above it, else half the gap (ParMoitie) or 2 less, never below.
std::int32_t HauteurSuivante(std::int32_t Hauteur, std::int32_t Minimum, bool ParMoitie);
bool ReduireHauteurTexte(std::int32_t Largeur, const std::string& Texte);
void EcrireEtiquette(const std::string& Texte, std::int32_t x, std::int32_t y);
void EcrireEtiquetteCentree(std::string& Texte, std::int32_t x1, std::int32_t x2, std::int32_t y,
                            const std::string& Marque);
void EcrireEtiquetteAuDessus(const std::string& Texte, std::int32_t x, std::int32_t y);
void EcrireEtiquetteAGauche(const std::string& Texte, std::int32_t x, std::int32_t y);
void EcrireEtiquetteAGaucheToujours(const std::string& Texte, std::int32_t x, std::int32_t y);
void EcrirePiedFixe(std::int32_t& HauteurARestaurer);

// The page state's defaults and the unit's texts.
void Initialiser();

// The resource at that rank (from 1) in its kind's name order made current;
// false (the table left without a current record) for a rank out of the
// records, and for a kind that has no table.
bool AllerALaRessourceDeRang(std::uint8_t genre, std::int32_t rang);

// The colour (0x00BBGGRR) of the current course, whose subject is the
// current record of the subjects; every table's current record kept.
std::uint32_t CouleurCoursCourant();

}  // namespace zem::WinPrUtl

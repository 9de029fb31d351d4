#pragma once
// Where a timetable print puts things on its page: the settings of the
// print kind turned into the run's working values, the frame of each
// timetable when one to six share a sheet, the space left under the grid,
// the days and places the grid keeps, the axes and their labels, the marks
// of unavailabilities, wishes and replacement slots in the cells, the lines
// of the middle of the day and the grid's frame. Every value of the layout
// is the toolbox's (WinPrUtl), in device units from the top left of the
// printable area; the arithmetic is integer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ShortString.h"

namespace zem::WinPrZem {

// The run's choices, from the slot of the print kind (with what the display
// and the calendar make of them).
struct TValeursEmploiDuTemps {
  std::uint8_t Slot = 0;
  // The range of the settings, restored for each resource before it is
  // narrowed.
  std::int32_t JourDebut = 0, JourFin = 0, PlaceDebut = 0, PlaceFin = 0;
  std::int32_t DiviseurCellule = 1;
  // 0 grey background, 1 coloured background, 2 no colour, 3 coloured text.
  std::uint8_t Couleurs = 0;
  bool HoraireDansCours = false, HoraireSurGrille = false;
  // The times written in the blocks for the current resource: the choice,
  // or a range narrowed to one place.
  bool HorairesDansBlocs = false;
  bool Vitesse = false, ZoneUtile = false, DateEtHoraire = false, NumeroDePage = false,
       Infos = false, Quadrillage = false, FinMatin = false;
  bool SansHSA = false, SansDuree = false, SansAHE = false, LigneTotaux = false;
  bool SansCompoDesGroupes = false, SansClassePeda = false, SansClassePedaProf = false,
       SansClassePedaHoraire = false, SansProfLeurs = false, SansClasseProfPrincipal = false;
  bool NomPeriodeDansTitre = false, MemeGrilleSurPage = false, UneGrilleParPeriode = false,
       QueAnneeComplete = false;
  bool Indispo = false, IndispoSouples = false, Voeux = false, Renvois = false,
       LegendeRemplacement = false, Priorite1 = false, Priorite2 = false;
  bool Portrait = false, PlacesEnTravers = false;
  ShortString<255> NomPolice, PiedDePage;
  // What the texts under the grid need, the largest over the resources of
  // the run (the run measures them): the teaching team's list, the groups'
  // legend; whether the class printed has an information text.
  std::int32_t HauteurEquipe = 0, HauteurLegende = 0;
  bool ClasseAvecInformation = false;
};
inline TValeursEmploiDuTemps Valeurs;

// The timetable print's own working block, from the unit's start to its end.
struct TTamponEmploiDuTemps {
  std::vector<std::uint32_t> Groupes;  // the current teacher's groups
  ShortString<255> Ligne1, Ligne2;     // one group's composition
  std::int32_t TailleDepart = 0;       // the wished size, in points
  std::int32_t Ecart = 0;              // between timetables side by side
  std::int32_t ColonnesLegende = 0;
};
inline TTamponEmploiDuTemps* TamponEmploiDuTemps = nullptr;

// The position of the timetable on its sheet: its column and row (from 0)
// and the grid's bottom of the run's first layout, the height of a row.
inline std::int32_t ColonneSurPage = 0, LigneSurPage = 0, HauteurRangee = 0;
// No printed day of the resource holds a course under ZoneUtile.
inline bool RienAImprimer = false;

// The working values of the current slot and the run's first layout; false
// (the message shown, nothing drawn) when the printable area, a timetable
// or a cell comes out empty.
bool ChargerParametres();
// The frame of the current resource's timetable with the space under its
// grid; Page 0 places it at the top left, another keeps its position. False
// when the grid comes out empty.
bool MettreEnPage(std::uint8_t Mode, std::int32_t Page);
// The next timetable's place: right of the previous one, else the start of
// the next row. True when the sheet is full, or the timetable was the
// run's last: the sheet is to be ended and the next starts at the top left.
bool DeplacerSurLaPage(bool DernierDeLaRun);
// The days and places printed narrowed to those holding the resource's
// courses (ZoneUtile); false when no printed day holds one.
bool RestreindrePlage();
// The run's range back as the settings give it.
void RestaurerPlage();
// Whether the resource (of the genre printed) holds a course on a printed
// day; the resource printed kept.
bool RessourceAvecCours(std::uint32_t Ressource);
// Under ZoneUtile, whether none of the resources after the rank (from 0)
// holds a course on the printed days: the resource at the rank is then the
// run's last (its sheet ends after it).
bool SuivantesVides(const std::vector<std::uint32_t>& Ressources, std::size_t Rang);
// Starts the timetable of the resource printed: its range, its frame, the
// title band, the axes with their marks and the lines of the middle of the
// day. False when there is nothing to draw (RienAImprimer) or no room.
bool DebuterEmploiDuTemps(std::int32_t Page, std::uint8_t Mode);
// The space reserved under the grid of the resource printed.
std::int32_t HauteurSousGrille(std::int32_t Hauteur);

// The label of a day (an index of the week from 0).
std::string TexteJour(std::int32_t Jour);
// The axes and labels with places across, then with days across; each
// kept day gets its marks.
void AxesHeuresHorizontales();
void AxesJoursHorizontaux();
// The marks of a day (an index of the week) in its row or column (Rang, from
// 0 among the kept days): replacement slots, unavailabilities, soft ones and
// wishes.
void MarquerDisponibilitesRessource(std::int32_t Jour, std::int32_t Rang);
// The half cells of the printed teacher's replacement slots of the
// priorities taken, filled in their colour.
void MarquerPlagesRemplacement(std::int32_t Jour, std::int32_t Rang);
inline constexpr std::uint32_t CouleurPriorite1 = 0xF389FC, CouleurPriorite2 = 0xBD1C8E;
// The thick lines of the middle of the day, and the grid's frame.
void TracerFinsDeMatinee();
void TracerCadreGrille();

// What the marks read, for the prints and the tests: whether the resource
// (genre, number) is unavailable (bit 30), softly (29) or wished (28) at a
// place of the day for the weeks of A (0) or B (1); whether the teacher has
// a replacement slot of that priority (1 or 2) there.
inline constexpr std::uint32_t BitIndispo = 1u << 30, BitIndispoSouple = 1u << 29,
                               BitVoeu = 1u << 28;
std::uint32_t DisponibiliteALaPlace(std::uint8_t Genre, std::uint32_t Ressource, std::int32_t Jour,
                                    std::int32_t Place, std::uint8_t Semaine);
std::uint8_t PrioriteRemplacement(std::uint32_t Professeur, std::int32_t Jour, std::int32_t Place,
                                  std::uint8_t Semaine);

// What the course blocks write, by the genre printed (1: left out, unless
// said otherwise).
struct TContenusBlocs {
  bool SansProfesseurs = false, SansClasses = false, SansGroupes = false, SansSalles = false,
       SansMatieres = false, SansPonderations = false, SansAlternances = false,
       SansSites = false, SansLibellesCours = false;
  // Every text left out, the subject's too; every text but the subject's.
  bool BlocsVides = false, MatiereSeule = false;
  // 1: parts by full name; the group named precisely; parts only.
  bool NomsCompletsParties = false, GroupesPrecises = false, PartiesSeules = false;
  bool operator==(const TContenusBlocs&) const = default;
};
inline TContenusBlocs Contenus;
// The flags of the genre from the current slot of the settings (a group
// names its parts and groups as the classes' slot says).
TContenusBlocs ContenusDuGenre(std::uint8_t Genre);
// Those flags made the run's and the block writer's.
void DefinirContenus(std::uint8_t Genre);

// The fill and text colours (0x00BBGGRR) of a course block by the colour
// choice, from the course's colour: its colour as background with a text
// that stands out on it, its colour as text, or a plain background (light
// yellow for an empty block, the monochrome palette colour, white).
inline constexpr std::uint32_t FondBlocVide = 0x0FFFFF, FondMonochrome = 0x02AFFFFF,
                               Blanc = 0xFFFFFF, Noir = 0;
// The plain background of an empty block: light yellow, unless a print
// wants its empty boxes on the monochrome colour (it sets this for its run).
inline std::uint32_t FondBlocsVides = FondBlocVide;
struct TCouleursBloc {
  std::uint32_t Fond = Blanc, Texte = Noir;
};
TCouleursBloc CouleursBloc(std::uint32_t CouleurCours);
// The margin inside a block of that size: a share of the page's width, none
// when ten of them do not fit across or down the block.
std::int32_t MargeInterieure(std::int32_t Largeur, std::int32_t Hauteur);

void Initialiser();
void Terminer();

}  // namespace zem::WinPrZem

// ===========================================================================
// The run of a timetable print: which genre the current display prints, the
// chosen resources walked in their list's order and drawn page by page, the
// preview's redraw of a page at a new zoom, and the e-mail road, each
// teacher's or student's timetable sent as GIF pictures to those (and a
// student's guardians) who have an address.

namespace zem {
class TCourrierHTML;
}

namespace zem::WinPrZem {

// A student of the students' list the print goes through, with his class,
// over whose grid his timetable is drawn.
struct TEleveImprime {
  std::uint32_t Eleve = 0, Classe = 0;
};

// A timetable page of the web publication to draw again: its kind (0
// teacher, 1 class, 2 room, 3 student), its resource, and either the
// actualised week or the period it shows (0: the whole year).
struct TFichierWeb {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  bool Actualise = false;
  std::uint32_t Periode = 0;
};

struct TServicesImpressionEmploiDuTemps {
  // The students of the students' list that the choice prints, in its order;
  // none: no student is printed.
  std::function<std::vector<TEleveImprime>()> ElevesAImprimer;
  // The genre (0 teacher ... 4 room) and the name of the resource of the
  // courses' zoom grid; none: those of the resource the grid the user works
  // in shows (a teacher, no name, while it shows none).
  std::function<std::uint8_t()> GenreRessourceGrilleZoom;
  std::function<std::string()> NomRessourceGrilleZoom;
  // One mail sent; none: through the mail layer's shared connection.
  std::function<bool(TCourrierHTML&)> Envoyer;
  // The mail server reached before the first mail; none: the mail layer's.
  std::function<bool(TCourrierHTML&)> Connecter;
  // The send choice kept with the user's settings: print every timetable,
  // and e-mail a copy to those who have an address; none: both.
  std::function<std::pair<bool, bool>()> ChoixEnvoi;
};
inline TServicesImpressionEmploiDuTemps ServicesImpression;

// The run's state, which the tests read: the genre walked, the page
// counter, the attachment list of the resource being mailed, the run's
// private folder of pictures (empty outside an e-mail road), the resources
// drawn (genre, number) and the recipients a mail was sent to.
inline std::uint8_t GenreDeLaRun = 0;
inline std::int32_t CompteurPages = 0;
inline std::vector<std::string> PiecesJointes;
inline std::string DossierImagesCourriel;
inline bool RegenerationWebEnCours = false;
struct TRessourceDessinee {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  bool Imprimante = false, Image = false;  // on paper; into a picture (mail, web)
};
inline std::vector<TRessourceDessinee>* RessourcesDessinees = nullptr;

// The entry: nothing chosen, or a last place before the first, says so and
// runs nothing; otherwise the run under its wait window.
void ImprimerEmploisDuTemps();
// The genre from the display, and its run; false when the display prints
// nothing.
bool ImprimerSelonAffichage();
void ImprimerGenre(std::uint8_t Genre);
// The loop over the resources of the run's genre, with the e-mail filter
// (0 all, 1 those with an address, 2 those without).
void ImprimerRessources(std::uint8_t OptionTitre, std::int32_t& NumeroPage, TCourrierHTML* Courriel,
                        std::uint8_t Filtre);
// One mail: the recipient's name with the characters a file or a header
// would take amiss blanked, his address, the subject naming the owner of
// the timetable, the attachments.
void PreparerCourriel(const std::string& Nom, const std::string& Adresse,
                      const std::string& Proprietaire, const std::vector<std::string>& Pieces,
                      TCourrierHTML& Courriel);
// The name as it goes into a mail: "?\":*/\\<>|()" and every control
// character blanked, the outer blanks trimmed.
std::string NomDestinataire(std::string Nom);
std::uint8_t GenreRessourceGrilleZoom();
std::string NomRessourceGrilleZoom();
// The resource the grid the user works in shows (0: none), which a print
// from the courses' display prints.
std::uint32_t RessourceGrilleZoom();
// Whether the student or one of his guardians has an address.
bool EleveJoignable(std::uint32_t Eleve);
// The web publication's pages drawn again, one a file, under a wait window.
void LancerRegenerationWeb(const std::vector<TFichierWeb>& Fichiers);
void RegenererFichiersWeb(const std::vector<TFichierWeb>& Fichiers);

// The run's texts.
void InitialiserImpression();

}  // namespace zem::WinPrZem

#pragma once
// The class councils (table CONSEILDECLASSE). A council is a course of the
// course table whose StatutCours is 1 (its class, teachers and president,
// its place and length in the places of its session, its state) tied by a
// record of this table to its session, with the council's own values: the
// date the marks close, its colour, its rank among the extracted councils.
// Every council course has one council; deleting a council deletes its
// course, its convocations and its unavailabilities, and deleting the
// course deletes the council.
//
//   File record, 40 bytes: Ident 0, the session's Ident 4, the course's
//   Ident 8, 12-15 unused, ClotureNotes 16, CouleurConseil 24, ValeurTri
//   28, EstExtrait 32 (read as false), 33-39 unused. Old-format files: 28
//   bytes before version 8, 32 bytes before 10 (the session's and course's
//   places in the old file at 0 and 4, ClotureNotes 8, CouleurConseil 16,
//   ValeurTri 20, EstExtrait 24, kept as read).

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"

namespace zem {

struct TSessionConseil;

struct TConseilDeClasse {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Session;
  std::uint32_t Cours;
  TDateTime ClotureNotes;
  std::uint32_t CouleurConseil;
  std::uint32_t ValeurTri;
  bool EstExtrait;
};

namespace WinConseilDeClasse {

inline constexpr const char* NomTable = "CONSEILDECLASSE";
inline constexpr std::uint8_t CodeTable = 0x21;
inline constexpr std::uint32_t TailleFichier = 40;
// Index 3 (Session, Cours); 4 Cours, unique; 5 (Session, EstExtrait
// extracted first, ValeurTri).
inline constexpr std::uint32_t IndexSession = 3, IndexCours = 4, IndexExtraits = 5;
inline constexpr std::uint8_t ChampClotureNotes = 0x02, ChampCouleur = 0x04, ChampValeurTri = 0x06,
                              ChampEstExtrait = 0x08;
// The system colour of a button face.
inline constexpr std::uint32_t CouleurParDefaut = 0xFF00000F;
// The states of a council course: imposed, always placed, placed (1 to 3
// placed), in failure, not placed; and its place when not placed.
inline constexpr std::uint8_t EtatEchec = 0, EtatImpose = 1, EtatNonPlace = 4;
inline constexpr std::int32_t PlaceNonPlacee = 0xFFFF;

ZEM_ROUTINES_TABLE(TConseilDeClasse, Conseil, Conseils, AuConseil, DeConseils, Courant, Conseils);
ZEM_CHAMP_TABLE(Session, Conseil, Courant);
ZEM_CHAMP_TABLE(Cours, Conseil, Courant);
ZEM_CHAMP_TABLE(ClotureNotes, Conseil, Courant);
ZEM_CHAMP_TABLE(CouleurConseil, Conseil, Courant);
ZEM_CHAMP_TABLE(ValeurTri, Conseil, Courant);
ZEM_CHAMP_TABLE(EstExtrait, Conseil, Courant);
ZEM_MODIFIER_TABLE(ClotureNotes, Conseil, Courant, ChampClotureNotes);
ZEM_MODIFIER_TABLE(CouleurConseil, Conseil, Courant, ChampCouleur);
ZEM_MODIFIER_TABLE(ValeurTri, Conseil, Courant, ChampValeurTri);
ZEM_MODIFIER_TABLE(EstExtrait, Conseil, Courant, ChampEstExtrait);

bool ChercherConseil(std::uint32_t session, std::uint32_t cours);
bool ChercherConseilDeCours(std::uint32_t cours);
// The session of a council (0 when the council is no record).
std::uint32_t SessionDuConseilDeClasse(std::uint32_t conseil);
// A council's course record; false when either is no record.
bool CoursDuConseil(std::uint32_t conseil, TCours& cours);
// The councils of a session in the order of their courses; of the current
// session.
std::vector<std::uint32_t> ListeConseilsDeSession(std::uint32_t session);
std::vector<std::uint32_t> ListeConseilsDeSessionCourante();
// The extracted councils of a session in the order of their ValeurTri.
std::vector<std::uint32_t> ListeConseilsExtraitsDeSession(std::uint32_t session);
std::vector<std::uint32_t> ListeConseilsExtraitsDeSessionCourante();
// The councils of a session whose course is placed (course order).
std::vector<std::uint32_t> ListeConseilsPlacesDeSession(std::uint32_t session);
// The same walked: each council made current with its course until an
// action answers true (the result), both positions kept; an action may
// delete the council it visits.
bool ParcourirConseilsDeSession(std::uint32_t session, const std::function<bool()>& action);
bool ParcourirConseilsDeSessionCourante(const std::function<bool()>& action);
bool ParcourirConseilsExtraitsDeSession(std::uint32_t session, const std::function<bool()>& action);
bool ParcourirConseilsExtraitsDeSessionCourante(const std::function<bool()>& action);
bool ParcourirConseilsPlacesDeSession(std::uint32_t session, const std::function<bool()>& action);
bool ParcourirConseilsPlacesDeSessionCourante(const std::function<bool()>& action);
// The councils of a session chaired by a president (course order), those
// to which a participant of a kind (2 student, 3 parent, 4 other) is
// convened; walked the same way.
bool ParcourirConseilsDuPresident(std::uint32_t session, std::uint32_t president,
                                  const std::function<bool()>& action);
bool ParcourirConseilsDuConvoque(std::uint32_t session, std::uint8_t genre, std::uint32_t participant,
                                 const std::function<bool()>& action);
// Of the current session, for the president current in its table, for the
// participant of a kind current in the kind's table.
bool ParcourirConseilsDuPresidentCourant(const std::function<bool()>& action);
bool ParcourirConseilsDuConvoqueCourant(std::uint8_t genre, const std::function<bool()>& action);
// The councils of a session of a resource (genre 0 teacher, 2 class, and
// the other genres of the course links): every council course linked to it
// over the year that has a council in the session, in course order; of the
// resource current in its table and the current session. Walked the same
// way.
bool ParcourirConseilsDeRessource(std::uint32_t session, std::uint8_t genre, std::uint32_t ressource,
                                  const std::function<bool()>& action);
bool ParcourirConseilsDeRessourceCourante(std::uint8_t genre, const std::function<bool()>& action);
// The councils of the current session that share a resource with the
// current course (any course): for each resource of the course and each
// resource linked to it (a class's parts, a part's class; a room alone),
// its councils, each once where first met.
bool ParcourirConseilsDesRessourcesDuCoursCourant(const std::function<bool()>& action);
// The councils related to the current council, each once where first met:
// the other councils of its session with the same president, then, for
// each resource its course holds by a compulsory link and each resource
// linked to it, the councils of the session holding that resource by a
// compulsory link (the council itself among them).
bool ParcourirConseilsLiesAuConseilCourant(const std::function<bool()>& action);
// The first class linked to a council's course (0 for none).
std::uint32_t ClasseDuConseil(std::uint32_t conseil);
// Whether a council course is linked to the class; whether the current
// council's course is.
bool ExisteConseilDeClasse(std::uint32_t classe);
bool ConseilCourantConcerneClasse(std::uint32_t classe);
// The council, its course and its session made current; false unless all
// three are records.
bool AllerAuConseilEtSesEnregistrements(std::uint32_t conseil);
// In the order of index 5 (a session's extracted councils by ValeurTri,
// then the others): its first extracted council made current; its n-th
// council from 1 made current (false for session 0 or beyond its last);
// the place from 1 of the current council among its councils (0 when the
// current council is not one of them).
bool AllerAuPremierConseilExtrait(std::uint32_t session);
bool AllerAuConseilExtraitDeRang(std::int32_t rang, std::uint32_t session);
std::int32_t PositionDuConseilDansSession(std::uint32_t session);

// A council course for the current session: not placed, its default
// length, every week potential, no week placed, its own parent; its number
// (0 when it cannot be made).
std::uint32_t CreerCoursDeConseil();
// Under 0x80210100: the council of a session and a council course, then
// current; false when either is no record or the course has a council.
bool CreerConseil(std::uint32_t session, std::uint32_t cours);

// What the creation of a session's councils is given.
struct TParamCreationConseil {
  bool TouteEquipe = false;              // the class's whole teaching team
  std::vector<std::uint32_t> Classes;    // one council each, in this order
  std::vector<std::uint32_t> Periodes;   // else the team of these periods' weeks
  std::vector<std::uint32_t> ConseilsCrees;  // out: the councils made
  std::uint32_t SessionSource = 0;       // else the teachers of this session's council
  bool ConserverCritere = false;         // with it: their compulsory flags kept
  std::vector<std::uint32_t> ClassesEnEchec;  // out: the classes left without council
};
// One council per class with its class, teachers (compulsory unless the
// source council says otherwise), principal teachers and student
// delegates. A class whose council record cannot be made loses its council
// course and is left out (listed in ClassesEnEchec and told to the user).
// True when the last council was made.
bool CreerConseilsDeSession(std::uint32_t session, TParamCreationConseil& p);

// Every council course without its council deleted (the conversion of old
// bases).
void SupprimerCoursSansConseil();

// The teachers who teach a class in some week of W (teaching courses only).
std::vector<std::uint32_t> ProfesseursDeLaClasse(std::uint32_t classe,
                                                 const TypeDomaineHebdomadaire& w);

// The links of a teacher to the councils of a class whose session has not
// ended before `jour`: what a principal teacher who teaches none of the
// class's courses may leave when he is no longer its principal teacher.
std::vector<std::uint32_t> ParticipationsProfesseurClasse(std::uint32_t professeur,
                                                          std::uint32_t classe, TDateTime jour);
// Those links deleted.
void SupprimerParticipations(const std::vector<std::uint32_t>& liens);

// A council unplaced: nothing for an imposed or unplaced one; the flag set
// when it was changed.
bool RetirerConseil(std::uint32_t conseil);
// An imposed council made merely placed.
bool LeverImpositionConseil(std::uint32_t conseil);
// A placed council given another placed state (1 to 3); false for a
// council that is not placed or already in that state.
bool DefinirEtatConseilPlace(std::uint32_t conseil, std::uint8_t etat);

// The teacher made a compulsory participant of the council: his links to
// the council course that were optional become compulsory (without a link,
// one is made first when `creer`, optional). When he was not compulsory
// there yet and the council is placed, his diagnostic over the council's
// places, masked by `masque`, tells a conflict: `nombre` is raised, the
// kinds found are or-ed into `genres` and the council is unplaced. With
// `simuler` nothing is changed: the conflict is only counted. True when
// the teacher was not compulsory there yet.
bool RendreProfesseurObligatoireDansConseil(std::uint32_t professeur, std::uint32_t conseil,
                                            bool creer, bool simuler, std::int32_t& nombre,
                                            std::uint8_t& genres, std::uint8_t masque);
// The same for each council of a list, not simulated: the councils it
// unplaced.
std::int32_t RendreProfesseurObligatoireDansConseils(std::uint32_t professeur,
                                                     const std::vector<std::uint32_t>& conseils,
                                                     bool creer, std::uint8_t masque);
// Whether a council of the list holds a participant by a compulsory link.
bool ConseilsAvecParticipantObligatoire(const std::vector<std::uint32_t>& conseils);
// The list kept to the councils where making the teacher compulsory would
// unplace them (simulated), in their order.
void FiltrerConseilsEnConflitAvecProfesseur(std::uint32_t professeur, bool creer,
                                            std::uint8_t masque,
                                            std::vector<std::uint32_t>& conseils);
// The teacher made compulsory in every council of the class not held yet:
// of a session that has not ended (its last day not before today), not
// placed, or placed on a later day or later today than now. Nothing for
// the default teacher. The councils it unplaced counted into `nombre`.
void RendreProfesseurObligatoireDansConseilsDeClasse(std::uint32_t professeur, std::uint32_t classe,
                                                     bool creer, std::int32_t& nombre,
                                                     std::uint8_t masque);
// The same simulated: true when none of those councils would be unplaced
// (the kinds of conflict found or-ed into `genres`).
bool ProfesseurSansConflitDansConseilsDeClasse(std::uint32_t professeur, std::uint32_t classe,
                                               bool creer, std::uint8_t& genres,
                                               std::uint8_t masque);

// A change of its session's dates: the worked days dropped at the start
// (negative when days are added) and added at the end (negative when days
// are dropped). The session's record still holds its old values.
struct TDecalagesSession {
  TDateTime NouvelleDateDebut = 0;
  TDateTime NouvelleDateFin = 0;
  std::int32_t Debut = 0;
  std::int32_t Fin = 0;
};
void DecalerConseilDansSession(std::uint32_t conseil, const TDecalagesSession& d);
// A change of the session's daily window: its start moved by a and its end
// by b places (later positive), D' places per day.
void DecalerConseilDansJournee(std::uint32_t conseil, std::int32_t a, std::int32_t b,
                               std::int32_t nouvelleDuree);
// The participants whose session unavailabilities were cut already, by kind.
struct TParticipantsTraites {
  std::set<std::uint32_t> Genres[5];
};
// A new school year: a council that no longer fits in the session's
// `places` places (or every council when asked) unplaced, and its own
// unavailabilities and those of its participants cut to those places.
void RamenerConseilDansSession(std::uint32_t conseil, std::int32_t places, bool depositionner,
                               TParticipantsTraites& traites);

// The session places a timetable course's place in its day and length take
// in the session's window; false, the length 0, when it misses it.
bool PlaceCoursDansJourneeSession(const TSessionConseil& session, std::int32_t& place,
                                  std::int32_t& duree);
// The day of a placed council (0 when not placed).
TDateTime DateConseil(std::uint32_t conseil);

// Whether the current course takes place on a date of the current session:
// a worked day of the session on the weekday of the course's place, in a
// week of the course.
bool CoursCourantALieuALaDate(TDateTime date);
// The session places the current course takes on a date of a session: its
// place in the session (from the session's first day) and length; false,
// when the course does not take place that day or misses the session's
// window. The current session is kept.
bool PlaceDuCoursDansSession(std::uint32_t session, std::int32_t& place, std::int32_t& duree,
                             TDateTime date);
// A placed council that a course is in the way of: the course, on the
// council's day, overlaps the council's places, and the council has a
// compulsory participant.
bool ConseilPlaceGeneParCours(std::uint32_t conseil, std::uint32_t cours);

// A council's texts, empty when it is no record: its day in a date format
// and its start label ("" when not placed); its end label, or the start
// label of the place after it when it ends before its day does; its length
// as durations are written, and that of a list of councils at the places
// per hour of the last one's session; its rooms joined by ", "; the closing
// date of its marks in the short date format ("" when none).
std::string DateConseilEnTexte(std::uint32_t conseil, std::string_view format);
std::string HeureDebutConseilEnTexte(std::uint32_t conseil);
std::string HeureFinConseilEnTexte(std::uint32_t conseil);
std::string DureeConseilEnTexte(std::uint32_t conseil);
std::string DureeConseilsEnTexte(const std::vector<std::uint32_t>& conseils);
std::string SallesConseilEnTexte(std::uint32_t conseil);
std::string ClotureNotesEnTexte(std::uint32_t conseil);

// A council of the current session whose course is in failure.
bool ExisteConseilEnEchecDansSessionCourante();
// Whether a council's course was changed after that moment.
bool ConseilModifieDepuis(std::uint32_t conseil, TDateTime moment);

void Initialiser();
void Finaliser();

}  // namespace WinConseilDeClasse
}  // namespace zem

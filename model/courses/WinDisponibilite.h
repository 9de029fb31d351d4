#pragma once
// The availabilities (table DISPONIBILITE): for a teacher, a class, a room
// or a course, the places of the week grid where it wishes to be used, where
// it should not be used unless need be, where it must not be used, and, for
// a teacher, where it may be called on to replace an absent colleague. One
// record is one interval of consecutive places (PlaceDebut to PlaceFin, both
// included) during a set of weeks.
//
// The records of one owner and one kind are kept as a partition: adding an
// interval joins it to what the owner already has there and removing one
// cuts the records it meets, so that no two records of an owner and kind
// share a place and a week, wishes never lie under an unavailability and
// soft unavailabilities never under hard ones. The placement, the grids and
// the diagnostics read them as sets of places: the forbidden weeks of each
// place, the days that still hold a free run, the flags marked into the
// week-pair occupations.
//
// Groups and parts of classes have no availabilities of their own: a part
// uses its class's, a room inside a room group the outermost group's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/Ensemble.h"
#include "framework/TableauDomaine.h"
#include "model/UniteTable.h"
#include "model/courses/Occupation.h"

namespace zem {

class TFluxFichier;
struct TContexteFusion;
struct TListeNumeros;

struct TDisponibilite {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint8_t GenreArticle;  // 0 teacher, 1 class, 2 room, 3 course
  std::uint32_t NumeroArticle;
  std::uint32_t PlaceDebut;
  std::uint32_t PlaceFin;  // included
  std::uint8_t GenreDisponibilite;
  TypeDomaineHebdomadaire DomaineDisponibilite;
};

namespace WinDisponibilite {

inline constexpr const char* NomTable = "DISPONIBILITE";
inline constexpr std::uint8_t CodeTable = 0x05;
inline constexpr std::uint32_t TailleFichier = 28;
// Index 3: (GenreArticle, NumeroArticle, GenreDisponibilite).
inline constexpr std::uint32_t IndexProprietaire = 3;

// GenreArticle.
inline constexpr std::uint8_t GA_Professeur = 0, GA_Classe = 1, GA_Salle = 2, GA_Cours = 3;
inline constexpr std::uint8_t NombreGenresArticle = 4;
inline constexpr const char* TablesDesProprietaires[NombreGenresArticle] = {"PROFESSEUR", "CLASSE",
                                                                            "SALLE", "COURS"};
// GenreDisponibilite.
inline constexpr std::uint8_t GD_Voeu = 0, GD_IndisponibiliteSouple = 1, GD_IndisponibiliteDure = 2,
                              GD_PlageRemplacementPriorite1 = 3, GD_PlageRemplacementPriorite2 = 4;
inline constexpr std::uint8_t NombreGenresDisponibilite = 5;
// The setters' fields (0x800502nn).
inline constexpr std::uint8_t ChampPlaces = 0x02, ChampDomaine = 0x04, ChampArticle = 0x06;

// The common pattern: DeclarerTableDisponibilite, DefinirIndexDisponibilite,
// InitialiserDisponibilite, CreerDisponibilitesParDefaut (no default record:
// only its command code), AllerALaDisponibiliteDePosition,
// InsererDisponibiliteCourante, SupprimerDisponibiliteCourante,
// SupprimerDisponibilites, VerifierDisponibiliteCourante,
// VerifierTableDisponibilite, DecrireDisponibiliteCourante,
// FusionnerDisponibilites...
ZEM_ROUTINES_TABLE(TDisponibilite, Disponibilite, Disponibilites, ALaDisponibilite,
                   DeDisponibilites, Courante, Disponibilites);
ZEM_CHAMP_TABLE(GenreArticle, Disponibilite, Courante);
ZEM_CHAMP_TABLE(NumeroArticle, Disponibilite, Courante);
ZEM_CHAMP_TABLE(PlaceDebut, Disponibilite, Courante);
ZEM_CHAMP_TABLE(PlaceFin, Disponibilite, Courante);
ZEM_CHAMP_TABLE(GenreDisponibilite, Disponibilite, Courante);
ZEM_CHAMP_TABLE(DomaineDisponibilite, Disponibilite, Courante);

// The translation key of the owner's kind of the current record ("GA_...")
// and of its kind of availability ("GD_..."; empty for a replacement slot);
// empty for another value.
std::string TexteGenreArticleCourant();
std::string TexteGenreDisponibiliteCourante();
// The weeks of the current record as runs.
void TexteDomaineDisponibiliteCourante(std::string& texte);

// Resource genre (0 teacher, 1 group, 2 class, 3 part, 4 room) and owner kind.
std::uint8_t GenreArticleDeGenreRessource(std::uint8_t genre);
std::uint8_t GenreRessourceDeGenreArticle(std::uint8_t genreArticle);
// The resource whose availabilities apply to a resource: a part its class,
// a room inside a room group the outermost group, anything else itself.
std::uint32_t ProprietaireDesDisponibilites(std::uint8_t genre, std::uint32_t numero);
std::uint32_t ProprietaireDesDisponibilitesCourant(std::uint8_t genre);
// The current record of the owner table of a kind (0 for another value).
std::uint32_t NumeroArticleCourant(std::uint8_t genreArticle);

// ---- Records

// A new record (then current): refused when the owner is not a live record
// of its table (a kind above 3 is not checked).
bool CreerDisponibilite(std::uint8_t genreArticle, std::uint32_t numero, std::uint8_t genre,
                        std::uint32_t placeDebut, std::uint32_t placeFin,
                        const TypeDomaineHebdomadaire& semaines);
// Both places written together under one command; refused (false, the
// record unchanged) when the first would come after the last.
bool ModifierPlacesDisponibiliteCourante(std::uint32_t placeDebut, std::uint32_t placeFin);
bool ModifierDomaineDisponibiliteCourante(const TypeDomaineHebdomadaire& semaines);
// Refused for 0 and for a number that is no record of the owner's table.
bool ModifierArticleDisponibiliteCourante(std::uint32_t numero);
// Every record of an owner and kind deleted; true when every deletion succeeded.
bool SupprimerDisponibilitesDuGenre(std::uint8_t genreArticle, std::uint32_t numero,
                                    std::uint8_t genre);
void AjouterDisponibiliteCouranteALaListe(TListeNumeros& liste);
// The availabilities of a course copied onto the current course.
void CopierDisponibilitesDuCours(std::uint32_t cours);
void CopierDisponibilitesRessource(std::uint8_t genre, std::uint32_t source, std::uint32_t cible);
void CopierDisponibilitesRessourceCourante(std::uint8_t genre, std::uint32_t cible);
void CopierDisponibilitesRessourceParDefaut(std::uint8_t genre, std::uint32_t cible);
// A new teacher or class starts with its default record's availabilities.
void CopierDisponibilitesParDefautVersRessourceCourante(std::uint8_t genre);

// Old-format files: the records of the resources (first count), then of the
// courses (second count, files before version 10 only); read and skipped
// unless stored.
void LireDisponibilitesAncienFormat(TFluxFichier& flux, std::uint32_t nombre1,
                                    std::uint32_t nombre2, bool stocker);

// ---- Checks (every step runs, even after one failed)
bool VerifierGenreArticleDisponibiliteCourante(bool corriger, bool signaler);
bool VerifierGenreDisponibiliteCourante(bool corriger, bool signaler);
bool VerifierArticleDisponibiliteCourante(bool corriger, bool signaler);
bool VerifierPlaceDebutDisponibiliteCourante(bool corriger, bool signaler);
bool VerifierPlaceFinDisponibiliteCourante(bool corriger, bool signaler);
bool VerifierOrdrePlacesDisponibiliteCourante(bool corriger, bool signaler);
bool VerifierDomainePleinDisponibiliteCourante(bool corriger, bool signaler);
bool VerifierDomaineDisponibiliteCourante(bool corriger, bool signaler);
bool VerifierDoublonsDisponibiliteCourante(bool corriger, bool signaler);
bool VerifierCoursFilsDisponibiliteCourante(bool corriger, bool signaler);
// Only the order of the places, on every record (after converting an older base).
bool VerifierOrdrePlacesDisponibilites(bool corriger, bool signaler);

// The places d..f of the source base of a merge in the target's week grid:
// the same weekday (the next worked one when the target does not work it),
// the place within the day converted. False when nothing of it remains; a
// wrapped interval runs from its start to the end of the week and from the
// week's start to its end.
bool ConvertirPlacesEntreBases(const TContexteFusion& contexte, std::uint32_t& debut,
                               std::uint32_t& fin, bool& enroule);

// ---- Intervals

// Adds the places d..f during W to the owner's records of the kind, joined
// to them and kept apart from the kinds it gives way to or removes.
bool AjouterDisponibilite(std::uint8_t genreArticle, std::uint32_t numero, std::uint8_t genre,
                          std::uint32_t d, std::uint32_t f, const TypeDomaineHebdomadaire& w);
// Takes the places d..f during W out of the owner's records of the kind.
bool RetirerDisponibilite(std::uint8_t genreArticle, std::uint32_t numero, std::uint8_t genre,
                          std::uint32_t d, std::uint32_t f, const TypeDomaineHebdomadaire& w);

// Two overlapping intervals A (a1..a2) and R (r1..r2) cut into the head
// before the later start, the common part and the tail after the earlier
// end (a start of -1: none).
struct TDecoupage {
  std::int64_t TeteDebut = -1, TeteFin = -1;
  std::int64_t CommunDebut = -1, CommunFin = -1;
  std::int64_t QueueDebut = -1, QueueFin = -1;
  bool NouveauCommenceAvant = false;  // a1 < r1
  bool NouveauFinitApres = false;     // r2 < a2
};
TDecoupage DecouperIntervalle(std::int64_t a1, std::int64_t a2, std::int64_t r1, std::int64_t r2);

// A rectangle of days c..l and places of the day p1..p2 added to (removed
// from) the current course: 0, or 2 when a call failed. A child course adds
// nothing; a removal from a child acts on its parent.
int AjouterDisponibiliteCoursCourantJours(std::uint8_t genre, const TypeDomaineHebdomadaire& w,
                                          int c, int l, int p1, int p2);
int RetirerDisponibiliteCoursCourantJours(std::uint8_t genre, const TypeDomaineHebdomadaire& w,
                                          int c, int l, int p1, int p2);
// Over a list of courses: the counts of the courses answered 0 and 1.
void AjouterDisponibiliteCoursJours(const TListeNumeros& cours, std::uint8_t genre,
                                    const TypeDomaineHebdomadaire& w, int c, int l, int p1, int p2,
                                    int& reussis, int& partiels);
void RetirerDisponibiliteCoursJours(const TListeNumeros& cours, std::uint8_t genre,
                                    const TypeDomaineHebdomadaire& w, int c, int l, int p1, int p2,
                                    int& reussis, int& partiels);

// ---- Walkers: the records of index 3 of an owner (one kind, or every kind
// with the kind -1), each made current; with `tous` false only those whose
// weeks meet W. The action may delete or change the visited record; true
// stops the walk and is its answer. Position kept.
using TActionDisponibilite = std::function<bool(void* donnees)>;
inline constexpr int TousLesGenres = -1;
bool ParcourirDisponibilitesArticleDuGenre(std::uint8_t genreArticle, std::uint32_t numero,
                                           int genre, const TActionDisponibilite& action,
                                           void* donnees, bool tous,
                                           const TypeDomaineHebdomadaire& w);
bool ParcourirDisponibilitesArticle(std::uint8_t genreArticle, std::uint32_t numero,
                                    const TActionDisponibilite& action, void* donnees, bool tous,
                                    const TypeDomaineHebdomadaire& w);
bool ParcourirDisponibilitesArticleCourantDuGenre(std::uint8_t genreArticle, int genre,
                                                  const TActionDisponibilite& action, void* donnees,
                                                  bool tous, const TypeDomaineHebdomadaire& w);
bool ParcourirDisponibilitesArticleCourant(std::uint8_t genreArticle,
                                           const TActionDisponibilite& action, void* donnees,
                                           bool tous, const TypeDomaineHebdomadaire& w);
bool ParcourirDisponibilitesCoursCourantDuGenre(int genre, const TActionDisponibilite& action,
                                                void* donnees, bool tous,
                                                const TypeDomaineHebdomadaire& w);
bool ParcourirDisponibilitesCoursCourant(const TActionDisponibilite& action, void* donnees,
                                         bool tous, const TypeDomaineHebdomadaire& w);
// A resource by its genre: a group has none (with `liees`, its linked
// resources are walked), a part walks its class, a room inside a room group
// the outermost group.
bool ParcourirDisponibilitesRessourceDuGenre(std::uint8_t genre, std::uint32_t numero,
                                             int genreDisponibilite,
                                             const TActionDisponibilite& action, void* donnees,
                                             bool tous, const TypeDomaineHebdomadaire& w,
                                             bool liees);
// The deletion as a walk action (never stops the walk).
bool SupprimerDisponibiliteCouranteAction(void* donnees);

// ---- Queries
bool EstPlaceIndisponibleDureCoursCourant(std::uint32_t place);
// The flag of the strongest of wish (0x10000000), soft (0x20000000) and hard
// (0x40000000) holding the place during the week; 0 for none and for a group.
std::uint32_t DrapeauDisponibiliteRessource(std::uint8_t genre, std::uint32_t numero, int semaine,
                                            std::uint32_t place);
std::uint32_t DrapeauDisponibiliteRessourceCourante(std::uint8_t genre, int semaine,
                                                    std::uint32_t place);
bool EstIndisponible(std::uint8_t genre, int semaine, std::uint32_t place, bool soupleCompte);
std::uint32_t DrapeauxDisponibiliteRessourceSemaines(std::uint8_t genre, std::uint32_t numero,
                                                     std::uint32_t place,
                                                     const TypeDomaineHebdomadaire& w);
std::uint32_t DrapeauxDisponibiliteRessourceCouranteSemaines(std::uint8_t genre,
                                                             std::uint32_t place,
                                                             const TypeDomaineHebdomadaire& w);
// A hard unavailability or a replacement slot (or a soft unavailability when
// it counts) meeting W holds the place.
bool EstPlaceIndisponibleRessource(std::uint8_t genre, std::uint32_t numero,
                                   const TypeDomaineHebdomadaire& w, std::uint32_t place,
                                   bool soupleCompte);

// ---- Markings into week-pair occupations
void MarquerDisponibilitesCoursCourant(TOccupation& occupation, const TypeDomaineHebdomadaire& w,
                                       bool premier);
void ReporterOccupation(const TOccupation& temporaire, TOccupation& occupation, bool premier);
void MarquerDisponibilitesRessource(std::uint8_t genre, std::uint32_t numero,
                                    const TypeDomaineHebdomadaire& w, TOccupation& occupation);
void MarquerDisponibilitesRessourceCourante(std::uint8_t genre, const TypeDomaineHebdomadaire& w,
                                            TOccupation& occupation);
void MarquerDiagnosticDisponibilitesRessource(std::uint8_t genre, std::uint32_t numero,
                                              const TypeDomaineHebdomadaire& w,
                                              TOccupation& occupation);

// ---- Weeks in which places are forbidden: one week set per place of the
// week (or per day column); the caller owns the table.
std::unique_ptr<TTableauDomaine> SemainesInterditesCours(std::uint32_t cours,
                                                         const TypeDomaineHebdomadaire& w);
std::unique_ptr<TTableauDomaine> SemainesInterditesRessource(std::uint8_t genre,
                                                             std::uint32_t numero,
                                                             const TypeDomaineHebdomadaire& w);
// Per day column, the weeks of W in which the column holds L consecutive
// places free of T.
std::unique_ptr<TTableauDomaine> JoursAvecPlageLibre(const TTableauDomaine& t,
                                                     const TypeDomaineHebdomadaire& w, int l);
std::unique_ptr<TTableauDomaine> JoursPossiblesCours(std::uint32_t cours,
                                                     const TypeDomaineHebdomadaire& w);
std::unique_ptr<TTableauDomaine> JoursPossiblesRessource(std::uint8_t genre, std::uint32_t numero,
                                                         const TypeDomaineHebdomadaire& w, int l);

// ---- Availabilities from an occupation
void CreerDisponibilitesRessourceDOccupation(std::uint32_t numero, std::uint8_t genreArticle,
                                             const TOccupation& occupation,
                                             const TypeDomaineHebdomadaire& w);
void CreerDisponibilitesCoursDOccupation(std::uint32_t cours, const TOccupation& occupation);
bool RemplacerDisponibilitesCoursCourant(const TOccupation& occupation,
                                         const TypeDomaineHebdomadaire& w);

// ---- Changes of the school year (the records of teachers, classes and
// rooms; a course's are left alone)
void DecalerDomainesDisponibilites(int w1, int w2, int w3);
void AdapterDisponibilitesFinAnnee(bool ajuster, const TypeDomaineHebdomadaire& semainesCalendrier1,
                                   const TypeDomaineHebdomadaire& semainesCalendrier2, int d,
                                   int c);
void AjusterFinAnneeDisponibiliteCourante(int d, int c);
void InsererSemainesDisponibilites(std::uint32_t calendrier, bool apres, int w, int n);
void RepartirSemainesABDisponibilites(const TypeDomaineHebdomadaire& nouvelleA,
                                      const TypeDomaineHebdomadaire& nouvelleB);
// The current record's weeks do not cover whole week kinds of a calendar.
bool AuxSemainesPartielles(std::uint32_t calendrier);
void SupprimerSiSemainesPartielles(std::uint32_t calendrier);

// The kind of availability the constraint grids of a resource edit (hard
// unavailability at the start).
inline std::uint8_t GenreDisponibiliteEnEdition = GD_IndisponibiliteDure;

// What the availabilities need of tables built elsewhere, given by their
// units when they start.
struct TServices {
  // The outermost room group holding a room; 0 when it is in none.
  std::function<std::uint32_t(std::uint32_t salle)> GroupeDeSallesRacine;
  // The rebuild of a resource's availabilities from its own occupation at
  // the end of a changed school year (absent: left as they are).
  std::function<void(std::uint8_t genre)> RecalculerRessourceCourante;
  // An old resource of a file before version 10 (its place in the old single
  // resource table): its genre and its record number; false when unknown.
  std::function<bool(std::uint32_t rang, std::uint8_t& genre, std::uint32_t& numero)>
      RessourceAncienne;
};
inline TServices Services;

// After a class other than the default one was created (current): the
// availabilities of the default class copied to it.
void ApresCreationClasse();
// After the calendar of the current class changed: its availabilities that
// the calendar rules out deleted (its teaching courses and those of its
// parts are then given the calendar through the resource layer).
void ApresChangementCalendrierClasse();
// Whether giving the class that calendar would delete some of its
// availabilities (those ApresChangementCalendrierClasse deletes). Positions
// kept.
bool DisponibilitesSupprimeesParCalendrier(std::uint32_t classe, std::uint32_t calendrier);

void Initialiser();
void Finaliser();

}  // namespace WinDisponibilite
}  // namespace zem

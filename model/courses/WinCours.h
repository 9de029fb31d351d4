#pragma once
// The courses (table COURS): every course of a base, a teaching course (a
// weekly lesson of a subject) or a class-council session. A course holds
// what the user sets (subject, discipline, label, duration, weeks, calendar,
// alternation, weighting, modality, site, co-teaching, export status), the
// stored result of the placement (place in the week grid, state, week kind,
// failure reason) and working values that are never stored (sort keys, best
// place found, extraction flags, the parent of a child course). Who takes
// part in a course is not here: the links of RELATIONCOURSRESSOURCE say it.
//
// A course is simple, a parent of child courses, or a child. A child's Place
// counts from its parent's; CoursPere is the parent's number for a child and
// the course's own number otherwise (RELATIONCOURS keeps the links and
// CoursPere mirrors them).
//
// The header of the table keeps two counters: the last Ident and the last
// IdentifiantCours (the group identifier shared by courses made from one
// another).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "store/Traces.h"

namespace zem {

struct TCours {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint8_t StatutCours;   // 0 teaching course, 1 class-council session
  bool DansDomaine;           // meets the displayed period
  std::uint8_t ChoixSemaine;  // bit 0 "S1", bit 1 "S2"
  TypeDomaineHebdomadaire DomaineCours;
  TypeDomaineHebdomadaire DomainePotentiel;
  TypeDomaineHebdomadaire DomaineMeilleurePlace;
  std::int32_t ValeurTri1;
  std::int32_t ValeurTri2;
  std::uint32_t CoursDeposePar;
  std::int32_t NonUrgence;
  std::int32_t MeilleurePlace;
  std::int32_t Place;
  std::int32_t AnciennePlace;
  std::int32_t NbPlacesPossibles;
  std::int32_t Duree;
  std::uint32_t LibelleCours;
  bool EnGroupe;
  bool EstAlterne;
  bool EstExtrait;
  std::uint8_t Etat;
  std::uint8_t AncienEtat;
  std::uint8_t Familles;
  std::uint8_t MeilleureSemaine;
  std::uint8_t Periode;  // week kind (WinFrequence)
  std::uint8_t AnciennePeriode;
  std::int32_t ValeurMeilleurePlace;
  std::uint8_t RaisonEchec;
  std::uint32_t LienGEP;
  std::uint8_t ModeRepartition;
  bool NonAssujetiDP;
  std::uint8_t Parente;  // 0 simple, 1 parent, 2 child
  std::uint32_t CoursPere;
  std::uint32_t IdentifiantCours;
  std::uint8_t ModaliteDElection;
  bool AvecInterClasse;
  std::uint16_t InfosCours;
  TDateTime DerniereModif;
  bool Fractionnable;
  std::uint32_t Matiere;
  std::uint32_t Discipline;
  std::uint32_t Site;
  std::uint32_t Ponderation;
  std::uint32_t Alternance;
  std::uint32_t Modalite;
  std::uint32_t Calendrier;
  bool AlternanceAutomatique;
  bool CoursFilsVolatiles;
  std::uint32_t PresidentConseil;
  std::uint8_t StatutExportTamrel;  // 0 by service, 1 by timetable, 2 not exported
  bool CoEnseignement;
  bool PersonnaliseForce;
};

namespace WinCours {

inline constexpr const char* NomTable = "COURS";
inline constexpr std::uint8_t CodeTable = 0x68;
inline constexpr std::uint32_t TailleFichier = 104;
inline constexpr std::uint32_t TailleAvantVersion11 = 96;

// Indexes (1 Ident and 2 Position are the frame's).
inline constexpr std::uint32_t IndexPlacement = 3;  // status, period, extraction, state, urgency
inline constexpr std::uint32_t IndexMatiere = 4;
inline constexpr std::uint32_t IndexTri = 5;
inline constexpr std::uint32_t IndexLienGEP = 6;
inline constexpr std::uint32_t IndexFamilles = 7;  // status, Parente, CoursPere
inline constexpr std::uint32_t IndexEchecs = 8;
inline constexpr std::uint32_t IndexTriSeul = 9;
inline constexpr std::uint32_t IndexIdentifiant = 10;
inline constexpr std::uint32_t IndexPresident = 11;

// StatutCours.
inline constexpr std::uint8_t Enseignement = 0;
inline constexpr std::uint8_t ConseilDeClasse = 1;
// Parente.
inline constexpr std::uint8_t CoursSimple = 0;
inline constexpr std::uint8_t CoursPereDeFils = 1;
inline constexpr std::uint8_t CoursFils = 2;
// Etat: 1, 2 and 3 are placed.
inline constexpr std::uint8_t EnEchec = 0;
inline constexpr std::uint8_t Impose = 1;
inline constexpr std::uint8_t ToujoursPose = 2;
inline constexpr std::uint8_t Pose = 3;
inline constexpr std::uint8_t NonPlace = 4;

// The setters' fields (0x806802nn).
inline constexpr std::uint8_t ChampDomaineCours = 0x02, ChampDomainePotentiel = 0x04,
                              ChampDuree = 0x06, ChampLibelleCours = 0x08, ChampEtat = 0x0E,
                              ChampPeriode = 0x10, ChampModeRepartition = 0x13,
                              ChampModaliteDElection = 0x15, ChampAvecInterClasse = 0x17,
                              ChampFractionnable = 0x1B, ChampMatiere = 0x1D,
                              ChampDiscipline = 0x1F, ChampSite = 0x21, ChampPonderation = 0x23,
                              ChampAlternance = 0x25, ChampModalite = 0x27, ChampCalendrier = 0x29,
                              ChampCoursFilsVolatiles = 0x2B, ChampPresidentConseil = 0x2D,
                              ChampStatutExportTamrel = 0x2F, ChampCoEnseignement = 0x31,
                              ChampPersonnaliseForce = 0x33;

// The common pattern: DeclarerTableCours, DefinirIndexCours, InitialiserCours,
// CreerCoursParDefaut (no default course: only its command code),
// AllerAuCoursDIdent, AllerAuCoursDePosition, IdentCours, NumeroCoursDIdent,
// ExisteCours, ExisteIdentCours, TailleCours, NombreDeCours,
// InsererCoursCourant, SupprimerCoursCourant, VerifierTableCours,
// DecrireCours...
ZEM_ROUTINES_TABLE(TCours, Cours, Cours, AuCours, DeCours, Courant, Cours);

// The two counters of the table's header: the last Ident, the last
// IdentifiantCours.
bool FixerDerniersIdentsCours(std::uint32_t ident, std::uint32_t identifiantCours);
bool DerniersIdentsCours(std::uint32_t& ident, std::uint32_t& identifiantCours);
std::uint32_t DernierIdentifiantCours();
// NouvelIdentifiantCoursCourant: last IdentifiantCours + 1 becomes the
// current course's, the counter keeps it; rewritten in the store only.
void NouvelIdentifiantCoursCourant();

// Getters of the current course (the empty value when there is none) and of
// a course (position kept).
ZEM_CHAMP_TABLE(StatutCours, Cours, Courant);
// A course's length in places (DureeCoursCourant is its weighed duration).
inline std::int32_t DureeCours(std::uint32_t numero) {
  return Unite().Valeur(numero, &TCours::Duree);
}
ZEM_CHAMP_TABLE(Etat, Cours, Courant);
ZEM_CHAMP_TABLE(Periode, Cours, Courant);
ZEM_CHAMP_TABLE(Parente, Cours, Courant);
ZEM_CHAMP_TABLE(CoursPere, Cours, Courant);
ZEM_CHAMP_TABLE(Matiere, Cours, Courant);
ZEM_CHAMP_TABLE(Alternance, Cours, Courant);
ZEM_CHAMP_TABLE(Calendrier, Cours, Courant);
ZEM_CHAMP_TABLE(DomainePotentiel, Cours, Courant);
ZEM_CHAMP_TABLE(DomaineCours, Cours, Courant);
ZEM_CHAMP_TABLE(IdentifiantCours, Cours, Courant);

// Setters under 0x806802nn (a reference checked against its table).
ZEM_MODIFIER_TABLE(Duree, Cours, Courant, ChampDuree);
ZEM_MODIFIER_TABLE(Etat, Cours, Courant, ChampEtat);
ZEM_MODIFIER_TABLE(Periode, Cours, Courant, ChampPeriode);
ZEM_MODIFIER_TABLE(ModeRepartition, Cours, Courant, ChampModeRepartition);
ZEM_MODIFIER_TABLE(ModaliteDElection, Cours, Courant, ChampModaliteDElection);
ZEM_MODIFIER_TABLE(AvecInterClasse, Cours, Courant, ChampAvecInterClasse);
ZEM_MODIFIER_TABLE(Fractionnable, Cours, Courant, ChampFractionnable);
ZEM_MODIFIER_TABLE(LibelleCours, Cours, Courant, ChampLibelleCours);
ZEM_MODIFIER_TABLE(Matiere, Cours, Courant, ChampMatiere);
ZEM_MODIFIER_TABLE(Discipline, Cours, Courant, ChampDiscipline);
ZEM_MODIFIER_TABLE(Site, Cours, Courant, ChampSite);
ZEM_MODIFIER_TABLE(Modalite, Cours, Courant, ChampModalite);
ZEM_MODIFIER_TABLE(Alternance, Cours, Courant, ChampAlternance);
ZEM_MODIFIER_TABLE(CoursFilsVolatiles, Cours, Courant, ChampCoursFilsVolatiles);
ZEM_MODIFIER_TABLE(PresidentConseil, Cours, Courant, ChampPresidentConseil);
ZEM_MODIFIER_TABLE(StatutExportTamrel, Cours, Courant, ChampStatutExportTamrel);
ZEM_MODIFIER_TABLE(CoEnseignement, Cours, Courant, ChampCoEnseignement);
ZEM_MODIFIER_TABLE(PersonnaliseForce, Cours, Courant, ChampPersonnaliseForce);
bool ModifierDomaineCoursCourant(const TypeDomaineHebdomadaire& semaines);
bool ModifierDomainePotentielCoursCourant(const TypeDomaineHebdomadaire& semaines);
// Refused for a class-council session; 0 or a calendar. A child's change is
// made on its parent; a parent's children take the calendar too. When one of
// them cannot be written, none is changed. Once changed, whether the
// displayed period shows the family is computed again.
bool ModifierCalendrierCoursCourant(std::uint32_t calendrier);
bool ModifierCalendrierCours(std::uint32_t numero, std::uint32_t calendrier);
// The weighting W (which must exist) given to the course and, for a parent,
// to each child that had the course's former weighting, over the periods of
// its calendar that meet the weeks given (the course split there, its copy
// keeping the former weighting on the other weeks), then compacted and its
// sort keys computed again; the same weighting changes nothing. When one of
// them cannot be written, none is changed.
// The weighting of the current course (0 for none).
std::uint32_t PonderationDuCoursCourant();
bool ModifierPonderationCoursCourant(std::uint32_t ponderation,
                                     const TypeDomaineHebdomadaire& semaines);
// The list forms (the list keeps the courses not changed): 0x80680214,
// 0x80680222 (the site checked once first), 0x80680230.
ZEM_MODIFIER_LISTE_TABLE(ModeRepartition, Cours, ChampModeRepartition);
ZEM_MODIFIER_LISTE_TABLE(StatutExportTamrel, Cours, ChampStatutExportTamrel);
bool ModifierSiteCours(TListeNumeros& liste, std::uint32_t site);

// SupprimerCoursCourant (force) deletes, in this order, the course's
// availabilities, its resource links, its records of the absences' last
// changes, its own parent-child link (a child), its children (a parent),
// then the course; the room groups of its rooms have their priorities
// computed again afterwards. A deletion that cannot be carried out to its
// end leaves every table as it was.

// CreerCours: refused unless the weighting and the subject exist; the new
// course current.
bool CreerCours(std::uint8_t statut, std::uint32_t matiere, std::uint32_t ponderation);

// ---- Placement state and weeks

// The place of a course that is not placed: the places of the week of the
// main base (base 0).
std::int32_t PlaceNonPlace();
// Etat 1, 2 or 3.
bool EstPlace(std::uint8_t etat);
// The absolute place of the current course (a child's own place plus its
// parent's), a teaching course's clamped to the places of the week.
std::int32_t PlaceCoursCourant();
// Rang of the course's calendar; 0 without calendar or above 2.
std::uint32_t RangCalendrierCoursCourant();
std::uint32_t RangCalendrierCours(std::uint32_t numero);
// The weeks the current course takes when placed: those of its week kind
// in the periods of its calendar that its potential weeks meet.
TypeDomaineHebdomadaire DomaineAttenduCoursCourant();
// DomainePotentiel within the current weeks of its calendar's Rang.
TypeDomaineHebdomadaire SemainesOuvertesCoursCourant();
TypeDomaineHebdomadaire SemainesOuvertesCours(std::uint32_t numero);
// The weeks of the calendar's periods that the course's weeks (restricted
// to W for a splittable course or when asked, less the closed weeks when
// asked) meet.
TypeDomaineHebdomadaire SemainesPeriodesCoursCourant(const TypeDomaineHebdomadaire& w,
                                                     bool restreindre, bool sansCloturees);
TypeDomaineHebdomadaire SemainesPeriodesCours(std::uint32_t numero,
                                              const TypeDomaineHebdomadaire& w, bool restreindre,
                                              bool sansCloturees);
bool PeriodeDansCalendrierCoursCourant(std::uint32_t periode);
// Working weeks of DomainePotentiel within W; halved (rounded up) for a
// course that is not given every week.
int NombreSemainesPotentiellesCoursCourant(const TypeDomaineHebdomadaire& w);
// A placed course: working weeks of DomaineCours within W; otherwise the above.
int NombreSemainesCoursCourant(const TypeDomaineHebdomadaire& w);
bool SemainesClotureesCoursCourant();
// A teaching course whose weeks (within a set, all when none) hold no week
// of the base's week set of a week kind (its own for the second).
bool DomaineHorsSemaineCoursCourant(std::uint8_t semaine);
bool DomaineHorsSemainesCoursCourant(const TypeDomaineHebdomadaire* semaines);
bool EstCoursFils(std::uint32_t numero);
// The week kind of the current course (an unplaced child of a fortnight
// kind follows its parent: SemaineQ unless the parent is every week), and
// its text with whether it agrees with the fortnight choice.
std::uint8_t SemaineCoursCourant();
std::string TexteSemaineCoursCourant(bool& accord);

// The alternation that fits the course's weeks, calendar and week kind.
std::uint32_t AlternanceAutomatiqueCoursCourant();
std::uint32_t AlternanceAutomatiqueCours(std::uint32_t numero);
bool EstAlternanceAutomatiqueCoursCourant();
void ActualiserAlternanceAutomatiqueCoursCourant();
void ActualiserAlternancesAutomatiques();
void AppliquerAlternancesAutomatiques(const TypeDomaineHebdomadaire& w, std::uint32_t calendrier,
                                      bool seulementAutomatiques);
// The teaching courses of a calendar whose potential weeks are exactly the
// set and whose alternation is the first, and their children, take the
// second (index 3 order).
void DonnerAlternanceAuxCours(std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                              std::uint32_t ancienne, std::uint32_t nouvelle);
// For a fortnight alternation (H, Q, Q1, Q2): every teaching course with the
// default alternation, the whole year as potential weeks and the automatic
// alternation set, whose week kind is that of the alternation (A Q1, B Q2,
// AB H, Q Q), takes it.
void AppliquerAlternanceStandard(std::uint32_t alternance);
// The teaching courses without calendar that are not child courses take the
// calendar (index 7 order).
void DonnerCalendrierAuxCoursSansCalendrier(std::uint32_t calendrier);

// The children of each teaching parent take its extraction (V when it is
// extracted, false otherwise).
void PropagerExtractionAuxCoursFils(bool v);

bool EstCoEnseignementCoursCourant();
bool EstCoEnseignementCours(std::uint32_t numero);
std::uint8_t DiagnosticCoEnseignementCoursCourant(const TypeDomaineHebdomadaire& w);
bool PeutEtreCoEnseignementCoursCourant(const TypeDomaineHebdomadaire& w, std::uint8_t& drapeaux);
bool EstCompatibleCoEnseignementCoursCourant(const TypeDomaineHebdomadaire& w);
// What keeps the current course from co-teaching over W (the diagnosis's
// bits), and whether nothing does.
inline std::uint8_t ObstaclesCoEnseignementCoursCourant(const TypeDomaineHebdomadaire& w) {
  return DiagnosticCoEnseignementCoursCourant(w);
}
inline bool CoEnseignementPossibleCoursCourant(const TypeDomaineHebdomadaire& w) {
  return EstCompatibleCoEnseignementCoursCourant(w);
}
// The current course made ready for co-teaching over W when only its
// distribution mode, its precisions or its teacher links' own values stand
// in the way: those cleared. False, nothing changed, when something else
// does (two teachers, a simple course, links covering W, a teaching
// course); `obstacles` gives what stands in the way but those three.
bool PreparerCoEnseignementCoursCourant(const TypeDomaineHebdomadaire& w, std::uint8_t& obstacles);
// The weeks of a course of the family are not whole periods of calendar C.
bool CoursHorsPeriodesEntieresCoursCourant(std::uint32_t calendrier);
bool CoursEnPeriodesEntieresCoursCourant(std::uint32_t calendrier);
std::uint16_t AnomaliesCoursCourant();
bool EstCoursEnAnomalieCoursCourant();

// A child course made simple (its place made absolute, at most the place
// of a course not placed; its own family head); a parent without children
// left made simple. Written and reported.
void DetacherCoursFilsCourant();
void DetacherCoursFils(std::uint32_t numero);
void ActualiserParenteCoursCourant();
void ActualiserParenteCours(std::uint32_t numero);
// The family head of a course written in the store only (it is not stored).
void FixerCoursPere(std::uint32_t numero, std::uint32_t pere);

// True while the children of a course are walked (nested walks included):
// kept here so that the walks of the course links set it as well as those of
// the parent-child links, which name it too.
inline bool ParcoursCoursFilsEnCours = false;

// The children of a parent in index 7 order (teaching children), each made
// current; true when an action answered true; position kept.
bool ParcourirCoursFilsParIndex(std::uint32_t pere, const std::function<bool()>& action);

// ---- Group identifier

// The number of other courses sharing the current course's IdentifiantCours.
std::uint32_t NombreCoursDeMemeIdentifiant();
// The other courses of the same IdentifiantCours (index 10) until an action
// answers true; the course current before is current again, unless `rester`
// and an action answered true.
bool ParcourirCoursDeMemeIdentifiant(const std::function<bool()>& action, bool rester);
// The course (its parent for a child) takes a new identifier when another
// course shares it; a parent's children then each take one of their own.
void SeparerIdentifiantCours(std::uint32_t numero);

// ---- Counts and walks

// Teaching courses that are not children (0 without a store).
std::uint32_t NombreCoursSimplesEtPeres();
std::uint32_t NombreCoursDeStatut(std::uint8_t statut);
// Each course of the list (last first; numbers that are no course skipped)
// until an action answers false; true for an empty list or when one
// answered true.
bool ParcourirListeCours(const TListeNumeros& liste, const std::function<bool()>& action);
// The courses whose reference is the record given (teaching courses, save
// for the labels; for calendars, not children; for presidents, class-council
// sessions), each made current until an action answers true.
bool ParcourirCoursDeLibelle(std::uint32_t libelle, const std::function<bool()>& action);
bool ParcourirCoursDeDiscipline(std::uint32_t discipline, const std::function<bool()>& action);
bool ParcourirCoursDeSite(std::uint32_t site, const std::function<bool()>& action);
bool ParcourirCoursDePonderation(std::uint32_t ponderation, const std::function<bool()>& action);
bool ParcourirCoursDAlternance(std::uint32_t alternance, const std::function<bool()>& action);
bool ParcourirCoursDeModalite(std::uint32_t modalite, const std::function<bool()>& action);
bool ParcourirCoursDeCalendrier(std::uint32_t calendrier, const std::function<bool()>& action);
bool ParcourirCoursDePresident(std::uint32_t president, const std::function<bool()>& action);

// ---- Checks

// VerifierCoursCourant (corriger, signaler): the course's checks in their
// order, stopping at the first that fails (see the source for the list).
// The message of a check, its correction and, when that fails, the deletion
// of the course.

// After an old-format base is read, every course completed: its references
// translated (the default record for a reference without a copy), its
// parent found and linked, its teachers and groups checked.
void ReprendreCoursAncienFormat();

// The placement planned for the copy of a child course: its state, place
// (relative to its parent; PlaceNonPlace: no copy), duration and week kind.
struct TPlacementCopie {
  std::uint8_t Etat = NonPlace;
  std::int32_t Place = 0;
  std::int32_t Duree = 0;
  std::uint8_t Periode = 0;
};

// What the course needs of its links, of the distribution of services and
// of the groups, given by those units when they start (nothing until then:
// no link).
struct TServices {
  // The links of a genre of the current course meeting W, kept separate.
  std::function<std::uint32_t(std::uint8_t genre, const TypeDomaineHebdomadaire& w)>
      NombreRessourcesDeGenreCoursCourant;
  // A link of the current course meets S without covering it (rooms left out
  // when asked).
  std::function<bool(const TypeDomaineHebdomadaire& s, bool sansSalles)> RelationPartielle;
  // A teacher link of the current course has values of its own.
  std::function<bool()> RelationAvecValeursPropres;
  // A link of the current course whose weeks are not whole periods of C.
  std::function<bool(std::uint32_t calendrier)> RelationHorsPeriodes;
  // The teacher links of the current course never share a week within W.
  std::function<bool(const TypeDomaineHebdomadaire& w)> ProfesseursDisjoints;
  // In some period the classes and parts of the course are not exactly the
  // components of a single group of the course.
  std::function<bool()> ClassesHorsGroupeUnique;
  // The availabilities of the current course made from its week-pair
  // occupation of an old file (the cells of the first weeks, of the second).
  std::function<void(const std::vector<std::uint32_t>& premieres,
                     const std::vector<std::uint32_t>& secondes)>
      CreerDisponibilitesCoursDOccupation;
  // The teachers and groups of the current course checked.
  std::function<bool(bool corriger, bool signaler)> VerifierGroupesProfesseursCoursCourant;
  // The rooms linked to the current course.
  std::function<std::vector<std::uint32_t>()> SallesCoursCourant;
  // The current course has a resource link over its weeks.
  std::function<bool()> AvecRessourceCoursCourant;
  // The group name of the current course's only teacher link (empty when it
  // has none or several), and that name emptied.
  std::function<std::string()> NomGroupeProfesseurUnique;
  std::function<bool()> EffacerNomGroupeProfesseurUnique;
  // The group name the current course's imported GEP services give its
  // teacher; nothing when the course implements no GEP service (its
  // teacher's group name is then the user's own). Absent: a teacher's group
  // name is taken as theirs.
  std::function<std::optional<std::string>()> NomGroupeServicesGEP;
  // The class council of the current class-council session made current
  // (false when it has none; the councils' position is the caller's), and
  // the current council deleted. Absent: every session has its council.
  std::function<bool()> AllerAuConseilDuCoursCourant;
  std::function<bool(bool forcer)> SupprimerConseilDeClasseCourant;
  // A new course (the current one) put among the courses in the way of
  // every council session. Absent: the sessions do not see it.
  std::function<void()> AjouterCoursCourantAuxSessions;
  // A duration in seconds of the current course weighed by its alternation
  // over the weeks of W. Absent: the duration as it is.
  std::function<std::int32_t(std::int32_t secondes, const TypeDomaineHebdomadaire& w)>
      DureeAuProrata;
  // The distribution tests of the current course: of a complex course (on
  // A), of the distribution of services (on A). Absent: false.
  std::function<bool(bool a)> DistributionComplexe;
  std::function<bool(bool a)> DistributionServices;
  // The placement planned for a copy of the current child course over the
  // weeks X. Absent: none (a child is not copied on its own).
  std::function<TPlacementCopie(const TypeDomaineHebdomadaire& x)> PlacementCopieCoursFils;
  // The current establishment, and how the main one was built (2: from the
  // GEP files). Absent: none, and not from the GEP files.
  std::function<std::uint32_t()> NumeroEtablissementCourant;
  std::function<std::uint8_t()> OrigineConstructionEtablissementPrincipal;
  // The co-teaching flag of the GEP modality of a modality (false when it
  // has none). Absent: false.
  std::function<bool(std::uint32_t modalite)> CoEnseignementModaliteGEP;
  // The current course's precisions deleted and its links' own subject,
  // weighting and alternation reset. Absent: nothing done.
  std::function<void()> ReinitialiserPrecisionsCoursCourant;
};
inline TServices Services;

void Initialiser();
void Finaliser();

// ---- Edits beyond the fields (WinCoursEditions.cpp)

// The current teaching course (it stays current and unchanged) copied onto
// those of its weeks that the periods of its calendar meeting W hold
// (closed weeks left out): the copy unplaced and extracted, with a group
// identifier, its duration when one is given, the course's availabilities,
// its links meeting those weeks (rooms left out when asked) with their
// values and precisions; a parent's children copied under the copy where
// they stand in it; a child copied under its own parent where the
// complex-course module plans it. The copy is current afterwards and, when
// it holds every potential week of the course, takes its automatic
// alternation. `fait` is set when a child was copied or the copy is to be
// selected. The copy's number; 0, nothing changed, when there is none.
std::uint32_t DupliquerCoursSurSemaines(std::optional<std::int32_t> duree,
                                        const TypeDomaineHebdomadaire& w, bool sansSalles,
                                        bool selectionner, bool& fait);
// Each course of the list copied so, its rooms kept and the copy selected;
// true when one was.
bool DupliquerCoursListeSurSemaines(const TListeNumeros& liste, const TypeDomaineHebdomadaire& w,
                                    bool& fait);
// In a merge that keeps the target's calendars, or asks the calendars to
// match while the target has several, a source course one of whose groups
// (the calendar of their components), classes or parts (their class) has in
// the target another calendar than the one
// the course is to have (the target calendar chosen, or its own).
bool ClasseDAutreCalendrierPourFusion(std::uint32_t numeroSource, std::uint32_t calendrier,
                                      const TContexteFusion& contexte);
// A visit action over the class-council sessions: the current session's
// class council deleted (not forced); answers false.
bool SupprimerConseilDuCoursCourant();
// Alternance := the automatic alternation, written in the store only.
void AppliquerAlternanceAutomatiqueCoursCourant();
// Bit 0 of InfosCours (not written): a simple or parent course with a
// distribution mode whose distribution test holds (a parent's complex-course
// test on A, a simple course's distribution test on not A).
void CalculerInfoRepartitionCoursCourant(bool a);
// The duration in seconds, weighed by the course's alternation over the
// selected weeks; a parent's total is its children's.
std::int32_t DureeCoursCourant();
std::int32_t DureeTotaleCoursCourant();
// Each placed simple or parent teaching course of the list unplaced, then
// placed again as it was when the placement accepts it there, else left
// unplaced and listed in `echecs` (emptied first). Position kept.
void ReplacerCours(const TListeNumeros& liste, TListeNumeros& echecs);

// ---- Queries (WinCoursRequetes.cpp)

// Counts read from the ranks of the indexes. Teaching courses meeting the
// displayed period and extracted: children included (tous), or the simple
// and parent ones.
std::uint32_t NombreCoursExtraitsDansDomaine(bool tous);
// Simple and parent courses of a status with exactly that state and flags.
std::uint32_t NombreCoursDansEtat(std::uint8_t statut, std::uint8_t etat, bool dansDomaine,
                                  bool extrait);
// Simple and parent teaching courses with those flags failing for a reason.
std::uint32_t NombreCoursEnEchecAvecRaison(bool dansDomaine, bool extrait);
// Every simple and parent teaching course is extracted and in the period.
bool TousCoursExtraitsDansDomaine();
// The courses of a list that are co-teaching courses, that may be ones over
// the current weeks of their calendar.
std::uint32_t NombreCoEnseignementsDansListe(const TListeNumeros& liste);
std::uint32_t NombreCoursCoEnseignables(const TListeNumeros& liste);
// The simple and parent teaching courses (of an establishment when asked):
// all of them, and by export status 0, 1 and 2.
struct TComptesExport {
  std::uint32_t Tous = 0;
  std::uint32_t ParStatut[3] = {};
};
void CompterCoursParStatutExport(TComptesExport& comptes, bool filtrer,
                                 std::uint32_t etablissement);

// A teaching course of the calendar whose potential weeks are the set and
// whose alternation is the one given.
bool CoursDeCalendrierEtAlternance(const TCours& c, std::uint32_t calendrier,
                                   const TypeDomaineHebdomadaire& semaines,
                                   std::uint32_t alternance);
// The teaching courses of a subject (their own, and those whose teacher link
// carries it, as asked), by number, each made current until an action
// answers true; position kept.
bool ParcourirCoursDeMatiere(std::uint32_t matiere, const std::function<bool()>& action,
                             bool avecCours, bool avecLiens);
bool ParcourirCoursDeMatiereCourante(const std::function<bool()>& action, bool avecCours,
                                     bool avecLiens);
// The other children of the current child's parent whose places overlap its
// own in a week kind they share, until an action answers true; the child
// current again afterwards.
bool ParcourirCoursFreresChevauchants(const std::function<bool()>& action);
// Walk actions adding the current course to a sorted list (they answer
// false): always; not a parent nor a session; a placed simple or parent
// teaching course meeting the weeks and overlapping the places; a teaching
// course sharing its identifier; of the alternation.
bool AjouterCoursCourantALaListe(TListeNumeros& liste);
bool AjouterCoursNonPere(TListeNumeros& liste);
bool AjouterCoursPlacesSurPlage(TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines,
                                std::int32_t premiere, std::int32_t derniere);
bool AjouterCoursDIdentifiantPartage(TListeNumeros& liste);
bool AjouterCoursDAlternance(TListeNumeros& liste, std::uint32_t alternance);

// ---- Courses of a resource at a place (for the grids)

// The courses of the resource (and, when asked, of the resources linked to
// it, none for a room) that are not parents, take the absolute place, are of
// every week or of the week kind given and are placed in a week of the set,
// each once, in visiting order. Position kept.
std::vector<std::uint32_t> ListerCoursDeRessourceALaPlace(std::uint8_t genre,
                                                          std::uint32_t ressource,
                                                          std::int32_t place, std::uint8_t periode,
                                                          bool liees,
                                                          const TypeDomaineHebdomadaire& semaines);
// The first of them made current; true when there is one.
bool AllerAuCoursDeRessourceALaPlace(std::uint8_t genre, std::uint32_t ressource,
                                     std::int32_t place, std::uint8_t periode, bool liees,
                                     const TypeDomaineHebdomadaire& semaines);
// Whether there is one, the position kept.
bool ExisteCoursDeRessourceALaPlace(std::uint8_t genre, std::uint32_t ressource, std::int32_t place,
                                    std::uint8_t periode, bool liees,
                                    const TypeDomaineHebdomadaire& semaines);
// Walk action of the grids: the current course is a co-teaching course whose
// places hold the place asked; its number is then kept for the caller.
struct TCoEnseignementALaPlace {
  std::int32_t Place = 0;
  std::uint32_t Cours = 0;
};
bool CoEnseignementALaPlace(TCoEnseignementALaPlace& recherche);

// The course's family (a child stands for its parent, a parent answers with
// its children) lies outside the period: not a period of its calendar, no
// week of it, a closed period, only holidays, or placed on none of its weeks.
bool CoursHorsPeriodeCoursCourant(std::uint32_t periode);
bool CoursHorsPeriodeSelectionnee();
// The establishments of the current course's classes (its class and part
// links), each once; the course is of the establishment; or, unless the
// filter is asked, of any.
std::vector<std::uint32_t> EtablissementsCoursCourant();
bool CoursDeLEtablissement(std::uint32_t etablissement);
bool CoursCourantDeLEtablissement(bool filtrer, std::uint32_t etablissement);
bool CoursCourantDeLEtablissementCourant(bool filtrer);
// Co-teaching is open to the course: always unless the main establishment
// was built from the GEP files, then as the GEP modality of its modality says.
bool ModaliteAutoriseCoEnseignementCoursCourant();
bool ModaliteAutoriseCoEnseignementCours(std::uint32_t numero);
// Not a co-teaching course, and in some week of the set more than one
// teacher, class or part.
bool PlusieursRessourcesParSemaine(const TypeDomaineHebdomadaire& semaines);
// A group link, several part links, or a part link and a class link.
bool AvecGroupeOuPlusieursPartiesCoursCourant();
// A parent's complex-course test on F or A; a simple course's distribution
// test on not A when F is clear.
bool DistributionCoursCourant(bool f, bool a);
bool ExisteCoursExtraitAvecDistribution(bool a);
// A parent whose children with one of its teachers (in that teacher's
// weeks within the set) do not fill its duration, in each of its week kinds.
bool DureesCoursFilsIncoherentes(const TypeDomaineHebdomadaire& semaines);
// A resource of course A (groups aside; only those linked once to it when
// asked), or one linked to it, is a resource of course B.
bool CoursPartagentRessource(std::uint32_t a, std::uint32_t b, bool uneFois);
// The greatest level of the course's classes, at least 1.
std::uint32_t PlusGrandNiveauCoursCourant();

// ---- Reshaping the courses when the weeks, the periods or the resources
// change, and the duration limits of the grid (WinCoursFormes.cpp)

// The base's week sets by week kind (every week, A, B), as they are or as a
// new school year will have them.
struct TSemainesParType {
  TypeDomaineHebdomadaire Toutes, A, B;
  // The set of a week kind (A, B, every week for the others).
  const TypeDomaineHebdomadaire& DeType(std::uint8_t periode) const;
  static TSemainesParType DeLaBase();
};

// The first day of the year moves so that the old week debut becomes week 1:
// every course, child and link follows; what has no week left in the new
// year leaves the grid (the course keeping its weeks).
void DecalerCours(int debut, int nouvelleDerniere, int ancienneDerniere,
                  const TSemainesParType& nouvelles);
// A change of school year: courses dropped, kept on the weeks kept for each
// calendar's Rang, or kept on their calendars' periods; unplaced when asked
// or when they no longer fit; rooms removed when asked. A course dropped
// leaves the grid, and is deleted with its children when asked.
void AdapterCoursAnneeScolaire(bool conserverCours, bool depositionner, bool sansSalles,
                               bool conserverCalendriers,
                               const TypeDomaineHebdomadaire& semainesRang1,
                               const TypeDomaineHebdomadaire& semainesRang2, int nouvelleDerniere,
                               int ancienneDerniere, const TSemainesParType& nouvelles,
                               bool supprimerRetires = false);
// The potential weeks of the current teaching course (and its children)
// become n; its links that meet y gain or lose the weeks of y added or
// removed (a link left without a week removed).
void ChangerDomainePotentielCoursCourant(const TypeDomaineHebdomadaire& n,
                                         const TypeDomaineHebdomadaire& y);
// A period of the calendar went from weeks a to b (and another from c to
// d): the courses of the calendar follow; those that were exactly a removed
// period leave the grid.
void AdapterCoursAuxPeriodes(std::uint32_t calendrier, const TypeDomaineHebdomadaire& a,
                             const TypeDomaineHebdomadaire& b, const TypeDomaineHebdomadaire& c,
                             const TypeDomaineHebdomadaire& d);
// The weeks of a and c in w replaced by b and d (the school year becoming
// the whole year).
void RemplacerSemainesDePeriodes(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b,
                                 const TypeDomaineHebdomadaire& c, const TypeDomaineHebdomadaire& d,
                                 TypeDomaineHebdomadaire& w);
// A visit action on the current placed course after the week-A or week-B
// set became s: placed on the weeks of s it may take, unplaced otherwise.
bool RestreindreCoursPlacesAuxSemaines(const TypeDomaineHebdomadaire& s);

// After a merge of children, each listed parent course (a Numero that is no
// parent skipped) has, teacher by teacher, its children that share the
// teacher shortened to the first run of places the others leave free in
// their weeks A and B; a child left without a place goes out of the grid.
void ReduireCoursFilsDesCours(const TListeNumeros& liste);
void ReduireCoursFilsCoursCourant();
// Each listed course cut at the weeks where one of its resources (rooms only
// when asked) joins or leaves it, latest cut first; the pieces share the
// course's identifier. Compaction is left suspended (once) for the caller.
void ScinderCoursSelonRessources(const TListeNumeros& liste, bool avecSalles);
// The current simple teaching course split on a week set (widened to the
// whole periods of its calendar that it meets): a new course, not placed,
// takes those of its weeks with its links over them (its rooms' left out
// when asked, so that the new course has none), and becomes current; the
// course loses them, and goes (taken out of the grid and deleted) when it
// has no other week but holidays. Nothing (fait false) for a council course,
// a parent or child course, or weeks that do not meet its potential weeks.
// Compaction waits meanwhile.
void DetacherSemainesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool sansSalles,
                                  bool& fait);
// The weeks where a resource of the current course joins or leaves it.
TypeDomaineHebdomadaire SemainesDeCoupeCoursCourant(bool avecSalles);
// The teaching courses sharing their identifier with another handed to the
// compaction.
void CompacterCoursDIdentifiantPartage();

// The smallest (maximum false) or largest duration the current course can
// take when its edge moves towards earlier places (sens negative) or later
// ones (positive), within its day or its parent, its resources' other
// courses (and, when asked, unavailabilities) allowing; nothing is changed.
std::uint32_t DureeLimiteCoursCourant(std::int32_t sens, bool maximum, bool avecIndisponibilites);

// What these operations ask of the placement, the grids, the precisions and
// the distribution of services, installed by those parts (until then, the
// least each needs: see the defaults in WinCoursFormes.cpp).
struct TServicesFormes {
  // The current course placed with a state, extraction, weeks, week kind and
  // place (state NonPlace and PlaceNonPlace to unplace it). Empty: the
  // course's record takes them (the engine writes back that way too); a
  // test may stand in.
  std::function<void(std::uint8_t etat, bool extrait, const TypeDomaineHebdomadaire& semaines,
                     std::uint8_t periode, std::int32_t place)>
      PlacerCoursCourant;
  // The current course and its children taken out of the grid.
  std::function<void()> RetirerCoursDeLaGrille;
  // The current course may be placed there with that duration, week kind and
  // weeks (the base's week sets those of the new year, free resources not
  // bound by their unavailabilities).
  std::function<bool(std::int32_t place, std::int32_t duree, std::uint8_t periode,
                     const TypeDomaineHebdomadaire& semaines)>
      PeutPlacerCours;
  // The precisions of the current link removed before the link goes.
  std::function<void()> RetirerPrecisionsRelation;
  // The resources of the current course to be brought up to date, and the
  // course to be evaluated again.
  std::function<void()> MarquerRessourcesDuCours;
  std::function<void()> AjouterCoursAReclasser;
  // The teaching courses of a resource (link genre, record number) and of
  // the resources linked to it, during the weeks, to be evaluated again.
  std::function<void(std::uint8_t genre, std::uint32_t ressource,
                     const TypeDomaineHebdomadaire& semaines)>
      AjouterCoursDesRessourcesLieesAReclasser;
  // After every course was adapted: occupations computed again, every
  // resource and course marked.
  std::function<void(bool toutMarquer)> ApresAdaptation;
  // The totals of the courses' durations to be computed again.
  std::function<void()> InvaliderDureesCours;
  // The compaction of courses sharing an identifier: suspended, resumed
  // (with or without compacting), run on a list.
  std::function<void()> SuspendreCompactage;
  std::function<void(bool compacter)> ReprendreCompactage;
  // The current course split: it keeps the weeks given, a copy with the same
  // resources and identifier takes its other weeks; the split course stays
  // current.
  std::function<bool(const TypeDomaineHebdomadaire& semaines)> ScinderCoursCourant;
  // The weeks within W in which the children of the current parent (those
  // with the teacher when one is given) take a relative place.
  std::function<TypeDomaineHebdomadaire(std::int32_t place, const TypeDomaineHebdomadaire& w,
                                        std::uint32_t professeur)>
      SemainesDesFilsALaPlace;
};
inline TServicesFormes ServicesFormes;

// The current course placed (or unplaced: state NonPlace at PlaceNonPlace)
// with a state, extraction, weeks, week kind and place, through the
// placement when it is there, else in its record alone.
void PlacerCoursCourant(std::uint8_t etat, bool extrait, const TypeDomaineHebdomadaire& semaines,
                        std::uint8_t periode, std::int32_t place);

// The routines of this block start and stop with the course unit's second
// module (the services they install for the periods).
void InitialiserFormes();
void FinaliserFormes();

}  // namespace WinCours
}  // namespace zem

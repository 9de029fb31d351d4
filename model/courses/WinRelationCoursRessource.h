#pragma once
// The links between courses and the resources taking part in them (table
// RELATIONCOURSRESSOURCE): one link per participation of a teacher, group,
// class, part of a class or room in a course, for a set of weeks. A
// resource that holds several courses at once (NombreDOccurences above 1)
// may be linked to one course several times; the walkers merge such links
// when asked. A teacher link may carry its own subject, weighting and
// alternation, which then replace the course's for that teacher.
//
// The walkers answer the two questions the whole program asks: which
// courses does a resource take part in, which resources take part in a
// course, during given weeks. They collect the links first, then visit
// them, skipping those deleted or changed meanwhile, so an action may change
// or delete links and courses; they restore every position they move. A
// walk allocates nothing per link: the collected numbers live in buffers
// kept from one walk to the next.
//
// A resource is reached by its genre (0 teacher, 1 group, 2 class, 3 part of
// a class, 4 room) through the registry of tables, by the registered name of
// the genre's table.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinTableauRessources.h"

namespace zem {

struct TRelationCoursRessource {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Cours;
  std::uint32_t Ressource;
  std::uint8_t GenreRessource;
  ShortString<16> NomGroupe;
  TypeDomaineHebdomadaire DomaineRelation;
  std::uint32_t Alternance;
  std::uint32_t Ponderation;  // 0: none
  std::uint32_t Matiere;
  bool RessourceObligatoire;
};

namespace WinRelationCoursRessource {

inline constexpr const char* NomTable = "RELATIONCOURSRESSOURCE";
inline constexpr std::uint8_t CodeTable = 0x1D;
inline constexpr std::uint32_t TailleFichier = 56;
// Index 3: (genre, resource, course); 4: (course, genre, resource);
// 5: (genre, subject); 6: NomGroupe.
inline constexpr std::uint32_t IndexRessource = 3;
inline constexpr std::uint32_t IndexCours = 4;
inline constexpr std::uint32_t IndexMatiere = 5;
inline constexpr std::uint32_t IndexNomGroupe = 6;
// The genres and the registered names of their tables.
inline constexpr std::uint8_t Professeur = 0, Groupe = 1, Classe = 2, PartieDeClasse = 3, Salle = 4;
inline constexpr std::uint8_t NombreGenres = 5;
inline constexpr const char* TablesDesGenres[NombreGenres] = {"PROFESSEUR", "GROUPE", "CLASSE",
                                                              "PARTIEDECLASSE", "SALLE"};
// Setter fields (0x801D02nn).
inline constexpr std::uint8_t ChampCours = 0x00, ChampRessource = 0x02, ChampDomaine = 0x04,
                              ChampAlternance = 0x06, ChampPonderation = 0x08, ChampMatiere = 0x0A,
                              ChampNomGroupe = 0x0C, ChampRessourceObligatoire = 0x0E;

// The common pattern with the short name Relation: DeclarerTableRelation
// (DeclarerTableRelationCoursRessource), InitialiserRelation,
// AllerALaRelationDIdent, AllerALaRelationDePosition, IdentRelation,
// NumeroRelationDIdent, ExisteRelation, ExisteIdentRelation, TailleRelation,
// NombreDeRelations, InsererRelationCourante, SupprimerRelationCourante,
// VerifierTableRelation, DecrireRelation...
ZEM_ROUTINES_TABLE(TRelationCoursRessource, Relation, Relations, ALaRelation, DeRelations, Courante,
                   Relations);
inline void DeclarerTableRelationCoursRessource() { DeclarerTableRelation(); }
ZEM_CHAMP_TABLE(Cours, Relation, Courante);
ZEM_CHAMP_TABLE(GenreRessource, Relation, Courante);
ZEM_CHAMP_TABLE(DomaineRelation, Relation, Courante);

// ---- Setters of the current link (0x801D02nn). The course must be a
// record, the resource a record of its genre's table; the course, the
// resource and the weeks are written even when unchanged. An alternation
// (a record), a weighting (0 or a record) or a subject (a record) equal to
// the link's own is not written and answers true; a NomGroupe (cut to 16)
// or a compulsory flag equal to the link's own answers false. A change of
// subject is noted for the automatic export. The variants by link number
// keep the position and answer false for a number that is no link.
bool ModifierCoursRelationCourante(std::uint32_t cours);
bool ModifierRessourceRelationCourante(std::uint32_t ressource, std::uint8_t genre);
bool ModifierDomaineRelationCourante(const TypeDomaineHebdomadaire& semaines);
bool ModifierAlternanceRelationCourante(std::uint32_t alternance);
bool ModifierPonderationRelationCourante(std::uint32_t ponderation);
bool ModifierMatiereRelationCourante(std::uint32_t matiere);
ZEM_MODIFIER_TABLE(NomGroupe, Relation, Courante, ChampNomGroupe);
ZEM_MODIFIER_TABLE(RessourceObligatoire, Relation, Courante, ChampRessourceObligatoire);
bool ModifierAlternanceRelation(std::uint32_t numero, std::uint32_t alternance);
bool ModifierPonderationRelation(std::uint32_t numero, std::uint32_t ponderation);
bool ModifierMatiereRelation(std::uint32_t numero, std::uint32_t matiere);

// The unit of a genre's table (nil for a genre above 4 or while none).
TUniteTable* UniteDuGenre(std::uint8_t genre);
// A new link (then current): false when the course or the resource is no
// record (a genre above 4 included). The weeks are taken as they are.
bool CreerRelation(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                   const TypeDomaineHebdomadaire& semaines);

// ---- Deletions (0x801D0300; a list 0x801D0301)
// The current link, reloaded from the store, deleted; the precisions of its
// resource in its course go before it when it is a teacher link (every
// precision of the teacher in the course) or when asked. Nothing is changed
// when the link is no longer a record. SupprimerRelationCourante(force) and
// SupprimerRelation(numero) take the precisions with it; SupprimerRelations
// (list) keeps in the list the links not deleted.
bool SupprimerRelationCourante(bool forcer, bool avecPrecisions);
inline bool SupprimerRelation(std::uint32_t numero) { return SupprimerRelation(numero, false); }
// Walk actions: the current link deleted (with its precisions); the first
// goes on (false), the second answers whether the deletion was made.
bool SupprimerRelationVisitee(void* donnees);
bool SupprimerRelationVisitee(TInfosRessourceParcourue& infos);
bool SupprimerRelationVisiteeReussie();
// Course walker of a class or part; the data's first byte is a genre g. The
// visited link takes the current record of g's table as its resource, then
// a part link that now stands beside its class in the course is deleted
// (the part-and-class check, correcting, silent). Goes on (false).
bool RemplacerRessourceRelationVisitee(void* donnees);

// ---- Checks of the current link (corriger: mend; signaler: tell). A link
// that a check cannot mend is deleted, with its precisions.
bool VerifierCoursRelationCourante(bool corriger, bool signaler);
bool VerifierGenreRelationCourante(bool corriger, bool signaler);
bool VerifierRessourceRelationCourante(bool corriger, bool signaler);
bool VerifierAlternanceRelationCourante(bool corriger, bool signaler);
bool VerifierPonderationRelationCourante(bool corriger, bool signaler);
bool VerifierMatiereRelationCourante(bool corriger, bool signaler);
// The link's weeks are the whole periods of its course's calendar they meet.
bool VerifierPeriodesRelationCourante(bool corriger, bool signaler);
// The link's weeks lie within its course's potential weeks.
bool VerifierDomaineRelationCourante(bool corriger, bool signaler);
// A group link: every component of the group is in the course (a part
// through its class too); a missing one is linked over the group's weeks.
bool VerifierComposantesGroupeRelationCourante(bool corriger, bool signaler);
// A group link: no other group of the course shares a student with it
// during its weeks; otherwise it is deleted when mending.
bool VerifierElevesCommunsRelationCourante(bool corriger, bool signaler);
// A part link: the part's class is not in the course during its weeks;
// otherwise it is deleted when mending.
bool VerifierPartieEtClasseRelationCourante(bool corriger, bool signaler);
// A group link: the precisions of the group and of its components in the
// course agree (a teacher that takes the group takes each component and
// none other).
bool VerifierPrecisionsGroupeRelationCourante(bool corriger, bool signaler);
// The whole table: every link (the course, the genre, the resource, then
// for a teaching course the checks above in their order), then the
// duplicates. The second alone: two links of one resource to one course
// when the resource holds one course at a time (groups, classes and parts
// always; teachers and rooms of one occurrence).
bool VerifierTableRelationCoursRessource(bool corriger, bool signaler);
bool VerifierDoublonsRelationCoursRessource(bool corriger, bool signaler);
// The state of the messages of the group precisions' check: 0 during the
// first pass of the table's check, 1 once the user chose to pass the other
// such messages, 2 otherwise (no message is ever passed).
inline std::int32_t EtatMessagesPrecisions = 2;

// The links of a course by number, in index 4 order (of one genre when
// one is given).
std::vector<std::uint32_t> RelationsDuCours(std::uint32_t cours, int genre = -1);

// ---- Lookups (the link found current)
bool AllerALaRelation(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours);
bool AllerALaRelationDuCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource);
bool AllerALaNiemeRessourceDuCours(std::uint8_t genre, std::uint32_t cours, std::uint32_t n,
                                   const TypeDomaineHebdomadaire& w);
bool AllerALaNiemeRelationRessourceCours(std::uint8_t genre, std::uint32_t ressource,
                                         std::uint32_t cours, std::uint32_t n,
                                         const TypeDomaineHebdomadaire& w);
std::uint32_t RessourceRelation(std::uint32_t numero);
// In the current course, the link that stands for the current link L of
// another course (a copy): the one with L's genre and resource and as many
// such links before it; made current, else L stays current and false.
bool AllerALaRelationHomologueDuCoursCourant();
// The name of the current link's resource by its genre ("Pb Genre" for no
// genre); the link's NomGroupe.
std::string NomRessourceRelationCourante();
std::string NomGroupeRelationCourante();
// The NomGroupe of the current course's only teacher link meeting W; empty
// when it has none or several.
ShortString<16> NomGroupeProfesseurUniqueCoursCourant(const TypeDomaineHebdomadaire& w);
// The link has values of its own (its alternation, weighting or subject).
bool RelationCouranteAvecValeursPropres();
// The record that applies to the current link (the teacher link's own when
// it has one, else the course's) made current in its table; false when the
// link's course is no record.
bool AllerALaMatiereDeLaRelationCourante();
bool AllerALaPonderationDeLaRelationCourante();
bool AllerALAlternanceDeLaRelationCourante();
// The same for a link by its number (the links' position kept), and for the
// n-th link of a teacher in the current course over the whole year (false
// when there is none).
bool AllerALaMatiereDeLaRelation(std::uint32_t numero);
bool AllerALaPonderationDeLaRelation(std::uint32_t numero);
bool AllerALAlternanceDeLaRelation(std::uint32_t numero);
bool AllerALaMatiereDuProfesseurDansCoursCourant(std::uint32_t professeur, std::uint32_t n);
bool AllerALaPonderationDuProfesseurDansCoursCourant(std::uint32_t professeur, std::uint32_t n);
bool AllerALAlternanceDuProfesseurDansCoursCourant(std::uint32_t professeur, std::uint32_t n);
// The number of the applying record (0 when the course is no record).
std::uint32_t MatiereDeLaRelationCourante();
std::uint32_t PonderationDeLaRelationCourante();
std::uint32_t AlternanceDeLaRelationCourante();

// ---- Walkers

// What an action of a resource walker receives: the resource layer's visit
// record, its genre normalised.
using TInfosRessourceParcourue = ::zem::TInfosRessourceParcourue;
using TActionCours = std::function<bool(void* donnees)>;
using TActionRessource = std::function<bool(TInfosRessourceParcourue& infos)>;

// Set while a walk of the courses of a resource (or of the resources of a
// course) runs: the resource concerned has several occurrences. It is the
// resource layer's flag, which the visit actions of the whole program read.
inline bool& RessourceMultiple = WinRessource::RessourceMultiple;
// Before each action of a resource walker: the links merged into the visit
// whose weeks meet W.
inline std::int32_t NombreLiensRessource = 0;

// The courses of a resource of a status, each made current with its (last
// merged) link; the three switches: keep the links of one course apart,
// every week, also the links without weeks.
bool ParcourirCoursDeRessource(std::uint8_t genre, std::uint32_t ressource, std::uint8_t statut,
                               const TActionCours& action, void* donnees, bool sansFusion,
                               bool toutesSemaines, bool aussiSansSemaine,
                               const TypeDomaineHebdomadaire& w);
bool ParcourirCoursDeRessourceCourante(std::uint8_t genre, std::uint8_t statut,
                                       const TActionCours& action, void* donnees, bool sansFusion,
                                       bool toutesSemaines, bool aussiSansSemaine,
                                       const TypeDomaineHebdomadaire& w);
// A complex course: not a simple course taught together, and in some week
// of `semaines` two teachers, two classes or two parts of classes linked.
bool EstCoursComplexe(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// The resources of a course (of every genre, or of one), each made current
// in its table with its (last merged) link.
bool ParcourirRessourcesDuCours(std::uint32_t cours, const TActionRessource& action, void* donnees,
                                bool sansFusion, bool toutesSemaines, bool aussiSansSemaine,
                                const TypeDomaineHebdomadaire& w);
bool ParcourirRessourcesCoursCourant(const TActionRessource& action, void* donnees, bool sansFusion,
                                     bool toutesSemaines, bool aussiSansSemaine,
                                     const TypeDomaineHebdomadaire& w);
bool ParcourirRessourcesDeGenreDuCours(std::uint32_t cours, std::uint8_t genre,
                                       const TActionRessource& action, void* donnees,
                                       bool sansFusion, bool toutesSemaines, bool aussiSansSemaine,
                                       const TypeDomaineHebdomadaire& w);
bool ParcourirRessourcesDeGenreCoursCourant(std::uint8_t genre, const TActionRessource& action,
                                            void* donnees, bool sansFusion, bool toutesSemaines,
                                            bool aussiSansSemaine,
                                            const TypeDomaineHebdomadaire& w);
// The teaching children of the current parent course that have the resource
// during W, each made current.
bool ParcourirCoursFilsAvecRessource(std::uint8_t genre, std::uint32_t ressource,
                                     const TActionCours& action, void* donnees,
                                     const TypeDomaineHebdomadaire& w);
std::uint32_t NombreCoursFilsAvecRessource(std::uint8_t genre, std::uint32_t ressource,
                                           const TypeDomaineHebdomadaire& w);
// The classes of a course's class and part links meeting W, each made
// current in CLASSE once.
bool ParcourirClassesDuCours(std::uint32_t cours, const TActionCours& action, void* donnees,
                             const TypeDomaineHebdomadaire& w);
bool ParcourirClassesCoursCourant(const TActionCours& action, void* donnees,
                                  const TypeDomaineHebdomadaire& w);
// The links holding an alternation, a weighting, a subject (or the current
// record of its table), each made current.
bool ParcourirRelationsDAlternance(std::uint32_t alternance, const std::function<bool()>& action);
bool ParcourirRelationsDePonderation(std::uint32_t ponderation,
                                     const std::function<bool()>& action);
bool ParcourirRelationsDeMatiere(std::uint32_t matiere, const std::function<bool()>& action);
bool ParcourirRelationsDAlternanceCourante(const std::function<bool()>& action);
bool ParcourirRelationsDePonderationCourante(const std::function<bool()>& action);
bool ParcourirRelationsDeMatiereCourante(const std::function<bool()>& action);
// Filters of walks over the links: the current link holds the value
// pointed to (a record number).
bool FiltreAlternance(void* valeur);
bool FiltrePonderation(void* valeur);
bool FiltreMatiere(void* valeur);

// ---- Lists
// The links of the current course in index 4 order that meet W (every one
// with toutesSemaines; also those without weeks with aussiVides): their
// resources into the sorted list of their genre (with or without
// duplicates), or their link numbers appended to it. The lists are not
// emptied first.
void ListerRessourcesCoursCourantParGenre(bool toutesSemaines, bool aussiVides, bool avecDoublons,
                                          const TypeDomaineHebdomadaire& w,
                                          TTableauRessources& tableau);
void ListerRelationsCoursCourantParGenre(bool toutesSemaines, bool aussiVides,
                                         const TypeDomaineHebdomadaire& w,
                                         TTableauRessources& tableau);

// ---- Counts
std::uint32_t NombreRessourcesDeGenreDuCours(std::uint32_t cours, std::uint8_t genre,
                                             const TypeDomaineHebdomadaire& w);
std::uint32_t NombreRessourcesDeGenreCoursCourant(std::uint8_t genre,
                                                  const TypeDomaineHebdomadaire& w);
std::uint32_t NombreRessourcesCoursCourant(bool avecGroupes, const TypeDomaineHebdomadaire& w);
std::uint32_t NombreMaxRessourcesDeGenreParSemaine(std::uint32_t cours, std::uint8_t genre,
                                                   const TypeDomaineHebdomadaire& w);
// Per period of the course's calendar its weeks meet: the greatest and the
// smallest number of links (0xFFFFFFFF for the smallest when none is met).
std::uint32_t NombreMaxClassesEtPartiesCoursCourant();
std::uint32_t NombreMinClassesEtPartiesCoursCourant();
std::uint32_t NombreMaxPartiesCoursCourant();
std::uint32_t NombreMaxProfesseursCoursCourant();
std::uint32_t NombreMinProfesseursCoursCourant();

// ---- Queries
// The resource is linked to the course during W (through a child course when
// asked); the link found stays current unless the position is kept.
bool RessourceDansCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                        const TypeDomaineHebdomadaire& w, bool parFils, bool garderPosition);
// The resource, or a resource linked to it (a class with its parts, a part
// with its class; widened: a group with its components, a part with the
// parts in relation with it), is in the course.
bool RessourceConcerneeParCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                const TypeDomaineHebdomadaire& w, bool elargi, bool sansVoisins,
                                bool parFils, bool garderPosition);
// As RessourceConcerneeParCours, each resource examined being on all the
// course's weeks within W (RessourceSurToutesSemainesDuCours).
bool RessourceConcerneeEntierementParCours(std::uint8_t genre, std::uint32_t ressource,
                                           std::uint32_t cours, const TypeDomaineHebdomadaire& w,
                                           bool elargi, bool sansVoisins, bool parFils,
                                           bool garderPosition);
// A link of exactly (genre, resource, course) meets W and covers the
// course's weeks within W.
bool RessourceSurToutesSemainesDuCours(std::uint8_t genre, std::uint32_t ressource,
                                       std::uint32_t cours, const TypeDomaineHebdomadaire& w,
                                       bool garderPosition);
// Every link of the current course covers the course's weeks within W.
bool RessourcesCoursCourantSurToutesSesSemaines(const TypeDomaineHebdomadaire& w);
// A teacher (genre 0) or room (genre 4) of several occurrences linked to the
// current course during W; false for the other genres.
bool CoursCourantAvecRessourceMultiple(std::uint8_t genre, const TypeDomaineHebdomadaire& w);
// A room linked to the current course during W that is not a single plain room.
bool CoursCourantAvecSalleNonSimple(const TypeDomaineHebdomadaire& w);
// Another group linked to the course during W shares a student with the
// group: a component of one cannot be taught while a component of the
// other is (the same class or part, a class and its part, linked parts).
bool CoursAvecGroupePartageantEleve(std::uint32_t groupe, std::uint32_t cours,
                                    const TypeDomaineHebdomadaire& w);
// The course made current; a neighbour of a component of the group (for a
// class its parts, for a part its class) is in the course during W.
bool CoursAvecDivisionVoisineDeComposante(std::uint32_t groupe, std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& w, bool garderPosition);
// The teaching courses, neither parents nor class-council sessions, of the
// resource and of its linked resources (its members and its enclosing
// resource) during W, into the list, emptied first; false when the resource
// is no record.
bool ListerCoursDeRessourceEtLiees(std::uint8_t genre, std::uint32_t ressource,
                                   TListeNumeros& cours, const TypeDomaineHebdomadaire& w);
bool ProfesseursCoursCourantDisjoints(const TypeDomaineHebdomadaire& w);
bool CoursAvecRessourceObligatoire(std::uint32_t cours, const TypeDomaineHebdomadaire& w);
bool RessourceCouranteAvecPlusieursCoursPlaces(std::uint8_t statut, std::uint8_t genre,
                                               const TypeDomaineHebdomadaire& w);
bool ParcourirRelationsRessourceCours(std::uint8_t genre, std::uint32_t ressource,
                                      std::uint32_t cours, const TActionRessource& action,
                                      void* donnees, const TypeDomaineHebdomadaire& w);
TypeDomaineHebdomadaire SemainesRessourceDansCours(std::uint8_t genre, std::uint32_t ressource,
                                                   std::uint32_t cours,
                                                   const TypeDomaineHebdomadaire& w);
TypeDomaineHebdomadaire SemainesRessourceDansCoursCourant(std::uint8_t genre,
                                                          std::uint32_t ressource,
                                                          const TypeDomaineHebdomadaire& w);
std::uint32_t NombreMaxLiensRessourceCours(std::uint8_t genre, std::uint32_t ressource,
                                           std::uint32_t cours, const TypeDomaineHebdomadaire& w,
                                           bool avecContenues);
std::uint32_t NombreMaxLiensRessourceCoursCourant(std::uint8_t genre, std::uint32_t ressource,
                                                  const TypeDomaineHebdomadaire& w,
                                                  bool avecContenues);
std::uint32_t RangRelation(std::uint32_t numero, const TypeDomaineHebdomadaire& w);
std::uint32_t RangRelationCourante(const TypeDomaineHebdomadaire& w);
std::uint32_t NombreSemainesRelationCourante(const TypeDomaineHebdomadaire& w);

// Actions offered to the walkers.
// A link meets S without covering all of S (rooms passed over when the flag is set).
struct TDonneesPartielle {
  TypeDomaineHebdomadaire Semaines;
  bool SansSalles = false;
};
bool RelationPartielleSurSemaines(TInfosRessourceParcourue& infos);
bool RelationAvecValeursPropres(TInfosRessourceParcourue& infos);
// Donnees: a calendar number; the link's weeks are not whole periods of it.
bool RelationHorsPeriodesCalendrier(TInfosRessourceParcourue& infos);
bool RessourceObligatoireRelationCourante(TInfosRessourceParcourue& infos);
// Donnees: an int counter; true from the second placed course.
bool CompterCoursPlaces(void* donnees);
// A teacher link whose alternation is not the default one and differs from
// its course's.
bool RelationAlternanceDifferenteDuCours(TInfosRessourceParcourue& infos);
// Donnees: a std::string; the link's NomGroupe is exactly that text.
bool RelationDeNomGroupe(TInfosRessourceParcourue& infos);
// Link walker: the link's course made current; a teaching course whose open
// weeks are not empty.
bool CoursDeRelationOuvert();
// The current link's number into the sorted list (false, so that a walk
// goes on); the list given as the walker's data or as the visit's Donnees.
bool AjouterRelationCouranteALaListe(TListeNumeros& liste);
bool AjouterRelationCouranteALaListeDonnee(void* donnees);
bool AjouterRelationCouranteALaListeDonnee(TInfosRessourceParcourue& infos);
// Course walker; Donnees: a sorted TListeNumeros. The class of each class
// link and of each part link of the current course, whatever their weeks.
bool AjouterClassesDuCoursCourant(void* donnees);
// Donnees: a TCompteurSemaines; NombreLiensRessource added on every week of
// the current link.
using TCompteurSemaines = std::array<std::int32_t, 52>;  // weeks 1..52
bool AjouterSemainesAuCompteur(TInfosRessourceParcourue& infos);
// Part walker; Donnees: a TPartieDansCours. The current part is in the
// course during W (its number kept in Partie).
struct TPartieDansCours {
  std::uint32_t Cours = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Partie = 0;
};
bool PartieDeClasseDansCours(void* donnees);
// The visited resource is in the current course during the visit's weeks.
bool RessourceVisiteeDansCoursCourant(TInfosRessourceParcourue& infos);
// Donnees: a TComposantesEntieres. A visited class or part on all the
// current course's weeks within Semaines goes into the list of its genre.
struct TComposantesEntieres {
  TypeDomaineHebdomadaire Semaines;
  TTableauRessources* Tableau = nullptr;
};
bool ComposanteEntiereDansCoursCourant(TInfosRessourceParcourue& infos);

// A precision as the links see it: its number and its teacher link.
struct TPrecisionDeLien {
  std::uint32_t Numero = 0;
  std::uint32_t Relation = 0;
};

// What the links need of the resources beyond their tables, given by the
// units of the resources when they start: the number of occurrences of a
// resource (teachers and rooms by their field), the class of a part, the
// resources linked to a resource, a resource contained in another.
struct TServices {
  std::function<std::int32_t(std::uint8_t genre, std::uint32_t numero)> NombreDOccurences;
  std::function<std::uint32_t(std::uint32_t partie)> ClassePartieDeClasse;
  // The resource itself and those linked to it, each given to the action
  // (genre, number) until it answers true.
  std::function<bool(std::uint8_t genre, std::uint32_t numero, bool elargi, bool sansVoisins,
                     const std::function<bool(std::uint8_t, std::uint32_t)>& action)>
      ParcourirRessourcesLiees;
};
inline TServices Services;
// Through the services, or their stand-ins.
std::int32_t NombreDOccurencesRessource(std::uint8_t genre, std::uint32_t numero);

// What the resource layer walks: the resources of the current course whose
// links meet the weeks (all of them with horsSemaines), each visited with
// the link's weeks; the teaching courses of the current resource of a
// genre, every week, each made the current course; the calendar given to
// the current course.
bool ParcourirRessourcesDuCoursCourant(const TypeDomaineHebdomadaire& semaines, bool horsSemaines,
                                       const TActionVisite& action);
bool ParcourirCoursEnseignesDeRessourceCourante(TGenreRessource genre,
                                                const std::function<bool()>& action);
bool DonnerCalendrierAuCoursCourant(std::uint32_t calendrier);

void Initialiser();
void Finaliser();

}  // namespace WinRelationCoursRessource
}  // namespace zem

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

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Ensemble.h"
#include "framework/ShortString.h"
#include "model/UniteTable.h"
#include "model/resources/WinRessource.h"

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
ZEM_MODIFIER_TABLE(Alternance, Relation, Courante, ChampAlternance);
ZEM_MODIFIER_TABLE(Ponderation, Relation, Courante, ChampPonderation);
ZEM_MODIFIER_TABLE(Matiere, Relation, Courante, ChampMatiere);
ZEM_MODIFIER_TABLE(NomGroupe, Relation, Courante, ChampNomGroupe);
ZEM_MODIFIER_TABLE(RessourceObligatoire, Relation, Courante, ChampRessourceObligatoire);
bool ModifierDomaineRelationCourante(const TypeDomaineHebdomadaire& semaines);

// The unit of a genre's table (nil for a genre above 4 or while none).
TUniteTable* UniteDuGenre(std::uint8_t genre);
// A new link (then current): false when the course or the resource is no
// record (a genre above 4 included). The weeks are taken as they are.
bool CreerRelation(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                   const TypeDomaineHebdomadaire& semaines);

// ---- Lookups (the link found current)
bool AllerALaRelation(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours);
bool AllerALaRelationDuCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource);
bool AllerALaNiemeRessourceDuCours(std::uint8_t genre, std::uint32_t cours, std::uint32_t n,
                                   const TypeDomaineHebdomadaire& w);
bool AllerALaNiemeRelationRessourceCours(std::uint8_t genre, std::uint32_t ressource,
                                         std::uint32_t cours, std::uint32_t n,
                                         const TypeDomaineHebdomadaire& w);
std::uint32_t RessourceRelation(std::uint32_t numero);
// The link has values of its own (its alternation, weighting or subject).
bool RelationCouranteAvecValeursPropres();
// The record that applies to the current link (the teacher link's own when
// it has one, else the course's) made current in its table; false when the
// link's course is no record.
bool AllerALaMatiereDeLaRelationCourante();
bool AllerALaPonderationDeLaRelationCourante();
bool AllerALAlternanceDeLaRelationCourante();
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
// The links holding an alternation, a weighting, a subject, each made current.
bool ParcourirRelationsDAlternance(std::uint32_t alternance, const std::function<bool()>& action);
bool ParcourirRelationsDePonderation(std::uint32_t ponderation,
                                     const std::function<bool()>& action);
bool ParcourirRelationsDeMatiere(std::uint32_t matiere, const std::function<bool()>& action);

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
// A link of exactly (genre, resource, course) meets W and covers the
// course's weeks within W.
bool RessourceSurToutesSemainesDuCours(std::uint8_t genre, std::uint32_t ressource,
                                       std::uint32_t cours, const TypeDomaineHebdomadaire& w,
                                       bool garderPosition);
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
std::uint32_t RangRelation(std::uint32_t numero, const TypeDomaineHebdomadaire& w);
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
  std::function<bool(std::uint8_t genre, std::uint32_t contenue, std::uint32_t contenant)>
      EstSousRessource;
};
inline TServices Services;
// Through the services, or their stand-ins.
std::int32_t NombreDOccurencesRessource(std::uint8_t genre, std::uint32_t numero);

void Initialiser();
void Finaliser();

}  // namespace WinRelationCoursRessource
}  // namespace zem

#pragma once
// The engine's model of a base: what the placement engine reads of the
// courses, their links to resources and the resources themselves, held as
// plain arrays by record number (element 0 stands for no record), so that
// the engine never walks the tables while it works. The tables stay the
// truth at rest: the model is filled from them when a run starts, and the
// engine's rules, values and masks depend on the model alone, which lets
// tests build small models directly.
//
// Record numbers are those of the tables (no renumbering), so that every tie
// broken by record number comes out as the tables would give it; the lists
// of a course's children and links keep the order of the tables' walks.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/Assertion.h"
#include "solver/modele/Semaines.h"

namespace zem {

// The grid of the week: days, hours and places, and what derives from them.
struct TGeometrie {
  std::int32_t NombreJours = 0;
  std::int32_t DernierJour = 0;
  std::int32_t NombreHeures = 0;
  std::int32_t PlacesParHeure = 0;
  std::int32_t PlacesParJour = 0;
  std::int32_t DernierePlaceDuJour = 0;
  std::int32_t PlacesParSemaine = 0;
  std::int32_t DernierePlaceDeLaSemaine = 0;
  std::int32_t DernierMotDesPlaces = 0;
  std::int32_t NombreDeMotsDesPlaces = 0;

  // The places of one day are numbered within 256 (a day's places are one
  // 256-bit set). Meetings, placed to the minute over a day of 1440, do not
  // widen this: they have their own minute table with the same arithmetic
  // and failure reasons (the meeting calculator), so the timetable's sets
  // stay four words and its evaluation as fast.
  static constexpr std::int32_t MaxPlacesParJour = 256;

  static TGeometrie De(std::int32_t jours, std::int32_t heuresParJour, std::int32_t placesParJour);
  // The first place of the day of a place.
  constexpr std::int32_t DebutJour(std::int32_t place) const {
    return place - place % PlacesParJour;
  }
  friend constexpr bool operator==(const TGeometrie&, const TGeometrie&) = default;
};

// Genres of resources.
enum : std::uint8_t {
  GenreProfesseur = 0,
  GenreGroupe = 1,
  GenreClasse = 2,
  GenrePartieDeClasse = 3,
  GenreSalle = 4,
};
// Kinds of weeks of a course (Periode): SemaineA, SemaineB and SemaineAB
// (Semaines.h), and a fortnight not yet given its half.
inline constexpr std::uint8_t SemaineQ = 3;
// Parente of a course.
enum : std::uint8_t { CoursSimple = 0, CoursParent = 1, CoursFils = 2 };
// Etat of a course.
enum : std::uint8_t { EnEchec = 0, Impose = 1, ToujoursPose = 2, Pose = 3, NonPlace = 4 };
// The family of the courses moved (bit 7 of Familles).
inline constexpr std::uint8_t FamilleCoursDeplaces = 7;
// The states of a course that hold a place.
constexpr bool EstEtatPlace(std::uint8_t etat) { return etat >= Impose && etat <= Pose; }

// The fields of a new course of the model (for those who fill it).
struct TCoursModele {
  std::int32_t Duree = 1;
  std::uint8_t Periode = SemaineAB;
  std::uint8_t Parente = CoursSimple;
  // The parent of a child course (ignored for the others, whose CoursPere is
  // their own number).
  std::uint32_t CoursPere = 0;
  // A child's place is its offset in its parent; a course that is not placed
  // has the places of the week (or more).
  std::int32_t Place = 0;
  std::uint8_t Etat = NonPlace;
  TSemaines DomainePotentiel = Hebdo::Annee;
  TSemaines DomaineCours = 0;
  // What the rules read besides: the halves of the fortnight the course may
  // take (bit 0 weeks A, bit 1 weeks B), the identifier shared by namesake
  // courses (0: none), the breaks to respect, the urgency, the course that
  // displaced it, teaching (0) or class council (1), and its subject.
  std::uint8_t ChoixSemaine = 3;
  std::uint32_t IdentifiantCours = 0;
  bool AvecInterClasse = false;
  std::int32_t NonUrgence = 0;
  std::uint32_t CoursDeposePar = 0;
  std::uint8_t StatutCours = 0;
  std::uint32_t Matiere = 0;
  // The site where the course is taught (0: none).
  std::uint32_t Site = 0;
  // A parent whose children are arranged anew for each of its places.
  bool CoursFilsVolatiles = false;
  // The calendar whose periods the course's weeks follow (0: none).
  std::uint32_t Calendrier = 0;
  // The families the course is marked in (bit 7: it moved since the marks
  // were last reset) and its place at that reset.
  std::uint8_t Familles = 0;
  std::int32_t AnciennePlace = 0;
  // The course may be placed on some of its weeks only; the weeks of the
  // closed periods of its calendar.
  bool Fractionnable = false;
  TSemaines SemainesCloturees = 0;
  // The weeks of its calendar's displayed period (none in a model not read
  // from a base).
  TSemaines SemainesCourantes = 0;
  // Its teachers teach it together (several teachers do not make it a
  // complex course).
  bool CoEnseignement = false;

  friend constexpr bool operator==(const TCoursModele&, const TCoursModele&) = default;
};

// Kinds of owners of an availability (GenreArticle) and kinds of
// availability (GenreDisponibilite).
enum : std::uint8_t {
  ArticleProfesseur = 0,
  ArticleClasse = 1,
  ArticleSalle = 2,
  ArticleCours = 3
};
enum : std::uint8_t { Voeu = 0, IndisponibiliteSouple = 1, IndisponibiliteDure = 2 };

// An availability record of the engine (the table's own record is
// TDisponibilite): a wish or an unavailability of a teacher, a
// class, a room or a course, over places PlaceDebut to PlaceFin (both
// included) in some weeks.
struct TDisponibiliteModele {
  std::uint8_t GenreArticle = ArticleProfesseur;
  std::uint32_t NumeroArticle = 0;
  std::uint8_t GenreDisponibilite = IndisponibiliteDure;
  std::int32_t PlaceDebut = 0;
  std::int32_t PlaceFin = 0;
  TSemaines Semaines = Hebdo::Annee;
  friend bool operator==(const TDisponibiliteModele&, const TDisponibiliteModele&) = default;
};

// The settings of the base that the rules read: the two breaks (a break at
// position p lies between places p - 1 and p of the day), the half-days the
// establishment does not work, the lunch range (its first place and the
// place after it), the placement weights and the placement preferences
// (bit 0: fortnight courses of one subject spread over both halves).
struct TParametresRegles {
  std::array<bool, 2> RecreationActive{false, false};
  std::array<std::int32_t, 2> PositionRecreation{0, 0};
  std::array<bool, 7> MatinsNonTravailles{};
  std::array<bool, 7> ApresMidisNonTravailles{};
  std::int32_t DebutDemiPension = 0;
  std::int32_t FinDemiPension = 0;
  std::array<std::int32_t, 11> Criteres{10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
  std::uint32_t OptionsPlacement = 0;
  // Half-board: whether it is on, the days it concerns, and the four lunch
  // services (their first place in the day and the place after them).
  bool DemiPension = false;
  std::array<bool, 7> JoursConcernesParDemiPension{};
  struct TServiceDemiPension {
    std::int32_t DebutService = 0;
    std::int32_t FinService = 0;
    std::int32_t MaximumClasses = 0;
    bool ServiceActif = false;
    friend bool operator==(const TServiceDemiPension&, const TServiceDemiPension&) = default;
  };
  std::array<TServiceDemiPension, 4> ServicesDemiPension{};
  // The classes are shared out over the services within their maxima, or
  // the services balanced.
  bool Repartition = false;
  bool EquilibrerServices = false;
  // The free time of a day is counted around the lunch range rather than
  // from the first place; times start again on full hours after lunch.
  bool RegrouperMiJournee = false;
  bool HeuresPleines = false;
  // The days that never count as a teacher's free day.
  std::array<bool, 7> JourneesAIgnorer{};
  // By week 1 to 52: the week facing it in the fortnight (0: none).
  std::array<std::uint32_t, 53> SemainesAppariees{};
  // The most weighted hours a class may take in a morning, an afternoon, a
  // day (0: no limit).
  std::int32_t LimitePoidsMatin = 0;
  std::int32_t LimitePoidsApresMidi = 0;
  std::int32_t LimitePoidsJournee = 0;
  // Sites: site changes off (0), at any time (1) or at the pauses only (2);
  // the three pauses (one lies before the place of the day it gives); the
  // most site changes of a teacher's and of a class's day.
  std::uint8_t ModeChangementSite = 0;
  struct TPause {
    bool Active = false;
    std::int32_t Position = 0;
    friend bool operator==(const TPause&, const TPause&) = default;
  };
  std::array<TPause, 3> Pauses{};
  std::int32_t MaxChangementsProfesseurs = 0;
  std::int32_t MaxChangementsClasses = 0;
  // The week days the establishment works (Monday first): the grid's days
  // are the worked ones, in order.
  std::array<bool, 7> JoursOuvres{true, true, true, true, true, false, false};
  // How much more a subject pair's day maximum weighs than its other
  // preferences.
  std::int32_t MultiplicateurMaxHeuresMatiere = 50;
  friend bool operator==(const TParametresRegles&, const TParametresRegles&) = default;
};

// Kinds of a class's constraint between two subjects: not in the same
// half-day, not on the same day, not on the same or two following worked
// days, the second not within an hour after the first, together at most a
// number of places per half-day or per day, none.
enum : std::uint8_t {
  MatieresMemeDemiJournee = 0,
  MatieresMemeJournee = 1,
  MatieresDeuxJours = 2,
  MatieresSuccessionInterdite = 3,
  MatieresMaxDemiJournee = 4,
  MatieresMaxJournee = 5,
  MatieresAucune = 6,
  NombreTypesMatieres = 7
};

// A class's constraint between two subjects, with its record number;
// MaxHeures counts places of the grid.
struct TContrainteMatiereModele {
  std::uint32_t Numero = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Matiere1 = 0;
  std::uint32_t Matiere2 = 0;
  std::uint8_t Incompatibilite = MatieresAucune;
  std::int32_t MaxHeures = 0;
  friend bool operator==(const TContrainteMatiereModele&,
                         const TContrainteMatiereModele&) = default;
};

// A journey from one site to another and its length in minutes.
struct TTrajetSiteModele {
  std::uint32_t SiteA = 0;
  std::uint32_t SiteB = 0;
  std::int32_t DureeTrajet = 0;
  friend bool operator==(const TTrajetSiteModele&, const TTrajetSiteModele&) = default;
};

// The most places a teacher or a class may hold in a day, a morning, an
// afternoon (0: no limit).
struct TLimitesHoraires {
  std::int32_t MaxHeuresParJour = 0;
  std::int32_t MaxHeuresMatin = 0;
  std::int32_t MaxHeuresApresMidi = 0;
  friend bool operator==(const TLimitesHoraires&, const TLimitesHoraires&) = default;
};

// What a teacher or a class asks of the shape of the week: free days and
// half-days guaranteed, the largest number of mornings and afternoons
// worked (8: no limit), and whether a day is worked by halves only. A class
// keeps no guaranteed free time: its record has none.
struct TLimitesProfesseur {
  std::int32_t JoursLibresGarantis = 0;
  std::int32_t DemiJoursLibresGarantis = 0;
  std::int32_t MaxMatinsTravailles = 8;
  std::int32_t MaxApresMidisTravailles = 8;
  bool TravailEnDemiJournee = false;
  friend bool operator==(const TLimitesProfesseur&, const TLimitesProfesseur&) = default;
};

// A period of a calendar: its weeks and the calendars holding it (0: none).
struct TPeriodeModele {
  TSemaines Semaines = 0;
  std::array<std::uint32_t, 2> Calendriers{0, 0};
  // The full-year period, which the others cut when there are others.
  bool AnneeComplete = false;
  friend bool operator==(const TPeriodeModele&, const TPeriodeModele&) = default;
};

// A field of the courses that a run changes (place, state, week kind,
// weeks, duration), or of their links (their weeks, which splitting and
// merging courses change): read by record number like a plain array,
// written only through the model's setters, so that each change moves the
// versions of the resources it concerns and what is kept of a resource
// between two evaluations knows when to be built again.
template <class T>
class TChampCours {
 public:
  TChampCours() = default;
  TChampCours(std::initializer_list<T> valeurs) : V_(valeurs) {}
  const T& operator[](std::size_t i) const { return V_[i]; }
  std::size_t size() const { return V_.size(); }
  bool empty() const { return V_.empty(); }
  auto begin() const { return V_.begin(); }
  auto end() const { return V_.end(); }
  const T* data() const { return V_.data(); }
  const T& back() const { return V_.back(); }
  operator const std::vector<T>&() const { return V_; }
  friend bool operator==(const TChampCours&, const TChampCours&) = default;

 private:
  friend struct TModelePlacement;
  std::vector<T> V_;
};

struct TModelePlacement {
  TGeometrie Geometrie;
  // The weeks of each choice of frequency: 0 every week, 1 the weeks A, 2 the weeks B.
  std::array<TSemaines, 3> SemainesFrequences{Hebdo::Annee, 0, 0};

  // Courses.
  std::vector<std::uint8_t> CoursExiste{0};
  TChampCours<std::int32_t> Duree{0};
  TChampCours<std::uint8_t> Periode{0};
  std::vector<std::uint8_t> Parente{0};
  // A child's parent; a simple or parent course's own number.
  std::vector<std::uint32_t> CoursPere{0};
  TChampCours<std::int32_t> Place{0};
  TChampCours<std::uint8_t> Etat{0};
  std::vector<TSemaines> DomainePotentiel{0};
  TChampCours<TSemaines> DomaineCours{0};

  // Links of courses to resources (RELATIONCOURSRESSOURCE).
  std::vector<std::uint32_t> LienCours{0};
  std::vector<std::uint8_t> LienGenre{0};
  std::vector<std::uint32_t> LienRessource{0};
  TChampCours<TSemaines> LienSemaines{0};
  // For a link to a class or a part of a class, the pedagogical weight of the
  // course for that class; 0 for the other genres.
  std::vector<std::int32_t> LienPoids{0};

  // Resources: the class of each part of a class, and the room group directly
  // holding each room (0 when none).
  std::vector<std::uint32_t> ClasseDePartie{0};
  std::vector<std::uint32_t> GroupeDeSallesDeLaSalle{0};
  // The classes and parts of classes of each group: (group, genre, number),
  // sorted by Indexer.
  struct TComposante {
    std::uint32_t Groupe;
    std::uint8_t Genre;
    std::uint32_t Numero;
    friend constexpr auto operator<=>(const TComposante&, const TComposante&) = default;
  };
  std::vector<TComposante> ComposantesGroupes;
  // The pairs of parts of a class linked by a part relation, sorted by Indexer.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> RelationsParties;

  // What the rules read of the courses besides (see TCoursModele).
  std::vector<std::uint8_t> ChoixSemaine{0};
  std::vector<std::uint32_t> IdentifiantCours{0};
  std::vector<std::uint8_t> AvecInterClasse{0};
  std::vector<std::int32_t> NonUrgence{0};
  std::vector<std::uint32_t> CoursDeposePar{0};
  std::vector<std::uint8_t> Familles{0};
  std::vector<std::int32_t> AnciennePlace{0};
  std::vector<std::uint8_t> StatutCours{0};
  std::vector<std::uint32_t> Matiere{0};
  std::vector<std::uint32_t> SiteCours{0};
  std::vector<std::uint8_t> CoursFilsVolatiles{0};
  std::vector<std::uint32_t> CalendrierCours{0};
  std::vector<std::uint8_t> Fractionnable{0};
  std::vector<TSemaines> SemainesClotureesCours{0};
  std::vector<TSemaines> SemainesCourantesCours{0};
  // The weeks of the school year (a placement over all of them is over the
  // whole year).
  TSemaines SemainesDeLAnnee = Hebdo::Annee;
  // The site of each room and room group (0: none), and the journeys
  // between sites (a journey not listed cannot be made).
  std::vector<std::uint32_t> SiteSalle{0};
  std::vector<TTrajetSiteModele> Trajets;
  // The occurrences of teachers and rooms (1 when not given).
  std::vector<std::int32_t> OccurrencesProfesseur{0};
  std::vector<std::int32_t> OccurrencesSalle{0};
  // Availability records, in record order (element 0 unused).
  std::vector<TDisponibiliteModele> Disponibilites{TDisponibiliteModele{}};
  // The subjects a course teaches to one of its resources besides its own
  // subject (its resource lines): (course, genre, resource, subject), sorted
  // by Indexer.
  struct TLigneMatiere {
    std::uint32_t Cours;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    std::uint32_t Matiere;
    friend constexpr auto operator<=>(const TLigneMatiere&, const TLigneMatiere&) = default;
  };
  std::vector<TLigneMatiere> LignesMatieres;
  // The sites a simple course's precisions give one of its resources: the
  // sites of the rooms its teachers take (for a teacher, those it takes;
  // for a class, part or group, those of the teachers that take it), each
  // room's room group's too: (course, genre, resource, site), sorted by
  // Indexer.
  struct TSiteRessource {
    std::uint32_t Cours;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    std::uint32_t Site;
    friend constexpr auto operator<=>(const TSiteRessource&, const TSiteRessource&) = default;
  };
  std::vector<TSiteRessource> SitesRessources;
  TParametresRegles Parametres;
  // The calendar of each class (0: none) and the periods, in the order of
  // the period table's index.
  std::vector<std::uint32_t> CalendrierClasse{0};
  std::vector<TPeriodeModele> Periodes;
  // By teacher record number, and by class record number.
  std::vector<TLimitesProfesseur> LimitesProfesseurs{TLimitesProfesseur{}};
  std::vector<TLimitesProfesseur> LimitesClasses{TLimitesProfesseur{}};
  // By genre (teacher and class) and record number.
  std::array<std::vector<TLimitesHoraires>, 3> LimitesHoraires;
  // The classes' constraints between two subjects, sorted by Indexer on
  // class, first subject, second subject and kind (then record number).
  std::vector<TContrainteMatiereModele> ContraintesMatieres;
  // The classes eating at each lunch service, by week (1 to 52) and day
  // index (0 to 6), as the placement run keeps them; empty when none is.
  std::vector<std::int32_t> OccupationServices;
  // The courses a placement split on weeks or merged back, in the order it
  // did, for the write-back into the tables: a split leaves Cours the whole
  // periods Semaines and hands its other weeks to Copie, a new course with
  // the same identifier, links and availabilities; a merge hands Copie's
  // weeks and links to Cours and takes Copie away (its number then names no
  // course). A parent goes with its children: the entries that follow a
  // parent's, marked Fils, are its children's, split or merged with it (the
  // tables do them with the parent's; they only say which course is which).
  struct TFormeCours {
    bool Fusion = false;
    std::uint32_t Cours = 0;
    std::uint32_t Copie = 0;
    TSemaines Semaines = 0;
    bool Fils = false;
    friend bool operator==(const TFormeCours&, const TFormeCours&) = default;
  };
  std::vector<TFormeCours> FormesCours;
  // The classes of the base in record order, its default class left out
  // (empty in a model made by hand: the classes its links name).
  std::vector<std::uint32_t> Classes;

  // What the coherence checker reads besides, which the rules never do
  // (empty in a model made by hand). The courses taught together.
  std::vector<std::uint8_t> CoEnseignement{0};
  // The record number of each link, and the subject it teaches its
  // resource (0: the course's own).
  std::vector<std::uint32_t> LienNumero{0};
  std::vector<std::uint32_t> LienMatiere{0};
  // The name of each resource by genre and record number, as the program
  // shows it (a teacher's name followed by the first name), and of each
  // subject by record number.
  std::array<std::vector<std::string>, 5> NomsRessources;
  std::vector<std::string> NomsMatieres;
  // The teachers, classes and rooms in the order of their names, the
  // default records and the undesignated teacher left out.
  std::array<std::vector<std::uint32_t>, 5> RessourcesParNom;
  // The classes and parts of each group in the order of their records
  // (ComposantesGroupes sorted).
  std::vector<TComposante> ComposantesEnregistrees;
  // The weeks of the periods of each calendar by number, in the order of
  // the periods' records, the full-year period left out when the calendar
  // has others.
  std::vector<std::vector<TSemaines>> PeriodesDesCalendriers;
  // The weeks displayed, and the holiday weeks.
  TSemaines SemainesAffichees = Hebdo::Annee;
  TSemaines SemainesFeriees = 0;

  // Built by Indexer: the children of each course in record order, and the
  // links of each course in link order (offsets into the flat lists).
  std::vector<std::uint32_t> DebutEnfants;
  std::vector<std::uint32_t> ListeEnfants;
  std::vector<std::uint32_t> DebutLiens;
  std::vector<std::uint32_t> ListeLiens;
  // Built by Indexer for the rules: the links of each resource in link
  // order, the availabilities of each owner in record order, the parts of
  // each class, the groups holding each class or part, and the rooms and
  // groups directly inside each room group.
  std::array<std::vector<std::uint32_t>, 5> DebutLiensRessource;
  // Built by Indexer: where each class's constraints between subjects start
  // in their sorted list, one entry past the last class for their end. Each
  // evaluation asks them for every class of the course: a search of the
  // whole list each time missed the memory's cache.
  std::vector<std::uint32_t> DebutContraintesClasses;
  std::array<std::vector<std::uint32_t>, 5> ListeLiensRessource;
  std::array<std::vector<std::uint32_t>, 4> DebutDisponibilites;
  std::array<std::vector<std::uint32_t>, 4> ListeDisponibilites;
  std::vector<std::uint32_t> DebutParties;
  std::vector<std::uint32_t> ListeParties;
  std::vector<TComposante> GroupesDesComposantes;
  std::vector<std::uint32_t> DebutSallesDuGroupe;
  std::vector<std::uint32_t> ListeSallesDuGroupe;
  // (IdentifiantCours, course) of the courses having an identifier, sorted.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> CoursParIdentifiant;

  // Filling.
  std::uint32_t AjouterCours(const TCoursModele& cours);
  // The link's record number and own subject are for the checker (0: none
  // given).
  std::uint32_t AjouterLien(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                            TSemaines semaines, std::int32_t poids = 0, std::uint32_t numero = 0,
                            std::uint32_t matiere = 0);
  void DefinirPartie(std::uint32_t partie, std::uint32_t classe);
  void DefinirSalle(std::uint32_t salle, std::uint32_t groupeDeSalles);
  void AjouterComposanteGroupe(std::uint32_t groupe, std::uint8_t genre, std::uint32_t numero);
  void AjouterRelationParties(std::uint32_t partie1, std::uint32_t partie2);
  void DefinirOccurrences(std::uint8_t genre, std::uint32_t ressource, std::int32_t occurrences);
  std::uint32_t AjouterDisponibilite(const TDisponibiliteModele& disponibilite);
  void AjouterLigneMatiere(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                           std::uint32_t matiere);
  void AjouterSiteRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                            std::uint32_t site);
  void DefinirCalendrierClasse(std::uint32_t classe, std::uint32_t calendrier);
  void DefinirLimitesProfesseur(std::uint32_t professeur, const TLimitesProfesseur& limites);
  void DefinirLimitesClasse(std::uint32_t classe, const TLimitesProfesseur& limites);
  void DefinirSiteSalle(std::uint32_t salle, std::uint32_t site);
  void DefinirLimitesHoraires(std::uint8_t genre, std::uint32_t ressource,
                              const TLimitesHoraires& limites);
  // A new constraint between two subjects; its record number is the next
  // one when not given.
  std::uint32_t AjouterContrainteMatiere(const TContrainteMatiereModele& contrainte);
  // Nothing for a service, week or day out of range.
  void DefinirOccupationService(int service, int semaine, int jour, std::int32_t classes);
  // Builds the lists of children and links; to be called once filled.
  void Indexer();
  // Changes at every Indexer: what is worked out from the courses, their
  // links, subjects and statuses and the resources' structure (not from the
  // places, states or weeks the run writes) may be kept while it holds.
  std::uint64_t GenerationStructure() const { return GenerationStructure_.Valeur; }

  // A course's fields as the model keeps them: the weeks within the year,
  // no parent but for a child.
  static TCoursModele Normaliser(TCoursModele cours);
  TCoursModele ChampsCours(std::uint32_t cours) const;
  // What a placement changes of a course (place, state, week kind and
  // weeks, the marks of the moves, the course that displaced it, the
  // urgency) copied from one course's fields to another's.
  static void CopierPlacement(const TCoursModele& de, TCoursModele& vers);
  // Two states of a course that differ only in what a placement changes:
  // nothing else of the model depends on those fields.
  static bool MemesChampsFixes(const TCoursModele& a, const TCoursModele& b);
  // What a placement changes of an existing course set from the fields (its
  // other fields, lists and links untouched).
  void DefinirPlacement(std::uint32_t cours, const TCoursModele& champs);
  // The setters of the fields a run changes. A change (not the same value
  // written again) moves the versions of the resources linked to the course
  // and, for a parent, to its children, whose places follow its own.
  void DefinirPlace(std::uint32_t cours, std::int32_t place);
  void DefinirEtat(std::uint32_t cours, std::uint8_t etat);
  void DefinirPeriode(std::uint32_t cours, std::uint8_t periode);
  void DefinirDomaineCours(std::uint32_t cours, TSemaines semaines);
  void DefinirDuree(std::uint32_t cours, std::int32_t duree);
  // State, place, week kind and weeks at once, as a placement writes them.
  void DefinirPlacementCours(std::uint32_t cours, std::uint8_t etat, std::int32_t place,
                             std::uint8_t periode, TSemaines semaines);
  // The weeks of a link: a change moves the version of the link's resource
  // and those of its course as a change of the course does (of the whole
  // family for a child, whose parent is judged by its children's links).
  void DefinirSemainesLien(std::uint32_t lien, TSemaines semaines);
  // The version of a resource: drawn from one counter for every model at
  // each change of a course linked to it (0 before any), so that a value
  // seen once stands for the same courses' fields whatever model holds it.
  // Every version moves at each Indexer.
  std::uint64_t VersionRessource(std::uint8_t genre, std::uint32_t ressource) const {
    const std::vector<std::uint64_t>& v = Versions_.Ressources[genre % 5];
    return ressource < v.size() ? v[ressource] : Versions_.Indexation;
  }
  // The version of the last change of any course.
  std::uint64_t VersionPlacements() const { return Versions_.Derniere; }
  // The version of a course's own fields as its family reads them: drawn
  // from the same counter at each change of the course, of its parent (a
  // child reads its parent's week kind) or of one of its children (a
  // parent's occupations are its children's), and at each Indexer. Every
  // course number has its entry from the course's addition on (0 too, of no
  // course), so that the walks over many links read it unguarded.
  std::uint64_t VersionCours(std::uint32_t cours) const {
    ZEM_ASSERT(cours < Versions_.Cours.size());
    return Versions_.Cours[cours];
  }

  // Two models hold the same (the lists built by Indexer included).
  friend bool operator==(const TModelePlacement&, const TModelePlacement&) = default;

  // Reading.
  std::uint32_t NombreCours() const { return static_cast<std::uint32_t>(Duree.size() - 1); }
  bool EstCours(std::uint32_t cours) const {
    return cours != 0 && cours < CoursExiste.size() && CoursExiste[cours] != 0;
  }
  std::span<const std::uint32_t> Enfants(std::uint32_t cours) const;
  std::span<const std::uint32_t> LiensDuCours(std::uint32_t cours) const;
  // The place of a course in the grid: a child's offset added to its parent's
  // place; the places of the week when it is not placed.
  // Inline: every rule asks it for every linked course of every evaluation.
  std::int32_t PlaceCours(std::uint32_t cours) const {
    if (!EstCours(cours)) return Geometrie.PlacesParSemaine;
    return PlaceCoursExistant(cours, Parente[cours]);
  }
  // The same for a course known to exist, of that parenthood: the walks
  // over linked courses have read both already.
  std::int32_t PlaceCoursExistant(std::uint32_t cours, std::uint8_t parente) const {
    const std::int32_t aucune = Geometrie.PlacesParSemaine;
    if (parente != CoursFils) return Place[cours] < aucune ? Place[cours] : aucune;
    const std::uint32_t pere = CoursPere[cours];
    if (!EstCours(pere) || Place[pere] >= aucune) return aucune;
    const std::int32_t place = Place[pere] + Place[cours];
    return place >= 0 && place < aucune ? place : aucune;
  }
  // The weeks of a kind of weeks: A the weeks A, B the weeks B, any other every week.
  TSemaines DomaineDeSemaine(std::uint8_t periode) const {
    if (periode == SemaineA) return SemainesFrequences[1];
    if (periode == SemaineB) return SemainesFrequences[2];
    return SemainesFrequences[0];
  }
  // The class of a part of a class; 0 when unknown.
  std::uint32_t ClassePartie(std::uint32_t partie) const {
    return partie < ClasseDePartie.size() ? ClasseDePartie[partie] : 0;
  }
  // The two resources are the same, a group holding the class or the part, a
  // class holding the part, two parts of one class linked by a part relation,
  // or two rooms one of which is the other or holds it through room groups.
  bool RessourcesSeChevauchent(std::uint8_t genre1, std::uint32_t numero1, std::uint8_t genre2,
                               std::uint32_t numero2) const;
  // The course (or, when asked, one of its children) is linked to the
  // resource in some week of the set.
  bool RessourceDansCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                          TSemaines semaines, bool parEnfants) const;

  // For the rules.
  // The occurrences of a teacher or a room; 1 for the other genres.
  std::int32_t NombreDOccurences(std::uint8_t genre, std::uint32_t ressource) const;
  std::span<const std::uint32_t> LiensDeRessource(std::uint8_t genre,
                                                  std::uint32_t ressource) const;
  // The availability records of an owner (GenreArticle), in record order.
  std::span<const std::uint32_t> DisponibilitesArticle(std::uint8_t genreArticle,
                                                       std::uint32_t numero) const;
  std::span<const std::uint32_t> PartiesDeClasse(std::uint32_t classe) const;
  // Whose availabilities a resource obeys: a teacher and a class their own,
  // a part of a class those of its class, a room those of its outermost room
  // group (its own when it lies in none). False for a group, which has none.
  bool ProprietaireDisponibilites(std::uint8_t genre, std::uint32_t ressource,
                                  std::uint8_t& genreArticle, std::uint32_t& numero) const;
  // A teacher's limits; none (the defaults) when not given.
  const TLimitesProfesseur& LimitesProfesseur(std::uint32_t professeur) const;
  // The shape of the week a teacher or a class asks for (a part of a class:
  // its class's); none for the other genres.
  const TLimitesProfesseur& LimitesSemaine(std::uint8_t genre, std::uint32_t ressource) const;
  // The site of a room or room group; 0 when none.
  std::uint32_t SiteDeSalle(std::uint32_t salle) const;
  // The sites a simple course's precisions give a resource, in order.
  std::span<const TSiteRessource> SitesDuCoursPourRessource(std::uint32_t cours,
                                                            std::uint8_t genre,
                                                            std::uint32_t ressource) const;
  // The site a course is taught on: its own, else that of the first of its
  // rooms linked over the weeks that has one; 0 when none.
  std::uint32_t SiteDuCours(std::uint32_t cours, TSemaines semaines) const;
  // The journey from a site to another, or nullptr when it cannot be made.
  const TTrajetSiteModele* Trajet(std::uint32_t siteA, std::uint32_t siteB) const;
  // A teacher's or a class's limits; none for the other genres.
  const TLimitesHoraires& LimitesHorairesRessource(std::uint8_t genre,
                                                   std::uint32_t ressource) const;
  // A class's constraints between subjects, in index order.
  std::span<const TContrainteMatiereModele> ContraintesMatieresDeClasse(std::uint32_t classe) const;
  // 0 for a service, week or day out of range.
  std::int32_t OccupationService(int service, int semaine, int jour) const;
  // The calendar of a class; 0 when it has none.
  std::uint32_t CalendrierDeClasse(std::uint32_t classe) const;
  // The weeks of the first period of the calendar that holds the week, the
  // full-year period left out when the base has others; empty when none does.
  TSemaines PeriodeDeSemaine(std::uint32_t calendrier, int semaine) const;
  // All the weeks of the periods of a calendar (0: of every calendar) that
  // the weeks meet, the full-year period left out when the base has others;
  // the whole year when the calendar has a single period, or when they cover
  // the school year. Without any period, the weeks themselves.
  TSemaines SemainesDesPeriodesRencontrees(TSemaines semaines, std::uint32_t calendrier) const;
  // The weeks of each period of the calendar within the weeks given (the
  // periods left empty left out), in the order of the periods; the
  // full-year period only when the calendar has no other. None for
  // calendar 0. The list is filled again, its memory kept.
  void PeriodesDuCalendrier(std::uint32_t calendrier, TSemaines semaines,
                            std::vector<TSemaines>& periodes) const;
  // The groups having the class or part as a component, in group order.
  void GroupesDeLaComposante(std::uint8_t genre, std::uint32_t numero,
                             std::vector<std::uint32_t>& groupes) const;
  // The classes and parts of a group.
  std::span<const TComposante> ComposantesDuGroupe(std::uint32_t groupe) const;
  // The courses of an identifier (none for 0), in record order.
  std::span<const std::pair<std::uint32_t, std::uint32_t>> CoursDeMemeIdentifiant(
      std::uint32_t identifiant) const;
  // The rooms and groups directly inside a room group.
  std::span<const std::uint32_t> SallesDuGroupe(std::uint32_t groupe) const;
  // The outermost room group holding the room; 0 when it lies in none.
  std::uint32_t GroupeDeSallesRacine(std::uint32_t salle) const;
  // The room group directly holding the room; 0 when none.
  std::uint32_t GroupeDeSalles(std::uint32_t salle) const;
  // The largest number of links of the resource to the course in one week of
  // the set.
  std::int32_t NombreMaxLiens(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                              TSemaines semaines) const;
  // The subjects the course teaches to the resource: its own subject, then
  // those of its resource lines for it, and for a parent those of each of
  // its children linked to the resource in the weeks, without repeats.
  void MatieresPourRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                             std::vector<std::uint32_t>& matieres,
                             TSemaines semaines = Hebdo::Annee) const;
  // Whether one of the subjects MatieresPourRessource gives the course (not
  // a parent) for the resource is among those given, without listing them.
  // Inline up to the resource lines: a rule between subjects asks it of
  // every linked course of every class it walks.
  bool EnseigneUneMatiere(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                          std::span<const std::uint32_t> matieres) const {
    if (!EstCours(cours)) return false;
    const std::uint32_t matiere = Matiere[cours];
    if (matiere != 0 && std::find(matieres.begin(), matieres.end(), matiere) != matieres.end())
      return true;
    return !LignesMatieres.empty() && EnseigneParLignes(cours, genre, ressource, matieres);
  }

 private:
  // EnseigneUneMatiere by the course's resource lines.
  bool EnseigneParLignes(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                         std::span<const std::uint32_t> matieres) const;
  // Drawn from one counter for every model, so that a model copied over
  // another never shows the number of what it replaced. Not part of what
  // the model holds: two models of the same tables are equal whatever it is.
  struct TGeneration {
    std::uint64_t Valeur = 0;
    friend constexpr bool operator==(const TGeneration&, const TGeneration&) { return true; }
  };
  TGeneration GenerationStructure_;
  // Not part of what the model holds either: two models equal in every
  // field are equal whatever their versions.
  struct TVersions {
    std::array<std::vector<std::uint64_t>, 5> Ressources;
    std::vector<std::uint64_t> Cours = {0};
    std::uint64_t Derniere = 0;
    // Drawn at the last Indexer: the version of a resource unchanged since.
    std::uint64_t Indexation = 0;
    friend constexpr bool operator==(const TVersions&, const TVersions&) { return true; }
  };
  TVersions Versions_;
  // Moves the versions the course concerns.
  void Changement(std::uint32_t cours);
  bool GroupeContient(std::uint32_t groupe, std::uint8_t genre, std::uint32_t numero) const;
  bool SalleDansGroupe(std::uint32_t salle, std::uint32_t groupe) const;
};

}  // namespace zem

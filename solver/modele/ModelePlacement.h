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

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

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
  // 256-bit set).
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
// Kinds of weeks of a course (Periode).
enum : std::uint8_t { SemaineA = 0, SemaineB = 1, SemaineAB = 2, SemaineQ = 3 };
// Parente of a course.
enum : std::uint8_t { CoursSimple = 0, CoursParent = 1, CoursFils = 2 };
// Etat of a course.
enum : std::uint8_t { EnEchec = 0, Impose = 1, ToujoursPose = 2, Pose = 3, NonPlace = 4 };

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
};

struct TModelePlacement {
  TGeometrie Geometrie;
  // The weeks of each choice of frequency: 0 every week, 1 the weeks A, 2 the weeks B.
  std::array<TSemaines, 3> SemainesFrequences{Hebdo::Annee, 0, 0};

  // Courses.
  std::vector<std::uint8_t> CoursExiste{0};
  std::vector<std::int32_t> Duree{0};
  std::vector<std::uint8_t> Periode{0};
  std::vector<std::uint8_t> Parente{0};
  // A child's parent; a simple or parent course's own number.
  std::vector<std::uint32_t> CoursPere{0};
  std::vector<std::int32_t> Place{0};
  std::vector<std::uint8_t> Etat{0};
  std::vector<TSemaines> DomainePotentiel{0};
  std::vector<TSemaines> DomaineCours{0};

  // Links of courses to resources (RELATIONCOURSRESSOURCE).
  std::vector<std::uint32_t> LienCours{0};
  std::vector<std::uint8_t> LienGenre{0};
  std::vector<std::uint32_t> LienRessource{0};
  std::vector<TSemaines> LienSemaines{0};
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

  // Built by Indexer: the children of each course in record order, and the
  // links of each course in link order (offsets into the flat lists).
  std::vector<std::uint32_t> DebutEnfants;
  std::vector<std::uint32_t> ListeEnfants;
  std::vector<std::uint32_t> DebutLiens;
  std::vector<std::uint32_t> ListeLiens;

  // Filling.
  std::uint32_t AjouterCours(const TCoursModele& cours);
  std::uint32_t AjouterLien(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                            TSemaines semaines, std::int32_t poids = 0);
  void DefinirPartie(std::uint32_t partie, std::uint32_t classe);
  void DefinirSalle(std::uint32_t salle, std::uint32_t groupeDeSalles);
  void AjouterComposanteGroupe(std::uint32_t groupe, std::uint8_t genre, std::uint32_t numero);
  void AjouterRelationParties(std::uint32_t partie1, std::uint32_t partie2);
  // Builds the lists of children and links; to be called once filled.
  void Indexer();

  // Reading.
  std::uint32_t NombreCours() const { return static_cast<std::uint32_t>(Duree.size() - 1); }
  bool EstCours(std::uint32_t cours) const {
    return cours != 0 && cours < CoursExiste.size() && CoursExiste[cours] != 0;
  }
  std::span<const std::uint32_t> Enfants(std::uint32_t cours) const;
  std::span<const std::uint32_t> LiensDuCours(std::uint32_t cours) const;
  // The place of a course in the grid: a child's offset added to its parent's
  // place; the places of the week when it is not placed.
  std::int32_t PlaceCours(std::uint32_t cours) const;
  // The weeks of a kind of weeks: A the weeks A, B the weeks B, any other every week.
  TSemaines DomaineDeSemaine(std::uint8_t periode) const;
  // The class of a part of a class; 0 when unknown.
  std::uint32_t ClassePartie(std::uint32_t partie) const;
  // The two resources are the same, a group holding the class or the part, a
  // class holding the part, two parts of one class linked by a part relation,
  // or two rooms one of which is the other or holds it through room groups.
  bool RessourcesSeChevauchent(std::uint8_t genre1, std::uint32_t numero1, std::uint8_t genre2,
                               std::uint32_t numero2) const;
  // The course (or, when asked, one of its children) is linked to the
  // resource in some week of the set.
  bool RessourceDansCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                          TSemaines semaines, bool parEnfants) const;

 private:
  bool GroupeContient(std::uint32_t groupe, std::uint8_t genre, std::uint32_t numero) const;
  bool SalleDansGroupe(std::uint32_t salle, std::uint32_t groupe) const;
};

}  // namespace zem

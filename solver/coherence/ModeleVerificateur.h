#pragma once
// What the coherence checker reads of a base, copied once from the base's
// shared engine model (CopieVerificateur) before a check: the grid and its half-days, the breaks and the midday
// window, the pedagogical weight limits, the periods of the calendars, the
// teachers, classes and rooms with their limits and unavailabilities, and
// the teaching courses with their links. The checker works on this copy
// alone, so that its rules are tested on small models built by hand, and so
// that a check can never change the base.
//
// Places are numbered in the week from 0 (day × places per day + place in
// the day); week sets hold weeks 1 to 52 (bit n for week n).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"

namespace zem {

// An unavailability of a resource or a course: the places Debut to Fin (both
// included) during the weeks. A soft unavailability blocks the check as a
// hard one does (the check asks whether the courses fit at all), except
// where a course's own unavailabilities close a place to its resource: only
// the hard ones do.
struct TIndisponibiliteVerif {
  std::int32_t Debut = 0;
  std::int32_t Fin = 0;
  TSemaines Semaines = 0;
  bool Dure = true;
};

// The constraint summary of a resource (places for the hour maxima, 0 for
// none; 8 or more worked mornings or afternoons for none).
struct TLimitesVerif {
  std::uint32_t NombreDOccurences = 1;
  bool TravailEnDemiJournee = false;
  std::uint32_t MaxHeuresParJour = 0;
  std::uint32_t MaxHeuresMatin = 0;
  std::uint32_t MaxHeuresApresMidi = 0;
  std::int32_t MaxMatinsTravailles = 8;
  std::int32_t MaxApresMidisTravailles = 8;
  std::uint32_t JoursLibresGarantis = 0;
  std::uint32_t DemiJoursLibresGarantis = 0;
};

struct TRessourceVerif {
  std::uint8_t Genre = GenreProfesseur;
  std::uint32_t Numero = 0;
  std::string Nom;
  TLimitesVerif Limites;
  // The calendar of a class (0: the whole year).
  std::uint32_t Calendrier = 0;
  std::vector<TIndisponibiliteVerif> Indisponibilites;
  // The occupation rate of the resource in percent over the displayed weeks.
  std::uint32_t TauxOccupation = 0;
};

struct TLienVerif {
  std::uint8_t Genre = GenreProfesseur;
  std::uint32_t Ressource = 0;
  TSemaines Semaines = 0;
  // The pedagogical weight of the course for that resource (at least 1).
  std::uint32_t Poids = 1;
  // The subject the course teaches to that resource; 0: the course's own.
  std::uint32_t Matiere = 0;
};

// A constraint between two subjects of a class (of every class when Classe
// is 0): 0 not in the same half-day, 1 not on the same day, 2 not on the
// same day nor on two days in a row, 4 and 5 at most MaxHeures places of
// the subjects a half-day or a day; 3 and 6 are not checked.
struct TContrainteMatiereVerif {
  std::uint32_t Numero = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Matiere1 = 0;
  std::uint32_t Matiere2 = 0;
  std::uint8_t Genre = 0;
  std::uint32_t MaxHeures = 0;
};

struct TCoursVerif {
  std::uint32_t Numero = 0;
  std::int32_t Duree = 0;
  std::uint8_t Periode = SemaineAB;
  // Bit 0 the first week of the fortnight, bit 1 the second.
  std::uint8_t ChoixSemaine = 3;
  std::uint8_t Parente = CoursSimple;
  std::uint32_t CoursPere = 0;
  // 0 teaching course.
  std::uint8_t StatutCours = 0;
  bool Fractionnable = false;
  bool AvecInterClasse = false;
  std::uint32_t Calendrier = 0;
  std::uint32_t Matiere = 0;
  TSemaines DomainePotentiel = Hebdo::Annee;
  std::vector<TLienVerif> Liens;
  std::vector<TIndisponibiliteVerif> Indisponibilites;
  // A co-teaching course: several teachers are not a complex course.
  bool CoEnseignement = false;
  // The label of its week kind when it is not every week ("S1", "S2"...).
  std::string LibelleSemaine;
  // Where a simple course is placed (-1: not placed): a placed course must
  // stand on places its resources can take.
  std::int32_t Place = -1;
};

// A site of the midday break.
struct TSiteMidi {
  bool Actif = false;
  std::uint32_t LimiteMatin = 0;
  std::uint32_t LimiteApresMidi = 0;
};

struct TJourVerif {
  bool ServiceMidi = true;
  bool MatinNonTravaille = false;
  bool ApresMidiNonTravaille = false;
};

struct TBaseVerification {
  TGeometrie Geometrie;
  // The place within the day of the morning and afternoon breaks; 0 for none.
  std::uint32_t RecreationMatin = 0;
  std::uint32_t RecreationApresMidi = 0;
  // Pedagogical weight limits in whole hours; 0 for none.
  std::uint32_t PoidsMaxMatin = 0;
  std::uint32_t PoidsMaxApresMidi = 0;
  std::uint32_t PoidsMaxJour = 0;
  // The midday window (places within the day) and its sites.
  bool GestionDemiPension = false;
  std::uint32_t DebutMidi = 0;
  std::uint32_t FinMidi = 0;
  std::array<TSiteMidi, 4> Sites{};
  // One entry per day of the grid.
  std::vector<TJourVerif> Jours;
  // The weeks of the period displayed, and the weeks of each half of the
  // fortnight.
  TSemaines SemainesAffichees = Hebdo::Annee;
  TSemaines SemainesA = Hebdo::Annee;
  TSemaines SemainesB = Hebdo::Annee;
  // The periods of each calendar by number (index 0: the whole year).
  std::vector<std::vector<TSemaines>> Calendriers{{Hebdo::Annee}};

  // By genre, in the order of the names; the default records left out.
  std::vector<TRessourceVerif> Professeurs, Classes, Salles;
  // The courses in record order.
  std::vector<TCoursVerif> Cours;
  // The class of each part of a class (index: the part's number), its name.
  std::vector<std::uint32_t> ClasseDePartie{0};
  std::vector<std::string> NomsParties{std::string()};
  // The names of the genres of resources (teacher, group, class, part of a
  // class, room), as the program shows them.
  std::array<std::string, 5> NomsGenres{"Professeur", "Groupe", "Classe", "Partie de classe",
                                        "Salle"};
  // The names of the subjects by number.
  std::vector<std::string> NomsMatieres{std::string()};
  // The constraints between subjects of the classes, in record order.
  std::vector<TContrainteMatiereVerif> ContraintesMatieres;
  // The relations between parts of classes (first, second), as recorded.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> RelationsParties;
  // The classes and parts of classes of each group (group, genre, number).
  std::vector<TModelePlacement::TComposante> ComposantesGroupes;

  // Reading.
  const std::vector<TRessourceVerif>& DuGenre(std::uint8_t genre) const;
  const TRessourceVerif* Ressource(std::uint8_t genre, std::uint32_t numero) const;
  const TCoursVerif* CoursNumero(std::uint32_t numero) const;
  std::string NomRessource(std::uint8_t genre, std::uint32_t numero) const;
  std::uint32_t ClassePartie(std::uint32_t partie) const;
  bool RelationParties(std::uint32_t premiere, std::uint32_t seconde) const;
  // The periods of a calendar (the whole year for an unknown one).
  const std::vector<TSemaines>& Periodes(std::uint32_t calendrier) const;
  // The half-day is worked.
  bool DemiJourneeTravaillee(std::int32_t jour, int moitie) const;
  // A place of the week in a half-day not worked, as the grids and the
  // engine tell it: a morning before the midday window, an afternoon from
  // its end (a day not worked at all counting its midday window too).
  bool PlaceNonOuvree(std::int32_t place) const;
};

}  // namespace zem

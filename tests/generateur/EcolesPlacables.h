#pragma once
// Schools known to be placeable, built directly as the engine's model: a
// timetable is drawn first (every class's hours given a teacher and a room
// free at that place), then the courses are derived from it, not placed,
// with unavailabilities of teachers and rooms taken only among the places
// the drawn timetable leaves them free, and subjects spread over the
// fortnight for a few courses. So at least one timetable places every
// course, and a run that leaves one out has only itself to blame.

#include <cstdint>
#include <vector>

#include "solver/modele/ModelePlacement.h"

namespace zem::generateur {

struct TTailleEcolePlacable {
  std::uint32_t Professeurs = 0;
  std::uint32_t Classes = 0;
  std::uint32_t Salles = 0;
  // Hours of each class in the week (at most the places of the week).
  std::uint32_t HeuresParClasse = 0;
  // One course in this many lasts two places; one in this many is a
  // fortnight course (0: none).
  std::uint32_t UnSurDouble = 4;
  std::uint32_t UnSurQuinzaine = 0;
  // Unavailabilities of each teacher.
  std::uint32_t IndisponibilitesParProfesseur = 2;
  // The school sets a share of every kind of rule, each as its drawn
  // timetable keeps it: half-board with two lunch services (the drawing
  // leaves every class and teacher one of them free each day), daily maxima
  // of a third of the teachers and classes, guaranteed free days and
  // half-days of half the teachers, "not on the same day" between two
  // subjects of half the classes, and two sites (rooms alternating between
  // them, site changes limited to what the drawn days need). Off, the school
  // and its drawing are those of the witness runs.
  bool ToutesLesRegles = false;
  // A subject at most once a day in a class's drawn timetable, as a school
  // brought in through the import must keep it (the import sets that rule
  // for every subject of every class); on with every rule. Only the
  // subjects drawn change.
  bool UneMatiereParJour = false;
  // The grid: days, and places a day at one place an hour (with every rule,
  // the lunch services are places 4 and 5 of the day).
  std::int32_t Jours = 5;
  std::int32_t PlacesParJour = 8;
  // Classes split into groups shared with other classes, as in a school
  // whose classes are the cells of its divisions: the classes go by four
  // into divisions, each a group holding them, its four classes two by two
  // along two splits (a language, an option). At each place drawn for a
  // division, either one course takes its four classes, linked to its group
  // and to each class as the import links a group given with its classes,
  // or each half of one of its splits takes a course of its two classes;
  // one half course in UnSurPartage (0: none) also takes the same half of
  // another division free at that place (a course of classes of two
  // divisions). HeuresParClasse is then the hours each division draws. Off,
  // every class is drawn alone, as before.
  bool Divisions = false;
  std::uint32_t UnSurPartage = 3;
};

// A collège of 25 teachers and 12 classes; a lycée of 160 teachers and 90
// classes (about 2,500 courses); a small school for quick tests.
TTailleEcolePlacable CollegePlacable();
TTailleEcolePlacable LyceePlacable();
TTailleEcolePlacable PetiteEcolePlacable();

struct TEcolePlacable {
  TModelePlacement Modele;
  // The drawn timetable: the place of each course (the places of the week
  // for none) and its week kind.
  std::vector<std::int32_t> PlacesTirees;
  std::vector<std::uint8_t> PeriodesTirees;
  // The weeks the engine evaluates: a week A and a week B.
  TSemaines SemainesEvaluees = 0;
};

// On the size's grid (5 days of 8 places unless it says otherwise), one
// place an hour; indexed.
TEcolePlacable EcolePlacable(const TTailleEcolePlacable& taille, std::uint64_t graine);

// A rule between two subjects of a class as the base records it: twice,
// once each way, unless it is a succession (one way only) or between a
// subject and itself.
void AjouterRegleMatieres(TModelePlacement& modele, const TContrainteMatiereModele& regle);

// The same school with every course unplaced and made unavailable, by a
// hard unavailability of its own, everywhere but the place and the weeks
// the timetable given (a placed model of that school) gives it; every
// course the timetable leaves unplaced is made unavailable everywhere. A
// run on it can only rebuild that timetable.
TEcolePlacable EcoleEpinglee(const TEcolePlacable& ecole, const TModelePlacement& emploiDuTemps);

}  // namespace zem::generateur

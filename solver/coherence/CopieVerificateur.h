#pragma once
// The copy of a base the coherence checker works on, made from the engine's
// model of that base: the one model each base keeps, read from its tables
// once and kept current, holds what the checker reads (the names and the
// order of the resources by name, each link's own subject and record
// number, the courses taught together, the periods of each calendar, the
// weeks displayed). Making the copy reads no table.

#include <array>
#include <memory>
#include <string>

#include "solver/coherence/ModeleVerificateur.h"
#include "solver/modele/ModelePlacement.h"

namespace zem::CopieVerificateur {

// The texts the program shows for what the model holds as numbers: the
// names of the genres of resources, and the label of each choice of the
// weeks of a fortnight course (0 to 3; the last one for any other value).
struct TTextes {
  std::array<std::string, 5> NomsGenres;
  std::array<std::string, 4> LibellesChoixSemaine;
};

// The checker's copy of the base the model was read from: the teachers,
// classes and rooms in the order of their names (the default records left
// out), the courses and their links in record order, each owner's
// unavailabilities in the order of the availability table's owner index
// (soft ones first), and the occupation rate of every resource.
std::shared_ptr<TBaseVerification> DuModele(const TModelePlacement& modele, const TTextes& textes);

// The occupation rate of each teacher, class and room of the copy over the
// weeks displayed that are not holidays: the places its teaching courses
// take a week over the places it has free a week, in percent. The model
// gives the holiday weeks, the lunch services and the room groups.
void CalculerTauxOccupation(TBaseVerification& base, const TModelePlacement& modele);

}  // namespace zem::CopieVerificateur

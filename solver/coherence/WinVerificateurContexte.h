#pragma once
// What the objects of the coherence checker's model need of the checker
// that runs them: the copy of the base, its parameters, its zones, the
// failures it keeps, and the diagnosis of a split. The failure record
// itself (TVEchec) and the rule numbering live here too.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/coherence/ModeleVerificateur.h"
#include "solver/coherence/ReglesVerificateur.h"

namespace zem {

// Genres in failures: a course stands as genre 1.
inline constexpr std::uint8_t GenreCoursVerif = 1;

// Step codes.
enum : std::uint8_t {
  EtapeAucune = 0,
  EtapeOccupation = 1,
  EtapeServices = 2,
  EtapeEquipes = 3,
  EtapeCours = 4,
  EtapeMatieres = 5,
};

// A sorted list of record numbers without duplicates.
using TIndices = std::vector<std::uint32_t>;
inline void AjouterIndice(TIndices& liste, std::uint32_t valeur) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
  if (it == liste.end() || *it != valeur) liste.insert(it, valeur);
}

struct TVEchec {
  TVEchec(TRegles regles, std::uint8_t etape)
      : Regles(regles),
        ReglesPrincipales(regles & ~Regles::Details),
        Categories(Regles::Categories(regles)),
        Etape(etape) {}

  TRegles Regles = 0;
  // The rules without the details 7 to 11.
  TRegles ReglesPrincipales = 0;
  std::int32_t Categories = 0;
  std::uint8_t Etape = 0;
  std::uint8_t GenreRessource = 0;
  // The genre of RessourcesAssociees; 1 when there are none.
  std::uint8_t GenreAssocie = GenreCoursVerif;
  std::uint32_t Ressource = 0;
  std::uint32_t NombreDOccurences = 1;
  std::int32_t Position = -1;
  TSemaines Semaines = 0;
  std::int32_t IndiceDomaine = -1;
  // 0 first week only, 1 second week only, 2 every week, 3 either week.
  std::uint8_t TypeSemaine = 2;
  std::int32_t IndiceFrequence = -1;
  // Places to place and not placed; courses of every week count twice.
  std::int32_t DureeAPlacer = 0;
  std::int32_t DureeNonPlacee = 0;
  std::uint32_t PoidsNonPlace = 0;
  // The free room estimated after the greedy placement.
  std::uint32_t DureeEncorePlacable = 0;
  TIndices Cours;
  TIndices PartiesDeClasse;
  TIndices RessourcesAssociees;
  TIndices ContraintesMatieres;
  TIndices Matieres;
  // Not placed, per measure (0 places, 1 weighted places) and week kind.
  std::uint32_t DureesNonPlacees[2][4] = {};
  std::uint32_t DureesAPlacer[4] = {};
};

class TVZones;
class TVRessource;
struct TVTypeFrequenceDomaine;

class TVContexte {
 public:
  virtual ~TVContexte() = default;
  virtual const TBaseVerification& Base() const = 0;
  virtual TVZones& Zones() = 0;
  virtual TVEchec& CreerEchec(TRegles regles) = 0;
  // The last failure kept, nullptr when none.
  virtual const TVEchec* DernierEchec() const = 0;
  virtual void SupprimerDernierEchec() = 0;
  virtual void OublierEchecs() = 0;
  virtual std::size_t NombreEchecs() const = 0;
  // Takes the last failure out of the pool (nullptr when none), and puts one
  // back as the last.
  virtual std::unique_ptr<TVEchec> PrendreDernierEchec() = 0;
  virtual void RemettreEchec(std::unique_ptr<TVEchec> echec) = 0;
  // The rank of the element under check in its step.
  virtual std::int32_t Indice() const = 0;
  // The weight limit of rule 33 (day), 34 (morning) or 35 (afternoon), in
  // places; false when there is none.
  virtual bool PoidsMaximal(int regle, std::uint32_t& limite) const = 0;
  // The break of the morning (0) or the afternoon (1): its place in the day, 0 for none.
  virtual std::uint32_t Recreation(int moitie) const = 0;
  virtual std::uint32_t DebutMidi() const = 0;
  virtual std::uint32_t FinMidi() const = 0;
  virtual std::uint32_t DemiJourneesTravaillees() const = 0;
  virtual std::uint32_t JoursComplets() const = 0;
  // Runs the capacity tests of one split in the order that leaves the
  // simplest explanation last; true when the split is coherent.
  virtual bool Diagnostiquer(TVTypeFrequenceDomaine& split, TVRessource& ressource) = 0;
};

}  // namespace zem

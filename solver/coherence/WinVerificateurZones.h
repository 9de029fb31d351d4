#pragma once
// The half-day zones of the coherence checker and its capacity test.
//
// The capacity test does not place courses on the places of the week: it
// places them greedily into half-days (zones), each as long as the day grid
// and the midday window make it, under the rule families active for the
// test. Zone index = day × 2 + half (0 morning, 1 afternoon). The per-zone
// state is fixed arrays of 16 entries: zones 0 to 13 (7 days at most),
// entries 14 and 15 counting mornings and afternoons; a grid of more days
// is refused when the zones are built (Initialiser answers false), never
// written past.
//
// Two capacity units place the courses, one per week of a fortnight: a
// course of the first week only goes to unit 0, of the second week only to
// unit 1, of every week to both at once, of either week to unit 0 and else
// unit 1.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "solver/coherence/ModeleVerificateur.h"
#include "solver/coherence/ReglesVerificateur.h"
#include "solver/coherence/WinVerificateurContexte.h"

namespace zem {

class TVContexte;

// "No limit" in the limits and capacities of the test.
inline constexpr std::uint32_t SansLimite = std::numeric_limits<std::uint32_t>::max();
inline constexpr int NombreEntreesZones = 16;
inline constexpr int DerniereZonePossible = 13;
inline constexpr int ZoneVide = 16;

using TParZone = std::array<std::uint32_t, NombreEntreesZones>;

// A course of a resource as the test sees it.
struct TVCours {
  std::uint32_t Numero = 0;
  std::int32_t Duree = 0;
  std::uint8_t Periode = SemaineAB;
  std::uint8_t ChoixSemaine = 3;
  std::uint32_t Poids = 1;
  TSemaines Semaines = 0;
  // The part of a class through which it reaches the resource; 0 when direct.
  std::uint32_t PartieDeClasse = 0;
  // The subject it teaches to the resource.
  std::uint32_t Matiere = 0;
  // Its rank among the courses of its resource.
  std::uint32_t Rang = 0;
  const TCoursVerif* Source = nullptr;

  // 0 first week only, 1 second week only, 2 every week, 3 either week.
  std::uint8_t TypeSemaine() const {
    if (Periode == SemaineAB) return 2;
    if (ChoixSemaine == 1) return 0;
    if (ChoixSemaine == 2) return 1;
    return 3;
  }
  std::uint8_t ClasseTri() const {
    if (Periode == SemaineAB) return 4;
    if (ChoixSemaine == 3) return 1;
    if (ChoixSemaine == 1) return 3;
    return 2;
  }
  std::uint32_t DureeMesure(int mesure) const {
    return mesure == 0 ? static_cast<std::uint32_t>(Duree)
                       : static_cast<std::uint32_t>(Duree) * Poids;
  }
};

// Ordering of a course list: bit 32 of the flags compares the weighted
// durations first, bit 16 leaves out the second look at the sort class.
bool CoursAvant(const TVCours& a, const TVCours& b, std::uint32_t drapeaux);

// The places blocked for the test, per week of the fortnight (0 or 1).
struct TOccupationTest {
  std::vector<std::uint8_t> Bloquee[2];
  void Allouer(std::size_t places) {
    Bloquee[0].assign(places, 0);
    Bloquee[1].assign(places, 0);
  }
};

// One split of a week domain: its courses (list 0 by places, list 1 by
// weighted places) and what it blocks.
struct TVTypeFrequenceDomaine {
  std::uint8_t Genre = 2;
  std::vector<const TVCours*> Listes[2];
  std::uint32_t DureesAPlacer[2][4] = {};
  TOccupationTest Occupation;
  TSemaines Semaines = 0;
  std::int32_t IndiceDomaine = -1;
  std::int32_t IndiceFrequence = 0;
};

// The subject constraints a test applies (the subject step): for each
// course of the list (by its rank), the subjects under test it teaches, and
// the constraints under test.
struct TVCoucheMatieres {
  std::vector<std::vector<std::uint32_t>> MatieresDuCours;
  std::vector<TContrainteMatiereVerif> Contraintes;
};

// What the capacity test asks of the resource it tests.
class TVSujetTest {
 public:
  virtual ~TVSujetTest() = default;
  // The limit of a rule (and detail): false when there is none.
  virtual bool Limite(int regle, int detail, std::uint32_t& valeur) const = 0;
  virtual std::uint32_t NombreDOccurences() const = 0;
  virtual std::uint32_t TauxOccupation() const = 0;
  virtual void CompleterEchec(TVEchec& echec) const = 0;
  // The subject constraints of the test; none outside the subject step.
  virtual const TVCoucheMatieres* Matieres() const { return nullptr; }
  // The children of one parent are placed together in one half-day.
  virtual bool GroupesDeFreres() const { return false; }
};

struct TVZone {
  std::uint32_t Jour = 0;
  std::uint8_t Moitie = 0;
  std::uint8_t Travaillee = 0;
  std::uint32_t Capacites[3] = {};
  std::uint32_t LongueursBase[3] = {};
  std::uint32_t Bloquees[2] = {};
  std::uint8_t Fixe = 0;
};

// The context of a zone comparison: the unit whose blocked places count,
// the row (1: blocked places deducted) and the limits that cut capacities
// (morning, afternoon, day).
struct TParamTri {
  int Unite = 0;
  int Rangee = 0;
  std::uint32_t Limites[3] = {SansLimite, SansLimite, SansLimite};
};

class TVUniteDeCalculPlacementZonal;

class TVZones {
 public:
  explicit TVZones(TVContexte& verificateur);
  ~TVZones();

  // Builds the zones of the base; false when its grid has more than 7
  // days or more places a day than a zone length can say.
  bool Initialiser(const TBaseVerification& base);

  std::int32_t DerniereZone() const { return derniereZone_; }
  std::uint32_t PlusPetiteCapacite() const { return plusPetiteCapacite_; }
  const TVZone& Zone(int indice) const { return zones_[static_cast<std::size_t>(indice)]; }
  // The base order of the zones (padded with 16).
  const std::array<std::int32_t, NombreEntreesZones>& Ordre() const { return ordre_; }
  const std::array<TParZone, 2>& SalleJour() const { return salleJour_; }

  // The blocked places of each zone for the split's occupation.
  void PreparerZones(const TOccupationTest& occupation);
  // The capacity test of a split under rules R; R' the effective rules.
  // True when every course fits (or the failure only comes from the
  // greedy order).
  bool Tester(TRegles regles, TVTypeFrequenceDomaine& split, const TVSujetTest& sujet,
              TRegles& effectives);

  // Zone order under flags (1 always, 2 row 1, 4 limited, 8 by whole days).
  std::array<std::int32_t, NombreEntreesZones> Trier(std::uint32_t drapeaux,
                                                     const TParamTri* param) const;
  // Capacities used by the sorting and the estimates.
  std::uint32_t Capacite(int zone, const TParamTri* param, bool jour) const;
  std::uint32_t CapaciteJour(int zone, const TParamTri* param) const;

  TVContexte& Verificateur() { return verificateur_; }

 private:
  friend class TVUniteDeCalculPlacementZonal;
  bool MoitiePreferee(int zone, const TParamTri* param) const;
  std::uint32_t Part(int zone, const TParamTri* param) const;
  int Comparer(int a, int b, std::uint32_t drapeaux, const TParamTri* param) const;
  void CompleterEchec(TVEchec& echec, const TVTypeFrequenceDomaine& split, int mesure) const;
  void CombinerDeuxJours();

  TVContexte& verificateur_;
  // The place of the day where the mornings end when the midday window
  // does not split the day otherwise.
  std::uint32_t milieu_ = 0;
  std::array<TVZone, NombreEntreesZones> zones_{};
  std::int32_t derniereZone_ = DerniereZonePossible;
  std::uint32_t plusPetiteCapacite_ = SansLimite;
  std::uint32_t placesParJour_ = 0;
  std::uint32_t nombreJours_ = 0;
  std::array<TParZone, 2> salleJour_{};
  std::array<std::int32_t, NombreEntreesZones> ordre_{};
  std::unique_ptr<TVUniteDeCalculPlacementZonal> unites_[2];
  // The sets of worked days two by two apart that no worked day can join
  // (bit d for day d), eight at most.
  std::vector<std::uint8_t> combinaisons_;

 public:
  const std::vector<std::uint8_t>& CombinaisonsDeuxJours() const { return combinaisons_; }
};

// A whole day for a course placed across its midday boundary.
struct TVZoneJournee {
  int Matin = 0, ApresMidi = 0;
  std::uint32_t Capacite[2] = {};
  std::uint32_t CapaciteJour = 0;
  std::uint32_t Reste[2] = {};
  std::uint32_t ResteJour = 0;
};

class TVUniteDeCalculPlacementZonal {
  friend class TVZones;

 public:
  TVUniteDeCalculPlacementZonal(TVZones& zones, int unite);
  void DefinirPartenaire(TVUniteDeCalculPlacementZonal* partenaire) { partenaire_ = partenaire; }

  // Unit 0 prepares both units for rules R; true when there is nothing to
  // test. R' the rules left once those without a limit are removed.
  bool PreparerUnite(TRegles regles, TVTypeFrequenceDomaine& split, const TVSujetTest& sujet,
                     TRegles& effectives);
  // Places the courses of the list not placed yet; the number placed.
  std::int32_t PlacerListe();
  // The free room the placement left, by the estimate.
  std::uint32_t EstimerPlaceLibre() const;
  void ReporterNonPlaces(TVEchec& echec) const;
  // Starts a new occurrence of the resource: nothing placed in the zones.
  void ViderZones();

  const std::vector<const TVCours*>& Liste() const { return liste_; }
  bool EstPlace(std::uint32_t rang) const { return places_.count(rang) != 0; }
  std::int32_t NombrePlaces() const { return nombrePlaces_; }
  int Mesure() const { return poidsActifs_ ? 1 : 0; }

 private:
  void Reinitialiser();
  void CalculerOrdre(TRegles regles);
  bool TientDemiJournee(int zone, const TVCours& cours) const;
  // The places and limits of a half-day for a duration and its weight.
  bool TientPlaces(int zone, std::uint32_t duree, std::uint32_t poids) const;
  void MarquerPlace(const TVCours& cours);
  // The courses of the list whose subjects a constraint of two days names,
  // in the order they are tried (the subject step).
  std::vector<const TVCours*> CoursDeuxJours() const;
  // Places those courses with only the days of a set open (bit d for day d).
  void PlacerRestreint(const std::vector<const TVCours*>& cours, std::uint8_t jours);
  static constexpr std::uint8_t TousLesJours = 0xFF;
  bool JourPermis(int zone) const { return (joursPermis_ >> JourDe(zone) & 1) != 0; }
  static int JourDe(int zone) { return zone >> 1; }
  void RelancerSiJoursLibres();

  // The children of one parent among the courses of the list, placed
  // together in one half-day (the subject step).
  struct TGroupe {
    std::vector<const TVCours*> Cours;
    // The parent's duration; 0 when unknown.
    std::uint32_t DureePere = 0;
  };
  void FormerGroupes(bool freres);
  bool PlacerGroupe(const TGroupe& groupe);
  void PoserDemiJournee(int zone, std::uint32_t duree, std::uint32_t poids, bool& pleine);
  bool TientJournee(int jour, const TVCours& cours, TVZoneJournee& journee);
  void PoserJournee(int moitieDepart, const TVCours& cours, TVZoneJournee& journee,
                    std::uint32_t parts[2]);
  void PartsJournee(int moitieDepart, std::uint32_t duree, const TVZoneJournee& journee,
                    std::uint32_t parts[2]) const;
  void EffacerSalleJour(int jour);
  bool PlacerDemiJournee(int zone, const TVCours& cours, bool& pleine);
  bool PlacerJournee(int jour, int moitieDepart, const TVCours& cours);
  bool PlacerCours(const TVCours& cours);
  bool ATraverse(const TVCours& cours) const;
  bool SalleJourPour(int zone, const TVCours& cours) const;
  std::uint32_t CapaciteEstimee(int zone) const;

  // The occupation of a subject in this unit.
  struct TOccupationMatiere {
    TParZone Duree{}, Nombre{};
    std::array<std::uint8_t, NombreEntreesZones> Interdite{};
    std::uint32_t MaxDemiJournee[2] = {SansLimite, SansLimite};
    std::uint32_t MaxJour = SansLimite;
  };
  bool TientMatieres(int zone, const TVCours& cours, bool journee) const;
  void PoserMatieres(int zone, const TVCours& cours, std::uint32_t duree, bool journee);
  const std::vector<std::uint32_t>* MatieresDuCours(const TVCours& cours) const;

  TVZones& zones_;
  int unite_;
  const TVCoucheMatieres* matieres_ = nullptr;
  std::map<std::uint32_t, TOccupationMatiere> occupationsMatieres_;
  std::vector<TGroupe> groupes_;
  std::map<std::uint32_t, std::size_t> groupeDuCours_;
  std::uint8_t joursPermis_ = TousLesJours;
  TVUniteDeCalculPlacementZonal* partenaire_ = nullptr;
  std::vector<const TVCours*> liste_;
  std::set<std::uint32_t> places_;
  std::int32_t nombrePlaces_ = 0;
  std::array<std::int32_t, NombreEntreesZones> ordre_{};
  std::int32_t debut_ = 0;
  TRegles regles_ = 0;
  bool poidsActifs_ = false;
  std::int32_t declencheurJoursLibres_ = -1;
  bool compterBloquees_ = false;
  TParZone duree_{}, poids_{}, nombre_{};
  std::array<TParZone, 2> salleJour_{};
  std::uint32_t limitesPoids_[3] = {SansLimite, SansLimite, SansLimite};
  std::uint32_t maxima_[3] = {SansLimite, SansLimite, SansLimite};
  std::uint32_t maxDemiJournees_[2] = {SansLimite, SansLimite};
  bool uneDemiJourneeParJour_ = false;
  std::uint32_t demiJoursLibres_ = 0;
  std::uint32_t joursLibres_ = 0;
  std::uint32_t demiJourneesUtilisees_ = 0, joursUtilises_ = 0;
  std::uint32_t maxDemiJourneesLibres_ = 0;
};

}  // namespace zem

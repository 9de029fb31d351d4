#pragma once
// What the room-group display shows of one room group and what it changes:
// the group's members in their order (with a row for each room the group
// lacks when more of its courses meet at a place than its members give
// occurrences), the rooms that could join it (totally free, partially
// occupied), the teachers and classes whose courses should keep one room in
// their priority order; adding, removing and reordering members, reordering
// priorities, and the distribution of the group's courses among its rooms.
// Every change goes through the tables' own routines, so that their rules
// apply and the journal can take it back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Ensemble.h"
#include "solver/modele/Semaines.h"

namespace zem {

class TZemAnnuelRessource;
class TRepartiteurSalles;
class TSolutionRepartition;

// A row of one of the lists: a room (or a teacher, a class) and its order.
struct TLigneGroupeSalles {
  std::uint32_t Cle = 0;
  std::int32_t Ordre = 0;
};
using TListeGroupeSalles = std::vector<TLigneGroupeSalles>;

class TInfosAffichageSalleGestionGroupe {
 public:
  // The lists, as selection bits of the rebuilds.
  enum : std::uint8_t {
    ListeLibres = 1,
    ListePartielles = 2,
    ListeDuGroupe = 4,
    ListeProfesseurs = 8,
    ListeClasses = 16,
  };
  // What changed, for Reconstruire.
  enum TEvenement : std::uint8_t {
    Tout = 0,
    FiltreSalles = 1,
    SallesAjoutees = 2,
    SallesRetirees = 3,
    OrdreMembres = 4,
    OrdrePriorites = 5,
    FiltreCours = 6,
  };
  // The directions of a move: before a target row, one place down, one up.
  enum TDirection : std::uint8_t { VersCible = 0, VersLeBas = 1, VersLeHaut = 2 };
  // The genres of the priorities.
  static constexpr std::uint8_t GenreProfesseurs = 0, GenreClasses = 2;

  TInfosAffichageSalleGestionGroupe(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                                    bool coursExtraitsSeuls, std::uint8_t genrePrioritaire,
                                    bool sallesExtraitesSeules, bool renumeroter);
  ~TInfosAffichageSalleGestionGroupe();
  TInfosAffichageSalleGestionGroupe(const TInfosAffichageSalleGestionGroupe&) = delete;
  TInfosAffichageSalleGestionGroupe& operator=(const TInfosAffichageSalleGestionGroupe&) = delete;

  std::uint32_t Groupe = 0;
  std::uint8_t GenrePrioritaire = GenreProfesseurs;
  std::uint32_t SiteGroupe = 0;
  std::int32_t CapaciteGroupe = 0;
  bool SallesExtraitesSeules = false;
  bool CoursExtraitsSeuls = false;
  TListeGroupeSalles SallesDuGroupe, SallesTotalementLibres, SallesPartiellementOccupees,
      PrioritesProfesseurs, PrioritesClasses;
  std::int32_t NombreDOccurencesGroupe = 0;
  std::int32_t MaxOccupationAnnee = 0;
  std::int32_t MaxOccupation = 0;
  std::int32_t SallesManquantes = 0;
  std::int32_t OccurrencesAffectees = 0;
  std::int32_t NombreDeSalles = 0;
  std::uint32_t SalleParDefaut = 0;
  std::vector<std::uint32_t> ProfesseursDuGroupe, ClassesDuGroupe;
  TypeDomaineHebdomadaire Semaines;

  // The lists again after a change (an error leaves them as they were and
  // answers false).
  bool Reconstruire(TEvenement evenement);

  // The priority list of the current genre.
  const TListeGroupeSalles& Priorites() const {
    return GenrePrioritaire == GenreClasses ? PrioritesClasses : PrioritesProfesseurs;
  }
  // The key of a row from 1 (0 outside the list); the row of a key (0: none).
  static std::uint32_t Cle(const TListeGroupeSalles& liste, int ligne);
  static int Ligne(const TListeGroupeSalles& liste, std::uint32_t cle);
  // A row of the group list stands for a room the group lacks.
  bool EstLigneManquante(int ligne) const { return Cle(SallesDuGroupe, ligne) == SalleParDefaut; }

  // Whether rooms may be added: 0 yes, 1 their occurrences overflow the
  // group's, 2 the group has a single occurrence.
  int RefusAjout(const std::vector<std::uint32_t>& salles) const;
  // The rooms made members before the target row (0: after the last); the
  // number refused (a room the group cannot take).
  int AjouterSalles(std::vector<std::uint32_t> salles, int ligneCible);
  // The rooms no longer members; the others renumbered from 1.
  void RetirerSalles(const std::vector<std::uint32_t>& salles);
  // The selected rows moved; the rows they stand at afterwards.
  std::vector<int> DeplacerSalles(TDirection direction, const std::vector<int>& lignes,
                                  int ligneCible);
  std::vector<int> DeplacerPriorites(TDirection direction, const std::vector<int>& lignes,
                                     int ligneCible);
  // Whether some selected row may move one place that way (a missing-room
  // row of the group list never counts).
  bool PeutDeplacer(const TListeGroupeSalles& liste, const std::vector<int>& lignes,
                    TDirection direction) const;
  // The resources of the current priority list in row order.
  std::vector<std::uint32_t> ListePrioritaire() const;

  // The filters changed.
  void DefinirSallesExtraitesSeules(bool valeur);
  void DefinirCoursExtraitsSeuls(bool valeur);

 private:
  void ConstruireGrilles();
  void MettreAJourRessources();
  void ConstruireSallesDuGroupe();
  void ConstruireSallesLibres();
  void ConstruirePriorites();
  TListeGroupeSalles& ListeDuGenre() {
    return GenrePrioritaire == GenreClasses ? PrioritesClasses : PrioritesProfesseurs;
  }

  // The group's courses of the year, and those that count (the extracted
  // ones when asked; else the same grid).
  std::unique_ptr<TZemAnnuelRessource> OccupationGroupe, OccupationExtraits;
  const TZemAnnuelRessource& OccupationCoursRetenus() const {
    return OccupationExtraits ? *OccupationExtraits : *OccupationGroupe;
  }
};

namespace WinAffSalleGestionGroupe {

// A room's name; with its occurrences when above one, as the lists show it;
// its occupation over the weeks as a duration.
std::string NomDeLaSalle(std::uint32_t salle);
std::string NomSalle(std::uint32_t salle);
std::string TexteOccupationSalle(std::uint32_t salle, const TypeDomaineHebdomadaire& semaines);

// The distribution of a group's courses among its rooms.
struct TRepartition {
  // Why it cannot start: 0 it can, 1 no course to distribute in the weeks,
  // 2 the enclosing group (Englobant) has some still.
  int Refus = 0;
  std::uint32_t Englobant = 0;
  // The weeks asked (those shown that the search looks at), those solved,
  // whether a search answered, and the solution of the last one.
  TSemaines Demandees = 0;
  TSemaines Resolues = 0;
  bool Reponse = false;
  std::unique_ptr<TSolutionRepartition> Solution;
};
TRepartition PeutRepartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                          bool extraits);
// Up to five searches, each allowing more than the last, until one solves
// every week asked.
void Repartir(TRepartiteurSalles& repartiteur, std::uint32_t groupe, bool extraits,
              TRepartition& repartition);
// The names of the periods, each once in record order, whose weeks all lie
// within the weeks, joined with ", ".
std::string PeriodesCouvertes(TSemaines semaines);

}  // namespace WinAffSalleGestionGroupe
}  // namespace zem

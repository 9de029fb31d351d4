#pragma once
// Why places are impossible, as an evaluation found it: per place and week,
// the reasons (and up to two causes per reason), in general, over ranges of
// places, for the course itself and for each resource met, so that the grids
// can show why a place is forbidden, the resolution can judge whether moving
// other courses could help, and the permutations can judge a swap.
//
// Reasons 0 to 53; reason 0 and a week set that misses the diagnostic's
// weeks are never recorded. A diagnostic is emptied by raising a generation
// number: a place's record is zeroed when it is next written, so that
// preparing the diagnostics of a new evaluation costs next to nothing, and
// an evaluation without diagnostics pays nothing at all (the value table
// holds none).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/modele/ModelePlacement.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/CustomDiagnostics.h"

namespace zem {

class TContexteContraintes;

// The number of reasons a diagnostic records (0 to 53).
inline constexpr int NombreRaisonsDiagnostic = 54;

// A cause of a reason at a place: two identifiers (the pair is empty when
// Cause is 0).
struct TCauseDiagnostic {
  std::int32_t Cause = 0;
  std::int32_t Detail = 0;
  friend constexpr bool operator==(const TCauseDiagnostic&, const TCauseDiagnostic&) = default;
};
// The first two distinct causes of every reason at a place.
using TCausesPlace = std::array<std::array<TCauseDiagnostic, 2>, NombreRaisonsDiagnostic>;

// The reasons of every place of the week (plus one place standing for no
// place) over one week set.
class TDiagnostic {
 public:
  TDiagnostic(int nombrePlaces, TSemaines semaines);

  TSemaines Semaines() const { return Semaines_; }
  int NombrePlaces() const { return NombrePlaces_; }
  // Every place emptied.
  void Vider();
  // The weeks (cut to the diagnostic's) added to the reason at the place,
  // and the cause kept.
  void NoterRaison(TSemaines semaines, int place, int raison, std::int32_t cause,
                   std::int32_t detail);
  // The first pair takes the cause when empty; else the second when empty
  // and the cause differs from the first; a third cause is dropped.
  void NoterCause(int raison, int place, std::int32_t cause, std::int32_t detail);
  // The reasons whose weeks at the place meet the weeks.
  TRaisons Raisons(TSemaines semaines, int place) const;
  // The weeks of a reason at the place.
  TSemaines SemainesRaison(int raison, int place) const;
  void CopierCauses(int place, TCausesPlace& destination) const;
  // The place's record replaced by the reasons for the weeks, without cause.
  void RemplacerPlace(TSemaines semaines, int place, TRaisons raisons);
  // Reused for new weeks, emptied.
  void Reprendre(TSemaines semaines);

 private:
  // A place's record. Only the reasons of Presentes have their weeks, and
  // only those of AvecCauses their causes: the other cells are stale and
  // are cleared when first written, so that emptying a record touches two
  // words.
  struct TPlace {
    std::uint32_t Generation = 0;
    TRaisons Presentes = 0;
    TRaisons AvecCauses = 0;
    std::array<TSemaines, NombreRaisonsDiagnostic> Raisons;
    TCausesPlace Causes;
  };
  const TPlace* Lire(int place) const;
  TPlace* Ecrire(int place);

  TSemaines Semaines_;
  int NombrePlaces_;
  std::uint32_t Generation_ = 1;
  std::vector<TPlace> Places_;
};

// The diagnostics of one evaluation of a course: entry 0 every reason
// recorded, entry 1 the reasons recorded over ranges of places, entry 2 the
// course's own, and from entry 3 one per resource (genre and number) in the
// order they were met, without gaps. The table of entries grows by ten.
class TDiagnostics : public TCustomDiagnostics {
 public:
  static constexpr int EntreeGenerale = 0;
  static constexpr int EntreePlages = 1;
  static constexpr int EntreeCours = 2;
  static constexpr int PremiereEntreeRessource = 3;

  // The places of the week are given; the model tells the class of a part of
  // a class (none: a part's reasons stay its own).
  TDiagnostics(int nombrePlacesSemaine, TSemaines semaines,
               const TModelePlacement* modele = nullptr);

  TSemaines Semaines() const { return Semaines_; }
  int NombrePlaces() const { return NombrePlaces_; }
  int NombreBlocs() const { return NombreBlocs_; }
  int NombreEntrees() const { return NombreBlocs_ * 10 + 1; }
  int Curseur() const { return Curseur_; }
  // The resource entries in use.
  int NombreRessources() const;
  std::uint8_t GenreEntree(int entree) const;
  std::uint32_t RessourceEntree(int entree) const;
  // The diagnostic of an entry in use; nullptr otherwise.
  const TDiagnostic* DiagnosticEntree(int entree) const;

  // For the evaluation of the context's course: the resource entries freed,
  // the three first emptied, and reason 53 at the last Duree - 1 places of
  // every day, in general and for the course.
  void Reinitialiser(const TContexteContraintes& contexte) override;
  // The diagnostic of a resource; with creer, a new entry when it has none.
  TDiagnostic* ObtenirDiagnostic(std::uint8_t genre, std::uint32_t ressource, bool creer) const;
  void NoterRaisonSemaine(int semaine, int place, int raison, bool parRessource, std::int32_t cause,
                          std::int32_t detail) override;
  void NoterRaisonSemaines(TSemaines semaines, int place, int raison, bool parRessource,
                           std::int32_t cause, std::int32_t detail) override;
  void NoterRaisonPlaces(TSemaines semaines, int premierePlace, int dernierePlace,
                         int raison) override;

  // The reasons of entry 0, 1 or 2 at the place.
  TRaisons LireRaisons(TSemaines semaines, int place, int indice) const;
  TRaisons LireRaisonsRessource(std::uint8_t genre, std::uint32_t ressource, TSemaines semaines,
                                int place) const;
  TRaisons LireRaisonsEtCausesRessource(std::uint8_t genre, std::uint32_t ressource,
                                        TSemaines semaines, int place, TCausesPlace& causes) const;
  // The union over every resource, over the rooms, over the other resources.
  TRaisons RaisonsDesRessources(TSemaines semaines, int place) const;
  TRaisons RaisonsDesSalles(TSemaines semaines, int place) const;
  TRaisons RaisonsDesAutresRessources(TSemaines semaines, int place) const;
  // The place's reasons of entries 0 and 2 and of every resource entry taken
  // from the same entries of another set (without causes).
  void CopierDe(const TDiagnostics& source, TSemaines semaines, int place);

 private:
  struct TEntree {
    bool Utilisee = false;
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    std::unique_ptr<TDiagnostic> Diagnostic;
  };
  // Records in the course's entry or in the current resource's (and its
  // class's, for a part of a class).
  void Noter(TSemaines semaines, int place, int raison, bool parRessource, std::int32_t cause,
             std::int32_t detail);
  bool HorsPlaceEvaluee(int place) const;
  template <class Filtre>
  TRaisons RaisonsDesEntrees(TSemaines semaines, int place, Filtre&& filtre) const;

  TSemaines Semaines_;
  int NombrePlaces_;
  mutable int NombreBlocs_ = 1;
  mutable int Curseur_ = 0;
  // Entries beyond NombreEntrees() keep their diagnostics for later use.
  mutable std::vector<TEntree> Entrees_;
  const TContexteContraintes* Contexte_ = nullptr;
  const TModelePlacement* Modele_;
};

// The reasons of one place taken from a set of diagnostics, line by line:
// lines 0 to 2 those of entries 0 to 2, then one per resource.
class TDiagnosticsUnePlace {
 public:
  struct TLigne {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    TRaisons Raisons = 0;
  };

  void Remplir(const TDiagnostics& diagnostics, TSemaines semaines, int place);
  int Nombre() const { return static_cast<int>(Lignes_.size()); }
  const TLigne& Ligne(int indice) const { return Lignes_[static_cast<std::size_t>(indice)]; }
  TRaisons RaisonsLigne(int indice) const;
  // The reasons of the resource's line; none when it has none.
  TRaisons RaisonsRessource(std::uint8_t genre, std::uint32_t ressource) const;

 private:
  std::vector<TLigne> Lignes_;
};

// What the diagnostics keep for a whole run: those of the ordinary
// evaluation of the current course, and those of the relaxed evaluation.
struct TEtatDiagnostics {
  std::unique_ptr<TDiagnostics> DiagnosticsCourant;
  std::unique_ptr<TDiagnostics> DiagnosticsAssouplis;
};

namespace WinDiagnostic {

// The reason of a kind of relaxation (1 to 29); 0 for any other.
int RaisonDAssouplissement(int genre);
// The reasons of the kinds 0 to 29 present in the mask (kind 0 gives reason 0).
TRaisons RaisonsDAssouplissements(std::uint32_t masque);

}  // namespace WinDiagnostic

}  // namespace zem

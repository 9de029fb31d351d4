#pragma once
// The values of the places of a course evaluated with relaxations: a soft
// limit that would make a place impossible first asks whether a relaxation
// of the base accepts it there, and the place is then only penalised. Every
// limit met at a place is kept there as a potential violation, so that the
// course, once placed, can record what it brings to each.
//
// Used only when the base calculates with relaxations (or the bookkeeping of
// violations is forced); otherwise the evaluation keeps its plain values,
// and nothing here runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "solver/placement/WinValeursPlaces.h"
#include "solver/placement/violations/WinAssouplissement.h"
#include "solver/placement/violations/WinViolationPotentielle.h"

namespace zem {

class TGestionViolationsBase;

namespace WinValeursPlacesAssouplies {
// The reasons a relaxation may lift: 4 to 19, 21 to 28, 33 to 38 and 40.
bool EstRaisonAssouplissable(int raison);
}  // namespace WinValeursPlacesAssouplies

// What the relaxation decided of some weeks at a place.
struct TPrevisionAssouplissement {
  std::int32_t Penalite = 0;
  TSemaines Impossibles = 0;
  TSemaines Assouplies = 0;
};

class TValeursPlacesAssouplies;

// The counters of a rule applied with relaxations: each place and week has
// its own threshold, which a relaxation lowers by the excess it accepts
// there, so that the counter may reach that excess and no more. A week
// refused once at a place stays refused for the evaluation.
class TValeursIntermediairesAssouplies : public TValeursIntermediaires {
 public:
  explicit TValeursIntermediairesAssouplies(TValeursPlacesAssouplies* proprietaire);

  TValeursPlacesAssouplies& ValeursPlaces() const;
  // Lent again: every threshold 1, nothing refused, no relaxation.
  void Reinitialiser();

  std::int32_t Seuil(int semaine, int place) const override;
  bool DecompterEtInterdire(int semaine, int place, const TDecompte& decompte, bool parRessource,
                            int raison) override;
  bool AppliquerDecomptesCumul(int semaine, int premiere, int derniere,
                               TIdentifiantsSource source, bool parRessource, int raison,
                               const TCumulParPlace& cumul) override;
  bool CompteursRelus() const override { return true; }
  TSemaines DecompterSemainesEtInterdire(TSemaines semaines, int place, const TDecompte& decompte,
                                         bool parRessource, int raison) override;
  bool RetirerBits(int semaine, int place, std::uint32_t bits, bool parRessource,
                   int raison) override;
  TSemaines RetirerBitsSemaines(TSemaines semaines, int place, std::uint32_t bits,
                                bool parRessource, int raison) override;

  // Whether the relaxation lets the counter stay passed in the week at the
  // place (actif: the week stands violated in the recorded violation, its
  // number given, 0 for none): the threshold then lowered, else the week
  // refused.
  bool AccepterDepassement(int semaine, int place, bool actif, std::uint32_t enregistree);
  // The weeks, with those already recorded, that the relaxation accepts.
  TSemaines SemainesAcceptees(TSemaines semaines, int place, TSemaines enregistrees,
                              std::uint32_t enregistree);
  // The excesses of the counters the rule applies (those of its own
  // constraint in use for the evaluation) at the place and week, added up.
  std::int32_t ExcedentDesCompteurs(int semaine, int place) const;
  const TAssouplissement* AssouplissementTrouve() const { return Assouplissement_; }
  // Set to every place for the evaluation: the rule applies this counter.
  bool EnUsage() const { return EnUsage_; }
  TSemaines Refus(int place) const { return Refus_[static_cast<std::size_t>(place)]; }

 protected:
  void AffectationSuivie(TSemaines semaines, int place, std::int32_t valeur) override;
  void ToutesPlacesAffectees(std::int32_t valeur, TSemaines semaines) override;

 private:
  // The rule's violable told that this counter is the one being applied
  // for the time of an operation.
  template <class Operation>
  auto EnCours(Operation&& operation);

  TValeursHebdoParPlace Seuils_;
  std::vector<TSemaines> Refus_;
  const TAssouplissement* Assouplissement_ = nullptr;
  bool EnUsage_ = false;
};

class TValeursPlacesAssouplies : public TValeursPlaces {
 public:
  // The relaxation set and the bookkeeping are borrowed.
  TValeursPlacesAssouplies(const TGeometrie& geometrie, const TIndexSemaines& index,
                           TReserveVI& reserve, const TJeuDAssouplissements& jeu,
                           const TGestionViolationsBase& gestion);

  void Initialiser(TContexteContraintesCours* contexte, TCustomDiagnostics* diagnostics,
                   bool permettre, TSemaines semaines,
                   TCustomDiagnostics* diagnosticsAssouplis = nullptr) override;
  bool MarquerPlaceImpossible(int semaine, int place, TIdentifiantsSource source,
                              bool parRessource, int raison) override;
  TSemaines MarquerSemainesImpossibles(TSemaines semaines, int place, TIdentifiantsSource source,
                                       bool parRessource, int raison) override;
  void Copier(const TValeursPlaces& autre) override;
  // Relaxed counters, from a pool of their own.
  TValeursIntermediaires* ValeursIntermediaires() override;
  void ViderReserve() override;
  // Kept only for a rule whose reason can be relaxed, while the bookkeeping
  // is on (or forced).
  void DefinirViolable(TViolable* violable) override;
  TViolable* Violable() const { return Violable_; }
  bool RetientViolations() const override { return Violable_ != nullptr; }
  bool MarqueSesPlaces() const override { return true; }

  // The potential violations of a place, in the order they came.
  const TListeViolationsPotentielles& ViolationsPotentielles(int place) const;
  // A potential violation kept at a place for the weeks (of its own) among
  // those given: merged into an equal one already there, dropped (nil) when
  // no week is left. Answers the one kept.
  TViolationPotentielle* AjouterViolationPotentielle(TSemaines semaines, int place,
                                                     std::unique_ptr<TViolationPotentielle> v);
  // The place's potential violations taken from another table.
  void ReprendreViolationsPotentielles(TValeursPlacesAssouplies& autre, int place);
  // The limit being applied noted at the place, for the weeks not yet
  // impossible or relaxed there.
  void NoterViolationPotentielle(TSemaines semaines, int place) override;

  // Which of the weeks a relaxation accepts at the place, and the penalty.
  TPrevisionAssouplissement PrevoirAssouplissement(TSemaines semaines, int place);
  // The verdict a rule gives with its limit (none: the limit respected).
  TSemaines SemainesAssouplies(TSemaines semaines, const TViolationPotentielle& v, int place,
                               const TResultatAssouplissement& verdict = {}) const;

  const TJeuDAssouplissements& Jeu() const { return *Jeu_; }
  const TGestionViolationsBase& Gestion() const { return *Gestion_; }

 private:
  void LibererListes();

  const TJeuDAssouplissements* Jeu_;
  const TGestionViolationsBase* Gestion_;
  TViolable* Violable_ = nullptr;
  std::vector<TListeViolationsPotentielles> Listes_;
  std::vector<int> PlacesAvecListe_;
  TReserveVI ReserveAssouplie_;
};

}  // namespace zem

#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

#include <algorithm>
#include <utility>

#include "solver/placement/CustomDiagnostics.h"
#include "solver/placement/WinContexteContraintesCours.h"
#include "solver/placement/violations/WinGestionViolationBase.h"

namespace zem {

namespace WinValeursPlacesAssouplies {

bool EstRaisonAssouplissable(int raison) {
  return (raison >= 4 && raison <= 19) || (raison >= 21 && raison <= 28) ||
         (raison >= 33 && raison <= 38) || raison == 40;
}

}  // namespace WinValeursPlacesAssouplies

using WinValeursPlacesAssouplies::EstRaisonAssouplissable;

TValeursPlacesAssouplies::TValeursPlacesAssouplies(const TGeometrie& geometrie,
                                                   const TIndexSemaines& index,
                                                   TReserveVI& reserve,
                                                   const TJeuDAssouplissements& jeu,
                                                   const TGestionViolationsBase& gestion)
    : TValeursPlaces(geometrie, index, reserve), Jeu_(&jeu), Gestion_(&gestion) {}

void TValeursPlacesAssouplies::LibererListes() {
  if (Listes_.size() != static_cast<std::size_t>(NombrePlaces())) {
    Listes_.clear();
    Listes_.resize(static_cast<std::size_t>(NombrePlaces()));
    PlacesAvecListe_.clear();
    return;
  }
  for (const int p : PlacesAvecListe_) Listes_[static_cast<std::size_t>(p)].clear();
  PlacesAvecListe_.clear();
}

void TValeursPlacesAssouplies::Initialiser(TContexteContraintesCours* contexte,
                                           TCustomDiagnostics* diagnostics, bool permettre,
                                           TSemaines semaines,
                                           TCustomDiagnostics* diagnosticsAssouplis) {
  Violable_ = nullptr;
  TValeursPlaces::Initialiser(contexte, diagnostics, permettre, semaines, diagnosticsAssouplis);
  LibererListes();
}

void TValeursPlacesAssouplies::Copier(const TValeursPlaces& autre) {
  TValeursPlaces::Copier(autre);
  LibererListes();
}

void TValeursPlacesAssouplies::DefinirViolable(TViolable* violable) {
  Violable_ = violable != nullptr && EstRaisonAssouplissable(violable->TypeViolation()) &&
                      (Gestion_->EstActive() || Gestion_->Forcee)
                  ? violable
                  : nullptr;
}

const TListeViolationsPotentielles& TValeursPlacesAssouplies::ViolationsPotentielles(
    int place) const {
  static const TListeViolationsPotentielles aucune;
  return place >= 0 && static_cast<std::size_t>(place) < Listes_.size()
             ? Listes_[static_cast<std::size_t>(place)]
             : aucune;
}

TViolationPotentielle* TValeursPlacesAssouplies::AjouterViolationPotentielle(
    TSemaines semaines, int place, std::unique_ptr<TViolationPotentielle> v) {
  if (v == nullptr || place < 0 || place >= NombrePlaces()) return nullptr;
  v->Semaines &= semaines;
  if (v->Semaines == 0) return nullptr;
  if (Listes_.size() != static_cast<std::size_t>(NombrePlaces())) LibererListes();
  auto& liste = Listes_[static_cast<std::size_t>(place)];
  for (const auto& x : liste)
    if (x->EstEgale(*v)) {
      x->Semaines |= v->Semaines;
      return x.get();
    }
  if (liste.empty()) PlacesAvecListe_.push_back(place);
  liste.push_back(std::move(v));
  return liste.back().get();
}

void TValeursPlacesAssouplies::ReprendreViolationsPotentielles(TValeursPlacesAssouplies& autre,
                                                               int place) {
  if (place < 0 || place >= NombrePlaces()) return;
  if (Listes_.size() != static_cast<std::size_t>(NombrePlaces())) LibererListes();
  auto& liste = Listes_[static_cast<std::size_t>(place)];
  liste.clear();
  if (static_cast<std::size_t>(place) < autre.Listes_.size())
    liste = std::move(autre.Listes_[static_cast<std::size_t>(place)]);
  autre.Listes_[static_cast<std::size_t>(place)].clear();
  if (!liste.empty() &&
      std::find(PlacesAvecListe_.begin(), PlacesAvecListe_.end(), place) == PlacesAvecListe_.end())
    PlacesAvecListe_.push_back(place);
}

void TValeursPlacesAssouplies::NoterViolationPotentielle(TSemaines semaines, int place) {
  if (Violable_ == nullptr) return;
  semaines &= ~SemainesImpossiblesOuAssouplies(place);
  if (semaines == 0) return;
  TDescripteurViolation d;
  std::array<std::int32_t, 2> penalite{};
  std::int32_t reserve = 0;
  Violable_->Decrire(d, penalite, reserve);
  AjouterViolationPotentielle(semaines, place, WinDefViolations::FabriqueViolations().Creer(d));
}

TPrevisionAssouplissement TValeursPlacesAssouplies::PrevoirAssouplissement(TSemaines semaines,
                                                                          int place) {
  TPrevisionAssouplissement r;
  r.Impossibles = semaines;
  if (Violable_ == nullptr) return r;
  TDescripteurViolation d;
  std::array<std::int32_t, 2> penalite{};
  std::int32_t reserve = 0;
  Violable_->Decrire(d, penalite, reserve);
  r.Penalite = penalite[0];
  const TViolationPotentielle* v =
      AjouterViolationPotentielle(semaines, place, WinDefViolations::FabriqueViolations().Creer(d));
  if (v == nullptr) return r;
  r.Assouplies = SemainesAssouplies(semaines, *v, place) & semaines;
  r.Impossibles = semaines & ~r.Assouplies;
  return r;
}

TSemaines TValeursPlacesAssouplies::SemainesAssouplies(TSemaines semaines,
                                                       const TViolationPotentielle& v,
                                                       int place) const {
  const TGestionViolationsBase& g = *Gestion_;
  const TModelePlacement& m = g.Modele();
  const TAssouplissement* a =
      Jeu_->Trouver(v.Cle.TypeContrainte, v.Cle.GenreRessource, v.Semaines);
  if (a == nullptr || !g.EstActive()) return 0;
  const TSemaines w = v.Semaines & semaines;
  // The violation already recorded for the resource (a part's class when
  // the part has none of its own).
  TCleViolation cle = v.Cle;
  std::uint32_t numero = g.Chercher(cle);
  if (numero == 0 && cle.GenreRessource == GenrePartieDeClasse) {
    cle.GenreRessource = GenreClasse;
    cle.Ressource = m.ClassePartie(v.Cle.Ressource);
    numero = g.Chercher(cle);
  }
  TSemaines enregistrees = 0;
  std::uint32_t limite = 0;
  if (numero != 0) {
    const TSemaines s = w & g.Violation(numero)->DomaineViole;
    if (s != 0) {
      enregistrees = s;
      limite = g.CompterViolationsRessource(cle, w, 0);
    }
  }
  if (Jeu_->AvecAssouplissement && a->Applique) limite = std::max<std::uint32_t>(limite, a->Actif);
  if (limite == 0) return 0;
  // The limits of that resource the course already passes, and those of
  // other rules it would pass at this place.
  const std::uint32_t cours = Contexte() != nullptr ? Contexte()->Cours : 0;
  std::uint32_t n = g.CompterViolationsDuCours(v.Cle, cours, w);
  for (const auto& autre : ViolationsPotentielles(place))
    if (autre.get() != &v && autre->Cle.TypeContrainte != v.Cle.TypeContrainte &&
        m.RessourcesSeChevauchent(autre->Cle.GenreRessource, autre->Cle.Ressource,
                                  v.Cle.GenreRessource, v.Cle.Ressource))
      ++n;
  if (n >= limite) return 0;
  TSemaines candidates = semaines;
  const std::int32_t maxTypes = Jeu_->NombreMaxContraintesAssouplies;
  if (!Jeu_->AvecAssouplissement || g.ContientContribution(v.Cle, cours, w) ||
      (maxTypes != 0 &&
       static_cast<std::uint32_t>(maxTypes) <
           g.CompterTypesViolesRessource(v.Cle.GenreRessource, v.Cle.Ressource, cours, w)) ||
      !a->EstApplicable(v.Cle, g.LimitesRessource(v.Cle)))
    candidates = 0;
  return candidates | enregistrees;
}

bool TValeursPlacesAssouplies::MarquerPlaceImpossible(int semaine, int place,
                                                      TIdentifiantsSource source,
                                                      bool parRessource, int raison) {
  if (Violable_ == nullptr || !EstRaisonAssouplissable(raison))
    return TValeursPlaces::MarquerPlaceImpossible(semaine, place, source, parRessource, raison);
  const TSemaines s = Hebdo::Seule(semaine);
  const TPrevisionAssouplissement r = PrevoirAssouplissement(s, place);
  if (r.Impossibles != 0)
    return TValeursPlaces::MarquerPlaceImpossible(semaine, place, source, parRessource, raison);
  AjouterRaison(s, place, raison);
  Ajouter(semaine, place, r.Penalite);
  AjouterAuxTables(s, place, false);
  if (DiagnosticsAssouplis_ != nullptr)
    DiagnosticsAssouplis_->NoterRaisonSemaine(semaine, place, raison, parRessource, source.Cause,
                                              source.Detail);
  return true;
}

TSemaines TValeursPlacesAssouplies::MarquerSemainesImpossibles(TSemaines semaines, int place,
                                                               TIdentifiantsSource source,
                                                               bool parRessource, int raison) {
  if (semaines == 0) return 0;
  if (Violable_ == nullptr || !EstRaisonAssouplissable(raison))
    return TValeursPlaces::MarquerSemainesImpossibles(semaines, place, source, parRessource,
                                                      raison);
  const TPrevisionAssouplissement r = PrevoirAssouplissement(semaines, place);
  const TSemaines marquees =
      r.Impossibles != 0 ? TValeursPlaces::MarquerSemainesImpossibles(r.Impossibles, place, source,
                                                                      parRessource, raison)
                         : 0;
  if (r.Assouplies != 0) {
    AjouterRaison(semaines, place, raison);
    AjouterSemaines(r.Assouplies, place, r.Penalite);
    AjouterAuxTables(r.Assouplies, place, false);
    if (DiagnosticsAssouplis_ != nullptr)
      DiagnosticsAssouplis_->NoterRaisonSemaines(r.Assouplies, place, raison, parRessource,
                                                 source.Cause, source.Detail);
  }
  return marquees;
}

}  // namespace zem

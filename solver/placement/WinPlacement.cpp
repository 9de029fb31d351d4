#include "solver/placement/WinPlacement.h"

#include <algorithm>

#include "framework/Assertion.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinCousi.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinRechercheCousins.h"
#include "solver/placement/constraints/WinContraintesDemiPension.h"

namespace zem {

namespace {

// The resources of the course, each once, as the model's links give them
// now: calls action(genre, ressource, weeks of its links).
template <class Action>
void PourChaqueRessourceDesLiens(const TModelePlacement& m, std::uint32_t cours, Action&& action) {
  const auto liens = m.LiensDuCours(cours);
  for (std::size_t i = 0; i < liens.size(); ++i) {
    const std::uint32_t l = liens[i];
    bool vu = false;
    for (std::size_t j = 0; j < i && !vu; ++j)
      vu = m.LienGenre[liens[j]] == m.LienGenre[l] &&
           m.LienRessource[liens[j]] == m.LienRessource[l];
    if (vu) continue;
    TSemaines w = 0;
    for (std::size_t j = i; j < liens.size(); ++j)
      if (m.LienGenre[liens[j]] == m.LienGenre[l] &&
          m.LienRessource[liens[j]] == m.LienRessource[l])
        w |= m.LienSemaines[liens[j]];
    action(m.LienGenre[l], m.LienRessource[l], w);
  }
}

// The same from the resources the occupancy keeps for the course. The
// actions place nothing: the resources kept hold for the whole walk.
template <class Action>
void PourChaqueRessource(TOccupationRessources& occupation, const TModelePlacement& m,
                         std::uint32_t cours, Action&& action) {
  for (const TOccupationRessources::TRessourceDuCours& r : occupation.RessourcesDuCours(m, cours))
    action(r.Genre, r.Ressource, r.Semaines);
}

}  // namespace

// The occupancy.

void TOccupationRessources::Dimensionner(const TModelePlacement& m, const TIndexSemaines& index) {
  Index_ = index;
  Classes_.Dimensionner(m, index);
  Places_ = m.Geometrie.PlacesParSemaine;
  for (auto& c : Cases_) c.clear();
  std::int32_t n = 0;
  for (std::size_t l = 1; l < m.LienRessource.size(); ++l) {
    auto& cases = Cases_[m.LienGenre[l]];
    const std::uint32_t r = m.LienRessource[l];
    if (r >= cases.size()) cases.resize(r + 1, -1);
    if (cases[r] < 0) cases[r] = n++;
  }
  const std::size_t semaines = static_cast<std::size_t>(index.Nombre());
  Hebdo_.assign(static_cast<std::size_t>(n) * semaines, 0);
  ParPlace_.assign(static_cast<std::size_t>(n) * semaines * static_cast<std::size_t>(Places_), 0);
  // The lines kept for the courses are of the cells before.
  PlagesRessources_.clear();
  RessourcesCours_.clear();
  LignesCours_.clear();
}

std::int32_t TOccupationRessources::Case(std::uint8_t genre, std::uint32_t ressource) const {
  if (genre >= Cases_.size()) return -1;
  const auto& cases = Cases_[genre];
  return ressource < cases.size() ? cases[ressource] : -1;
}

std::int32_t TOccupationRessources::OccupationHebdo(std::uint8_t genre, std::uint32_t ressource,
                                          int semaine) const {
  const std::int32_t c = Case(genre, ressource);
  const int k = Index_.Rang(semaine);
  if (c < 0 || k < 0) return 0;
  return Hebdo_[static_cast<std::size_t>(c) * static_cast<std::size_t>(Index_.Nombre()) +
                static_cast<std::size_t>(k)];
}

std::int32_t TOccupationRessources::MaxCoursSimultanes(std::uint8_t genre, std::uint32_t ressource,
                                             TSemaines semaines) const {
  const std::int32_t c = Case(genre, ressource);
  if (c < 0) return 0;
  std::int32_t maximum = 0;
  Index_.PourChaque(semaines & Index_.Semaines(), [&](int, int k) {
    const std::size_t base =
        (static_cast<std::size_t>(c) * static_cast<std::size_t>(Index_.Nombre()) +
         static_cast<std::size_t>(k)) *
        static_cast<std::size_t>(Places_);
    for (std::size_t p = 0; p < static_cast<std::size_t>(Places_); ++p)
      maximum = std::max(maximum, ParPlace_[base + p]);
  });
  return maximum;
}

std::int32_t TOccupationRessources::Occupation(const TModelePlacement& m, std::uint8_t genre,
                                     std::uint32_t ressource, TSemaines semaines) const {
  if (genre == GenreProfesseur && m.NombreDOccurences(genre, ressource) > 1)
    return MaxCoursSimultanes(genre, ressource, semaines);
  std::int32_t total = 0;
  Hebdo::PourChaque(semaines & Index_.Semaines(),
                    [&](int w) { total += OccupationHebdo(genre, ressource, w); });
  return total;
}

const TOccupationRessources::TPlageRessources& TOccupationRessources::IndexerPlage(
    const TModelePlacement& m, std::uint32_t cours) {
  const std::uint64_t structure = m.GenerationStructure();
  if (structure != StructureRessources_) {
    // Indexed again: every range kept is of the links before.
    PlagesRessources_.clear();
    RessourcesCours_.clear();
    LignesCours_.clear();
    StructureRessources_ = structure;
  }
  if (cours >= PlagesRessources_.size())
    PlagesRessources_.resize(static_cast<std::size_t>(cours) + 1);
  TPlageRessources& p = PlagesRessources_[cours];
  if (!p.Connue) {
    p.Debut = static_cast<std::uint32_t>(RessourcesCours_.size());
    PourChaqueRessourceDesLiens(m, cours, [&](std::uint8_t genre, std::uint32_t r, TSemaines w) {
      RessourcesCours_.push_back({genre, r, w});
      const std::int32_t c = Case(genre, r);
      LignesCours_.push_back(c < 0 ? -1 : c * static_cast<std::int32_t>(Index_.Nombre()));
    });
    p.Nombre = static_cast<std::uint32_t>(RessourcesCours_.size()) - p.Debut;
    p.Connue = true;
  }
  VerifierPlage(m, cours, p);
  return p;
}

void TOccupationRessources::VerifierPlage(const TModelePlacement& m, std::uint32_t cours,
                                          const TPlageRessources& plage) const {
#ifdef ZEM_INVARIANTS
  std::size_t i = 0;
  bool egales = true;
  PourChaqueRessourceDesLiens(m, cours, [&](std::uint8_t genre, std::uint32_t r, TSemaines w) {
    if (!(egales && i < plage.Nombre)) {
      egales = false;
      return;
    }
    const TRessourceDuCours& x = RessourcesCours_[plage.Debut + i];
    const std::int32_t c = Case(genre, r);
    egales = x.Genre == genre && x.Ressource == r && x.Semaines == w &&
             LignesCours_[plage.Debut + i] ==
                 (c < 0 ? -1 : c * static_cast<std::int32_t>(Index_.Nombre()));
    ++i;
  });
  ZEM_ASSERT_MSG(egales && i == plage.Nombre,
                 "the resources kept for a course are those of its links");
#else
  static_cast<void>(m);
  static_cast<void>(cours);
  static_cast<void>(plage);
#endif
}

void TOccupationRessources::Appliquer(const TModelePlacement& m, std::uint32_t cours, std::int32_t place,
                            TSemaines semaines, int sens) {
  const std::int32_t duree = m.Duree[cours];
  Classes_.Appliquer(m, cours, semaines, sens);
  const TPlageRessources& plage = Plage(m, cours);
  const std::int32_t fin = place + duree;
  const auto places = static_cast<std::size_t>(Places_);
  semaines &= Index_.Semaines();
  for (std::uint32_t i = plage.Debut; i < plage.Debut + plage.Nombre; ++i) {
    const std::int32_t lignes = LignesCours_[i];
    if (lignes < 0) continue;
    Index_.PourChaque(RessourcesCours_[i].Semaines & semaines, [&](int, int k) {
      const auto ligne = static_cast<std::size_t>(lignes + k);
      std::int32_t& h = Hebdo_[ligne];
      h = std::max(0, h + sens * duree);
      std::int32_t* const n = ParPlace_.data() + ligne * places;
      // A course takes a few places: stepped one by one, without the set
      // up of a vectorised loop at each call.
      for (std::int32_t p = place; p < fin; ++p) {
        if (p >= Places_) break;
        n[p] = std::max(0, n[p] + sens);
      }
    });
  }
}

// The placement.

TPlacement::TPlacement(TModelePlacement& modele, const TIndexSemaines& index)
    : Modele_(modele), Analyseur_(modele), Cousins_(modele) {
  Occupation_.Dimensionner(modele, index);
  Recompter();
}

void TPlacement::Recompter() {
  Occupation_.Dimensionner(Modele_, Occupation_.Index());
  Empreintes_.assign(Modele_.Duree.size(), {});
  for (std::uint32_t c = 1; c <= Modele_.NombreCours(); ++c) Occuper(c);
}

void TPlacement::Occuper(std::uint32_t cours) {
  const TModelePlacement& m = Modele_;
  if (!m.EstCours(cours) || m.Parente[cours] == CoursParent || !EstCoursPlace(m, cours)) return;
  if (m.Parente[cours] == CoursFils && !PlaceValide(m.Place[m.CoursPere[cours]])) return;
  const std::int32_t place = m.PlaceCours(cours);
  if (!PlaceValide(place)) return;
  TEmpreinte& e = Empreintes_[cours];
  e = {true, place, m.DomaineCours[cours]};
  Occupation_.Appliquer(m, cours, place, e.Semaines, 1);
}

void TPlacement::Liberer(std::uint32_t cours) {
  TEmpreinte& e = Empreintes_[cours];
  if (!e.Occupe) return;
  Occupation_.Appliquer(Modele_, cours, e.Place, e.Semaines, -1);
  e.Occupe = false;
}

void TPlacement::Sauver(std::uint32_t cours) {
  const TModelePlacement& m = Modele_;
  if (CoursModifie) CoursModifie(cours);
  Trace_.push_back({cours, m.Etat[cours], m.Periode[cours], m.Place[cours], m.DomaineCours[cours],
                    m.CoursDeposePar[cours], m.Familles[cours], m.AnciennePlace[cours],
                    TraceServices_.size(), Formes_.size()});
}

void TPlacement::RevenirA(std::size_t point) {
  TModelePlacement& m = Modele_;
  if (point >= Trace_.size()) return;
  // The list of the courses touched keeps its memory from one return to the
  // next (a return made from inside this one would start a list of its own).
  std::vector<std::uint32_t> touches = std::move(Touches_);
  touches.clear();
  for (std::size_t i = point; i < Trace_.size(); ++i) {
    const std::uint32_t c = Trace_[i].Cours;
    touches.push_back(c);
    if (m.Parente[c] == CoursParent)
      for (const std::uint32_t f : m.Enfants(c)) touches.push_back(f);
  }
  // The courses split or merged since, whose links go back with them.
  const std::size_t formes = Trace_[point].Formes;
  for (std::size_t i = formes; i < Formes_.size(); ++i) {
    touches.push_back(Formes_[i].Cours);
    touches.push_back(Formes_[i].Copie);
  }
  // A reset of the family that the return undoes is asked again of the
  // next placement.
  if (PointReinitialisation_ != AucunPoint && point <= PointReinitialisation_) {
    PointReinitialisation_ = AucunPoint;
    ReinitialisationFamilleDemandee = true;
  }
  std::sort(touches.begin(), touches.end());
  touches.erase(std::unique(touches.begin(), touches.end()), touches.end());
  for (const std::uint32_t c : touches) Liberer(c);
  // The lunch services' counts as they were.
  for (std::size_t n = Trace_[point].Services; TraceServices_.size() > n;
       TraceServices_.pop_back())
    m.OccupationServices[TraceServices_.back().first] = TraceServices_.back().second;
  while (Trace_.size() > point) {
    const TEntree& e = Trace_.back();
    m.DefinirPlacementCours(e.Cours, e.Etat, e.Place, e.Periode, e.DomaineCours);
    m.CoursDeposePar[e.Cours] = e.CoursDeposePar;
    m.Familles[e.Cours] = e.Familles;
    m.AnciennePlace[e.Cours] = e.AnciennePlace;
    Trace_.pop_back();
  }
  if (Formes_.size() > formes) {
    while (Formes_.size() > formes) AnnulerForme();
    m.Indexer();
  }
  for (const std::uint32_t c : touches) {
    Occuper(c);
    if (CoursModifie) CoursModifie(c);
    if (InvaliderJoursRessource)
      PourChaqueRessource(Occupation_, m, c, [&](std::uint8_t genre, std::uint32_t r, TSemaines) {
        InvaliderJoursRessource(genre, r);
      });
  }
  Touches_ = std::move(touches);
}

void TPlacement::MarquerCousins(std::uint32_t cours, TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  const bool marquer = Options.MarquerCousins && Ensemble != nullptr;
  PourChaqueRessource(Occupation_, m, cours, [&](std::uint8_t genre, std::uint32_t r, TSemaines liens) {
    if (InvaliderJoursRessource) InvaliderJoursRessource(genre, r);
    if (marquer && genre != GenreGroupe && (liens & semaines) != 0)
      CollecterCousins(genre, r, liens & semaines);
  });
  if (marquer) MarquerCousinsCollectes();
}

void TPlacement::MarquerCoursLies(std::uint32_t cours, TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  if (Ensemble == nullptr || !m.EstCours(cours)) return;
  PourChaqueRessource(Occupation_, m, cours, [&](std::uint8_t genre, std::uint32_t r, TSemaines liens) {
    if (genre != GenreGroupe && (liens & semaines) != 0) CollecterCousins(genre, r, liens & semaines);
  });
  MarquerCousinsCollectes();
}

void TPlacement::CollecterCousins(std::uint8_t genre, std::uint32_t ressource, TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  if (Collectes_.empty()) {
    // A new collection: the marks of the last one no longer count.
    if (++TourCollecte_ == 0) {
      std::fill(CollecteAuTour_.begin(), CollecteAuTour_.end(), 0);
      for (std::vector<TRessourceParcourue>& v : Parcourues_) v.assign(v.size(), {});
      TourCollecte_ = 1;
    }
    if (CollecteAuTour_.size() < m.Duree.size()) CollecteAuTour_.resize(m.Duree.size(), 0);
  }
  // The course's resources share the resources linked to them (a class's
  // groups, a part's class): each is walked once a collection over each
  // week, the weeks walked before passed over, as every link that meets
  // them gave its course then.
  const auto nonParcourues = [&](std::uint8_t g, std::uint32_t r) -> TSemaines {
    std::vector<TRessourceParcourue>& parcourues = Parcourues_[g];
    if (r >= parcourues.size()) parcourues.resize(static_cast<std::size_t>(r) + 1);
    TRessourceParcourue& vue = parcourues[r];
    if (vue.Tour != TourCollecte_) vue = {TourCollecte_, 0};
    const TSemaines w = semaines & ~vue.Semaines;
    vue.Semaines |= w;
    return w;
  };
  Cousins_.RechercherCousinsDeRessourceSelon(genre, ressource, false, nonParcourues,
                                             [&](std::uint32_t lien, TSemaines) {
                                               const std::uint32_t c = m.LienCours[lien];
                                               if (c >= CollecteAuTour_.size())
                                                 CollecteAuTour_.resize(
                                                     static_cast<std::size_t>(c) + 1, 0);
                                               if (CollecteAuTour_[c] != TourCollecte_) {
                                                 CollecteAuTour_[c] = TourCollecte_;
                                                 Collectes_.push_back(c);
                                               }
                                               return false;
                                             });
}

void TPlacement::MarquerCousinsCollectes() {
  // The set is sorted and holds each course once: a course met through
  // several of the resources goes in once, whatever the order.
  for (const std::uint32_t c : Collectes_) WinCousi::AjouterCoursAReclasser(*Ensemble, Modele_, c);
  Collectes_.clear();
}

void TPlacement::PlacerCours(std::uint32_t cours, std::uint8_t nouvelEtat, std::int32_t place,
                             std::uint8_t semaine, TSemaines semaines) {
  TModelePlacement& m = Modele_;
  if (!m.EstCours(cours)) return;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  const std::uint8_t parente = m.Parente[cours];
  // The weeks given are those a run evaluated, one of each kind per period:
  // the course takes every week of the periods they meet.
  TSemaines w = semaines;
  if ((semaine == SemaineA || semaine == SemaineB) && Options.Evaluation)
    w |= m.SemainesFrequences[semaine == SemaineA ? 2 : 1] &
         Options.Evaluation->SemainesDuCalendrier(m.CalendrierCours[cours]) &
         ~m.DomaineCours[cours];
  w = m.SemainesDesPeriodesRencontrees(w, m.CalendrierCours[cours]);
  const bool placer = EstEtatPlace(nouvelEtat);
  const bool etaitPlace = EstEtatPlace(m.Etat[cours]);
  int cas = (placer ? 1 : 0) + (etaitPlace ? 2 : 0);
  if (cas == 0 && parente == CoursFils)
    cas = (PlaceValide(m.Place[cours]) ? 2 : 0) + (PlaceValide(place) ? 1 : 0);
  else if (cas == 0 && parente == CoursParent)
    cas = 1;
  if (cas == 0) {
    // Between two states that are not placed.
    if (m.Etat[cours] == nouvelEtat) return;
  } else {
    const TSemaines rencontrees = w & m.DomainePotentiel[cours];
    w = cas == 2 ? w & m.DomaineCours[cours] : w & m.DomainePotentiel[cours];
    if (w == 0) return;
    if (placer && !Options.EnCalcul && !PlacementDesFils_ && parente != CoursFils &&
        !LibererPlace(true, cours, place, m.Duree[cours], semaine, w))
      return;
    // Over some of the periods of its weeks only: the course keeps those,
    // its other weeks become a course of their own. (Between two states not
    // placed the two parts would be merged back at once.)
    if (parente != CoursFils && Scinder(cours, rencontrees) != 0)
      w &= cas == 2 ? m.DomaineCours[cours] : m.DomainePotentiel[cours];
  }
  // The courses this placement moves out of the way are not compacted; the
  // course placed is, at the end.
  ++SuspensionCompactage_;
  if (ReinitialisationFamilleDemandee) {
    ReinitialisationFamilleDemandee = false;
    PointReinitialisation_ = Trace_.size();
    ReinitialiserFamilleDeplaces();
  }
  std::int32_t p = place;
  if (parente == CoursFils && !PlaceValide(place)) p = m.Place[cours];
  // A course has one place: moving it takes it off every week it held, not
  // only the new ones (a fortnight course going from one half to the other
  // would otherwise hold the new place in both).
  if (etaitPlace && placer)
    AppliquerPlacement(cours, NonPlace, parente == CoursFils ? m.Place[cours] : aucune, semaine,
                       m.DomaineCours[cours]);
  if (Options.EnCalcul && (cas == 1 || cas == 3) && placer && !PlacementDesFils_ &&
      !LibererPlace(false, cours, place, m.Duree[cours], semaine, w)) {
    --SuspensionCompactage_;
    return;
  }
  AppliquerPlacement(cours, nouvelEtat, p, semaine, w);
  // A course that is not where the marks were last reset is marked moved.
  if (parente != CoursFils) MarquerDeplace(cours, m.AnciennePlace[cours] != m.Place[cours]);
  --SuspensionCompactage_;
  if (parente != CoursFils) Compacter(cours);
}

// Splitting and merging.

bool TPlacement::Scindable(std::uint32_t c, TSemaines s) const {
  const TModelePlacement& m = Modele_;
  const TSemaines potentiel = m.DomainePotentiel[c];
  return m.StatutCours[c] == 0 && (potentiel & s) != 0 &&
         (potentiel & ~s & m.SemainesDeLAnnee) != 0;
}

std::uint32_t TPlacement::Scinder(std::uint32_t x, TSemaines s) {
  TModelePlacement& m = Modele_;
  // A model without periods has no whole periods to split on.
  if (!m.EstCours(x) || m.Parente[x] == CoursFils || m.Periodes.empty() || !Scindable(x, s))
    return 0;
  // A parent goes with its children: each child that has weeks on both
  // sides is split too, its new part a child of the parent's, at the same
  // offset. (The list is taken first: the split changes the model's.)
  const auto enfants = m.Enfants(x);
  const std::vector<std::uint32_t> fils(enfants.begin(), enfants.end());
  const std::uint32_t copie = CopierPartie(x, s, 0);
  m.FormesCours.push_back({false, x, copie, s});
  std::vector<std::uint32_t> parts{x, copie};
  for (const std::uint32_t f : fils) {
    const TSemaines sf = m.SemainesDesPeriodesRencontrees(s, m.CalendrierCours[f]);
    if (!Scindable(f, sf)) continue;
    const std::uint32_t cf = CopierPartie(f, sf, copie);
    m.FormesCours.push_back({false, f, cf, sf, true});
    parts.push_back(f);
    parts.push_back(cf);
  }
  m.Indexer();
  for (std::size_t i = 1; i < parts.size(); i += 2) Sauver(parts[i]);
  for (const std::uint32_t c : parts) Occuper(c);
  if (InvaliderJoursRessource)
    for (std::size_t i = 1; i < parts.size(); i += 2)
      PourChaqueRessource(Occupation_, m, parts[i], [&](std::uint8_t genre, std::uint32_t res, TSemaines) {
        InvaliderJoursRessource(genre, res);
      });
  if (CoursCree) CoursCree(copie, x);
  return copie;
}

std::uint32_t TPlacement::CopierPartie(std::uint32_t x, TSemaines s, std::uint32_t pere) {
  TModelePlacement& m = Modele_;
  const TSemaines annee = m.SemainesDeLAnnee;
  const TSemaines potentiel = m.DomainePotentiel[x];
  // The weeks the new course takes, and those the course loses.
  const TSemaines w = potentiel & ~s & annee;
  const TSemaines r = (Hebdo::Annee & ~annee) | w;
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  // A part left with no placed week is no longer placed (a child keeps its
  // offset in its parent).
  const bool fils = m.Parente[x] == CoursFils;
  const auto defaire = [aucune, fils](std::uint8_t& etat, std::int32_t& place,
                                      std::uint8_t& periode) {
    etat = NonPlace;
    if (!fils) place = aucune;
    if (periode == SemaineA || periode == SemaineB) periode = SemaineQ;
  };
  Sauver(x);
  Liberer(x);
  TForme f;
  f.Cours = x;
  f.Potentiel = potentiel;
  f.Liens = m.LienCours.size();
  TCoursModele champs = m.ChampsCours(x);
  champs.DomainePotentiel = w;
  champs.DomaineCours = m.DomaineCours[x] & w;
  if (fils) champs.CoursPere = pere;
  if (champs.DomaineCours == 0 && EstEtatPlace(champs.Etat))
    defaire(champs.Etat, champs.Place, champs.Periode);
  const std::uint32_t copie = m.AjouterCours(champs);
  f.Copie = copie;
  // The new course's links, resource lines, sites and availabilities: the
  // course's, over its weeks.
  for (const std::uint32_t l : m.LiensDuCours(x))
    if ((m.LienSemaines[l] & w) != 0)
      m.AjouterLien(copie, m.LienGenre[l], m.LienRessource[l], m.LienSemaines[l] & w,
                    m.LienPoids[l]);
  for (std::size_t i = 0, n = m.LignesMatieres.size(); i < n; ++i)
    if (m.LignesMatieres[i].Cours == x) {
      const TModelePlacement::TLigneMatiere e = m.LignesMatieres[i];
      m.AjouterLigneMatiere(copie, e.Genre, e.Ressource, e.Matiere);
    }
  for (std::size_t i = 0, n = m.SitesRessources.size(); i < n; ++i)
    if (m.SitesRessources[i].Cours == x) {
      const TModelePlacement::TSiteRessource e = m.SitesRessources[i];
      m.AjouterSiteRessource(copie, e.Genre, e.Ressource, e.Site);
    }
  for (std::size_t i = 1, n = m.Disponibilites.size(); i < n; ++i)
    if (m.Disponibilites[i].GenreArticle == ArticleCours && m.Disponibilites[i].NumeroArticle == x) {
      TDisponibiliteModele d = m.Disponibilites[i];
      d.NumeroArticle = copie;
      m.AjouterDisponibilite(d);
    }
  // The course keeps the periods S: its links lose the other weeks, and
  // those left with none go.
  const TSemaines reste = potentiel & ~r;
  m.DomainePotentiel[x] = reste;
  m.DefinirDomaineCours(x, m.DomaineCours[x] & (~r));
  if (m.DomaineCours[x] == 0 && EstEtatPlace(m.Etat[x])) {
    std::uint8_t etat = m.Etat[x];
    std::int32_t place = m.Place[x];
    std::uint8_t periode = m.Periode[x];
    defaire(etat, place, periode);
    m.DefinirPlacementCours(x, etat, place, periode, m.DomaineCours[x]);
  }
  for (const std::uint32_t l : m.LiensDuCours(x)) {
    if ((m.LienSemaines[l] & r) == 0) continue;
    f.LiensAvant.push_back({l, x, m.LienSemaines[l]});
    m.DefinirSemainesLien(l, m.LienSemaines[l] & reste);
    if (m.LienSemaines[l] == 0) m.LienCours[l] = 0;
  }
  if (Origine_.size() < m.Duree.size()) Origine_.resize(m.Duree.size(), 0);
  Origine_[copie] = Origine(x);
  if (Empreintes_.size() < m.Duree.size()) Empreintes_.resize(m.Duree.size());
  Formes_.push_back(std::move(f));
  return copie;
}

bool TPlacement::EquivalentsCours(std::uint32_t a, std::uint32_t b) const {
  const TModelePlacement& m = Modele_;
  if (a == b || !m.EstCours(b) || m.Parente[b] != m.Parente[a]) return false;
  const auto etat = [](std::uint8_t e) { return e == NonPlace ? std::uint8_t{EnEchec} : e; };
  if (m.StatutCours[a] != m.StatutCours[b] || m.Matiere[a] != m.Matiere[b] ||
      m.SiteCours[a] != m.SiteCours[b] || m.AvecInterClasse[a] != m.AvecInterClasse[b] ||
      m.CoursFilsVolatiles[a] != m.CoursFilsVolatiles[b] ||
      etat(m.Etat[a]) != etat(m.Etat[b]) || m.Place[a] != m.Place[b] ||
      m.Duree[a] != m.Duree[b] || m.Periode[a] != m.Periode[b] ||
      m.ChoixSemaine[a] != m.ChoixSemaine[b] || m.CalendrierCours[a] != m.CalendrierCours[b] ||
      m.Fractionnable[a] != m.Fractionnable[b] || (m.DomaineCours[a] & m.DomaineCours[b]) != 0 ||
      (m.DomainePotentiel[a] & m.DomainePotentiel[b]) != 0)
    return false;
  // The same resources, genre by genre, repeats kept, each over its course's
  // potential weeks.
  const auto ressources = [&m](std::uint32_t c) {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> liste;
    for (const std::uint32_t l : m.LiensDuCours(c))
      if ((m.LienSemaines[l] & m.DomainePotentiel[c]) != 0)
        liste.emplace_back(m.LienGenre[l], m.LienRessource[l]);
    std::sort(liste.begin(), liste.end());
    return liste;
  };
  if (ressources(a) != ressources(b)) return false;
  // Two parts of one course are alike but for their placement; courses
  // split before are compared by those who hold what the model does not
  // (last: it reads the tables).
  return Origine(a) == Origine(b) ||
         (CoursSemblables && CoursSemblables(Origine(a), Origine(b)));
}

bool TPlacement::Equivalents(std::uint32_t a, std::uint32_t b,
                             std::vector<std::pair<std::uint32_t, std::uint32_t>>& paires) const {
  const TModelePlacement& m = Modele_;
  paires.clear();
  if (m.Parente[a] == CoursFils || !EquivalentsCours(a, b)) return false;
  if (m.Parente[a] != CoursParent) return true;
  // Each child of A takes the child of B of its identifier: they must be
  // alike, and every child of B must find its own (children of A sharing an
  // identifier would take the same one).
  const auto fa = m.Enfants(a);
  const auto fb = m.Enfants(b);
  std::vector<std::uint8_t> pris(fb.size(), 0);
  for (std::size_t i = 0; i < fa.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j)
      if (m.IdentifiantCours[fa[j]] == m.IdentifiantCours[fa[i]]) return false;
    for (std::size_t k = 0; k < fb.size(); ++k) {
      if (m.IdentifiantCours[fb[k]] != m.IdentifiantCours[fa[i]]) continue;
      if (!EquivalentsCours(fa[i], fb[k])) return false;
      if (pris[k] == 0 && (paires.empty() || paires.back().first != fa[i])) {
        pris[k] = 1;
        paires.emplace_back(fa[i], fb[k]);
      }
    }
  }
  return std::all_of(pris.begin(), pris.end(), [](std::uint8_t p) { return p != 0; });
}

bool TPlacement::AUnHomonyme(std::uint32_t a) {
  const TModelePlacement& m = Modele_;
  if (StructureHomonymes_ != m.GenerationStructure()) {
    Homonymes_.clear();
    StructureHomonymes_ = m.GenerationStructure();
  }
  if (a >= Homonymes_.size()) Homonymes_.resize(static_cast<std::size_t>(a) + 1);
  THomonymes& h = Homonymes_[a];
  const std::uint32_t identifiant = m.IdentifiantCours[a];
  if (h.Identifiant != identifiant) {
    const auto memes = m.CoursDeMemeIdentifiant(identifiant);
    h.Identifiant = identifiant;
    h.Homonyme =
        std::any_of(memes.begin(), memes.end(), [a](const auto& e) { return e.second != a; });
  }
  return h.Homonyme;
}

void TPlacement::Compacter(std::uint32_t a) {
  TModelePlacement& m = Modele_;
  if (SuspensionCompactage_ > 0 || !m.EstCours(a) || m.Parente[a] == CoursFils ||
      m.IdentifiantCours[a] == 0 || !AUnHomonyme(a))
    return;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> paires;
  for (;;) {
    std::uint32_t b = 0;
    for (const auto& [identifiant, c] : m.CoursDeMemeIdentifiant(m.IdentifiantCours[a]))
      if (Equivalents(a, c, paires)) {
        b = c;
        break;
      }
    if (b == 0) return;
    Fusionner(a, b, paires);
  }
}

void TPlacement::Fusionner(std::uint32_t a, std::uint32_t b,
                           const std::vector<std::pair<std::uint32_t, std::uint32_t>>& paires) {
  TModelePlacement& m = Modele_;
  FusionnerPartie(a, b, false);
  // A parent's children each merged with their like under B, as B goes.
  for (const auto& [fa, fb] : paires) FusionnerPartie(fa, fb, true);
  m.Indexer();
  Occuper(a);
  for (const auto& [fa, fb] : paires) Occuper(fa);
  if (InvaliderJoursRessource) {
    const auto invalider = [&](std::uint32_t c) {
      PourChaqueRessource(Occupation_, m, c, [&](std::uint8_t genre, std::uint32_t res, TSemaines) {
        InvaliderJoursRessource(genre, res);
      });
    };
    invalider(a);
    for (const auto& [fa, fb] : paires) invalider(fa);
  }
  if (CoursFusionnes) CoursFusionnes(a, b);
}

void TPlacement::FusionnerPartie(std::uint32_t a, std::uint32_t b, bool fils) {
  TModelePlacement& m = Modele_;
  Sauver(a);
  Sauver(b);
  Liberer(a);
  Liberer(b);
  TForme f;
  f.Fusion = true;
  f.Cours = a;
  f.Copie = b;
  f.Potentiel = m.DomainePotentiel[a];
  f.Liens = m.LienCours.size();
  // The weeks of the school year as a whole are every week.
  const auto entiere = [&m](TSemaines semaines) {
    return semaines == m.SemainesDeLAnnee ? Hebdo::Annee : semaines;
  };
  m.DomainePotentiel[a] = entiere(m.DomainePotentiel[a] | m.DomainePotentiel[b]);
  m.DefinirDomaineCours(a, m.DomaineCours[a] | m.DomaineCours[b]);
  if (m.Etat[a] == NonPlace) m.DefinirEtat(a, m.Etat[b]);
  // Each link of B widens the weeks of A's link to the same resource of the
  // same rank, or comes to A as it is.
  const auto liensA = m.LiensDuCours(a);
  const auto liensB = m.LiensDuCours(b);
  const auto rang = [&m](std::span<const std::uint32_t> liens, std::size_t i) {
    std::size_t k = 0;
    for (std::size_t j = 0; j < i; ++j)
      if (m.LienGenre[liens[j]] == m.LienGenre[liens[i]] &&
          m.LienRessource[liens[j]] == m.LienRessource[liens[i]])
        ++k;
    return k;
  };
  std::vector<std::uint32_t> nouveaux;
  for (std::size_t i = 0; i < liensB.size(); ++i) {
    const std::uint32_t l = liensB[i];
    const std::size_t k = rang(liensB, i);
    std::uint32_t homologue = 0;
    for (std::size_t j = 0, n = 0; j < liensA.size() && homologue == 0; ++j) {
      const std::uint32_t h = liensA[j];
      if (m.LienGenre[h] != m.LienGenre[l] || m.LienRessource[h] != m.LienRessource[l]) continue;
      if (n++ == k) homologue = h;
    }
    if (homologue != 0) {
      f.LiensAvant.push_back({homologue, a, m.LienSemaines[homologue]});
      m.DefinirSemainesLien(homologue, entiere(m.LienSemaines[homologue] | m.LienSemaines[l]));
    } else {
      nouveaux.push_back(l);
    }
  }
  for (const std::uint32_t l : nouveaux)
    m.AjouterLien(a, m.LienGenre[l], m.LienRessource[l], m.LienSemaines[l], m.LienPoids[l]);
  m.CoursExiste[b] = 0;
  m.FormesCours.push_back({true, a, b, 0, fils});
  Formes_.push_back(std::move(f));
}

void TPlacement::AnnulerForme() {
  TModelePlacement& m = Modele_;
  const TForme& f = Formes_.back();
  m.DomainePotentiel[f.Cours] = f.Potentiel;
  for (std::size_t l = f.Liens; l < m.LienCours.size(); ++l) m.LienCours[l] = 0;
  for (auto i = f.LiensAvant.rbegin(); i != f.LiensAvant.rend(); ++i) {
    m.LienCours[i->Lien] = i->Cours;
    m.DefinirSemainesLien(i->Lien, i->Semaines);
  }
  m.CoursExiste[f.Copie] = f.Fusion ? 1 : 0;
  if (!m.FormesCours.empty()) m.FormesCours.pop_back();
  Formes_.pop_back();
}

void TPlacement::MarquerDeplace(std::uint32_t cours, bool deplace) {
  TModelePlacement& m = Modele_;
  const std::uint8_t bit = std::uint8_t{1} << FamilleCoursDeplaces;
  const std::uint8_t familles =
      deplace ? static_cast<std::uint8_t>(m.Familles[cours] | bit)
              : static_cast<std::uint8_t>(m.Familles[cours] & ~bit);
  if (familles == m.Familles[cours]) return;
  // The mark is part of what going back restores; the course's place and
  // state are saved unchanged with it.
  if (Trace_.empty() || Trace_.back().Cours != cours) Sauver(cours);
  m.Familles[cours] = familles;
}

void TPlacement::ReinitialiserFamilleDeplaces() {
  TModelePlacement& m = Modele_;
  const std::uint8_t bit = std::uint8_t{1} << FamilleCoursDeplaces;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c)) continue;
    if ((m.Familles[c] & bit) == 0 && m.AnciennePlace[c] == m.Place[c]) continue;
    Sauver(c);
    m.Familles[c] = static_cast<std::uint8_t>(m.Familles[c] & ~bit);
    m.AnciennePlace[c] = m.Place[c];
  }
}

void TPlacement::AppliquerPlacement(std::uint32_t cours, std::uint8_t nouvelEtat,
                                    std::int32_t place, std::uint8_t semaine,
                                    TSemaines semaines) {
  TModelePlacement& m = Modele_;
  const bool placer = EstEtatPlace(nouvelEtat);
  const std::uint8_t anciennePeriode = m.Periode[cours];
  const TSemaines wf = semaines & m.DomaineDeSemaine(placer ? semaine : anciennePeriode);
  const bool quinzaine = anciennePeriode == SemaineA || anciennePeriode == SemaineB;
  if (m.Parente[cours] == CoursParent) {
    if (placer) {
      Sauver(cours);
      m.DefinirPlacementCours(cours, nouvelEtat, place, semaine, m.DomaineCours[cours] | wf);
    }
    std::uint8_t k = semaine;
    if ((semaine == SemaineA || semaine == SemaineB) &&
        (nouvelEtat == EnEchec || nouvelEtat == NonPlace))
      k = SemaineQ;
    const bool avant = PlacementDesFils_;
    PlacementDesFils_ = true;
    for (const std::uint32_t f : m.Enfants(cours)) {
      const std::uint8_t propre = m.Periode[f];
      std::uint8_t genre = k;
      if (k == SemaineAB || k == propre)
        genre = propre;
      else if (k == SemaineQ)
        genre = propre == SemaineAB ? std::uint8_t{SemaineA} : propre;
      PlacerCours(f, nouvelEtat, m.Place[f], genre, semaines);
    }
    PlacementDesFils_ = avant;
    if (!placer) {
      Sauver(cours);
      m.DefinirPlacementCours(cours, nouvelEtat, place,
                              quinzaine ? std::uint8_t{SemaineQ} : semaine,
                              m.DomaineCours[cours] & ~wf);
    }
    return;
  }
  Sauver(cours);
  // The lunch services: the course's classes on its day (where it goes, or
  // where it leaves) before and after the change. Most runs count none:
  // nothing of them is then looked at.
  const bool services = WinContraintesDemiPension::ServicesComptes(m.Parametres);
  std::int32_t placeServices = m.Geometrie.PlacesParSemaine;
  TSemaines semainesServices = 0;
  if (services) {
    placeServices = m.PlaceCours(cours);
    if (placer)
      placeServices = m.Parente[cours] != CoursFils ? place
                      : PlaceValide(m.Place[m.CoursPere[cours]])
                          ? m.Place[m.CoursPere[cours]] + place
                          : m.Geometrie.PlacesParSemaine;
    semainesServices = placer ? m.DomaineCours[cours] | wf : m.DomaineCours[cours];
    CompterServices(cours, placeServices, semainesServices, -1);
  }
  Liberer(cours);
  m.DefinirPlacementCours(cours, nouvelEtat, place,
                          !PlaceValide(place) && quinzaine ? std::uint8_t{SemaineQ} : semaine,
                          placer ? m.DomaineCours[cours] | wf : m.DomaineCours[cours] & ~wf);
  Occuper(cours);
  if (services) CompterServices(cours, placeServices, semainesServices, 1);
  MarquerCousins(cours, semaines);
}

void TPlacement::CompterServices(std::uint32_t cours, std::int32_t place, TSemaines semaines,
                                 int sens) {
  TModelePlacement& m = Modele_;
  const TParametresRegles& p = m.Parametres;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  if (!WinContraintesDemiPension::ServicesComptes(p) || !PlaceValide(place) || ppj <= 0) return;
  const std::int32_t debut = place % ppj;
  const int jour = place / ppj;
  // Only a course that meets the lunch range on its day changes anything.
  if (jour >= 7 || debut >= p.FinDemiPension || debut + m.Duree[cours] <= p.DebutDemiPension)
    return;
  semaines &= Occupation_.Index().Semaines();
  if (semaines == 0) return;
  WinContraintesDemiPension::ClassesDuCours(m, cours, semaines, ClassesServices_);
  if (ClassesServices_.empty()) return;
  if (m.OccupationServices.size() != 4 * 53 * 7) m.OccupationServices.resize(4 * 53 * 7, 0);
  TEnsemble256 occupees;
  for (const std::uint32_t classe : ClassesServices_)
    Hebdo::PourChaque(semaines, [&](int semaine) {
      WinContraintesDemiPension::OccupationClasse(m, classe, semaine, jour, occupees);
      const int s = WinContraintesDemiPension::ServiceSeul(p, occupees);
      if (s < 0) return;
      const auto k = static_cast<std::uint32_t>((s * 53 + semaine) * 7 + jour);
      std::int32_t& n = m.OccupationServices[k];
      const std::int32_t nouveau = std::max(0, n + sens);
      if (nouveau == n) return;
      TraceServices_.emplace_back(k, n);
      n = nouveau;
    });
}

bool TPlacement::LibererPlace(bool forcer, std::uint32_t cours, std::int32_t place,
                              std::int32_t duree, std::uint8_t semaine, TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  if (semaine == SemaineQ) return true;
  ModeLiberation_ = forcer ? 2 : 1;
  if (m.Parente[cours] == CoursFils) {
    // A child frees nothing of its own: its parent's placement does.
    return true;
  }
  const TPlacementEssai essai{place, duree, semaine, semaines & m.DomaineDeSemaine(semaine)};
  std::uint8_t masque = SuperpositionSemaineCourante | SuperpositionSurcharge;
  if (Options.NePasDepositionnerCoursVerrouilles || !forcer)
    masque |= SuperpositionImpose | SuperpositionToujoursPose;
  if ((Analyseur_.Analyser(cours, essai, masque) & masque) != 0) return false;
  // The analyser is used again by the placements below.
  const std::vector<std::uint32_t> genants = Analyseur_.CoursGenants();
  for (const std::uint32_t g : genants) DeplacerCoursGenant(g, cours, semaines);
  return true;
}

void TPlacement::DeplacerCoursGenant(std::uint32_t cours, std::uint32_t demandeur,
                                     TSemaines semaines) {
  TModelePlacement& m = Modele_;
  if (m.Parente[cours] == CoursFils) cours = m.CoursPere[cours];
  if (!EstCoursPlace(m, cours)) return;
  Sauver(cours);
  m.CoursDeposePar[cours] = ModeLiberation_ == 1 && cours != demandeur ? demandeur : 0;
  // Forced off its place by another course: marked moved.
  if (ModeLiberation_ == 2 && cours != demandeur)
    m.Familles[cours] =
        static_cast<std::uint8_t>(m.Familles[cours] | (std::uint8_t{1} << FamilleCoursDeplaces));
  ++NombreDeplaces;
  if (ModeLiberation_ == 1 && CoursDeloge) CoursDeloge(cours);
  PlacerCours(cours, NonPlace, m.Geometrie.PlacesParSemaine,
              m.Periode[cours] == SemaineAB ? std::uint8_t{SemaineAB} : std::uint8_t{SemaineQ},
              semaines);
}

}  // namespace zem

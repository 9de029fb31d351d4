/*
 * Tries out course evaluations, hand placements and swaps on a private copy of the base's shared
 * model, and writes to the tables only in Ecrire. The constructor copies the model, derives the
 * evaluated weeks and builds the calculation engine, then notes the placement's resume point and
 * every course's starting position. Evaluer and EvaluerRessource fill stores that the reading
 * methods consult afterwards, with the requested weeks first translated by Representants. Placer
 * and Permuter change the model through the placement, which can return to an earlier resume
 * point, so a refused attempt is undone and Abandonner can undo everything. RaisonsPermutation
 * evaluates on a temporarily altered model and therefore drops the current evaluation at its end.
 */
#include "solver/base/PlacementManuelBase.h"

#include <algorithm>

#include "model/UniteTable.h"
#include "solver/base/AssouplissementsDeLaBase.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/base/ViolationsDeLaBase.h"
#include "solver/control/WinComplicesCoursTenu.h"
#include "solver/control/WinDiagnostic.h"
#include "solver/control/WinPermutationCours.h"
#include "solver/modele/ModelePlacement.h"
#include "solver/placement/HoteMoteur.h"
#include "solver/placement/WinAnalyseSuperposition.h"
#include "solver/placement/WinCalcu.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinEvaluation.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinValeursPlaces.h"
#include "solver/placement/constraints/WinContraintesDisponibilites.h"
#include "solver/placement/violations/WinValeursPlacesAssouplies.h"

namespace zem {

// Everything the engine needs, kept out of the header. Members are destroyed in reverse order, so
// the model, the parameters and the host, declared first, outlive the calculation built on them.
struct TPlacementManuel::TEtat {
  TModelePlacement Modele;
  TParametresEvaluation Parametres;
  THoteMoteur Hote;
  std::unique_ptr<TCalcul> Calcul;
  std::unique_ptr<TDiagnostics> Diagnostics;
  // Those a relaxation lifts, when the evaluation used the relaxed values
  // (made at the first).
  std::unique_ptr<TDiagnostics> DiagnosticsAssouplis;
  // The diagnostics of the evaluation before, taken again by the next one
  // over the same weeks (each evaluation empties them): made anew, their
  // pages are cleared again at every course.
  std::unique_ptr<TDiagnostics> DiagnosticsLibres, DiagnosticsAssouplisLibres;
  // Declared before the values built on it, so that it is destroyed after them; ReserveRessource
  // and ValeursRessource follow the same order.
  std::unique_ptr<TReserveVI> ReserveAssouplie;
  std::unique_ptr<TValeursPlacesAssouplies> ValeursAssouplies;
  std::vector<TPeriodeEvaluee> Periodes;
  // Resume point of the placement before anything was tried: Abandonner returns to it, and AJour
  // compares with it.
  std::size_t Depart = 0;
  // Course of the last successful evaluation, 0 for none. Record numbers start at 1, so 0 can
  // never be a course.
  std::uint32_t CoursEvalue = 0;
  TResultatEvaluation Resultat;
  // Each course as the base holds it.
  struct TOrigine {
    std::uint8_t Etat = 0, Periode = 0;
    std::int32_t Place = 0;
    TSemaines DomaineCours = 0;
  };
  // Indexed by record number, with slot 0 unused. Its size also marks which courses existed at the
  // reading: CoursChanges treats a number at or past the end as a part split off since.
  std::vector<TOrigine> Origine;
  TStockPermutation Permutations;
  // The base's violations, read at the first accomplice search or relaxed
  // evaluation.
  std::unique_ptr<TGestionViolationsBase> Violations;
  // Its callback, set at the first search, holds a reference to this TEtat. That stays valid
  // because the state lives on the heap and its owner cannot be copied.
  TComplicesCoursTenu Complices;
  // The values of the last resource evaluated for a course (made at the
  // first).
  std::unique_ptr<TReserveVI> ReserveRessource;
  std::unique_ptr<TValeursPlaces> ValeursRessource;
  // Guards RaisonsRessource: lowered at the start of each EvaluerRessource and raised only once
  // the values are filled.
  bool RessourceEvaluee = false;
  // The evaluated weeks of the last weeks read there: a search reads the
  // same weeks at every place.
  TSemaines SemainesLues = 0, RepresentantsLus = 0;
  // What it was made from: the shared model's generation, and the
  // relaxation set, which lives outside the tables (the object, which a
  // base read replaces, its settings and whether the base calculates with
  // it).
  std::uint64_t Generation = 0;
  const TJeuDAssouplissements* Jeu = nullptr;
  TJeuDAssouplissements::TBloc Assouplissements{};
  bool AvecAssouplissement = false;
};

namespace {

// The base's violations on the model, with its relaxations and its relaxed
// subjects, read at the first call.
TGestionViolationsBase& GestionViolations(TModelePlacement& modele,
                                          std::unique_ptr<TGestionViolationsBase>& gestion) {
  // Made only on demand, so that a caller who just evaluates or places without relaxations never
  // pays for reading the violations. Later calls hand back the same manager without reading again.
  if (!gestion) {
    gestion = std::make_unique<TGestionViolationsBase>(
        modele, AssouplissementsDeLaBase::AssouplissementsCourants(),
        &ViolationsDeLaBase::MatiereAssouplie);
    ViolationsDeLaBase::LireViolations(*gestion);
  }
  return *gestion;
}

}  // namespace

// The steps depend on one another: the periods come from the copied model, the evaluated weeks
// from the periods, and the calculation from both. The generation is asked for after the shared
// model, since that request may itself renew it.
TPlacementManuel::TPlacementManuel() : E_(std::make_unique<TEtat>()) {
  TEtat& e = *E_;
  e.Modele = ModeleDeLaBase::ModelePartage();
  e.Generation = ModeleDeLaBase::GenerationModelePartage();
  e.Jeu = &AssouplissementsDeLaBase::AssouplissementsCourants();
  // Both the address and the written content are kept: the address reveals that the set was
  // replaced, the content that the same set was edited in place.
  e.Jeu->Ecrire(e.Assouplissements);
  e.AvecAssouplissement = e.Jeu->AvecAssouplissement;
  e.Periodes = ModeleDeLaBase::PeriodesEvaluees(e.Modele);
  e.Parametres.CalculerSemainesEvaluees(e.Modele.SemainesFrequences, e.Periodes);
  e.Calcul = std::make_unique<TCalcul>(e.Modele, e.Parametres, e.Hote);
  // Taken before the first placement; taken later, Abandonner would leave earlier changes in the
  // model.
  e.Depart = e.Calcul->Placement().PointDeReprise();
  const TModelePlacement& m = e.Modele;
  e.Origine.resize(m.NombreCours() + 1);
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c)
    if (m.EstCours(c)) e.Origine[c] = {m.Etat[c], m.Periode[c], m.Place[c], m.DomaineCours[c]};
}

// Defined here because the unique_ptr needs the complete TEtat to destroy it, and the header only
// declares that type.
TPlacementManuel::~TPlacementManuel() = default;

bool TPlacementManuel::AJour() const {
  const TEtat& e = *E_;
  // The shared model follows the base first: read again, it is another
  // generation.
  ModeleDeLaBase::ModelePartage();
  if (ModeleDeLaBase::GenerationModelePartage() != e.Generation) return false;
  // The cheap tests on address and flag come first; the relaxations are written out for comparison
  // only when both agree.
  const TJeuDAssouplissements& jeu = AssouplissementsDeLaBase::AssouplissementsCourants();
  if (&jeu != e.Jeu || jeu.AvecAssouplissement != e.AvecAssouplissement) return false;
  TJeuDAssouplissements::TBloc assouplissements{};
  jeu.Ecrire(assouplissements);
  // A kept placement moves the resume point away from Depart, while an attempt that was undone
  // brings it back, so equal points mean that the model again stands as it was read.
  return assouplissements == e.Assouplissements &&
         e.Calcul->Placement().PointDeReprise() == e.Depart;
}

std::int32_t TPlacementManuel::PlacesParSemaine() const {
  return E_->Modele.Geometrie.PlacesParSemaine;
}

TSemaines TPlacementManuel::SemainesEvaluees() const { return E_->Parametres.SemainesEvaluees; }

// Walks the evaluated weeks and keeps those that are in the set or share a group with one of its
// weeks. For example, if week 3 is evaluated and week 5 lies in the same periods and has the same
// kind, asking for {5} gives {3}. The result is 0 when nothing matches, which callers take as
// nothing to read. Translating a result again gives the same result.
TSemaines TPlacementManuel::Representants(TSemaines semaines) const {
  const TEtat& e = *E_;
  // A week's group: the periods it lies in, and its kind.
  const auto groupe = [&e](int semaine) {
    std::vector<bool> g;
    g.reserve(e.Periodes.size() + 2);
    for (const TPeriodeEvaluee& p : e.Periodes) g.push_back(Hebdo::Contient(p.Semaines, semaine));
    g.push_back(Hebdo::Contient(e.Modele.SemainesFrequences[1], semaine));
    g.push_back(Hebdo::Contient(e.Modele.SemainesFrequences[2], semaine));
    return g;
  };
  TSemaines r = 0;
  Hebdo::PourChaque(e.Parametres.SemainesEvaluees, [&](int evaluee) {
    // An evaluated week that was asked for stands for itself, so its group need not be compared.
    if (Hebdo::Contient(semaines, evaluee)) {
      r |= Hebdo::Seule(evaluee);
      return;
    }
    const std::vector<bool> ge = groupe(evaluee);
    bool trouve = false;
    Hebdo::PourChaque(semaines, [&](int w) {
      if (!trouve && groupe(w) == ge) trouve = true;
    });
    if (trouve) r |= Hebdo::Seule(evaluee);
  });
  return r;
}

// Runs the course twice: once to choose the best place and count the possible ones, once to note
// the reasons. CoursEvalue is cleared first and set last, so a refused course leaves no earlier
// result looking current.
bool TPlacementManuel::Evaluer(std::uint32_t cours, TSemaines semaines, bool assouplie) {
  TEtat& e = *E_;
  e.CoursEvalue = 0;
  e.Resultat = {};
  // Set aside rather than destroyed, so that the lambda below can reuse them. It also leaves
  // Diagnostics null if the evaluation fails, and the reading methods then report no reason.
  if (e.Diagnostics) e.DiagnosticsLibres = std::move(e.Diagnostics);
  if (e.DiagnosticsAssouplis) e.DiagnosticsAssouplisLibres = std::move(e.DiagnosticsAssouplis);
  const TSemaines we = Representants(semaines);
  TEvaluation& ev = e.Calcul->Evaluation();
  if (we == 0 || !ev.EvaluerCours(cours, EvaluationChoix, we)) return false;
  e.Resultat = ev.Resultat(cours);
  // The same evaluation once more with its reasons noted: the choice above
  // does not keep them. Under the base's relaxations it runs on relaxed
  // values, as the calculation would, so that the reasons a relaxation
  // lifts fall apart from those that forbid the place.
  const int places = e.Modele.Geometrie.PlacesParSemaine;
  const auto diagnostics = [&](std::unique_ptr<TDiagnostics>& libres) {
    // Reuse demands exactly the same weeks, since a store is made for a given set. The move
    // empties the spare, so one store is never handed out twice.
    if (libres && libres->Semaines() == (we & Hebdo::Annee)) return std::move(libres);
    return std::make_unique<TDiagnostics>(places, we, &e.Modele);
  };
  e.Diagnostics = diagnostics(e.DiagnosticsLibres);
  // Without active relaxations the second pass writes into the evaluation's own values, and the
  // relaxed diagnostics stay null.
  TValeursPlaces* valeurs = &ev.Valeurs();
  if (assouplie && ViolationsDeLaBase::BaseAvecViolations()) {
    const TGestionViolationsBase& gestion = GestionViolations(e.Modele, e.Violations);
    if (gestion.EstActive()) {
      // Kept for later evaluations: the relaxed values depend on the violation manager and the
      // geometry, which do not change from course to course.
      if (!e.ValeursAssouplies) {
        const TContexteContraintesCours& c = ev.Jeu().ContexteCours();
        e.ReserveAssouplie = std::make_unique<TReserveVI>();
        e.ValeursAssouplies = std::make_unique<TValeursPlacesAssouplies>(
            c.Geometrie, c.Index(), *e.ReserveAssouplie, gestion.Jeu(), gestion);
      }
      e.DiagnosticsAssouplis = diagnostics(e.DiagnosticsAssouplisLibres);
      valeurs = e.ValeursAssouplies.get();
    }
  }
  // The last argument is null for an evaluation without relaxations; DiagnosticALaPlace then
  // leaves its relaxed half empty.
  ev.Jeu().EvaluerCours(cours, we, ModeNormal, *valeurs, 0, e.Diagnostics.get(),
                        e.DiagnosticsAssouplis.get());
  e.CoursEvalue = cours;
  return true;
}

// Reads the same place in both diagnostics, the ordinary and the relaxed, through one lambda. An
// invalid place, or weeks without an evaluated representative, give an empty result.
TPlacementManuel::TDiagnosticPlace TPlacementManuel::DiagnosticALaPlace(std::uint8_t genre,
                                                                        std::uint32_t ressource,
                                                                        TSemaines semaines,
                                                                        int place) const {
  TDiagnosticPlace r;
  const TEtat& e = *E_;
  if (!e.Diagnostics || place < 0 || place >= e.Modele.Geometrie.PlacesParSemaine) return r;
  const TSemaines we = Representants(semaines);
  if (we == 0) return r;
  // Only what a relaxation can lift is read from the relaxed diagnostics
  // (their preparation notes the end of the day there too).
  TRaisons assouplissables = 0;
  for (int n = 0; n < NombreRaisonsDiagnostic; ++n)
    if (WinValeursPlacesAssouplies::EstRaisonAssouplissable(n)) assouplissables |= RaisonSeule(n);
  const auto lire = [&](const TDiagnostics* d, TRaisons filtre, TRaisons& raisons,
                        TMatieresRaisons& matieres) {
    if (d == nullptr) return;
    TCausesPlace causes{};
    if (genre == ToutesLesRessources) {
      // The general entry gathers reasons whatever the resource; its causes are copied separately,
      // and stay zero if the entry does not exist.
      raisons = d->LireRaisons(we, place, TDiagnostics::EntreeGenerale);
      if (const TDiagnostic* g = d->DiagnosticEntree(TDiagnostics::EntreeGenerale))
        g->CopierCauses(place, causes);
    } else {
      raisons = d->LireRaisonsEtCausesRessource(genre, ressource, we, place, causes);
    }
    // Filtered before the loop, so that subjects are filled in only for reasons that are kept.
    raisons &= filtre;
    // The subject rules note their pair of subjects as each cause.
    for (int n = 14; n <= 28; ++n) {
      if ((raisons & RaisonSeule(n)) == 0) continue;
      const auto& paires = causes[static_cast<std::size_t>(n)];
      // Each pair takes two neighbouring slots. If reason 16 has the causes (12, 30) and (12, 41),
      // its four subjects are 12, 30, 12, 41.
      matieres[static_cast<std::size_t>(n)] = {
          static_cast<std::uint32_t>(paires[0].Cause), static_cast<std::uint32_t>(paires[0].Detail),
          static_cast<std::uint32_t>(paires[1].Cause), static_cast<std::uint32_t>(paires[1].Detail)};
    }
  };
  // The ordinary diagnostics are read with a full mask: all their reasons count as forbidding the
  // place.
  lire(e.Diagnostics.get(), ~TRaisons{0}, r.Dures, r.Matieres);
  lire(e.DiagnosticsAssouplis.get(), assouplissables, r.Assouplies, r.MatieresAssouplies);
  return r;
}

std::uint32_t TPlacementManuel::CoursEvalue() const { return E_->CoursEvalue; }

// Fills a separate store of values, so Evaluer's diagnostics for the course remain readable beside
// it. After a false return, RaisonsRessource gives 0 until a later call succeeds.
bool TPlacementManuel::EvaluerRessource(std::uint32_t cours, std::uint8_t genre,
                                        std::uint32_t ressource, TSemaines semaines) {
  TEtat& e = *E_;
  e.RessourceEvaluee = false;
  const TSemaines we = Representants(semaines);
  if (we == 0 || !e.Modele.EstCours(cours) || e.Modele.Duree[cours] <= 0) return false;
  TJeuDeContraintesCours& jeu = e.Calcul->Evaluation().Jeu();
  if (!e.ValeursRessource) {
    const TContexteContraintesCours& c = jeu.ContexteCours();
    e.ReserveRessource = std::make_unique<TReserveVI>();
    e.ValeursRessource = std::make_unique<TValeursPlaces>(c.Geometrie, c.Index(),
                                                          *e.ReserveRessource);
  }
  // No resource replaced: the resource comes in addition to the course's.
  jeu.EvaluerRemplacementRessource(cours, genre, ressource, nullptr, 0, 0, we,
                                   *e.ValeursRessource);
  e.RessourceEvaluee = true;
  return true;
}

TRaisons TPlacementManuel::RaisonsRessource(TSemaines semaines, int place) const {
  TEtat& e = *E_;
  if (!e.RessourceEvaluee || place < 0 || place >= e.Modele.Geometrie.PlacesParSemaine) return 0;
  // Representants compares groups of weeks and is costly to repeat for every place. The cached
  // pair survives a change of resource or course, because the evaluated weeks are fixed by the
  // constructor. The initial pair 0, 0 is already right, since an empty set has no representative.
  if (semaines != e.SemainesLues) {
    e.RepresentantsLus = Representants(semaines);
    e.SemainesLues = semaines;
  }
  return e.RepresentantsLus == 0 ? 0 : e.ValeursRessource->Raisons(place, e.RepresentantsLus);
}

// Reads the ordinary diagnostics of the last Evaluer, not the store of EvaluerRessource. What a
// relaxation lifts is to be read through DiagnosticALaPlace.
TRaisons TPlacementManuel::RaisonsRessourceDuCours(std::uint8_t genre, std::uint32_t ressource,
                                                   TSemaines semaines, int place) const {
  if (!E_->Diagnostics || place < 0 || place >= E_->Modele.Geometrie.PlacesParSemaine) return 0;
  const TSemaines we = Representants(semaines);
  if (we == 0) return 0;
  return E_->Diagnostics->LireRaisonsRessource(genre, ressource, we, place);
}

bool TPlacementManuel::ConflitAjoutRessource(std::uint32_t cours, std::uint8_t genre,
                                             std::uint32_t ressource, TRaisons& violees,
                                             TSemaines semaines) {
  // Cleared before the first exit, so the caller never sees the reasons of an earlier call.
  violees = 0;
  const TModelePlacement& m = E_->Modele;
  if (!m.EstCours(cours)) return false;
  // Limited to the weeks the course really has: asked over weeks 1 to 10 for a course held in 5 to
  // 20, only 5 to 10 are translated.
  const TSemaines we = Representants(semaines & m.DomaineCours[cours]);
  if (we == 0) return false;
  return E_->Calcul->Evaluation().Jeu().ConflitAjoutRessource(cours, genre, ressource, violees,
                                                              we);
}

std::int32_t TPlacementManuel::MeilleurePlace() const {
  return E_->CoursEvalue != 0 ? E_->Resultat.MeilleurePlace : PlacesParSemaine();
}

// Does not look at CoursEvalue, so it has a meaning only when MeilleurePlace has returned a real
// place, below PlacesParSemaine.
std::uint8_t TPlacementManuel::MeilleureSemaine() const { return E_->Resultat.MeilleureSemaine; }

std::int32_t TPlacementManuel::NombrePlacesPossibles() const {
  return E_->CoursEvalue != 0 ? E_->Resultat.NbPlacesPossibles : 0;
}

TRaisons TPlacementManuel::Raisons(TSemaines semaines, int place) const {
  if (!E_->Diagnostics) return 0;
  const TSemaines we = Representants(semaines);
  if (we == 0) return 0;
  return E_->Diagnostics->LireRaisons(we, place, TDiagnostics::EntreeGenerale);
}

// A successful placement stays in the model, with the courses it moved off, until Abandonner or an
// earlier resume point takes it back. AJour is false meanwhile.
bool TPlacementManuel::Placer(std::uint32_t cours, std::uint8_t etat, std::int32_t place,
                              std::uint8_t semaine, TSemaines semaines, bool protegerVerrouilles) {
  TModelePlacement& m = E_->Modele;
  if (!m.EstCours(cours)) return false;
  TPlacement& p = E_->Calcul->Placement();
  const std::size_t point = p.PointDeReprise();
  // The options belong to the one shared placement and keep the values of the previous call, so
  // they are set before each use.
  p.Options.EnCalcul = false;
  p.Options.NePasDepositionnerCoursVerrouilles = protegerVerrouilles;
  p.PlacerCours(cours, etat, place, semaine, semaines);
  // Success is judged by what the model now holds: if place 40 was asked for and the course is not
  // there, the attempt has failed. Returning to the point also puts back other courses moved on
  // the way.
  if (m.Etat[cours] == etat && m.Place[cours] == place && m.Periode[cours] == semaine) return true;
  p.RevenirA(point);
  return false;
}

// Lifts both courses, then places each at the other's former place with its own state and weeks.
// The second is not tried if the first fails.
bool TPlacementManuel::Permuter(std::uint32_t a, std::uint32_t b, bool protegerVerrouilles) {
  const TModelePlacement& m = E_->Modele;
  if (a == b || !m.EstCours(a) || !m.EstCours(b) || !EstEtatPlace(m.Etat[a]) ||
      !EstEtatPlace(m.Etat[b]))
    return false;
  TPlacement& p = E_->Calcul->Placement();
  const std::size_t point = p.PointDeReprise();
  // Copied before the courses are lifted, because PlacerCours overwrites these fields in the
  // model.
  const std::int32_t placeA = m.Place[a], placeB = m.Place[b];
  const std::uint8_t semA = m.Periode[a], semB = m.Periode[b];
  const std::uint8_t etatA = m.Etat[a], etatB = m.Etat[b];
  const TSemaines domA = m.DomaineCours[a], domB = m.DomaineCours[b];
  const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
  // The placement itself takes any place: a half-day the establishment does
  // not work, which no evaluation offers, is refused here by the same rule.
  namespace D = WinContraintesDisponibilites;
  // Each course is tested at its new place with its own duration: a course lasting 4 places sent
  // to place 20 covers 20 to 23, whatever the other one covered.
  if (D::CouvreDemiJourneeNonTravaillee(m.Geometrie, m.Parametres, placeB, m.Duree[a]) ||
      D::CouvreDemiJourneeNonTravaillee(m.Geometrie, m.Parametres, placeA, m.Duree[b]))
    return false;
  p.Options.EnCalcul = false;
  p.Options.NePasDepositionnerCoursVerrouilles = protegerVerrouilles;
  // Both off the grid first, so that neither is in the other's way.
  p.PlacerCours(a, NonPlace, aucune, semA, domA);
  p.PlacerCours(b, NonPlace, aucune, semB, domB);
  const bool ok = Placer(a, etatA, placeB, SemaineEffective(semA, semB), domA,
                         protegerVerrouilles) &&
                  Placer(b, etatB, placeA, SemaineEffective(semB, semA), domB,
                         protegerVerrouilles);
  if (ok) return true;
  // Placer undoes only its own step, back to a model where both courses are already lifted. This
  // point lies before the lifting, so both return to their places.
  p.RevenirA(point);
  return false;
}

// Makes two independent trials, one per course, and undoes each. True means that both courses were
// placed and examined; a list stays empty if the engine would not evaluate its course.
bool TPlacementManuel::RaisonsPermutation(std::uint32_t a, std::uint32_t b,
                                          std::vector<TLigneRaisons>& deA,
                                          std::vector<TLigneRaisons>& deB) {
  deA.clear();
  deB.clear();
  TModelePlacement& m = E_->Modele;
  if (a == b || !m.EstCours(a) || !m.EstCours(b) || !EstEtatPlace(m.Etat[a]) ||
      !EstEtatPlace(m.Etat[b]))
    return false;
  TPlacement& p = E_->Calcul->Placement();
  p.Options.EnCalcul = false;
  // Locked courses are not protected during the trial, since what it moves is put back afterwards.
  p.Options.NePasDepositionnerCoursVerrouilles = false;
  // x evaluated with y at x's place, read at y's place.
  const auto diagnostiquer = [&](std::uint32_t x, std::uint32_t y,
                                 std::vector<TLigneRaisons>& lignes) {
    // Read afresh in each trial, and before x and y are lifted, for the model changes under these
    // references.
    const std::int32_t placeX = m.Place[x], placeY = m.Place[y];
    const std::uint8_t semX = m.Periode[x], semY = m.Periode[y];
    const TSemaines domX = m.DomaineCours[x], domY = m.DomaineCours[y];
    const std::uint8_t etatY = m.Etat[y];
    const std::int32_t aucune = m.Geometrie.PlacesParSemaine;
    const std::size_t point = p.PointDeReprise();
    p.PlacerCours(x, NonPlace, aucune, semX, domX);
    p.PlacerCours(y, NonPlace, aucune, semY, domY);
    p.PlacerCours(y, etatY, placeX, SemaineEffective(semY, semX), domY);
    const std::uint8_t k = SemaineEffective(semX, semY);
    // Picks the weeks of the kind x would take: index 1 for SemaineA, 2 for SemaineB, otherwise 0.
    // The reasons are then read only in the weeks of x that are of that kind.
    const TSemaines genre = m.SemainesFrequences[k == SemaineA ? 1 : k == SemaineB ? 2 : 0];
    if (Evaluer(x, domX)) {
      const TSemaines we = Representants(domX & genre);
      const TDiagnostics& d = *E_->Diagnostics;
      // The first line merges two entries, the general one and the course's own, so that reasons
      // tied to no resource are not lost.
      lignes.push_back({LigneDuCours, x,
                        d.LireRaisons(we, placeY, TDiagnostics::EntreeGenerale) |
                            d.LireRaisons(we, placeY, TDiagnostics::EntreeCours)});
      // Entries without a diagnostic are skipped. A resource that was met gets its line even when
      // its reasons are 0.
      for (int i = TDiagnostics::PremiereEntreeRessource; i < d.NombreEntrees(); ++i)
        if (const TDiagnostic* r = d.DiagnosticEntree(i))
          lignes.push_back({d.GenreEntree(i), d.RessourceEntree(i), r->Raisons(we, placeY)});
    }
    // Must come before the second trial, which needs both courses at their original places.
    p.RevenirA(point);
  };
  diagnostiquer(a, b, deA);
  diagnostiquer(b, a, deB);
  // The evaluation kept was made with the courses moved: it is dropped.
  E_->Diagnostics.reset();
  E_->DiagnosticsAssouplis.reset();
  // Whoever relied on an earlier evaluation must call Evaluer again after this method.
  E_->CoursEvalue = 0;
  return true;
}

// A course that is not known is analysed as having no place, with PlacesParSemaine as its place
// and SemaineAB as its kind. The returned store belongs to this object and is shared with
// AnalyserPermutationsALaPlace, so either call replaces what the other returned.
const TStockPermutation& TPlacementManuel::AnalyserPermutations(std::uint8_t genre,
                                                                std::uint32_t ressource,
                                                                std::uint32_t cours,
                                                                TSemaines semaines) {
  TEtat& e = *E_;
  const TModelePlacement& m = e.Modele;
  const bool connu = m.EstCours(cours);
  e.Permutations.AnalyserPermutations(
      *e.Calcul, genre, ressource, cours, semaines,
      connu ? m.PlaceCours(cours) : m.Geometrie.PlacesParSemaine,
      connu ? m.Periode[cours] : SemaineAB, [this](TSemaines w) { return Representants(w); });
  return e.Permutations;
}

const TStockPermutation& TPlacementManuel::AnalyserPermutationsALaPlace(
    std::uint8_t genre, std::uint32_t ressource, std::int32_t place, std::uint8_t semaine,
    TSemaines semaines) {
  TEtat& e = *E_;
  // Course 0 stands for no course: the place and week kind come from the caller instead of from a
  // placed course.
  e.Permutations.AnalyserPermutations(*e.Calcul, genre, ressource, 0, semaines, place, semaine,
                                      [this](TSemaines w) { return Representants(w); });
  return e.Permutations;
}

const TComplicesCoursTenu& TPlacementManuel::ChercherComplices(std::uint32_t cours,
                                                               TSemaines semaines,
                                                               std::int32_t place,
                                                               std::uint8_t semaine) {
  TEtat& e = *E_;
  if (!e.Complices.ViolationsALaPlace) {
    // Must run before the callback is used, because the callback dereferences Violations without
    // testing it.
    GestionViolations(e.Modele, e.Violations);
    // Installed once and kept for later searches. It ignores the model it is passed, the manager
    // having been made on this same model.
    e.Complices.ViolationsALaPlace = [&e](const TModelePlacement&, std::uint32_t c,
                                          TSemaines w, std::int32_t p, std::uint8_t genre) {
      return ViolationsDuCoursALaPlace(*e.Violations, e.Parametres.IndexSemainesEvaluees(), c, w,
                                       p, genre);
    };
  }
  // Replaces the previous search, so a reference returned earlier now shows the new accomplices.
  e.Complices.Chercher(e.Modele, cours, Representants(semaines), place, semaine);
  return e.Complices;
}

// Takes the weeks as given, without Representants: it compares placements in the model, not values
// noted for evaluated weeks.
std::vector<std::uint32_t> TPlacementManuel::CoursGenants(std::uint32_t cours,
                                                         std::int32_t place,
                                                         std::uint8_t semaine,
                                                         TSemaines semaines) const {
  const TModelePlacement& m = E_->Modele;
  if (!m.EstCours(cours) || place < 0 || semaine > SemaineAB) return {};
  // A child course moves with its parent: the parent is looked at, at that place.
  const std::uint32_t pere = m.Parente[cours] == CoursFils ? m.CoursPere[cours] : cours;
  const std::int32_t duree = m.Duree[pere];
  // The course must end within the week: with 100 places and a duration of 4, place 96 is accepted
  // (96 + 4 = 100) and 97 is not.
  if (duree <= 0 || place + duree > m.Geometrie.PlacesParSemaine) return {};
  TAnalyseurSuperposition analyseur(m);
  // No kind stops the analysis: every course in the way is wanted.
  analyseur.Analyser(pere, {place, duree, semaine, semaines}, 0);
  return analyseur.CoursGenants();
}

// Compares the model with Origine, not with the tables. Numbers are walked upwards, so a course
// present at the reading is settled before the parts split off it, which the test on r relies on.
std::vector<std::uint32_t> TPlacementManuel::CoursChanges(
    const std::vector<std::uint32_t>& sauf) const {
  std::vector<std::uint32_t> r;
  const TModelePlacement& m = E_->Modele;
  for (std::uint32_t c = 1; c <= m.NombreCours(); ++c) {
    if (!m.EstCours(c) || std::find(sauf.begin(), sauf.end(), c) != sauf.end()) continue;
    // A part split off a course since holds the weeks the placement left
    // that course: it is the course's own, counted with it (or not at all
    // for a course left out), never a course moved out of the way.
    if (c >= E_->Origine.size()) {
      // Walked from the latest split to the earliest to climb to the first course. If 5 gave 12
      // and then 12 gave 13, starting from 13 finds 12, then 5; in the other order the search
      // would stop at 12.
      std::uint32_t source = c;
      for (auto f = m.FormesCours.rbegin(); f != m.FormesCours.rend(); ++f)
        if (!f->Fusion && f->Copie == source) source = f->Cours;
      const auto vu = [&](std::uint32_t x) {
        return std::find(sauf.begin(), sauf.end(), x) != sauf.end() ||
               std::find(r.begin(), r.end(), x) != r.end();
      };
      // The part is listed by itself when no split explains it, or when its source is neither left
      // out nor already listed.
      if (source == c || !vu(source)) r.push_back(c);
      continue;
    }
    const TEtat::TOrigine& o = E_->Origine[c];
    if (o.Etat != m.Etat[c] || o.Place != m.Place[c] || o.Periode != m.Periode[c] ||
        o.DomaineCours != m.DomaineCours[c])
      r.push_back(c);
  }
  return r;
}

// Brings back the placements only. Results of an evaluation made while courses were moved stay
// readable until the next Evaluer.
void TPlacementManuel::Abandonner() { E_->Calcul->Placement().RevenirA(E_->Depart); }

// The base is marked modified only after the writing succeeded. Origine and Depart are not
// renewed, so CoursChanges still compares with the base as it was first read.
bool TPlacementManuel::Ecrire() {
  if (!ModeleDeLaBase::EcrirePlacements(E_->Modele)) return false;
  UniteTable::SignalerBaseModifiee();
  return true;
}

}  // namespace zem

/*
 * Retries the councils in failure with a recursive search that places, moves and puts back
 * councils. TraiterEchecsConseils sets up one TTraitement, reached through t_, and calls
 * Rechercher at level 1 for each failure. Rechercher takes one council off a list and
 * RechercherConseil tries its places, calling Rechercher again for the councils moved aside, then
 * for the rest of the list. The search needs t_, the WinCalCn context and both place value tables
 * in place before it starts. Those tables are shared by all levels, so a level takes what it needs
 * from them before going deeper.
 */
#include "model/councils/WinOptCn.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/councils/WinConseilDeClasse.h"
#include "framework/Tas.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "store/Xi.h"

namespace zem::WinOptCn {

namespace {

using WinCalCn::AucunePlace;
using WinCalCn::EstPlace;
using WinCalCn::ValeurImpossible;
using WinCalCn::ValeurPossibleMin;
using THorloge = std::chrono::steady_clock;

struct TDeplace {
  std::int32_t Place;
  std::uint8_t Etat;
};

// The state of one treatment.
struct TTraitement {
  const WinCalCn::TContexteConseils* Contexte = nullptr;
  bool DepuisSolutioneur = false;
  // The level at which councils are no longer moved aside: only free places are tried there.
  std::int32_t Profondeur = 0;
  // Set when the search reaches Profondeur with councils still to place, which means that a deeper
  // pass could still find something.
  bool MarqueLimite = false;
  std::uint8_t Raison = RaisonSansSolution;
  // The council in hand and those moved for it; none of them may be moved again while they are
  // listed.
  std::set<std::uint32_t> Deplaces;
  // What each moved council had before its move, to put it back and to keep it off its former
  // place.
  std::map<std::uint32_t, TDeplace> Stock;
  // One flag per start place, refilled by each level and read before that level goes deeper.
  std::vector<std::uint8_t> Drapeaux;
  std::uint64_t Essais = 0;
  bool BudgetEpuise = false;
  THorloge::time_point Echeance{};
  bool AvecEcheance = false;
  // The courses table, read for every place the search tries.
  TVueTable<TCours> Cours;
};

// Null outside a treatment; Arret, Essayer and the search need it set.
TTraitement* t_ = nullptr;
TBilanTraitement bilan_;

const TCours& CoursDe(std::uint32_t cours) {
  return t_ && t_->Cours.Handle() ? t_->Cours[cours] : WinCours::Unite().Vue()[cours];
}

// The search must stop: the user asked, the run's time is over, or the
// failure in hand spent its budget.
bool Arret() {
  // A passed deadline raises the same flag as an interruption, so every level unwinds in the same
  // way and no further council is started.
  if (!WinCalCn::CalculInterrompu && t_->AvecEcheance && THorloge::now() >= t_->Echeance) {
    WinCalCn::CalculInterrompu = true;
    bilan_.DelaiAtteint = true;
  }
  return WinCalCn::CalculInterrompu || t_->BudgetEpuise;
}

// One more place tried; false once the failure's budget is spent.
bool Essayer() {
  ++bilan_.PlacesEssayees;
  // With a budget of 20000, try 20001 is refused. The flag makes a failure count once in
  // BudgetsEpuises, however many levels come back here.
  if (Options.PlacesParEchec != 0 && ++t_->Essais > Options.PlacesParEchec) {
    if (!t_->BudgetEpuise) ++bilan_.BudgetsEpuises;
    t_->BudgetEpuise = true;
    return false;
  }
  return true;
}

// The last place taken: place 23 with duration 2 ends at 24. A duration under 1 counts as one
// place.
std::int32_t Fin(const TCours& c) { return c.Place + std::max(c.Duree, 1) - 1; }

void MarquerPlacesConflit(std::uint32_t x, std::int32_t d, std::vector<std::uint8_t>& permis) {
  const TCours& c = CoursDe(x);
  if (!EstPlace(c.Etat)) return;
  const std::int32_t p = t_->Contexte->PlacesParJour();
  const std::int32_t n = static_cast<std::int32_t>(permis.size());
  const std::int32_t s = p * (c.Place / p);
  // The starts from which a council of d places would overlap x without leaving x's day. With 10
  // places a day, x on 23-24 and d = 3, the starts are 21 to 24. A locked x forbids them; another
  // x marks them as worth a move.
  for (std::int32_t i = std::max({s, c.Place - d + 1, 0}); i <= std::min({Fin(c), s + p - d, n - 1});
       ++i) {
    if (c.Etat == WinCours::Impose)
      permis[static_cast<std::size_t>(i)] = 0;
    else
      t_->Drapeaux[static_cast<std::size_t>(i)] = 1;
  }
}

// True stops the walk: the place is refused.
bool RetenirConseilADeplacer(std::uint32_t x, std::int32_t p, std::int32_t d, std::size_t limite,
                             std::vector<std::uint32_t>& a, std::vector<std::uint8_t>& permis) {
  const TCours& c = CoursDe(x);
  if (!EstPlace(c.Etat) || Fin(c) < p || c.Place > p + d - 1) return false;
  // The list stays sorted, so a council met twice is taken once.
  const auto i = std::lower_bound(a.begin(), a.end(), x);
  if (i != a.end() && *i == x) return false;
  a.insert(i, x);
  if (c.Etat != WinCours::Impose && !t_->Deplaces.count(x) && a.size() <= limite) return false;
  // Too many councils refuse this start only: another may meet fewer, so permis is left alone.
  if (a.size() > limite) return true;
  // A locked council, or one moved already: no start over it.
  for (std::int32_t q = std::max(c.Place, 0);
       q <= std::min<std::int32_t>(Fin(c), static_cast<std::int32_t>(permis.size()) - 1); ++q)
    permis[static_cast<std::size_t>(q)] = 0;
  return true;
}

// Tells whether no start fits within a day even if related councils moved. With 10 places a day
// and d = 3, offsets 0 to 7 of each day are looked at. It reads the shared table, so it must run
// while that table still holds the evaluation of the council in hand.
bool AucunePlaceConseil(std::int32_t d) {
  const std::vector<std::int32_t>& r = *WinCalCn::ValeursPlacesAvecDeplacement();
  const std::int32_t p = t_->Contexte->PlacesParJour();
  const std::int32_t n = static_cast<std::int32_t>(r.size());
  for (std::int32_t jour = 0; p > 0 && jour * p < n; ++jour)
    for (std::int32_t j = 0; j <= p - d && jour * p + j < n; ++j)
      if (r[static_cast<std::size_t>(jour * p + j)] >= ValeurPossibleMin) return false;
  t_->Raison = RaisonAucunePlace;
  return true;
}

bool Rechercher(std::int32_t niveau, std::vector<std::uint32_t>& liste);

bool RechercherConseil(std::int32_t niveau, std::uint32_t c, std::vector<std::uint32_t>& liste) {
  const WinCalCn::TDonneesConseil* donnees = t_->Contexte->Donnees(c);
  if (!donnees) return false;
  WinCalCn::EvaluerConseil(c);
  // The strict values are read only to fill the heap below, but the others are copied: deeper
  // levels evaluate other councils into the same tables while this level still needs its own
  // values.
  const std::vector<std::int32_t>& strictes = *WinCalCn::ValeursPlacesStrictes();
  std::vector<std::int32_t> t = *WinCalCn::ValeursPlacesAvecDeplacement();
  const std::int32_t n = static_cast<std::int32_t>(t.size());
  TTas tas(true);
  for (std::int32_t i = 0; i < n; ++i)
    if (strictes[static_cast<std::size_t>(i)] >= ValeurPossibleMin)
      tas.Ajouter(strictes[static_cast<std::size_t>(i)], static_cast<std::uintptr_t>(i));
  const auto enregistre = t_->Stock.find(c);
  const std::uint8_t etatEnregistre = enregistre == t_->Stock.end() ? WinCours::Pose : enregistre->second.Etat;
  const std::int32_t ancienne = enregistre == t_->Stock.end() ? AucunePlace : enregistre->second.Place;
  // A moved council is placed again in the state it had; the council in failure, recorded without
  // a place, is placed as Pose.
  const std::uint8_t s = EstPlace(etatEnregistre) ? etatEnregistre : WinCours::Pose;
  const std::uint8_t e0 = CoursDe(c).Etat;
  // The free places, best first.
  while (tas.NonVide()) {
    if (Arret()) return false;
    const auto p = static_cast<std::int32_t>(tas.Retirer());
    // Ruled out in the copy, so the second stage does not try this place again.
    t[static_cast<std::size_t>(p)] = ValeurImpossible;
    if (!Essayer()) return false;
    WinCalCn::PlacerConseil(c, s, p, false);
    if (Rechercher(niveau, liste)) return true;
    WinCalCn::PlacerConseil(c, e0, AucunePlace, false);
  }
  if (t_->Profondeur == niveau) return false;
  const std::int32_t d = donnees->Duree;
  // At level 1 the only council is the one in failure, so the reason set here is its own.
  if (niveau == 1 && AucunePlaceConseil(d)) return false;
  // The places where related councils stand, which move aside.
  const auto limite = static_cast<std::size_t>(LimiteDeplacements(niveau, t_->DepuisSolutioneur));
  std::vector<std::uint8_t> permis(static_cast<std::size_t>(n), 1);
  std::fill(t_->Drapeaux.begin(), t_->Drapeaux.end(), 0);
  for (const std::uint32_t x : donnees->Lies) MarquerPlacesConflit(x, d, permis);
  tas.Vider();
  for (std::int32_t i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (permis[k] && t_->Drapeaux[k] && t[k] >= ValeurPossibleMin)
      tas.Ajouter(t[k], static_cast<std::uintptr_t>(i));
  }
  while (tas.NonVide()) {
    if (tas.CleSommet() < ValeurPossibleMin) break;
    if (Arret()) return false;
    const auto p = static_cast<std::int32_t>(tas.Retirer());
    // A start may have been forbidden since the heap was filled, when an earlier try met a council
    // that cannot move. The former place is skipped because the council was moved to free it.
    if (!permis[static_cast<std::size_t>(p)] || p == ancienne) continue;
    std::vector<std::uint32_t> a;
    bool refusee = false;
    for (const std::uint32_t x : donnees->Lies)
      if (RetenirConseilADeplacer(x, p, d, limite, a, permis)) {
        refusee = true;
        break;
      }
    if (refusee) continue;
    // Tested before anything is moved, so leaving here needs nothing put back.
    if (!Essayer()) return false;
    for (const std::uint32_t x : a) {
      const TCours& cx = CoursDe(x);
      // Place and state are saved first, since the next call takes the council off its place.
      t_->Stock.emplace(x, TDeplace{cx.Place, cx.Etat});
      WinCalCn::PlacerConseil(x, WinCours::NonPlace, AucunePlace, false);
      t_->Deplaces.insert(x);
    }
    WinCalCn::PlacerConseil(c, s, p, false);
    // The councils moved aside are placed first, one level deeper, then the rest of this level's
    // list. Both must succeed for the place to be kept.
    if (Rechercher(niveau + 1, a) && Rechercher(niveau, liste)) {
      // The caller's list takes over the councils moved here. If a later council of the caller's
      // level fails, its undoing then covers these too, though they were moved deeper down.
      liste.insert(liste.end(), a.begin(), a.end());
      return true;
    }
    // Everything back as it was before this place was tried.
    WinCalCn::PlacerConseil(c, etatEnregistre == WinCours::EnEchec ? WinCours::EnEchec : WinCours::NonPlace,
                            AucunePlace, false);
    // All are taken off before any is put back, as one council's new place may be another's former
    // one.
    for (const std::uint32_t x : a) WinCalCn::PlacerConseil(x, WinCours::NonPlace, AucunePlace, false);
    for (const std::uint32_t x : a) {
      const auto r = t_->Stock.find(x);
      if (r != t_->Stock.end()) {
        WinCalCn::PlacerConseil(x, r->second.Etat, r->second.Place, false);
        t_->Stock.erase(r);
      }
      // Free to be moved again for another tried place.
      t_->Deplaces.erase(x);
    }
  }
  return false;
}

bool Rechercher(std::int32_t niveau, std::vector<std::uint32_t>& liste) {
  // The stop test comes before the empty list, so a placement finished just as the search stops is
  // undone too.
  if (Arret()) return false;
  if (liste.empty()) return true;
  if (t_->Profondeur == niveau) t_->MarqueLimite = true;
  const std::uint32_t c = liste.back();
  liste.pop_back();
  const bool trouve = RechercherConseil(niveau, c, liste);
  // Put back on success as well as on failure: the caller needs the full list to try another place
  // or to undo.
  liste.push_back(c);
  return trouve;
}

// The failures to treat, in course order.
std::vector<std::uint32_t> CoursEnOrdre(const WinCalCn::TContexteConseils& ctx) {
  std::vector<std::uint32_t> v = ctx.CoursDesConseils();
  std::sort(v.begin(), v.end());
  return v;
}

bool AEssayer(const WinCalCn::TContexteConseils& ctx, std::uint32_t cours) {
  const TCours& c = CoursDe(cours);
  // A reason other than 0 means the failure was already given up, so later passes skip it.
  return c.StatutCours == WinCours::ConseilDeClasse && c.Etat == WinCours::EnEchec &&
         c.RaisonEchec == 0 && ctx.Donnees(cours)->Extrait;
}

void EcrireRaison(std::uint32_t cours, std::uint8_t raison) {
  // The guard gives the current course back to the caller once the reason is written.
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(cours)) return;
  WinCours::Unite().Tampon()->RaisonEchec = raison;
  Xi::Modifier(WinCours::Unite().Handle());
}

}  // namespace

std::int32_t LimiteDeplacements(std::int32_t niveau, bool depuisSolutioneur) {
  if (niveau <= 1) return depuisSolutioneur ? 4 : 3;
  if (niveau == 2) return depuisSolutioneur ? 2 : 1;
  return 1;
}

// With 3, levels 1 and 2 may move councils and level 3 tries free places only.
std::int32_t ProfondeurInitiale(bool depuisSolutioneur) { return depuisSolutioneur ? 3 : 4; }

const TBilanTraitement& Bilan() { return bilan_; }

void EffacerRaisonsEchecConseils(std::uint32_t session) {
  for (const std::uint32_t conseil : WinConseilDeClasse::ListeConseilsDeSession(session)) {
    const TConseilDeClasse& r = WinConseilDeClasse::Unite().Vue()[conseil];
    const TCours* c = WinCours::Unite().Vue().Si(r.Cours);
    if (r.EstExtrait && c && c->StatutCours == WinCours::ConseilDeClasse && c->Etat == WinCours::EnEchec)
      EcrireRaison(r.Cours, 0);
  }
}

std::int32_t NombreEchecsSession(std::uint32_t session, bool nonTraitesSeulement) {
  std::int32_t n = 0;
  for (const std::uint32_t conseil : WinConseilDeClasse::ListeConseilsDeSession(session)) {
    const TConseilDeClasse& r = WinConseilDeClasse::Unite().Vue()[conseil];
    const TCours* c = WinCours::Unite().Vue().Si(r.Cours);
    if (r.EstExtrait && c && c->Etat == WinCours::EnEchec && (!nonTraitesSeulement || c->RaisonEchec == 0))
      ++n;
  }
  return n;
}

void TraiterEchecsConseils(bool depuisSolutioneur, std::int32_t* echecs) {
  const WinCalCn::TContexteConseils* ctx = WinCalCn::Contexte();
  if (!ctx) return;
  IObservateurCalculConseils* o = WinCalCn::Observateur();
  TTraitement t;
  t.Contexte = ctx;
  t.Cours = WinCours::Unite().Vue();
  t.DepuisSolutioneur = depuisSolutioneur;
  // One less than the first depth, as each pass begins by adding one.
  t.Profondeur = ProfondeurInitiale(depuisSolutioneur) - 1;
  t.Drapeaux.assign(static_cast<std::size_t>(ctx->PlacesDansSession()), 0);
  t.AvecEcheance = Options.Delai.count() > 0;
  t.Echeance = THorloge::now() + Options.Delai;
  TTraitement* ancien = t_;
  t_ = &t;
  bilan_ = TBilanTraitement{};
  // AEssayer takes only failures with reason 0, so reasons left by an earlier treatment must go
  // first.
  EffacerRaisonsEchecConseils(ctx->Session());
  // Notes which tables are missing, so that only those are released at the end and a caller's own
  // tables survive.
  const bool creerStrictes = !WinCalCn::ValeursPlacesStrictes();
  const bool creerRelache = !WinCalCn::ValeursPlacesAvecDeplacement();
  WinCalCn::CreerValeursPlaces(false);
  WinCalCn::CreerValeursPlaces(true);
  // From the resolution window, n loses one for each failure solved or given up, and definitifs
  // counts the latter. From 5 failures with 2 solved and 1 given up, n is 2 and the answer is 2 +
  // 1 = 3.
  std::int32_t n = echecs ? *echecs : 0;
  const std::int32_t initial = n;
  std::int32_t definitifs = 0;
  bool autrePasse = false;
  const std::vector<std::uint32_t> ordre = CoursEnOrdre(*ctx);
  do {
    ++t.Profondeur;
    ++bilan_.Passes;
    autrePasse = false;
    if (depuisSolutioneur && o) o->AfficherPasse(bilan_.Passes);
    const std::int32_t debutPasse = n;
    std::int32_t traites = 0;
    for (const std::uint32_t c : ordre) {
      if (WinCalCn::CalculInterrompu) break;
      if (AEssayer(*ctx, c)) {
        if (depuisSolutioneur && o) o->AfficherProgression(initial, n, debutPasse, traites, definitifs);
        ++traites;
        t.MarqueLimite = false;
        t.Deplaces = {c};
        std::vector<std::uint32_t> liste{c};
        WinCalCn::PlacerConseil(c, WinCours::NonPlace, AucunePlace, false);
        t.Stock.clear();
        // No former place, so none is excluded for this council.
        t.Stock.emplace(c, TDeplace{AucunePlace, WinCours::Pose});
        t.Raison = RaisonSansSolution;
        t.Essais = 0;
        t.BudgetEpuise = false;
        const bool trouve = Rechercher(1, liste);
        t.Stock.clear();
        if (trouve) {
          ++bilan_.Resolus;
          UniteTable::SignalerBaseModifiee();
          if (depuisSolutioneur)
            --n;
          else if (o)
            o->RecompterConseils();
        } else {
          WinCalCn::PlacerConseil(c, WinCours::EnEchec, AucunePlace, false);
          // From the resolution window, a failure is final if its budget is spent, or if the
          // search ended by itself without meeting the depth limit: a deeper pass would try the
          // same places. An interrupted one keeps reason 0.
          if (!depuisSolutioneur || t.BudgetEpuise || (!t.MarqueLimite && !WinCalCn::CalculInterrompu)) {
            EcrireRaison(c, t.BudgetEpuise ? RaisonSansSolution : t.Raison);
            ++bilan_.SansSolution;
            if (!depuisSolutioneur) {
              if (o && o->ArretSurPremierEchec()) WinCalCn::CalculInterrompu = true;
              if (o) o->RecompterConseils();
            } else {
              ++definitifs;
              --n;
            }
          } else {
            autrePasse = true;
          }
        }
      }
      // Between two councils no search is under way, so what is saved holds no half-made move.
      if (depuisSolutioneur && o && o->SauvegardeDemandee()) o->Enregistrer();
    }
  } while (depuisSolutioneur && autrePasse && !WinCalCn::CalculInterrompu);
  if (echecs) *echecs = n + definitifs;
  if (creerStrictes) WinCalCn::LibererValeursPlaces(false);
  if (creerRelache) WinCalCn::LibererValeursPlaces(true);
  t_ = ancien;
}

std::int32_t ResoudreEchecsSession(std::uint32_t session, std::int32_t echecs,
                                   IObservateurCalculConseils* observateur) {
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeConseil(WinConseilDeClasse::Unite());
  WinCalCn::TContexteConseils contexte(session);
  WinCalCn::TContexteConseils* ancienContexte = WinCalCn::Contexte();
  IObservateurCalculConseils* ancienObservateur = WinCalCn::Observateur();
  // The context is local to this function, so the former one must be set again before returning.
  WinCalCn::DefinirContexte(&contexte);
  WinCalCn::DefinirObservateur(observateur);
  TraiterEchecsConseils(true, &echecs);
  WinCalCn::DefinirContexte(ancienContexte);
  WinCalCn::DefinirObservateur(ancienObservateur);
  return echecs;
}

}  // namespace zem::WinOptCn

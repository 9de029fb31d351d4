#include "solver/placement/WinEvaluation.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>
#include <optional>

#include "framework/Assertion.h"
#include "framework/Mathematique.h"
#include "solver/placement/ValeurPlace.h"
#include "solver/placement/WinContraintesCours.h"
#include "solver/placement/WinCousi.h"
#include "solver/placement/WinParametresEvaluation.h"
#include "solver/placement/WinValeursPlaces.h"

namespace zem {

namespace {

using M = TMethodesMathematique;

// a - b on the saturating scale of the urgencies.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
  const std::int64_t d = std::int64_t{a} - std::int64_t{b};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(d, M::MoinsInfini, M::PlusInfini));
}

// The time of one evaluation, whichever way it ends, noted when it ends.
class TChronoEchantillon {
 public:
  explicit TChronoEchantillon(std::vector<std::uint32_t>& durees)
      : Durees_(durees), Debut_(std::chrono::steady_clock::now()) {}
  ~TChronoEchantillon() {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now() - Debut_)
                        .count();
    Durees_.push_back(static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(ns, 0, std::numeric_limits<std::uint32_t>::max())));
  }
  TChronoEchantillon(const TChronoEchantillon&) = delete;
  TChronoEchantillon& operator=(const TChronoEchantillon&) = delete;

 private:
  std::vector<std::uint32_t>& Durees_;
  std::chrono::steady_clock::time_point Debut_;
};

// The first link from i on whose course's version is no longer the one its
// words were written at, or n. Apart, and not inline: most often one link
// or two of many moved, and the walk over those that did not, which writes
// nothing, then keeps the model's table of versions at hand rather than
// reading it again at each link. The tables hold past the last link one of
// no course, whose version no course has: the walk stops there without
// testing i against n at each link.
[[gnu::noinline]] std::size_t LienChange(const TModelePlacement& m, const std::uint32_t* cours,
                                         const std::uint64_t* versions, std::size_t i,
                                         [[maybe_unused]] std::size_t n) {
  ZEM_ASSERT(i <= n && cours[n] == 0);
  while (m.VersionCours(cours[i]) == versions[i]) ++i;
  return i;
}

}  // namespace

namespace WinEvaluation {

TSemaines SemainesPossiblesPlace(const TValeursPlaces& valeurs, const TModelePlacement& modele,
                                 int place, TSemaines semaines, bool single,
                                 std::span<const TSemaines> periodes, bool avecPeriodes) {
  const TSemaines impossibles = semaines & valeurs.SemainesImpossibles(place);
  TSemaines sortie = semaines & ~impossibles;
  if (impossibles == 0 || sortie == 0) return sortie;
  const TSemaines a = modele.SemainesFrequences[1];
  const TSemaines b = modele.SemainesFrequences[2];
  if (single) {
    if ((impossibles & a) == 0) return semaines & a;
    if ((impossibles & b) == 0) return semaines & b;
  }
  // Some weeks suit the place, some do not: without periods to round to,
  // the place offers no week set of its own.
  if (!avecPeriodes) return 0;
  // The weeks that suit, kept by whole periods; the halves are counted from
  // the weeks that suit too (never from the impossible ones).
  std::array<TSemaines, 3> v{sortie, single ? sortie & a : 0, single ? sortie & b : 0};
  const std::array<TSemaines, 3> filtres{modele.SemainesFrequences[0], a, b};
  for (const TSemaines periode : periodes)
    for (std::size_t k = 0; k < 3; ++k) {
      const TSemaines p = periode & filtres[k];
      if ((p & v[k]) != p) v[k] &= ~periode;
    }
  sortie = v[0];
  if (single) {
    const int x = std::max(Hebdo::Nombre(sortie & a), Hebdo::Nombre(sortie & b));
    const int na = Hebdo::Nombre(v[1]);
    if (na > x) sortie = v[1];
    if (Hebdo::Nombre(v[2]) > std::max(x, na)) sortie = v[2];
  }
  return sortie;
}

TSemaines ChoisirSemaines(const TValeursPlaces& valeurs, const TModelePlacement& modele,
                          TSemaines semaines, bool single, std::span<const TSemaines> periodes,
                          bool avecPeriodes) {
  TSemaines choix = 0;
  int meilleurCompte = 0;
  bool trouve = false;
  const std::array<TSemaines, 3> t{semaines & modele.SemainesFrequences[0],
                                   semaines & modele.SemainesFrequences[1],
                                   semaines & modele.SemainesFrequences[2]};
  // No week to choose among: every place offers none.
  if (t[0] == 0) return 0;
  for (int p = 0; p < valeurs.NombrePlaces(); ++p) {
    // A place that suits every week, or none, answers at once, as the
    // weeks possible there would.
    const TSemaines impossibles = t[0] & valeurs.SemainesImpossibles(p);
    if (impossibles == 0) return t[0];
    if (impossibles == t[0]) continue;
    const TSemaines r =
        SemainesPossiblesPlace(valeurs, modele, p, t[0], single, periodes, avecPeriodes);
    if (r == 0 || r == choix) continue;
    if (r == t[0]) return t[0];
    const int c = Hebdo::Nombre(r);
    if (single && (r == t[1] || r == t[2])) {
      if (!trouve || c > meilleurCompte) {
        choix = r;
        meilleurCompte = c;
        trouve = true;
      }
    } else if (avecPeriodes && c > meilleurCompte) {
      choix = r;
      meilleurCompte = c;
    }
  }
  return choix;
}

}  // namespace WinEvaluation

TRaisonsIgnoreesEvaluation::TRaisonsIgnoreesEvaluation(TEvaluation& evaluation, TRaisons raisons)
    : Evaluation_(evaluation), Avant_(evaluation.RaisonsIgnorees) {
  evaluation.RaisonsIgnorees = raisons;
}

TRaisonsIgnoreesEvaluation::~TRaisonsIgnoreesEvaluation() { Evaluation_.RaisonsIgnorees = Avant_; }

TEvaluation::TEvaluation(TModelePlacement& modele, TJeuDeContraintesCours& jeu,
                         TValeursPlaces& valeurs, TParametresEvaluation& parametres)
    : Modele_(modele), Jeu_(jeu), Valeurs_(valeurs), Parametres_(parametres) {}

TResultatEvaluation& TEvaluation::Resultat(std::uint32_t cours) {
  if (cours >= Resultats_.size()) {
    TResultatEvaluation vide;
    vide.MeilleurePlace = Modele_.Geometrie.PlacesParSemaine;
    vide.ValeurMeilleurePlace = ValeurPlace::Impossible;
    Resultats_.resize(std::max<std::size_t>(cours + 1, Modele_.Duree.size()), vide);
  }
  return Resultats_[cours];
}

const TResultatEvaluation& TEvaluation::Resultat(std::uint32_t cours) const {
  return const_cast<TEvaluation*>(this)->Resultat(cours);
}

std::int32_t TEvaluation::CompterRessources(std::uint32_t cours, TSemaines semaines) const {
  const TModelePlacement& m = Modele_;
  if (m.Parente[cours] == CoursParent) {
    std::int32_t n = 0;
    for (const std::uint32_t f : m.Enfants(cours)) n += CompterRessources(f, semaines);
    return n;
  }
  std::int32_t n = 0;
  for (const std::uint32_t l : m.LiensDuCours(cours))
    if ((m.LienSemaines[l] & semaines) != 0) ++n;
  return n;
}

std::int32_t TEvaluation::CompterCoursApparies(std::uint32_t cours, TSemaines semaines) const {
  const TModelePlacement& m = Modele_;
  if (Apparies_.size() < m.Duree.size()) Apparies_.resize(m.Duree.size());
  if (cours >= Apparies_.size()) return CompterCoursAppariesDuModele(cours, semaines);
  TApparies& a = Apparies_[cours];
  const std::uint64_t structure = m.GenerationStructure();
  if (a.Connu && a.Structure == structure && a.Semaines == semaines) {
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG(a.Nombre == CompterCoursAppariesDuModele(cours, semaines),
                   "the courses a subject pair ties, kept, are those the model ties");
#endif
    return a.Nombre;
  }
  a = {true, structure, semaines, CompterCoursAppariesDuModele(cours, semaines)};
  return a.Nombre;
}

std::int32_t TEvaluation::CompterCoursAppariesDuModele(std::uint32_t cours,
                                                       TSemaines semaines) const {
  const TModelePlacement& m = Modele_;
  if (m.Parente[cours] == CoursParent) {
    std::int32_t plus = 0;
    for (const std::uint32_t f : m.Enfants(cours))
      plus = std::max(plus, CompterCoursAppariesDuModele(f, semaines));
    return plus;
  }
  const std::uint32_t matiere = m.Matiere[cours];
  if (matiere == 0 || m.ContraintesMatieres.empty()) return 0;
  if (!Liees_) Liees_ = std::make_unique<TRechercheCousins>(m);
  std::int32_t plus = 0;
  for (const std::uint32_t l : m.LiensDuCours(cours)) {
    const std::uint8_t genre = m.LienGenre[l];
    if ((m.LienSemaines[l] & semaines) == 0 || !EstClasseOuPartie(genre)) continue;
    const std::uint32_t classe =
        genre == GenreClasse ? m.LienRessource[l] : m.ClassePartie(m.LienRessource[l]);
    // What a rule between the two subjects of the class counts, the first
    // rule met for each other subject: the subjects counting nothing are
    // left out, and with them a class whose rules count nothing.
    PoidsApparies_.clear();
    for (const TContrainteMatiereModele& r : m.ContraintesMatieresDeClasse(classe)) {
      if (r.Matiere1 != matiere && r.Matiere2 != matiere) continue;
      const std::uint32_t autre = r.Matiere1 == matiere ? r.Matiere2 : r.Matiere1;
      if (std::any_of(PoidsApparies_.begin(), PoidsApparies_.end(),
                      [&](const auto& p) { return p.first == autre; }))
        continue;
      const std::int32_t poids = r.Incompatibilite == MatieresDeuxJours ? 2
                                 : r.Incompatibilite == MatieresSuccessionInterdite ||
                                         r.Incompatibilite == MatieresAucune
                                     ? 0
                                     : 1;
      PoidsApparies_.emplace_back(autre, poids);
    }
    std::erase_if(PoidsApparies_, [](const auto& p) { return p.second == 0; });
    if (PoidsApparies_.empty()) continue;
    const auto poidsDe = [&](std::uint32_t autre) {
      for (const auto& [a, poids] : PoidsApparies_)
        if (a == autre) return poids;
      return 0;
    };
    Liees_->Collecter(genre, m.LienRessource[l], false);
    for (const std::uint8_t g : {GenreGroupe, GenreClasse, GenrePartieDeClasse})
      for (const std::uint32_t r : Liees_->Collectees(g)) {
        CoursVus_.clear();
        std::int32_t total = 0;
        for (const std::uint32_t lien : m.LiensDeRessource(g, r)) {
          if ((m.LienSemaines[lien] & semaines) == 0) continue;
          const std::uint32_t y = m.LienCours[lien];
          if (!m.EstCours(y)) continue;
          // A course counting nothing changes no total, seen or not.
          const std::int32_t poids = poidsDe(m.Matiere[y]);
          if (poids == 0 || y == cours || m.StatutCours[y] != 0 ||
              m.Parente[y] == CoursParent ||
              (m.Parente[cours] == CoursFils && m.CoursPere[y] == m.CoursPere[cours]))
            continue;
          const auto it = std::lower_bound(CoursVus_.begin(), CoursVus_.end(), y);
          if (it != CoursVus_.end() && *it == y) continue;
          CoursVus_.insert(it, y);
          total += poids;
        }
        plus = std::max(plus, total);
      }
  }
  return plus;
}

void TEvaluation::EvaluerCoursFilsVolatils(std::uint32_t cours, TSemaines semaines, int mode) {
  TModelePlacement& m = Modele_;
  ArrangementsVolatils.Commencer(m, cours);
  Jeu_.EvaluerCours(cours, semaines, mode, Valeurs_, RaisonsIgnorees, nullptr);
  Valeurs_.InvaliderCle(cours);
  if (!ValeursArrangement_) ValeursArrangement_ = TValeursPlaces::CreerDepuis(Valeurs_);
  TValeursPlaces& essai = *ValeursArrangement_;
  const bool hebdo = m.Periode[cours] == SemaineAB;
  WinCoursVolatils::ParcourirArrangements(
      m, cours,
      [&](std::string_view code, bool courant) {
        // The arrangement the children have was evaluated first.
        if (courant) return false;
        Jeu_.EvaluerCours(cours, semaines, mode, essai, RaisonsIgnorees, nullptr);
        if (hebdo) {
          ArrangementsVolatils.Retenir(m, SemaineAB, semaines, essai, code, Valeurs_);
        } else {
          ArrangementsVolatils.Retenir(m, SemaineA, semaines, essai, code, Valeurs_);
          ArrangementsVolatils.Retenir(m, SemaineB, semaines, essai, code, Valeurs_);
        }
        return false;
      },
      Placement);
}

TEvaluation::TCandidat TEvaluation::CandidatVide() const {
  return {ValeurPlace::Impossible, Modele_.Geometrie.PlacesParSemaine, 2147483647u, 0, true};
}

// c is better than b: not worse on violation, then a higher value, a
// shorter distance, an earlier position in the day.
// Inline: the walks of the starts ask it at each start to consider.
[[gnu::always_inline]] inline bool TEvaluation::Meilleur(const TCandidat& c,
                                                        const TCandidat& b) const {
  if (!(b.Violation || !c.Violation)) return false;
  if (c.Valeur != b.Valeur) return c.Valeur > b.Valeur;
  if (c.Distance != b.Distance) return c.Distance < b.Distance;
  const std::int32_t ppj = Modele_.Geometrie.PlacesParJour;
  return c.Place % ppj < b.Place % ppj;
}

std::int32_t TEvaluation::PreparerVariables(std::uint32_t cours, TSemaines semaines) {
  const TModelePlacement& m = Modele_;
  const TGeometrie& g = m.Geometrie;
  TParametresEvaluation& p = Parametres_;
  for (int j = 0; j < g.NombreJours && j < 7; ++j) {
    p.BornesDemiPensionJour[static_cast<std::size_t>(j)] = m.Parametres.DebutDemiPension;
    p.BornesDemiPensionJour[static_cast<std::size_t>(7 + j)] = m.Parametres.FinDemiPension;
  }
  const std::int32_t n = CompterRessources(cours, semaines);
  p.MinimumParRessource = n < 1 ? M::MoinsInfini : M::MoinsInfini / n;
  p.MaximumParRessource = n < 1 ? M::PlusInfini : M::PlusInfini / n;
  p.JoursAExclure = 0;
  return n;
}

void TEvaluation::EvaluerPlace(std::uint32_t cours, std::int32_t place, TSemaines semaines) {
  TModelePlacement& m = Modele_;
  if (!m.EstCours(cours) || m.Duree[cours] == 0 || m.StatutCours[cours] != 0) return;
  if (WinCoursVolatils::EstParentVolatil(m, cours)) {
    EvaluerCours(cours, EvaluationSeule, semaines);
    return;
  }
  ++NombreEvaluationsPlace;
  // The set evaluates the weeks that stand for the course's periods met by
  // the weeks given; the resources are counted over them. The variables are
  // what the evaluation leaves besides its table, for the kept one too.
  const TSemaines evaluees = Jeu_.SemainesAEvaluer(cours, semaines);
  PreparerVariables(cours, evaluees);
  // As for the whole evaluations' kept values: not for tables that mark
  // their own places, nor where the run keeps none (diagnostics, counted
  // lunch services, outside a run).
  if (!ValeursGardables || Valeurs_.MarqueSesPlaces()) {
    if (PlacesGardeesPrises_ != 0) OublierPlacesGardees();
    Jeu_.EvaluerCoursAPlace(cours, semaines, place, nullptr, RaisonsIgnorees, Valeurs_);
    return;
  }
  TPlaceGardee cle;
  cle.Cle = CleGarde(cours, evaluees);
  // The state itself stands for the versions.
  cle.Cle.Signature = 0;
  cle.Place = place;
  cle.Semaines = semaines;
  cle.JoursAExclureJeu = Jeu_.JoursAExclure;
  PreparerEtat(cours);
  if (TPlaceGardee* g = PlaceGardee(cours, cle)) {
    ++NombreEvaluationsPlaceReprises_;
    g->Usage = ++UsagePlaces_;
#ifdef ZEM_INVARIANTS
    // The test build evaluates all the same and checks it finds the same.
    Jeu_.EvaluerCoursAPlace(cours, semaines, place, nullptr, RaisonsIgnorees, Valeurs_);
    ZEM_ASSERT_MSG(g->Valeurs->MemesValeurs(Valeurs_),
                   "a course's kept one-place evaluation is the one its unchanged inputs give");
#endif
    Valeurs_.CopierTout(*g->Valeurs);
    return;
  }
  Jeu_.EvaluerCoursAPlace(cours, semaines, place, nullptr, RaisonsIgnorees, Valeurs_);
  GarderPlace(cours, cle);
}

bool TEvaluation::MemeClePlace(const TPlaceGardee& a, const TPlaceGardee& b) {
  return a.Place == b.Place && a.Semaines == b.Semaines &&
         a.JoursAExclureJeu == b.JoursAExclureJeu && MemeCle(a.Cle, b.Cle);
}

bool TEvaluation::EstEtatCourant(std::uint64_t empreinte,
                                 const std::vector<std::uint32_t>& etat) const {
  const TEtatCourant& t = EtatCourant_;
  if (empreinte != t.Empreinte || etat.size() != t.Longueur) return false;
  const std::uint32_t* e = etat.data();
  if (!std::equal(t.Famille.begin(), t.Famille.end(), e)) return false;
  e += t.Famille.size();
  for (const std::uint64_t x : Dependances_[t.Cours].Ressources) {
    const std::span<const std::uint32_t> mots = EtatRessourceConnu(x).Etat();
    if (!std::equal(mots.begin(), mots.end(), e)) return false;
    e += mots.size();
  }
  return true;
}

TEvaluation::TPlaceGardee* TEvaluation::PlaceGardee(std::uint32_t cours, const TPlaceGardee& cle) {
  if (PlacesGardeesDuCours_.size() <= cours) return nullptr;
  for (const TEntreePlace& x : PlacesGardeesDuCours_[cours]) {
    // An entry of another place has another key.
    ZEM_ASSERT(x.Place == PlacesGardees_[x.Indice].Place);
    if (x.Place != cle.Place) continue;
    TPlaceGardee& g = PlacesGardees_[x.Indice];
    if (MemeClePlace(g, cle) && EstEtatCourant(g.Empreinte, g.Etat)) return &g;
  }
  return nullptr;
}

void TEvaluation::GarderPlace(std::uint32_t cours, const TPlaceGardee& cle) {
  if (PlacesGardeesDuCours_.size() <= cours)
    PlacesGardeesDuCours_.resize(std::max<std::size_t>(cours + 1, Modele_.Duree.size()));
  std::vector<TEntreePlace>& liste = PlacesGardeesDuCours_[cours];
  TPlaceGardee* g = nullptr;
  if (liste.size() >= PlacesGardeesParCours) {
    // The course's least recently used entry is written again.
    TEntreePlace& x = *std::min_element(
        liste.begin(), liste.end(), [&](const TEntreePlace& a, const TEntreePlace& b) {
          return PlacesGardees_[a.Indice].Usage < PlacesGardees_[b.Indice].Usage;
        });
    x.Place = cle.Place;
    g = &PlacesGardees_[x.Indice];
  } else {
    if (PlacesGardeesPrises_ >= PlacesGardeesEnTout) {
      OublierPlacesGardees();
      if (PlacesGardeesDuCours_.size() <= cours)
        PlacesGardeesDuCours_.resize(std::max<std::size_t>(cours + 1, Modele_.Duree.size()));
    }
    if (PlacesGardees_.size() <= PlacesGardeesPrises_) PlacesGardees_.emplace_back();
    PlacesGardeesDuCours_[cours].push_back(
        {static_cast<std::uint32_t>(PlacesGardeesPrises_), cle.Place});
    g = &PlacesGardees_[PlacesGardeesPrises_++];
  }
  g->Cle = cle.Cle;
  g->Place = cle.Place;
  g->Semaines = cle.Semaines;
  g->JoursAExclureJeu = cle.JoursAExclureJeu;
  CopierEtatCourant(g->Etat);
  g->Empreinte = EtatCourant_.Empreinte;
  if (!g->Valeurs) g->Valeurs = TValeursPlaces::CreerDepuis(Valeurs_);
  g->Valeurs->CopierTout(Valeurs_);
  g->Usage = ++UsagePlaces_;
}

void TEvaluation::OublierValeursGardees() {
  for (std::vector<TValeursGardees>& liste : ValeursGardees_) {
    for (TValeursGardees& g : liste) ValeursLibres_.push_back(std::move(g));
    liste.clear();
  }
  NombreValeursGardees_ = 0;
}

void TEvaluation::OublierPlacesGardees() {
  // The pool keeps its tables and states, written again as it is used anew.
  for (std::vector<TEntreePlace>& liste : PlacesGardeesDuCours_) liste.clear();
  PlacesGardeesPrises_ = 0;
}

TSemaines TEvaluation::SemainesEvalueesDe(std::uint32_t cours, TSemaines semaines) const {
  const TModelePlacement& m = Modele_;
  const TParametresEvaluation& p = Parametres_;
  // Those of the periods of the course's calendar that its weeks meet;
  // during a run, a course that cannot be split is evaluated over the whole
  // periods of its potential weeks.
  const TSemaines potentielles = m.DomainePotentiel[cours];
  const TSemaines s0 = m.Fractionnable[cours] != 0 || !p.PeriodesEntieres
                           ? potentielles & semaines
                           : potentielles;
  return p.SemainesEvaluees & m.SemainesDesPeriodesRencontrees(s0, m.CalendrierCours[cours]);
}

bool TEvaluation::PreparerResultat(std::uint32_t cours) {
  struct TRemise {
    TEvaluation& E;
    bool Garder;
    ~TRemise() {
      E.GarderResultats = Garder;
      E.SansConclure_ = false;
    }
  } remise{*this, GarderResultats};
  SansConclure_ = true;
  GarderResultats = true;
  EvaluerCours(cours, EvaluationChoix, Hebdo::Annee, 0);
  return cours < Gardes_.size() && Gardes_[cours].Connu;
}

void TEvaluation::AdopterResultat(std::uint32_t cours, const TEvaluation& source) {
  if (cours >= source.Gardes_.size() || !source.Gardes_[cours].Connu) return;
  if (Gardes_.size() <= cours)
    Gardes_.resize(std::max<std::size_t>(cours + 1, Modele_.Duree.size()));
  Gardes_[cours] = source.Gardes_[cours];
}

bool TEvaluation::ResultatGardeCourant(std::uint32_t cours) {
  const TModelePlacement& m = Modele_;
  if (!m.EstCours(cours) || m.Duree[cours] == 0 || m.StatutCours[cours] != 0 ||
      WinCoursVolatils::EstParentVolatil(m, cours))
    return false;
  return GardeValable(cours, CleGarde(cours, SemainesEvalueesDe(cours, Hebdo::Annee)));
}

bool TEvaluation::GardeValable(std::uint32_t cours, const TResultatGarde& cle) {
  if (cours >= Gardes_.size()) return false;
  const TResultatGarde& k = Gardes_[cours];
  return k.Connu && MemeCle(k, cle) && Inchangee(cours, k.Signature);
}

bool TEvaluation::EvaluerCours(std::uint32_t cours, int mode, TSemaines semaines,
                               TSemaines autres) {
  TModelePlacement& m = Modele_;
  if (!m.EstCours(cours) || m.Duree[cours] == 0 || m.StatutCours[cours] != 0) return false;
  ++NombreEvaluations;
  const TGeometrie& g = m.Geometrie;
  const std::int32_t ppj = g.PlacesParJour;
  const std::int32_t aucune = g.PlacesParSemaine;
  const std::int32_t duree = m.Duree[cours];
  TParametresEvaluation& p = Parametres_;
  const std::int32_t midi = m.Parametres.DebutDemiPension;
  const TSemaines we = SemainesEvalueesDe(cours, semaines);
  const std::int32_t n = PreparerVariables(cours, we);
  // The best days left to the courses a subject pair ties to this one: the
  // pairs lower them as they meet those courses.
  const std::int32_t apparies = CompterCoursApparies(cours, we);
  Jeu_.JoursAExclure = apparies > 0 ? apparies - 1 : 0;

  if (PreparerRessources) PreparerRessources(cours);
  const bool volatil = WinCoursVolatils::EstParentVolatil(m, cours);
  // A parent arranging its children anew keeps what it found of each
  // arrangement for its placement: it is evaluated each time.
  const bool valeurs = GarderValeurs && ValeursGardables && mode == EvaluationChoix && !volatil &&
                      !Valeurs_.MarqueSesPlaces();
  const bool garder = (GarderResultats && mode == EvaluationChoix && !volatil) || valeurs;
  TResultatGarde cle;
  bool verifier = false;
  TValeursGardees* reprise = nullptr;
  if (valeurs) {
    cle = CleGarde(cours, we);
    // The state itself stands for the versions, which a course lifted and
    // put back moves: the signature is not read.
    cle.Signature = 0;
    PreparerEtat(cours);
    reprise = ValeursGardees(cours, cle);
    if (reprise != nullptr) {
      ++NombreEvaluationsReprises;
      reprise->Usage = ++UsageValeurs_;
#ifdef ZEM_INVARIANTS
      verifier = true;
#else
      Valeurs_.CopierTout(*reprise->Valeurs);
      Reprendre(cours, mode, semaines, autres, reprise->Garde);
      return true;
#endif
    }
  } else if (garder) {
    cle = CleGarde(cours, we);
    if (Gardes_.size() <= cours) Gardes_.resize(std::max<std::size_t>(cours + 1, m.Duree.size()));
    if (GardeValable(cours, cle)) {
      ++NombreEvaluationsGardees;
#ifdef ZEM_INVARIANTS
      // The test build evaluates all the same and checks it finds the same.
      verifier = true;
#else
      Reprendre(cours, mode, semaines, autres, Gardes_[cours]);
      return true;
#endif
    }
  }
  std::optional<TChronoEchantillon> chrono;
  if (!verifier && DureesEchantillon != nullptr && PasEchantillon > 0 &&
      NombreEvaluations % PasEchantillon == 0)
    chrono.emplace(*DureesEchantillon);
  if (volatil)
    EvaluerCoursFilsVolatils(cours, we, mode);
  else
    Jeu_.EvaluerCours(cours, we, mode, Valeurs_, RaisonsIgnorees, nullptr);
  p.JoursAExclure = Jeu_.JoursAExclure;
  if (mode == EvaluationSeule) return true;

  const TValeursPlaces& v = Valeurs_;
  const TSemaines semA = m.SemainesFrequences[1];
  const TSemaines semB = m.SemainesFrequences[2];
  std::int32_t seuil = m.NonUrgence[cours];
  M::AjouterBorne(seuil, m.NonUrgence[cours]);
  const bool hebdo = m.Periode[cours] == SemaineAB;
  // During a run, a course that may be split takes the periods of its
  // calendar where it fits.
  m.PeriodesDuCalendrier(m.CalendrierCours[cours], p.SemainesEvaluees, Periodes_);
  const TSemaines choisies = WinEvaluation::ChoisirSemaines(
      v, m, we, !hebdo, Periodes_, m.Fractionnable[cours] != 0 && p.PeriodesEntieres);
  std::array<TSemaines, 3> s{choisies & semA, choisies & semB,
                             choisies & m.SemainesFrequences[0]};
  if ((s[0] == 0 && (we & semA) != 0) || (s[1] == 0 && (we & semB) != 0)) s[2] = 0;

  TCandidat meilleur = CandidatVide();
  TCandidat second = CandidatVide();
  std::int32_t possibles = 0;
  // The cell of the one evaluated week of the weeks, or -1 for none or
  // several: a value over one week is its cell's, read without the walk of
  // the minimum (the weeks of a kind are most often one week).
  const TIndexSemaines& index = v.Index();
  const auto rangSeul = [&](TSemaines w) {
    const TSemaines x = w & index.Semaines();
    return x != 0 && (x & (x - 1)) == 0 ? index.Rang(std::countr_zero(x)) : -1;
  };
  const std::array<int, 3> rangs{rangSeul(s[0]), rangSeul(s[1]), rangSeul(s[2])};
  // The value of a start in the weeks s[k], or nothing to consider: the
  // walks below pass over the starts whose course would run past their day.
  // The walks are of weeks s[k] that are not empty: none of their starts
  // has a value otherwise.
  auto valeurDe = [&](std::size_t k, int i, std::int32_t& valeur) {
    const TSemaines w = s[k];
    ZEM_ASSERT(w != 0);
    valeur = rangs[k] >= 0 ? v.ValeurAuRang(rangs[k], i) : v.Minimum(w, i);
    ZEM_ASSERT(valeur == v.Minimum(w, i));
    if (valeur == ValeurPlace::Impossible) return false;
    return !(mode == EvaluationChoixAuDessus && valeur <= seuil);
  };
  // Courses are grouped around the midday break, or as early as possible in
  // the day, as the base's placement preference says: the distance of a
  // start at a position of its day.
  auto distancePosition = [&](std::int32_t pos) -> std::uint32_t {
    if (!m.Parametres.RegrouperMiJournee) return static_cast<std::uint32_t>(pos);
    if (midi >= pos + duree) return static_cast<std::uint32_t>(midi - (pos + duree));
    if (midi > pos) return static_cast<std::uint32_t>(midi - pos);
    return static_cast<std::uint32_t>(pos - midi);
  };
  auto distance = [&](int i) { return distancePosition(i % ppj); };
  // The starts in order, day by day, with their position in the day: the
  // starts from which the course fits in its day, those of the week's last
  // day past the week's places left out.
  const auto parcourirDebuts = [&](std::size_t k, auto&& f) {
    if (s[k] == 0) return;
    const int positions = ppj - duree + 1;
    for (int jour = 0; jour < aucune; jour += ppj) {
      const int fin = std::min(positions, aucune - jour);
      for (int pos = 0; pos < fin; ++pos) f(jour + pos, pos);
    }
  };
  if (hebdo) {
    parcourirDebuts(2, [&](int i, int pos) {
      TCandidat c{0, i, 0, SemaineAB, false};
      if (!valeurDe(2, i, c.Valeur)) return;
      // The nearness only of a start to consider.
      c.Distance = distancePosition(pos);
      if (v.EstPossibleSansViolation(s[2], i))
        ++possibles;
      else
        c.Violation = true;
      const bool prefere = meilleur.Violation && !c.Violation;
      if (!Meilleur(c, second) && !prefere) return;
      if (Meilleur(c, meilleur) || prefere) {
        second = meilleur;
        meilleur = c;
      } else {
        second = c;
      }
    });
  } else {
    for (std::uint8_t k = 0; k < 2; ++k)
      parcourirDebuts(k, [&](int i, int) {
        TCandidat c{0, i, 0, k, false};
        if (!valeurDe(k, i, c.Valeur)) return;
        if (v.EstPossibleSansViolation(s[k], i))
          ++possibles;
        else
          c.Violation = true;
        if (!((second.Violation || !c.Violation) &&
              (c.Valeur > second.Valeur ||
               (c.Valeur == second.Valeur && i / ppj == second.Place / ppj))))
          return;
        if ((meilleur.Violation || !c.Violation) &&
            (c.Valeur > meilleur.Valeur ||
             (c.Valeur == meilleur.Valeur && i != meilleur.Place &&
              (duree + i - 1) % ppj < midi))) {
          second = meilleur;
          meilleur = c;
        } else {
          second = c;
        }
      });
  }

  // A placed course keeps its place against another of equal value.
  const std::int32_t place = m.Place[cours];
  const bool place_ = place >= 0 && place < aucune;
  const std::uint8_t k =
      hebdo || m.Periode[cours] > SemaineB ? std::uint8_t{SemaineAB} : m.Periode[cours];
  TCandidat courant = CandidatVide();
  if (place_) {
    courant = {s[k] == 0 ? ValeurPlace::Impossible : v.Minimum(s[k], place), place,
               distance(place), k, !v.EstPossibleSansViolation(s[k], place)};
    const bool estLeMeilleur = meilleur.Place == place && (hebdo || meilleur.Semaine == k);
    if (meilleur.Place == aucune ||
        (!estLeMeilleur && s[k] != 0 && courant.Valeur == meilleur.Valeur &&
         (!courant.Violation || meilleur.Violation))) {
      second = meilleur;
      meilleur = courant;
    }
  }

  TResultatEvaluation& r = Resultat(cours);
  r.MeilleurePlace = meilleur.Place;
  const bool trouve = meilleur.Place != aucune;
  if (hebdo) {
    r.MeilleureSemaine = SemaineAB;
    if (trouve && !meilleur.Violation) {
      r.ValeurMeilleurePlace = v.Minimum(s[2], meilleur.Place);
      r.DomaineMeilleurePlace = choisies;
    } else {
      r.ValeurMeilleurePlace = ValeurPlace::Impossible;
      r.DomaineMeilleurePlace = we;
    }
  } else if (trouve) {
    r.MeilleureSemaine = meilleur.Semaine;
    r.ValeurMeilleurePlace = v.Minimum(s[std::min<std::uint8_t>(meilleur.Semaine, 2)],
                                       meilleur.Place);
    r.DomaineMeilleurePlace = choisies;
  } else {
    r.MeilleureSemaine = m.ChoixSemaine[cours] == 2 ? SemaineB : SemaineA;
    r.ValeurMeilleurePlace = ValeurPlace::Impossible;
    r.DomaineMeilleurePlace = we;
  }
  r.NbPlacesPossibles = possibles;

  // Flexibility: the hard-possible places of each day, less the best days
  // left out.
  p.PlacesPossiblesParJour.fill(0);
  std::int32_t total = 0;
  if (s[2] != 0)
    for (int j = 0; j < g.NombreJours && j < 7; ++j)
      for (int q = 0; q < ppj; ++q)
        if (v.EstPossible(s[2], j * ppj + q)) {
          ++p.PlacesPossiblesParJour[static_cast<std::size_t>(j)];
          ++total;
        }
  std::int32_t reduit = total;
  while (p.JoursAExclure > 0) {
    const auto it = std::max_element(p.PlacesPossiblesParJour.begin(),
                                     p.PlacesPossiblesParJour.begin() + std::min(g.NombreJours, 7));
    reduit -= *it;
    *it = 0;
    --p.JoursAExclure;
  }

  const TCandidat& reference = place_ ? courant : meilleur;
  const TCandidat& alternative = place_ ? (meilleur.Place != place ? meilleur : second) : second;

  std::int32_t urgence = 0;
  if (alternative.Place != aucune && !alternative.Violation) {
    const std::size_t a = hebdo ? 0 : alternative.Semaine;
    const std::size_t rf = hebdo ? 0 : std::min<std::uint8_t>(reference.Semaine, 2);
    urgence = Difference(v.Minimum(s[a], alternative.Place), v.Minimum(s[rf], reference.Place));
  } else {
    const std::int32_t parHeure = std::max(g.PlacesParHeure, 1);
    urgence = M::MultiplierBorne(-10, 31 * ((2 * duree) / parHeure) + n);
  }
  urgence = M::MultiplierBorne(urgence, m.Parametres.Criteres[0]);
  M::AjouterBorne(urgence, M::MultiplierBorne(M::MultiplierBorne(10, reduit), total));
  if (m.Parametres.Criteres[10] < 0 && !hebdo) M::AjouterBorne(urgence, -800);

  if (garder) {
    TResultatGarde gardee;
    TResultatGarde& garde = valeurs ? gardee : Gardes_[cours];
    if (verifier) {
      const TResultatGarde& connue = valeurs ? reprise->Garde : garde;
      ZEM_ASSERT_MSG(connue.Resultat.MeilleurePlace == r.MeilleurePlace &&
                         connue.Resultat.MeilleureSemaine == r.MeilleureSemaine &&
                         connue.Resultat.ValeurMeilleurePlace == r.ValeurMeilleurePlace &&
                         connue.Resultat.DomaineMeilleurePlace == r.DomaineMeilleurePlace &&
                         connue.Resultat.NbPlacesPossibles == r.NbPlacesPossibles &&
                         connue.Urgence == urgence && connue.JoursAExclure == p.JoursAExclure &&
                         connue.JoursAExclureJeu == Jeu_.JoursAExclure &&
                         connue.PlacesPossiblesParJour == p.PlacesPossiblesParJour &&
                         (!valeurs || reprise->Valeurs->MemesValeurs(Valeurs_)),
                     "a course's kept evaluation is the one its unchanged inputs give");
    }
    garde = cle;
    garde.Connu = true;
    garde.Resultat = r;
    garde.Urgence = urgence;
    garde.JoursAExclure = p.JoursAExclure;
    garde.JoursAExclureJeu = Jeu_.JoursAExclure;
    garde.PlacesPossiblesParJour = p.PlacesPossiblesParJour;
    // The kept values the search found before the evaluation (none unless
    // the test build checks them): the evaluation changes nothing of the
    // state they were found by, nor of their key.
    if (valeurs) GarderValeursDe(cours, garde, reprise);
  }
  Conclure(cours, mode, semaines, autres, urgence);
  return true;
}

void TEvaluation::Reprendre(std::uint32_t cours, int mode, TSemaines semaines, TSemaines autres,
                            const TResultatGarde& garde) {
  Resultat(cours) = garde.Resultat;
  Parametres_.PlacesPossiblesParJour = garde.PlacesPossiblesParJour;
  Parametres_.JoursAExclure = garde.JoursAExclure;
  Jeu_.JoursAExclure = garde.JoursAExclureJeu;
  Conclure(cours, mode, semaines, autres, garde.Urgence);
}

void TEvaluation::Conclure(std::uint32_t cours, int mode, TSemaines semaines, TSemaines autres,
                           std::int32_t urgence) {
  if (SansConclure_) return;
  TModelePlacement& m = Modele_;
  const TParametresEvaluation& p = Parametres_;
  const TResultatEvaluation& r = Resultat(cours);
  const std::int32_t place = m.Place[cours];
  if (p.NoterCoursADeplacer && (m.Etat[cours] == ToujoursPose || m.Etat[cours] == Pose) &&
      r.MeilleurePlace != place) {
    const auto it = std::lower_bound(CoursADeplacer.begin(), CoursADeplacer.end(), cours);
    if (it == CoursADeplacer.end() || *it != cours) CoursADeplacer.insert(it, cours);
  }
  if (m.NonUrgence[cours] != urgence) {
    m.NonUrgence[cours] = urgence;
    if (UrgenceModifiee) UrgenceModifiee(cours);
  }
  if (mode == EvaluationChoix && autres == 0 && Ensemble != nullptr &&
      (m.DomainePotentiel[cours] & p.SemainesEvaluees & ~semaines) == 0)
    WinCousi::RetirerCoursAReclasser(*Ensemble, m, cours);
  if (r.DomaineMeilleurePlace == 0 && PlaceValide(r.MeilleurePlace) &&
      (m.Etat[cours] == EnEchec || m.Etat[cours] == NonPlace) && RetirerCoursSansSemaines)
    RetirerCoursSansSemaines(cours);
}

void TEvaluation::OublierResultatsGardes() {
  for (TResultatGarde& k : Gardes_) k.Connu = false;
  OublierValeursGardees();
  // Their keys would hold them, but a run starts with nothing of another.
  OublierPlacesGardees();
}

std::uint32_t* TEvaluation::EcrireFamille(const std::vector<std::uint32_t>& famille,
                                          std::uint32_t* e, TMelange& melange) const {
  const TModelePlacement& m = Modele_;
  const auto mot = [&](std::uint32_t w) {
    *e++ = w;
    melange.Ajouter(w);
  };
  // Every field whose change moves the course's version and its resources'.
  // Not the course itself: the family is the structure's, which the key of
  // every state kept holds.
  for (const std::uint32_t c : famille) {
    if (!m.EstCours(c)) continue;
    mot(static_cast<std::uint32_t>(m.Place[c]));
    mot(static_cast<std::uint32_t>(m.Duree[c]));
    mot((std::uint32_t{m.Etat[c]} << 8) | m.Periode[c]);
    mot(static_cast<std::uint32_t>(m.DomaineCours[c]));
    mot(static_cast<std::uint32_t>(m.DomaineCours[c] >> 32));
  }
  return e;
}

std::uint32_t* TEvaluation::EcrireLien(std::uint32_t l, std::uint32_t* e, TMelange& melange) const {
  const TModelePlacement& m = Modele_;
  const auto mot = [&](std::uint32_t w) {
    *e++ = w;
    melange.Ajouter(w);
  };
  const auto semaines = [&](TSemaines s) {
    mot(static_cast<std::uint32_t>(s));
    mot(static_cast<std::uint32_t>(s >> 32));
  };
  // Not the courses themselves, which the link and the structure give.
  const auto champs = [&](std::uint32_t c) {
    if (!m.EstCours(c)) return;
    mot(static_cast<std::uint32_t>(m.Place[c]));
    mot(static_cast<std::uint32_t>(m.Duree[c]));
    mot((std::uint32_t{m.Etat[c]} << 8) | m.Periode[c]);
    semaines(m.DomaineCours[c]);
  };
  semaines(m.LienSemaines[l]);
  const std::uint32_t c = m.LienCours[l];
  champs(c);
  // A parent's change moves the resources of its children's links.
  if (m.EstCours(c) && m.Parente[c] == CoursFils && m.EstCours(m.CoursPere[c]))
    champs(m.CoursPere[c]);
  return e;
}

std::uint32_t* TEvaluation::EcrireLiensRessource(std::uint64_t x, std::uint32_t* e) const {
  for (const std::uint32_t l : Modele_.LiensDeRessource(static_cast<std::uint8_t>(x >> 32),
                                                        static_cast<std::uint32_t>(x))) {
    TMelange melange{l};
    e = EcrireLien(l, e, melange);
  }
  return e;
}

std::size_t TEvaluation::EcrireEtatDependances(std::uint32_t cours,
                                               std::vector<std::uint32_t>& etat) {
  const TModelePlacement& m = Modele_;
  const TDependances& d = Dependances(cours);
  // Five words at most per course, two more per link: written in place.
  std::size_t borne = 5 * d.Famille.size();
  for (const std::uint64_t x : d.Ressources)
    borne +=
        12 * m.LiensDeRessource(static_cast<std::uint8_t>(x >> 32), static_cast<std::uint32_t>(x))
                 .size();
  if (etat.size() < borne) etat.resize(borne);
  TMelange melange;
  std::uint32_t* e = EcrireFamille(d.Famille, etat.data(), melange);
  for (const std::uint64_t x : d.Ressources) e = EcrireLiensRessource(x, e);
  return static_cast<std::size_t>(e - etat.data());
}

const TEvaluation::TEtatRessource& TEvaluation::EtatRessource(std::uint64_t x) {
  const TModelePlacement& m = Modele_;
  const auto genre = static_cast<std::uint8_t>(x >> 32);
  const auto ressource = static_cast<std::uint32_t>(x);
  std::vector<TEtatRessource>& liste = EtatsRessources_[genre % EtatsRessources_.size()];
  if (liste.size() <= ressource) liste.resize(static_cast<std::size_t>(ressource) + 1);
  TEtatRessource& k = liste[ressource];
  const std::uint64_t structure = m.GenerationStructure();
  const std::uint64_t version = m.VersionRessource(genre, ressource);
  if (k.Structure == structure && structure != 0) {
    if (k.Version == version) return k;
    // Only the links whose course's version moved are written again, in
    // place, their words taken off the print and the new ones added.
    const std::size_t n = k.Liens.size();
    const std::uint32_t* const cours = k.CoursLiens.data();
    std::uint64_t* const versions = k.VersionsLiens.data();
    for (std::size_t i = LienChange(m, cours, versions, 0, n); i < n;
         i = LienChange(m, cours, versions, i + 1, n)) {
      // A link of no course has no version: no course's version is it.
      if (versions[i] != TEtatRessource::SansVersion) versions[i] = m.VersionCours(cours[i]);
      TLienEcrit& t = k.Liens[i];
      const std::size_t fin = i + 1 < n ? k.Liens[i + 1].Debut : k.Mots.size();
      const std::span<std::uint32_t> mots(k.Mots.data() + t.Debut, fin - t.Debut);
      k.Empreinte.Retirer(t.Empreinte);
      TMelange melange{t.Lien};
      [[maybe_unused]] const std::uint32_t* const e = EcrireLien(t.Lien, mots.data(), melange);
      ZEM_ASSERT(e == mots.data() + mots.size());
      t.Empreinte = melange.Empreinte();
      k.Empreinte.Ajouter(t.Empreinte);
    }
    k.Version = version;
    return k;
  }
  // Every link written, where it starts noted.
  const std::span<const std::uint32_t> liens = m.LiensDeRessource(genre, ressource);
  k.Mots.resize(12 * liens.size());
  k.Liens.resize(liens.size());
  k.CoursLiens.resize(liens.size() + 1);
  k.VersionsLiens.resize(liens.size() + 1);
  k.CoursLiens[liens.size()] = 0;
  k.VersionsLiens[liens.size()] = TEtatRessource::SansVersion;
  std::uint32_t* e = k.Mots.data();
  for (std::size_t i = 0; i < liens.size(); ++i) {
    const std::uint32_t c = m.LienCours[liens[i]];
    const bool suivi = m.EstCours(c);
    k.CoursLiens[i] = suivi ? c : 0;
    k.VersionsLiens[i] = suivi ? m.VersionCours(c) : TEtatRessource::SansVersion;
    TLienEcrit& t = k.Liens[i];
    t = {liens[i], static_cast<std::uint32_t>(e - k.Mots.data()), TEmpreinte{}};
    TMelange melange{liens[i]};
    e = EcrireLien(liens[i], e, melange);
    t.Empreinte = melange.Empreinte();
  }
  k.Mots.resize(static_cast<std::size_t>(e - k.Mots.data()));
  k.Empreinte = TEmpreinte{};
  for (const TLienEcrit& t : k.Liens) k.Empreinte.Ajouter(t.Empreinte);
  k.Structure = structure;
  k.Version = version;
  return k;
}

void TEvaluation::PreparerEtat(std::uint32_t cours) {
  TEtatCourant& t = EtatCourant_;
  const TDependances& d = Dependances(cours);
  t.Cours = cours;
  t.Famille.resize(5 * d.Famille.size());
  TMelange melange;
  t.Famille.resize(static_cast<std::size_t>(EcrireFamille(d.Famille, t.Famille.data(), melange) -
                                            t.Famille.data()));
  t.Empreinte = melange.Empreinte().Valeur();
  t.Longueur = t.Famille.size();
  for (const std::uint64_t x : d.Ressources) {
    const TEtatRessource& r = EtatRessource(x);
    t.Empreinte = AjouterEmpreinte(t.Empreinte, r.Empreinte.Valeur());
    t.Longueur += r.Mots.size();
  }
#ifdef ZEM_INVARIANTS
  // The words kept of each resource are those the model gives now.
  VerificationEtat_.resize(EcrireEtatDependances(cours, VerificationEtat_));
  std::vector<std::uint32_t> assemble;
  CopierEtatCourant(assemble);
  ZEM_ASSERT_MSG(assemble == VerificationEtat_,
                 "the state of a course's dependences, kept by resource, is the one the model "
                 "gives");
  // And the print, worked out again from the words piece by piece.
  std::uint64_t empreinte = TEmpreinte::DuMorceau(0, t.Famille).Valeur();
  for (const std::uint64_t x : d.Ressources) {
    const TEtatRessource& r = EtatRessourceConnu(x);
    TEmpreinte liens;
    for (std::size_t i = 0; i < r.Liens.size(); ++i) {
      const std::size_t debut = r.Liens[i].Debut;
      const std::size_t fin = i + 1 < r.Liens.size() ? r.Liens[i + 1].Debut : r.Mots.size();
      liens.Ajouter(TEmpreinte::DuMorceau(
          r.Liens[i].Lien, std::span<const std::uint32_t>(r.Mots.data() + debut, fin - debut)));
    }
    ZEM_ASSERT_MSG(liens.Valeur() == r.Empreinte.Valeur(),
                   "the print kept of a resource's words is that of its links' words");
    empreinte = AjouterEmpreinte(empreinte, liens.Valeur());
  }
  ZEM_ASSERT_MSG(empreinte == t.Empreinte, "the print of the state is that of its words");
#endif
}

void TEvaluation::CopierEtatCourant(std::vector<std::uint32_t>& etat) const {
  const TEtatCourant& t = EtatCourant_;
  // Grown once to the whole length, not resource after resource.
  etat.reserve(t.Longueur);
  etat.assign(t.Famille.begin(), t.Famille.end());
  for (const std::uint64_t x : Dependances_[t.Cours].Ressources) {
    const std::span<const std::uint32_t> mots = EtatRessourceConnu(x).Etat();
    etat.insert(etat.end(), mots.begin(), mots.end());
  }
}

bool TEvaluation::EstEtatCourant(const TValeursGardees& g) const {
  return EstEtatCourant(g.Empreinte, g.Etat);
}

TEvaluation::TValeursGardees* TEvaluation::ValeursGardees(std::uint32_t cours,
                                                          const TResultatGarde& cle) {
  if (ValeursGardees_.size() <= cours) return nullptr;
  // Most kept states differ from the current one in their print: told
  // apart here, before the key's fields and the words.
  const TEtatCourant& t = EtatCourant_;
  for (TValeursGardees& g : ValeursGardees_[cours])
    if (g.Empreinte == t.Empreinte && g.Etat.size() == t.Longueur && MemeCle(g.Garde, cle) &&
        EstEtatCourant(g))
      return &g;
  return nullptr;
}

void TEvaluation::GarderValeursDe(std::uint32_t cours, const TResultatGarde& garde,
                                  TValeursGardees* g) {
  ZEM_ASSERT_MSG(g == ValeursGardees(cours, garde),
                 "the values kept found before the evaluation are those its key finds after it");
  if (NombreValeursGardees_ >= ValeursGardeesEnTout && g == nullptr) OublierValeursGardees();
  if (ValeursGardees_.size() <= cours)
    ValeursGardees_.resize(std::max<std::size_t>(cours + 1, Modele_.Duree.size()));
  std::vector<TValeursGardees>& liste = ValeursGardees_[cours];
  if (g == nullptr) {
    if (liste.size() < ValeursGardeesParCours) {
      if (ValeursLibres_.empty()) {
        liste.emplace_back();
      } else {
        liste.push_back(std::move(ValeursLibres_.back()));
        ValeursLibres_.pop_back();
      }
      // Every field is written below.
      g = &liste.back();
      ++NombreValeursGardees_;
    } else {
      g = &*std::min_element(liste.begin(), liste.end(),
                             [](const TValeursGardees& a, const TValeursGardees& b) {
                               return a.Usage < b.Usage;
                             });
    }
  }
  g->Garde = garde;
  CopierEtatCourant(g->Etat);
  g->Empreinte = EtatCourant_.Empreinte;
  if (!g->Valeurs) g->Valeurs = TValeursPlaces::CreerDepuis(Valeurs_);
  g->Valeurs->CopierTout(Valeurs_);
  g->Usage = ++UsageValeurs_;
}

const TEvaluation::TDependances& TEvaluation::Dependances(std::uint32_t cours) {
  const TModelePlacement& m = Modele_;
  if (Dependances_.size() <= cours)
    Dependances_.resize(std::max<std::size_t>(cours + 1, m.Duree.size()));
  TDependances& d = Dependances_[cours];
  const std::uint64_t structure = m.GenerationStructure();
  if (d.Connues && d.Structure == structure) return d;
  d.Connues = true;
  d.Structure = structure;
  d.Famille.clear();
  d.Ressources.clear();
  // A child reads its parent's place and its brothers' through it; a parent
  // is judged by its children.
  const std::uint32_t tete =
      m.Parente[cours] == CoursFils && m.EstCours(m.CoursPere[cours]) ? m.CoursPere[cours] : cours;
  d.Famille.push_back(tete);
  for (const std::uint32_t f : m.Enfants(tete)) d.Famille.push_back(f);
  if (std::find(d.Famille.begin(), d.Famille.end(), cours) == d.Famille.end())
    d.Famille.push_back(cours);
  const auto mot = [](std::uint8_t genre, std::uint32_t r) {
    return (std::uint64_t{genre} << 32) | r;
  };
  // The resources linked to those of the family's links (a class's parts
  // and groups, a room's whole group), and again those linked to them: the
  // rules walk the courses of the first, and some of them the groups of
  // those classes and parts.
  std::vector<std::uint64_t> premiers;
  const auto collecter = [&](std::uint8_t genre, std::uint32_t r, std::vector<std::uint64_t>& vers) {
    const std::vector<std::uint64_t>& proches = Proches(genre, r);
    vers.insert(vers.end(), proches.begin(), proches.end());
  };
  for (const std::uint32_t f : d.Famille)
    for (const std::uint32_t l : m.LiensDuCours(f)) {
      premiers.push_back(mot(m.LienGenre[l], m.LienRessource[l]));
      collecter(m.LienGenre[l], m.LienRessource[l], premiers);
    }
  std::sort(premiers.begin(), premiers.end());
  premiers.erase(std::unique(premiers.begin(), premiers.end()), premiers.end());
  d.Ressources = premiers;
  for (const std::uint64_t x : premiers) {
    const auto genre = static_cast<std::uint8_t>(x >> 32);
    if (genre == GenreProfesseur || genre == GenreSalle) continue;
    collecter(genre, static_cast<std::uint32_t>(x), d.Ressources);
  }
  std::sort(d.Ressources.begin(), d.Ressources.end());
  d.Ressources.erase(std::unique(d.Ressources.begin(), d.Ressources.end()), d.Ressources.end());
  return d;
}

const std::vector<std::uint64_t>& TEvaluation::Proches(std::uint8_t genre, std::uint32_t r) {
  const TModelePlacement& m = Modele_;
  if (!Proches_) Proches_ = std::make_unique<TRechercheCousins>(m);
  const auto ecrire = [&](std::vector<std::uint64_t>& mots) {
    mots.clear();
    Proches_->Collecter(genre, r, true);
    for (std::uint8_t g = 0; g < 5; ++g)
      for (const std::uint32_t x : Proches_->Collectees(g))
        mots.push_back((std::uint64_t{g} << 32) | x);
  };
  if (genre >= ProchesGardes_.size()) {
    ecrire(ProchesHorsGenre_);
    return ProchesHorsGenre_;
  }
  std::vector<TProches>& liste = ProchesGardes_[genre];
  if (liste.size() <= r) liste.resize(static_cast<std::size_t>(r) + 1);
  TProches& k = liste[r];
  const std::uint64_t structure = m.GenerationStructure();
  if (k.Structure != structure || structure == 0) {
    ecrire(k.Mots);
    k.Structure = structure;
  }
#ifdef ZEM_INVARIANTS
  ecrire(ProchesHorsGenre_);
  ZEM_ASSERT_MSG(ProchesHorsGenre_ == k.Mots,
                 "the resources kept as linked to a resource are those the search collects");
#endif
  return k.Mots;
}

bool TEvaluation::Inchangee(std::uint32_t cours, std::uint64_t version) {
  const TModelePlacement& m = Modele_;
  const TDependances& d = Dependances(cours);
  // A version above the one kept was drawn since: the first found answers.
  for (const std::uint32_t f : d.Famille)
    if (m.VersionCours(f) > version) return false;
  for (const std::uint64_t x : d.Ressources)
    if (m.VersionRessource(static_cast<std::uint8_t>(x >> 32), static_cast<std::uint32_t>(x)) >
        version)
      return false;
  return true;
}

TEvaluation::TResultatGarde TEvaluation::CleGarde(std::uint32_t cours, TSemaines evaluees) {
  const TModelePlacement& m = Modele_;
  const TParametresEvaluation& p = Parametres_;
  TResultatGarde k;
  k.Structure = m.GenerationStructure();
  // Every version the evaluation reads is at most the model's last one.
  k.Signature = m.VersionPlacements();
  k.Evaluees = evaluees;
  k.SemainesEvaluees = p.SemainesEvaluees;
  k.Potentiel = m.DomainePotentiel[cours];
  k.Raisons = RaisonsIgnorees;
  k.PeriodesEntieres = p.PeriodesEntieres;
  k.Volatils = cours < m.CoursFilsVolatiles.size() ? m.CoursFilsVolatiles[cours] : 0;
  k.ChoixSemaine = m.ChoixSemaine[cours];
  return k;
}

bool TEvaluation::MemeCle(const TResultatGarde& a, const TResultatGarde& b) {
  return a.Structure == b.Structure && a.Evaluees == b.Evaluees &&
         a.SemainesEvaluees == b.SemainesEvaluees && a.Potentiel == b.Potentiel &&
         a.Raisons == b.Raisons && a.PeriodesEntieres == b.PeriodesEntieres &&
         a.Volatils == b.Volatils && a.ChoixSemaine == b.ChoixSemaine;
}

}  // namespace zem

#include "solver/placement/constraints/WinContraintesCumuls.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "framework/Assertion.h"
#include "solver/placement/WinMasqueCours.h"
#include "solver/placement/WinValeursPlaces.h"
#include "solver/placement/constraints/WinContraintesDemiPension.h"

namespace zem {

namespace {

using RDJ = TRepartitionDemiJournees;

// The two values written at the n cells from the first of each table: the
// counters kept by day are prepared at every application of a rule, over a
// few days each, where a call of the library's fill costs more than the
// writes themselves.
void Remplir(std::int32_t* a, std::int32_t x, std::int32_t* b, std::int32_t y, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    a[i] = x;
    b[i] = y;
  }
}

// The first of the courses from k on whose version is not the one kept
// with it (n: none). Most of a resource's courses have not moved between
// two of its evaluations, and most of those that moved stand as they were:
// the walk reads their states inline, and calls out only for a course whose
// part changed, so that the search for the next one is inline too, with no
// call at every course that moved.
[[gnu::always_inline]] inline std::size_t PremierCoursChange(const TModelePlacement& m,
                                                             const std::uint32_t* cours,
                                                             const std::uint64_t* versions,
                                                             std::size_t k, std::size_t n) {
  while (k < n && m.VersionCours(cours[k]) == versions[k]) ++k;
  return k;
}

// Two grids alike, compared as the words they are made of: asked at every
// preparation, where the comparison field by field costs a branch a field.
bool MemeGeometrie(const TGeometrie& a, const TGeometrie& b) {
  static_assert(std::has_unique_object_representations_v<TGeometrie>,
                "a grid is its words alone, with no padding between them");
  const bool memes = std::memcmp(&a, &b, sizeof(TGeometrie)) == 0;
  ZEM_ASSERT(memes == (a == b));
  return memes;
}

}  // namespace

TSemaines TContrainteCumulDemiJournee::SemainesTenues(std::uint32_t cours, TSemaines semaines) {
  if (!TenuesLues_) {
    // The resource's own links are those of the courses the walk meets
    // holding it: read once, by course number, they answer every linked
    // course of the walk without reading its links again.
    const TContexteContraintesCours& c = ContexteCours();
    const TModelePlacement& m = c.Modele();
    Tenues_.Vider();
    for (const std::uint32_t l : m.LiensDeRessource(c.Genre, c.Ressource)) {
      const std::uint32_t x = m.LienCours[l];
      Tenues_.Entree(x, m.Duree.size()) |= m.LienSemaines[l];
      if (m.Parente[x] == CoursFils && m.EstCours(m.CoursPere[x]) &&
          m.Parente[m.CoursPere[x]] == CoursParent)
        Tenues_.Entree(m.CoursPere[x], m.Duree.size()) |= m.LienSemaines[l];
    }
    TenuesLues_ = true;
  }
  return Tenues_.Lire(cours) & semaines;
}

TContrainteCumulDemiJournee::TContrainteCumulDemiJournee(TRaisons raisons, TContrainte* parent,
                                                         std::uint8_t typeViolation,
                                                         std::uint8_t variante)
    : TContrainteIndirecteCours(raisons, parent, typeViolation), Variante_(variante) {
  DefinirNombreValeursIntermediaires(4);
}

TContrainteCumulDemiJournee::~TContrainteCumulDemiJournee() = default;

void TContrainteCumulDemiJournee::DefinirTables(bool matin, bool apresMidi, bool jour) {
  // Most preparations take the tables of the one before: they stand.
  const int definies = (matin ? 1 : 0) | (apresMidi ? 2 : 0) | (jour ? 4 : 0);
  if (definies == TablesDefinies_) return;
  TablesDefinies_ = definies;
  const std::array<bool, 4> prises{matin, apresMidi, matin && apresMidi, jour};
  int n = 0;
  for (std::size_t t = 0; t < prises.size(); ++t) Emplacements_[t] = prises[t] ? n++ : -1;
  DefinirNombreValeursIntermediaires(n);
}

int TContrainteCumulDemiJournee::SemaineAppariee(int semaine) const {
  const auto& paires = ContexteCours().Modele().Parametres.SemainesAppariees;
  return semaine >= 1 && semaine <= 52 ? static_cast<int>(paires[static_cast<std::size_t>(semaine)])
                                       : 0;
}

std::int32_t TContrainteCumulDemiJournee::Cumul(int k, int semaine, int place) const {
  return Cumuls_[static_cast<std::size_t>(k)]->Valeur(semaine, place);
}

bool TContrainteCumulDemiJournee::PasseeSous(std::span<const TSemaines> table, int decalage,
                                             int semaine) const {
  const TContexteContraintesCours& c = ContexteCours();
  if ((c.Drapeaux & EvaluationDiagnostic) != 0 && (c.Drapeaux & RecherchePermutation) == 0)
    return false;
  return static_cast<std::size_t>(decalage) < table.size() &&
         Hebdo::Contient(table[static_cast<std::size_t>(decalage)], semaine);
}

void TContrainteCumulDemiJournee::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                               TSemaines semaines) {
  TContrainteIndirecteCours::PrendreValeursIntermediaires(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  Comptes_.Vider();
  TenuesLues_ = false;
  SemainesEvaluees_ = semaines;
  // Made once for the grid and the weeks, emptied at each use. They are
  // all made together, so the first tells for every one.
  const TCumulParPlace* premier = Cumuls_.front().get();
  const bool valables = premier != nullptr && premier->Index() == c.Index() &&
                        MemeGeometrie(premier->Geometrie(), c.Geometrie);
  if (!valables) {
    for (std::unique_ptr<TCumulParPlace>& cumul : Cumuls_)
      cumul = std::make_unique<TCumulParPlace>(c.Geometrie, c.Index());
  } else {
    // Those written since they were last emptied, in their order: most
    // often none.
    for (unsigned ecrits = CumulsEcrits_; ecrits != 0; ecrits &= ecrits - 1) {
      const auto k = static_cast<std::size_t>(std::countr_zero(ecrits));
      ZEM_ASSERT(k < Cumuls_.size() && Cumuls_[k] != nullptr);
      Cumuls_[k]->Vider();
    }
  }
  CumulsEcrits_ = 0;
  PartiesVides_ = false;
  JourneesCumulees_ = {};
  // The sums of the last preparation's days emptied, where it kept some.
  if (CellulesSommees_ != 0) {
    std::fill_n(SommesJournees_.begin(), CellulesSommees_, 0);
    CellulesSommees_ = 0;
  }
  SommerJournees_ = false;
}

void TContrainteCumulDemiJournee::SommerJournee(int semaine, int jour, std::int32_t montant) {
  const TContexteContraintesCours& c = ContexteCours();
  const int rang = c.Index().Rang(semaine);
  const int cellule = rang * c.Geometrie.NombreJours + jour;
  if (rang < 0 || cellule >= 256) {
    AjouterAuJour(CumulJournee, semaine, jour, montant, {});
    return;
  }
  const auto k = static_cast<std::size_t>(cellule);
  SommesJournees_[k] += montant;
  CellulesSommees_ = std::max(CellulesSommees_, k + 1);
}

void TContrainteCumulDemiJournee::VerserSommesJournees(int cellule) {
  const TContexteContraintesCours& c = ContexteCours();
  const int jours = c.Geometrie.NombreJours;
  if (jours <= 0) return;
  TCumulParPlace& cumul = *Cumuls_[CumulJournee];
  const auto verser = [&](std::size_t k) {
    const std::int64_t somme = SommesJournees_[k];
    if (somme == 0) return;
    SommesJournees_[k] = 0;
    CumulsEcrits_ |= static_cast<std::uint8_t>(1u << CumulJournee);
    const int i = static_cast<int>(k);
    cumul.AjouterJour(
        c.Index().Semaine(i / jours), i % jours,
        static_cast<std::int32_t>(std::min<std::int64_t>(somme, ValeurPlace::PlusGrande)), {});
  };
  if (cellule >= 0) {
    if (static_cast<std::size_t>(cellule) < CellulesSommees_)
      verser(static_cast<std::size_t>(cellule));
    return;
  }
  for (std::size_t k = 0; k < CellulesSommees_; ++k) verser(k);
}

void TSemainesParCours::Vider() {
  if (++Generation_ == 0) {
    // The generations have gone round: every entry is brought back to 0.
    std::fill(Generations_.begin(), Generations_.end(), 0u);
    Generation_ = 1;
  }
}

void TSemainesParCours::Agrandir(std::uint32_t cours, std::size_t taille) {
  const std::size_t n = std::max<std::size_t>(cours + 1, taille);
  Semaines_.resize(n, 0);
  Generations_.resize(n, 0);
}

void TContrainteCumulDemiJournee::AppliquerAuxCoursLies(std::span<const std::uint32_t> liens,
                                                        TValeursPlaces& valeurs,
                                                        TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  // A linked course's weeks kept out of its day depend on the order of the
  // walk; a child whose parent is not placed meets courses that are not
  // placed either.
  const bool tenus = CompteCoursTenus() && !c.ParentNonPlace &&
                     (c.TableLiens() == nullptr || c.TableLiens()->Nombre() == 0);
  if (!tenus) {
    TContrainteIndirecteCours::AppliquerAuxCoursLies(liens, valeurs, semaines);
    return;
  }
  Violable.Commencer(valeurs, semaines);
  valeurs.DefinirIgnorerDomaine(true);
  // The day sums need only the limits: counted first where the rule sets
  // them before its preparation.
  const bool sommesAvant = DefinirLimitesAvantPreparation();
  LimitesDefinies_ = sommesAvant;
  if (!sommesAvant) {
    // Summed by day, the counters of a daily maximum alone may be kept by
    // day.
    ParJourDemande_ = true;
    PrendreValeursIntermediaires(valeurs, semaines);
    ParJourDemande_ = false;
  } else {
    Comptes_.Vider();
    TenuesLues_ = false;
  }
  CompterCoursTenus(semaines);
  if (sommesAvant) {
    // A daily maximum alone, counted by day, marks nothing where no
    // evaluated day's sum reaches the least value its starts may take: the
    // day sums tell it before the counters are prepared, and most
    // evaluations end there. The preparation would take one table, the
    // day's, and mark it counted in quarters or not: so is the first table
    // free, lent and given back. The checks' build prepares the counters
    // all the same, and tells that they refuse nothing.
    // Whether the day sums may mark alone is asked once: lending the first
    // table changes neither the limits nor the values' kind.
    const bool seules = JourneesSeulesParJour(valeurs);
    [[maybe_unused]] const bool sansRefus = seules && SansRefus(valeurs, semaines);
    // Told to the next rule that takes the sums from this one.
    TContexteContraintesCours::TSommesJours& partage = ContexteCours().SommesJours;
    if (sansRefus && partage.Valides && partage.Regle == this) {
      partage.SansRefus = true;
      partage.Valeurs = &valeurs;
      partage.LimiteJour = LimiteJour_;
    }
#ifndef ZEM_ASSERTIONS
    if (sansRefus) {
      LimitesDefinies_ = false;
      return;
    }
#endif
    // Most of the others refuse a few days, which their sums tell without
    // the counters either. The checks' build prepares the counters all the
    // same, and tells that the marking by day would make the marks made.
    if (!sansRefus && seules && PrevoirMarquesDesSommes(valeurs, semaines) &&
        MarquerDesSommes(valeurs)) {
#ifdef ZEM_ASSERTIONS
      MarquesSuivies_ = true;
      MarquesParJourFaites_ = false;
      MarquesFaites_.clear();
#else
      LimitesDefinies_ = false;
      return;
#endif
    }
    ParJourDemande_ = true;
    PrendreValeursIntermediaires(valeurs, semaines);
    ParJourDemande_ = false;
#ifdef ZEM_ASSERTIONS
    if (sansRefus) {
      const TValeursIntermediaires* journee = Table(TableJournee);
      bool aucun = DecomptesParJour_ && journee != nullptr;
      const auto jours = static_cast<std::size_t>(std::max(c.Geometrie.NombreJours, 0));
      const std::size_t cellules = static_cast<std::size_t>(c.Index().Nombre()) * jours;
      c.Index().PourChaque(semaines, [&](int w, int rang) {
        for (int jour = 0; aucun && jour < c.Geometrie.NombreJours; ++jour)
          aucun = !c.EstJourEvalue(jour) ||
                  JourSansRefus(*journee, w,
                                static_cast<std::size_t>(rang) * jours +
                                    static_cast<std::size_t>(jour),
                                cellules);
      });
      ZEM_ASSERT_MSG(aucun, "a daily maximum told from its sums to refuse nothing refuses nothing");
    }
#endif
  }
  LimitesDefinies_ = false;
  CumulerCoursTenus();
#ifdef ZEM_ASSERTIONS
  VerifierCoursTenus(liens, valeurs, semaines);
#endif
  Violable.Commencer(valeurs, semaines);
  valeurs.DefinirIgnorerDomaine(true);
  RendreValeursIntermediaires(valeurs, semaines);
  DecomptesParJour_ = false;
#ifdef ZEM_ASSERTIONS
  if (MarquesSuivies_) {
    MarquesSuivies_ = false;
    ZEM_ASSERT_MSG(MarquesParJourFaites_ && MarquesFaites_ == MarquesPrevues_,
                   "a daily maximum marked from its sums marks as the marking by day would");
  }
#endif
}

void TContrainteCumulDemiJournee::CompterCoursTenus(TSemaines semaines) {
  TContexteContraintesCours& c = ContexteCours();
  const std::size_t jours = static_cast<std::size_t>(std::max(c.Geometrie.NombreJours, 0));
  const std::size_t cellules = static_cast<std::size_t>(c.Index().Nombre()) * jours;
  // The sums depend on the resource's courses, the course evaluated, the
  // weeks and days evaluated, and which limits are set; the two weeks of a
  // fortnight counted together count them otherwise only where two
  // evaluated weeks are paired. The rule that counted them last in this
  // walk of the resource leaves them to the next (the maximum of each week
  // alone to that of two weeks together), which takes them instead of
  // counting again.
  TContexteContraintesCours::TSommesJours& partage = c.SommesJours;
  SansRefusRepris_ = false;
  PairesSommees_ = PairesEvaluees(semaines);
  const bool partageable = ContributionEstRepartition() && !PairesSommees_;
  const TContexteContraintesCours::TSommesJours::TCle cle{c.Genre,
                                                         c.Ressource,
                                                         c.Cours,
                                                         semaines,
                                                         c.EstEvaluationUnePlace(),
                                                         c.JourEvalue,
                                                         LimiteMatin_ != 0,
                                                         LimiteApresMidi_ != 0,
                                                         LimiteJour_ != 0};
  if (partageable && partage.Valides && partage.Cle == cle && partage.Regle != nullptr &&
      partage.Regle->SommesJours_.size() == Cumuls_.size() * cellules) {
    // The rule before has no use for them any more: exchanged with this
    // rule's, each with the cells it may hold other than 0 in.
    TContrainteCumulDemiJournee& regle = *partage.Regle;
    SommesJours_.swap(regle.SommesJours_);
    std::swap(PlageSommes_, regle.PlageSommes_);
    SansRefusRepris_ = partage.SansRefus;
    ValeursSansRefus_ = partage.Valeurs;
    LimiteSansRefus_ = partage.LimiteJour;
    c.OublierSommesJours();
#ifdef ZEM_INVARIANTS
    // Kept from one check to the next, as the sums: an evaluation checked
    // allocates nothing once grown.
    SommesReprises_ = SommesJours_;
    SommerCoursTenus(semaines);
    ZEM_ASSERT_MSG(SommesReprises_ == SommesJours_,
                   "the day sums taken from the rule before are those the rule counts");
#endif
  } else {
    SommerCoursTenus(semaines);
    if (partageable) {
      partage.Cle = cle;
      partage.Regle = this;
      partage.SansRefus = false;
      partage.Valides = true;
    } else {
      c.OublierSommesJours();
    }
  }
}

bool TContrainteCumulDemiJournee::JourneesSeulesParJour(const TValeursPlaces& valeurs) const {
  const TContexteContraintesCours& c = ContexteCours();
  // Values that keep the limits they meet take every table, and diagnostics
  // mark their own way; a parent's part is made of its children's runs.
  return LimiteMatin_ == 0 && LimiteApresMidi_ == 0 && LimiteJour_ != 0 &&
         ContributionEstRepartition() && c.Parente != CoursParent &&
         (c.Drapeaux & EvaluationDiagnostic) == 0 && !valeurs.RetientViolations();
}

TContrainteCumulDemiJournee::TPlageJours TContrainteCumulDemiJournee::PlageJoursEvalues(
    int nombreJours) const {
  const TContexteContraintesCours& c = ContexteCours();
  ZEM_ASSERT(nombreJours >= 0 && nombreJours <= 64);
  const auto jours = static_cast<std::size_t>(nombreJours);
  const auto jour = static_cast<std::size_t>(c.JourEvalue);
  const TPlageJours plage = !c.EstEvaluationUnePlace()          ? TPlageJours{0, jours}
                            : c.JourEvalue >= 0 && jour < jours ? TPlageJours{jour, jour + 1}
                                                                : TPlageJours{};
  return plage;
}

std::uint64_t TContrainteCumulDemiJournee::BitsJoursEvalues(int nombreJours) const {
  const TPlageJours plage = PlageJoursEvalues(nombreJours);
  return plage.Debut < plage.Fin
             ? (~std::uint64_t{0} >> (64 - (plage.Fin - plage.Debut))) << plage.Debut
             : 0;
}

bool TContrainteCumulDemiJournee::AucunJourNeRefuse(const TIndexSemaines& index,
                                                    TSemaines semaines) const {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  if (g.NombreJours < 0 || g.NombreJours > 64) return false;
  const auto jours = static_cast<std::size_t>(g.NombreJours);
  const std::size_t cellules = static_cast<std::size_t>(c.Index().Nombre()) * jours;
  if (SommesJours_.size() != Cumuls_.size() * cellules) return false;
  // No day evaluated: nothing to refuse.
  const TPlageJours joursEvalues = PlageJoursEvalues(g.NombreJours);
  if (joursEvalues.Debut >= joursEvalues.Fin) return true;
  // Two weeks of a fortnight counted together are counted by day only where
  // the table holds the weeks of the evaluation.
  const bool paires = PairesSommees_;
  ZEM_ASSERT(paires == PairesEvaluees(semaines));
  if (paires && index.Semaines() != c.Index().Semaines()) return false;
  const TSemaines evaluees = semaines & c.Index().Semaines();
  // A start's value is the limit less the course's part of its day, which
  // is at most its length (twice for a course of every week in a fortnight
  // counted together), plus 1; a week the course holds no place in has 1
  // at every start. The two weeks of a pair share the sum of their values
  // less 1, and the places past the last start hold 1.
  const TMasqueCours* masque = c.Masque;
  const std::int64_t limite = LimiteJour_;
  const std::int64_t duree = c.Duree;
  const auto valeur = [&](int w, std::int64_t facteur) {
    return masque != nullptr && masque->OccupationsSemaine(w) == 0 ? std::int64_t{1}
                                                                    : limite - facteur * duree + 1;
  };
  const std::int64_t facteurPaire = Variante_ == 1 && c.Periode == SemaineAB ? 2 : 1;
  const std::int64_t fin = g.PlacesParJour - c.Duree + 1 < g.PlacesParJour
                               ? std::int64_t{1}
                               : std::int64_t{ValeurPlace::PlusGrande};
  const std::int64_t* sommes =
      SommesJours_.data() + static_cast<std::size_t>(CumulJournee) * cellules;
  // As JourSansRefus tells each day, with the least value there may be.
  for (TSemaines reste = evaluees; reste != 0; reste &= reste - 1) {
    const int w = std::countr_zero(reste);
    if (index.Rang(w) < 0) return false;
    const int paire = paires ? SemaineAppariee(w) : w;
    const bool appariee = paire != w && Hebdo::Contient(evaluees, paire);
    // A week paired with one paired with another shares its values in
    // turn: not told here.
    if (appariee && SemaineAppariee(paire) != w) return false;
    const std::int64_t plusPetite =
        std::min(fin, appariee ? valeur(w, facteurPaire) + valeur(paire, facteurPaire) - 1
                               : valeur(w, 1));
    // A sum below 0 or from the least value on refuses: read as a word
    // without sign, a sum below 0 is past every least value, and every sum
    // is past a least value below 1.
    const auto borne = static_cast<std::uint64_t>(std::max<std::int64_t>(plusPetite, 0));
    const std::int64_t* ligne = sommes + static_cast<std::size_t>(c.Index().Rang(w)) * jours;
    for (std::size_t j = joursEvalues.Debut; j < joursEvalues.Fin; ++j)
      if (static_cast<std::uint64_t>(ligne[j]) >= borne) return false;
  }
  return true;
}

bool TContrainteCumulDemiJournee::SansRefus(TValeursPlaces& valeurs, TSemaines semaines) {
  // The rule before told it of the same sums and days for a limit no higher:
  // every least value here is as high as there. The tables lent have the
  // weeks of the values.
  const bool dit =
      SansRefusRepris_ && ValeursSansRefus_ == &valeurs && LimiteSansRefus_ <= LimiteJour_;
  ZEM_ASSERT_MSG(!dit || AucunJourNeRefuse(valeurs.Index(), semaines),
                 "a daily maximum told by the rule before to refuse nothing refuses nothing");
  if (!dit && !AucunJourNeRefuse(valeurs.Index(), semaines)) return false;
  TValeursIntermediaires* journee = valeurs.ValeursIntermediaires();
  ZEM_ASSERT(journee->Index() == valeurs.Index());
  const bool sansRefus = !journee->CompteursRelus();
  if (sansRefus) journee->EnQuarts = Variante_ == 1;
  valeurs.RendreValeursIntermediaires(journee);
  // Nothing to conclude: no table was taken, no day loaded, and the
  // violation record started as the application began stands, nothing
  // having been asked of the values since.
  for (int i = 0; i < NombreValeursIntermediaires(); ++i)
    ZEM_ASSERT(ValeurIntermediaire(i) == nullptr);
  return sansRefus;
}

bool TContrainteCumulDemiJournee::PrevoirMarquesDesSommes(const TValeursPlaces& valeurs,
                                                          TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const int nombreJours = g.NombreJours;
  const int nombreSemaines = c.Index().Nombre();
  const int places = g.PlacesParJour;
  // The marking by day marks so the days of a word of cells whose values
  // are worked out without half-board, in values that mark the plain way,
  // and days of a word of places. Two weeks of a fortnight counted together
  // are counted by day where the table holds the evaluated weeks.
  ZEM_ASSERT(PairesSommees_ == PairesEvaluees(semaines));
  const bool paires = PairesSommees_;
  if (c.Modele().Parametres.DemiPension || !valeurs.MarquageSimple() || places <= 0 ||
      places > 64 || nombreJours <= 0 || nombreSemaines <= 0 || nombreJours * nombreSemaines > 64 ||
      (paires && valeurs.Index().Semaines() != c.Index().Semaines()))
    return false;
  const auto jours = static_cast<std::size_t>(nombreJours);
  const std::size_t cellules = static_cast<std::size_t>(nombreSemaines) * jours;
  if (SommesJours_.size() != Cumuls_.size() * cellules) return false;
  const std::uint64_t joursEvalues = BitsJoursEvalues(nombreJours);
  const std::int64_t* sommes =
      SommesJours_.data() + static_cast<std::size_t>(CumulJournee) * cellules;
  const TSemaines evaluees = semaines & c.Index().Semaines();
  const bool hebdomadaire = Variante_ == 1 && c.Periode == SemaineAB;
  // As PartieSansDemiPension tells it, the mask's three values of the week
  // read at one look-up of its cell.
  const TMasqueCours* masque = c.Masque;
  const auto partieDe = [&](int w) {
    std::int32_t premier = 0;
    std::int32_t dernier = c.Duree - 1;
    if (masque != nullptr) {
      const TMasqueCours::TBornesSemaine b = masque->BornesSemaine(w);
      if (b.Occupations == 0) return std::int32_t{-1};
      premier = b.Premier;
      dernier = b.Dernier;
    }
    const int paire = hebdomadaire ? SemaineAppariee(w) : w;
    const bool deuxFois = paire != w && Hebdo::Contient(evaluees, paire);
    const std::int32_t partie =
        (dernier >= premier ? dernier - premier + 1 : 0) * (deuxFois ? 2 : 1);
    ZEM_ASSERT(partie == PartieSansDemiPension(w, evaluees, hebdomadaire));
    return partie;
  };
  // The weeks paired, the course's part of a day in each evaluated week
  // (-1: it holds none there), read before its pair's values are worked
  // out: a week paired with one paired with another shares its values in
  // turn, not foreseen here.
  std::array<std::int32_t, 64>& parties = PartiesDesPaires_;
  bool possible = true;
  if (paires) {
    c.Index().PourChaque(semaines, [&](int w, int rang) {
      parties[static_cast<std::size_t>(rang)] = partieDe(w);
      const int paire = SemaineAppariee(w);
      if (paire != w && Hebdo::Contient(evaluees, paire) && SemaineAppariee(paire) != w)
        possible = false;
    });
    if (!possible) return false;
  }
  // As the preparation counts the starts, and the marking by day the places
  // of the values given and those past the last start (which hold 1).
  const std::int32_t debuts = std::max(places - c.Duree + 1, 0);
  const std::int32_t minimumFin = debuts < places ? 1 : ValeurPlace::PlusGrande;
  const std::uint64_t tous = ~std::uint64_t{0} >> (64 - places);
  const int donnees = std::min(debuts, places);
  const std::uint64_t premieres = donnees > 0 ? ~std::uint64_t{0} >> (64 - donnees) : 0;
  const std::uint64_t dernieres = tous & ~premieres;
  const std::int32_t limite = LimiteJour_;
  const auto valeurDe = [&](std::int32_t partie) {
    return partie < 0 ? std::int32_t{1} : limite - partie + 1;
  };
  std::uint64_t aMarquer = 0;
  std::uint64_t ordre = 0;
  c.Index().PourChaque(semaines, [&](int w, int rang) {
    if (!possible) return;
    const int rangValeurs = valeurs.Index().Rang(w);
    if (rangValeurs < 0) {
      possible = false;
      return;
    }
    // The value of every start of a day of the week (the sum of the two
    // weeks' less 1 for two weeks of a fortnight: the same in both), with
    // the least of the day's counters; none given where the course holds
    // no place in the week, nor in its pair.
    const int paire = paires ? SemaineAppariee(w) : w;
    const bool appariee = paire != w && Hebdo::Contient(evaluees, paire);
    const std::int32_t partie = paires ? parties[static_cast<std::size_t>(rang)] : partieDe(w);
    const std::int32_t partiePaire =
        appariee ? parties[static_cast<std::size_t>(c.Index().Rang(paire))] : -2;
    const bool aucune = partie < 0 && partiePaire < 0;
    const std::int32_t valeur =
        appariee ? valeurDe(partie) + valeurDe(partiePaire) - 1 : valeurDe(partie);
    const std::int32_t minimum = aucune       ? 1
                                 : debuts > 0 ? std::min(minimumFin, valeur)
                                              : minimumFin;
    const std::size_t ligne = static_cast<std::size_t>(rang) * jours;
    for (std::uint64_t j = joursEvalues; j != 0; j &= j - 1) {
      const std::size_t cellule = ligne + static_cast<std::size_t>(std::countr_zero(j));
      const std::int64_t somme = sommes[cellule];
      if (somme < 0) {
        possible = false;
        return;
      }
      if (minimum > somme) continue;
      const auto montant =
          static_cast<std::int32_t>(std::min<std::int64_t>(somme, ValeurPlace::PlusGrande));
      std::uint64_t refusees;
      if (aucune) {
        refusees = montant >= 1 ? tous : 0;
      } else {
        refusees = valeur <= montant ? premieres : 0;
        if (montant >= 1) refusees |= dernieres;
      }
      aMarquer |= std::uint64_t{1} << cellule;
      MarquesDesSommes_.Refusees[cellule] = refusees;
      // Day after day, then week after week, as the marking by day goes.
      const int jour = static_cast<int>(cellule - ligne);
      ordre |= std::uint64_t{1} << (jour * nombreSemaines + rang);
    }
    MarquesDesSommes_.Semaines[static_cast<std::size_t>(rang)] = w;
    MarquesDesSommes_.RangsValeurs[static_cast<std::size_t>(rang)] = rangValeurs;
  });
  MarquesDesSommes_.Cellules = aMarquer;
  MarquesDesSommes_.Ordre = ordre;
  return possible;
}

template <class Marquer>
void TContrainteCumulDemiJournee::ParcourirMarquesDesSommes(Marquer&& marquer) const {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const auto jours = static_cast<std::size_t>(g.NombreJours);
  const auto nombreSemaines = static_cast<std::size_t>(c.Index().Nombre());
  for (std::uint64_t ordre = MarquesDesSommes_.Ordre; ordre != 0; ordre &= ordre - 1) {
    const auto i = static_cast<std::size_t>(std::countr_zero(ordre));
    const std::size_t jour = i / nombreSemaines;
    const std::size_t rang = i % nombreSemaines;
    const std::size_t cellule = rang * jours + jour;
    ZEM_ASSERT((MarquesDesSommes_.Cellules >> cellule & 1U) != 0);
    marquer(MarquesDesSommes_.Semaines[rang], MarquesDesSommes_.RangsValeurs[rang],
            static_cast<std::int32_t>(jour) * g.PlacesParJour, MarquesDesSommes_.Refusees[cellule]);
  }
}

bool TContrainteCumulDemiJournee::MarquerDesSommes(TValeursPlaces& valeurs) {
  const TContexteContraintesCours& c = ContexteCours();
  // The table the preparation would take first, the day's; counted by day,
  // it is never written, and is left counted in quarters or not.
  TValeursIntermediaires* journee = valeurs.ValeursIntermediaires();
  ZEM_ASSERT(journee->Index() == valeurs.Index());
  const bool parJour = !journee->CompteursRelus();
  if (parJour) {
    journee->EnQuarts = Variante_ == 1;
    // Nothing reads the extent of values that keep no limit.
    PorteeLue_ = valeurs.RetientViolations();
    ZEM_ASSERT(!PorteeLue_);
    if (MarquesDesSommes_.Cellules != 0) journee->IgnorerDomaine = valeurs.IgnorerDomaine;
    const int raison = c.RaisonEffective(RaisonJourDepassements());
    const int places = c.Geometrie.PlacesParJour;
#ifdef ZEM_ASSERTIONS
    MarquesPrevues_.clear();
#endif
    // The ranks were read in the same values as the marks were foreseen.
    ParcourirMarquesDesSommes([&](int w, int rang, std::int32_t s0, std::uint64_t refusees) {
#ifdef ZEM_ASSERTIONS
      MarquesPrevues_.push_back({w, s0, refusees, raison});
#endif
      ZEM_ASSERT(rang == valeurs.Index().Rang(w));
      valeurs.MarquerPlacesSansEtapes(w, rang, s0, places, refusees, raison);
    });
  }
  valeurs.RendreValeursIntermediaires(journee);
  return parJour;
}

void TContrainteCumulDemiJournee::CumulerCoursTenus() {
  TContexteContraintesCours& c = ContexteCours();
  const std::size_t jours = static_cast<std::size_t>(std::max(c.Geometrie.NombreJours, 0));
  const std::size_t cellules = static_cast<std::size_t>(c.Index().Nombre()) * jours;
  // Counters kept by day read the sums themselves; the checks compare the
  // cumuls with those of the walk and with the counters kept by day.
#if !defined(ZEM_ASSERTIONS) && !defined(ZEM_INVARIANTS)
  if (DecomptesParJour_) return;
#endif
  c.Index().PourChaque(c.Index().Semaines(), [&](int w, int rang) {
    for (std::size_t k = 0; k < Cumuls_.size(); ++k)
      for (std::size_t jour = 0; jour < jours; ++jour) {
        const std::int64_t somme =
            SommesJours_[k * cellules + static_cast<std::size_t>(rang) * jours + jour];
        if (somme == 0) continue;
        CumulsEcrits_ |= static_cast<std::uint8_t>(1u << k);
        if (k == CumulJournee) NoterJourneeCumulee(rang, static_cast<int>(jour));
        Cumuls_[k]->AjouterJour(
            w, static_cast<int>(jour),
            static_cast<std::int32_t>(std::min<std::int64_t>(somme, ValeurPlace::PlusGrande)), {});
      }
  });
}

bool TContrainteCumulDemiJournee::PairesEvalueesEnQuinzaine(TSemaines semaines) const {
  ZEM_ASSERT(Variante_ == 1);
  const TContexteContraintesCours& c = ContexteCours();
  // As AjouterCoursLie takes a week with its pair.
  bool paires = false;
  c.Index().PourChaque(semaines, [&](int w, int) {
    const int paire = SemaineAppariee(w);
    paires = paires ||
             (paire != w && Hebdo::Contient(semaines, paire) && c.Index().Rang(paire) >= 0);
  });
  return paires;
}

void TContrainteCumulDemiJournee::SommerCoursTenus(TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TGeometrie& g = c.Geometrie;
  // Kept only where the parts of a course are its places (no weight of its
  // own read for the resource), for a resource of the model.
  if (!ContributionEstRepartition() || c.Genre >= SommesGardees_.size()) {
    SommerLiens(semaines, TCoursSommes::Autres);
    return;
  }
  // By resource, those of a whole evaluation, and apart those of an
  // evaluation at one place of each day. The failure resolution asks them of
  // the same resources in turn, so one alone would be counted again at each
  // change of kind or day.
  const bool unePlace = c.EstEvaluationUnePlace();
  std::vector<TSommesGardees>& parRessource = SommesGardees_[c.Genre];
  if (c.Ressource >= parRessource.size()) parRessource.resize(c.Ressource + 1);
  TSommesGardees& entiere = parRessource[c.Ressource];
  const std::size_t jours = static_cast<std::size_t>(std::max(g.NombreJours, 1));
  const std::size_t jourGarde =
      c.JourEvalue >= 0 && static_cast<std::size_t>(c.JourEvalue) < jours
          ? static_cast<std::size_t>(c.JourEvalue)
          : 0;
  TSommesGardees* gardee = &entiere;
  if (unePlace) {
    std::vector<TSommesGardees>& parJour = SommesGardeesUnePlace_[c.Genre];
    const std::size_t rang = jours * static_cast<std::size_t>(c.Ressource) + jourGarde;
    if (rang >= parJour.size()) parJour.resize(jours * (static_cast<std::size_t>(c.Ressource) + 1));
    gardee = &parJour[rang];
  }
  TSommesGardees& gardees = *gardee;
  const TCleSommes cle{m.GenerationStructure(),
                       semaines,
                       c.Index().Semaines(),
                       (unePlace ? TCleSommes::UnePlace : std::uint64_t{0}) |
                           (LimiteMatin_ != 0 ? TCleSommes::Matin : std::uint64_t{0}) |
                           (LimiteApresMidi_ != 0 ? TCleSommes::ApresMidi : std::uint64_t{0}) |
                           (LimiteJour_ != 0 ? TCleSommes::Jour : std::uint64_t{0}),
                       c.JourEvalue,
                       g.NombreJours,
                       g.PlacesParJour,
                       g.PlacesParSemaine,
                       m.Parametres.DebutDemiPension,
                       m.Parametres.FinDemiPension};
  // The courses holding the resource are as they were while its version
  // holds: every change of one of them (of its parent for a child, of its
  // link's weeks) moves it.
  const std::uint64_t version = m.VersionRessource(c.Genre, c.Ressource);
  // The key is compared once: the sums followed since ask it again when the
  // version alone has moved.
  const bool memeCle = gardees.Connues && MemeCle(gardees.Cle, cle);
  bool valables = memeCle && gardees.Version == version;
  // The half-day bounds a course's parts are split by, day by day, and the
  // week each week is paired with. Without a limit of a half-day a course
  // adds its length to its day whatever the bounds, and nothing else: the
  // weeks' pairs alone are kept then.
  const bool bornesLues = LimiteMatin_ != 0 || LimiteApresMidi_ != 0;
  // Most of the time they are those kept with the sums: compared as they
  // are read, and written out only for a count or a reduction that needs
  // them.
  const auto parcourirBornes = [&](auto&& lire) {
    for (TSemaines reste = semaines & c.Index().Semaines(); reste != 0; reste &= reste - 1) {
      const int w = std::countr_zero(reste);
      if (!lire(SemaineAppariee(w))) return false;
      if (!bornesLues) continue;
      for (int jour = 0; jour < g.NombreJours; ++jour) {
        if (!c.EstJourEvalue(jour)) continue;
        const TypeInfoDJ& info = c.InfoDJ(jour, w);
        if (!lire(info.FinMatin) || !lire(info.DebutApresMidi)) return false;
      }
    }
    return true;
  };
  const auto lireBornes = [&] {
    Bornes_.clear();
    parcourirBornes([&](std::int32_t b) {
      Bornes_.push_back(b);
      return true;
    });
  };
  bool memesBornes = false;
  if (memeCle) {
    const std::int32_t* suivante = gardees.Bornes.data();
    const std::int32_t* const derniere = suivante + gardees.Bornes.size();
    memesBornes = parcourirBornes([&](std::int32_t b) {
                    return suivante != derniere && *suivante++ == b;
                  }) &&
                  suivante == derniere;
  }
  valables = valables && memesBornes;
  // At one place, the sums of a whole evaluation still standing give those
  // of the evaluated day: a course adds only to the day of its place, by the
  // bounds of that day, and the other days are left out of both.
  bool reduites = false;
  if (!valables && unePlace && c.JourEvalue >= 0 && c.JourEvalue < g.NombreJours &&
      entiere.Connues && entiere.Version == version) {
    lireBornes();
    TCleSommes cleEntiere = cle;
    cleEntiere.Drapeaux &= ~TCleSommes::UnePlace;
    cleEntiere.JourEvalue = entiere.Cle.JourEvalue;
    // By week, the pair, then the two bounds of each day when they are read.
    const std::size_t parJour = bornesLues ? 2 : 0;
    const std::size_t pas = 1 + parJour * static_cast<std::size_t>(g.NombreJours);
    const std::size_t pasJour = 1 + parJour;
    const std::size_t semainesBornes = Bornes_.size() / pasJour;
    reduites = MemeCle(entiere.Cle, cleEntiere) && Bornes_.size() == pasJour * semainesBornes &&
               entiere.Bornes.size() == pas * semainesBornes;
    const auto jour = static_cast<std::size_t>(c.JourEvalue);
    for (std::size_t i = 0; reduites && i < semainesBornes; ++i)
      reduites = entiere.Bornes[i * pas] == Bornes_[pasJour * i] &&
                 (!bornesLues ||
                  (entiere.Bornes[i * pas + 1 + 2 * jour] == Bornes_[pasJour * i + 1] &&
                   entiere.Bornes[i * pas + 2 + 2 * jour] == Bornes_[pasJour * i + 2]));
  }
#ifdef ZEM_INVARIANTS
  // The courses that may add to the sums, by the resource's links as the
  // model now indexes them, and each of them as it stands now: the same as
  // when the sums were counted while the version holds.
  const auto etatsVerifies = [&](TSommesGardees& e) {
    if (!e.Connues || e.Cle.Structure != cle.Structure) {
      e.Cours.clear();
      for (const std::uint32_t l : m.LiensDeRessource(c.Genre, c.Ressource)) {
        const std::uint32_t x = m.LienCours[l];
        if (m.EstCours(x) && m.StatutCours[x] == 0 && m.Parente[x] != CoursParent)
          e.Cours.push_back(x);
      }
      e.Etats.clear();
    }
    EtatsVerifies_.resize(e.Cours.size());
    for (std::size_t i = 0; i < e.Cours.size(); ++i) {
      const std::uint32_t x = e.Cours[i];
      // A course not placed adds nothing, wherever it stands.
      TEtatCoursTenu s;
      s.Etat = m.Etat[x];
      if (EstEtatPlace(s.Etat))
        s = {m.DomaineCours[x], c.PlaceCours(x), m.Duree[x], s.Etat, m.Periode[x]};
      EtatsVerifies_[i] = s;
    }
  };
  if (reduites) {
    TSommesGardees& e = entiere;
    etatsVerifies(e);
    ZEM_ASSERT_MSG(EtatsVerifies_ == e.Etats,
                   "the courses holding a resource are as they were while its version holds");
  } else {
    etatsVerifies(gardees);
    ZEM_ASSERT_MSG(!valables || EtatsVerifies_ == gardees.Etats,
                   "the courses holding a resource are as they were while its version holds");
    if (!valables) gardees.Etats = EtatsVerifies_;
  }
#endif
  if (!valables && !reduites) {
    if (memesBornes && gardees.Suivis && gardees.Structure == cle.Structure) {
      // The version alone has moved: the courses that changed since.
      SuivreCoursTenus(gardees, semaines);
    } else {
      SommerLiens(semaines, TCoursSommes::Tous);
      gardees.Sommes = SommesJours_;
      lireBornes();
      gardees.Bornes = Bornes_;
      gardees.Cle = cle;
      // The courses followed, for the structure.
      if (!gardees.Suivis || gardees.Structure != cle.Structure) {
        gardees.Tenus.clear();
        for (const std::uint32_t l : m.LiensDeRessource(c.Genre, c.Ressource)) {
          const std::uint32_t x = m.LienCours[l];
          if (m.EstCours(x) && m.StatutCours[x] == 0 && m.Parente[x] != CoursParent &&
              std::find(gardees.Tenus.begin(), gardees.Tenus.end(), x) == gardees.Tenus.end())
            gardees.Tenus.push_back(x);
        }
        // Each one's links to the resource are those of the resource's links
        // that are its own (the model indexes both together).
        gardees.LiensTenus.clear();
        gardees.DebutsLiensTenus.clear();
        for (const std::uint32_t x : gardees.Tenus) {
          gardees.DebutsLiensTenus.push_back(
              static_cast<std::uint32_t>(gardees.LiensTenus.size()));
          for (const std::uint32_t l : m.LiensDuCours(x))
            if (m.LienGenre[l] == c.Genre && m.LienRessource[l] == c.Ressource)
              gardees.LiensTenus.push_back(l);
        }
        gardees.DebutsLiensTenus.push_back(static_cast<std::uint32_t>(gardees.LiensTenus.size()));
        gardees.RangsTenus.clear();
        for (std::size_t k = 0; k < gardees.Tenus.size(); ++k)
          gardees.RangsTenus.emplace_back(gardees.Tenus[k], static_cast<std::uint32_t>(k));
        std::sort(gardees.RangsTenus.begin(), gardees.RangsTenus.end());
        gardees.EnfantsSuivis =
            std::any_of(gardees.Tenus.begin(), gardees.Tenus.end(),
                        [&](std::uint32_t x) { return m.Parente[x] == CoursFils; });
        gardees.Structure = cle.Structure;
        gardees.Suivis = true;
      }
      gardees.EtatsTenus.resize(gardees.Tenus.size());
      gardees.VersionsTenus.resize(gardees.Tenus.size());
      for (std::size_t k = 0; k < gardees.Tenus.size(); ++k) {
        gardees.EtatsTenus[k] = EtatTenu(gardees.Tenus[k], LiensTenus(gardees, k));
        gardees.VersionsTenus[k] = m.VersionCours(gardees.Tenus[k]);
      }
    }
    gardees.Version = version;
    gardees.Connues = true;
  }
  // The others' sums: every course's, less the evaluated course's own.
  const TSommesGardees& source = reduites ? entiere : gardees;
  // A course adds to the counters of the half-days only for a limit of a
  // half-day, and to that of the day only for a daily limit: the others
  // hold 0 in both sums, and are left so.
  const std::size_t cellules = source.Sommes.size() / Cumuls_.size();
  const std::size_t premier = bornesLues ? 0 : static_cast<std::size_t>(CumulJournee) * cellules;
  const std::size_t fin = LimiteJour_ != 0 ? source.Sommes.size()
                                           : static_cast<std::size_t>(CumulJournee) * cellules;
  if (reduites) {
    // The evaluated day alone: the evaluated course adds nothing elsewhere,
    // and the other days hold nothing.
    SommerLiens(semaines, TCoursSommes::Evalue);
    ZEM_ASSERT(SommesJours_.size() == source.Sommes.size());
    const auto jour = static_cast<std::size_t>(c.JourEvalue);
    for (std::size_t i = premier + jour; i < fin; i += static_cast<std::size_t>(g.NombreJours))
      SommesJours_[i] = source.Sommes[i] - SommesJours_[i];
  } else {
    // The kept sums are those of every day evaluated: the evaluated
    // course's part is taken off them from its state as they keep it, its
    // links not walked again.
    // Only the counters of the limits set are copied over sums that hold 0
    // at every other: those are 0 in the kept sums too.
    if (SommesJours_.size() == source.Sommes.size() && PlageSommes_.first >= premier &&
        PlageSommes_.second <= fin) {
      const auto debut = source.Sommes.begin();
      std::copy(debut + static_cast<std::ptrdiff_t>(premier),
                debut + static_cast<std::ptrdiff_t>(fin),
                SommesJours_.begin() + static_cast<std::ptrdiff_t>(premier));
    } else {
      SommesJours_ = source.Sommes;
    }
    PlageSommes_ = {premier, fin};
    RetirerCoursEvalue(source, semaines);
  }
#ifdef ZEM_ASSERTIONS
  for (std::size_t i = 0; i < SommesJours_.size(); ++i)
    if (i < premier || i >= fin)
      ZEM_ASSERT_MSG(SommesJours_[i] == 0 && source.Sommes[i] == 0,
                     "a counter no limit is set for is never added to");
#endif
#ifdef ZEM_INVARIANTS
  SommesVerifiees_ = SommesJours_;
  const std::pair<std::size_t, std::size_t> plage = PlageSommes_;
  SommerLiens(semaines, TCoursSommes::Autres);
  ZEM_ASSERT_MSG(SommesVerifiees_ == SommesJours_,
                 "the day sums kept for the resource, the evaluated course's part taken off, are "
                 "those of the other courses");
  // Counted again, they are the same.
  PlageSommes_ = plage;
#endif
}

bool TContrainteCumulDemiJournee::MemeCle(const TCleSommes& a, const TCleSommes& b) {
  static_assert(std::has_unique_object_representations_v<TCleSommes>,
                "a key of the day sums is its words alone, with no padding between them");
  const bool memes = std::memcmp(&a, &b, sizeof(TCleSommes)) == 0;
  ZEM_ASSERT(memes == (a == b));
  return memes;
}

TContrainteCumulDemiJournee::TEtatSuivi TContrainteCumulDemiJournee::EtatTenu(
    std::uint32_t cours, std::span<const std::uint32_t> liens) const {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  TEtatSuivi s;
#ifdef ZEM_ASSERTIONS
  std::size_t propres = 0;
  bool memes = true;
  for (const std::uint32_t l : m.LiensDuCours(cours)) {
    if (m.LienGenre[l] != c.Genre || m.LienRessource[l] != c.Ressource) continue;
    memes = memes && propres < liens.size() && liens[propres] == l;
    ++propres;
  }
  ZEM_ASSERT_MSG(memes && propres == liens.size(),
                 "the links kept of a course to the resource are its links to it");
#endif
  // The weeks of its links, as they stand. Most courses hold the resource
  // by one link: read first, it leaves no loop to set up.
  if (!liens.empty()) {
    s.Liens = m.LienSemaines[liens.front()];
    for (const std::uint32_t l : liens.subspan(1)) s.Liens |= m.LienSemaines[l];
  }
  // A course not placed adds nothing, wherever it stands.
  TEtatCoursTenu& e = s.Etat;
  e.Etat = m.Etat[cours];
  if (!EstEtatPlace(e.Etat)) return s;
  // Its weeks and place as the context reads them, the course's existence
  // asked once for both (read at every course whose version moved).
  if (m.EstCours(cours)) {
    e.Domaine = c.DomaineCoursExistant(cours);
    e.Place = c.PlaceCoursExistant(cours);
  } else {
    e.Domaine = 0;
    e.Place = c.Geometrie.PlacesParSemaine;
  }
  e.Duree = m.Duree[cours];
  e.Periode = m.Periode[cours];
  ZEM_ASSERT_MSG((e == TEtatCoursTenu{c.DomaineCoursCourant(cours), c.PlaceCours(cours),
                                      m.Duree[cours], e.Etat, m.Periode[cours]}),
                 "a followed course's state is read as the context reads its weeks and place");
  return s;
}

void TContrainteCumulDemiJournee::SuivreCoursTenus(TSommesGardees& gardees, TSemaines semaines) {
  const TModelePlacement& m = ContexteCours().Modele();
  ZEM_ASSERT(gardees.Tenus.size() == gardees.EtatsTenus.size() &&
             gardees.Tenus.size() == gardees.VersionsTenus.size());
  SommesJours_.swap(gardees.Sommes);
  ParJour_ = true;
  // Most of the courses have not moved: their numbers and versions read in
  // a row, from where they are kept.
  const std::size_t nombre = gardees.Tenus.size();
  const std::uint32_t* tenus = gardees.Tenus.data();
  std::uint64_t* versions = gardees.VersionsTenus.data();
  for (std::size_t k = 0;; ++k) {
    // A course's version moves at every change of what it adds (its fields,
    // its parent's, its links' weeks).
    k = PremierCoursChange(m, tenus, versions, k, nombre);
    if (k >= nombre) break;
    const std::uint32_t x = tenus[k];
    versions[k] = m.VersionCours(x);
    const TEtatSuivi e = EtatTenu(x, LiensTenus(gardees, k));
    if (e == gardees.EtatsTenus[k]) continue;
    AjouterEtatTenu(x, gardees.EtatsTenus[k], semaines, -1);
    AjouterEtatTenu(x, e, semaines, 1);
    gardees.EtatsTenus[k] = e;
  }
  ParJour_ = false;
  CoursLie = 0;
  LienLie = 0;
  SommesJours_.swap(gardees.Sommes);
}

void TContrainteCumulDemiJournee::RetirerCoursEvalue(const TSommesGardees& gardees,
                                                     TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  if (!m.EstCours(c.Cours)) return;
  ZEM_ASSERT(gardees.Suivis && gardees.RangsTenus.size() == gardees.Tenus.size() &&
             gardees.EtatsTenus.size() == gardees.Tenus.size());
  ParJour_ = true;
  // Only the courses the sums follow add to them (no parent, no course of
  // another status): the walk keeps the same. A course not placed adds
  // nothing, and its state kept is its state now: most often the evaluated
  // course is not placed, and is not looked for.
  const auto etatSuivi = [&](std::uint32_t x) __attribute__((always_inline)) {
    const auto rang = std::lower_bound(gardees.RangsTenus.begin(), gardees.RangsTenus.end(),
                                       std::pair<std::uint32_t, std::uint32_t>{x, 0});
    return rang != gardees.RangsTenus.end() && rang->first == x
               ? &gardees.EtatsTenus[rang->second]
               : nullptr;
  };
  const auto retirer = [&](std::uint32_t x) __attribute__((always_inline)) {
    if (!EstEtatPlace(m.Etat[x])) {
      ZEM_ASSERT_MSG(etatSuivi(x) == nullptr || !EstEtatPlace(etatSuivi(x)->Etat.Etat),
                     "a course not placed is kept not placed in the sums, and adds nothing");
      return;
    }
    const TEtatSuivi* etat = etatSuivi(x);
    if (etat != nullptr) AjouterEtatTenu(x, *etat, semaines, -1);
  };
  retirer(c.Cours);
  // Only a child the sums follow can add to them: the children are not
  // looked up for a resource that holds none.
  if (gardees.EnfantsSuivis) {
    for (const std::uint32_t f : m.Enfants(c.Cours)) retirer(f);
  } else {
#ifdef ZEM_ASSERTIONS
    for (const std::uint32_t f : m.Enfants(c.Cours))
      ZEM_ASSERT_MSG(etatSuivi(f) == nullptr,
                     "a resource none of whose followed courses is a child follows none of them");
#endif
  }
  ParJour_ = false;
  CoursLie = 0;
  LienLie = 0;
}

void TContrainteCumulDemiJournee::AjouterEtatTenu(std::uint32_t cours, const TEtatSuivi& etat,
                                                  TSemaines semaines, int signe) {
  const TEtatCoursTenu& e = etat.Etat;
  if (!EstEtatPlace(e.Etat)) return;
  // The weeks the walk counts the course in, whichever of its links brings
  // each first: for two weeks of a fortnight counted together, those it
  // holds the resource in, all at its first link.
  const TSemaines v = semaines & e.Domaine & etat.Liens;
  if (v == 0) return;
  CoursLie = cours;
  LienLie = 0;
  PreparerCoursLie();
  AjouterParties(v, e.Place, e.Duree, e.Periode, signe);
}

void TContrainteCumulDemiJournee::SommerLiens(TSemaines semaines, TCoursSommes cours) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const TGeometrie& g = c.Geometrie;
  const std::size_t jours = static_cast<std::size_t>(std::max(g.NombreJours, 0));
  const std::size_t cellules = static_cast<std::size_t>(c.Index().Nombre()) * jours;
  SommesJours_.assign(Cumuls_.size() * cellules, 0);
  PlageSommes_ = {0, SIZE_MAX};
  // A walk of its own: the weeks a course was counted in by another walk do
  // not keep it out of this one.
  Comptes_.Vider();
  ParJour_ = true;
  // The courses the walk keeps (placed teaching courses, no parent, neither
  // the evaluated course nor one of its children), each in the weeks of its
  // links to the resource: a week counts a course once, whichever link
  // brings it, so the links the walk meets it by besides add nothing. Two
  // weeks of a fortnight counted together take the course in all its weeks
  // at once, so that a course held one link a week counts in the
  // fortnight's total as one held by a single link.
  const auto compter = [&](std::uint32_t l) {
    const std::uint32_t x = m.LienCours[l];
    if (!m.EstCours(x) || m.StatutCours[x] != 0 || m.Parente[x] == CoursParent ||
        !EstEtatPlace(m.Etat[x]))
      return;
    const bool evalue = x == c.Cours || (m.Parente[x] == CoursFils && m.CoursPere[x] == c.Cours);
    if (cours == TCoursSommes::Autres ? evalue : cours == TCoursSommes::Evalue && !evalue) return;
    const TSemaines domaine = semaines & c.DomaineCoursCourant(x);
    const TSemaines v =
        Variante_ == 1 ? SemainesTenues(x, domaine) : domaine & m.LienSemaines[l];
    if (v == 0) return;
    CoursLie = x;
    LienLie = l;
    PreparerCoursLie();
    AjouterCoursLie(v);
  };
  if (cours == TCoursSommes::Evalue) {
    // The evaluated course's and its children's links to the resource are
    // those of the resource's links that are theirs (the model indexes both
    // together), met course by course instead of in the resource's order: a
    // course adds the same, whichever order its links come in (each week
    // once, the same amount whichever link brings it, and two weeks
    // together taken at its first link).
    // A course not placed adds nothing by any of its links: most often the
    // evaluated course is not, and its links, many for a course of several
    // classes and groups, are not walked.
    const auto duCours = [&](std::uint32_t x) {
      if (!m.EstCours(x) || !EstEtatPlace(m.Etat[x])) return;
      for (const std::uint32_t l : m.LiensDuCours(x)) {
        ZEM_ASSERT(m.LienCours[l] == x);
        if (m.LienGenre[l] == c.Genre && m.LienRessource[l] == c.Ressource) compter(l);
      }
    };
    if (m.EstCours(c.Cours)) {
      duCours(c.Cours);
      for (const std::uint32_t f : m.Enfants(c.Cours)) duCours(f);
    }
  } else {
    for (const std::uint32_t l : m.LiensDeRessource(c.Genre, c.Ressource)) compter(l);
  }
  CoursLie = 0;
  LienLie = 0;
  ParJour_ = false;
}

void TContrainteCumulDemiJournee::AjouterAuJour(int k, int semaine, int jour, std::int32_t montant,
                                                std::span<const TSemaines> table) {
  // Adding nothing changes no sum: most parts of a linked course are empty,
  // and their cumul needs no emptying at the next preparation.
  if (montant == 0) {
    PartiesVides_ = true;
    return;
  }
  CumulsEcrits_ |= static_cast<std::uint8_t>(1u << k);
  Cumuls_[static_cast<std::size_t>(k)]->AjouterJour(semaine, jour, montant, table);
}

void TContrainteCumulDemiJournee::AjouterAuxSommes(int semaine, int jour,
                                                   const TRepartitionDemiJournees& b, int signe) {
  const TContexteContraintesCours& c = ContexteCours();
  const int rang = c.Index().Rang(semaine);
  if (rang < 0) return;
  const auto jours = static_cast<std::size_t>(c.Geometrie.NombreJours);
  // The sums of a counter follow one another by evaluated week and day.
  const std::size_t pas = static_cast<std::size_t>(c.Index().Nombre()) * jours;
  std::int64_t* sommes =
      SommesJours_.data() + static_cast<std::size_t>(rang) * jours + static_cast<std::size_t>(jour);
  const std::int64_t s = signe;
  sommes[CumulMatin * pas] += s * b[RDJ::PartieMatin];
  sommes[CumulApresMidi * pas] += s * b[RDJ::PartieApresMidi];
  sommes[CumulEntre * pas] += s * b[RDJ::PartieEntre];
  sommes[CumulMidiMatin * pas] += s * b[RDJ::PartieMidiMatin];
  sommes[CumulMidiApresMidi * pas] += s * b[RDJ::PartieMidiApresMidi];
  if (LimiteJour_ != 0) sommes[CumulJournee * pas] += s * b[RDJ::PartieTout];
}

void TContrainteCumulDemiJournee::VerifierCoursTenus(std::span<const std::uint32_t> liens,
                                                     TValeursPlaces& valeurs, TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const int places = c.Geometrie.PlacesParSemaine;
  // Kept from one check to the next: a check allocates nothing once it has
  // grown, as the evaluation it checks.
  Verification_.clear();
  for (const std::unique_ptr<TCumulParPlace>& cumul : Cumuls_)
    c.Index().PourChaque(c.Index().Semaines(), [&](int w, int) {
      for (int s = 0; s < places; ++s) Verification_.push_back(cumul->Valeur(w, s));
    });
  for (std::unique_ptr<TCumulParPlace>& cumul : Cumuls_) cumul->Vider();
  Comptes_.Vider();
  TenuesLues_ = false;
  ParcourirCoursLies(liens, valeurs, semaines);
  std::size_t i = 0;
  bool egaux = true;
  for (const std::unique_ptr<TCumulParPlace>& cumul : Cumuls_)
    c.Index().PourChaque(c.Index().Semaines(), [&](int w, int) {
      for (int s = 0; s < places; ++s) egaux = egaux && Verification_[i++] == cumul->Valeur(w, s);
    });
  ZEM_ASSERT_MSG(egaux,
                 "the courses holding the resource count as the walk over its linked courses");
}

void TContrainteCumulDemiJournee::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                              TSemaines semaines) {
  TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

TContrainteCumulDemiJournee::TCoursDansSemaine TContrainteCumulDemiJournee::CoursDansSemaine(
    int semaine) const {
  const TContexteContraintesCours& c = ContexteCours();
  TCoursDansSemaine r;
  r.Dernier = c.Duree - 1;
  if (c.Masque != nullptr) {
    r.Premier = c.Masque->PremierDecalage(semaine);
    r.Dernier = c.Masque->DernierDecalage(semaine);
    r.Vide = r.Dernier < r.Premier;
    if (!r.Vide) c.Masque->PlacesOccupees(semaine, 0, r.Occupes);
  }
  return r;
}

TRepartitionDemiJournees TContrainteCumulDemiJournee::RepartirCours(
    const TypeInfoDJ& info, std::int32_t o, const TCoursDansSemaine& cours) const {
  const TContexteContraintesCours& c = ContexteCours();
  if (cours.Vide) return {};
  return WinContraintesDemiPension::PartiesDansDemiJournees(
      c.Modele().Parametres, o, cours.Premier, cours.Dernier, c.Parente != CoursParent,
      info.FinMatin, info.DebutApresMidi, cours.Occupes);
}

TRepartitionDemiJournees TContrainteCumulDemiJournee::RepartirCoursLie(const TypeInfoDJ& info,
                                                                       std::int32_t o,
                                                                       std::int32_t d) const {
  const TParametresRegles& p = ContexteCours().Modele().Parametres;
  const std::int32_t fm = info.FinMatin;
  const std::int32_t da = info.DebutApresMidi;
  const bool matin = LimiteMatin_ != 0;
  const bool apresMidi = LimiteApresMidi_ != 0;
  TRepartitionDemiJournees r;
  if (matin && o < fm) r[RDJ::PartieMatin] = std::min(fm - o, d);
  if (apresMidi && o + d > da) r[RDJ::PartieApresMidi] = std::min(o + d - da, d);
  if ((matin || apresMidi) && o >= fm && o + d <= da) r[RDJ::PartieEntre] = d;
  r[RDJ::PartieTout] = d;
  if (fm < da) {
    if (apresMidi && o < fm && p.DebutDemiPension < o + d)
      r[RDJ::PartieMidiMatin] = std::min(o + d - p.DebutDemiPension, d);
    if (matin && o + d > da && o < p.FinDemiPension)
      r[RDJ::PartieMidiApresMidi] = std::min(p.FinDemiPension - o, d);
  }
  r.Compteurs[0] = r[RDJ::PartieMatin];
  r.Compteurs[5] = r[RDJ::PartieApresMidi];
  r.Compteurs[7] = r[RDJ::PartieTout];
  return r;
}

void TContrainteCumulDemiJournee::DefinirLimites(std::int32_t limiteMatin,
                                                 std::int32_t limiteApresMidi, bool tolerance,
                                                 std::int32_t limiteJour) {
  // Two weeks counted together double a limit; half an hour may be granted
  // over one of each week alone. A limit not set stays 0.
  const std::int32_t ajout = tolerance ? ContexteCours().Geometrie.PlacesParHeure / 2 : 0;
  const auto limite = [&](std::int32_t l) {
    return l == 0 ? 0 : Variante_ == 1 ? l * 2 : l + ajout;
  };
  LimiteMatin_ = limite(limiteMatin);
  LimiteApresMidi_ = limite(limiteApresMidi);
  LimiteJour_ = limite(limiteJour);
}

void TContrainteCumulDemiJournee::Initialiser(std::int32_t limiteMatin,
                                              std::int32_t limiteApresMidi, bool tolerance,
                                              TSemaines semaines, std::int32_t limiteJour) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  // Set from the same arguments before the preparation, they stand.
  if (!LimitesDefinies_) {
    DefinirLimites(limiteMatin, limiteApresMidi, tolerance, limiteJour);
  } else {
#ifdef ZEM_ASSERTIONS
    const std::array<std::int32_t, 3> definies{LimiteMatin_, LimiteApresMidi_, LimiteJour_};
    DefinirLimites(limiteMatin, limiteApresMidi, tolerance, limiteJour);
    ZEM_ASSERT_MSG((definies == std::array<std::int32_t, 3>{LimiteMatin_, LimiteApresMidi_,
                                                            LimiteJour_}),
                   "the limits set before the preparation are those it sets");
#endif
  }
  LimitesDefinies_ = false;
  limiteMatin = LimiteMatin_;
  limiteApresMidi = LimiteApresMidi_;
  limiteJour = LimiteJour_;
  const std::array<bool, 4> enUsage{limiteMatin != 0, limiteApresMidi != 0,
                                    limiteMatin != 0 && limiteApresMidi != 0, limiteJour != 0};
  // Two weeks of a fortnight counted together share their counters: kept
  // by day, each day of the pair then takes the sums of the two weeks'
  // values of its starts, as the table's cells of the two weeks would (the
  // table's weeks being those evaluated).
  const TValeursIntermediaires* tableJour = Table(TableJournee);
  const bool parJour = ParJourDemande_ && limiteMatin == 0 && limiteApresMidi == 0 &&
                       limiteJour != 0 && tableJour != nullptr && !tableJour->CompteursRelus();
  const bool paires = parJour && PairesEvaluees(semaines);
  DecomptesParJour_ =
      parJour && (!paires || tableJour->Index().Semaines() == c.Index().Semaines());
  // In the invariants' build the table is written as well, and checked
  // against the counters kept by day.
#ifdef ZEM_INVARIANTS
  const bool ecrireTables = true;
#else
  const bool ecrireTables = !DecomptesParJour_;
#endif
  const std::size_t nombreJours = static_cast<std::size_t>(std::max(g.NombreJours, 0));
  // The offset in DebutsJournee_ of the values of the starts now in
  // ValeursDebuts_ (-1: not yet copied there; -2: all at 1, not copied).
  std::int32_t debutsCopies = -1;
  // The least counter of a day of those values.
  std::int32_t minimumCopie = 1;
  // Counted by day, the values of the starts of a rule whose parts are the
  // course's places are the limit less its length in the week: worked out
  // week by week, without the days' keys. (The invariants' build writes the
  // tables as well, and checks them against these.) A parent, whose
  // children's runs make its part, keeps the days' own way.
  const bool longueurs =
      DecomptesParJour_ && ContributionEstRepartition() && c.Parente != CoursParent;
  // Without half-board the course's part of a day is the same at every
  // start: so are the values of the starts of each day.
  DebutsEgaux_ = longueurs && !c.Modele().Parametres.DemiPension;
  // Whether the values by day of a preparation before stand for these.
  bool joursRepris = false;
#ifdef ZEM_INVARIANTS
  bool joursVerifies = false;
#endif
  // Counted by day under a limit of one, a course weighing one presence at
  // every start of a week it holds places in gives every start the value 1,
  // as a day given none: the days keep the values filled in below, and no
  // week's values need working out. (The invariants' build works them out
  // still, and checks them against these.)
  const bool presences = DecomptesParJour_ && !longueurs && !paires && limiteJour == 1 &&
                         UnePresenceParDebut();
  if (DecomptesParJour_) {
    NombreDebuts_ = static_cast<std::size_t>(std::max(g.PlacesParJour - c.Duree + 1, 0));
    joursRepris = longueurs && ReprendreJours(semaines, paires);
#ifdef ZEM_INVARIANTS
    // The values taken again are checked against those worked out afresh.
    joursVerifies = joursRepris;
    if (joursRepris) {
      DebutsVerifies_ = DebutsJournee_;
      DebutsDesJoursVerifies_ = DebutsDesJours_;
      MinimumsVerifies_ = MinimumsDesJours_;
      joursRepris = false;
    }
#endif
    const std::size_t cellules = static_cast<std::size_t>(c.Index().Nombre()) * nombreJours;
    // A subject pair's same-day rule prepares this way at most of its
    // applications: the days as the last such preparation left them, the
    // values by day are those it would fill in again.
    if (!joursRepris && !(presences && CellulesPresences_ == cellules)) {
      // Written below: the values held stand for no key any more.
      JoursCourants_.Connus = false;
      DebutsJournee_.clear();
      DebutsDesJours_.resize(cellules);
      MinimumsDesJours_.resize(cellules);
      Remplir(DebutsDesJours_.data(), -1, MinimumsDesJours_.data(), 1, cellules);
    }
    // Only a preparation counted by day writes the values by day.
    CellulesPresences_ = presences ? cellules : SIZE_MAX;
  }
  for (int t = 0; t < 4; ++t) {
    if (!enUsage[static_cast<std::size_t>(t)]) continue;
    if (ecrireTables) Table(t)->AffecterToutesPlaces(1, semaines);
    Table(t)->EnQuarts = Variante_ == 1;
  }
  // The weeks whose every counter of the day table is 1 or more as written
  // here (1 at every place, then the values of the starts at each day).
  SemainesSures_ = ecrireTables && enUsage[TableJournee] && Variante_ != 1 ? semaines : 0;
#ifndef ZEM_INVARIANTS
  if (presences) return;
#endif
  if (longueurs) {
    if (!joursRepris) {
      // The two weeks of each pair share their values here, the tables'
      // loop below leaving the values by day alone.
      if (!DebuterJoursParLongueurs(semaines, paires) && paires) PartagerDebutsDesJours(semaines);
      GarderJours();
    }
#ifdef ZEM_INVARIANTS
    ZEM_ASSERT_MSG(!joursVerifies || (DebutsVerifies_ == DebutsJournee_ &&
                                      DebutsDesJoursVerifies_ == DebutsDesJours_ &&
                                      MinimumsVerifies_ == MinimumsDesJours_),
                   "the values by day kept from a preparation before are those worked out again");
#endif
    if (!ecrireTables) return;
  }
  // The tables in use and their numbers, walked at every day of every week.
  std::array<TValeursIntermediaires*, 4> tables{};
  std::array<std::size_t, 4> numeros{};
  std::size_t utilisees = 0;
  for (std::size_t t = 0; t < tables.size(); ++t)
    if (enUsage[t]) {
      tables[utilisees] = Table(static_cast<int>(t));
      numeros[utilisees++] = t;
    }
  // A course of every week counts for both weeks of its fortnight when the
  // two weeks are counted together; a week facing none counts it once.
  const bool hebdomadaire = Variante_ == 1 && c.Periode == SemaineAB;
  c.Index().PourChaque(semaines, [&](int w, int rangSemaine) {
    if (c.Masque != nullptr && c.Masque->OccupationsSemaine(w) == 0) return;
    const int paire = SemaineAppariee(w);
    const bool deuxFois = hebdomadaire && paire != w && Hebdo::Contient(semaines, paire) &&
                          c.Index().Rang(paire) >= 0;
    // The course's places in the week, the same for every day and start;
    // the split of each start, the same for every day of the same half-day
    // bounds.
    const TCoursDansSemaine cours = CoursDansSemaine(w);
    bool reparti = false;
    std::int32_t finMatin = 0;
    std::int32_t debutApresMidi = 0;
    const std::int32_t debuts = std::max(g.PlacesParJour - c.Duree + 1, 0);
    // The values of each start are those of every day of the same half-day
    // bounds that keeps no split of its own: worked out once for them.
    bool valeursCommunes = false;
    // The half-day bounds the values of the starts are those of.
    std::int32_t finValeurs = 0;
    std::int32_t debutValeurs = 0;
    for (int jour = 0; jour < g.NombreJours; ++jour) {
      if (!c.EstJourEvalue(jour)) continue;
      const TypeInfoDJ& info = c.InfoDJ(jour, w);
      const bool propres = !info.RepartitionsDemiJournees.empty();
      if (!valeursCommunes || propres || info.FinMatin != finValeurs ||
          info.DebutApresMidi != debutValeurs) {
        const TParametresRegles& p = c.Modele().Parametres;
        const TCleDebuts cle{limiteMatin,
                             limiteApresMidi,
                             limiteJour,
                             deuxFois,
                             c.Parente != CoursParent,
                             cours.Vide,
                             cours.Premier,
                             cours.Dernier,
                             cours.Occupes,
                             info.FinMatin,
                             info.DebutApresMidi,
                             debuts,
                             p.DebutDemiPension,
                             p.FinDemiPension};
        const bool memorisable = !propres && ContributionSelonRepartition();
        finValeurs = info.FinMatin;
        debutValeurs = info.DebutApresMidi;
        valeursCommunes = !propres;
        const bool memes = memorisable && DebutsConnus_ && CleDebuts_ == cle;
        const auto garde =
            !memorisable || memes
                ? DebutsGardes_.end()
                : std::find_if(DebutsGardes_.begin(), DebutsGardes_.end(),
                               [&](const TDebutsGardes& d) { return d.Connus && d.Cle == cle; });
        if (memes) {
          // The values of the last preparation stand.
        } else if (garde != DebutsGardes_.end()) {
          // Those of a preparation before come back, read where they are
          // kept.
          DebutsRepris_ = static_cast<int>(garde - DebutsGardes_.begin());
          MinimumDebutsJournee_ = garde->Minimum;
          DebutsConnus_ = true;
          CleDebuts_ = cle;
          debutsCopies = -1;
        } else {
          if (info.RepartitionsDemiJournees.size() < static_cast<std::size_t>(debuts) &&
              !(reparti && info.FinMatin == finMatin && info.DebutApresMidi == debutApresMidi)) {
            reparti = true;
            finMatin = info.FinMatin;
            debutApresMidi = info.DebutApresMidi;
            RepartitionsJour_.resize(static_cast<std::size_t>(debuts));
            for (std::int32_t o = 0; o < debuts; ++o)
              RepartitionsJour_[static_cast<std::size_t>(o)] = RepartirCours(info, o, cours);
          }
          DebutsRepris_ = -1;
          for (std::vector<std::int32_t>& valeurs : ValeursDebuts_)
            valeurs.resize(static_cast<std::size_t>(debuts));
          for (std::int32_t o = 0; o < debuts; ++o) {
            const auto rang = static_cast<std::size_t>(o);
            TRepartitionDemiJournees a = ContributionCours(
                rang < info.RepartitionsDemiJournees.size() ? info.RepartitionsDemiJournees[rang]
                                                            : RepartitionsJour_[rang],
                w);
            if (deuxFois)
              for (int k :
                   {RDJ::PartieMatin, RDJ::PartieApresMidi, RDJ::PartieEntre, RDJ::PartieTout})
                a[k] *= 2;
            ValeursDebuts_[TableMatin][rang] = limiteMatin - a[RDJ::PartieMatin] + 1;
            ValeursDebuts_[TableApresMidi][rang] = limiteApresMidi - a[RDJ::PartieApresMidi] + 1;
            ValeursDebuts_[TableMatinOuSoir][rang] = (limiteMatin - a[RDJ::PartieMatin]) +
                                                     (limiteApresMidi - a[RDJ::PartieApresMidi]) -
                                                     a[RDJ::PartieEntre] + 1;
            ValeursDebuts_[TableJournee][rang] = limiteJour - a[RDJ::PartieTout] + 1;
          }
          MinimumDebutsJournee_ = INT32_MAX;
          for (const std::int32_t x : ValeursDebuts_[TableJournee])
            MinimumDebutsJournee_ = std::min(MinimumDebutsJournee_, x);
          DebutsConnus_ = memorisable;
          if (memorisable) {
            CleDebuts_ = cle;
            TDebutsGardes& gardes = DebutsGardes_[DebutsSuivants_];
            DebutsSuivants_ = (DebutsSuivants_ + 1) % DebutsGardes_.size();
            gardes.Connus = true;
            gardes.Cle = cle;
            gardes.Valeurs = ValeursDebuts_;
            gardes.Minimum = MinimumDebutsJournee_;
          }
          debutsCopies = -1;
        }
      }
      if (DecomptesParJour_ && !longueurs) {
        if (debutsCopies == -1) {
          const std::vector<std::int32_t>& v = ValeursDesDebuts()[TableJournee];
          ZEM_ASSERT(v.size() == NombreDebuts_);
          // Values all at 1 are those of a day given none (-2: so copied),
          // whose count reads no value: a subject pair's same-day rule
          // weighs its course present at every start.
          if (std::all_of(v.begin(), v.end(), [](std::int32_t x) { return x == 1; })) {
            debutsCopies = -2;
          } else {
            debutsCopies = static_cast<std::int32_t>(DebutsJournee_.size());
            DebutsJournee_.insert(DebutsJournee_.end(), v.begin(), v.end());
          }
          // The places past the last start keep 1.
          minimumCopie = std::min(
              v.size() < static_cast<std::size_t>(std::max(g.PlacesParJour, 0))
                  ? 1
                  : ValeurPlace::PlusGrande,
              MinimumDebutsJournee_);
        }
        const std::size_t cellule =
            static_cast<std::size_t>(rangSemaine) * nombreJours + static_cast<std::size_t>(jour);
        DebutsDesJours_[cellule] = std::max(debutsCopies, -1);
        MinimumsDesJours_[cellule] = minimumCopie;
      }
      if (ecrireTables)
        for (std::size_t u = 0; u < utilisees; ++u) {
          // The sharing of a fortnight's counters below sums these places only.
          ZEM_ASSERT(ValeursDesDebuts()[numeros[u]].size() <= static_cast<std::size_t>(debuts));
          tables[u]->AffecterPlaces(w, jour * g.PlacesParJour, ValeursDesDebuts()[numeros[u]]);
        }
      if (MinimumDebutsJournee_ < 1) SemainesSures_ &= ~Hebdo::Seule(w);
    }
  });
  if (DecomptesParJour_ && paires && !longueurs) PartagerDebutsDesJours(semaines);
#ifdef ZEM_INVARIANTS
  ZEM_ASSERT_MSG(!presences || (DebutsJournee_.empty() &&
                                std::all_of(DebutsDesJours_.begin(), DebutsDesJours_.end(),
                                            [](std::int32_t d) { return d == -1; }) &&
                                std::all_of(MinimumsDesJours_.begin(), MinimumsDesJours_.end(),
                                            [](std::int32_t m) { return m == 1; })),
                 "one presence at every start under a limit of one gives every start 1");
#endif
  // Counters kept by day leave the tables alone.
  if (Variante_ != 1 || !ecrireTables) return;
  // The two weeks of a fortnight share their counters: each place takes the
  // sum of the two less 1. Only the starts of the evaluated days were
  // written above; every other place holds 1 in both weeks and keeps it.
  // With every day evaluated the table's own pass over the week is the
  // cheaper; with one day only its starts are summed.
  const auto debuts =
      static_cast<std::size_t>(std::clamp(g.PlacesParJour - c.Duree + 1, 0, g.PlacesParJour));
  SommesPartagees_.resize(debuts);
  c.Index().PourChaque(semaines, [&](int w, int) {
    const int paire = SemaineAppariee(w);
    if (paire <= w || !Hebdo::Contient(semaines & c.Index().Semaines(), paire)) return;
    // Sharing only follows a preparation that wrote the tables.
    ZEM_ASSERT(ecrireTables);
    for (int t = 0; t < 4; ++t) {
      if (!enUsage[static_cast<std::size_t>(t)]) continue;
      TValeursIntermediaires* table = Table(t);
      const int k = table->Index().Rang(w);
      const int ka = table->Index().Rang(paire);
      if (!c.EstEvaluationUnePlace() || k < 0 || ka < 0) {
        table->PartagerSemaines(w, paire, g.PlacesParSemaine);
        continue;
      }
      for (int jour = 0; jour < g.NombreJours; ++jour) {
        if (!c.EstJourEvalue(jour)) continue;
        const std::int32_t s0 = jour * g.PlacesParJour;
        for (std::size_t o = 0; o < debuts; ++o) {
          const auto s = s0 + static_cast<std::int32_t>(o);
          SommesPartagees_[o] = table->ValeurAuRang(k, s) + table->ValeurAuRang(ka, s) - 1;
        }
        table->AffecterPlaces(w, s0, SommesPartagees_);
        table->AffecterPlaces(paire, s0, SommesPartagees_);
      }
    }
  });
}

bool TContrainteCumulDemiJournee::DebuterJoursParLongueurs(TSemaines semaines, bool paires) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const auto jours = static_cast<std::size_t>(std::max(g.NombreJours, 0));
  const std::int32_t limite = LimiteJour_;
  ZEM_ASSERT(c.Parente != CoursParent);
  // The places past the last start keep 1.
  const std::int32_t minimumFin =
      NombreDebuts_ < static_cast<std::size_t>(std::max(g.PlacesParJour, 0))
          ? 1
          : ValeurPlace::PlusGrande;
  const bool hebdomadaire = Variante_ == 1 && c.Periode == SemaineAB;
  // Only the half-board rule gives a day a split of its own, each
  // evaluation starting without: without half-board every day takes the
  // course's length, and the days' records are not read.
  const bool propresPossibles = c.Modele().Parametres.DemiPension;
  // The values of one split at each start (its part of the day at each
  // start, taken from the split given for the start where there is one),
  // added after those already there, and their least with the places past
  // the last start.
  const auto ajouter = [&](const std::vector<TRepartitionDemiJournees>* propres,
                           std::int32_t partie, std::int32_t facteur) {
    std::int32_t minimum = minimumFin;
    for (std::size_t o = 0; o < NombreDebuts_; ++o) {
      const std::int32_t p =
          propres != nullptr && o < propres->size() ? (*propres)[o][RDJ::PartieTout] * facteur
                                                    : partie;
      const std::int32_t valeur = limite - p + 1;
      DebutsJournee_.push_back(valeur);
      minimum = std::min(minimum, valeur);
    }
    return minimum;
  };
  if (!propresPossibles) return JoursSansDemiPension(semaines, paires, minimumFin);
  // The values of the common days of the last week worked out, taken again
  // by a week where the course weighs the same.
  std::int32_t partieCommuns = -1;
  std::int32_t communs = -1;
  std::int32_t minimumCommuns = 1;
  c.Index().PourChaque(semaines, [&](int w, int rangSemaine) {
    if (c.Masque != nullptr && c.Masque->OccupationsSemaine(w) == 0) return;
    const int paire = SemaineAppariee(w);
    const bool deuxFois = hebdomadaire && paire != w && Hebdo::Contient(semaines, paire) &&
                          c.Index().Rang(paire) >= 0;
    const std::int32_t facteur = deuxFois ? 2 : 1;
    // The course's part of a day, at any start and whatever the half-day
    // bounds: the places from its first to its last in the week, as
    // PartiesDansDemiJournees counts a course that is not a parent.
    std::int32_t premier = 0;
    std::int32_t dernier = c.Duree - 1;
    if (c.Masque != nullptr) {
      premier = c.Masque->PremierDecalage(w);
      dernier = c.Masque->DernierDecalage(w);
    }
    const std::int32_t partie = (dernier >= premier ? dernier - premier + 1 : 0) * facteur;
    const auto communsDeLaSemaine = [&] {
      if (communs < 0 || partie != partieCommuns) {
        partieCommuns = partie;
        communs = static_cast<std::int32_t>(DebutsJournee_.size());
        minimumCommuns = ajouter(nullptr, partie, facteur);
      }
    };
    const std::size_t ligne = static_cast<std::size_t>(rangSemaine) * jours;
    for (int jour = 0; jour < g.NombreJours; ++jour) {
      if (!c.EstJourEvalue(jour)) continue;
      const TypeInfoDJ& info = c.InfoDJ(jour, w);
      const std::size_t cellule = ligne + static_cast<std::size_t>(jour);
      if (!info.RepartitionsDemiJournees.empty()) {
        // A day that keeps a split of its own reads its parts there.
        DebutsDesJours_[cellule] = static_cast<std::int32_t>(DebutsJournee_.size());
        MinimumsDesJours_[cellule] = ajouter(&info.RepartitionsDemiJournees, partie, facteur);
        continue;
      }
      communsDeLaSemaine();
      DebutsDesJours_[cellule] = communs;
      MinimumsDesJours_[cellule] = minimumCommuns;
    }
  });
  return false;
}

bool TContrainteCumulDemiJournee::JoursSansDemiPension(TSemaines semaines, bool paires,
                                                       std::int32_t minimumFin) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const auto jours = static_cast<std::size_t>(std::max(g.NombreJours, 0));
  const std::int32_t limite = LimiteJour_;
  const TSemaines evaluees = semaines & c.Index().Semaines();
  const bool hebdomadaire = Variante_ == 1 && c.Periode == SemaineAB;
  // The pairs are shared here when each week is the pair of its pair: a
  // week paired otherwise takes the sums one pair after the other, as
  // PartagerDebutsDesJours gives them afterwards.
  bool symetriques = paires;
  if (paires)
    c.Index().PourChaque(semaines, [&](int w, int) {
      const int paire = SemaineAppariee(w);
      if (paire != w && Hebdo::Contient(evaluees, paire) && SemaineAppariee(paire) != w)
        symetriques = false;
    });
  // The course's part of a day in each evaluated week, at any start and
  // whatever the half-day bounds: the places from its first to its last, as
  // PartiesDansDemiJournees counts a course that is not a parent; -1 where
  // it holds none.
  const auto partieDe = [&](int w) { return PartieSansDemiPension(w, evaluees, hebdomadaire); };
  // Read once for every week when the weeks pair, each reading its pair's.
  if (symetriques) {
    PartiesDesSemaines_.assign(static_cast<std::size_t>(c.Index().Nombre()), -1);
    c.Index().PourChaque(semaines, [&](int w, int rang) {
      PartiesDesSemaines_[static_cast<std::size_t>(rang)] = partieDe(w);
    });
  }
  // The value of every start of a week of that part (1 where it holds none).
  const auto valeur = [&](std::int32_t partie) {
    return partie < 0 ? std::int32_t{1} : limite - partie + 1;
  };
  // The values last added, for a week of that part and a pair of that part
  // (-2: none), taken again by the weeks that weigh the same.
  std::int32_t partieConnue = -1;
  std::int32_t partiePaireConnue = -1;
  std::int32_t debut = -1;
  std::int32_t minimum = 1;
  const auto ecrire = [&](std::size_t rang) {
    const std::size_t ligne = rang * jours;
    if (!c.EstEvaluationUnePlace()) {
      ZEM_ASSERT(ligne + jours <= DebutsDesJours_.size() &&
                 ligne + jours <= MinimumsDesJours_.size());
      Remplir(DebutsDesJours_.data() + ligne, debut, MinimumsDesJours_.data() + ligne, minimum,
              jours);
    } else if (c.JourEvalue >= 0 && c.JourEvalue < g.NombreJours) {
      DebutsDesJours_[ligne + static_cast<std::size_t>(c.JourEvalue)] = debut;
      MinimumsDesJours_[ligne + static_cast<std::size_t>(c.JourEvalue)] = minimum;
    }
  };
  c.Index().PourChaque(semaines, [&](int w, int rang) {
#ifdef ZEM_ASSERTIONS
    for (int jour = 0; jour < g.NombreJours; ++jour)
      ZEM_ASSERT(!c.EstJourEvalue(jour) || c.InfoDJ(jour, w).RepartitionsDemiJournees.empty());
#endif
    // Two weeks of a fortnight counted together share their counters: each
    // start takes the sum of the two weeks' values less 1, written with the
    // first of the two.
    const int paire = symetriques ? SemaineAppariee(w) : w;
    const bool appariee = paire != w && Hebdo::Contient(evaluees, paire);
    if (appariee && paire < w) return;
    const int rangPaire = appariee ? c.Index().Rang(paire) : -1;
    const std::int32_t partie =
        symetriques ? PartiesDesSemaines_[static_cast<std::size_t>(rang)] : partieDe(w);
    const std::int32_t partiePaire =
        appariee ? PartiesDesSemaines_[static_cast<std::size_t>(rangPaire)] : -2;
    // 1 at every place, in the week and in its pair.
    if (partie < 0 && partiePaire < 0) return;
    if (debut < 0 || partie != partieConnue || partiePaire != partiePaireConnue) {
      partieConnue = partie;
      partiePaireConnue = partiePaire;
      debut = static_cast<std::int32_t>(DebutsJournee_.size());
      const std::int32_t v =
          appariee ? valeur(partie) + valeur(partiePaire) - 1 : valeur(partie);
      DebutsJournee_.insert(DebutsJournee_.end(), NombreDebuts_, v);
      minimum = NombreDebuts_ > 0 ? std::min(minimumFin, v) : minimumFin;
    }
    ecrire(static_cast<std::size_t>(rang));
    if (appariee) ecrire(static_cast<std::size_t>(rangPaire));
  });
  return symetriques;
}

std::int32_t TContrainteCumulDemiJournee::PartieSansDemiPension(int w, TSemaines evaluees,
                                                                bool hebdomadaire) const {
  const TContexteContraintesCours& c = ContexteCours();
  if (c.Masque != nullptr && c.Masque->OccupationsSemaine(w) == 0) return -1;
  const int paire = SemaineAppariee(w);
  const bool deuxFois = hebdomadaire && paire != w && Hebdo::Contient(evaluees, paire);
  std::int32_t premier = 0;
  std::int32_t dernier = c.Duree - 1;
  if (c.Masque != nullptr) {
    premier = c.Masque->PremierDecalage(w);
    dernier = c.Masque->DernierDecalage(w);
  }
  return (dernier >= premier ? dernier - premier + 1 : 0) * (deuxFois ? 2 : 1);
}

bool TContrainteCumulDemiJournee::ReprendreJours(TSemaines semaines, bool paires) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  JoursGardables_ = false;
  // With half-board a day may keep a split of its own, set afresh at each
  // evaluation: its values are worked out each time. So are those of more
  // evaluated weeks than the key holds, or of a longer day.
  const TSemaines evaluees = semaines & c.Index().Semaines();
  // More weeks than the key holds: some left once its first few are taken
  // away (cheaper than counting them all).
  TSemaines audela = evaluees;
  for (int k = 0; k < TCleJours::SemainesGardees; ++k) audela &= audela - 1;
  if (c.Modele().Parametres.DemiPension || audela != 0 ||
      g.PlacesParJour < 0 || g.PlacesParJour > 255 || g.NombreJours < 0 || g.NombreJours > 255 ||
      c.Duree < 0 || c.Duree > 255)
    return false;
  // What the values by day are worked out from, in a few words: the
  // limit, the weeks and days evaluated, the grid, the course's length and
  // week kind, and, week by week, the course's first and last places there
  // by its mask (all bits of the first: none) and, for two weeks counted
  // together, the week's pair and its pair's.
  const auto u = [](auto x) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)); };
  const bool unePlace = c.EstEvaluationUnePlace();
  const TMasqueCours* masque = c.Masque;
  TCleJours& cle = CleJoursAttendue_;
  cle.Mots[0] = semaines;
  cle.Mots[1] = c.Index().Semaines();
  cle.Mots[2] = u(LimiteJour_) | u(c.Duree) << 32 | u(g.PlacesParJour) << 40 |
                u(g.NombreJours) << 48 | u(c.Periode) << 56;
  // The evaluated day counts only at one place.
  cle.Mots[3] = u(unePlace ? c.JourEvalue : 0) | u(paires) << 32 | u(unePlace) << 33 |
                u(masque != nullptr) << 34;
  std::uint64_t places = 0;
  std::uint64_t paires2 = 0;
  int decalage = 0;
  // The mask's three values of a week read at one look-up of its cell.
  if (masque != nullptr)
    c.Index().PourChaque(evaluees, [&](int w, int) {
      const TMasqueCours::TBornesSemaine b = masque->BornesSemaine(w);
      const std::uint64_t premier = b.Occupations == 0 ? 0xFFu : u(b.Premier) & 0xFFu;
      places |= (premier | (u(b.Dernier) & 0xFFu) << 8) << decalage;
      decalage += 16;
    });
  if (Variante_ == 1) {
    decalage = 0;
    c.Index().PourChaque(evaluees, [&](int w, int) {
      const int paire = SemaineAppariee(w);
      paires2 |= (u(paire) | u(SemaineAppariee(paire)) << 8) << decalage;
      decalage += 16;
    });
  }
  cle.Mots[4] = places;
  cle.Mots[5] = paires2;
  JoursGardables_ = true;
  // The values now held, then those of the few preparations before: the
  // rule serves the teachers and the classes of a course in turn, each with
  // a limit of its own.
  if (JoursCourants_.Connus && JoursCourants_.Cle == cle) return true;
  const auto echanger = [&](TJoursGardes& j) {
    std::swap(JoursCourants_.Connus, j.Connus);
    std::swap(JoursCourants_.Cle, j.Cle);
    DebutsJournee_.swap(j.Debuts);
    DebutsDesJours_.swap(j.DebutsDesJours);
    MinimumsDesJours_.swap(j.Minimums);
  };
  for (TJoursGardes& j : JoursGardes_)
    if (j.Connus && j.Cle == cle) {
      echanger(j);
      return true;
    }
  // The values now held are kept in place of the oldest.
  if (JoursCourants_.Connus) {
    echanger(JoursGardes_[JoursSuivants_]);
    JoursSuivants_ = (JoursSuivants_ + 1) % JoursGardes_.size();
  }
  JoursCourants_.Connus = false;
  return false;
}

void TContrainteCumulDemiJournee::GarderJours() {
  if (!JoursGardables_) return;
  JoursCourants_.Cle = CleJoursAttendue_;
  JoursCourants_.Connus = true;
}

void TContrainteCumulDemiJournee::PartagerDebutsDesJours(TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const auto jours = static_cast<std::size_t>(std::max(g.NombreJours, 0));
  const TSemaines evaluees = semaines & c.Index().Semaines();
  // The places past the last start hold 1 in both weeks, and so the sum.
  const std::int32_t minimumFin =
      NombreDebuts_ < static_cast<std::size_t>(std::max(g.PlacesParJour, 0))
          ? 1
          : ValeurPlace::PlusGrande;
  const auto valeur = [&](std::int32_t debut, std::size_t o) {
    return debut < 0 ? std::int32_t{1} : DebutsJournee_[static_cast<std::size_t>(debut) + o];
  };
  c.Index().PourChaque(semaines, [&](int w, int rang) {
    const int paire = SemaineAppariee(w);
    if (paire <= w || !Hebdo::Contient(evaluees, paire)) return;
    const auto rangPaire = static_cast<std::size_t>(c.Index().Rang(paire));
    // The days of a week most often share their values of the starts: the
    // sums of the same two are those of the day before.
    std::int32_t aPrecedent = -1;
    std::int32_t bPrecedent = -1;
    std::int32_t debutPrecedent = -1;
    std::int32_t minimumPrecedent = 1;
    for (int jour = 0; jour < g.NombreJours; ++jour) {
      if (!c.EstJourEvalue(jour)) continue;
      const std::size_t cellule =
          static_cast<std::size_t>(rang) * jours + static_cast<std::size_t>(jour);
      const std::size_t cellulePaire = rangPaire * jours + static_cast<std::size_t>(jour);
      const std::int32_t a = DebutsDesJours_[cellule];
      const std::int32_t b = DebutsDesJours_[cellulePaire];
      // 1 at every place of both weeks: 1 in each.
      if (a < 0 && b < 0) continue;
      if (debutPrecedent < 0 || a != aPrecedent || b != bPrecedent) {
        aPrecedent = a;
        bPrecedent = b;
        debutPrecedent = static_cast<std::int32_t>(DebutsJournee_.size());
        minimumPrecedent = minimumFin;
        for (std::size_t o = 0; o < NombreDebuts_; ++o) {
          const std::int32_t somme = valeur(a, o) + valeur(b, o) - 1;
          DebutsJournee_.push_back(somme);
          minimumPrecedent = std::min(minimumPrecedent, somme);
        }
      }
      DebutsDesJours_[cellule] = DebutsDesJours_[cellulePaire] = debutPrecedent;
      MinimumsDesJours_[cellule] = MinimumsDesJours_[cellulePaire] = minimumPrecedent;
    }
  });
}

void TContrainteCumulDemiJournee::AjouterCoursLie(TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  const std::uint32_t lie = CoursLie;
  // The weeks the course already counted in, through another of its links,
  // are not counted again.
  TSemaines& comptees = Comptes_.Entree(lie, m.Duree.size());
  semaines &= ~comptees;
  comptees |= semaines;
  if (semaines == 0) return;
  AjouterParties(semaines, c.PlaceCours(lie), m.Duree[lie], m.Periode[lie], 1);
}

void TContrainteCumulDemiJournee::AjouterParties(TSemaines semaines, std::int32_t place,
                                                 std::int32_t duree,
                                                 std::uint8_t periode, int signe) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  // Parts are taken off only the sums by day.
  ZEM_ASSERT(signe == 1 || ParJour_);
  if (place < 0 || place >= g.PlacesParSemaine) return;
  const int jour = place / g.PlacesParJour;
  if (!c.EstJourEvalue(jour)) return;
  const std::int32_t o = place % g.PlacesParJour;
  // Summed by day, the course is counted from the resource's links with no
  // link table to keep weeks out of its day.
  ZEM_ASSERT(!ParJour_ || !c.TableLiensExiste() || c.SemainesLien().empty());
  if (!ParJour_) ChargerTableJour();
  const bool hebdomadaire = periode == SemaineAB;
  if (ParJour_ && LimiteMatin_ == 0 && LimiteApresMidi_ == 0 && ContributionEstRepartition()) {
    // Without a limit of a half-day a course's parts are its length in its
    // day, whatever the bounds (RepartirCoursLie), and only the day's sum
    // takes it, for a daily limit.
    if (LimiteJour_ == 0) return;
    const auto jours = static_cast<std::size_t>(g.NombreJours);
    const std::size_t pas = static_cast<std::size_t>(c.Index().Nombre()) * jours;
    std::int64_t* sommes = SommesJours_.data() + static_cast<std::size_t>(CumulJournee) * pas +
                           static_cast<std::size_t>(jour);
    c.Index().PourChaque(semaines, [&](int w, int rang) {
      const int paire = SemaineAppariee(w);
      const int rangPaire = Variante_ == 1 && paire != w && Hebdo::Contient(semaines, paire)
                                ? c.Index().Rang(paire)
                                : -1;
      const std::int64_t montant =
          std::int64_t{signe} * duree * (hebdomadaire && rangPaire >= 0 ? 2 : 1);
      sommes[static_cast<std::size_t>(rang) * jours] += montant;
      if (rangPaire >= 0) sommes[static_cast<std::size_t>(rangPaire) * jours] += montant;
    });
    return;
  }
  const std::span<const TSemaines> table =
      ParJour_ ? std::span<const TSemaines>{} : TableJourChargee(jour);
  c.Index().PourChaque(semaines, [&](int w, int) {
    TRepartitionDemiJournees b =
        ContributionCoursLie(RepartirCoursLie(c.InfoDJ(jour, w), o, duree), w, jour);
    const int paire = SemaineAppariee(w);
    const bool avecPaire = Variante_ == 1 && paire != w && Hebdo::Contient(semaines, paire) &&
                           c.Index().Rang(paire) >= 0;
    if (Variante_ == 1 && hebdomadaire && avecPaire)
      for (int k : {RDJ::PartieMatin, RDJ::PartieApresMidi, RDJ::PartieEntre, RDJ::PartieTout,
                    RDJ::PartieMidiMatin, RDJ::PartieMidiApresMidi})
        b[k] *= 2;
    auto ajouter = [&](int semaine) {
      if (ParJour_) {
        AjouterAuxSommes(semaine, jour, b, signe);
        return;
      }
      AjouterAuJour(CumulMatin, semaine, jour, b[RDJ::PartieMatin], table);
      AjouterAuJour(CumulApresMidi, semaine, jour, b[RDJ::PartieApresMidi], table);
      AjouterAuJour(CumulEntre, semaine, jour, b[RDJ::PartieEntre], table);
      AjouterAuJour(CumulMidiMatin, semaine, jour, b[RDJ::PartieMidiMatin], table);
      AjouterAuJour(CumulMidiApresMidi, semaine, jour, b[RDJ::PartieMidiApresMidi], table);
      if (LimiteJour_ != 0) {
        const std::int32_t tout = b[RDJ::PartieTout];
        // Added to every place of the day, a part may go to the day's sum.
        if (SommerJournees_ && tout > 0 && table.empty())
          SommerJournee(semaine, jour, tout);
        else
          AjouterAuJour(CumulJournee, semaine, jour, tout, table);
        if (tout != 0) NoterJourneeCumulee(c.Index().Rang(semaine), jour);
      }
    };
    ajouter(w);
    if (avecPaire) ajouter(paire);
  });
}

void TContrainteCumulDemiJournee::MarquerDepassements(TValeursPlaces& valeurs, TSemaines semaines,
                                                      int raisonMatinOuSoir, int raisonApresMidi,
                                                      int raisonMatin, int raisonJour) {
  TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const int rJour = c.RaisonEffective(raisonJour);
  const bool diagnostic = (c.Drapeaux & EvaluationDiagnostic) != 0;
  const TIdentifiantsSource source = SourceDepassements();
  TValeursIntermediaires* journee = Table(TableJournee);
  // The tables were lent by these values, the only ones that may read the
  // extent as they mark.
  PorteeLue_ = valeurs.RetientViolations();
#ifdef ZEM_ASSERTIONS
  for (int t = 0; t < 4; ++t)
    ZEM_ASSERT(Table(t) == nullptr || Table(t)->Proprietaire() == &valeurs);
#endif
  if (DecomptesParJour_ && !diagnostic) {
    // A daily maximum alone, counted by day: no half-day is counted, so the
    // days' counts are all there is to do, in the same order.
    MarquerDepassementsParJour(*journee, semaines, source, rJour);
    return;
  }
  const int rMatinOuSoir = c.RaisonEffective(raisonMatinOuSoir);
  const int rApresMidi = c.RaisonEffective(raisonApresMidi);
  const int rMatin = c.RaisonEffective(raisonMatin);
  TValeursIntermediaires* matin = Table(TableMatin);
  TValeursIntermediaires* apresMidi = Table(TableApresMidi);
  TValeursIntermediaires* matinOuSoir = Table(TableMatinOuSoir);
  if (LimiteMatin_ == 0 && LimiteApresMidi_ == 0 && LimiteJour_ != 0 && !diagnostic &&
      journee != nullptr && !journee->CompteursRelus()) {
    // Nothing but the day's count is done at a day then.
    MarquerDepassementsJournees(*journee, semaines, source, rJour);
    return;
  }
  for (int jour = 0; jour < g.NombreJours; ++jour) {
    if (!c.EstJourEvalue(jour)) continue;
    const std::int32_t s0 = jour * g.PlacesParJour;
    const std::int32_t s1 = s0 + g.PlacesParJour - 1;
    const std::span<const TSemaines> table = TableJourChargee(jour);
    c.Index().PourChaque(semaines, [&](int w, int rang) {
      const TypeInfoDJ& info = c.InfoDJ(jour, w);
      const std::int32_t fm = info.FinMatin;
      const std::int32_t da = info.DebutApresMidi;
      if (info.FenetresDemiPension.empty()) {
        if (LimiteMatin_ != 0 && fm > 0) {
          DonnerPortee(s0, s0 + fm - 1, da, fm, PlageMatin);
          matin->AppliquerCumulCouvrant(w, s0, source, true, true, rMatin, table,
                                        *Cumuls_[CumulMatin], nullptr, c.Duree, s0 + fm - 1);
        }
        if (LimiteApresMidi_ != 0 && s0 + da <= s1) {
          DonnerPortee(s0 + da, s1, da, fm, PlageApresMidi);
          apresMidi->AppliquerCumulCouvrant(w, s0 + da, source, true, true, rApresMidi, table,
                                            *Cumuls_[CumulApresMidi], nullptr, c.Duree, s1);
        }
      } else if (LimiteMatin_ != 0 || LimiteApresMidi_ != 0) {
        // A half-board day: each start has its lunch window and its split.
        for (std::int32_t o = 0; o + c.Duree <= g.PlacesParJour; ++o) {
          const auto k = static_cast<std::size_t>(o);
          if (k >= info.FenetresDemiPension.size() || k >= info.RepartitionsDemiJournees.size())
            break;
          if (PasseeSous(table, o, w)) continue;
          const std::int32_t s = s0 + o;
          const std::int32_t ls = info.FenetresDemiPension[k].Debut;
          const std::int32_t le = info.FenetresDemiPension[k].Fin;
          const TRepartitionDemiJournees& r = info.RepartitionsDemiJournees[k];
          const bool coupure = fm < da;
          if (LimiteMatin_ != 0 && r[RDJ::PartieMatin] != 0 && ls != 0) {
            DonnerPortee(s0, s0 + ls - 1, le, ls, PlageMatin);
            const std::int32_t montant = Cumul(CumulMatin, w, s) +
                                         (fm < ls ? Cumul(CumulEntre, w, s) : 0) +
                                         (le < ls && coupure ? Cumul(CumulMidiApresMidi, w, s) : 0);
            matin->AppliquerDecompte(w, s, source, true, true, rMatin, montant);
          }
          if (LimiteApresMidi_ != 0 && r[RDJ::PartieApresMidi] != 0 && s0 + le <= s1) {
            DonnerPortee(s0 + le, s1, le, ls, PlageApresMidi);
            const std::int32_t montant = Cumul(CumulApresMidi, w, s) +
                                         (le < da ? Cumul(CumulEntre, w, s) : 0) +
                                         (le < ls && coupure ? Cumul(CumulMidiMatin, w, s) : 0);
            apresMidi->AppliquerDecompte(w, s, source, true, true, rApresMidi, montant);
          }
          if (LimiteMatin_ != 0 && LimiteApresMidi_ != 0 && ls < le && r[RDJ::PartieEntre] != 0) {
            DonnerPortee(s0, s1, le, ls, PlageDemiJournee);
            std::int32_t entre = 2 * Cumul(CumulEntre, w, s);
            if (entre > 1) --entre;
            matinOuSoir->AppliquerDecompte(
                w, s, source, true, true, rMatinOuSoir,
                Cumul(CumulMatin, w, s) + Cumul(CumulApresMidi, w, s) + entre);
          }
        }
        if (diagnostic) valeurs.NoterDiagnostics(Hebdo::Seule(w), s0, true, rJour, c.Duree, s1);
      } else if (diagnostic) {
        // Without a limit of a half-day, a half-board day's starts count nothing.
        valeurs.NoterDiagnostics(Hebdo::Seule(w), s0, true, rJour, c.Duree, s1);
      }
      if (LimiteJour_ != 0) {
        if (DecomptesParJour_) {
          MarquerDepassementsJour(*journee, w, rang, jour, source, rJour);
        } else {
          DonnerPortee(s0, s1, -1, -1, PlageJour);
          journee->AppliquerDecomptesCumul(w, s0, s1, source, true, rJour, *Cumuls_[CumulJournee]);
        }
      }
    });
  }
}

void TContrainteCumulDemiJournee::InitialiserEtMarquerJournees(
    TValeursPlaces& valeurs, TSemaines semaines, TSemaines semainesInitiales,
    std::int32_t limiteJour, int raisonMatinOuSoir, int raisonApresMidi, int raisonMatin,
    int raisonJour) {
  TContexteContraintesCours& c = ContexteCours();
  // Values that keep the limits they meet, mark their own way or note
  // diagnostics take the tables as they are written, and so do weeks
  // marked that the counters were not set for.
  ParJourDemande_ = semaines == semainesInitiales && (c.Drapeaux & EvaluationDiagnostic) == 0 &&
                    Variante_ != 1 &&
                    !valeurs.RetientViolations() && !valeurs.MarqueSesPlaces() &&
                    valeurs.Diagnostics() == nullptr;
  Initialiser(0, 0, false, semainesInitiales, limiteJour);
  ParJourDemande_ = false;
  if (!DecomptesParJour_) {
    // Read place by place, the cumul takes the days' sums.
    VerserSommesJournees(-1);
    MarquerDepassements(valeurs, semaines, raisonMatinOuSoir, raisonApresMidi, raisonMatin,
                        raisonJour);
    return;
  }
  PorteeLue_ = valeurs.RetientViolations();
  MarquerJourneesParJour(*Table(TableJournee), semaines, SourceDepassements(),
                         c.RaisonEffective(raisonJour));
  DecomptesParJour_ = false;
}

void TContrainteCumulDemiJournee::MarquerJourneesParJour(TValeursIntermediaires& journee,
                                                         TSemaines semaines,
                                                         TIdentifiantsSource source, int raison) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const TCumulParPlace& cumul = *Cumuls_[CumulJournee];
  const auto jours = static_cast<std::size_t>(std::max(g.NombreJours, 0));
  const auto places = static_cast<std::size_t>(std::max(g.PlacesParJour, 0));
  // The rule writes its cumuls by whole days only.
  const bool inegaux = cumul.JoursInegaux();
  ZEM_ASSERT(!PorteeLue_ && !journee.CompteursRelus());
  // Whether the days may be marked at once, asked of the values once: they
  // keep their way of marking through the walk.
  const bool directs = journee.DecomptesJourDirects(g.PlacesParJour);
  // The count of a day of a week, of its rank in the evaluation's index,
  // knowing whether the day table holds the week and what the count asks
  // of the week.
  const auto compter = [&](int jour, int w, int rang, bool tenue,
                           const TValeursIntermediaires::TDecomptesJour& prepares)
      __attribute__((always_inline)) {
    const std::int32_t s0 = jour * g.PlacesParJour;
    const std::int32_t s1 = s0 + g.PlacesParJour - 1;
    const std::size_t cellule =
        static_cast<std::size_t>(rang) * jours + static_cast<std::size_t>(jour);
    const std::int32_t plusPetite = MinimumsDesJours_[cellule];
    // A day its cumul was never added to holds 0 at every place.
    const bool cumulee = cellule >= 256 || Ensemble256::Contient(JourneesCumulees_,
                                                                  static_cast<int>(cellule));
    // Most days of a subject pair's class hold no course of the other
    // subject: nothing added and every counter at 1 or more, the count
    // refuses nothing and only takes the owner's choice to ignore the
    // tables, as AppliquerDecomptesJour would. (The invariants' build
    // checks such a day's counters first.)
    const bool sansRefus = !cumulee && plusPetite > 0 && tenue && places <= 64;
#ifndef ZEM_INVARIANTS
    if (sansRefus) {
      journee.IgnorerDomaine = journee.Proprietaire()->IgnorerDomaine;
      return;
    }
#endif
    const std::int32_t debut = DebutsDesJours_[cellule];
    const std::span<const std::int32_t> initiales =
        debut < 0 ? std::span<const std::int32_t>{}
                  : std::span<const std::int32_t>{DebutsJournee_}.subspan(
                        static_cast<std::size_t>(debut), NombreDebuts_);
    const int kc = cumul.Index().Rang(w);
    const std::int32_t montant = cumulee ? MontantJournee(cumul.ValeurAuRang(kc, s0), cellule) : 0;
    // Only a part added to some places of a day, a link's day table
    // leaving the others out, makes a day's amounts differ: without one,
    // every day holds one amount at all its places.
    // (Each place's amount with the day's sum, as the day's first.)
    bool uniforme = true;
    for (std::int32_t s = s0 + 1; cumulee && inegaux && uniforme && s <= s1; ++s)
      uniforme = MontantJournee(cumul.ValeurAuRang(kc, s), cellule) == montant;
#ifdef ZEM_INVARIANTS
    // The tables are written as well in this build: the counters kept by
    // day are theirs, and a day never added to holds nothing.
    bool egaux = true;
    for (std::int32_t s = s0; s <= s1; ++s) {
      const auto o = static_cast<std::size_t>(s - s0);
      egaux = egaux &&
              journee.Valeur(w, s) == (o < initiales.size() ? initiales[o] : 1) &&
              (cumulee || MontantJournee(cumul.ValeurAuRang(kc, s), cellule) == 0) &&
              (!uniforme || MontantJournee(cumul.ValeurAuRang(kc, s), cellule) == montant);
    }
    ZEM_ASSERT_MSG(egaux,
                   "the counters of a daily limit kept by day are those of its tables, and a "
                   "day no part left a place out of holds one amount");
#endif
#ifdef ZEM_INVARIANTS
    if (sansRefus) {
      journee.IgnorerDomaine = journee.Proprietaire()->IgnorerDomaine;
      return;
    }
#endif
    if (uniforme) {
      journee.AppliquerDecomptesJour(prepares, w, s0, s1, source, true, raison, initiales,
                                     plusPetite, montant);
      return;
    }
    LigneJour_.assign(places, 1);
    std::copy(initiales.begin(), initiales.end(), LigneJour_.begin());
    journee.AffecterPlaces(w, s0, LigneJour_);
    // Read place by place, the cumul takes the day's sum.
    if (cellule < 256) VerserSommesJournees(static_cast<int>(cellule));
    journee.AppliquerDecomptesCumul(w, s0, s1, source, true, raison, cumul);
  };
  // Days then weeks. Most evaluations count one week, whose walk is then
  // taken once rather than at every day.
  const TSemaines evaluees = semaines & c.Index().Semaines();
  if (evaluees != 0 && (evaluees & (evaluees - 1)) == 0) {
    const int w = std::countr_zero(evaluees);
    const int rang = c.Index().Rang(w);
    const bool tenue = journee.Index().Rang(w) >= 0;
    const TValeursIntermediaires::TDecomptesJour prepares =
        journee.PreparerDecomptesJour(w, directs);
    for (int jour = 0; jour < g.NombreJours; ++jour)
      if (c.EstJourEvalue(jour)) compter(jour, w, rang, tenue, prepares);
    return;
  }
  for (int jour = 0; jour < g.NombreJours; ++jour) {
    if (!c.EstJourEvalue(jour)) continue;
    c.Index().PourChaque(semaines, [&](int w, int rang) {
      compter(jour, w, rang, journee.Index().Rang(w) >= 0,
              journee.PreparerDecomptesJour(w, directs));
    });
  }
}

void TContrainteCumulDemiJournee::MarquerDepassementsJournees(TValeursIntermediaires& journee,
                                                              TSemaines semaines,
                                                              TIdentifiantsSource source,
                                                              int raison) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const TCumulParPlace& cumul = *Cumuls_[CumulJournee];
  // The last day passed over, whose range the count would have given last.
  int laisse = -1;
  for (int jour = 0; jour < g.NombreJours; ++jour) {
    if (!c.EstJourEvalue(jour)) continue;
    const std::int32_t s0 = jour * g.PlacesParJour;
    const std::int32_t s1 = s0 + g.PlacesParJour - 1;
    c.Index().PourChaque(semaines, [&](int w, int rang) {
      // A day the cumul adds nothing to, its counters at 1 or more, is left
      // as the count leaves it: only the table takes the owner's choice to
      // ignore the tables.
      const int cellule = rang * g.NombreJours + jour;
      if (Hebdo::Contient(SemainesSures_, w) && cellule < 256 &&
          !Ensemble256::Contient(JourneesCumulees_, cellule) && journee.Index().Rang(w) >= 0 &&
          cumul.Index().Rang(w) >= 0) {
#ifdef ZEM_INVARIANTS
        bool inchange = true;
        for (std::int32_t s = s0; s <= s1; ++s)
          inchange = inchange && cumul.Valeur(w, s) == 0 && journee.Valeur(w, s) >= 1;
        ZEM_ASSERT_MSG(inchange,
                       "a day its cumul was never added to, its least counter at 1 or more, holds "
                       "no amount and no counter under 1");
#endif
        journee.IgnorerDomaine = journee.Proprietaire()->IgnorerDomaine;
        laisse = jour;
        return;
      }
      laisse = -1;
      DonnerPortee(s0, s1, -1, -1, PlageJour);
      journee.AppliquerDecomptesCumul(w, s0, s1, source, true, raison, cumul);
    });
  }
  if (laisse >= 0)
    DonnerPortee(laisse * g.PlacesParJour, (laisse + 1) * g.PlacesParJour - 1, -1, -1, PlageJour);
}

void TContrainteCumulDemiJournee::MarquerDepassementsParJour(TValeursIntermediaires& journee,
                                                             TSemaines semaines,
                                                             TIdentifiantsSource source,
                                                             int raison) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const int nombreJours = std::max(g.NombreJours, 0);
  const auto jours = static_cast<std::size_t>(nombreJours);
  const int nombreSemaines = c.Index().Nombre();
  const std::size_t cellules = static_cast<std::size_t>(nombreSemaines) * jours;
  // More days than a word holds bits (or no week): each day of each week in
  // turn.
  if (nombreSemaines <= 0 || nombreJours * nombreSemaines > 64) {
#ifdef ZEM_ASSERTIONS
    ZEM_ASSERT_MSG(!MarquesSuivies_, "marks foreseen from the sums are of a word of cells");
#endif
    for (int jour = 0; jour < g.NombreJours; ++jour) {
      if (!c.EstJourEvalue(jour)) continue;
      c.Index().PourChaque(semaines, [&](int w, int rang) {
        // Most days refuse nothing: told here at once. (The invariants'
        // build has every day's counters checked against the tables.)
        if (JourSansRefus(journee, w,
                          static_cast<std::size_t>(rang) * jours + static_cast<std::size_t>(jour),
                          cellules)) {
#ifdef ZEM_INVARIANTS
          MarquerDepassementsJour(journee, w, rang, jour, source, raison);
#endif
          return;
        }
        MarquerDepassementsJour(journee, w, rang, jour, source, raison);
      });
    }
    return;
  }
  // Most days refuse nothing, their sum under their least counter: the days
  // that may refuse are found first, in one walk of the sums and least
  // counters, as bits by cell (evaluated week rank times the days, plus the
  // day); only those are then marked, day after day and week after week as
  // the count goes.
  // Every day, or the evaluated day alone at one place (none out of the
  // grid), as EstJourEvalue tells them.
  const std::uint64_t tousLesJours =
      nombreJours >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << nombreJours) - 1;
  const std::uint64_t joursEvalues = BitsJoursEvalues(nombreJours);
#ifdef ZEM_ASSERTIONS
  for (int jour = 0; jour < nombreJours; ++jour)
    ZEM_ASSERT(c.EstJourEvalue(jour) == ((joursEvalues >> jour & 1U) != 0));
#endif
  const std::int64_t* sommes =
      SommesJours_.data() + static_cast<std::size_t>(CumulJournee) * cellules;
  const std::int32_t* minimums = MinimumsDesJours_.data();
  std::uint64_t aMarquer = 0;
#ifdef ZEM_INVARIANTS
  std::uint64_t comptes = 0;
#endif
  const TSemaines indexees = c.Index().Semaines();
  if (joursEvalues == tousLesJours && (indexees & ~semaines) == 0 &&
      (indexees & ~journee.Index().Semaines()) == 0) {
    // Every day of every evaluated week, each week held by the day table:
    // every cell, in a row, told without a branch.
    for (std::size_t cellule = 0; cellule < cellules; ++cellule) {
      const std::int64_t somme = sommes[cellule];
      const bool refus = (somme < 0) | (somme >= minimums[cellule]);
      aMarquer |= std::uint64_t{refus} << cellule;
    }
#ifdef ZEM_INVARIANTS
    comptes = cellules > 0 ? ~std::uint64_t{0} >> (64 - cellules) : 0;
#endif
  } else {
    c.Index().PourChaque(semaines, [&](int w, int rang) {
      const std::size_t ligne = static_cast<std::size_t>(rang) * jours;
      const bool indexee = journee.Index().Rang(w) >= 0;
      for (std::uint64_t j = joursEvalues; j != 0; j &= j - 1) {
        const std::size_t cellule = ligne + static_cast<std::size_t>(std::countr_zero(j));
        const std::int64_t somme = sommes[cellule];
        // As JourSansRefus tells it.
        const bool sansRefus = indexee && somme >= 0 && minimums[cellule] > somme;
        aMarquer |= std::uint64_t{!sansRefus} << cellule;
#ifdef ZEM_INVARIANTS
        comptes |= std::uint64_t{1} << cellule;
#endif
      }
    });
  }
#ifdef ZEM_ASSERTIONS
  // The cells that may refuse are those of the evaluated days and weeks that
  // JourSansRefus does not pass.
  std::uint64_t attendus = 0;
  c.Index().PourChaque(semaines, [&](int w, int rang) {
    for (std::uint64_t j = joursEvalues; j != 0; j &= j - 1) {
      const std::size_t cellule =
          static_cast<std::size_t>(rang) * jours + static_cast<std::size_t>(std::countr_zero(j));
      if (!JourSansRefus(journee, w, cellule, cellules)) attendus |= std::uint64_t{1} << cellule;
    }
  });
  ZEM_ASSERT_MSG(aMarquer == attendus, "the days found that may refuse are those that may");
#endif
#ifdef ZEM_ASSERTIONS
  MarquesParJourFaites_ = true;
#endif
#ifdef ZEM_INVARIANTS
  // Every day's counters are checked against the tables in this build.
  const std::uint64_t reste = comptes;
#else
  const std::uint64_t reste = aMarquer;
#endif
  if (reste == 0) return;
  TValeursPlaces& proprietaire = *journee.Proprietaire();
  const int places = g.PlacesParJour;
  // Every start of a day given one value, values that mark the plain way
  // and a day of a word of places: a day that may refuse is marked here
  // from its sum and its first value alone, what AppliquerDecomptesJour
  // would tell of it after asking again all that is the same at every day
  // of the marking. The places past the last start hold 1, refused by any
  // amount of 1 or more; a day given no values holds 1 at every place.
  const bool directs = DebutsEgaux_ && proprietaire.MarquageSimple() && places > 0 && places <= 64;
  const std::uint64_t tous = ~std::uint64_t{0} >> (64 - std::clamp(places, 1, 64));
  const auto donnees =
      static_cast<int>(std::min(NombreDebuts_, static_cast<std::size_t>(std::clamp(places, 0, 64))));
  const std::uint64_t premieres = donnees > 0 ? ~std::uint64_t{0} >> (64 - donnees) : 0;
  const std::uint64_t dernieres = tous & ~premieres;
  // The days holding a cell to mark.
  std::uint64_t joursAMarquer = 0;
  for (int rang = 0; rang < nombreSemaines; ++rang)
    joursAMarquer |= reste >> (rang * nombreJours) & tousLesJours;
  for (; joursAMarquer != 0; joursAMarquer &= joursAMarquer - 1) {
    const int jour = std::countr_zero(joursAMarquer);
    const std::int32_t s0 = jour * places;
    c.Index().PourChaque(semaines, [&](int w, int rang) {
      const std::size_t cellule =
          static_cast<std::size_t>(rang) * jours + static_cast<std::size_t>(jour);
      if ((reste >> cellule & 1U) == 0) return;
      const std::int64_t somme = sommes[cellule];
      if ((aMarquer >> cellule & 1U) == 0 || !directs || somme < 0 ||
          journee.Index().Rang(w) < 0) {
#ifdef ZEM_ASSERTIONS
        // A day counted place by place (one that refuses nothing, in the
        // invariants' build, marks nothing).
        if (MarquesSuivies_ && (aMarquer >> cellule & 1U) != 0)
          MarquesFaites_.push_back({w, -1, 0, raison});
#endif
        MarquerDepassementsJour(journee, w, rang, jour, source, raison);
        return;
      }
#ifdef ZEM_INVARIANTS
      VerifierJourParJour(journee, w, rang, jour);
#endif
      const auto montant =
          static_cast<std::int32_t>(std::min<std::int64_t>(somme, ValeurPlace::PlusGrande));
      const std::int32_t debut = DebutsDesJours_[cellule];
      // The day's least counter is not above the amount (it is no day
      // without refusal): the places of the values given are refused
      // together, their first not above the amount.
      std::uint64_t refusees;
      if (debut < 0) {
        refusees = montant >= 1 ? tous : 0;
      } else {
        refusees = DebutsJournee_[static_cast<std::size_t>(debut)] <= montant ? premieres : 0;
        if (montant >= 1) refusees |= dernieres;
      }
      DonnerPortee(s0, s0 + places - 1, -1, -1, PlageJour);
      journee.IgnorerDomaine = proprietaire.IgnorerDomaine;
#ifdef ZEM_ASSERTIONS
      // Marked from the sums already: told only.
      if (MarquesSuivies_) {
        MarquesFaites_.push_back({w, s0, refusees, raison});
        return;
      }
#endif
      proprietaire.MarquerPlacesSansEtapes(w, proprietaire.Index().Rang(w), s0, places, refusees,
                                           raison);
    });
  }
}

TContrainteCumulDemiJournee::TJourCompte TContrainteCumulDemiJournee::JourCompte(int rang,
                                                                                int jour) const {
  const TContexteContraintesCours& c = ContexteCours();
  const auto jours = static_cast<std::size_t>(std::max(c.Geometrie.NombreJours, 0));
  TJourCompte compte;
  compte.Cellules = static_cast<std::size_t>(c.Index().Nombre()) * jours;
  compte.Cellule = static_cast<std::size_t>(rang) * jours + static_cast<std::size_t>(jour);
  if (rang < 0) return compte;
  // The cumul of the day, as CompterCoursTenus adds it at each of its places.
  const std::int64_t somme =
      SommesJours_[static_cast<std::size_t>(CumulJournee) * compte.Cellules + compte.Cellule];
  compte.Montant = static_cast<std::int32_t>(std::min<std::int64_t>(somme, ValeurPlace::PlusGrande));
  const std::int32_t debut = DebutsDesJours_[compte.Cellule];
  if (debut >= 0)
    compte.Initiales = std::span<const std::int32_t>{DebutsJournee_}.subspan(
        static_cast<std::size_t>(debut), NombreDebuts_);
  return compte;
}

void TContrainteCumulDemiJournee::MarquerDepassementsJour(TValeursIntermediaires& journee,
                                                          int semaine, int rang, int jour,
                                                          TIdentifiantsSource source, int raison) {
  const TContexteContraintesCours& c = ContexteCours();
  const TGeometrie& g = c.Geometrie;
  const TJourCompte compte = JourCompte(rang, jour);
  const std::size_t cellule = compte.Cellule;
  const std::size_t cellules = compte.Cellules;
  const std::int32_t montant = compte.Montant;
  const std::span<const std::int32_t> initiales = compte.Initiales;
  const std::int32_t s0 = jour * g.PlacesParJour;
  const std::int32_t s1 = s0 + g.PlacesParJour - 1;
#ifdef ZEM_INVARIANTS
  VerifierJourParJour(journee, semaine, rang, jour);
#endif
  const std::int32_t plusPetite = rang >= 0 ? MinimumsDesJours_[cellule] : 1;
  // A day whose sum leaves every counter at 1 or more refuses nothing, as
  // the count would tell: its range is not even given, the values reading
  // it only as they mark (those that keep the limits they meet read their
  // counters again, and never count by day).
  if (rang >= 0 ? JourSansRefus(journee, semaine, cellule, cellules)
                : journee.Index().Rang(semaine) >= 0 && montant >= 0 && plusPetite > montant)
    return;
  DonnerPortee(s0, s1, -1, -1, PlageJour);
  if (DebutsEgaux_)
    journee.AppliquerDecomptesJour<true>(semaine, s0, s1, source, true, raison, initiales,
                                         plusPetite, montant);
  else
    journee.AppliquerDecomptesJour(semaine, s0, s1, source, true, raison, initiales, plusPetite,
                                   montant);
}

#ifdef ZEM_INVARIANTS
void TContrainteCumulDemiJournee::VerifierJourParJour(const TValeursIntermediaires& journee,
                                                      int semaine, int rang, int jour) const {
  const TGeometrie& g = ContexteCours().Geometrie;
  const TJourCompte compte = JourCompte(rang, jour);
  const std::int32_t montant = compte.Montant;
  const std::span<const std::int32_t> initiales = compte.Initiales;
  // The table and the cumul were written as well: the counters kept by day
  // are theirs.
  const std::int32_t s0 = jour * g.PlacesParJour;
  bool egaux = true;
  for (std::int32_t s = s0; s < s0 + g.PlacesParJour; ++s) {
    const auto o = static_cast<std::size_t>(s - s0);
    egaux = egaux && journee.Valeur(semaine, s) == (o < initiales.size() ? initiales[o] : 1) &&
            Cumuls_[CumulJournee]->Valeur(semaine, s) == montant;
  }
  ZEM_ASSERT_MSG(egaux, "the counters of a daily maximum kept by day are those of its tables");
}
#endif

// Maximum hours of a teacher or a class

bool TContrainteMaxHeureRessource::EstActive(TSemaines semaines) const {
  if (!TContrainteCumulDemiJournee::EstActive(semaines)) return false;
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  if (c.Genre != GenreProfesseur && c.Genre != GenreClasse) return false;
  if (c.Genre == GenreProfesseur && m.NombreDOccurences(GenreProfesseur, c.Ressource) != 1)
    return false;
  const TLimitesHoraires& l = m.LimitesHorairesRessource(c.Genre, c.Ressource);
  if (l.MaxHeuresParJour == 0 && l.MaxHeuresMatin == 0 && l.MaxHeuresApresMidi == 0) return false;
  // Kept for the application that follows, where there is one: a resource
  // without a limit is asked at every evaluation and never applied.
  LimitesLues_ = &l;
  return true;
}

bool TContrainteMaxHeureRessource::Tolerance() const {
  const TContexteContraintesCours& c = ContexteCours();
  // The preference of respecting the maximum on each week, for teachers
  // (bit 2) or classes (bit 3), takes the tolerance away.
  const std::uint32_t bit = c.Genre == GenreProfesseur ? 1u << 2 : 1u << 3;
  return (c.Modele().Parametres.OptionsPlacement & bit) == 0;
}

bool TContrainteMaxHeureRessource::DefinirLimitesAvantPreparation() {
  ZEM_ASSERT(LimitesLues_ != nullptr);
  const TLimitesHoraires& l = *LimitesLues_;
#ifdef ZEM_INVARIANTS
  const TContexteContraintesCours& c = ContexteCours();
  ZEM_ASSERT_MSG(&l == &c.Modele().LimitesHorairesRessource(c.Genre, c.Ressource),
                 "the limits read as the rule was asked are those of the resource applied");
#endif
  // Two weeks counted together grant no margin: the options are not read.
  DefinirLimites(l.MaxHeuresMatin, l.MaxHeuresApresMidi, Variante() != 1 && Tolerance(),
                 l.MaxHeuresParJour);
  return true;
}

void TContrainteMaxHeureRessource::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                TSemaines semaines) {
  const TContexteContraintesCours& c = ContexteCours();
  const TLimitesHoraires& l = c.Modele().LimitesHorairesRessource(c.Genre, c.Ressource);
  // Only the tables of the limits set are taken; the values that keep the
  // limits they meet read every table of the rule, and take the four.
  if (valeurs.RetientViolations())
    DefinirTables(true, true, true);
  else
    DefinirTables(l.MaxHeuresMatin != 0, l.MaxHeuresApresMidi != 0, l.MaxHeuresParJour != 0);
  TContrainteCumulDemiJournee::PrendreValeursIntermediaires(valeurs, semaines);
  Initialiser(l.MaxHeuresMatin, l.MaxHeuresApresMidi, Tolerance(), semaines, l.MaxHeuresParJour);
}

void TContrainteMaxHeureRessource::Appliquer(TValeursPlaces&, TSemaines semaines) {
  // The course counts in the weeks it holds the resource itself, whichever
  // of its links (the class's, a group's) the walk met it by; two weeks of
  // a fortnight counted together take it in all its evaluated weeks at the
  // first of its links, as a course of a single link (the weeks its other
  // links bring are then already counted).
  if (Variante() == 1)
    semaines |= SemainesEvaluees() & ContexteCours().DomaineCoursCourant(CoursLie);
  const TSemaines tenues = SemainesTenues(CoursLie, semaines);
  if (tenues != 0) AjouterCoursLie(tenues);
}

int TContrainteMaxHeureRessource::RaisonJourDepassements() const { return Variante() == 1 ? 4 : 8; }

void TContrainteMaxHeureRessource::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                               TSemaines semaines) {
  if (Variante() == 1)
    MarquerDepassements(valeurs, semaines, 7, 6, 5, RaisonJourDepassements());
  else
    MarquerDepassements(valeurs, semaines, 11, 10, 9, RaisonJourDepassements());
  TContrainteCumulDemiJournee::RendreValeursIntermediaires(valeurs, semaines);
}

// Pedagogical weights of a class

bool TContraintePoidsPedagogiques::EstActive(TSemaines semaines) const {
  if (!TContrainteCumulDemiJournee::EstActive(semaines)) return false;
  const TContexteContraintesCours& c = ContexteCours();
  const TParametresRegles& p = c.Modele().Parametres;
  return EstClasseOuPartie(c.Genre) &&
         (p.LimitePoidsMatin != 0 || p.LimitePoidsApresMidi != 0 || p.LimitePoidsJournee != 0);
}

std::int32_t TContraintePoidsPedagogiques::PoidsCours(std::uint32_t cours) const {
  const TContexteContraintesCours& c = ContexteCours();
  const TModelePlacement& m = c.Modele();
  if (!m.EstCours(cours)) return 0;
  std::int32_t poids = 0;
  for (std::uint32_t lien : m.LiensDuCours(cours))
    if (m.RessourcesSeChevauchent(m.LienGenre[lien], m.LienRessource[lien], c.Genre, c.Ressource))
      poids = std::max(poids, m.LienPoids[lien]);
  return poids;
}

std::int32_t TContraintePoidsPedagogiques::Poids(int semaine, std::int32_t decalage) const {
  const TContexteContraintesCours& c = ContexteCours();
  const int k = c.Index().Rang(semaine);
  if (k < 0 || decalage < 0 || decalage >= c.Duree) return 0;
  return Poids_[static_cast<std::size_t>(k) * static_cast<std::size_t>(c.Duree) +
                static_cast<std::size_t>(decalage)];
}

void TContraintePoidsPedagogiques::PrendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                TSemaines semaines) {
  TContrainteCumulDemiJournee::PrendreValeursIntermediaires(valeurs, semaines);
  const TContexteContraintesCours& c = ContexteCours();
  const TParametresRegles& p = c.Modele().Parametres;
  // At each offset, the weight of the course the mask places there.
  Poids_.assign(
      static_cast<std::size_t>(c.Index().Nombre()) * static_cast<std::size_t>(std::max(c.Duree, 0)),
      0);
  c.Index().PourChaque(semaines, [&](int w, int k) {
    for (std::int32_t j = 0; j < c.Duree; ++j) {
      const std::uint32_t cours =
          c.Masque != nullptr ? c.Masque->Cours(w, j) : (j == 0 ? c.Cours : 0);
      if (cours == 0 || cours == TMasqueCours::PlusieursCours) continue;
      Poids_[static_cast<std::size_t>(k) * static_cast<std::size_t>(c.Duree) +
             static_cast<std::size_t>(j)] = PoidsCours(cours);
    }
  });
  const std::int32_t pph = c.Geometrie.PlacesParHeure;
  Initialiser(p.LimitePoidsMatin * pph, p.LimitePoidsApresMidi * pph, false, semaines,
              p.LimitePoidsJournee * pph);
}

TRepartitionDemiJournees TContraintePoidsPedagogiques::ContributionCours(
    const TRepartitionDemiJournees& r, int semaine) const {
  const TContexteContraintesCours& c = ContexteCours();
  std::int32_t premier = 0;
  std::int32_t dernier = c.Duree - 1;
  if (c.Masque != nullptr) {
    premier = c.Masque->PremierDecalage(semaine);
    dernier = c.Masque->DernierDecalage(semaine);
  }
  TRepartitionDemiJournees a;
  if (dernier < premier) return a;
  std::int32_t tout = 0;
  for (std::int32_t j = premier; j <= dernier; ++j) tout += Poids(semaine, j);
  std::int32_t matin = 0;
  for (std::int32_t j = premier; j < premier + r[RDJ::PartieMatin] && j <= dernier; ++j)
    matin += Poids(semaine, j);
  std::int32_t apresMidi = 0;
  for (std::int32_t j = dernier; j > dernier - r[RDJ::PartieApresMidi] && j >= premier; --j)
    apresMidi += Poids(semaine, j);
  a[RDJ::PartieMatin] = matin;
  a[RDJ::PartieApresMidi] = apresMidi;
  a[RDJ::PartieTout] = tout;
  a[RDJ::PartieEntre] = r[RDJ::PartieEntre] != 0 ? tout : 0;
  return a;
}

TRepartitionDemiJournees TContraintePoidsPedagogiques::ContributionCoursLie(
    const TRepartitionDemiJournees& r, int, int) {
  TRepartitionDemiJournees a = r;
  for (std::int32_t& x : a.Compteurs) x *= PoidsLie_;
  return a;
}

void TContraintePoidsPedagogiques::Appliquer(TValeursPlaces&, TSemaines semaines) {
  const TSemaines tenues = SemainesTenues(CoursLie, semaines);
  if (tenues == 0) return;
  PreparerCoursLie();
  AjouterCoursLie(tenues);
}

void TContraintePoidsPedagogiques::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                               TSemaines semaines) {
  MarquerDepassements(valeurs, semaines, 36, 35, 34, 33);
  TContrainteCumulDemiJournee::RendreValeursIntermediaires(valeurs, semaines);
}

}  // namespace zem

#include "ui/grids/WinGrillEvaluation.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "solver/control/PlacementManuelBase.h"
#include "store/Xi.h"
#include "ui/controls/VclDialogue.h"
#include "ui/grids/Blocs.h"
#include "ui/grids/GlissementBloc.h"
#include "ui/grids/WinGrill.h"

namespace zem::WinGrill {

namespace {

namespace C = WinCours;

const Traduction::TTexte TextesEvaluation[] = {
    {"WinGrillCalendrierDuCours", "Le cours appartient à un autre calendrier que la période active"},
    {"WinGrillLeCoursEstEntierementClotureSurPeriodeActive",
     "Le cours est entièrement clôturé sur la période active"},
    {"WinGrillLeCoursEstEntierementClotureSurPeriodesActives",
     "Le cours est entièrement clôturé sur les périodes actives"},
    {"WinGrillLeCoursEstEntierementCloture", "Le cours est entièrement clôturé"},
    {"WinGrillSemaineIncompatibleDomaineActif",
     "Le cours n'a aucune semaine de ce type dans la période active"},
    {"WinGrillSemaineIncompatibleDomainesActifs",
     "Le cours n'a aucune semaine de ce type dans les périodes actives"},
    {"WinGrillSemaineIncompatibleDomaine", "Le cours n'a aucune semaine de ce type"},
    {"WinGrillSemaineIncompatibleFilsDomaineActif",
     "Un cours fils n'a aucune semaine de ce type dans la période active"},
    {"WinGrillSemaineIncompatibleFilsDomainesActifs",
     "Un cours fils n'a aucune semaine de ce type dans les périodes actives"},
    {"WinGrillSemaineIncompatibleFils", "Un cours fils n'a aucune semaine de ce type"},
    {"WinGrillPresenceCoursVerrouilles", "Des cours verrouillés occupent cette place"},
    {"WinGrillPresenceCoursClotures", "Des cours de périodes clôturées occupent cette place"},
    {"WinGrillPresenceCoursVerrCettePlageHoraire",
     "Des cours verrouillés occupent cette plage horaire : ils ne peuvent pas être déplacés"},
    {"WinGrillCoursAutresCoursDontFixesOuVerrouillesVontEtredepositionnes",
     "D'autres cours, dont des cours fixes et des cours verrouillés, vont être dépositionnés"},
    {"WinGrillCoursAutresCoursDontFixesVontEtredepositionnes",
     "D'autres cours, dont des cours fixes, vont être dépositionnés"},
    {"WinGrillCoursAutresCoursDontVerrouillesVontEtredepositionnes",
     "D'autres cours, dont des cours verrouillés, vont être dépositionnés"},
    {"WinGrillCoursAutresCoursVontEtredepositionnes", "D'autres cours vont être dépositionnés"},
    {"WinGrillConfirmezPlacementEnDepositionnant",
     "Confirmez-vous le placement du cours en dépositionnant ces cours ?"},
    {"WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodeActive",
     "Confirmez-vous le placement du cours sur la période active en dépositionnant ces cours sur "
     "les périodes qui la chevauchent ?"},
    {"WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodesActives",
     "Confirmez-vous le placement du cours sur les périodes actives en dépositionnant ces cours "
     "sur les périodes qui les chevauchent ?"},
    {"WinGrillConfirmezPlacementEnDepositionnantSurPeriodeActive",
     "Confirmez-vous le placement du cours sur la période active en dépositionnant ces cours ?"},
    {"WinGrillConfirmezPlacementEnDepositionnantSurPeriodesActives",
     "Confirmez-vous le placement du cours sur les périodes actives en dépositionnant ces cours ?"},
    {"WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesNonClotureesCoursAPlacer",
     "Confirmez-vous le placement du cours sur ses périodes non clôturées en dépositionnant ces "
     "cours sur les périodes qui les chevauchent ?"},
    {"WinGrillConfirmezPlacementEnDepositionnantSurPeriodesNonClotureesCoursAPlacer",
     "Confirmez-vous le placement du cours sur ses périodes non clôturées en dépositionnant ces "
     "cours ?"},
    {"WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesCoursAPlacer",
     "Confirmez-vous le placement du cours sur ses périodes en dépositionnant ces cours sur les "
     "périodes qui les chevauchent ?"},
    {"WinGrillConfirmezPlacementEnDepositionnantSurPeriodesCoursAPlacer",
     "Confirmez-vous le placement du cours sur ses périodes en dépositionnant ces cours ?"},
    {"WinGrillConfirmezPlacement", "Confirmez-vous le placement du cours ?"},
    {"WinGrillConfirmezPermutation", "Confirmez-vous la permutation des deux cours ?"},
    {"WinGrillPermutationImpossible", "Les deux cours ne peuvent pas échanger leurs places"},
    {"WinGrillNombreCoursDepositionnes", "Cours dépositionnés : %d"},
    {"FicPermutationCoursConfirmerPermutationCoursVerrouillesEtFractionnes",
     "Les deux cours sont verrouillés et les deux cours seront fractionnés. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursVerrouillesCoursPermuteFractionne",
     "Les deux cours sont verrouillés et le cours à permuter sera fractionné. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursVerrouillesCoursPermutableFractionne",
     "Les deux cours sont verrouillés et le cours permutable sera fractionné. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursVerrouilles",
     "Les deux cours sont verrouillés. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouilleEtCoursFractionnes",
     "Le cours à permuter est verrouillé et les deux cours seront fractionnés. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouilleCoursPermuteFractionne",
     "Le cours à permuter est verrouillé et le cours à permuter sera fractionné. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouilleCoursPermutableFractionne",
     "Le cours à permuter est verrouillé et le cours permutable sera fractionné. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursAPermuterVerrouille",
     "Le cours à permuter est verrouillé. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursPermutableVerrouilleEtCoursFractionnes",
     "Le cours permutable est verrouillé et les deux cours seront fractionnés. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursPermutableVerrouilleCoursPermuteFractionne",
     "Le cours permutable est verrouillé et le cours à permuter sera fractionné. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursPermutableVerrouilleCoursPermutableFractionne",
     "Le cours permutable est verrouillé et le cours permutable sera fractionné. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursPermutableVerrouille",
     "Le cours permutable est verrouillé. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursFractionnes",
     "Les deux cours seront fractionnés. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursPermuteFractionne",
     "Le cours à permuter sera fractionné. Confirmez-vous la permutation ?"},
    {"FicPermutationCoursConfirmerPermutationCoursPermutableFractionne",
     "Le cours permutable sera fractionné. Confirmez-vous la permutation ?"},
};

std::unique_ptr<TPlacementManuel> Evaluation_;
std::uint32_t CoursEvalue_ = 0;
// The weeks of the evaluated course's periods within the grid's.
TypeDomaineHebdomadaire SemainesCours_;

TRaisons Raisons(std::initializer_list<std::pair<int, int>> plages) {
  TRaisons r = 0;
  for (const auto& [debut, fin] : plages) r |= PlageRaisons(debut, fin);
  return r;
}

TRaisons RaisonsAuBloc(const TBloc& bloc) {
  if (!Evaluation_ || bloc.NombreCours() == 0 || bloc.Cours(1) != CoursEvalue_) return 0;
  const TypeDomaineHebdomadaire w =
      SemainesCours_ * C::TSemainesParType::DeLaBase().DeType(bloc.Semaine);
  return Evaluation_->Raisons(Hebdo::DepuisDomaine(w), static_cast<int>(bloc.Place));
}

// The state a course placed by hand takes: imposed stays imposed, always
// placed stays so unless the preference asks for imposed; otherwise the
// preference's.
std::uint8_t EtatManuel(std::uint8_t etat) {
  const std::uint8_t prefere = WinParametreUtilisateur::Parametres().EtatPoseManuelle;
  if (etat == C::Impose) return etat;
  if (etat == C::ToujoursPose && prefere != C::Impose) return etat;
  return prefere >= C::Impose && prefere <= C::Pose ? prefere : C::Pose;
}

bool Refuser(const std::string& cle) {
  VclDialogue::AfficherMessage(true, Traduction::Traduire(cle),
                               Traduction::Traduire("WinGrillModificationImpossible"),
                               gmInformation, BoutonsDeValeur(1u << mdbOk));
  return false;
}

// The question of a change that moves other courses off: their count in
// the title.
std::int32_t Demander(const std::string& titre, const std::string& question, bool afficher) {
  return VclDialogue::AfficherMessage(afficher, Traduction::Traduire(question), titre,
                                      gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
}

std::string TitreDepositionnes(const std::string& cle, std::size_t nombre) {
  return Traduction::Traduire(cle) + "\n" +
         Traduction::TraduireFormat("WinGrillNombreCoursDepositionnes",
                                    static_cast<int>(nombre));
}

bool CoursEnPeriodes(const std::vector<std::uint32_t>& cours, const TypeDomaineHebdomadaire& ws) {
  const TSemaines w = Hebdo::DepuisDomaine(ws);
  for (const std::uint32_t c : cours) {
    TCours k{};
    if (Blocs::CopierCours(c, k) && (Hebdo::DepuisDomaine(k.DomaineCours) & w) != 0) return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// The evaluation

void OublierEvaluation() {
  Evaluation_.reset();
  CoursEvalue_ = 0;
  SemainesCours_ = {};
}

void EvaluerCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  SemainesEvaluation = semaines;
  OublierEvaluation();
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (cours == 0) return;
  const TypeDomaineHebdomadaire ws = C::SemainesPeriodesCoursCourant(semaines, false, true);
  auto e = std::make_unique<TPlacementManuel>();
  C::AllerAuCours(cours);
  if (ws.Vide() || !e->Evaluer(cours, Hebdo::DepuisDomaine(ws))) return;
  Evaluation_ = std::move(e);
  CoursEvalue_ = cours;
  SemainesCours_ = ws;
}

std::uint32_t CoursEvalue() { return CoursEvalue_; }

const TPlacementManuel* Evaluation() { return Evaluation_.get(); }

bool MeilleurePlace(std::int32_t& place, std::uint8_t& semaine) {
  if (!Evaluation_) return false;
  place = Evaluation_->MeilleurePlace();
  semaine = Evaluation_->MeilleureSemaine();
  return place >= 0 && place < Evaluation_->PlacesParSemaine();
}

TRaisons PlageRaisons(int debut, int fin) {
  TRaisons r = 0;
  for (int n = debut; n <= fin; ++n) r |= RaisonSeule(n);
  return r;
}

TRaisons RaisonsBloquantes() {
  // A course that would run past the end of its day (53) cannot go there
  // either: without it the last places of each day looked free.
  return Raisons({{37, 41}, {44, 44}, {47, 49}, {51, 53}});
}

TRaisons RaisonsSouples() { return Raisons({{3, 19}, {21, 36}, {42, 43}}); }

TEvaluationPlace EvaluerPlace(TRaisons premieres, TRaisons secondes, bool& marque) {
  marque = false;
  if ((premieres & RaisonsBloquantes()) != 0) return TEvaluationPlace::Refusee;
  if ((premieres & RaisonsSouples()) != 0) return TEvaluationPlace::Souple;
  if ((secondes & RaisonsSouples()) != 0) {
    marque = true;
    return TEvaluationPlace::Souple;
  }
  return TEvaluationPlace::Possible;
}

bool EvaluationDeLaPlace(std::int64_t place, std::uint8_t demi, TEvaluationPlace& evaluation,
                         bool& marque) {
  if (!Evaluation_ || place < 0 || place >= Evaluation_->PlacesParSemaine())
    return false;
  const TSemaines w =
      Hebdo::DepuisDomaine(SemainesCours_ * C::TSemainesParType::DeLaBase().DeType(demi));
  if (w == 0) return false;
  // The relaxed evaluation's own diagnostics are not kept apart yet: the
  // second reading finds nothing.
  evaluation = EvaluerPlace(Evaluation_->Raisons(w, static_cast<int>(place)), 0, marque);
  return true;
}

bool CoursVerrouillesALaPlace(const TBloc& bloc, bool avecFixes) {
  const TRaisons r = RaisonsAuBloc(bloc);
  return (r & RaisonSeule(49)) != 0 || (avecFixes && (r & RaisonSeule(48)) != 0);
}

bool PlaceAvecDepositionnement(const TBloc& bloc) {
  return (RaisonsAuBloc(bloc) & (RaisonSeule(47) | RaisonSeule(48) | RaisonSeule(49))) != 0;
}

bool PlaceAvecCoursCloture(const TBloc& bloc) {
  return (RaisonsAuBloc(bloc) & RaisonSeule(51)) != 0;
}

// ---------------------------------------------------------------------------
// A click

TActionClic ActionClic(const TSituationClic& s) {
  if ((s.Ctrl && s.Alt) || s.EnTraitement) return TActionClic::Rien;
  if (s.ModePermutation) {
    if (s.Double || s.PermutationOccupee) return TActionClic::Rien;
    return s.Candidat ? TActionClic::CiblePermutation : TActionClic::FinPermutation;
  }
  if (s.Ctrl) return TActionClic::BasculerSelection;
  if (s.Double && s.PreciserPossible && !s.GrilleAbsences) return TActionClic::Preciser;
  if (!s.DejaSelectionne) return TActionClic::NouvelleSelection;
  if (s.Alt)
    return s.RechercheParClic && s.CalendrierAccepte ? TActionClic::RecherchePermutations
                                                     : TActionClic::Rien;
  if (s.GrilleAbsences || s.ImposeFige) return TActionClic::SelectionSeule;
  return TActionClic::Evaluation;
}

// ---------------------------------------------------------------------------
// A drop

std::string CleRefusPlacement(const TSituationPlacement& s) {
  const bool plusieurs = s.PeriodesActives > 1;
  const auto variante = [&](const char* actif, const char* actifs, const char* sinon) {
    return std::string(s.AnneeEntiere ? (plusieurs ? actifs : actif) : sinon);
  };
  if (!s.CalendrierAcceptable) return "WinGrillCalendrierDuCours";
  if (s.SemainesVides)
    return variante("WinGrillLeCoursEstEntierementClotureSurPeriodeActive",
                    "WinGrillLeCoursEstEntierementClotureSurPeriodesActives",
                    "WinGrillLeCoursEstEntierementCloture");
  if (s.SemainesGenreVides)
    return variante("WinGrillSemaineIncompatibleDomaineActif",
                    "WinGrillSemaineIncompatibleDomainesActifs",
                    "WinGrillSemaineIncompatibleDomaine");
  if (s.FilsSansSemaine)
    return variante("WinGrillSemaineIncompatibleFilsDomaineActif",
                    "WinGrillSemaineIncompatibleFilsDomainesActifs",
                    "WinGrillSemaineIncompatibleFils");
  if (s.Verrouilles) return "WinGrillPresenceCoursVerrouilles";
  if (s.Clotures) return "WinGrillPresenceCoursClotures";
  return {};
}

std::string CleTexteDepositionnement(const TSituationDepositionnement& s) {
  if (s.Fixes > 0 && s.Verrouilles > 0)
    return "WinGrillCoursAutresCoursDontFixesOuVerrouillesVontEtredepositionnes";
  if (s.Fixes > 0) return "WinGrillCoursAutresCoursDontFixesVontEtredepositionnes";
  if (s.Verrouilles > 0) return "WinGrillCoursAutresCoursDontVerrouillesVontEtredepositionnes";
  return "WinGrillCoursAutresCoursVontEtredepositionnes";
}

std::string CleQuestionDepositionnement(const TSituationDepositionnement& s) {
  if (!s.DansPeriodes) return "WinGrillConfirmezPlacementEnDepositionnant";
  if (s.AnneeEntiere)
    return s.PlusieursPeriodes
               ? "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodesActives"
               : "WinGrillConfirmezPlacementEnDepositionnantSurPeriodesChevauchantPeriodeActive";
  if (s.Ouverts)
    return "WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesNonClotureesCours"
           "APlacer";
  return "WinGrillConfirmezPlacementEnDepositionnantSurChevauchementPeriodesCoursAPlacer";
}

namespace {

// What the refusals of a drop, and of place-and-arrange, look at for the
// course of the grid's current block: its weeks within the grid's (ws) and
// those of the block's week kind (wk), the active periods.
struct TBlocAPlacer {
  std::uint32_t Cours = 0;
  TCours Fiche{};
  TypeDomaineHebdomadaire Ws, Wk;
  std::vector<std::string> Periodes;
  TSituationPlacement Situation;
};

bool BlocAPlacer(TModeleGrilleZoom& g, bool verrouillesAvecFixes, TBlocAPlacer& r) {
  const TBloc* b = g.BlocCourant();
  r.Cours = b && b->NombreCours() > 0 ? b->Cours(1) : 0;
  if (r.Cours == 0 ||
      static_cast<std::int64_t>(b->Place + b->Duree) > Blocs::PlacesParSemaine())
    return false;
  const std::uint32_t cours = r.Cours;
  TCours& c = r.Fiche;
  if (!Blocs::CopierCours(cours, c) || !C::AllerAuCours(cours)) return false;
  r.Ws = C::SemainesPeriodesCoursCourant(g.Semaines(), false, true);
  r.Wk = r.Ws * C::TSemainesParType::DeLaBase().DeType(b->Semaine);
  if (CoursEvalue() != cours || !(SemainesEvaluation == g.Semaines())) {
    EvaluerCoursCourant(g.Semaines());
    C::AllerAuCours(cours);
  }
  const bool proteger = WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles;
  r.Periodes = ServicesEvaluation.PeriodesActives ? ServicesEvaluation.PeriodesActives(g)
                                                  : std::vector<std::string>{};
  TSituationPlacement& s = r.Situation;
  s.CalendrierAcceptable = g.Calendrier() == 0 || g.Calendrier() == c.Calendrier;
  s.SemainesVides = r.Ws.Vide();
  s.SemainesGenreVides = r.Wk.Vide();
  if (c.Parente == C::CoursPereDeFils && b->Semaine == SemaineAB)
    for (const std::uint32_t fils : Blocs::CoursFils(cours))
      if ((C::SemainesPeriodesCours(fils, g.Semaines(), false, true) * r.Wk).Vide())
        s.FilsSansSemaine = true;
  s.Verrouilles =
      c.StatutCours == 0 && proteger && CoursVerrouillesALaPlace(*b, verrouillesAvecFixes);
  s.AnneeEntiere = g.Semaines() == TypeDomaineHebdomadaire::Intervalle(1, 52);
  s.PeriodesActives = std::max<int>(1, static_cast<int>(r.Periodes.size()));
  return true;
}

}  // namespace

bool PlacerCoursDuBloc(TModeleGrilleZoom& g) {
  TBlocAPlacer bp;
  if (!BlocAPlacer(g, true, bp)) return false;
  const TBloc* b = g.BlocCourant();
  const std::uint32_t cours = bp.Cours;
  const TCours& c = bp.Fiche;
  const TypeDomaineHebdomadaire& ws = bp.Ws;
  const TypeDomaineHebdomadaire& wk = bp.Wk;
  const std::vector<std::string>& periodes = bp.Periodes;
  const bool proteger = WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles;
  TSituationPlacement& s = bp.Situation;
  s.Clotures = PlaceAvecCoursCloture(*b);
  const std::string refus = CleRefusPlacement(s);
  if (!refus.empty()) return Refuser(refus);

  // What the placement moves off, worked out without touching the base.
  std::vector<std::uint32_t> autres;
  {
    TPlacementManuel essai;
    if (!essai.Placer(cours, EtatManuel(c.Etat), static_cast<std::int32_t>(b->Place), b->Semaine,
                      Hebdo::DepuisDomaine(wk), proteger && c.StatutCours == 0))
      return Refuser(proteger ? "WinGrillPresenceCoursVerrouilles"
                              : "WinGrillModificationImpossible");
    std::vector<std::uint32_t> sauf = Blocs::CoursFils(cours);
    sauf.push_back(cours);
    autres = essai.CoursChanges(sauf);
  }
  std::int32_t reponse = 0;
  if (autres.empty()) {
    reponse = Demander({}, "WinGrillConfirmezPlacement",
                       WinParametreUtilisateur::Parametres().Confirmer);
  } else {
    TSituationDepositionnement d;
    for (const std::uint32_t a : autres) {
      TCours k{};
      if (!Blocs::CopierCours(a, k)) continue;
      if (!k.Fractionnable) ++d.Fixes;
      if (k.Etat == C::Impose) ++d.Verrouilles;
    }
    d.DansPeriodes = CoursEnPeriodes(autres, ws);
    d.AnneeEntiere = s.AnneeEntiere;
    d.PlusieursPeriodes = periodes.size() > 1;
    d.Ouverts = ws == C::SemainesOuvertesCours(cours);
    reponse = Demander(TitreDepositionnes(CleTexteDepositionnement(d), autres.size()),
                       CleQuestionDepositionnement(d), true);
  }
  if (reponse != mrYes) {
    CacherBlocsCourants();
    return false;
  }
  Glissement::PlacerCoursDuBloc(g);
  if (C::AllerAuCours(cours)) EvaluerCoursCourant(g.Semaines());
  return true;
}

bool PlacerEtAmenager() {
  TModeleGrilleZoom* g = ServicesEvaluation.GrilleDeTravail ? ServicesEvaluation.GrilleDeTravail()
                                                           : nullptr;
  TBlocAPlacer a;
  if (!g || !g->BlocCourant() || !g->BlocCourant()->Ligne || !BlocAPlacer(*g, false, a))
    return false;
  // Place-and-arrange moves the courses in the way itself; only the locked
  // ones it may not move stop it here.
  const bool verrouilles = a.Situation.Verrouilles;
  a.Situation.Verrouilles = false;
  std::string refus = CleRefusPlacement(a.Situation);
  if (refus.empty() && verrouilles) refus = "WinGrillPresenceCoursVerrCettePlageHoraire";
  if (!refus.empty()) return Refuser(refus);
  if (!ServicesEvaluation.OuvrirPlacerEtAmenager) return false;
  const TBloc& b = *g->BlocCourant();
  ServicesEvaluation.OuvrirPlacerEtAmenager(a.Cours, static_cast<std::int32_t>(b.Place), b.Semaine);
  return true;
}

// ---------------------------------------------------------------------------
// Two courses exchange their places

bool PermutationPossible(std::uint32_t a, std::uint32_t b, std::vector<std::uint32_t>& autres) {
  autres.clear();
  TPlacementManuel essai;
  if (!essai.Permuter(a, b, WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles))
    return false;
  autres = essai.CoursChanges({a, b});
  return true;
}

std::string CleConfirmationPermutation(bool sourceVerrouillee, bool cibleVerrouillee,
                                       bool sourceFractionnee, bool cibleFractionnee) {
  static const char* const Cles[4][4] = {
      {"CoursVerrouillesEtFractionnes", "CoursVerrouillesCoursPermuteFractionne",
       "CoursVerrouillesCoursPermutableFractionne", "CoursVerrouilles"},
      {"CoursAPermuterVerrouilleEtCoursFractionnes",
       "CoursAPermuterVerrouilleCoursPermuteFractionne",
       "CoursAPermuterVerrouilleCoursPermutableFractionne", "CoursAPermuterVerrouille"},
      {"CoursPermutableVerrouilleEtCoursFractionnes",
       "CoursPermutableVerrouilleCoursPermuteFractionne",
       "CoursPermutableVerrouilleCoursPermutableFractionne", "CoursPermutableVerrouille"},
      {"CoursFractionnes", "CoursPermuteFractionne", "CoursPermutableFractionne", nullptr},
  };
  const int verrou = sourceVerrouillee ? (cibleVerrouillee ? 0 : 1) : (cibleVerrouillee ? 2 : 3);
  const int fraction =
      sourceFractionnee ? (cibleFractionnee ? 0 : 1) : (cibleFractionnee ? 2 : 3);
  const char* cle = Cles[verrou][fraction];
  return cle ? std::string("FicPermutationCoursConfirmerPermutation") + cle : std::string();
}

bool PermuterCours(std::uint32_t a, std::uint32_t b) {
  TPlacementManuel p;
  if (!p.Permuter(a, b, WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles))
    return Refuser("WinGrillPermutationImpossible");
  std::vector<std::uint32_t> sauf = Blocs::CoursFils(a);
  for (const std::uint32_t f : Blocs::CoursFils(b)) sauf.push_back(f);
  sauf.push_back(a);
  sauf.push_back(b);
  const std::vector<std::uint32_t> autres = p.CoursChanges(sauf);
  TCours ca{}, cb{};
  if (!Blocs::CopierCours(a, ca) || !Blocs::CopierCours(b, cb)) return false;
  // The courses are swapped over their own weeks: neither is split.
  const std::string cle =
      CleConfirmationPermutation(ca.Etat == C::Impose, cb.Etat == C::Impose, false, false);
  if (!cle.empty() && Demander({}, cle, true) != mrYes) return false;
  if (!autres.empty() &&
      Demander(TitreDepositionnes("WinGrillCoursAutresCoursVontEtredepositionnes", autres.size()),
               "WinGrillConfirmezPermutation", true) != mrYes)
    return false;
  // Every course the exchange moves, off the grids before and back after.
  std::vector<std::uint32_t> changes = p.CoursChanges();
  CacherBlocsCourants();
  ActualiserListeCoursDansGrilles(changes, false);
  bool ecrit = false;
  try {
    ecrit = p.Ecrire();
  } catch (...) {
    ActualiserListeCoursDansGrilles(changes, true);
    throw;
  }
  ActualiserListeCoursDansGrilles(changes, true);
  if (!ecrit) return Refuser("WinGrillPermutationImpossible");
  OublierEvaluation();
  return true;
}

void InitialiserEvaluation() {
  Crochets::Declarer("WinGrill::ServicesEvaluation", "zem_ui_grids", ServicesEvaluation,
                     {ZEM_CROCHET_PROVISOIRE(TServicesEvaluation, PeriodesActives),
                      ZEM_CROCHET(TServicesEvaluation, GrilleDeTravail, "FicAffGrilleZoom"),
                      ZEM_CROCHET(TServicesEvaluation, GrillesAffichees, "FicAffGrilleZoom"),
                      ZEM_CROCHET(TServicesEvaluation, OuvrirPlacerEtAmenager, "FicPlace")});
  ServicesEvaluation = {};
  OublierEvaluation();
  SemainesEvaluation = {};
  CoursSelectionnePlace = false;
  Traduction::AjouterTextes(TextesEvaluation);
  // A drag evaluates the course with its provisional values over the weeks
  // of the last evaluation.
  Glissement::Services.EvaluerCoursCourant = [] { EvaluerCoursCourant(SemainesEvaluation); };
}

void FinaliserEvaluation() {
  OublierEvaluation();
  ServicesEvaluation = {};
}

}  // namespace zem::WinGrill

/*
 * Judges where a course can go in the timetable and carries out the drops, changes of frequency or
 * duration, and swaps asked from a zoom grid. EvaluerCoursCourant leaves its result on a kept
 * engine, and the queries about places answer from it for that one course. A drop checks the
 * refusals, tries the placement on a separate engine, asks the user, then writes. A swap may first
 * split or copy courses, so it works under a journal that is rolled back when a later step
 * refuses. The choice of messages sits in functions that see plain situation values, not the
 * grids.
 */
#include "ui/grids/WinGrillEvaluation.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinCalendrier.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinAbsence.h"
#include "solver/base/PlacementManuelBase.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/Blocs.h"
#include "ui/grids/GlissementBloc.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillPermutations.h"

namespace zem::WinGrill {

namespace {

namespace C = WinCours;

// Registered by InitialiserEvaluation and looked up by key, so a key renamed here must change
// where it is used too. The keys of the swap confirmations are assembled from a prefix and a table
// of endings in CleConfirmationPermutation: searching for a full name does not lead there. The %d
// of WinGrillNombreCoursDepositionnes takes the int that TitreDepositionnes passes.
const Traduction::TTexte TextesEvaluation[] = {
    {"WinGrillCalendrierDuCours", "Calendrier du cours"},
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
    {"WinGrillEvaluationEnCours", "Évaluation des places du cours en cours..."},
    {"WinGrillRechercheEnCours", "Recherche en cours..."},
    {"WinGrillTraitementEnCours", "Traitement en cours..."},
    {"WinAffCoursPeriodeActive", "Période active :"},
    {"WinGrillPeriodesActives", "Périodes actives :"},
    {"WinAffCoursPeriodeCloturee", "Période clôturée :"},
    {"WinAffCoursPeriodesCloturees", "Périodes clôturées :"},
    {"WinAffCoursConfirmezModification", "Confirmez-vous la modification ?"},
    {"WinGrillCoursFixe", "Attention : ce cours est fixe."},
    {"WinGrillCalendrierPeriodeActive", "Calendrier de la période active"},
    {"WinGrillCoursPlaceUniquementSurPeriodeActive",
     "Le cours ne sera placé que sur la période active."},
    {"WinGrillCoursPlaceUniquementSurPeriodesActives",
     "Le cours ne sera placé que sur les périodes actives."},
    {"WinGrillCoursPlaceUniquementSurPeriodesNonCloturees",
     "Le cours ne sera placé que sur les périodes non clôturées."},
    {"WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodeActive",
     "La fréquence du cours ne sera changée que sur la période active."},
    {"WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodesActives",
     "La fréquence du cours ne sera changée que sur les périodes actives."},
    {"WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodesNonCloturees",
     "La fréquence du cours ne sera changée que sur les périodes non clôturées."},
    {"WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodeActive",
     "La durée du cours ne sera changée que sur la période active."},
    {"WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodesActives",
     "La durée du cours ne sera changée que sur les périodes actives."},
    {"WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodesNonCloturees",
     "La durée du cours ne sera changée que sur les périodes non clôturées."},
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
    {"FicPermutationCoursConfirmerSuppressionSallesCoursAPermuter",
     "Les deux cours ne peuvent prendre la place de l'autre que sans leurs salles. Confirmez-vous la suppression de leurs salles ?"},
    {"FicPermutationCoursConfirmerSuppressionSallesCoursOrigine",
     "Le cours à permuter ne peut prendre la place de l'autre que sans ses salles. Confirmez-vous la suppression de ses salles ?"},
    {"FicPermutationCoursConfirmerSuppressionSallesCoursCible",
     "Le cours permutable ne peut prendre la place de l'autre que sans ses salles. Confirmez-vous la suppression de ses salles ?"},
    {"FicPermutationCoursConfirmerPermutationCoursPermutableFractionne",
     "Le cours permutable sera fractionné. Confirmez-vous la permutation ?"},
};

// The engine of the evaluations, kept from one to the next while it
// stands for the base (each block taken evaluates its course: a drag
// starts with it), and the evaluation kept on it (null: none).
std::unique_ptr<TPlacementManuel> Moteur_;
// Borrowed from Moteur_, not owned. It has to be null before Moteur_ is replaced or reset, which
// is why OublierEvaluation runs first in both places.
const TPlacementManuel* Evaluation_ = nullptr;
// The queries compare their course with this number, so the reasons of one course are not given
// for another; 0 when there is no evaluation.
std::uint32_t CoursEvalue_ = 0;
// The weeks of the evaluated course's periods within the grid's.
TypeDomaineHebdomadaire SemainesCours_;

// Each pair is an inclusive range of reason numbers, so {44, 44} stands for the single reason 44.
// The ranges are joined into one mask.
TRaisons Raisons(std::initializer_list<std::pair<int, int>> plages) {
  TRaisons r = 0;
  for (const auto& [debut, fin] : plages) r |= PlageRaisons(debut, fin);
  return r;
}

// Reads the evaluation where the block stands, over the course's weeks of the block's week kind. A
// result of 0 means either no reason or no evaluation for this course, so a caller that needs a
// real answer has to evaluate first, as BlocAPlacer does.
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
  // With ToujoursPose and a preference of Impose, both early returns are passed over and the
  // result is Impose. A preference outside the range from Impose to Pose gives Pose.
  const std::uint8_t prefere = WinParametreUtilisateur::Parametres().EtatPoseManuelle;
  if (etat == C::Impose) return etat;
  if (etat == C::ToujoursPose && prefere != C::Impose) return etat;
  return prefere >= C::Impose && prefere <= C::Pose ? prefere : C::Pose;
}

bool RefuserTexte(const std::string& detail);
// Takes a key, where RefuserTexte takes finished text. Both give false, so a method can refuse and
// leave with a single return.
bool Refuser(const std::string& cle) { return RefuserTexte(Traduction::Traduire(cle)); }

bool RefuserTexte(const std::string& detail) {
  VclDialogue::AfficherMessage(true, detail,
                               Traduction::Traduire("WinGrillModificationImpossible"),
                               gmInformation, BoutonsDeValeur(1u << mdbOk));
  return false;
}

// A question answered Yes or No (shown unless the user's preference skips
// it when allowed).
std::int32_t DemanderTexte(const std::string& titre, const std::string& texte, bool afficher) {
  // The buttons are given as a mask with one bit for each. Callers go ahead on mrYes alone;
  // whatever else comes back counts as a refusal.
  return VclDialogue::AfficherMessage(afficher, texte, titre, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
}

// The question of a change that moves other courses off: their count in
// the title.
std::int32_t Demander(const std::string& titre, const std::string& question, bool afficher) {
  // The title arrives as finished text but the question as a key, since titles are often built
  // from several pieces such as a count.
  return DemanderTexte(titre, Traduction::Traduire(question), afficher);
}

// The names of the periods of a calendar (every period when none) whose
// weeks meet the set, the full-year period left out when another one does.
std::vector<std::string> NomsPeriodes(std::uint32_t calendrier,
                                      const TypeDomaineHebdomadaire& semaines,
                                      const std::function<bool(std::uint32_t)>& retenir) {
  std::vector<std::string> noms;
  // Without an open period table there are no names, and the callers then show the singular
  // caption.
  if (!WinPeriode::Unite().Handle()) return noms;
  std::vector<std::uint32_t> periodes;
  const auto visiter = [&] {
    // The visitor answers false each time so that the walk goes on to the next period. A period is
    // kept when at least one of its weeks is in the set and the caller's filter accepts it.
    const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
    if (!(WinPeriode::DomaineDeLaPeriode(p) * semaines).Vide() && retenir(p))
      periodes.push_back(p);
    return false;
  };
  if (calendrier != 0)
    WinPeriode::ParcourirPeriodesDuCalendrier(calendrier, visiter, true, true);
  else
    WinPeriode::Unite().Parcourir(0, visiter);
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  // The full year is dropped only beside another period, so a course that meets nothing else still
  // gets a name. With the full year and one term, the term alone remains and the callers use the
  // singular wording.
  if (periodes.size() > 1)
    periodes.erase(std::remove(periodes.begin(), periodes.end(), annee), periodes.end());
  for (const std::uint32_t p : periodes) noms.push_back(WinPeriode::LibellePeriode(p));
  return noms;
}

std::string Joindre(const std::vector<std::string>& noms) {
  std::string texte;
  // The separator goes in front of each name but the first: A and B give "A, B", and an empty list
  // gives an empty text.
  for (const std::string& n : noms) texte += (texte.empty() ? "" : ", ") + n;
  return texte;
}

// The course's calendar and the grid's, told apart.
std::string DetailCalendriers(const TModeleGrilleZoom& g, std::uint32_t calendrierCours) {
  // Calendar 0 or a closed calendar table gives an empty name, so the line keeps its caption with
  // nothing after the colon.
  const auto nom = [](std::uint32_t calendrier) {
    return calendrier != 0 && WinCalendrier::Unite().Handle()
               ? WinCalendrier::Unite().Libelle(calendrier)
               : std::string();
  };
  return Traduction::Traduire("WinGrillCalendrierDuCours") + " : " + nom(calendrierCours) + "\n" +
         Traduction::Traduire("WinGrillCalendrierPeriodeActive") + " : " + nom(g.Calendrier());
}

// Two lines: the translated text of the key, then the count, so 3 courses give "Cours
// dépositionnés : 3" under it in French.
std::string TitreDepositionnes(const std::string& cle, std::size_t nombre) {
  return Traduction::Traduire(cle) + "\n" +
         Traduction::TraduireFormat("WinGrillNombreCoursDepositionnes",
                                    static_cast<int>(nombre));
}

// True as soon as one course has a week of its DomaineCours in the set. A course whose record
// cannot be copied is passed over.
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
  // The engine itself stays in Moteur_ for the next evaluation. SemainesEvaluation is left alone
  // too: the drag hook passes that very variable by reference to EvaluerCoursCourant, so clearing
  // it here would empty the weeks before they are used.
  Evaluation_ = nullptr;
  CoursEvalue_ = 0;
  SemainesCours_ = {};
}

void EvaluerCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  // Recorded before the early returns. BlocAPlacer compares these weeks with the grid's to decide
  // whether to evaluate again, and a drag evaluates over them.
  SemainesEvaluation = semaines;
  // Forgotten before anything can fail, so each early return below leaves no evaluation instead of
  // the one of the former course.
  OublierEvaluation();
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (cours == 0) return;
  const TypeDomaineHebdomadaire ws = C::SemainesPeriodesCoursCourant(semaines, false, true);
  // No week of the course's periods lies within the weeks asked, so there is nothing to evaluate.
  if (ws.Vide()) return;
  const TCours& c = *C::Unite().Tampon();
  // Worked out now because c refers to the table's buffer, and the table is moved again further
  // down.
  const bool longue = c.Parente == C::CoursPereDeFils && c.CoursFilsVolatiles;
  // Made again once the base, its settings, its shown weeks or its
  // relaxations changed; the new one made before the old goes.
  if (!Moteur_ || !Moteur_->AJour()) Moteur_ = std::make_unique<TPlacementManuel>();
  TPlacementManuel* e = Moteur_.get();
  C::AllerAuCours(cours);
  // Set from inside the lambda, since the evaluation may run through ExecuterEnPatientant, whose
  // own result is not used.
  bool evalue = false;
  // The reasons a relaxation of the base lifts are kept apart.
  const auto evaluer = [&] { evalue = e->Evaluer(cours, Hebdo::DepuisDomaine(ws), true); };
  // The arrangements of volatile children make a father's evaluation long.
  if (longue)
    Patience::ExecuterEnPatientant(Traduction::Traduire("WinGrillEvaluationEnCours"), evaluer);
  else
    evaluer();
  // The table is put back on the course, so the caller still finds it current after the
  // evaluation.
  C::AllerAuCours(cours);
  // The engine, the course and its weeks are recorded together and only on success, so the queries
  // do not see a half-made evaluation.
  if (!evalue) return;
  Evaluation_ = e;
  CoursEvalue_ = cours;
  SemainesCours_ = ws;
}

std::uint32_t CoursEvalue() { return CoursEvalue_; }

const TPlacementManuel* Evaluation() { return Evaluation_; }

// Without an evaluation, place and semaine are left untouched. With one they are written even when
// the answer is false, in which case the place is outside the week and must not be used.
bool MeilleurePlace(std::int32_t& place, std::uint8_t& semaine) {
  if (!Evaluation_) return false;
  place = Evaluation_->MeilleurePlace();
  semaine = Evaluation_->MeilleureSemaine();
  return place >= 0 && place < Evaluation_->PlacesParSemaine();
}

// Both ends are included: 37 to 41 sets five reasons. A start after the end gives an empty mask.
TRaisons PlageRaisons(int debut, int fin) {
  TRaisons r = 0;
  for (int n = debut; n <= fin; ++n) r |= RaisonSeule(n);
  return r;
}

// The reasons that make EvaluerPlace refuse a place. Reasons 47 to 49 and 51 are also read one by
// one by the block queries below, so a change of numbering has to reach those too.
TRaisons RaisonsBloquantes() {
  // A course that would run past the end of its day (53) cannot go there
  // either: without it the last places of each day looked free.
  return Raisons({{37, 41}, {44, 44}, {47, 49}, {51, 53}});
}

// Shares no number with the blocking set. Numbers in neither set, such as 20, 45, 46 and 50, do
// not count against a place: EvaluerPlace calls a place with only those Possible.
TRaisons RaisonsSouples() { return Raisons({{3, 19}, {21, 36}, {42, 43}}); }

// The order of the tests sets the priority. Reason 48 in premieres gives Refusee whatever else is
// there; reason 5 in premieres gives Souple without the mark; reason 5 in secondes alone gives
// Souple with the mark. A blocking reason found only in secondes is not looked at.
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

// False means that nothing can be said, not that the place is refused: there is no evaluation, the
// place is outside the week, or the course has no week of this kind. Both outputs are then left as
// they were.
bool EvaluationDeLaPlace(std::int64_t place, std::uint8_t demi, TEvaluationPlace& evaluation,
                         bool& marque) {
  if (!Evaluation_ || place < 0 || place >= Evaluation_->PlacesParSemaine())
    return false;
  const TSemaines w =
      Hebdo::DepuisDomaine(SemainesCours_ * C::TSemainesParType::DeLaBase().DeType(demi));
  if (w == 0) return false;
  // The second reading: what a relaxation lifts there.
  const TPlacementManuel::TDiagnosticPlace d = Evaluation_->DiagnosticALaPlace(
      TPlacementManuel::ToutesLesRessources, 0, w, static_cast<int>(place));
  evaluation = EvaluerPlace(d.Dures, d.Assouplies, marque);
  return true;
}

// Counts the places of the week that are not refused. The result is -1 when the evaluation is not
// that of this course, which a caller must keep apart from 0, where the course was evaluated and
// no place is offered.
std::int32_t NombrePlacesOffertes(std::uint32_t cours, std::uint8_t semaine) {
  if (!Evaluation_ || cours == 0 || cours != CoursEvalue_) return -1;
  std::int32_t n = 0;
  for (std::int64_t place = 0; place < Evaluation_->PlacesParSemaine(); ++place)
    for (const std::uint8_t demi : {SemaineA, SemaineB}) {
      // SemaineA looks at A alone, SemaineB at B alone, and another kind at both halves in turn.
      if ((semaine == SemaineA && demi != SemaineA) || (semaine == SemaineB && demi != SemaineB))
        continue;
      TEvaluationPlace e{};
      bool marque = false;
      if (EvaluationDeLaPlace(place, demi, e, marque) && e != TEvaluationPlace::Refusee) {
        ++n;
        // A place counts once. When both halves are looked at and place 12 is possible in A and in
        // B, n goes up by 1, just as when B alone offers it.
        break;
      }
    }
  return n;
}

// The result is 0 both when nothing stands in the way and when the evaluation cannot answer for
// this course or place. With ToutesLesRaisons the resource is ignored; otherwise the reasons are
// those of that one resource.
TRaisons RaisonsALaPlace(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                         std::int64_t place, std::uint8_t semaine) {
  if (!Evaluation_ || cours == 0 || cours != CoursEvalue_ || place < 0 ||
      place >= Evaluation_->PlacesParSemaine())
    return 0;
  const TSemaines w =
      Hebdo::DepuisDomaine(SemainesCours_ * C::TSemainesParType::DeLaBase().DeType(semaine));
  if (w == 0) return 0;
  return genre == ToutesLesRaisons
             ? Evaluation_->Raisons(w, static_cast<int>(place))
             : Evaluation_->RaisonsRessourceDuCours(genre, ressource, w, static_cast<int>(place));
}

// Like RaisonsALaPlace, but with the reasons a relaxation lifts kept apart from those that stand,
// along with the Matieres values of each. A question that cannot be answered gives the default
// result.
TDiagnosticALaPlace DiagnosticALaPlace(std::uint32_t cours, std::uint8_t genre,
                                       std::uint32_t ressource, std::int64_t place,
                                       std::uint8_t semaine) {
  TDiagnosticALaPlace r;
  if (!Evaluation_ || cours == 0 || cours != CoursEvalue_ || place < 0 ||
      place >= Evaluation_->PlacesParSemaine())
    return r;
  const TSemaines w =
      Hebdo::DepuisDomaine(SemainesCours_ * C::TSemainesParType::DeLaBase().DeType(semaine));
  if (w == 0) return r;
  // ToutesLesRaisons belongs to the grids, so it is turned into the engine's own value for all
  // resources before the call.
  const TPlacementManuel::TDiagnosticPlace d = Evaluation_->DiagnosticALaPlace(
      genre == ToutesLesRaisons ? TPlacementManuel::ToutesLesRessources : genre, ressource, w,
      static_cast<int>(place));
  r.Dures = d.Dures;
  r.Assouplies = d.Assouplies;
  r.Matieres = d.Matieres;
  r.MatieresAssouplies = d.MatieresAssouplies;
  return r;
}

// Reason 49 counts in every case, reason 48 only when avecFixes asks for it: the drop passes true,
// place-and-arrange passes false.
bool CoursVerrouillesALaPlace(const TBloc& bloc, bool avecFixes) {
  const TRaisons r = RaisonsAuBloc(bloc);
  return (r & RaisonSeule(49)) != 0 || (avecFixes && (r & RaisonSeule(48)) != 0);
}

bool PlaceAvecDepositionnement(const TBloc& bloc) {
  return (RaisonsAuBloc(bloc) & (RaisonSeule(47) | RaisonSeule(48) | RaisonSeule(49))) != 0;
}

// Only the drop puts this answer into the situation; place-and-arrange leaves Clotures as it is.
bool PlaceAvecCoursCloture(const TBloc& bloc) {
  return (RaisonsAuBloc(bloc) & RaisonSeule(51)) != 0;
}

// ---------------------------------------------------------------------------
// A click

TActionClic ActionClic(const TSituationClic& s) {
  // The tests go from the widest condition to the narrowest, and their order is the rule. In swap
  // mode, for instance, Ctrl with a click on a candidate gives CiblePermutation, because that mode
  // is tested before Ctrl.
  if ((s.Ctrl && s.Alt) || s.EnTraitement) return TActionClic::Rien;
  if (s.ModePermutation) {
    // A double click is ignored here, so it neither picks a target nor leaves the swap mode.
    if (s.Double || s.PermutationOccupee) return TActionClic::Rien;
    return s.Candidat ? TActionClic::CiblePermutation : TActionClic::FinPermutation;
  }
  if (s.Ctrl) return TActionClic::BasculerSelection;
  // Tested before the selection, so a double click can open the details of a block that was not
  // selected yet.
  if (s.Double && s.PreciserPossible && !s.GrilleAbsences) return TActionClic::Preciser;
  // The first plain click on a block only selects it; the evaluation needs a click on a block
  // already selected. The same holds for Alt, whose swap search is reached only past this line.
  if (!s.DejaSelectionne) return TActionClic::NouvelleSelection;
  if (s.Alt)
    return s.RechercheParClic && s.CalendrierAccepte ? TActionClic::RecherchePermutations
                                                     : TActionClic::Rien;
  // These blocks stay selected without an evaluation.
  if (s.GrilleAbsences || s.ImposeFige) return TActionClic::SelectionSeule;
  return TActionClic::Evaluation;
}

// ---------------------------------------------------------------------------
// A drop

std::string CleRefusPlacement(const TSituationPlacement& s) {
  // Gives the key of the first refusal that applies, or an empty string when the placement may go
  // on. The order matters because some situations imply others.
  const bool plusieurs = s.PeriodesActives > 1;
  // Over the whole year the wording names the active period or periods, otherwise the plain
  // wording is taken. With SemainesVides and 2 active periods, the whole year gives the key ending
  // in SurPeriodesActives, a part of the year the one ending in EntierementCloture.
  const auto variante = [&](const char* actif, const char* actifs, const char* sinon) {
    return std::string(s.AnneeEntiere ? (plusieurs ? actifs : actif) : sinon);
  };
  if (!s.CalendrierAcceptable) return "WinGrillCalendrierDuCours";
  // Comes before the week kind: BlocAPlacer derives the weeks of the kind from these, so when
  // these are empty those are too, and the wider reason would be hidden.
  if (s.SemainesVides)
    return variante("WinGrillLeCoursEstEntierementClotureSurPeriodeActive",
                    "WinGrillLeCoursEstEntierementClotureSurPeriodesActives",
                    "WinGrillLeCoursEstEntierementCloture");
  if (s.SemainesGenreVides)
    return variante("WinGrillSemaineIncompatibleDomaineActif",
                    "WinGrillSemaineIncompatibleDomainesActifs",
                    "WinGrillSemaineIncompatibleDomaine");
  // Comes after the week kind for the same reason: a child crossed with an empty set of weeks has
  // none left either.
  if (s.FilsSansSemaine)
    return variante("WinGrillSemaineIncompatibleFilsDomaineActif",
                    "WinGrillSemaineIncompatibleFilsDomainesActifs",
                    "WinGrillSemaineIncompatibleFils");
  if (s.Verrouilles) return "WinGrillPresenceCoursVerrouilles";
  if (s.Clotures) return "WinGrillPresenceCoursClotures";
  return {};
}

// Fixed and locked courses are counted apart, so a single course that is both is enough to select
// the combined wording.
std::string CleTexteDepositionnement(const TSituationDepositionnement& s) {
  if (s.Fixes > 0 && s.Verrouilles > 0)
    return "WinGrillCoursAutresCoursDontFixesOuVerrouillesVontEtredepositionnes";
  if (s.Fixes > 0) return "WinGrillCoursAutresCoursDontFixesVontEtredepositionnes";
  if (s.Verrouilles > 0) return "WinGrillCoursAutresCoursDontVerrouillesVontEtredepositionnes";
  return "WinGrillCoursAutresCoursVontEtredepositionnes";
}

// The plain question serves when none of the courses moved off has a week within those of the
// placement. Otherwise the whole year selects a wording on the active periods, then Ouverts
// separates the course's periods that are not closed from its periods in general.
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

// ---------------------------------------------------------------------------
// The periods a change concerns

std::vector<std::string> PeriodesActives(const TModeleGrilleZoom& g, std::uint32_t cours) {
  // A grid without a calendar falls back on the course's. If the course cannot be read either, the
  // number stays 0 and NomsPeriodes goes through all the periods.
  std::uint32_t calendrier = g.Calendrier();
  TCours c{};
  if (calendrier == 0 && Blocs::CopierCours(cours, c)) calendrier = c.Calendrier;
  return NomsPeriodes(calendrier, g.Semaines(), [](std::uint32_t) { return true; });
}

std::string LignePeriodes(const std::vector<std::string>& periodes) {
  return Traduction::Traduire(periodes.size() > 1 ? "WinGrillPeriodesActives"
                                                  : "WinAffCoursPeriodeActive") +
         " " + Joindre(periodes);
}

// Tells whether a change touches only some of the course's weeks, and words the question about it.
// Poser stays false when there is nothing to point out. The caller's keys say what kind of change
// it is; confirmation is the closing line.
TQuestionPeriodes QuestionPeriodes(const TModeleGrilleZoom& g, std::uint32_t cours,
                                   const TClesPeriodes& cles, const std::string& confirmation) {
  TQuestionPeriodes q;
  TCours c{};
  if (!Blocs::CopierCours(cours, c)) return q;
  // A course that cannot be split is announced as fixed, on a line of its own above the periods.
  const std::string fixe =
      c.Fractionnable ? std::string() : Traduction::Traduire("WinGrillCoursFixe") + "\n";
  // The weeks of the course's periods that are not closed, over the year.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  const TypeDomaineHebdomadaire ouvertes = C::SemainesPeriodesCours(cours, annee, false, true);
  const bool partieAnnee = !(g.Semaines() == annee);
  // Applies when the grid shows part of the year and the course has open weeks outside it. With a
  // grid on weeks 1 to 20, open weeks 1 to 30 leave 21 to 30 outside and the question names the
  // active periods; open weeks 1 to 15 leave none, and the closed periods are looked at instead.
  if (partieAnnee && !(ouvertes - g.Semaines()).Vide()) {
    const std::vector<std::string> actives = PeriodesActives(g, cours);
    q.Titre = fixe + LignePeriodes(actives);
    q.Texte = Traduction::Traduire(actives.size() > 1 ? cles.PeriodesActives : cles.PeriodeActive);
  } else {
    // The closed periods the course's weeks meet.
    const std::uint32_t rang = C::RangCalendrierCours(cours);
    // A calendar rank beyond the table counts as having no closed week.
    const TypeDomaineHebdomadaire closes =
        rang < WinDomaine::SemainesCloturees.size() ? WinDomaine::SemainesCloturees[rang]
                                                     : TypeDomaineHebdomadaire{};
    // The course meets no closed week, so the change covers everything it has and no question is
    // needed.
    if ((c.DomainePotentiel * closes).Vide()) return q;
    const std::vector<std::string> noms =
        NomsPeriodes(c.Calendrier, c.DomainePotentiel * closes,
                     [](std::uint32_t p) { return WinPeriode::EstPeriodeCloturee(p); });
    q.Titre = fixe +
              Traduction::Traduire(noms.size() > 1 ? "WinAffCoursPeriodesCloturees"
                                                   : "WinAffCoursPeriodeCloturee") +
              " " + Joindre(noms);
    q.Texte = Traduction::Traduire(cles.NonCloturees);
  }
  // Left out when the caller brings its own closing question, as a drop does when it moves other
  // courses off.
  if (!confirmation.empty()) q.Texte += "\n" + confirmation;
  q.Poser = true;
  return q;
}

namespace {

// What the refusals of a drop, and of place-and-arrange, look at for the
// course of the grid's current block: its weeks within the grid's (ws) and
// those of the block's week kind (wk), the active periods.
struct TBlocAPlacer {
  std::uint32_t Cours = 0;
  // A copy of the record, so it stays valid while the table moves to other courses.
  TCours Fiche{};
  TypeDomaineHebdomadaire Ws, Wk;
  std::vector<std::string> Periodes;
  // Filled by BlocAPlacer except for Clotures, which the drop sets itself afterwards.
  TSituationPlacement Situation;
};

// Gathers what the refusals need, and leaves the course current and evaluated over the grid's
// weeks when that can be done. False, with no message, means that no course can be dropped from
// this block; a refusal to show to the user comes later, from the situation.
bool BlocAPlacer(TModeleGrilleZoom& g, bool verrouillesAvecFixes, TBlocAPlacer& r) {
  const TBloc* b = g.BlocCourant();
  r.Cours = b && b->NombreCours() > 0 ? b->Cours(1) : 0;
  // The block may end exactly with the week but not past it. With 100 places a week, place 98 with
  // a duration of 2 gives 100 and passes, while a duration of 3 gives 101 and stops.
  if (r.Cours == 0 ||
      static_cast<std::int64_t>(b->Place + b->Duree) > Blocs::PlacesParSemaine())
    return false;
  const std::uint32_t cours = r.Cours;
  TCours& c = r.Fiche;
  // The course must be current because SemainesPeriodesCoursCourant reads the current one.
  if (!Blocs::CopierCours(cours, c) || !C::AllerAuCours(cours)) return false;
  r.Ws = C::SemainesPeriodesCoursCourant(g.Semaines(), false, true);
  r.Wk = r.Ws * C::TSemainesParType::DeLaBase().DeType(b->Semaine);
  // An evaluation of the same course over the same weeks is used again. Otherwise it is made now,
  // since the test for locked courses below reads its reasons and would answer false without it.
  if (CoursEvalue() != cours || !(SemainesEvaluation == g.Semaines())) {
    EvaluerCoursCourant(g.Semaines());
    C::AllerAuCours(cours);
  }
  const bool proteger = WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles;
  r.Periodes = PeriodesActives(g, cours);
  TSituationPlacement& s = r.Situation;
  // A grid with no calendar accepts a course of any calendar.
  s.CalendrierAcceptable = g.Calendrier() == 0 || g.Calendrier() == c.Calendrier;
  s.SemainesVides = r.Ws.Vide();
  s.SemainesGenreVides = r.Wk.Vide();
  // The children are checked only for a father dropped in both week kinds. One child without a
  // week among the father's is enough to refuse.
  if (c.Parente == C::CoursPereDeFils && b->Semaine == SemaineAB)
    for (const std::uint32_t fils : Blocs::CoursFils(cours))
      if ((C::SemainesPeriodesCours(fils, g.Semaines(), false, true) * r.Wk).Vide())
        s.FilsSansSemaine = true;
  // Locked courses stand in the way only when the preference protects them and the course's
  // StatutCours is 0. The trial placement of the drop gets the same condition.
  s.Verrouilles =
      c.StatutCours == 0 && proteger && CoursVerrouillesALaPlace(*b, verrouillesAvecFixes);
  s.AnneeEntiere = g.Semaines() == TypeDomaineHebdomadaire::Intervalle(1, 52);
  s.PeriodesActives = std::max<int>(1, static_cast<int>(r.Periodes.size()));
  return true;
}

// The detail of a refusal of a drop: the calendars told apart; the period
// line before a refusal over the active periods.
std::string DetailRefus(const TModeleGrilleZoom& g, const TBlocAPlacer& r, const std::string& cle) {
  // This key is a caption rather than a sentence, so the names of the two calendars are shown in
  // its place.
  if (cle == "WinGrillCalendrierDuCours") return DetailCalendriers(g, r.Fiche.Calendrier);
  // The weeks refusals name the active periods over the whole year.
  const TSituationPlacement& s = r.Situation;
  const std::string texte = Traduction::Traduire(cle);
  if (s.AnneeEntiere && (s.SemainesVides || s.SemainesGenreVides || s.FilsSansSemaine))
    return LignePeriodes(r.Periodes) + "\n" + texte;
  return texte;
}

}  // namespace

// Places the course of the current block where the block stands. Until the user has answered yes
// nothing is written; false covers a block without a usable course, a refusal and a no alike.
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
  // Set before the key is chosen, since CleRefusPlacement reads it last.
  s.Clotures = PlaceAvecCoursCloture(*b);
  const std::string refus = CleRefusPlacement(s);
  if (!refus.empty()) return RefuserTexte(DetailRefus(g, bp, refus));

  // What the placement moves off, worked out without touching the base.
  std::vector<std::uint32_t> autres;
  {
    // An engine of its own, so the kept evaluation is not disturbed. It ends with this block and
    // its Ecrire is not called, so the trial leaves no trace in the base.
    TPlacementManuel essai;
    if (!essai.Placer(cours, EtatManuel(c.Etat), static_cast<std::int32_t>(b->Place), b->Semaine,
                      Hebdo::DepuisDomaine(wk), proteger && c.StatutCours == 0))
      return Refuser(proteger ? "WinGrillPresenceCoursVerrouilles"
                              : "WinGrillModificationImpossible");
    // The course and its children are expected to move, so they are left out and only the other
    // courses are put to the user.
    std::vector<std::uint32_t> sauf = Blocs::CoursFils(cours);
    sauf.push_back(cours);
    autres = essai.CoursChanges(sauf);
  }
  // The periods the placement concerns, named first when it does not take
  // every week of the course.
  const TQuestionPeriodes question = QuestionPeriodes(
      g, cours,
      {"WinGrillCoursPlaceUniquementSurPeriodeActive",
       "WinGrillCoursPlaceUniquementSurPeriodesActives",
       "WinGrillCoursPlaceUniquementSurPeriodesNonCloturees"},
      autres.empty() ? Traduction::Traduire("WinGrillConfirmezPlacement") : std::string());
  // Three cases. When nothing else moves but only part of the course is concerned, the question is
  // always shown. When nothing else moves and the whole course is concerned, it depends on the
  // Confirmer preference. When other courses move off, it is always shown.
  std::int32_t reponse = 0;
  if (autres.empty() && question.Poser) {
    reponse = DemanderTexte(question.Titre, question.Texte, true);
  } else if (autres.empty()) {
    reponse = Demander({}, "WinGrillConfirmezPlacement",
                       WinParametreUtilisateur::Parametres().Confirmer);
  } else {
    TSituationDepositionnement d;
    for (const std::uint32_t a : autres) {
      TCours k{};
      // A course that cannot be read adds to neither count, though the title still includes it in
      // the total.
      if (!Blocs::CopierCours(a, k)) continue;
      // Two independent tests: a fixed course that is also imposed adds one to both counts.
      if (!k.Fractionnable) ++d.Fixes;
      if (k.Etat == C::Impose) ++d.Verrouilles;
    }
    d.DansPeriodes = CoursEnPeriodes(autres, ws);
    d.AnneeEntiere = s.AnneeEntiere;
    d.PlusieursPeriodes = periodes.size() > 1;
    // Ws holds every open week of the course's periods over the year.
    d.Ouverts =
        ws == C::SemainesPeriodesCours(cours, TypeDomaineHebdomadaire::Intervalle(1, 52), false,
                                       true);
    std::string titre = TitreDepositionnes(CleTexteDepositionnement(d), autres.size());
    std::string texte = Traduction::Traduire(CleQuestionDepositionnement(d));
    // The lines on the periods come first, then those on the courses moved off, so that a single
    // box asks about both.
    if (question.Poser) {
      titre = question.Titre + "\n" + titre;
      texte = question.Texte + "\n" + texte;
    }
    reponse = DemanderTexte(titre, texte, true);
  }
  if (reponse != mrYes) {
    // The answer was not yes: the current blocks are hidden and the base stays as it was.
    CacherBlocsCourants();
    return false;
  }
  Glissement::PlacerCoursDuBloc(g);
  if (C::AllerAuCours(cours)) {
    // The placement has changed the places, so the kept evaluation no longer describes them and is
    // made again.
    EvaluerCoursCourant(g.Semaines());
    // The decisions of the course's teachers checked against its new places.
    if (WinAbsence::Services.ActualiserAbsencesDuCours)
      WinAbsence::Services.ActualiserAbsencesDuCours(C::SemainesOuvertesCoursCourant() *
                                                     C::Unite().Tampon()->DomaineCours);
  }
  return true;
}

bool PlacerEtAmenager() {
  // The working grid is preferred, and the planning's grid serves when there is none. Either hook
  // may be unset, hence the tests before each call.
  TModeleGrilleZoom* g = ServicesEvaluation.GrilleDeTravail ? ServicesEvaluation.GrilleDeTravail()
                                                           : nullptr;
  if (!g && ServicesEvaluation.GrillePlanning) g = ServicesEvaluation.GrillePlanning();
  TBlocAPlacer a;
  // Unlike a drop, this also needs the block to stand on a line. Passing false means that reason
  // 48 does not stop it.
  if (!g || !g->BlocCourant() || !g->BlocCourant()->Ligne || !BlocAPlacer(*g, false, a))
    return false;
  // Place-and-arrange moves the courses in the way itself; only the locked
  // ones it may not move stop it here.
  const bool verrouilles = a.Situation.Verrouilles;
  // The flag is set aside so that CleRefusPlacement does not choose the drop's wording for it. It
  // is then looked at last, when no other refusal applies, with a text of its own.
  a.Situation.Verrouilles = false;
  std::string refus = CleRefusPlacement(a.Situation);
  if (refus.empty() && verrouilles) refus = "WinGrillPresenceCoursVerrCettePlageHoraire";
  if (!refus.empty()) return RefuserTexte(DetailRefus(*g, a, refus));
  if (!ServicesEvaluation.OuvrirPlacerEtAmenager) return false;
  const TBloc& b = *g->BlocCourant();
  // Only hands over the course, the place and the week kind: a result of true says that the hook
  // was called, not that the course has been placed.
  ServicesEvaluation.OuvrirPlacerEtAmenager(a.Cours, static_cast<std::int32_t>(b.Place), b.Semaine);
  return true;
}

namespace {

// A change of the course of the grid's current block (its week kind or its
// duration, as the block says): refused on another calendar, asked first
// when it concerns some of the course's periods only.
bool ChangerDuBloc(TModeleGrilleZoom& g, const TClesPeriodes& cles,
                   void (*changer)(TModeleGrilleZoom&)) {
  const TBloc* b = g.BlocCourant();
  const std::uint32_t cours = b && b->NombreCours() > 0 ? b->Cours(1) : 0;
  TCours c{};
  // There is no early return here, so the current blocks are hidden at the end on every ordinary
  // path, including a refusal or a block without a course.
  bool change = false;
  if (cours != 0 && Blocs::CopierCours(cours, c)) {
    if (g.Calendrier() != 0 && g.Calendrier() != c.Calendrier) {
      RefuserTexte(DetailCalendriers(g, c.Calendrier));
    } else {
      const TQuestionPeriodes q =
          QuestionPeriodes(g, cours, cles, Traduction::Traduire("WinAffCoursConfirmezModification"));
      // With no question to ask, the change is made straight away.
      if (!q.Poser || DemanderTexte(q.Titre, q.Texte, true) == mrYes) {
        // Runs before the blocks are hidden, because the new week kind or duration is taken from
        // the current block.
        changer(g);
        change = true;
      }
    }
  }
  CacherBlocsCourants();
  return change;
}

}  // namespace

// The keys go from one active period, to several, to the periods that are not closed, in the order
// TClesPeriodes expects.
bool ChangerFrequenceCoursDuBloc(TModeleGrilleZoom& g) {
  return ChangerDuBloc(g,
                       {"WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodeActive",
                        "WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodesActives",
                        "WinGrillLaFrequenceDuCoursEstChangeeUniquementSurPeriodesNonCloturees"},
                       &Glissement::ChangerFrequenceCours);
}

bool ChangerDureeCoursDuBloc(TModeleGrilleZoom& g) {
  return ChangerDuBloc(g,
                       {"WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodeActive",
                        "WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodesActives",
                        "WinGrillLaDureeDuCoursEstChangeeUniquementSurPeriodesNonCloturees"},
                       &Glissement::ChangerDureeCours);
}

// ---------------------------------------------------------------------------
// Two courses exchange their places

bool PermutationPossible(std::uint32_t a, std::uint32_t b, std::vector<std::uint32_t>& autres) {
  // A trial on an engine of its own that does not write. autres is emptied first, so it stays
  // empty when the swap is refused; on success it holds the courses moved off apart from a and b.
  autres.clear();
  TPlacementManuel essai;
  if (!essai.Permuter(a, b, WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles))
    return false;
  autres = essai.CoursChanges({a, b});
  return true;
}

std::string CleConfirmationPermutation(bool sourceVerrouillee, bool cibleVerrouillee,
                                       bool sourceFractionnee, bool cibleFractionnee) {
  // The rows say which course is locked and the columns which one is split, both in the order:
  // both, the source, the target, neither. The index computations below depend on this order.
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
  // With only the source locked and only the target split, verrou is 1 and fraction is 2, which
  // gives CoursAPermuterVerrouilleCoursPermutableFractionne behind the prefix. With neither, the
  // entry is null and the empty key tells the caller not to ask.
  const char* cle = Cles[verrou][fraction];
  return cle ? std::string("FicPermutationCoursConfirmerPermutation") + cle : std::string();
}

std::string CleSuppressionSalles(bool sourceSansSalles, bool cibleSansSalles) {
  // Tested first, since either of the single tests below would also match when both courses lose
  // their rooms.
  if (sourceSansSalles && cibleSansSalles)
    return "FicPermutationCoursConfirmerSuppressionSallesCoursAPermuter";
  if (sourceSansSalles) return "FicPermutationCoursConfirmerSuppressionSallesCoursOrigine";
  if (cibleSansSalles) return "FicPermutationCoursConfirmerSuppressionSallesCoursCible";
  return {};
}

namespace {

// The reason read on each side of a swap to learn that a course fits the other place only without
// its rooms.
constexpr int RaisonSansSesSalles = 50;

// A course made ready to swap over its weeks: split on them first when it
// has others (those stay where they are), then, when it fits the other
// place only without its rooms, a copy of it there without them stands in
// for it at its place. The course that swaps (the copy, or the course).
std::uint32_t PreparerPourPermutation(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                      bool scinder, bool sansSalles) {
  // A result of 0 means that the course could not be prepared. The base may already have been
  // changed by then, so the caller has to roll back.
  if (!C::AllerAuCours(cours)) return 0;
  if (scinder) {
    WinAffDomaine::ScinderCoursCourant(semaines);
    // The split can leave another course current, so the course is looked up again before going
    // on.
    if (!C::AllerAuCours(cours)) return 0;
  }
  if (!sansSalles) return cours;
  // Copied by value, because detaching makes another course current and the buffer no longer holds
  // this one.
  const TCours k = *C::Unite().Tampon();
  bool fait = false;
  C::DetacherSemainesCoursCourant(semaines, true, fait);
  if (!fait) return 0;
  // After a successful detachment the current course is the copy. It is then placed with the
  // state, weeks and place saved in k, so that the exchange finds a placed course.
  const std::uint32_t copie = C::Unite().NumeroCourant();
  C::PlacerCoursCourant(k.Etat, k.EstExtrait, k.DomaineCours, k.Periode, k.Place);
  return copie;
}

}  // namespace

// Exchanges the places of two placed courses, after the questions on locks, splits and lost rooms.
// The numbers given back differ from a and b when a copy without rooms took the place of a course.
bool PermuterCours(std::uint32_t a, std::uint32_t b, std::uint32_t* nouveauA,
                   std::uint32_t* nouveauB) {
  // Set at once to the courses received, so the caller has usable numbers on every refusal; they
  // are replaced only after the exchange is written.
  if (nouveauA) *nouveauA = a;
  if (nouveauB) *nouveauB = b;
  TCours ca{}, cb{};
  if (a == b || !Blocs::CopierCours(a, ca) || !Blocs::CopierCours(b, cb) ||
      !C::EstPlace(ca.Etat) || !C::EstPlace(cb.Etat))
    return Refuser("WinGrillPermutationImpossible");
  // The source swaps over its open weeks, the target over the weeks of its
  // periods these meet: either is split when it has other weeks.
  TypeDomaineHebdomadaire w1, w2;
  bool f1 = false, f2 = false;
  {
    TGardePosition garde(C::Unite());
    if (C::AllerAuCours(a)) {
      w1 = C::SemainesOuvertesCoursCourant();
      f1 = WinAffDomaine::EstCoursCourantScindable(w1);
    }
    if (C::AllerAuCours(b)) {
      // Depends on w1, so the source must be read first. If w1 is weeks 1 to 20 and the target's
      // open periods cover 10 to 30, w2 is 10 to 20 and the target has to be split from the rest.
      w2 = C::SemainesPeriodesCoursCourant(w1, false, true);
      f2 = WinAffDomaine::EstCoursCourantScindable(w2);
    }
  }
  const std::string cle = CleConfirmationPermutation(ca.Etat == C::Impose, cb.Etat == C::Impose, f1, f2);
  if (!cle.empty() && Demander({}, cle, true) != mrYes) return false;
  // The search for the source's swaps tells whether the target is still one
  // of them, and which side fits only without its rooms.
  TRaisons ici = 0, laBas = 0;
  // The reasons are known only when the last search was made for a. After another search both
  // masks stay 0, and no question about the rooms is asked.
  if (SourceCandidatsPermutation() == a && !RaisonsPermutationCours(b, ici, laBas)) return false;
  const bool sansSallesA = (ici & RaisonSeule(RaisonSansSesSalles)) != 0;
  const bool sansSallesB = (laBas & RaisonSeule(RaisonSansSesSalles)) != 0;
  const std::string salles = CleSuppressionSalles(sansSallesA, sansSallesB);
  if (!salles.empty() && Demander({}, salles, true) != mrYes) return false;

  CacherBlocsCourants();
  // The two courses leave the grids before the base changes; both remettre and the normal ending
  // show them again.
  std::vector<std::uint32_t> avant{a, b};
  ActualiserListeCoursDansGrilles(avant, false);
  // The splits and copies, the exchange and its writing make one change:
  // whatever refuses takes it all back.
  Xi::TJournal journal;
  // Declared outside the try because remettre uses it too. It stays empty until the exchange has
  // been worked out.
  std::vector<std::uint32_t> changes;
  bool fait = false;
  // The grids told of every course concerned: those that are gone taken
  // off, the others shown as they now stand.
  const auto actualiser = [](std::vector<std::uint32_t> cours) {
    // std::unique removes only neighbouring duplicates, hence the sort: 7, 3, 7 becomes 3, 7 and
    // each course is refreshed once.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    for (const std::uint32_t c : cours) ActualiserCoursDansGrilles(c, C::ExisteCours(c));
  };
  // The pieces a split or a loss of rooms made share their course's
  // identifier.
  const auto pieces = [&] {
    std::vector<std::uint32_t> r;
    TGardePosition garde(C::Unite());
    C::Unite().Parcourir(0, [&] {
      const std::uint32_t id = C::Unite().Tampon()->IdentifiantCours;
      // Identifier 0 is passed over, otherwise courses without an identifier would be taken for
      // pieces of the two.
      if (id != 0 && (id == ca.IdentifiantCours || id == cb.IdentifiantCours))
        r.push_back(C::Unite().NumeroCourant());
      return false;
    });
    return r;
  };
  const auto remettre = [&] {
    // Read before the rollback: afterwards the pieces are no longer in the table and could not be
    // found, so the grids would not be told to take them off.
    std::vector<std::uint32_t> cours = pieces();
    journal.Annuler();
    cours.insert(cours.end(), changes.begin(), changes.end());
    cours.insert(cours.end(), avant.begin(), avant.end());
    actualiser(std::move(cours));
  };
  try {
    const std::uint32_t x = PreparerPourPermutation(a, w1, f1, sansSallesA);
    // The target is not touched when the source could not be prepared.
    const std::uint32_t y = x == 0 ? 0 : PreparerPourPermutation(b, w2, f2, sansSallesB);
    if (x == 0 || y == 0) {
      remettre();
      return Refuser("WinGrillPermutationImpossible");
    }
    // The engine reads the base as the splits left it.
    TPlacementManuel p;
    if (!p.Permuter(x, y, WinParametreUtilisateur::Parametres().NePasDeplacerVerrouilles)) {
      remettre();
      return Refuser("WinGrillPermutationImpossible");
    }
    // The children of both courses follow them, so they are not counted among the others moved
    // off.
    std::vector<std::uint32_t> sauf = Blocs::CoursFils(x);
    for (const std::uint32_t f : Blocs::CoursFils(y)) sauf.push_back(f);
    sauf.push_back(x);
    sauf.push_back(y);
    const std::vector<std::uint32_t> autres = p.CoursChanges(sauf);
    // Asked this late because the list is known only once the split courses have been tried. By
    // then the base has changed, so a no must go through remettre.
    if (!autres.empty() &&
        Demander(TitreDepositionnes("WinGrillCoursAutresCoursVontEtredepositionnes", autres.size()),
                 "WinGrillConfirmezPermutation", true) != mrYes) {
      remettre();
      return false;
    }
    // Every course the exchange moves, off the grids before and back after.
    changes = p.CoursChanges();
    ActualiserListeCoursDansGrilles(changes, false);
    // The engine has held the exchange on its own model until here; this call puts it in the base.
    if (!p.Ecrire()) {
      remettre();
      return Refuser("WinGrillPermutationImpossible");
    }
    // The decisions of the courses' teachers checked against their new
    // places, over the weeks each swapped.
    if (WinAbsence::Services.ActualiserAbsencesDuCours)
      for (const auto& [c, w] : {std::pair{x, w1}, std::pair{y, w2}})
        if (C::AllerAuCours(c))
          WinAbsence::Services.ActualiserAbsencesDuCours(w * C::Unite().Tampon()->DomaineCours);
    if (nouveauA) *nouveauA = x;
    if (nouveauB) *nouveauB = y;
    // Adds the pieces left in place by a split, which the engine did not move but which the grids
    // have to show.
    for (const std::uint32_t c : pieces()) changes.push_back(c);
    fait = true;
  } catch (...) {
    // The rollback and the refresh of the grids come first, then the exception goes on to the
    // caller.
    remettre();
    throw;
  }
  if (fait) {
    changes.insert(changes.end(), avant.begin(), avant.end());
    actualiser(std::move(changes));
  }
  // Both courses have new places, so the reasons kept from before the swap no longer hold.
  OublierEvaluation();
  return true;
}

void InitialiserEvaluation() {
  Crochets::Declarer("WinGrill::ServicesEvaluation", "zem_ui_grids", ServicesEvaluation,
                     {ZEM_CROCHET(TServicesEvaluation, GrilleDeTravail, "FicAffGrilleZoom"),
                      ZEM_CROCHET(TServicesEvaluation, GrillesAffichees, "FicAffGrilleZoom"),
                      ZEM_CROCHET(TServicesEvaluation, GrillePlanning, "FicAffPlanning"),
                      ZEM_CROCHET(TServicesEvaluation, OuvrirPlacerEtAmenager, "FicPlace")});
  // The hooks start empty, so a window has to set its own after this call. Until then the code
  // above takes its fallbacks, such as the false of PlacerEtAmenager.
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
  // Comes before the engine is destroyed, since Evaluation_ points to it.
  OublierEvaluation();
  Moteur_.reset();
  ServicesEvaluation = {};
}

}  // namespace zem::WinGrill

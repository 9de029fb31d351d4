/*
 * Deletes, unplaces, locks, unlocks and makes fixed or variable a set of courses, either the
 * selection or the extracted ones. Each operation counts its set into a TSituation, a question
 * function turns the counts into a TQuestion without writing anything, and Demander gives the
 * go-ahead. Traiter then runs a per-course action under one journal and takes everything back when
 * a write was refused. The actions work on the current course of the shared course unit, so a step
 * that moves it has to come back. EchecEcriture and EcritureRefusee carry a refused write from the
 * actions up to the journals.
 */
#include "ui/courses/WinEtatCours.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/ListeCoursOperations.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinAbsence.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursCreation.h"
#include "ui/courses/WinTraiterCours.h"
#include "ui/grids/WinGrill.h"
#include "ui/lists/WinTri.h"

namespace zem::WinEtatCours {

namespace {

namespace C = WinCours;
namespace A = WinAffCours;
using Traduction::Traduire;
using TListeCours = std::vector<std::uint32_t>;

// Several refusal sentences have no final stop because the code completes them: QuestionRetrait
// adds a stop or a count, and the lock and unlock questions add a count through Compte. A stop
// written here would land before the count.
const Traduction::TTexte TextesWinEtatCours[] = {
    {"WinAffCoursPeriodeActive", "Période active :"},
    {"WinAffCoursPeriodeCloturee", "Période clôturée :"},
    {"WinAffCoursPeriodesCloturees", "Périodes clôturées :"},
    {"WinAffCoursAttentionCoursFixe", "Attention : ce cours est fixe."},
    {"WinAffCoursAttentionCoursFixes", "Attention : certains de ces cours sont fixes."},
    {"WinAffCoursAucunCoursModifie", "Aucun cours n'a été modifié."},
    // Deletion.
    {"WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes",
     "Les cours verrouillés ne peuvent pas être supprimés"},
    {"WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreSupprimes",
     "Les cours verrouillés ou clôturés ne peuvent pas être supprimés"},
    {"WinAffCoursCoursCloturesNePeuventPasEtreSupprimes",
     "Les cours clôturés ne peuvent pas être supprimés"},
    {"WinAffCoursConfirmezLaSuppression", "Confirmez-vous la suppression ?"},
    {"WinAffCoursConfirmezLaSuppressionDesAutres",
     "Confirmez-vous la suppression des autres cours ?"},
    {"WinAffCoursConfirmezLaSuppressionDesAutresSurLaPeriodeActive",
     "Confirmez-vous la suppression des autres cours sur la période active ?"},
    {"WinAffCoursLeCoursEstSupprimeSurPeriodeActiveEtResteInchangeEnDehors",
     "Le cours sera supprimé sur la période active et restera inchangé en dehors."},
    {"WinAffCoursLesCoursSontSupprimesSurPeriodeActiveEtRestentInchangesEnDehors",
     "Les cours seront supprimés sur la période active et resteront inchangés en dehors."},
    {"WinAffCoursConfirmezLaSuppressionDesAutresSurPeriodesNonCloturees",
     "Confirmez-vous la suppression des autres cours sur les périodes non clôturées ?"},
    {"WinAffCoursLeCoursEstSupprimeUniquementSurPeriodesNonCloturees",
     "Le cours sera supprimé sur les périodes non clôturées uniquement."},
    {"WinAffCoursLesCoursSontSupprimesUniquementSurPeriodesNonCloturees",
     "Les cours seront supprimés sur les périodes non clôturées uniquement."},
    // Unplacing.
    {"WinAffCoursCoursVerrouillesNePeuventPasEtreDepositionnes",
     "Les cours verrouillés ne peuvent pas être dépositionnés"},
    {"WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreDepositionnes",
     "Les cours verrouillés ou clôturés ne peuvent pas être dépositionnés"},
    {"WinAffCoursCoursCloturesNePeuventPasEtreDepositionnes",
     "Les cours clôturés ne peuvent pas être dépositionnés"},
    {"WinAffCoursConfirmezLeDepositionnement", "Confirmez-vous le dépositionnement ?"},
    {"WinAffCoursConfirmezLeDepositionnementDesAutres",
     "Confirmez-vous le dépositionnement des autres cours ?"},
    {"WinAffCoursConfirmezLeDepositionnementDesAutresSurLaPeriodeActive",
     "Confirmez-vous le dépositionnement des autres cours sur la période active ?"},
    {"WinAffCoursLeCoursEstDepositionneSurPeriodeActive",
     "Le cours sera dépositionné sur la période active uniquement."},
    {"WinAffCoursLesCoursSontDepositionnesSurPeriodeActive",
     "Les cours seront dépositionnés sur la période active uniquement."},
    {"WinAffCoursConfirmezLeDepositionnementDesAutresSurPeriodesNonCloturees",
     "Confirmez-vous le dépositionnement des autres cours sur les périodes non clôturées ?"},
    {"WinAffCoursLeCoursEstDepositionneUniquementSurPeriodesNonCloturees",
     "Le cours sera dépositionné sur les périodes non clôturées uniquement."},
    {"WinAffCoursLesCoursSontDepositionnesUniquementSurPeriodesNonCloturees",
     "Les cours seront dépositionnés sur les périodes non clôturées uniquement."},
    // Locks.
    {"WinAffCoursCoursNonPlace", "Cours non placé"},
    {"WinAffCoursCoursNonPlaces", "Cours non placés"},
    {"WinAffCoursVerrouillageAMemePlaceImpossible",
     "Le verrouillage à la même place est impossible."},
    {"WinAffCoursVerrouillageToujoursPlaceImpossible",
     "Le verrouillage « toujours placé » est impossible."},
    {"WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre",
     "Le verrou d'un cours ne peut pas être différent d'une période à l'autre."},
    {"WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDuCours",
     "Confirmez-vous le verrouillage à la même place sur toutes les périodes du cours ?"},
    {"WinAffCoursConfirmezVerrouillageMemePlaceDeCeCours",
     "Confirmez-vous le verrouillage à la même place de ce cours ?"},
    {"WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesAMemePlace",
     "Les cours non placés ne peuvent pas être verrouillés à la même place"},
    {"WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCoursSurToutesLeursPeriodes",
     "Confirmez-vous le verrouillage à la même place des autres cours sur toutes leurs périodes ?"},
    {"WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDesCours",
     "Confirmez-vous le verrouillage à la même place sur toutes les périodes des cours ?"},
    {"WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCours",
     "Confirmez-vous le verrouillage à la même place des autres cours ?"},
    {"WinAffCoursConfirmezVerrouillageAMemePlaceDeTouteLaSelection",
     "Confirmez-vous le verrouillage à la même place de toute la sélection ?"},
    {"WinAffCoursConfirmezVerrouillageAMemePlaceDesCoursExtraits",
     "Confirmez-vous le verrouillage à la même place de tous les cours extraits ?"},
    {"WinAffCoursDoiventEtreDeverrouillesPourPourvoirEtreVerrouillesToujoursPlaces",
     "Les cours verrouillés à la même place doivent être déverrouillés pour pouvoir être "
     "verrouillés « toujours placés »"},
    {"WinAffCoursConfirmezVerrouillageToujoursPlaceDeCeCours",
     "Confirmez-vous le verrouillage « toujours placé » de ce cours ?"},
    {"WinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDuCours",
     "Confirmez-vous le verrouillage « toujours placé » sur toutes les périodes du cours ?"},
    {"WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesToujoursPlace",
     "Les cours non placés ne peuvent pas être verrouillés « toujours placés »"},
    {"WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCoursSurToutesLeursPeriodes",
     "Confirmez-vous le verrouillage « toujours placé » des autres cours sur toutes leurs "
     "périodes ?"},
    {"WinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDesCours",
     "Confirmez-vous le verrouillage « toujours placé » sur toutes les périodes des cours ?"},
    {"WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCours",
     "Confirmez-vous le verrouillage « toujours placé » des autres cours ?"},
    {"WinAffCoursConfirmezVerrouillageToujoursPlaceDeTouteLaSelection",
     "Confirmez-vous le verrouillage « toujours placé » de toute la sélection ?"},
    {"WinAffCoursConfirmezVerrouillageToujoursPlaceDesCoursExtraits",
     "Confirmez-vous le verrouillage « toujours placé » de tous les cours extraits ?"},
    // Unlocks.
    {"WinAffCoursConfirmezDeverrouillageDeCeCours", "Confirmez-vous le déverrouillage de ce cours ?"},
    {"WinAffCoursDeverrouillageToutePeriodesDuCours",
     "Confirmez-vous le déverrouillage sur toutes les périodes du cours ?"},
    {"WinAffCoursDeverrouillageImpossible", "Déverrouillage impossible"},
    {"WinAffCoursCoursPasVerrouilleToujoursPlace",
     "Ce cours n'est pas verrouillé « toujours placé »."},
    {"WinAffCoursCeCoursNEstPasVerrouilleAMemePlace",
     "Ce cours n'est pas verrouillé à la même place."},
    {"WinAffCoursCoursPasVerrouille", "Ce cours n'est pas verrouillé."},
    {"WinAffCoursCesCoursNeSontPasVerrouillesToujoursPlaces",
     "Ces cours ne sont pas verrouillés « toujours placés »."},
    {"WinAffCoursCesCoursNeSontPasVerrouillesALaMemePlace",
     "Ces cours ne sont pas verrouillés à la même place."},
    {"WinAffCoursCoursNeSontPasVerrouilles", "Ces cours ne sont pas verrouillés."},
    {"WinAffCoursSeulsCoursVerrouillesSerontDeverrouilles",
     "Seuls les cours verrouillés « toujours placés » seront déverrouillés"},
    {"WinAffCoursSeulsCoursVerrouillesRougeSerontDeverrouilles",
     "Seuls les cours verrouillés à la même place seront déverrouillés"},
    {"WinAffCoursConfirmezDeverrouillageTouteLaSelection",
     "Confirmez-vous le déverrouillage de toute la sélection ?"},
    {"WinAffCoursConfirmezDeverrouillageCoursExtraits",
     "Confirmez-vous le déverrouillage de tous les cours extraits ?"},
    {"WinAffCoursConfirmezVousDeverrouillageDesAutresCoursSurToutesPeriodes",
     "Confirmez-vous le déverrouillage des autres cours sur toutes leurs périodes ?"},
    {"WinAffCoursConfirmezVousDeverrouillageSurToutesPeriodes",
     "Confirmez-vous le déverrouillage sur toutes les périodes des cours ?"},
    // Fixed or variable.
    {"WinAffCoursVariabiliteNePeutEtreDifferentPeriodeALAutre",
     "Un cours ne peut pas être fixe sur une période et variable sur une autre."},
    {"WinAffCoursConfirmezModificationToutesPeriodesCours",
     "Confirmez-vous la modification sur toutes les périodes du cours ?"},
    {"WinAffCoursConfirmezModificationTouteLaSelection",
     "Confirmez-vous la modification de toute la sélection ?"},
    {"WinAffCoursConfirmezModificationCoursExtraits",
     "Confirmez-vous la modification de tous les cours extraits ?"},
    {"WinAffCoursConfirmezModificationToutesPeriodesDesCoursSelectionnes",
     "Confirmez-vous la modification sur toutes les périodes des cours sélectionnés ?"},
    {"WinAffCoursConfirmezModificationToutesPeriodesDesCoursExtraits",
     "Confirmez-vous la modification sur toutes les périodes des cours extraits ?"},
    {"WinEtatCoursNonEcrit",
     "La modification n'a pas pu être enregistrée : la base est restée telle qu'elle était."},
};

// A plain pointer, so a concatenation with it needs a std::string on the other side.
constexpr const char* Ligne = "\r\n";

std::string T(const char* cle) { return Traduire(cle); }
// Compte(2, 5) gives " (2/5)"; the leading space is included, so it is appended straight to a
// sentence.
std::string Compte(std::int32_t x, std::int32_t n) {
  return " (" + std::to_string(x) + "/" + std::to_string(n) + ")";
}
std::string TitrePeriode(const TSituation& s) { return T("WinAffCoursPeriodeActive") + " " + s.NomPeriode; }
// The plural follows the number of closed periods, not the number of courses.
std::string TitreCloturees(const TSituation& s) {
  return T(s.PeriodesCloturees > 1 ? "WinAffCoursPeriodesCloturees" : "WinAffCoursPeriodeCloturee") +
         " " + s.NomsCloturees;
}
// Appends a second line to the title, so the title must be set before the call. The plural depends
// on N, the whole set, and not on F: one fixed course among three still gives the plural sentence.
void LigneFixes(const TSituation& s, TQuestion& q) {
  if (s.F > 0)
    q.Titre += Ligne + T(s.N > 1 ? "WinAffCoursAttentionCoursFixes" : "WinAffCoursAttentionCoursFixe");
}
// Force is set, so a refusal built here does not depend on the user's confirmation option. A
// refusal that has to follow the option is built by hand, as QuestionVariabilite does for an empty
// set.
TQuestion Refus(std::string titre, std::string texte) {
  return {TQuestion::Refus, true, std::move(titre), std::move(texte)};
}

// The deletion and the unplacing share their frame; only their texts differ.
struct TCles {
  // Chosen when the locked courses account for all the refused ones.
  const char* Verrouilles;
  // Chosen when some of the refused courses are locked and others were refused for another reason.
  const char* VerrouillesOuClotures;
  // Chosen when no refused course was counted as locked.
  const char* Clotures;
  // The bare question, used alone or as the last line under a sentence about the period.
  const char* Confirmez;
  // Follows the count of refused courses when the rest can still be treated.
  const char* DesAutres;
  const char* DesAutresPeriodeActive;
  // Singular form, for a set of exactly one course; the next key serves the larger sets.
  const char* LeCoursPeriodeActive;
  const char* LesCoursPeriodeActive;
  const char* DesAutresNonCloturees;
  const char* LeCoursNonCloturees;
  const char* LesCoursNonCloturees;
};

// The keys are matched to the fields of TCles by position. All the fields have the same type, so
// two entries swapped here would compile and show the wrong sentence.
const TCles ClesSuppression = {
    "WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes",
    "WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreSupprimes",
    "WinAffCoursCoursCloturesNePeuventPasEtreSupprimes",
    "WinAffCoursConfirmezLaSuppression",
    "WinAffCoursConfirmezLaSuppressionDesAutres",
    "WinAffCoursConfirmezLaSuppressionDesAutresSurLaPeriodeActive",
    "WinAffCoursLeCoursEstSupprimeSurPeriodeActiveEtResteInchangeEnDehors",
    "WinAffCoursLesCoursSontSupprimesSurPeriodeActiveEtRestentInchangesEnDehors",
    "WinAffCoursConfirmezLaSuppressionDesAutresSurPeriodesNonCloturees",
    "WinAffCoursLeCoursEstSupprimeUniquementSurPeriodesNonCloturees",
    "WinAffCoursLesCoursSontSupprimesUniquementSurPeriodesNonCloturees",
};
const TCles ClesDepositionnement = {
    "WinAffCoursCoursVerrouillesNePeuventPasEtreDepositionnes",
    "WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreDepositionnes",
    "WinAffCoursCoursCloturesNePeuventPasEtreDepositionnes",
    "WinAffCoursConfirmezLeDepositionnement",
    "WinAffCoursConfirmezLeDepositionnementDesAutres",
    "WinAffCoursConfirmezLeDepositionnementDesAutresSurLaPeriodeActive",
    "WinAffCoursLeCoursEstDepositionneSurPeriodeActive",
    "WinAffCoursLesCoursSontDepositionnesSurPeriodeActive",
    "WinAffCoursConfirmezLeDepositionnementDesAutresSurPeriodesNonCloturees",
    "WinAffCoursLeCoursEstDepositionneUniquementSurPeriodesNonCloturees",
    "WinAffCoursLesCoursSontDepositionnesUniquementSurPeriodesNonCloturees",
};

// M is what can still be treated out of the N courses asked for, and V the locked ones among the
// refused. The text is built from the refusal sentence, when there is one, followed by the
// question that fits the period.
TQuestion QuestionRetrait(const TCles& k, const TSituation& s) {
  if (s.M == 0) {
    if (s.N == 0) return {};
    // With N = 3 and nothing left to treat, V = 3 blames the locks alone, V = 1 gives the mixed
    // sentence and V = 0 blames the closed periods alone.
    const char* cle = s.N == s.V ? k.Verrouilles : s.V > 0 ? k.VerrouillesOuClotures : k.Clotures;
    return Refus("", T(cle) + ".");
  }
  TQuestion q{TQuestion::Question, false, "", ""};
  std::string texte;
  if (s.M < s.N) {
    // With N = 6, M = 3 and V = 2, three courses are refused but only two are locked, so the mixed
    // sentence is followed by " ( 3 / 6 ).". With M = 4 and V = 2 the locks explain everything and
    // the count is " ( 2 / 6 ).".
    const std::int32_t r = s.N - s.M;
    const char* cle = s.V == r ? k.Verrouilles : s.V > 0 ? k.VerrouillesOuClotures : k.Clotures;
    const std::int32_t x = s.V == r ? s.V : r;
    texte = T(cle) + " ( " + std::to_string(x) + " / " + std::to_string(s.N) + " ).";
  }
  if (!s.AnneeComplete && s.DansPeriode) {
    // The courses lie within the displayed period, so no weeks outside it need explaining and the
    // short question is enough.
    q.Texte = texte.empty() ? T(k.Confirmez) : texte + Ligne + T(k.DesAutres);
  } else if (!s.AnneeComplete) {
    // The courses go beyond the displayed period and only part of their weeks will change. This is
    // asked whatever the option says, with the period named in the title.
    q.Force = true;
    q.Titre = TitrePeriode(s);
    q.Texte = s.M < s.N ? texte + Ligne + T(k.DesAutresPeriodeActive)
                        : T(s.N == 1 ? k.LeCoursPeriodeActive : k.LesCoursPeriodeActive) + Ligne +
                              T(k.Confirmez);
    LigneFixes(s, q);
  } else if (s.AvecCloturees) {
    // The whole year is displayed but the courses have closed weeks, which will be left alone; the
    // title names those periods.
    q.Force = true;
    q.Titre = TitreCloturees(s);
    q.Texte = s.M < s.N ? texte + Ligne + T(k.DesAutresNonCloturees)
                        : T(s.N < 2 ? k.LeCoursNonCloturees : k.LesCoursNonCloturees) + Ligne +
                              T(k.Confirmez);
    LigneFixes(s, q);
  } else {
    q.Texte = s.M == s.N ? T(k.Confirmez) : texte + Ligne + T(k.DesAutres);
  }
  // A partial operation is asked about even with the option off, since it touches fewer courses
  // than the user chose.
  if (s.M < s.N) q.Force = true;
  return q;
}

}  // namespace

// ---- The questions

TQuestion QuestionSuppression(const TSituation& s) {
  TQuestion q = QuestionRetrait(ClesSuppression, s);
  // A deletion is always asked.
  if (q.Genre == TQuestion::Question) q.Force = true;
  return q;
}

// Unlike a deletion, an unplacing that meets no refusal and no period limit keeps Force false, so
// the option and the caller's confirmer decide whether it is asked.
TQuestion QuestionDepositionnement(const TSituation& s) {
  return QuestionRetrait(ClesDepositionnement, s);
}

namespace {

// The two locks share their frame; only their texts differ, and the lock
// always placed also refuses the courses locked at the same place.
struct TClesVerrou {
  // Text of the refusal for courses that are not placed; the title carries the reason.
  const char* Impossible;
  // Question for a single course that goes beyond the displayed period: the lock will hold on all
  // its periods.
  const char* ToutesPeriodesDuCours;
  const char* DeCeCours;
  // Completed by the count of unplaced courses over the whole set.
  const char* NonPlaces;
  // The version for several courses when some are refused and the others go beyond the displayed
  // period.
  const char* DesAutresToutesPeriodes;
  const char* ToutesPeriodesDesCours;
  const char* DesAutres;
  // Chosen when the set comes from the selection; the next key is for the extracted courses.
  const char* TouteLaSelection;
  const char* Extraits;
};

const TClesVerrou ClesMemePlace = {
    "WinAffCoursVerrouillageAMemePlaceImpossible",
    "WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDuCours",
    "WinAffCoursConfirmezVerrouillageMemePlaceDeCeCours",
    "WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesAMemePlace",
    "WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCoursSurToutesLeursPeriodes",
    "WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDesCours",
    "WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCours",
    "WinAffCoursConfirmezVerrouillageAMemePlaceDeTouteLaSelection",
    "WinAffCoursConfirmezVerrouillageAMemePlaceDesCoursExtraits",
};
const TClesVerrou ClesToujoursPlace = {
    "WinAffCoursVerrouillageToujoursPlaceImpossible",
    "WinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDuCours",
    "WinAffCoursConfirmezVerrouillageToujoursPlaceDeCeCours",
    "WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesToujoursPlace",
    "WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCoursSurToutesLeursPeriodes",
    "WinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDesCours",
    "WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCours",
    "WinAffCoursConfirmezVerrouillageToujoursPlaceDeTouteLaSelection",
    "WinAffCoursConfirmezVerrouillageToujoursPlaceDesCoursExtraits",
};

// N counts the whole set and M the courses not yet in the target state; U and L are counted among
// those M. The counts shown to the user are nevertheless given over N.
TQuestion QuestionVerrouillage(const TClesVerrou& k, const TSituation& s, bool toujours) {
  // An empty set is run without a question, which leaves Traiter an empty list. A set whose
  // courses all have the lock already is told apart by the next test.
  if (s.N == 0) return {TQuestion::Executer, false, "", ""};
  if (s.M == 0) return {};
  // True when the courses go beyond the displayed period. A lock cannot differ from one period to
  // another, so the question must then warn that every period of the course is concerned.
  const bool hors = !s.AnneeComplete && !s.DansPeriode;
  const std::string verrou = T("WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre");
  const std::string deverrouiller =
      T("WinAffCoursDoiventEtreDeverrouillesPourPourvoirEtreVerrouillesToujoursPlaces");
  // The courses locked the other way are refused by the lock always placed only.
  const std::int32_t autres = toujours ? s.L : 0;
  TQuestion q{TQuestion::Question, false, "", ""};
  if (s.N == 1) {
    // With a single course that is not yet locked, U and autres are each 0 or 1, so these two
    // tests cover every refusal.
    if (s.U == 1) return Refus(T("WinAffCoursCoursNonPlace"), T(k.Impossible));
    if (autres == 1) return Refus("", deverrouiller);
    if (hors) {
      q.Force = true;
      q.Titre = TitrePeriode(s);
      q.Texte = verrou + Ligne + T(k.ToutesPeriodesDuCours);
    } else {
      q.Texte = T(k.DeCeCours);
    }
    return q;
  }
  // The comparison is with M, not N, because the courses already locked have been left out: with N
  // = 5, two already locked and three unplaced, M = U = 3 and there is nothing to lock.
  if (s.M == s.U) return Refus(T("WinAffCoursCoursNonPlaces"), T(k.Impossible));
  std::string texte;
  if (s.U > 0) texte = T(k.NonPlaces) + Compte(s.U, s.N);
  // The line break is added only when the sentence on unplaced courses comes first.
  if (autres > 0) texte += (texte.empty() ? "" : Ligne) + deverrouiller + Compte(autres, s.N);
  // With N = 6, M = 3, U = 2 and autres = 1, no course is left to lock, so both sentences are
  // shown as a refusal, counted (2/6) and (1/6). The lock at the same place needs no such test,
  // since its autres is 0 and the case M == U is already settled.
  if (toujours && s.M == s.U + autres) return Refus("", texte);
  const bool refuses = s.U > 0 || autres > 0;
  if (hors) {
    q.Force = true;
    q.Titre = TitrePeriode(s);
    // Refusals come first, then the reason for widening to all periods, then the question.
    q.Texte = refuses ? texte + Ligne + verrou + Ligne + T(k.DesAutresToutesPeriodes)
                      : verrou + Ligne + T(k.ToutesPeriodesDesCours);
  } else {
    q.Texte = refuses ? texte + Ligne + T(k.DesAutres)
                      : T(s.SurSelection ? k.TouteLaSelection : k.Extraits);
  }
  return q;
}

}  // namespace

// Courses locked always placed are accepted here without a remark: this lock replaces the other
// one.
TQuestion QuestionVerrouillageMemePlace(const TSituation& s) {
  return QuestionVerrouillage(ClesMemePlace, s, false);
}

TQuestion QuestionVerrouillageToujoursPlace(const TSituation& s) {
  return QuestionVerrouillage(ClesToujoursPlace, s, true);
}

// K counts the courses that have the lock to remove and L those that have the other lock; courses
// with neither are in N only.
TQuestion QuestionDeverrouillage(const TSituation& s, bool toujours) {
  if (s.N == 0) return Refus("", T("WinAffCoursAucunCoursModifie"));
  const bool hors = !s.AnneeComplete && !s.DansPeriode;
  const std::string verrou = T("WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre");
  const std::string impossible = T("WinAffCoursDeverrouillageImpossible");
  TQuestion q{TQuestion::Question, false, "", ""};
  if (s.N == 1) {
    if (s.K == 1) {
      if (hors) {
        q.Force = true;
        q.Titre = TitrePeriode(s);
        q.Texte = verrou + Ligne + T("WinAffCoursDeverrouillageToutePeriodesDuCours");
      } else {
        q.Texte = T("WinAffCoursConfirmezDeverrouillageDeCeCours");
      }
      return q;
    }
    // A course that has the other lock gets a sentence about the lock asked for; a course with no
    // lock gets the general one.
    return Refus(impossible, T(s.L == 1 ? (toujours ? "WinAffCoursCoursPasVerrouilleToujoursPlace"
                                                    : "WinAffCoursCeCoursNEstPasVerrouilleAMemePlace")
                                        : "WinAffCoursCoursPasVerrouille"));
  }
  // Every course has the other lock, so the refusal names the lock that is missing. A mix of the
  // other lock and no lock falls to the next test, with the general sentence.
  if (s.L == s.N)
    return Refus(impossible, T(toujours ? "WinAffCoursCesCoursNeSontPasVerrouillesToujoursPlaces"
                                        : "WinAffCoursCesCoursNeSontPasVerrouillesALaMemePlace"));
  if (s.K == 0) return Refus(impossible, T("WinAffCoursCoursNeSontPasVerrouilles"));
  if (s.K < s.N) {
    q.Force = true;
    // With K = 2 and N = 5 the sentence ends in " (2/5) ?", so it is already a complete question.
    q.Texte = T(toujours ? "WinAffCoursSeulsCoursVerrouillesSerontDeverrouilles"
                         : "WinAffCoursSeulsCoursVerrouillesRougeSerontDeverrouilles") +
              Compte(s.K, s.N) + " ?";
  }
  if (!hors) {
    // When K < N the text built above is kept as it is.
    if (s.K == s.N)
      q.Texte = T(s.SurSelection ? "WinAffCoursConfirmezDeverrouillageTouteLaSelection"
                                 : "WinAffCoursConfirmezDeverrouillageCoursExtraits");
  } else {
    q.Force = true;
    q.Titre = TitrePeriode(s);
    // For a partial unlock, the counted sentence becomes the first line and the question bears on
    // the other courses.
    q.Texte = s.K < s.N ? q.Texte + Ligne + verrou + Ligne +
                              T("WinAffCoursConfirmezVousDeverrouillageDesAutresCoursSurToutesPeriodes")
                        : verrou + Ligne + T("WinAffCoursConfirmezVousDeverrouillageSurToutesPeriodes");
  }
  return q;
}

// Fixed or variable is a property of the course on all its periods, so the only choices are
// whether to warn about the periods and which wording fits the set.
TQuestion QuestionVariabilite(const TSituation& s) {
  // Force is false, so the message about an empty set follows the user's option, unlike the one in
  // QuestionDeverrouillage.
  if (s.N == 0) return {TQuestion::Refus, false, "", T("WinAffCoursAucunCoursModifie")};
  const bool hors = !s.AnneeComplete && !s.DansPeriode;
  const std::string variabilite = T("WinAffCoursVariabiliteNePeutEtreDifferentPeriodeALAutre");
  // Force is true from the start: a change to several courses, or one reaching beyond the
  // displayed period, is asked whatever the option.
  TQuestion q{TQuestion::Question, true, "", ""};
  if (s.N == 1) {
    // A single course within the displayed period is changed without a question.
    if (!hors) return {TQuestion::Executer, false, "", ""};
    q.Titre = TitrePeriode(s);
    q.Texte = variabilite + Ligne + T("WinAffCoursConfirmezModificationToutesPeriodesCours");
    return q;
  }
  if (!hors) {
    q.Texte = T(s.SurSelection ? "WinAffCoursConfirmezModificationTouteLaSelection"
                               : "WinAffCoursConfirmezModificationCoursExtraits");
  } else {
    q.Titre = TitrePeriode(s);
    q.Texte = variabilite + Ligne +
              T(s.SurSelection ? "WinAffCoursConfirmezModificationToutesPeriodesDesCoursSelectionnes"
                               : "WinAffCoursConfirmezModificationToutesPeriodesDesCoursExtraits");
  }
  return q;
}

// ---- The operations

bool OptionConfirmation() { return WinParametreUtilisateur::Parametres().Confirmer; }

// Turns a question into a go-ahead. A refusal is told and gives false, so callers need only test
// the result.
bool Demander(const TQuestion& q, bool confirmer) {
  switch (q.Genre) {
    case TQuestion::Rien:
      return false;
    case TQuestion::Executer:
      return true;
    case TQuestion::Refus:
      // The caller's confirmer plays no part here: a refusal without Force depends on the option
      // alone.
      VclDialogue::AfficherMessage(q.Force || OptionConfirmation(), q.Texte, q.Titre, gmInformation,
                                   BoutonsDeValeur(1u << mdbOk));
      return false;
    case TQuestion::Question:
      // Only an explicit yes is a go-ahead; any other result gives false. Without Force, both the
      // caller and the option must want the question.
      return VclDialogue::AfficherMessage(q.Force || (confirmer && OptionConfirmation()), q.Texte,
                                          q.Titre, gmConfirmation,
                                          BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
  }
  return false;
}

// Fills the period fields only; the counts belong to the caller. The answers depend on the list
// passed, so SansRefuses and Verrouiller call it with the courses left after filtering, not with
// the whole set.
void SituationPeriode(const TListeCours& s, TSituation& x) {
  x.AnneeComplete = A::AnneeComplete();
  x.DansPeriode = A::CoursDansPeriodeAffichee(s);
  x.AvecCloturees = A::CoursAvecSemainesCloturees(s);
  x.PeriodesCloturees = static_cast<std::int32_t>(A::PeriodesDesCours(s).size());
  x.NomPeriode = WinPeriode::LibellePeriode(A::PeriodeAffichee());
  x.NomsCloturees = A::LibellePeriodesDesCours(s);
}

// The set of an operation: the selection, or every extracted teaching
// course of the displayed period that is not a child course.
TListeCours Ensemble(bool surSelection) {
  if (surSelection) return A::CopierSelectionCours();
  TListeCours r;
  auto& u = C::Unite();
  if (!u.Handle()) return r;
  // The walk moves the current course, and the guard is there to put the position back when the
  // function returns.
  TGardePosition garde(u);
  u.Parcourir(0, [&] {
    TCours k{};
    const std::uint32_t c = u.NumeroCourant();
    // The same test as Modifiable, plus two display conditions: the course is extracted and lies
    // in the current domain.
    if (u.CopierArticle(c, &k) && k.StatutCours == C::Enseignement && k.Parente != C::CoursFils &&
        k.EstExtrait && k.DansDomaine)
      r.push_back(c);
    return false;
  });
  return r;
}

namespace {

// A snapshot of the current course, zeroed when the copy fails. Later writes do not show in it, so
// the actions call it again after a split or a move.
TCours Lire() {
  TCours k{};
  C::Unite().CopierArticle(C::Unite().NumeroCourant(), &k);
  return k;
}

// The actions repeat this test on each course, so they do not rely on how the set was built.
bool Modifiable(const TCours& k) { return k.StatutCours == C::Enseignement && k.Parente != C::CoursFils; }

// A write of the processing under way was refused: the whole operation is
// taken back.
bool EchecEcriture = false;
// Passes the result through so that it can be tested in place. The failure stays recorded even if
// the caller ignores it, and only Traiter clears it.
bool Ecrit(bool fait) {
  if (!fait) EchecEcriture = true;
  return fait;
}

// The current course and its children take the state.
void DonnerEtat(std::uint8_t etat) {
  const std::uint32_t c = C::Unite().NumeroCourant();
  Ecrit(C::ModifierEtatCoursCourant(etat));
  // The walk makes each child current in turn, which is why the father's number is kept and
  // returned to at the end.
  C::ParcourirCoursFilsParIndex(c, [etat] {
    Ecrit(C::ModifierEtatCoursCourant(etat));
    return false;
  });
  C::Unite().AllerA(c);
}

// The current course taken off the grid on the weeks.
void Deplacer(const TypeDomaineHebdomadaire& semaines) {
  // The extraction flag and the period are passed back as they were; only the place and the weeks
  // given change.
  const TCours d = Lire();
  C::PlacerCoursCourant(C::NonPlace, d.EstExtrait, semaines, d.Periode, C::PlaceNonPlace());
  C::Unite().AllerA(C::Unite().NumeroCourant());
  // The state read back from the record tells whether the move took effect.
  Ecrit(Lire().Etat == C::NonPlace);
}

// The current course split on its open weeks of the displayed period: the
// weeks outside stay on a copy.
void ScinderSurSemainesOuvertes() {
  const TypeDomaineHebdomadaire w = C::SemainesOuvertesCoursCourant();
  // When the course cannot be split on these weeks it stays whole, and the caller's change then
  // applies to the whole course.
  if (WinAffDomaine::EstCoursCourantScindable(w)) WinAffDomaine::ScinderCoursCourant(w);
}

// The course list ordered by its state column: the keys that read it are
// computed again for the course changed (its children take them).
void CalculerClesEtat() {
  const std::array<std::uint8_t, 2> colonnes = WinTri::Etat().ColonnesCours;
  // One bit per sort column: 2 for the first and 4 for the second, so 6 when both sort by state.
  // With neither, there is nothing to compute again.
  std::uint8_t cles = 0;
  if (colonnes[0] == WinTri::ColonneTriEtat) cles |= 2;
  if (colonnes[1] == WinTri::ColonneTriEtat) cles |= 4;
  if (cles == 0) return;
  const std::uint32_t c = C::Unite().NumeroCourant();
  WinTri::CalculerClesTriCours(cles);
  // Computing the keys may leave another course current, and the callers go on working on this
  // one.
  C::Unite().AllerA(c);
}

void Compacter() {
  const std::uint32_t c = C::Unite().NumeroCourant();
  WinCompactageCours::CompacterCoursCourant();
  if (!C::Unite().AllerA(c)) return;
}

// Runs the processing under one journal; false, the base as it was and the
// user told, when a write was refused. The week sets of the displayed
// period are widened to the whole year for the operations that change a
// course on all its periods.
bool EcritureRefusee = false;

// The week sets are shared by the whole program, so they are saved here and restored on both
// outcomes. The result is true when no write was refused, even if the action changed no course.
bool Traiter(WinTraiterCours::TTraitement t, bool touteLAnnee) {
  const auto domaines = WinDomaine::DomainesCourants;
  if (touteLAnnee) {
    WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
    // The treatment is a copy passed by value, so this change does not reach the caller's one.
    t.SansRetraitHorsPeriode = true;
  }
  bool ecrit = true;
  TListeCours s;
  {
    // The journal lives only in this block, so it is closed before the occupations are recomputed
    // and before a message box waits for the user.
    Xi::TJournal journal;
    EchecEcriture = false;
    s = WinTraiterCours::TraiterCours(t);
    // Two sources are checked: the failures the actions reported through Ecrit, and the refusals
    // the journal saw itself.
    if (EchecEcriture || journal.ChangementRefuse()) {
      journal.Annuler();
      ecrit = false;
    }
  }
  WinDomaine::DomainesCourants = domaines;
  // Done after a cancellation too, since the occupations must match the base as it now stands.
  WinRubri::CalculerOccupationsSelection(WinRubri::SelectionCourante());
  // The rooms' free places changed with the courses.
  WinMAJRessource::MarquerRessourcesDuGenre(TGenreRessource::Salle);
  if (!ecrit) {
    // Tells ModifierEtatCours that the false result comes from a refused write and not from a user
    // who declined.
    EcritureRefusee = true;
    // The actions may already have changed the grids, so the courses treated are shown again from
    // the restored base.
    WinGrill::ActualiserListeCoursDansGrilles(s, true);
    VclDialogue::AfficherMessage(true, T("WinEtatCoursNonEcrit"), "", gmMessage,
                                 BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  return true;
}

// SurSelection is true even for the extracted courses: the caller has already built the list, and
// it is passed as it stands.
WinTraiterCours::TTraitement Traitement(const TListeCours& cours, std::function<bool()> action) {
  WinTraiterCours::TTraitement t;
  t.Action = std::move(action);
  t.SurSelection = true;
  t.Cours = cours;
  t.ExtraitsSeulement = true;
  t.Semaines = A::DomaineAffichage();
  return t;
}

// The deletion of one course: split on its open weeks first, so that a copy
// keeps the weeks outside them; that copy, when there is one, is what the
// selection shows afterwards.
bool SupprimerCoursDeSelection() {
  auto& u = C::Unite();
  const TCours k = Lire();
  // Locked courses and children are left alone here as well, although the set was filtered
  // beforehand.
  if (k.StatutCours != C::Enseignement || k.Etat == C::Impose || k.Etat == C::ToujoursPose ||
      k.Parente == C::CoursFils)
    return false;
  const std::uint32_t c = u.NumeroCourant();
  std::vector<std::uint32_t> avant;
  // The numbers sharing the identifier are noted before the split, as that is how the new copy is
  // recognised afterwards.
  C::ParcourirCoursDeMemeIdentifiant([&] { avant.push_back(u.NumeroCourant()); return false; }, false);
  ScinderSurSemainesOuvertes();
  u.AllerA(c);
  std::vector<std::uint32_t> copies;
  C::ParcourirCoursDeMemeIdentifiant(
      [&] {
        // If the walk gave {12} before the split and {12, 31} after it, copies holds 31 alone.
        if (std::find(avant.begin(), avant.end(), u.NumeroCourant()) == avant.end())
          copies.push_back(u.NumeroCourant());
        return false;
      },
      false);
  u.AllerA(c);
  // The course leaves the selection and the grids first, while it still has its place; the next
  // step takes that place away.
  WinRubri::RetirerCoursDeSelection(c, false, WinRubri::SelectionCourante(), A::DomaineAffichage());
  WinGrill::ActualiserCoursDansGrilles(c, false);
  // The weeks are read again because the split may have reduced them since k was copied.
  Deplacer(Lire().DomainePotentiel);
  // Its links go through the course list's removal over all its weeks, so
  // that their precisions, the priorities of the room groups it leaves and
  // its imported correspondence follow.
  A::RetirerSemainesDesRessourcesCoursCourant(Lire().DomainePotentiel);
  // On a refusal the failure is recorded, and Traiter takes back the split and the move with the
  // rest.
  if (!Ecrit(C::SupprimerCours(c, false))) return false;
  // Every resource that held it is shown again.
  WinMAJRessource::MarquerToutesRessources();
  // True only with exactly one copy, which is then the current course. With none there is nothing
  // left to show.
  if (copies.size() == 1 && u.AllerA(copies.front())) return true;
  return false;
}

// Accepts failed and placed courses only. A failed course holds no place, so changing its state is
// enough; a placed one must also leave the selection, the grids and its place.
bool DepositionnerCoursCourant() {
  const TCours k = Lire();
  if (!Modifiable(k) || (k.Etat != C::EnEchec && k.Etat != C::Pose)) return false;
  ScinderSurSemainesOuvertes();
  // Read again after the split, so that the branch follows the course as it now is.
  const TCours d = Lire();
  if (d.Etat == C::EnEchec) {
    DonnerEtat(C::NonPlace);
    // Not placed, it has no failure reason, nor anyone who unplaced it.
    TCours& e = *C::Unite().Tampon();
    // Written straight into the unit's buffer. This relies on DonnerEtat having made this course
    // current again after its children.
    e.RaisonEchec = 0;
    e.CoursDeposePar = 0;
    Xi::Modifier(C::Unite().Handle());
  } else {
    // As for a deletion, the selection and the grids are updated before the place is lost.
    WinRubri::RetirerCoursDeSelection(C::Unite().NumeroCourant(), false,
                                      WinRubri::SelectionCourante(), A::DomaineAffichage());
    WinGrill::ActualiserCoursDansGrilles(C::Unite().NumeroCourant(), false);
    Deplacer(C::SemainesOuvertesCoursCourant());
  }
  const TCours apres = Lire();
  // A course left on SemaineA or SemaineB goes back to SemaineQ once it has no place.
  if (apres.Periode == WinFrequence::SemaineA || apres.Periode == WinFrequence::SemaineB)
    Ecrit(C::ModifierPeriodeCoursCourant(WinFrequence::SemaineQ));
  // Off the grid, the absences that touched it over its open weeks are
  // weighed again.
  if (WinAbsence::Services.ActualiserAbsencesDuCours) {
    // The number is kept because the service may move the current course, and the steps below need
    // it back.
    const std::uint32_t cours = C::Unite().NumeroCourant();
    const TypeDomaineHebdomadaire ouvertes = C::SemainesOuvertesCoursCourant();
    if (!ouvertes.Vide()) WinAbsence::Services.ActualiserAbsencesDuCours(ouvertes);
    C::AllerAuCours(cours);
  }
  CalculerClesEtat();
  Compacter();
  // Off the grid, it may take other places: it is counted again.
  ReevaluationDeLaBase::AjouterCoursCourant();
  return true;
}

// Builds an action that moves a course from one of two states to another and skips the rest. A
// caller with a single starting state passes it twice. The states are captured by value, so the
// action outlives this call.
std::function<bool()> ChangerEtat(std::uint8_t depuis1, std::uint8_t depuis2, std::uint8_t vers) {
  return [=] {
    const TCours k = Lire();
    if (!Modifiable(k) || (k.Etat != depuis1 && k.Etat != depuis2)) return false;
    // The split comes before the change of state, so that a copy holding the other weeks keeps the
    // former state.
    ScinderSurSemainesOuvertes();
    DonnerEtat(vers);
    CalculerClesEtat();
    Compacter();
    return true;
  };
}

}  // namespace

namespace {
// The set of a deletion or an unplacing: the courses out of the displayed
// period and the locked ones refused, counted.
TListeCours SansRefuses(const TListeCours& p, TSituation& x) {
  // Example: of 6 courses, one is dropped as untreatable and two are locked, so N = 6, V = 2 and M
  // = 3. QuestionRetrait deduces from N - M = 3 that the locks do not explain every refusal.
  x.N = static_cast<std::int32_t>(p.size());
  TListeCours s = p;
  A::RetirerCoursNonTraitables(s);
  // Counted after the first filter and before the locked courses are removed: earlier it could
  // include courses refused for another reason, later it would find none.
  x.V = A::NombreCoursVerrouilles(s);
  std::erase_if(s, [](std::uint32_t c) {
    TCours k{};
    return C::Unite().CopierArticle(c, &k) && (k.Etat == C::Impose || k.Etat == C::ToujoursPose);
  });
  x.M = static_cast<std::int32_t>(s.size());
  x.F = A::NombreCoursFixes(s);
  // The period questions bear on the courses that will really change, so the refused ones are left
  // out.
  SituationPeriode(s, x);
  return s;
}
}  // namespace

namespace {
// The decisions whose course was deleted or unplaced go back to nothing
// decided.
void ActualiserAbsences() {
  // The service is optional: nothing is done until one has been installed.
  if (WinAbsence::Services.ActualiserAbsences) WinAbsence::Services.ActualiserAbsences(true);
}
}  // namespace

bool SupprimerCoursSelectionnes() {
  const TListeCours p = A::CopierSelectionCours();
  TSituation x;
  const TListeCours s = SansRefuses(p, x);
  // The selection is narrowed before the question, so that it matches the courses the question is
  // about; a refusal puts the first selection back.
  A::SelectionnerCours(s);
  if (!Demander(QuestionSuppression(x), true)) {
    A::SelectionnerCours(p);
    return false;
  }
  WinGrill::CacherBlocsCourants();
  // The weeks are not widened: a course reaching beyond the displayed period keeps its other weeks
  // on a copy.
  const bool fait = Traiter(Traitement(s, SupprimerCoursDeSelection), false);
  ActualiserAbsences();
  return fait;
}

// confirmer false drops only the ordinary question. Partial sets, period limits and refusals still
// come up, because Force is set for them.
bool DepositionnerCours(bool surSelection, bool confirmer) {
  const TListeCours p = Ensemble(surSelection);
  TSituation x;
  const TListeCours s = SansRefuses(p, x);
  TQuestion q = QuestionDepositionnement(x);
  if (q.Genre == TQuestion::Question && (!x.AnneeComplete && !x.DansPeriode)) q.Force = true;
  if (q.Genre == TQuestion::Question && x.AnneeComplete && x.AvecCloturees) q.Force = true;
  // Only a set taken from the selection is narrowed before the question. For the extracted courses
  // the user's selection stays untouched until the go-ahead.
  if (surSelection) A::SelectionnerCours(s);
  if (!Demander(q, confirmer)) {
    if (surSelection) A::SelectionnerCours(p);
    return false;
  }
  WinGrill::CacherBlocsCourants();
  if (!surSelection) A::SelectionnerCours(s);
  const bool fait = Traiter(Traitement(s, DepositionnerCoursCourant), false);
  ActualiserAbsences();
  return fait;
}

namespace {
// The frame of the locks: the courses already in the target state left
// out, the others counted.
bool Verrouiller(bool surSelection, bool confirmer, std::uint8_t cible, bool toujours) {
  // N is taken before the courses already in the target state are removed, and the other counts
  // after. With 5 courses, 2 already locked and 1 unplaced, N = 5, M = 3 and U = 1.
  const TListeCours p = Ensemble(surSelection);
  TSituation x;
  x.SurSelection = surSelection;
  x.N = static_cast<std::int32_t>(p.size());
  TListeCours s = p;
  std::erase_if(s, [cible](std::uint32_t c) {
    TCours k{};
    return C::Unite().CopierArticle(c, &k) && k.Etat == cible;
  });
  x.M = static_cast<std::int32_t>(s.size());
  // No direct count of the unplaced courses is made: they are what remains once the placed ones
  // are taken away.
  x.U = x.M - A::NombreCoursPlaces(s);
  x.L = A::NombreCoursVerrouillesAMemePlace(s);
  SituationPeriode(s, x);
  const TQuestion q = toujours ? QuestionVerrouillageToujoursPlace(x) : QuestionVerrouillageMemePlace(x);
  if (!Demander(q, confirmer)) return false;
  WinGrill::CacherBlocsCourants();
  // Done after the go-ahead, so a declined lock leaves the selection as it was.
  A::SelectionnerCours(s);
  // The lock at the same place accepts placed courses and those locked always placed; the reverse
  // does not hold, so the other lock starts from Pose alone. The weeks are widened because a lock
  // holds on all the periods of a course.
  return Traiter(Traitement(s, toujours ? ChangerEtat(C::Pose, C::Pose, C::ToujoursPose)
                                           : ChangerEtat(C::ToujoursPose, C::Pose, C::Impose)),
                 true);
}
}  // namespace

bool VerrouillerCoursAMemePlace(bool surSelection, bool confirmer) {
  return Verrouiller(surSelection, confirmer, C::Impose, false);
}

bool VerrouillerCoursToujoursPlaces(bool surSelection, bool confirmer) {
  return Verrouiller(surSelection, confirmer, C::ToujoursPose, true);
}

// The whole set is handed to Traiter, unlocked courses included; the action skips those that do
// not have the lock asked for.
bool DeverrouillerCours(bool toujours, bool surSelection, bool confirmer, bool actualiserGrilles) {
  const std::uint8_t cible = toujours ? C::ToujoursPose : C::Impose;
  const std::uint8_t autre = toujours ? C::Impose : C::ToujoursPose;
  const TListeCours p = Ensemble(surSelection);
  TSituation x;
  x.SurSelection = surSelection;
  x.N = static_cast<std::int32_t>(p.size());
  x.K = A::NombreCours(p, [cible](const TCours& k) { return k.Etat == cible; });
  x.L = A::NombreCours(p, [autre](const TCours& k) { return k.Etat == autre; });
  SituationPeriode(p, x);
  if (!Demander(QuestionDeverrouillage(x, toujours), confirmer)) return false;
  WinGrill::CacherBlocsCourants();
  A::SelectionnerCours(p);
  // Unlocking returns to Pose: the course loses its lock and keeps its place.
  WinTraiterCours::TTraitement t = Traitement(p, ChangerEtat(cible, cible, C::Pose));
  // False when an unplacing follows at once, as that step updates the grids itself.
  t.ActualiserGrilles = actualiserGrilles;
  return Traiter(t, true);
}

bool ModifierVariabiliteCours(bool variable, bool surSelection) {
  const TListeCours s = Ensemble(surSelection);
  TSituation x;
  x.SurSelection = surSelection;
  x.N = static_cast<std::int32_t>(s.size());
  SituationPeriode(s, x);
  // The set was not filtered, so selecting it again restores what the user had.
  if (!Demander(QuestionVariabilite(x), true)) {
    if (surSelection) A::SelectionnerCours(s);
    return false;
  }
  WinGrill::CacherBlocsCourants();
  A::SelectionnerCours(s);
  return Traiter(Traitement(s,
                            [variable] {
                              // Courses that already have the wanted value are not written. There
                              // is no split, since the property cannot differ from one period to
                              // another.
                              const TCours k = Lire();
                              if (Modifiable(k) && k.Fractionnable != variable)
                                Ecrit(C::ModifierFractionnableCoursCourant(variable));
                              return true;
                            }),
                 true);
}

// Dispatches a menu or dialog operation. Fixed and variable ignore confirmer, since their question
// does not depend on it, and an unknown operation gives false.
bool ModifierEtatCours(bool surSelection, std::uint8_t operation, bool confirmer) {
  switch (operation) {
    case Depositionner:
      return DepositionnerCours(surSelection, confirmer);
    case VerrouillerMemePlace:
      return VerrouillerCoursAMemePlace(surSelection, confirmer);
    case VerrouillerToujoursPlace:
      return VerrouillerCoursToujoursPlaces(surSelection, confirmer);
    case DeverrouillerToujoursPlace:
      return DeverrouillerCours(true, surSelection, confirmer, true);
    case DeverrouillerMemePlace:
      return DeverrouillerCours(false, surSelection, confirmer, true);
    case RendreFixe:
      return ModifierVariabiliteCours(false, surSelection);
    case RendreVariable:
      return ModifierVariabiliteCours(true, surSelection);
    case DeverrouillerToujoursPlaceEtDepositionner:
    case DeverrouillerMemePlaceEtDepositionner: {
      // Unlocked then unplaced as one change: a write refused in the second
      // step takes the first back too.
      Xi::TJournal journal;
      // Traiter only ever sets this flag, so a refusal from an earlier operation must be cleared
      // first.
      EcritureRefusee = false;
      // The unplacing runs only if the unlock went through. It is called without confirmation, so
      // that the ordinary question is not asked a second time.
      const bool fait =
          DeverrouillerCours(operation == DeverrouillerToujoursPlaceEtDepositionner, surSelection,
                             confirmer, false) &&
          DepositionnerCours(surSelection, false);
      // Only a refused write cancels the outer journal; a question answered with no also gives
      // false but leaves the flag clear.
      if (EcritureRefusee) {
        journal.Annuler();
        // The unlock step computed the occupations while its change still stood, so they are
        // computed again after the cancellation.
        WinRubri::CalculerOccupationsSelection(WinRubri::SelectionCourante());
        return false;
      }
      return fait;
    }
    default:
      return false;
  }
}

// Prepares the state dialog for one course: the indexes of Actif and the value of Coche are the
// tags OperationCadre receives. The default frame is returned for course 0, for an unknown course
// and for one that is neither placed nor locked.
TCadreEtat CadreEtatCours(std::uint32_t cours) {
  TCadreEtat f;
  auto& u = C::Unite();
  if (cours == 0 || !u.Handle()) return f;
  TGardePosition garde(u);
  // The course must be the current one for the period test below, which takes no course number.
  if (!u.AllerA(cours)) return f;
  const std::uint8_t etat = u.Tampon()->Etat;
  if (etat != C::Impose && etat != C::ToujoursPose && etat != C::Pose) return f;
  f.EtatCours = etat;
  // Unplacing is offered unless a period is selected and the course lies outside it.
  f.Actif[0] = !(WinDomaine::PeriodeSelectionnee != 0 && C::CoursHorsPeriodeSelectionnee());
  // Locking always placed is offered from Pose only, the same rule as in Verrouiller. A course in
  // ToujoursPose thus gets Actif[1] false, Actif[2] and Actif[3] true, and Coche 3.
  f.Actif[1] = etat == C::Pose;
  f.Actif[2] = etat != C::Impose;
  f.Actif[3] = etat != C::Pose;
  // The first choice checked is unplacing for a plain placed course and unlocking for a locked
  // one.
  f.Coche = etat == C::Pose ? 0 : 3;
  f.Validable = true;
  return f;
}

// A locked course cannot be unplaced directly, because DepositionnerCoursCourant skips it. Tag 0
// therefore becomes a combined operation that removes the right lock first.
std::uint8_t OperationCadre(std::uint8_t etatCours, int tag) {
  switch (tag) {
    case 0:
      return etatCours == C::Impose         ? DeverrouillerMemePlaceEtDepositionner
             : etatCours == C::ToujoursPose ? DeverrouillerToujoursPlaceEtDepositionner
                                            : Depositionner;
    case 1:
      return VerrouillerToujoursPlace;
    case 2:
      return VerrouillerMemePlace;
    default:
      // Reached for tag 3, which CadreEtatCours disables for a course in Pose, so the state here
      // is one of the two locks.
      return etatCours == C::Impose ? DeverrouillerMemePlace : DeverrouillerToujoursPlace;
  }
}

void Initialiser() {
  // The texts must be registered before any question is built, since every sentence goes through
  // its key.
  Traduction::AjouterTextes(TextesWinEtatCours);
  // The coherence checker's deletion is the list's.
  ListeCoursOperations::Services.SupprimerCours = [](const std::vector<std::uint32_t>& cours) {
    std::vector<std::uint32_t> s = cours;
    // The list may hold the same course twice; duplicates are removed so that the counts in the
    // question are right.
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    WinAffCours::SelectionnerCours(s);
    SupprimerCoursSelectionnes();
    std::vector<std::uint32_t> supprimes;
    // What was deleted is read from the base, not from the result above: a declined question
    // leaves every course in place and gives an empty list, and refused courses are not reported.
    for (const std::uint32_t c : s)
      if (!C::ExisteCours(c)) supprimes.push_back(c);
    return supprimes;
  };
}

}  // namespace zem::WinEtatCours

/*
 * Changes one property of a set of courses, or their weeks, and duplicates courses. A chooser
 * gives a value, a question is built from how the courses stand to the displayed and closed
 * periods, and once accepted TraiterCours runs an action on the courses one by one. The actions
 * work on the table's current course, so they keep its number and go back to it after calls that
 * may move the cursor. Most changes first split off the weeks that may not change, then write
 * under a journal that is undone when a write is refused. The counts and the list of changed
 * courses are shared by the actions and the report.
 */
#include "ui/courses/WinAffCoursModification.h"

#include <algorithm>
#include <functional>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinPeriode.h"
#include "model/repartition/WinRepar.h"
#include "model/resources/WinCalendrier.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinModalite.h"
#include "model/relations/WinPrecision.h"
#include "model/resources/WinPonderation.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/modele/Semaines.h"
#include "solver/placement/WinAnalyseSuperposition.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/ListeCoursOperations.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinTraiterCours.h"
#include "ui/grids/WinGrill.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"
#include "ui/lists/WinTri.h"

namespace zem::WinAffCoursModification {

namespace {

namespace C = WinCours;
namespace A = WinAffCours;
namespace E = WinEtatCours;
using Traduction::Traduire;
using E::TQuestion;
using E::TSituation;

// Pairs of key and French text, handed to Traduction by Initialiser. Several keys differ by one
// capital letter alone (SontModifiésSurperiodes, SonTModifiésSurperiodes, SontModifiésSurPeriodes)
// and are distinct strings, so a key used further down must match its entry letter for letter,
// accents included.
const Traduction::TTexte TextesWinAffCoursModification[] = {
    {"WinAffCoursAnnuler", "Annuler"},
    {"WinAffCoursConfirmezModification", "Confirmez-vous la modification ?"},
    {"WinAffCoursLeCoursEstModifieSurPeriodeActive",
     "Le cours sera modifié sur la période active uniquement."},
    {"WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees",
     "Le cours sera modifié sur les périodes non clôturées uniquement."},
    {"WinAffCoursLesCoursSontModifiésSurPeriodeActive",
     "Les cours seront modifiés sur la période active uniquement."},
    {"WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees",
     "Les cours seront modifiés sur les périodes non clôturées uniquement."},
    {"WinAffCoursLesCoursSonTModifiésSurperiodesNonCloturees",
     "Les cours seront modifiés sur les périodes non clôturées uniquement."},
    {"WinAffCoursLesCoursSontModifiésSurPeriodesNonCloturees",
     "Les cours seront modifiés sur les périodes non clôturées uniquement."},
    {"WinAffCoursAlternanceAffecteeAuCoursSurPeriodeActive",
     "L'alternance sera affectée au cours sur la période active uniquement."},
    {"WinAffCoursAlternanceAffecteeAuCoursSurperiodesNonCloturees",
     "L'alternance sera affectée au cours sur les périodes non clôturées uniquement."},
    {"WinAffCoursAlternanceAffecteeAuxCoursSurPeriodeActive",
     "L'alternance sera affectée aux cours sur la période active uniquement."},
    {"WinAffCoursAlternanceAffecteeAuxCoursSurperiodesNonCloturees",
     "L'alternance sera affectée aux cours sur les périodes non clôturées uniquement."},
    {"WinAffCoursDesCoursPasModifies", "Certains cours n'ont pas pu être modifiés"},
    {"WinCoursDurees", "Durée des cours"},
    {"FicCoursDuree", "Durée"},
    {"WinAffCoursLibelleDesCours", "Libellé des cours"},
    {"FicCoursAucun", "Aucun"},
    {"WinCoursAucun", "Aucun"},
    {"WinCoursPonderations", "Pondération des cours"},
    {"WinCoursAlternances", "Alternance des cours"},
    {"WinCoursDisciplinesing", "Discipline"},
    {"WinCoursSite", "Site"},
    {"WinCoursModalites", "Modalité des cours"},
    {"WinAffCoursSelectionnerStatusExportTamrel", "Statut d'export des cours"},
    {"WinAffCoursStatutExportTamrelSelService", "Exporté selon le service d'enseignement"},
    {"WinAffCoursStatutExportTamrelSelZEM", "Exporté selon l'emploi du temps"},
    {"WinAffCoursStatutExportTamrelPasExporter", "Non exporté"},
    {"WinAffCoursConfirmationModicationStatutExportationTamrel",
     "Confirmez-vous la modification du statut d'export des cours sélectionnés ?"},
    {"WinAffCoursLeStatutExportationTamrelNePeutEtre",
     "Le statut d'export d'un cours ne peut pas être différent d'une période à l'autre."},
    {"WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDuCours",
     "Confirmez-vous cette modification sur toutes les périodes du cours ?"},
    {"WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDesCours",
     "Confirmez-vous cette modification sur toutes les périodes des cours ?"},
    {"WinCoursPeriode", "Fréquence des cours"},
    {"FicCoursHebdomadaire", "Hebdomadaire"},
    {"FicCoursEnQuinzaine", "En quinzaine"},
    {"FicCoursQuinzaine", "Quinzaine"},
    {"FicCoursSemaineEspaceA", "Semaine A"},
    {"FicCoursSemaineEspaceB", "Semaine B"},
    {"WinCoursPeriodes", "Périodes des cours"},
    {"WinCoursReInitialiser", "Réinitialiser la famille des cours déplacés"},
    {"WinAffCoursNouvellePeriodeCoursPasActiveVerrezPasDansListe",
     "Les nouvelles périodes du cours ne rencontrent pas la période active : vous ne le verrez plus dans la liste."},
    {"WinAffCoursPourVoirVoulezVousActiverAnneeComplete",
     "Pour le voir, voulez-vous afficher l'année complète ?"},
    {"WinAffCoursNouvellePeriodeCoursPasActiveLesVerrezPasDansListe",
     "Les nouvelles périodes des cours ne rencontrent pas la période active : vous ne les verrez plus dans la liste."},
    {"WinAffCoursPourLesVoirVoulezVousActiverAnneeComplete",
     "Pour les voir, voulez-vous afficher l'année complète ?"},
    {"WinAffCoursConfirmezCetteDuplication", "Confirmez-vous cette duplication ?"},
    {"WinAffCoursConfirmezLaDuplication", "Confirmez-vous la duplication ?"},
    {"WinAffCoursConfirmezVousDuplicationCoursSurPeriodeActive",
     "Confirmez-vous la duplication du cours sur la période active uniquement ?"},
    {"WinAffCoursCoursEstDupliqueSurPeriodeActive",
     "Le cours sera dupliqué sur la période active uniquement."},
    {"WinAffCoursCoursDupliqueUniquementPeriodesNonCloturees",
     "Le cours sera dupliqué sur les périodes non clôturées uniquement."},
    {"WinAffCoursCoursSontDupliquesSurPeriodeActive",
     "Les cours seront dupliqués sur la période active uniquement."},
    {"WinAffCoursCoursSontDupliquesUniquementSurPeriodesNonCloturees",
     "Les cours seront dupliqués sur les périodes non clôturées uniquement."},
    {"WinAffCoursCertainsCoursSontFixes", "Certains cours sont fixes."},
    {"WinAffCoursUniquementDesCoursVariables", "Dupliquer uniquement les cours variables"},
    {"WinAffCoursDeTousLesCours", "Dupliquer tous les cours"},
};

// Line break between the parts of a message. It is a plain C string, so one side of a + must
// already be a std::string, as the result of Traduire is.
constexpr const char* Ligne = "\r\n";

// ---- What distinguishes the members

struct TDefinition {
  // The question for several courses on the periods not closed.
  const char* CleNonCloturees;
  // The sort columns whose keys follow the field.
  std::vector<std::uint8_t> ColonnesTri;
  // The field of a course, and its setter on the current course.
  std::function<std::uint32_t(const TCours&)> Champ;
  // Returns false when the write is refused. ChangerChamp hands that result to Ecrit, so a single
  // false undoes the whole change of the course.
  std::function<bool(std::uint32_t)> Ecrire;
  // A course that already holds the value (or that is not a teaching
  // course) counts as not changed.
  bool DejaLaNonModifie = false;
};

// The definitions are function statics, built at the first call and kept until the program ends.
// That is why the actions may hold a reference to one in a lambda. Columns 3 and 20 are in every
// list; the others belong to the field itself.
const TDefinition& Definition(TMembre m) {
  static const TDefinition duree{"WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees",
                                 {1, 3, 20},
                                 [](const TCours& k) { return static_cast<std::uint32_t>(k.Duree); },
                                 [](std::uint32_t v) { return C::ModifierDureeCoursCourant(static_cast<std::int32_t>(v)); }};
  static const TDefinition libelle{"WinAffCoursLesCoursSonTModifiésSurperiodesNonCloturees",
                                   {3, 20, 24},
                                   [](const TCours& k) { return k.LibelleCours; },
                                   [](std::uint32_t v) { return C::ModifierLibelleCoursCoursCourant(v); }};
  static const TDefinition ponderation{"WinAffCoursLesCoursSontModifiésSurPeriodesNonCloturees",
                                       {3, 20, 22},
                                       [](const TCours& k) { return k.Ponderation; },
                                       [](std::uint32_t v) {
                                         // The weighting is written through the table's generic
                                         // field setter, where the other fields written by
                                         // ChangerChamp have a setter of their own in WinCours.
                                         return C::Unite().Modifier(C::ChampPonderation, v);
                                       }};
  // The key is empty because QuestionModification picks a fixed text for the alternation before it
  // would read this one. The last value, true, makes a course that already has the alternation
  // count as not changed, so the report mentions it.
  static const TDefinition alternance{"",
                                      {3, 20},
                                      [](const TCours& k) { return k.Alternance; },
                                      [](std::uint32_t v) { return C::ModifierAlternanceCoursCourant(v); },
                                      true};
  static const TDefinition discipline{"WinAffCoursLesCoursSontModifiésSurPeriodesNonCloturees",
                                      {3, 19, 20},
                                      [](const TCours& k) { return k.Discipline; },
                                      [](std::uint32_t v) { return C::ModifierDisciplineCoursCourant(v); }};
  static const TDefinition site{"WinAffCoursLesCoursSontModifiésSurPeriodesNonCloturees",
                                {3, 17, 20},
                                [](const TCours& k) { return k.Site; },
                                [](std::uint32_t v) { return C::ModifierSiteCoursCourant(v); }};
  // The flag is read as exactly 0 or 1, so that it compares equal to the value given by
  // ModifierInterclasseCours; a flag read as another non-zero number would look like a difference.
  static const TDefinition interclasse{"WinAffCoursLesCoursSontModifiésSurPeriodesNonCloturees",
                                       {3, 18, 20},
                                       [](const TCours& k) { return k.AvecInterClasse ? 1u : 0u; },
                                       [](std::uint32_t v) { return C::ModifierAvecInterClasseCoursCourant(v != 0); }};
  // (Written by its own action, which unplaces and places back.)
  static const TDefinition frequence{"WinAffCoursLesCoursSontModifiésSurPeriodesNonCloturees",
                                     {3, 6, 20},
                                     [](const TCours& k) { return ValeurFrequence(k.Periode, k.ChoixSemaine); },
                                     [](std::uint32_t) { return false; }};
  // (Written by its own action, with the co-teaching flag.)
  static const TDefinition modalite{"WinAffCoursLesCoursSontModifiésSurPeriodesNonCloturees",
                                    {3, 20, 21},
                                    [](const TCours& k) { return k.Modalite; },
                                    [](std::uint32_t v) { return C::ModifierModaliteCoursCourant(v); }};
  // There is no default case: a new member needs its own definition and its own case here,
  // otherwise it silently takes the columns, the reading and the setter of the duration.
  switch (m) {
    case TMembre::Modalite: return modalite;
    case TMembre::Duree: return duree;
    case TMembre::Libelle: return libelle;
    case TMembre::Ponderation: return ponderation;
    case TMembre::Alternance: return alternance;
    case TMembre::Discipline: return discipline;
    case TMembre::Site: return site;
    case TMembre::Interclasse: return interclasse;
    case TMembre::Frequence: return frequence;
  }
  // Reached for a value that matches no case; a reference must be returned, so the duration stands
  // in.
  return duree;
}

// Title of a question about courses that go beyond the displayed period: the label, a space, then
// the period's name.
std::string TitrePeriode(const TSituation& s) {
  return Traduire("WinAffCoursPeriodeActive") + " " + s.NomPeriode;
}
// The label is plural from two closed periods on; NomsCloturees already holds the names as one
// text.
std::string TitreCloturees(const TSituation& s) {
  return Traduire(s.PeriodesCloturees > 1 ? "WinAffCoursPeriodesCloturees"
                                          : "WinAffCoursPeriodeCloturee") +
         " " + s.NomsCloturees;
}
// Begins with the line break, so it is appended straight to the sentence that says which weeks
// will change.
std::string Confirmez() { return std::string(Ligne) + Traduire("WinAffCoursConfirmezModification"); }

// ---- The change of one course on its modifiable weeks

// A write refused during the change of the course under way.
bool EchecEcriture = false;
// Lets its argument through and remembers a refusal. The flag is sticky: a later write that
// succeeds does not clear it, so a sequence of writes needs no test after each one. SousJournal
// resets it before a change and reads it after.
bool Ecrit(bool fait) {
  if (!fait) EchecEcriture = true;
  return fait;
}

// A copy by value, not the table's buffer. Callers rely on it to keep the former state (value,
// place, weeks) while the record is rewritten and the cursor moves to other courses.
TCours Lire() {
  TCours k{};
  C::Unite().CopierArticle(C::Unite().NumeroCourant(), &k);
  return k;
}

// The weeks of the current course's periods met by its modifiable weeks;
// the course split there, the weeks outside left on a copy.
void ScinderSurSemainesModifiables() {
  // The open weeks are widened to whole periods of the course's calendar, so a split never cuts a
  // period in two.
  const TCours k = Lire();
  const TypeDomaineHebdomadaire w =
      WinPeriode::SemainesDesPeriodesRencontrees(C::SemainesOuvertesCoursCourant(), k.Calendrier);
  // When the course cannot be split over these weeks it stays whole, and the change that follows
  // applies to it as it is. After a split the callers carry on with the same course number.
  if (WinAffDomaine::EstCoursCourantScindable(w)) WinAffDomaine::ScinderCoursCourant(w);
}

// The placed course c (k as it was) taken off the grid over the weeks, for
// the time of its change.
void RetirerDeLaGrille(const TCours& k, std::uint32_t c, const TypeDomaineHebdomadaire& semaines) {
  // Placing the course with the state NonPlace and the unplaced position is how it is taken off
  // the grid.
  C::PlacerCoursCourant(C::NonPlace, k.EstExtrait, semaines, k.Periode, C::PlaceNonPlace());
  C::Unite().AllerA(c);
  // Success is checked by reading the record again: a course that is still placed counts as a
  // refused write, and the journal then undoes the change.
  Ecrit(Lire().Etat == C::NonPlace);
}

// The sort keys of the course list's criteria that are among the columns.
void Trier(const std::vector<std::uint8_t>& colonnes) {
  // The course list is sorted on two criteria. Flag 2 asks for the keys of the first, flag 4 for
  // those of the second. With the columns {3, 6, 20} and a list sorted on 6 then 1, only flag 2 is
  // set; sorted on 3 then 6, the result is 2 | 4 = 6.
  const auto& criteres = WinTri::Etat().ColonnesCours;
  std::uint8_t drapeaux = 0;
  if (std::find(colonnes.begin(), colonnes.end(), criteres[0]) != colonnes.end()) drapeaux |= 2;
  if (std::find(colonnes.begin(), colonnes.end(), criteres[1]) != colonnes.end()) drapeaux |= 4;
  // Nothing is computed when the list is sorted on columns the change does not touch.
  if (drapeaux != 0) WinTri::CalculerClesTriCours(drapeaux);
}

// No course number is passed, so the callers put the cursor back on the changed course just
// before.
void Signaler() {
  UniteTable::SignalerBaseModifiee();
  WinMAJRessource::MarquerRessourcesDuCours();
}

// Runs the change of the current course under a journal of its own: a write
// refused puts the course back as it was, and it counts as not changed.
bool SousJournal(const std::function<bool()>& changement) {
  // The wrapper has three outcomes. A refused write restores the records and gives false. A change
  // that returns false without any refusal keeps what it wrote and still gives false. Otherwise
  // the result of the change is passed on. In all three the cursor ends on the course it started
  // from. The refusal flag is shared, so one call must not run inside another: the inner one would
  // clear the outer one's refusal.
  const std::uint32_t c = C::Unite().NumeroCourant();
  Xi::TJournal journal;
  EchecEcriture = false;
  const bool change = changement();
  // A refusal seen by the journal itself counts as much as one noted by Ecrit, which covers writes
  // made deep inside the model's functions.
  if (EchecEcriture || journal.ChangementRefuse()) {
    journal.Annuler();
    C::Unite().AllerA(c);
    return false;
  }
  C::Unite().AllerA(c);
  return change;
}

// The field given the value on the current course and, for a father, on
// each child that had the father's former value.
bool ChangerChamp(const TDefinition& d, std::uint32_t valeur) {
  // The former record must be read before the split and the writes: the father's old value decides
  // which children follow.
  const TCours k = Lire();
  if (k.StatutCours != C::Enseignement) return false;
  const std::uint32_t v0 = d.Champ(k);
  // A course that already has the value normally counts as changed, so that the report does not
  // complain about it; the alternation is the exception, through DejaLaNonModifie.
  if (v0 == valeur) return !d.DejaLaNonModifie;
  // Capturing by reference is fine here, because SousJournal runs the lambda before it returns.
  return SousJournal([&] {
    const std::uint32_t c = C::Unite().NumeroCourant();
    ScinderSurSemainesModifiables();
    // The children are gathered first and written afterwards: a write moves the cursor and could
    // disturb the index being walked.
    std::vector<std::uint32_t> fils;
    if (k.Parente == C::CoursPereDeFils)
      C::ParcourirCoursFilsParIndex(c, [&] {
        // A child follows its father only if it shared his old value. With a father going from
        // label 7 to 9, a child at 7 becomes 9 and a child at 4 keeps 4. Returning false lets the
        // walk go on to the next child.
        if (d.Champ(Lire()) == v0) fils.push_back(C::Unite().NumeroCourant());
        return false;
      });
    for (const std::uint32_t x : fils)
      if (C::Unite().AllerA(x)) Ecrit(d.Ecrire(valeur));
    // The loop left the cursor on the last child; without this step the father's value would be
    // written there.
    C::Unite().AllerA(c);
    Ecrit(d.Ecrire(valeur));
    // Compaction comes after the writes, since it depends on the values now stored, and the cursor
    // is set again because it may have moved.
    WinCompactageCours::CompacterCoursCourant();
    C::Unite().AllerA(c);
    Trier(d.ColonnesTri);
    Signaler();
    return true;
  });
}

// ---- The frame

// The chosen value and the count of the courses changed, read by the
// per-course actions.
std::int32_t Modifies = 0;
// Numbers of the courses changed by the run under way. Traiter and AppliquerPeriodes clear both
// this list and the count before they start, so two runs cannot overlap.
TListeCours Changes;

// A message that is not forced follows the user's confirmation option; a forced one is shown
// whatever the option says.
void Informer(const std::string& texte, bool force) {
  VclDialogue::AfficherMessage(force || E::OptionConfirmation(), texte, "", gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

// Steps 6 to 8: each course through the action, the changed ones
// reselected, the report.
std::int32_t Traiter(const TListeCours& s, std::int32_t q, const std::function<bool()>& action,
                     bool filtrer) {
  // Here q is the number of courses first offered, which may be larger than the size of s, so the
  // courses set aside earlier appear in the report as not changed. The reference to the action in
  // the lambda is valid because TraiterCours is called within this function.
  Modifies = 0;
  Changes.clear();
  WinTraiterCours::TTraitement t;
  t.SurSelection = true;
  t.Cours = s;
  // Cadre asks for the filtering; the export status, which is written on whole courses whatever
  // the period, does not.
  t.SansRetraitHorsPeriode = !filtrer;
  t.Semaines = A::DomaineAffichage();
  t.Action = [&action] {
    const std::uint32_t c = C::Unite().NumeroCourant();
    if (!action()) return false;
    ++Modifies;
    // The course may no longer exist after its change, for instance once compacted. It still
    // counts as changed, but it must not be put back in the selection, so the count can exceed the
    // size of the list.
    if (C::Unite().AllerA(c)) Changes.push_back(c);
    return true;
  };
  WinTraiterCours::TraiterCours(t);
  // unique removes equal neighbours only, so the sort has to come first.
  std::sort(Changes.begin(), Changes.end());
  Changes.erase(std::unique(Changes.begin(), Changes.end()), Changes.end());
  // The selection is replaced by the courses that did change; after a run that changed nothing it
  // is empty.
  A::SelectionnerCours(Changes);
  WinRubri::CalculerOccupationsSelection(WinRubri::SelectionCourante());
  const std::string compte = TexteCompteRendu(q, Modifies);
  if (!compte.empty()) Informer(compte, false);
  return Modifies;
}

// Steps 3 to 8 for a member whose value is chosen.
std::int32_t Cadre(TMembre membre, const TListeCours& p, bool surSelection,
                   const std::function<bool()>& action) {
  // Counted before the courses that cannot be treated are removed. With 10 courses given, 2 set
  // aside and the other 8 changed, the report shows (2/10).
  const std::int32_t q = static_cast<std::int32_t>(p.size());
  TListeCours s = p;
  // Shortens s in place and returns the text explaining what was removed; that text is shown only
  // when no course is left.
  const std::string texte = A::RetirerCoursNonTraitables(s);
  // Done before the question, so the user sees which courses are concerned, and the selection
  // stays reduced even if the answer is no.
  if (surSelection) A::SelectionnerCours(s);
  // An empty set given at the start ends silently; a set emptied by the removal is explained to
  // the user.
  if (s.empty()) {
    if (q > 0) Informer(texte, false);
    return 0;
  }
  TSituation x;
  x.SurSelection = surSelection;
  x.N = static_cast<std::int32_t>(s.size());
  x.F = A::NombreCoursFixes(s);
  E::SituationPeriode(s, x);
  if (!E::Demander(QuestionModification(membre, x, surSelection), true)) return 0;
  // The blocks shown on the grids are hidden once the user has agreed and before the first course
  // moves.
  WinGrill::CacherBlocsCourants();
  return Traiter(s, q, action, true);
}

// The chooser beside the current list: the row chosen (from 1), 0 when
// cancelled.
std::uint32_t Choisir(const WinAffRessource::TChoixParametre& choix) {
  // Two numberings meet here: the chooser asks for the text of rows counted from 0, but returns
  // the chosen row counted from 1. The value 0 means cancelled, and it is also the answer when no
  // chooser has been plugged in.
  return WinAffRessource::ServicesModification.Choisir
             ? WinAffRessource::ServicesModification.Choisir(choix)
             : 0;
}

// A table's record at a rank of its index.
std::uint32_t AuRang(void* h, std::uint32_t rang, std::uint32_t index) {
  // Ranks start at 1. A null handle gives 0, the same number the callers use for no record.
  return h ? Xi::NumeroAuRang(h, rang, index) : 0;
}

}  // namespace

// ---- The placement test

bool PeutPlacerCours(std::int32_t place, std::int32_t duree, std::uint8_t semaine,
                     const TypeDomaineHebdomadaire& semaines) {
  // Works on the current course and leaves the cursor on it once that course has been read. The
  // course need not be unplaced; it is the place, duration, week kind and weeks given that are
  // tested, not those stored.
  auto& u = C::Unite();
  const std::uint32_t c = u.NumeroCourant();
  TCours k{};
  if (c == 0 || !u.CopierArticle(c, &k) || k.StatutCours != C::Enseignement) return false;
  // The resources are tested first, and a refusal ends the test before the placement model is
  // fetched.
  const bool libres = WinRessourceLibre::RessourcesLibresCoursCourant(place, duree, semaine, semaines);
  u.AllerA(c);
  if (!libres) return false;
  // Only the courses the engine may not move, and rooms left over-booked,
  // stand in the way: a course merely placed there is the free-resource
  // test's business.
  const TModelePlacement& modele = ModeleDeLaBase::ModelePartage();
  TAnalyseurSuperposition analyseur(modele);
  // The superposition engine has its own week type, hence the conversion. The four flags limit
  // what counts as an obstacle; without them a course that can still be moved would block the
  // place.
  const bool superpose = analyseur.Superpose(
      c, {place, duree, semaine, Hebdo::DepuisDomaine(semaines)},
      SuperpositionImpose | SuperpositionToujoursPose | SuperpositionSemaineCourante |
          SuperpositionSurcharge);
  u.AllerA(c);
  return !superpose;
}

// ---- The questions

TQuestion QuestionModification(TMembre membre, const TSituation& s, bool surSelection) {
  // Three situations are told apart: courses that go beyond the displayed period (hors), the whole
  // year displayed with closed periods (cloturees), and neither. The first two exclude each other,
  // since one needs the whole year and the other its absence. Both are forced questions, because
  // part of each course will be left as it was and the user has to know.
  const bool alternance = membre == TMembre::Alternance;
  TQuestion q{TQuestion::Question, false, "", ""};
  const bool hors = !s.AnneeComplete && !s.DansPeriode;
  const bool cloturees = s.AnneeComplete && s.AvecCloturees;
  if (s.N == 1) {
    // A single course with nothing left aside is changed without a question.
    if (!hors && !cloturees) return {TQuestion::Executer, false, "", ""};
    q.Force = true;
    if (hors) {
      q.Titre = TitrePeriode(s);
      q.Texte = Traduire(alternance ? "WinAffCoursAlternanceAffecteeAuCoursSurPeriodeActive"
                                    : "WinAffCoursLeCoursEstModifieSurPeriodeActive");
    } else {
      q.Titre = TitreCloturees(s);
      q.Texte = Traduire(alternance ? "WinAffCoursAlternanceAffecteeAuCoursSurperiodesNonCloturees"
                                    : "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees");
    }
    // For one course beyond the displayed period the text reads "Le cours sera modifié sur la
    // période active uniquement.", a line break, then "Confirmez-vous la modification ?".
    q.Texte += Confirmez();
  } else if (!hors && !cloturees) {
    // No title and no force here: with confirmations switched off this question need not appear.
    q.Texte = Traduire(surSelection ? "WinAffCoursConfirmezModificationTouteLaSelection"
                                    : "WinAffCoursConfirmezModificationCoursExtraits");
  } else {
    q.Force = true;
    if (hors) {
      q.Titre = TitrePeriode(s);
      q.Texte = Traduire(alternance ? "WinAffCoursAlternanceAffecteeAuxCoursSurPeriodeActive"
                                    : "WinAffCoursLesCoursSontModifiésSurPeriodeActive");
    } else {
      q.Titre = TitreCloturees(s);
      // Only in this case, several courses with closed periods, is the member's own key read.
      q.Texte = Traduire(alternance ? "WinAffCoursAlternanceAffecteeAuxCoursSurperiodesNonCloturees"
                                    : Definition(membre).CleNonCloturees);
    }
    q.Texte += Confirmez();
  }
  // The warning about fixed courses is a second line of the title, so a question without a title
  // does not carry it.
  if (s.F > 0 && !q.Titre.empty())
    q.Titre += Ligne + Traduire(s.N > 1 ? "WinAffCoursAttentionCoursFixes"
                                        : "WinAffCoursAttentionCoursFixe");
  return q;
}

// The arguments are the courses offered, then the courses changed. (5, 0) gives the text for no
// course changed, (5, 5) gives an empty text, and (5, 3) ends with "(2/5)", the ones not changed
// over the total. (0, 0) passes the first test because q is 0 and gives an empty text at the
// second. An empty text means there is nothing to report.
std::string TexteCompteRendu(std::int32_t q, std::int32_t n) {
  if (n == 0 && q > 0) return Traduire("WinAffCoursAucunCoursModifie");
  if (n == q) return "";
  return Traduire("WinAffCoursDesCoursPasModifies") + " (" + std::to_string(q - n) + "/" +
         std::to_string(q) + ")";
}

// ---- The changes

bool AppliquerDureeCoursCourant(std::int32_t duree) {
  // Unlike the plain fields, the duration has a limit to respect and a placed course must leave
  // the grid while it changes, which is why it does not go through ChangerChamp. True is returned
  // when the course already has the duration, so it counts as changed.
  const TCours k = Lire();
  if (k.StatutCours != C::Enseignement || duree <= 0) return false;
  if (k.Duree == duree) return true;
  const std::uint32_t c = C::Unite().NumeroCourant();
  const bool allonger = duree > k.Duree;
  // The limit depends on the direction: a ceiling when the course is made longer, a floor when it
  // is made shorter. With a ceiling of 4, going from 2 to 4 is accepted and to 5 refused; with a
  // floor of 2, going from 4 to 1 is refused.
  const std::int32_t limite =
      static_cast<std::int32_t>(C::DureeLimiteCoursCourant(allonger ? 1 : -1, allonger, false));
  C::Unite().AllerA(c);
  if ((allonger && duree > limite) || (!allonger && duree < limite)) return false;
  return SousJournal([&] {
    // Taken out of the selection's occupation and off the displayed grids while the record still
    // has its old duration; the matching calls at the end add it back with the new one.
    WinRubri::RetirerCoursDeSelection(c, false, WinRubri::SelectionCourante(), A::DomaineAffichage());
    WinGrill::ActualiserCoursDansGrilles(c, false);
    const bool place = C::EstPlace(k.Etat);
    // Split first: the copy holding the weeks left alone keeps its place;
    // only the weeks changed leave the grid for the change.
    ScinderSurSemainesModifiables();
    C::Unite().AllerA(c);
    // Read again after the split: the weeks in k are still those of the undivided course, and
    // using them here would take too many weeks off the grid.
    const TCours scinde = Lire();
    if (place) RetirerDeLaGrille(scinde, c, scinde.DomainePotentiel);
    Ecrit(C::ModifierDureeCoursCourant(duree));
    if (place) {
      // Put back with its former state, week kind and place; the duration alone has changed.
      C::PlacerCoursCourant(k.Etat, k.EstExtrait, C::SemainesOuvertesCoursCourant(), k.Periode,
                            k.Place);
      C::Unite().AllerA(c);
      // If the longer course did not fit, its state or place differs from before. That counts as a
      // refusal, and the journal brings back the old duration together with the old placement.
      Ecrit(Lire().Etat == k.Etat && Lire().Place == k.Place);
    }
    WinCompactageCours::CompacterCoursCourant();
    C::Unite().AllerA(c);
    // Column 7 is sorted again as well, in addition to the columns listed in the duration's
    // definition.
    Trier({1, 3, 7, 20});
    Signaler();
    WinRubri::AjouterCoursASelection(c, false, WinRubri::SelectionCourante(), A::DomaineAffichage());
    WinGrill::ActualiserCoursDansGrilles(c, true);
    return true;
  });
}

// ---- The week kind

namespace {

namespace F = WinFrequence;

// The weeks of a week kind: those of its half for a fortnight given, every
// week of the year for the others.
TypeDomaineHebdomadaire SemainesDuGenre(std::uint8_t semaine) {
  // The undecided fortnight falls in the second group and gives the whole year. Intersected with a
  // course's weeks, the result is the weeks on which that kind can take place; an empty
  // intersection means none.
  TypeDomaineHebdomadaire w;
  F::DomaineDeSemaine(semaine == F::SemaineA || semaine == F::SemaineB ? semaine : F::SemaineAB, w);
  return w;
}

// Stricter than the state alone: the place must also be a real one, from 0 up to but not including
// the value that stands for unplaced.
bool EstCoursPlace(const TCours& k) {
  return C::EstPlace(k.Etat) && k.Place >= 0 && k.Place < C::PlaceNonPlace();
}

// The member's action on one course: false when nothing changes, the kind
// is refused, or a write is.
bool FrequenceCoursCourant(std::uint8_t semaine, std::uint8_t choix) {
  // Filters, then delegates: the test of what is possible and the writing are separate functions,
  // so a refused kind is known before anything has been touched.
  const TCours k = Lire();
  const std::uint32_t c = C::Unite().NumeroCourant();
  if (k.StatutCours != C::Enseignement) return false;
  // A fortnight still undecided is not a change when week A or B is asked for with the same week
  // choice; it is one when the course becomes weekly or when the choice differs. For kinds below
  // SemaineQ any difference of kind counts.
  const bool change = (k.Periode < F::SemaineQ && k.Periode != semaine) ||
                      (k.Periode == F::SemaineQ && semaine == F::SemaineAB) ||
                      k.ChoixSemaine != choix;
  if (!change) return false;
  const bool possible = FrequencePossible(semaine, C::SemainesOuvertesCoursCourant());
  C::Unite().AllerA(c);
  if (!possible) return false;
  // Removed under the old week kind and added back below under the new one. Both happen outside
  // the journal, so the course is shown again even when its change has been undone.
  WinRubri::RetirerCoursDeSelection(c, false, WinRubri::SelectionCourante(), A::DomaineAffichage());
  WinGrill::ActualiserCoursDansGrilles(c, false);
  // A copy is passed because the function may replace the kind asked for.
  std::uint8_t demande = semaine;
  const bool fait = AppliquerFrequenceCoursCourant(demande, choix);
  C::Unite().AllerA(c);
  WinRubri::AjouterCoursASelection(c, false, WinRubri::SelectionCourante(), A::DomaineAffichage());
  WinGrill::ActualiserCoursDansGrilles(c, true);
  return fait;
}

}  // namespace

// Turns a row of the frequency chooser, counted from 1, into a week kind and a week choice. Row 4
// gives week A with choice 1 when every course is placed, but week B with choice 2 otherwise. The
// order of both tables must stay that of the texts in ChoisirFrequenceCours.
bool FrequenceDeLigne(bool tousPlaces, std::uint32_t ligne, std::uint8_t& semaine,
                      std::uint8_t& choix) {
  struct TLigne {
    std::uint8_t Semaine, Choix;
  };
  static constexpr TLigne places[5] = {{F::SemaineAB, 3}, {F::SemaineA, 3}, {F::SemaineB, 3},
                                       {F::SemaineA, 1}, {F::SemaineB, 2}};
  static constexpr TLigne autres[4] = {{F::SemaineAB, 3}, {F::SemaineQ, 3}, {F::SemaineA, 1},
                                       {F::SemaineB, 2}};
  // The range is tested before the tables are read; for a row outside it the two results are left
  // untouched.
  if (ligne < 1 || ligne > (tousPlaces ? 5u : 4u)) return false;
  const TLigne& l = tousPlaces ? places[ligne - 1] : autres[ligne - 1];
  semaine = l.Semaine;
  choix = l.Choix;
  return true;
}

// Tells whether the current child course, put at this place in the given week kind, would meet a
// sibling using the same resource. The place is relative to the father, like the places stored on
// the siblings. A course that is not a child has no sibling to meet and gives false.
bool CoursSeSuperposent(std::int32_t place, std::int32_t duree, std::uint8_t semaine,
                        const TypeDomaineHebdomadaire& w) {
  auto& u = C::Unite();
  const std::uint32_t c = u.NumeroCourant();
  const TCours k = Lire();
  if (k.Parente != C::CoursFils || k.CoursPere == 0) return false;
  // The links first, then the siblings of each: the walks share the tables.
  std::vector<TInfosRessourceParcourue> liens;
  WinRelationCoursRessource::ParcourirRessourcesCoursCourant(
      [&liens](TInfosRessourceParcourue& i) {
        liens.push_back(i);
        return false;
      },
      nullptr, false, false, false, w);
  bool superpose = false;
  for (const TInfosRessourceParcourue& l : liens) {
    struct TFrere {
      std::int32_t Place, Duree;
      std::uint8_t Periode;
    };
    // A new list for every link, because the siblings that matter are those sharing this one
    // resource over this link's weeks.
    std::vector<TFrere> freres;
    // The walk over the children starts from the current course, so the cursor must stand on the
    // father.
    u.AllerA(k.CoursPere);
    WinRelationCoursRessource::ParcourirCoursFilsAvecRessource(
        static_cast<std::uint8_t>(l.Genre), l.Numero,
        [&freres, c, &u](void*) {
          // The course itself is among its father's children and would otherwise clash with
          // itself.
          if (u.NumeroCourant() != c) {
            const TCours& f = *u.Tampon();
            freres.push_back({f.Place, f.Duree, f.Periode});
          }
          return false;
        },
        nullptr, l.Semaines);
    // A resource with one occurrence cannot serve two courses at once, so any overlap is enough.
    if (l.NombreDOccurences <= 1) {
      for (const TFrere& f : freres) {
        // Siblings in opposite fortnight halves never meet. Otherwise the two half-open ranges are
        // compared: place 2 with duration 2 covers 2 and 3, so a sibling at 3 overlaps and one at
        // 4 does not.
        const bool moities = (f.Periode == F::SemaineA && semaine == F::SemaineB) ||
                             (f.Periode == F::SemaineB && semaine == F::SemaineA);
        if (!moities && f.Place < place + duree && place < f.Place + f.Duree) superpose = true;
      }
    } else {
      // Counted per place and per half: the week-A half for a request of
      // week A, the week-B half for any other.
      const bool demiA = semaine == F::SemaineA;
      for (std::int32_t p = place; p < place + duree && !superpose; ++p) {
        // The count starts at 1 for the course being tested. With 2 occurrences, one sibling on
        // the place gives 2 and is accepted; two siblings give 3, which is a clash.
        std::int32_t n = 1;
        for (const TFrere& f : freres)
          if (f.Place <= p && p < f.Place + f.Duree &&
              (demiA ? f.Periode != F::SemaineB : f.Periode != F::SemaineA))
            ++n;
        superpose = n > l.NombreDOccurences;
      }
    }
    if (superpose) break;
  }
  // The walks left the cursor elsewhere; the callers expect it on the child.
  u.AllerA(c);
  return superpose;
}

// Answers, without writing anything, whether the current course can take the week kind over the
// weeks w. The tests run from the cheapest to the search for free resources, and several early
// answers rely on the ones before them, so their order matters.
bool FrequencePossible(std::uint8_t semaine, const TypeDomaineHebdomadaire& w) {
  auto& u = C::Unite();
  const std::uint32_t c = u.NumeroCourant();
  const TCours k = Lire();
  if (c == 0 || k.StatutCours != C::Enseignement) return false;
  // At least one of the weeks must belong to the kind asked for.
  if ((w * SemainesDuGenre(semaine)).Vide()) return false;
  // A fortnight kind is refused when the weeks given already amount to that same kind.
  if (semaine != F::SemaineAB && F::SemaineDeDomaine(w) == semaine) return false;
  // Keeping the kind is accepted here, which lets a change of the week choice alone go through.
  if (k.Periode == semaine) return true;
  const bool place = EstCoursPlace(k);
  // A placed course occupies definite weeks, so it cannot go back to an undecided fortnight.
  if (place && semaine == F::SemaineQ) return false;
  if (k.Parente == C::CoursPereDeFils) {
    if (semaine == F::SemaineAB && !place) return true;
    // A father can take the kind only if each of his children can, over the weeks they share with
    // him. The numbers are gathered first because the recursive call moves the cursor. An unplaced
    // father who becomes weekly was accepted just before, without asking the children.
    std::vector<std::uint32_t> fils;
    C::ParcourirCoursFilsParIndex(c, [&fils, &u] {
      fils.push_back(u.NumeroCourant());
      return false;
    });
    bool tous = true;
    for (const std::uint32_t f : fils) {
      if (!u.AllerA(f)) continue;
      if (!FrequencePossible(semaine, w * k.DomainePotentiel)) {
        tous = false;
        break;
      }
    }
    u.AllerA(c);
    return tous;
  }
  const TypeDomaineHebdomadaire y = w * k.DomainePotentiel;
  // A placed course must keep some week to be taught in: one whose weeks all fall in half A cannot
  // be put in half B.
  if (place && (y * SemainesDuGenre(semaine)).Vide()) return false;
  // A weekly course already holds both halves where it stands, so any other kind asks for nothing
  // more.
  if (k.Periode == F::SemaineAB) return true;
  // Neither placed nor tied to siblings: nothing can stand in the way.
  if (k.Parente != C::CoursFils && !place) return true;
  // The half the course does not take yet must be free where it stands.
  if (k.Periode != F::SemaineA && k.Periode != F::SemaineB) return true;
  // From here the course is in one half and needs the other, whether it is to become weekly or to
  // change sides.
  const std::uint8_t h = k.Periode == F::SemaineA ? F::SemaineB : F::SemaineA;
  const TypeDomaineHebdomadaire yh = y * SemainesDuGenre(h);
  // A child's place counts from the start of its father. The sibling test takes it that way, while
  // the resource test needs the position on the grid: a child at 2 in a father placed at 10 is
  // tested at 12.
  std::int32_t placeAbsolue = k.Place;
  if (k.Parente == C::CoursFils) {
    TCours pere{};
    if (!u.CopierArticle(k.CoursPere, &pere)) return false;
    // Siblings of a father taught every week keep their halves apart.
    if (pere.Periode != F::SemaineAB) return false;
    const bool superpose = CoursSeSuperposent(k.Place, k.Duree, h, w);
    u.AllerA(c);
    if (superpose) return false;
    placeAbsolue += pere.Place;
  }
  if (!place) return true;
  // Only the weeks of the other half are searched: in its present half the course itself occupies
  // its resources and would find them taken.
  const bool libres = WinRessourceLibre::RessourcesLibresCoursCourant(placeAbsolue, k.Duree, h, yh);
  u.AllerA(c);
  return libres;
}

// Writes the week kind without testing whether it is possible; callers ask FrequencePossible
// first. The kind asked for is passed by reference, so that the caller can see the one really
// written.
bool AppliquerFrequenceCoursCourant(std::uint8_t& demande, std::uint8_t choix) {
  const TCours k = Lire();
  if (k.StatutCours != C::Enseignement) return false;
  const std::uint32_t c = C::Unite().NumeroCourant();
  const bool place = EstCoursPlace(k);
  // An unplaced course that is not a child stores the undecided fortnight instead of a half.
  // Asking for week A with choice 1 stores SemaineQ with choice 1, so the wish remains in the week
  // choice.
  if (!place && k.Parente != C::CoursFils && (demande == F::SemaineA || demande == F::SemaineB))
    demande = F::SemaineQ;
  const std::uint8_t semaine = demande;
  return SousJournal([&] {
    if (place) RetirerDeLaGrille(k, c, k.DomainePotentiel);
    ScinderSurSemainesModifiables();
    C::Unite().AllerA(c);
    // Kind and choice are set in the table's buffer and saved by one write; the cursor must
    // already be on the course to change.
    const auto ecrire = [choix](std::uint8_t periode) {
      C::Unite().Tampon()->Periode = periode;
      C::Unite().Tampon()->ChoixSemaine = choix;
      Ecrit(Xi::Modifier(C::Unite().Handle()));
    };
    // Every child takes the new kind, whatever it had before; there is no comparison with the
    // father's old value as there is for the other fields.
    if (k.Parente == C::CoursPereDeFils) {
      std::vector<std::uint32_t> fils;
      C::ParcourirCoursFilsParIndex(c, [&fils] {
        fils.push_back(C::Unite().NumeroCourant());
        return false;
      });
      // The children take a half: the undecided fortnight is stored as the
      // first one on them.
      for (const std::uint32_t f : fils)
        if (C::Unite().AllerA(f)) ecrire(semaine == F::SemaineQ ? F::SemaineA : semaine);
      C::Unite().AllerA(c);
    }
    ecrire(semaine);
    // The distribution mode of a simple course may not suit the new kind; it is then put back to 0
    // instead of refusing the change.
    if (k.Parente == C::CoursSimple && k.ModeRepartition != 0 &&
        !WinRepar::ModeCoursCourantPossible()) {
      C::Unite().AllerA(c);
      Ecrit(C::ModifierModeRepartitionCoursCourant(0));
    }
    C::Unite().AllerA(c);
    if (place) {
      C::PlacerCoursCourant(k.Etat, k.EstExtrait, C::SemainesOuvertesCoursCourant(), semaine,
                            k.Place);
      C::Unite().AllerA(c);
      // The kind is checked along with the state and the place, so a course placed back under
      // another kind is undone too.
      Ecrit(Lire().Etat == k.Etat && Lire().Place == k.Place && Lire().Periode == semaine);
    }
    WinCompactageCours::CompacterCoursCourant();
    C::Unite().AllerA(c);
    // The automatic alternation is applied once the kind, the placement and the compaction are
    // settled.
    C::AppliquerAlternanceAutomatiqueCoursCourant();
    C::Unite().AllerA(c);
    Trier({3, 6, 20});
    Signaler();
    return true;
  });
}

// Kind and choice travel as one number, so that the common path can compare and pass a single
// value. AppliquerModification takes the kind from the low byte and the choice from the bits above
// it.
std::int32_t ModifierFrequenceCours(std::uint8_t semaine, std::uint8_t choix) {
  return AppliquerModification(TMembre::Frequence, ValeurFrequence(semaine, choix));
}

void ChoisirFrequenceCours() {
  const TListeCours s = A::CopierSelectionCours();
  // This one answer selects both the texts shown and the table used to read the chosen row, so the
  // same value has to reach both.
  const bool tousPlaces = A::TousLesCours(s, [](const TCours& k) { return EstCoursPlace(k); });
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("WinCoursPeriode");
  choix.Colonnes = {{"1", 210}};
  choix.NombreLignes = tousPlaces ? 5 : 4;
  // Rows are counted from 0 here, one less than in FrequenceDeLigne. The flag is captured by value
  // because the chooser keeps the function and calls it for its display.
  choix.Texte = [tousPlaces](std::uint32_t ligne, std::size_t) -> std::string {
    static const char* const places[5][2] = {{"", "FicCoursHebdomadaire"},
                                             {"Q1 ", "FicCoursEnQuinzaine"},
                                             {"Q2 ", "FicCoursEnQuinzaine"},
                                             {"Q1 ", "FicCoursSemaineEspaceA"},
                                             {"Q2 ", "FicCoursSemaineEspaceB"}};
    static const char* const autres[4][2] = {{"", "FicCoursHebdomadaire"},
                                             {"", "FicCoursQuinzaine"},
                                             {"Q1 ", "FicCoursSemaineEspaceA"},
                                             {"Q2 ", "FicCoursSemaineEspaceB"}};
    if (ligne >= (tousPlaces ? 5u : 4u)) return "";
    const char* const* l = tousPlaces ? places[ligne] : autres[ligne];
    std::string t = l[0];
    t += Traduire(l[1]);
    return t;
  };
  const std::uint32_t r = Choisir(choix);
  std::uint8_t semaine = 0, choixSemaine = 0;
  if (r == 0 || !FrequenceDeLigne(tousPlaces, r, semaine, choixSemaine)) return;
  ModifierFrequenceCours(semaine, choixSemaine);
  WinRubri::CalculerOccupationsSelection(WinRubri::SelectionCourante());
}

// Common entry for the members with a single value. It returns the number of courses changed, and
// 0 as well when there was nothing to do or the user said no.
std::int32_t AppliquerModification(TMembre membre, std::uint32_t valeur, bool surSelection) {
  const TListeCours p = E::Ensemble(surSelection);
  const TDefinition& d = Definition(membre);
  // Nothing to change when every course already holds the value.
  if (!p.empty() && A::TousLesCours(p, [&](const TCours& k) { return d.Champ(k) == valeur; }))
    return 0;
  // The week kind must leave the common path here: its setter in the definitions returns false, so
  // ChangerChamp would undo every course.
  if (membre == TMembre::Frequence)
    return Cadre(membre, p, surSelection, [valeur] {
      return FrequenceCoursCourant(static_cast<std::uint8_t>(valeur & 0xFF),
                                   static_cast<std::uint8_t>(valeur >> 8));
    });
  // The duration goes to its own action, which checks the limit and places the course back.
  if (membre == TMembre::Duree)
    return Cadre(membre, p, surSelection,
                 [valeur] { return AppliquerDureeCoursCourant(static_cast<std::int32_t>(valeur)); });
  // The interclass flag is the teaching course's alone: child courses are
  // left to their father.
  if (membre == TMembre::Interclasse)
    return Cadre(membre, p, surSelection, [&d, valeur] {
      return Lire().Parente != C::CoursFils && ChangerChamp(d, valeur);
    });
  return Cadre(membre, p, surSelection, [&d, valeur] { return ChangerChamp(d, valeur); });
}

// Lends the whole frame (sorting out, question, run, report) to an action supplied by the caller,
// on the selection. The duration is named only for the wording of the question; Cadre uses the
// member for nothing else.
std::int32_t AppliquerAction(const std::function<bool()>& action) {
  return Cadre(TMembre::Duree, E::Ensemble(true), true, action);
}

// The flag becomes 1 or 0, the two values the definition reads from a course.
std::int32_t ModifierInterclasseCours(bool valeur, bool surSelection) {
  return AppliquerModification(TMembre::Interclasse, valeur ? 1 : 0, surSelection);
}

void ModifierDureeCours(bool depuisCellule) {
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire(depuisCellule ? "FicCoursDuree" : "WinCoursDurees");
  choix.Colonnes = {{"1", 140}};
  // A negative setting is brought up to 0 before the cast; as an unsigned number, -1 would ask for
  // more than four thousand million rows.
  choix.NombreLignes = static_cast<std::uint32_t>(std::max(0, WinPreference::InfosBaseCourante().PlacesParJour));
  choix.Texte = [](std::uint32_t ligne, std::size_t) {
    // The text function takes twice the number of places. The third row has index 2, is written
    // from 2 * 3 = 6, and comes back from the chooser as 3, which is directly the duration in
    // places.
    return WinDuree::DureeEnTexte(2 * (ligne + 1), false);
  };
  const std::uint32_t r = Choisir(choix);
  if (r != 0) AppliquerModification(TMembre::Duree, r);
}

void ModifierLibelleCours() {
  void* h = WinLibelleCours::Unite().Handle();
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("WinAffCoursLibelleDesCours");
  choix.Colonnes = {{"1", 140}};
  // One more row than there are labels: the first one, "Aucun", removes the label.
  choix.NombreLignes = WinLibelleCours::NombreLibellesCours() + 1;
  choix.Texte = [h](std::uint32_t ligne, std::size_t) -> std::string {
    if (ligne == 0) return Traduire("FicCoursAucun");
    return std::string(WinLibelleCours::LibelleLibelleCours(AuRang(h, ligne, WinLibelleCours::IndexLibelle)));
  };
  const std::uint32_t r = Choisir(choix);
  if (r == 0) return;
  // Row 1 gives the value 0, for no label; row 2 is the first label in the index, rank 1. Texts
  // and choice use the same index, otherwise the label applied would not be the one read on the
  // screen.
  AppliquerModification(TMembre::Libelle, r == 1 ? 0 : AuRang(h, r - 1, WinLibelleCours::IndexLibelle));
}

void ModifierPonderationCours() {
  // Here 0 stands for a cancelled choice, so this path cannot remove a weighting.
  const std::uint32_t p = ChoisirPonderation();
  if (p != 0) AppliquerModification(TMembre::Ponderation, p);
}

std::uint32_t ChoisirPonderation() {
  std::uint32_t p = 0;
  return WinPrApp::ChoisirPonderation(p) ? p : 0;
}

void ModifierAlternanceCours() {
  // As for the weighting, 0 means that nothing was chosen and no course is touched.
  const std::uint32_t a = ChoisirAlternance();
  if (a != 0) AppliquerModification(TMembre::Alternance, a);
}

std::uint32_t ChoisirAlternance() {
  std::uint32_t a = 0;
  return WinPrApp::ChoisirAlternance(a) ? a : 0;
}

void ModifierDisciplineCours() {
  std::uint32_t d = 0;
  // The answer of the chooser decides, not the number: if it accepts with d still at 0, that 0 is
  // applied to the courses.
  if (WinPrApp::ChoisirDiscipline(d)) AppliquerModification(TMembre::Discipline, d);
}

void ModifierSiteCours() {
  void* h = WinSite::Unite().Handle();
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("WinCoursSite");
  choix.Colonnes = {{"1", 140}};
  // Same layout as for the labels: a first row for no site, then the sites in the order of their
  // names.
  choix.NombreLignes = WinSite::NombreDeSites() + 1;
  choix.Texte = [h](std::uint32_t ligne, std::size_t) -> std::string {
    return ligne == 0 ? Traduire("WinCoursAucun")
                      : WinSite::NomSite(AuRang(h, ligne, WinSite::IndexNom));
  };
  const std::uint32_t r = Choisir(choix);
  // The extra row shifts the ranks by one, so the chosen row r stands for the site at rank r - 1.
  if (r != 0) AppliquerModification(TMembre::Site, r == 1 ? 0 : AuRang(h, r - 1, WinSite::IndexNom));
}

// ---- The modality and the co-teaching flag

TCaseCoEnseignement CaseCoEnseignementDe(const TListeCours& cours) {
  // State of a three-way box: unticked when no course has the flag, ticked when all have it, grey
  // for a mixture.
  std::size_t avec = 0;
  for (const std::uint32_t c : cours)
    if (C::Unite().Valeur(c, &TCours::CoEnseignement)) ++avec;
  // Tested before the comparison with the size: for an empty list both counts are 0 and the box
  // would come out ticked.
  if (avec == 0) return TCaseCoEnseignement::Decochee;
  return avec == cours.size() ? TCaseCoEnseignement::Cochee : TCaseCoEnseignement::Grisee;
}

// A modality of 0 and a negative flag both mean leave as it is; a flag of 0 removes co-teaching
// and a positive one sets it. The two changes share one journal, so a course gets both or neither.
bool ModaliteEtCoEnseignementCoursCourant(std::uint32_t modalite, int coEnseignement) {
  const TCours k = Lire();
  if (k.StatutCours != C::Enseignement) return false;
  const bool changerModalite = modalite != 0 && k.Modalite != modalite;
  const bool changerFlag = coEnseignement >= 0 && k.CoEnseignement != (coEnseignement != 0);
  // The modality alone counts a course that had it as changed; with the
  // flag, only a course where something changed counts.
  if (!changerModalite && !changerFlag) return coEnseignement < 0;
  const bool poser = changerFlag && coEnseignement != 0;
  // The same weeks as those ScinderSurSemainesModifiables will keep, worked out beforehand so that
  // the test covers what will really change.
  const TypeDomaineHebdomadaire w =
      WinPeriode::SemainesDesPeriodesRencontrees(C::SemainesOuvertesCoursCourant(), k.Calendrier);
  // Removing the flag is not tested; setting it is. The test differs when a modality is chosen at
  // the same time, and a refusal here leaves without having written anything.
  if (poser) {
    std::uint8_t obstacles = 0;
    const bool possible = modalite != 0 ? C::CoEnseignementPossibleCoursCourant(w)
                                        : C::PeutEtreCoEnseignementCoursCourant(w, obstacles);
    if (!possible) return false;
  }
  return SousJournal([&] {
    const std::uint32_t c = C::Unite().NumeroCourant();
    ScinderSurSemainesModifiables();
    C::Unite().AllerA(c);
    if (changerFlag) {
      if (poser) {
        std::uint8_t obstacles = 0;
        // The preparation matches the test made above: it runs only when the flag is set without a
        // modality. A failure undoes the course.
        if (modalite == 0) Ecrit(C::PreparerCoEnseignementCoursCourant(w, obstacles));
        C::Unite().AllerA(c);
        // These precisions go before the flag is set, never when it is removed.
        WinPrecision::SupprimerPrecisionsDeGenreDuCoursCourant(4);
        C::Unite().AllerA(c);
      }
      Ecrit(C::ModifierCoEnseignementCoursCourant(poser));
    }
    if (changerModalite) {
      std::vector<std::uint32_t> fils;
      if (k.Parente == C::CoursPereDeFils)
        C::ParcourirCoursFilsParIndex(c, [&] {
          // Compared with the former modality of the father, read before the writes: a child that
          // had its own keeps it.
          if (Lire().Modalite == k.Modalite) fils.push_back(C::Unite().NumeroCourant());
          return false;
        });
      for (const std::uint32_t x : fils)
        if (C::Unite().AllerA(x)) Ecrit(C::ModifierModaliteCoursCourant(modalite));
      C::Unite().AllerA(c);
      Ecrit(C::ModifierModaliteCoursCourant(modalite));
    }
    WinCompactageCours::CompacterCoursCourant();
    C::Unite().AllerA(c);
    Trier(Definition(TMembre::Modalite).ColonnesTri);
    Signaler();
    return true;
  });
}

std::int32_t AppliquerModalite(std::uint32_t modalite, int coEnseignement) {
  const TListeCours p = E::Ensemble(true);
  if (p.empty()) return 0;
  // A modality that does not exist, or that every course already has, is dropped rather than
  // ending the call, because the co-teaching flag may still have to change.
  if (modalite != 0 &&
      (!WinModalite::ExisteModalite(modalite) ||
       A::TousLesCours(p, [modalite](const TCours& k) { return k.Modalite == modalite; })))
    modalite = 0;
  // Neither of the two is left to change, so no question is asked.
  if (modalite == 0 && coEnseignement < 0) return 0;
  return Cadre(TMembre::Modalite, p, true, [modalite, coEnseignement] {
    return ModaliteEtCoEnseignementCoursCourant(modalite, coEnseignement);
  });
}

void ModifierModaliteCours() {
  // This choice needs the form with the extra box; as long as it is not plugged in, the command
  // does nothing.
  if (!Services.ChoisirModalite) return;
  void* h = WinModalite::Unite().Handle();
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("WinCoursModalites");
  choix.Colonnes = {{"1", 70}, {"2", 120}};
  choix.NombreLignes = WinModalite::NombreDeModalites();
  choix.Texte = [h](std::uint32_t ligne, std::size_t colonne) -> std::string {
    const std::uint32_t m = AuRang(h, ligne + 1, WinModalite::IndexCode);
    return colonne == 0 ? WinModalite::CodeModalite(m) : WinModalite::LibelleModalite(m);
  };
  // The starting state is kept apart from the one the form edits, so that an untouched box can be
  // told from a chosen one.
  const TCaseCoEnseignement depart = CaseCoEnseignementDe(E::Ensemble(true));
  TCaseCoEnseignement coche = depart;
  std::uint32_t ligne = 0;
  if (!Services.ChoisirModalite(choix, coche, ligne)) return;
  // A row of 0 is allowed here: the form was accepted with the box changed and no modality chosen.
  const std::uint32_t modalite = ligne != 0 ? AuRang(h, ligne, WinModalite::IndexCode) : 0;
  // -1 leaves the flags alone. A box that starts grey and ends ticked gives 1, one that goes from
  // ticked to unticked gives 0, and one left grey or put back as it was gives -1, so a mixed
  // selection keeps its mixture.
  const int flag = coche == depart || coche == TCaseCoEnseignement::Grisee
                       ? -1
                       : (coche == TCaseCoEnseignement::Cochee ? 1 : 0);
  AppliquerModalite(modalite, flag);
}

// ---- The export status

TQuestion QuestionStatutExport(const TSituation& s, bool depuisCellule) {
  // From a cell of the list the change is immediate, provided the courses do not go beyond what is
  // displayed.
  if (depuisCellule && (s.AnneeComplete || s.DansPeriode)) return {TQuestion::Executer, false, "", ""};
  if (s.AnneeComplete)
    return {TQuestion::Question, false, "",
            Traduire("WinAffCoursConfirmationModicationStatutExportationTamrel")};
  // Forced, because the status applies to every period of the course while the user is looking at
  // one: the text states the rule, then asks for agreement for all the periods.
  return {TQuestion::Question, true, TitrePeriode(s),
          Traduire("WinAffCoursLeStatutExportationTamrelNePeutEtre") + Ligne +
              Traduire(s.N > 1 ? "WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDesCours"
                               : "WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDuCours")};
}

// The status covers the whole course, so there is neither a split nor a filter on the period;
// father and children are written together under one journal.
std::int32_t AppliquerStatutExport(std::uint8_t statut, bool depuisCellule) {
  // A child follows its father: only the courses offered to the change
  // count in the report.
  TListeCours s = A::CopierSelectionCours();
  std::erase_if(s, [](std::uint32_t c) { return C::Unite().Valeur(c, &TCours::Parente) == C::CoursFils; });
  A::SelectionnerCours(s);
  // Also ends here when every course already has the status, before any question.
  if (s.empty() || A::TousLesCours(s, [statut](const TCours& k) { return k.StatutExportTamrel == statut; }))
    return 0;
  TSituation x;
  x.N = static_cast<std::int32_t>(s.size());
  E::SituationPeriode(s, x);
  if (!E::Demander(QuestionStatutExport(x, depuisCellule), true)) return 0;
  return Traiter(s, x.N,
                 [statut] {
                   return SousJournal([statut] {
                     const std::uint32_t c = C::Unite().NumeroCourant();
                     Ecrit(C::ModifierStatutExportTamrelCoursCourant(statut));
                     // The children always receive the status, whatever they had; a refusal on any
                     // of them undoes the father as well.
                     C::ParcourirCoursFilsParIndex(c, [statut] {
                       Ecrit(C::ModifierStatutExportTamrelCoursCourant(statut));
                       return false;
                     });
                     C::Unite().AllerA(c);
                     Trier({23});
                     // The base is marked as changed, but the resources of the course are not,
                     // unlike in Signaler.
                     UniteTable::SignalerBaseModifiee();
                     return true;
                   });
                 },
                 false);
}

void ModifierStatutExportCours(bool depuisCellule) {
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("WinAffCoursSelectionnerStatusExportTamrel");
  choix.Colonnes = {{"1", 300}};
  choix.NombreLignes = 3;
  choix.Texte = [](std::uint32_t ligne, std::size_t) -> std::string {
    static const char* const cles[] = {"WinAffCoursStatutExportTamrelSelService",
                                       "WinAffCoursStatutExportTamrelSelZEM",
                                       "WinAffCoursStatutExportTamrelPasExporter"};
    return ligne < 3 ? Traduire(cles[ligne]) : std::string();
  };
  const std::uint32_t r = Choisir(choix);
  // The status is the row's index from 0: 0 follows the teaching service, 1 the timetable, 2 is
  // not exported. The order of the texts above is therefore the stored coding.
  if (r != 0) AppliquerStatutExport(static_cast<std::uint8_t>(r - 1), depuisCellule);
}

// ---- The periods

std::uint32_t RangDuCours(const TCours& k) {
  // The choice of periods has two columns. Any rank other than 2 goes to the first, so the result
  // minus 1 is a valid index in the arrays of two.
  const std::uint32_t r = WinCalendrier::RangCalendrier(k.Calendrier);
  return r == 2 ? 2 : 1;
}

// For each rank, SemainesToutes ends as the weeks shared by all its courses and SemainesCertaines
// as those that some have and others lack. The two never overlap. Child courses are skipped.
TChoixPeriodes PreparerChoixPeriodes(const TListeCours& cours) {
  TChoixPeriodes r;
  bool premier[2] = {true, true};
  for (const std::uint32_t c : cours) {
    TCours k{};
    if (!C::Unite().CopierArticle(c, &k) || k.Parente == C::CoursFils) continue;
    const std::size_t i = RangDuCours(k) - 1;
    r.RangPresent[i] = true;
    if (k.DomainePotentiel != WinDomaine::AnneeComplete) r.PasAnneeComplete[i] = true;
    // The first course of a rank sets the starting point. Without it the intersection would begin
    // with no weeks and stay empty.
    if (premier[i]) {
      r.SemainesToutes[i] = k.DomainePotentiel;
      premier[i] = false;
      continue;
    }
    // The differences in both directions are added before the intersection shrinks. With {1,2,3}
    // then {2,3,4}, weeks 4 and 1 go to the partial set and {2,3} remains shared; a third course
    // with {3} adds 2, leaving {1,2,4} partial and {3} shared.
    r.SemainesCertaines[i] += k.DomainePotentiel - r.SemainesToutes[i];
    r.SemainesCertaines[i] += r.SemainesToutes[i] - k.DomainePotentiel;
    r.SemainesToutes[i] *= k.DomainePotentiel;
  }
  return r;
}

std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> PeriodesDuRang(std::uint32_t rang) {
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> r;
  const std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(rang);
  // No calendar at this rank gives an empty list, so that column of the choice has no rows.
  if (calendrier == 0) return r;
  WinPeriode::ParcourirPeriodesDuCalendrier(
      calendrier,
      [&r] {
        const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
        r.emplace_back(p, WinPeriode::DomaineDeLaPeriode(p));
        return false;
      },
      false, true);
  return r;
}

// Gives 2 for a ticked period, 1 for a partly ticked one and 0 for none. One shared week is enough
// for 2, and it wins over the partial weeks. A rank other than 1 or 2 gives 0.
std::uint8_t EtatPeriode(const TChoixPeriodes& c, std::uint32_t rang,
                         const TypeDomaineHebdomadaire& semaines) {
  if (rang < 1 || rang > 2) return 0;
  if (!(c.SemainesToutes[rang - 1] * semaines).Vide()) return 2;
  if (!(c.SemainesCertaines[rang - 1] * semaines).Vide()) return 1;
  return 0;
}

// Makes sure that no course is left without weeks. As long as its rank has weeks meant for
// everyone, a course has some; failing that, it must own at least one of the partial weeks. With
// no shared week and {5,6} partial, a course on {1,2} makes the answer false.
bool PeriodesModifiables(const TChoixPeriodes& c, const TListeCours& cours) {
  for (const std::uint32_t n : cours) {
    TCours k{};
    if (!C::Unite().CopierArticle(n, &k) || k.Parente == C::CoursFils) continue;
    const std::size_t i = RangDuCours(k) - 1;
    if (c.RangPresent[i] && c.SemainesToutes[i].Vide() &&
        (k.DomainePotentiel * c.SemainesCertaines[i]).Vide())
      return false;
  }
  return true;
}

bool BasculerPeriode(TChoixPeriodes& c, const TListeCours& cours, std::uint32_t rang,
                     const TypeDomaineHebdomadaire& semaines) {
  if (rang < 1 || rang > 2 || semaines.Vide()) return false;
  const std::size_t i = rang - 1;
  // Kept in order to undo the toggle: the check has to be made on the changed choice.
  const TChoixPeriodes avant = c;
  // A ticked period is cleared from both sets. A period that is partly ticked or not ticked
  // becomes ticked for all, which moves its weeks out of the partial set and keeps the two sets
  // apart.
  if (EtatPeriode(c, rang, semaines) == 2) {
    c.SemainesToutes[i] -= semaines;
    c.SemainesCertaines[i] -= semaines;
    if (!PeriodesModifiables(c, cours)) {
      c = avant;
      return false;
    }
  } else {
    c.SemainesToutes[i] += semaines;
    c.SemainesCertaines[i] -= semaines;
  }
  return true;
}

// A course gains the shared weeks, keeps those of the partial weeks it already had, and loses the
// rest. With {1,2,3}, shared {3,4} and partial {1}, the result is {1,3,4}: 4 is gained, 1 kept, 2
// lost. A course that did not have week 1 does not receive it.
TypeDomaineHebdomadaire NouvellesSemaines(const TypeDomaineHebdomadaire& potentiel,
                                          std::uint32_t rang, const TChoixPeriodes& c) {
  const std::size_t i = (rang == 2 ? 2 : 1) - 1;
  const TypeDomaineHebdomadaire annee = WinDomaine::AnneeComplete;
  const TypeDomaineHebdomadaire hors = annee - WinDomaine::SemainesAnneeScolaire();
  const TypeDomaineHebdomadaire retirees = annee - c.SemainesToutes[i] - c.SemainesCertaines[i];
  TypeDomaineHebdomadaire n = (potentiel + c.SemainesToutes[i]) - retirees;
  // Weeks outside the school year are dropped, except when the result is the entire year, which is
  // kept intact because other code compares a course's weeks with AnneeComplete.
  if (n != annee) n -= hors;
  return n;
}

// Moves the current course to the weeks of the choice. It returns false when the weeks stay the
// same, when the course is a child, or when it cannot stand at its place on its new weeks.
bool NouvellesPeriodesCoursCourant(const TChoixPeriodes& choix) {
  const TCours k = Lire();
  if (k.StatutCours != C::Enseignement || k.Parente == C::CoursFils) return false;
  const std::uint32_t c = C::Unite().NumeroCourant();
  const TypeDomaineHebdomadaire n = NouvellesSemaines(k.DomainePotentiel, RangDuCours(k), choix);
  if (n == k.DomainePotentiel) return false;
  WinRubri::RetirerCoursDeSelection(c, false, WinRubri::SelectionCourante(), A::DomaineAffichage());
  WinGrill::ActualiserCoursDansGrilles(c, false);
  const bool place = EstCoursPlace(k);
  // The whole change under the course's journal: a course that cannot stand
  // at its place on its new weeks gets back its weeks and every link, the
  // links the new weeks emptied and deleted included.
  const bool fait = SousJournal([&] {
    // Compaction is held back while the weeks, links and placement change. Both ways out of this
    // lambda must resume it, the early refusal included.
    WinCompactageCours::SuspendreCompactage();
    // Taken off the whole year, because the new weeks may have nothing in common with the old
    // ones.
    if (place) RetirerDeLaGrille(k, c, WinDomaine::AnneeComplete);
    C::ChangerDomainePotentielCoursCourant(n, WinDomaine::AnneeComplete);
    C::Unite().AllerA(c);
    Ecrit(Lire().DomainePotentiel == n);
    // Placed again where it was while every child still has weeks of its
    // week kind there.
    bool remettre = place;
    if (place) {
      // Weeks on which a course really takes place, given its kind. For a father his children are
      // examined, not himself: one child without any such week and the course is left unplaced,
      // which is not a refusal.
      const auto semainesDuGenre = [](const TCours& x) {
        return x.DomainePotentiel * SemainesDuGenre(x.Periode);
      };
      if (k.Parente == C::CoursPereDeFils) {
        C::ParcourirCoursFilsParIndex(c, [&remettre, &semainesDuGenre] {
          if (semainesDuGenre(*C::Unite().Tampon()).Vide()) remettre = false;
          return false;
        });
        C::Unite().AllerA(c);
      } else if (semainesDuGenre(Lire()).Vide()) {
        remettre = false;
      }
    }
    if (remettre) {
      // The global setting is switched off for this single test and restored at once, before any
      // exit, so that unavailable slots do not take part in the answer for a place the course
      // already had.
      const bool filtre = WinRessourceLibre::TenirCompteIndisponibilites;
      WinRessourceLibre::TenirCompteIndisponibilites = false;
      const bool peut = PeutPlacerCours(k.Place, k.Duree, k.Periode, n);
      WinRessourceLibre::TenirCompteIndisponibilites = filtre;
      C::Unite().AllerA(c);
      // Refused: the journal puts every record back as it was.
      if (!Ecrit(peut)) {
        // The false answer has been recorded by Ecrit, so SousJournal will undo everything; only
        // the compaction, which is not a record, has to be resumed by hand.
        WinCompactageCours::ReprendreCompactage(false);
        return false;
      }
      C::PlacerCoursCourant(k.Etat, k.EstExtrait, n, k.Periode, k.Place);
      C::Unite().AllerA(c);
      Ecrit(Lire().Etat == k.Etat && Lire().Place == k.Place);
    }
    WinCompactageCours::ReprendreCompactage(false);
    C::Unite().AllerA(c);
    WinCompactageCours::CompacterCoursCourant();
    C::Unite().AllerA(c);
    C::AppliquerAlternanceAutomatiqueCoursCourant();
    C::Unite().AllerA(c);
    // As after a change of week kind, a distribution mode that the new weeks no longer allow goes
    // back to 0.
    if (k.Parente == C::CoursSimple && k.ModeRepartition != 0 &&
        !WinRepar::ModeCoursCourantPossible()) {
      C::Unite().AllerA(c);
      Ecrit(C::ModifierModeRepartitionCoursCourant(0));
    }
    C::Unite().AllerA(c);
    Trier({3, 20});
    Signaler();
    return true;
  });
  // Outside the journal: accepted or undone, the course must return to the selection and to the
  // grids with the weeks it now has.
  C::Unite().AllerA(c);
  WinRubri::AjouterCoursASelection(c, false, WinRubri::SelectionCourante(), A::DomaineAffichage());
  WinGrill::ActualiserCoursDansGrilles(c, true);
  return fait;
}

// Applies the chosen periods to the selection, each course through NouvellesPeriodesCoursCourant.
// Unlike the other changes, it keeps the whole selection afterwards and not just the courses
// changed.
std::int32_t AppliquerPeriodes(const TChoixPeriodes& choix) {
  const TListeCours selection = A::CopierSelectionCours();
  if (selection.empty()) return 0;
  // The whole year open for the change: the periods chosen are the
  // course's own, closed or not.
  const auto courants = WinDomaine::DomainesCourants;
  const auto cloturees = WinDomaine::SemainesCloturees;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);
  WinDomaine::SemainesCloturees.fill(TypeDomaineHebdomadaire{});
  // The two global sets of weeks must be put back on every way out. Nothing does it automatically,
  // so a return added below has to call this first.
  const auto restaurer = [&courants, &cloturees] {
    WinDomaine::DomainesCourants = courants;
    WinDomaine::SemainesCloturees = cloturees;
  };
  bool oui = true;
  // A single course is changed without confirmation.
  if (selection.size() >= 2) {
    bool reinitialiser = ReinitialiserFamilleCoursDeplaces;
    const auto& confirmer = WinAffRessource::ServicesModification.ConfirmerAvecCase;
    const std::string question = Traduire("WinAffCoursConfirmezModificationTouteLaSelection");
    oui = confirmer ? confirmer(question, Traduire("WinCoursReInitialiser"), reinitialiser)
                    : VclDialogue::AfficherMessage(true, question, "", gmConfirmation,
                                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) ==
                          mrYes;
    // The tick is remembered only when the user agrees; the same flag holds for later changes.
    if (oui) ReinitialiserFamilleCoursDeplaces = reinitialiser;
  }
  if (!oui) {
    restaurer();
    return 0;
  }
  // The closed periods opened for the time of the change.
  std::vector<std::uint32_t> fermees;
  // The numbers are collected before any period is modified, and the same list serves to close
  // exactly these periods again after the run.
  WinPeriode::Unite().Parcourir(0, [&fermees] {
    if (WinPeriode::Unite().Tampon()->EstCloturee) fermees.push_back(WinPeriode::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t p : fermees)
    if (WinPeriode::Unite().AllerA(p)) WinPeriode::ModifierEstClotureePeriodeCourante(false);
  Modifies = 0;
  Changes.clear();
  WinTraiterCours::TTraitement t;
  t.SurSelection = true;
  t.Cours = selection;
  t.SansRetraitHorsPeriode = true;
  t.Semaines = WinDomaine::AnneeComplete;
  t.Action = [&choix] {
    const std::uint32_t c = C::Unite().NumeroCourant();
    if (!NouvellesPeriodesCoursCourant(choix)) return false;
    ++Modifies;
    Changes.push_back(c);
    return true;
  };
  WinTraiterCours::TraiterCours(t);
  for (const std::uint32_t p : fermees)
    if (WinPeriode::Unite().AllerA(p)) WinPeriode::ModifierEstClotureePeriodeCourante(true);
  // Copied into locals before the message and the display calls, since the counter is shared.
  const std::int32_t n = Modifies;
  const std::int32_t q = static_cast<std::int32_t>(selection.size());
  // A course whose weeks were already right counts as not changed, so this message may appear
  // without any refusal. It is forced, whatever the confirmation option.
  if (n != q) Informer(TexteCompteRendu(q, n), true);
  // Put back before the next test, which concerns what the user really has on display.
  restaurer();
  // Courses that left the displayed period: the whole year is offered.
  std::sort(Changes.begin(), Changes.end());
  if (n > 0 && !A::CoursRencontrentPeriodeAffichee(Changes)) {
    const std::string texte =
        n == 1 ? Traduire("WinAffCoursNouvellePeriodeCoursPasActiveVerrezPasDansListe") + Ligne +
                     Traduire("WinAffCoursPourVoirVoulezVousActiverAnneeComplete")
               : Traduire("WinAffCoursNouvellePeriodeCoursPasActiveLesVerrezPasDansListe") + Ligne +
                     Traduire("WinAffCoursPourLesVoirVoulezVousActiverAnneeComplete");
    if (VclDialogue::AfficherMessage(true, texte, "", gmConfirmation,
                                     BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes) {
      // On yes, the weeks and the period must both be set before the display is recomputed, as
      // they describe the same selection.
      WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
      WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
      WinAffDomaine::ChangerDomaineAffichage();
    } else {
      // On no, the period stays and the list is brought up to date, so the courses moved out of it
      // disappear.
      WinAffDomaine::ActualiserVisibiliteDesCours();
    }
  }
  A::SelectionnerCours(selection);
  WinRubri::CalculerOccupationsSelection(WinRubri::SelectionCourante());
  return n;
}

void ModifierPeriodesCours() {
  TListeCours s = A::CopierSelectionCours();
  // The weeks of a child are its father's business; children leave the selection even if the form
  // is then cancelled.
  std::erase_if(s, [](std::uint32_t c) { return C::Unite().Valeur(c, &TCours::Parente) == C::CoursFils; });
  A::SelectionnerCours(s);
  if (s.empty() || !Services.ChoisirPeriodes) return;
  TChoixPeriodes choix = PreparerChoixPeriodes(s);
  if (!Services.ChoisirPeriodes(choix, s)) return;
  AppliquerPeriodes(choix);
}

// ---- Duplication

TQuestionDuplication QuestionDuplication(const TSituation& s) {
  // Chooses between three situations like QuestionModification, but a question is always returned:
  // even a single course with nothing left aside gets one.
  TQuestionDuplication r;
  TQuestion& q = r.Question;
  q.Genre = TQuestion::Question;
  const bool hors = !s.AnneeComplete && !s.DansPeriode;
  const bool cloturees = s.AnneeComplete && s.AvecCloturees;
  if (hors) {
    q.Force = true;
    q.Titre = TitrePeriode(s);
    // One fixed course has a full question as its text. Several courses with fixed ones among them
    // lead to the choice form, whose final question DupliquerCours adds. The remaining cases join
    // a statement and a question.
    if (s.N == 1 && s.F > 0) {
      q.Titre += Ligne + Traduire("WinAffCoursAttentionCoursFixe");
      q.Texte = Traduire("WinAffCoursConfirmezVousDuplicationCoursSurPeriodeActive");
    } else if (s.N > 1 && s.F > 0) {
      // The user chooses between every course and the variable ones.
      r.ChoixFixes = true;
      q.Texte = Traduire("WinAffCoursCoursSontDupliquesSurPeriodeActive");
    } else {
      q.Texte = Traduire(s.N == 1 ? "WinAffCoursCoursEstDupliqueSurPeriodeActive"
                                  : "WinAffCoursCoursSontDupliquesSurPeriodeActive") +
                Ligne + Traduire("WinAffCoursConfirmezCetteDuplication");
    }
  } else if (cloturees) {
    q.Force = true;
    q.Titre = TitreCloturees(s);
    q.Texte = Traduire(s.N == 1 ? "WinAffCoursCoursDupliqueUniquementPeriodesNonCloturees"
                                : "WinAffCoursCoursSontDupliquesUniquementSurPeriodesNonCloturees") +
              Ligne + Traduire("WinAffCoursConfirmezLaDuplication");
  } else {
    q.Texte = Traduire(s.N > 1 && !s.AnneeComplete ? "WinAffCoursConfirmezLaDuplication"
                                                  : "WinAffCoursConfirmezCetteDuplication");
  }
  return r;
}

// Copies the selected courses over the weeks that may change and returns the number of copies,
// which become the new selection.
std::int32_t DupliquerCours() {
  TListeCours s = A::CopierSelectionCours();
  const std::string texte = A::RetirerCoursNonTraitables(s);
  A::SelectionnerCours(s);
  if (s.empty()) {
    if (!texte.empty()) Informer(texte, false);
    return 0;
  }
  TSituation x;
  x.N = static_cast<std::int32_t>(s.size());
  x.F = A::NombreCoursFixes(s);
  E::SituationPeriode(s, x);
  const TQuestionDuplication d = QuestionDuplication(x);
  const bool afficher = d.Question.Force || E::OptionConfirmation();
  bool oui = false;
  // With the form plugged in, the user decides whether fixed courses are copied. With the plain
  // message there is no such choice, and the one remembered from before applies.
  if (d.ChoixFixes) {
    bool variables = DupliquerUniquementCoursVariables;
    const std::string message = d.Question.Texte + texte;
    const std::string question = Traduire("WinAffCoursConfirmezLaDuplication");
    std::int32_t reponse = 0;
    if (Services.ConfirmerChoixVraiFaux)
      reponse = Services.ConfirmerChoixVraiFaux(
          d.Question.Titre, message, Traduire("WinAffCoursCertainsCoursSontFixes"), question,
          Traduire("WinAffCoursUniquementDesCoursVariables"), Traduire("WinAffCoursDeTousLesCours"),
          afficher, variables);
    else
      reponse = VclDialogue::AfficherMessage(afficher, message + Ligne + question, d.Question.Titre,
                                             gmConfirmation,
                                             BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
    oui = reponse == mrYes;
    if (oui) {
      DupliquerUniquementCoursVariables = variables;
      // Restricting to the variable courses can leave nothing to copy, in which case the command
      // ends as if refused.
      if (variables) {
        A::GarderCoursVariables(s);
        A::SelectionnerCours(s);
        oui = !s.empty();
      }
    }
  } else {
    oui = VclDialogue::AfficherMessage(afficher, d.Question.Texte + texte, d.Question.Titre,
                                       gmConfirmation,
                                       BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
  }
  if (!oui || s.empty()) return 0;
  // The weeks that may change in every calendar, taken before the copies
  // change anything.
  const TypeDomaineHebdomadaire w0 = WinDomaine::DomainesCourants[0];
  WinGrill::CacherBlocsCourants();
  TListeCours copies;
  WinTraiterCours::TTraitement t;
  t.SurSelection = true;
  t.Cours = s;
  t.SansRetraitHorsPeriode = true;
  t.Semaines = A::DomaineAffichage();
  t.Action = [&w0, &copies] {
    bool fait = false;
    const std::uint32_t copie = C::DupliquerCoursSurSemaines(std::nullopt, w0, false, true, fait);
    // 0 means that no copy was made; the course then does not count.
    if (copie == 0) return false;
    // The sort keys and the marking of resources work on the current course, which has to be the
    // copy and not the original.
    C::Unite().AllerA(copie);
    // The copy's resources are to be shown again and its sort keys made.
    WinTri::CalculerClesTriCours(2 | 4);
    Signaler();
    copies.push_back(copie);
    return true;
  };
  WinTraiterCours::TraiterCours(t);
  std::sort(copies.begin(), copies.end());
  A::SelectionnerCours(copies);
  WinRubri::CalculerOccupationsSelection(WinRubri::SelectionCourante());
  // The rooms as a whole are marked, in addition to the resources marked for each copy.
  WinMAJRessource::MarquerRessourcesDuGenre(TGenreRessource::Salle);
  // The list was sorted, so the current course becomes the copy with the lowest number.
  if (!copies.empty()) C::Unite().AllerA(copies.front());
  return static_cast<std::int32_t>(copies.size());
}

// To be called before the commands are used: it registers the texts, gives the model the placement
// test, declares the form hooks and offers two changes to ListeCoursOperations. Finaliser is its
// counterpart.
void Initialiser() {
  Traduction::AjouterTextes(TextesWinAffCoursModification);
  C::ServicesFormes.PeutPlacerCours = &PeutPlacerCours;
  Crochets::Declarer("WinAffCoursModification::Services", "zem_ui_courses", Services,
                     {ZEM_CROCHET(TServices, ConfirmerChoixVraiFaux, "FicListeCours"),
                      ZEM_CROCHET(TServices, ChoisirPeriodes, "FicListeCours"),
                      ZEM_CROCHET(TServices, ChoisirModalite, "FicListeCours")});
  // The coherence checker's changes of a course's duration and week kind
  // are the list's, on that course selected.
  ListeCoursOperations::Services.ModifierDureeCours = [](std::uint32_t cours, std::int32_t duree) {
    // A negative duration cast to unsigned would become a huge value, so it is stopped here.
    if (duree < 1) return false;
    // Replaces the user's selection by this one course, because the common path works on the
    // selection.
    WinAffCours::SelectionnerCours(TListeCours{cours});
    return AppliquerModification(TMembre::Duree, static_cast<std::uint32_t>(duree)) > 0;
  };
  // Both functions answer true only if a course was changed; one that already had the requested
  // value gives false, as does a refused question.
  ListeCoursOperations::Services.ModifierFrequenceCours =
      [](std::uint32_t cours, std::uint8_t periode, std::uint8_t choixSemaine) {
        WinAffCours::SelectionnerCours(TListeCours{cours});
        return ModifierFrequenceCours(periode, choixSemaine) > 0;
      };
}

// Empties the hooks set by Initialiser and the form services, so that no call can reach functions
// of this module after it has been shut down.
void Finaliser() {
  C::ServicesFormes.PeutPlacerCours = {};
  ListeCoursOperations::Services.ModifierDureeCours = {};
  ListeCoursOperations::Services.ModifierFrequenceCours = {};
  Services = {};
}

}  // namespace zem::WinAffCoursModification

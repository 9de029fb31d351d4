/*
 * Changes the resources and the subject of the selected courses, from the user's action on the
 * course sheet down to the store. The sheet entry points record what is edited in shared variables
 * (GenreEdite, RessourceEditee, MatiereEditee and others), ask for a choice through hooks, put a
 * confirmation question, then run a change on each course in turn. Those per-course changes read
 * the shared variables and act on the current course of the course unit, so both must be set
 * before the call. Writes are grouped under a journal that is undone when the store refuses one.
 * The selection, grids and menus are refreshed once all the courses are done.
 */
#include "ui/courses/WinEdite.h"

#include <algorithm>
#include <string>

#include "framework/Domaine.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinRessource.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/courses/WinEtatCours.h"
#include "ui/courses/WinTraiterCours.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "model/courses/WinRubri.h"
#include "model/resources/WinMatiere.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/grids/WinGrill.h"
#include "ui/lists/WinAffMatiere.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinAbsence.h"
#include "ui/lists/WinTri.h"

namespace zem::WinEdite {

namespace {

namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;
using Traduction::TraduireFormat;

// Pairs of a key and its French text, registered by Initialiser. The %d and %s marks are filled by
// TraduireFormat, so a changed text must keep the same marks, in number and type, as the arguments
// passed where its key is used.
const Traduction::TTexte TextesWinEdite[] = {
    {"WinEditeAjoutImpossible", "Ajout impossible"},
    {"WinEditeRetraitImpossible", "Retrait impossible"},
    {"WinEditeCoEnseignementMaxprofs",
     "Un cours en co-enseignement ne peut pas avoir plus de %d professeurs."},
    {"WinEditeCoEnseignementMinprofs",
     "Un cours en co-enseignement doit avoir au moins %d professeurs."},
    {"WinEditeImpossibleSupprimerUniqueRessource",
     "Impossible de supprimer l'unique ressource du cours."},
    {"WinEditeImpossibleSupprimerUniqueRessourceSurPeriode",
     "Impossible de supprimer l'unique ressource du cours sur la période %s."},
    {"WinEditeGroupeSansComposante", "Ce groupe n'a aucune composante."},
    {"WinEditeSalleOuGroupeSallesCompletementUtilise",
     "Toutes les occurrences de cette salle sont déjà utilisées par le cours."},
    {"WinEditeConsultation", "La base est ouverte en consultation : les cours ne peuvent pas être modifiés."},
    {"WinEditeSelectionnez", "Sélectionnez"},
    {"WinEditeDesCoursPeres", "les cours complexes pères de ces séances"},
    {"WinEditeUnCoursPere", "le cours complexe père de cette séance"},
    {"WinEditePourModifier", "pour modifier ses ressources."},
    {"WinEditeUnCoursPereSousService",
     "Cette séance appartient à un cours complexe : modifiez les ressources du cours complexe."},
    {"WinEditePeriodeActive", "Période active :"},
    {"WinEditePeriodeCloturee", "Période clôturée :"},
    {"WinEditePeriodesCloturees", "Périodes clôturées :"},
    {"WinEditeAjoutRessourcePeriodeActive",
     "La ressource ne sera ajoutée que sur la période active. Confirmez-vous l'ajout ?"},
    {"WinEditePasAjouteePeriodeCloturee", "La ressource ne sera pas ajoutée sur les périodes clôturées."},
    {"WinEditeAjoutRessourcesAutresPeriodes",
     "Confirmez-vous l'ajout de cette ressource sur les autres périodes des cours ?"},
    {"WinEditeAjoutRessource", "Confirmez-vous l'ajout de cette ressource au cours ?"},
    {"WinEditeAjoutRessourceSelection", "Confirmez-vous l'ajout de cette ressource aux cours sélectionnés ?"},
    {"WinEditeAjoutRessourcesperiodeActive",
     "Les ressources ne seront ajoutées que sur la période active. Confirmez-vous l'ajout ?"},
    {"WinEditeRessourcesAjouteesPeriodeCloturee",
     "Les ressources ne seront pas ajoutées sur les périodes clôturées."},
    {"WinEditeAjoutRessourcesPeriodesCours",
     "Confirmez-vous l'ajout de ces ressources sur les autres périodes des cours ?"},
    {"WinEditeConfirmezAjoutRessources", "Confirmez-vous l'ajout de ces ressources ?"},
    {"WinEditeRemplacementRessourcePeriodeActive",
     "La ressource ne sera remplacée que sur la période active. Confirmez-vous le remplacement ?"},
    {"WinEditeRemplaceePeriodeCloturee", "La ressource ne sera pas remplacée sur les périodes clôturées."},
    {"WinEditeRemplacementRessourceAutresPeriodes",
     "Confirmez-vous le remplacement de cette ressource sur les autres périodes du cours ?"},
    {"WinEditeRemplacementRessourceAutresPeriodesCours",
     "Confirmez-vous le remplacement de cette ressource sur les autres périodes des cours ?"},
    {"WinEditeRemplacementRessource", "Confirmez-vous le remplacement de cette ressource ?"},
    {"WinEditeRemplacementRessourceSelection",
     "Confirmez-vous le remplacement de cette ressource dans les cours sélectionnés ?"},
    {"WinEditeEnleverRessourcePeriodeActive",
     "La ressource ne sera enlevée que sur la période active. Confirmez-vous le retrait ?"},
    {"WinEditeRessourceEnleveePeriodeCloturee", "La ressource ne sera pas enlevée sur les périodes clôturées."},
    {"WinEditeRessourceEnleveeAutrePeriode",
     "Confirmez-vous le retrait de cette ressource sur les autres périodes du cours ?"},
    {"WinEditeEnleverRessourceAutrePeriodeCours",
     "Confirmez-vous le retrait de cette ressource sur les autres périodes des cours ?"},
    {"WinEditeEnleverRessourceCours", "Confirmez-vous le retrait de cette ressource du cours ?"},
    {"WinEditeEnleverRessourceCoursSelectionnes",
     "Confirmez-vous le retrait de cette ressource des cours sélectionnés ?"},
    {"WinEditeAucunCoursNAEteModifie", "Aucun cours n'a été modifié."},
    {"WinEditeLaMatiereNePeutEtreDifferentePeriodeALAutre",
     "La matière d'un cours ne peut pas être différente d'une période à l'autre."},
    {"WinEditeConfirmezCetteModificationSurToutesLesPeriodesDuCours",
     "Confirmez-vous cette modification sur toutes les périodes du cours ?"},
    {"WinEditeConfirmezCetteModificationSurToutesLesPeriodesDesCours",
     "Confirmez-vous cette modification sur toutes les périodes des cours ?"},
    {"WinEditeDesCoursNOntPasEteModifies", "Des cours n'ont pas été modifiés"},
    {"WinEditeConfirmezCetteModificationSurTouteLaSelection",
     "Confirmez-vous cette modification sur toute la sélection ?"},
};

// Joins two sentences of one message on separate lines, as in the closed-period questions.
constexpr const char* Ligne = "\r\n";

// The leading true makes the message appear whatever the confirmation option says, unlike the
// questions put by Demander. The buttons are a bit mask, one bit per button.
void Informer(const std::string& titre, const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// The sheet stays above every window: it is put aside while the question
// is asked, and comes back as it was when the answer is No.
bool Demander(const std::string& titre, const std::string& texte, bool force) {
  // force overrides a user option that turns confirmations off. Removal from the sheet passes
  // true, so it is asked about in every case.
  const bool afficher = force || WinEtatCours::OptionConfirmation();
  if (afficher) WinRubri::MasquerFicheCours();
  // The call is made even when nothing is to be shown, and its result still decides. The sheet is
  // then neither hidden nor brought back, since both steps depend on afficher.
  const bool oui = VclDialogue::AfficherMessage(afficher, texte, titre, gmConfirmation,
                                                BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
  // After a Yes the sheet stays hidden while the change runs.
  if (afficher && !oui) WinRubri::SignalerFicheCours(WinRubri::SelectionCourante(), true);
  return oui;
}

// Consultation changes nothing: said once, at the entry.
bool RefuserEnConsultation() {
  // True means that the caller must stop, the user having been told already.
  if (!WinFichier::EnConsultation()) return false;
  Informer(Traduire("WinEditeRetraitImpossible"), Traduire("WinEditeConsultation"));
  return true;
}

// Counted on the current course and only over the weeks w, so the same course can give different
// numbers for different periods.
std::uint32_t NombreProfesseurs(const TypeDomaineHebdomadaire& w) {
  return RCR::NombreRessourcesDeGenreCoursCourant(RCR::Professeur, w);
}

// True when taking the resource out would leave the current course with nothing over the weeks w.
// The caller must have made the course current.
bool Unique(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (!RCR::RessourceDansCours(genre, numero, cours, w, false, true)) return false;
  // Group links are left out of the count and a group is weighed by its components instead. For a
  // group of 3 components, a count of 3 means that nothing else is there, so it is the only
  // resource; a count of 4 means that something else remains. For another genre, a count of 1 is
  // enough to say so.
  const std::uint32_t n = RCR::NombreRessourcesCoursCourant(true, w) -
                          RCR::NombreRessourcesDeGenreCoursCourant(RCR::Groupe, w);
  if (genre == RCR::Groupe) return n <= WinRelationGroupeComposante::NombreDeComposantesDuGroupe(numero);
  return n < 2;
}

// A room of several occurrences already linked to the current course over
// the weeks takes one more link (the replacement of a course's resource
// widens the link it finds instead): the course split on those weeks, the
// copy keeping the others. False when every occurrence is taken.
bool AjouterOccurrenceSalle(std::uint32_t salle, TypeDomaineHebdomadaire w) {
  // Number and calendar are kept in locals, because the course buffer is read again after calls
  // that can move to another record or split the course.
  const std::uint32_t cours = C::Unite().NumeroCourant();
  const std::uint32_t calendrier = C::Unite().Tampon()->Calendrier;
  // Only weeks the course can hold and that are not closed for its calendar are touched; they are
  // then widened to the whole periods they meet.
  w = w * C::Unite().Tampon()->DomainePotentiel - WinDomaine::SemainesCloturees[C::RangCalendrierCoursCourant()];
  w = WinPeriode::SemainesDesPeriodesRencontrees(w, calendrier);
  C::AllerAuCours(cours);
  // Compares the links the course already has to this room with the occurrences the room offers.
  // With 2 occurrences, 1 link lets the addition go on and 2 links stop it. Nothing has been
  // written at this point.
  if (w.Vide() || static_cast<std::int32_t>(RCR::NombreMaxLiensRessourceCours(RCR::Salle, salle, cours, w, false)) >=
                      WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, salle))
    return false;
  C::AllerAuCours(cours);
  // The split comes before the new link, so that the link is created on a course that holds just
  // the weeks concerned.
  if (WinAffDomaine::EstCoursCourantScindable(w)) {
    WinAffDomaine::ScinderCoursCourant(w);
    C::AllerAuCours(cours);
  }
  // Worked out again because the split can have changed the potential weeks of the course; the
  // earlier w may name weeks that now belong to the copy.
  w = WinPeriode::SemainesDesPeriodesRencontrees(w * C::Unite().Tampon()->DomainePotentiel, calendrier);
  if (w.Vide() || !RCR::CreerRelation(cours, salle, RCR::Salle, w)) return false;
  // The steps below work on the current course, so it is made current again after the relation has
  // been created.
  C::AllerAuCours(cours);
  WinMAJRessource::MarquerRessourceEtLiees(TGenreRessource::Salle, salle, true);
  // The course is written before it is compacted.
  WinCompactageCours::EcrireCoursCourant();
  WinCompactageCours::CompacterCoursCourant();
  return true;
}

// After a change of the course `k` was: the current course (its changed
// part) keeps its alternation while its weeks are the same, takes its sort
// keys again, its absences are looked at again over the weeks; a teacher
// joining a simple course alone takes the group name of its imported
// service; a course whose students changed loses its imported services'
// correspondence.
void ApresChangement(const TCours& k, std::uint8_t genre, std::uint32_t ancienne, std::uint32_t nouvelle,
                     const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (cours == 0) return;
  // A copy and not a reference: the calls below move the course unit and refill its buffer, while
  // x must keep describing the course as the change left it.
  const TCours x = *C::Unite().Tampon();
  // The old alternation is put back only if the weeks are identical. If they differ, for instance
  // after a split, the new value is kept.
  if (x.DomainePotentiel == k.DomainePotentiel && x.Alternance != k.Alternance) {
    C::ModifierAlternanceCoursCourant(k.Alternance);
    C::AllerAuCours(cours);
  }
  // Holds only for a teacher added (no former one) to a simple course where he is now the single
  // teacher, and only if the hook that gives the name is set.
  if (genre == RCR::Professeur && ancienne == 0 && nouvelle != 0 && x.Parente == C::CoursSimple &&
      WinAffMatiere::Services.NomGroupeServiceGEPDuCours &&
      NombreProfesseurs(C::SemainesOuvertesCoursCourant()) == 1) {
    const std::string nom = WinAffMatiere::Services.NomGroupeServiceGEPDuCours(cours);
    C::AllerAuCours(cours);
    if (!nom.empty() &&
        RCR::AllerALaNiemeRelationRessourceCours(RCR::Professeur, nouvelle, cours, 1, WinDomaine::AnneeComplete)) {
      // The name is cut to 16 characters before it goes into the relation.
      RCR::ModifierNomGroupeRelationCourante(nom.substr(0, 16));
      C::AllerAuCours(cours);
      // Only a mode of 0 is replaced by 1; a mode already set on the course is kept.
      if (C::Unite().Tampon()->ModeRepartition == 0) C::ModifierModeRepartitionCoursCourant(1);
    }
    C::AllerAuCours(cours);
  }
  // Done after the alternation, group name and mode have been written, so that the keys are taken
  // from the final state of the course.
  WinTri::CalculerClesTriCours(6);
  C::AllerAuCours(cours);
  // A teacher or room over the weeks changed; students over those the
  // course holds on the grid.
  const TypeDomaineHebdomadaire absences =
      genre == RCR::Professeur || genre == RCR::Salle ? w : w * C::Unite().Tampon()->DomaineCours;
  // With no weeks concerned, which is the case of a student change on a course holding none on the
  // grid, the absences are not touched.
  if (WinAbsence::Services.ActualiserAbsencesDuCours && !absences.Vide()) {
    WinAbsence::Services.ActualiserAbsencesDuCours(absences);
    C::AllerAuCours(cours);
  }
  // The three student genres end the correspondence; a change of teacher or room leaves it as it
  // is.
  if ((genre == RCR::Groupe || genre == RCR::Classe || genre == RCR::PartieDeClasse) &&
      Services.SupprimerCorrespondanceGEP) {
    Services.SupprimerCorrespondanceGEP(cours);
    C::AllerAuCours(cours);
  }
}

}  // namespace

// Tells whether the resource is the only one of the current course, over w as a whole or over one
// period inside it. periode receives the period found; it stays 0 when the answer is false, and
// also when no period matches the first week of w, so callers must test it before they use it.
bool EstRessourceUniqueSurPeriode(std::uint8_t genre, std::uint32_t numero,
                                  const TypeDomaineHebdomadaire& w, std::uint32_t& periode) {
  periode = 0;
  if (C::Unite().NumeroCourant() == 0) return false;
  const std::uint32_t cours = C::Unite().NumeroCourant();
  // A resource that is not in the course over these weeks cannot be its only one.
  if (!RCR::RessourceDansCours(genre, numero, cours, w, false, true)) return false;
  if (Unique(genre, numero, w)) {
    if (w == WinDomaine::AnneeComplete) {
      periode = WinPeriode::NumeroPeriodeAnneeComplete();
    } else {
      const std::uint32_t calendrier = C::Unite().Tampon()->Calendrier;
      // Puts the period unit back on its former record when the block ends, so the search does not
      // disturb a caller that is walking the periods.
      TGardePosition garde(WinPeriode::Unite());
      if (WinPeriode::AllerALaPeriodeDeSemaine(calendrier, TMethodesDomaine::PremiereSemaine(w)))
        periode = WinPeriode::Unite().NumeroCourant();
    }
    return true;
  }
  const std::uint32_t calendrier = C::Unite().Tampon()->Calendrier;
  if (w == WinDomaine::AnneeComplete || calendrier == 0) return false;
  bool trouve = false;
  // The callback returns false to go on to the next period and true to stop, so periode is the
  // first period where the resource stands alone.
  WinRelationAlternancePeriodeCalendrier::ParcourirPeriodesDuCalendrier(
      calendrier,
      [&] {
        const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
        // The period standing for the whole year is passed over: the walk is after a shorter
        // period.
        if (p == WinPeriode::NumeroPeriodeAnneeComplete()) return false;
        // Unique reads the current course, so the course is set again at each period.
        C::AllerAuCours(cours);
        if (!Unique(genre, numero, WinPeriode::DomaineDeLaPeriode(p))) return false;
        periode = p;
        trouve = true;
        return true;
      },
      false, true);
  C::AllerAuCours(cours);
  return trouve;
}

// Does the three kinds of change through one path, according to RessourceEditee and nouvelle: 0
// then a number adds, a number then 0 removes, two numbers replace. Returns true only if the
// course was changed and the store accepted it. Most refusals are silent; the caller sees them
// because the course is absent from the changed ones.
bool ChangerRessourceCoursCourant(std::uint32_t nouvelle) {
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (cours == 0) return false;
  // The course as it was before the change, copied because the buffer is refilled at each move.
  // ApresChangement compares the new state with it.
  const TCours k = *C::Unite().Tampon();
  // A child course is not edited itself: its resources are changed through its parent.
  if (k.Parente == C::CoursFils) return false;
  const std::uint8_t genre = GenreEdite;
  const std::uint32_t ancienne = RessourceEditee;
  if (ancienne == 0 && nouvelle == 0) return false;
  // Two sets of weeks are used from here: s, the weeks on display, for the checks the user is told
  // about, and w, the open weeks of the course, for the change itself.
  const TypeDomaineHebdomadaire s = WinAffCours::DomaineAffichage();
  TypeDomaineHebdomadaire w = C::SemainesOuvertesCoursCourant();
  if (ancienne != 0) {
    if (!RCR::RessourceConcerneeParCours(genre, ancienne, cours, w, false, false, false, true))
      return false;
    // A removal or replacement is narrowed to the weeks where the old resource is linked. If the
    // course has it on weeks 1 to 10 of 30, the other 20 are left alone. An empty result leaves w
    // as it was.
    const TypeDomaineHebdomadaire liee = RCR::SemainesRessourceDansCoursCourant(genre, ancienne, w);
    if (!liee.Vide()) w = w * liee;
  }
  const bool coEnseignement = genre == RCR::Professeur && C::EstCoEnseignementCoursCourant();
  // Together with the next test this keeps co-teaching at two teachers: with 2 present an addition
  // is refused, and so is a removal. A replacement goes through, since it has both an old and a
  // new number.
  if (coEnseignement && ancienne == 0 && nouvelle != 0 && NombreProfesseurs(s) >= 2) {
    Informer(Traduire("WinEditeAjoutImpossible"), TraduireFormat("WinEditeCoEnseignementMaxprofs", 2));
    return false;
  }
  if (coEnseignement && nouvelle == 0 && NombreProfesseurs(s) <= 2) {
    Informer(Traduire("WinEditeRetraitImpossible"), TraduireFormat("WinEditeCoEnseignementMinprofs", 2));
    return false;
  }
  std::uint32_t periode = 0;
  // Asked only for a removal, because a replacement leaves the course with a resource in any case.
  if (nouvelle == 0 && EstRessourceUniqueSurPeriode(genre, ancienne, s, periode)) {
    if (periode != 0 && periode != WinPeriode::NumeroPeriodeAnneeComplete() &&
        s == WinDomaine::AnneeComplete)
      Informer(Traduire("WinEditeRetraitImpossible"),
               TraduireFormat("WinEditeImpossibleSupprimerUniqueRessourceSurPeriode",
                              WinPeriode::LibellePeriode(periode)));
    else
      Informer(Traduire("WinEditeRetraitImpossible"),
               Traduire("WinEditeImpossibleSupprimerUniqueRessource"));
    return false;
  }
  // The search by period may have moved the course unit, and the next calls read the current
  // course.
  C::AllerAuCours(cours);
  if (nouvelle != 0) {
    // A resource already there over those weeks is not put in twice (a
    // room of several occurrences may be); a class, part or group whose
    // students the course already has is refused.
    const bool plusieurs = genre == RCR::Salle &&
                           WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, nouvelle) > 1;
    // Weeks where the new resource is still to be put in. If w is weeks 1 to 10 and the resource
    // is there on 1 to 4, weeks 5 to 10 remain; if it is there on all ten, nothing remains and the
    // change is refused. For a room of several occurrences w is kept whole, as a second link is
    // allowed.
    const TypeDomaineHebdomadaire libres =
        plusieurs ? w : w - RCR::SemainesRessourceDansCoursCourant(genre, nouvelle, w);
    if (libres.Vide()) return false;
    const bool eleves = genre == RCR::Groupe || genre == RCR::Classe || genre == RCR::PartieDeClasse;
    if (eleves && RCR::RessourceConcerneeParCours(genre, nouvelle, cours, w, true, false, false, true))
      return false;
    C::AllerAuCours(cours);
    // Several courses at once, or a room of several occurrences or of a room
    // group: the resource must be free at a placed course's places (an
    // occurrence left for one off the grid), as the chooser tells it.
    const bool speciale = genre == RCR::Salle &&
                          (plusieurs || WinRelationSalles::GroupeDeSallesDeLaSalle(nouvelle) != 0);
    // For a placed course only the weeks it holds on the grid are examined; for one off the grid,
    // all the weeks still to be filled. Without the hook this test is passed over.
    if ((TraitementDePlusieursCours || speciale) && Services.ConflitRessourceCours) {
      Ensemble<0, 55> enfreintes;
      const bool conflit = Services.ConflitRessourceCours(
          genre, nouvelle, C::EstPlace(k.Etat) ? libres * k.DomaineCours : libres, enfreintes);
      C::AllerAuCours(cours);
      // Numbers 2 and 52 in the set do not prevent the change. Another number left in it does, and
      // so does a true answer from the hook.
      enfreintes.Exclure(2);
      enfreintes.Exclure(52);
      if (conflit || !enfreintes.Vide()) return false;
    }
  }
  // A placed course that holds none of the weeks w on the grid is left unchanged.
  if (C::EstPlace(k.Etat) && (k.DomaineCours * w).Vide()) return false;
  // Weeks that are all public holidays leave nothing to change.
  if ((w - WinPreference::InfosBaseCourante().SemainesFeriees).Vide()) return false;
  // A placed course stays where it stands: the resource it takes must be
  // free at its places (its unavailabilities not binding), or the course
  // is left as it was. A parent's new teacher goes into the children where
  // he is free within its span.
  if (nouvelle != 0 && C::EstPlace(k.Etat) && k.Parente == C::CoursSimple) {
    // This setting is shared with the rest of the program, so it is saved here and put back right
    // after the call. No return may be added between the two, or availability would go on being
    // ignored elsewhere.
    const bool tenir = WinRessourceLibre::TenirCompteIndisponibilites;
    WinRessourceLibre::TenirCompteIndisponibilites = false;
    // Only the weeks that are both placed and concerned by the change are tested, at the place and
    // for the duration the course has now.
    const bool libre = WinRessourceLibre::RessourceLibreSurPlaces(genre, nouvelle, k.Periode, cours,
                                                                 k.DomaineCours * w, k.Duree, k.Place);
    WinRessourceLibre::TenirCompteIndisponibilites = tenir;
    C::AllerAuCours(cours);
    if (!libre) return false;
  }
  // Under a journal of its own: a write the store refuses gives the course
  // back as it was.
  Xi::TJournal journal;
  bool fait = false;
  // An added room that the course already has on some of these weeks needs a link of its own,
  // because the replacement service would widen the existing link. A first link to the same room
  // goes through the service like other resources.
  if (nouvelle != 0 && ancienne == 0 && genre == RCR::Salle &&
      WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, nouvelle) > 1 &&
      !RCR::SemainesRessourceDansCoursCourant(genre, nouvelle, w).Vide()) {
    C::AllerAuCours(cours);
    fait = AjouterOccurrenceSalle(nouvelle, w);
  } else {
    C::AllerAuCours(cours);
    // A placed course passes its own place so that it is kept; the others pass the value meaning
    // not placed.
    fait = WinServiceRepartition::RemplacerRessourceDuCours(
               genre, ancienne, 1, nouvelle, C::EstPlace(k.Etat) ? k.Place : C::PlaceNonPlace(), w, true)
               .Fait;
  }
  // The follow-up writes under the same journal, so it must come before the final test: a refusal
  // in it undoes the resource change as well.
  if (fait && !journal.ChangementRefuse()) ApresChangement(k, genre, ancienne, nouvelle, w);
  if (journal.ChangementRefuse()) {
    journal.Annuler();
    // The undo restores the stored records; the course is then read again so that the buffer shows
    // it as it was.
    C::AllerAuCours(cours);
    return false;
  }
  // The base is marked as modified only after a change that was kept.
  if (fait) UniteTable::SignalerBaseModifiee();
  return fait;
}

// Applies the chosen numbers to the courses given, using the genre and resource set in the shared
// variables. Returns the courses changed, in the order of their first change. Asks nothing and
// refreshes no display.
std::vector<std::uint32_t> AppliquerChoix(const std::vector<std::uint32_t>& cours,
                                          const std::vector<std::uint32_t>& choisis) {
  std::vector<std::uint32_t> changes;
  // Read by ChangerRessourceCoursCourant, which then also asks the conflict hook for ordinary
  // resources. It must be reset after the loops, or the next edit of a single course would be
  // checked as one of several.
  TraitementDePlusieursCours = cours.size() > 1;
  // Each chosen resource in turn, on every course (a room chosen twice is
  // added twice): the question confirmed them all.
  const std::vector<std::uint32_t> resources = choisis.empty() ? std::vector<std::uint32_t>{0} : choisis;
  // The number 0 standing for an empty choice makes one pass over the courses, and each pass is
  // then a removal.
  for (std::uint32_t nouvelle : resources)
    for (std::uint32_t c : cours) {
      // A course that can't be reached is passed over and the others still go on.
      if (!C::AllerAuCours(c)) continue;
      // A course that takes two of the chosen resources is listed once.
      if (ChangerRessourceCoursCourant(nouvelle) &&
          std::find(changes.begin(), changes.end(), c) == changes.end())
        changes.push_back(c);
    }
  TraitementDePlusieursCours = false;
  return changes;
}

// ---- From the course sheet

namespace {

TSelectionCours& Resume() { return WinRubri::SelectionCourante(); }

// The period situation of the selected courses, for the questions.
TSituationEdition Situation(const std::vector<std::uint32_t>& cours, bool ajout, std::size_t choisis) {
  // Gathers what decides the wording of a question: add or not, how many resources and courses,
  // the active period and the closed ones.
  TSituationEdition x;
  x.Ajout = ajout;
  x.Choisis = choisis;
  x.Cours = cours.size();
  WinEtatCours::TSituation e;
  WinEtatCours::SituationPeriode(cours, e);
  // A non-empty PeriodeActive is what tells the question builders that a period is active, so a
  // period without a name gives a space.
  if (!e.AnneeComplete) x.PeriodeActive = e.NomPeriode.empty() ? " " : e.NomPeriode;
  if (e.AvecCloturees) {
    // At least 1 when there are closed periods, since the question builders test for a number
    // above 0.
    x.Cloturees = std::max(e.PeriodesCloturees, 1);
    x.NomsCloturees = e.NomsCloturees;
  }
  return x;
}

// The active period comes before the closed ones, in the same order of priority as the question
// texts.
std::string TitreSituation(const TSituationEdition& s) {
  if (!s.PeriodeActive.empty()) return Traduire("WinEditePeriodeActive") + " " + s.PeriodeActive;
  if (s.Cloturees > 0)
    return Traduire(s.Cloturees > 1 ? "WinEditePeriodesCloturees" : "WinEditePeriodeCloturee") + " " +
           s.NomsCloturees;
  return "";
}

// Told when the selection holds only child courses; true then.
bool RefuserCoursFils(const std::vector<std::uint32_t>& cours, bool servicesPossibles) {
  // One course that is not a child is enough to let the edit go on; the children in the selection
  // are then refused one by one.
  if (cours.empty() || !TousCoursFils(cours)) return false;
  // In consultation the edit is stopped without advice to select the parent, which could not be
  // modified either.
  if (WinFichier::EnConsultation()) return true;
  std::string texte;
  if (servicesPossibles && WinAffichage::GroupeDeTravailCourant == 4 && cours.size() == 1) {
    texte = Traduire("WinEditeUnCoursPereSousService");
  } else {
    // The sentence is put together from three texts. For one course it reads: Sélectionnez le
    // cours complexe père de cette séance pour modifier ses ressources.
    texte = Traduire("WinEditeSelectionnez") + " " +
            Traduire(cours.size() >= 2 ? "WinEditeDesCoursPeres" : "WinEditeUnCoursPere") + " " +
            Traduire("WinEditePourModifier");
  }
  Informer("", texte);
  return true;
}

// The chosen numbers applied to the selection, then the selection, the
// grids and the sheet brought up to date.
void Appliquer(const std::vector<std::uint32_t>& cours, const std::vector<std::uint32_t>& choisis) {
  // The blocks shown and the sheet are hidden before the courses change under them.
  WinGrill::CacherBlocsCourants();
  WinRubri::MasquerFicheCours();
  const std::vector<std::uint32_t> changes = AppliquerChoix(cours, choisis);
  // The edited resource is marked only if a course changed; the chosen ones are marked in every
  // case.
  if (!changes.empty()) WinMAJRessource::MarquerRessource(GenreEdite, RessourceEditee);
  for (std::uint32_t n : choisis) WinMAJRessource::MarquerRessource(GenreEdite, n);
  // One course stays selected whatever came of it; of several, those that
  // changed.
  const std::vector<std::uint32_t> selection = cours.size() == 1 ? cours : changes;
  WinAffCours::SelectionDepuisGrille = false;
  WinAffCours::SelectionnerCours(selection);
  // The grids are refreshed for all the courses given and not only for those changed.
  WinTraiterCours::ActualiserGrillesPourCours(cours);
  WinAffichage::TCalculDureesCours::Invalider();
  WinAffichage::MenusAActualiser = true;
}

}  // namespace

// Builds the title and text without showing them. The wording depends first on adding or
// replacing, then on the number of resources and courses, and within each case an active period
// comes before closed ones.
TQuestionEdition QuestionAjoutOuRemplacement(const TSituationEdition& s) {
  TQuestionEdition q;
  q.Titre = TitreSituation(s);
  // close is false as soon as a period is active, so a single one of the two situations is told.
  const bool active = !s.PeriodeActive.empty(), close = !active && s.Cloturees > 0;
  const auto deux = [](const char* a, const char* b) { return Traduire(a) + Ligne + Traduire(b); };
  // Example: one resource added to 3 courses, no active period and 1 closed one, takes the next
  // branch and gives two lines: the resource will not be added on the closed periods, then the
  // question about the other periods of the courses.
  if (s.Ajout && s.Choisis < 2 && s.Cours <= 1) {
    q.Texte = active ? Traduire("WinEditeAjoutRessourcePeriodeActive")
              : close ? Traduire("WinEditePasAjouteePeriodeCloturee") + Ligne +
                            "Confirmez-vous l'ajout de cette ressource sur les autres périodes du cours?"
                      : Traduire("WinEditeAjoutRessource");
  } else if (s.Ajout && s.Choisis < 2) {
    q.Texte = active  ? Traduire("WinEditeAjoutRessourcePeriodeActive")
              : close ? deux("WinEditePasAjouteePeriodeCloturee", "WinEditeAjoutRessourcesAutresPeriodes")
                      : Traduire("WinEditeAjoutRessourceSelection");
  } else if (s.Ajout) {
    // With several resources the wording is the same for one course and for many.
    q.Texte = active  ? Traduire("WinEditeAjoutRessourcesperiodeActive")
              : close ? deux("WinEditeRessourcesAjouteesPeriodeCloturee", "WinEditeAjoutRessourcesPeriodesCours")
                      : Traduire("WinEditeConfirmezAjoutRessources");
  } else if (s.Cours <= 1) {
    q.Texte = active  ? Traduire("WinEditeRemplacementRessourcePeriodeActive")
              : close ? deux("WinEditeRemplaceePeriodeCloturee", "WinEditeRemplacementRessourceAutresPeriodes")
                      : Traduire("WinEditeRemplacementRessource");
  } else {
    q.Texte = active ? Traduire("WinEditeRemplacementRessourcePeriodeActive")
              : close
                  ? deux("WinEditeRemplaceePeriodeCloturee", "WinEditeRemplacementRessourceAutresPeriodesCours")
                  : Traduire("WinEditeRemplacementRessourceSelection");
  }
  return q;
}

// Same priorities as for adding, but only the number of courses changes the wording, as one
// resource is removed at a time.
TQuestionEdition QuestionRetrait(const TSituationEdition& s) {
  TQuestionEdition q;
  q.Titre = TitreSituation(s);
  if (!s.PeriodeActive.empty())
    q.Texte = Traduire("WinEditeEnleverRessourcePeriodeActive");
  else if (s.Cloturees > 0)
    q.Texte = Traduire("WinEditeRessourceEnleveePeriodeCloturee") + Ligne +
              Traduire(s.Cours <= 1 ? "WinEditeRessourceEnleveeAutrePeriode"
                                    : "WinEditeEnleverRessourceAutrePeriodeCours");
  else
    q.Texte = Traduire(s.Cours <= 1 ? "WinEditeEnleverRessourceCours"
                                    : "WinEditeEnleverRessourceCoursSelectionnes");
  return q;
}

// False for an empty list, and also if a course cannot be read, so a true answer means that each
// one was read and is a child.
bool TousCoursFils(const std::vector<std::uint32_t>& cours) {
  if (cours.empty()) return false;
  auto& u = C::Unite();
  // Callers may be standing on a course, so the position is restored on leaving.
  TGardePosition garde(u);
  for (std::uint32_t c : cours) {
    TCours k{};
    if (!u.CopierArticle(c, &k) || k.Parente != C::CoursFils) return false;
  }
  return true;
}

// liste is counted from 1 and ligne from 0, where 0 means adding and a higher number is the row to
// replace. Row 0 of list 3, for instance, adds a resource to category 2.
void ModifierLigneFicheCours(int liste, int ligne) {
  if (liste < 1 || liste > WinRubri::NombreCategories || ligne < 0) return;
  const std::vector<std::uint32_t> cours = WinAffCours::CopierSelectionCours();
  if (RefuserCoursFils(cours, true)) return;
  if (RefuserEnConsultation()) return;
  CategorieEditee = static_cast<std::uint8_t>(liste - 1);
  AjoutEnCours = ligne == 0;
  // A course has one subject: its row is replaced, never added to.
  if (CategorieEditee == WinRubri::CategorieMatiere && AjoutEnCours) {
    // The add row of the subject is turned into an edit of row 1, which makes sense for a single
    // course only; with several, the call ends there.
    if (cours.size() != 1) return;
    AjoutEnCours = false;
    ligne = 1;
  }
  // Cleared first so that nothing from a former edit remains: a RessourceEditee left at its old
  // value would turn an addition into a replacement.
  RessourceEditee = 0;
  MatiereEditee = ModaliteEditee = 0;
  if (!AjoutEnCours) {
    const TNoeudSelection* n = WinRubri::NoeudDeCategorie(ligne + 1, CategorieEditee, Resume());
    // A row without a real resource behind it, or one that belongs to another category, ends the
    // edit.
    if (!n || n->Categorie != CategorieEditee || n->Numero == 0) return;
    RessourceEditee = static_cast<std::uint32_t>(n->Numero);
    if (CategorieEditee == WinRubri::CategorieMatiere) {
      // Subject and modality are kept together: ChangerMatiereCoursCourant changes only the
      // courses that still have both.
      MatiereEditee = RessourceEditee;
      ModaliteEditee = static_cast<std::uint32_t>(n->SousCle);
    }
  }
  if (CategorieEditee == WinRubri::CategorieMatiere) {
    std::uint32_t matiere = 0, modalite = 0;
    // The subject takes a path of its own, with its own questions. A missing hook or a false
    // answer from it changes nothing.
    if (!Services.ChoisirMatiere || !Services.ChoisirMatiere(matiere, modalite)) return;
    ChangerMatiereSelection(matiere, modalite);
    return;
  }
  // Set before the chooser is called, because the validation and the change read it afterwards.
  GenreEdite = WinRubri::GenreDeCategorie(CategorieEditee);
  if (!Services.ChoisirRessources) return;
  ValiderChoixRessources(Services.ChoisirRessources(GenreEdite, !AjoutEnCours));
}

// False means only that nothing was chosen. A refused group, an empty selection or a No gives true
// just like a change made, so the result does not tell whether a course was modified.
bool ValiderChoixRessources(const std::vector<std::uint32_t>& choisisEnOrdre) {
  if (choisisEnOrdre.empty()) return false;
  std::vector<std::uint32_t> choisis = choisisEnOrdre;
  // The order of the clicks is dropped here. For a replacement only the first number is kept after
  // the sort: a choice of 42 then 17 gives 17.
  std::sort(choisis.begin(), choisis.end());
  // Checked only when the group is the single choice.
  if (choisis.size() == 1 && GenreEdite == RCR::Groupe &&
      WinRelationGroupeComposante::NombreDeComposantesDuGroupe(choisis[0]) == 0) {
    Informer("", Traduire("WinEditeGroupeSansComposante"));
    return true;
  }
  const std::vector<std::uint32_t> cours = WinAffCours::CopierSelectionCours();
  if (cours.empty()) return true;
  // A RessourceEditee of 0 means an addition, so it must have been set for this edit before the
  // call.
  const TQuestionEdition q = QuestionAjoutOuRemplacement(Situation(cours, RessourceEditee == 0, choisis.size()));
  if (!Demander(q.Titre, q.Texte, false)) return true;
  // Replacing takes one resource in place of the one edited.
  if (RessourceEditee != 0) choisis.resize(1);
  Appliquer(cours, choisis);
  return true;
}

// rang is the position of the row in the sheet, from 1. A row with no resource number and a
// subject row are ignored.
void EnleverRessourceFicheCours(std::int32_t rang) {
  const std::vector<std::uint32_t> cours = WinAffCours::CopierSelectionCours();
  if (cours.empty() || RefuserCoursFils(cours, false)) return;
  if (RefuserEnConsultation()) return;
  std::uint8_t categorie = 0;
  std::string texte;
  if (rang < 1 || WinRubri::CategorieDuRang(rang, Resume(), categorie, texte) ||
      categorie == WinRubri::CategorieMatiere)
    return;
  const TNoeudSelection* n = WinRubri::NiemeNoeud(rang, Resume().Noeuds.get());
  if (!n || n->Numero == 0) return;
  const TQuestionEdition q = QuestionRetrait(Situation(cours, false, 1));
  // The shared variables are set only after a Yes, so a refused removal leaves the former edit
  // state in place.
  if (!Demander(q.Titre, q.Texte, true)) return;
  RessourceEditee = static_cast<std::uint32_t>(n->Numero);
  CategorieEditee = categorie;
  GenreEdite = WinRubri::GenreDeCategorie(categorie);
  // The empty list stands for the number 0 in AppliquerChoix, which means a removal.
  Appliquer(cours, {});
}

// ---- The subject

bool ChangerMatiereCoursCourant(std::uint32_t matiere, std::uint32_t modalite) {
  // Changes the subject and modality of the current course, and of its children if it is a parent.
  // They change together or not at all, and the current course is the same on return.
  auto& u = C::Unite();
  const std::uint32_t cours = u.NumeroCourant();
  TCours k{};
  if (cours == 0 || !u.CopierArticle(cours, &k)) return false;
  // In a mixed selection only the courses with the edited subject and modality are changed; the
  // others are refused here without a message.
  if (k.Matiere != MatiereEditee || k.ModaliteDElection != ModaliteEditee) return false;
  std::vector<std::uint32_t> tous{cours};
  if (k.Parente == C::CoursPereDeFils)
    C::ParcourirCoursFilsParIndex(cours, [&] {
      tous.push_back(u.NumeroCourant());
      return false;
    });
  Xi::TJournal journal;
  bool ecrit = true;
  for (std::uint32_t c : tous) {
    if (!u.AllerA(c)) continue;
    // ecrit stands last so that an earlier failure does not stop the writes on the following
    // courses, while it still makes the final result false.
    ecrit = C::ModifierMatiereCoursCourant(matiere) &&
            C::ModifierModaliteDElectionCoursCourant(static_cast<std::uint8_t>(modalite)) && ecrit;
  }
  u.AllerA(cours);
  // One failure undoes the parent and all its children, which keeps their subjects the same.
  if (!ecrit || journal.ChangementRefuse()) {
    journal.Annuler();
    u.AllerA(cours);
    return false;
  }
  // Another subject: the imported services no longer match the course,
  // unless the base was built from the national management system, whose
  // services the course keeps standing for.
  if (matiere != k.Matiere && WinPreference::InfosBaseCourante().BaseIssueDeGEP == 0 &&
      Services.SupprimerCorrespondanceGEP)
    for (std::uint32_t c : tous) Services.SupprimerCorrespondanceGEP(c);
  u.AllerA(cours);
  WinTri::CalculerClesTriCours(6);
  u.AllerA(cours);
  UniteTable::SignalerBaseModifiee();
  // Its subject rules are others: its possible places are to be counted
  // again (a father's children are evaluated with it).
  ReevaluationDeLaBase::AjouterCours(cours);
  return true;
}

// Changes the subject of the selection. As a course has one subject for the whole year, the change
// cannot be limited to the period on display: the user is asked to accept it for all periods, and
// courses with closed weeks are left out.
void ChangerMatiereSelection(std::uint32_t matiere, std::uint32_t modalite) {
  std::vector<std::uint32_t> s = WinAffCours::CopierSelectionCours();
  // Takes out of s the courses that cannot be handled and gives the text that tells of them, which
  // is added to the later messages.
  const std::string nonTraites = WinAffCours::RetirerCoursNonTraitables(s);
  const auto n = static_cast<std::int32_t>(s.size());
  if (n == 0) {
    if (!nonTraites.empty())
      VclDialogue::AfficherMessage(WinEtatCours::OptionConfirmation(), nonTraites, "", gmInformation,
                                   BoutonsDeValeur(1u << mdbOk));
    return;
  }
  // Number of courses that touch a closed period; compared with n below to separate none, some and
  // all.
  std::int32_t k = 0;
  for (std::uint32_t c : s)
    if (WinAffCours::CoursAvecSemainesCloturees({c})) ++k;
  const TSituationEdition x = Situation(s, false, 1);
  const bool dans = WinAffCours::AnneeComplete() || WinAffCours::CoursDansPeriodeAffichee(s);
  std::string titre, texte;
  // The branches below set these three: information ends with a message, question asks, and force
  // asks even when confirmations are turned off.
  bool question = true, force = false, information = false;
  const auto cloture = [&] {
    titre = Traduire(x.Cloturees > 1 ? "WinEditePeriodesCloturees" : "WinEditePeriodeCloturee") + " " +
            x.NomsCloturees;
  };
  const auto active = [&] { titre = Traduire("WinEditePeriodeActive") + " " + x.PeriodeActive; };
  // A single course with closed weeks cannot change, so this is a message and not a question.
  if (n == 1 && k > 0) {
    cloture();
    texte = Traduire("WinEditeAucunCoursNAEteModifie");
    information = true;
  } else if (n == 1 && !dans) {
    active();
    texte = Traduire("WinEditeLaMatiereNePeutEtreDifferentePeriodeALAutre") + Ligne +
            Traduire("WinEditeConfirmezCetteModificationSurToutesLesPeriodesDuCours");
    force = true;
  } else if (n == 1) {
    // A single course inside the displayed weeks is changed without a question.
    question = false;
  } else if (k > 0) {
    cloture();
    // With 5 courses of which 5 touch closed periods, nothing can be done and the user is told so.
    // With 2 of the 5, the text ends in (2/5) and the question is put for the others.
    if (k == n) {
      texte = Traduire("WinEditeAucunCoursNAEteModifie");
      information = true;
    } else {
      texte = Traduire("WinEditeDesCoursNOntPasEteModifies") + " (" + std::to_string(k) + "/" +
              std::to_string(n) + ").";
    }
  } else if (dans) {
    texte = Traduire("WinEditeConfirmezCetteModificationSurTouteLaSelection");
  } else {
    active();
    texte = Traduire("WinEditeLaMatiereNePeutEtreDifferentePeriodeALAutre") + Ligne +
            Traduire("WinEditeConfirmezCetteModificationSurToutesLesPeriodesDesCours");
    force = true;
  }
  if (information) {
    VclDialogue::AfficherMessage(true, texte + nonTraites, titre, gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  // The default subject (no label) changes nothing.
  TMatiere m{};
  // Tested before the question, so that the user does not confirm a choice that would have no
  // effect.
  if (!WinMatiere::Unite().CopierArticle(matiere, &m) || m.Libelle.str().empty()) return;
  if (question && !Demander(titre, texte + nonTraites, force)) return;
  // Every week but the closed ones: a course has one subject over the year.
  const auto domaines = WinDomaine::DomainesCourants;
  // One set of weeks for each calendar rank, the closed weeks being specific to each.
  for (std::size_t r = 0; r < domaines.size(); ++r)
    WinDomaine::DomainesCourants[r] = WinDomaine::AnneeComplete - WinDomaine::SemainesCloturees[r];
  std::vector<std::uint32_t> changes;
  for (std::uint32_t c : s) {
    if (!C::AllerAuCours(c)) continue;
    TCours kc{};
    C::Unite().CopierArticle(c, &kc);
    // A course with weeks in closed periods keeps its subject.
    if (!(kc.DomainePotentiel - C::SemainesOuvertesCoursCourant()).Vide()) continue;
    if (ChangerMatiereCoursCourant(matiere, modalite)) changes.push_back(c);
  }
  // Put back before the evaluation and the display, which must work with the weeks the user had
  // chosen.
  WinDomaine::DomainesCourants = domaines;
  // The courses changed evaluated at once, on one reading of the base.
  if (!changes.empty()) ReevaluationDeLaBase::ReevaluerCoursSiMarque(changes.front());
  WinAffCours::SelectionDepuisGrille = false;
  // Only the changed courses stay selected, even when a single one was given, unlike after a
  // change of resource.
  WinAffCours::SelectionnerCours(changes);
  WinTraiterCours::ActualiserGrillesPourCours(s);
  WinAffichage::MenusAActualiser = true;
}

// ---- A whole genre

bool EnleverRessourcesDuGenreCoursCourant(std::uint8_t genre) {
  // Removes all the resources of one genre from the current course over its open weeks. Child
  // courses are refused, as they are for a single resource.
  const std::uint32_t cours = C::Unite().NumeroCourant();
  TCours k{};
  if (cours == 0 || !C::Unite().CopierArticle(cours, &k) || k.Parente == C::CoursFils) return false;
  const TypeDomaineHebdomadaire w = C::SemainesOuvertesCoursCourant();
  // The numbers are collected first, because each removal alters the links being walked.
  std::vector<std::uint32_t> ressources;
  WinAffMatiere::PourLesLiensDuCours(
      cours, genre, w, [&](const TRelationCoursRessource& l, std::uint32_t) { ressources.push_back(l.Ressource); });
  C::AllerAuCours(cours);
  // A course never loses all its resources.
  if (ressources.empty() || RCR::NombreRessourcesCoursCourant(true, w) == ressources.size()) return false;
  Xi::TJournal journal;
  bool fait = false;
  for (std::uint32_t r : ressources) {
    C::AllerAuCours(cours);
    // The call stands to the left of the or, so each resource is still removed after a first
    // success; the other way round, the loop would stop removing at that point.
    fait = WinServiceRepartition::RemplacerRessourceDuCours(
               genre, r, 1, 0, C::EstPlace(k.Etat) ? k.Place : C::PlaceNonPlace(), w, true)
               .Fait ||
           fait;
  }
  C::AllerAuCours(cours);
  // These writes come before the final refusal test, so that the journal undoes them with the
  // removals.
  if (fait && !journal.ChangementRefuse()) {
    // Its weeks the same, the course keeps its alternation; its sort keys
    // follow its resources.
    const TCours x = *C::Unite().Tampon();
    if (x.DomainePotentiel == k.DomainePotentiel && x.Alternance != k.Alternance)
      C::ModifierAlternanceCoursCourant(k.Alternance);
    C::AllerAuCours(cours);
    WinTri::CalculerClesTriCours(6);
    C::AllerAuCours(cours);
  }
  // One refused write brings back all the resources of the genre, not only the last one.
  if (journal.ChangementRefuse()) {
    journal.Annuler();
    C::AllerAuCours(cours);
    return false;
  }
  if (fait) UniteTable::SignalerBaseModifiee();
  return fait;
}

std::int32_t EnleverRessourcesDuGenreSelection(std::uint8_t genre) {
  // A genre beyond the room genre gives 0 before the consultation test, hence without a message.
  if (genre > RCR::Salle || RefuserEnConsultation()) return 0;
  // The action runs through the common routine for the selected courses and answers true for each
  // course it changed.
  return WinAffCoursModification::AppliquerAction(
      [genre] { return EnleverRessourcesDuGenreCoursCourant(genre); });
}

// Must run before the texts of this unit are asked for. The hooks are declared here and filled by
// the units named; the code tests each one before calling it.
void Initialiser() {
  Traduction::AjouterTextes(TextesWinEdite);
  Crochets::Declarer("WinEdite::Services", "zem_ui_courses", Services,
                     {ZEM_CROCHET(TServices, ChoisirRessources, "FicRubri"),
                      ZEM_CROCHET(TServices, ChoisirMatiere, "FicRubri"),
                      ZEM_CROCHET(TServices, ConflitRessourceCours, "WinSelec"),
                      ZEM_CROCHET(TServices, SupprimerCorrespondanceGEP, "WinGEP")});
}

// Empties the hooks, so that the tests made before each call then find nothing to call.
void Finaliser() { Services = {}; }

}  // namespace zem::WinEdite

/*
 * Carries out the edits of a complex course's séances (resources, subject, alternation, weighting,
 * place, duration, week, partitions) and works out what the grid and the list of séances show.
 * Work goes through the current record of the course table, so methods move to a course before a
 * call that acts on it. A typical edit takes the séance out of its place, changes it, puts it
 * back, clears an entry of the personalisation indicators, has the distribution re-evaluated, then
 * refreshes the lock and signals the screen. The hooks set by Initialiser reach the open editor
 * through one shared pointer.
 */
#include "ui/resources/complexcourses/WinCoursComplexe.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "model/repartition/WinRepar.h"
#include "model/repartition/WinServiceRepartitionCours.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "ui/courses/WinOccupationCoursFils.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinConformiteBase.h"
#include "model/relations/WinCrsCo.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "solver/base/ModeleDeLaBase.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "solver/placement/WinCoursVolatils.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/WinPreci.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/lists/WinTri.h"

namespace zem {

namespace {

namespace L = WinRelationCoursRessource;
namespace SR = WinServiceRepartition;
using Traduction::Traduire;
using TDomaine = TypeDomaineHebdomadaire;

// The editor that the hooks of the other modules find through Ouvert(). Fermer and the destructor
// clear it just when it still points to the editor being closed, so closing an older editor leaves
// a newer one registered.
TEditeurSeances* editeurOuvert = nullptr;

const char* const MessageComposanteDeGroupe =
    "Les composantes d'un groupe ne peuvent être manipulées que via ce groupe";

// Gives a snapshot: a later edit of the record does not reach the copy already taken, so a caller
// that needs the new values must read the course again.
TCours LireCours(std::uint32_t numero) {
  TCours c{};
  WinCours::Unite().CopierArticle(numero, &c);
  return c;
}

// Valid places run from 0 to PlaceNonPlace() - 1. PlaceNonPlace() itself stands for an unplaced
// course, and a negative value counts as unplaced too.
bool EstPlace(const TCours& c) { return c.Place >= 0 && c.Place < WinCours::PlaceNonPlace(); }

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// A question whose answer is Oui; shown as the preference of confirmations
// says unless told always to ask.
bool Demander(const std::string& texte, bool toujours = true) {
  // The user's Confirmer preference is consulted when toujours is false. The dialogue function is
  // called in both cases, so what it returns without showing anything is still the answer used.
  const bool afficher = toujours || WinParametreUtilisateur::Parametres().Confirmer;
  return VclDialogue::AfficherMessage(afficher, texte, "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// The base checker stays quiet during an edit, as it was afterwards.
class TSansVerificateur {
 public:
  // The former value is kept rather than assumed true, so guards can be nested: an inner one puts
  // back false and the outer one puts back the value found first.
  TSansVerificateur() : etat_(WinConformiteBase::VerificateurDeBaseActif) {
    WinConformiteBase::VerificateurDeBaseActif = false;
  }
  ~TSansVerificateur() { WinConformiteBase::VerificateurDeBaseActif = etat_; }
  // A copy would restore the flag a second time, at the end of a scope that did not change it.
  TSansVerificateur(const TSansVerificateur&) = delete;
  TSansVerificateur& operator=(const TSansVerificateur&) = delete;

 private:
  bool etat_;
};

// What a séance keeps across an edit: place, state, extraction, week kind.
struct TEtatSeance {
  // RetenirEtSortir and ChangerSemaineSeance fill this structure by position, so the order place,
  // state, week kind, extraction must not change without changing them too.
  std::int32_t Place = 0;
  std::uint8_t Etat = 0, Periode = 0;
  bool Extrait = false;
};

// Reads the séance before unplacing it, so the values returned are those from before. Extraction,
// open weeks and week kind are kept, while state and place become the unplaced ones. The caller
// must hand the result to Remettre, or the séance stays out of its place.
TEtatSeance RetenirEtSortir(std::uint32_t seance) {
  const TCours c = LireCours(seance);
  WinCours::AllerAuCours(seance);
  WinCours::PlacerCoursCourant(WinCours::NonPlace, c.EstExtrait,
                               WinCours::SemainesOuvertesCoursCourant(), c.Periode,
                               WinCours::PlaceNonPlace());
  return {c.Place, c.Etat, c.Periode, c.EstExtrait};
}

// Counterpart of RetenirEtSortir. The séance is made current again between the steps, because
// placing and the computation of the sort keys both act on the current course, and it is left
// current for the caller.
void Remettre(std::uint32_t seance, const TEtatSeance& e) {
  WinCours::AllerAuCours(seance);
  WinCours::PlacerCoursCourant(e.Etat, e.Extrait, WinCours::SemainesOuvertesCoursCourant(),
                               e.Periode, e.Place);
  WinCours::AllerAuCours(seance);
  WinTri::CalculerClesTriCours(6);
  WinCours::AllerAuCours(seance);
}

// Lists, sorted by number, the resources of one kind linked to the course in at least one week of
// w. A resource with several such relations appears once for each of them; the sort puts these
// side by side, so a caller that needs distinct numbers can drop neighbours.
std::vector<std::uint32_t> RessourcesDe(std::uint32_t cours, std::uint8_t genre,
                                        const TDomaine& w) {
  std::vector<std::uint32_t> r;
  TGardePosition garde(L::Unite());
  for (std::uint32_t n : L::RelationsDuCours(cours, genre)) {
    TRelationCoursRessource l{};
    L::Unite().CopierArticle(n, &l);
    // An empty intersection means that the link exists but in none of the weeks asked for: a
    // resource linked for weeks 1 to 10 is left out when w holds weeks 11 to 20.
    if (!(l.DomaineRelation * w).Vide()) r.push_back(l.Ressource);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// The pairs of kind and number are collected before the caller acts on them, so relations can be
// added or removed without disturbing the walk over the group's components.
std::vector<std::pair<std::uint8_t, std::uint32_t>> ComposantesDuGroupe(std::uint32_t groupe) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> c;
  WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      groupe, [&](std::uint8_t genre, std::uint32_t numero) {
        c.emplace_back(genre, numero);
        // False tells the walk to go on, so the components are gathered to the last one. The other
        // walks in this code follow the same convention.
        return false;
      });
  return c;
}

// The emptying question with its three boxes where the screen gives it,
// else a plain question keeping the choices.
bool ConfirmerVider(const std::string& texte, std::uint16_t& choix) {
  // The choice goes by reference: what the screen writes there is what the emptying reads next,
  // and as callers pass ChoixVider it also remains for the following question.
  if (WinCoursComplexe::Services.ConfirmerViderSeance)
    return WinCoursComplexe::Services.ConfirmerViderSeance(texte, choix);
  return Demander(texte);
}

// Default wordings under the keys given to Traduire, which must match to the letter, uneven
// capitals included. Several are pieces of one sentence that the callers join: "Voulez-vous" is
// followed by either the adding or the replacing text in AjouterOuRemplacer. Read a piece with its
// neighbours before changing it.
const Traduction::TTexte TextesWinCoursComplexe[] = {
    {"FicCrsCoClasseEstdejaDansCours", "Cette classe est déjà dans la séance."},
    {"FicCrsCoEstdejaDansCours", "Cette ressource est déjà dans la séance."},
    {"FicCrsCoDisponiblePourCours", "n'est pas disponible pour cette séance."},
    {"FicCrsCoCeGroupeNaPasComposante", "Ce groupe n'a pas de composante."},
    {"FicCrsCoVoulezvous", "Voulez-vous"},
    {"FicCrsCoAjouterRessourceSelectionnee", "ajouter la ressource sélectionnée à la séance ?"},
    {"FicCrsCoremplacerRessourceSelection", "remplacer la ressource par celle sélectionnée ?"},
    {"FicCrsCoVvSupprimerRessourceSelection",
     "Voulez-vous retirer la ressource sélectionnée de la séance ?"},
    {"FicCrsCoVvDupliquerCours", "Voulez-vous dupliquer la séance sélectionnée ?"},
    {"FicCrsCoVvSupprimerCours", "Voulez-vous retirer la séance sélectionnée de l'agencement ?"},
    {"FicCrsCoConfirmerViderSeance", "Voulez-vous vider la séance sélectionnée ?"},
    {"FicCrsCoConfirmerViderToutesSeances", "Voulez-vous vider toutes les séances ?"},
    {"FicCrsCoViderMatieres", "Matières"},
    {"FicCrsCoViderClassesParties", "Classes et parties"},
    {"FicCrsCoViderSalles", "Salles"},
    {"FicCrsCoLeNombreDAgencements",
     "Le nombre d'agencements possibles des séances dépasse 120 : elles restent verrouillées."},
    {"FicCrsCoAttention", "Attention :"},
    {"FicCrsCoPartitionEntraineSuppression",
     "de la partition entraîne le retrait de ses parties de toutes les séances"},
    {"FicCrsCoConcerneeCours", "du cours complexe."},
    {"FicCrsCoConfirmezVous", "Confirmez-vous"},
    {"FicCrsCodePartition", "de la partition ?"},
    {"FicCrsCoLeRemplacement", "le remplacement"},
    {"FicCrsColaSuppression", "la suppression"},
    {"FicCrsCoVvModifierAlternance", "Voulez-vous modifier l'alternance de"},
    {"FicCrsCoSeanceEnseignement", "la séance d'enseignement sélectionnée ?"},
    {"FicCrsCoVvModifierPonderation", "Voulez-vous modifier la pondération de"},
    {"FicCrsCoCetteSeanceEnseignement", "cette séance d'enseignement ?"},
    {"FicCrsCoCoursNonPlaceDe", "Cours non placé de"},
    {"FicCrsCoLe", "Le"},
    {"FicCrsCode", "de"},
    {"FicCrsCoa", "à"},
    {"WinGCompImpossiblePlacerCrs", "Impossible de placer la séance à cet endroit."},
    {"WinGCompUneRessourceOccupee", "Une de ses ressources y est déjà occupée."},
    {"WinGCompCVDeplacementCours", "Confirmez-vous le déplacement de la séance ?"},
    {"WinGCompCVPlacementCours", "Confirmez-vous le placement de la séance ?"},
    {"WinGCompCVNouvDureeCours", "Confirmez-vous la nouvelle durée de la séance ?"},
    {"WinGCompCVNouvPeriodeCours", "Confirmez-vous la nouvelle semaine de la séance ?"},
};

}  // namespace

// ---- Opening and closing

TEditeurSeances::TEditeurSeances(const TDomaine& semainesAffichees)
    : semaines_(semainesAffichees),
      resumePere_(std::make_unique<TSelectionCours>()),
      resumeSeance_(std::make_unique<TSelectionCours>()) {
  // The current course may be the parent or one of its séances. A séance is remembered so that it
  // can be selected at the end, and the editor then works on its parent.
  std::uint32_t c = WinCours::Unite().NumeroCourant();
  if (c != 0 && WinCours::ParenteCours(c) == WinCours::CoursFils) {
    seanceOuverture_ = c;
    c = WinRelationCours::CoursPere(c);
  }
  pere_ = c;
  const TCours p = LireCours(pere_);
  // The lock is the reverse of the stored CoursFilsVolatiles: a parent whose séances may move
  // starts unlocked. A course without séances starts locked, whatever its flag says.
  verrouille_ = !(p.Parente == WinCours::CoursPereDeFils && p.CoursFilsVolatiles);
  verrouilleRetenu_ = verrouille_;
  // Seance() reads this summary and Preparer calls Seance(), so it has to be emptied properly
  // before either runs.
  WinRubri::ReinitialiserSelection(*resumeSeance_);
  tropDAgencements_ = false;
  if (Personnalise() && CalculerTropDAgencements()) SetTropDAgencements(true);
  Preparer();
  // Registered before a séance is selected: the selection calls the séance module, whose hooks
  // look for the editor through Ouvert().
  editeurOuvert = this;
  if (seanceOuverture_ != 0) SelectionnerSeance(seanceOuverture_);
  WinCours::AllerAuCours(pere_);
}

// An editor destroyed without an explicit close still gets its lock written and its parent left
// current, as Fermer(false) does; ferme_ keeps this from being done twice.
TEditeurSeances::~TEditeurSeances() {
  if (!ferme_) Fermer(false);
  if (editeurOuvert == this) editeurOuvert = nullptr;
}

TEditeurSeances* TEditeurSeances::Ouvert() { return editeurOuvert; }

// The selection is not stored apart: it is the single course held by the séance's summary. An
// empty summary gives 0, so emptying the summary is how a séance is deselected.
std::uint32_t TEditeurSeances::Seance() const {
  return resumeSeance_->Cours.Nombre == 1 ? resumeSeance_->Cours.Elements[0] : 0;
}

// Returns the course left current: the selected séance if ok is true and there is one, otherwise
// the parent. The lock is written in both cases, so cancelling the window does not cancel the
// lock.
std::uint32_t TEditeurSeances::Fermer(bool ok) {
  ferme_ = true;
  // The grids behind no longer show the séance's evaluation.
  if (evaluee_ != 0 && WinGrill::CoursEvalue() == evaluee_) WinGrill::OublierEvaluation();
  evaluee_ = 0;
  // The flag means the opposite of the lock: with verrouille_ and tropDAgencements_ both false,
  // true is written, and if either is true, false is written. A course that no longer has séances
  // is left as it is.
  if (pere_ != 0 && WinCours::AllerAuCours(pere_) &&
      WinCours::ParenteCoursCourant() == WinCours::CoursPereDeFils)
    WinCours::ModifierCoursFilsVolatilesCoursCourant(!(verrouille_ || tropDAgencements_));
  const std::uint32_t courant = ok && Seance() != 0 ? Seance() : pere_;
  if (courant != 0) WinCours::AllerAuCours(courant);
  if (editeurOuvert == this) editeurOuvert = nullptr;
  return courant;
}

// Rebuilding from the course drops the parts that AjouterPartiesAuResume had added, since the
// parent does not hold them. Whoever calls this must note the partitions again afterwards, as
// Preparer does.
void TEditeurSeances::RemplirResumePere() {
  WinRubri::ReinitialiserSelection(*resumePere_);
  if (pere_ != 0) WinRubri::AjouterCoursASelection(pere_, false, *resumePere_, semaines_);
}

void TEditeurSeances::RemplirResumeSeance() {
  // Read before the reset, because Seance() would give 0 from the emptied summary.
  const std::uint32_t s = Seance();
  WinRubri::ReinitialiserSelection(*resumeSeance_);
  if (s != 0) WinRubri::AjouterCoursASelection(s, false, *resumeSeance_, semaines_);
}

// The order matters. The parent's summary is rebuilt first, then partitions_ is emptied before the
// séances' partitions are noted: the noting adds parts just for a partition newly inserted, so a
// number left over would keep its parts out of the fresh summary. The selected séance is then
// selected again to refresh its own state.
void TEditeurSeances::Preparer() {
  evaluee_ = 0;
  drapeaux_.clear();
  RemplirResumePere();
  partitions_.clear();
  NoterPartitionsDesSeances();
  if (Seance() != 0) SelectionnerSeance(Seance());
}

// With 0, or a séance that cannot be reached, the summary stays empty: Seance() then gives 0 and
// emptying is not offered. Otherwise the séance is current on return, even if computing its state
// moved elsewhere.
void TEditeurSeances::SelectionnerSeance(std::uint32_t seance) {
  WinRubri::ReinitialiserSelection(*resumeSeance_);
  if (seance != 0 && WinCours::AllerAuCours(seance)) {
    WinRubri::AjouterCoursASelection(seance, false, *resumeSeance_, semaines_);
    CalculerEtatSeance();
    WinCours::AllerAuCours(seance);
  } else {
    vidable_ = false;
  }
}

void TEditeurSeances::Signaler() {
  // Whatever changed, the grid's evaluation is made again when shown.
  evaluee_ = 0;
  // The callback is optional: without a screen attached, the edit is still complete.
  if (Actualiser) Actualiser();
}

// Before calling this, an edit clears the indicator of what it touched: 0 for the set of séances,
// 1 for groups, classes and parts, 2 for rooms, 3 for the subject, 4 for the alternation and 5 for
// the weighting.
void TEditeurSeances::Reevaluer() { WinRepar::ReevaluerPersonnalisation(); }

// ---- State of the selected séance

void TEditeurSeances::CalculerEtatSeance() {
  // CalculerSeanceLibre leaves its results in variables of the séance module. ValeursPropres is
  // copied into vidable_ here, while SeancePlace stays there for DuplicationPossible. vidable_ is
  // reset first, so an early return leaves it false.
  const std::uint32_t s = Seance();
  vidable_ = false;
  if (s == 0 || !WinCours::AllerAuCours(s)) return;
  WinCrsCo::CalculerSeanceLibre();
  vidable_ = WinCrsCo::ValeursPropres;
  WinCours::AllerAuCours(s);
}

// Reads the result of the last CalculerSeanceLibre rather than computing it, so it is meaningful
// after a selection or an edit has refreshed the state. A SeancePlace from 0 to PlaceNonPlace() -
// 1 means a free run was found for a copy.
bool TEditeurSeances::DuplicationPossible() const {
  return Seance() != 0 && WinCrsCo::SeancePlace >= 0 &&
         WinCrsCo::SeancePlace < WinCours::PlaceNonPlace();
}

// ---- Groups

bool TEditeurSeances::ComposanteParGroupe(std::uint8_t genre, std::uint32_t numero) const {
  // True for a class or part that the parent holds along with a group containing it, in the
  // displayed weeks. Such a component comes and goes with its group, so the editing methods refuse
  // it on its own. Other kinds give false at once.
  if (genre != L::Classe && genre != L::PartieDeClasse) return false;
  const TDomaine w = LireCours(pere_).DomaineCours * semaines_;
  if (!L::RessourceDansCours(genre, numero, pere_, semaines_, false, true)) return false;
  (void)w;
  for (std::uint32_t g : RessourcesDe(pere_, L::Groupe, semaines_))
    if (WinRelationGroupeComposante::ExisteComposanteDuGroupe(g, genre, numero)) return true;
  return false;
}

// ---- Replacing a resource of a séance

bool TEditeurSeances::RemplacerDansSeance(std::uint32_t seance, std::uint8_t genre,
                                          std::uint32_t ancienne, std::uint32_t nouvelle) {
  // Shared path for adding (ancienne is 0), removing (nouvelle is 0) and replacing. The séance is
  // out of its place while its resources change. The value returned tells whether the replacement
  // itself succeeded; putting the séance back, marking the resources and re-evaluating happen
  // either way.
  TSansVerificateur sansVerificateur;
  const TEtatSeance e = RetenirEtSortir(seance);
  WinCours::AllerAuCours(seance);
  const TDomaine w = WinCours::SemainesOuvertesCoursCourant();
  bool fait = false;
  if (genre == L::Groupe) {
    // The old group's components leave one by one. Taking out the groups built on a component can
    // remove the old group itself, which is why its presence is tested again further down.
    for (auto [g, c] : ComposantesDuGroupe(ancienne)) {
      WinCours::AllerAuCours(seance);
      SR::RetirerGroupesComposantsDuCours(g, c, w);
      WinCours::AllerAuCours(seance);
      if (L::RessourceDansCours(g, c, seance, w, false, true))
        SR::RemplacerRessourceDuCours(g, c, 1, 0, WinCours::PlaceNonPlace(), w, false);
    }
    // A component already in the séance is passed over, so a class shared by the old arrangement
    // and the new group is not linked a second time.
    for (auto [g, c] : ComposantesDuGroupe(nouvelle)) {
      WinCours::AllerAuCours(seance);
      if (!L::RessourceDansCours(g, c, seance, w, false, true))
        SR::RemplacerRessourceDuCours(g, 0, 1, c, WinCours::PlaceNonPlace(), w, false);
    }
  } else if ((genre == L::Classe || genre == L::PartieDeClasse) && ancienne != 0) {
    // Groups built on the class or part that leaves are taken out before it, so that no group
    // stays in the séance without one of its components.
    WinCours::AllerAuCours(seance);
    SR::RetirerGroupesComposantsDuCours(genre, ancienne, w);
  }
  WinCours::AllerAuCours(seance);
  // The old group went with its components: the new one is added.
  const std::uint32_t retiree =
      genre == L::Groupe && ancienne != 0 && !L::RessourceDansCours(genre, ancienne, seance, w, false, true)
          ? 0
          : ancienne;
  WinCours::AllerAuCours(seance);
  // With both numbers at 0 nothing is left to do and this counts as success: removing group 12
  // whose components took it along gives retiree 0 and nouvelle 0. The kept place e.Place is
  // passed because the record itself says unplaced at this point.
  if (retiree != 0 || nouvelle != 0)
    fait = SR::RemplacerRessourceDuCours(genre, retiree, 1, nouvelle, e.Place, w, false).Fait;
  else
    fait = true;
  Remettre(seance, e);
  if (genre == L::Salle) {
    WinRepar::IndicateursPersonnalisation[2] = false;
    // Where the parent gives its rooms through precisions, the séance's
    // teacher takes the room given, or loses the room taken out.
    WinCours::AllerAuCours(seance);
    // For a replacement the new room is the one considered; the old room is used when nothing
    // takes its place. The second argument then tells giving from taking out.
    const std::uint32_t salle = nouvelle != 0 ? nouvelle : ancienne;
    if (fait && WinPreci::PrecisionSalleConcernee(salle, nouvelle != 0))
      WinPreci::EcrirePrecisionSalle(salle, nouvelle != 0);
  }
  // The range test relies on the codes of group, class and part following each other without
  // another kind between them.
  if (genre >= L::Groupe && genre <= L::PartieDeClasse)
    WinRepar::IndicateursPersonnalisation[1] = false;
  // Both sides have changed, the resource that left as well as the one that came in; 0 stands for
  // no resource on that side.
  if (ancienne != 0) WinMAJRessource::MarquerRessource(genre, ancienne);
  if (nouvelle != 0) WinMAJRessource::MarquerRessource(genre, nouvelle);
  // The distribution follows under a wait message: it may try several
  // previews of the course.
  if (genre >= L::Groupe && genre <= L::PartieDeClasse) {
    // The séance's students changed: the distribution follows them.
    const std::vector<std::uint32_t> professeurs = RessourcesDe(seance, L::Professeur, w);
    // The first argument is true for an addition or a replacement and false for a removal. The
    // teacher passed is the one with the lowest number, as the list is sorted, or 0 if the séance
    // has none.
    Patience::ExecuterEnPatientant(Traduire("WinReparTraitementEnCours"), [&] {
      WinRepar::ActualiserApresChangementEleves(nouvelle != 0, nouvelle != 0 ? nouvelle : ancienne,
                                                genre, professeurs.empty() ? 0 : professeurs.front());
    });
  } else {
    Patience::ExecuterEnPatientant(Traduire("WinReparTraitementEnCours"), [this] { Reevaluer(); });
  }
  WinCours::AllerAuCours(seance);
  return fait;
}

// The refusals are tested in turn: already in the séance, component of a group of the parent, not
// free in the séance's weeks. The first one that applies shows its message and the séance stays
// unchanged. Otherwise the resource goes in through RemplacerDansSeance with no old one.
bool TEditeurSeances::AjouterRessource(std::uint32_t seance, std::uint8_t genre,
                                       std::uint32_t numero) {
  if (seance == 0 || numero == 0 || !WinCours::AllerAuCours(seance)) return false;
  const TDomaine w = WinCours::SemainesOuvertesCoursCourant();
  bool fait = false;
  if (L::RessourceConcerneeParCours(genre, numero, seance, w, false, false, false, true)) {
    Informer(Traduire(genre == L::Classe ? "FicCrsCoClasseEstdejaDansCours"
                                         : "FicCrsCoEstdejaDansCours"));
  } else if (ComposanteParGroupe(genre, numero)) {
    Informer(MessageComposanteDeGroupe);
  } else if (WinCours::AllerAuCours(seance) &&
             !WinRessourceLibre::EstRessourceLibrePourCoursCourant(genre, numero, w)) {
    Informer(WinAffRessource::NomRessource(genre, numero, 3, 3) + " " +
             Traduire("FicCrsCoDisponiblePourCours"));
  } else {
    // What goes in may differ from what was asked. If the parent holds group 7 made of classes 3
    // and 4, and the séance already has class 3, adding class 4 becomes adding group 7. Without
    // class 3 in the séance, class 4 goes in alone.
    std::uint8_t g = genre;
    std::uint32_t r = numero;
    if (genre == L::Classe || genre == L::PartieDeClasse) {
      // The parent holding the group of the class but not the class: once
      // the group's other components are in the séance, the group goes in.
      for (std::uint32_t groupe : RessourcesDe(pere_, L::Groupe, semaines_)) {
        if (!WinRelationGroupeComposante::ExisteComposanteDuGroupe(groupe, genre, numero)) continue;
        bool toutes = true;
        for (auto [gc, c] : ComposantesDuGroupe(groupe))
          if (!(gc == genre && c == numero) && !L::RessourceDansCours(gc, c, seance, w, false, true))
            toutes = false;
        if (toutes) {
          g = L::Groupe;
          r = groupe;
        }
        // The first group of the parent containing the class decides, complete or not; later
        // groups are not looked at.
        break;
      }
    }
    fait = RemplacerDansSeance(seance, g, 0, r);
  }
  WinCours::AllerAuCours(seance);
  // The summary describes the selected séance, so a change made to another one, for instance by a
  // drop on the grid, leaves it as it is.
  if (fait && seance == Seance()) RemplirResumeSeance();
  if (fait) {
    ActualiserVerrouillage();
    Signaler();
  }
  return fait;
}

// With demander at false the question is skipped, but the refusal of a group's component still
// applies. The lock and the screen are refreshed even when the removal fails, since the séance was
// taken out and put back.
bool TEditeurSeances::SupprimerRessource(std::uint32_t seance, std::uint8_t genre,
                                         std::uint32_t numero, bool demander) {
  if (seance == 0 || numero == 0) return false;
  if (ComposanteParGroupe(genre, numero)) {
    Informer(MessageComposanteDeGroupe);
    return false;
  }
  if (demander && !Demander(Traduire("FicCrsCoVvSupprimerRessourceSelection"))) return false;
  const bool fait = RemplacerDansSeance(seance, genre, numero, 0);
  if (seance == Seance()) {
    RemplirResumeSeance();
    // What the séance still holds of its own may have changed, and with it whether emptying can be
    // offered.
    CalculerEtatSeance();
  }
  ActualiserVerrouillage();
  Signaler();
  return fait;
}

// Acts on the selected séance; ancienne at 0 means an addition. The refusals come before the
// question, so the user is not asked to confirm something that would then be turned down.
bool TEditeurSeances::AjouterOuRemplacer(std::uint8_t genre, std::uint32_t ancienne,
                                         std::uint32_t nouvelle) {
  const std::uint32_t seance = Seance();
  if (seance == 0 || nouvelle == 0) return false;
  // A group is added to a séance through its components, so one without components would bring
  // nobody in.
  if (genre == L::Groupe && WinRelationGroupeComposante::NombreDeComposantesDuGroupe(nouvelle) == 0) {
    Informer(Traduire("FicCrsCoCeGroupeNaPasComposante"));
    return false;
  }
  if (ComposanteParGroupe(genre, nouvelle)) {
    Informer(MessageComposanteDeGroupe);
    return false;
  }
  if (!Demander(Traduire("FicCrsCoVoulezvous") + " " +
                    Traduire(ancienne == 0 ? "FicCrsCoAjouterRessourceSelectionnee"
                                           : "FicCrsCoremplacerRessourceSelection"),
                false))
    return false;
  bool fait;
  if (ancienne == 0) {
    // An addition goes through AjouterRessource, which has its own tests and may put in a whole
    // group in place of a class.
    fait = AjouterRessource(seance, genre, nouvelle);
  } else {
    fait = RemplacerDansSeance(seance, genre, ancienne, nouvelle);
    RemplirResumeSeance();
  }
  // Selecting the same séance again rebuilds its summary, recomputes vidable_ and makes it the
  // current course.
  SelectionnerSeance(seance);
  ActualiserVerrouillage();
  Signaler();
  return fait;
}

// The séance module gives its answer in a shared list, emptied before the walk so that earlier
// results do not mix in, and again once copied. Its hooks read the parent's summary of the open
// editor, so this needs the editor to be registered.
std::vector<std::uint32_t> TEditeurSeances::RessourcesLibresDuPere(std::uint8_t genre) {
  const std::uint32_t seance = Seance();
  if (seance == 0) return {};
  // Over the parent's summary, through the séance module's own walk.
  WinCrsCo::RessourcesLibres.clear();
  WinCrsCo::ListerRessourcesLibresDeLaSelection(WinRubri::CategorieDeGenre(genre));
  std::vector<std::uint32_t> r(WinCrsCo::RessourcesLibres.begin(), WinCrsCo::RessourcesLibres.end());
  WinCrsCo::RessourcesLibres.clear();
  WinCours::AllerAuCours(seance);
  return r;
}

// The inner block ends before the selection is refreshed: the séance is back in its place and the
// base checker is restored by the time the summary is read. The new subject and its mode of
// election are written together while the séance is unplaced.
bool TEditeurSeances::ChangerMatiere(std::uint32_t matiere, std::uint8_t modalite) {
  const std::uint32_t seance = Seance();
  if (seance == 0 || matiere == 0) return false;
  {
    TSansVerificateur sansVerificateur;
    const TEtatSeance e = RetenirEtSortir(seance);
    WinCours::AllerAuCours(seance);
    WinCours::ModifierMatiereCoursCourant(matiere);
    WinCours::ModifierModaliteDElectionCoursCourant(modalite);
    Remettre(seance, e);
  }
  SelectionnerSeance(seance);
  WinRepar::IndicateursPersonnalisation[3] = false;
  WinCours::AllerAuCours(seance);
  // Both calls act on the current course, hence the move to the séance just before. The parent is
  // updated when its séances do not share one subject.
  if (WinPreci::MatieresDesSeancesDifferent()) WinPreci::ReporterMatiereSurLeCoursPere();
  Reevaluer();
  Signaler();
  return true;
}

// ---- Alternation and weighting of the selected séance

std::vector<TEditeurSeances::TChoix> TEditeurSeances::ChoixAlternances(int& choisi) const {
  // choisi is the index of the séance's alternation in the list returned, or -1 with an empty list
  // if no séance is selected. The default alternation is not among the items walked, so a séance
  // that has it gets an added last item: with three named alternations the list has four items and
  // choisi is 3.
  std::vector<TChoix> r;
  choisi = -1;
  const std::uint32_t seance = Seance();
  if (seance == 0) return r;
  const TCours s = LireCours(seance);
  const std::uint32_t defaut = WinAlternance::NumeroAlternanceParDefaut();
  // The base's common denominator is shown beside the numerator: an alternation of numerator 1 in
  // a base of denominator 2 reads as its code followed by (1/2).
  const std::string cycle = std::to_string(WinPreference::InfosBaseCourante().DenominateurAlternance);
  {
    TGardePosition garde(WinAlternance::Unite());
    WinAlternance::Unite().Parcourir(WinAlternance::IndexCode, [&] {
      const std::uint32_t n = WinAlternance::Unite().NumeroCourant();
      const TAlternance& a = *WinAlternance::Unite().Tampon();
      if (n == defaut || a.Code.size() == 0) return false;
      // Taken before the item is added, so the current size is the index the item is about to
      // have. Counting skipped records instead would shift the choice.
      if (n == s.Alternance) choisi = static_cast<int>(r.size());
      r.push_back({n, a.Code.str() + " (" + std::to_string(a.Numerateur) + "/" + cycle + ")"});
      return false;
    });
  }
  if (choisi < 0) {
    // The default alternation: the séance's own count of weeks.
    TGardePosition garde(WinCours::Unite());
    WinCours::AllerAuCours(seance);
    choisi = static_cast<int>(r.size());
    // Number 0 marks the automatic figure. ChangerAlternance refuses 0, so picking this item
    // leaves the séance unchanged.
    r.push_back({0, WinAffMatiere::TexteNombreSemainesCours(semaines_, false)});
  }
  return r;
}

// Built like ChoixAlternances, in order of value, but without an added item: choisi stays at -1
// when the séance's weighting is not in the table.
std::vector<TEditeurSeances::TChoix> TEditeurSeances::ChoixPonderations(int& choisi) const {
  std::vector<TChoix> r;
  choisi = -1;
  const std::uint32_t seance = Seance();
  if (seance == 0) return r;
  const std::uint32_t actuelle = LireCours(seance).Ponderation;
  TGardePosition garde(WinPonderation::Unite());
  WinPonderation::Unite().Parcourir(WinPonderation::IndexValeur, [&] {
    const std::uint32_t n = WinPonderation::Unite().NumeroCourant();
    if (n == actuelle) choisi = static_cast<int>(r.size());
    r.push_back({n, WinPonderation::TextePonderation(n)});
    return false;
  });
  return r;
}

// Choosing 0 or the alternation already in place returns false without a question, so a combo that
// reports its own refilling causes no dialogue. The séance keeps its place during the change,
// unlike a change of subject.
bool TEditeurSeances::ChangerAlternance(std::uint32_t alternance) {
  const std::uint32_t seance = Seance();
  if (seance == 0 || alternance == 0 || LireCours(seance).Alternance == alternance) return false;
  if (!Demander(Traduire("FicCrsCoVvModifierAlternance") + "\r\n" +
                Traduire("FicCrsCoSeanceEnseignement")))
    return false;
  {
    TSansVerificateur sansVerificateur;
    WinCours::AllerAuCours(seance);
    WinCours::ModifierAlternanceCoursCourant(alternance);
    // The séance's classes show the alternation in their timetables.
    for (std::uint8_t g : {L::Classe, L::PartieDeClasse})
      for (std::uint32_t r : RessourcesDe(seance, g, WinDomaine::AnneeComplete))
        WinMAJRessource::MarquerRessource(g, r);
    WinRepar::IndicateursPersonnalisation[4] = false;
    WinCours::AllerAuCours(seance);
    // Tested after the séance has its new value: once the séances differ, the parent is updated
    // before the distribution is evaluated.
    if (WinPreci::AlternancesDesSeancesDifferent()) WinPreci::ReporterAlternanceSurLeCoursPere();
    Reevaluer();
  }
  SelectionnerSeance(seance);
  Signaler();
  return true;
}

// Same course of events as ChangerAlternance, with indicator 5 and without marking classes. The
// weighting is written for the séance's open weeks.
bool TEditeurSeances::ChangerPonderation(std::uint32_t ponderation) {
  const std::uint32_t seance = Seance();
  if (seance == 0 || ponderation == 0 || LireCours(seance).Ponderation == ponderation) return false;
  if (!Demander(Traduire("FicCrsCoVvModifierPonderation") + "\r\n" +
                Traduire("FicCrsCoCetteSeanceEnseignement")))
    return false;
  {
    TSansVerificateur sansVerificateur;
    WinCours::AllerAuCours(seance);
    WinCours::ModifierPonderationCoursCourant(ponderation, WinCours::SemainesOuvertesCoursCourant());
    WinRepar::IndicateursPersonnalisation[5] = false;
    WinCours::AllerAuCours(seance);
    if (WinPreci::PonderationsDesSeancesDifferent()) WinPreci::ReporterPonderationSurLeCoursPere();
    Reevaluer();
  }
  SelectionnerSeance(seance);
  Signaler();
  return true;
}

// ---- Séance commands

bool TEditeurSeances::Dupliquer() {
  // Without a free run in the parent for the selected séance, the method returns before asking
  // anything.
  const std::uint32_t seance = Seance();
  if (seance == 0 || !DuplicationPossible()) return false;
  if (!Demander(Traduire("FicCrsCoVvDupliquerCours"))) return false;
  // This guard lasts to the end of the method, so the re-evaluation and the signal also run with
  // the base checker quiet, where other edits close an inner block first.
  TSansVerificateur sansVerificateur;
  WinCours::AllerAuCours(seance);
  bool fait = false;
  // The copy goes into the parent's first free run (PlanCopieSeance).
  const std::uint32_t copie =
      WinCours::DupliquerCoursSurSemaines(std::nullopt, WinCours::SemainesOuvertesCoursCourant(),
                                          false, false, fait);
  // 0 means that no copy was made: the source séance is made current again, and neither the
  // indicators nor the screen are touched.
  if (copie == 0) {
    WinCours::AllerAuCours(seance);
    return false;
  }
  // The copy becomes the selected séance, so the free run is computed for it and another
  // duplication can follow directly.
  SelectionnerSeance(copie);
  ActualiserVerrouillage();
  WinRepar::IndicateursPersonnalisation[0] = false;
  Reevaluer();
  Signaler();
  return true;
}

// The séance is not erased here: it is unplaced, with its extraction and week kind kept, and then
// deselected. It can be given a place again through DeplacerSeance.
bool TEditeurSeances::Supprimer() {
  const std::uint32_t seance = Seance();
  if (seance == 0) return false;
  if (!Demander(Traduire("FicCrsCoVvSupprimerCours"))) return false;
  {
    TSansVerificateur sansVerificateur;
    const TCours s = LireCours(seance);
    WinCours::AllerAuCours(seance);
    WinCours::PlacerCoursCourant(WinCours::NonPlace, s.EstExtrait,
                                 WinCours::SemainesOuvertesCoursCourant(), s.Periode,
                                 WinCours::PlaceNonPlace());
  }
  ActualiserVerrouillage();
  SelectionnerSeance(0);
  WinRepar::IndicateursPersonnalisation[0] = false;
  Reevaluer();
  Signaler();
  return true;
}

// Works on the current course rather than on the selection, so ViderSeances can apply it to one
// séance after another; the caller must have moved to the séance first. ChoixVider tells what is
// taken out.
void TEditeurSeances::ViderSeanceCourante() {
  const std::uint32_t seance = WinCours::Unite().NumeroCourant();
  TSansVerificateur sansVerificateur;
  const TEtatSeance e = RetenirEtSortir(seance);
  WinCours::AllerAuCours(seance);
  const TDomaine w = WinCours::SemainesOuvertesCoursCourant();
  std::vector<std::uint8_t> genres;
  // This line assigns the list and the next one appends, so they cannot be swapped. With both
  // boxes ticked the order is groups, classes, parts, rooms, and groups therefore leave before
  // their components are handled.
  if (ChoixVider & ViderClassesParties) genres = {L::Groupe, L::Classe, L::PartieDeClasse};
  if (ChoixVider & ViderSalles) genres.push_back(L::Salle);
  // Teachers are never taken out.
  for (std::uint8_t genre : genres)
    for (std::uint32_t r : RessourcesDe(seance, genre, w)) {
      WinCours::AllerAuCours(seance);
      // The list was read before the removals of this kind began, so a resource that went along
      // with an earlier one is skipped.
      if (!L::RessourceDansCours(genre, r, seance, w, false, true)) continue;
      WinCours::AllerAuCours(seance);
      SR::RemplacerRessourceDuCours(genre, r, 1, 0, WinCours::PlaceNonPlace(), w, false);
      WinMAJRessource::MarquerRessource(genre, r);
    }
  if (ChoixVider & ViderMatieres) {
    WinCours::AllerAuCours(seance);
    // The séance goes back to the parent's subject rather than being left without one.
    WinCours::ModifierMatiereCoursCourant(LireCours(pere_).Matiere);
  }
  // An indicator is true when its part was left alone. With rooms alone ticked, indicator 1
  // becomes true, 2 false and 3 true.
  WinRepar::IndicateursPersonnalisation[1] = !(ChoixVider & ViderClassesParties);
  WinRepar::IndicateursPersonnalisation[2] = !(ChoixVider & ViderSalles);
  WinRepar::IndicateursPersonnalisation[3] = !(ChoixVider & ViderMatieres);
  Reevaluer();
  // Put back last, so the re-evaluation just above runs with the séance still out of its place.
  Remettre(seance, e);
}

// With demander at true it empties the selected séance, after a question, and refreshes the
// screen. With false it empties the current course silently, and refreshing is left to the caller.
bool TEditeurSeances::ViderSeance(bool demander) {
  const std::uint32_t seance = demander ? Seance() : WinCours::Unite().NumeroCourant();
  if (seance == 0) return false;
  if (demander) {
    if (!ConfirmerVider(Traduire("FicCrsCoConfirmerViderSeance"), ChoixVider))
      return false;
  }
  WinCours::AllerAuCours(seance);
  ViderSeanceCourante();
  if (demander) {
    SelectionnerSeance(seance);
    Signaler();
  }
  return true;
}

// One question covers the séances of the parent and the choice made applies to each of them. The
// screen is signalled once, after the loop.
bool TEditeurSeances::ViderSeances() {
  if (!ConfirmerVider(Traduire("FicCrsCoConfirmerViderToutesSeances"), ChoixVider))
    return false;
  for (std::uint32_t s : WinRelationCours::CoursFils(pere_)) {
    WinCours::AllerAuCours(s);
    ViderSeanceCourante();
  }
  SelectionnerSeance(Seance());
  Signaler();
  return true;
}

// ---- Lock

bool TEditeurSeances::Personnalise() const {
  // A course counts as personalised if it has séances and its distribution is in neither of the
  // two modes excluded here. ActualiserPanneauVerrouillage forces the lock when this is false.
  if (pere_ == 0) return false;
  const TCours p = LireCours(pere_);
  return p.Parente == WinCours::CoursPereDeFils && p.ModeRepartition != WinRepar::ModeQUnProf &&
         p.ModeRepartition != WinRepar::ModeAUnProf;
}

// The limit is applied by TropDeCombinaisons. The 120 in the message shown by CocherVerrouillage
// is plain text and does not follow it, so the two have to be changed together.
bool TEditeurSeances::CalculerTropDAgencements() const {
  if (pere_ == 0) return false;
  TGardePosition garde(WinCours::Unite());
  return WinCoursVolatils::TropDeCombinaisons(ModeleDeLaBase::ModelePartage(), pere_);
}

// Acts on a change of state alone. Unlocked and then over the limit: false is kept aside and the
// lock is forced; back under the limit: the lock returns to false. Without the early return, a
// second call with true would keep the forced lock as if it were the user's choice.
void TEditeurSeances::SetTropDAgencements(bool etat) {
  if (etat == tropDAgencements_) return;
  tropDAgencements_ = etat;
  if (etat) {
    verrouilleRetenu_ = verrouille_;
    verrouille_ = true;
  } else {
    verrouille_ = verrouilleRetenu_;
  }
}

// Returns the state that the box must show. Unticking while there are too many arrangements is
// refused with a message and gives true, so the caller has to put the tick back.
bool TEditeurSeances::CocherVerrouillage(bool coche) {
  if (!coche && tropDAgencements_) {
    Informer(Traduire("FicCrsCoLeNombreDAgencements"));
    verrouille_ = true;
    return verrouille_;
  }
  verrouille_ = coche;
  return verrouille_;
}

// The limit is recomputed before the panel is refreshed, because the refresh signals the screen,
// which then reads the lock.
void TEditeurSeances::ActualiserVerrouillage() {
  SetTropDAgencements(CalculerTropDAgencements());
  ActualiserPanneauVerrouillage();
}

void TEditeurSeances::ActualiserPanneauVerrouillage() {
  // Hidden while the course is not personalised, the box then ticked.
  if (!Personnalise()) verrouille_ = true;
  Signaler();
}

// ---- The grid

TRaisons TEditeurSeances::RaisonsOccupation() {
  // The reasons for which the grid refuses a move outright, and which CouleurEvaluation shows as a
  // course in the way. Other reasons colour a place without preventing the user from choosing it.
  return RaisonSeule(47) | RaisonSeule(48) | RaisonSeule(49);
}

// The evaluation is reused when evaluee_ names this séance and the grid module still holds it.
// Both tests are needed: the module keeps one evaluation for its users, so another grid may have
// replaced it since.
void TEditeurSeances::EvaluerSeance() {
  const std::uint32_t seance = Seance();
  if (seance == 0 || (evaluee_ == seance && WinGrill::CoursEvalue() == seance)) return;
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(seance)) return;
  WinGrill::EvaluerCoursCourant(semaines_);
  evaluee_ = seance;
}

// Gives the occupation reasons met if the séance started at place, counted from the parent's
// start, with this duration and week; 0 means that it can go there.
TRaisons TEditeurSeances::RaisonsOccupationEn(std::uint32_t seance, std::int32_t place,
                                              std::int32_t duree, std::uint8_t periode) {
  const TCours s = LireCours(seance), p = LireCours(pere_);
  // Shortening a séance without moving it takes no new place: 4 places starting at 2 cut down to 3
  // need no check.
  if (duree < s.Duree && place == s.Place) return 0;
  {
    // Evaluated afresh: the check must see the tables as they are now.
    TGardePosition garde(WinCours::Unite());
    if (!WinCours::AllerAuCours(seance)) return 0;
    WinGrill::EvaluerCoursCourant(semaines_);
    // An evaluation of another séance must not pass for that of the selected one, so evaluee_ is
    // cleared and the grid will evaluate again.
    evaluee_ = seance == Seance() ? seance : 0;
  }
  // The engine evaluates a séance at the places of the week when its parent
  // is placed, at places counted from the parent otherwise.
  const std::int32_t origine = EstPlace(p) ? p.Place : 0;
  TRaisons r = 0;
  // The engine judges a start for the séance's present duration, so a longer one is covered by
  // testing further starts. Going from 2 to 4 places at place 1 tests starts 1, 2 and 3, which
  // together cover places 1 to 4. With an unchanged or shorter duration a single start is tested.
  for (std::int32_t x = place; x <= place + std::max(0, duree - s.Duree); ++x)
    r |= WinGrill::RaisonsALaPlace(seance, WinGrill::ToutesLesRaisons, 0, origine + x, periode);
  return r & RaisonsOccupation();
}

std::int64_t TEditeurSeances::CouleurEvaluation(TRaisons premieres, TRaisons secondes,
                                                bool& marque) {
  switch (WinGrill::EvaluerPlace(premieres, secondes, marque)) {
    case WinGrill::TEvaluationPlace::Possible: return CouleurPossible;
    case WinGrill::TEvaluationPlace::Souple: return CouleurSouple;
    case WinGrill::TEvaluationPlace::Refusee: break;
  }
  // A refused place is split by its hard reasons: occupied by a course, or refused for something
  // else.
  return (premieres & RaisonsOccupation()) != 0 ? CouleurCoursGenant : CouleurRefusee;
}

// The place is counted from the parent's start. An unplaced parent, or a place outside its span,
// gives a cell left at its default colours.
TEditeurSeances::TCouleursCase TEditeurSeances::CouleursCase(std::uint32_t professeur,
                                                             std::int32_t place) {
  TCouleursCase c;
  const TCours p = LireCours(pere_);
  if (!EstPlace(p) || place < 0 || place >= p.Duree) return c;
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  // Index 0 holds the displayed weeks of SemainesQ1 and index 1 those of SemainesQ2; the
  // availability, evaluation and mark of the cell use the same two indexes.
  const std::array<TDomaine, 2> moities{semaines_ * infos.SemainesQ1, semaines_ * infos.SemainesQ2};
  // The flags of a teacher are computed for the parent's whole span at the first cell asked for,
  // then reused for the other cells of the column. They stay until Preparer empties the cache, so
  // a parent that changes place or duration must go through it.
  auto [it, nouveau] = drapeaux_.try_emplace(professeur);
  if (nouveau)
    for (std::size_t m = 0; m < 2; ++m) {
      it->second[m].assign(static_cast<std::size_t>(p.Duree), 0);
      // When no displayed week falls in this half, its flags stay at the zeros just assigned.
      if (moities[m].Vide()) continue;
      for (std::int32_t i = 0; i < p.Duree; ++i)
        it->second[m][static_cast<std::size_t>(i)] =
            WinDisponibilite::DrapeauxDisponibiliteRessourceSemaines(
                L::Professeur, professeur, static_cast<std::uint32_t>(p.Place + i), moities[m]);
    }
  for (std::size_t m = 0; m < 2; ++m)
    c.Disponibilite[m] = it->second[m][static_cast<std::size_t>(place)];
  // The selected séance's evaluation, on its teachers' columns.
  const std::uint32_t seance = Seance();
  if (seance == 0 || !L::RessourceConcerneeParCours(L::Professeur, professeur, seance,
                                                    WinDomaine::AnneeComplete, false, false,
                                                    false, true))
    return c;
  EvaluerSeance();
  // EvaluerSeance returns without a word if the séance cannot be reached. The evaluation held
  // would then belong to another course, so the cell keeps its availability alone.
  if (WinGrill::CoursEvalue() != seance) return c;
  for (std::uint8_t m = 0; m < 2; ++m) {
    bool marque = false;
    // The second reading: what a relaxation of the base lifts there.
    const WinGrill::TDiagnosticALaPlace d = WinGrill::DiagnosticALaPlace(
        seance, WinGrill::ToutesLesRaisons, 0, p.Place + place, m);
    c.Evaluation[m] = CouleurEvaluation(d.Dures, d.Assouplies, marque);
    c.Marque[m] = marque;
  }
  return c;
}

// Occupation is a firm refusal, told by a message. The question comes after it and depends on the
// user's preference for confirmations, so Aucun means both that the places are free and that the
// change was accepted.
TEditeurSeances::TRefusGrille TEditeurSeances::VerifierEtDemander(std::uint32_t seance,
                                                                  std::int32_t place,
                                                                  std::int32_t duree,
                                                                  std::uint8_t periode,
                                                                  const char* question) {
  if (RaisonsOccupationEn(seance, place, duree, periode) != 0) {
    Informer(Traduire("WinGCompImpossiblePlacerCrs") + "\r\n" + Traduire("WinGCompUneRessourceOccupee"));
    return TRefusGrille::RessourceOccupee;
  }
  return Demander(Traduire(question), false) ? TRefusGrille::Aucun : TRefusGrille::NonConfirme;
}

// Common end of the changes made on the grid. The state is recomputed even when another séance was
// moved, since the selected one's free run depends on its siblings. The signal comes last, when
// lock and distribution are settled.
void TEditeurSeances::ApresChangementGrille(std::uint32_t seance) {
  UniteTable::SignalerBaseModifiee();
  if (seance == Seance()) RemplirResumeSeance();
  CalculerEtatSeance();
  ActualiserVerrouillage();
  Reevaluer();
  Signaler();
}

// The place is counted from the parent's start and the change is refused unless the whole séance
// fits in the parent. A séance of 2 places in a parent of 4 can start at 0, 1 or 2; starting at 3
// would end at 5 and gives HorsSemaine.
TEditeurSeances::TRefusGrille TEditeurSeances::DeplacerSeance(std::uint32_t seance,
                                                              std::int32_t place,
                                                              std::uint8_t periode) {
  const TCours s = LireCours(seance), p = LireCours(pere_);
  if (place < 0 || place + s.Duree > p.Duree || place + s.Duree > WinCours::PlaceNonPlace())
    return TRefusGrille::HorsSemaine;
  const bool etaitPlacee = s.Place >= 0 && s.Place < WinCours::PlaceNonPlace();
  if (const TRefusGrille r = VerifierEtDemander(
          seance, place, s.Duree, periode,
          etaitPlacee ? "WinGCompCVDeplacementCours" : "WinGCompCVPlacementCours");
      r != TRefusGrille::Aucun)
    return r;
  WinCours::AllerAuCours(seance);
  // The séance takes its parent's state, so under an unplaced parent it gets a place inside the
  // course while its state remains NonPlace.
  WinCours::PlacerCoursCourant(p.Etat == WinCours::NonPlace ? WinCours::NonPlace : p.Etat,
                               s.EstExtrait, WinCours::SemainesOuvertesCoursCourant(), periode,
                               place);
  WinCours::AllerAuCours(seance);
  WinCours::ModifierPeriodeCoursCourant(periode);
  // The automatic alternation is computed from the current course, so it has to come after the new
  // week kind is written; asked for earlier, it would match the old week.
  WinCours::ModifierAlternanceCoursCourant(WinCours::AlternanceAutomatiqueCoursCourant());
  WinCours::AllerAuCours(seance);
  for (std::uint8_t g : {L::Professeur, L::Salle})
    for (std::uint32_t r : RessourcesDe(seance, g, WinCours::SemainesOuvertesCoursCourant()))
      WinMAJRessource::MarquerRessource(g, r);
  // Like every other change of the séances, a move may take the
  // arrangements past the limit: the lock follows it (ApresChangementGrille).
  ApresChangementGrille(seance);
  return TRefusGrille::Aucun;
}

TEditeurSeances::TRefusGrille TEditeurSeances::ChangerDureeSeance(std::uint32_t seance,
                                                                  std::int32_t duree) {
  const TCours s = LireCours(seance), p = LireCours(pere_);
  // A placed séance must still end inside the parent: starting at 1 in a parent of 4 places, 3 is
  // the longest duration accepted. An unplaced one has no end to test, so just a zero or negative
  // duration is refused.
  if (duree <= 0 || (s.Place < WinCours::PlaceNonPlace() && s.Place + duree > p.Duree))
    return TRefusGrille::HorsSemaine;
  // An unplaced séance is checked as if it stood at the parent's first place.
  const std::int32_t place = s.Place < WinCours::PlaceNonPlace() ? s.Place : 0;
  if (const TRefusGrille r =
          VerifierEtDemander(seance, place, duree, s.Periode, "WinGCompCVNouvDureeCours");
      r != TRefusGrille::Aucun)
    return r;
  {
    TSansVerificateur sansVerificateur;
    // The duration is changed while the séance is out, then the séance returns to the same start,
    // so the places taken at its return are those of the new duration.
    const TEtatSeance e = RetenirEtSortir(seance);
    WinCours::AllerAuCours(seance);
    WinCours::ModifierDureeCoursCourant(duree);
    Remettre(seance, e);
    WinMAJRessource::MarquerRessourcesDuCoursDe(seance);
  }
  ApresChangementGrille(seance);
  return TRefusGrille::Aucun;
}

TEditeurSeances::TRefusGrille TEditeurSeances::ChangerSemaineSeance(std::uint32_t seance,
                                                                    std::uint8_t periode) {
  const TCours s = LireCours(seance);
  const std::int32_t place = s.Place < WinCours::PlaceNonPlace() ? s.Place : 0;
  if (const TRefusGrille r =
          VerifierEtDemander(seance, place, s.Duree, periode, "WinGCompCVNouvPeriodeCours");
      r != TRefusGrille::Aucun)
    return r;
  {
    TSansVerificateur sansVerificateur;
    const TEtatSeance e = RetenirEtSortir(seance);
    WinCours::AllerAuCours(seance);
    WinCours::ModifierPeriodeCoursCourant(periode);
    // The kept values go back with the new week in place of the old one. Passing e unchanged would
    // write the former week again and undo the line above.
    Remettre(seance, {e.Place, e.Etat, periode, e.Extrait});
    WinCours::AllerAuCours(seance);
    WinCours::ModifierAlternanceCoursCourant(WinCours::AlternanceAutomatiqueCoursCourant());
  }
  ApresChangementGrille(seance);
  return TRefusGrille::Aucun;
}

// ---- The grid's frame

std::vector<std::string> TEditeurSeances::TitresLignes() const {
  // Gives one title more than the parent has places: three places make four titles, the last being
  // the end of the course. A duration of 0 or less still gives one title.
  const TCours p = LireCours(pere_);
  const std::int32_t duree = std::max<std::int32_t>(p.Duree, 0);
  std::vector<std::string> titres;
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  const auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const bool place = p.Place >= 0 && p.Place < WinCours::PlaceNonPlace() && parJour > 0;
  for (std::int32_t i = 0; i <= duree; ++i) {
    if (!place) {
      // With the parent unplaced there is no hour to show, so the titles are durations elapsed
      // since its start.
      titres.push_back(WinDuree::DureeEnTexte(static_cast<std::uint32_t>(2 * i), false));
      continue;
    }
    // The last title ends the parent's last place.
    const std::int32_t debut = p.Place % parJour;
    // Start hours come from Horaires1 and the closing hour from Horaires2. With debut 3 and duree
    // 2, the titles are Horaires1[3], Horaires1[4] and Horaires2[4].
    const auto& horaires = i < duree ? donnees.Horaires1 : donnees.Horaires2;
    const auto k = static_cast<std::size_t>(i < duree ? debut + i : debut + duree - 1);
    // An index past the table gives an empty title, which keeps the number of titles in step with
    // the grid's rows.
    titres.push_back(k < horaires.size() ? horaires[k].Heure.str() : std::string());
  }
  return titres;
}

std::string TEditeurSeances::TexteCoursDuJour() const {
  // An unplaced parent is described by its duration, a placed one by its day with the first and
  // last titles of the grid.
  const TCours p = LireCours(pere_);
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  TGardePosition garde(WinCours::Unite());
  WinCours::AllerAuCours(pere_);
  if (p.Place < 0 || p.Place >= WinCours::PlaceNonPlace() || parJour <= 0) {
    // The duration as the lists align it, its leading blanks dropped.
    std::string duree = WinAffMatiere::TexteDureeCours();
    duree.erase(0, duree.find_first_not_of(' ') == std::string::npos ? duree.size()
                                                                      : duree.find_first_not_of(' '));
    return Traduire("FicCrsCoCoursNonPlaceDe") + " " + duree;
  }
  std::string jour;
  // The day is the place divided by the places of a day: place 35 with 8 a day is day 4. The index
  // is capped at 6, the seventh day.
  WinJoursOuvres::NomDuJourOuvre(std::min(p.Place / parJour, 6), jour);
  const std::vector<std::string> titres = TitresLignes();
  // front() and back() need at least one title, which holds because the loop of TitresLignes runs
  // up to and including the duration.
  return Traduire("FicCrsCoLe") + " " + jour + " " + Traduire("FicCrsCode") + " " + titres.front() +
         " " + Traduire("FicCrsCoa") + " " + titres.back();
}

// Derived from ReperesLignes so that the breaks are worked out in one place and the two answers
// cannot differ.
std::vector<bool> TEditeurSeances::LignesApresPause() const {
  const std::vector<TReperesLigne> reperes = ReperesLignes();
  std::vector<bool> lignes(reperes.size(), false);
  for (std::size_t i = 0; i < reperes.size(); ++i) lignes[i] = reperes[i].Pause;
  return lignes;
}

std::vector<TEditeurSeances::TReperesLigne> TEditeurSeances::ReperesLignes() const {
  const TCours p = LireCours(pere_);
  // One entry for each place of the parent. They stay unmarked when the parent is unplaced, since
  // breaks and days depend on the place in the week.
  std::vector<TReperesLigne> lignes(static_cast<std::size_t>(std::max<std::int32_t>(p.Duree, 0)));
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const std::int32_t parJour = infos.PlacesParJour;
  if (!EstPlace(p) || parJour <= 0) return lignes;
  // Compares the days of the first and last places. A parent starting at place 6 with 4 places, in
  // days of 8, runs from day 0 to day 1; its third row is place 8, the start of a day, and gets
  // DebutJour. Within a single day no row is marked so.
  const bool plusieursJours = p.Place / parJour != (p.Place + p.Duree - 1) / parJour;
  const std::int32_t dejeuner = infos.DemiPension.DebutDemiPension;
  const std::int32_t apresMidi = infos.DemiPension.FinDemiPension;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const std::int32_t placeDuJour = (p.Place + static_cast<std::int32_t>(i)) % parJour;
    TReperesLigne& r = lignes[i];
    for (int k = 0; k < 2; ++k)
      if (infos.RecreationActive[k] && infos.PositionRecreation[k] == placeDuJour) r.Pause = true;
    r.DebutJour = plusieursJours && placeDuJour == 0;
    // As the timetable grids mark it: the lunch break's first place, and
    // the place before the afternoon's first, unless the break is empty.
    r.DebutDejeuner = placeDuJour == dejeuner;
    r.FinDejeuner = apresMidi == placeDuJour + 1 && dejeuner != apresMidi;
  }
  return lignes;
}

std::uint8_t TEditeurSeances::ModeGrille() const {
  TGardePosition garde(WinCours::Unite());
  // The grid falls back to both weeks when there is no parent to read, or when the parent's weeks
  // are neither those of SemaineA nor those of SemaineB alone.
  if (pere_ == 0 || !WinCours::AllerAuCours(pere_)) return WinFrequence::SemaineAB;
  const std::uint8_t mode = WinFrequence::SemaineDeDomaine(WinCours::SemainesOuvertesCoursCourant());
  return mode == WinFrequence::SemaineA || mode == WinFrequence::SemaineB ? mode
                                                                          : WinFrequence::SemaineAB;
}

// An imposed séance can be moved when the user's preference allows locked courses to be moved;
// other states do not prevent it.
bool TEditeurSeances::SeanceDeplacable(std::uint32_t seance) const {
  return LireCours(seance).Etat != WinCours::Impose ||
         WinParametreUtilisateur::Parametres().DeplacementVerrouilles;
}

// ---- The list of séances

std::string TEditeurSeances::TexteRessourcesSeance(std::uint32_t seance, std::uint8_t genre,
                                                   bool sansGroupeUnique) {
  // unique stays at 0 unless the group column asks for the sole group to be left out. As 0 stands
  // for no resource, the names are then listed in full.
  const std::uint32_t unique = genre == L::Groupe && sansGroupeUnique ? GroupeUniqueDeSeance(seance) : 0;
  std::vector<std::uint32_t> r = RessourcesDe(seance, genre, WinDomaine::AnneeComplete);
  // Dropping equal neighbours works because RessourcesDe returns a sorted list. A resource linked
  // twice over the year is thus named once.
  r.erase(std::unique(r.begin(), r.end()), r.end());
  std::string texte;
  for (std::uint32_t n : r) {
    if (n == unique) continue;
    if (!texte.empty()) texte += ", ";
    texte += WinAffRessource::NomRessource(genre, n, 0, 0);
  }
  return texte;
}

// The group is the sole one of the séance and its parent taken together, and its components are
// all in the séance; otherwise the answer is 0. If the parent alone holds group 7, made of classes
// 3 and 4, a séance with both classes gives 7, and a séance with class 3 alone gives 0. A second
// group on either side gives 0 too.
std::uint32_t TEditeurSeances::GroupeUniqueDeSeance(std::uint32_t seance) {
  const TDomaine annee = WinDomaine::AnneeComplete;
  std::vector<std::uint32_t> groupes = RessourcesDe(seance, L::Groupe, annee);
  for (std::uint32_t g : RessourcesDe(WinRelationCours::CoursPere(seance), L::Groupe, annee))
    groupes.push_back(g);
  std::sort(groupes.begin(), groupes.end());
  groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
  if (groupes.size() != 1) return 0;
  for (auto [g, c] : ComposantesDuGroupe(groupes[0]))
    if (!L::RessourceDansCours(g, c, seance, annee, false, true)) return 0;
  return groupes[0];
}

// The order is that of a text key: the teachers' names, then the place, then the wording of the
// week kind, compared in lower case.
std::vector<std::uint32_t> TEditeurSeances::OrdreSeances() const {
  std::vector<std::pair<std::string, std::uint32_t>> cles;
  for (std::uint32_t s : WinRelationCours::CoursFils(pere_)) {
    const TCours c = LireCours(s);
    std::string semaine;
    if (c.Periode == WinFrequence::SemaineA) semaine = Traduire("WinConstCoursPlaceFreqQz1");
    else if (c.Periode == WinFrequence::SemaineB) semaine = Traduire("WinConstCoursPlaceFreqQz2");
    else if (c.Periode == WinFrequence::SemaineAB) semaine = Traduire("WinConstCoursPlaceFreqUnUn");
    char place[16];
    // Padding to two characters makes the text order follow the numbers: " 5" comes before "12",
    // where a bare "5" would come after it.
    std::snprintf(place, sizeof place, "%2u", static_cast<unsigned>(c.Place));
    std::string cle = TexteRessourcesSeance(s, L::Professeur, false) + "_" + place + semaine;
    // The cast is needed because std::tolower is undefined for a negative char, which an accented
    // letter can give.
    for (char& ch : cle) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    cles.emplace_back(std::move(cle), s);
  }
  // Séances with equal keys keep the order in which the parent lists them, so rows do not swap
  // between two refreshes.
  std::stable_sort(cles.begin(), cles.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::uint32_t> ordre;
  for (const auto& c : cles) ordre.push_back(c.second);
  return ordre;
}

std::array<bool, TEditeurSeances::NombreColonnes> TEditeurSeances::ColonnesVisibles() const {
  // Columns 2 to 5 start hidden and appear once the parent or one of its séances has a resource of
  // that kind. The parent counts so that a column is there even before a séance has received such
  // a resource.
  std::array<bool, NombreColonnes> v{true, true, false, false, false, false, true, true, true};
  std::vector<std::uint32_t> cours = WinRelationCours::CoursFils(pere_);
  cours.push_back(pere_);
  for (std::uint32_t c : cours)
    for (std::uint8_t g = L::Groupe; g <= L::Salle; ++g) {
      std::vector<std::uint32_t> r = RessourcesDe(c, g, WinDomaine::AnneeComplete);
      if (g == L::Groupe && c != pere_) {
        // The sole group has its own column, number 8, so it does not open the group column by
        // itself. When there is none, unique is 0 and nothing is removed from the list.
        const std::uint32_t unique = GroupeUniqueDeSeance(c);
        r.erase(std::remove(r.begin(), r.end(), unique), r.end());
      }
      // The column is the kind's code plus one, which holds as long as the codes from group to
      // room follow the column order used by TexteCellule.
      if (!r.empty()) v[static_cast<std::size_t>(g) + 1] = true;
    }
  return v;
}

std::array<int, TEditeurSeances::NombreColonnes> TEditeurSeances::LargeursColonnes(
    const std::array<bool, NombreColonnes>& visibles, int largeurConteneur) {
  // Columns 6 and 7 have a fixed width and the others share what remains. For a container of 700
  // and 7 visible columns, 700 - 7 - 84 - 17 leaves 592, or 118 for each of the other five, unless
  // the minimum is larger. With two visible columns or fewer the minimum is used, which avoids
  // dividing by zero.
  constexpr int LargeurFixe = 42, Defilement = 17;
  std::array<int, NombreColonnes> l{};
  int n = 0;
  for (bool b : visibles) n += b ? 1 : 0;
  // Below a readable width the columns keep their minimum and the list
  // scrolls rather than showing columns of no width.
  const int variable =
      n > 2 ? std::max(LargeurMinimaleColonne,
                       (largeurConteneur - n - 2 * LargeurFixe - Defilement) / (n - 2))
            : LargeurMinimaleColonne;
  for (int i = 0; i < NombreColonnes; ++i)
    l[static_cast<std::size_t>(i)] =
        !visibles[static_cast<std::size_t>(i)] ? 0 : (i == 6 || i == 7) ? LargeurFixe : variable;
  return l;
}

// The numbering is shared with ColonnesVisibles and LargeursColonnes, so a column added or moved
// has to be changed in the three. An unset number in the record, or an unknown column, gives an
// empty text.
std::string TEditeurSeances::TexteCellule(std::uint32_t seance, int colonne) const {
  const TCours c = LireCours(seance);
  switch (colonne) {
    case 0: return TexteRessourcesSeance(seance, L::Professeur, false);
    case 1: return c.Matiere ? WinMatiere::LibelleMatiere(c.Matiere) : std::string();
    // The sole group is left out here because column 8 already shows it.
    case 2: return TexteRessourcesSeance(seance, L::Groupe, true);
    case 3: return TexteRessourcesSeance(seance, L::Classe, false);
    case 4: return TexteRessourcesSeance(seance, L::PartieDeClasse, false);
    case 5: return TexteRessourcesSeance(seance, L::Salle, false);
    case 6: return c.Alternance ? WinAlternance::CodeAlternance(c.Alternance) : std::string();
    case 7: return c.Ponderation ? WinPonderation::TextePonderation(c.Ponderation) : std::string();
    case 8: {
      const std::uint32_t g = GroupeUniqueDeSeance(seance);
      return g ? WinAffRessource::NomRessource(L::Groupe, g, 0, 0) : std::string();
    }
    default: return {};
  }
}

// ---- Partitions

void TEditeurSeances::AjouterPartiesAuResume(std::uint32_t partition) {
  // Puts the parts of a partition in the parent's summary although the parent does not hold them,
  // so that they can be offered to the séances. A part already there is not added again, which
  // would raise its count.
  WinPartieDeClasse::ParcourirPartiesDeLaPartition(partition, [&] {
    const auto partie = static_cast<std::int32_t>(WinPartieDeClasse::Unite().NumeroCourant());
    if (!WinRubri::ChercherNoeud(partie, 0, WinRubri::CategoriePartie, resumePere_->Noeuds.get()))
      WinRubri::AjouterNoeud(partie, 0, 1, WinRubri::CategoriePartie, *resumePere_);
    return false;
  });
}

// Finds the partitions whose parts are used by the séances but not held by the parent. Inserting
// into the set tells whether the partition is new, so its parts are added once even if several
// séances use it. The parent is current again on return.
void TEditeurSeances::NoterPartitionsDesSeances() {
  WinCours::AllerAuCours(pere_);
  const TDomaine wPere = WinCours::SemainesOuvertesCoursCourant();
  for (std::uint32_t s : WinRelationCours::CoursFils(pere_)) {
    WinCours::AllerAuCours(s);
    const TDomaine w = WinCours::SemainesOuvertesCoursCourant();
    for (std::uint32_t partie : RessourcesDe(s, L::PartieDeClasse, w)) {
      if (L::RessourceDansCours(L::PartieDeClasse, partie, pere_, wPere, false, true)) continue;
      const std::uint32_t partition =
          WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Partition);
      if (partition != 0 && partitions_.insert(partition).second) AjouterPartiesAuResume(partition);
    }
  }
  WinCours::AllerAuCours(pere_);
}

// Looks among the partitions noted for this course, not among those of the base; 0 means that none
// of them belongs to the class.
std::uint32_t TEditeurSeances::PartitionDeLaClasse(std::uint32_t classe) const {
  for (std::uint32_t p : partitions_)
    if (WinPartition::Unite().Valeur(p, &TPartition::Classe) == classe) return p;
  return 0;
}

// Offers the parts in the parent's summary without putting them in a séance. Recording the number
// in partitions_ is left to RemplacerPartition.
void TEditeurSeances::AjouterPartition(std::uint32_t partition) {
  AjouterPartiesAuResume(partition);
  WinRepar::IndicateursPersonnalisation[1] = false;
  Reevaluer();
}

void TEditeurSeances::RetirerPartition(std::uint32_t partition) {
  // The numbers are gathered first, so the séances are edited after the walk over the table of
  // parts has ended, not during it.
  std::vector<std::uint32_t> parties;
  WinPartieDeClasse::ParcourirPartiesDeLaPartition(partition, [&] {
    parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  for (std::uint32_t partie : parties) {
    const auto n = static_cast<std::int32_t>(partie);
    if (!WinRubri::ChercherNoeud(n, 0, WinRubri::CategoriePartie, resumePere_->Noeuds.get())) continue;
    for (std::uint32_t s : WinRelationCours::CoursFils(pere_)) {
      WinCours::AllerAuCours(s);
      const TDomaine w = WinCours::SemainesOuvertesCoursCourant();
      if (!L::RessourceDansCours(L::PartieDeClasse, partie, s, w, false, true)) continue;
      WinCours::AllerAuCours(s);
      // Groups built on the part leave before the part itself, as in RemplacerDansSeance. The
      // séance is made current again in between, because both calls act on the current course.
      SR::RetirerGroupesComposantsDuCours(L::PartieDeClasse, partie, w);
      WinCours::AllerAuCours(s);
      SR::RemplacerRessourceDuCours(L::PartieDeClasse, partie, 1, 0, WinCours::PlaceNonPlace(), w,
                                    false);
    }
    // The node is looked up again after the séances have been edited, and lowered by its own whole
    // count so that nothing of the part remains counted.
    if (TNoeudSelection* noeud =
            WinRubri::ChercherNoeud(n, 0, WinRubri::CategoriePartie, resumePere_->Noeuds.get()))
      WinRubri::DiminuerNoeud(n, 0, noeud->Compte, WinRubri::CategoriePartie, true, *resumePere_);
  }
  WinRepar::IndicateursPersonnalisation[1] = false;
  Reevaluer();
}

// ancienne at 0 is a first choice, made without a question because no séance loses anything;
// nouvelle at 0 is a removal. Equal numbers change nothing and give false. The selection, the lock
// and the screen are refreshed in every case, a refusal included.
bool TEditeurSeances::RemplacerPartition(std::uint32_t ancienne, std::uint32_t nouvelle) {
  bool fait = false;
  if (ancienne != nouvelle) {
    bool confirme = true;
    if (ancienne != 0) {
      // The same words serve twice in the message, in the warning and in the final question, so
      // they have to fit both sentences.
      const std::string x = Traduire(nouvelle != 0 ? "FicCrsCoLeRemplacement" : "FicCrsColaSuppression");
      confirme = Demander(Traduire("FicCrsCoAttention") + " " + x + " " +
                          Traduire("FicCrsCoPartitionEntraineSuppression") + "\r\n" +
                          Traduire("FicCrsCoConcerneeCours") + "\r\n\r\n" +
                          Traduire("FicCrsCoConfirmezVous") + " " + x + " " +
                          Traduire("FicCrsCodePartition"));
    }
    if (confirme) {
      if (ancienne != 0) {
        partitions_.erase(ancienne);
        RetirerPartition(ancienne);
      }
      if (nouvelle != 0) {
        AjouterPartition(nouvelle);
        partitions_.insert(nouvelle);
      }
      fait = true;
    }
  }
  if (Seance() != 0) SelectionnerSeance(Seance());
  ActualiserVerrouillage();
  Signaler();
  return fait;
}

namespace WinCoursComplexe {

// A place of the parent's span is taken where one of the séance's resources
// (or a resource linked to it) is busy: in the séance's siblings, and, the
// parent placed, in any course at that place.
void MarquerOccupationSeance(std::vector<bool>& prisesA, std::vector<bool>& prisesB) {
  // Marks are set but not cleared here, so what the caller had already marked stays taken. The
  // loops stop at the shorter of the two lengths, which lets the occupation and the caller's span
  // differ in size.
  if (WinCours::Unite().NumeroCourant() == 0) return;
  TOccupation o;
  WinOccupationCoursFils::OccupationRessourcesCoursFils(o);
  for (std::size_t k = 0; k < o.A.size() && k < prisesA.size(); ++k)
    if (o.A[k] > 0) prisesA[k] = true;
  for (std::size_t k = 0; k < o.B.size() && k < prisesB.size(); ++k)
    if (o.B[k] > 0) prisesB[k] = true;
}

// Tells the course module where to put a copy of the current séance. The weeks passed are not
// used: the run found by CalculerSeanceLibre already carries its place, duration and week. Without
// a run the copy is planned unplaced, and in both cases its state is NonPlace.
WinCours::TPlacementCopie PlanCopieSeance(const TypeDomaineHebdomadaire&) {
  const std::uint32_t seance = WinCours::Unite().NumeroCourant();
  TGardePosition garde(WinCours::Unite());
  WinCrsCo::CalculerSeanceLibre();
  WinCours::AllerAuCours(seance);
  if (WinCrsCo::SeancePlace < 0 || WinCrsCo::SeancePlace >= WinCours::PlaceNonPlace())
    return {WinCours::NonPlace, WinCours::PlaceNonPlace(), 0, 0};
  return {WinCours::NonPlace, WinCrsCo::SeancePlace, WinCrsCo::SeanceDuree, WinCrsCo::SeanceSemaine};
}

void AjouterTextes() { Traduction::AjouterTextes(TextesWinCoursComplexe); }

void Initialiser() {
  // Declares the hook through which the screen supplies its emptying question. Services is then
  // emptied, so until the screen fills it ConfirmerVider falls back on the plain question.
  Crochets::Declarer("WinCoursComplexe::Services", "zem_ui_resources_complexcourses", Services,
                     {ZEM_CROCHET(TServices, ConfirmerViderSeance, "FicCrsCo")});
  Services = {};
  AjouterTextes();
  WinCrsCo::Services.MarquerOccupationSeance = &MarquerOccupationSeance;
  // The selection of the séance module: the open editor's summaries.
  WinCrsCo::Services.GenreDeCategorie = [](int categorie) {
    return static_cast<int>(WinRubri::GenreDeCategorie(static_cast<std::uint8_t>(categorie)));
  };
  // False means that no editor is open, that no séance is selected or that it cannot be reached.
  WinCrsCo::Services.AllerAuCoursDeLaSeance = [] {
    const TEditeurSeances* e = TEditeurSeances::Ouvert();
    return e && e->Seance() != 0 && WinCours::AllerAuCours(e->Seance());
  };
  // Walks the nodes of the parent's summary and keeps those of the category with a positive
  // number. The parts added by AjouterPartiesAuResume are among them, which is how a chosen
  // partition comes to be offered by RessourcesLibresDuPere. Without an open editor the list is
  // empty.
  WinCrsCo::Services.RessourcesDeLaSelection = [](int categorie) {
    std::vector<std::uint32_t> r;
    if (TEditeurSeances* e = TEditeurSeances::Ouvert())
      for (TNoeudSelection* n = e->ResumePere().Noeuds.get(); n; n = n->Suivant.get())
        if (n->Categorie == categorie && n->Numero > 0) r.push_back(static_cast<std::uint32_t>(n->Numero));
    return r;
  };
  WinCours::Services.PlacementCopieCoursFils = &PlanCopieSeance;
  // Calls the panel's refresh and not ActualiserVerrouillage, so a call from the distribution does
  // not count the arrangements again.
  WinRepar::ServicesPersonnalisation.ActualiserVerrouillageSeances = [] {
    if (TEditeurSeances* e = TEditeurSeances::Ouvert()) e->ActualiserPanneauVerrouillage();
  };
}

// Empties the hooks set by Initialiser, so that the other modules stop calling into this one once
// it is closed. A hook added there needs its line here.
void Finaliser() {
  Services = {};
  WinCrsCo::Services.MarquerOccupationSeance = {};
  WinCrsCo::Services.GenreDeCategorie = {};
  WinCrsCo::Services.AllerAuCoursDeLaSeance = {};
  WinCrsCo::Services.RessourcesDeLaSelection = {};
  WinCours::Services.PlacementCopieCoursFils = {};
  WinRepar::ServicesPersonnalisation.ActualiserVerrouillageSeances = {};
}

}  // namespace WinCoursComplexe
}  // namespace zem

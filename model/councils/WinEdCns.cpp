/*
 * Applies one change, such as a person or room added, replaced, removed or made compulsory, to
 * each council of a list and collects what each council made of it. The bulk functions ask the
 * user, run the window's hooks, then call a per-council function whose TIssue Compter files in a
 * TResultat. A president lives in the council's course record, delegates and other participants
 * are convocations, and teachers and rooms are links of the course. The tables are reached through
 * a shared current record, so code that moves it usually holds a TGardePosition. Initialiser has
 * to run before the window fills Services, because it empties them.
 */
#include "model/councils/WinEdCns.h"

#include <algorithm>
#include <string>

#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "framework/Crochets.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinParticipantConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinEdCns {

namespace {

namespace CC = WinConseilDeClasse;
namespace CV = WinConvocationConseil;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;

// Pairs a key with its French text. Initialiser registers the table, and the functions below pass
// the same keys to Traduire, so a key renamed here must be renamed at its calls too. Several rows
// are only pieces of a sentence that Phrase joins, which is why they start in lower case or end
// with the question mark.
const Traduction::TTexte Textes[] = {
    {"WinEdCnsChaineAjout", "Voulez-vous ajouter"},
    {"WinEdCnsChaineRemplace", "Voulez-vous remplacer"},
    {"WinEdCnsChaineAffecte", "Voulez-vous affecter"},
    {"WinEdCnsLePresident", "le président"},
    {"WinEdCnsLEleve", "l'élève délégué"},
    {"WinEdCnsLesEleves", "les élèves délégués"},
    {"WinEdCnsLeParentDEleve", "le parent d'élève"},
    {"WinEdCnsLesParentsDEleve", "les parents d'élèves"},
    {"WinEdCnsLeParticipant", "le participant"},
    {"WinEdCnsLesParticipants", "les participants"},
    {"WinEdCnsALaSelection", "aux conseils sélectionnés ?"},
    {"WinEdCnsDeLaSelection", "dans les conseils sélectionnés ?"},
    {"WinEdCnsVoulezVous", "Voulez-vous"},
    {"WinEdCnsRemplLaResDeLaSel", "remplacer la ressource dans les conseils sélectionnés ?"},
    {"WinEdCnsAjoutLaRessALaSel", "ajouter la ressource aux conseils sélectionnés ?"},
    {"WinEdCnsAjoutLesRessSel", "ajouter les ressources aux conseils sélectionnés ?"},
    {"WinEdCnsSupprimer", "Voulez-vous retirer"},
    {"WinEdCnsPresident", "le président"},
    {"WinEdCnsProfesseur", "le professeur"},
    {"WinEdCnsEleve", "l'élève délégué"},
    {"WinEdCnsParentEleve", "le parent d'élève"},
    {"WinEdCnsparticipant", "le participant"},
    {"WinEdCnsSalle", "la salle"},
    {"WinEdCnsSelection", "des conseils sélectionnés ?"},
    {"WinEdCnsConseilsOccupes",
     "Ces conseils n'ont pas été modifiés : à leur heure, la personne ou la salle choisie siège "
     "déjà dans un autre conseil."},
    {"WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementConseil",
     "Rendre ce professeur obligatoire oblige à dépositionner le conseil : à son heure, il est "
     "obligatoire dans un autre conseil ou retenu par un cours prioritaire."},
    {"WinEdCnsVoulezVousRendre1", "Voulez-vous le rendre obligatoire dans ce conseil ?"},
    {"WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementConseils2",
     "Rendre ce professeur obligatoire oblige à dépositionner certains des conseils sélectionnés."},
    {"WinEdCnsVoulezVousRendreLeProfesseurObligatoireDans",
     "Voulez-vous rendre le professeur obligatoire dans les conseils sélectionnés :"},
    {"WinEdCnsEnDepositionnantCesConseils", "en dépositionnant ces conseils"},
    {"WinEdCnsSeulementDansLesConseilsQuiNontPasBesoinDetreDepositionnes",
     "seulement dans les conseils qui n'ont pas besoin d'être dépositionnés"},
    {"WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementTousConseils",
     "Rendre ce professeur obligatoire oblige à dépositionner tous les conseils sélectionnés."},
    {"WinEdCnsVoulezVousRendre", "Voulez-vous le rendre obligatoire dans ces conseils ?"},
    {"WinEdCnsConseilsDepositionnes", "Des conseils ont été dépositionnées. ("},
    // The chooser's deletions.
    {"FicEdPrsSupImpossible", "Suppression impossible : "},
    {"FicEdPrsEstOccupe", "participe à des conseils."},
    {"FicEdPrsCertainsParticipantsOccupes", "certains participants sont convoqués à des conseils."},
    {"FicEdPrsTousLesParticipantsOccupes", "tous les participants sont convoqués à des conseils."},
    {"FicEdPrsVoulezVousSupp", "Voulez-vous supprimer"},
    {"FicEdPrsVoulezVousSuppLesAutres", "Voulez-vous supprimer les autres participants sélectionnés ?"},
    {"FicEdPrsVoulezVousSuppSelection", "Voulez-vous supprimer les participants sélectionnés ?"},
};

// With `toujours` false, the user's Confirmer preference decides whether the message is displayed.
// The call is made either way and only mrYes counts as agreement, so a cancelled question changes
// nothing.
bool Demander(const std::string& texte, bool toujours) {
  const bool afficher = toujours || WinParametreUtilisateur::Parametres().Confirmer;
  return VclDialogue::AfficherMessage(afficher, texte, {}, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbCancel))) ==
         mrYes;
}

// Joins translated pieces with single spaces. For example, the keys WinEdCnsSupprimer,
// WinEdCnsSalle and WinEdCnsSelection give "Voulez-vous retirer la salle des conseils sélectionnés
// ?".
std::string Phrase(std::initializer_list<const char*> cles) {
  std::string r;
  for (const char* c : cles) {
    if (!r.empty()) r += ' ';
    r += Traduire(c);
  }
  return r;
}

// The council's course record and number; false when either is missing.
bool Cours(std::uint32_t conseil, std::uint32_t& numero, TCours& cours) {
  // The handle is tested first, so that the council table's view is read below only when the table
  // is open and the council's course was found.
  if (!CC::Unite().Handle() || !CC::CoursDuConseil(conseil, cours)) return false;
  numero = CC::Unite().Vue()[conseil].Cours;
  return true;
}

// The placed councils of the council's session, but itself, that overlap it.
std::vector<std::uint32_t> ConseilsChevauchants(std::uint32_t conseil, bool avecLuiMeme) {
  std::vector<std::uint32_t> r;
  std::uint32_t numero = 0;
  TCours c{};
  // An unplaced council has no hour to compare, so the list stays empty and the occupancy tests
  // built on it all answer false.
  if (!Cours(conseil, numero, c) || !WinCours::EstPlace(c.Etat)) return r;
  for (const std::uint32_t autre :
       CC::ListeConseilsDeSession(CC::SessionDuConseilDeClasse(conseil))) {
    // The council itself would always overlap its own hours. Only the president's test asks to
    // keep it.
    if (autre == conseil && !avecLuiMeme) continue;
    TCours a{};
    if (!CC::CoursDuConseil(autre, a) || !WinCours::EstPlace(a.Etat)) continue;
    // Both bounds are strict, so councils that merely follow each other do not overlap. With Place
    // 10 and Duree 4, the council covers 10 to 13: another at 13 lasting 2 overlaps (13 < 14 and
    // 10 < 15), while one at 14 does not (14 < 14 fails).
    if (a.Place < c.Place + c.Duree && c.Place < a.Place + a.Duree) r.push_back(autre);
  }
  return r;
}

// Gives the numbers of the course's links of one genre. A `ressource` of 0 acts as a wildcard and
// returns every link of that genre, so callers that look for one precise teacher or room must pass
// a number other than 0.
std::vector<std::uint32_t> LiensDuCours(std::uint32_t cours, std::uint8_t genre,
                                        std::uint32_t ressource) {
  std::vector<std::uint32_t> r;
  for (const std::uint32_t l : RCR::RelationsDuCours(cours, genre)) {
    const TRelationCoursRessource* rel = RCR::Unite().Vue().Si(l);
    if (rel && rel->GenreRessource == genre && (ressource == 0 || rel->Ressource == ressource))
      r.push_back(l);
  }
  return r;
}

// The council's course marked as changed now.
void Dater(std::uint32_t cours) {
  // AllerAuCours moves the course table's current record, which a caller may still be using, hence
  // the guard. The date is set in the record's buffer and reaches the table only with
  // Xi::Modifier.
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(cours)) return;
  WinCours::Unite().Tampon()->DerniereModif = Now();
  Xi::Modifier(WinCours::Unite().Handle());
  UniteTable::SignalerBaseModifiee();
}

// The council taken out of the window's rubric around its change.
template <class F>
TIssue AutourDuConseil(std::uint32_t conseil, F&& changer) {
  // Both hooks are optional. The second one runs whatever the issue, even when the council refused
  // the change, so a council taken out of the rubric is put back. `changer` must therefore return
  // its TIssue rather than leave by an exception.
  if (Services.AvantConseil) Services.AvantConseil(conseil);
  const TIssue issue = changer();
  if (Services.ApresConseil) Services.ApresConseil(conseil);
  return issue;
}

// Files one issue under the council's number, once per list however many people were tried. A
// council with nothing to replace appears in neither list. With several people, one council can
// land in both: the first is accepted and the second is busy.
void Compter(TResultat& r, std::uint32_t conseil, TIssue issue) {
  if (issue == TIssue::RienARemplacer) return;
  std::vector<std::uint32_t>& liste = issue == TIssue::Fait ? r.Modifies : r.Occupes;
  if (std::find(liste.begin(), liste.end(), conseil) == liste.end()) liste.push_back(conseil);
}

// The councils that refused a busy newcomer, named in one message.
void SignalerOccupes(TResultat& r) {
  // A council that accepted at least one newcomer counts as changed, so it is dropped from the
  // refusals before the message is built. The caller's TResultat is altered too, and the two lists
  // no longer share a council.
  for (const std::uint32_t c : r.Modifies)
    r.Occupes.erase(std::remove(r.Occupes.begin(), r.Occupes.end(), c), r.Occupes.end());
  if (r.Occupes.empty()) return;
  std::string texte = Traduire("WinEdCnsConseilsOccupes");
  texte += "\r\n";
  for (std::size_t i = 0; i < r.Occupes.size(); ++i) {
    if (i != 0) texte += ", ";
    texte += WinAffConseilDeClasse::TexteClasses(r.Occupes[i]);
  }
  VclDialogue::AfficherMessage(true, texte, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// Runs a bulk change in a fixed order: question, opening hook, `changer`, closing hook, then the
// message about refusals, which thus appears after the window has been restored. If the user
// declines, the result comes back with Accepte false and no hook has run.
template <class F>
TResultat Lot(bool demander, const std::string& question, F&& changer) {
  TResultat r;
  if (demander && !Demander(question, false)) return r;
  r.Accepte = true;
  if (Services.AvantModification) Services.AvantModification();
  changer(r);
  if (Services.ApresModification) Services.ApresModification();
  SignalerOccupes(r);
  return r;
}

}  // namespace

// Complements GenreRessourceDeSection: each declared section has a value in exactly one of the two
// functions and Aucun in the other. RetirerDesConseils relies on this to pick the function that
// handles a section.
std::uint8_t GenreParticipantDeSection(std::uint8_t section) {
  switch (section) {
    case SectionPresident:
      return 1;
    case SectionEleves:
      return 2;
    case SectionParents:
      return 3;
    case SectionAutres:
      return 4;
    default:
      return Aucun;
  }
}

std::uint8_t GenreRessourceDeSection(std::uint8_t section) {
  return section == SectionProfesseurs ? RCR::Professeur
         : section == SectionSalles    ? RCR::Salle
                                       : Aucun;
}

bool PresidentOccupe(std::uint32_t president, std::uint32_t conseil) {
  // The council is included in its own list, so a president who already presides it is reported
  // busy when it is placed, and giving him to it again ends in Occupe instead of a useless
  // rewrite.
  for (const std::uint32_t autre : ConseilsChevauchants(conseil, true)) {
    TCours a{};
    if (CC::CoursDuConseil(autre, a) && a.PresidentConseil == president) return true;
  }
  return false;
}

// Looks for a link of this resource in the courses of the overlapping councils, leaving out the
// council itself. `ressource` must not be 0, which LiensDuCours would take as any resource of the
// genre; AffecterRessourceConseil tests for that first.
bool RessourceOccupee(std::uint8_t genre, std::uint32_t ressource, std::uint32_t conseil) {
  for (const std::uint32_t autre : ConseilsChevauchants(conseil, false))
    if (!LiensDuCours(CC::Unite().Vue()[autre].Cours, genre, ressource).empty()) return true;
  return false;
}

bool ParticipantConvoqueOccupe(std::uint8_t genre, std::uint32_t participant,
                               std::uint32_t conseil) {
  for (const std::uint32_t autre : ConseilsChevauchants(conseil, false)) {
    // ChercherConvocation leaves the convocation table on the record it finds. The guard keeps
    // this mere question from disturbing a caller's current convocation.
    TGardePosition garde(CV::Unite());
    if (CV::ChercherConvocation(genre, participant, autre)) return true;
  }
  return false;
}

bool LibrePourLesConseils(std::uint8_t section, std::uint32_t participant,
                          const std::vector<std::uint32_t>& conseils) {
  const std::uint8_t genre = GenreParticipantDeSection(section);
  // With no council selected, none_of is true and the person counts as free.
  return std::none_of(conseils.begin(), conseils.end(), [&](std::uint32_t c) {
    return section == SectionPresident ? PresidentOccupe(participant, c)
                                       : ParticipantConvoqueOccupe(genre, participant, c);
  });
}

std::vector<std::uint32_t> DeleguesDesResponsables(const std::vector<std::uint32_t>& responsables) {
  std::vector<std::uint32_t> delegues;
  if (!WinParentDEleveConseil::Unite().Handle()) return delegues;
  bool cree = false;
  for (const std::uint32_t r : responsables) {
    // The search and the creation both leave the delegate as the current record of the table,
    // which is how NumeroCourant below can serve either case. Nothing may move that table in
    // between.
    if (!WinParentDEleveConseil::ChercherParentDeResponsable(r)) {
      if (!WinParentDEleveConseil::CreerParentDEleveConseilDeResponsable(r)) continue;
      cree = true;
    }
    const std::uint32_t d = WinParentDEleveConseil::Unite().NumeroCourant();
    // Two chosen people may lead to the same delegate, who is then listed once, at his first
    // place.
    if (std::find(delegues.begin(), delegues.end(), d) == delegues.end()) delegues.push_back(d);
  }
  // The base is signalled once for the whole batch, and only if a delegate was really created;
  // finding existing ones leaves it unmarked.
  if (cree) UniteTable::SignalerBaseModifiee();
  return delegues;
}

std::vector<std::uint32_t> DeleguesDesEleves(const std::vector<std::uint32_t>& eleves) {
  std::vector<std::uint32_t> delegues;
  // Without an open table of student delegates there is nothing to search or create, and the empty
  // list makes the caller's assignment stop before its question.
  if (!WinEleveConseil::Unite().Handle()) return delegues;
  bool cree = false;
  for (const std::uint32_t e : eleves) {
    if (!WinEleveConseil::ChercherEleveConseilDEleve(e)) {
      const std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleve(e);
      std::string nom = WinEleve::NomEleveFormate(e);
      // The name given to a new delegate is cut to 30 bytes.
      if (nom.size() > 30) nom.resize(30);
      // A student without a class or a name is skipped before any creation is tried, and so is one
      // whose creation fails. The others still go through.
      if (classe == 0 || nom.empty() || !WinEleveConseil::CreerEleveConseil(nom, classe)) continue;
      // Ties the new delegate to the student, so that the next search by student finds this record
      // instead of creating a second one.
      WinEleveConseil::ModifierEleveEleveConseilCourant(e);
      cree = true;
    }
    const std::uint32_t d = WinEleveConseil::Unite().NumeroCourant();
    if (std::find(delegues.begin(), delegues.end(), d) == delegues.end()) delegues.push_back(d);
  }
  if (cree) UniteTable::SignalerBaseModifiee();
  return delegues;
}

bool ValiderPermis(std::uint8_t section, const std::vector<std::uint32_t>& choisis,
                   const std::vector<std::uint32_t>& conseils, bool consultation) {
  if (choisis.empty() || consultation) return false;
  // Only one president can be given to a council, so the other chosen rows are ignored, as they
  // are in AffecterParticipantsAuxConseils.
  if (section == SectionPresident) return LibrePourLesConseils(section, choisis.front(), conseils);
  if (section == SectionAutres) return true;
  const std::uint8_t genre = GenreParticipantDeSection(section);
  // One free pair of person and council is enough, because busy pairs are refused one by one
  // later. With people A and B and councils 1 and 2, A free at 2 alone permits the validation.
  // With no council selected, this answers false.
  return std::any_of(choisis.begin(), choisis.end(), [&](std::uint32_t p) {
    return std::any_of(conseils.begin(), conseils.end(),
                       [&](std::uint32_t c) { return !ParticipantConvoqueOccupe(genre, p, c); });
  });
}

TIssue AffecterPresidentConseil(const TEdition& e, std::uint32_t conseil, std::uint32_t president) {
  return AutourDuConseil(conseil, [&] {
    std::uint32_t numero = 0;
    TCours c{};
    if (!Cours(conseil, numero, c)) return TIssue::RienARemplacer;
    // Being busy is tested before the president to replace is compared, so a council that would
    // have had nothing to replace can still answer Occupe. A president of 0 removes the current
    // one and skips the test.
    if (president != 0 && PresidentOccupe(president, conseil)) return TIssue::Occupe;
    // An added president takes the place of the council's own.
    if (!e.Ajout && c.PresidentConseil != e.Remplace) return TIssue::RienARemplacer;
    {
      // The inner block ends this guard before Dater places its own on the same table.
      TGardePosition garde(WinCours::Unite());
      if (!WinCours::AllerAuCours(numero) ||
          !WinCours::ModifierPresidentConseilCoursCourant(president))
        return TIssue::RienARemplacer;
    }
    Dater(numero);
    return TIssue::Fait;
  });
}

TIssue AffecterParticipantConseil(const TEdition& e, std::uint32_t conseil,
                                  std::uint32_t participant) {
  const std::uint8_t genre = GenreParticipantDeSection(e.Section);
  return AutourDuConseil(conseil, [&] {
    std::uint32_t numero = 0;
    TCours c{};
    // Genre 1 is turned away because a president is not a convocation: he is stored in the course
    // record and goes through AffecterPresidentConseil.
    if (genre == Aucun || genre == 1 || !Cours(conseil, numero, c)) return TIssue::RienARemplacer;
    if (participant != 0 && genre != 4 && ParticipantConvoqueOccupe(genre, participant, conseil))
      return TIssue::Occupe;
    TGardePosition garde(CV::Unite());
    if (!e.Ajout) {
      // The search does more than test: it makes the convocation of the replaced person current,
      // and the deletion or the change below acts on that current record. It has to stay just
      // before them, under the same guard.
      if (!CV::ChercherConvocation(genre, e.Remplace, conseil)) return TIssue::RienARemplacer;
      if (participant == 0) {
        if (!CV::SupprimerConvocationConseilCourante(true)) return TIssue::RienARemplacer;
      } else if (!CV::ModifierConvoqueCourant(genre, participant)) {
        return TIssue::RienARemplacer;
      }
    } else if (participant == 0 || !CV::CreerConvocation(conseil, genre, participant)) {
      return TIssue::RienARemplacer;
    }
    Dater(numero);
    return TIssue::Fait;
  });
}

TIssue AffecterRessourceConseil(const TEdition& e, std::uint32_t conseil, std::uint32_t ressource) {
  const std::uint8_t genre = GenreRessourceDeSection(e.Section);
  std::uint32_t numero = 0;
  TCours c{};
  if (genre == Aucun || !Cours(conseil, numero, c)) return TIssue::RienARemplacer;
  // A copy, because an addition may turn into a replacement for this council alone while `e` still
  // describes the change for the others.
  TEdition ici = e;
  // A room added to several councils takes the place of a council's first
  // room.
  if (e.Ajout && genre == RCR::Salle && e.NombreConseils > 1) {
    // With two councils selected, one holding room 5 and the other none, the first has room 5
    // replaced and the second gets a new link. With a single council selected, the room is added
    // beside those already there.
    const std::vector<std::uint32_t> salles = LiensDuCours(numero, genre, 0);
    if (!salles.empty()) {
      ici.Ajout = false;
      ici.Remplace = RCR::Unite().Vue()[salles.front()].Ressource;
    }
  }
  return AutourDuConseil(conseil, [&] {
    // Tested before the links are touched, so a refusal leaves the council's course as it was. A
    // removal passes 0 and is never refused.
    if (ressource != 0 && RessourceOccupee(genre, ressource, conseil)) return TIssue::Occupe;
    if (!ici.Ajout) {
      const std::vector<std::uint32_t> liens = LiensDuCours(numero, genre, ici.Remplace);
      if (liens.empty()) return TIssue::RienARemplacer;
      // Only the first matching link is removed or changed. The deletion takes the link's number
      // directly, whereas the change needs the link made current first, hence the guard in that
      // branch alone.
      if (ressource == 0) {
        RCR::SupprimerRelation(liens.front());
      } else {
        TGardePosition garde(RCR::Unite());
        if (!RCR::AllerALaRelation(liens.front()) ||
            !RCR::ModifierRessourceRelationCourante(ressource, genre))
          return TIssue::RienARemplacer;
      }
    } else {
      // A teacher or room already linked to this course is not linked twice. The occupancy test
      // could not catch it, since it leaves the council itself out.
      if (ressource == 0 || !LiensDuCours(numero, genre, ressource).empty()) return TIssue::RienARemplacer;
      TGardePosition garde(RCR::Unite());
      if (!RCR::CreerRelation(numero, ressource, genre, WinPeriode::AnneeComplete))
        return TIssue::RienARemplacer;
    }
    Dater(numero);
    return TIssue::Fait;
  });
}

TResultat AffecterParticipantsAuxConseils(const TEdition& e, const std::vector<std::uint32_t>& conseils,
                                          const std::vector<std::uint32_t>& choisis) {
  // Without anyone chosen, no question is asked and no hook runs; the result simply says not
  // accepted.
  if (choisis.empty()) return {};
  // Chooses between the singular and plural wording. Adding one student delegate asks "Voulez-vous
  // ajouter l'élève délégué aux conseils sélectionnés ?".
  const bool un = choisis.size() == 1;
  std::string question;
  switch (e.Section) {
    case SectionPresident:
      question = Phrase({"WinEdCnsChaineAffecte", "WinEdCnsLePresident"});
      break;
    case SectionEleves:
      question = Phrase({e.Ajout ? "WinEdCnsChaineAjout" : "WinEdCnsChaineRemplace",
                         un ? "WinEdCnsLEleve" : "WinEdCnsLesEleves"});
      break;
    case SectionParents:
      question = Phrase({e.Ajout ? "WinEdCnsChaineAjout" : "WinEdCnsChaineRemplace",
                         un ? "WinEdCnsLeParentDEleve" : "WinEdCnsLesParentsDEleve"});
      break;
    default:
      question = Phrase({e.Ajout ? "WinEdCnsChaineAjout" : "WinEdCnsChaineRemplace",
                         un ? "WinEdCnsLeParticipant" : "WinEdCnsLesParticipants"});
  }
  question += ' ';
  question += Traduire(e.Ajout ? "WinEdCnsALaSelection" : "WinEdCnsDeLaSelection");
  return Lot(true, question, [&](TResultat& r) {
    for (const std::uint32_t conseil : conseils) {
      if (e.Section == SectionPresident) {
        // A council that has a president already has him replaced.
        TEdition ici = e;
        TCours c{};
        if (e.Ajout && CC::CoursDuConseil(conseil, c) && c.PresidentConseil != 0) {
          ici.Ajout = false;
          ici.Remplace = c.PresidentConseil;
        }
        Compter(r, conseil, AffecterPresidentConseil(ici, conseil, choisis.front()));
        continue;
      }
      // In a replacement, the first person accepted takes over the convocation. If 7 is replaced
      // by 12 and 15, 12 takes it and 15 then finds no convocation of 7; if 12 is busy, 15 gets
      // his try. In an addition, each person gets a convocation of his own.
      for (const std::uint32_t p : choisis) Compter(r, conseil, AffecterParticipantConseil(e, conseil, p));
    }
  });
}

TResultat AffecterRessourcesAuxConseils(const TEdition& e, const std::vector<std::uint32_t>& conseils,
                                        const std::vector<std::uint32_t>& choisis) {
  if (choisis.empty() || conseils.empty()) return {};
  const char* suite = !e.Ajout                 ? "WinEdCnsRemplLaResDeLaSel"
                      : choisis.size() == 1 ? "WinEdCnsAjoutLaRessALaSel"
                                              : "WinEdCnsAjoutLesRessSel";
  return Lot(true, Phrase({"WinEdCnsVoulezVous", suite}), [&](TResultat& r) {
    TEdition ici = e;
    // The count is taken from the list actually processed, not from the caller's edition, since
    // the rule for rooms in AffecterRessourceConseil depends on it.
    ici.NombreConseils = conseils.size();
    for (const std::uint32_t ressource : choisis)
      for (const std::uint32_t conseil : conseils)
        Compter(r, conseil, AffecterRessourceConseil(ici, conseil, ressource));
  });
}

TResultat RetirerDesConseils(std::uint8_t section, std::uint32_t participant,
                             const std::vector<std::uint32_t>& conseils) {
  const char* mot = nullptr;
  switch (section) {
    case SectionPresident:
      mot = "WinEdCnsPresident";
      break;
    case SectionProfesseurs:
      mot = "WinEdCnsProfesseur";
      break;
    case SectionEleves:
      mot = "WinEdCnsEleve";
      break;
    case SectionParents:
      mot = "WinEdCnsParentEleve";
      break;
    case SectionAutres:
      mot = "WinEdCnsparticipant";
      break;
    case SectionSalles:
      mot = "WinEdCnsSalle";
      break;
    default:
      return {};
  }
  TResultat r;
  // This function asks by itself instead of going through Lot, whose question follows the user's
  // preference; a removal must be confirmed every time.
  if (!Demander(Phrase({"WinEdCnsSupprimer", mot, "WinEdCnsSelection"}), true)) return r;
  r.Accepte = true;
  if (Services.AvantModification) Services.AvantModification();
  // A removal is expressed as a replacement by 0: the row's person or room is the one to replace.
  // The per-council functions skip their occupancy tests for 0, so Occupes stays empty and no
  // message about refusals is needed.
  TEdition e;
  e.Section = section;
  e.Ajout = false;
  e.Remplace = participant;
  e.NombreConseils = conseils.size();
  for (const std::uint32_t conseil : conseils) {
    TIssue issue = TIssue::RienARemplacer;
    if (section == SectionPresident)
      issue = AffecterPresidentConseil(e, conseil, 0);
    else if (GenreRessourceDeSection(section) != Aucun)
      issue = AffecterRessourceConseil(e, conseil, 0);
    else
      issue = AffecterParticipantConseil(e, conseil, 0);
    Compter(r, conseil, issue);
  }
  if (Services.ApresModification) Services.ApresModification();
  return r;
}

namespace {

// Asked whatever the confirmation preference: the answer may unplace
// councils.
bool DemanderOuiNon(const std::string& titre, const std::string& texte) {
  return VclDialogue::AfficherMessage(true, texte, titre, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// Making the teacher compulsory: the councils it would unplace asked
// about first; false when the user answers no.
bool RendreProfesseurObligatoire(std::uint32_t professeur, const std::vector<std::uint32_t>& conseils,
                                 TResultat& r) {
  std::vector<std::uint32_t> gardes = conseils;
  std::vector<std::uint32_t> aDepositionner = conseils;
  // Starts as a copy of the selection and is narrowed to the councils in conflict. The two sizes
  // then choose the question: with 5 selected, 0 in conflict asks nothing, 2 offers a choice, and
  // 5 asks about all of them. A single council in conflict has its own wording.
  CC::FiltrerConseilsEnConflitAvecProfesseur(professeur, false, MasqueDepositionnement, aDepositionner);
  const std::size_t a = conseils.size(), u = aDepositionner.size();
  const std::string titre = WinProfesseur::LibelleProfesseur(professeur, 2);
  if (u > 0 && a == 1) {
    std::string texte = Traduire("WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementConseil");
    texte += "\r\n";
    texte += Traduire("WinEdCnsVoulezVousRendre1");
    if (!DemanderOuiNon(titre, texte)) return false;
  } else if (u > 0 && u < a) {
    // Preset to true, so the plain yes or no question used when the window installed no
    // ConfirmerChoix means going ahead and unplacing.
    bool depositionner = true;
    const std::string message =
        Traduire("WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementConseils2");
    const std::string question = Traduire("WinEdCnsVoulezVousRendreLeProfesseurObligatoireDans");
    const bool oui =
        Services.ConfirmerChoix
            ? Services.ConfirmerChoix(titre, message, question, Traduire("WinEdCnsEnDepositionnantCesConseils"),
                                      Traduire("WinEdCnsSeulementDansLesConseilsQuiNontPasBesoinDetreDepositionnes"),
                                      depositionner)
            : DemanderOuiNon(titre, message);
    if (!oui) return false;
    if (!depositionner) {
      // The councils left out leave the window's rubric too.
      for (const std::uint32_t c : aDepositionner) {
        gardes.erase(std::remove(gardes.begin(), gardes.end(), c), gardes.end());
        // This call has no matching ApresConseil here, as these councils are not in the list
        // changed below.
        if (Services.AvantConseil) Services.AvantConseil(c);
      }
    }
  } else if (u > 0) {
    std::string texte =
        Traduire("WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementTousConseils");
    texte += "\r\n";
    texte += Traduire("WinEdCnsVoulezVousRendre");
    if (!DemanderOuiNon(titre, texte)) return false;
  }
  r.Accepte = true;
  if (Services.AvantModification) Services.AvantModification();
  for (const std::uint32_t conseil : gardes) {
    AutourDuConseil(conseil, [&] {
      // Both outputs are declared inside the loop's function, so each council starts from zero and
      // a positive `nombre` marks this council alone as unplaced.
      std::int32_t nombre = 0;
      std::uint8_t genres = 0;
      if (!CC::RendreProfesseurObligatoireDansConseil(professeur, conseil, false, false, nombre, genres,
                                                      MasqueDepositionnement))
        return TIssue::RienARemplacer;
      r.Modifies.push_back(conseil);
      if (nombre > 0) r.Depositionnes.push_back(conseil);
      return TIssue::Fait;
    });
  }
  // The user is told how many councils lost their place, not which ones; the caller finds their
  // numbers in Depositionnes.
  if (!r.Depositionnes.empty()) {
    std::string texte = Traduire("WinEdCnsConseilsDepositionnes");
    texte += std::to_string(r.Depositionnes.size());
    texte += ')';
    VclDialogue::AfficherMessage(true, texte, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
  }
  if (Services.ApresModification) Services.ApresModification();
  return true;
}

}  // namespace

TResultat BasculerObligationConseils(std::uint8_t section, std::uint32_t ressource, bool obligatoire,
                                     const std::vector<std::uint32_t>& conseils) {
  TResultat r;
  const std::uint8_t genre = GenreRessourceDeSection(section);
  if (genre == Aucun || ressource == 0 || conseils.empty()) return r;
  // Only a teacher becoming compulsory can require councils to be unplaced. Making him optional,
  // or changing a room either way, goes straight to the links without a question. The returned
  // flag is not needed, since Accepte already tells whether the user agreed.
  if (genre == RCR::Professeur && obligatoire) {
    RendreProfesseurObligatoire(ressource, conseils, r);
    return r;
  }
  r.Accepte = true;
  if (Services.AvantModification) Services.AvantModification();
  for (const std::uint32_t conseil : conseils) {
    AutourDuConseil(conseil, [&] {
      std::uint32_t numero = 0;
      TCours c{};
      if (!Cours(conseil, numero, c)) return TIssue::RienARemplacer;
      bool change = false;
      for (const std::uint32_t l : LiensDuCours(numero, genre, ressource)) {
        // Links already in the wanted state are passed over, so a council is listed as modified
        // only when at least one of its links really changed.
        if (RCR::Unite().Vue()[l].RessourceObligatoire == obligatoire) continue;
        TGardePosition garde(RCR::Unite());
        if (RCR::AllerALaRelation(l) && RCR::ModifierRessourceObligatoireRelationCourante(obligatoire))
          change = true;
      }
      if (change) r.Modifies.push_back(conseil);
      return change ? TIssue::Fait : TIssue::RienARemplacer;
    });
  }
  if (Services.ApresModification) Services.ApresModification();
  return r;
}

void Initialiser() {
  // Registers the texts, then declares each hook by name with FicRbCns as the one expected to fill
  // it.
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("WinEdCns::Services", "zem_model", Services,
                     {ZEM_CROCHET(TServices, AvantConseil, "FicRbCns"),
                      ZEM_CROCHET(TServices, ApresConseil, "FicRbCns"),
                      ZEM_CROCHET(TServices, AvantModification, "FicRbCns"),
                      ZEM_CROCHET(TServices, ApresModification, "FicRbCns"),
                      ZEM_CROCHET(TServices, ConfirmerChoix, "FicRbCns")});
  // Empties every hook, including one installed earlier. Calls made before the window fills them
  // still work, as each hook is tested before use.
  Services = {};
}

bool SupprimerChoisis(std::uint8_t section, const std::vector<std::uint32_t>& choisis) {
  namespace AP = WinAffParticipantConseil;
  const std::uint8_t genre = GenreParticipantDeSection(section);
  if (genre == Aucun || choisis.empty()) return false;
  // Everyone is sorted before anything is said or deleted, because the wording of both messages
  // depends on how many fall on each side.
  std::vector<std::uint32_t> occupes, libres;
  for (const std::uint32_t n : choisis) {
    TRessourceConvoquee r;
    r.GenreConvoque = genre;
    r.RessourceConvoquee = n;
    (AP::ParticipantUtilise(r) ? occupes : libres).push_back(n);
  }
  const auto nom = [genre](std::uint32_t n) {
    std::string t;
    WinParticipantConseil::NomParticipantConseil(genre, n, t);
    return t;
  };
  // The refusal does not end the operation: with three chosen and one convened, he is named here,
  // and the question then offers to delete the other two. Only when nobody is free does the
  // function stop after this message.
  if (!occupes.empty()) {
    std::string texte = Traduire("FicEdPrsSupImpossible");
    if (occupes.size() == 1) {
      texte += nom(occupes.front());
      texte += ' ';
      texte += Traduire("FicEdPrsEstOccupe");
    } else {
      texte += Traduire(libres.empty() ? "FicEdPrsTousLesParticipantsOccupes"
                                       : "FicEdPrsCertainsParticipantsOccupes");
    }
    VclDialogue::AfficherMessage(true, texte, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
  }
  if (libres.empty()) return false;
  std::string question;
  if (libres.size() == 1) {
    question = Traduire("FicEdPrsVoulezVousSupp");
    question += ' ';
    question += nom(libres.front());
    question += " ?";
  } else {
    // Speaks of "les autres" only if some were just refused, so that the question agrees with the
    // message before it.
    question = Traduire(occupes.empty() ? "FicEdPrsVoulezVousSuppSelection" : "FicEdPrsVoulezVousSuppLesAutres");
  }
  if (VclDialogue::AfficherMessage(true, question, {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  // Reached only after a clear yes, and limited to the free ones; the base is signalled once after
  // the last deletion.
  for (const std::uint32_t n : libres) AP::SupprimerParticipant({genre, n});
  UniteTable::SignalerBaseModifiee();
  return true;
}

}  // namespace zem::WinEdCns

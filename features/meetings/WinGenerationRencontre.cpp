/*
 * Makes the meetings of a session from the teachers found in the courses of a class and of its
 * students' parts, then keeps them in line with changes of parents, of class membership and of
 * session hours. Generation goes from courses to teachers to students and ends in one
 * create-or-complete step, so a second run adds what is lacking instead of doubling it. Before
 * that step, each student's existing meetings are split or merged according to how his parents are
 * met. The work passes through the current record of shared tables, so a function must move to a
 * record before acting on it. Numbers are gathered into vectors first wherever the loop then
 * creates, moves or deletes meetings.
 */
#include "features/meetings/WinGenerationRencontre.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "framework/noyau/Patience.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::WinGenerationRencontre {

// Copies the three fields out while the record is current, so callers hold values and not a
// reference into the table's buffer. A missing parent comes out as 0, which the callers test for.
bool ParentsDeLEleve(std::uint32_t eleve, TParentsEleve& p) {
  TGardePosition garde(WinResponsablesEleve::Unite());
  if (!WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve)) return false;
  const TResponsablesEleve& r = *WinResponsablesEleve::Unite().Tampon();
  p.Premier = r.Responsable1;
  p.Second = r.Responsable2;
  p.Separes = r.RencontresSeparees;
  return true;
}

namespace {

namespace RRE = WinRencontre;
namespace RSR = WinSessionRencontre;
namespace RRR = WinRelationRencontreResponsable;
namespace RDR = WinDisponibiliteRencontre;
namespace RCS = WinRelationClasseSessionRencontre;
namespace RCR = WinRelationCoursRessource;
namespace RRS = WinRelationRessourceEleve;
namespace RE = WinResponsablesEleve;

const Traduction::TTexte Textes[] = {
    {"WinRencontreTraitementEnCours", "Mise à jour des rencontres en cours..."},
};

// Filters by the rank asked for and drops absent parents (0). The same person recorded twice is
// linked once: parents 7 and 7 with LesDeuxResponsables give {7}.
std::vector<std::uint32_t> ParentsALier(const TParentsEleve& p, int responsables) {
  std::vector<std::uint32_t> v;
  if (p.Premier != 0 && (responsables == PremierResponsable || responsables == LesDeuxResponsables))
    v.push_back(p.Premier);
  if (p.Second != 0 && p.Second != p.Premier &&
      (responsables == SecondResponsable || responsables == LesDeuxResponsables))
    v.push_back(p.Second);
  return v;
}

// A null buffer counts as not placed.
bool EstPlaceeCourante() {
  const TRencontre* r = RRE::Unite().Tampon();
  return r && RRE::EstPlacee(r->Etat);
}

// Unplaces through the calculator instead of writing the fields directly. It acts on the current
// meeting, so each caller must have moved to the right one just before.
void DeposerCourante() {
  WinCalculRencontres::PlacerRencontreCourante(NonPlace, RRE::PasDePlace, true, nullptr);
}

// The meeting of (session, student, teacher) linked to the parent, made
// current; false without one.
bool ResponsableARencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t professeur,
                           std::uint32_t responsable) {
  // Only the number is kept during the walk; the meeting is reached again afterwards, so the
  // result does not depend on where the walk leaves the table. 0 means none was found.
  std::uint32_t trouvee = 0;
  RRE::ParcourirRencontresDeLEleveDansLaSession(session, eleve, [&] {
    const std::uint32_t r = RRE::Unite().NumeroCourant();
    if (RRE::Unite().Tampon()->PointeurProfesseur == professeur &&
        RRR::ExisteLien(r, responsable)) {
      trouvee = r;
      // True ends the walk, false goes on to the next meeting.
      return true;
    }
    return false;
  });
  return trouvee != 0 && RRE::AllerALaRencontre(trouvee);
}

// The meeting of the student with the teacher in the session made, or the
// one there completed with the parents it lacks. The subject goes to a new
// meeting only: one the user changed keeps his choice at every update.
void CreerOuCompleterRencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t professeur,
                               std::uint32_t matiere, int responsables) {
  TParentsEleve p;
  if (!ParentsDeLEleve(eleve, p)) return;
  const std::vector<std::uint32_t> parents = ParentsALier(p, responsables);
  TGardePosition garde(RRE::Unite());
  // Parents met apart have one meeting each, recognised by its link. With parents 7 and 9 and a
  // meeting linked to 7 alone, 7 is skipped and a new meeting is made for 9. Without any parent to
  // link, this branch creates nothing.
  if (p.Separes) {
    for (const std::uint32_t parent : parents) {
      if (ResponsableARencontre(session, eleve, professeur, parent)) continue;
      if (!RRE::CreerRencontre(session, eleve, professeur)) return;
      // Read at once, while the meeting just created is still the current one; the link below
      // needs its number.
      const std::uint32_t r = RRE::Unite().NumeroCourant();
      if (matiere != 0) RRE::ModifierPointeurMatiereRencontreCourante(matiere);
      RRR::CreerRelationRencontreResponsable(r, parent);
    }
    return;
  }
  if (!RRE::AllerALaRencontre(session, eleve, professeur)) {
    if (!RRE::CreerRencontre(session, eleve, professeur)) return;
    if (matiere != 0) RRE::ModifierPointeurMatiereRencontreCourante(matiere);
  } else {
    // A meeting already there may date from before a change of class, so its class is refreshed. A
    // student without a class (0) leaves the stored one untouched.
    std::uint32_t classe = RRS::ClasseDeLEleve(eleve);
    if (classe != 0 && RRE::Unite().Tampon()->PointeurClasse != classe)
      RRE::ModifierPointeurClasseRencontreCourante(classe);
  }
  // Both branches above end with the meeting current, whether found or created.
  const std::uint32_t r = RRE::Unite().NumeroCourant();
  for (const std::uint32_t parent : parents) {
    // A parent already linked is skipped before the conflict check, so repeating the generation
    // cannot unplace a meeting on his account. Only a link made now can do that.
    if (RRR::ExisteLien(r, parent)) continue;
    if (!RRR::CreerRelationRencontreResponsable(r, parent)) continue;
    // Creating the link may have moved the tables, and both the placement test and the conflict
    // test read the current meeting.
    RRE::AllerALaRencontre(r);
    if (EstPlaceeCourante() && WinCalculRencontres::ConflitResponsableALaPlaceCourante(parent))
      DeposerCourante();
  }
}

// The subject a teacher teaches in a course over the weeks.
std::uint32_t MatiereDuProfesseur(std::uint32_t cours, std::uint32_t professeur,
                                  const TypeDomaineHebdomadaire& semaines) {
  const InfosBlocs::TListesAssociees l =
      InfosBlocs::RessourcesAssociees(4, cours, RCR::Professeur, professeur, semaines);
  // The first associated subject wins. The course's own subject serves only when the list is
  // empty, and an unknown course gives 0, which the creation step takes as no subject to set.
  if (!l.Matieres.empty()) return l.Matieres.front();
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  return c ? c->Matiere : 0;
}

// The teaching courses of a resource that meet the weeks, parent courses
// left out, in the walk's order.
std::vector<std::uint32_t> CoursDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                              const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> cours;
  TGardePosition garde(WinCours::Unite());
  RCR::ParcourirCoursDeRessource(
      genre, ressource, WinCours::Enseignement,
      [&](void*) {
        const TCours* c = WinCours::Unite().Tampon();
        const std::uint32_t n = WinCours::Unite().NumeroCourant();
        // The walk can meet a course more than once. The linear search drops repeats and keeps the
        // order, which matters because Generer takes a teacher's subject from the first course
        // where he appears.
        if (c && c->Parente != WinCours::CoursPereDeFils &&
            std::find(cours.begin(), cours.end(), n) == cours.end())
          cours.push_back(n);
        return false;
      },
      nullptr, false, false, false, semaines);
  return cours;
}

// The students of the class that have a parents record, in number order.
std::vector<std::uint32_t> ElevesAvecResponsables(std::uint32_t classe) {
  std::vector<std::uint32_t> eleves;
  for (const std::uint32_t e : RRS::ElevesDeLaRessource(RCR::Classe, classe)) {
    TGardePosition garde(RE::Unite());
    if (RE::AllerAuxResponsablesDeLEleve(e)) eleves.push_back(e);
  }
  // Sorting makes the order in which meetings are created depend on the student numbers alone, not
  // on the order of the relation.
  std::sort(eleves.begin(), eleves.end());
  return eleves;
}

std::vector<std::uint32_t> PartiesDeLEleve(std::uint32_t eleve) {
  std::vector<std::uint32_t> parties;
  TGardePosition garde(WinPartieDeClasse::Unite());
  RRS::ParcourirPartiesDeLEleve(eleve, [&] {
    parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  return parties;
}

// Takes a snapshot of the linked parents, since the split and the merge go on to create and delete
// links in the same table.
std::vector<std::uint32_t> LiensDeLaRencontre(std::uint32_t rencontre) {
  std::vector<std::uint32_t> v;
  TGardePosition garde(RRR::Unite());
  RRR::ParcourirResponsablesDeLaRencontre(rencontre, [&] {
    v.push_back(RRR::Unite().Tampon()->Responsable);
    return false;
  });
  return v;
}

// The generation over a set of students of the class (all, or one).
void Generer(std::uint32_t classe, std::uint32_t session, const std::vector<std::uint32_t>& eleves,
             int responsables) {
  if (eleves.empty()) return;
  // The meetings there first follow the parents met apart or together.
  for (const std::uint32_t e : eleves) AccorderRencontresDeLEleve(e, session);
  const TypeDomaineHebdomadaire semaines = SemainesSessionRencontre(session);
  std::set<std::uint32_t> traites;
  for (const std::uint32_t cours : CoursDeLaRessource(RCR::Classe, classe, semaines))
    for (const std::uint32_t prof :
         InfosBlocs::ProfesseursAssocies(cours, RCR::Classe, classe, semaines)) {
      // A teacher is handled once, at his first course. If teacher 5 appears in courses 12 and
      // then 30, course 12 gives the subject for all the students and course 30 is skipped for
      // him.
      if (!traites.insert(prof).second) continue;
      const std::uint32_t matiere = MatiereDuProfesseur(cours, prof, semaines);
      for (const std::uint32_t e : eleves)
        CreerOuCompleterRencontre(session, e, prof, matiere, responsables);
    }
  // The second pass finds the teachers reached through parts of a class. It runs student by
  // student because two students of one class can belong to different parts.
  for (const std::uint32_t e : eleves)
    for (const std::uint32_t partie : PartiesDeLEleve(e))
      for (const std::uint32_t cours : CoursDeLaRessource(RCR::PartieDeClasse, partie, semaines))
        for (const std::uint32_t prof :
             InfosBlocs::ProfesseursAssocies(cours, RCR::PartieDeClasse, partie, semaines)) {
          // The set is read here but not added to: the next student still needs his own meeting
          // with the same teacher. If one student reaches the teacher through two parts, the
          // second call finds the first meeting and completes it.
          if (traites.count(prof)) continue;
          CreerOuCompleterRencontre(session, e, prof, MatiereDuProfesseur(cours, prof, semaines),
                                    responsables);
        }
}

}  // namespace

// Follows the same two routes as Generer without making meetings. A class of 0 leaves only the
// courses of the parts, and the set merges a teacher found by both routes.
std::set<std::uint32_t> ProfesseursDeLEleve(std::uint32_t eleve, std::uint32_t classe,
                                            std::uint32_t session) {
  std::set<std::uint32_t> profs;
  const TypeDomaineHebdomadaire semaines = SemainesSessionRencontre(session);
  if (classe != 0)
    for (const std::uint32_t cours : CoursDeLaRessource(RCR::Classe, classe, semaines))
      for (const std::uint32_t prof :
           InfosBlocs::ProfesseursAssocies(cours, RCR::Classe, classe, semaines))
        profs.insert(prof);
  for (const std::uint32_t partie : PartiesDeLEleve(eleve))
    for (const std::uint32_t cours : CoursDeLaRessource(RCR::PartieDeClasse, partie, semaines))
      for (const std::uint32_t prof :
           InfosBlocs::ProfesseursAssocies(cours, RCR::PartieDeClasse, partie, semaines))
        profs.insert(prof);
  return profs;
}

namespace {

// The placed meetings of a session, in index order.
std::vector<std::uint32_t> RencontresPlacees(std::uint32_t session) {
  // Numbers are returned, not records, because the callers move or unplace the meetings while
  // looping over the result, which would disturb a walk in progress.
  std::vector<std::uint32_t> v;
  RRE::ParcourirRencontresDeLaSession(session, [&] {
    const TRencontre& r = *RRE::Unite().Tampon();
    // Both the state and the place must say placed. Callers can then add Place and Duree without
    // meeting the PasDePlace value.
    if (RRE::EstPlacee(r.Etat) && r.Place < RRE::PasDePlace)
      v.push_back(RRE::Unite().NumeroCourant());
    return false;
  });
  return v;
}

std::vector<std::uint32_t> ParentsDeLaRencontre(std::uint32_t rencontre) {
  std::vector<std::uint32_t> v;
  RRR::ParcourirResponsablesDeLaRencontre(rencontre, [&] {
    v.push_back(RRR::Unite().Tampon()->Responsable);
    return false;
  });
  return v;
}

}  // namespace

TypeDomaineHebdomadaire SemainesSessionRencontre(std::uint32_t session) {
  const TSessionRencontre* s = RSR::Unite().Vue().Si(session);
  // An unknown session and a period that no longer exists are treated like a session without a
  // period, so a caller that needs a real session has to test for it itself.
  if (!s || s->Periode == 0 || !WinPeriode::ExistePeriode(s->Periode))
    return WinPeriode::AnneeComplete;
  return WinPeriode::DomaineDeLaPeriode(s->Periode);
}

void GenererRencontresDeLaClasse(std::uint32_t classe, std::uint32_t session) {
  // Tested here because Generer does not do it: for an unknown session it would work over the
  // whole year.
  if (!RSR::ExisteSessionRencontre(session)) return;
  Generer(classe, session, ElevesAvecResponsables(classe), LesDeuxResponsables);
}

void MettreAJourRencontresDeLaClasseDansLaSession(std::uint32_t classe, std::uint32_t session) {
  // The link between class and session decides the direction, so it must be written or removed
  // before this call. With the link still absent, a class meant to join would lose its meetings
  // instead.
  if (RCS::ClasseDansSessionRencontre(classe, session))
    Patience::ExecuterEnPatientant(Traduction::Traduire("WinRencontreTraitementEnCours"),
                                   [&] { GenererRencontresDeLaClasse(classe, session); });
  else
    RetirerRencontresDeLaClasse(classe, session);
}

void MettreAJourRencontresDeLaSession(std::uint32_t session) {
  // The classes are listed before any update, because each update queries the same table of links
  // between classes and sessions.
  std::vector<std::uint32_t> classes;
  RCS::ParcourirClassesDeLaSessionRencontre(session, [&] {
    classes.push_back(RCS::Unite().Tampon()->PointeurClasse);
    return false;
  });
  for (const std::uint32_t c : classes) MettreAJourRencontresDeLaClasseDansLaSession(c, session);
}

bool GenererRencontresDeLEleve(std::uint32_t eleve, std::uint32_t session, int responsables) {
  // The tests run from the student to the session, then to his class and its part in the session,
  // and nothing is written until all have passed.
  if (!WinEleve::ExisteEleve(eleve) || !RSR::ExisteSessionRencontre(session)) return false;
  const std::uint32_t classe = RRS::ClasseDeLEleve(eleve);
  if (classe == 0 || !RCS::ClasseDansSessionRencontre(classe, session)) return false;
  TGardePosition garde(RE::Unite());
  // Without this test the inner steps would skip the student silently and the result would still
  // be true. True means that the generation ran, not that a meeting was added.
  if (!RE::AllerAuxResponsablesDeLEleve(eleve)) return false;
  Generer(classe, session, {eleve}, responsables);
  return true;
}

std::int32_t AccorderRencontresDeLEleve(std::uint32_t eleve, std::uint32_t session) {
  TParentsEleve p;
  // Splitting and merging need two different parents. With one missing, or the same person
  // recorded twice, nothing is touched and the count is 0.
  if (!ParentsDeLEleve(eleve, p) || p.Premier == 0 || p.Second == 0 || p.Premier == p.Second)
    return 0;
  TGardePosition garde(RRE::Unite());
  TGardePosition gardeLiens(RRR::Unite());
  // Listed before any change, since the split adds meetings for this same student and session and
  // the merge deletes some. Copies made below are therefore not examined in turn.
  std::vector<std::uint32_t> rencontres;
  RRE::ParcourirRencontresDeLEleveDansLaSession(session, eleve, [&] {
    rencontres.push_back(RRE::Unite().NumeroCourant());
    return false;
  });
  std::int32_t changees = 0;
  if (p.Separes) {
    // A meeting with both parents: the second parent goes to a copy, not
    // placed, which keeps the subject, the wishes and the length.
    for (const std::uint32_t r : rencontres) {
      const std::vector<std::uint32_t> liens = LiensDeLaRencontre(r);
      // A meeting that lacks either parent is already separate, which makes a second call
      // harmless: after a split no meeting holds both.
      if (std::find(liens.begin(), liens.end(), p.Premier) == liens.end() ||
          std::find(liens.begin(), liens.end(), p.Second) == liens.end())
        continue;
      // The copy is made without links (false), because only the second parent goes to it.
      // Duplication reads the current meeting and leaves the copy current, so the copy's number is
      // read right after.
      if (!RRE::AllerALaRencontre(r) || !DupliquerRencontreCourante(false)) continue;
      const std::uint32_t copie = RRE::Unite().NumeroCourant();
      // The new link comes before the removal of the old one. If it cannot be made, the second
      // parent stays linked to the original meeting.
      if (!RRR::CreerRelationRencontreResponsable(copie, p.Second)) continue;
      if (RRR::AllerALaRelationRencontreResponsable(r, p.Second))
        RRR::SupprimerRelationRencontreResponsableCourante(false);
      ++changees;
    }
    return changees;
  }
  // Met together: the meetings of one teacher become one, the placed one
  // kept when there is one (else the first); it takes the other parents,
  // and leaves its place when one of them is busy there.
  std::map<std::uint32_t, std::vector<std::uint32_t>> parProfesseur;
  // Grouping keeps the walk's order within each teacher, so the front of a list is the first
  // meeting met.
  for (const std::uint32_t r : rencontres)
    parProfesseur[RRE::Unite().Vue()[r].PointeurProfesseur].push_back(r);
  for (const auto& [professeur, liste] : parProfesseur) {
    (void)professeur;
    if (liste.size() < 2) continue;
    std::uint32_t gardee = liste.front();
    for (const std::uint32_t r : liste)
      if (RRE::EstPlacee(RRE::Unite().Vue()[r].Etat)) {
        gardee = r;
        break;
      }
    // Suppose meeting 10 is linked to parent 7, and meeting 11, placed, to parent 9. Meeting 11 is
    // kept, aLier becomes {7}, meeting 10 is deleted, and 7 is linked to 11, which loses its place
    // if 7 is busy then.
    std::vector<std::uint32_t> aLier;
    for (const std::uint32_t r : liste) {
      if (r == gardee) continue;
      // The links are read before the deletion just below, after which they can no longer be
      // counted on.
      for (const std::uint32_t parent : LiensDeLaRencontre(r))
        if (std::find(aLier.begin(), aLier.end(), parent) == aLier.end()) aLier.push_back(parent);
      RRE::SupprimerRencontre(r, false);
    }
    for (const std::uint32_t parent : aLier) {
      if (RRR::ExisteLien(gardee, parent) ||
          !RRR::CreerRelationRencontreResponsable(gardee, parent))
        continue;
      // Once one parent has caused the unplacing, the placement test fails for the following ones,
      // which are simply linked.
      if (RRE::AllerALaRencontre(gardee) && EstPlaceeCourante() &&
          WinCalculRencontres::ConflitResponsableALaPlaceCourante(parent))
        DeposerCourante();
    }
    // Counts one per teacher, however many meetings were merged: three reduced to one add 1.
    ++changees;
  }
  return changees;
}

std::vector<std::uint32_t> SessionsDeLEleve(std::uint32_t eleve) {
  std::vector<std::uint32_t> v;
  const std::uint32_t classe = RRS::ClasseDeLEleve(eleve);
  if (classe == 0) return v;
  TGardePosition garde(RSR::Unite());
  // All sessions are walked in label order and each is tested for the class, so the result follows
  // that order.
  RSR::Unite().Parcourir(RSR::IndexLibelle, [&] {
    const std::uint32_t s = RSR::Unite().NumeroCourant();
    if (RCS::ClasseDansSessionRencontre(classe, s)) v.push_back(s);
    return false;
  });
  return v;
}

// Works only on meetings that exist; those a parent still lacks are made by
// AjusterRencontresAuResponsable.
void AjusterRencontresSeparees(std::uint32_t eleve) {
  for (const std::uint32_t session : SessionsDeLEleve(eleve))
    AccorderRencontresDeLEleve(eleve, session);
}

void AjusterRencontresAuResponsable(std::uint32_t eleve, int rang, bool commun) {
  // commun takes precedence over rang, and a rank other than 2 means the first parent.
  const int responsables = commun      ? LesDeuxResponsables
                           : rang == 2 ? SecondResponsable
                                       : PremierResponsable;
  for (const std::uint32_t session : SessionsDeLEleve(eleve))
    GenererRencontresDeLEleve(eleve, session, responsables);
}

void RetirerRencontresDeLaClasse(std::uint32_t classe, std::uint32_t session) {
  const std::vector<std::uint32_t> eleves = RRS::ElevesDeLaRessource(RCR::Classe, classe);
  TGardePosition gardeRencontres(RRE::Unite());
  TGardePosition gardeDispos(RDR::Unite());
  // Each student is finished, meetings included, before the next one starts. With two children of
  // one parent in the class, the first pass keeps the parent's unavailabilities because the second
  // child still has meetings; by the second pass the first child's are gone, so the record is
  // deleted. Putting off the deletion of meetings would make each child keep it for the other.
  for (const std::uint32_t e : eleves) {
    TParentsEleve p;
    if (ParentsDeLEleve(e, p))
      for (const std::uint32_t parent : ParentsALier(p, LesDeuxResponsables)) {
        // A parent without a record of unavailabilities is passed over before the costlier walk
        // through his meetings.
        if (!RDR::AllerALaDisponibiliteRencontre(session, GenreResponsable, parent)) continue;
        // Another child of that parent with meetings in the session keeps it.
        bool autreEnfant = false;
        RRR::ParcourirRencontresDuResponsable(parent, [&] {
          const TRencontre& r = *RRE::Unite().Tampon();
          // Overwritten at each meeting, which is right only because the walk stops at the first
          // true.
          autreEnfant = r.PointeurSessionRencontre == session && r.PointeurEleve != e;
          return autreEnfant;
        });
        // The record is reached again because the walk ran in between and the deletion acts on the
        // current record.
        if (!autreEnfant && RDR::AllerALaDisponibiliteRencontre(session, GenreResponsable, parent))
          RDR::SupprimerDisponibiliteRencontreCourante(false);
      }
    std::vector<std::uint32_t> rencontres;
    RRE::ParcourirRencontresDeLEleveDansLaSession(session, e, [&] {
      rencontres.push_back(RRE::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t r : rencontres) RRE::SupprimerRencontre(r, false);
  }
}

bool DupliquerRencontreCourante(bool lierResponsables) {
  const TRencontre* courante = RRE::Unite().Tampon();
  if (!courante || RRE::Unite().NumeroCourant() == 0) return false;
  // Copied by value, because courante points into the table's buffer, which the creation below can
  // refill.
  const TRencontre modele = *courante;
  if (!RRE::Unite().Creer([&](void* a) {
        TRencontre& r = *static_cast<TRencontre*>(a);
        // Ident and Position belong to the new record. They are saved around the assignment of the
        // whole structure, which would otherwise overwrite them with those of the source.
        const std::uint32_t ident = r.Ident;
        const std::int32_t position = r.Position;
        r = modele;
        r.Ident = ident;
        r.Position = position;
        // Student, teacher, subject and length come from the source, but a place cannot be shared
        // by two meetings of the same teacher, so the copy starts without a place or a best place.
        r.Place = RRE::PasDePlace;
        r.MeilleurePlace = RRE::PasDePlace;
        r.Etat = NonPlace;
        r.EstExtraite = true;
      }))
    return false;
  if (lierResponsables) {
    const std::uint32_t copie = RRE::Unite().NumeroCourant();
    TParentsEleve p;
    if (ParentsDeLEleve(modele.PointeurEleve, p))
      for (const std::uint32_t parent : ParentsALier(p, LesDeuxResponsables))
        RRR::CreerRelationRencontreResponsable(copie, parent);
    // Linking may have moved the table; this makes the copy current again, as callers expect.
    RRE::AllerALaRencontre(copie);
  }
  return true;
}

void DeposerRencontresHorsSession(std::uint32_t session) {
  const TSessionRencontre* s = RSR::Unite().Vue().Si(session);
  if (!s) return;
  // fin is exclusive. For a session from 1020 lasting 180 minutes, fin is 1200: a 10-minute
  // meeting at 1190 ends exactly there and stays, while one at 1195 is unplaced.
  const std::int32_t debut = s->DebutSession, fin = s->DebutSession + s->Duree;
  TGardePosition garde(RRE::Unite());
  for (const std::uint32_t n : RencontresPlacees(session)) {
    if (!RRE::AllerALaRencontre(n)) continue;
    const TRencontre& r = *RRE::Unite().Tampon();
    if (r.Place < debut || r.Place + r.Duree > fin) DeposerCourante();
  }
}

void DeposerRencontresDeLaSession(std::uint32_t session) {
  TGardePosition garde(RRE::Unite());
  for (const std::uint32_t n : RencontresPlacees(session))
    if (RRE::AllerALaRencontre(n)) DeposerCourante();
}

void DeplacerRencontresDeLaSession(std::uint32_t session, std::int32_t nouveauDebut) {
  const TSessionRencontre* s = RSR::Unite().Vue().Si(session);
  if (!s) return;
  // Computed from the start still stored in the session. With 1020 stored and 1050 asked for,
  // delta is 30 and a meeting at 1035 goes to 1065. Once the new start is stored, delta would be 0
  // and nothing would move.
  const std::int32_t delta = nouveauDebut - s->DebutSession;
  if (delta == 0) return;
  // Every reason but the locked meetings' own relaxed: only what the new
  // place itself breaks is diagnosed.
  TRaisonsRencontre relaxes = 0;
  for (int r = 0; r <= 53; ++r)
    if (r != 52) relaxes |= Raison(r);
  TGardePosition garde(RRE::Unite());
  const std::vector<std::uint32_t> placees = RencontresPlacees(session);
  // Moved first, all of them, so that each is judged among the others at
  // their new places.
  std::vector<std::uint32_t> aDeposer;
  for (const std::uint32_t n : placees) {
    if (!RRE::AllerALaRencontre(n)) continue;
    const TRencontre& r = *RRE::Unite().Tampon();
    const std::int32_t place = std::abs(r.Place + delta);
    // A meeting that would run past the end of the day is not moved; it is noted here and unplaced
    // in the second loop.
    if (place + r.Duree > RRE::PasDePlace) {
      aDeposer.push_back(n);
      continue;
    }
    RRE::ModifierPlaceRencontreCourante(place);
  }
  for (const std::uint32_t n : placees) {
    if (!RRE::AllerALaRencontre(n)) continue;
    // A copy this time, where the first loop used a reference: r.Place is still needed after the
    // evaluation, which may change the buffer.
    const TRencontre r = *RRE::Unite().Tampon();
    if (std::find(aDeposer.begin(), aDeposer.end(), n) != aDeposer.end() ||
        !RRE::PlaceCorrecte(r.Place, r.Duree)) {
      DeposerCourante();
      continue;
    }
    WinCalculRencontres::EvaluerRencontreCourante(0, true, false, relaxes);
    // The diagnostics are kept per start minute.
    const TDiagnosticsRencontre& d = WinCalculRencontres::CalculateurRencontres().Diagnostics();
    // Only the bit for an unavailable resource is looked at, so other reasons diagnosed at that
    // minute do not unplace the meeting. The table is repositioned because the evaluation may have
    // moved it.
    if (((d.Raisons(r.Place) >> RaisonRencontre::IndisponibiliteRessource) & 1) &&
        RRE::AllerALaRencontre(n))
      DeposerCourante();
  }
}

bool EcartInterRencontresNonRespecte(std::uint32_t session, bool professeurs, std::int32_t ecart) {
  if (ecart <= 0) return false;
  struct TPlacee {
    std::uint32_t Numero;
    std::uint32_t Professeur;
    std::int32_t Debut, Fin;  // first minute, minute after the last
    std::vector<std::uint32_t> Parents;
  };
  std::vector<TPlacee> placees;
  {
    // Everything needed is copied inside this block, so the comparison of pairs below no longer
    // touches the meetings' table.
    TGardePosition garde(RRE::Unite());
    for (const std::uint32_t n : RencontresPlacees(session)) {
      const TRencontre* r = RRE::Unite().Vue().Si(n);
      if (!r) continue;
      // The end is capped at PasDePlace so that no interval runs beyond the day. The parents stay
      // empty in the teacher test, which does not read them.
      placees.push_back({n, r->PointeurProfesseur, r->Place,
                         std::min<std::int32_t>(r->Place + r->Duree, RRE::PasDePlace),
                         professeurs ? std::vector<std::uint32_t>{} : ParentsDeLaRencontre(n)});
    }
  }
  // Two meetings are linked by the same teacher, or by at least one parent in common.
  auto lies = [&](const TPlacee& a, const TPlacee& b) {
    if (professeurs) return a.Professeur == b.Professeur;
    for (const std::uint32_t p : a.Parents)
      if (std::find(b.Parents.begin(), b.Parents.end(), p) != b.Parents.end()) return true;
    return false;
  };
  auto dans = [](std::int32_t m, std::int32_t bas, std::int32_t haut) {
    return m >= bas && m <= haut;
  };
  for (const TPlacee& m : placees)
    for (const TPlacee& autre : placees) {
      if (autre.Numero == m.Numero || !lies(m, autre)) continue;
      // The window is the ecart minutes that follow m. If m ends at 610 and the gap is 5, it
      // covers 610 to 614: another meeting starting at 612 is too close, one starting at 615 is
      // not.
      const std::int32_t bas = m.Fin, haut = m.Fin + ecart - 1;
      // The second test catches a meeting that began before the window but whose last minute falls
      // in it. Each pair is seen in both orders, so looking only after m is enough.
      if (dans(autre.Debut, bas, haut) || dans(autre.Fin - 1, bas, haut)) return true;
    }
  return false;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinGenerationRencontre

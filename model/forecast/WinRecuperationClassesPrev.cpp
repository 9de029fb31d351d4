/*
 * Runs the fetch as a sequence whose steps feed one another. Executer asks the question and shows
 * the outcome, while Recuperer does the work under one journal. It empties the base's classes,
 * makes a class and its forecast services from a planned class, then aligns the services that
 * structures group, and last gives sons to the hours left over. servicesCrees_ links the service
 * step to the structure step, and servicesParDuree_ links the structure step to the last one, so
 * the order cannot change. Much of the code acts on a table's current record, which is why numbers
 * are kept and records are reached again between calls.
 */
#include "model/forecast/WinRecuperationClassesPrev.h"

#include <algorithm>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationServicesClassePrev.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

namespace SP = WinServicePrevisionnel;
namespace SCP = WinServiceClassePrev;
namespace CP = WinCoursPrevisionnel;
namespace AP = WinAlignementPrevisionnel;
namespace AM = WinAlignementMatierePrevisionnel;
namespace C = WinCours;

using Traduction::Traduire;

// Executer fills the %s with the joined class names and the %d with an int, so a changed text must
// keep these markers and their types.
const Traduction::TTexte TextesRecuperation[] = {
    {"WinAffServiceRecupererClasseInfos",
     "Les classes de la base vont être remplacées par les classes prévisionnelles, avec leurs "
     "services, leurs cours prévisionnels et leurs alignements. Les cours seront retirés de la "
     "grille."},
    {"WinAffServiceRecupererClasseConfirmer",
     "Confirmez-vous la récupération des classes prévisionnelles ?"},
    {"WinAffServicePrevRecuperationEnCours", "Récupération des classes prévisionnelles en cours..."},
    {"WinRecuperationClassesPrevRefusee",
     "La récupération des classes prévisionnelles n'a pas pu se faire : la base est restée "
     "comme elle était."},
    {"WinRecuperationClassesPrevClassesOubliees",
     "Ces classes prévisionnelles n'ont pas été récupérées, une classe portant déjà leur nom : %s"},
    {"WinRecuperationClassesPrevServicesOublies",
     "%d service(s) prévisionnel(s) n'ont pas pu être récupérés."},
};

// Returns a copy, so its fields stay put when later calls move the table's current record; it
// starts zeroed.
TServicePrevisionnel CopieServiceRecupere(std::uint32_t n) {
  TServicePrevisionnel s{};
  SP::Unite().CopierArticle(n, &s);
  return s;
}

// Kind 0 is the whole class and 1 the split hours; other values read the reduced hours, so the
// callers keep the kind within 0 to 2.
std::uint32_t DureeDuGenre(const TServicePrevisionnel& s, int genre) {
  return genre == 0 ? s.DureeClasse : genre == 1 ? s.DureeDedoublee : s.DureeReduite;
}

// The current course and its children out of the grid: through the grids
// when they are there, else in their records.
void RetirerCoursRecupereDeLaGrille(std::uint32_t cours) {
  if (!C::AllerAuCours(cours)) return;
  // When this callback is set it does all the work on the current course, and the record-by-record
  // path below is not taken.
  if (C::ServicesFormes.RetirerCoursDeLaGrille) {
    C::ServicesFormes.RetirerCoursDeLaGrille();
    return;
  }
  // The course itself opens the list, so it is unplaced even when it has no children. Numbers are
  // gathered first because placing a course during the scan would move the record being scanned.
  std::vector<std::uint32_t> famille{cours};
  C::Unite().Parcourir(0, [&] {
    const TCours& k = *C::Unite().Tampon();
    if (k.Parente == C::CoursFils && k.CoursPere == cours) famille.push_back(C::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : famille) {
    if (!C::AllerAuCours(n)) continue;
    // A copy, because the placing call below rewrites the current record while its own period and
    // extraction flag are passed back to it. Members not in the grid are left untouched.
    const TCours k = *C::Unite().Tampon();
    if (C::EstPlace(k.Etat))
      C::PlacerCoursCourant(C::NonPlace, k.EstExtrait, TypeDomaineHebdomadaire::Intervalle(1, 52),
                            k.Periode, C::PlaceNonPlace());
  }
}

}  // namespace

namespace WinRecuperationClassesPrev {

bool ConfirmerRecuperation() {
  std::string texte = Traduire("WinAffServiceRecupererClasseInfos");
  texte += "\r\n";
  texte += Traduire("WinAffServiceRecupererClasseConfirmer");
  // The buttons are a bit mask, one bit per button; an answer other than Yes counts as a refusal.
  return VclDialogue::AfficherMessage(true, texte, "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) |
                                                                   (1u << mdbNo))) ==
         mrYes;
}

// Subjects 5, 5, 5 give 5, while 5, 5, 8 give the default subject at the third service, without
// reading the rest.
std::uint32_t MatiereCommuneDesServices(const std::vector<std::uint32_t>& services) {
  std::uint32_t matiere = 0;
  // A separate flag rather than a test on matiere being 0, so that a first subject of 0 is still
  // compared: 0 then 8 gives the default subject, not 8.
  bool premier = true;
  for (const std::uint32_t s : services) {
    const std::uint32_t m = CopieServiceRecupere(s).Matiere;
    if (premier) {
      matiere = m;
      premier = false;
    } else if (m != matiere) {
      return WinMatiere::NumeroMatiereParDefaut();
    }
  }
  return matiere;
}

// The caller must have made the father current. On false no son was made, and the current record
// may still be the father.
bool DetacherFilsDuService(int genre) {
  if (SP::Unite().NumeroCourant() == 0 || genre < 0 || genre > 2) return false;
  // Copied before the alignment changes, as the son takes its hours, head count and modality from
  // these values.
  const TServicePrevisionnel pere = *SP::Unite().Tampon();
  if (!pere.EstPere) return false;
  // The alignment belongs to the son, so the father gives up its own first; 0 stands for no
  // alignment.
  if (pere.AlignementMatierePrevisionnel != 0) SP::ModifierAlignementMatiereServicePrevisionnelCourant(0);
  return WinServicePrev::AjouterServiceFils(DureeDuGenre(pere, genre), pere.Effectif, pere.Modalite, genre);
}

// Registers the texts that the question, the wait window and the messages look up by key.
void Initialiser() { Traduction::AjouterTextes(TextesRecuperation); }

}  // namespace WinRecuperationClassesPrev

// True means the fetch went through, even if some classes or services were left out. A declined
// question returns before the report is reset, so CompteRendu still describes the previous fetch.
bool TRecuperationClasseEtServicesPrev::Executer() {
  if (!WinRecuperationClassesPrev::ConfirmerRecuperation()) return false;
  bool fait = false;
  Patience::ExecuterEnPatientant(Traduire("WinAffServicePrevRecuperationEnCours"),
                                 [&] { fait = Recuperer(); });
  if (compteRendu_.Refusee) {
    VclDialogue::AfficherMessage(true, Traduire("WinRecuperationClassesPrevRefusee"), "",
                                 gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  // Both kinds of omission share one message box: two refused classes and three refused services
  // give a line with the two names, then a line with the count 3.
  std::string oublis;
  if (!compteRendu_.ClassesOubliees.empty()) {
    std::string noms;
    for (const std::string& n : compteRendu_.ClassesOubliees) {
      if (!noms.empty()) noms += ", ";
      noms += n;
    }
    oublis = Traduction::TraduireFormat("WinRecuperationClassesPrevClassesOubliees", noms);
  }
  if (compteRendu_.ServicesOublies != 0) {
    if (!oublis.empty()) oublis += "\r\n";
    oublis += Traduction::TraduireFormat("WinRecuperationClassesPrevServicesOublies",
                                         static_cast<int>(compteRendu_.ServicesOublies));
  }
  if (!oublis.empty())
    VclDialogue::AfficherMessage(true, oublis, "", gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  return fait;
}

bool TRecuperationClasseEtServicesPrev::Recuperer() {
  // The object can be used again: results of an earlier fetch would otherwise mix with the new
  // record numbers.
  servicesCrees_.clear();
  classesCreees_.clear();
  for (auto& a : servicesParDuree_) a.clear();
  compteRendu_ = {};
  {
    // Every change of the fetch is one: a write refused on the way gives
    // the base back as it was, classes and courses included.
    Xi::TJournal journal;
    // Comes first so that the old classes no longer hold the names that the planned ones are about
    // to take.
    ViderClassesEtCours();
    // The numbers are listed before any class is handled, so that the work on one class cannot
    // disturb the walk.
    std::vector<std::uint32_t> classes;
    WinClassePrev::Unite().Parcourir(0, [&] {
      classes.push_back(WinClassePrev::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : classes) RecupererClasse(c);
    // Structures wait until all the classes are done, because one structure may group services of
    // several classes and finds them through servicesCrees_.
    std::vector<std::uint32_t> structures;
    WinStructureClassePrev::Unite().Parcourir(0, [&] {
      structures.push_back(WinStructureClassePrev::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t s : structures) AlignerStructure(s);
    // Runs after the last structure: only then is it known which hours no alignment has taken.
    DetacherDureesRestantes();
    // Tested once, at the end, so the steps above need not pass store refusals upward. The two
    // maps are cleared with the rollback, as their numbers point to records that are gone, and the
    // report keeps nothing but the refusal.
    if (journal.ChangementRefuse()) {
      journal.Annuler();
      servicesCrees_.clear();
      classesCreees_.clear();
      compteRendu_ = {};
      compteRendu_.Refusee = true;
      return false;
    }
  }
  // Reached only on success and after the journal's scope has ended, so a refused fetch leaves the
  // forecast date as it was.
  WinPreference::InfosBaseCourante().DatePrevision = Now();
  UniteTable::SignalerBaseModifiee();
  return true;
}

void TRecuperationClasseEtServicesPrev::ViderClassesEtCours() {
  // Only teaching courses that are not children are listed; children are handled along with their
  // father by RetirerCoursRecupereDeLaGrille.
  std::vector<std::uint32_t> cours;
  C::Unite().Parcourir(0, [&] {
    const TCours& k = *C::Unite().Tampon();
    if (k.StatutCours == C::Enseignement && k.Parente != C::CoursFils)
      cours.push_back(C::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : cours) RetirerCoursRecupereDeLaGrille(n);
  // The classes go after their courses have left the grid, not before.
  WinClasse::SupprimerToutesLesClasses();
}

void TRecuperationClasseEtServicesPrev::RecupererClasse(std::uint32_t classePrev) {
  TClassePrev cp{};
  if (!WinClassePrev::Unite().CopierArticle(classePrev, &cp)) return;
  const std::string nom(cp.Nom.vue());
  if (nom.empty()) return;  // the default planned class
  // A refused name drops the whole planned class: its services are not tried and do not count in
  // ServicesOublies.
  if (!WinClasse::CreerClasse(nom)) {
    compteRendu_.ClassesOubliees.push_back(nom);
    return;
  }
  auto& classes = WinClasse::Unite();
  const std::uint32_t classe = classes.NumeroCourant();
  // The class is reached again before the changes below, since they act on the current class and a
  // preceding call may have moved it.
  if (classes.AllerA(classe)) {
    classes.Tampon()->EstExtraite = true;
    if (Xi::Modifier(classes.Handle()))
      if (TNetXi* t = classes.TableXi()) t->EcrireModification(1, classes.Tampon()->Position);
  }
  classes.AllerA(classe);
  WinClasse::ModifierCalendrierClasseCourante(WinCalendrier::NumeroCalendrierDeRang(1));
  classesCreees_[classePrev] = classe;
  classes.AllerA(classe);
  WinClasse::ModifierNiveauClasseCourante(cp.Niveau, false);
  // The head count is the sum over the planned class's formations: 18 and 12 give 30, and a class
  // without formations gets 0. The same pass links the new class to these formations.
  std::int32_t effectif = 0;
  WinRelationClassePrevMef::ParcourirMEFDeLaClassePrev(classePrev, [&] {
    effectif += WinRelationClassePrevMef::Unite().Tampon()->Effectif;
    WinRelationClasseMEF::CreerRelationClasseMEF(classe, WinRelationClassePrevMef::Unite().Tampon()->Mef);
    return false;
  });
  classes.AllerA(classe);
  WinClasse::ModifierEffectifClasseCourante(effectif);
  // The final true brings the sons into the walk; RecupererService skips a father that has sons,
  // so without them their hours would be lost.
  std::vector<std::uint32_t> services;
  SCP::ParcourirServicesClassePrevDeLaClassePrev(
      classePrev,
      [&] {
        services.push_back(SCP::Unite().NumeroCourant());
        return false;
      },
      true);
  for (const std::uint32_t s : services) RecupererService(s, classe);
}

void TRecuperationClasseEtServicesPrev::RecupererService(std::uint32_t serviceClassePrev,
                                                         std::uint32_t classe) {
  TServiceClassePrev p{};
  if (!SCP::Unite().CopierArticle(serviceClassePrev, &p)) return;
  // A father with sons is taught through them; a service switched off is
  // not planned.
  if (WinRelationServicesClassePrev::NombreDeServicesFils(serviceClassePrev) != 0 || p.Desactive)
    return;
  // The record is prepared directly in the table's buffer, which the insertion below then writes;
  // nothing may move the current record in between.
  TServicePrevisionnel& s = *SP::Unite().Tampon();
  SP::InitialiserServicePrevisionnel(s);
  // Split hours need a group to be taught to, so such a service starts with one and the others
  // with none.
  s.NombreDeGroupes = p.DureeDedoublee != 0 ? 1 : 0;
  s.Classe = classe;
  s.Discipline = p.Discipline;
  s.Matiere = p.Matiere;
  s.Modalite = p.Modalite;
  s.Effectif = p.Effectif;
  // Planned hours are signed and forecast hours are not: without the floor at 0, a value of -1
  // would become 4294967295.
  s.DureeClasse = static_cast<std::uint32_t>(std::max(p.DureeClasse, 0));
  s.DureeDedoublee = static_cast<std::uint32_t>(std::max(p.DureeDedoublee, 0));
  s.DureeReduite = static_cast<std::uint32_t>(std::max(p.DureeReduite, 0));
  s.Ponderation = p.Ponderation;
  s.ModaliteDElection = p.ModaliteDElection;
  // A refused service gets no entry in servicesCrees_, so structures pass over it later.
  if (!SP::InsererServicePrevisionnelCourant()) {
    ++compteRendu_.ServicesOublies;
    return;
  }
  const std::uint32_t n = SP::Unite().NumeroCourant();
  // The service starts with a course of its own, under alignment 0; AlignerStructure removes it if
  // a structure turns out to hold the service.
  CP::CreerCoursPrevisionnelDuService(n, 0);
  WinRelationServiceClassePrevMatiereMef::ParcourirRelationsMatiereMEFDuServiceClassePrev(
      serviceClassePrev, [&] {
        WinRelationServiceMatiereMEF::CreerRelationServiceMatiereMEF(
            n, WinRelationMatiereMEF::Unite().NumeroCourant());
        return false;
      });
  servicesCrees_[serviceClassePrev] = n;
}

// A service met in two structures is kept once per kind, otherwise it would be visited twice at
// the end. The kind indexes an array of three and must be 0 to 2.
void TRecuperationClasseEtServicesPrev::Retenir(int genre, std::uint32_t service) {
  auto& a = servicesParDuree_[static_cast<std::size_t>(genre)];
  if (std::find(a.begin(), a.end(), service) == a.end()) a.push_back(service);
}

// Does nothing if the service is not waiting for that kind.
void TRecuperationClasseEtServicesPrev::Oublier(int genre, std::uint32_t service) {
  auto& a = servicesParDuree_[static_cast<std::size_t>(genre)];
  a.erase(std::remove(a.begin(), a.end(), service), a.end());
}

void TRecuperationClasseEtServicesPrev::AlignerStructure(std::uint32_t structure) {
  TStructureClassePrev st{};
  if (!WinStructureClassePrev::Unite().CopierArticle(structure, &st)) return;
  std::vector<std::uint32_t> planifies;
  WinRelationStructureServiceClassePrev::ParcourirServicesDeStructure(structure, [&] {
    planifies.push_back(SCP::Unite().NumeroCourant());
    return false;
  });
  // A structure of fewer than two planned services has nothing to align, and its service keeps its
  // own course.
  if (planifies.size() < 2) return;
  std::vector<std::uint32_t> services;
  // Planned services without a forecast one drop out here: switched off, fathers with sons, or
  // refused at insertion.
  for (const std::uint32_t p : planifies) {
    const auto t = servicesCrees_.find(p);
    if (t != servicesCrees_.end()) services.push_back(t->second);
  }
  // A kind above 2 is taken as the whole class, which keeps the array index within bounds.
  const int genre = st.GenreDuree <= 2 ? st.GenreDuree : 0;
  // Created at the first service that has hours of this kind, so a structure without such hours
  // leaves no empty alignment.
  std::uint32_t alignement = 0;
  for (const std::uint32_t s : services) {
    if (!SP::AllerAuServicePrevisionnel(s)) continue;
    // From here the hours are carried by sons with their own courses, so the service's single
    // course goes.
    if (CP::AllerAuCoursPrevisionnel(s, 0)) CP::SupprimerCoursPrevisionnelCourant(false);
    // Hours are put on the waiting lists only while the service has no son. With split hours
    // aligned by a first structure and reduced ones by a second, the second finds a son and does
    // not put the split hours back; only the whole-class hours then remain.
    const TServicePrevisionnel v = CopieServiceRecupere(s);
    if (WinRelationServicesPrevisionnels::NombreDeServicesFils(s) == 0)
      for (int k = 0; k < 3; ++k)
        if (DureeDuGenre(v, k) != 0) Retenir(k, s);
    // Hours of that kind the service does not have are not aligned: a son
    // without minutes would stand for nothing.
    if (DureeDuGenre(v, genre) == 0) continue;
    if (alignement == 0) {
      const std::uint32_t couleur = AP::ChoisirCouleurAlignementPrevisionnel(
          WinServicePrev::NiveauServicePrevisionnel(s));
      if (!AP::CreerAlignementPrevisionnel(
              WinRecuperationClassesPrev::MatiereCommuneDesServices(services), couleur))
        return;
      alignement = AP::Unite().NumeroCourant();
    }
    // One alignment subject serves all services of the same subject: subjects 5, 5 and 8 make two
    // records. Found or created, it is the current one afterwards.
    if (!AM::AllerALAlignementMatierePrevisionnel(v.Matiere, alignement) &&
        !AM::CreerAlignementMatierePrevisionnel(v.Matiere, alignement))
      continue;
    const std::uint32_t sujet = AM::Unite().NumeroCourant();
    // The calls above may have moved the current service, and the detaching works on the current
    // one, then leaves the new son current.
    if (!SP::AllerAuServicePrevisionnel(s) || !WinRecuperationClassesPrev::DetacherFilsDuService(genre))
      continue;
    const std::uint32_t fils = SP::Unite().NumeroCourant();
    SP::ModifierAlignementMatiereServicePrevisionnelCourant(sujet);
    // One course for the alignment, made from its first service.
    if (!CP::AllerAuCoursPrevisionnel(0, alignement)) CP::CreerCoursPrevisionnelDuService(fils, alignement);
    // Done last, so a service abandoned by a continue above stays on the list and still gets its
    // son in DetacherDureesRestantes.
    Oublier(genre, s);
  }
}

void TRecuperationClasseEtServicesPrev::DetacherDureesRestantes() {
  for (int k = 0; k < 3; ++k)
    for (const std::uint32_t s : servicesParDuree_[static_cast<std::size_t>(k)]) {
      // AjouterServiceFils works on the current service, so the father has to be reached before
      // each son.
      if (!SP::AllerAuServicePrevisionnel(s)) continue;
      const TServicePrevisionnel v = CopieServiceRecupere(s);
      if (DureeDuGenre(v, k) == 0) continue;
      if (!WinServicePrev::AjouterServiceFils(DureeDuGenre(v, k), v.Effectif, v.Modalite, k)) continue;
      // The son just added is current, and alignment 0 gives it a course outside any alignment.
      CP::CreerCoursPrevisionnelDuService(SP::Unite().NumeroCourant(), 0);
    }
}

}  // namespace zem

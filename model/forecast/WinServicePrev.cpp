/*
 * Keeps the forecast services of classes in step with the subject relations of their formations:
 * it creates, links, splits, aligns and rebuilds them, and takes in imported services through the
 * replaceable functions in Services. The work runs on tables that each have a current record and
 * one buffer, so a routine notes the number it stands on and goes back to it after calls that may
 * move the table. A full rebuild deletes the fathers, then goes formation by formation, class by
 * class and relation by relation, and each step expects the class, relation or formation it needs
 * to be current. During a rebuild, nested calls share one list of the group services already
 * taken. Apart from this, pairs of numbers read from old files are kept in a working stock that
 * Initialiser must register first.
 */
#include "model/forecast/WinServicePrev.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "framework/Crochets.h"
#include "model/relations/StocksDeTravail.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/WinOldVe.h"
#include "store/Xi.h"

namespace zem::WinServicePrev {

namespace {

using S = TServicePrevisionnel;
using R = TRelationMatiereMEF;
namespace SP = WinServicePrevisionnel;
namespace RM = WinRelationMatiereMEF;
namespace RSM = WinRelationServiceMatiereMEF;
namespace CP = WinCoursPrevisionnel;
namespace Fils = WinRelationServicesPrevisionnels;

// The reference is to the table's own buffer, so the record behind it changes with each move of
// the table. Code that needs values across a move copies the record into an S first.
S& Service() { return *SP::Unite().Tampon(); }

// Besides giving the father's time, a total of 0 is the test for an empty service: such a service
// gets no new course in ModifierDuree and is deleted at the end of a full rebuild if it is also
// deactivated.
std::uint32_t DureeTotale(const S& s) { return s.DureeClasse + s.DureeDedoublee + s.DureeReduite; }

// The relation's establishment durations are the service's.
bool MemesDurees(const R& r, const S& s) {
  return r.DureeClasseEtablissement == s.DureeClasse &&
         r.DureeDedoubleeEtablissement == s.DureeDedoublee &&
         r.DureeReduiteEtablissement == s.DureeReduite;
}

// A service the relation may stand for: its subject, election mode and
// weighting.
bool MemesValeurs(const R& r, const S& s) {
  return r.Matiere == s.Matiere && r.ModaliteDElection == s.ModaliteDElection &&
         r.Ponderation == s.Ponderation;
}

// Two relations alike for a class's service: the same subject, durations of
// the class and of split groups, mode and weighting.
bool RelationsEquivalentes(const R& a, const R& b) {
  return a.Matiere == b.Matiere && a.DureeDedoubleeEtablissement == b.DureeDedoubleeEtablissement &&
         a.DureeClasseEtablissement == b.DureeClasseEtablissement &&
         a.ModaliteDElection == b.ModaliteDElection && a.Ponderation == b.Ponderation;
}

// A relation that names itself has no mother: for relation 12, a stored 12 or 0 gives 0, and a
// stored 7 gives 7. Callers can then take any result other than 0 as a true mother.
std::uint32_t MereDe(const R& r, std::uint32_t relation) {
  return r.RelationMatiereMEF != 0 && r.RelationMatiereMEF != relation ? r.RelationMatiereMEF : 0;
}

// The links of a service to the relations it stands for.
std::vector<std::uint32_t> LiensDuService(std::uint32_t service) {
  // The first function sets the key to look for and the second tells which records still belong to
  // it. The numbers come back as a list, so callers may delete links or move the table while they
  // go through it.
  return RSM::Unite().NumerosDeLaCle(
      RSM::IndexServiceRelation,
      [&](TRelationServiceMatiereMEF& l) { l.ServicePrevisionnel = service; },
      [&](const TRelationServiceMatiereMEF& l) { return l.ServicePrevisionnel == service; });
}

// The link must exist, as those given by LiensDuService do. The relation it names is not checked
// here, so callers look it up with Si and test the pointer.
std::uint32_t RelationDuLien(std::uint32_t lien) {
  return RSM::Unite().Vue()[lien].RelationMatiereMEF;
}

// The fathers of a class (sons excluded) in number order.
std::vector<std::uint32_t> PeresDeLaClasse(std::uint32_t classe) {
  std::vector<std::uint32_t> peres = SP::Unite().NumerosDeLaCle(
      SP::IndexPereClasseMatiere,
      [&](S& s) {
        s.EstPere = true;
        s.Classe = classe;
      },
      [&](const S& s) { return s.EstPere && s.Classe == classe; });
  return peres;
}

// Whether a service stands for a relation of the formation.
bool LieAuMEF(std::uint32_t service, std::uint32_t mef) {
  const TVueTable<R> relations = RM::Unite().Vue();
  for (const std::uint32_t lien : LiensDuService(service)) {
    const R* r = relations.Si(RelationDuLien(lien));
    // One link into the formation is enough, whatever other formations the service also stands
    // for. A link whose relation cannot be found counts for nothing.
    if (r && r->MEF == mef) return true;
  }
  return false;
}

// A new father of the class, inserted and made current with its course.
bool InsererPere() {
  // The caller has already filled the buffer with the new service's values. The number is kept
  // because making the course may move the table, and callers go on to link or extend the father
  // as the current service.
  if (!SP::InsererServicePrevisionnelCourant()) return false;
  const std::uint32_t n = SP::Unite().NumeroCourant();
  CP::CreerCoursPrevisionnelDuService(n, 0);
  return SP::Unite().AllerA(n);
}

// The discipline of the first other service of the subject, with one, in a
// class of the formation (sons included).
std::uint32_t DisciplineDansLeMEF(std::uint32_t mef, std::uint32_t reference, std::uint32_t matiere) {
  std::uint32_t discipline = 0;
  WinRelationClasseMEF::ParcourirClassesDuMEF(mef, [&] {
    // In these walks an action returns true to stop and false to go on. The inner walk's result is
    // passed on as the outer action's, so the first discipline found ends both. The walks move the
    // tables, and the caller takes care of the service position.
    return SP::ParcourirServicesPrevisionnelsDeLaClasse(
        WinClasse::Unite().NumeroCourant(),
        [&] {
          const S& s = Service();
          // The reference service is left out because it is the one looking for a discipline.
          // Numbers 0 and 1 both count as having none, the same test that decides whether a
          // service needs completing.
          if (SP::Unite().NumeroCourant() == reference || s.Matiere != matiere || s.Discipline < 2)
            return false;
          discipline = s.Discipline;
          return true;
        },
        true);
  });
  return discipline;
}

// The minutes of a time counted in halves of the grid's places, rounded to
// the nearest (halves to even).
std::uint32_t MinutesGEP(std::int32_t demiPlaces) {
  // The floor of 1 keeps the division from being by zero when the base gives no places per hour.
  const std::int32_t parHeure = std::max(WinPreference::InfosBaseCourante().PlacesParHeure, 1);
  // With 4 places per hour, 3 half-places give 3 * 60 / 8 = 22.5, rounded to 22, and 5 give 37.5,
  // rounded to 38. A negative time ends as 0.
  const double m = std::nearbyint(static_cast<double>(demiPlaces) * 60.0 / (2.0 * parHeure));
  return m > 0 ? static_cast<std::uint32_t>(m) : 0;
}

// The modality and the discipline a GEP modality or discipline stands for;
// 0 for none.
std::uint32_t ModaliteDeModaliteGEP(std::uint32_t modaliteGEP) {
  if (modaliteGEP == 0) return 0;
  // The guard keeps the caller's place in the modality table. The returned number is worked out
  // before the guard is destroyed, so it is still that of the modality found.
  TGardePosition garde(WinModalite::Unite());
  return WinModalite::AllerALaModaliteDeModaliteGEP(modaliteGEP) ? WinModalite::Unite().NumeroCourant() : 0;
}
std::uint32_t DisciplineDeDisciplineGEP(std::uint32_t disciplineGEP) {
  if (disciplineGEP == 0) return 0;
  TGardePosition garde(WinDiscipline::Unite());
  return WinDiscipline::AllerALaDisciplineDeDisciplineGEP(disciplineGEP) ? WinDiscipline::Unite().NumeroCourant()
                                                                          : 0;
}

// The imported services of groups taken in during one rebuild: a group's
// service comes again with each of its divisions' classes and is taken once.
std::vector<std::uint32_t>* GroupesGEPPris = nullptr;
struct TPrisesGEP {
  std::vector<std::uint32_t> Pris;
  // Set before the constructor's body runs, so it tells whether a list was already in place. The
  // outermost holder alone installs its list and clears the pointer at its end; holders nested
  // inside it leave both alone, so the rebuilds of the base, of a class and of a relation share
  // one list.
  bool Proprietaire = GroupesGEPPris == nullptr;
  TPrisesGEP() {
    if (Proprietaire) GroupesGEPPris = &Pris;
  }
  ~TPrisesGEP() {
    if (Proprietaire) GroupesGEPPris = nullptr;
  }
  // The shared pointer holds the address of this object's own list, and a copy would also clear
  // the pointer when destroyed, so copying is barred.
  TPrisesGEP(const TPrisesGEP&) = delete;
  TPrisesGEP& operator=(const TPrisesGEP&) = delete;
};

// The classes of GEP divisions that follow the formation, once each.
std::vector<std::uint32_t> ClassesDesDivisions(const std::vector<std::uint32_t>& divisions, std::uint32_t mef) {
  std::vector<std::uint32_t> classes;
  TGardePosition garde(WinClasse::Unite());
  WinClasse::Unite().Parcourir(WinClasse::IndexNom, [&] {
    const std::uint32_t c = WinClasse::Unite().NumeroCourant();
    const std::uint32_t d = WinClasse::Unite().Tampon()->DivisionGEP;
    // A class without a division holds 0 and must not match a 0 in the list. Each class is visited
    // once by the walk, which is what keeps the result free of repeats even if several listed
    // divisions are alike.
    if (d != 0 && std::find(divisions.begin(), divisions.end(), d) != divisions.end() &&
        WinRelationClasseMEF::ExisteRelationClasseMEF(c, mef))
      classes.push_back(c);
    return false;
  });
  return classes;
}

// A group's imported service: a son in each of its classes following the
// current formation, in the father of the subject and election mode the
// formation gives it (made when there is none), the sons aligned.
void ImporterServiceGEPDeGroupe(const WinServicePrev::TServiceGEP& g, std::vector<std::uint32_t>& pris) {
  // Marked as taken before anything can fail, so a group whose subject has no counterpart is not
  // tried again with its next class.
  pris.push_back(g.Numero);
  const std::uint32_t pere = SP::Unite().NumeroCourant();
  // Copied because the buffer is reused below for other fathers, while the election mode and
  // discipline of the starting father are still needed.
  const S courant = Service();
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  const std::uint32_t matiere = WinRelationMatiereMatiereGEP::MatiereDeMatiereGEP(g.MatiereGEP);
  if (matiere == 0 || mef == 0) return;
  const std::uint32_t minutes = MinutesGEP(g.DureeEnseignementGroupe);
  const std::uint32_t modalite = ModaliteDeModaliteGEP(g.ModaliteGEP);
  const std::vector<std::uint32_t> classes = ClassesDesDivisions(g.DivisionsGEP, mef);
  std::vector<std::uint32_t> fils;
  for (const std::uint32_t c : classes) {
    std::uint32_t p = 0;
    for (const std::uint32_t q : PeresDeLaClasse(c)) {
      const S& s = SP::Unite().Vue()[q];
      // The father must also stand for a relation of this formation: a class may have the same
      // subject and mode through another formation, and the son does not belong there.
      if (s.Matiere == matiere && s.ModaliteDElection == courant.ModaliteDElection && LieAuMEF(q, mef)) {
        p = q;
        break;
      }
    }
    if (p == 0) {
      // The new father is built straight in the table's buffer, with no durations set here. It
      // must be inserted before it can be linked to the formation's relations, since the link
      // needs its number.
      S& s = Service();
      SP::InitialiserServicePrevisionnel(s);
      s.Classe = c;
      s.Matiere = matiere;
      s.ModaliteDElection = courant.ModaliteDElection;
      s.Discipline = courant.Discipline;
      if (!InsererPere()) continue;
      p = SP::Unite().NumeroCourant();
      RSM::LierServiceCourantAuxRelationsMatiereMEF(mef, false);
    }
    if (!SP::Unite().AllerA(p)) continue;
    const S de = Service();
    // The son is split when the group concerns one class and either the father's split time equals
    // the group's or the father has neither class nor split time. For a group of 60 minutes, a
    // father with 60 split gives a split son and a father with 60 whole class gives a whole-class
    // son. With two classes or more the sons are whole-class ones.
    const bool dedoublee =
        classes.size() == 1 && (de.DureeDedoublee == minutes || (de.DureeClasse == 0 && de.DureeDedoublee == 0));
    if (WinServicePrev::AjouterServiceFils(minutes, g.EffectifGroupe, modalite, dedoublee ? 1 : 0))
      fils.push_back(SP::Unite().NumeroCourant());
  }
  // AjouterServiceFils makes no course. Several sons get one shared course through their
  // alignment, while a lone son cannot be aligned and gets a course of its own.
  if (fils.size() > 1)
    WinServicePrev::AlignerServicesPrevisionnels(fils, 0);
  else if (fils.size() == 1)
    CP::CreerCoursPrevisionnelDuService(fils.front(), 0);
  SP::Unite().AllerA(pere);
}

}  // namespace

// genre says which duration takes the minutes: 0 whole class, 1 split, 2 reduced; the other two
// become 0. The current service is the father. On success the son is current, linked to its father
// but without a course, which the caller makes if it needs one.
bool AjouterServiceFils(std::uint32_t minutes, std::int32_t effectif, std::uint32_t modalite,
                        int genre) {
  auto& u = SP::Unite();
  const std::uint32_t pere = u.NumeroCourant();
  if (pere == 0 || !u.AllerA(pere)) return false;
  // The father's count is raised and written while the buffer still holds the father, because the
  // same buffer is then turned into the son. If the son is refused, the count is lowered again
  // below.
  ++Service().NombreDeFils;
  Xi::Modifier(u.Handle());
  const S modele = Service();
  S& fils = Service();
  fils = modele;
  // The fields not set from here on keep the father's values, among them the class, subject,
  // discipline, election mode and weighting.
  fils.EstPere = false;
  fils.NombreDeFils = 0;
  fils.Effectif = effectif;
  fils.NombreDeGroupes = genre == 0 ? 0 : 1;
  fils.DureeClasse = genre == 0 ? minutes : 0;
  fils.DureeDedoublee = genre == 1 ? minutes : 0;
  fils.DureeReduite = genre == 2 ? minutes : 0;
  fils.Modalite = modalite;
  fils.NumeroServicePere = pere;
  if (SP::InsererServicePrevisionnelCourant()) {
    const std::uint32_t n = u.NumeroCourant();
    Fils::CreerRelationServicesPrevisionnels(pere, n);
    // A father with sons is taught through them: its own course goes.
    if (CP::AllerAuCoursPrevisionnel(pere, 0)) CP::SupprimerCoursPrevisionnelCourant(false);
    return u.AllerA(n);
  }
  // A son refused leaves the father's count as it was.
  if (u.AllerA(pere) && Service().NombreDeFils > 0) {
    --Service().NombreDeFils;
    Xi::Modifier(u.Handle());
  }
  return false;
}

bool AjouterServiceFilsClasse(std::uint32_t minutes) {
  if (SP::Unite().NumeroCourant() == 0) return false;
  // The father is copied so that its headcount and modality can be passed on as they were before
  // the buffer becomes the son's.
  const S pere = Service();
  if (!AjouterServiceFils(minutes, pere.Effectif, pere.Modalite, 0)) return false;
  return true;
}

std::uint32_t NiveauServicePrevisionnelCourant() {
  if (SP::Unite().NumeroCourant() == 0) return 0;
  // A service holds no level of its own here: it is read from its class, so it follows a change of
  // the class at once.
  return WinClasse::Unite().Valeur(Service().Classe, &TClasse::Niveau);
}

std::uint32_t NiveauServicePrevisionnel(std::uint32_t service) {
  const S* s = SP::Unite().Vue().Si(service);
  return s ? WinClasse::Unite().Valeur(s->Classe, &TClasse::Niveau) : 0;
}

// Builds one alignment, one alignment subject for each different subject, and a single course
// carried by the first service of the list. Services of subjects 5, 5 and 8 give two alignment
// subjects and one course. An alignment needs at least two services, and the result is true when
// the shared course has been made.
bool AlignerServicesPrevisionnels(const std::vector<std::uint32_t>& services,
                                  std::uint32_t couleur) {
  namespace AP = WinAlignementPrevisionnel;
  namespace AM = WinAlignementMatierePrevisionnel;
  if (services.size() < 2) return false;
  TGardePosition garde(SP::Unite());
  if (couleur == AP::SansCouleur)
    couleur = AP::ChoisirCouleurAlignementPrevisionnel(NiveauServicePrevisionnel(services.front()));
  // The alignment starts with the default subject, because the subjects of its services are not
  // known until they have been gone through.
  if (!AP::CreerAlignementPrevisionnel(WinMatiere::NumeroMatiereParDefaut(), couleur)) return false;
  const std::uint32_t alignement = AP::Unite().NumeroCourant();
  // The alignment subject of each subject met, in the order met.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sujets;
  for (const std::uint32_t n : services) {
    if (!SP::Unite().AllerA(n)) continue;
    const S s = Service();
    std::uint32_t sujet = 0;
    // sujet stays 0 if the subject has not been met yet, which is what leads to a new alignment
    // subject just below.
    for (const auto& [matiere, a] : sujets)
      if (matiere == s.Matiere) sujet = a;
    if (sujet == 0) {
      if (!AM::CreerAlignementMatierePrevisionnel(s.Matiere, alignement)) continue;
      sujet = AM::Unite().NumeroCourant();
      sujets.emplace_back(s.Matiere, sujet);
    }
    // The alignment's course stands for a course the service had.
    if (CP::AllerAuCoursPrevisionnel(n, 0)) CP::SupprimerCoursPrevisionnelCourant(false);
    // Looking up and deleting the course may move the service table, and the change that follows
    // applies to the current service.
    if (!SP::Unite().AllerA(n)) continue;
    SP::ModifierAlignementMatiereServicePrevisionnelCourant(sujet);
    // The service's teacher is also attached to the alignment subject, since that is where
    // ParcourirProfesseursDuServicePrevisionnelCourant looks for the teachers of an aligned
    // service.
    if (s.Professeur != 0) WinRelationAlignementMatiere::CreerRelationAlignementMatiere(s.Professeur, sujet);
  }
  // When all the services attached share one subject, the alignment takes it in place of the
  // default; with mixed subjects the default stays.
  if (sujets.size() == 1 && AP::Unite().AllerA(alignement))
    AP::ModifierMatiereAlignementPrevisionnelCourant(sujets.front().first);
  return CP::CreerCoursPrevisionnelDuService(services.front(), alignement);
}

void DetacherServicePrevisionnelCourant() {
  const std::uint32_t n = SP::Unite().NumeroCourant();
  if (n == 0 || Service().AlignementMatierePrevisionnel == 0) return;
  TCoursPrevisionnel copie{};
  // The shared course is reached through the alignment, so it has to be found and copied before
  // the link is cut below.
  const bool avecCours = CP::AllerAuCoursPrevisionnelDuServiceCourant() &&
                         CP::Unite().Tampon()->AlignementPrevisionnel != 0;
  if (avecCours) copie = *CP::Unite().Tampon();
  SP::Unite().AllerA(n);
  SP::ModifierAlignementMatiereServicePrevisionnelCourant(0);
  // A service that turns out to have its own course once detached keeps it, and no second one is
  // made.
  if (CP::AllerAuCoursPrevisionnel(n, 0)) return;
  // An alignment without a course leaves the service a course of its own
  // made from its minutes rather than none.
  if (!avecCours) {
    CP::CreerCoursPrevisionnelDuService(n, 0);
  } else if (CP::CreerCoursPrevisionnel(copie.Niveau, n, 0)) {
    // The new course takes the tables of the alignment's course, so the service keeps what had
    // been set for it there instead of starting again from its minutes.
    CP::ModifierTablesCoursPrevisionnelCourant(copie);
  }
  SP::Unite().AllerA(n);
}

void DesalignerServicePrevisionnelCourant() {
  namespace AM = WinAlignementMatierePrevisionnel;
  const std::uint32_t n = SP::Unite().NumeroCourant();
  if (n == 0) return;
  const std::uint32_t sujet = Service().AlignementMatierePrevisionnel;
  if (sujet == 0) return;
  const std::uint32_t alignement =
      AM::Unite().Valeur(sujet, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
  std::uint32_t nombre = 0;
  // The comma expression counts the service and then answers false, so the walk goes through the
  // whole alignment.
  SP::ParcourirServicesPrevisionnelsDeLAlignement(alignement, [&] { return ++nombre, false; });
  // The number of services decides what happens. One alone is left as it is, and two dissolve the
  // alignment, since one service cannot form one. With more, a service that shares its alignment
  // subject is detached by itself, and one that is alone in its subject takes that subject out
  // with it. In an alignment of subjects 5, 5 and 8, a service of subject 5 is detached, while the
  // service of subject 8 has its alignment subject withdrawn.
  if (nombre <= 1) return;
  if (nombre == 2) {
    WinAlignementPrevisionnel::DissoudreAlignementPrevisionnel(alignement);
  } else if (SP::NombreDeServicesPrevisionnelsDeLAlignementMatiere(sujet) > 1) {
    DetacherServicePrevisionnelCourant();
  } else if (AM::Unite().AllerA(sujet)) {
    AM::RetirerAlignementMatiereCourant();
  }
  SP::Unite().AllerA(n);
}

std::int32_t NiveauAlignementPrevisionnel(std::uint32_t alignement) {
  // -1 means that no service has been met. Levels 3 and 3 give 3; levels 3 and 4 give 0 and end
  // the walk, as no later service could change the answer.
  std::int32_t niveau = -1;
  TGardePosition garde(SP::Unite());
  SP::ParcourirServicesPrevisionnelsDeLAlignement(alignement, [&] {
    const auto n = static_cast<std::int32_t>(NiveauServicePrevisionnelCourant());
    if (niveau == -1) {
      niveau = n;
    } else if (niveau != n) {
      niveau = 0;
      return true;
    }
    return false;
  });
  return niveau;
}

void AlignerNiveauCoursPrevisionnelSurClasse(bool* change) {
  const std::uint32_t n = SP::Unite().NumeroCourant();
  // The course looked for is the service's own, with alignment 0. An aligned service has none and
  // is left alone, as its course is shared with services of other classes.
  if (n == 0 || !CP::AllerAuCoursPrevisionnel(n, 0)) {
    SP::Unite().AllerA(n);
    return;
  }
  const std::uint32_t niveau = NiveauServicePrevisionnel(n);
  if (CP::Unite().Tampon()->Niveau != niveau) {
    CP::Unite().Tampon()->Niveau = niveau;
    Xi::Modifier(CP::Unite().Handle());
    // The flag is set to true but not reset, so a caller can pass the same variable over several
    // services and learn whether at least one course changed.
    if (change) *change = true;
  }
  SP::Unite().AllerA(n);
}

void DesalignerServiceEtAlignerNiveauCours() {
  // This has to come first: once out of the alignment the service can have a course of its own,
  // the kind whose level the next call sets.
  DesalignerServicePrevisionnelCourant();
  AlignerNiveauCoursPrevisionnelSurClasse();
}

namespace {

// A duration changed (kind 0 whole class, 1 split, 2 reduced) as the
// routines below say.
bool ModifierDuree(int genre, std::uint32_t minutes, bool garderAlignement) {
  const std::uint32_t n = SP::Unite().NumeroCourant();
  if (n == 0) return false;
  S s = Service();
  // The pointer to member picks the field once, so the rest of the routine treats the three kinds
  // of duration alike.
  std::uint32_t S::*duree =
      genre == 0 ? &S::DureeClasse : (genre == 1 ? &S::DureeDedoublee : &S::DureeReduite);
  if (genre == 0) {
    // A son holds one kind of duration. Whole-class time is refused to a son that has split or
    // reduced time, and below, split or reduced time is refused to a son that does not already
    // have some of that kind.
    if (!s.EstPere && (s.DureeDedoublee != 0 || s.DureeReduite != 0)) return false;
    // Changing the time of one service would change the course it shares, so the service leaves
    // its alignment first unless the caller asks to keep it.
    if (!garderAlignement) DesalignerServicePrevisionnelCourant();
  } else if (!s.EstPere) {
    if (s.*duree == 0) return false;
    if (!garderAlignement) DesalignerServicePrevisionnelCourant();
  }
  // Leaving the alignment may have moved the table, and the record must be read again before it is
  // written.
  if (!SP::Unite().AllerA(n)) return false;
  S& e = Service();
  e.*duree = minutes;
  // Keeps a split or reduced son to its one kind of duration. A father may hold all three
  // together, so its other durations stay.
  if (genre != 0 && !e.EstPere)
    for (std::uint32_t S::*autre : {&S::DureeClasse, &S::DureeDedoublee, &S::DureeReduite})
      if (autre != duree) e.*autre = 0;
  // Giving time to a deactivated service switches it on again; bringing the time down to 0 does
  // not switch it off.
  if (e.Desactive && DureeTotale(e) > 0) e.Desactive = false;
  Xi::Modifier(SP::Unite().Handle());
  s = Service();
  // An aligned service's course is its alignment's: made again from the
  // service's new minutes.
  const std::uint32_t alignement =
      s.AlignementMatierePrevisionnel == 0
          ? 0
          : WinAlignementMatierePrevisionnel::Unite().Valeur(
                s.AlignementMatierePrevisionnel, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
  // An existing course has its tables worked out again from the new minutes. Without one, a course
  // is made if there is time to place, and a service brought to 0 that has no course stays
  // without.
  if (CP::AllerAuCoursPrevisionnelDuService(n))
    CP::RecalculerTablesCoursPrevisionnelCourant(s.DureeClasse, s.DureeReduite, s.DureeDedoublee);
  else if (DureeTotale(s) > 0)
    CP::CreerCoursPrevisionnelDuService(n, alignement);
  return SP::Unite().AllerA(n);
}

}  // namespace

bool ModifierDureeClasseServicePrevisionnelCourant(std::uint32_t minutes, bool garderAlignement) {
  return ModifierDuree(0, minutes, garderAlignement);
}

bool ModifierDureeDedoubleeServicePrevisionnelCourant(std::uint32_t minutes, bool garderAlignement) {
  return ModifierDuree(1, minutes, garderAlignement);
}

bool ModifierDureeReduiteServicePrevisionnelCourant(std::uint32_t minutes, bool garderAlignement) {
  return ModifierDuree(2, minutes, garderAlignement);
}

bool EstServiceCompatibleAvecRelationMatiereMEFCourante(bool avecDurees, std::uint32_t& service) {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  const std::uint32_t n = SP::Unite().NumeroCourant();
  if (relation == 0 || n == 0) return false;
  const R& r = *RM::Unite().Tampon();
  // A mother relation names itself. Once it has daughters they stand for the subject in its place,
  // so no service is matched to the mother.
  if (r.RelationMatiereMEF == relation &&
      WinRelationMatiereMEF::EstRelationMatiereMEFCouranteMereAvecFilles())
    return false;
  if (!MemesValeurs(r, Service()) || (avecDurees && !MemesDurees(r, Service()))) return false;
  // Written on success alone: when the answer is false the caller's variable keeps its value.
  service = n;
  return true;
}

bool CreerServicePrevisionnelDeLaRelationMatiereMEFCourante() {
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (classe == 0 || relation == 0) return false;
  // Copied because inserting the service, its course and its link goes through other tables, while
  // the relation's values are still needed.
  const R r = *RM::Unite().Tampon();
  S& s = Service();
  SP::InitialiserServicePrevisionnel(s);
  s.Classe = classe;
  s.Matiere = r.Matiere;
  s.Discipline = r.Discipline;
  s.ModaliteDElection = r.ModaliteDElection;
  s.Ponderation = r.Ponderation;
  // The establishment's split time comes first and the relation's own is used when that is 0: 30
  // and 60 give 30, 0 and 60 give 60. The whole-class and reduced times have no such second
  // choice.
  s.DureeDedoublee =
      r.DureeDedoubleeEtablissement != 0 ? r.DureeDedoubleeEtablissement : r.DureeDedoublee;
  s.DureeClasse = r.DureeClasseEtablissement;
  s.DureeReduite = r.DureeReduiteEtablissement;
  if (!InsererPere()) return false;
  const std::uint32_t n = SP::Unite().NumeroCourant();
  RSM::CreerRelationServiceMatiereMEF(n, relation);
  return SP::Unite().AllerA(n);
}

bool ChercherServicePrevisionnelCompatible() {
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (classe == 0 || relation == 0) return false;
  const R r = *RM::Unite().Tampon();
  const std::uint32_t mere = MereDe(r, relation);
  const TVueTable<S> services = SP::Unite().Vue();
  std::vector<std::uint32_t> compatibles;
  for (const std::uint32_t p : PeresDeLaClasse(classe))
    if (MemesValeurs(r, services[p]) && MemesDurees(r, services[p])) compatibles.push_back(p);
  // Sorted so that within each of the three choices below the service with the lowest number wins,
  // whatever order the index gave.
  std::sort(compatibles.begin(), compatibles.end());
  // A service that already stands for the relation is its service: taking
  // another would give the class the subject twice.
  std::uint32_t choisi = 0;
  for (const std::uint32_t p : compatibles)
    if (RSM::ExisteRelationServiceMatiereMEF(p, relation)) {
      choisi = p;
      break;
    }
  // Next comes a service that stands for the mother.
  // LierServicePrevisionnelCourantALaRelationMatiereMEFCourante then turns its link towards the
  // daughter.
  if (choisi == 0 && mere != 0)
    for (const std::uint32_t p : compatibles)
      if (RSM::ExisteRelationServiceMatiereMEF(p, mere)) {
        choisi = p;
        break;
      }
  // Last comes a service with no link into this formation. One linked to another relation of the
  // formation already serves that relation and must not serve two.
  if (choisi == 0)
    for (const std::uint32_t p : compatibles)
      if (!LieAuMEF(p, r.MEF)) {
        choisi = p;
        break;
      }
  return choisi != 0 && SP::Unite().AllerA(choisi);
}

bool LierServicePrevisionnelCourantALaRelationMatiereMEFCourante() {
  const std::uint32_t service = SP::Unite().NumeroCourant();
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (service == 0 || relation == 0) return false;
  if (RSM::ExisteRelationServiceMatiereMEF(service, relation)) return true;
  const std::uint32_t mere = MereDe(*RM::Unite().Tampon(), relation);
  // The mother's link is redirected to the daughter, so the service does not stand for both. The
  // change applies to the current link, so it must directly follow the test that finds it.
  if (mere != 0 && RSM::ExisteRelationServiceMatiereMEF(service, mere))
    return RSM::ModifierRelationMatiereMEFRelationServiceMatiereMEFCourante(relation);
  return RSM::CreerRelationServiceMatiereMEF(service, relation);
}

bool AjouterRelationMatiereMEFCouranteALaClasseCourante() {
  // Reusing a matching service comes first, so that a subject common to two formations of the
  // class does not give it two services. The search leaves the service it found current for the
  // linking.
  if (ChercherServicePrevisionnelCompatible())
    return LierServicePrevisionnelCourantALaRelationMatiereMEFCourante();
  return CreerServicePrevisionnelDeLaRelationMatiereMEFCourante();
}

bool AjouterRelationMatiereMEFCouranteAuxClassesDuMEF() {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (relation == 0) return false;
  TGardePosition garde(RM::Unite());
  bool fait = false;
  WinRelationClasseMEF::ParcourirClassesDuMEF(RM::Unite().Tampon()->MEF, [&] {
    TGardePosition gardeClasse(WinClasse::Unite());
    // Handling the previous class may have moved the relation table, so the relation is made
    // current again for each class.
    if (RM::Unite().AllerA(relation))
      fait = AjouterRelationMatiereMEFCouranteALaClasseCourante() || fait;
    return false;
  });
  return fait;
}

void CreerServicesPrevisionnelsDeLaRelationMatiereMEFCourante(std::uint32_t mef) {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (relation == 0) return;
  TGardePosition garde(RM::Unite());
  WinRelationClasseMEF::ParcourirClassesDuMEF(mef, [&] {
    TGardePosition gardeClasse(WinClasse::Unite());
    // No matching service is looked for here: each class of the formation given gets a new
    // service, even if it already has a like one.
    if (RM::Unite().AllerA(relation)) CreerServicePrevisionnelDeLaRelationMatiereMEFCourante();
    return false;
  });
}

void RetirerMEFCourantDesServicesDeLaClasseCourante() {
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  if (classe == 0 || mef == 0 || !SP::Unite().Handle()) return;
  TGardePosition garde(SP::Unite());
  // Three cases for each father. With no link into the formation it is left alone; with links into
  // this formation alone it is deleted; with others as well it loses just those links. A father
  // linked to formations 3, 3 and 5 that leaves formation 3 loses two links and stays for 5.
  for (const std::uint32_t p : PeresDeLaClasse(classe)) {
    std::vector<std::uint32_t> duMEF;
    std::size_t autres = 0;
    {
      const TVueTable<R> relations = RM::Unite().Vue();
      for (const std::uint32_t lien : LiensDuService(p)) {
        const R* r = relations.Si(RelationDuLien(lien));
        if (r && r->MEF == mef)
          duMEF.push_back(lien);
        else
          ++autres;
      }
    }
    if (duMEF.empty()) continue;
    if (autres == 0) {
      SP::SupprimerServicePrevisionnel(p, false);
    } else {
      for (const std::uint32_t lien : duMEF) RSM::SupprimerRelationServiceMatiereMEF(lien, false);
    }
  }
}

bool EstServicePrevisionnelCourantLieAuMEF(std::uint32_t mef) {
  const std::uint32_t n = SP::Unite().NumeroCourant();
  return n != 0 && LieAuMEF(n, mef);
}

void SupprimerServicesPrevisionnelsDeLaRelationMatiereMEFCourante() {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (relation == 0 || !RSM::Unite().Handle()) return;
  const std::vector<std::uint32_t> liens = RSM::Unite().NumerosDeLaCle(
      RSM::IndexRelationService, [&](TRelationServiceMatiereMEF& l) { l.RelationMatiereMEF = relation; },
      [&](const TRelationServiceMatiereMEF& l) { return l.RelationMatiereMEF == relation; });
  TGardePosition garde(SP::Unite());
  for (const std::uint32_t lien : liens) {
    // The service's number is read before the link is deleted, as the link is the way to it.
    const std::uint32_t service = RSM::Unite().Vue()[lien].ServicePrevisionnel;
    RSM::SupprimerRelationServiceMatiereMEF(lien, false);
    // A service goes when its last link has gone; one that still stands for another relation
    // stays. The existence test comes first because the deletion of an earlier service may have
    // taken this one with it.
    if (SP::ExisteServicePrevisionnel(service) && LiensDuService(service).empty())
      SP::SupprimerServicePrevisionnel(service, false);
  }
}

void ReconstruireServiceDeLaRelationPourLaClasseCourante() {
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  if (classe == 0 || relation == 0) return;
  const R r = *RM::Unite().Tampon();
  // A deactivated relation gives no service, and a mother with daughters is represented by them.
  if (r.Desactivee || RM::EstRelationMatiereMEFCouranteMereAvecFilles()) return;
  TGardePosition gardeServices(SP::Unite());
  TGardePosition gardeLiens(RSM::Unite());
  const TVueTable<R> relations = RM::Unite().Vue();
  // 1. The father to bring in line: one already standing for the relation;
  // else a lone father standing for a like relation of another formation
  // and for none of this one; else a father with sons standing for a like
  // relation of this formation.
  std::uint32_t pris = 0;
  const TVueTable<S> services = SP::Unite().Vue();
  for (const std::uint32_t p : PeresDeLaClasse(classe)) {
    const S& s = services[p];
    if (s.Matiere != r.Matiere || s.ModaliteDElection != r.ModaliteDElection) continue;
    bool lui = false, autreMEF = false, memeMEF = false;
    for (const std::uint32_t lien : LiensDuService(p)) {
      const std::uint32_t l = RelationDuLien(lien);
      // A direct link counts even if durations or weighting now differ, since step 2 brings the
      // service in line with the relation.
      if (l == relation) lui = true;
      const R* e = relations.Si(l);
      if (!e || !RelationsEquivalentes(*e, r)) continue;
      (e->MEF == r.MEF ? memeMEF : autreMEF) = true;
    }
    // A father already standing for the relation ends the search and replaces a candidate noted
    // earlier. If father 4 is a possible match and father 9 has the link, 4 is noted first and 9
    // is taken.
    if (lui) {
      pris = p;
      break;
    }
    // The first candidate is kept, but the loop goes on because a later father may have the direct
    // link.
    if (pris != 0) continue;
    const bool avecFils = Fils::NombreDeServicesFils(p) != 0;
    if ((!avecFils && autreMEF && !memeMEF) || (avecFils && memeMEF)) pris = p;
  }
  if (pris != 0) {
    // 2. The relation's values given to it, its course made again.
    SP::Unite().AllerA(pris);
    S& s = Service();
    s.DureeClasse = r.DureeClasseEtablissement;
    s.DureeReduite = r.DureeReduiteEtablissement;
    s.DureeDedoublee = r.DureeDedoubleeEtablissement;
    s.ModaliteDElection = r.ModaliteDElection;
    s.Ponderation = r.Ponderation;
    Xi::Modifier(SP::Unite().Handle());
    // Only a course of the service's own is made again. Deleting it and making it anew gives a
    // course built from the new durations.
    if (CP::AllerAuCoursPrevisionnel(pris, 0)) {
      CP::SupprimerCoursPrevisionnelCourant(false);
      CP::CreerCoursPrevisionnelDuService(pris, 0);
    }
    SP::Unite().AllerA(pris);
  } else {
    // 3. A new father.
    S& s = Service();
    SP::InitialiserServicePrevisionnel(s);
    s.Classe = classe;
    s.Matiere = r.Matiere;
    s.Discipline = r.Discipline;
    s.DureeClasse = r.DureeClasseEtablissement;
    s.DureeReduite = r.DureeReduiteEtablissement;
    s.DureeDedoublee = r.DureeDedoubleeEtablissement;
    s.ModaliteDElection = r.ModaliteDElection;
    s.Ponderation = r.Ponderation;
    s.Effectif = static_cast<std::int32_t>(
        WinEffectif::EffectifRessource(TGenreRessource::Classe, classe));
    // When there are imported services, a new father starts switched off and ImporterServiceGEP
    // switches it on if one of them is taught. A father that stays off and has no time is removed
    // at the end of a full rebuild.
    s.Desactive = ServicesImportesPresents() || DureeTotale(s) == 0;
    s.NombreDeGroupes = s.DureeDedoublee != 0 ? 1 : 0;
    if (!InsererPere()) return;
    pris = SP::Unite().NumeroCourant();
  }
  // 4. Linked to the relation of the formation that fits it, unless it
  // stands for this relation already.
  if (!RSM::ExisteRelationServiceMatiereMEF(pris, relation)) {
    SP::Unite().AllerA(pris);
    RSM::LierServiceCourantAuxRelationsMatiereMEF(r.MEF, true);
  }
  // 5. The imported services of the subject and of the class's division,
  // of the service's election mode, taken in.
  const bool importes = ServicesImportesPresents();
  if (importes && SP::Unite().AllerA(pris)) {
    const std::uint32_t etablissement = WinClasse::Unite().Valeur(classe, &TClasse::Etablissement);
    const std::uint32_t division = WinClasse::Unite().Valeur(classe, &TClasse::DivisionGEP);
    const std::uint32_t matiereGEP = WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(r.Matiere, etablissement);
    // Within a wider rebuild this holder changes nothing and the shared list goes on being used;
    // called alone, the routine gets a list for its own run.
    TPrisesGEP prises;
    TGardePosition gardeMEF(WinMEF::Unite());
    // The formation is made current because the import of a group's service reads it to choose the
    // classes and fathers.
    if (matiereGEP != 0 && division != 0 && WinMEF::Unite().AllerA(r.MEF))
      Services.ParcourirServicesGEPDeMatiereEtDivision(
          matiereGEP, Service().ModaliteDElection, division, [&](const TServiceGEP& g) {
            // Each import may move to sons or to other classes, so the father is made current
            // again before the next one.
            if (SP::Unite().AllerA(pris)) ImporterServiceGEP(g, *GroupesGEPPris);
            return false;
          });
  }
  // 6. A service without a discipline takes that of the subject in the
  // formation's classes, else in those of the class's other formations.
  if (SP::Unite().AllerA(pris) && Service().Discipline < 2) {
    TGardePosition gardeMEF(WinMEF::Unite());
    if (WinMEF::Unite().AllerA(r.MEF) && !CompleterDisciplineServicePrevisionnelCourant())
      WinRelationClasseMEF::ParcourirMEFDeLaClasse(classe, [&] {
        // The relation's own formation has already been tried. The walk makes each other formation
        // current, which is where the completion looks, and stops at the first that gives a
        // discipline.
        if (WinMEF::Unite().NumeroCourant() == r.MEF || !SP::Unite().AllerA(pris)) return false;
        return CompleterDisciplineServicePrevisionnelCourant();
      });
  }
  // 7. The sons of imported services short of the father's time: a
  // whole-class son of the rest.
  if (importes && SP::Unite().AllerA(pris) && Fils::NombreDeServicesFils(pris) != 0) {
    std::uint32_t classeFils = 0;
    {
      TGardePosition garde(SP::Unite());
      Fils::ParcourirServicesFils(
          pris,
          [&] {
            classeFils += Service().DureeClasse;
            return false;
          },
          false);
    }
    SP::Unite().AllerA(pris);
    // A father of 180 minutes whose sons have 60 and 60 of whole-class time gets one more son of
    // 60. The comparison comes before the subtraction because the counts are unsigned and would
    // wrap below 0.
    const std::uint32_t total = DureeTotale(Service());
    if (classeFils < total) AjouterServiceFilsClasse(total - classeFils);
  }
}

void ReconstruireServicesDeLaClassePourLeMEF(std::uint32_t mef, std::uint32_t classe) {
  if (!WinMEF::ExisteMEF(mef) || !WinClasse::ExisteClasse(classe)) return;
  // Held over all the relations of the formation, so that a group's service met under several of
  // them is taken once.
  TPrisesGEP prises;
  TGardePosition gardeMEF(WinMEF::Unite());
  TGardePosition gardeClasse(WinClasse::Unite());
  if (!WinRelationClasseMEF::ExisteRelationClasseMEF(classe, mef)) return;
  WinMEF::Unite().AllerA(mef);
  WinClasse::Unite().AllerA(classe);
  RM::ParcourirRelationsMatiereMEFDuMEF(mef, [&] {
    // Rebuilding the previous relation may have moved the class table, and the next step works on
    // the current class.
    WinClasse::Unite().AllerA(classe);
    ReconstruireServiceDeLaRelationPourLaClasseCourante();
    return false;
  });
}

bool ReconstruireServicesPrevisionnels() {
  if (!SP::Unite().Handle() || !RM::Unite().Handle()) return false;
  // As the outermost holder of a full rebuild, this one makes its list serve all classes and
  // formations: a group of two classes comes up with both but is imported with the first.
  TPrisesGEP prises;
  // Every service goes through its own deletion, so that its courses,
  // sons, alignments and links go with it and nothing is left naming it.
  std::vector<std::uint32_t> peres;
  // The numbers are gathered first and deleted afterwards, so the walk does not run over a table
  // that is changing under it. Sons are not gathered, as they go with their fathers.
  SP::ParcourirServicesPrevisionnels(0, [&] {
    if (Service().EstPere) peres.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t p : peres)
    if (SP::ExisteServicePrevisionnel(p)) SP::SupprimerServicePrevisionnel(p, true);
  // The formations of the active relations, in the order of the relations;
  // each class of each rebuilt once for every relation of the formation.
  std::vector<std::uint32_t> mefs;
  RM::ParcourirRelationsMatiereMEF(RM::IndexMEFMatiere, [&] {
    const R& r = *RM::Unite().Tampon();
    if (!r.Desactivee && std::find(mefs.begin(), mefs.end(), r.MEF) == mefs.end())
      mefs.push_back(r.MEF);
    return false;
  });
  for (const std::uint32_t mef : mefs) {
    // Listed beforehand because the rebuild moves the class table, which the walk itself depends
    // on.
    std::vector<std::uint32_t> classes;
    WinRelationClasseMEF::ParcourirClassesDuMEF(mef, [&] {
      classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t c : classes) ReconstruireServicesDeLaClassePourLeMEF(mef, c);
  }
  // Done once everything has been rebuilt: a father switched off at its creation may still be
  // switched on by an import for a later class of the same group.
  std::vector<std::uint32_t> vides;
  SP::ParcourirServicesPrevisionnels(0, [&] {
    if (Service().Desactive && DureeTotale(Service()) == 0)
      vides.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t s : vides)
    if (SP::ExisteServicePrevisionnel(s)) SP::SupprimerServicePrevisionnel(s, false);
  return true;
}

bool ConstruireServices() { return ReconstruireServicesPrevisionnels(); }

std::uint64_t TotaliserServices() {
  if (!SP::Unite().Handle()) return 0;
  TGardePosition garde(SP::Unite());
  std::uint64_t total = 0;
  SP::ParcourirServicesPrevisionnels(0, [&] {
    // Sons are left out because their minutes are shares of the father's time and would be counted
    // twice. The sum is kept in 64 bits, wider than the durations it adds.
    if (Service().EstPere && !Service().Desactive) total += DureeTotale(Service());
    return false;
  });
  return total;
}

bool CompleterDisciplineServicePrevisionnelCourant() {
  const std::uint32_t reference = SP::Unite().NumeroCourant();
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  if (reference == 0 || mef == 0) return false;
  // The discipline already held is not looked at and would be replaced, so callers test for its
  // absence first. The service is left unchanged when no other service offers one.
  const std::uint32_t matiere = Service().Matiere;
  std::uint32_t discipline = 0;
  {
    TGardePosition garde(SP::Unite());
    discipline = DisciplineDansLeMEF(mef, reference, matiere);
  }
  SP::Unite().AllerA(reference);
  if (discipline == 0) return false;
  SP::ModifierDisciplineServicePrevisionnelCourant(discipline);
  SP::Unite().AllerA(reference);
  return true;
}

bool ServicesImportesPresents() { return Services.ExisteServicesGEP(); }

void ImporterServiceGEP(const TServiceGEP& g, std::vector<std::uint32_t>& pris) {
  // The current service must be the father that takes the import. It is current again at the end,
  // whatever sons or other fathers were visited.
  const std::uint32_t pere = SP::Unite().NumeroCourant();
  if (pere == 0 || !SP::Unite().AllerA(pere)) return;
  // 1. A father that teaches is switched on.
  if (Service().Desactive && g.DureeEnseignee != 0) SP::ModifierDesactiveServicePrevisionnelCourant(false);
  // 2. A division's service, or any for a father without one, gives its discipline.
  if (!g.DeGroupe || Service().Discipline == 0)
    SP::ModifierDisciplineServicePrevisionnelCourant(DisciplineDeDisciplineGEP(g.DisciplineGEP));
  if (!g.DeGroupe) {
    // 3. Its modality, and a son of the time it teaches beyond the father's.
    SP::ModifierModaliteServicePrevisionnelCourant(ModaliteDeModaliteGEP(g.ModaliteGEP));
    // Copied after the modality has been set, so that the son made below receives the new one.
    const S s = Service();
    // A father with 60 whole-class minutes and a service taught for 90 gets a son of 90; one
    // taught for 60 gives none. The son is split if the father has split time, otherwise whole
    // class.
    const std::uint32_t minutes = MinutesGEP(g.DureeEnseignee);
    if (g.DureeEnseignee != 0 && minutes != s.DureeClasse + s.DureeDedoublee)
      AjouterServiceFils(minutes, s.Effectif, s.Modalite, s.DureeDedoublee != 0 ? 1 : 0);
  } else if (std::find(pris.begin(), pris.end(), g.Numero) == pris.end()) {
    // 4. A group's, once.
    ImporterServiceGEPDeGroupe(g, pris);
  }
  SP::Unite().AllerA(pere);
}

bool ParcourirServicesPrevisionnelsDeLAlignementDuServiceCourant(const std::function<bool()>& action) {
  // The walk includes the current service itself. The result is true if the action stopped it, and
  // false when the service is not aligned.
  const std::uint32_t sujet = SP::Unite().NumeroCourant() ? SP::Unite().Tampon()->AlignementMatierePrevisionnel : 0;
  if (sujet == 0) return false;
  const std::uint32_t alignement = WinAlignementMatierePrevisionnel::Unite().Valeur(
      sujet, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
  if (alignement == 0) return false;
  TGardePosition garde(SP::Unite());
  return SP::ParcourirServicesPrevisionnelsDeLAlignement(alignement, action);
}

bool ParcourirProfesseursDuServicePrevisionnelCourant(const std::function<bool()>& action) {
  if (SP::Unite().NumeroCourant() == 0) return false;
  const S s = *SP::Unite().Tampon();
  // An aligned service has its teachers on the alignment subject, possibly several, so its own
  // teacher field is read only when it is not aligned.
  if (s.AlignementMatierePrevisionnel != 0)
    return WinRelationAlignementMatiere::ParcourirProfesseursDeLAlignementMatiere(s.AlignementMatierePrevisionnel,
                                                                                 action);
  if (s.Professeur == 0) return false;
  TGardePosition garde(WinProfesseur::Unite());
  return WinProfesseur::Unite().AllerA(s.Professeur) && action();
}

bool ParcourirServicesAlignesEntreClasses(std::uint32_t c1, std::uint32_t c2,
                                          const std::function<bool()>& action) {
  namespace AM = WinAlignementMatierePrevisionnel;
  TGardePosition gardeSujet(AM::Unite());
  TGardePosition gardeAlignement(WinAlignementPrevisionnel::Unite());
  return SP::ParcourirServicesPrevisionnelsDeLaClasse(
      c1,
      [&] {
        const std::uint32_t sujet = SP::Unite().Tampon()->AlignementMatierePrevisionnel;
        if (sujet == 0 || !AM::Unite().AllerA(sujet)) return false;
        const std::uint32_t alignement = AM::Unite().Tampon()->AlignementPrevisionnel;
        if (!WinAlignementPrevisionnel::Unite().AllerA(alignement)) return false;
        bool avecC2 = false;
        {
          // The inner walk moves the service table, so the guard ends before the action runs: the
          // action must find the service of c1 current, not that of c2.
          TGardePosition garde(SP::Unite());
          SP::ParcourirServicesPrevisionnelsDeLAlignement(alignement, [&] {
            avecC2 = SP::Unite().Tampon()->Classe == c2;
            return avecC2;
          });
        }
        return avecC2 && action();
      },
      true);
}

void RompreAlignement(std::uint32_t classe, std::uint32_t autre) {
  // With the same class twice, each aligned service would match itself and all the alignments of
  // the class would be undone.
  if (classe == autre) return;
  // Gathered before anything changes, as taking services out while walking the alignments would
  // alter what is being walked.
  std::vector<std::uint32_t> services;
  ParcourirServicesAlignesEntreClasses(classe, autre, [&] {
    services.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  TGardePosition garde(SP::Unite());
  // Taking one service out may dissolve an alignment of two, which frees the
  // next: only those still aligned with the other class go.
  for (const std::uint32_t s : services) {
    bool encore = false;
    ParcourirServicesAlignesEntreClasses(classe, autre, [&] {
      encore = SP::Unite().NumeroCourant() == s;
      return encore;
    });
    if (encore && SP::Unite().AllerA(s)) DesalignerServicePrevisionnelCourant();
  }
}

bool ParcourirServicesPrevisionnelsEtClassesDeLAlignementMatiereCourant(
    const std::function<bool()>& action) {
  const std::uint32_t sujet = WinAlignementMatierePrevisionnel::Unite().NumeroCourant();
  if (sujet == 0) return false;
  TGardePosition garde(WinClasse::Unite());
  return SP::ParcourirServicesPrevisionnelsDeLAlignementMatiere(sujet, [&] {
    // The action finds both the service and its class current. A service whose class cannot be
    // reached is passed over and the walk goes on.
    return WinClasse::Unite().AllerA(SP::Unite().Tampon()->Classe) && action();
  });
}

bool ParcourirClassesAligneesAvecLaClasse(std::uint32_t classe, const std::function<bool()>& action) {
  // The class itself starts the list, so the action runs on it too, even when none of its services
  // is aligned.
  std::vector<std::uint32_t> classes{classe};
  {
    TGardePosition garde(SP::Unite());
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        classe,
        [&] {
          ParcourirServicesPrevisionnelsDeLAlignementDuServiceCourant([&] {
            classes.push_back(SP::Unite().Tampon()->Classe);
            return false;
          });
          return false;
        },
        true);
  }
  void* h = WinClasse::Unite().Handle();
  if (!h) return false;
  std::vector<std::uint32_t> rangs;
  // Classes are turned into their ranks in the index by name, so that sorting gives name order and
  // equal neighbours are the same class: ranks 7, 2, 7 become 2, 7.
  for (const std::uint32_t c : classes)
    if (WinClasse::Unite().Existe(c)) rangs.push_back(Xi::RangDe(h, c, WinClasse::IndexNom));
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  TGardePosition garde(WinClasse::Unite());
  // The ranks hold as long as the index by name does not change, so the action must not add,
  // delete or rename classes.
  for (const std::uint32_t r : rangs)
    if (WinClasse::Unite().AllerA(Xi::NumeroAuRang(h, r, WinClasse::IndexNom)) && action()) return true;
  return false;
}

TServicesServicePrev ServicesParDefaut() {
  TServicesServicePrev s;
  // Until real functions are put in place there are no imported services, so a rebuild uses the
  // relations alone and a new father with time starts switched on.
  s.ExisteServicesGEP = [] { return false; };
  s.ParcourirServicesGEPDeMatiereEtDivision = [](std::uint32_t, std::uint8_t, std::uint32_t,
                                                 const TActionServiceGEP&) { return false; };
  return s;
}

namespace {

struct TPaireLue {
  std::uint32_t A;
  std::uint32_t B;
};

TStockDeTravail& PairesLuesStock() {
  // Built at the first call and kept for later ones. The two keys use the same fields in opposite
  // orders, and their offsets and 4-byte sizes must follow TPaireLue if it changes.
  static TStockDeTravail stock(
      "WinServicePrev/PairesLues", sizeof(TPaireLue),
      {{true,
        {{offsetof(TPaireLue, A), 4, Comparai::ComparaisonCardinaux},
         {offsetof(TPaireLue, B), 4, Comparai::ComparaisonCardinaux}}},
       {false,
        {{offsetof(TPaireLue, B), 4, Comparai::ComparaisonCardinaux},
         {offsetof(TPaireLue, A), 4, Comparai::ComparaisonCardinaux}}}});
  return stock;
}

}  // namespace

void LirePairesAncienFormat(TFluxFichier& flux, std::uint32_t nombre, std::string_view section) {
  auto* paires = static_cast<TPaireLue*>(PairesLuesStock().Handle());
  std::uint8_t octets[8];
  for (std::uint32_t k = 0; k < nombre; ++k) {
    // The bytes are read before the stock is tested: even with nowhere to put the pairs, the
    // stream must move past them so that what follows is read at the right place.
    WinOldVe::LireExactement(flux, octets, sizeof octets);
    if (!paires) continue;
    paires->A = OctetsFichier::Lire32(octets);
    paires->B = OctetsFichier::Lire32(octets + 4);
    // A pair that is refused is noted as a duplicate in the current base, if there is one, and the
    // reading goes on with the next.
    if (Xi::Inserer(paires)) continue;
    if (TNetBase* base = NetBase::Courante()) base->NoterDoublon(section, {});
  }
}

void IgnorerPairesAncienFormat(TFluxFichier& flux, std::uint32_t nombre) {
  std::uint8_t octets[8];
  // Each pair takes the same 8 bytes as in LirePairesAncienFormat, so the stream ends at the same
  // place whether pairs are kept or dropped.
  for (std::uint32_t k = 0; k < nombre; ++k) WinOldVe::LireExactement(flux, octets, sizeof octets);
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> PairesLues() {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> p;
  auto* paires = static_cast<TPaireLue*>(PairesLuesStock().Handle());
  if (!paires) return p;
  for (bool ok = Xi::Premier(paires, 1); ok; ok = Xi::Suivant(paires, 1))
    p.emplace_back(paires->A, paires->B);
  return p;
}

void Initialiser() {
  // Registered before use, as the readers of pairs above do nothing with the data when the stock
  // gives no handle.
  PairesLuesStock().Inscrire();
  // The defaults are set before the functions are declared as replaceable, so both can be called
  // even if nothing replaces them.
  Services = ServicesParDefaut();
  Crochets::Declarer("WinServicePrev::Services", "zem_model", Services,
                     {ZEM_CROCHET(TServicesServicePrev, ExisteServicesGEP, "WinServiceGEP"),
                      ZEM_CROCHET(TServicesServicePrev, ParcourirServicesGEPDeMatiereEtDivision,
                                  "WinServiceGEP")},
                     &ServicesParDefaut);
  // A class of another level: each of its services leaves its alignment and
  // its course takes the new level.
  WinClasse::Services.ApresChangementNiveau = [] {
    // The class is taken from the class table's position, so the one whose level changed must be
    // current when this is called.
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        WinClasse::Unite().NumeroCourant(),
        [] {
          DesalignerServiceEtAlignerNiveauCours();
          return false;
        },
        true);
  };
}

void Finaliser() { PairesLuesStock().Liberer(); }

}  // namespace zem::WinServicePrev

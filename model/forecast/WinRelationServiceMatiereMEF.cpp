/*
 * Links forecast services to the subject-formation relations they stand for, and keeps those links
 * in step with the formations the classes follow. Description declares the table with its indexes
 * and its invariant, and Unite holds the single table object the rest works on. The walks hand
 * data over through current positions: an action reads the link, service or relation from its
 * table's buffer. The formation rule is held twice, by the invariant for one link and by
 * VerifierTable over the whole table. LierServiceCourantAuxRelationsMatiereMEF and the walks of
 * the current service need that service positioned first.
 */
#include "model/forecast/WinRelationServiceMatiereMEF.h"

#include <utility>
#include <vector>

#include <algorithm>

#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/resources/WinMEF.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"

namespace zem::WinRelationServiceMatiereMEF {

namespace {

using R = TRelationServiceMatiereMEF;
namespace SP = WinServicePrevisionnel;
namespace RM = WinRelationMatiereMEF;

// Compares, class by class, the formations the class follows with those its services' links lead
// to, and answers false as soon as one class has a stray link, even if the link is then deleted.
bool VerifierFormationsDesClasses(bool corriger) {
  bool correct = true;
  // The classes are listed first, so the nested walks below do not run inside the walk of the
  // class table.
  std::vector<std::uint32_t> classes;
  WinClasse::Unite().Parcourir(0, [&] {
    if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t classe : classes) {
    std::vector<std::uint32_t> mefs;
    WinRelationClasseMEF::ParcourirMEFDeLaClasse(classe, [&] {
      mefs.push_back(WinMEF::Unite().NumeroCourant());
      return false;
    });
    // The binary search below needs sorted numbers. For a class following formations 3 and 8, a
    // link to a relation of formation 5 is not found and joins the stray ones.
    std::sort(mefs.begin(), mefs.end());
    std::vector<std::uint32_t> hors;
    // Stray links are only noted during the walk; deletion waits until the services and their
    // links have been gone through.
    SP::ParcourirServicesPrevisionnelsDeLaClasse(
        classe,
        [&] {
          ParcourirRelationsMatiereMEFDuServiceCourant([&] {
            if (!std::binary_search(mefs.begin(), mefs.end(), RM::Unite().Tampon()->MEF))
              hors.push_back(Unite().NumeroCourant());
            return false;
          });
          return false;
        },
        true);
    if (hors.empty()) continue;
    correct = false;
    // A check asked only to report changes nothing.
    if (!corriger) continue;
    // The deletion acts on the current link, so each number is positioned first, and one that can
    // no longer be reached is passed over.
    for (const std::uint32_t l : hors)
      if (Unite().AllerA(l)) SupprimerRelationServiceMatiereMEFCourante(false);
  }
  return correct;
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationServiceMatiereMEF", "RelationServiceMatiereMEF",
                    "la relationServiceMatiereMEF");
  t.MotsCommandes("RELATIONSSERVICEMATIEREMEF", WinTraitement::TGenreMot::Feminin);
  // Both references carry the same deletion rule: a link does not outlive its service or its
  // relation.
  t.Reference(&R::ServicePrevisionnel, "NumeroServicePrev", SP::NomTable,
              {.Suppression = TSuppression::Supprimer,
               .Utilisation = SP::BitLiensMEF,
               .ChampsDescription = {}});
  t.Reference(&R::RelationMatiereMEF, "NumeroRelationMatiereMEF", RM::NomTable,
              {.Champ = ChampRelationMatiereMEF,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::ServicePrevisionnel, 4)
      .Champ(&R::RelationMatiereMEF, 8);
  // An old record has no Ident, only the two references at 0 and 4, which is why it is 4 bytes
  // shorter. A reference that finds no target refuses the record.
  t.DispositionAncienFormat(TailleAvant10, AvantVersion(10))
      .Correspondance(&R::ServicePrevisionnel, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::RelationMatiereMEF, 4, TCopieAbsente::Refuser);
  // A pair an old file holds twice is read once, the second counted in the
  // reading's report, where it used to stop the reading of the whole base.
  t.D.DoublonAncienVersExistant = true;
  using Comparai::ComparaisonCardinaux;
  // The two indexes hold the same pair in opposite orders, so that the links of one service, or of
  // one relation, lie next to each other for the walks.
  t.Index(IndexServiceRelation, true)
      .Segment(&R::ServicePrevisionnel, ComparaisonCardinaux)
      .Segment(&R::RelationMatiereMEF, ComparaisonCardinaux);
  t.Index(IndexRelationService, false)
      .Segment(&R::RelationMatiereMEF, ComparaisonCardinaux)
      .Segment(&R::ServicePrevisionnel, ComparaisonCardinaux);
  t.Modificateur(ChampRelationMatiereMEF, &R::RelationMatiereMEF,
                 TOptionsModificateur{.Mot = "RELATIONMATIEREMEF"});
  t.Decrire(3, "ServicePrevisionnel", &R::ServicePrevisionnel)
      .Decrire(4, "RelationMatiereMEF", &R::RelationMatiereMEF);
  t.D.VerifierTable = &VerifierTable;
  // A service stands for relations of the formations its class follows: a
  // change to a relation of another formation is refused (the check would
  // delete the link).
  t.D.Invariant = [](const void* article) {
    const R& r = *static_cast<const R*>(article);
    const std::uint32_t classe = SP::Unite().Valeur(r.ServicePrevisionnel, &TServicePrevisionnel::Classe);
    // A service of no class or of the default class may stand for a relation of any formation, as
    // VerifierFormationsDesClasses also leaves the default class aside.
    if (classe == 0 || classe == WinClasse::Unite().NumeroParDefaut()) return true;
    const std::uint32_t mef = RM::Unite().Valeur(r.RelationMatiereMEF, &TRelationMatiereMEF::MEF);
    return WinRelationClasseMEF::ExisteRelationClasseMEF(classe, mef);
  };
  return std::move(t).Description();
}

}  // namespace

// The description is built once, on the first call, and the same object is returned afterwards.
TTableDe<TRelationServiceMatiereMEF>& Unite() {
  static TTableDe<TRelationServiceMatiereMEF> unite(Description());
  return unite;
}

// The test is also a move: a pair that is found becomes the current link, so a caller that needs
// its own position must keep it.
bool ExisteRelationServiceMatiereMEF(std::uint32_t service, std::uint32_t relation) {
  return Unite().AllerALaCle(IndexServiceRelation, [&](R& r) {
    r.ServicePrevisionnel = service;
    r.RelationMatiereMEF = relation;
  });
}

bool CreerRelationServiceMatiereMEF(std::uint32_t service, std::uint32_t relation) {
  // Both ends are checked before the record is created, so a link never starts out naming a
  // missing service or relation.
  if (!SP::ExisteServicePrevisionnel(service) || !RM::Unite().Existe(relation)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.ServicePrevisionnel = service;
    r.RelationMatiereMEF = relation;
  });
}

bool ParcourirServicesDeLaRelationMatiereMEF(std::uint32_t relation,
                                             const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexRelationService, &R::RelationMatiereMEF, relation, SP::Unite(),
                                &R::ServicePrevisionnel, action);
}

bool ParcourirRelationsMatiereMEFDuService(std::uint32_t service,
                                           const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexServiceRelation, &R::ServicePrevisionnel, service, RM::Unite(),
                                &R::RelationMatiereMEF, action);
}

bool ParcourirRelationsMatiereMEFDuServiceCourant(const std::function<bool()>& action) {
  return ParcourirRelationsMatiereMEFDuService(SP::Unite().NumeroCourant(), action);
}

bool ParcourirServicesDeLaRelationMatiereMEFCourante(const std::function<bool()>& action) {
  return ParcourirServicesDeLaRelationMatiereMEF(RM::Unite().NumeroCourant(), action);
}

// The action runs only if the relation's formation can be made current; otherwise the link is
// passed over and the walk goes on.
bool ParcourirRelationsEtMEFDuService(std::uint32_t service, const std::function<bool()>& action) {
  TGardePosition garde(WinMEF::Unite());
  return ParcourirRelationsMatiereMEFDuService(service, [&] {
    return WinMEF::Unite().AllerA(RM::Unite().Tampon()->MEF) && action();
  });
}

bool ParcourirRelationsService(const std::function<bool()>& action) {
  return ParcourirRelationsEtMEFDuService(SP::Unite().NumeroCourant(), action);
}

bool VerifierTable(bool corriger, bool signaler) {
  bool tous = true;
  // The action answers false even on a fault, so the walk reaches the last link.
  Unite().Parcourir(0, [&] {
    if (!Unite().VerifierCourant(corriger, signaler)) tous = false;
    return false;
  });
  // The formation check stands on the left of the && so that it runs even when the first pass has
  // found a fault.
  return VerifierFormationsDesClasses(corriger) && tous;
}

bool LierServiceCourantAuxRelationsMatiereMEF(std::uint32_t mef, bool avecDurees) {
  const std::uint32_t service = SP::Unite().NumeroCourant();
  TServicePrevisionnel s{};
  // The values are copied because the walks below make other services current and change the
  // buffer.
  if (!SP::Unite().CopierArticle(service, &s)) return false;
  // The first function gives the key to start from, the second tells where the run of equal keys
  // ends; both must name the same three fields.
  const std::vector<std::uint32_t> relations = RM::Unite().NumerosDeLaCle(
      RM::IndexMEFMatiereModalite,
      [&](TRelationMatiereMEF& r) {
        r.MEF = mef;
        r.Matiere = s.Matiere;
        r.ModaliteDElection = s.ModaliteDElection;
      },
      [&](const TRelationMatiereMEF& r) {
        return r.MEF == mef && r.Matiere == s.Matiere && r.ModaliteDElection == s.ModaliteDElection;
      });
  for (const std::uint32_t n : relations) {
    // The forecast operations' test: a leaf of the service's values (a
    // mother with daughters stands for no service).
    bool compatible = false;
    {
      // The guard gives the relations back their position after the test, which needs both the
      // relation and the service current.
      TGardePosition garde(RM::Unite());
      std::uint32_t pris = 0;
      compatible = RM::Unite().AllerA(n) && SP::Unite().AllerA(service) &&
                   WinServicePrev::EstServiceCompatibleAvecRelationMatiereMEFCourante(avecDurees,
                                                                                      pris);
    }
    // The guard does not cover the services, so the service is made current again here, whatever
    // the test did.
    SP::Unite().AllerA(service);
    if (!compatible) continue;
    // The walk makes each linked service current and stops at the first one of the same class.
    // With relations 12 and 15 both compatible and 12 already held in the class, 15 is the one
    // linked.
    const bool prise = ParcourirServicesDeLaRelationMatiereMEF(
        n, [&] { return SP::EstServiceDeLaClasse(s.Classe); });
    // One link at most is made per call, and the answer is that of the creation; a formation with
    // no free compatible relation gives false.
    if (!prise) return CreerRelationServiceMatiereMEF(service, n);
  }
  return false;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationServiceMatiereMEF

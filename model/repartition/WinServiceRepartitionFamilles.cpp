/*
 * Moves distribution services between families by rewriting head records, child records and the
 * links between them, and lists the courses, classes and subjects of a family.
 * RattacherServiceCourant does the work: it checks the request, grows or creates the target head
 * through PreparerCible, drops the former link, writes the moved record and hands it to
 * FusionnerServiceIdentique. RattacherServiceCourantA and DetacherServiceCourant are thin wrappers
 * over it. The public functions start from the table's current record, which the steps inside keep
 * moving, so the code holds on to record numbers and copies instead.
 */
#include "model/repartition/WinServiceRepartitionFamilles.h"

#include <algorithm>
#include <set>

#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/services/WinRelationServicesRepartition.h"
#include "model/repartition/WinServiceRepartitionConstruction.h"
#include "model/relations/WinServiceRepartition.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinServiceRepartition {

namespace {

namespace RK = WinRelationServiceRepartCours;
namespace RC = WinRelationServiceRepartClasse;
namespace RF = WinRelationServicesRepartition;

// A service's record written back in place and told to the base file.
bool Ecrire(std::uint32_t service, const TServiceRepartition& valeurs) {
  if (!Unite().AllerA(service)) return false;
  // The values may be a copy of another record, as when PreparerCible fills a new head from the
  // old one, so the target's own Position is saved here and put back after the assignment.
  const std::int32_t position = Unite().Tampon()->Position;
  *Unite().Tampon() = valeurs;
  Unite().Tampon()->Position = position;
  if (!Xi::Modifier(Unite().Handle())) return false;
  if (TNetXi* t = Unite().TableXi()) t->EcrireModification(1, position);
  return true;
}

TServiceRepartition Lire(std::uint32_t service) {
  TServiceRepartition s{};
  Unite().CopierArticle(service, &s);
  return s;
}

void EffacerProfesseurs(TServiceRepartition& s) {
  s.Professeur = 0;
  s.ProfInitial = 0;
  s.IndiceProfInitial = 0;
}

std::vector<std::uint32_t> Fils(std::uint32_t service) {
  std::vector<std::uint32_t> fils;
  RF::ParcourirFilsDuService(service, [&] {
    fils.push_back(Unite().NumeroCourant());
    return false;
  });
  return fils;
}

// The head of a target's family, made ready to take `k` services of `d`
// hundredths: a head with children grows; a standalone service becomes the
// child of a new head that copies it. 0 when the store refused.
std::uint32_t PreparerCible(std::uint32_t pere, std::uint32_t k, std::int32_t d) {
  const std::uint32_t h = RF::PereDuService(pere);
  TServiceRepartition tete = Lire(h);
  if (tete.EstPere && tete.NombreDeFils > 0) {
    tete.NombreDeFils += k;
    tete.DureeService += d;
    return Ecrire(h, tete) ? h : 0;
  }
  // Example: a standalone service of 300 receiving one service of 200 gets a new head with 2
  // children and a duration of 500, and becomes the first of those children itself.
  if (!CreerServiceRepartition(true, 0, 0)) return 0;
  const std::uint32_t n = Unite().NumeroCourant();
  TServiceRepartition copie = tete;
  copie.Ident = Unite().Tampon()->Ident;
  copie.EstPere = true;
  copie.ServicePere = n;
  copie.NombreDeFils = k + 1;
  copie.Matiere = 0;
  copie.DureeService = tete.DureeService + d;
  if (!Ecrire(n, copie) || !RF::CreerRelation(n, h)) return 0;
  // Read again after CreerRelation instead of reusing the earlier copy, so that anything the call
  // wrote to the record is kept. The teachers now stand on the new head, hence their removal from
  // the child.
  TServiceRepartition enfant = Lire(h);
  EffacerProfesseurs(enfant);
  Ecrire(h, enfant);
  return n;
}

}  // namespace

bool RattacherServiceCourant(std::uint32_t lien, std::uint32_t pere, bool effacerProfesseurs,
                             std::uint32_t& perePrecedent) {
  const std::uint32_t s = Unite().NumeroCourant();
  if (s == 0 || !Unite().AllerA(s)) return false;
  const TServiceRepartition service = *Unite().Tampon();
  const std::uint32_t parent = RF::PereDuService(s);
  perePrecedent = parent;
  const bool teteAvecFils = service.EstPere && service.NombreDeFils > 0;
  if (teteAvecFils) lien = 0;
  // Refuses a service put under itself or under the parent it already has. This runs after
  // perePrecedent is set, so the caller learns the parent even on these refusals.
  if (pere == s || (pere != 0 && parent == pere && parent != s)) return false;
  if (pere != 0 && !ExisteServiceRepartition(pere)) return false;
  if (service.EstPere && pere == 0 && lien == 0) return false;
  // A head whose children would take the target's family in as one of its
  // own is left as it is.
  if (pere != 0 && RF::PereDuService(pere) == s) return false;

  std::int32_t d = service.DureeService;
  if (lien != 0) {
    TRelationServiceRepartCours l{};
    if (!RK::Unite().CopierArticle(lien, &l) || l.ServiceRepart != s) return false;
    // Only the link's share moves. With a service of 400 and a link of 150, the target grows by
    // 150; a link of 400 covers everything, so the service itself moves and no split is made.
    d = l.DureeCours;
    if (d >= service.DureeService) {
      // A childless head detached through a link that covers it is already in the wanted state: at
      // most its teachers are cleared, and the call still succeeds.
      if (service.EstPere && pere == 0) {
        if (effacerProfesseurs) {
          TServiceRepartition x = service;
          EffacerProfesseurs(x);
          Ecrire(s, x);
        }
        Unite().AllerA(s);
        return true;
      }
      // The link stands for the whole service.
      lien = 0;
      d = service.DureeService;
    }
  }
  const std::uint32_t k = teteAvecFils ? service.NombreDeFils : 1;

  // The target's side.
  std::uint32_t cible = 0;
  // A head with children skips this step because the recursive call made for each child prepares
  // the target itself; doing it here too would count the durations twice.
  if (pere != 0 && !teteAvecFils) {
    cible = PreparerCible(pere, k, d);
    if (cible == 0) return false;
    TServiceRepartition c = Lire(cible);
    if (effacerProfesseurs && service.ProfInitial != 0 && service.ProfInitial != c.ProfInitial) {
      c.ProfInitial = 0;
      c.IndiceProfInitial = 0;
    }
    // A locked target keeps its state and teacher whatever arrives.
    if (c.EtatService != VerrouilleRepart) {
      if (service.EstPere && lien == 0 && service.EtatService == VerrouilleRepart) {
        c.EtatService = VerrouilleRepart;
        c.Professeur = service.Professeur;
      } else if (effacerProfesseurs) {
        c.Professeur = 0;
      }
    }
    Ecrire(cible, c);
  }

  // A head with children: each child leaves it and goes its way alone.
  if (teteAvecFils) {
    const std::vector<std::uint32_t> fils = Fils(s);
    for (std::uint32_t f : fils) Liens.Supprimer(s, f);
    for (std::uint32_t f : fils) {
      if (!Unite().AllerA(f)) continue;
      std::uint32_t precedent = 0;
      if (pere != 0) {
        RattacherServiceCourant(0, pere, effacerProfesseurs, precedent);
      } else {
        TServiceRepartition x = Lire(f);
        x.EstPere = true;
        x.ServicePere = f;
        x.NombreDeFils = 0;
        if (effacerProfesseurs) EffacerProfesseurs(x);
        Ecrire(f, x);
      }
    }
    DetruireServiceRepartition(s);
    // Merging waits until all the children have been moved and the old head is gone. AllerA is
    // tested again because a child's number may no longer exist after an earlier merge.
    if (pere != 0)
      for (std::uint32_t f : fils)
        if (Unite().AllerA(f)) FusionnerServiceIdentique();
    // The head is looked up again: a target that was standalone has received a new head during the
    // moves.
    const std::uint32_t courant = pere != 0 ? RF::PereDuService(pere) : (fils.empty() ? 0 : fils.front());
    if (courant != 0) Unite().AllerA(courant);
    return true;
  }

  // The service that moves: a new head holding the link, or the service.
  std::uint32_t m = s;
  if (lien != 0) {
    m = DetacherRelation(lien);
    if (m == 0) return false;
  }
  // Only a child moving whole leaves a parent. When a link was split off, m is a new service and
  // the original stays where it was.
  const std::uint32_t op = (m == s && !service.EstPere) ? parent : 0;
  TServiceRepartition ancienPere{};
  if (op != 0) {
    // The link to the former parent goes first, so that the service has one
    // parent at most; a parent left with no child goes too.
    ancienPere = Lire(op);
    // Taken from the copy before the link goes. The copy also outlives the parent's record, and
    // its state and teacher are used further down.
    const bool seul = ancienPere.NombreDeFils <= 1;
    Liens.Supprimer(op, m);
    if (seul) DetruireServiceRepartition(op);
  }
  TServiceRepartition x = Lire(m);
  if (cible != 0) {
    RF::CreerRelation(cible, m);
    x = Lire(m);
    EffacerProfesseurs(x);
    x.NombreDeFils = 0;
    x.EstPere = false;
    x.ServicePere = cible;
  } else {
    x.EstPere = true;
    x.ServicePere = m;
    x.NombreDeFils = 0;
    if (effacerProfesseurs) EffacerProfesseurs(x);
    // Comes after the clearing on purpose: a detached child ends with its former parent's
    // Professeur even when effacerProfesseurs is set, while its ProfInitial stays cleared.
    if (op != 0) {
      x.EtatService = ancienPere.EtatService;
      x.Professeur = ancienPere.Professeur;
    }
  }
  Ecrire(m, x);
  // The target is made current last, since the merge works on the moved service and may leave
  // another record current.
  if (cible != 0) {
    Unite().AllerA(m);
    FusionnerServiceIdentique();
    Unite().AllerA(cible);
  } else {
    Unite().AllerA(m);
  }
  return true;
}

// On a refusal pere keeps its value. Example: if pere is standalone service 12 and the call
// creates head 40, pere becomes 40 and the next service can be put directly under it.
bool RattacherServiceCourantA(std::uint32_t lien, std::uint32_t& pere, bool effacerProfesseurs) {
  std::uint32_t precedent = 0;
  const bool fait = RattacherServiceCourant(lien, pere, effacerProfesseurs, precedent);
  if (fait) pere = Unite().NumeroCourant();
  return fait;
}

bool DetacherServiceCourant(std::uint32_t lien, std::uint32_t& perePrecedent) {
  return RattacherServiceCourant(lien, 0, false, perePrecedent);
}

namespace {

// The current service, or its children for a head with children.
std::vector<std::uint32_t> Feuilles() {
  const std::uint32_t s = Unite().NumeroCourant();
  std::vector<std::uint32_t> f = Fils(s);
  if (f.empty()) f.push_back(s);
  return f;
}

}  // namespace

// The walks change the current record, so the guard restores it on return. The set drops a course
// shared by several children and gives the ascending order.
std::vector<std::uint32_t> CoursDuServiceCourant() {
  TGardePosition garde(Unite());
  std::set<std::uint32_t> cours;
  for (std::uint32_t f : Feuilles())
    RK::ParcourirRelationsDuService(f, [&] {
      cours.insert(RK::Unite().Tampon()->Cours);
      return false;
    });
  return {cours.begin(), cours.end()};
}

std::vector<std::uint32_t> ClassesDuServiceCourant() {
  TGardePosition garde(Unite());
  std::set<std::uint32_t> classes;
  for (std::uint32_t f : Feuilles())
    for (std::uint32_t c : RC::ClassesDuService(f)) classes.insert(c);
  return {classes.begin(), classes.end()};
}

// Subjects are read from the children because a head created by PreparerCible carries Matiere 0.
std::vector<std::uint32_t> MatieresDuServiceCourant() {
  TGardePosition garde(Unite());
  std::set<std::uint32_t> matieres;
  for (std::uint32_t f : Feuilles()) matieres.insert(Lire(f).Matiere);
  return {matieres.begin(), matieres.end()};
}

}  // namespace zem::WinServiceRepartition

/*
 * Keeps the links between courses and GEP services as a table of pairs, with one index to search
 * from each side. The description of fields, indexes and file layouts is built when Unite is first
 * called, and the table lives behind that function. A link is created once both its ends are
 * found, and a walk makes the record at the far end current while its action runs. Initialiser
 * also fills two hooks, one in WinAffDomaine and one in WinCours, through which a copied course
 * receives its source's links and a course can be asked for its group name.
 */
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"

#include <utility>
#include <vector>

#include "exchange/gep/tables/WinServiceGEP.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinGroupeGEP.h"

namespace zem::WinRelationCoursServiceGEP {

namespace {

using R = TRelationCoursServiceGEP;

// A course made of a group service names the group on its single teacher's
// link: once the link to the service goes, that name says nothing more and
// is cleared (two teachers keep theirs, as they were given by hand).
void EffacerNomGroupeDuProfesseurUnique(std::uint32_t lien) {
  // Both ends are read through the link's number, so this does not depend on which link is
  // current, but the record must still be readable when the routine runs.
  R r{};
  r.Cours = Unite().Valeur(lien, &R::Cours);
  r.ServiceGEP = Unite().Valeur(lien, &R::ServiceGEP);
  TTableDe<TServiceGEP>& services = WinServiceGEP::Unite();
  TTableDe<TCours>& cours = WinCours::Unite();
  TTableDe<TRelationCoursRessource>& liens = WinRelationCoursRessource::Unite();
  // The moves below change the current service, course and resource link; the guards put them back
  // at whichever return is taken.
  TGardePosition gardeServices(services);
  TGardePosition gardeCours(cours);
  TGardePosition gardeLiens(liens);
  // Without TypeGroupe the service's GroupeGEP is the Ident of a division, so there is no group
  // name to compare.
  if (!services.AllerA(r.ServiceGEP) || !services.Tampon()->TypeGroupe) return;
  const std::string groupe = WinGroupeGEP::NomGroupeGEP(services.Tampon()->GroupeGEP);
  if (!cours.AllerA(r.Cours) || cours.Tampon()->StatutCours != 0 || cours.Tampon()->Parente == 2)
    return;
  // The count works on the current course, so it has to follow the move above. A count of 2
  // returns here; a count of 0 passes and is stopped by the next test, which finds no first
  // resource.
  if (WinRelationCoursRessource::NombreRessourcesDeGenreCoursCourant(0, WinDomaine::AnneeComplete) > 1) return;
  if (!WinRelationCoursRessource::AllerALaNiemeRessourceDuCours(0, r.Cours, 1, WinDomaine::AnneeComplete))
    return;
  // Only an exact match is cleared: with a group named "3A", a link named "3A" is emptied and one
  // named "3A bis" is kept.
  if (liens.Tampon()->NomGroupe.vue() == groupe)
    WinRelationCoursRessource::ModifierNomGroupeRelationCourante("");
}

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONCOURSSERVICEGEP", CodeTable, "RelationCoursServiceGEP",
                    "RelationCoursServiceGEP", "la relationCoursServiceGEP");
  t.TableGEP();
  // A link has nothing to fall back on: a wrong one is deleted, and so are
  // the links of a course or a service that goes.
  t.Reference(&R::Cours, "NumeroCoursZem", "COURS",
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {18}});
  t.Reference(&R::ServiceGEP, "NumeroServiceGEP", "SERVICEGEP",
              {.Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinServiceGEP::DecrireTypeGroupe,
                                     WinServiceGEP::DecrireMatricule,
                                     WinServiceGEP::DecrireMatiereGEP,
                                     WinServiceGEP::DecrireProfesseurGEP,
                                     WinServiceGEP::DecrireGroupeGEP}});
  t.Disposition(TailleFichier).Champ(&R::Ident, 0).Champ(&R::Cours, 4).Champ(&R::ServiceGEP, 8);
  // The old values are places and not Idents, so they go through Correspondance where the layout
  // above uses Champ. Ident has no entry because the old record holds none.
  t.DispositionAncienFormat(8, AvantVersion(10))
      .Correspondance(&R::Cours, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::ServiceGEP, 4, TCopieAbsente::Refuser);
  // Uniqueness refuses a second link for the same pair. The second index holds the same pairs
  // turned round, so it need not check them again; it lets the links of one service be found by
  // its leading field.
  t.Index(IndexCours, true)
      .Segment(&R::Cours, Comparai::ComparaisonCardinaux)
      .Segment(&R::ServiceGEP, Comparai::ComparaisonCardinaux);
  t.Index(IndexService, false)
      .Segment(&R::ServiceGEP, Comparai::ComparaisonCardinaux)
      .Segment(&R::Cours, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireCours, "Cours", &R::Cours).Decrire(DecrireServiceGEP, "ServiceGEP", &R::ServiceGEP);
  t.Cascade(&EffacerNomGroupeDuProfesseurUnique);
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationCoursServiceGEP>& Unite() {
  // Built at the first call, so the table does not depend on the order in which the static objects
  // of the program are constructed.
  static TTableDe<TRelationCoursServiceGEP> unite(Description());
  return unite;
}

bool AllerALaRelationCoursServiceGEP(std::uint32_t cours, std::uint32_t serviceGEP) {
  return Unite().AllerALaCle(IndexCours, [&](R& r) {
    r.Cours = cours;
    r.ServiceGEP = serviceGEP;
  });
}

bool CreerRelationCoursServiceGEP(std::uint32_t cours, std::uint32_t serviceGEP) {
  // This tests the two ends only. A pair that is already linked passes it and is refused by the
  // unique index.
  if (!WinCours::Unite().Existe(cours) || !WinServiceGEP::ExisteServiceGEP(serviceGEP)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Cours = cours;
    r.ServiceGEP = serviceGEP;
  });
}

bool ParcourirCoursDeServiceGEP(std::uint32_t serviceGEP, const std::function<bool()>& action) {
  // The index must be the one that starts with the field being searched; the last field passed
  // names the record to make current in the courses.
  return Unite().ParcourirLiens(IndexService, &R::ServiceGEP, serviceGEP, WinCours::Unite(),
                                &R::Cours, action);
}

bool ParcourirCoursDeServiceGEPCourant(const std::function<bool()>& action) {
  return ParcourirCoursDeServiceGEP(WinServiceGEP::Unite().NumeroCourant(), action);
}

bool ParcourirServicesGEPDeCours(std::uint32_t cours, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexCours, &R::Cours, cours, WinServiceGEP::Unite(),
                                &R::ServiceGEP, action);
}

bool ParcourirServicesGEPDeCoursCourant(const std::function<bool()>& action) {
  return ParcourirServicesGEPDeCours(WinCours::Unite().NumeroCourant(), action);
}

std::string NomGroupeGEPDeCours(std::uint32_t cours) {
  if (!Unite().Handle() || !WinServiceGEP::Unite().Handle() || !WinGroupeGEP::Unite().Handle())
    return std::string();
  // The first lambda fills the key to look for, the second says which links still belong to the
  // course and so bounds the list.
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(
      IndexCours, [&](R& r) { r.Cours = cours; }, [&](const R& r) { return r.Cours == cours; });
  if (liens.empty()) return std::string();
  // From here on the values are read by number, without moving to a record, which is how the
  // positions stay put.
  const std::uint32_t service = Unite().Valeur(liens.front(), &R::ServiceGEP);
  if (!WinServiceGEP::TypeGroupeServiceGEP(service)) return std::string();
  return WinGroupeGEP::NomGroupeGEP(WinServiceGEP::GroupeGEPServiceGEP(service));
}

void CopierServicesGEPDuCours(std::uint32_t source) {
  const std::uint32_t copie = WinCours::Unite().NumeroCourant();
  // The copy must already be the current course. Without one, or when it is the source itself,
  // there is nothing to link.
  if (copie == 0 || copie == source || !Unite().Handle()) return;
  // The numbers are gathered before the loop because creating links adds entries to the index
  // being read.
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(
      IndexCours, [&](R& r) { r.Cours = source; }, [&](const R& r) { return r.Cours == source; });
  for (const std::uint32_t n : liens)
    CreerRelationCoursServiceGEP(copie, Unite().Valeur(n, &R::ServiceGEP));
}

bool SupprimerRelationCouranteParAction() {
  SupprimerRelationCoursServiceGEPCourante(false);
  return false;
}

void Initialiser() {
  Unite().Reinitialiser();
  WinAffDomaine::Services.CopierServicesGEP = &CopierServicesGEPDuCours;
  WinCours::Services.NomGroupeServicesGEP = []() -> std::optional<std::string> {
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    // The action answers true at the first service, so this walk is only a test that one exists.
    // No service gives nullopt; a service not given to a group gives an empty string, and callers
    // can tell the two apart.
    if (!Unite().Handle() || !ParcourirServicesGEPDeCours(cours, [] { return true; })) return std::nullopt;
    return NomGroupeGEPDeCours(cours);
  };
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationCoursServiceGEP

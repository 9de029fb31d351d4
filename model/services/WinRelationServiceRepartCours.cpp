/*
 * Links distribution services to courses; a link carries the duration, teacher and weeks of the
 * course's part in the service. The duration of a service has to follow that of its links, so
 * ModifierDureeCoursRelationCourante, DeplacerRelationCouranteVersService and
 * DetacherDuCoursSupprime adjust both sides. CreerRelation, SupprimerRelation and
 * ModifierServiceRelationCourante act on the link without adjusting the service, which is left to
 * their caller. Functions named for the current relation work on the record in the table's buffer,
 * so the link must be made current first.
 */
#include "model/services/WinRelationServiceRepartCours.h"

#include <utility>

#include "model/services/IdentsSauves.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinProfesseur.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinRelationServiceRepartCours {

namespace {

using R = TRelationServiceRepartCours;
namespace SR = WinServiceRepartition;

TIdentsSauves identsSauves;

R& Courante() { return *Unite().Tampon(); }

// No teacher, or a teacher other than the default one.
bool ProfesseurAdmis(std::uint32_t professeur) {
  // 0 stands for a link without a teacher and is accepted before any lookup in the teacher table.
  return professeur == 0 || (WinProfesseur::ExisteProfesseur(professeur) &&
                             professeur != WinProfesseur::NumeroProfesseurParDefaut());
}

// A service's duration changed by `ecart` (its parent following); position kept.
bool AjouterAuService(std::uint32_t service, std::int32_t ecart) {
  // With no change to make, the service is not even looked up, so the answer is true whatever its
  // number.
  if (ecart == 0) return true;
  // The duration is changed through a routine that acts on the current service, so the service is
  // made current for the call and the guard restores the earlier one.
  TGardePosition garde(SR::Unite());
  if (!SR::Unite().AllerA(service)) return false;
  return SR::ModifierDureeServiceServiceRepartitionCourant(
      SR::Unite().Tampon()->DureeService + ecart);
}

// A link of a file before version 12 carries its course over the course's
// potential weeks.
void SemainesDuCours(const void*, void* article, std::int32_t, std::int32_t mode) {
  // Acts for mode 0 and a record just inserted; in other cases the link is left alone.
  if (mode != 0 || Xi::Statut != Xi::StatutInsere) return;
  R& r = *static_cast<R*>(article);
  TCours cours{};
  // When the course cannot be read, the link keeps the full set of weeks given to it at decoding.
  if (!WinCours::Unite().CopierArticle(r.Cours, &cours)) return;
  r.DomaineRelation = cours.DomainePotentiel;
  Xi::Modifier(Unite().Handle());
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationServiceRepartCours",
                    "RelationServiceRepartCours", "la relationServiceRepartCours");
  // These are the fields that the Modifier calls below can change. The teacher carries a test of
  // its own, so a changed teacher obeys the same rule as one given at creation.
  t.Modificateur(ChampDureeCours, &R::DureeCours)
      .Modificateur(ChampProfesseur, &R::Professeur,
                    {.Admettre = [](const void*, const void* v) {
                       return ProfesseurAdmis(*static_cast<const std::uint32_t*>(v));
                     }})
      .Modificateur(ChampServiceRepart, &R::ServiceRepart)
      .Modificateur(ChampDomaineRelation, &R::DomaineRelation);
  t.Reference(&R::ServiceRepart, "NumeroService", SR::NomTable,
              {.Suppression = TSuppression::Supprimer});
  // Deleting a course cannot simply drop the link, because the duration of the service must be
  // reduced too; the routine does both.
  t.Reference(&R::Cours, "NumeroCours", WinCours::NomTable,
              {.Suppression = TSuppression::Routine, .Routine = &DetacherDuCoursSupprime});
  // The teacher is optional, so deleting him empties the field and the link stays.
  t.Reference(&R::Professeur, "NumeroProfDuCours", "PROFESSEUR",
              {.PeutEtreVide = true,
               .SansParDefaut = true,
               .Champ = ChampProfesseur,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::ServiceRepart, 4)
      .Champ(&R::Cours, 8)
      .Champ(&R::DureeCours, 12)
      .Champ(&R::Professeur, 16)
      .Champ(&R::IndiceProfDuCours, 20)
      .Champ(&R::DomaineRelation, 24)
      .Zeros(31, 1);
  t.Disposition(TailleFichierAvant12, AvantVersion(12))
      .Champ(&R::Ident, 0)
      .Champ(&R::ServiceRepart, 4)
      .Champ(&R::Cours, 8)
      .Champ(&R::DureeCours, 12)
      .Champ(&R::Professeur, 16)
      .Champ(&R::IndiceProfDuCours, 20)
      .ApresDecodage([](const std::uint8_t*, R& r) {
        // A provisional value: the course record is needed for the real weeks, and SemainesDuCours
        // copies them once the link is inserted.
        r.DomaineRelation = TypeDomaineHebdomadaire::Plein();
        return true;
      });
  t.DispositionCourante().ApresLectureArticle = &SemainesDuCours;
  // Old-format files before version 10: places in the old file; the teacher
  // is a record of the old resource table, none when it has no copy or is
  // the default teacher; no weeks.
  t.DispositionAncienFormat(20, AvantVersion(10))
      .Correspondance(&R::ServiceRepart, 0, TCopieAbsente::Refuser)
      .Correspondance(&R::Cours, 4, TCopieAbsente::Refuser)
      .Champ(&R::DureeCours, 8)
      .Constante(&R::Professeur, 0)
      .Champ(&R::IndiceProfDuCours, 16)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
        const std::uint32_t rang = OctetsFichier::Lire32(f + 12);
        r.Professeur = rang && trouver ? trouver(rang) : 0;
        if (r.Professeur == WinProfesseur::NumeroProfesseurParDefaut()) r.Professeur = 0;
        return true;
      });
  // Unique, so a service has at most one link to a course. This is why
  // DeplacerRelationCouranteVersService has to merge when the target service already has the
  // course.
  t.Index(IndexServiceCours, true)
      .Segment(&R::ServiceRepart, Comparai::ComparaisonCardinaux)
      .Segment(&R::Cours, Comparai::ComparaisonCardinaux);
  t.Index(IndexCoursService, false)
      .Segment(&R::Cours, Comparai::ComparaisonCardinaux)
      .Segment(&R::ServiceRepart, Comparai::ComparaisonCardinaux);
  t.Index(IndexCoursProfesseur, false)
      .Segment(&R::Cours, Comparai::ComparaisonCardinaux)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::IndiceProfDuCours, Comparai::ComparaisonCardinaux)
      .Segment(&R::ServiceRepart, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "ServiceRepart", &R::ServiceRepart)
      .Decrire(4, "Cours", &R::Cours)
      .Decrire(5, "DureeCours", &R::DureeCours)
      .Decrire(6, "Professeur", &R::Professeur)
      .Decrire(7, "IndiceProfDuCours", &R::IndiceProfDuCours);
  t.D.ChampsLibelle = {0};
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationServiceRepartCours>& Unite() {
  static TTableDe<TRelationServiceRepartCours> unite(Description());
  return unite;
}

bool CreerRelation(std::uint32_t service, std::uint32_t cours, std::int32_t dureeCours,
                   std::uint32_t professeur, std::int32_t indiceProfDuCours,
                   const TypeDomaineHebdomadaire& semaines) {
  if (!SR::ExisteServiceRepartition(service) || !WinCours::ExisteCours(cours) ||
      !ProfesseurAdmis(professeur))
    return false;
  // The duration goes into the link alone; the duration of the service is not raised here.
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.ServiceRepart = service;
    r.Cours = cours;
    r.DureeCours = dureeCours;
    r.Professeur = professeur;
    r.IndiceProfDuCours = indiceProfDuCours;
    r.DomaineRelation = semaines;
  });
}

bool AllerALaRelation(std::uint32_t service, std::uint32_t cours) {
  return Unite().AllerALaCle(IndexServiceCours, [&](R& r) {
    r.ServiceRepart = service;
    r.Cours = cours;
  });
}

bool SupprimerRelation(std::uint32_t numero) {
  TGardePosition garde(Unite());
  return Unite().Supprimer(numero, false);
}

bool ModifierDureeCoursRelationCourante(std::int32_t duree) {
  // Read before the change, since Modifier replaces the value in the buffer. Going from 60 to 90
  // adds 30 to the service, and going from 90 to 60 takes 30 away.
  const std::int32_t avant = Courante().DureeCours;
  if (!Unite().Modifier(ChampDureeCours, duree)) return false;
  return AjouterAuService(Courante().ServiceRepart, duree - avant);
}

bool ModifierProfesseurRelationCourante(std::uint32_t professeur) {
  return Unite().Modifier(ChampProfesseur, professeur);
}

// Changes the service number alone. DeplacerRelationCouranteVersService calls it between the two
// duration changes.
bool ModifierServiceRelationCourante(std::uint32_t service) {
  return Unite().Modifier(ChampServiceRepart, service);
}

bool ModifierDomaineRelationCourante(const TypeDomaineHebdomadaire& semaines) {
  return Unite().Modifier(ChampDomaineRelation, semaines);
}

bool ParcourirServicesDuCours(std::uint32_t cours, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexCoursService, &R::Cours, cours, SR::Unite(),
                                &R::ServiceRepart, action);
}

bool ParcourirCoursDuService(std::uint32_t service, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexServiceCours, &R::ServiceRepart, service,
                                WinCours::Unite(), &R::Cours, action);
}

bool ParcourirCoursDuServiceCourant(const std::function<bool()>& action) {
  return ParcourirCoursDuService(SR::Unite().NumeroCourant(), action);
}

// Makes the links current without moving to their courses, unlike ParcourirCoursDuService, for
// actions that need the link data alone.
bool ParcourirRelationsDuService(std::uint32_t service, const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexServiceCours, [&](R& r) { r.ServiceRepart = service; },
      [&](const R& r) { return r.ServiceRepart == service; }, action);
}

bool ParcourirRelationsDuProfesseur(std::uint32_t professeur,
                                    const std::function<bool()>& action) {
  // No index starts with the teacher, so the whole table is walked and filtered. Teacher 0 selects
  // the links that have none.
  return Unite().Parcourir(0, action, [&] { return Courante().Professeur == professeur; });
}

// The index allows one link per service and course, so the number of links is the number of
// courses.
std::uint32_t NombreDeCoursDuService(std::uint32_t service) {
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexServiceCours, [&](R& r) { r.ServiceRepart = service; },
              [&](const R& r) { return r.ServiceRepart == service; })
          .size());
}

bool DeplacerRelationCouranteVersService(std::uint32_t service, std::uint32_t& numero) {
  const std::uint32_t l = Unite().NumeroCourant();
  // Set at once to the link's own number, which stays the answer on a plain move or a refusal; a
  // merge replaces it with the surviving link.
  numero = l;
  if (l == 0) return false;
  // A copy is needed because the searches and changes below replace what the buffer holds.
  const R lien = Courante();
  if (lien.ServiceRepart == service) return true;
  TGardePosition gardeServices(SR::Unite());
  if (AllerALaRelation(service, lien.Cours)) {
    const std::uint32_t m = Unite().NumeroCourant();
    // The product holds the weeks common to both links. Weeks 1, 2 against weeks 2, 3 share week
    // 2, so the merge is refused and the original link is made current again; weeks 1, 2 against
    // 3, 4 can be merged.
    if (!(Courante().DomaineRelation * lien.DomaineRelation).Vide()) {
      Unite().AllerA(l);
      return false;
    }
    // The target link takes the weeks and the duration of both. A link of 60 merged into one of 30
    // makes 90, and the duration change itself adds the 60 to the target service.
    if (!ModifierDomaineRelationCourante(Courante().DomaineRelation + lien.DomaineRelation) ||
        !ModifierDureeCoursRelationCourante(Courante().DureeCours + lien.DureeCours)) {
      Unite().AllerA(l);
      return false;
    }
    numero = m;
    // The old service gives up its share before the old link is deleted, and if that fails the
    // link is not deleted. The surviving link is then made current in both cases.
    const bool ok =
        AjouterAuService(lien.ServiceRepart, -lien.DureeCours) && Unite().Supprimer(l, false);
    Unite().AllerA(m);
    return ok;
  }
  // The failed search may have moved the table, so the link is made current again before its
  // service is changed. A link of 60 takes 60 from the old service, changes owner, then adds 60 to
  // the new one; a step that fails stops the next.
  Unite().AllerA(l);
  return AjouterAuService(lien.ServiceRepart, -lien.DureeCours) &&
         ModifierServiceRelationCourante(service) && AjouterAuService(service, lien.DureeCours);
}

// Expects the link of the deleted course to be current. It copies the link first, since its number
// and duration are needed after other records have been touched.
void DetacherDuCoursSupprime() {
  const R lien = Courante();
  const std::uint32_t l = Unite().NumeroCourant();
  TGardePosition garde(SR::Unite());
  if (!SR::Unite().AllerA(lien.ServiceRepart)) return;
  // Strictly less, so that something remains of the service: a course of 60 in a service of 180
  // leaves 120 and deletes the link. A course of 60 in a service of 60 takes the service with it.
  if (lien.DureeCours < SR::Unite().Tampon()->DureeService) {
    SR::ModifierDureeServiceServiceRepartitionCourant(SR::Unite().Tampon()->DureeService -
                                                      lien.DureeCours);
    Unite().Supprimer(l, false);
  } else {
    // The link is not deleted by hand here, as the reference to the service deletes it along with
    // the service.
    SR::SupprimerServiceRepartitionCourant(nullptr);
  }
}

// The value is kept under the base number, so the same number must be given to
// RestaurerDernierIdent.
void SauverDernierIdent(std::int32_t base) { identsSauves.Sauver(Unite(), base); }
void RestaurerDernierIdent(std::int32_t base) { identsSauves.Restaurer(Unite(), base); }

void Initialiser() {
  Unite().Reinitialiser();
  // Drops the Idents set aside for the previous content, which would not fit the table just reset.
  identsSauves.Vider();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationServiceRepartCours

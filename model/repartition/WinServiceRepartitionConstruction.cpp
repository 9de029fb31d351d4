#include "model/repartition/WinServiceRepartitionConstruction.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "model/services/WinRelationProfMatiere.h"
#include "model/services/WinRelationProfNiveau.h"
#include "model/services/WinRelationServiceRepartClasse.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "model/services/WinRelationServicesRepartition.h"
#include "framework/Times.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinServiceRepartition {

namespace {

using TSemaines = TypeDomaineHebdomadaire;
using WinDomaine::AnneeComplete;
namespace RK = WinRelationServiceRepartCours;
namespace RC = WinRelationServiceRepartClasse;
namespace RF = WinRelationServicesRepartition;
namespace L = WinRelationCoursRessource;

constexpr std::uint8_t GenreProfesseur = 0, GenreGroupe = 1, GenreClasse = 2, GenrePartie = 3;

// What one teacher link of a course (or the course without teacher) gives
// to the distribution.
struct TServiceFrais {
  std::uint32_t Cours = 0;
  std::uint32_t Professeur = 0;
  std::int32_t Indice = 0;
  TSemaines Semaines;
  std::int32_t Duree = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Discipline = 0;
  bool ProfDeLaDiscipline = false;
  std::vector<std::uint32_t> Classes;  // sorted, each once
};

TServiceRepartition& Service() { return *Unite().Tampon(); }

// The current service written in place and told to the base file.
void Reecrire() {
  if (Xi::Modifier(Unite().Handle()))
    if (TNetXi* t = Unite().TableXi()) t->EcrireModification(1, Service().Position);
}

// The teacher links of a course to a teacher in the course's order, with
// their numbers.
std::vector<std::pair<std::uint32_t, TRelationCoursRessource>> LiensDuProfesseur(
    std::uint32_t cours, std::uint32_t professeur) {
  std::vector<std::pair<std::uint32_t, TRelationCoursRessource>> liens;
  for (std::uint32_t n : L::Unite().NumerosDeLaCle(
           L::IndexCours, [&](TRelationCoursRessource& r) { r.Cours = cours; },
           [&](const TRelationCoursRessource& r) { return r.Cours == cours; })) {
    TRelationCoursRessource r{};
    if (L::Unite().CopierArticle(n, &r) && r.GenreRessource == GenreProfesseur &&
        r.Ressource == professeur)
      liens.emplace_back(n, r);
  }
  return liens;
}

// The teacher links of a course meeting the weeks.
std::vector<std::uint32_t> LiensProfesseursDuCours(std::uint32_t cours, const TSemaines& w) {
  std::vector<std::uint32_t> liens;
  for (std::uint32_t n : L::Unite().NumerosDeLaCle(
           L::IndexCours, [&](TRelationCoursRessource& r) { r.Cours = cours; },
           [&](const TRelationCoursRessource& r) { return r.Cours == cours; })) {
    TRelationCoursRessource r{};
    if (L::Unite().CopierArticle(n, &r) && r.GenreRessource == GenreProfesseur &&
        !(r.DomaineRelation * w).Vide())
      liens.push_back(n);
  }
  return liens;
}

void AjouterClasse(std::vector<std::uint32_t>& classes, std::uint32_t classe) {
  if (classe == 0 || classe == WinClasse::NumeroClasseParDefaut()) return;
  const auto it = std::lower_bound(classes.begin(), classes.end(), classe);
  if (it == classes.end() || *it != classe) classes.insert(it, classe);
}

// The classes of the course's class and part links meeting the weeks.
std::vector<std::uint32_t> ClassesDuCours(std::uint32_t cours, const TSemaines& w) {
  std::vector<std::uint32_t> classes;
  TGardePosition garde(WinClasse::Unite());
  L::ParcourirClassesDuCours(
      cours,
      [&](void*) {
        AjouterClasse(classes, WinClasse::Unite().NumeroCourant());
        return false;
      },
      nullptr, w);
  return classes;
}

// The classes a teacher link reaches: those its precisions name (a part
// gives its class; a group, the classes of the course), else every class of
// the course.
std::vector<std::uint32_t> ClassesDuLien(std::uint32_t cours, std::uint32_t lien,
                                         const TSemaines& w) {
  std::vector<std::uint32_t> classes;
  bool precise = false, groupe = false;
  WinPrecision::ParcourirPrecisionsDeRelation(
      lien,
      [&](void*) {
        const TPrecision& p = *WinPrecision::Unite().Tampon();
        if (p.GenreRessource == GenreClasse) {
          precise = true;
          AjouterClasse(classes, p.Ressource);
        } else if (p.GenreRessource == GenrePartie) {
          precise = true;
          TPartieDeClasse partie{};
          if (WinPartieDeClasse::Unite().CopierArticle(p.Ressource, &partie))
            AjouterClasse(classes, partie.Classe);
        } else if (p.GenreRessource == GenreGroupe) {
          precise = groupe = true;
        }
        return false;
      },
      nullptr);
  if (!precise || groupe)
    for (std::uint32_t c : ClassesDuCours(cours, w)) AjouterClasse(classes, c);
  return classes;
}

// What the current course's teacher link (0: none) gives over the weeks.
TServiceFrais Decrire(std::uint32_t lien, const TSemaines& w) {
  TServiceFrais f;
  const TCours c = *WinCours::Unite().Tampon();
  f.Cours = WinCours::Unite().NumeroCourant();
  f.Semaines = w;
  f.Matiere = c.Matiere;
  f.Discipline = c.Discipline;
  TRelationCoursRessource r{};
  if (lien != 0 && L::Unite().CopierArticle(lien, &r)) {
    f.Professeur = r.Ressource;
    TProfesseur p{};
    WinProfesseur::Unite().CopierArticle(f.Professeur, &p);
    if (p.NombreDOccurences > 1)
      f.Indice = static_cast<std::int32_t>(L::RangRelation(lien, w));
    // A link's own subject, when it has one (the default subject is none).
    if (r.Matiere != 0 && r.Matiere != UniteTable::NumeroParDefautDe("MATIERE")) f.Matiere = r.Matiere;
    const std::uint32_t parDefaut = UniteTable::NumeroParDefautDe("DISCIPLINE");
    if (f.Discipline == 0 || f.Discipline == parDefaut) {
      f.Discipline = p.Discipline;
      f.ProfDeLaDiscipline = p.Discipline != parDefaut && p.Discipline != 0;
    }
    f.Classes = ClassesDuLien(f.Cours, lien, w);
  } else {
    f.Classes = ClassesDuCours(f.Cours, w);
  }
  f.Duree = DureeServiceDuCoursCourant(f.Professeur, f.Indice, w);
  return f;
}

// What the current course gives over the weeks: one per teacher link
// meeting them, or once without teacher when none does.
void DecrireSurSemaines(const TSemaines& w, std::vector<TServiceFrais>& frais) {
  const std::vector<std::uint32_t> liens = LiensProfesseursDuCours(WinCours::Unite().NumeroCourant(), w);
  if (liens.empty()) frais.push_back(Decrire(0, w));
  for (std::uint32_t l : liens) frais.push_back(Decrire(l, w));
}

// What the current course gives, period by period when it runs all year
// and one of its links (rooms aside) covers only part of it, so that a
// class taught half the year is a service of that half; else over the
// whole year. A parent course gives nothing: its children do.
std::vector<TServiceFrais> DecrireCoursCourant() {
  std::vector<TServiceFrais> frais;
  for (const TSemaines& w : SemainesDesServicesDuCoursCourant()) DecrireSurSemaines(w, frais);
  return frais;
}

// What every teaching course gives, course by course.
std::vector<TServiceFrais> RepartitionFraiche() {
  std::vector<TServiceFrais> frais;
  TGardePosition garde(WinCours::Unite());
  WinCours::Unite().Parcourir(
      0,
      [&] {
        for (TServiceFrais& f : DecrireCoursCourant()) frais.push_back(std::move(f));
        return false;
      },
      [] {
        const TCours& c = *WinCours::Unite().Tampon();
        return c.StatutCours == WinCours::Enseignement && c.Parente != 1;
      });
  return frais;
}

// A head service made from what a link gives, linked to its course and
// classes (then current); false when the store refused it.
bool CreerService(const TServiceFrais& f) {
  if (!CreerServiceRepartition(true, 0, f.Matiere)) return false;
  const std::uint32_t s = Unite().NumeroCourant();
  TServiceRepartition& x = Service();
  x.NombreDeFils = 0;
  x.ProfDeLaDiscipline = f.ProfDeLaDiscipline;
  x.Discipline = f.Discipline;
  x.ProfInitial = f.Professeur;
  x.IndiceProfInitial = static_cast<std::uint32_t>(f.Indice);
  x.DureeService = f.Duree;
  x.EtatService = NonAttribue;
  x.Professeur = 0;
  Reecrire();
  for (std::uint32_t c : f.Classes) RC::CreerRelation(s, c);
  RK::CreerRelation(s, f.Cours, f.Duree, f.Professeur, f.Indice, f.Semaines);
  Unite().AllerA(s);
  return true;
}

// Two services have a course in common in common weeks.
bool CoursCommuns(std::uint32_t a, std::uint32_t b) {
  bool commun = false;
  RK::ParcourirRelationsDuService(a, [&] {
    const TRelationServiceRepartCours la = *RK::Unite().Tampon();
    TGardePosition garde(RK::Unite());
    if (RK::AllerALaRelation(b, la.Cours) &&
        !(RK::Unite().Tampon()->DomaineRelation * la.DomaineRelation).Vide())
      commun = true;
    return commun;
  });
  return commun;
}

// The teacher of a service's first course link (0: none).
std::uint32_t ProfesseurPremierLien(std::uint32_t service) {
  std::uint32_t p = 0;
  RK::ParcourirRelationsDuService(service, [&] {
    p = RK::Unite().Tampon()->Professeur;
    return true;
  });
  return p;
}

// A service with no course link and no children.
bool SansCours(std::uint32_t service) {
  TServiceRepartition s{};
  return Unite().CopierArticle(service, &s) && !(s.EstPere && s.NombreDeFils > 0) &&
         RK::NombreDeCoursDuService(service) == 0;
}

// A course link taken off its service: the whole service when it carries
// all of it (its family kept whole), else its share of the service and
// parent.
void RetirerRelation(std::uint32_t lien) {
  TRelationServiceRepartCours l{};
  if (!RK::Unite().CopierArticle(lien, &l)) return;
  TGardePosition garde(Unite());
  if (!Unite().AllerA(l.ServiceRepart)) {
    RK::SupprimerRelation(lien);
    return;
  }
  if (l.DureeCours >= Service().DureeService) {
    SupprimerServiceRepartitionCourant(nullptr);
    if (RK::Unite().Existe(lien)) RK::SupprimerRelation(lien);
  } else {
    ModifierDureeServiceServiceRepartitionCourant(Service().DureeService - l.DureeCours);
    RK::SupprimerRelation(lien);
  }
}

// The current service's classes replaced.
void RemplacerClasses(std::uint32_t service, const std::vector<std::uint32_t>& classes) {
  RC::Unite().ParcourirLaCle(
      RC::IndexServiceClasse, [&](TRelationServiceRepartClasse& r) { r.ServiceRepart = service; },
      [&](const TRelationServiceRepartClasse& r) { return r.ServiceRepart == service; },
      [] {
        RC::Unite().SupprimerCourant(false);
        return false;
      });
  for (std::uint32_t c : classes) RC::CreerRelation(service, c);
}


// An existing link brought in line with the link the courses give now.
void MettreAJourRelation(std::uint32_t lien, const TServiceFrais& f) {
  if (!RK::Unite().AllerA(lien)) return;
  if (RK::Unite().Tampon()->DureeCours != f.Duree) RK::ModifierDureeCoursRelationCourante(f.Duree);
  const TRelationServiceRepartCours l = *RK::Unite().Tampon();
  TServiceRepartition s{};
  if (!Unite().CopierArticle(l.ServiceRepart, &s)) return;
  const bool professeur = l.Professeur != f.Professeur || l.IndiceProfDuCours != f.Indice;
  const bool autre = s.Matiere != f.Matiere || s.Discipline != f.Discipline || professeur ||
                     RC::ClassesDuService(l.ServiceRepart) != f.Classes;
  if (!autre) return;
  // A link that carries only part of its service, or of a child, leaves it
  // for a service of its own that takes the change.
  const bool tout = s.EstPere && s.DureeService == f.Duree && s.NombreDeFils == 0;
  const std::uint32_t service = tout ? l.ServiceRepart : DetacherRelation(lien);
  if (service == 0 || !Unite().AllerA(service)) return;
  TServiceRepartition& x = Service();
  x.Matiere = f.Matiere;
  x.Discipline = f.Discipline;
  x.ProfDeLaDiscipline = f.ProfDeLaDiscipline;
  if (professeur && x.EtatService != VerrouilleRepart && f.Professeur != 0) {
    x.ProfInitial = f.Professeur;
    x.IndiceProfInitial = static_cast<std::uint32_t>(f.Indice);
  }
  Reecrire();
  if (professeur && RK::Unite().AllerA(lien)) {
    RK::ModifierProfesseurRelationCourante(f.Professeur);
    RK::Unite().Tampon()->IndiceProfDuCours = f.Indice;
    Xi::Modifier(RK::Unite().Handle());
  }
  if (RC::ClassesDuService(service) != f.Classes) RemplacerClasses(service, f.Classes);
  if (Unite().AllerA(service)) FusionnerServiceIdentique();
}

// What one course gives over several periods, alike from one period to the
// next (same teacher and rank, subject, discipline and classes), joined
// over the union of their weeks with the sum of their times: so the
// services are made, whose links of one course join when they merge, and
// so they are found again.
std::vector<TServiceFrais> JoindrePeriodesAlike(std::vector<TServiceFrais> frais) {
  std::vector<TServiceFrais> joints;
  for (TServiceFrais& f : frais) {
    auto alike = std::find_if(joints.begin(), joints.end(), [&](const TServiceFrais& j) {
      return j.Cours == f.Cours && j.Professeur == f.Professeur && j.Indice == f.Indice &&
             j.Matiere == f.Matiere && j.Discipline == f.Discipline &&
             j.ProfDeLaDiscipline == f.ProfDeLaDiscipline && j.Classes == f.Classes &&
             (j.Semaines * f.Semaines).Vide();
    });
    if (alike == joints.end()) {
      joints.push_back(std::move(f));
      continue;
    }
    alike->Semaines = alike->Semaines + f.Semaines;
    alike->Duree += f.Duree;
  }
  return joints;
}

void ReconcilierRepartition(const std::vector<TServiceFrais>& tous) {
  const std::vector<TServiceFrais> frais = JoindrePeriodesAlike(tous);
  std::set<std::uint32_t> notes;
  std::vector<const TServiceFrais*> nouveaux;
  // Course by course: the existing link of the same teacher and rank over
  // the same weeks first, then of the same teacher and rank, then any
  // existing link of the course.
  std::map<std::uint32_t, std::vector<const TServiceFrais*>> parCours;
  for (const TServiceFrais& f : frais) parCours[f.Cours].push_back(&f);
  for (const auto& paire : parCours) {
    const std::uint32_t cours = paire.first;
    const auto& liste = paire.second;
    std::vector<std::uint32_t> numeros = RK::Unite().NumerosDeLaCle(
        RK::IndexCoursProfesseur, [&](TRelationServiceRepartCours& r) { r.Cours = cours; },
        [&](const TRelationServiceRepartCours& r) { return r.Cours == cours; });
    std::vector<std::uint32_t> apparies(liste.size(), 0);
    for (const bool memesSemaines : {true, false})
      for (std::size_t i = 0; i < liste.size(); ++i) {
        if (apparies[i] != 0) continue;
        for (std::uint32_t n : numeros) {
          TRelationServiceRepartCours r{};
          if (notes.count(n) || !RK::Unite().CopierArticle(n, &r)) continue;
          if (r.Professeur == liste[i]->Professeur && r.IndiceProfDuCours == liste[i]->Indice &&
              (!memesSemaines || r.DomaineRelation == liste[i]->Semaines)) {
            apparies[i] = n;
            notes.insert(n);
            break;
          }
        }
      }
    for (std::size_t i = 0; i < liste.size(); ++i) {
      if (apparies[i] != 0) continue;
      for (std::uint32_t n : numeros)
        if (!notes.count(n)) {
          apparies[i] = n;
          notes.insert(n);
          break;
        }
    }
    for (std::size_t i = 0; i < liste.size(); ++i) {
      if (apparies[i] != 0)
        MettreAJourRelation(apparies[i], *liste[i]);
      else
        nouveaux.push_back(liste[i]);
    }
  }
  // The links whose courses no longer give them go, before the new ones
  // come (so that the numbers noted stand).
  std::vector<std::uint32_t> perdus;
  RK::Unite().Parcourir(0, [&] {
    if (!notes.count(RK::Unite().NumeroCourant())) perdus.push_back(RK::Unite().NumeroCourant());
    return false;
  });
  for (std::uint32_t n : perdus) RetirerRelation(n);
  for (const TServiceFrais* f : nouveaux)
    if (CreerService(*f)) FusionnerServiceIdentique();
  // Services left without course go, as long as one is found.
  for (bool encore = true; encore;) {
    encore = false;
    std::vector<std::uint32_t> vides;
    Unite().Parcourir(0, [&] {
      if (SansCours(Unite().NumeroCourant())) vides.push_back(Unite().NumeroCourant());
      return false;
    });
    for (std::uint32_t n : vides)
      if (Unite().AllerA(n) && SansCours(n)) {
        SupprimerServiceRepartitionCourant(nullptr);
        encore = true;
      }
  }
}

void Recreer(const char* table) {
  if (TNetBase* base = NetBase::Courante())
    if (TNetXi* t = base->TableParNom(table)) t->RecreerStock();
}

}  // namespace

std::uint32_t DetacherRelation(std::uint32_t lien) {
  TRelationServiceRepartCours l{};
  if (!RK::Unite().CopierArticle(lien, &l) || !Unite().AllerA(l.ServiceRepart)) return 0;
  TServiceRepartition copie = Service();
  const std::uint32_t tete = RF::PereDuService(l.ServiceRepart);
  TServiceRepartition etat{};
  Unite().CopierArticle(tete, &etat);
  if (!CreerServiceRepartition(true, 0, copie.Matiere)) return 0;
  const std::uint32_t n = Unite().NumeroCourant();
  TServiceRepartition& x = Service();
  x.Discipline = copie.Discipline;
  x.ProfDeLaDiscipline = copie.ProfDeLaDiscipline;
  x.EtatService = etat.EtatService;
  x.Professeur = etat.Professeur;
  x.ProfInitial = etat.ProfInitial;
  x.IndiceProfInitial = etat.IndiceProfInitial;
  x.DureeService = 0;
  Reecrire();
  RemplacerClasses(n, RC::ClassesDuService(l.ServiceRepart));
  std::uint32_t numero = 0;
  if (RK::Unite().AllerA(lien)) RK::DeplacerRelationCouranteVersService(n, numero);
  Unite().AllerA(n);
  return n;
}

std::int32_t DureeServiceDuCoursCourant(std::uint32_t professeur, std::int32_t indice,
                                        const TSemaines& semaines) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  TCours c{};
  if (!WinCours::Unite().CopierArticle(cours, &c)) return 0;
  const std::int32_t placesParHeure = std::max(WinPreference::InfosBaseCourante().PlacesParHeure, 1);
  std::int32_t d = static_cast<std::int32_t>(static_cast<std::int64_t>(c.Duree) * 100 / placesParHeure);
  std::uint32_t ponderation = c.Ponderation;
  if (professeur != 0) {
    const auto liens = LiensDuProfesseur(cours, professeur);
    const std::int32_t rang = std::max(indice, 1);
    std::int32_t vu = 0;
    const TRelationCoursRessource* lien = nullptr;
    for (const auto& [n, r] : liens)
      if (!(r.DomaineRelation * semaines).Vide() && ++vu == rang) {
        lien = &r;
        break;
      }
    if (!lien) return 0;
    const std::uint32_t alternance = lien->Alternance != 0 ? lien->Alternance : c.Alternance;
    const WinRelationAlternancePeriodeCalendrier::TCoursAuProrata prorata{
        .Numerateur = WinAlternance::Unite().Valeur(alternance, &TAlternance::Numerateur),
        .DomainePotentiel = c.DomainePotentiel,
        .Semaines = lien->DomaineRelation,
        .Calendrier = c.Calendrier,
        .ToutesLesSemaines = c.Periode == WinFrequence::SemaineAB};
    // The weeks W weighed against the whole year, so that a course whose
    // services are made period by period counts its time once over the
    // year (over the whole year W changes nothing).
    d = WinRelationAlternancePeriodeCalendrier::DureeAuProrataDesSemaines(d, AnneeComplete, semaines, prorata);
    if (lien->Ponderation != 0) ponderation = lien->Ponderation;
  } else {
    const WinRelationAlternancePeriodeCalendrier::TCoursAuProrata prorata{
        .Numerateur = WinAlternance::Unite().Valeur(c.Alternance, &TAlternance::Numerateur),
        .DomainePotentiel = c.DomainePotentiel,
        .Semaines = c.DomainePotentiel,
        .Calendrier = c.Calendrier,
        .ToutesLesSemaines = c.Periode == WinFrequence::SemaineAB};
    d = WinRelationAlternancePeriodeCalendrier::DureeAuProrataDesSemaines(d, AnneeComplete, semaines, prorata);
  }
  if (ponderation != 0) {
    const std::int32_t v = WinPonderation::ValeurPonderation(ponderation);
    if (v != 0) d = WinPonderation::AppliquerPonderation(d, v);
  }
  return d;
}

void CreerServicesDuCoursCourant(const TSemaines& semaines) {
  std::vector<TServiceFrais> frais;
  DecrireSurSemaines(semaines, frais);
  for (const TServiceFrais& f : frais)
    if (CreerService(f)) FusionnerServiceIdentique();
}

std::vector<TSemaines> SemainesDesServicesDuCoursCourant() {
  const TCours c = *WinCours::Unite().Tampon();
  if (c.Parente == 1) return {};
  const bool partiel = AnneeComplete.Inclus(c.DomainePotentiel) && WinCours::Services.RelationPartielle &&
                       WinCours::Services.RelationPartielle(AnneeComplete, true);
  std::vector<TSemaines> periodes;
  if (partiel)
    for (std::uint32_t p : WinRelationAlternancePeriodeCalendrier::ListerPeriodesDuCalendrier(c.Calendrier, false)) {
      const TSemaines w = LiensPeriodes::SemainesDeLaPeriode(p);
      if (!(w * c.DomainePotentiel).Vide()) periodes.push_back(w);
    }
  if (periodes.empty()) periodes.push_back(AnneeComplete);
  return periodes;
}

void CreerServicesDuCoursCourantParPeriodes() {
  for (const TSemaines& w : SemainesDesServicesDuCoursCourant()) CreerServicesDuCoursCourant(w);
}

bool FusionnerServiceIdentique() {
  const std::uint32_t s = Unite().NumeroCourant();
  TServiceRepartition x{};
  if (!Unite().CopierArticle(s, &x) || (x.EstPere && x.NombreDeFils > 0)) return false;
  // A child is alike a sibling of the same teacher: his wish was cleared
  // when it joined the family, so its first course tells who teaches it.
  const bool fils = !x.EstPere;
  const std::uint32_t pere = fils ? RF::PereDuService(s) : 0;
  if (fils && (pere == s || RK::NombreDeCoursDuService(s) == 0)) return false;
  const std::uint32_t professeur = fils ? ProfesseurPremierLien(s) : x.ProfInitial;
  const std::vector<std::uint32_t> classes = RC::ClassesDuService(s);
  std::uint32_t trouve = 0;
  Unite().Parcourir(
      IndexMatiere,
      [&] {
        const std::uint32_t c = Unite().NumeroCourant();
        const TServiceRepartition y = Service();
        if (c == s) return false;
        if (fils) {
          if (RF::PereDuService(c) != pere || RK::NombreDeCoursDuService(c) == 0 ||
              ProfesseurPremierLien(c) != professeur)
            return false;
        } else if (y.NombreDeFils > 0 || y.Discipline != x.Discipline ||
                   y.ProfDeLaDiscipline != x.ProfDeLaDiscipline || y.Professeur != x.Professeur ||
                   y.ProfInitial != professeur || y.IndiceProfInitial != x.IndiceProfInitial) {
          return false;
        }
        if (RC::ClassesDuService(c) != classes) return false;
        // A course both take in the same weeks would be counted twice: the
        // links of one course join only over other weeks.
        if (CoursCommuns(c, s)) return false;
        trouve = c;
        return true;
      },
      [&] { return Service().EstPere == x.EstPere && Service().Matiere == x.Matiere; });
  if (trouve == 0) {
    Unite().AllerA(s);
    return false;
  }
  // Every course link of the alike service joins this one; it goes.
  std::vector<std::uint32_t> liens;
  RK::ParcourirRelationsDuService(trouve, [&] {
    liens.push_back(RK::Unite().NumeroCourant());
    return false;
  });
  for (std::uint32_t l : liens) {
    std::uint32_t numero = 0;
    if (RK::Unite().AllerA(l)) RK::DeplacerRelationCouranteVersService(s, numero);
  }
  if (fils) {
    // The sibling leaves the family (the parent keeps its time, now in
    // this one); a family left with this one child is this one.
    Liens.Supprimer(pere, trouve);
    DetruireServiceRepartition(trouve);
    TServiceRepartition p{};
    if (Unite().CopierArticle(pere, &p) && p.NombreDeFils <= 1) {
      Liens.Supprimer(pere, s);
      DetruireServiceRepartition(pere);
      if (Unite().AllerA(s)) {
        TServiceRepartition& z = Service();
        const std::int32_t position = z.Position;
        const std::uint32_t ident = z.Ident, matiere = z.Matiere;
        z = p;
        z.Position = position;
        z.Ident = ident;
        z.Matiere = matiere;
        z.EstPere = true;
        z.ServicePere = s;
        z.NombreDeFils = 0;
        Reecrire();
      }
    }
  } else if (Unite().AllerA(trouve)) {
    DetruireServiceRepartitionCourant(false);
  }
  Unite().AllerA(s);
  return true;
}

void ConstruireServicesDepuisCours() {
  for (const char* t : {RK::NomTable, RC::NomTable, RF::NomTable, NomTable}) Recreer(t);
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeProfs(WinProfesseur::Unite());
  for (const TServiceFrais& f : RepartitionFraiche())
    if (CreerService(f)) FusionnerServiceIdentique();
}

void MettreAJourRepartition() {
  if (NombreDeServicesRepartition() == 0) {
    WinRelationProfNiveau::CalculerNiveauxDesProfesseurs();
    WinRelationProfMatiere::CalculerMatieresDesProfesseurs();
    ConstruireServicesDepuisCours();
  } else {
    TGardePosition gardeCours(WinCours::Unite());
    TGardePosition gardeProfs(WinProfesseur::Unite());
    ReconcilierRepartition(RepartitionFraiche());
  }
  CalculerDureesRestantes();
}

bool CalculerDureeRestanteProfesseurAction() {
  const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
  if (p == 0 || p == WinProfesseur::NumeroProfesseurParDefaut() ||
      p == WinProfesseur::NumeroProfesseurNonDesigne())
    return false;
  // The AHE and discharge times come from the teacher's AHE links.
  const std::int64_t ahe = WinProfesseur::AHEProfesseurCourant();
  const std::int64_t decharge = WinProfesseur::DechargeProfesseurCourant();
  std::int64_t reste = std::max<std::int64_t>(
      0, static_cast<std::int64_t>(WinProfesseur::Unite().Tampon()->QuotiteService) - ahe - decharge);
  ParcourirServicesPeresDeProfesseur(
      p,
      [&] {
        if (Service().EtatService == Attribue || Service().EtatService == VerrouilleRepart)
          reste -= TCustomTime::CentiemesEnMinutes(Service().DureeService);
        return false;
      },
      false);
  const auto r = static_cast<std::int32_t>(std::clamp<std::int64_t>(reste, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()));
  if (!WinProfesseur::Unite().AllerA(p)) return false;
  TProfesseur& q = *WinProfesseur::Unite().Tampon();
  if (q.DureeRestante == r) return false;
  q.DureeRestante = r;
  if (Xi::Modifier(WinProfesseur::Unite().Handle()))
    if (TNetXi* t = WinProfesseur::Unite().TableXi()) t->EcrireModification(1, q.Position);
  return false;
}

void CalculerDureesRestantes() {
  TGardePosition garde(WinProfesseur::Unite());
  WinProfesseur::Unite().Parcourir(0, &CalculerDureeRestanteProfesseurAction);
}

void AnnulerAttributions() {
  TGardePosition garde(Unite());
  std::vector<std::uint32_t> tetes;
  Unite().Parcourir(IndexProfInitial, [&] {
    if (Service().EstPere) tetes.push_back(Unite().NumeroCourant());
    return false;
  });
  for (std::uint32_t n : tetes) {
    if (!Unite().AllerA(n)) continue;
    TServiceRepartition s = Service();
    if (s.EtatService == Attribue && s.Professeur != 0) {
      // The service holds hours x 100, the teacher minutes.
      TGardePosition gardeProf(WinProfesseur::Unite());
      if (WinProfesseur::Unite().AllerA(s.Professeur)) {
        TProfesseur& p = *WinProfesseur::Unite().Tampon();
        p.DureeRestante += TCustomTime::CentiemesEnMinutes(s.DureeService);
        if (Xi::Modifier(WinProfesseur::Unite().Handle()))
          if (TNetXi* t = WinProfesseur::Unite().TableXi()) t->EcrireModification(1, p.Position);
      }
    }
    if (!Unite().AllerA(n)) continue;
    TServiceRepartition& x = Service();
    if (x.EtatService == Attribue || x.EtatService == EnEchecRepart) {
      x.EtatService = NonAttribue;
      x.Professeur = 0;
    }
    x.EstRattache = false;
    Reecrire();
  }
}

void LibererServicesDeLaDiscipline(std::uint32_t professeur) {
  if (professeur == 0 || !Unite().Handle()) return;
  TGardePosition garde(Unite());
  std::vector<std::uint32_t> services;
  ParcourirServicesPeresDeProfesseur(
      professeur,
      [&services] {
        services.push_back(Unite().NumeroCourant());
        return false;
      },
      true);
  for (const std::uint32_t n : services) {
    if (!Unite().AllerA(n)) continue;
    TServiceRepartition& x = Service();
    if (!x.ProfDeLaDiscipline || (x.Professeur == 0 && x.ProfInitial == 0)) continue;
    x.EtatService = NonAttribue;
    x.Professeur = 0;
    x.ProfInitial = 0;
    Reecrire();
  }
}

}  // namespace zem::WinServiceRepartition

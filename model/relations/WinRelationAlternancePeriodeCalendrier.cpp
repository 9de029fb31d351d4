#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "framework/Exceptions.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinRelationAlternancePeriodeCalendrier {

namespace {

using LiensPeriodes::Tous;

constexpr TypeDomaineHebdomadaire AnneeComplete = TypeDomaineHebdomadaire::Intervalle(1, 52);

const TRelation& Courante() { return *Unite().Tampon(); }

// The links being deleted, by record number, for what follows their
// deletion.
std::map<std::uint32_t, TRelation> Supprimees;

// A deletion of a period or calendar, or a change of a link's period, is
// under way: its cascade sees to the links itself.
bool EnCascade = false;

// A period that has left a calendar: its other links there go too (each
// needs the period in the calendar), and the period itself when it is left
// in no calendar (the full-year period stays); then the courses of the
// calendar keep weeks of whole periods of it.
void PeriodeQuitteCalendrier(std::uint32_t periode, std::uint32_t calendrier) {
  LiensPeriodes::SupprimerLiens({Tous, periode, calendrier});
  if (periode != WinPeriode::NumeroPeriodeAnneeComplete() &&
      LiensPeriodes::NombreDeLiens({Tous, periode, Tous}) == 0)
    WinPeriode::SupprimerPeriode(periode, false);
  WinCalendrier::RamenerCoursAuxPeriodes(calendrier);
}

// What follows the deletion of a link (A, P, C): when A keeps a single link
// in C, to P1, and another alternation of P1 in C has no other link there,
// A's last link in C goes too; then A's weeks (none for the default
// alternation) and fortnight choice are those of its remaining links. The
// link of the default alternation takes the period out of the calendar.
void ApresSuppression(std::uint32_t numero) {
  const auto it = Supprimees.find(numero);
  if (it == Supprimees.end()) return;
  const TRelation supprimee = it->second;
  const std::uint32_t a = supprimee.Alternance, c = supprimee.Calendrier;
  Supprimees.erase(it);
  TGardePosition alternances(WinAlternance::Unite());
  TGardePosition periodes(WinPeriode::Unite());
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  if (a == parDefaut && !EnCascade) PeriodeQuitteCalendrier(supprimee.Periode, c);
  if (a != parDefaut && LiensPeriodes::NombreDeLiens({a, Tous, c}) == 1) {
    std::uint32_t p1 = 0, reste = 0;
    LiensPeriodes::ParcourirLiens({a, Tous, c}, [&](const TRelation& l) {
      p1 = l.Periode;
      reste = Unite().NumeroCourant();
      return true;
    });
    const bool doublee = LiensPeriodes::ParcourirLiens({Tous, p1, c}, [&](const TRelation& l) {
      return l.Alternance != a && l.Alternance != parDefaut &&
             LiensPeriodes::NombreDeLiens({l.Alternance, Tous, c}) == 1;
    });
    if (doublee) SupprimerRelation(reste, false);
  }
  WinAlternance::RecalculerAlternance(a);
}

// The period a link had before the change of its period.
std::uint32_t PeriodeQuittee = 0;

// A link (A, P, C) given the period P': with the default alternation, P'
// takes P's place in C (P's other links there follow it, and P leaves C);
// with another, P' joins C. The alternations keep the weeks and choice of
// their links, and the courses of C whole periods.
void ApresChangementDePeriode() {
  if (EnCascade) return;
  TGarde<bool> cascade(EnCascade, true);
  const TRelation lien = Courante();
  const std::uint32_t numero = Unite().NumeroCourant(), ancienne = PeriodeQuittee;
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  std::vector<std::uint32_t> alternances{lien.Alternance};
  if (lien.Alternance == parDefaut) {
    LiensPeriodes::ParcourirLiens({Tous, ancienne, lien.Calendrier}, [&](const TRelation& l) {
      LiensPeriodes::AjouterDistinct(alternances, l.Alternance);
      // Where P' has the alternation already, P's link goes.
      if (LiensPeriodes::ExisteLien(l.Alternance, lien.Periode, lien.Calendrier) ||
          !ModifierPeriodeRelationCourante(lien.Periode))
        SupprimerRelationCourante(false);
      return false;
    });
    if (ancienne != WinPeriode::NumeroPeriodeAnneeComplete() &&
        LiensPeriodes::NombreDeLiens({Tous, ancienne, Tous}) == 0)
      WinPeriode::SupprimerPeriode(ancienne, false);
  } else {
    CreerRelation(parDefaut, lien.Periode, lien.Calendrier);
  }
  for (const std::uint32_t a : alternances) WinAlternance::RecalculerAlternance(a);
  WinCalendrier::RamenerCoursAuxPeriodes(lien.Calendrier);
  AllerALaRelation(numero);
}

// A deleted period takes its links with it; the standard alternations they
// leave without weeks get the whole year again (unless it is the full-year
// period that goes, whose links they would take back).
void SupprimerLienDePeriode() {
  TGarde<bool> cascade(EnCascade, true);
  const TRelation l = Courante();
  SupprimerRelationCourante(true);
  if (l.Periode != WinPeriode::NumeroPeriodeAnneeComplete())
    WinAlternance::RetablirAlternanceStandard(l.Alternance);
}

// A deleted calendar: the period of the link leaves it (deleted when it was
// its only calendar), and the link goes.
void SupprimerLienDeCalendrier() {
  TGarde<bool> cascade(EnCascade, true);
  const std::uint32_t numero = Unite().NumeroCourant();
  const TRelation l = Courante();
  WinPeriode::RetirerPeriodeDuCalendrier(l.Periode, l.Calendrier);
  if (ExisteRelation(numero)) SupprimerRelation(numero, false);
}

// Old files before version 10 store the alternation by its place (0 kept as
// it stands).
bool TraduireAlternanceAncienne(const std::uint8_t* fichier, TRelation& l) {
  std::uint32_t alternance = OctetsFichier::Lire32(fichier);
  if (alternance != 0 &&
      !WinTranslation::TraduireReference(alternance, WinAlternance::Unite().Handle()))
    return false;
  l.Alternance = alternance;
  return true;
}

TDescriptionTable Description() {
  TDescripteur<TRelation> t(NomTable, CodeTable, "RelationAlternancePeriodeCalendrier",
                            "RelationAlternancePeriodeCalendrier",
                            "la relationAlternancePeriodeCalendrier");
  t.Modificateur(ChampPeriode, &TRelation::Periode,
                 std::function<void(TRelation&, const std::uint32_t&)>(
                     [](TRelation& l, const std::uint32_t& periode) {
                       PeriodeQuittee = l.Periode;
                       l.Periode = periode;
                     }),
                 TOptionsModificateur{.Effet = &ApresChangementDePeriode});
  t.Reference(&TRelation::Alternance, "NumeroAlternance", WinAlternance::NomTable,
              {.Suppression = TSuppression::SupprimerForce, .ChampsDescription = {3}});
  t.Reference(&TRelation::Periode, "NumeroPeriode", WinPeriode::NomTable,
              {.Suppression = TSuppression::Routine,
               .Routine = &SupprimerLienDePeriode,
               .ChampsDescription = {3}});
  t.Reference(&TRelation::Calendrier, "NumeroCalendrier", WinCalendrier::NomTable,
              {.PeutEtreVide = true,
               .Suppression = TSuppression::Routine,
               .Routine = &SupprimerLienDeCalendrier,
               .ChampsDescription = {3}});
  t.Disposition(TailleFichier)
      .Champ(&TRelation::Ident, 0)
      .Champ(&TRelation::Alternance, 4)
      .Champ(&TRelation::Periode, 8)
      .Champ(&TRelation::Calendrier, 12);
  t.DispositionAncienFormat(TailleAvantVersion10, AvantVersion(10))
      .Constante(&TRelation::Alternance, 0)
      .Correspondance(&TRelation::Periode, 4, TCopieAbsente::Refuser)
      .Correspondance(&TRelation::Calendrier, 8, TCopieAbsente::Refuser)
      .ApresDecodage(&TraduireAlternanceAncienne);
  t.Index(LiensPeriodes::IndexAlternance, true)
      .Segment(&TRelation::Alternance, Comparai::ComparaisonCardinaux)
      .Segment(&TRelation::Calendrier, Comparai::ComparaisonCardinaux)
      .Segment(&TRelation::Periode, Comparai::ComparaisonCardinaux);
  t.Index(LiensPeriodes::IndexCalendrier, false)
      .Segment(&TRelation::Calendrier, Comparai::ComparaisonCardinaux)
      .Segment(&TRelation::Periode, Comparai::ComparaisonCardinaux);
  t.Index(LiensPeriodes::IndexPeriode, false)
      .Segment(&TRelation::Periode, Comparai::ComparaisonCardinaux)
      .Segment(&TRelation::Calendrier, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireAlternance, "Alternance", &TRelation::Alternance)
      .Decrire(DecrirePeriode, "Periode", &TRelation::Periode)
      .Decrire(DecrireCalendrier, "Calendrier", &TRelation::Calendrier);
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {0};
  t.D.Initialiser = [](void* article) {
    auto* l = static_cast<TRelation*>(article);
    l->Alternance = WinAlternance::NumeroAlternanceParDefaut();
    l->Periode = WinPeriode::NumeroPeriodeAnneeComplete();
    l->Calendrier = 0;
  };
  t.D.CreerParDefaut = [] { CreerRelationsParDefautDuCalendrier(0); };
  t.D.EstParDefaut = [](const void* article) {
    const auto* l = static_cast<const TRelation*>(article);
    return l->Calendrier == 0 && l->Alternance == WinAlternance::NumeroAlternanceParDefaut() &&
           l->Periode == WinPeriode::NumeroPeriodeAnneeComplete();
  };
  t.D.AllerAuParDefaut = [] {
    return AllerALaRelation(WinAlternance::NumeroAlternanceParDefaut(),
                            WinPeriode::NumeroPeriodeAnneeComplete(), 0);
  };
  // A period is in a calendar by its link of the default alternation.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    const std::uint32_t numero = Unite().NumeroCourant();
    const TRelation l = Courante();
    const auto lie = [l] {
      return LiensPeriodes::ExisteLien(WinAlternance::NumeroAlternanceParDefaut(), l.Periode,
                                       l.Calendrier);
    };
    return Unite().VerifierRegle(
        "La période n'est pas liée au calendrier par l'alternance par défaut ",
        {0, DecrireAlternance, DecrirePeriode, DecrireCalendrier}, lie,
        [&] {
          CreerRelation(WinAlternance::NumeroAlternanceParDefaut(), l.Periode, l.Calendrier);
          AllerALaRelation(numero);
        },
        corriger, signaler);
  };
  // Before a link goes, what follows its deletion is noted.
  t.Cascade([](std::uint32_t numero) {
    if (Unite().NumeroCourant() == numero) Supprimees[numero] = Courante();
  });
  t.D.ApresSuppression = &ApresSuppression;
  // After a merge, every alternation's weeks and fortnight choice are those
  // of its links, the merged ones included.
  t.D.ApresFusion = [](TNetXi&, TNetXi&, TContexteFusion& contexte) {
    TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseCible);
    WinAlternance::ParcourirAlternances(0, [] {
      WinAlternance::RecalculerAlternance(WinAlternance::Unite().NumeroCourant());
      return false;
    });
  };
  return std::move(t).Description();
}

// The links of a key as walks of this unit (the link current for the action).
bool Parcourir(const LiensPeriodes::TCleLien& cle, const TActionRelation& action) {
  return LiensPeriodes::ParcourirLiens(cle, [&](const TRelation&) { return action(); });
}

}  // namespace

// The teaching courses of a calendar (0: those without one) and their
// links get the weeks of the periods they meet, as the checks of the links
// ask: after the periods of the calendar changed (a period deleted or
// leaving it, another joining it, its weeks changed). A link keeps within
// its course's weeks; a calendar left with a single period gives every
// course and link the whole year, those without weeks included. A placed
// course takes the weeks of its week kind in its periods, or leaves the
// grid when none is left.
void RamenerCoursAuxPeriodes(std::uint32_t calendrier) {
  namespace C = WinCours;
  namespace R = WinRelationCoursRessource;
  if (!C::Unite().Handle() || !R::Unite().Handle()) return;
  std::map<std::uint32_t, TypeDomaineHebdomadaire> cours;
  C::Unite().Parcourir(
      0,
      [&] {
        const TypeDomaineHebdomadaire& semaines = C::Unite().Tampon()->DomainePotentiel;
        const TypeDomaineHebdomadaire entieres = WinPeriode::PeriodesEntieres(semaines, calendrier);
        if (!(entieres == semaines)) C::ModifierDomainePotentielCoursCourant(entieres);
        cours[C::Unite().NumeroCourant()] = C::Unite().Tampon()->DomainePotentiel;
        return false;
      },
      [&] {
        const TCours& c = *C::Unite().Tampon();
        return c.StatutCours == C::Enseignement && c.Calendrier == calendrier;
      });
  if (cours.empty()) return;
  {
    TGardePosition garde(C::Unite());
    for (const auto& [numero, semaines] : cours)
      if (C::AllerAuCours(numero) && C::EstPlace(C::Unite().Tampon()->Etat) &&
          !(C::Unite().Tampon()->DomaineCours == C::DomaineAttenduCoursCourant()))
        C::RestreindreCoursPlacesAuxSemaines(C::DomaineAttenduCoursCourant());
  }
  R::Unite().Parcourir(
      0,
      [&] {
        const TypeDomaineHebdomadaire& semaines = R::Unite().Tampon()->DomaineRelation;
        const TypeDomaineHebdomadaire entieres =
            WinPeriode::PeriodesEntieres(semaines, calendrier) * cours[R::Unite().Tampon()->Cours];
        if (!(entieres == semaines)) R::ModifierDomaineRelationCourante(entieres);
        return false;
      },
      [&] { return cours.contains(R::Unite().Tampon()->Cours); });
}

namespace {

// Rounded to the nearest, halves away from zero, over 64 bits.
std::int64_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t p = a * b;
  const std::int64_t q = p / c, r = p % c;
  if (2 * (r < 0 ? -r : r) >= (c < 0 ? -c : c)) return q + ((p < 0) != (c < 0) ? -1 : 1);
  return q;
}

}  // namespace

TTableDe<TRelation>& Unite() {
  static TTableDe<TRelation> unite(Description());
  return unite;
}

bool AllerALaRelation(std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier) {
  TRelation* l = Unite().Tampon();
  if (!l) return false;
  l->Alternance = alternance;
  l->Periode = periode;
  l->Calendrier = calendrier;
  return Unite().ChercherExact(LiensPeriodes::IndexAlternance);
}

bool EstRelationParDefautCourante() { return EstRelationParDefaut(); }

bool CreerRelation(std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier) {
  return LiensPeriodes::CreerLien(alternance, periode, calendrier);
}

bool CreerRelationsParDefautDuCalendrier(std::uint32_t calendrier) {
  return WinAlternance::LierAlternancesParDefautAuCalendrier(calendrier);
}

bool CreerRelationsParDefautDuCalendrierCourant() {
  const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
  return c != 0 && CreerRelationsParDefautDuCalendrier(c);
}

bool LierPeriodeAnneeCompleteAuCalendrier(std::uint32_t calendrier) {
  return CreerRelationsParDefautDuCalendrier(calendrier);
}

void CopierAlternancesDePeriode(std::uint32_t nouvellePeriode, std::uint32_t periode,
                                std::uint32_t calendrier) {
  LiensPeriodes::ParcourirLiens({Tous, periode, calendrier}, [&](const TRelation& l) {
    CreerRelation(l.Alternance, nouvellePeriode, calendrier);
    return false;
  });
}

void SupprimerRelationsPeriodeCalendrier(std::uint32_t periode, std::uint32_t calendrier) {
  LiensPeriodes::SupprimerLiens({Tous, periode, calendrier});
}

void RemplacerPeriodeDansCalendrier(std::uint32_t calendrier, std::uint32_t periode,
                                    std::uint32_t nouvellePeriode) {
  Parcourir({Tous, periode, calendrier}, [&] {
    ModifierPeriodeRelationCourante(nouvellePeriode);
    return false;
  });
}

bool ParcourirRelationsDAlternance(std::uint32_t alternance, const TActionRelation& action) {
  return Parcourir({alternance, Tous, Tous}, action);
}

bool ParcourirRelationsDeCalendrier(std::uint32_t calendrier, const TActionRelation& action) {
  return Parcourir({Tous, Tous, calendrier}, action);
}

bool ParcourirRelationsDePeriode(std::uint32_t periode, const TActionRelation& action) {
  return Parcourir({Tous, periode, Tous}, action);
}

bool ParcourirRelationsDeLAlternanceCourante(const TActionRelation& action) {
  const std::uint32_t a = WinAlternance::Unite().NumeroCourant();
  return a != 0 && ParcourirRelationsDAlternance(a, action);
}

bool ParcourirRelationsDuCalendrierCourant(const TActionRelation& action) {
  const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
  return c != 0 && ParcourirRelationsDeCalendrier(c, action);
}

bool ParcourirRelationsDeLaPeriodeCourante(const TActionRelation& action) {
  const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
  return p != 0 && ParcourirRelationsDePeriode(p, action);
}

std::vector<std::uint32_t> ListerPeriodesDuCalendrier(std::uint32_t calendrier,
                                                      bool avecAnneeComplete) {
  std::vector<std::uint32_t> periodes = LiensPeriodes::PeriodesDuCalendrier(calendrier);
  if (!avecAnneeComplete && periodes.size() > 1)
    std::erase(periodes, WinPeriode::NumeroPeriodeAnneeComplete());
  return periodes;
}

bool ParcourirPeriodesDuCalendrier(std::uint32_t calendrier, const std::function<bool()>& action,
                                   bool avecAnneeComplete, bool garderPosition,
                                   const std::function<bool()>& filtre) {
  return WinPeriode::ParcourirPeriodesDuCalendrier(calendrier, action, avecAnneeComplete,
                                                   garderPosition, filtre);
}

std::uint32_t NombreDePeriodesDuCalendrier(std::uint32_t calendrier) {
  return static_cast<std::uint32_t>(LiensPeriodes::PeriodesDuCalendrier(calendrier).size());
}

std::vector<std::uint32_t> ListerCalendriersDeLaPeriode(std::uint32_t periode) {
  return LiensPeriodes::CalendriersDeLaPeriode(periode);
}

bool ParcourirCalendriersDeLaPeriode(std::uint32_t periode, const std::function<bool()>& action) {
  TGardePosition garde(WinCalendrier::Unite());
  for (std::uint32_t c : LiensPeriodes::CalendriersDeLaPeriode(periode))
    if (WinCalendrier::AllerAuCalendrier(c) && action()) return true;
  return false;
}

std::uint32_t NombreDeCalendriersDeLaPeriode(std::uint32_t periode) {
  return static_cast<std::uint32_t>(LiensPeriodes::CalendriersDeLaPeriode(periode).size());
}

std::uint32_t NombreDeCalendriersDeLaPeriodeCourante() {
  const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
  return p ? NombreDeCalendriersDeLaPeriode(p) : 0;
}

std::uint32_t NombreDeRelationsAlternanceCalendrier(std::uint32_t alternance,
                                                    std::uint32_t calendrier) {
  return LiensPeriodes::NombreDeLiens({alternance, Tous, calendrier});
}

bool AlternanceCouranteDansPeriodeCloturee() {
  const std::uint32_t a = WinAlternance::Unite().NumeroCourant();
  return a != 0 && LiensPeriodes::ParcourirLiens({a, Tous, Tous}, [](const TRelation& l) {
           return WinPeriode::EstPeriodeCloturee(l.Periode);
         });
}

std::string TexteDesPeriodesDeLAlternanceCourante() {
  const std::uint32_t a = WinAlternance::Unite().NumeroCourant();
  std::string texte;
  if (a == 0) return texte;
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  bool premier = true;
  std::uint32_t calendrier = 0;
  Unite().Parcourir(
      1,
      [&] {
        const TRelation l = Courante();
        if (l.Periode == annee) return false;
        if (premier) {
          calendrier = l.Calendrier;
          premier = false;
        } else if (l.Calendrier == calendrier) {
          texte += " + ";
        } else {
          texte += " , ";
          calendrier = l.Calendrier;
        }
        texte += WinPeriode::LibellePeriode(l.Periode);
        return false;
      },
      [&] { return Courante().Alternance == a; });
  return texte;
}

std::uint32_t NumerateurSemaines(const TypeDomaineHebdomadaire& semaines,
                                 std::uint32_t calendrier) {
  std::uint32_t numerateur = 0;
  TGardePosition garde(Unite());
  WinAlternance::Unite().Parcourir(
      WinAlternance::IndexDomaine,
      [&] {
        const TAlternance& a = *WinAlternance::Unite().Tampon();
        if (a.ChoixFrequence != WinAlternance::ToutesLesSemaines ||
            LiensPeriodes::NombreDeLiens(
                {WinAlternance::Unite().NumeroCourant(), Tous, calendrier}) == 0)
          return false;
        numerateur = a.Numerateur;
        return true;
      },
      [&] { return WinAlternance::Unite().Tampon()->DomaineAlternance == semaines; });
  return numerateur;
}

std::int32_t DureeAuProrataDesSemaines(std::int32_t duree, const TypeDomaineHebdomadaire& e1,
                                       const TypeDomaineHebdomadaire& e2,
                                       const TCoursAuProrata& cours) {
  std::int64_t a = cours.Numerateur, d1 = 0, n = 0, d2 = 0;
  if (a > 0) {
    d1 = NumerateurSemaines(cours.DomainePotentiel, cours.Calendrier);
    n = NumerateurSemaines(e1 * e2 * cours.Semaines, cours.Calendrier);
    d2 = NumerateurSemaines(e1, cours.Calendrier);
  }
  if (a > 0 && d2 > 0 && n == d1) {
    d1 = 1;
    n = 1;
  } else if (a == 0 || d1 == 0 || n == 0 || d2 == 0) {
    // The weights are not all known: the counts of weeks that are no holidays.
    const std::int64_t semaines =
        WinDomaine::NombreSemainesHorsVacances(cours.DomainePotentiel * AnneeComplete);
    a = cours.ToutesLesSemaines ? semaines : (semaines + 1) / 2;
    d1 = WinDomaine::NombreSemainesHorsVacances(cours.DomainePotentiel);
    n = WinDomaine::NombreSemainesHorsVacances(e1 * e2 * cours.Semaines);
    d2 = WinDomaine::NombreSemainesHorsVacances(e1);
  }
  // A course or a period without weeks counts for nothing.
  if (d1 == 0 || d2 == 0) return 0;
  const std::int64_t r = MulDiv(MulDiv(duree, a, d1), n, d2);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      r, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void LirePeriodesCalendriersAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
  WinTranslation::CreerSiAbsent();
  std::uint8_t fichier[TaillePeriodeCalendrier];
  for (std::uint32_t i = 0; i < nombre; ++i) {
    if (!flux.Lire(fichier, sizeof fichier))
      throw EReadZemError(Traduction::TraduireFormat("UniteTableFinDeTable", NomTable));
    if (!stocker || !Unite().Handle()) continue;
    std::uint32_t periode = OctetsFichier::Lire32(fichier);
    std::uint32_t calendrier = OctetsFichier::Lire32(fichier + 4);
    // A record whose period or calendar has no copy is passed over.
    if (!WinTranslation::TraduireReference(periode, WinPeriode::Unite().Handle()) ||
        (calendrier != 0 &&
         !WinTranslation::TraduireReference(calendrier, WinCalendrier::Unite().Handle())))
      continue;
    TRelation* l = Unite().Tampon();
    InitialiserRelation(*l);
    l->Periode = periode;
    l->Calendrier = calendrier;
    if (!InsererRelationCourante()) Xi::Statut = Xi::StatutDoublon;
    UniteTable::VerifierLecture();
  }
}

void DonnerAlternanceParDefautAuxLiensAnciens() {
  if (!Unite().Handle()) return;
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  std::vector<std::uint32_t> liens;
  Unite().Parcourir(0, [&liens] {
    if (Courante().Alternance == 0) liens.push_back(Unite().NumeroCourant());
    return false;
  });
  std::vector<std::uint32_t> doubles;
  for (const std::uint32_t n : liens) {
    if (!Unite().AllerA(n)) continue;
    Unite().Tampon()->Alternance = parDefaut;
    if (parDefaut == 0 || !Xi::Modifier(Unite().Handle())) doubles.push_back(n);
  }
  // What follows the deletion of one may take another of them.
  for (const std::uint32_t n : doubles)
    if (Unite().AllerA(n)) SupprimerRelationCourante(true);
  for (const std::uint32_t n : doubles)
    if (!Unite().Existe(n)) Unite().NoterSuppressionAncienne();
}

std::int32_t DureeAuProrataCoursCourant(std::int32_t secondes, const TypeDomaineHebdomadaire& w) {
  TCours c;
  if (!WinCours::Unite().CopierArticle(WinCours::Unite().NumeroCourant(), &c)) return 0;
  const TCoursAuProrata cours{
      .Numerateur = WinAlternance::Unite().Valeur(c.Alternance, &TAlternance::Numerateur),
      .DomainePotentiel = c.DomainePotentiel,
      .Semaines = c.DomainePotentiel,
      .Calendrier = c.Calendrier,
      .ToutesLesSemaines = c.Periode == WinFrequence::SemaineAB};
  return DureeAuProrataDesSemaines(secondes, w, AnneeComplete, cours);
}

std::int32_t SecondesDuLien(const TCours& c, const TypeDomaineHebdomadaire& lien,
                            const TypeDomaineHebdomadaire& w) {
  const std::int64_t parHeure =
      std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure, 1);
  const std::int64_t secondes = static_cast<std::int64_t>(c.Duree) * 3600 / parHeure;
  const TCoursAuProrata prorata{
      .Numerateur = WinAlternance::Unite().Valeur(c.Alternance, &TAlternance::Numerateur),
      .DomainePotentiel = c.DomainePotentiel.Vide() ? lien : c.DomainePotentiel,
      .Semaines = lien,
      .Calendrier = c.Calendrier,
      .ToutesLesSemaines = c.Periode == WinFrequence::SemaineAB};
  return DureeAuProrataDesSemaines(
      static_cast<std::int32_t>(std::min<std::int64_t>(secondes, 0x7FFFFFFF)), w, AnneeComplete,
      prorata);
}

void Initialiser() {
  Supprimees.clear();
  EnCascade = false;
  Unite().Reinitialiser();
}

void Finaliser() {
  Supprimees.clear();
  Unite().LibererStocks();
}

}  // namespace zem::WinRelationAlternancePeriodeCalendrier

/*
 * Keeps the table of periods, named sets of weeks of the school year, in step with the
 * alternations, calendars and courses that depend on them. A period reaches its calendars and
 * alternations through link records, and most edits here change a period, then repair its links,
 * then hand the affected courses on through the ServicesCours hooks. Many functions act on the
 * table's current record, so position guards surround work that moves it. Course repairs are
 * collected while a TEntretienPeriodes is alive and run once when the outermost one ends.
 */
#include "model/courses/WinPeriode.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "framework/Calendrier.h"
#include "framework/Crochets.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/WinTraitement.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinPeriode {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinPeriodeAnneeComplete", "Année complète"},
    {"WinPeriodeAbreviationAnneeComplete", "AC"},
    {"WinCalendrierAnneeComplete", "Tous les calendriers"},
    {"WinPeriodeTrimestre1", "1er trimestre"},
    {"WinPeriodeTrimestre2", "2e trimestre"},
    {"WinPeriodeTrimestre3", "3e trimestre"},
    {"WinPeriodeSemestre1", "1er semestre"},
    {"WinPeriodeSemestre2", "2e semestre"},
    {"WinPeriodeT1", "T1"},
    {"WinPeriodeT2", "T2"},
    {"WinPeriodeT3", "T3"},
    {"WinPeriodeS1", "S1"},
    {"WinPeriodeS2", "S2"},
    {"WinFusionErreurPeriode",
     "Les périodes des deux bases ne correspondent pas : chaque période de la base à fusionner "
     "doit exister dans la base ouverte avec les mêmes semaines et le même nom."},
    {"WinFusionErreurPeriodeCloturee",
     "Une période est clôturée dans une base et ne l'est pas dans l'autre."},
};

using LiensPeriodes::Tous;
using TLien = TRelationAlternancePeriodeCalendrier;

const TPeriode& Courante() { return *Unite().Tampon(); }

// The calendars of the periods being deleted, by record number.
std::map<std::uint32_t, std::vector<std::uint32_t>> CalendriersDesSupprimees;

// The changes of the periods' structure under way (a change of weeks, a
// school-year change) and the calendars whose courses are brought back to
// whole periods when the outermost one ends.
int EntretiensEnCours = 0;
// Number 0 in this list stands for the courses without calendar.
std::vector<std::uint32_t> CalendriersARamener;

// The courses of the calendars, and those without calendar (whose periods
// are all the table's), brought back to whole periods: now, or at the end
// of the change under way.
void RamenerCours(const std::vector<std::uint32_t>& calendriers) {
  // Number 0 is added whatever the caller passes, because courses without calendar depend on the
  // whole table of periods.
  LiensPeriodes::AjouterDistinct(CalendriersARamener, 0);
  for (const std::uint32_t c : calendriers) LiensPeriodes::AjouterDistinct(CalendriersARamener, c);
  // With a change under way the calendars are just collected; the destructor of the outermost
  // TEntretienPeriodes calls this function again to treat them.
  if (EntretiensEnCours > 0) return;
  // The list is taken out and emptied before the loop, so a call that comes back here during the
  // repairs starts a new list and does not alter the one being walked.
  const std::vector<std::uint32_t> aRamener = std::move(CalendriersARamener);
  CalendriersARamener.clear();
  for (const std::uint32_t c : aRamener) WinCalendrier::RamenerCoursAuxPeriodes(c);
}

using TEntretien = TEntretienPeriodes;

// New weeks of the current period: the alternations of its links keep the
// weeks and choice of their periods (unless a change of the periods under
// way sees to them), and the courses of its calendars whole periods.
void ApresChangementDeSemaines() {
  const std::uint32_t periode = Unite().NumeroCourant();
  // ModifierDomainePeriode holds a TEntretien and adjusts the alternations itself by comparing old
  // and new weeks; recomputing them here as well would interfere with that.
  if (EntretiensEnCours == 0) {
    std::vector<std::uint32_t> alternances;
    LiensPeriodes::ParcourirLiens({Tous, periode, Tous}, [&](const TLien& l) {
      LiensPeriodes::AjouterDistinct(alternances, l.Alternance);
      return false;
    });
    // The alternations are recomputed after the walk has ended, from a list without duplicates:
    // one linked to the period in two calendars is treated once.
    for (const std::uint32_t a : alternances) WinAlternance::RecalculerAlternance(a);
  }
  RamenerCours(LiensPeriodes::CalendriersDeLaPeriode(periode));
}

const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// Week 1 begins on the first day of the school year, whatever weekday that is: week 3 begins 14
// days later.
TDateTime PremierJourSemaine(int semaine) { return Infos().DateDebutAnnee + 7.0 * (semaine - 1); }

// The alternations and the links keep their positions for the time of a scope.
struct TPositionsGardees {
  TPositionsGardees() {
    // The links table may be absent; its guard then stays empty while the other three positions
    // are still kept.
    if (TUniteTable* liens = LiensPeriodes::UniteLiens()) Liens.emplace(*liens);
  }
  TGardePosition Alternances{WinAlternance::Unite()};
  TGardePosition Periodes{Unite()};
  std::optional<TGardePosition> Liens;
  TGardePosition Calendriers{WinCalendrier::Unite()};
};

void DonnerAlternanceAuxCours(std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                              std::uint32_t ancienne, std::uint32_t nouvelle) {
  // Without the hook the courses are left as they are and nothing is reported.
  if (ServicesCours.DonnerAlternanceAuxCours)
    ServicesCours.DonnerAlternanceAuxCours(calendrier, semaines, ancienne, nouvelle);
}

TypeDomaineHebdomadaire SemainesAlternance(std::uint32_t alternance) {
  // Stays empty when the alternation cannot be reached and the callback does not run.
  TypeDomaineHebdomadaire s;
  WinAlternance::Unite().AppliquerA(alternance, [&] {
    s = WinAlternance::Unite().Tampon()->DomaineAlternance;
    return true;
  });
  return s;
}

// The calendar of the other Rang than a calendar's (0 when none).
std::uint32_t AutreCalendrier(std::uint32_t calendrier) {
  const std::uint32_t rang = WinCalendrier::RangCalendrier(calendrier);
  // Rang 1 gives 2 and Rang 2 gives 1, as the lowest bit alone is used.
  return WinCalendrier::NumeroCalendrierDeRang((rang & 1u) + 1u);
}

// A change of a period's weeks from O to W keeps a set U of weeks (the
// periods of an alternation) when W stays inside U and no run of U gains or
// loses an end.
bool ChangementCompatible(const TypeDomaineHebdomadaire& o, const TypeDomaineHebdomadaire& w,
                          const TypeDomaineHebdomadaire& u) {
  // A week gained outside U would add to the alternation, so it is refused before the ends are
  // examined.
  if (!w.Inclus(u)) return false;
  // An end of a run must belong to both O and W or to neither; when it belongs to both, the week
  // just outside the run must not have changed either. With U = 1 to 10 and O = 1 to 5, W = 1 to 6
  // passes since weeks 1 and 10 keep their state. With U = O = 1 to 5, W = 1 to 4 fails at week 5.
  const auto borne = [&](int s, int voisine) {
    if (o.Contient(s) != w.Contient(s)) return false;
    return !(o.Contient(s) && w.Contient(s)) || o.Contient(voisine) == w.Contient(voisine);
  };
  for (int s = 1; s <= 52; ++s) {
    if (!u.Contient(s)) continue;
    int fin = s;
    while (fin < 52 && u.Contient(fin + 1)) ++fin;
    if (!borne(s, s - 1) || !borne(fin, fin + 1)) return false;
    // Jumps to the end of the run, so the next turn starts on the week after it.
    s = fin;
  }
  return true;
}

// A block of k working weeks from week s: [s..m], m the smallest week from
// s + k - 1 on such that the block holds k weeks that are no holidays.
TypeDomaineHebdomadaire BlocDeSemaines(int s, int k) {
  // With s = 1, k = 12 and one holiday week among the first twelve, 1 to 12 holds 11 working
  // weeks, so the block grows to 1 to 13 if week 13 is worked.
  for (int m = s + k - 1; m <= 52; ++m) {
    const TypeDomaineHebdomadaire bloc = TypeDomaineHebdomadaire::Intervalle(s, m);
    if (WinDomaine::NombreDeSemainesOuvrees(bloc) >= k) return bloc;
  }
  // Too few working weeks are left before the end: the block takes the remaining weeks up to 52.
  return TypeDomaineHebdomadaire::Intervalle(s, 52);
}

// The standard pieces of a calendar: what was created (to be deleted again
// when a step fails).
struct TCreations {
  // Records that already existed and were merely found are not listed, so undoing never deletes
  // them.
  std::vector<std::uint32_t> Alternances, Periodes, Liens;

  // Links go first, since they refer to the alternations and periods deleted after them. The
  // result is false so that a caller can end with "ok || creations.Annuler()".
  bool Annuler() {
    SupprimerListe(LiensPeriodes::UniteLiens(), Liens);
    SupprimerListe(&WinAlternance::Unite(), Alternances);
    SupprimerListe(&Unite(), Periodes);
    return false;
  }
  static void SupprimerListe(TUniteTable* unite, const std::vector<std::uint32_t>& numeros) {
    if (!unite) return;
    // Last created, first deleted.
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) unite->Supprimer(*it, true);
  }
};

// A period and its alternation made in a calendar (the alternation's code
// and the period's names and abbreviation given by their keys).
bool CreerPeriodeStandard(std::uint32_t calendrier, const char* code, std::uint32_t numerateur,
                          const TypeDomaineHebdomadaire& semaines, const char* libelle,
                          const char* abreviation, std::uint32_t couleur, TCreations& creations,
                          std::uint32_t& periode) {
  std::uint32_t alternance = Aucune;
  const std::string nom = Traduction::Traduire(libelle);
  // The steps stop at the first failure, and what they had made stays in creations for the caller
  // to undo. Linking also returns false when the period already has this alternation and nothing
  // had to change, so the last test tells that case from a real failure.
  return TrouverOuCreerAlternance(Traduction::Traduire(code), numerateur,
                                  WinAlternance::ToutesLesSemaines, semaines, false,
                                  creations.Alternances, alternance) &&
         TrouverOuCreerPeriode(nom, semaines, calendrier, Traduction::Traduire(abreviation),
                               couleur, nom, creations.Periodes, periode) &&
         (LierAlternancePeriodeCalendrier(alternance, periode, calendrier, creations.Liens) ||
          AlternanceDeLaPeriode(periode, calendrier) == alternance);
}

// An alternation of two periods (the combined quarters): found or made,
// revised to their weeks, linked to both.
bool CreerAlternanceCombinee(std::uint32_t calendrier, const char* code, std::uint32_t numerateur,
                             std::uint32_t p1, std::uint32_t p2, TCreations& creations) {
  std::uint32_t alternance = Aucune;
  // The revision flag is true here: an alternation found under this code gets the weeks of the two
  // periods and loses its links to periods that do not fit in them.
  if (!TrouverOuCreerAlternance(
          Traduction::Traduire(code), numerateur, WinAlternance::ToutesLesSemaines,
          DomaineDeLaPeriode(p1) + DomaineDeLaPeriode(p2), true, creations.Alternances, alternance))
    return false;
  for (std::uint32_t p : {p1, p2})
    if (!LiensPeriodes::ExisteLien(alternance, p, calendrier)) {
      if (!LiensPeriodes::CreerLien(alternance, p, calendrier)) return false;
      // The number is read at once, while the link just created is still the current record of its
      // table.
      creations.Liens.push_back(LiensPeriodes::UniteLiens()->NumeroCourant());
    }
  // Its weeks are those of its two periods, whatever the links removed meanwhile left.
  WinAlternance::FixerDomaineAlternance(alternance,
                                        DomaineDeLaPeriode(p1) + DomaineDeLaPeriode(p2));
  return true;
}

// The school year's weeks and the non-holiday weeks among them.
void SemainesDeLAnneeScolaire(int& n, int& ouvrees) {
  n = TMethodesCalendrier::NumeroSemaine(false, Infos().DateFinAnnee, Infos().DateDebutAnnee);
  // Week sets hold weeks 1 to 52, so a longer or reversed school year is brought back into that
  // range before the interval is built.
  n = std::clamp(n, 0, 52);
  ouvrees = WinDomaine::NombreDeSemainesOuvrees(TypeDomaineHebdomadaire::Intervalle(1, n));
}

// The merge's phase 0: the periods of the two bases must be the same, unless
// one side has hardly any.
bool VerifierFusionPeriodes(TNetXi& source, TNetXi& cible, TContexteFusion& contexte) {
  // In mode 3 the periods are not compared at all.
  if (contexte.ModeDemande == 3) return true;
  const std::uint32_t d = Xi::NombreArticles(cible.Handle());
  const std::uint32_t s = Xi::NombreArticles(source.Handle());
  const char* erreur = nullptr;
  // Different counts are an error when both bases have at least two periods; a base with none or
  // one does not block the merge. Equal counts of two or more are compared period by period: 4
  // against 3 fails, 4 against 1 passes.
  if (d != s) {
    if (d >= 2 && s >= 2) erreur = "WinFusionErreurPeriode";
  } else if (d >= 2) {
    // The target becomes the current base for this scope, so the lookups below search it while the
    // walk reads the source through its own handle.
    TGarde<std::int32_t> visite(NetBase::BaseCourante, contexte.BaseCible);
    void* hs = source.Handle();
    TMethodeBooleenne different = [&](void*) {
      // The source record is copied before the lookup, which writes its key into the period
      // table's buffer.
      const TPeriode p = *static_cast<const TPeriode*>(hs);
      if (!AllerALaPeriodeDeDomaineEtLibelle(p.DomainePeriode, p.Libelle.vue()))
        erreur = "WinFusionErreurPeriode";
      else if (Courante().EstCloturee != p.EstCloturee)
        erreur = "WinFusionErreurPeriodeCloturee";
      // Returning true ends the walk, so the first difference found is the one reported.
      return erreur != nullptr;
    };
    Xi::ParcourirMethode(hs, 0, nullptr, different, {}, nullptr, true);
  }
  if (!erreur) return true;
  TUniteTable::Signaler(Traduction::Traduire(erreur), Traduction::Traduire("WinFusionImpossible"));
  return false;
}

TDescriptionTable Description() {
  TDescripteur<TPeriode> t(NomTable, CodeTable, "Periode", "Periode", "la période");
  // The weeks carry an effect: once they are changed through this modifier,
  // ApresChangementDeSemaines brings alternations and courses into line. Code that writes the
  // buffer directly goes past it.
  t.Modificateur(ChampLibelle, &TPeriode::Libelle)
      .Modificateur(ChampDomaine, &TPeriode::DomainePeriode,
                    TOptionsModificateur{.Effet = &ApresChangementDeSemaines})
      .Modificateur(ChampAbreviation, &TPeriode::Abreviation)
      .Modificateur(ChampLibelleRacine, &TPeriode::LibelleRacine)
      .Modificateur(ChampCouleur, &TPeriode::Couleur)
      .Modificateur(ChampEstCloturee, &TPeriode::EstCloturee, TOptionsModificateur{.Liste = true});
  // The offsets are the stored format and have to stay as they are for existing files to be read.
  // The fields follow one another without gaps: the name takes 26 bytes from 4 to 29, the weeks 7
  // bytes from 30 to 36, and the zeros complete the record up to byte 75.
  t.Disposition(TailleFichier)
      .Champ(&TPeriode::Ident, 0)
      .Champ(&TPeriode::Libelle, 4)
      .Champ(&TPeriode::DomainePeriode, 30)
      .Champ(&TPeriode::Abreviation, 37)
      .Champ(&TPeriode::LibelleRacine, 40)
      .Zeros(66, 2)
      .Champ(&TPeriode::Couleur, 68)
      .Champ(&TPeriode::EstCloturee, 72)
      .Zeros(73, 3);
  // Older files: no Ident, records named by their place in the section.
  t.DispositionAncienFormat(TailleAvantVersion10, AvantVersion(10))
      .Champ(&TPeriode::Libelle, 0)
      .Champ(&TPeriode::Abreviation, 26)
      .Champ(&TPeriode::DomainePeriode, 29)
      .Champ(&TPeriode::Couleur, 36)
      .Champ(&TPeriode::LibelleRacine, 40)
      .Champ(&TPeriode::EstCloturee, 66);
  // AllerALaPeriodeDeDomaineEtLibelle searches this index, and the walks that look for a first
  // period follow its order, so the order of its segments decides which of two overlapping periods
  // is found.
  t.Index(IndexDomaineEtLibelle, true)
      .Segment(&TPeriode::DomainePeriode, Comparai::ComparaisonDomaines)
      .Segment(&TPeriode::Libelle, Comparai::ComparaisonString);
  t.Index(IndexDomaine, false).Segment(&TPeriode::DomainePeriode, Comparai::ComparaisonDomaines);
  t.Index(IndexLibelle, false).Segment(&TPeriode::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &TPeriode::Libelle)
      .DecrireTexte(DecrireDomaine, "DomainePeriode",
                    [](const TPeriode& p) {
                      std::string texte;
                      TMethodesDomaine::DomaineEnChaine(p.DomainePeriode, 52, texte);
                      return texte;
                    })
      .Decrire(DecrireAbreviation, "Abreviation", &TPeriode::Abreviation)
      .Decrire(DecrireLibelleRacine, "LibelleRacine", &TPeriode::LibelleRacine)
      .DecrireTexte(DecrireCouleur, "Couleur",
                    [](const TPeriode& p) { return Format("%8x", p.Couleur); })
      .Decrire(DecrireEstCloturee, "EstCloturee", &TPeriode::EstCloturee,
               TGenreAffichage::VraiFaux);
  t.D.ChampsIdentification = {0, DecrireLibelle};
  t.D.ChampsLibelle = {DecrireLibelle};
  // A record starts with the values of the full-year period, so CreerParDefaut can create that
  // period without filling anything in. CreerPeriode replaces just the name and the weeks; the
  // abbreviation, root name and colour are for its caller to set.
  t.D.Initialiser = [](void* article) {
    auto* p = static_cast<TPeriode*>(article);
    p->Libelle = LibelleAnneeComplete;
    p->LibelleRacine = LibelleAnneeComplete;
    p->DomainePeriode = AnneeComplete;
    p->Abreviation = "AC";
    p->Couleur = CouleurAnneeComplete;
  };
  t.D.CreerParDefaut = [] { Unite().Creer({}); };
  // The full-year period is kept.
  t.D.EstParDefaut = [](const void* article) {
    // Name and weeks must both match: a period that covers the full year under another name is an
    // ordinary one and can be deleted.
    const auto* p = static_cast<const TPeriode*>(article);
    return p->Libelle == std::string_view(LibelleAnneeComplete) &&
           p->DomainePeriode == AnneeComplete;
  };
  t.D.AllerAuParDefaut = [] {
    return AllerALaPeriodeDeDomaineEtLibelle(AnneeComplete, LibelleAnneeComplete);
  };
  // A period belongs to some calendar; the correction can only remove it.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    // The full-year period is exempt, so it may exist without any link; another period needs at
    // least one.
    return Unite().VerifierRegle(
        "La période est dans aucun calendrier : ", {0, DecrireLibelle},
        [] {
          return EstPeriodeAnneeCompleteCourante() ||
                 LiensPeriodes::NombreDeLiens({Tous, Unite().NumeroCourant(), Tous}) > 0;
        },
        {}, corriger, signaler);
  };
  // A deletion removes the links of the period (restoring the standard
  // alternations it leaves without weeks); then the courses of its
  // calendars, and those without calendar (whose periods are all the
  // table's), keep weeks of whole periods of the periods left.
  // Its meeting sessions first take the full-year period (those that
  // cannot go).
  t.Cascade("SESSIONRENCONTRE.NumeroPeriode").Cascade("SESSIONRENCONTRE.NumeroPeriodeRestante");
  // The calendars are noted before the links are deleted, because afterwards nothing would tell
  // which calendars the period belonged to. This step therefore has to stay ahead of the links'
  // cascade.
  t.Cascade([](std::uint32_t numero) {
     CalendriersDesSupprimees[numero] = LiensPeriodes::CalendriersDeLaPeriode(numero);
   }).Cascade("RELATIONALTERNANCEPERIODECALENDRIER.NumeroPeriode");
  t.D.ApresSuppression = [](std::uint32_t numero) {
    // Takes the calendars noted by the cascade; the entry is then erased so that a later record
    // with the same number does not inherit them.
    const std::vector<std::uint32_t> calendriers = std::move(CalendriersDesSupprimees[numero]);
    CalendriersDesSupprimees.erase(numero);
    // The period is gone by now, so the courses are fitted to the periods that remain.
    RamenerCours(calendriers);
  };
  t.D.ModesDeFusion = {0, 1, 3};
  t.D.FusionPhase0 = &VerifierFusionPeriodes;
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPeriode>& Unite() {
  // Built at the first call and kept from then on, so the description does not depend on the order
  // in which static objects are initialised.
  static TTableDe<TPeriode> unite(Description());
  return unite;
}

// ---------------------------------------------------------------------------
// Lookups and getters

bool EstPeriodeAnneeCompleteCourante() { return EstPeriodeParDefaut(); }

bool AllerALaPeriodeAnneeComplete() { return AllerALaPeriodeParDefaut(); }

std::uint32_t NumeroPeriodeAnneeComplete() { return NumeroPeriodeParDefaut(); }

bool AllerALaPeriodeDeDomaineEtLibelle(const TypeDomaineHebdomadaire& semaines,
                                       std::string_view libelle) {
  TPeriode* p = Unite().Tampon();
  if (!p) return false;
  // The search key is written into the table's buffer over the two fields of the current period,
  // so values still needed from that period must be read before this call.
  p->DomainePeriode = semaines;
  p->Libelle = libelle;
  return Unite().ChercherExact(IndexDomaineEtLibelle);
}

namespace {

// The first period in (weeks, name) order among those given (all when
// none) that passes the test, the full-year period passed over when the
// table has another one, made current.
bool AllerALaPremierePeriode(const std::vector<std::uint32_t>* parmi,
                             const std::function<bool(const TPeriode&)>& test) {
  // The full-year period contains every week and would often hide the precise period wanted; it
  // counts only when the table has no other.
  const bool sauterAnnee = NombreDePeriodes() > 1;
  std::uint32_t trouvee = 0;
  Unite().Parcourir(IndexDomaineEtLibelle, [&] {
    const std::uint32_t n = Unite().NumeroCourant();
    // The binary search needs the list in ascending order of record numbers. The test runs last,
    // on the periods that got through the two filters.
    if ((sauterAnnee && EstPeriodeAnneeCompleteCourante()) ||
        (parmi && !std::binary_search(parmi->begin(), parmi->end(), n)) || !test(Courante()))
      return false;
    trouvee = n;
    return true;
  });
  // Number 0 means that none passed. Otherwise the period is made current explicitly, rather than
  // relying on where the walk leaves the table.
  return trouvee != 0 && AllerALaPeriode(trouvee);
}

}  // namespace

bool AllerALaPeriodeContenantSemaine(int semaine) {
  // Searches the whole table, whatever the calendars.
  return AllerALaPremierePeriode(
      nullptr, [&](const TPeriode& p) { return p.DomainePeriode.Contient(semaine); });
}

bool AllerALaPeriodeDeSemaine(std::uint32_t calendrier, int semaine) {
  const std::vector<std::uint32_t> periodes = LiensPeriodes::PeriodesDuCalendrier(calendrier);
  // With a full-year period and periods of weeks 1 to 18 and 19 to 36 in the calendar, week 20
  // leads to the second. If periods overlap, the first in (weeks, name) order wins.
  return AllerALaPremierePeriode(
      &periodes, [&](const TPeriode& p) { return p.DomainePeriode.Contient(semaine); });
}

bool AllerALaPeriodeCommencantSemaine(std::uint32_t calendrier, int semaine) {
  const std::vector<std::uint32_t> periodes = LiensPeriodes::PeriodesDuCalendrier(calendrier);
  return AllerALaPremierePeriode(&periodes, [&](const TPeriode& p) {
    // The first week must be equal, not just contained: a period of weeks 19 to 36 answers to week
    // 19 and not to week 20.
    return TMethodesDomaine::PremiereSemaine(p.DomainePeriode) == semaine;
  });
}

TypeDomaineHebdomadaire DomaineDeLaPeriode(std::uint32_t periode) {
  return Unite().Valeur(periode, &TPeriode::DomainePeriode);
}

void UnionSemainesPeriode(std::uint32_t periode, TypeDomaineHebdomadaire& semaines) {
  semaines += DomaineDeLaPeriode(periode);
}

bool EstClotureePeriodeCourante() { return Unite().ValeurCourante(&TPeriode::EstCloturee); }

bool EstPeriodeCloturee(std::uint32_t periode) {
  return Unite().Valeur(periode, &TPeriode::EstCloturee);
}

std::string LibellePeriodeCourante() {
  if (Unite().NumeroCourant() == 0) return std::string();
  // The full-year period is recognised by its stored name, so that name stays fixed and its
  // translation is put in place for display.
  return EstPeriodeAnneeCompleteCourante() ? Traduction::Traduire("WinPeriodeAnneeComplete")
                                           : Courante().Libelle.str();
}

std::string LibellePeriode(std::uint32_t periode) {
  std::string texte;
  // The period is current just for the callback; if it cannot be reached, the text stays empty.
  Unite().AppliquerA(periode, [&] {
    texte = LibellePeriodeCourante();
    return true;
  });
  return texte;
}

std::string AbreviationPeriodeCourante() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return EstPeriodeAnneeCompleteCourante()
             ? Traduction::Traduire("WinPeriodeAbreviationAnneeComplete")
             : Courante().Abreviation.str();
}

std::string TexteDebutPeriodeCourante(std::string_view format) {
  // Without a current period, or with an empty set of weeks, there is no first week to turn into a
  // date.
  if (Unite().NumeroCourant() == 0 || Courante().DomainePeriode.Vide()) return std::string();
  return FormatDateTime(
      format, PremierJourSemaine(TMethodesDomaine::PremiereSemaine(Courante().DomainePeriode)));
}

std::string TexteFinPeriodeCourante(std::string_view format) {
  if (Unite().NumeroCourant() == 0 || Courante().DomainePeriode.Vide()) return std::string();
  // The full-year set is not tied to the length of the school year, so its end is taken from the
  // year's last day.
  if (EstPeriodeAnneeCompleteCourante()) return FormatDateTime(format, Infos().DateFinAnnee);
  // Other periods end six days after their last week begins: a last week of 18 gives the first day
  // of the year + 7 * 17 + 6, that is 125 days later.
  return FormatDateTime(
      format, PremierJourSemaine(TMethodesDomaine::DerniereSemaine(Courante().DomainePeriode)) + 6);
}

std::string LibellesCalendriersDeLaPeriode(std::uint32_t periode) {
  // Answered without reading the links, so the full-year period shows as belonging to all
  // calendars even when it is linked to none.
  if (periode != 0 && periode == NumeroPeriodeAnneeComplete())
    return Traduction::Traduire("WinCalendrierAnneeComplete");
  std::string texte;
  for (std::uint32_t c : LiensPeriodes::CalendriersDeLaPeriode(periode)) {
    if (c == 0) continue;  // no calendar
    if (!texte.empty()) texte += ", ";
    texte += WinCalendrier::LibelleCalendrier(c);
  }
  return texte;
}

bool PeriodeCouranteDansCalendrier(std::uint32_t calendrier) {
  return Unite().NumeroCourant() != 0 && PeriodeDansCalendrier(Unite().NumeroCourant(), calendrier);
}

bool PeriodeDansCalendrier(std::uint32_t periode, std::uint32_t calendrier) {
  // The callback stops at the first link, so the walk returns true exactly when one exists.
  return LiensPeriodes::ParcourirLiens({Tous, periode, calendrier},
                                       [](const TLien&) { return true; });
}

bool EstPeriodeCommune(std::uint32_t periode) {
  return (periode != 0 && periode == NumeroPeriodeAnneeComplete()) ||
         LiensPeriodes::CalendriersDeLaPeriode(periode).size() > 1;
}

std::uint32_t RangPeriodeDansCalendrier(std::uint32_t calendrier, std::uint32_t periode) {
  const std::vector<std::uint32_t> periodes = LiensPeriodes::PeriodesDuCalendrier(calendrier);
  std::uint32_t rang = 0, trouve = 0;
  // Ranks follow the order of the weeks and start at 1, counting the calendar's own periods; the
  // full-year period counts too if it is linked. The result stays 0 for a period outside the
  // calendar.
  Unite().Parcourir(IndexDomaine, [&] {
    const std::uint32_t n = Unite().NumeroCourant();
    if (!std::binary_search(periodes.begin(), periodes.end(), n)) return false;
    ++rang;
    if (n != periode) return false;
    trouve = rang;
    return true;
  });
  return trouve;
}

std::vector<std::uint32_t> AlternancesPropresDeLaPeriode(std::uint32_t periode,
                                                         std::uint32_t calendrier) {
  std::vector<std::uint32_t> liste;
  // An empty list means that the period is not in the calendar; a period that is in it gets at
  // least the default alternation.
  if (!PeriodeDansCalendrier(periode, calendrier)) return liste;
  LiensPeriodes::ParcourirLiens({Tous, periode, calendrier}, [&](const TLien& l) {
    // An alternation belongs to the period alone when it has a single link in this calendar. One
    // that combines two quarters has two links there and is passed over, as is the default
    // alternation once it serves several periods.
    if (LiensPeriodes::NombreDeLiens({l.Alternance, Tous, calendrier}) == 1)
      LiensPeriodes::AjouterDistinct(liste, l.Alternance);
    return false;
  });
  if (liste.empty()) liste.push_back(WinAlternance::NumeroAlternanceParDefaut());
  return liste;
}

std::uint32_t AlternanceDeLaPeriode(std::uint32_t periode, std::uint32_t calendrier) {
  const std::vector<std::uint32_t> liste = AlternancesPropresDeLaPeriode(periode, calendrier);
  // The usual case: one own alternation, or the default one put in when there was none.
  if (liste.size() == 1) return liste.front();
  // The longer list is the greater; lists of one length compare value by value.
  const std::vector<std::uint32_t> annee =
      AlternancesPropresDeLaPeriode(NumeroPeriodeAnneeComplete(), 0);
  // A period outside the calendar has an empty list, which is never the greater one, so it gives
  // Aucune. A period with two own alternations against one for the full-year period gives the
  // alternation of key WinAlternanceH, if that exists.
  const bool plusGrande =
      liste.size() != annee.size() ? liste.size() > annee.size() : liste > annee;
  if (!plusGrande) return Aucune;
  const std::uint32_t h = WinAlternance::NumeroAlternanceDeCle("WinAlternanceH");
  return h ? h : Aucune;
}

std::uint32_t AlternanceDeLaPeriodeCourante(std::uint32_t calendrier) {
  return AlternanceDeLaPeriode(Unite().NumeroCourant(), calendrier);
}

bool EstDomaineComplet(const TypeDomaineHebdomadaire& semaines) {
  return semaines == AnneeComplete;
}

TypeDomaineHebdomadaire SemainesDesPeriodesRencontrees(const TypeDomaineHebdomadaire& semaines,
                                                       std::uint32_t calendrier) {
  TypeDomaineHebdomadaire resultat;
  // A calendar with a single period is not divided, so its courses take the full year whatever
  // weeks were asked for.
  if (calendrier != 0 && LiensPeriodes::PeriodesDuCalendrier(calendrier).size() == 1) {
    resultat = AnneeComplete;
  } else {
    const std::vector<std::uint32_t> periodes =
        calendrier == 0 ? std::vector<std::uint32_t>{}
                        : LiensPeriodes::PeriodesDuCalendrier(calendrier);
    const bool sauterAnnee = NombreDePeriodes() > 1;
    // Weeks 17 to 20, with periods 1 to 18 and 19 to 36, meet both and give 1 to 36. Weeks that
    // belong to no period are not carried into the result.
    Unite().Parcourir(IndexDomaineEtLibelle, [&] {
      if ((calendrier == 0 ||
           std::binary_search(periodes.begin(), periodes.end(), Unite().NumeroCourant())) &&
          !(sauterAnnee && EstPeriodeAnneeCompleteCourante()) &&
          !(Courante().DomainePeriode * semaines).Vide())
        resultat += Courante().DomainePeriode;
      return false;
    });
  }
  // A set that covers the weeks of the year is replaced by the one full-year value, so later
  // comparisons with AnneeComplete succeed.
  if (WinDomaine::SemainesDeLAnnee.Inclus(resultat)) resultat = AnneeComplete;
  return resultat;
}

TypeDomaineHebdomadaire PeriodesEntieres(TypeDomaineHebdomadaire semaines,
                                         std::uint32_t calendrier) {
  // From the first round on the set only grows, so this ends.
  for (int tour = 0; tour < 53; ++tour) {
    const TypeDomaineHebdomadaire r = SemainesDesPeriodesRencontrees(semaines, calendrier);
    if (r == semaines) break;
    semaines = r;
  }
  return semaines;
}

bool PeriodeHorsSemaines(int premiere, int derniere) {
  if (NombreDePeriodes() < 2) return false;
  return Unite().Parcourir(0, [&] {
    const TypeDomaineHebdomadaire& s = Courante().DomainePeriode;
    // A period counts when it lies wholly on one side of the range: for weeks 5 to 40, a period 1
    // to 4 gives true and a period 3 to 10 does not. Periods with the full-year weeks are passed
    // over.
    return !(s == AnneeComplete) && (TMethodesDomaine::DerniereSemaine(s) < premiere ||
                                     TMethodesDomaine::PremiereSemaine(s) > derniere);
  });
}

bool PeriodeCouranteCouverteParDates(TDateTime debut, TDateTime fin) {
  if (Unite().NumeroCourant() == 0) return false;
  const TypeDomaineHebdomadaire& s = Courante().DomainePeriode;
  // The range must start no later than the first day of the first week, and it has to reach the
  // first day of the last week, not its end.
  return debut <= PremierJourSemaine(TMethodesDomaine::PremiereSemaine(s)) &&
         fin >= PremierJourSemaine(TMethodesDomaine::DerniereSemaine(s));
}

bool PeriodeClotureeHorsDates(TDateTime debut, TDateTime fin) {
  return Unite().Parcourir(0, [&] {
    return EstClotureePeriodeCourante() && !PeriodeCouranteCouverteParDates(debut, fin);
  });
}

bool ListerPeriodesDesSemainesAOuB(std::vector<std::uint32_t>& liste) {
  liste.clear();
  Unite().Parcourir(0, [&] {
    const TypeDomaineHebdomadaire& s = Courante().DomainePeriode;
    // The whole period must lie inside one of the two sets, so a period holding two weeks in a
    // row, one of each kind, is not listed.
    if (s.Inclus(Infos().SemainesQ1) || s.Inclus(Infos().SemainesQ2))
      liste.push_back(Unite().NumeroCourant());
    return false;
  });
  return !liste.empty();
}

namespace {

// The current period is a standard period of the calendar, renamed or not.
bool EstStandard(std::uint32_t calendrier, bool renommee) {
  // Calendars made by the user have no standard periods, and the period must be linked to the
  // calendar asked about.
  if (Unite().NumeroCourant() == 0 || !WinCalendrier::ExisteCalendrier(calendrier) ||
      WinCalendrier::EstCalendrierPersonnalise(calendrier) ||
      !PeriodeCouranteDansCalendrier(calendrier))
    return false;
  const TPeriode& p = Courante();
  if (p.LibelleRacine == std::string_view(LibelleAnneeComplete) ||
      (p.LibelleRacine == p.Libelle) == renommee)
    return false;
  const auto racineParmi = [&](std::initializer_list<const char*> cles) {
    for (const char* cle : cles)
      if (p.LibelleRacine == ShortString<25>(Traduction::Traduire(cle))) return true;
    return false;
  };
  // The calendar's model decides which root names count: a quarter's name in a calendar of
  // semesters is not standard.
  const std::uint8_t modele =
      WinCalendrier::Unite().Valeur(calendrier, &TCalendrier::ModeleCalendrier);
  if (modele == WinCalendrier::ModeleTrimestriel)
    return racineParmi({"WinPeriodeTrimestre1", "WinPeriodeTrimestre2", "WinPeriodeTrimestre3"});
  if (modele == WinCalendrier::ModeleSemestriel)
    return racineParmi({"WinPeriodeSemestre1", "WinPeriodeSemestre2"});
  return false;
}

}  // namespace

bool EstPeriodeStandardCourante(std::uint32_t calendrier) { return EstStandard(calendrier, false); }

bool EstPeriodeStandardRenommeeCourante(std::uint32_t calendrier) {
  return EstStandard(calendrier, true);
}

bool EstPeriodeStandard(std::uint32_t periode, std::uint32_t calendrier) {
  return Unite().AppliquerA(periode, [&] { return EstPeriodeStandardCourante(calendrier); });
}

bool EstPeriodeStandardRenommee(std::uint32_t periode, std::uint32_t calendrier) {
  return Unite().AppliquerA(periode,
                            [&] { return EstPeriodeStandardRenommeeCourante(calendrier); });
}

// ---------------------------------------------------------------------------
// Walks, filters and actions

bool ParcourirPeriodesDuCalendrier(std::uint32_t calendrier, const std::function<bool()>& action,
                                   bool avecAnneeComplete, bool garderPosition,
                                   const std::function<bool()>& filtre) {
  // The numbers are listed before the walk, so the action may delete periods or change links; a
  // period that has disappeared meanwhile fails AllerALaPeriode and is skipped.
  std::vector<std::uint32_t> periodes = LiensPeriodes::PeriodesDuCalendrier(calendrier);
  // When the full-year period is the calendar's sole period it is kept even if it was not asked
  // for, so the walk still has something to visit.
  if (!avecAnneeComplete && periodes.size() > 1) std::erase(periodes, NumeroPeriodeAnneeComplete());
  const auto parcourir = [&] {
    for (std::uint32_t p : periodes)
      if (AllerALaPeriode(p) && (!filtre || filtre()) && action()) return true;
    return false;
  };
  // Without the guard the period on which the action returned true stays current for the caller.
  if (!garderPosition) return parcourir();
  TGardePosition garde(Unite());
  return parcourir();
}

bool PeriodeCouranteRencontre(const TypeDomaineHebdomadaire& semaines) {
  if (Unite().NumeroCourant() == 0) return false;
  // The full-year period meets nearly any set of weeks, so it is discounted as soon as the table
  // has a more precise one.
  if (EstPeriodeAnneeCompleteCourante() && NombreDePeriodes() > 1) return false;
  return !(Courante().DomainePeriode * semaines).Vide();
}

bool PeriodeCouranteNonCloturee() { return !EstClotureePeriodeCourante(); }

bool PeriodeCouranteNonComplete() {
  return Unite().NumeroCourant() != 0 && !(Courante().DomainePeriode == AnneeComplete);
}

void AjouterPeriodeCourante(std::vector<std::uint32_t>& liste) {
  if (Unite().NumeroCourant()) LiensPeriodes::AjouterDistinct(liste, Unite().NumeroCourant());
}

void AjouterPeriodeCouranteCloturee(std::vector<std::uint32_t>& liste) {
  if (EstClotureePeriodeCourante()) AjouterPeriodeCourante(liste);
}

void AjouterPeriodeCouranteIncluse(std::vector<std::uint32_t>& liste,
                                   const TypeDomaineHebdomadaire& semaines) {
  if (Unite().NumeroCourant() == 0) return;
  const TypeDomaineHebdomadaire& s = Courante().DomainePeriode;
  // An empty period is included in any set; the first test keeps it out of the list.
  if (!(s * semaines).Vide() && s.Inclus(semaines)) AjouterPeriodeCourante(liste);
}

void UnirSemainesPeriodeCouranteCloturee(TypeDomaineHebdomadaire& semaines) {
  if (EstClotureePeriodeCourante()) semaines += Courante().DomainePeriode;
}

void AjouterDebutsDeSuites(TypeDomaineHebdomadaire& semaines) {
  if (Unite().NumeroCourant() == 0) return;
  const TypeDomaineHebdomadaire& s = Courante().DomainePeriode;
  // Starts at week 2 because week 1 has no week before it to compare with: a period of weeks 1 to
  // 5 and 9 to 12 adds week 9 alone.
  for (int w = 2; w <= 52; ++w)
    if (s.Contient(w) && !s.Contient(w - 1)) semaines.Inclure(w);
}

// ---------------------------------------------------------------------------
// Edits

bool CreerPeriode(std::string_view libelle, const TypeDomaineHebdomadaire& semaines,
                  std::uint32_t calendrier) {
  // The new period becomes the current record of the table, and its number is read from there just
  // after.
  const bool cree = Unite().Creer([&](void* article) {
    auto* p = static_cast<TPeriode*>(article);
    p->Libelle = libelle;
    p->DomainePeriode = semaines;
  });
  if (!cree) return false;
  const std::uint32_t periode = Unite().NumeroCourant();
  // A link with the default alternation is what places the period in the calendar.
  const bool lie =
      LiensPeriodes::CreerLien(WinAlternance::NumeroAlternanceParDefaut(), periode, calendrier);
  // Returns to the new period, which callers expect to find current. When the link fails the
  // period still exists, and TrouverOuCreerPeriode uses this to record it for undoing.
  AllerALaPeriode(periode);
  return lie;
}

bool ModifierDomainePeriode(std::uint32_t periode, const TypeDomaineHebdomadaire& semaines) {
  // Declared first and so destroyed last: the courses are brought back to whole periods after the
  // positions and the display have been restored.
  TEntretien entretien;
  TPositionsGardees positions;
  WinDomaine::TAnneeCompleteAffichee affichage;
  // Read before the change, since the table no longer holds the old weeks afterwards and the
  // comparisons below need them.
  const TypeDomaineHebdomadaire ancienne = DomaineDeLaPeriode(periode);
  // Weeks that could not be set leave the alternations as they are.
  if (!ModifierDomaineDeLaPeriode(periode, semaines)) return false;
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  // Each alternation of the period in each calendar, examined again from the
  // first link whenever one is removed.
  bool encore = true;
  // Removing a link disturbs the walk in progress, so the walk is left and started afresh. Each
  // new start has removed a link, so the loop ends.
  while (encore) {
    encore = false;
    LiensPeriodes::ParcourirLiens({Tous, periode, Tous}, [&](const TLien& lien) {
      const std::uint32_t a = lien.Alternance, c = lien.Calendrier;
      if (a == parDefaut) return false;
      TypeDomaineHebdomadaire u;
      LiensPeriodes::ParcourirLiens({a, Tous, c}, [&](const TLien& l) {
        // The table already holds the new weeks of this period, so its old ones are put in by hand
        // to rebuild the weeks the alternation covered before the change.
        u += l.Periode == periode ? ancienne : LiensPeriodes::SemainesDeLaPeriode(l.Periode);
        return false;
      });
      if (ChangementCompatible(ancienne, semaines, u)) return false;
      const std::uint32_t autre = AutreCalendrier(c);
      // The alternation is shared with the calendar of the other Rang, where changing its weeks
      // would affect other periods.
      if (autre != 0 && autre != c && LiensPeriodes::NombreDeLiens({a, Tous, autre}) > 0) {
        // The alternation keeps its weeks for the other calendar: it leaves
        // this period here, and the courses that followed it the default.
        const TypeDomaineHebdomadaire semainesA = SemainesAlternance(a);
        LiensPeriodes::SupprimerLiens({a, periode, c});
        DonnerAlternanceAuxCours(c, semainesA, a, parDefaut);
        encore = true;
        return true;
      }
      // The old weeks are taken out and the new ones put in, the rest being kept: an alternation
      // of weeks 1 to 24 whose period goes from 1 to 12 to 1 to 10 ends with 1 to 10 and 13 to 24.
      WinAlternance::FixerDomaineAlternance(a, semaines + (SemainesAlternance(a) - ancienne));
      return false;
    });
  }
  return true;
}

bool ModifierAlternancePeriodeCourante(std::uint32_t alternance) {
  const std::uint32_t periode = Unite().NumeroCourant();
  if (periode == 0 || EstPeriodeAnneeCompleteCourante()) return false;
  WinTraitement::TCommandeEnCours commande(Unite().Code(2, ChampAlternance));
  TPositionsGardees positions;
  WinDomaine::TAnneeCompleteAffichee affichage;
  // Copied by value, since the edits below can move the table to another period.
  const TypeDomaineHebdomadaire p = Courante().DomainePeriode;
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  bool resultat = false;
  // Every calendar in the order of the Rangs (a base may have its second
  // calendar alone).
  for (const std::uint32_t c : WinCalendrier::CalendriersParRang()) {
    if (!PeriodeDansCalendrier(periode, c)) continue;
    const std::uint32_t x = AlternanceDeLaPeriode(periode, c);
    // When the period already has the alternation in all its calendars, the result stays false;
    // CreerPeriodeStandard allows for that.
    if (x == alternance) continue;
    resultat = true;
    // The alternation the period had leaves it here when it was its own.
    if (x != parDefaut && WinAlternance::ExisteAlternance(x) && SemainesAlternance(x) == p) {
      LiensPeriodes::SupprimerLiens({x, periode, c});
      WinAlternance::RetablirAlternanceStandard(x);
    }
    if (ServicesCours.AppliquerAlternanceStandard) ServicesCours.AppliquerAlternanceStandard(x);
    if (alternance != parDefaut) {
      // The new alternation leaves, in every calendar, the periods that are
      // not this one's weeks.
      bool encore = true;
      // Each round removes one link and then rereads the calendars and their weeks, because a
      // removal changes both. The loop ends when the alternation's periods add up to exactly this
      // one's weeks in each calendar where it remains.
      while (encore) {
        encore = false;
        std::vector<std::uint32_t> calendriersA;
        LiensPeriodes::ParcourirLiens({alternance, Tous, Tous}, [&](const TLien& l) {
          if (calendriersA.empty() || calendriersA.back() != l.Calendrier)
            calendriersA.push_back(l.Calendrier);
          return false;
        });
        for (std::uint32_t ca : calendriersA) {
          if (LiensPeriodes::SemainesDesPeriodesDeLAlternance(alternance, ca) == p) continue;
          // Read before the link goes, so that the courses are looked for with the weeks the
          // alternation had.
          const TypeDomaineHebdomadaire semainesA = SemainesAlternance(alternance);
          LiensPeriodes::ParcourirLiens({alternance, Tous, ca}, [](const TLien&) {
            LiensPeriodes::UniteLiens()->SupprimerCourant(false);
            return true;
          });
          DonnerAlternanceAuxCours(ca, semainesA, alternance, parDefaut);
          encore = true;
          break;
        }
      }
      bool ok = true;
      // An alternation with other weeks takes those of the period and is set back to every week,
      // as its former choice applied to the former weeks.
      if (!(SemainesAlternance(alternance) == p))
        ok = WinAlternance::FixerDomaineAlternance(alternance, p) &&
             WinAlternance::FixerChoixFrequenceAlternance(alternance,
                                                          WinAlternance::ToutesLesSemaines);
      if (!ok) {
        resultat = false;
        continue;
      }
      // Done after the weeks are set, so the link joins a period and an alternation that already
      // agree.
      LiensPeriodes::CreerLien(alternance, periode, c);
    }
    // Courses of this calendar on the period's weeks pass from the old alternation to the new one;
    // this also runs when the new one is the default.
    DonnerAlternanceAuxCours(c, p, x, alternance);
  }
  return resultat;
}

bool ModifierAlternancePeriode(std::uint32_t periode, std::uint32_t alternance) {
  TGardePosition garde(Unite());
  return AllerALaPeriode(periode) && ModifierAlternancePeriodeCourante(alternance);
}

void RetirerPeriodeDuCalendrier(std::uint32_t periode, std::uint32_t calendrier) {
  if (!PeriodeDansCalendrier(periode, calendrier)) return;
  const std::vector<std::uint32_t> calendriers = LiensPeriodes::CalendriersDeLaPeriode(periode);
  // Leaving its last calendar would make the period an orphan, which the table's check does not
  // accept, so it is deleted altogether.
  if (calendriers.size() == 1)
    SupprimerPeriode(periode, false);
  else
    LiensPeriodes::SupprimerLiens({Tous, periode, calendrier});
}

void RemplacerPeriodeDansCalendrier(std::uint32_t periode, std::uint32_t calendrier,
                                    std::uint32_t nouvellePeriode) {
  TUniteTable* liens = LiensPeriodes::UniteLiens();
  if (!liens) return;
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  // The links are pointed to the new period in place, so it takes over the alternations of the old
  // one.
  LiensPeriodes::ParcourirLiens({Tous, periode, calendrier}, [&](const TLien&) {
    liens->ModifierValeur(0x02, &nouvellePeriode, UniteTable::TypeDe<std::uint32_t>());
    return false;
  });
  // The old period has just lost its links here. It gets a default one back so that
  // RetirerPeriodeDuCalendrier finds it in the calendar and can remove it, or delete it if this
  // was its last calendar; without the link that call would return at once.
  LiensPeriodes::CreerLien(parDefaut, periode, calendrier);
  RetirerPeriodeDuCalendrier(periode, calendrier);
  LiensPeriodes::CreerLien(parDefaut, nouvellePeriode, calendrier);
}

// ---------------------------------------------------------------------------
// Standard periods of a calendar

bool CreerPeriodesTrimestrielles(std::uint32_t calendrier) {
  WinDomaine::TAnneeCompleteAffichee affichage;
  const std::uint32_t d = static_cast<std::uint32_t>(Infos().DenominateurAlternance);
  int n = 0, e = 0;
  SemainesDeLAnneeScolaire(n, e);
  // Up to 24 working weeks are shared in three, 21 giving 7 each; above that the first two
  // quarters have 12 and the third takes the rest. With 40 weeks and no holidays this gives 1 to
  // 12, 13 to 24 and 25 to 40.
  const int k = e <= 24 ? e / 3 : 12;
  const TypeDomaineHebdomadaire q1 = BlocDeSemaines(1, k);
  const TypeDomaineHebdomadaire q2 = BlocDeSemaines(TMethodesDomaine::DerniereSemaine(q1) + 1, k);
  const TypeDomaineHebdomadaire q3 =
      TypeDomaineHebdomadaire::Intervalle(TMethodesDomaine::DerniereSemaine(q2) + 1, n);
  // The three numerators always add up to d, the remainder going to the first ones: 10 gives 4, 3
  // and 3, and 11 gives 4, 4 and 3.
  const std::uint32_t n1 = (d + 2) / 3, n2 = (d + 1) / 3, n3 = d / 3;
  TCreations creations;
  std::uint32_t p1 = Aucune, p2 = Aucune, p3 = Aucune;
  // The three quarters come first because the combined alternations need their period numbers and
  // weeks.
  const bool ok =
      CreerPeriodeStandard(calendrier, "WinAlternanceT1", n1, q1, "WinPeriodeTrimestre1",
                           "WinPeriodeT1", CouleurTrimestre1, creations, p1) &&
      CreerPeriodeStandard(calendrier, "WinAlternanceT2", n2, q2, "WinPeriodeTrimestre2",
                           "WinPeriodeT2", CouleurTrimestre2, creations, p2) &&
      CreerPeriodeStandard(calendrier, "WinAlternanceT3", n3, q3, "WinPeriodeTrimestre3",
                           "WinPeriodeT3", CouleurTrimestre3, creations, p3) &&
      CreerAlternanceCombinee(calendrier, "WinAlternanceT12", n1 + n2, p1, p2, creations) &&
      CreerAlternanceCombinee(calendrier, "WinAlternanceT13", n1 + n3, p1, p3, creations) &&
      CreerAlternanceCombinee(calendrier, "WinAlternanceT23", n2 + n3, p2, p3, creations);
  // Undoing deletes the records created here; changes made to records that were found, such as a
  // colour, stay.
  return ok || creations.Annuler();
}

bool CreerPeriodesSemestrielles(std::uint32_t calendrier) {
  WinDomaine::TAnneeCompleteAffichee affichage;
  const std::uint32_t d = static_cast<std::uint32_t>(Infos().DenominateurAlternance);
  int n = 0, e = 0;
  SemainesDeLAnneeScolaire(n, e);
  // 36 working weeks give a first semester of 18, and 16 give 8; the second semester runs from the
  // week after it to the end of the year.
  const int k = e > 18 ? 18 : e / 2;
  const TypeDomaineHebdomadaire s1 = BlocDeSemaines(1, k);
  const TypeDomaineHebdomadaire s2 =
      TypeDomaineHebdomadaire::Intervalle(TMethodesDomaine::DerniereSemaine(s1) + 1, n);
  TCreations creations;
  std::uint32_t p1 = Aucune, p2 = Aucune;
  const bool ok =
      CreerPeriodeStandard(calendrier, "WinAlternanceS1", (d + 1) / 2, s1, "WinPeriodeSemestre1",
                           "WinPeriodeS1", CouleurSemestre1, creations, p1) &&
      CreerPeriodeStandard(calendrier, "WinAlternanceS2", d / 2, s2, "WinPeriodeSemestre2",
                           "WinPeriodeS2", CouleurSemestre2, creations, p2);
  return ok || creations.Annuler();
}

bool TrouverOuCreerAlternance(std::string_view code, std::uint32_t numerateur,
                              std::uint8_t choixFrequence, const TypeDomaineHebdomadaire& semaines,
                              bool reviser, std::vector<std::uint32_t>& liste,
                              std::uint32_t& numero) {
  TGardePosition garde(WinAlternance::Unite());
  numero = Aucune;
  // The code is cut to three characters before both the search and the creation, so a longer
  // translated code finds the alternation it created earlier.
  const ShortString<3> coupe(code);
  if (!WinAlternance::AllerALAlternanceDeCode(coupe.vue())) {
    if (!WinAlternance::CreerAlternance(coupe.vue(), numerateur, choixFrequence, semaines))
      return false;
    numero = WinAlternance::Unite().NumeroCourant();
    liste.push_back(numero);
    return true;
  }
  const std::uint32_t a = WinAlternance::Unite().NumeroCourant();
  // An alternation that was found always takes the frequency choice, while its weeks change only
  // on revision and its numerator is left alone.
  if (!WinAlternance::FixerChoixFrequenceAlternance(a, choixFrequence)) return false;
  if (reviser && WinAlternance::FixerDomaineAlternance(a, semaines)) {
    // The links to periods outside its new weeks go.
    const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
    LiensPeriodes::ParcourirLiens({a, Tous, Tous}, [&](const TLien& l) {
      const TypeDomaineHebdomadaire semainesPeriode = LiensPeriodes::SemainesDeLaPeriode(l.Periode);
      if (semainesPeriode.Inclus(semaines)) return false;
      LiensPeriodes::UniteLiens()->SupprimerCourant(false);
      DonnerAlternanceAuxCours(l.Calendrier, semainesPeriode, a, parDefaut);
      return false;
    });
  }
  numero = a;
  return true;
}

bool TrouverOuCreerPeriode(std::string_view libelle, const TypeDomaineHebdomadaire& semaines,
                           std::uint32_t calendrier, std::string_view abreviation,
                           std::uint32_t couleur, std::string_view libelleRacine,
                           std::vector<std::uint32_t>& liste, std::uint32_t& numero) {
  // The caller's position comes back on return, so the period has to be used through its number in
  // numero.
  TGardePosition garde(Unite());
  numero = Aucune;
  const bool existe = AllerALaPeriodeDeDomaineEtLibelle(semaines, libelle);
  if (!existe) {
    if (!CreerPeriode(libelle, semaines, calendrier)) {
      if (Unite().NumeroCourant() != 0 && AllerALaPeriodeDeDomaineEtLibelle(semaines, libelle))
        liste.push_back(Unite().NumeroCourant());  // made, but not linked: undone with the rest
      return false;
    }
    liste.push_back(Unite().NumeroCourant());
  }
  // These act on the current period, whether it was found or has just been created.
  ModifierAbreviationPeriodeCourante(abreviation);
  ModifierCouleurPeriodeCourante(couleur);
  ModifierLibelleRacinePeriodeCourante(libelleRacine);
  // A period that already existed keeps its closed state.
  if (!existe) ModifierEstClotureePeriodeCourante(false);
  numero = Unite().NumeroCourant();
  return true;
}

bool LierAlternancePeriodeCalendrier(std::uint32_t alternance, std::uint32_t periode,
                                     std::uint32_t calendrier, std::vector<std::uint32_t>& liste) {
  TUniteTable* liens = LiensPeriodes::UniteLiens();
  if (!liens) return false;
  {
    TGardePosition garde(*liens);
    const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
    // ModifierAlternancePeriodeCourante skips calendars that do not hold the period, so the period
    // must be linked here before it is given its alternation. Just a link created here is listed
    // for undoing.
    if (!LiensPeriodes::ExisteLien(parDefaut, periode, calendrier) &&
        LiensPeriodes::CreerLien(parDefaut, periode, calendrier))
      liste.push_back(liens->NumeroCourant());
  }
  // Applies to all the calendars that hold the period, not just this one, and also returns false
  // when there was nothing to change.
  return ModifierAlternancePeriode(periode, alternance);
}

// ---------------------------------------------------------------------------
// Changes of the school year

namespace {

// A calendar with fewer than three periods (the full-year one counted) keeps
// none of its other periods with the default alternation.
void NettoyerCalendriers() {
  const std::uint32_t annee = NumeroPeriodeAnneeComplete();
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  for (const std::uint32_t c : WinCalendrier::CalendriersParRang()) {
    // With the full-year period and a single other one left, the calendar no longer divides the
    // year.
    if (LiensPeriodes::PeriodesDuCalendrier(c).size() >= 3) continue;
    std::vector<std::uint32_t> periodes;
    LiensPeriodes::ParcourirLiens({parDefaut, Tous, c}, [&](const TLien& l) {
      if (l.Periode != annee) periodes.push_back(l.Periode);
      return false;
    });
    // Done from a list once the walk has ended, since removing a period deletes the very links
    // being walked.
    for (const std::uint32_t p : periodes) RetirerPeriodeDuCalendrier(p, c);
  }
}

// The periods but the one to keep, in record-number order.
std::vector<std::uint32_t> AutresPeriodes(std::uint32_t gardee) {
  // Listed first because the callers delete periods as they go through the numbers.
  std::vector<std::uint32_t> periodes;
  ParcourirPeriodes(0, [&] {
    if (Unite().NumeroCourant() != gardee) periodes.push_back(Unite().NumeroCourant());
    return false;
  });
  return periodes;
}

}  // namespace

void DecalerPeriodes(int debut, int nouvelleDerniere, int ancienneDerniere) {
  // Course repairs wait until all periods and alternations have moved, so that courses are never
  // fitted to a half-shifted year.
  TEntretien entretien;
  TPositionsGardees positions;
  // A new year that starts at the old week 5 shifts by 4; with a new last week of 44 it runs from
  // 1 to 40.
  const int decalage = debut - 1;
  const TypeDomaineHebdomadaire nouvelleAnnee =
      TypeDomaineHebdomadaire::Intervalle(1, nouvelleDerniere - decalage);
  if (NombreDePeriodes() > 1) {
    for (const std::uint32_t p : AutresPeriodes(NumeroPeriodeAnneeComplete())) {
      if (!AllerALaPeriode(p)) continue;
      TypeDomaineHebdomadaire semaines = Courante().DomainePeriode;
      // A failed shift means the period has no place in the new year, and it is deleted.
      if (!WinDomaine::DecalerSemaines(semaines, decalage, nouvelleDerniere, ancienneDerniere)) {
        SupprimerPeriodeCourante(false);
        continue;
      }
      // A period that now fills the new year exactly gets the full-year value, which other
      // functions compare with.
      ModifierDomainePeriodeCourante(semaines == nouvelleAnnee ? AnneeComplete : semaines);
    }
  }
  // The alternations are shifted by the same values as the periods, so the two stay matched.
  WinAlternance::ParcourirAlternances(0, [&] {
    WinAlternance::DecalerAlternanceCourante(decalage, nouvelleDerniere, ancienneDerniere);
    return false;
  });
  NettoyerCalendriers();
}

void AdapterPeriodesALaDureeDeLAnnee(bool garder, int nouvelleDerniere, int ancienneDerniere) {
  TEntretien entretien;
  // Without keeping the periods, the calendars go, the classes that used them return to calendar
  // 0, and the courses drop theirs through the hook.
  if (!garder) {
    for (const std::uint32_t c : WinCalendrier::CalendriersParRang()) {
      WinCalendrier::SupprimerCalendrier(c, false);
      WinClasse::ParcourirClasses(0, [c] {
        if (!WinClasse::EstClasseParDefaut() && WinClasse::CalendrierClasseCourante() == c)
          WinClasse::ModifierCalendrierClasseCourante(0);
        return false;
      });
    }
    if (ServicesCours.RetirerCalendriersDesCours) ServicesCours.RetirerCalendriersDesCours();
    return;
  }
  TPositionsGardees positions;
  if (NombreDePeriodes() > 1) {
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, nouvelleDerniere);
    for (const std::uint32_t p : AutresPeriodes(1)) {
      if (!AllerALaPeriode(p)) continue;
      const TypeDomaineHebdomadaire semaines = Courante().DomainePeriode;
      // The period starts after the new end of the year and would have no week left.
      if (TMethodesDomaine::PremiereSemaine(semaines) > nouvelleDerniere) {
        SupprimerPeriodeCourante(false);
        continue;
      }
      // Reopened in the store alone: no command, no change reported.
      Unite().Tampon()->EstCloturee = false;
      Xi::Modifier(Unite().Handle());
      const int derniere = TMethodesDomaine::DerniereSemaine(semaines);
      // A period of weeks 30 to 40 in a year that now ends at 36 becomes 30 to 36.
      if (derniere > nouvelleDerniere) ModifierDomainePeriode(p, semaines * annee);
      // A period that reached the old end follows the new one: 25 to 36 becomes 25 to 40 when the
      // last week goes from 36 to 40. The weeks are read again because the step above may have
      // changed them.
      if (derniere == ancienneDerniere)
        ModifierDomainePeriode(
            p, DomaineDeLaPeriode(p) +
                   TypeDomaineHebdomadaire::Intervalle(ancienneDerniere + 1, nouvelleDerniere));
    }
  }
  NettoyerCalendriers();
}

TEntretienPeriodes::TEntretienPeriodes() { ++EntretiensEnCours; }

TEntretienPeriodes::~TEntretienPeriodes() {
  // The count is lowered before the call, so RamenerCours sees no change under way and treats the
  // collected calendars now; the empty list adds none. Inner scopes merely lower the count.
  if (--EntretiensEnCours == 0 && !CalendriersARamener.empty()) RamenerCours({});
}

void Initialiser() {
  Crochets::Declarer("WinPeriode::ServicesCours", "zem_model", ServicesCours,
                     {
                         ZEM_CROCHET(TServicesCours, DonnerAlternanceAuxCours, "WinCours"),
                         ZEM_CROCHET(TServicesCours, AppliquerAlternanceStandard, "WinCours"),
                         ZEM_CROCHET(TServicesCours, RetirerCalendriersDesCours, "WinCoursFormes"),
                     });
  Traduction::AjouterTextes(Textes);
  // The hooks are emptied here, so other modules have to fill them after this call.
  ServicesCours = TServicesCours{};
  CalendriersDesSupprimees.clear();
  // A count left above zero would hold back the course repairs for good, so it restarts from zero
  // along with the list.
  EntretiensEnCours = 0;
  CalendriersARamener.clear();
  Unite().Reinitialiser();
}

void Finaliser() {
  // With the hooks empty, later calls no longer reach the course modules.
  ServicesCours = TServicesCours{};
  Unite().LibererStocks();
}

}  // namespace zem::WinPeriode

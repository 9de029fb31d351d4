/*
 * Changes the periods of a school's calendars, identified by week numbers 1 to 52: splitting,
 * moving a limit, merging, renaming, closing, and creating or deleting a whole calendar. A period
 * may be shared by two calendars, so changes made for one calendar run between Departager, which
 * moves the other calendar to a copy, and TerminerCopie, which settles or undoes that copy. The
 * tables work through a current record: many helpers leave it on the record they touched and the
 * following calls write to that record, so the order of calls matters. Operations that alter
 * weeks, links or closure end with Actualiser, and those that can remove the selected period also
 * repair the selection held in WinDomaine. Refusals are returned as false or 0, some of them after
 * a message to the user.
 */
#include "calendar/WinParametreEtablissementPeriodes.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "calendar/SemainesEvaluees.h"
#include "calendar/WinDomaineCourant.h"
#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinParametreEtablissementPeriodes {

namespace {

using D = TypeDomaineHebdomadaire;

// Each pair is a lookup key and its French text. The keys are repeated as plain literals in the
// calls to Traduction::Traduire further down, so a key changed here must be changed there as well;
// the compiler can't notice a mismatch.
const Traduction::TTexte Textes[] = {
    {"FicParametreEtablissementLesCalendriersAvecClotures",
     "Le calendrier comporte des périodes clôturées."},
    {"FicParametreEtablissementPeriodesCoursPasAnnuels",
     "Des cours du calendrier ne sont pas annuels."},
    {"FicParametreEtablissementCalendriersAvecCloturesPeriodesCoursPasAnnuels",
     "Le calendrier comporte des périodes clôturées et des cours qui ne sont pas annuels."},
    {"FicParametreEtablissementPeriodesremplacementCalendrierimpossible",
     "Remplacement du calendrier impossible"},
    {"FicParametreEtablissementPeriodesReinitialisationCalendrier",
     "Voulez-vous réinitialiser le calendrier"},
    {"FicParametreEtablissementPeriodesSuppressionCalendrierImpossible",
     "Suppression du calendrier impossible"},
    {"FicParametreEtablissementExtraireCoursPasAnnuels",
     "Voulez-vous extraire les cours qui ne sont pas annuels ?"},
    {"FicParametreEtablissementPeriodesConfirmationSuppressionCalendrier",
     "Voulez-vous supprimer le calendrier"},
    {"FicParametreEtablissementPeriodesPeriodeCloturee", "Période clôturée"},
    {"WinParametreEtablissementPeriodesAucune", "Aucune"},
    {"FicParametreEtablissementPeriodesSuppressionImpossible", "Suppression impossible"},
    {"FicParametreEtablissementPeriodesCreationImpossible", "Création impossible"},
    {"FicParametreEtablissementPeriodesModificationImpossible", "Modification impossible"},
    {"FicEtatRequeteSuppressionPeriode", "Voulez-vous supprimer la période ?"},
    {"FicParametreEtablissementPeriodesSelectionnezUnePeriode", "Sélectionnez une seule période."},
    {"FicParametreEtablissementReunionPeriodesImpossible", "Réunion des périodes impossible"},
    {"FicParametreEtablissementCoursPasSurLesperiodesAReunir",
     "Des cours ne portent pas sur toutes les semaines des périodes à réunir."},
};

// The two arguments are not of the same kind: texte is shown as given, so callers translate it
// first, while titre is a key that is translated here.
void Informer(const std::string& texte, const char* titre) {
  VclDialogue::AfficherMessage(true, texte, Traduction::Traduire(titre), gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

// Unlike in Informer, titre is text already translated, not a key. Closing the box by any answer
// other than Yes counts as a refusal.
bool Confirmer(const std::string& texte, const std::string& titre = {}) {
  return VclDialogue::AfficherMessage(true, texte, titre, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// Returns a copy of the record, so the old name, root and colour stay readable after the period
// has been changed. The guard puts the table back on its former record, and an unknown number
// gives a default TPeriode.
TPeriode Lire(std::uint32_t periode) {
  TGardePosition garde(WinPeriode::Unite());
  return WinPeriode::AllerALaPeriode(periode) ? *WinPeriode::Unite().Tampon() : TPeriode{};
}

// There is no position guard here on purpose of use: after a success the period is the current
// record, and callers go straight on to set its root or abbreviation.
bool Renommer(std::uint32_t periode, std::string_view nom) {
  return WinPeriode::AllerALaPeriode(periode) && WinPeriode::ModifierLibellePeriodeCourante(nom);
}

// The last two characters of a name (the whole name when shorter).
std::string DeuxDerniers(std::string_view nom) {
  return std::string(nom.substr(nom.size() > 2 ? nom.size() - 2 : 0));
}

// The periods of a calendar but the full-year period.
std::vector<std::uint32_t> PeriodesPropres(std::uint32_t calendrier) {
  // The full-year period belongs to no cut of the calendar, so it is removed from the list. An
  // empty result therefore means that the calendar has not been divided yet, a case ScinderPeriode
  // and PeutCreerLimite treat apart.
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  std::vector<std::uint32_t> p = LiensPeriodes::PeriodesDuCalendrier(calendrier);
  std::erase(p, annee);
  return p;
}

// The first period of the list that holds the week; 0 when none.
std::uint32_t PeriodeDeSemaine(const std::vector<std::uint32_t>& periodes, int semaine) {
  // The order of the list decides when two periods hold the same week. A week in a gap between
  // periods gives 0, which callers read as "no period here".
  for (const std::uint32_t p : periodes)
    if (WinPeriode::DomaineDeLaPeriode(p).Contient(semaine)) return p;
  return 0;
}

// The copy a shared period gives the other calendar before one calendar
// changes it: the other calendar's links move to a new period of the same
// weeks and properties, named after the period followed by "1" until the
// change is done.
struct TCopie {
  // Copie stays 0 when no copy was needed or none could be made, and TerminerCopie then does
  // nothing. Nom keeps the period's name from before the change, for the copy to take over.
  std::uint32_t Periode = 0, Copie = 0, Autre = 0;
  std::string Nom;
};

// Call it just before changing a period for one calendar, and hand the result to TerminerCopie
// with the outcome of the change. In between, the period is linked to the given calendar and the
// copy stands for it in the other one. When a copy is made, the period is the current record again
// on return.
TCopie Departager(std::uint32_t periode, std::uint32_t calendrier) {
  TCopie c;
  c.Periode = periode;
  for (const std::uint32_t k : LiensPeriodes::CalendriersDeLaPeriode(periode))
    if (k != calendrier) c.Autre = k;
  // A period that no other calendar uses can be changed in place, and the full-year period is not
  // copied at all.
  if (c.Autre == 0 || periode == WinPeriode::NumeroPeriodeAnneeComplete()) return c;
  namespace R = WinRelationAlternancePeriodeCalendrier;
  // The default alternation is set apart because its link is treated differently below: the copy
  // is created in the other calendar first, so the period's default link there is deleted rather
  // than moved.
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  const TPeriode p = Lire(periode);
  c.Nom = p.Libelle.str();
  // The copy stands in the other calendar before the period leaves it, so
  // that the courses there keep the weeks of whole periods they had.
  if (!WinPeriode::CreerPeriode(c.Nom + "1", p.DomainePeriode, c.Autre)) return c;
  // Creation leaves the new period as the current record, and the four changes that follow apply
  // to it. Its number has to be read now, before the table moves elsewhere.
  c.Copie = WinPeriode::Unite().NumeroCourant();
  WinPeriode::ModifierCouleurPeriodeCourante(p.Couleur);
  WinPeriode::ModifierAbreviationPeriodeCourante(p.Abreviation.vue());
  WinPeriode::ModifierLibelleRacinePeriodeCourante(p.LibelleRacine.vue());
  WinPeriode::ModifierEstClotureePeriodeCourante(p.EstCloturee);
  // The period's own alternations there go to the copy, then the period
  // leaves with its default link.
  std::vector<std::uint32_t> alternances;
  // The alternations are only noted during the walk. Moving a link to the copy changes the very
  // key the walk follows, so that is done afterwards from the list.
  LiensPeriodes::ParcourirLiens({LiensPeriodes::Tous, periode, c.Autre},
                                [&](const TRelationAlternancePeriodeCalendrier& l) {
                                  if (l.Alternance != parDefaut)
                                    alternances.push_back(l.Alternance);
                                  return false;
                                });
  for (const std::uint32_t a : alternances)
    if (R::AllerALaRelation(a, periode, c.Autre)) R::ModifierPeriodeRelationCourante(c.Copie);
  if (R::AllerALaRelation(parDefaut, periode, c.Autre))
    R::SupprimerRelation(R::Unite().NumeroCourant());
  // The table was left on the copy. Going back to the period lets the caller carry on with the
  // record it asked about.
  WinPeriode::AllerALaPeriode(periode);
  return c;
}

// After the change: the copy takes the period's former name, or, when the
// change failed, the period goes back to the other calendar in its place.
void TerminerCopie(const TCopie& c, bool fait) {
  // With no copy there is nothing to settle, and the current record is left where the change put
  // it. ModifierLibellePeriode and ScinderPeriode can thus call this without testing whether the
  // period was shared.
  if (c.Copie == 0) return;
  if (fait)
    Renommer(c.Copie, c.Nom);
  else
    WinPeriode::RemplacerPeriodeDansCalendrier(c.Copie, c.Autre, c.Periode);
  WinPeriode::AllerALaPeriode(c.Periode);
}

// A new automatic period of the calendar: "ZEM " and the next free number.
std::uint32_t CreerPeriodeAutomatique(std::uint32_t calendrier, const D& semaines,
                                      std::uint32_t couleur) {
  // The number is taken before the creation, since the new period would otherwise be among those
  // examined. With 3 free, the period is named "ZEM 3" and abbreviated "Z3". The result is 0 when
  // the creation fails.
  const std::uint32_t n = NumeroAutomatiqueLibre();
  const std::string racine = RacineAutomatique;
  if (!WinPeriode::CreerPeriode(racine + std::to_string(n), semaines, calendrier)) return 0;
  const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
  // The root marks the period as automatic: NumeroAutomatiqueLibre counts only periods with this
  // root, and ScinderPeriode reads it to decide how the parts are named.
  WinPeriode::ModifierLibelleRacinePeriodeCourante(racine);
  WinPeriode::ModifierAbreviationPeriodeCourante(racine.substr(0, 1) + std::to_string(n));
  WinPeriode::ModifierCouleurPeriodeCourante(couleur);
  return p;
}

// A closed period stops a change of its weeks: the message names it.
void SignalerCloturee(std::uint32_t periode,
                      const char* cle = "FicParametreEtablissementPeriodesSuppressionImpossible") {
  VclDialogue::AfficherMessage(
      true, Traduction::Traduire(cle),
      Traduction::Traduire("FicParametreEtablissementPeriodesPeriodeCloturee") + " " +
          WinPeriode::LibellePeriode(periode),
      gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// The run of the weeks that holds the week: from it backward (vers -1) or
// forward (vers 1) while the weeks follow.
D Suite(const D& semaines, int semaine, int vers) {
  // The result is empty when the starting week is not among the weeks or lies outside 1 to 52, so
  // callers may pass the week just past either end of the year. A step of 0 would not end; vers
  // must be 1 or -1.
  D r;
  for (int w = semaine; w >= 1 && w <= 52 && semaines.Contient(w); w += vers) r.Inclure(w);
  return r;
}

// The weeks a period gains make theirs the unavailabilities of the
// period's week next to them: after the week before them (apres), or
// before the first week after them; the weeks w..w+n, or w-n..w-1.
void SuivreIndisponibilites(std::uint32_t calendrier, bool apres, int w, int n) {
  // The meaning of n depends on the direction. Forward, w=10 and n=2 cover the three weeks 10 to
  // 12; backward, w=10 and n=3 cover the three weeks 7 to 9. A negative n changes nothing.
  if (n >= 0) WinDisponibilite::InsererSemainesDisponibilites(calendrier, apres, w, n);
}

// Refreshes what is derived from periods and links. Changes of weeks, closure or links end here,
// while a plain new name, abbreviation or colour returns without it.
void Actualiser() {
  WinDomaine::CalculerSemainesCloturees();
  WinDomaine::CalculerDomainesCourants();
  SemainesEvaluees::Calculer();
}

}  // namespace

// Picks the least used palette colour that differs from the colours of the two neighbours, given
// as avant and apres. A side without a neighbour is passed as SansVoisin.
std::uint32_t ChoisirCouleurPeriode(std::uint32_t avant, std::uint32_t apres) {
  std::array<int, PaletteCouleursPeriodes.size()> nombres{};
  {
    TGardePosition garde(WinPeriode::Unite());
    WinPeriode::ParcourirPeriodes(0, [&] {
      // The full-year period is no slice of the year, so its colour must not weigh in the counts.
      // Returning false carries the walk on to the next period.
      if (WinPeriode::EstPeriodeAnneeCompleteCourante()) return false;
      const std::uint32_t couleur = WinPeriode::Unite().Tampon()->Couleur;
      for (std::size_t i = 0; i < PaletteCouleursPeriodes.size(); ++i)
        if (PaletteCouleursPeriodes[i] == couleur) ++nombres[i];
      return false;
    });
  }
  const auto voisine = [&](std::size_t i) {
    return PaletteCouleursPeriodes[i] == avant || PaletteCouleursPeriodes[i] == apres;
  };
  // The choice starts at index 5, so the palette entries before it are not chosen. If entries 5
  // and 6 are the neighbours' colours, the search starts from 7. The last entry is kept even when
  // it matches a neighbour, which keeps the index inside the palette.
  std::size_t retenue = 5;
  while (retenue + 1 < PaletteCouleursPeriodes.size() && voisine(retenue)) ++retenue;
  // The comparison is strict, so on equal counts the earlier entry wins. With entries 5, 6 and 7
  // used 2, 1 and 1 times and no neighbour among them, 6 is returned.
  for (std::size_t i = retenue + 1; i < PaletteCouleursPeriodes.size(); ++i)
    if (nombres[i] < nombres[retenue] && !voisine(i)) retenue = i;
  return PaletteCouleursPeriodes[retenue];
}

// Finds the smallest number from 1 upward that no automatic period bears, so gaps are filled
// again: with 1, 2 and 4 taken the answer is 3. A period counts only if both its root and the
// start of its name are the automatic root and the remainder reads as a positive number; a renamed
// one frees its number.
std::uint32_t NumeroAutomatiqueLibre() {
  const std::string_view racine = RacineAutomatique;
  std::set<std::uint32_t> pris;
  TGardePosition garde(WinPeriode::Unite());
  WinPeriode::ParcourirPeriodes(0, [&] {
    const TPeriode& p = *WinPeriode::Unite().Tampon();
    const std::string_view nom = p.Libelle.vue();
    int n = 0;
    // The number follows the root.
    if (p.LibelleRacine.vue() == racine && nom.substr(0, racine.size()) == racine &&
        TryStrToInt(nom.substr(racine.size()), n) && n > 0)
      pris.insert(static_cast<std::uint32_t>(n));
    return false;
  });
  std::uint32_t n = 1;
  while (pris.contains(n)) ++n;
  return n;
}

// Renames a period for one calendar only. If the plain renaming fails and another calendar has a
// period of the same weeks and name, the two calendars end up sharing a single period. The
// full-year period and closed periods are refused.
bool ModifierLibellePeriode(std::uint32_t periode, std::uint32_t calendrier, std::string_view nom) {
  if (periode == WinPeriode::NumeroPeriodeAnneeComplete() ||
      WinPeriode::EstPeriodeCloturee(periode))
    return false;
  while (!nom.empty() && nom.front() == ' ') nom.remove_prefix(1);
  while (!nom.empty() && nom.back() == ' ') nom.remove_suffix(1);
  // The cut to 25 characters comes after the outer spaces are removed, so leading spaces do not
  // use up the length. The same shortened name serves for the renaming and for the search of a
  // namesake.
  nom = nom.substr(0, std::min<std::size_t>(nom.size(), 25));
  const TCopie copie = Departager(periode, calendrier);
  const bool fait = Renommer(periode, nom);
  // This writes to the current record and relies on Renommer having left the table on the period.
  // It must also precede TerminerCopie, which moves the table to the copy.
  if (fait && WinCalendrier::EstCalendrierPersonnalise(calendrier))
    WinPeriode::ModifierLibelleRacinePeriodeCourante(nom);
  TerminerCopie(copie, fait);
  if (fait) return true;
  // The name is taken by a period of the same weeks: the two become one.
  const D semaines = WinPeriode::DomaineDeLaPeriode(periode);
  // By now TerminerCopie has put a shared period back in the other calendar, so the links are
  // again as they were before the attempt and can be compared.
  if (!WinPeriode::AllerALaPeriodeDeDomaineEtLibelle(semaines, nom)) return false;
  const std::uint32_t autre = WinPeriode::Unite().NumeroCourant();
  std::uint32_t calendrierAutre = 0;
  // Looks for a calendar other than the one being edited that uses the namesake. Finding none
  // means that the namesake is not in another calendar, and two periods of one calendar are not
  // joined this way.
  for (const std::uint32_t k : LiensPeriodes::CalendriersDeLaPeriode(autre))
    if (k != calendrier) calendrierAutre = k;
  if (autre == periode || calendrierAutre == 0) return false;
  // Whether a period is standard is judged in its own calendar: periode in calendrier, autre in
  // calendrierAutre. "Intacte" means standard and not renamed.
  const bool standard = WinPeriode::EstPeriodeStandard(periode, calendrier);
  const bool intacte = standard && !WinPeriode::EstPeriodeStandardRenommee(periode, calendrier);
  const bool autreStandard = WinPeriode::EstPeriodeStandard(autre, calendrierAutre);
  const bool autreIntacte =
      autreStandard && !WinPeriode::EstPeriodeStandardRenommee(autre, calendrierAutre);
  // The edited period gives way when it is not standard. When it is standard and not renamed, it
  // gives way only to another that is the same; when standard but renamed, to any standard one. So
  // a renamed standard period yields to an untouched one, while an untouched one stays against a
  // custom one.
  const bool garderAutre = !standard || (intacte ? autreIntacte : autreStandard);
  if (garderAutre)
    WinPeriode::RemplacerPeriodeDansCalendrier(periode, calendrier, autre);
  else
    WinPeriode::RemplacerPeriodeDansCalendrier(autre, calendrierAutre, periode);
  Actualiser();
  return true;
}

// There is no calendar argument and no copy: the abbreviation belongs to the period itself, so a
// shared period shows the new one in both calendars. Outer spaces go first, then at most two
// characters are kept.
bool ModifierAbreviationPeriode(std::uint32_t periode, std::string_view abreviation) {
  if (periode == WinPeriode::NumeroPeriodeAnneeComplete() ||
      WinPeriode::EstPeriodeCloturee(periode) || !WinPeriode::AllerALaPeriode(periode))
    return false;
  while (!abreviation.empty() && abreviation.front() == ' ') abreviation.remove_prefix(1);
  while (!abreviation.empty() && abreviation.back() == ' ') abreviation.remove_suffix(1);
  return WinPeriode::ModifierAbreviationPeriodeCourante(
      abreviation.substr(0, std::min<std::size_t>(abreviation.size(), 2)));
}

// A closed period may still change colour, unlike its name, abbreviation or weeks. As with the
// abbreviation, the change reaches all calendars that share the period.
bool ModifierCouleurPeriode(std::uint32_t periode, std::uint32_t couleur) {
  if (periode == WinPeriode::NumeroPeriodeAnneeComplete() || !WinPeriode::AllerALaPeriode(periode))
    return false;
  // Only the low 24 bits are stored: 0xFF123456 becomes 0x123456.
  return WinPeriode::ModifierCouleurPeriodeCourante(couleur & 0xFFFFFF);
}

// Flips the closure of a period, for all calendars that share it. AllerALaPeriode in the test is
// what makes it the current record, on which both the reading and the writing below depend.
bool BasculerCloturePeriode(std::uint32_t periode) {
  if (periode == WinPeriode::NumeroPeriodeAnneeComplete() || !WinPeriode::AllerALaPeriode(periode))
    return false;
  const bool fait =
      WinPeriode::ModifierEstClotureePeriodeCourante(!WinPeriode::EstClotureePeriodeCourante());
  Actualiser();
  return fait;
}

// Builds the rows in the order of the alternations' codes. The fraction takes its numerator from
// the alternation and one common denominator from the preferences: 1 with a denominator of 2 is
// shown as "1/2".
std::vector<TLigneAlternance> LignesAlternances() {
  const std::string aucune = Traduction::Traduire("WinParametreEtablissementPeriodesAucune");
  const std::string denominateur =
      std::to_string(WinPreference::InfosBaseCourante().DenominateurAlternance);
  std::vector<TLigneAlternance> lignes;
  TGardePosition garde(WinAlternance::Unite());
  WinAlternance::Unite().Parcourir(WinAlternance::IndexCode, [&] {
    const TAlternance& a = *WinAlternance::Unite().Tampon();
    const std::uint32_t n = WinAlternance::Unite().NumeroCourant();
    // Numbers 0 and 1 stand for no alternation, so both text columns show the translated "none" in
    // place of the code and fraction.
    if (n <= 1)
      lignes.push_back({n, aucune, aucune});
    else
      lignes.push_back({n, a.Code.str(), std::to_string(a.Numerateur) + "/" + denominateur});
    return false;
  });
  return lignes;
}

// Sets the alternation on the period without naming a calendar, so no copy is made for a shared
// period. An unknown alternation is refused before anything is touched.
bool PreselectionnerAlternance(std::uint32_t periode, std::uint32_t alternance) {
  if (periode == WinPeriode::NumeroPeriodeAnneeComplete() ||
      WinPeriode::EstPeriodeCloturee(periode) || !WinAlternance::ExisteAlternance(alternance))
    return false;
  const bool fait = WinPeriode::ModifierAlternancePeriode(periode, alternance);
  Actualiser();
  return fait;
}

// Cuts the period that holds the week so that the week becomes the first of a new period, whose
// number is returned; 0 means refused or failed. The old period keeps its number and its remaining
// weeks.
std::uint32_t ScinderPeriode(std::uint32_t calendrier, int semaine) {
  if (calendrier == 0 || !WinCalendrier::ExisteCalendrier(calendrier) || semaine < 1 ||
      semaine > 52)
    return 0;
  const std::vector<std::uint32_t> propres = PeriodesPropres(calendrier);
  if (propres.empty()) {
    // Two automatic periods cut the school year at the week.
    const int derniere = TMethodesDomaine::DerniereSemaine(WinDomaine::SemainesAnneeScolaire());
    if (semaine <= 1 || semaine > derniere) return 0;
    const std::uint32_t c1 = ChoisirCouleurPeriode(SansVoisin, SansVoisin);
    if (CreerPeriodeAutomatique(calendrier, D::Intervalle(1, semaine - 1), c1) == 0) return 0;
    const std::uint32_t n = CreerPeriodeAutomatique(calendrier, D::Intervalle(semaine, derniere),
                                                    ChoisirCouleurPeriode(c1, SansVoisin));
    Actualiser();
    return n;
  }
  const std::uint32_t periode = PeriodeDeSemaine(propres, semaine);
  if (periode == 0) return 0;
  const TPeriode p = Lire(periode);
  // The rest of the run that holds the week.
  D suite;
  // Only consecutive weeks follow the cut. For a period on 1 to 10 and 20 to 30, a cut at 25 moves
  // 25 to 30 and leaves 1 to 10 with 20 to 24; a cut at 5 moves 5 to 10 and leaves 1 to 4 with 20
  // to 30.
  for (int w = semaine; w <= 52 && p.DomainePeriode.Contient(w); ++w) suite.Inclure(w);
  const D reste = p.DomainePeriode - suite;
  // Nothing remains when the period is a single run and the week is its first: the limit already
  // exists there.
  if (reste.Vide()) return 0;

  // The weeks of the calendar as a whole do not change: its courses are
  // brought back to whole periods once both parts stand.
  WinPeriode::TEntretienPeriodes entretien;
  // Only the other calendar is moved to the copy, so the period numbers in propres remain those of
  // the edited calendar and can still be searched below.
  const TCopie copie = Departager(periode, calendrier);
  const bool fait = WinPeriode::ModifierDomaineDeLaPeriode(periode, reste);
  TerminerCopie(copie, fait);
  if (!fait) return 0;

  // Names: the parts of a named period are lettered (A, B) or numbered (1,
  // 2) by turns as they are split again.
  const std::string nom = p.Libelle.str();
  const std::string racine = p.LibelleRacine.str();
  const bool automatique = racine == RacineAutomatique;
  bool pair = true;
  if (!automatique) {
    // The length of the name beyond its root tells whose turn it is. Root "Trim" and name "Trim"
    // give 0, so "TrimA" and "TrimB"; splitting "TrimA" gives 1, so "TrimA1" and "TrimA2". A name
    // that no longer starts with its root counts as 0 and gets letters.
    const std::size_t d = nom.substr(0, racine.size()) == racine ? nom.size() - racine.size() : 0;
    pair = d % 2 == 0;
    const std::string nouveau = nom + (pair ? "A" : "1");
    // The abbreviation follows only if the renaming succeeds, and it goes to the record Renommer
    // made current. "TrimA1" gives "A1".
    if (Renommer(periode, nouveau))
      WinPeriode::ModifierAbreviationPeriodeCourante(DeuxDerniers(nouveau));
  }
  // The new part's right-hand neighbour is the period holding the week after the run. Its colour
  // and that of the split period are the two to avoid.
  const std::uint32_t suivante =
      PeriodeDeSemaine(propres, TMethodesDomaine::DerniereSemaine(suite) + 1);
  const std::uint32_t couleur =
      ChoisirCouleurPeriode(p.Couleur, suivante != 0 ? Lire(suivante).Couleur : SansVoisin);
  std::uint32_t nouvelle = 0;
  if (automatique) {
    nouvelle = CreerPeriodeAutomatique(calendrier, suite, couleur);
  } else {
    const std::string nomNouvelle = nom + (pair ? "B" : "2");
    if (WinPeriode::CreerPeriode(nomNouvelle, suite, calendrier)) {
      nouvelle = WinPeriode::Unite().NumeroCourant();
      // The new part inherits the old root, not the lengthened name. The next split needs it to
      // work out whether letters or digits come next.
      WinPeriode::ModifierLibelleRacinePeriodeCourante(racine);
      WinPeriode::ModifierAbreviationPeriodeCourante(DeuxDerniers(nomNouvelle));
      WinPeriode::ModifierCouleurPeriodeCourante(couleur);
    }
  }
  if (nouvelle == 0) return 0;
  // The new period keeps the period's alternations in the calendar.
  WinRelationAlternancePeriodeCalendrier::CopierAlternancesDePeriode(nouvelle, periode, calendrier);
  // Their weeks are those of their periods again.
  std::vector<std::uint32_t> alternances;
  // The numbers are collected before any recalculation, so that the walk over the links is over
  // when WinAlternance starts working.
  LiensPeriodes::ParcourirLiens({LiensPeriodes::Tous, nouvelle, LiensPeriodes::Tous},
                                [&](const TRelationAlternancePeriodeCalendrier& l) {
                                  alternances.push_back(l.Alternance);
                                  return false;
                                });
  for (const std::uint32_t a : alternances) WinAlternance::RecalculerAlternance(a);
  // If the split period was selected, the selection passes to the new part. The number and the
  // weeks are set together, since they describe the same selection.
  if (WinDomaine::PeriodeSelectionnee == periode) {
    WinDomaine::PeriodeSelectionnee = nouvelle;
    WinDomaine::SemainesSelectionnees = suite;
  }
  Actualiser();
  return nouvelle;
}

// Tells whether a limit may be placed at the week. Only a closed period produces a message; the
// other refusals are silent. ScinderPeriode makes neither the closure test nor the consultation
// test, so its callers need this answer first.
bool PeutCreerLimite(std::uint32_t calendrier, int semaine) {
  if (WinFichier::EnConsultation() || calendrier == 0 ||
      !WinCalendrier::ExisteCalendrier(calendrier))
    return false;
  const std::vector<std::uint32_t> propres = PeriodesPropres(calendrier);
  // With no period yet there is nothing closed to protect. The week itself is not examined here;
  // ScinderPeriode checks it against the school year.
  if (propres.empty()) return true;
  const std::uint32_t periode = PeriodeDeSemaine(propres, semaine);
  if (periode == 0) return false;
  if (!WinPeriode::EstPeriodeCloturee(periode)) return true;
  SignalerCloturee(periode, "FicParametreEtablissementPeriodesCreationImpossible");
  return false;
}

// The week is the first one after the limit, so the periods concerned are those holding it and the
// week before it. Both must exist and be open; if both are closed, the message names the later
// one.
bool PeutDeplacerLimite(std::uint32_t calendrier, int semaine) {
  if (WinFichier::EnConsultation() || calendrier == 0 ||
      !WinCalendrier::ExisteCalendrier(calendrier))
    return false;
  const std::vector<std::uint32_t> propres = PeriodesPropres(calendrier);
  const std::uint32_t apres = PeriodeDeSemaine(propres, semaine);
  const std::uint32_t avant = PeriodeDeSemaine(propres, semaine - 1);
  if (apres == 0 || avant == 0) return false;
  for (const std::uint32_t p : {apres, avant})
    if (WinPeriode::EstPeriodeCloturee(p)) {
      SignalerCloturee(p, "FicParametreEtablissementPeriodesModificationImpossible");
      return false;
    }
  return true;
}

// Moves the limit between two periods; ancienne and nouvelle are the first week after it, before
// and after the move. The smallest valid value is 2, because a week must exist before the limit. A
// closed period is refused without a message, which PeutDeplacerLimite provides.
bool DeplacerLimite(std::uint32_t calendrier, int ancienne, int nouvelle) {
  if (calendrier == 0 || ancienne < 2 || nouvelle < 2 || ancienne > 52 || nouvelle > 52 ||
      ancienne == nouvelle)
    return false;
  const std::vector<std::uint32_t> propres = PeriodesPropres(calendrier);
  const std::uint32_t p1 = PeriodeDeSemaine(propres, ancienne - 1);
  const std::uint32_t p2 = PeriodeDeSemaine(propres, ancienne);
  if (p1 == 0 || p2 == 0 || p1 == p2 || WinPeriode::EstPeriodeCloturee(p1) ||
      WinPeriode::EstPeriodeCloturee(p2))
    return false;
  D n1 = WinPeriode::DomaineDeLaPeriode(p1), n2 = WinPeriode::DomaineDeLaPeriode(p2);
  // The weeks that change hands. From 10 to 13 they are 10 to 12 and go to the earlier period;
  // from 10 to 7 they are 7 to 9 and go to the later one.
  const D passees = nouvelle < ancienne ? D::Intervalle(nouvelle, ancienne - 1)
                                        : D::Intervalle(ancienne, nouvelle - 1);
  if (nouvelle < ancienne) {
    n1 = n1 - passees;
    n2 += passees;
  } else {
    n1 += passees;
    n2 = n2 - passees;
  }
  // A move may not swallow a whole period: with a later period on 10 to 15, moving the limit from
  // 10 to 16 would leave it empty. The test comes before any change is stored.
  if (n1.Vide() || n2.Vide()) return false;
  {
    WinPeriode::TEntretienPeriodes entretien;
    // Each of the two periods may be shared on its own account, so each gets its own copy step.
    // The weeks of the other calendar thus stay as they were.
    for (const auto& [p, semaines] : {std::pair{p1, n1}, std::pair{p2, n2}}) {
      const TCopie copie = Departager(p, calendrier);
      TerminerCopie(copie, WinPeriode::ModifierDomainePeriode(p, semaines));
    }
  }
  // Later: the earlier period gains the weeks ancienne..nouvelle-1;
  // earlier: the later period gains nouvelle..ancienne-1.
  if (nouvelle > ancienne)
    SuivreIndisponibilites(calendrier, true, ancienne, nouvelle - ancienne - 1);
  else
    SuivreIndisponibilites(calendrier, false, ancienne, ancienne - nouvelle);
  Actualiser();
  return true;
}

// Removes the limit before week a. With enAvant the earlier period takes the later one's run
// starting at a; otherwise the later period takes the earlier one's run ending at a-1. A losing
// period with other runs keeps those. All refusals and the user's confirmation come before the
// first change.
bool SupprimerLimitePeriode(std::uint32_t calendrier, int a, bool enAvant) {
  if (calendrier == 0 || !WinCalendrier::ExisteCalendrier(calendrier) || a < 2 || a > 52)
    return false;
  const std::vector<std::uint32_t> propres = PeriodesPropres(calendrier);
  const std::uint32_t avant = PeriodeDeSemaine(propres, a - 1);
  const std::uint32_t apres = PeriodeDeSemaine(propres, a);
  if (avant == 0 || apres == 0 || avant == apres) return false;
  const std::uint32_t gagnante = enAvant ? avant : apres;
  const std::uint32_t perdante = enAvant ? apres : avant;
  const D gAvant = WinPeriode::DomaineDeLaPeriode(gagnante);
  const D lAvant = WinPeriode::DomaineDeLaPeriode(perdante);
  const D run = enAvant ? Suite(lAvant, a, 1) : Suite(lAvant, a - 1, -1);
  // The weeks whose unavailabilities follow: the run and the gaining
  // period's run beyond it.
  int compte = 0;
  // Forward from a=10 with a run of 10 to 15 and the gaining period again on 16 to 20, compte is
  // 10 and covers 10 to 20. Backward with a run of 5 to 9 and the gaining period on 2 to 4, it is
  // 8 and covers 2 to 9. The two forms follow the conventions of SuivreIndisponibilites.
  if (enAvant) {
    const int fin = TMethodesDomaine::DerniereSemaine(run);
    const D suite = Suite(gAvant, fin + 1, 1);
    compte = (suite.Vide() ? fin : TMethodesDomaine::DerniereSemaine(suite)) - a;
  } else {
    const int debut = TMethodesDomaine::PremiereSemaine(run);
    const D suite = Suite(gAvant, debut - 1, -1);
    compte = a - (suite.Vide() ? debut : TMethodesDomaine::PremiereSemaine(suite));
  }
  const D lApres = lAvant - run;
  const D gApres = gAvant + run;
  const bool disparait = lApres.Vide();
  for (const std::uint32_t p : {perdante, gagnante})
    if (WinPeriode::EstPeriodeCloturee(p)) {
      SignalerCloturee(p);
      return false;
    }
  if (!Confirmer(Traduction::Traduire("FicEtatRequeteSuppressionPeriode"))) return false;

  // If these two were the calendar's only periods and one vanishes, the remaining one would divide
  // nothing. It is removed as well, and the calendar is back to having no periods of its own, so
  // widening it first would be wasted.
  const bool gagnanteSeule = disparait && propres.size() == 2;
  {
    // The gaining period first, so that the courses of the run find it
    // when the losing period leaves.
    WinPeriode::TEntretienPeriodes entretien;
    if (!gagnanteSeule) {
      const TCopie copie = Departager(gagnante, calendrier);
      TerminerCopie(copie, WinPeriode::ModifierDomainePeriode(gagnante, gApres));
    }
    if (!disparait) {
      const TCopie copie = Departager(perdante, calendrier);
      TerminerCopie(copie, WinPeriode::ModifierDomainePeriode(perdante, lApres));
    }
  }
  // The withdrawals come after the block, once entretien has been destroyed and the gaining
  // period, if it stays, already holds the run.
  if (disparait) WinPeriode::RetirerPeriodeDuCalendrier(perdante, calendrier);
  if (gagnanteSeule) WinPeriode::RetirerPeriodeDuCalendrier(gagnante, calendrier);
  SuivreIndisponibilites(calendrier, enAvant, a, compte);
  if (disparait) WinCours::AppliquerAlternancesAutomatiques(gAvant, calendrier, true);
  // The selection must not point to a period that has gone. It passes to the gaining period if
  // that still exists beside at least one other, and otherwise to the full-year period.
  if (!WinPeriode::ExistePeriode(WinDomaine::PeriodeSelectionnee) ||
      WinPeriode::NombreDePeriodes() == 1) {
    const bool restee = WinPeriode::ExistePeriode(gagnante) && WinPeriode::NombreDePeriodes() > 1;
    WinDomaine::PeriodeSelectionnee = restee ? gagnante : WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees =
        WinPeriode::DomaineDeLaPeriode(WinDomaine::PeriodeSelectionnee);
  }
  Actualiser();
  return true;
}

// Accepts exactly one selected period. Several give a message, while an empty selection, the
// full-year period or one from another calendar is refused silently.
bool SupprimerPeriodeDeLaListe(std::uint32_t calendrier,
                               const std::vector<std::uint32_t>& selection) {
  if (selection.size() > 1) {
    Informer(Traduction::Traduire("FicParametreEtablissementPeriodesSelectionnezUnePeriode"),
             "FicParametreEtablissementPeriodesSuppressionImpossible");
    return false;
  }
  if (selection.empty()) return false;
  const std::uint32_t periode = selection.front();
  if (periode == WinPeriode::NumeroPeriodeAnneeComplete() ||
      !WinPeriode::PeriodeDansCalendrier(periode, calendrier))
    return false;
  if (WinPeriode::EstPeriodeCloturee(periode)) {
    SignalerCloturee(periode);
    return false;
  }
  // Only the last run goes: the runs before it stay with the period.
  const D semaines = WinPeriode::DomaineDeLaPeriode(periode);
  const int derniere = TMethodesDomaine::DerniereSemaine(semaines);
  const int premiere = TMethodesDomaine::PremiereSemaine(Suite(semaines, derniere, -1));
  // The last run goes to the period before it: with runs 1 to 10 and 20 to 30, the limit at 20 is
  // removed forward. A run starting at week 1 has nothing before it, so 1 to 12 goes to the period
  // holding week 13. For a period reaching week 52 from week 1, the limit would be 53, which
  // SupprimerLimitePeriode refuses.
  return premiere == 1 ? SupprimerLimitePeriode(calendrier, derniere + 1, false)
                       : SupprimerLimitePeriode(calendrier, premiere, true);
}

namespace {

// The weeks read against the periods of the reference calendar (the weeks
// themselves when there is none) leave out a week of the school year.
bool PasAnnuelles(const D& semaines, std::uint32_t reference) {
  // Weeks outside the school year do not matter. Without a reference and with a school year of 1
  // to 40, a domain of 1 to 20 gives true and one of 1 to 52 gives false.
  const D lues = reference != 0 ? WinPeriode::PeriodesEntieres(semaines, reference) : semaines;
  const D annee = WinDomaine::SemainesAnneeScolaire();
  return !((annee - lues).Vide());
}

// The weeks of the current course, then those of its resource links, until
// the test answers true.
bool UnDomaineDuCoursCourant(const std::function<bool(const D&)>& test) {
  // Works on whichever course is current, so the caller must place the table first. The course's
  // own weeks are tried before its links, and the walk stops at the first link that passes.
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (test(WinCours::Unite().Tampon()->DomainePotentiel)) return true;
  TGardePosition garde(WinRelationCoursRessource::Unite());
  return WinRelationCoursRessource::Unite().ParcourirDe(
      &TRelationCoursRessource::Cours, cours,
      [&] { return test(WinRelationCoursRessource::Unite().Tampon()->DomaineRelation); });
}

// The teaching parent courses of a calendar (0: of the base) whose weeks,
// their children's or their links' pass the test.
std::vector<std::uint32_t> CoursAuxSemaines(std::uint32_t calendrier,
                                            const std::function<bool(const D&)>& test) {
  // The parents are listed first and examined afterwards, because the examination moves the course
  // table itself, both to the parent and over its children. A match in a child or in a link
  // retains the parent, and only once.
  TGardePosition garde(WinCours::Unite());
  std::vector<std::uint32_t> peres;
  const auto retenir = [&] {
    const TCours& c = *WinCours::Unite().Tampon();
    if (c.StatutCours == WinCours::Enseignement &&
        !WinCours::EstCoursFils(WinCours::Unite().NumeroCourant()))
      peres.push_back(WinCours::Unite().NumeroCourant());
    return false;
  };
  if (calendrier != 0)
    WinCours::ParcourirCoursDeCalendrier(calendrier, retenir);
  else
    WinCours::Unite().Parcourir(0, retenir);
  std::vector<std::uint32_t> retenus;
  for (const std::uint32_t pere : peres) {
    if (!WinCours::AllerAuCours(pere)) continue;
    if (UnDomaineDuCoursCourant(test) ||
        WinCours::ParcourirCoursFilsParIndex(pere, [&] { return UnDomaineDuCoursCourant(test); }))
      retenus.push_back(pere);
  }
  return retenus;
}

// The calendar of each class (the default class aside) and teaching course
// without one.
void DonnerCalendrierAuxSansCalendrier(std::uint32_t calendrier) {
  // Without a calendar to give there is nothing to do, so callers can pass the result of a search
  // by rank directly.
  if (calendrier == 0) return;
  std::vector<std::uint32_t> classes;
  {
    TGardePosition garde(WinClasse::Unite());
    // The classes are noted before being changed: giving one a calendar takes it out of the set
    // being walked.
    WinClasse::ParcourirClassesDuCalendrier(0, [&] {
      if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
      return false;
    });
  }
  for (const std::uint32_t c : classes)
    if (WinClasse::AllerALaClasse(c)) WinClasse::ModifierCalendrierClasseCourante(calendrier);
  WinCours::DonnerCalendrierAuxCoursSansCalendrier(calendrier);
}

// There are two ranks, so the other calendar is the one of rank 2 for rank 1, and of rank 1
// otherwise.
std::uint32_t AutreCalendrier(std::uint32_t rang) {
  return WinCalendrier::NumeroCalendrierDeRang(rang == 1 ? 2 : 1);
}

}  // namespace

// Returns the reasons against removing a calendar as combined flags, 0 meaning none. Courses are
// judged against the reference calendar's periods, or by their own weeks when reference is 0. The
// course numbers are added to the end of the caller's list, which may be null.
int EmpechementCalendrier(std::uint32_t calendrier, std::uint32_t reference,
                          std::vector<std::uint32_t>* coursPasAnnuels) {
  if (calendrier == 0 || !WinCalendrier::ExisteCalendrier(calendrier)) return 0;
  int code = 0;
  // The closed weeks of the calendar's own periods.
  for (const std::uint32_t p : LiensPeriodes::PeriodesDuCalendrier(calendrier))
    if (WinPeriode::EstPeriodeCloturee(p)) code |= AvecClotures;
  const std::vector<std::uint32_t> pasAnnuels =
      CoursAuxSemaines(calendrier, [&](const D& s) { return PasAnnuelles(s, reference); });
  if (!pasAnnuels.empty()) code |= CoursPasAnnuels;
  if (coursPasAnnuels)
    coursPasAnnuels->insert(coursPasAnnuels->end(), pasAnnuels.begin(), pasAnnuels.end());
  return code;
}

// Lists the models a rank may take. The quarterly and semester models can each exist once, so one
// used by the other rank is left out, while the rank's own model stays on offer so that it can be
// reset.
std::vector<std::uint8_t> ModelesProposes(std::uint32_t rang) {
  const std::uint32_t c = WinCalendrier::NumeroCalendrierDeRang(rang);
  // The value -1 equals no model number, so a rank without a calendar is offered the free models
  // only.
  int propre = -1;
  if (c != 0 && WinCalendrier::AllerAuCalendrier(c))
    propre = WinCalendrier::Unite().Tampon()->ModeleCalendrier;
  std::vector<std::uint8_t> modeles;
  for (std::uint8_t m = WinCalendrier::ModeleTrimestriel; m <= WinCalendrier::ModelePersonnalise;
       ++m) {
    const bool libre =
        m == WinCalendrier::ModelePersonnalise ||
        (m == WinCalendrier::ModeleTrimestriel && !WinCalendrier::ExisteCalendrierTrimestriel()) ||
        (m == WinCalendrier::ModeleSemestriel && !WinCalendrier::ExisteCalendrierSemestriel());
    if (m == propre || libre) modeles.push_back(m);
  }
  return modeles;
}

// Gives a rank a calendar of the chosen model, replacing the one it has. Confirmation is asked
// only when the model is unchanged, as that amounts to a reset; an obstacle in the old calendar
// stops the replacement with a message.
bool ChoisirModeleCalendrier(std::uint32_t rang, std::uint8_t modele) {
  if ((rang != 1 && rang != 2) || modele > WinCalendrier::ModelePersonnalise) return false;
  const std::uint32_t ancien = WinCalendrier::NumeroCalendrierDeRang(rang);
  if (ancien != 0) {
    static constexpr const char* Raisons[] = {
        "", "FicParametreEtablissementLesCalendriersAvecClotures",
        "FicParametreEtablissementPeriodesCoursPasAnnuels",
        "FicParametreEtablissementCalendriersAvecCloturesPeriodesCoursPasAnnuels"};
    if (const int code = EmpechementCalendrier(ancien, 0)) {
      // The flags serve as the index, so the order of Raisons must match their values: closed
      // periods, then courses that are not annual, then both.
      Informer(Traduction::Traduire(Raisons[code]),
               "FicParametreEtablissementPeriodesremplacementCalendrierimpossible");
      return false;
    }
    WinCalendrier::AllerAuCalendrier(ancien);
    if (WinCalendrier::Unite().Tampon()->ModeleCalendrier == modele &&
        !Confirmer(
            Traduction::Traduire("FicParametreEtablissementPeriodesReinitialisationCalendrier") +
            " " + WinCalendrier::LibelleCalendrier(ancien) + "?"))
      return false;
    WinCalendrier::SupprimerCalendrier(ancien, false);
  }
  std::string nom = WinCalendrier::NomModeleCalendrier(modele);
  // Custom calendars are numbered 1 or 2. The search comes after the old calendar's removal, so a
  // name it held can be taken again.
  if (modele == WinCalendrier::ModelePersonnalise)
    nom += WinCalendrier::AllerAuCalendrierDeLibelle(nom + "1", modele) ? "2" : "1";
  if (!WinCalendrier::CreerCalendrier(nom, modele, rang)) {
    // The former calendar may already have been deleted by now, so the derived weeks are refreshed
    // even though the creation failed.
    Actualiser();
    return false;
  }
  const std::uint32_t c = WinCalendrier::Unite().NumeroCourant();
  WinRelationAlternancePeriodeCalendrier::CreerRelationsParDefautDuCalendrier(c);
  if (modele == WinCalendrier::ModeleTrimestriel && !WinPeriode::CreerPeriodesTrimestrielles(c)) {
    // A quarterly calendar without its quarters is not kept.
    WinCalendrier::SupprimerCalendrier(c, false);
    Actualiser();
    return false;
  }
  if (modele == WinCalendrier::ModeleSemestriel) WinPeriode::CreerPeriodesSemestrielles(c);
  // Comes last so that classes and courses without a calendar receive one whose periods are
  // already in place.
  DonnerCalendrierAuxSansCalendrier(c);
  Actualiser();
  return true;
}

// Deletes the calendar of a rank after confirmation. Courses that are not annual prevent it, but
// the user may ask to extract them: the list then goes to coursAExtraire and the result is still
// false, so the caller has to extract them and call again.
bool SupprimerCalendrier(std::uint32_t rang, std::vector<std::uint32_t>* coursAExtraire) {
  const std::uint32_t c = WinCalendrier::NumeroCalendrierDeRang(rang);
  if (c == 0) return false;
  const char* titre = "FicParametreEtablissementPeriodesSuppressionCalendrierImpossible";
  std::vector<std::uint32_t> pasAnnuels;
  const int code = EmpechementCalendrier(c, AutreCalendrier(rang), &pasAnnuels);
  // Closed periods alone leave nothing to propose, so there is just a message. When courses are
  // involved too, both reasons appear in the question below.
  if (code == AvecClotures) {
    Informer(Traduction::Traduire("FicParametreEtablissementLesCalendriersAvecClotures"), titre);
    return false;
  }
  if (code != 0) {
    std::string texte;
    if (code & AvecClotures)
      texte = Traduction::Traduire("FicParametreEtablissementLesCalendriersAvecClotures") + "\n";
    texte += Traduction::Traduire("FicParametreEtablissementPeriodesCoursPasAnnuels") + "\n" +
             Traduction::Traduire("FicParametreEtablissementExtraireCoursPasAnnuels");
    if (Confirmer(texte, Traduction::Traduire(titre)) && coursAExtraire)
      *coursAExtraire = std::move(pasAnnuels);
    return false;
  }
  if (!Confirmer(Traduction::Traduire(
                     "FicParametreEtablissementPeriodesConfirmationSuppressionCalendrier") +
                 " " + WinCalendrier::LibelleCalendrier(c) + "  ?"))
    return false;
  if (!WinCalendrier::SupprimerCalendrier(c, false)) return false;
  // A calendar left alone is the first.
  const std::vector<std::uint32_t> restants = WinCalendrier::CalendriersParRang();
  // The ranks are put right before the search by rank 1 further down; a lone calendar still at
  // rank 2 would not be found there, and classes and courses left without a calendar would get
  // none.
  if (restants.size() == 1 && WinCalendrier::AllerAuCalendrier(restants.front()))
    WinCalendrier::ModifierRangCalendrierCourant(1);
  // The deletion may have taken the selected period with it. The full-year period then becomes the
  // selection, and its weeks are set at the same time.
  if (restants.empty() || !WinPeriode::ExistePeriode(WinDomaine::PeriodeSelectionnee)) {
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinPeriode::AnneeComplete;
  }
  DonnerCalendrierAuxSansCalendrier(WinCalendrier::NumeroCalendrierDeRang(1));
  Actualiser();
  return true;
}

namespace {

// The alternations the selected periods bring to a calendar go to the
// survivor: where two or more bring one of their own, those are dropped;
// then every other selected period leaves the calendar, its links moved to
// the survivor.
void FusionnerPreselectionsAlternances(const std::vector<std::uint32_t>& selection,
                                       std::uint32_t survivante, std::uint32_t calendrier) {
  // Default links are not counted, only links to other alternations, one entry for each pair of
  // alternation and period. A single entry survives and follows its period to the survivor; from
  // two entries on, all are deleted, even if they name the same alternation.
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> propres;
  for (const std::uint32_t p : selection)
    LiensPeriodes::ParcourirLiens({LiensPeriodes::Tous, p, calendrier},
                                  [&](const TRelationAlternancePeriodeCalendrier& l) {
                                    if (l.Alternance != parDefaut)
                                      propres.emplace_back(l.Alternance, p);
                                    return false;
                                  });
  if (propres.size() >= 2)
    for (const auto& [alternance, p] : propres)
      LiensPeriodes::SupprimerLiens({alternance, p, calendrier});
  // Runs after the deletions, so that dropped alternations are not carried over to the survivor.
  for (const std::uint32_t p : selection)
    if (p != survivante && WinPeriode::PeriodeDansCalendrier(p, calendrier))
      WinPeriode::RemplacerPeriodeDansCalendrier(p, calendrier, survivante);
}

}  // namespace

// Merges the selected periods into the one that starts first. They must all lie in one calendar;
// if they lie in both, the merge is made in both. Nothing is changed until the periods and the
// courses have been checked.
bool ReunirPeriodes(const std::vector<std::uint32_t>& selection) {
  if (selection.size() < 2) return false;
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  for (const std::uint32_t p : selection)
    if (p == annee || !WinPeriode::ExistePeriode(p)) return false;
  const std::uint32_t k1 = WinCalendrier::NumeroCalendrierDeRang(1);
  const std::uint32_t k2 = WinCalendrier::NumeroCalendrierDeRang(2);
  const auto tousDans = [&](std::uint32_t k) {
    return k != 0 && std::ranges::all_of(selection, [&](std::uint32_t p) {
             return WinPeriode::PeriodeDansCalendrier(p, k);
           });
  };
  const bool dans1 = tousDans(k1), dans2 = tousDans(k2);
  // Both calendars when the selection lies in both (or there is but one).
  const bool lesDeux = (dans1 && dans2) || (dans1 && k2 == 0);
  if (!lesDeux && !dans1 && !dans2) return false;
  // The value 0 stands for both calendars. It makes CoursAuxSemaines look at the courses of the
  // whole base, and it skips the copy below, since the merged weeks are then meant for both.
  const std::uint32_t seul = lesDeux ? 0 : dans1 ? k1 : k2;

  std::uint32_t survivante = selection.front();
  D reunion;
  for (const std::uint32_t p : selection) {
    const D s = WinPeriode::DomaineDeLaPeriode(p);
    reunion += s;
    // With 11 to 20 selected before 1 to 10, the second one survives and receives 1 to 20. Its
    // number, name and colour are thus those of the merged period.
    if (TMethodesDomaine::PremiereSemaine(s) <
        TMethodesDomaine::PremiereSemaine(WinPeriode::DomaineDeLaPeriode(survivante)))
      survivante = p;
  }
  // No course may lie on part of the merged weeks only.
  const std::vector<std::uint32_t> coupes = CoursAuxSemaines(seul, [&](const D& s) {
    // For merged weeks 1 to 20, a course on 1 to 10 blocks the merge, while one on 1 to 40 covers
    // them all and one on 30 to 40 touches none. Children and resource links are held to the same
    // rule.
    const D commun = s * reunion;
    return !commun.Vide() && !(commun == reunion);
  });
  if (!coupes.empty()) {
    Informer(Traduction::Traduire("FicParametreEtablissementCoursPasSurLesperiodesAReunir"),
             "FicParametreEtablissementReunionPeriodesImpossible");
    return false;
  }
  std::vector<std::uint32_t> calendriers;
  if (lesDeux) {
    for (const std::uint32_t k : {k1, k2})
      if (k != 0) calendriers.push_back(k);
  } else {
    calendriers.push_back(seul);
  }
  bool fait = false;
  {
    WinPeriode::TEntretienPeriodes entretien;
    const TCopie copie = seul != 0 ? Departager(survivante, seul) : TCopie{};
    // The survivor is widened before the other periods leave, all within the life of entretien, so
    // their weeks are covered by a period throughout.
    fait = WinPeriode::ModifierDomainePeriode(survivante, reunion);
    TerminerCopie(copie, fait);
    if (fait)
      for (const std::uint32_t k : calendriers)
        FusionnerPreselectionsAlternances(selection, survivante, k);
  }
  if (fait)
    for (const std::uint32_t k : calendriers)
      WinCours::AppliquerAlternancesAutomatiques(reunion, k, true);
  if (!WinPeriode::ExistePeriode(WinDomaine::PeriodeSelectionnee)) {
    WinDomaine::PeriodeSelectionnee = survivante;
    WinDomaine::SemainesSelectionnees = WinPeriode::DomaineDeLaPeriode(survivante);
  }
  Actualiser();
  return fait;
}

// Only custom calendars can be renamed; the others keep the name of their model. AllerAuCalendrier
// in the test makes the calendar current for the change that follows.
bool RenommerCalendrier(std::uint32_t rang, std::string_view nom) {
  const std::uint32_t c = WinCalendrier::NumeroCalendrierDeRang(rang);
  if (c == 0 || !WinCalendrier::EstCalendrierPersonnalise(c) ||
      !WinCalendrier::AllerAuCalendrier(c))
    return false;
  return WinCalendrier::ModifierLibelleCalendrierCourant(nom);
}

// Registers this unit's keys and French texts with the translation table. Textes has static
// storage, so it remains valid for as long as the program runs.
void Initialiser() { Traduction::AjouterTextes(Textes); }

void Finaliser() {}

}  // namespace zem::WinParametreEtablissementPeriodes

/*
 * Two ways of changing the school year run here: new first and last days for the year in use, and
 * the passage to another year. Each has an outer method (ChangerDates, ChangerAnnee) that checks
 * the dates, a wait-window wrapper, and an inner method whose writes pass through ChangerEnEntier,
 * which undoes them together if one is refused. ChangerDates writes the base's dates after the
 * work, ChangerAnnee before it, and the inner methods depend on that difference. Both renumber
 * weeks with SemaineDepuis. Calls to the absence, council and meeting parts go through Services,
 * which Initialiser must have filled first.
 */
#include "calendar/WinParametreEtablissementAnneeScolaire.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calendar/WinAffFrequence.h"
#include "calendar/WinDomaineCourant.h"
#include "model/councils/WinSessionConseil.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinCalendrier.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinParametreEtablissementAnneeScolaire {

namespace {

// The keys are repeated as literals in the T and EntreBlancs calls below, so a key renamed here
// must be renamed there too. The connecting words carry no blanks of their own, because
// EntreBlancs adds them when a sentence is put together.
const Traduction::TTexte Textes[] = {
    {"FicParametreEtablissementAnneeScolaireDateDebut", "Premier jour de l'année scolaire"},
    {"FicParametreEtablissementAnneeScolaireDateFin", "Dernier jour de l'année scolaire"},
    {"WinParametreEtablissementAnneeScolaireModificationImpossible",
     "Modification des dates impossible"},
    {"WinParametreEtablissementAnneeScolairePresencePeriodeCloturee",
     "Une période clôturée se trouve en dehors des nouvelles dates."},
    {"WinParametreEtablissementAnneeScolaireAbsencesEtJrFeries",
     "Les absences et les jours fériés seront supprimés"},
    {"WinParametreEtablissementAnneeScolaireJrFeries", "Les jours fériés seront supprimés"},
    {"WinParametreEtablissementAnneeScolaireAbsences", "Les absences seront supprimées"},
    {"WinParametreEtablissementAnneeScolaireDu", "du"},
    {"FicEtatAu", "au"},
    {"WinParametreEtablissementAnneeScolaireEtDu", "et du"},
    {"WinParametreEtablissementAnneeScolaireLesPeriodesEtConseils",
     "Les périodes et les conseils seront supprimés"},
    {"WinParametreEtablissementAnneeScolaireLesPeriodes", "Les périodes seront supprimées"},
    {"WinParametreEtablissementAnneeScolaireLesConseils", "Les conseils seront supprimés"},
    {"WinParametreEtablissementAnneeScolaireAttentionPeriodesEtConseils",
     "Attention : les périodes et les conseils seront supprimés"},
    {"WinParametreEtablissementAnneeScolaireAttentionPeriodes",
     "Attention : les périodes seront supprimées"},
    {"WinParametreEtablissementAnneeScolaireAttentionConseils",
     "Attention : les conseils seront supprimés"},
    {"WinParametreEtablissementAnneeScolaireFinissantAvant", "s'ils finissent avant le"},
    {"WinParametreEtablissementAnneeScolaireCommencantApres", "s'ils commencent après le"},
    {"WinParametreEtablissementAnneeScolaireOuCommencantApres", "ou commencent après le"},
    {"WinParametreEtablissementAnneeScolaireDePlusSessionsPartielles",
     "De plus, des sessions seront tronquées."},
    {"WinParametreEtablissementAnneeScolaireAttentionSessions",
     "Attention : des sessions seront tronquées."},
    {"WinParametreEtablissementAnneeScolaireVoulezVousContinuer", "Voulez-vous continuer ?"},
    {"WinParametreEtablissementAnneeScolaireEchec",
     "Les dates n'ont pas pu être modifiées : la base est restée telle qu'elle était."},
    {"WinParametreEtablissementAnneeScolairePatientez",
     "Modification de l'année scolaire en cours, veuillez patienter..."},
    {"WinParametreEtablissementAnneeScolaireEchecChangementAnnee",
     "L'année scolaire n'a pas pu être changée : la base est restée telle qu'elle était."},
    {"WinParametreEtablissementAnneeScolaireDatesChangementAnnee",
     "La nouvelle année scolaire doit finir après son premier jour et durer au plus 52 "
     "semaines."},
    {"WinParametreEtablissementAnneeScolaireChangementAnneeImpossible",
     "Changement d'année scolaire impossible"},
};

// Returning a std::string rather than a pointer is what lets the warning be built with "\r\n" +
// T(...).
std::string T(const char* cle) { return Traduction::Traduire(cle); }

std::string TexteDate(TDateTime d) { return FormatDateTime("dd/mm/yyyy", d); }

// The text of a key between two blanks.
std::string EntreBlancs(const char* cle) {
  std::string r(1, ' ');
  r += T(cle);
  r += ' ';
  return r;
}

// A reference to the base's live parameters: assigning through it changes the base at once. A
// caller that wants to restore them later must copy them into a TypeInfosBase, not keep this
// reference.
TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// The number of periods of each calendar, by its record number.
std::vector<std::pair<std::uint32_t, std::size_t>> PeriodesParCalendrier() {
  // Only the counts are kept, since they are read again once the periods have been changed and the
  // lists themselves would by then be out of date.
  std::vector<std::pair<std::uint32_t, std::size_t>> r;
  for (const std::uint32_t c : WinCalendrier::CalendriersParRang())
    r.emplace_back(c, LiensPeriodes::PeriodesDuCalendrier(c).size());
  return r;
}

// The date moved by months, a day the month lacks becoming its last.
TDateTime DecalerMois(TDateTime date, int mois) {
  // Months are counted from year 0 with January as 0, so one division carries over the years.
  // January 2024 moved by -1 gives 2024 * 12 + 0 - 1 = 24287, that is year 2023, remainder 11,
  // December. 29/02/2024 moved by -12 gives February 2023, where the day is cut from 29 to 28. Any
  // time of day is lost, as only year, month and day are encoded again.
  int a = 0, m = 0, j = 0;
  DecodeDate(date, a, m, j);
  const int total = a * 12 + (m - 1) + mois;
  a = total / 12;
  m = total % 12 + 1;
  return EncodeDate(a, m, std::min(j, JoursDansMois(a, m)));
}

// The calendars whose number of periods changed since it was noted give
// their courses their automatic alternations again.
void ReappliquerAlternancesDesCalendriersChanges(
    const std::vector<std::pair<std::uint32_t, std::size_t>>& periodesAvant) {
  // A calendar deleted since the count was taken is skipped before its periods are asked for. Only
  // the number is compared, so a calendar whose periods changed while their number stayed the same
  // is left alone.
  for (const auto& [c, nombre] : periodesAvant)
    if (WinCalendrier::ExisteCalendrier(c) &&
        LiensPeriodes::PeriodesDuCalendrier(c).size() != nombre)
      WinCours::AppliquerAlternancesAutomatiques(WinDomaine::AnneeComplete, c, true);
}

// A change of the year made as a whole or not at all: under one journal of
// store changes; when a write was refused, every table and the base's
// parameters given back, the message of the key shown, false.
bool ChangerEnEntier(const std::function<void()>& changement, const char* cleEchec,
                     const char* cleTitre) {
  // A copy of the whole record, taken before the change runs. It gives back the parameters as they
  // stood on entry to this method, including whatever the caller had already written into them.
  const TypeInfosBase avant = Infos();
  bool fait = false;
  {
    // The journal lives in its own block so that it is closed before the parameters are restored
    // and before the message box waits for the user.
    Xi::TJournal journal;
    changement();
    // The change returns nothing, so a refused write is known only by asking the journal
    // afterwards. A step added to a change needs no error return of its own, provided its writes
    // go through the store.
    fait = !journal.ChangementRefuse();
    if (!fait) journal.Annuler();
  }
  if (fait) return true;
  // The parameters come back first, then the weeks of the year, then the current sets built on
  // them. The weeks must be computed again because a change may have replaced
  // WinDomaine::SemainesDeLAnnee before it failed.
  Infos() = avant;
  WinDomaine::CalculerSemainesDeLAnnee();
  WinDomaine::ActualiserDomainesCourants();
  VclDialogue::AfficherMessage(true, T(cleEchec), T(cleTitre), gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
  return false;
}

}  // namespace

TypeChangementDate InitialiserChangementDate() {
  TypeChangementDate c;
  // The floor drops the time of day, so the date compares equal to other whole dates.
  c.DateInitiale = c.DateChoisie = std::floor(zem::Date());
  c.PremierJourSemaine = Infos().PremierJourDeLaSemaine;
  return c;
}

TypeChangementDate ParametresDateDebut() {
  TypeChangementDate c = InitialiserChangementDate();
  c.DateInitiale = c.DateChoisie = Infos().DateDebutAnnee;
  // The latest choice leaves a year of 21 days, both ends counted, which is three weeks. DateMin
  // stays 0, so the first day may be moved back without a bound of its own.
  c.DateMax = Infos().DateFinAnnee - 20;
  c.Titre = T("FicParametreEtablissementAnneeScolaireDateDebut");
  return c;
}

TypeChangementDate ParametresDateFin() {
  TypeChangementDate c = InitialiserChangementDate();
  c.DateInitiale = c.DateChoisie = Infos().DateFinAnnee;
  c.DateMin = Infos().DateDebutAnnee + 20;
  c.DateMax = Infos().DateDebutAnnee + 366;
  c.Titre = T("FicParametreEtablissementAnneeScolaireDateFin");
  return c;
}

void BornesCalendrier(TDateTime date, std::int32_t moisAvant, std::int32_t moisApres,
                      TDateTime dateMin, TDateTime dateMax, TDateTime& minimum,
                      TDateTime& maximum) {
  // The span in months is worked out first and the bounds then only narrow it. Zero must be tested
  // before the comparison: taken as a real date, a dateMax of 0 would pull the maximum down to day
  // zero.
  minimum = DecalerMois(date, -moisAvant);
  maximum = DecalerMois(date, moisApres);
  if (dateMin != 0) minimum = std::max(minimum, dateMin);
  if (dateMax != 0) maximum = std::min(maximum, dateMax);
}

void DatesDepuisPremierJour(TDateTime choisie, TDateTime& premier, TDateTime& dernier) {
  premier = WinPreference::DebutDeSemaine(choisie);
  dernier = Infos().DateFinAnnee;
  // A difference of 363 is 364 days with both ends counted, or 52 whole weeks, so a year starting
  // on the first day of a week still ends on the last day of one. From 02/09/2024 the latest last
  // day is 31/08/2025.
  if (dernier - premier >= 364) dernier = premier + 363;
}

void DatesDepuisDernierJour(TDateTime choisie, TDateTime& premier, TDateTime& dernier) {
  dernier = WinPreference::FinDeSemaine(choisie);
  premier = Infos().DateDebutAnnee;
  // The same limit seen from the other end: here the first day gives way and the chosen last day
  // is kept.
  if (dernier - premier >= 364) premier = dernier - 363;
}

int SemaineDepuis(TDateTime date, TDateTime premierJour) {
  const auto jours = static_cast<std::int64_t>(std::floor(date)) -
                     static_cast<std::int64_t>(std::floor(premierJour));
  // Integer division rounds towards zero, which would put the days just before the first day in
  // week 1. The negative branch rounds down instead: day -1 gives -((1 + 6) / 7) + 1 = 0, as does
  // day -7, while day -8 gives -1. Days 0 to 6 give 1 and day 7 gives 2.
  const std::int64_t semaines = jours >= 0 ? jours / 7 : -((-jours + 6) / 7);
  return static_cast<int>(semaines) + 1;
}

std::string TexteAvertissementDates(TDateTime f0, TDateTime f1, TDateTime l0, TDateTime l1,
                                    const THorsDates& hors) {
  // Only an end that moves inwards can leave data outside, so these two flags choose the dates
  // quoted in each sentence. A first day moved back or a last day moved on adds no date to the
  // text.
  const bool plusTard = f0<f1, plusTot = l0> l1;
  std::string texte;
  if (hors.Feries || hors.Absences) {
    texte =
        T(hors.Feries && hors.Absences ? "WinParametreEtablissementAnneeScolaireAbsencesEtJrFeries"
          : hors.Feries                ? "WinParametreEtablissementAnneeScolaireJrFeries"
                                       : "WinParametreEtablissementAnneeScolaireAbsences");
    const std::string du = EntreBlancs("WinParametreEtablissementAnneeScolaireDu");
    const std::string au = EntreBlancs("FicEtatAu");
    // With the first day moved from 02/09/2024 to 16/09/2024 and the last day not brought forward,
    // the sentence ends "du 02/09/2024 au 16/09/2024." When both ends move inwards, the two ranges
    // are joined by "et du" in a single sentence.
    if (plusTard && !plusTot) texte += du + TexteDate(f0) + au + TexteDate(f1) + ".";
    if (plusTot && !plusTard) texte += du + TexteDate(l1) + au + TexteDate(l0) + ".";
    if (plusTard && plusTot)
      texte += du + TexteDate(f0) + au + TexteDate(f1) +
               EntreBlancs("WinParametreEtablissementAnneeScolaireEtDu") + TexteDate(l1) + au +
               TexteDate(l0) + ".";
  }
  if (hors.Periodes || hors.Conseils) {
    const bool deux = hors.Periodes && hors.Conseils;
    // A sentence that follows another starts on a new line in its plain form; one that opens the
    // warning takes the "Attention" form. The sentence on sessions further down follows the same
    // rule.
    if (!texte.empty())
      texte += "\r\n" + T(deux ? "WinParametreEtablissementAnneeScolaireLesPeriodesEtConseils"
                          : hors.Periodes ? "WinParametreEtablissementAnneeScolaireLesPeriodes"
                                          : "WinParametreEtablissementAnneeScolaireLesConseils");
    else
      texte = T(deux ? "WinParametreEtablissementAnneeScolaireAttentionPeriodesEtConseils"
                : hors.Periodes ? "WinParametreEtablissementAnneeScolaireAttentionPeriodes"
                                : "WinParametreEtablissementAnneeScolaireAttentionConseils");
    const std::string avant = EntreBlancs("WinParametreEtablissementAnneeScolaireFinissantAvant");
    if (plusTard && !plusTot) texte += avant + TexteDate(f1) + ".";
    if (plusTot && !plusTard)
      texte += EntreBlancs("WinParametreEtablissementAnneeScolaireCommencantApres") +
               TexteDate(l1) + ".";
    if (plusTard && plusTot)
      texte += avant + TexteDate(f1) +
               EntreBlancs("WinParametreEtablissementAnneeScolaireOuCommencantApres") +
               TexteDate(l1) + ".";
  }
  if (hors.Sessions) {
    if (!texte.empty())
      texte += "\r\n" + T("WinParametreEtablissementAnneeScolaireDePlusSessionsPartielles");
    else
      texte = T("WinParametreEtablissementAnneeScolaireAttentionSessions");
  }
  // The question is added only to a warning that has something to say. An empty result must stay
  // empty, because ConfirmerModificationDates takes it to mean that no dialog is needed.
  if (!texte.empty())
    texte += "\r\n" + T("WinParametreEtablissementAnneeScolaireVoulezVousContinuer");
  return texte;
}

bool ConfirmerModificationDates(TDateTime f0, TDateTime f1, TDateTime l0, TDateTime l1) {
  // A closed period outside the new dates ends the matter here, before any warning: the user gets
  // an OK button and no way to go on.
  if (WinPeriode::PeriodeClotureeHorsDates(f1, l1)) {
    VclDialogue::AfficherMessage(true,
                                 T("WinParametreEtablissementAnneeScolairePresencePeriodeCloturee"),
                                 T("WinParametreEtablissementAnneeScolaireModificationImpossible"),
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  // Both weeks are counted from the old first day, since the absences and periods still carry the
  // old numbering at this point. Holidays, councils and sessions are tested against the dates
  // themselves.
  const int k = SemaineDepuis(f1, f0), l = SemaineDepuis(l1, f0);
  THorsDates hors;
  hors.Feries = WinJourFerie::ExisteJourFerieHorsPeriode(f1, l1);
  hors.Absences = WinAbsence::ExisteAbsenceHorsSemaines(k, l);
  hors.Periodes = WinPeriode::PeriodeHorsSemaines(k, l);
  hors.Conseils = Services.ConseilsHorsDates(f1, l1);
  hors.Sessions = Services.SessionsPartiellesHorsDates(f1, l1);
  const std::string texte = TexteAvertissementDates(f0, f1, l0, l1, hors);
  // With no warning the change goes on without asking. Otherwise Yes alone lets it continue, and
  // any other result of the dialog counts as a refusal.
  return texte.empty() ||
         VclDialogue::AfficherMessage(true, texte, {}, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

bool ModifierDatesAnneeScolaire(TDateTime f0, TDateTime f1, TDateTime l0, TDateTime l1) {
  // All three are weeks of the old numbering: the first one kept, the last one kept and the last
  // of the old year. For 02/09/2024 to 31/08/2025 with the first day moved to 16/09/2024, k = 3, l
  // = 52 and n = 52. A first day moved back gives a k of 0 or less.
  const int k = SemaineDepuis(f1, f0), l = SemaineDepuis(l1, f0), n = SemaineDepuis(l0, f0);
  return ChangerEnEntier(
      [&] {
        // Both holiday calls take the last day before the first, the reverse of the order used by
        // the other calls in this change.
        WinJourFerie::RestreindreJoursFeries(l1, f1);
        Infos().SemainesFeriees = WinJourFerie::CalculerSemainesFeriees(l1, f1);
        // The new fortnight weeks are worked out here but kept in f until the end. Storing them
        // now would take the former weeks away from the steps that still have to read them.
        const WinDomaine::TSemainesFrequences f = WinDomaine::DecalerSemainesFrequences(k, l, n);
        Services.DecalerAbsences(k, l);
        WinDerniereModifAbsenceCours::SupprimerDernieresModifsAbsenceHorsPeriode(f1, l1);
        Services.RestreindreSessions(f1, l1);
        // A meeting session left outside the year has no day to stand on.
        Services.SupprimerSessionsRencontresHorsDates(f1, l1);
        // Noted before the courses and periods move, so that the comparison after DecalerPeriodes
        // sees the full effect of the change on each calendar.
        const auto periodesAvant = PeriodesParCalendrier();
        // Weeks that cover the new school year are the whole year for the
        // courses and periods brought back to whole periods on the way.
        const int semaines = l - k + 1;
        // This set is in the new numbering, where old week k has become week 1: with k = 3 and l =
        // 52 it is weeks 1 to 50. It is provisional. ChangerDates computes it again once the new
        // dates are written, and ChangerEnEntier does so after a failure.
        WinDomaine::SemainesDeLAnnee = semaines <= 51
                                           ? TypeDomaineHebdomadaire::Intervalle(1, semaines)
                                           : WinDomaine::AnneeComplete;
        WinCours::DecalerCours(k, l, n, WinCours::TSemainesParType{f[0], f[1], f[2]});
        // The unavailabilities read the former weeks A and B.
        WinDisponibilite::DecalerDomainesDisponibilites(k, l, n);
        WinPeriode::DecalerPeriodes(k, l, n);
        ReappliquerAlternancesDesCalendriersChanges(periodesAvant);
        WinDomaine::AffecterSemainesFrequences(f);
      },
      "WinParametreEtablissementAnneeScolaireEchec",
      "WinParametreEtablissementAnneeScolaireModificationImpossible");
}

bool ModifierDatesAvecPatience(TDateTime f0, TDateTime f1, TDateTime l0, TDateTime l1) {
  // Starts as false and is set only from within the wait window, so the result is a success only
  // if the change really ran and reported one.
  bool fait = false;
  Patience::ExecuterEnPatientant(T("WinParametreEtablissementAnneeScolairePatientez"),
                                 [&] { fait = ModifierDatesAnneeScolaire(f0, f1, l0, l1); });
  return fait;
}

void ApresModificationDates() {
  // The full year is selected before the current sets are computed again, so that the computation
  // starts from the new selection. A base with several periods keeps the selection it had.
  if (WinPeriode::NombreDePeriodes() == 1) {
    WinPeriode::AllerALaPeriodeAnneeComplete();
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinPeriode::AnneeComplete;
  }
  WinDomaine::ActualiserDomainesCourants();
  Services.ReinitialiserPeriodesAbsences();
}

bool ChangerDates(TDateTime f1, TDateTime l1) {
  const TDateTime f0 = Infos().DateDebutAnnee, l0 = Infos().DateFinAnnee;
  // Unchanged dates, or a last day not after the first, are turned down without a message. Nothing
  // here aligns the dates on weeks or limits the length of the year; the caller does so
  // beforehand.
  if ((f1 == f0 && l1 == l0) || l1 <= f1) return false;
  if (!ConfirmerModificationDates(f0, f1, l0, l1)) return false;
  if (!ModifierDatesAvecPatience(f0, f1, l0, l1)) return false;
  // The dates are written only after the data have moved, because the old ones were needed until
  // then and a failed change must leave them alone. The weeks of the year are computed after them,
  // and the base is marked as modified on this path only.
  Infos().DateDebutAnnee = f1;
  Infos().DateFinAnnee = l1;
  WinDomaine::CalculerSemainesDeLAnnee();
  ApresModificationDates();
  UniteTable::SignalerBaseModifiee();
  return true;
}

TParametresChangementAnnee InitialiserChangementAnnee() {
  TParametresChangementAnnee p;
  p.PremierJour = WinPreference::DebutDeSemaine(Infos().DateDebutAnnee);
  // When the year ends on the last day of a week, two days earlier is still the same week and the
  // result is that same day. A last day that falls on one of the first two days of a week gives
  // the end of the week before.
  p.DernierJour = WinPreference::FinDeSemaine(Infos().DateFinAnnee - 2);
  p.NombreDeCalendriers = static_cast<std::int32_t>(WinCalendrier::NombreDeCalendriers());
  return p;
}

void DatesChangementDepuisPremierJour(TDateTime saisie, TDateTime& premier, TDateTime& dernier) {
  premier = WinPreference::DebutDeSemaine(saisie);
  // The last day is read as well as written, so it must hold the current value on entry. Within
  // the 52 weeks from the new first day it is kept, or pushed to 20 days after it, the end of the
  // third week; outside them it becomes the end of the 52nd week.
  if (dernier >= premier && dernier < premier + 364)
    dernier = std::max(dernier, premier + 20);
  else
    dernier = premier + 363;
}

void DatesChangementDepuisDernierJour(TDateTime saisie, TDateTime& premier, TDateTime& dernier) {
  dernier = WinPreference::FinDeSemaine(saisie);
  // The mirror of the method above: the first day is kept if it lies in the 52 weeks that end on
  // the new last day, moved back if fewer than three weeks would remain, and otherwise set 363
  // days before it.
  if (premier > dernier - 364 && premier <= dernier)
    premier = std::min(premier, dernier - 20);
  else
    premier = dernier - 363;
}

namespace {

// The compaction of the courses waits for the end of the change, whatever
// way the change ends.
struct TCompactageSuspendu {
  TCompactageSuspendu() { WinCompactageCours::SuspendreCompactage(); }
  // Resuming in the destructor covers an exception thrown by one of the steps as well as the
  // normal end of the block.
  ~TCompactageSuspendu() { WinCompactageCours::ReprendreCompactage(false); }
  // Copying is forbidden because each copy would resume the compaction once more for a single
  // suspension.
  TCompactageSuspendu(const TCompactageSuspendu&) = delete;
  TCompactageSuspendu& operator=(const TCompactageSuspendu&) = delete;
};

void ChangerAnneeDansJournal(const TParametresChangementAnnee& p, TDateTime f0, TDateTime l0) {
  // The new dates are read from the base, so the caller must have written them already; the old
  // ones can only come from the parameters.
  const TDateTime f1 = Infos().DateDebutAnnee, l1 = Infos().DateFinAnnee;
  // The week of a year's last day counted from its first is the number of weeks in that year: a
  // difference of 363 days gives 363 / 7 + 1 = 52.
  const int nouvelle = SemaineDepuis(l1, f1), ancienne = SemaineDepuis(l0, f0);
  // Without a calendar there is no period to choose: the periods stay.
  const bool conserverPeriodes = p.ConserverPeriodes || WinCalendrier::NombreDeCalendriers() == 0;
  WinDomaine::CalculerSemainesDeLAnnee();
  {
    // The steps in this block must all stay inside it, as the compaction resumes at its closing
    // brace.
    TCompactageSuspendu compactage;
    // What belonged to the old year only.
    WinJourFerie::SupprimerTousLesJoursFeries();
    WinAbsence::SupprimerToutesLesAbsences();
    WinDerniereModifAbsenceCours::SupprimerToutesLesDernieresModifsAbsenceCours();
    // The new year's fortnight weeks: no holiday week but those after its
    // last day, and the default alternation. The old sets stay the base's
    // while the courses and unavailabilities are brought onto the new ones.
    WinJourFerie::RecalculerSemainesFeriees();
    const TypeDomaineHebdomadaire& feriees = Infos().SemainesFeriees;
    const WinDomaine::TSemainesFrequences f =
        WinAffFrequence::SemainesDeTableau(WinAffFrequence::TableauCyclique(feriees), feriees);
    // The councils move by the number of days between the two first days: from 02/09/2024 to
    // 01/09/2025 that is 364, so each keeps its day of the week. Rounding turns the difference of
    // the two dates into a whole number of days.
    Services.ReporterSessionsConseils(p.ConserverConseils, p.DepositionnerConseils,
                                      static_cast<std::int32_t>(std::lround(f1 - f0)), l1);
    WinCours::AdapterCoursAnneeScolaire(
        p.ConserverCours, p.DepositionnerCours, p.EnleverSallesCours, conserverPeriodes,
        p.SemainesCalendrier1, p.SemainesCalendrier2, nouvelle, ancienne,
        WinCours::TSemainesParType{f[0], f[1], f[2]}, true);
    WinDisponibilite::RepartirSemainesABDisponibilites(f[1], f[2]);
    // From here the base holds the new fortnight weeks. The unavailabilities are split between
    // f[1] and f[2] just before, while the old sets can still be read.
    WinDomaine::AffecterSemainesFrequences(f);
    WinDisponibilite::AdapterDisponibilitesFinAnnee(conserverPeriodes, p.SemainesCalendrier1,
                                                    p.SemainesCalendrier2, nouvelle, ancienne);
    Services.SupprimerSessionsRencontresHorsDates(f1, l1);
    // Taken after the courses have been adapted and just before the periods are, so the comparison
    // below reflects that one step.
    const auto periodesAvant = PeriodesParCalendrier();
    WinPeriode::AdapterPeriodesALaDureeDeLAnnee(conserverPeriodes, nouvelle, ancienne);
    // When the periods are not kept, the alternations are applied again in one call and the counts
    // taken above go unused. When they are kept, only calendars whose number of periods changed
    // are treated.
    if (!conserverPeriodes)
      WinCours::AppliquerAlternancesAutomatiques(WinDomaine::AnneeComplete, 0, false);
    else
      ReappliquerAlternancesDesCalendriersChanges(periodesAvant);
  }
  // Runs once the compaction is no longer suspended, but still inside the journal opened by
  // ChangerEnEntier, so a write refused here also undoes the whole change.
  WinCours::CompacterCoursDIdentifiantPartage();
}

}  // namespace

bool ChangerAnneeScolaire(const TParametresChangementAnnee& p, TDateTime f0, TDateTime l0) {
  // On failure the parameters return to what they were on entry, which already includes the new
  // dates. Putting the old dates back is left to the caller, as ChangerAnnee does.
  return ChangerEnEntier([&] { ChangerAnneeDansJournal(p, f0, l0); },
                         "WinParametreEtablissementAnneeScolaireEchecChangementAnnee",
                         "WinParametreEtablissementAnneeScolaireChangementAnneeImpossible");
}

bool ChangerAnneeAvecPatience(const TParametresChangementAnnee& p, TDateTime f0, TDateTime l0) {
  bool fait = false;
  Patience::ExecuterEnPatientant(T("WinParametreEtablissementAnneeScolairePatientez"),
                                 [&] { fait = ChangerAnneeScolaire(p, f0, l0); });
  return fait;
}

void ApresChangementAnnee() {
  Services.ReinitialiserVuesAbsences();
  ApresModificationDates();
}

bool ChangerAnnee(const TParametresChangementAnnee& p) {
  // Copied before the new dates are written, so this is the copy that still holds the old ones. It
  // supplies f0 and l0 and is what a failure restores.
  const TypeInfosBase avant = Infos();
  const TDateTime f0 = avant.DateDebutAnnee, l0 = avant.DateFinAnnee;
  // The dialog gives whole weeks of at most a year; anything else is refused
  // before the base is touched.
  if (p.DernierJour <= p.PremierJour || p.DernierJour - p.PremierJour >= 364) {
    VclDialogue::AfficherMessage(
        true, T("WinParametreEtablissementAnneeScolaireDatesChangementAnnee"),
        T("WinParametreEtablissementAnneeScolaireChangementAnneeImpossible"), gmInformation,
        BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  // Written before the work starts, because ChangerAnneeDansJournal takes its new dates from the
  // base.
  Infos().DateDebutAnnee = p.PremierJour;
  Infos().DateFinAnnee = p.DernierJour;
  if (!ChangerAnneeAvecPatience(p, f0, l0)) {
    // The inner restore has left the new dates in place, so the whole record is put back again and
    // the weeks and current sets are computed a second time, now for the old year. The message has
    // already been shown.
    Infos() = avant;
    WinDomaine::CalculerSemainesDeLAnnee();
    WinDomaine::ActualiserDomainesCourants();
    return false;
  }
  WinDomaine::CalculerSemainesDeLAnnee();
  ApresChangementAnnee();
  UniteTable::SignalerBaseModifiee();
  return true;
}

void ReduireIntervalle(std::int32_t& premier, std::int32_t& dernier, std::int32_t origine,
                       bool& hors, std::int32_t limite) {
  // Both ends of both intervals are included. With origine 10 and limite 20, places 5 to 12 become
  // 0 to 2, and places 18 to 25 become 8 to 10. Places 3 to 9 lie wholly outside and keep their
  // values, so the caller must read hors before using them.
  hors = origine > dernier || limite < premier;
  if (hors) return;
  premier = std::max(premier, origine) - origine;
  dernier = std::min(dernier, limite) - origine;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Starting from an empty set drops any replacement installed earlier, so a second call begins
  // again from the defaults below.
  Services = TServices{};
  // This one and the two Reinitialiser services get an empty body instead of being left unset,
  // because calling an unset std::function throws. Until they are replaced, the calls to them do
  // nothing.
  Services.DecalerAbsences = [](int, int) {};
  Services.RestreindreSessions = &WinSessionConseil::AdapterSessionsConseilAuxDates;
  Services.ConseilsHorsDates = &WinSessionConseil::ExisteSessionConseilHorsDates;
  Services.SessionsPartiellesHorsDates = &WinSessionConseil::ExisteSessionConseilAChevalSurDates;
  Services.ReporterSessionsConseils = &WinSessionConseil::DecalerSessionsConseil;
  Services.SupprimerSessionsRencontresHorsDates = [](TDateTime premier, TDateTime dernier) {
    WinSessionRencontre::SupprimerSessionsRencontreHorsDates(premier, dernier);
  };
  Services.ReinitialiserVuesAbsences = [] {};
  Services.ReinitialiserPeriodesAbsences = [] {};
  // Declared after the defaults are in place. The services with an empty body are declared with a
  // name beside them, while those that already have a working body use the PAR_DEFAUT form; a new
  // service must be given a body above and a line here.
  Crochets::Declarer("WinParametreEtablissementAnneeScolaire::Services", "zem_calendar", Services,
                     {
                         ZEM_CROCHET(TServices, DecalerAbsences, "WinAbsen"),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, RestreindreSessions),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, ConseilsHorsDates),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, SessionsPartiellesHorsDates),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, ReporterSessionsConseils),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, SupprimerSessionsRencontresHorsDates),
                         ZEM_CROCHET(TServices, ReinitialiserVuesAbsences, "WinAbsen"),
                         ZEM_CROCHET(TServices, ReinitialiserPeriodesAbsences, "WinAffAbsence"),
                     });
}

// Every service is unset afterwards, so neither change may be started again before Initialiser has
// run: the first service called would throw std::bad_function_call.
void Finaliser() { Services = TServices{}; }

}  // namespace zem::WinParametreEtablissementAnneeScolaire

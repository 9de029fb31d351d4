#pragma once
// The periods (table PERIODE): the named week sets into which the school
// year is cut. Every base holds the full-year period ("  Année Complète",
// weeks 1 to 52), which no setter changes and which is deleted only when
// forced; the calendars own the other periods (quarters, half-years, any of
// a custom calendar) through the links of alternations, periods and
// calendars (LiensPeriodes.h), a link also saying which alternation goes
// with the period in the calendar. A closed period's weeks are left out of
// the open weeks of the courses of its calendar.
//
// The record TPeriode is declared with the links (LiensPeriodes.h).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/Ensemble.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"

namespace zem::WinPeriode {

inline constexpr const char* NomTable = LiensPeriodes::TablePeriodes;
inline constexpr std::uint8_t CodeTable = 0x60;
inline constexpr std::uint32_t TailleFichier = 76;
inline constexpr std::uint32_t TailleAvantVersion10 = 68;
// Index 3: (DomainePeriode, Libelle), unique; 4: DomainePeriode (the periods
// in week order); 5: Libelle.
inline constexpr std::uint32_t IndexDomaineEtLibelle = 3;
inline constexpr std::uint32_t IndexDomaine = 4;
inline constexpr std::uint32_t IndexLibelle = 5;
// Setter fields (0x806002nn) and dump fields.
inline constexpr std::uint8_t ChampLibelle = 0x00;
inline constexpr std::uint8_t ChampDomaine = 0x02;
inline constexpr std::uint8_t ChampAlternance = 0x04;
inline constexpr std::uint8_t ChampAbreviation = 0x06;
inline constexpr std::uint8_t ChampLibelleRacine = 0x08;
inline constexpr std::uint8_t ChampCouleur = 0x0A;
inline constexpr std::uint8_t ChampEstCloturee = 0x0C;
inline constexpr int DecrireLibelle = 3, DecrireDomaine = 4, DecrireAbreviation = 5,
                     DecrireLibelleRacine = 6, DecrireCouleur = 7, DecrireEstCloturee = 8;

// The full-year period's stored name.
inline constexpr const char* LibelleAnneeComplete = "  Année Complète";
inline constexpr TypeDomaineHebdomadaire AnneeComplete = TypeDomaineHebdomadaire::Intervalle(1, 52);
// The colours of the periods (0x00BBGGRR), as the period settings give them.
inline constexpr std::uint32_t CouleurSemestre1 = 0xFFCCFF;
inline constexpr std::uint32_t CouleurSemestre2 = 0xFFFFCC;
inline constexpr std::uint32_t CouleurTrimestre1 = 0x00FF00;
inline constexpr std::uint32_t CouleurTrimestre2 = 0xCC66FF;
inline constexpr std::uint32_t CouleurTrimestre3 = 0xFF9933;
inline constexpr std::uint32_t CouleurAnneeComplete = 0x0066CC;
// What the finding or creating routines give for a record they could not get.
inline constexpr std::uint32_t Aucune = 0x7FFFFFFF;

// The common pattern: DeclarerTablePeriode, AllerALaPeriodeDIdent,
// NombreDePeriodes, ParcourirPeriodes, InsererPeriodeCourante,
// CreerPeriodesParDefaut (the full-year period), SupprimerPeriodeCourante,
// SupprimerPeriode, SupprimerPeriodes, AppliquerAuxPeriodes,
// VerifierTablePeriode, DecrirePeriode, LirePeriodesAncienFormat...
ZEM_ROUTINES_TABLE(TPeriode, Periode, Periodes, ALaPeriode, DePeriodes, Courante, Periodes);
inline bool ExistePeriodeDIdent(std::uint32_t ident) { return ExisteIdentPeriode(ident); }
// Every setter refuses the full-year period. ModifierLibellePeriodeCourante
// (cut to 25; refused for a (weeks, name) key taken),
// ModifierAbreviationPeriodeCourante (cut to 2),
// ModifierLibelleRacinePeriodeCourante, ModifierCouleurPeriodeCourante,
// ModifierEstClotureePeriodeCourante and ModifierEstClotureePeriodes (a list).
ZEM_MODIFIER_TABLE(Libelle, Periode, Courante, ChampLibelle);
ZEM_MODIFIER_TABLE(Abreviation, Periode, Courante, ChampAbreviation);
ZEM_MODIFIER_TABLE(LibelleRacine, Periode, Courante, ChampLibelleRacine);
ZEM_MODIFIER_TABLE(Couleur, Periode, Courante, ChampCouleur);
ZEM_MODIFIER_TABLE(EstCloturee, Periode, Courante, ChampEstCloturee);
ZEM_MODIFIER_LISTE_TABLE(EstCloturee, Periodes, ChampEstCloturee);
// The weeks alone.
inline bool ModifierDomainePeriodeCourante(const TypeDomaineHebdomadaire& semaines) {
  return Unite().Modifier(ChampDomaine, semaines);
}
inline bool ModifierDomaineDeLaPeriode(std::uint32_t periode,
                                       const TypeDomaineHebdomadaire& semaines) {
  return Unite().Modifier(periode, ChampDomaine, semaines);
}

// ---- Lookups and getters (by-number forms keep the position; a number
// that is no period gives the empty value)

bool EstPeriodeAnneeCompleteCourante();
bool AllerALaPeriodeAnneeComplete();
std::uint32_t NumeroPeriodeAnneeComplete();
bool AllerALaPeriodeDeDomaineEtLibelle(const TypeDomaineHebdomadaire& semaines,
                                       std::string_view libelle);
// The first period in (weeks, name) order that holds the week, the full-year
// period passed over when the table has another one; among the periods of a
// calendar; or the period of a calendar whose first week is the week.
bool AllerALaPeriodeContenantSemaine(int semaine);
bool AllerALaPeriodeDeSemaine(std::uint32_t calendrier, int semaine);
bool AllerALaPeriodeCommencantSemaine(std::uint32_t calendrier, int semaine);
TypeDomaineHebdomadaire DomaineDeLaPeriode(std::uint32_t periode);
// The week set of a period (empty for a number that is no period).
inline TypeDomaineHebdomadaire SemainesPeriode(std::uint32_t periode) { return DomaineDeLaPeriode(periode); }
void UnionSemainesPeriode(std::uint32_t periode, TypeDomaineHebdomadaire& semaines);
bool EstClotureePeriodeCourante();
bool EstPeriodeCloturee(std::uint32_t periode);
// The name (the translated one for the full-year period) and the abbreviation.
std::string LibellePeriodeCourante();
std::string LibellePeriode(std::uint32_t periode);
std::string AbreviationPeriodeCourante();
// The first day of the period's first week, the last day of its last week
// (the year's last day for the full-year period), as text in a date format;
// empty for a period without weeks.
std::string TexteDebutPeriodeCourante(std::string_view format);
std::string TexteFinPeriodeCourante(std::string_view format);
// The names of the calendars of a period, joined by ", ".
std::string LibellesCalendriersDeLaPeriode(std::uint32_t periode);
bool PeriodeCouranteDansCalendrier(std::uint32_t calendrier);
bool PeriodeDansCalendrier(std::uint32_t periode, std::uint32_t calendrier);
// The full-year period, or a period of more than one calendar.
bool EstPeriodeCommune(std::uint32_t periode);
// The place from 1 of the period among the calendar's periods in week
// order; 0 when it is not one of them.
std::uint32_t RangPeriodeDansCalendrier(std::uint32_t calendrier, std::uint32_t periode);
// The same place, under the name the exports know it by.
inline std::uint32_t OrdreDeLaPeriodeDansCalendrier(std::uint32_t calendrier, std::uint32_t periode) {
  return RangPeriodeDansCalendrier(calendrier, periode);
}
// The alternations of a period in a calendar that belong to no other period
// there (the default alternation when there is none; nothing when the period
// is not in the calendar), and the alternation that goes with the period
// (Aucune when it cannot be told).
std::vector<std::uint32_t> AlternancesPropresDeLaPeriode(std::uint32_t periode,
                                                         std::uint32_t calendrier);
std::uint32_t AlternanceDeLaPeriode(std::uint32_t periode, std::uint32_t calendrier);
std::uint32_t AlternanceDeLaPeriodeCourante(std::uint32_t calendrier);
bool EstDomaineComplet(const TypeDomaineHebdomadaire& semaines);
// All the weeks of the periods of a calendar (0: of every calendar) that
// the week set meets; the whole year when the calendar has one period or
// when they cover the school year.
TypeDomaineHebdomadaire SemainesDesPeriodesRencontrees(const TypeDomaineHebdomadaire& semaines,
                                                       std::uint32_t calendrier);
// The smallest week set made of whole periods of a calendar that holds the
// weeks given: the periods they meet, again until no other period meets
// them (the periods of a calendar may overlap).
TypeDomaineHebdomadaire PeriodesEntieres(TypeDomaineHebdomadaire semaines,
                                         std::uint32_t calendrier);
// Some period other than a whole-year one lies wholly before the first week
// or wholly after the last (false with fewer than two periods).
bool PeriodeHorsSemaines(int premiere, int derniere);
// The dates cover the period: the first is not after the first day of its
// first week, the second not before the first day of its last week.
bool PeriodeCouranteCouverteParDates(TDateTime debut, TDateTime fin);
bool PeriodeClotureeHorsDates(TDateTime debut, TDateTime fin);
// The periods whose weeks lie wholly in the base's week-A set or wholly in
// its week-B set, in record-number order; true when there is one.
bool ListerPeriodesDesSemainesAOuB(std::vector<std::uint32_t>& liste);
// The current period is one of the standard periods of a quarterly or
// half-yearly calendar (its name the one it was created with); renamed since.
bool EstPeriodeStandardCourante(std::uint32_t calendrier);
bool EstPeriodeStandardRenommeeCourante(std::uint32_t calendrier);
bool EstPeriodeStandard(std::uint32_t periode, std::uint32_t calendrier);
bool EstPeriodeStandardRenommee(std::uint32_t periode, std::uint32_t calendrier);

// ---- Walks, filters and actions on the current period

// The periods of a calendar (in record-number order, the full-year period
// left out when asked and the calendar has another one), each made current
// when it passes the filter, until the action answers true (the result); the
// period table's position kept when asked.
bool ParcourirPeriodesDuCalendrier(std::uint32_t calendrier, const std::function<bool()>& action,
                                   bool avecAnneeComplete, bool garderPosition,
                                   const std::function<bool()>& filtre = {});
// The current period's weeks meet the set (the full-year period never, when
// the table has another period).
bool PeriodeCouranteRencontre(const TypeDomaineHebdomadaire& semaines);
bool PeriodeCouranteNonCloturee();
bool PeriodeCouranteNonComplete();
// The current period added to a sorted list: always, when closed, or when
// its weeks meet the set and lie wholly inside it.
void AjouterPeriodeCourante(std::vector<std::uint32_t>& liste);
void AjouterPeriodeCouranteCloturee(std::vector<std::uint32_t>& liste);
void AjouterPeriodeCouranteIncluse(std::vector<std::uint32_t>& liste,
                                   const TypeDomaineHebdomadaire& semaines);
// A closed current period's weeks added to the set.
void UnirSemainesPeriodeCouranteCloturee(TypeDomaineHebdomadaire& semaines);
// The first week of every run of the current period's weeks, week 1 aside,
// added to the set.
void AjouterDebutsDeSuites(TypeDomaineHebdomadaire& semaines);

// ---- Edits

// A change of several periods at once (a period split, a boundary moved):
// while the outermost scope lasts, the courses are not brought back to whole
// periods nor the alternations of a period given new weeks recomputed; the
// courses are brought back once, when it ends.
class TEntretienPeriodes {
 public:
  TEntretienPeriodes();
  ~TEntretienPeriodes();
  TEntretienPeriodes(const TEntretienPeriodes&) = delete;
  TEntretienPeriodes& operator=(const TEntretienPeriodes&) = delete;
};

// A new period in a calendar (then current): the full-year period's values
// with this name (cut to 25) and weeks, linked to the calendar with the
// default alternation; true only when both were done.
bool CreerPeriode(std::string_view libelle, const TypeDomaineHebdomadaire& semaines,
                  std::uint32_t calendrier);
// The period's weeks, and the alternations and courses that follow them.
bool ModifierDomainePeriode(std::uint32_t periode, const TypeDomaineHebdomadaire& semaines);
// The alternation that goes with the period in each of its calendars.
bool ModifierAlternancePeriodeCourante(std::uint32_t alternance);
bool ModifierAlternancePeriode(std::uint32_t periode, std::uint32_t alternance);
// The period leaves a calendar: deleted when it was its only calendar, else
// its links there deleted; nothing when it is not in the calendar.
void RetirerPeriodeDuCalendrier(std::uint32_t periode, std::uint32_t calendrier);
// The period's links in the calendar moved to another period.
void RemplacerPeriodeDansCalendrier(std::uint32_t periode, std::uint32_t calendrier,
                                    std::uint32_t nouvellePeriode);

// ---- Standard periods of a calendar

// The three quarters or the two half-years of a calendar, with their own
// alternations and links (and the combined quarters T12, T13, T23); what a
// failed creation made is deleted again.
bool CreerPeriodesTrimestrielles(std::uint32_t calendrier);
bool CreerPeriodesSemestrielles(std::uint32_t calendrier);
// The alternation of a code found (its fortnight choice set, and, when
// revised, its weeks) or created; its number, or Aucune. A created one is
// added to the list.
bool TrouverOuCreerAlternance(std::string_view code, std::uint32_t numerateur,
                              std::uint8_t choixFrequence, const TypeDomaineHebdomadaire& semaines,
                              bool reviser, std::vector<std::uint32_t>& liste,
                              std::uint32_t& numero);
// The period of those weeks and name found (its abbreviation, colour and
// root name set) or created in the calendar.
bool TrouverOuCreerPeriode(std::string_view libelle, const TypeDomaineHebdomadaire& semaines,
                           std::uint32_t calendrier, std::string_view abreviation,
                           std::uint32_t couleur, std::string_view libelleRacine,
                           std::vector<std::uint32_t>& liste, std::uint32_t& numero);
// The period in the calendar (its link of the default alternation made when
// missing, and listed), then given the alternation.
bool LierAlternancePeriodeCalendrier(std::uint32_t alternance, std::uint32_t periode,
                                     std::uint32_t calendrier, std::vector<std::uint32_t>& liste);

// ---- Changes of the school year

// The first day of the year moves so that the old week debut becomes week 1
// (both last weeks in the old numbering): the periods and alternations move
// with it (a period left without a week deleted), then a calendar with
// fewer than three periods loses those it holds with the default alternation.
void DecalerPeriodes(int debut, int nouvelleDerniere, int ancienneDerniere);
// The last week changes. Kept (garder): the periods that start after the new
// last week are deleted, the others reopened, cut to the new last week, or
// stretched to it when they ended on the old one, then the calendars cleaned
// as above. Not kept: every calendar deleted, and the classes and courses
// left without calendar.
void AdapterPeriodesALaDureeDeLAnnee(bool garder, int nouvelleDerniere, int ancienneDerniere);

// What the periods ask of the courses, installed by the courses.
struct TServicesCours {
  // The teaching courses of a calendar whose potential weeks are the set and
  // whose alternation is the first get the second.
  std::function<void(std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                     std::uint32_t ancienne, std::uint32_t nouvelle)>
      DonnerAlternanceAuxCours;
  // The courses of an alternation follow its fortnight choice.
  std::function<void(std::uint32_t alternance)> AppliquerAlternanceStandard;
  // Every course left without calendar.
  std::function<void()> RetirerCalendriersDesCours;
};
inline TServicesCours ServicesCours;

void Initialiser();
void Finaliser();

}  // namespace zem::WinPeriode

/*
 * Two bodies of code for class council sessions. The first keeps the current session, a creation
 * record shared by the entry functions and the session's weeks, and checks what the user types
 * (name, dates, hours, step, hour labels) before writing it to the tables. Changes to the dates or
 * the daily frame first sort the placed councils into those that still fit, imposed ones that
 * block, and others taken off after a question. The second body, TJourneeBlocs and its two derived
 * days, fills one list of courses per place of a day, groups places that share a course into
 * blocks, and signals the grid.
 */
#include "model/councils/WinAffSessionConseil.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinPlCns.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/TexteLocale.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinOuverture.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinAffSessionConseil {

namespace {

namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
using Traduction::Traduire;

// Keys and French texts, registered by Initialiser. Several texts are fragments joined around a
// name or a number, so the blanks at their ends and the final full stops are part of the message.
const Traduction::TTexte Textes[] = {
    {"WinAffSessionConseilModifImpossible", "Modification des dates impossible."},
    {"WinAffSessionConseilConseilsVerouillesJoursSupp",
     "Des conseils imposés sont placés sur les jours retirés de la session."},
    {"WinAffSessionConseilLesConseilsPlacesEnDehors",
     "Les conseils placés en dehors des nouvelles dates seront retirés de la grille."},
    {"WinAffSessionConseilContinuer", "Voulez-vous continuer ?"},
    {"WinAffSessionConseilHeuresSupp",
     "Des conseils imposés sont placés sur les heures retirées de la session."},
    {"FicListeSessionEtConseilNomDejaDansListe", "Ce nom de session existe déjà."},
    {"FicListeSessionEtConseilNomVide", "Une session doit avoir un nom."},
    {"FicListeSessionEtConseilDateHorsAnnee", "n'est pas dans l'année scolaire."},
    {"FicListeSessionEtConseilDateNeCorrespondPas",
     "La date de début ne correspond pas à un jour ouvré de l'établissement."},
    {"FicListeSessionEtConseilDateCorrespondPasJourOuvre",
     "La date de fin ne correspond pas à un jour ouvré de l'établissement."},
    {"FicListeSessionEtConseilDureeDeUnMois",
     "Une session ne peut pas durer plus d'un mois : sa fin est ramenée 31 jours après son "
     "début."},
    {"FicListeSessionEtConseilSupprimerSession", "Voulez-vous supprimer cette session ?"},
    {"FicListeSessionEtConseilSuppressionDe", "Suppression de la session "},
    {"FicListeSessionEtConseilImpossible", " impossible."},
    {"FicListeSessionEtConseilCetteSessionContient", "Cette session contient "},
    {"FicListeSessionEtConseilUnConseilPlace", "un conseil placé."},
    {"FicListeSessionEtConseilConseilsPlaces", " conseils placés."},
    {"FicSessiHoraireNonValide", "Cet horaire n'est pas valide."},
    {"FicSessionAuDela", "Au-delà"},
};

// The number is stored as it was chosen, 0 for none, and the session may be deleted later. Outside
// callers go through SessionCourante, which checks that the record still exists.
std::uint32_t& Courante() {
  static std::uint32_t s = 0;
  return s;
}

// Dates carry the time of day in their fraction. Dropping it lets two moments of one day compare
// equal and makes differences whole days.
TDateTime Jour(TDateTime d) { return std::floor(d); }

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// A date outside the school year is told with the date in front.
bool DansLAnnee(TDateTime date) {
  // Both ends are compared by whole days, so the last day of the school year is accepted whatever
  // its hour.
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  if (Jour(date) >= Jour(base.DateDebutAnnee) && Jour(date) <= Jour(base.DateFinAnnee)) return true;
  std::string texte = FormatDateTime(Regional().FormatDateCourt, date);
  texte += ' ';
  texte += Traduire("FicListeSessionEtConseilDateHorsAnnee");
  Informer(texte);
  return false;
}

bool Ouvre(TDateTime date) {
  return WinJoursOuvres::EstJourCocheALaDate(WinPreference::InfosBaseCourante().JoursOuvres,
                                             Jour(date));
}

// The session's dates changed from a row, then the displays follow.
bool ChangerDatesDeLigne(std::uint32_t session, TDateTime debut, TDateTime fin) {
  // The end comes before the start in the argument list. The two flags mean that imposed councils
  // block the change and that the user is asked before other councils are taken off.
  if (!ChangerDatesSession(session, false, true, fin, debut)) return false;
  // The stored weeks are those of the current session alone; changing another row's dates must
  // leave them as they are.
  if (session == Courante()) CalculerDomaineSession(debut, fin);
  return true;
}

// The session's weeks, and whether the councils list shows them with the
// period it displayed before.
struct TDomaineSession {
  TypeDomaineHebdomadaire Semaines;
  // While true, each new calculation of the weeks is pushed to the display at once.
  bool Affiche = false;
  // Meaningful only while Affiche is true: AfficherDomaineSession fills it and
  // RestaurerDomaineAffiche reads it back.
  std::uint32_t PeriodeRetenue = 0;
};
TDomaineSession& Domaine() {
  static TDomaineSession d;
  return d;
}

// The selected weeks and every entry of the current domains are set together, so that no domain
// keeps the weeks shown before.
void AfficherSemaines(const TypeDomaineHebdomadaire& w) {
  WinDomaine::SemainesSelectionnees = w;
  WinDomaine::DomainesCourants.fill(w);
}

// A new session from the creation record.
bool CreerDepuisEnCreation() {
  // A reference to the shared record, not a copy: the reset at the end of this function also
  // clears e.
  TSessionConseil& e = SessionEnCreation();
  const std::string nom = e.Libelle.str();
  if (nom.empty()) {
    Informer(Traduire("FicListeSessionEtConseilNomVide"));
    return false;
  }
  if (SC::ChercherSessionConseilDeLibelle(nom)) {
    Informer(Traduire("FicListeSessionEtConseilNomDejaDansListe"));
    return false;
  }
  if (!SC::CreerSessionConseilSurModele(e, nom, e.DateDebut, e.DateFin)) {
    Informer(Traduire("FicListeSessionEtConseilNomDejaDansListe"));
    return false;
  }
  // The new session's number is read straight after its creation, so it doesn't depend on where
  // the next calls leave the table.
  const std::uint32_t nouvelle = SC::Unite().NumeroCourant();
  WinCoursGenantSession::AjouterCoursGenantsDeLaSessionCourante();
  UniteTable::SignalerBaseModifiee();
  Courante() = nouvelle;
  // The weeks are calculated from e before the reset, which wipes its dates.
  CalculerDomaineSession(e.DateDebut, e.DateFin);
  ReinitialiserSessionEnCreation();
  return true;
}

}  // namespace

// A council counts as outside when its day falls before the new start or after the new end. With
// sansVerrou, imposed councils are treated like the others instead of blocking. Nothing is written
// until the refusal and the question have both passed, so a false from either leaves the session
// untouched.
bool ChangerDatesSession(std::uint32_t session, bool sansVerrou, bool confirmer,
                         TDateTime nouvelleFin, TDateTime nouveauDebut) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s) || s.DureeParJour <= 0) return false;
  const TDateTime debut = Jour(nouveauDebut), fin = Jour(nouvelleFin);
  std::vector<std::uint32_t> verrouilles, mobiles;
  for (const std::uint32_t c : CC::ListeConseilsDeSession(session)) {
    TCours cours{};
    if (!CC::CoursDuConseil(c, cours) || !WinCours::EstPlace(cours.Etat)) continue;
    // A council's place runs over the whole session, so dividing by the places of a day gives the
    // day's index from 0. With 8 places a day, place 19 is on day 2, the third one.
    const TDateTime jour = SC::DateDuJourDeSession(s, cours.Place / s.DureeParJour);
    if (jour >= debut && jour <= fin) continue;
    (!sansVerrou && cours.Etat == CC::EtatImpose ? verrouilles : mobiles).push_back(c);
  }
  // One imposed council outside the dates is enough to refuse, and this is told before any
  // question about the others.
  if (!verrouilles.empty()) {
    Informer(Traduire("WinAffSessionConseilModifImpossible") + "\r\n" +
             Traduire("WinAffSessionConseilConseilsVerouillesJoursSupp"));
    return false;
  }
  if (confirmer && !mobiles.empty() &&
      VclDialogue::AfficherMessage(true,
                                   Traduire("WinAffSessionConseilLesConseilsPlacesEnDehors") +
                                       "\r\n" + Traduire("WinAffSessionConseilContinuer"),
                                   {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  if (!SC::AllerALaSessionConseil(session)) return false;
  // The list of movable councils served only to decide on the question. Taking them off is left to
  // this call, through its mode.
  SC::ChangerDatesSessionConseilCourante(debut, fin, SC::TModeDates::ToutRetirer);
  return true;
}

// Checks the stored number at each call and resets it to 0 when the table is closed or the session
// has been deleted, so a stale number goes no further.
std::uint32_t SessionCourante() {
  std::uint32_t& s = Courante();
  if (s != 0 && (!SC::Unite().Handle() || !SC::Unite().Existe(s))) s = 0;
  return s;
}

// One record for the whole program run. The name and date entries write into it even when they
// edit an existing session, and ChoisirSession copies the chosen session here, so the next
// creation starts from those values.
TSessionConseil& SessionEnCreation() {
  static TSessionConseil s{};
  return s;
}

// With the session table closed the record is just blank; the table's own initial values are added
// only when it is open.
void ReinitialiserSessionEnCreation() {
  TSessionConseil& s = SessionEnCreation();
  s = TSessionConseil{};
  if (SC::Unite().Handle()) SC::InitialiserSessionConseil(s);
}

// A session that is 0 or can't be read clears the choice: no current session, no weeks, and a
// fresh creation record. Otherwise the number, the creation record and the weeks change together.
void ChoisirSession(std::uint32_t session) {
  TSessionConseil s{};
  if (session != 0 && SC::Unite().Handle() && SC::Unite().CopierArticle(session, &s)) {
    Courante() = session;
    SessionEnCreation() = s;
    CalculerDomaineSession(s.DateDebut, s.DateFin);
  } else {
    Courante() = 0;
    ViderDomaineSession();
    ReinitialiserSessionEnCreation();
  }
}

const TypeDomaineHebdomadaire& DomaineSession() { return Domaine().Semaines; }

void CalculerDomaineSession(TDateTime debut, TDateTime fin) {
  const auto semaine = [](TDateTime date) {
    // Week numbers are held between 1 and 52, so a date whose number falls outside still gives a
    // valid end to the interval.
    return static_cast<int>(std::clamp<std::int64_t>(WinFrequence::NumeroSemaineDeDate(date), 1, 52));
  };
  TDomaineSession& d = Domaine();
  // An end before the start gives no weeks at all rather than a reversed interval.
  d.Semaines = fin < debut ? TypeDomaineHebdomadaire{}
                           : TypeDomaineHebdomadaire::Intervalle(semaine(debut), semaine(fin));
  if (d.Affiche) AfficherSemaines(d.Semaines);
}

void ViderDomaineSession() {
  TDomaineSession& d = Domaine();
  d.Semaines = {};
  if (d.Affiche) AfficherSemaines(d.Semaines);
}

void AfficherDomaineSession() {
  TDomaineSession& d = Domaine();
  // The period is retained only on the first call. A repeated call keeps the one to go back to,
  // whatever has been selected since.
  if (!d.Affiche) d.PeriodeRetenue = WinDomaine::PeriodeSelectionnee;
  d.Affiche = true;
  AfficherSemaines(d.Semaines);
}

// Does nothing unless AfficherDomaineSession ran before. Affiche is cleared first, so later
// calculations of the session's weeks no longer reach the display.
void RestaurerDomaineAffiche() {
  TDomaineSession& d = Domaine();
  if (!d.Affiche) return;
  d.Affiche = false;
  std::uint32_t periode = d.PeriodeRetenue;
  const std::uint32_t annee = WinPeriode::Unite().Handle() ? WinPeriode::NumeroPeriodeAnneeComplete() : 0;
  // The retained period may have been deleted in the meantime; the full-year period then takes its
  // place, or 0 when the period table is closed.
  if (periode == 0 || !WinPeriode::Unite().Handle() || !WinPeriode::ExistePeriode(periode))
    periode = annee;
  WinDomaine::PeriodeSelectionnee = periode;
  WinDomaine::SemainesSelectionnees = periode == 0 || periode == annee
                                          ? WinDomaine::AnneeComplete
                                          : WinPeriode::DomaineDeLaPeriode(periode);
  // The domains are recalculated by the service when one is installed. Without it, every domain
  // simply receives the selected weeks.
  if (WinAffDomaine::Services.CalculerDomainesCourants)
    WinAffDomaine::Services.CalculerDomainesCourants();
  else
    WinDomaine::DomainesCourants.fill(WinDomaine::SemainesSelectionnees);
}

std::vector<std::uint32_t> SessionsDansLOrdre() { return SC::Unite().NumerosDansLOrdre(SC::IndexLibelle); }

// The result is an index into the list passed: the first session whose label sorts at or after the
// text, case ignored. Numbers with no record any more are passed over but still counted. When no
// label qualifies the result is the size of the list, which is not a valid index.
std::int32_t RangSessionDuTexte(const std::vector<std::uint32_t>& sessions,
                                const std::string& texte) {
  std::int32_t rang = 0;
  for (const std::uint32_t s : sessions) {
    if (SC::Unite().Existe(s) &&
        ComparerTexteLocale(SC::LibelleSessionConseil(s), texte, true) >= 0)
      return rang;
    ++rang;
  }
  return rang;
}

// The blanks at both ends are removed first. For the creation row (session 0) any name is accepted
// here, even an empty one, because CreerDepuisEnCreation checks it later. For an existing session
// the name must be filled and not already taken.
bool SaisirLibelle(std::uint32_t session, const std::string& texte) {
  std::string nom = texte;
  while (!nom.empty() && nom.back() == ' ') nom.pop_back();
  while (!nom.empty() && nom.front() == ' ') nom.erase(nom.begin());
  TSessionConseil& e = SessionEnCreation();
  const std::string ancien = e.Libelle.str();
  e.Libelle = nom;
  if (session == 0) return true;
  if (!SC::AllerALaSessionConseil(session)) return false;
  const std::string actuel = SC::Unite().Tampon()->Libelle.str();
  // An unchanged name is accepted before the renaming is tried, so the session isn't refused on
  // account of its own name and the base isn't marked modified.
  if (nom == actuel) return true;
  if (nom.empty() || !SC::ModifierLibelleSessionConseilCourante(nom)) {
    Informer(Traduire(nom.empty() ? "FicListeSessionEtConseilNomVide"
                                  : "FicListeSessionEtConseilNomDejaDansListe"));
    // The refused name was already written into the creation record; the session's real name is
    // put back there.
    e.Libelle = actuel;
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  (void)ancien;
  return true;
}

bool SaisirDateDebut(std::uint32_t session, TDateTime date) {
  date = Jour(date);
  if (!DansLAnnee(date)) return false;
  TSessionConseil& e = SessionEnCreation();
  // A date refused stays out of the creation record: the next creation
  // would otherwise start on a day the school does not work.
  if (!Ouvre(date)) {
    Informer(Traduire("FicListeSessionEtConseilDateNeCorrespondPas"));
    return false;
  }
  e.DateDebut = date;
  // An end still at 0 has never been entered. It takes the start, giving a session of one day
  // until an end is typed.
  if (e.DateFin == 0) e.DateFin = date;
  if (session == 0) return true;
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s)) return false;
  TDateTime fin = Jour(s.DateFin);
  // The end follows when the start passes it, and is brought back when the session would exceed 31
  // days. With an end on day 140, a start moved to day 150 gives 150 to 150, and a start moved to
  // day 100 gives 100 to 131.
  if (date > fin) fin = date;
  if (fin - date > 31) fin = date + 31;
  if (!ChangerDatesDeLigne(session, date, fin)) return false;
  UniteTable::SignalerBaseModifiee();
  return true;
}

// Read from the creation record, so it follows the last start entered there.
TDateTime FinProposee() { return Jour(SessionEnCreation().DateDebut) + 7; }

bool SaisirDateFin(std::uint32_t session, TDateTime date, bool* creee) {
  // Cleared before any check, so the caller reads false after every refusal and after a change to
  // an existing session.
  if (creee) *creee = false;
  date = Jour(date);
  if (!DansLAnnee(date)) return false;
  TSessionConseil& e = SessionEnCreation();
  if (!Ouvre(date)) {
    Informer(Traduire("FicListeSessionEtConseilDateCorrespondPasJourOuvre"));
    return false;
  }
  // The start comes from the creation record for a new session, and from the stored session
  // otherwise, since the creation record may hold another row's values.
  TDateTime debut = session == 0 ? Jour(e.DateDebut) : 0;
  if (session != 0) {
    TSessionConseil s{};
    if (!SC::CopierSessionConseil(session, s)) return false;
    debut = Jour(s.DateDebut);
  }
  // An end typed before the start pulls the start back to it instead of being refused.
  if (date < debut) debut = date;
  // The limit is applied and told, but the entry goes on: start 100 and end 140 give a session
  // ending on day 131.
  if (date - debut > 31) {
    Informer(Traduire("FicListeSessionEtConseilDureeDeUnMois"));
    date = debut + 31;
  }
  e.DateFin = date;
  // On the creation row the end date is the entry that completes the row: accepting it creates the
  // session, provided the name passes its checks.
  if (session == 0) {
    e.DateDebut = debut;
    if (!CreerDepuisEnCreation()) return false;
    if (creee) *creee = true;
    return true;
  }
  e.DateDebut = debut;
  if (!ChangerDatesDeLigne(session, debut, date)) return false;
  UniteTable::SignalerBaseModifiee();
  return true;
}

// The stored start is in timetable places and the result is in the session's own places. With 2
// timetable places an hour and 4 session places an hour, a stored start of 34 (17 hours into the
// day) gives 34 * 4 / 2 = 68. The product is made in 64 bits so that it can't overflow.
std::int32_t DebutEnPlacesDeSession(const TSessionConseil& s) {
  const std::int32_t grille = SC::PlacesParHeureGrille();
  return static_cast<std::int32_t>(static_cast<std::int64_t>(s.PlaceRelativeAZem) *
                                   s.PlacesParHeure / grille);
}

// Both bounds are in session places counted from the start of the timetable day, the end excluded.
// Councils, unavailabilities and the session record all depend on the daily frame, so they are
// changed together, and only after the refusal and the question.
bool ChangerPlageHoraireSession(std::uint32_t session, std::int32_t nouveauDebut,
                                std::int32_t nouvelleFin) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s) || s.DureeParJour <= 0 || s.PlacesParHeure <= 0 ||
      nouvelleFin <= nouveauDebut)
    return false;
  const std::int32_t debut = DebutEnPlacesDeSession(s);
  // Signed shifts of each end. A frame from 68 to 76 moved to 70 to 78 gives a start shift of 2,
  // an end shift of 78 - 68 - 8 = 2 and a length still of 8.
  const std::int32_t decalageDebut = nouveauDebut - debut;
  const std::int32_t decalageFin = nouvelleFin - debut - s.DureeParJour;
  const std::int32_t nouvelleDuree = nouvelleFin - nouveauDebut;
  if (decalageDebut == 0 && decalageFin == 0) return true;
  std::vector<std::uint32_t> verrouilles, mobiles;
  const std::vector<std::uint32_t> conseils = CC::ListeConseilsDeSession(session);
  for (const std::uint32_t c : conseils) {
    TCours cours{};
    if (!CC::CoursDuConseil(c, cours) || !WinCours::EstPlace(cours.Etat)) continue;
    // The council's position in the new day. With 8 places a day and a start shift of 2, place 17
    // is at 1 and becomes -1, so it falls out; place 18 becomes 0 and stays if its length fits.
    const std::int32_t o = cours.Place % s.DureeParJour - decalageDebut;
    if (o >= 0 && o + cours.Duree <= nouvelleDuree) continue;
    (cours.Etat == CC::EtatImpose ? verrouilles : mobiles).push_back(c);
  }
  if (!verrouilles.empty()) {
    Informer(Traduire("WinAffSessionConseilModifImpossible") + "\r\n" +
             Traduire("WinAffSessionConseilHeuresSupp"));
    return false;
  }
  if (!mobiles.empty() &&
      VclDialogue::AfficherMessage(true,
                                   Traduire("WinAffSessionConseilLesConseilsPlacesEnDehors") +
                                       "\r\n" + Traduire("WinAffSessionConseilContinuer"),
                                   {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  // The councils that no longer fit leave the grid first. Every council of the session then goes
  // through the shift, including those just taken off.
  for (const std::uint32_t c : mobiles) CC::RetirerConseil(c);
  for (const std::uint32_t c : conseils)
    CC::DecalerConseilDansJournee(c, decalageDebut, decalageFin, nouvelleDuree);
  // Still given the old length of the day and the old number of days, from the copy s: the stored
  // unavailabilities are laid out in that frame.
  WinIndisponibiliteParticipantConseil::DecalerIndisponibilitesParticipantsDansJournee(
      session, s.DureeParJour, s.JoursDansSession, decalageDebut, nouvelleDuree);
  if (!SC::AllerALaSessionConseil(session)) return false;
  const std::int32_t grille = SC::PlacesParHeureGrille();
  // Back in timetable places: the frame starts on whole hours.
  SC::ModifierPlaceRelativeAZemSessionConseilCourante(static_cast<std::int32_t>(
      static_cast<std::int64_t>(nouveauDebut) * grille / s.PlacesParHeure));
  SC::ModifierDureeParJourSessionConseilCourante(nouvelleDuree);
  // The total must stay equal to the day's length times the number of days. The product is made in
  // 64 bits and held within the range of the 32-bit field.
  SC::ModifierJoursEtPlacesSessionConseilCourante(
      s.JoursDansSession, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                              static_cast<std::int64_t>(nouvelleDuree) * s.JoursDansSession, 0,
                              0x7FFFFFFF)));
  UniteTable::SignalerBaseModifiee();
  return true;
}

// The label of the time at which a place starts. A place at or beyond the end of the day gives the
// end of the last place, so a frame closing the day still has a label: with 20 places a day, 20
// and 25 both give the end of place 19. A negative place, or one without a label, gives an empty
// text.
std::string HeureDeLaPlace(std::int32_t place) {
  const auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  if (place < 0) return {};
  if (place >= parJour && parJour > 0) {
    const auto k = static_cast<std::size_t>(parJour - 1);
    return k < d.Horaires2.size() ? d.Horaires2[k].Heure.str() : std::string();
  }
  const auto k = static_cast<std::size_t>(place);
  return k < d.Horaires1.size() ? d.Horaires1[k].Heure.str() : std::string();
}

TDispositionBoutonsSession DispositionBoutonsSession(int affichage, std::size_t indiceTaille,
                                                     bool consultation) {
  TDispositionBoutonsSession d;
  const bool planning = affichage == 5;
  d.Visibles = !consultation && (affichage == 1 || affichage == 2 || affichage == 4 || planning);
  // Display 5 forces short buttons whatever the size, and it alone asks for hints, which then have
  // to carry what the short buttons leave out.
  d.Courts = indiceTaille < 4 || planning;
  d.Bulles = planning;
  return d;
}

// Councils that exist but aren't placed are left out, so a session can contain councils and still
// give 0.
std::int32_t NombreConseilsPlaces(std::uint32_t session) {
  std::int32_t n = 0;
  for (const std::uint32_t c : CC::ListeConseilsDeSession(session)) {
    TCours cours{};
    if (CC::CoursDuConseil(c, cours) && WinCours::EstPlace(cours.Etat)) ++n;
  }
  return n;
}

// A session with at least one placed council is refused outright, with the number in the message.
// Councils not yet placed don't prevent the deletion, which still needs a yes.
bool DemanderSuppressionSession(std::uint32_t session) {
  TSessionConseil s{};
  if (session == 0 || !SC::Unite().Handle() || !SC::Unite().CopierArticle(session, &s))
    return false;
  const std::int32_t n = NombreConseilsPlaces(session);
  if (n > 0) {
    std::string texte = Traduire("FicListeSessionEtConseilSuppressionDe");
    texte += s.Libelle.str();
    texte += Traduire("FicListeSessionEtConseilImpossible");
    texte += "\r\n";
    texte += Traduire("FicListeSessionEtConseilCetteSessionContient");
    if (n == 1) {
      texte += Traduire("FicListeSessionEtConseilUnConseilPlace");
    } else {
      texte += std::to_string(n);
      texte += Traduire("FicListeSessionEtConseilConseilsPlaces");
    }
    Informer(texte);
    return false;
  }
  if (VclDialogue::AfficherMessage(true, Traduire("FicListeSessionEtConseilSupprimerSession"), {},
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  if (!SC::AllerALaSessionConseil(session) || !SC::SupprimerSessionConseilCourante(false))
    return false;
  UniteTable::SignalerBaseModifiee();
  // The current session can't remain a deleted one: choosing 0 also empties its weeks and renews
  // the creation record.
  if (Courante() == session) ChoisirSession(0);
  return true;
}

namespace {

namespace HS = WinHoraireSession;

std::int32_t HeuresDuJour() { return std::max(WinPreference::InfosBaseCourante().HeuresParJour, 0); }

// The end label of a timetable place of the day grid.
std::string HeureDeFinDeLaPlace(std::int32_t place) {
  // Unlike HeureDeLaPlace, a place beyond the day isn't brought back to the last one: it gives an
  // empty text.
  const auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  if (place < 0) return {};
  const auto k = static_cast<std::size_t>(place);
  return k < d.Horaires2.size() ? d.Horaires2[k].Heure.str() : std::string();
}

// The minutes of a label; false when it is no time.
bool MinutesDuLibelle(const std::string& texte, std::int32_t& minutes) {
  if (texte.empty()) return false;
  // The conversion throws on a text that is no time. Labels are free text, so this is an ordinary
  // case here and becomes a plain false.
  try {
    minutes = TCustomTime::ChaineEnMinutes(texte);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Minutes of the day written as a label: hours on two digits.
std::string LibelleDeMinutes(std::int32_t minutes) {
  // Brings the minutes back within one day, negative values included: -30 gives 1410 (23:30) and
  // 1470 gives 30. The added 1440 is needed because % keeps the sign in C++.
  minutes = ((minutes % 1440) + 1440) % 1440;
  // Below 600 minutes the hour has a single digit, so a 0 is put in front.
  std::string t = minutes < 600 ? "0" : "";
  t += TCustomTime::MinutesEnChaine(minutes);
  return t;
}

// A label is found by session, place in the day and position (start or end). An existing record is
// updated only when its text differs; otherwise a new one is prepared in the table's buffer and
// inserted.
void EcrireLibelle(std::uint32_t session, std::int32_t place, std::uint8_t position,
                   const std::string& texte) {
  if (HS::AllerAHoraireSession(session, static_cast<std::uint32_t>(place), position)) {
    if (HS::Unite().Tampon()->Libelle.str() != texte) HS::ModifierLibelleHoraireSessionCourant(texte);
    return;
  }
  THoraireSession& r = *HS::Unite().Tampon();
  HS::Unite().Initialiser(&r);
  r.SessionConseil = session;
  r.PlaceDansJour = static_cast<std::uint32_t>(place);
  r.PositionPlage = position;
  r.Libelle = texte;
  HS::InsererHoraireSessionCourant();
}

// The day grid's label of the editor row a, at its start or (fin) its end.
std::string LibelleParDefaut(const TEditionSession& e, std::int32_t a, bool fin) {
  // Works on boundaries: the start of row a is boundary a and its end is boundary a + 1. Rows
  // count from the first hour shown.
  const std::int32_t pph = e.PlacesParHeure, grille = SC::PlacesParHeureGrille();
  const std::int32_t limite = pph * HeuresAffichees();
  const std::int32_t r = fin ? a + 1 : a;
  // A start may fall exactly on the limit, where the displayed day closes, while an end can't
  // belong to a row that begins there.
  if (fin ? a >= limite : a > limite) return {};
  // Passes from displayed rows to places of the whole day, still in the session's step.
  const std::int32_t c = r + pph * e.PremiereHeureAffichee;
  if (pph == grille) return fin ? HeureDeFinDeLaPlace(c - 1) : HeureDeLaPlace(c);
  // A label exists only where the boundary falls on a timetable place. With 4 places an hour over
  // a grid of 2, every second boundary has one: c = 6 gives t = 3. The test on pph == 1 must come
  // first, since pph / 2 would be 0 in the modulo.
  if (pph == 1 || (grille == 1 && r % pph == 0) || (grille != 1 && r % (pph / 2) == 0)) {
    const std::int32_t t = static_cast<std::int32_t>(static_cast<std::int64_t>(c) * grille / pph);
    return fin ? HeureDeFinDeLaPlace(t - 1) : HeureDeLaPlace(t);
  }
  return {};
}

// The record takes the editor's frame in timetable places.
void EcrireCadre(const TEditionSession& e) {
  if (!SC::AllerALaSessionConseil(e.Session)) return;
  // A copy, so that the comparisons below keep using the values from before the first write,
  // whatever the edits do to the buffer.
  const TSessionConseil s = *SC::Unite().Tampon();
  const std::int32_t grille = SC::PlacesParHeureGrille();
  const std::int32_t pph = std::max(e.PlacesParHeure, 1);
  // The start is kept on whole hours: the division drops a part of an hour. Row 34 at 4 places an
  // hour is hour 8, stored as 16 on a grid of 2.
  const std::int32_t place = (e.Debut / pph + e.PremiereHeureAffichee) * grille;
  if (s.PlaceRelativeAZem != place) SC::ModifierPlaceRelativeAZemSessionConseilCourante(place);
  if (s.PlacesParHeure != pph) SC::ModifierPlacesParHeureSessionConseilCourante(pph);
  if (s.DureeParJour != e.DureeParJour) SC::ModifierDureeParJourSessionConseilCourante(e.DureeParJour);
  const std::int32_t places = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(e.DureeParJour) * s.JoursDansSession, 0, 0x7FFFFFFF));
  // The total is derived from the day's length and must follow it whenever the length changes.
  if (s.PlacesDansSession != places)
    SC::ModifierJoursEtPlacesSessionConseilCourante(s.JoursDansSession, places);
  if (s.DureeParDefaut != e.DureeParDefaut)
    SC::ModifierDureeParDefautSessionConseilCourante(e.DureeParDefaut);
  if (s.NbMaxConseils != e.NbMaxConseils)
    SC::ModifierNbMaxConseilsSessionConseilCourante(e.NbMaxConseils);
  UniteTable::SignalerBaseModifiee();
}

std::int32_t PasDeLaGrille() {
  const std::int32_t g = SC::PlacesParHeureGrille();
  // Brings the timetable's step to one the editor accepts (1, 2, 4 or 6): 3 and 5 become 4, and
  // anything above 6 becomes 6.
  return g == 1 || g == 2 || g == 4 || g == 6 ? g : (g > 6 ? 6 : 4);
}

}  // namespace

std::int32_t HeuresAffichees() { return std::min(HeuresDuJour(), 24); }

bool OuvrirEditionSession(std::uint32_t session, bool creation, TEditionSession& e) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s)) return false;
  e = TEditionSession{};
  e.Session = session;
  e.EnCreation = creation;
  const std::int32_t heures = HeuresDuJour(), grille = SC::PlacesParHeureGrille();
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  // The editor shows at most 24 hours. When the timetable day is longer, its last 24 are shown: 30
  // hours on a grid of 2 have 60 places against 48, so the first hour shown is 6.
  e.PremiereHeureAffichee = grille * std::min(heures, 24) < parJour ? std::max(heures - 24, 0) : 0;
  // Councils are placed in units of this step, so it can change only while the session has none.
  e.PasHoraireModifiable = CC::ListeConseilsDeSession(session).empty();
  if (creation) {
    // A new session is proposed right after the timetable day, for two hours, with councils of one
    // hour. With 10 hours and a step of 2, it runs from row 20 to row 24.
    e.PlacesParHeure = PasDeLaGrille();
    e.Debut = e.PlacesParHeure * (heures - e.PremiereHeureAffichee);
    e.DureeParJour = 2 * e.PlacesParHeure;
    e.DureeParDefaut = e.PlacesParHeure;
    e.NbMaxConseils = 0;
  } else {
    e.PlacesParHeure = std::max(s.PlacesParHeure, 1);
    e.DureeParJour = std::max(s.DureeParJour, 1);
    e.DureeParDefaut = std::max(s.DureeParDefaut, 1);
    e.NbMaxConseils = s.NbMaxConseils;
    // The reverse of EcrireCadre: a stored place of 16 on a grid of 2 is hour 8, which is row 32
    // at 4 places an hour when the display starts at hour 0.
    e.Debut = e.PlacesParHeure * (s.PlaceRelativeAZem / grille - e.PremiereHeureAffichee);
  }
  e.Fin = e.Debut + e.DureeParJour;
  // Only a new session without councils has its frame and labels written on opening. Opening an
  // existing one changes nothing in the tables.
  if (creation && e.PasHoraireModifiable) {
    EcrireCadre(e);
    RegenererHorairesSession(e);
  }
  return true;
}

// Deletes all the session's labels and writes a start and an end for each place of the frame. A
// label saved by SauverHorairesSession is taken back for its row, and other rows get the
// timetable's label.
void RegenererHorairesSession(const TEditionSession& e) {
  // The numbers are collected before anything is deleted, so that the walk doesn't run over
  // records disappearing under it.
  std::vector<std::uint32_t> anciens;
  HS::ParcourirHorairesDeSession(e.Session, [&] {
    anciens.push_back(HS::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : anciens)
    if (HS::Unite().AllerA(n)) HS::SupprimerHoraireSessionCourant(true);
  for (std::int32_t a = e.Debut; a < e.Fin; ++a) {
    // The row's index in the saved labels. Saved from row 20 and reopened from row 18, rows 18 and
    // 19 give -2 and -1 and take default labels, while row 20 takes the first saved one.
    const std::int64_t k = static_cast<std::int64_t>(a) - e.DebutSauve;
    const auto sauve = [&](const std::vector<std::string>& l) {
      return k >= 0 && k < static_cast<std::int64_t>(l.size());
    };
    EcrireLibelle(e.Session, a - e.Debut, HS::DebutDePlace,
                  sauve(e.DebutsSauves) ? e.DebutsSauves[static_cast<std::size_t>(k)]
                                        : LibelleParDefaut(e, a, false));
    EcrireLibelle(e.Session, a - e.Debut, HS::FinDePlace,
                  sauve(e.FinsSauves) ? e.FinsSauves[static_cast<std::size_t>(k)]
                                      : LibelleParDefaut(e, a, true));
  }
}

// Must run while the editor still holds the old start and length: they size the two lists and tell
// which row their first entry belongs to. A stored label beyond the old length is ignored, and a
// place without one stays empty.
void SauverHorairesSession(TEditionSession& e) {
  e.DebutsSauves.assign(static_cast<std::size_t>(std::max(e.DureeParJour, 0)), std::string());
  e.FinsSauves = e.DebutsSauves;
  HS::ParcourirHorairesDeSession(e.Session, [&] {
    const THoraireSession& h = *HS::Unite().Tampon();
    if (h.PlaceDansJour < e.DebutsSauves.size())
      (h.PositionPlage == HS::DebutDePlace ? e.DebutsSauves : e.FinsSauves)[h.PlaceDansJour] =
          h.Libelle.str();
    return false;
  });
  e.DebutSauve = e.Debut;
}

bool ChangerPlageEdition(TEditionSession& e, std::int32_t debut, std::int32_t fin) {
  if (fin <= debut || debut < 0) return false;
  if (debut == e.Debut && fin == e.Fin) return true;
  // The editor counts from the first hour shown and the session from the start of the day, so the
  // hidden hours are added back.
  const std::int32_t decalage = e.PlacesParHeure * e.PremiereHeureAffichee;
  if (!ChangerPlageHoraireSession(e.Session, debut + decalage, fin + decalage)) return false;
  // The labels are saved before the frame changes below; afterwards they would be attached to the
  // wrong rows.
  SauverHorairesSession(e);
  e.Debut = debut;
  e.Fin = fin;
  e.DureeParJour = fin - debut;
  // A council can't by default last longer than the session's day, so a shorter frame brings this
  // length down with it.
  e.DureeParDefaut = std::min(e.DureeParDefaut, e.DureeParJour);
  RegenererHorairesSession(e);
  return true;
}

// Steps 4 and 6 exclude each other, as a quarter of an hour isn't a whole number of sixths; going
// from one to the other means passing through 1 or 2, which are open from every step.
bool PasHoraireAutorise(const TEditionSession& e, std::int32_t n) {
  if (!e.EnCreation && !e.PasHoraireModifiable) return false;
  if (n == 6) return e.PlacesParHeure != 4;
  if (n == 4) return e.PlacesParHeure != 6;
  return n == 1 || n == 2;
}

bool ChangerPasHoraire(TEditionSession& e, std::int32_t n) {
  if (n == e.PlacesParHeure) return true;
  // A session with councils keeps its step: they are placed in its places.
  if (!PasHoraireAutorise(e, n) || !CC::ListeConseilsDeSession(e.Session).empty()) return false;
  const std::int32_t ancien = e.PlacesParHeure;
  // The saved labels belong to rows of the old step and would land on other times, so every label
  // is rebuilt from the timetable.
  e.DebutsSauves.clear();
  e.FinsSauves.clear();
  // Start and length are converted through whole hours. From step 4 to step 2, row 34 is hour 8
  // and becomes row 16, and a length of 6 is one hour and becomes 2.
  e.Debut = n * (e.Debut / ancien);
  // A day shorter than an hour would come out as 0; it is raised to one full hour.
  e.DureeParJour = std::max(n * (e.DureeParJour / ancien), n);
  e.Fin = e.Debut + e.DureeParJour;
  e.DureeParDefaut = e.EnCreation ? n : std::max(n * (e.DureeParDefaut / ancien), 1);
  e.PlacesParHeure = n;
  e.DebutSauve = 0;
  EcrireCadre(e);
  RegenererHorairesSession(e);
  return true;
}

// An empty result means a label never written, a label cleared, a negative place or a closed
// table. The callers treat these cases alike.
std::string LibelleHoraire(std::uint32_t session, std::int32_t place, std::uint8_t position) {
  if (!HS::Unite().Handle() || place < 0) return {};
  TGardePosition garde(HS::Unite());
  if (!HS::AllerAHoraireSession(session, static_cast<std::uint32_t>(place), position)) return {};
  return HS::Unite().Tampon()->Libelle.str();
}

// A refused time is told and nothing is written. A time whose label is the zero one clears the
// entry without touching any other. Any other time is written, with the later labels shifted
// unless sansRepercussion is set, and the touching label of the neighbouring place is filled if it
// was empty.
TSaisieHoraire SaisirHoraire(const TEditionSession& e, std::int32_t place, std::uint8_t position,
                             std::int32_t minutes, bool sansRepercussion) {
  if (minutes < 0 || minutes > 1439 || place < 0 || place >= e.DureeParJour) {
    Informer(Traduire("FicSessiHoraireNonValide"));
    return TSaisieHoraire::Refusee;
  }
  std::string texte = LibelleDeMinutes(minutes);
  // The check receives a copy, so the text to be written stays as LibelleDeMinutes made it.
  std::string verifie = texte;
  if (!TCustomTime::VerifierSaisieHeure(verifie, Times::Reglages().SeparateurHeure) &&
      !TCustomTime::SaisieHeureVide(verifie)) {
    Informer(Traduire("FicSessiHoraireNonValide"));
    return TSaisieHoraire::Refusee;
  }
  if (HS::EstLibelleHeureZero(texte)) {
    RepercuterHoraire(e.Session, place, std::string(), false, position, e.DureeParJour);
    return TSaisieHoraire::Effacee;
  }
  RepercuterHoraire(e.Session, place, texte, !sansRepercussion, position, e.DureeParJour);
  CompleterHoraireVoisin(e.Session, place, position, texte, e.DureeParJour);
  return TSaisieHoraire::Modifiee;
}

void RepercuterHoraire(std::uint32_t session, std::int32_t place, const std::string& texte,
                       bool decaler, std::uint8_t position, std::int32_t dureeParJour) {
  const std::string actuel = LibelleHoraire(session, place, position);
  std::int32_t avant = 0, apres = 0;
  // A shift needs both the old and the new label to be times. When either isn't, for instance when
  // the label was empty, only the edited label is written and the others stay.
  if (decaler && MinutesDuLibelle(texte, apres) && MinutesDuLibelle(actuel, avant)) {
    const std::int32_t d = apres - avant;
    if (d == 0) return;
    // From the edited label on: its place's end after a start, then both
    // labels of every later place of the day.
    const auto decalerLibelle = [&](std::int32_t p, std::uint8_t pos) {
      std::int32_t m = 0;
      // Labels that are empty or no time are left alone; the shift neither fills nor erases them.
      if (MinutesDuLibelle(LibelleHoraire(session, p, pos), m))
        EcrireLibelle(session, p, pos, LibelleDeMinutes(m + d));
    };
    decalerLibelle(place, position);
    // An edited start carries its own end along, while an edited end leaves its start in place.
    // Moving a start from 17:00 to 17:15 turns its end from 17:30 to 17:45 and adds 15 minutes to
    // each later time.
    if (position == HS::DebutDePlace) decalerLibelle(place, HS::FinDePlace);
    for (std::int32_t p = place + 1; p < dureeParJour; ++p) {
      decalerLibelle(p, HS::DebutDePlace);
      decalerLibelle(p, HS::FinDePlace);
    }
    return;
  }
  // The text is cut to 6 characters before it is stored.
  EcrireLibelle(session, place, position, texte.substr(0, 6));
}

void CompleterHoraireVoisin(std::uint32_t session, std::int32_t place, std::uint8_t position,
                            const std::string& texte, std::int32_t dureeParJour) {
  const bool debut = position == HS::DebutDePlace;
  // The end of one place and the start of the next are the same moment: an edited start looks to
  // the previous place's end, an edited end to the next place's start. At the edges of the day
  // there is no neighbour.
  const std::int32_t voisine = debut ? place - 1 : place + 1;
  if (voisine < 0 || voisine >= dureeParJour) return;
  const std::uint8_t pos = debut ? HS::FinDePlace : HS::DebutDePlace;
  // A label never written is as empty as one cleared (a session made
  // before its labels were).
  if (LibelleHoraire(session, voisine, pos).empty()) EcrireLibelle(session, voisine, pos, texte.substr(0, 6));
}

// True as soon as one place lacks its start or its end. A session that can't be read gives false,
// as does one whose day has no places.
bool HorairesIncomplets(std::uint32_t session) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s)) return false;
  for (std::int32_t p = 0; p < s.DureeParJour; ++p)
    if (LibelleHoraire(session, p, HS::DebutDePlace).empty() ||
        LibelleHoraire(session, p, HS::FinDePlace).empty())
      return true;
  return false;
}

void FermerEditionSession(const TEditionSession& e) { EcrireCadre(e); }

std::vector<std::string> ChoixDureeConseil(const TEditionSession& e) {
  std::vector<std::string> r;
  const bool decimal = !Times::Reglages().SaisieEnMinutes;
  // Entry i, counted from 1, stands for i places. At 4 places an hour the choices go by 15
  // minutes, up to the whole day of the session.
  for (std::int32_t i = 1; i <= e.DureeParJour; ++i)
    r.push_back(TCustomTime::DureeEnChaine(i * (60 / std::max(e.PlacesParHeure, 1)), false, decimal));
  return r;
}

std::vector<std::string> ChoixDebutSession(const TEditionSession& e) {
  std::vector<std::string> r;
  const std::int32_t heures = HeuresDuJour(), grille = SC::PlacesParHeureGrille();
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  // The choices follow the hours one by one from the first shown, so position k is the hour
  // PremiereHeureAffichee + k. The last hour has no place of its own and takes the end label of
  // the day. A day of 10 hours gives 12 entries, counting the final one for a start beyond the
  // day.
  for (std::int32_t i = e.PremiereHeureAffichee; i <= heures; ++i)
    r.push_back(i < heures ? HeureDeLaPlace(i * grille) : HeureDeFinDeLaPlace(parJour - 1));
  r.push_back(Traduire("FicSessionAuDela"));
  return r;
}

std::vector<std::string> ChoixDureeSession() {
  std::vector<std::string> r;
  const bool decimal = !Times::Reglages().SaisieEnMinutes;
  for (std::int32_t i = 1; i <= 24; ++i) r.push_back(TCustomTime::DureeEnChaine(i * 60, false, decimal));
  return r;
}

namespace {

// A placed council of the session, sharing one of the course's resources,
// that the course is in the way of.
bool ConseilChevaucheCours(std::uint32_t session, std::uint32_t cours) {
  // Both tables are about to be moved to the records under study. The guards are there for the
  // caller, which is in the middle of its own loop.
  TGardePosition gardeSession(SC::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  if (!SC::AllerALaSessionConseil(session) || !WinCours::AllerAuCours(cours)) return false;
  return CC::ParcourirConseilsDesRessourcesDuCoursCourant(
      [&] { return CC::ConseilPlaceGeneParCours(CC::Unite().NumeroCourant(), cours); });
}

}  // namespace

std::vector<std::uint32_t> CoursGenantsDeLaSession(std::uint32_t session) {
  std::vector<std::uint32_t> r;
  if (!SC::Unite().Handle() || !SC::Unite().Existe(session)) return r;
  // Each council's courses in the way come with their occurrences in the
  // session: a course without any does not take place during it.
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session))
    for (const WinPlCns::TCoursGenant& g : WinPlCns::CoursGenantsDuConseil(conseil, 0)) r.push_back(g.Cours);
  // A course in the way of several councils comes once for each. Sorting puts the repeats side by
  // side, as std::unique needs, and leaves the numbers ascending.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

bool EstCoursGenantPrioritaire(std::uint32_t session, std::uint32_t cours) {
  namespace CG = WinCoursGenantSession;
  if (!CG::Unite().Handle()) return false;
  TGardePosition garde(CG::Unite());
  return CG::ChercherCoursGenantParPriorite(session, true, cours);
}

TResultatPriorite ChangerPrioriteCoursGenants(std::uint32_t session, bool selectionSeulement,
                                              bool prioritaire) {
  TResultatPriorite r;
  if (!SC::Unite().Handle() || !SC::Unite().Existe(session)) return r;
  std::vector<std::uint32_t> cours;
  if (selectionSeulement) {
    // TListeNumeros counts from 1, with Nombre included.
    const TListeNumeros& l = WinRubri::SelectionCourante().Cours;
    for (std::uint32_t i = 1; i <= l.Nombre; ++i) cours.push_back(l.Valeur(i));
  } else {
    cours = WinCours::Unite().NumerosDansLOrdre(0);
  }
  namespace CG = WinCoursGenantSession;
  TGardePosition garde(CG::Unite());
  for (const std::uint32_t k : cours) {
    // Lets the application handle its pending messages during a long loop. The course is looked up
    // only afterwards, since it may no longer be there, and a null pointer is then skipped.
    Noyau::TraiterMessages();
    const TCours* c = WinCours::Unite().Vue().Si(k);
    // Only teaching courses have a priority here, and a course that is the parent of others is
    // left out.
    if (!c || c->StatutCours != WinCours::Enseignement || c->Parente == WinCours::CoursPereDeFils) continue;
    if (!CG::ChercherCoursGenantSession(session, k)) continue;
    // The record's number is kept before the council check, so the change below doesn't rely on
    // the table's position.
    const std::uint32_t genant = CG::Unite().NumeroCourant();
    // A course already in the wanted state is neither a change nor a refusal.
    if (CG::Unite().Tampon()->EstGenant == prioritaire) continue;
    // A priority course may not stand under a council already placed over
    // it: the placement would then break the rule it states.
    if (prioritaire && ConseilChevaucheCours(session, k)) {
      ++r.Refuses;
      continue;
    }
    if (CG::ModifierEstGenantCoursGenant(genant, prioritaire)) ++r.Changes;
  }
  // The base is marked modified once, after the loop, and only if something really changed.
  if (r.Changes > 0) UniteTable::SignalerBaseModifiee();
  return r;
}

// Registers the texts before any message needs them and clears the state. The creation record is
// left blank here; ReinitialiserSessionEnCreation gives it the table's initial values.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Courante() = 0;
  SessionEnCreation() = TSessionConseil{};
  Domaine() = TDomaineSession{};
}

}  // namespace zem::WinAffSessionConseil

namespace zem {

namespace {

bool Partage(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  for (const std::uint32_t x : a)
    if (std::find(b.begin(), b.end(), x) != b.end()) return true;
  return false;
}

// Goes in before the first larger number and never twice. On a list in ascending order this keeps
// the order, which makes the lists independent of the order of insertion.
void InsererDansListe(std::vector<std::uint32_t>& l, std::uint32_t cours) {
  if (std::find(l.begin(), l.end(), cours) != l.end()) return;
  l.insert(std::find_if(l.begin(), l.end(), [&](std::uint32_t x) { return x > cours; }), cours);
}

}  // namespace

// The index counts from 0 within the day, not within the session; outside the day the result is
// null.
const std::vector<std::uint32_t>* TJourneeBlocs::ListeDeLaPlace(std::int32_t index) const {
  if (index < 0 || index >= NombrePlaces()) return nullptr;
  return &places_[static_cast<std::size_t>(index)];
}

void TJourneeBlocs::SetDate(TDateTime date) {
  date = std::floor(date);
  if (date == date_) return;
  const std::int32_t indice = WinJoursOuvres::IndiceDuJourDeLaDate(date);
  const bool ouvre = indice >= 0 && WinPreference::InfosBaseCourante().JoursOuvres[indice] != 0;
  // A day the school doesn't work is stored as 0, which lies in no session, so the day ends up
  // without places.
  date_ = date > 0 && ouvre ? date : 0;
  Recadrer();
}

void TJourneeBlocs::CalculerCadre() {
  premierePlace_ = 0;
  placesParHeure_ = 2;
  std::int32_t n = 0;
  TSessionConseil s{};
  const std::uint32_t session = SessionDuCadre();
  if (session >= 1 && WinSessionConseil::CopierSessionConseil(session, s) && date_ >= std::floor(s.DateDebut) &&
      date_ <= std::floor(s.DateFin) && s.DureeParJour > 0) {
    // The count of working days includes both ends, hence the k - 1. On the third working day,
    // with 8 places a day, the first place is 16 and the day covers 16 to 23.
    const std::int32_t k = WinSessionConseil::JoursOuvresEntre(std::floor(s.DateDebut), date_);
    premierePlace_ = (k - 1) * s.DureeParJour;
    placesParHeure_ = s.PlacesParHeure;
    n = s.DureeParJour;
  }
  // Outside the session's dates n is still 0, and an empty places_ is how the other methods
  // recognise a day with nothing to show.
  places_.assign(static_cast<std::size_t>(n), {});
}

void TJourneeBlocs::Recadrer() {
  blocs_.clear();
  CalculerCadre();
  if (places_.empty()) {
    // A day without places shows nothing: its column is told so.
    Signaler(false);
    return;
  }
  Reconstruire();
}

// Refills the lists of the current frame without recalculating it; Recadrer is the one to call
// when the date or the session changes.
void TJourneeBlocs::Reconstruire() {
  if (places_.empty()) return;
  blocs_.clear();
  for (auto& l : places_) l.clear();
  const std::uint32_t session = SessionDuCadre();
  TSessionConseil s{};
  if (session > 0 && !WinSessionConseil::CopierSessionConseil(session, s)) return;
  // The session must have places up to the end of this day. With a first place of 32 and 8 places,
  // it needs at least 40; otherwise the grid is told the day isn't valid.
  if (session > 0 && s.PlacesDansSession >= premierePlace_ + NombrePlaces()) {
    Remplir();
    ConstruireBlocs(0, NombrePlaces() - 1);
    Signaler(true);
    return;
  }
  Signaler(false);
}

void TJourneeBlocs::Signaler(bool valide) {
  if (Grille) Grille->JourneeChangee(*this, valide);
}

// A block is a run of neighbouring places linked by shared courses, even when its first and last
// places share none. With 5 on place 0, 5 and 9 on place 1, 9 on place 2 and 7 on place 4, the
// result is a block of three places and two columns, then a block of one place.
void TJourneeBlocs::ConstruireBlocs(std::int32_t debut, std::int32_t fin) {
  const std::int32_t n = NombrePlaces();
  std::vector<TBlocJournee> nouveaux;
  for (std::int32_t i = std::max(debut, 0); i <= std::min(fin, n - 1);) {
    const auto& liste = places_[static_cast<std::size_t>(i)];
    if (liste.empty()) {
      ++i;
      continue;
    }
    std::vector<std::uint32_t> reunion = liste;
    std::size_t largeur = liste.size();
    auto ajouter = [&](std::int32_t q) {
      const auto& l = places_[static_cast<std::size_t>(q)];
      for (const std::uint32_t x : l) InsererDansListe(reunion, x);
      largeur = std::max(largeur, l.size());
    };
    // A place's list may have been reordered into columns, while the insertions that follow expect
    // ascending numbers.
    std::sort(reunion.begin(), reunion.end());
    std::int32_t a = i, b = i;
    while (a > 0 && Partage(places_[static_cast<std::size_t>(a - 1)], reunion)) ajouter(--a);
    while (b + 1 < n && Partage(places_[static_cast<std::size_t>(b + 1)], reunion)) ajouter(++b);
    TBlocJournee bloc;
    bloc.Cours = std::move(reunion);
    // Back to a place of the session, as the block leaves the day's own numbering.
    bloc.Place = premierePlace_ + a;
    bloc.Duree = b - a + 1;
    bloc.NombreColonnes = static_cast<std::int32_t>(largeur);
    bloc.Genre = GenreBlocs();
    bloc.Date = date_;
    nouveaux.push_back(std::move(bloc));
    i = b + 1;
  }
  // blocks_ stays in ascending order of place, although only part of the day may have been
  // rebuilt.
  for (TBlocJournee& b : nouveaux) {
    const auto ou = std::find_if(blocs_.begin(), blocs_.end(),
                                 [&](const TBlocJournee& x) { return x.Place > b.Place; });
    blocs_.insert(ou, std::move(b));
  }
}

bool TJourneeBlocs::Inserer(std::uint32_t cours, std::int32_t place, std::int32_t duree) {
  // The course is cut to the day, and a length below 1 counts as 1. In a day covering 16 to 23, a
  // course at 22 for 4 places keeps indexes 6 and 7. One that misses the day gives debut > fin and
  // is refused.
  const std::int32_t debut = std::max(place, premierePlace_) - premierePlace_;
  const std::int32_t fin = std::min(place + std::max(duree, 1), premierePlace_ + NombrePlaces()) - 1 - premierePlace_;
  if (debut > fin) return false;
  // The blocks over the places touched go; those places are built again.
  std::int32_t a = debut, b = fin;
  std::erase_if(blocs_, [&](const TBlocJournee& x) {
    const std::int32_t xa = x.Place - premierePlace_, xb = xa + x.Duree - 1;
    if (xb < debut || xa > fin) return false;
    // A removed block may reach beyond the places touched. The range grows to its full extent, or
    // those places would be left without a block.
    a = std::min(a, xa);
    b = std::max(b, xb);
    return true;
  });
  for (std::int32_t q = debut; q <= fin; ++q) InsererDansListe(places_[static_cast<std::size_t>(q)], cours);
  ConstruireBlocs(a, b);
  Signaler(true);
  return true;
}

bool TJourneeBlocs::Retirer(std::uint32_t cours, std::int32_t place, std::int32_t duree) {
  const std::int32_t debut = std::max(place, premierePlace_) - premierePlace_;
  const std::int32_t fin = std::min(place + std::max(duree, 1), premierePlace_ + NombrePlaces()) - 1 - premierePlace_;
  if (debut > fin) return false;
  // The places it was on, and the blocks holding it, are built again.
  std::int32_t a = fin + 1, b = debut - 1;
  for (std::int32_t q = debut; q <= fin; ++q)
    if (std::erase(places_[static_cast<std::size_t>(q)], cours) > 0) {
      a = std::min(a, q);
      b = std::max(b, q);
    }
  if (a > b) return false;
  // Taking a course away can split a block. With 5 on places 0 and 1, 9 on 1 and 2, and 7 on 2 and
  // 3, removing 9 leaves one block for 5 and another for 7, so the whole extent is built again.
  std::erase_if(blocs_, [&](const TBlocJournee& x) {
    if (std::find(x.Cours.begin(), x.Cours.end(), cours) == x.Cours.end()) return false;
    a = std::min(a, x.Place - premierePlace_);
    b = std::max(b, x.Place - premierePlace_ + x.Duree - 1);
    return true;
  });
  ConstruireBlocs(a, b);
  Signaler(true);
  return true;
}

// ---- The councils of a day

namespace {

// A placed council course of the session: its place and length.
bool ConseilPlace(std::uint32_t cours, std::int32_t& place, std::int32_t& duree) {
  // The record is read through the table's view, and a closed table or a deleted course gives
  // false. A length of 0 is counted as one place so that the council remains visible.
  const TCours* c = WinCours::Unite().Handle() ? WinCours::Unite().Vue().Si(cours) : nullptr;
  if (!c || c->StatutCours != WinCours::ConseilDeClasse || !WinCours::EstPlace(c->Etat)) return false;
  place = c->Place;
  duree = std::max(c->Duree, 1);
  return true;
}

}  // namespace

TZemJourneeSession::~TZemJourneeSession() {
  Grille = nullptr;
  session_ = 0;
}

void TZemJourneeSession::SetNumeroSession(std::uint32_t session) {
  Traces::TracerMessage("TZemJourneeSession.SetNumeroSession", 0, 0);
  Traces::TracerMessage(("Avant : NumeroSession = " + std::to_string(session_)).c_str(), 0, 0);
  // Giving the same session again doesn't rebuild the day; Reconstruire does that when the
  // councils have changed.
  if (session != session_) {
    session_ = session;
    Recadrer();
  }
  Traces::TracerMessage(("Après : NumeroSession = " + std::to_string(session_)).c_str(), 0, 0);
}

void TZemJourneeSession::Remplir() {
  const std::int32_t premiere = PremierePlace(), n = NombrePlaces();
  for (const std::uint32_t conseil : WinConseilDeClasse::ListeConseilsDeSession(session_)) {
    const std::uint32_t cours = WinConseilDeClasse::Unite().Vue()[conseil].Cours;
    std::int32_t place = 0, duree = 0;
    // A council belongs to the day on which it starts. One that would run past the end is cut
    // there and doesn't carry on into the next day.
    if (!ConseilPlace(cours, place, duree) || place < premiere || place >= premiere + n) continue;
    for (std::int32_t q = place; q < std::min(place + duree, premiere + n); ++q)
      InsererDansListe(Places()[static_cast<std::size_t>(q - premiere)], cours);
  }
}

void TZemJourneeSession::AjouterConseil(std::uint32_t cours) {
  std::int32_t place = 0, duree = 0;
  if (ConseilPlace(cours, place, duree) && place >= PremierePlace() && place < PremierePlace() + NombrePlaces())
    Inserer(cours, place, duree);
}

bool TZemJourneeSession::RetirerConseil(std::uint32_t cours) {
  // Wherever it lay on the day: the council may have moved meanwhile.
  return Retirer(cours, PremierePlace(), NombrePlaces());
}

// Columns count from 1, and 0 means the council isn't on this day. On a place whose list is
// shorter than the column, the council sits at a lower rank, so the largest rank over its places
// is the one that counts.
std::int32_t TZemJourneeSession::ColonneDuConseil(std::uint32_t cours) const {
  std::int32_t place = 0, duree = 0;
  if (!ConseilPlace(cours, place, duree)) return 0;
  const std::int32_t debut = place - PremierePlace();
  if (debut < 0 || debut >= NombrePlaces()) return 0;
  std::int32_t colonne = 0;
  for (std::int32_t q = debut; q < std::min(debut + duree, NombrePlaces()); ++q) {
    const auto* l = ListeDeLaPlace(q);
    const auto i = std::find(l->begin(), l->end(), cours);
    if (i != l->end()) colonne = std::max(colonne, static_cast<std::int32_t>(i - l->begin()) + 1);
  }
  return colonne;
}

// Reorders the lists so that a council keeps the same rank over its places, without adding or
// removing any. A first pass puts the longest first among councils starting on one place; a second
// fixes the columns from left to right.
void TZemJourneeSession::RangerConseilsEnColonnes() {
  auto& places = Places();
  const std::int32_t n = NombrePlaces();
  std::int32_t j = 0;
  while (j < n && places[static_cast<std::size_t>(j)].empty()) ++j;
  if (j == n) return;
  auto duree = [](std::uint32_t cours) {
    std::int32_t p = 0, d = 0;
    return ConseilPlace(cours, p, d) ? d : 1;
  };
  auto commence = [&](std::int32_t l, std::uint32_t cours) {
    if (l == 0) return true;
    const auto& avant = places[static_cast<std::size_t>(l - 1)];
    return std::find(avant.begin(), avant.end(), cours) == avant.end();
  };
  // Two councils exchanged in the lists of every place they share from l.
  auto echanger = [&](std::int32_t l, std::uint32_t x, std::uint32_t y) {
    // The exchange is made on each later place holding both councils, so their relative order
    // stays the same all along.
    for (std::int32_t m = l; m < n; ++m) {
      auto& lm = places[static_cast<std::size_t>(m)];
      const auto ix = std::find(lm.begin(), lm.end(), x), iy = std::find(lm.begin(), lm.end(), y);
      if (ix != lm.end() && iy != lm.end()) std::iter_swap(ix, iy);
    }
  };
  std::size_t largeur = 0;
  for (std::int32_t l = j; l < n; ++l) {
    auto& liste = places[static_cast<std::size_t>(l)];
    largeur = std::max(largeur, liste.size());
    std::vector<std::size_t> debuts;
    for (std::size_t i = 0; i < liste.size(); ++i)
      if (commence(l, liste[i])) debuts.push_back(i);
    for (std::size_t a = 0; a < debuts.size(); ++a)
      for (std::size_t b = a + 1; b < debuts.size(); ++b) {
        // Both numbers are read again for each pair, since an exchange changes the list itself.
        // Lengths 1, 3, 2 become 3, 1, 2, then 3, 2, 1.
        const std::uint32_t x = liste[debuts[a]], y = liste[debuts[b]];
        if (duree(x) < duree(y)) echanger(l, x, y);
      }
  }
  for (std::size_t k = 1; k <= largeur; ++k) {
    for (std::int32_t l = j; l < n;) {
      auto& liste = places[static_cast<std::size_t>(l)];
      // Ranks before k - 1 belong to columns already settled. From there the search is for a
      // council that starts on this place, as one already running was handled where it began.
      std::size_t i = k - 1;
      if (l != 0)
        while (i < liste.size() && !commence(l, liste[i])) ++i;
      if (i >= liste.size()) {
        ++l;
        continue;
      }
      const std::uint32_t x = liste[i];
      std::int32_t m = l;
      // Kept in column k while it lasts, where its place's list is long
      // enough.
      for (; m < n; ++m) {
        auto& lm = places[static_cast<std::size_t>(m)];
        const auto ix = std::find(lm.begin(), lm.end(), x);
        if (ix == lm.end()) break;
        // A place with fewer than k councils has no rank k - 1; the council keeps its rank there
        // and the walk goes on.
        if (lm.size() >= k) std::iter_swap(ix, lm.begin() + static_cast<std::ptrdiff_t>(k - 1));
      }
      // Resumes after the council's last place. Since x is on place l, m is at least l + 1 and the
      // loop always moves forward.
      l = m;
    }
  }
}

// ---- The courses in a council's way on a day

TZemJourneeOccGenante::~TZemJourneeOccGenante() {
  Grille = nullptr;
  conseil_ = 0;
}

void TZemJourneeOccGenante::SetNumeroConseil(std::uint32_t conseil) {
  Traces::TracerMessage("TZemJourneeOccGenante.SetNumeroConseil", 0, 0);
  Traces::TracerMessage(("Avant : NumeroConseil = " + std::to_string(conseil_)).c_str(), 0, 0);
  if (conseil != conseil_) {
    conseil_ = conseil;
    // The session is deduced from the council. A council of 0, or one that no longer exists, gives
    // session 0.
    sessionConseil_ = conseil != 0 && WinConseilDeClasse::Unite().Handle() && WinConseilDeClasse::Unite().Existe(conseil)
                          ? WinConseilDeClasse::SessionDuConseilDeClasse(conseil)
                          : 0;
    Recadrer();
  }
  Traces::TracerMessage(("Après : NumeroConseil = " + std::to_string(conseil_)).c_str(), 0, 0);
}

void TZemJourneeOccGenante::SetMode(std::uint8_t mode) {
  if (mode == mode_) return;
  mode_ = mode;
  Recadrer();
}

void TZemJourneeOccGenante::Remplir() {
  // Only modes 0 and 1 are passed on to the search. With any other mode, or without a council, the
  // day keeps its places but stays empty.
  if (mode_ >= 2 || conseil_ == 0) return;
  const std::int32_t premiere = PremierePlace(), n = NombrePlaces();
  for (const WinPlCns::TCoursGenant& g : WinPlCns::CoursGenantsDuConseil(conseil_, mode_)) {
    // Unlike the councils, an occurrence counts as soon as it overlaps the day. In a day covering
    // 16 to 23, one at 14 for 4 places is shown on 16 and 17.
    if (g.Place + g.Duree <= premiere || g.Place >= premiere + n) continue;
    for (std::int32_t q = std::max(g.Place, premiere); q < std::min(g.Place + g.Duree, premiere + n); ++q)
      InsererDansListe(Places()[static_cast<std::size_t>(q - premiere)], g.Cours);
  }
}

// Uses the same overlap test as Remplir, but gives the occurrences whole, in places of the
// session; Inserer cuts them to the day.
std::vector<std::pair<std::int32_t, std::int32_t>> TZemJourneeOccGenante::Occurrences(std::uint32_t cours) const {
  std::vector<std::pair<std::int32_t, std::int32_t>> r;
  if (mode_ >= 2 || conseil_ == 0) return r;
  for (const WinPlCns::TCoursGenant& g : WinPlCns::CoursGenantsDuConseil(conseil_, mode_))
    if (g.Cours == cours && g.Place < PremierePlace() + NombrePlaces() && g.Place + g.Duree > PremierePlace())
      r.emplace_back(g.Place, g.Duree);
  return r;
}

void TZemJourneeOccGenante::AjouterCoursGenant(std::uint32_t cours) {
  // A course may have several occurrences on the day. Each one is inserted, and signalled to the
  // grid, separately.
  for (const auto& [place, duree] : Occurrences(cours)) Inserer(cours, place, duree);
}

bool TZemJourneeOccGenante::RetirerCoursGenant(std::uint32_t cours) {
  // The whole day is searched, so all the course's occurrences go at once and without asking again
  // where they are.
  return Retirer(cours, PremierePlace(), NombrePlaces());
}

}  // namespace zem

/*
 * Carries out the user's edits to council sessions: name, dates, daily hours, time step, hour
 * labels and deletion. Two function-level statics hold the shared state: the number of the current
 * session, and a creation record that the entry functions also fill while an existing session is
 * edited. Date and hour changes first look for placed councils that would no longer fit, since
 * imposed ones block the change and others call for a confirmation. The session editor works on a
 * TEditionSession that OuvrirEditionSession fills, the change functions keep in step with the
 * store, and FermerEditionSession writes back.
 */
#include "features/councils/WinAffSessionConseil.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "features/councils/WinConseilDeClasse.h"
#include "features/councils/WinCoursGenantSession.h"
#include "features/councils/WinIndisponibiliteParticipantConseil.h"
#include "features/councils/WinSessionConseil.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/TexteLocale.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "ui/controls/noyau/VclDialogue.h"

namespace zem::WinAffSessionConseil {

namespace {

namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
using Traduction::Traduire;

// Several texts are fragments joined in code, so their leading and trailing spaces count:
// "Suppression de la session " + name + " impossible." makes one sentence.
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

// Number of the selected session, 0 for none. It can outlive its session, which is why outside
// callers go through SessionCourante.
std::uint32_t& Courante() {
  static std::uint32_t s = 0;
  return s;
}

// The whole part of a TDateTime is the day and the fraction the time, so 45000.75 becomes 45000.
// Dates are compared only after this cut.
TDateTime Jour(TDateTime d) { return std::floor(d); }

void Informer(const std::string& texte) {
  // The buttons are passed as a bit set, one bit per button, hence the shift.
  VclDialogue::AfficherMessage(true, texte, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// A date outside the school year is told with the date in front.
bool DansLAnnee(TDateTime date) {
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  // Compared by whole days, so the first and last days of the school year are both accepted,
  // whatever time their bounds carry.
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
  // The end goes before the start in this call. Both are TDateTime, so a swap would compile
  // without a word. Imposed councils keep their lock here and the user is asked before others are
  // dropped.
  return ChangerDatesSession(session, false, true, fin, debut);
}

// A new session from the creation record.
bool CreerDepuisEnCreation() {
  // Tells the user why a creation is refused, and leaves the creation record as typed so that the
  // entry can be corrected and tried again.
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
  // Read while the unit still stands on the session just created. The next call takes no session
  // number and depends on that same position.
  const std::uint32_t nouvelle = SC::Unite().NumeroCourant();
  WinCoursGenantSession::AjouterCoursGenantsDeLaSessionCourante();
  UniteTable::SignalerBaseModifiee();
  Courante() = nouvelle;
  // Emptied only after success, so that the next creation does not begin with this session's name
  // and dates.
  ReinitialiserSessionEnCreation();
  return true;
}

}  // namespace

// Moves a session to new dates in two passes: the first only reads and sorts the councils that
// would fall outside, the second writes. A refusal by a lock or by the user therefore leaves the
// session as it was. With sansVerrou, imposed councils are treated like the others.
bool ChangerDatesSession(std::uint32_t session, bool sansVerrou, bool confirmer,
                         TDateTime nouvelleFin, TDateTime nouveauDebut) {
  TSessionConseil s{};
  // A day of zero places is refused here because DureeParJour is a divisor below.
  if (!SC::CopierSessionConseil(session, s) || s.DureeParJour <= 0) return false;
  const TDateTime debut = Jour(nouveauDebut), fin = Jour(nouvelleFin);
  std::vector<std::uint32_t> verrouilles, mobiles;
  for (const std::uint32_t c : CC::ListeConseilsDeSession(session)) {
    TCours cours{};
    if (!CC::CoursDuConseil(c, cours) || !WinCours::EstPlace(cours.Etat)) continue;
    // Places run on from one day to the next, so the quotient is the day's index: with 10 places a
    // day, place 23 falls on day 2, the third one.
    const TDateTime jour = SC::DateDuJourDeSession(s, cours.Place / s.DureeParJour);
    if (jour >= debut && jour <= fin) continue;
    (!sansVerrou && cours.Etat == CC::EtatImpose ? verrouilles : mobiles).push_back(c);
  }
  // Tested before the question, as there is nothing to confirm when a single imposed council
  // already blocks the change.
  if (!verrouilles.empty()) {
    Informer(Traduire("WinAffSessionConseilModifImpossible") + "\r\n" +
             Traduire("WinAffSessionConseilConseilsVerouillesJoursSupp"));
    return false;
  }
  // Without confirmer the change goes ahead unasked, even when councils fall outside the new
  // dates.
  if (confirmer && !mobiles.empty() &&
      VclDialogue::AfficherMessage(true,
                                   Traduire("WinAffSessionConseilLesConseilsPlacesEnDehors") +
                                       "\r\n" + Traduire("WinAffSessionConseilContinuer"),
                                   {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  // The date change takes no session number and acts on the unit's current record, so the move
  // must come first and succeed.
  if (!SC::AllerALaSessionConseil(session)) return false;
  SC::ChangerDatesSessionConseilCourante(debut, fin, SC::TModeDates::ToutRetirer);
  return true;
}

// Forgets the stored number when the unit is closed or the session has gone, so callers get either
// 0 or a session that exists.
std::uint32_t SessionCourante() {
  std::uint32_t& s = Courante();
  if (s != 0 && (!SC::Unite().Handle() || !SC::Unite().Existe(s))) s = 0;
  return s;
}

// One record for the whole program, handed out by reference: what one entry function writes is
// what the next one reads, until it is reset or a session is chosen.
TSessionConseil& SessionEnCreation() {
  static TSessionConseil s{};
  return s;
}

void ReinitialiserSessionEnCreation() {
  TSessionConseil& s = SessionEnCreation();
  // Zeroed first, so that no field survives from the previous entry when the unit is closed and
  // the defaults cannot be set.
  s = TSessionConseil{};
  if (SC::Unite().Handle()) SC::InitialiserSessionConseil(s);
}

// Keeps the selection and the creation record together: a session found is copied into the record,
// while 0 or an unknown number clears both.
void ChoisirSession(std::uint32_t session) {
  TSessionConseil s{};
  if (session != 0 && SC::Unite().Handle() && SC::Unite().CopierArticle(session, &s)) {
    Courante() = session;
    SessionEnCreation() = s;
  } else {
    Courante() = 0;
    ReinitialiserSessionEnCreation();
  }
}

// RangSessionDuTexte relies on this order by label; another order would make its result
// meaningless.
std::vector<std::uint32_t> SessionsDansLOrdre() { return SC::Unite().NumerosDansLOrdre(SC::IndexLibelle); }

// Rank of the first session whose label sorts at or after the text, or the list's size when there
// is none. With labels A, C and E, the text D gives 2. A session deleted since the list was built
// is never returned as a match but still counts in the rank, which stays an index into the
// caller's list.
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

// Trims spaces at both ends, then renames the session, or with session 0 only fills the creation
// record. An empty name is accepted in that second case, because the check is made when the
// session is created.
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
  // An unchanged name stops here, so the base is not marked as modified for nothing.
  if (nom == actuel) return true;
  if (nom.empty() || !SC::ModifierLibelleSessionConseilCourante(nom)) {
    Informer(Traduire(nom.empty() ? "FicListeSessionEtConseilNomVide"
                                  : "FicListeSessionEtConseilNomDejaDansListe"));
    // The record goes back to the stored label, so the refused name is not shown or reused.
    e.Libelle = actuel;
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  (void)ancien;
  return true;
}

// Sets the start and adapts the end to it without asking for another date. The tests on the school
// year and on worked days come before any write.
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
  // A zero end means none was entered yet; the session is then one day long until the user gives
  // one.
  if (e.DateFin == 0) e.DateFin = date;
  if (session == 0) return true;
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s)) return false;
  TDateTime fin = Jour(s.DateFin);
  // The end follows a start moved past it, then is held to 31 days after the start. A session from
  // day 10 to 20 started on 25 becomes 25 to 25; one from 40 to 60 started on 20 becomes 20 to 51.
  if (date > fin) fin = date;
  if (fin - date > 31) fin = date + 31;
  if (!ChangerDatesDeLigne(session, date, fin)) return false;
  UniteTable::SignalerBaseModifiee();
  return true;
}

TDateTime FinProposee() { return Jour(SessionEnCreation().DateDebut) + 7; }

// With session 0, entering the end date is what creates the session; creee tells the caller so. It
// is set to false first, so it holds a valid answer on each early return.
bool SaisirDateFin(std::uint32_t session, TDateTime date, bool* creee) {
  if (creee) *creee = false;
  date = Jour(date);
  if (!DansLAnnee(date)) return false;
  TSessionConseil& e = SessionEnCreation();
  if (!Ouvre(date)) {
    Informer(Traduire("FicListeSessionEtConseilDateCorrespondPasJourOuvre"));
    return false;
  }
  TDateTime debut = session == 0 ? Jour(e.DateDebut) : 0;
  if (session != 0) {
    TSessionConseil s{};
    if (!SC::CopierSessionConseil(session, s)) return false;
    debut = Jour(s.DateDebut);
  }
  // An end before the start pulls the start back to it, giving a session of one day.
  if (date < debut) debut = date;
  if (date - debut > 31) {
    Informer(Traduire("FicListeSessionEtConseilDureeDeUnMois"));
    // Day 10 as start and day 50 as end give day 41 as the new end. The user is told, but the
    // entry goes on.
    date = debut + 31;
  }
  e.DateFin = date;
  if (session == 0) {
    // Written before the call, which reads both dates from the creation record and not from these
    // variables.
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

// Converts the start from timetable places to the session's own places. Place 16 on a grid of 2
// per hour is hour 8, so a session of 4 per hour starts at 32. The product is made in 64 bits so
// that it cannot overflow before the division.
std::int32_t DebutEnPlacesDeSession(const TSessionConseil& s) {
  const std::int32_t grille = SC::PlacesParHeureGrille();
  return static_cast<std::int32_t>(static_cast<std::int64_t>(s.PlaceRelativeAZem) *
                                   s.PlacesParHeure / grille);
}

// Changes the daily hours, with both bounds in the session's places counted from the start of the
// day. Councils are checked first, then removed or shifted, and the session's record is changed
// last, because the steps before it need the old day length.
bool ChangerPlageHoraireSession(std::uint32_t session, std::int32_t nouveauDebut,
                                std::int32_t nouvelleFin) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s) || s.DureeParJour <= 0 || s.PlacesParHeure <= 0 ||
      nouvelleFin <= nouveauDebut)
    return false;
  const std::int32_t debut = DebutEnPlacesDeSession(s);
  const std::int32_t decalageDebut = nouveauDebut - debut;
  // From 32 with 8 places to the range 34 to 44, the start shifts by 2, the end by 44 - 32 - 8 =
  // 4, and the new day has 10 places.
  const std::int32_t decalageFin = nouvelleFin - debut - s.DureeParJour;
  const std::int32_t nouvelleDuree = nouvelleFin - nouveauDebut;
  if (decalageDebut == 0 && decalageFin == 0) return true;
  std::vector<std::uint32_t> verrouilles, mobiles;
  const std::vector<std::uint32_t> conseils = CC::ListeConseilsDeSession(session);
  for (const std::uint32_t c : conseils) {
    TCours cours{};
    if (!CC::CoursDuConseil(c, cours) || !WinCours::EstPlace(cours.Etat)) continue;
    // Position of the council in the new day. With days of 8 places and a shift of 2, place 17
    // gives 1 - 2 = -1 and falls outside; place 21 gives 5 - 2 = 3 and fits if the council ends
    // within the new length.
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
  // Councils that no longer fit leave the grid before the shift, so that it does not meet them at
  // a position outside the new day.
  for (const std::uint32_t c : mobiles) CC::RetirerConseil(c);
  for (const std::uint32_t c : conseils)
    CC::DecalerConseilDansJournee(c, decalageDebut, decalageFin, nouvelleDuree);
  // Takes the old day length from the copy s, since these places are still numbered with it.
  WinIndisponibiliteParticipantConseil::DecalerIndisponibilitesParticipantsDansJournee(
      session, s.DureeParJour, s.JoursDansSession, decalageDebut, nouvelleDuree);
  // The three changes below act on the unit's current record, so the unit is put on this session
  // again after the work on councils.
  if (!SC::AllerALaSessionConseil(session)) return false;
  const std::int32_t grille = SC::PlacesParHeureGrille();
  // Back in timetable places: the frame starts on whole hours.
  SC::ModifierPlaceRelativeAZemSessionConseilCourante(static_cast<std::int32_t>(
      static_cast<std::int64_t>(nouveauDebut) * grille / s.PlacesParHeure));
  SC::ModifierDureeParJourSessionConseilCourante(nouvelleDuree);
  // The total is kept equal to day length times days, 10 places over 5 days giving 50, and is held
  // within 32 bits.
  SC::ModifierJoursEtPlacesSessionConseilCourante(
      s.JoursDansSession, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                              static_cast<std::int64_t>(nouvelleDuree) * s.JoursDansSession, 0,
                              0x7FFFFFFF)));
  UniteTable::SignalerBaseModifiee();
  return true;
}

// Label at which a place starts. At or past the end of the day there is no such start, so the end
// of the last place is given: with 20 places a day, place 20 reads the end of place 19. Negative
// places and missing labels give an empty text.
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

// Decides from the display number alone which buttons show and in what form. Display 5 takes the
// short form at any size and is the only one with Bulles; consultation hides the buttons
// everywhere.
TDispositionBoutonsSession DispositionBoutonsSession(int affichage, std::size_t indiceTaille,
                                                     bool consultation) {
  TDispositionBoutonsSession d;
  const bool planning = affichage == 5;
  d.Visibles = !consultation && (affichage == 1 || affichage == 2 || affichage == 4 || planning);
  d.Courts = indiceTaille < 4 || planning;
  d.Bulles = planning;
  return d;
}

// Councils that exist but are not placed are left out, so they do not prevent a deletion.
std::int32_t NombreConseilsPlaces(std::uint32_t session) {
  std::int32_t n = 0;
  for (const std::uint32_t c : CC::ListeConseilsDeSession(session)) {
    TCours cours{};
    if (CC::CoursDuConseil(c, cours) && WinCours::EstPlace(cours.Etat)) ++n;
  }
  return n;
}

// A session with placed councils is refused with their count, before any question is asked.
// Otherwise the user confirms and the record goes.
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
  // Choosing 0 also resets the creation record, which would otherwise keep the deleted session's
  // values.
  if (Courante() == session) ChoisirSession(0);
  return true;
}

namespace {

namespace HS = WinHoraireSession;

std::int32_t HeuresDuJour() { return std::max(WinPreference::InfosBaseCourante().HeuresParJour, 0); }

// The end label of a timetable place of the day grid.
std::string HeureDeFinDeLaPlace(std::int32_t place) {
  const auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  // Unlike HeureDeLaPlace, a place past the day is not brought back to the last one: it gives an
  // empty text.
  if (place < 0) return {};
  const auto k = static_cast<std::size_t>(place);
  return k < d.Horaires2.size() ? d.Horaires2[k].Heure.str() : std::string();
}

// The minutes of a label; false when it is no time.
bool MinutesDuLibelle(const std::string& texte, std::int32_t& minutes) {
  if (texte.empty()) return false;
  // An unreadable text makes the conversion throw. Turned into false here, it lets callers skip a
  // label that holds no time.
  try {
    minutes = TCustomTime::ChaineEnMinutes(texte);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// Minutes of the day written as a label: hours on two digits.
std::string LibelleDeMinutes(std::int32_t minutes) {
  // The remainder of a negative number is negative in C++, hence the second one: -30 becomes 1410
  // (23:30), and 1450 becomes 10.
  minutes = ((minutes % 1440) + 1440) % 1440;
  // 600 minutes is ten o'clock; earlier hours have one digit and get a zero in front.
  std::string t = minutes < 600 ? "0" : "";
  t += TCustomTime::MinutesEnChaine(minutes);
  return t;
}

// Updates the label of this session, place and position when it has a record, and inserts one
// otherwise, so repeated calls do not pile up duplicates.
void EcrireLibelle(std::uint32_t session, std::int32_t place, std::uint8_t position,
                   const std::string& texte) {
  if (HS::AllerAHoraireSession(session, static_cast<std::uint32_t>(place), position)) {
    if (HS::Unite().Tampon()->Libelle.str() != texte) HS::ModifierLibelleHoraireSessionCourant(texte);
    return;
  }
  // The insertion takes its values from the unit's own buffer. It is initialised first because it
  // may still hold the fields of another record.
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
  // Editor rows count from the first hour shown, and c below adds the hidden hours back. An end is
  // handled as the boundary after its row, so row a ends at a + 1.
  const std::int32_t pph = e.PlacesParHeure, grille = SC::PlacesParHeureGrille();
  const std::int32_t limite = pph * HeuresAffichees();
  const std::int32_t r = fin ? a + 1 : a;
  if (fin ? a >= limite : a > limite) return {};
  const std::int32_t c = r + pph * e.PremiereHeureAffichee;
  if (pph == grille) return fin ? HeureDeFinDeLaPlace(c - 1) : HeureDeLaPlace(c);
  // With different steps, a label exists only where the boundary falls on an hour, or on a half
  // hour if the grid is finer than hours. At 4 per hour on a grid of 2, boundary 2 is grid place
  // 1, and boundary 1 has no label. Since pph 1 is caught first, pph / 2 is not zero here.
  if (pph == 1 || (grille == 1 && r % pph == 0) || (grille != 1 && r % (pph / 2) == 0)) {
    const std::int32_t t = static_cast<std::int32_t>(static_cast<std::int64_t>(c) * grille / pph);
    return fin ? HeureDeFinDeLaPlace(t - 1) : HeureDeLaPlace(t);
  }
  return {};
}

// The record takes the editor's frame in timetable places.
void EcrireCadre(const TEditionSession& e) {
  if (!SC::AllerALaSessionConseil(e.Session)) return;
  // A copy, so that the comparisons below use the values from before the first change. Fields
  // already equal are not written again.
  const TSessionConseil s = *SC::Unite().Tampon();
  const std::int32_t grille = SC::PlacesParHeureGrille();
  const std::int32_t pph = std::max(e.PlacesParHeure, 1);
  // The division keeps whole hours only: row 10 at 4 per hour is hour 2, which is place 4 on a
  // grid of 2 per hour.
  const std::int32_t place = (e.Debut / pph + e.PremiereHeureAffichee) * grille;
  if (s.PlaceRelativeAZem != place) SC::ModifierPlaceRelativeAZemSessionConseilCourante(place);
  if (s.PlacesParHeure != pph) SC::ModifierPlacesParHeureSessionConseilCourante(pph);
  if (s.DureeParJour != e.DureeParJour) SC::ModifierDureeParJourSessionConseilCourante(e.DureeParJour);
  const std::int32_t places = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(e.DureeParJour) * s.JoursDansSession, 0, 0x7FFFFFFF));
  if (s.PlacesDansSession != places)
    SC::ModifierJoursEtPlacesSessionConseilCourante(s.JoursDansSession, places);
  if (s.DureeParDefaut != e.DureeParDefaut)
    SC::ModifierDureeParDefautSessionConseilCourante(e.DureeParDefaut);
  if (s.NbMaxConseils != e.NbMaxConseils)
    SC::ModifierNbMaxConseilsSessionConseilCourante(e.NbMaxConseils);
  UniteTable::SignalerBaseModifiee();
}

// Steps offered by the editor are 1, 2, 4 and 6. A grid of 3 or 5 gives 4, and one above 6 gives
// 6.
std::int32_t PasDeLaGrille() {
  const std::int32_t g = SC::PlacesParHeureGrille();
  return g == 1 || g == 2 || g == 4 || g == 6 ? g : (g > 6 ? 6 : 4);
}

}  // namespace

std::int32_t HeuresAffichees() { return std::min(HeuresDuJour(), 24); }

// Fills the editor from the stored session, or with starting values for a new one, which is also
// written to the store at once with its labels.
bool OuvrirEditionSession(std::uint32_t session, bool creation, TEditionSession& e) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s)) return false;
  e = TEditionSession{};
  e.Session = session;
  e.EnCreation = creation;
  const std::int32_t heures = HeuresDuJour(), grille = SC::PlacesParHeureGrille();
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  // A day longer than 24 hours shows its last 24. With 30 hours at 2 places each, 48 is less than
  // 60 and the display starts at hour 6.
  e.PremiereHeureAffichee = grille * std::min(heures, 24) < parJour ? std::max(heures - 24, 0) : 0;
  e.PasHoraireModifiable = CC::ListeConseilsDeSession(session).empty();
  if (creation) {
    e.PlacesParHeure = PasDeLaGrille();
    // A new session starts where the day ends, for two hours: with 10 hours at 4 per hour, it
    // covers rows 40 to 48.
    e.Debut = e.PlacesParHeure * (heures - e.PremiereHeureAffichee);
    e.DureeParJour = 2 * e.PlacesParHeure;
    e.DureeParDefaut = e.PlacesParHeure;
    e.NbMaxConseils = 0;
  } else {
    // At least 1, because the step divides in several places later on.
    e.PlacesParHeure = std::max(s.PlacesParHeure, 1);
    e.DureeParJour = std::max(s.DureeParJour, 1);
    e.DureeParDefaut = std::max(s.DureeParDefaut, 1);
    e.NbMaxConseils = s.NbMaxConseils;
    // Grid place 16 at 2 per hour is hour 8, which is row 32 at 4 per hour when no hour is hidden.
    e.Debut = e.PlacesParHeure * (s.PlaceRelativeAZem / grille - e.PremiereHeureAffichee);
  }
  e.Fin = e.Debut + e.DureeParJour;
  if (creation && e.PasHoraireModifiable) {
    EcrireCadre(e);
    RegenererHorairesSession(e);
  }
  return true;
}

void RegenererHorairesSession(const TEditionSession& e) {
  // The numbers are collected before any deletion, so the walk does not run over records that are
  // being removed.
  std::vector<std::uint32_t> anciens;
  HS::ParcourirHorairesDeSession(e.Session, [&] {
    anciens.push_back(HS::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : anciens)
    if (HS::Unite().AllerA(n)) HS::SupprimerHoraireSessionCourant(true);
  for (std::int32_t a = e.Debut; a < e.Fin; ++a) {
    // Index of the row in the saved labels. Saved from row 32 with 8 labels, a range of 30 to 40
    // takes default labels for 30 and 31, then saved ones from 32 on. A saved label is kept even
    // when empty, so one the user cleared stays cleared.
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

// Copies the stored labels into the editor state so that they survive a change of range. It must
// run while Debut and DureeParJour still describe the old range.
void SauverHorairesSession(TEditionSession& e) {
  e.DebutsSauves.assign(static_cast<std::size_t>(std::max(e.DureeParJour, 0)), std::string());
  e.FinsSauves = e.DebutsSauves;
  HS::ParcourirHorairesDeSession(e.Session, [&] {
    const THoraireSession& h = *HS::Unite().Tampon();
    // Records beyond the day's length are skipped, as they have no slot in the lists.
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
  // Hidden hours are added back, as the stored range counts from the real start of the day: 6
  // hidden hours at 4 per hour add 24.
  const std::int32_t decalage = e.PlacesParHeure * e.PremiereHeureAffichee;
  if (!ChangerPlageHoraireSession(e.Session, debut + decalage, fin + decalage)) return false;
  // The order matters here: labels saved under the old range, then the range changed, then the
  // labels written again at their new places.
  SauverHorairesSession(e);
  e.Debut = debut;
  e.Fin = fin;
  e.DureeParJour = fin - debut;
  // A council cannot last longer by default than the day it has to fit in.
  e.DureeParDefaut = std::min(e.DureeParDefaut, e.DureeParJour);
  RegenererHorairesSession(e);
  return true;
}

// Steps 4 and 6 are not reached from each other, neither being a multiple of the other; the user
// goes through 1 or 2.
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
  // Saved labels are indexed by places of the old step and would land on wrong hours under the new
  // one.
  e.DebutsSauves.clear();
  e.FinsSauves.clear();
  // Start and length are cut to whole hours, then counted in the new step. From 4 to 2 per hour,
  // start 34 becomes 2 * 8 = 16 and length 10 becomes 4. The length stays at one hour or more.
  e.Debut = n * (e.Debut / ancien);
  e.DureeParJour = std::max(n * (e.DureeParJour / ancien), n);
  e.Fin = e.Debut + e.DureeParJour;
  e.DureeParDefaut = e.EnCreation ? n : std::max(n * (e.DureeParDefaut / ancien), 1);
  e.PlacesParHeure = n;
  e.DebutSauve = 0;
  EcrireCadre(e);
  RegenererHorairesSession(e);
  return true;
}

// Gives an empty text for a label that was never written as well as for one cleared, and callers
// count on the two being alike.
std::string LibelleHoraire(std::uint32_t session, std::int32_t place, std::uint8_t position) {
  if (!HS::Unite().Handle() || place < 0) return {};
  // Declared before the lookup, which moves the unit. The returned text is built before the guard
  // is destroyed, so it comes from the record found.
  TGardePosition garde(HS::Unite());
  if (!HS::AllerAHoraireSession(session, static_cast<std::uint32_t>(place), position)) return {};
  return HS::Unite().Tampon()->Libelle.str();
}

// Checks a time typed for one label, then writes it, moves the later labels unless told not to,
// and fills the neighbour. The place counts from the session's start, and 1439 is 23:59.
TSaisieHoraire SaisirHoraire(const TEditionSession& e, std::int32_t place, std::uint8_t position,
                             std::int32_t minutes, bool sansRepercussion) {
  if (minutes < 0 || minutes > 1439 || place < 0 || place >= e.DureeParJour) {
    Informer(Traduire("FicSessiHoraireNonValide"));
    return TSaisieHoraire::Refusee;
  }
  std::string texte = LibelleDeMinutes(minutes);
  std::string verifie = texte;
  if (!TCustomTime::VerifierSaisieHeure(verifie, Times::Reglages().SeparateurHeure) &&
      !TCustomTime::SaisieHeureVide(verifie)) {
    Informer(Traduire("FicSessiHoraireNonValide"));
    return TSaisieHoraire::Refusee;
  }
  // The zero hour means no time: the label is emptied and the others stay where they are.
  if (HS::EstLibelleHeureZero(texte)) {
    RepercuterHoraire(e.Session, place, std::string(), false, position, e.DureeParJour);
    return TSaisieHoraire::Effacee;
  }
  RepercuterHoraire(e.Session, place, texte, !sansRepercussion, position, e.DureeParJour);
  CompleterHoraireVoisin(e.Session, place, position, texte, e.DureeParJour);
  return TSaisieHoraire::Modifiee;
}

// Writes one label and, with decaler, moves the rest of the day by the same gap. The move needs a
// time both before and after; if either is missing, only this label is written.
void RepercuterHoraire(std::uint32_t session, std::int32_t place, const std::string& texte,
                       bool decaler, std::uint8_t position, std::int32_t dureeParJour) {
  const std::string actuel = LibelleHoraire(session, place, position);
  std::int32_t avant = 0, apres = 0;
  if (decaler && MinutesDuLibelle(texte, apres) && MinutesDuLibelle(actuel, avant)) {
    // A start going from 08:00 to 08:10 moves its own end and the labels of later places by 10
    // minutes. Empty labels stay empty, and a label pushed past midnight wraps round.
    const std::int32_t d = apres - avant;
    if (d == 0) return;
    // From the edited label on: its place's end after a start, then both
    // labels of every later place of the day.
    const auto decalerLibelle = [&](std::int32_t p, std::uint8_t pos) {
      std::int32_t m = 0;
      if (MinutesDuLibelle(LibelleHoraire(session, p, pos), m))
        EcrireLibelle(session, p, pos, LibelleDeMinutes(m + d));
    };
    decalerLibelle(place, position);
    // After an edited end, the start of the same place comes earlier and is left alone.
    if (position == HS::DebutDePlace) decalerLibelle(place, HS::FinDePlace);
    for (std::int32_t p = place + 1; p < dureeParJour; ++p) {
      decalerLibelle(p, HS::DebutDePlace);
      decalerLibelle(p, HS::FinDePlace);
    }
    return;
  }
  EcrireLibelle(session, place, position, texte.substr(0, 6));
}

void CompleterHoraireVoisin(std::uint32_t session, std::int32_t place, std::uint8_t position,
                            const std::string& texte, std::int32_t dureeParJour) {
  const bool debut = position == HS::DebutDePlace;
  // Two places share a boundary: a start typed on place 3 can fill the end of place 2, and an end
  // typed on it the start of place 4. A neighbour that already has a label keeps it.
  const std::int32_t voisine = debut ? place - 1 : place + 1;
  if (voisine < 0 || voisine >= dureeParJour) return;
  const std::uint8_t pos = debut ? HS::FinDePlace : HS::DebutDePlace;
  // A label never written is as empty as one cleared (a session made
  // before its labels were).
  if (LibelleHoraire(session, voisine, pos).empty()) EcrireLibelle(session, voisine, pos, texte.substr(0, 6));
}

// True as soon as one place of the day lacks its start or its end. A session that cannot be read
// counts as complete.
bool HorairesIncomplets(std::uint32_t session) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s)) return false;
  for (std::int32_t p = 0; p < s.DureeParJour; ++p)
    if (LibelleHoraire(session, p, HS::DebutDePlace).empty() ||
        LibelleHoraire(session, p, HS::FinDePlace).empty())
      return true;
  return false;
}

// Only the frame is left to write here, as labels go to the store with each edit.
void FermerEditionSession(const TEditionSession& e) { EcrireCadre(e); }

std::vector<std::string> ChoixDureeConseil(const TEditionSession& e) {
  std::vector<std::string> r;
  const bool decimal = !Times::Reglages().SaisieEnMinutes;
  // Item i - 1 stands for i places: at 4 per hour the list runs 15, 30, 45 minutes and so on, up
  // to the whole day.
  for (std::int32_t i = 1; i <= e.DureeParJour; ++i)
    r.push_back(TCustomTime::DureeEnChaine(i * (60 / std::max(e.PlacesParHeure, 1)), false, decimal));
  return r;
}

std::vector<std::string> ChoixDebutSession(const TEditionSession& e) {
  std::vector<std::string> r;
  const std::int32_t heures = HeuresDuJour(), grille = SC::PlacesParHeureGrille();
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  // One item per whole hour from the first one shown, then the end of the day, then the extra
  // text. With 10 hours and none hidden that makes 12 items, and an item's index plus
  // PremiereHeureAffichee is its hour.
  for (std::int32_t i = e.PremiereHeureAffichee; i <= heures; ++i)
    r.push_back(i < heures ? HeureDeLaPlace(i * grille) : HeureDeFinDeLaPlace(parJour - 1));
  r.push_back(Traduire("FicSessionAuDela"));
  return r;
}

std::vector<std::string> ChoixDureeSession() {
  std::vector<std::string> r;
  const bool decimal = !Times::Reglages().SaisieEnMinutes;
  // Whole hours from 1 to 24, whatever the session's step.
  for (std::int32_t i = 1; i <= 24; ++i) r.push_back(TCustomTime::DureeEnChaine(i * 60, false, decimal));
  return r;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Courante() = 0;
  // Zeroed only, without defaults: those come from ReinitialiserSessionEnCreation once the unit is
  // open.
  SessionEnCreation() = TSessionConseil{};
}

}  // namespace zem::WinAffSessionConseil

/*
 * Applies the user's edits to a meeting session and carries their effects to the session's
 * meetings and unavailable minutes. Session writes act on the table's current record, so a change
 * first makes the session current and gives up when it is not found. The editor works on one
 * shared copy, filled by EditerSessionRencontre and compared with the stored record by
 * ModifierSessionRencontre, which hands changed hours to the start and length functions. The
 * in-place entries check their value and write a single field. The painting functions turn grid
 * positions into minutes of the day, store them per element and read them back as a mask of 1440
 * entries.
 */
#include "features/meetings/WinAffSessionRencontre.h"

#include <algorithm>

#include "model/meetings/WinDisponibiliteRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinAffSessionRencontre {

namespace {

namespace RSR = WinSessionRencontre;
namespace Gen = WinGenerationRencontre;

// French texts under the keys that the functions below pass to Traduire; Initialiser registers the
// table. The FicListe keys serve the in-place day entry, the FicCreation keys the flag texts and
// the editor's confirmation.
const Traduction::TTexte Textes[] = {
    {"WinAffSessionRencontreTraitement", "Déplacement des rencontres de la session..."},
    {"WinAffSessionRencontreTraitementEnCours", "Traitement en cours..."},
    {"WinAffSessionRencontreLesRencontresNeRespectentPlusLaDureeInterRencontres",
     "Des rencontres placées ne respectent pas cette durée entre deux rencontres.\n"
     "Voulez-vous dépositionner toutes les rencontres de la session ?\n"
     "(Non : la durée est changée et les rencontres restent placées.)"},
    {"WinAffSessionRencontreSupprimerSession",
     "Voulez-vous supprimer la session sélectionnée avec toutes ses rencontres ?"},
    {"WinAffSessionRencontrePeriodeSession", "Période de la session"},
    {"WinAffSessionRencontreAnnuler", "Annuler"},
    {"WinAffSessionRencontreAnneeComplete", "Année complète"},
    {"FicAffRencontreAucuneSession",
     "Aucune session de rencontres n'existe : créez-en une dans l'onglet Sessions."},
    {"FicAffRencontreAucuneSessionSelectionnee",
     "Aucune session de rencontres n'est sélectionnée : choisissez-en une dans l'onglet "
     "Sessions."},
    {"FicRessoNomDejaDansListe", "Ce nom est déjà utilisé dans la liste."},
    {"FicListeSessionRencontreDateHorsAnnee", "n'appartient pas à l'année scolaire."},
    {"FicListeSessionRencontreDateNeCorrespondPas",
     "Cette date ne correspond pas à un jour ouvré de l'établissement."},
    {"FicListeSessionRencontreDateFerie", "Cette date est un jour férié."},
    {"FicCreationSessionRencontreDateNeCorrespondPas",
     "Cette date ne correspond pas à un jour ouvré de l'établissement."},
    {"FicCreationSessionRencontreDateFerie", "Cette date est un jour férié."},
    {"FicCreationSessionRencontreRisqueDepositionnement",
     "Les nouveaux horaires ne contiennent pas les anciens : des rencontres placées peuvent être "
     "dépositionnées. Voulez-vous continuer ?"},
};

// The buttons come as a bit mask that must fit in 8 bits. Any answer other than yes counts as a
// refusal.
bool Oui(const std::string& texte, int boutons) {
  return VclDialogue::AfficherMessage(true, texte, "", gmConfirmation,
                                      BoutonsDeValeur(static_cast<std::uint8_t>(boutons))) == mrYes;
}

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// Trims spaces and tabs at both ends. The result is a view into the caller's text, so it must be
// copied before that text goes away.
std::string_view SansBlancs(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// The whole day of a date.
TDateTime Jour(TDateTime date) { return static_cast<TDateTime>(JourEntier(date)); }

std::string DateCourte(TDateTime jour) { return FormatDateTime("dd/mm/yyyy", jour); }

}  // namespace

std::vector<std::uint32_t> SessionsDansLOrdre() { return RSR::Unite().NumerosDansLOrdre(RSR::IndexLibelle); }

// A single session for the whole program, created at the first call. Each caller gets the same
// object, so loading another session replaces what was being edited.
TSessionRencontre& SessionRencontreEditee() {
  static TSessionRencontre s{};
  return s;
}

// The whole structure is reset first, so the fields not set below lose whatever the previously
// edited session left in them.
void InitialiserSessionRencontreEditee() {
  TSessionRencontre& s = SessionRencontreEditee();
  s = TSessionRencontre{};
  s.Jour = RSR::JourParDefaut();
  s.DebutSession = RSR::DebutParDefaut;
  s.Duree = RSR::DureeParDefaut;
  // Without an open period table the period is 0, which LibellePeriodeSession shows as the whole
  // year too.
  s.Periode = WinPeriode::Unite().Handle() ? WinPeriode::NumeroPeriodeAnneeComplete() : 0;
  s.DureeRencontre = RSR::DureeRencontreParDefaut;
}

// The record is copied, so typing in the editor changes nothing in the table until
// ModifierSessionRencontre is called.
void EditerSessionRencontre(std::uint32_t session) {
  const TSessionRencontre* s = RSR::Unite().Handle() ? RSR::Unite().Vue().Si(session) : nullptr;
  if (s)
    SessionRencontreEditee() = *s;
  else
    InitialiserSessionRencontreEditee();
}

// The tests run from year to worked day to public holiday and stop at the first failure, so the
// result holds one bit at most.
int VerifierJourSession(TDateTime jour) {
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TDateTime j = Jour(jour);
  // The year is checked only when both bounds are set and in order; otherwise a day passes this
  // test whatever its date. The bounds are compared as whole days, so the first and last days of
  // the year are accepted.
  if (infos.DateDebutAnnee > 0 && infos.DateFinAnnee >= infos.DateDebutAnnee &&
      (j < Jour(infos.DateDebutAnnee) || j > Jour(infos.DateFinAnnee)))
    return DrapeauHorsAnnee;
  const int indice = WinJoursOuvres::IndiceDuJourDeLaSemaine(NetBase::BaseCourante, DayOfWeek(j));
  // A weekday index outside 0 to 6 counts as not worked, which also keeps the array access within
  // bounds.
  if (indice < 0 || indice >= 7 || infos.JoursOuvres[indice] == 0) return DrapeauJourNonOuvre;
  if (WinJourFerie::EstJourFerie(j)) return DrapeauJourFerie;
  return 0;
}

// The search by name makes the found session current in the table. The exception for `sauf` lets a
// session keep its own name.
bool NomPris(std::string_view libelle, std::uint32_t sauf) {
  TGardePosition garde(RSR::Unite());
  return RSR::AllerALaSessionRencontreDeLibelle(libelle) && RSR::Unite().NumeroCourant() != sauf;
}

// Reasons rank as name, year, worked day, holiday. With flags 5 (1 + 4), the name message is
// returned and the holiday is not mentioned.
std::string TexteDrapeaux(int drapeaux, TDateTime jour) {
  if (drapeaux & DrapeauNomPris) return Traduction::Traduire("FicRessoNomDejaDansListe");
  if (drapeaux & DrapeauHorsAnnee) {
    // The translated text is only the end of a sentence, so the date is put in front as its
    // subject.
    std::string t = DateCourte(jour);
    t += ' ';
    t += Traduction::Traduire("FicListeSessionRencontreDateHorsAnnee");
    return t;
  }
  if (drapeaux & DrapeauJourNonOuvre)
    return Traduction::Traduire("FicCreationSessionRencontreDateNeCorrespondPas");
  if (drapeaux & DrapeauJourFerie) return Traduction::Traduire("FicCreationSessionRencontreDateFerie");
  return {};
}

// With a length of 60 the latest start is 1380: an entry of 1423 gives 1380, and 487 gives 485.
// The floor of 0 keeps the clamp's bounds in order when the length exceeds a day.
std::int32_t ArrondirDebut(std::int32_t minutes, std::int32_t duree) {
  const std::int32_t haut = std::max<std::int32_t>(0, 1440 - duree);
  return std::clamp<std::int32_t>(minutes, 0, haut) / 5 * 5;
}

// Rounding up can pass midnight, hence the last step. With a start of 1377 the ceiling is 63: an
// entry of 62 rounds up to 65, which is too long, so the result falls back to 60. The ceiling is
// never below 30, even for a start later than 1410.
std::int32_t ArrondirDuree(std::int32_t minutes, std::int32_t debut) {
  const std::int32_t haut = std::max<std::int32_t>(30, 1440 - debut);
  std::int32_t d = std::clamp<std::int32_t>(minutes, 30, haut);
  d = (d + 4) / 5 * 5;
  return d > haut ? haut / 5 * 5 : d;
}

bool DureeRencontreAdmise(std::int32_t minutes) {
  return minutes >= WinRencontre::DureeMinimale && minutes <= WinRencontre::DureeMaximale;
}

// nouvelleDuree is the length the session is about to have, since ModifierSessionRencontre changes
// the start before the length. An unknown session or an unchanged start writes nothing.
bool ChangerDebutSessionRencontre(std::uint32_t session, std::int32_t nouveauDebut,
                                  std::int32_t nouvelleDuree, bool deplacerRencontres) {
  const TSessionRencontre* s = RSR::Unite().Vue().Si(session);
  if (!s || s->DebutSession == nouveauDebut) return false;
  if (deplacerRencontres)
    Patience::ExecuterEnPatientant(Traduction::Traduire("WinAffSessionRencontreTraitement"), [&] {
      // Both shifts receive only the session and its new start. They run before the new start is
      // written below, while the record still gives the old one to measure the shift from.
      Gen::DeplacerRencontresDeLaSession(session, nouveauDebut);
      WinDisponibiliteRencontre::DecalerIndisponibilitesDeLaSession(session, nouveauDebut);
    });
  TGardePosition garde(RSR::Unite());
  if (!RSR::AllerALaSessionRencontre(session) ||
      !RSR::ModifierDebutSessionSessionRencontreCourante(nouveauDebut))
    return false;
  // The stored length may still be the old one here, so the coming length is passed explicitly.
  WinDisponibiliteRencontre::RestreindreDisponibilitesAuxHeuresDeSession(session, nouvelleDuree);
  return true;
}

// The new length is written first because the unplacing that follows is given only the session
// number. An unchanged length returns before anything is unplaced.
bool ChangerDureeSessionRencontre(std::uint32_t session, std::int32_t nouvelleDuree) {
  TGardePosition garde(RSR::Unite());
  if (!RSR::AllerALaSessionRencontre(session) ||
      RSR::Unite().Tampon()->Duree == nouvelleDuree ||
      !RSR::ModifierDureeSessionRencontreCourante(nouvelleDuree))
    return false;
  Gen::DeposerRencontresHorsSession(session);
  // The new length is already stored, so -1 is passed instead of a length.
  WinDisponibiliteRencontre::RestreindreDisponibilitesAuxHeuresDeSession(session, -1);
  return true;
}

bool ChangerDureeInterRencontres(std::uint32_t session, bool professeurs,
                                 std::int32_t nouvelleDuree) {
  TGardePosition garde(RSR::Unite());
  if (!RSR::AllerALaSessionRencontre(session)) return false;
  const TSessionRencontre s = *RSR::Unite().Tampon();
  const std::int32_t ancienne =
      professeurs ? s.DureeInterRencontresProfesseurs : s.DureeInterRencontresResponsables;
  if (ancienne == nouvelleDuree) return false;
  // Only a longer gap can break placings that respected the old one. Going from 10 to 5 is written
  // without a question; going from 5 to 10 asks if some placed meetings are too close.
  if (nouvelleDuree > ancienne &&
      Gen::EcartInterRencontresNonRespecte(session, professeurs, nouvelleDuree)) {
    const std::int32_t r = VclDialogue::AfficherMessage(
        true,
        Traduction::Traduire(
            "WinAffSessionRencontreLesRencontresNeRespectentPlusLaDureeInterRencontres"),
        "", gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo) | (1u << mdbCancel)));
    if (r == mrYes)
      Patience::ExecuterEnPatientant(
          Traduction::Traduire("WinAffSessionRencontreTraitementEnCours"),
          [&] { Gen::DeposerRencontresDeLaSession(session); });
    else if (r != mrNo)
      return false;
  }
  // Checking and unplacing the meetings may have moved the table, so the session is made current
  // again before the write.
  if (!RSR::AllerALaSessionRencontre(session)) return false;
  return professeurs
             ? RSR::ModifierDureeInterRencontresProfesseursSessionRencontreCourante(nouvelleDuree)
             : RSR::ModifierDureeInterRencontresResponsablesSessionRencontreCourante(nouvelleDuree);
}

// Period and inter-meeting gaps that differ in `e` are not applied here; they have their own
// functions. A refused confirmation leaves every field as it was.
bool ModifierSessionRencontre(std::uint32_t session, const TSessionRencontre& e) {
  TGardePosition garde(RSR::Unite());
  if (!RSR::AllerALaSessionRencontre(session)) return false;
  // A copy, because the writes below change the record while the later comparisons still need the
  // old values.
  const TSessionRencontre a = *RSR::Unite().Tampon();
  // True when the new hours contain the old ones. Old hours 1020 to 1200 fit in 960 to 1260, so
  // there is no question and meetings keep their clock times. With 1080 to 1260 they do not fit:
  // the user is asked if meetings are placed, and meetings move with the start.
  const bool dedans =
      a.DebutSession >= e.DebutSession && a.DebutSession + a.Duree <= e.DebutSession + e.Duree;
  const bool heuresChangees = a.DebutSession != e.DebutSession || a.Duree != e.Duree;
  if (heuresChangees && !dedans && WinRencontre::NombreDeRencontresPlaceesDeLaSession(session) > 0 &&
      !Oui(Traduction::Traduire("FicCreationSessionRencontreRisqueDepositionnement"),
           (1 << mdbYes) | (1 << mdbNo)))
    return false;
  bool fait = false;
  // Run before each direct write, since the preceding changes may have left the table on another
  // record.
  auto courante = [&] { return RSR::AllerALaSessionRencontre(session); };
  if (a.Libelle.vue() != e.Libelle.vue() && courante())
    fait |= RSR::ModifierLibelleSessionRencontreCourante(e.Libelle.str());
  if (JourEntier(a.Jour) != JourEntier(e.Jour) && courante())
    fait |= RSR::ModifierJourSessionRencontreCourante(Jour(e.Jour));
  if (a.DebutSession != e.DebutSession)
    fait |= ChangerDebutSessionRencontre(session, e.DebutSession, e.Duree, !dedans);
  if (a.Duree != e.Duree) fait |= ChangerDureeSessionRencontre(session, e.Duree);
  if (a.DureeRencontre != e.DureeRencontre && courante())
    fait |= RSR::ModifierDureeRencontreSessionRencontreCourante(e.DureeRencontre);
  return fait;
}

// The entry is trimmed, then cut to 25 characters. An empty or unchanged name returns false
// without a message.
bool ModifierLibelleParSaisie(std::uint32_t session, std::string_view texte) {
  std::string nom(SansBlancs(texte));
  if (nom.size() > 25) nom.resize(25);
  if (nom.empty()) return false;
  TGardePosition garde(RSR::Unite());
  if (!RSR::AllerALaSessionRencontre(session)) return false;
  if (RSR::Unite().Tampon()->Libelle.vue() == nom) return false;
  // NomPris searches the same table by name, so the session is sought again before writing. A
  // failed write shows the same message as a taken name.
  if (NomPris(nom, session) || !RSR::AllerALaSessionRencontre(session) ||
      !RSR::ModifierLibelleSessionRencontreCourante(nom)) {
    Informer(Traduction::Traduire("FicRessoNomDejaDansListe"));
    return false;
  }
  return true;
}

// The day is checked before the table is touched. Entering the day already stored returns false
// without a message.
bool ModifierJourParSaisie(std::uint32_t session, TDateTime jour) {
  const int d = VerifierJourSession(jour);
  if (d != 0) {
    std::string t;
    if (d & DrapeauHorsAnnee)
      t = TexteDrapeaux(d, jour);
    else if (d & DrapeauJourNonOuvre)
      t = Traduction::Traduire("FicListeSessionRencontreDateNeCorrespondPas");
    else
      t = Traduction::Traduire("FicListeSessionRencontreDateFerie");
    Informer(t);
    return false;
  }
  TGardePosition garde(RSR::Unite());
  return RSR::AllerALaSessionRencontre(session) &&
         JourEntier(RSR::Unite().Tampon()->Jour) != JourEntier(jour) &&
         RSR::ModifierJourSessionRencontreCourante(Jour(jour));
}

bool ModifierPeriodeSession(std::uint32_t session, std::uint32_t periode) {
  TGardePosition garde(RSR::Unite());
  return RSR::AllerALaSessionRencontre(session) && RSR::Unite().Tampon()->Periode != periode &&
         RSR::ModifierPeriodeSessionRencontreCourante(periode);
}

bool SupprimerSessionAvecConfirmation(std::uint32_t session) {
  if (!RSR::ExisteSessionRencontre(session) ||
      !Oui(Traduction::Traduire("WinAffSessionRencontreSupprimerSession"),
           (1 << mdbYes) | (1 << mdbNo)))
    return false;
  const bool fait = RSR::SupprimerSessionRencontre(session, false);
  // Clears the selection if it was the deleted session, so that AucuneSessionRencontreCourante
  // does not take a vanished number for a selected session.
  if (fait && RSR::SessionRencontreCourante() == session) RSR::SessionRencontreCourante() = 0;
  return fait;
}

// Takes a session starting at 1050 and lasting 120, painted from 35 to 70. Columns 0 and 1 are
// covered, with minutes 10 to 39 of each hour, giving 1030 to 1059 and 1090 to 1119. Cutting to
// the session's hours leaves 1050 to 1059 and 1090 to 1119.
std::vector<std::int32_t> MinutesPeintes(std::uint32_t session, std::int32_t ancre,
                                         std::int32_t courante) {
  std::vector<std::int32_t> minutes;
  const TSessionRencontre* s = RSR::Unite().Vue().Si(session);
  if (!s) return minutes;
  // Grid columns are clock hours, so column 0 begins at the full hour before the start, not at the
  // start itself.
  const std::int32_t premiereHeure = s->DebutSession / 60 * 60;
  // The two corners are ordered separately for hours and for minutes, so a painting can go in any
  // direction. Adding 4 includes the whole of the last 5-minute cell.
  const std::int32_t bas = std::min(ancre % 60, courante % 60) / 5 * 5;
  const std::int32_t haut = std::max(ancre % 60, courante % 60) / 5 * 5 + 4;
  for (std::int32_t h = std::min(ancre, courante) / 60; h <= std::max(ancre, courante) / 60; ++h)
    for (std::int32_t m = bas; m <= haut; ++m) {
      const std::int32_t minute = premiereHeure + h * 60 + m;
      if (minute >= s->DebutSession && minute < s->DebutSession + s->Duree && minute < 1440)
        minutes.push_back(minute);
    }
  return minutes;
}

void PeindreIndisponibilites(std::uint32_t session, std::uint8_t genre,
                             const std::vector<std::uint32_t>& elements,
                             const std::vector<std::int32_t>& minutes, bool indisponible) {
  namespace RDR = WinDisponibiliteRencontre;
  if (!RSR::ExisteSessionRencontre(session) || minutes.empty()) return;
  TGardePosition garde(RDR::Unite());
  for (const std::uint32_t element : elements) {
    const bool existe = RDR::AllerALaDisponibiliteRencontre(session, genre, element);
    if (!indisponible) {
      if (!existe) continue;
      // The record is sought again for each minute, because removing a minute may delete it.
      // Minutes that are already available are skipped without a write.
      for (const std::int32_t m : minutes)
        // The last minute removed deletes the record: nothing more to remove.
        if (!RDR::AllerALaDisponibiliteRencontre(session, genre, element) ||
            (RDR::MinuteIndisponible(RDR::Unite().Tampon()->MinutesIndisponibles, m) &&
             !RDR::RetirerMinuteIndisponible(m)))
          break;
      continue;
    }
    if (existe) {
      // Only minutes not yet in the record are added, so painting over an unavailable area again
      // writes nothing for them.
      for (const std::int32_t m : minutes)
        if (RDR::AllerALaDisponibiliteRencontre(session, genre, element) &&
            !RDR::MinuteIndisponible(RDR::Unite().Tampon()->MinutesIndisponibles, m))
          RDR::AjouterMinuteIndisponible(m);
    } else {
      // A new record is created with all its minutes at once instead of being filled by one write
      // per minute.
      TMinutesJour ensemble{};
      for (const std::int32_t m : minutes) RDR::AjouterMinute(ensemble, m);
      RDR::CreerDisponibiliteRencontre(session, element, genre, ensemble);
    }
  }
  WinFichier::SignalerBaseModifiee();
}

// With three teachers, a minute gives 0x20000000 if two are unavailable, 0x30000000 if all three
// are and 0x10000000 if none is; a pause adds 0x40000000. An empty list of elements counts as one
// same state. An unknown session gives zeros throughout, without even that bit.
std::vector<std::uint32_t> MasqueIndisponibilites(std::uint32_t session, std::uint8_t genre,
                                                  const std::vector<std::uint32_t>& elements) {
  namespace RDR = WinDisponibiliteRencontre;
  std::vector<std::uint32_t> masque(1440, 0);
  if (!RSR::ExisteSessionRencontre(session)) return masque;
  TGardePosition garde(RDR::Unite());
  // The session's pauses are stored like any unavailability, under the session kind with the
  // session's own number as the element.
  const bool pauses = RDR::AllerALaDisponibiliteRencontre(session, GenreSession, session);
  const TMinutesJour fermees = pauses ? RDR::Unite().Tampon()->MinutesIndisponibles : TMinutesJour{};
  std::vector<TMinutesJour> ensembles;
  // The sets are read once, before the loop over the day, so the table is not searched for every
  // minute. An element without a record gets an empty set, meaning available all day.
  for (const std::uint32_t e : elements)
    ensembles.push_back(RDR::AllerALaDisponibiliteRencontre(session, genre, e)
                            ? RDR::Unite().Tampon()->MinutesIndisponibles
                            : TMinutesJour{});
  for (std::int32_t m = 0; m < 1440; ++m) {
    std::uint32_t& w = masque[static_cast<std::size_t>(m)];
    const bool fermee = RDR::MinuteIndisponible(fermees, m);
    if (fermee) w |= 0x40000000u;
    std::size_t indisponibles = 0;
    for (const TMinutesJour& e : ensembles) indisponibles += RDR::MinuteIndisponible(e, m) ? 1 : 0;
    // The session's own pauses are its element's minutes.
    if (genre == GenreSession) indisponibles = fermee ? ensembles.size() : 0;
    if (indisponibles > 0 && genre != GenreSession) w |= 0x20000000u;
    if (indisponibles == 0 || indisponibles == ensembles.size()) w |= 0x10000000u;
  }
  return masque;
}

bool AucuneSessionRencontreCourante() {
  return !RSR::Unite().Handle() || RSR::Unite().Nombre() == 0 ||
         RSR::SessionRencontreCourante() == 0;
}

// Tests the same conditions as AucuneSessionRencontreCourante, so the text is empty exactly when
// that function returns false. Having no session at all comes before having none selected.
std::string TexteAucuneSessionRencontre() {
  if (!RSR::Unite().Handle() || RSR::Unite().Nombre() == 0)
    return Traduction::Traduire("FicAffRencontreAucuneSession");
  if (RSR::SessionRencontreCourante() == 0)
    return Traduction::Traduire("FicAffRencontreAucuneSessionSelectionnee");
  return {};
}

std::string LibellePeriodeSession(std::uint32_t periode) {
  if (periode == 0 || periode == WinPeriode::NumeroPeriodeAnneeComplete())
    return Traduction::Traduire("WinAffSessionRencontreAnneeComplete");
  return WinPeriode::LibellePeriode(periode);
}

// Minutes are padded to two digits but hours are not: 485 gives 8 and 05 around the regional
// separator.
std::string TexteHeure(std::int32_t minutes) {
  std::string t = std::to_string(minutes / 60);
  t += Regional().SeparateurHeure;
  const std::int32_t m = minutes % 60;
  if (m < 10) t += '0';
  t += std::to_string(m);
  return t;
}

// Must run before the texts above are asked for, since it is what adds them to the translations.
void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinAffSessionRencontre

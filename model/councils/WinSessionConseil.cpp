/*
 * Describes the table of council sessions (record layout, defaults, checks, merge rules) and keeps
 * each session's dates, worked-day count and place count in step. Nearly every function works on
 * the table's current record, so a caller makes a session current first and reads the result from
 * the table's buffer. Places derive from dates: worked days between the two dates, times the
 * places per day. When dates change, the councils and the participants' unavailabilities are
 * adjusted while the record still holds the old dates; the new dates are written next, and the
 * counts are recomputed from them last. The text functions at the end give an empty string when no
 * session is current.
 */
#include "model/councils/WinSessionConseil.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "model/WinTraitement.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/NetBase.h"
#include "store/WinFusion.h"

namespace zem::WinSessionConseil {

namespace {

using S = TSessionConseil;

// The whole part of a date is its day and the fraction its time, so 45000.75 becomes 45000. Dates
// are cut this way before being compared or stored as days, since a leftover time would make two
// moments of one day differ.
TDateTime Jour(TDateTime d) { return std::floor(d); }

std::string Date(TDateTime d) { return FormatDateTime(Regional().FormatDateCourt, d); }

// The places of a number of days of a session (0 for a count below 1).
std::int32_t Places(std::int32_t jours, std::int32_t dureeParJour) {
  // The product is made in 64 bits and then clamped, so a huge count ends at the 32-bit maximum
  // instead of overflowing. 5 days of 8 places give 40; a negative duration per day gives 0.
  const std::int64_t p = static_cast<std::int64_t>(std::max(jours, 0)) * dureeParJour;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(p, 0, 0x7FFFFFFF));
}

// Takes the base as a parameter because a merge must count with the target base's calendar, while
// ordinary callers go through JoursOuvresEntre, which uses the current base. Both end days count.
std::int32_t JoursOuvresDeBase(std::int32_t base, TDateTime premiere, TDateTime derniere) {
  return static_cast<std::int32_t>(WinJoursOuvres::NombreDeJoursOuvresEntre(
      WinPreference::InfosBase(base).JoursOuvres, Jour(premiere), Jour(derniere)));
}

// The session's days and places for its dates, written.
void RecalculerJoursEtPlaces() {
  // Reads the dates from the table's buffer, so it must run after the new dates have been written;
  // called earlier, it would store the counts of the old ones.
  const S& s = *Unite().Tampon();
  const std::int32_t jours = JoursOuvresEntre(s.DateDebut, s.DateFin);
  ModifierJoursEtPlacesSessionConseilCourante(jours, Places(jours, s.DureeParJour));
}

// Zero counts as no period here, although the reference in Description lets the field be empty.
// The check of a session therefore reports an empty period and gives it the default one.
bool PeriodeExiste(const S& s) {
  return s.PeriodeSessionConseil != 0 &&
         WinPeriodeSessionConseil::ExistePeriodeSessionConseil(s.PeriodeSessionConseil);
}

// Merge: the place of the window converted between the two grids through
// minutes, the dates brought within the target's year and onto its worked
// days, the name made unique (N, N_2, N_2_3...).
void ConvertirPourFusion(void* a, const TContexteFusion& contexte) {
  S& s = *static_cast<S*>(a);
  const std::int32_t pphSource = WinPreference::InfosBase(contexte.BaseSource).PlacesParHeure;
  const std::int32_t pphCible = WinPreference::InfosBase(contexte.BaseCible).PlacesParHeure;
  // Each grid's step in minutes is 60 divided by its places per hour. Place 16 at 2 per hour is 16
  // * 30 = 480 minutes, which is place 32 at 4 per hour. The division truncates: place 33 at 4 per
  // hour becomes 495 / 30 = 16 at 2 per hour. The last condition keeps a target of more than 60
  // places per hour, whose step would be 0, from causing a division by zero.
  if (s.PlaceRelativeAZem != 0 && pphSource > 0 && pphCible > 0 && 60 / pphCible > 0)
    s.PlaceRelativeAZem = s.PlaceRelativeAZem * (60 / pphSource) / (60 / pphCible);
  // The year's bounds and worked days are the target's, because the session will live there. The
  // dates are first clamped to the year, then each end moves inward to a worked day.
  const TypeInfosBase& cible = WinPreference::InfosBase(contexte.BaseCible);
  s.DateDebut = std::max(Jour(s.DateDebut), Jour(cible.DateDebutAnnee));
  s.DateFin = std::min(Jour(s.DateFin), Jour(cible.DateFinAnnee));
  // The comparison of the two dates ends the walk when no worked day remains between them. The
  // start then passes the end, the second loop does nothing, and the test below sets both counts
  // to 0.
  while (s.DateDebut <= s.DateFin && !WinJoursOuvres::EstJourCocheALaDate(cible.JoursOuvres, s.DateDebut))
    s.DateDebut += 1;
  while (s.DateFin >= s.DateDebut && !WinJoursOuvres::EstJourCocheALaDate(cible.JoursOuvres, s.DateFin))
    s.DateFin -= 1;
  if (s.DateDebut > s.DateFin) {
    s.JoursDansSession = 0;
    s.PlacesDansSession = 0;
  } else {
    // Counted on the target base explicitly; JoursOuvresEntre would use whichever base is current.
    s.JoursDansSession = JoursOuvresDeBase(contexte.BaseCible, s.DateDebut, s.DateFin);
    s.PlacesDansSession = Places(s.JoursDansSession, s.DureeParJour);
  }
}

std::uint32_t PlacerPourFusion(std::uint32_t source, const TContexteFusion& contexte) {
  // A merge run takes only the sessions its options list (those the user
  // chose, or every one of the open base's year); a conversion, or a copy
  // outside a run, takes them all. A session left out has no council here.
  if (const auto* options = static_cast<const TDonneesFusion*>(contexte.Donnees);
      options && contexte.ModeDemande == 1 &&
      std::find(options->SessionsConseils.begin(), options->SessionsConseils.end(), source) ==
          options->SessionsConseils.end())
    return 0;
  S& s = *Unite().Tampon();
  // The name search below goes through this same table, whose buffer holds the record about to be
  // inserted. The copy keeps that record so it can be put back whole before the insertion.
  const S copie = s;
  ShortString<20> nom = copie.Libelle;
  // Each try searches for the present name and, if it is taken, builds the next one. "Conseil"
  // gives "Conseil_2", then "Conseil_2_3", since the suffix is added to the last name tried.
  for (int essai = 2; essai <= 100; ++essai) {
    {
      TGardePosition garde(Unite());
      if (!ChercherSessionConseilDeLibelle(nom.str())) break;
    }
    // Cutting to 17 characters leaves room for the underscore and two digits within the 20 of the
    // field. With a name of 17 characters or more, the cut also drops the previous suffix, so _3
    // replaces _2 instead of following it.
    std::string candidat = nom.str().substr(0, 17);
    candidat += '_';
    candidat += std::to_string(essai);
    nom = ShortString<20>(candidat);
  }
  s = copie;
  s.Libelle = nom;
  // Returns the number of the new record, or 0 when the insertion fails, the same value as for a
  // session left out of the merge.
  return InsererSessionConseilCourante() ? Unite().NumeroCourant() : 0;
}

// The rule is given as a test and a repair, both acting on the current record. The repair goes
// through the ordinary change of period, which writes nothing if the default period does not
// exist.
bool VerifierAutres(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroPeriodeSessionConseil incorrect pour la sessionConseil ", {0},
      [] { return PeriodeExiste(*Unite().Tampon()); },
      [] { AffecterPeriodeParDefautSessionConseilCourante(); }, corriger, signaler);
}

TDescriptionTable Description() {
  TDescripteur<S> t(NomTable, CodeTable, "SessionConseil", "SessionConseil", "la sessionConseil");
  // Some change codes cover two fields: the dates' code stands for the first and last day, and the
  // days-and-places code for both counts. Their entries name only the first field; the functions
  // that use these codes write the pair together.
  t.Modificateur(ChampLibelle, &S::Libelle, TOptionsModificateur{.Mot = "LIBELLE"})
      .Modificateur(ChampDates, &S::DateDebut, TOptionsModificateur{.Mot = "DATES"})
      .Modificateur(ChampPlaceRelativeAZem, &S::PlaceRelativeAZem,
                    TOptionsModificateur{.Mot = "PLACERELATIVEAZEM"})
      .Modificateur(ChampPlacesParHeure, &S::PlacesParHeure,
                    TOptionsModificateur{.Mot = "PLACESPARHEURE"})
      .Modificateur(ChampDureeParJour, &S::DureeParJour, TOptionsModificateur{.Mot = "DUREEPARJOUR"})
      .Modificateur(ChampJoursEtPlaces, &S::JoursDansSession,
                    TOptionsModificateur{.Mot = "JOURSETPLACESDANSSESSION"})
      .Modificateur(ChampDureeParDefaut, &S::DureeParDefaut,
                    TOptionsModificateur{.Mot = "DUREEPARDEFAUT"})
      .Modificateur(ChampPeriode, &S::PeriodeSessionConseil,
                    TOptionsModificateur{.Mot = "PERIODESESSIONCONSEIL"})
      .Modificateur(ChampNbMaxConseils, &S::NbMaxConseils,
                    TOptionsModificateur{.Mot = "NBMAXCONSEILS"});
  t.MotsCommandes("SESSIONSCONSEIL", WinTraitement::TGenreMot::Feminin);
  // A deleted period gives its sessions the continuous-assessment period;
  // the check of a session tells a period that is no record.
  t.Reference(&S::PeriodeSessionConseil, "NumeroPeriodeSessionConseil",
              WinPeriodeSessionConseil::NomTable,
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampPeriode,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 1});
  // The fields common to the current layout and the one before version 12, with their byte
  // offsets. The name takes 21 bytes from offset 4 (a length byte and 20 characters), so 7 zero
  // bytes fill the gap up to the first date at 32. Changing an offset here changes how both
  // layouts are read.
  const auto champs = [&t] {
    t.Champ(&S::Ident, 0)
        .Champ(&S::Libelle, 4)
        .Zeros(25, 7)
        .Champ(&S::DateDebut, 32)
        .Champ(&S::DateFin, 40)
        .Champ(&S::PlaceRelativeAZem, 48)
        .Champ(&S::PlacesParHeure, 52)
        .Champ(&S::DureeParJour, 56)
        .Champ(&S::JoursDansSession, 60)
        .Champ(&S::PlacesDansSession, 64)
        .Champ(&S::DureeParDefaut, 68)
        .Champ(&S::PeriodeSessionConseil, 72)
        .Champ(&S::Reserve, 76);
  };
  t.Disposition(TailleFichier);
  champs();
  // The maximum number of councils follows the common fields, and 4 zero bytes bring the record to
  // 88 bytes.
  t.Champ(&S::NbMaxConseils, 80).Zeros(84, 4);
  t.Disposition(TailleFichierAvant12, AvantVersion(12));
  champs();
  // The older layout stops at byte 80 and has no maximum, so the field is given 0 on reading.
  t.Constante(&S::NbMaxConseils, 0);
  // The oldest layouts have no identifier: the name starts at 0 and the fields from the first date
  // on lie 8 bytes lower than in the current layout.
  const auto anciens = [&t] {
    t.Champ(&S::Libelle, 0)
        .Champ(&S::DateDebut, 24)
        .Champ(&S::DateFin, 32)
        .Champ(&S::PlaceRelativeAZem, 40)
        .Champ(&S::PlacesParHeure, 44)
        .Champ(&S::DureeParJour, 48)
        .Champ(&S::JoursDansSession, 52)
        .Champ(&S::PlacesDansSession, 56)
        .Champ(&S::DureeParDefaut, 60);
  };
  t.DispositionAncienFormat(68, AvantVersion(6, 1, 2));
  anciens();
  // In the 68-byte record the reserve directly follows the default duration, with no period
  // between them. The 72-byte record below puts the period at 64 and moves the reserve to 68.
  t.Champ(&S::Reserve, 64);
  t.DispositionAncienFormat(72, AvantVersion(10));
  anciens();
  t.Correspondance(&S::PeriodeSessionConseil, 64, TCopieAbsente::ParDefaut).Champ(&S::Reserve, 68);
  t.Index(IndexLibelle, true).Segment(&S::Libelle, Comparai::ComparaisonString);
  t.Index(IndexReserve, false).Segment(&S::Reserve, Comparai::ComparaisonEntiers);
  t.Index(IndexDateFin, false).Segment(&S::DateFin, Comparai::ComparaisonDatesInverses);
  // Builds a function that writes one integer field as text, from a pointer to that member, so the
  // integer fields below share one conversion.
  const auto entier = [](std::int32_t S::*m) {
    return [m](const S& s) { return std::to_string(s.*m); };
  };
  t.Decrire(DecrireLibelle, "Libelle", &S::Libelle)
      .DecrireTexte(4, "DateDebut", [](const S& s) { return Date(s.DateDebut); })
      .DecrireTexte(5, "DateFin", [](const S& s) { return Date(s.DateFin); })
      .DecrireTexte(6, "PlaceRelativeAZem", entier(&S::PlaceRelativeAZem))
      .DecrireTexte(7, "PlacesParHeure", entier(&S::PlacesParHeure))
      .DecrireTexte(8, "DureeParJour", entier(&S::DureeParJour))
      .DecrireTexte(9, "JoursDansSession", entier(&S::JoursDansSession))
      .DecrireTexte(10, "PlacesDansSession", entier(&S::PlacesDansSession))
      .DecrireTexte(11, "DureeParDefaut", entier(&S::DureeParDefaut))
      .DecrireTexte(12, "NbMaxConseils", entier(&S::NbMaxConseils))
      .Decrire(DecrirePeriode, "PeriodeSessionConseil", &S::PeriodeSessionConseil);
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.Initialiser = [](void* a) {
    S& s = *static_cast<S*>(a);
    const TypeInfosBase& base = WinPreference::InfosBaseCourante();
    const TDateTime aujourdhui = Jour(zem::Date());
    // A new session starts today if today lies within the school year, bounds included, and
    // otherwise on the year's first day.
    s.DateDebut = aujourdhui >= Jour(base.DateDebutAnnee) && aujourdhui <= Jour(base.DateFinAnnee)
                      ? aujourdhui
                      : Jour(base.DateDebutAnnee);
    // Seven calendar days are added, whether worked or not, so the period spans eight dates with
    // both ends counted.
    s.DateFin = s.DateDebut + 7;
    // The places per hour of the day's grid: the parameters' own field is
    // only what a base read from a file held (0 in a base made here), and
    // a session of no place per hour would hold no council.
    const std::int32_t parHeure = PlacesParHeureGrille();
    s.PlaceRelativeAZem = base.PlacesParJour;
    s.PlacesParHeure = parHeure;
    // A day of two hours and a council of one hour, expressed in places: with 4 places per hour, 8
    // places a day and 4 by default for a council.
    s.DureeParJour = 2 * parHeure;
    s.PlacesDansSession = 2 * parHeure;
    s.DureeParDefaut = parHeure;
    s.PeriodeSessionConseil = WinPeriodeSessionConseil::NumeroPeriodeSessionConseilParDefaut();
  };
  // What goes with a session, in its order: its councils (each with what
  // goes with it), its courses in the way, its time labels, the
  // unavailabilities of its participants.
  t.Cascade("CONSEILDECLASSE.NumeroSession")
      .Cascade("COURSGENANTSESSION.NumeroSession")
      .Cascade("HORAIRESESSION.NumeroSession")
      .Cascade("INDISPONIBILITEPARTICIPANTCONSEIL.NumeroSession");
  t.D.VerifierAutres = &VerifierAutres;
  t.D.ConvertirPourFusion = &ConvertirPourFusion;
  t.D.PlacerPourFusion = &PlacerPourFusion;
  return std::move(t).Description();
}

// The worked days between two dates, signed: those from the first to the
// day before the second when the first is earlier, minus those from the
// second to the day before the first when it is later.
std::int32_t JoursAvant(TDateTime ancienne, TDateTime nouvelle) {
  // The result is positive when days are lost at the start and negative when they are gained. With
  // weekends off, a start moved from Friday to the next Monday gives 1, because only Friday is
  // lost; moved back from Monday to Friday, it gives -1.
  if (nouvelle > ancienne) return JoursOuvresEntre(ancienne, nouvelle - 1);
  if (nouvelle < ancienne) return -JoursOuvresEntre(nouvelle, ancienne - 1);
  return 0;
}
// The counterpart for the end of the session, where the sign is reversed in meaning: positive when
// days are gained. The old end is left out of the count and the new one included, so an end moved
// from Friday to Monday gives 1 with weekends off.
std::int32_t JoursApres(TDateTime ancienne, TDateTime nouvelle) {
  if (nouvelle > ancienne) return JoursOuvresEntre(ancienne + 1, nouvelle);
  if (nouvelle < ancienne) return -JoursOuvresEntre(nouvelle + 1, ancienne);
  return 0;
}

}  // namespace

TTableDe<TSessionConseil>& Unite() {
  // A function-local static, built with its description on the first call, so it does not depend
  // on the initialisation order of other globals.
  static TTableDe<TSessionConseil> unite(Description());
  return unite;
}

bool ChercherSessionConseilDeLibelle(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &S::Libelle, ShortString<20>(libelle));
}

// Returns false and leaves the record as it is when the period does not exist.
bool ModifierPeriodeSessionConseilCourante(std::uint32_t periode) {
  if (!WinPeriodeSessionConseil::ExistePeriodeSessionConseil(periode)) return false;
  return Unite().Modifier(ChampPeriode, periode);
}

// Stores the dates as given, without cutting off a time, and leaves the day and place counts
// alone. A caller passes whole days and then recomputes the counts, as the two date-moving
// functions below do.
bool ModifierDatesSessionConseilCourante(TDateTime debut, TDateTime fin) {
  return Unite().ModifierCourant(ChampDates, {}, [&](void* a) {
    S& s = *static_cast<S*>(a);
    s.DateDebut = debut;
    s.DateFin = fin;
  });
}

bool ModifierJoursEtPlacesSessionConseilCourante(std::int32_t jours, std::int32_t places) {
  return Unite().ModifierCourant(ChampJoursEtPlaces, {}, [&](void* a) {
    S& s = *static_cast<S*>(a);
    s.JoursDansSession = jours;
    s.PlacesDansSession = places;
  });
}

bool AffecterPeriodeParDefautSessionConseilCourante() {
  return ModifierPeriodeSessionConseilCourante(
      WinPeriodeSessionConseil::NumeroPeriodeSessionConseilParDefaut());
}

bool CreerSessionConseil(std::string_view libelle, TDateTime debut, TDateTime fin) {
  // Worked out before the creation starts. The number of places uses the duration per day already
  // in the new record, because the caller supplies none.
  const std::int32_t jours = JoursOuvresEntre(debut, fin);
  return Unite().Creer([&](void* a) {
    S& s = *static_cast<S*>(a);
    s.Libelle = libelle;
    s.DateDebut = Jour(debut);
    s.DateFin = Jour(fin);
    s.JoursDansSession = jours;
    s.PlacesDansSession = Places(jours, s.DureeParJour);
  });
}

bool CreerSessionConseilSurModele(const TSessionConseil& modele, std::string_view libelle,
                                  TDateTime debut, TDateTime fin) {
  const std::int32_t jours = JoursOuvresEntre(debut, fin);
  return Unite().Creer([&](void* a) {
    S& s = *static_cast<S*>(a);
    // Copying the model overwrites the whole record, including its position and identifier. These
    // two belong to the new record, so they are set aside and put back; keeping the model's would
    // make two sessions share them.
    const std::int32_t position = s.Position;
    const std::uint32_t ident = s.Ident;
    s = modele;
    s.Position = position;
    s.Ident = ident;
    s.Libelle = libelle;
    s.DateDebut = Jour(debut);
    s.DateFin = Jour(fin);
    s.JoursDansSession = jours;
    // The duration per day now comes from the model, so the places must be computed after the
    // copy. The model's own day and place counts belong to its own dates and are replaced.
    s.PlacesDansSession = Places(jours, s.DureeParJour);
  });
}

std::int32_t PlacesParHeureGrille() {
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  // A day of 40 places over 10 hours gives 4 per hour; the division drops any remainder. Without
  // an hour count, the stored places per hour serve instead. The floor of 1 protects callers from
  // a session with no places.
  return std::max<std::int32_t>(
      base.HeuresParJour > 0 ? base.PlacesParJour / base.HeuresParJour : base.PlacesParHeure, 1);
}

std::int32_t JoursOuvresEntre(TDateTime premiere, TDateTime derniere) {
  return JoursOuvresDeBase(NetBase::BaseCourante, premiere, derniere);
}

TDateTime DateDuJourDeSession(const TSessionConseil& session, std::int32_t rang) {
  // The first day itself may be a day the base does not work: the rank
  // counts worked days from it.
  const auto& jours = WinPreference::InfosBaseCourante().JoursOuvres;
  TDateTime d = Jour(session.DateDebut);
  if (!WinJoursOuvres::EstJourCocheALaDate(jours, d)) d = WinJoursOuvres::AvancerDeJoursOuvres(0, jours, d);
  // Rank 0 is the first worked day of the session, and a negative rank gives that same day.
  return rang <= 0 ? d : WinJoursOuvres::AvancerDeJoursOuvres(rang, jours, d);
}

// A false result does not mean `session` is untouched: when only the dates are refused, the record
// has already been copied into it.
bool CopierSessionConseil(std::uint32_t numero, TSessionConseil& session) {
  // A session whose days are no dates the program handles has no places to
  // give.
  return numero != 0 && Unite().CopierArticle(numero, &session) && DateGeree(session.DateDebut) &&
         DateGeree(session.DateFin);
}

// Gives 0 when the table is not open, so callers can test one value for both cases.
std::uint32_t SessionConseilCourante() { return Unite().Handle() ? Unite().NumeroCourant() : 0; }

void ChangerDatesSessionConseilCourante(TDateTime debut, TDateTime fin, TModeDates mode,
                                        std::vector<std::uint32_t>* imposes) {
  const std::uint32_t session = SessionConseilCourante();
  if (session == 0) return;
  debut = Jour(debut);
  fin = Jour(fin);
  // A copy, because the days of the councils and both shifts must be worked out from the old dates
  // after the table's buffer has moved on or been changed.
  const S ancienne = *Unite().Tampon();
  const std::vector<std::uint32_t> conseils = WinConseilDeClasse::ListeConseilsDeSession(session);
  // 1-2. The placed councils whose day falls outside the new dates.
  for (const std::uint32_t c : conseils) {
    TCours cours{};
    // Skips a council with no course or whose course is not placed. The duration per day is tested
    // as well because it divides the place just below.
    if (!WinConseilDeClasse::CoursDuConseil(c, cours) || !WinCours::EstPlace(cours.Etat) ||
        ancienne.DureeParJour <= 0)
      continue;
    // Places run on from day to day, so the quotient is the day's rank: with 8 places a day, place
    // 19 is on day 2, the third worked day from the session's start.
    const TDateTime jour = DateDuJourDeSession(ancienne, cours.Place / ancienne.DureeParJour);
    if (jour >= debut && jour <= fin) continue;
    // In this mode an imposed council outside the new dates keeps its place and its number is
    // reported to the caller; `imposes` may be null when the caller does not want the list.
    if (mode == TModeDates::GarderImposes && cours.Etat == WinConseilDeClasse::EtatImpose) {
      if (imposes) imposes->push_back(c);
      continue;
    }
    // An imposed council outside the dates is unplaced too: left where it
    // was, it would stand on a day the session no longer has.
    WinConseilDeClasse::LeverImpositionConseil(c);
    WinConseilDeClasse::RetirerConseil(c);
  }
  // 3. The worked days dropped at the start and added at the end.
  WinConseilDeClasse::TDecalagesSession d;
  d.NouvelleDateDebut = debut;
  d.NouvelleDateFin = fin;
  // Both shifts are in worked days, with opposite meanings: a positive start shift means days
  // lost, a positive end shift days gained. The same pair is passed to the councils and to the
  // unavailabilities, so the two move alike.
  d.Debut = JoursAvant(Jour(ancienne.DateDebut), debut);
  d.Fin = JoursApres(Jour(ancienne.DateFin), fin);
  // 4. The councils and the unavailabilities follow.
  AllerALaSessionConseil(session);
  // This runs over the full list, including councils just unplaced, and before the new dates are
  // stored.
  for (const std::uint32_t c : conseils) WinConseilDeClasse::DecalerConseilDansSession(c, d);
  AllerALaSessionConseil(session);
  WinParticipantConseil::TChangementDatesConseil changement;
  changement.NouvelleDateDebut = debut;
  changement.NouvelleDateFin = fin;
  changement.DecalageDebut = d.Debut;
  changement.DecalageFin = d.Fin;
  // Takes no session number, which is why the session is made current just before.
  WinParticipantConseil::AjusterIndisponibilitesAuxDatesDuConseil(changement);
  // 5. The dates, days and places.
  AllerALaSessionConseil(session);
  // The dates must be stored before the counts, since the recomputation reads them back from the
  // record.
  ModifierDatesSessionConseilCourante(debut, fin);
  RecalculerJoursEtPlaces();
}

bool ExisteSessionConseilHorsDates(TDateTime premier, TDateTime dernier) {
  const TVueTable<S> vue = Unite().Vue();
  auto c = vue.Curseur(0);
  // A session counts as outside only if it shares no day with the range: one ending exactly on the
  // first date or starting on the last does not.
  for (bool encore = c.Premier(); encore && c.Valide(); encore = c.Suivant())
    if (c->DateFin < premier || c->DateDebut > dernier) return true;
  return false;
}

bool ExisteSessionConseilAChevalSurDates(TDateTime premier, TDateTime dernier) {
  const TVueTable<S> vue = Unite().Vue();
  auto c = vue.Curseur(0);
  for (bool encore = c.Premier(); encore && c.Valide(); encore = c.Suivant()) {
    const TDateTime d = c->DateDebut, f = c->DateFin;
    // Across the first bound, across the last, or across both (a session
    // covering more than the whole range loses days at both ends too).
    if ((d < premier && f > premier && f < dernier) ||
        (d > premier && d < dernier && f > dernier) || (d < premier && f > dernier))
      return true;
  }
  return false;
}

void AdapterSessionsConseilAuxDates(TDateTime premier, TDateTime dernier) {
  premier = Jour(premier);
  dernier = Jour(dernier);
  std::vector<std::uint32_t> sessions;
  // The numbers are collected before any work, because the loop below deletes and changes records
  // of the very table being walked. Returning false lets the walk go on to the next session.
  Unite().Parcourir(0, [&] {
    sessions.push_back(Unite().NumeroCourant());
    return false;
  });
  TGardePosition garde(Unite());
  for (const std::uint32_t n : sessions) {
    // A number collected earlier may no longer lead to a record, in which case it is passed over.
    if (!AllerALaSessionConseil(n)) continue;
    const S s = *Unite().Tampon();
    if (s.DateFin < premier || s.DateDebut > dernier) {
      SupprimerSessionConseilCourante(true);
      continue;
    }
    // Both ends are cut when the session crosses both bounds.
    const TDateTime debut = std::max(Jour(s.DateDebut), premier);
    // With a range of days 12 to 15, a session from 10 to 17 is cut to 12 to 15, and one from 13
    // to 14 is left untouched because neither end differs.
    const TDateTime fin = std::min(Jour(s.DateFin), dernier);
    if (debut != Jour(s.DateDebut) || fin != Jour(s.DateFin))
      ChangerDatesSessionConseilCourante(debut, fin, TModeDates::ToutRetirer);
  }
}

// Moves each session by a number of calendar days and cuts its end at `dernier`; when `conserver`
// is false, the sessions are deleted instead.
void DecalerSessionsConseil(bool conserver, bool depositionner, std::int32_t jours,
                            TDateTime dernier) {
  std::vector<std::uint32_t> sessions;
  Unite().Parcourir(0, [&] {
    sessions.push_back(Unite().NumeroCourant());
    return false;
  });
  TGardePosition garde(Unite());
  WinConseilDeClasse::TParticipantsTraites traites;
  for (const std::uint32_t n : sessions) {
    if (!AllerALaSessionConseil(n)) continue;
    if (!conserver) {
      SupprimerSessionConseilCourante(true);
      continue;
    }
    const S s = *Unite().Tampon();
    const TDateTime debut = Jour(s.DateDebut) + jours;
    // Only the end is cut. A session from 10 to 17 moved by 7 with a last day of 20 becomes 17 to
    // 20; with a last day of 16 its start, 17, passes its end and it is deleted.
    const TDateTime fin = std::min(Jour(s.DateFin) + jours, Jour(dernier));
    // A one-day session (first day = last day) is kept; only a session left
    // with no day goes.
    if (debut > fin) {
      SupprimerSessionConseilCourante(true);
      continue;
    }
    ModifierDatesSessionConseilCourante(debut, fin);
    RecalculerJoursEtPlaces();
    // Emptied for each session, so that participants handled in one session are not taken as
    // handled in the next.
    traites = {};
    // Read from the record again and not from the copy `s`, which still has the count from before
    // the move. Councils' places count from the session's start, so it is this new total that
    // decides which still fit.
    const std::int32_t places = Unite().Tampon()->PlacesDansSession;
    for (const std::uint32_t c : WinConseilDeClasse::ListeConseilsDeSession(n))
      WinConseilDeClasse::RamenerConseilDansSession(c, places, depositionner, traites);
  }
}

// What `action` returns controls the walk, as in the other walks of this table; the result of the
// walk is passed back unchanged.
bool ParcourirSessionsConseilDePeriode(std::uint32_t periode, const std::function<bool()>& action) {
  return Unite().ParcourirDe(&S::PeriodeSessionConseil, periode, action);
}

bool ParcourirSessionsConseilDePeriodeCourante(const std::function<bool()>& action) {
  // Without an open period table there is no current period, and the function returns false
  // without calling `action`.
  if (!WinPeriodeSessionConseil::Unite().Handle()) return false;
  return ParcourirSessionsConseilDePeriode(WinPeriodeSessionConseil::Unite().NumeroCourant(), action);
}

namespace {

// A text of the current session; "" without one.
std::string TexteCourant(const std::function<std::string(const S&)>& texte) {
  // The test on the number matters as well as the one on the handle: an open table can have no
  // current record, and its buffer would then describe no session.
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return {};
  return texte(*Unite().Tampon());
}

// The member pointer selects the field, so the integer texts below differ only in the member they
// pass.
std::string EntierCourant(std::int32_t S::*champ) {
  return TexteCourant([champ](const S& s) { return std::to_string(s.*champ); });
}

}  // namespace

std::string DateDebutSessionConseilEnTexte() {
  return TexteCourant([](const S& s) { return Date(s.DateDebut); });
}

std::string DateFinSessionConseilEnTexte() {
  return TexteCourant([](const S& s) { return Date(s.DateFin); });
}

std::string LibellePeriodeDeLaSessionConseilCourante() {
  return TexteCourant([](const S& s) {
    return WinPeriodeSessionConseil::LibellePeriodeSessionConseil(s.PeriodeSessionConseil);
  });
}

std::string LibellePremierHoraireSessionConseil() {
  const std::uint32_t session = SessionConseilCourante();
  if (session == 0 || !WinHoraireSession::Unite().Handle()) return {};
  // Looking up the label moves the current record of the time-label table; the guard keeps that
  // table's position for whoever was using it.
  TGardePosition garde(WinHoraireSession::Unite());
  // The first label is the one under the key with both remaining parts at 0; a session without it
  // gives an empty text.
  if (!WinHoraireSession::AllerAHoraireSession(session, 0, 0)) return {};
  return WinHoraireSession::LibelleHoraireSessionCourant();
}

std::string PlaceRelativeAZemSessionConseilEnTexte() { return EntierCourant(&S::PlaceRelativeAZem); }
std::string PlacesParHeureSessionConseilEnTexte() { return EntierCourant(&S::PlacesParHeure); }
std::string DureeParJourSessionConseilEnTexte() { return EntierCourant(&S::DureeParJour); }
std::string JoursDansSessionSessionConseilEnTexte() { return EntierCourant(&S::JoursDansSession); }
std::string PlacesDansSessionSessionConseilEnTexte() { return EntierCourant(&S::PlacesDansSession); }
std::string DureeParDefautSessionConseilEnTexte() { return EntierCourant(&S::DureeParDefaut); }
std::string NbMaxConseilsSessionConseilEnTexte() { return EntierCourant(&S::NbMaxConseils); }

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinSessionConseil

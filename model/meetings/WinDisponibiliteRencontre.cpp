/*
 * Stores which minutes of the day are unavailable in a meeting session, one bit per minute, for
 * the session itself or for a teacher, a parent or a meeting. A record is keyed by session, kind
 * and element, and both indexes are built from those three fields. Editing is done on the current
 * record: a caller first positions the table, then the change goes through Modifier, which writes
 * it back and signals the base as modified. Queries by minute look the record up by key instead,
 * and a missing record means nothing is unavailable. The bit helpers ignore minutes outside 0 to
 * 1439, and the shifting code relies on this.
 */
#include "model/meetings/WinDisponibiliteRencontre.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"

namespace zem::WinDisponibiliteRencontre {

namespace {

using D = TDisponibiliteRencontre;

const Traduction::TTexte Textes[] = {
    {"WinRencontreSessionsRencontre", "Sessions de rencontres"},
    {"WinRencontreProfesseurs", "Professeurs"},
    {"WinRencontreElevesResponsables", "Responsables d'élèves"},
    {"WinRencontreRencontres", "Rencontres"},
};

TDescriptionTable Description() {
  TDescripteur<D> t(NomTable, CodeTable, "DisponibiliteRencontre", "DisponibiliteRencontre",
                    "la disponibiliteRencontre");
  t.MotsCommandes("DISPONIBILITESRENCONTRE", WinTraitement::TGenreMot::Feminin);
  // Deleting a session takes its availability records with it, whatever kind of element they
  // describe.
  t.Reference(&D::SessionRencontre, "NumeroSessionRencontre", WinSessionRencontre::NomTable,
              {.Suppression = TSuppression::Supprimer});
  // The element in the table of its kind; a record goes with it.
  t.ReferenceSelonGenre(&D::Element, "NumeroParticipant", &D::GenreElement,
                        {{GenreSession, WinSessionRencontre::NomTable},
                         {GenreProfesseur, "PROFESSEUR"},
                         {GenreResponsable, "RESPONSABLE"},
                         {GenreRencontre, WinRencontre::NomTable}},
                        {.SansParDefaut = true, .Suppression = TSuppression::Supprimer});
  t.EffetSuppression(&D::Element, UniteTable::EffetUtilisation("PROFESSEUR", BitProfesseur))
      .EffetSuppression(&D::Element, UniteTable::EffetUtilisation("RESPONSABLE", BitResponsable));
  // The minute table takes 1440 / 8 = 180 bytes, from offset 13 to 192, so the three zero bytes
  // start at 193 and bring the record to 196 bytes. Moving or resizing a field changes the stored
  // format.
  t.Disposition(TailleFichier)
      .Champ(&D::Ident, 0)
      .Champ(&D::SessionRencontre, 4)
      .Champ(&D::Element, 8)
      .Champ(&D::GenreElement, 12)
      .Champ(&D::MinutesIndisponibles, 13)
      .Zeros(193, 3);
  // The session comes first so that a walk can fix the session alone and meet its records side by
  // side, while a lookup fills all three segments.
  t.Index(IndexSession, true)
      .Segment(&D::SessionRencontre, Comparai::ComparaisonCardinaux)
      .Segment(&D::GenreElement, Comparai::ComparaisonCaracteres)
      .Segment(&D::Element, Comparai::ComparaisonCardinaux);
  // Same fields with the session last, so that one element's records can be walked across
  // sessions.
  t.Index(IndexElement, false)
      .Segment(&D::GenreElement, Comparai::ComparaisonCaracteres)
      .Segment(&D::Element, Comparai::ComparaisonCardinaux)
      .Segment(&D::SessionRencontre, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "SessionRencontre", &D::SessionRencontre)
      .DecrireTexte(4, "GenreElement", [](const D& d) { return TexteGenreElement(d.GenreElement); })
      .Decrire(5, "Element", &D::Element);
  return std::move(t).Description();
}

// Changes the current record's minutes in its buffer, then writes the record. Without a buffer or
// a current record it answers false before the change runs, and the base is signalled as modified
// only once the write has succeeded.
bool Modifier(const std::function<void(TMinutesJour&)>& changer) {
  D* d = Unite().Tampon();
  if (!d || Unite().NumeroCourant() == 0) return false;
  changer(d->MinutesIndisponibles);
  if (!Xi::Modifier(Unite().Handle())) return false;
  UniteTable::SignalerBaseModifiee();
  return true;
}

// Reads one bit of the record with exactly this key. For the session's own closed minutes the
// element is the session number itself, with the kind GenreSession.
bool MinuteDe(std::uint32_t session, std::uint8_t genre, std::uint32_t element,
              std::int32_t minute) {
  const std::vector<std::uint32_t> n = Unite().NumerosDeLaCle(
      IndexSession,
      [&](D& d) {
        d.SessionRencontre = session;
        d.GenreElement = genre;
        d.Element = element;
      },
      [&](const D& d) {
        return d.SessionRencontre == session && d.GenreElement == genre && d.Element == element;
      });
  if (n.empty()) return false;
  const D* d = Unite().Vue().Si(n.front());
  return d && MinuteIndisponible(d->MinutesIndisponibles, minute);
}

}  // namespace

TTableDe<TDisponibiliteRencontre>& Unite() {
  static TTableDe<TDisponibiliteRencontre> unite(Description());
  return unite;
}

// Minute m is bit m % 8 of byte m / 8, lowest bit first: minute 485 (08:05) is bit 5 of byte 60.
// Outside the day the answer is false.
bool MinuteIndisponible(const TMinutesJour& minutes, std::int32_t minute) {
  if (minute < 0 || minute >= 1440) return false;
  return (minutes[static_cast<std::size_t>(minute / 8)] >> (minute % 8)) & 1;
}

void AjouterMinute(TMinutesJour& minutes, std::int32_t minute) {
  if (minute < 0 || minute >= 1440) return;
  minutes[static_cast<std::size_t>(minute / 8)] |= static_cast<std::uint8_t>(1u << (minute % 8));
}

void RetirerMinute(TMinutesJour& minutes, std::int32_t minute) {
  if (minute < 0 || minute >= 1440) return;
  minutes[static_cast<std::size_t>(minute / 8)] &= static_cast<std::uint8_t>(~(1u << (minute % 8)));
}

bool AucuneMinuteIndisponible(const TMinutesJour& minutes) {
  return std::all_of(minutes.begin(), minutes.end(), [](std::uint8_t o) { return o == 0; });
}

// The default teacher is refused even though it has a number, so no availability can be created
// for it.
bool ExisteElementRencontre(std::uint8_t genre, std::uint32_t numero) {
  switch (genre) {
    case GenreSession:
      return WinSessionRencontre::ExisteSessionRencontre(numero);
    case GenreProfesseur:
      return numero != WinProfesseur::NumeroProfesseurParDefaut() &&
             WinProfesseur::ExisteProfesseur(numero);
    case GenreResponsable:
      return WinResponsable::ExisteResponsable(numero);
    case GenreRencontre:
      return WinRencontre::ExisteRencontre(numero);
    default:
      return false;
  }
}

std::string TexteGenreElement(std::uint8_t genre) {
  switch (genre) {
    case GenreSession:
      return "Session Rencontre";
    case GenreProfesseur:
      return "Professeur";
    case GenreResponsable:
      return "Responsable élève";
    case GenreRencontre:
      return "Rencontre";
    default:
      return "Aucun";
  }
}

bool CreerDisponibiliteRencontre(std::uint32_t session, std::uint32_t element, std::uint8_t genre,
                                 const TMinutesJour& minutes) {
  if (!WinSessionRencontre::ExisteSessionRencontre(session) ||
      !ExisteElementRencontre(genre, element))
    return false;
  return Unite().Creer([&](void* a) {
    D& d = *static_cast<D*>(a);
    d.SessionRencontre = session;
    d.Element = element;
    d.GenreElement = genre;
    d.MinutesIndisponibles = minutes;
  });
}

// Makes the record current, which AjouterMinuteIndisponible and RetirerMinuteIndisponible need
// beforehand since they take no key.
bool AllerALaDisponibiliteRencontre(std::uint32_t session, std::uint8_t genre,
                                    std::uint32_t element) {
  return Unite().AllerALaCle(IndexSession, [&](D& d) {
    d.SessionRencontre = session;
    d.GenreElement = genre;
    d.Element = element;
  });
}

bool AjouterMinuteIndisponible(std::int32_t minute) {
  return Modifier([minute](TMinutesJour& m) { AjouterMinute(m, minute); });
}

// A record whose last unavailable minute is removed is deleted, so after a success the caller
// cannot count on the record still existing. The answer is then that of the deletion.
bool RetirerMinuteIndisponible(std::int32_t minute) {
  if (!Modifier([minute](TMinutesJour& m) { RetirerMinute(m, minute); })) return false;
  if (AucuneMinuteIndisponible(Unite().Tampon()->MinutesIndisponibles))
    return SupprimerDisponibiliteRencontreCourante(false);
  return true;
}

// Counts minutes closed by the session, the element or both, each once. For a session from 480
// lasting 60, closed 480 to 489, and a teacher unavailable 485 to 494, the result is 15. Kinds
// other than teacher and parent give 0.
std::uint32_t NombreDeMinutesIndisponiblesDansLaSession(std::uint8_t genre, std::uint32_t element,
                                                        std::uint32_t session) {
  if (genre != GenreProfesseur && genre != GenreResponsable) return 0;
  TSessionRencontre s{};
  if (!WinSessionRencontre::Unite().CopierArticle(session, &s)) return 0;
  std::uint32_t n = 0;
  for (std::int32_t m = s.DebutSession; m < s.DebutSession + s.Duree; ++m)
    if (MinuteDe(session, GenreSession, session, m) || MinuteDe(session, genre, element, m)) ++n;
  return n;
}

// The two bits are independent and may both be set, giving 0x60000000. A non-zero element2
// replaces element in the lookup; it is not tested in addition to it.
std::uint32_t RaisonsIndisponibiliteALaMinute(std::uint8_t genre, std::uint32_t element,
                                              std::uint32_t element2, std::uint32_t session,
                                              std::int32_t minute) {
  if (genre < GenreSession || genre > GenreResponsable) return 0;
  std::uint32_t raisons = 0;
  if (MinuteDe(session, GenreSession, session, minute)) raisons |= 0x40000000u;
  if (genre != GenreSession && MinuteDe(session, genre, element2 != 0 ? element2 : element, minute))
    raisons |= 0x20000000u;
  return raisons;
}

// Clears the minutes outside the session's hours in every record of the session. A duree of -1
// takes the stored duration; another value is used in its place, with the stored start. With start
// 480 and duree 60, minutes 480 to 539 are kept.
void RestreindreDisponibilitesAuxHeuresDeSession(std::uint32_t session, std::int32_t duree) {
  TSessionRencontre s{};
  if (!WinSessionRencontre::Unite().CopierArticle(session, &s)) return;
  if (duree == -1) duree = s.Duree;
  const std::int32_t debut = s.DebutSession, fin = s.DebutSession + duree;
  ParcourirDisponibilitesRencontreDeLaSession(session, [&] {
    Modifier([&](TMinutesJour& m) {
      for (std::int32_t minute = 0; minute < 1440; ++minute)
        if (minute < debut || minute >= fin) RetirerMinute(m, minute);
    });
    // False lets the walk go on to the next record. The minutes belong to no index segment, so
    // rewriting them does not move the record within the walk.
    return false;
  });
}

// Moves the session's own closed minutes along with its start; the records of teachers, parents
// and meetings are left alone. The old start is read from the stored session, so this must run
// before the new one is saved.
void DecalerIndisponibilitesDeLaSession(std::uint32_t session, std::int32_t nouveauDebut) {
  TSessionRencontre s{};
  if (!WinSessionRencontre::Unite().CopierArticle(session, &s)) return;
  if (!Unite().Handle()) return;
  TGardePosition garde(Unite());
  if (!AllerALaDisponibiliteRencontre(session, GenreSession, session)) return;
  const std::int32_t decalage = nouveauDebut - s.DebutSession;
  Modifier([&](TMinutesJour& m) {
    // A separate table is filled because shifting in place would overwrite bits still to be read.
    // Moving the start from 480 to 490 turns minute 485 into 495; minutes outside the old hours,
    // or pushed out of the day, are dropped.
    TMinutesJour nouvelles{};
    for (std::int32_t minute = s.DebutSession; minute < s.DebutSession + s.Duree; ++minute)
      if (MinuteIndisponible(m, minute)) AjouterMinute(nouvelles, minute + decalage);
    m = nouvelles;
  });
}

// Only the leading segment is set and tested, so the session's records of all kinds are visited.
bool ParcourirDisponibilitesRencontreDeLaSession(std::uint32_t session,
                                                 const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexSession, [&](D& d) { d.SessionRencontre = session; },
      [&](const D& d) { return d.SessionRencontre == session; }, action);
}

bool ParcourirDisponibilitesRencontreDeLElement(std::uint8_t genre, std::uint32_t element,
                                                const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexElement,
      [&](D& d) {
        d.GenreElement = genre;
        d.Element = element;
      },
      [&](const D& d) { return d.GenreElement == genre && d.Element == element; }, action);
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinDisponibiliteRencontre

/*
 * Stores the places where a participant is unavailable in a session, as ranges whose two bounds
 * are both included. Additions and removals go through PlagesDePlaces, which gets from TablePlages
 * the functions to list, delete and create ranges. VerifierAutres checks and repairs one record,
 * PlacerPourFusion carries one over from another base, and
 * DecalerIndisponibilitesParticipantsDansJournee rebuilds the ranges when the day's frame changes.
 * Initialiser also installs the functions through which WinParticipantConseil reaches this table,
 * and Finaliser removes them.
 */
#include "model/councils/WinIndisponibiliteParticipantConseil.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "model/councils/WinSessionConseil.h"
#include "framework/Garde.h"
#include "model/WinTraitement.h"
#include "model/relations/WinMultiBases.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinIndisponibiliteParticipantConseil {

namespace {

using I = TIndisponibiliteParticipantConseil;
using PlagesDePlaces::TPlage;

std::string NomGenre(const I& i) {
  std::string texte;
  WinParticipantConseil::NomGenreParticipantConseil(i.GenreParticipant, texte);
  return texte;
}

// Returns a copy of the participant's ranges, so callers can delete or change records while
// looping over it. IndexSession ends with PlaceFin, so the ranges come in order of their last
// place. A table without a handle gives an empty list.
std::vector<TPlage> Plages(std::uint32_t session, std::uint8_t genre, std::uint32_t participant) {
  std::vector<TPlage> plages;
  if (!Unite().Handle()) return plages;
  const TVueTable<I> vue = Unite().Vue();
  for (const std::uint32_t n : Unite().NumerosDeLaCle(
           IndexSession,
           [&](I& i) {
             i.SessionConseil = session;
             i.GenreParticipant = genre;
             i.ParticipantConseil = participant;
           },
           [&](const I& i) {
             return i.SessionConseil == session && i.GenreParticipant == genre &&
                    i.ParticipantConseil == participant;
           }))
    plages.push_back({n, vue[n].PlaceDebut, vue[n].PlaceFin});
  return plages;
}

// The arguments are captured by value because the functions outlive this call. The first one reads
// the table again at each call and so sees the changes already made. There is no function to
// modify a range: one that changes is deleted and created again, under another record.
PlagesDePlaces::TTablePlages TablePlages(std::uint32_t session, std::uint8_t genre,
                                         std::uint32_t participant) {
  return {[=] { return Plages(session, genre, participant); },
          [](std::uint32_t n) { SupprimerIndisponibiliteParticipant(n, true); },
          [=](std::uint64_t d, std::uint64_t f) {
            CreerIndisponibiliteParticipant(session, static_cast<std::uint32_t>(d),
                                            static_cast<std::uint32_t>(f), genre, participant);
          }};
}

// Answers -1 when the session cannot be read, which the callers tell apart from a session of 0
// places; a negative count is brought up to 0.
std::int32_t PlacesDeSession(std::uint32_t session) {
  TSessionConseil s{};
  return WinSessionConseil::CopierSessionConseil(session, s) ? std::max(s.PlacesDansSession, 0) : -1;
}

bool VerifierAutres(bool corriger, bool signaler) {
  // Each check below may delete the record or move the position. The number is therefore kept, and
  // after each check the record is looked up again before its buffer is used; if it is gone, the
  // verification ends with false.
  const std::uint32_t numero = Unite().NumeroCourant();
  const bool session = Unite().VerifierReferenceCourante(&I::SessionConseil, corriger, signaler);
  if (!ExisteIndisponibiliteParticipant(numero) || !AllerAIndisponibiliteParticipant(numero))
    return false;
  // The genres 0 to 4 match the five tables listed in Description(). This check precedes the one
  // on ParticipantConseil because the genre decides which table that number refers to. No
  // correcting function is given.
  const bool genre = Unite().VerifierRegle(
      "GenreParticipant incorrect pour la indisponibiliteParticipantConseil ", {0},
      [] { return Unite().Tampon()->GenreParticipant < 5; }, nullptr, corriger, signaler);
  if (!ExisteIndisponibiliteParticipant(numero) || !AllerAIndisponibiliteParticipant(numero))
    return false;
  bool ok = session && genre;
  // The call stands before "&& ok" so that it runs even when an earlier check has failed; the two
  // rules below are written the same way.
  ok = Unite().VerifierReferenceCourante(&I::ParticipantConseil, corriger, signaler) && ok;
  if (!ExisteIndisponibiliteParticipant(numero) || !AllerAIndisponibiliteParticipant(numero))
    return false;
  ok = Unite().VerifierRegle(
           "Débordement de session dans indisponibiliteParticipantConseil ", {0},
           [] {
             const I& i = *Unite().Tampon();
             const std::int32_t places = PlacesDeSession(i.SessionConseil);
             // A session that cannot be read gives no limit to compare with, so the range passes;
             // the reference itself was checked above.
             if (places < 0) return true;
             return i.PlaceDebut <= i.PlaceFin && i.PlaceFin < static_cast<std::uint32_t>(places);
           },
           [] {
             I& i = *Unite().Tampon();
             const std::int32_t places = PlacesDeSession(i.SessionConseil);
             if (places <= 0 || i.PlaceDebut > i.PlaceFin) return;
             // With 100 places, numbered 0 to 99, a range 100 to 120 lies wholly outside and is
             // deleted, while 90 to 120 is cut to 90 to 99. The return is needed because the
             // buffer no longer stands for this record after the deletion.
             if (i.PlaceDebut >= static_cast<std::uint32_t>(places)) {
               SupprimerIndisponibiliteParticipantCourante(true);
               return;
             }
             i.PlaceFin = static_cast<std::uint32_t>(places) - 1;
             Xi::Modifier(Unite().Handle());
           },
           corriger, signaler) &&
       ok;
  if (!ExisteIndisponibiliteParticipant(numero) || !AllerAIndisponibiliteParticipant(numero))
    return false;
  // The overlapping ranges of the same participant joined into this one.
  const I courante = *Unite().Tampon();
  std::uint64_t d = courante.PlaceDebut, e = courante.PlaceFin;
  std::vector<std::uint32_t> doublons;
  const auto chercher = [&] {
    // The list and both bounds are shared with the correction below, so they start afresh and a
    // repeated search does not build on the previous one.
    doublons.clear();
    d = courante.PlaceDebut;
    e = courante.PlaceFin;
    const std::vector<TPlage> plages =
        Plages(courante.SessionConseil, courante.GenreParticipant, courante.ParticipantConseil);
    // Each range absorbed may bring the widened one into contact with a range already passed over,
    // so the list is read again from its start. From 20 to 30, with 5 to 12 and 10 to 22 in the
    // list, the first pass skips 5 to 12 and takes 10 to 22; the second, now from 10 to 30, takes
    // 5 to 12, giving 5 to 30.
    for (bool trouve = true; trouve;) {
      trouve = false;
      for (const TPlage& p : plages) {
        if (p.Numero == numero ||
            std::find(doublons.begin(), doublons.end(), p.Numero) != doublons.end())
          continue;
        // Only ranges that share a place are joined: beside 20 to 30, a range starting at 31 is
        // left alone.
        if (p.Fin < d || p.Debut > e) continue;
        d = std::min(d, p.Debut);
        e = std::max(e, p.Fin);
        doublons.push_back(p.Numero);
        trouve = true;
        break;
      }
    }
    return doublons.empty();
  };
  return Unite().VerifierRegle(
             "Il existe des doublons pour la disponibilite de participant de session conseil", {0},
             chercher,
             [&] {
               // This record is widened first, then those it absorbed are deleted. IndexSession is
               // not unique, so they can coexist meanwhile. The position is put back on this
               // record at the end.
               Unite().AppliquerA(numero, [&] {
                 return ModifierPlacesIndisponibiliteParticipantCourante(
                     static_cast<std::uint32_t>(d), static_cast<std::uint32_t>(e));
               });
               for (const std::uint32_t n : doublons) SupprimerIndisponibiliteParticipant(n, true);
               AllerAIndisponibiliteParticipant(numero);
             },
             corriger, signaler) &&
         ok;
}

// Merge: the places carried over through the dates of the source's session.
std::uint32_t PlacerPourFusion(std::uint32_t numeroSource, const TContexteFusion& contexte) {
  TSessionConseil s{};
  I source{};
  {
    // BaseCourante is the source base for this block only, so both copies are read there; the
    // insertion further down is made outside it.
    TGarde<std::int32_t> base(NetBase::BaseCourante, contexte.BaseSource);
    if (!Unite().CopierArticle(numeroSource, &source) ||
        !WinSessionConseil::CopierSessionConseil(source.SessionConseil, s))
      return 0;
  }
  if (s.DureeParJour <= 0) return 0;
  // The conversion changes both bounds in place and takes them signed, hence these local copies.
  auto debut = static_cast<std::int32_t>(source.PlaceDebut);
  auto fin = static_cast<std::int32_t>(source.PlaceFin);
  if (!WinMultiBases::ConvertirPlacesDeSession(contexte.BaseSource, contexte.BaseCible,
                                               s.DureeParJour, s.DateDebut, debut, fin))
    return 0;
  // Only the two places are written: the session, genre and participant must already be in the
  // buffer for the target base. An answer of 0 means that nothing was inserted.
  I& cible = *Unite().Tampon();
  cible.PlaceDebut = static_cast<std::uint32_t>(debut);
  cible.PlaceFin = static_cast<std::uint32_t>(fin);
  return InsererIndisponibiliteParticipantCourante() ? Unite().NumeroCourant() : 0;
}

TDescriptionTable Description() {
  TDescripteur<I> t(NomTable, CodeTable, "IndisponibiliteParticipantConseil",
                    "IndisponibiliteParticipantConseil", "la indisponibiliteParticipantConseil");
  // One modifier stands for both bounds: it is declared on PlaceDebut, but
  // ModifierPlacesIndisponibiliteParticipantCourante writes PlaceFin under it too.
  t.Modificateur(ChampPlaces, &I::PlaceDebut, TOptionsModificateur{.Mot = "PLACES"});
  t.MotsCommandes("INDISPONIBILITESPARTICIPANTCONSEIL", WinTraitement::TGenreMot::Feminin);
  t.Reference(&I::SessionConseil, "NumeroSession", WinSessionConseil::NomTable,
              {.NonVerifiee = true, .Suppression = TSuppression::SupprimerForce});
  // The position in this list is the stored genre, ELEVECONSEIL being 2 for example. Reordering it
  // would make existing records point into other tables.
  t.ReferenceSelonGenre(&I::ParticipantConseil, "NumeroParticipant", &I::GenreParticipant,
                        {"PROFESSEUR", "PRESIDENTCONSEIL", "ELEVECONSEIL", "PARENTDELEVECONSEIL",
                         "AUTREPARTICIPANTCONSEIL"},
                        {.NonVerifiee = true, .Suppression = TSuppression::SupprimerForce});
  // The genre takes one byte at 16; the three zero bytes after it bring ParticipantConseil to
  // offset 20.
  t.Disposition(TailleFichier)
      .Champ(&I::Ident, 0)
      .Champ(&I::SessionConseil, 4)
      .Champ(&I::PlaceDebut, 8)
      .Champ(&I::PlaceFin, 12)
      .Champ(&I::GenreParticipant, 16)
      .Zeros(17, 3)
      .Champ(&I::ParticipantConseil, 20);
  // These 16-byte records hold no genre, so it is set to 0, which makes their participant a number
  // in PROFESSEUR.
  t.DispositionAncienFormat(16, AvantVersion(8, 5))
      .Correspondance(&I::SessionConseil, 0, TCopieAbsente::Refuser)
      .Constante(&I::GenreParticipant, 0)
      .Correspondance(&I::ParticipantConseil, 4, TCopieAbsente::Refuser)
      .Champ(&I::PlaceDebut, 8)
      .Champ(&I::PlaceFin, 12);
  // The genre now sits at 4, which moves the participant and both places four bytes further than
  // in the 16-byte format.
  t.DispositionAncienFormat(20, AvantVersion(10))
      .Correspondance(&I::SessionConseil, 0, TCopieAbsente::Refuser)
      .Champ(&I::GenreParticipant, 4)
      .Correspondance(&I::ParticipantConseil, 8, TCopieAbsente::Refuser)
      .Champ(&I::PlaceDebut, 12)
      .Champ(&I::PlaceFin, 16);
  // The order of the segments serves searches on the session alone, on session and genre, and on
  // session, genre and participant. Each fills in a leading part of the key, so moving a segment
  // would break them.
  t.Index(IndexSession, false)
      .Segment(&I::SessionConseil, Comparai::ComparaisonCardinaux)
      .Segment(&I::GenreParticipant, Comparai::ComparaisonCaracteres)
      .Segment(&I::ParticipantConseil, Comparai::ComparaisonCardinaux)
      .Segment(&I::PlaceFin, Comparai::ComparaisonCardinaux);
  // Serves the walk over a participant's ranges in all sessions, which IndexSession cannot do
  // because its key begins with the session.
  t.Index(IndexParticipant, false)
      .Segment(&I::GenreParticipant, Comparai::ComparaisonCaracteres)
      .Segment(&I::ParticipantConseil, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "SessionConseil", &I::SessionConseil)
      .DecrireVide(4)
      .DecrireTexte(5, "PlaceDebut", [](const I& i) { return std::to_string(i.PlaceDebut); })
      .DecrireTexte(6, "PlaceFin", [](const I& i) { return std::to_string(i.PlaceFin); })
      .DecrireTexte(7, "GenreParticipant", &NomGenre)
      .Decrire(8, "ParticipantConseil", &I::ParticipantConseil);
  t.D.ChampsIdentification = {0};
  t.D.VerifierAutres = &VerifierAutres;
  t.D.PlacerPourFusion = &PlacerPourFusion;
  return std::move(t).Description();
}

// The adjustments to new dates or hours of a session reach the
// participants through these.
void InstallerAjustements() {
  WinParticipantConseil::Indisponibilites.Participants = [](std::uint32_t session,
                                                             std::uint8_t genre) {
    // A participant has one record per range, so the set is what keeps each number from appearing
    // several times.
    std::set<std::uint32_t> participants;
    const TVueTable<I> vue = Unite().Vue();
    for (const std::uint32_t n : Unite().NumerosDeLaCle(
             IndexSession,
             [&](I& i) {
               i.SessionConseil = session;
               i.GenreParticipant = genre;
             },
             [&](const I& i) { return i.SessionConseil == session && i.GenreParticipant == genre; }))
      participants.insert(vue[n].ParticipantConseil);
    return std::vector<std::uint32_t>(participants.begin(), participants.end());
  };
  WinParticipantConseil::Indisponibilites.Retirer =
      [](std::uint32_t session, std::uint8_t genre, std::uint32_t participant, std::int32_t debut,
         std::int32_t fin) {
        // The bounds arrive signed and are tested before the cast, which would turn -3 into a huge
        // place. A range -3 to 5 removes 0 to 5, while -5 to -1 removes nothing.
        if (fin < 0 || fin < debut) return;
        RetirerIndisponibiliteParticipant(session, genre, participant,
                                          static_cast<std::uint32_t>(std::max(debut, 0)),
                                          static_cast<std::uint32_t>(fin));
      };
  WinParticipantConseil::Indisponibilites.Modifier =
      [](std::uint32_t session, std::uint8_t genre, std::uint32_t participant,
         const std::function<void(std::int32_t& debut, std::int32_t& fin)>& changer) {
        // The loop runs over the copy made by Plages, so the changes do not disturb it. The
        // function received edits both bounds in place and must leave them at 0 or above, since
        // they are cast back to unsigned.
        for (const TPlage& p : Plages(session, genre, participant)) {
          auto d = static_cast<std::int32_t>(p.Debut), f = static_cast<std::int32_t>(p.Fin);
          changer(d, f);
          Unite().AppliquerA(p.Numero, [&] {
            return ModifierPlacesIndisponibiliteParticipantCourante(static_cast<std::uint32_t>(d),
                                                                    static_cast<std::uint32_t>(f));
          });
        }
      };
}

}  // namespace

TTableDe<TIndisponibiliteParticipantConseil>& Unite() {
  static TTableDe<TIndisponibiliteParticipantConseil> unite(Description());
  return unite;
}

// Checks that the session and the participant exist, but stores the bounds as given: the caller
// supplies an ordered range. To add places next to existing ranges,
// AjouterIndisponibiliteParticipant is the way in.
bool CreerIndisponibiliteParticipant(std::uint32_t session, std::uint32_t debut, std::uint32_t fin,
                                     std::uint8_t genre, std::uint32_t participant) {
  if (!WinSessionConseil::ExisteSessionConseil(session) ||
      !WinParticipantConseil::ExisteParticipantConseil(genre, participant)) {
    WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
    return false;
  }
  return Unite().Creer([&](void* a) {
    I& i = *static_cast<I*>(a);
    i.SessionConseil = session;
    i.PlaceDebut = debut;
    i.PlaceFin = fin;
    i.GenreParticipant = genre;
    i.ParticipantConseil = participant;
  });
}

void AjouterIndisponibiliteParticipant(std::uint32_t session, std::uint8_t genre,
                                       std::uint32_t participant, std::uint32_t debut,
                                       std::uint32_t fin) {
  PlagesDePlaces::Ajouter(TablePlages(session, genre, participant), debut, fin);
}

void RetirerIndisponibiliteParticipant(std::uint32_t session, std::uint8_t genre,
                                       std::uint32_t participant, std::uint32_t debut,
                                       std::uint32_t fin) {
  PlagesDePlaces::Retirer(TablePlages(session, genre, participant), debut, fin);
}

void AjouterRectangleIndisponibiliteParticipant(std::uint32_t session, std::uint8_t genre,
                                                std::uint32_t participant,
                                                const PlagesDePlaces::TRectangle& rectangle,
                                                std::uint32_t placesParJour) {
  // One set of functions serves the whole rectangle: since its listing reads the table at each
  // call, each piece is added with the preceding ones taken into account.
  const PlagesDePlaces::TTablePlages t = TablePlages(session, genre, participant);
  PlagesDePlaces::PourLeRectangle(rectangle, placesParJour, [&](std::uint64_t d, std::uint64_t f) {
    PlagesDePlaces::Ajouter(t, d, f);
  });
}

void RetirerRectangleIndisponibiliteParticipant(std::uint32_t session, std::uint8_t genre,
                                                std::uint32_t participant,
                                                const PlagesDePlaces::TRectangle& rectangle,
                                                std::uint32_t placesParJour) {
  const PlagesDePlaces::TTablePlages t = TablePlages(session, genre, participant);
  PlagesDePlaces::PourLeRectangle(rectangle, placesParJour, [&](std::uint64_t d, std::uint64_t f) {
    PlagesDePlaces::Retirer(t, d, f);
  });
}

// Both bounds change in a single modification, so the record is not stored with one new bound and
// one old.
bool ModifierPlacesIndisponibiliteParticipantCourante(std::uint32_t debut, std::uint32_t fin) {
  return Unite().ModifierCourant(ChampPlaces, {}, [&](void* a) {
    I& i = *static_cast<I*>(a);
    i.PlaceDebut = debut;
    i.PlaceFin = fin;
  });
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> PlagesDuParticipant(
    std::uint32_t session, std::uint8_t genre, std::uint32_t participant) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> r;
  for (const TPlage& p : Plages(session, genre, participant))
    r.emplace_back(static_cast<std::uint32_t>(p.Debut), static_cast<std::uint32_t>(p.Fin));
  return r;
}

bool ParcourirIndisponibilitesDeSession(std::uint32_t session,
                                        const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexSession, [&](I& i) { i.SessionConseil = session; },
      [&](const I& i) { return i.SessionConseil == session; }, action);
}

// Unlike Plages, which returns a list, this hands the records to the action one by one, and an
// action that answers true ends the walk.
bool ParcourirIndisponibilitesDuParticipantDansSession(std::uint8_t genre,
                                                       std::uint32_t participant,
                                                       std::uint32_t session,
                                                       const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexSession,
      [&](I& i) {
        i.SessionConseil = session;
        i.GenreParticipant = genre;
        i.ParticipantConseil = participant;
      },
      [&](const I& i) {
        return i.SessionConseil == session && i.GenreParticipant == genre &&
               i.ParticipantConseil == participant;
      },
      action);
}

bool ParcourirIndisponibilitesDuParticipant(std::uint8_t genre, std::uint32_t participant,
                                            const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexParticipant,
      [&](I& i) {
        i.GenreParticipant = genre;
        i.ParticipantConseil = participant;
      },
      [&](const I& i) { return i.GenreParticipant == genre && i.ParticipantConseil == participant; },
      action);
}

void DecalerIndisponibilitesParticipantsDansJournee(std::uint32_t session, std::int32_t duree,
                                                    std::int32_t jours,
                                                    std::int32_t decalageDebut,
                                                    std::int32_t nouvelleDuree) {
  // duree divides the places below and the other two set the size of the new frame, so none may be
  // 0 or negative.
  if (!Unite().Handle() || duree <= 0 || jours <= 0 || nouvelleDuree <= 0) return;
  if (decalageDebut == 0 && nouvelleDuree == duree) return;
  // Each participant's ranges of the session, read before any is changed.
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::pair<std::uint32_t, std::uint32_t>>>
      parParticipant;
  {
    // The view exists only within this block and is gone before the records are deleted and
    // created.
    const TVueTable<I> vue = Unite().Vue();
    for (const std::uint32_t n : Unite().NumerosDeLaCle(
             IndexSession, [&](I& i) { i.SessionConseil = session; },
             [&](const I& i) { return i.SessionConseil == session; }))
      parParticipant[{vue[n].GenreParticipant, vue[n].ParticipantConseil}].emplace_back(
          vue[n].PlaceDebut, vue[n].PlaceFin);
  }
  // 64-bit values keep the products from overflowing and let the offset within the day go
  // negative.
  const std::int64_t d = duree, dn = nouvelleDuree, a = decalageDebut;
  const std::int64_t places = d * jours;
  for (const auto& [qui, plages] : parParticipant) {
    // The places kept, at their clock time in the new frame.
    std::vector<bool> indisponible(static_cast<std::size_t>(dn * jours), false);
    for (const auto& [debut, fin] : plages)
      for (std::int64_t p = debut; p <= static_cast<std::int64_t>(fin) && p < places; ++p) {
        // p % d is the place within its day and p / d the day. With duree 8, decalageDebut 2 and
        // nouvelleDuree 5, the range 6 to 11 keeps place 6 as 4, loses 7, 8 and 9, which fall
        // outside the new day, and turns 10 and 11 into 5 and 6.
        const std::int64_t o = p % d - a;
        if (o >= 0 && o < dn) indisponible[static_cast<std::size_t>((p / d) * dn + o)] = true;
      }
    // All the old ranges go before any new one is created, as this loop would otherwise delete the
    // new ones too. A participant whose places all fall outside the new day is left without a
    // record.
    for (const TPlage& p : Plages(session, qui.first, qui.second))
      SupprimerIndisponibiliteParticipant(p.Numero, true);
    for (std::size_t p = 0; p < indisponible.size();) {
      if (!indisponible[p]) {
        ++p;
        continue;
      }
      // Extends over consecutive marked places to make one record of them: marks at 4, 5 and 6
      // give the range 4 to 6, even across a change of day. Old ranges that now touch or overlap
      // are joined in this way.
      std::size_t fin = p;
      while (fin + 1 < indisponible.size() && indisponible[fin + 1]) ++fin;
      CreerIndisponibiliteParticipant(session, static_cast<std::uint32_t>(p),
                                      static_cast<std::uint32_t>(fin), qui.first, qui.second);
      p = fin + 1;
    }
  }
}

void Initialiser() {
  Unite().Reinitialiser();
  InstallerAjustements();
}

void Finaliser() {
  Unite().LibererStocks();
  // Empties the three functions set by InstallerAjustements, so that WinParticipantConseil no
  // longer reaches this table once its stocks are released.
  WinParticipantConseil::Indisponibilites = {};
}

}  // namespace zem::WinIndisponibiliteParticipantConseil

/*
 * Copies a council session and the records attached to it to a new first day, and rearranges
 * councils within the days of a session. DupliquerSession makes its checks, creates the session,
 * then copies one kind of record after another, reading each source list into memory before
 * creating from it because both use the same table buffer. Refusals after that go through one
 * lambda that deletes the new session and names the step. If places were kept, the copy can end
 * with PermuterConseilsSession, which handles each day on its own: councils are lifted, placed
 * again through WinCalCn, and all put back if one finds no place.
 */
#include "model/councils/WinDupliquerSession.h"

#include <algorithm>
#include <map>
#include <vector>

#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/Xi.h"

namespace zem::WinDupliquerSession {

namespace {

namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
namespace RCR = WinRelationCoursRessource;

// The keys must match the strings passed to Traduire and abandon below. The %s of the refusal text
// receives the translated name of the step that failed.
const Traduction::TTexte Textes[] = {
    {"WinDupliquerSessionNomUtilise", "Une session de ce nom existe déjà."},
    {"WinDupliquerSessionDateNonOuvree", "La date de début n'est pas un jour ouvré."},
    {"WinDupliquerSessionRefusee",
     "La copie de la session a été abandonnée : %s n'a pas pu être copié(e). "
     "Aucune session n'a été créée."},
    {"WinDupliquerSessionEtapeSession", "la session"},
    {"WinDupliquerSessionEtapeCoursGenants", "un cours gênant"},
    {"WinDupliquerSessionEtapeHoraires", "un horaire"},
    {"WinDupliquerSessionEtapeIndisponibilites", "une indisponibilité"},
    {"WinDupliquerSessionEtapeConseil", "un conseil"},
    {"WinDupliquerSessionEtapeConvocations", "une convocation"},
};

int JourDeLaSemaine(TDateTime d) { return DayOfWeek(d); }

}  // namespace

std::uint32_t DupliquerSession(std::uint32_t source, std::string_view nom, TDateTime debut,
                               TOptionsDuplication options, std::string* erreur) {
  TSessionConseil s{};
  // Answers 0 so that a refusal can be returned in one statement; the caller may pass no string
  // for the reason.
  auto refus = [&](const std::string& texte) {
    if (erreur) *erreur = texte;
    return 0u;
  };
  if (!SC::CopierSessionConseil(source, s)) return refus(Traduction::Traduire("WinDupliquerSessionRefusee"));
  // The guards come before the searches and creations that move these tables, and give the
  // caller's session, course and council back on every return below.
  TGardePosition gardeSession(SC::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeConseil(CC::Unite());
  if (SC::ChercherSessionConseilDeLibelle(nom)) return refus(Traduction::Traduire("WinDupliquerSessionNomUtilise"));
  const auto& jours = WinPreference::InfosBaseCourante().JoursOuvres;
  if (!WinJoursOuvres::EstJourCocheALaDate(jours, debut))
    return refus(Traduction::Traduire("WinDupliquerSessionDateNonOuvree"));
  const bool memeJour = JourDeLaSemaine(debut) == JourDeLaSemaine(SC::DateDuJourDeSession(s, 0));
  // Places and unavailabilities of another weekday mean nothing there.
  const bool garderIndispos = memeJour && !options.SupprimerIndispos;
  const bool depositionner = options.Depositionner || !memeJour;
  // The first day counts as one of the session's days, hence the minus 1. Three days from a
  // Thursday, with Monday to Friday worked, advance by 2 and end on Monday.
  const TDateTime fin = s.JoursDansSession > 1
                            ? WinJoursOuvres::AvancerDeJoursOuvres(s.JoursDansSession - 1, jours, debut)
                            : debut;
  // Stays 0 until the session exists, which tells abandon whether there is anything to delete.
  std::uint32_t n = 0;
  // Any step refused: the new session goes with what it received.
  auto abandon = [&](const char* etape) {
    if (n != 0) SC::SupprimerSessionConseil(n, true);
    return refus(Traduction::TraduireFormat("WinDupliquerSessionRefusee", Traduction::Traduire(etape)));
  };
  if (!SC::CreerSessionConseilSurModele(s, nom, debut, fin))
    return abandon("WinDupliquerSessionEtapeSession");
  n = SC::Unite().NumeroCourant();
  // Courses in the way, with their priority.
  std::vector<std::pair<std::uint32_t, bool>> genants;
  WinCoursGenantSession::ParcourirCoursGenantsDeSession(source, [&] {
    const TCoursGenantSession& g = *WinCoursGenantSession::Unite().Tampon();
    genants.emplace_back(g.Cours, g.EstGenant);
    return false;
  });
  // A pair the new session already has is passed over, since creating it again would be refused
  // and would abandon the whole copy.
  for (const auto& [cours, genant] : genants)
    if (!WinCoursGenantSession::ChercherCoursGenantSession(n, cours) &&
        !WinCoursGenantSession::CreerCoursGenantSession(n, cours, genant))
      return abandon("WinDupliquerSessionEtapeCoursGenants");
  // Hour labels.
  std::vector<THoraireSession> horaires;
  WinHoraireSession::ParcourirHorairesDeSession(source, [&] {
    horaires.push_back(*WinHoraireSession::Unite().Tampon());
    return false;
  });
  for (const THoraireSession& h : horaires) {
    THoraireSession& r = *WinHoraireSession::Unite().Tampon();
    // The buffer is cleared before the fields are set, so nothing of the last record read stays in
    // the new one.
    WinHoraireSession::Unite().Initialiser(&r);
    r.SessionConseil = n;
    r.PlaceDansJour = h.PlaceDansJour;
    r.PositionPlage = h.PositionPlage;
    r.Libelle = h.Libelle;
    if (!WinHoraireSession::InsererHoraireSessionCourant()) return abandon("WinDupliquerSessionEtapeHoraires");
  }
  // Participants' unavailabilities.
  if (garderIndispos) {
    std::vector<TIndisponibiliteParticipantConseil> indispos;
    WinIndisponibiliteParticipantConseil::ParcourirIndisponibilitesDeSession(source, [&] {
      indispos.push_back(*WinIndisponibiliteParticipantConseil::Unite().Tampon());
      return false;
    });
    for (const auto& i : indispos)
      if (!WinIndisponibiliteParticipantConseil::CreerIndisponibiliteParticipant(
              n, i.PlaceDebut, i.PlaceFin, i.GenreParticipant, i.ParticipantConseil))
        return abandon("WinDupliquerSessionEtapeIndisponibilites");
  }
  // The councils.
  TSessionConseil nouvelle{};
  // Read back from the table because the new session may have its own day length and places per
  // hour, to which the durations below are fitted.
  SC::CopierSessionConseil(n, nouvelle);
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(source)) {
    // Taken by value, as is the course below: the loop inserts into these same tables.
    const TConseilDeClasse k = CC::Unite().Vue()[conseil];
    const TCours* origine = WinCours::Unite().Vue().Si(k.Cours);
    if (!origine) continue;
    TCours c = *origine;
    // Scales the length to the new grid. With 4 places per hour before and 2 now, 6 places become
    // 2 * 6 / 4 = 3. A length of 1 gives 0 by integer division and takes the default length
    // instead; the result never exceeds a day.
    std::int32_t duree = s.PlacesParHeure > 0 ? nouvelle.PlacesParHeure * c.Duree / s.PlacesParHeure : c.Duree;
    if (duree == 0) duree = nouvelle.DureeParDefaut;
    duree = std::min(duree, nouvelle.DureeParJour);
    TCours& r = *WinCours::Unite().Tampon();
    // Position belongs to the buffer, so it is saved around the assignment of the whole record,
    // which would overwrite it with the source's.
    const std::int32_t position = r.Position;
    r = c;
    r.Position = position;
    r.Duree = duree;
    if (depositionner) {
      // Place, best place and state are reset together, so that no trace of the old timetable
      // contradicts the unplaced state.
      r.Place = r.MeilleurePlace = CC::PlaceNonPlacee;
      r.MeilleureSemaine = r.Periode;
      r.Etat = WinCours::NonPlace;
    }
    if (!WinCours::InsererCoursCourant()) return abandon("WinDupliquerSessionEtapeConseil");
    // The whole record was copied, identifier included, so the copy is given its own once
    // inserted.
    WinCours::NouvelIdentifiantCoursCourant();
    const std::uint32_t copie = WinCours::Unite().NumeroCourant();
    if (WinCours::Unite().Tampon()->Parente != WinCours::CoursFils) {
      // A course that is not a child is its own father. The copied value still named the source's
      // father, and the new number is known only after the insertion.
      WinCours::Unite().Tampon()->CoursPere = copie;
      Xi::Modifier(WinCours::Unite().Handle());
    }
    std::vector<TRelationCoursRessource> liens;
    // Scans every relation and keeps those of the source course. The list is complete before
    // CreerRelation adds to the same table.
    RCR::Unite().Parcourir(0, [&] {
      if (RCR::Unite().Tampon()->Cours == k.Cours) liens.push_back(*RCR::Unite().Tampon());
      return false;
    });
    for (const TRelationCoursRessource& l : liens) {
      if (!RCR::CreerRelation(copie, l.Ressource, l.GenreRessource, l.DomaineRelation))
        return abandon("WinDupliquerSessionEtapeConseil");
      // CreerRelation does not take this flag, so it is set on the relation just created, still
      // current, and then written.
      RCR::Unite().Tampon()->RessourceObligatoire = l.RessourceObligatoire;
      Xi::Modifier(RCR::Unite().Handle());
    }
    if (!CC::CreerConseil(n, copie)) {
      // The course has no council yet: it goes with the session's.
      WinCours::SupprimerCours(copie, true);
      return abandon("WinDupliquerSessionEtapeConseil");
    }
    const std::uint32_t nouveau = CC::Unite().NumeroCourant();
    if (garderIndispos) {
      std::vector<std::pair<std::uint32_t, std::uint32_t>> plages;
      WinIndisponibiliteConseil::ParcourirIndisponibilitesDuConseil(conseil, [&] {
        const TIndisponibiliteConseil& i = *WinIndisponibiliteConseil::Unite().Tampon();
        plages.emplace_back(i.PlaceDebut, i.PlaceFin);
        return false;
      });
      for (const auto& [a, b] : plages)
        if (!WinIndisponibiliteConseil::CreerIndisponibiliteConseil(nouveau, a, b))
          return abandon("WinDupliquerSessionEtapeIndisponibilites");
    }
    std::vector<std::pair<std::uint8_t, std::uint32_t>> convocations;
    WinConvocationConseil::ParcourirConvocationsDuConseil(conseil, [&] {
      const TConvocationConseil& v = *WinConvocationConseil::Unite().Tampon();
      convocations.emplace_back(v.GenreConvoque, v.RessourceConvoquee);
      return false;
    });
    for (const auto& [genre, participant] : convocations)
      if (!WinConvocationConseil::ChercherConvocation(genre, participant, nouveau) &&
          !WinConvocationConseil::CreerConvocation(nouveau, genre, participant))
        return abandon("WinDupliquerSessionEtapeConvocations");
  }
  UniteTable::SignalerBaseModifiee();
  // Rearranging needs councils that have places, so it is skipped when they were dropped,
  // including when the weekday differs.
  if (options.Permuter && !depositionner) PermuterConseilsSession(n);
  return n;
}

namespace {

// Where a council stood before the day was touched: the limit for its move, and what is put back
// on failure.
struct TEnregistre {
  std::int32_t Place;
  std::uint8_t Etat;
};

// The council moved to the lowest start of the day where none of its places
// is unavailable or busy: below its former place, or anywhere in the day
// (from its end) for the day's first councils. False when it has none.
bool ReplacerConseilAuPlusTot(std::uint32_t cours, bool enFin, std::int32_t debutJour,
                              std::int32_t placesParJour,
                              const std::map<std::uint32_t, TEnregistre>& enregistres) {
  const auto e = enregistres.find(cours);
  if (e == enregistres.end()) return false;
  // Lifted before it is evaluated, otherwise its own places would count as busy.
  WinCalCn::PlacerConseil(cours, WinCours::NonPlace, WinCalCn::AucunePlace, false);
  WinCalCn::EvaluerConseil(cours);
  const std::vector<std::int32_t>& v = *WinCalCn::ValeursPlacesStrictes();
  const std::int32_t duree = std::max(WinCours::Unite().Vue()[cours].Duree, 1);
  // Highest start to try. For a day starting at 20 with 10 places, a council of length 2 going to
  // the end may start at 28 at the latest; another council standing at 24 tries 23 down to 20, so
  // it must move earlier or fail.
  const std::int32_t haut = enFin ? debutJour + placesParJour - duree : e->second.Place - 1;
  std::int32_t c = -1;
  // Goes downwards without stopping, so the last possible start met is the lowest: if 23 and 21
  // are possible, c ends at 21. The bound by the vector's size keeps the index within it.
  for (std::int32_t s = std::min<std::int32_t>(haut, static_cast<std::int32_t>(v.size()) - 1); s >= debutJour; --s)
    if (s >= 0 && v[static_cast<std::size_t>(s)] != WinCalCn::ValeurImpossible) c = s;
  if (c < 0) return false;
  WinCalCn::PlacerConseil(cours, e->second.Etat, c, false);
  return true;
}

}  // namespace

void PermuterConseilsDuJour(std::uint32_t session, std::int32_t rang) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s) || s.DureeParJour <= 0) return;
  // Places run on from day to day: with 10 places per day, the day of rank 2 starts at 20.
  const std::int32_t p = s.DureeParJour, debut = rang * p;
  // The day's structure, without grid: the councils on each place of the
  // day, in course order.
  TZemJourneeSession jour;
  jour.SetNumeroSession(session);
  jour.SetDate(SC::DateDuJourDeSession(s, rang));
  // The loops below index by place within the day, so the structure must agree on its length and
  // first place; if not, the day is left alone.
  if (jour.NombrePlaces() != p || jour.PremierePlace() != debut) return;
  auto liste = [&](std::int32_t q) -> const std::vector<std::uint32_t>& { return *jour.ListeDeLaPlace(q); };
  std::int32_t i = 0;
  while (i < p && liste(i).empty()) ++i;
  if (i == p) return;
  // A copy, because RetirerConseil changes the very lists that liste refers to.
  const std::vector<std::uint32_t> premiers = liste(i);
  // Removed from the structure so that a first council lasting several places is not met again as
  // the next one.
  for (const std::uint32_t x : premiers) jour.RetirerConseil(x);
  std::int32_t suivante = i + 1;
  while (suivante < p && liste(suivante).empty()) ++suivante;
  // With no other council after the first ones there is nothing to bring forward, and nothing has
  // been moved yet.
  if (suivante == p) return;
  // The lists as they are before any council moves.
  std::vector<std::vector<std::uint32_t>> places;
  for (std::int32_t q = 0; q < p; ++q) places.push_back(liste(q));
  WinCalCn::TContexteConseils contexte(session);
  WinCalCn::TContexteConseils* ancien = WinCalCn::Contexte();
  WinCalCn::DefinirContexte(&contexte);
  // Value arrays that already exist belong to someone else: they are created here only when
  // absent, and freed at the end only in that case.
  const bool creer = !WinCalCn::ValeursPlacesStrictes();
  if (creer) WinCalCn::CreerValeursPlaces(false);
  std::map<std::uint32_t, TEnregistre> enregistres;
  auto enregistrer = [&](std::uint32_t x) {
    const TCours& c = WinCours::Unite().Vue()[x];
    // emplace keeps an existing entry, so the original place is never overwritten, and its answer
    // tells whether the council is seen for the first time.
    return enregistres.emplace(x, TEnregistre{c.Place, c.Etat}).second;
  };
  for (const std::uint32_t x : premiers) {
    enregistrer(x);
    // All the first councils are lifted before any other moves, which frees the start of the day
    // for them.
    WinCalCn::PlacerConseil(x, WinCours::NonPlace, WinCalCn::AucunePlace, false);
  }
  bool reussi = true;
  // Places are taken in rising order, so each council can use the room left by those moved before
  // it.
  for (std::int32_t q = suivante; q < p && reussi; ++q)
    for (const std::uint32_t x : places[static_cast<std::size_t>(q)]) {
      // A council over several places moves once.
      if (!enregistrer(x)) continue;
      // The assignment inside the test is intended: break leaves this place's list, and reussi
      // then ends the outer loop.
      if (!(reussi = ReplacerConseilAuPlusTot(x, false, debut, p, enregistres))) break;
    }
  // The first councils come last, once the others have settled, and choose among what remains.
  for (std::size_t k = 0; reussi && k < premiers.size(); ++k)
    reussi = ReplacerConseilAuPlusTot(premiers[k], true, debut, p, enregistres);
  if (!reussi) {
    // The day as it was.
    for (const auto& [x, e] : enregistres) WinCalCn::PlacerConseil(x, WinCours::NonPlace, WinCalCn::AucunePlace, false);
    // A second pass, after all recorded councils are lifted, so none is put back on a place
    // another still holds.
    for (const auto& [x, e] : enregistres) WinCalCn::PlacerConseil(x, e.Etat, e.Place, false);
  }
  if (creer) WinCalCn::LibererValeursPlaces(false);
  WinCalCn::DefinirContexte(ancien);
}

void PermuterConseilsSession(std::uint32_t session) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s)) return;
  // Each day succeeds or is restored by itself; one that cannot be rearranged does not stop the
  // next.
  for (std::int32_t rang = 0; rang < s.JoursDansSession; ++rang) PermuterConseilsDuJour(session, rang);
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinDupliquerSession

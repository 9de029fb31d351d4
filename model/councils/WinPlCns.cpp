/*
 * Feeds the planning grid of a council session: row and column titles, council blocks, hindering
 * courses, cell colours, and the moves and length changes the user makes. TJourneesPlanning keeps
 * one structure per session day with the last known state of each course, so Synchroniser can
 * compare the tables with that state and touch only the days that differ. Places count from 0 over
 * the whole session, so a place divided by DureeParJour gives its day. A move is checked against
 * the rubric data, confirmed, written to the course record, then scored and the rubric made again.
 */
#include "model/councils/WinPlCns.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/DateHeure.h"
#include "framework/Regional.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinPlCns {

namespace {

namespace CC = WinConseilDeClasse;
namespace SC = WinSessionConseil;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"WinPlCnsFerie", "Férié"},
    {"WinPlCnsPresenceDeCoursGenants",
     "Un participant indispensable du conseil a un cours prioritaire sur cette plage : le conseil "
     "ne peut pas y être placé."},
    {"WinPlCnsProfesseursOccupesConseil",
     "Des professeurs indispensables à ce conseil le sont aussi dans un autre conseil sur cette "
     "plage : cet autre conseil sera dépositionné."},
    {"WinPlCnsConseilsVerrouillesDepositionnes",
     "Ces conseils verrouillés seront dépositionnés :"},
    {"WinPlCnsConfirmezVousLeDeplacem", "Confirmez-vous le déplacement du conseil ?"},
    {"WinPlCnsConfirmezVousLePlacement", "Confirmez-vous le placement du conseil ?"},
    {"WinPlCnsTraitementEnCours", "Traitement en cours..."},
    {"WinPlCnsConfirmezLaNouvelleDure", "Confirmez-vous la nouvelle durée du conseil ?"},
};

// True only for an existing session with a positive day length. Callers divide by DureeParJour, so
// they must pass through this test first.
bool Session(std::uint32_t session, TSessionConseil& s) {
  return SC::CopierSessionConseil(session, s) && s.DureeParJour > 0;
}

// Position 0 is the label at the start of a place, 1 the one at its end. An empty text means that
// no label is to be had, and callers then fall back on something else.
std::string LibelleHoraire(std::uint32_t session, std::int32_t place, std::uint8_t position) {
  namespace HS = WinHoraireSession;
  if (!HS::Unite().Handle() || place < 0) return {};
  TGardePosition garde(HS::Unite());
  if (!HS::AllerAHoraireSession(session, static_cast<std::uint32_t>(place), position)) return {};
  return HS::Unite().Tampon()->Libelle.str();
}

// The clock time of a place of the session's day from the time its evening
// starts, when the session has no labels of its own.
std::string HeureCalculee(const TSessionConseil& s, std::int32_t place) {
  const std::string debut = WinAffSessionConseil::HeureDeLaPlace(s.PlaceRelativeAZem);
  if (debut.empty()) return {};
  try {
    const std::int32_t minutes = TCustomTime::ChaineEnMinutes(debut);
    // With a start at 18:00 (1080 minutes) and 4 places an hour, place 6 gives 1080 + 6 * 60 / 4 =
    // 1170, that is 19:30. Multiplying before dividing keeps the minutes of parts of an hour.
    return TCustomTime::MinutesEnChaine(minutes + place * 60 / std::max(s.PlacesParHeure, 1));
  } catch (...) {
    // A start time that cannot be converted leaves the line without a label and does not stop the
    // display.
    return {};
  }
}

// Only an explicit yes counts as agreement; any other answer abandons the action.
bool Demander(bool afficher, const std::string& texte) {
  return VclDialogue::AfficherMessage(afficher, texte, {}, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// The council's course record written with a new state, place and length.
void Ecrire(std::uint32_t cours, std::uint8_t etat, std::int32_t place, std::int32_t duree) {
  // The guard gives the course table its position back, as callers may be in the middle of using
  // it. A course that no longer exists is left without a write.
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(cours)) return;
  TCours& c = *WinCours::Unite().Tampon();
  c.Etat = etat;
  c.Place = place;
  c.Duree = duree;
  c.DerniereModif = Now();
  Xi::Modifier(WinCours::Unite().Handle());
}

// What follows every change: the council scored again, the rubric made of
// it again, the base marked changed.
void Reprendre(std::uint32_t conseil, std::uint32_t cours, TDonneesRubriqueConseils& d) {
  WinCalCn::EvaluerConseil(cours);
  ChoisirConseil(conseil, d);
  UniteTable::SignalerBaseModifiee();
}

}  // namespace

std::vector<std::string> TitresColonnes(std::uint32_t session) {
  std::vector<std::string> t;
  TSessionConseil s{};
  if (!Session(session, s)) return t;
  for (std::int32_t k = 0; k < s.JoursDansSession; ++k) {
    const TDateTime date = SC::DateDuJourDeSession(s, k);
    int a = 0, m = 0, j = 0;
    DecodeDate(date, a, m, j);
    // DayOfWeek runs from 1 to 7 and the names from 0 to 6: 1 gives (1 + 6) % 7 = 0 and 7 gives 13
    // % 7 = 6.
    const std::string& nom = Regional().NomsJoursCourts[static_cast<std::size_t>((DayOfWeek(date) + 6) % 7)];
    // The title is the initial and a two-digit day, such as "M 05". The cast to unsigned char is
    // required, as toupper is undefined for a negative value.
    std::string titre(1, nom.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(nom[0]))));
    titre += ' ';
    if (j < 10) titre += '0';
    titre += std::to_string(j);
    t.push_back(titre);
  }
  return t;
}

std::vector<std::string> TitresLignes(std::uint32_t session) {
  std::vector<std::string> t;
  TSessionConseil s{};
  if (!Session(session, s)) return t;
  const std::int32_t n = s.DureeParJour, pph = std::max(s.PlacesParHeure, 1);
  // One entry per grid line, so one more than the places: the last is the bottom edge of the day.
  // Entries left empty are lines without a title.
  t.assign(static_cast<std::size_t>(n + 1), std::string());
  bool libelles = false;
  // A single start label anywhere in the day is enough to use the session's own labels for all the
  // lines; computed times are then not mixed in.
  for (std::int32_t i = 0; i < n && !libelles; ++i) libelles = !LibelleHoraire(session, i, 0).empty();
  if (!libelles) {
    for (std::int32_t i = 0; i <= n; i += pph) t[static_cast<std::size_t>(i)] = HeureCalculee(s, i);
    return t;
  }
  for (std::int32_t i = 0; i <= n; ++i) {
    if (i % pph != 0) continue;
    // No place starts on the bottom line, so it takes the end label of the last place. It is
    // reached only when the day is a whole number of hours.
    if (i == n) {
      t[static_cast<std::size_t>(i)] = LibelleHoraire(session, i - 1, 1);
      continue;
    }
    std::string l = LibelleHoraire(session, i, 0);
    if (l.empty() && pph / 2 > 0 && i + pph / 2 < n) {
      // An hour without label shows its half hour's on the middle line.
      t[static_cast<std::size_t>(i + pph / 2)] = LibelleHoraire(session, i + pph / 2, 0);
      continue;
    }
    t[static_cast<std::size_t>(i)] = l;
  }
  return t;
}

// Here each place falls back on the computed time by itself, unlike the line titles, where one
// label decides for the whole day.
std::string HeureDebutPlace(std::uint32_t session, std::int32_t placeDansJour) {
  TSessionConseil s{};
  if (!Session(session, s)) return {};
  std::string l = LibelleHoraire(session, placeDansJour, 0);
  return l.empty() ? HeureCalculee(s, placeDansJour) : l;
}

bool JourFerie(std::uint32_t session, std::int32_t jour) {
  TSessionConseil s{};
  return Session(session, s) && jour >= 0 && jour < s.JoursDansSession &&
         WinJourFerie::EstJourFerie(SC::DateDuJourDeSession(s, jour));
}

namespace {

// The councils' blocks of a day structure (its councils in stable columns).
std::vector<TBlocConseil> BlocsDeLaJournee(std::uint32_t session, const TZemJourneeSession& j) {
  std::vector<TBlocConseil> blocs;
  for (const TBlocJournee& bloc : j.Blocs())
    for (const std::uint32_t cours : bloc.Cours) {
      TGardePosition garde(CC::Unite());
      // A successful search makes the council current, which is what NumeroCourant reads below. A
      // course that is no council of this session gives no block.
      if (!CC::ChercherConseil(session, cours)) continue;
      const TCours& c = WinCours::Unite().Vue()[cours];
      TBlocConseil b;
      b.Conseil = CC::Unite().NumeroCourant();
      b.Cours = cours;
      b.Place = c.Place;
      // A block is cut at the end of its day: with a first place of 40, 40 places and a council at
      // 76 for 6, the length becomes 40 + 40 - 76 = 4. A zero length is drawn as 1.
      b.Duree = std::clamp(c.Duree, 1, j.PremierePlace() + j.NombrePlaces() - c.Place);
      b.Etat = c.Etat;
      // The day structure numbers its columns from 1, the blocks from 0.
      b.Colonne = std::max(j.ColonneDuConseil(cours) - 1, 0);
      b.Colonnes = std::max(bloc.NombreColonnes, 1);
      blocs.push_back(b);
    }
  // Earlier first, longer first at one start.
  std::sort(blocs.begin(), blocs.end(), [](const TBlocConseil& a, const TBlocConseil& b) {
    if (a.Place != b.Place) return a.Place < b.Place;
    if (a.Duree != b.Duree) return a.Duree > b.Duree;
    // The council number settles the last ties, so the order of the blocks does not vary from one
    // call to the next.
    return a.Conseil < b.Conseil;
  });
  return blocs;
}

}  // namespace

// Builds a day structure for this call alone, with nothing kept; TJourneesPlanning is the form to
// use for repeated display.
std::vector<TBlocConseil> BlocsConseilsDuJour(std::uint32_t session, std::int32_t jour) {
  TSessionConseil s{};
  if (!Session(session, s) || jour < 0 || jour >= s.JoursDansSession) return {};
  TZemJourneeSession j;
  j.SetNumeroSession(session);
  j.SetDate(SC::DateDuJourDeSession(s, jour));
  j.RangerConseilsEnColonnes();
  return BlocsDeLaJournee(session, j);
}

TJourneesPlanning::~TJourneesPlanning() {
  // The days are destroyed after this body, with the members. Detached first, none can report a
  // change to a planning that is being taken down.
  for (auto& j : jours_) j->Grille = nullptr;
}

// Drops everything, then builds the new session. An unknown session, or one with no day length,
// leaves an empty planning with session_ at 0, on which Synchroniser does nothing.
void TJourneesPlanning::SetNumeroSession(std::uint32_t session) {
  for (auto& j : jours_) j->Grille = nullptr;
  for (auto& j : genants_) j->Grille = nullptr;
  genants_.clear();
  genantsConnus_.clear();
  jours_.clear();
  blocs_.clear();
  aRefaire_.clear();
  connus_.clear();
  session_ = 0;
  placesParJour_ = 0;
  TSessionConseil s{};
  if (!Session(session, s) || s.DureeParJour <= 0) return;
  session_ = session;
  placesParJour_ = s.DureeParJour;
  debut_ = s.DateDebut;
  for (std::int32_t k = 0; k < std::max(s.JoursDansSession, 0); ++k) {
    auto j = std::make_unique<TZemJourneeSession>();
    j->SetNumeroSession(session);
    j->SetDate(SC::DateDuJourDeSession(s, k));
    j->RangerConseilsEnColonnes();
    // Attached once the day is filled and ranged, so that only later changes are reported to
    // JourneeChangee.
    j->Grille = this;
    jours_.push_back(std::move(j));
  }
  blocs_.assign(jours_.size(), {});
  // Every day starts as stale, so the first call of Blocs builds them all.
  aRefaire_.assign(jours_.size(), true);
  // This must come after jours_ and placesParJour_ are set: EtatDe uses both to find the day, and
  // would otherwise find none for any council.
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session_)) {
    const std::uint32_t cours = CC::Unite().Vue()[conseil].Cours;
    connus_[cours] = EtatDe(cours);
  }
  ConstruireGenants();
}

// A council of another session counts as none. The same council with the same filter keeps the
// structures already built.
void TJourneesPlanning::SetConseil(std::uint32_t conseil, std::uint8_t filtre) {
  if (conseil != 0 && CC::SessionDuConseilDeClasse(conseil) != session_) conseil = 0;
  if (conseil == conseil_ && filtre == filtre_) return;
  conseil_ = conseil;
  filtre_ = filtre;
  ConstruireGenants();
}

void TJourneesPlanning::ConstruireGenants() {
  for (auto& j : genants_) j->Grille = nullptr;
  genants_.clear();
  genantsConnus_.clear();
  // The chosen council may have been deleted or belong to a session left since; it is then
  // forgotten and no hindering day is kept.
  if (conseil_ == 0 || session_ == 0 || !CC::Unite().Existe(conseil_) ||
      CC::SessionDuConseilDeClasse(conseil_) != session_) {
    conseil_ = 0;
    return;
  }
  TSessionConseil s{};
  if (!Session(session_, s)) return;
  for (std::size_t k = 0; k < jours_.size(); ++k) {
    auto j = std::make_unique<TZemJourneeOccGenante>();
    j->SetMode(filtre_);
    j->SetNumeroConseil(conseil_);
    j->SetDate(SC::DateDuJourDeSession(s, static_cast<std::int32_t>(k)));
    genants_.push_back(std::move(j));
  }
  // The state the days were built from, which SynchroniserGenants later compares with the tables.
  genantsConnus_ = EtatsGenants();
}

std::map<std::uint32_t, TJourneesPlanning::TEtatGenant> TJourneesPlanning::EtatsGenants() const {
  std::map<std::uint32_t, TEtatGenant> r;
  if (conseil_ == 0) return r;
  TGardePosition gardeGenants(WinCoursGenantSession::Unite());
  WinCoursGenantSession::ParcourirCoursGenantsDuConseil(conseil_, false, [&] {
    const std::uint32_t cours = WinCours::Unite().NumeroCourant();
    const TCours& c = *WinCours::Unite().Tampon();
    TEtatGenant e{c.Etat, c.Place, c.Duree, c.DomaineCours, false};
    // A course is a priority only when its record for this session exists and has EstGenant set;
    // without a record it is not.
    e.Prioritaire = WinCoursGenantSession::ChercherCoursGenantSession(session_, cours) &&
                    WinCoursGenantSession::Unite().Tampon()->EstGenant;
    r[cours] = e;
    return false;
  });
  return r;
}

// Compares the hindering courses with the last known ones and returns whether the display must
// change. A chosen council that has vanished is handled by rebuilding, which clears the choice.
bool TJourneesPlanning::SynchroniserGenants() {
  if (conseil_ != 0 && (!CC::Unite().Existe(conseil_) || CC::SessionDuConseilDeClasse(conseil_) != session_)) {
    ConstruireGenants();
    return true;
  }
  if (conseil_ == 0) return false;
  std::map<std::uint32_t, TEtatGenant> maintenant = EtatsGenants();
  std::vector<std::uint32_t> changes;
  for (const auto& [cours, e] : maintenant) {
    const auto i = genantsConnus_.find(cours);
    if (i == genantsConnus_.end() || !(i->second == e)) changes.push_back(cours);
  }
  // Courses that no longer hinder are found by this second pass, as they are missing from the new
  // list.
  for (const auto& [cours, e] : genantsConnus_)
    if (!maintenant.count(cours)) changes.push_back(cours);
  for (const std::uint32_t cours : changes)
    for (auto& j : genants_) {
      // Removed first in all cases, so a course that moved leaves its old places; it is then added
      // again only if it still hinders. Every day is visited because the known state does not say
      // on which days the course falls.
      j->RetirerCoursGenant(cours);
      if (maintenant.count(cours)) j->AjouterCoursGenant(cours);
    }
  genantsConnus_ = std::move(maintenant);
  return !changes.empty();
}

const TZemJourneeOccGenante* TJourneesPlanning::JourneeGenante(std::int32_t jour) const {
  return jour >= 0 && jour < static_cast<std::int32_t>(genants_.size())
             ? genants_[static_cast<std::size_t>(jour)].get()
             : nullptr;
}

std::vector<TCoursGenant> TJourneesPlanning::CoursGenants() const {
  std::vector<TCoursGenant> r;
  for (const auto& j : genants_) {
    // Each course's run of places on the day is one of its occurrences.
    std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> ouverts;  // first, last
    // Turns a run of places within the day into session places: with a first place of 40, a run
    // from 3 to 5 becomes place 43, length 3. The priority comes from the last known state.
    const auto fermer = [&](std::uint32_t cours, std::pair<std::int32_t, std::int32_t> p) {
      const auto e = genantsConnus_.find(cours);
      r.push_back({cours, j->PremierePlace() + p.first, p.second - p.first + 1,
                   e != genantsConnus_.end() && e->second.Prioritaire});
    };
    // One turn more than there are places: on it the list is null, which closes the runs that
    // reach the end of the day.
    for (std::int32_t q = 0; q <= j->NombrePlaces(); ++q) {
      const std::vector<std::uint32_t>* l = q < j->NombrePlaces() ? j->ListeDeLaPlace(q) : nullptr;
      for (auto it = ouverts.begin(); it != ouverts.end();) {
        if (!l || std::find(l->begin(), l->end(), it->first) == l->end()) {
          fermer(it->first, it->second);
          // erase gives the next iterator; the erased one can no longer be advanced.
          it = ouverts.erase(it);
        } else {
          it->second.second = q;
          ++it;
        }
      }
      // Done after the open runs are extended or closed, so a course already open is not started
      // again and one that returns after a gap opens a new run.
      if (l)
        for (const std::uint32_t cours : *l)
          if (!ouverts.count(cours)) ouverts[cours] = {q, q};
    }
  }
  std::sort(r.begin(), r.end(), [](const TCoursGenant& a, const TCoursGenant& b) {
    return std::tie(a.Cours, a.Place) < std::tie(b.Cours, b.Place);
  });
  return r;
}

// What the planning remembers of a council. Jour is set only for a placed course whose place falls
// inside the session: with 40 places a day, place 85 is on day 85 / 40 = 2. A missing course gives
// the default state, with no day.
TJourneesPlanning::TEtatConseil TJourneesPlanning::EtatDe(std::uint32_t cours) const {
  TEtatConseil e;
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  if (!c) return e;
  e.Etat = c->Etat;
  e.Duree = c->Duree;
  e.Place = c->Place;
  if (WinCalCn::EstPlace(c->Etat) && placesParJour_ > 0 && c->Place >= 0 &&
      c->Place / placesParJour_ < static_cast<std::int32_t>(jours_.size()))
    e.Jour = c->Place / placesParJour_;
  return e;
}

// Brings the kept days up to date with the tables and returns whether anything changed. Only the
// days a council left or entered are ranged again.
bool TJourneesPlanning::Synchroniser() {
  if (session_ == 0) return false;
  TSessionConseil s{};
  // Places map to days through these values, so a change in one of them makes all the kept days
  // wrong and the whole session is built again. Past this test, the day numbers in connus_ are
  // still valid indexes into jours_.
  if (!Session(session_, s) || s.DureeParJour != placesParJour_ || s.DateDebut != debut_ ||
      s.JoursDansSession != NombreJours()) {
    SetNumeroSession(session_);
    return true;
  }
  std::map<std::uint32_t, TEtatConseil> maintenant;
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session_)) {
    const std::uint32_t cours = CC::Unite().Vue()[conseil].Cours;
    maintenant[cours] = EtatDe(cours);
  }
  // A council gone counts as one unplaced.
  for (const auto& [cours, avant] : connus_)
    if (!maintenant.count(cours) && avant.Jour >= 0) maintenant[cours] = TEtatConseil{};
  std::vector<bool> touches(jours_.size(), false);
  bool change = false;
  for (const auto& [cours, apres] : maintenant) {
    const auto i = connus_.find(cours);
    // A council not seen before is compared with the default state, as if it had been unplaced.
    const TEtatConseil avant = i == connus_.end() ? TEtatConseil{} : i->second;
    if (avant == apres) continue;
    change = true;
    // With 40 places a day, a move from place 10 to 50 takes the council off day 0 and puts it on
    // day 1, and both are marked. A change within one day also removes and adds it, so that the
    // structure takes the new place and length.
    if (avant.Jour >= 0) {
      jours_[static_cast<std::size_t>(avant.Jour)]->RetirerConseil(cours);
      touches[static_cast<std::size_t>(avant.Jour)] = true;
    }
    if (apres.Jour >= 0) {
      jours_[static_cast<std::size_t>(apres.Jour)]->AjouterConseil(cours);
      touches[static_cast<std::size_t>(apres.Jour)] = true;
    }
  }
  // Columns are ranged once per day after all the moves, since each council added or removed can
  // shift the others.
  for (std::size_t k = 0; k < jours_.size(); ++k)
    if (touches[k]) {
      jours_[k]->RangerConseilsEnColonnes();
      aRefaire_[k] = true;
    }
  // Default states, such as those put in above for vanished councils, are not kept: absence from
  // connus_ means the same.
  std::erase_if(maintenant, [](const auto& e) { return e.second == TEtatConseil{}; });
  connus_ = std::move(maintenant);
  // Called whatever the councils gave, as a hindering course can change while no council does.
  if (SynchroniserGenants()) change = true;
  return change;
}

const TZemJourneeSession* TJourneesPlanning::Journee(std::int32_t jour) const {
  return jour >= 0 && jour < NombreJours() ? jours_[static_cast<std::size_t>(jour)].get() : nullptr;
}

std::vector<TBlocConseil> TJourneesPlanning::Blocs() const {
  std::vector<TBlocConseil> r;
  for (std::size_t k = 0; k < jours_.size(); ++k) {
    // Only the days marked since the last call are converted again; the others come from the
    // blocks kept.
    if (aRefaire_[k]) {
      blocs_[k] = BlocsDeLaJournee(session_, *jours_[k]);
      aRefaire_[k] = false;
    }
    r.insert(r.end(), blocs_[k].begin(), blocs_[k].end());
  }
  return r;
}

// Called by a day attached through Grille. It only marks the day as stale, so several changes in a
// row cost one conversion, at the next call of Blocs.
void TJourneesPlanning::JourneeChangee(const TJourneeBlocs& journee, bool) {
  for (std::size_t k = 0; k < jours_.size(); ++k)
    if (jours_[k].get() == &journee) aRefaire_[k] = true;
}

// Computes the list directly from the tables, without day structures. Filter 0 and filter 1 differ
// by the flag given to the walk; from 2 on there is nothing to list.
std::vector<TCoursGenant> CoursGenantsDuConseil(std::uint32_t conseil, std::uint8_t filtre) {
  std::vector<TCoursGenant> r;
  if (filtre >= 2) return r;
  const std::uint32_t session = CC::SessionDuConseilDeClasse(conseil);
  TSessionConseil s{};
  if (!Session(session, s)) return r;
  TGardePosition gardeSession(SC::Unite());
  TGardePosition gardeGenants(WinCoursGenantSession::Unite());
  // The walk over the occurrences below takes neither session nor course as an argument, so both
  // must be current when it runs.
  SC::AllerALaSessionConseil(session);
  WinCoursGenantSession::ParcourirCoursGenantsDuConseil(conseil, filtre == 1, [&] {
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    if (!WinCalCn::EstPlace(WinCours::Unite().Tampon()->Etat)) return false;
    const bool prioritaire = WinCoursGenantSession::ChercherCoursGenantSession(session, c) &&
                             WinCoursGenantSession::Unite().Tampon()->EstGenant;
    WinCoursGenantSession::ParcourirOccurrencesDuCoursCourantDansSession(
        [&](std::int32_t place, std::int32_t duree) {
          r.push_back({c, place, std::max(duree, 1), prioritaire});
          return false;
        });
    return false;
  });
  return r;
}

// The tests go from the strongest to the weakest: outside the session, unavailable, red
// professors, then free or occupied. A cell for which no case applies keeps the grid colour.
TCouleurCellule CouleurCellule(std::int32_t place, const TDonneesRubriqueConseils& d,
                               std::uint32_t couleurGrille, std::uint32_t couleurIndisponible) {
  TCouleurCellule c{couleurGrille, false};
  if (place < 0 || place >= d.NombrePlaces) return c;
  const std::size_t p = static_cast<std::size_t>(place);
  if (p < d.EtatPlaces.size() && (d.EtatPlaces[p] & EtatConseilIndisponible)) {
    c.Couleur = couleurIndisponible;
    return c;
  }
  // Also covers a rubric not yet filled, whose counts are shorter than the session. The orange
  // counts and the flags are read at the same index, so the three arrays must have the same
  // length.
  if (p >= d.ProfesseursRouges.size() || d.ProfesseursRouges[p] != 0) return c;
  const std::uint8_t drapeaux = d.DrapeauxPlaces[p];
  // The mask is 0x59. With no orange professor, flags of 0x20 give the free colour, 0x08 the
  // occupied one, and 0x01 leaves the grid colour.
  if (d.ProfesseursOranges[p] == 0 && (drapeaux & (0x01 | 0x08 | 0x10 | 0x40)) == 0)
    c.Couleur = CouleurLibre;
  else if (!(drapeaux & 0x01))
    c.Couleur = CouleurOccupeeNonPresident;
  // Set only when one of the two colours above was applied; an unavailable cell has returned
  // earlier without it.
  c.Retrait = c.Couleur != couleurGrille;
  return c;
}

// False both for a place outside the counts and for one where both counts are 0, so a caller has
// nothing to show in either case.
bool CompteursProfesseurs(std::int32_t place, const TDonneesRubriqueConseils& d, std::int32_t& rouges,
                          std::int32_t& oranges) {
  rouges = oranges = 0;
  if (place < 0 || static_cast<std::size_t>(place) >= d.ProfesseursRouges.size()) return false;
  rouges = d.ProfesseursRouges[static_cast<std::size_t>(place)];
  oranges = d.ProfesseursOranges[static_cast<std::size_t>(place)];
  return rouges != 0 || oranges != 0;
}

void ChoisirConseil(std::uint32_t conseil, TDonneesRubriqueConseils& d) {
  TGardePosition garde(CC::Unite());
  // The council must be current before it is added to the rubric. With none to go to, the rubric
  // is emptied and only its session is given.
  if (conseil == 0 || !CC::AllerAuConseil(conseil)) {
    WinRbCns::ReinitialiserRubrique(d, CC::SessionDuConseilDeClasse(conseil));
    return;
  }
  WinRbCns::AjouterConseilCourantRubrique(false, true, d);
}

// Nothing is written before the user has agreed: refusals come first, then a single question
// gathers the warnings, and the changes follow together.
TResultatDepot DeplacerConseil(std::uint32_t conseil, std::int32_t place, TDonneesRubriqueConseils& d) {
  TCours c{};
  TSessionConseil s{};
  if (!CC::CoursDuConseil(conseil, c) || !Session(CC::SessionDuConseilDeClasse(conseil), s))
    return TResultatDepot::Refuse;
  // With 40 places a day, a council of 3 at place 38 would end at place 40: 38 / 40 is 0 and 40 /
  // 40 is 1, so it is refused.
  const std::int32_t duree = std::max(c.Duree, 1);
  // A council stays within one day of the session.
  if (place < 0 || place + duree > s.PlacesDansSession ||
      place / s.DureeParJour != (place + duree - 1) / s.DureeParJour)
    return TResultatDepot::Refuse;
  // All the checks below read the rubric data, which must therefore describe this council and no
  // other.
  if (d.ConseilsSelectionnes.size() != 1 || d.ConseilsSelectionnes[0] != conseil) ChoisirConseil(conseil, d);
  const WinRbCns::TPlage plage{place, duree};
  // Must come before the tests that follow, which are asked about the same range of places.
  WinRbCns::DiagnostiquerPlage(plage, d);
  if (WinRbCns::ExisteCoursPrioritaireIndispensable(plage, d)) {
    VclDialogue::AfficherMessage(true, Traduire("WinPlCnsPresenceDeCoursGenants"), {}, gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    return TResultatDepot::Refuse;
  }
  // Serves only to word the question as a move or as a first placing.
  const bool dejaPlace = c.Place < CC::PlaceNonPlacee && WinCalCn::EstPlace(c.Etat);
  std::string question;
  if (WinRbCns::ExisteProfesseurIndispensableOccupe(plage, d)) {
    question += Traduire("WinPlCnsProfesseursOccupesConseil");
    question += "\r\n";
  }
  // The locked councils the drop would unplace are named: the user must
  // know he undoes a place he had fixed.
  std::vector<std::string> verrouilles;
  for (const std::uint32_t autre : WinRbCns::ConseilsEnConflit(plage, d)) {
    TCours k{};
    if (CC::CoursDuConseil(autre, k) && k.Etat == CC::EtatImpose)
      verrouilles.push_back(WinAffConseilDeClasse::TexteClasses(autre));
  }
  if (!verrouilles.empty()) {
    question += Traduire("WinPlCnsConseilsVerrouillesDepositionnes");
    for (const std::string& v : verrouilles) {
      question += "\r\n - ";
      question += v;
    }
    question += "\r\n";
  }
  question += Traduire(dejaPlace ? "WinPlCnsConfirmezVousLeDeplacem" : "WinPlCnsConfirmezVousLePlacement");
  // Locked councils in the way ask for the question even when the user has turned confirmations
  // off.
  if (!Demander(WinParametreUtilisateur::Parametres().Confirmer || !verrouilles.empty(), question))
    return TResultatDepot::Abandonne;
  const std::uint32_t cours = CC::Unite().Vue()[conseil].Cours;
  Patience::ExecuterEnPatientant(Traduire("WinPlCnsTraitementEnCours"), [&] {
    // The conflicting councils are unplaced before this one is written, while the rubric still
    // holds the diagnosis made for the range.
    WinRbCns::DepositionnerConseilsEnConflit(plage, d);
    // A failed or unplaced council becomes placed (3). Any other state is kept, so a locked
    // council stays locked at its new place.
    const std::uint8_t etat = c.Etat == CC::EtatEchec || c.Etat == CC::EtatNonPlace ? 3 : c.Etat;
    Ecrire(cours, etat, place, duree);
    Reprendre(conseil, cours, d);
  });
  return TResultatDepot::Fait;
}

// Takes a place as well as a length, so the start may change with the duration. The range must
// hold at least one place and stay within one day, by the same test as for a move.
TResultatDepot ChangerDureeConseil(std::uint32_t conseil, std::int32_t place, std::int32_t duree,
                                   TDonneesRubriqueConseils& d) {
  TCours c{};
  TSessionConseil s{};
  if (!CC::CoursDuConseil(conseil, c) || !Session(CC::SessionDuConseilDeClasse(conseil), s) || duree < 1 ||
      place < 0 || place + duree > s.PlacesDansSession ||
      place / s.DureeParJour != (place + duree - 1) / s.DureeParJour)
    return TResultatDepot::Refuse;
  if (!Demander(WinParametreUtilisateur::Parametres().Confirmer, Traduire("WinPlCnsConfirmezLaNouvelleDure")))
    return TResultatDepot::Abandonne;
  const std::uint32_t cours = CC::Unite().Vue()[conseil].Cours;
  Patience::ExecuterEnPatientant(Traduire("WinPlCnsTraitementEnCours"), [&] {
    // The state is written back as read: changing the length neither locks nor unlocks the
    // council.
    Ecrire(cours, c.Etat, place, duree);
    Reprendre(conseil, cours, d);
  });
  return TResultatDepot::Fait;
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinPlCns

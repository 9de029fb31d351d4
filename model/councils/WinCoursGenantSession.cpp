/*
 * Keeps one record for a pair of council session and teaching course, with the flag that tells
 * whether councils must avoid that course. Records are added from either side, a course to every
 * session or a session taking every eligible course, and the unique session and course key refuses
 * a second record for a pair. Searches leave the record they find current in the shared table
 * buffer, so code that must not disturb its caller holds a TGardePosition. The walks over a
 * council's courses and a course's occurrences combine these records with the current council,
 * course and session of the other tables.
 */
#include "model/councils/WinCoursGenantSession.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/WinTraitement.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"

namespace zem::WinCoursGenantSession {

namespace {

using G = TCoursGenantSession;

TDescriptionTable Description() {
  TDescripteur<G> t(NomTable, CodeTable, "CoursGenantSession", "CoursGenantSession",
                    "le coursGenantSession");
  t.Modificateur(ChampEstGenant, &G::EstGenant, TOptionsModificateur{.Mot = "ESTGENANT"});
  t.MotsCommandes("COURSGENANTSSESSION", WinTraitement::TGenreMot::Masculin, "COURSGENANTSESSION");
  t.Reference(&G::SessionConseil, "NumeroSession", WinSessionConseil::NomTable,
              {.Suppression = TSuppression::SupprimerForce});
  t.Reference(&G::Cours, "NumeroCours", WinCours::NomTable,
              {.Suppression = TSuppression::SupprimerForce});
  t.Disposition(TailleFichier)
      .Champ(&G::Ident, 0)
      .Champ(&G::SessionConseil, 4)
      .Champ(&G::Cours, 8)
      .Champ(&G::EstGenant, 12)
      .Zeros(13, 3);
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Correspondance(&G::SessionConseil, 0, TCopieAbsente::Refuser)
      .Correspondance(&G::Cours, 4, TCopieAbsente::Refuser)
      .Champ(&G::EstGenant, 8);
  t.Index(IndexSession, true)
      .Segment(&G::SessionConseil, Comparai::ComparaisonCardinaux)
      .Segment(&G::Cours, Comparai::ComparaisonCardinaux);
  // The course comes first here, so the records of one course form a single run, which
  // ParcourirSessionsDuCoursGenant walks.
  t.Index(IndexCours, false)
      .Segment(&G::Cours, Comparai::ComparaisonCardinaux)
      .Segment(&G::SessionConseil, Comparai::ComparaisonCardinaux);
  // With the flag between session and course, the marked courses of a session sit side by side and
  // can be counted without reading the unmarked ones.
  t.Index(IndexPriorite, false)
      .Segment(&G::SessionConseil, Comparai::ComparaisonCardinaux)
      .Segment(&G::EstGenant, Comparai::ComparaisonBooleens)
      .Segment(&G::Cours, Comparai::ComparaisonCardinaux);
  t.DecrireVide(3)
      .Decrire(4, "SessionConseil", &G::SessionConseil)
      .Decrire(5, "Cours", &G::Cours)
      .Decrire(6, "EstGenant", &G::EstGenant);
  t.D.ChampsIdentification = {0};
  t.D.ClesDeFusion = {IndexSession};
  return std::move(t).Description();
}

// The numbers are listed before anything is done with them, so callers can move the current
// session or create records without upsetting the walk. An action answering false lets the walk go
// on.
std::vector<std::uint32_t> Sessions() {
  std::vector<std::uint32_t> s;
  WinSessionConseil::Unite().Parcourir(0, [&] {
    s.push_back(WinSessionConseil::Unite().NumeroCourant());
    return false;
  });
  return s;
}

// The teaching courses that take records: not councils, not parents.
bool EstGenantPossible(const TCours& c) {
  return c.StatutCours == WinCours::Enseignement && c.Parente != WinCours::CoursPereDeFils;
}

// A new record starts as priority. The result is dropped on purpose of the loops that call this: a
// pair that already has a record keeps it, flag included, and the guard gives back the caller's
// current record.
void Creer(std::uint32_t session, std::uint32_t cours) {
  TGardePosition garde(Unite());
  CreerCoursGenantSession(session, cours, true);
}

// The courses a course stands for: its children for a parent, itself
// otherwise (none for a council course).
std::vector<std::uint32_t> CoursConcernes(std::uint32_t cours) {
  std::vector<std::uint32_t> r;
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  // An unknown number or a council course gives an empty list, so the callers' loops simply do
  // nothing.
  if (!c || c->StatutCours != WinCours::Enseignement) return r;
  if (c->Parente != WinCours::CoursPereDeFils) {
    r.push_back(cours);
    return r;
  }
  WinCours::ParcourirCoursFilsParIndex(cours, [&] {
    r.push_back(WinCours::Unite().NumeroCourant());
    return false;
  });
  return r;
}

}  // namespace

// The table is built on the first call, not at program start, and the same object serves from then
// on.
TTableDe<TCoursGenantSession>& Unite() {
  static TTableDe<TCoursGenantSession> unite(Description());
  return unite;
}

bool CreerCoursGenantSession(std::uint32_t session, std::uint32_t cours, bool estGenant) {
  // Both ends must exist before a record is made, otherwise it would refer to nothing.
  if (!WinSessionConseil::ExisteSessionConseil(session) || !WinCours::ExisteCours(cours)) {
    WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
    return false;
  }
  return Unite().Creer([&](void* a) {
    G& g = *static_cast<G*>(a);
    g.SessionConseil = session;
    g.Cours = cours;
    g.EstGenant = estGenant;
  });
}

bool ChercherCoursGenantSession(std::uint32_t session, std::uint32_t cours) {
  return Unite().AllerALaCle(IndexSession, [&](G& g) {
    g.SessionConseil = session;
    g.Cours = cours;
  });
}

bool ChercherSessionDuCoursGenant(std::uint32_t cours, std::uint32_t session) {
  return Unite().AllerALaCle(IndexCours, [&](G& g) {
    g.Cours = cours;
    g.SessionConseil = session;
  });
}

bool ChercherCoursGenantParPriorite(std::uint32_t session, bool estGenant, std::uint32_t cours) {
  return Unite().AllerALaCle(IndexPriorite, [&](G& g) {
    g.SessionConseil = session;
    g.EstGenant = estGenant;
    g.Cours = cours;
  });
}

void AjouterCoursCourantAuxSessions() {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return;
  // For a parent with 3 children and 4 sessions, 12 creations are asked for; the parent itself
  // gets no record.
  const std::vector<std::uint32_t> concernes = CoursConcernes(cours);
  for (const std::uint32_t s : Sessions())
    for (const std::uint32_t c : concernes) Creer(s, c);
}

void AjouterCoursGenantsDeLaSessionCourante() {
  const std::uint32_t session = WinSessionConseil::SessionConseilCourante();
  if (session == 0) return;
  // The courses are read through a view cursor and listed in full before the first creation,
  // instead of moving the current course.
  const TVueTable<TCours> vue = WinCours::Unite().Vue();
  std::vector<std::uint32_t> cours;
  auto c = vue.Curseur(0);
  for (bool encore = c.Premier(); encore && c.Valide(); encore = c.Suivant())
    if (EstGenantPossible(*c)) cours.push_back(c.Numero());
  for (const std::uint32_t n : cours) Creer(session, n);
}

void AjouterTousLesCoursGenants() {
  // AjouterCoursGenantsDeLaSessionCourante works on the current session, so the loop has to move
  // it; the guard gives the caller's session back at the end.
  TGardePosition garde(WinSessionConseil::Unite());
  for (const std::uint32_t s : Sessions()) {
    WinSessionConseil::AllerALaSessionConseil(s);
    AjouterCoursGenantsDeLaSessionCourante();
  }
}

bool ParcourirSessionsDuCoursGenant(std::uint32_t cours, const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexCours, [&](G& g) { g.Cours = cours; }, [&](const G& g) { return g.Cours == cours; },
      action);
}

bool ParcourirSessionsDuCoursGenantCourant(const std::function<bool()>& action) {
  return ParcourirSessionsDuCoursGenant(WinCours::Unite().NumeroCourant(), action);
}

bool ParcourirCoursGenantsDuConseil(std::uint32_t conseil, bool seulementPrioritaires,
                                    const std::function<bool()>& action, TDateTime date) {
  // A copy of the council is kept because its course and session are needed through the whole
  // walk, while actions may move the table buffers.
  TConseilDeClasse k{};
  if (!WinConseilDeClasse::Unite().CopierArticle(conseil, &k)) return false;
  TGardePosition gardeConseil(WinConseilDeClasse::Unite());
  TGardePosition gardeCours(WinCours::Unite());
  // The council stays current while its courses in the way are visited.
  if (!WinConseilDeClasse::AllerAuConseil(conseil)) return false;
  std::vector<std::uint32_t> cours;
  for (const WinCalCn::TLien& l : WinCalCn::LiensDuCours(k.Cours))
    WinCalCn::ParcourirCoursLies(l, WinCours::Enseignement,
                                 [&](std::uint32_t autre, bool) { cours.push_back(autre); });
  // One course can be reached through several resources, for instance its teacher and its class.
  // Sorting first is what lets unique drop the repeats: 12, 7, 12 becomes 7, 12.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  for (const std::uint32_t c : cours) {
    // Looked up again at each turn, so a course deleted by an earlier action is skipped.
    const TCours* t = WinCours::Unite().Vue().Si(c);
    if (!t || t->Parente == WinCours::CoursPereDeFils) continue;
    if (seulementPrioritaires) {
      TGardePosition gardeGenants(Unite());
      // The search must come first: the flag is read from the buffer that a successful search has
      // filled.
      if (!ChercherCoursGenantSession(k.Session, c) || !Unite().Tampon()->EstGenant) continue;
    }
    if (!WinCours::AllerAuCours(c)) continue;
    // This tests the current course, so it has to follow AllerAuCours. A date of 0 means no filter
    // by date.
    if (date != 0 && !WinConseilDeClasse::CoursCourantALieuALaDate(date)) continue;
    if (action()) return true;
  }
  return false;
}

void SupprimerCoursGenantsDuCoursCourant() {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return;
  // The action deletes the record it stands on and answers false, so that the walk reaches the
  // remaining sessions.
  for (const std::uint32_t c : CoursConcernes(cours))
    ParcourirSessionsDuCoursGenant(c, [] {
      SupprimerCoursGenantCourant(true);
      return false;
    });
}

std::uint32_t NombreCoursGenants(std::uint32_t session) {
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexSession, [&](G& g) { g.SessionConseil = session; },
              [&](const G& g) { return g.SessionConseil == session; })
          .size());
}

std::uint32_t NombreCoursGenantsMarques(std::uint32_t session) {
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexPriorite,
              [&](G& g) {
                // Both leading parts of the key are set so the search starts at the marked
                // records. With courses 5 and 9 marked and 8 not, the count is 2.
                g.SessionConseil = session;
                g.EstGenant = true;
              },
              [&](const G& g) { return g.SessionConseil == session && g.EstGenant; })
          .size());
}

bool ParcourirCoursGenantsDeSession(std::uint32_t session, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexSession, &G::SessionConseil, session, WinCours::Unite(), &G::Cours,
                                action);
}

bool ParcourirCoursGenantsDeSessionCourante(const std::function<bool()>& action) {
  return ParcourirCoursGenantsDeSession(WinSessionConseil::SessionConseilCourante(), action);
}

bool ParcourirOccurrencesDuCoursCourantDansSession(
    const std::function<bool(std::int32_t place, std::int32_t duree)>& action) {
  // Both the current course and the current session are needed; an unplaced course has no
  // occurrence. A teaching course must have a record in the session, but its priority flag plays
  // no part here.
  const std::uint32_t numero = WinCours::Unite().NumeroCourant();
  const std::uint32_t session = WinSessionConseil::SessionConseilCourante();
  TSessionConseil s{};
  if (numero == 0 || !WinSessionConseil::CopierSessionConseil(session, s)) return false;
  const TCours c = *WinCours::Unite().Tampon();
  if (!WinCours::EstPlace(c.Etat)) return false;
  if (c.StatutCours != WinCours::Enseignement) {
    TGardePosition garde(WinConseilDeClasse::Unite());
    // The search proves that this course is a council of this session before its place is handed
    // to the action.
    return WinConseilDeClasse::ChercherConseil(session, numero) && action(c.Place, c.Duree);
  }
  {
    TGardePosition garde(Unite());
    if (!ChercherCoursGenantSession(session, numero)) return false;
  }
  if (WinPreference::InfosBaseCourante().PlacesParJour <= 0 || s.DureeParJour <= 0) return false;
  // The dates of the course's weekday (the index of the worked day of its
  // place) in the session, each where the course takes place.
  const int jour = WinJoursOuvres::IndiceDuJourDeLaPlace(WinCours::PlaceCoursCourant());
  // Times of day are cut off so that the comparisons below are between whole days.
  const TDateTime debut = std::floor(s.DateDebut), fin = std::floor(s.DateFin);
  // Goes to the course's weekday in the week of the first day. With index 3 for the first day and
  // 1 for the course this gives debut - 2, before the session, so a week is added: debut + 5.
  TDateTime date = debut + (jour - WinJoursOuvres::IndiceDuJourDeLaDate(debut));
  if (date < debut) date += 7;
  for (; date <= fin; date += 7) {
    std::int32_t place = 0, duree = 0;
    // Weeks in which the course has no place in the session are passed over without ending the
    // walk.
    if (!WinConseilDeClasse::PlaceDuCoursDansSession(session, place, duree, date)) continue;
    if (action(place, duree)) return true;
  }
  return false;
}

bool CoursCourantOccupeSession() {
  // The action stops at the first occurrence, so the answer is true as soon as there is one.
  return ParcourirOccurrencesDuCoursCourantDansSession([](std::int32_t, std::int32_t) { return true; });
}

void Initialiser() {
  Unite().Reinitialiser();
  // A split copy of a course is in the way of every session as the course is.
  WinAffDomaine::Services.AjouterCoursCourantAuxSessions = &AjouterCoursCourantAuxSessions;
  // So is a copy of a course over other weeks.
  WinCours::Services.AjouterCoursCourantAuxSessions = &AjouterCoursCourantAuxSessions;
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinCoursGenantSession

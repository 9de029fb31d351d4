/*
 * Keeps the links that give a teacher a room in a session, each record holding one teacher, one
 * room and one session. Description declares the table's fields, references and indexes, and Unite
 * builds the single table object from it, through which the other functions reach the records.
 * Lookups by teacher and session move to a link and read its room, falling back on the default
 * room or an empty name, while walks by teacher, room or session all go through ParcourirIndex.
 * Assignments change the link already there or create one, inside a command and a modification.
 * Most work on the current record, so the functions that only read put a position guard around the
 * move.
 */
#include "model/relations/WinRelationSessionRencontreProfSalle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/meetings/WinRencontre.h"
#include "model/WinTraitement.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBases.h"
#include "store/Traces.h"

namespace zem::WinRelationSessionRencontreProfSalle {

namespace {

using R = TRelationSessionRencontreProfSalle;

constexpr const char* NomTableSessions = "SESSIONRENCONTRE";

// Number 0 means no session and is refused before the table is asked.
bool SessionExiste(std::uint32_t session) {
  return session != 0 && UniteTable::ExisteDans(NomTableSessions, session);
}

// The default teacher is refused even though it exists, so a link is made only for a real teacher.
bool ProfesseurValide(std::uint32_t professeur) {
  return professeur != 0 && professeur != WinProfesseur::NumeroProfesseurParDefaut() &&
         WinProfesseur::ExisteProfesseur(professeur);
}

// The links whose key of an index begins with a value (the other key fields
// 0), in the index's order, each made current; the next noted before the
// action. Position kept.
bool ParcourirIndex(std::uint32_t index, std::uint32_t R::*champ, std::uint32_t valeur,
                    const std::function<bool()>& action) {
  // A closed table gives false, the same answer as a walk that no action stopped.
  if (!Unite().Handle()) return false;
  const std::vector<std::uint32_t> numeros = Unite().NumerosDeLaCle(
      index, [&](R& r) { r.*champ = valeur; }, [&](const R& r) { return r.*champ == valeur; });
  TGardePosition garde(Unite());
  // The walk stops with true at the first action that returns true. A link that can no longer be
  // reached, for instance because an earlier action deleted it, is passed over and the walk goes
  // on.
  for (const std::uint32_t n : numeros)
    if (AllerALaRelationSessionRencontreProfSalle(n) && action()) return true;
  return false;
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationSessionRencontreProfSalle",
                    "RelationSessionRencontreProfSalle", "la relationSessionRencontreProfSalle");
  t.Modificateur(ChampSalle, &R::Salle, TOptionsModificateur{.Mot = "SALLE"});
  t.MotsCommandes("RELATIONSSESSIONRENCONTREPROFSALLE", WinTraitement::TGenreMot::Feminin,
                  "RELATIONSESSIONRENCONTREPROFSALLE");
  // A link goes with its teacher and its session; nothing to fall back on
  // for a wrong one, which the check deletes.
  t.Reference(&R::Professeur, "NumeroProfesseur", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = BitProfesseur});
  // A deleted room's links move to the default room; those that cannot (the
  // teacher already has it in the session) go.
  t.Reference(&R::Salle, "NumeroSalle", "SALLE",
              {.Suppression = TSuppression::Routine,
               .Routine = &RemettreSalleParDefautRelationCourante,
               .Utilisation = BitSalle});
  // A second effect on the same field: it deletes the links still on the room once the routine
  // above has been tried.
  TEffetSuppression restantes;
  restantes.Etape = "NumeroSalleRestante";
  restantes.Action = TSuppression::Supprimer;
  t.EffetSuppression(&R::Salle, std::move(restantes));
  t.Reference(&R::SessionRencontre, "NumeroSessionRencontre", NomTableSessions,
              {.Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Professeur, 4)
      .Champ(&R::Salle, 8)
      .Champ(&R::SessionRencontre, 12);
  // Uniqueness bears on the whole triple: teacher 5 in session 9 may not have room 2 twice, but
  // the index alone would accept rooms 2 and 3. Session comes before room so that a teacher and
  // session can be searched with the room unknown.
  t.Index(IndexProfesseur, true)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::SessionRencontre, Comparai::ComparaisonCardinaux)
      .Segment(&R::Salle, Comparai::ComparaisonCardinaux);
  t.Index(IndexSalle, false)
      .Segment(&R::Salle, Comparai::ComparaisonCardinaux)
      .Segment(&R::SessionRencontre, Comparai::ComparaisonCardinaux)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux);
  t.Index(IndexSession, false)
      .Segment(&R::SessionRencontre, Comparai::ComparaisonCardinaux)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::Salle, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireProfesseur, "Professeur", &R::Professeur)
      .Decrire(DecrireSalle, "Salle", &R::Salle)
      .Decrire(DecrireSession, "SessionRencontre", &R::SessionRencontre);
  t.D.ChampsIdentification = {0};
  // The session is not set here; CreerRelationSessionRencontreProfSalle overwrites all three
  // fields.
  t.D.Initialiser = [](void* a) {
    R& r = *static_cast<R*>(a);
    r.Professeur = WinProfesseur::NumeroProfesseurParDefaut();
    r.Salle = WinSalle::NumeroSalleParDefaut();
  };
  return std::move(t).Description();
}

}  // namespace

// Built at the first call and not at program load, so Description runs only when the table is
// first needed.
TTableDe<TRelationSessionRencontreProfSalle>& Unite() {
  static TTableDe<TRelationSessionRencontreProfSalle> unite(Description());
  return unite;
}

bool VerifierRelationCourante(bool corriger, bool signaler) {
  return VerifierRelationSessionRencontreProfSalleCourante(corriger, signaler);
}

// Finds one exact link. The parameters come as teacher, room, session, while the index sorts by
// teacher, session, room.
bool AllerALaRelationSessionRencontreProfSalle(std::uint32_t professeur, std::uint32_t salle,
                                               std::uint32_t session) {
  return Unite().AllerALaCle(IndexProfesseur, [&](R& r) {
    r.Professeur = professeur;
    r.Salle = salle;
    r.SessionRencontre = session;
  });
}

// Leaves the link found as the current one, which AffecterSalleAuProfesseur needs in order to
// modify it. If the pair has several links, the first in index order is taken.
bool AllerALaRelationDuProfesseurDansSession(std::uint32_t professeur, std::uint32_t session) {
  if (!Unite().Handle()) return false;
  const std::vector<std::uint32_t> numeros = Unite().NumerosDeLaCle(
      IndexProfesseur,
      [&](R& r) {
        r.Professeur = professeur;
        r.SessionRencontre = session;
      },
      [&](const R& r) { return r.Professeur == professeur && r.SessionRencontre == session; });
  return !numeros.empty() && AllerALaRelationSessionRencontreProfSalle(numeros.front());
}

std::uint32_t SalleDuProfesseurDansSession(std::uint32_t professeur, std::uint32_t session) {
  std::uint32_t salle = WinSalle::NumeroSalleParDefaut();
  if (!Unite().Handle()) return salle;
  // The room is copied into the local variable while the link is current, before the guard gives
  // back the former position on return.
  TGardePosition garde(Unite());
  if (AllerALaRelationDuProfesseurDansSession(professeur, session)) salle = Unite().Tampon()->Salle;
  return salle;
}

// A separate flag records that the number was read, so no room number has to be reserved to mean
// unknown.
std::uint32_t TSallesDesProfesseurs::ParDefaut() {
  if (!parDefautConnue_) {
    parDefaut_ = WinSalle::NumeroSalleParDefaut();
    parDefautConnue_ = true;
  }
  return parDefaut_;
}

// Remembers the room of each pair already asked for, including the default room when no link was
// found. While a pair is stored its answer comes from the map, so a link changed in the meantime
// does not show.
std::uint32_t TSallesDesProfesseurs::Salle(std::uint32_t professeur, std::uint32_t session) {
  // Teacher in the high 32 bits, session in the low ones: teacher 3 and session 7 give
  // 12884901895. The widening must come before the shift, since a 32-bit value cannot be shifted
  // by 32.
  const std::uint64_t cle = (std::uint64_t{professeur} << 32) | session;
  if (const auto it = salles_.find(cle); it != salles_.end()) return it->second;
  std::uint32_t salle = ParDefaut();
  if (Unite().Handle()) {
    TGardePosition garde(Unite());
    if (AllerALaRelationDuProfesseurDansSession(professeur, session)) salle = Unite().Tampon()->Salle;
  }
  salles_.emplace(cle, salle);
  return salle;
}

std::uint32_t SalleDuProfesseurDeLaRencontreCourante() {
  std::uint32_t professeur = 0, session = 0;
  if (!WinRencontre::ProfesseurEtSessionDeLaRencontreCourante(professeur, session))
    return WinSalle::NumeroSalleParDefaut();
  return SalleDuProfesseurDansSession(professeur, session);
}

// Without a link the text stays empty, unlike SalleDuProfesseurDansSession, which answers with the
// default room.
void NomSalleDuProfesseurDansSession(std::uint32_t professeur, std::uint32_t session,
                                     std::string& texte) {
  texte.clear();
  if (!Unite().Handle()) return;
  TGardePosition garde(Unite());
  if (AllerALaRelationDuProfesseurDansSession(professeur, session))
    texte = WinSalle::NomSalle(Unite().Tampon()->Salle);
}

std::uint32_t NombreDeRelationsDeLaSalle(std::uint32_t salle) {
  std::uint32_t n = 0;
  ParcourirRelationsDeLaSalle(salle, [&] {
    // Returning false keeps the walk going; true would stop the count at 1.
    ++n;
    return false;
  });
  return n;
}

std::uint32_t NombreDeRelationsDeLaSalleDansSession(std::uint32_t salle, std::uint32_t session) {
  std::uint32_t n = 0;
  ParcourirRelationsDeLaSalle(salle, [&] {
    if (Unite().Tampon()->SessionRencontre == session) ++n;
    return false;
  });
  return n;
}

std::uint32_t NombreDeSessionsDeLaSalle(std::uint32_t salle) {
  std::vector<std::uint32_t> sessions;
  ParcourirRelationsDeLaSalle(salle, [&] {
    sessions.push_back(Unite().Tampon()->SessionRencontre);
    return false;
  });
  // std::unique only drops equal neighbours, hence the sort: sessions 4, 9, 4 become 4, 4, 9, then
  // 4, 9, and the count is 2.
  std::sort(sessions.begin(), sessions.end());
  return static_cast<std::uint32_t>(std::unique(sessions.begin(), sessions.end()) -
                                    sessions.begin());
}

bool ParcourirRelationsDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action) {
  return ParcourirIndex(IndexProfesseur, &R::Professeur, professeur, action);
}

bool ParcourirRelationsDeLaSalle(std::uint32_t salle, const std::function<bool()>& action) {
  return ParcourirIndex(IndexSalle, &R::Salle, salle, action);
}

bool ParcourirRelationsDeLaSession(std::uint32_t session, const std::function<bool()>& action) {
  return ParcourirIndex(IndexSession, &R::SessionRencontre, session, action);
}

// The current teacher's number is read once, before the walk, so an action that moves to another
// teacher does not change which links are visited.
bool ParcourirRelationsDuProfesseurCourant(const std::function<bool()>& action) {
  return ParcourirRelationsDuProfesseur(WinProfesseur::Unite().NumeroCourant(), action);
}

bool ParcourirRelationsDeLaSalleCourante(const std::function<bool()>& action) {
  return ParcourirRelationsDeLaSalle(WinSalle::Unite().NumeroCourant(), action);
}

// The session table is looked up by name; if it is not found or not open, the answer is false and
// no action runs.
bool ParcourirRelationsDeLaSessionCourante(const std::function<bool()>& action) {
  TUniteTable* sessions = UniteTable::Trouver(NomTableSessions);
  return sessions && sessions->Handle() &&
         ParcourirRelationsDeLaSession(sessions->NumeroCourant(), action);
}

bool CreerRelationSessionRencontreProfSalle(std::uint32_t professeur, std::uint32_t salle,
                                            std::uint32_t session) {
  if (!ProfesseurValide(professeur) || !WinSalle::ExisteSalle(salle) || !SessionExiste(session))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Professeur = professeur;
    r.Salle = salle;
    r.SessionRencontre = session;
  });
}

// The result of the change is dropped: a refused change leaves the link on its room, for the
// deletion effect declared in Description to remove.
void RemettreSalleParDefautRelationCourante() {
  ModifierSalleRelationSessionRencontreProfSalleCourante(WinSalle::NumeroSalleParDefaut());
}

// Replaces rather than adds: if teacher 5 has room 2 in session 9, assigning room 3 changes that
// link, and only a teacher without a link there gets a new one.
bool AffecterSalleAuProfesseur(std::uint32_t professeur, std::uint32_t session,
                               std::uint32_t salle) {
  WinTraitement::TCommandeEnCours commande(Unite().Code(4, 0));
  if (!ProfesseurValide(professeur) || !WinSalle::ExisteSalle(salle) || !SessionExiste(session))
    return false;
  // The refusals above return before this point, so the modification opened here is closed below
  // whether or not the change succeeds. A return added in between would leave it open.
  NetBases::DebutModification(1, 1);
  const bool ok = AllerALaRelationDuProfesseurDansSession(professeur, session)
                      ? ModifierSalleRelationSessionRencontreProfSalleCourante(salle)
                      : CreerRelationSessionRencontreProfSalle(professeur, salle, session);
  NetBases::FinModification(0);
  return ok;
}

bool AffecterSalleAuxProfesseurs(TListeNumeros& professeurs, std::uint32_t session,
                                 std::uint32_t salle) {
  // An empty list succeeds without opening a command, and without checking the room or session.
  if (professeurs.Nombre == 0) return true;
  WinTraitement::TCommandeEnCours commande(Unite().Code(4, 1));
  if (!WinSalle::ExisteSalle(salle) || !SessionExiste(session)) return false;
  NetBases::DebutModification(1, 1);
  // Each teacher is read as the current one and goes through the single assignment, which checks
  // that teacher and opens its own modification inside this one.
  const bool ok = WinProfesseur::AppliquerAuxProfesseurs(professeurs, [&] {
    return AffecterSalleAuProfesseur(WinProfesseur::Unite().NumeroCourant(), session, salle);
  });
  NetBases::FinModification(0);
  return ok;
}

void Initialiser() {
  Unite().Reinitialiser();
  // The codes must stay the same pairs as those the two assignment functions open their commands
  // with: 4, 0 for one teacher and 4, 1 for a list.
  WinTraitement::NommerCommande(Unite().Code(4, 0),
                                "CM_AFFECTER_SALLE_PROF_RELATIONSESSIONRENCONTREPROFSALLE");
  WinTraitement::NommerCommande(Unite().Code(4, 1),
                                "CM_AFFECTER_SALLE_TABLEAUPROF_RELATIONSSESSIONRENCONTREPROFSALLE");
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationSessionRencontreProfSalle

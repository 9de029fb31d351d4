#pragma once
// The room in which a teacher receives parents during a parent-teacher
// meeting session (table RELATIONSESSIONRENCONTREPROFSALLE): a (teacher,
// room, session) triple, at most once each. A teacher without a link in a
// session is in the default room. The links go with their teacher and their
// session; a deleted room's links move to the default room. The default
// teacher never has a room. The table has no default record.
//
//   File record (16 bytes, the only layout): Ident 0, the teacher's Ident 4,
//   the room's Ident 8, the session's Ident 12.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "model/UniteTable.h"

namespace zem {

struct TListeNumeros;

struct TRelationSessionRencontreProfSalle {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Professeur;
  std::uint32_t Salle;
  std::uint32_t SessionRencontre;
};

namespace WinRelationSessionRencontreProfSalle {

inline constexpr const char* NomTable = "RELATIONSESSIONRENCONTREPROFSALLE";
inline constexpr std::uint8_t CodeTable = 0x79;
inline constexpr std::uint32_t TailleFichier = 16;
// Index 3: (Professeur, SessionRencontre, Salle), unique; 4: (Salle,
// SessionRencontre, Professeur); 5: (SessionRencontre, Professeur, Salle).
inline constexpr std::uint32_t IndexProfesseur = 3, IndexSalle = 4, IndexSession = 5;
inline constexpr std::uint8_t ChampSalle = 0x00;
inline constexpr int DecrireProfesseur = 3, DecrireSalle = 4, DecrireSession = 5;
// The usage bits the links set: the teacher's 23, the room's 7.
inline constexpr int BitProfesseur = 23, BitSalle = 7;

// The common pattern: DeclarerTableRelationSessionRencontreProfSalle,
// DefinirIndexRelationsSessionRencontreProfSalle,
// CreerRelationsSessionRencontreProfSalleParDefaut (its command code only),
// InsererRelationSessionRencontreProfSalleCourante,
// SupprimerRelationSessionRencontreProfSalleCourante (never refused),
// VerifierRelationSessionRencontreProfSalleCourante (the teacher, the room,
// the session; the first that fails ends it),
// VerifierTableRelationSessionRencontreProfSalle,
// DecrireRelationSessionRencontreProfSalleCourante,
// FusionnerRelationsSessionRencontreProfSalle...
ZEM_ROUTINES_TABLE(TRelationSessionRencontreProfSalle, RelationSessionRencontreProfSalle,
                   RelationsSessionRencontreProfSalle, ALaRelationSessionRencontreProfSalle,
                   DeRelationsSessionRencontreProfSalle, Courante,
                   RelationsSessionRencontreProfSalle);
ZEM_CHAMP_TABLE(Professeur, RelationSessionRencontreProfSalle, Courante);
ZEM_CHAMP_TABLE(Salle, RelationSessionRencontreProfSalle, Courante);
ZEM_CHAMP_TABLE(SessionRencontre, RelationSessionRencontreProfSalle, Courante);
// Under 0x80790200: a live room; false, nothing changed, otherwise.
ZEM_MODIFIER_TABLE(Salle, RelationSessionRencontreProfSalle, Courante, ChampSalle);

bool VerifierRelationCourante(bool corriger, bool signaler);

// ---- Lookups (teachers, rooms and sessions by number)
bool AllerALaRelationSessionRencontreProfSalle(std::uint32_t professeur, std::uint32_t salle,
                                               std::uint32_t session);
// The teacher's link in the session with the lowest room, made current.
bool AllerALaRelationDuProfesseurDansSession(std::uint32_t professeur, std::uint32_t session);
// Its room, the default room when none; position kept.
std::uint32_t SalleDuProfesseurDansSession(std::uint32_t professeur, std::uint32_t session);
// The same for the teacher and session of the current meeting.
std::uint32_t SalleDuProfesseurDeLaRencontreCourante();
// The teachers' rooms for a run over many meetings: the default room is
// found by its name and a teacher's room by a search of the links, each
// once for the run rather than once a meeting. For a run in which the rooms
// and the links do not change.
class TSallesDesProfesseurs {
 public:
  // As SalleDuProfesseurDansSession.
  std::uint32_t Salle(std::uint32_t professeur, std::uint32_t session);
  std::uint32_t ParDefaut();

 private:
  std::unordered_map<std::uint64_t, std::uint32_t> salles_;
  std::uint32_t parDefaut_ = 0;
  bool parDefautConnue_ = false;
};
// The name of the link's room; empty without a link.
void NomSalleDuProfesseurDansSession(std::uint32_t professeur, std::uint32_t session,
                                     std::string& texte);
std::uint32_t NombreDeRelationsDeLaSalle(std::uint32_t salle);
// The room's links of one session: the teachers it receives there.
std::uint32_t NombreDeRelationsDeLaSalleDansSession(std::uint32_t salle, std::uint32_t session);
// The number of distinct sessions of the room's links.
std::uint32_t NombreDeSessionsDeLaSalle(std::uint32_t salle);

// ---- Walks (position kept; the action may delete or re-key the link it is
// given; the first action answering true ends them, the result)
bool ParcourirRelationsDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action);
bool ParcourirRelationsDeLaSalle(std::uint32_t salle, const std::function<bool()>& action);
bool ParcourirRelationsDeLaSession(std::uint32_t session, const std::function<bool()>& action);
bool ParcourirRelationsDuProfesseurCourant(const std::function<bool()>& action);
bool ParcourirRelationsDeLaSalleCourante(const std::function<bool()>& action);
bool ParcourirRelationsDeLaSessionCourante(const std::function<bool()>& action);

// ---- Changes
// Under 0x80790100; false, nothing pushed or changed, for the default
// teacher or a teacher, room or session that is no record, or a triple
// already linked.
bool CreerRelationSessionRencontreProfSalle(std::uint32_t professeur, std::uint32_t salle,
                                            std::uint32_t session);
// The walk action that gives the current link the default room.
void RemettreSalleParDefautRelationCourante();
// Under 0x80790400: the teacher's room in the session set (its link
// changed, or a link made).
bool AffecterSalleAuProfesseur(std::uint32_t professeur, std::uint32_t session,
                               std::uint32_t salle);
// Under 0x80790401, for each listed teacher (last first); those given the
// room leave the list; true when one was (an empty list: true at once).
bool AffecterSalleAuxProfesseurs(TListeNumeros& professeurs, std::uint32_t session,
                                 std::uint32_t salle);

void Initialiser();
void Finaliser();

}  // namespace WinRelationSessionRencontreProfSalle
}  // namespace zem

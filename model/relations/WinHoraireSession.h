#pragma once
// The time labels of the places of a council session's day (table
// HORAIRESESSION): for each place of the day a label of its start and one of
// its end (a clock time, 6 characters at most). The session window rebuilds
// them; the session grids and plannings title their columns with them. A
// session's labels go with it. The table has no default record.
//
//   File record (20 bytes): Ident 0, the session's Ident 4, PlaceDansJour 8,
//   PositionPlage 12, Libelle 13 (1 + 6). Old-format files before version
//   10: 16 bytes, the session's place in the old file 0, PlaceDansJour 4,
//   PositionPlage 8, Libelle 9 (a label of zero minutes read as empty).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct THoraireSession {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t SessionConseil;
  std::uint32_t PlaceDansJour;
  std::uint8_t PositionPlage;  // 0 the start of the place, any other value its end
  ShortString<6> Libelle;
};

namespace WinHoraireSession {

inline constexpr const char* NomTable = "HORAIRESESSION";
inline constexpr std::uint8_t CodeTable = 0x20;
inline constexpr std::uint32_t TailleFichier = 20;
// Index 3: (SessionConseil, PlaceDansJour, PositionPlage), unique.
inline constexpr std::uint32_t IndexPlace = 3;
inline constexpr std::uint8_t DebutDePlace = 0, FinDePlace = 1;
inline constexpr std::uint8_t ChampLibelle = 0x04;
inline constexpr int DecrireSession = 3, DecrirePlaceDansJour = 4, DecrirePositionPlage = 5,
                     DecrireLibelle = 6;

// The common pattern: DeclarerTableHoraireSession, DefinirIndexHorairesSession,
// CreerHorairesSessionParDefaut (its command code only),
// InsererHoraireSessionCourant (no command; refused for a key already there),
// SupprimerHoraireSessionCourant (never refused),
// VerifierHoraireSessionCourant (the session), VerifierTableHoraireSession,
// DecrireHoraireSessionCourant, FusionnerHorairesSession,
// LireHorairesSessionAncienFormat...
ZEM_ROUTINES_TABLE(THoraireSession, HoraireSession, HorairesSession, AHoraireSession,
                   DHorairesSession, Courant, HorairesSession);
ZEM_CHAMP_TABLE(SessionConseil, HoraireSession, Courant);
ZEM_CHAMP_TABLE(PlaceDansJour, HoraireSession, Courant);
ZEM_CHAMP_TABLE(PositionPlage, HoraireSession, Courant);
ZEM_CHAMP_TABLE(Libelle, HoraireSession, Courant);
// Under 0x80200204, the text cut to 6 characters.
ZEM_MODIFIER_TABLE(Libelle, HoraireSession, Courant, ChampLibelle);
ZEM_REFERENCE_TABLE(Session, SessionConseil, HoraireSession, HorairesSession, Courant);

bool AllerAHoraireSession(std::uint32_t session, std::uint32_t placeDansJour,
                          std::uint8_t positionPlage);
// The labels of a session, of the current session, in record-number order
// until an action answers true (the result); position kept.
bool ParcourirHorairesDeSession(std::uint32_t session, const std::function<bool()>& action);
bool ParcourirHorairesDeSessionCourante(const std::function<bool()>& action);
// The text of zero minutes as durations are written, with or without a
// leading "0".
bool EstLibelleHeureZero(std::string_view texte);
std::string TextePlaceDansJourHoraireSessionCourant();
// "H_Debut" for 0, "H_Fin" otherwise.
std::string TextePositionPlageHoraireSessionCourant();

void Initialiser();
void Finaliser();

}  // namespace WinHoraireSession
}  // namespace zem

#pragma once
// The persons who may preside class councils (table PRESIDENTCONSEIL): a
// civility and a name, unique whatever the case of its letters. A council
// course names its president, 0 for none; presidents are also council
// participants. The table has no default record; a new president takes the
// default civility.
//
//   File record (40 bytes): Ident 0, the Ident of the civility 4, Nom 8
//   (1 + 30), 1 byte not written. Bases before 11.0.5: 28 bytes, Nom 8
//   (1 + 19).
//
// Usage bits, set by the tables that refer to presidents: 1 courses, 2
// participant unavailabilities in the current council session.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

class TFluxFichier;
namespace WinParticipantConseil {
struct TParticipantAncien;
}

struct TPresidentConseil {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Civilite;
  ShortString<30> Nom;
};

namespace WinPresidentConseil {

inline constexpr std::uint8_t CodeTable = 0x23;
inline constexpr std::uint32_t TailleFichier = 40;
inline constexpr std::uint32_t IndexNom = 3;
inline constexpr std::uint8_t ChampCivilite = 0x00, ChampNom = 0x02;
inline constexpr int DecrireCivilite = 3, DecrireNom = 4;
inline constexpr int BitCours = 1, BitIndisponibilites = 2;

ZEM_ROUTINES_TABLE(TPresidentConseil, PresidentConseil, PresidentsConseil, AuPresidentConseil,
                   DePresidentsConseil, Courant, PresidentsConseil);
ZEM_CHAMP_TABLE(Nom, PresidentConseil, Courant);
ZEM_CHAMP_TABLE(Civilite, PresidentConseil, Courant);
ZEM_MODIFIER_TABLE(Nom, PresidentConseil, Courant, ChampNom);
ZEM_REFERENCE_TABLE(Civilite, Civilite, PresidentConseil, PresidentsConseil, Courant);

bool AllerAuPresidentConseilDeNom(std::string_view nom);
// Under 0x80230100, with the default civility (the name cut to 30); false
// when the name is taken.
bool CreerPresidentConseil(std::string_view nom);
// 0 or a civility; false, nothing changed, otherwise.
bool ModifierCivilitePresidentConseilCourant(std::uint32_t civilite);
std::string LibelleCivilitePresidentConseilCourant();
// Courses preside (the participant unavailabilities are asked for
// explicitly, bit 2).
bool EstPresidentConseilUtilise();

// The old-format files keep the presidents among the council participants:
// the participants' reader reads the section and makes the presidents.
void LecteurParticipantsAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker);
// A president of an old-format file's participants: the record inserted,
// or, when that fails and `homonyme` is set, the record of the same name
// made current; its number, 0 for none.
std::uint32_t CreerPresidentAncien(const WinParticipantConseil::TParticipantAncien& p,
                                   bool homonyme);

void Initialiser();
void Finaliser();

}  // namespace WinPresidentConseil
}  // namespace zem

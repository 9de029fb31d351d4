#pragma once
// The other participants of class councils (table AUTREPARTICIPANTCONSEIL):
// persons who are neither teachers, presidents, students nor parents, with a
// civility, a name (unique whatever the case of its letters) and a function.
// The table has no default record; a new participant takes the default
// civility.
//
//   File record (56 bytes): Ident 0, the Ident of the civility 4, Nom 8
//   (1 + 30), Fonction 39 (1 + 16). Bases before 11.0.5: 44 bytes, Nom 8
//   (1 + 16), Fonction 25 (1 + 16), 2 unused bytes.
//
// Usage bits, set by the council tables that refer to them: 1 convocations,
// 2 unavailabilities in the current council period.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TAutreParticipantConseil {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t Civilite;
  ShortString<30> Nom;
  ShortString<16> Fonction;
};

namespace WinAutreParticipantConseil {

inline constexpr const char* NomTable = "AUTREPARTICIPANTCONSEIL";
inline constexpr std::uint8_t CodeTable = 0x26;
inline constexpr std::uint32_t TailleFichier = 56, TailleFichierAvant11_0_5 = 44;
inline constexpr std::uint32_t IndexNom = 3, IndexFonction = 4;
inline constexpr std::uint8_t ChampCivilite = 0x00, ChampNom = 0x02, ChampFonction = 0x04;
inline constexpr int DecrireCivilite = 3, DecrireNom = 5, DecrireFonction = 6;
inline constexpr int BitConvocations = 1, BitIndisponibilites = 2;

// The common pattern: DeclarerTableAutreParticipantConseil,
// DefinirIndexAutreParticipantConseil, CreerAutresParticipantsConseilParDefaut
// (its command code only), AllerALAutreParticipantConseil(DIdent,
// DePosition), InsererAutreParticipantConseilCourant,
// SupprimerAutreParticipantConseilCourant (its convocations and
// unavailabilities first), SupprimerAutresParticipantsConseil,
// VerifierAutreParticipantConseilCourant (the civility),
// VerifierTableAutreParticipantConseil, DecrireAutreParticipantConseilCourant,
// FusionnerAutresParticipantsConseil...
ZEM_ROUTINES_TABLE(TAutreParticipantConseil, AutreParticipantConseil, AutresParticipantsConseil,
                   ALAutreParticipantConseil, DAutresParticipantsConseil, Courant,
                   AutresParticipantsConseil);
ZEM_CHAMP_TABLE(Nom, AutreParticipantConseil, Courant);
ZEM_CHAMP_TABLE(Fonction, AutreParticipantConseil, Courant);
ZEM_CHAMP_TABLE(Civilite, AutreParticipantConseil, Courant);
// The name cut to 30 (unique), the function to 16.
ZEM_MODIFIER_TABLE(Nom, AutreParticipantConseil, Courant, ChampNom);
ZEM_MODIFIER_TABLE(Fonction, AutreParticipantConseil, Courant, ChampFonction);
ZEM_REFERENCE_TABLE(Civilite, Civilite, AutreParticipantConseil, AutresParticipantsConseil,
                    Courant);

// The name cut to 30 characters, compared whatever its case.
bool AllerALAutreParticipantConseilDeNom(std::string_view nom);
// Under 0x80260100, with the default civility; false when the name is taken.
bool CreerAutreParticipantConseil(std::string_view nom);
// Done only when the number is a civility.
void ModifierCiviliteAutreParticipantConseilCourant(std::uint32_t civilite);
std::string TexteCiviliteAutreParticipantConseilCourant();
// Convened or unavailable (usage bits 1 and 2).
bool EstAutreParticipantConseilUtilise();

void Initialiser();
void Finaliser();

}  // namespace WinAutreParticipantConseil
}  // namespace zem

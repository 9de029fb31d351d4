#pragma once
// The disciplinary poles (table POLEDISCIPLINAIRE): a label (unique, case
// ignored) and the teacher who coordinates the pole (0 for none). The
// coordinator need not be a member of the pole; it is stored as given and
// never checked, and the deletion of that teacher hands the pole to the
// default teacher. The table has no default record; a new base holds four
// poles, the first of an empty label.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TPoleDisciplinaire {
  std::int32_t Position;
  std::uint32_t Ident;
  ShortString<30> Libelle;
  std::uint32_t Coordinateur;  // a teacher; 0: none
};

namespace WinPoleDisciplinaire {

inline constexpr std::uint8_t CodeTable = 0x80;
inline constexpr std::uint32_t TailleFichier = 40;
inline constexpr std::uint32_t IndexLibelle = 3, IndexCoordinateur = 4;
inline constexpr std::uint8_t ChampLibelle = 0x00;
// The coordinator's command (0x80800201) has an odd number of its own.
inline constexpr std::uint8_t ChampCoordinateur = 0x01;
inline constexpr int DecrireLibelle = 3, DecrireCoordinateur = 4;

// The common pattern: DeclarerTablePoleDisciplinaire,
// AllerAuPoleDisciplinaireDIdent, IdentPoleDisciplinaire,
// ExistePoleDisciplinaire, NombreDePolesDisciplinaires,
// InsererPoleDisciplinaireCourant, SupprimerPoleDisciplinaireCourant (its
// member links with it), VerifierTablePoleDisciplinaire (always true),
// DecrirePoleDisciplinaire, FusionnerPolesDisciplinaires...
ZEM_ROUTINES_TABLE(TPoleDisciplinaire, PoleDisciplinaire, PolesDisciplinaires, AuPoleDisciplinaire,
                   DePolesDisciplinaires, Courant, PolesDisciplinaires);
ZEM_CHAMP_TABLE(Libelle, PoleDisciplinaire, Courant);
ZEM_CHAMP_TABLE(Coordinateur, PoleDisciplinaire, Courant);
ZEM_MODIFIER_TABLE(Libelle, PoleDisciplinaire, Courant, ChampLibelle);

inline bool EstPoleDisciplinaireCourantParDefaut() { return EstPoleDisciplinaireParDefaut(); }
bool AllerAuPoleDisciplinaireDeLibelle(std::string_view libelle);
// A new pole of that label (cut to 30), without coordinator, current when
// made; false when the label is taken.
bool CreerPoleDisciplinaire(std::string_view libelle);
// The coordinator as given, 0 included, unchecked.
bool ModifierCoordinateurPoleDisciplinaireCourant(std::uint32_t professeur);
bool ModifierCoordinateurPoleDisciplinaire(std::uint32_t numero, std::uint32_t professeur);
// Walk action: the current pole's coordinator becomes the default teacher
// (it answers false).
bool RetablirCoordinateurParDefaut();
// The poles coordinated by the current teacher, each made current.
bool ParcourirPolesDuCoordinateurCourant(const std::function<bool()>& action);
inline bool SupprimerPoleDisciplinaire(std::uint32_t numero) {
  return Unite().Supprimer(numero, false);
}
// The pole selected in the list of poles (0 for none): the list and the
// plannings of poles act on it.
inline std::uint32_t PoleDisciplinaireSelectionne = 0;

void Initialiser();
void Finaliser();

}  // namespace WinPoleDisciplinaire
}  // namespace zem

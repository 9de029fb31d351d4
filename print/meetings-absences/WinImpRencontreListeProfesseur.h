#pragma once
// The rows of the teachers list of a meeting session (print number 821):
// one two-column list of the teachers and their rooms, or one list per
// room, each room by option on pages of its own. A room's block is kept on
// one page when it fits; every page opens on its heading.

#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/LignesImpression.h"

namespace zem {

// A printed row. Genre: 0 heading, 1 teacher, 2 empty.
struct TLigneImpRencontreListeProfesseur {
  std::uint8_t GenreLigne = 2;
  std::uint32_t Professeur = 0;
  std::string Nom, Salle;  // up to 100 characters each
};

using TLignesImpRencontreListeProfesseur = TLignesImpression<TLigneImpRencontreListeProfesseur>;

namespace WinImpRencontreListeProfesseur {

inline constexpr std::int32_t NumeroImpression = 821;
inline constexpr std::uint8_t Ligne_Entete = 0, Ligne_Professeur = 1, Ligne_Vide = 2;
inline constexpr std::size_t Capacite = 100;

struct TOptions {
  bool UneListeParSalle = false;
  bool UneListeParPage = true;
  bool PrenomProf = true;
};

// The teachers of the print in its order: the selected teachers of the
// meetings' teachers list (`selection`), else those who meet parents in the
// session; by name, or by room and then name.
std::vector<std::uint32_t> ProfesseursAImprimer(bool selection, bool parSalle, std::uint32_t session);

// The rows of those teachers, in that order, for the session.
void Remplir(TLignesImpRencontreListeProfesseur& lignes, const std::vector<std::uint32_t>& professeurs,
             const TOptions& options, std::uint32_t session);

// The teacher as his line prints him: civility, name and first name (with
// `prenom`), or civility and name; `court` with the initial of the first name.
std::string LibelleProfesseur(std::uint32_t professeur, bool prenom, bool court = false);
// The title above every page: "Session du <name of the session>".
std::string TitreSession(std::uint32_t session);

void Initialiser();

}  // namespace WinImpRencontreListeProfesseur
}  // namespace zem

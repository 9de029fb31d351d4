#pragma once
// The lines of the teachers' service statements, built before they are
// printed: for each teacher, in order, the title, the school year, the
// establishment, the teacher's identity and career, his post, the detail of
// his teaching hours with their weighting, his personal complementary
// activities, his service in another establishment, his annual overtime and
// the signature boxes; then blank lines up to the end of the page, so that
// the next teacher starts on a new page. A line has a kind (which cells are
// drawn and how) and the texts of its 18 columns. The eleven content options
// (which optional fields show) are kept in the print settings of the print
// number 4020200, from byte 1004.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"

namespace zem::WinImpVSProfesseurFicheIdent {

inline constexpr std::int32_t NumeroImpression = 4020200;
inline constexpr std::size_t OctetOptions = 1004;
inline constexpr std::uint8_t GenreBlanc = 36;
inline constexpr int NombreColonnes = 18;

struct TOptions {
  bool Telephone1 = false, Telephone2 = false, DateNaissance = false, LieuNaissance = false,
       NoInsee = false, Diplome = false, NoteInspection = false, DateEntreeEchelon = false,
       Commentaire = false, Complement = false, Signature = false;
  std::array<std::uint8_t, 11> Octets() const;
  static TOptions DeOctets(const std::array<std::uint8_t, 11>& octets);
  friend bool operator==(const TOptions&, const TOptions&) = default;
};

// The defaults taken on a teacher: each optional field shown when the
// teacher has it, the signature shown; nothing with no teacher (0).
TOptions OptionsParDefaut(std::uint32_t professeur);

struct TLigneEtatService {
  std::uint32_t Numero = 0;
  std::uint8_t Genre = GenreBlanc;
  std::array<std::string, NombreColonnes> Cellules;  // 100 characters at most each
  bool AccepteSMS = false;
  bool Gras = true;
  TCouleur CouleurFond = 0xFFFFFF;
  bool AvecComplement = false;
  // Column c counted from 1.
  std::string& Cellule(int c) { return Cellules[static_cast<std::size_t>(c - 1)]; }
  const std::string& Cellule(int c) const { return Cellules[static_cast<std::size_t>(c - 1)]; }
};

// What a build needs besides the base.
struct TContexte {
  TOptions Options;
  std::int32_t LignesParPage = 0;
  bool NoirEtBlanc = false;
};

// The lines of the teachers in that order, appended. False, nothing added,
// when a page holds no line (LignesParPage not above 0).
bool ConstruireLignes(const std::vector<std::uint32_t>& professeurs, const TContexte& contexte,
                      std::vector<TLigneEtatService>& lignes);

// The lines of one teacher (without the padding to the page).
void AjouterLignesProfesseur(std::uint32_t professeur, const TContexte& contexte,
                             std::vector<TLigneEtatService>& lignes);

// How many lines the teacher's framed blocks cover (the identity frame and
// the post frame), as the options make them.
int LignesCadreEnseignant(const TOptions& options);
int LignesCadrePoste(const TOptions& options);

void Initialiser();

}  // namespace zem::WinImpVSProfesseurFicheIdent

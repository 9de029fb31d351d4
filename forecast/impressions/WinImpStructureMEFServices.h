#pragma once
// The lines of the print of the formations' services (print number
// 1030200): the rows of the services display, one list per formation or
// one for all of them (the formations' own rows under their group rows,
// the shared ones under the common subjects), each list under its title
// and two header lines which every page it goes on to repeats. A service
// whose hours lie in its sub-services prints its subject alone; the
// sub-services under it in italics; a switched-off service shaded, or left
// out when asked.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/XeConstantes.h"
#include "print/framework/LignesImpression.h"

namespace zem::WinImpStructureMEFServices {

inline constexpr std::int32_t NumeroImpression = 1030200;
// Below this many lines a page, the print is refused.
inline constexpr std::uint32_t LignesMinimum = 5;
inline constexpr TCouleur Blanc = 0xFFFFFF, Noir = 0, Rouge = 0x0000FF, Argent = 0xC0C0C0;

// The six options, one byte each in the print's record, in this order.
struct TOptions {
  bool UnMEFParPage = false;
  bool AvecHeuresGEP = true;
  bool AvecServicesDesactives = true;
  bool AvecPonderation = true;
  bool AvecModalite = true;
  bool UneListeParMEF = true;
  static constexpr std::array<std::uint8_t, 6> Defauts = {0, 1, 1, 1, 1, 1};
  // A formation a page only with a list a formation, whatever was saved.
  static TOptions DepuisOctets(const std::vector<std::uint8_t>& octets);
  std::vector<std::uint8_t> Octets() const;
};

// Kinds: 0 and 1 the header lines, 2 a formation's title, 3 a service,
// 4 a group's title (or its continuation), 5 blank.
struct TLigneServiceMEF {
  std::uint8_t Genre = 5;
  std::string Titre, DetailTitre;  // 100 characters at most
  bool Actif = true;
  bool SousService = false;
  bool AvecSousServices = false;
  std::string Matiere, Discipline;  // 55
  // 15 characters at most each.
  std::string Effectif, Ponderation, Modalite, TitreSource, MinMaxSource, ClasseSource,
      DedoubleeSource, TitreEtablissement, DureeClasse, DureeDedoublee, DureeReduite,
      EffectifParGroupe, DureeEleve;
  bool Gras = false, Italique = false;
  TCouleur CouleurTexte = Noir;
  TCouleur CouleurEffectifParGroupe = Noir;
  // The cells' fills 1 to 5 (active, subject, discipline and hours, hours
  // per pupil, pupils).
  std::array<TCouleur, 5> Fonds;
  TLigneServiceMEF() { Fonds.fill(Blanc); }
  TCouleur Fond(int n) const { return Fonds[static_cast<std::size_t>(n - 1)]; }
};
using TLignesServicesMEF = TLignesImpression<TLigneServiceMEF>;

// What the building gives the columns: the longest subject and discipline
// (in characters) among the lines that are no sub-service.
struct TLongueurs {
  std::size_t Matiere = 0, Discipline = 0;
};

// The lines of the formations given, in that order, with the services
// display's sort and its rows, which are built again for the display's
// formations afterwards. `colonnesTitre` are the formations list's columns
// printed in a formation's title, in their order. `jeu` gives the group
// rows' colour (6) and, in colour, the shade of the switched-off and shared
// cells (1), which in black and white comes from the second set. False,
// nothing built, below the lines a page needs.
bool ConstruireLignes(const std::vector<std::uint32_t>& mefs, const TOptions& options,
                      const std::vector<std::string>& colonnesTitre, const TJeuxCouleurs& jeu,
                      bool noirEtBlanc, TLignesServicesMEF& lignes, TLongueurs& longueurs);

// A formation's title: its label, and its code and the columns chosen.
std::string TitreMEF(std::uint32_t mef);
std::string DetailTitreMEF(std::uint32_t mef, const std::vector<std::string>& colonnes);

// The formations list's columns that its print prints (group 3, kind 13
// of the column table) that a title can name, in rank order.
inline constexpr std::uint8_t GroupeColonnesTitre = 3, GenreColonnesTitre = 13;
std::vector<std::string> ColonnesTitreImprimees();
// The formation's label and code, which the title always names: they never
// leave the printed columns.
bool EstColonneTitreObligatoire(std::string_view nom);
// The columns a title can name, which the panel's transfer lists offer
// (the formations list's placeholder column is none).
bool EstColonneTitre(std::string_view nom);

// The name of the source of the structures ("GEP" or "SCONET").
std::string NomSourceStructure();

// The columns of the print, left to right.
enum class TColonne : std::uint8_t {
  Actif, Matiere, Discipline, Effectif, Ponderation, Modalite, ClasseSource, MinMaxSource,
  DedoubleeSource, DureeClasse, DureeDedoublee, DureeReduite, EffectifParGroupe, DureeEleve
};
struct TLargeurColonne {
  TColonne Colonne;
  double Largeur;
};
// The columns the options keep and their widths, from the printable width,
// the widths of "9" and of "W" (the report's unit) and the longest texts.
std::vector<TLargeurColonne> Largeurs(double largeur, double chiffre, double lettre,
                                      const TOptions& options, bool noirEtBlanc,
                                      const TLongueurs& longueurs);
// The text of a column of a service line.
const std::string& Texte(const TLigneServiceMEF& l, TColonne c);

void Initialiser();

}  // namespace zem::WinImpStructureMEFServices

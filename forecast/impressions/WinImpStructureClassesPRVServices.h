#pragma once
// The lines of the print of the planned classes' services (print number
// 1040100): class after class, its title (name, formations, head count,
// level), the column titles and one line per service as the services
// display of that class alone gives them, a father's sons under it. A page
// a class goes on to repeats the title, its level marked "(suite)", and the
// column titles.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/XeConstantes.h"
#include "print/framework/LignesImpression.h"

namespace zem::WinImpStructureClassesPRVServices {

inline constexpr std::int32_t NumeroImpression = 1040100;
inline constexpr std::uint32_t LignesMinimum = 4;
inline constexpr TCouleur Blanc = 0xFFFFFF;

// The four options, one byte each in the print's record, in this order.
struct TOptions {
  bool UneClasseParPage = false;
  bool AvecServicesDesactives = true;
  bool AvecPonderation = true;
  bool AvecModalite = true;
  static constexpr std::array<std::uint8_t, 4> Defauts = {0, 1, 1, 1};
  static TOptions DepuisOctets(const std::vector<std::uint8_t>& octets);
  std::vector<std::uint8_t> Octets() const;
};

// Kinds: 0 a class's title, 1 the column titles, 2 a service, 3 a class
// without service, 4 blank.
struct TLigneServiceClasse {
  std::uint8_t Genre = 4;
  std::string NomClasse;       // 16 characters at most
  std::string MEFs;            // 30
  std::string EffectifClasse;  // 15
  std::string Niveau;          // 15
  bool Actif = true;
  bool EffectifDepasse = false;
  bool SousService = false;
  bool AvecSousServices = false;
  std::string Matiere, Discipline;  // 30
  std::string Modalite;             // 2
  // 15 characters at most each.
  std::string Effectif, DureeClasse, DureeReduite, DureeDedoublee, Ponderation, EffectifReduit,
      DureeEleve;
  // The subject's fill and the other cells'.
  TCouleur FondMatiere = Blanc, FondValeurs = Blanc;
};
using TLignesServicesClasses = TLignesImpression<TLigneServiceClasse>;

struct TLongueurs {
  std::size_t Matiere = 0, Discipline = 0;
};

// The lines of those planned classes in that order, with colours 1 and 2 of
// `jeu`. False, nothing built, below the lines a page needs.
bool ConstruireLignes(const std::vector<std::uint32_t>& classes, const TOptions& options,
                      const TJeuxCouleurs& jeu, TLignesServicesClasses& lignes, TLongueurs& longueurs);

// The columns, left to right.
enum class TColonne : std::uint8_t {
  Actif, Matiere, Modalite, Discipline, Effectif, DureeClasse, DureeReduite, DureeDedoublee,
  Ponderation, EffectifReduit, DureeEleve
};
struct TLargeurColonne {
  TColonne Colonne;
  double Largeur;
};
std::vector<TLargeurColonne> Largeurs(double largeur, double chiffre, double lettre,
                                      const TOptions& options, bool noirEtBlanc,
                                      const TLongueurs& longueurs);
const std::string& Texte(const TLigneServiceClasse& l, TColonne c);
// A class's title over the line: name, formations, head count, level.
std::string TitreClasse(const TLigneServiceClasse& l);

void Initialiser();

}  // namespace zem::WinImpStructureClassesPRVServices

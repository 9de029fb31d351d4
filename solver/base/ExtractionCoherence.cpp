/*
 * Turns a coherence failure into extraction marks, one table at a time. Extraire picks the tables
 * and record numbers out of the failure, and ExtraireSeulement clears a table's marks before
 * setting the new ones. The numbers must arrive sorted, since membership is tested by binary
 * search.
 */
#include "solver/base/ExtractionCoherence.h"

#include <algorithm>
#include <string_view>

#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinParametreUtilisateur.h"

namespace zem::ExtractionCoherence {

namespace {

// An empty name stands for a genre with no table to mark, and Extraire then skips it.
std::string_view TableDuGenre(std::uint8_t genre) {
  switch (genre) {
    case GenreProfesseur:
    case GenreClasse:
    case GenreSalle:
      return WinRelationCoursRessource::TablesDesGenres[genre];
    default:
      return {};
  }
}

}  // namespace

void ExtraireSeulement(std::string_view table, const TIndices& numeros) {
  TUniteTable* u = UniteTable::Trouver(table);
  const auto& definir = WinParametreUtilisateur::Services.DefinirExtraction;
  if (u == nullptr || !definir) return;
  u->Parcourir(0, [&] {
    definir(table, false);
    return false;
  });
  // The second pass visits only the records given, so an empty list leaves the table with nothing
  // extracted.
  u->Parcourir(
      0,
      [&] {
        definir(table, true);
        return false;
      },
      [&] { return std::binary_search(numeros.begin(), numeros.end(), u->NumeroCourant()); });
}

void Extraire(const TInterpretationEchec& interpretation) {
  const TVerificateurEchecAcces& e = interpretation.Echec();
  // Here Ressource holds a course number, so this case must return before it is read as a resource
  // of some genre.
  if (dynamic_cast<const TInterpretationEchecCoursNonPlacable*>(&interpretation) != nullptr) {
    ExtraireSeulement(WinCours::NomTable, TIndices{e.Ressource});
    return;
  }
  if (const std::string_view table = TableDuGenre(e.GenreRessource); !table.empty())
    ExtraireSeulement(table, TIndices{e.Ressource});
  if (!e.RessourcesAssociees.empty())
    if (const std::string_view table = TableDuGenre(e.GenreAssocie); !table.empty())
      ExtraireSeulement(table, e.RessourcesAssociees);
  ExtraireSeulement(WinCours::NomTable, e.Cours);
  if (dynamic_cast<const TInterpretationEchecMatiere*>(&interpretation) != nullptr)
    ExtraireSeulement("MATIERE", e.Matieres);
}

}  // namespace zem::ExtractionCoherence

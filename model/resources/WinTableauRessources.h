#pragma once
// Arrays of five number lists, one per genre of resource (teachers, groups,
// classes, parts of classes, rooms), in which displays and checks collect
// resources, by record number or by rank in the order of the names; and the
// visit actions that fill and empty them.

#include <array>
#include <cstdint>

#include "framework/Ensemble.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"

namespace zem {

using TTableauRessources = std::array<TListeNumeros, NombreGenresRessource>;

namespace WinTableauRessources {

// Each list empty (capacity 5); freed and made empty again; freed.
void InitialiserListes(TTableauRessources& tableau);
void ViderListes(TTableauRessources& tableau);
void LibererListes(TTableauRessources& tableau);
// Each destination list becomes a copy of the source list (give a
// destination whose lists hold nothing, or freed ones).
void CopierListes(const TTableauRessources& source, TTableauRessources& destination);
// b := b united with a, b := b minus a, genre by genre (sorted lists).
void UnionListes(const TTableauRessources& a, TTableauRessources& b);
void DifferenceListes(const TTableauRessources& a, TTableauRessources& b);
// The first non-zero comparison of the lists of a genre, in the genres'
// order; 0 when all are equal.
int ComparerListes(const TTableauRessources& a, const TTableauRessources& b);
// The resources of the current course whose links meet the weeks.
void AjouterRessourcesDuCours(const TypeDomaineHebdomadaire& semaines, TTableauRessources& tableau);
// Each list of numbers replaced by the sorted list of their ranks in the
// order of the names; the numbers that are no longer records are dropped.
void NumerosVersRangs(TTableauRessources& tableau);

// Visit actions (none stops the walk); Donnees: a TTableauRessources. The
// visited number, or its rank, inserted into the list of its genre; the
// visited number removed; the visited resource removed with its linked
// resources (a class with its parts, a part with its class).
bool AjouterNumeroVisiteAuTableau(TInfosRessourceParcourue& infos);
bool AjouterRangVisiteAuTableau(TInfosRessourceParcourue& infos);
bool RetirerNumeroVisiteDuTableau(TInfosRessourceParcourue& infos);
bool RetirerRessourceEtLieesDuTableau(TInfosRessourceParcourue& infos);

}  // namespace WinTableauRessources
}  // namespace zem

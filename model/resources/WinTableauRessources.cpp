/*
 * Applies the list operations of Traces to an array of lists, genre by genre, and supplies the
 * actions that resource walks call to fill or empty it. An action receives its array through
 * infos.Donnees and picks the list by the value of the genre. An array holds either record numbers
 * or name ranks, and nothing in it tells which, so the two kinds must not be mixed in unions,
 * differences or removals.
 */
#include "model/resources/WinTableauRessources.h"

#include <cstddef>

#include "model/UniteTable.h"
#include "model/resources/WinParcoursRessource.h"
#include "store/Xi.h"

namespace zem::WinTableauRessources {

namespace {

// Donnees is an untyped pointer cast without a check: the walk must have been given a
// TTableauRessources. A genre outside the resource genres gives null, and the actions then leave
// the array as it is.
TListeNumeros* ListeDe(TInfosRessourceParcourue& infos) {
  if (!EstGenreRessource(infos.Genre)) return nullptr;
  return &(*static_cast<TTableauRessources*>(infos.Donnees))[static_cast<std::size_t>(infos.Genre)];
}

}  // namespace

void InitialiserListes(TTableauRessources& tableau) {
  for (TListeNumeros& l : tableau) Traces::InitialiserListe(l);
}

void ViderListes(TTableauRessources& tableau) {
  for (TListeNumeros& l : tableau) Traces::ViderListe(l);
}

void LibererListes(TTableauRessources& tableau) {
  for (TListeNumeros& l : tableau) Traces::LibererListe(l);
}

void CopierListes(const TTableauRessources& source, TTableauRessources& destination) {
  for (std::size_t g = 0; g < NombreGenresRessource; ++g) {
    // The old list is released before the copy, so source and destination must be different
    // arrays.
    Traces::LibererListe(destination[g]);
    Traces::CopierListe(source[g], destination[g]);
  }
}

void UnionListes(const TTableauRessources& a, TTableauRessources& b) {
  for (std::size_t g = 0; g < NombreGenresRessource; ++g) Traces::UnionTriee(a[g], b[g]);
}

void DifferenceListes(const TTableauRessources& a, TTableauRessources& b) {
  for (std::size_t g = 0; g < NombreGenresRessource; ++g) Traces::DifferenceTriee(a[g], b[g]);
}

int ComparerListes(const TTableauRessources& a, const TTableauRessources& b) {
  for (std::size_t g = 0; g < NombreGenresRessource; ++g)
    if (const int c = Traces::ComparerListes(a[g], b[g])) return c;
  return 0;
}

void AjouterRessourcesDuCours(const TypeDomaineHebdomadaire& semaines,
                              TTableauRessources& tableau) {
  // Without the hook nothing is added and the lists keep what they held.
  if (!WinRessource::Services.ParcourirRessourcesCoursCourant) return;
  WinRessource::Services.ParcourirRessourcesCoursCourant(
      semaines, false, [&](TInfosRessourceParcourue& infos) {
        // The array is attached at each visit, because this walk takes no data pointer of its own.
        infos.Donnees = &tableau;
        return AjouterNumeroVisiteAuTableau(infos);
      });
}

void NumerosVersRangs(TTableauRessources& tableau) {
  for (TGenreRessource genre : GenresRessource) {
    TListeNumeros& liste = tableau[static_cast<std::size_t>(genre)];
    TUniteTable* u = WinRessource::UniteRessource(genre);
    if (u && u->Handle() && !u->Brute())
      Xi::RangsDansIndex(liste, u->Handle(), WinRessource::IndexDesNomsRessource(genre));
    else
      Traces::ViderListe(liste);  // no table, no order of the names: no record either
  }
}

bool AjouterNumeroVisiteAuTableau(TInfosRessourceParcourue& infos) {
  if (TListeNumeros* l = ListeDe(infos)) Traces::InsererTrie(infos.Numero, *l);
  return false;
}

bool AjouterRangVisiteAuTableau(TInfosRessourceParcourue& infos) {
  TListeNumeros* l = ListeDe(infos);
  if (!l) return false;
  // Rank 0 means that no rank was found, so it is not inserted.
  if (const std::uint32_t rang = WinRessource::RangRessourceCourante(infos.Genre))
    Traces::InsererTrie(rang, *l);
  return false;
}

bool RetirerNumeroVisiteDuTableau(TInfosRessourceParcourue& infos) {
  if (TListeNumeros* l = ListeDe(infos)) Traces::RetirerTrie(infos.Numero, *l);
  return false;
}

bool RetirerRessourceEtLieesDuTableau(TInfosRessourceParcourue& infos) {
  WinParcoursRessource::TLiens liens;
  // For a class only Membres is set, for a part only Englobant; for the other genres both stay
  // false.
  liens.Membres = infos.Genre == TGenreRessource::Classe;
  liens.Englobant = infos.Genre == TGenreRessource::PartieDeClasse;
  WinParcoursRessource::ParcourirRessourcesLiees(infos.Genre, &RetirerNumeroVisiteDuTableau,
                                                 infos.Donnees, liens);
  return false;
}

}  // namespace zem::WinTableauRessources

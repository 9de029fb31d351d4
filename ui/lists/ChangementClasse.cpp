/*
 * Lists the partitions and parts of a class, keeps the user's ticks on them, and finally writes
 * the student's new assignment. Construire fills the lines, Basculer changes them click by click,
 * and Appliquer reads the result. The first two change nothing but the lines, so the relations are
 * written only when Appliquer runs.
 */
#include "ui/lists/ChangementClasse.h"

#include <algorithm>
#include <string>

#include "framework/TexteLocale.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinPartieDeClasse.h"

namespace zem::ChangementClasse {
namespace {

constexpr std::uint8_t GenreClasse = 2, GenrePartie = 3;

// Numbers ordered by their names (locale order, case ignored), then number.
template <typename Nom>
void TrierParNom(std::vector<std::uint32_t>& v, Nom nom) {
  std::stable_sort(v.begin(), v.end(), [&](std::uint32_t a, std::uint32_t b) {
    // The number decides between equal names, so the order does not depend on the order of the
    // walk.
    const int c = ComparerTexteLocale(nom(a), nom(b), true);
    return c != 0 ? c < 0 : a < b;
  });
}

}  // namespace

void TPartiesAffectees::Construire(std::uint32_t classe) {
  lignes_.clear();
  if (classe == 0) return;
  std::vector<std::uint32_t> partitions;
  WinPartition::ParcourirPartitionsDeLaClasse(classe, [&] {
    partitions.push_back(WinPartition::Unite().NumeroCourant());
    return false;
  });
  TrierParNom(partitions, [](std::uint32_t p) { return WinPartition::Unite().Vue()[p].Nom.str(); });
  std::uint32_t rangPartition = 0;
  for (const std::uint32_t partition : partitions) {
    ++rangPartition;
    TLignePartieAffectee l;
    l.Partition = partition;
    // Ranks start at 1, and a part repeats its partition's rank. Partitions of two parts and one
    // part give five lines, whose (RangPartie, RangPartition) are (0,1), (1,1), (2,1), (0,2),
    // (1,2).
    l.RangPartition = rangPartition;
    lignes_.push_back(l);
    std::vector<std::uint32_t> parties;
    WinPartieDeClasse::ParcourirPartiesDeLaPartition(partition, [&] {
      parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
      return false;
    });
    TrierParNom(parties,
                [](std::uint32_t p) { return WinPartieDeClasse::Unite().Vue()[p].Nom.str(); });
    std::uint32_t rangPartie = 0;
    for (const std::uint32_t partie : parties) {
      TLignePartieAffectee lp;
      lp.Partie = partie;
      lp.RangPartie = ++rangPartie;
      lp.RangPartition = rangPartition;
      lignes_.push_back(lp);
    }
  }
}

bool TPartiesAffectees::Basculer(std::size_t ligne) {
  if (ligne >= lignes_.size() || lignes_[ligne].EstPartition() || lignes_[ligne].Grisee)
    return false;
  lignes_[ligne].Cochee = !lignes_[ligne].Cochee;
  // The marks are rebuilt from nothing because several ticked parts can grey the same line. If A
  // and B both exclude C, unticking A must leave C greyed on account of B.
  for (TLignePartieAffectee& l : lignes_) l.Grisee = false;
  for (const TLignePartieAffectee& cochee : lignes_) {
    if (!cochee.Cochee) continue;
    for (TLignePartieAffectee& l : lignes_)
      if (!l.EstPartition() && l.Partie != cochee.Partie &&
          WinAffRelationRessourceEleve::PartiesIncompatibles(cochee.Partie, l.Partie))
        l.Grisee = true;
  }
  return true;
}

bool Appliquer(std::uint32_t eleve, std::uint32_t classe, const TPartiesAffectees& parties) {
  namespace A = WinAffRelationRessourceEleve;
  namespace RE = WinRelationRessourceEleve;
  // The class comes first: when it is refused, no part has been touched yet.
  if (A::AffecterEleve(classe, eleve, GenreClasse, true) != A::TRefusAffectation::Aucun)
    return false;
  const bool cascade = WinPreference::InfosBaseCourante().GererEleves != 0;
  // The result of a part's assignment is not tested, so one refused part does not stop the
  // following ones. An unticked part is removed only when the student's relation with it is found.
  for (const TLignePartieAffectee& l : parties.Lignes()) {
    if (l.EstPartition()) continue;
    if (l.Cochee)
      A::AffecterEleve(l.Partie, eleve, GenrePartie, true);
    else if (RE::AllerALaRelationRessourceEleve(GenrePartie, l.Partie, eleve))
      RE::SupprimerRelationRessourceEleve(GenrePartie, l.Partie, eleve, cascade);
  }
  return true;
}

}  // namespace zem::ChangementClasse

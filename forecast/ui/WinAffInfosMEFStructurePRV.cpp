/*
 * Walks the subject-formation relations of a structure, turns each into a display row and sorts
 * the rows by a single numeric key. The two comparison functions then tell the caller whether one
 * class size or one group size holds for the whole list.
 */
#include "forecast/ui/WinAffInfosMEFStructurePRV.h"

#include <algorithm>

#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/forecast/WinStructurePRV.h"
#include "framework/TexteLocale.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "store/Xi.h"

namespace zem::WinAffInfosMEFStructurePRV {

std::vector<TInfoMEFStructure> InfosMEF(std::uint32_t structure) {
  std::vector<TInfoMEFStructure> infos;
  if (!WinStructurePRV::Unite().Handle() || !WinStructurePRV::Unite().Existe(structure)) return infos;
  void* mefs = WinMEF::Unite().Handle();
  WinRelationStructureMatiereMEF::ParcourirRelationsMatiereMEFDeLaStructurePRV(structure, [&] {
    const TRelationMatiereMEF& r = *WinRelationMatiereMEF::Unite().Tampon();
    TMEF m{};
    // A relation whose formation cannot be read gives no row, and the walk goes on.
    if (!WinMEF::Unite().CopierArticle(r.MEF, &m)) return false;
    TInfoMEFStructure i;
    i.Libelle = MinusculesAnsi(m.LibelleLong.str()).substr(0, 50);
    // Capped before the signed conversion, so a huge unsigned value cannot turn negative.
    i.Effectif = static_cast<std::int32_t>(std::min<std::uint32_t>(r.Effectif, 0x7FFFFFFF));
    i.EffectifParClasse = m.EffectifParClasse;
    i.EffectifParGroupe = static_cast<std::int32_t>(std::min<std::uint32_t>(r.EffectifParGroupe, 0x7FFFFFFF));
    const std::uint32_t rang = mefs ? Xi::RangDe(mefs, r.MEF, WinMEF::IndexLibelleLong) : 0;
    // Rank 12 with 28 students gives 12028, before rank 13 with 5 students, 13005. The order holds
    // while head counts stay below 1000.
    i.Cle = std::uint64_t{rang} * 1000 + static_cast<std::uint64_t>(std::max(i.Effectif, 0));
    infos.push_back(std::move(i));
    return false;
  });
  std::stable_sort(infos.begin(), infos.end(),
                   [](const TInfoMEFStructure& a, const TInfoMEFStructure& b) { return a.Cle < b.Cle; });
  return infos;
}

bool MemeEffectifParClasse(const std::vector<TInfoMEFStructure>& infos) {
  // An empty list gives true, and front() is then not evaluated.
  return std::all_of(infos.begin(), infos.end(), [&](const TInfoMEFStructure& i) {
    return i.EffectifParClasse == infos.front().EffectifParClasse;
  });
}

bool MemeEffectifParGroupe(const std::vector<TInfoMEFStructure>& infos) {
  return std::all_of(infos.begin(), infos.end(), [&](const TInfoMEFStructure& i) {
    return i.EffectifParGroupe == infos.front().EffectifParGroupe;
  });
}

}  // namespace zem::WinAffInfosMEFStructurePRV

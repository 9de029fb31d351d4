/*
 * Reads the default head counts from the current base's settings and changes them, carrying a new
 * value to the formations or subjects that still hold the old one. Both changes note the old
 * default, gather the matching records, modify them as one list, then store the default and signal
 * the base. A size typed by hand that equals the old default cannot be told apart and follows too.
 */
#include "ui/groups/WinAffPrevisionElevesParStructure.h"

#include "model/UniteTable.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "store/ListeLocale.h"
#include "store/NetBase.h"
#include "store/Traces.h"

namespace zem::WinAffPrevisionElevesParStructure {

std::int32_t EffectifParClasseParDefaut() {
  return WinPreference::InfosBase(NetBase::BaseCourante).EffectifParClasse;
}

std::int32_t EffectifParGroupeParDefaut() {
  return WinPreference::InfosBase(NetBase::BaseCourante).EffectifParGroupe;
}

bool ChangerEffectifParClasseParDefaut(std::int32_t effectif) {
  const std::int32_t ancien = EffectifParClasseParDefaut();
  if (effectif == ancien) return false;
  Traces::TListeLocale mefs;
  // Only gathers, so no record changes during the walk. Going from 30 to 28, formations at 30 are
  // listed and one at 24 stays.
  WinMEF::Unite().Parcourir(0, [&mefs, ancien] {
    if (WinMEF::Unite().Tampon()->EffectifParClasse == ancien)
      Traces::InsererTrie(WinMEF::Unite().NumeroCourant(), mefs.L);
    return false;
  });
  if (mefs.L.Nombre != 0) WinMEF::ModifierEffectifParClasseMEFs(mefs.L, effectif);
  WinPreference::InfosBase(NetBase::BaseCourante).EffectifParClasse = effectif;
  UniteTable::SignalerBaseModifiee();
  return true;
}

bool ChangerEffectifParGroupeParDefaut(std::int32_t effectif) {
  const std::int32_t ancien = EffectifParGroupeParDefaut();
  if (effectif == ancien) return false;
  Traces::TListeLocale matieres;
  // The old default must still be known here, as it alone selects the subjects.
  WinMatiere::Unite().Parcourir(0, [&matieres, ancien] {
    if (WinMatiere::Unite().Tampon()->EffectifParGroupe == ancien)
      Traces::InsererTrie(WinMatiere::Unite().NumeroCourant(), matieres.L);
    return false;
  });
  if (matieres.L.Nombre != 0) WinMatiere::ModifierEffectifParGroupeMatieres(matieres.L, effectif);
  WinPreference::InfosBase(NetBase::BaseCourante).EffectifParGroupe = effectif;
  UniteTable::SignalerBaseModifiee();
  return true;
}

}  // namespace zem::WinAffPrevisionElevesParStructure
